#include "measure.h"

#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "ordinal.h"

#include "../../common.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::measure {

namespace {

// The longest key, and the sorted last characters of all keys.
struct UnitIndex {
    size_t max_unit = 0;
    std::vector<char32_t> unit_last;
};

const UnitIndex & index() {
    static const UnitIndex INDEX = [] {
        UnitIndex x;
        for (const text::Table * table : {&singular(), &plural()}) {
            for (const text::Row & row : table->rows) {
                const std::u32string key = text::decode_utf8(row.key);
                if (!key.empty()) {
                    x.max_unit = std::max(x.max_unit, key.size());
                    x.unit_last.push_back(key.back());
                }
            }
        }
        std::sort(x.unit_last.begin(), x.unit_last.end());
        x.unit_last.erase(std::unique(x.unit_last.begin(), x.unit_last.end()), x.unit_last.end());
        return x;
    }();
    return INDEX;
}

bool is_between(std::u32string_view word) {
    return word == U"entre" || word == U"Entre";
}

// The measure tag of a number and its unit, the number a range after "entre" when `between`.
std::optional<graph_utils::Tagged> measured(std::u32string_view span, bool between);

bool is_letter(char32_t c) {
    return graph_utils::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c));
}

// The cardinal tag of a range after "entre", its ends joined by "e": cinco e dez.
std::optional<graph_utils::Tagged> between_range(std::u32string_view number) {
    const std::optional<cardinal::Words> w = cardinal::range(number, " e ");
    if (!w) {
        return std::nullopt;
    }
    graph_utils::Tagged out;
    common::TagWriter t(out.text, "cardinal");
    t.field("integer", w->words);
    t.close();
    out.adjust = w->adjust;
    return out;
}

// The number's tag and the unit name of one split of the span; after "entre" the number is a
// range.
std::optional<std::pair<graph_utils::Tagged, const text::Row *>> reading(std::u32string_view number, size_t gap,
                                                                         char32_t gap_char, const text::Row * plural,
                                                                         const text::Row * singular, bool between) {
    if (between) {
        std::optional<graph_utils::Tagged> t = plural != nullptr ? between_range(number) : std::nullopt;
        return t ? std::optional(std::make_pair(std::move(*t), plural)) : std::nullopt;
    }
    const bool ends_in_digit = graph_utils::is_ascii_digit(number.back());
    if (std::any_of(number.begin(), number.end(), graph_utils::is_fraction_mark)) {
        if (plural == nullptr || !(ends_in_digit || graph_utils::vulgar_fraction(number.back()))) {
            return std::nullopt;
        }
        // A blood pressure: 120/80 mmHg, cento e vinte por oitenta.
        const size_t slash = number.find(U'/');
        if (plural->value == "mil\u00EDmetros de merc\u00FArio" && slash != std::u32string_view::npos) {
            const std::optional<cardinal::Words> top = cardinal::graph(number.substr(0, slash));
            const std::optional<cardinal::Words> bottom = cardinal::graph_digits(number.substr(slash + 1));
            if (!top || !bottom) {
                return std::nullopt;
            }
            graph_utils::Tagged t;
            t.text = "fraction { ";
            common::field(t.text, "numerator", top->words);
            t.text.push_back(' ');
            common::field(t.text, "denominator", bottom->words);
            t.text.append(" morphosyntactic_features: \"por\" }");
            return std::make_pair(std::move(t), plural);
        }
        std::optional<graph_utils::Tagged> t = fraction::tag(number);
        return t ? std::optional(std::make_pair(std::move(*t), plural)) : std::nullopt;
    }
    if (number.find(U',') != std::u32string_view::npos || std::any_of(number.begin(), number.end(), is_letter)) {
        // A quantity word is set apart from its unit: "2 mil" holds no "mi" and "l".
        if (plural == nullptr || gap > 1 || (gap == 1 && gap_char != ' ') || (gap == 0 && !ends_in_digit)) {
            return std::nullopt;
        }
        std::optional<graph_utils::Tagged> t = decimal::tag(number);
        return t ? std::optional(std::make_pair(std::move(*t), plural)) : std::nullopt;
    }
    const std::u32string_view unsigned_number = graph_utils::is_minus(number[0]) ? number.substr(1) : number;
    const text::Row * row = unsigned_number == U"1" ? singular : plural;
    if (row == nullptr || !ends_in_digit) {
        return std::nullopt;
    }
    std::optional<graph_utils::Tagged> t = cardinal::tag(number);
    return t ? std::optional(std::make_pair(std::move(*t), row)) : std::nullopt;
}

}  // namespace

const text::Table & plural() {
    static const text::Table PLURAL = common::embedded_table("pt-measure-plural.tsv");
    return PLURAL;
}

const text::Table & singular() {
    static const text::Table SINGULAR = common::embedded_table("pt-measure-singular.tsv");
    return SINGULAR;
}

const text::Row * unit(const text::Table & table, std::u32string_view chars, size_t start, size_t end) {
    const text::Row * best = nullptr;
    for (const text::PrefixMatch & m : table.prefix_matches(chars.substr(0, end), start)) {
        // Kelvin take a blank; "4K" and "10K" are a screen's and a run's.
        const bool glued_k = m.row->key == "K" && start > 0 && graph_utils::is_ascii_digit(chars[start - 1]);
        if (m.end == end && !glued_k && (best == nullptr || m.row->weight < best->weight)) {
            best = m.row;
        }
    }
    return best;
}

size_t Measure::word_limit(std::u32string_view chars, size_t start) const {
    const size_t end = graph_utils::word_end(chars, start);
    if (is_between(chars.substr(start, end - start))) {
        // The range may have its unit glued: «entre 10-20%».
        const size_t range = graph_utils::skip_blanks(chars, end);
        return range < chars.size() && graph_utils::is_ascii_digit(chars[range]) ? 3 : 0;
    }
    if (chars[start] == 'e' || chars[start] == 'E') {
        return 0;
    }
    // A K after a price is a thousand, no kelvin: "€ 50 K".
    size_t number_end = start;
    while (number_end < chars.size() &&
           (graph_utils::is_ascii_digit(chars[number_end]) || text::among(U".,", chars[number_end]))) {
        ++number_end;
    }
    if (common::char_at(chars, number_end + 1) == 'K' && !common::kelvin_at(chars, number_end + 1)) {
        return 1;
    }
    return 2 + graph_utils::numeric_words(chars, start, 22);
}

std::optional<graph_utils::Tagged> Measure::tag(std::u32string_view span) const {
    // A plus sign before a measure, "+4 °C": mais before the measure's reading.
    if (!span.empty() && span[0] == '+') {
        std::optional<graph_utils::Tagged> t =
            span.size() > 1 && graph_utils::is_ascii_digit(span[1]) ? tag(span.substr(1)) : std::nullopt;
        if (t) {
            t->text = "name: \"mais\"" + std::string(common::TOKEN_BREAK) + t->text;
        }
        return t;
    }
    // A range after "entre" joins its ends by "e": «entre 5-10 km» entre cinco e dez quilômetros.
    const size_t word = std::min(span.find(' '), span.size());
    if (is_between(span.substr(0, word))) {
        std::optional<graph_utils::Tagged> t =
            word < span.size() ? measured(span.substr(word + 1), true) : std::nullopt;
        if (t) {
            t->text = "name: \"" + text::encode_utf8(span.substr(0, word)) + "\"" + std::string(common::TOKEN_BREAK) +
                      t->text;
        }
        return t;
    }
    return measured(span, false);
}

namespace {

std::optional<graph_utils::Tagged> measured(std::u32string_view span, bool between) {
    const UnitIndex & x = index();
    const size_t n = span.size();
    if (!std::binary_search(x.unit_last.begin(), x.unit_last.end(), span.back())) {
        return std::nullopt;
    }
    std::optional<std::pair<graph_utils::Tagged, const text::Row *>> kept;
    for (size_t k = n > x.max_unit + 1 ? n - x.max_unit : 1; k < n; ++k) {
        const text::Row * p = unit(plural(), span, k, n);
        const text::Row * s = unit(singular(), span, k, n);
        if (p == nullptr && s == nullptr) {
            continue;
        }
        size_t end = k;
        while (end > 0 && graph_utils::is_blank(span[end - 1])) {
            --end;
        }
        if (end == 0) {
            continue;
        }
        // Small numbers before a bare degree sign are ordinals.
        if (end == k && !graph_utils::is_minus(span[0]) && span.substr(k) == U"°" &&
            ordinal::degree_sign_ordinal(span.substr(0, k))) {
            continue;
        }
        // A network's generation is no weight: 4G, 5G.
        if (k == 1 && span.substr(k) == U"G") {
            continue;
        }
        auto r = reading(span.substr(0, end), k - end, span[end < k ? end : 0], p, s, between);
        if (r && (!kept || r->first.adjust < kept->first.adjust)) {
            kept = std::move(r);
        }
    }
    if (!kept) {
        return std::nullopt;
    }
    graph_utils::Tagged out;
    out.text = "measure { " + kept->first.text + " ";
    common::field(out.text, "units", common::nbsp_for_blanks(kept->second->value));
    out.text.append(" }");
    out.adjust = kept->first.adjust;
    return out;
}

}  // namespace

}  // namespace talvex_textnorm::lang::pt::taggers::measure
