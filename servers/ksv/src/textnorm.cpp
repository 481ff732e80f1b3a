/*
 * Normalizes text through the talvex C interface and carries generation markers across unchanged.
 * When the language is in the table, the text passes through shield, the normalizer and unshield,
 * in that order; otherwise only its line breaks are collapsed, without shielding. Strings returned
 * by the C side pass through owned, which copies and releases them.
 */
#include "textnorm.h"

#include "kavel3-languages.h"
#include "talvex_textnorm.h"

#include <stdexcept>

namespace ksv {

namespace {

// Takes ownership of p. The guard frees it on every exit, even when the copy throws for lack of
// memory.
std::string owned(char * p) {
    struct Release {
        char * p;
        ~Release() {
            talvex_textnorm_free(p);
        }
    } release{p};
    if (p == nullptr) {
        throw std::logic_error("basic_string: construction from null is not valid");
    }
    return std::string(p);
}

// Matches the UTF-8 bytes EE 80 82 to EE 80 8A; the group signs end in 80 and 81, so they never
// count as markers.
bool generation_marker_at(const std::string & text, size_t i) {
    return i + 2 < text.size() && uint8_t(text[i]) == 0xEE && uint8_t(text[i + 1]) == 0x80 &&
           uint8_t(text[i + 2]) >= 0x82 && uint8_t(text[i + 2]) <= 0x8A;
}

const char GROUP_OPEN[] = "\xEE\x80\x80";
const char GROUP_CLOSE[] = "\xEE\x80\x81";

// Each generation marker travels as a group of its own, which the normalizer copies through.
std::string shield(const std::string & text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (generation_marker_at(text, i)) {
            out.append(GROUP_OPEN, 3).append(text, i, 3).append(GROUP_CLOSE, 3);
            i += 3;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string unshield(const std::string & text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Only a complete nine-byte group is unwrapped; other group signs stay in the text. The
        // marker test must precede the last compare: it proves that i + 6 is within the text,
        // where compare would otherwise throw.
        if (text.compare(i, 3, GROUP_OPEN, 3) == 0 && generation_marker_at(text, i + 3) &&
            text.compare(i + 6, 3, GROUP_CLOSE, 3) == 0) {
            out.append(text, i + 3, 3);
            i += 9;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace

void TextNormalizer::Delete::operator()(talvex_textnorm_handle * handle) const {
    talvex_textnorm_delete(handle);
}

TextNormalizer::TextNormalizer() : handle_(talvex_textnorm_new(nullptr, 0)) {}

std::string TextNormalizer::normalize(const std::string & text, const std::string & language) const {
    const kavel3_server_language * row = nullptr;
    for (const kavel3_server_language & candidate : kavel3_server_languages()) {
        if (candidate.code == language) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) {
        return owned(talvex_textnorm_collapse_line_breaks(text.data(), text.size()));
    }
    const std::string shielded = shield(text);
    return unshield(owned(talvex_textnorm_normalize(handle_.get(), shielded.data(), shielded.size(),
                                                    row->normalizer.data(), row->normalizer.size())));
}

}  // namespace ksv
