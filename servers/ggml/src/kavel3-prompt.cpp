/*
 * Lays out a generation prompt as a grid of token ids, derives a speaker-free twin of it, checks
 * its conditioning and carries that conditioning through a JSON sidecar. Each row holds one id per
 * audio codebook and a last text id, and blocks follow in a fixed order: speaker, conditions,
 * text, silence. Speaker embedding and condition rows hold only padding in the grid; their real
 * content travels in the prompt's conditioning, which names the rows it belongs to.
 * kavel3_check_conditioning enforces that pairing in both directions. The sidecar holds the
 * conditioning and two row counts but not the ids, so a loaded prompt needs its grid from
 * elsewhere.
 */
#include "kavel3-prompt.h"

#include "kavel3-generation.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

// The default comes from the same kavel3_generation() settings that supply the upper limit
// check_prompt_inputs applies, so default and limit are kept in one place.
kavel3_prompt_options::kavel3_prompt_options() : silence_prefill_frames(kavel3_generation().silence_prefill_default) {}

// ---------------------------------------------------------------------------
// Building

// The first refusal of kavel3_build_prompt, or empty; rows are counted in int64 so
// no input can overflow them.
static std::string check_prompt_inputs(const kavel3_model & model, const kavel3_prompt_options & opt,
                                       std::vector<int32_t> & buckets) {
    const kavel3_hparams & hp = model.hparams;
    const kavel3_generation_defaults & gen = kavel3_generation();
    // Either half of a reference prefix, pointer or frame count, is enough to conflict with an
    // embedding, because both would claim the speaker block at the top of the grid.
    if (opt.speaker_embedding && (opt.reference_codes || opt.reference_frames != 0)) {
        return "a speaker embedding and a reference prefix are mutually exclusive";
    }
    // The last test compares two booleans, so codes and count must come together: null with 0
    // frames passes, while 10 frames with a null pointer is refused before anything reads through
    // it.
    if (opt.reference_frames < 0 || opt.reference_frames > gen.reference_max_frames ||
        (opt.reference_frames != 0) != (opt.reference_codes != nullptr)) {
        return "invalid reference-code prefix";
    }
    if (opt.silence_prefill_frames < 0 || opt.silence_prefill_frames > gen.silence_prefill_max) {
        return "silence prefill must be 0.." + std::to_string(gen.silence_prefill_max) + " frames";
    }
    // The pointer carries no length, so the caller must supply at least speaker_dim floats.
    if (opt.speaker_embedding) {
        for (uint32_t i = 0; i < hp.speaker_dim; i++) {
            if (!std::isfinite(opt.speaker_embedding[i])) {
                return "speaker embedding contains a non-finite value";
            }
        }
    }
    // With no buckets given, the model's bucket counts serve as the buckets themselves. Since a
    // bucket equal to its count means unknown, this default sets every condition to unknown.
    buckets = opt.condition_buckets.empty() ? hp.condition_buckets : opt.condition_buckets;
    // The second half guards the indexing of hp.condition_buckets in the loop below, which a
    // caller-supplied list of the right length would not do by itself.
    if (buckets.size() != hp.n_conditions || hp.condition_buckets.size() < hp.n_conditions) {
        return "expected " + std::to_string(hp.n_conditions) + " condition buckets";
    }
    for (size_t i = 0; i < buckets.size(); i++) {
        const int32_t count = hp.condition_buckets[i];
        // The count itself is accepted: with 5 buckets, 0 to 4 are real values, 5 is unknown and 6
        // is refused.
        if (buckets[i] < 0 || buckets[i] > count) {
            const std::string name = i < hp.condition_names.size() ? hp.condition_names[i] : std::string();
            return "condition bucket " + std::to_string(buckets[i]) + " for " + name + " outside 0.." +
                   std::to_string(count - 1) + " (" + std::to_string(count) + " = unknown)";
        }
    }
    return "";
}

// Returns false with the reason in err, or on stderr when err is null. out is reset before any
// check, so a refusal leaves it default-constructed, and nothing that opt points to may be owned
// by out.
bool kavel3_build_prompt(const kavel3_model & model, const std::string & text, const kavel3_prompt_options & opt,
                         kavel3_prompt & out, std::string * err) {
    out = kavel3_prompt();
    auto refuse = [&](const std::string & message) {
        if (err) {
            *err = message;
        } else {
            fprintf(stderr, "kavel3: %s\n", message.c_str());
        }
        return false;
    };
    const kavel3_hparams & hp = model.hparams;
    std::vector<int32_t> buckets;
    std::string problem = check_prompt_inputs(model, opt, buckets);
    if (!problem.empty()) return refuse(problem);
    problem = kavel3_check_text_markers(model.tokenizer, text, false);
    if (!problem.empty()) return refuse(problem);
    std::vector<int32_t> text_ids;
    if (!kavel3_text_ids(model.tokenizer, text, text_ids, problem)) {
        return refuse("Pronunciation groups: " + problem);
    }

    const int64_t K = hp.n_codebooks;
    const int64_t R = opt.reference_frames;
    const int64_t C = hp.n_conditions;
    const int64_t N = int64_t(text_ids.size());
    const int64_t S = opt.silence_prefill_frames;
    // Delaying codebook k by k rows stretches R reference frames over R + K - 1 rows. With K = 3,
    // R = 4, C = 2, N = 5 and S = 2 the blocks take 6 + 2 + 5 + 2 = 15 rows, so conditions start
    // at row 6, text at 8 and silence at 13.
    const int64_t speaker_rows = opt.speaker_embedding ? 1 : R > 0 ? R + K - 1 : 0;
    const int64_t total = speaker_rows + C + N + S;
    // Checked before the grid is allocated, so its size is bounded by the context length.
    if (total > int64_t(hp.n_ctx)) {
        return refuse("prompt exceeds the " + std::to_string(hp.n_ctx) + "-position context");
    }
    // Special ids such as padding are not accepted as reference codes; only 0 to codebook_size - 1
    // is.
    for (int64_t i = 0; i < R * K; i++) {
        if (opt.reference_codes[i] < 0 || opt.reference_codes[i] >= int64_t(hp.codebook_size)) {
            return refuse("reference contains a nonordinary audio code");
        }
    }

    const int64_t width = K + 1;
    // Everything starts as padding and the later steps overwrite only the cells they own. The
    // speaker embedding row and the condition rows are deliberately never written, since
    // kavel3_check_conditioning requires them to be all padding.
    std::vector<int32_t> ids(size_t(total * width), int32_t(hp.audio_pad_id));
    auto cell = [&](int64_t row, int64_t col) -> int32_t & { return ids[size_t(row * width + col)]; };
    for (int64_t r = 0; r < total; r++) {
        // Text ids run below text_vocab or above it, and text_vocab itself is the text padding.
        cell(r, K) = int32_t(hp.text_vocab);
    }
    // delay pattern: codebook k of frame f sits in row f + k of its block
    for (int64_t r = 0; r < (R > 0 ? R + K - 1 : 0); r++) {
        for (int64_t k = 0; k < K; k++) {
            // The test drops the corners where the shifted frame does not exist. With K = 3 and R
            // = 4, row 0 holds only codebook 0 of frame 0, row 5 only codebook 2 of frame 3, and
            // row 2 takes codebook 1 from frame 1, at index 1 * 3 + 1 = 4.
            if (r - k >= 0 && r - k < R) cell(r, k) = opt.reference_codes[(r - k) * K + k];
        }
    }
    const int64_t text_row = speaker_rows + C;
    for (int64_t i = 0; i < N; i++) {
        cell(text_row + i, K) = text_ids[size_t(i)];
    }
    const int64_t silence_row = text_row + N;
    for (int64_t j = 0; j < S; j++) {
        // The same delay applies, but the block stops after S rows instead of running on for K - 1
        // more. With K = 3 and S = 2 the rows are s0, pad, pad and then s0, s1, pad.
        for (int64_t k = 0; k < K && k <= j; k++) {
            cell(silence_row + j, k) = hp.silence_frame[size_t(k)];
        }
    }

    out.ids = std::move(ids);
    out.rows = int32_t(total);
    out.prefill_frames = int32_t(S);
    out.speaker_rows = int32_t(speaker_rows);
    out.conditioning.condition_row = int32_t(speaker_rows);
    // buckets is moved from here on, so it must not be used after this line.
    out.conditioning.condition_buckets = std::move(buckets);
    if (opt.speaker_embedding) {
        out.conditioning.speaker_row = 0;
        out.conditioning.speaker_embedding.assign(opt.speaker_embedding, opt.speaker_embedding + hp.speaker_dim);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Conditions, twin, prefill codes, conditioning check

int kavel3_condition_index(const kavel3_model & model, const std::string & name) {
    // The match is exact and case-sensitive. The -1 for an unknown name can be passed straight to
    // kavel3_condition_bucket, which answers -1 for it too.
    const auto & names = model.hparams.condition_names;
    for (size_t i = 0; i < names.size(); i++) {
        if (names[i] == name) return int(i);
    }
    return -1;
}

// Counts the edges at or below value, which relies on the edges being in ascending order because
// the loop stops at the first larger one. For edges 1, 2, 4 a value of 2 gives bucket 2, 0.5 gives
// 0 and 9 gives 3. A bad condition index or a non-finite value gives -1.
int kavel3_condition_bucket(const kavel3_model & model, int condition, double value) {
    const auto & edges = model.hparams.condition_edges;
    if (condition < 0 || size_t(condition) >= edges.size() || !std::isfinite(value)) return -1;
    int bucket = 0;
    for (float e : edges[size_t(condition)]) {
        if (double(e) > value) break;
        bucket++;
    }
    return bucket;
}

// Makes the speaker-free counterpart by cutting the leading speaker rows and setting every
// condition to unknown, while text and silence rows stay as they are. The result is assembled in a
// local first, so twin is untouched on failure and may be the same object as prompt.
bool kavel3_build_cfg_twin(const kavel3_model & model, const kavel3_prompt & prompt, kavel3_prompt & twin) {
    const size_t width = model.hparams.n_codebooks + 1;
    if (prompt.speaker_rows < 1) {
        fprintf(stderr, "kavel3: speaker CFG needs a speaker prompt (speaker embedding or reference)\n");
        return false;
    }
    // Guarantees that at least one row survives the cut and that the iterator offset below stays
    // inside ids.
    if (prompt.speaker_rows >= prompt.rows || prompt.ids.size() != size_t(prompt.rows) * width) {
        fprintf(stderr, "kavel3: inconsistent prompt for speaker CFG\n");
        return false;
    }
    kavel3_prompt t;
    t.ids.assign(prompt.ids.begin() + ptrdiff_t(size_t(prompt.speaker_rows) * width), prompt.ids.end());
    t.rows = prompt.rows - prompt.speaker_rows;
    t.speaker_rows = 0;
    t.prefill_frames = prompt.prefill_frames;
    // Row indices count from the top of the grid, so the condition row moves up by the rows
    // removed: 6 becomes 0 after a 6-row reference.
    t.conditioning.condition_row = prompt.conditioning.condition_row - prompt.speaker_rows;
    // The model's bucket counts double as the unknown buckets, as in check_prompt_inputs.
    t.conditioning.condition_buckets = model.hparams.condition_buckets;
    twin = std::move(t);
    return true;
}

// Returns the audio columns of the last prefill_frames rows, row by row with the text column
// dropped. The delay is not undone, so early rows still contain padding ids. An inconsistent
// prompt yields an empty vector.
std::vector<int32_t> kavel3_prefill_codes(const kavel3_model & model, const kavel3_prompt & prompt) {
    const size_t K = model.hparams.n_codebooks;
    std::vector<int32_t> codes;
    // a prompt read back from files may claim more prefill rows than it holds
    if (prompt.prefill_frames <= 0 || prompt.prefill_frames > prompt.rows ||
        prompt.ids.size() < size_t(prompt.rows) * (K + 1)) {
        return codes;
    }
    for (int32_t i = 0; i < prompt.prefill_frames; i++) {
        const auto row = prompt.ids.begin() + ptrdiff_t(size_t(prompt.rows - prompt.prefill_frames + i) * (K + 1));
        codes.insert(codes.end(), row, row + ptrdiff_t(K));
    }
    return codes;
}

bool kavel3_check_conditioning(const kavel3_model & model, const float * rows, int n_rows,
                               const kavel3_conditioning & cond) {
    const kavel3_hparams & hp = model.hparams;
    const size_t K = hp.n_codebooks;
    const float audio_pad = float(hp.audio_pad_id);
    const float text_pad = float(hp.text_vocab);
    // A row outside the grid counts as not all padding, so conditioning that points past the end
    // is refused by the same test as conditioning on an occupied row.
    auto all_pad = [&](int64_t r) {
        if (r < 0 || r >= n_rows) return false;
        const float * row = rows + size_t(r) * (K + 1);
        for (size_t k = 0; k < K; k++) {
            if (row[k] != audio_pad) return false;
        }
        return row[K] == text_pad;
    };
    if (cond.speaker_row >= 0) {
        if (cond.speaker_embedding.size() != hp.speaker_dim) {
            fprintf(stderr, "kavel3: expected a %u-value speaker embedding\n", hp.speaker_dim);
            return false;
        }
        for (float v : cond.speaker_embedding) {
            if (!std::isfinite(v)) {
                fprintf(stderr, "kavel3: speaker embedding contains a non-finite value\n");
                return false;
            }
        }
        if (!all_pad(cond.speaker_row)) {
            fprintf(stderr, "kavel3: conditioning row %d is not an all-pad row\n", cond.speaker_row);
            return false;
        }
    }
    if (cond.condition_row >= 0) {
        if (cond.condition_buckets.size() != hp.n_conditions) {
            fprintf(stderr, "kavel3: expected %u condition buckets\n", hp.n_conditions);
            return false;
        }
        for (uint32_t i = 0; i < hp.n_conditions; i++) {
            const int32_t b = cond.condition_buckets[i];
            const int32_t count = i < hp.condition_buckets.size() ? hp.condition_buckets[i] : 0;
            if (b < 0 || b > count) {
                const char * name = i < hp.condition_names.size() ? hp.condition_names[i].c_str() : "";
                fprintf(stderr, "kavel3: condition bucket %d for %s outside 0..%u (%u = unknown)\n", b, name,
                        unsigned(count - 1), unsigned(count));
                return false;
            }
            const int64_t r = int64_t(cond.condition_row) + i;
            if (!all_pad(r)) {
                fprintf(stderr, "kavel3: conditioning row %lld is not an all-pad row\n", (long long) r);
                return false;
            }
        }
    }
    // The reverse check: an all-padding row carries no input of its own, so each one must be
    // claimed by the speaker embedding or by one of the n_conditions consecutive condition rows.
    for (int r = 0; r < n_rows; r++) {
        if (!all_pad(r)) continue;
        const bool speaker = cond.speaker_row >= 0 && r == cond.speaker_row;
        const bool condition = cond.condition_row >= 0 && r >= cond.condition_row &&
                               int64_t(r) < int64_t(cond.condition_row) + hp.n_conditions;
        if (!speaker && !condition) {
            fprintf(stderr, "kavel3: all-pad row %d has no speaker/condition embedding\n", r);
            return false;
        }
    }
    return true;
}

// Returns how many extra text rows lie between the padding id and the tokenizer's special ids, or
// -1 when those and the special rows do not add up to the model's extra rows. With text_vocab
// 1000, special_first_id 1005 and 3 special rows the result is 4, provided the model has 7 extra
// rows. Without special rows, all extra rows count.
int kavel3_edit_marker_rows(const kavel3_model & model) {
    const kavel3_tokenizer & tok = model.tokenizer;
    if (tok.special_rows == 0) return model.text_extra_tokens;
    const int64_t m = int64_t(tok.special_first_id) - model.hparams.text_vocab - 1;
    return m + tok.special_rows == model.text_extra_tokens ? int(m) : -1;
}

// ---------------------------------------------------------------------------
// Sidecar

std::string kavel3_cond_path(const std::string & npy_path) {
    static const std::string ext = ".npy";
    if (npy_path.size() >= ext.size() && npy_path.compare(npy_path.size() - ext.size(), ext.size(), ext) == 0) {
        return npy_path.substr(0, npy_path.size() - ext.size()) + ".cond.json";
    }
    return npy_path + ".cond.json";
}

bool kavel3_cond_save(const std::string & path, const kavel3_prompt & prompt) {
    const kavel3_conditioning & c = prompt.conditioning;
    nlohmann::json doc;  // key-ordered: the keys come out alphabetically
    doc["speaker_row"] = c.speaker_row;
    // Written only when a speaker row exists; kavel3_cond_load asks for the key under the same
    // condition, so the two must change together.
    if (c.speaker_row >= 0) doc["speaker_embedding"] = c.speaker_embedding;
    doc["condition_row"] = c.condition_row;
    doc["condition_buckets"] = c.condition_buckets;
    doc["speaker_rows"] = prompt.speaker_rows;
    doc["prefill_frames"] = prompt.prefill_frames;

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    out << doc.dump() << '\n';
    // Writes are buffered, so a full disk may show only at the flush; testing the stream before it
    // could report success for a truncated file.
    out.flush();
    if (!out) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

namespace {

// A sidecar value of the wrong type or outside its field's range.
struct sidecar_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void refuse_value(const char * key, const nlohmann::json & v, const char * what) {
    throw sidecar_error(std::string("\"") + key + "\": " + v.dump() + " is not " + what);
}

// Only JSON integers that fit 32 bits: booleans, fractions and wider values are refused, not converted.
int32_t sidecar_int(const char * key, const nlohmann::json & v) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as uint64 first, because reading a very large one as int64
        // could turn it negative and let it pass the range test. 4294967295 is refused here, and
        // 1.0 never arrives because JSON parses it as a float.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                                 : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
        if (fits) return int32_t(v.get<int64_t>());
    }
    refuse_value(key, v, "a 32-bit integer");
}

float sidecar_float(const char * key, const nlohmann::json & v) {
    // Integers are accepted as well as fractions. The range test comes before the cast because a
    // double such as 1e39 has no float32 value.
    if (v.is_number() && std::fabs(v.get<double>()) <= FLT_MAX) return float(v.get<double>());
    refuse_value(key, v, "a float32 number");
}

// One wrong element rejects the whole list, since element reports failure by throwing; an empty
// array gives an empty vector.
template <class T>
std::vector<T> sidecar_list(const char * key, const nlohmann::json & v,
                            T (*element)(const char *, const nlohmann::json &)) {
    if (!v.is_array()) refuse_value(key, v, "an array");
    std::vector<T> out;
    for (const nlohmann::json & e : v) out.push_back(element(key, e));
    return out;
}

}  // namespace

// Reads into locals and assigns to prompt only after every check, so a failure leaves it
// unchanged. ids and rows are never touched, and the values are not compared with them or with the
// model here; kavel3_prefill_codes and kavel3_check_conditioning do that later.
bool kavel3_cond_load(const std::string & path, kavel3_prompt & prompt, std::string & err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err = "missing";
        return false;
    }
    kavel3_conditioning c;
    int speaker_rows = 0;
    int prefill_frames = 0;
    try {
        // Syntax errors, absent keys and wrong types surface as library exceptions, while range
        // and type refusals of the helpers above arrive as sidecar_error; the two share no
        // handler, yet give the same message prefix.
        const nlohmann::json doc = nlohmann::json::parse(in);
        c.speaker_row = sidecar_int("speaker_row", doc.at("speaker_row"));
        if (c.speaker_row >= 0) {
            c.speaker_embedding = sidecar_list("speaker_embedding", doc.at("speaker_embedding"), sidecar_float);
        }
        c.condition_row = sidecar_int("condition_row", doc.at("condition_row"));
        c.condition_buckets = sidecar_list("condition_buckets", doc.at("condition_buckets"), sidecar_int);
        speaker_rows = sidecar_int("speaker_rows", doc.at("speaker_rows"));
        prefill_frames = sidecar_int("prefill_frames", doc.at("prefill_frames"));
    } catch (const nlohmann::json::exception & e) {
        err = std::string("invalid conditioning sidecar: ") + e.what();
        return false;
    } catch (const sidecar_error & e) {
        err = std::string("invalid conditioning sidecar: ") + e.what();
        return false;
    }
    if (speaker_rows < 0 || prefill_frames < 0) {
        err = "negative speaker_rows/prefill_frames";
        return false;
    }
    prompt.conditioning = std::move(c);  // accent -1, strength 0: the caller chooses again
    prompt.speaker_rows = speaker_rows;
    prompt.prefill_frames = prefill_frames;
    return true;
}
