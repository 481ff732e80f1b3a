#pragma once

// Chinese fractions (branch 1): «3/4», «3分之1», «2又3/4», «百分之5», «5%» and «3.5%».

#include <string>
#include <string_view>
#include <vector>

namespace talvex_textnorm::lang::zh::taggers {

struct Sink;

namespace fraction {

using Chars = std::u32string_view;

// The characters after a run of digits at which a fraction may start.
constexpr std::u32string_view DIGIT_FOLLOWERS = U"%％‰./又分-–~ ";

// One decimal of a percentage, read through the decimals before it; `parent` is -1 for
// the first state, which stands for nothing.
struct State {
    size_t integer_start = 0;
    size_t dot = 0;
    size_t end = 0;
    int parent = -1;
};

// Appends the reading of state `index`: its parents' readings, then its own.
void write_piece(Chars chars, const std::vector<State> & states, int index, std::string & out);

void spans(Chars chars, size_t pos, Sink & sink);

}  // namespace fraction
}  // namespace talvex_textnorm::lang::zh::taggers
