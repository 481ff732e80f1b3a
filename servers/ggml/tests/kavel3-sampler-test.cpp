/*
 * Checks how one audio code is chosen from a row of logits, and how a slot turns such choices into
 * frames. The sampler tests build settings and a tiny vocabulary, call sample on hand-made logits,
 * and use accept to feed the repetition history and the frame count that gates the end id. The
 * slot tests drive kavel3_slot_sample frame by frame with greedy logits and follow the delay
 * pattern, the countdown after the end id and the ways a slot stops. Expected ids are worked out
 * by hand or from a second random generator with the same seed, so the order in which random words
 * are consumed matters.
 */
#include "kavel3-batch.h"
#include "kavel3-sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

namespace {

// A small audio vocabulary shaped like the real one: real codes, then the end
// id, then the padding id.
kavel3_hparams small_hparams(int n_codebooks = 2, int codebook_size = 6) {
    // With the default size 6, codes are 0 to 5, the end id is 6, the padding id 7 and audio_vocab
    // 8. Tests below write 6 and 7 as plain numbers, so they depend on this layout.
    kavel3_hparams hp;
    hp.n_codebooks = n_codebooks;
    hp.codebook_size = codebook_size;
    hp.audio_vocab = codebook_size + 2;
    hp.eoa_id = codebook_size;
    hp.audio_pad_id = codebook_size + 1;
    hp.text_vocab = 1000;
    return hp;
}

// Every filter off: temperature 1, no top-k, top-p, min-p or penalty.
kavel3_sampling plain_sampling(uint32_t seed = 7) {
    kavel3_sampling s;
    s.temperature = 1.0f;
    s.topk = 0;
    s.top_p = 1.0f;
    s.min_p = 0.0f;
    s.repetition_penalty = 1.0f;
    s.seed = seed;
    return s;
}

// Collects the distinct ids seen on codebook 0. Nothing is accepted between draws, so the
// repetition history and the frame count stay as the caller left them. The number of draws must be
// high enough for the rarest surviving id to turn up.
std::set<int> drawn_ids(kavel3_sampler & sampler, const std::vector<float> & logits, int draws) {
    std::set<int> ids;
    for (int i = 0; i < draws; ++i) {
        ids.insert(sampler.sample(logits.data(), 0));
    }
    return ids;
}

std::vector<float> logits_of(const std::vector<double> & probs, int vocab) {
    std::vector<float> w(vocab, -INFINITY);
    for (size_t i = 0; i < probs.size(); ++i) {
        // Softmax undoes the logarithm, so probabilities that sum to 1 come back unchanged. Ids
        // not listed keep minus infinity and thus probability 0.
        w[i] = (float) std::log(probs[i]);
    }
    return w;
}

}  // namespace

TEST(CodeSampler, DefaultsComeFromTheGenerationDefaults) {
    // Reads an untouched struct, so a change to any of these defaults has to be made here as well.
    const kavel3_sampling s;
    EXPECT_FLOAT_EQ(s.temperature, 0.75f);
    EXPECT_EQ(s.topk, 80);
    EXPECT_FLOAT_EQ(s.top_p, 0.69f);
    EXPECT_FLOAT_EQ(s.min_p, 0.0f);
    EXPECT_FLOAT_EQ(s.repetition_penalty, 2.4f);
    EXPECT_EQ(s.repetition_window, 96);
    EXPECT_EQ(s.repetition_codebooks, 6);
    EXPECT_EQ(s.seed, 0u);
    EXPECT_FALSE(s.greedy);
}

TEST(CodeSampler, PenalisesEachRepeatedIdOnce) {
    const kavel3_hparams hp = small_hparams(2, 12);
    kavel3_sampling s = plain_sampling();
    s.greedy = true;
    s.repetition_penalty = 2.0f;
    s.repetition_codebooks = 1;
    kavel3_sampler sampler(s, hp);
    for (int code : {7, 7, 9}) {
        // One id per codebook: both codebooks now remember 7, 7, 9, though only codebook 0 is
        // within repetition_codebooks.
        sampler.accept({code, code});
    }

    struct Case {
        const char * name;
        std::vector<std::pair<int, float>> logits;  // the rest are -10
        int codebook;
        int expected;
    };
    const Case cases[] = {
        // 4 / 2 = 2 beats 1.5; penalised twice (1) it would not.
        {"positive logit divided once", {{7, 4.0f}, {2, 1.5f}}, 0, 7},
        // -1 x 2 = -2 loses to -1.5; without the penalty 9 would win.
        {"negative logit multiplied", {{9, -1.0f}, {4, -1.5f}}, 0, 4},
        // Codebook 1 lies beyond repetition_codebooks: no penalty.
        {"codebook past the penalised ones", {{7, 4.0f}, {2, 3.0f}}, 1, 7},
    };
    for (const Case & c : cases) {
        // The background of -10 lies far below the listed logits, and a penalty pushes it lower
        // still, so the contest stays between the two listed ids.
        std::vector<float> w(hp.audio_vocab, -10.0f);
        for (auto [id, v] : c.logits) {
            w[id] = v;
        }
        EXPECT_EQ(sampler.sample(w.data(), c.codebook), c.expected) << c.name;
    }
}

TEST(CodeSampler, HistoryKeepsTheWindow) {
    const kavel3_hparams hp = small_hparams(3, 12);
    kavel3_sampling s = plain_sampling();
    s.repetition_window = 2;
    kavel3_sampler sampler(s, hp);
    sampler.accept({1, 2, 3});
    // Two codes for three codebooks: codebook 2 receives nothing in this frame and keeps its 3,
    // which is why it ends with 3 and 8. Codebook 0 saw 1, 4, 6 and dropped the oldest.
    sampler.accept({4, 5});
    sampler.accept({6, 7, 8});
    EXPECT_EQ(sampler.n_accepted, 3);
    EXPECT_EQ(std::vector<int32_t>(sampler.history[0].begin(), sampler.history[0].end()), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(std::vector<int32_t>(sampler.history[2].begin(), sampler.history[2].end()), (std::vector<int32_t>{3, 8}));

    // A window of 0 stores nothing at all.
    s.repetition_window = 0;
    kavel3_sampler none(s, hp);
    none.accept({1, 2, 3});
    EXPECT_TRUE(none.history[0].empty());
}

TEST(CodeSampler, FiltersKeepTheRightCandidates) {
    const int vocab = 200;
    kavel3_hparams hp = small_hparams(1, vocab - 2);

    // 79 ids above the 80th largest logit, ten ids tied with it, the rest just below.
    std::vector<float> ties(vocab, -INFINITY);
    std::set<int> top89;
    for (int i = 0; i < 150; ++i) {
        // Sorted, positions 1 to 79 hold 3.5 and positions 80 to 89 hold 3.0. For k = 80 the cut
        // falls at the value 3.0, so all 89 ids at or above it stay and the 61 ids at 2.9 go.
        ties[i] = i < 79 ? 3.5f : i < 89 ? 3.0f : 2.9f;
        if (i < 89) {
            top89.insert(i);
        }
    }
    std::set<int> all150;
    for (int i = 0; i < 150; ++i) {
        all150.insert(i);
    }

    struct Case {
        const char * name;
        int topk;
        float top_p;
        float min_p;
        std::vector<float> logits;
        std::set<int> expected;
    };
    // Top-p adds candidates until the sum reaches the limit: for 0.65 the first gives 0.6, the
    // second crosses at 0.9 and is kept, the third is dropped. Min-p 0.1 cuts at 0.1 * 0.5 = 0.05,
    // just between 0.151 and 0.049.
    const Case cases[] = {
        {"top-k keeps every tie at the k-th value", 80, 1.0f, 0.0f, ties, top89},
        {"top-k 0 keeps all", 0, 1.0f, 0.0f, ties, all150},
        {"top-k of the vocabulary keeps all", vocab, 1.0f, 0.0f, ties, all150},
        {"top-p 0.5 over 0.6 0.3 0.1 keeps the first", 0, 0.5f, 0.0f, logits_of({0.6, 0.3, 0.1}, vocab), {0}},
        {"top-p keeps the candidate that crosses", 0, 0.65f, 0.0f, logits_of({0.6, 0.3, 0.1}, vocab), {0, 1}},
        {"min-p 0.1 drops below a tenth of the top", 0, 1.0f, 0.1f, logits_of({0.5, 0.3, 0.151, 0.049}, vocab),
         {0, 1, 2}},
        {"min-p 0 keeps the small one", 0, 1.0f, 0.0f, logits_of({0.5, 0.3, 0.151, 0.049}, vocab), {0, 1, 2, 3}},
    };
    for (const Case & c : cases) {
        kavel3_sampling s = plain_sampling(11);
        s.topk = c.topk;
        s.top_p = c.top_p;
        s.min_p = c.min_p;
        kavel3_sampler sampler(s, hp);
        // Equality checks both directions: no dropped id is drawn and no kept id is missing. The
        // rarest kept id, one at 2.9 among all 150, has a chance of about 0.0046, or some 28 hits
        // in 6000 draws.
        EXPECT_EQ(drawn_ids(sampler, c.logits, 6000), c.expected) << c.name;
    }
}

TEST(CodeSampler, TopPWithTiedProbabilitiesKeepsTwo) {
    const kavel3_hparams hp = small_hparams(1, 6);
    kavel3_sampling s = plain_sampling(3);
    // 0.4 stays below 0.5, and either 0.3 lifts the sum to 0.7, so exactly one of the tied ids is
    // taken.
    s.top_p = 0.5f;
    kavel3_sampler sampler(s, hp);
    const std::set<int> ids = drawn_ids(sampler, logits_of({0.4, 0.3, 0.3}, hp.audio_vocab), 3000);
    // 0.4 and one of the equal 0.3s; which one is left open.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(ids.count(0));
}

TEST(CodeSampler, DrawWalksIdsInAscendingOrderWithTheTwoWordUniform) {
    const kavel3_hparams hp = small_hparams(1, 6);
    const std::vector<double> p = {0.2, 0.5, 0.3};
    const std::vector<float> w = logits_of(p, hp.audio_vocab);
    // Dividing the logits by the temperature raises p to 1 / temperature before
    // normalising: 0.5 sharpens towards id 1, 2 flattens.
    for (float temperature : {1.0f, 0.5f, 2.0f}) {
        std::vector<double> bound(p.size());
        double sum = 0.0, cum = 0.0;
        for (double x : p) {
            // At temperature 0.5 the probabilities are squared to 0.04, 0.25 and 0.09. Divided by
            // their sum 0.38 they give cumulative bounds of about 0.105, 0.763 and 1.
            sum += std::pow(x, 1.0 / temperature);
        }
        for (size_t i = 0; i < p.size(); ++i) {
            cum += std::pow(p[i], 1.0 / temperature) / sum;
            bound[i] = cum;
        }
        kavel3_sampling s = plain_sampling(12345);
        s.temperature = temperature;
        kavel3_sampler sampler(s, hp);
        // Seeded like the sampler and advanced beside it. Both must consume the same number of
        // words per draw, or each later comparison is off.
        std::mt19937 reference(12345);
        for (int i = 0; i < 500; ++i) {
            double u;
            do {
                const uint64_t x1 = reference();
                const uint64_t x2 = reference();
                // The first word is the low half and the second the high half of a 64-bit number,
                // scaled by 2^-64. If both words are near their maximum, the sum rounds up to 2^64
                // in double and u becomes 1, so the loop draws again.
                u = std::ldexp((double) (x2 * 4294967296.0 + (double) x1), -64);
            } while (u >= 1.0);
            // A value equal to a bound belongs to the lower id: at temperature 1, u = 0.2 would
            // give id 0.
            const int expected = u <= bound[0] ? 0 : u <= bound[1] ? 1 : 2;
            // Stay away from the boundaries, where float rounding of p decides.
            if (std::fabs(u - bound[0]) > 1e-5 && std::fabs(u - bound[1]) > 1e-5) {
                ASSERT_EQ(sampler.sample(w.data(), 0), expected) << "temperature " << temperature << ", draw " << i;
            } else {
                // The draw is made although its result is not checked, so that the sampler's
                // generator stays in step with the reference.
                sampler.sample(w.data(), 0);
            }
        }
    }
}

TEST(CodeSampler, FixedSeedRepeatsAndGreedyIgnoresIt) {
    const kavel3_hparams hp = small_hparams(4, 500);
    std::mt19937 gen(99);
    std::normal_distribution<float> normal(0.0f, 2.0f);
    std::vector<float> logits((size_t) hp.n_codebooks * hp.audio_vocab);
    for (float & x : logits) {
        x = normal(gen);
    }

    // Builds a new sampler for each call, so generator and history start afresh. The logits are
    // the same in every frame, which leaves the seed and the repetition history as the sources of
    // variation.
    auto run = [&](kavel3_sampling s) {
        kavel3_sampler sampler(s, hp);
        std::vector<int> codes;
        for (int frame = 0; frame < 50; ++frame) {
            std::vector<int> code;
            for (int c = 0; c < (int) hp.n_codebooks; ++c) {
                code.push_back(sampler.sample(logits.data() + (size_t) c * hp.audio_vocab, c));
            }
            // Accepted after all codebooks of the frame were sampled, so a frame's own codes do
            // not yet penalise it.
            sampler.accept(code);
            codes.insert(codes.end(), code.begin(), code.end());
        }
        return codes;
    };
    kavel3_sampling s;  // the generation defaults, penalty included
    s.seed = 42;
    EXPECT_EQ(run(s), run(s));
    kavel3_sampling other = s;
    other.seed = 43;
    // Compares 50 frames of 4 codebooks, 200 codes in all.
    EXPECT_NE(run(s), run(other));

    s.greedy = true;
    other.greedy = true;
    // Without random draws the seeds 42 and 43 have to give the same codes.
    EXPECT_EQ(run(s), run(other));
}

TEST(CodeSampler, GreedyDrawsNoRandomNumbersButKeepsTheIdRules) {
    const kavel3_hparams hp = small_hparams(2, 6);
    kavel3_sampling s = plain_sampling(5);
    s.greedy = true;
    // Were the logits divided by 0.01 before the end bias is added, id 2 would stand at 100 and a
    // bias of 5 could not overtake it.
    s.temperature = 0.01f;
    s.topk = 1;
    s.top_p = 0.1f;
    s.min_p = 0.9f;
    kavel3_sampler sampler(s, hp);

    std::vector<float> w(hp.audio_vocab, 0.0f);
    w[2] = 1.0f;
    w[hp.audio_pad_id] = 50.0f;  // padding is never drawn
    EXPECT_EQ(sampler.sample(w.data(), 0), 2);
    sampler.end_bias = 5.0f;  // the end id overtakes
    EXPECT_EQ(sampler.sample(w.data(), 0), (int) hp.eoa_id);
    // Equal generator state proves that neither call took a single random word.
    EXPECT_TRUE(sampler.rng == std::mt19937(5));
}

TEST(CodeSampler, SpecialIdsWaitForMinFrames) {
    const kavel3_hparams hp = small_hparams(2, 6);
    kavel3_sampling s = plain_sampling();
    s.greedy = true;
    kavel3_sampler sampler(s, hp);
    sampler.min_frames = 2;
    std::vector<float> w(hp.audio_vocab, 0.0f);
    w[hp.eoa_id] = 10.0f;

    // Codebook c may end only once n_accepted reaches min_frames + c.
    const int expected[][2] = {{0, 0}, {0, 0}, {6, 0}, {6, 6}};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(sampler.sample(w.data(), 0), expected[frame][0]) << "frame " << frame;
        EXPECT_EQ(sampler.sample(w.data(), 1), expected[frame][1]) << "frame " << frame;
        // Accepting after both samples makes n_accepted equal to the frame number during the
        // checks.
        sampler.accept({0, 0});
    }
    // An end id equal to the padding id is never drawable.
    sampler.end_id = hp.audio_pad_id;
    w[hp.audio_pad_id] = 20.0f;
    // Neither special id wins despite the logits 10 and 20: padding is barred, and id 6 is no
    // longer the end id.
    EXPECT_EQ(sampler.sample(w.data(), 0), 0);
}

TEST(CodeSampler, NonFiniteValuesNeverWin) {
    const kavel3_hparams hp = small_hparams(1, 6);
    // Ids 1 and 3 are NaN. Id 6 is the end id and may be drawn; id 7 has the same logit but is
    // padding, so it is missing from the allowed sets.
    std::vector<float> w = {0.0f, NAN, 1.0f, NAN, 0.5f, -1.0f, 3.0f, 3.0f};
    struct Case {
        const char * name;
        float temperature;
        float penalty;
        std::vector<float> logits;
        std::set<int> allowed;
    };
    // Dividing minus infinity by an infinite temperature gives NaN, while finite logits become 0.
    // A banned id therefore has to be kept out explicitly and not by its logit alone.
    const Case cases[] = {
        {"NaN logits are never drawn", 1.0f, 1.0f, w, {0, 2, 4, 5, 6}},
        {"an infinite logit takes every draw", 1.0f, 1.0f, {0.0f, INFINITY, 1.0f, NAN, 0, 0, 0, 0}, {1}},
        {"infinite temperature keeps banned ids banned", INFINITY, 1.0f, w, {0, 2, 4, 5, 6}},
        {"NaN temperature counts as none", NAN, 1.0f, w, {0, 2, 4, 5, 6}},
        {"NaN penalty keeps the finite ids", 1.0f, NAN, w, {0, 2, 4, 5, 6}},
    };
    for (const Case & c : cases) {
        kavel3_sampling s = plain_sampling();
        s.temperature = c.temperature;
        s.repetition_penalty = c.penalty;
        kavel3_sampler sampler(s, hp);
        if (c.penalty != 1.0f) {
            // The penalty touches ids in the history, so one must be accepted or the NaN would
            // never enter the calculation.
            sampler.accept({0});
        }
        // Tests for membership, not for a complete set: an allowed id may fail to appear in 500
        // draws.
        for (int id : drawn_ids(sampler, c.logits, 500)) {
            EXPECT_TRUE(c.allowed.count(id)) << c.name << ": drew " << id;
        }
        s.greedy = true;
        kavel3_sampler greedy(s, hp);
        EXPECT_TRUE(c.allowed.count(greedy.sample(c.logits.data(), 0))) << c.name << " (greedy)";
    }

    // Nothing finite at all: an id is still returned, nothing breaks.
    kavel3_sampler sampler(plain_sampling(), hp);
    std::vector<float> all_nan(hp.audio_vocab, NAN);
    // Which id comes back is left open; it just has to be a valid index into the vocabulary.
    const int id = sampler.sample(all_nan.data(), 0);
    EXPECT_GE(id, 0);
    EXPECT_LT(id, (int) hp.audio_vocab);
}

namespace {

struct slot_run {
    kavel3_model model;
    kavel3_slot slot;
    std::vector<int> codes;

    explicit slot_run(int delay_offset) {
        // The slot code is driven with hyperparameters and logits alone, no weights are loaded.
        // Ten codebooks match the delay pattern the cases below count on.
        model.hparams = small_hparams(10, 6);
        slot.delay_offset = delay_offset;
    }

    // Greedy logits that pick 1 everywhere, or the end id on codebook end_codebook.
    std::vector<float> logits(int end_codebook) const {
        const kavel3_hparams & hp = model.hparams;
        std::vector<float> w((size_t) hp.n_codebooks * hp.audio_vocab, 0.0f);
        for (int c = 0; c < (int) hp.n_codebooks; ++c) {
            // Each codebook has its own stretch of audio_vocab logits. Passing -1 matches no
            // codebook, so all of them pick 1.
            w[(size_t) c * hp.audio_vocab + (c == end_codebook ? hp.eoa_id : 1)] = 5.0f;
        }
        return w;
    }
};

kavel3_sampling greedy_sampling() {
    kavel3_sampling s = plain_sampling();
    s.greedy = true;
    return s;
}

}  // namespace

TEST(SlotSample, DelayPatternPadsCodebooksNotYetStarted) {
    struct Case {
        int offset;
        int frame;
        int started;  // codebooks carrying codes
    };
    // A frame carries min(10, frame + offset + 1) codebooks: offset 3 at frame 2 gives 6, and at
    // frame 6 the limit of 10 is reached.
    const Case cases[] = {{0, 0, 1}, {0, 9, 10}, {3, 0, 4}, {3, 6, 10}, {3, 2, 6}};
    for (const Case & c : cases) {
        slot_run run(c.offset);
        kavel3_sampler sampler(greedy_sampling(), run.model.hparams);
        const std::vector<float> w = run.logits(-1);
        for (int f = 0; f <= c.frame; ++f) {
            // Cleared before each frame, as codes are appended, so the checks see the last frame
            // alone.
            run.codes.clear();
            kavel3_slot_sample(run.model, run.slot, sampler, w.data(), run.codes, 100, {});
        }
        for (int cb = 0; cb < 10; ++cb) {
            EXPECT_EQ(run.codes[cb], cb < c.started ? 1 : 7) << "offset " << c.offset << " frame " << c.frame
                                                              << " codebook " << cb;
        }
        EXPECT_EQ(run.slot.next_row.size(), 11u);
        // The text column of the next row holds the text padding id, which equals text_vocab.
        EXPECT_EQ(run.slot.next_row[10], 1000);
        EXPECT_EQ(std::vector<int>(run.slot.next_row.begin(), run.slot.next_row.begin() + 10), run.codes);
    }
}

TEST(SlotSample, EndOfAudioLetsEveryCodebookFinish) {
    struct Case {
        int offset;
        int end_codebook;
        int end_at;  // frame at which end_codebook first yields the end id
        int eos_frame;
    };
    // The end frame is counted back to where codebook 0 would be: end_at - end_codebook + offset.
    // For offset 3, codebook 4 and frame 10 that is 10 - 4 + 3 = 9.
    const Case cases[] = {{0, 0, 20, 20}, {3, 4, 10, 9}, {0, 2, 2, 0}};
    for (const Case & c : cases) {
        slot_run run(c.offset);
        kavel3_sampler sampler(greedy_sampling(), run.model.hparams);
        int frames = 0;
        // The limit of 100 frames stops the test from hanging if the slot never finishes.
        while (!run.slot.done && frames < 100) {
            const std::vector<float> w = run.logits(frames >= c.end_at ? c.end_codebook : -1);
            kavel3_slot_sample(run.model, run.slot, sampler, w.data(), run.codes, 100, {});
            ++frames;
            if (frames == c.end_at + 1) {
                EXPECT_EQ(run.slot.eos_frame, c.eos_frame);
                EXPECT_EQ(run.slot.eos_countdown, 10);
            }
        }
        // Frames 0 to end_at are end_at + 1, then the countdown of 10 runs out: an end at frame 20
        // gives 31 frames.
        EXPECT_EQ(frames, c.end_at + 11) << "end at " << c.end_at;
        EXPECT_EQ(run.slot.n_frames, frames);
        EXPECT_EQ(run.slot.eos_countdown, 0);
        EXPECT_EQ(run.codes.size(), (size_t) frames * 10);
    }
}

TEST(SlotSample, MaxFramesAndCallbackEndTheSlot) {
    slot_run run(0);
    kavel3_sampler sampler(greedy_sampling(), run.model.hparams);
    const std::vector<float> w = run.logits(-1);
    // Reaching the frame limit marks the slot done but still returns true, and eos_frame stays -1
    // because no end id was drawn.
    EXPECT_TRUE(kavel3_slot_sample(run.model, run.slot, sampler, w.data(), run.codes, 1, {}));
    EXPECT_TRUE(run.slot.done);
    EXPECT_EQ(run.slot.eos_frame, -1);

    slot_run cb(0);
    std::vector<int> seen;
    auto on_frame = [&](int t, const int * codes, int n) {
        seen.push_back(t);
        EXPECT_EQ(n, 10);
        EXPECT_EQ(codes[0], 1);
        // Returning false at frame 2 asks for a stop; that call then returns false and the slot is
        // done.
        return t < 2;
    };
    for (int i = 0; i < 3; ++i) {
        const bool more = kavel3_slot_sample(cb.model, cb.slot, sampler, w.data(), cb.codes, 100, on_frame);
        EXPECT_EQ(more, i < 2);
        EXPECT_EQ(cb.slot.done, i == 2);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    // The codes of the frame at which the callback stopped are kept: 3 frames of 10.
    EXPECT_EQ(cb.codes.size(), 30u);
}
