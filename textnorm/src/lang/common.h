#pragma once

// Helpers every language shares: the token field cursor of the verbalizers and the
// writing and reading of single string fields.

#include "../tag.h"
#include "../text.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::common {

// A string value without a double quote; nothing for none, dicts, true and quoted text.
std::optional<std::string_view> str_value(const tag::Value & value);

// Appends `name: "value"` (no blank after the closing quote).
void field(std::string & out, std::string_view name, std::string_view value);

// Reads a field list strictly in order: each operation looks only at the field at the
// position and advances past it when it succeeds.
class Fields {
public:
    // An optional field: absent (empty value), present (the string), or present with a
    // value that is not an acceptable string (error).
    struct Optional {
        bool                            error = false;
        std::optional<std::string_view> value;
    };

    explicit Fields(const tag::FieldList & fields) : fields_(&fields) {}

    std::optional<std::string_view> take(std::string_view name);
    Optional                        opt(std::string_view name);
    const tag::FieldList *          dict(std::string_view name);
    bool                            preserve_order();

    size_t position() const { return pos_; }
    size_t count() const { return fields_->size(); }
    bool   at_end() const { return pos_ >= fields_->size(); }

private:
    const tag::Field * at(std::string_view name) const;

    const tag::FieldList * fields_;
    size_t                 pos_ = 0;
};

// Writes one class of tag text: `name { ` fields separated by one space ` }`.
class TagWriter {
public:
    TagWriter(std::string & out, std::string_view name);
    void field(std::string_view name, std::string_view value);
    // A nested class as the next field; close it before writing further fields here.
    TagWriter nested(std::string_view name);
    // The order mark, after the last field.
    void preserve_order();
    void close();

private:
    void separate();

    std::string * out_;
    bool          first_ = true;
};

// The table of the embedded data file `name`; a missing file is an internal failure.
text::Table embedded_table(const char * name);
// The text::csv_rows of the embedded data file `name`; a missing file is an internal failure.
std::vector<std::vector<std::string>> embedded_rows(const char * name);

// The tab-separated fields of every line of the embedded file `name`, taken as written (no
// quoting); lines starting with '#' and empty lines are skipped. A missing file is an
// internal failure.
std::vector<std::vector<std::string>> tsv_rows(const char * name);

inline constexpr std::string_view NBSP = "\xC2\xA0";

// Ends one token inside a candidate's tag text and opens the next: the core wraps every
// candidate's text in one `tokens` dict.
inline constexpr std::string_view TOKEN_BREAK = " } tokens { ";

// `words` with every blank written as U+00A0, so a value of several words stays one value.
std::string nbsp_for_blanks(std::string_view words);
// `text` with every no-break space written as a space.
std::string nbsp_as_space(std::string_view text);
// The words of a `name` value: a string without a plain blank, its no-break spaces
// written as spaces; nothing for any other value.
std::optional<std::string> name_words(const tag::Value & value);

// The spoken words of consecutive tokens, each a single `tokens` dict spoken through the
// first ordering of its fields that `speak` accepts (it appends to the text it is given
// and leaves it unchanged when it refuses); the words follow one another with nothing
// between them. Nothing when a token is no such dict or no ordering is accepted.
std::optional<std::string> speak_unjoined(const std::vector<tag::FieldList> & tokens,
                                          const std::function<bool(const tag::FieldList &, std::string &)> & speak);

// Appends the code points as UTF-8.
inline void append_chars(std::string & out, std::u32string_view chars) {
    for (char32_t c : chars) {
        text::append_utf8(out, c);
    }
}

// Unicode letters and digits (Python's isalnum).
bool is_alphanumeric(char32_t c);
// Unicode letters (the Alphabetic property).
bool is_alphabetic(char32_t c);
// '0' to '9' only; text::is_digit takes every decimal digit.
inline bool is_ascii_digit(char32_t c) {
    return c >= '0' && c <= '9';
}
// 'A' to 'Z' and 'a' to 'z' only.
inline bool is_ascii_letter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether every byte of `text` is an ASCII digit (true for the empty text).
inline bool all_ascii_digits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}
// One or more ASCII digits and nothing else.
inline bool only_ascii_digits(std::string_view text) {
    return !text.empty() && all_ascii_digits(text);
}

// The character at i, or 0 past the end: look-aheads stop at the end of the text.
inline char32_t char_at(std::u32string_view chars, size_t i) {
    return i < chars.size() ? chars[i] : 0;
}
// The end of the run of ASCII digits from `pos` (`pos` itself when none stands there).
inline size_t digit_run_end(std::u32string_view chars, size_t pos) {
    while (pos < chars.size() && is_ascii_digit(chars[pos])) {
        ++pos;
    }
    return pos;
}
// Whether the text at `pos` begins with `word`.
inline bool starts_with(std::u32string_view chars, size_t pos, std::u32string_view word) {
    return pos <= chars.size() && chars.substr(pos, word.size()) == word;
}

inline bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
inline bool ends_with(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}
// Calls `line(text)` for every line of `source`, without its line feed and a carriage
// return before it.
template <class Line>
void for_each_line(std::string_view source, Line && line) {
    size_t at = 0;
    while (at < source.size()) {
        size_t end = source.find('\n', at);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view text = source.substr(at, end - at);
        at = end + 1;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        line(text);
    }
}

// Adds to `prefixes` every prefix of `key` that ends at a character boundary, `key` itself
// included.
template <typename Set>
void insert_char_prefixes(Set & prefixes, std::string_view key) {
    for (size_t i = 0; i < key.size();) {
        text::next_char(key, i);
        prefixes.emplace(key.substr(0, i));
    }
}

// Whether `word` is one of `words` (any container of string views or strings).
template <typename Words>
bool contains(const Words & words, std::string_view word) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

}  // namespace talvex_textnorm::lang::common
