#pragma once

// Inverse real FFT of one even length, shared read-only by several decoders.

#include <memory>
#include <mutex>
#include <vector>

struct kiss_fftr_state;

class real_fft {
  public:
    explicit real_fft(int n);
    ~real_fft();
    real_fft(const real_fft &) = delete;
    real_fft & operator=(const real_fft &) = delete;

    int size() const { return n_; }

    // x holds n values in half-complex order: re(0), re(1), im(1), ...,
    // re(n/2 - 1), im(n/2 - 1), re(n/2). It becomes the n real samples of the
    // inverse transform, scaled by 1/n.
    void inverse(float * x) const;

  private:
    struct plan_deleter {
        void operator()(kiss_fftr_state * p) const;
    };
    using plan = std::unique_ptr<kiss_fftr_state, plan_deleter>;

    plan take() const;
    void give_back(plan p) const;

    int n_;
    // The library's plan keeps scratch space inside it, so each concurrent
    // caller borrows its own plan of this length from the pool.
    mutable std::mutex mutex_;
    mutable std::vector<plan> spare_;
};
