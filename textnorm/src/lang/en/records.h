#pragma once

// The parse records that English span finders keep per reading, so that the tag text of a
// chosen candidate can be written later without searching again.

#include <cstdint>
#include <optional>
#include <string_view>

namespace talvex_textnorm::lang::en {

namespace taggers::decimal {

// Quantity kinds of DecR.
enum : uint8_t { QUANTITY_WORD = 0, QUANTITY_ABBR = 1, NO_QUANTITY = 2 };

struct DecR {
    uint8_t  quantity = NO_QUANTITY;
    uint16_t quantity_row = 0;
    uint32_t integer_start = 0, integer_end = 0;    // empty: no integer part
    uint32_t fraction_start = 0, fraction_end = 0;  // empty: a whole number with a quantity
};

}  // namespace taggers::decimal

namespace taggers::fraction {

struct FracR {
    uint8_t  glyph = 0;  // 1: numerator and denominator index the FRACTION row's value
    uint16_t glyph_row = 0;
    uint32_t integer_start = 0, integer_end = 0;  // empty: no whole-number part
    uint32_t numerator_start = 0, numerator_end = 0;
    uint32_t denominator_start = 0, denominator_end = 0;
};

}  // namespace taggers::fraction

namespace taggers::ordinal {

struct OrdR {
    uint32_t run_end = 0;  // where the suffix begins
};

}  // namespace taggers::ordinal

namespace taggers::telephone {

// What precedes the area code.
struct CcR {
    enum : uint16_t { CODE = 0, PHRASE = 1, NONE = 2 };
    uint16_t kind = NONE;
    uint16_t phrase_row = 0;  // of TELEPHONE_PROMPT, with kind PHRASE
    uint32_t digits_start = 0, digits_end = 0;  // country-code digits, empty for none
    bool     plus = false;
};

struct TelR {
    enum : uint8_t { NUMBER = 0, EXTENSION = 1, IPV4 = 2, SSN = 3, BLANK_GROUPS = 4 };
    uint8_t variant = NUMBER;
    // NUMBER and EXTENSION
    char32_t separator = U'-';
    uint32_t area_start = 0, number_start = 0;
    uint32_t extension_start = 0;  // EXTENSION: the digits from here to the span's end
    CcR      prefix;                // BLANK_GROUPS: the country code, if any; number_start the first group
    // IPV4 and SSN
    uint16_t phrase = 0;  // 1 when a phrase precedes
    uint16_t phrase_row = 0;
    uint32_t digits_start = 0;
    uint8_t  groups[4] = {};  // IPV4 group lengths
    uint8_t port = 0;         // IPV4: the digits of a port after a colon
};

}  // namespace taggers::telephone

namespace taggers::date {

struct YearR {
    uint32_t start = 0, end = 0;
    uint8_t  separator = 0;  // 1: a comma before the year, 2: a comma and a blank
    bool     two_digit = false;
};

struct DateR {
    std::string_view     month;  // the full lower-case name, empty for kinds 5 and 6
    std::optional<YearR> year;
    uint8_t              kind = 0;
    uint8_t              part = 0;  // kind 6: first to fourth
    bool                 quarter = false;
    uint8_t              day = 0;
};

}  // namespace taggers::date

namespace taggers::time {

// Minutes and seconds kinds.
enum : uint8_t { NO_PART = 0, ZERO_PART = 1, DIGIT_PART = 2 };

struct TimeR {
    uint16_t has_suffix = 0, suffix_row = 0;
    uint16_t has_zone = 0, zone_row = 0;
    uint32_t position = 0;  // after the hour digits
    uint8_t  hour = 0;
    uint8_t  minutes = NO_PART;
    uint8_t  seconds = NO_PART;
};

}  // namespace taggers::time

namespace taggers::money {

// Kinds of MoneyR.
enum : uint8_t { WHOLE = 0, QUANTITY = 1, FRACTION_DIGITS = 2, MINOR = 3 };

struct MoneyR {
    uint8_t       kind = WHOLE;
    decimal::DecR decimal;                         // QUANTITY
    uint32_t      first_start = 0, first_end = 0;  // WHOLE: amount; FRACTION_DIGITS: integer; MINOR: minor digits
    uint32_t      second_start = 0, second_end = 0;  // FRACTION_DIGITS: fraction; MINOR: major amount
    bool          major = false;                     // MINOR: a major amount is present
    uint16_t      has_per_unit = 0, per_unit_row = 0;
    uint16_t      currency_row = 0;  // of MAJ
};

}  // namespace taggers::money

}  // namespace talvex_textnorm::lang::en
