/*
 * Turns a written number into its spoken Turkish readings: plain, digit by digit, signed, with a
 * case suffix, or as a range. One walk, visit, lists the cases and hands each to a callback as a
 * builder and a flag; readings builds the flagged ones and count only adds up the flags, so the
 * two agree as long as new cases go into visit. A builder may run only when its flag is true,
 * because it dereferences the result of graph_utils::cardinal without a check. The suffix helpers
 * at the end are also used by the date, decimal and electronic readers.
 */
#include "cardinal.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "mod.h"

#include <optional>

namespace talvex_textnorm::lang::tr::cardinal {

namespace {

// The plus marks the seam between word and suffix, so a row changes nothing inside either part. A
// key needs to cover only the start of the suffix: "dört+ün" matches "dört+ü" and ends as
// "dördün".
constexpr std::pair<std::string_view, std::string_view> SUFFIX_JOINS[] = {
    {"dört+e", "dörde"},      {"dört+ü", "dördü"},     {"dört+i", "dördi"},      {"dört+a", "dörda"},
    {"iki+inci", "ikinci"},   {"iki+nci", "ikinci"},   {"altı+ıncı", "altıncı"}, {"altı+ncı", "altıncı"},
    {"yedi+inci", "yedinci"}, {"yedi+nci", "yedinci"},
};

bool is_range_mark(char32_t c) {
    return c == ':' || c == '-' || c == U'\u2013' || c == U'\u2014';
}

// `from` must not be empty, or the loop would never end. The search resumes after the inserted
// text, so a replacement is not itself scanned again.
void replace_all(std::string & s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// The two sides of a range mark; blanks next to the mark are dropped except around ':'.
std::pair<std::string_view, std::string_view> range_sides(std::string_view text, size_t at, size_t next,
                                                          char32_t mark) {
    const std::string_view left = text.substr(0, at);
    const std::string_view right = text.substr(next);
    if (mark == ':') {
        return {left, right};
    }
    return {graph_utils::drop_trailing(left), graph_utils::drop_leading(right)};
}

// Walks the readings of `text` in order; `emit` gets a builder for each one, so that
// counting never builds words.
template <class Emit>
void visit(std::string_view text, Emit && emit) {
    using graph_utils::is_positive;
    const bool code = graph_utils::code_digits(text);
    emit([&] { return graph_utils::cardinal(text); }, is_positive(text) && !code);
    std::string_view rest;
    // A lone "0" is left to the plain reading; from two characters on, a leading zero adds the
    // digit-by-digit one. A text taken as a code has only the digit reading here, since the flag
    // above is false for it.
    if ((text.size() > 1 && text[0] == '0') || code) {
        emit([&] { return graph_utils::digit_sequence(text); }, common::all_ascii_digits(text));
    } else if (graph_utils::strip_minus(text, rest)) {
        emit([rest] { return "eksi " + *graph_utils::cardinal(rest); }, is_positive(rest));
    }
    size_t sign_end = 0;
    // An empty text has no character to decode, so zero stands in for the sign.
    const char32_t sign = text.empty() ? 0 : text::next_char(text, sign_end);
    if (is_sign(sign)) {
        const std::string_view after = text.substr(sign_end);
        emit([after, sign] { return signed_reading(sign, *graph_utils::cardinal(after)); }, is_positive(after));
        std::string_view negative;
        // A minus may follow the sign; "eksi" then goes before the number's words and
        // signed_reading receives both together.
        if (graph_utils::strip_minus(after, negative)) {
            emit([negative, sign] { return signed_reading(sign, "eksi " + *graph_utils::cardinal(negative)); },
                 is_positive(negative));
        }
    }
    size_t i = 0;
    while (i < text.size()) {
        // next_char moves `i` past the whole character, which may take several bytes, so `at` ends
        // the left side and `i` starts the right one.
        const size_t at = i;
        const char32_t x = text::next_char(text, i);
        if (is_apostrophe(x)) {
            const std::string_view before = text.substr(0, at);
            const std::string_view suffix = text.substr(i);
            emit([before, suffix] { return std::optional<std::string>(join_suffix(*graph_utils::cardinal(before), suffix)); },
                 suffix_ok(suffix) && is_positive(before));
        } else if (is_range_mark(x)) {
            const auto [left, written_right] = range_sides(text, at, i, x);
            // A case suffix after the second number joins the words: "3-1'lik" üç birlik.
            std::string_view right = written_right;
            std::string_view suffix;
            for (size_t k = 0; k < written_right.size();) {
                const size_t mark = k;
                if (is_apostrophe(text::next_char(written_right, k))) {
                    right = written_right.substr(0, mark);
                    suffix = written_right.substr(k);
                    break;
                }
            }
            // Lengths are compared rather than testing `suffix` for emptiness: "3-5'" has an
            // apostrophe with nothing after it, counts as suffixed, and is then refused by
            // suffix_ok instead of being read as "3-5".
            const bool suffixed = right.size() < written_right.size();
            // "3:5" gives "üç beş"; with a dash the words are joined by "ila" unless is_score
            // takes the pair for a score.
            const std::string_view connector = x == ':' || common::is_score(left, right) ? " " : " ila ";
            emit(
                [left = left, right, suffix, suffixed, connector] {
                    const std::string words =
                        *graph_utils::cardinal(left) + std::string(connector) + *graph_utils::cardinal(right);
                    return std::optional<std::string>(suffixed ? join_suffix(words, suffix) : words);
                },
                is_positive(left) && is_positive(right) && (!suffixed || suffix_ok(suffix)));
        }
    }
}

}  // namespace

bool is_apostrophe(char32_t c) {
    return c == '\'' || c == '`' || c == U'\u00B4' || c == U'\u2019';
}

// The suffix is returned unchecked, so callers still need suffix_ok. "4'" gives "4" and an empty
// suffix, the same pair as for "4" alone.
std::pair<std::string_view, std::string_view> split_case_suffix(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (is_apostrophe(text::next_char(text, i))) {
            return {text.substr(0, at), text.substr(i)};
        }
    }
    return {text, {}};
}

bool suffix_ok(std::string_view suffix) {
    // The length is counted in decoded characters, not bytes, because letters such as "ş" and "ı"
    // take two bytes in UTF-8.
    const size_t length = text::decode_utf8(suffix).size();
    return length >= 1 && length <= 10 && graph_utils::all_turkish_letters(suffix);
}

std::string join_suffix(std::string_view words, std::string_view suffix) {
    std::string joined = std::string(words) + "+" + std::string(suffix);
    for (const auto & [from, to] : SUFFIX_JOINS) {
        replace_all(joined, from, to);
    }
    // This has to follow the table, whose keys need the plus. A pair without a row just loses the
    // seam: "beş+te" becomes "beşte". Any other plus in `words` would vanish too.
    replace_all(joined, "+", "");
    return joined;
}

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    visit(text, [&](auto build, bool ok) {
        if (ok) {
            std::optional<std::string> words = build();
            out.push_back(std::move(*words));
        }
    });
    return out;
}

size_t count(std::string_view text) {
    size_t n = 0;
    visit(text, [&](auto &&, bool ok) { n += ok ? 1 : 0; });
    return n;
}

}  // namespace talvex_textnorm::lang::tr::cardinal
