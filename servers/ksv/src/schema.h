#pragma once

// Request validation: the embedded HTTP API document (OpenAPI 3.1) and the check of
// JSON request bodies against its named schemas, each fault one 422 error item
// {"loc": [...], "msg": ..., "type": ...}.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The HTTP API document's text, byte for byte as shipped (CRLF line ends).
std::string_view kavel3_openapi_json();

namespace ksv::schema {

using json = nlohmann::json;

// The parsed document; parsed on the first call, a parse error leaves it for the next.
const json & spec();

// Nothing when body matches components/schemas/<name>, otherwise {"detail": [items]}.
// Never changes body (defaults are not filled in). Throws std::runtime_error when the
// document has no such schema.
std::optional<json> validate(const std::string & name, const json & body);

// A request body's text read as strict JSON and validated against a schema.
struct Body {
    json value;
    std::optional<json> errors;  // the 422 body when the text is not JSON or breaks the schema
};
Body read_body(std::string_view text, const std::string & name);

// The request's body read and validated; throws HttpError 422 with the errors.
json parse_body(const httplib::Request & request, const std::string & name);

}  // namespace ksv::schema
