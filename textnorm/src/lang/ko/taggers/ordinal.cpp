/*
 * Proposes spans for a run of digits with 번째 directly after it. Readings of the number are
 * gathered first, from a table of native words built once and from the cardinal reader. Each one
 * that ends at 번째 is then combined with the endings found after it, so one start can give several
 * spans of different lengths.
 */
#include "ordinal.h"

#include "cardinal.h"

#include "../../../text.h"

namespace talvex_textnorm::lang::ko::taggers::ordinal {

namespace {

constexpr std::u32string_view BEONJJAE = U"번째";
constexpr std::u32string_view PARTICLES = U"가이은는를을로도다";

// Native ordinal prefixes 0 to 39: the attributive numbers with 첫 for 1, and 영.
const text::Table & ord_1_39() {
    static const text::Table table = [] {
        std::vector<text::Row> rows = cardinal::native_rows();
        for (text::Row & row : rows) {
            // Only the whole key "1" changes; a key such as "21" keeps its value from native_rows.
            if (row.key == "1") {
                row.value = "첫";
            }
        }
        rows.push_back({"0", "영", 0});
        return text::Table::from_rows(std::move(rows));
    }();
    return table;
}

}  // namespace

Spans tag(Chars chars, size_t start) {
    Spans result;
    if (!is_ascii_digit(char_at(chars, start))) {
        return result;
    }
    const size_t r = digit_run_end(chars, start);
    if (!starts_with(chars, r, BEONJJAE)) {
        return result;
    }
    Spans readings;
    for (const text::PrefixMatch & m : ord_1_39().prefix_matches(chars, start)) {
        graph_utils::add(readings, m.end, m.row->value, m.row->weight);
    }
    cardinal::each_number_end(chars, start, [&](size_t e) {
        const size_t n = e - start;
        // The length and first digit keep the two sources apart: "39" is left to the table, "40"
        // and "100" are read here.
        if (starts_with(chars, e, BEONJJAE) && (n > 2 || (n == 2 && chars[start] >= '4' && chars[start] <= '9'))) {
            graph_utils::add(readings, e, cardinal::read(chars, start, e), 0);
        }
    });
    for (const TaggedSpan & reading : readings) {
        // Prefix matches may stop inside the digits, as "2" does in "21번째".
        if (!starts_with(chars, reading.end, BEONJJAE)) {
            continue;
        }
        const size_t b = reading.end + 2;
        std::vector<std::pair<size_t, std::string>> options = {{b, ""}};
        const char32_t p = char_at(chars, b);
        if (p != 0 && text::among(PARTICLES, p)) {
            std::string particle;
            text::append_utf8(particle, p);
            options.push_back({b + 1, particle});
        }
        // The count is fixed before the loop appends, so 부터 and 까지 never chain.
        const size_t plain = options.size();
        for (size_t i = 0; i < plain; ++i) {
            // A copy, since push_back may move the elements.
            const auto [o, s] = options[i];
            if (starts_with(chars, o, U"부터")) {
                options.push_back({o + 2, s + "부터"});
            }
            if (starts_with(chars, o, U"까지")) {
                options.push_back({o + 2, s + "까지"});
            }
        }
        // "3번째는" gives two spans, ending at 3 and 4.
        for (const auto & [o, s] : options) {
            graph_utils::add(result, o, "integer: \"" + reading.text + "번째" + s + "\"", reading.weight);
        }
    }
    return result;
}

}  // namespace talvex_textnorm::lang::ko::taggers::ordinal
