/*
 * Joins the day, month and optional year words with a preposition looked up once in a table. The
 * fields are taken in that order from one cursor, and a missing day or month, or an unexpected
 * leftover field, rejects the token.
 */
#include "date.h"

#include "mod.h"

namespace talvex_textnorm::lang::pt::verbalizers::date {

namespace {

const std::string & prep() {
    static const std::string PREP = [] {
        // The first matching row with a second column wins; if there is none, the word is «de».
        for (const std::vector<std::string> & row : common::embedded_rows("pt-date-phrases.tsv")) {
            if (row.size() >= 2 && text::py_strip(row[0]) == "preposition") {
                return std::string(text::py_strip(row[1]));
            }
        }
        return std::string("de");
    }();
    return PREP;
}

}  // namespace

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> day = f.take("day");
    const std::optional<std::string_view> month = day ? f.take("month") : std::nullopt;
    if (!month) {
        return std::nullopt;
    }
    // A day and a month alone («29/12») have no year.
    const std::optional<std::string_view> year = f.take("year");
    f.preserve_order();
    if (!f.at_end()) {
        return std::nullopt;
    }
    // With «de» as the preposition, «dois» and «maio» give «dois de maio».
    std::string out(*day);
    out.append(" ").append(prep()).append(" ").append(*month);
    if (year) {
        out.append(" ").append(prep()).append(" ").append(*year);
    }
    return out;
}

}  // namespace talvex_textnorm::lang::pt::verbalizers::date
