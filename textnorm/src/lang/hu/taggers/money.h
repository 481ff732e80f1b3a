#pragma once

// Hungarian money: the currency forms ('$', 'USD', 'Ft', 'forint', 'Ft-ot') with their
// spoken names and minor units, the per-unit suffixes ('/óra', '/kg'), the number part of
// an amount ('5', '5-10', '5k', '2,5M', '3,5 millió', '5,50') and the money tagger.

#include "cardinal.h"
#include "decimal.h"

#include "../mod.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::hu::taggers::money {

// What one written currency form stands for.
struct CurrencyInfo {
    std::string                name;  // spoken, blanks as U+00A0
    std::optional<std::string> minor;
    bool                       primary = false;  // a sign, code or abbreviation: may stand before an amount
};

// The currency forms that begin at `position`, shortest first.
class Currencies {
public:
    Currencies(std::u32string_view chars, size_t position);
    // The end (exclusive) and record of the next form; false when no longer form begins there.
    bool next(size_t & end, const CurrencyInfo *& info);

private:
    std::u32string_view chars_;
    size_t              at_;
    size_t              node_ = 0;
};

struct PerUnit {
    std::u32string key;     // '/' and a unit
    std::string    phrase;  // spoken, blanks as U+00A0
};

// The per-unit suffixes in table order.
const std::vector<PerUnit> & per_units();

// The number part of an amount of money.
struct Amount {
    enum class Kind { Integer, Range, Magnitude, Decimal, DecimalMagnitude };

    Kind                kind = Kind::Integer;
    cardinal::Value     value = 0;  // the integer; the first number of a range
    cardinal::Value     to = 0;     // the second number of a range
    bool                from_negative = false;
    bool                to_negative = false;
    char32_t            letter = 0;  // 'B', 'K', 'M' or 'k'
    std::u32string_view fraction_digits;
    decimal::RawDecimal decimal;

    // The amount fields of the money tag text.
    std::string render() const;
};

// Kinds reported with an amount; the money tagger turns them into local ids.
enum AmountKind : int32_t {
    RANGE_AMOUNT = 1,
    MAGNITUDE_AMOUNT = 2,
    DECIMAL_AMOUNT = 3,
    INTEGER_AMOUNT = 5,
};

using AmountCallback = std::function<void(size_t end, const Amount & amount, int64_t weight_offset, int32_t kind)>;
using MinorCallback = std::function<void(cardinal::Value major, unsigned minor, size_t end)>;

// Every amount that begins at `start`. `point_groups`: three digits after a point are a
// thousands group, not a decimal fraction (off right after a currency sign: '$5.125').
void amounts(std::u32string_view chars, size_t start, const AmountCallback & callback, bool point_groups = true);
// Every amount of a major and a minor part ('5,50', '3.99') that begins at `start`.
void minor_amounts(std::u32string_view chars, size_t start, const MinorCallback & callback);
// Every whole amount with a minor part of two zeros after a comma ('45,00', '1 234,00') that
// begins at `start`: its major part and where the zeros end.
void zero_minor_amounts(std::u32string_view chars, size_t start,
                        const std::function<void(cardinal::Value major, size_t end)> & callback);

class Money : public Lazy {
public:
    void run(std::u32string_view chars, size_t start, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::hu::taggers::money
