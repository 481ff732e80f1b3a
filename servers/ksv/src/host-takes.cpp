// The host call "laci_takes": several generate requests under the LACI monitor,
// planned here, run at once on the backbone worker, each written to its WAV file
// once all have succeeded.

#include "host-calls.h"

#include "job.h"
#include "laci-take.h"
#include "pyhost.h"
#include "schema.h"
#include "scheduler.h"
#include "speakers.h"
#include "state.h"

#include "kavel3-generation.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>

namespace ksv {

namespace {

// A bucket number written as decimal text: leading white space and a sign allowed,
// trailing characters ignored.
int32_t bucket_key(const std::string & key) {
    // strtoll sets errno only on failure and never clears it, so an old ERANGE would otherwise
    // reject a valid key.
    errno = 0;
    char * end = nullptr;
    const long long number = std::strtoll(key.c_str(), &end, 10);
    // An end pointer still at the start means that no digits were read: "abc" throws, while
    // "12abc" gives 12.
    if (end == key.c_str()) {
        throw std::invalid_argument("speaking-rate dose key is not a bucket number: " + key);
    }
    if (errno == ERANGE || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
        throw std::out_of_range("speaking-rate dose key out of range: " + key);
    }
    return int32_t(number);
}

// Turns one element of "takes" into the planner's input. The request is validated before the other
// fields are read, so a schema error is the one reported when several things are wrong.
LaciTake read_take(const ServerState & state, const json & element) {
    LaciTake take;
    take.request = element.at("request");
    if (std::optional<json> errors = schema::validate("GenerateRequest", take.request)) {
        throw HttpError(422, std::move(*errors));  // planning reads only valid requests
    }
    take.target_frames = element.at("target_frames").get<double>();
    if (!std::isfinite(take.target_frames)) {
        throw std::invalid_argument("target_frames must be a finite number");
    }
    take.adjust_rate = element.at("adjust_rate").get<bool>();
    // Without a scale the optional stays empty, which tells the planner apart from a scale with no
    // doses.
    if (!set(element, "scale")) {
        return take;
    }
    const json & scale = element["scale"];
    if (!set(scale, "bucket")) {
        fail(400, "an extended speaking-rate scale needs the take's bucket");
    }
    // Built from a value: clang cannot default-construct a nested struct with member
    // initializers through optional::emplace().
    auto & extended = take.scale.emplace(LaciTake::Scale());
    if (set(scale, "doses")) {
        for (auto it = scale["doses"].begin(); it != scale["doses"].end(); ++it) {
            // Keys that parse to the same number share one entry and the later one in the object's
            // order wins: "03" and "3" both set bucket 3.
            extended.doses[bucket_key(it.key())] = it.value().get<double>();
        }
    }
    const bool rate_extension = state.steer_loaded && state.steer.rate_extension.has_value();
    // Only doses need the extension; a scale with edges alone passes without it and gets an empty
    // rate_control.
    if (!extended.doses.empty() && !rate_extension) {
        fail(400, "a steered speaking-rate bucket needs the steering bundle's rate_extension");
    }
    extended.edges = scale.at("edges").get<std::vector<double>>();
    extended.first = checked_int32(scale.at("first"), "first");
    extended.bucket = checked_int32(scale.at("bucket"), "bucket");
    extended.rate_control = rate_extension ? state.steer.rate_extension->direction : std::string();
    return take;
}

}  // namespace

// Works in three phases: plan every take, run them on a small pool of threads, then write the
// files. An error in one phase keeps the next from starting, so a failed take leaves no WAV file
// of this call behind.
json call_laci_takes(ServerState & state, PyHost & host, const json & call) {
    const Session session = set(call, "session") ? Session(call["session"].get<std::string>()) : std::nullopt;
    const json & elements = call.at("takes");
    std::vector<std::shared_ptr<ReqJob>> jobs;
    for (const json & element : elements) {
        jobs.push_back(plan_laci_take(state, read_take(state, element), session));
        if (set(element, "out")) {
            confined_path(host, element, "out");  // refused before any take runs
        }
    }
    const size_t n = jobs.size();
    // Sized before the threads start, so each thread writes only to the index it has claimed and
    // no lock is needed.
    std::vector<TakeResult> results(n);
    std::vector<std::exception_ptr> failures(n);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    const auto run_takes = [&] {
        // The atomic increment hands each index to exactly one thread. After a failure the
        // remaining indices are still claimed but skipped, while takes already running are waited
        // for.
        for (size_t i = next++; i < n; i = next++) {
            if (failed) {
                continue;
            }
            host.acquire_laci_slot();
            try {
                submit_job(state, jobs[i]);
                results[i] = wait_take(*jobs[i]);
            } catch (...) {
                // An exception must not leave a thread's function, as that would end the process.
                // It is stored instead, and control falls through to the release, so the slot is
                // given back on success and failure alike.
                failures[i] = std::current_exception();
                failed.exchange(true);
            }
            host.release_laci_slot();
        }
    };
    // At most two threads per slot and never more than there are takes: 10 takes with max_slots =
    // 4 start 8 threads. An empty list starts none and returns an empty "takes".
    const size_t thread_count = std::min(n, size_t(std::max(1, 2 * state.max_slots)));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < thread_count; ++t) {
        threads.emplace_back(run_takes);
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    // Read only after all threads are joined. The failure with the lowest index is rethrown, which
    // need not be the one that happened first.
    for (const std::exception_ptr & failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

    json takes = json::array();
    for (size_t i = 0; i < n; ++i) {
        const bool audio = !results[i].pcm.empty();
        // A take without samples writes no file and is reported with "audio" false; its record is
        // returned all the same.
        if (audio) {
            write_float_wav(confined_path(host, elements.at(i), "out"), results[i].pcm, kavel3_generation().sample_rate);
        }
        takes.push_back({{"audio", audio}, {"record", results[i].record}});
    }
    return {{"takes", takes}};
}

}  // namespace ksv
