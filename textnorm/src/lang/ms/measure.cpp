/*
 * Finds the units of measure that end a stretch of text and the places where the part before each
 * unit can stop. The unit table is turned once into a trie of reversed keys, which unit_splits
 * walks backwards from the end of the text. possible_end answers a cheaper question from a
 * separate set of last characters, which also covers the time units. Both structures are built on
 * first use and only read afterwards.
 */
#include "../../text.h"
#include "lookup.h"
#include "quantity.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace talvex_textnorm::lang::ms::quantity {

namespace {

// A node of the trie over the unit keys read from their last byte to their first.
struct Node {
    // Each pair is a byte and the child's index in UnitIndex::trie; an index stays valid when that
    // vector grows, a pointer would not.
    std::vector<std::pair<unsigned char, uint32_t>> children;
    bool                                            has_unit = false;
    // An index into UnitIndex::units, meaningful only when has_unit is set.
    size_t                                          unit = 0;
};

struct UnitIndex {
    std::vector<Unit> units;
    std::vector<Node> trie;
};

const UnitIndex & unit_index() {
    static const UnitIndex UNITS = [] {
        UnitIndex index;
        index.trie.emplace_back();
        for (const Row & row : rows(data("ms-units.tsv"))) {
            if (row.key.empty()) {
                continue;
            }
            uint32_t node = 0;
            for (size_t i = row.key.size(); i-- > 0;) {
                const unsigned char byte = static_cast<unsigned char>(row.key[i]);
                auto & children = index.trie[node].children;
                const auto at = std::find_if(children.begin(), children.end(),
                                             [byte](const std::pair<unsigned char, uint32_t> & c) { return c.first == byte; });
                if (at != children.end()) {
                    node = at->second;
                    continue;
                }
                const uint32_t child = static_cast<uint32_t>(index.trie.size());
                // The edge goes in before the trie grows: the next emplace_back may reallocate the
                // nodes and leave `children` dangling.
                children.emplace_back(byte, child);
                index.trie.emplace_back();
                node = child;
            }
            // The first row of a key keeps the node; a later duplicate is still listed in units,
            // but no node leads to it.
            if (!index.trie[node].has_unit) {
                index.trie[node].has_unit = true;
                index.trie[node].unit = index.units.size();
            }
            index.units.push_back({row.key, row.value});
        }
        return index;
    }();
    return UNITS;
}

struct Ends {
    std::bitset<128>      ascii;
    std::vector<char32_t> others;  // ascending
};

const Ends & ends() {
    static const Ends ENDS = [] {
        Ends e;
        for (const char * file : {"ms-units.tsv", "ms-time-units.tsv"}) {
            for (const Row & row : rows(data(file))) {
                if (row.key.empty()) {
                    continue;
                }
                size_t last = row.key.size() - 1;
                // Steps back over continuation bytes to the lead byte: "m²" is 6D C2 B2, so `last`
                // goes from 2 to 1 and ² is decoded whole.
                while (last > 0 && (static_cast<unsigned char>(row.key[last]) & 0xC0) == 0x80) {
                    --last;
                }
                const char32_t c = text::next_char(row.key, last);
                if (c < 128) {
                    e.ascii.set(c);
                } else {
                    e.others.push_back(c);
                }
            }
        }
        // unique drops only neighbouring equals, and possible_end's binary search needs ascending
        // order.
        std::sort(e.others.begin(), e.others.end());
        e.others.erase(std::unique(e.others.begin(), e.others.end()), e.others.end());
        return e;
    }();
    return ENDS;
}

bool is_char_start(std::string_view text, size_t at) {
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// The byte width of the space character ending at `at` (U+0020, U+00A0, U+202F), or 0.
size_t space_before(std::string_view text, size_t at) {
    const std::string_view head = text.substr(0, at);
    for (std::string_view space : {" ", "\u00A0", "\u202F"}) {
        if (head.size() >= space.size() && head.substr(head.size() - space.size()) == space) {
            return space.size();
        }
    }
    return 0;
}

}  // namespace

const std::vector<Unit> & units() {
    return unit_index().units;
}

// Appends to `splits`, shorter units first; `end` must not exceed the text's size. With keys "g"
// and "kg", "5 kg" and end 4 give 3 for "g", then 1 (blank left out) and 2 (blank kept) for "kg".
void unit_splits(std::string_view text, size_t end, std::optional<std::string_view> per,
                 std::vector<UnitSplit> & splits) {
    const UnitIndex & index = unit_index();
    uint32_t node = 0;
    for (size_t s = end; s-- > 0;) {
        const unsigned char byte = static_cast<unsigned char>(text[s]);
        const auto & children = index.trie[node].children;
        const auto at = std::find_if(children.begin(), children.end(),
                                     [byte](const std::pair<unsigned char, uint32_t> & c) { return c.first == byte; });
        // Longer keys share this suffix, so none of them can match either.
        if (at == children.end()) {
            return;
        }
        node = at->second;
        const Node & n = index.trie[node];
        // A unit needs something before it and may not cut a character in two, but a longer key
        // may still match further left.
        if (!n.has_unit || s == 0 || !is_char_start(text, s)) {
            continue;
        }
        const size_t width = space_before(text, s);
        if (width > 0 && s - width > 0) {
            splits.push_back({s - width, n.unit, per, true});
        }
        splits.push_back({s, n.unit, per, false});
    }
}

// True means only that some key ends in `c`, not that a unit stands there.
bool possible_end(char32_t c) {
    const Ends & e = ends();
    if (c < 128) {
        return e.ascii.test(c);
    }
    return std::binary_search(e.others.begin(), e.others.end(), c);
}

}  // namespace talvex_textnorm::lang::ms::quantity
