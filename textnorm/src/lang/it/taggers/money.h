#pragma once

// Italian amounts of money: a currency symbol or code before or after a whole amount, a
// decimal amount or an amount of major and minor units, with the names already in the
// singular or the plural.

#include "tagger.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::it::taggers::money {

// Currency keys and the singular names of their major units.
const text::Table & major_table();
// Feminine and masculine names: singular key, plural value.
const text::Table & fem_plural();
const text::Table & masc_plural();

// The plural of a unit name, feminine table first.
std::optional<std::string> plural(std::string_view name);

struct Currency {
    std::string major;
    std::optional<std::string> major_plural;
    std::optional<std::string> minor;
    std::optional<std::string> minor_plural;
};

// One entry per row of major_table(), in row order.
const std::vector<Currency> & currencies();

// Rebuilds the calling thread's positions of the next currency key for a new text.
void reset_next(std::u32string_view chars);

// Whether a currency key begins at some position from `from` to `to` (and before n).
bool currency_in(std::u32string_view chars, size_t from, size_t to);

class Money : public Tagger {
  public:
    using Tagger::Tagger;
    void candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const override;
};

}  // namespace talvex_textnorm::lang::it::taggers::money
