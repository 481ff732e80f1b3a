// Request validation with valijson (draft 7 semantics over the document's request
// schemas). valijson's results are turned into one error item per fault: its wrapper
// reports are dropped, its texts are replaced by the API's, a oneOf or an unlisted key
// becomes one item, and a wrong type hides the other faults of the same value.
#include "schema.h"

#include "http.h"
#include "kavel3-text.h"
#include "ksv-embedded.h"

#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/constraint_builder.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validation_results.hpp>
#include <valijson/validator.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <vector>

std::string_view kavel3_openapi_json() {
    return ksv_embedded("openapi.json");
}

namespace ksv::schema {

namespace {

using valijson::adapters::Adapter;
using valijson::constraints::Constraint;
using valijson::constraints::PolyConstraint;

std::map<std::string, std::shared_ptr<const valijson::Schema>> g_validators;
std::mutex g_mtx;

bool starts_with(const std::string & s, std::string_view prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// valijson stops counting a string's length at a NUL byte and reports no key for a
// failing propertyNames; these two checks replace its own for those keywords.

class LengthLimit : public PolyConstraint {
  public:
    LengthLimit(bool is_max, uint64_t limit) : is_max_(is_max), limit_(limit) {}

    bool validate(const Adapter & target, const std::vector<std::string> & context,
                  valijson::ValidationResults * results) const override {
        if (!target.isString()) {
            return true;
        }
        const size_t n = utf8_length(target.asString());
        if (is_max_ ? n <= limit_ : n >= limit_) {
            return true;
        }
        if (results) {
            results->pushError(context, std::string(is_max_ ? "instance is too long as per maxLength: "
                                                            : "instance is too short as per minLength: ") +
                                            std::to_string(limit_));
        }
        return false;
    }

  private:
    Constraint * cloneInto(void * p) const override {
        return new (p) LengthLimit(*this);
    }
    size_t sizeOf() const override {
        return sizeof(LengthLimit);
    }

    bool is_max_;
    uint64_t limit_;
};

class KeyPattern : public PolyConstraint {
  public:
    explicit KeyPattern(std::string pattern) : pattern_(std::move(pattern)), regex_(pattern_) {}

    bool validate(const Adapter & target, const std::vector<std::string> & context,
                  valijson::ValidationResults * results) const override {
        if (!target.isObject()) {
            return true;
        }
        bool ok = true;
        target.applyToObject([&](const std::string & key, const Adapter &) {
            if (!std::regex_search(key, regex_)) {
                ok = false;
                if (results) {
                    results->pushError(context, "instance does not match regex pattern: " + pattern_);
                }
            }
            return true;
        });
        return ok;
    }

  private:
    Constraint * cloneInto(void * p) const override {
        return new (p) KeyPattern(*this);
    }
    size_t sizeOf() const override {
        return sizeof(KeyPattern);
    }

    std::string pattern_;
    std::regex regex_;
};

struct LengthBuilder : valijson::ConstraintBuilder {
    explicit LengthBuilder(bool is_max) : is_max(is_max) {}
    Constraint * make(const Adapter & value) const override {
        return new LengthLimit(is_max, static_cast<uint64_t>(value.asInteger()));
    }
    bool is_max;
};

// Only the {"pattern": ...} form of propertyNames is used by the document.
struct KeyPatternBuilder : valijson::ConstraintBuilder {
    Constraint * make(const Adapter & value) const override {
        std::string pattern;
        value.applyToObject([&](const std::string & key, const Adapter & member) {
            if (key == "pattern") {
                pattern = member.asString();
            }
            return true;
        });
        if (pattern.empty()) {
            throw std::runtime_error("propertyNames without a pattern");
        }
        return new KeyPattern(pattern);
    }
};

// The document as valijson reads it: "additionalProperties": false becomes {"not": {}},
// so that valijson reports every unlisted key (with false it names only the first).
json with_unlisted_keys_refused(json node) {
    if (node.is_object()) {
        for (auto & [key, value] : node.items()) {
            value = key == "additionalProperties" && value == false ? json{{"not", json::object()}}
                                                                    : with_unlisted_keys_refused(value);
        }
    } else if (node.is_array()) {
        for (auto & value : node) {
            value = with_unlisted_keys_refused(value);
        }
    }
    return node;
}

const json & validator_document() {
    static const json doc = with_unlisted_keys_refused(spec());
    return doc;
}

// The root is the whole document with a reference to the named schema, so that the
// references between its schemas resolve inside it.
std::shared_ptr<const valijson::Schema> validator_for(const std::string & name) {
    json root = validator_document();
    root["$ref"] = "#/components/schemas/" + name;
    auto schema = std::make_shared<valijson::Schema>();
    valijson::SchemaParser parser(valijson::SchemaParser::kDraft7);
    parser.addConstraintBuilder("minLength", new LengthBuilder(false));
    parser.addConstraintBuilder("maxLength", new LengthBuilder(true));
    parser.addConstraintBuilder("propertyNames", new KeyPatternBuilder);
    parser.populateSchema(valijson::adapters::NlohmannJsonAdapter(root), *schema);
    return schema;
}

struct Fault {
    std::vector<std::string> path;
    std::string msg;
    bool wrong_type = false;
};

bool has_prefix(const std::vector<std::string> & path, const std::vector<std::string> & prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

void erase_under(std::vector<Fault> & faults, const std::vector<std::string> & prefix) {
    faults.erase(
        std::remove_if(faults.begin(), faults.end(), [&](const Fault & f) { return has_prefix(f.path, prefix); }),
        faults.end());
}

// valijson writes a limit with "%f"; the API writes it as the JSON number it is.
std::string limit_text(const std::string & printed) {
    const double v = std::strtod(printed.c_str(), nullptr);
    const auto i = static_cast<int64_t>(v);
    return static_cast<double>(i) == v ? std::to_string(i) : json(v).dump();
}

constexpr std::string_view wrong_type = "unexpected instance type";

enum class Rewrite { whole, quoted_name, limit };

struct Message {
    std::string_view valijson;  // prefix of valijson's description
    std::string_view api;
    Rewrite rewrite;
};

// Longer prefixes first where one begins another.
const Message messages[] = {
    {"Missing required property '", "required property '", Rewrite::quoted_name},
    {"Value type not permitted by 'type' constraint.", wrong_type, Rewrite::whole},
    {"Failed to match against any enum values.", "instance not found in required enum", Rewrite::whole},
    {"Expected number greater than or equal to ", "instance is below minimum of ", Rewrite::limit},
    {"Expected number greater than ", "instance is below or equals minimum of ", Rewrite::limit},
    {"Expected number less than or equal to ", "instance exceeds maximum of ", Rewrite::limit},
    {"Array should contain no fewer than ", "array has too few items", Rewrite::whole},
    {"Array should contain no more than ", "array has too many items", Rewrite::whole},
    {"Target should not validate against schema specified in 'not' constraint.", "instance invalid as per false-schema",
     Rewrite::whole},
};

// Reports about a value's members or branches, and valijson's own length reports
// (replaced by LengthLimit).
const std::string_view dropped[] = {
    "Failed to validate against schema associated with property name '",
    "Failed to validate item #",
    "Failed to validate against child schema #",
    "String should be no ",
};

constexpr std::string_view one_of_failed = "Failed to validate against any child schemas allowed by oneOf";
constexpr std::string_view unlisted_key_failed = "Failed to validate against additional properties schema";

std::string api_message(const std::string & description) {
    for (const Message & m : messages) {
        if (!starts_with(description, m.valijson)) {
            continue;
        }
        const std::string rest = description.substr(m.valijson.size());
        switch (m.rewrite) {
            case Rewrite::whole:
                return std::string(m.api);
            case Rewrite::quoted_name:  // "name'." -> "name' not found in object"
                return std::string(m.api) + rest.substr(0, rest.size() - 2) + "' not found in object";
            case Rewrite::limit:
                return std::string(m.api) + limit_text(rest);
        }
    }
    return description;
}

std::vector<Fault> faults_of(const valijson::ValidationResults & results) {
    std::vector<Fault> faults;
    for (const auto & error : results) {
        std::vector<std::string> path;
        for (size_t i = 1; i < error.context.size(); ++i) {  // "<root>", then "[token]" each
            path.push_back(error.context[i].substr(1, error.context[i].size() - 2));
        }
        const std::string & d = error.description;
        if (starts_with(d, one_of_failed)) {
            // The branches' own faults stay out: the value matched no branch.
            erase_under(faults, path);
            faults.push_back({path, "no subschema has succeeded, but one of them is required to validate"});
            continue;
        }
        if (d == unlisted_key_failed) {
            // Reported once per failing unlisted key, right after that key's own faults.
            auto last = std::find_if(faults.rbegin(), faults.rend(), [&](const Fault & f) {
                return f.path.size() > path.size() && has_prefix(f.path, path);
            });
            if (last != faults.rend()) {
                std::vector<std::string> key_path(last->path.begin(), last->path.begin() + path.size() + 1);
                const std::string & key = key_path.back();
                const std::string reason = std::find_if(faults.begin(), faults.end(), [&](const Fault & f) {
                                               return has_prefix(f.path, key_path);
                                           })->msg;
                erase_under(faults, key_path);
                faults.push_back({key_path, "validation failed for additional property '" + key + "': " + reason});
                continue;
            }
        }
        if (std::any_of(std::begin(dropped), std::end(dropped),
                        [&](std::string_view prefix) { return starts_with(d, prefix); })) {
            continue;
        }
        const std::string msg = api_message(d);
        faults.push_back({path, msg, msg == wrong_type});
    }
    // A value of the wrong type is one fault, whatever else its keywords found.
    std::vector<Fault> kept;
    for (const Fault & f : faults) {
        const bool hidden = !f.wrong_type && std::any_of(faults.begin(), faults.end(), [&](const Fault & g) {
            return g.wrong_type && g.path == f.path;
        });
        if (!hidden) {
            kept.push_back(f);
        }
    }
    return kept;
}

// A token of 1 to 9 ASCII digits is an index or numeric key and becomes an integer.
json loc_of(const std::vector<std::string> & path) {
    json loc = json::array({"body"});
    for (const std::string & token : path) {
        const bool digits =
            !token.empty() && token.size() <= 9 && token.find_first_not_of("0123456789") == std::string::npos;
        if (digits) {
            loc.push_back(std::stoi(token));
        } else {
            loc.push_back(token);
        }
    }
    return loc;
}

json error_body(json items) {
    return {{"detail", std::move(items)}};
}

}  // namespace

const json & spec() {
    static const json doc = json::parse(kavel3_openapi_json());
    return doc;
}

std::optional<json> validate(const std::string & name, const json & body) {
    std::shared_ptr<const valijson::Schema> schema;
    {
        std::lock_guard<std::mutex> lock(g_mtx);
        auto it = g_validators.find(name);
        if (it != g_validators.end()) {
            schema = it->second;
        } else {
            if (!spec()["components"]["schemas"].contains(name)) {
                throw std::runtime_error("servers/api/openapi.json has no schema " + name);
            }
            schema = validator_for(name);
            g_validators[name] = schema;
        }
    }
    valijson::Validator validator(valijson::Validator::kStrongTypes);
    valijson::ValidationResults results;
    if (validator.validate(*schema, valijson::adapters::NlohmannJsonAdapter(body), &results)) {
        return std::nullopt;
    }
    json items = json::array();
    for (const Fault & f : faults_of(results)) {
        items.push_back({{"loc", loc_of(f.path)}, {"msg", f.msg}, {"type", "value_error"}});
    }
    return error_body(std::move(items));
}

Body read_body(std::string_view text, const std::string & name) {
    Body body;
    body.value = json::parse(text, nullptr, false);
    if (body.value.is_discarded()) {
        size_t read = 0;  // bytes the reader took, counting the one it stopped at
        try {
            const json again = json::parse(text);
        } catch (const json::parse_error & e) {
            read = e.byte;
        }
        const json item = {{"loc", json::array({"body", read == 0 ? 0 : read - 1})},
                           {"msg", "JSON decode error"},
                           {"type", "json_invalid"}};
        body.errors = error_body(json::array({item}));
        return body;
    }
    body.errors = validate(name, body.value);
    return body;
}

json parse_body(const httplib::Request & request, const std::string & name) {
    Body body = read_body(request.body, name);
    if (body.errors) {
        throw HttpError(422, std::move(*body.errors));
    }
    return std::move(body.value);
}

}  // namespace ksv::schema
