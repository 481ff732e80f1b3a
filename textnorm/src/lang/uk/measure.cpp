#include "measure.h"

#include "../common.h"
#include "cardinal.h"
#include "money.h"

#include <unordered_map>

namespace talvex_textnorm::lang::uk::measure {

namespace {

struct Table {
    std::vector<Unit>                            records;
    std::unordered_map<std::string_view, size_t> index;
};

const Table & table() {
    static const Table TABLE = [] {
        Table t;
        for (const std::vector<std::string> & row : common::tab_rows("uk-units.tsv")) {
            t.records.push_back({money::split_keys(row.at(0)), row.at(1), row.at(2), row.at(3), row.at(4),
                                 row.at(5) == "yes"});
        }
        for (size_t i = 0; i < t.records.size(); ++i) {
            for (const std::string & key : t.records[i].keys) {
                t.index.emplace(key, i);
            }
        }
        return t;
    }();
    return TABLE;
}

}  // namespace

const std::vector<Unit> & units() {
    return table().records;
}

const Unit * find_unit(std::string_view word) {
    const Table & t = table();
    const auto it = t.index.find(word);
    return it == t.index.end() ? nullptr : &t.records[it->second];
}

std::optional<std::string> quantity(std::string_view digits, const Unit & unit) {
    const std::optional<std::string> words = cardinal::number(digits, unit.feminine, false);
    return words ? std::optional<std::string>(*words + " " + cardinal::counted(unit, digits)) : std::nullopt;
}

}  // namespace talvex_textnorm::lang::uk::measure
