/*
 * Checks the batch prefill and decode code against kavel3_logits, which runs a whole row prefix
 * through one graph and serves as the reference. Most tests fill a slot's caches with a prefill,
 * advance it with kavel3_batch_step, and compare its logits or its raw cache contents with the
 * reference, a second batch or an earlier snapshot. A step feeds next_row and raises n_cached, so
 * the caller must load the following row before stepping again. The main model is loaded once and
 * shared by many tests, so whatever a test changes on its backend has to be put back. Refusal
 * tests also pin the exact stderr text and check that caches and slot counters stay as they were.
 */
#include "kavel3-batch.h"

#include "kavel3-graph.h"
#include "kavel3-run.h"

#include "backbone-fixture.h"
#include "reference-math.h"

#include "ggml-cpu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Each row is K audio codes followed by one text id, so the text id sits in column K and a row is
// W = 11 values wide.
constexpr int K = 10;
constexpr int W = K + 1;

// Layers 0-2 and 4 Gated DeltaNet, 3 attention; F32 weights keep the
// comparisons between graph shapes tight.
const kavel3_model & loaded() {
    // Built on first use and kept until the process exits, so references to the model stay valid
    // across tests.
    static std::unique_ptr<fixture::loaded_backbone> b;
    if (!b) {
        fixture::backbone_options o;
        // This is the row limit that the init tests probe: a request for 1000 rows is accepted and
        // 1001 is refused.
        o.n_ctx = 1000;
        o.matrix_type = GGML_TYPE_F32;
        b = std::make_unique<fixture::loaded_backbone>(o);
    }
    return b->model;
}

// Rows of random codes and text ids; none is an all-pad row.
std::vector<float> random_rows(int n, uint32_t seed) {
    // The value ranges come from the shared model, so rows made here suit another backbone only if
    // it has the same vocabulary sizes.
    const kavel3_hparams & hp = loaded().hparams;
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> code(0, (int) hp.codebook_size - 1);
    // The upper bound is inclusive, so text_vocab itself is never drawn; conditioned() uses that
    // value as the text column of its pad rows.
    std::uniform_int_distribution<int> text(4, (int) hp.text_vocab - 1);
    std::vector<float> rows((size_t) n * W);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < K; ++c) {
            rows[(size_t) r * W + c] = (float) code(gen);
        }
        rows[(size_t) r * W + K] = (float) text(gen);
    }
    return rows;
}

// Row 0 takes the speaker embedding, rows 1-3 the conditions.
kavel3_conditioning conditioned(std::vector<float> & rows) {
    const kavel3_hparams & hp = loaded().hparams;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < K; ++c) {
            rows[(size_t) r * W + c] = (float) hp.audio_pad_id;
        }
        rows[(size_t) r * W + K] = (float) hp.text_vocab;
    }
    kavel3_conditioning cond;
    cond.speaker_row = 0;
    cond.speaker_embedding.assign(hp.speaker_dim, 0.0f);
    for (size_t i = 0; i < cond.speaker_embedding.size(); ++i) {
        // A varying, non-zero pattern makes a dropped or misplaced embedding show up in the
        // logits.
        cond.speaker_embedding[i] = std::sin(0.1f * (float) i);
    }
    cond.condition_row = 1;
    // Three buckets starting at condition_row 1 occupy rows 1, 2 and 3, which is why four rows are
    // padded above.
    cond.condition_buckets = {1, 0, hp.condition_buckets[2]};
    return cond;
}

// One row yields audio_vocab logits for each of the K codebooks, and every logits buffer in these
// tests is sized by this count.
size_t logits_per_row() {
    return (size_t) K * loaded().hparams.audio_vocab;
}

// Full-graph logits of row `row` over rows[0..row].
std::vector<float> full_graph_row(const std::vector<float> & rows, int row, const kavel3_conditioning & cond) {
    std::vector<float> all;
    EXPECT_TRUE(kavel3_logits(loaded(), rows.data(), row + 1, cond, all));
    const size_t n = logits_per_row();
    return std::vector<float>(all.begin() + (size_t) row * n, all.begin() + (size_t) (row + 1) * n);
}

using fixture::max_abs_diff;

// A size mismatch is reported as a test failure, and the comparison then covers the common length
// so that it never reads past the shorter vector.
float max_abs_diff(const std::vector<float> & a, const std::vector<float> & b) {
    EXPECT_EQ(a.size(), b.size());
    return max_abs_diff(a.data(), b.data(), std::min(a.size(), b.size()));
}

// Largest absolute difference accepted between two graph shapes that compute the same values,
// since floating point rounding can differ with the shape. Tests that demand identical bits use
// memcmp or vector equality instead.
constexpr float k_tol = 2e-4f;

// What slot `slot` owns in the caches, as floats: its state slices and its
// key/value blocks, the scratch row included unless real_rows_only.
std::vector<float> slot_state(const kavel3_batch_ctx & ctx, int slot, bool real_rows_only = false) {
    // The scratch row is the last of a slot's n_rows + 1 rows. Padding positions write to it, so a
    // test that steps other slots must leave it out to expect an unchanged snapshot.
    const int block_rows = real_rows_only ? ctx.n_rows : ctx.n_rows + 1;
    std::vector<float> out;
    // Appends a byte range of a tensor to out; the byte count is divided by the float size, so the
    // tensor must be F32.
    auto take = [&](ggml_tensor * t, size_t offset, size_t bytes) {
        const size_t at = out.size();
        out.resize(at + bytes / sizeof(float));
        ggml_backend_tensor_get(t, out.data() + at, offset, bytes);
    };
    for (size_t il = 0; il < ctx.k_cache.size(); ++il) {
        if (ctx.gdn_state[il]) {
            take(ctx.gdn_state[il], ctx.gdn_state[il]->nb[3] * slot, ctx.gdn_state[il]->nb[3]);
            take(ctx.gdn_conv_state[il], ctx.gdn_conv_state[il]->nb[2] * slot, ctx.gdn_conv_state[il]->nb[2]);
        }
        for (ggml_tensor * t : {ctx.k_cache[il], ctx.v_cache[il]}) {
            if (t) {
                for (int64_t h = 0; h < t->ne[2]; ++h) {
                    // Slots are spaced n_rows + 1 rows apart in each head. With n_rows = 256, slot
                    // 2 starts at row 2 x 257 = 514 of every head.
                    take(t, h * t->nb[2] + t->nb[1] * (size_t) (ctx.n_rows + 1) * slot, t->nb[1] * block_rows);
                }
            }
        }
    }
    return out;
}

// Frees the context in the destructor, so an ASSERT that leaves a test early does not leak the
// caches. init may be called again on the same object, because kavel3_batch_init releases the
// previous contents.
struct batch {
    kavel3_batch_ctx ctx;
    ~batch() { kavel3_batch_free(ctx); }
    bool init(int slots, int rows, const std::vector<int> & sources = {}, int probe = 0) {
        kavel3_batch_features f;
        f.probe_max_text = probe;
        return kavel3_batch_init(ctx, loaded(), slots, rows, sources, f);
    }
};

std::vector<int32_t> next_row_of(const std::vector<float> & rows, int row) {
    return std::vector<int32_t>(rows.begin() + (size_t) row * W, rows.begin() + (size_t) (row + 1) * W);
}

// The next row to feed is the one at index n_cached, since rows 0 to n_cached - 1 are taken to be
// in the caches already. The helper only fills in the struct; prefilling the slot is up to the
// caller.
kavel3_slot active_slot(int index, int n_cached, const std::vector<float> & rows) {
    kavel3_slot s;
    s.index = index;
    s.active = true;
    s.n_cached = n_cached;
    s.next_row = next_row_of(rows, n_cached);
    return s;
}

}  // namespace

// A capacity that is not a power of two becomes the last width, so 6 gives 1, 2, 4, 6 and 9 gives
// 1, 2, 4, 8, 9. A power of two is not listed twice, and a capacity of 0 yields the single width
// 0.
TEST(BatchLadder, WidthsArePowersOfTwoThenTheCapacity) {
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {1}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2, 4}}, {6, {1, 2, 4, 6}}, {8, {1, 2, 4, 8}},
        {9, {1, 2, 4, 8, 9}}, {0, {0}},
    };
    for (const auto & [n, widths] : cases) {
        EXPECT_EQ(ladder_widths(n), widths) << n;
    }
}

// Every case starts from a working context, so the checks after the refusal show that the old
// contents were released and not merely left unset. The probe cases ask for 300 rows, which round
// up to 512, and that rounded count is the limit named in their message.
TEST(BatchInit, RefusalsLeaveTheContextEmpty) {
    struct Case {
        int slots;
        int rows;
        std::vector<int> sources;
        int probe;
        const char * message;
    };
    const Case cases[] = {
        {0, 10, {}, 0, "kavel3: invalid batch capacity\n"},
        {1025, 10, {}, 0, "kavel3: invalid batch capacity\n"},
        {1, 0, {}, 0, "kavel3: invalid batch capacity\n"},
        {1, 1001, {}, 0, "kavel3: invalid batch capacity\n"},
        {1, 10, {3, 3}, 0, "kavel3: steering sources must be ascending Full AttnRes bank indices in 0..10\n"},
        {1, 10, {-1}, 0, "kavel3: steering sources must be ascending Full AttnRes bank indices in 0..10\n"},
        {1, 10, {0, 11}, 0, "kavel3: steering sources must be ascending Full AttnRes bank indices in 0..10\n"},
        {1, 300, {}, 513, "kavel3: probe text span limit must be within 0..512\n"},
        {1, 300, {}, -1, "kavel3: probe text span limit must be within 0..512\n"},
    };
    for (const Case & c : cases) {
        batch b;
        ASSERT_TRUE(b.init(1, 10));  // a refused init also frees what was there
        testing::internal::CaptureStderr();
        EXPECT_FALSE(b.init(c.slots, c.rows, c.sources, c.probe));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(b.ctx.model, nullptr);
        EXPECT_EQ(b.ctx.n_slots, 0);
        EXPECT_TRUE(b.ctx.ladder.empty());
        EXPECT_EQ(b.ctx.cache_buffer, nullptr);
        // The destructor frees the same context once more, so kavel3_batch_free must accept a
        // context that is already empty.
        kavel3_batch_free(b.ctx);
    }
}

// The probe reads attention weights, which a backbone made only of Gated DeltaNet layers does not
// have. The same model and context must still initialise once the probe limit is 0.
TEST(BatchInit, NeedsAnAttentionLayerForTheProbe) {
    fixture::backbone_options o;
    o.n_layer = 3;  // Gated DeltaNet layers only
    const fixture::loaded_backbone gdn_only(o, "gdn-only.gguf");
    const kavel3_model & model = gdn_only.model;
    kavel3_batch_ctx ctx;
    kavel3_batch_features f;
    f.probe_max_text = 4;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_batch_init(ctx, model, 1, 16, {}, f));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavel3: the alignment probe needs a global attention layer\n");
    f.probe_max_text = 0;
    EXPECT_TRUE(kavel3_batch_init(ctx, model, 1, 16, {}, f));
    kavel3_batch_free(ctx);
}

// Requested rows round up to a multiple of 256: 1 gives 256, 257 gives 512, and 1000 gives 1024
// even though the model's context is 1000. The probe limit passed in is the rounded count itself,
// the largest value allowed.
TEST(BatchInit, LaysOutCachesLadderAndStaging) {
    const kavel3_hparams & hp = loaded().hparams;
    struct Case {
        int slots;
        int rows;
        int n_rows;
        std::vector<int> widths;
    };
    const Case cases[] = {
        {1, 1, 256, {1}}, {3, 256, 256, {1, 2, 3}}, {9, 257, 512, {1, 2, 4, 8, 9}}, {1, 1000, 1024, {1}},
    };
    for (const Case & c : cases) {
        batch b;
        ASSERT_TRUE(b.init(c.slots, c.rows, {0, 10}, c.n_rows));
        const kavel3_batch_ctx & ctx = b.ctx;
        EXPECT_EQ(ctx.n_rows, c.n_rows);
        std::vector<int> widths;
        for (const auto & g : ctx.ladder) {
            widths.push_back(g.width);
            // Two steering sources are requested, so every plain graph has two steering inputs,
            // and it carries no probe features even though a probe limit is set.
            EXPECT_EQ(g.steer_inputs.size(), 2u);
            EXPECT_EQ(g.features, nullptr);
        }
        EXPECT_EQ(widths, c.widths);
        for (int il = 0; il < (int) hp.n_layer; ++il) {
            const bool gdn = loaded().layers[il].is_gdn;
            // Each layer has exactly one kind of cache, and the other kind's entry stays null;
            // slot_state and this loop rely on that to tell the layers apart.
            ASSERT_EQ(ctx.k_cache[il] == nullptr, gdn);
            ASSERT_EQ(ctx.gdn_state[il] == nullptr, !gdn);
            if (gdn) {
                const ggml_tensor * s = ctx.gdn_state[il];
                // The slot index is the outermost dimension of both recurrent tensors, which lets
                // one slot be read or cleared as a single contiguous slice.
                EXPECT_EQ(std::vector<int64_t>(s->ne, s->ne + 4), (std::vector<int64_t>{128, 128, 2, c.slots}));
                const ggml_tensor * cs = ctx.gdn_conv_state[il];
                EXPECT_EQ(std::vector<int64_t>(cs->ne, cs->ne + 3), (std::vector<int64_t>{3, 3 * 2 * 128, c.slots}));
            } else {
                const ggml_tensor * k = ctx.k_cache[il];
                EXPECT_EQ(k->type, GGML_TYPE_F32);
                // The second dimension holds n_rows + 1 rows per slot, the extra one being the
                // scratch row; three slots of 256 rows need 3 x 257 = 771. The mask below has no
                // column for it, so it is sized with n_rows alone.
                EXPECT_EQ(std::vector<int64_t>(k->ne, k->ne + 3),
                          (std::vector<int64_t>{64, (int64_t) c.slots * (c.n_rows + 1), 2}));
            }
        }
        EXPECT_EQ(ctx.in_codes.size(), (size_t) c.slots * W);
        EXPECT_EQ(ctx.in_mask.size(), (size_t) c.slots * c.n_rows);
        EXPECT_EQ(ctx.logits.size(), (size_t) c.slots * logits_per_row());
        EXPECT_EQ(ctx.steer_buffer.size(), (size_t) c.slots * 2 * hp.n_embd);
        EXPECT_NE(ctx.prefill_alloc, nullptr);
    }
}

// Fills all caches with random values and clears one slot. With three slots the target is the
// middle one, so an offset that is wrong in either direction would damage a neighbour and fail the
// exact comparison.
TEST(BatchSlots, ResetClearsOnlyItsSlot) {
    for (int slots : {1, 3}) {
        batch b;
        ASSERT_TRUE(b.init(slots, 10));
        std::mt19937 gen(5);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        // Walks every tensor of the cache context instead of the per-layer lists, so a cache added
        // later is covered too, provided it holds floats.
        for (ggml_tensor * t = ggml_get_first_tensor(b.ctx.cache_ctx); t;
             t = ggml_get_next_tensor(b.ctx.cache_ctx, t)) {
            std::vector<float> v(ggml_nelements(t));
            for (float & x : v) {
                x = u(gen);
            }
            ggml_backend_tensor_set(t, v.data(), 0, ggml_nbytes(t));
        }
        std::vector<std::vector<float>> before;
        for (int s = 0; s < slots; ++s) {
            before.push_back(slot_state(b.ctx, s));
        }
        const int target = slots / 2;
        reset_slot(b.ctx, target);
        for (int s = 0; s < slots; ++s) {
            const std::vector<float> now = slot_state(b.ctx, s);
            if (s == target) {
                EXPECT_TRUE(std::all_of(now.begin(), now.end(), [](float x) { return x == 0.0f; })) << slots;
            } else {
                EXPECT_EQ(now, before[s]) << slots;
            }
        }
        // Every byte of the caches belongs to some slot: with one slot, all are zero.
        if (slots == 1) {
            for (ggml_tensor * t = ggml_get_first_tensor(b.ctx.cache_ctx); t;
                 t = ggml_get_next_tensor(b.ctx.cache_ctx, t)) {
                std::vector<float> v(ggml_nelements(t));
                ggml_backend_tensor_get(t, v.data(), 0, ggml_nbytes(t));
                EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; })) << t->name;
            }
        }
    }
}

// Splitting a prompt at any point must give the same result as running it whole, which holds only
// if each chunk picks up the recurrent state and cached rows at the position where the previous
// one stopped.
TEST(BatchPrefill, ChunksContinueOneAnother) {
    batch b;
    ASSERT_TRUE(b.init(2, 400));
    std::vector<float> rows = random_rows(301, 1);
    const kavel3_conditioning cond = conditioned(rows);
    std::vector<float> got(logits_per_row());

    // 257 rows: a chunk of 256, then one row over the 256 cached ones.
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 257, cond, got.data()));
    EXPECT_LT(max_abs_diff(got, full_graph_row(rows, 256, cond)), k_tol);
    // The logits handed to the caller and those kept in the context for the slot must be the same
    // bits, because either copy may be used afterwards.
    EXPECT_EQ(0, std::memcmp(got.data(), kavel3_batch_slot_logits(b.ctx, 0), got.size() * sizeof(float)));

    // 301 at once against 300 and then one more row at 300.
    std::vector<float> once(logits_per_row()), split(logits_per_row());
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 301, cond, once.data()));
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 1, rows.data(), 300, cond, split.data()));
    // The row pointer is advanced to row 300 while the start position is passed separately, so the
    // extension reads one row and places it at index 300. The conditioned rows 0 to 3 lie before
    // it and were already consumed by the prefill.
    ASSERT_TRUE(kavel3_batch_slot_extend(b.ctx, 1, rows.data() + 300 * W, 1, 300, cond, split.data()));
    EXPECT_LT(max_abs_diff(once, split), k_tol);
    EXPECT_LT(max_abs_diff(once, full_graph_row(rows, 300, cond)), k_tol);
    // Logits alone could agree while the caches differ, so the recurrent state and all key/value
    // rows are compared as well.
    EXPECT_LT(max_abs_diff(slot_state(b.ctx, 0), slot_state(b.ctx, 1)), k_tol);
}

// The two prompts differ in length, 300 against 100 rows, and only the first has conditioning, so
// the shared run must keep lengths, positions and conditions apart. The slots are passed in
// descending order and slot 1 stays unused between them.
TEST(BatchPrefill, PairMatchesTwoSinglePrefills) {
    std::vector<float> rows_a = random_rows(300, 2);
    const kavel3_conditioning cond_a = conditioned(rows_a);
    const std::vector<float> rows_b = random_rows(100, 3);
    const kavel3_conditioning cond_b;

    batch single, pair;
    ASSERT_TRUE(single.init(3, 300));
    ASSERT_TRUE(pair.init(3, 300));
    std::vector<float> a1(logits_per_row()), b1(logits_per_row()), a2(logits_per_row()), b2(logits_per_row());
    ASSERT_TRUE(kavel3_batch_slot_prefill(single.ctx, 2, rows_a.data(), 300, cond_a, a1.data()));
    ASSERT_TRUE(kavel3_batch_slot_prefill(single.ctx, 0, rows_b.data(), 100, cond_b, b1.data()));
    ASSERT_TRUE(kavel3_batch_pair_prefill(pair.ctx, 2, rows_a.data(), 300, cond_a, a2.data(), 0, rows_b.data(), 100,
                                          cond_b, b2.data()));
    EXPECT_LT(max_abs_diff(a1, a2), k_tol);
    EXPECT_LT(max_abs_diff(b1, b2), k_tol);
    EXPECT_LT(max_abs_diff(slot_state(single.ctx, 2), slot_state(pair.ctx, 2)), k_tol);
    EXPECT_LT(max_abs_diff(slot_state(single.ctx, 0), slot_state(pair.ctx, 0)), k_tol);
    // EXPECT_LT is strict, so a bound of exactly zero could never pass; with 1e-30 the two copies
    // must in effect be equal.
    EXPECT_LT(max_abs_diff(b2.data(), kavel3_batch_slot_logits(pair.ctx, 0), b2.size()), 0.0f + 1e-30f);
}

// Each refused call must leave slot 0's earlier prefill intact, which is why its state is captured
// first and compared after all of them.
TEST(BatchPrefill, RefusalsRunNothing) {
    batch b;
    ASSERT_TRUE(b.init(2, 200));  // 256 rows per slot
    const std::vector<float> rows = random_rows(300, 4);
    std::vector<float> out(logits_per_row());
    const kavel3_conditioning none;
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 50, none, out.data()));
    const std::vector<float> state = slot_state(b.ctx, 0);

    testing::internal::CaptureStderr();
    // Both halves of the pair name slot 0, which cannot hold two prompts at once.
    EXPECT_FALSE(kavel3_batch_pair_prefill(b.ctx, 0, rows.data(), 10, none, out.data(), 0, rows.data(), 10, none,
                                           out.data()));
    EXPECT_FALSE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 257, none, out.data()));
    EXPECT_FALSE(kavel3_batch_slot_prefill(b.ctx, 2, rows.data(), 10, none, out.data()));
    // Ten rows starting at 250 would end at 260, past the 256 rows a slot owns, although neither
    // number is too large by itself.
    EXPECT_FALSE(kavel3_batch_slot_extend(b.ctx, 0, rows.data(), 10, 250, none, out.data()));
    EXPECT_FALSE(kavel3_batch_slot_extend(b.ctx, 0, rows.data(), 10, 0, none, nullptr));
    // Only the second prompt is too long, yet the first must not run either: both are checked
    // before any computation, and the snapshot of slot 0 would reveal a partial run.
    EXPECT_FALSE(kavel3_batch_pair_prefill(b.ctx, 0, rows.data(), 10, none, out.data(), 1, rows.data(), 257, none,
                                           out.data()));
    // Bad slots, lengths and outputs are refused silently, unlike the accent request below, which
    // prints its reason.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(slot_state(b.ctx, 0), state);

    kavel3_conditioning accent;
    accent.accent = 0;
    accent.accent_strength = 1.0f;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_batch_slot_extend(b.ctx, 1, rows.data(), 10, 0, accent, out.data()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kavel3: accent adapter 0 is not loaded (or its strength is not finite)\n");
}

// A 300-row prompt is replaced by one of 40 rows, so rows 40 to 299 and the recurrent state of the
// first prompt must be gone. The comparison includes the scratch row, so the prefill has to clear
// that as well.
TEST(BatchPrefill, PrefillIntoAUsedSlotStartsClean) {
    batch used, fresh;
    ASSERT_TRUE(used.init(2, 300));
    ASSERT_TRUE(fresh.init(2, 300));
    const std::vector<float> first = random_rows(300, 5), second = random_rows(40, 6);
    const kavel3_conditioning none;
    std::vector<float> out(logits_per_row()), expected(logits_per_row());
    ASSERT_TRUE(kavel3_batch_slot_prefill(used.ctx, 0, first.data(), 300, none, out.data()));
    // Stepping slot 1 alone makes position 0 a padding position that writes slot 0's scratch row.
    ASSERT_TRUE(kavel3_batch_slot_prefill(used.ctx, 1, second.data(), 10, none, out.data()));
    kavel3_slot other = active_slot(1, 10, second);
    ASSERT_TRUE(kavel3_batch_step(used.ctx, {&other}));
    ASSERT_TRUE(kavel3_batch_slot_prefill(used.ctx, 0, second.data(), 40, none, out.data()));
    ASSERT_TRUE(kavel3_batch_slot_prefill(fresh.ctx, 0, second.data(), 40, none, expected.data()));
    EXPECT_LT(max_abs_diff(out, expected), k_tol);
    EXPECT_LT(max_abs_diff(slot_state(used.ctx, 0), slot_state(fresh.ctx, 0)), k_tol);
}

// Steps one slot alone and then two together, comparing each step with a full run over the same
// prefix. Slots 2 and 5 are used so that neither their order nor their count matches a batch
// position.
TEST(BatchStep, DecodeLogitsMatchTheFullGraph) {
    batch b;
    ASSERT_TRUE(b.init(8, 64));
    const std::vector<float> x = random_rows(40, 7), y = random_rows(40, 8);
    const kavel3_conditioning none;
    std::vector<float> out(logits_per_row());
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 2, x.data(), 20, none, out.data()));
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 5, y.data(), 30, none, out.data()));
    // Slot 2 will be a padding position in the first three steps, which may write its scratch row,
    // so the snapshot covers the real rows and the recurrent state only.
    const std::vector<float> x_state = slot_state(b.ctx, 2, true);

    // Slot 5 alone runs the width-8 graph; slot 2 sits in a padding position.
    kavel3_slot sy = active_slot(5, 30, y);
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(kavel3_batch_step(b.ctx, {&sy}));
        EXPECT_EQ(sy.n_cached, 31 + step);
        const float * got = kavel3_batch_slot_logits(b.ctx, 5);
        EXPECT_LT(max_abs_diff(got, full_graph_row(y, 30 + step, none).data(), logits_per_row()), k_tol)
            << "step " << step;
        sy.next_row = next_row_of(y, sy.n_cached);
    }
    // The comparison is exact: padding must not change the recurrent state by even a rounding
    // error, or an idle slot would drift while others decode.
    EXPECT_EQ(slot_state(b.ctx, 2, true), x_state);

    // Both together, with a done slot in the list that must be left alone.
    kavel3_slot sx = active_slot(2, 20, x);
    // This slot has nothing prefilled, so the step must go by the done flag and leave its n_cached
    // at 3. The list below also has a null entry, and its order does not follow the slot indices.
    kavel3_slot finished = active_slot(7, 3, y);
    finished.done = true;
    for (int step = 0; step < 2; ++step) {
        ASSERT_TRUE(kavel3_batch_step(b.ctx, {&sx, nullptr, &finished, &sy}));
        EXPECT_LT(max_abs_diff(kavel3_batch_slot_logits(b.ctx, 2), full_graph_row(x, 20 + step, none).data(),
                               logits_per_row()),
                  k_tol);
        // Slot 5 has already advanced three times from 30, so its reference row starts at 33 while
        // slot 2 starts at 20.
        EXPECT_LT(max_abs_diff(kavel3_batch_slot_logits(b.ctx, 5), full_graph_row(y, 33 + step, none).data(),
                               logits_per_row()),
                  k_tol);
        sx.next_row = next_row_of(x, sx.n_cached);
        sy.next_row = next_row_of(y, sy.n_cached);
    }
    EXPECT_EQ(finished.n_cached, 3);
}

// Backbones of one to three layers have no attention layer: their decode graphs
// read no positions, cache rows or mask.
TEST(BatchStep, DecodesBackbonesWithoutAttentionLayers) {
    for (uint32_t n_layer : {1u, 3u}) {
        fixture::backbone_options o;
        o.n_layer = n_layer;
        o.matrix_type = GGML_TYPE_F32;
        const fixture::loaded_backbone gdn_only(o, "gdn-only-" + std::to_string(n_layer) + ".gguf");
        const kavel3_model & model = gdn_only.model;
        const std::vector<float> rows = random_rows(12, 21);
        std::vector<float> full;
        // One full run supplies the reference for all four steps, since the model is causal and
        // row 8 + step does not depend on later rows.
        ASSERT_TRUE(kavel3_logits(model, rows.data(), 12, kavel3_conditioning(), full));

        kavel3_batch_ctx ctx;
        ASSERT_TRUE(kavel3_batch_init(ctx, model, 2, 16, {}, kavel3_batch_features()));
        std::vector<float> out(logits_per_row());
        ASSERT_TRUE(kavel3_batch_slot_prefill(ctx, 1, rows.data(), 8, kavel3_conditioning(), out.data()));
        kavel3_slot s = active_slot(1, 8, rows);
        for (int step = 0; step < 4; ++step) {
            ASSERT_TRUE(kavel3_batch_step(ctx, {&s})) << n_layer << " layers, step " << step;
            EXPECT_LT(max_abs_diff(kavel3_batch_slot_logits(ctx, 1), full.data() + (8 + step) * logits_per_row(),
                                   logits_per_row()),
                      k_tol)
                << n_layer << " layers, step " << step;
            // After the fourth step n_cached is 12 and the buffer has no row 12, so the next row
            // is loaded only while one exists.
            if (s.n_cached < 12) {
                s.next_row = next_row_of(rows, s.n_cached);
            }
        }
        kavel3_batch_free(ctx);
    }
}

// A slot's logits with F16 weights, past 512 cached rows: the same bits in a
// width-1 step alone, beside three other slots and beside one far slot (width
// 8), at 1 to 7 threads.
TEST(BatchStep, ASlotsLogitsAreTheSameBitsAloneBesideOthersAndAtAnyThreadCount) {
    fixture::backbone_options o;
    o.n_ctx = 1000;
    const fixture::loaded_backbone f16(o, "f16-ctx-1000.gguf");
    const kavel3_model & model = f16.model;
    const std::vector<float> rows = random_rows(540, 31);
    const std::vector<float> other = random_rows(530, 32);
    const int prefilled = 530, steps = 3;
    // slot 0's logits over the steps, with the other active slots given
    auto run = [&](const std::vector<int> & others, int threads) {
        kavel3_batch_ctx ctx;
        EXPECT_TRUE(kavel3_batch_init(ctx, model, 8, 560, {}, kavel3_batch_features()));
        std::vector<float> out(logits_per_row()), got;
        // Every run prefills with four threads, so the requested thread count applies to the
        // decode steps alone and the starting caches are produced the same way each time.
        ggml_backend_cpu_set_n_threads(model.backend, 4);
        EXPECT_TRUE(kavel3_batch_slot_prefill(ctx, 0, rows.data(), prefilled, kavel3_conditioning(), out.data()));
        std::vector<kavel3_slot> slots(8);
        // The list stores pointers into slots, which is given its full size beforehand so that
        // they remain valid.
        std::vector<kavel3_slot *> list = {&slots[0]};
        slots[0] = active_slot(0, prefilled, rows);
        for (int i : others) {
            // Neighbours get different lengths, 100 rows per index, so slot 5 has 500 rows and
            // even after three steps stays within the 530 generated ones.
            const int n = 100 * i;
            EXPECT_TRUE(kavel3_batch_slot_prefill(ctx, i, other.data(), n, kavel3_conditioning(), out.data()));
            slots[i] = active_slot(i, n, other);
            // Skipped indices become null entries: for slot 5 the list has six places, of which
            // only 0 and 5 are set. That highest index selects the width-8 graph, while neighbours
            // 1 to 3 select width 4.
            list.resize(i + 1, nullptr);
            list[i] = &slots[i];
        }
        ggml_backend_cpu_set_n_threads(model.backend, threads);
        for (int step = 0; step < steps; ++step) {
            EXPECT_TRUE(kavel3_batch_step(ctx, list));
            const float * logits = kavel3_batch_slot_logits(ctx, 0);
            // The logits are copied right away because the next step replaces them and the context
            // is freed before the function returns.
            got.insert(got.end(), logits, logits + logits_per_row());
            for (kavel3_slot * s : list) {
                if (s) {
                    s->next_row = next_row_of(s == &slots[0] ? rows : other, s->n_cached);
                }
            }
        }
        ggml_backend_cpu_set_n_threads(model.backend, 4);
        kavel3_batch_free(ctx);
        return got;
    };
    const std::vector<float> alone = run({}, 4);
    struct neighbours {
        std::vector<int> others;
        int threads;
    };
    for (const neighbours & n : {neighbours{{}, 1}, neighbours{{}, 7}, neighbours{{1, 2, 3}, 4},
                                 neighbours{{1, 2, 3}, 3}, neighbours{{5}, 2}}) {
        const std::vector<float> got = run(n.others, n.threads);
        ASSERT_EQ(got.size(), alone.size());
        // Compares bits and not values within a tolerance, so a kernel whose rounding depends on
        // batch width or on how work is divided among threads would fail.
        EXPECT_EQ(0, std::memcmp(got.data(), alone.data(), got.size() * sizeof(float)))
            << n.others.size() << " other slots, " << n.threads << " threads";
    }
}

// The ladder for eight slots is 1, 2, 4, 8, so rungs 2 and 3 are the graphs of width 4 and 8.
// Width follows from the highest slot index, not from the number of active slots: one slot at
// index 2 needs width 4.
TEST(BatchStep, RunsTheSmallestWidthCoveringTheHighestIndex) {
    batch b;
    ASSERT_TRUE(b.init(8, 64));
    const std::vector<float> rows = random_rows(40, 14);
    std::vector<float> out(logits_per_row());
    for (int slot : {2, 4}) {
        ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, slot, rows.data(), 20, kavel3_conditioning(), out.data()));
    }
    // The graph output at a position holds that slot's logits only if the graph ran.
    auto ran = [&](int rung, int position) {
        std::vector<float> v(logits_per_row());
        // Graph output is ordered by batch position, which equals the slot index, so a position's
        // logits start at position times the logits per row.
        ggml_backend_tensor_get(b.ctx.ladder[rung].logits, v.data(), position * v.size() * sizeof(float),
                                v.size() * sizeof(float));
        return v == std::vector<float>(kavel3_batch_slot_logits(b.ctx, position),
                                       kavel3_batch_slot_logits(b.ctx, position) + v.size());
    };
    kavel3_slot s2 = active_slot(2, 20, rows);
    ASSERT_TRUE(kavel3_batch_step(b.ctx, {&s2}));  // highest index 2: width 4
    EXPECT_TRUE(ran(2, 2));
    EXPECT_FALSE(ran(3, 2));
    kavel3_slot s4 = active_slot(4, 20, rows);
    s2.next_row = next_row_of(rows, s2.n_cached);
    ASSERT_TRUE(kavel3_batch_step(b.ctx, {&s4, &s2}));  // highest index 4: width 8
    EXPECT_TRUE(ran(3, 4));
    EXPECT_TRUE(ran(3, 2));
}

// Each case breaks one thing in an otherwise valid pair of slots. The step must check the whole
// list before computing, or the valid slot would advance while the other one is refused.
TEST(BatchStep, RefusalsChangeNothing) {
    batch b;
    ASSERT_TRUE(b.init(2, 10, {}, 8));  // 256 rows per slot
    const std::vector<float> rows = random_rows(260, 9);
    std::vector<float> out(logits_per_row());
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 20, kavel3_conditioning(), out.data()));
    const std::vector<float> state = slot_state(b.ctx, 0);

    struct Case {
        const char * name;
        // Receives slot 0 with 20 cached rows and slot 1 with 5, in that order, and changes one of
        // them into an invalid request.
        void (*mutate)(kavel3_slot &, kavel3_slot &);
        const char * message;
    };
    const Case cases[] = {
        {"index past the capacity", [](kavel3_slot & s, kavel3_slot &) { s.index = 2; },
         "kavel3: invalid active decode slot\n"},
        {"cache full", [](kavel3_slot & s, kavel3_slot &) { s.n_cached = 256; },
         "kavel3: invalid active decode slot\n"},
        {"short next row", [](kavel3_slot & s, kavel3_slot &) { s.next_row.pop_back(); },
         "kavel3: invalid active decode slot\n"},
        {"two slots on one position", [](kavel3_slot &, kavel3_slot & t) { t.index = 0; },
         "kavel3: invalid active decode slot\n"},
        {"steering without sources", [](kavel3_slot & s, kavel3_slot &) { s.steer_delta.assign(32, 0.0f); },
         "kavel3: slot steering delta must hold 0 sources x 32 values\n"},
        {"probe span past the cache",
         [](kavel3_slot & s, kavel3_slot &) {
             s.probe_heads = {{3, 0}};
             // The span would end at 15 + 6 = 21, one row past the 20 cached rows, while its
             // length of 6 is within the limit of 8. The next case is the reverse: nine rows fit
             // in the cache but exceed the limit.
             s.probe_start = 15;
             s.probe_len = 6;
         },
         "kavel3: alignment probe text span [15, +6) must lie in the slot's 20 cached rows and hold at most 8 rows "
         "(kavel3_batch_features::probe_max_text)\n"},
        {"probe span longer than the limit",
         [](kavel3_slot & s, kavel3_slot &) {
             s.probe_heads = {{3, 0}};
             s.probe_start = 0;
             s.probe_len = 9;
         },
         "kavel3: alignment probe text span [0, +9) must lie in the slot's 20 cached rows and hold at most 8 rows "
         "(kavel3_batch_features::probe_max_text)\n"},
        {"probe on a Gated DeltaNet layer",
         [](kavel3_slot & s, kavel3_slot &) {
             s.probe_heads = {{2, 0}};
             s.probe_start = 0;
             s.probe_len = 4;
         },
         "kavel3: align probe head (2, 0) is not an attention head of this model\n"},
        {"window head past the heads",
         [](kavel3_slot & s, kavel3_slot &) {
             s.probe_heads = {{3, 0}};
             s.probe_start = 0;
             s.probe_len = 4;
             // Layer 3 has heads 0 to 3, so head 4 is the first invalid one. The probe head itself
             // is valid, which shows that window heads are checked separately.
             s.probe_windows = {{3, 4, 0, 1}};
         },
         "kavel3: align probe window head (3, 4) is not an attention head of this model\n"},
        {"accent without adapters",
         [](kavel3_slot & s, kavel3_slot &) {
             s.accent = 1;
             s.accent_strength = 0.5f;
         },
         "kavel3: accent adapter 1 is not loaded (or its strength is not finite)\n"},
    };
    for (const Case & c : cases) {
        kavel3_slot s = active_slot(0, 20, rows);
        kavel3_slot t = active_slot(1, 5, rows);
        c.mutate(s, t);
        // Copied after the mutation, because the full-cache case sets n_cached to 256 itself and
        // the step must leave that value alone.
        const kavel3_slot s0 = s;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(kavel3_batch_step(b.ctx, {&s, &t})) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.name;
        EXPECT_EQ(s.n_cached, s0.n_cached) << c.name;
        EXPECT_EQ(t.n_cached, 5) << c.name;
        EXPECT_EQ(slot_state(b.ctx, 0), state) << c.name;
    }

    // No stepping slot: nothing to do.
    kavel3_slot idle = active_slot(0, 20, rows);
    idle.active = false;
    EXPECT_TRUE(kavel3_batch_step(b.ctx, {&idle, nullptr}));
    EXPECT_EQ(idle.n_cached, 20);
    EXPECT_EQ(slot_state(b.ctx, 0), state);

    // The last cache row is usable.
    std::vector<float> long_rows = random_rows(256, 10);
    // The prefill uses rows 0 to 254, so the step writes row 255, the last real row, and n_cached
    // reaches 256. Another step would then be refused as a full cache.
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 1, long_rows.data(), 255, kavel3_conditioning(), out.data()));
    kavel3_slot last = active_slot(1, 255, long_rows);
    EXPECT_TRUE(kavel3_batch_step(b.ctx, {&last}));
    EXPECT_EQ(last.n_cached, 256);
}

namespace {

// A true result tells the CPU backend to stop computing, so installing this makes every graph run
// fail.
bool abort_always(void *) {
    return true;
}

}  // namespace

// After a failed run the caches may be partly updated, so the step clears the slot, deactivates it
// and sets n_cached to 0, which keeps a caller from continuing on a mixed state.
TEST(BatchStep, FailedComputationParksTheSlot) {
    batch b;
    ASSERT_TRUE(b.init(1, 64));
    const std::vector<float> rows = random_rows(30, 11);
    std::vector<float> out(logits_per_row());
    ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 20, kavel3_conditioning(), out.data()));
    kavel3_slot s = active_slot(0, 20, rows);

    ggml_backend_cpu_set_abort_callback(loaded().backend, abort_always, nullptr);
    testing::internal::CaptureStderr();
    const bool ok = kavel3_batch_step(b.ctx, {&s});
    const std::string printed = testing::internal::GetCapturedStderr();
    // The backend belongs to the shared model, so the callback is removed before any check that
    // could end the test; otherwise every later computation on it would abort.
    ggml_backend_cpu_set_abort_callback(loaded().backend, nullptr, nullptr);

    EXPECT_FALSE(ok);
    EXPECT_EQ(printed, "kavel3: decode computation failed\n");
    // A half-run step cannot be told from a whole one: the slot must be prefilled again.
    EXPECT_FALSE(s.active);
    EXPECT_EQ(s.n_cached, 0);
    const std::vector<float> state = slot_state(b.ctx, 0);
    EXPECT_TRUE(std::all_of(state.begin(), state.end(), [](float x) { return x == 0.0f; }));
    EXPECT_TRUE(kavel3_batch_step(b.ctx, {&s}));  // skipped, nothing advanced
    EXPECT_EQ(s.n_cached, 0);
}

// The reduction returns the index of the first maximum and the weighted mean index. For 0, 2, 2, 1
// the tie goes to index 1, and the mean is (1x2 + 2x2 + 3x1) / 5 = 1.8. Null or empty input gives
// -1 and 0.
TEST(BatchProbe, ReduceAndLocateSpan) {
    const float values[] = {0.0f, 2.0f, 2.0f, 1.0f};
    const auto r = kavel3_probe_reduce(values, 4);
    EXPECT_EQ(r.first, 1);
    EXPECT_FLOAT_EQ(r.second, 1.8f);
    EXPECT_EQ(kavel3_probe_reduce(nullptr, 4), (std::pair<int, float>{-1, 0.0f}));
    EXPECT_EQ(kavel3_probe_reduce(values, 0), (std::pair<int, float>{-1, 0.0f}));

    struct Case {
        std::vector<int> text;
        bool found;
        int start;
        int len;
    };
    // A span runs from text id 2 to the following id 3 with both ends counted, so 2, 500, 600, 3
    // starting at row 1 has length 4. A missing end, or an id 1 in between, means no span is
    // found.
    const Case cases[] = {
        {{9, 2, 500, 600, 3, 9}, true, 1, 4},
        {{9, 2, 500, 1, 3, 9}, false, 0, 0},
        {{9, 500, 3}, false, 0, 0},
        {{2, 500, 600}, false, 0, 0},
        {{2, 3}, true, 0, 2},
    };
    for (const Case & c : cases) {
        std::vector<int> rows(c.text.size() * W, 0);
        for (size_t r = 0; r < c.text.size(); ++r) {
            rows[r * W + K] = c.text[r];
        }
        int start = -7, len = -7;
        EXPECT_EQ(kavel3_locate_text_span(loaded(), rows.data(), (int) c.text.size(), start, len), c.found);
        // The outputs are checked only on success, so nothing is promised here about their values
        // after a failed search.
        if (c.found) {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(len, c.len);
        }
    }
    int start = 0, len = 0;
    EXPECT_FALSE(kavel3_locate_text_span(loaded(), nullptr, 3, start, len));
}

namespace {

// The probe row of batch position `index` in the feature graph the last step used.
std::vector<float> probe_row(const kavel3_batch_ctx & ctx, uint32_t key, int width, int index) {
    for (const auto & entry : ctx.feature_ladders) {
        if (entry.first != key) {
            continue;
        }
        for (const auto & g : entry.second) {
            if (g.width >= width) {
                const int T = g.features->probe_text;
                std::vector<float> row(T);
                ggml_backend_tensor_get(g.features->probe_out, row.data(), (size_t) index * T * sizeof(float),
                                        T * sizeof(float));
                return row;
            }
        }
    }
    ADD_FAILURE() << "no feature ladder " << key;
    return {};
}

}  // namespace

// Three slots with different probe requests share one step. Their spans start at different rows,
// yet positions in the output, the windows and the peak all count from the start of the slot's own
// span.
TEST(BatchProbe, ProbeRowsAreHeadDistributionsOverTheSpan) {
    batch b;
    ASSERT_TRUE(b.init(4, 64, {}, 8));
    const std::vector<float> rows = random_rows(40, 12);
    std::vector<float> out(logits_per_row());
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(kavel3_batch_slot_prefill(b.ctx, slot, rows.data(), 20, kavel3_conditioning(), out.data()));
    }
    kavel3_slot probe = active_slot(0, 20, rows);
    probe.probe_heads = {{3, 0}, {3, 2}};
    probe.probe_start = 5;
    probe.probe_len = 6;
    kavel3_slot pinned = active_slot(1, 20, rows);  // one head, pinned to text index 3 by its window
    pinned.probe_heads = {{3, 1}};
    pinned.probe_start = 2;
    pinned.probe_len = 8;
    // A window names a layer, a head and an inclusive range of text indices, so 3 to 3 leaves a
    // single row. With the span starting at row 2, that is cached row 5.
    pinned.probe_windows = {{3, 1, 3, 3}};
    kavel3_slot other = active_slot(2, 20, rows);
    other.probe_heads = {{3, 3}};
    other.probe_start = 0;
    other.probe_len = 4;
    other.probe_windows = {{3, 3, -5, 99}};  // clamped to the whole span

    ASSERT_TRUE(kavel3_batch_step(b.ctx, {&probe, &pinned, &other}));
    // One probe slot, two window slots: 4 x 2 + 1.
    ASSERT_EQ(b.ctx.feature_ladders.size(), 1u);
    EXPECT_EQ(b.ctx.feature_ladders[0].first, 9u);

    const std::vector<float> p0 = probe_row(b.ctx, 9, 3, 0);
    double sum = 0.0;
    for (int t = 0; t < 6; ++t) {
        EXPECT_GE(p0[t], 0.0f);
        sum += p0[t];
    }
    // The heads are added and not averaged, so the row sums to the number of probed heads. Entries
    // 6 and 7 lie beyond this slot's span of 6 and must be exactly zero, although the graph always
    // has 8 columns.
    EXPECT_NEAR(sum, 2.0, 1e-4);  // two heads, one distribution each
    EXPECT_EQ(p0[6], 0.0f);
    EXPECT_EQ(p0[7], 0.0f);
    // Reduces only the six entries of the span; the step is expected to have stored the same peak
    // and centre in the slot.
    const auto reduced = kavel3_probe_reduce(p0.data(), 6);
    EXPECT_EQ(probe.probe_peak, reduced.first);
    EXPECT_FLOAT_EQ(probe.probe_center, reduced.second);

    const std::vector<float> p1 = probe_row(b.ctx, 9, 3, 1);
    for (int t = 0; t < 8; ++t) {
        EXPECT_NEAR(p1[t], t == 3 ? 1.0f : 0.0f, 1e-6) << t;
    }
    EXPECT_EQ(pinned.probe_peak, 3);
    EXPECT_NEAR(pinned.probe_center, 3.0f, 1e-5);

    // The same combination again reuses the ladder.
    ASSERT_TRUE(kavel3_batch_step(b.ctx, {&probe, &pinned, &other}));
    EXPECT_EQ(b.ctx.feature_ladders.size(), 1u);
}

// Each call prefills a new batch of 24 rows and takes one step, so results differ only through the
// windows. The probed head is 0 and the windowed head is 1, so a window has to take effect on a
// head that is not probed.
TEST(BatchProbe, HeadWindowsMaskOnlyTheirHeads) {
    const std::vector<float> rows = random_rows(40, 13);
    std::vector<float> out(logits_per_row());
    auto step_logits = [&](const std::vector<kavel3_laci::HeadWindow> & windows) {
        batch b;
        EXPECT_TRUE(b.init(1, 64, {}, 10));
        EXPECT_TRUE(kavel3_batch_slot_prefill(b.ctx, 0, rows.data(), 24, kavel3_conditioning(), out.data()));
        kavel3_slot s = active_slot(0, 24, rows);
        s.probe_heads = {{3, 0}};
        s.probe_start = 6;
        s.probe_len = 10;
        s.probe_windows = windows;
        EXPECT_TRUE(kavel3_batch_step(b.ctx, {&s}));
        const float * l = kavel3_batch_slot_logits(b.ctx, 0);
        return std::vector<float>(l, l + logits_per_row());
    };
    const std::vector<float> plain = full_graph_row(rows, 24, kavel3_conditioning());
    // No window, or a window over the whole span: the attention is unchanged.
    EXPECT_LT(max_abs_diff(step_logits({}), plain), k_tol);
    EXPECT_LT(max_abs_diff(step_logits({{3, 1, 0, 9}}), plain), k_tol);
    // A narrow window hides text rows from that head.
    EXPECT_GT(max_abs_diff(step_logits({{3, 1, 4, 5}}), plain), 10 * k_tol);
}
