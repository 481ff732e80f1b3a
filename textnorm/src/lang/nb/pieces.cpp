/*
 * Cuts text into smaller views for the other readers. Nothing is copied but the word for a sign,
 * so the views point into the caller's text, which must outlive them. Each trimming step takes off
 * one blank at most, and the range splitter uses both of them on its two sides.
 */
#include "pieces.h"

#include "../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::nb {

namespace {

constexpr std::string_view MINUS_SIGN = "\xE2\x88\x92";
// Both dashes are three bytes long in UTF-8, and dash_splits uses the length of this one for
// either.
constexpr std::string_view EN_DASH = "\xE2\x80\x93";
constexpr std::string_view EM_DASH = "\xE2\x80\x94";

}  // namespace

bool neuter_noun_after(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view NOUNS[] = {
        U"år",    U"barn",    U"hus",      U"brev",    U"egg",  U"mål",  U"land",     U"eple",    U"glass",
        U"liv",   U"poeng",   U"spill",    U"sted",    U"tog",  U"fly",  U"bord",     U"rom",     U"vindu",
        U"ord",   U"døgn",    U"bilde",    U"problem", U"svar", U"dyr",  U"menneske", U"par",     U"lag",
        U"firma", U"selskap", U"prosjekt", U"album",   U"kort", U"møte", U"forslag",  U"kvarter", U"tilfelle"};
    return std::find(std::begin(NOUNS), std::end(NOUNS), common::word_after(chars, end)) != std::end(NOUNS);
}

size_t sign_length(std::string_view text) {
    if (common::starts_with(text, "-")) {
        return 1;
    }
    return common::starts_with(text, MINUS_SIGN) ? MINUS_SIGN.size() : 0;
}

Unsigned without_sign(std::string_view text) {
    const size_t sign = sign_length(text);
    return {sign > 0 ? "minus " : "", text.substr(sign)};
}

std::string_view less_trailing_blank(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

std::string_view less_leading_blank(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

// Gives at least one piece, even for an empty text, and below the limit an empty piece between two
// adjacent marks. With a limit of 2, «a b c» is «a» and «b c».
std::vector<std::string_view> split(std::string_view text, char mark, size_t limit) {
    std::vector<std::string_view> pieces;
    size_t at = 0;
    while (true) {
        const size_t end = pieces.size() + 1 >= limit ? std::string_view::npos : text.find(mark, at);
        pieces.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) {
            return pieces;
        }
        at = end + 1;
    }
}

// Steps byte by byte, so a leading sign counts as a dash too: «-5-10» gives «» with «5-10», then
// «-5» with «10». Starting from 1 leaves out the first.
std::vector<DashSplit> dash_splits(std::string_view text, size_t from) {
    std::vector<DashSplit> out;
    for (size_t i = from; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        const size_t dash = text[i] == '-' ? 1
                            : common::starts_with(rest, EN_DASH) || common::starts_with(rest, EM_DASH)
                                ? EN_DASH.size()
                                : 0;
        if (dash > 0) {
            out.push_back({less_trailing_blank(text.substr(0, i)), less_leading_blank(text.substr(i + dash))});
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nb
