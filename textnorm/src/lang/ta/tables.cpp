/*
 * Turns the embedded Tamil word lists and a few fixed word arrays into lookup tables, and offers
 * small text tests and trims beside them. Each table is a function-local static, filled on the
 * first call and constant afterwards, so references to it stay good while the program runs. The
 * continuation table starts as a copy of the start table, and the scale word rows feed both the
 * last-character test and the splitting of amounts. Several tables keep views into the embedded
 * text instead of copies, so that text has to stay in place as long as they do.
 */
#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "identifiers.h"
#include "number.h"
#include "quantity.h"
#include "scan.h"

#include <algorithm>

namespace talvex_textnorm::lang::ta {

namespace {

// எண் also stands in CODE_WORDS, so digits beside it can meet both the card row and the code row
// of context_rows, with their different limits and costs.
constexpr std::string_view CARD_WORDS[] = {"கார்டு", "கார்ட்", "எண்"};
// Spellings with a colon are entries of their own because context_match compares a word byte for
// byte and takes off no punctuation.
constexpr std::string_view CODE_WORDS[] = {"எண்", "எண்:", "பின்", "கோட்", "பின்கோட்", "குறியீடு", "அஞ்சல் குறியீடு", "பின்கோடு"};
// The names of a bar code, a booking's PNR and an air waybill, whose digits are said one by one
// (EAN 8901234567890, PNR 4521678903).
constexpr std::string_view BAR_CODE_WORDS[] = {"EAN",  "EAN:", "GTIN", "GTIN:", "UPC",
                                               "UPC:", "PNR",  "PNR:", "AWB",   "AWB:"};
// Endings written apart from a number that its last word takes (26 ஆம் தேதி, 1998 இல்).
constexpr std::string_view SPACED_ENDINGS[] = {"ஆம்", "இல்", "இன்"};
// The hour word a clock time may take after it (10:30 மணிக்கு).
constexpr std::string_view CLOCK_WORDS[] = {"மணி"};

// The key of every line: the text before its first TAB, or the whole line.
void add_keys(PrefixTable & table, std::string_view text) {
    // Keys are stored as UTF-32 under their first character, so a lookup by the character at hand
    // yields the words that can begin there. A key listed twice, or in two lists, is stored twice.
    common::for_each_line(text, [&](std::string_view line) {
        const std::string_view key = line.substr(0, line.find('\t'));
        // An empty key has no first character to be filed under, so an empty line or one that
        // starts with a TAB adds nothing.
        if (!key.empty()) {
            table[common::first_char(key)].push_back(text::decode_utf8(key));
        }
    });
}

// A template so that it takes the fixed arrays above as well as the list from
// identifiers::roman_context_words.
template <class Words>
void add_words(PrefixTable & table, const Words & words) {
    for (std::string_view word : words) {
        if (!word.empty()) {
            table[common::first_char(word)].push_back(text::decode_utf8(word));
        }
    }
}

// A currency key may stand before or after its amount, so both ends of the keys are kept: one
// character of a span can then rule a currency out before its keys are compared.
struct CurrencyEdges {
    std::unordered_set<char32_t> first;
    std::unordered_set<char32_t> last;
};

const CurrencyEdges & currency_edges() {
    static const CurrencyEdges edges = [] {
        CurrencyEdges built;
        for (const char * name : {"ta-currencies.tsv", "ta-currencies-one.tsv"}) {
            common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
                const size_t tab = line.find('\t');
                // Unlike add_keys, this leaves out a line with no TAB; a line with an empty key is
                // passed over too.
                if (tab != std::string_view::npos && tab > 0) {
                    built.first.insert(common::first_char(line.substr(0, tab)));
                    built.last.insert(common::last_char(line.substr(0, tab)));
                }
            });
        }
        return built;
    }();
    return edges;
}

// True for empty text, or for one to five words parted by single blanks with no digit and no other
// white space in them. A leading, trailing or doubled blank gives an empty word and fails, as does
// a sixth word: "a b c d e" passes, "a b c d e f" does not.
bool phrase(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    size_t words = 0;
    size_t at = 0;
    for (;;) {
        const size_t           blank = text.find(' ', at);
        const std::string_view word = text.substr(at, blank == std::string_view::npos ? text.npos : blank - at);
        size_t                 i = 0;
        bool                   clean = !word.empty();
        while (clean && i < word.size()) {
            const char32_t c = text::next_char(word, i);
            clean = number::digit_value(c) < 0 && !text::is_white_space(c);
        }
        if (!clean || ++words > 5) {
            return false;
        }
        if (blank == std::string_view::npos) {
            return true;
        }
        at = blank + 1;
    }
}

}  // namespace

const PrefixTable & tamil_starts() {
    static const PrefixTable table = [] {
        PrefixTable built;
        add_keys(built, talvex_textnorm_data("ta-whitelist.tsv"));
        add_keys(built, talvex_textnorm_data("ta-month-names.tsv"));
        add_words(built, CARD_WORDS);
        add_words(built, CODE_WORDS);
        add_keys(built, talvex_textnorm_data("ta-currencies.tsv"));
        add_keys(built, talvex_textnorm_data("ta-currencies-one.tsv"));
        add_words(built, identifiers::roman_context_words());
        return built;
    }();
    return table;
}

const PrefixTable & tamil_continuations() {
    static const PrefixTable table = [] {
        // Copying the start table keeps one rule: a word that may begin a span may also continue
        // one. The eras, scale words, units and endings added below do not by themselves let a
        // span begin.
        PrefixTable built = tamil_starts();
        add_keys(built, talvex_textnorm_data("ta-eras.tsv"));
        add_keys(built, talvex_textnorm_data("ta-quantity-words.tsv"));
        add_keys(built, talvex_textnorm_data("ta-units.tsv"));
        add_keys(built, talvex_textnorm_data("ta-rate-units.tsv"));
        add_words(built, SPACED_ENDINGS);
        add_words(built, CLOCK_WORDS);
        return built;
    }();
    return table;
}

const std::vector<std::pair<std::string_view, std::string_view>> & scale_words() {
    static const auto rows = [] {
        std::vector<std::pair<std::string_view, std::string_view>> built;
        common::for_each_line(talvex_textnorm_data("ta-quantity-words.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            // Rows keep the order of the list, which is the order in which scaled_amount tries
            // them. The value is the rest of the line after the first TAB.
            if (tab != std::string_view::npos && tab > 0) {
                built.emplace_back(line.substr(0, tab), line.substr(tab + 1));
            }
        });
        return built;
    }();
    return rows;
}

std::optional<std::pair<std::string_view, std::string_view>> scaled_amount(std::string_view amount) {
    for (const auto & row : scale_words()) {
        // The length test leaves room for the blank and at least one character of number, so a
        // bare scale word gives no result and the index stays in range. For "2.5 கோடி" the number
        // is "2.5", and the second half of the pair is the row's value, not its key.
        if (amount.size() > row.first.size() + 1 && common::ends_with(amount, row.first) &&
            amount[amount.size() - row.first.size() - 1] == ' ') {
            const std::string_view number = amount.substr(0, amount.size() - row.first.size() - 1);
            // A number that fails here does not end the search; a later row may still fit.
            if (quantity::money_range_valid(number)) {
                return std::make_pair(number, row.second);
            }
        }
    }
    return std::nullopt;
}

bool quantity_end(char32_t c) {
    static const std::unordered_set<char32_t> ends = [] {
        std::unordered_set<char32_t> built;
        for (const auto & row : scale_words()) {
            built.insert(common::last_char(row.first));
        }
        return built;
    }();
    return ends.count(c) != 0;
}

bool currency_first_char(char32_t c) {
    return currency_edges().first.count(c) != 0;
}

bool currency_last_char(char32_t c) {
    return currency_edges().last.count(c) != 0;
}

// The listed words with the first bytes and the longest length of their keys: most spans
// are answered by those two without hashing the span.
struct Whitelist {
    // Keys and readings are views into the embedded list. A key that stands on several lines
    // collects its readings in line order.
    std::unordered_map<std::string_view, std::vector<std::string_view>> readings;
    std::array<bool, 256>                                               first_byte{};
    size_t                                                              longest = 0;
};

const std::vector<std::string_view> & whitelist(std::string_view key) {
    static const Whitelist table = [] {
        Whitelist built;
        common::for_each_line(talvex_textnorm_data("ta-whitelist.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                const std::string_view k = line.substr(0, tab);
                built.readings[k].push_back(line.substr(tab + 1));
                // The cast matters because Tamil letters begin with the byte 0xE0 in UTF-8, which
                // a signed char would turn into a negative index. An empty key uses slot 0, here
                // and in the lookup.
                built.first_byte[k.empty() ? 0 : static_cast<unsigned char>(k[0])] = true;
                built.longest = std::max(built.longest, k.size());
            }
        });
        return built;
    }();
    // The function returns a reference, so a miss needs a list that outlives the call.
    static const std::vector<std::string_view> none;
    if (key.size() > table.longest || !table.first_byte[key.empty() ? 0 : static_cast<unsigned char>(key[0])]) {
        return none;
    }
    const auto found = table.readings.find(key);
    return found == table.readings.end() ? none : found->second;
}

// Tells whether some line of the whitelist begins with a digit; the list is walked once and the
// answer kept.
bool numeric_whitelist_start() {
    static const bool numeric = [] {
        bool any = false;
        common::for_each_line(talvex_textnorm_data("ta-whitelist.tsv"), [&](std::string_view line) {
            any = any || (!line.empty() && number::digit_value(common::first_char(line)) >= 0);
        });
        return any;
    }();
    return numeric;
}

// The order of the rows is also the order in which context_readings lists its results. The least
// digit counts are 4, 6 and 8, so seven digits beside EAN fall short.
const std::array<ContextRow, 3> & context_rows() {
    static const std::array<ContextRow, 3> rows = {
        ContextRow{{std::begin(CARD_WORDS), std::end(CARD_WORDS)}, 4, 0.9},
        ContextRow{{std::begin(CODE_WORDS), std::end(CODE_WORDS)}, 6, 1.0},
        ContextRow{{std::begin(BAR_CODE_WORDS), std::end(BAR_CODE_WORDS)}, 8, 1.0},
    };
    return rows;
}

// The context word stands at the end away from the digits: it opens the prefix or closes the
// suffix, and up to five other words may lie between. With the word கார்டு and the prefix "கார்டு
// எண்" the rest is "எண்", which passes. Two empty texts pass as well, so a true result does not by
// itself mean that the word occurs.
bool context_match(std::string_view prefix, std::string_view suffix, std::string_view word) {
    std::string_view outer_prefix;
    if (!prefix.empty() && prefix != word) {
        // The blank after the word keeps a longer one that merely begins with it from matching,
        // such as எண்: when the word is எண்.
        if (!common::starts_with(prefix, word) || prefix.size() <= word.size() || prefix[word.size()] != ' ') {
            return false;
        }
        outer_prefix = prefix.substr(word.size() + 1);
    }
    std::string_view outer_suffix;
    if (!suffix.empty() && suffix != word) {
        if (!common::ends_with(suffix, word) || suffix.size() <= word.size() ||
            suffix[suffix.size() - word.size() - 1] != ' ') {
            return false;
        }
        outer_suffix = suffix.substr(0, suffix.size() - word.size() - 1);
    }
    return phrase(outer_prefix) && phrase(outer_suffix);
}

// Takes off one ASCII blank at most. A second one stays in the text, so doubled blanks are still
// there for the number readers to see.
std::string_view drop_blank_before(std::string_view text) {
    if (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view drop_blank_after(std::string_view text) {
    if (!text.empty() && text[0] == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view without_comma(std::string_view word) {
    return !word.empty() && word.back() == ',' ? word.substr(0, word.size() - 1) : word;
}

std::string name_field(std::string_view value) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(value));
    return out;
}

}  // namespace talvex_textnorm::lang::ta
