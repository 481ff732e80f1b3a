/*
 * Runs the command line's modes: speaking a text, generating from a prompt file, validating a
 * prompt file, building a prompt file and phonemizing. Speak and generate differ in where the
 * prompt comes from, then share one path that loads the codec decoder, generates, writes the
 * requested dumps and emits codes or audio. Generate and validate share the prompt-file reader,
 * which takes the layout that build-prompt writes. Modes return 0 on success and 1 on failure;
 * phonemizing also uses 2.
 */
#include "cli-modes.h"

#include "cli-companions.h"
#include "kavel3-generate.h"
#include "kavel3-generation.h"
#include "kavel3-phonemes.h"
#include "kavel3-run.h"
#include "npy.h"
#include "qeb.h"
#include "wav.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>

namespace {

// One column more than there are codebooks, so 10 codebooks give rows of 11. Prompt files and id
// dumps are both measured with this width.
int row_width(const kavel3_model & model) {
    return int(model.hparams.n_codebooks) + 1;
}

std::vector<float> to_float(const std::vector<int32_t> & ids) {
    // A float holds whole numbers exactly up to 16777216, so ids below that survive the trip
    // through a float32 file.
    return std::vector<float>(ids.begin(), ids.end());
}

// Prompt rows as float32 [rows, n_codebooks + 1] and the sidecar beside them.
bool save_prompt(const std::string & path, const kavel3_model & model, const std::vector<float> & rows,
                 const kavel3_prompt & prompt) {
    const int width = row_width(model);
    // The row count comes from an integer division, so rows must hold whole rows of this width.
    if (!npy::save_f32(path, rows.data(), {int64_t(rows.size() / width), width})) {
        std::fprintf(stderr, "kavel3-cli: cannot write %s\n", path.c_str());
        return false;
    }
    // Reached only after the rows are on disk, so a failed first write leaves no new sidecar
    // behind.
    return kavel3_cond_save(kavel3_cond_path(path), prompt);
}

// Decodes F frames of codes, drops the prefill frames' samples, applies the output gain and the soft
// limiter and writes the WAV. Codes that leave no audio after the codec delay and the prefill cut
// write nothing.
bool decode_to_wav(const std::string & out, const std::vector<int32_t> & codes, int total_frames, int eos_frame,
                   int prefill_frames, int n_codebooks, const qeb_model & decoder, double headroom_db) {
    // total_frames includes the prefill, so the decodable count has to exceed it: with 8 prefill
    // frames, 8 decodable frames are refused and 9 pass.
    if (qeb_decodable_frames(decoder, total_frames, eos_frame) <= prefill_frames) {
        std::fprintf(stderr,
                     "kavel3-cli: %d generated frames leave no audio after the codec delay and the silence prefill; "
                     "%s not written\n",
                     total_frames - prefill_frames, out.c_str());
        return false;
    }
    const size_t prefill_samples = size_t(prefill_frames) * size_t(qeb_samples_per_frame(decoder));
    const float gain = qeb_output_gain(decoder, headroom_db);
    std::vector<float> pcm;
    const bool decoded =
        qeb_decode(decoder, codes.data(), total_frames, n_codebooks, eos_frame, pcm, [&](std::vector<float> & audio) {
            // The cut is capped at the audio's length, because erasing past the end would be
            // undefined. The gain comes before the limiter, so the limiter sees the final level.
            audio.erase(audio.begin(), audio.begin() + std::min(prefill_samples, audio.size()));
            for (float & s : audio) {
                s *= gain;
            }
            kavel3_soft_limit(audio.data(), audio.size());
        });
    return decoded && wav_pcm16_write(out.c_str(), pcm, decoder.sample_rate);
}

// The codec decoder of a run, loaded before generation so that a bad file costs no generation.
struct run_decoder {
    qeb_model model;
    bool loaded = false;
    // Frees the model on every way out of generate_and_emit, including a failed load and a run
    // that never asked for a decoder.
    ~run_decoder() {
        qeb_free(model);
    }
};

// The generation shared by the speak and generate modes, from the extras to the output files.
int generate_and_emit(const kavel3_model & model, const cli_options & o, cli_run_state & state,
                      const kavel3_prompt & prompt, const char * label, float cfg_scale, double headroom_db,
                      const kavel3_steering * steering) {
    run_decoder decoder;
    if (!o.decoder_path.empty()) {
        if (!qeb_load(decoder.model, o.decoder_path.c_str(), o.gpu)) {
            std::fprintf(stderr, "kavel3-cli: cannot use the codec decoder %s; nothing generated\n",
                         o.decoder_path.c_str());
            return 1;
        }
        decoder.loaded = true;
    }
    std::vector<int> codes;
    std::vector<int> ids;
    int eos_frame = -1;
    // A null ids pointer means that no dump was asked for. The generator fills the probe and
    // logits buffers through the features record, so cli_prepare_extras must have run on
    // state.extras before this.
    const int frames =
        kavel3_generate(model, prompt, o.max_frames, cli_sampling(o), cfg_scale, codes, eos_frame, o.kv,
                        o.dump_ids.empty() ? nullptr : &ids, {}, steering, &state.extras.features);
    // Negative means failure. Zero frames is not an error here: the dumps are still written, and
    // cli_emit_output decides what an empty result means for the chosen output.
    if (frames < 0) {
        return 1;
    }
    if (!o.dump_ids.empty()) {
        const int width = row_width(model);
        if (!save_prompt(o.dump_ids, model, to_float(ids), prompt)) {
            return 1;
        }
        std::printf("dump-ids: %zu rows x %d -> %s\n", ids.size() / width, width, o.dump_ids.c_str());
    }
    if (!cli_save_extras(model, state.extras)) {
        return 1;
    }
    std::printf("%s: %d frames, eos_frame=%d\n", label, frames, eos_frame);
    // codes[c] exists only when at least one frame was generated.
    if (frames > 0) {
        std::printf("  frame0:");
        for (uint32_t c = 0; c < model.hparams.n_codebooks; ++c) {
            std::printf(" %d", codes[c]);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
    // The decoder is passed only if it was loaded; null tells cli_emit_output that no audio can be
    // made.
    const bool ok = cli_emit_output(o.output_path, model, prompt, codes, frames, eos_frame,
                                    decoder.loaded ? &decoder.model : nullptr, headroom_db);
    return ok ? 0 : 1;
}

// Reads a prompt file [T, n_codebooks + 1] whose ids are whole and in range; T plus the budget
// must fit the context (budget 0 for validation).
bool load_prompt_file(const kavel3_model & model, const std::string & path, int budget, std::vector<float> & data,
                      int64_t & rows, int64_t & cols) {
    std::vector<int64_t> shape;
    if (!npy::load_f32(path, data, shape) || shape.size() != 2) {
        return false;
    }
    rows = shape[0];
    cols = shape[1];
    // The sum is formed in 64 bits. With a context of 2048 and a budget of 500, prompts of up to
    // 1548 rows are accepted; an empty prompt is refused.
    return rows >= 1 && cols == row_width(model) && rows + budget <= int64_t(model.hparams.n_ctx);
}

// The prompt of a prompt file: its rows, and the conditioning and counts of its sidecar.
bool prompt_from_rows(const kavel3_model & model, const std::string & path, const std::vector<float> & data,
                      int rows, kavel3_prompt & prompt) {
    // Has to precede the conversion to integers below, where a float outside the integer range
    // would be undefined behaviour.
    if (!valid_ids(model, data.data(), rows)) {
        std::fprintf(stderr, "kavel3-cli: %s holds ids outside the model's vocabularies\n", path.c_str());
        return false;
    }
    prompt.ids.assign(data.begin(), data.end());
    prompt.rows = rows;
    // A prompt without a sidecar is accepted and keeps its default conditioning; one that cannot
    // be read fails the mode.
    return mp_load_cond_sidecar(path, prompt);
}

}  // namespace

bool cli_save_prompt(const std::string & path, const kavel3_model & model, const std::vector<float> & rows,
                     const kavel3_prompt & prompt) {
    return save_prompt(path, model, rows, prompt);
}

bool cli_emit_output(const std::string & out, const kavel3_model & model, const kavel3_prompt & prompt,
                     const std::vector<int> & codes, int frames, int eos_frame, const qeb_model * decoder,
                     double headroom_db) {
    const int nq = int(model.hparams.n_codebooks);
    // The prefill frames go in front, so total counts both parts: 8 prefill and 200 generated
    // frames make 208. The decoding step later removes the samples of the prefill again.
    std::vector<int32_t> all = kavel3_prefill_codes(model, prompt);
    all.insert(all.end(), codes.begin(), codes.end());
    const int total = int(all.size() / nq);
    // A .wav path yields audio alone and requires a decoder. Any other path gets the codes as
    // [frames, codebooks], a second file beside it, and audio as well when a decoder is at hand.
    if (cli_wav_path(out)) {
        if (!decoder) {
            std::fputs("error: .wav output requested but no --qeb <qeb.gguf> given (qeb-keep2.gguf is auto-detected "
                       "next to <model.gguf>)\n",
                       stderr);
            return false;
        }
        if (frames == 0) {
            // An empty or prefill-only WAV would pass for a result; nothing is written.
            std::fprintf(stderr, "kavel3-cli: no frames were generated; %s not written\n", out.c_str());
            return false;
        }
        return decode_to_wav(out, all, total, eos_frame, prompt.prefill_frames, nq, *decoder, headroom_db);
    }
    const std::vector<float> values(all.begin(), all.end());
    // Readers of the codes file need both numbers to tell prefill from generated frames and to
    // find the end; the file has the order eos_frame, then prefill_frames.
    const float ends[2] = {float(eos_frame), float(prompt.prefill_frames)};
    const std::string eos_path = out + ".eos.npy";
    if (!npy::save_f32(out, values.data(), {total, nq})) {
        std::fprintf(stderr, "kavel3-cli: cannot write %s\n", out.c_str());
        return false;
    }
    if (!npy::save_f32(eos_path, ends, {2})) {
        std::fprintf(stderr, "kavel3-cli: cannot write %s\n", eos_path.c_str());
        return false;
    }
    std::printf("wrote %s\n", out.c_str());
    std::fflush(stdout);
    // Zero frames still count as success here, since the codes file has been written. The audio
    // name is appended, so "out.npy" gives "out.npy.wav".
    if (decoder && frames > 0) {
        return decode_to_wav(out + ".wav", all, total, eos_frame, prompt.prefill_frames, nq, *decoder, headroom_db);
    }
    return true;
}

int cli_mode_speak(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    kavel3_prompt prompt;
    if (!kavel3_build_prompt(model, o.text, state.prompt_options, prompt, nullptr)) {
        return 1;
    }
    const uint32_t n_ctx = model.hparams.n_ctx;
    // Widened to 64 bits so that a very large frame limit cannot wrap around and pass the test.
    if (int64_t(prompt.rows) + o.max_frames > int64_t(n_ctx)) {
        std::fprintf(stderr, "tts: prompt (%d rows) and %d generated frames exceed the %u-position context\n",
                     prompt.rows, o.max_frames, n_ctx);
        return 1;
    }
    // Runs after the prompt is built, because it changes the prompt's conditioning and searches
    // its ids.
    if (!cli_prepare_extras(model, prompt, state.extras)) {
        return 1;
    }
    std::printf("tts: \"%s\" -> prompt [%d, %d] (speaker_rows=%d, silence_prefill=%d), max=%d, %s, %s, cfg=%g\n",
                o.text.c_str(), prompt.rows, row_width(model), prompt.speaker_rows, prompt.prefill_frames,
                o.max_frames, o.greedy ? "greedy" : "sampling", o.kv ? "kv-cache" : "recompute",
                double(o.cfg_scale_value));
    std::fflush(stdout);
    return generate_and_emit(model, o, state, prompt, "tts", o.cfg_scale_value, o.headroom_db_value,
                             &state.steering);
}

int cli_mode_generate(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    std::vector<float> data;
    int64_t rows = 0;
    int64_t cols = 0;
    // The frame limit is passed as the budget, so a prompt that leaves too little room is refused
    // before anything is generated.
    if (!load_prompt_file(model, o.input_path, o.max_frames, data, rows, cols)) {
        std::fputs("generate: expected prompt [T,11] with space for generation in model context\n", stderr);
        return 1;
    }
    kavel3_prompt prompt;
    // The order matters: the sidecar is loaded first, so an accent chosen on the command line
    // replaces the one stored with the prompt.
    if (!prompt_from_rows(model, o.input_path, data, int(rows), prompt) ||
        !cli_prepare_extras(model, prompt, state.extras)) {
        return 1;
    }
    std::printf("generate: prompt [%d, %lld], max=%d, %s, seed=%u, %s\n", int(rows), (long long)cols, o.max_frames,
                o.greedy ? "greedy" : "sampling", unsigned(o.seed), o.kv ? "kv-cache" : "recompute");
    std::fflush(stdout);
    // This mode uses fixed guidance and headroom values and no steering, whatever the options say;
    // speak takes all three from the options and the run state.
    return generate_and_emit(model, o, state, prompt, "generate", 1.0f, -1.0, nullptr);
}

int cli_mode_validate(const kavel3_model & model, const cli_options & o, cli_run_state &) {
    std::vector<float> data;
    int64_t rows = 0;
    int64_t cols = 0;
    // A budget of 0, as nothing is generated: the prompt may fill the whole context.
    if (!load_prompt_file(model, o.input_path, 0, data, rows, cols)) {
        std::fputs("validate: expected input_ids [T,11] within model context\n", stderr);
        return 1;
    }
    kavel3_prompt prompt;
    if (!prompt_from_rows(model, o.input_path, data, int(rows), prompt)) {
        return 1;
    }
    std::printf("validate: input_ids [%lld, %lld], n_tokens=%d\n", (long long)rows, (long long)cols, int(rows));
    std::fflush(stdout);
    // Takes the rows as the floats that were read. The prompt object serves the id check and
    // carries the sidecar's conditioning.
    return kavel3_validate(model, data.data(), int(rows), prompt.conditioning, o.output_path, o.layers) ? 0 : 1;
}

int cli_mode_build_prompt(const kavel3_model & model, const cli_options & o, cli_run_state & state) {
    kavel3_prompt prompt;
    if (!kavel3_build_prompt(model, o.text, state.prompt_options, prompt, nullptr)) {
        std::fputs("build-prompt: failed\n", stderr);
        return 1;
    }
    // Writes the same width that the prompt-file reader demands, so the result can serve as input
    // to generate or validate.
    if (!save_prompt(o.output_path, model, to_float(prompt.ids), prompt)) {
        return 1;
    }
    std::printf("build-prompt: \"%s\" -> %d rows x %d -> %s\n", o.text.c_str(), prompt.rows, row_width(model),
                o.output_path.c_str());
    return 0;
}

namespace {

// The symbols file: a JSON array of strings.
bool read_symbols(const std::string & path, std::vector<std::string> & symbols) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "error: cannot read %s\n", path.c_str());
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, malformed JSON comes back as a discarded value. That is not an
    // array, so it ends in the same message as a wrong type.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    bool ok = doc.is_array();
    // Checks every element before symbols is touched, so a bad file leaves the caller's list as it
    // was and get<std::string>() below cannot throw.
    for (size_t i = 0; ok && i < doc.size(); ++i) {
        ok = doc[i].is_string();
    }
    if (!ok) {
        std::fprintf(stderr, "error: %s is not a JSON array of strings\n", path.c_str());
        return false;
    }
    symbols.clear();
    for (const nlohmann::json & s : doc) {
        symbols.push_back(s.get<std::string>());
    }
    return true;
}

}  // namespace

// Takes the lexicon path from argv[2] and options from argv[3] on. Returns 1 for bad usage, a
// lexicon that does not open or a bad symbols file, 2 when phonemizing itself fails, and 0 after
// printing the JSON.
int cli_phonemize_main(int argc, char ** argv) {
    std::string language;
    std::string text;
    std::string symbols_path;
    bool text_given = false;
    bool guess = true;
    bool usage = argc < 4;
    for (int i = 3; i < argc && !usage; ++i) {
        // An option in last place without a value matches no branch and ends in the usage message.
        // A value is taken as it stands, even if it starts with dashes.
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--language") == 0 && has_value) {
            language = argv[++i];
        } else if (std::strcmp(argv[i], "--text") == 0 && has_value) {
            text = argv[++i];
            text_given = true;
        } else if (std::strcmp(argv[i], "--symbols") == 0 && has_value) {
            symbols_path = argv[++i];
        } else if (std::strcmp(argv[i], "--no-guess") == 0) {
            guess = false;
        } else {
            usage = true;
        }
    }
    // text_given separates an empty text, which is allowed, from a missing one; the language has
    // to be non-empty.
    if (usage || language.empty() || !text_given) {
        cli_usage(argv[0]);
        return 1;
    }
    std::string error;
    const auto lexicon = kavel3_phoneme_lexicon::open(argv[2], error);
    if (!lexicon) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 1;
    }
    kavel3_phonemize_result result;
    bool ok = false;
    // An exception ends up on the same path as an ordinary failure: ok stays false and its message
    // is printed.
    try {
        ok = lexicon->phonemize(text, language, guess, result, error);
    } catch (const std::exception & e) {
        // espeak-ng losing a voice it had at start-up
        error = e.what();
    }
    if (!ok) {
        std::fprintf(stderr, "error: %s\n", error.c_str());
        return 2;
    }
    // The symbols file is read after phonemizing, so a phonemizing error is reported ahead of a
    // bad symbols file.
    if (!symbols_path.empty()) {
        std::vector<std::string> symbols;
        if (!read_symbols(symbols_path, symbols)) {
            return 1;
        }
        kavel3_phonemize_restrict(result, symbols);
    }
    std::printf("%s\n", kavel3_phonemize_json(result).c_str());
    return 0;
}
