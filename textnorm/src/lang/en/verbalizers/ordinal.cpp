/*
 * Makes an ordinal by changing only the end of the cardinal words. The table replacements are
 * tried first, then the "ty" rule, and a plain "th" takes what remains.
 */
#include "ordinal.h"

#include "../../common.h"
#include "../tables.h"

namespace talvex_textnorm::lang::en::verbalizers::ordinal {

namespace {

// The first row whose cardinal word (its value) ends `words`.
std::optional<std::string> by_table(const text::Table & t, std::string_view words) {
    for (const text::Row & row : t.rows) {
        const std::string_view cardinal = row.value;
        // The size test keeps the subtraction from wrapping below zero. Rows are tried in table
        // order, so the earlier row wins when two values both end the words.
        if (words.size() >= cardinal.size() && words.substr(words.size() - cardinal.size()) == cardinal) {
            return std::string(words.substr(0, words.size() - cardinal.size())) + row.key;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string suffix(std::string_view words) {
    static const text::Table & ORD_DIGIT = table("en-ord-digit.tsv");
    static const text::Table & ORD_TEEN = table("en-ord-teen.tsv");
    if (std::optional<std::string> s = by_table(ORD_DIGIT, words)) {
        return *s;
    }
    if (std::optional<std::string> s = by_table(ORD_TEEN, words)) {
        return *s;
    }
    // "twenty" loses "ty" and becomes "twen" + "tieth", twentieth.
    if (words.size() >= 2 && words.substr(words.size() - 2) == "ty") {
        return std::string(words.substr(0, words.size() - 2)) + "tieth";
    }
    return std::string(words) + "th";
}

std::optional<std::string> ordinal(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    // An empty integer is refused here because suffix has no such check and could return a bare
    // "th".
    if (!integer || integer->empty() || !f.at_end()) {
        return std::nullopt;
    }
    return suffix(*integer);
}

}  // namespace talvex_textnorm::lang::en::verbalizers::ordinal
