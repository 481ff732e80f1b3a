#pragma once

// Collect, then build: taggers push their candidates with empty tag texts while the
// per-thread flag is off, and format them only when materialize runs them again with it on.

#include "../common.h"

#include <string>

namespace talvex_textnorm::lang::bn::lazy {

// (Plain __thread: a thread_local read from other files goes through a wrapper
// that the undefined behaviour sanitizer reports as a load through a null pointer.)
extern __thread bool BUILD;

inline bool build() { return BUILD; }
inline void set_build(bool value) { BUILD = value; }
// Sets BUILD for a scope.
using Restore = common::ScopedFlag<build, set_build>;

// The text `make` writes while BUILD is set; an empty text, without running it, otherwise.
template <typename Make> std::string tag(Make && make) { return common::text_if(BUILD, std::forward<Make>(make)); }

}  // namespace talvex_textnorm::lang::bn::lazy
