#include "money.h"

#include "../common.h"
#include "cardinal.h"

#include <mutex>
#include <unordered_map>

namespace talvex_textnorm::lang::uk::money {

namespace {

struct Table {
    std::vector<Currency>                        records;
    std::unordered_map<std::string_view, size_t> index;
};

const Table & table() {
    static const Table TABLE = [] {
        Table t;
        for (const std::vector<std::string> & row : common::tab_rows("uk-currencies.tsv")) {
            t.records.push_back({split_keys(row.at(0)), row.at(1), row.at(2), row.at(3),
                                 static_cast<uint32_t>(std::stoul(row.at(4))), row.at(5) == "yes"});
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

std::vector<std::string> split_keys(const std::string & keys) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        const size_t bar = keys.find('|', at);
        out.push_back(keys.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) {
            return out;
        }
        at = bar + 1;
    }
}

const std::vector<Currency> & currencies() {
    return table().records;
}

const Currency * find_currency(std::string_view word) {
    const Table & t = table();
    const auto it = t.index.find(word);
    return it == t.index.end() ? nullptr : &t.records[it->second];
}

const Currency & cent() {
    static const Currency CENT{{}, "цент", "центи", "центів", 10, false};
    return CENT;
}

std::optional<std::string> amount(std::string_view digits, const Currency & currency) {
    const std::optional<std::string> joined = cardinal::ungrouped(digits);
    if (!joined) {
        return std::nullopt;
    }
    const std::optional<std::string> words = cardinal::number(*joined, currency.feminine, false);
    if (!words) {
        return std::nullopt;
    }
    return *words + " " + cardinal::counted(currency, *joined);
}

}  // namespace talvex_textnorm::lang::uk::money
