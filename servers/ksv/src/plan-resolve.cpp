// Resolvers of request planning: condition buckets, the steer release, controls,
// the language and the decoder of a request.

#include "plan.h"

#include "host-calls.h"
#include "http.h"
#include "state.h"
#include "util.h"

#include "kavel3-languages.h"
#include "kavel3-text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

namespace ksv {

// Has no closing period because each user appends its own ending to the sentence.
const char NO_STEER_BUNDLE[] =
    "This server has no steering bundle (place steer.gguf next to the backbone or pass --steer)";

namespace {

// Only null, {} and [] count as empty; a scalar such as 0 or "" does not.
bool empty_or_null(const json & value) {
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty());
}

// A non-empty object or list under key.
bool filled(const json & request, const std::string & key) {
    // set() is asked first because operator[] on a const json object requires the key to exist.
    return set(request, key) && !empty_or_null(request[key]);
}

// Condition name -> value, from an object keyed by name or a list in checkpoint order.
std::map<std::string, json> by_condition(const json & value, const std::string & label,
                                         const std::vector<std::string> & names) {
    std::map<std::string, json> out;
    if (value.is_object()) {
        // Unknown names are gathered over the whole object, so that one error lists them all.
        std::vector<std::string> unknown;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (std::find(names.begin(), names.end(), it.key()) == names.end()) {
                unknown.push_back(it.key());
            }
            out[it.key()] = it.value();
        }
        if (!unknown.empty()) {
            fail(400, label + ": unknown condition name(s) " + py_list(unknown) + "; expected " + py_list(names));
        }
    } else if (value.is_array()) {
        // A list has no names to match by, so it must cover all the conditions. A null entry can
        // hold the place of one that is not given.
        if (value.size() != names.size()) {
            fail(400, label + ": expected " + std::to_string(names.size()) + " entries in the order " + py_list(names));
        }
        for (size_t i = 0; i < names.size(); ++i) {
            out[names[i]] = value[i];
        }
    }
    // A null value reaches this point with an empty map, which reads as no condition given.
    return out;
}

// A null entry counts as missing, so [null, 3] gives a value for the second condition only.
bool holds(const std::map<std::string, json> & map, const std::string & name) {
    const auto it = map.find(name);
    return it != map.end() && !it->second.is_null();
}

// NaN marks a key that is not set, which no number sent in JSON can be confused with.
double num_or_nan(const json & request, const std::string & key) {
    return num(request, key, std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

// A value that is set but is not a number, such as a string, makes get throw nlohmann's type_error
// instead of yielding the default.
double num(const json & request, const std::string & key, double def) {
    return set(request, key) ? request[key].get<double>() : def;
}

// Turns the std::invalid_argument of checked_int32 into a 400 that carries its message; other
// exceptions pass through.
int32_t int32_field(const json & value, const std::string & key) {
    try {
        return checked_int32(value, key);
    } catch (const std::invalid_argument & e) {
        fail(400, e.what());
    }
}

std::string py_list(const std::vector<std::string> & names) {
    std::string out = "[";
    for (size_t i = 0; i < names.size(); ++i) {
        out += (i ? ", " : "") + py_repr(names[i]);
    }
    return out + "]";
}

// Returns one bucket per condition in checkpoint order. A condition's bucket is taken from
// condition_buckets first, then computed from condition_values, and is otherwise "unknown".
std::vector<int32_t> resolve_condition_buckets(const ServerState & state, const json & request) {
    const json buckets = set(request, "condition_buckets") ? request["condition_buckets"] : json();
    const json values = set(request, "condition_values") ? request["condition_values"] : json();
    const kavel3_hparams & hp = state.model.hparams;
    if (hp.n_conditions == 0) {
        // Empty or null fields are accepted even without condition rows, so a client may send {}
        // to any checkpoint.
        if (empty_or_null(buckets) && empty_or_null(values)) {
            return {};
        }
        fail(400, "This checkpoint has no condition rows (loudness / fmax / speaking rate)");
    }
    const std::vector<std::string> & names = hp.condition_names;
    const std::map<std::string, json> b = by_condition(buckets, "condition_buckets", names);
    const std::map<std::string, json> v = by_condition(values, "condition_values", names);
    std::vector<int32_t> out;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string & name = names[i];
        const int64_t count = hp.condition_buckets[i];
        // Real buckets run from 0 to count - 1 and count itself means unknown. With 8 buckets, 7
        // is the last real one, 8 is unknown and 9 is refused.
        int64_t bucket = count;
        if (holds(b, name)) {
            bucket = b.at(name).get<int64_t>();
            if (bucket < 0 || bucket > count) {
                fail(400, "condition_buckets[" + name + "] must be in [0, " + std::to_string(count - 1) + "] or " +
                              std::to_string(count) + " (= unknown)");
            }
        } else if (holds(v, name)) {
            const double x = v.at(name).get<double>();
            if (!std::isfinite(x)) {
                fail(400, "condition_values[" + name + "] must be finite");
            }
            // A raw value can be placed in a bucket only with the checkpoint's edges; a bucket
            // index sent directly works without them.
            if (i >= hp.condition_edges.size() || hp.condition_edges[i].empty()) {
                fail(400,
                     "the checkpoint carries no edges for " + name + "; send condition_buckets[" + name + "] instead");
            }
            bucket = kavel3_condition_bucket(state.model, int(i), x);
        }
        out.push_back(int32_t(bucket));
    }
    return out;
}

// Hands the three steer_* fields to the library with NaN for those not set. On success the result
// may still be empty, which apply_controls passes on as a null pointer.
std::optional<kavel3_steer_release_frames> resolve_steer_release(const ServerState & state, const json & request) {
    const kavel3_steer_bundle * bundle = state.steer_loaded ? &state.steer : nullptr;
    std::optional<kavel3_steer_release_frames> release;
    std::string message;
    if (!kavel3_steer_request_release(bundle, num_or_nan(request, "steer_hold"),
                                      num_or_nan(request, "steer_onset_seconds"),
                                      num_or_nan(request, "steer_ramp_seconds"), 15.0, release, message)) {
        // Without a bundle the library's message is replaced by one that tells the operator how to
        // supply it.
        fail(400, bundle ? message : std::string(NO_STEER_BUNDLE) + "; steer_hold below 1 needs its steer_release.");
    }
    return release;
}

void require_steer_bundle(const ServerState & state) {
    if (!state.steer_loaded) {
        fail(400, std::string(NO_STEER_BUNDLE) + "; `controls` are unavailable.");
    }
}

void apply_controls(const ServerState & state, const json & request, GenReq & plan) {
    // Resolved before the early return, so bad release fields are refused even when the request
    // has no controls.
    const std::optional<kavel3_steer_release_frames> release = resolve_steer_release(state, request);
    if (!filled(request, "controls") && !filled(request, "control_spans")) {
        return;
    }
    // Comes after the early return, so a server without a bundle still serves requests whose
    // controls are absent or empty.
    require_steer_bundle(state);
    std::map<std::string, double> doses;
    if (set(request, "controls")) {
        for (auto it = request["controls"].begin(); it != request["controls"].end(); ++it) {
            doses[it.key()] = it.value().get<double>();
        }
    }
    std::vector<kavel3_control_span> spans;
    if (set(request, "control_spans")) {
        for (const json & item : request["control_spans"]) {
            kavel3_control_span span;
            // at() throws when start or end is missing, so a span cannot fall back to default
            // bounds.
            span.start = int32_field(item.at("start"), "control_spans start");
            span.end = int32_field(item.at("end"), "control_spans end");
            if (set(item, "controls")) {
                for (auto it = item["controls"].begin(); it != item["controls"].end(); ++it) {
                    span.doses[it.key()] = it.value().get<double>();
                }
            }
            spans.push_back(std::move(span));
        }
    }
    // The library gets a writable pointer to the plan's own embedding, and only in embedding mode.
    // plan_generate must therefore have set speaker_mode and speaker_embedding before this call.
    std::vector<float> * embedding = plan.speaker_mode == "embedding" ? &plan.speaker_embedding : nullptr;
    std::string message;
    // Span bounds are checked against the length of raw_text, the text as the client sent it, so
    // raw_text must be set too.
    if (!kavel3_steer_resolve(state.steer, doses, spans, int(utf8_length(plan.raw_text)),
                              num(request, "control_span_rate", 0.0), embedding, plan.steering, message,
                              release ? &*release : nullptr)) {
        fail(400, message);
    }
}

// " EN-US " becomes "en_us" before the lookup, while the error quotes the text as sent. A request
// without a language gets en_us.
std::string resolve_language(const json & request) {
    const std::string sent = set(request, "language") ? request["language"].get<std::string>() : "en_us";
    std::string code = lower_ascii(strip(sent));
    std::replace(code.begin(), code.end(), '-', '_');
    const std::vector<std::string> & codes = kavel3_server_language_codes();
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) {
        fail(400, "Unsupported language code: " + py_repr(sent) + ". Supported: " + join(codes, ", ") + ".");
    }
    return code;
}

// Without a name the first loaded decoder is used, or null when none is loaded, so callers must
// handle null. The pointer belongs to the state and is valid only while the state keeps that
// decoder.
const Decoder * resolve_decoder(const ServerState & state, const json & request) {
    if (!set(request, "decoder")) {
        return state.decoders.empty() ? nullptr : state.decoders.front().get();
    }
    const std::string name = request["decoder"].get<std::string>();
    std::vector<std::string> served;
    for (const std::unique_ptr<Decoder> & decoder : state.decoders) {
        if (decoder->name == name) {
            return decoder.get();
        }
        // Names passed over are collected for the error message. fail does not return, so no
        // return value is needed at the end.
        served.push_back(decoder->name);
    }
    fail(400, "Unknown decoder '" + name + "'; this server serves: " + join(served, ", ") + ".");
}

}  // namespace ksv
