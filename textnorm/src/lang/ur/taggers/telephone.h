#pragma once

// Telephone numbers (domestic and international mobiles, with an extension, landlines
// with an area code), card numbers, PIN codes and bar codes, framed by Urdu context words before
// (موبائل نمبر) or after (نمبر) them; every digit is spoken on its own.

#include "sink.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::ur::taggers::telephone {

struct ContextData {
    std::unordered_map<char32_t, std::vector<std::string_view>> by_first;
    std::unordered_set<std::string_view>                        word_set;
};
const ContextData & MOBILE();
const ContextData & LANDLINE();
const ContextData & CREDIT();
const ContextData & PIN();
// A bar code's thirteen digits after its name (EAN 8901234567890).
const ContextData & BARCODE();
// A train's five digits right after ایکسپریس or میل (راجدھانی ایکسپریس 12301).
const ContextData & TRAIN();

// Whether a context word ends right before `index`.
bool context_ends_at(std::u32string_view chars, size_t index);

void classify(std::string_view text, size_t end, Sink & sink);

}  // namespace talvex_textnorm::lang::ur::taggers::telephone
