/*
 * Reports a reason on stderr, then aborts without unwinding.
 */
#include "fatal.h"

#include <cstdio>
#include <cstdlib>

namespace talvex_textnorm {

void fatal(std::string_view reason) {
    // The precision bounds the read, as a string_view may lack a NUL.
    std::fprintf(stderr, "talvex_textnorm: %.*s\n", static_cast<int>(reason.size()), reason.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace talvex_textnorm
