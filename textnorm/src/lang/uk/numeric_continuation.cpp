/*
 * Collects the words that can continue a number into one index of whole words and their
 * beginnings. Fixed words, month names and abbreviations, unit keys and currency keys all pass
 * through the same helper, which fills both sets together so that they stay consistent. The index
 * is built once, on the first call, and is shared after that.
 */
#include "numeric_continuation.h"

#include "../common.h"
#include "date.h"
#include "measure.h"
#include "money.h"

#include <array>

namespace talvex_textnorm::lang::uk::numeric_continuation {

namespace {

constexpr std::array<std::string_view, 23> FIXED = {
    "до",   "н.",  "е.",   "BC", "B.C.", "AD",   "A.D.", "UTC",      "GMT",      "EST",  "PST",   "млн",
    "млрд", "тис", "трлн", "р",  "г",    "року", "года", "століття", "столітті", "клас", "класу",
};

}  // namespace

const Index & index() {
    static const Index INDEX = [] {
        Index idx;
        const auto add = [&idx](std::string_view w) {
            idx.words.emplace(w);
            common::insert_char_prefixes(idx.prefixes, w);
        };
        for (const std::string_view w : FIXED) {
            add(w);
        }
        for (unsigned month = 1; month <= 12; ++month) {
            add(date::month_name(month));
            add(date::month_abbreviation(month));
        }
        // Keys come straight from the unit and currency tables, so a key added there is accepted
        // after a number without a change here.
        for (const measure::Unit & unit : measure::units()) {
            for (const std::string & key : unit.keys) {
                add(key);
            }
        }
        for (const money::Currency & currency : money::currencies()) {
            for (const std::string & key : currency.keys) {
                add(key);
            }
        }
        return idx;
    }();
    return INDEX;
}

}  // namespace talvex_textnorm::lang::uk::numeric_continuation
