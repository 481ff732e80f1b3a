#include "edit.h"

#include "decoders.h"
#include "http.h"
#include "schema.h"
#include "state.h"

#include "kavel3-prompt.h"

#include <algorithm>

namespace ksv {

namespace {

using json = nlohmann::json;

using Check = void (*)(const ServerState &, const json &);

int32_t max_spans(const kavel3_model & model) {
    if (model.span_end_id < 0) {
        return 0;
    }
    return std::max(kavel3_edit_marker_rows(model), 0);
}

// Validates the body and runs the route's check. Editing needs the Python host,
// which this server does not run, so every valid request is refused here.
[[noreturn]] void forward(const ServerState & state, const httplib::Request & request, const char * schema,
                          Check check) {
    const json body = schema::parse_body(request, schema);
    if (check != nullptr) {
        check(state, body);
    }
    if (max_spans(state.model) >= 1) {
        fail(503, "speech editing needs the Python host (--worker-python)");
    }
    fail(400, "The loaded checkpoint does not support speech editing (needs span_end_id and marker rows).");
}

void check_decoder(const ServerState & state, const json & body) {
    resolve_decoder(state, body);
}

}  // namespace

json edit_model(const ServerState & state) {
    const kavel3_hparams & hp = state.model.hparams;
    json frame_rate = nullptr;
    if (!state.decoders.empty()) {
        const qeb_model & codec = state.decoders.front()->model;
        frame_rate = double(codec.sample_rate) / double(qeb_samples_per_frame(codec));
    }
    return json{
        {"audio_pad_id", hp.audio_pad_id}, {"codebook_sizes", std::vector<uint32_t>(hp.n_codebooks, hp.codebook_size)},
        {"frame_rate", frame_rate},        {"max_spans", max_spans(state.model)},
        {"n_codebooks", hp.n_codebooks},   {"speaker_row", hp.speaker_dim != 0},
    };
}

json edit_capabilities(const ServerState & state) {
    const json m = edit_model(state);
    const int64_t spans = m["max_spans"].get<int64_t>();
    const double limit = kavel3_generation().edit_max_seconds;
    // Offered only with a Python host, which this server does not run.
    const bool speech_editing = false;
    return json{
        {"edit_align_max_seconds", limit},   {"edit_frame_rate", spans >= 1 ? m["frame_rate"] : json(nullptr)},
        {"edit_max_seconds", limit},         {"edit_max_spans", m["max_spans"]},
        {"edit_transcribe", speech_editing}, {"speech_editing", speech_editing},
    };
}

void register_edit_routes(httplib::Server & server, ServerState & state) {
    struct Route {
        const char * path;
        const char * schema;
        Check check;
    };
    static const Route routes[] = {
        {"/v2/edit/transcribe", "EditTranscribeRequest", nullptr},
        {"/v2/edit/align", "EditAlignRequest", nullptr},
        {"/v2/edit", "EditRequest", check_decoder},
    };
    for (const Route & route : routes) {
        server.Post(route.path, keepalive([&state, route](const httplib::Request & req, httplib::Response &) {
                        forward(state, req, route.schema, route.check);
                    }));
    }
}

}  // namespace ksv
