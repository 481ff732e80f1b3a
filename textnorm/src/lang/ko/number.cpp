#include "number.h"

#include <array>

namespace talvex_textnorm::lang::ko::number {

namespace {

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
constexpr std::array<std::string_view, 10> TENS_WORDS = {"",     "십",   "이십", "삼십", "사십",
                                                         "오십", "육십", "칠십", "팔십", "구십"};

void put(std::string & out, std::string_view word) {
    out.append(word);
}

void put(CharCount & out, std::string_view word) {
    for (const char b : word) {
        out.count += (static_cast<unsigned char>(b) & 0xC0) != 0x80 ? 1 : 0;
    }
}

template <class Sink>
void lead(char digit, std::string_view place, Sink & out) {
    if (digit != '1') {
        put(out, DIGIT_WORDS[static_cast<size_t>(digit - '0')]);
    }
    put(out, place);
}

template <class Sink>
void read(std::string_view d, Sink & out);

// The digits after the ones just read, leading zeros skipped; nothing when all are zero.
template <class Sink>
void rest(std::string_view d, Sink & out) {
    const size_t first = d.find_first_not_of('0');
    if (first != std::string_view::npos) {
        read(d.substr(first), out);
    }
}

// The group words from 10^4 up, each with the number of digits it stands above.
struct Group {
    std::string_view word;
    size_t digits;
};
constexpr std::array<Group, 4> GROUPS = {{{"만", 4}, {"억", 8}, {"조", 12}, {"경", 16}}};

template <class Sink>
void read(std::string_view d, Sink & out) {
    const size_t n = d.size();
    const size_t first = static_cast<size_t>(d[0] - '0');
    if (n == 1) {
        put(out, DIGIT_WORDS[first]);
    } else if (n == 2) {
        put(out, TENS_WORDS[first]);
        put(out, DIGIT_WORDS[static_cast<size_t>(d[1] - '0')]);
    } else if (n <= 5) {
        lead(d[0], n == 3 ? "백" : n == 4 ? "천" : "만", out);
        rest(d.substr(1), out);
    } else {
        // The largest group below the number: one digit above it reads 일 except for 만
        // (handled above), more digits read as a number of their own.
        const Group & g = GROUPS[(n - 5) / 4];
        if (n == g.digits + 1) {
            put(out, DIGIT_WORDS[first]);
        } else {
            read(d.substr(0, n - g.digits), out);
        }
        put(out, g.word);
        rest(d.substr(n - g.digits), out);
    }
}

}  // namespace

void component(std::string_view digits, std::string & out) {
    read(digits, out);
}

void component(std::string_view digits, CharCount & out) {
    read(digits, out);
}

void lead_omit_one(char digit, std::string_view place, std::string & out) {
    lead(digit, place, out);
}

}  // namespace talvex_textnorm::lang::ko::number
