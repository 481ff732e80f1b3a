#pragma once

// A table of records read once from an embedded data file whose first column lists each
// record's keys, with an index from every key to its record.

#include "../common.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::uk {

// The keys of a table row, "|" between them.
std::vector<std::string> split_keys(const std::string & keys);

template <class Record>
struct KeyedTable {
    std::vector<Record>                          records;
    std::unordered_map<std::string_view, size_t> index;
    // The first and the last characters of the keys, sorted and each once: a text that
    // neither starts nor ends with one of them holds no key at either end.
    std::u32string first_chars, last_chars;

    // `make` turns the fields of one row (keys first) into a record.
    template <class Make>
    KeyedTable(const char * data_name, Make make) {
        for (const std::vector<std::string> & row : common::tab_rows(data_name)) {
            records.push_back(make(row));
        }
        for (size_t i = 0; i < records.size(); ++i) {
            for (const std::string & key : records[i].keys) {
                index.emplace(key, i);
                first_chars.push_back(common::first_char(key));
                last_chars.push_back(common::last_char(key));
            }
        }
        for (std::u32string * chars : {&first_chars, &last_chars}) {
            std::sort(chars->begin(), chars->end());
            chars->erase(std::unique(chars->begin(), chars->end()), chars->end());
        }
    }

    bool may_start(std::string_view text) const {
        return !text.empty() && std::binary_search(first_chars.begin(), first_chars.end(), common::first_char(text));
    }
    bool may_end(std::string_view text) const {
        return !text.empty() && std::binary_search(last_chars.begin(), last_chars.end(), common::last_char(text));
    }

    const Record * find(std::string_view key) const {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &records[it->second];
    }
};

// `text` without one blank at its start or its end.
inline std::string_view drop_leading_blank(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}
inline std::string_view drop_trailing_blank(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

}  // namespace talvex_textnorm::lang::uk
