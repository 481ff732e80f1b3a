/*
 * Holds the three tables of unit spellings and their first-character indexes, which the scanning
 * templates of the header walk through, and also writes a unit's spoken form and recognizes
 * numbers written as fractions. Tables, indexes and the set of initials are built on first use. An
 * index asks for its table first, so the rows exist before pointers to them are stored.
 */
#include "units.h"

#include "../common.h"
#include "fraction.h"

#include <array>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::vi::taggers::measure {

namespace {

using Rows = std::vector<money::KeyRow>;

const Rows & prefixes() {
    // The rows stay in place until the program ends. The indexes keep pointers to them and Unit
    // keeps views of their words, so a table must not be changed or rebuilt once loaded.
    static const Rows ROWS = money::key_rows("vi-unit-prefixes.tsv");
    return ROWS;
}

const Rows & base_units() {
    static const Rows ROWS = money::key_rows("vi-base-units.tsv");
    return ROWS;
}

const Rows & special_units() {
    static const Rows ROWS = money::key_rows("vi-special-units.tsv");
    return ROWS;
}

// The first characters of the unit keys: a flat array for codes below 128, a set for the others.
struct Initials {
    std::array<bool, 128>        ascii{};
    std::unordered_set<char32_t> other;
};

const Initials & initials() {
    static const Initials INITIALS = [] {
        Initials set;
        for (const Rows * table : {&special_units(), &prefixes(), &base_units()}) {
            for (const money::KeyRow & row : *table) {
                // Keys must not be empty, since the first character is read without a check.
                const char32_t c = row.key[0];
                if (c < 128) {
                    set.ascii[c] = true;
                } else {
                    set.other.insert(c);
                }
            }
        }
        return set;
    }();
    return INITIALS;
}

// True for an empty text as well; callers that need a digit test for emptiness themselves.
bool all_digits(std::u32string_view text) {
    for (char32_t c : text) {
        if (!common::is_ascii_digit(c)) {
            return false;
        }
    }
    return true;
}

// One to three digits, then groups of '.' and exactly three digits, at least one group.
bool is_dot_grouped(std::u32string_view text) {
    const size_t dot = text.find(U'.');
    if (dot == std::u32string_view::npos || dot < 1 || dot > 3 || !all_digits(text.substr(0, dot))) {
        return false;
    }
    // In "1.234.567" i goes from 1 to 5 to 9, the end of the text. "1.23" fails because fewer than
    // three characters follow the point.
    size_t i = dot;
    while (i < text.size()) {
        if (text[i] != U'.' || i + 4 > text.size() || !all_digits(text.substr(i + 1, 3))) {
            return false;
        }
        i += 4;
    }
    return true;
}

// Every row under the first character of its key.
money::CharIndex index_rows(const Rows & rows) {
    money::CharIndex index;
    for (const money::KeyRow & row : rows) {
        // Stores the row's address, so `rows` must outlive the index; the callers pass the static
        // tables.
        index.add(row.key[0], &row);
    }
    return index;
}

}  // namespace

const money::CharIndex & prefix_index() {
    static const money::CharIndex INDEX = index_rows(prefixes());
    return INDEX;
}

const money::CharIndex & base_index() {
    static const money::CharIndex INDEX = index_rows(base_units());
    return INDEX;
}

const money::CharIndex & special_index() {
    static const money::CharIndex INDEX = index_rows(special_units());
    return INDEX;
}

bool is_unit_initial(char32_t c) {
    const Initials & set = initials();
    // The array has 128 places, so larger codes must go to the set. A true result is just a first
    // filter: scan_unit() still compares whole keys.
    return c < 128 ? set.ascii[c] : set.other.count(c) > 0;
}

void Unit::write(std::string & out) const {
    if (!prefix.empty()) {
        out.append(prefix).push_back(' ');
    }
    out.append(unit);
    // A per_prefix is written just together with a per_unit.
    if (!per_unit.empty()) {
        out += "  trên  ";
        if (!per_prefix.empty()) {
            out.append(per_prefix).push_back(' ');
        }
        out.append(per_unit);
    }
}

bool is_fraction_domain(std::u32string_view text) {
    if (text.empty()) {
        return false;
    }
    if (fraction::is_vulgar_fraction(text.back())) {
        std::u32string_view whole = text.substr(0, text.size() - 1);
        if (!whole.empty() && whole.back() == U' ') {
            whole.remove_suffix(1);
        }
        // An empty whole part counts as digits, which is what lets a lone "½" pass beside "1½", "1
        // ½" and "1.000½".
        return all_digits(whole) || is_dot_grouped(whole);
    }
    const size_t slash = text.find_first_of(U"/\u2044");
    if (slash == std::u32string_view::npos || slash == 0) {
        return false;
    }
    const std::u32string_view after = text.substr(slash + 1);
    // A second slash ends up in `after` and fails the digit test, so "1/2/3" is no fraction.
    if (after.empty() || !all_digits(after)) {
        return false;
    }
    const std::u32string_view before = text.substr(0, slash);
    const size_t space = before.find(U' ');
    // With no blank, `space` is npos and `first` is all of `before`. For "12 3/4" it is "12", and
    // `second` is "3".
    const std::u32string_view first = before.substr(0, space);
    if (first.empty() || !all_digits(first)) {
        return false;
    }
    if (space == std::u32string_view::npos) {
        return true;
    }
    const std::u32string_view second = before.substr(space + 1);
    return !second.empty() && all_digits(second);
}

}  // namespace talvex_textnorm::lang::vi::taggers::measure
