#include "roman.h"

#include "number.h"

#include "../common.h"

#include <algorithm>
#include <unordered_map>

namespace talvex_textnorm::lang::sv::roman {

namespace {

// The longest numeral read: every numeral up to 2499 has at most 16 letters, and the bound
// keeps the scan short in a long run of Roman letters.
constexpr size_t MAX_LETTERS = 16;

struct Entry {
    std::u32string key;
    std::string    value;
};

using Index = std::unordered_map<char32_t, std::vector<Entry>>;

Index index_of(const text::Table & table) {
    Index index;
    for (const text::Row & row : table.rows) {
        std::u32string key = text::decode_utf8(row.key);
        if (!key.empty()) {
            index[key[0]].push_back({std::move(key), row.value});
        }
    }
    return index;
}

const Index & key_index() {
    static const Index INDEX = index_of(common::embedded_table("sv-roman-context.tsv"));
    return INDEX;
}

const Index & name_index() {
    static const Index INDEX = index_of(common::embedded_table("sv-regnal-names.tsv"));
    return INDEX;
}

bool is_roman_letter(char32_t c) {
    return std::u32string_view(U"CDILMVX").find(c) != std::u32string_view::npos;
}

// The value of the Roman letters, or 0 when they are no numeral.
unsigned value_of(std::u32string_view letters) {
    std::string ascii;
    common::append_chars(ascii, letters);
    const number::Roman roman = number::roman_to_int(ascii);
    return roman.valid ? roman.value : 0;
}

// Whether `key` stands at `pos`, followed by a space and one more character.
bool key_then_space(std::u32string_view chars, size_t pos, std::u32string_view key) {
    return common::starts_with(chars, pos, key) && pos + key.size() + 1 < chars.size() && chars[pos + key.size()] == ' ';
}

std::u32string upper(std::u32string_view name) {
    std::u32string out;
    for (char32_t c : name) {
        const std::u32string mapped = text::upper_mapping(c);
        out += mapped.size() == 1 ? mapped : std::u32string(1, c);
    }
    return out;
}

// A title read with a cardinal: a word with a capital at `pos`, a space and a numeral of I, V
// and X from 2 on that is no lone X. Rocky IV is "Rocky fyra", GTA V "GTA fem".
void title(std::u32string_view chars, size_t pos, std::vector<std::pair<size_t, std::string>> & readings) {
    constexpr size_t LONGEST = 7;  // XXXVIII, the longest numeral below 40
    if (!common::is_alphabetic(chars[pos]) || text::is_lowercase(chars[pos]) ||
        (pos > 0 && common::is_alphabetic(chars[pos - 1]))) {
        return;
    }
    size_t w = pos;
    while (w < chars.size() && common::is_alphabetic(chars[w])) {
        ++w;
    }
    size_t e = w + 1;
    while (e < chars.size() && e - w <= LONGEST && text::among(U"IVX", chars[e])) {
        ++e;
    }
    if (common::char_at(chars, w) != ' ' || e <= w + 1 || (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    const std::u32string_view numeral = chars.substr(w + 1, e - w - 1);
    const unsigned v = value_of(numeral);
    // In capitals VI may be the word vi: NU KOMMER VI; a short code stays a title (GTA V).
    const bool capitals = std::none_of(chars.begin() + static_cast<std::ptrdiff_t>(pos),
                                       chars.begin() + static_cast<std::ptrdiff_t>(w), text::is_lowercase);
    if (v < 2 || numeral == U"X" || (capitals && (w - pos > 3 || numeral == U"VI"))) {
        return;
    }
    std::string text;
    common::append_chars(text, chars.substr(pos, w - pos));
    text += common::NBSP;
    number::cardinal_into(text, std::to_string(v), false, false);
    readings.emplace_back(e, text);
}

}  // namespace

std::vector<std::pair<size_t, std::string>> match_roman(std::u32string_view chars, size_t pos) {
    std::vector<std::pair<size_t, std::string>> readings;
    if (pos >= chars.size()) {
        return readings;
    }
    const auto context = key_index().find(chars[pos]);
    if (context != key_index().end()) {
        for (const Entry & entry : context->second) {
            if (!key_then_space(chars, pos, entry.key)) {
                continue;
            }
            const size_t first = pos + entry.key.size() + 1;
            size_t i = first;
            if (std::u32string_view(U"CDLM").find(chars[first]) != std::u32string_view::npos) {
                if (!is_roman_letter(common::char_at(chars, first + 1))) {
                    continue;
                }
                ++i;
            }
            for (; i < chars.size() && is_roman_letter(chars[i]) && i - first < MAX_LETTERS; ++i) {
                if (const unsigned v = value_of(chars.substr(first, i + 1 - first))) {
                    std::string words;
                    number::cardinal_into(words, std::to_string(v), false, false);
                    readings.emplace_back(i + 1, entry.value + std::string(common::NBSP) + common::nbsp_for_blanks(words));
                }
            }
        }
    }
    static const std::vector<Entry> NONE;
    const auto names = name_index().find(chars[pos]);
    for (const Entry & entry : names == name_index().end() ? NONE : names->second) {
        std::u32string_view written;
        if (key_then_space(chars, pos, entry.key)) {
            written = chars.substr(pos, entry.key.size());
        } else if (key_then_space(chars, pos, upper(entry.key))) {
            written = chars.substr(pos, entry.key.size());
        } else {
            continue;
        }
        const size_t first = pos + entry.key.size() + 1;
        for (size_t i = first; i < chars.size() && is_roman_letter(chars[i]) && i - first < MAX_LETTERS; ++i) {
            const unsigned v = value_of(chars.substr(first, i + 1 - first));
            if (v == 0 || v >= 40) {
                continue;
            }
            std::string ordinal = *number::ordinal(std::to_string(v));
            if ((v == 1 || v == 2) && entry.value != "f") {
                ordinal.back() = 'e';  // Gustav den förste, Gustav den andre
            }
            std::string text;
            common::append_chars(text, written);
            text += common::NBSP;
            text += "den";
            text += common::NBSP;
            text += common::nbsp_for_blanks(ordinal);
            readings.emplace_back(i + 1, text);
            const char32_t next = common::char_at(chars, i + 1);
            if (next == ':' && (common::char_at(chars, i + 2) == 's' || common::char_at(chars, i + 2) == 'S')) {
                readings.emplace_back(i + 3, text + "s");
            }
        }
    }
    if (readings.empty()) {
        title(chars, pos, readings);
    }
    return readings;
}

}  // namespace talvex_textnorm::lang::sv::roman
