#pragma once

// Steering: the bundle of named voice controls (directions added to the
// backbone's hidden state at Full AttnRes bank points, or to the speaker
// embedding) with its calibrations, timing and release defaults; the
// resolution of a request's controls and control spans into one request's
// steering; and the per-frame deltas the decode step adds. Frames count from
// the first generated frame of the take.

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct kavel3_model;

// One set's per-speaker control strengths. Controls are named within the set
// ("warm"); a trailing "-" names the negative side of a control.
struct kavel3_steer_calibration {
    std::map<std::string, std::map<std::string, double>> by_speaker;
    std::map<std::string, double> defaults;
    double global_default = 1.0;
    std::string json;  // canonical compact text; empty when default-constructed

    // Replaces out with the parsed document; false with "invalid calibration: ..." in error.
    static bool parse(const std::string & text, kavel3_steer_calibration & out, std::string & error);
    // The speaker's entry, else the default entry, else the global default.
    double strength(const std::string & speaker, const std::string & control) const;
    // The controls of the list that are exactly 0 for the speaker ("name", or "name-" when only
    // the negative side is), in list order.
    std::vector<std::string> disabled(const std::string & speaker, const std::vector<std::string> & controls) const;
};

struct kavel3_steer_set {
    std::string name;
    bool hidden = false;  // "attnres_source"; false for "raw" (speaker-embedding) sets
    int32_t source = -1;  // bank index of a hidden set, -1 for a raw set
    std::optional<kavel3_steer_calibration> calibration;
};

struct kavel3_steer_direction {
    std::string id;    // set, '.', name
    std::string set;   // id up to its first '.'
    std::string name;  // id after its first '.'
    bool axis = false;
    bool hidden = false;  // copied from the set
    int32_t source = -1;
    std::vector<float> values;  // hidden_size values when hidden, else speaker_dim
};

struct kavel3_steer_rate_extension {
    std::string direction;
    std::vector<double> row_edges;
    std::vector<double> below;
    std::vector<double> above;
    std::map<std::string, std::map<int32_t, double>> languages;
    std::vector<std::string> reference_sides = {"slower", "faster"};
};

struct kavel3_steer_release_defaults {
    double onset_seconds = 0.0;
    double ramp_seconds = 0.0;
    double hold = 1.0;
    std::vector<std::string> exempt;  // hidden direction ids the release leaves at full strength
};

// A loaded steer.gguf; the default value means no steering file.
struct kavel3_steer_bundle {
    std::string name;
    uint32_t speaker_dim = 0;
    uint32_t hidden_size = 0;
    std::vector<kavel3_steer_set> sets;
    std::vector<kavel3_steer_direction> directions;                        // position n is tensor "steer.dir.<n>"
    std::map<std::string, std::vector<std::pair<double, double>>> timing;  // id -> (dose, factor), by dose
    std::string timing_json;
    std::string ui_json;
    std::map<std::string, size_t> direction_index;
    std::vector<int32_t> sources;  // distinct sources of the hidden directions, ascending
    std::optional<kavel3_steer_rate_extension> rate_extension;
    std::optional<kavel3_steer_release_defaults> steer_release;
};

// One control span of a request: code points [start, end) of the text and its doses.
struct kavel3_control_span {
    int32_t start = 0;
    int32_t end = 0;
    std::map<std::string, double> doses;
};

// A release converted to frames.
struct kavel3_steer_release_frames {
    int32_t onset_frames = 0;
    int32_t ramp_frames = 0;
    double hold = 1.0;
};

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
        if ((int64_t)frame < (int64_t)onset_frames + ramp_frames) {
            return 1.0 + (double)((int64_t)frame - onset_frames) * (hold - 1.0) / ramp_frames;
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

// Replaces bundle with the file's contents checked against the backbone's block count, hidden size
// and speaker-embedding length. False with the reason in error; the bundle is then to be discarded.
bool kavel3_steer_load(kavel3_steer_bundle & bundle, const char * path, const kavel3_model & model,
                       std::string & error);

// Rebuilds direction_index (a repeated id keeps its last position) and sources from the directions.
void kavel3_steer_index(kavel3_steer_bundle & bundle);

// Checks the request-wide doses and spans against the bundle, shifts the speaker embedding in
// place for speaker-space controls (keeping its norm), and fills steering. False with the reason
// in error; the embedding may already be shifted then.
bool kavel3_steer_resolve(const kavel3_steer_bundle & bundle, const std::map<std::string, double> & doses,
                          const std::vector<kavel3_control_span> & spans, int text_length, double span_rate,
                          std::vector<float> * speaker_embedding, kavel3_steering & steering, std::string & error,
                          const kavel3_steer_release_frames * release);

// Checks a request's release settings (NaN: not given) against the bundle (may be null) and converts
// them to frames; frames is left empty when no release applies. False with the reason in error.
bool kavel3_steer_request_release(const kavel3_steer_bundle * bundle, double hold, double onset_seconds,
                                  double ramp_seconds, double frames_per_second,
                                  std::optional<kavel3_steer_release_frames> & frames, std::string & error);

// The product of the timing curves of the dosed directions at their doses; 1 without timing.
double kavel3_steer_duration_factor(const kavel3_steer_bundle & bundle, const std::map<std::string, double> & doses);

// The controls document: sets, directions, timing, user interface and release defaults.
std::string kavel3_steer_controls_json(const kavel3_steer_bundle & bundle, int embedding_dim);

// The release defaults as compact JSON, or "null" without a bundle or defaults.
std::string kavel3_steer_release_json(const kavel3_steer_bundle * bundle);

// The controls ("set.name", or "set.name-") that the sets' calibrations switch off for the speaker.
std::vector<std::string> kavel3_steer_disabled_controls(const kavel3_steer_bundle & bundle,
                                                        const std::string & speaker);
