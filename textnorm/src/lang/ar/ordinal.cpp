#include "ordinal.h"

#include "../common.h"
#include "char_util.h"

namespace talvex_textnorm::lang::ar::ordinal {

namespace {

constexpr size_t MAX_DIGITS = 4;
constexpr int64_t WEIGHT = 1100000;

// The row of the digits in chars[from, to), or none.
const text::Row * lookup(std::u32string_view chars, size_t from, size_t to) {
    std::string key;
    char_util::append_folded(key, chars, from, to);
    const text::RowRange rows = ordinals().exact(key);
    return rows.empty() ? nullptr : &*rows.begin();
}

// Where the digits start after the article at `pos`, past a tatweel ("الـ20").
size_t digits_start(std::u32string_view chars, size_t pos) {
    return pos + 2 + (char_util::char_at(chars, pos + 2) == 0x640 ? 1 : 0);
}

}  // namespace

const text::Table & ordinals() {
    static const text::Table TABLE = common::embedded_table("ar-ordinals.tsv");
    return TABLE;
}

std::optional<std::string> verbalize(const tag::FieldList & fields) {
    common::Fields f(fields);
    const std::optional<std::string_view> integer = f.take("integer");
    if (!integer || !f.at_end()) {
        return std::nullopt;
    }
    return std::string(*integer);
}

void OrdinalClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (!char_util::left_edge(chars, pos) || char_util::char_at(chars, pos) != 0x627 ||
        char_util::char_at(chars, pos + 1) != 0x644) {
        return;
    }
    const size_t from = digits_start(chars, pos);
    for (size_t i = from; i < chars.size() && i - from < MAX_DIGITS && char_util::is_digit(chars[i]); ++i) {
        if (char_util::right_edge(chars, i + 1) && lookup(chars, from, i + 1) != nullptr) {
            out.push_back({std::string(), i + 1, WEIGHT, 0});
        }
    }
}

void OrdinalClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const text::Row * row = lookup(chars, digits_start(chars, start), candidate.end);
    if (row == nullptr) {
        return;
    }
    candidate.text.clear();
    common::TagWriter tag(candidate.text, "ordinal");
    tag.field("integer", row->value);
    tag.close();
}

}  // namespace talvex_textnorm::lang::ar::ordinal
