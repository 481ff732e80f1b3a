/*
 * Supplies the default behaviour of a grammar and the small helpers around it. The default
 * verbalize_split goes through permute::first_ordering and verbalize_token back to the grammar's
 * own verbalize. The debug flag is fixed for the process, while the input characters are kept per
 * thread.
 */
#include "pipeline.h"

#include "permute.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace talvex_textnorm::pipeline {

std::optional<std::u32string> Grammar::pre_classify(std::u32string_view) const {
    return std::nullopt;
}

std::optional<std::string> Grammar::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & token = tokens[i];
        // Accepts only the shape `tokens { ... }`; one token of another shape, or one without
        // words, refuses the whole sequence. An empty sequence gives an empty string, not nullopt.
        if (token.size() != 1 || token[0].key != "tokens" || token[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        std::optional<std::string> words = permute::first_ordering(
            token[0].value.dict, [this](const tag::FieldList & fields) { return verbalize_token(*this, fields); });
        if (!words) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        out += *words;
    }
    return out;
}

std::string_view Grammar::token_join() const {
    return " ";
}

std::string Grammar::post_process(std::string text) const {
    return text;
}

bool debug_tags() {
    // Initialised once even when threads race for it; later changes to the environment have no
    // effect.
    static const bool set = std::getenv("DEBUG_TAGS") != nullptr;
    return set;
}

void print_tags(std::string_view code, std::string_view tag_text) {
    std::string line = "[";
    line.append(code).append("] tags: ").append(tag_text).push_back('\n');
    if (std::fwrite(line.data(), 1, line.size(), stderr) != line.size()) {
        throw std::runtime_error("DEBUG_TAGS line not written");
    }
}

std::u32string & input_chars() {
    // Each thread starts with an empty string of its own, and the reference must not be used after
    // that thread ends.
    thread_local std::u32string chars;
    return chars;
}

std::optional<std::string> verbalize_token(const Grammar & grammar, const tag::FieldList & fields) {
    return grammar.verbalize(fields);
}

}  // namespace talvex_textnorm::pipeline
