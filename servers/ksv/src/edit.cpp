/*
 * Speech-edit requests are checked here and answered by the Python host: each one is parsed
 * against its schema, run through an optional check on the server state and passed on under an
 * operation name. Path, schema, operation and check sit together in one table row, so all routes
 * share a single forwarding function. The capability keys draw on the same model facts and host
 * pointer as forwarding, but ask for more before they report editing as available.
 */
#include "edit.h"

#include "decoders.h"
#include "host-facts.h"
#include "plan.h"
#include "http.h"
#include "schema.h"
#include "speakers.h"
#include "state.h"

namespace ksv {

namespace {

using json = nlohmann::json;

using Check = void (*)(const ServerState &, const json &);

int64_t max_spans(const ServerState & state) {
    return edit_model(state)["max_spans"].get<int64_t>();
}

// Validates the body, runs the route's check and hands the body to the Python
// host under `op`; without a host the request is refused.
json forward(const ServerState & state, const char * op, const httplib::Request & request, const char * schema,
             Check check) {
    const json body = schema::parse_body(request, schema);
    if (check != nullptr) {
        check(state, body);
    }
    // The schema and the check have already run, so a bad body gets its own error even when there
    // is no host.
    if (state.pyhost) {
        return state.pyhost->request(op, {{"request", body}});
    }
    // The status tells two causes apart: a checkpoint with at least one span could edit if a host
    // were running (503), while one with 0 spans cannot edit at all (400).
    if (max_spans(state) >= 1) {
        fail(503, "speech editing needs the Python host (--worker-python)");
    }
    fail(400, "The loaded checkpoint does not support speech editing (needs span_end_id and marker rows).");
}

void check_decoder(const ServerState & state, const json & body) {
    // Only an exception from resolve_decoder refuses the request; the decoder it returns is
    // dropped and the body goes on as sent.
    resolve_decoder(state, body);
}

}  // namespace

json edit_capabilities(const ServerState & state) {
    const json m = edit_model(state);
    const int64_t spans = m["max_spans"].get<int64_t>();
    const double limit = kavel3_generation().edit_max_seconds;
    const bool speech_editing = state.pyhost && state.edit_enabled && reference_audio_available(state) && spans > 0;
    return json{
        {"edit_align_max_seconds", limit},
        {"edit_frame_rate", spans >= 1 ? m["frame_rate"] : json(nullptr)},
        {"edit_max_seconds", limit},
        {"edit_max_spans", m["max_spans"]},
        {"edit_transcribe", speech_editing && asr_installed(state)},
        {"speech_editing", speech_editing},
    };
}

void register_edit_routes(httplib::Server & server, ServerState & state) {
    struct Route {
        const char * path;
        const char * schema;
        const char * op;
        Check check;
    };
    static const Route routes[] = {
        {"/v2/edit/transcribe", "EditTranscribeRequest", "edit_transcribe", nullptr},
        {"/v2/edit/align", "EditAlignRequest", "edit_align", nullptr},
        {"/v2/edit", "EditRequest", "edit", check_decoder},
    };
    for (const Route & route : routes) {
        // `route` is captured by value and holds only pointers to literals and functions; `state`
        // is captured by reference and must outlive the server's handlers.
        server.Post(route.path, keepalive([&state, route](const httplib::Request & req, httplib::Response & res) {
                        send_json(res, forward(state, route.op, req, route.schema, route.check), 200);
                    }));
    }
}

}  // namespace ksv
