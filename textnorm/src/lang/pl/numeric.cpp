/*
 * Turns Polish numeric spellings into the words they can be read as: whole numbers with grouped
 * digits, ranges, equations, powers, decimals, percentages and fractions. card, decimal and
 * fraction each take off one leading sign with sign_prefix, then try one pattern after another and
 * append what fits to a Readings list, so a text can get several readings, or an empty list when
 * no pattern fits. The parts of a pattern go mostly through grouped or decimal_core, which check
 * the shape of the digits before asking number_names for words, and a part that fails drops its
 * pattern. grouped_value applies similar shape checks but returns the integer. The tables are
 * constant and nothing is kept between calls.
 */
#include "numeric.h"

#include "number_names.h"
#include "strings.h"

#include "../common.h"

#include <array>
#include <limits>
#include <utility>

namespace talvex_textnorm::lang::pl::numeric {

namespace {

using common::NBSP;
// Longer than one byte, so sign_prefix must strip it by its size and not by 1 as it does for "-".
constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// The signs read as words before a number, with one blank after them allowed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> SIGN_WORDS = {{
    {"~", "około "},
    {"≈", "w przybliżeniu "},
    {"±", "plus minus "},
    {"<", "mniej niż "},
    {">", "więcej niż "},
    {"≥", "co najmniej "},
    {"≤", "co najwyżej "},
    {"≠", "różne od "},
    {"√", "pierwiastek z "},
}};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Whether `text` may be a grouped number: not too long, and a digit at both ends (every
// group is a non-empty run of digits).
bool may_be_grouped(std::string_view text) {
    // The emptiness test has to come first, because front() and back() are undefined on an empty
    // view.
    return !text.empty() && text.size() <= MAX_GROUPED_BYTES && common::is_ascii_digit(text.front()) &&
           common::is_ascii_digit(text.back());
}

// True for a text that mixes dots with blanks, such as "1.234 567". Callers refuse it, so one
// number cannot use both kinds of separator; a mix of ' ' and NBSP is not caught here.
bool dot_beside_space(std::string_view text) {
    return contains(text, ".") && (contains(text, " ") || contains(text, NBSP));
}

// The length of the separator at byte i, 0 when there is none.
size_t separator_at(std::string_view text, size_t i, bool allow_dot) {
    // Reads text[i] directly, so i must be below text.size().
    if (text[i] == ' ' || (allow_dot && text[i] == '.')) {
        return 1;
    }
    // substr stops at the end of the text, so close to the end the piece is merely shorter than
    // NBSP and compares unequal.
    return text.substr(i, NBSP.size()) == NBSP ? NBSP.size() : 0;
}

// No grouped number has more groups than this.
constexpr size_t MAX_GROUPS = 6;
// Ties the limit from the header to MAX_GROUPS: six groups have five separators, which is 10 bytes
// at most. Changing either constant alone stops the build.
static_assert(MAX_GROUPED_NON_DIGITS == (MAX_GROUPS - 1) * 2, "a separator has at most 2 bytes");

// The groups of `text` cut at its separators; past MAX_GROUPS the rest is one more group,
// which is enough to reject the text without cutting all of it.
std::vector<std::string_view> groups_of(std::string_view text, bool allow_dot) {
    // The groups are views into `text`, so they are valid only as long as its characters are.
    std::vector<std::string_view> groups;
    size_t from = 0;
    // The loop ends once six groups are cut. A text with more separators then gets its whole
    // remainder as a seventh group, and the count alone is enough for joined_groups to refuse it.
    for (size_t i = 0; i < text.size() && groups.size() < MAX_GROUPS;) {
        const size_t sep = separator_at(text, i, allow_dot);
        if (sep == 0) {
            ++i;
            continue;
        }
        groups.push_back(text.substr(from, i - from));
        i += sep;
        from = i;
    }
    // The tail is added even when it is empty, so the result has at least one group. Two
    // separators in a row give an empty group, "1  234" becoming "1", "" and "234", which
    // joined_groups refuses by its length.
    groups.push_back(text.substr(from));
    return groups;
}

// The digits of a grouped number whose groups are well formed, or nothing.
std::optional<std::string> joined_groups(const std::vector<std::string_view> & groups) {
    // A single group means no separator was found; plain digit runs are the callers' business and
    // are handled apart from this.
    if (groups.size() < 2 || groups.size() > MAX_GROUPS) {
        return std::nullopt;
    }
    const std::string_view first = groups[0];
    // The leading group has one to three digits and no leading zero, so "12 345" passes while "012
    // 345" and "1234 567" do not.
    if (first.empty() || first.size() > 3 || first[0] == '0' || !common::all_ascii_digits(first)) {
        return std::nullopt;
    }
    std::string joined(first);
    for (size_t g = 1; g < groups.size(); ++g) {
        // Each later group must be exactly three digits: "12 34" is refused, "12 345" gives
        // "12345". With six groups the result has 18 digits at most.
        if (groups[g].size() != 3 || !common::all_ascii_digits(groups[g])) {
            return std::nullopt;
        }
        joined.append(groups[g]);
    }
    return joined;
}

// One way to join two numbers. card cuts the text at the first place where the separator occurs
// and reads the two sides apart.
struct Joiner {
    std::string_view separator;
    // Carries its own blanks on both sides, since it is put between the two readings as it is.
    std::string_view words;
    // Applies to the right-hand number only; the left one stays in the nominative, as in "trzy do
    // pięciu".
    bool             genitive;
    // Used when both sides are whole numbers. The decimal form of a range sums the weights of its
    // two sides instead.
    double           weight;
};

constexpr std::array<Joiner, 5> JOINERS = {{
    {"-", " do ", true, 0.0},
    {"\xE2\x80\x93", " do ", true, 0.0},
    {"\xE2\x80\x94", " do ", true, 0.0},
    {":", " do ", true, 0.05},
    {"+", " plus ", false, 0.0},
}};

// The same three dashes as in JOINERS, used by decimal for percent ranges. A dash added to one
// table is not picked up by the other.
constexpr std::array<std::string_view, 3> DASHES = {"-", "\xE2\x80\x93", "\xE2\x80\x94"};

// The symbol is compared with the whole text and also with its end, where the words follow a whole
// number and " i ": "2 3/4" gives "dwa i trzy czwarte".
struct Fraction {
    std::string_view symbol;
    std::string_view words;
};

// Holds both the single-character and the slash spellings. A slash entry over 10 also switches off
// the "na dziesięć" score in fraction, so adding "7/10" here would replace "siedem na dziesięć".
constexpr std::array<Fraction, 42> FRACTIONS = {{
    {"½", "jedna druga"},      {"⅓", "jedna trzecia"},      {"⅔", "dwie trzecie"},      {"¼", "jedna czwarta"},
    {"¾", "trzy czwarte"},     {"⅕", "jedna piąta"},        {"⅖", "dwie piąte"},        {"⅗", "trzy piąte"},
    {"⅘", "cztery piąte"},     {"⅙", "jedna szósta"},       {"⅚", "pięć szóstych"},     {"⅛", "jedna ósma"},
    {"⅜", "trzy ósme"},        {"⅝", "pięć ósmych"},        {"⅞", "siedem ósmych"},     {"⅐", "jedna siódma"},
    {"⅑", "jedna dziewiąta"},  {"⅒", "jedna dziesiąta"},    {"1/2", "jedna druga"},     {"1/3", "jedna trzecia"},
    {"2/3", "dwie trzecie"},   {"1/4", "jedna czwarta"},    {"3/4", "trzy czwarte"},    {"1/5", "jedna piąta"},
    {"2/5", "dwie piąte"},     {"3/5", "trzy piąte"},       {"4/5", "cztery piąte"},    {"1/6", "jedna szósta"},
    {"5/6", "pięć szóstych"},  {"1/7", "jedna siódma"},     {"1/8", "jedna ósma"},      {"3/8", "trzy ósme"},
    {"5/8", "pięć ósmych"},    {"7/8", "siedem ósmych"},    {"1/9", "jedna dziewiąta"}, {"1/10", "jedna dziesiąta"},
    {"3/2", "trzy drugie"},    {"5/2", "pięć drugich"},     {"4/3", "cztery trzecie"},  {"5/3", "pięć trzecich"},
    {"5/4", "pięć czwartych"}, {"7/4", "siedem czwartych"},
}};

// `text` without `suffix` and without one ' ' directly before it.
std::string_view drop_suffix(std::string_view text, size_t suffix_size) {
    // suffix_size must not exceed the length of the text, or remove_suffix is undefined; callers
    // test ends_with first. A single blank goes with the suffix, so "5 %" leaves "5", while two
    // blanks leave "5 ", which grouped refuses.
    text.remove_suffix(suffix_size);
    if (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Appends without looking for an equal text already in the list, so patterns that overlap have to
// keep themselves apart.
void add(Readings & out, std::string text, double weight = 0.0) {
    out.push_back({std::move(text), weight});
}

}  // namespace

// Takes off one sign at most and returns its word together with a view of what follows. The words
// end in a blank because callers put the number right after them. No blank is skipped after "-" or
// "+", so "- 5" leaves " 5", which grouped refuses.
Signed sign_prefix(std::string_view text) {
    if (common::starts_with(text, "-")) {
        return {"minus ", text.substr(1)};
    }
    if (common::starts_with(text, MINUS_SIGN)) {
        return {"minus ", text.substr(MINUS_SIGN.size())};
    }
    if (common::starts_with(text, "+")) {
        return {"plus ", text.substr(1)};
    }
    for (const auto & [sign, word] : SIGN_WORDS) {
        if (common::starts_with(text, sign)) {
            const std::string_view rest = text.substr(sign.size());
            // The last value asks for the genitive, which "około", "różne od" and "pierwiastek z"
            // govern: "~5" is "około pięciu", but "<5" is "mniej niż pięć".
            return {word, common::starts_with(rest, " ") ? rest.substr(1) : rest,
                    sign == "~" || sign == "≠" || sign == "√"};
        }
    }
    return {"", text};
}

// Covers the same characters as the single-character symbols in FRACTIONS, so the two should
// change together. The range stops before U+215F, which is a numerator one without a denominator.
bool is_vulgar_fraction(char32_t c) {
    return c == 0xBD || c == 0xBC || c == 0xBE || (c >= 0x2150 && c <= 0x215E);
}

// The genitive of four digits from 2000 on, which no year is: "siedmiu tysięcy pięciuset".
std::optional<std::string> thousands_genitive(std::string_view digits, bool feminine) {
    // Expects exactly four digits, the first at least 2, since "tysięcy" is fixed below. For
    // "7500" this is the 7; it is asked for as masculine whatever `feminine` says, because it
    // counts the thousands, and only the tail follows the flag.
    const std::optional<std::string> thousands =
        number_names::cardinal_group(static_cast<uint16_t>(digits[0] - '0'), false, true);
    const uint16_t rest = static_cast<uint16_t>(digits_value(digits.substr(1)));
    // An empty tail means there is nothing more to say, which must differ from a failed lookup:
    // "3000" gives "trzech tysięcy" with no blank at the end, while a missing group makes the
    // whole result empty.
    const std::optional<std::string> tail =
        rest == 0 ? std::optional<std::string>("") : number_names::cardinal_group(rest, feminine, true);
    if (!thousands || !tail) {
        return std::nullopt;
    }
    return *thousands + " tysięcy" + (tail->empty() ? "" : " " + *tail);
}

// Gives the words of a whole number, plain or grouped, or nothing when its shape is wrong. With
// allow_dot false a dot is no separator, so "1.234" stays one group and is refused; decimal_core
// needs that when the dot is the decimal point.
std::optional<std::string> grouped(std::string_view text, bool feminine, bool genitive, bool allow_dot) {
    if (!may_be_grouped(text) || dot_beside_space(text)) {
        return std::nullopt;
    }
    // Plain digits skip the group checks, so leading zeros and length are left to
    // number_names::cardinal. They must be caught here, because joined_groups refuses a single
    // group.
    if (common::all_ascii_digits(text)) {
        return number_names::cardinal(text, feminine, genitive);
    }
    const std::optional<std::string> joined = joined_groups(groups_of(text, allow_dot));
    if (!joined) {
        return std::nullopt;
    }
    // A grouped "7 500" is no year: its genitive reads "siedmiu tysięcy pięciuset".
    if (genitive && joined->size() == 4 && (*joined)[0] >= '2') {
        return thousands_genitive(*joined, feminine);
    }
    return genitive ? number_names::cardinal(*joined, feminine, true)
                    : number_names::grouped_cardinal(*joined, feminine);
}

// Before a unit even an ungrouped "7500" is a quantity and no year, so its genitive is built the
// way grouped builds it for "7 500". All other input falls through to grouped with dots allowed.
std::optional<std::string> grouped_before_unit(std::string_view text, bool feminine, bool genitive) {
    const bool four_digits = text.size() == 4 && text[0] >= '2' && common::all_ascii_digits(text);
    return genitive && four_digits ? thousands_genitive(text, feminine) : grouped(text, feminine, genitive, true);
}

// The integer behind a plain or grouped number, or nothing. It sets its own limits on plain digits
// instead of asking number_names.
std::optional<uint64_t> grouped_value(std::string_view text, bool genitive) {
    if (!may_be_grouped(text) || dot_beside_space(text)) {
        return std::nullopt;
    }
    const std::vector<std::string_view> groups = groups_of(text, true);
    if (groups.size() == 1) {
        // An ungrouped number may have up to 12 digits and no leading zero, except for "0" itself.
        if (text.size() > 12 || !common::all_ascii_digits(text) || (text.size() > 1 && text[0] == '0')) {
            return std::nullopt;
        }
    } else {
        if (groups.size() > MAX_GROUPS || !joined_groups(groups)) {
            return std::nullopt;
        }
    }
    // By now the groups hold digits only, 18 at most, so the value stays below 10^18 and cannot
    // overflow 64 bits.
    uint64_t value = 0;
    for (std::string_view group : groups) {
        for (char c : group) {
            value = value * 10 + static_cast<uint64_t>(c - '0');
        }
    }
    // These are the ranges for which card's comment says there is no genitive. The test is on the
    // value, so "7 500" and "7500" are treated alike here.
    if (genitive && ((value >= 2000 && value < 10000) || value >= 1000000)) {
        return std::nullopt;
    }
    return value;
}

// Reads each digit on its own, keeping leading zeros: "007" gives "zero zero siedem". Empty text
// or any other character gives nothing.
std::optional<std::string> digits(std::string_view text) {
    if (text.empty() || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    for (char c : text) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        // Dereferenced without a test because the check above leaves only single digits. The view
        // points at the loop's copy of the character, which lives through the call.
        out.append(*number_names::cardinal(std::string_view(&c, 1), false, false));
    }
    return out;
}

// Reads "whole, separator, fraction" as words joined by "przecinek". A comma wins over a dot, so
// in "1.234,5" the dot groups the thousands. Without a comma the last dot is the decimal point and
// dots no longer group, so "1.234.5" is refused.
std::optional<Reading> decimal_core(std::string_view text, bool genitive) {
    size_t at = text.find(',');
    bool allow_dot = true;
    double weight = 0.0;
    if (at == std::string_view::npos) {
        at = text.rfind('.');
        allow_dot = false;
        // A dot as decimal point is marked with this weight, while a comma has 0; callers pass it
        // on to their readings.
        weight = 0.2;
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
    }
    const std::string_view fraction_part = text.substr(at + 1);
    // «2,0» dwa przecinek zero; «2.0» stays a version's.
    if (fraction_part == "0" && !allow_dot) {
        return std::nullopt;
    }
    // More than three digits, or a leading zero with digits after it, are read one by one:
    // "3,1415" ends in "jeden cztery jeden pięć" and "3,05" in "zero pięć". "3,14" is read as the
    // number "czternaście".
    const bool by_digit = fraction_part.size() > 3 || (fraction_part.size() >= 2 && fraction_part[0] == '0');
    const std::optional<std::string> whole = grouped(text.substr(0, at), false, genitive, allow_dot);
    // Digits read one by one are in the nominative, so the whole number must be too; the text is
    // read again without the genitive. This also serves whole numbers that have no genitive, and
    // it cannot repeat because the branch needs the flag set.
    if (genitive && (by_digit || !whole)) {
        return decimal_core(text);
    }
    if (!whole) {
        return std::nullopt;
    }
    // A lone "0" after the comma is asked for in the nominative even when the rest is genitive.
    const std::optional<std::string> part =
        by_digit ? digits(fraction_part)
                 : number_names::cardinal(fraction_part, false, genitive && fraction_part != "0");
    if (!part) {
        return std::nullopt;
    }
    return Reading{*whole + " przecinek " + *part, weight};
}

// Collects the readings of a whole number and of the patterns built from whole numbers. Ranges,
// equations and spelled powers are tried only without a sign, while the caret form at the end also
// takes one.
Readings card(std::string_view text) {
    Readings out;
    const Signed sign = sign_prefix(text);
    const std::string prefix(sign.word);
    // The genitive skips 2000 to 9999 (a year may follow) and stops at 999 999; else the nominative stays.
    std::optional<std::string> words = grouped(sign.rest, false, sign.genitive, true);
    if (!words && sign.genitive) {
        words = grouped(sign.rest, false, false, true);
    }
    if (words) {
        add(out, prefix + *words);
    }
    if (prefix.empty()) {
        // Adds a digit-by-digit reading for runs longer than 12 digits and for runs that start
        // with a zero, such as "0048". A lone "0" is left out, as its plain reading is the same.
        const bool long_digits = !text.empty() && common::all_ascii_digits(text) &&
                                 ((text[0] != '0' && text.size() > 12) || (text[0] == '0' && text.size() > 1));
        if (long_digits) {
            add(out, *digits(text));
        }
        for (const Joiner & joiner : JOINERS) {
            // Only the first occurrence is cut, so "1-2-3" leaves "2-3" on the right, which is no
            // number, and gives no range.
            const size_t at = text.find(joiner.separator);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::string_view left = text.substr(0, at);
            const std::string_view right = text.substr(at + joiner.separator.size());
            const std::optional<std::string> l = grouped(left, false, false, true);
            std::optional<std::string> r;
            if (joiner.separator == ":" && right == "1") {
                r = "jednego";
            } else {
                r = grouped(right, false, joiner.genitive, true);
            }
            if (l && r) {
                add(out, *l + std::string(joiner.words) + *r, joiner.weight);
            }
            // «3,9–6,1» trzy przecinek dziewięć do sześciu przecinek jednego, «4,5–6», «4–6,5».
            if (!(l && r) && joiner.genitive && joiner.separator != ":" && text.find('.') == std::string_view::npos) {
                const std::optional<Reading> dl = l ? Reading{*l, 0.0} : decimal_core(left);
                const std::optional<Reading> dr = r ? Reading{*r, 0.0} : decimal_core(right, true);
                if (dl && dr) {
                    add(out, dl->text + std::string(joiner.words) + dr->text, dl->weight + dr->weight);
                }
            }
        }
        // The two spellings do not both match: "2=3" lacks the blanks, and cutting "2 = 3" at the
        // bare sign leaves "2 ", which grouped refuses.
        for (std::string_view equals : {std::string_view(" = "), std::string_view("=")}) {
            const size_t at = text.find(equals);
            if (at == std::string_view::npos) {
                continue;
            }
            const std::optional<std::string> l = grouped(text.substr(0, at), false, false, true);
            const std::optional<std::string> r = grouped(text.substr(at + equals.size()), false, false, true);
            if (l && r) {
                add(out, *l + " równa się " + *r);
            }
        }
        // The power may already be spelled out around digits: "2 do potęgi 3" gives "dwa do potęgi
        // trzeciej", with the exponent as a feminine genitive ordinal to agree with "potęgi".
        constexpr std::string_view POWER = " do potęgi ";
        const size_t at = text.find(POWER);
        if (at != std::string_view::npos) {
            const std::optional<std::string> l = grouped(text.substr(0, at), false, false, true);
            const std::optional<std::string> r = number_names::ordinal(text.substr(at + POWER.size()), true, true);
            if (l && r) {
                add(out, *l + std::string(POWER) + *r);
            }
        }
    }
    // Searched after the sign, so "-2^3" gives "minus dwa do sześcianu".
    const size_t caret = sign.rest.find('^');
    if (caret == std::string_view::npos) {
        return out;
    }
    const std::string_view base = sign.rest.substr(0, caret);
    std::string base_words;
    // A single ASCII letter is kept as written, so "x^2" gives "x do kwadratu". Any other base
    // must be a whole number, or the readings found so far are returned.
    const bool letter = base.size() == 1 && ((base[0] >= 'a' && base[0] <= 'z') || (base[0] >= 'A' && base[0] <= 'Z'));
    if (letter) {
        base_words = std::string(base);
    } else if (const std::optional<std::string> words = grouped(base, false, false, true)) {
        base_words = *words;
    } else {
        return out;
    }
    const std::string_view exponent = sign.rest.substr(caret + 1);
    // The special names for 2 and 3 come in addition to the ordinal below, so "5^2" has both "do
    // kwadratu" and "do potęgi drugiej".
    if (exponent == "2") {
        add(out, prefix + base_words + " do kwadratu");
    }
    if (exponent == "3") {
        add(out, prefix + base_words + " do sześcianu");
    }
    if (const std::optional<std::string> power = number_names::ordinal(exponent, true, true)) {
        add(out, prefix + base_words + " do potęgi " + *power);
    }
    return out;
}

// Collects the readings of decimals, percentages and per mille values. The genitive flag reaches
// only decimal_core; whole percentages are read in the nominative.
Readings decimal(std::string_view text, bool genitive) {
    Readings out;
    const Signed sign = sign_prefix(text);
    const std::string prefix(sign.word);
    if (const std::optional<Reading> reading = decimal_core(sign.rest, genitive)) {
        add(out, prefix + reading->text, reading->weight);
    }
    struct Percent {
        std::string_view sign;
        std::string_view word;
    };
    static constexpr Percent PERCENTS[] = {{"%", "procent"}, {"\xE2\x80\xB0", "promili"}};
    for (const Percent & percent : PERCENTS) {
        if (!common::ends_with(sign.rest, percent.sign)) {
            continue;
        }
        const std::string_view number = drop_suffix(sign.rest, percent.sign.size());
        const std::string word = " " + std::string(percent.word);
        if (const std::optional<std::string> words = grouped(number, false, false, true)) {
            add(out, prefix + *words + word);
        }
        if (const std::optional<Reading> reading = decimal_core(number, genitive)) {
            add(out, prefix + reading->text + word, reading->weight);
        }
        // Ranges are read for "%" alone and without a leading sign, so a dash found below is a
        // joiner and not a minus at the start.
        if (percent.sign != "%" || !prefix.empty()) {
            continue;
        }
        for (std::string_view dash : DASHES) {
            const size_t at = number.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            std::string_view left = number.substr(0, at);
            const std::string_view right = number.substr(at + dash.size());
            // A "%" on the left side is spoken in its own place: "5%-10%" gives "pięć procent do
            // dziesięciu procent", "5-10%" gives "pięć do dziesięciu procent".
            const bool left_percent = common::ends_with(left, "%");
            if (left_percent) {
                left.remove_suffix(1);
            }
            const std::optional<std::string> l = grouped(left, false, false, true);
            const std::optional<std::string> r = grouped(right, false, true, true);
            if (l && r) {
                add(out, *l + (left_percent ? " procent" : "") + " do " + *r + " procent");
            }
            // Here both sides must have a decimal part. Their weights add up, so "1.5-2.5%" gets
            // 0.4 and "1,5-2,5%" gets 0.
            if (!left_percent) {
                const std::optional<Reading> dl = decimal_core(left);
                const std::optional<Reading> dr = decimal_core(right);
                if (dl && dr) {
                    add(out, dl->text + " do " + dr->text + " procent", dl->weight + dr->weight);
                }
            }
        }
    }
    return out;
}

// Collects the readings of ratings, pressures, fractions and mixed numbers. The order matters: the
// last two patterns run only while the list is empty, so a more specific reading shuts them out.
Readings fraction(std::string_view text) {
    Readings out;
    const Signed sign = sign_prefix(text);
    const std::string prefix(sign.word);
    // A rating with a decimal out of 5, 10 or 100: "4,5/5" cztery przecinek pięć na pięć.
    const size_t slash = sign.rest.find('/');
    // Without a slash the scale is empty and the parts before it are the whole text, since substr
    // takes npos as "to the end". The empty scale then keeps the score patterns from matching.
    const std::string_view scale = slash == std::string_view::npos ? "" : sign.rest.substr(slash + 1);
    if (prefix.empty() && (scale == "5" || scale == "10" || scale == "100")) {
        if (const std::optional<Reading> rating = decimal_core(sign.rest.substr(0, slash))) {
            add(out, rating->text + " na " + *number_names::cardinal(scale, false, false), rating->weight);
        }
        // A whole score out of ten no fraction of the table names: "9/10" dziewięć na dziesięć.
        const std::string_view points = sign.rest.substr(0, slash);
        const bool listed =
            std::any_of(FRACTIONS.begin(), FRACTIONS.end(), [&](const Fraction & f) { return f.symbol == sign.rest; });
        // The points run from 1 to 10. "1/10" is in the table and stays a fraction, while "10/10"
        // gives "dziesięć na dziesięć".
        const bool score = scale == "10" && (points.size() == 1 || points == "10") && points != "0" && !listed;
        if (score && common::all_ascii_digits(points)) {
            add(out, *number_names::cardinal(points, false, false) + " na dziesięć");
        }
    }
    // "120/80": the two values of a blood pressure are joined by "na".
    if (const size_t at = common::pressure_slash(sign.rest); at != 0 && prefix.empty()) {
        const std::optional<std::string> upper = grouped(sign.rest.substr(0, at), false, false, true);
        const std::optional<std::string> lower = grouped(sign.rest.substr(at + 1), false, false, true);
        if (upper && lower) {
            add(out, *upper + " na " + *lower);
        }
    }
    for (const Fraction & f : FRACTIONS) {
        if (sign.rest == f.symbol) {
            add(out, prefix + std::string(f.words));
        }
        // An exact match also gets here, but then the number is empty and grouped refuses it, so
        // no second reading is added.
        if (common::ends_with(sign.rest, f.symbol)) {
            const std::string_view number = drop_suffix(sign.rest, f.symbol.size());
            if (const std::optional<std::string> whole = grouped(number, false, false, true)) {
                // A half gets two readings, "dwa i pół" and "dwa i jedna druga" for "2 1/2".
                if (f.symbol == "1/2" || f.symbol == "½") {
                    add(out, prefix + *whole + " i pół");
                }
                add(out, prefix + *whole + " i " + std::string(f.words));
            }
        }
    }
    // A whole score out of 100: "85/100" osiemdziesiąt pięć na sto.
    const std::string_view count = sign.rest.substr(0, slash);
    // The tests run left to right: the length and digit checks make count[0] valid and keep
    // std::stoul from throwing. A count above 100, as in "150/100", gives no score.
    if (out.empty() && prefix.empty() && scale == "100" && !count.empty() && count.size() <= 3 &&
        common::all_ascii_digits(count) && count[0] != '0' && std::stoul(std::string(count)) <= 100) {
        add(out, *number_names::cardinal(count, false, false) + " na sto");
    }
    // One over a larger whole number, as an exposure time: "1/250" jedna dwieście pięćdziesiąta.
    if (out.empty() && prefix.empty() && count == "1" && scale.size() >= 2 && scale.size() <= 4 &&
        common::all_ascii_digits(scale) && scale[0] != '0' && std::stoul(std::string(scale)) >= 13) {
        // «1/4000» jedna czterotysięczna: whole thousands join their count.
        static constexpr std::string_view THOUSANDS[] = {"",       "",        "dwu",     "trzy",  "cztero",
                                                         "pięcio", "sześcio", "siedmio", "ośmio", "dziewięcio"};
        // For round thousands the first digit picks the prefix. It is not '0' here, so the index
        // is 1 to 9, and the empty entry for 1 makes "1/1000" "jedna tysięczna". Other
        // denominators are feminine ordinals to agree with "jedna", and one without an ordinal
        // adds nothing.
        std::optional<std::string> part;
        if (scale.size() == 4 && scale.substr(1) == "000") {
            part = std::string(THOUSANDS[scale[0] - '0']) + "tysięczna";
        } else {
            part = number_names::ordinal(scale, true, false);
        }
        if (part) {
            add(out, "jedna " + *part);
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pl::numeric
