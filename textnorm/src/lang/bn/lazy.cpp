#include "lazy.h"

namespace talvex_textnorm::lang::bn::lazy {

thread_local bool BUILD = false;

}  // namespace talvex_textnorm::lang::bn::lazy
