/*
 * Calls from the Python host are answered here: audio files are decoded, embedded or encoded,
 * texts and control doses are checked, and edited codes are turned back into sound. A handler
 * takes the call's JSON and returns a JSON reply, while the audio itself travels through files in
 * the host's work directory. In the handlers below, paths pass confined_path and code rows pass
 * flat_rows before they are used. Bad input ends a call with an exception, either fail with an
 * HTTP status or a standard exception for a value of the wrong kind or range.
 */
#include "host-calls.h"

#include "decoders.h"
#include "job.h"
#include "lanes.h"
#include "plan.h"
#include "pyhost.h"
#include "speakers.h"
#include "state.h"

#include "audio-decode.h"
#include "kavel3-generation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>

namespace ksv {

namespace fs = std::filesystem;

namespace {

// A count of seconds from Python: a positive number, held to what an int32 can
// carry; NaN, infinities and values of 0 or less are refused.
double positive_seconds(const json & call, const std::string & key) {
    const double seconds = call.at(key).get<double>();
    // NaN compares false with everything, so the negated test refuses it along with 0 and negative
    // values.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) {
        throw std::invalid_argument(key + " must be a positive number of seconds");
    }
    return std::min(seconds, double(std::numeric_limits<int32_t>::max()));
}

// Seconds from positive_seconds rounded up to a whole number.
int32_t whole_seconds(double seconds) {
    // 0.2 becomes 1 and 30.5 becomes 31, so the limit is never shorter than what was asked. The
    // cast relies on the cap in positive_seconds.
    return int32_t(std::ceil(seconds));
}

// Mono PCM at the service rate, at most the upload limit long.
std::vector<float> decode_file(const fs::path & path) {
    const kavel3_generation_defaults & defaults = kavel3_generation();
    const int32_t limit = int32_t(defaults.upload_max_seconds);
    std::vector<float> pcm = audio_decode_file(path.c_str(), defaults.sample_rate, limit);
    // An empty result counts as a failed decode, so callers can rely on at least one sample.
    if (pcm.empty()) {
        fail(400, "could not decode the reference audio (any container ffmpeg reads, at most " +
                      std::to_string(limit) + " seconds)");
    }
    return pcm;
}

json call_decode_audio(PyHost & host, const json & call) {
    const int32_t rate = kavel3_generation().sample_rate;
    const fs::path audio = confined_path(host, call, "audio");
    // Resolved before any decoding, so a bad target is refused before work is spent on the audio.
    const fs::path out = confined_path(host, call, "out");
    write_float_wav(out, decode_file(audio), rate);
    return {{"sample_rate", rate}};
}

json call_embed(ServerState & state, PyHost & host, const json & call) {
    const double seconds = positive_seconds(call, "max_seconds");
    const std::vector<float> pcm = decode_file(confined_path(host, call, "audio"));
    const std::vector<float> embedding = embed_audio(state, pcm, whole_seconds(seconds));
    return {{"embedding", embedding}};
}

json call_encode(ServerState & state, PyHost & host, const json & call) {
    const double seconds = positive_seconds(call, "max_seconds");
    std::vector<float> pcm = decode_file(confined_path(host, call, "audio"));
    // The encoder's limit is in whole seconds, so the exact cut is made here: at a rate of 24000,
    // 1.5 seconds keeps 36000 samples and the limit passed on is 2. Shorter audio is left alone,
    // since resize would pad it with zeros.
    const double keep = std::floor(double(kavel3_generation().sample_rate) * seconds);
    if (keep < double(pcm.size())) {
        pcm.resize(size_t(keep));
    }
    const std::vector<int32_t> codes = encode_audio_codes(state, pcm, whole_seconds(seconds));
    return {{"codes", rows_json(codes, int(state.model.hparams.n_codebooks))}};
}

// The dose sets of "doses": the values of an object, the elements of a list, or
// the value itself.
std::vector<std::map<std::string, double>> dose_sets(const json & doses) {
    std::vector<std::map<std::string, double>> sets;
    for_each_item(doses, [&sets](const json & item) {
        // An object is read as a collection of sets, so a bare {"a": 1.0} yields the item 1.0 and
        // is refused; a single set has to be wrapped in a list or an object.
        if (!item.is_object()) {
            throw std::runtime_error("a dose set must be an object of control names and doses");
        }
        std::map<std::string, double> set;
        for (auto it = item.begin(); it != item.end(); ++it) {
            set[it.key()] = it.value().get<double>();
        }
        sets.push_back(std::move(set));
    });
    return sets;
}

// Runs the resolvers for their refusals and drops what they return; the first one to fail ends the
// call. The reply names the dosed controls that are directions of the bundle and not hidden.
json call_check(ServerState & state, const json & call) {
    resolve_steer_release(state, call);
    const std::string message =
        kavel3_check_text_markers(state.model.tokenizer, call.at("target_text").get<std::string>(), true);
    if (!message.empty()) {
        fail(400, message);
    }
    std::vector<std::string> raw;
    if (set(call, "doses")) {
        // Asked for only when doses are given, so a text can be checked without a steering bundle.
        require_steer_bundle(state);
        const kavel3_steer_bundle & bundle = state.steer;
        for (const std::map<std::string, double> & doses : dose_sets(call["doses"])) {
            // A zero vector of the bundle's width serves as the speaker: only the success of the
            // resolve matters, and its outputs are discarded after each set.
            std::vector<float> embedding(bundle.speaker_dim, 0.0f);
            kavel3_steering steering;
            std::string error;
            if (!kavel3_steer_resolve(bundle, doses, {}, 0, 1.0, &embedding, steering, error, nullptr)) {
                fail(400, error);
            }
            for (const auto & dose : doses) {
                const auto it = bundle.direction_index.find(dose.first);
                // Several sets may dose the same control; the search keeps each name once, and the
                // sort below makes the reply independent of the order of the sets.
                if (it != bundle.direction_index.end() && !bundle.directions[it->second].hidden &&
                    std::find(raw.begin(), raw.end(), dose.first) == raw.end()) {
                    raw.push_back(dose.first);
                }
            }
        }
    }
    resolve_condition_buckets(state, call);
    std::sort(raw.begin(), raw.end());
    return {{"raw", raw}};
}

// The rows in the delay pattern (codebook c c rows late, pad ids around), decoded
// in one final decode on the decoder's next lane.
std::vector<float> decode_codes(ServerState & state, const Decoder & decoder, const std::vector<int32_t> & flat) {
    const size_t K = state.model.hparams.n_codebooks;
    const size_t T = flat.size() / K;
    auto job = std::make_shared<ReqJob>();
    // The last codebook ends K - 1 rows after the last frame. With K = 3 and T = 2 there are 4
    // rows, and frame 1 of codebook 2 lands in row 3; cells that no code reaches keep the pad id.
    job->codes.assign((T + K - 1) * K, int32_t(state.model.hparams.audio_pad_id));
    for (size_t frame = 0; frame < T; ++frame) {
        for (size_t c = 0; c < K; ++c) {
            job->codes[(frame + c) * K + c] = flat[frame * K + c];
        }
    }
    // This job does not come from make_job, so its decoder and gain are filled in by hand, and
    // before submission, since the job is shared from then on.
    job->req.decoder = &decoder;
    job->output_gain = qeb_output_gain(decoder.model, -1.0);
    submit_decode(state, job);
    std::unique_lock<std::mutex> lock(job->mutex);
    // There is no timeout and no client to watch, so the job must be marked done on failure too,
    // or this call never returns.
    job->cv.wait(lock, [&job] { return job->done; });
    if (job->failed && state.stopping) {
        fail(503, "the generation service is stopping");
    }
    if (job->failed) {
        fail(500, "decoding the edited codes failed");
    }
    std::vector<float> pcm;
    for (const std::vector<float> & block : job->pcm_queue) {
        pcm.insert(pcm.end(), block.begin(), block.end());
    }
    return pcm;
}

json call_decode(ServerState & state, PyHost & host, const json & call) {
    const Decoder * decoder = resolve_decoder(state, call);
    // A null decoder has to be caught here because decode_codes takes a reference.
    if (!decoder) {
        fail(503, "this server serves no codec decoder");
    }
    const std::vector<int32_t> flat =
        flat_rows(call.at("codes"), int(state.model.hparams.n_codebooks), int(state.model.hparams.codebook_size));
    const fs::path out = confined_path(host, call, "out");
    // The file carries the decoder's own rate, which need not be the service rate that
    // call_decode_audio writes.
    write_float_wav(out, decode_codes(state, *decoder, flat), decoder->model.sample_rate);
    return json::object();
}

// Low byte first, as WAV requires on any host: 0x0102 is written as 02 01.
void put_u16(std::string & out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void put_u32(std::string & out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(char((v >> shift) & 0xff));
    }
}

// Whether `path` equals `root` or lies below it, component by component.
bool inside(const fs::path & path, const fs::path & root) {
    // Comparing components keeps /srv/work2 out of /srv/work, which a plain string prefix would
    // let in. Both paths must already be free of links and "..", since a ".." would be compared
    // like any other name. A path that runs out first lies above the root and is refused.
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r) {
            return false;
        }
    }
    return true;
}

}  // namespace

float checked_float(const json & value, const std::string & key) {
    const double number = value.get<double>();
    // Tested while still a double, because converting a value outside float's range is undefined;
    // 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<float>::max())) {
        throw std::invalid_argument(key + " must be a finite number");
    }
    return float(number);
}

int64_t checked_int64(const json & value, const std::string & key) {
    // The unsigned case must come first: is_number_integer is also true for unsigned values, and
    // reading one above the int64 maximum as int64_t would change its value.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max())) {
            return int64_t(value.get<uint64_t>());
        }
    } else if (value.is_number_integer()) {
        return value.get<int64_t>();
    } else {
        const double number = std::trunc(value.get<double>());
        // The upper bound is exclusive because the int64 maximum has no exact double and would
        // round to 2^63, which does not fit. The lower bound, -2^63, is exact and allowed. NaN
        // fails both comparisons and reaches the throw.
        if (number >= -0x1p63 && number < 0x1p63) {
            return int64_t(number);
        }
    }
    throw std::invalid_argument(key + " must be an integer within 64 bits");
}

int32_t checked_int32(const json & value, const std::string & key) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= uint64_t(hi)) {
            return int32_t(value.get<uint64_t>());
        }
    } else if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number >= lo && number <= hi) {
            return int32_t(number);
        }
    } else {
        const double number = std::trunc(value.get<double>());
        // Both int32 limits are exact as doubles, so both bounds can be inclusive. Truncation
        // comes first: 2147483647.9 is accepted as 2147483647.
        if (number >= double(lo) && number <= double(hi)) {
            return int32_t(number);
        }
    }
    throw std::invalid_argument(key + " must be an integer within 32 bits");
}

std::vector<int32_t> flat_rows(const json & codes, int n, int codebook_size) {
    std::vector<int32_t> flat;
    if (codes.is_array()) {
        flat.reserve(codes.size() * size_t(n));
    }
    for_each_item(codes, [&](const json & row) {
        if (!row.is_array() || row.size() != size_t(n)) {
            throw std::invalid_argument("codes must be rows of " + std::to_string(n) + " codebooks");
        }
        for (const json & code : row) {
            // Bools count as 0 and 1, floats are truncated toward zero; anything else is a type failure.
            const double value = code.is_boolean() ? double(code.get<bool>()) : std::trunc(code.get<double>());
            // The range is tested before the cast, and in negated form so that NaN is refused.
            // With a codebook of 1024, 1023.9 has become 1023 and passes, 1024 is refused, and
            // -0.5 counts as 0.
            if (!(value >= 0.0 && value < double(codebook_size))) {
                throw std::invalid_argument("codes must be codec codes 0 to " + std::to_string(codebook_size - 1));
            }
            flat.push_back(int32_t(value));
        }
    });
    return flat;
}

json rows_json(const std::vector<int32_t> & flat, int n) {
    json rows = json::array();
    // Seven values with n = 3 give two rows and the seventh is dropped. n must be at least 1, or
    // `start` would never advance.
    for (size_t start = 0; start + size_t(n) <= flat.size(); start += size_t(n)) {
        rows.push_back(std::vector<int32_t>(flat.begin() + start, flat.begin() + start + n));
    }
    return rows;
}

void write_float_wav(const fs::path & path, const std::vector<float> & pcm, int32_t rate) {
    const uint32_t data_bytes = uint32_t(pcm.size() * sizeof(float));
    std::string file;
    file.reserve(44 + data_bytes);
    file += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes plus the data, less 8. For
    // 1000 samples that is 4000 + 36.
    put_u32(file, data_bytes + 36);
    file += "WAVEfmt ";
    put_u32(file, 16);
    put_u16(file, 3);  // IEEE float
    put_u16(file, 1);  // mono
    put_u32(file, uint32_t(rate));
    // Bytes per second, then bytes per frame and bits per sample; all three follow from one
    // channel of 4-byte floats and must change together with it.
    put_u32(file, uint32_t(rate) * 4);
    put_u16(file, 4);
    put_u16(file, 32);
    file += "data";
    put_u32(file, data_bytes);
    const size_t header = file.size();
    file.resize(header + data_bytes);
    if (data_bytes > 0) {  // an empty vector may hold no buffer at all
        std::memcpy(file.data() + header, pcm.data(), data_bytes);  // little-endian floats, as the host stores them
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), std::streamsize(file.size()));
    // Closing flushes the buffer, so a late write error shows in the test below instead of being
    // lost in the destructor. That one test also covers a failed open.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

fs::path confined_path(const PyHost & host, const json & call, const std::string & key) {
    const std::string value = call.at(key).get<std::string>();
    std::error_code ec;
    // weakly_canonical accepts a path whose last parts do not exist yet, which an output file
    // needs. A relative value is taken from the server's current directory, not from the work
    // directory.
    const fs::path resolved = fs::weakly_canonical(fs::absolute(value, ec), ec);
    // The work directory must itself be in canonical form, or paths below it would not match
    // component by component.
    if (value.empty() || ec || !inside(resolved, host.work_dir())) {
        fail(400, key + " must name a file in the Python host's work directory");
    }
    return resolved;
}

void register_engine_calls(PyHost & host) {
    // The lambdas adapt handlers that do not take all three arguments; the others already have the
    // expected signature and are passed directly.
    host.add_call("decode_audio",
                  [](ServerState &, PyHost & h, const json & call) { return call_decode_audio(h, call); });
    host.add_call("embed", call_embed);
    host.add_call("encode", call_encode);
    host.add_call("check", [](ServerState & state, PyHost &, const json & call) { return call_check(state, call); });
    host.add_call("fill", [](ServerState & state, PyHost &, const json & call) { return call_fill(state, call); });
    host.add_call("decode", call_decode);
    host.add_call("laci_takes", call_laci_takes);
}

}  // namespace ksv
