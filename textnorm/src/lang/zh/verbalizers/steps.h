#pragma once

// The class steps and bodies of the Chinese verbalizers.

#include "mod.h"

namespace talvex_textnorm::lang::zh::verbalizers {

namespace cardinal {
bool numbers(Cur & cur, std::string & out);
bool step(Cur & cur, std::string & out);
}  // namespace cardinal

namespace ordinal {
bool step(Cur & cur, std::string & out);
}  // namespace ordinal

namespace decimal {
bool decimal(Cur & cur, std::string & out);
bool step(Cur & cur, std::string & out);
}  // namespace decimal

namespace fraction {
bool body(Cur & cur, std::string & out);
bool fraction(Cur & cur, std::string & out);
bool step(Cur & cur, std::string & out);
}  // namespace fraction

namespace money {
Direct direct(const Pair * pairs, size_t count, std::string & out);
bool step(Cur & cur, std::string & out);
}  // namespace money

namespace measure {
bool step(Cur & cur, std::string & out);
}  // namespace measure

namespace date {
Direct direct(const Pair * pairs, size_t count, std::string & out);
bool step(Cur & cur, std::string & out);
}  // namespace date

namespace time {
Direct direct(const Pair * pairs, size_t count, std::string & out);
bool step(Cur & cur, std::string & out);
}  // namespace time

namespace whitelist {
bool word(Cur & cur, std::string & out);
bool whitelist(Cur & cur, std::string & out);
}  // namespace whitelist

}  // namespace talvex_textnorm::lang::zh::verbalizers
