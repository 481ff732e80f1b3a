/*
 * Gives each thread its own flag, off until that thread sets it.
 */
#include "lazy.h"

namespace talvex_textnorm::lang::bn::lazy {

__thread bool BUILD = false;

}  // namespace talvex_textnorm::lang::bn::lazy
