#pragma once

// Written units of measure: the prefix, base-unit and special-unit tables with their
// first-character indexes, the readings of a unit at a position ('km', '°C', 'km/h') and
// the test that a number is written as a fraction.

#include "../common.h"
#include "money_tables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::measure {

// The rows of each table by the first character of their keys, in table order.
const money::CharIndex & prefix_index();
const money::CharIndex & base_index();
const money::CharIndex & special_index();
// Whether any unit key begins with `c`.
bool is_unit_initial(char32_t c);

// One reading of a written unit; empty views stand for absent parts.
struct Unit {
    std::string_view prefix;
    std::string_view unit;
    std::string_view per_prefix;
    std::string_view per_unit;

    // The spoken unit, as the `units` field holds it.
    void write(std::string & out) const;
};

// Whether the text of a number reading is written as a fraction ('1½', '12 3/4').
bool is_fraction_domain(std::u32string_view text);

constexpr int64_t SPECIAL_ADJUSTMENT = -10000;

// Calls `with(end, spoken)` for every row of `index` whose key stands at `p`.
template <typename With>
void for_each_key(const money::CharIndex & index, std::u32string_view chars, size_t p, With && with) {
    for (const money::KeyRow * row : index.at(chars, p)) {
        if (common::starts_with(chars, p, row->key)) {
            with(p + row->key.size(), std::string_view(row->words));
        }
    }
}

// The words of time a unit may be per as written in Vietnamese ("km/giờ", "ml/ngày").
struct PerWord {
    std::u32string_view written;
    std::string_view    spoken;
};
constexpr std::array<PerWord, 7> PER_WORDS = {{
    {U"giờ", "giờ"},
    {U"ngày", "ngày"},
    {U"tuần", "tuần"},
    {U"tháng", "tháng"},
    {U"năm", "năm"},
    {U"phút", "phút"},
    {U"giây", "giây"},
}};

// Reports `unit` ending at `e`: first with each per-unit part after a slash, then alone.
template <typename Report>
void emit_unit(std::u32string_view chars, size_t e, const Unit & unit, int64_t adjustment, Report & report) {
    if (e + 1 < chars.size() && chars[e] == U'/') {
        for (const PerWord & word : PER_WORDS) {
            if (common::starts_with(chars, e + 1, word.written)) {
                Unit per = unit;
                per.per_unit = word.spoken;
                report(e + 1 + word.written.size(), per, adjustment);
            }
        }
        for_each_key(special_index(), chars, e + 1, [&](size_t end, std::string_view spoken) {
            Unit per = unit;
            per.per_unit = spoken;
            report(end, per, adjustment + SPECIAL_ADJUSTMENT);
        });
        for_each_key(prefix_index(), chars, e + 1, [&](size_t m, std::string_view prefix) {
            for_each_key(base_index(), chars, m, [&](size_t end, std::string_view spoken) {
                Unit per = unit;
                per.per_prefix = prefix;
                per.per_unit = spoken;
                report(end, per, adjustment);
            });
        });
        for_each_key(base_index(), chars, e + 1, [&](size_t end, std::string_view spoken) {
            Unit per = unit;
            per.per_unit = spoken;
            report(end, per, adjustment);
        });
    }
    report(e, unit, adjustment);
}

// Reports every unit reading at `start` as `report(end, unit, adjustment)`: special units,
// then a prefix with a base unit, then a base unit alone, each in table order.
template <typename Report>
void scan_unit(std::u32string_view chars, size_t start, Report && report) {
    if (start >= chars.size() || !is_unit_initial(chars[start])) {
        return;
    }
    for_each_key(special_index(), chars, start, [&](size_t end, std::string_view spoken) {
        emit_unit(chars, end, Unit{{}, spoken, {}, {}}, SPECIAL_ADJUSTMENT, report);
    });
    for_each_key(prefix_index(), chars, start, [&](size_t m, std::string_view prefix) {
        for_each_key(base_index(), chars, m, [&](size_t end, std::string_view spoken) {
            emit_unit(chars, end, Unit{prefix, spoken, {}, {}}, 0, report);
        });
    });
    for_each_key(base_index(), chars, start, [&](size_t end, std::string_view spoken) {
        emit_unit(chars, end, Unit{{}, spoken, {}, {}}, 0, report);
    });
}

}  // namespace talvex_textnorm::lang::vi::taggers::measure
