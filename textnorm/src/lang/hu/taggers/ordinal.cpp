/*
 * Tags ordinals written as digits with a point ('5.') and as words ('ötödik'). The digit path
 * spells the number as a cardinal and swaps its ending for the ordinal one. The word path goes the
 * other way: it swaps the ending back and accepts the word only if the resulting cardinal can be
 * split into groups from the largest scale down to the units. The cost of that split is added to
 * the weight of the tag. The spelling tables and the set of possible first letters are built on
 * first use and shared by later calls.
 */
#include "ordinal.h"

#include "cardinal.h"

#include "../../common.h"

#include "../../../text.h"

#include <algorithm>

#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::ordinal {

namespace {

// One swap of endings, used in both directions.
struct Ending {
    std::string_view cardinal;
    std::string_view ordinal;
};

// 'ven' and 'van' cover the tens such as 'ötven' and 'hatvan'. 'kettő' and 'két' share an ordinal
// ending, so going back from 'tizenkettedik' gives two cardinals to try.
constexpr Ending ORDINAL_ENDINGS[] = {
    {"trilliárd", "trilliárdodik"}, {"trillió", "trilliomodik"}, {"billiárd", "billiárdodik"},
    {"billió", "billiomodik"},      {"milliárd", "milliárdodik"}, {"millió", "milliomodik"},
    {"harminc", "harmincadik"},     {"kilenc", "kilencedik"},     {"nyolc", "nyolcadik"},
    {"három", "harmadik"},          {"kettő", "kettedik"},        {"száz", "századik"},
    {"ezer", "ezredik"},            {"húsz", "huszadik"},         {"négy", "negyedik"},
    {"két", "kettedik"},            {"hét", "hetedik"},           {"hat", "hatodik"},
    {"tíz", "tizedik"},             {"egy", "egyedik"},           {"ven", "venedik"},
    {"van", "vanadik"},             {"öt", "ötödik"},
};

// The index is the power of a thousand; index 0, the units, has no scale word.
constexpr std::array<std::string_view, 8> SCALES = {"",       "ezer",     "millió",  "milliárd",
                                                    "billió", "billiárd", "trillió", "trilliárd"};
// Accepted in place of any scale word from millions upwards.
constexpr std::string_view WORD_TOKEN = "{word}";

// A spelled number below 10^24 with every variant stays well within this many characters,
// so a word ordinal is sought over a bounded span.
constexpr size_t MAX_WORD_ORDINAL = 400;

// The spellings of the group values 1 to 999 at one scale level.
struct Level {
    // The map keys are views into these strings. Each string is allocated separately so that its
    // characters stay put when the vector grows.
    std::vector<std::unique_ptr<std::string>>      spellings;  // owns the keys
    std::unordered_map<std::string_view, unsigned> values;
    // In bytes; bounds the prefix lengths tried in projected_cardinal_cost.
    size_t                                          longest = 0;
};

// The string is stored before the map takes a view of it. If two values share a spelling, the
// first one added is kept.
void add_spelling(Level & level, std::string spelling, unsigned v) {
    level.longest = std::max(level.longest, spelling.size());
    level.spellings.push_back(std::make_unique<std::string>(std::move(spelling)));
    level.values.emplace(*level.spellings.back(), v);
}

// Lists every accepted spelling of `v` followed by its scale word. Variants with a leading blank
// let a group stand apart from the one before it.
std::vector<std::string> group_spellings(unsigned level, unsigned v) {
    const std::string scale(SCALES[level]);
    if (level >= 2 && v == 1) {
        return {scale, "{word}", "egy{word}", "egy {word}", " egy{word}", " egy {word}", " {word}"};
    }
    if (level == 1 && v == 1) {
        return {"ezer", "egyezer", "egy ezer", " egyezer", " egy ezer", " ezer"};
    }
    std::string base;
    cardinal::spell_up_to_999(v, base);
    base += scale;
    std::vector<std::string> out = {base};
    // One hundred may be written with or without its 'egy': 120 is 'százhúsz' and also
    // 'egyszázhúsz'. `q` is what follows 'száz', the scale word included.
    if (v >= 100 && v <= 199) {
        const std::string q = base.substr(std::string_view("száz").size());
        for (std::string_view head : {"egyszáz", "egy száz", " egyszáz", " egy száz", " száz"}) {
            out.push_back(std::string(head) + q);
        }
    } else if (v >= 200 && v <= 299) {
        out.push_back("kettőszáz" + base.substr(std::string_view("kétszáz").size()));
    }
    // Adds the short 'két' for a final two, but not for a plain two before a scale word. The
    // remainder test leaves out 12, whose remainder is 12.
    if (v % 100 == 2 && (level == 0 || v >= 100)) {
        // The size is fixed first so that the loop does not work on the variants it adds. rfind
        // takes the last 'kettő', so 'kettőszázkettő' becomes 'kettőszázkét' and keeps its
        // hundreds.
        const size_t listed = out.size();
        for (size_t i = 0; i < listed; ++i) {
            const size_t at = out[i].rfind("kettő");
            if (at != std::string::npos) {
                out.push_back(out[i].substr(0, at) + "két" + out[i].substr(at + std::string_view("kettő").size()));
            }
        }
    }
    return out;
}

// Indexed like SCALES, with the spellings of 1 to 999 at each of the eight levels. Zero is not
// among them.
const std::array<Level, 8> & levels() {
    static const std::array<Level, 8> LEVELS = [] {
        std::array<Level, 8> out;
        for (unsigned l = 0; l < out.size(); ++l) {
            for (unsigned v = 1; v <= 999; ++v) {
                for (std::string & s : group_spellings(l, v)) {
                    add_spelling(out[l], std::move(s), v);
                }
            }
        }
        return out;
    }();
    return LEVELS;
}

// A quick filter for the word path in Ordinal::run. A letter too many costs only time, since the
// word is still parsed, but a missing one would stop every ordinal that starts with it.
const std::unordered_set<char32_t> & projected_initials() {
    static const std::unordered_set<char32_t> INITIALS = [] {
        std::unordered_set<char32_t> out;
        const auto add = [&out](std::string_view text) { out.insert(text::decode_utf8(text).at(0)); };
        for (unsigned v = 1; v <= 999; ++v) {
            std::string s;
            cardinal::spell_up_to_999(v, s);
            add(s);
        }
        for (std::string_view w : {"nulla", "első", "második", "nulladik", "{word}"}) {
            add(w);
        }
        for (size_t l = 1; l < SCALES.size(); ++l) {
            add(SCALES[l]);
        }
        for (const Ending & e : ORDINAL_ENDINGS) {
            add(e.ordinal);
        }
        return out;
    }();
    return INITIALS;
}

struct Partial {
    size_t  position = 0;
    bool    matched = false;
    bool    after_one_thousand = false;
    int64_t cost = 0;
};

// A cheap test made before the costlier parse. The three special words are listed because they
// match none of the endings in the table.
bool word_ordinal_end(std::string_view w) {
    for (std::string_view special : {"első", "második", "nulladik"}) {
        if (common::ends_with(w, special)) {
            return true;
        }
    }
    for (const Ending & e : ORDINAL_ENDINGS) {
        if (common::ends_with(w, e.ordinal)) {
            return true;
        }
    }
    return false;
}

// Blanks and hyphens occur inside spelled numbers, and the braces belong to '{word}'.
bool is_word_ordinal_char(char32_t c) {
    return is_hungarian_letter(c) || c == ' ' || c == '-' || c == '{' || c == '}';
}

std::string ordinal_tag(std::string_view words) {
    std::string out;
    common::TagWriter tag(out, "ordinal");
    tag.field("integer", words);
    tag.close();
    return out;
}

// The words a house number follows ("Kossuth u. 15. szám alatt"), and those after its point
// that make it one.
constexpr std::u32string_view STREET_WORDS[] = {U"u.", U"utca", U"út", U"tér", U"krt.", U"körút"};
constexpr std::u32string_view HOUSE_WORDS[] = {U" szám", U" sz.", U" alatt", U","};

// Whether a floor follows the point at `point`: " II. em.", " 2. emelet".
bool floor_after(std::u32string_view chars, size_t point) {
    // Skips the blank after the point and takes at most five digits or Roman numerals. In '. II.
    // em.' counted from the point, p moves from 2 to 4, where '. em' must begin; with no numeral p
    // stays at 2 and the test fails.
    size_t p = point + 2;
    while (common::char_at(chars, point + 1) == ' ' && p - point <= 6 &&
           (common::is_ascii_digit(common::char_at(chars, p)) || text::among(U"IVX", common::char_at(chars, p)))) {
        ++p;
    }
    return p > point + 2 && common::starts_with(chars, p, U". em");
}

// Whether the number at `start` with its point at `point` is a house number, said as a cardinal.
bool house_number(std::u32string_view chars, size_t start, size_t point) {
    // A street word before the number is not enough; what follows the point must also fit. The
    // letter test makes each word end there, so ' számla' does not pass for ' szám'.
    return common::any_word_before(chars, start, STREET_WORDS) &&
           (floor_after(chars, point) ||
            std::any_of(std::begin(HOUSE_WORDS), std::end(HOUSE_WORDS), [&](std::u32string_view word) {
                return common::starts_with(chars, point + 1, word) &&
                       !common::is_alphabetic(common::char_at(chars, point + 1 + word.size()));
            }));
}

}  // namespace

// The irregular forms hold only for the whole word: 'egy' is 'első', but 'tizenegy' is
// 'tizenegyedik'.
std::string cardinal_to_ordinal(std::string_view words) {
    if (words == "egy") {
        return "első";
    }
    if (words == "két" || words == "kettő") {
        return "második";
    }
    if (words == "nulla") {
        return "nulladik";
    }
    for (const Ending & e : ORDINAL_ENDINGS) {
        if (common::ends_with(words, e.cardinal)) {
            return std::string(words.substr(0, words.size() - e.cardinal.size())).append(e.ordinal);
        }
    }
    // Words without a known ending come back unchanged, as those that end in '{word}' do.
    return std::string(words);
}

// Returns the lowest cost at which the whole text can be read as a cardinal, or nullopt if it
// cannot. An empty text is no cardinal.
std::optional<int64_t> projected_cardinal_cost(std::string_view text) {
    // Some listed spellings begin with a blank, so without this test a text with a leading blank
    // could be accepted.
    if (!text.empty() && (text.front() == ' ' || text.front() == '-' || text.back() == ' ' || text.back() == '-')) {
        return std::nullopt;
    }
    // Zero stands only alone, and the group tables start at 1.
    if (text == "nulla") {
        return 0;
    }
    // Readings keyed by (position, matched, after-one-thousand), keeping the lowest cost.
    using Key = std::array<size_t, 3>;
    std::map<Key, int64_t> current = {{{0, 0, 0}, 0}};
    const auto add = [](std::map<Key, int64_t> & set, const Key & key, int64_t cost) {
        const auto found = set.find(key);
        if (found == set.end() || cost < found->second) {
            set[key] = cost;
        }
    };
    // Goes from the largest scale down, so groups are accepted only in falling order. In
    // 'háromezer-egy' level 1 takes 'háromezer', then level 0 skips the hyphen and takes 'egy', at
    // cost 0.
    for (size_t k = SCALES.size(); k > 0; --k) {
        const size_t  level = k - 1;
        const Level & spellings = levels()[level];
        std::map<Key, int64_t> next;
        for (const auto & r : current) {
            const size_t pos = r.first[0];
            const bool   matched = r.first[1] != 0;
            // The level may be absent, in which case the position stays and the after-one-thousand
            // mark is cleared.
            add(next, {pos, r.first[1], 0}, r.second);
            std::vector<size_t> starts = {pos};
            // One separator may be skipped, but only after an earlier group, and not between a
            // single thousand and the units: 'ezer-egy' is refused where 'háromezer-egy' is
            // accepted.
            if (matched && pos < text.size() && (text[pos] == '-' || text[pos] == ' ') &&
                !(level == 0 && r.first[2] != 0)) {
                starts.push_back(pos + 1);
            }
            for (size_t p : starts) {
                const std::string_view rest = text.substr(p);
                // Saves the prefix search when neither the scale word nor '{word}' occurs in the
                // rest.
                if (level >= 1 && rest.find(SCALES[level]) == std::string_view::npos &&
                    !(level >= 2 && rest.find(WORD_TOKEN) != std::string_view::npos)) {
                    continue;
                }
                for (size_t len = 1; len <= spellings.longest && len <= rest.size(); ++len) {
                    const auto found = spellings.values.find(rest.substr(0, len));
                    if (found == spellings.values.end()) {
                        continue;
                    }
                    const unsigned v = found->second;
                    // A single million or higher scale lowers the cost by 1000: 'millió' costs
                    // -1000.
                    const int64_t  cost = r.second - (level >= 2 && v == 1 ? 1000 : 0);
                    add(next, {p + len, 1, level == 1 && v == 1 ? 1u : 0u}, cost);
                }
            }
        }
        current = std::move(next);
    }
    std::optional<int64_t> best;
    for (const auto & r : current) {
        // Only readings that used at least one group and reached the end of the text count.
        if (r.first[1] != 0 && r.first[0] == text.size() && (!best || r.second < *best)) {
            best = r.second;
        }
    }
    return best;
}

void Ordinal::run(std::u32string_view chars, size_t start, Sink & sink) const {
    cardinal::Numbers       numbers(chars, start);
    cardinal::NumberReading n;
    while (numbers.next(n)) {
        if (common::char_at(chars, n.end) == '.') {
            // Before a comma or semicolon the period can only be the ordinal's: "1., 2." is "első, második".
            const char32_t after = common::char_at(chars, n.end + 1);
            // Makes the weight one less than that of the same number without a following comma or
            // semicolon.
            const int64_t  listed = after == ',' || after == ';' ? 1 : 0;
            // A publication's year before its pages: 'Budapest: Akadémiai, 2010. 245 o.' is "kettőezer-tíz".
            const bool house =
                house_number(chars, start, n.end) || (n.end - start == 4 && common::char_at(chars, n.end + 1) == ' ' &&
                                                      common::is_ascii_digit(common::char_at(chars, n.end + 2)) &&
                                                      common::publication_year_before(chars, n.end + 2));
            sink.push(n.end + 1, 1100000 + cardinal::large_number_bonus(n.value) - listed, 0, [&] {
                const std::string words = cardinal::spell_number(n.value, false);
                // A house number stands alone: 12 is tizenkettő, not tizenkét.
                const bool two = common::ends_with(words, "két");
                return ordinal_tag(!house ? cardinal_to_ordinal(words)
                                   : two  ? words.substr(0, words.size() - 4) + "kettő"
                                          : words);
            });
            // A class: '5.B' is "ötödik B".
            const char32_t letter = common::char_at(chars, n.end + 1);
            // The letter must end the text or stand before a separator, so '5.Budapest' is not
            // taken for a class.
            if (letter >= 'A' && letter <= 'Z' && (n.end + 2 == chars.size() || is_separator(chars[n.end + 2]))) {
                sink.push(n.end + 2, 1100000 + cardinal::large_number_bonus(n.value), 1, [&] {
                    return ordinal_tag(cardinal_to_ordinal(cardinal::spell_number(n.value, false)) + " " +
                                       static_cast<char>(letter));
                });
            }
        }
    }
    // The word path starts here. Digits were dealt with above, and a character that can begin no
    // spelled form ends the search at once.
    if (start >= chars.size() || common::is_ascii_digit(chars[start]) ||
        projected_initials().count(chars[start]) == 0) {
        return;
    }
    std::string w;
    for (size_t i = start; i < chars.size() && i - start < MAX_WORD_ORDINAL && is_word_ordinal_char(chars[i]); ++i) {
        const char32_t c = chars[i];
        // Words before a blank or hyphen inside a spelled ordinal spell a cardinal of their own.
        if ((c == ' ' || c == '-') && !projected_cardinal_cost(w)) {
            return;
        }
        text::append_utf8(w, c);
        // The ordinals here end in 'k' or 'ő', and the placeholder in '}', so other positions need
        // no parse.
        if (c != 'k' && c != U'ő' && c != '}') {
            continue;
        }
        if (c != '}' && !word_ordinal_end(w)) {
            continue;
        }
        std::optional<int64_t> best;
        const auto consider = [&best](std::optional<int64_t> cost) {
            if (cost && (!best || *cost < *best)) {
                best = cost;
            }
        };
        // A text ending in '{word}' has no ordinal ending to swap back and is parsed as it stands.
        if (c == '}') {
            consider(projected_cardinal_cost(w));
        }
        consider(w == "első" ? projected_cardinal_cost("egy") : std::nullopt);
        consider(w == "második" ? projected_cardinal_cost("kettő") : std::nullopt);
        consider(w == "nulladik" ? projected_cardinal_cost("nulla") : std::nullopt);
        for (const Ending & e : ORDINAL_ENDINGS) {
            if (common::ends_with(w, e.ordinal)) {
                const std::string cardinal = w.substr(0, w.size() - e.ordinal.size()) + std::string(e.cardinal);
                // The way back must lead to the same word. 'kettedik' alone gives 'kettő', whose
                // ordinal is 'második', so it is refused, while 'tizenkettedik' passes.
                if (cardinal_to_ordinal(cardinal) == w) {
                    consider(projected_cardinal_cost(cardinal));
                }
            }
        }
        // The tag keeps the words as written. 'milliomodik' goes back to 'millió' at cost -1000
        // and so gets the weight 1099000.
        if (best) {
            sink.push(i + 1, 1100000 + *best, 0, [&] { return ordinal_tag(w); });
        }
    }
}

}  // namespace talvex_textnorm::lang::hu::taggers::ordinal
