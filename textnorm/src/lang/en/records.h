#pragma once

// The parse records that English span finders keep per reading, so that the tag text of a
// chosen candidate can be written later without searching again.

#include <cstdint>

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
    enum : uint8_t { NUMBER = 0, EXTENSION = 1, IPV4 = 2, SSN = 3 };
    uint8_t variant = NUMBER;
    // NUMBER and EXTENSION
    char32_t separator = U'-';
    uint32_t area_start = 0, number_start = 0;
    uint32_t extension_start = 0;  // EXTENSION: the digits from here to the span's end
    CcR      prefix;
    // IPV4 and SSN
    uint16_t phrase = 0;  // 1 when a phrase precedes
    uint16_t phrase_row = 0;
    uint32_t digits_start = 0;
    uint8_t  groups[4] = {};  // IPV4 group lengths
};

}  // namespace taggers::telephone

}  // namespace talvex_textnorm::lang::en
