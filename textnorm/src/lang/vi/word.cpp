#include "word.h"

#include "../common.h"
#include "numbers.h"

#include <algorithm>

namespace talvex_textnorm::lang::vi::taggers {

namespace word {

namespace {

constexpr int64_t LETTERS_WEIGHT = 99000000;
constexpr int64_t OTHER_WEIGHT = 100000000;
// A word start proposes every end up to this many characters; longer runs get one more
// candidate, from their first character to their end, so that a long run costs time
// linear in its length.
constexpr size_t MAX_SHORT_ENDS = 32;

bool is_word_stop(char32_t c) {
    if ((c >= 0x23 && c <= 0x26) || c == 0x5E || c == 0x7E || c == 0xA2 || c == 0xA3 || c == 0xA5 || c == 0xA7 ||
        c == 0xA9 || c == 0xAE || (c >= 0xB0 && c <= 0xB3) || (c >= 0xBC && c <= 0xBE)) {
        return true;
    }
    switch (c) {
    case 0x03A9: case 0x058F: case 0x09F3: case 0x0E3F: case 0x2030: case 0x2032: case 0x2033: case 0x20A3:
    case 0x20A6: case 0x20B1: case 0x20B4: case 0x20B5: case 0x20B9: case 0x20BA: case 0x20BD: case 0x2103:
    case 0x2109: case 0x2122: case 0x2126:
        return true;
    default:
        return (c >= 0x20A8 && c <= 0x20AC) || (c >= 0x2150 && c <= 0x215E);
    }
}

// The words of a number inside a hashtag or a handle.
std::optional<std::string> tag_number(std::string_view digits) {
    std::string words;
    if (!graph_utils::spell_cardinal_digits(digits.data(), digits.size(), words)) {
        return std::nullopt;
    }
    return words;
}

}  // namespace

bool is_word_char(char32_t c) {
    return !(c == U'\t' || c == U'\n' || c == U'\r' || c == U' ' || c == 0xA0 || common::is_ascii_digit(c) ||
             is_word_stop(c));
}

void Word::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    // A hashtag or a handle is one word with its mark, as cheap as one of letters: "#dulich"
    // hashtag dulich, "@an_2" a còng an gạch dưới hai.
    if (position + 1 < chars.size() && (chars[position] == U'#' || chars[position] == U'@') &&
        common::is_alphabetic(chars[position + 1]) &&
        (position == 0 || !common::is_alphanumeric(chars[position - 1]))) {
        size_t k = position + 1;
        // A handle's dot between its pieces belongs to it ("@shop.vn" a còng shop chấm vn).
        const auto inner_dot = [&](size_t at) {
            return chars[position] == U'@' && chars[at] == U'.' &&
                   common::is_alphanumeric(common::char_at(chars, at + 1));
        };
        while (k < chars.size() &&
               (((is_word_char(chars[k]) || common::is_ascii_digit(chars[k])) && !punctuation::is_mark(chars[k])) ||
                chars[k] == U'_' || inner_dot(k))) {
            ++k;
        }
        std::string text;
        std::string written;
        common::append_chars(written, chars.substr(position, k - position));
        const common::TagWords tag = {"hashtag", "a còng", "gạch dưới"};
        if (const std::optional<std::string> words = common::tag_words(written, tag, tag_number)) {
            common::field(text, "name", *words);
        } else if (const std::optional<std::string> handle = common::dotted_handle(written, tag, "chấm", tag_number)) {
            common::field(text, "name", *handle);
        }
        out.push_back({std::move(text), k, LETTERS_WEIGHT, 0});
        return;
    }
    if (position >= chars.size() || !is_word_char(chars[position])) {
        return;
    }
    const size_t short_end = std::min(chars.size(), position + MAX_SHORT_ENDS);
    bool letters = true;
    size_t k = position;
    for (; k < short_end && is_word_char(chars[k]); ++k) {
        letters = letters && common::is_ascii_letter(chars[k]);
        out.push_back({std::string(), k + 1, letters ? LETTERS_WEIGHT : OTHER_WEIGHT, 0});
    }
    // Only a run's first character reaches past the short ends, to the end of the run.
    const bool run_start = position == 0 || !is_word_char(chars[position - 1]);
    if (k < short_end || !run_start) {
        return;
    }
    for (; k < chars.size() && is_word_char(chars[k]); ++k) {
        letters = letters && common::is_ascii_letter(chars[k]);
    }
    if (k > short_end) {
        out.push_back({std::string(), k, letters ? LETTERS_WEIGHT : OTHER_WEIGHT, 0});
    }
}

void Word::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty() || candidate.end > chars.size() || start > candidate.end) {
        return;
    }
    std::string value;
    common::append_chars(value, chars.substr(start, candidate.end - start));
    common::field(candidate.text, "name", value);
}

}  // namespace word

namespace punctuation {

bool is_mark(char32_t c) {
    return c == 0x21 || c == 0x23 || (c >= 0x25 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) ||
           (c >= 0x5E && c <= 0x60) || (c >= 0x7B && c <= 0x7E) || c == 0xB0 || c == 0x2032 || c == 0x2033;
}

void Punctuation::candidates(std::u32string_view chars, size_t position,
                             std::vector<lattice::Candidate> & out) const {
    constexpr int64_t MARK_WEIGHT = 2100000;
    if (position >= chars.size() || !is_mark(chars[position])) {
        return;
    }
    lattice::Candidate candidate{std::string(), position + 1, MARK_WEIGHT, 0};
    std::string mark;
    common::append_chars(mark, chars.substr(position, 1));
    common::field(candidate.text, "name", mark);
    out.push_back(std::move(candidate));
}

}  // namespace punctuation

}  // namespace talvex_textnorm::lang::vi::taggers
