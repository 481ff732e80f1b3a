#pragma once

// Internal failures that end the process after one line on standard error.

#include <string_view>

namespace talvex_textnorm {

// Prints "talvex_textnorm: <reason>" and aborts.
[[noreturn]] void fatal(std::string_view reason);

}  // namespace talvex_textnorm
