/*
 * Defines the build flag, which starts false in each thread.
 */
#include "lazy.h"

namespace talvex_textnorm::lang::ur::lazy {

__thread bool BUILD = false;

}  // namespace talvex_textnorm::lang::ur::lazy
