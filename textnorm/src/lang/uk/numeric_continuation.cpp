#include "numeric_continuation.h"

#include "../common.h"
#include "measure.h"
#include "money.h"

#include <array>

namespace talvex_textnorm::lang::uk::numeric_continuation {

namespace {

constexpr std::array<std::string_view, 45> FIXED = {
    "січ.", "лют.", "бер.", "квіт.", "трав.", "черв.", "лип.", "серп.", "вер.", "жовт.", "лист.", "груд.",
    "січня",  "лютого", "березня", "квітня", "травня", "червня", "липня", "серпня", "вересня", "жовтня",   "листопада",
    "грудня", "до",     "н.",      "е.",     "BC",     "B.C.",   "AD",    "A.D.",   "UTC",     "GMT",      "EST",
    "PST",    "млн",    "млрд",    "тис",    "трлн",   "р",      "г",     "року",   "года",    "століття", "столітті",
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
