#pragma once

// Spanish fractions: digit fractions ("3/4", "1 / 2"), vulgar fraction characters ("½"),
// negative fractions and mixed numbers ("2 3/4"), each offered with its denominator
// readings (ordinal, cardinal with the root ending, or "sobre").

#include "../mod.h"

#include "../../../text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::es::taggers::fraction {

// The fields inside the braces of a fraction token, with its end, cost and local id.
struct FractionReading {
    std::string body;
    size_t      end = 0;
    int64_t     weight = 0;
    int32_t     local_id = 0;
};

const text::Table & FRACTION_SYMBOLS();

std::vector<FractionReading> graph(std::u32string_view chars, size_t pos);
std::vector<FractionReading> fraction_at(std::u32string_view chars, size_t pos);

struct Body {
    std::string body;
    int64_t     weight = 0;
    int32_t     local_id = 0;
};
void bodies(std::string_view numerator, std::string_view denominator, std::vector<Body> & out);

namespace power_prefix {
std::vector<std::string_view> a(std::string_view s);
std::vector<std::string_view> mil(std::string_view s);
std::vector<std::string_view> step(std::vector<std::string_view> list,
                                   std::vector<std::string_view> (*parser)(std::string_view));
}  // namespace power_prefix

class Fraction : public Lazy {
public:
    void run(std::u32string_view chars, size_t pos, Sink & sink) const override;
};

}  // namespace talvex_textnorm::lang::es::taggers::fraction
