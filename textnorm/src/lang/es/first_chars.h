#pragma once

// The characters with which the keys of a table begin: a quick test before a trie walk.

#include "../../text.h"

#include <bitset>
#include <vector>

namespace talvex_textnorm::lang::es {

class FirstChars {
public:
    static FirstChars of_table(const std::vector<text::Row> & rows);
    bool              contains(char32_t c) const;

private:
    std::bitset<128>      ascii_;
    std::vector<char32_t> others_;  // ascending, no repeats
};

}  // namespace talvex_textnorm::lang::es
