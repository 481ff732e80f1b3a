/*
 * Reads the currency records from a table file and builds the words of an amount from them. The
 * lookups and the list of records go through one static table that is built on the first call, so
 * all of them see the same records. For an amount, grouping is removed from the digits first, and
 * the resulting string then gives both the number words and the count form of the noun.
 */
#include "money.h"

#include "../common.h"
#include "cardinal.h"
#include "keyed_table.h"


namespace talvex_textnorm::lang::uk::money {

namespace {

const KeyedTable<Currency> & table() {
    static const KeyedTable<Currency> TABLE("uk-currencies.tsv", [](const std::vector<std::string> & row) {
        // The first six columns must be present, since `at` throws on a shorter row; the seventh
        // may be missing and then leaves `minor` empty.
        return Currency{split_keys(row.at(0)),
                        row.at(1),
                        row.at(2),
                        row.at(3),
                        static_cast<uint32_t>(std::stoul(row.at(4))),
                        row.at(5) == "yes",
                        row.size() > 6 ? row[6] : ""};
    });
    return TABLE;
}

}  // namespace

const std::vector<Currency> & currencies() {
    return table().records;
}

bool may_have_key_at_an_end(std::string_view text) {
    return table().may_start(text) || table().may_end(text);
}

const Currency * find_currency(std::string_view word) {
    return table().find(word);
}

const Currency & cent() {
    static const Currency CENT{{}, "цент", "центи", "центів", 10, false, {}};
    return CENT;
}

Currency minor_unit(const Currency & currency) {
    if (currency.minor.empty()) {
        // Taken by position, so reordering the table's rows would change this unit.
        return currency.feminine ? currencies()[1] : cent();
    }
    // Needs three nouns, as `at` throws on fewer. The unit keeps the main currency's cost and is
    // masculine.
    const std::vector<std::string> nouns = split_keys(currency.minor);
    return Currency{{}, nouns.at(0), nouns.at(1), nouns.at(2), currency.cost, false, {}};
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
