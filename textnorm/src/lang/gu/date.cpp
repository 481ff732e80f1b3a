#include "date.h"


namespace talvex_textnorm::lang::gu::date {

std::string_view days_text() {
    static const std::string_view TEXT = data("gu-days.tsv");
    return TEXT;
}
std::string_view month_numbers_text() {
    static const std::string_view TEXT = data("gu-month-numbers.tsv");
    return TEXT;
}
std::string_view month_names_text() {
    static const std::string_view TEXT = data("gu-month-names.tsv");
    return TEXT;
}
std::string_view eras_text() {
    static const std::string_view TEXT = data("gu-eras.tsv");
    return TEXT;
}

std::optional<std::string_view> lookup(std::string_view table, std::string_view key) {
    static const RowIndex DAYS_INDEX = row_index(days_text());
    static const RowIndex MONTHS_INDEX = row_index(month_numbers_text());
    static const RowIndex ABBR_INDEX = row_index(month_names_text());
    const RowIndex * index = table.data() == days_text().data()            ? &DAYS_INDEX
                          : table.data() == month_numbers_text().data() ? &MONTHS_INDEX
                          : table.data() == month_names_text().data()   ? &ABBR_INDEX
                                                                        : nullptr;
    if (index != nullptr) {
        return find(*index, key);
    }
    return row_value(table, key);
}

std::optional<std::string_view> month_name(std::string_view text) {
    static const RowIndex NAMES = [] {
        RowIndex names;
        for (const Row & row : rows(month_numbers_text())) {
            names.emplace(row.value, row.value);
        }
        return names;
    }();
    if (const std::optional<std::string_view> full = lookup(month_names_text(), text)) {
        return full;
    }
    return find(NAMES, text);
}

const std::vector<Row> & era_rows() {
    static const std::vector<Row> ERA_ROWS = rows(eras_text());
    return ERA_ROWS;
}

const address::KeywordIndex & words() {
    static const address::KeywordIndex WORDS = [] {
        address::KeywordIndex index;
        for (const Row & row : rows(month_names_text())) {
            index.insert(row.key);
        }
        for (const Row & row : rows(month_numbers_text())) {
            index.insert(row.value);
        }
        for (const Row & row : era_rows()) {
            index.insert(row.key);
        }
        return index;
    }();
    return WORDS;
}

bool possible_char(char32_t c) {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        a.add_all("'s");
        a.add_all("નો દાયકો");
        a.add_all("ના દાયકામાં");
        a.add_all("-/.\u2013 ,");
        for (const Row & row : rows(month_numbers_text())) {
            a.add_all(row.key);
            a.add_all(row.value);
        }
        for (const std::string_view t : {days_text(), month_names_text(), eras_text()}) {
            for (const Row & row : rows(t)) {
                a.add_all(row.key);
            }
        }
        return a;
    }();
    return ALPHABET.has(c);
}

void classify(std::string_view, size_t, std::vector<lattice::Candidate> &) {}

}  // namespace talvex_textnorm::lang::gu::date
