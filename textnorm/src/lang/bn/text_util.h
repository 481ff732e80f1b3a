#pragma once

// Small text helpers the Bengali taggers share: blank trimming, tag texts, word lists.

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

// An amount closed with /- or /= (৳৫০০/-) without that mark; the text itself otherwise.
inline std::string_view without_closing_mark(std::string_view text) {
    if (common::ends_with(text, "/-") || common::ends_with(text, "/=")) {
        text.remove_suffix(2);
    }
    return text;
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

// The lines of a one-column table that are not empty, a trailing carriage return dropped.
inline std::vector<std::string> word_list(std::string_view text) {
    std::vector<std::string> words;
    common::for_each_line(text, [&words](std::string_view line) {
        if (!line.empty()) {
            words.emplace_back(line);
        }
    });
    return words;
}

// The genitive of words: ষোলোর after a vowel sign, দুইয়ের after a vowel, পাঁচের after a
// consonant.
inline std::string genitive(std::string words) {
    const char32_t last = words.empty() ? 0 : common::last_char(words);
    if (last >= 0x9BE && last <= 0x9CC) {
        return words + "র";
    }
    if (last >= 0x985 && last <= 0x994) {
        return words + "য়ের";
    }
    return words + "ের";
}

// The digit-by-digit words of a non-empty run of ASCII or Bengali digits.
inline std::optional<std::string> digit_fraction(std::string_view fraction) {
    return fraction.empty() ? std::nullopt : numbers::digitwise(fraction);
}

}  // namespace talvex_textnorm::lang::bn
