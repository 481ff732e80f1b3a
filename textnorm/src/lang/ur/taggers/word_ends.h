#pragma once

// Words grouped by their last character, for the test whether a text ends with one of
// them: an ASCII last character is answered from 128 flags, others by a lookup.

#include <bitset>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers {

class WordEnds {
public:
    void add(std::u32string_view word) {
        if (word.empty()) {
            return;
        }
        by_end_[word.back()].emplace_back(word);
        if (word.back() < 128) {
            ascii_.set(word.back());
        }
    }

    // Whether chars[0, n) ends with one of the words.
    bool ends_at(std::u32string_view chars, size_t n) const {
        if (n == 0) {
            return false;
        }
        const char32_t last = chars[n - 1];
        if (last < 128 && !ascii_.test(last)) {
            return false;
        }
        const auto list = by_end_.find(last);
        if (list == by_end_.end()) {
            return false;
        }
        for (const std::u32string & word : list->second) {
            if (word.size() <= n && chars.substr(n - word.size(), word.size()) == word) {
                return true;
            }
        }
        return false;
    }

private:
    std::unordered_map<char32_t, std::vector<std::u32string>> by_end_;
    std::bitset<128>                                          ascii_;
};

}  // namespace talvex_textnorm::lang::ur::taggers
