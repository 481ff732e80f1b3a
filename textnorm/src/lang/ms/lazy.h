#pragma once

// The recognition flag of the Malay grammar: set while the top classifier only collects
// candidate spans, so that every reader validates its text but builds no words or tags.

namespace talvex_textnorm::lang::ms::lazy {

inline thread_local bool RECOGNIZING = false;

inline bool recognizing() {
    return RECOGNIZING;
}

}  // namespace talvex_textnorm::lang::ms::lazy
