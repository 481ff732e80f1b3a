#include "ordinal.h"

#include "cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::fr::taggers::ordinal {

namespace {

const text::Table & suffixes() {
    static const text::Table SUFFIXES = common::embedded_table("fr-ordinal-suffixes.tsv");
    return SUFFIXES;
}

// Whether some suffix starts with `c`.
bool may_start_suffix(char32_t c) {
    static const std::u32string FIRST = [] {
        std::u32string first;
        for (const text::Row & row : suffixes().rows) {
            first.push_back(text::decode_utf8(row.key).at(0));
        }
        return first;
    }();
    return text::among(FIRST, c);
}

}  // namespace

void Ordinal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!cardinal::is_ascii_digit(chars[pos])) {
        return;
    }
    // The ordinals of the number `digits` whose suffix begins at `end`.
    auto with_suffix = [&](std::u32string_view digits, size_t end) {
        if (end >= chars.size() || !may_start_suffix(chars[end])) {
            return;
        }
        const std::vector<text::PrefixMatch> matches = suffixes().prefix_matches(chars, end);
        if (matches.empty()) {
            return;
        }
        std::string words;
        lazy::Text writer(words);
        const cardinal::Reading r = cardinal::reading_into(digits, writer);
        if (r == cardinal::NONE) {
            return;
        }
        for (const text::PrefixMatch & m : matches) {
            std::string tag = "ordinal { integer: \"";
            tag.append(words).append("\" morphosyntactic_features: \"").append(m.row->value).append("\" }");
            out.push_back({std::move(tag), m.end, 1100000 + m.row->weight, r == cardinal::EXACT ? 0 : 100});
        }
    };
    cardinal::digit_prefixes(chars, pos, [&](size_t end) {
        with_suffix(chars.substr(pos, end - pos), end);
        return true;
    });
    // 1.000e, grouped with full stops.
    const size_t dotted = cardinal::dotted_end(chars, pos);
    if (dotted != pos) {
        with_suffix(cardinal::spaced_groups(chars.substr(pos, dotted - pos)), dotted);
    }
}

}  // namespace talvex_textnorm::lang::fr::taggers::ordinal
