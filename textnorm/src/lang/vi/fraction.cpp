/*
 * Lists the fraction readings that begin at one position of a text and writes their tagged fields.
 * Both `Fraction` methods run the same `Scan`: `candidates` keeps only ends and weights, and
 * `materialize` runs it again to write the text of one chosen candidate, found by its end and
 * weight. The two passes therefore have to agree on the start, the costs and the order of
 * readings. Inside a scan, `run` deals with the first number and leaves a numerator, slash and
 * denominator to `slashed`.
 */
#include "fraction.h"

#include "../common.h"
#include "chars.h"
#include "numbers.h"

#include <array>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::fraction {

namespace {

using graph_utils::Cost;

// Added to the cost in `candidates` and again in the comparison in `materialize`; if the two sums
// differed, no candidate would get its text.
constexpr int64_t BASE_WEIGHT = 1100000;
constexpr size_t  MAX_DIGITS = MAX_NUMBER_DIGITS;

struct Vulgar {
    char32_t         character;
    std::string_view numerator;
    std::string_view denominator;
};

// A denominator of four is "tư" here, while a numerator of four is "bốn" ('⅘').
constexpr std::array<Vulgar, 18> VULGAR = {{
    {U'½', "một", "hai"}, {U'¼', "một", "tư"},  {U'¾', "ba", "tư"},    {U'⅓', "một", "ba"},  {U'⅔', "hai", "ba"},
    {U'⅕', "một", "năm"}, {U'⅖', "hai", "năm"}, {U'⅗', "ba", "năm"},   {U'⅘', "bốn", "năm"}, {U'⅙', "một", "sáu"},
    {U'⅚', "năm", "sáu"}, {U'⅛', "một", "tám"}, {U'⅜', "ba", "tám"},   {U'⅝', "năm", "tám"}, {U'⅞', "bảy", "tám"},
    {U'⅐', "một", "bảy"}, {U'⅑', "một", "chín"}, {U'⅒', "một", "mười"},
}};

const Vulgar * vulgar_at(std::u32string_view chars, size_t i) {
    if (i >= chars.size()) {
        return nullptr;
    }
    for (const Vulgar & row : VULGAR) {
        if (row.character == chars[i]) {
            return &row;
        }
    }
    return nullptr;
}

bool slash_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && (chars[i] == U'/' || chars[i] == 0x2044);
}

// One listing from the first character of the number.
class Scan {
public:
    // Keeps references to `want` and `emit`, so a `Scan` must not outlive the call that made it.
    Scan(std::u32string_view chars, const Want & want, const Emit & emit) : chars_(chars), want_(want), emit_(emit) {}

    void run(size_t i);

private:
    // Hands one reading on; `write` appends its fields when they are wanted.
    template <typename Write>
    void emit(size_t end, int64_t cost, Write && write) const {
        std::string fields;
        // An empty `Want` is tested first, because calling an empty `std::function` throws.
        if (want_ && want_(end, cost)) {
            write(fields);
        }
        emit_(end, std::move(fields), cost);
    }

    // The readings of a numerator at `k`, a slash and a denominator; `integer` writes
    // the whole number before them, if any.
    template <typename Integer>
    void slashed(size_t k, int64_t whole_cost, Integer && integer) const;

    std::u32string_view chars_;
    const Want &        want_;
    const Emit &        emit_;
};

template <typename Integer>
void Scan::slashed(size_t k, int64_t whole_cost, Integer && integer) const {
    Digits numerator;
    size_t j = k;
    while (digit_at(chars_, j)) {
        // `run` has already bounded the first number, but the numerator of a mixed number is
        // bounded only here.
        if (numerator.length == MAX_DIGITS) {
            return;
        }
        numerator.bytes[numerator.length++] = static_cast<char>(chars_[j++]);
    }
    const Cost numerator_cost = graph_utils::cardinal_cost(numerator.bytes, numerator.length);
    // A number between two slashes is part of a code or a date: "45/2019/QH14" holds no fraction.
    if (!slash_at(chars_, j) || !numerator_cost || !digit_at(chars_, j + 1) ||
        slash_at(chars_, common::digit_run_end(chars_, j + 1))) {
        return;
    }
    const int64_t base = whole_cost + *numerator_cost;
    // The writer holds a pointer to the growing denominator. That works because `emit` runs it at
    // once, before another digit is appended. A null pointer stands for "tư".
    auto write = [&](const Digits * denominator) {
        return [&, denominator](std::string & out) {
            integer(out);
            common::field(out, "numerator", number_words(numerator, false));
            out += ' ';
            common::field(out, "denominator", denominator == nullptr ? "tư" : number_words(*denominator, false));
        };
    };
    Digits denominator;
    denominator.bytes[denominator.length++] = static_cast<char>(chars_[j + 1]);
    // Both readings of a lone 4 have the same end and cost, and `materialize` keeps the first, so
    // "3/4" is written with "tư". Swapping the two calls would change the spoken form.
    if (chars_[j + 1] == U'4') {
        emit(j + 2, base, write(nullptr));
    }
    emit(j + 2, base, write(&denominator));
    // Each longer denominator is a reading of its own: "1/25" gives one ending after "1/2" and one
    // after "1/25". Only denominators of two or more digits add their own cost.
    for (size_t d = j + 2; digit_at(chars_, d) && denominator.length < MAX_DIGITS; ++d) {
        denominator.bytes[denominator.length++] = static_cast<char>(chars_[d]);
        if (const Cost cost = graph_utils::cardinal_cost(denominator.bytes, denominator.length)) {
            emit(d + 1, base + *cost, write(&denominator));
        }
    }
}

// Whether the fraction at `k` is proper, as the part of a mixed number is: "7 14/6" holds
// no mixed number.
bool proper_at(std::u32string_view chars, size_t k) {
    const size_t slash = common::digit_run_end(chars, k);
    if (!slash_at(chars, slash)) {
        return false;
    }
    const size_t end = common::digit_run_end(chars, slash + 1);
    const std::u32string_view numerator = chars.substr(k, slash - k);
    const std::u32string_view denominator = chars.substr(slash + 1, end - slash - 1);
    // Compares digit strings, so long numbers can't overflow: "14/6" fails on length, and "3/4"
    // passes because '3' sorts before '4'. An empty denominator is shorter than the numerator and
    // fails too.
    return numerator.size() < denominator.size() ||
           (numerator.size() == denominator.size() && numerator < denominator);
}

void Scan::run(size_t i) {
    if (const Vulgar * row = vulgar_at(chars_, i)) {
        emit(i + 1, 0, [row](std::string & out) {
            common::field(out, "numerator", row->numerator);
            out += ' ';
            common::field(out, "denominator", row->denominator);
        });
        return;
    }
    // No fraction starts inside a number: "2025/14" holds no "025/14".
    if (!digit_at(chars_, i) || (i > 0 && digit_at(chars_, i - 1))) {
        return;
    }
    // A number longer than `MAX_DIGITS` gives no reading at all, which also bounds the copy into
    // `whole` below.
    size_t run_end = i;
    while (digit_at(chars_, run_end)) {
        if (run_end - i == MAX_DIGITS) {
            return;
        }
        ++run_end;
    }
    // Leaves early for a plain number. The point is let through for grouped wholes such as "1.000
    // ½".
    const bool follows = run_end < chars_.size() &&
                         (chars_[run_end] == U'.' || slash_at(chars_, run_end) || vulgar_at(chars_, run_end) ||
                          (chars_[run_end] == U' ' && (digit_at(chars_, run_end + 1) || vulgar_at(chars_, run_end + 1))));
    if (!follows) {
        return;
    }
    slashed(i, 0, [](std::string &) {});
    // A whole number ending at m, then a vulgar character or a space and a slashed fraction.
    auto mixed = [&](size_t m, int64_t whole_cost, const Digits & whole, bool grouped) {
        // In "2 3/4" the whole ends at m = 1, the blank moves k to 2, and the fraction is read
        // from there. In "1½" k stays at m.
        const bool spaced = m < chars_.size() && chars_[m] == U' ';
        const size_t k = spaced ? m + 1 : m;
        auto integer = [&](std::string & out) {
            common::field(out, "integer_part", number_words(whole, grouped));
            out += ' ';
        };
        if (const Vulgar * row = vulgar_at(chars_, k)) {
            emit(k + 1, whole_cost, [&](std::string & out) {
                integer(out);
                common::field(out, "numerator", row->numerator);
                out += ' ';
                common::field(out, "denominator", row->denominator);
            });
        } else if (spaced && digit_at(chars_, k) && proper_at(chars_, k) &&
                   !(i > 0 && common::is_ascii_letter(chars_[i - 1]))) {
            // A number written onto a letter is no whole: "T7 1/6" is a day and a date.
            slashed(k, whole_cost, integer);
        }
    };
    // A number with a leading zero is not read as dot groups, only as a plain whole below.
    if (chars_[i] != U'0') {
        Digits whole;
        read_dot_groups(chars_, i, whole, [&](size_t m) {
            if (const Cost cost = graph_utils::dot_cost(whole.bytes, whole.length)) {
                mixed(m, *cost, whole, true);
            }
            return false;
        });
    }
    Digits whole;
    for (size_t m = i; m < run_end; ++m) {
        whole.bytes[whole.length++] = static_cast<char>(chars_[m]);
    }
    if (const Cost cost = graph_utils::cardinal_cost(whole.bytes, whole.length)) {
        mixed(run_end, *cost, whole, false);
    }
}

// Reads `chars[position]` unchecked, so callers test the bound first. A '-' with no number after
// it stays the start, and `run` then finds nothing.
size_t scan_start(std::u32string_view chars, size_t position) {
    if (chars[position] == U'-' && (digit_at(chars, position + 1) || vulgar_at(chars, position + 1))) {
        return position + 1;
    }
    return position;
}

}  // namespace

// These two ranges cover exactly the characters of `VULGAR`; a row added outside them needs a
// change here too.
bool is_vulgar_fraction(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}

void scan_fraction_readings(std::u32string_view chars, size_t start, const Want & want, const Emit & emit) {
    Scan(chars, want, emit).run(start);
}

void Fraction::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    // The text stays empty here, which is how `materialize` knows that it still has to be written.
    scan_fraction_readings(chars, scan_start(chars, position), Want(), [&out](size_t end, std::string, int64_t cost) {
        out.push_back({std::string(), end, cost + BASE_WEIGHT, 0});
    });
}

void Fraction::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty() || start >= chars.size()) {
        return;
    }
    std::string fields;
    // Once fields are written, later readings with the same end and weight are refused.
    const Want want = [&](size_t end, int64_t cost) {
        return fields.empty() && end == candidate.end && cost + BASE_WEIGHT == candidate.weight;
    };
    scan_fraction_readings(chars, scan_start(chars, start), want, [&](size_t, std::string written, int64_t) {
        if (fields.empty()) {
            fields = std::move(written);
        }
    });
    if (fields.empty()) {
        return;
    }
    // A '-' at the start was stepped over by `scan_start`, so the sign is recorded here and not in
    // the fields.
    candidate.text = chars[start] == U'-' ? "fraction { negative: \"true\" " : "fraction { ";
    candidate.text += fields;
    candidate.text += " }";
}

}  // namespace talvex_textnorm::lang::vi::taggers::fraction
