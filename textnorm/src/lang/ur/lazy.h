#pragma once

// The Urdu tagging frame: while candidates are proposed the taggers compute ends and
// weights only; the words of a tag are built while one chosen candidate is re-run.

#include "../common.h"

#include <string>

namespace talvex_textnorm::lang::ur::lazy {

// Per thread: whether tag pieces are built (set while a candidate is materialized).
// (Plain __thread: no per-thread constructor is needed.)
extern __thread bool BUILD;

// The text `make` writes while BUILD is set; an empty text, without running it, otherwise.
template <typename Make> std::string tag(Make && make) { return common::text_if(BUILD, std::forward<Make>(make)); }

inline bool build() { return BUILD; }
inline void set_build(bool value) { BUILD = value; }
// Sets BUILD for a scope.
using Restore = common::ScopedFlag<build, set_build>;

}  // namespace talvex_textnorm::lang::ur::lazy
