// Decoders and decode lanes, and prefix streaming, over a fixture backbone (10
// codebooks, pad id 4097) and a fixture codec: the audio a lane pushes is checked
// against the codec's own decode of the same rows, cut, scaled, limited and faded
// here by plain loops.

#include "decoder-fixture.h"
#include "job.h"
#include "lanes.h"
#include "prefix.h"
#include "state.h"
#include "test-host.h"

#include "kavel3-generation.h"
#include "reference-math.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <chrono>
#include <cmath>

namespace {

constexpr int K = 10;
// The tests below also use PAD - 1, as the end-of-audio code.
constexpr int32_t PAD = 4097;
constexpr int SPF = 2940;  // samples per frame of the fixture codec

// Loading the codec creates the lanes but does not start their threads; a LaneThreads object does
// that. Tests use the gap to queue work and look at a lane's tasks while nothing takes them away,
// and start the threads afterwards. Once threads run, the fields of an unfinished job need its
// mutex.
struct LaneState {
    ksv::ServerState state;
    // Initialised before the constructor body runs, so the variable is already set when the models
    // are loaded.
    ksv_test::ScopedEnv no_warmup{"KAVEL3_NO_WARMUP", std::string("1")};
    explicit LaneState(int lanes = 1) {
        ksv_test::load_backbone(state);
        ksv_test::load_codec(state, lanes);
    }
    const ksv::Decoder & decoder() const {
        return *state.decoders.front();
    }
    ksv::QebLane & lane(int i = 0) {
        return *state.decoders.front()->lanes[size_t(i)];
    }

    // A job of `rows` random code rows behind `prefill` prefill rows, with `context`
    // frames of decode context.
    std::shared_ptr<ksv::ReqJob> job(int rows, int prefill = 2, int context = 0, uint32_t seed = 7) {
        // The job is filled in by hand and does not go through make_job, so the fields a lane
        // relies on have to agree with each other here.
        auto job = std::make_shared<ksv::ReqJob>();
        job->req.decoder = &decoder();
        job->prompt.prefill_frames = prefill;
        // codes has `rows` rows in all, the prefill counted in: 30 rows with a prefill of 2 leave
        // 28 after it.
        job->codes = fixture::codec_codes(rows, seed);
        // The other seed makes the context codes differ from the job's, so a mix-up of the two
        // shows in the comparison.
        job->req.decode_context_codes = fixture::codec_codes(context, seed + 1);
        job->context_frames = context;
        // Context and prefill are decoded but not heard. With 3 context and 2 prefill frames, 5 *
        // 2940 = 14700 samples are cut.
        job->trim_samples = int64_t(context + prefill) * SPF;
        // Streaming starts behind the prefill, so the first chunk is the one for which done equals
        // the prefill.
        job->prefix_done = prefill;
        return job;
    }
};

// Waits (at most 60 s) until the job is done and returns its blocks joined.
std::vector<float> drain(ksv::ReqJob & job) {
    std::unique_lock<std::mutex> lock(job.mutex);
    // A timeout is recorded, but the function goes on and returns what has been queued so far.
    EXPECT_TRUE(job.cv.wait_for(lock, std::chrono::seconds(60), [&] { return job.done; }));
    std::vector<float> pcm;
    // The blocks are copied and stay in the queue, so a test can still count them afterwards.
    for (const std::vector<float> & block : job.pcm_queue) {
        pcm.insert(pcm.end(), block.begin(), block.end());
    }
    return pcm;
}

// The rows a lane decodes: the context frames scattered into the delay pattern
// (frame f, codebook l at row f + l) in front of the job's rows; pad where neither
// reaches a cell below the job's last row, -1 beyond it.
std::vector<int32_t> context_rows(const ksv::ReqJob & job) {
    const int C = job.context_frames;
    const int r = int(job.codes.size()) / K;
    if (C == 0) {
        return job.codes;
    }
    // The last context frame, C - 1, puts its last codebook at row C + K - 2, so at least K - 1
    // rows must follow the context. With C = 2 and 4 job rows E is 11: two rows of pad, four of
    // the job and five of -1, before the context is written in.
    const int E = C + std::max(K - 1, r);
    std::vector<int32_t> rows(size_t(E) * K, -1);
    for (int j = 0; j < std::min(C, E); ++j) {
        std::fill_n(rows.begin() + j * K, K, PAD);
    }
    // The job's rows go in before the context, whose diagonals reach into them and must win. With
    // C = 3, codebook 5 of frame 2 lands in row 7, which is the job's row 4.
    std::copy(job.codes.begin(), job.codes.begin() + std::min(r, E - C) * K, rows.begin() + C * K);
    for (int f = 0; f < C; ++f) {
        for (int l = 0; l < K; ++l) {
            rows[size_t(f + l) * K + l] = job.req.decode_context_codes[size_t(f) * K + l];
        }
    }
    return rows;
}

// The codec's own decode of the job's rows up to its end, then the lane's cut,
// gain, limiter and fade done by plain loops.
std::vector<float> expected_audio(const ksv::ServerState & state, const ksv::ReqJob & job, int64_t trim) {
    const std::vector<int32_t> rows = context_rows(job);
    const int H = int(rows.size()) / K;
    // end_row counts the job's own rows, while the decode has the context in front: end row 20
    // behind 3 context frames becomes 23. An unknown end stays -1 and is not shifted.
    const int eos = job.end_row >= 0 ? job.end_row + job.context_frames : -1;
    std::vector<float> audio;
    EXPECT_TRUE(qeb_decode(state.decoders.front()->model, rows.data(), H, K, eos, audio));
    // The cut stops at the end of the audio, so a trim longer than the decode leaves nothing.
    audio.erase(audio.begin(), audio.begin() + std::min<int64_t>(trim, int64_t(audio.size())));
    for (float & x : audio) {
        x *= job.output_gain;
    }
    // The limiter follows the gain and precedes the fade. It does not scale linearly, so another
    // order would give other samples.
    kavel3_soft_limit(audio.data(), audio.size());
    // The minimum is taken in double before the conversion, because a fade such as 1e300 ms fits
    // no integer type. A fade of 40 ms gives 1764 samples.
    const size_t n = size_t(std::min(double(audio.size()), std::floor(job.req.fade_out_ms * 0.001 * 44100)));
    for (size_t i = 0; i < n; ++i) {
        // A half cosine over the last n samples: the first keeps its full level and the last ends
        // just above zero. With n = 0 the loop does not run, so nothing is divided by zero.
        audio[audio.size() - n + i] *= float(0.5 * (1.0 + std::cos(M_PI * double(i) / double(n))));
    }
    return audio;
}

// CPUs this process may run on.
int usable_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Counts the CPUs in the process's affinity mask, which can be fewer than the machine has. If
    // the mask cannot be read, one CPU is assumed.
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

void expect_close(const std::vector<float> & got, const std::vector<float> & want, const std::string & label) {
    // The sizes must match first, because the comparison reads got.size() samples from both
    // arrays.
    ASSERT_EQ(got.size(), want.size()) << label;
    EXPECT_LT(fixture::max_abs_diff(got.data(), want.data(), got.size()), 1e-4f) << label;
}

TEST(LoadDecoder, LanesCloneTheCodecAndNamesAreUnique) {
    ksv::ServerState state;
    ksv_test::load_codec(state, 3);
    const ksv::Decoder & decoder = *state.decoders.front();
    EXPECT_EQ(decoder.name, "dual_istft_fir");
    EXPECT_EQ(decoder.path, ksv_test::codec_path());
    ASSERT_EQ(decoder.lanes.size(), 3u);
    for (const auto & lane : decoder.lanes) {
        EXPECT_EQ(lane->model.hop, decoder.model.hop);
        // A loaded lane is idle: no thread runs and no task waits until a test starts the lanes or
        // submits work.
        EXPECT_FALSE(lane->thread.joinable());
        EXPECT_TRUE(lane->tasks.empty());
    }

    const std::string path = ksv_test::codec_path();
    const std::string missing = path + ".missing";
    struct Case {
        std::string path;
        int lanes;
        std::string error;
    };
    // Both cases load into the state that already holds the decoder. The first therefore fails on
    // the duplicate name, and the second on a path with no file.
    const std::vector<Case> cases = {
        {path, 1,
         "--qeb " + path + ": decoder dual_istft_fir (ririvadi_istft.head.variant) is already loaded from " + path},
        {missing, 1, "failed to load qeb " + missing},
    };
    for (const Case & c : cases) {
        std::string error;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ksv::load_decoder(state, c.path, false, error));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(error, c.error);
    }
    // Without QEB_THREADS the lanes share the CPUs the backbone's 4 threads leave, so that
    // OpenMP never manages more threads than there are CPUs (1 to 4 threads a lane).
    {
        // A value set in the caller's environment would otherwise take the place of the sharing
        // under test.
        ksv_test::ScopedEnv unset("QEB_THREADS", std::nullopt);
        ksv::ServerState shared;
        shared.lanes_per_decoder = 4;
        std::string error;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(ksv::load_decoder(shared, path, false, error)) << error;
        testing::internal::GetCapturedStderr();
        int threads = 0;
        for (const auto & lane : shared.decoders.front()->lanes) {
            EXPECT_GE(lane->model.host_threads, 1);
            EXPECT_LE(lane->model.host_threads, 4);
            threads += lane->model.host_threads;
        }
        // The floor of 8 is for small machines: four lanes need at least one thread each beside
        // the backbone's 4. With 16 usable CPUs, 12 are left, which allows 3 for each lane.
        EXPECT_LE(4 + threads, std::max(usable_cpus(), 8));
        EXPECT_EQ(shared.decoders.front()->model.host_threads, 4) << "the decoder itself keeps its default";
    }
    ksv::ServerState none;
    // Zero lanes are refused although the path is valid, and no decoder is left behind in the
    // state.
    none.lanes_per_decoder = 0;
    std::string error;
    EXPECT_FALSE(ksv::load_decoder(none, path, false, error));
    EXPECT_EQ(error, "--qeb " + path + ": a decoder needs at least one decode lane");
    EXPECT_TRUE(none.decoders.empty());
    // The failed loads above added nothing to the first state either.
    EXPECT_EQ(state.decoders.size(), 1u);
}

TEST(DecodeRows, ContextGoesInFrontInTheDelayPattern) {
    LaneState s;
    // The pairs cover no context, more job rows than the K - 1 the context's tail needs, fewer
    // than that, and no job rows at all. The last gives 3 + 9 = 12 rows that hold only context
    // codes, pad and -1.
    for (const auto & [rows, context] : std::vector<std::pair<int, int>>{{12, 0}, {12, 3}, {4, 2}, {0, 3}}) {
        const auto job = s.job(rows, 2, context);
        const std::vector<int32_t> got = ksv::decode_rows(s.state, *job, rows);
        EXPECT_EQ(got, context_rows(*job)) << rows << " rows, " << context << " context";
        if (context == 0) {
            // A smaller row limit returns just the first rows: 5 rows are 50 codes.
            EXPECT_EQ(ksv::decode_rows(s.state, *job, 5),
                      std::vector<int32_t>(job->codes.begin(), job->codes.begin() + 50));
        }
    }
}

TEST(FinishBlock, TrimsScalesAndLimits) {
    struct Case {
        const char * label;
        int64_t trim;
        float gain;
    };
    const std::vector<Case> cases = {{"no trim, unit gain", 0, 1.0f}, {"trim inside", 3, 0.5f}, {"loud gain", 0, 4.0f}};
    std::vector<float> block(10);
    for (size_t i = 0; i < block.size(); ++i) {
        // The samples run from -1.2 to 1.5, so some exceed full scale even at unit gain and the
        // limiter has work to do in that case too.
        block[i] = 0.3f * float(i) - 1.2f;
    }
    for (const Case & c : cases) {
        ksv::ReqJob job;
        job.trim_samples = c.trim;
        job.output_gain = c.gain;
        std::vector<float> got = block;
        ksv::finish_block(job, got);
        // The expected order is cut, scale, limit. The result is compared exactly, since both
        // sides do the same float operations.
        std::vector<float> want(block.begin() + c.trim, block.end());
        for (float & x : want) {
            x *= c.gain;
        }
        kavel3_soft_limit(want.data(), want.size());
        EXPECT_EQ(got, want) << c.label;
        // The trim is spent on the first block that covers it and must not be applied again to the
        // next.
        EXPECT_EQ(job.trim_samples, 0) << c.label;
    }
    // a trim longer than a block drops it and goes on into the next
    ksv::ReqJob job;
    // The first block of 10 is dropped whole and leaves a trim of 4, which the second block pays,
    // keeping 6 samples.
    job.trim_samples = 14;
    std::vector<float> first = block;
    std::vector<float> second = block;
    ksv::finish_block(job, first);
    ksv::finish_block(job, second);
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(job.trim_samples, 0);
}

TEST(PushPcm, DropsEmptyBlocks) {
    ksv::ReqJob job;
    // An empty block, such as one the trim has used up, is not queued, so the queue holds only
    // blocks with samples.
    ksv::push_pcm(job, {});
    ksv::push_pcm(job, {1.0f, 2.0f});
    ASSERT_EQ(job.pcm_queue.size(), 1u);
    EXPECT_EQ(job.pcm_queue.front(), (std::vector<float>{1.0f, 2.0f}));
}

TEST(DecodeLane, FinalizeEqualsTheCodecsOwnDecode) {
    LaneState s;
    struct Case {
        const char * label;
        int rows;
        int context;
        int end_row;  // -1: unknown
        float gain;
        double fade_ms;
    };
    const std::vector<Case> cases = {
        {"plain", 30, 0, -1, 1.0f, 0.0},
        {"end of audio, gain and fade", 30, 0, 18, 0.5f, 40.0},
        {"context, fade longer than the audio", 24, 3, 20, 2.0f, 1e6},
        {"a fade beyond any integer", 12, 0, -1, 1.0f, 1e300},
    };
    // Declared after the state it works on, so it is destroyed first. Here the lanes already run
    // when the jobs are submitted.
    const ksv_test::LaneThreads threads(s.state);
    for (const Case & c : cases) {
        const auto job = s.job(c.rows, 2, c.context);
        job->end_row = c.end_row;
        job->output_gain = c.gain;
        job->req.fade_out_ms = c.fade_ms;
        // Noted before the submit, since the lane counts this field down as it cuts the audio.
        const int64_t trim = job->trim_samples;
        ksv::submit_finalize(s.state, job, false);
        const std::vector<float> got = drain(*job);
        EXPECT_FALSE(job->failed) << c.label;
        EXPECT_FALSE(job->cancel) << c.label;
        expect_close(got, expected_audio(s.state, *job, trim), c.label);
    }
}

// Codes arrive one row at a time; after each the worker asks for a chunk.
std::vector<int> stream_rows(ksv::ServerState & state, const std::shared_ptr<ksv::ReqJob> & job,
                             std::vector<int32_t> all, int first_rows, ksv::QebLane & lane) {
    std::vector<int> ends;
    // The first rows are there from the start, as the prefill would be, and do not trigger a chunk
    // by themselves.
    job->codes.assign(all.begin(), all.begin() + first_rows * K);
    for (size_t row = size_t(first_rows); row * K < all.size(); ++row) {
        job->codes.insert(job->codes.end(), all.begin() + row * K, all.begin() + (row + 1) * K);
        const int before = job->prefix_done;
        const size_t queued = lane.tasks.size();
        ksv::prefix_submit_ready(state, job);
        // prefix_done moves only when a chunk was handed over, so it shows whether this row
        // completed one. Exactly one task must then have been added.
        if (job->prefix_done != before) {
            EXPECT_EQ(lane.tasks.size(), queued + 1);
            // A task counts frames from the start of the context, prefix_done from the start of
            // the job. With 3 context frames and prefix_done 4 the task runs up to 7.
            EXPECT_EQ(lane.tasks.back().upto, job->prefix_done + job->context_frames);
            EXPECT_EQ(lane.tasks.back().kind, ksv::QEB_TASK_PREFIX);
            ends.push_back(job->prefix_done - job->prompt.prefill_frames);
        }
    }
    return ends;
}

TEST(PrefixStream, ChunksGrowAndJoinToTheWholeDecode) {
    struct Case {
        const char * label;
        ksv::PrefixStreamSettings settings;
        int context;
        std::vector<int> ends;  // chunk ends past the prefill
    };
    // The settings are the longest chunk to wait for, the first chunk and the holdback. {15, 1, 0}
    // gives chunks of 1, 2, 4, 8, 15 and 15 frames. {4, 2, 2} gives 2 and then 4 each time, and
    // stops at 42: of 45 frames the newest 2 are held back, so 46 is not reached and the finalize
    // decodes the rest.
    const std::vector<Case> cases = {
        {"doubling up to 15", {15, 1, 0}, 0, {1, 3, 7, 15, 30, 45}},
        {"holdback 2, first chunk 2, at most 4", {4, 2, 2}, 3, {2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42}},
    };
    for (const Case & c : cases) {
        // A new state per case gives the lane an empty queue and its own stream settings.
        LaneState s;
        s.state.prefix_stream = c.settings;
        const auto job = s.job(0, 2, c.context);
        job->req.stream_codebooks = K;
        // A frame needs K rows in the delay pattern, so 2 + 45 complete frames take another K - 1
        // rows, 56 in all.
        const std::vector<int32_t> all = fixture::codec_codes(2 + 45 + K - 1, 11);
        EXPECT_EQ(stream_rows(s.state, job, all, 2, s.lane()), c.ends) << c.label;

        job->end_row = 2 + 45;  // every complete frame
        job->req.fade_out_ms = 20.0;
        const int64_t trim = job->trim_samples;
        // Queued while the lane is still stopped, so it stands behind all prefix chunks, and the
        // threads started next find the whole stream waiting.
        ksv::submit_finalize(s.state, job, false);
        {
            const ksv_test::LaneThreads threads(s.state);
            const std::vector<float> got = drain(*job);
            EXPECT_FALSE(job->failed) << c.label;
            // More than two blocks show that the audio came in pieces, while the comparison shows
            // that their joins cannot be told from one whole decode.
            EXPECT_GT(job->pcm_queue.size(), 2u) << c.label;
            expect_close(got, expected_audio(s.state, *job, trim), c.label);
        }
    }
}

TEST(PrefixStream, RulesForPartialFramesAndHoldback) {
    // rows 0..19 of real codes; codebook 0 of row 15 onwards is end-of-audio or pad
    std::vector<int32_t> codes = fixture::codec_codes(20, 3);
    // Rows 15, 17 and 19 get the pad and rows 16 and 18 the end-of-audio code. Either one ends the
    // usable frames, so codebook 0 alone is good for 15.
    for (int row = 15; row < 20; ++row) {
        codes[size_t(row) * K] = row % 2 ? PAD : PAD - 1;
    }
    // Frame f spans rows f to f + 9, so 20 rows complete frames 0 to 10.
    const int complete = 20 - K + 1;  // 11
    struct Case {
        const char * label;
        int end_row, done, prefill, books;
        bool first_only;
        int want;
    };
    // done equal to prefill marks the first chunk. With first_only set, a later chunk falls back
    // to complete frames, which is why done 2 gives 15 and done 3 gives 11. A known end row caps
    // the result at 13, and a done of 16 is returned as it is, because frames already handed over
    // cannot be taken back.
    const std::vector<Case> cases = {
        {"every codebook: complete frames", -1, 2, 2, K, true, complete},
        {"one codebook, first chunk: up to the end codes", -1, 2, 2, 1, true, 15},
        {"one codebook, later chunk: complete frames", -1, 3, 2, 1, true, complete},
        {"one codebook throughout", -1, 3, 2, 1, false, 15},
        {"three codebooks, end row known", 13, 2, 2, 3, false, 13},
        {"end codes never cut below what is done", -1, 16, 2, 1, false, 16},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(
            ksv::prefix_ready(codes.data(), 20, K, PAD, complete, c.end_row, c.done, c.prefill, c.books, c.first_only),
            c.want)
            << c.label;
    }
    struct Chunk {
        ksv::PrefixStreamSettings settings;
        int available, done, prefill, want;
    };
    // A result of -1 means wait. How much is needed follows from how far done is past the prefill.
    // The limit of 15 applies to the waiting and not to the chunk: with 20 new frames all 20 go
    // out at once, while 14 are still too few.
    const std::vector<Chunk> chunks = {
        {{15, 1, 0}, 3, 3, 3, -1},                                 // nothing new
        {{15, 1, 0}, 4, 3, 3, 4},                                  // first chunk: one frame
        {{15, 1, 0}, 5, 4, 3, -1},                                 // second waits for two
        {{15, 1, 0}, 6, 4, 3, 6},    {{15, 1, 2}, 5, 3, 3, -1},    // holdback keeps the newest two back
        {{15, 1, 2}, 6, 3, 3, 4},    {{15, 1, 0}, 80, 60, 3, 80},  // never more than 15 to wait for
        {{15, 1, 0}, 74, 60, 3, -1},
    };
    for (const Chunk & c : chunks) {
        EXPECT_EQ(ksv::prefix_chunk_end(c.settings, c.available, c.done, c.prefill), c.want)
            << c.available << " available, " << c.done << " done, holdback " << c.settings.holdback;
    }
}

TEST(PrefixStream, FirstChunkOfPartialFramesStreamsEarly) {
    LaneState s;
    s.state.prefix_stream = {15, 1, 0};
    const auto job = s.job(0, 2);
    // One codebook is enough for the first chunk only, so it can leave K - 1 rows earlier than a
    // complete frame would.
    job->req.stream_codebooks = 1;
    job->req.stream_codebooks_first_only = true;
    // with one stream codebook, frame 2 is ready as soon as its row exists
    const std::vector<int> ends = stream_rows(s.state, job, fixture::codec_codes(2 + 40, 5), 2, s.lane());
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front(), 1);
    EXPECT_EQ(s.lane().tasks.front().upto, 3);
    EXPECT_EQ(s.lane().tasks.front().frames, 3);  // three rows: frame 2 has codebook 0 alone
    // later chunks wait for complete frames: 40 rows hold 31 complete frames
    EXPECT_LE(job->prefix_done, 40 + 2 - K + 1);

    ksv::submit_finalize(s.state, job, false);
    const ksv_test::LaneThreads threads(s.state);
    const std::vector<float> audio = drain(*job);
    EXPECT_FALSE(job->failed);
    // The early partial chunk neither adds nor loses audio: 31 frames of 2940 samples make 91140.
    EXPECT_EQ(audio.size(), size_t(2 + 40 - K + 1 - 2) * SPF);  // complete frames past the prefill
}

TEST(DecodeLane, CancelledFailedAndEmptyJobs) {
    LaneState s;
    // The lanes run throughout this test, so a job may be worked on as soon as it is submitted.
    const ksv_test::LaneThreads threads(s.state);
    struct Case {
        const char * label;
        std::function<void(const std::shared_ptr<ksv::ReqJob> &)> submit;
        bool failed;
        bool cancel;
    };
    const std::vector<Case> cases = {
        {"cancelled finalize", [&](const auto & job) { ksv::submit_finalize(s.state, job, true); }, false, false},
        {"cancelled while its prefix chunk waits",
         [&](const auto & job) {
             {
                 // The job's flags are shared with the lane thread, so cancel is set under the
                 // job's mutex.
                 const std::lock_guard<std::mutex> lock(job->mutex);
                 job->cancel = true;
             }
             s.state.prefix_stream = {15, 1, 0};
             ksv::prefix_submit_ready(s.state, job);
             ksv::submit_finalize(s.state, job, false);
         },
         false, true},
        {"end of audio within the prefill",
         [&](const auto & job) {
             // The end row equals the prefill of 2, so no frame is left to deliver. That counts as
             // a failure, and a failure sets cancel as well.
             job->end_row = 2;
             ksv::submit_finalize(s.state, job, false);
         },
         true, true},
        {"fewer rows than one complete frame",
         [&](const auto & job) {
             // Five rows cannot fill a frame that needs ten. Unlike the job without any rows
             // below, this one fails.
             job->codes.resize(5 * K);
             ksv::submit_finalize(s.state, job, false);
         },
         true, true},
    };
    for (const Case & c : cases) {
        const auto job = s.job(30, 2);
        c.submit(job);
        EXPECT_TRUE(drain(*job).empty()) << c.label;
        EXPECT_EQ(job->failed, c.failed) << c.label;
        EXPECT_EQ(job->cancel, c.cancel) << c.label;
    }
    // no rows at all: nothing to decode, and no failure
    const auto empty = s.job(0, 0);
    ksv::submit_finalize(s.state, empty, false);
    EXPECT_TRUE(drain(*empty).empty());
    EXPECT_FALSE(empty->failed);
}

TEST(DecodeLane, LanesDrainTheirQueuesWhenStoppingAndWarmUp) {
    LaneState s(2);
    // Overrides the fixture's own setting while this test runs, so the lanes do warm up when their
    // threads start.
    ksv_test::ScopedEnv warm("KAVEL3_NO_WARMUP", std::nullopt);
    std::vector<std::shared_ptr<ksv::ReqJob>> jobs;
    for (uint32_t seed : {1u, 2u, 3u}) {
        jobs.push_back(s.job(20, 2, 0, seed));
        // The threads are not running yet, so the three jobs stay queued on their lanes.
        ksv::submit_decode(s.state, jobs.back());
    }
    // With two lanes the jobs alternate, so lane 0 has two of them to work through while stopping.
    EXPECT_EQ(jobs[0]->lane, 0);
    EXPECT_EQ(jobs[1]->lane, 1);
    EXPECT_EQ(jobs[2]->lane, 0);
    s.state.stopping = true;             // queued before the lanes start: still carried out
    testing::internal::CaptureStderr();  // the warm-up's decode summaries
    { const ksv_test::LaneThreads threads(s.state); }
    testing::internal::GetCapturedStderr();
    for (const auto & job : jobs) {
        EXPECT_TRUE(job->done);
        EXPECT_FALSE(job->failed);
        // The jobs are already done, so drain returns at once. The trim is given as two prefill
        // frames, because the job's own counter has been used up by now.
        expect_close(drain(*job), expected_audio(s.state, *job, 2 * SPF), "seed");
    }
}

}  // namespace
