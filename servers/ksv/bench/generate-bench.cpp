// The generation service on the benchmark-size backbone and codec: for 1, 4 and 16
// concurrent streams, the aggregate frames per second from the first submit until
// every stream has its last audio block, and the time from submit to each stream's
// first audio block. Jobs go through planning, the scheduler, the backbone worker
// and the decode lanes as a request of the generate route does, without HTTP.
//
// usage: generate-bench [model.gguf] [frames per stream] [stream counts...]
// When the model file does not exist, the benchmark model (about 4 GB) is written
// there first; the default path is decode-bench-model.gguf in the current directory.

#include "decoders.h"
#include "job.h"
#include "plan.h"
#include "scheduler.h"
#include "state.h"

#include "backbone-fixture.h"
#include "codec-fixture.h"
#include "test-dir.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using JobPtr = std::shared_ptr<ksv::ReqJob>;

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Figures {
    double fps = 0.0;
    double first_median_ms = 0.0;
    double first_max_ms = 0.0;
    double wall_s = 0.0;
    long frames = 0;
};

// Runs `streams` jobs at once and drains their audio; false when one failed.
bool run_streams(ksv::ServerState & state, int streams, int frames, Figures & out) {
    std::vector<JobPtr> jobs;
    for (int i = 0; i < streams; ++i) {
        const nlohmann::json body = {
            {"text", "The quick brown fox jumps over the lazy dog, stream " + std::to_string(i) + "."},
            {"max_tokens", frames},
            {"seed", 100 + i}};
        jobs.push_back(ksv::make_job(state, ksv::plan_generate(state, body, std::nullopt, false)));
    }
    const Clock::time_point start = Clock::now();
    for (const JobPtr & job : jobs) {
        ksv::submit_job(state, job);
    }
    // one consumer per stream, as each response has its own connection thread
    std::vector<double> first(size_t(streams), -1.0);
    std::vector<double> finished(size_t(streams), 0.0);
    std::vector<std::thread> consumers;
    for (int i = 0; i < streams; ++i) {
        consumers.emplace_back([&, i] {
            ksv::ReqJob & job = *jobs[size_t(i)];
            std::unique_lock<std::mutex> lock(job.mutex);
            while (true) {
                job.cv.wait(lock, [&] { return !job.pcm_queue.empty() || job.done; });
                if (!job.pcm_queue.empty() && first[size_t(i)] < 0) {
                    first[size_t(i)] = ms_between(start, Clock::now());
                }
                job.pcm_queue.clear();
                if (job.done) {
                    break;
                }
            }
            finished[size_t(i)] = ms_between(start, Clock::now());
        });
    }
    for (std::thread & t : consumers) {
        t.join();
    }
    bool ok = true;
    for (const JobPtr & job : jobs) {
        ok = ok && !job->failed;
    }
    for (const JobPtr & job : jobs) {
        out.frames += job->slot.n_frames;
    }
    out.wall_s = *std::max_element(finished.begin(), finished.end()) / 1000.0;
    out.fps = double(out.frames) / out.wall_s;
    std::sort(first.begin(), first.end());
    out.first_median_ms = first[first.size() / 2];
    out.first_max_ms = first.back();
    return ok;
}

}  // namespace

int main(int argc, char ** argv) {
    const std::string path = argc > 1 ? argv[1] : "decode-bench-model.gguf";
    const int frames = argc > 2 ? std::max(16, std::atoi(argv[2])) : 90;
    std::vector<int> counts = {1, 4, 16};
    if (argc > 3) {
        counts.clear();
        for (int i = 3; i < argc; ++i) {
            counts.push_back(std::max(1, std::atoi(argv[i])));
        }
    }
    try {
        fixture::provide_bench_backbone(path, "generate-bench");
    } catch (const std::exception & e) {
        std::fprintf(stderr, "generate-bench: %s\n", e.what());
        return 1;
    }
    ksv::ServerState state;
    if (!kavel3_model_load(state.model, path.c_str(), false)) {
        return 1;
    }
    state.max_slots = *std::max_element(counts.begin(), counts.end());
    state.frame_budget = 1024;
    state.voices_dir.clear();
    state.profile_decode = true;

    fixture::gguf_writer w;
    fixture::build_codec(w, fixture::codec_options::bench());
    const std::string codec = fixture::test_dir() + "/generate-bench-codec.gguf";
    std::string error;
    if (!w.write(codec, &error) || !ksv::load_decoder(state, codec, false, error)) {
        std::fprintf(stderr, "generate-bench: cannot make the codec: %s\n", error.c_str());
        return 1;
    }
    ksv::start_scheduler(state);
    if (state.worker_failed) {
        return 1;
    }
    std::printf("generate-bench: %d frames per stream, %d batch slots, %d decode lanes, prefix streaming\n", frames,
                state.max_slots, state.lanes_per_decoder);
    int status = 0;
    for (int streams : counts) {
        Figures f;
        try {
            if (!run_streams(state, streams, frames, f)) {
                std::fprintf(stderr, "generate-bench: a job of the %d-stream run failed\n", streams);
                status = 1;
                break;
            }
        } catch (const std::exception & e) {
            std::fprintf(stderr, "generate-bench: %s\n", e.what());
            status = 1;
            break;
        }
        std::printf(
            "  streams=%-3d %6ld frames in %6.2fs  %7.1f frames/s aggregate (%5.1fx real-time)  first audio "
            "median %6.0f ms, max %6.0f ms\n",
            streams, f.frames, f.wall_s, f.fps, f.fps / 15.0, f.first_median_ms, f.first_max_ms);
    }
    ksv::stop_scheduler(state);
    return status;
}
