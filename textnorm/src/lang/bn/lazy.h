#pragma once

// Collect, then build: taggers push their candidates with empty tag texts while the
// per-thread flag is off, and format them only when materialize runs them again with it on.

#include <string>
#include <utility>

namespace talvex_textnorm::lang::bn::lazy {

// (Plain __thread: a thread_local read from other files goes through a wrapper
// that the undefined behaviour sanitizer reports as a load through a null pointer.)
extern __thread bool BUILD;

// Sets BUILD for a scope and puts back the value it found.
class Restore {
public:
    explicit Restore(bool value) : saved_(BUILD) { BUILD = value; }
    ~Restore() { BUILD = saved_; }
    Restore(const Restore &) = delete;
    Restore & operator=(const Restore &) = delete;

private:
    bool saved_;
};

// What `make` writes when tag texts are wanted; an empty text, without running it, otherwise.
template <typename Make>
std::string tag(Make && make) {
    return BUILD ? std::forward<Make>(make)() : std::string();
}

}  // namespace talvex_textnorm::lang::bn::lazy
