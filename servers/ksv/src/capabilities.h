#pragma once

// What a client reads before it builds requests: GET /v2/health, GET /v1/models,
// the capability document behind GET /v2/capabilities, and GET /v2/controls.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ksv {

struct ServerState;

// The capability document, built afresh from the state. Fails with 503 when no
// backbone is loaded.
nlohmann::json capabilities(const ServerState & state);

// The languages that have LACI probe heads, in map order.
std::vector<std::string> laci_languages(const ServerState & state);


void register_capability_routes(httplib::Server & server, ServerState & state);

}  // namespace ksv
