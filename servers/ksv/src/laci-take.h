#pragma once

// LACI takes: generations under the LACI monitor that aim at a duration target
// and may move along an extended speaking-rate scale reached by steering. A take
// is planned into a job, submitted by the caller and awaited for its audio and
// its LACI record.

#include "plan.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ksv {

struct ServerState;
struct ReqJob;

struct LaciTake {
    struct Scale {
        std::vector<double> edges;  // e edges: buckets first .. first + e
        int32_t first = 0;
        int32_t bucket = 0;               // this take's bucket
        std::map<int32_t, double> doses;  // buckets reached by steering: the rate control's dose
        std::string rate_control;         // the bundle's rate extension control; empty without one
    };

    json request;  // a generate request with "laci": true
    double target_frames = 0.0;
    bool adjust_rate = false;
    std::optional<Scale> scale;
};

struct TakeResult {
    std::vector<float> pcm;  // mono, at the decoder's rate
    json record;             // the take's LACI record
};

// The take's job, not yet submitted. 400 when the take cannot be planned.
std::shared_ptr<ReqJob> plan_laci_take(ServerState & state, const LaciTake & take, const Session & session);

// Waits until the take's job is done. Throws std::runtime_error when it failed or
// left no record.
TakeResult wait_take(ReqJob & job);

}  // namespace ksv
