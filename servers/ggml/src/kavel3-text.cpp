/*
 * Decoding funnels through one routine that takes a byte limit and moves the caller's position
 * past one unit. Stepping, counting, span listing and conversion to UTF-32 are loops around it, so
 * they agree on where units begin and end. The position grows by at least one byte per call, which
 * is what ends those loops. Encoding is the reverse path: a code point is checked first, then
 * written as one to four bytes.
 */
#include "kavel3-text.h"

#include "unicode.h"

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes one unit at `pos`, reading bytes only below `limit` (limit > pos).
char32_t decode_unit(std::string_view text, uint64_t & pos, uint64_t limit) {
    const uint8_t lead = (uint8_t)text[pos];
    if (lead < 0x80) {
        pos += 1;
        return lead;
    }

    int length;
    uint32_t cp;
    uint8_t lo = 0x80;  // range of the second byte; later bytes are always 80..BF
    uint8_t hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0) {
            lo = 0xA0;  // below: overlong
        } else if (lead == 0xED) {
            hi = 0x9F;  // above: surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) {
            lo = 0x90;  // below: overlong
        } else if (lead == 0xF4) {
            hi = 0x8F;  // above: beyond U+10FFFF
        }
    } else {
        // Bytes 80..C1 and F5..FF cannot start a sequence, so one byte is consumed and decoding
        // resumes at the next.
        pos += 1;
        return REPLACEMENT;
    }

    // Each rejected byte ends the maximal ill-formed subpart before it.
    for (int k = 1; k < length; ++k) {
        const uint64_t at = pos + k;
        if (at >= limit) {
            pos += k;
            return REPLACEMENT;
        }
        const uint8_t b = (uint8_t)text[at];
        // The rejected byte is not consumed: E2 82 41 gives U+FFFD for the first two bytes, then
        // 41 decodes as 'A'.
        if (b < lo || b > hi) {
            pos += k;
            return REPLACEMENT;
        }
        // E2 82 AC builds up as 0x02, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
        // The narrowed range applies to the second byte alone, so it is widened again for the
        // rest.
        lo = 0x80;
        hi = 0xBF;
    }
    pos += length;
    return cp;
}

bool is_scalar_value(uint32_t cp) {
    return cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

char32_t utf8_next(std::string_view text, uint64_t & pos) {
    return decode_unit(text, pos, text.size());
}

std::vector<utf8_span> utf8_spans(std::string_view text, uint64_t begin, uint64_t end) {
    std::vector<utf8_span> spans;
    // A range beyond the text is cut to it rather than read past its end.
    const uint64_t limit = end < text.size() ? end : text.size();
    for (uint64_t pos = begin; pos < limit;) {
        const uint64_t start = pos;
        const char32_t cp = decode_unit(text, pos, limit);
        spans.push_back({(uint32_t)cp, start, pos});
    }
    return spans;
}

uint64_t utf8_length(std::string_view text) {
    uint64_t count = 0;
    for (uint64_t pos = 0; pos < text.size(); ++count) {
        utf8_next(text, pos);
    }
    return count;
}

int utf8_encoded_length(uint32_t cp) {
    if (cp < 0x80) {
        return 1;
    }
    if (cp < 0x800) {
        return 2;
    }
    // Surrogates already pass the first test; the second catches values above U+10FFFF.
    if (cp < 0x10000 || !is_scalar_value(cp)) {
        return 3;
    }
    return 4;
}

void utf8_append(std::string & out, uint32_t cp) {
    if (!is_scalar_value(cp)) {
        cp = REPLACEMENT;
    }
    if (cp < 0x80) {
        out += (char)cp;
    } else if (cp < 0x800) {
        out += (char)(0xC0 | (cp >> 6));
        out += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += (char)(0xE0 | (cp >> 12));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    } else {
        out += (char)(0xF0 | (cp >> 18));
        out += (char)(0x80 | ((cp >> 12) & 0x3F));
        out += (char)(0x80 | ((cp >> 6) & 0x3F));
        out += (char)(0x80 | (cp & 0x3F));
    }
}

std::string utf8_from_u32(std::u32string_view text) {
    std::string out;
    // A lower bound, since a code point takes at least one byte; the string grows for non-ASCII
    // text.
    out.reserve(text.size());
    for (char32_t cp : text) {
        utf8_append(out, (uint32_t)cp);
    }
    return out;
}

std::u32string utf8_to_u32(std::string_view text) {
    std::u32string out;
    // An upper bound, since a unit consumes at least one byte.
    out.reserve(text.size());
    for (uint64_t pos = 0; pos < text.size();) {
        out += utf8_next(text, pos);
    }
    return out;
}

bool is_py_space(uint32_t cp) {
    return unicode_is_py_space(cp);
}
