#pragma once

// The Urdu tagging frame: while candidates are proposed the taggers compute ends and
// weights only; the words of a tag are built while one chosen candidate is re-run.

#include <string>

namespace talvex_textnorm::lang::ur::lazy {

// Per thread: whether tag pieces are built (set while a candidate is materialized).
// (Plain __thread: no per-thread constructor is needed.)
extern __thread bool BUILD;

// The piece `build` makes while BUILD is set, and an empty string otherwise.
template <class Build>
std::string tag(Build && build) {
    return BUILD ? std::string(build()) : std::string();
}

// Sets BUILD and writes the saved value back when it goes.
class Restore {
public:
    explicit Restore(bool value) : saved_(BUILD) { BUILD = value; }
    ~Restore() { BUILD = saved_; }
    Restore(const Restore &) = delete;
    Restore & operator=(const Restore &) = delete;

private:
    bool saved_;
};

}  // namespace talvex_textnorm::lang::ur::lazy
