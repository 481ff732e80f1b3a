/*
 * Turns strings of ASCII digits into Vietnamese words and, in a parallel set of functions, prices
 * the same readings without building text. Spelling takes off a leading group of one to three
 * digits, names its magnitude, then reads the rest as a short tail or by recursion; above twelve
 * digits a number can also be cut before its last nine digits, around "tỷ". The cost functions
 * repeat these choices, so a condition or constant changed on one side must change on the other.
 * An empty Cost means there is no reading, and no state is kept between calls.
 */
#include "numbers.h"

#include <array>
#include <string_view>

namespace talvex_textnorm::lang::vi::graph_utils {

namespace {

constexpr std::array<std::string_view, 10> DIGITS = {"không", "một", "hai", "ba",  "bốn",
                                                      "năm",   "sáu", "bảy", "tám", "chín"};
constexpr std::array<std::string_view, 10> TEENS = {"mười",     "mười một", "mười hai",  "mười ba",  "mười bốn",
                                                     "mười lăm", "mười sáu", "mười bảy", "mười tám", "mười chín"};
// The first two slots are fillers: a tens digit of '1' is read from TEENS, and spell_small handles
// '0' before it calls spell_two_digits.
constexpr std::array<std::string_view, 10> TENS = {"",         "",         "hai mươi", "ba mươi",  "bốn mươi",
                                                    "năm mươi", "sáu mươi", "bảy mươi", "tám mươi", "chín mươi"};
// Indexed by the number of three-digit groups after the leading group.
constexpr std::array<std::string_view, 7> MAGNITUDES = {"", "nghìn", "triệu", "tỷ", "nghìn tỷ", "triệu tỷ", "tỷ tỷ"};

constexpr int64_t LINH_TAIL = -100000;
// 1234567890123 costs 0 by magnitude and -500000 when split, so "một nghìn hai trăm ba mươi tư tỷ
// ..." beats "một nghìn tỷ hai trăm ba mươi tư tỷ ...". A magnitude reading never costs less than
// LINH_TAIL, so a split that succeeds wins.
constexpr int64_t SPLIT_BONUS = -500000;
constexpr int64_t DOT_BONUS = -300000;
constexpr int64_t DOT_SPLIT_BONUS = -1000000;

// Twenty-one digits give (21 - 1) / 3 = 6 groups, the last index of MAGNITUDES; one digit more
// would index past its end.
constexpr size_t MAX_DIGITS = 21;

// The units word after a tens word.
std::string_view unit_after_tens(char c) {
    // 21 ends in "mốt", but 11 keeps "một" because the teens come from their own table.
    switch (c) {
    case '1':
        return "mốt";
    case '4':
        return "tư";
    case '5':
        return "lăm";
    default:
        return digit_word(c);
    }
}

bool all_zero(const char * digits, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (digits[i] != '0') {
            return false;
        }
    }
    return true;
}

bool all_digits(const char * digits, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (digits[i] < '0' || digits[i] > '9') {
            return false;
        }
    }
    return true;
}

// A missing cost must lose to any real one. Comparing the optionals directly would do the reverse,
// since nullopt orders before every value.
Cost min_cost(Cost a, Cost b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return *a <= *b ? a : b;
}

Cost add(Cost a, int64_t b) {
    return a ? Cost(*a + b) : std::nullopt;
}

// The significant tail of a remainder: its length and the cost of reading it short.
Cost tail_cost(const char * rest, size_t length) {
    size_t first = 0;
    while (first < length && rest[first] == '0') {
        ++first;
    }
    const size_t tail = length - first;
    // Four or more significant digits need a magnitude word of their own, which only the recursive
    // reading can give.
    if (tail == 0 || tail > 3) {
        return std::nullopt;
    }
    // 1005 leaves "5" and is read with "linh"; 1050 leaves "50", read plainly at cost 0.
    return tail == 1 ? LINH_TAIL : 0;
}

// Call it only where tail_cost gave a cost: that guarantees one to three digits after the zeros,
// which spell_small can read.
bool spell_tail(const char * rest, size_t length, std::string & out) {
    size_t first = 0;
    while (first < length && rest[first] == '0') {
        ++first;
    }
    if (length - first == 1) {
        out += "linh ";
        out += digit_word(rest[first]);
        return true;
    }
    return spell_small(rest + first, length - first, out, false);
}

}  // namespace

// The character must be '0' to '9', as it indexes the table unchecked.
std::string_view digit_word(char digit) {
    return DIGITS[static_cast<size_t>(digit - '0')];
}

void spoken_number(const char * digits, size_t length, bool grouped, std::string & out) {
    if (grouped) {
        if (length > 12) {
            spell_split(digits, length, out);
        } else if (length >= 4) {
            spell_magnitude(digits, length, out);
        }
        return;
    }
    if (length == 2 && digits[0] == '0') {
        // No tagger builds this; read like a three-digit string with leading zeros.
        out += digit_word(digits[1]);
        return;
    }
    if (length <= 3 && length > 0 && spell_small(digits, length, out, true)) {
        return;
    }
    // Only "000" arrives here, because spell_small refuses it even when zero is allowed.
    if (length == 3) {
        out += digit_word('0');
        return;
    }
    spell_cardinal_digits(digits, length, out);
}

void spoken_fraction(std::u32string_view digits, std::string & out) {
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += digit_word(static_cast<char>(digits[i]));
    }
}

void spell_two_digits(char tens, char units, std::string & out) {
    if (tens == '1') {
        out += TEENS[static_cast<size_t>(units - '0')];
        return;
    }
    out += TENS[static_cast<size_t>(tens - '0')];
    if (units != '0') {
        out += ' ';
        out += unit_after_tens(units);
    }
}

bool spell_small(const char * digits, size_t length, std::string & out, bool zero_allowed) {
    switch (length) {
    case 1:
        if (digits[0] == '0' && !zero_allowed) {
            return false;
        }
        out += digit_word(digits[0]);
        return true;
    case 2:
        if (digits[0] == '0') {
            return false;
        }
        spell_two_digits(digits[0], digits[1], out);
        return true;
    case 3:
        break;
    default:
        return false;
    }
    const char a = digits[0];
    const char b = digits[1];
    const char c = digits[2];
    // Leading zeros are dropped without "linh", so the group 001 inside 2001005 reads "một" before
    // "nghìn", whereas 105 reads "một trăm linh năm".
    if (a == '0') {
        if (b != '0') {
            spell_two_digits(b, c, out);
        } else if (c != '0') {
            out += digit_word(c);
        } else {
            return false;
        }
        return true;
    }
    out += digit_word(a);
    out += " trăm";
    if (b != '0') {
        out += ' ';
        spell_two_digits(b, c, out);
    } else if (c != '0') {
        out += " linh ";
        out += digit_word(c);
    }
    return true;
}

Cost spell_magnitude(const char * digits, size_t length, std::string & out) {
    if (length < 4 || length > MAX_DIGITS) {
        return std::nullopt;
    }
    // Subtracting one first keeps the leading group at one to three digits: 123456 gives one group
    // after a head of 3, 1234567 gives two after a head of 1.
    const size_t groups = (length - 1) / 3;
    const size_t head = length - 3 * groups;
    std::string words;
    if (!spell_small(digits, head, words, false)) {
        return std::nullopt;
    }
    words += ' ';
    words += MAGNITUDES[groups];
    const char * rest = digits + head;
    const size_t rest_length = 3 * groups;
    if (all_zero(rest, rest_length)) {
        out += words;
        return 0;
    }
    std::string recursive;
    Cost best;
    // The recursion fails when the next group is 000. 1000005 is then rescued by its tail as "một
    // triệu linh năm", while 1000234567 has six significant digits left and gets no reading.
    if (length >= 7 && length <= 15) {
        best = spell_magnitude(rest, rest_length, recursive);
    }
    const Cost tail = tail_cost(rest, rest_length);
    std::string remainder;
    if (tail && (!best || *tail < *best)) {
        spell_tail(rest, rest_length, remainder);
        best = tail;
    } else if (best) {
        remainder = std::move(recursive);
    } else {
        return std::nullopt;
    }
    out += words;
    out += ' ';
    out += remainder;
    return best;
}

Cost spell_split(const char * digits, size_t length, std::string & out) {
    if (length < 9) {
        return std::nullopt;
    }
    const Cost high = spell_magnitude(digits, length - 9, out);
    if (!high) {
        return std::nullopt;
    }
    // The high part is already in the output if the low nine digits then fail, so a caller that
    // needs all or nothing must pass a scratch string.
    out += " tỷ";
    const char * low = digits + length - 9;
    if (all_zero(low, 9)) {
        return high;
    }
    out += ' ';
    const Cost rest = spell_magnitude(low, 9, out);
    return rest ? Cost(*high + *rest) : std::nullopt;
}

Cost spell_cardinal_digits(const char * digits, size_t length, std::string & out) {
    // The digit check must come before any spelling, since the word tables are indexed straight
    // from the characters.
    if (length < 1 || length > MAX_DIGITS || !all_digits(digits, length)) {
        return std::nullopt;
    }
    if (length <= 3) {
        return spell_small(digits, length, out, true) ? Cost(0) : std::nullopt;
    }
    std::string magnitude;
    const Cost by_magnitude = spell_magnitude(digits, length, magnitude);
    std::string split;
    Cost by_split;
    if (length > 12) {
        by_split = add(spell_split(digits, length, split), SPLIT_BONUS);
    }
    // 1234000000005 has no split reading, because its last nine digits start with 000, so the
    // magnitude reading ending in "tỷ linh năm" is used.
    if (by_magnitude && (!by_split || *by_magnitude <= *by_split)) {
        out += magnitude;
        return by_magnitude;
    }
    if (by_split) {
        out += split;
    }
    return by_split;
}

// The cheapest of the remainders' readings: the tail of the remainder after the leading
// group, or (for 7 to 15 digits) the remainder read by magnitude in turn, down the groups
// in one loop, since the cardinal tagger asks for every prefix of a digit run at every start.
Cost magnitude_cost(const char * digits, size_t length) {
    Cost best;
    while (length >= 4) {
        const size_t groups = (length - 1) / 3;
        const size_t head = length - 3 * groups;
        // The same refusals as spell_small without zero: a head of one or two digits may not start
        // with '0', a head of three may not be all zeros. A tail cost found one level up still
        // stands, as for 1000005.
        if (head < 3 ? digits[0] == '0' : all_zero(digits, 3)) {
            break;
        }
        const char * rest = digits + head;
        const size_t rest_length = 3 * groups;
        if (all_zero(rest, rest_length)) {
            return min_cost(best, 0);
        }
        best = min_cost(best, tail_cost(rest, rest_length));
        if (length < 7 || length > 15) {
            break;
        }
        // For 2001005 the first round finds no short tail in "001005"; the second prices "005" at
        // -100000, and that is the result.
        digits = rest;
        length = rest_length;
    }
    return best;
}

// For 1 to 21 digits this succeeds on the same strings as spell_cardinal_digits: "0" and "005"
// have a cost, "05" and "000" have none.
Cost cardinal_cost(const char * digits, size_t length) {
    if (length == 0 || !all_digits(digits, length)) {
        return std::nullopt;
    }
    if (length == 1) {
        return 0;
    }
    if (length == 2) {
        return digits[0] == '0' ? std::nullopt : Cost(0);
    }
    if (length == 3) {
        return all_zero(digits, 3) ? std::nullopt : Cost(0);
    }
    const Cost whole = magnitude_cost(digits, length);
    if (length <= 12) {
        return whole;
    }
    Cost split = magnitude_cost(digits, length - 9);
    const char * low = digits + length - 9;
    // Nine zeros add no words after "tỷ", so the high part's cost stands alone; any other low part
    // must have a reading or the split is dropped.
    if (split && !all_zero(low, 9)) {
        const Cost rest = magnitude_cost(low, 9);
        split = rest ? Cost(*split + *rest) : std::nullopt;
    }
    return min_cost(whole, add(split, SPLIT_BONUS));
}

// Uses the same limit of twelve digits as the grouped branch of spoken_number, with no choice
// between readings above it. "1.234" costs -300000 against 0 for 1234 without the dot; fewer than
// four digits have no cost.
Cost dot_cost(const char * digits, size_t length) {
    if (length <= 12) {
        return add(magnitude_cost(digits, length), DOT_BONUS);
    }
    Cost split = magnitude_cost(digits, length - 9);
    const char * low = digits + length - 9;
    if (split && !all_zero(low, 9)) {
        const Cost rest = magnitude_cost(low, 9);
        split = rest ? Cost(*split + *rest) : std::nullopt;
    }
    return add(split, DOT_SPLIT_BONUS);
}

}  // namespace talvex_textnorm::lang::vi::graph_utils
