#pragma once

// Tag text: the written form of tokens between the classifiers and the verbalizers.
// A field is a key followed by a quoted value (`integer: "12" `), a nested dict
// (`cardinal { ... }`) or, for `preserve_order` only, the bare `true`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::tag {

struct Field;
// An ordered list of fields: a token's content or a dict.
using FieldList = std::vector<Field>;

struct Value {
    enum class Kind : unsigned char { String, None, Dict, True };

    Kind             kind = Kind::None;
    std::string_view text;  // String: non-empty, a view into the tag text (or into owned storage)
    FieldList        dict;  // Dict

    static Value string(std::string_view s) { return s.empty() ? none() : Value{Kind::String, s, {}}; }
    static Value none() { return {Kind::None, {}, {}}; }
    static Value of_dict(FieldList fields) { return {Kind::Dict, {}, std::move(fields)}; }
    static Value true_value() { return {Kind::True, {}, {}}; }
};

struct Field {
    std::string_view key;
    Value            value;
};

bool operator==(const Value & a, const Value & b);
inline bool operator==(const Field & a, const Field & b) {
    return a.key == b.key && a.value == b.value;
}

// The cursor of the parser over tag text; it steps over whole UTF-8 characters.
class Parser {
public:
    explicit Parser(std::string_view text);

    bool has_char() const { return at_ < text_.size(); }
    // Consumes the current character when it is `c`.
    bool parse_char(char c);
    // One field; nullopt with `error` false when no key starts here.
    std::optional<Field> parse_token(bool & error);
    // The content of a quoted value whose opening quote was consumed.
    std::optional<std::string_view> parse_string_value();

    size_t position() const { return at_; }

private:
    char current() const { return text_[at_]; }
    void advance();
    void skip_blanks();
    std::optional<Value> parse_dict(bool & error);
    std::optional<Value> parse_dict_fields(bool & error);

    std::string_view text_;
    size_t           at_ = 0;
    size_t           depth_ = 0;  // dicts open around the cursor
};

// Dicts nest at most this deep; deeper text is malformed (it would only exhaust the stack).
constexpr size_t MAX_DICT_DEPTH = 64;

// The tokens of a tag text, each a list of one field; nullopt for malformed text.
// Keys and strings are views into `text`.
std::optional<std::vector<FieldList>> parse(std::string_view text);

// Appends the tag text of `fields` to `out`. A none value is a broken invariant.
void serialize(const FieldList & fields, std::string & out);

}  // namespace talvex_textnorm::tag
