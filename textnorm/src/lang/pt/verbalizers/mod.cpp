/*
 * Gives the verbalizers two helpers: one splits string values that hold further fields back into
 * separate fields, and one fetches a connecting word from a table and trims it on the chosen
 * sides.
 */
#include "mod.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::pt::verbalizers {

namespace {

bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// With key integer_part and value `12"fractional_part: "5`, the quote closes 12, the letters after
// it become the next key, and 5 is the new rest, pushed when no quote remains.
void split_into(std::string_view key, std::string_view rest, tag::FieldList & out) {
    while (true) {
        const size_t quote = rest.find('"');
        if (quote == std::string_view::npos) {
            break;
        }
        size_t end = quote + 1;
        while (end < rest.size() && is_key_char(rest[end])) {
            ++end;
        }
        // A quote that is not followed by a key and `: "` is ordinary text, and everything from
        // there on stays in the current value.
        if (end == quote + 1 || rest.compare(end, 3, ": \"") != 0) {
            break;
        }
        out.push_back({key, tag::Value::string(rest.substr(0, quote))});
        key = rest.substr(quote + 1, end - quote - 1);
        rest = rest.substr(end + 3);
    }
    out.push_back({key, tag::Value::string(rest)});
}

}  // namespace

tag::FieldList expand(const tag::FieldList & fields) {
    tag::FieldList out;
    for (const tag::Field & f : fields) {
        if (f.value.kind == tag::Value::Kind::String && f.value.text.find('"') != std::string_view::npos) {
            split_into(f.key, f.value.text, out);
        } else if (f.value.kind == tag::Value::Kind::Dict) {
            out.push_back({f.key, tag::Value::of_dict(expand(f.value.dict))});
        } else {
            out.push_back(f);
        }
    }
    return out;
}

std::string spec_word(const graph_utils::Rows & rows, std::string_view key, std::string_view fallback, bool front,
                      bool back) {
    std::u32string word = text::decode_utf8(graph_utils::row_value(rows, key).value_or(fallback));
    size_t b = 0;
    size_t e = word.size();
    // Checking b against e keeps the range valid when the word is all white space; the result is
    // then empty.
    while (front && b < e && text::is_white_space(word[b])) {
        ++b;
    }
    while (back && e > b && text::is_white_space(word[e - 1])) {
        --e;
    }
    return text::encode_utf8(std::u32string_view(word).substr(b, e - b));
}

}  // namespace talvex_textnorm::lang::pt::verbalizers
