#pragma once

// Real FFT of one even length, shared read-only by several decoders and encoders.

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

    // x holds n real samples; it becomes their unscaled forward transform in the
    // half-complex order below.
    void forward(float * x) const;

    // x holds n values in half-complex order: re(0), re(1), im(1), ...,
    // re(n/2 - 1), im(n/2 - 1), re(n/2). It becomes the n real samples of the
    // inverse transform, scaled by 1/n.
    void inverse(float * x) const;

  private:
    struct plan_deleter {
        void operator()(kiss_fftr_state * p) const;
    };
    using plan = std::unique_ptr<kiss_fftr_state, plan_deleter>;

    // The library makes a plan for one direction: 0 forward, 1 inverse.
    plan take(int inverse) const;
    void give_back(int inverse, plan p) const;

    int n_;
    // The library's plan keeps scratch space inside it, so each concurrent
    // caller borrows its own plan of this length and direction from the pool.
    mutable std::mutex mutex_;
    mutable std::vector<plan> spare_[2];
};
