#pragma once

// Amounts of money: a currency after the amount ('100.000đ', '5 triệu đồng', '2tr5 USD',
// '0,50$') or before it ('$5', 'US$ 1,5tr', '€0,50'), with an optional minus and a
// per-unit suffix ('50.000 đ/kg', '200.000đ/ngày'). One scanner serves the tagger's two
// passes and any caller that wants every reading spoken at once.

#include "../../lattice.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace talvex_textnorm::lang::vi::taggers::money {

// The one reading a materialize pass looks for.
struct Selection {
    size_t  end = 0;
    int64_t cost = 0;
};
using MoneySelection = std::optional<Selection>;

// Receives each finished reading: its end, its whole `money { ... }` tag text (empty
// unless text is wanted) and its cost, with no tagger weight added.
using Step = std::function<void(size_t end, std::string text, int64_t cost)>;

class Money : public lattice::Classifier {
public:
    void candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const override;
    void materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const override;

    // Every reading of an amount that starts at `position`, in a fixed order; with a
    // selection only the first reading of that end and cost is handed on, and the scan
    // stops. Whether text is wanted never changes which readings are found.
    static void scan_selected(std::u32string_view chars, size_t position, const MoneySelection & selection,
                              bool want_text, const Step & step);
};

// Whether an amount may start at `position`: a digit, '-' or '−', or a currency key
// written before amounts ('$', 'US$', 'VND') of at most six characters.
bool may_start(std::u32string_view chars, size_t position);

// A per-unit suffix as found in the text; the views point into the per-unit tables.
struct PerUnit {
    std::string_view                unit;
    std::optional<std::string_view> prefix;
    std::optional<std::string_view> spoken;
};
// The spoken suffix: "trên giờ", "một ki lô gam", "một lít".
std::string per_unit_words(const PerUnit & per_unit);

// Calls `found(end, per_unit)` for every per-unit suffix that begins with the '/' at
// `position`: the unit words first, then a metric prefix with a base unit, then a base
// unit alone, each in table order.
void scan_per_unit(std::u32string_view chars, size_t position,
                   const std::function<void(size_t end, const PerUnit & per_unit)> & found);

}  // namespace talvex_textnorm::lang::vi::taggers::money
