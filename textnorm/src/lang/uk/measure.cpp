/*
 * Answers unit lookups from one table, built on the first call and kept until the program ends, so
 * the returned pointers and references stay valid.
 */
#include "measure.h"

#include "../common.h"
#include "cardinal.h"
#include "keyed_table.h"


namespace talvex_textnorm::lang::uk::measure {

namespace {

const KeyedTable<Unit> & table() {
    // Columns run keys, one, few, many, fraction, feminine: a row with fewer than six throws from
    // at(), and only "yes" marks a feminine noun.
    static const KeyedTable<Unit> TABLE("uk-units.tsv", [](const std::vector<std::string> & row) {
        return Unit{split_keys(row.at(0)), row.at(1), row.at(2), row.at(3), row.at(4), row.at(5) == "yes"};
    });
    return TABLE;
}

}  // namespace

const std::vector<Unit> & units() {
    return table().records;
}

bool may_end_with_key(std::string_view text) {
    return table().may_end(text);
}

const Unit * find_unit(std::string_view word) {
    return table().find(word);
}

std::optional<std::string> quantity(std::string_view digits, const Unit & unit) {
    const std::optional<std::string> words = cardinal::number(digits, unit.feminine, false);
    return words ? std::optional<std::string>(*words + " " + cardinal::counted(unit, digits)) : std::nullopt;
}

}  // namespace talvex_textnorm::lang::uk::measure
