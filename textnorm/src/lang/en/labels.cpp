/*
 * Turns an embedded CSV file into a look-up table, deriving extra dotted rows from the rows it has
 * read.
 */
#include "labels.h"

#include "../../embedded.h"
#include "../../fatal.h"

namespace talvex_textnorm::lang::en {

text::Table dotted_labels(const char * name) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::vector<std::string> & row : text::csv_rows(talvex_textnorm_data(name))) {
        if (row.size() < 2) {
            fatal(std::string("a row without a label in ") + name);
        }
        pairs.emplace_back(row[0], row[1]);
    }
    // Fixed before the loop, so appended rows are not walked themselves. They land behind all rows
    // of the file: ("a.m.", "AM") stays in front of its derived ("a.m.", "AM.").
    const size_t marks = pairs.size();
    for (size_t i = 0; i < marks; ++i) {
        const auto [mark, label] = pairs[i];  // a copy: the list grows below
        if (!mark.empty() && mark.back() == '.' && (label.empty() || label.back() != '.')) {
            pairs.emplace_back(mark, label + ".");
        }
    }
    return text::Table::from_pairs(pairs);
}

}  // namespace talvex_textnorm::lang::en
