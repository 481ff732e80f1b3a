#pragma once

// Tag text is written only for the candidates on the chosen path: while the per-thread
// flag is off the taggers compute ends, weights and ids and format nothing.

#include <string>

namespace talvex_textnorm::lang::te::lazy {

inline thread_local bool BUILD = false;

// Writes the saved flag back when it leaves scope, also while a failure unwinds.
class Restore {
public:
    explicit Restore(bool saved) : saved_(saved) {}
    ~Restore() { BUILD = saved_; }
    Restore(const Restore &) = delete;
    Restore & operator=(const Restore &) = delete;

private:
    bool saved_;
};

// The text `step` formats while the flag is on; the empty string, without running it, while off.
template <class Step>
std::string tag(Step && step) {
    return BUILD ? std::string(step()) : std::string();
}

}  // namespace talvex_textnorm::lang::te::lazy
