#pragma once

// Spanish telephone numbers, toll-free numbers with letters, IP addresses and the prompts
// that introduce them ("llámame al", "el ip es"), with the digits read one by one.

#include "../mod.h"

#include <string>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::telephone {

// What a step read: the end after it and its words.
struct Read {
    size_t      end = 0;
    std::string words;
};

std::vector<Read>   country_code(std::u32string_view chars, size_t pos);
std::optional<Read> digits(std::u32string_view chars, size_t pos, size_t n, const std::string & words);
std::vector<Read>   groups(std::u32string_view chars, const std::vector<Read> & readings, size_t first, size_t second);
// `readings` (without a final blank) each followed by one more group of `size` digits.
std::vector<Read> more_groups(std::u32string_view chars, const std::vector<Read> & readings, size_t size);

class Telephone : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::telephone
