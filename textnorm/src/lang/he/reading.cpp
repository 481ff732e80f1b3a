/*
 * Cuts span texts at signs, dashes, separators and blanks. The pieces are views into the caller's
 * text, which must outlive them. Positions are byte offsets into UTF-8, so dash_at reports how
 * many bytes to step over. dash_start and dash_at test the same lead bytes, and a new kind of dash
 * must be added to both.
 */
#include "reading.h"

#include "../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::he {

// Takes one sign at most: "--5" leaves "-5".
bool strip_minus(std::string_view text, std::string_view & rest) {
    for (const std::string_view sign : {std::string_view("-"), std::string_view("\u2212")}) {
        if (common::starts_with(text, sign)) {
            rest = text.substr(sign.size());
            return true;
        }
    }
    rest = text;
    return false;
}

size_t dash_start(std::string_view text, size_t from) {
    // A byte loop: find_first_of searches the three bytes once per character.
    size_t i = from;
    // 0xD6 begins the maqaf and 0xE2 the en and em dashes, but other characters too: a hit is a
    // candidate for dash_at to confirm.
    while (i < text.size() && text[i] != '-' && text[i] != '\xD6' && text[i] != '\xE2') {
        ++i;
    }
    // Brings a `from` beyond the end back to the size.
    return std::min(i, text.size());
}

bool dash_at(std::string_view text, size_t i, size_t & width) {
    // Every dash starts with one of these bytes: the rest of the text is passed over
    // without a comparison per dash.
    if (i >= text.size() || (text[i] != '-' && text[i] != '\xD6' && text[i] != '\xE2')) {
        return false;
    }
    // U+2212 shares the lead byte 0xE2 but is not listed, so a minus sign is no dash here. `width`
    // is left as it was when nothing matches.
    for (const std::string_view dash : {std::string_view("-"), std::string_view("\u05BE"), std::string_view("\u2013"),
                                        std::string_view("\u2014")}) {
        if (text.compare(i, dash.size(), dash) == 0) {
            width = dash.size();
            return true;
        }
    }
    return false;
}

// The separator must not be empty, or `start` would never advance. "1..2" cut at "." gives "1", ""
// and "2"; an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + separator.size();
    }
}

std::vector<std::string_view> split_dashes(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size();) {
        size_t width = 0;
        if (dash_at(text, i, width)) {
            pieces.push_back(text.substr(start, i - start));
            i += width;
            start = i;
        } else {
            // One byte at a time is enough: a UTF-8 continuation byte never equals a dash's first
            // byte.
            ++i;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string_view drop_last_blank(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

std::string_view drop_first_blank(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

}  // namespace talvex_textnorm::lang::he
