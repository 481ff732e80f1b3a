/*
 * Reads a span holding an amount with a currency symbol, name or code as Hindi money candidates. A
 * span is first tried as two full prices joined by a dash, then its sign and per-unit suffix are
 * peeled off, and each currency found at either end hands the remaining amount to one shared set
 * of readings. Every reading becomes a candidate whose weight is the number readings' cost plus a
 * fixed base; the weight is computed in both passes, while the tag text is written only under
 * `lazy::BUILD`. The currency tables are built once, on first use, and hold views into the
 * embedded data. Separate predicates answer cheap questions about a text, such as whether a
 * currency stands at its edge or could still be completed.
 */
#include "money.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numeric.h"
#include "trie.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

namespace talvex_textnorm::lang::hi::money {

namespace {

// One table row. The fields are views into the embedded table text, so that text must outlive the
// list. `code` is true for rows of the currency code table, which `paths` weighs and filters
// differently.
struct Currency {
    std::string_view key;
    std::string_view plural;
    std::string_view singular;
    bool             code;
};

struct Pair {
    std::string_view written;
    std::string_view spoken;
};

// The slash belongs to the written form, so a text ending in "/kg" does not also match "/g", and
// at most one entry fits a given text. Matching is case-sensitive, which is why "/L" and "/l" both
// have a row.
constexpr Pair PER_UNIT_SUFFIXES[] = {
    {"/h", "प्रति घंटा"},       {"/hr", "प्रति घंटा"},        {"/kg", "प्रति किलोग्राम"},     {"/g", "प्रति ग्राम"},
    {"/km", "प्रति किलोमीटर"}, {"/m", "प्रति मीटर"},        {"/L", "प्रति लीटर"},          {"/l", "प्रति लीटर"},
    {"/min", "प्रति मिनट"},    {"/रात", "प्रति रात"},       {"/दिन", "प्रति दिन"},         {"/माह", "प्रति माह"},
    {"/महीना", "प्रति महीना"}, {"/महीने", "प्रति महीना"},    {"/साल", "प्रति साल"},         {"/व्यक्ति", "प्रति व्यक्ति"},
    {"/किलो", "प्रति किलो"},   {"/किमी", "प्रति किलोमीटर"}, {"/लीटर", "प्रति लीटर"},       {"/मिनट", "प्रति मिनट"},
    {"/GB", "प्रति गीगाबाइट"}, {"/month", "प्रति महीना"},   {"/घंटा", "प्रति घंटा"},         {"/घंटे", "प्रति घंटा"},
    {"/गिलास", "प्रति गिलास"}, {"/बोतल", "प्रति बोतल"},     {"/kWh", "प्रति किलोवाट घंटा"}, {"/यूनिट", "प्रति यूनिट"},
    {"/वर्ष", "प्रति वर्ष"},     {"/लिटर", "प्रति लीटर"},
};

// Tested against the end of the amount once the currency is removed. "5bn" matches only "bn",
// because it does not end in "b".
constexpr Pair MAGNITUDE_SUFFIXES[] = {
    {"k", "हज़ार"}, {"K", "हज़ार"}, {"m", "मिलियन"}, {"M", "मिलियन"},
    {"b", "अरब"},  {"B", "अरब"},  {"bn", "अरब"},   {"T", "ट्रिलियन"},
};

// The hyphen takes one byte and the two dashes three each, so code that steps over a separator
// must use its size.
constexpr std::string_view RANGE_SEPARATORS[] = {"-", "\u2013", "\u2014"};

// Symbols and names come first, then codes, and candidates are pushed in this order. A key may
// occur in several rows; each row is kept and gives its own readings.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> ENTRIES = [] {
        std::vector<Currency> entries;
        std::unordered_map<std::string_view, std::string_view> singular;
        common::for_each_line(data("hi-currencies-singular.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                // `emplace` keeps the first singular listed for a key and ignores later ones.
                singular.emplace(line.substr(0, tab), line.substr(tab + 1));
            }
        });
        common::for_each_line(data("hi-currencies.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                const std::string_view key = line.substr(0, tab);
                const std::string_view plural = line.substr(tab + 1);
                const auto it = singular.find(key);
                // A currency without a singular row uses its plural name for both, so "1" still
                // gets a reading.
                entries.push_back({key, plural, it == singular.end() ? plural : it->second, false});
            }
        });
        // Code, plural and singular name.
        common::for_each_line(data("hi-currency-codes.tsv"), [&](std::string_view line) {
            const size_t a = line.find('\t');
            // The second tab is searched for only if the first was found; a row with fewer than
            // three columns is dropped.
            const size_t b = a == std::string_view::npos ? a : line.find('\t', a + 1);
            if (b != std::string_view::npos) {
                entries.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1), true});
            }
        });
        return entries;
    }();
    return ENTRIES;
}

const trie::Trie & currency_trie() {
    static const trie::Trie TRIE = [] {
        std::vector<std::string_view> keys;
        for (const Currency & c : currencies()) {
            keys.push_back(c.key);
        }
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

// Groups the keys by their last character, so a test of a text's end compares only the keys that
// could match there.
const std::unordered_map<char32_t, std::vector<std::string_view>> & currency_ends() {
    static const std::unordered_map<char32_t, std::vector<std::string_view>> ENDS = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> ends;
        for (const Currency & c : currencies()) {
            ends[common::last_char(c.key)].push_back(c.key);
        }
        return ends;
    }();
    return ENDS;
}

const std::vector<std::string_view> & quantities_set() {
    static const std::vector<std::string_view> SET = [] {
        std::vector<std::string_view> words;
        common::for_each_line(data("hi-quantities.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                // Only the second column, the word itself, is kept.
                words.push_back(line.substr(tab + 1));
            }
        });
        // हज़ार is often written without the nukta; news also counts in millions and billions.
        for (std::string_view w : {"हजार", "मिलियन", "बिलियन", "ट्रिलियन"}) {
            words.push_back(w);
        }
        // `unique` removes only neighbouring duplicates, so the sort has to come first. The lookup
        // is a linear search and does not depend on the order.
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        return words;
    }();
    return SET;
}

bool is_quantity_word(std::string_view word) {
    return std::find(quantities_set().begin(), quantities_set().end(), word) != quantities_set().end();
}

// Where the quantity words that end an amount begin, after a blank: one word ("5 लाख") or
// two ("5 लाख करोड़"); npos when none.
size_t quantity_words_at(std::string_view amount) {
    const size_t space = amount.rfind(' ');
    // A blank at position 0 leaves no amount before the word, and `space - 1` below would wrap
    // around.
    if (space == std::string_view::npos || space == 0 || !is_quantity_word(amount.substr(space + 1))) {
        return std::string_view::npos;
    }
    // For "5 लाख करोड़" the last blank precedes करोड़ and the word before it is लाख, so the blank
    // after "5" is returned. For "5 लाख" there is no earlier blank and `space` itself is returned.
    const size_t before = amount.rfind(' ', space - 1);
    if (before != std::string_view::npos && is_quantity_word(amount.substr(before + 1, space - before - 1))) {
        return before;
    }
    return space;
}

bool zeros_only(std::string_view text) {
    // An empty text is not zeros, so "5." is not treated like "5.0".
    if (text.empty()) {
        return false;
    }
    for (char32_t c : text::decode_utf8(text)) {
        if (digit_value(c) != 0) {
            return false;
        }
    }
    return true;
}

// Decides whether the singular name is offered: true for "1", "१" and "1.00", false for "1.5",
// "01" and "1.".
bool is_one(std::string_view amount) {
    const size_t dot = amount.find('.');
    const std::string_view head = amount.substr(0, dot);
    if (head != "1" && head != "१") {
        return false;
    }
    return dot == std::string_view::npos || zeros_only(amount.substr(dot + 1));
}

// Removes one blank at most; a second one stays in the text.
std::string_view drop_space_back(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}
std::string_view drop_space_front(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

// One amount with one currency.
struct Amount {
    // An `Amount` owns nothing: it refers to the caller's candidate list and to strings that must
    // live until `paths` returns.
    std::vector<lattice::Candidate> & out;
    size_t                            end;
    // Tag text put before the first field, with its own trailing blank, or empty. `per_unit` in
    // turn brings a leading blank, so both can be joined without further separators.
    std::string_view                  sign;
    std::string_view                  per_unit;
    std::string_view                  plural;
    std::string_view                  singular;
    bool                              code;
    // Whether the currency is written after the amount. It selects the weights, the field order
    // and the `preserve_order` mark.
    bool                              after;

    // `inner` is called at once or not at all, so it may capture locals by reference. Without
    // BUILD the candidate keeps the same end and weight and only its text is empty, which keeps
    // the two passes in step.
    void push(int64_t weight, const std::function<std::string()> & inner) const {
        out.push_back({lazy::BUILD ? "money { " + inner() + " }" : std::string(), end, weight, MONEY});
    }

    std::string q(std::string_view v) const { return "\"" + std::string(v) + "\""; }

    void plain(std::string_view name, std::string_view r, int64_t weight) const {
        push(weight, [&] {
            return after ? std::string(sign) + "integer_part: " + q(r) + " currency_maj: " + q(name) + " preserve_order: true" +
                               std::string(per_unit)
                         : std::string(sign) + "currency_maj: " + q(name) + " integer_part: " + q(r) + std::string(per_unit);
        });
    }

    void minor(std::string_view name, std::string_view m, std::string_view ri, std::string_view rf, int64_t weight) const {
        push(weight, [&] {
            return after ? std::string(sign) + "integer_part: " + q(ri) + " fractional_part: " + q(rf) + " currency_maj: " +
                               q(name) + " currency_min: " + q(m) + " preserve_order: true" + std::string(per_unit)
                         : std::string(sign) + "currency_maj: " + q(name) + " integer_part: " + q(ri) +
                               " fractional_part: " + q(rf) + " currency_min: " + q(m) + std::string(per_unit);
        });
    }

    // Puts the number and its scale word together in `integer_part`, always with the plural
    // currency name, even for "1 लाख".
    void worded(std::string_view r, std::string_view w, int64_t weight) const {
        const std::string words = lazy::tag([&] { return std::string(r) + " " + std::string(w); });
        plain(plural, words, weight);
    }

    // Takes the amount with the currency already cut off. The blocks below are not exclusive: each
    // adds the candidates it can, and the weights decide between them.
    void paths(std::string_view amount) const {
        const size_t dot = amount.find('.');
        const bool has_dot = dot != std::string_view::npos;
        const std::string_view integer = amount.substr(0, dot);
        const std::string_view decimals = has_dot ? amount.substr(dot + 1) : std::string_view();
        // A code before the amount gets a base of 1090000 where a symbol gets 1100000. A currency
        // after the amount gets 1110000, code or not.
        const int64_t adjustment = !after && code ? -10000 : 0;
        const int64_t base = after ? 1110000 : 1100000 + adjustment;
        const int64_t single = after ? 1109000 : 1099000 + adjustment;
        numbers::Readings whole = numeric::cardinal(amount);
        // "5.00" is also read as plain "5", in addition to whatever the full text gives.
        if (has_dot && zeros_only(decimals)) {
            const numbers::Readings more = numeric::cardinal(integer);
            whole.insert(whole.end(), more.begin(), more.end());
        }
        const bool one = is_one(amount);
        for (const auto & r_c : whole) {
            const auto & r = r_c.first;
            const auto & c = r_c.second;
            plain(plural, r, c + base);
            if (one) {
                // The singular reading weighs 1000 less than the plural one of the same number.
                plain(singular, r, c + single);
            }
        }
        // An exchange rate's four decimals ("$1.0875", "1.0875 $") read digit by digit.
        if (!code && has_dot) {
            // Decoded so that positions count digits, not bytes; a Devanagari digit takes three
            // bytes.
            const std::u32string d = text::decode_utf8(decimals);
            const std::optional<std::string> words = numbers::digitwise(decimals);
            // The third decimal must exist and be non-zero: "1.0875" has 7 there and passes, while
            // "1.50" is too short and "1.500" has a zero.
            if (d.size() >= 3 && digit_value(d[2]) > 0 && words) {
                for (const auto & ri_c : numeric::cardinal(integer)) {
                    const auto & ri = ri_c.first;
                    const auto & c = ri_c.second;
                    // 500 below the plural base for a symbol on the same side, and 500 above the
                    // singular one.
                    push(c + (after ? 1109500 : 1099500), [&] {
                        return std::string(sign) + "currency_maj: " + q(plural) + " integer_part: " + q(ri) +
                               " fractional_part: " + q(*words) + std::string(per_unit);
                    });
                }
            }
        }
        // The limit counts characters, so it is the same for ASCII and Devanagari digits, and
        // grouping commas count too.
        if (has_dot && char_count(integer) <= 13) {
            const auto major_minor = [&](std::string_view name, std::string_view skip, int64_t weight_base) {
                // For codes, a currency whose name equals `skip` gets no major and minor split.
                if (code && name == skip) {
                    return;
                }
                // The name is shortened before the lookup, so the short form is both the key for
                // the minor unit and the name written in the tag.
                if (code && name == "रूसी रूबल") {
                    name = "रूबल";
                }
                const std::optional<std::string_view> m = currency_minor(name);
                if (!m) {
                    return;
                }
                // Empty when the decimals do not come down to one or two digits, and then the
                // loops below add nothing.
                const numbers::Readings fractions = fractional(decimals);
                for (const auto & ri_ci : numeric::cardinal(integer)) {
                    const auto & ri = ri_ci.first;
                    const auto & ci = ri_ci.second;
                    for (const auto & rf_cf : fractions) {
                        const auto & rf = rf_cf.first;
                        const auto & cf = rf_cf.second;
                        minor(name, *m, ri, rf, ci + cf + weight_base);
                    }
                }
            };
            major_minor(plural, "पाकिस्तानी रुपए", after ? 1110000 : 1100000);
            // Only the integer part has to be one, unlike `is_one`: "1.50" gets the split with the
            // singular name as well as with the plural.
            if (integer == "1" || integer == "१") {
                major_minor(singular, "पाकिस्तानी रुपया", after ? 1109000 : 1099000);
            }
        }
        for (const Pair & p : MAGNITUDE_SUFFIXES) {
            if (common::ends_with(amount, p.written)) {
                // "2.5M" leaves "2.5", which `quantity` reads, and मिलियन is added after it.
                for (const auto & r_c : quantity(amount.substr(0, amount.size() - p.written.size()))) {
                    const auto & r = r_c.first;
                    const auto & c = r_c.second;
                    worded(r, p.spoken, c + 1080000);
                }
            }
        }
        // Scale words are split off here only when the currency comes first, as in "₹5 लाख"; one
        // or two words are carried over as written.
        if (!after) {
            const size_t space = quantity_words_at(amount);
            if (space != std::string_view::npos) {
                // "₹8-10 लाख" as आठ से दस लाख रुपए.
                for (const auto & r_c : ranges(amount.substr(0, space))) {
                    worded(r_c.first, amount.substr(space + 1), r_c.second + 1090000);
                }
                for (const auto & r_c : quantity(amount.substr(0, space))) {
                    const auto & r = r_c.first;
                    const auto & c = r_c.second;
                    worded(r, amount.substr(space + 1), c + 1090000);
                }
            }
        }
        // The whole amount as a range, so "$8-10" names the currency once, after both numbers have
        // been joined.
        for (const auto & r_c : ranges(amount)) {
            plain(plural, r_c.first, r_c.second + 1090000);
        }
    }

    // Two quantities parted by a dash, as "X से Y".
    static numbers::Readings ranges(std::string_view amount) {
        numbers::Readings out;
        // Each kind of dash is tried at its first occurrence only.
        for (std::string_view separator : RANGE_SEPARATORS) {
            const size_t at = amount.find(separator);
            if (at == std::string_view::npos) {
                continue;
            }
            // One blank on either side of the dash is accepted, so "8 - 10" reads like "8-10". An
            // empty left side spares the work on the right.
            const numbers::Readings left = quantity(drop_space_back(amount.substr(0, at)));
            const numbers::Readings right = left.empty() ? numbers::Readings()
                                                         : quantity(drop_space_front(amount.substr(at + separator.size())));
            for (const auto & rl_cl : left) {
                for (const auto & rr_cr : right) {
                    // Each left reading is paired with each right one, and their costs add up.
                    out.emplace_back(
                        lazy::tag([&] { return common::nbsp_for_blanks(rl_cl.first + " से " + rr_cr.first); }),
                        rl_cl.second + rr_cr.second);
                }
            }
        }
        return out;
    }
};

// Amount-and-currency readings of a price as plain words, for ranges of two prices.
numbers::Readings spoken_prices(std::string_view text) {
    numbers::Readings out;
    for (const Currency & c : currencies()) {
        // The PKR code is left out of price ranges, and RUB below takes the short name, in line
        // with the exceptions in `paths`.
        if (c.code && c.key == "PKR") {
            continue;
        }
        const std::string_view name = c.code && c.key == "RUB" ? std::string_view("रूबल") : c.plural;
        // The amount is tried as it stands and, if a blank parts it from the currency, without
        // that blank.
        std::vector<std::string_view> amounts;
        if (common::starts_with(text, c.key)) {
            const std::string_view rest = text.substr(c.key.size());
            amounts.push_back(rest);
            if (common::starts_with(rest, " ")) {
                amounts.push_back(rest.substr(1));
            }
        }
        if (common::ends_with(text, c.key)) {
            const std::string_view head = text.substr(0, text.size() - c.key.size());
            amounts.push_back(head);
            if (common::ends_with(head, " ")) {
                amounts.push_back(head.substr(0, head.size() - 1));
            }
        }
        for (std::string_view amount : amounts) {
            for (const auto & r_cost : quantity(amount)) {
                const auto & r = r_cost.first;
                const auto & cost = r_cost.second;
                // The name follows the number whichever side the currency was written on, and is
                // always the plural.
                out.emplace_back(lazy::tag([&] { return r + " " + std::string(name); }), cost);
            }
        }
    }
    return out;
}

}  // namespace

// Returns the text after one leading sign, and the tag field for that sign with a trailing blank,
// or an empty field if there is none. The rest is a view into `text`.
std::pair<std::string_view, std::string_view> signed_amount(std::string_view text) {
    const auto skip_space = [](std::string_view rest) { return drop_space_front(rest); };
    if (common::starts_with(text, "-")) {
        return {text.substr(1), "negative: \"true\" "};
    }
    if (common::starts_with(text, "\u2212")) {
        // Offsets are in UTF-8 bytes: three for U+2212 and U+2248, two for "±".
        return {text.substr(3), "negative: \"true\" "};
    }
    if (common::starts_with(text, "~")) {
        // A blank after an approximation or plus-minus sign is dropped, but not after a minus: "~
        // ₹500" leaves "₹500", while "- ₹500" leaves " ₹500", which no longer starts with the
        // symbol.
        return {skip_space(text.substr(1)), "negative: \"approx\" "};
    }
    if (common::starts_with(text, "\u2248")) {
        return {skip_space(text.substr(3)), "negative: \"approx\" "};
    }
    if (common::starts_with(text, "±")) {
        return {skip_space(text.substr(2)), "negative: \"plus_minus\" "};
    }
    return {text, ""};
}

bool currency_at_edge(std::string_view text) {
    // There is no last character to look up in an empty text.
    if (text.empty()) {
        return false;
    }
    // The start is checked through the trie; only if that fails are the keys sharing the text's
    // last character compared with its end.
    if (currency_trie().starts_with_key(text)) {
        return true;
    }
    const auto it = currency_ends().find(common::last_char(text));
    if (it == currency_ends().end()) {
        return false;
    }
    for (std::string_view key : it->second) {
        if (common::ends_with(text, key)) {
            return true;
        }
    }
    return false;
}

// True if a currency key is followed only by digits, blanks, commas, dots and hyphens, with one
// closing quantity word allowed. After two such words the first remains in the rest and the answer
// is false.
bool currency_then_amount(std::string_view text) {
    // "रु. 5 लाख" may still take a second quantity word.
    const size_t space = text.rfind(' ');
    if (space != std::string_view::npos && is_quantity_word(text.substr(space + 1))) {
        text = text.substr(0, space);
    }
    // One key can begin another, so every key length that fits is tried. A bare currency passes as
    // well, since `all_of` holds for an empty rest.
    for (size_t n : currency_trie().prefix_lengths(text)) {
        const std::u32string rest = text::decode_utf8(text.substr(n));
        if (std::all_of(rest.begin(), rest.end(),
                        [](char32_t c) { return is_digit(c) || c == ' ' || c == ',' || c == '.' || c == '-'; })) {
            return true;
        }
    }
    return false;
}

// The suffix must match a written form exactly, slash included.
std::optional<std::string_view> per_unit_words(std::string_view suffix) {
    for (const Pair & p : PER_UNIT_SUFFIXES) {
        if (p.written == suffix) {
            return p.spoken;
        }
    }
    return std::nullopt;
}

// True while the text is part of a key, or a key followed by nothing, one blank, the beginning of
// a per-unit suffix, or a dash.
bool currency_prefix_or_complete(std::string_view text) {
    if (currency_trie().is_key_prefix(text)) {
        return true;
    }
    for (size_t n : currency_trie().prefix_lengths(text)) {
        const std::string_view rest = text.substr(n);
        if (rest.empty() || rest == " ") {
            return true;
        }
        // The limit is in bytes: "/mon" still counts as the beginning of "/month", but "/mont"
        // does not. The table entry must start with `rest`, not the reverse.
        if (rest.size() < 5 && rest[0] != ' ') {
            for (const Pair & p : PER_UNIT_SUFFIXES) {
                if (common::starts_with(p.written, rest)) {
                    return true;
                }
            }
        }
        const std::string_view dash = drop_space_front(rest);
        for (std::string_view separator : RANGE_SEPARATORS) {
            // Whatever follows the dash is not looked at; one blank before it is allowed.
            if (common::starts_with(dash, separator)) {
                return true;
            }
        }
    }
    return false;
}

bool currency_inside(std::string_view text) {
    return currency_trie().contains_in(text);
}

std::optional<std::string_view> currency_minor(std::string_view major) {
    // Loaded on the first call. `major` must be spelled exactly as in the table, otherwise there
    // is no minor unit.
    static const TextMap MINORS = map_of("hi-major-minor.tsv");
    return find(MINORS, major);
}

// Reads decimals as hundredths: "5" and "50" give 50, "05" gives 5, and "250" gives 25. Decimals
// that are all zeros or need a third digit, such as "125", give no reading.
numbers::Readings fractional(std::string_view digits) {
    if (!all_digits(digits)) {
        return {};
    }
    const std::u32string chars = text::decode_utf8(digits);
    size_t p = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        if (digit_value(chars[i]) != 0) {
            // Ends up one past the last non-zero digit, so trailing zeros do not count, and stays
            // 0 if there is none.
            p = i + 1;
        }
    }
    std::string minor;
    if (p == 1) {
        // A single significant digit stands for tens. The digits are rewritten in ASCII whatever
        // script they came in.
        minor = std::string(1, static_cast<char>('0' + digit_value(chars[0]))) + "0";
    } else if (p == 2) {
        // A leading zero is dropped, so "05" is passed on as "5".
        if (digit_value(chars[0]) != 0) {
            minor.push_back(static_cast<char>('0' + digit_value(chars[0])));
        }
        minor.push_back(static_cast<char>('0' + digit_value(chars[1])));
    } else {
        return {};
    }
    return numeric::cardinal(minor);
}

// Cardinal readings of the whole text and, if it has a dot, the integer part followed by दशमलव and
// the decimals digit by digit, as for "2.5".
numbers::Readings quantity(std::string_view text) {
    numbers::Readings out = numeric::cardinal(text);
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return out;
    }
    const std::optional<std::string> d = numbers::digitwise(text.substr(dot + 1));
    if (!d) {
        return out;
    }
    for (const auto & r_c : numeric::cardinal(text.substr(0, dot))) {
        const auto & r = r_c.first;
        const auto & c = r_c.second;
        // Only the integer part contributes to the cost; the decimals add nothing.
        out.emplace_back(lazy::tag([&] { return r + " दशमलव " + *d; }), c);
    }
    return out;
}

namespace {

// The reader behind `classify`. `end` is not used for parsing; it is copied into each candidate.
void amounts(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    for (std::string_view separator : RANGE_SEPARATORS) {
        const size_t at = span.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        // Here both sides need their own currency, as in "₹5-₹10". A range that names it once is
        // left to `Amount::paths`.
        const numbers::Readings left = spoken_prices(drop_space_back(span.substr(0, at)));
        const numbers::Readings right =
            left.empty() ? numbers::Readings() : spoken_prices(drop_space_front(span.substr(at + separator.size())));
        for (const auto & l_cl : left) {
            const auto & l = l_cl.first;
            const auto & cl = l_cl.second;
            for (const auto & r_cr : right) {
                const auto & r = r_cr.first;
                const auto & cr = r_cr.second;
                // Written as a plain `name` field, not a money tag, because the two sides may have
                // different currencies.
                out.push_back({lazy::tag([&] { return "name: \"" + common::nbsp_for_blanks(l + " से " + r) + "\""; }), end,
                               cl + 1100000 + cr, MONEY});
            }
        }
    }
    // The sign comes off before the suffix and the currency, since the currency is looked for at
    // the very start of what remains.
    const auto signed_rest = signed_amount(span);
    const std::string_view rest = signed_rest.first;
    const std::string_view sign = signed_rest.second;
    // The unchanged text stays in the list beside the shortened one: "₹50/kg" gives "₹50/kg"
    // without a suffix and "₹50" with प्रति किलोग्राम. The strings live here because `Amount` only
    // views them.
    std::vector<std::pair<std::string_view, std::string>> variants = {{rest, std::string()}};
    for (const Pair & p : PER_UNIT_SUFFIXES) {
        if (common::ends_with(rest, p.written)) {
            variants.emplace_back(rest.substr(0, rest.size() - p.written.size()),
                                  lazy::tag([&] { return " per_unit: \"" + std::string(p.spoken) + "\""; }));
        }
    }
    for (const auto & text_per_unit : variants) {
        const auto & text = text_per_unit.first;
        const auto & per_unit = text_per_unit.second;
        // The loop does not stop at the first match, so each table row that fits adds its own
        // readings.
        for (const Currency & c : currencies()) {
            if (common::starts_with(text, c.key)) {
                const Amount amount{out, end, sign, per_unit, c.plural, c.singular, c.code, false};
                const std::string_view a = text.substr(c.key.size());
                amount.paths(a);
                if (common::starts_with(a, " ")) {
                    amount.paths(a.substr(1));
                }
                // A code followed by two blanks: both are dropped, and only an amount ending in
                // quantity words is read this way.
                if (c.code && common::starts_with(a, "  ")) {
                    const std::string_view spaced = a.substr(2);
                    const size_t space = quantity_words_at(spaced);
                    if (space != std::string_view::npos) {
                        const std::string_view word = spaced.substr(space + 1);
                        for (const auto & r_cost : quantity(spaced.substr(0, space))) {
                            const auto & r = r_cost.first;
                            const auto & cost = r_cost.second;
                            amount.push(cost + 1090000, [&] {
                                return std::string(sign) + "currency_maj: \"" + std::string(c.plural) + "\" integer_part: \"" + r +
                                       " " + std::string(word) + "\"" + per_unit;
                            });
                        }
                    }
                }
            }
            // Tested independently of the start, so a text with a currency at both ends is read
            // from either side.
            if (common::ends_with(text, c.key)) {
                const Amount amount{out, end, sign, per_unit, c.plural, c.singular, c.code, true};
                const std::string_view b = text.substr(0, text.size() - c.key.size());
                amount.paths(b);
                if (common::ends_with(b, " ")) {
                    amount.paths(b.substr(0, b.size() - 1));
                }
            }
        }
    }
}

}  // namespace

// `amounts` is passed as a callback, so what the shared helper chooses to read goes through the
// same paths.
void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    common::amounts_closed_by_slash_dash(span, end, out, amounts);
}

}  // namespace talvex_textnorm::lang::hi::money
