#pragma once

// Spanish amounts of money with a currency symbol, code or abbreviation before or after
// the amount ("$1", "€ 5", "1 €", "2,50 €", "0,50 €"), with minor units after a comma.

#include "decimals.h"

#include "../mod.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::es::taggers::money {

// The integer part of a reading.
struct Amount {
    enum Kind { DECIMAL, ONE, DIGITS } kind = ONE;
    decimals::Dec dec;        // DECIMAL
    size_t        start = 0;  // DECIMAL, DIGITS
    size_t        end = 0;    // DIGITS

    void write(std::u32string_view chars, std::string & out) const;
};

// One money reading; its texts are views of the tables' texts.
struct M {
    std::optional<Amount>           amount;
    size_t                          end = 0;
    int64_t                         cost = 0;
    std::optional<std::string_view> currency_maj;
    std::optional<std::string_view> fractional_part;
    std::optional<std::string_view> currency_min;
    int32_t                         id = 0;
    bool                            currency_first = false;

    std::string tag(std::u32string_view chars) const;
};

// Feminine and masculine unit names, singular to plural (the verbalizer's gender tables).
const text::Table & FEM_PLURAL();
const text::Table & MASC_PLURAL();

// Whether a currency key starts at `pos`.
bool symbol_at(std::u32string_view chars, size_t pos);

// Empties this thread's stash (a new text starts).
void reset_stash();
// Finds the number runs and currency keys of a new text once, for every start.
void reset_ahead(std::u32string_view chars);

class Money : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
    std::optional<std::string> recall(std::u32string_view chars, size_t start, size_t end, int64_t weight,
                                      int32_t local_id) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::money
