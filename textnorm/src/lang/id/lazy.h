#pragma once

// The first-pass flag of the Indonesian grammar: while it is set, every reader decides
// whether a reading exists and at what weight, but writes no words.

namespace talvex_textnorm::lang::id::lazy {

// Constant-initialized in the header, so that every access is a plain thread-local load.
inline thread_local bool RECOGNIZING = false;

// Sets the flag for its lifetime and puts the old value back, also when unwinding.
class Restore {
public:
    explicit Restore(bool value) : saved_(RECOGNIZING) { RECOGNIZING = value; }
    ~Restore() { RECOGNIZING = saved_; }
    Restore(const Restore &) = delete;
    Restore & operator=(const Restore &) = delete;

private:
    bool saved_;
};

// The result of `f` run in first-pass mode.
template <class F>
auto recognize(F && f) {
    const Restore restore(true);
    return f();
}

}  // namespace talvex_textnorm::lang::id::lazy
