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

bool is_roman_letter(char32_t c) {
    return c == 'I' || c == 'V' || c == 'X';
}

}  // namespace

void Ordinal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // The ordinals of the number `digits` whose suffix begins at `end`; a Roman numeral's
    // suffix ends a word.
    auto with_suffix = [&](std::u32string_view digits, size_t end, bool roman = false) {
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
            // A degree sign after two digits or more is no ordinal: 20° is vingt degrés.
            if ((m.row->key == "°" && (digits.size() > 1 || (pos > 0 && cardinal::is_ascii_digit(chars[pos - 1])))) ||
                (roman && m.end < chars.size() && common::is_alphabetic(chars[m.end]))) {
                continue;
            }
            std::string tag = "ordinal { integer: \"";
            tag.append(words).append("\" morphosyntactic_features: \"").append(m.row->value).append("\" }");
            out.push_back({std::move(tag), m.end, 1100000 + m.row->weight, r == cardinal::EXACT ? 0 : 100});
        }
    };
    if (is_roman_letter(chars[pos])) {
        // XXIe siècle: a Roman numeral of I, V and X after no letter.
        size_t end = pos;
        while (end < chars.size() && end - pos < 8 && is_roman_letter(chars[end])) {
            ++end;
        }
        const unsigned value = pos > 0 && common::is_alphabetic(chars[pos - 1])
                                   ? 0
                                   : common::roman_ivx_value(chars.substr(pos, end - pos));
        if (value != 0) {
            const std::u32string digits = text::decode_utf8(std::to_string(value));
            with_suffix(digits, end, true);
        }
        // Louis XIV, acte II: after a word, a numeral of two letters or more is a cardinal; so is
        // a V after a capitalized word (Henri V, GTA V), not the letter of "le V".
        const bool after_word = pos >= 2 && chars[pos - 1] == ' ' && common::is_alphabetic(chars[pos - 2]);
        size_t word = pos - 1;
        while (after_word && word > 0 && common::is_alphabetic(chars[word - 1])) {
            --word;
        }
        const bool after_name = after_word && chars[word] >= 'A' && chars[word] <= 'Z';
        // After a volume or a chapter written short any numeral is one: Vol. I, chap. III.
        const bool after_short_title =
            common::word_before(chars, pos, U"Vol.") || common::word_before(chars, pos, U"vol.") ||
            common::word_before(chars, pos, U"Chap.") || common::word_before(chars, pos, U"chap.");
        if (value != 0 &&
            (((end - pos >= 2 || (chars[pos] == 'V' && after_name)) && after_word) || after_short_title) &&
            (end == chars.size() || !common::is_alphanumeric(chars[end]))) {
            std::string words;
            lazy::Text writer(words);
            if (cardinal::reading_into(text::decode_utf8(std::to_string(value)), writer) != cardinal::NONE) {
                out.push_back({"cardinal { integer: \"" + words + "\" }", end, 1100000, 0});
            }
        }
        return;
    }
    if (!cardinal::is_ascii_digit(chars[pos])) {
        return;
    }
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
