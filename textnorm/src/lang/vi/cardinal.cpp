/*
 * Finds the numbers that can start at a text position and spells a given one as tagged cardinal
 * text. candidates lists possible ends with their weights but leaves the text empty, and
 * materialize later reads the span again and fills the text in. The two must agree on how a span
 * is read, because materialize works out the digits from the characters and the end alone.
 */
#include "cardinal.h"

#include "chars.h"

namespace talvex_textnorm::lang::vi::taggers::cardinal {

namespace {

using graph_utils::Cost;

constexpr int64_t BASE_WEIGHT = 1100000;
constexpr int64_t DOT_BONUS = -300000;
constexpr int64_t DOT_SPLIT_BONUS = -1000000;
constexpr size_t  MAX_DIGITS = MAX_NUMBER_DIGITS;

// Where the digits start after an optional '-', or nothing when no number opens here.
std::optional<size_t> digit_start(std::u32string_view chars, size_t position, bool & negative) {
    // The position is read unchecked, so callers compare it with the length first. A lone minus,
    // or one before a non-digit, opens no number.
    negative = chars[position] == U'-';
    const size_t start = negative ? position + 1 : position;
    if (start >= chars.size() || !common::is_ascii_digit(chars[start])) {
        return std::nullopt;
    }
    return start;
}

void open_tag(bool negative, std::string & out) {
    out += "cardinal { ";
    if (negative) {
        out += "negative: \"true\" ";
    }
    out += "integer: \"";
}

Cost close_tag(Cost cost, std::string & out) {
    // On failure the opened tag stays in out, so the text is usable only when a cost comes back.
    if (cost) {
        out += "\" }";
    }
    return cost;
}

}  // namespace

Cost Cardinal::spell(const char * digits, size_t length, bool negative, std::string & out) {
    open_tag(negative, out);
    return close_tag(graph_utils::spell_cardinal_digits(digits, length, out), out);
}

Cost Cardinal::spell_grouped(const char * digits, size_t length, bool negative, std::string & out) {
    open_tag(negative, out);
    Cost cost;
    // 1.234.567 has 7 digits and is spelled as one magnitude with the smaller bonus;
    // 1.234.567.890.123 has 13 and goes through spell_split with the larger one.
    if (length > 12) {
        cost = graph_utils::spell_split(digits, length, out);
        cost = cost ? Cost(*cost + DOT_SPLIT_BONUS) : std::nullopt;
    } else {
        cost = graph_utils::spell_magnitude(digits, length, out);
        cost = cost ? Cost(*cost + DOT_BONUS) : std::nullopt;
    }
    return close_tag(cost, out);
}

void Cardinal::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    bool negative = false;
    const std::optional<size_t> start = digit_start(chars, position, negative);
    if (!start) {
        return;
    }
    // A leading zero rules out grouping, so such a number is offered only as plain digits.
    if (chars[*start] != U'0') {
        Digits grouped;
        read_dot_groups(chars, *start, grouped, [&](size_t end) {
            if (const Cost cost = graph_utils::dot_cost(grouped.bytes, grouped.length)) {
                out.push_back({std::string(), end, *cost + BASE_WEIGHT, 0});
            }
            return false;
        });
        // Thousands grouped with commas as in English, from two groups on ("1,234,567"):
        // one comma is a decimal comma.
        Digits commas;
        size_t groups = 0;
        read_dot_groups(
            chars, *start, commas,
            [&](size_t end) {
                // At 1,234 the count is 1 and no candidate is made; at 1,234,567 it is 2 and one
                // can be.
                const Cost cost = ++groups >= 2 ? graph_utils::dot_cost(commas.bytes, commas.length) : std::nullopt;
                if (cost) {
                    out.push_back({std::string(), end, *cost + BASE_WEIGHT, 0});
                }
                return false;
            },
            U',');
    }
    Digits plain;
    // Prefixes are offered too, so 123 can give ends after 1, 2 and 3.
    for (size_t i = *start; i < chars.size() && plain.length < MAX_DIGITS && common::is_ascii_digit(chars[i]); ++i) {
        plain.bytes[plain.length++] = static_cast<char>(chars[i]);
        if (const Cost cost = graph_utils::cardinal_cost(plain.bytes, plain.length)) {
            out.push_back({std::string(), i + 1, *cost + BASE_WEIGHT, 0});
        }
    }
}

void Cardinal::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // Text already filled in is kept, so a repeated call changes nothing.
    if (!candidate.text.empty() || start >= chars.size() || candidate.end > chars.size()) {
        return;
    }
    bool negative = false;
    const std::optional<size_t> digits_start = digit_start(chars, start, negative);
    if (!digits_start || candidate.end <= *digits_start) {
        return;
    }
    const std::u32string_view span = chars.substr(*digits_start, candidate.end - *digits_start);
    std::string text;
    const char32_t mark = span.find(U'.') != std::u32string_view::npos   ? U'.'
                          : span.find(U',') != std::u32string_view::npos ? U','
                                                                         : 0;
    if (mark != 0) {
        Digits grouped;
        if (chars[*digits_start] == U'0') {
            return;
        }
        read_dot_groups(
            chars, *digits_start, grouped,
            [&](size_t end) {
                // Reading restarts at the first digit, so shorter ends are passed over until the
                // candidate's own is met. The two-group minimum for commas is not tested again; it
                // rests on candidates having applied it.
                if (end != candidate.end) {
                    return false;
                }
                if (spell_grouped(grouped.bytes, grouped.length, negative, text)) {
                    candidate.text = std::move(text);
                }
                return true;
            },
            mark);
        return;
    }
    if (span.size() > MAX_DIGITS) {
        return;
    }
    Digits plain;
    // Characters are copied without a digit test, which relies on the end coming from candidates.
    for (char32_t c : span) {
        plain.bytes[plain.length++] = static_cast<char>(c);
    }
    if (spell(plain.bytes, plain.length, negative, text)) {
        candidate.text = std::move(text);
    }
}

}  // namespace talvex_textnorm::lang::vi::taggers::cardinal
