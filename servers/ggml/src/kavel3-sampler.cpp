/*
 * Draws one code per codebook from a step's logits and moves a generation slot on by one frame.
 * kavel3_slot_sample draws the codebooks in order, replaces codes that the delay pattern has not
 * started yet, records the frame through accept, then updates the end-of-audio state and the next
 * input row. sample reads the history and frame count that accept writes, so accept has to follow
 * the draws of each frame. The scratch buffers and the generator belong to the sampler, so one
 * sampler must not be used from two threads at once.
 */
#include "kavel3-sampler.h"

#include "kavel3-batch.h"
#include "kavel3-generation.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

kavel3_sampling::kavel3_sampling() {
    const kavel3_generation_defaults & gen = kavel3_generation();
    temperature = gen.temperature;
    topk = gen.topk;
    top_p = gen.top_p;
    min_p = gen.min_p;
    repetition_penalty = gen.repetition_penalty;
    repetition_window = gen.repetition_window;
    repetition_codebooks = gen.repetition_codebooks;
}

kavel3_sampler::kavel3_sampler(const kavel3_sampling & s, const kavel3_hparams & hp)
    : sampling(s),
      rng(s.seed),
      n_codebooks((int32_t) hp.n_codebooks),
      audio_vocab((int32_t) hp.audio_vocab),
      codebook_size((int32_t) hp.codebook_size),
      audio_pad_id((int32_t) hp.audio_pad_id),
      end_id((int32_t) hp.eoa_id),
      history(hp.n_codebooks) {
    // work and select get their full size because sample copies into them through begin(). The
    // reserved vectors are filled by assign, resize or push_back.
    work.resize(audio_vocab);
    select.resize(audio_vocab);
    probs.reserve(audio_vocab);
    cand.reserve(audio_vocab);
    order.reserve(audio_vocab);
    keep.reserve(audio_vocab);
    stamps.assign(audio_vocab, 0);
}

namespace {

// NaN sorts nowhere and +inf turns exp() into NaN: neither may reach the
// probabilities. NaN can never be drawn; +inf becomes the largest finite value.
void clean_logits(std::vector<float> & w) {
    for (float & x : w) {
        if (std::isnan(x)) {
            x = -INFINITY;
        } else if (x == INFINITY) {
            // The softmax subtracts the maximum: infinity minus infinity would be NaN, while
            // FLT_MAX minus itself is 0 and gives weight 1.
            x = FLT_MAX;
        }
    }
}

}  // namespace

// Joins two 32-bit outputs, the second as the high half, into a number in [0, 1). Values close to
// 2^64 round up to it when converted to double and would give exactly 1.0, so those are drawn
// again.
double kavel3_sampler::uniform() {
    for (;;) {
        const uint64_t x1 = rng();
        const uint64_t x2 = rng();
        const double u = (double) ((x2 << 32) | x1) * 0x1p-64;
        if (u < 1.0) {
            return u;
        }
    }
}

int kavel3_sampler::sample(const float * logits, int c) {
    const int n = audio_vocab;
    std::copy(logits, logits + n, work.begin());
    std::vector<float> & w = work;

    if (codebook_size < n) {
        // The limit rises by one frame per codebook to follow the delay: with min_frames 10,
        // codebook 0 may end once 10 frames are accepted, codebook 3 once 13 are.
        const bool early = n_accepted < min_frames + c;
        for (int i = std::max(codebook_size, 0); i < n; ++i) {
            if (early || i == audio_pad_id || i != end_id) {
                w[i] = -INFINITY;
            }
        }
    }

    // Applied after the ban, so a finite bias cannot bring back an end id that is already at minus
    // infinity.
    if (end_bias != 0.0f && end_id >= 0 && end_id < n) {
        w[end_id] += end_bias;
    }

    const float penalty = sampling.repetition_penalty;
    if (penalty != 1.0f && c < sampling.repetition_codebooks && c < (int) history.size()) {
        // A fresh stamp per call marks ids already penalised, so an id repeated in the history is
        // penalised once and the array needs no clearing. At the largest int32 value the marks are
        // reset, so that no old mark can match a new stamp.
        if (stamp == INT32_MAX) {
            std::fill(stamps.begin(), stamps.end(), 0);
            stamp = 1;
        } else {
            ++stamp;
        }
        for (int32_t x : history[c]) {
            if (x < 0 || x >= codebook_size || x >= n || stamps[x] == stamp) {
                continue;
            }
            stamps[x] = stamp;
            // The sign decides the operation so that a penalty above 1 lowers both kinds: with 2,
            // a logit of 4 becomes 2 and -4 becomes -8. Dividing the negative one would raise it.
            w[x] = w[x] > 0.0f ? w[x] / penalty : w[x] * penalty;
        }
    }
    clean_logits(w);

    // Ties go to the lowest id, because only a strictly larger logit replaces the best.
    if (sampling.greedy) {
        int best = 0;
        for (int i = 1; i < n; ++i) {
            if (w[i] > w[best]) {
                best = i;
            }
        }
        return best;
    }

    // A non-finite temperature would turn banned ids into NaN; it counts as none.
    const float temp = sampling.temperature;
    if (temp > 0.0f && std::isfinite(temp)) {
        for (float & x : w) {
            x /= temp;
        }
        // Division by a small temperature can overflow to infinity again, for example 100 / 1e-37.
        clean_logits(w);
    }

    cand.clear();
    const int k = sampling.topk;
    if (k > 0 && k < n) {
        std::copy(w.begin(), w.end(), select.begin());
        // Works on a copy because nth_element reorders its input, while w must stay indexed by id.
        std::nth_element(select.begin(), select.begin() + (k - 1), select.end(), std::greater<float>());
        const float v = select[k - 1];
        for (int i = 0; i < n; ++i) {
            // Ties with the k-th value stay in: logits 5, 3, 3, 1 with k = 2 give v = 3 and three
            // candidates.
            if (w[i] >= v) {
                cand.push_back(i);
            }
        }
    } else {
        for (int i = 0; i < n; ++i) {
            cand.push_back(i);
        }
    }
    const int nc = (int) cand.size();
    if (nc == 0) {
        return 0;
    }

    float m = -INFINITY;
    for (int j = 0; j < nc; ++j) {
        m = std::max(m, w[cand[j]]);
    }
    probs.assign(nc, 0.0f);
    // Every candidate at minus infinity: all probabilities stay 0 and the
    // fallback below returns the most probable candidate.
    if (m != -INFINITY) {
        double sum = 0.0;
        for (int j = 0; j < nc; ++j) {
            // Subtracting the maximum makes the largest term exp(0) = 1, so nothing overflows and
            // the sum is at least 1. Logits 100 and 99 give 1 and 0.368, then 0.731 and 0.269.
            probs[j] = expf(w[cand[j]] - m);
            sum += probs[j];
        }
        for (int j = 0; j < nc; ++j) {
            probs[j] = (float) ((double) probs[j] / sum);
        }
    }

    order.resize(nc);
    for (int j = 0; j < nc; ++j) {
        order[j] = j;
    }
    // order, probs and keep are indexed by position in cand, not by id, which is why results are
    // read back through cand.
    std::sort(order.begin(), order.end(), [this](int32_t a, int32_t b) { return probs[a] > probs[b]; });
    keep.assign(nc, 1);

    const float top_p = sampling.top_p;
    if (top_p > 0.0f && top_p < 1.0f) {
        double mass = 0.0;
        for (int j = 0; j < nc; ++j) {
            const float p = probs[order[j]];
            mass += p;
            // Tests the mass before this candidate, so the one that crosses top_p is kept and the
            // first one always survives. For 0.5, 0.3, 0.2 and top_p 0.7, the masses before are 0,
            // 0.5 and 0.8, and only the third is dropped.
            if ((float) mass - p > top_p) {
                keep[order[j]] = 0;
            }
        }
    }

    if (sampling.min_p > 0.0f) {
        // probs is still unfiltered here, so the threshold is relative to the true top: min_p 0.1
        // with a top of 0.5 drops everything below 0.05.
        const float t = sampling.min_p * probs[order[0]];
        for (int j = 0; j < nc; ++j) {
            if (probs[j] < t) {
                keep[j] = 0;
            }
        }
    }

    double total = 0.0;
    for (int j = 0; j < nc; ++j) {
        if (!keep[j]) {
            probs[j] = 0.0f;
        }
        total += probs[j];
    }
    if (total <= 0.0) {
        return cand[order[0]];
    }

    // Scaling the draw by the remaining mass replaces a second normalisation. With 0.5 and 0.3
    // kept, r = 0.6 passes the first and stops at the second, where run is 0.8.
    const double r = uniform() * total;
    double run = 0.0;
    for (int j = 0; j < nc; ++j) {
        run += probs[j];
        // A dropped candidate (p 0) is never the draw, even for r = 0.
        if (probs[j] > 0.0f && run >= r) {
            return cand[j];
        }
    }
    return cand[order[0]];
}

void kavel3_sampler::accept(const std::vector<int> & codes) {
    const size_t n = std::min(history.size(), codes.size());
    const size_t window = (size_t) std::max(sampling.repetition_window, 0);
    for (size_t c = 0; c < n; ++c) {
        std::deque<int32_t> & h = history[c];
        h.push_back(codes[c]);
        // A window of 0 removes the code just added, which leaves the repetition penalty nothing
        // to act on.
        while (h.size() > window) {
            h.pop_front();
        }
    }
    n_accepted += 1;
}

bool kavel3_slot_sample(const kavel3_model & model, kavel3_slot & slot, kavel3_sampler & sampler,
                        const float * logits, std::vector<int> & codes_out, int max_frames,
                        const kavel3_frame_callback & on_frame) {
    const kavel3_hparams & hp = model.hparams;
    const int nq = (int) hp.n_codebooks;
    const int t = slot.n_frames;
    const int o = slot.delay_offset;

    std::vector<int> code(nq);
    for (int c = 0; c < nq; ++c) {
        code[c] = sampler.sample(logits + (size_t) c * hp.audio_vocab, c);
    }
    // Codebook c starts at frame c - o; every draw above still advanced the generator.
    for (int c = 0; c < nq; ++c) {
        // With offset 0 at frame 2, codebooks 0 to 2 keep their draws and the rest become padding.
        if (c > o + t) {
            code[c] = (int) hp.audio_pad_id;
        }
    }

    // Recorded after the padding is put in, so the history matches the codes fed back through
    // next_row.
    sampler.accept(code);
    codes_out.insert(codes_out.end(), code.begin(), code.end());

    const bool keep_going = on_frame ? on_frame(t, code.data(), nq) : true;

    int last = -1;
    for (int c = 0; c < nq; ++c) {
        if (code[c] == sampler.end_id) {
            last = c;
        }
    }
    bool finished = false;
    if (slot.eos_frame < 0 && last >= 0) {
        // Undoes the delay: codebook last at step t holds audio frame o + t - last, so offset 0,
        // step 20 and last 3 give frame 17. The highest codebook with the end id decides, and
        // later end ids no longer change eos_frame.
        slot.eos_frame = std::max(0, o + t - last);
        slot.eos_countdown = nq;
        finished = nq == 0;
    } else if (slot.eos_countdown > 0) {
        // The detecting frame does not count down, so nq more frames follow: with 8 codebooks and
        // detection at step 20, step 28 finishes.
        slot.eos_countdown -= 1;
        finished = slot.eos_countdown == 0;
    }

    slot.next_row.assign(code.begin(), code.end());
    slot.next_row.push_back((int) hp.text_vocab);

    slot.n_frames += 1;
    // The count already includes this frame, so max_frames 1 stops after one. A frame refused by
    // the callback has still been stored.
    if (slot.n_frames >= max_frames || finished || !keep_going) {
        slot.done = true;
    }
    return keep_going;
}
