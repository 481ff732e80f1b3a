#pragma once

// IPv4 addresses, web addresses with a scheme, e-mail addresses and bare domain names,
// read out symbol by symbol.

#include "../number.h"

namespace talvex_textnorm::lang::el::taggers::electronic {

number::Words electronic(std::string_view text);

}  // namespace talvex_textnorm::lang::el::taggers::electronic
