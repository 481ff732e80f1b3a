/*
 * Runs real FFTs of one length in place over kissfft and packs spectra into the half-complex
 * order. forward and inverse each borrow a plan through take and return it with give_back; the
 * mutex guards only the spare lists, so the transforms themselves run unlocked on separate plans.
 */
#include "real-fft.h"

#include <kissfft/kiss_fftr.h>

#include <new>

void real_fft::plan_deleter::operator()(kiss_fftr_state * p) const {
    kiss_fftr_free(p);
}

real_fft::real_fft(int n) : n_(n) {
    give_back(1, take(1));
}

real_fft::~real_fft() = default;

real_fft::plan real_fft::take(int inverse) const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<plan> & spare = spare_[inverse];
        if (!spare.empty()) {
            plan p = std::move(spare.back());
            spare.pop_back();
            return p;
        }
    }
    // Reached with the lock released, so a slow allocation holds up no other caller.
    plan p(kiss_fftr_alloc(n_, inverse, nullptr, nullptr));
    if (!p) {
        throw std::bad_alloc();
    }
    return p;
}

void real_fft::give_back(int inverse, plan p) const {
    std::lock_guard<std::mutex> lock(mutex_);
    spare_[inverse].push_back(std::move(p));
}

void real_fft::forward(float * x) const {
    const int half = n_ / 2;
    std::vector<float> input(x, x + n_);
    std::vector<kiss_fft_cpx> spectrum(half + 1);

    plan p = take(0);
    kiss_fftr(p.get(), input.data(), spectrum.data());
    give_back(0, std::move(p));

    // Bins 0 and n/2 are real, so their imaginary parts need no slot: with n = 8, x[5] and x[6]
    // hold bin 3 and x[7] holds bin 4.
    x[0] = spectrum[0].r;
    for (int b = 1; b < half; ++b) {
        x[2 * b - 1] = spectrum[b].r;
        x[2 * b] = spectrum[b].i;
    }
    x[n_ - 1] = spectrum[half].r;
}

void real_fft::inverse(float * x) const {
    const int half = n_ / 2;
    std::vector<kiss_fft_cpx> spectrum(half + 1);
    spectrum[0] = {x[0], 0.0f};
    for (int b = 1; b < half; ++b) {
        spectrum[b] = {x[2 * b - 1], x[2 * b]};
    }
    spectrum[half] = {x[n_ - 1], 0.0f};

    plan p = take(1);
    kiss_fftri(p.get(), spectrum.data(), x);
    give_back(1, std::move(p));

    const float scale = 1.0f / (float) n_;
    for (int i = 0; i < n_; ++i) {
        x[i] *= scale;
    }
}
