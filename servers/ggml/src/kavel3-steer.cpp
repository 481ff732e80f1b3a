/*
 * Loads a steering bundle from a GGUF file and turns control doses into what generation applies: a
 * shifted speaker embedding, hidden deltas per source, timed spans and release frames. Loading
 * goes from metadata to sets, directions, index, JSON documents and a check against the backbone,
 * each step relying on the ones before. kavel3_steer_index builds the id lookup and the sorted
 * source list that decide the row layout of the hidden deltas. kavel3_steer_resolve then works on
 * the indexed bundle for a request, and the functions at the end describe the bundle as JSON.
 */
#include "kavel3-steer.h"

#include "gguf-values.h"
#include "kavel3.h"

#include "ggml.h"
#include "gguf.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>
#include <set>
#include <stdexcept>

namespace {

using ojson = nlohmann::ordered_json;

// A JSON number as a double; booleans and everything else are refused.
double number_of(const ojson & v) {
    // The exception is the error path here: the callers run inside try blocks that add which
    // document was bad.
    if (!v.is_number()) {
        throw std::runtime_error(std::string("type must be number, but is ") + v.type_name());
    }
    return v.get<double>();
}

// Doubles the way the JSON writer writes them (2.0, -0.5, null).
std::string json_number(double v) {
    // JSON has no form for infinity or NaN, so both come out as null in the error messages that
    // use this.
    return ojson(v).dump();
}

// The nearest frame (ties to even), clamped to the int32 range.
int32_t to_frames(double frames) {
    // With the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    const double r = std::nearbyint(frames);
    // The negated comparison is also true for NaN, which becomes 0. Both limits are tested before
    // the cast because converting a double outside the int32 range is undefined.
    if (!(r > (double)std::numeric_limits<int32_t>::min())) {
        return std::isnan(r) ? 0 : std::numeric_limits<int32_t>::min();
    }
    if (r >= (double)std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    return (int32_t)r;
}

// ---- calibration ----

bool lookup(const kavel3_steer_calibration & c, const std::string & speaker, const std::string & control,
            double & out) {
    // The speaker's own value wins over the default for all speakers. When neither exists, out is
    // left untouched, and kavel3_steer_calibration::strength relies on that to keep its fallback.
    if (!speaker.empty()) {
        auto s = c.by_speaker.find(speaker);
        if (s != c.by_speaker.end()) {
            auto v = s->second.find(control);
            if (v != s->second.end()) {
                out = v->second;
                return true;
            }
        }
    }
    auto d = c.defaults.find(control);
    if (d != c.defaults.end()) {
        out = d->second;
        return true;
    }
    return false;
}

// ---- bundle loading ----

std::string invalid(const char * path, const std::string & reason) {
    // Gives the failures of the file itself one common wording. Reasons are passed in bare, so a
    // message must not be wrapped twice.
    return "'" + std::string(path) + "' is not a valid kavel3 steering GGUF (" + reason +
           "); reconvert with tools/convert_gguf steer";
}

// Needs direction_index, so the documents that name directions can be read only after
// kavel3_steer_index has run. An unknown id gives false, the same as a direction in speaker space.
bool is_hidden_direction(const kavel3_steer_bundle & b, const std::string & id) {
    auto it = b.direction_index.find(id);
    return it != b.direction_index.end() && b.directions[it->second].hidden;
}

// The file's set and direction arrays as read.
struct steer_metadata {
    // The set arrays are parallel: entry i of each describes set i. The direction arrays work the
    // same way, and their position also names the tensor. read_metadata checks that the lengths
    // agree.
    std::vector<int32_t> set_sources;
    std::vector<std::string> set_names, set_spaces, set_calibrations, direction_ids, direction_kinds;
};

// Architecture, keys and array sizes; false with the reason (unwrapped) in error.
bool read_metadata(const gguf_context * g, kavel3_steer_bundle & b, steer_metadata & m, std::string & error) {
    const char * arch = gguf_string_value(g, "general.architecture");
    // Tested first, so that a GGUF of another kind is reported as such and not as one with missing
    // keys.
    if (!arch || std::string(arch) != "kavel3_steer") {
        error = "general.architecture is not kavel3_steer";
        return false;
    }
    const int64_t sources = gguf_array_id(g, "kavel3_steer.set.sources", GGUF_TYPE_INT32);
    if (sources < 0) {
        error = "missing kavel3_steer.set.sources";
        return false;
    }
    const int32_t * data = static_cast<const int32_t *>(gguf_get_arr_data(g, sources));
    // Copied out because kavel3_steer_load frees the context once loading ends.
    m.set_sources.assign(data, data + gguf_get_arr_n(g, sources));

    auto u32 = [&](const char * key, uint32_t & out) {
        const int64_t id = gguf_find_key(g, key);
        // The type is checked before the value is read, so a key stored with another type becomes
        // a load error.
        if (id < 0 || gguf_get_kv_type(g, id) != GGUF_TYPE_UINT32) {
            return false;
        }
        out = gguf_get_val_u32(g, id);
        return true;
    };
    auto str = [&](const char * key, std::string & out) {
        const char * v = gguf_string_value(g, key);
        if (v) {
            out = v;
        }
        return v != nullptr;
    };
    // The chain stops at the first key that fails, and the fields of b read up to then stay
    // filled. The caller must not use the bundle after a failure.
    const bool ok = str("kavel3_steer.name", b.name) && u32("kavel3_steer.speaker_dim", b.speaker_dim) &&
                    u32("kavel3_steer.hidden_size", b.hidden_size) &&
                    gguf_string_array(g, "kavel3_steer.set.names", m.set_names) &&
                    gguf_string_array(g, "kavel3_steer.set.spaces", m.set_spaces) &&
                    gguf_string_array(g, "kavel3_steer.set.calibrations", m.set_calibrations) &&
                    gguf_string_array(g, "kavel3_steer.direction.ids", m.direction_ids) &&
                    gguf_string_array(g, "kavel3_steer.direction.kinds", m.direction_kinds) &&
                    str("kavel3_steer.timing", b.timing_json) && str("kavel3_steer.ui", b.ui_json);
    if (!ok) {
        error = "missing or mistyped kavel3_steer.* metadata";
        return false;
    }
    const size_t n_sets = m.set_names.size();
    const size_t n_dirs = m.direction_ids.size();
    // The loops that follow index these arrays with one counter and would read past the end if a
    // length differed. The tensor count must equal the number of directions, so the file cannot
    // carry extra tensors.
    if (n_sets == 0 || m.set_spaces.size() != n_sets || m.set_sources.size() != n_sets ||
        m.set_calibrations.size() != n_sets || n_dirs == 0 || m.direction_kinds.size() != n_dirs ||
        gguf_get_n_tensors(g) != (int64_t)n_dirs) {
        error = "inconsistent metadata array sizes";
        return false;
    }
    return true;
}

// Fills b.sets in file order and records the index of each name, through which read_directions
// gives a direction the space and source of its set.
bool read_sets(const steer_metadata & m, kavel3_steer_bundle & b, std::map<std::string, size_t> & set_map,
               std::string & error) {
    for (size_t i = 0; i < m.set_names.size(); ++i) {
        kavel3_steer_set set;
        set.name = m.set_names[i];
        // A dot is refused because direction ids are split at their first dot; a set named "a.b"
        // could never be found again.
        if (set.name.empty() || set.name.find('.') != std::string::npos || set_map.count(set.name)) {
            error = "bad set name '" + set.name + "'";
            return false;
        }
        if (m.set_spaces[i] == "attnres_source") {
            set.hidden = true;
            set.source = m.set_sources[i];
            // Only the lower limit can be checked here. The upper one depends on the number of
            // layers and is left to check_backbone. For a raw set the stored source is ignored.
            if (set.source < 0) {
                error = "set '" + set.name + "' has a negative source";
                return false;
            }
        } else if (m.set_spaces[i] != "raw") {
            error = "set '" + set.name + "' has unknown space '" + m.set_spaces[i] + "'";
            return false;
        }
        // An empty text means the set has no calibration, which differs from a calibration without
        // entries: the optional stays unset, and the set is skipped when disabled controls are
        // listed.
        if (!m.set_calibrations[i].empty()) {
            kavel3_steer_calibration calibration;
            std::string reason;
            if (!kavel3_steer_calibration::parse(m.set_calibrations[i], calibration, reason)) {
                error = "set '" + set.name + "': " + reason;
                return false;
            }
            set.calibration = std::move(calibration);
        }
        // The name must be recorded before the set is moved into the bundle, since the move may
        // leave it empty.
        set_map[set.name] = i;
        b.sets.push_back(std::move(set));
    }
    return true;
}

bool read_directions(const steer_metadata & m, ggml_context * data, const std::map<std::string, size_t> & set_map,
                     kavel3_steer_bundle & b, std::string & error) {
    for (size_t n = 0; n < m.direction_ids.size(); ++n) {
        kavel3_steer_direction d;
        d.id = m.direction_ids[n];
        const size_t dot = d.id.find('.');
        // The id is split at its first dot, so the name may contain more of them: "a.b.c" is
        // direction "b.c" of set "a". An id without a dot or with nothing after it is refused.
        if (dot == std::string::npos || dot + 1 == d.id.size()) {
            error = "bad direction id '" + d.id + "'";
            return false;
        }
        d.set = d.id.substr(0, dot);
        d.name = d.id.substr(dot + 1);
        auto set = set_map.find(d.set);
        if (set == set_map.end()) {
            error = "direction '" + d.id + "' names an unknown set";
            return false;
        }
        if (m.direction_kinds[n] == "axis") {
            d.axis = true;
        } else if (m.direction_kinds[n] != "named") {
            error = "direction '" + d.id + "' has unknown kind";
            return false;
        }
        // Copied from the set so that later code can go from a direction to its row without
        // looking the set up again.
        d.hidden = b.sets[set->second].hidden;
        d.source = b.sets[set->second].source;
        // Tensors are found by position, not by id: the third direction must be stored as
        // steer.dir.2.
        const std::string tensor = "steer.dir." + std::to_string(n);
        // The space decides the length: hidden directions are added to hidden states, the others
        // to the speaker embedding. hidden_delta reads exactly hidden_size values without checking
        // again.
        const int64_t length = d.hidden ? b.hidden_size : b.speaker_dim;
        const ggml_tensor * t = ggml_get_tensor(data, tensor.c_str());
        if (!t || t->type != GGML_TYPE_F32 || ggml_n_dims(t) != 1 || t->ne[0] != length) {
            error = "tensor " + tensor + " is missing or is not F32 [" + std::to_string(length) + "]";
            return false;
        }
        const float * values = static_cast<const float *>(t->data);
        d.values.assign(values, values + length);
        for (float v : d.values) {
            // Written as a negated comparison so that NaN fails it along with both infinities. One
            // such value would spread through the sums and spoil a whole delta.
            if (!(std::fabs(v) <= FLT_MAX)) {
                error = "tensor " + tensor + " has non-finite values";
                return false;
            }
        }
        b.directions.push_back(std::move(d));
    }
    return true;
}

// Timing and user-interface documents; throws for a malformed document. A timing key that
// names no direction is reported through unknown.
void read_timing_and_ui(kavel3_steer_bundle & b, std::string & unknown) {
    const ojson timing = ojson::parse(b.timing_json);
    if (!timing.is_object()) {
        throw std::runtime_error("timing is not an object");
    }
    // Going through the ids in sorted order makes the outcome independent of the order in the
    // file. The pointers refer into timing, which lives until the function ends.
    std::map<std::string, const ojson *> sorted;
    for (const auto & member : timing.items()) {
        sorted[member.key()] = &member.value();
    }
    for (const auto & [id, curve] : sorted) {
        if (!b.direction_index.count(id)) {
            // Stops before the remaining tables and the user-interface text are looked at. The
            // caller turns the id into an error, so the bundle is not used half read.
            unknown = id;
            return;
        }
        if (!curve->is_array() || curve->empty()) {
            throw std::runtime_error("empty timing table");
        }
        std::vector<std::pair<double, double>> points;
        for (const ojson & pair : *curve) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
                throw std::runtime_error("bad timing pair");
            }
            const double dose = pair[0].get<double>();
            const double factor = pair[1].get<double>();
            if (!std::isfinite(dose) || !std::isfinite(factor)) {
                throw std::runtime_error("non-finite timing value");
            }
            points.emplace_back(dose, factor);
        }
        // curve_at needs ascending doses. The stable sort keeps points with equal doses in file
        // order.
        std::stable_sort(points.begin(), points.end(),
                         [](const auto & a, const auto & c) { return a.first < c.first; });
        b.timing[id] = std::move(points);
    }
    // Parsed only to check it. The bundle keeps the text, and kavel3_steer_controls_json parses it
    // again when it writes its document.
    if (!ojson::parse(b.ui_json).is_object()) {
        throw std::runtime_error("ui is not an object");
    }
}

// Refuses the whole array at the first element that is not a number; an empty array is accepted.
std::vector<double> numbers_of(const ojson & v) {
    if (!v.is_array()) {
        throw std::runtime_error(std::string("type must be array, but is ") + v.type_name());
    }
    std::vector<double> out;
    for (const ojson & x : v) {
        out.push_back(number_of(x));
    }
    return out;
}

// The rate extension of a non-empty object; throws for a malformed one. A direction that is not
// hidden is reported through bad_direction.
std::optional<kavel3_steer_rate_extension> read_rate_extension(const kavel3_steer_bundle & b, const std::string & text,
                                                               std::string & bad_direction) {
    const ojson doc = ojson::parse(text);
    // An empty object or another JSON value means there is no extension and is not an error. The
    // caller tells this from a bad direction by whether bad_direction was filled, since both
    // return nullopt.
    if (!doc.is_object() || doc.empty()) {
        return std::nullopt;
    }
    kavel3_steer_rate_extension ext;
    ext.direction = doc.at("direction").get<std::string>();
    if (!is_hidden_direction(b, ext.direction)) {
        bad_direction = ext.direction;
        return std::nullopt;
    }
    // The three arrays and "languages" are required: at() throws when a key is missing, and the
    // caller reports that as bad JSON. Only "reference_sides" may be absent.
    ext.row_edges = numbers_of(doc.at("row_edges"));
    ext.below = numbers_of(doc.at("below"));
    ext.above = numbers_of(doc.at("above"));
    for (const auto & language : doc.at("languages").items()) {
        std::map<int32_t, double> doses;
        for (const auto & entry : language.value().items()) {
            const double dose = number_of(entry.value());
            // Keys are JSON strings and are converted to integers, so "4" becomes 4. std::stoi
            // throws for a key that does not start with a number, which fails the load.
            doses[std::stoi(entry.key())] = dose;
        }
        // A language without doses is left out, so a language found in the map has at least one
        // entry.
        if (!doses.empty()) {
            ext.languages[language.key()] = std::move(doses);
        }
    }
    if (doc.contains("reference_sides")) {
        ext.reference_sides = doc.at("reference_sides").get<std::vector<std::string>>();
    }
    return ext;
}

// The release defaults; throws for a malformed document. An exempt entry that is not a hidden
// direction is reported through bad_exempt.
kavel3_steer_release_defaults read_release(const kavel3_steer_bundle & b, const std::string & text,
                                           std::string & bad_exempt) {
    const ojson doc = ojson::parse(text);
    // The object test comes first and guards the rest of the chain.
    bool shaped =
        doc.is_object() && doc.contains("onset_seconds") && doc.contains("ramp_seconds") && doc.contains("hold");
    if (shaped) {
        for (const auto & member : doc.items()) {
            const std::string & k = member.key();
            // Unknown keys are refused, so a misspelled "exempt" fails the load instead of
            // silently exempting nothing.
            shaped = shaped && (k == "onset_seconds" || k == "ramp_seconds" || k == "hold" || k == "exempt");
        }
    }
    if (!shaped) {
        throw std::runtime_error("expected {onset_seconds, ramp_seconds, hold, exempt?}");
    }
    kavel3_steer_release_defaults r;
    r.onset_seconds = number_of(doc.at("onset_seconds"));
    r.ramp_seconds = number_of(doc.at("ramp_seconds"));
    r.hold = number_of(doc.at("hold"));
    if (doc.contains("exempt")) {
        r.exempt = doc.at("exempt").get<std::vector<std::string>>();
    }
    // The comparisons are negated as a whole so that NaN is refused too.
    // kavel3_steer_request_release applies the same limits to the values of a request.
    if (!(std::isfinite(r.hold) && r.hold >= 0.0 && r.hold <= 1.0)) {
        throw std::runtime_error("steer_hold must be in [0, 1]");
    }
    if (!(std::isfinite(r.onset_seconds) && r.onset_seconds >= 0.0)) {
        throw std::runtime_error("steer_onset_seconds must be finite and >= 0");
    }
    if (!(std::isfinite(r.ramp_seconds) && r.ramp_seconds >= 0.0)) {
        throw std::runtime_error("steer_ramp_seconds must be finite and >= 0");
    }
    // The first bad id is enough, because the caller then drops the returned value.
    for (const std::string & id : r.exempt) {
        if (!is_hidden_direction(b, id)) {
            bad_exempt = id;
            break;
        }
    }
    return r;
}

// The timing, user-interface, rate-extension and release documents; false with the full message in error.
bool read_documents(const gguf_context * g, const char * path, kavel3_steer_bundle & b, std::string & error) {
    // Shared by the three readers as the place for an offending id. A filled value returns from
    // the function at once, so it is empty again whenever the next reader starts.
    std::string named;
    try {
        read_timing_and_ui(b, named);
    } catch (const std::exception & e) {
        error = invalid(path, std::string("bad timing/ui JSON: ") + e.what());
        return false;
    }
    if (!named.empty()) {
        error = invalid(path, "timing for unknown direction '" + named + "'");
        return false;
    }
    const char * rate = gguf_string_value(g, "kavel3_steer.rate_extension");
    // The document is optional: a missing key and an empty text both leave rate_extension unset.
    if (rate && *rate) {
        try {
            b.rate_extension = read_rate_extension(b, rate, named);
        } catch (const std::exception & e) {
            error = invalid(path, std::string("bad rate_extension JSON: ") + e.what());
            return false;
        }
        if (!named.empty()) {
            error = invalid(path, "rate_extension direction '" + named + "' is not a hidden direction of the bundle");
            return false;
        }
    }
    const char * release = gguf_string_value(g, "kavel3_steer.steer_release");
    if (release && *release) {
        // Read into a local value and moved into the bundle after all checks have passed, so
        // steer_release is either unset or valid.
        kavel3_steer_release_defaults defaults;
        try {
            defaults = read_release(b, release, named);
        } catch (const std::exception & e) {
            error = invalid(path, std::string("bad steer_release JSON: ") + e.what());
            return false;
        }
        if (!named.empty()) {
            error =
                invalid(path, "steer_release exempts '" + named + "', which is not a hidden direction of the bundle");
            return false;
        }
        b.steer_release = std::move(defaults);
    }
    return true;
}

bool check_backbone(const kavel3_steer_bundle & b, const kavel3_model & model, std::string & error) {
    const kavel3_hparams & hp = model.hparams;
    // A size of 0 means the bundle gives no size for that space and passes here. kavel3_steer_load
    // has already refused a 0 for a space that one of its sets uses.
    if (b.hidden_size != 0 && b.hidden_size != hp.n_embd) {
        error = "steering hidden directions have " + std::to_string(b.hidden_size) +
                " values; the backbone hidden size is " + std::to_string(hp.n_embd);
        return false;
    }
    if (b.speaker_dim != 0 && b.speaker_dim != hp.speaker_dim) {
        error = "steering speaker directions have " + std::to_string(b.speaker_dim) +
                " values; the backbone speaker embedding has " + std::to_string(hp.speaker_dim);
        return false;
    }
    // The highest valid source is twice the number of layers, so with 24 layers the sources run
    // from 0 to 48. Widening before the multiplication keeps the product from overflowing.
    const int64_t bank_last = 2 * (int64_t)hp.n_layer;
    for (int32_t s : b.sources) {
        if (s > bank_last) {
            error = "steering source " + std::to_string(s) + " is outside the backbone's Full AttnRes bank (0.." +
                    std::to_string(bank_last) + ")";
            return false;
        }
    }
    return true;
}

// ---- resolution ----

// The hidden delta of a dose map: sources x hidden_size, or empty without a non-zero hidden dose.
std::vector<float> hidden_delta(const kavel3_steer_bundle & b, const std::map<std::string, double> & doses) {
    std::vector<float> out;
    const size_t H = b.hidden_size;
    for (const auto & [name, dose] : doses) {
        if (dose == 0.0) {
            continue;
        }
        // at() throws for an unknown name, so callers must have checked the names against
        // direction_index first.
        const kavel3_steer_direction & d = b.directions[b.direction_index.at(name)];
        if (!d.hidden) {
            continue;
        }
        // Allocated at the first hidden dose, so an empty result means there is nothing to add.
        // kavel3_steer_resolve uses that to drop spans and to leave the release settings alone.
        if (out.empty()) {
            out.assign(b.sources.size() * H, 0.0f);
        }
        // Gives the row of the source in the sorted list, not the source number. With sources 3
        // and 10 and a hidden size of 4, a direction at source 10 has row 1 and fills elements 4
        // to 7. The search hits exactly because kavel3_steer_index entered every hidden source.
        const size_t k = std::lower_bound(b.sources.begin(), b.sources.end(), d.source) - b.sources.begin();
        const float f = (float)dose;
        for (size_t i = 0; i < H; ++i) {
            // Added, not assigned, so several directions at the same source combine in one row.
            out[k * H + i] += f * d.values[i];
        }
    }
    return out;
}

// Drops zero doses, so a control set to 0 behaves as if it had not been sent, even where its
// timing curve is not 1 at that point.
std::map<std::string, double> active(const std::map<std::string, double> & doses) {
    std::map<std::string, double> out;
    for (const auto & [name, dose] : doses) {
        if (dose != 0.0) {
            out.emplace(name, dose);
        }
    }
    return out;
}

std::string unknown_control(const std::string & name) {
    return "Unknown control '" + name + "'; see /v2/controls.";
}

std::string not_finite(const std::string & name) {
    return "Control '" + name + "' must be finite.";
}

// Doses are applied as float32: a double beyond the float range would turn the deltas infinite.
bool finite_dose(double dose) {
    // For example, 1e39 is an ordinary double but infinite as a float. NaN is refused as well.
    return std::isfinite(float(dose));
}

// Adds the speaker-space doses to the embedding, keeping its norm.
bool shift_speaker(const kavel3_steer_bundle & b, const std::map<std::string, double> & doses,
                   const std::vector<std::string> & names, std::vector<float> * embedding, std::string & error) {
    // No embedding means there is nothing to shift. The message lists all the controls concerned,
    // so the sender can remove them in one go.
    if (!embedding) {
        std::string list;
        for (const std::string & n : names) {
            list += (list.empty() ? "" : ", ") + n;
        }
        error = "Controls " + list + " move the speaker embedding and need speaker_mode=embedding.";
        return false;
    }
    std::vector<float> & e = *embedding;
    // The shifts of all controls are summed before the embedding is touched. A wrong size found
    // halfway therefore leaves the embedding as it was, and the order of the controls does not
    // bring in a rescaling between them.
    std::vector<float> shift(e.size(), 0.0f);
    for (const std::string & n : names) {
        const std::vector<float> & v = b.directions[b.direction_index.at(n)].values;
        if (v.size() != e.size()) {
            error = "Control '" + n + "' has dim " + std::to_string(v.size()) + ", the speaker embedding has " +
                    std::to_string(e.size()) + ".";
            return false;
        }
        const float dose = (float)doses.at(n);
        for (size_t i = 0; i < e.size(); ++i) {
            shift[i] += dose * v[i];
        }
    }
    double n0 = 0.0;
    double n1 = 0.0;
    for (size_t i = 0; i < e.size(); ++i) {
        const float shifted = e[i] + shift[i];
        // Both squared norms are summed in double to limit rounding. From here on shift holds the
        // moved embedding instead of the offset.
        n0 += (double)e[i] * e[i];
        n1 += (double)shifted * shifted;
        shift[i] = shifted;
    }
    // Brings the result back to the original length, so a dose turns the embedding without making
    // it longer. With an embedding (3, 4) and a shift (1, -4) the sum is (4, 0), the scale 5 / 4
    // and the result (5, 0). The lower limit avoids a division by zero when the shift cancels the
    // embedding.
    const float scale = (float)(std::sqrt(n0) / std::max(std::sqrt(n1), 1e-8));
    for (size_t i = 0; i < e.size(); ++i) {
        e[i] = shift[i] * scale;
    }
    return true;
}

// Reads a curve by straight lines between its points and stays flat outside them. The curve must
// be sorted by dose and not empty. With points (0, 1.0) and (2, 1.5), dose 1 gives 1.25 and dose 5
// gives 1.5.
double curve_at(const std::vector<std::pair<double, double>> & curve, double c) {
    if (c <= curve.front().first) {
        return curve.front().second;
    }
    if (c >= curve.back().first) {
        return curve.back().second;
    }
    size_t k = 1;
    // The tests above leave a dose strictly between the first and the last point, so the loop
    // stops at the last point at the latest.
    while (c > curve[k].first) {
        ++k;
    }
    const auto [x0, y0] = curve[k - 1];
    const auto [x1, y1] = curve[k];
    return x1 == x0 ? y1 : (c - x0) / (x1 - x0) * (y1 - y0) + y0;
}

ojson calibration_json(const kavel3_steer_calibration & c) {
    // The text is the one kavel3_steer_calibration::parse wrote, so it comes out in its fixed
    // shape whatever the file contained.
    return ojson::parse(c.json);
}

}  // namespace

// ---- calibration ----

bool kavel3_steer_calibration::parse(const std::string & text, kavel3_steer_calibration & out, std::string & error) {
    // The old content is dropped first. After a failure out may hold the entries read so far, so
    // it must be used only when the result is true.
    out = kavel3_steer_calibration();
    try {
        const ojson doc = ojson::parse(text);
        ojson defaults = ojson::object();
        ojson speakers = ojson::object();
        // A text that is valid JSON but not an object is accepted as a calibration without
        // entries.
        if (doc.is_object()) {
            if (doc.contains("by_speaker")) {
                for (const auto & speaker : doc.at("by_speaker").items()) {
                    // The entry is made before its controls are read, so a speaker without
                    // controls still appears in the JSON. The by_speaker map gets a speaker with
                    // the first control; for lookups the two cases are the same.
                    ojson & entry = speakers[speaker.key()] = ojson::object();
                    for (const auto & control : speaker.value().items()) {
                        const double v = number_of(control.value());
                        out.by_speaker[speaker.key()][control.key()] = v;
                        entry[control.key()] = v;
                    }
                }
            }
            if (doc.contains("default")) {
                for (const auto & control : doc.at("default").items()) {
                    const double v = number_of(control.value());
                    out.defaults[control.key()] = v;
                    defaults[control.key()] = v;
                }
            }
            if (doc.contains("global_default")) {
                out.global_default = number_of(doc.at("global_default"));
            }
        }
        // Written anew in a fixed key order, with all three keys present and unknown ones left
        // out, so readers of the JSON need no fallbacks.
        ojson canonical = ojson::object();
        canonical["default"] = defaults;
        canonical["by_speaker"] = speakers;
        canonical["global_default"] = out.global_default;
        out.json = canonical.dump();
    } catch (const std::exception & e) {
        error = std::string("invalid calibration: ") + e.what();
        return false;
    }
    return true;
}

double kavel3_steer_calibration::strength(const std::string & speaker, const std::string & control) const {
    // Falls back in three steps: the speaker's value, the default for the control, then
    // global_default. A control without any entry therefore follows global_default.
    double v = global_default;
    lookup(*this, speaker, control, v);
    return v;
}

std::vector<std::string> kavel3_steer_calibration::disabled(const std::string & speaker,
                                                            const std::vector<std::string> & controls) const {
    std::vector<std::string> out;
    for (const std::string & c : controls) {
        double negative = 1.0;
        // A strength of 0 switches the whole control off and is listed by its plain name.
        // Otherwise an entry stored under the name with "-" appended can switch off just that
        // side, and the name is listed with the sign. That second test uses lookup and not
        // strength, so a global_default of 0 is not taken for a missing "-" entry.
        if (strength(speaker, c) == 0.0) {
            out.push_back(c);
        } else if (lookup(*this, speaker, c + "-", negative) && negative == 0.0) {
            out.push_back(c + "-");
        }
    }
    return out;
}

// ---- bundle ----

void kavel3_steer_index(kavel3_steer_bundle & bundle) {
    bundle.direction_index.clear();
    std::set<int32_t> sources;
    for (size_t n = 0; n < bundle.directions.size(); ++n) {
        // A repeated id overwrites the earlier one and leaves the index smaller than the list,
        // which is how kavel3_steer_load detects duplicates.
        bundle.direction_index[bundle.directions[n].id] = n;
        if (bundle.directions[n].hidden) {
            sources.insert(bundle.directions[n].source);
        }
    }
    // The set delivers the sources sorted and without repeats. hidden_delta needs that order for
    // its binary search, and the position in this list is the row in every delta, so directions
    // must not change without a new call.
    bundle.sources.assign(sources.begin(), sources.end());
}

// Replaces the bundle at once, so a failed load leaves it empty or partly filled and never with
// its old content. On failure error holds a complete message.
bool kavel3_steer_load(kavel3_steer_bundle & bundle, const char * path, const kavel3_model & model,
                       std::string & error) {
    bundle = kavel3_steer_bundle();
    ggml_context * data = nullptr;
    // Asks for the tensor data to be loaded along with the metadata; read_directions reads it
    // through the second context.
    gguf_init_params params = {false, &data};
    std::string past_end;
    gguf_context * g = gguf_init_checked(path, params, past_end);
    if (!g) {
        error = invalid(path, past_end.empty() ? "cannot read the file"
                                               : "tensor '" + past_end + "' runs past the end of the file");
        return false;
    }
    steer_metadata m;
    std::map<std::string, size_t> set_map;
    std::string reason;
    bool ok = read_metadata(g, bundle, m, reason) && read_sets(m, bundle, set_map, reason);
    const bool raw = std::any_of(bundle.sets.begin(), bundle.sets.end(), [](const auto & s) { return !s.hidden; });
    const bool hidden = std::any_of(bundle.sets.begin(), bundle.sets.end(), [](const auto & s) { return s.hidden; });
    // Must come before read_directions, which takes these sizes as the expected tensor lengths. A
    // size may be 0 when no set uses its space.
    if (ok && ((raw && bundle.speaker_dim == 0) || (hidden && bundle.hidden_size == 0))) {
        reason = "a set space has no dimension";
        ok = false;
    }
    ok = ok && read_directions(m, data, set_map, bundle, reason);
    if (ok) {
        // Has to run between the directions and the documents, which look ids up in the index, and
        // before check_backbone, which goes through the sources.
        kavel3_steer_index(bundle);
        if (bundle.direction_index.size() < bundle.directions.size()) {
            reason = "duplicate direction ids";
            ok = false;
        }
    }
    if (!ok) {
        error = invalid(path, reason);
    } else {
        // These two write complete messages, so they are not wrapped again. A mismatch with the
        // backbone is no fault of the file and is reported without the advice to convert it again.
        ok = read_documents(g, path, bundle, error) && check_backbone(bundle, model, error);
    }
    // The bundle holds copies of all it needs by now. Success and failure both pass here, so
    // neither context leaks.
    gguf_free(g);
    ggml_free(data);
    return ok;
}

// ---- resolution, release and timing ----

bool kavel3_steer_resolve(const kavel3_steer_bundle & bundle, const std::map<std::string, double> & doses,
                          const std::vector<kavel3_control_span> & spans, int text_length, double span_rate,
                          std::vector<float> * speaker_embedding, kavel3_steering & steering, std::string & error,
                          const kavel3_steer_release_frames * release) {
    // Set before any check, because sources and hidden size describe the row layout that the
    // deltas below share.
    steering = kavel3_steering();
    steering.sources = bundle.sources;
    steering.hidden_size = (int32_t)bundle.hidden_size;

    const std::map<std::string, double> on = active(doses);
    for (const auto & entry : on) {
        // Names are checked before anything else, since the lookups further down use at() and
        // would throw for an unknown one.
        if (!bundle.direction_index.count(entry.first)) {
            error = unknown_control(entry.first);
            return false;
        }
    }
    for (const kavel3_control_span & span : spans) {
        // This goes through the doses as sent, so an unknown control in a span is refused even
        // with dose 0, while request-wide doses of 0 have been dropped by now.
        for (const auto & entry : span.doses) {
            if (!bundle.direction_index.count(entry.first)) {
                error = unknown_control(entry.first);
                return false;
            }
        }
    }
    std::vector<std::string> speaker_names;
    for (const auto & [name, dose] : on) {
        if (!finite_dose(dose)) {
            error = not_finite(name);
            return false;
        }
        if (!bundle.directions[bundle.direction_index.at(name)].hidden) {
            speaker_names.push_back(name);
        }
    }
    // Speaker-space doses are used up here by changing the embedding itself. They give no hidden
    // delta, but stay in the map because they may still affect the duration.
    if (!speaker_names.empty() && !shift_speaker(bundle, on, speaker_names, speaker_embedding, error)) {
        return false;
    }

    // Without a release all hidden doses last for the whole request. With one, exempt controls
    // stay in base while the others go to a delta of their own, to which onset, ramp and hold
    // apply.
    if (!release) {
        steering.base = hidden_delta(bundle, on);
    } else {
        const std::vector<std::string> none;
        const std::vector<std::string> & exempt = bundle.steer_release ? bundle.steer_release->exempt : none;
        std::map<std::string, double> kept;
        std::map<std::string, double> released;
        for (const auto & entry : on) {
            const bool is_exempt = std::find(exempt.begin(), exempt.end(), entry.first) != exempt.end();
            (is_exempt ? kept : released).insert(entry);
        }
        steering.base = hidden_delta(bundle, kept);
        steering.release = hidden_delta(bundle, released);
        // The release settings are filled in only when there is something to release, for instance
        // not when every active control is exempt.
        if (!steering.release.empty()) {
            steering.onset_frames = release->onset_frames;
            steering.ramp_frames = release->ramp_frames;
            steering.hold = release->hold;
        }
    }
    if (spans.empty()) {
        return true;
    }

    // The number of frames one text position takes outside the spans: the product of the timing
    // curves of the request-wide doses, times the given rate. A rate that is zero, negative or NaN
    // is not applied.
    double factor = kavel3_steer_duration_factor(bundle, on);
    if (span_rate > 0) {
        factor *= span_rate;
    }
    // The timing curves come from the file and may give zero or less, so the product is tested and
    // not the rate alone. Without this test, spans could get frames that stand still or run
    // backwards.
    if (!(factor > 0) || !std::isfinite(float(factor))) {
        error = "control_span_rate must be positive.";
        return false;
    }
    struct working {
        int32_t start;
        int32_t end;
        std::map<std::string, double> doses;
    };
    std::vector<working> list;
    for (const kavel3_control_span & span : spans) {
        working w = {span.start, span.end, active(span.doses)};
        // Both ends are checked because they index the rate and time tables below. An empty span
        // is refused, while one that ends exactly at text_length is fine.
        if (!(0 <= w.start && w.start < w.end && w.end <= text_length)) {
            error = "control span [" + std::to_string(w.start) + ", " + std::to_string(w.end) +
                    ") is outside the text (0.." + std::to_string(text_length) + ").";
            return false;
        }
        for (const auto & [name, dose] : w.doses) {
            if (!finite_dose(dose)) {
                error = not_finite(name);
                return false;
            }
            // The embedding is shifted once for the whole request, so such a control cannot apply
            // to a part of the text.
            if (!bundle.directions[bundle.direction_index.at(name)].hidden) {
                error = "Control '" + name +
                        "' moves the speaker embedding and cannot vary inside a request; only hidden-space "
                        "controls take spans.";
                return false;
            }
        }
        list.push_back(std::move(w));
    }
    // After sorting by start, comparing neighbours is enough to find an overlap.
    std::stable_sort(list.begin(), list.end(), [](const working & a, const working & b) {
        return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    for (size_t i = 1; i < list.size(); ++i) {
        // Spans may touch: [0, 5) and [5, 9) pass, [0, 5) and [4, 9) do not.
        if (list[i].start < list[i - 1].end) {
            error = "control spans [" + std::to_string(list[i - 1].start) + ", " + std::to_string(list[i - 1].end) +
                    ") and [" + std::to_string(list[i].start) + ", ...) overlap.";
            return false;
        }
    }
    std::vector<double> rate((size_t)text_length, factor);
    for (const working & w : list) {
        // The timing of a span multiplies the request-wide factor and does not replace it.
        const double stretched = factor * kavel3_steer_duration_factor(bundle, w.doses);
        std::fill(rate.begin() + w.start, rate.begin() + w.end, stretched);
    }
    // t[k] is the estimated frame at which position k begins. With a factor of 2 and a span [4, 6)
    // stretched to 3, t[4] is 8, t[6] is 14 and t[10] is 22, so a slower span also moves the ones
    // after it.
    std::vector<double> t((size_t)text_length + 1, 0.0);
    for (int k = 0; k < text_length; ++k) {
        t[k + 1] = t[k] + rate[k];
    }
    for (const working & w : list) {
        kavel3_steering_span span;
        span.delta = hidden_delta(bundle, w.doses);
        // A span whose doses are all zero has nothing to add and is left out of the result, so
        // steering.spans can be shorter than the list of the request.
        if (span.delta.empty()) {
            continue;
        }
        // The running sums are rounded, not the single steps, so rounding errors do not add up
        // along the text. Two touching spans share the same value and leave no gap.
        span.start_frame = to_frames(t[w.start]);
        span.end_frame = to_frames(t[w.end]);
        span.ramp_frames = 3;
        span.text_start = w.start;
        span.text_end = w.end;
        steering.spans.push_back(std::move(span));
    }
    return true;
}

bool kavel3_steer_request_release(const kavel3_steer_bundle * bundle, double hold, double onset_seconds,
                                  double ramp_seconds, double frames_per_second,
                                  std::optional<kavel3_steer_release_frames> & frames, std::string & error) {
    // Returning true with frames unset means that the request has no release.
    frames.reset();
    if (!bundle || !bundle->steer_release) {
        // NaN stands for a value that was not given. Without release defaults, a missing hold and
        // a hold of 1 are both accepted, since neither asks for a reduction; onset and ramp are
        // not looked at in this case.
        if (std::isnan(hold) || hold == 1.0) {
            return true;
        }
        error = bundle ? "steer_hold below 1 needs a steering bundle with steer_release; this server's bundle has none."
                       : "steer_hold below 1 needs a steering bundle with steer_release.";
        return false;
    }
    const kavel3_steer_release_defaults & d = *bundle->steer_release;
    // Each missing value is filled in separately, so a request can change the hold and keep the
    // ramp of the bundle.
    hold = std::isnan(hold) ? d.hold : hold;
    onset_seconds = std::isnan(onset_seconds) ? d.onset_seconds : onset_seconds;
    ramp_seconds = std::isnan(ramp_seconds) ? d.ramp_seconds : ramp_seconds;
    if (!(std::isfinite(hold) && hold >= 0.0 && hold <= 1.0)) {
        error = "steer_hold must be in [0, 1], got " + json_number(hold) + ".";
        return false;
    }
    if (!(std::isfinite(onset_seconds) && onset_seconds >= 0.0)) {
        error = "steer_onset_seconds must be finite and >= 0, got " + json_number(onset_seconds) + ".";
        return false;
    }
    if (!(std::isfinite(ramp_seconds) && ramp_seconds >= 0.0)) {
        error = "steer_ramp_seconds must be finite and >= 0, got " + json_number(ramp_seconds) + ".";
        return false;
    }
    // Tested after the limits, so a bad onset or ramp is refused even when a hold of 1 makes the
    // release pointless.
    if (hold == 1.0) {
        return true;
    }
    kavel3_steer_release_frames f;
    // An onset of 0.5 seconds at 25 frames per second is 12.5 frames and becomes 12. Very large
    // times are clamped instead of overflowing.
    f.onset_frames = to_frames(onset_seconds * frames_per_second);
    f.ramp_frames = to_frames(ramp_seconds * frames_per_second);
    f.hold = hold;
    frames = f;
    return true;
}

double kavel3_steer_duration_factor(const kavel3_steer_bundle & bundle, const std::map<std::string, double> & doses) {
    double result = 1.0;
    // Goes through the curves, not the doses, so controls without a timing curve have no effect.
    // Curves multiply: factors of 1.2 and 0.9 give 1.08. Without any match the result is 1.
    for (const auto & [id, curve] : bundle.timing) {
        auto dose = doses.find(id);
        if (dose == doses.end() || dose->second == 0.0 || curve.empty()) {
            continue;
        }
        result *= curve_at(curve, dose->second);
    }
    return result;
}

// ---- documents ----

std::string kavel3_steer_release_json(const kavel3_steer_bundle * bundle) {
    if (!bundle || !bundle->steer_release) {
        // The literal is valid JSON, so kavel3_steer_controls_json can parse the result in either
        // case.
        return "null";
    }
    const kavel3_steer_release_defaults & r = *bundle->steer_release;
    ojson doc = ojson::object();
    doc["onset_seconds"] = r.onset_seconds;
    doc["ramp_seconds"] = r.ramp_seconds;
    doc["hold"] = r.hold;
    doc["exempt"] = r.exempt;
    return doc.dump();
}

std::string kavel3_steer_controls_json(const kavel3_steer_bundle & bundle, int embedding_dim) {
    ojson sets = ojson::object();
    for (const kavel3_steer_set & s : bundle.sets) {
        ojson entry = ojson::object();
        entry["space"] = s.hidden ? "attnres_source" : "raw";
        // Raw sets work by moving the speaker embedding, so they are listed for that mode alone;
        // hidden sets do not need an embedding.
        entry["modes"] = s.hidden ? ojson::array({"embedding", "reference"}) : ojson::array({"embedding"});
        if (s.hidden) {
            entry["source_index"] = s.source;
        }
        if (s.calibration) {
            entry["calibration"] = calibration_json(*s.calibration);
        }
        sets[s.name] = std::move(entry);
    }
    ojson directions = ojson::object();
    for (const kavel3_steer_direction & d : bundle.directions) {
        ojson entry = ojson::object();
        entry["set"] = d.set;
        entry["space"] = d.hidden ? "attnres_source" : "raw";
        entry["kind"] = d.axis ? "axis" : "named";
        double sum = 0.0;
        for (float v : d.values) {
            sum += (double)v * v;
        }
        entry["norm"] = std::sqrt(sum);
        // The values themselves are given for speaker-space directions only. A hidden direction is
        // described by its norm.
        if (!d.hidden) {
            ojson vector = ojson::array();
            for (float v : d.values) {
                vector.push_back((double)v);
            }
            entry["vector"] = std::move(vector);
        }
        directions[d.id] = std::move(entry);
    }
    ojson doc = ojson::object();
    doc["bundle"] = bundle.name;
    doc["embedding_dim"] = embedding_dim;
    doc["sets"] = std::move(sets);
    doc["directions"] = std::move(directions);
    // The stored texts are parsed so that they become nested objects and not quoted strings.
    // kavel3_steer_load has checked that both parse.
    doc["timing"] = ojson::parse(bundle.timing_json);
    doc["ui"] = ojson::parse(bundle.ui_json);
    doc["steer_release"] = ojson::parse(kavel3_steer_release_json(&bundle));
    return doc.dump();
}

std::vector<std::string> kavel3_steer_disabled_controls(const kavel3_steer_bundle & bundle,
                                                        const std::string & speaker) {
    std::vector<std::string> out;
    for (const kavel3_steer_set & s : bundle.sets) {
        // Without a calibration there are no strengths to compare, so nothing in the set counts as
        // disabled.
        if (!s.calibration) {
            continue;
        }
        std::vector<std::string> names;
        for (const kavel3_steer_direction & d : bundle.directions) {
            if (d.set == s.name) {
                // Calibrations use names without the set, so the prefix is left off for the lookup
                // and put back on the results: "calm-" in a set "mood" is listed as "mood.calm-".
                names.push_back(d.name);
            }
        }
        for (const std::string & c : s.calibration->disabled(speaker, names)) {
            out.push_back(s.name + "." + c);
        }
    }
    return out;
}
