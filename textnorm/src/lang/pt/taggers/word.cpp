/*
 * Turns a single word, or a bracketed transcription that may span several words, into a `name`
 * token. word_limit tells how many words a span beginning at a given position may cover, and tag
 * accepts or declines one such span. The bracket test runs first in tag because it is the only
 * path that lets blanks through. It tries letter codes first, then phonetic symbols from a table
 * loaded once.
 */
#include "word.h"

#include "whitelist.h"

#include "../../common.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::word {

namespace {

// Second Tagged value for words with no number-like character; the other two results carry 0.
constexpr int64_t LETTER_WORD_BONUS = -100;
constexpr size_t MAX_BRACKET_WORDS = 64;

const text::Table & ipa_table() {
    static const text::Table IPA = common::embedded_table("pt-ipa-symbols.tsv");
    return IPA;
}

bool is_stress(char32_t c) {
    return c == '\'' || c == 0x02C8 || c == 0x02CC;
}

bool is_number_like(char32_t c) {
    return graph_utils::is_ascii_digit(c) || c == '#' || c == '$' || c == '%' || c == 0xA3 || c == 0xA5 ||
           c == 0x20A9 || c == 0x20AC;
}

// Pieces between single spaces, each letters then digits («HH», «AH0»).
bool is_letter_codes(std::u32string_view interior) {
    // Each piece needs a letter, so an empty interior or a leading, doubled or trailing space
    // fails: «HH AH0» passes, «AH0 » does not.
    size_t i = 0;
    while (true) {
        const size_t start = i;
        while (i < interior.size() && graph_utils::is_ascii_letter(interior[i])) {
            ++i;
        }
        if (i == start) {
            return false;
        }
        while (i < interior.size() && graph_utils::is_ascii_digit(interior[i])) {
            ++i;
        }
        if (i == interior.size()) {
            return true;
        }
        if (interior[i] != ' ') {
            return false;
        }
        ++i;
    }
}

enum Flag : uint8_t { START = 1, AFTER_STRESS = 2, AFTER_SYMBOL = 4, AFTER_SEPARATOR = 8 };

// Phonetic symbols of the IPA table, stress marks before or after a symbol, and spaces or
// marks after one.
bool is_phonetic(std::u32string_view interior, const common::Punctuation & marks) {
    const size_t n = interior.size();
    // flags[p] gathers every way the first p characters can be read, so table symbols of different
    // lengths are followed side by side; 0 means no reading ends at p.
    std::vector<uint8_t> flags(n + 1, 0);
    flags[0] = START;
    for (size_t p = 0; p < n; ++p) {
        const uint8_t f = flags[p];
        if (f == 0) {
            continue;
        }
        const char32_t x = interior[p];
        const bool separable = (f & (AFTER_SYMBOL | AFTER_SEPARATOR)) != 0;
        if ((x == ' ' || marks.is_mark(x)) && separable) {
            flags[p + 1] |= AFTER_SEPARATOR;
        }
        if (is_stress(x)) {
            // A mark before a symbol sets only AFTER_STRESS, which the final test refuses, so
            // something must still follow it.
            if ((f & (START | AFTER_SEPARATOR)) != 0) {
                flags[p + 1] |= AFTER_STRESS;
            }
            if ((f & AFTER_SYMBOL) != 0) {
                flags[p + 1] |= AFTER_SYMBOL;
            }
        }
        for (const text::PrefixMatch & m : ipa_table().prefix_matches(interior, p)) {
            flags[m.end] |= AFTER_SYMBOL;
        }
    }
    return (flags[n] & (AFTER_SYMBOL | AFTER_SEPARATOR)) != 0;
}

}  // namespace

bool is_transcription(std::u32string_view interior, const common::Punctuation & marks) {
    return is_letter_codes(interior) || is_phonetic(interior, marks);
}

size_t Word::word_limit(std::u32string_view chars, size_t start) const {
    if (chars[start] != '[') {
        return 1;
    }
    size_t pos = start;
    // «[HH AH0 L OW1]» has its ']' in the fourth word and gives 4; with none within
    // MAX_BRACKET_WORDS the limit falls back to 1.
    for (size_t k = 1; k <= MAX_BRACKET_WORDS && pos < chars.size(); ++k) {
        const size_t end = graph_utils::word_end(chars, pos);
        if (std::find(chars.begin() + pos, chars.begin() + end, U']') != chars.begin() + end) {
            return k;
        }
        pos = graph_utils::skip_blanks(chars, end);
    }
    return 1;
}

std::optional<graph_utils::Tagged> Word::tag(std::u32string_view span) const {
    // The span must not be empty. Three characters guarantee at least one between the brackets.
    if (span[0] == '[' && span.size() >= 3 && span.back() == ']' &&
        is_transcription(span.substr(1, span.size() - 2), *marks_)) {
        return graph_utils::Tagged{whitelist::name_tag(graph_utils::utf8(span)), 0};
    }
    if (std::any_of(span.begin(), span.end(), graph_utils::is_blank)) {
        return std::nullopt;
    }
    if (std::any_of(span.begin(), span.end(), is_number_like)) {
        // A number-like word holding a punctuation mark is declined, while a letter word with a
        // mark still passes below.
        if (std::any_of(span.begin(), span.end(), [this](char32_t c) { return marks_->is_mark(c); })) {
            return std::nullopt;
        }
        return graph_utils::Tagged{whitelist::name_tag(graph_utils::utf8(span)), 0};
    }
    return graph_utils::Tagged{whitelist::name_tag(graph_utils::utf8(span)), LETTER_WORD_BONUS};
}

}  // namespace talvex_textnorm::lang::pt::taggers::word
