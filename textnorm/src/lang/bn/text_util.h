#pragma once

// Small text helpers the Bengali taggers share: trimming, code points, split at a mark.

#include "../../text.h"
#include "../common.h"
#include "numbers.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::bn {

// The range dashes in the order the taggers try them.
inline constexpr std::string_view DASHES[] = {"-", "–", "—"};

inline bool is_white(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0;
}

inline std::string_view trim_blanks_right(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

inline std::string_view trim_blanks_left(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

inline std::string_view trim_white(std::string_view text) {
    while (!text.empty() && is_white(common::first_char(text))) {
        size_t i = 0;
        text::next_char(text, i);
        text.remove_prefix(i);
    }
    while (!text.empty()) {
        size_t start = text.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        size_t i = start;
        if (!is_white(text::next_char(text, i))) {
            break;
        }
        text.remove_suffix(text.size() - start);
    }
    return text;
}

inline std::u32string chars_of(std::string_view text) {
    std::u32string chars;
    for (size_t i = 0; i < text.size();) {
        chars.push_back(text::next_char(text, i));
    }
    return chars;
}

inline std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    for (;;) {
        const size_t next = text.find(sep, at);
        if (next == std::string_view::npos) {
            parts.push_back(text.substr(at));
            return parts;
        }
        parts.push_back(text.substr(at, next - at));
        at = next + 1;
    }
}

struct TagField {
    std::string_view name;
    std::string_view value;  // an empty value leaves the field out
};

// The tag text of one class with the given fields, after the order mark when asked.
inline std::string class_tag(std::string_view name, const std::vector<TagField> & fields,
                             bool preserve_order = false) {
    std::string text;
    common::TagWriter writer(text, name);
    if (preserve_order) {
        writer.preserve_order();
    }
    for (const TagField & f : fields) {
        if (!f.value.empty()) {
            writer.field(f.name, f.value);
        }
    }
    writer.close();
    return text;
}

// The lines of a one-column table that are not empty, trailing carriage returns dropped.
inline std::vector<std::string> word_list(std::string_view text) {
    std::vector<std::string> words;
    common::for_each_line(text, [&words](std::string_view line) {
        while (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            words.emplace_back(line);
        }
    });
    return words;
}

// The digit-by-digit words of a non-empty run of ASCII or Bengali digits.
inline std::optional<std::string> digit_fraction(std::string_view fraction) {
    return fraction.empty() ? std::nullopt : numbers::digitwise(fraction);
}

}  // namespace talvex_textnorm::lang::bn
