// Full-graph runs on a fixture backbone: logits, validation dumps checked
// against references computed from the dumps and the weights, expert capture.

#include "kavel3-run.h"

#include "backbone-fixture.h"
#include "npy.h"
#include "reference-math.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using vec = std::vector<float>;

using fixture::loaded_backbone;
using fixture::rms_normalize;

// One F32 backbone for the whole suite (5 layers: Gated DeltaNet 0-2 and 4,
// attention 3; dense 0, MoE 1-4).
class FullGraphRuns : public ::testing::Test {
  protected:
    // Runs once before the first test, so the tests of this suite share one model. A test that
    // changes it has to put it back before it returns, or the tests after it run on the changed
    // one. Matrices are F32 so that tensor_values can read weights directly as floats.
    static void SetUpTestSuite() {
        fixture::backbone_options options;
        options.matrix_type = GGML_TYPE_F32;
        backbone = std::make_unique<loaded_backbone>(options, "backbone.gguf");
    }
    static void TearDownTestSuite() {
        // Frees the model while the suite ends instead of leaving it to the destruction of static
        // objects at exit.
        backbone.reset();
    }
    static const kavel3_model & model() {
        return backbone->model;
    }
    static std::unique_ptr<loaded_backbone> backbone;
};
std::unique_ptr<loaded_backbone> FullGraphRuns::backbone;

// n rows of ordinary audio and text tokens.
vec prompt_rows(const kavel3_model & model, int n, unsigned seed) {
    const kavel3_hparams & hp = model.hparams;
    std::mt19937 rng(seed);
    vec rows;
    for (int r = 0; r < n; ++r) {
        for (uint32_t c = 0; c < hp.n_codebooks; ++c) {
            // Ids stay below codebook_size, and text ids below text_vocab, so no row holds a
            // padding id by chance. Columns run codebooks first and text last: with 10 codebooks a
            // row is 11 floats wide and its text id sits at index 10. The same seed gives the same
            // rows.
            rows.push_back((float)(rng() % hp.codebook_size));
        }
        rows.push_back((float)(rng() % hp.text_vocab));
    }
    return rows;
}

// Copies the values out of the backend's buffer. ggml stores the first dimension contiguously, so
// a tensor of shape [E, points] is read as v[p * E + e]. The F32 type matters because the vector
// is sized in elements but filled by ggml_nbytes.
vec tensor_values(const ggml_tensor * t) {
    vec v((size_t)ggml_nelements(t));
    EXPECT_EQ(t->type, GGML_TYPE_F32);
    ggml_backend_tensor_get(t, v.data(), 0, ggml_nbytes(t));
    return v;
}

vec load(const std::string & dir, const std::string & name, std::vector<int64_t> * shape = nullptr) {
    vec v;
    std::vector<int64_t> s;
    // A non-fatal check, since gtest's ASSERT macros need a function that returns void. A dump
    // that fails to load is reported by its name.
    EXPECT_TRUE(npy::load_f32(dir + "/" + name + ".npy", v, s)) << name;
    if (shape) {
        *shape = s;
    }
    return v;
}

// Directory iteration has no defined order, so the names pass through a set and come back sorted.
// Lists they are compared with must be sorted too. The stem drops the .npy suffix.
std::vector<std::string> npy_names(const std::string & dir) {
    std::set<std::string> names;
    for (const auto & e : std::filesystem::directory_iterator(dir)) {
        names.insert(e.path().stem().string());
    }
    return {names.begin(), names.end()};
}

TEST_F(FullGraphRuns, LogitsCoverEveryRowInsideTheSoftCap) {
    const kavel3_hparams & hp = model().hparams;
    const int n = 7;
    const vec rows = prompt_rows(model(), n, 1);
    vec logits;
    ASSERT_TRUE(kavel3_logits(model(), rows.data(), n, kavel3_conditioning(), logits));
    // One row per prompt token, then 10 codebooks of 4098 ids each, the row being the outermost
    // dimension.
    ASSERT_EQ(logits.size(), (size_t)n * 10 * 4098);
    for (float v : logits) {
        ASSERT_TRUE(std::isfinite(v));
        // The cap is softcap * tanh(x / softcap). In float, tanh can round to exactly 1, so a
        // value equal to the cap has to pass.
        ASSERT_LE(std::fabs(v), hp.softcap);
    }
    // Causal: the logits of the first rows do not depend on later rows.
    vec prefix;
    ASSERT_TRUE(kavel3_logits(model(), rows.data(), 4, kavel3_conditioning(), prefix));
    // Because rows are outermost, the 4-row result lines up with the start of the 7-row result: 4
    // * 10 * 4098 = 163920 values compared index by index. The tolerance allows for rounding that
    // differs with the batch size.
    for (size_t i = 0; i < prefix.size(); ++i) {
        ASSERT_NEAR(prefix[i], logits[i], 1e-4f) << i;
    }
}

TEST_F(FullGraphRuns, ValidateWithoutLayersWritesTheEmbeddingStages) {
    const std::string dir = fixture::test_dir() + "/dumps/zero";
    const vec rows = prompt_rows(model(), 3, 2);
    testing::internal::CaptureStderr();
    // The last argument is the number of layers to run: 0 stops after the embedding stages, and
    // -1, used further down, runs them all.
    ASSERT_TRUE(kavel3_validate(model(), rows.data(), 3, kavel3_conditioning(), dir, 0));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "kavel3: validation wrote 3 tensors to " + dir + "\n");
    EXPECT_EQ(npy_names(dir), (std::vector<std::string>{"emb_cond", "emb_norm", "emb_sum"}));

    // One Gated DeltaNet layer: positions exist but no node reads them.
    testing::internal::CaptureStderr();
    // Writes to a sibling directory, so files of the run without layers cannot satisfy the
    // existence checks.
    EXPECT_TRUE(kavel3_validate(model(), rows.data(), 3, kavel3_conditioning(), dir + "-one", 1));
    // Ends the capture and drops its text. gtest allows one stderr capture at a time, so each one
    // has to be closed before the next begins.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::filesystem::exists(dir + "-one/layer_x_0.npy"));
    EXPECT_FALSE(std::filesystem::exists(dir + "-one/attnres_attn_1.npy"));

    // emb_sum: the sum of the looked-up rows of the 11 tables.
    const kavel3_hparams & hp = model().hparams;
    const int E = (int)hp.n_embd;
    std::vector<int64_t> shape;
    const vec sum = load(dir, "emb_sum", &shape);
    EXPECT_EQ(shape, (std::vector<int64_t>{3, E}));
    std::vector<vec> tables;
    // The audio tables go in first and the text table last, so tables[c] belongs to column c of a
    // prompt row. The loop over c below therefore runs up to and including n_codebooks.
    for (ggml_tensor * t : model().audio_embd) {
        tables.push_back(tensor_values(t));
    }
    tables.push_back(tensor_values(model().text_embd));
    const vec normed = load(dir, "emb_norm");
    for (int r = 0; r < 3; ++r) {
        vec want(E, 0.0f);
        for (int c = 0; c <= (int)hp.n_codebooks; ++c) {
            const size_t id = (size_t)rows[(size_t)r * (hp.n_codebooks + 1) + c];
            for (int i = 0; i < E; ++i) {
                // A table has shape [E, ids], so the embedding of an id starts at id * E.
                want[i] += tables[c][id * E + i];
            }
        }
        for (int i = 0; i < E; ++i) {
            ASSERT_NEAR(sum[(size_t)r * E + i], want[i], 1e-5f);
        }
        // Normalises want in place, which is why the plain sum is compared before this call.
        rms_normalize(want.data(), E, hp.rms_eps);
        for (int i = 0; i < E; ++i) {
            ASSERT_NEAR(normed[(size_t)r * E + i], want[i], 1e-4f);
        }
    }
}

// The residual mixtures and the soft cap, recomputed from the dumps.
TEST_F(FullGraphRuns, ValidateDumpsFollowTheResidualMixAndSoftCap) {
    const kavel3_hparams & hp = model().hparams;
    const int E = (int)hp.n_embd, n = 4;
    // Two mixtures per layer plus the final one: 5 layers give 11 points, numbered 0 to 10.
    const int points = 2 * (int)hp.n_layer + 1;
    const std::string dir = fixture::test_dir() + "/dumps/all";
    const vec rows = prompt_rows(model(), n, 3);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(kavel3_validate(model(), rows.data(), n, kavel3_conditioning(), dir, -1));
    const std::string err = testing::internal::GetCapturedStderr();
    // The count of tensors is left open here; the names checked below matter more. They sample
    // each kind of layer: attention in 3, MoE in 4 and Gated DeltaNet state in 0.
    EXPECT_NE(err.find("kavel3: validation wrote "), std::string::npos) << err;
    const std::vector<std::string> names = npy_names(dir);
    for (const char * name :
         {"attnres_final", "out_norm", "mout", "logits", "attn_in_3", "router_logits_4", "gdn_state_0", "layer_x_4"}) {
        EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end()) << name;
    }

    const vec q = tensor_values(model().attnres_q);  // [E, points]
    // Values stored at points 0, 1, 2, ...: emb_norm, then each layer's mixer and block output.
    std::vector<vec> bank = {load(dir, "emb_norm")};
    for (int i = 0; i < (int)hp.n_layer; ++i) {
        const vec mixed = load(dir, "attnres_attn_" + std::to_string(i));
        // Point 2i mixes the input of layer i's mixer and point 2i + 1 that of its feed-forward
        // block. At point p the bank holds p + 1 values, so at point 0 the softmax has one entry
        // of weight 1 and the mixture is emb_norm itself.
        for (int p : {2 * i, 2 * i + 1}) {
            // The conditional yields a temporary vector, whose lifetime the const reference
            // extends to the end of the loop body.
            const vec & got = p == 2 * i ? mixed : load(dir, "attnres_ffn_" + std::to_string(i));
            for (int t = 0; t < n; ++t) {
                std::vector<double> w(bank.size());
                double mx = -1e300, z = 0.0;
                for (size_t j = 0; j < bank.size(); ++j) {
                    // Scores use an RMS-normalised copy of each stored value, while the weighted
                    // sum further down uses the value as stored. Normalising the bank itself would
                    // give wrong mixtures.
                    vec v(bank[j].begin() + (size_t)t * E, bank[j].begin() + (size_t)(t + 1) * E);
                    rms_normalize(v.data(), E, hp.rms_eps);
                    double dot = 0.0;
                    for (int e = 0; e < E; ++e) {
                        dot += (double)q[(size_t)p * E + e] * v[e];
                    }
                    w[j] = dot;
                    mx = std::max(mx, dot);
                }
                for (double & x : w) {
                    // Subtracting the largest score keeps each exponential at or below 1, so large
                    // scores cannot overflow, and it leaves the ratios unchanged. Scores 1000 and
                    // 999 become 1 and 0.368, which divided by z = 1.368 give weights 0.731 and
                    // 0.269.
                    x = std::exp(x - mx);
                    z += x;
                }
                for (int e = 0; e < E; ++e) {
                    double want = 0.0;
                    for (size_t j = 0; j < bank.size(); ++j) {
                        want += w[j] / z * bank[j][(size_t)t * E + e];
                    }
                    // The tolerance grows with the value: 1e-4 near zero, about 5.1e-3 for a value
                    // of 50.
                    ASSERT_NEAR(got[(size_t)t * E + e], want, 1e-4 * (1.0 + std::fabs(want)))
                        << "point " << p << " row " << t;
                }
            }
            // The block's output joins the bank after its point was checked, because a mixture
            // sees just the outputs produced before it. Pushing earlier would add one source too
            // many to the softmax.
            bank.push_back(load(dir, p == 2 * i ? "attn_out_" + std::to_string(i) : "ffn_out_" + std::to_string(i)));
        }
    }
    // emb_norm and two outputs per layer make as many values as there are points, so the final
    // mixture has all of them as sources.
    ASSERT_EQ((int)bank.size(), points);

    std::vector<int64_t> shape;
    const vec mout = load(dir, "mout");
    const vec logits = load(dir, "logits", &shape);
    EXPECT_EQ(shape, (std::vector<int64_t>{n, 10, 4098}));
    ASSERT_EQ(mout.size(), logits.size());
    for (size_t i = 0; i < mout.size(); ++i) {
        // Values small against softcap pass almost unchanged, and large ones flatten towards plus
        // or minus softcap.
        ASSERT_NEAR(logits[i], hp.softcap * std::tanh(mout[i] / hp.softcap), 1e-5f);
    }
}

// Speaker and condition rows take their embeddings in place of the tokens'.
TEST_F(FullGraphRuns, ConditioningRowsReplaceTheirTokenEmbeddings) {
    const kavel3_hparams & hp = model().hparams;
    const int E = (int)hp.n_embd, n = 6, width = (int)hp.n_codebooks + 1;
    vec rows = prompt_rows(model(), n, 4);
    for (int r : {1, 2, 3, 4}) {
        for (int c = 0; c < width; ++c) {
            // Rows 1 to 4 hold padding in every column: row 1 is for the speaker, rows 2 to 4 for
            // the three conditions. Rows 0 and 5 keep ordinary tokens to show that their
            // neighbours are left alone.
            rows[(size_t)r * width + c] = c < (int)hp.n_codebooks ? (float)hp.audio_pad_id : (float)hp.text_vocab;
        }
    }
    kavel3_conditioning cond;
    cond.speaker_row = 1;
    cond.speaker_embedding = vec(hp.speaker_dim);
    for (size_t i = 0; i < cond.speaker_embedding.size(); ++i) {
        cond.speaker_embedding[i] = std::sin(0.1f * (float)i);
    }
    cond.condition_row = 2;
    // A bucket equal to the configured count is still a legal index, so a condition table needs
    // one row more than that count.
    cond.condition_buckets = {0, hp.condition_buckets[1], 1};  // the middle one "unknown"
    const std::string dir = fixture::test_dir() + "/dumps/cond";
    testing::internal::CaptureStderr();
    ASSERT_TRUE(kavel3_validate(model(), rows.data(), n, cond, dir, 0));
    testing::internal::GetCapturedStderr();
    const vec sum = load(dir, "emb_sum");
    const vec got = load(dir, "emb_cond");

    const vec proj = tensor_values(model().speaker_proj);  // [speaker_dim, E]
    const vec bias = tensor_values(model().speaker_proj_b);
    for (int t = 0; t < n; ++t) {
        // Starts from the plain token sum, which is the expected result for rows 0 and 5. The
        // branches below overwrite it entirely, since a conditioning embedding replaces the sum
        // and is not added to it.
        vec want(sum.begin() + (size_t)t * E, sum.begin() + (size_t)(t + 1) * E);
        if (t == 1) {
            for (int e = 0; e < E; ++e) {
                double s = bias[e];
                for (uint32_t i = 0; i < hp.speaker_dim; ++i) {
                    // The projection has shape [speaker_dim, E], so the weights of output e lie
                    // together from e * speaker_dim onwards.
                    s += (double)proj[(size_t)e * hp.speaker_dim + i] * cond.speaker_embedding[i];
                }
                want[e] = (float)s;
            }
        } else if (t >= 2 && t < 5) {
            // Row 2 reads table 0, row 3 table 1 and row 4 table 2.
            const int i = t - 2;
            const vec table = tensor_values(model().cond_embd[i]);
            const int bucket = cond.condition_buckets[i];
            want.assign(table.begin() + (size_t)bucket * E, table.begin() + (size_t)(bucket + 1) * E);
        }
        for (int e = 0; e < E; ++e) {
            ASSERT_NEAR(got[(size_t)t * E + e], want[e], 1e-4f * (1.0f + std::fabs(want[e]))) << "row " << t;
        }
    }
}

// Caches of one slot for every layer of the model, zeroed.
struct slot_caches {
    ggml_context * ctx = nullptr;
    ggml_backend_buffer_t buffer = nullptr;
    // Each vector is indexed by layer number. An entry is null where the layer is of the other
    // kind: k and v for Gated DeltaNet layers, state and conv for attention layers.
    std::vector<ggml_tensor *> k, v, state, conv;

    slot_caches(const kavel3_model & m, int n_rows) {
        const kavel3_hparams & hp = m.hparams;
        // The final true is no_alloc: this context holds tensor headers and no data. Room for four
        // headers per layer is enough, as each layer creates two.
        ggml_init_params params = {4 * hp.n_layer * ggml_tensor_overhead(), nullptr, true};
        ctx = ggml_init(params);
        const int64_t HD = (int64_t)hp.gdn_n_head * hp.gdn_head_dim;
        for (const kavel3_layer & l : m.layers) {
            // The cached head width is at least 64, so a head_dim of 32 still gets tensors 64
            // wide.
            const int64_t dp = std::max<int64_t>(hp.head_dim, 64);
            k.push_back(l.is_gdn ? nullptr : ggml_new_tensor_3d(ctx, GGML_TYPE_F32, dp, n_rows + 1, hp.n_head_kv));
            v.push_back(l.is_gdn ? nullptr : ggml_new_tensor_3d(ctx, GGML_TYPE_F32, dp, n_rows + 1, hp.n_head_kv));
            state.push_back(
                !l.is_gdn ? nullptr
                          : ggml_new_tensor_4d(ctx, GGML_TYPE_F32, hp.gdn_head_dim, hp.gdn_head_dim, hp.gdn_n_head, 1));
            conv.push_back(!l.is_gdn ? nullptr
                                     : ggml_new_tensor_3d(ctx, GGML_TYPE_F32, hp.gdn_conv_kernel - 1, 3 * HD, 1));
        }
        // Has to follow the creation of all tensors, because it places those the context holds at
        // this moment in one backend buffer.
        buffer = ggml_backend_alloc_ctx_tensors(ctx, m.backend);
        // Fresh backend memory has no defined content, and the recurrent state must begin at zero
        // for the prefill to match a run from the start.
        ggml_backend_buffer_clear(buffer, 0);
    }
    // The struct owns the buffer and the context. run_cached takes it by reference, so that two
    // calls work on the same caches and each handle is freed once.
    ~slot_caches() {
        ggml_backend_buffer_free(buffer);
        ggml_free(ctx);
    }
};

// Builds, allocates and computes one cached graph of slot 0 over rows; the
// decode inputs are written by extra.
vec run_cached(const kavel3_model & m, slot_caches & c, const float * rows, int n, int pos0, int n_rows, bool decode,
               const vec & steer, vec * attnres0) {
    ggml_init_params params = {64 * 1024 * 1024, nullptr, true};
    gctx g;
    g.model = &m;
    g.ctx = ggml_init(params);
    g.n_tokens = n;
    g.pos0 = pos0;
    g.n_rows = n_rows;
    g.decode = decode;
    // Captures are requested with the decode step, the run whose intermediate values the caller
    // reads.
    g.capture = decode;
    g.k_cache = &c.k;
    g.v_cache = &c.v;
    g.gdn_state = &c.state;
    g.gdn_conv_state = &c.conv;
    if (decode) {
        // Asks for a steering input at residual point 0. Its values are written through
        // steer_inputs[0] after allocation.
        g.steer_sources = {0};
    }
    // g keeps a pointer to this object, so it has to live as long as the graph is used.
    kavel3_conditioning cond;
    g.cond = &cond;
    g.graph = ggml_new_graph_custom(g.ctx, kavel3_graph_nodes(m), false);
    ggml_tensor * out = build_graph(g, -1);
    // The graph has to be expanded before it is allocated, since the allocator plans memory for
    // the nodes and leaves it finds there.
    expand_graph(g, out);
    ggml_gallocr_t alloc = ggml_gallocr_new(m.buft);
    EXPECT_TRUE(ggml_gallocr_alloc_graph(alloc, g.graph));
    // Inputs can be written only after allocation, because until then the tensors have no memory
    // behind them.
    set_graph_inputs(g, rows);
    if (decode) {
        // one row of the mask for each query the step asks
        std::vector<ggml_fp16_t> mask((size_t) ggml_nelements(g.kq_mask), ggml_fp32_to_fp16(-INFINITY));
        for (size_t q = 0; q < mask.size(); q += (size_t) n_rows) {
            // A mask value of 0 opens a cell and minus infinity closes it. With pos0 = 5 and
            // n_rows = 16, cells 0 to 5 are open, the step's own among them, and the other 10 stay
            // closed.
            for (int i = 0; i <= pos0; ++i) {
                mask[q + i] = ggml_fp32_to_fp16(0.0f);
            }
        }
        ggml_backend_tensor_set(g.kq_mask, mask.data(), 0, ggml_nbytes(g.kq_mask));
        const float one = 1.0f;
        ggml_backend_tensor_set(g.slot_active, &one, 0, sizeof(float));
        // Written for the unsteered step as well, with zeros, because the input's memory would
        // otherwise hold undefined values.
        ggml_backend_tensor_set(g.steer_inputs[0], steer.data(), 0, ggml_nbytes(g.steer_inputs[0]));
    }
    EXPECT_EQ(ggml_backend_graph_compute(m.backend, g.graph), GGML_STATUS_SUCCESS);
    vec logits((size_t)ggml_nelements(out));
    ggml_backend_tensor_get(out, logits.data(), 0, ggml_nbytes(out));
    for (auto & named : g.outputs) {
        if (attnres0 && (named.first == "attnres_attn_0" || named.first == "emb_norm")) {
            vec v((size_t)ggml_nelements(named.second));
            ggml_backend_tensor_get(named.second, v.data(), 0, ggml_nbytes(named.second));
            attnres0->insert(attnres0->end(), v.begin(), v.end());  // emb_norm first, then the mixture
        }
    }
    // The logits and captures are already copied to host vectors, so allocator and context can go.
    // The caches live in the caller's struct, which is how the decode call finds what the prefill
    // stored.
    ggml_gallocr_free(alloc);
    ggml_free(g.ctx);
    return logits;
}

// A slot prefill followed by one decode step gives the full graph's logits of
// the last row; a steering input at point 0 shifts the embedding itself.
TEST_F(FullGraphRuns, CachedPrefillAndDecodeStepMatchTheFullGraph) {
    const kavel3_hparams & hp = model().hparams;
    const int n = 6, n_rows = 16, width = (int)hp.n_codebooks + 1;
    const vec rows = prompt_rows(model(), n, 12);
    vec full;
    ASSERT_TRUE(kavel3_logits(model(), rows.data(), n, kavel3_conditioning(), full));
    const size_t per_row = (size_t)hp.n_codebooks * hp.audio_vocab;

    for (bool steered : {false, true}) {
        // New zeroed caches for each round, so the steered round starts without anything the
        // unsteered one wrote.
        slot_caches c(model(), n_rows);
        // Feeds rows 0 to 4 from position 0. Their logits must already agree with the full run
        // before the step is worth checking.
        const vec prefix = run_cached(model(), c, rows.data(), n - 1, 0, n_rows, false, {}, nullptr);
        for (size_t i = 0; i < prefix.size(); ++i) {
            ASSERT_NEAR(prefix[i], full[i], 1e-4f) << i;
        }
        vec steer(hp.n_embd, 0.0f);
        if (steered) {
            for (size_t i = 0; i < steer.size(); ++i) {
                // Repeats -0.5, -0.25, 0, 0.25, 0.5 over the embedding.
                steer[i] = 0.25f * (float)((int)i % 5 - 2);
            }
        }
        vec mixes;
        const vec step =
            run_cached(model(), c, rows.data() + (size_t)(n - 1) * width, 1, n - 1, n_rows, true, steer, &mixes);
        ASSERT_EQ(step.size(), per_row);
        ASSERT_EQ(mixes.size(), 2 * (size_t)hp.n_embd);
        for (uint32_t e = 0; e < hp.n_embd; ++e) {
            // Point 0 has emb_norm as its one source, so without steering the mixture equals it,
            // and with steering it differs by exactly the added vector.
            ASSERT_NEAR(mixes[hp.n_embd + e], mixes[e] + steer[e], 1e-6f);
        }
        double diff = 0.0;
        for (size_t i = 0; i < per_row; ++i) {
            diff = std::max(diff, (double)std::fabs(step[i] - full[(n - 1) * per_row + i]));
        }
        if (steered) {
            // The change must be well above rounding noise, ten times the bound of the other
            // branch, to show that steering reaches the logits.
            EXPECT_GT(diff, 1e-3);
        } else {
            EXPECT_LT(diff, 1e-4);
        }
    }
}

TEST_F(FullGraphRuns, RefusesBadCellsAndUnloadedAccents) {
    const kavel3_hparams & hp = model().hparams;
    const int width = (int)hp.n_codebooks + 1;
    struct bad_cell {
        int row, column;
        float value;
    };
    // The text table has text_vocab rows, one for padding and the extra tokens, so this count is
    // the first id past its end.
    const float text_rows = (float)(hp.text_vocab + 1 + model().text_extra_tokens);
    // The cells cover a fraction, a negative id, NaN, infinity and, for both tables, the first id
    // out of range. Each case spoils one cell of an otherwise valid prompt, so the position and
    // column in the message can be checked exactly.
    const std::vector<bad_cell> cases = {
        {0, 0, 1.5f}, {1, 3, -1.0f}, {2, 10, NAN}, {1, 9, INFINITY}, {2, 0, 4098.0f}, {0, 10, text_rows},
    };
    for (const bad_cell & c : cases) {
        vec rows = prompt_rows(model(), 3, 5);
        rows[(size_t)c.row * width + c.column] = c.value;
        testing::internal::CaptureStderr();
        vec logits;
        EXPECT_FALSE(kavel3_logits(model(), rows.data(), 3, kavel3_conditioning(), logits));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavel3: invalid token at position " + std::to_string(c.row) +
                                                              " column " + std::to_string(c.column) + "\n");
        // A refused prompt leaves the output empty.
        EXPECT_TRUE(logits.empty());
    }
    // The text padding id is an ordinary cell.
    vec rows = prompt_rows(model(), 3, 6);
    // Index 10 is the text column of row 0.
    rows[10] = (float)hp.text_vocab;
    EXPECT_TRUE(valid_ids(model(), rows.data(), 3));

    // The context length is the longest prompt.
    const vec longest = prompt_rows(model(), (int)hp.n_ctx + 1, 7);
    // The same buffer tests both sides of the limit: n_ctx rows pass, one more row is refused.
    EXPECT_TRUE(valid_ids(model(), longest.data(), (int)hp.n_ctx));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(valid_ids(model(), longest.data(), (int)hp.n_ctx + 1));
    EXPECT_FALSE(valid_ids(model(), longest.data(), 0));
    // A wrong row count is refused without a message, unlike a bad cell.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    kavel3_conditioning cond;
    // The fixture has no accents attached, so a request for adapter 0 at full strength has to
    // fail.
    cond.accent = 0;
    cond.accent_strength = 1.0f;
    testing::internal::CaptureStderr();
    vec logits;
    EXPECT_FALSE(kavel3_logits(model(), rows.data(), 3, cond, logits));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kavel3: accent adapter 0 is not loaded (or its strength is not finite)\n");
}

// A router shift steers the choice of experts of the rows with that accent; a
// strength of 0 leaves the run exactly as without accents.
TEST_F(FullGraphRuns, AccentRouterShiftMovesTheChoice) {
    kavel3_model & m = const_cast<kavel3_model &>(model());
    const int n = 5;
    const vec rows = prompt_rows(m, n, 11);
    kavel3_accents accents;
    accents.count = 1;
    accents.router_shifts[1] = {{100.0f, 100.0f, 0.0f, 0.0f}};  // experts 0 and 1 of layer 1 lose
    // The model now points at a local object, so this has to be undone before the test returns.
    m.accents = &accents;
    kavel3_conditioning cond;
    cond.accent = 0;
    vec plain, zero;
    std::vector<kavel3_moe_act> shifted;
    // Results go into plain bools, because a failing ASSERT here would return at once and leave
    // the shared model pointing at the destroyed accents. The checks follow once the pointer is
    // cleared.
    const bool ok_plain = kavel3_logits(m, rows.data(), n, kavel3_conditioning(), plain);
    cond.accent_strength = 0.0f;
    const bool ok_zero = kavel3_logits(m, rows.data(), n, cond, zero);
    cond.accent_strength = 1.0f;
    const bool ok_shift = kavel3_moe_capture(m, rows.data(), n, cond, shifted);
    m.accents = nullptr;
    ASSERT_TRUE(ok_plain && ok_zero && ok_shift);
    // Exact equality, no tolerance: strength 0 must not change a single value.
    EXPECT_EQ(plain, zero);
    ASSERT_FALSE(shifted.empty());
    // Layer 0 is dense, so the first captured entry is layer 1, the one that was shifted.
    ASSERT_EQ(shifted[0].layer, 1);
    // Each token picks two of four experts. With 0 and 1 pushed down by 100, just 2 and 3 remain.
    for (int32_t e : shifted[0].moe_sel) {
        EXPECT_TRUE(e == 2 || e == 3) << e;
    }
}

TEST_F(FullGraphRuns, ValidateReportsADirectoryItCannotCreate) {
    const std::string base = fixture::test_dir();
    // Puts a regular file where a parent directory would be needed. The temporary stream closes at
    // the end of the statement, so the file exists before the run.
    std::ofstream(base + "/plain-file") << "x";
    const vec rows = prompt_rows(model(), 2, 8);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_validate(model(), rows.data(), 2, kavel3_conditioning(), base + "/plain-file/sub", 0));
    const std::string err = testing::internal::GetCapturedStderr();
    // rfind with start 0 tests for a prefix. The system's error text after the colon differs
    // between platforms and is left open.
    EXPECT_EQ(err.rfind("kavel3: cannot create '" + base + "/plain-file/sub': ", 0), 0u) << err;
}

TEST_F(FullGraphRuns, ExpertCaptureFollowsTheMask) {
    kavel3_model & m = const_cast<kavel3_model &>(model());
    const int n = 5;
    const vec rows = prompt_rows(m, n, 9);
    testing::internal::CaptureStderr();
    // Restricts layer 2 to experts 1 and 3 and leaves the other layers free, so that both outcomes
    // can be compared in one run.
    ASSERT_TRUE(kavel3_set_expert_mask(m, {{2, {1, 3}}}));
    testing::internal::GetCapturedStderr();
    std::vector<kavel3_moe_act> acts;
    const bool ok = kavel3_moe_capture(m, rows.data(), n, kavel3_conditioning(), acts);
    testing::internal::CaptureStderr();
    // An empty mask lifts the restriction from the shared model before the checks that could end
    // the test.
    kavel3_set_expert_mask(m, {});
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ok);
    // One entry for each MoE layer, 1 to 4, in layer order.
    ASSERT_EQ(acts.size(), 4u);
    for (size_t i = 0; i < acts.size(); ++i) {
        const kavel3_moe_act & a = acts[i];
        const kavel3_layer & l = m.layers[a.layer];
        EXPECT_EQ(a.layer, (int)i + 1);
        EXPECT_EQ(a.latent_dim, l.ffn_latent_down->ne[1]);
        EXPECT_EQ(a.expert_dim, l.ffn_up_exps->ne[1]);
        EXPECT_EQ(a.n_used, 2);
        EXPECT_EQ(a.n_tokens, n);
        EXPECT_EQ(a.moe_in.size(), (size_t)a.latent_dim * n);
        EXPECT_EQ(a.moe_y.size(), (size_t)a.expert_dim * 2 * n);
        ASSERT_EQ(a.moe_sel.size(), (size_t)2 * n);
        for (size_t r = 0; r < (size_t)n; ++r) {
            // Selections are stored two per token: those of token r sit at 2r and 2r + 1.
            const int e0 = a.moe_sel[2 * r], e1 = a.moe_sel[2 * r + 1];
            EXPECT_NE(e0, e1);
            if (a.layer == 2) {
                // Two distinct experts out of an allowed pair means that both are used by every
                // token.
                EXPECT_TRUE((e0 == 1 || e0 == 3) && (e1 == 1 || e1 == 3)) << e0 << " " << e1;
            } else {
                EXPECT_TRUE(e0 >= 0 && e0 < 4 && e1 >= 0 && e1 < 4);
            }
        }
    }
}

// The largest layer count the loader accepts fits the graph's node budget.
TEST(FullGraphBudget, LargestModelBuildsWithCaptures) {
    fixture::backbone_options options;
    options.n_layer = 128;
    options.n_embd = 16;
    // The widths are tiny because the node count under test comes from the 128 layers; small
    // tensors keep memory and time low.
    options.n_ff = 16;
    options.expert_ff = 8;
    options.latent = 8;
    options.gdn_n_head = 1;
    options.matrix_type = GGML_TYPE_F32;
    loaded_backbone big(options, "big.gguf");
    testing::internal::CaptureStderr();
    const vec rows = prompt_rows(big.model, 2, 10);
    const std::string dir = fixture::test_dir() + "/dumps";
    // -1 runs all layers with their dumps, so the nodes kept for capture count against the budget
    // too.
    const bool ok = kavel3_validate(big.model, rows.data(), 2, kavel3_conditioning(), dir, -1);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ok) << err;
    EXPECT_TRUE(std::filesystem::exists(dir + "/logits.npy"));
    // Layers count from 0, so 127 is the last one.
    EXPECT_TRUE(std::filesystem::exists(dir + "/layer_x_127.npy"));
}

}  // namespace
