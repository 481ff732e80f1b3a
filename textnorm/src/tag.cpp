/*
 * Reads tag text into field lists and writes it back. parse drives one Parser cursor over the
 * text; parse_token reads a field and goes through parse_dict and parse_dict_fields, which call it
 * again for nested fields. A nullopt from parse_token means either malformed text, with `error`
 * set, or just that no key starts here, so callers must check the flag first. serialize emits the
 * spacing that the parser expects.
 */
#include "tag.h"

#include "fatal.h"

namespace talvex_textnorm::tag {

namespace {

bool is_key_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

bool operator==(const Value & a, const Value & b) {
    return a.kind == b.kind && a.text == b.text && a.dict == b.dict;
}

Parser::Parser(std::string_view text) : text_(text) {}

void Parser::advance() {
    const auto b = static_cast<unsigned char>(text_[at_]);
    // The lead byte gives the length of the character; a stray continuation byte counts as 1. The
    // clamp below keeps a character cut off at the end from moving the cursor past the text.
    size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    at_ = std::min(at_ + len, text_.size());
}

bool Parser::parse_char(char c) {
    if (!has_char() || current() != c) {
        return false;
    }
    advance();
    return true;
}

void Parser::skip_blanks() {
    while (has_char() && current() == ' ') {
        advance();
    }
}

std::optional<std::string_view> Parser::parse_string_value() {
    const size_t start = at_;
    // Only a quote followed by a blank closes the value, so quotes inside it need no escape: `a"b"
    // ` gives a"b. The cursor is left on the closing quote for parse_token to consume, and does
    // not move on failure.
    for (size_t q = text_.find('"', start); q != std::string_view::npos; q = text_.find('"', q + 1)) {
        if (q + 1 >= text_.size()) {
            return std::nullopt;  // a closing quote needs the blank after it
        }
        if (text_[q + 1] == ' ') {
            at_ = q;
            return text_.substr(start, q - start);
        }
    }
    return std::nullopt;
}

std::optional<Value> Parser::parse_dict(bool & error) {
    advance();  // '{'
    auto fail = [&] {
        error = true;
        return std::nullopt;
    };
    // With 64 dicts already open, a further one is refused. The depth is lowered again whether or
    // not the fields parse, so it counts only open dicts.
    if (!has_char() || depth_ == MAX_DICT_DEPTH) {
        return fail();
    }
    ++depth_;
    std::optional<Value> dict = parse_dict_fields(error);
    --depth_;
    return dict;
}

std::optional<Value> Parser::parse_dict_fields(bool & error) {
    FieldList fields;
    auto fail = [&] {
        error = true;
        return std::nullopt;
    };
    while (true) {
        skip_blanks();
        if (!has_char()) {
            return fail();
        }
        bool inner_error = false;
        std::optional<Field> field = parse_token(inner_error);
        if (inner_error) {
            return fail();
        }
        if (!field) {
            // No key starts here, which is the normal end of a dict; anything but '}' then fails
            // below. `{ }` gives an empty dict.
            break;
        }
        bool merged = false;
        for (Field & f : fields) {
            if (f.key == field->key) {
                // A repeated key keeps its first place and takes the last value: `a: "1" b: "2" a:
                // "3" }` gives a = 3, then b = 2.
                f.value = std::move(field->value);
                merged = true;
                break;
            }
        }
        if (!merged) {
            fields.push_back(std::move(*field));
        }
        if (!has_char()) {
            return fail();
        }
    }
    if (!parse_char('}')) {
        return fail();
    }
    return Value::of_dict(std::move(fields));
}

std::optional<Field> Parser::parse_token(bool & error) {
    auto fail = [&] {
        error = true;
        return std::nullopt;
    };
    if (!has_char()) {
        return fail();
    }
    const char c0 = current();
    if (c0 == '\t' || c0 == '\n' || c0 == '\v' || c0 == '\f' || c0 == '\r' || c0 == ' ') {
        // White space here is an error, so callers skip blanks first. Other characters that cannot
        // start a key give nullopt without an error, which is how a closing '}' is noticed.
        return fail();
    }
    const size_t key_start = at_;
    while (has_char() && is_key_char(current())) {
        advance();
    }
    const std::string_view key = text_.substr(key_start, at_ - key_start);
    if (key.empty()) {
        return std::nullopt;
    }
    if (!has_char()) {
        return fail();
    }
    skip_blanks();
    if (key == "preserve_order") {
        if (!parse_char(':')) {
            return fail();
        }
        skip_blanks();
        for (char c : std::string_view("true")) {
            if (!has_char() || current() != c) {
                return fail();
            }
            // The cursor stays on the 'e' when the loop ends, and the advance after it steps past.
            if (c != 'e') {
                advance();
            }
        }
        advance();  // past the 'e'
        return Field{key, Value::true_value()};
    }
    if (!has_char()) {
        return fail();
    }
    if (current() == '{') {
        std::optional<Value> dict = parse_dict(error);
        if (!dict) {
            // parse_dict has already set `error` on each path that returns nothing.
            return std::nullopt;
        }
        return Field{key, std::move(*dict)};
    }
    if (current() != ':') {
        return fail();
    }
    advance();
    if (!has_char()) {
        return fail();
    }
    skip_blanks();
    if (!parse_char('"') || !has_char()) {
        return fail();
    }
    std::optional<std::string_view> content = parse_string_value();
    if (!content || !parse_char('"')) {
        return fail();
    }
    // An empty string turns into a none value here, which has_none finds and serialize does not
    // accept.
    return Field{key, Value::string(*content)};
}

std::optional<std::vector<FieldList>> parse(std::string_view text) {
    if (text.empty()) {
        // Empty text is malformed, while text of blanks alone gives an empty list.
        return std::nullopt;
    }
    Parser p(text);
    std::vector<FieldList> tokens;
    while (true) {
        while (p.has_char() && p.parse_char(' ')) {
        }
        if (!p.has_char()) {
            return tokens;
        }
        bool error = false;
        std::optional<Field> field = p.parse_token(error);
        if (error) {
            return std::nullopt;
        }
        if (!field) {
            // Reading stops without an error where no key starts, and the rest is ignored: `a: "1"
            // } b` gives just the field a.
            return tokens;
        }
        tokens.push_back(FieldList{std::move(*field)});
        if (!p.has_char()) {
            return tokens;
        }
    }
}

void serialize(const FieldList & fields, std::string & out) {
    for (const Field & f : fields) {
        switch (f.value.kind) {
            case Value::Kind::String:
                // The blank after the closing quote is required, as parse_string_value recognises
                // the end of a value by it. A dict cardinal holding integer 12 becomes ` cardinal
                // { integer: "12"  } `.
                out.append(f.key).append(": \"").append(f.value.text).append("\" ");
                break;
            case Value::Kind::Dict:
                out.append(" ").append(f.key).append(" { ");
                serialize(f.value.dict, out);
                out.append(" } ");
                break;
            case Value::Kind::True:
                out.append(f.key).append(": true ");
                break;
            case Value::Kind::None:
                fatal("_permute raises on an empty value; checked by permute::has_none");
        }
    }
}

}  // namespace talvex_textnorm::tag
