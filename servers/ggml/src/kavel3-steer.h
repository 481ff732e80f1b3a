#pragma once

// One request's resolved steering: hidden-space deltas added at the backbone's
// Full AttnRes bank points on every decoded frame, a part a release fades out,
// and control spans faded in and out over frame ranges. Frames count from the
// first generated frame of the take.

#include <algorithm>
#include <cstdint>
#include <vector>

struct kavel3_steering_span {
    int32_t start_frame = 0;   // first frame at full weight
    int32_t end_frame = 0;     // last frame at full weight
    int32_t ramp_frames = 3;   // linear ramps outside [start_frame, end_frame]
    std::vector<float> delta;  // sources x hidden_size, source-major
    int32_t text_start = 0;    // code points of the request text
    int32_t text_end = 0;
};

struct kavel3_steering {
    std::vector<int32_t> sources;  // ascending bank indices that receive deltas
    int32_t hidden_size = 0;
    std::vector<float> base;     // always on; empty or sources x hidden_size
    std::vector<float> release;  // faded by the release; empty or sources x hidden_size
    int32_t onset_frames = 0;
    int32_t ramp_frames = 0;
    double hold = 1.0;                        // fraction of release kept after the ramp
    std::vector<kavel3_steering_span> spans;  // ordered by text position

    double release_weight(int frame) const {
        if (frame < onset_frames) {
            return 1.0;
        }
        if (frame < onset_frames + ramp_frames) {
            return 1.0 + (double)(frame - onset_frames) * (hold - 1.0) / ramp_frames;
        }
        return hold;
    }

    // The request-wide delta at frame (replaces out).
    void base_at(int frame, std::vector<float> & out) const {
        out = base;
        if (release.empty()) {
            return;
        }
        if (out.empty()) {
            out.assign(release.size(), 0.0f);
        }
        const float w = (float)release_weight(frame);
        for (size_t i = 0; i < release.size() && i < out.size(); ++i) {
            out[i] += w * release[i];
        }
    }

    // The total delta at frame, source-major. False, with out empty, when no
    // steering applies at that frame.
    bool delta_at(int frame, std::vector<float> & out) const {
        const size_t n = sources.size() * (size_t)std::max(hidden_size, 0);
        bool applies = false;
        if (!release.empty() || !base.empty()) {
            base_at(frame, out);
            applies = true;
        } else if (!spans.empty()) {
            out.assign(n, 0.0f);
        } else {
            out.clear();
            return false;
        }
        for (const kavel3_steering_span & span : spans) {
            const float r = (float)std::max(span.ramp_frames, 1);
            const float a = ((float)span.end_frame + r - (float)frame) / r;
            const float b = ((float)frame - ((float)span.start_frame - r)) / r;
            const float w = std::min(std::max(std::min(a, b), 0.0f), 1.0f);
            if (w > 0.0f) {
                for (size_t i = 0; i < n && i < span.delta.size() && i < out.size(); ++i) {
                    out[i] += w * span.delta[i];
                }
                applies = true;
            }
        }
        if (!applies) {
            out.clear();
        }
        return applies;
    }
};
