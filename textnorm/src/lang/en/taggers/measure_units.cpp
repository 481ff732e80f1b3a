/*
 * Finds units in the text, such as "km", "km/h" and "/h", and writes their names. graph_unit()
 * does the matching and reports row numbers of UNIT, units() combines them into records, and
 * write_units() turns a record into text. Row numbers tie the tables together: UNIT_FORMS is
 * indexed by them and UNIT_LOWER stores them, so both depend on the row order of UNIT.
 */
#include "measure.h"

#include "../lazy.h"
#include "../nbsp.h"
#include "../scan.h"
#include "../tables.h"

#include <array>

namespace talvex_textnorm::lang::en::taggers::measure {

namespace {

// The most letters graph_unit() puts in lower case; of a longer word only the first 32 are
// compared.
constexpr size_t MAX_CAPITALISED = 32;
const std::string NBSP = "\xC2\xA0";

bool is_white(std::u32string_view chars, size_t p) {
    return p < chars.size() && text::is_lattice_space(chars[p]);
}

char32_t ascii_lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c + 32 : c;
}

// step(end, weight, row) for the rows at `pos` whose end is a word end.
void unit2(std::u32string_view chars, size_t pos, const std::function<void(size_t, int64_t, uint16_t)> & step) {
    graph_unit(chars, pos, [&](size_t end, uint16_t row) {
        if (lazy::keep_end(chars, end)) {
            step(end, UNIT().rows[row].weight, row);
        }
    });
}

// The per-unit readings after a slash at `slash` (one white-space character may follow it).
void per_units(std::u32string_view chars, size_t slash, const std::function<void(size_t, int64_t, uint16_t)> & step) {
    if (!char_at(chars, slash, U'/')) {
        return;
    }
    unit2(chars, slash + 1, step);
    if (is_white(chars, slash + 1)) {
        unit2(chars, slash + 2, step);
    }
}

}  // namespace

const text::Table & UNIT() {
    static const text::Table & t = table("en-unit.tsv");
    return t;
}

// Maps each key in lower case to its row in UNIT; the row number sits in the weight field and is
// not a weight. Rows may share a lower-case key, so graph_unit() compares the original key after a
// match. Only the bytes A to Z change, which leaves multi-byte UTF-8 characters whole.
const text::Table & UNIT_LOWER() {
    static const text::Table t = [] {
        std::vector<text::Row> rows;
        const text::Table & unit = UNIT();
        for (size_t i = 0; i < unit.rows.size(); ++i) {
            std::string key = unit.rows[i].key;
            for (char & c : key) {
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c + 32);
                }
            }
            rows.push_back({key, "", static_cast<int64_t>(i)});
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return t;
}

// Kept in the row order of UNIT, so that a row number picks the right pair.
const std::vector<std::pair<std::string, std::string>> & UNIT_FORMS() {
    static const std::vector<std::pair<std::string, std::string>> forms = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const text::Row & row : UNIT().rows) {
            out.emplace_back(nbsp_for_blanks(row.value), nbsp_for_blanks(graph_utils::plural(row.value)));
        }
        return out;
    }();
    return forms;
}

void graph_unit(std::u32string_view chars, size_t start, const std::function<void(size_t end, uint16_t row)> & step) {
    const text::Table & unit = UNIT();
    for (const text::PrefixMatch & m : unit.prefix_matches(chars, start)) {
        // The match points into unit.rows, so the difference is the row number, which has to fit
        // in 16 bits.
        step(m.end, static_cast<uint16_t>(m.row - unit.rows.data()));
    }
    if (start >= chars.size() || chars[start] < U'A' || chars[start] > U'Z') {
        return;
    }
    std::array<char32_t, MAX_CAPITALISED> buffer{};
    size_t n = 0;
    while (n < MAX_CAPITALISED && start + n < chars.size()) {
        const char32_t c = chars[start + n];
        if (!((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))) {
            break;
        }
        buffer[n++] = ascii_lower(c);
    }
    for (const text::PrefixMatch & m : UNIT_LOWER().prefix_matches(std::u32string_view(buffer.data(), n), 0)) {
        // A single letter is not enough here: "M" does not match a key "m".
        if (m.end < 2) {
            continue;
        }
        const uint16_t row = static_cast<uint16_t>(m.row->weight);
        const std::u32string key = text::decode_utf8(unit.rows[row].key);
        // The text may have more capitals than the key, but not fewer: "KM" and "Km" match "km",
        // and "KW" matches "kW", but "Kw" does not. A key that starts with a capital fails on
        // key[0]; only the exact pass above can report it, so no row is reported by both passes.
        bool agrees = key.size() == m.end && key[0] == ascii_lower(chars[start]);
        for (size_t i = 1; agrees && i < key.size(); ++i) {
            const char32_t t = chars[start + i];
            agrees = key[i] == t || (t >= U'A' && t <= U'Z' && key[i] == ascii_lower(t));
        }
        if (agrees) {
            step(start + m.end, row);
        }
    }
}

bool unit_starts(std::u32string_view chars, size_t pos) {
    bool found = false;
    graph_unit(chars, pos, [&](size_t e, uint16_t) {
        // A slash one character after the unit also counts, which takes in "km / h".
        found = found || lazy::keep_end(chars, e) || char_at(chars, e, U'/') || char_at(chars, e + 1, U'/');
    });
    return found;
}

void units(std::u32string_view chars, size_t pos, bool plural, graph_utils::Outs<UnitR> & out) {
    struct Match {
        size_t end;
        int64_t weight;
        uint16_t row;
    };
    std::vector<Match> matches;
    graph_unit(chars, pos, [&](size_t e, uint16_t row) {
        // An end before a slash is kept even when it is no word end, because a per-unit may still
        // complete it. The unit alone is added only if its end passes keep_end.
        if (lazy::keep_end(chars, e) || char_at(chars, e, U'/') ||
            (is_white(chars, e) && char_at(chars, e + 1, U'/'))) {
            matches.push_back({e, UNIT().rows[row].weight, row});
        }
    });
    const uint8_t p = plural ? 1 : 0;
    for (const Match & m : matches) {
        if (lazy::keep_end(chars, m.end)) {
            const UnitR record{1, m.row, 0, 0, p};
            out.add_r(m.end, m.weight, units_text(record), record);
        }
        const auto add_per = [&](size_t e2, int64_t w2, uint16_t r2) {
            const UnitR record{1, m.row, 1, r2, p};
            out.add_r(e2, w2 + m.weight, units_text(record), record);
        };
        // In "km / h" the unit ends at 2 and the slash is at 3: the call below steps over the
        // blank before the slash, and per_units() steps over the one after it to find "h" at 5.
        per_units(chars, m.end, add_per);
        if (is_white(chars, m.end)) {
            per_units(chars, m.end + 1, add_per);
        }
    }
    per_units(chars, pos, [&](size_t e2, int64_t w2, uint16_t r2) {
        // has_unit is 0, so write_units() does not take the 0 in `unit` for a row number.
        const UnitR record{0, 0, 1, r2, p};
        out.add_r(e2, w2, units_text(record), record);
    });
}

// Only the main unit takes the plural; the per-unit stays singular, as in "kilometers per hour".
void write_units(std::string & out, const UnitR & unit) {
    const auto & forms = UNIT_FORMS();
    out += "units: \"";
    if (unit.has_unit) {
        out += unit.plural ? forms[unit.unit].second : forms[unit.unit].first;
        if (unit.has_per) {
            out += NBSP + "per" + NBSP + forms[unit.per].first;
        }
    } else if (unit.has_per) {
        out += "per" + NBSP + forms[unit.per].first;
    }
    out += "\"";
}

std::string units_text(const UnitR & unit) {
    std::string out;
    if (!lazy::LAZY) {
        write_units(out, unit);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::en::taggers::measure
