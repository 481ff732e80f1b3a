#include "range.h"

#include "cardinal.h"

#include "../mod.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::taggers::range {

namespace {

// Below a dash read as a mark.
constexpr int64_t WEIGHT = 2000000;
// The longest number of a side read here: a year; a longer one is a telephone number.
constexpr size_t MAX_SIDE_DIGITS = 4;

bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013;
}

bool joins(char32_t c) {
    return c == ',' || c == '.' || c == ':' || c == '/' || is_dash(c);
}

uint64_t value_of(std::u32string_view digits) {
    uint64_t v = 0;
    for (char32_t d : digits) {
        v = v * 10 + static_cast<uint64_t>(d - '0');
    }
    return v;
}

}  // namespace

void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (!is_dash(chars[pos]) || pos == 0 || !cardinal::is_digit(chars[pos - 1])) {
        return;
    }
    size_t from = pos - 1;
    while (from > 0 && pos - from <= MAX_SIDE_DIGITS && cardinal::is_digit(chars[from - 1])) {
        --from;
    }
    size_t to = pos + 1;
    while (to < chars.size() && to - pos <= MAX_SIDE_DIGITS + 1 && cardinal::is_digit(chars[to])) {
        ++to;
    }
    const size_t left = pos - from;
    const size_t right = to - pos - 1;
    // Longer numbers, and sides of a decimal, a clock time or a chain (1,5-2,5, 8:30-12:30,
    // 10-20-30), are no range.
    if (left > MAX_SIDE_DIGITS || right == 0 || right > MAX_SIDE_DIGITS ||
        (from > 0 && (common::is_alphanumeric(chars[from - 1]) || joins(chars[from - 1]))) ||
        (to + 1 < chars.size() && joins(chars[to]) && cardinal::is_digit(chars[to + 1]))) {
        return;
    }
    // A falling pair of longer numbers is a code (Ley 2020-12).
    if ((left > 2 || right > 2) && value_of(chars.substr(from, left)) >= value_of(chars.substr(pos + 1, right))) {
        return;
    }
    const std::u32string_view before = from >= 6 ? chars.substr(from - 6, 6) : std::u32string_view();
    const bool between = (before == U"entre " || before == U"Entre ") &&
                         (from == 6 || !common::is_alphanumeric(chars[from - 7]));
    out.push_back({name_tag(between ? "y" : "a"), pos + 1, WEIGHT, 0});
}

}  // namespace talvex_textnorm::lang::es::taggers::range
