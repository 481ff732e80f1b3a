#include "range.h"

#include "time.h"

#include "../mod.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::taggers::range {

namespace {

// Below a dash read as a mark.
constexpr int64_t WEIGHT = 2000000;

bool is_digit(std::u32string_view chars, size_t i) {
    return i < chars.size() && common::is_ascii_digit(chars[i]);
}

// The start of the one to three digits that end at `end`, or `end`.
size_t digits_before(std::u32string_view chars, size_t end) {
    size_t b = end;
    while (b > 0 && end - b < 4 && common::is_ascii_digit(chars[b - 1])) {
        --b;
    }
    return end - b > 3 ? end : b;
}

// A colon between a number and one digit joins a score or a ratio: "3:1" tres a uno. After a
// book of the Bible it parts a chapter and a verse.
bool score_colon(std::u32string_view chars, size_t pos) {
    const size_t b = digits_before(chars, pos);
    return chars[pos] == ':' && b < pos && (b == 0 || !common::is_alphanumeric(chars[b - 1])) &&
           is_digit(chars, pos + 1) && !is_digit(chars, pos + 2) &&
           (pos + 2 >= chars.size() || (chars[pos + 2] != ':' && !common::is_alphanumeric(chars[pos + 2]))) &&
           !time::after_bible_book(chars, b);
}

// A dash between verses after a chapter and a book of the Bible: "Juan 3:16-18", "Juan
// 3,16-18" dieciséis al dieciocho.
bool verse_dash(std::u32string_view chars, size_t pos) {
    const size_t verse = digits_before(chars, pos);
    if ((chars[pos] != '-' && chars[pos] != 0x2013) || verse == pos || verse == 0 ||
        (chars[verse - 1] != ':' && chars[verse - 1] != ',') || !is_digit(chars, pos + 1)) {
        return false;
    }
    const size_t chapter = digits_before(chars, verse - 1);
    return chapter < verse - 1 && time::after_bible_book(chars, chapter);
}

// A dash between two clock times: "10:00-11:30" diez a once y media, "8.30-16.30".
bool clock_dash(std::u32string_view chars, size_t pos) {
    if ((chars[pos] != '-' && chars[pos] != 0x2013) || pos < 4 || (chars[pos - 3] != ':' && chars[pos - 3] != '.') ||
        !is_digit(chars, pos - 2) || !is_digit(chars, pos - 1)) {
        return false;
    }
    const size_t hour = digits_before(chars, pos - 3);
    const size_t colon = is_digit(chars, pos + 2) ? pos + 3 : pos + 2;
    return hour < pos - 3 && pos - 3 - hour <= 2 && (hour == 0 || !common::is_alphanumeric(chars[hour - 1])) &&
           is_digit(chars, pos + 1) && colon < chars.size() && chars[colon] == chars[pos - 3] &&
           is_digit(chars, colon + 1) && is_digit(chars, colon + 2) && !is_digit(chars, colon + 3);
}

}  // namespace

// A colon after a one before a number grouped in thousands by points or blanks parts the
// scale of a map: "1:25.000", "1:25 000" uno a veinticinco mil; before three to seven
// digits, which no clock has, a dilution: "1:1000" uno a mil.
bool scale_colon(std::u32string_view chars, size_t pos) {
    if (chars[pos] != ':' || pos == 0 || chars[pos - 1] != '1' ||
        (pos > 1 && !text::is_lattice_space(chars[pos - 2]))) {
        return false;
    }
    size_t e = pos + 1;
    while (is_digit(chars, e) && e - pos <= 7) {
        ++e;
    }
    if (e - pos >= 4 && e - pos <= 7 && chars[pos + 1] != '0') {
        return e == chars.size() || !common::is_alphanumeric(chars[e]);
    }
    return e > pos + 1 && e - pos <= 4 && e + 3 < chars.size() &&
           (chars[e] == '.' || text::is_lattice_space(chars[e])) && is_digit(chars, e + 1) && is_digit(chars, e + 2) &&
           is_digit(chars, e + 3) && !is_digit(chars, e + 4);
}

void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    // Sides of a clock time or a date (8:30-12:30, 1/5-3/5) are no range either.
    if (score_colon(chars, pos) || scale_colon(chars, pos) ||
        (chars[pos] == ':' && time::named_ratio(chars, digits_before(chars, pos)))) {
        out.push_back({name_tag("a"), pos + 1, WEIGHT, 0});
        return;
    }
    if (clock_dash(chars, pos)) {
        out.push_back({name_tag("a"), pos + 1, WEIGHT, 0});
        return;
    }
    if (verse_dash(chars, pos)) {
        out.push_back({name_tag("al"), pos + 1, WEIGHT, 0});
        return;
    }
    // 10 – 3 = 7: diez menos tres es igual a siete.
    if (common::sign_in_equation(chars, pos, U"\u2013", U"es igual a", U",.")) {
        out.push_back({name_tag("menos"), pos + 1, WEIGHT, 0});
        return;
    }
    std::optional<common::RangeDash> range = common::range_dash(chars, pos, U",.:/", U"entre");
    if (!range) {
        range = common::spaced_range(chars, pos, {0, common::FallingRange::score, true, false, U",.:/", U"", U"entre"});
    }
    if (!range) {
        return;
    }
    // After "del" the dash reads "al": del 10-20 %, del diez al veinte por ciento.
    const bool from_the = common::word_before_either_case(chars, digits_before(chars, pos), U"del");
    out.push_back({name_tag(range->after_between ? "y" : from_the ? "al" : "a"), pos + 1, WEIGHT, 0});
}

}  // namespace talvex_textnorm::lang::es::taggers::range
