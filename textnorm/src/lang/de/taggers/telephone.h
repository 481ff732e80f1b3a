#pragma once

// The German telephone tagger: numbers with a country code, a leading 0 or an area code
// in parentheses (+49 30 1234567, 030 1234567, (030) 1234567), read digit by digit.

#include "../mod.h"

#include <string>

namespace talvex_textnorm::lang::de::taggers::telephone {

// The words of a digit string read one digit at a time.
std::string singles(std::u32string_view digits);

class Telephone : public Spans {
public:
    bool may_start(char32_t c) const override;
    void spans(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::de::taggers::telephone
