#pragma once

// The command line of kavel3-cli: one pass that collects the options, then the cross-checks
// that run, in a fixed order, before anything is loaded.

#include "kavel3-laci.h"
#include "kavel3-sampler.h"
#include "kavel3-steer.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct cli_options {
    // As given. Option values stay text (empty when absent) until the checks convert them.
    std::string model_path;
    bool gpu = false;

    bool validate = false;
    bool generate = false;
    bool speak = false;  // --tts and --tts-stdin
    bool build_prompt = false;
    bool batch_test = false;
    bool decode_bench = false;

    std::string text;         // speak, build-prompt, batch test ("|"-separated texts), decode bench
    std::string input_path;   // validate, generate: prompt ids .npy
    std::string output_path;  // validate: directory; generate, speak, build-prompt: file

    // The integer options and --mass-eps as given (absent: none).
    std::optional<std::string> slots_text;
    std::optional<std::string> layers_text;
    std::optional<std::string> max_text;
    std::optional<std::string> seed_text;
    bool greedy = false;
    bool kv = true;  // false with --recompute

    std::string qeb;
    std::string reference_codes;
    std::string clone;
    std::string qeb_encoder;
    std::string ssl_teacher;
    std::string save_reference;
    std::string speaker_mode;
    std::string speaker_embedding;
    std::string save_speaker_embedding;
    std::string spk_encoder;

    std::string loudness;
    std::string fmax;
    std::string speaking_rate;
    std::string condition_buckets;
    std::string cfg_scale;
    std::string silence_prefill;
    std::string headroom_db;

    std::string steer;
    std::vector<std::string> controls;
    std::vector<std::string> control_spans;
    std::string control_span_rate;
    std::string steer_hold;
    std::string steer_onset;
    std::string steer_ramp;

    std::string dump_ids;
    std::string probe_heads;
    std::vector<std::string> probe_windows;
    std::string dump_probe;
    std::string dump_logits;

    std::string accents;
    std::string accent;
    std::string accent_strength;

    std::string prune_mask;
    std::optional<std::string> keep_text;
    std::optional<std::string> drop_below_hits_text;
    std::optional<std::string> mass_eps_text;

    // Filled by cli_check_options.
    int slots = 1;
    int layers = -1;
    int max_frames = 450;
    uint32_t seed = 0;  // a negative --seed wraps
    int prune_keep = -1;
    int prune_drop_below_hits = -1;
    double prune_mass_eps = -1.0;

    std::string decoder_path;      // --qeb, or qeb-keep2.gguf found for a .wav output
    std::string steer_path;        // --steer, or steer.gguf found for controls
    bool clone_embedding = false;  // the clone needs the speaker encoder
    bool clone_reference = false;  // the clone needs the codec encoder and SSL teacher
    std::string spk_encoder_path;
    std::string qeb_encoder_path;
    std::string ssl_teacher_path;

    bool loudness_given = false;
    bool fmax_given = false;
    bool speaking_rate_given = false;
    double loudness_value = 0.0;
    double fmax_value = 0.0;
    double speaking_rate_value = 0.0;
    std::array<int, 3> buckets = {-1, -1, -1};  // loudness, fmax, speaking rate; -1 = absent

    float cfg_scale_value = 1.0f;
    int silence_prefill_value = 0;    // the generation defaults' silence prefill unless given
    double headroom_db_value = -1.0;  // negative: the decoder's own value
    float accent_strength_value = 1.0f;

    double steer_hold_value = 0.0;  // NaN when absent (all three)
    double steer_onset_value = 0.0;
    double steer_ramp_value = 0.0;
    double control_span_rate_value = 0.0;  // 0 when absent

    std::map<std::string, double> control_doses;
    std::vector<kavel3_control_span> spans;  // "--control-span START:END:ID=DOSE[,ID=DOSE...]"
    std::vector<kavel3_laci::HeadWindow> windows;
};

// The generation defaults' sampling with the run's seed and greedy flag.
kavel3_sampling cli_sampling(const cli_options & opts);

// True for a path that ends in ".wav" in any letter case (the output is decoded to audio).
bool cli_wav_path(const std::string & path);

// The usage text on stderr, with program in both places.
void cli_usage(const char * program);

// Whole-string strtod; out is set in every case; true only for a finite number with nothing after it.
bool cli_parse_finite(const char * text, double & out);

// Parses one --control-span value; false on any syntax error.
bool cli_parse_control_span(const std::string & text, kavel3_control_span & span);

// The option pass over argv[2] onwards (argv[1] is the backbone). False, after an "error: " line
// naming the word, for an unknown word or a missing value; the caller prints the usage.
bool cli_parse_args(int argc, char ** argv, cli_options & opts);

// The cross-checks in their order; prints the first failure ("error: ..." and any hint) and returns
// false. Opens nothing but to test that the backbone and companion files exist.
bool cli_check_options(cli_options & opts);
