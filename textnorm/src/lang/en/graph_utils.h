#pragma once

// The output collector of the English span finders and the English plural.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::en::graph_utils {

struct NoRecord {};

// At most one output per end: a later output replaces an earlier one of the same end only
// with a strictly lower weight.
template <class Record = NoRecord>
struct Outs {
    struct Entry {
        size_t      end;
        int64_t     weight;
        std::string text;
        uint8_t     branch;
        Record      record;
    };

    std::vector<Entry> entries;
    uint8_t            branch = 0;  // stamped on every entry added or replaced from now on

    void add_r(size_t end, int64_t weight, std::string text, const Record & record) {
        for (Entry & e : entries) {
            if (e.end == end) {
                if (weight < e.weight) {
                    e = Entry{end, weight, std::move(text), branch, record};
                }
                return;
            }
        }
        entries.push_back(Entry{end, weight, std::move(text), branch, record});
    }
    void add(size_t end, int64_t weight, std::string text) { add_r(end, weight, std::move(text), Record{}); }
    std::vector<Entry> into_outputs() && { return std::move(entries); }
};

// The English plural of a word or phrase: the irregular table, then the regular endings.
std::string plural(std::string_view word);

}  // namespace talvex_textnorm::lang::en::graph_utils
