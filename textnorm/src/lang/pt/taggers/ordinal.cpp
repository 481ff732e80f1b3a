/*
 * Reads digits with an ordinal mark by way of their cardinal words. Ordinal::tag checks the form,
 * lets the cardinal tagger spell the number, then swaps the words for ordinals through tables
 * keyed by cardinal word, splitting at the connector where no entry fits the whole. The hundreds
 * are looked up here and everything below them goes through tens_or_digit. The tables and
 * connectors are built on first use and kept.
 */
#include "ordinal.h"

#include "cardinal.h"

#include "../../common.h"

#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::ordinal {

namespace {

struct Connectors {
    std::string in;   // " e "
    std::string out;  // " "
};

const Connectors & conn() {
    static const Connectors CONN = [] {
        // The rows live only inside this lambda, so the values are copied into strings. A missing
        // row falls back to the plain connector.
        const graph_utils::Rows specials = common::embedded_rows("pt-ordinal-specials.tsv");
        return Connectors{std::string(graph_utils::row_value(specials, "connector_in").value_or(" e ")),
                          std::string(graph_utils::row_value(specials, "connector_out").value_or(" "))};
    }();
    return CONN;
}

}  // namespace

text::Table inverted(const graph_utils::Rows & rows) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Rows with fewer than two fields are skipped.
    for (const std::vector<std::string> & row : rows) {
        if (row.size() >= 2) {
            pairs.emplace_back(row[1], row[0]);
        }
    }
    return text::Table::from_pairs(pairs);
}

// The embedded rows hold the ordinal first and the cardinal second, so they are inverted for
// lookup by cardinal; the other three tables do the same.
const text::Table & ord_digit() {
    static const text::Table ORD_DIGIT = inverted(common::embedded_rows("pt-ordinal-digit.tsv"));
    return ORD_DIGIT;
}

const text::Table & ord_teen() {
    static const text::Table ORD_TEEN = inverted(common::embedded_rows("pt-ordinal-teen.tsv"));
    return ORD_TEEN;
}

const text::Table & ord_ties() {
    static const text::Table ORD_TIES = inverted(common::embedded_rows("pt-ordinal-ties.tsv"));
    return ORD_TIES;
}

const text::Table & ord_hundreds() {
    static const text::Table ORD_HUNDREDS = inverted(common::embedded_rows("pt-ordinal-hundreds.tsv"));
    return ORD_HUNDREDS;
}

std::optional<std::string> tens_or_digit(std::string_view cardinal) {
    // Whole words are tried before any split, so a single word such as «vinte» never needs the
    // connector.
    for (const text::Table * table : {&ord_teen(), &ord_digit(), &ord_ties()}) {
        if (std::optional<std::string> w = graph_utils::first_value(*table, cardinal)) {
            return w;
        }
    }
    // «vinte e três» splits at the first connector into a tie and a digit; both must be found, and
    // they are joined again with the outer connector.
    const size_t at = cardinal.find(conn().in);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> tie = graph_utils::first_value(ord_ties(), cardinal.substr(0, at));
    const std::optional<std::string> digit =
        graph_utils::first_value(ord_digit(), cardinal.substr(at + conn().in.size()));
    if (!tie || !digit) {
        return std::nullopt;
    }
    return *tie + conn().out + *digit;
}

bool degree_sign_ordinal(std::u32string_view digits) {
    // Three digits never pass, and two digits pass up to 29.
    return digits.size() == 1 || (digits.size() == 2 && digits[0] < '3');
}

std::optional<graph_utils::Tagged> Ordinal::tag(std::u32string_view word) const {
    size_t n = 0;
    while (n < word.size() && graph_utils::is_ascii_digit(word[n])) {
        ++n;
    }
    // All leading digits were counted, so «1234º» is refused and not cut to three digits.
    if (n < 1 || n > 3) {
        return std::nullopt;
    }
    size_t i = n;
    if (i < word.size() && word[i] == '.') {
        ++i;
    }
    // Exactly one character must be left for the mark, which also makes reading word[i] valid.
    if (i + 1 != word.size()) {
        return std::nullopt;
    }
    const char32_t mark = word[i];
    if (mark != 0xAA && mark != 0xBA && mark != 0xB0) {
        return std::nullopt;
    }
    // Only the degree sign is held to this limit; «35º» is still an ordinal.
    if (mark == 0xB0 && !degree_sign_ordinal(word.substr(0, n))) {
        return std::nullopt;
    }
    const std::optional<cardinal::Words> c = cardinal::graph_digits(word.substr(0, n));
    if (!c) {
        return std::nullopt;
    }
    std::optional<std::string> w = graph_utils::first_value(ord_hundreds(), c->words);
    if (!w) {
        // For 123, «cento e vinte e três», the first connector parts the hundred from «vinte e
        // três». For 23 the part before it is «vinte», no hundred, so the words go whole to
        // tens_or_digit.
        const size_t at = c->words.find(conn().in);
        const std::optional<std::string> hundred =
            at == std::string::npos
                ? std::nullopt
                : graph_utils::first_value(ord_hundreds(), std::string_view(c->words).substr(0, at));
        if (hundred) {
            const std::optional<std::string> rest =
                tens_or_digit(std::string_view(c->words).substr(at + conn().in.size()));
            if (!rest) {
                return std::nullopt;
            }
            w = *hundred + conn().out + *rest;
        } else {
            w = tens_or_digit(c->words);
        }
    }
    if (!w) {
        return std::nullopt;
    }
    graph_utils::Tagged out;
    common::TagWriter t(out.text, "ordinal");
    t.field("integer", *w);
    // The words stay masculine for «ª» too; the gender is told only by this field, and a degree
    // sign counts as masculine.
    t.field("morphosyntactic_features", mark == 0xAA ? "gender_fem" : "gender_masc");
    t.close();
    out.adjust = c->adjust;
    return out;
}

}  // namespace talvex_textnorm::lang::pt::taggers::ordinal
