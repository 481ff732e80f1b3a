#include "telephone.h"

#include "../common.h"
#include "graph_utils.h"

namespace talvex_textnorm::lang::ro {

namespace {

constexpr size_t MIN_DIGITS = 7;
constexpr size_t MAX_DIGITS = 15;
// The trunk "0" stands among the first characters of a national number.
constexpr size_t TRUNK_WITHIN = 3;

// A North American number, "(555) 123-4567": three digits in brackets, a blank, three digits, a
// dash and four digits.
bool north_american(std::string_view body) {
    constexpr std::string_view SHAPE = "(000) 000-0000";
    if (body.size() != SHAPE.size()) {
        return false;
    }
    for (size_t i = 0; i < SHAPE.size(); ++i) {
        if (SHAPE[i] == '0' ? !common::is_ascii_digit(static_cast<unsigned char>(body[i])) : body[i] != SHAPE[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

namespace telephone {

std::optional<std::string> telephone(std::string_view text) {
    if (text.empty() || text == "+") {
        return std::nullopt;
    }
    const bool international = text[0] == '+';
    const std::string_view body = international ? text.substr(1) : text;
    size_t digits = 0;
    size_t run = 0;
    size_t longest_run = 0;
    for (const char c : body) {
        if (c >= '0' && c <= '9') {
            ++digits;
            run = 0;
        } else if (c == ' ' || c == '(' || c == ')' || c == '-' || c == '.') {
            longest_run = std::max(longest_run, ++run);
        } else {
            return std::nullopt;
        }
    }
    if (digits < MIN_DIGITS || digits > MAX_DIGITS) {
        return std::nullopt;
    }
    // Every number ends with a digit, so that a full stop after it stays punctuation.
    if (!common::is_ascii_digit(static_cast<unsigned char>(body.back()))) {
        return std::nullopt;
    }
    if (!international && !north_american(body)) {
        const size_t trunk = body.find_first_not_of(" (");
        if (trunk >= TRUNK_WITHIN || body[trunk] != '0' || longest_run > 2) {
            return std::nullopt;
        }
    }
    std::string out = international ? "plus" : "";
    for (const char c : body) {
        if (c >= '0' && c <= '9') {
            graph_utils::append_word(out, graph_utils::DIGIT_WORDS[static_cast<size_t>(c - '0')]);
        }
    }
    return out;
}

}  // namespace telephone

}  // namespace talvex_textnorm::lang::ro
