/*
 * Tags a whole span as a name, either with the words of a fixed table or, for dotted capitals such
 * as U.S.A., with the bare letters. The table is tried first, so a listed form overrides the
 * initialism rule.
 */
#include "whitelist.h"

#include "../../common.h"

namespace talvex_textnorm::lang::ur::taggers::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;
constexpr int32_t ID = 0;

bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Whether `text` is an initialism: capitals joined by "." or ". ", at least three.
bool initialism(std::string_view text) {
    if (text.size() < 5 || !is_capital(text[0])) {
        return false;
    }
    // The first gap fixes the separator for the whole text, so a mixed "U.S. A." fails when a
    // blank turns up where a capital is due.
    const std::string_view separator = text.substr(1, 2) == ". " ? ". " : ".";
    size_t letters = 1;
    size_t at = 1;
    while (true) {
        if (text.size() - at < separator.size() || text.substr(at, separator.size()) != separator) {
            // Reached when no full separator follows a letter. It accepts the final dot of "U. S.
            // A.", where the blank of ". " is missing.
            return text.size() - at == 1 && text[at] == '.' && letters >= 3;
        }
        at += separator.size();
        if (at == text.size()) {
            // "U.S.A." ends here, its last dot being a full separator. With ". " this would mean a
            // trailing blank, which is refused.
            return separator == "." && letters >= 3;
        }
        if (!is_capital(text[at])) {
            return false;
        }
        ++letters;
        ++at;
        if (at == text.size()) {
            return letters > 2;
        }
    }
}

std::string name_tag(std::string_view words) {
    std::string out;
    common::field(out, "name", words);
    return out;
}

}  // namespace

const std::vector<TableRow> & WHITELIST_ROWS() {
    static const std::vector<TableRow> ROWS = embedded_rows("ur-whitelist.tsv");
    return ROWS;
}

void classify(std::string_view text, size_t end, Sink & sink) {
    for (const TableRow & row : WHITELIST_ROWS()) {
        // The span must equal the key exactly, and the first matching row wins.
        if (row.first == text) {
            sink.push(end, WEIGHT, ID, [&] { return name_tag(common::nbsp_for_blanks(row.second)); });
            return;
        }
    }
    if (initialism(text)) {
        sink.push(end, WEIGHT, ID, [&] {
            // Dots and blanks are dropped: "U. S. A." becomes "USA".
            std::string letters;
            for (char c : text) {
                if (is_capital(c)) {
                    letters.push_back(c);
                }
            }
            return name_tag(letters);
        });
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::whitelist
