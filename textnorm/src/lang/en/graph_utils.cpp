/*
 * Forms an English plural by trying the irregular table first and then the last letters of the
 * word, which are matched in lower case only.
 */
#include "graph_utils.h"

#include "tables.h"

namespace talvex_textnorm::lang::en::graph_utils {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::string plural(std::string_view word) {
    static const text::Table & SUPPLETIVE = table("en-suppletive.tsv");
    for (const text::Row & row : SUPPLETIVE.exact(word)) {
        return row.value;
    }
    const std::string w(word);
    // The letter before the y must be a consonant: "city" gives "cities", while "day" falls
    // through to "days".
    if (w.size() >= 2 && w.back() == 'y' && std::string_view("bcdfghjklmnpqrstvwxyz").find(w[w.size() - 2]) != std::string_view::npos) {
        return w.substr(0, w.size() - 1) + "ies";
    }
    if (ends_with(w, "s") || ends_with(w, "x") || ends_with(w, "z") || ends_with(w, "sh") || ends_with(w, "ch")) {
        return w + "es";
    }
    return w + "s";
}

}  // namespace talvex_textnorm::lang::en::graph_utils
