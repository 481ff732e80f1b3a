// The text rules before tagging: English ('24/7', '$5k', heights, race times, ratios, numbers
// to dial, pages, aircraft, clock shapes, money before a noun), dimensions in several
// languages, German (periods after numbers), Italian (dates written with numbers), units'
// points inside a sentence and Portuguese (marks after numbers, opening brackets before them).

#include "wrapper-rules.h"

#include "lang/common.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace talvex_textnorm::wrapper {

namespace {

bool word_at(const std::u32string & c, size_t k) {
    return k < c.size() && is_word_char(c[k]);
}

bool digit_at(const std::u32string & c, size_t k) {
    return k < c.size() && text::is_digit(c[k]);
}

bool is_ascii_digit(char32_t x) {
    return x >= '0' && x <= '9';
}

bool is_ascii_capital(char32_t x) {
    return x >= 'A' && x <= 'Z';
}

bool is_ascii_letter(char32_t x) {
    return is_ascii_capital(x) || (x >= 'a' && x <= 'z');
}

// What carries a current's rating after it: "a 16 A fuse".
constexpr std::u32string_view CURRENT_CARRIERS[] = {U"fuse",     U"fuses",    U"plug",     U"plugs",    U"socket",
                                                    U"sockets",  U"breaker",  U"breakers", U"circuit",  U"circuits",
                                                    U"charger",  U"outlet",   U"supply",   U"supplies", U"switch",
                                                    U"switches", U"isolator", U"spur",     U"MCB",      U"RCBO"};
// The short units of length.
constexpr std::u32string_view LENGTH_UNITS[] = {U"mm", U"cm", U"m", U"km", U"in", U"ft"};

// The numbers below twenty as things counted by them: "the under-fives", "sevens and eights".
constexpr std::string_view NUMBER_PLURALS[] = {"",         "ones",     "twos",       "threes",    "fours",
                                               "fives",    "sixes",    "sevens",     "eights",    "nines",
                                               "tens",     "elevens",  "twelves",    "thirteens", "fourteens",
                                               "fifteens", "sixteens", "seventeens", "eighteens", "nineteens"};

// Whether `key` is one of `keys`.
template <class Keys, class Key>
bool listed(const Keys & keys, const Key & key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// Whether `word`, its first letter in either case, is one of the small-letter `words`.
template <class Words, class Word>
bool listed_in_either_case(const Words & words, Word word) {
    if (!word.empty() && is_ascii_capital(word[0])) {
        word[0] = static_cast<typename Word::value_type>(word[0] - 'A' + 'a');
    }
    return listed(words, word);
}

// The words `key` stands for in a table of (key, words) rows, or "".
template <class Table, class Key>
std::string_view words_for(const Table & table, const Key & key) {
    for (const auto & [k, words] : table) {
        if (k == key) {
            return words;
        }
    }
    return {};
}

bool ascii_digit_at(const std::u32string & c, size_t k) {
    return k < c.size() && is_ascii_digit(c[k]);
}

// k, or the position after it where a blank stands at k ("2 in" and "2in" alike).
size_t one_blank_past(const std::u32string & c, size_t k) {
    return k < c.size() && c[k] == ' ' ? k + 1 : k;
}

// The word that ends at k, before a blank ("" when none does).
std::u32string_view word_ending_at(const std::u32string & c, size_t k) {
    size_t from = k;
    while (from > 0 && word_at(c, from - 1)) {
        --from;
    }
    return std::u32string_view(c.data() + from, k - from);
}

// The word that starts at k ("" when none does).
std::u32string_view word_starting_at(const std::u32string & c, size_t k) {
    if (k >= c.size()) {
        return {};
    }
    size_t end = k;
    while (word_at(c, end)) {
        ++end;
    }
    return std::u32string_view(c.data() + k, end - k);
}

// Whether a word may start at k: at the start, after a blank or an opening bracket.
bool starts_word(const std::u32string & c, size_t k) {
    return k == 0 || text::is_py_space(c[k - 1]) || c[k - 1] == '(' || c[k - 1] == '[';
}

// A rule's result: the new text, or nothing when the rule changed nothing.
Rewrite rewritten(bool changed, std::string && out) {
    if (!changed) {
        return std::nullopt;
    }
    return std::move(out);
}

unsigned two_digit_value(const std::u32string & c, size_t at) {
    return digit_value(c[at]) * 10 + digit_value(c[at + 1]);
}

// Whether the numbers around a slash are one of the pairs read as two numbers.
bool slash_pair(const std::u32string & c, size_t left, size_t left_len, size_t right, size_t right_len) {
    const std::u32string_view l(c.data() + left, left_len), r(c.data() + right, right_len);
    if ((l == U"9" && r == U"11") || (l == U"7" && r == U"11") || (l == U"24" && r == U"7")) {
        return true;
    }
    return left_len == 2 && right_len == 2 && two_digit_value(c, left) + two_digit_value(c, right) == 100;
}

// "1234567" as "1,234,567".
std::string group_thousands(const std::string & digits) {
    std::string out;
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[k]);
    }
    return out;
}

std::string thousand_times(const std::u32string & c, size_t from, size_t to) {
    std::string amount;
    for (size_t k = from; k < to; ++k) {
        amount.push_back(c[k] == '.' ? '.' : static_cast<char>('0' + digit_value(c[k])));
    }
    double value = 0;
    std::from_chars(amount.data(), amount.data() + amount.size(), value);
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", std::nearbyint(value * 1000.0));
    return group_thousands(buf);
}

constexpr std::u32string_view DE_CLOSING_MARKS = U"\"')]\u201C\u201D\u00BB";
constexpr std::u32string_view PT_TRAILING_MARKS = U".!?,;:)]\"\u201D\u00BB\u2026";

bool has_digit_period(std::string_view text) {
    const std::u32string c = text::decode_utf8(text);
    for (size_t i = 1; i < c.size(); ++i) {
        if (c[i] == '.' && text::is_digit(c[i - 1])) {
            return true;
        }
    }
    return false;
}

// Whether the word before the number at `start` is an article, a possessive or a
// preposition with an article, after which a number and a point are an ordinal ("zum 100.
// Geburtstag", "ihren 100. Geburtstag").
bool after_de_article(const std::u32string & c, size_t start) {
    static const std::u32string_view WORDS[] = {U"am",    U"im",     U"vom",    U"zum",    U"zur",    U"beim",
                                                U"der",   U"die",    U"das",    U"dem",    U"den",    U"des",
                                                U"ihren", U"ihrem",  U"seinen", U"seinem", U"unseren", U"unserem"};
    if (start < 2 || c[start - 1] != ' ') {
        return false;
    }
    size_t begin = start - 1;
    while (begin > 0 && start - 1 - begin < 7 && is_ascii_letter(c[begin - 1])) {
        --begin;
    }
    if (begin > 0 && !text::is_py_space(c[begin - 1]) && c[begin - 1] != '(') {
        return false;
    }
    return listed_in_either_case(WORDS, c.substr(begin, start - 1 - begin));
}

// The year of the twentieth or twenty-first century that ends at the slash at s, or 0.
unsigned year_before_slash(const std::u32string & c, size_t s) {
    if (s < 4 || !digit_at(c, s - 4) || !digit_at(c, s - 3) || !digit_at(c, s - 2) || !digit_at(c, s - 1) ||
        (s > 4 && is_word_char(c[s - 5]))) {
        return 0;
    }
    const unsigned year = two_digit_value(c, s - 4) * 100 + two_digit_value(c, s - 2);
    return year >= 1900 && year < 2100 ? year : 0;
}

// The value of `digits` digits at k that no letter, digit or slash follows, or -1.
int free_digits_value(const std::u32string & c, size_t k, size_t digits) {
    int value = 0;
    for (size_t d = k; d < k + digits; ++d) {
        if (!digit_at(c, d)) {
            return -1;
        }
        value = value * 10 + static_cast<int>(digit_value(c[d]));
    }
    const size_t end = k + digits;
    const bool free = end >= c.size() || !(c[end] < 0x80 && (c[end] == '/' || c[end] == '_' || is_word_char(c[end])));
    return free ? value : -1;
}

// Whether the slash at s joins a year and the last two digits of the next one, as a
// season or a financial year does ('2024/25').
bool season_years(const std::u32string & c, size_t s) {
    const unsigned year = year_before_slash(c, s);
    return year > 0 && year % 100 != 99 && free_digits_value(c, s + 1, 2) == static_cast<int>(year % 100 + 1);
}

// Whether the slash at s joins a year and the next one written whole or across a century
// ('1999/2000', '1999/00').
bool whole_season_years(const std::u32string & c, size_t s) {
    const unsigned year = year_before_slash(c, s);
    return year > 0 && (free_digits_value(c, s + 1, 4) == static_cast<int>(year + 1) ||
                        (year % 100 == 99 && free_digits_value(c, s + 1, 2) == 0));
}

}  // namespace

Rewrite en_slash(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    std::u32string c = text::decode_utf8(text);
    bool changed = false;
    size_t segment = 0;
    for (size_t s = 0; s < c.size(); ++s) {
        if (c[s] != '/' || s == segment || !text::is_digit(c[s - 1])) {
            continue;
        }
        if (season_years(c, s) || whole_season_years(c, s)) {
            c[s] = '-';
            changed = true;
            segment = s + 3;
            continue;
        }
        const size_t left = s >= segment + 2 && text::is_digit(c[s - 2]) ? s - 2 : s - 1;
        if (left > 0 && is_word_char(c[left - 1])) {
            continue;
        }
        size_t right_len = 0;
        if (digit_at(c, s + 1) && digit_at(c, s + 2) && !word_at(c, s + 3)) {
            right_len = 2;
        } else if (digit_at(c, s + 1) && !word_at(c, s + 2)) {
            right_len = 1;
        } else {
            continue;
        }
        if (slash_pair(c, left, s - left, s + 1, right_len)) {
            c[s] = ' ';
            changed = true;
        }
        segment = s + 1 + right_len;
    }
    if (!changed) {
        return std::nullopt;
    }
    return text::encode_utf8(c);
}

Rewrite season_slash(std::string_view text, bool whole_years) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    std::u32string c = text::decode_utf8(text);
    bool changed = false;
    for (size_t s = 0; s < c.size(); ++s) {
        if (c[s] == '/' && (season_years(c, s) || (whole_years && whole_season_years(c, s)))) {
            c[s] = '-';
            changed = true;
        }
    }
    if (!changed) {
        return std::nullopt;
    }
    return text::encode_utf8(c);
}

Rewrite en_money_k(std::string_view text) {
    auto is_sign = [](char32_t x) { return x == '$' || x == 0xA3 || x == 0x20AC; };
    if (text.find_first_of("kK") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    bool signed_digit = false;
    for (size_t i = 0; i + 1 < n && !signed_digit; ++i) {
        signed_digit = is_sign(c[i]) && text::is_digit(c[i + 1]);
    }
    if (!signed_digit) {
        return std::nullopt;
    }
    auto is_k = [&](size_t k) { return k < n && (c[k] == 'k' || c[k] == 'K'); };
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < n) {
        if (!is_sign(c[i])) {
            text::append_utf8(out, c[i++]);
            continue;
        }
        size_t j = i + 1;
        while (digit_at(c, j)) {
            ++j;
        }
        size_t d = 0;
        if (j > i + 1 && j < n && c[j] == '.' && digit_at(c, j + 1)) {
            d = j + 1;
            while (digit_at(c, d)) {
                ++d;
            }
            if (!is_k(d) || word_at(c, d + 1)) {
                d = 0;
            }
        }
        if (d == 0 && j > i + 1 && is_k(j) && !word_at(c, j + 1)) {
            d = j;
        }
        text::append_utf8(out, c[i]);
        if (d == 0) {
            ++i;
            continue;
        }
        out += thousand_times(c, i + 1, d);
        i = d + 1;
    }
    return out;
}

namespace {

// The blanks that group thousands: space, no-break space, thin and narrow no-break space.
bool group_blank_at(const std::u32string & c, size_t k) {
    return k < c.size() && (c[k] == ' ' || c[k] == 0xA0 || c[k] == 0x2009 || c[k] == 0x202F);
}

// Whether the groups from `lead` to `end` are an Indian postcode, "600 001": three digits and
// three more led by a zero, not "000".
bool pin_code(const std::u32string & c, size_t lead, size_t end) {
    return end == lead + 7 && digit_value(c[lead + 4]) == 0 && digit_value(c[lead + 5]) + digit_value(c[lead + 6]) > 0;
}

// The end of "12 000 000" from `lead`, a run of one to three digits that starts no other
// number: each group after it three digits after one blank; `lead` when there is none, or
// when a digit follows the last group, directly or after a blank ('555 123 4567').
size_t blank_thousands_end(const std::u32string & c, size_t lead) {
    size_t p = lead;
    while (digit_at(c, p) && p - lead < 4) {
        ++p;
    }
    if (p - lead > 3 || c[lead] == '0') {
        return lead;
    }
    size_t end = lead;
    while (group_blank_at(c, p) && digit_at(c, p + 1) && digit_at(c, p + 2) && digit_at(c, p + 3) &&
           !digit_at(c, p + 4)) {
        end = p += 4;
    }
    if (end == lead || (group_blank_at(c, end) && digit_at(c, end + 1))) {
        return lead;
    }
    return end;
}

// Whether a number may start at k: not inside a word or a number, nor after '+' or a group
// of digits and a blank ('+44 123 456 789' stays a telephone number). A Chinese, Japanese or
// Korean word may end right before it ("月給3 500"), and a Hebrew or Arabic letter before it
// is a prefix glued to the number ('و3 500').
bool starts_blank_thousands(const std::u32string & c, size_t k) {
    if (k == 0) {
        return true;
    }
    const char32_t before = c[k - 1];
    const bool glued = before >= 0x2E80 || (before >= 0x5D0 && before <= 0x6FF);
    // ("24/7 100%": a number after a slash is no group's start.)
    if ((is_word_char(before) && !glued) || text::among(U"+.,/", before)) {
        return false;
    }
    return !(group_blank_at(c, k - 1) && k >= 2 && text::is_digit(c[k - 2]));
}

size_t digit_groups_after_number(const std::u32string & c, size_t k);

// Whether the digit at k is a processor family's tier ("Ryzen 9", "Core Ultra 7") before the
// model's number.
bool processor_tier_at(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view FAMILIES[] = {U"Ryzen", U"Ultra", U"Threadripper"};
    return k > 1 && c[k - 1] == ' ' && ascii_digit_at(c, k) && k + 2 < c.size() && c[k + 1] == ' ' &&
           ascii_digit_at(c, k + 2) && listed(FAMILIES, word_ending_at(c, k - 1));
}

}  // namespace

Rewrite blank_thousands(std::string_view text, char mark, bool pin_codes, bool numbered_groups) {
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < c.size();) {
        size_t end = text::is_digit(c[i]) && starts_blank_thousands(c, i) ? blank_thousands_end(c, i) : i;
        end = pin_codes && pin_code(c, i, end) ? i : end;
        end = numbered_groups && (digit_groups_after_number(c, i) != 0 || processor_tier_at(c, i)) ? i : end;
        if (end == i) {
            // The rest of a digit run is copied whole, so that no number starts inside it.
            do {
                text::append_utf8(out, c[i++]);
            } while (i < c.size() && text::is_digit(c[i]) && text::is_digit(c[i - 1]));
            continue;
        }
        for (; i < end; ++i) {
            if (group_blank_at(c, i)) {
                out.push_back(mark);
            } else {
                text::append_utf8(out, c[i]);
            }
        }
        changed = true;
    }
    return rewritten(changed, std::move(out));
}

namespace {

// The end of an inch count after a height's feet at k: one or two digits after one blank,
// then `in` as a word ("5 ft 10 in"), or directly the inch mark ("5'10\""). `mark` is
// where the "in" or the mark stands.
size_t inches_end(const std::u32string & c, size_t k, bool after_ft, size_t & mark) {
    size_t d = after_ft ? k + 1 : k;
    if ((after_ft && (k >= c.size() || c[k] != ' ')) || !ascii_digit_at(c, d)) {
        return 0;
    }
    const size_t digits_end = ascii_digit_at(c, d + 1) ? d + 2 : d + 1;
    if (ascii_digit_at(c, digits_end)) {
        return 0;
    }
    if (after_ft) {
        mark = one_blank_past(c, digits_end);  // "2 in", "2in"
        const bool in_word = mark + 1 < c.size() && c[mark] == 'i' && c[mark + 1] == 'n' && !word_at(c, mark + 2);
        return in_word ? mark + 2 : 0;
    }
    mark = digits_end;
    return mark < c.size() && (c[mark] == '"' || c[mark] == 0x2033) ? mark + 1 : 0;
}

}  // namespace

Rewrite en_closing_quotes(std::string_view text) {
    if (text.find('"') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    constexpr size_t none = std::string::npos;
    size_t open = none;  // where the open quote stands in out
    bool changed = false;
    for (size_t i = 0; i < c.size(); ++i) {
        const bool after_digit = i > 0 && ascii_digit_at(c, i - 1);
        if (c[i] == '"' && open != none && after_digit) {
            out.replace(open, 1, "\u201C");
            out += "\u201D";
            open = none;
            changed = true;
            continue;
        }
        // "10\" x 8\"": inches by inches ("12' 6\" x 10'" feet and inches by feet).
        size_t inches = i;
        while (inches > 0 && ascii_digit_at(c, inches - 1)) {
            --inches;
        }
        const size_t prime = inches > 0 && c[inches - 1] == ' ' ? inches - 2 : inches - 1;
        const bool after_feet =
            inches > 1 && prime + 1 > 1 && text::among(U"'\u2032", c[prime]) && ascii_digit_at(c, prime - 1);
        if (c[i] == '"' && after_digit && open == none && !after_feet && c.compare(i + 1, 3, U" x ") == 0 &&
            ascii_digit_at(c, i + 4)) {
            out += " in";
            changed = true;
            continue;
        }
        // "Fits 15.6\".", "15.6\"!": a decimal's inches before a mark.
        size_t whole = i;
        while (whole > 0 && (ascii_digit_at(c, whole - 1) || (c[whole - 1] == '.' && ascii_digit_at(c, whole - 2)))) {
            --whole;
        }
        const bool decimal = std::find(c.begin() + whole, c.begin() + i, '.') != c.begin() + i;
        if (c[i] == '"' && after_digit && open == none && decimal && i + 1 < c.size() &&
            text::among(U".,;:!?)", c[i + 1])) {
            out += " inches";
            changed = true;
            continue;
        }
        // "13\"–15.6\"", "13\"-15\"": a range of inches, its unit said after the second.
        size_t second = i + 2;
        while (second < c.size() &&
               (ascii_digit_at(c, second) || (c[second] == '.' && ascii_digit_at(c, second + 1)))) {
            ++second;
        }
        if (c[i] == '"' && after_digit && open == none && i + 1 < c.size() && text::among(U"-\u2013", c[i + 1]) &&
            second > i + 2 && second < c.size() && c[second] == '"') {
            out += " to ";
            ++i;
            changed = true;
            continue;
        }
        if (c[i] == '"' && !after_digit) {  // after a digit with no quote open, an inch mark: "12\""
            open = open == none ? out.size() : none;
        } else if (text::among(U".!?", c[i]) && (i + 1 == c.size() || text::is_py_space(c[i + 1])) &&
                   !lang::common::abbreviation_point(c, i)) {
            open = none;  // a sentence ends
        }
        text::append_utf8(out, c[i]);
    }
    return rewritten(changed, std::move(out));
}

Rewrite en_feet_inches(std::string_view text) {
    if (text.find("ft ") == std::string_view::npos && text.find_first_of("'\"") == std::string_view::npos &&
        text.find("\u2032") == std::string_view::npos && text.find("in") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < c.size(); ++i) {
        text::append_utf8(out, c[i]);
        if (!is_ascii_digit(c[i]) || ascii_digit_at(c, i + 1)) {
            continue;
        }
        // "(18in)", "a 12in pizza": inches glued to a number, as the inch sign.
        size_t number = i;
        while (number > 0 &&
               (ascii_digit_at(c, number - 1) || (c[number - 1] == '.' && ascii_digit_at(c, number - 2)))) {
            --number;
        }
        const size_t whole = std::find(c.begin() + number, c.begin() + i + 1, '.') - c.begin() - number;
        if (c.compare(i + 1, 2, U"in") == 0 && !word_at(c, i + 3) && (number == 0 || !word_at(c, number - 1)) &&
            whole <= 3) {
            out += "\u2033";
            // ("a 5in. screen": the point before a small letter ends no sentence.)
            const bool point_goes = c.compare(i + 3, 2, U". ") == 0 && i + 5 < c.size() && text::is_lowercase(c[i + 5]);
            i += point_goes ? 3 : 2;
            changed = true;
            continue;
        }
        const bool ft = i + 3 < c.size() && c[i + 1] == ' ' && c[i + 2] == 'f' && c[i + 3] == 't';
        const bool glued_ft = !ft && i + 2 < c.size() && c[i + 1] == 'f' && c[i + 2] == 't';  // "6ft 2in"
        const bool prime = i + 1 < c.size() && (c[i + 1] == '\'' || c[i + 1] == 0x2032);
        const size_t feet_end = ft ? i + 4 : i + 3;
        // ("12' 6\"": a blank after the feet's mark.)
        const bool prime_blank = prime && c.compare(i + 2, 1, U" ") == 0 && ascii_digit_at(c, i + 3);
        size_t mark = 0;
        const size_t end = ft || glued_ft ? inches_end(c, feet_end, true, mark)
                           : prime        ? inches_end(c, prime_blank ? i + 3 : i + 2, false, mark)
                                          : 0;
        if (end == 0) {
            continue;
        }
        // "in 42'15\"", "4'45\"/km": minutes and seconds, as no height has twelve inches or more;
        // before a distance the pace's "4:45/km".
        const size_t seconds = prime_blank ? i + 3 : i + 2;
        if (prime && mark == seconds + 2 && c[seconds] >= '1' && c[seconds] <= '5' &&
            !(c[seconds] == '1' && c[seconds + 1] < '2')) {
            const bool per_distance = c.compare(end, 3, U"/km") == 0 || c.compare(end, 3, U"/mi") == 0;
            out += per_distance ? ":" : " min ";
            text::append_utf8(out, c[seconds]);
            text::append_utf8(out, c[seconds + 1]);
            out += per_distance ? "" : " s";
            i = end - 1;
            changed = true;
            continue;
        }
        // "5 ft 10\"", which the measure tagger reads as feet and inches.
        out += " ft ";
        for (size_t k = ft || glued_ft ? feet_end + 1 : i + 2; k < mark; ++k) {
            if (is_ascii_digit(c[k])) {
                text::append_utf8(out, c[k]);
            }
        }
        // ("12' 6\" x 10' 4\"": inches by, as the times sign after them is read.)
        out += c.compare(end, 3, U" x ") == 0 && ascii_digit_at(c, end + 3) ? " in" : "\"";
        // "6 ft 2 in. tall": the point of "in" before a small letter ends no sentence.
        const bool point_goes =
            (ft || glued_ft) && c.compare(end, 2, U". ") == 0 && end + 2 < c.size() && text::is_lowercase(c[end + 2]);
        i = point_goes ? end : end - 1;
        changed = true;
    }
    return rewritten(changed, std::move(out));
}

namespace {

// The end of the digit run at k, at most `most` digits long, or k when it is longer.
size_t short_run_end(const std::u32string & c, size_t k, size_t most) {
    size_t end = k;
    while (ascii_digit_at(c, end)) {
        ++end;
    }
    return end - k > most ? k : end;
}

// Whether a number may start at k: not after a digit, a letter or a time's marks.
bool starts_free_number(const std::u32string & c, size_t k) {
    return k == 0 || !(word_at(c, k - 1) || c[k - 1] == ':' || c[k - 1] == '.' || c[k - 1] == ',');
}

// Whether a number ends at k: no digit, time mark or decimal follows.
bool ends_free_number(const std::u32string & c, size_t k) {
    return !(word_at(c, k) || (k < c.size() && c[k] == ':') ||
             (k < c.size() && (c[k] == '.' || c[k] == ',') && ascii_digit_at(c, k + 1)));
}

// Two digits below 60 at k.
bool sixty_part(const std::u32string & c, size_t k) {
    return ascii_digit_at(c, k) && ascii_digit_at(c, k + 1) && !ascii_digit_at(c, k + 2) && c[k] < '6';
}

// The end of the decimals after a number that ends at k ("2.5"), or k when none follow.
size_t decimals_past(const std::u32string & c, size_t k) {
    return c.compare(k, 1, U".") == 0 && ascii_digit_at(c, k + 1) ? short_run_end(c, k + 1, 3) : k;
}

// The digits of [from, to) without a leading zero.
void append_count(std::string & out, const std::u32string & c, size_t from, size_t to) {
    if (to - from > 1 && c[from] == '0') {
        ++from;
    }
    for (size_t k = from; k < to; ++k) {
        out.push_back(static_cast<char>(c[k]));
    }
}

// Whether four digits at k are a clock time of hours and minutes, "1730".
bool forces_time_at(const std::u32string & c, size_t k) {
    return short_run_end(c, k, 4) == k + 4 && two_digit_value(c, k) <= 23 && sixty_part(c, k + 2);
}

// A clock time's two digits of hours and two of minutes as the forces read them: "0800" oh eight
// hundred, "1730" seventeen thirty, "09:05" oh nine oh five.
void append_forces_time(std::string & out, const std::u32string & c, size_t hour, size_t minutes) {
    if (c[hour] == '0' && c[hour + 1] == '0') {
        out += "zero";
    } else {
        out += c[hour] == '0' ? "oh " : "";
        append_count(out, c, c[hour] == '0' ? hour + 1 : hour, hour + 2);
    }
    if (c[minutes] == '0' && c[minutes + 1] == '0') {
        out += " hundred";
    } else {
        out += c[minutes] == '0' ? " oh " : " ";
        append_count(out, c, minutes, minutes + 2);
    }
}

}  // namespace

Rewrite en_race_times(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    // ("G scale 1:22.5", "a ratio of 1:15.5", "G scale is 1:22.5", "a 1:10.5 ratio": a ratio.)
    static constexpr std::u32string_view RATIO_WORDS[] = {U"scale", U"ratio"};
    for (size_t i = 0; i < c.size(); ++i) {
        const size_t lead_end = ascii_digit_at(c, i) && starts_free_number(c, i) ? short_run_end(c, i, 2) : i;
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const size_t of_start = i - 1 - before.size();
        const bool named_before = listed(RATIO_WORDS, before) ||
                                  ((before == U"of" || before == U"is") && of_start > 1 && c[of_start - 1] == ' ' &&
                                   listed(RATIO_WORDS, word_ending_at(c, of_start - 1)));
        const size_t after =
            lead_end < c.size() && c[lead_end] == ':' ? decimals_past(c, short_run_end(c, lead_end + 1, 2)) : i;
        const bool named_after =
            after > i && c.compare(after, 1, U" ") == 0 && listed(RATIO_WORDS, word_starting_at(c, after + 1));
        const bool ratio = lead_end == i + 1 && c[i] == '1' && (named_before || named_after);
        if (lead_end == i || lead_end >= c.size() || c[lead_end] != ':' || !sixty_part(c, lead_end + 1) || ratio) {
            text::append_utf8(out, c[i]);
            continue;
        }
        // "1:23.45" or "2:03:45.6": minutes (or hours and minutes), then seconds with a fraction.
        const bool hours = lead_end + 3 < c.size() && c[lead_end + 3] == ':' && sixty_part(c, lead_end + 4);
        const size_t seconds = hours ? lead_end + 4 : lead_end + 1;
        const size_t fraction_end = seconds + 2 < c.size() && c[seconds + 2] == '.' ? short_run_end(c, seconds + 3, 3) : 0;
        // "a PB by 0:32", "in 0:45": seconds alone, after what a margin or a time taken follows.
        static constexpr std::u32string_view TAKEN[] = {U"by", U"in", U"within", U"under"};
        const bool seconds_alone =
            !hours && fraction_end == 0 && lead_end == i + 1 && c[i] == '0' && i > 1 && c[i - 1] == ' ' &&
            listed(TAKEN, word_ending_at(c, i - 1)) && ends_free_number(c, seconds + 2) &&
            !(c.compare(seconds + 2, 1, U" ") == 0 && (word_starting_at(c, seconds + 3).substr(0, 3) == U"min" ||
                                                       word_starting_at(c, seconds + 3).substr(0, 3) == U"sec"));
        if (seconds_alone) {
            append_count(out, c, seconds, seconds + 2);
            out += " s";
            i = seconds + 1;
            changed = true;
            continue;
        }
        if (fraction_end <= seconds + 3 || !ends_free_number(c, fraction_end)) {
            text::append_utf8(out, c[i]);
            continue;
        }
        append_count(out, c, i, lead_end);
        out += hours ? " h " : " min ";
        if (hours) {
            append_count(out, c, lead_end + 1, lead_end + 3);
            out += " min ";
        }
        append_count(out, c, seconds, seconds + 2);
        for (size_t k = seconds + 2; k < fraction_end; ++k) {
            out.push_back(static_cast<char>(c[k]));
        }
        out += " s";
        i = fraction_end - 1;
        changed = true;
    }
    return rewritten(changed, std::move(out));
}

namespace {

// Whether a word names a book of scripture that verses are cited from (the Bible's, a sura).
bool bible_book(std::u32string_view word) {
    static constexpr std::u32string_view BOOKS[] = {
        U"Genesis",   U"Exodus",    U"Leviticus",   U"Deuteronomy",  U"Joshua",        U"Judges",   U"Ruth",
        U"Samuel",    U"Kings",     U"Chronicles",  U"Ezra",         U"Nehemiah",      U"Esther",   U"Job",
        U"Psalm",     U"Psalms",    U"Proverbs",    U"Ecclesiastes", U"Isaiah",        U"Jeremiah", U"Lamentations",
        U"Ezekiel",   U"Daniel",    U"Hosea",       U"Joel",         U"Amos",          U"Jonah",    U"Micah",
        U"Matthew",   U"Mark",      U"Luke",        U"John",         U"Acts",          U"Romans",   U"Corinthians",
        U"Galatians", U"Ephesians", U"Philippians", U"Colossians",   U"Thessalonians", U"Timothy",  U"Titus",
        U"Hebrews",   U"James",     U"Peter",       U"Jude",         U"Revelation",    U"Numbers",  U"Sura",
        U"Surah",     U"Quran",     U"Koran"};
    return listed(BOOKS, word);
}

// The book a short name stands for before a verse ("Matt. 5:3", "Gen 1:1"), or "".
std::string_view bible_book_named(std::u32string_view short_name) {
    static constexpr std::pair<std::u32string_view, std::string_view> NAMES[] = {
        {U"Gen", "Genesis"},      {U"Exod", "Exodus"},      {U"Lev", "Leviticus"},
        {U"Num", "Numbers"},      {U"Deut", "Deuteronomy"}, {U"Josh", "Joshua"},
        {U"Sam", "Samuel"},       {U"Kgs", "Kings"},        {U"Chr", "Chronicles"},
        {U"Ps", "Psalm"},         {U"Prov", "Proverbs"},    {U"Eccl", "Ecclesiastes"},
        {U"Isa", "Isaiah"},       {U"Jer", "Jeremiah"},     {U"Ezek", "Ezekiel"},
        {U"Matt", "Matthew"},     {U"Mt", "Matthew"},       {U"Mk", "Mark"},
        {U"Lk", "Luke"},          {U"Jn", "John"},          {U"Rom", "Romans"},
        {U"Cor", "Corinthians"},  {U"Gal", "Galatians"},    {U"Eph", "Ephesians"},
        {U"Phil", "Philippians"}, {U"Col", "Colossians"},   {U"Thess", "Thessalonians"},
        {U"Tim", "Timothy"},      {U"Heb", "Hebrews"},      {U"Jas", "James"},
        {U"Pet", "Peter"},        {U"Rev", "Revelation"}};
    return words_for(NAMES, short_name);
}

// The ordinal a book's number is read as, "1 Cor 13:4" First Corinthians, or "": a
// number 1 to 3 (3 only for John) before a book of several parts, its name or short name, and a
// chapter.
std::string_view book_part_at(const std::u32string & c, size_t i) {
    static constexpr std::u32string_view PARTED[] = {U"Samuel",        U"Kings",   U"Chronicles", U"Corinthians",
                                                     U"Thessalonians", U"Timothy", U"Peter",      U"John"};
    static constexpr std::string_view ORDINALS[] = {"First", "Second", "Third"};
    if (!(c[i] >= '1' && c[i] <= '3') || i + 2 >= c.size() || c[i + 1] != ' ' || !starts_word(c, i)) {
        return {};
    }
    const std::u32string_view name = word_starting_at(c, i + 2);
    const std::string_view named = bible_book_named(name);
    const std::u32string book = named.empty() ? std::u32string(name) : text::decode_utf8(named);
    const bool parted = listed(PARTED, book) && (c[i] < '3' || book == U"John");  // only John has three
    size_t after = i + 2 + name.size();
    if (after < c.size() && c[after] == '.' && !named.empty()) {
        ++after;
    }
    const bool chapter = after + 1 < c.size() && c[after] == ' ' && ascii_digit_at(c, after + 1);
    return parted && chapter ? ORDINALS[c[i] - '1'] : std::string_view();
}

}  // namespace

namespace {

// Whether lead..end is a video's chroma subsampling, "4:2:2 10-bit", "chroma 4:2:0": four two two.
bool chroma_subsampling_at(const std::u32string & c, size_t lead, size_t end) {
    if (end != lead + 5 || c[lead] != '4' || !text::among(U"0124", c[lead + 2]) || !text::among(U"0124", c[lead + 4])) {
        return false;
    }
    static constexpr std::u32string_view WORDS[] = {U"chroma", U"Chroma", U"subsampling", U"sampling"};
    const bool after_word = lead > 1 && c[lead - 1] == ' ' && listed(WORDS, word_ending_at(c, lead - 1));
    const size_t next = end + 1 < c.size() && c[end] == ' ' ? end + 1 : end;
    const size_t bits_end = next > end ? short_run_end(c, next, 2) : next;
    return after_word || listed(WORDS, word_starting_at(c, next)) ||
           (bits_end > next && c.compare(bits_end, 4, U"-bit") == 0);
}

}  // namespace

Rewrite en_colon_pairs(std::string_view text) {
    const bool numbered_book = text.find("1 ") != std::string_view::npos || text.find("2 ") != std::string_view::npos ||
                               text.find("3 ") != std::string_view::npos;  // "1 Samuel 17"
    if (text.find(':') == std::string_view::npos && !numbered_book) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < c.size(); ++i) {
        if (const std::string_view part = book_part_at(c, i); !part.empty()) {
            out += part;
            changed = true;
            continue;
        }
        text::append_utf8(out, c[i]);
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            continue;
        }
        // The lead's other digits are copied here, so that no number starts inside it.
        const size_t lead = i;
        const size_t lead_end = short_run_end(c, lead, 3);
        for (; i + 1 < lead_end; ++i) {
            text::append_utf8(out, c[i + 1]);
        }
        // (Not a part of a longer number: "EN 1992-1-1:2004" is a standard and its year.)
        const bool part = lead > 1 && c[lead - 1] == '-' && ascii_digit_at(c, lead - 2);
        // "2.5:1", "2.39:1": a ratio whose lead has decimals.
        const size_t decimal_end = c.compare(lead_end, 1, U".") == 0 ? short_run_end(c, lead_end + 1, 3) : lead_end;
        const size_t ratio_end = decimal_end > lead_end + 1 && c.compare(decimal_end, 1, U":") == 0
                                     ? short_run_end(c, decimal_end + 1, 3)
                                     : decimal_end;
        if (lead_end > lead && !part && ratio_end > decimal_end + 1 && ratio_end - decimal_end != 3 &&
            ends_free_number(c, decimals_past(c, ratio_end))) {
            out += text::encode_utf8(std::u32string_view(c.data() + lead_end, decimal_end - lead_end)) + " to ";
            i = decimal_end;
            changed = true;
            continue;
        }
        if (lead_end == lead || lead_end >= c.size() || c[lead_end] != ':' || part) {
            continue;
        }
        const size_t second_end = short_run_end(c, lead_end + 1, 6);
        const size_t second_len = second_end - (lead_end + 1);
        // A verse, "John 3:16", "Rev. 21:4", "Gen 1:1": its chapter and verse.
        const bool book = lead > 1 && c[lead - 1] == ' ' && bible_book(word_ending_at(c, lead - 1));
        const bool point = lead > 2 && c[lead - 1] == ' ' && c[lead - 2] == '.';
        const std::u32string_view short_name =
            lead > 1 && c[lead - 1] == ' ' ? word_ending_at(c, point ? lead - 2 : lead - 1) : std::u32string_view();
        const std::string_view named = short_name.empty() ? std::string_view() : bible_book_named(short_name);
        const size_t value_end = decimals_past(c, second_end);  // "a 1:10.5 ratio"
        const std::u32string_view after = value_end + 1 < c.size() && c[value_end] == ' '
                                              ? word_starting_at(c, value_end + 1)
                                              : std::u32string_view();
        const bool clock = after == U"am" || after == U"pm" || after == U"a" || after == U"p";  // "a.m."
        if ((book || !named.empty()) && !clock && second_len > 0 && second_len <= 3) {
            if (!named.empty()) {
                const size_t marks = point ? 2 : 1;
                out.replace(out.size() - (lead_end - lead) - marks - short_name.size(), short_name.size() + marks - 1,
                            named);
            }
            out.push_back(' ');
            i = lead_end;
            changed = true;
            // "Gen 1:1-2:3": to a verse of another chapter.
            const size_t chapter = second_end + 1;
            const size_t chapter_end = short_run_end(c, chapter, 3);
            const size_t verse_end = short_run_end(c, chapter_end + 1, 3);
            if (second_len > 0 && c.compare(second_end, 1, U"-") == 0 && chapter_end > chapter &&
                c.compare(chapter_end, 1, U":") == 0 && verse_end > chapter_end + 1 && ends_free_number(c, verse_end)) {
                out += text::encode_utf8(std::u32string_view(c.data() + lead_end + 1, second_len)) + " to " +
                       text::encode_utf8(std::u32string_view(c.data() + chapter, chapter_end - chapter)) + " " +
                       text::encode_utf8(std::u32string_view(c.data() + chapter_end + 1, verse_end - chapter_end - 1));
                i = verse_end - 1;
            }
            // "Luke 2:1ff.": and the verses after it.
            const size_t marks = c.compare(second_end, 1, U" ") == 0 ? second_end + 1 : second_end;
            if (second_len > 0 && i == lead_end && c.compare(marks, 3, U"ff.") == 0) {
                out += text::encode_utf8(std::u32string_view(c.data() + lead_end + 1, second_len)) + " and following";
                i = marks + (marks + 3 == c.size() ? 1 : 2);  // the text's last point stays
            }
            continue;
        }
        // "won in 27:34", "10K 50:42", "Time: 59:59": minutes and seconds after what a time taken
        // follows, where the lead is no clock's hour (not a share's "50:50" nor a score's "29:27").
        static constexpr std::u32string_view TIMED[] = {U"in", U"time", U"Time", U"clocked", U"ran", U"timed"};
        const std::u32string_view timed_word =
            lead > 1 && c[lead - 1] == ' ' ? word_ending_at(c, c[lead - 2] == ':' ? lead - 2 : lead - 1) : U"";
        const bool distance = timed_word.size() >= 2 && timed_word.back() == 'K' &&
                              std::all_of(timed_word.begin(), timed_word.end() - 1, is_ascii_digit);
        const bool no_hour = lead_end == lead + 2 && two_digit_value(c, lead) >= 25 && two_digit_value(c, lead) < 60 &&
                             (listed(TIMED, timed_word) || distance);
        if (no_hour && second_len == 2 && sixty_part(c, lead_end + 1) && !clock && ends_free_number(c, second_end) &&
            c.compare(second_end, 1, U":") != 0) {
            out += " min ";
            append_count(out, c, lead_end + 1, second_end);
            out += " s";
            i = second_end - 1;
            changed = true;
            continue;
        }
        // A ratio, score or scale ("16:9", "3:1", "1:100", "1:25,000"): a clock writes two digits of
        // minutes.
        size_t grouped_end = second_len > 0 && second_len <= 3 ? second_end : lead_end;
        while (grouped_end + 3 < c.size() && c[grouped_end] == ',' &&
               short_run_end(c, grouped_end + 1, 3) == grouped_end + 4) {
            grouped_end += 4;
        }
        const bool grouped = grouped_end > second_end && ends_free_number(c, grouped_end);
        // "2:3:5": a ratio of three parts or more, none of them a clock's two digits after the first.
        size_t chain_end = second_end;
        bool chained = second_len == 1 || second_len == 3;
        while (chained && chain_end + 1 < c.size() && c[chain_end] == ':' && ascii_digit_at(c, chain_end + 1)) {
            const size_t part_end = short_run_end(c, chain_end + 1, 3);
            chained = part_end > chain_end + 1 && part_end - chain_end - 1 != 2;
            chain_end = part_end;
        }
        if (chained && chain_end > second_end && ends_free_number(c, chain_end)) {
            const std::string joint = chroma_subsampling_at(c, lead, chain_end) ? " " : " to ";
            for (size_t k = lead_end; k < chain_end; ++k) {
                out += c[k] == ':' ? joint : std::string(1, static_cast<char>(c[k]));
            }
            i = chain_end - 1;
            changed = true;
            continue;
        }
        // "a 1:10 dilution", "1:50 scale": a ratio before what it measures.
        static constexpr std::u32string_view RATIO_NOUNS[] = {U"dilution", U"ratio",   U"scale",
                                                              U"mix",      U"mixture", U"leverage"};
        // "dilute 1:10", "mixed 1:4": after a verb of mixing.
        static constexpr std::u32string_view MIXING[] = {U"dilute", U"Dilute", U"diluted", U"mix",
                                                         U"Mix",    U"mixed",  U"brew",    U"Brew"};
        // "a fall of 1:80", "slope 1:12", "a ratio of 1:20", "the scale is 1:87": after the ratio's word.
        static constexpr std::u32string_view RATIO_WORDS[] = {U"ratio", U"slope", U"gradient",
                                                              U"fall",  U"scale", U"leverage"};
        const std::u32string_view before =
            lead > 1 && c[lead - 1] == ' ' ? word_ending_at(c, lead - 1) : std::u32string_view();
        const size_t of_start = lead - 1 - before.size();
        const std::u32string_view named_ratio =
            (before == U"of" || before == U"is") && of_start > 1 && c[of_start - 1] == ' '
                ? word_ending_at(c, of_start - 1)
                : before;
        const bool ratio_noun = listed(RATIO_NOUNS, after) || listed(MIXING, before) ||
                                listed_in_either_case(RATIO_WORDS, std::u32string(named_ratio));
        // ("a 75:25 split": shares of a hundred, said one after the other; a race's "12:30 split" is a time.)
        const bool shares = after == U"split" && lead_end == lead + 2 && second_len == 2 &&
                            two_digit_value(c, lead) + two_digit_value(c, lead_end + 1) == 100;
        // "1:87", a scale: no clock has these minutes.
        const bool no_minutes =
            second_len == 2 && lead_end == lead + 1 && c[lead] == '1' && two_digit_value(c, lead_end + 1) >= 60;
        const size_t second_value_end =
            second_len == 2 && !no_minutes && !ratio_noun ? second_end : decimals_past(c, second_end);
        if (!grouped && !shares &&
            (second_len == 0 || (second_len == 2 && !ratio_noun && !no_minutes) ||
             !ends_free_number(c, second_value_end))) {
            continue;
        }
        out += shares ? " " : " to ";
        i = lead_end;
        changed = true;
    }
    return rewritten(changed, std::move(out));
}

namespace {

constexpr std::string_view EN_MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};

// The names of the weekdays, in full and cut short ("Tues", "Thurs").
constexpr std::u32string_view EN_WEEKDAY_WORDS[] = {
    U"mon", U"tue",    U"tues",    U"wed",       U"thu",      U"thurs",  U"fri",      U"sat",
    U"sun", U"monday", U"tuesday", U"wednesday", U"thursday", U"friday", U"saturday", U"sunday"};

// Whether the word that ends at k (before a blank) puts a date after it: "on 12/25", "Sat 14/6".
bool date_preposition_before(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view WORDS[] = {U"on",   U"by",     U"until",  U"till",    U"since",
                                                    U"from", U"before", U"after",  U"through", U"thru",
                                                    U"ends", U"due",    U"expires"};
    const std::u32string word(word_ending_at(c, k));
    return listed_in_either_case(WORDS, word) || listed_in_either_case(EN_WEEKDAY_WORDS, word);
}

// Whether a weekday's name with its point or comma ends at k ("Fri., 4/5", "Wednesday, 5/12").
bool weekday_with_mark_before(const std::u32string & c, size_t k) {
    size_t end = k;
    end -= end > 0 && c[end - 1] == ',' ? 1 : 0;
    end -= end > 0 && c[end - 1] == '.' ? 1 : 0;
    return end < k && listed_in_either_case(EN_WEEKDAY_WORDS, std::u32string(word_ending_at(c, end)));
}

// Whether a clock time follows k after " @ ", " at " or a comma: "@ 10:00", "at 5pm", ", 3 p.m.".
bool clock_follows(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view HALVES[] = {U"am", U"pm", U"AM", U"PM", U"a.m.", U"p.m."};
    size_t hour = k;
    for (const std::u32string_view joint : {U" @ ", U" at ", U", ", U" , "}) {
        if (c.compare(k, joint.size(), joint) == 0) {
            hour = k + joint.size();
        }
    }
    const size_t hour_end = hour > k ? short_run_end(c, hour, 2) : hour;
    if (hour_end == hour) {
        return false;
    }
    const size_t half = hour_end < c.size() && c[hour_end] == ' ' ? hour_end + 1 : hour_end;
    return (c.compare(hour_end, 1, U":") == 0 && short_run_end(c, hour_end + 1, 2) == hour_end + 3) ||
           std::any_of(std::begin(HALVES), std::end(HALVES), [&](std::u32string_view h) {
               return c.compare(half, h.size(), h) == 0 && !word_at(c, half + h.size());
           });
}

}  // namespace

namespace {

// A date written "12/03/2024" at k: its two first numbers and its end, or an end of 0.
struct NumericDate {
    unsigned first = 0, second = 0;
    size_t end = 0;
};

NumericDate numeric_date_at(const std::u32string & c, size_t k) {
    NumericDate date;
    const size_t first_end = ascii_digit_at(c, k) && starts_free_number(c, k) ? short_run_end(c, k, 2) : k;
    const size_t second_end =
        first_end > k && c.compare(first_end, 1, U"/") == 0 ? short_run_end(c, first_end + 1, 2) : 0;
    const size_t year_end =
        second_end > first_end + 1 && c.compare(second_end, 1, U"/") == 0 ? short_run_end(c, second_end + 1, 4) : 0;
    if (year_end != second_end + 5 || !ends_free_number(c, year_end) || c.compare(year_end, 1, U"/") == 0) {
        return date;
    }
    const auto value = [&](size_t from, size_t to) {
        return to - from == 2 ? two_digit_value(c, from) : digit_value(c[from]);
    };
    date.first = value(k, first_end);
    date.second = value(first_end + 1, second_end);
    date.end = year_end;
    return date;
}

// Whether a device's setting's unit stands at k, after one blank or none: "2.4/5 GHz", "12/24 V".
bool setting_unit_at(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view SETTINGS[] = {U"GHz", U"MHz", U"kHz", U"Hz", U"V", U"W", U"kW", U"mAh"};
    const size_t from = one_blank_past(c, k);
    return std::any_of(std::begin(SETTINGS), std::end(SETTINGS), [&](std::u32string_view unit) {
        return c.compare(from, unit.size(), unit) == 0 && !word_at(c, from + unit.size());
    });
}

// English weekdays written short and in full.
constexpr std::pair<std::u32string_view, std::string_view> EN_DAYS[] = {
    {U"Mon", "Monday"},     {U"Tue", "Tuesday"}, {U"Tues", "Tuesday"}, {U"Wed", "Wednesday"}, {U"Thu", "Thursday"},
    {U"Thurs", "Thursday"}, {U"Fri", "Friday"},  {U"Sat", "Saturday"}, {U"Sun", "Sunday"}};

// Whether an expiry word ends before the number at i ("exp 06/25", "Expires: 06/25").
bool expiry_before(const std::u32string & c, size_t i) {
    static constexpr std::u32string_view WORDS[] = {U"exp", U"expires", U"expiry", U"expiration"};
    const auto lowered = [&](size_t k) {
        std::u32string word(word_ending_at(c, k));
        std::transform(word.begin(), word.end(), word.begin(),
                       [](char32_t x) { return is_ascii_capital(x) ? x + 32 : x; });
        return word;
    };
    size_t k = i > 0 && c[i - 1] == ' ' ? i - 1 : i;
    k = k > 0 && text::among(U":.", c[k - 1]) ? k - 1 : k;
    const std::u32string word = lowered(k);
    // "Expiry date: 03/26", "Valid thru 12/28" ("open thru 12/28" is a day).
    const std::u32string before =
        k > word.size() + 1 && c[k - word.size() - 1] == ' ' ? lowered(k - word.size() - 1) : U"";
    return listed(WORDS, word) || (word == U"date" && listed(WORDS, before)) ||
           (word == U"thru" && (before == U"valid" || before == U"good"));
}

}  // namespace

Rewrite en_month_day(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    size_t last_date_end = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        // ("exp 06/25" is a month and a year.)
        const bool free =
            ascii_digit_at(c, i) && (i == 0 || c[i - 1] == ' ' || c[i - 1] == '(') && !expiry_before(c, i);
        const size_t first_end = free ? short_run_end(c, i, 2) : i;
        // "quoting 15/03", "see 05/12": a zero before the day or the month makes a date after any word.
        const bool zero_led =
            first_end > i && c.compare(first_end, 1, U"/") == 0 &&
            (c[i] == '0' || (c.compare(first_end + 1, 1, U"0") == 0 && ascii_digit_at(c, first_end + 2)));
        const bool after_word = free && i > 1 && c[i - 1] == ' ' &&
                                (date_preposition_before(c, i - 1) || weekday_with_mark_before(c, i - 1));
        // "w/c 08/03": the week commencing on a day, as the British write it, its day first.
        const bool week_commencing =
            free && i >= 4 && c.compare(i - 4, 4, U"w/c ") == 0 && (i == 4 || c[i - 5] == ' ' || c[i - 5] == '(');
        // "pick-up 4/12 @ 10:00", "Meet 4/12, 3pm": a clock time after it makes a date.
        // ("ate 1/2 at 5pm": a half, a third, a quarter or an eighth stays a fraction unless "@"
        // comes before the time.)
        const size_t slashed_end =
            first_end > i && c.compare(first_end, 1, U"/") == 0 ? short_run_end(c, first_end + 1, 2) : first_end;
        const std::u32string_view denominator(c.data() + first_end + 1,
                                              slashed_end > first_end ? slashed_end - first_end - 1 : 0);
        const bool fraction_like =
            (denominator == U"2" || denominator == U"3" || denominator == U"4" || denominator == U"8") &&
            c[i] < denominator[0] && first_end == i + 1;
        const bool time_after = slashed_end > first_end + 1 && clock_follows(c, slashed_end) &&
                                (!fraction_like || c.compare(slashed_end, 3, U" @ ") == 0);
        // "Closed 24/12", "on 24/12 and 25/12": after "closed" or in a list of dates, a day above
        // twelve and a month ("closed 10/12 hours", "7/10 of people" stay).
        const unsigned lead = first_end == i + 2 ? two_digit_value(c, i) : 0;
        const unsigned month_number =
            denominator.size() == 2 ? two_digit_value(c, first_end + 1)
            : denominator.size() == 1 ? digit_value(denominator[0])
                                      : 0;
        const bool day_then_month = lead > 12 && lead <= 31 && month_number >= 1 && month_number <= 12;
        const bool closed = free && day_then_month && i > 1 && c[i - 1] == ' ' &&
                            (word_ending_at(c, i - 1) == U"closed" || word_ending_at(c, i - 1) == U"Closed");
        // "runs 26/12–2/1", "on 12/25-12/31": two dates at a dash, read in one order; a day above twelve
        // first makes them dates after any word.
        const size_t after_pair =
            slashed_end > first_end + 1 && slashed_end + 1 < c.size() && text::among(U"-\u2013", c[slashed_end])
                ? short_run_end(c, slashed_end + 1, 2)
                : slashed_end;
        const size_t range_end = after_pair > slashed_end + 1 && c.compare(after_pair, 1, U"/") == 0
                                     ? short_run_end(c, after_pair + 1, 2)
                                     : after_pair;
        const auto small = [&](size_t from, size_t to) {
            return to == from + 2 ? two_digit_value(c, from) : digit_value(c[from]);
        };
        // ("15/09-30/11/2026": the year after the second date.)
        const size_t year_end = range_end > after_pair + 1 && c.compare(range_end, 1, U"/") == 0
                                    ? short_run_end(c, range_end + 1, 4)
                                    : range_end;
        const bool year = (year_end == range_end + 3 || year_end == range_end + 5) && ends_free_number(c, year_end) &&
                          c.compare(year_end, 1, U"/") != 0;
        const bool second_pair = range_end > after_pair + 1 && ends_free_number(c, range_end) &&
                                 (c.compare(range_end, 1, U"/") != 0 || year);
        const unsigned second_first = second_pair ? small(slashed_end + 1, after_pair) : 0;
        const unsigned second_last = second_pair ? small(after_pair + 1, range_end) : 0;
        // ("01/09–30/11", "09/15-11/30": the second date's day above twelve orders both.)
        const unsigned first_value = first_end > i ? small(i, first_end) : 0;
        const bool fits = first_value >= 1 && month_number >= 1 && first_value <= 31 && month_number <= 31;
        const bool second_day_first = free && fits && month_number <= 12 && second_first > 12 && second_first <= 31 &&
                                      second_last >= 1 && second_last <= 12;
        const bool second_month_first = free && fits && first_value <= 12 && second_last > 12 && second_last <= 31 &&
                                        second_first >= 1 && second_first <= 12;
        const bool ranged = (free && day_then_month && second_first >= 1 && second_first <= 31 && second_last >= 1 &&
                             second_last <= 12) ||
                            second_day_first || second_month_first;
        const bool listed_date = free && day_then_month && last_date_end > 0 &&
                                 (c.compare(last_date_end, i - last_date_end, U", ") == 0 ||
                                  c.compare(last_date_end, i - last_date_end, U" , ") == 0 ||
                                  c.compare(last_date_end, i - last_date_end, U" and ") == 0 ||
                                  c.compare(last_date_end, i - last_date_end, U" or ") == 0);
        // ("runs on 12/24 V": two settings.)
        const size_t month_end =
            (after_word || zero_led || time_after || closed || listed_date || ranged || week_commencing) &&
                    !setting_unit_at(c, slashed_end)
                ? first_end
                : i;
        const size_t day_end = month_end > i && month_end < c.size() && c[month_end] == '/'
                                   ? short_run_end(c, month_end + 1, 2)
                                   : 0;
        const unsigned first = month_end > i ? std::stoul(text::encode_utf8(c.substr(i, month_end - i))) : 0;
        const unsigned second = day_end > month_end + 1
                                    ? std::stoul(text::encode_utf8(c.substr(month_end + 1, day_end - month_end - 1)))
                                    : 0;
        // "on 12/25" is a month and a day, "ends 31/12" a day above twelve and a month; a
        // year after a slash stays the date tagger's, and "9/11" its two numbers.
        const bool day_first = (first > 12 && first <= 31 && second >= 1 && second <= 12) || second_day_first ||
                               (week_commencing && second <= 12);
        const unsigned month = day_first ? second : first, day = day_first ? first : second;
        if (month < 1 || month > 12 || day < 1 || day > 31 || !ends_free_number(c, day_end) ||
            (day_end < c.size() && c[day_end] == '/') ||
            slash_pair(c, i, month_end - i, month_end + 1, day_end - month_end - 1)) {
            text::append_utf8(out, c[i]);
            continue;
        }
        // "Fri 3/5": the day's name in full before the month's.
        // ("Sun., 3/9": its point goes with it.)
        const size_t comma = i > 2 && c[i - 2] == ',' ? 1 : 0;
        const size_t point = i > 2 + comma && c[i - 2 - comma] == '.' ? 1 : 0;
        const std::u32string_view before = i > 0 ? word_ending_at(c, i - 1 - comma - point) : U"";
        if (const std::string_view day_name = words_for(EN_DAYS, before); !day_name.empty()) {
            out.replace(out.size() - before.size() - point - comma - 1, before.size() + point, day_name);
        }
        const auto append_date = [&](size_t first_from, size_t first_to, size_t last_from, size_t last_to) {
            if (day_first) {
                append_count(out, c, first_from, first_to);
                out.append(" ").append(EN_MONTHS[small(last_from, last_to) - 1]);
            } else {
                out.append(EN_MONTHS[small(first_from, first_to) - 1]).push_back(' ');
                append_count(out, c, last_from, last_to);
            }
        };
        append_date(i, month_end, month_end + 1, day_end);
        const unsigned second_day = day_first ? second_first : second_last;
        const unsigned second_month = day_first ? second_last : second_first;
        const bool spans = second_pair && day_end == slashed_end && second_day >= 1 && second_day <= 31 &&
                           second_month >= 1 && second_month <= 12;
        if (spans) {
            out += " to ";
            append_date(slashed_end + 1, after_pair, after_pair + 1, range_end);
        }
        const size_t spans_end = spans && year ? year_end : range_end;
        if (spans && year) {
            out += year_end == range_end + 3 ? " 20" : " ";
            out += text::encode_utf8(std::u32string_view(c.data() + range_end + 1, year_end - range_end - 1));
        }
        i = (spans ? spans_end : day_end) - 1;
        last_date_end = spans ? spans_end : day_end;
        changed = true;
    }
    return rewritten(changed, std::move(out));
}

namespace {

// The end of a code of capitals at k, with three digits or more glued to up to three of them or
// with groups of digits or capitals after dashes or slashes, no letter or digit after it
// ("INV-2026-0042", "ABC/2024/0012", "A12345", "A-10492" after "#"), or 0.
size_t code_after_number_sign(const std::u32string & c, size_t k) {
    size_t e = k;
    while (e < c.size() && is_ascii_capital(c[e])) {
        ++e;
    }
    // ("#COVID19" and "#G7" are tags.)
    const size_t glued_end = e > k && e - k <= 3 ? short_run_end(c, e, 12) : e;
    bool digits = glued_end >= e + 3;
    e = digits ? glued_end : e;
    // ("#A7K-2291": capitals and digits mixed in a first group before a dash.)
    if (!digits) {
        size_t mixed_end = k;
        bool mixed_digits = false;
        for (; mixed_end < c.size() && (is_ascii_capital(c[mixed_end]) || is_ascii_digit(c[mixed_end])); ++mixed_end) {
            mixed_digits = mixed_digits || is_ascii_digit(c[mixed_end]);
        }
        if (mixed_digits && mixed_end > k + 1 && mixed_end <= k + 8 && is_ascii_capital(c[k]) &&
            c.compare(mixed_end, 1, U"-") == 0 && word_at(c, mixed_end + 1)) {
            e = mixed_end;
            digits = true;
        }
    }
    // ("A-10492": one capital before a group of three digits or more.)
    const bool lone_capital = e == k + 1 && c.compare(e, 1, U"-") == 0 && short_run_end(c, e + 1, 12) >= e + 4;
    while ((e - k >= 2 || lone_capital) && e + 1 < c.size() && text::among(U"-/", c[e]) &&
           (is_ascii_capital(c[e + 1]) || is_ascii_digit(c[e + 1]))) {
        const bool group_digits = is_ascii_digit(c[e + 1]);
        digits = digits || group_digits;
        ++e;
        while (e < c.size() && (group_digits ? is_ascii_digit(c[e]) : is_ascii_capital(c[e]))) {
            ++e;
        }
    }
    return digits && !word_at(c, e) ? e : 0;
}

constexpr std::string_view DIGIT_WORDS[] = {"zero", "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};

// The code c[k, end) with its letters spelled, a year (1900 to 2099) whole and other digits
// one by one, its groups apart: I N V 2026 0 0 4 2, H T L 8 8 4 2 K X.
void spell_code(const std::u32string & c, size_t k, size_t end, std::string & out) {
    const size_t start = k;
    for (size_t g = k; k < end; k = g + 1) {
        g = std::find_if(c.begin() + k, c.begin() + end, [](char32_t x) { return text::among(U"-/ ,", x); }) -
            c.begin();
        if (g - k == 4 && short_run_end(c, k, 4) == g && (c.compare(k, 2, U"19") == 0 || c.compare(k, 2, U"20") == 0)) {
            out += " " + text::encode_utf8(std::u32string_view(c.data() + k, 4));
            continue;
        }
        // (A digit before a capital as its word: "2 L" would read as litres. The code's first
        // stays a digit, which lets "no." before it read as "number".)
        for (size_t x = k; x < g; ++x) {
            out.push_back(' ');
            if (is_ascii_digit(c[x]) && x > start && x + 1 < g && is_ascii_capital(c[x + 1])) {
                out += DIGIT_WORDS[c[x] - '0'];
            } else {
                text::append_utf8(out, c[x]);
            }
        }
    }
}

// A code's characters from k to end, each after a blank, as spell_code writes them where a capital
// stands in it, else its digits one by one with each dash said.
void spell_dashed_code(const std::u32string & c, size_t k, size_t end, bool capitals, std::string & out) {
    if (capitals) {
        spell_code(c, k, end, out);
        return;
    }
    for (; k < end; ++k) {
        out += c[k] == '-' ? " dash" : " " + std::string(1, static_cast<char>(c[k]));
    }
}

}  // namespace

Rewrite en_number_sign(std::string_view text) {
    if (text.find('#') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < c.size(); ++i) {
        const bool free = i == 0 || !word_at(c, i - 1);
        // ("Order #A7K2P": capitals and digits mixed after the word that names the code, no tag.)
        static constexpr std::u32string_view NAMING[] = {U"order",        U"booking",     U"ticket", U"ref",
                                                         U"confirmation", U"reservation", U"invoice"};
        size_t mixed_end = i + 1;
        bool capital = false, digit = false;
        for (; c[i] == '#' && mixed_end < c.size() && (is_ascii_capital(c[mixed_end]) || is_ascii_digit(c[mixed_end]));
             ++mixed_end) {
            (is_ascii_digit(c[mixed_end]) ? digit : capital) = true;
        }
        const bool named_mix = capital && digit && mixed_end >= i + 5 && !word_at(c, mixed_end) && i > 1 &&
                               c[i - 1] == ' ' &&
                               listed_in_either_case(NAMING, std::u32string(word_ending_at(c, i - 1)));
        // "Scott #C3a", "lot #B7": a catalogue's short number after the catalogue's word.
        static constexpr std::u32string_view CATALOGUED[] = {U"lot",   U"item",    U"scott",
                                                             U"stamp", U"catalog", U"catalogue"};
        size_t capitals_end = i + 1;
        while (c[i] == '#' && capitals_end < c.size() && capitals_end < i + 3 && is_ascii_capital(c[capitals_end])) {
            ++capitals_end;
        }
        const size_t digits_end = capitals_end > i + 1 ? short_run_end(c, capitals_end, 4) : capitals_end;
        const size_t catalogue_end =
            digits_end < c.size() && text::is_lowercase(c[digits_end]) ? digits_end + 1 : digits_end;
        if (digits_end > capitals_end && !word_at(c, catalogue_end) && i > 1 && c[i - 1] == ' ' &&
            listed_in_either_case(CATALOGUED, std::u32string(word_ending_at(c, i - 1)))) {
            out += "number " + text::encode_utf8(std::u32string_view(c.data() + i + 1, catalogue_end - i - 1));
            i = catalogue_end - 1;
            changed = true;
            continue;
        }
        if (c[i] == '#' && free) {
            if (const size_t end = named_mix ? mixed_end : code_after_number_sign(c, i + 1); end != 0) {
                out += "number";
                spell_code(c, i + 1, end, out);
                i = end - 1;
                changed = true;
                continue;
            }
        }
        // "Meter #: 40-1123-889", "Case #2024-CV-1234": groups of digits, or of capitals after the
        // first, joined by two dashes or more are a code, its digits said one by one ("#1-3" is a
        // range).
        const size_t code = c.compare(i, 3, U"#: ") == 0 ? i + 3 : i + 1;
        size_t code_end = code, dashes = 0;
        bool capitals = false;
        while (ascii_digit_at(c, code_end) || (dashes > 0 && code_end < c.size() && is_ascii_capital(c[code_end]))) {
            const size_t group = code_end;
            while (code_end < c.size() && code_end < group + 8 &&
                   (is_ascii_digit(c[code_end]) || (dashes > 0 && is_ascii_capital(c[code_end])))) {
                capitals = capitals || is_ascii_capital(c[code_end]);
                ++code_end;
            }
            if (c.compare(code_end, 1, U"-") != 0 || !(ascii_digit_at(c, code_end + 1) || word_at(c, code_end + 1))) {
                break;
            }
            ++dashes;
            ++code_end;
        }
        // ("#4471-002": one dash before a group led by a zero is no range either.)
        size_t last_group = code_end;
        while (dashes == 1 && last_group > code && c[last_group - 1] != '-') {
            --last_group;
        }
        const bool zero_led =
            dashes == 1 && last_group > code && last_group < code_end && c[last_group] == '0' && !capitals;
        if (c[i] == '#' && (dashes >= 2 || zero_led) && !word_at(c, code_end) && free) {
            out += code == i + 3 ? "number:" : "number";
            spell_dashed_code(c, code, code_end, capitals, out);
            i = code_end - 1;
            changed = true;
            continue;
        }
        if (c[i] == '#' && ascii_digit_at(c, i + 1) && free) {
            out += "number ";
            changed = true;
        } else {
            text::append_utf8(out, c[i]);
        }
    }
    return rewritten(changed, std::move(out));
}

namespace {

// Whether the words before the blank at k ask for a number to dial or key in: "Call 911",
// "PIN: 4321", "my PIN is 4321", "code 212".
bool dialed_number_words_before(const std::u32string & c, size_t k, int chained = 0) {
    static constexpr std::u32string_view WORDS[] = {
        U"call",     U"Call", U"dial",      U"Dial",      U"ring",   U"Ring",      U"PIN",     U"code", U"Code",
        U"passcode", U"OTP",  U"extension", U"Extension", U"phone",  U"Phone",     U"tel",     U"Tel",  U"text",
        U"Text",     U"fax",  U"Fax",       U"squawk",    U"Squawk", U"squawking", U"squawks", U"QNH",  U"QFE"};
    const size_t end = k > 0 && c[k - 1] == ':' ? k - 1 : k;
    const std::u32string_view word = word_ending_at(c, end);
    // "Call between 555-1234 and 555-9999", "call 555-1234 or 555-9999".
    if (word == U"between" && end > 8 && c[end - 8] == ' ') {
        return listed(WORDS, word_ending_at(c, end - 8));
    }
    const size_t blank = end > word.size() + 12 ? end - word.size() - 1 : 0;
    // (The comma before it may be set apart from the number.)
    const size_t comma = blank > 0 && c[blank - 1] == ',' ? (c[blank - 2] == ' ' ? 2 : 1) : 0;
    const size_t number = blank - comma - 8;
    if ((word == U"and" || word == U"or") && chained < 4 && blank > 0 && c[blank] == ' ' && c[number - 1] == ' ' &&
        short_run_end(c, number, 3) == number + 3 && c[number + 3] == '-' &&
        short_run_end(c, number + 4, 4) == number + 8) {
        return dialed_number_words_before(c, number - 1, chained + 1);
    }
    // "Call 999 or 112": a short number after another one to dial.
    const size_t word_blank = end > word.size() + 6 ? end - word.size() - 1 : 0;
    if ((word == U"and" || word == U"or") && chained < 4 && word_blank > 0 && c[word_blank] == ' ') {
        const size_t digits_end =
            c[word_blank - 1] == ',' ? (c[word_blank - 2] == ' ' ? word_blank - 2 : word_blank - 1) : word_blank;
        const size_t start = digits_end - 3;
        if (c[start - 1] == ' ' && short_run_end(c, start, 3) == digits_end) {
            return dialed_number_words_before(c, start - 1, chained + 1);
        }
    }
    if (word == U"is" && end > 3 && c[end - 3] == ' ') {
        return listed(WORDS, word_ending_at(c, end - 3));
    }
    // ("Phone number: 555-1234".)
    if (word == U"number" && end > 7 && c[end - 7] == ' ') {
        return listed(WORDS, word_ending_at(c, end - 7));
    }
    return listed(WORDS, word);
}

// Whether what follows a number at k lets it be one to dial: the end, a mark, or a word that
// cannot be counted by it ("Call 911 now", not "call 100 people").
bool dialed_number_ends(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view AFTER[] = {U"now", U"today", U"immediately", U"or", U"and",      U"for",
                                                    U"if",  U"to",    U"from",        U"in", U"extension"};
    if (k < c.size() && c[k] == ' ' && k + 1 < c.size() && text::among(U".,;:!?)", c[k + 1])) {
        ++k;  // the mark set apart from the digits before it
    }
    if (k == c.size() || text::among(U".,;:!?)", c[k])) {
        return k == c.size() || c[k] != '.' || !ascii_digit_at(c, k + 1);
    }
    if (c[k] != ' ') {
        return false;
    }
    return listed(AFTER, word_starting_at(c, k + 1));
}

// The end of two groups or more of two to four digits apart by blanks at k, one of three or
// more, six digits in all, after "number", "No.", a microchip, an IMEI or a word to dial and up to three capitals
// ("No. GB 123 4567 89"), a colon or "is" ("number: 12 3456 7890"),
// the end or a mark after them; or 0.
size_t digit_groups_after_number(const std::u32string & c, size_t k) {
    if (k < 2 || c[k - 1] != ' ' || !ascii_digit_at(c, k)) {
        return 0;
    }
    const std::u32string_view before = word_ending_at(c, k - 1);
    const bool capitals =
        !before.empty() && before.size() <= 3 && std::all_of(before.begin(), before.end(), is_ascii_capital);
    size_t number_end = capitals && k > before.size() + 2 ? k - before.size() - 2 : k - 1;
    // ("Account number: 12 3456 7890", "your account number is 1234 5678 90".)
    if (!capitals && c[number_end - 1] == ':') {
        --number_end;
    } else if (!capitals && before == U"is" && number_end > 4 && c[number_end - 3] == ' ') {
        number_end -= 3;
    }
    const bool dotted = number_end > 2 && c[number_end - 1] == '.';  // "No. 123 4567 89"
    const std::u32string_view number = word_ending_at(c, dotted ? number_end - 1 : number_end);
    // ("Microchip 985 112 003 456 789", "IMEI 356 938 035 643 809", "Dial 0044 20 7946 0958".)
    static constexpr std::u32string_view LABELS[] = {U"number", U"Microchip", U"microchip", U"IMEI",
                                                     U"Dial",   U"dial",      U"Call",      U"call"};
    if ((capitals && c[number_end] != ' ') || !(dotted ? number == U"No" || number == U"no" : listed(LABELS, number))) {
        return 0;
    }
    size_t groups = 0, digits = 0, longest = 0, end = k;
    for (size_t g = k;; g = end + 1) {
        end = short_run_end(c, g, 4);
        if (end < g + 2) {
            return 0;
        }
        ++groups;
        digits += end - g;
        longest = std::max(longest, end - g);
        if (!(end + 1 < c.size() && c[end] == ' ' && ascii_digit_at(c, end + 1))) {
            break;
        }
    }
    // (A word may follow a device's code.)
    const bool device = !dotted && (number == U"Microchip" || number == U"microchip" || number == U"IMEI");
    return groups >= 2 && longest >= 3 && digits >= 6 && (device || dialed_number_ends(c, end)) ? end : 0;
}

}  // namespace

namespace {

// The end of an account's number in groups of up to four capitals and digits at k after
// "IBAN" ("IBAN GB29 NWBK 6016 1331 9268 19"), or 0.
size_t iban_end(const std::u32string & c, size_t k) {
    const size_t label = k > 1 && c[k - 2] == ':' ? k - 2 : k - 1;
    if (k < 5 || c[k - 1] != ' ' || word_ending_at(c, label) != U"IBAN" || !is_ascii_capital(c[k]) ||
        !is_ascii_capital(c[k + 1]) || !ascii_digit_at(c, k + 2) || !ascii_digit_at(c, k + 3)) {
        return 0;
    }
    size_t end = k;
    for (size_t group = k; group < c.size() && group < k + 42;) {
        size_t group_end = group;
        while (group_end < c.size() && group_end < group + 4 &&
               (is_ascii_capital(c[group_end]) || ascii_digit_at(c, group_end))) {
            ++group_end;
        }
        if (group_end == group || word_at(c, group_end)) {
            break;
        }
        end = group_end;
        // (Only the last group may be shorter.)
        group = group_end - group == 4 && c.compare(group_end, 1, U" ") == 0 ? group_end + 1 : c.size();
    }
    return end > k ? end : 0;
}

// Whether a bank's sort code stands before k ("Sort code 12-34-56", "sort code: 12-34-56").
bool sort_code_at(const std::u32string & c, size_t k) {
    const size_t label = k > 1 && c[k - 2] == ':' ? k - 2 : k - 1;
    return k >= 10 && c[k - 1] == ' ' && word_ending_at(c, label) == U"code" && label > 5 && c[label - 5] == ' ' &&
           (word_ending_at(c, label - 5) == U"sort" || word_ending_at(c, label - 5) == U"Sort") &&
           short_run_end(c, k, 2) == k + 2 && c.compare(k + 2, 1, U"-") == 0 && short_run_end(c, k + 3, 2) == k + 5 &&
           c.compare(k + 5, 1, U"-") == 0 && short_run_end(c, k + 6, 2) == k + 8 && !word_at(c, k + 8);
}

}  // namespace

Rewrite en_dialed_numbers(std::string_view text) {
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    const auto spell = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            if (k > from) {
                out.push_back(' ');
            }
            out.push_back(static_cast<char>(c[k]));
        }
    };
    for (size_t i = 0; i < c.size(); ++i) {
        // "+44 (0)20 7946 0958": the zero in brackets is not dialed from abroad.
        size_t code = i;
        while (code > 0 && ascii_digit_at(c, code - 1) && i - code < 3) {
            --code;
        }
        const size_t after_zero = c.compare(i, 5, U" (0) ") == 0 ? i + 5 : i + 4;
        if (code < i && code > 0 && c[code - 1] == '+' && c.compare(i, 4, U" (0)") == 0 &&
            ascii_digit_at(c, after_zero)) {
            out.push_back(' ');
            i = after_zero - 1;
            changed = true;
            continue;
        }
        // "IBAN GB29 NWBK 6016 …": each character, group by group.
        if (const size_t end = iban_end(c, i); end != 0) {
            for (size_t g = i; g < end; g += 5) {
                out += g > i ? ", " : "";
                spell(g, std::min(g + 4, end));
            }
            i = end - 1;
            changed = true;
            continue;
        }
        // "Sort code 12-34-56": three pairs.
        if (sort_code_at(c, i)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, 2)) + ", ";
            out += text::encode_utf8(std::u32string_view(c.data() + i + 3, 2)) + ", ";
            out += text::encode_utf8(std::u32string_view(c.data() + i + 6, 2));
            i += 7;
            changed = true;
            continue;
        }
        // "VAT number GB 123 4567 89": groups of digits after "number", one a group of three or more,
        // each said digit by digit ("number 12 34 56" keeps its pairs).
        if (const size_t groups_end = digit_groups_after_number(c, i); groups_end != 0) {
            for (size_t g = i; g < groups_end; g = short_run_end(c, g, 4) + 1) {
                out += g > i ? ", " : "";
                spell(g, short_run_end(c, g, 4));
            }
            i = groups_end - 1;
            changed = true;
            continue;
        }
        const bool after_words = i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i) && dialed_number_words_before(c, i - 1);
        const size_t end = after_words ? short_run_end(c, i, 8) : i;
        // A local number, "555-1234", after those words or after "at"; "555-0123" anywhere (no range
        // ends with a leading zero).
        const bool zero_led = i + 4 < c.size() && c[i + 4] == '0' && starts_free_number(c, i) &&
                              !(i > 0 && c[i - 1] == '-') && !(i + 8 < c.size() && c[i + 8] == '-') &&
                              !(i > 1 && c[i - 1] == ' ' && c[i - 2] == ')');
        const bool local =
            (after_words || (i >= 3 && c[i - 1] == ' ' && word_ending_at(c, i - 1) == U"at") || zero_led) &&
            ascii_digit_at(c, i) && c[i] >= '2' && short_run_end(c, i, 3) == i + 3 && i + 3 < c.size() &&
            c[i + 3] == '-' && short_run_end(c, i + 4, 4) == i + 8 &&
            (zero_led ? ends_free_number(c, i + 8) : dialed_number_ends(c, i + 8));
        if (local) {
            spell(i, i + 3);
            out += ", ";
            spell(i + 4, i + 8);
            i += 7;
            changed = true;
            continue;
        }
        // ("Squawk 7700 was set": a transponder's code counts nothing, whatever follows it.)
        static constexpr std::u32string_view SQUAWKED[] = {U"squawk", U"Squawk", U"squawking", U"squawks"};
        const bool squawked = after_words && listed(SQUAWKED, word_ending_at(c, i - 1)) && end == i + 4 &&
                              (end == c.size() || c[end] == ' ');
        if (end - i < 3 || !(squawked || dialed_number_ends(c, end))) {
            text::append_utf8(out, c[i]);
            continue;
        }
        // Said digit by digit: "9 1 1".
        spell(i, end);
        i = end - 1;
        changed = true;
    }
    return rewritten(changed, std::move(out));
}

namespace {

// Whether the word before the blank at k is `word`, its first letter in either case.
bool word_before_is(const std::u32string & c, size_t k, std::u32string_view word) {
    const std::u32string_view before = word_ending_at(c, k);
    return before.size() == word.size() && before.substr(1) == word.substr(1) &&
           (before[0] == word[0] || before[0] == word[0] - 'a' + 'A');
}

// The end of a code at k after a part's "no." or "number": groups of capitals and digits apart
// by dashes, one of them mixing both (after a policy's or a claim's, capitals and digits in any
// of them), nothing of a word after it; or 0.
size_t part_code_end(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view PARTS[] = {U"part", U"item", U"model", U"serial", U"product"};
    static constexpr std::u32string_view POLICIES[] = {U"policy", U"claim", U"booking"};
    const bool pointed = k > 4 && c[k - 1] == ' ' && c[k - 2] == '.' && word_before_is(c, k - 2, U"no");
    const bool spelled = k > 8 && c[k - 1] == ' ' && word_before_is(c, k - 1, U"number");
    const size_t noun_end = pointed ? k - 5 : spelled ? k - 8 : 0;
    const std::u32string noun = noun_end < 2 || c[noun_end] != ' ' ? U"" : std::u32string(word_ending_at(c, noun_end));
    const bool policy = listed_in_either_case(POLICIES, noun);
    // ("SN: 4587-22-AB", "S/N 4587-22": a serial number after its letters, digits alone too.)
    const size_t label_end = k > 2 && c[k - 1] == ' ' ? k - 1 - (c[k - 2] == ':' ? 1 : 0) : 0;
    const bool serial =
        label_end >= 2 &&
        (c.compare(label_end - 2, 2, U"SN") == 0 || (label_end >= 3 && c.compare(label_end - 3, 3, U"S/N") == 0)) &&
        starts_word(c, label_end - (c[label_end - 2] == '/' ? 3 : 2));
    if (!policy && !serial && !listed_in_either_case(PARTS, noun)) {
        return 0;
    }
    // ("Part no. 06L 115 562 B": blanks part the groups where the first mixes capitals and digits;
    // the blank grouping of thousands has written "115 562" as "115,562" by then.)
    size_t e = k;
    bool mixed = false, capitals = false, digits = false;
    char32_t joint = '-';
    for (;; ++e) {
        const size_t group = e;
        bool capital = false, digit = false;
        for (; e < c.size() && (is_ascii_capital(c[e]) || is_ascii_digit(c[e])); ++e) {
            capital = capital || is_ascii_capital(c[e]);
            digit = digit || is_ascii_digit(c[e]);
        }
        if (e == group || word_at(c, e)) {
            return 0;
        }
        joint = group == k && capital && digit && e < c.size() && c[e] == ' ' ? ' ' : joint;
        mixed = mixed || (capital && digit);
        capitals = capitals || capital;
        digits = digits || digit;
        const bool grouped = joint == ' ' && c.compare(e, 1, U",") == 0 && short_run_end(c, e + 1, 3) == e + 4;
        if (!(e + 1 < c.size() && (c[e] == joint || grouped) &&
              (is_ascii_capital(c[e + 1]) || is_ascii_digit(c[e + 1])))) {
            break;
        }
    }
    const bool dashed = std::find(c.begin() + k, c.begin() + e, U'-') != c.begin() + e;
    return mixed || (policy && capitals && digits) || (serial && digits && dashed) ? e : 0;
}

// The end of a number at k written with ASCII digits and at most one decimal mark.
size_t plain_number_end(const std::u32string & c, size_t k, char32_t decimal = '.') {
    size_t end = k;
    while (ascii_digit_at(c, end)) {
        ++end;
    }
    if (end > k && end < c.size() && c[end] == decimal && ascii_digit_at(c, end + 1)) {
        for (++end; ascii_digit_at(c, end);) {
            ++end;
        }
    }
    return end;
}

// The end of a number at k with decimals after either mark ("1.5", "1,5"), as technical
// texts write them whatever the language.
size_t either_mark_number_end(const std::u32string & c, size_t k) {
    const size_t end = plain_number_end(c, k, '.');
    return end == plain_number_end(c, k, '\0') ? plain_number_end(c, k, ',') : end;
}

// The end of the times sign between two numbers from k ("x" or "×", blanks around it or
// none), or k when there is none.
size_t times_sign_end(const std::u32string & c, size_t k) {
    const bool blank = k < c.size() && c[k] == ' ';
    const size_t sign = blank ? k + 1 : k;
    if (sign >= c.size() || (c[sign] != 'x' && c[sign] != U'\u00D7')) {
        return k;
    }
    const size_t after = one_blank_past(c, sign + 1);
    const bool balanced = (after == sign + 2) == blank;
    return balanced && ascii_digit_at(c, after) ? after : k;
}

// Whether a unit measures a dose (a mass or a volume), not a length.
bool dose_unit(std::u32string_view unit) {
    static constexpr std::u32string_view UNITS[] = {U"mg",  U"g",  U"kg", U"mcg",     U"ml",       U"mL",
                                                    U"l",   U"L",  U"IU", U"tablets", U"capsules", U"drops",
                                                    U"ملغ", U"مغ", U"مل", U"غ"};
    return listed(UNITS, unit);
}

// The text with `at(c, i, out)` asked at each position i in turn: it appends what the text
// from i becomes and gives the position after it, or gives i to keep c[i] as it is.
template <class At>
Rewrite rewrite_each(std::string_view text, At at) {
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    for (size_t i = 0; i < c.size();) {
        const size_t next = at(c, i, out);
        if (next > i) {
            i = next;
        } else {
            text::append_utf8(out, c[i++]);
        }
    }
    return rewritten(out != text, std::move(out));
}

// A model number of three or four digits in two parts, as it is said: "7 47", "7 oh 7", "3
// hundred", "24 90", "10 oh 7"; a round thousand, "1000", whole.
void append_model_number(std::string & out, const std::u32string & c, size_t k, size_t digits) {
    const size_t tail = k + digits - 2;
    if (digits == 4 && c[k + 1] == '0' && c[k + 2] == '0' && c[k + 3] == '0') {
        out += text::encode_utf8(std::u32string_view(c.data() + k, 4));
    } else if (c[tail] == '0' && c[tail + 1] == '0') {
        out += text::encode_utf8(std::u32string_view(c.data() + k, tail - k)) + " hundred";
    } else if (c[tail] == '0') {
        out += text::encode_utf8(std::u32string_view(c.data() + k, tail - k)) + " oh ";
        out.push_back(static_cast<char>(c[tail + 1]));
    } else {
        out += text::encode_utf8(std::u32string_view(c.data() + k, tail - k)) + " ";
        out += text::encode_utf8(std::u32string_view(c.data() + tail, 2));
    }
}

// The word of the arithmetic sign from k between two numbers, the second of which may be
// below zero (blanks around it or none; ":" and "/" only with blanks, which otherwise write
// times and fractions) and the position after it, or no word.
std::pair<std::string_view, size_t> equation_sign_at(const std::u32string & c, size_t k, const SymbolWords & words) {
    const bool blank = k < c.size() && c[k] == ' ';
    const size_t sign = blank ? k + 1 : k;
    if (sign >= c.size()) {
        return {{}, k};
    }
    // ":" and "/" divide only between blanks; the power sign has no word here.
    const bool divides = c[sign] == ':' || c[sign] == '/';
    const std::string_view word = divides ? (blank ? words.divided : std::string_view()) : sign_word(c[sign], words);
    const size_t after = one_blank_past(c, sign + 1);
    const bool balanced = (after == sign + 2) == blank;
    const bool negative = after < c.size() && text::among(U"-\u2212", c[after]) && ascii_digit_at(c, after + 1);
    return word.empty() || !balanced || !(ascii_digit_at(c, after) || negative) ? std::pair{std::string_view(), k}
                                                                                : std::pair{word, after};
}

}  // namespace

Rewrite en_counted_thousands(std::string_view text) {
    // Words that count what a number before them counts, and words that make the number after
    // them an amount.
    static constexpr std::u32string_view COUNTED[] = {
        U"people",       U"persons",     U"residents",  U"inhabitants", U"citizens", U"visitors",   U"tourists",
        U"spectators",   U"fans",        U"supporters", U"voters",      U"votes",    U"members",    U"users",
        U"customers",    U"subscribers", U"followers",  U"students",    U"pupils",   U"children",   U"men",
        U"women",        U"workers",     U"employees",  U"jobs",        U"troops",   U"soldiers",   U"refugees",
        U"patients",     U"cases",       U"deaths",     U"victims",     U"homes",    U"houses",     U"households",
        U"families",     U"cars",        U"vehicles",   U"copies",      U"books",    U"words",      U"pages",
        U"acres",        U"hectares",    U"tons",       U"tonnes",      U"years",    U"signatures", U"seats",
        U"applications", U"species",     U"animals",    U"trees",       U"birds",    U"views",      U"downloads",
        U"baud",         U"bps",         U"times"};
    static constexpr std::u32string_view AMOUNT_AFTER[] = {U"about",   U"around",    U"approximately", U"nearly",
                                                           U"almost",  U"over",      U"some",          U"than",
                                                           U"roughly", U"estimated", U"least",         U"of"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || c[i] == '0' || !starts_word(c, i) || (i > 0 && c[i - 1] != ' ')) {
            return i;
        }
        size_t end = i;
        while (ascii_digit_at(c, end)) {
            ++end;
        }
        if (end - i < 5 || end - i > 9 || !ends_free_number(c, end) ||
            (end < c.size() && text::among(U"-/#%", c[end]))) {
            return i;
        }
        const bool counted = end < c.size() && c[end] == ' ' && listed(COUNTED, word_starting_at(c, end + 1));
        if (!counted && !(i > 1 && listed_in_either_case(AMOUNT_AFTER, std::u32string(word_ending_at(c, i - 1))))) {
            return i;
        }
        for (size_t k = i; k < end; ++k) {
            if (k > i && (end - k) % 3 == 0) {
                out += ',';
            }
            out += (char)c[k];
        }
        return end;
    });
}

namespace {

// The end of a number at i of one to three digits and then groups of three, each after a
// mark for which `is_mark` holds; `groups` counts the groups. i when no digit leads.
template <class Mark>
size_t thousands_groups_end(const std::u32string & c, size_t i, Mark is_mark, int & groups) {
    const size_t lead = short_run_end(c, i, 3);
    size_t end = lead;
    groups = 0;
    while (lead > i && end < c.size() && is_mark(c[end]) && short_run_end(c, end + 1, 3) == end + 4) {
        end += 4;
        ++groups;
    }
    return end;
}

}  // namespace

Rewrite comma_grouped_number(std::string_view text, char32_t group) {
    if (text.find(',') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || (i > 0 && (word_at(c, i - 1) || text::among(U".,", c[i - 1])))) {
            return i;
        }
        int groups = 0;
        const size_t end = thousands_groups_end(
            c, i, [](char32_t x) { return x == ','; }, groups);
        if (groups < 2 || ascii_digit_at(c, end) ||
            (end < c.size() && text::among(U".,", c[end]) && ascii_digit_at(c, end + 1))) {
            return i;
        }
        for (size_t k = i; k < end; ++k) {
            text::append_utf8(out, c[k] == ',' ? group : c[k]);
        }
        return end;
    });
}

Rewrite times_sign_first(std::string_view text) {
    if (text.find("\u00D7") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != U'\u00D7' || (i > 0 && !text::is_py_space(c[i - 1]) && c[i - 1] != '(')) {
            return i;
        }
        size_t before = i;
        while (before > 0 && text::is_py_space(c[before - 1])) {
            --before;
        }
        const size_t end = lang::common::digit_run_end(c, i + 1);
        if ((before > 0 && digit_at(c, before - 1)) || end == i + 1 || word_at(c, end) ||
            (end < c.size() && text::among(U".,", c[end]) && ascii_digit_at(c, end + 1))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i + 1, end - i - 1));
        out += "\u00D7";
        return end;
    });
}

Rewrite apostrophe_grouped_number(std::string_view text, std::string_view group, char32_t decimal) {
    if (text.find('\'') == std::string_view::npos && text.find("\u2019") == std::string_view::npos) {
        return std::nullopt;
    }
    const auto is_apostrophe = [](char32_t x) { return x == '\'' || x == U'\u2019'; };
    const auto apostrophe = [&](const std::u32string & c, size_t k) { return k < c.size() && is_apostrophe(c[k]); };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || (i > 0 && (word_at(c, i - 1) || text::among(U".,'\u2019", c[i - 1])))) {
            return i;
        }
        int groups = 0;
        const size_t end = thousands_groups_end(c, i, is_apostrophe, groups);
        if (groups == 0 || ascii_digit_at(c, end) || (apostrophe(c, end) && ascii_digit_at(c, end + 1))) {
            return i;
        }
        size_t decimals_end = end;
        if (end < c.size() && c[end] == '.' && ascii_digit_at(c, end + 1)) {
            for (decimals_end = end + 1; ascii_digit_at(c, decimals_end);) {
                ++decimals_end;
            }
            if (decimals_end < c.size() && c[decimals_end] == '.' && ascii_digit_at(c, decimals_end + 1)) {
                return i;
            }
        }
        for (size_t k = i; k < decimals_end; ++k) {
            if (apostrophe(c, k)) {
                out += group;
            } else {
                text::append_utf8(out, k == end ? decimal : c[k]);
            }
        }
        return decimals_end;
    });
}

Rewrite international_number_digits(std::string_view text) {
    if (text.find('+') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool term = i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2);  // "3 +49 1234567"
        if (c[i] != '+' || (i > 0 && word_at(c, i - 1)) || term || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t code_end = short_run_end(c, i + 1, 3);
        if (ascii_digit_at(c, code_end) || code_end >= c.size() || c[code_end] != ' ') {
            return i;
        }
        // The groups after the country's code, with a trunk zero in brackets left out and a
        // group of six digits or more spelled digit by digit.
        std::string rest;
        size_t k = code_end + 1, digits = 0;
        bool changed = false;
        if (c.compare(k, 3, U"(0)") == 0) {
            k += c.compare(k + 3, 1, U" ") == 0 ? 4 : 3;
            changed = true;
        }
        size_t end = k;
        while (ascii_digit_at(c, k)) {
            const size_t group = k;
            while (ascii_digit_at(c, k)) {
                ++k;
            }
            if (k - group > 8) {
                return i;
            }
            const bool spelled = k - group >= 6;
            for (size_t d = group; d < k; ++d) {
                if (spelled && d > group) {
                    rest.push_back(' ');
                }
                rest.push_back((char)c[d]);
            }
            changed = changed || spelled;
            digits += k - group;
            end = k;
            if (k < c.size() && text::among(U" -", c[k]) && ascii_digit_at(c, k + 1)) {
                text::append_utf8(rest, c[k++]);
            }
        }
        if (!changed || digits < 6 || digits > 13 || word_at(c, end) ||
            (end < c.size() && text::among(U".,", c[end]) && ascii_digit_at(c, end + 1))) {
            return i;
        }
        out += text::encode_utf8(c.substr(i, code_end + 1 - i));
        out += rest;
        return end;
    });
}

Rewrite minus_after_bracket(std::string_view text) {
    if (text.find_first_of("([") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!text::among(U"([", c[i]) || i + 2 >= c.size() || !text::among(U"-\u2212", c[i + 1]) ||
            !ascii_digit_at(c, i + 2)) {
            return i;
        }
        text::append_utf8(out, c[i]);
        out += ' ';
        return i + 1;
    });
}

Rewrite number_sign_apart(std::string_view text) {
    if (text.find("o.") == std::string_view::npos && text.find("r.") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool sign = c.compare(i, 3, U"No.") == 0 || c.compare(i, 3, U"Nr.") == 0 || c.compare(i, 3, U"nr.") == 0;
        if (!sign || (i > 0 && word_at(c, i - 1)) || !ascii_digit_at(c, i + 3)) {
            return i;
        }
        out += text::encode_utf8(c.substr(i, 3));
        out += ' ';
        return i + 3;
    });
}

Rewrite emoji_apart(std::string_view text) {
    // The pictographs from U+1F300 on, and an older symbol that the selector U+FE0F makes
    // one ("❤️"); the older symbols alone (★, ☀) have readings of their own.
    if (text.find("\xF0\x9F") == std::string_view::npos && text.find("\xEF\xB8\x8F") == std::string_view::npos) {
        return std::nullopt;
    }
    const auto pictograph = [](const std::u32string & c, size_t k) {
        return k < c.size() && c[k] >= 0x1F300 && c[k] <= 0x1FAFF;
    };
    const auto emoji_ends = [&](const std::u32string & c, size_t k) { return pictograph(c, k) || c[k] == 0xFE0F; };
    // A keycap's digit ("1️⃣") comes before the selector alone and stays on it.
    const auto emoji_starts = [&](const std::u32string & c, size_t k) {
        return pictograph(c, k) || (k + 1 < c.size() && c[k] >= 0x2600 && c[k] <= 0x27BF && c[k + 1] == 0xFE0F);
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const bool before_digit = emoji_ends(c, i) && ascii_digit_at(c, i + 1);
        if (!before_digit && !(ascii_digit_at(c, i) && emoji_starts(c, i + 1))) {
            return i;
        }
        text::append_utf8(out, c[i]);
        out += ' ';
        return i + 1;
    });
}

Rewrite slashed_iso_date(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto two = [&](size_t k) { return short_run_end(c, k, 2) == k + 2 ? two_digit_value(c, k) : 0u; };
        if (!ascii_digit_at(c, i) || (i > 0 && (word_at(c, i - 1) || text::among(U"/.-", c[i - 1]))) ||
            short_run_end(c, i, 4) != i + 4 || !text::among(U"12", c[i]) || c.compare(i + 4, 1, U"/") != 0 ||
            i + 7 >= c.size() || c[i + 7] != U'/') {
            return i;
        }
        const unsigned month = two(i + 5), day = two(i + 8);
        if (month < 1 || month > 12 || day < 1 || day > 31 || word_at(c, i + 10) ||
            (i + 10 < c.size() && c[i + 10] == '/')) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, 4)) + "-" +
               text::encode_utf8(std::u32string_view(c.data() + i + 5, 2)) + "-" +
               text::encode_utf8(std::u32string_view(c.data() + i + 8, 2));
        return i + 10;
    });
}

Rewrite formula_subscripts(std::string_view text) {
    // Every subscript digit is three bytes from E2 82 80.
    if (text.find("\xE2\x82") == std::string_view::npos) {
        return std::nullopt;
    }
    const auto subscript = [](char32_t x) { return x >= U'\u2080' && x <= U'\u2089'; };
    // A run of them after an element's symbol ("H", "Ca") or a bracket; a variable's index
    // ("x₁") stays.
    const auto formula_before = [](const std::u32string & c, size_t i) {
        const char32_t x = c[i - 1];
        return is_ascii_capital(x) || text::among(U")]", x) ||
               (x >= 'a' && x <= 'z' && i >= 2 && is_ascii_capital(c[i - 2]));
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (!subscript(c[i]) || i == 0 || !formula_before(c, i)) {
            return i;
        }
        for (; i < c.size() && subscript(c[i]); ++i) {
            out += static_cast<char>('0' + (c[i] - U'\u2080'));
        }
        return i;
    });
}

Rewrite plus_minus_spacing(std::string_view text, bool apart) {
    if (text.find("\xC2\xB1") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [apart](const std::u32string & c, size_t i, std::string & out) {
        const size_t number = one_blank_past(c, i + 1);
        if (c[i] != U'\u00B1' || !ascii_digit_at(c, number) || (number == i + 2) == apart) {
            return i;
        }
        out += apart ? "\xC2\xB1 " : "\xC2\xB1";
        return number;
    });
}

Rewrite even_split(std::string_view text, std::string_view between) {
    if (text.find("50/50") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [between](const std::u32string & c, size_t i, std::string & out) {
        // (Glued to a word only in the scripts written without blanks.)
        const auto alphanumeric = [&](size_t k) {
            return k < c.size() && (is_ascii_letter(c[k]) || ascii_digit_at(c, k));
        };
        if (c.compare(i, 5, U"50/50") != 0 || (i > 0 && (alphanumeric(i - 1) || text::among(U"/.,:", c[i - 1]))) ||
            alphanumeric(i + 5) || (i + 6 < c.size() && text::among(U"/.,:", c[i + 5]) && ascii_digit_at(c, i + 6))) {
            return i;
        }
        out += "50";
        out += between;
        out += "50";
        return i + 5;
    });
}

Rewrite de_code_compound(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i) || !is_ascii_letter(c[i])) {
            return i;
        }
        // A name's capitals: one alone ("G20") or one after its first letter ("COVID", "iPhone"),
        // not a noun's ("Typ-2-Diabetes").
        size_t letters = i;
        bool capital = false;
        while (letters < c.size() && letters < i + 7 && is_ascii_letter(c[letters])) {
            capital = capital || (letters > i && is_ascii_capital(c[letters]));
            ++letters;
        }
        capital = capital || (letters == i + 1 && is_ascii_capital(c[i]));
        const size_t digits = letters < c.size() && c[letters] == '-' ? letters + 1 : letters;
        const size_t end = short_run_end(c, digits, 4);
        const char32_t head = end + 1 < c.size() ? c[end + 1] : 0;
        if (!capital || letters == i || end == digits || ascii_digit_at(c, end) || end + 1 >= c.size() ||
            c[end] != '-' || !(is_ascii_capital(head) || text::among(U"\u00C4\u00D6\u00DC", head))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i));
        out.push_back(' ');
        return end + 1;
    });
}

Rewrite number_letter_compound(std::string_view text, bool but_d) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [but_d](const std::u32string & c, size_t i, std::string & out) {
        const size_t letter = short_run_end(c, i, 2);
        if (!ascii_digit_at(c, i) || letter == i || !starts_free_number(c, i) || c[i] == '0' ||
            letter + 2 >= c.size() || !is_ascii_capital(c[letter]) || (but_d && c[letter] == 'D') ||
            c[letter + 1] != '-' || !is_word_char(c[letter + 2]) || ascii_digit_at(c, letter + 2)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, letter + 1 - i)) + " ";
        return letter + 2;
    });
}

Rewrite percent_range(std::string_view text) {
    if (text.find('%') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        // A number, its percent sign (after a blank or not), and the sign once more.
        const auto percent_after = [&](size_t number_end) {
            const size_t sign = one_blank_past(c, number_end);
            return sign < c.size() && c[sign] == '%' ? sign : std::u32string::npos;
        };
        const size_t first_end = either_mark_number_end(c, i);
        const size_t first_sign = percent_after(first_end);
        const size_t second = first_sign + 2;
        if (first_sign == std::u32string::npos || second >= c.size() || !text::among(U"-\u2013", c[first_sign + 1]) ||
            !ascii_digit_at(c, second)) {
            return i;
        }
        const size_t second_end = either_mark_number_end(c, second);
        const size_t second_sign = percent_after(second_end);
        if (second_sign == std::u32string::npos || word_at(c, second_sign + 1)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, first_end - i)) + "\xE2\x80\x93";
        out += text::encode_utf8(std::u32string_view(c.data() + second, second_sign + 1 - second));
        return second_sign + 1;
    });
}

Rewrite decimal_range(std::string_view text, std::string_view between) {
    if (text.find(',') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [between](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t dash = plain_number_end(c, i, ',');
        const size_t second = dash + 1;
        if (dash == plain_number_end(c, i, '\0') || second >= c.size() || !text::among(U"-\u2013", c[dash]) ||
            !ascii_digit_at(c, second)) {
            return i;
        }
        // A unit, a sign or a word after the range.
        const size_t end = plain_number_end(c, second, ',');
        if (end + 1 >= c.size() || c[end] != ' ' ||
            !(is_word_char(c[end + 1]) || text::among(U"%\u00B0", c[end + 1])) || ascii_digit_at(c, end + 1)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, dash - i));
        out += between;
        return second;
    });
}

Rewrite sign_after_range(std::string_view text, std::u32string_view signs) {
    if (text.find("\xE2\x82\xAC") == std::string_view::npos && text.find('$') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [signs](const std::u32string & c, size_t i, std::string & out) {
        if (!text::among(signs, c[i]) || (i > 0 && word_at(c, i - 1)) || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t dash = plain_number_end(c, i + 1, '\0');
        if (dash + 1 >= c.size() || !text::among(U"-\u2013", c[dash]) || !ascii_digit_at(c, dash + 1)) {
            return i;
        }
        const size_t end = plain_number_end(c, dash + 1, '\0');
        if (word_at(c, end) || (end + 1 < c.size() && text::among(U".,", c[end]) && ascii_digit_at(c, end + 1))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i + 1, end - i - 1)) + " ";
        text::append_utf8(out, c[i]);
        return end;
    });
}

Rewrite iso_timestamp_apart(std::string_view text) {
    if (text.find('T') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto digits = [&](size_t k, size_t n) { return short_run_end(c, k, n) == k + n; };
        const auto mark = [&](size_t k, char32_t m) { return k < c.size() && c[k] == m; };
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i) || !digits(i, 4) || !mark(i + 4, '-') ||
            !digits(i + 5, 2) || !mark(i + 7, '-') || !digits(i + 8, 2) || !mark(i + 10, 'T') || !digits(i + 11, 2) ||
            !mark(i + 13, ':') || !digits(i + 14, 2)) {
            return i;
        }
        size_t end = i + 16;
        const bool seconds = mark(end, ':') && digits(end + 1, 2);
        const bool zero_seconds = seconds && c[end + 1] == '0' && c[end + 2] == '0';
        const size_t minutes_end = end;
        if (seconds) {
            end += 3;
        }
        const bool utc = mark(end, 'Z');
        if (utc) {
            ++end;
        }
        // A fraction of a second or an offset from UTC is left as written.
        if (word_at(c, end) || (end < c.size() && text::among(U".,:+-", c[end]) && ascii_digit_at(c, end + 1))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, 10)) + " ";
        out += text::encode_utf8(
            std::u32string_view(c.data() + i + 11, (zero_seconds ? minutes_end : end - utc) - i - 11));
        if (utc) {
            out += " UTC";
        }
        return end;
    });
}

Rewrite version_after_v(std::string_view text) {
    if (text.find('v') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != 'v' || !starts_word(c, i) || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t whole = short_run_end(c, i + 1, 3);
        if (whole == i + 1 || whole >= c.size() || c[whole] != '.' || !ascii_digit_at(c, whole + 1)) {
            return i;
        }
        // (The grammars read a version of three parts after its v.)
        const size_t minor = short_run_end(c, whole + 1, 3);
        if (minor < c.size() && c[minor] == '.' && ascii_digit_at(c, minor + 1)) {
            return i;
        }
        text::append_utf8(out, c[i]);
        out.push_back(' ');
        return i + 1;
    });
}

Rewrite us_dollar_sign(std::string_view text, bool letters_known) {
    if (text.find("US$") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        // "5 US$": with the letters known, the sign goes before the amount ("US$5").
        if (letters_known && ascii_digit_at(c, i) && starts_free_number(c, i)) {
            const size_t end = short_run_end(c, i, 12);
            size_t amount_end = end;
            while (amount_end < c.size() && (ascii_digit_at(c, amount_end) || text::among(U".,", c[amount_end])) &&
                   (ascii_digit_at(c, amount_end) || ascii_digit_at(c, amount_end + 1))) {
                ++amount_end;
            }
            if (end > i && c.compare(amount_end, 4, U" US$") == 0 && !word_at(c, amount_end + 4)) {
                out += "US$" + text::encode_utf8(std::u32string_view(c.data() + i, amount_end - i));
                return amount_end + 4;
            }
            return i;
        }
        if (letters_known || c.compare(i, 3, U"US$") != 0 || (i > 0 && word_at(c, i - 1))) {
            return i;
        }
        const size_t after = c.compare(i + 3, 1, U" ") == 0 ? i + 4 : i + 3;
        const bool before_amount = ascii_digit_at(c, after);
        const bool after_amount = i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) && !word_at(c, i + 3);
        if (!before_amount && !after_amount) {
            return i;
        }
        out.push_back('$');
        return before_amount ? after : i + 3;
    });
}

Rewrite pressure_values(std::string_view text, std::u32string_view stem, std::string_view over) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t slash = short_run_end(c, i, 3);
        const size_t end = slash > i + 1 && slash < c.size() && c[slash] == '/' ? short_run_end(c, slash + 1, 3) : 0;
        if (end < slash + 3 || word_at(c, end) ||
            (end < c.size() && text::among(U"/.,", c[end]) && ascii_digit_at(c, end + 1)) ||
            c.compare(end, 5, U" mmHg") == 0) {
            return i;
        }
        // The word that names it, a few words back in the same sentence.
        const size_t from = i > 30 ? i - 30 : 0;
        bool named = false;
        for (size_t k = i; k > from && !named && !text::among(U".!?", c[k - 1]); --k) {
            const bool word_start = k - 1 == 0 || !word_at(c, k - 2);
            named = word_start && c.size() - (k - 1) >= stem.size() &&
                    text::lower_mapping(c[k - 1]) == std::u32string(1, stem[0]) &&
                    c.compare(k, stem.size() - 1, stem.substr(1)) == 0;
        }
        if (!named) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, slash - i)) + " " + std::string(over) + " " +
               text::encode_utf8(std::u32string_view(c.data() + slash + 1, end - slash - 1));
        return end;
    });
}

Rewrite fr_sign_after_amount(std::string_view text) {
    if (text.find("\xE2\x82\xAC") == std::string_view::npos && text.find("\xC2\xA3") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if ((c[i] != U'\u20AC' && c[i] != U'\u00A3') || (i > 0 && word_at(c, i - 1))) {
            return i;
        }
        const size_t amount = c.compare(i + 1, 1, U" ") == 0 ? i + 2 : i + 1;
        size_t end = amount;
        while (ascii_digit_at(c, end) || (end > amount && c[end] == ' ' && short_run_end(c, end + 1, 3) == end + 4)) {
            ++end;
        }
        if (end == amount) {
            return i;
        }
        // Its cents after a decimal comma, or after a point as English writes them.
        const bool cents = end < c.size() && text::among(U",.", c[end]) && short_run_end(c, end + 1, 2) == end + 3;
        const size_t amount_end = cents ? end + 3 : end;
        if (word_at(c, amount_end) ||
            (amount_end < c.size() && text::among(U",.", c[amount_end]) && ascii_digit_at(c, amount_end + 1))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + amount, end - amount));
        if (cents) {
            out += "," + text::encode_utf8(std::u32string_view(c.data() + end + 1, 2));
        }
        out.push_back(' ');
        text::append_utf8(out, c[i]);
        return amount_end;
    });
}

namespace {

// The end of the mark of a whole amount at i, `mark` after a digit and one or two dashes
// ("129,-", "99,--", "15.\u2013"), where no word or dash follows; i when there is none.
size_t whole_mark_end(const std::u32string & c, size_t i, char32_t mark) {
    if (c[i] != mark || i == 0 || !ascii_digit_at(c, i - 1) || i + 1 >= c.size() ||
        !text::among(U"-\u2013", c[i + 1])) {
        return i;
    }
    const size_t end = i + 2 < c.size() && c[i + 2] == '-' ? i + 3 : i + 2;
    return end < c.size() && (word_at(c, end) || text::among(U"-\u2013", c[end])) ? i : end;
}

}  // namespace

Rewrite whole_amount_mark(std::string_view text) {
    if (text.find(",-") == std::string_view::npos && text.find(",\xE2\x80\x93") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text,
                        [](const std::u32string & c, size_t i, std::string &) { return whole_mark_end(c, i, ','); });
}

Rewrite point_decimal_percent(std::string_view text) {
    if (text.find('%') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t point = plain_number_end(c, i, '\0');
        const size_t end = plain_number_end(c, i, '.');
        const size_t sign = one_blank_past(c, end);
        // Three digits after the point group thousands ("1.500%").
        if (end == point || end - point == 4 || sign >= c.size() || c[sign] != '%') {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, point - i));
        out += ',';
        out += text::encode_utf8(std::u32string_view(c.data() + point + 1, end - point - 1));
        return end;
    });
}

Rewrite scale_blank_groups(std::string_view text) {
    if (text.find("1:") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c.compare(i, 2, U"1:") != 0 || (i > 0 && (ascii_digit_at(c, i - 1) || c[i - 1] == ':')) ||
            !ascii_digit_at(c, i + 2) || c[i + 2] == '0') {
            return i;
        }
        const size_t end = lang::common::grouped_number_end(c, i + 2, ' ');
        if (end <= lang::common::digit_run_end(c, i + 2)) {
            return i;
        }
        out += "1:";
        for (size_t k = i + 2; k < end; ++k) {
            if (c[k] != ' ') {
                text::append_utf8(out, c[k]);
            }
        }
        return end;
    });
}

Rewrite isbn_digits(std::string_view text) {
    if (text.find("ISBN") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // A Latin letter or a digit before makes it part of a word; a Chinese or Japanese
        // character does not ("书号ISBN978-7-111-12345-6").
        if (c.compare(i, 4, U"ISBN") != 0 || (i > 0 && (is_ascii_letter(c[i - 1]) || is_ascii_digit(c[i - 1])))) {
            return i;
        }
        size_t k = i + 4;
        if (c.compare(k, 3, U"-10") == 0 || c.compare(k, 3, U"-13") == 0) {
            k += 3;
        }
        if (k < c.size() && (c[k] == ':' || c[k] == U'\uFF1A')) {
            ++k;
        }
        // The number may follow the word or its colon with no blank, as Japanese and Chinese
        // write it ("ISBN978-4-10-101001-3"); the reading puts one after the word.
        const bool blank = k < c.size() && c[k] == ' ';
        const size_t number = blank ? k + 1 : k;
        if (!ascii_digit_at(c, number)) {
            return i;
        }
        std::string spelled;
        size_t end = number, digits = 0;
        for (k = number; k < c.size();) {
            const bool check_x = c[k] == 'X' && digits == 9;  // an ISBN-10's last character
            if (ascii_digit_at(c, k) || check_x) {
                if (k > number) {
                    spelled += c[k - 1] == '-' || c[k - 1] == ' ' ? ", " : " ";
                }
                spelled += (char)c[k];
                end = ++k;
                ++digits;
            } else if (text::among(U"- ", c[k]) && (ascii_digit_at(c, k + 1) || c.compare(k + 1, 1, U"X") == 0)) {
                ++k;
            } else {
                break;
            }
        }
        if ((digits != 10 && digits != 13) || word_at(c, end)) {
            return i;
        }
        out += text::encode_utf8(c.substr(i, number - i));
        if (!blank && word_at(c, number - 1)) {
            out += ' ';
        }
        out += spelled;
        return end;
    });
}

Rewrite em_dash_range(std::string_view text) {
    if (text.find("\xE2\x80\x94") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != U'\u2014' || i == 0 || !ascii_digit_at(c, i - 1) || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        out += "\xE2\x80\x93";
        return i + 1;
    });
}

Rewrite swiss_whole_amount(std::string_view text) {
    if (text.find(".-") == std::string_view::npos && text.find(".\xE2\x80\x93") == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view FRANCS[] = {U"CHF", U"Fr.", U"SFr.", U"sFr."};
    const auto francs_at = [](const std::u32string & c, size_t k) {
        for (const std::u32string_view word : FRANCS) {
            if (c.compare(k, word.size(), word) == 0 && !word_at(c, k + word.size())) {
                return true;
            }
        }
        return false;
    };
    const auto francs_before = [](const std::u32string & c, size_t k) {
        for (const std::u32string_view word : FRANCS) {
            const size_t n = word.size() + 1;  // the word and a blank
            if (k >= n && c[k - 1] == ' ' && c.compare(k - n, word.size(), word) == 0 &&
                (k == n || !word_at(c, k - n - 1))) {
                return true;
            }
        }
        return false;
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string &) {
        const size_t end = whole_mark_end(c, i, '.');
        if (end == i) {
            return i;
        }
        size_t start = i;
        while (start > 0 && (ascii_digit_at(c, start - 1) || c[start - 1] == '\'')) {
            --start;
        }
        const size_t after = one_blank_past(c, end);
        const bool francs = francs_before(c, start) || (after > end && francs_at(c, after));
        return francs ? end : i;
    });
}

Rewrite approximately_sign(std::string_view text, std::string_view about) {
    if (text.find('~') == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view SIGNS = U"$\u20AC\u00A3\u00A5\u20B9\u20A9\u20BD\u20BA\u20B4\u20AA\u0E3F\u20AB";
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '~' || (i > 0 && (is_word_char(c[i - 1]) || c[i - 1] == '~'))) {
            return i;
        }
        const size_t amount = i + 1;
        const size_t digit =
            amount < c.size() && SIGNS.find(c[amount]) != std::u32string_view::npos ? amount + 1 : amount;
        if (!ascii_digit_at(c, digit)) {
            return i;
        }
        out += about;
        out.push_back(' ');
        return amount;
    });
}

Rewrite root_sign(std::string_view text, std::string_view root) {
    if (text.find("\u221A") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [root](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != U'\u221A' || (i > 0 && is_word_char(c[i - 1])) || i + 1 >= c.size() ||
            !(ascii_digit_at(c, i + 1) || is_ascii_letter(c[i + 1]))) {
            return i;
        }
        out += root;
        out.push_back(' ');
        return i + 1;
    });
}

Rewrite division_sign(std::string_view text, std::string_view divided) {
    if (text.find("\u00F7") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [divided](const std::u32string & c, size_t i, std::string & out) {
        const bool spaced = i > 0 && c[i - 1] == ' ';
        const size_t left = spaced ? i - 1 : i;
        const size_t divisor = one_blank_past(c, i + 1);
        if (c[i] != U'\u00F7' || left == 0 || !ascii_digit_at(c, left - 1) || !ascii_digit_at(c, divisor) ||
            spaced != (divisor > i + 1)) {
            return i;
        }
        if (spaced) {
            out.pop_back();
        }
        out.push_back(' ');
        out += divided;
        out.push_back(' ');
        return divisor;
    });
}

Rewrite comparison_sign(std::string_view text, const ComparisonWords & words) {
    if (text.find_first_of("<>") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if ((c[i] != '<' && c[i] != '>') || (i > 0 && !text::among(U" (", c[i - 1]))) {
            return i;
        }
        const size_t number = one_blank_past(c, i + 1);
        const size_t digits = number < c.size() && text::among(U"-\u2212", c[number]) ? number + 1 : number;
        const size_t end = either_mark_number_end(c, digits);
        // "<3" glued on is a heart.
        if (end == digits || word_at(c, end) || (number == i + 1 && c.compare(number, end - number, U"3") == 0)) {
            return i;
        }
        const std::string_view word = c[i] == '<' ? words.less : words.greater;
        // Said after the number, the word would part it from a unit or a counted noun ("<5 °C",
        // "<18 वर्ष").
        const bool bare = end == c.size() || text::among(U".,;:!?)\u0964", c[end]);
        if (words.after && !bare) {
            return i;
        }
        if (words.after) {
            out += text::encode_utf8(std::u32string_view(c.data() + number, end - number));
            out += ' ';
            out += word;
            return end;
        }
        out += word;
        out += ' ';
        return number;
    });
}

namespace {

// Whether the star at i marks a batsman's runs not out: "82* off 53 balls", "45* at stumps",
// "Kohli on 87*", "Root (112*)".
bool not_out_star(const std::u32string & c, size_t i) {
    size_t runs = i;
    while (runs > 0 && ascii_digit_at(c, runs - 1) && i - runs < 3) {
        --runs;
    }
    const bool balls = c.compare(i + 1, 5, U" off ") == 0 && ascii_digit_at(c, i + 6);
    const bool on = runs >= 4 && c.compare(runs - 4, 4, U" on ") == 0;
    const bool bracketed = runs > 0 && c[runs - 1] == '(' && i + 1 < c.size() && (c[i + 1] == ')' || c[i + 1] == ',');
    // "Not out: Root 104*, Stokes 55*": after a batsman's name, with a word of cricket near or in a
    // list of such scores.
    const bool ends = i + 1 >= c.size() || text::among(U",;.)", c[i + 1]);
    const std::u32string_view name = runs > 1 && c[runs - 1] == ' ' ? word_ending_at(c, runs - 1) : U"";
    const size_t name_start = name.empty() ? 0 : runs - 1 - name.size();
    const bool listed_star = name_start >= 4 && c[name_start - 1] == ' ' && c[name_start - 2] == ',' &&
                             c[name_start - 3] == '*' && ascii_digit_at(c, name_start - 4);
    const bool batsman = ends && !name.empty() && is_ascii_capital(name[0]) &&
                         (listed_star || lang::common::race_stem_near(c, name_start, i + 1,
                                                                      {U"not out", U"Not out", U"wicket", U"innings",
                                                                       U"batt", U"century", U"stumps", U"overs"}));
    return runs < i && starts_free_number(c, runs) &&
           (balls || on || bracketed || batsman || c.compare(i + 1, 10, U" at stumps") == 0);
}

// The word of a hotel's stars the asterisk at k after one digit gives, before what they rate or
// after "rated" ("a 4* hotel" star, "rated 5*" stars; "£5*" marks a footnote), or "".
std::string_view hotel_stars_at(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view STARRED[] = {U"hotel",   U"hotels",  U"rating",     U"resort",
                                                      U"service", U"reviews", U"experience", U"accommodation"};
    if (k < 1 || c[k] != '*' || c[k - 1] < '1' || c[k - 1] > '7' || !starts_free_number(c, k - 1)) {
        return {};
    }
    // The join of two ratings after a star at k: ", ", " or ", " and ".
    const auto join_end = [&](size_t star) {
        return c.compare(star + 1, 2, U", ") == 0      ? star + 3
               : c.compare(star + 1, 4, U" or ") == 0  ? star + 5
               : c.compare(star + 1, 5, U" and ") == 0 ? star + 6
                                                       : size_t{0};
    };
    const auto starred_noun = [&](size_t star) {
        return (c.compare(star + 1, 1, U" ") == 0 || c.compare(star + 1, 1, U"-") == 0) &&
               listed(STARRED, word_starting_at(c, star + 2));
    };
    // "3* or 4* hotels": the first rating takes the noun of the second.
    const size_t next = join_end(k);
    const bool next_starred =
        next > 0 && next + 1 < c.size() && ascii_digit_at(c, next) && c[next + 1] == '*' && starred_noun(next + 1);
    if (starred_noun(k) || next_starred) {
        return " star";
    }
    const auto rated_at = [&](size_t star) {
        return star > 2 && c[star - 2] == ' ' && word_before_is(c, star - 2, U"rated");
    };
    // "rated 3*, 4*": a second rating after a rated one.
    size_t before = k - 1;
    while (before > 0 && c[before - 1] != '*' && k - before < 6) {
        --before;
    }
    const bool listed_rating = before > 3 && join_end(before - 1) == k - 1 && c[before - 2] >= '1' &&
                               c[before - 2] <= '7' && rated_at(before - 1);
    const bool rated = (rated_at(k) || listed_rating) && !word_at(c, k + 1) && !ascii_digit_at(c, k + 1) &&
                       c.compare(k + 1, 1, U"*") != 0;
    return !rated ? "" : c[k - 1] == '1' ? " star" : " stars";
}

}  // namespace

Rewrite estimated_signs_dropped(std::string_view text) {
    // The estimated sign is E2 84 AE.
    if (text.find("\xE2\x84\xAE") == std::string_view::npos) {
        return std::nullopt;
    }
    // "500 g ℮", "0,5 l℮": the mark of a packed measure is not said.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string &) {
        const size_t sign = c[i] == ' ' ? i + 1 : i;
        if (sign >= c.size() || c[sign] != U'\u212E' || i == 0 || !is_word_char(c[i - 1])) {
            return i;
        }
        return sign + 1;
    });
}

Rewrite ticker_pluses_dropped(std::string_view text) {
    if (text.find("+++") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '+' || (i > 0 && c[i - 1] != ' ')) {
            return i;
        }
        size_t end = i;
        while (end < c.size() && c[end] == '+') {
            ++end;
        }
        if (end - i < 3 || (end < c.size() && c[end] != ' ')) {
            return i;
        }
        const size_t next = end < c.size() ? end + 1 : end;
        // (The blank before the marks is written already, unless marks went before it.)
        if (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        if (!out.empty() && next < c.size()) {
            if (!text::among(U",.;:!?", c[i - 2])) {
                out += ",";
            }
            out += " ";
        }
        return next;
    });
}

Rewrite marking_asterisks(std::string_view text) {
    if (text.find('*') == std::string_view::npos) {
        return std::nullopt;
    }
    const auto opening = [](char32_t x) {
        return x == ' ' || x == '\n' || x == '\t' || x == '(' || x == '[' || x == '"';
    };
    const auto closing = [](char32_t x) {
        return is_word_char(x) || x == '%' || x == ')' || x == ']' || x == '"' || x == ':' || x == '.' || x == '!' ||
               x == '?';
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string &) {
        if (c[i] != '*' || (i > 0 && c[i - 1] == '*') || !hotel_stars_at(c, i).empty()) {
            return i;
        }
        size_t end = i;
        while (end < c.size() && c[end] == '*') {
            ++end;
        }
        if (end - i > 3) {
            return i;
        }
        const bool after_word = i > 0 && closing(c[i - 1]);
        const bool before_word = end < c.size() && is_word_char(c[end]);
        const bool line_start = i == 0 || c[i - 1] == '\n';
        // (A grade's star stays: "an A* in Maths".)
        const bool grade = i > 0 && c[i - 1] >= 'A' && c[i - 1] <= 'Z' && (i == 1 || !is_word_char(c[i - 2]));
        // (A hotel's class glued to its noun stays: "4*-Hotel".)
        const bool hotel_class = i > 0 && c[i - 1] >= '1' && c[i - 1] <= '7' && (i < 2 || !text::is_digit(c[i - 2])) &&
                                 end + 1 < c.size() && c[end] == '-' && is_word_char(c[end + 1]) &&
                                 !text::is_digit(c[end + 1]);
        const bool trailing = after_word && !before_word && !grade && !hotel_class && !not_out_star(c, i);
        const bool leading = (line_start || opening(c[i - 1])) && before_word && !text::is_digit(c[end]);
        const bool bullet = line_start && end < c.size() && c[end] == ' ';
        return bullet ? end + 1 : trailing || leading ? end : i;
    });
}

namespace {

// Whether the words before the blank at k give a score: "scored", "rated it", "gave them".
bool scored_before(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view VERBS[] = {U"scored", U"scores", U"score",  U"scoring", U"rated",
                                                    U"rates",  U"rating", U"got",    U"gets",    U"gave",
                                                    U"gives",  U"give",   U"earned", U"earns",   U"received"};
    // ("Mood 4/5, stress 2/10, pain 3/10": a health log's marks.)
    static constexpr std::u32string_view LABELS[] = {
        U"Score", U"score", U"Marks",  U"marks",  U"Rating", U"Grade", U"grade", U"GPA", U"Result", U"average",
        U"Mood",  U"mood",  U"Stress", U"stress", U"Pain",   U"pain",  U"Apgar", U"BCS", U"danger", U"Danger"};
    static constexpr std::u32string_view OBJECTS[] = {U"it", U"them", U"this", U"us", U"me", U"him", U"her"};
    const bool colon = k > 0 && c[k - 1] == ':';  // "Score: 8.5/10"
    const std::u32string_view word = word_ending_at(c, colon ? k - 1 : k);
    const size_t before = k - word.size() - 1;  // the blank before the word
    const bool more = !colon && k > word.size() + 1 && c[before] == ' ';
    if (more && listed(OBJECTS, word)) {
        return listed(VERBS, word_ending_at(c, before));
    }
    if (more && (word == U"of" || word == U"was" || word == U"is")) {  // "a GPA of 3.8/4.0", "the score was 8/10"
        return listed(LABELS, word_ending_at(c, before));
    }
    // ("Give 1/2 tablet": a dose; "give it 4/5" is a mark.)
    const bool bidding = word == U"give" || word == U"Give";
    return (listed_in_either_case(VERBS, std::u32string(word)) && !bidding) || listed(LABELS, word);
}

// Whether the word at k is one a share of ten counts: "9/10 dentists".
bool counted_by_share(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view NOUNS[] = {
        U"people",   U"dentists", U"doctors",   U"users",       U"voters",    U"parents",
        U"teachers", U"students", U"experts",   U"adults",      U"children",  U"women",
        U"men",      U"patients", U"customers", U"respondents", U"Americans", U"times"};
    return listed(NOUNS, word_starting_at(c, k));
}

}  // namespace

namespace {

// Whether "overs" comes in the clause that goes on at k, within a few words.
bool overs_after(const std::u32string & c, size_t k) {
    for (size_t at = k; at < c.size() && at < k + 40 && !text::among(U".;:!?\n", c[at]); ++at) {
        if (c[at] == ' ' && word_starting_at(c, at + 1) == U"overs") {
            return true;
        }
    }
    return false;
}

}  // namespace

// "225/45 R17", "205/55R16": a tyre's width, its profile and its rim at k, two twenty five forty
// five R seventeen, written to out; its end, or 0.
size_t tyre_size_said(const std::u32string & c, size_t k, std::string & out) {
    const size_t slash = k + 3;
    const size_t end = slash + 3;
    if (short_run_end(c, k, 3) != slash || c.compare(slash, 1, U"/") != 0 || short_run_end(c, slash + 1, 2) != end) {
        return 0;
    }
    const size_t rim = one_blank_past(c, end);
    const size_t rim_digits = c.compare(rim, 2, U"ZR") == 0 ? rim + 2 : c.compare(rim, 1, U"R") == 0 ? rim + 1 : rim;
    const size_t rim_end = rim_digits > rim ? short_run_end(c, rim_digits, 2) : rim;
    if (rim_end != rim_digits + 2 || word_at(c, rim_end)) {
        return 0;
    }
    const std::string width = text::encode_utf8(std::u32string_view(c.data() + k + 1, 2));
    out += text::encode_utf8(std::u32string_view(c.data() + k, 1)) +
           (width[0] == '0' ? " oh " + width.substr(1) : " " + width) + " " +
           text::encode_utf8(std::u32string_view(c.data() + slash + 1, 2)) + " " +
           text::encode_utf8(std::u32string_view(c.data() + rim, rim_digits - rim)) + " " +
           text::encode_utf8(std::u32string_view(c.data() + rim_digits, 2));
    return rim_end;
}

// Whether the word before k names a size ("size 38/40"), or k follows a list of sizes that does
// ("sizes 8/10, 12/14 and 16/18"): a few spans back at most.
bool after_size_word(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view SIZE_WORDS[] = {U"size", U"sizes", U"Size", U"Sizes", U"EU", U"UK"};
    for (int spans = 0; spans < 6 && k > 1 && c[k - 1] == ' '; ++spans) {
        if (listed(SIZE_WORDS, word_ending_at(c, k - 1))) {
            return true;
        }
        // (The comma may stand apart: "8/10 , 12/14".)
        const size_t joint = c[k - 2] == ','                                ? (k > 2 && c[k - 3] == ' ' ? k - 3 : k - 2)
                             : k >= 5 && c.compare(k - 5, 5, U" and ") == 0 ? k - 5
                                                                            : k;
        size_t from = joint;
        while (from > 0 && (ascii_digit_at(c, from - 1) || c[from - 1] == '/')) {
            --from;
        }
        if (joint == k || from == joint || c.find('/', from) >= joint) {
            return false;
        }
        k = from;
    }
    return false;
}

namespace {

// Whether the text holds one of `words` anywhere: the words that tell what a text is about.
template <size_t N>
bool holds_any(std::string_view text, const std::string_view (&words)[N]) {
    return std::any_of(std::begin(words), std::end(words),
                       [&](std::string_view word) { return text.find(word) != std::string_view::npos; });
}

// Whether `mark` stands right after a digit somewhere in the text ("0.50ct", "150 gr").
bool after_a_digit(std::string_view text, std::string_view mark) {
    for (size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
        if (at > 0 && text[at - 1] >= '0' && text[at - 1] <= '9') {
            return true;
        }
    }
    return false;
}

// Whether an English text is about printing: its "ppm" are pages, its "4/4" the inks on two sides.
bool about_printing(std::string_view text) {
    static constexpr std::string_view PRINTING[] = {"dpi", "print", "Print", "toner", "duplex", "gsm"};
    return holds_any(text, PRINTING);
}

}  // namespace

Rewrite en_scores(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view WINDS[] = {U"wind", U"winds", U"backing", U"veering", U"becoming"};
    // In a text about bets every price reads as odds: "Odds 5/2 on the favourite, 11/4 the field".
    static constexpr std::string_view BETTING[] = {"odds",     "Odds",     "favourite", "favorite", "each way",
                                                   "Each way", "each-way", "Evens",     "evens",    "fractional"};
    const bool betting = holds_any(text, BETTING);
    const bool printing = about_printing(text);
    return rewrite_each(text, [betting, printing](const std::u32string & c, size_t i, std::string & out) {
        // "wind 250/12", "Wind 270/15G25KT": a wind's direction digit by digit at its speed, gusting.
        const bool wind =
            i >= 5 && c[i - 1] == ' ' && listed_in_either_case(WINDS, std::u32string(word_ending_at(c, i - 1)));
        const size_t speed_end =
            wind && short_run_end(c, i, 3) == i + 3 && c.compare(i + 3, 1, U"/") == 0 ? short_run_end(c, i + 4, 2) : i;
        const size_t gust_end =
            speed_end > i + 4 && c.compare(speed_end, 1, U"G") == 0 ? short_run_end(c, speed_end + 1, 2) : speed_end;
        const bool gusting = gust_end > speed_end + 1;
        const size_t wind_end = c.compare(gusting ? gust_end : speed_end, 2, U"KT") == 0
                                    ? (gusting ? gust_end : speed_end) + 2
                                    : (gusting ? gust_end : speed_end);
        if (speed_end > i + 4 && (gusting || gust_end == speed_end) && !word_at(c, wind_end) &&
            std::stoi(text::encode_utf8(std::u32string_view(c.data() + i, 3))) <= 360) {
            const size_t speed = c[i + 4] == '0' && speed_end == i + 6 ? i + 5 : i + 4;  // "05" is five
            out += std::string(1, static_cast<char>(c[i])) + " " + std::string(1, static_cast<char>(c[i + 1])) + " " +
                   std::string(1, static_cast<char>(c[i + 2])) + " at " +
                   text::encode_utf8(std::u32string_view(c.data() + speed, speed_end - speed));
            out += gusting
                       ? " gusting " +
                             text::encode_utf8(std::u32string_view(c.data() + speed_end + 1, gust_end - speed_end - 1))
                       : "";
            out += wind_end > gust_end ? " knots" : "";
            return wind_end;
        }
        // "W32/L34": a pair of jeans by its waist and its leg.
        if (c[i] == 'W' && starts_word(c, i) && short_run_end(c, i + 1, 2) == i + 3 &&
            c.compare(i + 3, 2, U"/L") == 0 && short_run_end(c, i + 5, 2) == i + 7 && !word_at(c, i + 7)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, 3)) + " L" +
                   text::encode_utf8(std::u32string_view(c.data() + i + 5, 2));
            return i + 7;
        }
        // ("P215/65R16", "LT265/70R17": a passenger car's or a light truck's tyre.)
        const size_t service = c[i] == 'P' ? 1 : c.compare(i, 2, U"LT") == 0 ? 2 : 0;
        if (service > 0 && !(i > 0 && word_at(c, i - 1))) {
            std::string said = text::encode_utf8(std::u32string_view(c.data() + i, service)) + " ";
            if (const size_t tyre_end = tyre_size_said(c, i + service, said)) {
                out += said;
                return tyre_end;
            }
        }
        const size_t slash = ascii_digit_at(c, i) && starts_free_number(c, i) ? plain_number_end(c, i) : i;
        // "128/256/512 GB", "64/128/256GB": choices of a measure, three or more; "128/256GB",
        // "8/16 GB": two of a memory's size.
        std::vector<size_t> choices = {i};
        const bool head = !(i > 0 && c[i - 1] == '/');  // a chain is walked once, from its first number
        for (size_t at = slash;
             head && at + 1 < c.size() && at > choices.back() && c[at] == '/' && ascii_digit_at(c, at + 1);
             at = plain_number_end(c, at + 1)) {
            choices.push_back(at + 1);
        }
        static constexpr std::u32string_view MEASURES[] = {U"GB", U"TB", U"MB", U"mm", U"cm", U"m",  U"kg", U"g",
                                                           U"ml", U"l",  U"L",  U"V",  U"W",  U"Hz", U"in"};
        static constexpr std::u32string_view SIZES[] = {U"GB", U"TB", U"MB"};
        const size_t choices_end = choices.size() >= 2 ? plain_number_end(c, choices.back()) : i;
        const size_t unit = one_blank_past(c, choices_end);
        const bool measured = choices.size() >= 3 ? listed(MEASURES, word_starting_at(c, unit))
                                                  : listed(SIZES, word_starting_at(c, unit));
        // A date: a part led by a zero, or a year last ("4/7/1990 in Leeds").
        const bool year_last = choices.size() == 3 && choices_end == choices[2] + 4 &&
                               (c.compare(choices[2], 2, U"19") == 0 || c.compare(choices[2], 2, U"20") == 0);
        const bool date = year_last || std::any_of(choices.begin(), choices.end(),
                                                   [&](size_t k) { return c[k] == '0' && ascii_digit_at(c, k + 1); });
        const bool measure = choices_end > i && !date && measured;
        if (measure) {
            // "8/256 GB": a phone's memory and its storage, not a choice.
            const auto size_of = [&](size_t k, size_t end) {
                return std::stoul(text::encode_utf8(std::u32string_view(c.data() + k, std::min<size_t>(end - k, 4))));
            };
            const bool memory_and_storage = choices.size() == 2 && c.compare(unit, 2, U"GB") == 0 &&
                                            size_of(i, choices[1] - 1) <= 32 && size_of(choices[1], choices_end) >= 64;
            // "RAM 7.8/16 GB", "120/500 GB used": what is used of the whole.
            const std::u32string_view first(c.data() + i, choices.back() - 1 - i);
            const bool used_of_whole =
                choices.size() == 2 &&
                (first.find('.') != std::u32string_view::npos ||
                 word_starting_at(c, one_blank_past(c, unit + word_starting_at(c, unit).size())) == U"used");
            const char * const last_joint = used_of_whole ? " of " : memory_and_storage ? " and " : " or ";
            for (size_t k = 0; k < choices.size(); ++k) {
                out += k == 0 ? "" : k + 1 == choices.size() ? last_joint : ", ";
                const size_t part_end = k + 1 < choices.size() ? choices[k + 1] - 1 : choices_end;
                out += text::encode_utf8(std::u32string_view(c.data() + choices[k], part_end - choices[k]));
            }
            return choices_end;
        }
        // "scored 8 / 10": a mark with its slash set apart.
        const size_t spaced_end = slash > i && c.compare(slash, 3, U" / ") == 0 ? plain_number_end(c, slash + 3) : 0;
        if (spaced_end > slash + 3 && ends_free_number(c, spaced_end) && c.compare(spaced_end, 2, U" /") != 0 &&
            i > 1 && c[i - 1] == ' ' && scored_before(c, i - 1)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, slash - i)) + " out of " +
                   text::encode_utf8(std::u32string_view(c.data() + slash + 3, spaced_end - slash - 3));
            return spaced_end;
        }
        const size_t end = slash > i && slash < c.size() && c[slash] == '/' ? plain_number_end(c, slash + 1) : slash;
        // "245/6 after 50 overs": a cricket side's runs for its wickets.
        if (slash - i >= 2 && slash - i <= 3 && end == slash + 2 && ends_free_number(c, end) && overs_after(c, end)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, slash - i)) + " for ";
            out.push_back(static_cast<char>(c[slash + 1]));
            return end;
        }
        if (const size_t tyre_end = slash > i ? tyre_size_said(c, i, out) : 0) {
            return tyre_end;
        }
        if (end <= slash + 1 || end - slash > 8 || !ends_free_number(c, end) || (end < c.size() && c[end] == '/')) {
            return i;
        }
        static constexpr std::u32string_view ODDS[] = {U"odds", U"Odds"};
        const std::string score = text::encode_utf8(std::u32string_view(c.data() + i, slash - i));
        const std::string scale = text::encode_utf8(std::u32string_view(c.data() + slash + 1, end - slash - 1));
        // "visual acuity 6/6", "VA: 6/12", "6/9 vision": a sight test's score, six six.
        static constexpr std::u32string_view SIGHT[] = {U"acuity", U"Acuity", U"VA", U"visus", U"Visus", U"vision"};
        const size_t before = i > 1 && c[i - 1] == ' ' ? (c[i - 2] == ':' ? i - 2 : i - 1) : 0;
        if ((score == "6" || score == "20") && end - slash <= 3 &&
            ((before > 0 && listed(SIGHT, word_ending_at(c, before))) || c.compare(end, 7, U" vision") == 0)) {
            out += score + " " + scale;
            return end;
        }
        const bool within = std::strtod(score.c_str(), nullptr) <= std::strtod(scale.c_str(), nullptr);
        // "got 3/4 of the votes" is a share of them.
        const bool of_after = end + 1 < c.size() && c[end] == ' ' && word_starting_at(c, end + 1) == U"of";
        const bool scored = i > 1 && c[i - 1] == ' ' && !of_after && scored_before(c, i - 1);
        const bool share = scale == "10" && end + 1 < c.size() && c[end] == ' ' && counted_by_share(c, end + 1);
        // "4.5/5", "10/10", "5/5 stars", "a 7/10.": a mark on a scale, never a fraction of it.
        static constexpr std::string_view SCALES[] = {"4", "4.0", "5", "10", "20", "100"};
        const bool on_scale = listed(SCALES, scale);
        // "5/5 stars", "6.5/9 points", "2/4 correct": a mark on its own scale.
        static constexpr std::u32string_view MARKED_BY[] = {U"points", U"pts", U"correct"};
        const std::u32string_view next = end + 1 < c.size() && c[end] == ' ' ? word_starting_at(c, end + 1) : U"";
        const bool stars = next.substr(0, 4) == U"star" || listed(MARKED_BY, next);
        // ("20/20 vision" is twenty twenty, "a 50/50 split" fifty fifty.)
        const bool marked = (on_scale && score.find('.') != std::string::npos) ||
                            (score == scale && scale != "20" && scale != "50") || stars;
        const bool after_article =
            i > 2 && c[i - 1] == ' ' && (word_before_is(c, i - 1, U"a") || word_before_is(c, i - 1, U"an"));
        static constexpr std::u32string_view NUMBERED[] = {
            U"track",   U"disc",  U"episode", U"part",    U"page",     U"slide", U"step",  U"day",  U"chapter",
            U"photo",   U"lap",   U"round",   U"game",    U"question", U"week",  U"stage", U"rank", U"ranked",
            U"attempt", U"retry", U"try",     U"edition", U"print",    U"card",  U"thread"};
        // "38/42 lifts open", "Runs: 64/110 open": how many of a resort's lifts or runs are open.
        static constexpr std::u32string_view OPENED[] = {U"lifts", U"runs", U"trails", U"slopes", U"pistes"};
        const bool opened = listed(OPENED, next) || next == U"open" ||
                            (before > 0 && c[before] == ':' &&
                             listed_in_either_case(OPENED, std::u32string(word_ending_at(c, before))));
        // ("Follow for more! 1/10 🧵": a post of a thread.)
        const bool numbered =
            (i > 1 && c[i - 1] == ' ' && listed_in_either_case(NUMBERED, std::u32string(word_ending_at(c, i - 1)))) ||
            c.compare(end, 2, U" \U0001F9F5") == 0 || opened ||
            (i > 3 && (c.compare(i - 4, 4, U"ep. ") == 0 || c.compare(i - 4, 4, U"Ep. ") == 0));

        // "odds 5/2": five to two.
        // "odds of 5/2", "the odds are 100/1"
        const size_t odds_end = i > 4 && word_before_is(c, i - 1, U"of")    ? i - 4
                                : i > 5 && word_before_is(c, i - 1, U"are") ? i - 5
                                                                            : i - 1;
        const bool odds = i > 1 && c[i - 1] == ' ' && listed(ODDS, word_ending_at(c, odds_end));
        // "3/1 to win", "the 11/4 favourite", "the favourite is 11/4": a bookmaker's price.
        static constexpr std::u32string_view PRICED[] = {U"favourite", U"favorite", U"shot", U"outsider"};
        const bool priced = listed(PRICED, next) || (next == U"to" && word_starting_at(c, end + 4) == U"win") ||
                            (i > 5 && word_before_is(c, i - 1, U"is") && listed(PRICED, word_ending_at(c, i - 4)));
        const bool whole = score.find('.') == std::string::npos && scale.find('.') == std::string::npos;
        // ("11/4 the field", "7/4 second", "33/1 bar": a price before what it is for.)
        static constexpr std::u32string_view PRICED_FOR[] = {U"second",     U"third",   U"bar",
                                                             U"fractional", U"against", U"joint"};
        const bool for_field = next == U"the" && word_starting_at(c, end + 5) == U"field";
        const bool at_sign = i > 1 && c.compare(i - 2, 2, U"@ ") == 0;
        const bool price_in_bets = betting && (listed(PRICED_FOR, next) || for_field || at_sign) && !numbered &&
                                   c[i] != '0' && c[slash + 1] != '0';
        if ((odds || priced || price_in_bets) && whole) {
            out += score + " to " + scale;
            return end;
        }
        // "bowled 4/32", "figures of 5/21", "took 3/40": a bowler's wickets for runs.
        static constexpr std::u32string_view BOWLED[] = {U"bowled", U"took", U"taking", U"figures"};
        const size_t bowled_end = i > 4 && word_before_is(c, i - 1, U"of") ? i - 4 : i - 1;  // "figures of 5/21"
        const bool bowled = i > 1 && c[i - 1] == ' ' && listed(BOWLED, word_ending_at(c, bowled_end)) &&
                            slash - i <= 2 && std::strtod(score.c_str(), nullptr) <= 10 && !of_after &&
                            std::strtod(scale.c_str(), nullptr) >= 10 && whole;
        if (bowled) {
            out += score + " for " + scale;
            return end;
        }
        const size_t mark = end + 1 < c.size() && c[end] == ' ' ? end + 1 : end;  // a mark set apart
        const bool alone = end == c.size() || (mark < c.size() && text::among(U".,;:!?)", c[mark]));
        // "Metacritic 92/100.": a mark out of a hundred ("1/100" stays a hundredth).
        const bool centile = scale == "100" && slash - i == 2 && c[i] != '0' && alone;
        // "England were 245/6", "India 320/4 (45 overs)", "Australia 350/8 declared": a batting
        // side's runs for wickets, after a verb or after the side's name before what the innings did.
        static constexpr std::u32string_view BATTED[] = {U"were", U"reached", U"posted", U"closed", U"finished"};
        static constexpr std::u32string_view INNINGS[] = {U"declared", U"at", U"in", U"after", U"overnight"};
        const std::u32string_view side = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const bool overs = c.compare(end, 2, U" (") == 0 && ascii_digit_at(c, end + 2);
        const bool named_side = !side.empty() && is_ascii_capital(side[0]) && !numbered &&
                                std::strtod(score.c_str(), nullptr) >= 50 && (overs || listed(INNINGS, next));
        // "The score was 287/6."
        const bool score_was = !within && (side == U"was" || side == U"is") && i > side.size() + 2 &&
                               c[i - 2 - side.size()] == ' ' && word_before_is(c, i - 2 - side.size(), U"score");
        if ((listed(BATTED, side) || named_side || score_was) && !of_after && slash - i >= 2 && end - slash - 1 <= 2 &&
            std::strtod(scale.c_str(), nullptr) <= 10 && whole) {
            out += score + " for " + scale;
            return end;
        }
        // "in 3/4 time", "a 6/8 meter": a time signature, its two numbers.
        // "size 38/40", "sizes 10/12": a size that spans two.
        // ("Serving size 2/3 cup" is a share of a cup.)
        static constexpr std::u32string_view SHARED[] = {U"cup",  U"cups",     U"tsp",        U"tbsp",
                                                         U"inch", U"teaspoon", U"tablespoon", U"oz"};
        const bool sized = after_size_word(c, i) &&
                           std::strtod(score.c_str(), nullptr) < std::strtod(scale.c_str(), nullptr) &&
                           !listed(SHARED, next);
        if (sized && whole) {
            out += score + " to " + scale;
            return end;
        }
        // "32/42 mpg": the economy in town and on the highway; "4/4 color": a print's inks on its
        // two sides.
        const bool inks = ((printing && alone) || next == U"color" || next == U"colour" || next == U"process") &&
                          slash - i == 1 && end - slash == 2 && c[i] <= '4' && c[slash + 1] <= '4';
        if (next == U"mpg" || next == U"MPG" || inks) {
            out += score + " over " + scale;
            return end;
        }
        // "Snow depth base/summit: 45/180 cm": one depth for each place the label names.
        static constexpr std::u32string_view DEPTHS[] = {U"cm", U"in", U"m", U"ft", U"mm"};
        const size_t label_end = i > 2 && c.compare(i - 2, 2, U": ") == 0 ? i - 2 : 0;
        const std::u32string_view second_place = label_end > 0 ? word_ending_at(c, label_end) : U"";
        const bool places = !second_place.empty() && second_place.size() + 1 < label_end &&
                            c[label_end - second_place.size() - 1] == '/' &&
                            !word_ending_at(c, label_end - second_place.size() - 1).empty();
        if (places && (listed(DEPTHS, next) || c.compare(end, 1, U"\"") == 0) && whole) {
            out += score + " and " + scale;
            return end;
        }
        // "a jig in 6/8.": eighths after "in" that end a clause.
        static constexpr std::u32string_view METER[] = {U"time", U"meter", U"metre", U"signature"};
        static constexpr std::string_view EIGHTHS[] = {"6", "9", "12"};
        // ("in 4/4", "in 3/4": quarters, the same way.)
        static constexpr std::string_view QUARTERS[] = {"2", "3", "4", "5"};
        const bool in_eighths =
            ((scale == "8" && listed(EIGHTHS, score)) || (scale == "4" && listed(QUARTERS, score))) && alone && i > 3 &&
            c[i - 1] == ' ' && word_before_is(c, i - 1, U"in");
        if (in_eighths || (end + 1 < c.size() && c[end] == ' ' && listed(METER, word_starting_at(c, end + 1)) &&
                           slash - i <= 2 && end - slash <= 3 && whole)) {
            out += score + " " + scale;
            return end;
        }
        if (!within || !(scored || share || numbered || ((marked || centile) && !of_after) ||
                         (after_article && alone && on_scale))) {
            return i;
        }
        // "scored 9/10", "GPA of 3.8/4.0", "9/10 dentists": nine out of ten; "Track 3/12": three of twelve.
        out += score;
        out += numbered ? " of " : " out of ";
        out += scale;
        return end;
    });
}

namespace {

// The word a street's kind written short stands for ("Ave": "Avenue"), or "".
std::string_view street_word(std::u32string_view word) {
    static constexpr std::pair<std::u32string_view, std::string_view> STREETS[] = {
        {U"St", "Street"}, {U"Ave", "Avenue"},   {U"Blvd", "Boulevard"}, {U"Rd", "Road"},
        {U"Ln", "Lane"},   {U"Dr", "Drive"},     {U"Ct", "Court"},       {U"Pl", "Place"},
        {U"Sq", "Square"}, {U"Pkwy", "Parkway"}, {U"Hwy", "Highway"}};
    return words_for(STREETS, word);
}

// Whether what follows a street's point at k ends its name: the end, a comma, a small word or
// a compass point ("Ave. NW").
bool street_ends(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view COMPASS[] = {U"N", U"S", U"E", U"W", U"NW", U"NE", U"SW", U"SE"};
    if (k == c.size() || text::among(U",;", c[k])) {
        return true;
    }
    if (c[k] != ' ' || k + 1 >= c.size()) {
        return false;
    }
    const std::u32string_view next = word_starting_at(c, k + 1);
    return text::is_lowercase(c[k + 1]) || listed(COMPASS, next);
}

// The ending of the ordinal of a number's digits: "st" for 21, "th" for 11 and 59.
std::string_view ordinal_suffix(std::string_view digits) {
    const char last = digits.back();
    const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
    return teen || last < '1' || last > '3' ? "th" : last == '1' ? "st" : last == '2' ? "nd" : "rd";
}

// Whether a word is an ordinal written with digits: "2nd", "21st".
bool ordinal_number(std::u32string_view word) {
    static constexpr std::u32string_view ENDINGS[] = {U"st", U"nd", U"rd", U"th"};
    return word.size() >= 3 && is_ascii_digit(word[0]) && listed(ENDINGS, word.substr(word.size() - 2));
}

// Whether the point at k after a word cut short ends no sentence: a mark or a small letter follows
// ("the 17th c., cars", "3rd fl. at"), or with `eras` an era ("the 5th c. BC").
bool short_word_point_goes(const std::u32string & c, size_t k, bool eras) {
    static constexpr std::u32string_view ERAS[] = {U"BC", U"BCE", U"AD", U"CE"};
    if (k + 1 >= c.size() || c[k] != '.') {
        return false;
    }
    return text::among(U",;:)", c[k + 1]) ||
           (c[k + 1] == ' ' && k + 2 < c.size() &&
            (!is_ascii_capital(c[k + 2]) || (eras && listed(ERAS, word_starting_at(c, k + 2)))));
}

// Whether a file number may start at i: after "No.", "ref" or "reference" ("case no. 123/26"),
// after "number" and what it numbers before a dash or a slash ("Policy number 123-456-789"), or with a year
// as one of its two parts after a law's or a case's noun ("Law 15/2020"; "in case 1/2 fail" is
// a fraction).
bool file_number_at(const std::u32string & c, size_t i) {
    static constexpr std::u32string_view NUMBER_WORDS[] = {U"no", U"nos", U"ref"};
    static constexpr std::u32string_view NUMBERED[] = {U"law",        U"case",     U"regulation", U"directive",
                                                       U"resolution", U"decision", U"file"};
    // ("Booking reference: 4821-7734".)
    static constexpr std::u32string_view REFERENCE_WORDS[] = {U"reference", U"ref"};
    static constexpr std::u32string_view NUMBER_WORD[] = {U"number"};
    if (i < 3 || c[i - 1] != ' ') {
        return false;
    }
    const bool mark = text::among(U".:", c[i - 2]);
    const std::u32string word(word_ending_at(c, mark ? i - 2 : i - 1));
    // ("Policy number 123-456-789": after what it numbers; "the number 100-200" is a range.)
    static constexpr std::u32string_view NUMBERED_THINGS[] = {
        U"policy",   U"order",  U"account",      U"customer",    U"booking",    U"reservation", U"tracking",
        U"invoice",  U"claim",  U"serial",       U"ticket",      U"membership", U"member",      U"confirmation",
        U"contract", U"client", U"registration", U"application", U"reference",  U"case",        U"passport"};
    const size_t word_start = (mark ? i - 2 : i - 1) - word.size();
    const bool numbered_thing =
        word_start > 1 && c[word_start - 1] == ' ' &&
        listed_in_either_case(NUMBERED_THINGS, std::u32string(word_ending_at(c, word_start - 1)));
    // ("Reference number: 13/123456/26": its parts apart by slashes.)
    const size_t digits_end = short_run_end(c, i, 6);
    if (listed_in_either_case(REFERENCE_WORDS, word) ||
        (listed_in_either_case(NUMBER_WORD, word) && numbered_thing && digits_end > i && digits_end < c.size() &&
         text::among(U"-/", c[digits_end]))) {
        return true;
    }
    if (mark) {
        return listed_in_either_case(NUMBER_WORDS, word);
    }
    // ("Add MS 4521/3": a manuscript's shelf mark.)
    if (word == U"MS" || word == U"MSS") {
        return true;
    }
    const auto year_at = [&](size_t k) {
        return short_run_end(c, k, 4) == k + 4 && (c.compare(k, 2, U"19") == 0 || c.compare(k, 2, U"20") == 0);
    };
    const size_t slash = short_run_end(c, i, 4);
    const bool year_part = slash > i && slash < c.size() && c[slash] == '/' && (year_at(i) || year_at(slash + 1));
    // "Regulation (EU) 2016/679": the body that made it in brackets after the noun.
    static constexpr std::u32string_view BODIES[] = {U"(EU)", U"(EC)", U"(EEC)"};
    size_t noun_end = i - 1;
    for (const std::u32string_view body : BODIES) {
        if (noun_end > body.size() + 1 && c.compare(noun_end - body.size(), body.size(), body) == 0 &&
            c[noun_end - body.size() - 1] == ' ') {
            noun_end -= body.size() + 1;
        }
    }
    // ("Regulation (EC) No 1907/2006")
    const std::u32string_view noun = word_ending_at(c, noun_end);
    // ("SI 2015/1234": a statutory instrument.)
    return year_part && (noun == U"No" || noun == U"SI" || listed_in_either_case(NUMBERED, std::u32string(noun)));
}

}  // namespace

Rewrite en_motorway_junctions(std::string_view text) {
    if ((text.find('J') == std::string_view::npos && text.find("(M)") == std::string_view::npos) ||
        text.find_first_of("MA") == std::string_view::npos) {
        return std::nullopt;
    }
    // Whether a motorway or a trunk road, "M25", "A1(M)" or "A14", is named in the sentence within 64
    // characters before k.
    const auto motorway_before = [](const std::u32string & c, size_t k) {
        for (size_t p = k; p > 0 && p + 64 > k && !text::among(U".!?", c[p - 1]); --p) {
            // (An A and one digit is rather a paper's size: "A4".)
            const bool m_road = (c[p - 1] == 'M' || (c[p - 1] == 'A' && ascii_digit_at(c, p + 1))) &&
                                ascii_digit_at(c, p) && starts_word(c, p - 1);
            if ((m_road && !word_at(c, short_run_end(c, p, 3))) || c.compare(p - 1, 3, U"(M)") == 0) {
                return true;
            }
        }
        return false;
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        // "the A1(M)": a road built to a motorway's standard, "A one M".
        if (c.compare(i, 3, U"(M)") == 0 && ascii_digit_at(c, i - 1) && !word_at(c, i + 3)) {
            size_t road = i - 1;
            while (road > 0 && ascii_digit_at(c, road - 1)) {
                --road;
            }
            if (road > 0 && c[road - 1] == 'A' && starts_word(c, road - 1)) {
                out += " M";
                return i + 3;
            }
        }
        // The end of a junction's number at k, "J10", "J10a", or k.
        const auto junction_end = [&](size_t k) {
            const size_t digits_end = k < c.size() && c[k] == 'J' ? short_run_end(c, k + 1, 2) : k;
            const size_t end = digits_end < c.size() && text::among(U"ab", c[digits_end]) ? digits_end + 1 : digits_end;
            return digits_end > k + 1 && !word_at(c, end) ? end : k;
        };
        // "J4-J5", "J10–J11": from one junction to the next.
        if ((c[i] == '-' || c[i] == U'\u2013') && junction_end(i + 1) > i + 1 && i > 2 && word_at(c, i - 1)) {
            size_t k = i - 1;
            while (k > 0 && word_at(c, k - 1)) {
                --k;
            }
            if (junction_end(k) == i && motorway_before(c, k)) {
                out += " to junction ";
                return i + 2;
            }
        }
        if (!starts_word(c, i) || junction_end(i) == i || !motorway_before(c, i)) {
            return i;
        }
        out += "junction ";
        return i + 1;
    });
}

Rewrite en_clock_seconds(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    // "at 10:15:30", "03:42:17 GMT": a clock's time to the second, "ten fifteen and thirty
    // seconds" (elsewhere "1:02:03" is a time taken).
    static constexpr std::u32string_view ZONES[] = {U"UTC", U"GMT", U"BST", U"CET", U"CEST", U"EST", U"EDT", U"CST",
                                                    U"CDT", U"MST", U"MDT", U"PST", U"PDT",  U"ET",  U"PT",  U"local"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t hour_end = starts_free_number(c, i) ? short_run_end(c, i, 2) : i;
        const bool shape = hour_end > i && c.compare(hour_end, 1, U":") == 0 &&
                           short_run_end(c, hour_end + 1, 2) == hour_end + 3 && c.compare(hour_end + 3, 1, U":") == 0 &&
                           short_run_end(c, hour_end + 4, 2) == hour_end + 6 && ends_free_number(c, hour_end + 6);
        if (!shape || two_digit_value(c, hour_end + 4) > 59 || two_digit_value(c, hour_end + 1) > 59 ||
            (hour_end == i + 2 && two_digit_value(c, i) > 23)) {
            return i;
        }
        // (After "at" only an hour of two digits: "stands at 2:01:09" is a record.)
        const bool at = i > 2 && c[i - 1] == ' ' && word_before_is(c, i - 1, U"at") && hour_end == i + 2;
        const bool zone = c.compare(hour_end + 6, 1, U" ") == 0 && listed(ZONES, word_starting_at(c, hour_end + 7));
        if (!at && !zone) {
            return i;
        }
        const unsigned seconds = two_digit_value(c, hour_end + 4);
        out += text::encode_utf8(std::u32string_view(c.data() + i, hour_end + 3 - i));
        if (seconds > 0) {
            out += " and " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
        }
        return hour_end + 6;
    });
}

Rewrite en_pressure_millibars(std::string_view text) {
    if (text.find("ressure") == std::string_view::npos) {
        return std::nullopt;
    }
    // "Pressure 985 mb", "a central pressure of 940mb": millibars, not megabytes, where pressure is
    // named within 32 characters before the number.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c.compare(i, 2, U"mb") != 0 || word_at(c, i + 2) || i < 2) {
            return i;
        }
        size_t number = c[i - 1] == ' ' ? i - 1 : i;
        if (!ascii_digit_at(c, number - 1)) {
            return i;
        }
        while (number > 0 && (ascii_digit_at(c, number - 1) || (c[number - 1] == '.' && ascii_digit_at(c, number)))) {
            --number;
        }
        for (size_t p = number; p > 0 && p + 32 > number && !text::among(U".!?,;:", c[p - 1]); --p) {
            if (c.compare(p - 1, 8, U"pressure") == 0 || c.compare(p - 1, 8, U"Pressure") == 0) {
                out += "millibars";
                return i + 2;
            }
        }
        return i;
    });
}

Rewrite en_wind_directions(std::string_view text) {
    if (text.find("ind") == std::string_view::npos && text.find("mov") == std::string_view::npos &&
        text.find("head") == std::string_view::npos && text.find("vel") == std::string_view::npos &&
        text.find(" of ") == std::string_view::npos && text.find(" kn") == std::string_view::npos &&
        text.find(" kt") == std::string_view::npos && text.find(" NW") == std::string_view::npos &&
        text.find(" NE") == std::string_view::npos && text.find(" SW") == std::string_view::npos &&
        text.find(" SE") == std::string_view::npos) {
        return std::nullopt;
    }
    // "Wind NW 15-20 mph", "winds SSE 10 knots", "Wind: SW 45 km/h", a sea forecast's "NE 5-6 kn": the
    // point of the compass the wind comes from; where a storm is going and where a place lies from
    // another, "45 km ESE of".
    static constexpr std::pair<std::u32string_view, std::string_view> POINTS[] = {
        {U"N", "north"}, {U"NNE", "north-northeast"}, {U"NE", "northeast"}, {U"ENE", "east-northeast"},
        {U"E", "east"},  {U"ESE", "east-southeast"},  {U"SE", "southeast"}, {U"SSE", "south-southeast"},
        {U"S", "south"}, {U"SSW", "south-southwest"}, {U"SW", "southwest"}, {U"WSW", "west-southwest"},
        {U"W", "west"},  {U"WNW", "west-northwest"},  {U"NW", "northwest"}, {U"NNW", "north-northwest"}};
    static constexpr std::u32string_view WINDS[] = {U"wind", U"winds", U"backing", U"veering", U"becoming"};
    static constexpr std::u32string_view COURSES[] = {U"moving", U"move",    U"moves",      U"moved",    U"heads",
                                                      U"headed", U"heading", U"travelling", U"traveling"};
    static constexpr std::u32string_view DISTANCES[] = {U"km", U"mi", U"miles", U"kilometres", U"kilometers"};
    static constexpr std::u32string_view SPEEDS[] = {U"kn", U"kt", U"kts", U"knots"};
    // Whether a wind's speed follows the point ending at k: a number, or two at a dash, and its unit.
    const auto speed_after = [](const std::u32string & c, size_t k) {
        const size_t first = k + 1 < c.size() && c[k] == ' ' ? short_run_end(c, k + 1, 3) : k;
        const bool dash = first > k + 1 && first < c.size() && c[first] == '-';
        const size_t last = dash ? short_run_end(c, first + 1, 3) : first;
        return first > k + 1 && (!dash || last > first + 1) && last < c.size() && c[last] == ' ' &&
               listed(SPEEDS, word_starting_at(c, last + 1));
    };
    // ("Forecast: SW 6 to gale 8": in a sea forecast a point before a force on the Beaufort scale.)
    static constexpr std::string_view SEA_FORECASTS[] = {"gale", "Gale", "Bft", "Beaufort", "sea state", "Sea state"};
    const bool sea_forecast = std::any_of(std::begin(SEA_FORECASTS), std::end(SEA_FORECASTS),
                                          [&](std::string_view w) { return text.find(w) != std::string_view::npos; });
    const auto force_after = [](const std::u32string & c, size_t k) {
        const size_t force_end = c.compare(k, 1, U" ") == 0 ? short_run_end(c, k + 1, 2) : k;
        const unsigned force = force_end == k + 2   ? digit_value(c[k + 1])
                               : force_end == k + 3 ? two_digit_value(c, k + 1)
                                                    : 99;
        return force <= 12 && !word_at(c, force_end);
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const size_t word_end = i > 2 && c[i - 2] == ':' ? i - 2 : i - 1;
        const std::u32string word_before(i >= 2 && c[i - 1] == ' ' ? word_ending_at(c, word_end) : U"");
        const std::u32string_view point = word_starting_at(c, i);
        // ("45 km ESE of Ankara"; "the storm is moving NW", "heads E at 10 mph", but "moves N steps")
        const size_t end = i + point.size();
        // ("40km NE of Izmir": the distance's unit glued to its number.)
        const size_t unit_start = word_before.find_first_not_of(U"0123456789.,");
        const std::u32string_view unit = unit_start == std::u32string::npos || unit_start == 0
                                             ? std::u32string_view(word_before)
                                             : std::u32string_view(word_before).substr(unit_start);
        // ("25 mi (40 km) NE of Leeds": the distance in two units.)
        const bool bracketed = word_before.empty() && i >= 3 && c[i - 1] == ' ' && c[i - 2] == ')';
        const bool of_place = (listed(DISTANCES, unit) || (bracketed && listed(DISTANCES, word_ending_at(c, i - 2)))) &&
                              c.compare(end, 4, U" of ") == 0;
        const bool course = listed_in_either_case(COURSES, word_before) &&
                            (end == c.size() || text::among(U".,;!?)", c[end]) || c.compare(end, 4, U" at ") == 0);
        const std::string_view name = words_for(POINTS, point);
        const bool blowing = starts_word(c, i) && speed_after(c, end);
        // "1600 Pennsylvania Ave NW", "First St. SE,": a city's quarter after its street.
        static constexpr std::u32string_view STREETS[] = {U"Ave",  U"Avenue", U"St", U"Street", U"Blvd", U"Rd",
                                                          U"Road", U"Dr",     U"Pl", U"Place",  U"Ct",   U"Way"};
        const size_t street_end = i >= 3 && c[i - 1] == ' ' && c[i - 2] == '.' ? i - 2 : word_end;
        const bool quarter = point.size() == 2 && i >= 3 && c[i - 1] == ' ' &&
                             listed(STREETS, word_ending_at(c, street_end)) &&
                             (end == c.size() || text::among(U".,;)", c[end]));
        // ("Swell from the SW", "from the NNE at first.")
        const bool from_the = point.size() >= 2 && word_before == U"the" && i >= 9 &&
                              c.compare(i - 9, 5, U"from ") == 0 && (i == 9 || c[i - 10] == ' ') &&
                              (end == c.size() || text::among(U".,;!?) ", c[end]));
        const bool forecast_force = sea_forecast && point.size() >= 2 && starts_word(c, i) && force_after(c, end);
        if (!(listed_in_either_case(WINDS, word_before) || of_place || course || blowing || quarter || from_the ||
              forecast_force) ||
            name.empty()) {
            return i;
        }
        out += name;
        return i + point.size();
    });
}

Rewrite en_reference_words(std::string_view text) {
    // Before a number.
    static constexpr std::pair<std::u32string_view, std::string_view> WORDS[] = {
        {U"p", "page"},         {U"pg", "page"},         {U"c", "circa"},          {U"ca", "circa"},
        {U"ext", "extension"},  {U"Ext", "extension"},   {U"Art", "article"},      {U"Arts", "articles"},
        {U"para", "paragraph"}, {U"Para", "paragraph"},  {U"paras", "paragraphs"}, {U"Sec", "section"},
        {U"Sect", "section"},   {U"Ch", "chapter"},      {U"Eq", "equation"},      {U"eq", "equation"},
        {U"Eqs", "equations"},  {U"Apt", "apartment"},   {U"apt", "apartment"},    {U"Sc", "scene"},
        {U"ll", "lines"},       {U"Est", "established"}, {U"Pop", "population"},   {U"Elev", "elevation"},
        {U"Figs", "figures"},   {U"Op", "opus"},         {U"op", "opus"},          {U"min", "minimum"},
        {U"Min", "minimum"},    {U"max", "maximum"},     {U"Max", "maximum"},      {U"Ep", "episode"},
        {U"ep", "episode"},     {U"Pt", "part"},         {U"pt", "part"},          {U"no", "number"},
        {U"nos", "numbers"},    {U"s", "section"},       {U"ss", "sections"},      {U"wt", "weight"},
        {U"Wt", "weight"},      {U"Sch", "schedule"},    {U"plat", "platform"},    {U"Plat", "platform"},
        {U"Cat", "category"},   {U"reg", "regulation"},  {U"Reg", "regulation"},   {U"regs", "regulations"},
        {U"Doc", "document"}};
    // A life's years at the start, after a bracket, a comma or a semicolon: "(b. 1879, d. 1955)", "(fl. 1560)"; a
    // reign's or a marriage's year, "(r. 1837–1901)", ", m. 1925".
    static constexpr std::pair<std::u32string_view, std::string_view> LIFE[] = {
        {U"b", "born"}, {U"d", "died"}, {U"fl", "flourished"}, {U"bapt", "baptized"}, {U"bur", "buried"}};
    static constexpr std::pair<std::u32string_view, std::string_view> YEAR_AFTER[] = {{U"r", "reigned"},
                                                                                      {U"m", "married"}};
    const bool candidates =
        text.find('.') != std::string_view::npos || text.find("\u00A7\u00A7") != std::string_view::npos ||
        text.find("Hwy ") != std::string_view::npos || text.find("lvl ") != std::string_view::npos ||
        text.find("Lvl ") != std::string_view::npos || text.find("km ") != std::string_view::npos ||
        text.find(" st") != std::string_view::npos || text.find("st ") != std::string_view::npos ||
        text.find(':') != std::string_view::npos || text.find('/') != std::string_view::npos ||
        text.find('-') != std::string_view::npos || text.find(" min") != std::string_view::npos ||
        text.find("der ") != std::string_view::npos || text.find("ver ") != std::string_view::npos ||
        text.find("rm ") != std::string_view::npos || text.find("Rm ") != std::string_view::npos ||
        text.find("flr") != std::string_view::npos || text.find('U') != std::string_view::npos ||
        text.find(" St") != std::string_view::npos || text.find(" Ave") != std::string_view::npos ||
        text.find(" Street") != std::string_view::npos || text.find("para ") != std::string_view::npos;
    if (!candidates) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        // "under-5s", "Over-60s", "Under 5s go free": the people of an age and under or over it
        // ("in under 5s" is a time).
        const std::u32string_view joined = c[i] == '-' || c[i] == ' ' ? word_ending_at(c, i) : std::u32string_view();
        const bool age_word = joined == U"under" || joined == U"over" || joined == U"Under" || joined == U"Over";
        const bool timed = c[i] == ' ' && i > joined.size() + 1 && word_before_is(c, i - joined.size() - 1, U"in");
        // ("U16s with an adult": under-16s.)
        const bool team = c[i] == 'U' && starts_word(c, i);
        const size_t age_end = (age_word && !timed) || team ? short_run_end(c, i + 1, 2) : i + 1;
        if (age_end > i + 1 && c.compare(age_end, 1, U"s") == 0 && !word_at(c, age_end + 1)) {
            static constexpr std::string_view TENS[] = {"",     "",     "twent",  "thirt", "fort",
                                                        "fift", "sixt", "sevent", "eight", "ninet"};
            const unsigned age = std::stoul(text::encode_utf8(c.substr(i + 1, age_end - i - 1)));
            if (age > 0) {
                out += team ? "under " : std::string(1, static_cast<char>(c[i]));
                if (age >= 20) {  // "sixties", "sixty-fives"
                    out.append(TENS[age / 10]).append(age % 10 == 0 ? "ies" : "y-");
                }
                out += age >= 20 ? NUMBER_PLURALS[age % 10] : NUMBER_PLURALS[age];
                return age_end + 1;
            }
        }
        // "mid-19th century", "late-20th": a word joined to an ordinal.
        if (joined.size() >= 2 && std::all_of(joined.begin(), joined.end(), is_ascii_letter) &&
            ordinal_number(word_starting_at(c, i + 1))) {
            out.push_back(' ');
            return i + 1;
        }
        if (c[i] == U'\u00A7' && i + 1 < c.size() && c[i + 1] == U'\u00A7') {  // "§§ 3–7"
            out += i + 2 < c.size() && c[i + 2] == ' ' ? "sections" : "sections ";
            return i + 2;
        }
        const std::u32string_view word = starts_word(c, i) ? word_starting_at(c, i) : std::u32string_view();
        const size_t end = i + word.size();
        // "Rev. C", "Rev. 2", "Rev. A1": a drawing's revision ("Rev. Smith", "Rev. J. Smith", "Rev. W
        // Awdry" are reverends, "The Rev. I think" one and a pronoun).
        // ("drawing no. A-101 rev. C": the same in small letters.)
        if ((word == U"Rev" || word == U"rev") && end + 2 < c.size() && c.compare(end, 2, U". ") == 0) {
            const size_t mark = end + 2;
            const char32_t next = mark + 1 < c.size() ? c[mark + 1] : U' ';
            const size_t name = next == '.' ? mark + 3 : mark + 2;  // after an initial and its blank
            const bool initial = text::among(U". ", next) && name < c.size() && c[name - 1] == ' ' &&
                                 is_ascii_capital(c[name]);
            if (ascii_digit_at(c, mark) ||
                (is_ascii_capital(c[mark]) && c[mark] != 'I' && !is_ascii_letter(next) && !initial)) {
                out += "revision";
                return end + 1;
            }
        }
        // "doi:10.1000/182": a document's identifier, its letters apart.
        if ((word == U"doi" || word == U"DOI") && c.compare(end, 1, U":") == 0 && ascii_digit_at(c, end + 1)) {
            out += "D O I ";
            return end + 1;
        }
        // "MSKU 123456-7": a freight container's owner, its serial and its check digit.
        const size_t serial = end < c.size() && c[end] == ' ' ? end + 1 : end;
        if (word.size() == 4 && std::all_of(word.begin(), word.end(), is_ascii_capital) &&
            text::among(U"UJZ", word[3]) && short_run_end(c, serial, 6) == serial + 6 &&
            c.compare(serial + 6, 1, U"-") == 0 && short_run_end(c, serial + 7, 1) == serial + 8 &&
            ends_free_number(c, serial + 8)) {
            out += text::encode_utf8(c.substr(i, serial + 6 - i)) + " " + static_cast<char>(c[serial + 7]);
            return serial + 8;
        }
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : std::u32string_view();
        // "at W 42nd St", "the E 14th Street exit": a street's side of town before its number (after a
        // house's number the address reader takes it: "45 W 34th St").
        static constexpr std::pair<std::u32string_view, std::string_view> SIDES[] = {
            {U"N", "North"}, {U"S", "South"}, {U"E", "East"}, {U"W", "West"}};
        static constexpr std::u32string_view STREETS[] = {U"Street", U"Avenue", U"Road", U"Place"};
        const std::string_view side = words_for(SIDES, word);
        const std::u32string_view number_after = c.compare(end, 1, U" ") == 0 ? word_starting_at(c, end + 1) : U"";
        const size_t street_at = end + 2 + number_after.size();
        const std::u32string_view street_after =
            !number_after.empty() && street_at < c.size() && c[street_at - 1] == ' ' ? word_starting_at(c, street_at)
                                                                                     : U"";
        const bool house_number = !before.empty() && std::all_of(before.begin(), before.end(), is_ascii_digit);
        if (!side.empty() && !house_number && ordinal_number(number_after) &&
            (!street_word(street_after).empty() || listed(STREETS, street_after))) {
            out += side;
            return end;
        }
        // "Main St. near", "Baker St.", "5th Ave. NW", "Mulholland Dr.": a street after its name
        // ("St. James" is a saint, "Dr. Smith" a doctor).
        const std::string_view street = end < c.size() && c[end] == '.' ? street_word(word) : std::string_view();
        const bool named = !before.empty() && (is_ascii_capital(before[0]) || ordinal_number(before));
        if (!street.empty() && named && street_ends(c, end + 1)) {
            out += street;
            return end + 1 == c.size() ? end : end + 1;
        }
        // "42nd St", "between 59 St and 125 St", "5 Ave": a numbered street, its number an ordinal.
        const std::string_view numbered_street = before.size() <= 5 ? street_word(word) : std::string_view();
        const std::string digits = text::encode_utf8(before);
        const bool street_number = (word == U"St" || word == U"Ave") && !before.empty() && before[0] != '0' &&
                                   before.size() <= 3 && std::all_of(before.begin(), before.end(), is_ascii_digit) &&
                                   starts_word(c, i - 1 - before.size()) && out.size() > digits.size() &&
                                   out.compare(out.size() - digits.size() - 1, digits.size() + 1, digits + " ") == 0;
        if (!numbered_street.empty() && (ordinal_number(before) || street_number) && street_ends(c, end)) {
            if (street_number) {
                out.insert(out.size() - 1, ordinal_suffix(digits));
            }
            out += numbered_street;
            return end;
        }
        // "in the 89th min.", "the 45th min": a match's minute; "the 17th C. church", "the 12th cent.": a
        // century. The point is kept where it ends the sentence.
        const bool century = (word == U"C" || word == U"c" || word == U"cent") && end < c.size() && c[end] == '.';
        if ((word == U"min" || century) && ordinal_number(before)) {
            out += century ? "century" : "minute";
            return short_word_point_goes(c, end, true) ? end + 1 : end;
        }
        // "3rd fl.", "2nd Fl., Main St", "2nd flr": a floor; the point is kept where it ends the sentence.
        if ((word == U"fl" || word == U"Fl" || word == U"flr" || word == U"Flr") && ordinal_number(before)) {
            out += "floor";
            return short_word_point_goes(c, end, false) ? end + 1 : end;
        }
        // "the 2nd ed.", "2nd ed., 2019", "2nd ed. London": an edition; the point is kept where it
        // may end the sentence.
        if ((word == U"ed" || word == U"edn") && ordinal_number(before) && end < c.size() && c[end] == '.' &&
            (end + 1 == c.size() || text::among(U",;:) ", c[end + 1]))) {
            out += "edition";
            return short_word_point_goes(c, end, false) ? end + 1 : end;
        }
        // "2nd rev. edn", "3rd rev. ed.": a revised edition.
        const std::u32string_view revised = c.compare(end, 2, U". ") == 0 ? word_starting_at(c, end + 2) : U"";
        if (word == U"rev" && ordinal_number(before) && (revised == U"ed" || revised == U"edn")) {
            out += "revised edition";
            const size_t edition_end = end + 2 + revised.size();
            return c.compare(edition_end, 1, U".") == 0 && short_word_point_goes(c, edition_end, false)
                       ? edition_end + 1
                       : edition_end;
        }
        // "3rd edn, Vol. 2"; "Davies, R. (ed.)", "(eds)": an editor in brackets.
        if (word == U"edn" && ordinal_number(before) && !word_at(c, end) && c.compare(end, 1, U".") != 0) {
            out += "edition";
            return end;
        }
        const size_t editor_end = end + (c.compare(end, 1, U".") == 0 ? 1 : 0);
        if ((word == U"ed" || word == U"eds") && i > 0 && c[i - 1] == '(' && c.compare(editor_end, 1, U")") == 0) {
            out += word == U"ed" ? "editor" : "editors";
            return editor_end;
        }
        // "9 st 4 lb", "9st 7lb": a weight in stone ("11st" alone is a misspelt ordinal).
        if (word == U"st" && !before.empty() && std::all_of(before.begin(), before.end(), is_ascii_digit) &&
            !word_at(c, end) && c.compare(end, 1, U".") != 0) {
            out += "stone";
            return end;
        }
        const size_t stone_digits = word.size() - (word.size() > 2 && word.substr(word.size() - 2) == U"st" ? 2 : 0);
        const size_t pounds_end = end + 1 < c.size() && c[end] == ' ' ? short_run_end(c, end + 1, 2) : end;
        if (stone_digits < word.size() && stone_digits > 0 && stone_digits <= 2 &&
            std::all_of(word.begin(), word.begin() + stone_digits, is_ascii_digit) && pounds_end > end + 1 &&
            (c.compare(pounds_end, 2, U"lb") == 0 || c.compare(pounds_end, 3, U" lb") == 0)) {
            out += text::encode_utf8(word.substr(0, stone_digits)) + " stone";
            return end;
        }
        // "Hwy 1", "lvl 5", "rm 4B", "ext 204", "near km 123" (a road's marker, not a length)
        const bool marker = word == U"km" && !(before.size() && is_ascii_digit(before.back()));
        const std::string_view spelled = word == U"Hwy"                     ? "Highway"
                                         : word == U"lvl" || word == U"Lvl" ? "level"
                                         : word == U"rm"                    ? "room"
                                         : word == U"Rm"                    ? "Room"
                                         : word == U"ext" || word == U"Ext" ? "extension"
                                         : marker                           ? "kilometer"
                                                                            : "";
        if (!spelled.empty() && end + 1 < c.size() && c[end] == ' ' && ascii_digit_at(c, end + 1)) {
            out += spelled;
            return end;
        }
        // "Part no. 1K0-615-301-AA", "Item number 4B-22X": a part's code, one sign after another.
        if (const size_t code_end = part_code_end(c, i); code_end != 0) {
            std::string spelled;
            spell_code(c, i, code_end, spelled);
            out += spelled.substr(1);
            return code_end;
        }
        // "case no. 123/26", "ref. no. 2024/117", "Crime ref: 12/34567/23", "Order no. 10234-556": a
        // file number's parts, a long one digit by digit (after a dash from four digits, and all of
        // three parts or more); dashes part it where file_number_at holds ("Nos. 1-3" are a range),
        // one part of three digits or more.
        const bool numbered = file_number_at(c, i);
        constexpr size_t LONGEST_PART = 8;
        const size_t first_end = short_run_end(c, i, LONGEST_PART);
        const bool dashed = numbered && c.compare(first_end, 1, U"-") == 0 &&
                            !listed_in_either_case(std::initializer_list<std::u32string_view>{U"nos"},
                                                   std::u32string(word_ending_at(c, i - 2)));
        const char32_t joint = dashed ? '-' : '/';
        std::vector<std::pair<size_t, size_t>> parts;
        for (size_t at = i; numbered && ascii_digit_at(c, at) && (at == i || c[at - 1] == joint);) {
            const size_t part_end = short_run_end(c, at, LONGEST_PART);
            if (part_end == at) {
                break;
            }
            parts.emplace_back(at, part_end);
            at = part_end < c.size() && c[part_end] == joint ? part_end + 1 : part_end;
        }
        const bool long_part =
            std::any_of(parts.begin(), parts.end(), [](const auto & p) { return p.second >= p.first + 3; });
        if (dashed && !long_part) {
            parts.clear();
        }
        const std::string_view joint_word = dashed ? " dash " : " slash ";
        // "Directive 2009/48/EC": the body that made it last.
        const size_t last = parts.empty() ? 0 : parts.back().second;
        const size_t body_end = c.compare(last, 3, U"/EC") == 0 || c.compare(last, 3, U"/EU") == 0 ? last + 3
                                : c.compare(last, 4, U"/EEC") == 0                                 ? last + 4
                                                                                                   : last;
        if (parts.size() >= 2 && body_end > last && !word_at(c, body_end)) {
            for (const auto & [from, to] : parts) {
                out += from == i ? "" : " slash ";
                out += text::encode_utf8(std::u32string_view(c.data() + from, to - from));
            }
            out += " slash " + text::encode_utf8(std::u32string_view(c.data() + last + 1, body_end - last - 1));
            return body_end;
        }
        if (parts.size() >= 2 && ends_free_number(c, parts.back().second) &&
            !(parts.back().second < c.size() && c[parts.back().second] == joint)) {
            for (const auto & [from, to] : parts) {
                out += from == i ? "" : joint_word;
                for (size_t k = from; k < to; ++k) {
                    out += to - from >= (dashed ? parts.size() >= 3 ? 1 : 4 : 5) && k > from ? " " : "";
                    out.push_back(static_cast<char>(c[k]));
                }
            }
            return parts.back().second;
        }
        // "S/M/L/XL": clothing sizes, one after another.
        if (!word.empty() && end < c.size() && c[end] == '/') {
            static constexpr std::u32string_view SIZES[] = {U"XXS", U"XS",   U"S",   U"M",   U"L",   U"XL",
                                                            U"XXL", U"XXXL", U"2XL", U"3XL", U"4XL", U"5XL"};
            size_t last = i, sizes = 0;
            for (std::u32string_view part = word; listed(SIZES, part); part = word_starting_at(c, last + 1)) {
                ++sizes;
                last += (sizes > 1 ? 1 : 0) + part.size();
                if (last >= c.size() || c[last] != '/') {
                    break;
                }
            }
            if (sizes >= 2 && !(last < c.size() && (c[last] == '/' || word_at(c, last)))) {
                for (size_t k = i; k < last; ++k) {
                    out += c[k] == '/' ? std::string(", ") : text::encode_utf8(std::u32string_view(&c[k], 1));
                }
                return last;
            }
        }
        // "FY2025/26", "FY2025": a financial year.
        if (word.size() == 6 && word.substr(0, 2) == U"FY" && short_run_end(c, i + 2, 4) == i + 6) {
            out += "FY ";
            const bool season = c.compare(i + 6, 1, U"/") == 0 && short_run_end(c, i + 7, 2) == i + 9 &&
                                two_digit_value(c, i + 7) == two_digit_value(c, i + 4) + 1 && !word_at(c, i + 9);
            if (season) {
                out += text::encode_utf8(std::u32string_view(c.data() + i + 2, 4)) + "-" +
                       text::encode_utf8(std::u32string_view(c.data() + i + 7, 2));
            }
            return season ? i + 9 : i + 2;
        }
        // "Q1/2026", "H2/2025": a quarter or a half and its year.
        const bool period = word.size() == 2 && ((word[0] == 'Q' && word[1] >= '1' && word[1] <= '4') ||
                                                 (word[0] == 'H' && (word[1] == '1' || word[1] == '2')));
        if (period && end < c.size() && c[end] == '/' && short_run_end(c, end + 1, 4) == end + 5 &&
            ends_free_number(c, end + 5)) {
            out += text::encode_utf8(word) + " ";
            return end + 1;
        }
        // "ISO/IEC 27001": the two bodies of a standard.
        if (word == U"ISO" && c.compare(end, 5, U"/IEC ") == 0) {
            out += "ISO IEC";
            return end + 4;
        }
        // "ISO 9001:2015": a standard and its year.
        const std::u32string_view standard =
            i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i) ? word_ending_at(c, i - 1) : std::u32string_view();
        // "EN 1992-1-1:2004", "IEC 60364-4-41", "BS 7671:2018+A2:2022": its parts after dashes, its
        // amendments.
        static constexpr std::u32string_view STANDARDS[] = {U"ISO", U"IEC",  U"EN",   U"BS",
                                                            U"DIN", U"ANSI", U"IEEE", U"NFPA"};
        const size_t number_end = listed(STANDARDS, standard) ? short_run_end(c, i, 5) : i;
        std::string standard_parts;
        size_t parts_end = number_end;
        while (number_end > i && parts_end + 1 < c.size() && c[parts_end] == '-' &&
               short_run_end(c, parts_end + 1, 3) > parts_end + 1) {
            const size_t part_end = short_run_end(c, parts_end + 1, 3);
            standard_parts +=
                " dash " + text::encode_utf8(std::u32string_view(c.data() + parts_end + 1, part_end - parts_end - 1));
            parts_end = part_end;
        }
        const bool year = parts_end < c.size() && c[parts_end] == ':' &&
                          short_run_end(c, parts_end + 1, 4) == parts_end + 5 && ends_free_number(c, parts_end + 5);
        if (number_end > i && (year || (parts_end > number_end && !word_at(c, parts_end) &&
                                        !(parts_end < c.size() && text::among(U"-.,:", c[parts_end]) &&
                                          ascii_digit_at(c, parts_end + 1))))) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i)) + standard_parts;
            if (!year) {
                return parts_end;
            }
            size_t end = parts_end + 5;
            out += " " + text::encode_utf8(std::u32string_view(c.data() + parts_end + 1, 4));
            for (size_t amendment = short_run_end(c, end + 2, 2);
                 c.compare(end, 2, U"+A") == 0 && amendment > end + 2 && c.compare(amendment, 1, U":") == 0 &&
                 short_run_end(c, amendment + 1, 4) == amendment + 5 && ends_free_number(c, amendment + 5);
                 amendment = short_run_end(c, end + 2, 2)) {
                out += " plus A" + text::encode_utf8(std::u32string_view(c.data() + end + 2, amendment - end - 2)) +
                       " " + text::encode_utf8(std::u32string_view(c.data() + amendment + 1, 4));
                end = amendment + 5;
            }
            return end;
        }
        // "world No.1": a place.
        if (word == U"No" && c.compare(end, 1, U".") == 0 && ascii_digit_at(c, end + 1)) {
            out += "number ";
            return end + 1;
        }
        // "c.1900", "p.12": without the blank, circa only before a year.
        const bool year_after = short_run_end(c, end + 1, 4) >= end + 4;
        if ((word == U"p" || ((word == U"c" || word == U"ca") && year_after)) && end + 1 < c.size() && c[end] == '.' &&
            ascii_digit_at(c, end + 1)) {
            out += word == U"p" ? "page " : "circa ";
            return end + 1;
        }
        // "(approx.)", "(approx.),": the point of the word before a bracket or a comma goes.
        if (word == U"approx" && c.compare(end, 1, U".") == 0 && end + 1 < c.size() &&
            text::among(U"),;", c[end + 1])) {
            out += "approximately";
            return end + 1;
        }
        // "5+ yrs exp.": years of experience.
        static constexpr std::u32string_view YEARS[] = {U"yrs", U"years", U"yr", U"year"};
        if (word == U"exp" && c.compare(end, 1, U".") == 0 && i > 1 && c[i - 1] == ' ' &&
            listed(YEARS, word_ending_at(c, i - 1))) {
            out += "experience";
            return short_word_point_goes(c, end, false) ? end + 1 : end;
        }
        // "incl. of all taxes": inclusive of; "inc. GST": including a tax ("Apple Inc." stays).
        static constexpr std::u32string_view TAXES[] = {U"GST", U"VAT", U"tax", U"taxes", U"P&P", U"postage"};
        if ((word == U"incl" || word == U"excl") && c.compare(end, 5, U". of ") == 0) {
            out += word == U"incl" ? "inclusive" : "exclusive";
            return end + 1;
        }
        if (word == U"inc" && c.compare(end, 2, U". ") == 0 && listed(TAXES, word_starting_at(c, end + 2))) {
            out += "including";
            return end + 1;
        }
        // "incl. VAT" including, "Breakfast incl." included.
        if ((word == U"incl" || word == U"excl") && end < c.size() && c[end] == '.') {
            const bool mark_after = end + 1 < c.size() && text::among(U",;:!?)", c[end + 1]);
            // ("incl. Maths;", "incl. English and Maths": a name in a list, not the next sentence.)
            const size_t name_end = end + 2 + word_starting_at(c, end + 2).size();
            const bool listed_name =
                name_end < c.size() && (text::among(U",;)", c[name_end]) || c.compare(name_end, 5, U" and ") == 0 ||
                                        c.compare(name_end, 4, U" or ") == 0);
            const bool sentence_end =
                end + 1 == c.size() || (end + 3 < c.size() && c[end + 1] == ' ' && is_ascii_capital(c[end + 2]) &&
                                        text::is_lowercase(c[end + 3]) && !listed_name);
            const bool last = mark_after || sentence_end;
            out += word == U"incl" ? (last ? "included" : "including") : (last ? "excluded" : "excluding");
            return sentence_end ? end : end + 1;  // the point ends the sentence or goes
        }
        // "under s.5 of the Act", "para.12": the number glued to the point ("5 min.3" are minutes,
        // "s.5.txt" a name).
        const size_t glued_end = end + 1 < c.size() && c[end] == '.' ? short_run_end(c, end + 1, 4) : end;
        const bool after_number = i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2);
        const bool glued = glued_end > end + 1 && starts_word(c, i) && !after_number &&
                           ends_free_number(c, glued_end) &&
                           !(glued_end < c.size() && c[glued_end] == '.' && word_at(c, glued_end + 1)) &&
                           !words_for(WORDS, word).empty();
        if (glued) {
            out += words_for(WORDS, word);
            out.push_back(' ');
            return end + 1;
        }
        // "Tracking no.: JD0146…", "Order No.: 12": the number's word before a colon; "Policy no. HX-2024-…"
        // before a code of capitals.
        static constexpr std::u32string_view CODED[] = {U"policy",  U"claim",     U"booking", U"order",
                                                        U"account", U"model",     U"part",    U"serial",
                                                        U"item",    U"container", U"drawing"};
        // (The code holds a digit or a dash: "an order no. The shop" ends its sentence; a blank may part
        // its groups, "MSKU 123456 7", or its letters spelled out.)
        size_t code_end = end + 2;
        bool code_mark = false;
        const auto in_code = [&](size_t k) {
            return k < c.size() && (is_ascii_capital(c[k]) || ascii_digit_at(c, k) || c[k] == '-');
        };
        // (After a blank a digit, or a lone capital: "The" after the code is the next sentence's.)
        // (A lone capital goes on the code only before another of its parts: "X R 5", not "A great".)
        const auto blank_in_code = [&](size_t k) {
            const bool lone =
                in_code(k + 1) && !word_at(c, k + 2) && (k + 2 >= c.size() || c[k + 2] != ' ' || in_code(k + 3));
            return k < c.size() && c[k] == ' ' && in_code(k - 1) && (ascii_digit_at(c, k + 1) || lone);
        };
        while (code_end < end + 24 && (in_code(code_end) || blank_in_code(code_end))) {
            code_mark = code_mark || c[code_end] == '-' || ascii_digit_at(c, code_end);
            ++code_end;
        }
        const bool coded = code_mark && !word_at(c, code_end) && c.compare(end, 2, U". ") == 0 && end + 2 < c.size() &&
                           is_ascii_capital(c[end + 2]) && i > 1 && c[i - 1] == ' ' &&
                           listed_in_either_case(CODED, std::u32string(word_ending_at(c, i - 1)));
        if ((word == U"no" || word == U"No") && !before.empty() &&
            ((c.compare(end, 3, U".: ") == 0 &&
              (ascii_digit_at(c, end + 3) || (end + 3 < c.size() && is_ascii_capital(c[end + 3])))) ||
             coded)) {
            out += "number";
            return end + 1;
        }
        // "held at para 12", "paras 12-15": a paragraph's word without its point.
        if ((word == U"para" || word == U"paras") && c.compare(end, 1, U" ") == 0 && ascii_digit_at(c, end + 1)) {
            out += word == U"para" ? "paragraph" : "paragraphs";
            return end;
        }
        if (word.empty() || end + 2 >= c.size() || c[end] != '.' || c[end + 1] != ' ') {
            return i;
        }
        // "Min. spend £30", "max. stay": a limit before what it limits.
        static constexpr std::u32string_view LIMITED[] = {U"spend",    U"order",   U"stay",   U"age",
                                                          U"purchase", U"booking", U"charge", U"deposit"};
        if ((word == U"Min" || word == U"min" || word == U"Max" || word == U"max") &&
            listed(LIMITED, word_starting_at(c, end + 2))) {
            out += words_for(WORDS, word);
            return end + 1;
        }
        const bool after_mark = i == 0 || c[i - 1] == '(' || (i > 1 && c[i - 1] == ' ' && text::among(U",;", c[i - 2]));
        // "5 min. 3" is five minutes, "5 s. 3" five seconds.
        const bool unit = (word == U"min" || word == U"s") && i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2);
        std::string_view reading = unit ? std::string_view() : words_for(WORDS, word);
        if (reading.empty() && after_mark) {
            reading = words_for(LIFE, word);
        }
        if (reading.empty() && after_mark && short_run_end(c, end + 2, 4) == end + 6 && ends_free_number(c, end + 6)) {
            reading = words_for(YEAR_AFTER, word);
        }
        // "dep. 14:32, arr. 16:47": a timetable's times.
        static constexpr std::pair<std::u32string_view, std::string_view> TIMED[] = {
            {U"dep", "departs"}, {U"Dep", "departs"}, {U"arr", "arrives"}, {U"Arr", "arrives"}};
        const size_t hour_end = short_run_end(c, end + 2, 2);
        if (reading.empty() && hour_end > end + 2 && c.compare(hour_end, 1, U":") == 0 &&
            short_run_end(c, hour_end + 1, 2) == hour_end + 3) {
            reading = words_for(TIMED, word);
        }
        // "Est. 500 visitors": before a figure that is no year, an estimate.
        const size_t figure_end = short_run_end(c, end + 2, 12);
        const bool founding_year = figure_end == end + 6 && text::among(U"12", c[end + 2]) &&
                                   !(c.compare(figure_end, 1, U".") == 0 && ascii_digit_at(c, figure_end + 1));
        if (word == U"Est" && !founding_year) {
            reading = "estimated";
        }
        // "h. 45 cm", "h. 45 x w. 30 x d. 12 cm": a work's height, width and depth, by one another.
        static constexpr std::pair<std::u32string_view, std::string_view> MEASURED_SIDES[] = {
            {U"h", "height"}, {U"H", "height"}, {U"w", "width"},  {U"W", "width"},
            {U"d", "depth"},  {U"D", "depth"},  {U"l", "length"}, {U"L", "length"}};
        const size_t side_end = ascii_digit_at(c, end + 2) ? plain_number_end(c, end + 2) : end + 2;
        const bool by_side = c.compare(side_end, 3, U" x ") == 0 && end + 2 < side_end &&
                             !words_for(MEASURED_SIDES, word_starting_at(c, side_end + 3)).empty() &&
                             c.compare(side_end + 4, 2, U". ") == 0;
        const std::u32string_view unit_after =
            c.compare(side_end, 1, U" ") == 0 ? word_starting_at(c, side_end + 1) : std::u32string_view();
        if (!words_for(MEASURED_SIDES, word).empty() && side_end > end + 2 &&
            (by_side || listed(LENGTH_UNITS, unit_after))) {
            out += words_for(MEASURED_SIDES, word);
            out += text::encode_utf8(std::u32string_view(c.data() + end + 1, side_end - end - 1));
            out += by_side ? " by " : "";
            return by_side ? side_end + 3 : side_end;
        }
        // "Acc. no.", "Inv. no.", "VAT reg. no.": the register the number is in.
        static constexpr std::pair<std::u32string_view, std::string_view> REGISTERS[] = {
            {U"Acc", "accession"},     {U"acc", "accession"},    {U"Inv", "inventory"},    {U"inv", "inventory"},
            {U"Cat", "catalogue"},     {U"cat", "catalogue"},    {U"Reg", "registration"}, {U"reg", "registration"},
            {U"Conf", "confirmation"}, {U"conf", "confirmation"}};
        // "Acc. no. 1975.1.23", "no. 29.100.5": a museum's number in parts, no date.
        size_t museum_end = end + 2, museum_parts = 0;
        for (size_t part_end; (part_end = short_run_end(c, museum_end, 4)) > museum_end; museum_end = part_end + 1) {
            ++museum_parts;
            if (c.compare(part_end, 1, U".") != 0 || !ascii_digit_at(c, part_end + 1)) {
                museum_end = part_end;
                break;
            }
        }
        if ((word == U"no" || word == U"No") && museum_parts >= 3 && ends_free_number(c, museum_end)) {
            out += "number ";
            for (size_t k = end + 2; k < museum_end; ++k) {
                out += c[k] == '.' ? std::string(" point ") : std::string(1, static_cast<char>(c[k]));
            }
            return museum_end;
        }
        if (!reading.empty() && ascii_digit_at(c, end + 2)) {
            out += reading;
            return end + 1;  // the point goes; the blank stays
        }
        const std::u32string_view after_point = word_starting_at(c, end + 2);
        if (!words_for(REGISTERS, word).empty() &&
            (after_point == U"no" || after_point == U"No" || after_point == U"nos") &&
            c.compare(end + 2 + after_point.size(), 1, U".") == 0) {
            out += words_for(REGISTERS, word);
            return end + 1;
        }
        // "Model no. XR-500", "Part no. A1234": a number that is a code after a name.
        size_t letters_end = end + 2;
        while (letters_end < c.size() && is_ascii_capital(c[letters_end]) && letters_end < end + 6) {
            ++letters_end;
        }
        // ("VAT reg. no. GB 123 4567 89": a country's letters and a blank.)
        const bool country = letters_end == end + 4 && c.compare(letters_end, 1, U" ") == 0;
        const size_t code_digit = letters_end + (c.compare(letters_end, 1, U"-") == 0 || country ? 1 : 0);
        const bool registered =
            i > 2 && c.compare(i - 2, 2, U". ") == 0 && !words_for(REGISTERS, word_ending_at(c, i - 2)).empty();
        if (word == U"no" && letters_end > end + 2 && ascii_digit_at(c, code_digit) &&
            ((!before.empty() && is_ascii_capital(before[0])) || registered)) {
            out += "number";
            return end + 1;
        }
        // "Roe v. Wade": a case's parties; "the 2nd ed.": an edition, its point kept where it
        // ends the sentence.
        const bool parties =
            word == U"v" && !before.empty() && is_ascii_capital(before[0]) && is_ascii_capital(c[end + 2]);
        const bool edition = (word == U"ed" || word == U"edn") && ordinal_number(before) &&
                             (text::is_lowercase(c[end + 2]) || ascii_digit_at(c, end + 2));
        if (parties || edition) {
            out += parties ? "versus" : "edition";
            return end + 1;
        }
        return i;
    });
}

namespace {

// Whether the text written so far ends with a word that numbers a part of a law or rules,
// and a blank: "section ", "Article ", "§ ".
bool after_part_word(const std::string & out) {
    static constexpr std::string_view WORDS[] = {"section",   "sections", "subsection", "article",    "articles",
                                                 "paragraph", "clause",   "rule",       "regulation", "\u00A7"};
    if (out.empty() || out.back() != ' ') {
        return false;
    }
    const size_t blank = out.size() > 1 ? out.find_last_of(' ', out.size() - 2) : std::string::npos;
    const size_t from = blank == std::string::npos ? 0 : blank + 1;
    return listed_in_either_case(WORDS, out.substr(from, out.size() - 1 - from));
}

// The end of a sub-part in brackets at k, "(1)", "(b)", "(iv)", or k.
size_t sub_part_end(const std::u32string & c, size_t k) {
    if (k >= c.size() || c[k] != '(') {
        return k;
    }
    size_t end = k + 1;
    const bool digits = ascii_digit_at(c, end);
    while (end < c.size() && end - k <= 4 && (digits ? ascii_digit_at(c, end) : c[end] >= 'a' && c[end] <= 'z')) {
        ++end;
    }
    return end > k + 1 && end < c.size() && c[end] == ')' ? end + 1 : k;
}

// The value of a Roman numeral in small letters at k that a bracket closes, "iv)", or 0.
unsigned list_numeral(const std::u32string & c, size_t k) {
    std::u32string letters;
    for (; k < c.size() && letters.size() < 6 && text::among(U"ivx", c[k]); ++k) {
        letters.push_back(c[k] - 'a' + 'A');
    }
    return k < c.size() && c[k] == ')' ? lang::common::roman_ivx_value(letters) : 0;
}

}  // namespace

Rewrite en_sub_parts(std::string_view text) {
    if (text.find('(') == std::string_view::npos) {
        return std::nullopt;
    }
    const bool second = text.find("(ii)") != std::string_view::npos;
    return rewrite_each(text, [second](const std::u32string & c, size_t i, std::string & out) {
        // "(ii)", "(iv)": a list's Roman numeral; a lone letter, "(i)", where a line starts or
        // in a list with "(ii)".
        const unsigned numeral = c[i] == '(' && starts_word(c, i) ? list_numeral(c, i + 1) : 0;
        if (numeral > 0 && (c[i + 2] != ')' || second || i == 0 || c[i - 1] == '\n')) {
            out += "(" + std::to_string(numeral);
            return c.find(')', i);
        }
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        size_t end = plain_number_end(c, i);  // "clause 4.2(a)"
        // "§ 78j(b)": a section's own letter before its parts.
        const size_t number_end = end;
        if (after_part_word(out) && end + 1 < c.size() && c[end] >= 'a' && c[end] <= 'z' &&
            sub_part_end(c, end + 1) > end + 1) {
            ++end;
        }
        // (Without a part's word only a letter's part after a short number or one with a point: "see
        // 2.3(a)", where "3(4)" may be a product and "401(k)" is a plan.)
        const bool short_number = end - i <= 2 || std::find(c.begin() + i, c.begin() + end, '.') != c.begin() + end;
        const bool lettered = short_number && end + 1 < c.size() && c[end + 1] >= 'a' && c[end + 1] <= 'z';
        if (sub_part_end(c, end) == end || !(after_part_word(out) || lettered)) {
            return i;
        }
        // "5(1)(a)": the number and each part after a blank.
        out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i));
        if (end > number_end) {
            out.push_back(' ');
            out.push_back(static_cast<char>(c[number_end]));
        }
        for (size_t next = sub_part_end(c, end); next > end; end = next, next = sub_part_end(c, end)) {
            out.push_back(' ');
            // ("4(b)(ii)": a Roman numeral's value.)
            const std::u32string_view part(c.data() + end + 1, next - end - 2);
            const unsigned roman = part.size() >= 2 ? list_numeral(c, end + 1) : 0;
            out += roman > 0 ? std::to_string(roman) : text::encode_utf8(part);
        }
        // "5(1)(a)–(f)": the parts from the one to the other.
        const size_t last = end < c.size() && text::among(U"-\u2013", c[end]) ? sub_part_end(c, end + 1) : end;
        if (last > end + 1) {
            out += " to " + text::encode_utf8(std::u32string_view(c.data() + end + 2, last - end - 3));
            return last;
        }
        return end;
    });
}

namespace {

// The kind of amount a unit measures (1 mass, 2 volume, 3 length) and whether it is metric, or 0.
int amount_kind(std::u32string_view unit, bool & metric) {
    if (unit.empty()) {
        return 0;  // (the short rows' empty places are no unit)
    }
    // (Energy in kilojoules and kilocalories.)
    static constexpr std::u32string_view METRIC[][5] = {
        {U"g", U"kg"}, {U"ml", U"mL", U"l", U"L", U"cl"}, {U"mm", U"cm", U"m", U"km"}, {U"kJ"}};
    static constexpr std::u32string_view IMPERIAL[][6] = {{U"oz", U"lb", U"lbs"},
                                                          {U"fl oz", U"cup", U"cups", U"pt", U"pint", U"pints"},
                                                          {U"in", U"ft", U"yd", U"mi", U"miles", U"\""},
                                                          {U"kcal"}};
    for (int kind = 0; kind < 4; ++kind) {
        metric = listed(METRIC[kind], unit);
        if (metric || listed(IMPERIAL[kind], unit)) {
            return kind + 1;
        }
    }
    return 0;
}

// The unit written at k ("fl oz" as one), or "".
std::u32string_view unit_starting_at(const std::u32string & c, size_t k) {
    if (c.compare(k, 5, U"fl oz") == 0 && !word_at(c, k + 5)) {
        return std::u32string_view(c.data() + k, 5);
    }
    size_t end = k;
    while (end < c.size() && (is_ascii_letter(c[end]) || (end == k && c[end] == '"'))) {
        ++end;
    }
    return word_at(c, end) ? std::u32string_view() : std::u32string_view(c.data() + k, end - k);
}

// Whether the slash at i parts one amount written in two systems, "200g/7oz", "250 ml/8 fl oz",
// or two settings in one unit, "2.4GHz/5GHz" ("250mg/5ml" is a rate, "5g/100g" an amount per amount).
bool amount_in_two_systems(const std::u32string & c, size_t i) {
    static constexpr std::u32string_view SETTINGS[] = {U"GHz", U"MHz", U"Hz", U"W", U"kW", U"V", U"mAh"};
    // ("1,085 m / 3,560 ft": blanks around the slash.)
    const bool spaced = i > 1 && c[i - 1] == ' ' && c.compare(i + 1, 1, U" ") == 0;
    if (spaced) {
        --i;
    }
    size_t unit_start = i;
    while (unit_start > 0 && is_ascii_letter(c[unit_start - 1])) {
        --unit_start;
    }
    if (unit_start >= 3 && c.compare(unit_start - 3, 3, U"fl ") == 0) {
        unit_start -= 3;
    }
    const size_t number_end = unit_start > 0 && c[unit_start - 1] == ' ' ? unit_start - 1 : unit_start;
    const size_t number = one_blank_past(c, spaced ? i + 2 : i + 1);
    const size_t next_unit =
        one_blank_past(c, std::max(plain_number_end(c, number), lang::common::grouped_number_end(c, number, ',')));
    const bool numbers = number_end > 0 && ascii_digit_at(c, number_end - 1) && ascii_digit_at(c, number);
    const std::u32string_view unit(c.data() + unit_start, i - unit_start);
    const std::u32string_view next = unit_starting_at(c, next_unit);
    bool metric = false, next_metric = false;
    const int kind = numbers ? amount_kind(unit, metric) : 0;
    // ("230 V / 50 Hz": two ratings of one device.)
    return (kind != 0 && amount_kind(next, next_metric) == kind && metric != next_metric) ||
           (numbers && listed(SETTINGS, unit) && listed(SETTINGS, next) && (unit == next || spaced));
}

}  // namespace

Rewrite en_rate_slash(std::string_view text) {
    static constexpr std::u32string_view PERIODS[] = {U"day",     U"week",   U"month",   U"year",    U"night",  U"dose",
                                                      U"serving", U"tablet", U"capsule", U"portion", U"person", U"min"};
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] == '/' && amount_in_two_systems(c, i)) {
            if (!out.empty() && out.back() == ' ') {
                out.pop_back();
            }
            out += ", ";
            return one_blank_past(c, i + 1);
        }
        // "PL 12345/0001", "Ref 123/0045": a code's part led by a zero after its slash.
        const size_t part_end =
            c[i] == '/' && ascii_digit_at(c, i - 1) && c.compare(i + 1, 1, U"0") == 0 ? short_run_end(c, i + 1, 8) : i;
        if (part_end >= i + 4 && ends_free_number(c, part_end) && !word_at(c, part_end)) {
            out += " slash ";
            return i + 1;
        }
        // "ml/min/1.73m²": a rate per a body's area of so many square meters.
        const size_t area = c[i] == '/' && i > 0 && is_ascii_letter(c[i - 1]) ? plain_number_end(c, i + 1) : i;
        const size_t area_unit = one_blank_past(c, area);
        if (area > i + 1 && c.compare(area_unit, 2, U"m\u00B2") == 0 && !word_at(c, area_unit + 2)) {
            out += " per ";
            return i + 1;
        }
        // "UK 8/EU 36": a size in another country's numbers.
        static constexpr std::u32string_view SIZE_SYSTEMS[] = {U"UK", U"EU", U"US", U"IT", U"FR", U"JP"};
        if (c[i] == '/' && i > 0 && ascii_digit_at(c, i - 1) && listed(SIZE_SYSTEMS, word_starting_at(c, i + 1)) &&
            c.compare(i + 3, 1, U" ") == 0 && ascii_digit_at(c, i + 4)) {
            out += ", ";
            return i + 1;
        }
        // "Sat/Sun", "Mon/Wed/Fri": the days one after another.
        const std::u32string_view day = c[i] == '/' ? word_ending_at(c, i) : U"";
        const std::u32string_view next_day = c[i] == '/' ? word_starting_at(c, i + 1) : U"";
        const size_t next_end = i + 1 + next_day.size();
        const std::string_view next_name = words_for(EN_DAYS, next_day);
        if (!words_for(EN_DAYS, day).empty() && !next_name.empty()) {
            const size_t from = i - day.size();
            if (from == 0 || c[from - 1] != '/') {
                out.replace(out.size() - day.size(), day.size(), words_for(EN_DAYS, day));
            }
            const bool last = !(next_end < c.size() && c[next_end] == '/' &&
                                !words_for(EN_DAYS, word_starting_at(c, next_end + 1)).empty());
            out.append(last ? " and " : ", ").append(next_name);
            return next_end;
        }
        // "Windows 7/8.1", "Android 13/14": versions of a system, one or the other.
        static constexpr std::u32string_view SYSTEMS[] = {U"Windows",     U"Android", U"iOS",    U"iPadOS", U"macOS",
                                                          U"watchOS",     U"iPhone",  U"Galaxy", U"Pixel",  U"PS",
                                                          U"PlayStation", U"Python",  U"Java"};
        const std::u32string_view version = c[i] == '/' ? word_ending_at(c, i) : U"";
        const size_t version_start = i - version.size();
        if (!version.empty() && std::all_of(version.begin(), version.end(), is_ascii_digit) && version_start > 1 &&
            c[version_start - 1] == ' ' && listed(SYSTEMS, word_ending_at(c, version_start - 1)) &&
            ascii_digit_at(c, i + 1)) {
            out += " slash ";
            return i + 1;
        }
        // "ports 80/443": both ports; "port 80/443": one or the other.
        const std::u32string_view port = ascii_digit_at(c, i + 1) && version_start > 1 && c[version_start - 1] == ' '
                                             ? word_ending_at(c, version_start - 1)
                                             : U"";
        if (!version.empty() && std::all_of(version.begin(), version.end(), is_ascii_digit) &&
            listed_in_either_case(std::initializer_list<std::u32string_view>{U"port", U"ports"},
                                  std::u32string(port))) {
            out += port.back() == 's' ? " and " : " or ";
            return i + 1;
        }
        // "2.4/5/6 GHz", "12/24 V": settings of one unit after the last, one or the other (a chain of
        // two slashes, or a first number with a point or from ten, as "1/16 W" is a fraction).
        if (c[i] == '/' && ascii_digit_at(c, i - 1) && ascii_digit_at(c, i + 1)) {
            size_t first = i;
            while (first > 0 && (ascii_digit_at(c, first - 1) || c[first - 1] == '.')) {
                --first;
            }
            const bool starts = first == 0 || c[first - 1] == ' ' || c[first - 1] == '(';
            size_t end = plain_number_end(c, i + 1), last = i;
            size_t slashes = 1;
            for (; end + 1 < c.size() && c[end] == '/' && ascii_digit_at(c, end + 1) && slashes < 8; ++slashes) {
                last = end;
                end = plain_number_end(c, end + 1);
            }
            const bool pointed = std::find(c.begin() + first, c.begin() + i, '.') != c.begin() + i;
            if (starts && (slashes >= 2 || pointed || (i - first >= 2 && c[first] != '0')) && setting_unit_at(c, end)) {
                for (size_t k = i; k < end; ++k) {
                    if (c[k] == '/') {
                        out += k < last ? ", " : " or ";
                    } else {
                        text::append_utf8(out, c[k]);
                    }
                }
                return end;
            }
        }
        // "9°/3°", "10°/3°C": a day's high and low.
        const size_t low = c[i] == '/' && i + 1 < c.size() && text::among(U"-\u2212", c[i + 1]) ? i + 2 : i + 1;
        if (c[i] == '/' && i > 1 && c[i - 1] == U'\u00B0' && ascii_digit_at(c, i - 2) && ascii_digit_at(c, low) &&
            c.compare(plain_number_end(c, low), 1, U"\u00B0") == 0) {
            out += ", ";
            return i + 1;
        }
        // "10\"/12\"": sizes in inches, one or the other.
        if (c[i] == '/' && i > 1 && c[i - 1] == '"' && ascii_digit_at(c, i - 2) &&
            c.compare(plain_number_end(c, i + 1), 1, U"\"") == 0 && ascii_digit_at(c, i + 1)) {
            out += ", ";
            return i + 1;
        }
        if (c[i] != '/' || i == 0 || !word_at(c, i - 1)) {
            return i;
        }
        // "10 mg/kg/day", "2 tablets/day", "$5/day": per day; "125 mg/5 ml": a dose in a volume.
        const std::u32string_view before = word_ending_at(c, i);
        const size_t from = i - before.size();
        const bool counted = ascii_digit_at(c, i - 1) || ascii_digit_at(c, from) || (from > 0 && c[from - 1] == '/') ||
                             (from > 1 && c[from - 1] == ' ' && ascii_digit_at(c, from - 2));  // "3x/day"
        const std::u32string_view after = word_starting_at(c, i + 1);
        const bool period =
            counted && listed(PERIODS, after) && !(i + 1 + after.size() < c.size() && c[i + 1 + after.size()] == '/');
        // ("20mg/5ml": the unit after its number.)
        const size_t unit_from = std::find_if(before.begin(), before.end(), is_ascii_letter) - before.begin();
        const bool dose = dose_unit(before.substr(unit_from)) && ascii_digit_at(c, i + 1);
        // "16 kWh/100 km": a use per hundred kilometers.
        const size_t distance = c.compare(i + 1, 4, U"100 ") == 0 ? i + 5 : i + 4;
        const bool use = counted && c.compare(i + 1, 3, U"100") == 0 && word_starting_at(c, distance) == U"km";
        // ("175ml/250ml": glasses of one or the other size; "5g/100g" is a rate.)
        const size_t after_number = dose ? plain_number_end(c, i + 1) : i + 1;
        const std::u32string_view second_number(c.data() + i + 1, after_number - i - 1);
        if (dose && unit_from > 0 && second_number != U"100" && second_number != U"1" &&
            word_starting_at(c, one_blank_past(c, after_number)) == before.substr(unit_from)) {
            out += ", ";
            return i + 1;
        }
        // "50p/30 min", "£1/20 mins": a price per a stretch of time.
        static constexpr std::u32string_view SPANS[] = {U"min", U"mins", U"minutes", U"hr",
                                                        U"hrs", U"hour", U"hours",   U"h"};
        const bool price = (from > 0 && text::among(U"\u00A3$\u20AC", c[from - 1])) ||
                           (before.size() >= 2 && before.back() == 'p' &&
                            std::all_of(before.begin(), before.end() - 1, is_ascii_digit));
        const size_t span_count_end = plain_number_end(c, i + 1);
        // "5 mm/3 h", "3 hPa/3 h": a measure per a stretch of time.
        const bool measured = unit_from > 0 || (from > 1 && c[from - 1] == ' ' && ascii_digit_at(c, from - 2));
        const bool unit_before = measured && unit_from < before.size();
        const bool priced_span = (price || unit_before) && span_count_end > i + 1 &&
                                 c.compare(span_count_end, 1, U" ") == 0 &&
                                 listed(SPANS, word_starting_at(c, span_count_end + 1));
        // "Grade C/4", "grades B/6": an old letter grade and its new number, one or the other.
        static constexpr std::u32string_view GRADES[] = {U"Grade", U"grade", U"Grades", U"grades"};
        if (before.size() == 1 && before[0] >= 'A' && before[0] <= 'G' && from > 1 && c[from - 1] == ' ' &&
            listed(GRADES, word_ending_at(c, from - 1)) && ascii_digit_at(c, i + 1) && !word_at(c, i + 2) &&
            !ascii_digit_at(c, i + 2)) {
            out += " or ";
            return i + 1;
        }
        // "w/c 8 March", "w/c 08/03" (its date ordered by en_month_day): the week commencing on a day
        // ("the w/c ratio" is water to cement).
        if (before == U"w" && (from == 0 || c[from - 1] == ' ' || c[from - 1] == '(') && after == U"c" &&
            c.compare(i + 2, 1, U" ") == 0 && ascii_digit_at(c, i + 3)) {
            out.pop_back();
            out += "week commencing";
            return i + 2;
        }
        // ("2 days/wk", "3 sessions/wk": a period written short.)
        static constexpr std::pair<std::u32string_view, std::string_view> SHORT_PERIODS[] = {
            {U"wk", "week"}, {U"mo", "month"}, {U"yr", "year"}};
        const std::string_view short_period = counted ? words_for(SHORT_PERIODS, after) : std::string_view();
        if (!short_period.empty() && !word_at(c, i + 1 + after.size()) &&
            !(i + 1 + after.size() < c.size() && c[i + 1 + after.size()] == '/')) {
            out += " per " + std::string(short_period);
            return i + 1 + after.size();
        }
        if (period || dose || use || priced_span) {
            out += " per ";
            return i + 1;
        }
        // "240 inhabitants/km²", "60 words/min", "3.4 miles/kWh", "1,200 trees/ha": a count of things per
        // unit.
        static constexpr std::pair<std::u32string_view, std::string_view> UNITS[] = {{U"km\u00B2", "square kilometer"},
                                                                                     {U"m\u00B2", "square meter"},
                                                                                     {U"mi\u00B2", "square mile"},
                                                                                     {U"min", "minute"},
                                                                                     {U"hr", "hour"},
                                                                                     {U"h", "hour"},
                                                                                     {U"yr", "year"},
                                                                                     {U"sec", "second"},
                                                                                     {U"kWh", "kilowatt hour"},
                                                                                     {U"gal", "gallon"},
                                                                                     {U"ha", "hectare"}};
        const size_t unit_end =
            i + 1 + after.size() + (i + 1 + after.size() < c.size() && c[i + 1 + after.size()] == U'\u00B2');
        const std::string_view unit = words_for(UNITS, std::u32string_view(c.data() + i + 1, unit_end - i - 1));
        const bool things = before.size() >= 3 && std::all_of(before.begin(), before.end(), is_ascii_letter);
        if (!counted || !things || unit.empty() || word_at(c, unit_end) ||
            (unit_end < c.size() && c[unit_end] == '/')) {
            return i;
        }
        out += " per ";
        out += unit;
        return unit_end;
    });
}

Rewrite en_decimal_ranges(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // An amount of money, "$1.50-2.00", is the money reading's.
        const bool number = ascii_digit_at(c, i) && starts_free_number(c, i) &&
                            (i == 0 || !text::among(U"$\u00A3\u20AC\u00A5\u20B9", c[i - 1]));
        const size_t dash = number ? plain_number_end(c, i) : i;
        const size_t end = dash > i && dash < c.size() && c[dash] == '-' ? plain_number_end(c, dash + 1) : dash;
        if (end <= dash + 1 || !ends_free_number(c, end) || (end < c.size() && c[end] == '-')) {
            return i;
        }
        // "1.5-2.5 kg", "1-1.5 hours", "6.5-7.5": a range with a decimal on one side or both; a
        // whole number beside a decimal has at most two digits.
        const auto has_point = [&](size_t from, size_t to) { return c.find('.', from) < to; };
        const bool left = has_point(i, dash), right = has_point(dash + 1, end);
        const bool short_whole = (left || dash - i <= 2) && (right || end - dash - 1 <= 2);
        if (!(left || right) || !short_whole) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, dash - i));
        out += " to ";
        out += text::encode_utf8(std::u32string_view(c.data() + dash + 1, end - dash - 1));
        return end;
    });
}

namespace {

// A superscript digit's value, or -1.
int superscript_digit(char32_t x) {
    switch (x) {
        case U'\u2070':
            return 0;
        case U'\u00B9':
            return 1;
        case U'\u00B2':
            return 2;
        case U'\u00B3':
            return 3;
        default:
            return x >= U'\u2074' && x <= U'\u2079' ? static_cast<int>(x - U'\u2070') : -1;
    }
}

// The end of a run of superscript digits from k, after a superscript minus if any.
size_t superscript_end(const std::u32string & c, size_t k) {
    size_t end = k < c.size() && c[k] == U'\u207B' ? k + 1 : k;
    const size_t digits = end;
    while (end < c.size() && superscript_digit(c[end]) >= 0) {
        ++end;
    }
    return end > digits ? end : k;
}

}  // namespace

Rewrite number_dimensions(std::string_view text, char32_t decimal, std::string_view by, std::string_view times,
                          bool threads, char32_t group) {
    const bool equation = text.find('=') != std::string_view::npos;
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const auto number_end = [&](size_t k) {
            const size_t plain = plain_number_end(c, k, decimal);
            const size_t grouped = group == 0 ? k : lang::common::grouped_number_end(c, k, group);
            return grouped > plain && decimal == '.' ? decimals_past(c, grouped) : plain;
        };
        // (A product in a sum that equals something is the math reading's: "2 x 3 = 6", "6 = 2 x
        // 3 + 0", while "a 2 x 3 m room, so 1 + 1 = 2" keeps its dimensions.)
        const auto equated = [&](size_t from, size_t to) {
            static constexpr std::u32string_view SIGNS = U"=+-\u2212*/\u00F7:";
            const size_t before = from >= 2 && c[from - 1] == ' ' ? from - 2 : from - 1;
            const size_t after = one_blank_past(c, to);
            return equation &&
                   ((from > 0 && text::among(SIGNS, c[before])) || (after < c.size() && text::among(SIGNS, c[after])));
        };
        // ("M8 × 40": a metric screw's thread and length.)
        const bool thread = threads && i > 0 && c[i - 1] == 'M' && (i == 1 || !word_at(c, i - 2));
        const size_t end = ascii_digit_at(c, i) && (starts_free_number(c, i) || thread) ? number_end(i) : i;
        const size_t next = end > i ? times_sign_end(c, end) : end;
        // ("1.5 × 10⁻³" is a power of ten.)
        const bool power = c.compare(next, 2, U"10") == 0 && next + 2 < c.size() &&
                           (c[next + 2] == '^' || superscript_end(c, next + 2) > next + 2 ||
                            c.compare(next + 2, 17, U" to the power of ") == 0);
        if (next == end || power) {
            return i;
        }
        size_t chain_end = number_end(next);
        for (size_t after = times_sign_end(c, chain_end); after > chain_end; after = times_sign_end(c, chain_end)) {
            chain_end = number_end(after);
        }
        const bool hexadecimal = c[i] == '0' && end == i + 1 && next == end + 1;  // "0x1F"
        // "25x18x6cm", "2x500mg", "2×25W": a length's, a dose's or an amplifier's unit written on.
        static constexpr std::u32string_view POWER_UNITS[] = {U"W", U"kW", U"VA"};
        const std::u32string_view glued =
            word_at(c, chain_end) ? word_starting_at(c, chain_end) : std::u32string_view();
        const bool unit_on = listed(LENGTH_UNITS, glued) || dose_unit(glued) || listed(POWER_UNITS, glued);
        if (hexadecimal || (!ends_free_number(c, chain_end) && !unit_on) || equated(i, chain_end)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, chain_end - i));
            return chain_end;
        }
        // "2 x 4", "30 x 40 x 50 cm": every sign of the chain is "by"; a count of doses,
        // "2 x 500 mg", or of an amount, "12 × 250 €", is "times".
        const size_t unit = one_blank_past(c, chain_end);
        const bool amount = unit < c.size() && text::among(U"$\u20AC\u00A3\u00A5", c[unit]) && !word_at(c, unit + 1);
        const std::string_view sign = dose_unit(word_starting_at(c, unit)) || dose_unit(glued) || amount ? times : by;
        size_t from = i;
        for (size_t last = end, after = next; after > last;) {
            out += text::encode_utf8(std::u32string_view(c.data() + from, last - from));
            out += sign;
            from = after;
            last = number_end(after);
            after = times_sign_end(c, last);
        }
        out += text::encode_utf8(std::u32string_view(c.data() + from, chain_end - from));
        return chain_end;
    });
}

Rewrite number_times(std::string_view text, char32_t decimal, const TimesWords & words) {
    if (text.find_first_of("xX") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        size_t end = ascii_digit_at(c, i) && starts_free_number(c, i) ? plain_number_end(c, i, decimal) : i;
        if (decimal == ',' && end > i && end == plain_number_end(c, i, '\0')) {
            end = plain_number_end(c, i, '.');  // a decimal point, as written in technical texts
        }
        if (end == i || end >= c.size() || (c[end] != 'x' && c[end] != 'X') || word_at(c, end + 1) ||
            lang::common::term_of_sum(c, i, end + 1)) {
            return i;
        }
        size_t next = end + 1;
        while (next < c.size() && c[next] == ' ') {
            ++next;
        }
        if (!words.before_amount && ascii_digit_at(c, next)) {
            return i;
        }
        const std::u32string_view number(c.data() + i, end - i);
        const auto digit = [&](size_t from_end) {
            return number.size() >= from_end ? number[number.size() - from_end] - U'0' : 0;
        };
        const unsigned last = digit(1), tens = digit(2);
        const bool one = words.east_slavic ? last == 1 && tens != 1 : number == U"1";
        const bool few = (!words.east_slavic || tens != 1) && last >= 2 && last <= 4;
        out += text::encode_utf8(number);
        out += words.ending ? '-' : ' ';
        out += number.find_first_of(U".,") != std::u32string_view::npos ? words.part
               : one                                                    ? words.one
               : few                                                    ? words.few
                                                                        : words.many;
        return end + 1;
    });
}

namespace {

// A count of times at i: a number, then the times sign x or × glued on or after a blank,
// ending a word, with no number after it (no product such as "1.5x2" or "2 x 3") and no
// term of a sum ("2x + 1"). A decimal takes either mark.
struct TimesCount {
    size_t end = 0;   // of the number; 0 when there is no count here
    size_t sign = 0;  // where the sign is
    bool decimal = false;
};

TimesCount times_count_at(const std::u32string & c, size_t i) {
    if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
        return {};
    }
    const size_t digits_end = plain_number_end(c, i, '\0');
    const size_t end = either_mark_number_end(c, i);
    const size_t sign = one_blank_past(c, end);
    if (sign >= c.size() || !text::among(U"xX\u00D7", c[sign]) || word_at(c, sign + 1) ||
        lang::common::term_of_sum(c, i, sign + 1)) {
        return {};
    }
    size_t next = sign + 1;
    while (next < c.size() && c[next] == ' ') {
        ++next;
    }
    return ascii_digit_at(c, next) ? TimesCount{} : TimesCount{end, sign, end > digits_end};
}

}  // namespace

Rewrite variable_term_apart(std::string_view text) {
    if (text.find_first_of("xX") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t end = either_mark_number_end(c, i);
        if (end >= c.size() || !text::among(U"xX", c[end]) || word_at(c, end + 1) ||
            !lang::common::term_of_sum(c, i, end + 1)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i));
        out += ' ';
        text::append_utf8(out, c[end]);
        return end + 1;
    });
}

Rewrite times_sign_as_x(std::string_view text) {
    if (text.find("\u00D7") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const TimesCount count = times_count_at(c, i);
        if (count.end == 0 || count.sign != count.end || c[count.sign] != U'\u00D7') {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, count.end - i));
        out += 'x';
        return count.sign + 1;
    });
}

Rewrite decimal_times_sign(std::string_view text, std::string_view times, char32_t decimal) {
    if (text.find_first_of("xX") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const TimesCount count = times_count_at(c, i);
        const bool glued = count.sign == count.end;
        if (!count.decimal || c[count.sign] == U'\u00D7' || (times.empty() && glued) || (times == " x" && !glued)) {
            return i;
        }
        for (size_t k = i; k < count.end; ++k) {
            text::append_utf8(out, decimal != 0 && text::among(U".,", c[k]) ? decimal : c[k]);
        }
        if (times.empty()) {
            text::append_utf8(out, c[count.sign]);
        } else {
            out += times;
        }
        return count.sign + 1;
    });
}

Rewrite number_equations(std::string_view text, char32_t decimal, const SymbolWords & words) {
    if (text.find_first_of("=!") == std::string_view::npos) {
        return std::nullopt;
    }
    const char32_t group = decimal == ',' ? '.' : ',';
    // A number with its groups of thousands ("1.000") and decimals.
    const auto number_end = [&](const std::u32string & c, size_t k) {
        size_t end = short_run_end(c, k, 3);
        if (end == k) {
            return plain_number_end(c, k, decimal);
        }
        while (end < c.size() && c[end] == group && short_run_end(c, end + 1, 3) == end + 4) {
            end += 4;
        }
        if (end < c.size() && c[end] == decimal && ascii_digit_at(c, end + 1)) {
            for (++end; ascii_digit_at(c, end);) {
                ++end;
            }
        }
        return end;
    };
    // A number below zero, its factorial ("5!") or its amount ("100 €").
    const auto operand_of = [&](const std::u32string & c, size_t k) {
        return operand_end(c, number_end(c, ascii_digit_at(c, k) ? k : k + 1));
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] == '!' && lang::common::factorial_at(c, i)) {
            out += ' ';
            out += words.factorial;
            return i + 1;
        }
        // "x au carré = 9", "n! = 1·2·3", "f(x) = 2x": the sign between blanks after a word, a
        // factorial or a function's value.
        const bool term_before = i > 0 && ((word_at(c, i - 1) && !ascii_digit_at(c, i - 1)) ||
                                           (c[i - 1] == '!' && lang::common::factorial_at(c, i - 1)) ||
                                           (c[i - 1] == ')' && lang::common::closes_function_value(c, i - 1)));
        if (c[i] == ' ' && term_before && i + 3 < c.size() && c[i + 1] == '=' && c[i + 2] == ' ' && word_at(c, i + 3)) {
            out += ' ';
            out += words.equals;
            return i + 2;
        }
        const std::u32string_view word = starts_word(c, i) ? word_starting_at(c, i) : std::u32string_view();
        if (word.size() == 1 && !ascii_digit_at(c, i)) {
            // "x = 5": a variable
            const auto sign = equation_sign_at(c, i + 1, words);
            if (sign.first != words.equals) {
                return i;
            }
            text::append_utf8(out, c[i]);
            out += ' ';
            out += sign.first;
            out += ' ';
            return sign.second;
        }
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        std::vector<std::pair<std::string_view, size_t>> signs;  // each sign's word and the number after it
        size_t end = operand_of(c, i);
        for (auto sign = equation_sign_at(c, end, words); !sign.first.empty(); sign = equation_sign_at(c, end, words)) {
            signs.push_back(sign);
            end = operand_of(c, sign.second);
        }
        const bool equation =
            std::any_of(signs.begin(), signs.end(), [&](const auto & s) { return s.first == words.equals; });
        if (!equation || !ends_free_number(c, end)) {
            append_factorials(out, c, i, end, words.factorial);
            return end;
        }
        append_factorials(out, c, i, operand_of(c, i), words.factorial);
        for (const auto & [sign_word, from] : signs) {
            out += ' ';
            out += sign_word;
            out += ' ';
            append_factorials(out, c, from, operand_of(c, from), words.factorial);
        }
        return end;
    });
}

namespace {

// A screen's resolution at k, a width and a height of three or four digits, one of them from
// 1000, about a times sign ("1920 × 1080"), neither beside a third number nor before a unit of
// length or an equals sign: where the width ends, where the height starts and where it ends.
struct Resolution {
    size_t width_end, height, end;
};
std::optional<Resolution> resolution_at(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view LENGTHS[] = {U"mm", U"cm", U"m", U"in", U"ft", U"inches", U"km"};
    const size_t width = starts_word(c, k) ? short_run_end(c, k, 4) : k;
    const size_t height = width >= k + 3 && !digit_at(c, width) ? times_sign_end(c, width) : width;
    const size_t end = height > width ? short_run_end(c, height, 4) : height;
    const bool thousands = (width == k + 4 && c[k] != '0') || (end == height + 4 && c[height] != '0');
    const size_t next = one_blank_past(c, end);
    if (end < height + 3 || !thousands || !ends_free_number(c, end) || c[k] == '0' || c[height] == '0' ||
        times_sign_end(c, end) != end || listed(LENGTHS, word_starting_at(c, next)) || c.compare(next, 1, U"=") == 0) {
        return std::nullopt;
    }
    return Resolution{width, height, end};
}

}  // namespace

Rewrite en_screen_resolutions(std::string_view text) {
    if (text.find_first_of("x\xC3") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const std::optional<Resolution> found = resolution_at(c, i);
        if (!found) {
            return i;
        }
        append_model_number(out, c, i, found->width_end - i);
        out += " by ";
        append_model_number(out, c, found->height, found->end - found->height);
        return found->end;
    });
}

Rewrite en_two_part_numbers(std::string_view text) {
    // Words a number of three or four digits after them names rather than counts.
    static constexpr std::u32string_view NAMING[] = {
        U"Boeing",  U"Airbus",  U"Cessna",  U"RTX",        U"GTX",     U"RX",      U"Flight", U"flight", U"Room",
        U"Bus",     U"Route",   U"Highway", U"Interstate", U"Section", U"BWV",     U"Error",  U"error",  U"HTTP",
        U"Xbox",    U"SR",      U"port",    U"Port",       U"Form",    U"Forms",   U"BMW",    U"status", U"Status",
        U"Caliber", U"caliber", U"Calibre", U"calibre",    U"ETA",     U"Valjoux", U"Miyota", U"Unitas", U"Peseux"};
    // And abbreviations: "Rm. 204", "H.R. 3684".
    static constexpr std::u32string_view POINTED_NAMING[] = {U"Rm.", U"H.R."};
    // And words after it: "the 737 MAX", "a 404 error".
    static constexpr std::u32string_view NAMED_BY_NEXT[] = {U"MAX", U"error"};
    if (text.find_first_of("123456789") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "H.264": a codec's standard.
        const bool standard = is_ascii_capital(c[i]) && starts_word(c, i) && i + 1 < c.size() && c[i + 1] == '.' &&
                              short_run_end(c, i + 2, 3) == i + 5 && c[i + 2] != '0' && ends_free_number(c, i + 5);
        if (standard) {
            out.push_back(static_cast<char>(c[i]));
            out.push_back(' ');
            append_model_number(out, c, i + 2, 3);
            return i + 5;
        }
        // "Core i7-13700K", "i5-8400": a processor's number after its brand's code, thirteen seven
        // hundred K.
        // "Ryzen 9 7950X", "Core Ultra 9 285K", "Ryzen 7 5800X3D": a family's tier, then the
        // model's number, seventy nine fifty X, two eighty five K.
        const bool tiered = i > 2 && processor_tier_at(c, i - 2) && c[i] != '0';
        const bool processor = (i > 2 && c[i - 1] == '-' && ascii_digit_at(c, i - 2) && c[i - 3] == 'i' &&
                                starts_word(c, i - 3) && c[i] != '0') ||
                               tiered;
        const size_t long_end = processor ? short_run_end(c, i, 5) : i;
        size_t suffix = long_end;
        while (suffix < c.size() && suffix < long_end + 3 &&
               (is_ascii_capital(c[suffix]) || (suffix > long_end && ascii_digit_at(c, suffix)))) {
            ++suffix;
        }
        if (long_end >= i + (tiered ? 3 : 4) && !word_at(c, suffix)) {
            const size_t head = long_end - i == 5 ? 2 : 0;
            out.back() = ' ';
            out += text::encode_utf8(std::u32string_view(c.data() + i, head)) + (head ? " " : "");
            append_model_number(out, c, i + head, long_end - i - head);
            out += suffix > long_end
                       ? " " + text::encode_utf8(std::u32string_view(c.data() + long_end, suffix - long_end))
                       : "";
            return suffix;
        }
        const size_t digits = ascii_digit_at(c, i) ? short_run_end(c, i, 4) - i : 0;
        // "A350-900", "Boeing 787-9", a watch's "ETA 2824-2": a model's variant after a dash.
        const bool dash = i + digits < c.size() && c[i + digits] == '-';
        const bool variant = digits >= 3 && dash && short_run_end(c, i + digits + 1, 3) > i + digits + 1;
        // "Boeing 747", "Flight 370", "Room 1203", "flight LH 441": a number said in two parts.
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : std::u32string_view();
        // "Form 1099-NEC", "Form 1040-SR": a form's letters after its dash.
        size_t form_end = dash && (before == U"Form" || before == U"Forms") ? i + digits + 1 : 0;
        while (form_end != 0 && form_end < i + digits + 4 && form_end < c.size() && is_ascii_capital(c[form_end])) {
            ++form_end;
        }
        const bool form_letters = form_end > i + digits + 1 && !word_at(c, form_end);
        // "A321neo", "A320ceo": an airliner's new or current engine option; "BMW 320d", "BMW 530e": a
        // car's engine letters.
        static constexpr std::u32string_view ENGINE_LETTERS[] = {U"d", U"i", U"e", U"xd", U"xi", U"Li"};
        const std::u32string_view glued = word_starting_at(c, i + digits);
        const bool engine_option =
            glued == U"neo" || glued == U"ceo" || (before == U"BMW" && listed(ENGINE_LETTERS, glued));
        if (digits < 3 || c[i] == '0' || !(ends_free_number(c, i + digits) || engine_option) ||
            (dash && !variant && !form_letters)) {
            return i;
        }
        const size_t code_blank = i - 2 - before.size();  // before the airline's code, when there is one
        const size_t after = i + digits;
        // ("BA 117 to JFK", "LH 441 from Frankfurt": a flight by where it flies.)
        const size_t place = c.compare(after, 4, U" to ") == 0     ? after + 4
                             : c.compare(after, 6, U" from ") == 0 ? after + 6
                                                                   : 0;
        const bool airline = before.size() == 2 && is_ascii_capital(before[0]) && is_ascii_capital(before[1]) &&
                             ((place > 0 && place < c.size() && is_ascii_capital(c[place])) ||
                              (i > 5 && c[code_blank] == ' ' &&
                               (word_before_is(c, code_blank, U"flight") || word_before_is(c, code_blank, U"flights") ||
                                (c[code_blank - 1] == ':' && word_before_is(c, code_blank - 1, U"flights")))));
        const bool named_by_next =
            after + 1 < c.size() && c[after] == ' ' && listed(NAMED_BY_NEXT, word_starting_at(c, after + 1));
        const bool pointed =
            std::any_of(std::begin(POINTED_NAMING), std::end(POINTED_NAMING), [&](std::u32string_view w) {
                return i > w.size() && c[i - 1] == ' ' && c.compare(i - w.size() - 1, w.size(), w) == 0 &&
                       starts_word(c, i - w.size() - 1);
            });
        // "The 747-8", "a 737-800": a Boeing jetliner by its number and variant after an article.
        static constexpr std::u32string_view ARTICLES[] = {U"the", U"The", U"a", U"A", U"an", U"An"};
        const bool jetliner = digits == 3 && variant && c[i] == '7' && c[i + 2] == '7' && listed(ARTICLES, before);
        const bool named = listed(NAMING, before) || airline || named_by_next || pointed || jetliner;
        // "A320", "BA2490", "RTX4090", "F-150": a model's or a flight's code, its number in two parts.
        const size_t code_end = i > 0 && c[i - 1] == '-' ? i - 1 : i;
        size_t letters = 0;
        while (letters < code_end && is_ascii_capital(c[code_end - letters - 1])) {
            ++letters;
        }
        // ("US-101", "SR-520": a road's two letters before the dash.)
        const std::u32string_view letters_before(c.data() + code_end - letters, letters);
        const bool road = code_end < i && (letters_before == U"US" || letters_before == U"SR");
        const bool code =
            letters >= 1 && (letters <= (code_end < i ? 1 : 3) || road) && starts_word(c, code_end - letters);
        // "C131/12": a case's number and year, which no split may turn into a mixed number.
        const bool slashed = i + digits < c.size() && c[i + digits] == '/' && ascii_digit_at(c, i + digits + 1);
        if (!(named || code) || (variant && !code && before != U"Boeing" && before != U"ETA" && !jetliner) ||
            (code && slashed)) {
            return i;
        }
        if (code && code_end < i) {
            out.back() = ' ';
        } else if (code) {
            out.push_back(' ');
        }
        append_model_number(out, c, i, digits);
        if (form_letters) {
            out += ' ' + text::encode_utf8(std::u32string_view(c.data() + i + digits + 1, form_end - i - digits - 1));
            return form_end;
        }
        if (engine_option) {
            // (A car's letters in capitals, so that "320 d" is no count of days.)
            out += ' ';
            for (const char32_t letter : glued) {
                out.push_back(static_cast<char>(before == U"BMW" ? std::toupper(static_cast<int>(letter)) : letter));
            }
            return i + digits + glued.size();
        }
        if (variant) {
            out.push_back(' ');
            return i + digits + 1;
        }
        return i + digits;
    });
}

namespace {

// A 24-hour clock time "HH:MM" or "H:MM" (with `mark` between them) at k: its hours,
// its minutes and its end.
struct Clock {
    unsigned hours, minutes;
    size_t end;
};
std::optional<Clock> clock_at(const std::u32string & c, size_t k, char32_t mark = ':') {
    size_t colon = k;
    while (ascii_digit_at(c, colon) && colon - k < 3) {
        ++colon;
    }
    if (colon == k || colon - k > 2 || colon >= c.size() || c[colon] != mark || !ascii_digit_at(c, colon + 1) ||
        !ascii_digit_at(c, colon + 2) || ascii_digit_at(c, colon + 3)) {
        return std::nullopt;
    }
    const unsigned hours = colon == k + 2 ? (c[k] - '0') * 10 + (c[k + 1] - '0') : c[k] - '0';
    const unsigned minutes = (c[colon + 1] - '0') * 10 + (c[colon + 2] - '0');
    return hours < 24 && minutes < 60 ? std::optional(Clock{hours, minutes, colon + 3}) : std::nullopt;
}

// A 24-hour clock time as the 12-hour clock says it: "noon", "midnight", "10 pm", "9:30 am".
std::string twelve_hour(unsigned hours, unsigned minutes) {
    if (minutes == 0 && (hours == 0 || hours == 12)) {
        return hours == 0 ? "midnight" : "noon";
    }
    std::string out = std::to_string(hours % 12 == 0 ? 12 : hours % 12);
    if (minutes != 0) {
        out += ":" + std::string(minutes < 10 ? "0" : "") + std::to_string(minutes);
    }
    return out + (hours < 12 ? " am" : " pm");
}

}  // namespace

// Whether a clock's minutes are a quarter of the hour: a range of two such times with
// a point ("9.00-17.30") is opening hours, not a range of decimals.
bool quarter_hour(const Clock & t) {
    return t.minutes % 15 == 0;
}

Rewrite en_opening_hours(std::string_view text) {
    if (text.find(':') == std::string_view::npos && text.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        const char32_t mark = clock_at(c, i) ? U':' : U'.';
        const std::optional<Clock> from = clock_at(c, i, mark);
        if (!from) {
            return i;
        }
        size_t to_start = from->end;
        for (const std::u32string_view joint : {U"\u2013", U"-", U" \u2013 ", U" - ", U" to "}) {
            if (c.compare(from->end, joint.size(), joint) == 0) {
                to_start = from->end + joint.size();
                break;
            }
        }
        const std::optional<Clock> to = to_start > from->end ? clock_at(c, to_start, mark) : std::nullopt;
        // Only where the 24-hour clock shows: an hour past noon or a leading zero.
        if (!to || word_at(c, to->end) || (to->end < c.size() && (c[to->end] == ':' || c[to->end] == '%')) ||
            (from->hours <= 12 && to->hours <= 12 && c[i] != '0' && c[to_start] != '0')) {
            return i;
        }
        if (mark == '.' &&
            (!quarter_hour(*from) || !quarter_hour(*to) || !ends_free_number(c, to->end) ||
             word_starting_at(c, to->end + 1) == U"per" || word_starting_at(c, to->end + 1) == U"percent")) {
            return i;
        }
        out += twelve_hour(from->hours, from->minutes) + " to " + twelve_hour(to->hours, to->minutes);
        return to->end;
    });
}

Rewrite en_clock_shapes(std::string_view text) {
    const bool clock_word =
        text.find("til") != std::string_view::npos || text.find("pens ") != std::string_view::npos ||
        text.find("loses ") != std::string_view::npos || text.find("ast ") != std::string_view::npos;
    if (text.find("at ") == std::string_view::npos && text.find("At ") == std::string_view::npos &&
        text.find("he ") == std::string_view::npos && text.find(" 0") == std::string_view::npos && !clock_word) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool free = i > 2 && c[i - 1] == ' ' && starts_free_number(c, i);
        const size_t hour_end = free ? short_run_end(c, i, 4) : i;
        const size_t hour_len = hour_end - i;
        // "Open 0900-1700 daily", "0600–1200 UTC", a sea forecast's "06-12 UTC": a range of clock
        // times as the forces read them.
        const size_t range_end =
            hour_end < c.size() && text::among(U"-\u2013", c[hour_end]) ? short_run_end(c, hour_end + 1, 4) : 0;
        const bool zone =
            range_end > 0 && (c.compare(range_end, 4, U" UTC") == 0 || c.compare(range_end, 4, U" GMT") == 0);
        const bool fours = hour_len == 4 && range_end == hour_end + 5 && forces_time_at(c, i) &&
                           forces_time_at(c, hour_end + 1) && (c[i] == '0' || zone);
        const bool twos = hour_len == 2 && range_end == hour_end + 3 && zone && two_digit_value(c, i) <= 23 &&
                          two_digit_value(c, hour_end + 1) <= 24;
        if ((fours || twos) && ends_free_number(c, range_end) && !dialed_number_words_before(c, i - 1)) {
            const auto hours = [&](size_t k) {
                if (c[k] == '0' && c[k + 1] == '0') {
                    out += "zero";
                } else {
                    out += c[k] == '0' ? "oh " : "";
                    append_count(out, c, c[k] == '0' ? k + 1 : k, k + 2);
                }
                out += " hundred";
            };
            if (fours) {
                append_forces_time(out, c, i, i + 2);
                out += " to ";
                append_forces_time(out, c, hour_end + 1, hour_end + 3);
            } else {
                hours(i);
                out += " to ";
                hours(hour_end + 1);
            }
            return range_end;
        }
        // "the 11.15 to Glasgow", "The 07.30 from Leeds": a train by the time it leaves.
        const size_t way_at = hour_end + 4;
        const std::u32string_view way = word_starting_at(c, way_at);
        const size_t place_at = way_at + way.size() + 1;
        const bool train = free && word_before_is(c, i - 1, U"the") && hour_end + 3 < c.size() &&
                           c[hour_end + 3] == ' ' && (way == U"to" || way == U"from") && place_at < c.size() &&
                           c[place_at - 1] == ' ' && is_ascii_capital(c[place_at]);
        static constexpr std::u32string_view TIME_WORDS[] = {U"from", U"From",   U"until", U"till", U"between",
                                                             U"by",   U"before", U"after", U"to",   U"and"};
        // ("until 16.45", "opens 9.30", "last admission 16.45": words a clock time follows.)
        static constexpr std::u32string_view CLOCK_WORDS[] = {U"until", U"till", U"opens", U"closes"};
        const std::u32string_view word_before = free ? word_ending_at(c, i - 1) : std::u32string_view();
        const size_t last_end = i - 2 - word_before.size();
        const bool last_entry = (word_before == U"admission" || word_before == U"entry") &&
                                i >= word_before.size() + 6 && c[last_end] == ' ' &&
                                word_before_is(c, last_end, U"last");
        // (After them the time ends its clause or a range, or a day or "daily" follows: "closes 3.45
        // points higher" is a change.)
        static constexpr std::u32string_view DAYS_AFTER[] = {U"daily", U"on",       U"every",   U"each",    U"and",
                                                             U"today", U"tomorrow", U"tonight", U"weekdays"};
        const size_t time_end = hour_end + 3;
        const size_t after_time = one_blank_past(c, time_end);
        const bool time_closes = after_time >= c.size() || text::among(U".,;:)!?-\u2013", c[after_time]) ||
                                 (after_time > time_end && listed(DAYS_AFTER, word_starting_at(c, after_time)));
        const bool at =
            free && (word_before_is(c, i - 1, U"at") ||
                     ((listed_in_either_case(CLOCK_WORDS, std::u32string(word_before)) || last_entry) && time_closes));
        // ("at 7.30, 9.45 and 11.15": the clock times of a list after the first.)
        const auto clock_listed = [&] {
            for (const std::string_view joint : {", ", " and ", " or ", " & "}) {
                const size_t tail = out.size() >= joint.size() + 3 ? out.size() - joint.size() : 0;
                if (tail > 0 && out.compare(tail, joint.size(), joint) == 0 && out[tail - 3] == ':' &&
                    std::isdigit(static_cast<unsigned char>(out[tail - 2])) &&
                    std::isdigit(static_cast<unsigned char>(out[tail - 1]))) {
                    return true;
                }
            }
            return false;
        };
        if (!free || !(at || train || listed(TIME_WORDS, word_ending_at(c, i - 1)) || clock_listed())) {
            return i;
        }
        // "at 11.30": a clock time with a point, not a rate ("at 4.50 per cent", "at 5.25-5.50%").
        const size_t minutes_end = hour_end + 3;
        const bool dash = minutes_end < c.size() && (c[minutes_end] == '-' || c[minutes_end] == U'\u2013');
        const bool to = minutes_end < c.size() && c.compare(minutes_end, 4, U" to ") == 0;
        const size_t second = dash ? minutes_end + 1 : to ? minutes_end + 4 : 0;
        const size_t second_end = second > 0 ? short_run_end(c, second, 3) : 0;
        const size_t share_end = second_end > second && second_end < c.size() && c[second_end] == '.'
                                     ? short_run_end(c, second_end + 1, 3)
                                     : second_end;
        const bool share_range = second_end > second && share_end < c.size() && c[share_end] == '%';
        const bool dotted =
            !share_range && (hour_len == 1 || hour_len == 2) && hour_end < c.size() && c[hour_end] == '.' &&
            sixty_part(c, hour_end + 1) && ends_free_number(c, hour_end + 3) &&
            (hour_len == 1 || two_digit_value(c, i) <= 23) && !(hour_end + 3 < c.size() && c[hour_end + 3] == '%') &&
            word_starting_at(c, hour_end + 4) != U"per" && word_starting_at(c, hour_end + 4) != U"percent";
        // ("peaked at 0.09 ppm", "stood at 1.25 m", "Mars at 1.52 AU": a measure; an hour of one zero
        // is no clock's.)
        static constexpr std::u32string_view MEASURES[] = {
            U"ppm", U"ppb", U"mg",  U"g",   U"kg", U"m",  U"cm", U"mm",  U"km",  U"l",  U"ml", U"lb",
            U"oz",  U"ft",  U"mph", U"kph", U"AU", U"ly", U"kW", U"kWh", U"MW",  U"V",  U"kV", U"Hz",
            U"kHz", U"MHz", U"GHz", U"MB",  U"GB", U"TB", U"mi", U"psi", U"bar", U"dB", U"mA", U"mAh"};
        const bool measure = dotted && (listed(MEASURES, unit_starting_at(c, one_blank_past(c, hour_end + 3))) ||
                                        (hour_len == 1 && c[i] == '0'));
        if (dotted && !measure && (at || train || clock_listed())) {
            append_count(out, c, i, hour_end);
            out.push_back(':');
            // "at 10.30-11.30": the range's end is a clock time too.
            const bool clock_end = second_end > second && second_end - second <= 2 &&
                                   (second_end - second == 1 || two_digit_value(c, second) <= 23) &&
                                   c[second_end] == '.' && sixty_part(c, second_end + 1) &&
                                   ends_free_number(c, second_end + 3);
            if (!clock_end) {
                return hour_end + 1;
            }
            out += text::encode_utf8(std::u32string_view(c.data() + hour_end + 1, second_end - hour_end - 1));
            out.push_back(':');
            return second_end + 1;
        }
        // "at 0700", "from 0800": a clock time of the day's first ten hours with four digits, not a
        // freephone number ("from 0800 123 456").
        const bool four_digits = hour_len == 4 && c[i] == '0' && c[i + 1] != '0' && forces_time_at(c, i) &&
                                 ends_free_number(c, hour_end) &&
                                 !(c.compare(hour_end, 1, U" ") == 0 && ascii_digit_at(c, hour_end + 1));
        if (!four_digits) {
            return i;
        }
        append_forces_time(out, c, i, i + 2);
        return hour_end;
    });
}

Rewrite en_currency_codes(std::string_view text) {
    static constexpr std::pair<std::u32string_view, std::string_view> CODES[] = {
        {U"USD", "US$"}, {U"EUR", "\u20AC"}, {U"GBP", "\u00A3"}, {U"JPY", "\u00A5"}, {U"INR", "\u20B9"},
        {U"CAD", "C$"},  {U"AUD", "A$"},     {U"NZD", "NZ$"},    {U"HKD", "HK$"},    {U"SGD", "S$"}};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i) || i + 3 > c.size()) {
            return i;
        }
        // "USD 500", "USD500": the code before the amount.
        const std::string_view before = words_for(CODES, std::u32string_view(c.data() + i, 3));
        const size_t amount = c.compare(i + 3, 1, U" ") == 0 ? i + 4 : i + 3;
        // ("INR 2.5", "target INR 2-3": a clotting ratio, below ten with one decimal or a range, and
        // no scale after it.)
        const size_t amount_end = plain_number_end(c, amount);
        const bool small = (amount_end == amount + 1 && c.compare(amount_end, 1, U"-") == 0) ||
                           (amount_end == amount + 3 && c[amount + 1] == '.');
        const bool ratio = c.compare(i, 3, U"INR") == 0 && small &&
                           !(amount_end + 1 < c.size() && c[amount_end] == ' ' && is_ascii_letter(c[amount_end + 1]));
        if (!before.empty() && ascii_digit_at(c, amount) && !ratio) {
            out += before;
            return amount;
        }
        // "Rs. 500", "Rs 1,200": rupees before the amount, set apart.
        const size_t rupees = c.compare(i, 4, U"Rs. ") == 0 ? i + 4 : c.compare(i, 3, U"Rs ") == 0 ? i + 3 : i;
        if (rupees > i && ascii_digit_at(c, rupees)) {
            out += "\u20B9";
            return rupees;
        }
        // "500 USD", "12.50 EUR": the code after the amount.
        if (!ascii_digit_at(c, i)) {
            return i;
        }
        size_t end = i;
        while (ascii_digit_at(c, end) || (end > i && c[end] == ',' && short_run_end(c, end + 1, 3) == end + 4)) {
            ++end;
        }
        end = plain_number_end(c, end - 1);
        // ("5 eur", "10 usd": a code written small after its amount, as in a chat.)
        std::u32string code = end + 4 <= c.size() ? c.substr(end + 1, 3) : std::u32string();
        const bool small_code = code == U"eur" || code == U"usd" || code == U"gbp";
        for (char32_t & letter : code) {
            letter = small_code ? letter - 'a' + 'A' : letter;
        }
        const std::string_view after =
            c.compare(end, 1, U" ") == 0 && !code.empty() ? words_for(CODES, code) : std::string_view();
        // ("In 2024 EUR rates fell": a year.)
        const bool year = end == i + 4 && (c.compare(i, 2, U"19") == 0 || c.compare(i, 2, U"20") == 0);
        if (after.empty() || word_at(c, end + 4) || year) {
            // "12.50 dollars", "8.30 euros": an amount with cents before the currency's name.
            const bool cents = end - i > 3 && c[end - 3] == '.';
            for (const auto & [name, sign] : {std::pair{std::u32string_view(U" dollars"), "$"},
                                              std::pair{std::u32string_view(U" euros"), "\u20AC"}}) {
                if (cents && c.compare(end, name.size(), name) == 0 && !word_at(c, end + name.size())) {
                    out += sign;
                    out += text::encode_utf8(std::u32string_view(c.data() + i, end - i));
                    return end + name.size();
                }
            }
            return i;
        }
        out += after;
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i));
        return end + 4;
    });
}

Rewrite en_statement_credits(std::string_view text) {
    if (text.find_first_of("RD") == std::string_view::npos) {
        return std::nullopt;
    }
    // "£1,234.56 CR", "$50.00 DR", "£1,987.65 OD": a bank statement's balance in credit, in debit or
    // overdrawn.
    static constexpr std::pair<std::u32string_view, std::string_view> MARKS[] = {
        {U"CR", " credit"}, {U"DR", " debit"}, {U"OD", " overdrawn"}};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const std::string_view said =
            c[i] == ' ' && !word_at(c, i + 3)
                ? words_for(MARKS, std::u32string_view(c.data() + i + 1, std::min<size_t>(2, c.size() - i - 1)))
                : std::string_view();
        const bool mark = !said.empty();
        size_t amount = i;
        while (mark && amount > 0 && i - amount < 16 &&
               (ascii_digit_at(c, amount - 1) || c[amount - 1] == ',' || c[amount - 1] == '.')) {
            --amount;
        }
        if (amount == i || amount == 0 || !text::among(U"\u00A3$\u20AC", c[amount - 1])) {
            return i;
        }
        out += said;
        return i + 3;
    });
}

Rewrite en_currency_after_amount(std::string_view text) {
    if (text.find_first_of("$\xE2\xC2") == std::string_view::npos) {
        return std::nullopt;
    }
    // "5 €", "0.32 €/kWh": a currency's sign written after the amount goes before it; "12,50 €",
    // "1.234,56 €": its cents after a decimal comma, its thousands grouped with points.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "€24.990", "€1.250.000", "€24.990,00": thousands grouped with points after the euro sign
        // (one group only after two digits or before cents: "€1.299" may be a litre's price).
        const size_t euros_end = c[i] == U'\u20AC' ? short_run_end(c, i + 1, 3) : i;
        size_t grouped_end = euros_end, groups = 0;
        while (euros_end > i + 1 && c.compare(grouped_end, 1, U".") == 0 &&
               short_run_end(c, grouped_end + 1, 3) == grouped_end + 4) {
            grouped_end += 4;
            ++groups;
        }
        const bool euro_cents = c.compare(grouped_end, 1, U",") == 0 &&
                                short_run_end(c, grouped_end + 1, 2) == grouped_end + 3 &&
                                !word_at(c, grouped_end + 3) && !ascii_digit_at(c, grouped_end + 3);
        const size_t amount_end = euro_cents ? grouped_end + 3 : grouped_end;
        if (groups > 0 && (groups > 1 || euros_end > i + 2 || euro_cents) && !word_at(c, amount_end) &&
            !(c.compare(amount_end, 1, U".") == 0 && ascii_digit_at(c, amount_end + 1))) {
            for (size_t k = i; k < amount_end; ++k) {
                text::append_utf8(out, k >= grouped_end ? (c[k] == ',' ? U'.' : c[k]) : c[k] == '.' ? U',' : c[k]);
            }
            return amount_end;
        }
        // "€2,50": the same cents after the euro sign.
        if (euros_end > i + 1 && c.compare(euros_end, 1, U",") == 0 &&
            short_run_end(c, euros_end + 1, 2) == euros_end + 3 &&
            !(c.compare(euros_end + 3, 1, U",") == 0 && ascii_digit_at(c, euros_end + 4))) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, euros_end - i)) + ".";
            return euros_end + 1;
        }
        size_t end = ascii_digit_at(c, i) && starts_free_number(c, i) ? i + 1 : i;
        size_t dotted = end;
        while (ascii_digit_at(c, dotted) ||
               (dotted > i && c[dotted] == '.' && short_run_end(c, dotted + 1, 4) == dotted + 4)) {
            ++dotted;
        }
        while (ascii_digit_at(c, end) || (c[end] == ',' && short_run_end(c, end + 1, 3) == end + 4)) {
            ++end;
        }
        const size_t whole = dotted > end ? dotted : end;
        const size_t cents_end = whole > i && c[whole] == ',' ? short_run_end(c, whole + 1, 3) : whole;
        const bool cents = cents_end > whole + 1 && cents_end <= whole + 3 && (i == 0 || !text::among(U".,", c[i - 1]));
        end = cents ? cents_end : end > i ? plain_number_end(c, end - 1) : i;
        const size_t sign = one_blank_past(c, end);
        // "99¢", "15¢/kWh": cents as the hundredths of a dollar.
        if (end > i && end <= i + 2 && ascii_digit_at(c, end - 1) && !ascii_digit_at(c, i - 1) &&
            !(i > 0 && text::among(U".,", c[i - 1])) && c.compare(sign, 1, U"\u00A2") == 0 && !word_at(c, sign + 1)) {
            out += end == i + 1 ? "$0.0" : "$0.";
            out += text::encode_utf8(std::u32string_view(c.data() + i, end - i));
            return sign + 1;
        }
        if (end == i || sign >= c.size() || !text::among(U"$\u20AC\u00A3\u00A5", c[sign]) || word_at(c, sign + 1)) {
            return i;
        }
        text::append_utf8(out, c[sign]);
        for (size_t k = i; k < end; ++k) {
            if (!(cents && c[k] == '.')) {
                out.push_back(cents && k == whole ? '.' : static_cast<char>(c[k]));
            }
        }
        return sign + 1;
    });
}

namespace {

// The end of a fraction below one at k with a denominator up to 16, as recipes and tools have
// ("3/4", "5/16"), or k.
size_t small_fraction_end(const std::u32string & c, size_t k) {
    constexpr unsigned MAX_DENOMINATOR = 16;
    const size_t slash = short_run_end(c, k, 2);
    const size_t end = slash > k && c.compare(slash, 1, U"/") == 0 ? short_run_end(c, slash + 1, 2) : k;
    if (end <= slash + 1 || c.compare(end, 1, U"/") == 0) {
        return k;
    }
    const unsigned numerator = std::stoul(text::encode_utf8(c.substr(k, slash - k)));
    const unsigned denominator = std::stoul(text::encode_utf8(c.substr(slash + 1, end - slash - 1)));
    return numerator < denominator && denominator <= MAX_DENOMINATOR ? end : k;
}

}  // namespace

Rewrite en_hyphened_fractions(std::string_view text) {
    static constexpr std::u32string_view GLYPHS = U"\u00BC\u00BD\u00BE\u2153\u2154\u215B\u215C\u215D\u215E";
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_free_number(c, i) || (i > 0 && c[i - 1] == '/')) {
            return i;
        }
        const bool glyph = text::among(GLYPHS, c[i]);
        const size_t fraction = glyph ? i + 1 : small_fraction_end(c, i);
        const bool word_after =
            c.compare(fraction, 1, U"-") == 0 && fraction + 1 < c.size() && text::is_lowercase(c[fraction + 1]);
        // "1/2-inch", "½-inch": the fraction before the word it measures.
        if (fraction > i && word_after) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, fraction - i)) + " ";
            return fraction + 1;
        }
        // "1/2-3/4 cup": a range of fractions.
        if (fraction > i && !glyph && c.compare(fraction, 1, U"-") == 0 &&
            small_fraction_end(c, fraction + 1) > fraction + 1) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, fraction - i)) + " to ";
            return fraction + 1;
        }
        // "1-1/2 cups", "3-5/8-inch": a whole number and a fraction ("1-1/2-2" is no number).
        const size_t whole = glyph ? i : short_run_end(c, i, 2);
        const size_t part_end = whole > i && c.compare(whole, 1, U"-") == 0 ? small_fraction_end(c, whole + 1) : whole;
        const bool chained =
            c.compare(part_end, 1, U"-") == 0 && !(part_end + 1 < c.size() && text::is_lowercase(c[part_end + 1]));
        if (part_end > whole + 1 && !(i > 0 && c[i - 1] == '-') && !chained) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, whole - i)) + " ";
            return whole + 1;
        }
        return i;
    });
}

namespace {

// The end of a map's grid square and its figures at k, "SD 123 456", "NY215072" (two capitals, an
// even count of four to ten figures, two halves alike where a blank parts them), or 0; `out`
// gets them one by one.
size_t grid_reference_end(const std::u32string & c, size_t k, std::string & out) {
    if (k + 2 >= c.size() || !is_ascii_capital(c[k]) || !is_ascii_capital(c[k + 1])) {
        return 0;
    }
    const size_t first = one_blank_past(c, k + 2);
    const size_t first_end = short_run_end(c, first, 10);
    const bool halves =
        first_end <= first + 5 && first_end > first && ascii_digit_at(c, first_end + 1) && c[first_end] == ' ';
    const size_t second = halves ? first_end + 1 : first_end;
    const size_t second_end = halves ? short_run_end(c, second, 5) : second;
    const size_t figures = (first_end - first) + (second_end - second);
    if (figures < 4 || figures % 2 != 0 || (halves && second_end - second != first_end - first) ||
        !ends_free_number(c, second_end)) {
        return 0;
    }
    out.push_back(static_cast<char>(c[k]));
    out.push_back(' ');
    out.push_back(static_cast<char>(c[k + 1]));
    for (size_t f = first; f < second_end; ++f) {
        if (c[f] != ' ') {
            out.push_back(' ');
            out.push_back(static_cast<char>(c[f]));
        }
    }
    return second_end;
}

}  // namespace

Rewrite en_uk_postcodes(std::string_view text) {
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!is_ascii_capital(c[i]) || !starts_word(c, i)) {
            return i;
        }
        // "NW1 6XE", "SW1A 1AA", "M1 1AE": an area's letters, its district's digit and perhaps a
        // digit or a letter, then the sector's digit and the unit's two letters.
        size_t k = i + (i + 1 < c.size() && is_ascii_capital(c[i + 1]) ? 2 : 1);
        if (!ascii_digit_at(c, k)) {
            return i;
        }
        k += ascii_digit_at(c, k + 1) || (k + 1 < c.size() && is_ascii_capital(c[k + 1])) ? 2 : 1;
        if (c.compare(k, 1, U" ") != 0 || !ascii_digit_at(c, k + 1) || k + 4 > c.size() ||
            !is_ascii_capital(c[k + 2]) || !is_ascii_capital(c[k + 3]) || word_at(c, k + 4)) {
            return i;
        }
        // (A district of two digits is said as a number: "B12" B twelve.)
        for (size_t at = i; at < k + 4; ++at) {
            if (c[at] == ' ') {
                out += ",";
                continue;
            }
            out += at > i ? " " : "";
            if (ascii_digit_at(c, at) && ascii_digit_at(c, at + 1)) {
                out += text::encode_utf8(std::u32string_view(c.data() + at, 2));
                ++at;
            } else {
                out += is_ascii_digit(c[at]) ? std::string(DIGIT_WORDS[c[at] - '0']) : std::string(1, char(c[at]));
            }
        }
        return k + 4;
    });
}

Rewrite en_timber_sizes(std::string_view text) {
    if (text.find('x') == std::string_view::npos && text.find("\u00D7") == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::string_view PLURALS[] = {"",       "",       "twos",  "threes", "fours",   "fives",  "sixes",
                                                   "sevens", "eights", "nines", "tens",   "elevens", "twelves"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_free_number(c, i)) {
            return i;
        }
        const size_t first_end = short_run_end(c, i, 2);
        const auto prime_at = [&](size_t k) { return k < c.size() && (c[k] == '\'' || c[k] == U'\u2032'); };
        const bool feet = prime_at(first_end);
        const size_t sign = one_blank_past(c, feet ? first_end + 1 : first_end);
        if (first_end == i || sign >= c.size() || !text::among(U"x\u00D7", c[sign]) || (!feet && sign != first_end)) {
            return i;
        }
        const size_t second = feet ? one_blank_past(c, sign + 1) : sign + 1;
        const size_t second_end = short_run_end(c, second, 2);
        if (second_end == second) {
            return i;
        }
        const std::string first_number = text::encode_utf8(std::u32string_view(c.data() + i, first_end - i));
        const std::string second_number =
            text::encode_utf8(std::u32string_view(c.data() + second, second_end - second));
        // "2x4s", "2x10s": boards named by their sides, the second said as a plural.
        const int side = std::stoi(second_number);
        if (!feet && c.compare(second_end, 1, U"s") == 0 && !word_at(c, second_end + 1) && side >= 2 && side <= 12) {
            out += first_number + " by " + std::string(PLURALS[side]);
            return second_end + 1;
        }
        // "2'x4'", "4′ × 8′": a sheet's sides in feet (no inches after either).
        if (feet && prime_at(second_end) && !ascii_digit_at(c, second_end + 1) && !word_at(c, second_end + 1) &&
            !(second_end + 1 < c.size() && text::among(U"\"\u2033'", c[second_end + 1]))) {
            out += first_number + " ft x " + second_number + " ft";
            return second_end + 1;
        }
        return i;
    });
}

Rewrite en_drawn_numbers(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    // Five numbers or more of one or two digits, the first led by no zero: no date, no team's
    // formation ("4-2-3-1"), no telephone in pairs ("06-12-34-56-78").
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i) || (i > 0 && text::among(U"-+#", c[i - 1]))) {
            return i;
        }
        size_t groups = 0, end = i;
        for (size_t at = i;; at = end + 1) {
            const size_t group_end = short_run_end(c, at, 2);
            if (group_end == at) {
                break;
            }
            ++groups;
            end = group_end;
            if (end + 1 >= c.size() || c[end] != '-' || !ascii_digit_at(c, end + 1)) {
                break;
            }
        }
        if (groups < 5 || c[i] == '0' || !ends_free_number(c, end) ||
            (end < c.size() && c[end] == '-')) {
            return i;
        }
        // ("04-17-23-38-45 + 02-11": the lucky stars or bonus balls drawn after a plus.)
        size_t extra_end = end;
        if (c.compare(end, 3, U" + ") == 0) {
            for (size_t at = end + 3;; at = extra_end + 1) {
                const size_t group_end = short_run_end(c, at, 2);
                if (group_end == at) {
                    break;
                }
                extra_end = group_end;
                if (extra_end + 1 >= c.size() || c[extra_end] != '-' || !ascii_digit_at(c, extra_end + 1)) {
                    break;
                }
            }
            extra_end = ends_free_number(c, extra_end) && c.compare(extra_end, 1, U"-") != 0 ? extra_end : end;
        }
        for (size_t k = i; k < extra_end; ++k) {
            out += c[k] == '-' ? std::string(", ") : std::string(1, static_cast<char>(c[k]));
        }
        return extra_end;
    });
}

Rewrite en_tax_codes(std::string_view text) {
    if (text.find("ax code") == std::string_view::npos && text.find("mergency code") == std::string_view::npos) {
        return std::nullopt;
    }
    // "tax code 1257L", "Tax code: 1257L W1", "my tax code is K475", "emergency code 1257L W1/M1": a
    // British tax code's number in pairs and its letters one by one, not litres.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i) || i < 5) {
            return i;
        }
        size_t k = i - 1;
        if (c[k] == ' ' && word_ending_at(c, k) == U"is") {
            k -= 3;
        }
        if (k >= 1 && c[k] == ' ' && c[k - 1] == ':') {
            --k;
        }
        if (!(k >= 8 && (c[k] == ' ' || c[k] == ':') && word_before_is(c, k, U"code") &&
              (word_before_is(c, k - 5, U"tax") || word_before_is(c, k - 5, U"emergency") ||
               word_before_is(c, k - 5, U"Emergency")))) {
            return i;
        }
        const size_t prefix = i < c.size() && (c[i] == 'K' || c[i] == 'S' || c[i] == 'C') && ascii_digit_at(c, i + 1);
        const size_t digits = i + prefix;
        const size_t digits_end = short_run_end(c, digits, 4);
        size_t end = digits_end;
        while (end < c.size() && is_ascii_capital(c[end]) && end - digits_end < 2) {
            ++end;
        }
        if (digits_end - digits < 3 || (end == digits_end && prefix == 0) || word_at(c, end)) {
            return i;
        }
        for (size_t p = i; p < digits; ++p) {
            out.push_back(static_cast<char>(c[p]));
            out.push_back(' ');
        }
        const size_t split = digits_end - 2;
        out += text::encode_utf8(std::u32string_view(c.data() + digits, split - digits)) + " ";
        out += text::encode_utf8(std::u32string_view(c.data() + split, 2));
        for (size_t p = digits_end; p < end; ++p) {
            out.push_back(' ');
            out.push_back(static_cast<char>(c[p]));
        }
        return end;
    });
}

Rewrite en_rate_hyphens(std::string_view text) {
    if (text.find("-a-") == std::string_view::npos && text.find("-an-") == std::string_view::npos) {
        return std::nullopt;
    }
    // "£300,000-a-week", "$50-an-hour", "£1m-a-year": a price per a span, hyphened to it.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t article = c.compare(i, 3, U"-a-") == 0 ? 1 : c.compare(i, 4, U"-an-") == 0 ? 2 : 0;
        if (article == 0 || i == 0) {
            return i;
        }
        size_t from = i;
        while (from > 0 && (word_at(c, from - 1) || c[from - 1] == ',' || c[from - 1] == '.')) {
            --from;
        }
        static constexpr std::u32string_view SPANS[] = {U"week", U"year",  U"month",  U"day",
                                                        U"hour", U"night", U"season", U"game"};
        const size_t span = i + article + 2;
        const std::u32string_view word = word_starting_at(c, span);
        if (from == 0 || !text::among(U"£$€", c[from - 1]) || !ascii_digit_at(c, from) || !listed(SPANS, word)) {
            return i;
        }
        out += article == 1 ? " a " : " an ";
        return span;
    });
}

Rewrite en_price_range_rates(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "$25–30/hr", "€10–€15/h": a range of prices per a unit, the slash said as "per".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto number_start = [&](size_t end) {
            size_t start = end;
            while (start > 0 && end - start < 12 &&
                   (ascii_digit_at(c, start - 1) || text::among(U".,", c[start - 1]))) {
                --start;
            }
            return start < end && ascii_digit_at(c, start) ? start : end;
        };
        if (c[i] != '/' || i + 1 >= c.size() || !is_ascii_letter(c[i + 1])) {
            return i;
        }
        const size_t second = number_start(i);
        const size_t dash = second > 0 && text::among(U"£$€", c[second - 1]) ? second - 1 : second;
        if (second == i || dash == 0 || !text::among(U"-\u2013", c[dash - 1])) {
            return i;
        }
        const size_t first = number_start(dash - 1);
        if (first == dash - 1 || first == 0 || !text::among(U"£$€", c[first - 1])) {
            return i;
        }
        // ("US$25–30/hr": a dollar's country before its sign.)
        size_t sign_start = first - 1;
        while (c[first - 1] == '$' && sign_start > 0 && first - sign_start <= 3 &&
               is_ascii_capital(c[sign_start - 1])) {
            --sign_start;
        }
        if (sign_start > 0 && word_at(c, sign_start - 1)) {
            return i;
        }
        out += " per ";
        return i + 1;
    });
}

Rewrite en_scaled_price_ranges(std::string_view text) {
    if (text.find_first_of("kKmM") == std::string_view::npos) {
        return std::nullopt;
    }
    // "€70–85k", "$120-150K": a range of prices whose scale and sign are written once, each end given
    // both ("€70k–€85k").
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto number_end = [&](size_t k) {
            size_t end = k;
            while (ascii_digit_at(c, end) || (end > k && text::among(U".,", c[end]) && ascii_digit_at(c, end + 1))) {
                ++end;
            }
            return end;
        };
        const auto scale_at = [&](size_t k) {
            return k < c.size() && text::among(U"kKmM", c[k]) && !word_at(c, k + 1);
        };
        if (!text::among(U"£$€", c[i]) || (i > 0 && word_at(c, i - 1))) {
            return i;
        }
        const size_t first_end = number_end(i + 1);
        const bool first_scaled = scale_at(first_end);
        const size_t dash = first_end + (first_scaled ? 1 : 0);
        const bool signed_second = dash + 1 < c.size() && c[dash + 1] == c[i];
        const size_t second = dash + (signed_second ? 2 : 1);
        const size_t second_end = number_end(second);
        if (first_end == i + 1 || dash >= c.size() || !text::among(U"-\u2013", c[dash]) || second_end == second ||
            !scale_at(second_end) || (first_scaled && signed_second)) {
            return i;
        }
        const std::string scale = text::encode_utf8(std::u32string_view(c.data() + second_end, 1));
        const std::string sign = text::encode_utf8(std::u32string_view(c.data() + i, 1));
        out += sign + text::encode_utf8(std::u32string_view(c.data() + i + 1, first_end - i - 1)) + scale;
        text::append_utf8(out, c[dash]);
        out += sign + text::encode_utf8(std::u32string_view(c.data() + second, second_end + 1 - second));
        return second_end + 1;
    });
}

Rewrite en_lakhs_per_annum(std::string_view text) {
    if (text.find(" LPA") == std::string_view::npos) {
        return std::nullopt;
    }
    // "₹6-8 LPA", "12.5 LPA": a yearly pay in lakhs of rupees, "6 to 8 lakh rupees per annum".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto number_end = [&](size_t k) {
            size_t end = short_run_end(c, k, 3);
            if (end > k && c.compare(end, 1, U".") == 0 && ascii_digit_at(c, end + 1)) {
                end = short_run_end(c, end + 1, 2);
            }
            return end;
        };
        const size_t first = c[i] == U'\u20B9' ? i + 1 : i;
        if ((i > 0 && word_at(c, i - 1)) || !ascii_digit_at(c, first)) {
            return i;
        }
        const size_t first_end = number_end(first);
        const bool ranged = first_end > first && first_end < c.size() && text::among(U"-\u2013", c[first_end]);
        const size_t second = ranged && c.compare(first_end + 1, 1, U"\u20B9") == 0 ? first_end + 2 : first_end + 1;
        const size_t end = ranged ? number_end(second) : first_end;
        if (first_end == first || (ranged && end == second) || c.compare(end, 4, U" LPA") != 0 || word_at(c, end + 4)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + first, first_end - first));
        if (ranged) {
            out += " to " + text::encode_utf8(std::u32string_view(c.data() + second, end - second));
        }
        out += " lakh rupees per annum";
        return end + 4;
    });
}

Rewrite en_calculus_notation(std::string_view text) {
    if (text.find('(') == std::string_view::npos && text.find("/d") == std::string_view::npos &&
        text.find("\xE2\x88\xAB") == std::string_view::npos && text.find("\xE2\x84") == std::string_view::npos &&
        text.find("sin") == std::string_view::npos && text.find("cos") == std::string_view::npos &&
        text.find("tan") == std::string_view::npos) {
        return std::nullopt;
    }
    // "f(x)", "g'(t)": a function of its variable, "f of x", "g prime of t"; "dy/dx": "d y by d x";
    // "∫": "the integral of"; "ℝ", "ℕ", "ℤ", "ℚ", "ℂ": the sets of numbers; "sin 30°": the sine.
    static constexpr std::pair<char32_t, std::string_view> SETS[] = {{U'\u211D', "the real numbers"},
                                                                     {U'\u2115', "the natural numbers"},
                                                                     {U'\u2124', "the integers"},
                                                                     {U'\u211A', "the rational numbers"},
                                                                     {U'\u2102', "the complex numbers"}};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool free = i == 0 || !word_at(c, i - 1);
        const auto set =
            std::find_if(std::begin(SETS), std::end(SETS), [&](const auto & s) { return s.first == c[i]; });
        if (set != std::end(SETS) && free && !word_at(c, i + 1)) {
            out += set->second;
            return i + 1;
        }
        if (c[i] == U'\u222B' && c.compare(i + 1, 1, U" ") == 0) {
            out += "the integral of";
            return i + 1;
        }
        const auto letter = [&](size_t k) { return k < c.size() && c[k] >= 'a' && c[k] <= 'z' && !word_at(c, k + 1); };
        // "sin 30°", "sin²θ", "cos(x)": the sine, cosine and tangent before an angle or a variable.
        static constexpr std::pair<std::u32string_view, std::string_view> RATIOS[] = {
            {U"sin", "sine"}, {U"cos", "cosine"}, {U"tan", "tangent"}};
        const auto ratio = std::find_if(std::begin(RATIOS), std::end(RATIOS),
                                        [&](const auto & r) { return c.compare(i, 3, r.first) == 0; });
        if (ratio != std::end(RATIOS) && free && i + 3 < c.size()) {
            const size_t after = i + 3;
            const auto greek = [&](size_t k) { return k < c.size() && c[k] >= U'\u03B1' && c[k] <= U'\u03C9'; };
            const size_t degrees = c[after] == ' ' ? short_run_end(c, after + 1, 3) : after;
            const bool angle = (degrees > after + 1 && c.compare(degrees, 1, U"\u00B0") == 0) ||
                               (c[after] == ' ' && greek(after + 1)) || greek(after) || c[after] == '(' ||
                               (text::among(U"\u00B2\u00B3", c[after]) && (greek(after + 1) || letter(after + 1)));
            const bool bracketed = c[after] == '(' && letter(after + 1) && c.compare(after + 2, 1, U")") == 0;
            if (bracketed) {
                out += std::string(ratio->second) + " of ";
                text::append_utf8(out, c[after + 1]);
                return after + 3;
            }
            if (angle) {
                out += ratio->second;
                const bool raised = text::among(U"\u00B2\u00B3", c[after]);
                out += raised                            ? (c[after] == U'\u00B2' ? " squared " : " cubed ")
                       : greek(after) || c[after] == '(' ? " "
                                                         : "";
                return raised ? after + 1 : after;
            }
        }
        // "dy/dx"
        if (free && c.compare(i, 1, U"d") == 0 && letter(i + 1) && c.compare(i + 2, 2, U"/d") == 0 && letter(i + 4)) {
            out += "d ";
            text::append_utf8(out, c[i + 1]);
            out += " by d ";
            text::append_utf8(out, c[i + 4]);
            return i + 5;
        }
        // "f(x)", "f'(x)", "f(3)"
        const bool prime = c.compare(i + 1, 1, U"'") == 0;
        const size_t open = prime ? i + 2 : i + 1;
        const size_t argument_end = letter(open + 1) ? open + 2 : short_run_end(c, open + 1, 3);
        if (!free || !text::among(U"fgh", c[i]) || c.compare(open, 1, U"(") != 0 || argument_end == open + 1 ||
            c.compare(argument_end, 1, U")") != 0 || word_at(c, argument_end + 1)) {
            return i;
        }
        text::append_utf8(out, c[i]);
        out += prime ? " prime of " : " of ";
        out += text::encode_utf8(std::u32string_view(c.data() + open + 1, argument_end - open - 1));
        return argument_end + 1;
    });
}

Rewrite en_trend_arrows(std::string_view text) {
    if (text.find("\xE2\x86") == std::string_view::npos) {
        return std::nullopt;
    }
    // "↑0.2 kg", "prices ↓ 3%": a rise or a fall by a number, "up", "down".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool up = c[i] == U'\u2191';
        const size_t number = c.compare(i + 1, 1, U" ") == 0 ? i + 2 : i + 1;
        if ((!up && c[i] != U'\u2193') || (i > 0 && word_at(c, i - 1)) || !ascii_digit_at(c, number)) {
            return i;
        }
        out += up ? "up " : "down ";
        return number;
    });
}

Rewrite en_highway_directions(std::string_view text) {
    if (text.find("I-") == std::string_view::npos && text.find("US-") == std::string_view::npos) {
        return std::nullopt;
    }
    // "I-95 N", "US-101 SB": a highway's direction, "north", "southbound".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t label = c.compare(i, 2, U"I-") == 0 ? 2 : c.compare(i, 3, U"US-") == 0 ? 3 : 0;
        if (label == 0 || !starts_word(c, i)) {
            return i;
        }
        const size_t digits = short_run_end(c, i + label, 3);
        if (digits == i + label || c.compare(digits, 1, U" ") != 0 || digits + 1 >= c.size()) {
            return i;
        }
        static constexpr std::u32string_view SIDES = U"NSEW";
        static constexpr const char * WORDS[] = {"north", "south", "east", "west"};
        const size_t side = SIDES.find(c[digits + 1]);
        const bool bound = c.compare(digits + 2, 1, U"B") == 0;
        const size_t end = digits + (bound ? 3 : 2);
        if (side == std::u32string_view::npos || word_at(c, end) || c.compare(end, 1, U"/") == 0) {
            return i;
        }
        out +=
            text::encode_utf8(std::u32string_view(c.data() + i, digits + 1 - i)) + WORDS[side] + (bound ? "bound" : "");
        return end;
    });
}

Rewrite en_ordinal_slashes(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "1st/2nd/3rd place": ordinals listed with slashes, one after another.
    const std::optional<std::u32string> listed = lang::common::slashed_ordinals_listed(text::decode_utf8(text));
    return listed ? std::optional<std::string>(text::encode_utf8(*listed)) : std::nullopt;
}

Rewrite en_win_draw_loss_records(std::string_view text) {
    if (text.find('W') == std::string_view::npos || text.find('L') == std::string_view::npos) {
        return std::nullopt;
    }
    // "12 W 3 D 5 L", "12W, 3D, 5L": a team's wins, draws and losses.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        static constexpr char32_t LETTERS[] = {U'W', U'D', U'L'};
        static constexpr const char * ONE[] = {" win", " draw", " loss"};
        static constexpr const char * MANY[] = {" wins", " draws", " losses"};
        std::string read;
        size_t k = i;
        for (int part = 0; part < 3; ++part) {
            const size_t digits = short_run_end(c, k, 3);
            const size_t letter = one_blank_past(c, digits);
            if (digits == k || letter >= c.size() || c[letter] != LETTERS[part] || word_at(c, letter + 1)) {
                return i;
            }
            read += text::encode_utf8(std::u32string_view(c.data() + k, digits - k));
            read += digits == k + 1 && c[k] == '1' ? ONE[part] : MANY[part];
            k = letter + 1;
            if (part < 2) {
                const size_t next = c.compare(k, 2, U", ") == 0 ? k + 2 : c.compare(k, 1, U" ") == 0 ? k + 1 : k;
                if (next == k) {
                    return i;
                }
                read += text::encode_utf8(std::u32string_view(c.data() + k, next - k));
                k = next;
            }
        }
        out += read;
        return k;
    });
}

Rewrite en_dated_reference_slashes(std::string_view text) {
    if (text.find('/') == std::string_view::npos || text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    // "ref. JD-2025/14": a reference's letters, its year and its number after a slash.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        size_t letters = i;
        while (letters < c.size() && letters - i < 4 && c[letters] >= 'A' && c[letters] <= 'Z') {
            ++letters;
        }
        const size_t year = letters + 1;
        if (letters == i || c.compare(letters, 1, U"-") != 0 || short_run_end(c, year, 4) != year + 4 ||
            (c.compare(year, 2, U"19") != 0 && c.compare(year, 2, U"20") != 0) || c.compare(year + 4, 1, U"/") != 0) {
            return i;
        }
        const size_t number = year + 5;
        const size_t end = short_run_end(c, number, 4);
        if (end == number || word_at(c, end) || c.compare(end, 1, U"/") == 0) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, year + 4 - i)) + " slash " +
               text::encode_utf8(std::u32string_view(c.data() + number, end - number));
        return end;
    });
}

Rewrite en_energy_per_area_years(std::string_view text) {
    if (text.find("m\u00b2") == std::string_view::npos) {
        return std::nullopt;
    }
    // "120 kWh/(m²·a)": a house's energy use a square metre and year.
    const std::optional<std::u32string> read =
        lang::common::energy_per_area_years_as(text::decode_utf8(text), U"per", U"year");
    return read ? std::optional<std::string>(text::encode_utf8(*read)) : std::nullopt;
}

Rewrite en_concrete_classes(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "C25/30", "LC30/33": concrete's strength class, its two figures without the slash.
    const std::optional<std::u32string> said = lang::common::concrete_classes_apart(text::decode_utf8(text), U"", U"");
    return said ? std::optional<std::string>(text::encode_utf8(*said)) : std::nullopt;
}

Rewrite en_service_codes(std::string_view text) {
    if (text.find('#') == std::string_view::npos) {
        return std::nullopt;
    }
    // "*100#", "*#06#": a code dialed on a phone, its keys one by one.
    const std::optional<std::u32string> said =
        lang::common::service_codes_said(text::decode_utf8(text), U"star", U"hash");
    return said ? std::optional<std::string>(text::encode_utf8(*said)) : std::nullopt;
}

Rewrite en_angle_signs(std::string_view text) {
    if (text.find("\u2220") == std::string_view::npos) {
        return std::nullopt;
    }
    // "∠ABC = 90°": the angle at its points' letters, one by one.
    const std::optional<std::u32string> said = lang::common::angle_signs_as(text::decode_utf8(text), U"angle");
    return said ? std::optional<std::string>(text::encode_utf8(*said)) : std::nullopt;
}

Rewrite en_hex_literals(std::string_view text) {
    if (text.find("0x") == std::string_view::npos && text.find("0X") == std::string_view::npos) {
        return std::nullopt;
    }
    // "0xC1900101": an error code's digits and letters one by one.
    static constexpr std::array<std::u32string_view, 10> DIGITS = {U"zero", U"one", U"two",   U"three", U"four",
                                                                   U"five", U"six", U"seven", U"eight", U"nine"};
    const std::optional<std::u32string> spelled = lang::common::hex_literal_words(text::decode_utf8(text), DIGITS);
    return spelled ? std::optional<std::string>(text::encode_utf8(*spelled)) : std::nullopt;
}

Rewrite en_knots(std::string_view text) {
    if (text.find("kt") == std::string_view::npos) {
        return std::nullopt;
    }
    // "reduce speed to 280 kt", "Wind SW 25 kt gusting 40 kt": knots where a speed is spoken of
    // ("a 15 kt warhead" is left to the table).
    static constexpr std::u32string_view SPOKEN_OF[] = {U"speed", U"wind", U"Wind",   U"gust",  U"cruis",   U"knot",
                                                        U"kts",   U"FL",   U"descen", U"climb", U"V1",      U"VR",
                                                        U"V2",    U"Vref", U"IAS",    U"TAS",   U"airspeed"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t number_end = i > 0 && c[i - 1] == ' ' ? i - 1 : i;
        if (c.compare(i, 2, U"kt") != 0 || word_at(c, i + 2) || number_end == 0 || !ascii_digit_at(c, number_end - 1) ||
            (number_end == i && i > 1 && !ascii_digit_at(c, i - 1))) {
            return i;
        }
        // (The words of the same clause, a few back at most.)
        const size_t from = number_end > 48 ? number_end - 48 : 0;
        std::u32string_view before(c.data() + from, number_end - from);
        if (const size_t mark = before.find_last_of(U";!?"); mark != std::u32string_view::npos) {
            before.remove_prefix(mark + 1);
        }
        const bool speed = c.compare(i + 2, 8, U" gusting") == 0 ||
                           std::any_of(std::begin(SPOKEN_OF), std::end(SPOKEN_OF), [&](std::u32string_view w) {
                               return before.find(w) != std::u32string_view::npos;
                           });
        if (!speed) {
            return i;
        }
        const bool one =
            number_end >= 1 && c[number_end - 1] == '1' && (number_end == 1 || !word_at(c, number_end - 2));
        out += number_end == i ? " " : "";
        out += one ? "knot" : "knots";
        return i + 2;
    });
}

Rewrite en_hardiness_zone_ranges(std::string_view text) {
    if (text.find("one") == std::string_view::npos) {
        return std::nullopt;
    }
    // "Zone 5a-8b", "zones 4-7": a span of a plant's hardiness zones, "five a to eight b".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::u32string_view ZONES[] = {U"zone", U"Zone", U"zones", U"Zones", U"USDA"};
        const auto zone_end = [&](size_t k) {
            const size_t digits = short_run_end(c, k, 2);
            const size_t end =
                digits > k && digits < c.size() && (c[digits] == 'a' || c[digits] == 'b') ? digits + 1 : digits;
            return end > k && !word_at(c, end) ? end : k;
        };
        const size_t first_end = i > 1 && c[i - 1] == ' ' && listed(ZONES, word_ending_at(c, i - 1)) ? zone_end(i) : i;
        if (first_end == i || first_end + 1 >= c.size() || !text::among(U"-\u2013", c[first_end])) {
            return i;
        }
        const size_t last_end = zone_end(first_end + 1);
        if (last_end == first_end + 1 || !ends_free_number(c, last_end)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, first_end - i)) + " to " +
               text::encode_utf8(std::u32string_view(c.data() + first_end + 1, last_end - first_end - 1));
        return last_end;
    });
}

Rewrite en_ipv6_addresses(std::string_view text) {
    if (text.find("::") == std::string_view::npos && std::count(text.begin(), text.end(), ':') < 7) {
        return std::nullopt;
    }
    // "2001:db8::1", "[::1]:3000", "fe80::1ff:fe23:4567:890a": an IPv6 address, its hex digits one by
    // one, group by group, with its colons said ("::" a double colon).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto hex = [&](size_t k) { return k < c.size() && c[k] < 0x80 && std::isxdigit(static_cast<int>(c[k])); };
        if (!(hex(i) || c.compare(i, 2, U"::") == 0) || (i > 0 && (word_at(c, i - 1) || c[i - 1] == ':'))) {
            return i;
        }
        size_t end = i, groups = 0, doubles = 0, long_groups = 0;
        bool digit = false, letter = false;
        while (end < c.size() && end - i < 48) {
            const size_t group = end;
            while (hex(end) && end - group < 5) {
                ++end;
            }
            if (end - group > 4) {
                return i;
            }
            groups += end > group ? 1 : 0;
            long_groups += end >= group + 3 ? 1 : 0;
            for (size_t k = group; k < end; ++k) {
                (is_ascii_digit(c[k]) ? digit : letter) = true;
            }
            if (c.compare(end, 2, U"::") == 0) {
                ++doubles;
                end += 2;
            } else if (c.compare(end, 1, U":") == 0 && hex(end + 1)) {
                ++end;
            } else {
                break;
            }
        }
        // ("a::b" is a name in code, "1:2:3:4:5:6:7:8" a ratio.)
        const bool address = doubles == 1 ? digit : groups == 8 && (letter || long_groups > 0);
        if (doubles > 1 || !address || word_at(c, end)) {
            return i;
        }
        // "[::1]:3000": the port after the bracketed address.
        const bool port = i > 0 && c[i - 1] == '[' && c.compare(end, 2, U"]:") == 0 && ascii_digit_at(c, end + 2);
        if (port) {
            out.pop_back();
        }
        for (size_t k = i; k < end; ++k) {
            if (c.compare(k, 2, U"::") == 0) {
                out += k > i ? " double colon" : "double colon";
                ++k;
            } else if (c[k] == ':') {
                out += " colon";
            } else {
                // (Digits as words, so that no letter after one reads as a unit: "85a3".)
                out += k > i ? " " : "";
                out += is_ascii_digit(c[k]) ? std::string(DIGIT_WORDS[c[k] - '0'])
                                            : std::string(1, static_cast<char>(std::toupper(static_cast<int>(c[k]))));
            }
        }
        out += port ? " port " : "";
        return port ? end + 2 : end;
    });
}

Rewrite en_ticket_counts(std::string_view text) {
    if (text.find("\u00d7") == std::string_view::npos && text.find(" x ") == std::string_view::npos) {
        return std::nullopt;
    }
    // "2 × VIP": a count of tickets of a kind, "2 VIP" ("2 × 500 mg", "3 × €4.99" stay).
    const std::optional<std::u32string> counted =
        lang::common::times_before_capital_words_dropped(text::decode_utf8(text));
    return counted ? std::optional<std::string>(text::encode_utf8(*counted)) : std::nullopt;
}

Rewrite en_pointed_day_months(std::string_view text) {
    if (text.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    // "available from 01.02.", "valid until 31.12.": a day and a month closed by points after a word
    // that dates, "the 1st of February". Without a zero before the day or the month, only after a
    // word that puts no amount after it ("rose by 1.6." is a number).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::u32string_view DATING[] = {U"until", U"till",    U"since",   U"through",
                                                         U"thru",  U"expires", U"deadline"};
        // ("from 01.02. to 28.02.": the second of a range.)
        const bool range_end = i > 7 && c.compare(i - 4, 4, U" to ") == 0 && c[i - 5] == '.' &&
                               (ascii_digit_at(c, i - 6) || (c[i - 6] == ' ' && ascii_digit_at(c, i - 7)));
        // (After a weekday's name the weekday's reading takes it.)
        const bool dating_word = i > 1 && listed_in_either_case(DATING, std::u32string(word_ending_at(c, i - 1)));
        if (!ascii_digit_at(c, i) || i < 2 || c[i - 1] != ' ' ||
            (!date_preposition_before(c, i - 1) && !range_end && !dating_word) ||
            listed_in_either_case(EN_WEEKDAY_WORDS, std::u32string(word_ending_at(c, i - 1)))) {
            return i;
        }
        const size_t day_end = short_run_end(c, i, 2);
        const size_t month = day_end + 1;
        const size_t month_end = c.compare(day_end, 1, U".") == 0 ? short_run_end(c, month, 2) : day_end;
        const size_t point = c.compare(month_end, 2, U" .") == 0 ? month_end + 1 : month_end;
        if (month_end == day_end || c.compare(point, 1, U".") != 0 || ascii_digit_at(c, point + 1)) {
            return i;
        }
        const auto value = [&](size_t from, size_t to) {
            return to - from == 2 ? two_digit_value(c, from) : digit_value(c[from]);
        };
        const unsigned day = value(i, day_end), month_number = value(month, month_end);
        const bool zero_led = c[i] == '0' || c[month] == '0';
        const bool dating = dating_word || (i >= 8 && c.compare(i - 8, 8, U"RSVP by ") == 0);
        if (day < 1 || day > 31 || month_number < 1 || month_number > 12 || (!zero_led && (!dating || range_end))) {
            return i;
        }
        const std::string digits = std::to_string(day);
        out +=
            "the " + digits + std::string(ordinal_suffix(digits)) + " of " + std::string(EN_MONTHS[month_number - 1]);
        // (A point that ends the sentence stays.)
        return short_word_point_goes(c, point, false) ? point + 1 : month_end;
    });
}

Rewrite en_countdown_times(std::string_view text) {
    if (text.find('T') == std::string_view::npos) {
        return std::nullopt;
    }
    // "T−10 s", "T+35 s": a launch's countdown, "T minus 10 seconds".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != 'T' || !starts_word(c, i) || i + 2 >= c.size()) {
            return i;
        }
        const char32_t sign = c[i + 1];
        const size_t digits = short_run_end(c, i + 2, 3);
        // ("T-10:00" is a clock's count, "T-201/04" a case.)
        if ((sign != U'\u2212' && sign != '-' && sign != '+') || digits == i + 2 ||
            (digits < c.size() && text::among(U".:/", c[digits]))) {
            return i;
        }
        const size_t unit = one_blank_past(c, digits);
        const bool seconds = c.compare(unit, 1, U"s") == 0 && !word_at(c, unit + 1);
        if (word_at(c, digits) && !seconds) {
            return i;
        }
        out += sign == '+' ? "T plus " : "T minus ";
        out += text::encode_utf8(std::u32string_view(c.data() + i + 2, digits - i - 2));
        out += seconds ? " seconds" : "";
        return seconds ? unit + 1 : digits;
    });
}

Rewrite en_zulu_times(std::string_view text) {
    if (text.find('Z') == std::string_view::npos) {
        return std::nullopt;
    }
    // "ETA 14:05Z", "0900Z": a time in UTC as pilots write it, "14:05 Zulu".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i) || !ascii_digit_at(c, i)) {
            return i;
        }
        const size_t hour_end = short_run_end(c, i, 2);
        const bool colon = hour_end == i + 2 && c.compare(hour_end, 1, U":") == 0;
        const size_t end = colon ? short_run_end(c, hour_end + 1, 2) : short_run_end(c, i, 4);
        const bool clock = colon ? end == hour_end + 3 : end == i + 4;
        if (!clock || c.compare(end, 1, U"Z") != 0 || word_at(c, end + 1)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + " Zulu";
        return end + 1;
    });
}

Rewrite en_doctor_titles(std::string_view text) {
    if (text.find("Dr ") == std::string_view::npos && text.find("Fr. ") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i) || i + 4 >= c.size()) {
            return i;
        }
        // "Fr. O'Brien": a priest.
        if (c.compare(i, 4, U"Fr. ") == 0 && is_ascii_capital(c[i + 4])) {
            out += "Father";
            return i + 3;
        }
        // (After a capitalized word it is a street's "Drive": "Elm Dr".)
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const bool after_name = !before.empty() && is_ascii_capital(before[0]);
        if (c.compare(i, 3, U"Dr ") != 0 || !is_ascii_capital(c[i + 3]) || after_name) {
            return i;
        }
        out += "Dr.";
        return i + 2;
    });
}

Rewrite en_knitting_stitches(std::string_view text) {
    if (text.find_first_of("kps") == std::string_view::npos) {
        return std::nullopt;
    }
    // Where the last stitch read ends: after one, the text is a pattern.
    size_t last_stitch_end = 0;
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        // "22 sts x 30 rows", "10 sts x 12 rnds": a gauge's stitches by its rows.
        if (c.compare(i, 7, U" sts x ") == 0 && ascii_digit_at(c, i + 7)) {
            const size_t rows = one_blank_past(c, short_run_end(c, i + 7, 3));
            const std::u32string_view counted = word_starting_at(c, rows);
            if (rows > i + 8 && (counted == U"rows" || counted == U"rnds" || counted == U"rounds")) {
                out += " sts by ";
                return i + 7;
            }
        }
        // "cast on 88 (96, 104) sts": the stitches of every size; "(2 sts dec)": so many decreased.
        if (c.compare(i, 5, U") sts") == 0 && ascii_digit_at(c, i - 1) && !word_at(c, i + 5)) {
            out += ") stitches";
            return i + 5;
        }
        if ((c.compare(i, 8, U" sts dec") == 0 || c.compare(i, 8, U" sts inc") == 0) && ascii_digit_at(c, i - 1) &&
            !word_at(c, i + 8)) {
            out += c[i + 5] == 'd' ? " stitches decreased" : " stitches increased";
            return i + 8;
        }
        // "Dec 1 st", "inc 2 sts": stitches decreased or increased.
        static constexpr std::pair<std::u32string_view, std::string_view> CHANGES[] = {
            {U"dec ", "decrease "}, {U"Dec ", "decrease "}, {U"inc ", "increase "}, {U"Inc ", "increase "}};
        for (const auto & [written, said] : CHANGES) {
            const size_t count = i + written.size();
            const size_t count_end =
                c.compare(i, written.size(), written) == 0 && starts_word(c, i) ? short_run_end(c, count, 2) : count;
            const std::u32string_view stitches =
                count_end > count && c.compare(count_end, 1, U" ") == 0 ? word_starting_at(c, count_end + 1) : U"";
            if (stitches == U"st" || stitches == U"sts") {
                const bool one = count_end == count + 1 && c[count] == '1';
                out += std::string(said) + text::encode_utf8(std::u32string_view(c.data() + count, count_end - count)) +
                       (one ? " stitch" : " stitches");
                return count_end + 1 + stitches.size();
            }
        }
        if (!starts_word(c, i) || (c[i] != 'k' && c[i] != 'p') || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t count_end = short_run_end(c, i + 1, 2);
        const bool together = c.compare(count_end, 3, U"tog") == 0;
        const size_t end = together ? count_end + 3 : count_end;
        if (word_at(c, end)) {
            return i;
        }
        // A knit and a purl side by side ("k2, p2", "k1 p1"); a decrease alone ("k2tog").
        const auto stitch_at = [&](size_t k, char32_t kind) {
            return k < c.size() && c[k] == kind && ascii_digit_at(c, k + 1) && !word_at(c, short_run_end(c, k + 1, 2));
        };
        // (The next may follow a repeat's star: "k1, *p2".)
        const size_t comma = c.compare(end, 2, U", ") == 0 ? end + 2 : one_blank_past(c, end);
        const size_t next = c.compare(comma, 1, U"*") == 0 ? comma + 1 : comma;
        const char32_t other = c[i] == 'k' ? 'p' : 'k';
        static constexpr std::u32string_view NAMED[] = {U"ssk", U"ssp", U"yo",  U"kfb", U"pfb",  U"psso", U"sl1",
                                                        U"M1",  U"M1L", U"M1R", U"skp", U"sk2p", U"s2kp"};
        const bool paired = stitch_at(next, other) || listed(NAMED, word_starting_at(c, next)) || last_stitch_end > 0;
        if (!together && !paired) {
            return i;
        }
        last_stitch_end = end;
        out += c[i] == 'k' ? "knit " : "purl ";
        out += text::encode_utf8(std::u32string_view(c.data() + i + 1, count_end - i - 1));
        out += together ? " together" : "";
        return end;
    });
}

Rewrite en_quantities_per_quantities(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // The units, each with its kind: a length, a weight, a volume, an energy.
    static constexpr std::pair<std::u32string_view, int> UNITS[] = {
        {U"m", 0},  {U"cm", 0}, {U"mm", 0}, {U"km", 0},   {U"yd", 0}, {U"g", 1},   {U"kg", 1},  {U"oz", 1},
        {U"ml", 2}, {U"mL", 2}, {U"l", 2},  {U"kcal", 3}, {U"kJ", 3}, {U"bar", 4}, {U"ATM", 4}, {U"yds", 0}};
    const auto kind = [](std::u32string_view unit) {
        const auto found =
            std::find_if(std::begin(UNITS), std::end(UNITS), [&](const auto & u) { return u.first == unit; });
        return found == std::end(UNITS) ? -1 : found->second;
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '/' || i < 4 || c[i - 1] == ' ') {
            return i;
        }
        const std::u32string_view first = word_ending_at(c, i);
        if (first.size() + 2 > i) {
            return i;
        }
        const size_t number = i - first.size() - 1;
        const size_t amount = one_blank_past(c, i + 1);
        const size_t amount_end = short_run_end(c, i + 1, 4);
        const size_t unit = one_blank_past(c, amount_end);
        const std::u32string_view second = word_starting_at(c, unit);
        // "96 kHz/24-bit": a sampling rate and its depth, side by side.
        static constexpr std::u32string_view RATES[] = {U"Hz", U"kHz", U"MHz"};
        if (listed(RATES, first) && amount_end > amount && c.compare(amount_end, 4, U"-bit") == 0) {
            out += " / ";
            return i + 1;
        }
        // "safety stop 5 m/3 min": a stop's depth, then how long it lasts.
        static constexpr std::u32string_view TIMES[] = {U"min", U"mins", U"s", U"sec"};
        const size_t before = number > 24 ? number - 24 : 0;
        if (kind(first) == 0 && amount_end > amount && listed(TIMES, second) &&
            c.substr(before, number - before).find(U"stop") != std::u32string::npos) {
            out += " for ";
            return i + 1;
        }
        if (kind(first) < 0 || c[number] != ' ' || !ascii_digit_at(c, number - 1) || amount_end == amount ||
            kind(second) < 0) {
            return i;
        }
        // (Two units of one kind are the same amount twice: "1046 kJ/250 kcal"; so are ounces
        // and grams or millilitres: "1.7 oz/50 mL".)
        const bool ounces = (first == U"oz" && kind(second) == 2) || (second == U"oz" && kind(first) == 2);
        // ("5 bar/50 m": a watch's water resistance as a pressure and its depth.)
        const bool resisted = (kind(first) == 4 && kind(second) == 0) || (kind(first) == 0 && kind(second) == 4);
        if ((kind(first) == 4 || kind(second) == 4) && !resisted) {
            return i;
        }
        if (kind(second) == kind(first)) {
            return i;
        }
        out += ounces || resisted ? " / " : " per ";
        return i + 1;
    });
}

Rewrite en_journal_volumes_apart(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // The volume after ";" or the issue's ")", then ":" and the first page.
        if ((c[i] != ';' && c[i] != ')') || i == 0 || !ascii_digit_at(c, i - 1)) {
            return i;
        }
        const size_t volume_end = c[i] == ';' ? short_run_end(c, i + 1, 4) : i + 1;
        const size_t colon = c[i] == ';' ? volume_end : i + 1;
        // ("2020 Mar 14;395(10227)": the volume before its issue.)
        if (c[i] == ';' && volume_end > i + 1 && c.compare(volume_end, 1, U"(") == 0) {
            out += "; " + text::encode_utf8(std::u32string_view(c.data() + i + 1, volume_end - i - 1));
            return volume_end;
        }
        if ((c[i] == ';' && volume_end == i + 1) || c.compare(colon, 1, U":") != 0 || !ascii_digit_at(c, colon + 1)) {
            return i;
        }
        if (c[i] == ';') {
            out += "; " + text::encode_utf8(std::u32string_view(c.data() + i + 1, volume_end - i - 1)) + ": ";
        } else {
            out += "): ";
        }
        return colon + 1;
    });
}

Rewrite en_lap_minutes(std::string_view text) {
    if (text.find("m ") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // (After its hours a span reads whole: "02h 31m 49s".)
        const bool after_hours = i > 2 && c[i - 1] == ' ' && c[i - 2] == 'h' && ascii_digit_at(c, i - 3);
        if (!starts_word(c, i) || !ascii_digit_at(c, i) || after_hours) {
            return i;
        }
        const size_t minutes_end = short_run_end(c, i, 2);
        if (c.compare(minutes_end, 2, U"m ") != 0 || !ascii_digit_at(c, minutes_end + 2)) {
            return i;
        }
        const size_t seconds = minutes_end + 2;
        const size_t seconds_end = short_run_end(c, seconds, 2);
        const size_t fraction_end =
            c.compare(seconds_end, 1, U".") == 0 ? short_run_end(c, seconds_end + 1, 3) : seconds_end;
        if (seconds_end != seconds + 2 || two_digit_value(c, seconds) > 59 || c.compare(fraction_end, 1, U"s") != 0 ||
            word_at(c, fraction_end + 1)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, minutes_end - i)) + " min " +
               text::encode_utf8(std::u32string_view(c.data() + seconds, fraction_end - seconds)) + " s";
        return fraction_end + 1;
    });
}

Rewrite en_zone_slashes_apart(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view ZONES[] = {U"UTC", U"GMT", U"BST", U"CET",  U"CEST", U"EST", U"EDT",
                                                    U"CST", U"CDT", U"MST", U"MDT",  U"PST",  U"PDT", U"IST",
                                                    U"JST", U"ET",  U"PT",  U"AEST", U"AEDT"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '/' || !ascii_digit_at(c, i + 1) || !listed(ZONES, word_ending_at(c, i))) {
            return i;
        }
        out += " / ";
        return i + 1;
    });
}

Rewrite en_mint_marks(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view MARKS[] = {U"S", U"D", U"P", U"O", U"CC"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_free_number(c, i) || short_run_end(c, i, 4) != i + 4 || c.compare(i + 4, 1, U"-") != 0) {
            return i;
        }
        const std::u32string_view mark = word_starting_at(c, i + 5);
        const int year = std::stoi(text::encode_utf8(std::u32string_view(c.data() + i, 4)));
        if (year < 1792 || year > 2099 || !listed(MARKS, mark)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, 4));
        out += mark == U"CC" ? " C C" : " " + text::encode_utf8(mark);
        return i + 5 + mark.size();
    });
}

Rewrite en_climbing_grades(std::string_view text) {
    // (Only in a text about climbing: "section 5.11a" is a section's number.)
    static constexpr std::string_view CLIMBING[] = {"climb", "Climb",   "route", "Route",   "pitch", "led ",
                                                    "crag",  "boulder", "belay", "onsight", "grade", "Grade"};
    if (text.find("5.1") == std::string_view::npos || !holds_any(text, CLIMBING)) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "5.11a": five, then eleven and its letter.
        const bool grade = c.compare(i, 3, U"5.1") == 0 && starts_free_number(c, i) && ascii_digit_at(c, i + 3) &&
                           c[i + 3] <= '5' && i + 4 < c.size() && text::among(U"abcd", c[i + 4]) && !word_at(c, i + 5);
        if (!grade) {
            return i;
        }
        out += "5 " + text::encode_utf8(std::u32string_view(c.data() + i + 2, 2)) + " ";
        out.push_back(static_cast<char>(c[i + 4]));
        return i + 5;
    });
}

Rewrite en_print_terms(std::string_view text) {
    const bool printing = about_printing(text);
    if (text.find(" pt") == std::string_view::npos && !printing) {
        return std::nullopt;
    }
    return rewrite_each(text, [printing](const std::u32string & c, size_t i, std::string & out) {
        const size_t number_end = i > 0 && c[i - 1] == ' ' ? i - 1 : i;
        if (!(starts_word(c, i) || ascii_digit_at(c, i - 1)) || number_end == 0 || !ascii_digit_at(c, number_end - 1)) {
            return i;
        }
        // "25 ppm", "31ppm" of a printer: pages a minute; "4pp": four pages.
        if (printing && c.compare(i, 3, U"ppm") == 0 && !word_at(c, i + 3)) {
            out += number_end == i ? " pages per minute" : "pages per minute";
            return i + 3;
        }
        if (printing && c.compare(i, 2, U"pp") == 0 && !word_at(c, i + 2)) {
            out += number_end == i ? " pages" : "pages";
            return i + 2;
        }
        // "12 pt Times New Roman", "font 11 pt", "10 pt type": a font's size in points.
        static constexpr std::u32string_view TYPE[] = {U"font", U"type", U"text", U"bold", U"italic"};
        const std::u32string_view number = word_ending_at(c, number_end);
        const size_t next = one_blank_past(c, i + 2);
        const bool sized = next > i + 2 && (is_ascii_capital(c[next]) || listed(TYPE, word_starting_at(c, next)));
        const bool font_before = number.size() + 2 <= number_end && c[number_end - number.size() - 1] == ' ' &&
                                 listed(TYPE, word_ending_at(c, number_end - number.size() - 1));
        if (c.compare(i, 2, U"pt") == 0 && !word_at(c, i + 2) && (sized || font_before)) {
            out += "point";
            return i + 2;
        }
        return i;
    });
}

Rewrite en_opened_shelf_lives(std::string_view text) {
    if (text.find("PAO") == std::string_view::npos && text.find("opening") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "PAO 12M", "within 6M of opening": the months a product keeps once opened.
        const size_t count = c.compare(i, 4, U"PAO ") == 0 ? i + 4 : i;
        const size_t months = starts_free_number(c, count) ? short_run_end(c, count, 2) : count;
        if (months == count || c.compare(months, 1, U"M") != 0 || word_at(c, months + 1)) {
            return i;
        }
        const bool opened = count > i || c.compare(months + 1, 11, U" of opening") == 0 ||
                            c.compare(months + 1, 14, U" after opening") == 0;
        if (!opened) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, months - i)) + " months";
        return months + 1;
    });
}

Rewrite en_television_channels(std::string_view text) {
    if (text.find("h. ") == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view TELEVISION[] = {U"Freeview", U"Sky", U"Virgin", U"HD", U"TV", U"cable"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "Freeview ch. 101", "BBC One HD (ch. 101)": a channel's number after a broadcaster, not a
        // chapter.
        const size_t before = i > 2 && c[i - 1] == '(' ? i - 2 : i - 1;
        const bool broadcast = i > 2 && c[before] == ' ' && listed(TELEVISION, word_ending_at(c, before));
        if ((c.compare(i, 4, U"ch. ") != 0 && c.compare(i, 4, U"Ch. ") != 0) || !starts_word(c, i) ||
            !ascii_digit_at(c, i + 4) || !broadcast) {
            return i;
        }
        out += c[i] == 'C' ? "Channel" : "channel";
        return i + 3;
    });
}

Rewrite en_carats(std::string_view text) {
    const bool glued_decimal = after_a_digit(text, "ct");
    static constexpr std::string_view JEWELLERY[] = {
        "gold",      "Gold",     "diamond", "Diamond", "carat",    "ring",     "Ring", "sapphire", "ruby", "emerald",
        "brilliant", "platinum", "pendant", "earring", "necklace", "bracelet", "gem",  "stone",    "ctw"};
    const bool jewellery = holds_any(text, JEWELLERY);
    if (!jewellery && !glued_decimal) {
        return std::nullopt;
    }
    static constexpr std::u32string_view GOLDS[] = {U"gold", U"Gold", U"white", U"yellow", U"rose", U"solid"};
    return rewrite_each(text, [jewellery](const std::u32string & c, size_t i, std::string & out) {
        // "size N\u00BD", "size P 1/2": a ring's size by its letter and a half.
        const bool sized =
            jewellery && i > 5 && (c.compare(i - 5, 5, U"size ") == 0 || c.compare(i - 5, 5, U"Size ") == 0);
        const size_t half = c.compare(i + 1, 1, U"\u00BD") == 0 ? i + 2 : c.compare(i + 1, 4, U" 1/2") == 0 ? i + 5 : i;
        if (sized && is_ascii_capital(c[i]) && half > i && !word_at(c, half) && !ascii_digit_at(c, half)) {
            out.push_back(static_cast<char>(c[i]));
            out += " and a half";
            return half;
        }
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t number_end = plain_number_end(c, i);
        const size_t mark = one_blank_past(c, number_end);
        const std::u32string_view word = word_starting_at(c, mark);
        // ("375 (9ct) gold": the fineness in brackets before its metal.)
        const size_t closed = c.compare(mark + word.size(), 1, U")") == 0 ? mark + word.size() + 1 : mark + word.size();
        const size_t next = one_blank_past(c, closed);
        // "18K gold", "9ct white gold": gold's fineness; "a 0.25 ct diamond", "1.02 ct": a stone's
        // weight.
        const bool gold_after = next > closed && listed(GOLDS, word_starting_at(c, next));
        const bool fineness =
            jewellery && mark == number_end && (word == U"k" || word == U"K" || word == U"kt") && gold_after;
        // ("0.50ct": a stone's weight glued to its decimals, whatever the text.)
        const bool weighed = word == U"ct" && (jewellery || (mark == number_end && c[i] == '0'));
        // ("0.75 ctw": the carats of all the stones together.)
        if (jewellery && word == U"ctw" && !word_at(c, mark + 3)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i)) + " carats total weight";
            return mark + 3;
        }
        if (!fineness && !weighed) {
            return i;
        }
        const bool one = number_end == i + 1 && c[i] == '1';
        const bool before_noun = next > closed && next < c.size() && text::is_lowercase(c[next]);
        out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i));
        out += fineness || one || gold_after || (before_noun && closed == mark + word.size()) ? " carat" : " carats";
        return mark + word.size();
    });
}

Rewrite en_electrical_ratings(std::string_view text) {
    static constexpr std::string_view ELECTRICAL[] = {
        "breaker", "fuse",   "Fuse",   "RCD",    "RCBO",  "MCB",   "circuit",       "current", "phase",
        "mains",   "socket", "Socket", "outlet", "cable", "Cable", "cooker switch", "isolator"};
    // (Two ratings side by side, "5 V/2 A", "4.7 µF/25 V", read so in any text.)
    const bool electrical = text.find('A') != std::string_view::npos && holds_any(text, ELECTRICAL);
    if (!electrical && text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view UNITS[] = {U"A",  U"mA", U"V",  U"kV", U"W",  U"kW",
                                                    U"µF", U"μF", U"nF", U"pF", U"Ah", U"mAh"};
    static constexpr std::pair<std::u32string_view, std::string_view> SINGULARS[] = {
        {U"A", "amp"},        {U"mA", "milliamp"},  {U"V", "volt"},        {U"kV", "kilovolt"},
        {U"W", "watt"},       {U"kW", "kilowatt"},  {U"µF", "microfarad"}, {U"μF", "microfarad"},
        {U"nF", "nanofarad"}, {U"pF", "picofarad"}, {U"Ah", "amp hour"},   {U"mAh", "milliamp hour"}};
    // (A part's or a grade's letter after its number: "Class 2 A", "Plan 2 A".)
    static constexpr std::u32string_view LABELS[] = {
        U"Class",  U"class",   U"Grade",   U"grade", U"Plan", U"Type", U"type", U"Table", U"version", U"Fig",
        U"Figure", U"Section", U"No",      U"no",    U"Room", U"Seat", U"Gate", U"Block", U"Row",     U"Flat",
        U"Level",  U"Part",    U"Vitamin", U"seat",  U"flat", U"room", U"gate", U"bay"};
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t number_end = plain_number_end(c, i);
        // "a 13A fused spur", "on a 32A MCB.": amps glued to their number.
        const size_t label_end = i > 2 && c[i - 2] == '.' ? i - 2 : i - 1;
        const bool label = i > 1 && c[i - 1] == ' ' && listed(LABELS, word_ending_at(c, label_end));
        // ("400V/32A" reads as a charger's volts and amps.)
        const bool after_slash = i > 0 && c[i - 1] == '/';
        if (electrical && c.compare(number_end, 1, U"A") == 0 && !word_at(c, number_end + 1) && !label &&
            !after_slash) {
            const bool before_word =
                number_end + 2 < c.size() && c[number_end + 1] == ' ' && word_at(c, number_end + 2);
            const bool free_end = number_end + 1 == c.size() || text::among(U" .,;:)", c[number_end + 1]);
            if (free_end) {
                out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i));
                out += before_word || (number_end == i + 1 && c[i] == '1') ? " amp" : " amps";
                return number_end + 1;
            }
        }
        const std::u32string_view unit =
            c.compare(number_end, 1, U" ") == 0 ? word_starting_at(c, number_end + 1) : U"";
        const size_t unit_end = number_end + 1 + unit.size();
        if (!listed(UNITS, unit)) {
            return i;
        }
        // "230 V/16 A", "40 A/30 mA": two ratings of one thing, one after the other.
        const size_t second = c.compare(unit_end, 1, U"/") == 0 ? plain_number_end(c, unit_end + 1) : unit_end;
        const std::u32string_view second_unit = c.compare(second, 1, U" ") == 0 ? word_starting_at(c, second + 1) : U"";
        const bool paired = second > unit_end + 1 && listed(UNITS, second_unit);
        // ("a 40 A/30 mA RCD": before the thing they rate, in the singular.)
        const size_t rated = second + 1 + second_unit.size();
        const bool rating = paired && rated + 1 < c.size() && c[rated] == ' ' && is_ascii_letter(c[rated + 1]);
        // "Max current 16 A.", "16 A per phase": amps where no noun follows.
        const bool bare = unit == U"A" && !label &&
                          (unit_end == c.size() || text::among(U".,;:)", c[unit_end]) ||
                           c.compare(unit_end, 5, U" per ") == 0 || paired);
        if (!paired && !(bare && electrical)) {
            return i;
        }
        if (rating) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i)) + " ";
            out += words_for(SINGULARS, unit);
        } else {
            out += text::encode_utf8(std::u32string_view(c.data() + i, (bare ? unit_end - 1 : unit_end) - i));
            out += bare ? (number_end == i + 1 && c[i] == '1' ? "amp" : "amps") : "";
        }
        out += paired ? ", " : "";
        return paired ? unit_end + 1 : unit_end;
    });
}

Rewrite en_bicycle_gears(std::string_view text) {
    static constexpr std::string_view CYCLING[] = {"cassette",   "Cassette", "crank", "Crank", "chainring", "sprocket",
                                                   "drivetrain", "bike",     "Bike",  "MTB",   "tyre",      "Tyre",
                                                   "tire",       "Tire",     "wheel", "Wheel", "ETRTO",     "cog",
                                                   "-speed",     "Shimano",  "SRAM"};
    if (!holds_any(text, CYCLING)) {
        return std::nullopt;
    }
    // The rims' bead seats a tyre's size names after its width: "25-622".
    static constexpr std::u32string_view BEAD_SEATS[] = {U"622", U"630", U"584", U"559", U"571",
                                                         U"590", U"406", U"507", U"305", U"349"};
    static constexpr std::u32string_view CRANKS[] = {U"crankset", U"Crankset",   U"crank",
                                                     U"Crank",    U"chainrings", U"Chainrings"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t first_end = short_run_end(c, i, 3);
        const std::string first = text::encode_utf8(std::u32string_view(c.data() + i, first_end - i));
        const bool joined = first_end < c.size() && text::among(U"-\u2013/x", c[first_end]);
        const size_t second = joined ? first_end + 1 : first_end;
        const size_t second_end = short_run_end(c, second, 3);
        const std::string said = text::encode_utf8(std::u32string_view(c.data() + second, second_end - second));
        const bool toothed = c.compare(second_end, 1, U"T") == 0 && !word_at(c, second_end + 1);
        // "42T": a sprocket's teeth; "11-32T" a cassette's range; "50/34T", "crankset 50/34" its
        // chainrings.
        if (!joined && first_end > i && toothed) {
            out += first + " tooth";
            return first_end + 1;
        }
        // "28h rims", "32h hub": a rim's or a hub's spoke holes; "700c wheel": a wheel's size.
        static constexpr std::u32string_view DRILLED[] = {U"rim", U"rims", U"hub", U"hubs", U"front", U"rear"};
        if (!joined && first_end > i && c.compare(first_end, 2, U"h ") == 0 &&
            listed(DRILLED, word_starting_at(c, first_end + 2))) {
            out += first + " hole";
            return first_end + 1;
        }
        if (!joined && first == "700" && c.compare(first_end, 1, U"c") == 0 && !word_at(c, first_end + 1)) {
            out += "700 C";
            return first_end + 1;
        }
        if (!joined || second_end == second) {
            return i;
        }
        const bool crank = i > 1 && c[i - 1] == ' ' && listed(CRANKS, word_ending_at(c, i - 1));
        if (c[first_end] == '/' && (toothed || (crank && !word_at(c, second_end) && c[second_end] != '/'))) {
            out += first + " " + said + (toothed ? " tooth" : "");
            return toothed ? second_end + 1 : second_end;
        }
        if (c[first_end] != '/' && c[first_end] != 'x' && toothed) {
            out += first + " to " + said + " tooth";
            return second_end + 1;
        }
        // "700x25C": a tyre's diameter by its width; "25-622": its width and its rim's seat.
        if (c[first_end] == 'x' && first_end - i == 3 && second_end - second == 2 &&
            (c.compare(second_end, 1, U"C") == 0 || c.compare(second_end, 1, U"c") == 0) &&
            !word_at(c, second_end + 1)) {
            out += first + " by " + said + " C";
            return second_end + 1;
        }
        if (c[first_end] == '-' && first_end - i == 2 &&
            listed(BEAD_SEATS, std::u32string_view(c.data() + second, 3)) && second_end - second == 3 &&
            !word_at(c, second_end) && c.compare(second_end, 1, U"-") != 0) {
            out += first + " " + said.substr(0, 1) + " " + said.substr(1);
            return second_end;
        }
        return i;
    });
}

Rewrite en_calibres(std::string_view text) {
    if (text.find(" .") == std::string_view::npos && text.rfind(".", 0) != 0 && !after_a_digit(text, " ga") &&
        !after_a_digit(text, " gr") && !after_a_digit(text, " fps") && text.find("30-06") == std::string_view::npos &&
        !after_a_digit(text, "mm ")) {
        return std::nullopt;
    }
    static constexpr std::string_view RIFLES[] = {"rifle", "Rifle", "bullet", "Springfield", "ammo",  "hunt",
                                                  "deer",  "Win",   "Rem",    "Mag.",        "grain", "FMJ"};
    const bool rifle = holds_any(text, RIFLES);
    // What follows a cartridge's calibre: its maker's name or the kind of gun or round.
    static constexpr std::u32string_view FOLLOWING[] = {
        U"Win",       U"Winchester", U"Rem",    U"Remington", U"LR",      U"ACP",         U"Mag",     U"Magnum",
        U"Spl",       U"Special",    U"Auto",   U"Creedmoor", U"WSM",     U"Weatherby",   U"Wby",     U"Short",
        U"Long",      U"WMR",        U"Hornet", U"NATO",      U"Lapua",   U"Springfield", U"rifle",   U"rifles",
        U"pistol",    U"revolver",   U"ammo",   U"caliber",   U"calibre", U"cal",         U"round",   U"rounds",
        U"cartridge", U"cartridges", U"bullet", U"bullets",   U"carbine", U"bore",        U"shotgun", U"shells"};
    static constexpr std::pair<std::u32string_view, std::string_view> MAKERS[] = {{U"Win. Mag.", "Winchester Magnum"},
                                                                                  {U"Rem. Mag.", "Remington Magnum"},
                                                                                  {U"Win.", "Winchester"},
                                                                                  {U"Rem.", "Remington"},
                                                                                  {U"Mag.", "Magnum"},
                                                                                  {U"Spl.", "Special"},
                                                                                  {U"Wby.", "Weatherby"},
                                                                                  {U"Win", "Winchester"},
                                                                                  {U"Rem", "Remington"}};
    // The maker's name written short at k ("Win.", "Rem. Mag."), after `lead`; k where none stands.
    const auto maker_said = [](const std::u32string & c, size_t k, std::string_view lead, std::string & out) {
        for (const auto & [written, maker] : MAKERS) {
            if (c.compare(k, written.size(), written) == 0 && !word_at(c, k + written.size())) {
                out.append(lead).append(maker);
                return k + written.size();
            }
        }
        return k;
    };
    return rewrite_each(text, [rifle, &maker_said](const std::u32string & c, size_t i, std::string & out) {
        // "A 30-06 with a 150 gr bullet": the calibre written without its point, a bullet's weight
        // in grains.
        static constexpr std::u32string_view LOADS[] = {U"bullet", U"bullets", U"load", U"loads", U"FMJ",   U"HP",
                                                        U"SP",     U"BTHP",    U"VLD",  U"round", U"rounds"};
        if (c.compare(i, 5, U"30-06") == 0 && starts_word(c, i) && !word_at(c, i + 5) &&
            c.compare(i + 5, 1, U"-") != 0 && rifle) {
            out += "30 aught 6";
            return i + 5;
        }
        const bool grains = c.compare(i, 3, U" gr") == 0 && i > 0 && ascii_digit_at(c, i - 1) && !word_at(c, i + 3) &&
                            (rifle || listed(LOADS, word_starting_at(c, one_blank_past(c, i + 3))));
        if (grains) {
            out += " grain";
            return i + 3;
        }
        // (A bullet's speed: "2960 fps" feet per second.)
        if (rifle && c.compare(i, 4, U" fps") == 0 && i > 0 && ascii_digit_at(c, i - 1) && !word_at(c, i + 4)) {
            out += " feet per second";
            return i + 4;
        }
        // "a 7mm Rem. Mag.": a calibre in millimetres and its maker.
        const size_t metric = c.compare(i, 3, U"mm ") == 0 && i > 0 && ascii_digit_at(c, i - 1) ? i + 3 : i;
        if (const size_t maker_end = metric > i ? maker_said(c, metric, "mm ", out) : metric; maker_end > metric) {
            return maker_end;
        }
        // "a 12 ga. shotgun": a shotgun's gauge.
        const bool gauge = c.compare(i, 3, U" ga") == 0 && i > 0 && ascii_digit_at(c, i - 1) && !word_at(c, i + 3);
        if (gauge) {
            out += " gauge";
            return c.compare(i + 3, 1, U".") == 0 && i + 4 < c.size() && c[i + 4] == ' ' ? i + 4 : i + 3;
        }
        // ".308 Win.": "3 oh 8 Winchester"; ".22 LR"; ".30-06": "30 aught 6".
        if (c[i] != '.' || !starts_word(c, i)) {
            return i;
        }
        const size_t end = short_run_end(c, i + 1, 3);
        if (end < i + 3 || word_at(c, end)) {
            return i;
        }
        if (c.compare(i, 6, U".30-06") == 0 && !word_at(c, i + 6)) {
            out += "30 aught 6";
            return i + 6;
        }
        const size_t next = one_blank_past(c, end);
        const std::u32string_view word = word_starting_at(c, next);
        if (next == end || !listed(FOLLOWING, word)) {
            return i;
        }
        if (end - i == 4) {
            append_model_number(out, c, i + 1, 3);
        } else {
            out += text::encode_utf8(std::u32string_view(c.data() + i + 1, 2));
        }
        const size_t maker_end = maker_said(c, next, " ", out);
        return maker_end > next ? maker_end : end;
    });
}

Rewrite en_day_month_range_hyphens(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view MONTHS[] = {
        U"Jan",   U"Feb",  U"Mar",  U"Apr",    U"May",       U"Jun",     U"Jul",      U"Aug",
        U"Sep",   U"Sept", U"Oct",  U"Nov",    U"Dec",       U"January", U"February", U"March",
        U"April", U"June", U"July", U"August", U"September", U"October", U"November", U"December"};
    const auto day_month_ending_at = [](const std::u32string & c, size_t k) {
        const size_t month_end = k > 0 && c[k - 1] == '.' ? k - 1 : k;
        const std::u32string_view month = word_ending_at(c, month_end);
        const size_t blank = month_end - month.size();
        return listed(MONTHS, month) && blank > 1 && c[blank - 1] == ' ' && ascii_digit_at(c, blank - 2);
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        // "1 Mar-15 Jun": a range of days, "1 Mar–15 Jun".
        if (c[i] != '-' || !day_month_ending_at(c, i)) {
            return i;
        }
        const size_t day_end = short_run_end(c, i + 1, 2);
        const std::u32string_view month = c.compare(day_end, 1, U" ") == 0 ? word_starting_at(c, day_end + 1) : U"";
        if (day_end == i + 1 || !listed(MONTHS, month)) {
            return i;
        }
        out += "\u2013";
        return i + 1;
    });
}

Rewrite en_steel_grades(std::string_view text) {
    if (text.find("L s") == std::string_view::npos) {
        return std::nullopt;
    }
    // (In words, as "L" after a digit would read as litres.)
    static constexpr std::pair<std::u32string_view, std::string_view> GRADES[] = {{U"304L", "three oh four L"},
                                                                                  {U"316L", "three sixteen L"},
                                                                                  {U"317L", "three seventeen L"},
                                                                                  {U"904L", "nine oh four L"}};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "316L steel", "904L stainless": a stainless steel's grade, not litres.
        const bool steel =
            i + 4 < c.size() && (c.compare(i + 4, 6, U" steel") == 0 || c.compare(i + 4, 10, U" stainless") == 0);
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i) || !steel) {
            return i;
        }
        for (const auto & [grade, said] : GRADES) {
            if (c.compare(i, 4, grade) == 0) {
                out += said;
                return i + 4;
            }
        }
        return i;
    });
}

Rewrite en_powers_before_brackets(std::string_view text) {
    if (text.find("\u00B2(") == std::string_view::npos && text.find("\u00B3(") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "\u03C7\u00B2(2) = 8.34": the square, then its degrees of freedom in brackets.
        if ((c[i] != U'\u00B2' && c[i] != U'\u00B3') || i == 0 || !word_at(c, i - 1) ||
            c.compare(i + 1, 1, U"(") != 0) {
            return i;
        }
        text::append_utf8(out, c[i]);
        out += " ";
        return i + 1;
    });
}

namespace {

// A chord's name read at i ("Cmaj7", "F#m", "Am/G", "Dm7b5", "B\u266D"): what it says, where it
// ends (i when none starts there), and whether only a chord is written so (a bare "Am", "Db" or
// "C7" may be a word or a code).
struct Chord {
    size_t end = 0;
    std::string said;
    bool sure = false;
};

// The accidental at k said ("sharp", "flat"), or "".
std::string_view accidental_at(const std::u32string & c, size_t k) {
    if (k >= c.size()) {
        return {};
    }
    return c[k] == '#' || c[k] == U'\u266F' ? "sharp" : c[k] == 'b' || c[k] == U'\u266D' ? "flat" : "";
}

// The chord's number at k ("7", "9", "13") said, and its end; k when none is there.
size_t chord_number_at(const std::u32string & c, size_t k, std::string & said) {
    static constexpr std::pair<std::u32string_view, std::string_view> NUMBERS[] = {
        {U"13", "thirteen"}, {U"11", "eleven"}, {U"9", "nine"}, {U"7", "seven"},
        {U"6", "six"},       {U"5", "five"},    {U"4", "four"}, {U"2", "two"}};
    for (const auto & [written, name] : NUMBERS) {
        if (c.compare(k, written.size(), written) == 0) {
            said += " ";
            said += name;
            return k + written.size();
        }
    }
    return k;
}

Chord chord_at(const std::u32string & c, size_t i) {
    Chord chord{i, "", false};
    // ("C-G-Am-F": chords joined by hyphens.)
    if (!text::among(U"ABCDEFG", c[i]) || !(starts_word(c, i) || c[i - 1] == '-')) {
        return chord;
    }
    std::string said(1, static_cast<char>(c[i]));
    size_t k = i + 1;
    const std::string_view accidental = accidental_at(c, k);
    const bool sign = k < c.size() && (c[k] == U'\u266F' || c[k] == U'\u266D');  // only music writes these
    const bool sharp = k < c.size() && c[k] == '#';
    if (!accidental.empty()) {
        said += " ";
        said += accidental;
        ++k;
    }
    static constexpr std::pair<std::u32string_view, std::string_view> QUALITIES[] = {
        {U"maj", "major"}, {U"min", "minor"}, {U"dim", "diminished"}, {U"aug", "augmented"}, {U"m", "minor"}};
    size_t quality = 0;  // the length of the quality's letters
    for (const auto & [written, name] : QUALITIES) {
        if (c.compare(k, written.size(), written) == 0) {
            said += " ";
            said += name;
            quality = written.size();
            k += quality;
            break;
        }
    }
    const size_t number_at = k;
    k = chord_number_at(c, k, said);
    const bool numbered = k > number_at && !(c[number_at] == '2' || c[number_at] == '4');  // no "C4"
    if (k > number_at && !numbered) {
        return chord;
    }
    // "sus4", "add9", "b5", "#11": what the chord adds or alters.
    bool altered = false;
    for (int part = 0; part < 3; ++part) {
        const size_t from = k;
        if (c.compare(k, 3, U"sus") == 0 || c.compare(k, 3, U"add") == 0) {
            std::string addition = c[k] == 's' ? " sus" : " add";
            const size_t addition_end = chord_number_at(c, k + 3, addition);
            if (addition_end > k + 3) {  // (not "Asus")
                said += addition;
                k = addition_end;
            }
        } else if (const std::string_view altering = accidental_at(c, k); !altering.empty()) {
            std::string alteration = " " + std::string(altering);
            const size_t alteration_end = chord_number_at(c, k + 1, alteration);
            if (alteration_end > k + 1) {
                said += alteration;
                k = alteration_end;
            }
        }
        if (k == from) {
            break;
        }
        altered = true;
    }
    // "Am/G", "D/F#": over its bass note.
    const bool bass = k + 1 < c.size() && c[k] == '/' && text::among(U"ABCDEFG", c[k + 1]) &&
                      !word_at(c, k + 2 + (accidental_at(c, k + 2).empty() ? 0 : 1));
    const std::string_view bass_accidental = bass ? accidental_at(c, k + 2) : "";
    if (bass) {
        said += " over ";
        said.push_back(static_cast<char>(c[k + 1]));
        k += 2;
        if (!bass_accidental.empty()) {
            said += " ";
            said += bass_accidental;
            ++k;
        }
    }
    if (word_at(c, k) || k == i + 1) {
        return chord;
    }
    // A flat written "b" before its mode ("Eb minor") is a key.
    static constexpr std::u32string_view MODES[] = {U"major", U"minor"};
    const bool mode =
        k + 1 < c.size() && c[k] == ' ' && listed_in_either_case(MODES, std::u32string(word_starting_at(c, k + 1)));
    const bool marked = quality > 0 || !accidental.empty();
    chord.sure = sign || sharp || quality > 1 || altered || (marked && numbered) ||
                 (bass && (marked || numbered || !bass_accidental.empty())) || (mode && k == i + 2);
    chord.end = k;
    chord.said = std::move(said);
    return chord;
}

// Whether a guitar chord's fingering starts at i, six strings from the low one: "x32010".
bool fingering_at(const std::u32string & c, size_t i) {
    if (!starts_word(c, i) || i + 6 > c.size() || word_at(c, i + 6) || c.compare(i, 2, U"0x") == 0) {
        return false;
    }
    size_t muted = 0;
    for (size_t k = i; k < i + 6; ++k) {
        if (c[k] != 'x' && !is_ascii_digit(c[k])) {
            return false;
        }
        muted += c[k] == 'x' ? 1 : 0;
    }
    return muted > 0 && muted < 4;
}

}  // namespace

Rewrite en_chords(std::string_view text) {
    static constexpr std::string_view MARKS = "ABCDEFGx\u266F\u266D\u266E";
    if (text.find_first_of(MARKS) == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string whole = text::decode_utf8(text);
    // Among chords ("Chords: C, G, Am", "Capo 2", "Cmaj7 - Am"), a bare "Am" or "Db" is one too.
    static constexpr std::u32string_view CHORD_WORDS[] = {
        U"chord", U"chords", U"capo", U"progression", U"strum", U"strumming", U"key", U"tune", U"tuning", U"transpose"};
    bool among_chords = false;
    for (size_t i = 0; i < whole.size() && !among_chords; ++i) {
        among_chords =
            (starts_word(whole, i) && listed_in_either_case(CHORD_WORDS, std::u32string(word_starting_at(whole, i)))) ||
            chord_at(whole, i).sure;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        // "A \u266D lowers a note": the sign alone.
        static constexpr std::pair<char32_t, std::string_view> SIGNS[] = {
            {U'\u266F', "sharp"}, {U'\u266D', "flat"}, {U'\u266E', "natural"}};
        if (const std::string_view sign = words_for(SIGNS, c[i]);
            !sign.empty() && starts_word(c, i) && !word_at(c, i + 1)) {
            out += sign;
            return i + 1;
        }
        if (among_chords && fingering_at(c, i)) {
            for (size_t k = i; k < i + 6; ++k) {
                out += k > i ? " " : "";
                out += c[k] == '0'            ? std::string_view("oh")
                       : is_ascii_digit(c[k]) ? DIGIT_WORDS[c[k] - '0']
                                              : std::string_view("x");
            }
            return i + 6;
        }
        // (Not a count's unit, "10 Gb", nor "Am I".)
        const bool after_number = i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2);
        const Chord chord = chord_at(c, i);
        const bool plain = among_chords && !after_number && c.compare(chord.end, 3, U" I ") != 0;
        if (chord.end == i || !(chord.sure || plain)) {
            return i;
        }
        out += chord.said;
        return chord.end;
    });
}

Rewrite en_coulombs_after_powers(std::string_view text) {
    if (text.find(" C") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "1.6 × 10⁻¹⁹ C": a charge, where a "C" after a plain number may be a grade or Celsius.
        static constexpr std::u32string_view POWER_DIGITS =
            U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
        if (i == 0 || POWER_DIGITS.find(c[i - 1]) == std::u32string_view::npos || c.compare(i, 2, U" C") != 0 ||
            word_at(c, i + 2)) {
            return i;
        }
        out += " coulombs";
        return i + 2;
    });
}

Rewrite en_battery_sizes(std::string_view text) {
    // A cylindrical cell's size, "18650" eighteen six fifty, as makers and users say it.
    static constexpr std::pair<std::u32string_view, std::string_view> SIZES[] = {
        {U"18650", "eighteen six fifty"},   {U"21700", "twenty one seven hundred"}, {U"14500", "fourteen five hundred"},
        {U"26650", "twenty six six fifty"}, {U"16340", "sixteen three forty"},      {U"10440", "ten four forty"}};
    static constexpr std::u32string_view CELLS[] = {U"cell", U"cells", U"battery", U"batteries"};
    static constexpr std::u32string_view KINDS[] = {U"Li-ion", U"lithium", U"LiPo", U"LiFePO4"};
    if (text.find("0") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i) || !ascii_digit_at(c, i) || short_run_end(c, i, 5) != i + 5 || word_at(c, i + 5)) {
            return i;
        }
        const std::string_view said = words_for(SIZES, std::u32string_view(c.data() + i, 5));
        const bool cell = c.compare(i + 5, 1, U" ") == 0 && listed(CELLS, word_starting_at(c, i + 6));
        const bool kind = std::any_of(std::begin(KINDS), std::end(KINDS), [&](std::u32string_view word) {
            return i > word.size() && c[i - 1] == ' ' && c.compare(i - 1 - word.size(), word.size(), word) == 0;
        });
        if (said.empty() || !(cell || kind)) {
            return i;
        }
        out += said;
        return i + 5;
    });
}

Rewrite en_international_prefixes(std::string_view text) {
    if (text.find("00") == std::string_view::npos && text.find("011 ") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // The prefix, "00" or America's "011", and a country's code of one to three digits, perhaps
        // after a blank, then two groups or more.
        const size_t prefix = c.compare(i, 4, U"011 ") == 0 ? 3 : c.compare(i, 2, U"00") == 0 ? 2 : 0;
        if (!starts_word(c, i) || prefix == 0 || c.compare(i + prefix, 1, U"0") == 0) {
            return i;
        }
        const size_t country = one_blank_past(c, i + prefix);
        const size_t country_end = short_run_end(c, country, 3);
        size_t end = country_end;
        size_t groups = 0;
        size_t digits = prefix + country_end - country;
        while (end + 2 < c.size() && c[end] == ' ' && ascii_digit_at(c, end + 1)) {
            const size_t group_end = short_run_end(c, end + 1, 4);
            if (group_end - end - 1 < 2 || ascii_digit_at(c, group_end)) {
                break;
            }
            digits += group_end - end - 1;
            end = group_end;
            ++groups;
        }
        if (country_end == country || ascii_digit_at(c, country_end) || groups < 2 || digits < 11 || digits > 16 ||
            word_at(c, end)) {
            return i;
        }
        for (size_t k = i; k < end; ++k) {
            if (c[k] == ' ') {
                out += ",";
            } else {
                out += (k > i ? " " : "") + std::string(DIGIT_WORDS[c[k] - '0']);
            }
        }
        return end;
    });
}

Rewrite en_lens_prescriptions(std::string_view text) {
    if (text.find('/') == std::string_view::npos && text.find(" x ") == std::string_view::npos &&
        text.find(" DS") == std::string_view::npos) {
        return std::nullopt;
    }
    // "OD −2.25/−0.75×90", "OD -1.75 -0.50 x 90": a lens's sphere, its cylinder and the cylinder's
    // axis, "−2.25, −0.75 axis 90"; "-2.00 DS": a sphere alone.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto power_end = [&](size_t k) {
            const bool sign = k < c.size() && text::among(U"+-\u2212", c[k]);
            const size_t digits = sign ? k + 1 : k;
            const size_t whole = short_run_end(c, digits, 2);
            return sign && whole > digits && c.compare(whole, 1, U".") == 0 &&
                           short_run_end(c, whole + 1, 2) == whole + 3
                       ? whole + 3
                       : k;
        };
        if (i > 0 && (word_at(c, i - 1) || c[i - 1] == '/')) {
            return i;
        }
        const size_t sphere_end = power_end(i);
        if (sphere_end > i && c.compare(sphere_end, 3, U" DS") == 0 && !word_at(c, sphere_end + 3)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, sphere_end - i)) + " sphere";
            return sphere_end + 3;
        }
        const bool apart = sphere_end < c.size() && (c[sphere_end] == '/' || c[sphere_end] == ' ');
        if (sphere_end == i || !apart) {
            return i;
        }
        const size_t cylinder_end = power_end(sphere_end + 1);
        const size_t sign = c.compare(cylinder_end, 3, U" x ") == 0 ? cylinder_end + 1 : cylinder_end;
        const bool times = sign < c.size() && (c[sign] == U'\u00d7' || c[sign] == 'x');
        const size_t axis = sign > cylinder_end ? sign + 2 : sign + 1;
        const size_t axis_end = times ? short_run_end(c, axis, 3) : axis;
        if (cylinder_end <= sphere_end + 1 || axis_end == axis || !times || word_at(c, axis_end)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, sphere_end - i)) + ", " +
               text::encode_utf8(std::u32string_view(c.data() + sphere_end + 1, cylinder_end - sphere_end - 1)) +
               " axis " + text::encode_utf8(std::u32string_view(c.data() + axis, axis_end - axis));
        return axis_end;
    });
}

Rewrite en_grid_references(std::string_view text) {
    bool bracketed_square = false;
    for (size_t p = text.find('('); p != std::string_view::npos && !bracketed_square; p = text.find('(', p + 1)) {
        bracketed_square = p + 1 < text.size() && std::string_view("HNOST").find(text[p + 1]) != std::string_view::npos;
    }
    if (text.find("rid ref") == std::string_view::npos && text.find("rid Ref") == std::string_view::npos &&
        !bracketed_square) {
        return std::nullopt;
    }
    // "Grid ref. SD 123 456", "grid reference NY215072", "the car park (SK 123 456)": a map's square
    // and its figures, one by one (in brackets, a British square's letters and two halves of three
    // or five figures).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] == '(' && i + 4 < c.size() && text::among(U"HNOST", c[i + 1]) && c[i + 3] == ' ') {
            std::string figures = "(";
            const size_t end = grid_reference_end(c, i + 1, figures);
            // (Halves of three or five figures: "(TV 2024 2025)" are years.)
            if (end != 0 && c.compare(end, 1, U")") == 0 && (end - i == 11 || end - i == 15)) {
                out += figures;
                return end;
            }
            return i;
        }
        if (!(i >= 5 && (c.compare(i, 3, U"ref") == 0 || c.compare(i, 3, U"Ref") == 0) && c[i - 1] == ' ' &&
              word_before_is(c, i - 1, U"grid"))) {
            return i;
        }
        const size_t word_end = c.compare(i + 1, 8, U"eference") == 0 ? i + 9 : i + 3;
        const size_t letters = one_blank_past(c, text::among(U".:", c[word_end]) ? word_end + 1 : word_end);
        std::string figures = "reference ";
        const size_t end = letters > word_end ? grid_reference_end(c, letters, figures) : 0;
        if (end == 0) {
            return i;
        }
        out += figures;
        return end;
    });
}

// Whether a word that names a code stands before k, where the code starts: "Booking reference:
// ABC-1234", "Order no. 12345-678", "your reference is AB-12".
bool code_named_before(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view NAMES[] = {
        U"reference", U"ref",     U"booking",  U"confirmation", U"order",       U"ticket", U"code",
        U"locator",   U"invoice", U"tracking", U"voucher",      U"reservation", U"no"};
    if (k < 3 || c[k - 1] != ' ') {
        return false;
    }
    size_t end = c[k - 2] == ':' ? k - 2 : k - 1;
    const bool point = c[end - 1] == '.';
    end -= point ? 1 : 0;
    std::u32string_view word = word_ending_at(c, end);
    if (word == U"is" && end >= 4 && c[end - 3] == ' ') {
        word = word_ending_at(c, end - 3);
    }
    return (listed_in_either_case(NAMES, std::u32string(word)) && (point || (word != U"no" && word != U"No"))) ||
           word == U"SKU";
}

// The end of a code at k of groups of capitals and digits joined by dashes, with a capital or
// six digits or more, not all in pairs of digits ("ABC-1234", "A7K-2291", "12345-678", not a
// sort code's "12-34-56"), or of one group of five or more mixing them ("QX7P2L"); 0 where
// none stands. `capitals` tells whether a capital stands in it.
size_t grouped_code_end(const std::u32string & c, size_t k, bool & capitals) {
    size_t e = k, joints = 0, digits = 0;
    bool pairs = true;
    capitals = false;
    while (true) {
        const size_t group = e, digits_before = digits;
        for (; e < c.size() && (is_ascii_capital(c[e]) || is_ascii_digit(c[e])); ++e) {
            digits += is_ascii_digit(c[e]) ? 1 : 0;
        }
        if (e == group) {
            return 0;
        }
        capitals = capitals || digits - digits_before < e - group;
        pairs = pairs && e - group == 2;
        if (e + 1 < c.size() && c[e] == '-' && (is_ascii_capital(c[e + 1]) || ascii_digit_at(c, e + 1))) {
            ++joints;
            ++e;
            continue;
        }
        break;
    }
    // (Not before a slash that goes on with the code: "XR-500/B".)
    const bool goes_on = e + 1 < c.size() && c[e] == '/' && word_at(c, e + 1);
    // (Digits alone in two groups: three or more are a date's or a telephone's, "2024-03-15".)
    const bool two_groups = capitals || joints == 1;
    // (One group of five or more where capitals and digits take turns three times or more:
    // "QX7P2L"; "SUMMER2024" and "JD0146" are read as they are.)
    size_t turns = 0;
    for (size_t x = k + 1; joints == 0 && x < e; ++x) {
        turns += is_ascii_digit(c[x]) != is_ascii_digit(c[x - 1]) ? 1 : 0;
    }
    const bool joined = joints > 0 || (capitals && e - k >= 5 && turns >= 3);
    return digits > 0 && joined && (capitals || (digits >= 6 && !pairs)) && two_groups && !word_at(c, e) && !goes_on
               ? e
               : 0;
}

Rewrite en_serial_codes(std::string_view text) {
    // "1Z999AA10123456784", "VIN 1HGCM82633A004352": a long code of capitals and digits, read
    // one character at a time; "ISBN 978-3-16-148410-0" digit by digit, its parts apart.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        // The capitals and digits of [from, to) one at a time, blanks unsaid.
        const auto spelled = [&](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k) {
                if (c[k] != ' ') {
                    out += k > from ? " " : "";
                    out += is_ascii_digit(c[k]) ? std::string(DIGIT_WORDS[c[k] - '0']) : std::string(1, char(c[k]));
                }
            }
            return to;
        };
        // "QQ 12 34 56 C": a National Insurance number, one character at a time.
        const auto pair_at = [&](size_t k) {
            return c.compare(k, 1, U" ") == 0 && short_run_end(c, k + 1, 2) == k + 3;
        };
        if (i + 13 <= c.size() && is_ascii_capital(c[i]) && is_ascii_capital(c[i + 1]) && pair_at(i + 2) &&
            pair_at(i + 5) && pair_at(i + 8) && c[i + 11] == ' ' && c[i + 12] >= 'A' && c[i + 12] <= 'D' &&
            !word_at(c, i + 13)) {
            return spelled(i, i + 13);
        }
        // "1Z 999 AA1 01 2345 6784": a parcel's tracking code in groups, one character at a time.
        if (c.compare(i, 3, U"1Z ") == 0) {
            size_t k = i + 2, characters = 0;
            while (characters < 16 && k + 1 < c.size() && c[k] == ' ') {
                size_t run = k + 1;
                while (run < c.size() && run < k + 5 && (is_ascii_digit(c[run]) || is_ascii_capital(c[run]))) {
                    ++run;
                }
                if (run < k + 3 || word_at(c, run)) {
                    break;
                }
                characters += run - k - 1;
                k = run;
            }
            if (characters == 16) {
                return spelled(i, k);
            }
        }
        // "3a7bd3e2360a3d29…": a hash's hexadecimal digits, sixteen or more, one at a time; a
        // commit's seven or more after its word ("commit 3a7bd3e").
        const auto hex = [](char32_t x) { return is_ascii_digit(x) || (x >= 'a' && x <= 'f'); };
        size_t hex_end = i, hex_digits = 0;
        for (; hex_end < c.size() && hex(c[hex_end]); ++hex_end) {
            hex_digits += is_ascii_digit(c[hex_end]) ? 1 : 0;
        }
        const bool commit =
            i >= 7 && c[i - 1] == ' ' && (word_before_is(c, i - 1, U"commit") || word_before_is(c, i - 1, U"Commit"));
        if ((hex_end - i >= 16 || (commit && hex_end - i >= 7)) && hex_digits > 0 && hex_digits < hex_end - i &&
            !word_at(c, hex_end)) {
            for (size_t k = i; k < hex_end; ++k) {
                out += k > i ? " " : "";
                out.push_back(static_cast<char>(is_ascii_digit(c[k]) ? c[k] : c[k] - 'a' + 'A'));
            }
            return hex_end;
        }
        // "CVE-2023-1234": a vulnerability's year and its number digit by digit.
        const bool cve =
            c.compare(i, 4, U"CVE-") == 0 && short_run_end(c, i + 4, 4) == i + 8 && c.compare(i + 8, 1, U"-") == 0;
        const size_t cve_end = cve ? short_run_end(c, i + 9, 7) : i;
        if (cve_end > i + 9 && !word_at(c, cve_end)) {
            out += "CVE " + text::encode_utf8(std::u32string_view(c.data() + i + 4, 4));
            for (size_t k = i + 9; k < cve_end; ++k) {
                out.push_back(' ');
                out.push_back(static_cast<char>(c[k]));
            }
            return cve_end;
        }
        // "1234-5678-9012", "1234 5678 9012 3456": a key's or a card's groups of four, digit by digit
        // (not a row of years); a parcel's "9400 1000 0000 0000 0000 00" ends in a shorter group.
        const char32_t joint = i + 4 < c.size() && text::among(U"- ", c[i + 4]) ? c[i + 4] : 0;
        size_t groups_end = i, groups = 0;
        bool years = true;
        for (size_t at = i; joint != 0 && groups < 6 && short_run_end(c, at, 4) == at + 4; at = groups_end + 1) {
            ++groups;
            // (A year is from 1000 to 2099: "1066 1215 1492 1776".)
            years = years && (c[at] == '1' || c.compare(at, 2, U"20") == 0);
            groups_end = at + 4;
            if (groups_end >= c.size() || c[groups_end] != joint) {
                break;
            }
        }
        const size_t tail_end = groups >= 4 && joint == ' ' && groups_end < c.size() && c[groups_end] == joint
                                    ? short_run_end(c, groups_end + 1, 3)
                                    : groups_end;
        if (tail_end > groups_end + 1) {
            groups_end = tail_end;
        }
        const bool more = groups_end < c.size() && c[groups_end] == joint && ascii_digit_at(c, groups_end + 1);
        if (groups >= (joint == ' ' ? 4u : 3u) && !years && !more && !word_at(c, groups_end)) {
            for (size_t k = i; k < groups_end; ++k) {
                out += c[k] == joint ? "," : k > i ? " " : "";
                if (c[k] != joint) {
                    out.push_back(static_cast<char>(c[k]));
                }
            }
            return groups_end;
        }
        // "Case C-131/12", "case T-201/04": a court's case, its number and its year apart.
        const bool court = i >= 5 && (word_before_is(c, i - 1, U"Case") || word_before_is(c, i - 1, U"case")) &&
                           is_ascii_capital(c[i]) && c.compare(i + 1, 1, U"-") == 0;
        const size_t case_number = court ? short_run_end(c, i + 2, 4) : i;
        const size_t case_year = case_number > i + 2 && c.compare(case_number, 1, U"/") == 0
                                     ? short_run_end(c, case_number + 1, 4)
                                     : case_number;
        if ((case_year == case_number + 3 || case_year == case_number + 5) && ends_free_number(c, case_year) &&
            c.compare(case_year, 1, U"/") != 0) {
            out += text::encode_utf8(c.substr(i, case_number - i)) + " slash ";
            return case_number + 1;
        }
        // "Booking reference: ABC-1234", "Order no. 12345-678": a code after the word that names it,
        // spelled as after "#" (digits alone with their dashes said).
        bool capitals = false;
        if (const size_t named_end = code_named_before(c, i) ? grouped_code_end(c, i, capitals) : 0; named_end != 0) {
            std::string spelled;
            spell_dashed_code(c, i, named_end, capitals, spelled);
            out += spelled.substr(1);
            return named_end;
        }
        // "INV-2024-0012", "ABC/2024/0012": capitals and two groups or more after dashes or slashes,
        // spelled as after "#"; one group after the word that names it ("our ref: CD/456").
        // (Only from the code's start: a group inside it is no new code.)
        if (const size_t code_end = i > 0 && (c[i - 1] == '#' || c[i - 1] == '-') ? 0 : code_after_number_sign(c, i);
            code_end != 0 &&
            (std::count_if(c.begin() + i, c.begin() + code_end, [](char32_t x) { return x == '-' || x == '/'; }) >= 2 ||
             (code_named_before(c, i) &&
              std::find(c.begin() + i, c.begin() + code_end, U'/') != c.begin() + code_end))) {
            std::string spelled;
            spell_code(c, i, code_end, spelled);
            out += spelled.substr(1);
            return code_end;
        }
        // (And a drug's "NDC 0573-0150-20".)
        const auto labelled = [&](std::u32string_view label) {
            const size_t blank = i >= 2 && c[i - 1] == ' ' && c[i - 2] == ':' ? i - 2 : i - 1;
            return i > label.size() && c[i - 1] == ' ' && blank >= label.size() &&
                   c.compare(blank - label.size(), label.size(), label) == 0 && starts_word(c, blank - label.size());
        };
        const bool isbn = labelled(U"ISBN") || labelled(U"NDC");
        // (And a substance's "CAS 7647-14-5".)
        static constexpr std::array<std::string_view, 10> DIGITS = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
        if (const std::optional<lang::common::DigitWords> cas = lang::common::cas_number(c, i, DIGITS)) {
            out += cas->words;
            return cas->end;
        }
        size_t number_end = i;
        while (isbn && (ascii_digit_at(c, number_end) || (number_end > i && text::among(U"-X", c[number_end])))) {
            ++number_end;
        }
        if (number_end >= i + 10 && !word_at(c, number_end)) {
            for (size_t k = i; k < number_end; ++k) {
                out += c[k] == '-' ? "," : k > i ? " " : "";
                if (c[k] != '-') {
                    text::append_utf8(out, c[k]);
                }
            }
            return number_end;
        }
        size_t end = i, runs = 0, digits = 0;
        for (; end < c.size() && (is_ascii_capital(c[end]) || is_ascii_digit(c[end])); ++end) {
            digits += is_ascii_digit(c[end]) ? 1 : 0;
            runs += end == i || is_ascii_digit(c[end]) != is_ascii_digit(c[end - 1]) ? 1 : 0;
        }
        // "Lot 2403A", "Lot: 24A117", "batch 7741": a lot's code, however short.
        static constexpr std::u32string_view LOTS[] = {U"Lot", U"LOT", U"lot", U"Batch", U"batch"};
        const size_t label_end = i > 2 && c[i - 1] == ' ' && c[i - 2] == ':' ? i - 2 : i - 1;
        const std::u32string_view label = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, label_end) : U"";
        const bool lot = listed(LOTS, label) && digits >= 3;
        // "BIC NWBKGB2L", "SWIFT: DEUTDEFF500": a bank's code of eight or eleven, six letters first.
        const bool bank = (label == U"BIC" || label == U"SWIFT") && (end == i + 8 || end == i + 11) &&
                          std::all_of(c.begin() + i, c.begin() + i + 6, is_ascii_capital);
        const bool code = end - i >= 10 && runs >= 3 && digits >= 2 && end - i - digits >= 2;
        if (!(lot || bank || code) || word_at(c, end)) {
            return i;
        }
        return spelled(i, end);
    });
}

Rewrite en_money_before_noun(std::string_view text) {
    static constexpr std::pair<char32_t, std::string_view> CURRENCIES[] = {
        {'$', "dollar"}, {U'\u20AC', "euro"}, {U'\u00A3', "pound"}};
    static constexpr std::u32string_view NOUNS[] = {
        U"bill",      U"bills",    U"note",     U"notes",    U"coin",     U"coins",       U"fee",        U"fine",
        U"bet",       U"tip",      U"ticket",   U"tickets",  U"voucher",  U"gift",        U"charge",     U"bonus",
        U"deposit",   U"donation", U"discount", U"credit",   U"budget",   U"raise",       U"surcharge",  U"bottle",
        U"meal",      U"haircut",  U"item",     U"salary",   U"prize",    U"loan",        U"grant",      U"payment",
        U"reward",    U"deal",     U"deals",    U"contract", U"project",  U"investment",  U"settlement", U"package",
        U"fund",      U"lawsuit",  U"bid",      U"offer",    U"takeover", U"acquisition", U"renovation", U"expansion",
        U"bailout",   U"jackpot",  U"question", U"house",    U"flat",     U"property",    U"mansion",    U"apartment",
        U"penthouse", U"car",      U"transfer", U"deficit",  U"scheme",   U"upgrade",     U"makeover"};
    static constexpr std::pair<std::u32string_view, std::string_view> SCALES[] = {
        {U" million", " million"},   {U" billion", " billion"}, {U" trillion", " trillion"}, {U"m", " million"},
        {U"M", " million"},          {U"bn", " billion"},       {U" bn", " billion"},        {U"B", " billion"},
        {U"k", " thousand"},         {U"K", " thousand"},       {U"-million", " million"},   {U"-billion", " billion"},
        {U"-trillion", " trillion"}, {U"trn", " trillion"},     {U"tn", " trillion"},        {U" trn", " trillion"}};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto currency = std::find_if(std::begin(CURRENCIES), std::end(CURRENCIES),
                                           [&](const auto & row) { return row.first == c[i]; });
        if (currency == std::end(CURRENCIES) || !starts_word(c, i)) {
            return i;
        }
        // "£29.95 pp": an amount per person.
        const size_t amount_end = ascii_digit_at(c, i + 1) ? plain_number_end(c, i + 1) : i;
        if (amount_end > i && c.compare(amount_end, 3, U" pp") == 0 && !word_at(c, amount_end + 3)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, amount_end - i));
            out += " per person";
            return amount_end + 3;
        }
        size_t end = i + 1;
        while (ascii_digit_at(c, end) || (end > i + 1 && c[end] == ',' && short_run_end(c, end + 1, 3) == end + 4)) {
            ++end;
        }
        // "a $2.5 million deal", "a £5m deal", "a $45M contract": an amount in millions may have decimals.
        size_t number_end = end;
        if (end > i + 1 && end < c.size() && c[end] == '.' && ascii_digit_at(c, end + 1)) {
            for (++number_end; ascii_digit_at(c, number_end);) {
                ++number_end;
            }
        }
        std::string_view scale;
        size_t read_end = end, scale_end = end;
        for (const auto & [written, spoken] : SCALES) {
            if (end > i + 1 && c.compare(number_end, written.size(), written) == 0 &&
                !word_at(c, number_end + written.size())) {
                scale = spoken;
                read_end = number_end;
                scale_end = number_end + written.size();
            }
        }
        // "a $5 bill": a whole amount that qualifies the noun after it takes the singular word.
        // ("a $1.5-billion plan": joined by its hyphen, the amount qualifies any noun.)
        // ("a £2m house": after a or an, the amount qualifies any noun.)
        const bool hyphened = scale_end > read_end && c[read_end] == '-';
        static constexpr std::u32string_view ARTICLES[] = {U"a", U"an", U"A", U"An"};
        static constexpr std::u32string_view LINKS[] = {U"and", U"or",  U"but",  U"of", U"to",   U"in",   U"on",
                                                        U"at",  U"for", U"from", U"by", U"with", U"than", U"per"};
        const std::u32string_view next = scale_end + 1 < c.size() ? word_starting_at(c, scale_end + 1) : U"";
        const bool after_article =
            i > 1 && c[i - 1] == ' ' && listed(ARTICLES, word_ending_at(c, i - 1)) && !listed(LINKS, next);
        const bool qualifies =
            scale_end > i + 1 && scale_end + 1 < c.size() && c[scale_end] == ' ' &&
            (listed(NOUNS, next) || ((hyphened || after_article) && text::is_lowercase(c[scale_end + 1])));
        if (!qualifies && hyphened) {  // "it cost $5-million": the amount without its hyphen
            out += text::encode_utf8(std::u32string_view(c.data() + i, read_end - i));
            out += scale;
            return scale_end;
        }
        if (!qualifies) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i + 1, read_end - i - 1));
        out += scale;
        out.push_back(' ');
        out += currency->second;
        return scale_end;
    });
}

namespace {

// Whether a clock's half of the day starts at k: "am", "pm", "a.m.", "p.m." in either case.
bool day_half_at(const std::u32string & c, size_t k) {
    const auto lower = [&](size_t at) { return at < c.size() ? (c[at] | 0x20) : 0; };
    const char32_t first = lower(k);
    if (first != 'a' && first != 'p') {
        return false;
    }
    const bool dots = lower(k + 1) == '.' && lower(k + 2) == 'm' && lower(k + 3) == '.';
    return dots || (lower(k + 1) == 'm' && !word_at(c, k + 2));
}

// Whether a word is a plural noun that a count in thousands counts ("followers", "people"), not a
// race ("5k runs").
bool counted_plural(std::u32string_view word) {
    static constexpr std::u32string_view IRREGULAR[] = {U"people", U"children", U"men", U"women"};
    static constexpr std::u32string_view RACES[] = {U"runs", U"races", U"walks"};
    // ("The 13700K has 16 cores": a verb.)
    static constexpr std::u32string_view VERBS[] = {
        U"has",   U"was",  U"does",  U"goes",   U"gets",     U"makes",  U"takes", U"comes",    U"seems",    U"looks",
        U"costs", U"uses", U"needs", U"offers", U"includes", U"boosts", U"sells", U"supports", U"features", U"remains"};
    static constexpr std::u32string_view SINGULAR_ENDINGS[] = {U"ss", U"us", U"is"};
    const bool plural = word.size() > 2 && text::is_lowercase(word[0]) && word.back() == 's' &&
                        !listed(SINGULAR_ENDINGS, word.substr(word.size() - 2));
    return listed(IRREGULAR, word) || (plural && !listed(RACES, word) && !listed(VERBS, word));
}

// Whether a single quote opened before the number at i, in its sentence, is still open, so
// that a mark right after the number closes it ("the 'top 10' list"). An opening quote
// starts a word; a year's "'95" or "'90s" and a word's elision ("'Tis", "'em") are none.
// The look back is bounded.
bool single_quote_open(const std::u32string & c, size_t i) {
    static constexpr std::u32string_view ELISIONS[] = {U"tis", U"twas", U"em", U"til", U"cause", U"n", U"bout"};
    for (size_t k = i; k > 0 && i - k < 120; --k) {
        const size_t q = k - 1;
        if (text::among(U".!?", c[q]) && k < c.size() && c[k] == ' ') {
            return false;
        }
        if (c[q] != '\'' && c[q] != U'\u2018') {
            continue;
        }
        if (!starts_word(c, q)) {
            return false;
        }
        const bool year =
            short_run_end(c, q + 1, 2) == q + 3 && !(q + 3 < c.size() && is_ascii_letter(c[q + 3]) && c[q + 3] != 's');
        const bool elision = listed_in_either_case(ELISIONS, std::u32string(word_starting_at(c, q + 1)));
        return q + 1 < i && !text::is_py_space(c[q + 1]) && !year && !elision;
    }
    return false;
}

// Whether "population" stands in the same sentence at most some words before c[i]: "a
// population of 8.9m", "the population rose from 1.2m in 2000 to 1.9m".
bool population_before(const std::u32string & c, size_t i) {
    static constexpr std::u32string_view WORD = U"opulation";
    static constexpr size_t REACH = 60;
    const size_t from = i > REACH ? i - REACH : 0;
    const size_t at = std::u32string_view(c).substr(from, i - from).rfind(WORD);
    if (at == std::u32string_view::npos || from + at == 0 || (c[from + at - 1] | 0x20) != 'p') {
        return false;
    }
    for (size_t k = from + at; k < i; ++k) {
        if (text::among(U";!?", c[k]) || (c[k] == '.' && c[k + 1] == ' ')) {
            return false;  // a sentence ends between
        }
    }
    return true;
}

// Whether the count at i is compared with millions just before it: "3.5m people …, up from 2.1m".
bool millions_compared(const std::u32string & c, size_t i) {
    static constexpr size_t REACH = 120;
    const bool from = i > 8 && c[i - 1] == ' ' && word_before_is(c, i - 1, U"from") &&
                      (word_before_is(c, i - 6, U"up") || word_before_is(c, i - 6, U"down"));
    if (!from) {
        return false;
    }
    size_t start = i > REACH ? i - REACH : 0;
    for (size_t k = i; k > start; --k) {
        if (text::among(U";!?", c[k - 1]) || (c[k - 1] == '.' && c[k] == ' ')) {
            start = k;  // a sentence ends between
            break;
        }
    }
    for (size_t k = start + 1; k + 2 < i; ++k) {
        if (ascii_digit_at(c, k - 1) && c[k] == 'm' && c[k + 1] == ' ' && text::is_lowercase(c[k + 2])) {
            return true;
        }
    }
    return std::u32string_view(c).substr(start, i - start).find(U" million ") != std::u32string_view::npos;
}

// The number from 1 of the month `word` names in full or cut short ("March", "Mar", "Sept"), or 0.
unsigned month_number(std::u32string_view word) {
    const std::string written = text::encode_utf8(word);
    for (unsigned m = 0; m < 12; ++m) {
        const std::string_view month = EN_MONTHS[m];
        if (written == month ||
            ((written.size() == 3 || written == "Sept") && month.substr(0, written.size()) == written)) {
            return m + 1;
        }
    }
    return 0;
}

// Whether a month's name, in full or cut short, and a blank end at k ("June '22", "Jan. '99").
bool month_name_before(const std::u32string & c, size_t k) {
    return k >= 4 && c[k - 1] == ' ' && month_number(word_ending_at(c, c[k - 2] == '.' ? k - 2 : k - 1)) != 0;
}

// Whether a telephone number and a blank end at k: ten digits or more in groups apart by
// dashes, points or blanks ("555.123.4567", "(555) 123-4567").
bool telephone_number_before(const std::u32string & c, size_t k) {
    if (k < 2 || c[k - 1] != ' ') {
        return false;
    }
    size_t digits = 0, marks = 0, from = k - 1;
    while (from > 0 && (is_ascii_digit(c[from - 1]) || text::among(U"-.() ", c[from - 1])) && k - from < 24) {
        --from;
        digits += is_ascii_digit(c[from]) ? 1 : 0;
        marks += is_ascii_digit(c[from]) ? 0 : 1;
    }
    return digits >= 10 && marks >= 2 && ascii_digit_at(c, k - 2);
}

// Whether a verb of timing, "for", "within" or a sign stands before the number at i and nothing a
// decade could qualify follows at k: the end, a mark, or a word of a workout's sets ("Rest 60s between sets");
// or a rest follows.
bool timed_seconds_around(const std::u32string & c, size_t i, size_t k) {
    static constexpr std::u32string_view BEFORE[] = {U"rest", U"hold", U"for",   U"every", U"another",
                                                     U"each", U"plus", U"minus", U"within"};
    static constexpr std::u32string_view AFTER[] = {U"between", U"each", U"per", U"on", U"off", U"then", U"rest"};
    // ("with 60s rest", "90s recovery": a rest's length whatever stands before it.)
    const std::u32string_view next = k < c.size() && c[k] == ' ' ? word_starting_at(c, k + 1) : std::u32string_view();
    if (next == U"rest" || next == U"recovery") {
        return true;
    }
    if (i < 2 || c[i - 1] != ' ' || !listed_in_either_case(BEFORE, std::u32string(word_ending_at(c, i - 1)))) {
        return false;
    }
    return k == c.size() || text::among(U".,;:!?)", c[k]) || listed(AFTER, next);
}

// Whether " t" at k sizes a vehicle after it, "a 40 t truck", "the 25 t crane", "a 3.5 t van": a
// tonne in the singular.
bool tonnes_before_vehicle(const std::u32string & c, size_t k) {
    static constexpr std::u32string_view VEHICLES[] = {U"truck",  U"lorry",     U"crane",    U"trailer", U"tipper",
                                                       U"tanker", U"excavator", U"forklift", U"artic",   U"van"};
    return c.compare(k + 2, 1, U" ") == 0 && listed(VEHICLES, word_starting_at(c, k + 3));
}

// What en_short_marks writes for the number or letter at i (the position after it), or i.
size_t short_mark_at(const std::u32string & c, size_t i, std::string & out) {
    const bool number_start = ascii_digit_at(c, i) && starts_free_number(c, i);
    const size_t end = number_start ? short_run_end(c, i, 6) : i;
    // The end of the number with its decimals ("3.2" of "3.2pc"), or i.
    const size_t count_end = number_start ? plain_number_end(c, i) : i;
    const auto with = [&](size_t number_end, std::string_view words, size_t next) {
        out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i));
        out += words;
        return next;
    };
    // "in '95", "since '06": a year's last two digits; "'80s" and "June '22" are the date's.
    const bool year_mark = (c[i] == '\'' || c[i] == U'\u2019') && (i == 0 || c[i - 1] == ' ' || c[i - 1] == '(') &&
                           short_run_end(c, i + 1, 2) == i + 3 && !word_at(c, i + 3) &&
                           !(i + 3 < c.size() && text::among(U"'\u2019", c[i + 3])) && !month_name_before(c, i);
    // "2025-05-03T14:30:00Z": a timestamp's date at its time (zero seconds unsaid), Z as UTC.
    const auto digits_at = [&](size_t from, size_t n) {
        return from + n <= c.size() && std::all_of(c.begin() + from, c.begin() + from + n, is_ascii_digit);
    };
    // ("2026-03-14 08:15:02,123": a log's date and time apart by a blank, with their seconds.)
    const bool seconds = i + 19 <= c.size() && c[i + 16] == ':' && digits_at(i + 17, 2);
    if (starts_word(c, i) && digits_at(i, 4) && c.compare(i + 4, 1, U"-") == 0 && digits_at(i + 5, 2) &&
        c.compare(i + 7, 1, U"-") == 0 && digits_at(i + 8, 2) &&
        (c.compare(i + 10, 1, U"T") == 0 || (c.compare(i + 10, 1, U" ") == 0 && seconds)) && digits_at(i + 11, 2) &&
        c.compare(i + 13, 1, U":") == 0 && digits_at(i + 14, 2)) {
        const size_t seconds_end = seconds ? i + 19 : i + 16;
        // ("08:15:02.123Z": a log's fraction of a second.)
        const size_t fraction_digits = seconds && seconds_end < c.size() && text::among(U".,", c[seconds_end])
                                           ? short_run_end(c, seconds_end + 1, 9)
                                           : seconds_end;
        const size_t fraction_end = fraction_digits > seconds_end + 1 ? fraction_digits : seconds_end;
        const bool zero_seconds = seconds && fraction_end == seconds_end && c[i + 17] == '0' && c[i + 18] == '0';
        size_t k = fraction_end;
        const size_t time_end = zero_seconds ? i + 16 : k;
        const bool utc = c.compare(k, 1, U"Z") == 0;
        // "+02:00", "-05:30": the offset from UTC, its hours without a leading zero.
        const bool offset = !utc && k < c.size() && (c[k] == '+' || c[k] == '-') && digits_at(k + 1, 2) &&
                            c.compare(k + 3, 1, U":") == 0 && digits_at(k + 4, 2);
        std::string zone = utc ? " UTC" : "";
        if (offset) {
            zone = std::string(" UTC ") + (c[k] == '+' ? "plus " : "minus ") +
                   text::encode_utf8(
                       std::u32string_view(c.data() + k + (c[k + 1] == '0' ? 2 : 1), c[k + 1] == '0' ? 1 : 2));
            zone += c[k + 4] == '0' && c[k + 5] == '0'
                        ? ""
                        : " " + text::encode_utf8(std::u32string_view(c.data() + k + 4, 2));
        }
        k += utc ? 1 : offset ? 6 : 0;
        if (!word_at(c, k)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, 10)) + " at ";
            if (fraction_end > seconds_end) {
                const size_t second = c[i + 17] == '0' ? i + 18 : i + 17;
                std::string seconds_said =
                    text::encode_utf8(std::u32string_view(c.data() + second, fraction_end - second));
                std::replace(seconds_said.begin(), seconds_said.end(), ',', '.');  // "02,123" as "2.123"
                out +=
                    text::encode_utf8(std::u32string_view(c.data() + i + 11, 5)) + " and " + seconds_said + " seconds";
            } else {
                out += text::encode_utf8(std::u32string_view(c.data() + i + 11, time_end - i - 11));
            }
            out += zone;
            return k;
        }
    }
    // "a 4* hotel", "rated 5*": a hotel's stars.
    if (const std::string_view stars = end == i + 1 ? hotel_stars_at(c, end) : ""; !stars.empty()) {
        return with(end, stars, end + 1);
    }
    // "5W-30", "10W-40": an oil's grade, five W thirty, as "5W30" reads.
    if (end > i && c.compare(end, 2, U"W-") == 0 && lang::common::oil_grade_at(c, i)) {
        return with(end, "W", end + 2);
    }
    // "weighs 5,000 t", "a 40,000 t ship": tonnes after a weight's word or from a hundred on ("1 t salt"
    // is a teaspoon).
    const size_t grouped_end = number_start ? std::max(lang::common::grouped_number_end(c, i, ','), end) : i;
    if (grouped_end > i && grouped_end - i <= 11 && c.compare(grouped_end, 2, U" t") == 0 &&
        !word_at(c, grouped_end + 2) && c.compare(grouped_end + 2, 1, U"'") != 0) {
        static constexpr std::u32string_view WEIGHED[] = {U"weighs",  U"weigh", U"weighing", U"weight",
                                                          U"payload", U"load",  U"capacity", U"GVW"};
        std::string digits;
        for (size_t k = i; k < grouped_end; ++k) {
            digits += c[k] == ',' ? "" : std::string(1, static_cast<char>(c[k]));
        }
        const unsigned long value = std::stoul(digits);
        // ("the gross weight is 40 t")
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const size_t before_start = i - 1 - before.size();
        const bool linked = (before == U"is" || before == U"of") && before_start > 1 && c[before_start - 1] == ' ';
        const bool weighed =
            listed(WEIGHED, before) || (linked && listed(WEIGHED, word_ending_at(c, before_start - 1)));
        if (tonnes_before_vehicle(c, grouped_end)) {
            return with(grouped_end, " tonne", grouped_end + 2);
        }
        if (value >= 100 || weighed) {
            return with(grouped_end, value == 1 ? " tonne" : " tonnes", grouped_end + 2);
        }
    }
    // "210 GPa": gigapascals, where a capital "GPA" is a grade point average.
    if (count_end > i && c.compare(count_end, 4, U" GPa") == 0 && !word_at(c, count_end + 4)) {
        return with(count_end, " gigapascals", count_end + 4);
    }
    // "9600 bps", "115200 bps": a serial line's bits per second, where "25 bps" are basis points.
    if (grouped_end >= i + 4 && c.compare(grouped_end, 4, U" bps") == 0 && !word_at(c, grouped_end + 4)) {
        return with(grouped_end, " bits per second", grouped_end + 4);
    }
    // "17.4 t to orbit", "2.5 t of steel": a weight with a fraction is tonnes.
    if (count_end > end + 1 && c[end] == '.' && c.compare(count_end, 2, U" t") == 0 && !word_at(c, count_end + 2) &&
        (count_end + 2 == c.size() || !text::among(U"'/", c[count_end + 2]))) {
        return with(count_end, tonnes_before_vehicle(c, count_end) ? " tonne" : " tonnes", count_end + 2);
    }
    // "0.9 t/yr", "5 t/day" (its slash already read "per"), "8.5 t/ha": tonnes per a span of time or
    // of land.
    static constexpr std::pair<std::u32string_view, std::string_view> SPANS[] = {
        {U"yr", "year"}, {U"year", "year"},  {U"day", "day"},   {U"h", "hour"},
        {U"hr", "hour"}, {U"ha", "hectare"}, {U"acre", "acre"}, {U"m", "meter"}};
    const size_t amount_end = number_start ? plain_number_end(c, i) : i;
    const size_t per_at = amount_end == i                             ? 0
                          : c.compare(amount_end, 3, U" t/") == 0     ? amount_end + 3
                          : c.compare(amount_end, 7, U" t per ") == 0 ? amount_end + 7
                                                                      : 0;
    const std::u32string_view per = per_at > 0 ? word_starting_at(c, per_at) : U"";
    const std::string_view span = per.empty() ? std::string_view() : words_for(SPANS, per);
    if (!span.empty()) {
        const bool one = c.compare(i, amount_end - i, U"1") == 0;
        return with(amount_end, (one ? " tonne per " : " tonnes per ") + std::string(span), per_at + per.size());
    }
    // "Rest 60s", "hold 30s each side": seconds after a verb of timing, where a decade ("for 90s
    // kids", "in their 40s") would have a noun or a determiner around it.
    if (count_end == end && end > i && c.compare(end, 1, U"s") == 0 && !word_at(c, end + 1) &&
        timed_seconds_around(c, i, end + 1)) {
        return with(end, " sec", end + 1);
    }
    // "up 3.2pc": a share as the British press writes it (a whole "10pc" may count pieces).
    if (count_end > end && c.compare(count_end, 2, U"pc") == 0 && !word_at(c, count_end + 2)) {
        return with(count_end, " percent", count_end + 2);
    }
    // "(12 in)", "5 in long", "5 in. of rain", "12 in. x 8 in.": inches after a number where no word
    // follows that "in" could govern; at a sentence's end with their point ("it measures 12 in."), or
    // without it after a range or a times sign ("snow 2–4 in", but "scored 3 in").
    // "3:30pm PST / 6:30pm EST", "9am / 10am": one hour in two zones or two hours, apart.
    if (c.compare(i, 3, U" / ") == 0 && ascii_digit_at(c, i + 3)) {
        static constexpr std::u32string_view MARKS[] = {U"am",  U"pm",  U"AM",  U"PM",  U"PST", U"PDT",
                                                        U"EST", U"EDT", U"CST", U"CDT", U"MST", U"MDT",
                                                        U"GMT", U"UTC", U"BST", U"CET", U"CEST"};
        const std::u32string_view word = word_ending_at(c, i);
        const bool hour = listed(MARKS, word) ||
                          (word.size() > 2 && ascii_digit_at(c, i - 3) && listed(MARKS, word.substr(word.size() - 2)));
        if (hour) {
            out += ", ";
            return i + 3;
        }
    }
    // "04 - 17 - 23 - 38 - 45": numbers drawn, a list.
    if (number_start && end <= i + 2 && c.compare(end, 3, U" - ") == 0) {
        std::vector<size_t> ends{end};
        for (size_t next = end + 3; ascii_digit_at(c, next); next = ends.back() + 3) {
            const size_t number_end = short_run_end(c, next, 3);
            if (number_end > next + 2 || !ends_free_number(c, number_end)) {
                break;
            }
            ends.push_back(number_end);
            if (c.compare(number_end, 3, U" - ") != 0) {
                break;
            }
        }
        // ("… 45 + 02 - 11": two more drawn after a plus.)
        const bool after_plus = ends.size() == 2 && i >= 2 && c.compare(i - 2, 2, U"+ ") == 0;
        if ((ends.size() >= 3 || after_plus) && ends_free_number(c, end)) {
            size_t from = i;
            for (const size_t number_end : ends) {
                out += from > i ? ", " : "";
                out += text::encode_utf8(std::u32string_view(c.data() + from, number_end - from));
                from = number_end + 3;
            }
            return ends.back();
        }
    }
    // "a 1-in-2.5 chance", "1-in-100": odds with their hyphens unsaid.
    if (number_start && c.compare(end, 4, U"-in-") == 0 && ascii_digit_at(c, end + 4)) {
        return with(end, " in ", end + 4);
    }
    // "a 1-in-292.2-million chance": a decimal's magnitude after its hyphen.
    static constexpr std::u32string_view MAGNITUDES[] = {U"thousand", U"million", U"billion", U"trillion"};
    if (count_end > end && c.compare(count_end, 1, U"-") == 0 &&
        listed(MAGNITUDES, word_starting_at(c, count_end + 1))) {
        return with(count_end, " ", count_end + 1);
    }
    // "zones A–C", "rows A–F": a range of letters.
    if (is_ascii_capital(c[i]) && starts_word(c, i) && c.compare(i + 1, 1, U"\u2013") == 0 && i + 2 < c.size() &&
        is_ascii_capital(c[i + 2]) && c[i + 2] > c[i] && !word_at(c, i + 3)) {
        out.push_back(char(c[i]));
        out += " to ";
        out.push_back(char(c[i + 2]));
        return i + 3;
    }
    // "W×H×D", "L x W x H": the sides a size gives, by one another.
    if (text::among(U"LWHD", c[i]) && starts_word(c, i)) {
        // The next side after the times sign at k ("x" or "×", blanks on both sides or neither), or k.
        const auto next_side = [&](size_t k) {
            const size_t sign = c.compare(k, 1, U" ") == 0 ? k + 1 : k;
            const size_t side = sign < c.size() && text::among(U"x\u00D7", c[sign]) ? one_blank_past(c, sign + 1) : k;
            const bool balanced = (side == sign + 2) == (sign == k + 1);
            const bool alone = !word_at(c, side + 1) || (sign == k && c.compare(side + 1, 1, U"x") == 0);
            return side > k && balanced && side < c.size() && text::among(U"LWHD", c[side]) && alone ? side : k;
        };
        std::string sides(1, char(c[i]));
        size_t k = i + 1;
        for (size_t side; (side = next_side(k)) > k; k = side + 1) {
            sides += " by ";
            sides.push_back(char(c[side]));
        }
        if (k > i + 1 && !word_at(c, k)) {
            out += sides;
            return k;
        }
    }
    // "A*AB", "A*A*A": grades, A star and the letters apart.
    if (c[i] == 'A' && c.compare(i + 1, 1, U"*") == 0 && starts_word(c, i)) {
        size_t run = i;
        while (run < c.size() && run < i + 8 &&
               (text::among(U"ABCDE", c[run]) || (c[run] == '*' && c[run - 1] == 'A'))) {
            ++run;
        }
        if (!word_at(c, run) && c.compare(run, 1, U"*") != 0) {
            for (size_t k = i; k < run; ++k) {
                out += k > i ? " " : "";
                out += c[k] == '*' ? "star" : std::string(1, char(c[k]));
            }
            return run;
        }
    }
    // "29.92 in Hg": inches of mercury, as the unit's glued form.
    if (count_end > i && c.compare(count_end, 6, U" in Hg") == 0 && !word_at(c, count_end + 6)) {
        return with(count_end, "inHg", count_end + 6);
    }
    if (count_end > i && c.compare(count_end, 3, U" in") == 0 && !word_at(c, count_end + 3)) {
        static constexpr std::u32string_view SIZES[] = {U"long", U"wide",  U"tall",  U"high",
                                                        U"deep", U"thick", U"apart", U"across"};
        const size_t after = count_end + 3;
        const bool point = after < c.size() && c[after] == '.';
        const size_t next = point ? after + 1 : after;  // after "in" and its point
        const bool blank = next + 1 < c.size() && c[next] == ' ';
        const std::u32string_view word = blank ? word_starting_at(c, next + 1) : std::u32string_view();
        const bool by_sign = blank && next + 3 < c.size() && text::among(U"x\u00D7", c[next + 1]) &&
                             c[next + 2] == ' ' && ascii_digit_at(c, next + 3);
        // "12 in by 18 in" (its times sign read already): inches by inches.
        const bool by_word =
            word == U"by" && ascii_digit_at(c, next + 4) && c.compare(plain_number_end(c, next + 4), 3, U" in") == 0;
        // "30.12 in and falling": a barometer's reading and its trend.
        static constexpr std::u32string_view TRENDS[] = {U"rising", U"falling", U"steady"};
        const bool trend = (word == U"and" && listed(TRENDS, word_starting_at(c, next + 5))) ||
                           (next + 2 < c.size() && c[next] == ',' && c[next + 1] == ' ' &&
                            listed(TRENDS, word_starting_at(c, next + 2)));
        const bool closes = next < c.size() && text::among(U"),;", c[next]);
        // ("6 in. expected", "4 in. recorded": a participle after the amount.)
        const bool participle = word.size() > 4 && text::is_lowercase(word[0]) && word.substr(word.size() - 2) == U"ed";
        // ("10-15 in. are expected", "2 in. fell": a verb after the amount.)
        static constexpr std::u32string_view VERBS[] = {U"are",  U"is",  U"was",   U"were",  U"will",
                                                        U"fell", U"may", U"could", U"would", U"can"};
        const bool noun = point && !word.empty() && text::is_lowercase(word[0]) && !participle && !listed(VERBS, word);
        const bool ends = next == c.size() || (point && c[next] == ' ');
        const bool range_before = i > 1 && text::among(U"-\u2013", c[i - 1]) && ascii_digit_at(c, i - 2);
        const bool times_before = (i > 2 && c[i - 1] == ' ' && text::among(U"x\u00D7", c[i - 2]) && c[i - 3] == ' ') ||
                                  (i > 6 && c.compare(i - 7, 7, U" in by ") == 0);
        // "a 5 in. pipe" five inch pipe, "5 in. of rain" five inches.
        static constexpr std::u32string_view LINKS[] = {U"of", U"and", U"or", U"to", U"by", U"in", U"for", U"with"};
        // ("1/4 in. thick": less than one inch.)
        size_t numerator = i > 1 && c[i - 1] == '/' ? i - 1 : i;
        while (numerator > 0 && numerator < i && ascii_digit_at(c, numerator - 1)) {
            --numerator;
        }
        // ("28 3/4 in.": a whole number before the fraction.)
        const bool mixed = numerator >= 2 && text::among(U" -", c[numerator - 1]) && ascii_digit_at(c, numerator - 2);
        const bool below_one = numerator + 1 < i && i - numerator <= 4 && !mixed &&
                               short_run_end(c, i, 3) == count_end &&
                               std::stoul(text::encode_utf8(c.substr(numerator, i - 1 - numerator))) <
                                   std::stoul(text::encode_utf8(c.substr(i, count_end - i)));
        const bool one = (count_end == i + 1 && c[i] == '1') || below_one ||
                         (noun && !by_sign && !listed(LINKS, word) && !listed(SIZES, word));
        const std::string_view inches = one ? " inch" : " inches";
        if (by_sign) {
            with(count_end, inches, next);
            out += " by ";
            return next + 3;
        }
        if (by_word) {
            return with(count_end, inches, next);
        }
        if (closes || noun || trend || (point && (participle || listed(VERBS, word))) || listed(SIZES, word)) {
            return with(count_end, inches, next);
        }
        // ("8 x 10 in. (20.3 x 25.4 cm)": the point before a bracket shortens the word.)
        const bool bracket_after = point && c.compare(next, 2, U" (") == 0;
        if (ends && (point || range_before || times_before)) {
            return with(count_end, inches, bracket_after ? next : after);
        }
    }
    // "High 24°/Low 15°": a forecast's two readings apart.
    if (c[i] == U'\u00B0' && i > 0 && ascii_digit_at(c, i - 1) && c.compare(i + 1, 1, U"/") == 0 && i + 2 < c.size() &&
        is_ascii_letter(c[i + 2])) {
        out += "\u00B0, ";
        return i + 2;
    }
    // "180°C/350°F/gas mark 4", "180°C / 350°F / Gas 4": an oven's settings apart ("5°C/min" is a
    // rate).
    if (c[i] == U'\u00B0' && i > 0 && ascii_digit_at(c, i - 1) && i + 1 < c.size() && text::among(U"CF", c[i + 1])) {
        const size_t next = c.compare(i + 2, 1, U"/") == 0 ? i + 3 : c.compare(i + 2, 3, U" / ") == 0 ? i + 5 : i;
        const size_t digits_end = short_run_end(c, next, 3);
        const bool degrees = digits_end > next && c.compare(digits_end, 1, U"\u00B0") == 0;
        if (next > i && (degrees || c.compare(next, 4, U"gas ") == 0 || c.compare(next, 4, U"Gas ") == 0)) {
            text::append_utf8(out, c[i]);
            text::append_utf8(out, c[i + 1]);
            out += ", ";
            return next;
        }
    }
    // "the 4th–6th centuries": a range of ordinals.
    const auto ordinal_end = [&](size_t from) {
        const size_t digits_end = short_run_end(c, from, 4);
        static constexpr std::u32string_view SUFFIXES[] = {U"st", U"nd", U"rd", U"th"};
        const bool suffixed = digits_end > from && digits_end + 2 <= c.size() &&
                              listed(SUFFIXES, std::u32string_view(c.data() + digits_end, 2));
        return suffixed ? digits_end + 2 : from;
    };
    const size_t first_ordinal = number_start ? ordinal_end(i) : i;
    if (first_ordinal > i && first_ordinal + 1 < c.size() && text::among(U"-\u2013", c[first_ordinal])) {
        const size_t second_ordinal = ordinal_end(first_ordinal + 1);
        // "1st-3rd May" is the date's.
        const std::string next = second_ordinal + 1 < c.size() && c[second_ordinal] == ' '
                                     ? text::encode_utf8(word_starting_at(c, second_ordinal + 1))
                                     : std::string();
        const bool month =
            next.size() >= 3 && std::any_of(std::begin(EN_MONTHS), std::end(EN_MONTHS),
                                            [&](std::string_view m) { return m.substr(0, 3) == next.substr(0, 3); });
        if (second_ordinal > first_ordinal + 1 && !word_at(c, second_ordinal) && !month) {
            return with(first_ordinal, " to ", first_ordinal + 1);
        }
    }
    // "TCP/IP", "AC/DC", "GBP/USD": capitals on both sides of a slash are said one after the other.
    if (is_ascii_capital(c[i]) && starts_word(c, i) && (i == 0 || !text::among(U"/.", c[i - 1]))) {
        std::string runs;
        size_t k = i;
        size_t parts = 0;
        for (;;) {
            size_t run_end = k;
            while (run_end < c.size() && is_ascii_capital(c[run_end]) && run_end - k <= 5) {
                ++run_end;
            }
            if (run_end == k || run_end - k > 5) {
                parts = 0;
                break;
            }
            runs += (parts++ > 0 ? " " : "") + text::encode_utf8(std::u32string_view(c.data() + k, run_end - k));
            k = run_end;
            if (k + 1 >= c.size() || c[k] != '/' || !is_ascii_capital(c[k + 1])) {
                break;
            }
            ++k;
        }
        const bool ends =
            !word_at(c, k) && !(k < c.size() && c[k] == '/') && !(k + 1 < c.size() && c[k] == '.' && word_at(c, k + 1));
        // "28 IU/L": units per liter after a number.
        const bool per_liter =
            i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) && c[k - 1] == 'L' && c[k - 2] == '/';
        if (parts >= 2 && ends && !per_liter) {
            out += runs;
            return k;
        }
    }
    // "the ’80s", "June ’22": the date's decade or year, as with an ASCII mark.
    if (c[i] == U'\u2019' && (i == 0 || c[i - 1] == ' ' || c[i - 1] == '(') && short_run_end(c, i + 1, 2) == i + 3 &&
        ((c[i + 3] == 's' && !word_at(c, i + 4)) || (!word_at(c, i + 3) && month_name_before(c, i)))) {
        out.push_back('\'');
        return i + 1;
    }
    if (year_mark) {
        if (c[i + 1] != '0') {
            out += text::encode_utf8(std::u32string_view(c.data() + i + 1, 2));
        } else if (c[i + 2] == '0') {
            out += "two thousand";
        } else {
            out += "oh ";
            out.push_back(static_cast<char>(c[i + 2]));
        }
        return i + 3;
    }
    // "5%-10%", "5.25% – 5.50%": a range of shares.
    if (c[i] == '%' && i > 0 && ascii_digit_at(c, i - 1)) {
        const size_t dash = one_blank_past(c, i + 1);
        const size_t next = dash + 1 < c.size() && c[dash + 1] == ' ' && dash > i + 1 ? dash + 2 : dash + 1;
        if (dash < c.size() && (c[dash] == '-' || c[dash] == U'\u2013') && (dash == i + 1) == (next == dash + 1) &&
            ascii_digit_at(c, next)) {
            out += "% to ";
            return next;
        }
    }
    // "12' x 14'": a room's lengths in feet, one by the other.
    if ((c[i] == 'x' || c[i] == U'\u00D7') && i > 2 && c[i - 1] == ' ' && text::among(U"'\u2032", c[i - 2]) &&
        ascii_digit_at(c, i - 3) && c.compare(i + 1, 1, U" ") == 0 && ascii_digit_at(c, i + 2)) {
        out += "by";
        return i + 1;
    }
    // "21.00 News at Ten": a listing's time at the start of a line, before a title.
    const bool line_start = i == 0 || c[i - 1] == '\n';
    if (line_start && end > i && end - i <= 2 && c.compare(end, 1, U".") == 0 && sixty_part(c, end + 1) &&
        (end == i + 1 || two_digit_value(c, i) <= 23) && c.compare(end + 3, 1, U" ") == 0 && end + 4 < c.size() &&
        is_ascii_capital(c[end + 4])) {
        return with(end, ":", end + 1);
    }
    // "Python 3.11+", "iOS 17.2+": a version or later.
    if (count_end > end && c.compare(count_end, 1, U"+") == 0 && !word_at(c, count_end + 1) &&
        !ascii_digit_at(c, count_end + 1) && i > 1 && c[i - 1] == ' ' && is_ascii_letter(c[i - 2])) {
        return with(count_end, " plus", count_end + 1);
    }
    // "SHA-256", "AES-128": a cipher's bits said as pairs.
    static constexpr std::u32string_view CIPHERS[] = {U"SHA", U"AES", U"RSA"};
    if (number_start && end == i + 3 && i >= 4 && c[i - 1] == '-' && listed(CIPHERS, word_ending_at(c, i - 1)) &&
        ends_free_number(c, end) && c.compare(end, 1, U"/") != 0) {
        out.pop_back();
        out += " ";
        out.push_back(static_cast<char>(c[i]));
        out += " ";
        return i + 1;
    }
    // "HTTP/2", "HTTP/1.1": the protocol's version.
    if (number_start && i >= 5 && c.compare(i - 5, 5, U"HTTP/") == 0) {
        out.pop_back();
        out += " ";
        return i;
    }
    // "802.11ax": the wireless standard, its letters spelled.
    if (number_start && c.compare(i, 6, U"802.11") == 0 && !ascii_digit_at(c, i + 6)) {
        size_t letters_end = i + 6;
        while (letters_end < i + 8 && letters_end < c.size() && c[letters_end] >= 'a' && c[letters_end] <= 'z') {
            ++letters_end;
        }
        // ("$802.11" is an amount: the letters or IEEE or Wi-Fi before it make the standard.)
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const bool standard = letters_end > i + 6 || before == U"IEEE" || before == U"Fi";
        if (standard && !word_at(c, letters_end)) {
            out += "eight oh two dot eleven";
            for (size_t k = i + 6; k < letters_end; ++k) {
                out += k == i + 6 ? " " : "";
                out.push_back(static_cast<char>(c[k] - 32));
            }
            return letters_end;
        }
    }
    // "$999/£849/€949": one price in two currencies; "€12 / €6 reduced": two prices; "$100k/$300k":
    // amounts in thousands.
    const auto currency = [&](size_t k) { return k < c.size() && text::among(U"$\u00A3\u20AC\u00A5\u20B9", c[k]); };
    const size_t price_end =
        count_end > i && count_end < c.size() && text::among(U"kKmM", c[count_end]) ? count_end + 1 : count_end;
    const size_t other_price = c.compare(price_end, 1, U"/") == 0     ? price_end + 1
                               : c.compare(price_end, 3, U" / ") == 0 ? price_end + 3
                                                                      : price_end;
    if (count_end > i && currency(i - 1) && other_price > price_end && currency(other_price) &&
        ascii_digit_at(c, other_price + 1)) {
        return with(price_end, ", ", other_price);
    }
    // "8C/16T": a processor's cores and threads.
    const size_t cores_end = number_start ? short_run_end(c, i, 3) : i;
    const size_t threads_end =
        cores_end > i && c.compare(cores_end, 2, U"C/") == 0 ? short_run_end(c, cores_end + 2, 3) : cores_end;
    if (threads_end > cores_end + 2 && c.compare(threads_end, 1, U"T") == 0 && !word_at(c, threads_end + 1)) {
        const std::string cores = text::encode_utf8(c.substr(i, cores_end - i));
        const std::string threads = text::encode_utf8(c.substr(cores_end + 2, threads_end - cores_end - 2));
        // ("a 24C/32T chip": before the noun it sizes, in the singular.)
        static constexpr std::u32string_view ARTICLES[] = {U"a", U"an", U"A", U"An", U"the", U"The"};
        const bool sizes_noun = i > 1 && c[i - 1] == ' ' && listed(ARTICLES, word_ending_at(c, i - 1)) &&
                                c.compare(threads_end + 1, 1, U" ") == 0 && threads_end + 2 < c.size() &&
                                text::is_lowercase(c[threads_end + 2]);
        const bool one_core = cores == "1" || sizes_noun, one_thread = threads == "1" || sizes_noun;
        out += cores + (one_core ? " core, " : " cores, ") + threads + (one_thread ? " thread" : " threads");
        return threads_end + 1;
    }
    // "−1/3 EV", "-2/3 stop", "+1/3 EV": a fraction below or above zero.
    if ((c[i] == '-' || c[i] == U'\u2212' || c[i] == '+') && (i == 0 || text::among(U" (", c[i - 1])) &&
        ascii_digit_at(c, i + 1)) {
        const size_t over = short_run_end(c, i + 1, 2);
        const size_t under = c.compare(over, 1, U"/") == 0 ? short_run_end(c, over + 1, 2) : over;
        if (under > over + 1 && (under == c.size() || c[under] == ' ')) {
            out += c[i] == '+' ? "plus " : "minus ";
            return i + 1;
        }
    }
    // "3 bn people", "of 3.2 trn": billions and trillions after a number and a blank (after a currency's
    // sign the amount reads them).
    const size_t scale_letters = c.compare(i, 2, U"bn") == 0 ? 2 : c.compare(i, 3, U"trn") == 0 ? 3 : 0;
    if (scale_letters > 0 && !word_at(c, i + scale_letters) && i >= 2 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2)) {
        size_t number = i - 1;
        while (number > 0 && i - number < 24 && (ascii_digit_at(c, number - 1) || text::among(U".,", c[number - 1]))) {
            --number;
        }
        if (number == 0 || !text::among(U"$\u00A3\u20AC", c[number - 1])) {
            out += scale_letters == 2 ? "billion" : "trillion";
            return i + scale_letters;
        }
    }
    // "+/-3 dB": plus or minus, as with a blank after it.
    if (c.compare(i, 3, U"+/-") == 0 && ascii_digit_at(c, i + 3)) {
        out += "+/- ";
        return i + 3;
    }
    // "89 dB/1 W/1 m", "87 dB/2.83 V/1 m": a speaker's sensitivity at one watt (or volts) at one meter.
    const bool decibels = c[i] == '/' && i >= 3 && c.compare(i - 2, 2, U"dB") == 0 &&
                          (ascii_digit_at(c, i - 3) || (c[i - 3] == ' ' && ascii_digit_at(c, i - 4)));
    if (decibels && ascii_digit_at(c, i + 1)) {
        const auto measure_end = [&](size_t k, std::u32string_view units) {
            const size_t number = ascii_digit_at(c, k) ? plain_number_end(c, k) : k;
            const size_t unit = c.compare(number, 1, U" ") == 0 ? number + 1 : number;
            return number > k && unit < c.size() && text::among(units, c[unit]) ? unit + 1 : k;
        };
        const size_t drive_end = measure_end(i + 1, U"WV");
        const size_t distance_end =
            drive_end > i + 1 && c.compare(drive_end, 1, U"/") == 0 ? measure_end(drive_end + 1, U"m") : drive_end;
        if (distance_end > drive_end + 1 && !word_at(c, distance_end)) {
            out += " at " + text::encode_utf8(c.substr(i + 1, drive_end - i - 1)) + " at " +
                   text::encode_utf8(c.substr(drive_end + 1, distance_end - drive_end - 1));
            return distance_end;
        }
    }
    // "(2.83 V/1 m)": the drive of a sensitivity at one meter ("V/m" stays per meter).
    const bool driven = c[i] == '/' && i >= 2 && text::among(U"VW", c[i - 1]) &&
                        (ascii_digit_at(c, i - 2) || (c[i - 2] == ' ' && ascii_digit_at(c, i - 3)));
    const size_t meter = c.compare(i + 1, 2, U"1 ") == 0 ? i + 3 : i + 2;
    if (driven && c.compare(i + 1, 1, U"1") == 0 && c.compare(meter, 1, U"m") == 0 && !word_at(c, meter + 1)) {
        out += " at ";
        return i + 1;
    }
    // "2/$5", "3/£6": a price for so many.
    if (end > i && end <= i + 2 && end + 2 < c.size() && c[end] == '/' && text::among(U"$\u00A3\u20AC", c[end + 1]) &&
        ascii_digit_at(c, end + 2)) {
        return with(end, " for ", end + 1);
    }
    // "20/20 vision": no fraction.
    if (end == i + 2 && c.compare(i, 5, U"20/20") == 0 && !ascii_digit_at(c, i + 5) && ends_free_number(c, i + 5) &&
        !(i + 5 < c.size() && c[i + 5] == '/')) {
        return with(end, " 20", end + 3);
    }
    // "10x zoom", "3.5x EBITDA": a factor; "3x + 2" and "x³ − 2x" are terms of a sum.
    const size_t times_end = number_start ? number_end(c.data(), c.size(), i) : i;
    const size_t after_x = one_blank_past(c, times_end + 1);
    static constexpr std::u32string_view SIGN_WORDS[] = {U"minus", U"plus", U"equals"};
    const bool sign_before = i > 1 && c[i - 1] == ' ' &&
                             (text::among(U"+-=\u2212", c[i - 2]) || listed(SIGN_WORDS, word_ending_at(c, i - 1)));
    if (times_end > i && times_end < c.size() && c[times_end] == 'x' && !word_at(c, times_end + 1) && !sign_before &&
        !(after_x < c.size() && text::among(U"+-=\u2212", c[after_x]))) {
        return with(times_end, " times", times_end + 1);
    }
    // "a dividend of 12.5c per share", "99c each": cents.
    const bool cents = count_end > i && count_end - i <= 5 && c.compare(count_end, 1, U"c") == 0 &&
                       !word_at(c, count_end + 1) &&
                       (c.compare(count_end + 1, 5, U" per ") == 0 || c.compare(count_end + 1, 3, U" a ") == 0 ||
                        c.compare(count_end + 1, 5, U" each") == 0);
    if (cents) {
        return with(count_end, c.compare(i, count_end - i, U"1") == 0 ? " cent" : " cents", count_end + 1);
    }
    // "Bake at 180C (160C fan)", "highs of 25-30C", "at -5C": degrees Celsius ("Seat 12C" stays a seat).
    const bool decimal_degrees = count_end > end && count_end < c.size() && text::among(U"CF", c[count_end]);
    if (end > i && end - i <= 3 && ((end < c.size() && c[end] == 'C' && !word_at(c, end + 1)) || decimal_degrees)) {
        static constexpr std::u32string_view TEMPERATURE_WORDS[] = {
            U"at",    U"to",   U"of",    U"around", U"about", U"reach", U"reaches", U"reached", U"hit",   U"hits",
            U"highs", U"lows", U"below", U"above",  U"over",  U"under", U"near",    U"than",    U"minus", U"by"};
        const size_t lead = i > 0 && text::among(U"-\u2212", c[i - 1]) ? i - 1 : i;
        size_t first = lead;  // "25-30C": the range's first number
        while (lead < i && first > 0 && ascii_digit_at(c, first - 1)) {
            --first;
        }
        const bool range = lead < i && first < lead;
        const size_t from = range ? first : lead;
        const bool word_before =
            from > 1 && c[from - 1] == ' ' && listed(TEMPERATURE_WORDS, word_ending_at(c, from - 1));
        const bool below_zero = lead < i && !range && starts_word(c, lead);  // "It's -2C"
        // "reached 40.3C", "was 1.5F": a temperature with its decimals ("Figure 4.2C" is a panel).
        static constexpr std::u32string_view BEING[] = {U"is", U"was", U"were", U"be", U"rose", U"fell"};
        const bool being = from > 1 && c[from - 1] == ' ' && listed(BEING, word_ending_at(c, from - 1));
        if (decimal_degrees && (word_before || being) && count_end - i <= 5 && !word_at(c, count_end + 1)) {
            return with(count_end, c[count_end] == 'C' ? "\u00B0C" : "\u00B0F", count_end + 1);
        }
        // "180C/gas 4", "200C/180C fan": an oven's settings apart, as with the degree sign.
        const size_t next = end + 2;
        const size_t digits_end = short_run_end(c, next, 3);
        const bool slash = c.compare(end + 1, 1, U"/") == 0;
        const bool second = slash && digits_end > next && digits_end < c.size() && text::among(U"CF", c[digits_end]) &&
                            !word_at(c, digits_end + 1);
        const bool oven =
            second && (c.compare(digits_end + 1, 4, U" fan") == 0 || c.compare(digits_end + 1, 4, U"/gas") == 0);
        if (!decimal_degrees && (word_before || below_zero || oven || c.compare(end + 1, 4, U" fan") == 0)) {
            if (second) {
                with(end, "\u00B0C, ", next);
                out += text::encode_utf8(std::u32string_view(c.data() + next, digits_end - next)) + "\u00B0";
                text::append_utf8(out, c[digits_end]);
                return digits_end + 1;
            }
            return slash && c.compare(next, 4, U"gas ") == 0 ? with(end, "\u00B0C, ", next)
                                                             : with(end, "\u00B0C", end + 1);
        }
    }
    // "Q1-Q5", "A1–A4", "B2-C1": a range of labelled items.
    if (text::among(U"-\u2013", c[i]) && i > 1 && ascii_digit_at(c, i - 1)) {
        const std::u32string_view first = word_ending_at(c, i), last = word_starting_at(c, i + 1);
        const size_t letters = std::find_if(first.begin(), first.end(), is_ascii_digit) - first.begin();
        const bool labelled =
            letters >= 1 && letters <= 2 && first.size() - letters <= 3 &&
            std::all_of(first.begin(), first.begin() + letters, is_ascii_capital) &&
            std::all_of(first.begin() + letters, first.end(), is_ascii_digit) && last.size() > letters &&
            last.size() - letters <= 3 &&
            (last.substr(0, letters) == first.substr(0, letters) || (letters == 1 && is_ascii_capital(last[0]))) &&
            std::all_of(last.begin() + letters, last.end(), is_ascii_digit);
        if (labelled && starts_word(c, i - first.size())) {
            out += " to ";
            return i + 1;
        }
    }
    // "160C fan/gas 3", "160°C fan / gas mark 4": the fan oven's setting, then the gas mark.
    const size_t gas = c.compare(i, 4, U"fan/") == 0 ? i + 4 : c.compare(i, 6, U"fan / ") == 0 ? i + 6 : i;
    if (gas > i && c.compare(gas, 4, U"gas ") == 0 && i > 1 && c.compare(i - 2, 2, U"C ") == 0) {
        out += "fan, ";
        return gas;
    }
    // "Messi 23', 67'", "Kane (23')", "45+2'", "45+2′": the minutes of a match.
    const bool mark = end > i && end - i <= 3 && end < c.size() && text::among(U"'\u2019\u2032", c[end]);
    // ("Fernandes 89' pen", "Smith 12' og": a penalty or an own goal after the minute.)
    const bool goal_kind =
        end < c.size() && (c.compare(end + 1, 4, U" pen") == 0 || c.compare(end + 1, 3, U" og") == 0);
    const size_t kind_end = goal_kind ? end + (c[end + 2] == 'p' ? 5 : 4) : end;
    const bool mark_ends =
        end + 1 >= c.size() || text::among(U",;).", c[end + 1]) || (goal_kind && !word_at(c, kind_end));
    const size_t name_end = i > 2 && c[i - 1] == '(' && c[i - 2] == ' ' ? i - 2 : i > 1 && c[i - 1] == ' ' ? i - 1 : 0;
    const std::u32string_view named = name_end > 0 ? word_ending_at(c, name_end) : std::u32string_view();
    const bool listed_after = i > 3 && c[i - 1] == ' ' && c[i - 2] == ',' && text::among(U"'\u2019", c[i - 3]);
    // "(23', 67')": a bracket opens a list of minutes.
    const size_t next_end = mark && c.compare(end + 1, 2, U", ") == 0 ? short_run_end(c, end + 3, 3) : end + 3;
    const bool listed_before =
        i > 0 && c[i - 1] == '(' && next_end > end + 3 && next_end < c.size() && text::among(U"'\u2019", c[next_end]);
    const bool stoppage = i > 1 && c[i - 1] == '+' && ascii_digit_at(c, i - 2);
    const bool closes_quote = mark && !stoppage && single_quote_open(c, i);
    // ("scored in the 90'": the minute's ordinal; "two goals in 90'": so many minutes.)
    const std::u32string_view before_the =
        named == U"the" && name_end > 4 && c[name_end - 4] == ' ' ? word_ending_at(c, name_end - 4) : U"";
    const bool match_near =
        mark && lang::common::race_stem_near(c, i, end + 1, {U"goal", U"scor", U"match", U"penalt", U"half", U"kick"});
    // ("scored on 12' and 78'": so many minutes on, and after another minute.)
    const bool after_minute = named == U"and" && name_end >= 6 && text::among(U"'\u2019\u2032", c[name_end - 5]);
    if (mark && !closes_quote && (mark_ends || c.compare(end + 1, 5, U" and ") == 0) &&
        (named == U"in" || named == U"on" || after_minute || before_the == U"in") && c[i] != '0' &&
        std::stoi(text::encode_utf8(std::u32string_view(c.data() + i, end - i))) <= 130 && match_near) {
        const std::string digits = text::encode_utf8(std::u32string_view(c.data() + i, end - i));
        return with(end, named == U"the" ? std::string(ordinal_suffix(digits)) + " minute" : std::string(" minutes"),
                    end + 1);
    }
    // ("Ceiling height 8';", "Height 6'.": feet after a word for a length, before a mark.)
    static constexpr std::u32string_view LENGTHS[] = {U"height", U"Height", U"length", U"Length",
                                                      U"width",  U"Width",  U"depth",  U"Depth"};
    const bool length_before = i > 1 && c[i - 1] == ' ' && listed(LENGTHS, word_ending_at(c, i - 1));
    if (mark && !closes_quote && !length_before &&
        (stoppage ||
         (mark_ends && ((!named.empty() && is_ascii_capital(named[0])) || listed_after || listed_before)))) {
        // ("in the 90+3' minute": the word stands after the mark.)
        const bool minute_after = c.compare(end + 1, 7, U" minute") == 0 && !word_at(c, end + 8);
        const std::string_view minutes = minute_after ? "" : end == i + 1 && c[i] == '1' ? " minute" : " minutes";
        if (goal_kind && !word_at(c, kind_end)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + std::string(minutes) +
                   (c[end + 2] == 'p' ? " penalty" : " own goal");
            return kind_end;
        }
        return with(end, minutes, end + 1);
    }
    // "6' tall": feet; "5′ 11″", "5'11\"": feet and inches.
    const bool feet = end > i && end - i <= 2 && end < c.size() && (c[end] == '\'' || c[end] == U'\u2032') &&
                      (i == 0 || c[i - 1] != '\'') && !closes_quote;
    const size_t inches = feet && end + 2 < c.size() && c[end + 1] == ' ' ? end + 2 : end + 1;
    const size_t inches_end = feet ? short_run_end(c, inches, 2) : inches;
    if (inches_end > inches && inches_end < c.size() && text::among(U"\"\u2033", c[inches_end]) &&
        !word_at(c, inches_end + 1)) {
        const std::string inch = text::encode_utf8(std::u32string_view(c.data() + inches, inches_end - inches));
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + " ft " + inch +
               (inch == "1" ? " inch" : " inches");
        return inches_end + 1;
    }
    if (feet && ((end + 1 < c.size() && c[end + 1] == ' ' && !ascii_digit_at(c, end + 2)) ||
                 (length_before && (end + 1 == c.size() || text::among(U".,;)", c[end + 1]))))) {
        return with(end, " ft", end + 1);
    }
    // "1.2k units", "10k followers", "5K likes", "1.2M views": thousands and millions; a race's
    // "5k run" and a screen's "4K" keep their K.
    const bool decimal = count_end > end;
    const char32_t scale = count_end > i && count_end < c.size() ? c[count_end] : 0;
    // "3.5m people", "2bn users": millions and billions of people ("5m cables" are five meters long).
    const bool billions = count_end > i && c.compare(count_end, 2, U"bn") == 0;
    const bool trillions = count_end > i && c.compare(count_end, 3, U"trn") == 0;
    const size_t scale_end = billions ? count_end + 2 : trillions ? count_end + 3 : count_end + 1;
    const std::string_view scale_word = scale == 'k' || scale == 'K'   ? " thousand"
                                        : scale == 'M' || scale == 'm' ? " million"
                                        : scale == 'B' || billions     ? " billion"
                                        : trillions                    ? " trillion"
                                                                       : "";
    const bool screen = scale == 'K' && count_end == i + 1 && (c[i] == '4' || c[i] == '8');
    // "10k+ followers", "1M+": at least so many.
    const size_t plus = scale_end < c.size() && c[scale_end] == '+' ? scale_end + 1 : scale_end;
    const std::u32string_view counted_word =
        plus < c.size() && c[plus] == ' ' ? word_starting_at(c, plus + 1) : std::u32string_view();
    static constexpr std::u32string_view COUNTED_BY_SCALE[] = {
        U"people",      U"children",  U"men",        U"women",     U"adults",      U"users",    U"customers",
        U"viewers",     U"visitors",  U"residents",  U"voters",    U"jobs",        U"homes",    U"households",
        U"subscribers", U"followers", U"passengers", U"downloads", U"views",       U"patients", U"workers",
        U"refugees",    U"tourists",  U"copies",     U"members",   U"fans",        U"students", U"readers",
        U"votes",       U"cases",     U"births",     U"deaths",    U"inhabitants", U"migrants", U"immigrants",
        U"pupils",      U"employees", U"vehicles",   U"cars",      U"barrels",     U"shares",   U"tickets",
        U"ballots",     U"doses",     U"streams",    U"listeners", U"signatures",  U"devices",  U"accounts",
        U"tonnes"};
    // "Class 3B students", "Room 3B patients": a class or a room with its letter.
    static constexpr std::u32string_view LABELS[] = {U"class", U"grade", U"year", U"form",  U"room",
                                                     U"flat",  U"apt",   U"unit", U"suite", U"gate"};
    const bool label = scale == 'B' && !decimal && i > 1 && c[i - 1] == ' ' &&
                       listed_in_either_case(LABELS, std::u32string(word_ending_at(c, i - 1)));
    // "a population of 8.9m" or "of 3m.": millions, where "lives 5m away" is meters.
    const bool population = (decimal || counted_word.empty()) && (population_before(c, i) || millions_compared(c, i));
    // "earns 45k a year", "paid 10K per month": thousands of a pay ("runs 10k a week" keeps its K).
    static constexpr std::u32string_view PERIODS[] = {U"year", U"month", U"week", U"annum"};
    static constexpr std::u32string_view PAY[] = {U"earn", U"earns",  U"earned", U"earning", U"make", U"makes",
                                                  U"made", U"making", U"paid",   U"pays",    U"on"};
    const bool paid = (scale == 'k' || scale == 'K') && (counted_word == U"a" || counted_word == U"per") &&
                      listed(PERIODS, word_starting_at(c, plus + 2 + counted_word.size())) && i > 1 &&
                      c[i - 1] == ' ' && listed(PAY, word_ending_at(c, i - 1));
    // ("2 GE90-115B engines": a model code's part.)
    const bool code_part = i > 1 && c[i - 1] == '-' && word_at(c, i - 2);
    const bool counted = scale == 'm' ? listed(COUNTED_BY_SCALE, counted_word) || population
                                      : (counted_plural(counted_word) && !label && !code_part) || paid;
    // "1.2bn", "3bn": "bn" names no unit.
    const bool scaled =
        !scale_word.empty() && !word_at(c, scale_end) && !screen &&
        (i == 0 || !text::among(U"$\u00A3\u20AC", c[i - 1])) &&
        ((decimal && scale != 'm') || billions || trillions || counted || (plus > scale_end && scale != 'm'));
    if (scaled) {
        return with(count_end, scale_word, scale_end);
    }
    // "x86", "x86-64", "x86_64": the processors, x eighty six sixty four.
    if (c.compare(i, 3, U"x86") == 0 && starts_word(c, i) && !ascii_digit_at(c, i + 3)) {
        const bool wide = i + 6 <= c.size() && text::among(U"-_", c[i + 3]) && c.compare(i + 4, 2, U"64") == 0 &&
                          !word_at(c, i + 6) && !ascii_digit_at(c, i + 6);
        if (wide || !word_at(c, i + 3)) {
            out += wide ? "x 86 64" : "x 86";
            return wide ? i + 6 : i + 3;
        }
    }
    // "x2", "x10", "×10": a multiplier; after a telephone number, "555-123-4567 x12", its extension.
    const size_t factor_end = (c[i] == 'x' || c[i] == U'\u00D7') && starts_word(c, i) ? short_run_end(c, i + 1, 4) : i;
    if (factor_end > i + 1 && ends_free_number(c, factor_end)) {
        out += c[i] == 'x' && telephone_number_before(c, i) ? "extension " : "times ";
        return i + 1;
    }
    // "7h20m", "2h15min": hours and minutes glued, as "7h 20min".
    const size_t glued_minutes =
        end > i && end <= i + 2 && c.compare(end, 1, U"h") == 0 && sixty_part(c, end + 1) ? end + 3 : 0;
    const size_t minutes_mark = glued_minutes == 0                         ? 0
                                : c.compare(glued_minutes, 3, U"min") == 0 ? glued_minutes + 3
                                : c.compare(glued_minutes, 1, U"m") == 0   ? glued_minutes + 1
                                                                           : 0;
    if (minutes_mark > 0 && !word_at(c, minutes_mark)) {
        with(end + 1, " ", end + 1);
        append_count(out, c, end + 1, end + 3);
        out += "min";
        return minutes_mark;
    }
    // "14h30", "at 9h30": a clock time; "took 2h30": two hours thirty.
    const bool clock = (end == i + 2 && two_digit_value(c, i) <= 23) ||
                       (end == i + 1 && i > 1 && c[i - 1] == ' ' && word_before_is(c, i - 1, U"at"));
    if ((clock || end == i + 1) && end < c.size() && c[end] == 'h' && sixty_part(c, end + 1) &&
        ends_free_number(c, end + 3)) {
        if (clock) {
            return with(end, ":", end + 1);
        }
        out.push_back(static_cast<char>(c[i]));
        out += c[i] == '1' ? " hour " : " hours ";
        append_count(out, c, end + 1, end + 3);
        return end + 3;
    }
    // "2h 30m", "2h 05m", "3h 15m 20s", a race's "4h 32' 15\"": minutes after hours, and seconds
    // after them.
    const size_t minutes = end > i && end < c.size() && c[end] == 'h' && end + 1 < c.size() && c[end + 1] == ' '
                               ? short_run_end(c, end + 2, 2)
                               : 0;
    const bool primes = minutes < c.size() && text::among(U"'\u2032", c[minutes]);
    // ("RA 00h 42.7m": a sky's hours, their minutes with a tenth.)
    const size_t tenths =
        minutes > end + 2 && c.compare(minutes, 1, U".") == 0 && ascii_digit_at(c, minutes + 1) ? minutes + 2 : 0;
    if (tenths > 0 && c.compare(tenths, 1, U"m") == 0 && !word_at(c, tenths + 1)) {
        append_count(out, c, i, end);
        out += "h ";
        append_count(out, c, end + 2, minutes);
        out += text::encode_utf8(std::u32string_view(c.data() + minutes, 2)) + " min";
        return tenths + 1;
    }
    if (minutes > end + 2 && minutes < c.size() && (c[minutes] == 'm' || primes) && !word_at(c, minutes + 1)) {
        append_count(out, c, i, end);
        out += "h ";
        append_count(out, c, end + 2, minutes);
        out += "min";
        const size_t seconds = minutes + 1 < c.size() && c[minutes + 1] == ' ' ? short_run_end(c, minutes + 2, 2) : 0;
        const bool second_mark =
            seconds < c.size() && (primes ? text::among(U"\"\u2033", c[seconds]) : c[seconds] == 's');
        if (seconds > minutes + 2 && second_mark && !word_at(c, seconds + 1)) {
            out += " ";
            append_count(out, c, minutes + 2, seconds);
            out += "sec";
            return seconds + 1;
        }
        return minutes + 1;
    }
    // "7s and 8s", "6s or 7s": marks counted by their digit, sevens and eights, not seconds.
    const auto digit_plural_at = [&](size_t k) {
        return ascii_digit_at(c, k) && c[k] != '0' && c.compare(k + 1, 1, U"s") == 0 && !word_at(c, k + 2) &&
               !ascii_digit_at(c, k + 2);
    };
    const size_t joint = end == i + 1 && digit_plural_at(i) ? i + 2 : 0;
    const size_t other = joint == 0                           ? 0
                         : c.compare(joint, 5, U" and ") == 0 ? joint + 5
                         : c.compare(joint, 4, U" or ") == 0  ? joint + 4
                                                              : 0;
    if (other != 0 && digit_plural_at(other) && starts_free_number(c, i)) {
        out += std::string(NUMBER_PLURALS[c[i] - '0']) + text::encode_utf8(c.substr(joint, other - joint)) +
               std::string(NUMBER_PLURALS[c[other] - '0']);
        return other + 2;
    }
    // "3m 12s": minutes before seconds, not metres.
    const size_t seconds_end =
        end > i && end - i <= 2 && c.compare(end, 2, U"m ") == 0 ? short_run_end(c, end + 2, 2) : 0;
    if (seconds_end > end + 2 && c.compare(seconds_end, 1, U"s") == 0 && !word_at(c, seconds_end + 1)) {
        with(end, " min ", end + 2);
        append_count(out, c, end + 2, seconds_end);
        out += " sec";
        return seconds_end + 1;
    }
    // "11y 6m": an age in years and months.
    const size_t months = end > i && end - i <= 3 && c.compare(end, 2, U"y ") == 0 ? short_run_end(c, end + 2, 2) : 0;
    if (months > end + 2 && c.compare(months, 1, U"m") == 0 && !word_at(c, months + 1)) {
        with(end, " yr ", end + 2);
        append_count(out, c, end + 2, months);
        out += " mo";
        return months + 1;
    }
    // "2-3pm": two hours of a range before the half of the day.
    const size_t second_end =
        end > i && end - i <= 2 && end < c.size() && c[end] == '-' ? short_run_end(c, end + 1, 2) : 0;
    const size_t half = one_blank_past(c, second_end);
    if (second_end > end + 1 && day_half_at(c, half)) {
        return with(end, " to ", end + 1);
    }
    // "a B- grade", "an A+", "an A*": a letter grade with its sign.
    const bool grade = text::among(U"ABCDF", c[i]) && starts_word(c, i) && i + 1 < c.size() &&
                       (c[i + 1] == '+' || c[i + 1] == '-' || (c[i] == 'A' && c[i + 1] == '*')) &&
                       (i + 2 == c.size() || text::is_py_space(c[i + 2]) || text::among(U".,;:!?)", c[i + 2]));
    if (grade) {
        return with(i + 1, c[i + 1] == '+' ? " plus" : c[i + 1] == '*' ? " star" : " minus", i + 2);
    }
    return i;
}

// The squared, cubed or power words and the exponent [from, to), written with ASCII digits
// and "-" (superscripts are read as such).
void append_power(std::string & out, const std::u32string & c, size_t from, size_t to, const PowerWords & words) {
    const auto digit = [&](size_t k) {
        return superscript_digit(c[k]) >= 0 ? superscript_digit(c[k]) : int(c[k] - '0');
    };
    if (to == from + 1 && (digit(from) == 2 || digit(from) == 3)) {
        out += digit(from) == 2 ? words.squared : words.cubed;
        return;
    }
    out += words.power;
    for (size_t k = from; k < to; ++k) {
        out.push_back(c[k] == '-' || c[k] == U'\u207B' ? '-' : static_cast<char>('0' + digit(k)));
    }
}

// Whether a clock time with its half of the day ends at k: "9am", "5 pm".
bool half_of_day_ends(const std::u32string & c, size_t k) {
    const std::u32string_view half = k >= 3 ? std::u32string_view(c.data() + k - 2, 2) : std::u32string_view();
    const bool written = half == U"am" || half == U"pm" || half == U"AM" || half == U"PM";
    const size_t number = written && c[k - 3] == ' ' ? k - 3 : k - 2;
    return written && number > 0 && ascii_digit_at(c, number - 1);
}

// Whether an amount starts at k: a currency's sign and a digit.
bool amount_at(const std::u32string & c, size_t k) {
    return k + 1 < c.size() && text::among(U"$\u20AC\u00A3\u00A5", c[k]) && ascii_digit_at(c, k + 1);
}

// Where the amount that ends at k starts ("$35", "£1,000", "£50k" where `scaled`), at its
// currency's sign, or k where none ends there.
size_t amount_start_before(const std::u32string & c, size_t k, bool scaled) {
    size_t start = k;
    start -= scaled && start > 1 && text::among(U"kKmM", c[start - 1]) && ascii_digit_at(c, start - 2) ? 1 : 0;
    while (start > 0 && (ascii_digit_at(c, start - 1) || text::among(U".,", c[start - 1]))) {
        --start;
    }
    return start > 0 && start < k && amount_at(c, start - 1) && starts_word(c, start - 1) ? start - 1 : k;
}

// Whether a fraction ends at k, "1/2", "½", "1 1/2", "1½"; `whole` tells whether a whole number
// leads it.
bool fraction_ends_at(const std::u32string & c, size_t k, bool & whole) {
    const auto vulgar = lang::common::is_vulgar_fraction;
    size_t start = k;
    if (k > 0 && vulgar(c[k - 1])) {
        start = k - 1;
    } else {
        size_t slash = k;
        while (slash > 0 && ascii_digit_at(c, slash - 1) && k - slash < 2) {
            --slash;
        }
        if (slash == k || slash < 2 || c[slash - 1] != '/' || !ascii_digit_at(c, slash - 2)) {
            return false;
        }
        start = slash - 2;
        start -= start > 0 && ascii_digit_at(c, start - 1) ? 1 : 0;
    }
    const size_t whole_end = start > 0 && c[start - 1] == ' ' && !vulgar(c[start]) ? start - 1 : start;
    whole = whole_end > 0 && ascii_digit_at(c, whole_end - 1);
    size_t lead = whole ? whole_end - 1 : start;
    while (lead > 0 && ascii_digit_at(c, lead - 1)) {
        --lead;
    }
    return starts_word(c, lead) || (lead > 0 && c[lead - 1] == '(');
}

// The end of a show's central hour and its "c" after the slash at i ("8/7c", "11:35/10:35c"):
// the eastern hour before the slash less one, the minutes the same ("1/2c" is half a cup); or 0.
size_t central_hour_end(const std::u32string & c, size_t i) {
    const auto hour_end = [&c](size_t k) {
        const size_t hours = short_run_end(c, k, 2);
        return hours > k && c.compare(hours, 1, U":") == 0 && sixty_part(c, hours + 1) ? hours + 3 : hours;
    };
    const auto hours = [&c](size_t from, size_t to) {
        unsigned value = 0;
        for (size_t d = from; d < to && c[d] != ':'; ++d) {
            value = value * 10 + digit_value(c[d]);
        }
        return value;
    };
    size_t east = i;
    while (east > 0 && (ascii_digit_at(c, east - 1) || c[east - 1] == ':')) {
        --east;
    }
    const size_t end = east < i && starts_word(c, east) && hour_end(east) == i ? hour_end(i + 1) : i + 1;
    if (end == i + 1 || c.compare(end, 1, U"c") != 0 || word_at(c, end + 1)) {
        return 0;
    }
    const bool east_minutes = i - east > 3 && c[i - 3] == ':', central_minutes = c[end - 3] == ':';
    const unsigned east_hours = hours(east, i), central_hours = hours(i + 1, end);
    const bool hour_before = central_hours + 1 == east_hours || (east_hours == 1 && central_hours == 12);
    const bool same_minutes = east_minutes ? central_minutes && c.compare(i - 2, 2, c, end - 2, 2) == 0 : !central_minutes;
    return hour_before && same_minutes ? end : 0;
}

// Whether a fraction written with a slash, "1/4", or its sign, "½", ends at k.
bool fraction_term_before(const std::u32string & c, size_t k) {
    // ("½ × b × h": a fraction's sign.)
    if (k > 0 && (text::among(U"\u00BC\u00BD\u00BE", c[k - 1]) || (c[k - 1] >= U'\u2150' && c[k - 1] <= U'\u215E'))) {
        return true;
    }
    size_t p = k;
    while (p > 0 && is_ascii_digit(c[p - 1])) {
        --p;
    }
    return p < k && p > 1 && c[p - 1] == '/' && is_ascii_digit(c[p - 2]);
}

// Whether the colon at i between blanks parts a ratio or a score ("the ratio 3 : 4 : 5", "3 : 2"):
// numbers of up to three digits on each side and no word after; an hour up to 24 before two
// digits from 00 to 59 may be a time ("at 10 : 30").
bool ratio_colon_at(const std::u32string & c, size_t i) {
    if (c[i] != ':' || i < 2 || c[i - 1] != ' ' || !ascii_digit_at(c, i - 2) || c.compare(i + 1, 1, U" ") != 0) {
        return false;
    }
    const size_t end = short_run_end(c, i + 2, 3);
    if (end == i + 2 || word_at(c, end)) {
        return false;
    }
    size_t start = i - 1;
    while (start > 0 && i - start < 5 && ascii_digit_at(c, start - 1)) {
        --start;
    }
    unsigned before = 0;
    for (size_t d = start; d + 1 < i; ++d) {
        before = before * 10 + static_cast<unsigned>(c[d] - '0');
    }
    const bool time = end == i + 4 && c[i + 2] <= '5' && i - 1 - start <= 2 && before <= 24;
    return !time;
}

// What en_signs writes for the sign at i (the position after it), or i.
size_t sign_word_at(const std::u32string & c, size_t i, std::string & out) {
    const char32_t x = c[i];
    const bool free_before = i == 0 || text::is_py_space(c[i - 1]) || c[i - 1] == '(';
    const size_t operand = one_blank_past(c, i + 1);
    // "10÷2": a quotient written without blanks ("10÷2=5" is an equation's).
    const size_t divisor_end = x == U'\u00F7' ? plain_number_end(c, i + 1) : i;
    if (x == U'\u00F7' && i > 0 && ascii_digit_at(c, i - 1) && ascii_digit_at(c, i + 1) &&
        !(divisor_end < c.size() && text::among(U"=+-\u2212\u00D7\u00F7*/^", c[divisor_end]))) {
        out += " divided by ";
        return i + 1;
    }
    // "+850 m", "+5 s": a plus before a whole number and a unit of one letter, which the number
    // reader would otherwise take with the sign and leave the letter.
    size_t signed_end = i;
    if (x == '+' && free_before) {
        signed_end = i + 1;
        while (ascii_digit_at(c, signed_end) ||
               (signed_end > i + 1 && c[signed_end] == ',' && ascii_digit_at(c, signed_end + 1))) {
            ++signed_end;
        }
    }
    if (signed_end > i + 1 && c.compare(signed_end, 1, U" ") == 0 && signed_end + 1 < c.size() &&
        text::among(U"mgshlLVAW", c[signed_end + 1]) && !word_at(c, signed_end + 2)) {
        out += "plus ";
        return i + 1;
    }
    // "the 45+2nd minute": a minute of time added on, an ordinal after the plus.
    const size_t added_end = x == '+' && i > 0 && ascii_digit_at(c, i - 1) ? short_run_end(c, i + 1, 2) : i;
    static constexpr std::u32string_view ORDINAL_ENDS[] = {U"st", U"nd", U"rd", U"th"};
    if (added_end > i + 1 &&
        listed(ORDINAL_ENDS, std::u32string_view(c.data() + added_end, std::min<size_t>(2, c.size() - added_end))) &&
        !word_at(c, added_end + 2)) {
        out += " plus ";
        return i + 1;
    }
    // "≈ 3.14", "±0.5 mm", "< 10", "≥ 18", "≠ 0": a comparison before a number.
    static constexpr std::pair<char32_t, std::string_view> WORDS[] = {{U'\u2248', "approximately"},
                                                                      {U'\u00B1', "plus or minus"},
                                                                      {U'\u2264', "less than or equal to"},
                                                                      {U'\u2265', "greater than or equal to"},
                                                                      {U'\u2260', "not equal to"},
                                                                      {U'\u221D', "is proportional to"},
                                                                      {'<', "less than"},
                                                                      {'>', "greater than"}};
    // "in km/h", "density in kg/m³": a rate's unit with no number before it.
    static constexpr std::pair<std::u32string_view, std::string_view> RATES[] = {
        {U"km/h", "kilometers per hour"},
        {U"m/s", "meters per second"},
        {U"m/s\u00B2", "meters per second squared"},
        {U"kg/m\u00B3", "kilograms per cubic meter"},
        {U"g/cm\u00B3", "grams per cubic centimeter"},
        {U"km/hr", "kilometers per hour"},
        {U"mi/hr", "miles per hour"},
        {U"ft/s", "feet per second"},
        {U"L/min", "liters per minute"},
        {U"kWh/m\u00B2", "kilowatt hours per square meter"},
        {U"mg/dL", "milligrams per deciliter"}};
    const bool rate_start = i == 0 || c[i - 1] == ' ' || c[i - 1] == '(';
    const bool counted_before = i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2);
    for (const auto & [unit, words] : RATES) {
        if (c[i] == unit[0] && rate_start && !counted_before && c.compare(i, unit.size(), unit) == 0 &&
            !word_at(c, i + unit.size()) &&
            !(i + unit.size() < c.size() && text::among(U"/\u00B2\u00B3", c[i + unit.size()]))) {
            out += words;
            return i + unit.size();
        }
    }
    // "people per km²", "in mi²": an area's unit with no number before it, singular after per.
    static constexpr std::pair<std::u32string_view, std::string_view> AREAS[] = {{U"km\u00B2", "square kilometer"},
                                                                                 {U"mi\u00B2", "square mile"}};
    for (const auto & [unit, words] : AREAS) {
        if (c[i] == unit[0] && rate_start && !counted_before && c.compare(i, unit.size(), unit) == 0 &&
            !word_at(c, i + unit.size()) && !(i + unit.size() < c.size() && c[i + unit.size()] == '/')) {
            out += words;
            out += i > 1 && word_before_is(c, i - 1, U"per") ? "" : "s";
            return i + unit.size();
        }
    }
    // "EUR/USD", "GBP/JPY": a pair of currencies as traders say it, euro dollar, sterling yen.
    static constexpr std::pair<std::u32string_view, std::string_view> PAIRED[] = {
        {U"USD", "dollar"}, {U"EUR", "euro"},   {U"GBP", "sterling"}, {U"JPY", "yen"},
        {U"CHF", "Swiss"},  {U"CAD", "Canada"}, {U"AUD", "Aussie"},   {U"NZD", "kiwi"}};
    const bool pair = is_ascii_capital(x) && starts_word(c, i) && i + 7 <= c.size() && c[i + 3] == '/';
    const std::string_view base = pair ? words_for(PAIRED, std::u32string_view(c.data() + i, 3)) : "";
    const std::string_view quote =
        pair && !word_at(c, i + 7) ? words_for(PAIRED, std::u32string_view(c.data() + i + 4, 3)) : "";
    if (!base.empty() && !quote.empty() && base != quote) {
        out += std::string(base) + " " + std::string(quote);
        return i + 7;
    }
    // "Ctrl+Alt+Del", "⌘+Shift+P", "Alt+F4": the keys of a shortcut, control alt delete.
    static constexpr std::pair<std::u32string_view, std::string_view> MODIFIERS[] = {
        {U"Ctrl", "control"}, {U"Cmd", "command"},   {U"\u2318", "command"}, {U"Alt", "alt"},
        {U"Shift", "shift"},  {U"Option", "option"}, {U"Fn", "function"},    {U"Win", "windows"}};
    static constexpr std::pair<std::u32string_view, std::string_view> KEYS[] = {
        {U"Del", "delete"},   {U"Delete", "delete"},  {U"Esc", "escape"},         {U"Tab", "tab"},
        {U"Enter", "enter"},  {U"Space", "space"},    {U"Home", "home"},          {U"End", "end"},
        {U"PgUp", "page up"}, {U"PgDn", "page down"}, {U"Backspace", "backspace"}};
    const auto key_at = [&](size_t k, const auto & keys) {
        const std::u32string_view word = word_starting_at(c, k);
        const std::u32string_view key = k < c.size() && c[k] == U'\u2318' ? U"\u2318" : word;
        return std::make_pair(words_for(keys, key), k + key.size());
    };
    if (text::among(U"CASOFW\u2318", x) && starts_word(c, i) && !key_at(i, MODIFIERS).first.empty()) {
        std::string keys;
        // Five keys at most, so that each start in a long run of modifiers looks no further.
        for (size_t k = i, held = 0; held < 5 && k < c.size(); ++held) {
            const auto [modifier, modifier_end] = key_at(k, MODIFIERS);
            if (modifier.empty() || modifier_end + 1 >= c.size() || c[modifier_end] != '+') {
                break;
            }
            keys += std::string(modifier) + " ";
            k = modifier_end + 1;
            const std::string_view key = key_at(k, KEYS).first;
            const std::u32string_view last = word_starting_at(c, k);
            const bool function_key = last.size() > 1 && last.size() <= 3 && last[0] == 'F' &&
                                      std::all_of(last.begin() + 1, last.end(), is_ascii_digit);
            const bool letter = last.size() == 1 && (is_ascii_letter(last[0]) || is_ascii_digit(last[0]));
            if (!key.empty() || letter || function_key) {
                out += keys;
                if (!key.empty()) {
                    out += key;
                } else {
                    // "Ctrl+c" is the C key.
                    out.push_back(static_cast<char>(text::is_lowercase(last[0]) ? last[0] - 'a' + 'A' : last[0]));
                    out += text::encode_utf8(last.substr(1));
                }
                return k + last.size();
            }
        }
    }
    // "Paris → London", "2019 → 2024", "x → ∞", "p ⇒ q": an arrow between two terms.
    static constexpr std::pair<char32_t, std::string_view> ARROWS[] = {{U'\u2192', "to"},
                                                                       {U'\u2190', "from"},
                                                                       {U'\u21D2', "implies"},
                                                                       {U'\u21D4', "if and only if"},
                                                                       {U'\u2194', "and"}};
    const std::string_view arrow = words_for(ARROWS, x);
    const size_t before_term = i > 1 && c[i - 1] == ' ' ? i - 2 : i - 1;
    const auto term_at = [&](size_t k) { return k < c.size() && (word_at(c, k) || text::among(U"()\u221E", c[k])); };
    if (!arrow.empty() && i > 0 && term_at(before_term) && term_at(operand)) {
        // "p ↔ q": two letters of logic are equivalent.
        const bool letters = is_ascii_letter(c[before_term]) && (before_term == 0 || !word_at(c, before_term - 1)) &&
                             is_ascii_letter(c[operand]) && !word_at(c, operand + 1);
        out += c[i - 1] == ' ' ? "" : " ";
        out += x == U'\u2194' && letters ? "if and only if" : arrow;
        out += operand == i + 1 ? " " : "";
        return i + 1;
    }
    // "I <3 NY": a heart ("x <3" compares a variable).
    if (c.compare(i, 2, U"<3") == 0 && i > 1 && c[i - 1] == ' ' && !word_at(c, i + 2) && !ascii_digit_at(c, i + 2) &&
        !ascii_digit_at(c, i + 3)) {
        const std::u32string_view before = word_ending_at(c, i - 1);
        if (!before.empty() && std::all_of(before.begin(), before.end(), is_ascii_letter) &&
            !(before.size() == 1 && text::is_lowercase(before[0]))) {
            out += "heart";
            return i + 2;
        }
    }
    // "x >= 5", "<= 10": the two-sign comparisons.
    const bool or_equal = (x == '<' || x == '>') && i + 1 < c.size() && c[i + 1] == '=';
    const size_t compared = or_equal && i + 2 < c.size() && c[i + 2] == ' ' ? i + 3 : i + 2;
    if (or_equal && free_before && ascii_digit_at(c, compared)) {
        out += x == '<' ? "less than or equal to " : "greater than or equal to ";
        return compared;
    }
    const auto word = std::find_if(std::begin(WORDS), std::end(WORDS), [&](const auto & w) { return w.first == x; });
    // "-b ± √(b² - 4ac)": plus or minus a term.
    const bool term_after =
        x == U'\u00B1' && operand < c.size() && (word_at(c, operand) || text::among(U"(\u221A", c[operand]));
    // ("≈ £850/yr", "< $10": before a price.)
    const bool priced =
        operand + 1 < c.size() && text::among(U"\u00A3$\u20AC", c[operand]) && ascii_digit_at(c, operand + 1);
    // ("p < .01": a decimal with no zero.)
    const bool point_led = c.compare(operand, 1, U".") == 0 && ascii_digit_at(c, operand + 1);
    if (word != std::end(WORDS) && free_before && (ascii_digit_at(c, operand) || point_led || term_after || priced)) {
        out += word->second;
        out.push_back(' ');
        return operand;
    }
    // "UTC−5", "GMT+1", "UTC+05:30", "UTC +5:30", "IST (+05:30)": a time zone's offset, also with
    // no zone's name where its hours have two digits led by 0 and its minutes follow.
    const std::u32string_view zone = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1)
                                     : i > 0                  ? word_ending_at(c, i)
                                                              : std::u32string_view();
    const bool signed_offset = x == '+' || x == '-' || x == U'\u2212';
    const bool padded = signed_offset && free_before && short_run_end(c, i + 1, 2) == i + 3 && c[i + 1] == '0' &&
                        c.compare(i + 3, 1, U":") == 0 && sixty_part(c, i + 4) && ends_free_number(c, i + 6);
    const size_t hours_end =
        signed_offset && (zone == U"UTC" || zone == U"GMT" || padded) ? short_run_end(c, i + 1, 2) : i;
    if (hours_end > i + 1) {
        out += free_before ? "" : " ";
        out += x == '+' ? "plus " : "minus ";
        append_count(out, c, i + 1, hours_end);
        const bool minutes = hours_end + 2 < c.size() && c[hours_end] == ':' && sixty_part(c, hours_end + 1);
        if (minutes && !(c[hours_end + 1] == '0' && c[hours_end + 2] == '0')) {
            out.push_back(' ');
            append_count(out, c, hours_end + 1, hours_end + 3);
        }
        return minutes ? hours_end + 3 : hours_end;
    }
    // "+0:42", "+1:05:12": a gap behind the leader, in minutes and seconds, hours first with three
    // parts; a launch's "T-10:00" and "T+2:41" likewise.
    // ("+1'14\"" with the marks of minutes and seconds.)
    const bool launch = (x == '+' || x == '-') && i > 0 && c[i - 1] == 'T' && starts_word(c, i - 1);
    const size_t lead_end = (x == '+' && free_before) || launch ? short_run_end(c, i + 1, 2) : i;
    const bool primes = lead_end > i + 1 && lead_end < c.size() && text::among(U"'\u2032", c[lead_end]) &&
                        sixty_part(c, lead_end + 1) && lead_end + 3 < c.size() &&
                        text::among(U"\"\u2033", c[lead_end + 3]);
    if (lead_end > i + 1 && lead_end < c.size() && (c[lead_end] == ':' || primes) && sixty_part(c, lead_end + 1)) {
        const bool hours = !primes && lead_end + 3 < c.size() && c[lead_end + 3] == ':' && sixty_part(c, lead_end + 4);
        const size_t end = hours ? lead_end + 6 : lead_end + 3;
        const bool nonzero =
            std::any_of(c.begin() + i + 1, c.begin() + end, [](char32_t d) { return d > '0' && d <= '9'; });
        // (A gap with a colon as the shared finder takes it: "(+05:30)" is a zone's offset.)
        const bool gap = launch || primes || lang::common::plus_race_gap(c, i).has_value();
        if (nonzero && gap && ends_free_number(c, end)) {
            out += launch ? (x == '+' ? " plus" : " minus") : "plus";
            const auto part = [&](size_t from, size_t to, std::string_view unit) {
                if (c[from] != '0' || (to > from + 1 && c[from + 1] != '0')) {
                    out.push_back(' ');
                    append_count(out, c, from, to);
                    out.append(" ").append(unit);
                }
            };
            part(i + 1, lead_end, hours ? "hr" : "min");
            if (hours) {
                part(lead_end + 1, lead_end + 3, "min");
            }
            part(end - 2, end, "sec");
            return primes ? end + 1 : end;
        }
    }
    // "02:15hrs", "09:00 hours": a clock time read as the forces read it, oh two fifteen hours,
    // oh nine hundred hours.
    const size_t time_end = i > 0 && c[i - 1] == ' ' ? i - 1 : i;
    const size_t hours_word = c.compare(i, 3, U"hrs") == 0 ? 3 : c.compare(i, 5, U"hours") == 0 ? 5 : 0;
    // "at 1600 hrs", "0745 hrs": the same without the colon, with a leading zero or after a word of time.
    static constexpr std::u32string_view AT_TIME[] = {U"at",      U"from",    U"until",  U"till", U"by",
                                                      U"before",  U"after",   U"to",     U"and",  U"Departure",
                                                      U"Arrival", U"departs", U"arrives"};
    // ("at 23.40hrs": the point of a police report's clock, glued to its word and after a word of time;
    // "after 12.50 hrs of searching" is a while.)
    const bool colon = time_end > 4 && (c[time_end - 3] == ':' ||
                                        (c[time_end - 3] == '.' && time_end == i && time_end > 7 &&
                                         c[time_end - 6] == ' ' && listed(AT_TIME, word_ending_at(c, time_end - 6)) &&
                                         c.compare(i + hours_word, 3, U" of") != 0));
    const size_t hour = time_end - (colon ? 5 : 4);
    // "0800-1730 hrs": a range of them.
    const size_t first = !colon && time_end >= 9 && text::among(U"-\u2013", c[hour - 1]) ? hour - 5 : hour;
    const bool range = first < hour && forces_time_at(c, first) && starts_free_number(c, first);
    const bool four_digits =
        !colon && time_end > 3 && ascii_digit_at(c, hour + 2) && ascii_digit_at(c, hour + 3) &&
        (c[hour] == '0' || range || (hour > 1 && c[hour - 1] == ' ' && listed(AT_TIME, word_ending_at(c, hour - 1))));
    if (x == 'h' && hours_word && !word_at(c, i + hours_word) && (colon || four_digits) &&
        sixty_part(c, time_end - 2) && ascii_digit_at(c, hour) && ascii_digit_at(c, hour + 1) &&
        (range || starts_free_number(c, hour)) && two_digit_value(c, hour) <= 23) {
        out.resize(out.size() - (i - (range ? first : hour)));
        if (range) {
            append_forces_time(out, c, first, first + 2);
            out += " to ";
        }
        append_forces_time(out, c, hour, time_end - 2);
        out += " hours";
        return i + hours_word;
    }
    // "34.5p/kWh", "53.35p": pence with a decimal, per a unit; "59p/lb", "5c/L": whole pence or
    // cents per a unit.
    const bool after_digit = (x == 'p' || x == 'c') && i > 0 && ascii_digit_at(c, i - 1);
    size_t pence = after_digit ? i - 1 : i;
    while (after_digit && pence > 0 && ascii_digit_at(c, pence - 1)) {
        --pence;
    }
    const bool point = after_digit && pence > 1 && c[pence - 1] == '.';
    size_t pounds = point ? pence - 1 : 0;
    while (pounds > 0 && ascii_digit_at(c, pounds - 1)) {
        --pounds;
    }
    const bool decimal_pence =
        x == 'p' && point && pounds + 1 < pence && starts_free_number(c, pounds) && !word_at(c, i + 1);
    const bool per = i + 2 < c.size() && c[i + 1] == '/' && is_ascii_letter(c[i + 2]);
    const bool whole_pence = after_digit && per && starts_free_number(c, pence);
    if (decimal_pence && !per && pounds > 0 && c[pounds - 1] == U'\u00A3') {
        return i + 1;  // "£3.50p": the pence said once
    }
    if (whole_pence && x == 'c') {
        out += i == pence + 1 && c[pence] == '1' ? " cent per " : " cents per ";
        return i + 2;
    }
    if (decimal_pence || whole_pence) {
        out += per ? " pence per " : " pence";
        return per ? i + 2 : i + 1;
    }
    // "2½–3 hours", "2-3½", "½–1": a range with a fraction at either end ("½–½", a drawn game's score,
    // stays).
    const bool fraction_before =
        i > 1 && lang::common::is_vulgar_fraction(c[i - 1]) && (ascii_digit_at(c, i - 2) || ascii_digit_at(c, i + 1));
    const size_t upper_end = i > 0 && ascii_digit_at(c, i - 1) ? plain_number_end(c, i + 1) : i;
    const bool fraction_after =
        upper_end > i + 1 && upper_end < c.size() && lang::common::is_vulgar_fraction(c[upper_end]);
    if (text::among(U"-\u2013", x) && (fraction_before || fraction_after) &&
        (ascii_digit_at(c, i + 1) || (i + 1 < c.size() && lang::common::is_vulgar_fraction(c[i + 1])))) {
        out += " to ";
        return i + 1;
    }
    // "setback −3 K", "ΔT 20 K": a difference of temperature in kelvins ("20 K" alone may be thousands).
    size_t kelvins = x == 'K' && i > 2 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) && !word_at(c, i + 1) ? i - 2 : 0;
    while (kelvins > 0 && (ascii_digit_at(c, kelvins - 1) || c[kelvins - 1] == '.')) {
        --kelvins;
    }
    // ("-5 K per year" is thousands.)
    static constexpr std::u32string_view COUNTED_BY[] = {U"per", U"a", U"an", U"each"};
    const bool counted = c.compare(i + 1, 1, U" ") == 0 && listed(COUNTED_BY, word_starting_at(c, i + 2));
    const bool signed_kelvins = kelvins > 0 && text::among(U"+-\u2212\u00B1", c[kelvins - 1]) &&
                                (kelvins == 1 || !word_at(c, kelvins - 2)) && !counted;
    const bool delta_kelvins = (kelvins >= 3 && c.compare(kelvins - 3, 3, U"\u0394T ") == 0) ||
                               (kelvins >= 5 && c.compare(kelvins - 5, 5, U"\u0394T = ") == 0);
    // "0 K", "cooled to 4 K", "a temperature of 300 K".
    static constexpr std::u32string_view WARMED[] = {U"cooled", U"heated", U"temperature", U"temperatures"};
    const std::u32string_view before = kelvins > 1 && c[kelvins - 1] == ' ' ? word_ending_at(c, kelvins - 1) : U"";
    const size_t before_start = kelvins - 1 - before.size();
    const bool linked =
        (before == U"to" || before == U"of" || before == U"is") && before_start > 1 && c[before_start - 1] == ' ';
    const bool warmed = kelvins > 0 && !counted &&
                        (listed(WARMED, before) || (linked && listed(WARMED, word_ending_at(c, before_start - 1))));
    const bool absolute_zero = kelvins > 0 && i == kelvins + 2 && c[kelvins] == '0' && c[kelvins - 1] == ' ';
    if (signed_kelvins || delta_kelvins || warmed || absolute_zero) {
        out += "kelvin";
        return i + 1;
    }
    // "230V~", "5V ⎓ 2A": alternating and direct current; "1.5A": amperes after a decimal
    // ("23A" stays a seat's or a flat's).
    const size_t volts = i > 0 && c[i - 1] == ' ' ? i - 1 : i;
    const bool after_volts =
        volts > 1 && c[volts - 1] == 'V' &&
        (ascii_digit_at(c, volts - 2) || (volts > 2 && c[volts - 2] == ' ' && ascii_digit_at(c, volts - 3)));
    if ((x == '~' || x == U'\u2393') && after_volts) {
        out += x == '~' ? " AC" : "DC";
        return i + 1;
    }
    // "5V/2A", "12V/1.5A": a charger's volts and amps.
    const size_t amps_end = x == '/' && i > 1 && c[i - 1] == 'V' && ascii_digit_at(c, i - 2) && ascii_digit_at(c, i + 1)
                                ? plain_number_end(c, i + 1)
                                : i;
    if (amps_end > i && c.compare(amps_end, 1, U"A") == 0 && !word_at(c, amps_end + 1)) {
        out += ", " + text::encode_utf8(std::u32string_view(c.data() + i + 1, amps_end - i - 1));
        out += amps_end == i + 2 && c[i + 1] == '1' ? " amp" : " amps";
        return amps_end + 1;
    }
    size_t amps = x == 'A' && !word_at(c, i + 1) ? i : 0;
    while (amps > 0 && ascii_digit_at(c, amps - 1)) {
        --amps;
    }
    size_t whole_amps = amps > 1 && amps < i && c[amps - 1] == '.' ? amps - 1 : amps;
    while (whole_amps > 0 && whole_amps < amps && ascii_digit_at(c, whole_amps - 1)) {
        --whole_amps;
    }
    if (whole_amps + 1 < amps && starts_free_number(c, whole_amps)) {
        out += " amperes";
        return i + 1;
    }
    // "Output: 5 V, 2.4 A", "12 V 2 A": a current after the volts of the same rating.
    // ("240V, 48A": glued to its number.)
    const bool glued_amps = x == 'A' && i > 3 && ascii_digit_at(c, i - 1) && !word_at(c, i + 1);
    size_t current = x == 'A' && i > 3 && c[i - 1] == ' ' && !word_at(c, i + 1) ? i - 1 : glued_amps ? i : 0;
    while (current > 0 && (ascii_digit_at(c, current - 1) || c[current - 1] == '.')) {
        --current;
    }
    // ("230 V / 32 A": the two apart by a slash.)
    const bool slash_before = current > 4 && c.compare(current - 3, 3, U" / ") == 0;
    size_t volt = slash_before                           ? current - 4
                  : current > 2 && c[current - 1] == ' ' ? (c[current - 2] == ',' ? current - 3 : current - 2)
                                                         : 0;
    // ("12 V DC, 2 A", "5 V ⎓ 2 A")
    volt = volt > 3 && c[volt] == 'C' && text::among(U"AD", c[volt - 1]) && c[volt - 2] == ' ' ? volt - 3 : volt;
    volt = volt > 2 && c[volt + 1] == ' ' && text::among(U"\u2393~", c[volt]) && c[volt - 1] == ' ' ? volt - 2 : volt;
    // ("it draws 2 A": after a verb of drawing or giving a current.)
    static constexpr std::u32string_view DRAWING[] = {U"draws",    U"draw",     U"drawing", U"drew",
                                                      U"supplies", U"delivers", U"outputs", U"provides"};
    static constexpr std::u32string_view LINKS[] = {U"at", U"from", U"in", U"for", U"when", U"with", U"and", U"or"};
    const bool noun_after = i + 2 < c.size() && c[i + 1] == ' ' && text::is_lowercase(c[i + 2]) &&
                            !listed(LINKS, word_starting_at(c, i + 2));
    const bool drawn =
        current > 1 && c[current - 1] == ' ' && listed(DRAWING, word_ending_at(c, current - 1)) && !noun_after;
    const size_t current_end = glued_amps ? i : i - 1;
    const bool rated_volts =
        volt > 1 && c[volt] == 'V' &&
        ((c[volt - 1] == ' ' && ascii_digit_at(c, volt - 2)) || (glued_amps && ascii_digit_at(c, volt - 1)));
    if (current > 0 && current < current_end && ascii_digit_at(c, current) && ascii_digit_at(c, current_end - 1) &&
        (drawn || rated_volts)) {
        // ("a 230 V / 32 A supply": before the noun it rates, in the singular.)
        const bool carrier_after =
            i + 2 < c.size() && c[i + 1] == ' ' && listed(CURRENT_CARRIERS, word_starting_at(c, i + 2));
        out += glued_amps ? " " : "";
        out += c.compare(current, current_end - current, U"1") == 0 || carrier_after ? "amp" : "amps";
        return i + 1;
    }
    // "a current of 0.5 A", "1.2 A at 5 V": amps after a decimal apart from them.
    size_t fraction =
        x == 'A' && i > 3 && c[i - 1] == ' ' && !word_at(c, i + 1) && c.compare(i + 1, 1, U"-") != 0 ? i - 1 : 0;
    while (fraction > 0 && ascii_digit_at(c, fraction - 1)) {
        --fraction;
    }
    const bool decimal = fraction > 1 && fraction < i - 1 && c[fraction - 1] == '.';
    size_t whole = decimal ? fraction - 1 : 0;
    while (whole > 0 && ascii_digit_at(c, whole - 1)) {
        --whole;
    }
    // ("version 2.4 A", "Table 3.2 A": a part's letter after its number.)
    static constexpr std::u32string_view NUMBERED[] = {U"version", U"Version", U"ver", U"v",   U"Table",   U"table",
                                                       U"Figure",  U"figure",  U"Fig", U"fig", U"Section", U"section",
                                                       U"chapter", U"Chapter", U"no",  U"No"};
    const size_t label_end = whole > 2 && c[whole - 1] == ' ' ? (c[whole - 2] == '.' ? whole - 2 : whole - 1) : 0;
    const bool numbered = label_end > 0 && listed(NUMBERED, word_ending_at(c, label_end));
    if (decimal && whole + 1 < fraction && ascii_digit_at(c, whole) && starts_free_number(c, whole) && !numbered) {
        out += "amps";
        return i + 1;
    }
    // "Ft. Worth": a fort's town before its name ("6 Ft. tall" is feet).
    if (x == 'F' && starts_word(c, i) && c.compare(i, 4, U"Ft. ") == 0 && i + 4 < c.size() &&
        is_ascii_capital(c[i + 4])) {
        out += "Fort";
        return i + 3;
    }
    // "Open M-F 9-5", "open 8:30–5:30 M–F": the weekdays, before or after their hours.
    if (x == 'M' && starts_word(c, i) && (c.compare(i, 3, U"M-F") == 0 || c.compare(i, 3, U"M–F") == 0) &&
        !word_at(c, i + 3)) {
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        // ("5pm M-F", "5 pm M-F")
        const std::u32string_view day_part = before.size() >= 2 ? before.substr(before.size() - 2) : U"";
        const size_t hour_end = i >= 4 ? i - 1 - day_part.size() - (before.size() == 2 ? 1 : 0) : 0;
        const bool after_hours = (i > 1 && ascii_digit_at(c, i - 2)) ||
                                 ((day_part == U"am" || day_part == U"pm" || day_part == U"AM" || day_part == U"PM") &&
                                  hour_end > 0 && ascii_digit_at(c, hour_end - 1));
        if ((c.compare(i + 3, 1, U" ") == 0 && ascii_digit_at(c, i + 4)) || (!before.empty() && after_hours)) {
            out += "Mon-Fri";
            return i + 3;
        }
    }
    // "airs at 8/7c", "11:35/10:35c": a show's hour in the east, then in the central zone.
    if (const size_t central_end = x == '/' ? central_hour_end(c, i) : 0; central_end != 0) {
        out += ", " + text::encode_utf8(std::u32string_view(c.data() + i + 1, central_end - i - 1)) + " central";
        return central_end + 1;
    }
    // "1/2c sugar", "1 1/2 c. flour", "¾cup": cups after a fraction; "1/2 t. salt", "1/2 T. oil": a
    // teaspoon or a tablespoon.
    const bool spoon = (x == 'T' || x == 't') && i > 0 && c[i - 1] == ' ' && c.compare(i + 1, 2, U". ") == 0 &&
                       i + 3 < c.size() && text::is_lowercase(c[i + 3]);
    if ((x == 'c' || spoon) && i > 0) {
        const size_t word_end = c.compare(i, 4, U"cups") == 0 ? i + 4 : c.compare(i, 3, U"cup") == 0 ? i + 3 : i + 1;
        const bool glued = c[i - 1] != ' ';
        bool whole = false;
        if (!word_at(c, word_end) && (glued || word_end == i + 1) && fraction_ends_at(c, glued ? i : i - 1, whole)) {
            // "c. flour": the point shortens the word, not the sentence.
            const bool point = word_end == i + 1 && c.compare(word_end, 2, U". ") == 0 && word_end + 2 < c.size() &&
                               text::is_lowercase(c[word_end + 2]);
            const std::string unit = spoon ? (x == 'T' ? "tablespoon" : "teaspoon") : "cup";
            out += glued ? " " : "";
            out += word_end > i + 1 ? text::encode_utf8(std::u32string_view(c.data() + i, word_end - i))
                   : whole          ? unit + "s"
                                    : unit;
            return point ? word_end + 1 : word_end;
        }
    }
    // "2 c. flour", "2 lg. eggs", "1 pkg. yeast": cups, a size or packages between a count and its noun.
    if (i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) && starts_word(c, i)) {
        static constexpr std::pair<std::u32string_view, std::string_view> SIZES[] = {
            {U"c", "cups"},       {U"lg", "large"},      {U"med", "medium"},    {U"sm", "small"},
            {U"pkg", "packages"}, {U"pkgs", "packages"}, {U"T", "tablespoons"}, {U"t", "teaspoons"}};
        const std::u32string_view word = word_starting_at(c, i);
        const std::string_view reading = words_for(SIZES, word);
        const size_t point = i + word.size();
        const bool noun_after =
            c.compare(point, 2, U". ") == 0 && point + 2 < c.size() && text::is_lowercase(c[point + 2]);
        size_t count = i - 1;
        while (count > 0 && ascii_digit_at(c, count - 1) && i - count < 3) {
            --count;
        }
        // ("5 c. per unit" may be cents.)
        static constexpr std::u32string_view LINKS[] = {U"per", U"each", U"a", U"an", U"the", U"or", U"and", U"to"};
        const bool linked = listed(LINKS, word_starting_at(c, point + 2));
        if (!reading.empty() && noun_after && !linked && starts_free_number(c, count)) {
            const bool one = reading.back() == 's' && i - count == 2 && c[count] == '1';
            out += !one ? std::string(reading) : std::string(reading.substr(0, reading.size() - 1));
            return point + 1;
        }
    }
    // "100s of people", "1,000s of fans", "10s of thousands": many of them.
    if (x == 's' && i > 1 && ascii_digit_at(c, i - 1) && c.compare(i + 1, 4, U" of ") == 0) {
        size_t number = i;
        while (number > 0 && (ascii_digit_at(c, number - 1) || c[number - 1] == ',') && i - number < 10) {
            --number;
        }
        std::u32string digits;
        std::copy_if(c.begin() + number, c.begin() + i, std::back_inserter(digits),
                     [](char32_t d) { return d != ','; });
        static constexpr std::pair<std::u32string_view, std::string_view> MANY[] = {
            {U"10", "tens"}, {U"100", "hundreds"}, {U"1000", "thousands"}, {U"1000000", "millions"}};
        const std::string_view many = words_for(MANY, std::u32string_view(digits));
        if (!many.empty() && starts_free_number(c, number) && !(number > 0 && amount_at(c, number - 1))) {
            out.resize(out.size() - (i - number));
            out += many;
            return i + 1;
        }
    }
    if (x == '*' && not_out_star(c, i)) {
        out += " not out";
        return i + 1;
    }
    // "card **** 1234", "•••• 1234", "****1234", "**** **** **** 1234": the last digits of a hidden
    // number, one by one.
    size_t stars = i;
    for (int groups = 0; text::among(U"*\u2022", x) && groups < 4; ++groups) {
        size_t group_end = stars;
        while (group_end < c.size() && group_end < stars + 8 && c[group_end] == x) {
            ++group_end;
        }
        if (group_end < stars + 3) {
            break;
        }
        stars = group_end;
        if (!(stars + 1 < c.size() && c[stars] == ' ' && c[stars + 1] == x)) {
            break;
        }
        ++stars;
    }
    const size_t digits = stars < c.size() && c[stars] == ' ' ? stars + 1 : stars;
    if (stars >= i + 3 && c[stars - 1] == x && (i == 0 || c[i - 1] == ' ') &&
        short_run_end(c, digits, 4) == digits + 4 && !word_at(c, digits + 4)) {
        for (size_t k = digits; k < digits + 4; ++k) {
            out += k > digits ? " " : "";
            out.push_back(static_cast<char>(c[k]));
        }
        return digits + 4;
    }
    if (ratio_colon_at(c, i)) {
        out.pop_back();  // the blank before the colon
        out += " to";
        return i + 1;
    }
    // "12² − 8²", "x² − y²": the minus sign between blanks subtracts.
    if (x == U'\u2212' && i > 0 && c[i - 1] == ' ' && c.compare(i + 1, 1, U" ") == 0) {
        out += "minus";
        return i + 1;
    }
    // "Area = 1/2 × b × h": a fraction times a term.
    if (x == U'\u00D7' && i > 1 && c[i - 1] == ' ' && fraction_term_before(c, i - 1) &&
        c.compare(i + 1, 1, U" ") == 0) {
        out += "times";
        return i + 1;
    }
    // "Milk 2 x £1.25": a count times a price.
    if ((x == 'x' || x == U'\u00D7') && i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) &&
        c.compare(i + 1, 1, U" ") == 0 && amount_at(c, i + 2)) {
        out += "times";
        return i + 1;
    }
    // "T+2:41", "T+90s": the time from a launch's liftoff.
    if (x == '+' && i > 0 && c[i - 1] == 'T' && starts_word(c, i - 1) && ascii_digit_at(c, i + 1)) {
        out += " plus ";
        return i + 1;
    }
    // "f/2.8", "f/16": a lens's aperture.
    if (x == '/' && i > 0 && lang::common::aperture(c, i - 1)) {
        out += " ";
        return i + 1;
    }
    // "£2.50/100g", "£6.50/175ml glass", "22p/100g": a price per an amount of a unit ("£80/100 per
    // night" are two prices).
    static constexpr std::u32string_view PRICED_UNITS[] = {U"g", U"kg", U"mg", U"ml", U"cl", U"l",
                                                           U"L", U"lb", U"oz", U"sq", U"m",  U"ft"};
    const bool pence_before = i > 1 && c[i - 1] == 'p' && ascii_digit_at(c, i - 2);
    if (x == '/' && ascii_digit_at(c, i + 1) && (pence_before || amount_start_before(c, i, false) < i) &&
        listed(PRICED_UNITS, word_starting_at(c, one_blank_past(c, plain_number_end(c, i + 1))))) {
        out += " per ";
        return i + 1;
    }
    // "Rooms £80/100 per night": two prices at a slash, the second with the first's sign and no
    // smaller ("$24/7" is round the clock), then per, each, a mark or the end ("€8/100 km" is a rate).
    static constexpr std::u32string_view PRICED_BY[] = {U"per", U"each", U"a", U"an", U"for", U"or", U"and"};
    const size_t sign_at = x == '/' && ascii_digit_at(c, i + 1) ? amount_start_before(c, i, false) : i;
    const size_t second_end = sign_at < i ? plain_number_end(c, i + 1) : i;
    const bool priced_after = second_end >= c.size() || text::among(U".,;:)!?", c[second_end]) ||
                              (c[second_end] == ' ' && listed(PRICED_BY, word_starting_at(c, second_end + 1)));
    const auto value = [&](size_t from, size_t to) {
        return std::strtod(text::encode_utf8(std::u32string_view(c.data() + from, to - from)).c_str(), nullptr);
    };
    if (sign_at < i && text::among(U"\u00A3$\u20AC", c[sign_at]) && ends_free_number(c, second_end) && priced_after &&
        value(i + 1, second_end) >= value(sign_at + 1, i)) {
        out += "/";
        text::append_utf8(out, c[sign_at]);
        return i + 1;
    }
    // "$5+$3": two amounts added.
    if (x == '+' && amount_at(c, i + 1) && amount_start_before(c, i, false) < i) {
        out += " plus ";
        return i + 1;
    }
    // "5+ yrs", "2,000+ sq ft", "10+ km": a count or more of a unit cut short, which is then written out.
    static constexpr std::pair<std::u32string_view, std::string_view> MORE_UNITS[] = {
        {U"yrs", "years"},        {U"hrs", "hours"},      {U"mins", "minutes"},       {U"mos", "months"},
        {U"wks", "weeks"},        {U"lbs", "pounds"},     {U"sq ft", "square feet"},  {U"sq. ft.", "square feet"},
        {U"sqft", "square feet"}, {U"km", "kilometers"},  {U"mi", "miles"},           {U"kg", "kilograms"},
        {U"ft", "feet"},          {U"cm", "centimeters"}, {U"GB", "gigabytes"},       {U"TB", "terabytes"},
        {U"kW", "kilowatts"},     {U"hp", "horsepower"},  {U"°C", "degrees Celsius"}, {U"°F", "degrees Fahrenheit"}};
    if (x == '+' && i > 0 && ascii_digit_at(c, i - 1) && c.compare(i + 1, 1, U" ") == 0) {
        for (const auto & [short_unit, unit] : MORE_UNITS) {
            if (c.compare(i + 2, short_unit.size(), short_unit) == 0 && !word_at(c, i + 2 + short_unit.size())) {
                out += "+ ";
                out += unit;
                return i + 2 + short_unit.size();
            }
        }
    }
    // "30 kg+", "30°+": a measure or more.
    if (x == '+' && (i + 1 == c.size() || text::among(U" .,;:!?)", c[i + 1]))) {
        size_t unit = i;
        while (unit > 0 && i - unit < 4 && (is_ascii_letter(c[unit - 1]) || c[unit - 1] == U'\u00B0')) {
            --unit;
        }
        const size_t number_end = unit > 1 && c[unit - 1] == ' ' ? unit - 1 : unit;
        // ("10k+", "1M+", "5m+": a scale's letter, or meters.)
        const std::u32string_view letters(c.data() + unit, i - unit);
        const bool scale =
            number_end == unit && (letters.size() == 1 ? text::among(U"kKmMB", letters[0]) : letters == U"bn");
        if (unit < i && number_end > 0 && ascii_digit_at(c, number_end - 1) && !scale) {
            out += " plus";
            return i + 1;
        }
    }
    // "orders $35+", "£50k+": an amount or more.
    if (x == '+' && (i + 1 == c.size() || text::among(U" .,;:!?)", c[i + 1])) && amount_start_before(c, i, true) < i) {
        out += " plus";
        return i + 1;
    }
    // "a 45 y/o man", "45y/o", "Dog, 7 yo", "a 7-yo boy", "45 y.o.": years old, "year old" before
    // the noun it tells.
    const auto years_old = [&](size_t end, size_t last_digit) {
        static constexpr std::u32string_view JOINING[] = {U"and",  U"but", U"or", U"now", U"with", U"who",
                                                          U"when", U"in",  U"at", U"on",  U"from", U"to"};
        const bool one = c[last_digit] == '1' && (last_digit == 0 || !ascii_digit_at(c, last_digit - 1));
        const bool noun = c.compare(end, 1, U" ") == 0 && end + 1 < c.size() && text::is_lowercase(c[end + 1]) &&
                          !listed(JOINING, word_starting_at(c, end + 1));
        return one || noun ? "year old" : "years old";
    };
    if (x == '/' && i > 1 && c[i - 1] == 'y' && c.compare(i + 1, 1, U"o") == 0 && !word_at(c, i + 2) &&
        (ascii_digit_at(c, i - 2) || (c[i - 2] == ' ' && i > 2 && ascii_digit_at(c, i - 3))) &&
        (ascii_digit_at(c, i - 2) || starts_word(c, i - 1))) {
        out.pop_back();
        out += ascii_digit_at(c, i - 2) ? " " : "";
        out += years_old(i + 2, ascii_digit_at(c, i - 2) ? i - 2 : i - 3);
        return i + 2;
    }
    // (The point of "y.o." ends a sentence unless a word in small letters follows it.)
    const bool pointed = c.compare(i, 4, U"y.o.") == 0;
    const bool word_follows =
        pointed && c.compare(i + 4, 1, U" ") == 0 && i + 5 < c.size() && text::is_lowercase(c[i + 5]);
    const size_t aged_end = pointed ? (word_follows ? i + 4 : i + 3) : c.compare(i, 2, U"yo") == 0 ? i + 2 : i;
    if (aged_end > i && i > 1 && text::among(U" -", c[i - 1]) && ascii_digit_at(c, i - 2) &&
        !word_at(c, pointed ? i + 4 : aged_end)) {
        out.pop_back();
        out += " ";
        out += years_old(pointed ? i + 4 : aged_end, i - 2);
        return aged_end;
    }
    // "Unit 3/45 George St": a flat's number, then the street's; "Flat 2/1, 15 Main Road": a floor's
    // and a flat's.
    if (x == '/' && ascii_digit_at(c, i - 1) && ascii_digit_at(c, i + 1)) {
        size_t flat = i - 1;
        while (flat > 0 && ascii_digit_at(c, flat - 1) && i - flat < 4) {
            --flat;
        }
        static constexpr std::u32string_view FLAT_WORDS[] = {U"Unit", U"Flat", U"Apt", U"Shop", U"Suite"};
        const size_t street = short_run_end(c, i + 1, 4);
        const bool street_after =
            c.compare(street, 1, U" ") == 0 && street + 1 < c.size() && is_ascii_capital(c[street + 1]);
        if (flat > 1 && c[flat - 1] == ' ' && listed(FLAT_WORDS, word_ending_at(c, flat - 1)) && street > i + 1 &&
            (street_after || c.compare(street, 2, U", ") == 0 || c.compare(street, 3, U" , ") == 0)) {
            out += ", ";
            return i + 1;
        }
    }
    // "£15/£12 concessions", "adults $20/children $10": prices side by side.
    if (x == '/' && ascii_digit_at(c, i - 1) && amount_start_before(c, i, false) < i) {
        size_t next_price = i + 1;
        while (next_price < c.size() && is_ascii_letter(c[next_price])) {
            ++next_price;
        }
        // ("£0.69/kg £0.69", "£80/night £240": a price per a unit, then the next price.)
        static constexpr std::u32string_view PER_WORDS[] = {U"lb", U"oz", U"night", U"day", U"week", U"hr", U"person"};
        const std::u32string_view per = std::u32string_view(c).substr(i + 1, next_price - i - 1);
        next_price += next_price > i + 1 && next_price < c.size() && c[next_price] == ' ' ? 1 : 0;
        if (amount_at(c, next_price) && (next_price == i + 1 || c[next_price - 1] == ' ') && !dose_unit(per) &&
            !listed(PER_WORDS, per)) {
            out += ", ";
            return i + 1;
        }
    }
    // "256GB/512GB/1TB": sizes side by side.
    const auto storage_at = [&](size_t k) {
        return k + 1 < c.size() && text::among(U"KMGT", c[k]) && c[k + 1] == 'B' && !word_at(c, k + 2);
    };
    if (x == '/' && i > 2 && storage_at(i - 2) && ascii_digit_at(c, i - 3) && storage_at(plain_number_end(c, i + 1))) {
        out += ", ";
        return i + 1;
    }
    // "Node 20.x", "v2.x": any version of a series.
    if (x == '.' && ascii_digit_at(c, i - 1) && i + 1 < c.size() && c[i + 1] == 'x' && !word_at(c, i + 2)) {
        out += " point ";
        return i + 1;
    }
    // "50/60Hz": a mains frequency of either.
    if (x == '/' && i > 1 && c.compare(i - 2, 5, U"50/60") == 0 && starts_free_number(c, i - 2) &&
        (c.compare(i + 3, 2, U"Hz") == 0 || c.compare(i + 3, 3, U" Hz") == 0)) {
        out.push_back(' ');
        return i + 1;
    }
    // "n=1,024", "r=0.65", "p<0.001", "P=.006": a statistic's letter and its sign written close.
    const bool statistic = i > 0 && is_ascii_letter(c[i - 1]) && starts_word(c, i - 1) &&
                           (ascii_digit_at(c, i + 1) || (c.compare(i + 1, 1, U".") == 0 && ascii_digit_at(c, i + 2)));
    if (statistic && text::among(U"=<>", x)) {
        out += x == '=' ? " equals " : x == '<' ? " less than " : " greater than ";
        return i + 1;
    }
    // "25π cm²": a number of times pi, and its unit.
    if (x == U'\u03C0' && i > 0 && ascii_digit_at(c, i - 1) && !word_at(c, i + 1)) {
        out += " \u03C0";
        static constexpr std::pair<std::u32string_view, std::string_view> AREAS[] = {
            {U" cm\u00B2", " square centimeters"}, {U" m\u00B2", " square meters"},
            {U" mm\u00B2", " square millimeters"}, {U" km\u00B2", " square kilometers"},
            {U" cm\u00B3", " cubic centimeters"},  {U" m\u00B3", " cubic meters"}};
        for (const auto & [unit, words] : AREAS) {
            if (c.compare(i + 1, unit.size(), unit) == 0 && !word_at(c, i + 1 + unit.size())) {
                out += words;
                return i + 1 + unit.size();
            }
        }
        return i + 1;
    }
    // "06:20+1": a time on the next day.
    if (x == '+' && i > 4 && c[i - 3] == ':' && sixty_part(c, i - 2) && ascii_digit_at(c, i - 4) &&
        ascii_digit_at(c, i + 1) && !word_at(c, i + 2)) {
        out += c[i + 1] == '1' ? " the next day" : " plus ";
        return c[i + 1] == '1' ? i + 2 : i + 1;
    }
    // "5 − 3": a difference, not a range.
    if (lang::common::minus_between_numbers(c, i)) {
        out += "minus";
        return i + 1;
    }
    // "2.0.1-beta", "v1.2.3-rc1": a version and its tag, apart.
    if (x == '-' && i > 4 && ascii_digit_at(c, i - 1) && i + 1 < c.size() && is_ascii_letter(c[i + 1])) {
        size_t version = i;
        int points = 0;
        while (version > 0 && (ascii_digit_at(c, version - 1) || c[version - 1] == '.') && i - version < 16) {
            points += c[version - 1] == '.' ? 1 : 0;
            --version;
        }
        const size_t lead = version > 0 && (c[version - 1] == 'v' || c[version - 1] == 'V') ? version - 1 : version;
        if (points >= 2 && ascii_digit_at(c, version) && starts_word(c, lead)) {
            // ("-beta.3": the tag's number after a point.)
            size_t tag_end = i + 1;
            while (tag_end < c.size() && is_ascii_letter(c[tag_end]) && tag_end - i < 8) {
                ++tag_end;
            }
            const bool numbered = c.compare(tag_end, 1, U".") == 0 && ascii_digit_at(c, tag_end + 1);
            out +=
                " " + (numbered ? text::encode_utf8(std::u32string_view(c.data() + i + 1, tag_end - i - 1)) + " " : "");
            return numbered ? tag_end + 1 : i + 1;
        }
    }
    // "−7": the minus sign; "1939–1945", "9am–5pm", "€45–€89", "$140K–$180K": a range; "−€5": an
    // amount below zero.
    const bool amount_after = amount_at(c, i + 1);
    const bool scaled_before = i > 1 && text::among(U"kKMB", c[i - 1]) && ascii_digit_at(c, i - 2);
    if (x == U'\u2212' && free_before && amount_after) {
        out += "minus ";
        return i + 1;
    }
    if (x == U'\u2212' ||
        (x == U'\u2013' && i > 0 && ascii_digit_at(c, i - 1) && (ascii_digit_at(c, i + 1) || amount_after)) ||
        (x == U'\u2013' && scaled_before && amount_after)) {
        out.push_back('-');
        return i + 1;
    }
    const bool blanks = i > 0 && c[i - 1] == ' ' && i + 1 < c.size() && c[i + 1] == ' ';
    const bool ordinal_before =
        i > 2 && ascii_digit_at(c, i - 3) && ordinal_number(std::u32string_view(c.data() + i - 3, 3));
    if (x == U'\u2013' && (half_of_day_ends(c, blanks ? i - 1 : i) || (ordinal_before && !blanks)) &&
        ascii_digit_at(c, blanks ? i + 2 : i + 1)) {
        out.push_back('-');
        return i + 1;
    }
    // "20 Hz–20 kHz", "5 kg–10 kg", "35 Hz – 22 kHz": a range of measures.
    const size_t unit_end = blanks ? i - 1 : i;
    if (x == U'\u2013' && unit_end > 2 && is_ascii_letter(c[unit_end - 1]) &&
        ascii_digit_at(c, blanks ? i + 2 : i + 1)) {
        size_t unit = unit_end - 1;
        while (unit > 0 && is_ascii_letter(c[unit - 1]) && unit_end - unit < 5) {
            --unit;
        }
        const size_t number_end = unit > 1 && c[unit - 1] == ' ' ? unit - 1 : unit;
        // (Between blanks the dash may set a clause apart: the second unit is then the first's, or
        // the first with a prefix, "35 Hz – 22 kHz".)
        const size_t second_end = blanks ? plain_number_end(c, i + 2) : i;
        const std::u32string_view first_unit(c.data() + unit, unit_end - unit);
        const std::u32string_view second_unit = word_starting_at(c, one_blank_past(c, second_end));
        static constexpr std::u32string_view ORDINAL_ENDS[] = {U"st", U"nd", U"rd", U"th"};
        const bool same_unit = second_unit.size() >= first_unit.size() && !listed(ORDINAL_ENDS, first_unit) &&
                               second_unit.substr(second_unit.size() - first_unit.size()) == first_unit;
        if (number_end > 0 && ascii_digit_at(c, number_end - 1) && (!blanks || same_unit)) {
            if (blanks) {
                out.pop_back();
            }
            out += " to ";
            return blanks ? i + 2 : i + 1;
        }
    }
    // "7pm–midnight", "midnight – 2am", "noon-2pm": a range of times that ends or starts at midnight or noon.
    const size_t after_dash = blanks ? i + 2 : i + 1;
    const std::u32string_view day_word_before = word_ending_at(c, blanks ? i - 1 : i);
    const std::u32string_view day_word_after = word_starting_at(c, after_dash);
    const auto day_point = [](std::u32string_view word) { return word == U"midnight" || word == U"noon"; };
    const bool time_before = half_of_day_ends(c, blanks ? i - 1 : i) || day_point(day_word_before);
    const bool time_after = day_point(day_word_after) || (day_point(day_word_before) && ascii_digit_at(c, after_dash));
    if ((x == U'\u2013' || x == '-') && time_before && time_after) {
        out += blanks ? "to" : " to ";
        return i + 1;
    }
    // "6:00 PM | Show 7:30 PM", "TESCO 2345 | -£23.45": a bar between blanks parts a list.
    if (x == '|' && blanks && i > 1 && (word_at(c, i - 2) || text::among(U").%", c[i - 2])) &&
        (word_at(c, i + 2) || (i + 2 < c.size() && text::among(U"(-+\u2212\u00A3$\u20AC", c[i + 2])))) {
        out.back() = ',';
        return i + 1;
    }
    // "√16", "∛27": a root of what follows.
    static constexpr std::pair<char32_t, std::string_view> ROOTS[] = {
        {U'\u221A', "the square root of"}, {U'\u221B', "the cube root of"}, {U'\u221C', "the fourth root of"}};
    const auto root = std::find_if(std::begin(ROOTS), std::end(ROOTS), [&](const auto & r) { return r.first == x; });
    // ("5√2": so many times a root, "five root two".)
    if (root == std::begin(ROOTS) && ascii_digit_at(c, i - 1) && ascii_digit_at(c, i + 1)) {
        out += " root ";
        return i + 1;
    }
    if (root != std::end(ROOTS) && free_before && operand < c.size() && (word_at(c, operand) || c[operand] == '(')) {
        out += root->second;
        out.push_back(' ');
        return operand;
    }
    // "|x| < 3": the absolute value of a short term.
    size_t bar = i + 1;
    while (x == '|' && bar < c.size() && bar < i + 9 && (word_at(c, bar) || text::among(U".-", c[bar]))) {
        ++bar;
    }
    if (bar > i + 1 && bar < c.size() && c[bar] == '|' && free_before && !word_at(c, bar + 1)) {
        out += "the absolute value of ";
        out += text::encode_utf8(std::u32string_view(c.data() + i + 1, bar - i - 1));
        return bar + 1;
    }
    // "5! = 120", "4! / 2!": a factorial in a sum.
    const bool digit_before = i > 0 && (ascii_digit_at(c, i - 1) || (c[i - 1] == ' ' && ascii_digit_at(c, i - 2)));
    const bool sign_after = i + 3 < c.size() && c[i + 1] == ' ' && text::among(U"=/+-\u00D7\u00F7", c[i + 2]) &&
                            c[i + 3] == ' ' && !lang::common::spaced_dash_at(c, i + 2);
    size_t factor = i > 0 && c[i - 1] == ' ' ? i - 1 : i;  // where the number starts
    while (factor > 0 && ascii_digit_at(c, factor - 1)) {
        --factor;
    }
    const bool sign_before =
        factor > 2 && c[factor - 1] == ' ' && text::among(U"=/+\u00D7\u00F7", c[factor - 2]) && c[factor - 3] == ' ';
    if (x == '!' && digit_before && (sign_after || sign_before)) {
        out += c[i - 1] == ' ' ? "factorial" : " factorial";
        return i + 1;
    }
    // "–€200": an amount below zero.
    if ((x == '-' || x == U'\u2013') && free_before && amount_after) {
        out += "minus ";
        return i + 1;
    }
    // "at :15 and :45 past the hour": minutes past every hour, the colon not said.
    if (x == ':' && free_before && sixty_part(c, i + 1) && !(i + 3 < c.size() && c[i + 3] == ':')) {
        return i + 1;
    }
    // "1×/day", "3x/week": how often, per day or week ("once per day").
    static constexpr std::u32string_view PERIODS[] = {U"day", U"week", U"month", U"year", U"hour", U"night"};
    if ((x == U'\u00D7' || x == 'x') && ascii_digit_at(c, i - 1) && c.compare(i + 1, 1, U"/") == 0 &&
        listed(PERIODS, word_starting_at(c, i + 2)) && !word_at(c, i + 2 + word_starting_at(c, i + 2).size())) {
        const bool one = c[i - 1] == '1' && (i == 1 || !word_at(c, i - 2));
        if (one) {
            out.pop_back();
        }
        out += one ? "once per " : " times per ";
        return i + 2;
    }
    // "2× espresso", "take 2× daily": a count of times; "3 × daily", "2 × a week" spaced; "3 kg × 2",
    // "60p/day × 92 days", "12 m³ × 11.2 kWh/m³": a unit's amount so many times.
    // ("77 cm × 53 cm", with the unit again, is a size.)
    if (x == U'\u00D7' && i > 0) {
        const bool spaced = i > 1 && c[i - 1] == ' ' && i + 2 < c.size() && c[i + 1] == ' ';
        const size_t times_number_end = spaced ? plain_number_end(c, i + 2) : i;
        const bool unit_again = times_number_end > i + 2 &&
                                word_starting_at(c, one_blank_past(c, times_number_end)) == word_ending_at(c, i - 1);
        const bool spaced_count = spaced && ((ascii_digit_at(c, i - 2) && text::is_lowercase(c[i + 2])) ||
                                             ((is_ascii_letter(c[i - 2]) || text::among(U"\u00B2\u00B3", c[i - 2])) &&
                                              ascii_digit_at(c, i + 2) && !unit_again));
        if ((ascii_digit_at(c, i - 1) || spaced_count) &&
            (i + 1 == c.size() || c[i + 1] == ' ' || text::among(U".,;:!?)", c[i + 1]))) {
            out += spaced_count ? "times" : " times";
            return i + 1;
        }
    }
    // "£35,000 - £40,000": a range of amounts.
    if ((x == '-' || x == U'\u2013') && blanks && i > 1 && ascii_digit_at(c, i - 2) && amount_at(c, i + 2)) {
        out += "to";
        return i + 1;
    }
    // "-30% off": a price cut, no number below zero.
    const size_t cut_end = x == '-' && free_before ? plain_number_end(c, i + 1) : i;
    if (cut_end > i + 1 && c.compare(cut_end, 5, U"% off") == 0) {
        return i + 1;
    }
    // "a 50-50 chance": even, no score.
    if (x == '-' && i > 1 && c.compare(i - 2, 5, U"50-50") == 0 && starts_free_number(c, i - 2) &&
        ends_free_number(c, i + 3)) {
        out.push_back(' ');
        return i + 1;
    }
    // "(-b", "(-5 + 1)": minus a letter or a number.
    const bool minus_term =
        i + 1 < c.size() && ((is_ascii_letter(c[i + 1]) && !word_at(c, i + 2)) || ascii_digit_at(c, i + 1));
    if (x == '-' && i > 0 && c[i - 1] == '(' && minus_term) {
        out += "minus ";
        return i + 1;
    }
    // "(x - 2)": minus inside a bracket that a letter term opens.
    if (x == '-' && blanks && i > 3 && is_ascii_letter(c[i - 2]) && c[i - 3] == '(' && ascii_digit_at(c, i + 2)) {
        out += "minus";
        return i + 1;
    }
    // "is -3/4": a fraction below zero.
    const size_t numerator_end = x == '-' && i > 0 && c[i - 1] == ' ' ? short_run_end(c, i + 1, 3) : i;
    if (numerator_end > i + 1 && c.compare(numerator_end, 1, U"/") == 0 && ascii_digit_at(c, numerator_end + 1)) {
        out += "minus ";
        return i + 1;
    }
    // "W × H × D": sides by sides; "base × height": one by the other; "2 × AAA": a count of things.
    const std::u32string_view side_before = blanks ? word_ending_at(c, i - 1) : std::u32string_view();
    const std::u32string_view side_after = blanks ? word_starting_at(c, i + 2) : std::u32string_view();
    const auto capitals = [](std::u32string_view w) {
        return !w.empty() && std::all_of(w.begin(), w.end(), is_ascii_capital);
    };
    const auto side = [](std::u32string_view w) { return w.size() == 1 && text::among(U"WHDL", w[0]); };
    const auto letter = [](std::u32string_view w) { return w.size() == 1 && is_ascii_letter(w[0]); };
    const auto lowercase_word = [](std::u32string_view w) {
        return w.size() > 1 && std::all_of(w.begin(), w.end(), [](char32_t l) { return l >= 'a' && l <= 'z'; });
    };
    if (x == U'\u00D7' &&
        ((letter(side_before) && letter(side_after)) || (lowercase_word(side_before) && lowercase_word(side_after)))) {
        out += side(side_before) && side(side_after) ? "by" : "times";
        return i + 1;
    }
    // "H 180 x W 80 x D 40 cm": sides named before their lengths, one by the next.
    const size_t length_start = i - 1 - side_before.size();
    const bool named_length_before =
        !side_before.empty() && is_ascii_digit(side_before.back()) &&
        std::all_of(side_before.begin(), side_before.end(), [](char32_t d) { return is_ascii_digit(d) || d == '.'; }) &&
        length_start >= 2 && c[length_start - 1] == ' ' && side(word_ending_at(c, length_start - 1));
    if ((x == U'\u00D7' || x == 'x') && named_length_before && side(side_after) && c.compare(i + 3, 1, U" ") == 0 &&
        ascii_digit_at(c, i + 4)) {
        out += "by";
        return i + 1;
    }
    // "77 cm × 53 cm": one length by another.
    const bool spaced_length_before = listed(LENGTH_UNITS, side_before) && i >= side_before.size() + 3 &&
                                      c[i - 2 - side_before.size()] == ' ' &&
                                      ascii_digit_at(c, i - 3 - side_before.size());
    if ((x == U'\u00D7' || x == 'x') && spaced_length_before && ascii_digit_at(c, i + 2)) {
        out += "by";
        return i + 1;
    }
    // "2 x M4 x 10": a count of screws of a size.
    const auto screw = [](std::u32string_view w) {
        return w.size() > 1 && is_ascii_capital(w[0]) && std::all_of(w.begin() + 1, w.end(), is_ascii_digit);
    };
    const bool times_sign = x == U'\u00D7' || x == 'x';
    // "2 x Pizza", "12 × €250": a count of a dish or an amount; "160 hrs × £20.31", "3 nights × €129":
    // a count of a unit times an amount.
    const bool named_after = side_after.size() > 1 && is_ascii_capital(side_after[0]) && !capitals(side_after);
    const bool counted_unit = std::all_of(side_before.begin(), side_before.end(), is_ascii_letter) &&
                              i >= side_before.size() + 3 && c[i - 2 - side_before.size()] == ' ' &&
                              ascii_digit_at(c, i - 3 - side_before.size());
    const bool count_before =
        !side_before.empty() && std::all_of(side_before.begin(), side_before.end(), is_ascii_digit);
    if (((times_sign && (capitals(side_after) || screw(side_after) || named_after) && count_before) ||
         (x == U'\u00D7' && blanks && amount_at(c, i + 2) && (count_before || counted_unit)))) {
        out += "times";
        return i + 1;
    }
    // "80cm W x 30cm D x 180cm H", "120 cm W x 60 cm D": a side's length by the next.
    const std::u32string_view side_unit =
        side(side_before) && i > 3 && c[i - 3] == ' ' ? word_ending_at(c, i - 3) : std::u32string_view();
    const size_t unit_start = i - 3 - side_unit.size();
    const bool glued_length = !side_unit.empty() && is_ascii_digit(side_unit[0]);
    const bool spaced_length = !side_unit.empty() && std::all_of(side_unit.begin(), side_unit.end(), is_ascii_letter) &&
                               unit_start > 1 && c[unit_start - 1] == ' ' && ascii_digit_at(c, unit_start - 2);
    if (times_sign && ((glued_length && is_ascii_letter(side_unit.back())) || spaced_length) &&
        ascii_digit_at(c, i + 2)) {
        out += "by";
        return i + 1;
    }
    // "1.5 x faster": a factor before a comparison.
    static constexpr std::u32string_view COMPARED[] = {U"faster",  U"slower",   U"more",   U"less",   U"bigger",
                                                       U"larger",  U"smaller",  U"higher", U"lower",  U"better",
                                                       U"cheaper", U"stronger", U"longer", U"greater"};
    const bool number_before = !side_before.empty() && is_ascii_digit(side_before.back()) &&
                               std::all_of(side_before.begin(), side_before.end(),
                                           [](char32_t d) { return is_ascii_digit(d) || d == '.' || d == ','; });
    // "12 ÷ 4 × 3": a product in a sum of several signs.
    const size_t operand_start = i > side_before.size() + 1 ? i - 1 - side_before.size() : 0;
    const bool in_sum = blanks && operand_start > 2 && c[operand_start - 1] == ' ' && c[operand_start - 3] == ' ' &&
                        text::among(U"\u00F7+\u2212", c[operand_start - 2]);
    if (times_sign && number_before && (listed(COMPARED, side_after) || (in_sum && ascii_digit_at(c, i + 2)))) {
        out += "times";
        return i + 1;
    }
    // "M8×40", "M10×1.25": a screw's thread by its length or its pitch.
    const std::u32string_view screw_size = i > 1 && ascii_digit_at(c, i - 1) ? word_ending_at(c, i) : U"";
    if (x == U'\u00D7' && screw_size.size() > 1 && screw_size[0] == 'M' &&
        std::all_of(screw_size.begin() + 1, screw_size.end(), is_ascii_digit) && ascii_digit_at(c, i + 1)) {
        out += " by ";
        return i + 1;
    }
    // "(×4)": a count of times; "M6 × 20": a screw's size.
    if (x == U'\u00D7' && i > 0 && c[i - 1] == '(' && ascii_digit_at(c, i + 1)) {
        out += "times ";
        return i + 1;
    }
    // "100kg x 5 reps", "60 kg × 12": a weight lifted so many times.
    static constexpr std::u32string_view WEIGHTS[] = {U"kg", U"lb", U"lbs", U"kgs"};
    const size_t weight_digits =
        std::find_if(side_before.begin(), side_before.end(), is_ascii_letter) - side_before.begin();
    const bool glued_weight =
        weight_digits > 0 && is_ascii_digit(side_before[0]) && listed(WEIGHTS, side_before.substr(weight_digits));
    const bool spaced_weight = listed(WEIGHTS, side_before) && i >= side_before.size() + 3 &&
                               c[i - 2 - side_before.size()] == ' ' && ascii_digit_at(c, i - 3 - side_before.size());
    if (times_sign && blanks && (glued_weight || spaced_weight) && ascii_digit_at(c, i + 2) &&
        ends_free_number(c, short_run_end(c, i + 2, 3)) && !word_at(c, short_run_end(c, i + 2, 3))) {
        out += "times";
        return i + 1;
    }
    // "4m x 3.5m": lengths by lengths.
    const bool length_before = side_before.size() > 1 && is_ascii_digit(side_before[0]) &&
                               is_ascii_letter(side_before.back()) && ascii_digit_at(c, i + 2);
    if ((x == 'x' || x == U'\u00D7') && length_before && !word_at(c, i + 1)) {
        const size_t digits =
            std::find_if(side_before.begin(), side_before.end(), is_ascii_letter) - side_before.begin();
        const std::u32string_view unit = side_before.substr(digits);
        if (std::all_of(side_before.begin(), side_before.begin() + digits, is_ascii_digit) &&
            c.compare(plain_number_end(c, i + 2), unit.size(), unit) == 0) {
            out += "by";
            return i + 1;
        }
    }
    // "200mg x 24 tablets": a pack of a count of doses.
    static constexpr std::u32string_view DOSES[] = {U"tablets", U"capsules", U"sachets", U"caplets", U"softgels"};
    const size_t count_end = length_before ? plain_number_end(c, i + 2) : i;
    if (times_sign && count_end > i + 2 && c.compare(count_end, 1, U" ") == 0 &&
        listed(DOSES, word_starting_at(c, count_end + 1))) {
        out += "times";
        return i + 1;
    }
    const std::u32string_view size_before = blanks ? word_ending_at(c, i - 1) : std::u32string_view();
    if (times_sign && screw(size_before) && ascii_digit_at(c, i + 2)) {
        out += "by";
        return i + 1;
    }
    // "M6x40": a metric screw's size glued.
    size_t thread = i;
    while (x == 'x' && ascii_digit_at(c, thread - 1) && i - thread < 2) {
        --thread;
    }
    const size_t length_end = thread < i ? short_run_end(c, i + 1, 3) : i;
    if (thread < i && thread > 0 && c[thread - 1] == 'M' && starts_word(c, thread - 1) && length_end > i + 1 &&
        !word_at(c, length_end)) {
        out += " by ";
        return i + 1;
    }
    // "M7.8 quake", "M2.5 screws": a magnitude or a size with a decimal after its letter.
    if (x == 'M' && starts_word(c, i) && ascii_digit_at(c, i + 1) && c.compare(i + 2, 1, U".") == 0 &&
        ascii_digit_at(c, i + 3) && !word_at(c, i + 4)) {
        out += "M ";
        return i + 1;
    }
    // "x̄": a mean, x bar; "0.3̅": a recurring digit.
    if ((x == U'\u0304' || x == U'\u0305') && i > 0 && (is_ascii_letter(c[i - 1]) || ascii_digit_at(c, i - 1))) {
        out += is_ascii_letter(c[i - 1]) ? " bar" : " recurring";
        return i + 1;
    }
    // "log₂ 8": a logarithm's base.
    const auto subscript = [&](size_t k) { return k < c.size() && c[k] >= U'\u2080' && c[k] <= U'\u2089'; };
    size_t base_end = i;
    while (i > 2 && c.compare(i - 3, 3, U"log") == 0 && subscript(base_end)) {
        ++base_end;
    }
    if (base_end > i && !word_at(c, base_end)) {
        out += " base ";
        for (size_t k = i; k < base_end; ++k) {
            out.push_back(static_cast<char>('0' + (c[k] - U'\u2080')));
        }
        const bool argument = base_end + 1 < c.size() && c[base_end] == ' ' && word_at(c, base_end + 1);
        out += argument ? " of" : "";
        return base_end;
    }
    // "+5 °C": a temperature above zero; "+9 hrs", "+3 kg": a measure added.
    static constexpr std::u32string_view ADDED_UNITS[] = {
        U"h",   U"hr", U"hrs", U"min", U"mins", U"sec", U"secs", U"yr",  U"yrs", U"kg", U"g",  U"lb",
        U"lbs", U"oz", U"km",  U"cm",  U"mm",   U"mi",  U"ft",   U"mph", U"dB",  U"Hz", U"kHz"};
    const size_t degrees_end = x == '+' && free_before && ascii_digit_at(c, i + 1) ? plain_number_end(c, i + 1) : i;
    const size_t degree = one_blank_past(c, degrees_end);
    const std::u32string_view unit = degrees_end > i ? word_starting_at(c, degree) : std::u32string_view();
    if (degrees_end > i && degree < c.size() && (c[degree] == U'\u00B0' || listed(ADDED_UNITS, unit))) {
        out += "plus ";
        return i + 1;
    }
    // "0.5‰": per mille.
    if (x == U'\u2030' && i > 0 && (ascii_digit_at(c, i - 1) || (c[i - 1] == ' ' && ascii_digit_at(c, i - 2)))) {
        out += c[i - 1] == ' ' ? "per mille" : " per mille";
        return i + 1;
    }
    // "10 µm": the micro sign as the unit table writes it.
    if (x == U'\u00B5' && i > 0 && (ascii_digit_at(c, i - 1) || (c[i - 1] == ' ' && ascii_digit_at(c, i - 2))) &&
        word_at(c, i + 1)) {
        text::append_utf8(out, U'\u03BC');
        return i + 1;
    }
    return i;
}

// Whether "10^" or "10" and a superscript at i follows a number, a blank and a times sign
// glued to it ("4.5 x10^12").
bool power_of_ten_glued_to_sign(const std::u32string & c, size_t i) {
    return i >= 3 && i + 2 < c.size() && text::among(U"x\u00D7", c[i - 1]) && c[i - 2] == ' ' &&
           ascii_digit_at(c, i - 3) && c[i] == '1' && c[i + 1] == '0' &&
           (c[i + 2] == '^' || superscript_end(c, i + 2) > i + 2);
}

// What number_powers writes for the number or letter at i (the position after it), or i.
size_t power_at(const std::u32string & c, size_t i, std::string & out, char32_t decimal, const PowerWords & words) {
    const bool number_start = ascii_digit_at(c, i) && (starts_free_number(c, i) || power_of_ten_glued_to_sign(c, i));
    const size_t end = number_start ? plain_number_end(c, i, decimal) : i;
    const auto copy = [&](size_t to) { out += text::encode_utf8(std::u32string_view(c.data() + i, to - i)); };
    // "1.5e-3", "6.02E23": a number in scientific notation.
    const size_t exponent = end > i && end < c.size() && (c[end] == 'e' || c[end] == 'E') ? end + 1 : 0;
    const size_t exponent_digits =
        exponent && exponent < c.size() && (c[exponent] == '-' || c[exponent] == '+') ? exponent + 1 : exponent;
    const size_t exponent_end = exponent_digits ? short_run_end(c, exponent_digits, 3) : 0;
    // "à la 90e+3": an ordinal minute and its added time after the article.
    const std::u32string_view articles[] = {words.ordinal_article};
    const bool added_time = !articles[0].empty() && exponent && c[end] == 'e' && c[exponent] == '+' && i > 1 &&
                            c[i - 1] == ' ' &&
                            listed_in_either_case(articles, std::u32string(word_ending_at(c, i - 1)));
    if (exponent_end > exponent_digits && ends_free_number(c, exponent_end) && !added_time) {
        copy(end);
        out += words.times;
        out += "10";
        out += words.power;
        out += c[exponent] == '-' ? "-" : "";
        out += text::encode_utf8(std::u32string_view(c.data() + exponent_digits, exponent_end - exponent_digits));
        return exponent_end;
    }
    // "3 × 10^8", "4 x 10⁶", "4.5 x10^12": times a power of ten, not dimensions.
    const size_t ten = end > i && power_of_ten_glued_to_sign(c, end + 2) ? end + 2
                       : end > i                                         ? times_sign_end(c, end)
                                                                         : end;
    if (ten > end && ten + 2 < c.size() && c[ten] == '1' && c[ten + 1] == '0' &&
        (c[ten + 2] == '^' || superscript_end(c, ten + 2) > ten + 2)) {
        copy(end);
        out += words.times;
        return ten;
    }
    // "2x²", "3y³": a number times a letter's power ("5m²" is square meters).
    const size_t letter_power_end = end > i && end + 1 < c.size() && text::is_lowercase(c[end]) && c[end] != 'm'
                                        ? superscript_end(c, end + 1)
                                        : end;
    if (letter_power_end > end + 1 && !word_at(c, letter_power_end)) {
        copy(end);
        out.push_back(' ');
        text::append_utf8(out, c[end]);
        append_power(out, c, end + 1, letter_power_end, words);
        return letter_power_end;
    }
    // "10^6", "x^2", "5²", "x²": a power; a unit's "m²" after its number is the unit's.
    // "x²", "mc²": one or two letters that are no unit after its number, each said alone.
    size_t letters_end = i;
    while (!number_start && letters_end < i + 3 && letters_end < c.size() && text::is_lowercase(c[letters_end])) {
        ++letters_end;
    }
    // ("R² = 0.64", "X² test": a capital alone.)
    if (!number_start && letters_end == i && is_ascii_capital(c[i]) && i + 1 < c.size() &&
        (c[i + 1] == U'\u00B2' || c[i + 1] == U'\u00B3')) {
        letters_end = i + 1;
    }
    // "au m²", "par km³": a unit's square or cube, no variable.
    const bool unit = words.units && letters_end > i && letters_end < c.size() &&
                      (c[letters_end] == U'\u00B2' || c[letters_end] == U'\u00B3') && c[letters_end - 1] == 'm' &&
                      (letters_end == i + 1 || text::among(U"cdhkm", c[i])) &&
                      (words.units_after.empty() || (i > 0 && word_ending_at(c, i - 1) == words.units_after));
    const bool variable = letters_end > i && letters_end < i + 3 && starts_word(c, i) && !unit &&
                          !(i >= 2 && ascii_digit_at(c, i - 2)) &&
                          (!word_at(c, letters_end) || superscript_digit(c[letters_end]) >= 0);
    const size_t base_end = number_start ? short_run_end(c, i, 4) : variable ? letters_end : i;
    if (base_end == i || base_end >= c.size()) {
        return i;
    }
    // "2^10", "2^-3", "e^x"
    const size_t caret = c[base_end] == '^' ? base_end + 1 : 0;
    const size_t caret_digits = caret && caret < c.size() && c[caret] == '-' ? caret + 1 : caret;
    const size_t caret_end = !caret_digits                     ? 0
                             : ascii_digit_at(c, caret_digits) ? short_run_end(c, caret_digits, 3)
                             : caret_digits < c.size() && text::is_lowercase(c[caret_digits]) ? caret_digits + 1
                                                                                              : 0;
    const size_t power_end = caret_end > caret_digits ? caret_end : superscript_end(c, base_end);
    // "10⁹/L": a count per unit.
    const bool per_unit = power_end + 1 < c.size() && c[power_end] == '/' && is_ascii_letter(c[power_end + 1]);
    const bool free_end = power_end == c.size() || text::is_py_space(c[power_end]) ||
                          text::among(U".,;:!?)+-=", c[power_end]) || (number_start && per_unit);
    if (power_end == base_end || !free_end) {
        return i;
    }
    for (size_t k = i; k < base_end; ++k) {
        if (k > i && !number_start) {
            out.push_back(' ');
        }
        text::append_utf8(out, c[k]);
    }
    if (caret_end > caret_digits && !ascii_digit_at(c, caret_digits)) {
        out += words.power;
        out += caret_digits > caret ? words.minus : "";
        text::append_utf8(out, c[caret_digits]);
    } else {
        append_power(out, c, caret_end > caret_digits ? caret : base_end, power_end, words);
    }
    return power_end;
}

// Whether the equals sign after the sum that ends at k is read "equals" here: the sum holds a
// letter term ("2x + 3 = 7", "x + 1 = 5", "x² - 4 = 0"), only adds ("1.5 + 2.5 = 4") or adds and
// takes fractions ("3/4 - 1/4 = 1/2"); other sums of numbers alone ("5 × 3 = 15", "5 - 3 = 2") are
// the math reading's. A word ends the sum; looked at back to 64 characters.
bool equals_after_sum(const std::u32string & c, size_t k) {
    bool other_sign = false;
    bool minus = false;
    bool plus = false;
    bool fraction = false;
    for (size_t p = k; p > 0 && p + 64 > k; --p) {
        const char32_t x = c[p - 1];
        if (is_ascii_letter(x)) {
            const std::u32string_view term = word_ending_at(c, p);
            if (term == U"squared" || term == U"cubed") {
                return true;
            }
            const bool times = x == 'x' && p > 1 && ascii_digit_at(c, c[p - 2] == ' ' ? p - 3 : p - 2) &&
                               times_sign_end(c, c[p - 2] == ' ' ? p - 2 : p - 1) >= p;  // "3 x 4", "3x4"
            if (!times && (term.size() == 1 || is_ascii_digit(term[0]))) {
                return true;
            }
            if (!times) {
                break;
            }
            other_sign = true;
            continue;
        }
        // ("Boundaries: 7 = 68/100, 4 = 40/100": a label's colon or a comma and a blank end the sum.)
        if (text::among(U":,", x) && c[p] == ' ') {
            break;
        }
        const bool slash_of_fraction = x == '/' && p > 1 && is_ascii_digit(c[p - 2]) && ascii_digit_at(c, p);
        fraction = fraction || slash_of_fraction;
        minus = minus || text::among(U"-\u2212", x);
        plus = plus || x == '+';
        other_sign = other_sign || (text::among(U"\u00D7*/\u00F7:", x) && !slash_of_fraction);
        if (!(is_ascii_digit(x) || text::among(U" +-\u2212\u00D7*/\u00F7:().,%\u00B2\u00B3", x))) {
            break;
        }
    }
    // "20% + 5% = 25%": shares add as numbers do.
    const size_t last = k > 1 && c[k - 1] == '%' ? (c[k - 2] == ' ' ? k - 2 : k - 1) : k;
    return !other_sign && (fraction ? plus || minus : !minus) && ascii_digit_at(c, last - 1);
}

// The end of a term at k that is a number times one letter, "3x", or k.
size_t number_letter_end(const std::u32string & c, size_t k) {
    const size_t digits = plain_number_end(c, k);
    const bool letter = digits > k && digits < c.size() && c[digits] >= 'a' && c[digits] <= 'z';
    return letter && !word_at(c, digits + 1) ? digits + 1 : k;
}

// A number times a letter just written to out, "3x", as "3 x", where an earlier rule has not
// parted it already.
void part_number_letter(std::string & out) {
    if (out.size() > 1 && out[out.size() - 2] != ' ') {
        out.insert(out.size() - 1, " ");
    }
}

// Whether the term that ends at k holds a letter: one letter or a number times one, "x", "2x".
bool letter_term_before(const std::u32string & c, size_t k) {
    const std::u32string_view term = word_ending_at(c, k);
    return (term.size() == 1 && is_ascii_letter(term[0])) ||
           (!term.empty() && number_letter_end(c, k - term.size()) == k);
}

// Whether an equals sign stands within 64 characters of k, in the same clause.
bool in_equation(const std::u32string & c, size_t k) {
    for (size_t e = k + 1; e + 2 < c.size() && e < k + 64 && !text::among(U",;!?", c[e]); ++e) {
        if (c.compare(e, 3, U" = ") == 0) {
            return true;
        }
    }
    for (size_t e = k; e > 2 && e + 64 > k && !text::among(U",;!?", c[e - 1]); --e) {
        if (c.compare(e - 3, 3, U" = ") == 0) {
            return true;
        }
    }
    return false;
}

// What en_equals writes for the blank at i (the position after it), or i.
size_t equals_at(const std::u32string & c, size_t i, std::string & out) {
    // "2x - 3 = 7", "y = 2x − 3", "b² - 4ac": a minus after a letter term of an equation, its
    // equals sign close by.
    const std::u32string_view power = word_ending_at(c, i);
    const bool minus_word = c.compare(i, 7, U" minus ") == 0;  // a minus sign en_signs has named
    if ((c.compare(i, 3, U" - ") == 0 || minus_word) && i > 0 &&
        (letter_term_before(c, i) || fraction_term_before(c, i) || power == U"squared" || power == U"cubed") &&
        in_equation(c, i)) {
        if (word_ending_at(c, i).size() > 1 && letter_term_before(c, i)) {
            part_number_letter(out);
        }
        out += " minus";
        return i + (minus_word ? 6 : 2);
    }
    // "(…) / 2a": a quotient in an equation.
    const bool numbers = i > 0 && ascii_digit_at(c, i - 1) && ascii_digit_at(c, i + 3);  // the sum's own rule
    if (c.compare(i, 3, U" / ") == 0 && !numbers && i > 0 && (c[i - 1] == ')' || word_at(c, i - 1)) &&
        (word_at(c, i + 3) || c.compare(i + 3, 1, U"(") == 0) && in_equation(c, i)) {
        out += " over";
        return i + 2;
    }
    // "x = 5", "E = mc²", "A4 = 440 Hz", "2x + 3 = 7": an equation's sign after a word, a bracket or a
    // sum that equals_after_sum leaves to it.
    const bool sign = c[i] == ' ' && i + 2 < c.size() && c[i + 1] == '=' && c[i + 2] == ' ' && i > 0 &&
                      ((word_at(c, i - 1) && !ascii_digit_at(c, i - 1)) || text::among(U")\u00B0", c[i - 1]) ||
                       equals_after_sum(c, i));
    if (!sign) {
        return i;
    }
    // "3x = 6", "y = 2x": a number times a letter, not "3 times".
    const std::u32string_view before = word_ending_at(c, i);
    if (!before.empty() && number_letter_end(c, i - before.size()) == i) {
        part_number_letter(out);
    }
    out += " equals ";
    const size_t after = number_letter_end(c, i + 3);
    if (after > i + 3) {
        out += text::encode_utf8(std::u32string_view(c.data() + i + 3, after - i - 4));
        out.push_back(' ');
        text::append_utf8(out, c[after - 1]);
    }
    return after;
}

// What en_tech_numbers writes for the text at i (the position after it), or i.
// Whether `word` is written as a chemical formula, element symbols and counts: "NaOH", "H2SO4"
// ("YouTube", "GmbH" hold no such symbols).
bool chemical_formula(std::u32string_view word) {
    static constexpr std::u32string_view ONE_LETTER = U"HBCNOFPSKVYIWU";
    static constexpr std::u32string_view TWO_LETTERS[] = {
        U"He", U"Li", U"Be", U"Ne", U"Na", U"Mg", U"Al", U"Si", U"Cl", U"Ar", U"Ca", U"Ti", U"Cr", U"Mn", U"Fe", U"Co",
        U"Ni", U"Cu", U"Zn", U"Br", U"Rb", U"Sr", U"Ag", U"Cd", U"Sn", U"Cs", U"Ba", U"Pt", U"Au", U"Hg", U"Pb", U"Se",
        U"As", U"Mo", U"Bi", U"Sb", U"Ga", U"Ge", U"Pd", U"Pu", U"Am", U"Ra", U"Rn", U"Tc", U"Xe", U"Kr", U"Th", U"Sm"};
    for (size_t k = 0; k < word.size();) {
        if (is_ascii_digit(word[k])) {
            ++k;
        } else if (k + 1 < word.size() && text::is_lowercase(word[k + 1])) {
            if (!listed(TWO_LETTERS, word.substr(k, 2))) {
                return false;
            }
            k += 2;
        } else if (ONE_LETTER.find(word[k]) != std::u32string_view::npos) {
            ++k;
        } else {
            return false;
        }
    }
    return !word.empty();
}

size_t tech_number_at(const std::u32string & c, size_t i, std::string & out) {
    // "v2.3.1": a version.
    if (c[i] == 'v' && starts_word(c, i) && ascii_digit_at(c, i + 1)) {
        const size_t major_end = short_run_end(c, i + 1, 3);
        size_t end = major_end;
        while (end + 1 < c.size() && c[end] == '.' && ascii_digit_at(c, end + 1)) {
            end = short_run_end(c, end + 1, 6);  // (a build's number may have six digits)
        }
        // ("v1.0.2beta", "v2.3.1rc1": a release's stage written onto it.)
        const bool stage =
            c.compare(end, 5, U"alpha") == 0 || c.compare(end, 4, U"beta") == 0 || c.compare(end, 2, U"rc") == 0;
        if (end > major_end && (ends_free_number(c, end) || stage)) {
            const bool named = i > 0 && c[i - 1] == ' ' && word_before_is(c, i - 1, U"version");
            out += named ? "" : "version ";
            return i + 1;
        }
        return i;
    }
    // "6.1.0-18-amd64", "1.2.3-4": a package's version of three numbers and its revision, the
    // dashes said (not a range of its last number); "1.2.3-1.2.5" a range of two.
    const bool after_v = i > 0 && c[i - 1] == 'v' && starts_word(c, i - 1);
    if (ascii_digit_at(c, i) && (starts_free_number(c, i) || after_v)) {
        size_t end = i, points = 0;
        for (size_t group = short_run_end(c, i, 3); group > end; group = short_run_end(c, end, 3)) {
            end = group;
            if (end + 1 >= c.size() || c[end] != '.' || !ascii_digit_at(c, end + 1) || points == 2) {
                break;
            }
            ++points;
            ++end;
        }
        if (points == 2 && end < c.size() && c[end] == '-' && ascii_digit_at(c, end - 1) && word_at(c, end + 1)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, end - i));
            const size_t next_end = short_run_end(c, end + 1, 3);
            if (next_end > end + 1 && next_end + 1 < c.size() && c[next_end] == '.' &&
                ascii_digit_at(c, next_end + 1)) {
                out += " to ";
                return end + 1;
            }
            while (end + 1 < c.size() && c[end] == '-' && (is_ascii_letter(c[end + 1]) || ascii_digit_at(c, end + 1))) {
                size_t part_end = end + 1;
                while (part_end < c.size() && (is_ascii_letter(c[part_end]) || ascii_digit_at(c, part_end))) {
                    ++part_end;
                }
                out += " dash " + text::encode_utf8(std::u32string_view(c.data() + end + 1, part_end - end - 1));
                end = part_end;
            }
            return end;
        }
    }
    // "RA 02h 31m 49s": an hour led by its zero before minutes (the minutes may be so led already).
    if (c[i] == '0' && starts_free_number(c, i) && ascii_digit_at(c, i + 1) && c.compare(i + 2, 2, U"h ") == 0 &&
        ascii_digit_at(c, i + 4) &&
        (c.compare(i + 5, 1, U"m") == 0 || (ascii_digit_at(c, i + 5) && c.compare(i + 6, 1, U"m") == 0))) {
        return i + 1;
    }
    // "seats 23A-23C", "rows 12A-12F": a range of seats.
    if (c[i] == '-' && i >= 2 && is_ascii_capital(c[i - 1]) && ascii_digit_at(c, i - 2)) {
        size_t first = i - 1;
        while (first > 0 && ascii_digit_at(c, first - 1)) {
            --first;
        }
        const size_t number_end = short_run_end(c, i + 1, 3);
        const bool seat_after = number_end > i + 1 && number_end < c.size() && is_ascii_capital(c[number_end]) &&
                                !word_at(c, number_end + 1);
        const bool seats = first > 1 && c[first - 1] == ' ' &&
                           (word_before_is(c, first - 1, U"seats") || word_before_is(c, first - 1, U"Seats") ||
                            word_before_is(c, first - 1, U"rows") || word_before_is(c, first - 1, U"Rows"));
        if (seat_after && seats) {
            // (The last seat's letter apart, so that "23C" is no temperature.)
            out += " to " + text::encode_utf8(std::u32string_view(c.data() + i + 1, number_end - i - 1)) + " ";
            return number_end;
        }
    }
    // "Comet C/2023 A3", "P/2019 LD2": a comet's kind, its year and its letters apart.
    if (text::among(U"CPDX", c[i]) && starts_word(c, i) && c.compare(i + 1, 1, U"/") == 0 &&
        short_run_end(c, i + 2, 4) == i + 6 && (c.compare(i + 2, 2, U"19") == 0 || c.compare(i + 2, 2, U"20") == 0) &&
        c.compare(i + 6, 1, U" ") == 0 && i + 7 < c.size() && is_ascii_capital(c[i + 7])) {
        out.push_back(static_cast<char>(c[i]));
        out.push_back(' ');
        return i + 2;
    }
    // "DDR5-5600", "LPDDR5X-8533": a memory's kind and its speed apart.
    if (c[i] == '-' && i >= 4 && short_run_end(c, i + 1, 4) == i + 5 && !word_at(c, i + 5)) {
        const size_t kind_end = c[i - 1] == 'X' ? i - 1 : i;
        if (ascii_digit_at(c, kind_end - 1) && kind_end >= 4 && c.compare(kind_end - 4, 3, U"DDR") == 0) {
            out.push_back(' ');
            return i + 1;
        }
    }
    // "192.168.0.1/24": a network's address and the length of its prefix.
    const size_t prefix_end = c[i] == '/' ? short_run_end(c, i + 1, 2) : i;
    if (prefix_end > i + 1 && lang::common::ipv4_address_before(c, i) != std::u32string_view::npos &&
        std::stoi(text::encode_utf8(c.substr(i + 1, prefix_end - i - 1))) <= 32 && ends_free_number(c, prefix_end) &&
        c.compare(prefix_end, 1, U"/") != 0) {
        out += " slash ";
        return i + 1;
    }
    // "443/tcp", "53/UDP": a port and its protocol.
    if (const std::optional<lang::common::PortProtocol> port =
            ascii_digit_at(c, i) ? lang::common::port_protocol_at(c, i) : std::nullopt) {
        out += port->port + (port->udp ? " slash U D P" : " slash T C P");
        return port->end;
    }
    // "numpy==1.26.4", "node>=18": a package's version pinned, the sign apart.
    if (text::among(U"=<>", c[i]) && i > 0 && is_ascii_letter(c[i - 1]) && c.compare(i + 1, 1, U"=") == 0 &&
        ascii_digit_at(c, i + 2)) {
        out += c[i] == '=' ? " double equals " : c[i] == '<' ? " less than or equal to " : " greater than or equal to ";
        return i + 2;
    }
    // "12,000 x g": a centrifuge's force, times gravity.
    if ((c[i] == 'x' || c[i] == U'\u00D7') && i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) &&
        c.compare(i + 1, 2, U" g") == 0 && !word_at(c, i + 3)) {
        out += "times";
        return i + 1;
    }
    // "Room G.04", "room B.12": a room's floor letter and its number.
    static constexpr std::u32string_view ROOMS[] = {U"room", U"rm", U"office", U"lab"};
    const size_t room_number_end =
        is_ascii_capital(c[i]) && starts_word(c, i) && c.compare(i + 1, 1, U".") == 0 ? short_run_end(c, i + 2, 3) : i;
    const size_t room_word_end = i > 2 && c[i - 2] == '.' ? i - 2 : i - 1;  // ("Rm. G.04")
    if (room_number_end >= i + 4 && ends_free_number(c, room_number_end) && i > 1 && c[i - 1] == ' ' &&
        listed_in_either_case(ROOMS, std::u32string(word_ending_at(c, room_word_end)))) {
        text::append_utf8(out, c[i]);
        out.push_back(' ');
        return i + 2;
    }
    // "Room B2.14", "Q3.2": a capital before a decimal, each read apart.
    const size_t whole_end = is_ascii_capital(c[i]) && starts_word(c, i) ? short_run_end(c, i + 1, 3) : i;
    const size_t tenths_end =
        whole_end > i + 1 && c.compare(whole_end, 1, U".") == 0 ? short_run_end(c, whole_end + 1, 3) : whole_end;
    if (tenths_end > whole_end + 1 && ends_free_number(c, tenths_end)) {
        text::append_utf8(out, c[i]);
        out.push_back(' ');
        return i + 1;
    }
    const size_t end = ascii_digit_at(c, i) && starts_free_number(c, i) ? short_run_end(c, i, 4) : i;
    if (end == i || end >= c.size()) {
        return i;
    }
    // "a 16 A fuse", "a 13A plug": amperes before what carries them; "Plan 2 A" keeps its letter.
    const size_t amp = c[end] == ' ' ? end + 1 : end;
    if (amp + 2 < c.size() && c[amp] == 'A' && c[amp + 1] == ' ' &&
        listed(CURRENT_CARRIERS, word_starting_at(c, amp + 2))) {
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + " amp";
        return amp + 1;
    }
    // "5600K", "a 2700 K bulb": a light's colour temperature in round hundreds from 1500, kelvin.
    const size_t kelvin = c[end] == 'K' ? end : c.compare(end, 2, U" K") == 0 ? end + 1 : 0;
    const bool warm_to_cold =
        end == i + 4 && c.compare(end - 2, 2, U"00") == 0 && (c[i] > '1' || (c[i] == '1' && c[i + 1] >= '5'));
    if (kelvin != 0 && warm_to_cold && !word_at(c, kelvin + 1) && !(i > 0 && text::among(U"$\u00A3\u20AC", c[i - 1]))) {
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + " kelvin";
        return kelvin + 1;
    }
    // "1080p", "720p", "1080p60": a video's lines in two parts, as they are said, and its frame rate.
    static constexpr std::u32string_view LINES[] = {U"480", U"576", U"720", U"1080", U"1440", U"2160"};
    const std::u32string_view number(c.data() + i, end - i);
    const size_t rate_end = end + 1 < c.size() ? short_run_end(c, end + 1, 3) : end + 1;
    const bool rate = rate_end > end + 1 && !word_at(c, rate_end);
    if ((c[end] == 'p' || c[end] == 'i') && (rate || !word_at(c, end + 1)) && listed(LINES, number)) {
        const size_t split = end - 2;
        out += text::encode_utf8(std::u32string_view(c.data() + i, split - i));
        out.push_back(' ');
        out += text::encode_utf8(std::u32string_view(c.data() + split, 2));
        out.push_back(' ');
        text::append_utf8(out, c[end]);
        if (rate) {
            out.push_back(' ');
        }
        // ("1080p/120", "1440p/165 Hz": its rate after a slash.)
        const bool slashed_rate = c.compare(end + 1, 1, U"/") == 0 && short_run_end(c, end + 2, 3) > end + 2;
        out += slashed_rate ? " " : "";
        return slashed_rate ? end + 2 : end + 1;
    }
    // "4K 30p", "1080p 60p": frames a second after a video's resolution, not pence.
    static constexpr std::u32string_view FRAME_RATES[] = {U"24", U"25", U"30", U"50", U"60", U"120"};
    const bool after_resolution =
        i >= 3 && c[i - 1] == ' ' && (c[i - 2] == 'K' || c[i - 2] == 'p') && ascii_digit_at(c, i - 3);
    // "shot in 24p", "4K at 60p": after filming or a resolution, and "in" or "at".
    static constexpr std::u32string_view FILMING[] = {U"shot", U"filmed", U"recorded", U"records", U"shoots"};
    const std::u32string_view link = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
    const size_t link_start = i - 1 - link.size();
    const std::u32string_view filming = (link == U"in" || link == U"at") && link_start > 1 && c[link_start - 1] == ' '
                                            ? word_ending_at(c, link_start - 1)
                                            : U"";
    const bool filmed = listed_in_either_case(FILMING, std::u32string(filming)) ||
                        (filming.size() >= 2 && (filming.back() == 'K' || filming.back() == 'p') &&
                         is_ascii_digit(filming[filming.size() - 2]));
    if ((after_resolution || filmed) && c.compare(end, 1, U"p") == 0 && !word_at(c, end + 1) &&
        listed(FRAME_RATES, number)) {
        out += text::encode_utf8(number) + " p";
        return end + 1;
    }
    // "4K/60p", "6.2K/30p": a video's resolution and its frames, "4 K 60 p".
    const size_t resolution_end = end - i <= 2 ? plain_number_end(c, i) : i;
    const size_t frames_end =
        c.compare(resolution_end, 2, U"K/") == 0 ? short_run_end(c, resolution_end + 2, 3) : resolution_end;
    // ("4K/60fps", "4K/120Hz", "4K/120": frames a second or a refresh rate.)
    const std::u32string_view rate_unit = c.compare(frames_end, 3, U"fps") == 0  ? U"fps"
                                          : c.compare(frames_end, 2, U"Hz") == 0 ? U"Hz"
                                          : c.compare(frames_end, 1, U"p") == 0  ? U"p"
                                                                                 : U"";
    if (frames_end > resolution_end + 2 && !word_at(c, frames_end + rate_unit.size())) {
        out += text::encode_utf8(std::u32string_view(c.data() + i, resolution_end - i)) + " K " +
               text::encode_utf8(std::u32string_view(c.data() + resolution_end + 2, frames_end - resolution_end - 2)) +
               (rate_unit.empty() ? "" : " " + text::encode_utf8(rate_unit));
        return frames_end + rate_unit.size();
    }
    // "48°51′N", "2°21'30\"E", "52° 31' 12\" N", "48.8566° N", "40°N": degrees, minutes and seconds of a
    // coordinate.
    const size_t degrees_end = end - i <= 3 ? plain_number_end(c, i) : i;
    if (degrees_end == i || degrees_end >= c.size() || c[degrees_end] != U'\u00B0') {
        return i;
    }
    size_t k = degrees_end + 1;
    // A part's leading zeros are not said: "−05° 03′" minus five degrees three minutes.
    const auto part = [&](size_t from, size_t to) {
        while (to - from > 1 && c[from] == '0' && ascii_digit_at(c, from + 1)) {
            ++from;
        }
        return text::encode_utf8(std::u32string_view(c.data() + from, to - from));
    };
    const auto counted = [](const std::string & n, std::string_view word) {
        return n + ' ' + std::string(n == "1" ? word.substr(0, word.size() - 1) : word);
    };
    std::string parts = counted(part(i, degrees_end), "degrees");
    static constexpr std::pair<std::u32string_view, std::string_view> MARKS[] = {{U"\u2032'", "minutes"},
                                                                                 {U"\u2033\"", "seconds"}};
    for (const auto & [marks, word] : MARKS) {
        const size_t from = k + 1 < c.size() && c[k] == ' ' && ascii_digit_at(c, k + 1) ? k + 1 : k;
        const size_t part_end = short_run_end(c, from, 2);
        const size_t value_end = part_end > from ? plain_number_end(c, from) : from;
        if (value_end > from && value_end < c.size() && text::among(marks, c[value_end])) {
            parts += ' ' + counted(part(from, value_end), word);
            k = value_end + 1;
        }
    }
    static constexpr std::pair<char32_t, std::string_view> POINTS[] = {
        {'N', " north"}, {'S', " south"}, {'E', " east"}, {'W', " west"}};
    const size_t point = one_blank_past(c, k);
    const auto row = std::find_if(std::begin(POINTS), std::end(POINTS),
                                  [&](const auto & p) { return point < c.size() && p.first == c[point]; });
    if (row == std::end(POINTS) || word_at(c, point + 1)) {
        // "45° 30′", "−05° 23′ 28″": an angle's degrees and minutes, with no compass point.
        if (k == degrees_end + 1 || word_at(c, k)) {
            return i;
        }
        out += parts;
        return k;
    }
    out += parts;
    out += row->second;
    return point + 1;
}

}  // namespace

namespace {

// What en_media_words writes for the text at i (the position after it), or i.
size_t media_word_at(const std::u32string & c, size_t i, std::string & out) {
    // "Episode 3x07": a season by its episode.
    static constexpr std::u32string_view EPISODE_WORDS[] = {U"Episode ", U"episode ", U"Ep. ", U"ep. "};
    for (const std::u32string_view word : EPISODE_WORDS) {
        const size_t season = i + word.size();
        const size_t cross =
            c.compare(i, word.size(), word) == 0 && starts_word(c, i) ? short_run_end(c, season, 2) : season;
        const size_t episode_end =
            cross > season && c.compare(cross, 1, U"x") == 0 ? short_run_end(c, cross + 1, 2) : cross;
        if (episode_end == cross + 3 && !word_at(c, episode_end)) {
            out += "season ";
            append_count(out, c, season, cross);
            out += " episode ";
            append_count(out, c, cross + 1, episode_end);
            return episode_end;
        }
    }
    // "S01E05": a season's episode.
    const bool season = (c[i] == 'S' || c[i] == 's') && starts_word(c, i);
    const size_t season_end = season ? short_run_end(c, i + 1, 2) : i;
    const size_t episode =
        season_end > i + 1 && season_end + 1 < c.size() && c[season_end] == ' ' ? season_end + 1 : season_end;
    const bool episode_letter = episode > i + 1 && episode < c.size() && (c[episode] == 'E' || c[episode] == 'e');
    const size_t episode_end = episode_letter ? short_run_end(c, episode + 1, 3) : i;
    if (episode_end > episode + 1 && !word_at(c, episode_end)) {  // "S01E05", "S3 E4"
        out += "season ";
        append_count(out, c, i + 1, season_end);
        out += " episode ";
        append_count(out, c, episode + 1, episode_end);
        return episode_end;
    }
    // "S2 finale": a season's episode.
    static constexpr std::u32string_view SEASON_EPISODES[] = {U"finale", U"premiere", U"opener"};
    if (season_end > i + 1 && episode == season_end + 1 && listed(SEASON_EPISODES, word_starting_at(c, episode))) {
        out += "season ";
        append_count(out, c, i + 1, season_end);
        return season_end;
    }
    // "\u2669 = 60", "\u2669. = 60": a tempo, quarter notes (dotted ones) a minute.
    static constexpr std::pair<char32_t, std::string_view> NOTES[] = {{U'\u2669', "quarter note"},
                                                                      {U'\u266A', "eighth note"}};
    const std::string_view note = words_for(NOTES, c[i]);
    const bool dotted = c.compare(i + 1, 1, U".") == 0;
    const size_t sign = one_blank_past(c, dotted ? i + 2 : i + 1);
    const size_t tempo = one_blank_past(c, sign + 1);
    if (!note.empty() && sign < c.size() && c[sign] == '=' && ascii_digit_at(c, tempo)) {
        out += dotted ? "dotted " : "";
        out += note;
        out += " equals ";
        return tempo;
    }
    // "\u2605\u2605\u2605\u2605\u2606": four out of five stars.
    if (c[i] != U'\u2605') {
        return i;
    }
    size_t full = i;
    while (full < c.size() && c[full] == U'\u2605') {
        ++full;
    }
    size_t all = full;
    while (all < c.size() && c[all] == U'\u2606') {
        ++all;
    }
    if (i > 0 && !text::is_py_space(c[i - 1])) {
        out.push_back(' ');
    }
    // "4.5★", "5 ★", "a 5★ hotel": one star after a number names the rating's unit, in the
    // singular before a noun.
    const size_t number = i > 1 && c[i - 1] == ' ' ? i - 2 : i - 1;
    if (i > 0 && ascii_digit_at(c, number) && all == i + 1) {
        static constexpr std::u32string_view LINKS[] = {U"by", U"on", U"in", U"from", U"and", U"or", U"for", U"at"};
        const std::u32string_view next = all + 1 < c.size() && c[all] == ' ' ? word_starting_at(c, all + 1) : U"";
        const bool noun = !next.empty() && text::is_lowercase(next[0]) && !listed(LINKS, next);
        const bool one = c[number] == '1' && (number == 0 || text::is_py_space(c[number - 1]));
        out += one || noun ? "star" : "stars";
        return all;
    }
    out += std::to_string(full - i);
    if (all > full) {
        out += " out of " + std::to_string(all - i);
    }
    out += full - i == 1 && all == full ? " star" : " stars";
    return all;
}

}  // namespace

namespace {

// What en_flight_words writes for the text at i (the position after it), or i.
size_t flight_word_at(const std::u32string & c, size_t i, std::string & out) {
    // "FL350": a flight level, its digits one by one.
    if (c[i] == 'F' && i + 1 < c.size() && c[i + 1] == 'L' && starts_word(c, i) &&
        short_run_end(c, i + 2, 3) == i + 5 && !word_at(c, i + 5)) {
        out += "flight level";
        for (size_t k = i + 2; k < i + 5; ++k) {
            out.push_back(' ');
            out.push_back(static_cast<char>(c[k]));
        }
        return i + 5;
    }
    // "runway 27L", "RWY 09R": a runway and its side.
    static constexpr std::pair<char32_t, std::string_view> SIDES[] = {
        {'L', " left"}, {'R', " right"}, {'C', " center"}};
    const bool runway =
        i > 1 && c[i - 1] == ' ' && (word_before_is(c, i - 1, U"runway") || word_ending_at(c, i - 1) == U"RWY");
    const size_t number_end = runway ? short_run_end(c, i, 2) : i;
    if (number_end == i || number_end >= c.size() || word_at(c, number_end + 1)) {
        return i;
    }
    const std::string_view side = words_for(SIDES, c[number_end]);
    if (side.empty()) {
        return i;
    }
    out += text::encode_utf8(std::u32string_view(c.data() + i, number_end - i));
    out += side;
    return number_end + 1;
}

}  // namespace

Rewrite en_flight_words(std::string_view text) {
    const bool candidates = text.find("FL") != std::string_view::npos ||
                            text.find("unway ") != std::string_view::npos ||
                            text.find("RWY ") != std::string_view::npos;
    if (!candidates) {
        return std::nullopt;
    }
    return rewrite_each(text, flight_word_at);
}

Rewrite en_media_words(std::string_view text) {
    // An episode holds digits, a rating its stars, a tempo its note.
    const bool candidates =
        text.find_first_of("0123456789") != std::string_view::npos || text.find("\u2605") != std::string_view::npos ||
        text.find("\u2669") != std::string_view::npos || text.find("\u266A") != std::string_view::npos;
    if (!candidates) {
        return std::nullopt;
    }
    return rewrite_each(text, media_word_at);
}

Rewrite en_climb_slashes(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "+1,120 m/−980 m", "+850 m / -420 m": a route's climb and descent, two measures apart.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '/' || i < 4) {
            return i;
        }
        const size_t unit_end = c[i - 1] == ' ' ? i - 1 : i;
        const std::u32string_view unit = word_ending_at(c, unit_end);
        const size_t unit_start = unit_end - unit.size();
        const size_t number_end = unit_start - (unit_start > 0 && c[unit_start - 1] == ' ' ? 1 : 0);
        size_t number = number_end;
        while (number > 0 && (ascii_digit_at(c, number - 1) || c[number - 1] == ',' || c[number - 1] == '.')) {
            --number;
        }
        const size_t after = one_blank_past(c, i + 1);
        // (A grouped climb's sign is a word by now: "plus 1,120 m".)
        const bool plus =
            number > 0 && (c[number - 1] == '+' || (number >= 5 && c.compare(number - 5, 5, U"plus ") == 0));
        const bool climb = !unit.empty() && std::all_of(unit.begin(), unit.end(), is_ascii_letter) &&
                           unit.size() <= 2 && number < number_end && plus && after < c.size() &&
                           text::among(U"-\u2212", c[after]) && ascii_digit_at(c, after + 1);
        if (!climb) {
            return i;
        }
        if (unit_end < i) {
            out.pop_back();
        }
        out += ", ";
        return after;
    });
}

Rewrite en_measure_range_hyphens(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    // "20 Hz-20 kHz", "24mm-70mm": a range of measures with their units written twice.
    const std::optional<std::u32string> ranged = lang::common::measure_range_dashes_as(text::decode_utf8(text), U"to");
    return ranged ? std::optional<std::string>(text::encode_utf8(*ranged)) : std::nullopt;
}

Rewrite en_one_sign_degrees(std::string_view text) {
    if (text.find("\u2103") == std::string_view::npos && text.find("\u2109") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != U'\u2103' && c[i] != U'\u2109') {
            return i;
        }
        out += c[i] == U'\u2103' ? "\u00B0C" : "\u00B0F";
        return i + 1;
    });
}

Rewrite en_short_marks(std::string_view text) {
    return rewrite_each(text, short_mark_at);
}

Rewrite en_degree_ranges(std::string_view text) {
    if (text.find("\u00B0") == std::string_view::npos) {
        return std::nullopt;
    }
    // "20°-25°C", "20°C–25°C", "70°-75°": a range of degrees with its unit written twice, read
    // as "20-25°C".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || ascii_digit_at(c, i - 1)) {
            return i;
        }
        // "Temps: 18/9°C": a day's high and low, no fraction (a fraction of a degree is proper, "3/4°").
        const size_t high_end = starts_free_number(c, i) && c.compare(i - std::min<size_t>(i, 1), 1, U"/") != 0
                                    ? short_run_end(c, i, 2)
                                    : i;
        const size_t low_end =
            high_end > i && c.compare(high_end, 1, U"/") == 0 ? short_run_end(c, high_end + 1, 2) : i;
        if (low_end > high_end + 1 && c.compare(one_blank_past(c, low_end), 1, U"\u00B0") == 0 &&
            std::stoi(text::encode_utf8(c.substr(i, high_end - i))) >=
                std::stoi(text::encode_utf8(c.substr(high_end + 1, low_end - high_end - 1)))) {
            out += text::encode_utf8(c.substr(i, high_end - i)) + " and ";
            return high_end + 1;
        }
        // "10 °C-15 °C": a blank may stand before each sign.
        const size_t first_end = plain_number_end(c, i);
        const size_t first_sign = one_blank_past(c, first_end);
        if (first_sign >= c.size() || c[first_sign] != U'\u00B0') {
            return i;
        }
        const auto scale_at = [&](size_t k) { return k < c.size() && (c[k] == 'C' || c[k] == 'F') ? c[k] : U'\0'; };
        const char32_t first_scale = scale_at(first_sign + 1);
        const size_t dash = first_sign + (first_scale ? 2 : 1);
        if (dash >= c.size() || (c[dash] != '-' && c[dash] != U'\u2013') || !ascii_digit_at(c, dash + 1)) {
            return i;
        }
        const size_t second_end = plain_number_end(c, dash + 1);
        const size_t second_sign = one_blank_past(c, second_end);
        if (second_sign >= c.size() || c[second_sign] != U'\u00B0') {
            return i;
        }
        const char32_t second_scale = scale_at(second_sign + 1);
        if ((first_scale && first_scale != second_scale) || word_at(c, second_sign + (second_scale ? 2 : 1))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, first_end - i)) + "-";
        return dash + 1;
    });
}

// The end of the joint at k of a range of signed numbers and whether it is an ellipsis ("…" or
// "..."); k when none stands there.
size_t signed_range_joint(const std::u32string & c, size_t k, bool & ellipsis) {
    ellipsis = c.compare(k, 3, U"...") == 0 || c.compare(k, 1, U"\u2026") == 0;
    if (ellipsis) {
        return k + (c[k] == '.' ? 3 : 1);
    }
    return k < c.size() && (c[k] == '-' || c[k] == U'\u2013') ? k + 1 : k;
}

Rewrite en_signed_ranges(std::string_view text) {
    // "−3…+5 °C", "-3...5°", "−3–+5 °C": a range with a signed number, its joint read "to"
    // (a dash only before a sign: "−3–5" reads as a range already).
    const auto sign_at = [](const std::u32string & c, size_t k) {
        return k < c.size() && text::among(U"+-\u2212", c[k]) && ascii_digit_at(c, k + 1);
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const bool signed_first = i > 0 && sign_at(c, i - 1) && (i == 1 || !(word_at(c, i - 2) || c[i - 2] == '.'));
        if (!ascii_digit_at(c, i) || !(signed_first || starts_free_number(c, i))) {
            return i;
        }
        const size_t end = plain_number_end(c, i);
        bool ellipsis = false;
        // ("−4/+6 s/d": a watch's rate from its loss to its gain.)
        const bool slashed = signed_first && c[i - 1] != '+' && c.compare(end, 2, U"/+") == 0;
        const size_t joint_end = slashed ? end + 1 : signed_range_joint(c, end, ellipsis);
        const bool signed_second = sign_at(c, joint_end);
        if (joint_end == end || !(signed_second || (ellipsis && signed_first && ascii_digit_at(c, joint_end)))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + " to ";
        return joint_end;
    });
}

Rewrite en_number_sign_labels(std::string_view text) {
    if (text.find('#') == std::string_view::npos) {
        return std::nullopt;
    }
    // "MLS# 12345678", "Ref #: 5531": a label's number sign apart from its number, read as "#12345678".
    // The sign is spaced or follows a word of two letters or more ("C# 10" is the language).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '#') {
            return i;
        }
        size_t letters = 0;
        while (letters < i && is_ascii_letter(c[i - letters - 1])) {
            ++letters;
        }
        const bool glued = letters >= 2 && starts_word(c, i - letters);
        const bool spaced = i >= 3 && c[i - 1] == ' ' && is_ascii_letter(c[i - 2]);
        const size_t code = c.compare(i + 1, 2, U": ") == 0           ? i + 3
                            : glued && c.compare(i + 1, 1, U" ") == 0 ? i + 2
                                                                      : i;
        if (code == i || !(glued || spaced) ||
            !(ascii_digit_at(c, code) || (code < c.size() && is_ascii_capital(c[code])))) {
            return i;
        }
        // ("Phone #: 555-1234", "555-123-4567": the sign's word before a telephone number, which a
        // sign would hide; "Meter #: 40-1123-889" is a code.)
        std::u32string shape;
        size_t digits_end = code;
        for (size_t group = code; ascii_digit_at(c, group); group = digits_end + 1) {
            digits_end = group;
            while (ascii_digit_at(c, digits_end)) {
                ++digits_end;
            }
            shape.push_back(static_cast<char32_t>('0' + std::min<size_t>(digits_end - group, 9)));
            if (c.compare(digits_end, 1, U"-") != 0) {
                break;
            }
        }
        const bool telephone = shape == U"34" || shape == U"334" || shape == U"1334";
        if (shape.size() > 1 && (telephone || shape.size() == 2)) {
            out += glued ? " number" : "number";
            return i + 1;
        }
        out += glued ? " #" : "#";
        return code;
    });
}

Rewrite en_room_counts(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "2BR/2BA", "3 bd/2 ba": a listing's bedrooms and bathrooms, "2BR, 2BA"; "floor 4/9": the
    // floor of a building of so many, "floor 4 of 9".
    static constexpr std::u32string_view BEDROOMS[] = {U"BR", U"bd", U"bed", U"beds"};
    static constexpr std::u32string_view BATHROOMS[] = {U"BA", U"ba", U"bath", U"baths"};
    static constexpr std::u32string_view FLOOR[] = {U"floor", U"Floor"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '/' || i < 3) {
            return i;
        }
        size_t floor = i;
        while (floor > i - 2 && ascii_digit_at(c, floor - 1)) {
            --floor;
        }
        const size_t floors_end = short_run_end(c, i + 1, 3);
        if (floor < i && floor > 5 && c[floor - 1] == ' ' && listed(FLOOR, word_ending_at(c, floor - 1)) &&
            floors_end > i + 1 && !word_at(c, floors_end) && !ascii_digit_at(c, floors_end) &&
            c.compare(floors_end, 1, U"/") != 0) {
            out += " of ";
            return i + 1;
        }
        size_t count_end = i;
        while (count_end > 0 && is_ascii_letter(c[count_end - 1])) {
            --count_end;
        }
        const std::u32string_view bedrooms(c.data() + count_end, i - count_end);
        const size_t digit = count_end > 1 && c[count_end - 1] == ' ' ? count_end - 2 : count_end - 1;
        const size_t baths = plain_number_end(c, i + 1);
        const size_t unit = baths < c.size() && c[baths] == ' ' ? baths + 1 : baths;
        if (!listed(BEDROOMS, bedrooms) || !ascii_digit_at(c, digit) || baths == i + 1 ||
            !listed(BATHROOMS, word_starting_at(c, unit))) {
            return i;
        }
        out += ", ";
        return i + 1;
    });
}

Rewrite en_employer_numbers(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t prefix_end = starts_free_number(c, i) ? short_run_end(c, i, 2) : i;
        if (prefix_end != i + 2 || c.compare(prefix_end, 1, U"-") != 0 || short_run_end(c, i + 3, 7) != i + 10 ||
            !ends_free_number(c, i + 10) || (c.compare(i + 10, 1, U"-") == 0 && ascii_digit_at(c, i + 11))) {
            return i;
        }
        for (size_t k = i; k < i + 10; ++k) {
            out += k > i ? " " : "";
            out += c[k] == '-' ? std::string("dash") : std::string(1, static_cast<char>(c[k]));
        }
        return i + 10;
    });
}

Rewrite en_last_digits(std::string_view text) {
    if (text.find("ending") == std::string_view::npos) {
        return std::nullopt;
    }
    // "card ending in 4321", "Account ending 0042": a card's or an account's last digits one by one.
    static constexpr std::u32string_view HOLDERS[] = {U"account",    U"Account", U"acct", U"Acct", U"acc",
                                                      U"Acc",        U"card",    U"Card", U"Visa", U"Amex",
                                                      U"Mastercard", U"SSN",     U"phone"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || i < 8 || c[i - 1] != ' ') {
            return i;
        }
        size_t ending = i - 1;
        for (const std::u32string_view joint : {U" in", U" with"}) {
            if (c.compare(ending - joint.size(), joint.size(), joint) == 0 && ending > joint.size()) {
                ending -= joint.size();
                break;
            }
        }
        const size_t end = short_run_end(c, i, 4);
        // ("acct. ending 4321": the holder cut short.)
        const size_t holder_end = ending >= 9 && c[ending - 8] == '.' ? ending - 8 : ending - 7;
        if (word_ending_at(c, ending) != U"ending" || ending < 8 || c[ending - 7] != ' ' ||
            !listed(HOLDERS, word_ending_at(c, holder_end)) || end < i + 2 || !ends_free_number(c, end)) {
            return i;
        }
        for (size_t k = i; k < end; ++k) {
            out += k > i ? " " : "";
            out.push_back(static_cast<char>(c[k]));
        }
        return end;
    });
}

Rewrite en_dose_intervals(std::string_view text) {
    if (text.find('q') == std::string_view::npos) {
        return std::nullopt;
    }
    // "q6h", "q4-6h": a dose's interval in hours, "every 6 hours", "every 4 to 6 hours".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != 'q' || !starts_word(c, i) || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t first_end = short_run_end(c, i + 1, 2);
        const bool range = first_end < c.size() && c[first_end] == '-' && ascii_digit_at(c, first_end + 1);
        const size_t hours = range ? short_run_end(c, first_end + 1, 2) : first_end;
        if (hours >= c.size() || c[hours] != 'h' || word_at(c, hours + 1)) {
            return i;
        }
        const std::u32string_view first(c.data() + i + 1, first_end - i - 1);
        if (!range && first == U"1") {
            out += "every hour";
            return hours + 1;
        }
        out += "every " + text::encode_utf8(first);
        if (range) {
            out += " to " + text::encode_utf8(std::u32string_view(c.data() + first_end + 1, hours - first_end - 1));
        }
        out += " hours";
        return hours + 1;
    });
}

Rewrite en_clock_halves(std::string_view text) {
    // A half of the day with its points, or a digit before a or p.
    const auto digit_before_half = [&] {
        for (size_t k = text.find_first_of("ap"); k != std::string_view::npos; k = text.find_first_of("ap", k + 1)) {
            const size_t number = k > 1 && text[k - 1] == ' ' ? k - 2 : k - 1;
            if (k > 0 && text[number] >= '0' && text[number] <= '9') {
                return true;
            }
        }
        return false;
    };
    if (text.find(".m.") == std::string_view::npos && text.find(".M.") == std::string_view::npos &&
        !digit_before_half()) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "3 p.m., then", "9 a.m.; 5 p.m.)": the half of the day's last point before a comma,
        // a semicolon or a closing bracket goes, as it ends no sentence.
        // ("The P.M., who": a half of the day comes after its hour.)
        const bool half = i >= 4 && (c[i - 1] == 'm' || c[i - 1] == 'M') && c[i - 2] == '.' &&
                          text::among(U"apAP", c[i - 3]) &&
                          (ascii_digit_at(c, i - 4) || (c[i - 4] == ' ' && ascii_digit_at(c, i - 5)));
        if (half && c[i] == '.' && i + 1 < c.size() && text::among(U",;)", c[i + 1])) {
            return i + 1;
        }
        // "Open 10am–late": from a clock time till late.
        const bool after_half = i >= 3 && (c[i - 1] == 'm' || c[i - 1] == 'M') && text::among(U"apAP", c[i - 2]) &&
                                ascii_digit_at(c, i - 3);
        if (after_half && text::among(U"-\u2013", c[i]) && c.compare(i + 1, 4, U"late") == 0 && !word_at(c, i + 5)) {
            out += " till ";
            return i + 1;
        }
        if (!ascii_digit_at(c, i) || ascii_digit_at(c, i - 1) || word_at(c, i - 1)) {
            return i;
        }
        // "12.30–2.30pm", "9.30-5.30 p.m.", "7.30-9pm": a span of clock times with points before its
        // half of the day, "12:30–2:30pm" (the second may be a whole hour).
        const auto clock_end = [&](size_t from, bool whole) -> size_t {
            const size_t hour_end = short_run_end(c, from, 2);
            const bool minutes = hour_end > from && c.compare(hour_end, 1, U".") == 0 &&
                                 short_run_end(c, hour_end + 1, 2) == hour_end + 3 && c[hour_end + 1] <= '5';
            const bool plain = whole && hour_end > from && !ascii_digit_at(c, hour_end + 1);
            const unsigned long hour =
                minutes || plain ? std::stoul(text::encode_utf8(c.substr(from, hour_end - from))) : 0;
            return hour < 1 || hour > 12 ? 0 : minutes ? hour_end + 3 : hour_end;
        };
        const size_t from_end = clock_end(i, false);
        const size_t to_end = from_end != 0 && from_end + 1 < c.size() && text::among(U"-\u2013", c[from_end])
                                  ? clock_end(from_end + 1, true)
                                  : 0;
        const size_t half_at = to_end != 0 && c.compare(to_end, 1, U" ") == 0 ? to_end + 1 : to_end;
        if (to_end != 0 && half_at + 1 < c.size() && text::among(U"apAP", c[half_at]) &&
            ((text::among(U"mM", c[half_at + 1]) && !word_at(c, half_at + 2)) ||
             c.compare(half_at + 1, 2, U".m") == 0)) {
            for (size_t k = i; k < to_end; ++k) {
                out += c[k] == '.' ? std::string(":") : text::encode_utf8(std::u32string_view(c.data() + k, 1));
            }
            return to_end;
        }
        // "7a-3p", "11p–7a": a shift's hours, "7am-3pm".
        const size_t first = short_run_end(c, i, 2);
        const size_t dash = first + 1;
        if (first == i || first >= c.size() || !text::among(U"ap", c[first]) || dash >= c.size() ||
            !text::among(U"-\u2013", c[dash]) || !ascii_digit_at(c, dash + 1)) {
            return i;
        }
        const size_t second = short_run_end(c, dash + 1, 2);
        if (second == dash + 1 || second >= c.size() || !text::among(U"ap", c[second]) || word_at(c, second + 1)) {
            return i;
        }
        // (Hours of a clock, not both a: "3a-5a" may be a section's parts.)
        const auto hour = [&](size_t from, size_t to) {
            const unsigned value = std::stoul(text::encode_utf8(std::u32string_view(c.data() + from, to - from)));
            return value >= 1 && value <= 12;
        };
        if (!hour(i, first) || !hour(dash + 1, second) || (c[first] == 'a' && c[second] == 'a')) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, first - i + 1)) + "m-" +
               text::encode_utf8(std::u32string_view(c.data() + dash + 1, second - dash)) + "m";
        return second + 1;
    });
}

Rewrite en_between_ranges(std::string_view text) {
    if (text.find("etween ") == std::string_view::npos) {
        return std::nullopt;
    }
    // "between 5-10 people", "between $5–$10", "between 5%-10%", "between 9am-5pm", "between
    // 10:00-12:00": a range after between, read with "and".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!(c.compare(i, 8, U"between ") == 0 || c.compare(i, 8, U"Between ") == 0) || !starts_word(c, i)) {
            return i;
        }
        size_t k = i + 8;
        k += k < c.size() && text::among(U"$\u20AC\u00A3", c[k]) ? 1 : 0;
        const size_t number = k;
        while (k < c.size() &&
               (ascii_digit_at(c, k) || (k > number && text::among(U",.", c[k]) && ascii_digit_at(c, k + 1)) ||
                (k > number && c[k] == U':' && ascii_digit_at(c, k + 1) && ascii_digit_at(c, k + 2)))) {
            ++k;
        }
        const size_t number_end = k;
        k += k > number && k < c.size() && text::among(U"%\u00B0kKM", c[k]) ? 1 : 0;
        // ("between 9am-5pm".)
        k += k == number_end && (c.compare(k, 2, U"am") == 0 || c.compare(k, 2, U"pm") == 0) ? 2 : 0;
        const bool dash = k > number && k + 1 < c.size() && text::among(U"-\u2013", c[k]);
        const size_t second = dash && text::among(U"$\u20AC\u00A3", c[k + 1]) ? k + 2 : k + 1;
        if (!dash || number_end == number || !ascii_digit_at(c, second)) {
            return i;
        }
        // ("between 2024-05-01 and …", "between 2019-20 and 2021-22", "between 555-1234 and …": a
        // date, a season or a telephone number, each one of the two.)
        size_t second_end = second;
        while (ascii_digit_at(c, second_end)) {
            ++second_end;
        }
        const std::u32string_view view(c);
        const bool telephone =
            second == k + 1 && lang::common::local_telephone_shape(view.substr(number, number_end - number),
                                                                   view.substr(second, second_end - second));
        const size_t after_and = c.compare(second_end, 5, U" and ") == 0 ? second_end + 5 : second_end;
        const bool other_range = after_and > second_end && (ascii_digit_at(c, after_and) || amount_at(c, after_and));
        if (telephone || c.compare(second_end, 1, U"-") == 0 || other_range) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, k - i)) + " and ";
        return k + 1;
    });
}

Rewrite en_percentage_points(std::string_view text) {
    if (text.find(" pp.") == std::string_view::npos) {
        return std::nullopt;
    }
    // "rose 0.75 pp.": after a decimal, pp. is percentage points, never pages; its point ends a
    // sentence unless a small letter, a comma or a closing bracket follows.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c.compare(i, 4, U" pp.") != 0 || word_at(c, i + 4)) {
            return i;
        }
        size_t k = i;
        while (ascii_digit_at(c, k - 1)) {
            --k;
        }
        if (k == i || k < 2 || c[k - 1] != '.' || !ascii_digit_at(c, k - 2)) {
            return i;
        }
        const bool inside = i + 4 < c.size() && (text::among(U",;)", c[i + 4]) ||
                                                 (c[i + 4] == ' ' && i + 5 < c.size() && text::is_lowercase(c[i + 5])));
        out += inside ? " percentage points" : " percentage points.";
        return i + 4;
    });
}

Rewrite en_signs(std::string_view text) {
    return rewrite_each(text, sign_word_at);
}

Rewrite number_powers(std::string_view text, char32_t decimal, const PowerWords & words) {
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        return power_at(c, i, out, decimal, words);
    });
}

Rewrite en_tech_numbers(std::string_view text) {
    return rewrite_each(text, tech_number_at);
}

// "15.5/34", "1.5/2.5": a decimal and a number parted by a slash at k, the slash said; a mark on
// a scale ("3.5/5", "8.5/10") and a document's identifier ("DOI 10.1000/182") stay. Its end, or k.
size_t decimal_over_number(const std::u32string & c, size_t k, std::string & out) {
    if ((k >= 4 && c.compare(k - 4, 4, U"DOI ") == 0) || (k >= 6 && c.compare(k - 6, 6, U"D O I ") == 0)) {
        return k;
    }
    const size_t whole = starts_free_number(c, k) ? short_run_end(c, k, 3) : k;
    const size_t point_end = whole > k && c.compare(whole, 1, U".") == 0 ? short_run_end(c, whole + 1, 3) : whole;
    if (point_end <= whole + 1 || c.compare(point_end, 1, U"/") != 0) {
        return k;
    }
    // ("12.5/40/60": more numbers after more slashes.)
    std::string said = text::encode_utf8(std::u32string_view(c.data() + k, point_end - k));
    size_t end = point_end;
    size_t parts = 0;
    while (c.compare(end, 1, U"/") == 0) {
        const size_t next_end = plain_number_end(c, end + 1);
        if (next_end == end + 1 || next_end - end - 1 > 7) {
            return k;
        }
        said += " slash " + text::encode_utf8(std::u32string_view(c.data() + end + 1, next_end - end - 1));
        end = next_end;
        ++parts;
    }
    static constexpr std::u32string_view SCALES[] = {U"4", U"5", U"10", U"20", U"100"};
    const std::u32string_view denominator(c.data() + point_end + 1, end - point_end - 1);
    if (parts == 0 || !ends_free_number(c, end) || (parts == 1 && listed(SCALES, denominator))) {
        return k;
    }
    out += said;
    return end;
}

Rewrite en_decimal_slashes(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, decimal_over_number);
}

Rewrite en_word_slash_numbers(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '/' || i == 0 || !is_ascii_letter(c[i - 1]) || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        size_t whole_end = i + 1;
        while (ascii_digit_at(c, whole_end)) {
            ++whole_end;
        }
        // ("HTTP/1.1" is a protocol's version.)
        const bool decimal = plain_number_end(c, i + 1) > whole_end && !is_ascii_capital(c[i - 1]);
        const bool bits = i >= 3 && c.compare(i - 3, 3, U"bit") == 0;
        if (!decimal && !bits) {
            return i;
        }
        out += " / ";
        return i + 1;
    });
}

Rewrite en_fertilizer_ratios(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::u32string> apart = lang::common::number_triples_apart(
        text::decode_utf8(text), {U"NPK", U"N-P-K", U"fertilizer", U"fertiliser", U"feed"}, U" ");
    return apart ? std::optional<std::string>(text::encode_utf8(*apart)) : std::nullopt;
}

Rewrite en_kill_death_assists(std::string_view text) {
    if (text.find("K/D/A") == std::string_view::npos && text.find("KDA") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i) || i < 4) {
            return i;
        }
        static constexpr std::u32string_view LABELS[] = {U"K/D/A", U"KDA"};
        static constexpr std::u32string_view VERBS[] = {U"was", U"is", U"of", U"went"};
        size_t label_end = c[i - 1] == ' ' ? i - 1 : i;
        label_end = label_end < i && label_end > 0 && c[label_end - 1] == ':' ? label_end - 1 : label_end;
        const std::u32string_view verb = label_end < i ? word_ending_at(c, label_end) : U"";
        if (listed(VERBS, verb) && label_end > verb.size() + 1 && c[label_end - verb.size() - 1] == ' ') {
            label_end -= verb.size() + 1;
        }
        const auto label_before = [&](std::u32string_view label) {
            const size_t n = label.size();
            return label_end >= n && c.compare(label_end - n, n, label) == 0 &&
                   (label_end == n || !word_at(c, label_end - n - 1));
        };
        if (label_end == i || std::none_of(std::begin(LABELS), std::end(LABELS), label_before)) {
            return i;
        }
        std::string said;
        size_t end = i;
        for (int part = 0; part < 3; ++part) {
            const size_t at = part == 0 ? i : end + 1;
            const size_t part_end = short_run_end(c, at, 2);
            if (part_end == at || (part < 2 && c.compare(part_end, 1, U"/") != 0)) {
                return i;
            }
            said += (part == 0 ? "" : " ") + text::encode_utf8(std::u32string_view(c.data() + at, part_end - at));
            end = part_end;
        }
        if (word_at(c, end) || c.compare(end, 1, U"/") == 0) {
            return i;
        }
        out += said;
        return end;
    });
}

Rewrite en_counted_capitals(std::string_view text) {
    if (text.find("\u00D7") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::u32string> apart = lang::common::counted_capitals_apart(text::decode_utf8(text));
    return apart ? std::optional<std::string>(text::encode_utf8(*apart)) : std::nullopt;
}

Rewrite en_carbon_amounts(std::string_view text) {
    if (text.find("CO") == std::string_view::npos) {
        return std::nullopt;
    }
    // "12 t CO₂e": tonnes of carbon dioxide, or of its equivalent in other gases.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto carbon_at = [&](size_t k) {
            return c.compare(k, 3, U"CO\u2082") == 0 || c.compare(k, 3, U"CO2") == 0;
        };
        if (c.compare(i, 3, U" t ") == 0 && i > 0 && ascii_digit_at(c, i - 1) && carbon_at(i + 3)) {
            const bool one = c[i - 1] == '1' && (i == 1 || !(word_at(c, i - 2) || text::among(U".,", c[i - 2])));
            out += one ? " tonne " : " tonnes ";
            return i + 3;
        }
        if (carbon_at(i) && starts_word(c, i) && c.compare(i + 3, 1, U"e") == 0 && !word_at(c, i + 4)) {
            text::append_utf8(out, c[i]);
            text::append_utf8(out, c[i + 1]);
            text::append_utf8(out, c[i + 2]);
            out += " equivalent";
            return i + 4;
        }
        return i;
    });
}

namespace {

bool subscript_digit(char32_t x) {
    return x >= U'\u2080' && x <= U'\u2089';
}

// The word at k with its subscript counts as ASCII digits: "C₆H₁₂O₆" C6H12O6.
std::u32string formula_at(const std::u32string & c, size_t k) {
    std::u32string formula;
    for (; k < c.size() && formula.size() < 24 &&
           (is_ascii_letter(c[k]) || is_ascii_digit(c[k]) || subscript_digit(c[k]));
         ++k) {
        formula += subscript_digit(c[k]) ? char32_t('0' + (c[k] - U'\u2080')) : c[k];
    }
    return formula;
}

}  // namespace

Rewrite en_chemical_formulas(std::string_view text) {
    // Counts are digits or subscripts (E2 82 ..), charges superscripts (E2 81 ..).
    if (text.find("\xE2\x82") == std::string_view::npos && text.find("\xE2\x81") == std::string_view::npos &&
        std::none_of(text.begin(), text.end(), [](char x) { return x >= '0' && x <= '9'; })) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "0.5 M NaOH", "1 M HCl", "2 M H2SO4": molar before a chemical formula (capitals with a
        // small letter or a digit; "3 M PCs" is a plural).
        if (c[i] == 'M' && i > 1 && c[i - 1] == ' ' && ascii_digit_at(c, i - 2) && c.compare(i + 1, 1, U" ") == 0) {
            const std::u32string formula = formula_at(c, i + 2);
            const auto count = [&](bool (*kind)(char32_t)) {
                return std::count_if(formula.begin(), formula.end(), kind);
            };
            const bool plural = !formula.empty() && formula.back() == 's' && count(text::is_lowercase) == 1;
            if (!plural && chemical_formula(formula) && count(is_ascii_capital) >= 2 &&
                count(is_ascii_capital) < static_cast<std::ptrdiff_t>(formula.size())) {
                out += "molar";
                return i + 1;
            }
        }
        if (!starts_word(c, i) && !(i > 0 && text::among(U"([", c[i - 1]))) {
            return i;
        }
        const size_t count_end = ascii_digit_at(c, i) ? short_run_end(c, i, 2) : i;  // "2H₂O"
        if (count_end >= c.size() || !is_ascii_capital(c[count_end])) {
            return i;
        }
        // "Pu-239", "Co-60": an isotope of a symbol of two letters, spelled before its mass ("U-235"
        // reads so).
        const size_t mass_end = i + 3 < c.size() && c[i + 2] == '-' ? short_run_end(c, i + 3, 3) : 0;
        if (mass_end > i + 3 && !word_at(c, mass_end) && i + 1 < c.size() && text::is_lowercase(c[i + 1]) &&
            chemical_formula(std::u32string_view(c.data() + i, 2))) {
            out.push_back(static_cast<char>(c[i]));
            out.push_back(' ');
            out.push_back(static_cast<char>(std::toupper(static_cast<int>(c[i + 1]))));
            return i + 2;
        }
        // The symbols with their counts: "H2SO4", "C₆H₁₂O₆".
        const std::u32string formula = formula_at(c, count_end);
        const size_t end = count_end + formula.size();
        const bool lowered = std::any_of(c.begin() + count_end, c.begin() + end, subscript_digit);
        size_t longest_count = 0;
        for (size_t k = 0, run = 0; k < formula.size(); ++k) {
            run = is_ascii_digit(formula[k]) ? run + 1 : 0;
            longest_count = std::max(longest_count, run);
        }
        // A charge: "Na⁺", "Ca²⁺", "SO₄²⁻".
        size_t charge_end = end;
        while (charge_end < c.size() && superscript_digit(c[charge_end]) > 0) {
            ++charge_end;
        }
        const bool charged = charge_end < c.size() && text::among(U"\u207A\u207B", c[charge_end]);
        // Written in ASCII, a count inside ("H2SO4", "Fe2O3") or three symbols with a two-letter
        // one ("CuSO4"); "CO2", "WW2", "BO5" and "SnO2" are the tagger's words.
        const auto symbols = std::count_if(formula.begin(), formula.end(), is_ascii_capital);
        const bool inner_count = std::adjacent_find(formula.begin(), formula.end(), [](char32_t a, char32_t b) {
                                     return is_ascii_digit(a) && is_ascii_letter(b);
                                 }) != formula.end();
        const bool ascii_formula =
            inner_count || (symbols >= 3 && std::any_of(formula.begin(), formula.end(), text::is_lowercase));
        // ("x₁" is a variable's index; "Ca(OH)₂" keeps its brackets; a state may follow, "AgNO3(aq)".)
        const size_t after = charged ? charge_end + 1 : end;
        const bool state = c.compare(after, 4, U"(aq)") == 0 || c.compare(after, 3, U"(s)") == 0 ||
                           c.compare(after, 3, U"(l)") == 0 || c.compare(after, 3, U"(g)") == 0;
        if (!chemical_formula(formula) || longest_count > 2 || (longest_count == 0 && !charged) ||
            (!lowered && !charged && !ascii_formula) || word_at(c, after) || ascii_digit_at(c, after) ||
            (after < c.size() && text::among(U"()", c[after]) && !state)) {
            return i;
        }
        // Each symbol's letters spelled, its count glued to it ("C O2 132 g/km" keeps the count
        // apart from the number after it).
        std::string said = text::encode_utf8(std::u32string_view(c.data() + i, count_end - i));
        for (const char32_t x : formula) {
            said += said.empty() || is_ascii_digit(x) ? "" : " ";
            said.push_back(is_ascii_digit(x) ? static_cast<char>(x)
                                             : static_cast<char>(std::toupper(static_cast<int>(x))));
        }
        for (size_t k = end; charged && k < charge_end; ++k) {
            said += " " + std::string(DIGIT_WORDS[superscript_digit(c[k])]);
        }
        said += !charged ? "" : c[charge_end] == U'\u207A' ? " plus" : " minus";
        out += said;
        return after;
    });
}

Rewrite en_inverse_units(std::string_view text) {
    // A superscript minus is E2 81 BB.
    if (text.find("\xE2\x81\xBB") == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::pair<std::u32string_view, std::string_view> UNITS[] = {
        {U"s", "second"}, {U"min", "minute"}, {U"h", "hour"},       {U"d", "day"},         {U"yr", "year"},
        {U"mol", "mole"}, {U"K", "kelvin"},   {U"kg", "kilogram"},  {U"g", "gram"},        {U"L", "liter"},
        {U"l", "liter"},  {U"m", "meter"},    {U"km", "kilometer"}, {U"cm", "centimeter"}, {U"mm", "millimeter"}};
    // "0.5 s⁻¹", "9.81 m s⁻²", "8.314 J mol⁻¹ K⁻¹", "1.2 kg m⁻³": a unit to a negative power after a
    // number or a unit; a length's square and cube before it.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (i < 2 || c[i - 1] != ' ' ||
            !(is_ascii_letter(c[i - 2]) || ascii_digit_at(c, i - 2) || superscript_digit(c[i - 2]) >= 0)) {
            return i;
        }
        const std::u32string_view unit = word_starting_at(c, i);
        const size_t power = i + unit.size();
        const std::string_view name = words_for(UNITS, unit);
        if (name.empty() || power + 1 >= c.size() || c[power] != U'\u207B' || word_at(c, power + 2) ||
            !text::among(U"\u00B9\u00B2\u00B3", c[power + 1])) {
            return i;
        }
        const bool length = name.size() >= 5 && name.substr(name.size() - 5) == "meter";
        out += "per ";
        if (c[power + 1] == U'\u00B9') {
            out += name;
        } else if (length) {
            out.append(c[power + 1] == U'\u00B2' ? "square " : "cubic ").append(name);
        } else {
            out.append(name).append(c[power + 1] == U'\u00B2' ? " squared" : " cubed");
        }
        return power + 2;
    });
}

Rewrite en_expiry_months(std::string_view text) {
    static constexpr std::u32string_view LABELS[] = {U"before", U"end",    U"exp",     U"Exp",     U"EXP", U"expiry",
                                                     U"Expiry", U"EXPIRY", U"expires", U"Expires", U"BBE", U"BB"};
    if (text.find_first_of(".-") == std::string_view::npos) {
        return std::nullopt;
    }
    // "Best before: 12.2027", "EXP 2028-05": a month and its year after an expiry's label, written
    // as "12/2027" for the date reading (no decimal, no range).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_free_number(c, i) || i < 3 || c[i - 1] != ' ') {
            return i;
        }
        const size_t label_end = text::among(U":.", c[i - 2]) ? i - 2 : i - 1;
        const std::u32string_view label = word_ending_at(c, label_end);
        // ("by" only in "use by": "grew by 12.2027" is a number.)
        const size_t use_end = label_end - label.size() - 1;
        const bool use_by =
            label == U"by" && label_end > label.size() + 1 && c[use_end] == ' ' && word_before_is(c, use_end, U"use");
        if (!listed(LABELS, label) && !use_by) {
            return i;
        }
        const auto year = [&](size_t k) {
            return short_run_end(c, k, 4) == k + 4 && (c.compare(k, 2, U"19") == 0 || c.compare(k, 2, U"20") == 0);
        };
        const auto month = [&](size_t k) {
            const int value = short_run_end(c, k, 2) == k + 2 ? int(c[k] - '0') * 10 + int(c[k + 1] - '0') : 0;
            return value >= 1 && value <= 12;
        };
        const auto ends = [&](size_t k) {
            return k >= c.size() || (!ascii_digit_at(c, k) && !(text::among(U".-/", c[k]) && ascii_digit_at(c, k + 1)));
        };
        if (month(i) && c.compare(i + 2, 1, U".") == 0 && year(i + 3) && ends(i + 7)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i, 2)) + "/" +
                   text::encode_utf8(std::u32string_view(c.data() + i + 3, 4));
            return i + 7;
        }
        if (year(i) && c.compare(i + 4, 1, U"-") == 0 && month(i + 5) && ends(i + 7)) {
            out += text::encode_utf8(std::u32string_view(c.data() + i + 5, 2)) + "/" +
                   text::encode_utf8(std::u32string_view(c.data() + i, 4));
            return i + 7;
        }
        return i;
    });
}

Rewrite en_life_signs(std::string_view text) {
    if (text.find('*') == std::string_view::npos && text.find("\xE2\x80\xA0") == std::string_view::npos &&
        text.find("\xE2\x9A\xAD") == std::string_view::npos) {
        return std::nullopt;
    }
    // "(* 12 Mar 1890, † 1945)", "*1842 †1901", "⚭ 1870": a star before a birth's date, a dagger
    // before a death's, rings before a marriage's; a star between numbers multiplies.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '*' && c[i] != U'\u2020' && c[i] != U'\u26AD') {
            return i;
        }
        const size_t date = one_blank_past(c, i + 1);
        const bool led = i == 0 || text::among(U"([", c[i - 1]) ||
                         (c[i - 1] == ' ' && (c[i] != '*' || i == 1 || text::among(U",;", c[i - 2])));
        if (!led || !ascii_digit_at(c, date)) {
            return i;
        }
        // (A year within the date: "* 1 cup of flour" is a list's item.)
        bool year = false;
        for (size_t k = date; k < c.size() && k < date + 24 && !text::among(U",;)", c[k]) && !year; ++k) {
            year = ascii_digit_at(c, k) && (k == 0 || !ascii_digit_at(c, k - 1)) && short_run_end(c, k, 4) == k + 4 &&
                   !ascii_digit_at(c, k + 4) && text::among(U"12", c[k]);
        }
        if (!year) {
            return i;
        }
        out += c[i] == '*' ? "born " : c[i] == U'\u2020' ? "died " : "married ";
        return date;
    });
}

Rewrite en_number_plates(std::string_view text) {
    static constexpr std::u32string_view PLATE_WORDS[] = {U"plate", U"reg", U"registration"};
    // ("reg", "Reg" and "registration" hold "eg", "plate" and "Plate" "late".)
    if (text.find("eg") == std::string_view::npos && text.find("late") == std::string_view::npos) {
        return std::nullopt;
    }
    // "plate AB12 CDE", "Reg: KX19ABC": a British number plate after its word, spelled.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!is_ascii_capital(c[i]) || i < 4 || c[i - 1] != ' ' || i + 7 > c.size()) {
            return i;
        }
        const size_t word_end = text::among(U":.", c[i - 2]) ? i - 2 : i - 1;
        const auto capitals = [&](size_t k, size_t n) {
            return k + n <= c.size() && std::all_of(c.begin() + k, c.begin() + k + n, is_ascii_capital);
        };
        const size_t tail = c.compare(i + 4, 1, U" ") == 0 ? i + 5 : i + 4;
        if (!listed_in_either_case(PLATE_WORDS, std::u32string(word_ending_at(c, word_end))) || !capitals(i, 2) ||
            short_run_end(c, i + 2, 2) != i + 4 || !capitals(tail, 3) || word_at(c, tail + 3)) {
            return i;
        }
        std::string said;
        spell_code(c, i, tail + 3, said);
        out += said.substr(1);
        return tail + 3;
    });
}

Rewrite en_prescription_codes(std::string_view text) {
    static constexpr std::pair<std::u32string_view, std::string_view> CODES[] = {
        {U"PO", "by mouth"},    {U"BID", "twice a day"}, {U"TID", "three times a day"}, {U"QID", "four times a day"},
        {U"QHS", "at bedtime"}, {U"PRN", "as needed"},   {U"QD", "once a day"}};
    static constexpr std::pair<std::u32string_view, std::string_view> FORMS[] = {
        {U"tab", "tablet"}, {U"tabs", "tablets"}, {U"cap", "capsule"}, {U"caps", "capsules"}};
    static constexpr std::u32string_view DOSES[] = {U"mg",      U"mcg",     U"g",    U"ml",    U"mL",
                                                    U"tab",     U"tabs",    U"cap",  U"caps",  U"tablet",
                                                    U"tablets", U"capsule", U"puff", U"puffs", U"drops"};
    if (text.find("ID") == std::string_view::npos && text.find("PO") == std::string_view::npos &&
        text.find("PRN") == std::string_view::npos && text.find("Q") == std::string_view::npos) {
        return std::nullopt;
    }
    // "500 mg PO TID x 7 days", "1 tab PO BID": a prescription's codes after its dose, "by mouth
    // three times a day for 7 days".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (i < 3 || c[i - 1] != ' ') {
            return i;
        }
        const std::u32string_view word = word_starting_at(c, i);
        const size_t next = i + word.size();
        const bool after_code = !words_for(CODES, word_ending_at(c, i - 1)).empty();
        const std::string_view code = words_for(CODES, word);
        if (!code.empty() && (after_code || listed(DOSES, word_ending_at(c, i - 1)))) {
            // ("PRN pain": what it is needed for.)
            static constexpr std::u32string_view JOINED[] = {U"for", U"with", U"and", U"or", U"x", U"max", U"up"};
            const std::u32string_view after = c.compare(next, 1, U" ") == 0 ? word_starting_at(c, next + 1) : U"";
            const bool need =
                word == U"PRN" && !after.empty() && text::is_lowercase(after[0]) && !listed(JOINED, after);
            out += code;
            out += need ? " for" : "";
            return next;
        }
        const std::string_view form = words_for(FORMS, word);
        if (!form.empty() && ascii_digit_at(c, i - 2) && c.compare(next, 1, U" ") == 0 &&
            !words_for(CODES, word_starting_at(c, next + 1)).empty()) {
            out += form;
            return next;
        }
        if (word == U"x" && after_code && c.compare(next, 1, U" ") == 0 && ascii_digit_at(c, next + 1)) {
            out += "for";
            return next;
        }
        return i;
    });
}

Rewrite en_lettered_rules(std::string_view text) {
    if (text.find('-') == std::string_view::npos) {
        return std::nullopt;
    }
    // "Rule 10b-5", "17 CFR 240.10b-5": a rule's number with a letter and a dash, its parts
    // apart; a part of the code and its section with "point".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (i < 5 || c[i - 1] != ' ' || !ascii_digit_at(c, i) || !starts_free_number(c, i) ||
            !(word_before_is(c, i - 1, U"rule") || word_ending_at(c, i - 1) == U"CFR")) {
            return i;
        }
        const size_t part_end = short_run_end(c, i, 3);
        const bool sectioned = part_end > i && c.compare(part_end, 1, U".") == 0;
        const size_t rule = sectioned ? part_end + 1 : i;
        const size_t rule_end = short_run_end(c, rule, 3);
        const size_t last = rule_end + 2;
        const size_t last_end =
            rule_end > rule && c.compare(rule_end + 1, 1, U"-") == 0 && c[rule_end] >= 'a' && c[rule_end] <= 'z'
                ? short_run_end(c, last, 2)
                : last;
        if (last_end == last || word_at(c, last_end)) {
            return i;
        }
        const auto digits = [&](size_t from, size_t to) {
            return text::encode_utf8(std::u32string_view(c.data() + from, to - from));
        };
        if (sectioned) {
            out += digits(i, part_end) + " point ";
        }
        out += digits(rule, rule_end) + " ";
        out.push_back(static_cast<char>(c[rule_end]));
        out += " " + digits(last, last_end);
        return last_end;
    });
}

Rewrite en_docket_numbers(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    // "No. 3:25-cv-01234": a court's office, the case's year, its kind's letters and its number.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t office_end = short_run_end(c, i, 2);
        const size_t year = office_end + 1;
        if (office_end == i || c.compare(office_end, 1, U":") != 0 || short_run_end(c, year, 2) != year + 2 ||
            c.compare(year + 2, 1, U"-") != 0) {
            return i;
        }
        const size_t kind = year + 3;
        size_t kind_end = kind;
        while (kind_end < c.size() && kind_end - kind < 3 && c[kind_end] >= 'a' && c[kind_end] <= 'z') {
            ++kind_end;
        }
        if (kind_end - kind < 2 || c.compare(kind_end, 1, U"-") != 0) {
            return i;
        }
        const size_t number = kind_end + 1;
        const size_t number_end = short_run_end(c, number, 6);
        // ("2:24-cv-01234-ABC": the judge's initials after the number.)
        size_t initials_end = c.compare(number_end, 1, U"-") == 0 ? number_end + 1 : number_end;
        while (initials_end < c.size() && initials_end - number_end <= 4 && is_ascii_capital(c[initials_end])) {
            ++initials_end;
        }
        const bool initials = initials_end >= number_end + 3 && !word_at(c, initials_end);
        if (number_end < number + 3 || (word_at(c, number_end) && !initials)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, office_end - i)) + " " +
               text::encode_utf8(std::u32string_view(c.data() + year, 2));
        for (size_t k = kind; k < kind_end; ++k) {
            out.push_back(' ');
            out.push_back(static_cast<char>(c[k]));
        }
        out += " " + text::encode_utf8(std::u32string_view(c.data() + number, number_end - number));
        for (size_t k = number_end + 1; initials && k < initials_end; ++k) {
            out.push_back(' ');
            out.push_back(static_cast<char>(c[k]));
        }
        return initials ? initials_end : number_end;
    });
}

Rewrite kelvin_after_powers(std::string_view text, std::string_view kelvin) {
    if (text.find('K') == std::string_view::npos) {
        return std::nullopt;
    }
    // "2.3 × 10⁶ K", "10⁶K": kelvin after a power of ten.
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const size_t power_end = i > 0 && c[i - 1] == ' ' ? i - 1 : i;
        if (c[i] != 'K' || power_end < 3 || superscript_digit(c[power_end - 1]) < 0 ||
            (i + 1 < c.size() && (is_ascii_letter(c[i + 1]) || is_ascii_digit(c[i + 1])))) {
            return i;
        }
        size_t power = power_end - 1;
        while (power > 0 && (superscript_digit(c[power - 1]) >= 0 || c[power - 1] == U'\u207B')) {
            --power;
        }
        if (power < 2 || c.compare(power - 2, 2, U"10") != 0) {
            return i;
        }
        out += kelvin;
        return i + 1;
    });
}

Rewrite en_star_magnitudes(std::string_view text) {
    if (text.find(" mag") == std::string_view::npos) {
        return std::nullopt;
    }
    // "−1.46 mag": a star's magnitude after a decimal ("a 30 mag" may be a rifle's).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (i < 4 || c[i - 1] != ' ') {
            return i;
        }
        const std::u32string_view word = word_starting_at(c, i);
        if (word == U"mag" && ascii_digit_at(c, i - 2)) {
            size_t number = i - 2;
            while (number > 0 && ascii_digit_at(c, number - 1)) {
                --number;
            }
            if (number >= 2 && c[number - 1] == '.' && ascii_digit_at(c, number - 2)) {
                out += "magnitude";
                return i + 3;
            }
        }
        return i;
    });
}

Rewrite en_at_settings(std::string_view text) {
    if (text.find('@') == std::string_view::npos) {
        return std::nullopt;
    }
    // "4K@120Hz", "1080p@60fps": a setting at another, apart so that each reads ("a@b.com" is an
    // address).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '@' || i == 0 || !word_at(c, i - 1) || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t number_end = plain_number_end(c, i + 1);
        size_t unit_end = number_end;
        while (unit_end < c.size() && unit_end - number_end < 3 && is_ascii_letter(c[unit_end])) {
            ++unit_end;
        }
        if (word_at(c, unit_end) ||
            (unit_end < c.size() && text::among(U".@", c[unit_end]) && word_at(c, unit_end + 1))) {
            return i;
        }
        out += " at ";
        return i + 1;
    });
}

Rewrite en_age_brackets(std::string_view text) {
    static constexpr std::string_view TENS[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy"};
    if (text.find("4s") == std::string_view::npos) {
        return std::nullopt;
    }
    // "among 18–34s", "the 25-34s": a poll's band of ages, "eighteen to thirty fours" ("5–14s" rest
    // is in seconds).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i) || short_run_end(c, i, 2) != i + 2 ||
            !text::among(U"-\u2013", c[i + 2]) || short_run_end(c, i + 3, 2) != i + 5 ||
            c.compare(i + 5, 1, U"s") != 0 || word_at(c, i + 6)) {
            return i;
        }
        const unsigned from = two_digit_value(c, i), to = two_digit_value(c, i + 3);
        if (!(from % 10 == 5 || from == 18) || to % 10 != 4 || to < from || to - from > 16 || to / 10 > 7) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, 2)) + " to ";
        out.append(TENS[to / 10]).append(" fours");
        return i + 6;
    });
}

Rewrite en_inch_threads(std::string_view text) {
    static constexpr std::u32string_view SERIES[] = {U"UNC",    U"UNF",    U"UNEF", U"NPT",   U"BSP",   U"BSW",
                                                     U"thread", U"tripod", U"bolt", U"bolts", U"screw", U"screws"};
    if (text.find("-") == std::string_view::npos) {
        return std::nullopt;
    }
    // "3/8-16 UNC", "1/4-20 UNF", "a 1/4-20 tripod thread": a bolt's size in inches and its threads
    // an inch, "three eighths sixteen".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t over = short_run_end(c, i, 1);
        const size_t under_end = over > i && c.compare(over, 1, U"/") == 0 ? short_run_end(c, over + 1, 2) : 0;
        const size_t threads_end =
            under_end > over + 1 && c.compare(under_end, 1, U"-") == 0 ? short_run_end(c, under_end + 1, 2) : 0;
        if (threads_end <= under_end + 1 || c.compare(threads_end, 1, U" ") != 0 ||
            !listed(SERIES, word_starting_at(c, threads_end + 1))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, under_end - i)) + " " +
               text::encode_utf8(std::u32string_view(c.data() + under_end + 1, threads_end - under_end - 1));
        return threads_end;
    });
}

Rewrite en_slot_lanes(std::string_view text) {
    if (text.find("PCI") == std::string_view::npos) {
        return std::nullopt;
    }
    // "PCIe 5.0 x16", "a PCIe x4 slot": a slot's lanes, "by sixteen".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != 'x' || i < 6 || c[i - 1] != ' ' || !ascii_digit_at(c, i + 1)) {
            return i;
        }
        const size_t lanes_end = short_run_end(c, i + 1, 2);
        size_t before = i - 1;
        if (ascii_digit_at(c, before - 1)) {
            while (before > 0 && (ascii_digit_at(c, before - 1) || c[before - 1] == '.')) {
                --before;
            }
            before = before > 0 && c[before - 1] == ' ' ? before - 1 : i - 1;
        }
        const std::u32string_view bus = word_ending_at(c, before);
        if (lanes_end == i + 1 || word_at(c, lanes_end) || bus.substr(0, 3) != U"PCI") {
            return i;
        }
        out += "by ";
        return i + 1;
    });
}

Rewrite en_departure_words(std::string_view text) {
    static constexpr std::pair<std::u32string_view, std::string_view> WORDS[] = {
        {U"dep", "departs"}, {U"arr", "arrives"}, {U"Dep", "Departs"}, {U"Arr", "Arrives"}};
    if (text.find("ep") == std::string_view::npos && text.find("rr") == std::string_view::npos) {
        return std::nullopt;
    }
    // "BA 117 dep 08:25, arr 11:10": a timetable's short words before a clock time.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        const std::u32string_view word = word_starting_at(c, i);
        const std::string_view said = words_for(WORDS, word);
        const size_t time = one_blank_past(c, i + word.size() + (c.compare(i + word.size(), 1, U".") == 0 ? 1 : 0));
        const size_t hour_end = short_run_end(c, time, 2);
        if (said.empty() || time == i + word.size() || hour_end == time || c.compare(hour_end, 1, U":") != 0 ||
            short_run_end(c, hour_end + 1, 2) != hour_end + 3) {
            return i;
        }
        out += said;
        out += ' ';
        return time;
    });
}

Rewrite en_bank_holidays(std::string_view text) {
    static constexpr std::pair<std::u32string_view, std::string_view> DAYS[] = {
        {U"Mon", "Monday"}, {U"Tue", "Tuesday"},  {U"Wed", "Wednesday"}, {U"Thu", "Thursday"},
        {U"Fri", "Friday"}, {U"Sat", "Saturday"}, {U"Sun", "Sunday"}};
    if (text.find("BH") == std::string_view::npos) {
        return std::nullopt;
    }
    // "Sun & BH 08:00", "Sun/BH": a timetable's day and bank holidays.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        const std::u32string_view word = word_starting_at(c, i);
        const size_t end = i + word.size();
        const std::string_view day = words_for(DAYS, word);
        const size_t holidays = c.compare(end, 1, U"/") == 0       ? end + 1
                                : c.compare(end, 3, U" & ") == 0   ? end + 3
                                : c.compare(end, 5, U" and ") == 0 ? end + 5
                                                                   : end;
        const std::u32string_view after = word_starting_at(c, holidays);
        if (day.empty() || holidays == end || (after != U"BH" && after != U"BHs")) {
            return i;
        }
        out.append(day).append(" and bank holidays");
        return holidays + after.size();
    });
}

Rewrite en_british_samples(std::string_view text) {
    static constexpr std::u32string_view PEOPLE[] = {U"adults", U"residents", U"voters", U"households"};
    if (text.find(" GB ") == std::string_view::npos) {
        return std::nullopt;
    }
    // "2,000 GB adults": a poll's sample of Great Britain's people, no gigabytes.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c.compare(i, 3, U"GB ") != 0 || i < 2 || c[i - 1] != ' ' || !ascii_digit_at(c, i - 2) ||
            !listed(PEOPLE, word_starting_at(c, i + 3))) {
            return i;
        }
        out += "G B";
        return i + 2;
    });
}

Rewrite en_penny_nails(std::string_view text) {
    if (text.find("d nail") == std::string_view::npos) {
        return std::nullopt;
    }
    // "16d nails": a nail's size in pennies, "sixteen penny nails".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t end = ascii_digit_at(c, i) && starts_free_number(c, i) ? short_run_end(c, i, 2) : i;
        if (end == i || c.compare(end, 6, U"d nail") != 0) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + " penny";
        return end + 1;
    });
}

Rewrite en_age_groups(std::string_view text) {
    if (text.find('U') == std::string_view::npos) {
        return std::nullopt;
    }
    // "U-18s", "U21 side": a team under an age, "under eighteens", "under twenty one".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != 'U' || !starts_word(c, i)) {
            return i;
        }
        const size_t age = c.compare(i + 1, 1, U"-") == 0 ? i + 2 : i + 1;
        if (short_run_end(c, age, 2) != age + 2) {
            return i;
        }
        const unsigned years = two_digit_value(c, age);
        const bool teams = c.compare(age + 2, 1, U"s") == 0;
        if (years < 10 || years > 23 || word_at(c, age + (teams ? 3 : 2))) {
            return i;
        }
        out += "under ";
        if (!teams) {
            out += text::encode_utf8(std::u32string_view(c.data() + age, 2));
        } else if (years < 20) {
            out += NUMBER_PLURALS[years];
        } else {
            out += years == 20 ? "twenties" : "twenty " + std::string(NUMBER_PLURALS[years - 20]);
        }
        return age + (teams ? 3 : 2);
    });
}

Rewrite en_gazetteer_words(std::string_view text) {
    if (text.find("pop.") == std::string_view::npos && text.find("d.") == std::string_view::npos &&
        text.find("at.") == std::string_view::npos && text.find("ong.") == std::string_view::npos) {
        return std::nullopt;
    }
    // "pop. 12,345": a population; "b. 1850, d. 1912": died in a year; "lat. 45° N, long. 7° E": a
    // latitude and a longitude.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!starts_word(c, i)) {
            return i;
        }
        const std::u32string_view word = word_starting_at(c, i);
        const size_t end = i + word.size();
        const bool signed_number = c.compare(end, 2, U". ") == 0 && end + 3 < c.size() &&
                                   text::among(U"-\u2212", c[end + 2]) && ascii_digit_at(c, end + 3);
        if (c.compare(end, 2, U". ") != 0 || !(ascii_digit_at(c, end + 2) || signed_number)) {
            return i;
        }
        static constexpr std::pair<std::u32string_view, std::string_view> WORDS[] = {{U"pop", "population"},
                                                                                     {U"lat", "latitude"},
                                                                                     {U"Lat", "Latitude"},
                                                                                     {U"long", "longitude"},
                                                                                     {U"Long", "Longitude"}};
        // (A longitude after its latitude: "so long. 5 days later" is the word.)
        std::u32string_view recent(c.data() + (i > 40 ? i - 40 : 0), std::min<size_t>(i, 40));
        if (const size_t mark = recent.find_last_of(U";!?"); mark != std::u32string_view::npos) {
            recent.remove_prefix(mark + 1);
        }
        const bool after_latitude =
            recent.find(U"lat. ") != std::u32string_view::npos || recent.find(U"Lat. ") != std::u32string_view::npos;
        const bool longitude = word == U"long" || word == U"Long";
        if (const std::string_view said = words_for(WORDS, word);
            !said.empty() && (!longitude || after_latitude) && (ascii_digit_at(c, end + 2) || word != U"pop")) {
            out += said;
            return end + 1;
        }
        if (word == U"d" && short_run_end(c, end + 2, 4) == end + 6 && !word_at(c, end + 6) &&
            (c.compare(end + 2, 1, U"1") == 0 || c.compare(end + 2, 2, U"20") == 0)) {
            out += "died";
            return end + 1;
        }
        return i;
    });
}

Rewrite en_fraction_ranges(std::string_view text) {
    if (text.find("rom ") == std::string_view::npos) {
        return std::nullopt;
    }
    // "from 1/2 to 3/4 of the cases", "from 1/3 to 1/2 cup": a range of shares, no date; the first
    // written as its fraction's sign, which no date reading takes.
    static constexpr std::pair<std::u32string_view, std::string_view> SIGNS[] = {
        {U"1/2", "½"}, {U"1/3", "⅓"}, {U"2/3", "⅔"}, {U"1/4", "¼"}, {U"3/4", "¾"},
        {U"1/5", "⅕"}, {U"1/8", "⅛"}, {U"3/8", "⅜"}, {U"5/8", "⅝"}, {U"7/8", "⅞"}};
    static constexpr std::u32string_view SHARES_OF[] = {U"of",   U"cup",      U"cups",       U"inch", U"tsp",
                                                        U"tbsp", U"teaspoon", U"tablespoon", U"mile"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        if ((before != U"from" && before != U"From") || i + 7 > c.size() || !starts_free_number(c, i) ||
            c.compare(i + 3, 4, U" to ") != 0) {
            return i;
        }
        const auto sign = std::find_if(std::begin(SIGNS), std::end(SIGNS),
                                       [&](const auto & s) { return c.compare(i, 3, s.first) == 0; });
        const size_t to = i + 7;
        const size_t over = short_run_end(c, to, 2);
        const size_t end = over > to && c.compare(over, 1, U"/") == 0 ? short_run_end(c, over + 1, 2) : 0;
        if (sign == std::end(SIGNS) || end <= over + 1 || c.compare(end, 1, U" ") != 0 ||
            !listed(SHARES_OF, word_starting_at(c, end + 1))) {
            return i;
        }
        const unsigned numerator = std::stoul(text::encode_utf8(std::u32string_view(c.data() + to, over - to)));
        const unsigned denominator =
            std::stoul(text::encode_utf8(std::u32string_view(c.data() + over + 1, end - over - 1)));
        if (numerator == 0 || numerator >= denominator) {
            return i;
        }
        out += sign->second;
        return i + 3;
    });
}

Rewrite en_short_date_ranges(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // The two numbers of a day "6/27" at k, and its end; none where a slash or a digit follows.
    const auto day_at = [](const std::u32string & c, size_t k) {
        NumericDate date;
        const size_t first_end = ascii_digit_at(c, k) ? short_run_end(c, k, 2) : k;
        const size_t second_end =
            first_end > k && c.compare(first_end, 1, U"/") == 0 ? short_run_end(c, first_end + 1, 2) : 0;
        if (second_end <= first_end + 1 || ascii_digit_at(c, second_end) || c.compare(second_end, 1, U"/") == 0 ||
            word_at(c, second_end)) {
            return date;
        }
        date.first = std::stoul(text::encode_utf8(std::u32string_view(c.data() + k, first_end - k)));
        date.second =
            std::stoul(text::encode_utf8(std::u32string_view(c.data() + first_end + 1, second_end - first_end - 1)));
        date.end = second_end;
        return date;
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const bool from_word = before == U"from" || before == U"From";
        if (!(from_word || before == U"between" || before == U"Between") || !starts_free_number(c, i)) {
            return i;
        }
        const NumericDate from = day_at(c, i);
        const std::u32string_view joint = from_word ? U" to " : U" and ";
        const bool joined = from.end != 0 && c.compare(from.end, joint.size(), joint) == 0;
        const NumericDate to = joined ? day_at(c, from.end + joint.size()) : NumericDate();
        const auto valid = [](unsigned a, unsigned b) { return a >= 1 && b >= 1 && a <= 31 && b <= 31; };
        const bool day_first = from.first > 12 || to.first > 12;
        const bool month_first = from.second > 12 || to.second > 12;
        if (to.end == 0 || !valid(from.first, from.second) || !valid(to.first, to.second) || day_first == month_first ||
            (day_first && (from.second > 12 || to.second > 12)) ||
            (month_first && (from.first > 12 || to.first > 12))) {
            return i;
        }
        const auto write = [&](const NumericDate & date) {
            const unsigned month = day_first ? date.second : date.first, day = day_first ? date.first : date.second;
            out += day_first ? std::to_string(day) + " " + std::string(EN_MONTHS[month - 1])
                             : std::string(EN_MONTHS[month - 1]) + " " + std::to_string(day);
        };
        write(from);
        out += text::encode_utf8(joint);
        write(to);
        return to.end;
    });
}

Rewrite en_variable_denominators(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "1/n", "1/x²": a number over a variable, perhaps raised; "π/2", "π²/6": pi over a number.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] == U'\u03C0' && (i == 0 || !is_ascii_letter(c[i - 1]))) {
            const size_t slash = i + 1 < c.size() && text::among(U"\u00B2\u00B3", c[i + 1]) ? i + 2 : i + 1;
            const size_t whole_end = c.compare(slash, 1, U"/") == 0 ? short_run_end(c, slash + 1, 3) : slash;
            // ("π/2.5": a decimal below it.)
            const size_t end =
                whole_end > slash + 1 && c.compare(whole_end, 1, U".") == 0 && ascii_digit_at(c, whole_end + 1)
                    ? short_run_end(c, whole_end + 1, 3)
                    : whole_end;
            if (end == slash || end == slash + 1 || !ends_free_number(c, end)) {
                return i;
            }
            out += text::encode_utf8(std::u32string_view(c.data() + i, slash - i)) + " over " +
                   text::encode_utf8(std::u32string_view(c.data() + slash + 1, end - slash - 1));
            return end;
        }
        const size_t over = starts_free_number(c, i) ? short_run_end(c, i, 3) : i;
        const size_t end = over + 2;
        if (over == i || c.compare(over, 1, U"/") != 0 || end > c.size() || !text::among(U"nxyz", c[over + 1]) ||
            (word_at(c, end) && !text::among(U"\u00B2\u00B3", c[end])) || c.compare(end, 1, U"/") == 0) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, over - i)) + " over ";
        text::append_utf8(out, c[over + 1]);
        return end;
    });
}

Rewrite en_decimal_denominators(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "the ratio 1/1.5", "a 1/2.3\" sensor", "1/1.56″", "a 1/1.3-inch sensor": one number over a
    // decimal, a sensor's size in inches after an inch mark.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t over = starts_free_number(c, i) ? short_run_end(c, i, 3) : i;
        const size_t whole_end = over > i && c.compare(over, 1, U"/") == 0 ? short_run_end(c, over + 1, 2) : 0;
        const size_t end =
            whole_end > over + 1 && c.compare(whole_end, 1, U".") == 0 ? short_run_end(c, whole_end + 1, 3) : 0;
        if (end <= whole_end + 1) {
            return i;
        }
        const bool mark = end < c.size() && text::among(U"\"\u2033", c[end]);
        const bool hyphened = c.compare(end, 5, U"-inch") == 0 && !word_at(c, end + 5);
        // (Versions or a format's figures after a name: "Windows 7/8.1", "FLAC 16/44.1".)
        const std::u32string_view before = i > 1 && c[i - 1] == ' ' ? word_ending_at(c, i - 1) : U"";
        const bool named = !before.empty() && is_ascii_capital(before[0]);
        if (!mark && !hyphened && !ends_free_number(c, end)) {
            return i;
        }
        // ("Windows 7/8.1", "FLAC 16/44.1": the slash said.)
        out += text::encode_utf8(std::u32string_view(c.data() + i, over - i)) +
               (named && !mark && !hyphened ? " slash " : " over ") +
               text::encode_utf8(std::u32string_view(c.data() + over + 1, end - over - 1));
        out += mark || hyphened ? " inch" : "";
        return mark ? end + 1 : hyphened ? end + 5 : end;
    });
}

Rewrite en_equals(std::string_view text) {
    if (text.find(" = ") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, equals_at);
}

Rewrite en_numeric_date_ranges(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "01/01/2025 - 31/01/2025", "12/03/2024 to 15/03/2024": a range of two dates read in one
    // order, the day's first where either date has a first number above twelve, the month's first
    // where either has a second one; the dash between them is "to".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const NumericDate from = numeric_date_at(c, i);
        static constexpr std::u32string_view JOINTS[] = {U" - ", U" \u2013 ", U"-", U"\u2013", U" to "};
        size_t next = 0;
        for (const std::u32string_view joint : JOINTS) {
            next = next == 0 && from.end != 0 && c.compare(from.end, joint.size(), joint) == 0 ? from.end + joint.size()
                                                                                               : next;
        }
        const NumericDate to = next != 0 ? numeric_date_at(c, next) : NumericDate();
        const auto valid = [](unsigned a, unsigned b) {
            return a >= 1 && b >= 1 && a <= 31 && b <= 31 && (a <= 12 || b <= 12);
        };
        if (to.end == 0 || !valid(from.first, from.second) || !valid(to.first, to.second)) {
            return i;
        }
        const bool day_first = from.first > 12 || to.first > 12;
        const bool month_first = from.second > 12 || to.second > 12;
        const auto write = [&](const NumericDate & date, size_t start) {
            const std::string year = text::encode_utf8(std::u32string_view(c.data() + date.end - 4, 4));
            if (day_first) {
                out += std::to_string(date.first) + " " + std::string(EN_MONTHS[date.second - 1]) + " " + year;
            } else if (month_first) {
                out += std::string(EN_MONTHS[date.first - 1]) + " " + std::to_string(date.second) + " " + year;
            } else {
                out += text::encode_utf8(std::u32string_view(c.data() + start, date.end - start));
            }
        };
        if (day_first && month_first) {
            return i;
        }
        write(from, i);
        out += " to ";
        write(to, next);
        return to.end;
    });
}

namespace {

// The month written in full or short at k ("Jan", "Jan.", "Sept.", "March"), its number from 1
// and its end, or 0.
std::pair<unsigned, size_t> month_at(const std::u32string & c, size_t k) {
    const std::u32string_view word = word_starting_at(c, k);
    const unsigned month = month_number(word);
    if (month == 0) {
        return {0, k};
    }
    const size_t end = k + word.size();
    return {month, word.size() < EN_MONTHS[month - 1].size() && c.compare(end, 1, U".") == 0 ? end + 1 : end};
}

// The end of a day of the month at k, "18" or "18th", and whether it has its ordinal's letters; k
// when none stands there.
std::pair<size_t, bool> day_of_month_end(const std::u32string & c, size_t k) {
    const size_t digits_end = short_run_end(c, k, 2);
    if (digits_end == k || c[k] == '0' || (digits_end == k + 2 && two_digit_value(c, k) > 31)) {
        return {k, false};
    }
    const std::u32string_view word = word_starting_at(c, k);  // "18", "18th"
    const bool ordinal = ordinal_number(word) && word.size() == digits_end - k + 2;
    return ordinal || word.size() == digits_end - k ? std::pair<size_t, bool>{k + word.size(), ordinal}
                                                    : std::pair<size_t, bool>{k, false};
}

// The end of a weekday's name at k, with its capital and perhaps its point ("Mon", "Wed."; "sat" is
// a verb), or k.
size_t weekday_end(const std::u32string & c, size_t k) {
    const std::u32string_view word = word_starting_at(c, k);
    if (!starts_word(c, k) || word.empty() || !is_ascii_capital(word[0]) ||
        !listed_in_either_case(EN_WEEKDAY_WORDS, std::u32string(word))) {
        return k;
    }
    return k + word.size() + (c.compare(k + word.size(), 1, U".") == 0 ? 1 : 0);
}

}  // namespace

Rewrite en_written_date_ranges(std::string_view text) {
    if (text.find_first_of("-") == std::string_view::npos && text.find("\u2013") == std::string_view::npos) {
        return std::nullopt;
    }
    // "1 Jan 2025 - 31 Jan 2025", "1 Jan - 31 Jan", "Jan 1 - Jan 31": a range of dates, its dash "to";
    // "Jan.-Mar.", "Oct–Dec 2023": a range of months, said in full.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const auto [first, first_end] = starts_word(c, i) ? month_at(c, i) : std::pair<unsigned, size_t>{0, i};
        const size_t dash = first != 0 && first_end < c.size() && text::among(U"-\u2013", c[first_end]) ? first_end : 0;
        const auto [last, last_end] = dash != 0 ? month_at(c, dash + 1) : std::pair<unsigned, size_t>{0, i};
        if (last != 0 && last != first && !word_at(c, last_end)) {
            out.append(EN_MONTHS[first - 1]).append(" to ").append(EN_MONTHS[last - 1]);
            // ("Jan.-Mar. Then": the short form's point also ends the sentence.)
            const bool sentence_end =
                c[last_end - 1] == '.' && (last_end == c.size() || (c[last_end] == ' ' && last_end + 1 < c.size() &&
                                                                    is_ascii_capital(c[last_end + 1])));
            return sentence_end ? last_end - 1 : last_end;
        }
        const size_t next = c.compare(i, 3, U" - ") == 0 ? i + 3 : c.compare(i, 3, U" \u2013 ") == 0 ? i + 3 : 0;
        if (next == 0 || i == 0) {
            return i;
        }
        // (A month alone before it is no date: "in May - 3 June was worst".)
        const bool year = i > 5 && short_run_end(c, i - 4, 4) == i && c[i - 5] == ' ';
        const size_t month_start =
            i - word_ending_at(c, c[i - 1] == '.' ? i - 1 : i).size() - (c[i - 1] == '.' ? 1 : 0);
        const bool day_before = month_start > 1 && c[month_start - 1] == ' ' && ascii_digit_at(c, month_start - 2);
        const bool month_before = (month_name_before(c, i + 1) && day_before) || (year && month_name_before(c, i - 4));
        const size_t day_end = short_run_end(c, next, 2);
        const auto [month_after, month_end] = month_at(c, next);
        const bool date_after =
            (day_end > next && c.compare(day_end, 1, U" ") == 0 && month_at(c, day_end + 1).first != 0) ||
            (month_after != 0 && ascii_digit_at(c, month_end + 1));
        // ("c. 1162 – August 1227": a year to a month of another.)
        const bool year_to_month = year && month_after != 0 && c.compare(month_end, 1, U" ") == 0 &&
                                   short_run_end(c, month_end + 1, 4) == month_end + 5;
        if (!(month_before && date_after) && !year_to_month) {
            return i;
        }
        out += " to ";
        return next;
    });
}

Rewrite en_weekday_days(std::string_view text) {
    if (text.find_first_of("0123456789") == std::string_view::npos) {
        return std::nullopt;
    }
    // Whether a range's second day and its month start at k: "20th March", "Wed 20 March".
    const auto range_tail_at = [](const std::u32string & c, size_t k) {
        const size_t weekday = weekday_end(c, k);
        const size_t day = weekday > k && c.compare(weekday, 1, U" ") == 0 ? weekday + 1 : k;
        const size_t day_end = day_of_month_end(c, day).first;
        return day_end > day && c.compare(day_end, 1, U" ") == 0 && month_at(c, day_end + 1).first != 0;
    };
    const auto spaced_dash_at = [](const std::u32string & c, size_t k) {
        return c.compare(k, 3, U" - ") == 0 || c.compare(k, 3, U" \u2013 ") == 0;
    };
    const auto ordinal_ending = [](unsigned value) {
        return value % 10 == 1 && value != 11   ? "st"
               : value % 10 == 2 && value != 12 ? "nd"
               : value % 10 == 3 && value != 13 ? "rd"
                                                : "th";
    };
    // ("Tue 14–Thu 16 Jan": the dash glued between a day and a weekday is spaced first.)
    const Rewrite spaced = rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != U'\u2013' || !ascii_digit_at(c, i - 1) || i < 3) {
            return i;
        }
        const std::u32string_view after = word_starting_at(c, i + 1);
        const size_t day = c[i - 2] == ' ' ? i - 1 : i - 2;
        const auto weekday = [](std::u32string_view word) {
            return word.size() >= 3 && is_ascii_capital(word[0]) &&
                   listed_in_either_case(EN_WEEKDAY_WORDS, std::u32string(word));
        };
        if (!weekday(after) || day < 2 || c[day - 1] != ' ' || !weekday(word_ending_at(c, day - 1))) {
            return i;
        }
        out += " \u2013 ";
        return i + 1;
    });
    const std::string_view base = spaced ? std::string_view(*spaced) : text;
    const Rewrite days = rewrite_each(base, [&](const std::u32string & c, size_t i, std::string & out) {
        // "Mon 18th", "Mon 18 – Wed 20 March": a weekday and its day, "Monday the 18th" (before a
        // month it reads so already).
        const size_t weekday = weekday_end(c, i);
        const auto [day_end, ordinal] = weekday > i && c.compare(weekday, 1, U" ") == 0
                                            ? day_of_month_end(c, weekday + 1)
                                            : std::pair<size_t, bool>{i, false};
        // ("Mon 3 to Fri 7 March")
        const size_t joint = spaced_dash_at(c, day_end) ? 3 : c.compare(day_end, 4, U" to ") == 0 ? 4 : 0;
        const bool ranged = day_end > i && joint > 0 && range_tail_at(c, day_end + joint);
        const bool month_after = c.compare(day_end, 1, U" ") == 0 && month_at(c, day_end + 1).first != 0;
        const std::u32string_view name = word_starting_at(c, i);
        const std::string_view full = words_for(EN_DAYS, name);
        const std::string weekday_name = full.empty() ? text::encode_utf8(name) : std::string(full);
        // "Sat 14.09.": a weekday and a day and a month closed by points, "Saturday the 14th of September".
        const size_t month_end =
            day_end > i && !ordinal && c.compare(day_end, 1, U".") == 0 ? short_run_end(c, day_end + 1, 2) : day_end;
        const size_t point = c.compare(month_end, 2, U" .") == 0 ? month_end + 1 : month_end;
        if (month_end > day_end + 1 && c.compare(point, 1, U".") == 0 && !ascii_digit_at(c, point + 1)) {
            const unsigned day =
                std::stoul(text::encode_utf8(std::u32string_view(c.data() + weekday + 1, day_end - weekday - 1)));
            const unsigned month =
                std::stoul(text::encode_utf8(std::u32string_view(c.data() + day_end + 1, month_end - day_end - 1)));
            if (month >= 1 && month <= 12) {
                out += weekday_name + " the " + std::to_string(day) + ordinal_ending(day) + " of " +
                       std::string(EN_MONTHS[month - 1]);
                // (A point that ends the sentence stays.)
                return short_word_point_goes(c, point, false) ? point + 1 : month_end;
            }
        }
        if (day_end > i && (ordinal || ranged) && !month_after) {
            out += weekday_name;
            const std::string day =
                text::encode_utf8(std::u32string_view(c.data() + weekday + 1, day_end - weekday - 1));
            out += " the " + day;
            if (!ordinal) {
                out += ordinal_ending(std::stoul(day));
            }
            // ("Mon 18th – Wed 20th March": the dash after it is "to".)
            out += ranged ? " to " : "";
            return ranged ? day_end + joint : day_end;
        }
        // "18th – 20th March": days with their ordinals, "the 18th to 20th March".
        const auto [first_end, first_ordinal] =
            starts_word(c, i) ? day_of_month_end(c, i) : std::pair<size_t, bool>{i, false};
        if (first_ordinal && spaced_dash_at(c, first_end) && range_tail_at(c, first_end + 3)) {
            const bool the = i > 4 && c.compare(i - 4, 4, U"the ") == 0;
            out += (the ? "" : "the ") + text::encode_utf8(std::u32string_view(c.data() + i, first_end - i)) + " to ";
            return first_end + 3;
        }
        return i;
    });
    return days ? days : spaced;
}

Rewrite en_month_year(std::string_view text) {
    if (text.find_first_of("/.") == std::string_view::npos) {
        return std::nullopt;
    }
    // "best before 12/2027", "BBE 03.2027": a month and a year (a dotted month with its zero);
    // a shutter's "1/2000 s" stays.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool free = ascii_digit_at(c, i) && starts_free_number(c, i) &&
                          !(i > 0 && text::among(U"/-", c[i - 1])) && !file_number_at(c, i);
        const size_t month_end = free ? short_run_end(c, i, 2) : i;
        const bool dotted = month_end == i + 2 && c[i] == '0' && c[month_end] == '.';
        const bool slashed = month_end > i && month_end < c.size() && c[month_end] == '/';
        const size_t year = month_end + 1;
        const bool year_digits = (dotted || slashed) && short_run_end(c, year, 4) == year + 4 &&
                                 (c.compare(year, 2, U"19") == 0 || c.compare(year, 2, U"20") == 0);
        const unsigned month = month_end == i + 2 ? two_digit_value(c, i) : month_end == i + 1 ? digit_value(c[i]) : 0;
        // "exp 06/25", "Expiry date: 12/27": a card's month and the year's last two digits.
        if (slashed && month >= 1 && month <= 12 && short_run_end(c, year, 2) == year + 2 &&
            ends_free_number(c, year + 2) && c.compare(year + 2, 1, U"/") != 0 && expiry_before(c, i)) {
            out.append(EN_MONTHS[month - 1]).append(" 20");
            out += text::encode_utf8(std::u32string_view(c.data() + year, 2));
            return year + 2;
        }
        const std::u32string_view after = word_starting_at(c, year + 5);
        const bool seconds = year + 4 < c.size() && c[year + 4] == ' ' &&
                             (after == U"s" || after == U"sec" || after == U"second" || after == U"seconds");
        if (!year_digits || month < 1 || month > 12 || !ends_free_number(c, year + 4) || seconds ||
            (year + 4 < c.size() && text::among(U"/.", c[year + 4]) && ascii_digit_at(c, year + 5))) {
            return i;
        }
        out.append(EN_MONTHS[month - 1]).push_back(' ');
        out += text::encode_utf8(std::u32string_view(c.data() + year, 4));
        return year + 4;
    });
}

Rewrite it_numeric_dates(std::string_view text) {
    static constexpr std::u32string_view MONTHS[] = {U"gennaio",   U"febbraio", U"marzo",    U"aprile",
                                                     U"maggio",    U"giugno",   U"luglio",   U"agosto",
                                                     U"settembre", U"ottobre",  U"novembre", U"dicembre"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const bool number_start = ascii_digit_at(c, i) && starts_free_number(c, i);
        const size_t day_end = number_start ? short_run_end(c, i, 2) : i;
        // "1° gennaio": the first.
        if (day_end == i + 1 && c[i] == '1' && day_end + 1 < c.size() && c[day_end] == U'\u00B0' &&
            c[day_end + 1] == ' ' && listed(MONTHS, word_starting_at(c, day_end + 2))) {
            out += "primo";
            return day_end + 1;
        }
        // The digits of the day, the month and the year, and the date's end.
        size_t day = i, month = 0, year = 0, end = 0;
        // "29/12/1987", "29.12.1987", "29-12-1987": a day, a month and a year.
        const char32_t mark = day_end > i && day_end < c.size() ? c[day_end] : 0;
        const size_t month_end = mark == '/' || mark == '.' || mark == '-' ? short_run_end(c, day_end + 1, 2) : 0;
        if (month_end > day_end + 1 && month_end < c.size() && c[month_end] == mark &&
            short_run_end(c, month_end + 1, 4) == month_end + 5 && ends_free_number(c, month_end + 5)) {
            month = day_end + 1;
            year = month_end + 1;
            end = month_end + 5;
        }
        // "2026-12-29": a year, a month and a day, read day first.
        const size_t year_end = number_start ? short_run_end(c, i, 4) : i;
        if (year_end == i + 4 && year_end < c.size() && c[year_end] == '-' &&
            short_run_end(c, year_end + 1, 2) == year_end + 3 && year_end + 3 < c.size() && c[year_end + 3] == '-' &&
            short_run_end(c, year_end + 4, 2) == year_end + 6 && ends_free_number(c, year_end + 6)) {
            day = year_end + 4;
            month = year_end + 1;
            year = i;
            end = year_end + 6;
        }
        const auto value = [&](size_t from) {
            size_t to = from;
            while (ascii_digit_at(c, to)) {
                ++to;
            }
            return end ? std::stoul(text::encode_utf8(c.substr(from, to - from))) : 0;
        };
        const unsigned long day_value = value(day), month_value = value(month);
        if (day_value < 1 || day_value > 31 || month_value < 1 || month_value > 12) {
            return i;
        }
        if (day_value == 1) {
            out += "primo";  // the first of a month is an ordinal
        } else {
            append_count(out, c, day, day + (ascii_digit_at(c, day + 1) ? 2 : 1));
        }
        out.push_back(' ');
        out += text::encode_utf8(MONTHS[month_value - 1]);
        out.push_back(' ');
        out += text::encode_utf8(std::u32string_view(c.data() + year, 4));
        return end;
    });
}

Rewrite unit_point_in_sentence(std::string_view text, std::initializer_list<std::u32string_view> units) {
    static constexpr std::u32string_view METRIC[] = {U"km", U"kg", U"cm", U"mm"};
    if (text.find(". ") == std::string_view::npos && text.find(".,") == std::string_view::npos &&
        text.find(".;") == std::string_view::npos && text.find(".)") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string &) {
        // "25 min. i bil", "3 oz., then", "(14 oz.)", "6 ft. 2 in.": the unit's point before a small
        // letter, a comma, a closing bracket or the next amount goes, as it ends no sentence.
        const bool amount_after = c[i] == '.' && c.compare(i + 1, 1, U" ") == 0 && ascii_digit_at(c, i + 2);
        const bool point = c[i] == '.' && i + 1 < c.size() &&
                           (text::among(U",;)", c[i + 1]) ||
                            (c[i + 1] == ' ' && i + 2 < c.size() && text::is_lowercase(c[i + 2])) || amount_after);
        const std::u32string_view unit = point ? word_ending_at(c, i) : std::u32string_view();
        // ("12 fl. oz.": the fluid ounce's first word before it.)
        const size_t fluid = unit == U"oz" && i >= 8 && c.compare(i - 6, 4, U"fl. ") == 0 ? 4 : 0;
        const size_t unit_start = i - unit.size() - fluid;
        // ("5 km. 3 of us", "(5 km.)": a metric unit has no point of its own.) The amount may be a
        // fraction sign: "½ Std. war"; a price per unit: "$3.49/gal. this week"; a hyphened size: "a 12-oz. can".
        const bool own_point_only = amount_after || c.compare(i + 1, 1, U")") == 0;
        const bool known = listed(units, unit) || (!own_point_only && listed(METRIC, unit));
        const bool after_amount =
            !unit.empty() && unit_start >= 2 && text::among(U" /-", c[unit_start - 1]) &&
            (ascii_digit_at(c, unit_start - 2) || lang::common::is_vulgar_fraction(c[unit_start - 2])) && known;
        return after_amount ? i + 1 : i;
    });
}

Rewrite plus_before_amount(std::string_view text, std::string_view plus) {
    if (text.find('+') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    std::string out;
    bool changed = false;
    for (size_t i = 0; i < c.size(); ++i) {
        bool amount = false;
        // "+$4.50": an amount after its currency sign.
        const bool sign_first = i + 2 < c.size() && text::among(U"$£€¥₹", c[i + 1]) && digit_at(c, i + 2);
        if (c[i] == '+' && (i == 0 || text::is_py_space(c[i - 1]) || c[i - 1] == '(') &&
            (digit_at(c, i + 1) || sign_first)) {
            const size_t k = number_end(c.data(), c.size(), sign_first ? i + 2 : i + 1);
            const bool decimal =
                std::any_of(c.begin() + i + 1, c.begin() + k, [](char32_t x) { return x == ',' || x == '.'; });
            const size_t sign = one_blank_past(c, k);
            amount = decimal || sign_first || (sign < c.size() && c[sign] == '%');
        }
        if (amount) {
            out.append(plus).push_back(' ');
            changed = true;
        } else {
            text::append_utf8(out, c[i]);
        }
    }
    return rewritten(changed, std::move(out));
}

Rewrite ordinal_point_apart(std::string_view text) {
    if (text.find(".,") == std::string_view::npos && text.find(".;") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        // "1., 2. und 3.": the ordinal's point, then a blank before the mark; a date's last point,
        // "3.10.,", stays the date's.
        if (c[i] != '.' || i == 0 || !ascii_digit_at(c, i - 1) || i + 1 >= c.size() || !text::among(U",;", c[i + 1]) ||
            !(i + 2 == c.size() || c[i + 2] == ' ')) {
            return i;
        }
        size_t start = i - 1;
        while (start > 0 && ascii_digit_at(c, start - 1)) {
            --start;
        }
        if (start > 0 && c[start - 1] == '.') {
            return i;
        }
        out += ". ";
        return i + 1;
    });
}

// Whether a German sentence starts at k with an article, pronoun, preposition or conjunction,
// which no noun after an abbreviation or an ordinal is ("5 Mio. Die Firma", not "1 Mio.
// Einwohner").
bool de_sentence_opener(std::u32string_view chars, size_t k) {
    static const std::u32string_view OPENERS[] = {
        U"Aber", U"Am",    U"Auch",  U"Auf",     U"Bei", U"Damit", U"Danach", U"Dann",   U"Das",    U"Dabei", U"Dem",
        U"Den",  U"Der",   U"Des",   U"Deshalb", U"Die", U"Dies",  U"Diese",  U"Dieser", U"Dieses", U"Doch",  U"Ein",
        U"Eine", U"Einen", U"Einem", U"Einer",   U"Er",  U"Es",    U"Ich",    U"Im",     U"In",     U"Man",   U"Mit",
        U"Nach", U"Seit",  U"Sie",   U"Und",     U"Vor", U"Wenn",  U"Wie",    U"Wir",    U"Zudem",
    };
    const auto letter = [](char32_t c) { return is_word_char(c) && !text::is_digit(c); };
    size_t e = k;
    while (e < chars.size() && e - k < 8 && letter(chars[e])) {
        ++e;
    }
    const std::u32string_view word = chars.substr(k, e - k);
    return (e == chars.size() || !letter(chars[e])) && listed(OPENERS, word);
}

namespace {

// Whether the number that starts at `start` follows a word other than a form of "werden",
// after which its point ends the sentence ("Folge 10. Bei", "Ich war 3. Ich"; "Er wurde 3."
// is a place).
bool de_number_after_word(const std::u32string & c, size_t start) {
    static constexpr std::u32string_view BECOMES[] = {U"wurde", U"wurden", U"wird", U"werden", U"worden", U"geworden"};
    if (start < 2 || c[start - 1] != ' ' || !word_at(c, start - 2) || text::is_digit(c[start - 2])) {
        return false;
    }
    return !listed(BECOMES, word_ending_at(c, start - 1)) && !after_de_article(c, start);
}

// Whether two digits of a month at `month`, after a point and two digits of a day, make a
// date such as 01.04. or 24.12. whose point the sentence's end shares.
bool de_day_month_at(const std::u32string & c, size_t month) {
    if (month < 3 || c[month - 1] != '.' || !ascii_digit_at(c, month + 1) || ascii_digit_at(c, month + 2) ||
        !ascii_digit_at(c, month - 3) || !ascii_digit_at(c, month - 2) ||
        (month > 3 && (is_word_char(c[month - 4]) || c[month - 4] == '.'))) {
        return false;
    }
    const unsigned d = (c[month - 3] - '0') * 10 + (c[month - 2] - '0');
    const unsigned m = (c[month] - '0') * 10 + (c[month + 1] - '0');
    return d >= 1 && d <= 31 && m >= 1 && m <= 12;
}

}  // namespace

Rewrite de_final_period(std::string_view text) {
    if (!has_digit_period(text)) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    std::string out;
    out.reserve(text.size() + 4);
    size_t start = 0;  // where the run of digits at i starts
    for (size_t i = 0; i < n; ++i) {
        text::append_utf8(out, c[i]);
        if (!text::is_digit(c[i])) {
            start = i + 1;
            continue;
        }
        if (i + 1 >= n || c[i + 1] != '.') {
            continue;
        }
        size_t k = i + 2;
        while (k < n && text::among(DE_CLOSING_MARKS, c[k])) {
            ++k;
        }
        const size_t marks_end = k;
        while (k < n && text::is_py_space(c[k])) {
            ++k;
        }
        // (A number of three digits or more is de_long_period's.)
        const bool short_number = i + 1 - start < 3;
        if ((k == n && !de_day_month_at(c, start)) ||
            (short_number && k > marks_end && de_sentence_opener(c, k) && de_number_after_word(c, start))) {
            out += " .";
            ++i;
        }
    }
    return out;
}

Rewrite day_month_final_point(std::string_view text) {
    // "Tulemme la 14.6.", "Vi kommer 10.12.": a day and a month that end the text keep their
    // point beside the sentence's.
    const std::u32string c = text::decode_utf8(text);
    size_t end = c.size();
    while (end > 0 && (text::is_py_space(c[end - 1]) || text::among(DE_CLOSING_MARKS, c[end - 1]))) {
        --end;
    }
    // The start of the one or two digits that end at `to`, or `to`.
    const auto digits_before = [&](size_t to) {
        size_t from = to;
        while (from > 0 && from + 2 > to && ascii_digit_at(c, from - 1)) {
            --from;
        }
        return from;
    };
    const size_t month = end > 2 && c[end - 1] == '.' ? digits_before(end - 1) : end;
    const size_t day = month + 1 < end && month > 1 && c[month - 1] == '.' ? digits_before(month - 1) : month;
    // A clock's hours and minutes after its word stay as they are: "klo 9.10.", "kl. 10.12.".
    static constexpr std::u32string_view CLOCK_WORDS[] = {U"klo", U"kello", U"kl", U"klokken"};
    const size_t word_end = day > 1 && c[day - 1] == ' ' ? (c[day - 2] == '.' ? day - 2 : day - 1) : 0;
    if (day + 1 >= month || (day > 0 && (word_at(c, day - 1) || c[day - 1] == '.')) ||
        (word_end > 0 && listed(CLOCK_WORDS, word_ending_at(c, word_end)))) {
        return std::nullopt;
    }
    const auto value = [&](size_t from, size_t to) { return std::stoul(text::encode_utf8(c.substr(from, to - from))); };
    const unsigned long d = value(day, month - 1), m = value(month, end - 1);
    if (d < 1 || d > 31 || m < 1 || m > 12) {
        return std::nullopt;
    }
    return text::encode_utf8(c.substr(0, end)) + "." + text::encode_utf8(c.substr(end));
}

Rewrite de_long_period(std::string_view text) {
    if (!has_digit_period(text)) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    std::string out;
    out.reserve(text.size() + 4);
    size_t i = 0;
    while (i < n) {
        if (!text::is_digit(c[i])) {
            text::append_utf8(out, c[i++]);
            continue;
        }
        const size_t start = i;
        while (digit_at(c, i)) {
            text::append_utf8(out, c[i++]);
        }
        const bool point = i - start >= 3 && i < n && c[i] == '.';
        if (point && (i + 1 == n || (text::is_py_space(c[i + 1]) && !after_de_article(c, start)))) {
            out += " .";
            ++i;
        }
    }
    return out;
}

Rewrite pt_trail_punct(std::string_view text) {
    if (text.find_first_of(".!?,;:)]\"\xE2\xC2") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    bool after_number = false;  // the word before holds a number
    std::u32string_view previous;  // the word before, with its marks
    while (i < n) {
        if (text::is_py_space(c[i])) {
            text::append_utf8(out, c[i++]);
            continue;
        }
        size_t end = i;
        while (end < n && !text::is_py_space(c[end])) {
            ++end;
        }
        size_t body = end;
        while (body > i && text::among(PT_TRAILING_MARKS, c[body - 1])) {
            --body;
        }
        const std::u32string_view word(c.data() + i, body - i);
        // A fraction sign is an amount too ("½ h.").
        const bool numeric = std::any_of(word.begin(), word.end(), [](char32_t x) {
            return text::is_digit(x) || x == '%' || x == 0xAA || x == 0xBA || lang::common::is_vulgar_fraction(x);
        });
        // A unit or currency after an amount ("12,99 €.", "42 km.", "5 mmol/l."): a short word,
        // or two joined by "/", without points of its own, so that abbreviations such as
        // "a.C." keep theirs.
        const size_t slash = word.find(U'/');
        // Four letters make a unit with one vowel at most ("mmol", "kcal"), not a word ("hora").
        const auto short_word = [](std::u32string_view w) {
            const auto vowels = std::count_if(w.begin(), w.end(), [](char32_t x) { return text::among(U"aeiou", x); });
            return !w.empty() && (w.size() <= 3 || (w.size() == 4 && vowels <= 1)) &&
                   w.find(U'.') == std::u32string_view::npos;
        };
        // A rate may count times or a week: "3 vezes/dia.", "40 h/semana.".
        const auto rate_word = [&](std::u32string_view w) { return short_word(w) || w == U"vezes" || w == U"semana"; };
        const bool mixed_case = word.size() == 4 && std::any_of(word.begin(), word.end(), text::is_lowercase) &&
                                std::any_of(word.begin(), word.end(), is_ascii_capital);
        // A month written short after its day keeps its point ("3 jan.").
        static constexpr std::u32string_view MONTHS[] = {U"jan", U"fev", U"mar", U"abr", U"mai", U"jun",
                                                         U"jul", U"ago", U"set", U"out", U"nov", U"dez"};
        const bool month =
            body < end && c[body] == '.' && std::find(std::begin(MONTHS), std::end(MONTHS), word) != std::end(MONTHS);
        const bool unit = after_number && !month &&
                          (slash == std::u32string_view::npos
                               ? short_word(word) || mixed_case  // "mmHg"
                               : rate_word(word.substr(0, slash)) && rate_word(word.substr(slash + 1)));
        // A Roman numeral of two letters or more ("século XIX.", "Ato II,"), or of one after a
        // name or a century ("D. João V,", "Pio X.", "século V.").
        const bool name_before = previous.size() >= 3 && is_ascii_capital(previous[0]) &&
                                 std::all_of(previous.begin() + 1, previous.end(), text::is_lowercase);
        const bool roman = (word.size() >= 2 && word.find_first_not_of(U"IVXLC") == std::u32string_view::npos &&
                            word.find_first_of(U"IVX") != std::u32string_view::npos) ||
                           ((word == U"I" || word == U"V" || word == U"X") &&
                            (name_before || previous == U"século" || previous == U"séc."));
        // An e-mail or web address ("info@exemplo.pt.", "www.exemplo.pt,").
        const bool address = word.find(U'@') != std::u32string_view::npos || word.rfind(U"www.", 0) == 0 ||
                             word.rfind(U"http://", 0) == 0 || word.rfind(U"https://", 0) == 0;
        // A function's value keeps its bracket ("f(3).").
        const bool function = body < end && c[body] == ')' && lang::common::closes_function_value(c, body);
        out += text::encode_utf8(word);
        if (body < end && !function && (numeric || unit || roman || address)) {
            out.push_back(' ');
        }
        out += text::encode_utf8(std::u32string_view(c.data() + body, end - body));
        after_number = numeric && body == end;
        previous = std::u32string_view(c.data() + i, end - i);
        i = end;
    }
    return out;
}

Rewrite middle_dot_products(std::string_view text, std::string_view times) {
    if (text.find("\u00B7") == std::string_view::npos) {
        return std::nullopt;
    }
    return rewrite_each(text, [times](const std::u32string & c, size_t i, std::string & out) {
        // "1·2" or "3 · 4": the dot and its blanks, if any, between two digits.
        const size_t blank = i < c.size() && c[i] == ' ' ? 1 : 0;
        const size_t dot = i + blank;
        if (i == 0 || !ascii_digit_at(c, i - 1) || dot >= c.size() || c[dot] != U'\u00B7' ||
            (blank && (dot + 1 >= c.size() || c[dot + 1] != ' ')) || !ascii_digit_at(c, dot + 1 + blank)) {
            return i;
        }
        out += times;
        return dot + 1 + blank;
    });
}

// A score written with an x between blanks, "Brasil 2 x 1 Argentina", "o jogo está 1 x 0": two
// counts of one or two digits between two capitalised names or after a word of a match, with
// "a" for the x (dois a um); "8 x 8" alone or "2 x 3 m" are sizes.
Rewrite pt_scores(std::string_view text) {
    if (text.find(" x ") == std::string_view::npos) {
        return std::nullopt;
    }
    static constexpr std::u32string_view MATCH_WORDS[] = {U"placar", U"vitória", U"derrota", U"empate",  U"goleada",
                                                          U"venceu", U"vence",   U"perdeu",  U"perde",   U"ganhou",
                                                          U"está",   U"estava",  U"ficou",   U"terminou"};
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        const size_t left = ascii_digit_at(c, i) && starts_free_number(c, i) ? short_run_end(c, i, 2) : i;
        if (left == i || c.compare(left, 3, U" x ") != 0) {
            return i;
        }
        const size_t right = short_run_end(c, left + 3, 2);
        if (right == left + 3 || !ends_free_number(c, right) || i < 2 || c[i - 1] != ' ') {
            return i;
        }
        // "venceu por 2 x 1", "ganhou de 3 x 1": the word of the match stands before "por" or "de";
        // "Placar: 2 x 2": before a colon.
        const std::u32string_view before = word_ending_at(c, i - 1);
        const size_t before_start = i - 1 - before.size();
        const bool by = (before == U"por" || before == U"de") && before_start >= 2 && c[before_start - 1] == ' ';
        const bool colon = before.empty() && c[i - 2] == ':';
        const std::u32string_view match_word = by      ? word_ending_at(c, before_start - 1)
                                               : colon ? word_ending_at(c, i - 2)
                                                       : before;
        const std::u32string_view after =
            right + 1 < c.size() && c[right] == ' ' ? word_starting_at(c, right + 1) : std::u32string_view();
        const auto capitalised = [](std::u32string_view w) {
            return !w.empty() && !is_ascii_digit(w[0]) && !text::is_lowercase(w[0]);
        };
        const bool names = capitalised(before) && capitalised(after);
        if (!names && !listed_in_either_case(MATCH_WORDS, std::u32string(match_word))) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, left - i)) + " a " +
               text::encode_utf8(std::u32string_view(c.data() + left + 3, right - left - 3));
        return right;
    });
}

Rewrite pt_lead_bracket(std::string_view text) {
    if (text.find_first_of("([\"\xE2\xC2") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::u32string c = text::decode_utf8(text);
    const size_t n = c.size();
    std::string out;
    out.reserve(text.size() + 4);
    for (size_t i = 0; i < n; ++i) {
        text::append_utf8(out, c[i]);
        if (!text::among(U"([\"\u201C\u00AB", c[i]) || (i > 0 && !text::is_py_space(c[i - 1]))) {
            continue;
        }
        size_t k = i + 1;
        while (k < n && !text::is_py_space(c[k]) && !text::is_digit(c[k])) {
            ++k;
        }
        // A currency sign before a blank and its amount, "(R$ 50)", goes apart too.
        const bool currency = k > i + 1 && text::among(U"$\u20AC\u00A3\u00A5", c[k - 1]) && k + 1 < n &&
                              text::is_py_space(c[k]) && digit_at(c, k + 1);
        if (digit_at(c, k) || currency) {
            out.push_back(' ');
        }
    }
    return out;
}

Rewrite en_folio_sides(std::string_view text) {
    if (text.find("fol") == std::string_view::npos) {
        return std::nullopt;
    }
    // "fol. 12r", "fols. 12v–13r": a leaf of a manuscript and its side, "folio twelve recto".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::pair<std::u32string_view, std::string_view> WORDS[] = {
            {U"fol. ", "folio "}, {U"fols. ", "folios "}, {U"folio ", "folio "}, {U"folios ", "folios "}};
        const auto side_end = [&](size_t k) {
            const size_t digits = short_run_end(c, k, 4);
            return digits > k && digits < c.size() && (c[digits] == 'r' || c[digits] == 'v') && !word_at(c, digits + 1)
                       ? digits + 1
                       : k;
        };
        const auto side_said = [&](size_t k, size_t end) {
            return text::encode_utf8(std::u32string_view(c.data() + k, end - 1 - k)) +
                   (c[end - 1] == 'r' ? " recto" : " verso");
        };
        if (!starts_word(c, i)) {
            return i;
        }
        for (const auto & [written, said] : WORDS) {
            const size_t leaf = i + written.size();
            if (c.compare(i, written.size(), written) != 0 || side_end(leaf) == leaf) {
                continue;
            }
            const size_t first_end = side_end(leaf);
            out += std::string(said) + side_said(leaf, first_end);
            const bool range = first_end < c.size() && (c[first_end] == '-' || c[first_end] == U'\u2013');
            if (range && side_end(first_end + 1) > first_end + 1) {
                out += " to " + side_said(first_end + 1, side_end(first_end + 1));
                return side_end(first_end + 1);
            }
            return first_end;
        }
        return i;
    });
}

Rewrite en_mixing_ratios(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "70% ethanol (v/v)", "2% agarose (w/v)": a solution's share by volume or by weight.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::pair<std::u32string_view, std::string_view> RATIOS[] = {
            {U"v/v", "volume per volume"}, {U"w/v", "weight per volume"}, {U"w/w", "weight per weight"}};
        const std::string_view said = i + 3 <= c.size() && starts_word(c, i) && !word_at(c, i + 3)
                                          ? words_for(RATIOS, std::u32string_view(c.data() + i, 3))
                                          : std::string_view();
        if (said.empty()) {
            return i;
        }
        out += said;
        return i + 3;
    });
}

Rewrite en_counts_per_unit(std::string_view text) {
    if (text.find('/') == std::string_view::npos) {
        return std::nullopt;
    }
    // "10⁶ cells/mL", "10⁵ CFU/ml", "copies/µL": what is counted in each unit, "cells per milliliter".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::u32string_view COUNTED[] = {U"cells", U"copies", U"colonies",  U"spores",
                                                          U"CFU",   U"PFU",    U"particles", U"organisms"};
        static constexpr std::u32string_view UNITS[] = {U"mL", U"ml", U"µL", U"μL", U"uL",  U"µl",  U"μl",
                                                        U"L",  U"dL", U"g",  U"mg", U"cm²", U"mm²", U"mm³"};
        if (!starts_word(c, i)) {
            return i;
        }
        const std::u32string_view counted = word_starting_at(c, i);
        const size_t slash = i + counted.size();
        if (!listed(COUNTED, counted) || slash >= c.size() || c[slash] != '/') {
            return i;
        }
        for (const std::u32string_view unit : UNITS) {
            const size_t end = slash + 1 + unit.size();
            if (c.compare(slash + 1, unit.size(), unit) == 0 && !word_at(c, end) &&
                (end == c.size() || c[end] != '/')) {
                out += text::encode_utf8(counted) + " per " + text::encode_utf8(unit);
                return end;
            }
        }
        return i;
    });
}

Rewrite en_visibility_miles(std::string_view text) {
    if (text.find("isibility") == std::string_view::npos) {
        return std::nullopt;
    }
    // "Visibility 2 nm in fog": at sea a distance in nautical miles, not nanometers.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (i == 0 || c.compare(i, 3, U" nm") != 0 || word_at(c, i + 3) || !ascii_digit_at(c, i - 1)) {
            return i;
        }
        size_t number = i;
        while (number > 0 && (ascii_digit_at(c, number - 1) || (c[number - 1] == '.' && ascii_digit_at(c, number)) ||
                              c[number - 1] == '-')) {
            --number;
        }
        const size_t word_end = number > 0 && c[number - 1] == ' ' ? number - 1 : number;
        const std::u32string_view word = word_ending_at(c, word_end);
        if (word_end == number || (word != U"visibility" && word != U"Visibility")) {
            return i;
        }
        out += " NM";
        return i + 3;
    });
}

Rewrite en_open_till_late(std::string_view text) {
    if (text.find("-late") == std::string_view::npos) {
        return std::nullopt;
    }
    // "open 10:30-late": from a clock time until late.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c.compare(i, 5, U"-late") != 0 || word_at(c, i + 5) || i < 4 || !sixty_part(c, i - 2) || c[i - 3] != ':' ||
            !ascii_digit_at(c, i - 4)) {
            return i;
        }
        out += " till late";
        return i + 5;
    });
}

Rewrite en_drawn_games(std::string_view text) {
    if (text.find("\u00BD") == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::u32string> out =
        lang::common::half_point_draws_as(text::decode_utf8(text), U"one half to one half");
    return out ? Rewrite(text::encode_utf8(*out)) : std::nullopt;
}

Rewrite en_arc_minutes(std::string_view text) {
    static constexpr std::string_view ANGLES[] = {"angular", "arcmin", "separation", "apparent size", "field of view"};
    if (text.find_first_of("\u2032\u2033") == std::string_view::npos ||
        std::none_of(std::begin(ANGLES), std::end(ANGLES),
                     [&](std::string_view word) { return text.find(word) != std::string_view::npos; })) {
        return std::nullopt;
    }
    // "an angular diameter of 31′, Jupiter's 45″": an angle's minutes and seconds of arc, where no degrees
    // come before them (elsewhere "6′ 2″" are feet and inches).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i) || (i >= 2 && text::among(U"\u00B0\u2032", c[i - 2]))) {
            return i;
        }
        // The number at k and its mark, "31′", with the end past the mark, or k.
        const auto part_end = [&](size_t k) {
            size_t end = k;
            while (ascii_digit_at(c, end) || (end > k && c[end] == '.' && ascii_digit_at(c, end + 1))) {
                ++end;
            }
            return end > k && end < c.size() && text::among(U"\u2032\u2033", c[end]) && !word_at(c, end + 1) ? end + 1
                                                                                                             : k;
        };
        const auto part_said = [&](size_t k, size_t end) {
            const std::u32string_view number(c.data() + k, end - 1 - k);
            return text::encode_utf8(number) + (c[end - 1] == U'\u2032' ? " arcminute" : " arcsecond") +
                   (number == U"1" ? "" : "s");
        };
        const size_t end = part_end(i);
        if (end == i) {
            return i;
        }
        out += part_said(i, end);
        // ("31′ 20″": the seconds after the minutes.)
        const size_t seconds_end = c[end - 1] == U'\u2032' && c.compare(end, 1, U" ") == 0 ? part_end(end + 1) : end;
        if (seconds_end > end + 1 && c[seconds_end - 1] == U'\u2033') {
            out += " " + part_said(end + 1, seconds_end);
            return seconds_end;
        }
        return end;
    });
}

Rewrite en_buffer_strengths(std::string_view text) {
    if (text.find("\u00D7") == std::string_view::npos) {
        return std::nullopt;
    }
    // "1× TAE", "10× PBS": a buffer's strength, "one times TAE" (a count of things, "2 × VIP", drops
    // the sign).
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::u32string_view BUFFERS[] = {U"TAE", U"TBE", U"PBS",  U"PBST", U"TBS",  U"TBST", U"SSC",
                                                          U"TE",  U"SDS", U"DPBS", U"HBSS", U"MOPS", U"RIPA"};
        if (c[i] != U'\u00D7' || i == 0 || !ascii_digit_at(c, i - 1) || c.compare(i + 1, 1, U" ") != 0 ||
            !listed(BUFFERS, word_starting_at(c, i + 2))) {
            return i;
        }
        out += "x";
        return i + 1;
    });
}

namespace {

// The ASCII digits of c[k, end) said one by one, "five nine nine".
std::string digits_said(const std::u32string & c, size_t k, size_t end) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"zero", "one", "two",   "three", "four",
                                                                "five", "six", "seven", "eight", "nine"};
    std::string words;
    for (size_t d = k; d < end; ++d) {
        words += (d > k ? " " : "") + std::string(DIGITS[c[d] - '0']);
    }
    return words;
}

}  // namespace

Rewrite en_meridiem_letters(std::string_view text) {
    if (text.find(':') == std::string_view::npos) {
        return std::nullopt;
    }
    // "dep. 6:05a arr. 10:40p": a timetable's clock with the half of the day in one letter.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if ((c[i] != 'a' && c[i] != 'p') || i < 4 || !sixty_part(c, i - 2) || c[i - 3] != ':' ||
            !ascii_digit_at(c, i - 4) || word_at(c, i + 1) || (c.compare(i + 1, 1, U".") == 0 && word_at(c, i + 2))) {
            return i;
        }
        out += c[i] == 'a' ? " am" : " pm";
        return i + 1;
    });
}

Rewrite en_phase_marks(std::string_view text) {
    if (text.find('~') == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::u32string> out =
        lang::common::phase_marks_as(text::decode_utf8(text), U"three-phase", U"single-phase");
    return out ? Rewrite(text::encode_utf8(*out)) : std::nullopt;
}

Rewrite en_watch_calibers(std::string_view text) {
    if (text.find("al. ") == std::string_view::npos) {
        return std::nullopt;
    }
    // "the cal. 3235", "Cal. 7750": a watch's movement by its number.
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if ((c.compare(i, 5, U"cal. ") != 0 && c.compare(i, 5, U"Cal. ") != 0) || !starts_word(c, i) ||
            !ascii_digit_at(c, i + 5)) {
            return i;
        }
        out += c[i] == 'c' ? "caliber " : "Caliber ";
        return i + 5;
    });
}

Rewrite en_specific_gravities(std::string_view text) {
    static constexpr std::string_view GRAVITIES[] = {"OG", "FG", "SG", "gravity", "Gravity"};
    if (!holds_any(text, GRAVITIES)) {
        return std::nullopt;
    }
    // "OG 1.050", "FG: 1.010", "SG 1.048–1.056": a brewer's gravity, "ten fifty", "ten ten".
    const auto gravity_end = [](const std::u32string & c, size_t k) {
        return c.compare(k, 2, U"1.") == 0 && (c[k + 2] == '0' || c[k + 2] == '1') &&
                       short_run_end(c, k + 2, 4) == k + 5
                   ? k + 5
                   : k;
    };
    const auto said = [](const std::u32string & c, size_t k) {
        const std::string first = c[k + 2] == '0' ? "10" : "11";
        const std::string rest = text::encode_utf8(std::u32string_view(c.data() + k + 3, 2));
        if (rest == "00") {
            return c[k + 2] == '0' ? std::string("1000") : first + " hundred";
        }
        return first + (rest[0] == '0' ? " oh " + rest.substr(1) : " " + rest);
    };
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        static constexpr std::u32string_view NAMES[] = {U"OG", U"FG", U"SG", U"gravity", U"Gravity"};
        const size_t name_end = i > 1 && c[i - 1] == ' ' ? (c[i - 2] == ':' ? i - 2 : i - 1) : i;
        const size_t end = gravity_end(c, i);
        if (name_end == i || !listed(NAMES, word_ending_at(c, name_end)) || end == i || word_at(c, end) ||
            ascii_digit_at(c, end)) {
            return i;
        }
        out += said(c, i);
        // ("1.048–1.056": a style's span of gravities.)
        const size_t second = end < c.size() && text::among(U"-\u2013", c[end]) ? end + 1 : end;
        const size_t second_end = gravity_end(c, second);
        if (second_end > second && !word_at(c, second_end) && !ascii_digit_at(c, second_end)) {
            out += " to " + said(c, second);
            return second_end;
        }
        return end;
    });
}

Rewrite en_signal_reports(std::string_view text) {
    static constexpr std::string_view REPORTS[] = {"RST", " dB"};
    if (!holds_any(text, REPORTS)) {
        return std::nullopt;
    }
    // "RST 599", "59+10 dB": a radio signal's report, said digit by digit, "five nine plus ten".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_free_number(c, i)) {
            return i;
        }
        const size_t end = short_run_end(c, i, 4);
        const bool rst = i >= 4 && c.compare(i - 4, 4, U"RST ") == 0 && (end == i + 2 || end == i + 3);
        const bool over = end == i + 2 && c[i] == '5' && c.compare(end, 1, U"+") == 0 && ascii_digit_at(c, end + 1) &&
                          c.compare(short_run_end(c, end + 1, 2), 3, U" dB") == 0;
        if ((!rst && !over) || ascii_digit_at(c, end) || word_at(c, end)) {
            return i;
        }
        out += digits_said(c, i, end) + (over ? " plus " : "");
        return over ? end + 1 : end;
    });
}

Rewrite en_tolerance_slashes(std::string_view text) {
    if (text.find("/") == std::string_view::npos) {
        return std::nullopt;
    }
    // "+0.1/−0.05 mm": a tolerance above and below, "plus zero point one, minus zero point zero five".
    return rewrite_each(text, [](const std::u32string & c, size_t i, std::string & out) {
        if (c[i] != '+' || !ascii_digit_at(c, i + 1) || (i > 0 && (word_at(c, i - 1) || ascii_digit_at(c, i - 1)))) {
            return i;
        }
        const size_t end = plain_number_end(c, i + 1);
        if (c.compare(end, 1, U"/") != 0 || end + 2 >= c.size() || !text::among(U"-\u2212", c[end + 1]) ||
            !ascii_digit_at(c, end + 2)) {
            return i;
        }
        out += text::encode_utf8(std::u32string_view(c.data() + i, end - i)) + ", ";
        return end + 1;
    });
}

Rewrite en_metar_winds(std::string_view text) {
    if (text.find("KT") == std::string_view::npos) {
        return std::nullopt;
    }
    // A weather report's wind, "24015G25KT": its direction and speed digit by digit, "two four zero
    // at one five gusting two five knots"; "00000KT" calm. Its day and time before, "121250Z", digit
    // by digit and Zulu.
    return rewrite_each(text, [&](const std::u32string & c, size_t i, std::string & out) {
        if (!ascii_digit_at(c, i) || !starts_word(c, i)) {
            return i;
        }
        const size_t time_end = short_run_end(c, i, 6);
        if (time_end == i + 6 && c.compare(time_end, 1, U"Z") == 0 && !word_at(c, time_end + 1) &&
            c.compare(time_end + 1, 1, U" ") == 0 && short_run_end(c, time_end + 2, 5) == time_end + 7 &&
            c.compare(time_end + 7 + (c.compare(time_end + 7, 1, U"G") == 0 ? 3 : 0), 2, U"KT") == 0) {
            out += digits_said(c, i, time_end) + " Zulu";
            return time_end + 1;
        }
        if (short_run_end(c, i, 5) != i + 5) {
            return i;
        }
        const size_t gust = c.compare(i + 5, 1, U"G") == 0 ? short_run_end(c, i + 6, 2) : i + 5;
        const size_t knots = gust == i + 8 || gust == i + 5 ? gust : i;
        if (knots == i || c.compare(knots, 2, U"KT") != 0 || word_at(c, knots + 2) || ascii_digit_at(c, knots + 2)) {
            return i;
        }
        const bool calm = c.compare(i, 5, U"00000") == 0;
        out += calm ? "calm" : digits_said(c, i, i + 3) + " at " + digits_said(c, i + 3, i + 5);
        out += gust > i + 5 ? " gusting " + digits_said(c, i + 6, gust) : "";
        out += calm ? "" : " knots";
        return knots + 2;
    });
}

}  // namespace talvex_textnorm::wrapper
