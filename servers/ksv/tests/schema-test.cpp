// The embedded HTTP API document and request validation: the document against the
// API's tables, and one case table of request bodies checked as plain functions and
// over real HTTP through the test host.

#include "embedded-data.h"
#include "http.h"
#include "schema.h"
#include "test-dir.h"
#include "test-host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ksv::schema::json;
using ordered = nlohmann::ordered_json;

// Parses into ordered_json, which keeps members in the order of the text; the order checks below
// rest on that, since plain nlohmann::json sorts its keys. Each call parses afresh and returns its
// own copy, so a test keeps the result in a local for as long as it holds references into it.
ordered document() {
    return ordered::parse(kavel3_openapi_json());
}

// Takes what follows the last slash: "#/components/schemas/Health" gives "Health". The component
// kind is dropped, so a reference to a response and one to a schema of the same name would look
// alike here. A node without "$ref" makes at() throw, which fails the running test.
std::string ref_name(const ordered & node) {
    const std::string ref = node.at("$ref");
    return ref.substr(ref.rfind('/') + 1);
}

// The words of a space-separated list.
std::vector<std::string> words(const std::string & list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    // Extraction skips runs of whitespace, so the lists below can be split over several string
    // literals as long as each piece ends in a space before the next one starts.
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// The media type and media object of a content map's first entry.
std::pair<std::string, const ordered &> first_content(const ordered & content) {
    // The map must have an entry, because begin() is dereferenced unchecked. The second half of
    // the pair is a reference into the caller's document, not a copy, so it is valid only while
    // that document lives. Further media types after the first are not looked at.
    const auto it = content.begin();
    return {it.key(), it.value()};
}

// Member names in document order. Comparing the result with words() therefore checks the order as
// well as the set of names: a moved member fails just like a missing one.
std::vector<std::string> keys(const ordered & object) {
    std::vector<std::string> out;
    for (const auto & [key, value] : object.items()) {
        out.push_back(key);
    }
    return out;
}

TEST(ApiDocument, IsTheDataFileByteForByte) {
    // The path is built from __FILE__, so the test needs the source tree at run time, and a
    // relative __FILE__ is resolved against the working directory. Binary mode keeps the bytes as
    // stored; the document uses CRLF line ends, which a text-mode read on Windows would turn into
    // bare line feeds and so break the comparison.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../src/data/openapi.json";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(kavel3_openapi_json(), text.str());
}

// Python's own reader and an independent walk: CRLF and two-space indentation (the text
// is what json.dumps writes for the parsed value), the top-level layout, and every $ref
// naming an entry of components.
TEST(ApiDocument, PythonReadsItAndEveryReferenceResolves) {
    const std::string dir = fixture::test_dir();
    const std::string text(kavel3_openapi_json());
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before Python opens it. Binary mode keeps the existing CRLF pairs from being
    // expanded again on Windows.
    std::ofstream(dir + "/openapi.json", std::ios::binary) << text;
    EXPECT_TRUE(fixture::run_python(dir, R"(
import json, re, sys
raw = open(sys.argv[1] + "/openapi.json", "rb").read()
text = raw.decode("utf-8")
doc = json.loads(text)
assert "\n" not in text.replace("\r\n", ""), "bare line feed"
assert json.dumps(doc, indent=2, ensure_ascii=False).replace("\n", "\r\n") + "\r\n" == text, "layout"
assert list(doc) == ["openapi", "info", "paths", "components"], list(doc)
assert doc["openapi"] == "3.1.0"
assert list(doc["info"]) == ["title", "version", "description"]
assert doc["info"]["title"] == "KAVEL3 HTTP API" and doc["info"]["version"] == "2.0.0"
assert list(doc["components"]) == ["parameters", "headers", "responses", "schemas"]
refs = []
def walk(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == "$ref" and isinstance(value, str):
                refs.append(value)
            else:
                walk(value)
    elif isinstance(node, list):
        for value in node:
            walk(value)
walk(doc)
assert len(refs) > 100, len(refs)
for ref in refs:
    parts = ref.split("/")
    assert parts[:2] == ["#", "components"] and len(parts) == 4, ref
    assert parts[3] in doc["components"][parts[2]], ref
def resolve(node):
    if "$ref" in node:
        _, _, kind, name = node["$ref"].split("/")
        return doc["components"][kind][name]
    return node
for path, item in doc["paths"].items():
    for method, op in item.items():
        if method == "parameters":
            continue
        params = [resolve(p) for p in item.get("parameters", []) + op.get("parameters", [])]
        in_path = sorted(p["name"] for p in params if p["in"] == "path")
        assert in_path == sorted(re.findall(r"{(\w+)}", path)), (path, method)
        assert all(p["required"] for p in params if p["in"] == "path"), (path, method)
        assert op["responses"], (path, method)
        for status, response in op["responses"].items():
            assert re.fullmatch(r"[1-5]\d\d", status) and resolve(response)["description"], (path, method, status)
)"));
}

TEST(ApiDocument, HoldsTheComponentsInOrder) {
    const ordered doc = document();
    const ordered & c = doc.at("components");
    // The names are component keys, which $ref uses, and not the names sent over HTTP. Adding a
    // component means adding its key here at the same position as in the document.
    EXPECT_EQ(keys(c.at("parameters")), words("SessionId Keepalive SpeakerId ProjectId Sha256"));
    EXPECT_EQ(keys(c.at("headers")), words("SampleRate Channels AudioFormat Seed Decoder SpanFollow"));
    EXPECT_EQ(keys(c.at("responses")),
              words("Audio BadRequest NotFound Conflict TooLarge Unprocessable ServerError Unavailable"));
    EXPECT_EQ(keys(c.at("schemas")),
              words("Error ValidationError Health ModelList ControlSpan ConditionBuckets ConditionValues "
                    "GenerationOptions GenerateRequest SpeechRequest Speaker SpeakerList SpeakerCreateRequest "
                    "SpeakerEmbedding TextTokenizerSpec SilencePrefill DecodeContext DecoderInfo Decoder "
                    "ConditionTokens PhonemeTokens StartToken PauseTokens ProjectsCapability Capabilities "
                    "SteerRelease ControlSet ControlCalibration ControlDirection ControlsDocument PhonemizeRequest "
                    "PhonemeSegment PhonemizeResponse EditWordIn EditWord EditTranscribeRequest EditAlignRequest "
                    "EditTranscript EditRequest EditVerify EditTake EditResponse ProjectSummary Project "
                    "ProjectPutRequest ProjectSaved ProjectDeleted ProjectGcResult MediaStored"));
    // Ties each component key to its name on the wire: SessionId is the header X-TTS-Session-ID.
    // For the path rows the wire name is also the placeholder in the path templates, so renaming
    // one means renaming both. The path rows are required and the header rows optional.
    const struct {
        const char * name;
        const char * in;
        const char * wire;
        bool required;
    } params[] = {
        {"SessionId", "header", "X-TTS-Session-ID", false},
        {"Keepalive", "header", "X-Keepalive", false},
        {"SpeakerId", "path", "speaker_id", true},
        {"ProjectId", "path", "project_id", true},
        {"Sha256", "path", "sha256", true},
    };
    for (const auto & p : params) {
        const ordered & param = c.at("parameters").at(p.name);
        EXPECT_EQ(param.at("in"), p.in) << p.name;
        EXPECT_EQ(param.at("name"), p.wire) << p.name;
        EXPECT_EQ(param.at("required"), p.required) << p.name;
    }
    // Here the keys are the real header names, unlike the component keys checked above: SampleRate
    // there, X-Audio-Sample-Rate here. The two lists have the same length but are compared
    // separately, so a new audio header has to be added to both.
    EXPECT_EQ(keys(c.at("responses").at("Audio").at("headers")),
              words("X-Audio-Sample-Rate X-Audio-Channels X-Audio-Format X-Seed X-Decoder X-Control-Span-Follow"));
}

// What a response gives: the response of components it names, the schema of its JSON
// body ("[X]" for an array of X), "<type> binary", or "-" without a body.
std::string response_kind(const ordered & response) {
    // A reference is named, not followed, so a shared error response shows as "BadRequest"
    // whatever its content is. This test comes first because a reference node has no "content" of
    // its own and would otherwise be reported as "-".
    if (response.contains("$ref")) {
        return ref_name(response);
    }
    if (!response.contains("content")) {
        return "-";
    }
    // media refers into the response that was passed in, while type is a copy, so the string built
    // from it below can be returned freely.
    const auto [type, media] = first_content(response.at("content"));
    const ordered & schema = media.at("schema");
    if (type == "application/json") {
        // A schema that is not a reference is taken to be an array whose items are one:
        // listProjects gives "[ProjectSummary]". An inline object schema has no "items", so at()
        // throws and the test fails instead of accepting it.
        return schema.contains("$ref") ? ref_name(schema) : "[" + ref_name(schema.at("items")) + "]";
    }
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
    // used in a function that returns a string. After a mismatch the caller still gets its text
    // and goes on.
    EXPECT_EQ(schema.at("format"), "binary");
    return type + " binary";
}

TEST(ApiDocument, HasTheOperationsOfTheApi) {
    // One expected operation, flattened to strings so that a mismatch prints as two readable
    // lines. An empty parameters or body means the document has none. Responses are written as
    // "status kind" pairs joined by ", ", with the kinds response_kind() gives.
    struct Operation {
        const char * method;
        const char * path;
        const char * id;
        const char * parameters;  // component names, or the query parameter's own name
        const char * body;
        const char * responses;
    };
    // The rows stand in document order, by path and then by method within a path, because they are
    // matched by position below. A new operation must be inserted where the document has it, not
    // appended.
    const Operation operations[] = {
        {"get", "/v2/health", "health", "", "", "200 Health"},
        {"get", "/v1/models", "listModels", "", "", "200 ModelList"},
        {"post", "/v1/audio/speech", "createSpeech", "SessionId", "SpeechRequest",
         "200 Audio, 400 BadRequest, 422 Unprocessable, 500 ServerError"},
        {"post", "/v2/generate", "generate", "SessionId", "GenerateRequest",
         "200 Audio, 400 BadRequest, 422 Unprocessable, 500 ServerError"},
        {"get", "/v2/capabilities", "capabilities", "", "", "200 Capabilities"},
        {"get", "/v2/controls", "controls", "", "", "200 ControlsDocument, 404 NotFound"},
        {"get", "/v2/speakers", "listSpeakers", "SessionId", "", "200 SpeakerList"},
        {"post", "/v2/speakers", "createSpeaker", "SessionId", "SpeakerCreateRequest",
         "200 Speaker, 400 BadRequest, 422 Unprocessable, 500 ServerError"},
        {"get", "/v2/speakers/{speaker_id}/preview", "speakerPreview", "SpeakerId SessionId", "",
         "200 audio/* binary, 400 BadRequest, 404 NotFound, 500 ServerError"},
        {"get", "/v2/speakers/{speaker_id}/embedding", "speakerEmbedding", "SpeakerId SessionId", "",
         "200 SpeakerEmbedding, 400 BadRequest, 404 NotFound, 500 ServerError"},
        {"post", "/v2/phonemize", "phonemize", "", "PhonemizeRequest",
         "200 PhonemizeResponse, 400 BadRequest, 404 NotFound, 422 Unprocessable"},
        {"post", "/v2/edit/transcribe", "editTranscribe", "Keepalive", "EditTranscribeRequest",
         "200 EditTranscript, 400 BadRequest, 422 Unprocessable, 503 Unavailable"},
        {"post", "/v2/edit/align", "editAlign", "Keepalive", "EditAlignRequest",
         "200 EditTranscript, 400 BadRequest, 422 Unprocessable, 503 Unavailable"},
        {"post", "/v2/edit", "edit", "Keepalive SessionId", "EditRequest",
         "200 EditResponse, 400 BadRequest, 422 Unprocessable, 500 ServerError, 503 Unavailable"},
        {"get", "/v2/projects", "listProjects", "", "", "200 [ProjectSummary], 404 NotFound"},
        {"post", "/v2/projects/gc", "gcProjects", "min_age_seconds", "",
         "200 ProjectGcResult, 400 BadRequest, 404 NotFound, 422 Unprocessable, 500 ServerError"},
        {"get", "/v2/projects/{project_id}", "getProject", "ProjectId", "",
         "200 Project, 400 BadRequest, 404 NotFound"},
        {"put", "/v2/projects/{project_id}", "putProject", "ProjectId", "ProjectPutRequest",
         "200 ProjectSaved, 400 BadRequest, 404 NotFound, 409 Conflict, 413 TooLarge, 422 Unprocessable"},
        {"delete", "/v2/projects/{project_id}", "deleteProject", "ProjectId", "",
         "200 ProjectDeleted, 400 BadRequest, 404 NotFound"},
        {"get", "/v2/media/{sha256}", "getMedia", "Sha256", "", "200 */* binary, 304 -, 400 BadRequest, 404 NotFound"},
        {"head", "/v2/media/{sha256}", "headMedia", "Sha256", "", "200 -, 304 -, 400 -, 404 -"},
        {"put", "/v2/media/{sha256}", "putMedia", "Sha256 type", "*/*",
         "200 MediaStored, 201 MediaStored, 400 BadRequest, 404 NotFound, 413 TooLarge"},
    };
    const ordered doc = document();
    // Flattens the paths into (path, method) pairs in document order. A path item can hold a
    // "parameters" list beside its methods; that key is skipped, as it would otherwise count as an
    // operation.
    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto & [path, item] : doc.at("paths").items()) {
        for (const auto & [method, op] : item.items()) {
            if (method != "parameters") {
                seen.emplace_back(path, method);
            }
        }
    }
    // Fatal, since the loop below indexes seen by the table's positions and would read past its
    // end if the document had fewer operations. It also catches an operation that is in the
    // document but not in the table.
    ASSERT_EQ(seen.size(), std::size(operations));
    for (size_t i = 0; i < std::size(operations); ++i) {
        const Operation & want = operations[i];
        SCOPED_TRACE(want.id);
        // Fatal as well: the lookups that follow use the table's path and method, and at() would
        // throw on a pair the document does not have. One inserted operation thus stops the test
        // at the first row that shifted.
        ASSERT_EQ(seen[i], std::make_pair(std::string(want.path), std::string(want.method)));
        const ordered & item = doc.at("paths").at(want.path);
        const ordered & op = item.at(want.method);
        EXPECT_EQ(op.at("operationId"), want.id);
        EXPECT_TRUE(op.at("summary").is_string());

        // Joins the parameters shared by the whole path first and the operation's own after them;
        // the table's lists follow that order. A parameter written inline has no component name
        // and shows under its own, as min_age_seconds does for gcProjects.
        std::string parameters;
        for (const ordered * list : {&item, &op}) {
            // The empty array as default makes a node without parameters an empty loop. value()
            // returns a copy, which the range-for keeps alive until the loop ends.
            for (const ordered & p : list->value("parameters", ordered::array())) {
                parameters += (parameters.empty() ? "" : " ") +
                              (p.contains("$ref") ? ref_name(p) : p.at("name").get<std::string>());
            }
        }
        EXPECT_EQ(parameters, want.parameters);

        std::string body;
        if (op.contains("requestBody")) {
            // In OpenAPI a request body is optional unless it says otherwise, so "required" must
            // be written out as true; a missing member makes at() throw.
            EXPECT_EQ(op.at("requestBody").at("required"), true);
            const auto [type, media] = first_content(op.at("requestBody").at("content"));
            body = type == "application/json" ? ref_name(media.at("schema")) : type;
        }
        EXPECT_EQ(body, want.body);

        // Statuses are joined in document order, so "200 Audio, 400 BadRequest" and the reverse
        // are different results.
        std::string responses;
        for (const auto & [status, response] : op.at("responses").items()) {
            responses += (responses.empty() ? "" : ", ") + status + " " + response_kind(response);
        }
        EXPECT_EQ(responses, want.responses);
    }
}

// Both request schemas repeat the shared generation members verbatim and in order.
TEST(ApiDocument, RequestSchemasShareTheGenerationMembers) {
    const ordered doc = document();
    const ordered & schemas = doc.at("components").at("schemas");
    const ordered & shared = schemas.at("GenerationOptions").at("properties");
    // Fatal, because shared drives the loops below and an empty or shortened set would let them
    // pass with less checked. The count changes together with a deliberate change of the shared
    // members, which then also has to be made in both request schemas.
    ASSERT_EQ(shared.size(), 48u);
    EXPECT_EQ(schemas.at("GenerationOptions").at("additionalProperties"), false);
    EXPECT_FALSE(schemas.at("GenerationOptions").contains("required"));
    // own lists the members a request adds after the shared ones, in order, and required the ones
    // it insists on. GenerationOptions itself has no required list, so whatever is mandatory comes
    // from the request's own members.
    const struct {
        const char * name;
        std::vector<std::string> own;
        std::vector<std::string> required;
    } requests[] = {
        {"GenerateRequest", {"text", "stream", "format"}, {"text"}},
        {"SpeechRequest", {"model", "input", "voice", "response_format"}, {"model", "input"}},
    };
    for (const auto & r : requests) {
        const ordered & schema = schemas.at(r.name);
        // Builds the full expected member list: the 48 shared names, then the request's own, which
        // makes 51 for GenerateRequest and 52 for SpeechRequest. A member that is in the schema
        // but in neither list fails here.
        std::vector<std::string> want = keys(shared);
        want.insert(want.end(), r.own.begin(), r.own.end());
        EXPECT_EQ(keys(schema.at("properties")), want) << r.name;
        // Compares the whole property schema, with its type, bounds, default and description, so
        // an edit to a shared member in just one place is caught. The trace names the request and
        // the member.
        for (const auto & [key, value] : shared.items()) {
            EXPECT_EQ(schema.at("properties").at(key), value) << r.name << "." << key;
        }
        // The vector of names becomes a JSON array, and arrays compare by position, so the order
        // in the document's required list matters too.
        EXPECT_EQ(schema.at("required"), ordered(r.required)) << r.name;
        EXPECT_EQ(schema.at("additionalProperties"), false) << r.name;
    }
    const ordered & capabilities = schemas.at("Capabilities");
    EXPECT_EQ(capabilities.at("properties").size(), 46u);
    // Requires each property of Capabilities to be listed as required, in the same order as the
    // properties. A new capability therefore needs its property, its entry in the required list
    // and the count above.
    EXPECT_EQ(capabilities.at("required"), ordered(keys(capabilities.at("properties"))));
}

// The documented sampling and stream_codebooks defaults are the engine's generation defaults.
TEST(ApiDocument, DefaultsAreTheGenerationDefaults) {
    const json defaults = json::parse(kavel3_embedded("generation-defaults.json"));
    // Reads the document through spec(), the parsed form that the validator tests below also use,
    // instead of document(). Order plays no part here, so plain json is enough.
    const json & schemas = ksv::schema::spec().at("components").at("schemas");
    for (const char * request : {"GenerateRequest", "SpeechRequest", "EditRequest"}) {
        const json & props = schemas.at(request).at("properties");
        // The engine's sampling defaults drive the loop. A sampling parameter added to the engine
        // but missing from one of the three requests, or present without a default, makes at()
        // throw and fails the test; extra request members go unnoticed.
        for (const auto & [key, value] : defaults.at("sampling").items()) {
            EXPECT_EQ(props.at(key).at("default"), value) << request << "." << key;
        }
    }
    // EditRequest is left out of this loop and is held to the sampling defaults alone. The
    // engine's stream_codebooks entry is one object with a default and a scope, which the requests
    // spread over two members, stream_codebooks and stream_codebooks_scope.
    for (const char * request : {"GenerateRequest", "SpeechRequest"}) {
        const json & props = schemas.at(request).at("properties");
        EXPECT_EQ(props.at("stream_codebooks").at("default"), defaults.at("stream_codebooks").at("default"));
        EXPECT_EQ(props.at("stream_codebooks_scope").at("default"), defaults.at("stream_codebooks").at("scope"));
        EXPECT_EQ(props.at("decode_context_frames").at("default"), defaults.at("decode_context_frames"));
    }
}

// Repeats a byte sequence, so n counts copies, not bytes: the two bytes of an accented letter
// repeated 5000 times give 10000 bytes but 5000 code points. The length cases below rest on that
// difference. Zero copies give an empty string.
std::string repeat(const std::string & s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

// One row of the table shared by the plain-function test and the HTTP test. The schema name
// doubles as the last path segment of the request in the HTTP test, so it has to be a plain word.
struct BodyCase {
    std::string schema;
    // Kept as text instead of a json value, since several cases are not valid JSON and others
    // differ only in spelling, such as 80 against 80.0.
    std::string body;
    std::string errors;  // the 422 body, empty when the body is valid
};

// loc is JSON text, pasted in as it is, so the caller writes the whole array with its brackets and
// quotes. msg goes between quotes without escaping and must hold neither a double quote nor a
// backslash. With loc ["body","seed"] the result starts {"loc":["body","seed"],"msg":
std::string fault(const std::string & loc, const std::string & msg) {
    return R"({"loc":)" + loc + R"(,"msg":")" + msg + R"(","type":"value_error"})";
}

// Wraps the items in the order given. The tests compare serialized text, so this must be the order
// in which the validator reports the faults.
std::string detail(const std::vector<std::string> & items) {
    std::string out = R"({"detail":[)";
    for (size_t i = 0; i < items.size(); ++i) {
        out += (i ? "," : "") + items[i];
    }
    return out + "]}";
}

std::string one(const std::string & loc, const std::string & msg) {
    return detail({fault(loc, msg)});
}

// A body that cannot be parsed has a shape of its own: loc holds a byte offset where other faults
// hold a member name, and the type is json_invalid. For {"text": "a",} the comma is byte 12 and
// the brace that cannot follow it is byte 13, the offset expected below.
std::string decode_error(int offset) {
    return R"({"detail":[{"loc":["body",)" + std::to_string(offset) +
           R"(],"msg":"JSON decode error","type":"json_invalid"}]})";
}

// Text for a member caught by additionalProperties. The default reason belongs to schemas that
// forbid unknown members; where free keys are allowed but their values have a type, the caller
// passes the reason the value failed, as for "controls" with a string value.
std::string unlisted(const std::string & key, const std::string & reason = "instance invalid as per false-schema") {
    return "validation failed for additional property '" + key + "': " + reason;
}

// 16 hex digits four times make the 64 characters the media key pattern asks for. substr(1) leaves
// 63, one too few, and "A" in front of those 63 restores the length but breaks the lower-case
// rule, so the two failing cases test length and alphabet apart.
const std::string hash64 = repeat("0123456789abcdef", 4);

// Builds the table anew on each call. A row added here is run both against read_body() directly
// and through a real HTTP request, so its expected text has to hold for both.
std::vector<BodyCase> body_cases() {
    const std::string g = "GenerateRequest";
    // The validator's messages are part of the 422 body and are compared word for word, so a
    // change in its wording shows up as failures across the table.
    const std::string no_branch = "no subschema has succeeded, but one of them is required to validate";
    const std::string type = "unexpected instance type";
    // Faults in members come before a fault of the object holding them: {"seed": "1"} lists the
    // seed first and the missing text after it. Unknown members are expected as bar, then foo,
    // though the body sends foo first. The message also tells which rule fired: -1.5 for seed is a
    // wrong type, since seed is an integer, while -4.5 for control_span_lag is a number below the
    // minimum.
    return {
        // Body parsing: the offset is the byte where the reader stopped.
        {g, "", decode_error(0)},
        {g, "{", decode_error(1)},
        {g, "{} x", decode_error(3)},
        {g, R"({"text": "a",})", decode_error(13)},
        {g, "[]", one(R"(["body"])", type)},
        {g, "{}", one(R"(["body"])", "required property 'text' not found in object")},
        {g, R"({"text": "hi"})", ""},
        // Unknown members, one item per key.
        {g, R"({"text": "a", "foo": 1})", one(R"(["body","foo"])", unlisted("foo"))},
        {g, R"({"text": "a", "foo": 1, "bar": {}})",
         detail({fault(R"(["body","bar"])", unlisted("bar")), fault(R"(["body","foo"])", unlisted("foo"))})},
        {g, R"({"text": "a", "control_spans": [{"start": 0, "end": 1, "controls": {}, "x": 0}]})",
         one(R"(["body","control_spans",0,"x"])", unlisted("x"))},
        // Two faults at once.
        {g, R"({"seed": "1"})",
         detail({fault(R"(["body","seed"])", type),
                 fault(R"(["body"])", "required property 'text' not found in object")})},
        // Integers are written without fraction or exponent; numbers take both.
        {g, R"({"text": "a", "topk": 80.0})", one(R"(["body","topk"])", type)},
        {g, R"({"text": "a", "topk": 8e1})", one(R"(["body","topk"])", type)},
        {g, R"({"text": "a", "topk": 80, "temperature": 1})", ""},
        {g, R"({"text": "a", "seed": -1.5})", one(R"(["body","seed"])", type)},
        // Numeric bounds.
        {g, R"({"text": "a", "seed": 0})", ""},
        {g, R"({"text": "a", "seed": 4294967295})", ""},
        {g, R"({"text": "a", "seed": -1})", one(R"(["body","seed"])", "instance is below minimum of 0")},
        {g, R"({"text": "a", "seed": 4294967296})",
         one(R"(["body","seed"])", "instance exceeds maximum of 4294967295")},
        {g, R"({"text": "a", "control_span_rate": 0})",
         one(R"(["body","control_span_rate"])", "instance is below or equals minimum of 0")},
        {g, R"({"text": "a", "control_span_lag": -4})", ""},
        {g, R"({"text": "a", "control_span_lag": -4.5})",
         one(R"(["body","control_span_lag"])", "instance is below minimum of -4")},
        {g, R"({"text": "a", "headroom_db": 24.5})",
         one(R"(["body","headroom_db"])", "instance exceeds maximum of 24")},
        // Enumerations, with null as a member.
        {g, R"({"text": "a", "stream_decode": null, "speaker_mode": null})", ""},
        {g, R"({"text": "a", "stream_decode": "none"})",
         one(R"(["body","stream_decode"])", "instance not found in required enum")},
        {g, R"({"text": "a", "speaker_mode": "none"})",
         one(R"(["body","speaker_mode"])", "instance not found in required enum")},
        {g, R"({"text": "a", "format": "mp3"})", one(R"(["body","format"])", "instance not found in required enum")},
        // Arrays and a nested loc with integer indexes.
        {g, R"({"text": "a", "speaker_reference_codes": []})",
         one(R"(["body","speaker_reference_codes"])", "array has too few items")},
        {g, R"({"text": "a", "speaker_reference_codes": [[1, 2], [3]]})", ""},
        {g, R"({"text": "a", "speaker_reference_codes": [[1, 2], [3, -1]]})",
         one(R"(["body","speaker_reference_codes",1,1])", "instance is below minimum of 0")},
        {g,
         R"({"text": "a", "control_spans": [{"start": 0, "end": 1, "controls": {}}, {"start": "0", "end": 2, "controls": {}}]})",
         one(R"(["body","control_spans",1,"start"])", type)},
        {g, R"({"text": "a", "control_spans": [{"start": 0, "end": 1}]})",
         one(R"(["body","control_spans",0])", "required property 'controls' not found in object")},
        // oneOf: one item for the value, none for the branches.
        {g, R"({"text": "a", "condition_buckets": {}, "condition_values": []})", ""},
        {g, R"({"text": "a", "condition_buckets": null, "condition_values": {"lufs": -20.5, "fmax": null}})", ""},
        {g, R"({"text": "a", "condition_buckets": "loud"})", one(R"(["body","condition_buckets"])", no_branch)},
        {g, R"({"text": "a", "condition_buckets": 3})", one(R"(["body","condition_buckets"])", no_branch)},
        {g, R"({"text": "a", "condition_buckets": {"loudness": 1.5}})",
         one(R"(["body","condition_buckets"])", no_branch)},
        // Free-form keys: values are checked; a key of 1 to 9 digits is an integer in loc.
        {g, R"({"text": "a", "controls": {"calm.x": 0.5, "12": 1}})", ""},
        {g, R"({"text": "a", "controls": {"12": "x"}})", one(R"(["body","controls",12])", unlisted("12", type))},
        {g, R"({"text": "a", "controls": {"1234567890": "x"}})",
         one(R"(["body","controls","1234567890"])", unlisted("1234567890", type))},

        {"SpeechRequest", R"({"model": "anything at all", "input": "hi", "voice": null})", ""},
        {"SpeechRequest", R"({"input": "hi"})", one(R"(["body"])", "required property 'model' not found in object")},
        {"SpeechRequest", R"({"model": "m", "text": "hi"})",
         detail({fault(R"(["body","text"])", unlisted("text")),
                 fault(R"(["body"])", "required property 'input' not found in object")})},

        // String lengths count code points, not bytes.
        {"PhonemizeRequest", R"({"text": ")" + repeat("\xc3\xa9", 5000) + R"("})", ""},
        {"PhonemizeRequest", R"({"text": ")" + repeat("\xc3\xa9", 5001) + R"("})",
         one(R"(["body","text"])", "instance is too long as per maxLength: 5000")},
        {"PhonemizeRequest", R"({"text": "\u0000)" + repeat("a", 5000) + R"("})",
         one(R"(["body","text"])", "instance is too long as per maxLength: 5000")},
        {"ProjectPutRequest", R"({"name": ")" + repeat("\xe6\x97\xa5", 200) + R"(", "data": {}})", ""},
        {"ProjectPutRequest", R"({"name": ")" + repeat("\xe6\x97\xa5", 201) + R"(", "data": {}})",
         one(R"(["body","name"])", "instance is too long as per maxLength: 200")},
        {"ProjectPutRequest", R"({"name": "", "data": {}})",
         one(R"(["body","name"])", "instance is too short as per minLength: 1")},
        // Pattern of the media keys; other members of data are free.
        {"ProjectPutRequest",
         R"({"name": "p", "data": {"media": {")" + hash64 +
             R"(": {"type": "audio/wav", "size": 4}}, "x": 1}, "base_revision": 3})",
         ""},
        {"ProjectPutRequest", R"({"name": "p", "data": {"media": {")" + hash64.substr(1) + R"(": {}}}})",
         one(R"(["body","data","media"])", "instance does not match regex pattern: ^[0-9a-f]{64}$")},
        {"ProjectPutRequest", R"({"name": "p", "data": {"media": {"A)" + hash64.substr(1) + R"(": {}}}})",
         one(R"(["body","data","media"])", "instance does not match regex pattern: ^[0-9a-f]{64}$")},

        {"EditRequest",
         R"({"audio_base64": "", "target_text": "t", "spans": [[0, 1.5]], "region_controls": [null, {"a": 1}]})", ""},
        {"EditRequest", R"({"audio_base64": "", "target_text": "t", "spans": [[1]]})",
         one(R"(["body","spans",0])", "array has too few items")},
        {"EditRequest", R"({"audio_base64": "", "target_text": "t", "spans": [[1, 2, 3]]})",
         one(R"(["body","spans",0])", "array has too many items")},
        {"EditRequest", R"({"audio_base64": "", "target_text": "t", "num_takes": 0})",
         one(R"(["body","num_takes"])", "instance is below minimum of 1")},
        {"EditRequest", R"({"audio_base64": "", "target_text": "t", "num_takes": 5})",
         one(R"(["body","num_takes"])", "instance exceeds maximum of 4")},
        {"EditRequest", R"({"audio_base64": "", "target_text": "t", "max_span_seconds": 0})",
         one(R"(["body","max_span_seconds"])", "instance is below or equals minimum of 0")},
        {"EditRequest",
         R"({"audio_base64": "", "target_text": "t", "original_words": [{"word": "a", "start": 0, "end": 1, "x": 0}]})",
         one(R"(["body","original_words",0,"x"])", unlisted("x"))},
    };
}

TEST(RequestValidation, ReadsAndChecksBodies) {
    for (const BodyCase & c : body_cases()) {
        // Names the failing row. The cut at 120 characters keeps the length cases, whose bodies
        // run to thousands of bytes, from flooding the output.
        SCOPED_TRACE(c.schema + " " + c.body.substr(0, 120));
        const ksv::schema::Body body = ksv::schema::read_body(c.body, c.schema);
        if (c.errors.empty()) {
            // The streamed message is evaluated only when the expectation fails, that is when
            // errors is set, so dereferencing it here is fine.
            EXPECT_FALSE(body.errors) << body.errors->dump();
            // Nothing is filled in: the value is the text as sent.
            EXPECT_EQ(body.value, json::parse(c.body));
        } else {
            // Fatal because the next lines dereference errors. A body that was wrongly accepted
            // ends the whole test at this row, and the rows after it are not run.
            ASSERT_TRUE(body.errors);
            // Parsing and dumping the expected text puts it in the serializer's own key order and
            // spacing. Comparing dumps is also stricter than comparing values, which treats 12 and
            // 12.0 as equal. An index in loc must therefore be an integer, and a key kept as
            // "1234567890" must stay a string.
            EXPECT_EQ(body.errors->dump(), json::parse(c.errors).dump());
            // The 422 body is what the document says it is.
            EXPECT_FALSE(ksv::schema::validate("ValidationError", *body.errors));
        }
    }
}

// Every schema of the document stays within what the validator reads: each compiles.
TEST(RequestValidation, EverySchemaOfTheDocumentCompiles) {
    // The result of validate() is ignored: null is not a valid value for these object schemas, and
    // that is no failure here. What counts is that no exception comes out while the schema is
    // prepared.
    for (const auto & [name, schema] : ksv::schema::spec().at("components").at("schemas").items()) {
        EXPECT_NO_THROW(ksv::schema::validate(name, json())) << name;
    }
}

TEST(RequestValidation, ValidateRefusesUnknownSchemaNames) {
    // A false result means no errors, so this first shows that a known name with a minimal valid
    // body passes. Without it the exception below could come from a validate() that throws on any
    // name.
    EXPECT_FALSE(ksv::schema::validate("EditTranscribeRequest", {{"audio_base64", "AAAA"}}));
    // Caught by hand instead of with EXPECT_THROW so that the message can be compared too.
    try {
        ksv::schema::validate("NoSuchRequest", json::object());
        // Reached only if validate() returned normally; FAIL records the failure and leaves the
        // test.
        FAIL() << "no error";
    } catch (const std::runtime_error & e) {
        EXPECT_STREQ(e.what(), "servers/api/openapi.json has no schema NoSuchRequest");
    }
}

// A route that parses its body: 422 bodies reach the client as they are, valid
// bodies come back unchanged.
TEST(RequestValidation, ParseBodyAnswers422OverHttp) {
    ksv_test::TestHost host([](httplib::Server & server) {
        // The route's capture group carries the schema name, so one handler serves all rows of the
        // table. The handler itself sends nothing but 200, so the 422 answers have to come from
        // parse_body() by way of ksv::guarded, the path a real route takes.
        server.Post(R"(/check/(\w+))", ksv::guarded([](const httplib::Request & req, httplib::Response & res) {
                        ksv::send_json(res, ksv::schema::parse_body(req, req.matches[1]), 200);
                    }));
    });
    httplib::Client client = host.client();
    for (const BodyCase & c : body_cases()) {
        SCOPED_TRACE(c.schema + " " + c.body.substr(0, 120));
        const auto res = client.Post("/check/" + c.schema, c.body, "application/json");
        // A result without a response, such as a failed connection, tests false. It must be caught
        // here, before the arrows below dereference it.
        ASSERT_TRUE(res);
        // Holds for accepted and refused bodies alike, and as an exact match, so a charset suffix
        // would fail.
        EXPECT_EQ(res->get_header_value("Content-Type"), "application/json");
        if (c.errors.empty()) {
            EXPECT_EQ(res->status, 200);
            // Compared as values, since the echoed body is serialized again and need not keep the
            // spacing or key order of the request.
            EXPECT_EQ(json::parse(res->body), json::parse(c.body));
        } else {
            EXPECT_EQ(res->status, 422);
            // Compared as text: the client has to receive exactly the serialized error body, the
            // same string the plain-function test expects, with nothing wrapped around it by the
            // error handling.
            EXPECT_EQ(res->body, json::parse(c.errors).dump());
        }
    }
}

}  // namespace
