/*
 * Exercises prompt building and what follows from it: a prompt is a row-major grid of token ids
 * plus a conditioning record, and the tests compare both with hand-derived layouts. Most tests
 * start from a shared fixture model, or from an editable copy of its hyperparameters, build a
 * prompt, and pass it on to the speaker-free twin, the prefill codes or the conditioning check.
 * The sidecar tests save and load the part of a prompt that the id grid cannot hold, and the last
 * test has numpy read the grid. Refusals are checked by exact message and by what they leave in
 * the output object, which differs between functions: a refused build resets it, while a refused
 * twin or sidecar load leaves it alone.
 */
#include "kavel3-prompt.h"

#include "backbone-fixture.h"
#include "npy.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

using fixture::backbone_text;

namespace {

// Audio codebooks per row. A row has K + 1 = 11 cells: the codebooks in columns 0 to 9 and the
// text id in column 10.
constexpr int K = 10;
constexpr int PAD = 4097;       // audio padding id
constexpr int TEXT_PAD = 8196;  // text padding id

// One loaded fixture backbone per variant and process.
const kavel3_model & loaded(backbone_text text = backbone_text::phonemes) {
    // Indexed by the enum value. The slots live until the process ends, so the returned reference
    // stays valid, and later tests share the model: a test that needs other hyperparameters
    // changes a variant() instead.
    static std::unique_ptr<fixture::loaded_backbone> models[3];
    auto & slot = models[int(text)];
    if (!slot) {
        fixture::backbone_options o;
        o.text = text;
        slot = std::make_unique<fixture::loaded_backbone>(o);
    }
    return slot->model;
}

// A record with the loaded model's hyperparameters and tokenizer only (no
// weights), for variations of the hyperparameters.
kavel3_model variant() {
    kavel3_model m;
    m.hparams = loaded().hparams;
    m.tokenizer = loaded().tokenizer;
    m.text_extra_tokens = loaded().text_extra_tokens;
    return m;
}

// Text ids of "hello world" read from the fixture's vocabulary: the merges join
// it into "hello" and " world".
std::vector<int32_t> hello_world_ids() {
    const auto doc = nlohmann::json::parse(fixture::backbone_tokenizer_json());
    const auto & vocab = doc["model"]["vocab"];
    // \xC4\xA0 is UTF-8 for U+0120, which byte-level BPE vocabularies use for a leading space.
    // Text ids are the vocabulary ids shifted up by 4, and the two words stand between ids 2 and
    // 3, so this text takes four rows.
    return { 2, vocab["hello"].get<int>() + 4, vocab["\xC4\xA0world"].get<int>() + 4, 3 };
}

// Row and column access to the flat id vector: row 2, column K is element 2 * 11 + 10 = 32. It
// keeps a reference, so the prompt must outlive it, and a rebuild of the same prompt shows
// through.
struct cells {
    const kavel3_prompt & p;
    int32_t operator()(int row, int col) const { return p.ids[size_t(row) * (K + 1) + col]; }
    // An all-pad row carries no ids of its own. Speaker and condition rows look like this because
    // their content is in the conditioning record, and the conditioning check relies on the same
    // pattern.
    bool all_pad(int row) const {
        for (int k = 0; k < K; k++) {
            if ((*this)(row, k) != PAD) return false;
        }
        return (*this)(row, K) == TEXT_PAD;
    }
};

// 192 is the length the conditioning check demands. The options take only a raw pointer to these
// values, so callers keep the vector in a named variable until the build is done.
std::vector<float> speaker(float value = 0.25f) {
    return std::vector<float>(192, value);
}

// Passes the error string by pointer. Tests that want the message on stderr call
// kavel3_build_prompt directly with a null pointer.
bool build(const kavel3_model & m, const std::string & text, const kavel3_prompt_options & o, kavel3_prompt & p,
           std::string & err) {
    return kavel3_build_prompt(m, text, o, p, &err);
}

// ---------------------------------------------------------------------------
// Building

TEST(PromptBuild, TextOnlyPromptHoldsJustTheTextRows) {
    kavel3_model m = variant();
    // The count and the per-condition lists are emptied together so that they still agree. With no
    // conditions, no speaker and no silence, the text rows are all that is left.
    m.hparams.n_conditions = 0;
    m.hparams.condition_buckets.clear();
    m.hparams.condition_names.clear();
    kavel3_prompt_options o;
    o.silence_prefill_frames = 0;
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello world", o, p, err)) << err;
    const std::vector<int32_t> text = hello_world_ids();
    ASSERT_EQ(p.rows, int(text.size()));
    ASSERT_EQ(p.ids.size(), text.size() * (K + 1));
    cells c{ p };
    for (int r = 0; r < p.rows; r++) {
        for (int k = 0; k < K; k++) EXPECT_EQ(c(r, k), PAD);
        EXPECT_EQ(c(r, K), text[r]);
    }
    EXPECT_EQ(p.speaker_rows, 0);
    EXPECT_EQ(p.prefill_frames, 0);
    EXPECT_EQ(p.conditioning.speaker_row, -1);
    // The condition block starts right after the speaker rows, so its index is 0 here even though
    // the block has no rows.
    EXPECT_EQ(p.conditioning.condition_row, 0);
    EXPECT_TRUE(p.conditioning.condition_buckets.empty());
}

TEST(PromptBuild, LaysOutSpeakerConditionTextAndSilenceRows) {
    const kavel3_model & m = loaded();
    const std::vector<float> emb = speaker(0.5f);
    kavel3_prompt_options o;
    EXPECT_EQ(o.silence_prefill_frames, 3);  // the generation default
    o.speaker_embedding = emb.data();
    // The 3 for the second condition is its "unknown" value, one past its last real bucket, and is
    // a legal choice.
    o.condition_buckets = { 1, 3, 0 };
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello world", o, p, err)) << err;
    const std::vector<int32_t> text = hello_world_ids();
    const int N = int(text.size());
    // One speaker row, three condition rows, four text rows and three silence rows make 11 rows,
    // or 121 cells.
    ASSERT_EQ(p.rows, 1 + 3 + N + 3);
    ASSERT_EQ(p.ids.size(), size_t(p.rows) * (K + 1));
    cells c{ p };
    for (int r = 0; r < 4; r++) EXPECT_TRUE(c.all_pad(r)) << r;
    for (int i = 0; i < N; i++) EXPECT_EQ(c(4 + i, K), text[i]);
    const std::vector<int32_t> & silence = fixture::k_backbone_silence_frame;
    for (int j = 0; j < 3; j++) {
        const int r = 4 + N + j;
        EXPECT_EQ(c(r, K), TEXT_PAD);
        // Codebook k starts k rows late. Silence row 0 holds one code, row 1 two and row 2 three,
        // with padding in the rest. Unlike a reference prefix, the silence block gets no extra
        // rows to finish its delayed codebooks.
        for (int k = 0; k < K; k++) EXPECT_EQ(c(r, k), k <= j ? silence[k] : PAD) << r << "," << k;
    }
    EXPECT_EQ(p.speaker_rows, 1);
    EXPECT_EQ(p.prefill_frames, 3);
    EXPECT_EQ(p.conditioning.speaker_row, 0);
    EXPECT_EQ(p.conditioning.speaker_embedding, emb);
    EXPECT_EQ(p.conditioning.condition_row, 1);
    EXPECT_EQ(p.conditioning.condition_buckets, (std::vector<int32_t>{ 1, 3, 0 }));
    EXPECT_EQ(p.conditioning.accent, -1);
    EXPECT_EQ(p.conditioning.accent_strength, 0.0f);

    // empty buckets: every condition "unknown", i.e. its bucket count
    o.condition_buckets.clear();
    // Builds into the same prompt again: the buckets of the first build must be replaced, not kept
    // or extended. The counts are 4, 3 and 5, as the range messages in the refusal tests show.
    ASSERT_TRUE(build(m, "hello world", o, p, err)) << err;
    EXPECT_EQ(p.conditioning.condition_buckets, fixture::k_backbone_condition_buckets);
}

TEST(PromptBuild, PutsReferenceCodesInTheDelayPattern) {
    const kavel3_model & m = loaded();
    // Both lengths are shorter than K, so the first and last frames overlap in the delay pattern
    // and no row has all its codebooks filled.
    for (int R : { 1, 4 }) {
        // Each code tells where it came from: frame 3, codebook 7 is 307. A code in the wrong cell
        // therefore shows up as a wrong number.
        std::vector<int32_t> codes(size_t(R) * K);
        for (int f = 0; f < R; f++)
            for (int k = 0; k < K; k++) codes[size_t(f) * K + k] = 100 * f + k;
        kavel3_prompt_options o;
        o.reference_codes = codes.data();
        o.reference_frames = R;
        o.silence_prefill_frames = 0;
        kavel3_prompt p;
        std::string err;
        ASSERT_TRUE(build(m, "hello", o, p, err)) << err;
        // The last codebook of the last frame lands in row (R - 1) + (K - 1), so the block needs R
        // + K - 1 rows: 10 for one frame and 13 for four.
        ASSERT_EQ(p.speaker_rows, R + K - 1);
        EXPECT_EQ(p.conditioning.condition_row, R + K - 1);
        EXPECT_EQ(p.conditioning.speaker_row, -1);
        cells c{ p };
        for (int r = 0; r < R + K - 1; r++) {
            EXPECT_EQ(c(r, K), TEXT_PAD);
            for (int k = 0; k < K; k++) {
                const int f = r - k;  // the frame whose codebook k sits in row r
                // With R = 4, row 5 holds 302, 203, 104 and 5 in codebooks 2 to 5. Codebooks 0 and
                // 1 have run out of frames (f = 5 and 4) and codebooks 6 to 9 have not started (f
                // below 0), so those cells are padding.
                EXPECT_EQ(c(r, k), f >= 0 && f < R ? 100 * f + k : PAD) << R << ": " << r << "," << k;
            }
        }
        for (int r = R + K - 1; r < R + K - 1 + 3; r++) EXPECT_TRUE(c.all_pad(r));  // condition rows
    }
}

TEST(PromptBuild, RefusesInputsItCannotHonour) {
    const kavel3_model & m = loaded();
    const std::vector<float> emb = speaker();
    std::vector<float> nan_emb = speaker();
    nan_emb[100] = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> inf_emb = speaker();
    inf_emb[0] = -std::numeric_limits<float>::infinity();
    // Long enough for the largest frame count in the table, so the 901-frame case is refused for
    // its count and not for a short buffer.
    const std::vector<int32_t> codes(901 * K, 5);
    std::vector<int32_t> bad_code(2 * K, 5);
    // Element 13 is codebook 3 of frame 1. 4096 is one past 4095, the largest code that
    // AcceptsTheLimitsThemselves uses.
    bad_code[13] = 4096;
    std::vector<int32_t> negative_code(2 * K, 5);
    negative_code[0] = -1;
    const std::string group_error = "Pronunciation groups: Phones outside the inventory: ['q']";

    // The setters must not capture anything, or they would not convert to plain function pointers;
    // that is why the embedding and codes come in as arguments. The cases that pair an embedding
    // with only half a reference break two rules at once, and their message shows that mutual
    // exclusion is tested before the prefix itself.
    struct {
        const char * what;
        void (*set)(kavel3_prompt_options &, const std::vector<float> &, const std::vector<int32_t> &);
        std::string message;
    } cases[] = {
        { "embedding and codes", [](auto & o, auto & e, auto & c) { o.speaker_embedding = e.data(); o.reference_codes = c.data(); o.reference_frames = 2; },
          "a speaker embedding and a reference prefix are mutually exclusive" },
        { "embedding and a null-length codes pointer", [](auto & o, auto & e, auto & c) { o.speaker_embedding = e.data(); o.reference_codes = c.data(); },
          "a speaker embedding and a reference prefix are mutually exclusive" },
        { "embedding and frames", [](auto & o, auto & e, auto &) { o.speaker_embedding = e.data(); o.reference_frames = 1; },
          "a speaker embedding and a reference prefix are mutually exclusive" },
        { "901 frames", [](auto & o, auto &, auto & c) { o.reference_codes = c.data(); o.reference_frames = 901; }, "invalid reference-code prefix" },
        { "negative frames", [](auto & o, auto &, auto & c) { o.reference_codes = c.data(); o.reference_frames = -1; }, "invalid reference-code prefix" },
        { "frames without codes", [](auto & o, auto &, auto &) { o.reference_frames = 3; }, "invalid reference-code prefix" },
        { "codes without frames", [](auto & o, auto &, auto & c) { o.reference_codes = c.data(); }, "invalid reference-code prefix" },
        { "31 silence frames", [](auto & o, auto &, auto &) { o.silence_prefill_frames = 31; }, "silence prefill must be 0..30 frames" },
        { "negative silence", [](auto & o, auto &, auto &) { o.silence_prefill_frames = -1; }, "silence prefill must be 0..30 frames" },
        { "two buckets", [](auto & o, auto &, auto &) { o.condition_buckets = { 0, 0 }; }, "expected 3 condition buckets" },
        { "bucket past unknown", [](auto & o, auto &, auto &) { o.condition_buckets = { 0, 4, 0 }; },
          "condition bucket 4 for fmax outside 0..2 (3 = unknown)" },
        { "negative bucket", [](auto & o, auto &, auto &) { o.condition_buckets = { -1, 0, 0 }; },
          "condition bucket -1 for loudness outside 0..3 (4 = unknown)" },
    };
    for (const auto & c : cases) {
        // Fresh options for each case, so that a setting from one case cannot cause the refusal of
        // the next.
        kavel3_prompt_options o;
        c.set(o, emb, codes);
        kavel3_prompt p;
        // Stale values make the reset visible. A new prompt already has speaker_row -1 and no ids,
        // so it would pass the checks below even if the builder never touched it.
        p.rows = 7;
        p.ids.assign(3, 1);
        p.conditioning.speaker_row = 2;
        std::string err;
        EXPECT_FALSE(build(m, "hello", o, p, err)) << c.what;
        EXPECT_EQ(err, c.message) << c.what;
        // a refused build leaves the prompt reset
        EXPECT_TRUE(p.ids.empty()) << c.what;
        EXPECT_EQ(p.rows, 0);
        EXPECT_EQ(p.conditioning.speaker_row, -1);
    }

    // Returns the message of a build that must fail, for inputs that do not fit the table because
    // they need their own text or buffers.
    auto refusal = [&](const std::string & text, const kavel3_prompt_options & o) {
        kavel3_prompt p;
        std::string err;
        EXPECT_FALSE(build(m, text, o, p, err)) << text;
        return err;
    };
    kavel3_prompt_options o;
    o.speaker_embedding = nan_emb.data();
    EXPECT_EQ(refusal("hello", o), "speaker embedding contains a non-finite value");
    o.speaker_embedding = inf_emb.data();
    EXPECT_EQ(refusal("hello", o), "speaker embedding contains a non-finite value");
    // Drops the embedding pointer. If it stayed, the reference cases below would be refused for
    // mixing an embedding with a reference.
    o = kavel3_prompt_options();
    // The bytes EE 80 82 are U+E002, placed here after an "x". In the next line U+E000 and U+E001
    // enclose the "q", and the group's own message must arrive without an added prefix.
    EXPECT_EQ(refusal("x\xEE\x80\x82", o), "The start marker (U+E002) must be the first character of the text, once");
    EXPECT_EQ(refusal("\xEE\x80\x80q\xEE\x80\x81", o), group_error);
    o.reference_codes = bad_code.data();
    o.reference_frames = 2;
    EXPECT_EQ(refusal("hello", o), "reference contains a nonordinary audio code");
    o.reference_codes = negative_code.data();
    EXPECT_EQ(refusal("hello", o), "reference contains a nonordinary audio code");
    // the context is checked before the codes: 11 reference rows alone overflow 10 positions
    kavel3_model tight = variant();
    // The options still hold the negative code, so both checks could refuse this build and the
    // message tells which one ran first. Two frames take 2 + 10 - 1 = 11 rows.
    tight.hparams.n_ctx = 10;
    {
        kavel3_prompt q;
        std::string err;
        EXPECT_FALSE(build(tight, "hello", o, q, err));
        EXPECT_EQ(err, "prompt exceeds the 10-position context");
    }

    // without an error string the refusal is printed
    kavel3_prompt p;
    o = kavel3_prompt_options();
    o.silence_prefill_frames = 40;
    // The printed form is the same message with "kavel3: " in front and a newline after it.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_build_prompt(m, "hello", o, p, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavel3: silence prefill must be 0..30 frames\n");
}

TEST(PromptBuild, AcceptsTheLimitsThemselves) {
    // Largest accepted frame count, filled with the largest accepted code.
    std::vector<int32_t> codes(900 * K, 4095);
    kavel3_prompt_options o;
    o.reference_codes = codes.data();
    o.reference_frames = 900;
    o.silence_prefill_frames = 30;
    o.condition_buckets = fixture::k_backbone_condition_buckets;  // all "unknown"
    kavel3_model big = variant();
    // Raises the context well above the 945 rows needed, so that only the limits on the options
    // are at stake.
    big.hparams.n_ctx = 4096;
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(big, "hello", o, p, err)) << err;
    // 909 reference rows, 3 condition rows, 3 text rows (one token between ids 2 and 3) and 30
    // silence rows: 945.
    EXPECT_EQ(p.rows, 900 + K - 1 + 3 + 3 + 30);  // "hello" is one token

    // a prompt of exactly n_ctx rows fits, one more row does not
    kavel3_model tight = variant();
    tight.hparams.n_ctx = uint32_t(p.rows);
    ASSERT_TRUE(build(tight, "hello", o, p, err)) << err;
    // Read p.rows before the build below, which is refused and so resets p. For the same reason
    // the expected message takes its number from tight.
    tight.hparams.n_ctx = uint32_t(p.rows - 1);
    EXPECT_FALSE(build(tight, "hello", o, p, err));
    EXPECT_EQ(err, "prompt exceeds the " + std::to_string(tight.hparams.n_ctx) + "-position context");
}

// ---------------------------------------------------------------------------
// Conditions, twin, prefill codes, conditioning check

TEST(PromptConditions, LooksUpNamesAndBuckets) {
    // Names must match exactly, including case; an empty or unknown name gives -1.
    kavel3_model m = variant();
    EXPECT_EQ(kavel3_condition_index(m, "loudness"), 0);
    EXPECT_EQ(kavel3_condition_index(m, "speaking_rate"), 2);
    EXPECT_EQ(kavel3_condition_index(m, ""), -1);
    EXPECT_EQ(kavel3_condition_index(m, "Loudness"), -1);

    // A bucket is the number of edges at or below the value, so a value equal to an edge belongs
    // to the upper side: -31 gives 0, -30 and -25 give 1, -20 gives 2.
    m.hparams.condition_edges[0] = { -30.0f, -20.0f };
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, infinities and condition indexes outside 0..2 give -1, which is not the "unknown"
    // bucket: the builder refuses -1. The last two cases use the fixture's own edges.
    struct { int condition; double value; int bucket; } cases[] = {
        { 0, -31, 0 }, { 0, -30, 1 }, { 0, -25, 1 }, { 0, -20, 2 }, { 0, 0, 2 },
        { 0, std::nan(""), -1 }, { 0, inf, -1 }, { 0, -inf, -1 }, { 3, 0, -1 }, { -1, 0, -1 },
        { 2, 11.0, 2 }, { 1, 7999.0, 0 },
    };
    for (const auto & c : cases) {
        EXPECT_EQ(kavel3_condition_bucket(m, c.condition, c.value), c.bucket) << c.condition << " " << c.value;
    }
}

TEST(PromptTwin, DropsTheSpeakerPrefixAndForgetsTheConditions) {
    const kavel3_model & m = loaded();
    const std::vector<float> emb = speaker();
    kavel3_prompt_options o;
    o.speaker_embedding = emb.data();
    o.condition_buckets = { 0, 1, 2 };
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello world", o, p, err)) << err;
    // The builder leaves the accent unset, so it is set by hand here; otherwise the twin's cleared
    // accent would prove nothing.
    p.conditioning.accent = 2;
    p.conditioning.accent_strength = 0.5f;
    kavel3_prompt twin;
    ASSERT_TRUE(kavel3_build_cfg_twin(m, p, twin));
    EXPECT_EQ(twin.rows, p.rows - 1);
    // The twin is the same grid without its first row of 11 cells. Text and silence rows move up
    // unchanged, which is why prefill_frames stays the same while condition_row goes from 1 to 0.
    EXPECT_EQ(twin.ids, std::vector<int32_t>(p.ids.begin() + (K + 1), p.ids.end()));
    EXPECT_EQ(twin.speaker_rows, 0);
    EXPECT_EQ(twin.prefill_frames, p.prefill_frames);
    EXPECT_EQ(twin.conditioning.speaker_row, -1);
    EXPECT_TRUE(twin.conditioning.speaker_embedding.empty());
    EXPECT_EQ(twin.conditioning.condition_row, 0);
    EXPECT_EQ(twin.conditioning.condition_buckets, fixture::k_backbone_condition_buckets);
    EXPECT_EQ(twin.conditioning.accent, -1);
    EXPECT_EQ(twin.conditioning.accent_strength, 0.0f);

    std::vector<int32_t> codes(5 * K, 1);
    kavel3_prompt_options r;
    r.reference_codes = codes.data();
    r.reference_frames = 5;
    ASSERT_TRUE(build(m, "hello world", r, p, err)) << err;
    ASSERT_TRUE(kavel3_build_cfg_twin(m, p, twin));
    // A reference prefix is dropped together with its delay tail: 5 + 10 - 1 = 14 rows, not just
    // the 5 frames.
    EXPECT_EQ(twin.rows, p.rows - (5 + K - 1));
    EXPECT_EQ(twin.conditioning.condition_row, 0);
}

TEST(PromptTwin, RefusesPromptsWithoutASpeakerPrefix) {
    const kavel3_model & m = loaded();
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello", kavel3_prompt_options(), p, err)) << err;
    kavel3_prompt twin;
    // A marker value that must survive all three refusals below.
    twin.rows = 99;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_build_cfg_twin(m, p, twin));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "kavel3: speaker CFG needs a speaker prompt (speaker embedding or reference)\n");
    // A prefix as long as the whole prompt would leave the twin without any rows.
    p.speaker_rows = p.rows;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_build_cfg_twin(m, p, twin));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavel3: inconsistent prompt for speaker CFG\n");
    p.speaker_rows = 1;
    // The prefix length is valid again, but one cell is gone, so the ids no longer fill rows * (K
    // + 1) cells.
    p.ids.pop_back();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(kavel3_build_cfg_twin(m, p, twin));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavel3: inconsistent prompt for speaker CFG\n");
    EXPECT_EQ(twin.rows, 99);  // untouched
}

TEST(PromptPrefill, ReturnsTheSilenceRowsAsTheyStand) {
    const kavel3_model & m = loaded();
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello", kavel3_prompt_options(), p, err)) << err;
    const std::vector<int32_t> & s = fixture::k_backbone_silence_frame;
    std::vector<int32_t> expected;
    // Only the audio columns come back, ten per row without the text cell, and the delay padding
    // is kept: the first row is one silence code followed by nine pads.
    for (int f = 0; f < 3; f++)
        for (int k = 0; k < K; k++) expected.push_back(k <= f ? s[k] : PAD);
    EXPECT_EQ(kavel3_prefill_codes(m, p), expected);

    p.prefill_frames = 0;
    EXPECT_TRUE(kavel3_prefill_codes(m, p).empty());
    // a sidecar may claim more prefill rows than the prompt file holds
    p.prefill_frames = p.rows + 1;
    EXPECT_TRUE(kavel3_prefill_codes(m, p).empty());
}

// The conditioning check and the .npy file take rows as float32. It holds integers exactly up to
// 2^24, far above both padding ids, so those survive the conversion.
std::vector<float> as_float(const kavel3_prompt & p) {
    return std::vector<float>(p.ids.begin(), p.ids.end());
}

// Returns what the check printed, empty on success. It also ties the two results together: a
// passing check must print nothing and a failing one must print something.
std::string check(const kavel3_model & m, const std::vector<float> & rows, const kavel3_conditioning & c) {
    testing::internal::CaptureStderr();
    const bool ok = kavel3_check_conditioning(m, rows.data(), int(rows.size() / (K + 1)), c);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, printed.empty()) << printed;
    return printed;
}

TEST(PromptConditioning, AcceptsBuiltPromptsAndRefusesMismatches) {
    const kavel3_model & m = loaded();
    const std::vector<float> emb = speaker();
    kavel3_prompt_options o;
    o.speaker_embedding = emb.data();
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello", o, p, err)) << err;
    const std::vector<float> rows = as_float(p);
    const int n_rows = p.rows;
    EXPECT_EQ(check(m, rows, p.conditioning), "");  // buckets equal to their counts: unknown

    // The rows stay fixed and only the record changes. Row 0 is the speaker, 1 to 3 the
    // conditions, 4 to 6 the text and 7 to 9 the silence, so a condition block starting at 2
    // covers 2, 3 and 4 and hits text. Moving a block also leaves a pad row unclaimed, yet the
    // misplaced row is what gets reported, so that test comes first.
    struct { const char * what; void (*change)(kavel3_conditioning &, int); std::string message; } cases[] = {
        { "short embedding", [](auto & c, int) { c.speaker_embedding.pop_back(); }, "kavel3: expected a 192-value speaker embedding\n" },
        { "nan", [](auto & c, int) { c.speaker_embedding[5] = std::nanf(""); }, "kavel3: speaker embedding contains a non-finite value\n" },
        { "speaker row past the end", [](auto & c, int n) { c.speaker_row = n; }, "" },
        { "speaker row on text", [](auto & c, int) { c.speaker_row = 4; }, "kavel3: conditioning row 4 is not an all-pad row\n" },
        { "two buckets", [](auto & c, int) { c.condition_buckets.pop_back(); }, "kavel3: expected 3 condition buckets\n" },
        { "bucket past unknown", [](auto & c, int) { c.condition_buckets[2] = 6; },
          "kavel3: condition bucket 6 for speaking_rate outside 0..4 (5 = unknown)\n" },
        { "condition rows on text", [](auto & c, int) { c.condition_row = 2; }, "kavel3: conditioning row 4 is not an all-pad row\n" },
        { "no condition rows", [](auto & c, int) { c.condition_row = -1; }, "kavel3: all-pad row 1 has no speaker/condition embedding\n" },
        { "no speaker row", [](auto & c, int) { c.speaker_row = -1; c.speaker_embedding.clear(); },
          "kavel3: all-pad row 0 has no speaker/condition embedding\n" },
    };
    for (const auto & c : cases) {
        kavel3_conditioning cond = p.conditioning;
        c.change(cond, n_rows);
        // An empty message stands for the one case whose row number depends on the prompt's
        // length. An index past the end is reported like a row that is not all padding.
        const std::string expected =
            c.message.empty() ? "kavel3: conditioning row " + std::to_string(n_rows) + " is not an all-pad row\n" : c.message;
        EXPECT_EQ(check(m, rows, cond), expected) << c.what;
    }
}

TEST(PromptConditioning, CountsEditMarkerRows) {
    // Zero is a normal answer for a tokenizer without edit markers; -1 below is the separate
    // answer for a layout that does not add up.
    EXPECT_EQ(kavel3_edit_marker_rows(loaded(backbone_text::plain)), 0);
    EXPECT_EQ(kavel3_edit_marker_rows(loaded(backbone_text::phonemes)), 0);
    EXPECT_EQ(kavel3_edit_marker_rows(loaded(backbone_text::edit)), 2);
    kavel3_model m = variant();
    m.tokenizer.special_rows = 0;
    m.text_extra_tokens = 5;
    EXPECT_EQ(kavel3_edit_marker_rows(m), 5);  // every extra row is a marker row
    m = variant();
    m.text_extra_tokens += 1;  // special rows no longer the last rows
    EXPECT_EQ(kavel3_edit_marker_rows(m), -1);
}

// ---------------------------------------------------------------------------
// Sidecar

void write_file(const std::string & path, const std::string & text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PromptSidecar, NamesTheFileBesideThePrompt) {
    struct { const char * in; const char * out; } cases[] = {
        { "out/ids.npy", "out/ids.cond.json" }, { "ids.NPY", "ids.NPY.cond.json" }, { "ids", "ids.cond.json" },
        { "a.npy.npy", "a.npy.cond.json" },     { ".npy", ".cond.json" },           { "npy", "npy.cond.json" },
    };
    // One trailing ".npy" is removed, in lower case only, and ".cond.json" is appended to whatever
    // remains, even when nothing does.
    for (const auto & c : cases) EXPECT_EQ(kavel3_cond_path(c.in), c.out);
}

TEST(PromptSidecar, WritesCompactSortedJsonAndReadsItBack) {
    const std::string dir = fixture::test_dir();
    kavel3_prompt p;
    p.rows = 12;
    p.speaker_rows = 1;
    p.prefill_frames = 3;
    p.conditioning.speaker_row = 0;
    p.conditioning.speaker_embedding = { 0.5f, -1.25f };
    p.conditioning.condition_row = 1;
    p.conditioning.condition_buckets = { 3, 7, 9 };
    // The accent and the row count are set but must not appear in the file, which the comparison
    // of the whole text below confirms.
    p.conditioning.accent = 4;
    ASSERT_TRUE(kavel3_cond_save(dir + "/a.cond.json", p));
    EXPECT_EQ(fixture::read_file(dir + "/a.cond.json"),
              "{\"condition_buckets\":[3,7,9],\"condition_row\":1,\"prefill_frames\":3,"
              "\"speaker_embedding\":[0.5,-1.25],\"speaker_row\":0,\"speaker_rows\":1}\n");

    // Values that lose bits if written with too few digits. 0.1f has to be written as
    // 0.10000000149011612, and the smallest denormal and a value near the bottom of the normal
    // range have to come back unchanged.
    p.conditioning.speaker_embedding = { 0.1f, 1.0f, -3e-38f, 16777217.0f, std::numeric_limits<float>::denorm_min() };
    ASSERT_TRUE(kavel3_cond_save(dir + "/b.cond.json", p));
    EXPECT_NE(fixture::read_file(dir + "/b.cond.json").find("[0.10000000149011612,1.0,"), std::string::npos);
    kavel3_prompt back;
    // Loading fills in an existing prompt. The rows and ids set here must survive it, while the
    // stale accent must be cleared because the sidecar has no accent to replace it.
    back.rows = 12;
    back.ids = { 1, 2 };
    back.conditioning.accent = 3;
    back.conditioning.accent_strength = 1.0f;
    std::string err;
    ASSERT_TRUE(kavel3_cond_load(dir + "/b.cond.json", back, err)) << err;
    EXPECT_EQ(back.conditioning.speaker_embedding, p.conditioning.speaker_embedding);  // bit-exact floats
    EXPECT_EQ(back.conditioning.speaker_row, 0);
    EXPECT_EQ(back.conditioning.condition_row, 1);
    EXPECT_EQ(back.conditioning.condition_buckets, p.conditioning.condition_buckets);
    EXPECT_EQ(back.speaker_rows, 1);
    EXPECT_EQ(back.prefill_frames, 3);
    EXPECT_EQ(back.conditioning.accent, -1);
    EXPECT_EQ(back.conditioning.accent_strength, 0.0f);
    EXPECT_EQ(back.ids, (std::vector<int32_t>{ 1, 2 }));  // the cells come from the .npy
    EXPECT_EQ(back.rows, 12);

    // without a speaker there is no embedding key
    kavel3_prompt none;
    none.conditioning.condition_row = 0;
    ASSERT_TRUE(kavel3_cond_save(dir + "/c.cond.json", none));
    EXPECT_EQ(fixture::read_file(dir + "/c.cond.json"),
              "{\"condition_buckets\":[],\"condition_row\":0,\"prefill_frames\":0,\"speaker_row\":-1,\"speaker_rows\":0}\n");
}

TEST(PromptSidecar, ReportsWhatIsWrongWithAFile) {
    const std::string dir = fixture::test_dir();
    const nlohmann::json good = nlohmann::json::parse(
        "{\"condition_buckets\":[1,2,3],\"condition_row\":1,\"prefill_frames\":3,"
        "\"speaker_embedding\":[0.5],\"speaker_row\":0,\"speaker_rows\":1}");
    kavel3_prompt before;
    // 42 is in none of the files below, so it reveals a load that fails after it has already
    // changed the prompt.
    before.speaker_rows = 42;
    std::string err;
    kavel3_prompt p = before;
    EXPECT_FALSE(kavel3_cond_load(dir + "/absent.cond.json", p, err));
    // An absent file gives this bare word without the "invalid conditioning sidecar" prefix, so a
    // caller can tell it from a broken one.
    EXPECT_EQ(err, "missing");

    // The embedding counts as required here because the base document has speaker row 0; with a
    // negative row it may be left out.
    for (const char * key : { "condition_buckets", "condition_row", "prefill_frames", "speaker_embedding",
                              "speaker_row", "speaker_rows" }) {
        nlohmann::json doc = good;
        doc.erase(key);
        write_file(dir + "/x.cond.json", doc.dump());
        p = before;
        EXPECT_FALSE(kavel3_cond_load(dir + "/x.cond.json", p, err)) << key;
        EXPECT_EQ(err, std::string("invalid conditioning sidecar: [json.exception.out_of_range.403] key '") + key +
                           "' not found");
        EXPECT_EQ(p.speaker_rows, 42);  // unchanged
    }
    struct { std::string text; std::string message; } cases[] = {
        { good.dump() + " x", "invalid conditioning sidecar: [json.exception.parse_error.101]" },
        { "[1]", "invalid conditioning sidecar: [json.exception.type_error.304]" },
        { "/* c */" + good.dump(), "invalid conditioning sidecar: [json.exception.parse_error.101]" },
        { "{\"condition_buckets\":[],\"condition_row\":0,\"prefill_frames\":-1,\"speaker_row\":-1,\"speaker_rows\":0}",
          "negative speaker_rows/prefill_frames" },
        { "{\"condition_buckets\":[],\"condition_row\":0,\"prefill_frames\":0,\"speaker_row\":-1,\"speaker_rows\":-2}",
          "negative speaker_rows/prefill_frames" },
    };
    for (const auto & c : cases) {
        write_file(dir + "/y.cond.json", c.text);
        p = before;
        EXPECT_FALSE(kavel3_cond_load(dir + "/y.cond.json", p, err)) << c.text;
        // Only the start of the message is compared, since the JSON library adds its own details
        // after the error number.
        EXPECT_EQ(err.rfind(c.message, 0), 0u) << err;
        EXPECT_EQ(p.speaker_rows, 42);
    }

    // Every field with a wrong type, a fraction, a negative and an out-of-range value;
    // an empty message means the value loads and saves back as it was.
    const std::string bad = "invalid conditioning sidecar: ";
    // Some out-of-range integers would look valid if cut to 32 bits: -4294967295 would become 1
    // and 4294967299 would become 3, the very values in the base document. Integer fields refuse
    // 1.0 as well, while the embedding accepts the integer 3 but not 1e39, which is beyond
    // float32.
    struct { const char * key; const char * value; std::string message; } values[] = {
        { "condition_buckets", "3", bad + "\"condition_buckets\": 3 is not an array" },
        { "condition_buckets", "[1,true]", bad + "\"condition_buckets\": true is not a 32-bit integer" },
        { "condition_buckets", "[1.5]", bad + "\"condition_buckets\": 1.5 is not a 32-bit integer" },
        { "condition_buckets", "[-1,2147483647]", "" },
        { "condition_buckets", "[2147483648]", bad + "\"condition_buckets\": 2147483648 is not a 32-bit integer" },
        { "condition_buckets", "[-2147483649]", bad + "\"condition_buckets\": -2147483649 is not a 32-bit integer" },
        { "condition_row", "\"1\"", bad + "\"condition_row\": \"1\" is not a 32-bit integer" },
        { "condition_row", "1.0", bad + "\"condition_row\": 1.0 is not a 32-bit integer" },
        { "condition_row", "-1", "" },
        { "condition_row", "-4294967295", bad + "\"condition_row\": -4294967295 is not a 32-bit integer" },
        { "prefill_frames", "null", bad + "\"prefill_frames\": null is not a 32-bit integer" },
        { "prefill_frames", "2.5", bad + "\"prefill_frames\": 2.5 is not a 32-bit integer" },
        { "prefill_frames", "-3", "negative speaker_rows/prefill_frames" },
        { "prefill_frames", "4294967299", bad + "\"prefill_frames\": 4294967299 is not a 32-bit integer" },
        { "speaker_embedding", "{}", bad + "\"speaker_embedding\": {} is not an array" },
        { "speaker_embedding", "[\"0.5\"]", bad + "\"speaker_embedding\": \"0.5\" is not a float32 number" },
        { "speaker_embedding", "[-0.25,3,0.5]", "" },
        { "speaker_embedding", "[1e39]", bad + "\"speaker_embedding\": 1e+39 is not a float32 number" },
        { "speaker_row", "true", bad + "\"speaker_row\": true is not a 32-bit integer" },
        { "speaker_row", "0.5", bad + "\"speaker_row\": 0.5 is not a 32-bit integer" },
        { "speaker_row", "-2", "" },
        { "speaker_row", "2147483648", bad + "\"speaker_row\": 2147483648 is not a 32-bit integer" },
        { "speaker_rows", "[1]", bad + "\"speaker_rows\": [1] is not a 32-bit integer" },
        { "speaker_rows", "1.5", bad + "\"speaker_rows\": 1.5 is not a 32-bit integer" },
        { "speaker_rows", "-1", "negative speaker_rows/prefill_frames" },
        { "speaker_rows", "18446744073709551615", bad + "\"speaker_rows\": 18446744073709551615 is not a 32-bit integer" },
    };
    for (const auto & v : values) {
        nlohmann::json doc = good;
        // The table holds JSON text, so parsing it keeps the type under test, such as null, true
        // or a fraction.
        doc[v.key] = nlohmann::json::parse(v.value);
        write_file(dir + "/v.cond.json", doc.dump());
        p = before;
        const bool loaded = kavel3_cond_load(dir + "/v.cond.json", p, err);
        if (!v.message.empty()) {
            EXPECT_FALSE(loaded) << v.key << " " << v.value;
            EXPECT_EQ(err, v.message);
            EXPECT_EQ(p.speaker_rows, 42);
            continue;
        }
        ASSERT_TRUE(loaded) << v.key << " " << v.value << ": " << err;
        ASSERT_TRUE(kavel3_cond_save(dir + "/w.cond.json", p));
        // Saving writes no embedding when the speaker row is negative, so the expected document
        // must lose that key too.
        if (doc["speaker_row"].get<int>() < 0) doc.erase("speaker_embedding");
        // Compares parsed documents, not text: the embedding value 3 may come back as 3.0, and the
        // JSON library treats the two as equal.
        EXPECT_EQ(nlohmann::json::parse(fixture::read_file(dir + "/w.cond.json")), doc) << v.key << " " << v.value;
    }

    // a negative speaker row reads no embedding, even when one is there
    nlohmann::json doc = good;
    doc["speaker_row"] = -1;
    // Unknown keys are ignored, and the indented dump below shows that the layout of the text does
    // not matter either.
    doc["extra"] = true;
    write_file(dir + "/z.cond.json", doc.dump(2));
    p = before;
    // A leftover embedding must be cleared, or it would remain in a prompt that has no speaker
    // row.
    p.conditioning.speaker_embedding = { 1.0f };
    ASSERT_TRUE(kavel3_cond_load(dir + "/z.cond.json", p, err)) << err;
    EXPECT_TRUE(p.conditioning.speaker_embedding.empty());
    EXPECT_EQ(p.conditioning.speaker_row, -1);

    testing::internal::CaptureStderr();
    // Saving does not create missing directories; it returns false and names the path on stderr.
    EXPECT_FALSE(kavel3_cond_save(dir + "/no/such/dir/a.cond.json", p));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot write " + dir + "/no/such/dir/a.cond.json\n");
}

TEST(PromptFile, PromptRowsLoadInNumpyAsFloat32) {
    const char * python = fixture::numpy_python();
    // A missing interpreter skips the test instead of failing it.
    if (!python || !*python) GTEST_SKIP() << "no python with numpy";
    const kavel3_model & m = loaded();
    const std::vector<float> emb = speaker();
    kavel3_prompt_options o;
    o.speaker_embedding = emb.data();
    kavel3_prompt p;
    std::string err;
    ASSERT_TRUE(build(m, "hello world", o, p, err)) << err;
    const std::string path = fixture::test_dir() + "/ids.npy";
    const std::vector<float> values = as_float(p);
    ASSERT_TRUE(npy::save_f32(path, values.data(), { p.rows, K + 1 }));

    // Sums as int64 because a float32 sum could round. This prompt is 11 rows by 11 columns, so
    // its shape would not reveal swapped axes; the first cell of the last row does, since a
    // transposed grid would have the text cell of row 0 there.
    const std::string command = std::string(python) +
                                " -c \"import sys, numpy as np; a = np.load(sys.argv[1]); "
                                "print(a.dtype, *a.shape, int(a.astype(np.int64).sum()), int(a[-1, 0]))\" " + path;
    FILE * pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    ASSERT_NE(fgets(line, sizeof line, pipe), nullptr);
    pclose(pipe);
    long long sum = 0;
    for (int32_t id : p.ids) sum += id;
    std::ostringstream expected;
    // Ends with a newline because fgets keeps the one that print wrote.
    expected << "float32 " << p.rows << " " << K + 1 << " " << sum << " " << p.ids[size_t(p.rows - 1) * (K + 1)] << "\n";
    EXPECT_EQ(line, expected.str());
}

}  // namespace
