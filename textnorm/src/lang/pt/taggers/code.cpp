#include "code.h"

#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::pt::taggers::code {

namespace {

// The digits from `b` to `e` one by one: 05, zero cinco.
void digit_by_digit(std::u32string_view chars, size_t b, size_t e, std::string & words) {
    for (size_t d = b; d < e; ++d) {
        words += d > b ? " " : "";
        words += cardinal::digit_words()[chars[d] - '0'];
    }
}

void version(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DottedNumbers> dotted = common::dotted_numbers(chars, pos);
    // Four numbers are an IP address, which the telephone tagger reads.
    if (!dotted || dotted->starts.size() == 3) {
        return;
    }
    // After a zero the digits one by one: 2.05.1, dois ponto zero cinco ponto um.
    const auto part = [&](size_t b, size_t e, std::string & words) {
        if (chars[b] == '0') {
            digit_by_digit(chars, b, e, words);
        } else {
            words += cardinal::graph_digits(chars.substr(b, e - b))->words;
        }
    };
    std::string words;
    part(pos, dotted->starts[0] - 1, words);
    for (size_t i = 0; i < dotted->starts.size(); ++i) {
        words += " ponto ";
        part(dotted->starts[i], i + 1 < dotted->starts.size() ? dotted->starts[i + 1] - 1 : dotted->end, words);
    }
    lattice::Candidate c{std::string(), dotted->end, weight, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

void leading_zero(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    if (chars[pos] != '0' || pos + 1 >= chars.size() || !common::is_ascii_digit(chars[pos + 1]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,:/-", chars[pos - 1])))) {
        return;
    }
    const size_t end = common::digit_run_end(chars, pos);
    if (end < chars.size() && (common::is_alphanumeric(chars[end]) || text::among(U".,:/-", chars[end]))) {
        return;
    }
    std::string words;
    digit_by_digit(chars, pos, end, words);
    lattice::Candidate c{std::string(), end, weight, 1};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

}  // namespace

void Code::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    version(chars, pos, weight_, out);
    leading_zero(chars, pos, weight_, out);
}

}  // namespace talvex_textnorm::lang::pt::taggers::code
