#include "fraction.h"

#include "cardinal.h"
#include "ordinal.h"

#include "../../common.h"

#include <algorithm>

namespace talvex_textnorm::lang::pt::taggers::fraction {

namespace {

const text::Table & exceptions() {
    static const text::Table EXCEPTIONS =
        graph_utils::pairs_table(common::embedded_rows("pt-fraction-ord-exceptions.tsv"));
    return EXCEPTIONS;
}

const text::Table & powers() {
    static const text::Table POWERS = graph_utils::pairs_table(common::embedded_rows("pt-fraction-powers.tsv"));
    return POWERS;
}

// «segundo» as «meio», «terceiro» as «terço».
std::string with_exceptions(std::string_view ordinal) {
    return graph_utils::replace_keys(ordinal, exceptions(), false);
}

// The denominator word and its feature for the written denominator and its cardinal words.
std::optional<std::pair<std::string, const char *>> denominator(std::u32string_view written,
                                                                const std::string & words) {
    const bool small = (written.size() == 1 && written[0] >= '2') || written == U"10";
    if (small) {
        const std::optional<std::string> ordinal = graph_utils::first_value(ordinal::ord_digit(), words);
        if (!ordinal) {
            return std::nullopt;
        }
        return std::make_pair(with_exceptions(*ordinal), "ordinal");
    }
    if (written == U"100" || written == U"1000") {
        const std::optional<std::string> ordinal =
            graph_utils::first_value(written == U"100" ? ordinal::ord_hundreds() : powers(), words);
        if (!ordinal) {
            return std::nullopt;
        }
        return std::make_pair(*ordinal, "ordinal");
    }
    return std::make_pair(words, "avos");
}

}  // namespace

std::optional<int64_t> core(std::u32string_view chars, std::string & out) {
    const size_t s = std::find_if(chars.begin(), chars.end(), graph_utils::is_fraction_slash) - chars.begin();
    if (s == chars.size()) {
        return std::nullopt;
    }
    std::u32string_view numerator = chars.substr(0, s);
    std::u32string_view written = chars.substr(s + 1);
    if (s > 0 && s + 1 < chars.size() && chars[s - 1] == ' ' && chars[s + 1] == ' ') {
        numerator.remove_suffix(1);
        written.remove_prefix(1);
    }
    if (written.empty() || !std::all_of(written.begin(), written.end(), graph_utils::is_ascii_digit)) {
        return std::nullopt;
    }
    // A rating with a decimal, 4,5/5, or a full one out of 5, 10, 20 or 100, 10/10: quatro
    // vírgula cinco de cinco, dez de dez.
    const size_t comma = numerator.find(',');
    const bool rating = comma != std::u32string_view::npos ||
                        (numerator == written && (written == U"5" || written == U"10" || written == U"20" ||
                                                  written == U"100"));
    const std::optional<cardinal::Words> whole = cardinal::graph(numerator.substr(0, comma));
    const std::optional<cardinal::Words> tenths =
        comma != std::u32string_view::npos && comma + 2 == numerator.size() ? cardinal::graph(numerator.substr(comma + 1))
                                                                            : std::nullopt;
    const std::optional<cardinal::Words> num =
        comma == std::u32string_view::npos
            ? whole
            : whole && tenths ? std::optional(cardinal::Words{whole->words + " vírgula " + tenths->words,
                                                              whole->adjust + tenths->adjust})
                              : std::nullopt;
    // A file's number of three digits or more may keep zeros after the slash, each said (n.º
    // 2024/0153): no other reading has them.
    size_t zeros = 0;
    while (numerator.size() >= 3 && zeros + 1 < written.size() && written[zeros] == '0') {
        ++zeros;
    }
    const std::optional<cardinal::Words> den = cardinal::graph_digits(written.substr(zeros));
    if (!num || !den) {
        return std::nullopt;
    }
    // A grouped number before a large denominator, or a year after the slash, numbers an act
    // (Lei 8.666/93, Lei 14.133/2021, Resolução 4/2020, n.º 123/1887): no fraction.
    const bool year =
        written.size() == 4 &&
        (written.substr(0, 2) == U"18" || written.substr(0, 2) == U"19" || written.substr(0, 2) == U"20") &&
        written != U"2000";
    const bool grouped = std::find(numerator.begin(), numerator.end(), U'.') != numerator.end() && written.size() > 1 &&
                         written != U"10" && written != U"100" && written != U"1000";
    // A number over a smaller one of two digits or more numbers a case or a file (n.º 2024/117,
    // processo 123/26): no fraction.
    const bool file = written.size() > 1 && written != U"10" && written != U"100" && written != U"1000" &&
                      std::all_of(numerator.begin(), numerator.end(), graph_utils::is_ascii_digit) &&
                      (numerator.size() > written.size() || (numerator.size() == written.size() && numerator > written));
    // A year and the last two digits of the next one: a season or a fiscal year (2023/24);
    // round the clock, 24/7, reads as the two numbers as a season does.
    const bool season = (numerator == U"24" && written == U"7") ||
                        (numerator.size() == 4 && written.size() == 2 &&
                         (numerator.substr(0, 2) == U"19" || numerator.substr(0, 2) == U"20") &&
                         std::all_of(numerator.begin(), numerator.end(), graph_utils::is_ascii_digit) &&
                         ((numerator[2] - '0') * 10 + (numerator[3] - '0') + 1) % 100 ==
                             static_cast<unsigned>((written[0] - '0') * 10 + (written[1] - '0')));
    if (zeros > 0 && !file) {
        return std::nullopt;
    }
    std::string said_zeros;
    for (size_t k = 0; k < zeros; ++k) {
        said_zeros += "zero ";
    }
    const auto word = rating                    ? std::optional(std::make_pair(den->words, "de"))
                      : season                  ? std::optional(std::make_pair(den->words, "season"))
                      : grouped || year || file ? std::optional(std::make_pair(said_zeros + den->words, "slash"))
                                                : denominator(written, den->words);
    if (!word) {
        return std::nullopt;
    }
    common::field(out, "numerator", num->words);
    out.push_back(' ');
    common::field(out, "denominator", word->first);
    out.push_back(' ');
    common::field(out, "morphosyntactic_features", word->second);
    return num->adjust + den->adjust;
}

std::optional<graph_utils::Tagged> tag(std::u32string_view chars) {
    // «½» as «1/2», «1½» as «1 1/2».
    if (std::any_of(chars.begin(), chars.end(), [](char32_t c) { return graph_utils::vulgar_fraction(c); })) {
        std::u32string spelled;
        for (char32_t c : chars) {
            if (const std::optional<std::u32string_view> v = graph_utils::vulgar_fraction(c)) {
                if (!spelled.empty() && graph_utils::is_ascii_digit(spelled.back())) {
                    spelled.push_back(' ');
                }
                spelled.append(*v);
            } else {
                spelled.push_back(c);
            }
        }
        return tag(spelled);
    }
    if (chars.empty() || !graph_utils::is_ascii_digit(chars.back()) ||
        std::none_of(chars.begin(), chars.end(), graph_utils::is_fraction_slash)) {
        return std::nullopt;
    }
    std::string text = "fraction { ";
    if (graph_utils::is_minus(chars[0])) {
        common::field(text, "negative", "true");
        text.push_back(' ');
        chars.remove_prefix(1);
    }
    const size_t prefix = text.size();
    std::optional<int64_t> adjust = core(chars, text);
    for (size_t j = 0; !adjust && j < chars.size();) {
        if (!graph_utils::is_blank(chars[j])) {
            ++j;
            continue;
        }
        const size_t k = graph_utils::skip_blanks(chars, j);
        if (const std::optional<cardinal::Words> whole = cardinal::graph(chars.substr(0, j))) {
            text.resize(prefix);
            common::field(text, "integer_part", whole->words);
            text.push_back(' ');
            if (const std::optional<int64_t> rest = core(chars.substr(k), text)) {
                adjust = whole->adjust + *rest;
            }
        }
        j = k;
    }
    if (!adjust) {
        return std::nullopt;
    }
    text.append(" }");
    return graph_utils::Tagged{std::move(text), *adjust};
}

size_t word_limit(std::u32string_view chars, size_t start) {
    // The denominator is the digits right after the first slash (a whole part and a
    // numerator hold none), or the next word after a slash standing alone between blanks:
    // no fraction goes on past them.
    const size_t limit = graph_utils::numeric_words(chars, start, 20);
    size_t pos = start;
    for (size_t k = 1; k <= limit && pos < chars.size(); ++k) {
        const size_t end = graph_utils::word_end(chars, pos);
        const std::u32string_view word = chars.substr(pos, end - pos);
        if (std::any_of(word.begin(), word.end(), graph_utils::is_fraction_mark)) {
            return std::min(limit, word.size() == 1 && graph_utils::is_fraction_slash(word[0]) ? k + 1 : k);
        }
        pos = graph_utils::skip_blanks(chars, end);
    }
    return 0;
}

}  // namespace talvex_textnorm::lang::pt::taggers::fraction
