#include "decoders.h"

#include "state.h"

#include <ggml-cpu.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace ksv {

namespace {

// Compute threads of each lane when QEB_THREADS is unset: the CPUs this process may
// run on, less the backbone's 4, shared by the lanes, 1 to 4 each. OpenMP stops
// spinning at its barriers once it manages more threads than there are CPUs, and
// then every barrier of a backbone step sleeps and wakes, several times slower.
int lane_threads(int lanes) {
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cpus =
        sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : int(std::thread::hardware_concurrency());
    return std::clamp((cpus - 4) / std::max(1, lanes), 1, 4);
}

}  // namespace

Decoder::~Decoder() {
    for (const std::unique_ptr<QebLane> & lane : lanes) {
        qeb_free(lane->model);
    }
    qeb_free(model);
}

bool load_decoder(ServerState & state, const std::string & path, bool gpu, std::string & error) {
    auto decoder = std::make_unique<Decoder>();
    decoder->path = path;
    if (!qeb_load(decoder->model, path.c_str(), gpu)) {
        error = "failed to load qeb " + path;
        return false;
    }
    decoder->name = decoder->model.head_variant;
    for (const std::unique_ptr<Decoder> & other : state.decoders) {
        if (other->name == decoder->name) {
            error = "--qeb " + path + ": decoder " + decoder->name +
                    " (ririvadi_istft.head.variant) is already loaded from " + other->path;
            return false;
        }
    }
    if (state.lanes_per_decoder < 1) {
        error = "--qeb " + path + ": a decoder needs at least one decode lane";
        return false;
    }
    const int shared_threads =
        !decoder->model.gpu && !std::getenv("QEB_THREADS") ? lane_threads(state.lanes_per_decoder) : 0;
    for (int32_t j = 0; j < state.lanes_per_decoder; ++j) {
        decoder->lanes.push_back(std::make_unique<QebLane>());
        qeb_model & lane = decoder->lanes.back()->model;
        if (!qeb_clone(lane, decoder->model)) {
            error = "failed to load qeb " + path + " for pool lane " + std::to_string(j);
            return false;
        }
        if (shared_threads > 0) {
            lane.host_threads = shared_threads;
            ggml_backend_cpu_set_n_threads(lane.backend, shared_threads);
        }
    }
    state.decoders.push_back(std::move(decoder));
    return true;
}

}  // namespace ksv
