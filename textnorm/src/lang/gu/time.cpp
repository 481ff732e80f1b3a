#include "time.h"

#include "mod.h"

namespace talvex_textnorm::lang::gu::time {

std::string_view hours_text() {
    static const std::string_view TEXT = data("gu-hours.tsv");
    return TEXT;
}
std::string_view minutes_text() {
    static const std::string_view TEXT = data("gu-minutes.tsv");
    return TEXT;
}

std::optional<std::string_view> lookup(std::string_view table, std::string_view key) {
    static const RowIndex H = row_index(hours_text());
    static const RowIndex M = row_index(minutes_text());
    // Seconds read like minutes.
    static const RowIndex S = row_index(minutes_text());
    const RowIndex & index = table.data() == hours_text().data()     ? H
                             : table.data() == minutes_text().data() ? M
                                                                     : S;
    return find(index, key);
}

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::gu::time
