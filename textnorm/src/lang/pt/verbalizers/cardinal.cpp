/*
 * Builds the spoken form of a cardinal from its field list. verbalize puts a cursor over the list,
 * lets number consume the sign and the integer words, and rejects the token if any field remains.
 */
#include "cardinal.h"

#include "../graph_utils.h"

namespace talvex_textnorm::lang::pt::verbalizers::cardinal {

std::string feminine_of(std::string text) {
    // Each stem is what stands before «entos»: «quatroc» belongs to «quatrocentos», which becomes
    // «quatrocentas».
    static const std::vector<std::string_view> HUNDRED_STEMS = {"duz",   "trez",  "quatroc", "quinh",
                                                                "seisc", "setec", "oitoc",   "novec"};
    text = graph_utils::rewrite_word_end(text, "um", "uma", {});
    text = graph_utils::rewrite_word_end(text, "dois", "duas", {});
    return graph_utils::rewrite_word_end(text, "entos", "entas", HUNDRED_STEMS);
}

// Fields after `integer` stay at the cursor for the caller to deal with.
std::optional<std::string> number(common::Fields & fields, bool feminine) {
    std::string out;
    // `negative` may be absent, but a value other than "true" rejects the number.
    const common::Fields::Optional negative = fields.opt("negative");
    if (negative.error || (negative.value && *negative.value != "true")) {
        return std::nullopt;
    }
    if (negative.value) {
        out.append("menos ");
    }
    const std::optional<std::string_view> integer = fields.take("integer");
    if (!integer) {
        return std::nullopt;
    }
    out.append(*integer);
    return feminine ? feminine_of(std::move(out)) : out;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    std::optional<std::string> out = number(f, false);
    if (!out || !f.at_end()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::cardinal
