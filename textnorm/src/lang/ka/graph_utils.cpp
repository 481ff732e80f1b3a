/*
 * Builds Georgian number words from digit strings and joins case endings to them. Words are made
 * from stems without their final ი, which is added only when nothing follows, and numbers below a
 * hundred are counted in twenties. The string readers check length and digits first and then
 * convert, which keeps values within what the word writers accept; a value too large for a writer
 * is fatal, while a text that does not fit is refused with an empty result. The weight returned
 * beside a number tells which way it was read. The suffix functions work on the bytes of the
 * finished words and rely on a Georgian letter taking three.
 */
#include "graph_utils.h"

#include "../../fatal.h"
#include "../common.h"

#include <array>
#include <vector>

namespace talvex_textnorm::lang::ka::graph_utils {

namespace {

// Indexed by the number itself. It runs to 19 because counting in twenties leaves a remainder of 0
// to 19.
constexpr std::array<std::string_view, 20> UNIT_WORDS = {
    "ნული", "ერთი",     "ორი",     "სამი",   "ოთხი",     "ხუთი",     "ექვსი",     "შვიდი",    "რვა",      "ცხრა",
    "ათი",  "თერთმეტი", "თორმეტი", "ცამეტი", "თოთხმეტი", "თხუთმეტი", "თექვსმეტი", "ჩვიდმეტი", "თვრამეტი", "ცხრამეტი",
};
// Indexed by value / 20, so the entries stand for 0, 20, 40, 60 and 80.
constexpr std::array<std::string_view, 5> TENS_STEMS = {"", "ოც", "ორმოც", "სამოც", "ოთხმოც"};
constexpr std::array<std::string_view, 10> HUNDRED_STEMS = {
    "", "ას", "ორას", "სამას", "ოთხას", "ხუთას", "ექვსას", "შვიდას", "რვაას", "ცხრაას",
};
struct Scale {
    uint64_t value;
    std::string_view stem;
};
// Must stay in falling order: write_cardinal takes the largest scale first and goes on with the
// remainder.
constexpr std::array<Scale, 4> SCALE_WORDS = {{
    {1000000000000ULL, "ტრილიონ"},
    {1000000000ULL, "მილიარდ"},
    {1000000ULL, "მილიონ"},
    {1000ULL, "ათას"},
}};
// Entry 0 is empty, as zero has no ordinal here; the number readers below do not ask for it.
constexpr std::array<std::string_view, 20> ORDINAL_WORDS = {
    "",           "პირველი",    "მეორე",       "მესამე",     "მეოთხე",     "მეხუთე",     "მეექვსე",
    "მეშვიდე",    "მერვე",      "მეცხრე",      "მეათე",      "მეთერთმეტე", "მეთორმეტე",  "მეცამეტე",
    "მეთოთხმეტე", "მეთხუთმეტე", "მეთექვსმეტე", "მეჩვიდმეტე", "მეთვრამეტე", "მეცხრამეტე",
};
constexpr std::array<std::string_view, 5> EXACT_TENS_ORDINALS = {"", "მეოცე", "მეორმოცე", "მესამოცე", "მეოთხმოცე"};
constexpr std::array<std::string_view, 10> EXACT_HUNDRED_ORDINALS = {
    "", "მეასე", "მეორასე", "მესამასე", "მეოთხასე", "მეხუთასე", "მეექვსასე", "მეშვიდასე", "მერვაასე", "მეცხრაასე",
};

// `pattern` is compared with the start of the suffix, and `replacement` stands for both that
// pattern and the word's final vowel, which is cut off. A row that keeps the vowel must therefore
// write it again, as "ს" giving "ას" does.
struct Glue {
    std::string_view pattern;
    std::string_view replacement;
};
// Rows per final vowel, tried in order against the start of the suffix.
const std::vector<Glue> I_RULES = {
    {"დან", "იდან"},
    {"მდე", "ამდე"},
    {"იდან", "იდან"},
    {"ამდე", "ამდე"},
    {"ით", "ით"},
    {"ის", "ის"},
    {"ად", "ად"},
    {"ს", "ს"},
    {"ზე", "ზე"},
    {"ში", "ში"},
    {"მა", "მა"},
    {"თან", "თან"},
    // "-ჯერ" (times) drops the final vowel: სამჯერ, ათჯერ; so does "-ხელ" after one: ერთხელ.
    {"ჯერ", "ჯერ"},
    {"ხელ", "ხელ"},
    // These postpositions take the genitive: ათისკენ, ათისთვის.
    {"კენ", "ისკენ"},
    {"თვის", "ისთვის"},
    {"ისთვის", "ისთვის"},
    {"იანი", "იანი"},
    {"იანები", "იანები"},
    {"იანებში", "იანებში"},
    {"იანების", "იანების"},
    // The copula after a dash ("120 კმ-ია") merges with the final vowel.
    {"ია", "ია"},
};
// A final "ა" or "ე" drops only before the genitive, instrumental and adverbial endings: the
// dative, the ergative and the postpositions keep it (რვას, რვამ, რვაზე; მეხუთეს, მეხუთემ).
const std::vector<Glue> A_RULES = {
    {"დან", "იდან"}, {"იდან", "იდან"}, {"მდე", "ამდე"}, {"ამდე", "ამდე"}, {"ით", "ით"},
    {"ის", "ის"},    {"ს", "ას"},      {"ზე", "აზე"},   {"ში", "აში"},    {"მა", "ამ"},
};
// Endings written with their own ე do not double it: მეხუთე with "ე" stays მეხუთე. The adverbial
// takes ე for ა, so "ად" gives მეხუთედ.
const std::vector<Glue> E_RULES = {
    {"ეს", "ეს"}, {"ემ", "ემ"}, {"ე", "ე"},  {"ის", "ის"}, {"ით", "ით"},
    {"ად", "ედ"}, {"ედ", "ედ"}, {"მ", "ემ"}, {"მა", "ემ"}, {"ს", "ეს"},
};
const std::vector<Glue> O_RULES = {{"ით", "ოთი"}};

// Does not check for overflow or for other characters; the callers pass digits only and at most 18
// of them, which fit in 64 bits.
uint64_t value_of(std::string_view digits) {
    uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

void write_digits(std::string_view digits, std::string & out) {
    for (size_t i = 0; i < digits.size(); ++i) {
        out += i == 0 ? "" : " ";
        out += UNIT_WORDS[static_cast<size_t>(digits[i] - '0')];
    }
}

// `i` must lie inside `text`. `width` is the mark's length in bytes, two for the no-break space in
// UTF-8, and is set only when a mark is found.
bool is_group_mark(std::string_view text, size_t i, size_t & width) {
    if (text[i] == ' ' || text[i] == ',' || text[i] == '.') {
        width = 1;
        return true;
    }
    if (text.substr(i, 2) == common::NBSP) {
        width = 2;
        return true;
    }
    return false;
}

}  // namespace

std::string_view unit_word(unsigned value) {
    // Checked access: a value above 19 throws instead of reading past the table.
    return UNIT_WORDS.at(value);
}

void write_under_thousand(unsigned value, std::string & out) {
    if (value > 999) {
        fatal("Georgian number below a thousand out of range");
    }
    if (value >= 100) {
        out += HUNDRED_STEMS[value / 100];
        value %= 100;
        // An exact hundred ends here with its ი, 300 as სამასი; going on would add the word for
        // zero. Otherwise the bare stem stays before the rest: 342 is სამას ორმოცდაორი.
        if (value == 0) {
            out += "ი";
            return;
        }
        out += ' ';
    }
    if (value < 20) {
        out += UNIT_WORDS[value];
        return;
    }
    // 57 / 20 is 2 and leaves 17: ორმოც, და and ჩვიდმეტი make ორმოცდაჩვიდმეტი. An exact multiple
    // of twenty takes ი instead, so 40 is ორმოცი.
    out += TENS_STEMS[value / 20];
    if (value % 20 == 0) {
        out += "ი";
        return;
    }
    out += "და";
    out += UNIT_WORDS[value % 20];
}

std::string under_thousand(unsigned value) {
    std::string out;
    write_under_thousand(value, out);
    return out;
}

void write_cardinal(uint64_t value, std::string & out) {
    // Below this bound the count of trillions is at most 999 999, so the call to itself further
    // down goes only one level deep.
    if (value >= 1000000000000000000ULL) {
        fatal("Georgian cardinal out of range");
    }
    if (value < 1000) {
        write_under_thousand(static_cast<unsigned>(value), out);
        return;
    }
    bool first = true;
    for (const Scale & scale : SCALE_WORDS) {
        if (first && scale.value > value) {
            continue;
        }
        const uint64_t count = value / scale.value;
        // A scale with nothing in it is left out: 1 000 005 has no thousands and reads ერთი მილიონ
        // ხუთი.
        if (count == 0) {
            continue;
        }
        if (!first) {
            out += ' ';
        }
        first = false;
        value %= scale.value;
        // A thousand trillions and more are counted in trillions: ათას ორას ორმოცდაათი ტრილიონი.
        if (count >= 1000) {
            write_cardinal(count, out);
            out += ' ';
        } else if (scale.value != 1000 || count != 1) {
            write_under_thousand(static_cast<unsigned>(count), out);
            out += ' ';
        }
        out += scale.stem;
        // Only the last scale word takes ი, and only if no remainder follows: 2000 is ორი ათასი,
        // 2005 is ორი ათას ხუთი.
        if (value == 0) {
            out += "ი";
            return;
        }
    }
    // The remainder is 1 to 999 here, since zero has returned inside the loop.
    out += ' ';
    write_under_thousand(static_cast<unsigned>(value), out);
}

std::optional<std::string> cardinal(std::string_view digits) {
    if (digits.empty() || digits.size() > 15 || !common::all_ascii_digits(digits) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    std::string out;
    write_cardinal(value_of(digits), out);
    return out;
}

// `value` must be below 1000, as value / 100 indexes a table of ten. `inner` says that other
// number words stand before this part and matters only for 1: alone it is პირველი, but 21 is
// ოცდამეერთე.
std::string ordinal_under_thousand(unsigned value, bool inner) {
    if (value < 20) {
        return value == 1 && inner ? "მეერთე" : std::string(ORDINAL_WORDS[value]);
    }
    if (value < 100) {
        if (value % 20 == 0) {
            return std::string(EXACT_TENS_ORDINALS[value / 20]);
        }
        return std::string(TENS_STEMS[value / 20]) + "და" + ordinal_under_thousand(value % 20, true);
    }
    if (value % 100 == 0) {
        return std::string(EXACT_HUNDRED_ORDINALS[value / 100]);
    }
    // The hundreds stay a bare stem and only the last part becomes an ordinal: 345 is სამას
    // ორმოცდამეხუთე.
    return std::string(HUNDRED_STEMS[value / 100]) + " " + ordinal_under_thousand(value % 100, true);
}

std::optional<std::string> ordinal(std::string_view digits) {
    // Six digits keep the thousands at 999 or less, which under_thousand requires. Refusing a
    // leading zero also refuses "0", which has no ordinal word.
    if (digits.empty() || digits.size() > 6 || !common::all_ascii_digits(digits) || digits[0] == '0') {
        return std::nullopt;
    }
    const unsigned value = static_cast<unsigned>(value_of(digits));
    if (value < 1000) {
        return ordinal_under_thousand(value, false);
    }
    const unsigned thousands = value / 1000;
    const unsigned rest = value % 1000;
    // One thousand is said without a count: 1000 is მეათასე, 2000 is ორი მეათასე and 2001 is ორი
    // ათას მეერთე.
    std::string out = thousands == 1 ? std::string() : under_thousand(thousands) + " ";
    if (rest == 0) {
        return out + "მეათასე";
    }
    return out + "ათას " + ordinal_under_thousand(rest, true);
}

std::optional<std::string> grouped_digits(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && common::is_ascii_digit(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    // The test for no digits comes before text[0], which guards an empty text. Digits that reach
    // the end hold no mark, so a plain number is not taken as grouped.
    if (i == 0 || i > 3 || text[0] == '0' || i == text.size()) {
        return std::nullopt;
    }
    std::string digits(text.substr(0, i));
    size_t width = 0;
    while (i < text.size()) {
        if (!is_group_mark(text, i, width)) {
            return std::nullopt;
        }
        i += width;
        const std::string_view group = text.substr(i, 3);
        // substr gives fewer than three characters near the end, so "12 34" and a trailing mark
        // are refused.
        if (group.size() != 3 || !common::all_ascii_digits(group)) {
            return std::nullopt;
        }
        digits += group;
        i += 3;
    }
    // 18 digits stay below the limit at which write_cardinal is fatal.
    if (digits.size() > 18) {
        return std::nullopt;
    }
    return digits;
}

Accepted number_into(std::string_view text, std::string & out) {
    // A number led by a zero, or too long for a count and not round (a code), digit by digit.
    const bool code = text.size() > 12 && !common::ends_with(text, "000000");
    // "007" is read ნული ნული შვიდი, and 13 digits such as 1234567890123 also go one by one, while
    // 5000000000000 ends in six zeros and is read as a count. A lone "0" fails the size test and
    // becomes ნული below.
    if (text.size() >= 2 && (text[0] == '0' || code) && common::all_ascii_digits(text)) {
        write_digits(text, out);
        return {true, 0.1};
    }
    if (!text.empty() && text.size() <= 15 && common::all_ascii_digits(text)) {
        write_cardinal(value_of(text), out);
        return {true, 0};
    }
    if (const std::optional<std::string> digits = grouped_digits(text)) {
        write_cardinal(value_of(*digits), out);
        return {true, 0.01};
    }
    return {};
}

std::optional<std::pair<std::string, double>> number(std::string_view text) {
    std::string words;
    const Accepted a = number_into(text, words);
    if (!a.accepted) {
        return std::nullopt;
    }
    return std::make_pair(std::move(words), a.weight);
}

std::optional<std::pair<std::string, double>> all_number(std::string_view text) {
    std::optional<std::pair<std::string, double>> n = number(text);
    // Compares with the very constant number_into returns for digit-by-digit readings; the two
    // must be changed together.
    if (n && n->second == 0.1) {
        return std::nullopt;
    }
    return n;
}

std::string glue_suffix(std::string_view word, std::string_view suffix) {
    // A noun and "-იანი" after the number make one adjective, the number's final ი dropped:
    // "3-ოთახიანი" სამოთახიანი, "10-წლიანი" ათწლიანი.
    if (word.size() > 2 && common::ends_with(word, "ი") && suffix.find("იან") != std::string_view::npos &&
        !common::starts_with(suffix, "იან")) {
        return std::string(word.substr(0, word.size() - 3)) + std::string(suffix);
    }
    const std::vector<Glue> * rules = nullptr;
    if (word.size() > 2) {
        if (common::ends_with(word, "ი")) {
            rules = &I_RULES;
        } else if (common::ends_with(word, "ა")) {
            rules = &A_RULES;
        } else if (common::ends_with(word, "ე")) {
            rules = &E_RULES;
        } else if (common::ends_with(word, "ო")) {
            rules = &O_RULES;
        }
    }
    // The first matching row wins, and what the suffix has beyond the pattern is kept: ათი with
    // "მდე" is ათამდე, ხუთი with "ზეც" is ხუთზეც. If no row matches, the two are simply joined, as
    // რვა with "თან" gives რვათან.
    if (rules != nullptr) {
        for (const Glue & rule : *rules) {
            if (common::starts_with(suffix, rule.pattern)) {
                // Every Georgian vowel is three bytes.
                return std::string(word.substr(0, word.size() - 3)) + std::string(rule.replacement) +
                       std::string(suffix.substr(rule.pattern.size()));
            }
        }
    }
    return std::string(word) + std::string(suffix);
}

bool takes_short_number(std::string_view words) {
    // The case of a unit of two words is that of its first ("კილომეტრით საათში"), but for an
    // adjective cut short before its noun ("კვადრატულ მეტრზე").
    const size_t blank = words.find(' ');
    const std::string_view first = words.substr(0, blank);
    const bool short_adjective =
        blank != std::string_view::npos && (common::ends_with(first, "ულ") || common::ends_with(first, "ურ"));
    const std::string_view word = short_adjective ? words.substr(blank + 1) : first;
    // Both signs end in ს and would otherwise pass the dative test at the end.
    if (word == "პლუს" || word == "მინუს") {
        return false;
    }
    for (const std::string_view ending : {"ზე", "ში", "თან", "მდე", "ად"}) {
        // Something must stand before the ending, so a bare postposition does not count.
        if (word.size() > ending.size() && common::ends_with(word, ending)) {
            return true;
        }
    }
    return word.size() > 3 && common::ends_with(word, "ს") && !common::ends_with(word, "ის");
}

std::string short_number(std::string words) {
    // Cuts only the last word's ი, so ას ხუთი becomes ას ხუთ; words ending in another vowel, such
    // as რვა, come back unchanged.
    if (words.size() > 3 && common::ends_with(words, "ი")) {
        words.resize(words.size() - std::string_view("ი").size());
    }
    return words;
}

}  // namespace talvex_textnorm::lang::ka::graph_utils
