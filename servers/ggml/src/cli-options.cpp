/*
 * Turns argv into a filled cli_options in two passes that share that one object. The parse pass,
 * cli_parse_args, matches arguments against a table and stores their values as raw text, so a bad
 * number is not noticed there. The check pass, cli_check_options, converts the text, tests which
 * options may be combined and resolves the paths of companion model files, writing its results
 * into further fields of the same object. The check pass needs the parse pass to have succeeded
 * first. On failure, both print to stderr and return false, leaving the object partly filled.
 */
#include "cli-options.h"

#include "cli-companions.h"
#include "kavel3-generation.h"
#include "kavel3-text.h"
#include "unicode.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The four trailing arguments fill the format in order: program name, silence prefill maximum, its
// default, program name again. A new % conversion in the text must keep that order. The prefill
// limits come from kavel3_generation(), which check_speaker_and_conditions also reads, so the help
// and the check agree on them. The option list itself is plain text with no link to k_options, so
// a change to the table has to be repeated here by hand.
void cli_usage(const char * program) {
    const kavel3_generation_defaults & gen = kavel3_generation();
    std::fprintf(
        stderr,
        "usage: %s <model.gguf> [--cpu|--gpu] [mode]  (default --gpu on Apple Silicon, --cpu elsewhere)\n"
        "  --validate <input_ids.npy> <out_dir> [--layers N]\n"
        "  --generate <input_ids.npy> <out.{npy,wav}>\n"
        "  --tts <text> <out.{npy,wav}> | --build-prompt <text> <out_ids.npy>\n"
        "  --request <req.json> --build-prompt <ids.npy> [--steer F] [--dump-steer <steer.npy> [--steer-frames N]]\n"
        "                      [--accent-adapters F] (accents.gguf auto-detected next to the backbone)\n"
        "      the prompt POST /v2/generate builds for a v2 GenerateRequest (ids.npy + ids.cond.json, and\n"
        "      ids.twin.npy + ids.twin.cond.json for a speaker / controls CFG twin); no generation\n"
        "  --batch-test <t1|t2|...> | --decode-bench <text> [--slots N]\n"
        "  --clone <ref_audio> | --reference-codes <codes.npy> | --speaker-embedding <emb.npy>\n"
        "      mutually exclusive speaker sources; reference codes are ordinary [T,10], IDs 0..4095;\n"
        "      a speaker embedding is float32 [192] npy, as the separate speaker-embedding tool writes it\n"
        "  --speaker-mode embedding|reference   how --clone conditions the prompt (default embedding)\n"
        "  --spk-encoder <spk-encoder.gguf> --qeb-encoder <qeb-encoder.gguf> --ssl-teacher <ssl-teacher.gguf>\n"
        "      (--clone only; companions auto-discover next to the backbone)\n"
        "  --save-speaker-embedding <out.npy> saves the [192] embedding (--clone or --speaker-embedding)\n"
        "  --save-reference <out.npy> saves encoded reference codes\n"
        "  --loudness <LUFS> --fmax <Hz> --speaking-rate <bytes/s>  condition values (bucketed by the model)\n"
        "  --condition-buckets <a,b,c> explicit buckets per condition, 0..count-1 (count = unknown) with the "
        "model's counts\n"
        "      for loudness,fmax,speaking-rate; wins per name over the values above; omitted conditions are "
        "unknown\n"
        "  --cfg-scale <s> speaker CFG scale, default 1 (off; needs a speaker source; --tts only)\n"
        "  --silence-prefill <n> codec-silence frames appended to the prompt, 0..%d (default %d)\n"
        "  --headroom-db <db> output attenuation 0..24 for decoded wavs (default: decoder's value; --tts only)\n"
        "  --steer <steer.gguf> steering directions (auto-detected next to backbone when a control flag is given; "
        "--tts only)\n"
        "  --control ID=DOSE (repeatable) --control-span START:END:ID=DOSE[,ID=DOSE...] (repeatable, hidden-space "
        "controls over\n"
        "    code-point range [START,END) of the --tts text) --control-span-rate R (frames per character, default "
        "1)\n"
        "  --steer-hold H --steer-onset S --steer-ramp S  steer then hold: the --control hidden doses at full dose "
        "for S\n"
        "    seconds, a linear ramp over S seconds to H x dose (default: the steer.gguf's steer_release, else "
        "constant)\n"
        "  --qeb <qeb.gguf> decodes output (default qeb-keep2.gguf next to the backbone; qeb.gguf = full-size "
        "decoder);\n"
        "    companions auto-discover next to backbone\n"
        "  --max N --seed N --greedy --recompute\n"
        "  --dump-ids <ids.npy> saves the full teacher-forcing sequence for calibration\n"
        "  --probe-heads <heads.json> alignment probe of the decode steps (a assets/laci_heads/ JSON: its heads, "
        "weight 1) over\n"
        "      the prompt's BOS..EOS text rows; --probe-window LAYER:HEAD:LO:HI (repeatable) masks that head to "
        "text\n"
        "      indices [LO,HI] (ACI hard mask); --dump-probe <probe.npy> saves float32 [steps,2] (argmax, "
        "centroid)\n"
        "      per decode step (--generate/--tts, KV path)\n"
        "  --accents <accents.gguf> --accent NAME [--accent-strength S] accent adapter (default strength 1;\n"
        "      accents.gguf auto-discovers next to the backbone; --generate/--tts)\n"
        "  --dump-logits <logits.npy> saves float32 [1+steps,10,4098] conditional logits: the prompt's last row, "
        "then\n"
        "      every decode step (--generate/--tts, KV path)\n"
        "  --prune-mask <stats.bin> (--keep N | --mass-eps E | --drop-below-hits H)\n"
        "   or: %s --phonemize <lexicon dir> --language L [--no-guess] [--symbols <symbols.json>] --text T\n"
        "      prints the /v2/phonemize JSON (gold LMDB lexicon; espeak-ng guesses via KAVEL3_ESPEAK_NG_LIBRARY);\n"
        "      --symbols (a JSON array of phoneme-token symbols) marks other pronunciations \"unsupported\"\n",
        program, gen.silence_prefill_max, gen.silence_prefill_default, program);
}

// Decides by name alone whether the output is a WAV, ignoring case: "out.WAV" gives the suffix
// ".wav" and passes. check_model_files relies on this to decide whether a decoder has to be found.
bool cli_wav_path(const std::string & path) {
    // Five characters is the shortest name with something before the suffix: "a.wav" passes, a
    // bare ".wav" does not. The test also keeps size() - 4 from wrapping around for very short
    // names.
    if (path.size() < 5) {
        return false;
    }
    std::string suffix = path.substr(path.size() - 4);
    for (char & c : suffix) {
        // The cast to unsigned char matters for bytes above 127, such as those of UTF-8 names:
        // where char is signed they would be negative, and tolower is undefined for negative
        // values other than EOF.
        c = char(std::tolower((unsigned char)c));
    }
    return suffix == ".wav";
}

// Copies just the seed and the greedy flag; other sampling fields keep the defaults of
// kavel3_sampling. opts.seed gets its command-line value in convert_numbers, so call this after
// cli_check_options, or a given --seed is ignored.
kavel3_sampling cli_sampling(const cli_options & opts) {
    kavel3_sampling s;
    s.seed = opts.seed;
    s.greedy = opts.greedy;
    return s;
}

// Parses the whole string as one finite number. out is written even when the result is false, so a
// caller that must keep its old value parses into a local first, as check_range and
// parse_finite_float do.
bool cli_parse_finite(const char * text, double & out) {
    char * end = nullptr;
    out = std::strtod(text, &end);
    // Three refusals in one line: end == text catches an empty or non-numeric string, a remaining
    // character catches "1.5x", and the comparison catches both infinity and NaN, since any
    // comparison with NaN is false. "1e999" overflows to infinity and is refused too.
    return end != text && *end == '\0' && std::fabs(out) <= DBL_MAX;
}

namespace {

// Whole-string strtol in base 10.
bool parse_long(const std::string & text, long & out) {
    if (text.empty()) {
        return false;
    }
    char * end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left over from an
    // earlier call would make a good number look out of range.
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && *end == '\0' && errno != ERANGE;
}

// "ID=DOSE" split at the last "=", which must not be the first character; the dose is
// applied as a float32 and must stay finite as one.
bool parse_dose(const std::string & item, std::string & id, double & dose) {
    // Searching from the right lets an id contain "=" itself: "a=b=0.5" gives the id "a=b" and the
    // dose 0.5.
    const size_t eq = item.rfind('=');
    if (eq == std::string::npos || eq == 0) {
        return false;
    }
    id = item.substr(0, eq);
    // Text that ends in "=" leaves an empty dose, which cli_parse_finite refuses. A dose such as
    // 1e39 is finite as a double but becomes infinite as a float, so the second test is needed as
    // well.
    return cli_parse_finite(item.c_str() + eq + 1, dose) && std::isfinite(float(dose));
}

}  // namespace

// Parses START:END:ID=DOSE[,ID=DOSE...]. For "0:5:x=1,y=0.5" the colons are at 1 and 3, the bounds
// are 0 and 5, and the list "x=1,y=0.5" gives two doses. Only the first two colons split the text,
// so an id may contain a colon, but not a comma.
bool cli_parse_control_span(const std::string & text, kavel3_control_span & span) {
    const size_t c1 = text.find(':');
    // A missing first colon passes its npos on to c2, so the single test below covers both colons.
    const size_t c2 = c1 == std::string::npos ? c1 : text.find(':', c1 + 1);
    if (c2 == std::string::npos) {
        return false;
    }
    long start = 0;
    long end = 0;
    // Bounds outside int32 would wrap into a different range; they are refused as malformed.
    if (!parse_long(text.substr(0, c1), start) || !parse_long(text.substr(c1 + 1, c2 - c1 - 1), end) ||
        start < INT32_MIN || start > INT32_MAX || end < INT32_MIN || end > INT32_MAX) {
        return false;
    }
    kavel3_control_span out;
    out.start = int32_t(start);
    out.end = int32_t(end);
    const std::string list = text.substr(c2 + 1);
    size_t pos = 0;
    // Runs once per comma-separated item and leaves after the item that has no comma behind it. An
    // empty list or a trailing comma, as in "x=1,", produces an empty item and is refused rather
    // than skipped.
    while (true) {
        const size_t comma = list.find(',', pos);
        const std::string item = list.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
        std::string id;
        double dose = 0.0;
        // An id repeated within one span is refused, because the map could hold just one of its
        // doses. The same id in two separate spans is not compared here.
        if (item.empty() || !parse_dose(item, id, dose) || out.doses.count(id) != 0) {
            return false;
        }
        out.doses[id] = dose;
        if (comma == std::string::npos) {
            break;
        }
        pos = comma + 1;
    }
    // The caller's span is assigned only once the whole text has been accepted, so a refused text
    // leaves it as it was.
    span = std::move(out);
    return true;
}

namespace {

void print_companion_find(const char * name, const std::string & path) {
    std::fprintf(stderr, "kavel3-cli: using %s found next to model: %s\n", name, path.c_str());
}

// --tts-stdin: all of standard input, in reads of 2048 bytes until one returns nothing.
std::string read_stdin() {
    // Appending with an explicit length keeps zero bytes in the input; treating the buffer as a C
    // string would cut the text at the first one.
    std::string text;
    char buf[2048];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, stdin)) > 0) {
        text.append(buf, got);
    }
    return text;
}

// One row of the option table. n_values is how many argv entries after the name belong to the
// option, and take gets a pointer to the first of them. For options without values that pointer
// may already be past the last argument, so their functions must not read it. The lambdas capture
// nothing, which is what lets them convert to a plain function pointer.
struct option_spec {
    const char * name;
    int n_values;
    void (*take)(cli_options & o, char ** v);
};

// Compared in this order; the first name that matches with all its values present takes them.
const option_spec k_options[] = {
    {"--gpu", 0, [](cli_options & o, char **) { o.gpu = true; }},
    {"--cpu", 0, [](cli_options & o, char **) { o.gpu = false; }},
    {"--validate", 2,
     [](cli_options & o, char ** v) {
         o.validate = true;
         o.input_path = v[0];
         o.output_path = v[1];
     }},
    {"--generate", 2,
     [](cli_options & o, char ** v) {
         o.generate = true;
         o.input_path = v[0];
         o.output_path = v[1];
     }},
    {"--tts-stdin", 1,
     [](cli_options & o, char ** v) {
         // Standard input is consumed right here, during parsing, so a mistake in a later option
         // is reported only after the input has ended. The mode flag is the one --tts sets, so
         // later checks treat the two alike.
         o.speak = true;
         o.text = read_stdin();
         o.output_path = v[0];
     }},
    {"--tts", 2,
     [](cli_options & o, char ** v) {
         o.speak = true;
         o.text = v[0];
         o.output_path = v[1];
     }},
    {"--build-prompt", 2,
     [](cli_options & o, char ** v) {
         o.build_prompt = true;
         o.text = v[0];
         o.output_path = v[1];
     }},
    {"--batch-test", 1,
     [](cli_options & o, char ** v) {
         o.batch_test = true;
         o.text = v[0];
     }},
    {"--decode-bench", 1,
     [](cli_options & o, char ** v) {
         o.decode_bench = true;
         o.text = v[0];
     }},
    {"--slots", 1, [](cli_options & o, char ** v) { o.slots_text = v[0]; }},
    {"--layers", 1, [](cli_options & o, char ** v) { o.layers_text = v[0]; }},
    {"--max", 1, [](cli_options & o, char ** v) { o.max_text = v[0]; }},
    {"--qeb", 1, [](cli_options & o, char ** v) { o.qeb = v[0]; }},
    {"--reference-codes", 1, [](cli_options & o, char ** v) { o.reference_codes = v[0]; }},
    {"--clone", 1, [](cli_options & o, char ** v) { o.clone = v[0]; }},
    {"--qeb-encoder", 1, [](cli_options & o, char ** v) { o.qeb_encoder = v[0]; }},
    {"--ssl-teacher", 1, [](cli_options & o, char ** v) { o.ssl_teacher = v[0]; }},
    {"--save-reference", 1, [](cli_options & o, char ** v) { o.save_reference = v[0]; }},
    {"--speaker-mode", 1, [](cli_options & o, char ** v) { o.speaker_mode = v[0]; }},
    {"--speaker-embedding", 1, [](cli_options & o, char ** v) { o.speaker_embedding = v[0]; }},
    {"--save-speaker-embedding", 1, [](cli_options & o, char ** v) { o.save_speaker_embedding = v[0]; }},
    {"--spk-encoder", 1, [](cli_options & o, char ** v) { o.spk_encoder = v[0]; }},
    {"--loudness", 1, [](cli_options & o, char ** v) { o.loudness = v[0]; }},
    {"--fmax", 1, [](cli_options & o, char ** v) { o.fmax = v[0]; }},
    {"--speaking-rate", 1, [](cli_options & o, char ** v) { o.speaking_rate = v[0]; }},
    {"--condition-buckets", 1, [](cli_options & o, char ** v) { o.condition_buckets = v[0]; }},
    {"--cfg-scale", 1, [](cli_options & o, char ** v) { o.cfg_scale = v[0]; }},
    {"--silence-prefill", 1, [](cli_options & o, char ** v) { o.silence_prefill = v[0]; }},
    {"--headroom-db", 1, [](cli_options & o, char ** v) { o.headroom_db = v[0]; }},
    {"--seed", 1, [](cli_options & o, char ** v) { o.seed_text = v[0]; }},
    {"--greedy", 0, [](cli_options & o, char **) { o.greedy = true; }},
    {"--recompute", 0, [](cli_options & o, char **) { o.kv = false; }},
    {"--steer", 1, [](cli_options & o, char ** v) { o.steer = v[0]; }},
    {"--control", 1, [](cli_options & o, char ** v) { o.controls.push_back(v[0]); }},
    {"--control-span", 1, [](cli_options & o, char ** v) { o.control_spans.push_back(v[0]); }},
    {"--control-span-rate", 1, [](cli_options & o, char ** v) { o.control_span_rate = v[0]; }},
    {"--steer-hold", 1, [](cli_options & o, char ** v) { o.steer_hold = v[0]; }},
    {"--steer-onset", 1, [](cli_options & o, char ** v) { o.steer_onset = v[0]; }},
    {"--steer-ramp", 1, [](cli_options & o, char ** v) { o.steer_ramp = v[0]; }},
    {"--dump-ids", 1, [](cli_options & o, char ** v) { o.dump_ids = v[0]; }},
    {"--probe-heads", 1, [](cli_options & o, char ** v) { o.probe_heads = v[0]; }},
    {"--probe-window", 1, [](cli_options & o, char ** v) { o.probe_windows.push_back(v[0]); }},
    {"--dump-probe", 1, [](cli_options & o, char ** v) { o.dump_probe = v[0]; }},
    {"--dump-logits", 1, [](cli_options & o, char ** v) { o.dump_logits = v[0]; }},
    {"--accents", 1, [](cli_options & o, char ** v) { o.accents = v[0]; }},
    {"--accent", 1, [](cli_options & o, char ** v) { o.accent = v[0]; }},
    {"--accent-strength", 1, [](cli_options & o, char ** v) { o.accent_strength = v[0]; }},
    {"--prune-mask", 1, [](cli_options & o, char ** v) { o.prune_mask = v[0]; }},
    {"--keep", 1, [](cli_options & o, char ** v) { o.keep_text = v[0]; }},
    {"--drop-below-hits", 1, [](cli_options & o, char ** v) { o.drop_below_hits_text = v[0]; }},
    {"--mass-eps", 1, [](cli_options & o, char ** v) { o.mass_eps_text = v[0]; }},
};

}  // namespace

// Requires argc >= 2, since argv[1] is read without a test and is taken as the model path whatever
// it looks like. What follows must be options with their values. A repeated option overwrites its
// earlier value, so the last one wins, except for --control, --control-span and --probe-window,
// which collect their values in lists.
bool cli_parse_args(int argc, char ** argv, cli_options & opts) {
    opts.model_path = argv[1];
    int i = 2;
    while (i < argc) {
        const option_spec * match = nullptr;
        // Remembers that the name is known but too few arguments follow, so that the error can say
        // how many it needs instead of calling it unknown.
        const option_spec * short_of_values = nullptr;
        for (const option_spec & spec : k_options) {
            if (std::strcmp(argv[i], spec.name) == 0) {
                // The last value sits at index i + n_values and must be below argc. With argc 5
                // and --tts at index 2, 4 < 5 holds and the values are argv[3] and argv[4]; at
                // index 3 the test fails and the error reports 2 missing values.
                if (i + spec.n_values < argc) {
                    match = &spec;
                    break;
                }
                short_of_values = short_of_values ? short_of_values : &spec;
            }
        }
        if (!match) {
            if (short_of_values) {
                std::fprintf(stderr, "error: %s needs %d value%s\n", argv[i], short_of_values->n_values,
                             short_of_values->n_values == 1 ? "" : "s");
            } else {
                std::fprintf(stderr, "error: unknown option %s\n", argv[i]);
            }
            return false;
        }
        // Values are taken without looking at them, even when they resemble options. "--max
        // --greedy" stores "--greedy" as the text of --max and does not switch greedy on;
        // convert_numbers then refuses it as a number.
        match->take(opts, argv + i + 1);
        i += 1 + match->n_values;
    }
    return true;
}

namespace {

// Always returns false, so a check can report and leave in one statement. fputs prints the message
// as it stands, so a percent sign in it needs no escaping.
bool fail(const char * message) {
    std::fputs(message, stderr);
    return false;
}

// An absent value passes unchanged; a given one must be a number in [0, max].
bool check_range(const std::string & value, double max, const char * option, double & out) {
    // Leaving out alone here lets the caller choose what "not given" looks like; check_steering
    // puts NaN there beforehand.
    if (value.empty()) {
        return true;
    }
    double v = 0.0;
    if (!cli_parse_finite(value.c_str(), v) || v < 0 || v > max) {
        std::fprintf(stderr, "error: %s must be a number in [0, %g]\n", option, max);
        return false;
    }
    out = v;
    return true;
}

// Finite, and still finite as the 32-bit float it is kept as.
bool parse_finite_float(const std::string & value, float & out) {
    double v = 0.0;
    if (!cli_parse_finite(value.c_str(), v) || !std::isfinite(float(v))) {
        return false;
    }
    out = float(v);
    return true;
}

// "a,b,c": three non-empty base-10 parts, each at most 1024 when taken as unsigned.
bool parse_buckets(const std::string & text, std::array<int, 3> & out) {
    const size_t c1 = text.find(',');
    const size_t c2 = c1 == std::string::npos ? c1 : text.find(',', c1 + 1);
    // Exactly two commas are required: "1,2" lacks the second and "1,2,3,4" has a third. An empty
    // part, as in "1,,3", gets past this test but is refused by parse_long.
    if (c2 == std::string::npos || text.find(',', c2 + 1) != std::string::npos) {
        return false;
    }
    const std::string parts[3] = {text.substr(0, c1), text.substr(c1 + 1, c2 - c1 - 1), text.substr(c2 + 1)};
    std::array<int, 3> values{};
    for (int k = 0; k < 3; ++k) {
        long v = 0;
        // The unsigned cast folds both limits into one comparison: -1 turns into the largest
        // unsigned long and fails the same test as 1025.
        if (!parse_long(parts[k], v) || (unsigned long)v > 1024) {
            return false;
        }
        values[k] = int(v);
    }
    out = values;
    return true;
}

// A given integer option must be a whole base-10 number in [low, high].
bool parse_integer_option(const char * option, const std::optional<std::string> & text, long long low,
                          long long high, long long & out) {
    // Absent and empty differ here. An option that was not given leaves out at its default, while
    // one given as an empty string goes on to strtoll, where nothing is converted, and is refused.
    if (!text) {
        return true;
    }
    const char * begin = text->c_str();
    char * end = nullptr;
    errno = 0;
    const long long v = std::strtoll(begin, &end, 10);
    if (end == begin || *end != '\0' || errno == ERANGE || v < low || v > high) {
        std::fprintf(stderr, "error: %s must be an integer in [%lld, %lld], not \"%s\"\n", option, low, high, begin);
        return false;
    }
    out = v;
    return true;
}

// The integer options and --mass-eps, converted whole.
bool convert_numbers(cli_options & o) {
    // Ties an option's text to its allowed range and to a working copy of its value. The copy
    // starts as the field's current value, so an option that was not given writes its default back
    // unchanged.
    struct integer_option {
        const char * name;
        const std::optional<std::string> & text;
        long long low;
        long long high;
        long long value;
    };
    // The assignments after the loop pick these rows by index, so a row that is added, removed or
    // moved here must be matched there.
    integer_option options[] = {
        {"--slots", o.slots_text, INT32_MIN, INT32_MAX, o.slots},
        {"--layers", o.layers_text, INT32_MIN, INT32_MAX, o.layers},
        {"--max", o.max_text, INT32_MIN, INT32_MAX, o.max_frames},
        {"--seed", o.seed_text, INT32_MIN, UINT32_MAX, o.seed},
        {"--keep", o.keep_text, INT32_MIN, INT32_MAX, o.prune_keep},
        {"--drop-below-hits", o.drop_below_hits_text, INT32_MIN, INT32_MAX, o.prune_drop_below_hits},
    };
    for (integer_option & i : options) {
        if (!parse_integer_option(i.name, i.text, i.low, i.high, i.value)) {
            return false;
        }
    }
    // Reached only when all six rows converted, so a bad integer leaves none of these fields
    // changed. The range in each row has already limited the value to what the cast can take.
    o.slots = int(options[0].value);
    o.layers = int(options[1].value);
    o.max_frames = int(options[2].value);
    // The --seed row accepts negative values down to INT32_MIN as well as the full unsigned range.
    // The cast wraps them modulo 2^32, so -1 becomes 4294967295.
    o.seed = uint32_t(options[3].value);
    o.prune_keep = int(options[4].value);
    o.prune_drop_below_hits = int(options[5].value);
    if (o.mass_eps_text && !cli_parse_finite(o.mass_eps_text->c_str(), o.prune_mass_eps)) {
        std::fprintf(stderr, "error: --mass-eps must be a finite number, not \"%s\"\n", o.mass_eps_text->c_str());
        return false;
    }
    return true;
}

// Text that is empty or only white space gives the model nothing to say.
bool blank_text(const std::string & text) {
    // Decoding to code points first lets white space that takes several bytes in UTF-8 be
    // recognised; a test byte by byte would miss it. all_of is true for an empty range, so empty
    // text counts as blank without a separate test.
    const std::u32string cps = utf8_to_u32(text);
    return std::all_of(cps.begin(), cps.end(), [](char32_t c) { return unicode_is_white_space(c); });
}

// Frame budget, one mode, the text, probe, accent and logits options.
bool check_mode_and_extras(cli_options & o) {
    // Must come first: the frame and slot limits tested next still hold their defaults until the
    // numbers are converted.
    if (!convert_numbers(o)) {
        return false;
    }
    if (o.max_frames <= 0 || o.slots <= 0) {
        return fail("error: --max and --slots must be positive\n");
    }
    // Each flag counts as 0 or 1, so --validate together with --tts sums to 2 and is refused.
    const int modes = int(o.validate) + int(o.generate) + int(o.speak) + int(o.build_prompt) + int(o.batch_test) +
                      int(o.decode_bench);
    if (modes > 1) {
        return fail("error: select exactly one execution mode\n");
    }
    // --validate and --generate are left out because they take their input from a file and have no
    // text to test.
    if ((o.speak || o.build_prompt || o.batch_test || o.decode_bench) && blank_text(o.text)) {
        return fail("error: the text is empty or only white space; give something to say\n");
    }
    for (const std::string & w : o.probe_windows) {
        int values[4] = {0, 0, 0, 0};
        char trailing = 0;
        // The extra %c detects trailing characters. "3:5:0:20" converts four fields and passes,
        // "3:5:0:20x" converts five, and "3:5:0" converts three; both of the latter are refused.
        if (std::sscanf(w.c_str(), "%d:%d:%d:%d%c", &values[0], &values[1], &values[2], &values[3], &trailing) != 4) {
            return fail("error: --probe-window expects LAYER:HEAD:LO:HI\n");
        }
        kavel3_laci::HeadWindow win;
        win.layer = values[0];
        win.head = values[1];
        win.first = values[2];
        win.last = values[3];
        o.windows.push_back(win);
    }
    // Options that merely refine another one are refused without it, instead of being silently
    // ignored. The accent options below follow the same rule.
    if ((!o.probe_windows.empty() || !o.dump_probe.empty()) && o.probe_heads.empty()) {
        return fail("error: --probe-window and --dump-probe need --probe-heads\n");
    }
    if ((!o.accents.empty() || !o.accent_strength.empty()) && o.accent.empty()) {
        return fail("error: --accents and --accent-strength need --accent\n");
    }
    // When no strength is given, parse_finite_float is not called and the default in
    // accent_strength_value stands.
    if (!o.accent_strength.empty() && !parse_finite_float(o.accent_strength, o.accent_strength_value)) {
        return fail("error: --accent-strength must be finite\n");
    }
    const bool generating = o.generate || o.speak;
    if ((!o.probe_heads.empty() || !o.accent.empty() || !o.dump_logits.empty()) && !generating) {
        return fail("error: --probe-heads, --accent and --dump-logits require --generate or --tts\n");
    }
    if ((!o.probe_heads.empty() || !o.dump_logits.empty()) && !o.kv) {
        return fail("error: --probe-heads and --dump-logits need the KV decode path; drop --recompute\n");
    }
    return true;
}

// The backbone opens; a .wav output has a decoder.
bool check_model_files(cli_options & o) {
    const bool generating = o.generate || o.speak;
    if (!mp_file_exists(o.model_path)) {
        std::fprintf(stderr, "failed to load model %s\n", o.model_path.c_str());
        mp_print_missing_hint("backbone-f16.gguf (or another quant)", o.model_path);
        return false;
    }
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes, while a directory or a
    // pipe, which the existence test alone might let through, is refused with its own message.
    if (stat(o.model_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "error: the model path %s is not a regular file\n", o.model_path.c_str());
        return false;
    }
    // An explicit --qeb is used as given, whatever the output name. The search next to the
    // backbone runs only when a generating mode writes a .wav, so an .npy output without --qeb
    // leaves decoder_path empty and still passes.
    o.decoder_path = o.qeb;
    if (o.qeb.empty() && generating && cli_wav_path(o.output_path)) {
        o.decoder_path = mp_find_companion(o.model_path, "qeb-keep2.gguf");
        if (o.decoder_path.empty()) {
            // fail is used here just to print, and its result is dropped, because the hint about
            // the missing file has to follow before the function returns.
            fail(
                "error: .wav output requested but no --qeb <qeb.gguf> given (qeb-keep2.gguf is auto-detected next "
                "to <model.gguf>)\n");
            mp_print_missing_hint("qeb-keep2.gguf", mp_parent_dir(o.model_path) + "/qeb-keep2.gguf");
            return false;
        }
        print_companion_find("qeb-keep2.gguf", o.decoder_path);
    }
    return true;
}

// Counts the speaker sources given. The caller uses the count twice: more than one is a conflict,
// and zero rules out guidance.
int speaker_sources(const cli_options & o) {
    return int(!o.clone.empty()) + int(!o.reference_codes.empty()) + int(!o.speaker_embedding.empty());
}

// Speaker source, condition values, guidance, silence prefill and headroom.
bool check_speaker_and_conditions(cli_options & o) {
    const kavel3_generation_defaults & gen = kavel3_generation();
    const int sources = speaker_sources(o);
    if (sources > 1) {
        return fail("error: --clone, --reference-codes and --speaker-embedding are mutually exclusive\n");
    }
    if (!o.speaker_mode.empty() && o.clone.empty()) {
        return fail("error: --speaker-mode requires --clone\n");
    }
    if (!o.speaker_mode.empty() && o.speaker_mode != "embedding" && o.speaker_mode != "reference") {
        return fail("error: --speaker-mode must be embedding or reference\n");
    }
    // The rows hold references into the options object, so parsing through a row fills the real
    // fields even though the row itself is const. A separate given flag is needed because any
    // finite number, zero included, is a legal value and could not stand for "not given".
    struct condition_option {
        const char * name;
        const std::string & value;
        bool & given;
        double & out;
    };
    const condition_option conditions[] = {
        {"--loudness", o.loudness, o.loudness_given, o.loudness_value},
        {"--fmax", o.fmax, o.fmax_given, o.fmax_value},
        {"--speaking-rate", o.speaking_rate, o.speaking_rate_given, o.speaking_rate_value},
    };
    for (const condition_option & c : conditions) {
        if (c.value.empty()) {
            continue;
        }
        if (!cli_parse_finite(c.value.c_str(), c.out)) {
            std::fprintf(stderr, "error: %s must be a finite number\n", c.name);
            return false;
        }
        c.given = true;
    }
    if (!o.condition_buckets.empty() && !parse_buckets(o.condition_buckets, o.buckets)) {
        return fail("error: --condition-buckets needs 3 comma-separated non-negative integers\n");
    }
    if (!o.cfg_scale.empty() && (!parse_finite_float(o.cfg_scale, o.cfg_scale_value) || o.cfg_scale_value < 0)) {
        return fail("error: --cfg-scale must be finite and >= 0\n");
    }
    // Tests the value rather than whether the option was given: 1 means guidance is off, so
    // "--cfg-scale 1" needs no speaker source. The default must therefore stay exactly 1, or runs
    // without a speaker would fail here.
    if (o.cfg_scale_value != 1.0f && sources == 0) {
        return fail("error: --cfg-scale needs a speaker prompt (--clone, --reference-codes or --speaker-embedding)\n");
    }
    o.silence_prefill_value = gen.silence_prefill_default;
    if (!o.silence_prefill.empty()) {
        double v = 0.0;
        // Parsed as a floating-point number and compared with its floor, so "3" and "3.0" are both
        // accepted as 3 and "2.5" is refused. The range is tested before the cast to int, which
        // would be undefined for a value too large for int.
        if (!cli_parse_finite(o.silence_prefill.c_str(), v) || v != std::floor(v) || v < 0 ||
            v > gen.silence_prefill_max) {
            std::fprintf(stderr, "error: --silence-prefill must be 0..%d\n", gen.silence_prefill_max);
            return false;
        }
        o.silence_prefill_value = int(v);
    }
    if (!o.headroom_db.empty() && (!cli_parse_finite(o.headroom_db.c_str(), o.headroom_db_value) ||
                                   o.headroom_db_value < 0 || o.headroom_db_value > 24)) {
        return fail("error: --headroom-db must be 0..24\n");
    }
    const bool text_mode = o.speak || o.build_prompt || o.batch_test || o.decode_bench;
    const bool conditions_given = o.loudness_given || o.fmax_given || o.speaking_rate_given;
    // Looks at whether the options were given, not at their values, so even a --silence-prefill
    // equal to the default is refused with --generate or --validate.
    if ((sources > 0 || conditions_given || !o.condition_buckets.empty() || !o.silence_prefill.empty() ||
         !o.save_reference.empty() || !o.save_speaker_embedding.empty()) &&
        !text_mode) {
        return fail(
            "error: speaker, condition and silence-prefill flags require a text/prompt mode; "
            "--generate/--validate already contain full prompts\n");
    }
    if ((!o.cfg_scale.empty() || !o.headroom_db.empty()) && !o.speak) {
        return fail("error: --cfg-scale and --headroom-db require --tts\n");
    }
    return true;
}

// Steering options, controls and spans, and the steering bundle.
bool check_steering(cli_options & o) {
    const bool steering_given = !o.steer.empty() || !o.controls.empty() || !o.control_spans.empty() ||
                                !o.control_span_rate.empty() || !o.steer_hold.empty() || !o.steer_onset.empty() ||
                                !o.steer_ramp.empty();
    if (steering_given && !o.speak) {
        return fail(
            "error: --steer, --control, --control-span, --control-span-rate and --steer-hold/-onset/-ramp "
            "require --tts\n");
    }
    // NaN marks a timing option that was not given. Zero could not, because it lies inside all
    // three allowed ranges. The marks have to be set before check_range, which leaves them in
    // place when the text is empty.
    o.steer_hold_value = NAN;
    o.steer_onset_value = NAN;
    o.steer_ramp_value = NAN;
    if (!check_range(o.steer_hold, 1, "--steer-hold", o.steer_hold_value) ||
        !check_range(o.steer_onset, 600, "--steer-onset", o.steer_onset_value) ||
        !check_range(o.steer_ramp, 600, "--steer-ramp", o.steer_ramp_value)) {
        return false;
    }
    // A duplicate is remembered but reported only after the loop, so malformed entries are
    // reported first: for "a=1", "a=2" and "b", the error is about the missing dose of "b", not
    // about the repeated "a".
    std::string duplicate;
    for (const std::string & c : o.controls) {
        std::string id;
        double dose = 0.0;
        if (!parse_dose(c, id, dose)) {
            return fail("error: --control expects ID=DOSE\n");
        }
        // emplace does not replace an existing entry; its second result is false when the id was
        // already there. Only the first repeated id is kept for the message.
        if (!o.control_doses.emplace(id, dose).second && duplicate.empty()) {
            duplicate = id;
        }
    }
    if (!duplicate.empty()) {
        std::fprintf(stderr, "error: duplicate --control %s\n", duplicate.c_str());
        return false;
    }
    for (const std::string & s : o.control_spans) {
        kavel3_control_span span;
        if (!cli_parse_control_span(s, span)) {
            return fail("error: --control-span expects START:END:ID=DOSE[,ID=DOSE...]\n");
        }
        o.spans.push_back(std::move(span));
    }
    if (!o.control_span_rate.empty()) {
        // Depends on the loop above having filled o.spans already; moving this check ahead of it
        // would refuse every given rate.
        if (o.spans.empty()) {
            return fail("error: --control-span-rate needs --control-span\n");
        }
        if (!cli_parse_finite(o.control_span_rate.c_str(), o.control_span_rate_value) ||
            !(o.control_span_rate_value > 0) || !std::isfinite(float(o.control_span_rate_value))) {
            return fail("error: --control-span-rate must be a positive number\n");
        }
    }
    // An explicit --steer is taken as given, even without controls. The search for steer.gguf runs
    // only when a control or span needs directions, so --steer-hold on its own leaves steer_path
    // empty.
    o.steer_path = o.steer;
    if ((!o.controls.empty() || !o.spans.empty()) && o.steer.empty()) {
        o.steer_path = mp_find_companion(o.model_path, "steer.gguf");
        if (o.steer_path.empty()) {
            mp_print_missing_hint("steer.gguf", mp_parent_dir(o.model_path) + "/steer.gguf");
            return false;
        }
        std::fprintf(stderr, "kavel3-cli: using steer.gguf found next to model: %s\n", o.steer_path.c_str());
    }
    return true;
}

// Speaker-file saves, encoder overrides and the encoders a clone needs.
bool check_clone_companions(cli_options & o) {
    const std::string dir = mp_parent_dir(o.model_path);
    // Without --clone there is nothing to encode. A save option then needs its matching ready-made
    // source, for example --save-reference with --reference-codes, and encoder overrides are
    // refused because no encoder would run.
    if (o.clone.empty()) {
        if (!o.save_reference.empty() && o.reference_codes.empty()) {
            return fail("error: --save-reference requires --clone or --reference-codes\n");
        }
        if (!o.save_speaker_embedding.empty() && o.speaker_embedding.empty()) {
            return fail("error: --save-speaker-embedding requires --clone or --speaker-embedding\n");
        }
        if (!o.spk_encoder.empty() || !o.qeb_encoder.empty() || !o.ssl_teacher.empty()) {
            return fail("error: --spk-encoder, --qeb-encoder and --ssl-teacher overrides require --clone\n");
        }
        return true;
    }
    const bool embedding_mode = o.speaker_mode.empty() || o.speaker_mode == "embedding";
    // The speaker mode and the save options each add to what must be computed. "--clone a.wav
    // --save-reference r.npy" in the default embedding mode sets both flags, so all three encoder
    // files are needed; with --speaker-mode reference and no save options, only clone_reference is
    // set.
    o.clone_embedding = embedding_mode || !o.save_speaker_embedding.empty();
    o.clone_reference = !embedding_mode || !o.save_reference.empty();
    if (o.clone_embedding) {
        // An override wins over the file next to the backbone and skips the search, so the
        // emptiness test below can fail only for a companion that was not found.
        o.spk_encoder_path =
            !o.spk_encoder.empty() ? o.spk_encoder : mp_find_companion(o.model_path, "spk-encoder.gguf");
        if (o.spk_encoder_path.empty()) {
            fail(embedding_mode ? "error: --clone in embedding mode requires spk-encoder.gguf (--spk-encoder or "
                                  "sibling companion)\n"
                                : "error: --save-speaker-embedding with --clone requires spk-encoder.gguf "
                                  "(--spk-encoder or sibling companion)\n");
            mp_print_missing_hint("spk-encoder.gguf", dir + "/spk-encoder.gguf");
            return false;
        }
        if (o.spk_encoder.empty()) {
            print_companion_find("spk-encoder.gguf", o.spk_encoder_path);
        }
    }
    if (o.clone_reference) {
        o.qeb_encoder_path =
            !o.qeb_encoder.empty() ? o.qeb_encoder : mp_find_companion(o.model_path, "qeb-encoder.gguf");
        o.ssl_teacher_path =
            !o.ssl_teacher.empty() ? o.ssl_teacher : mp_find_companion(o.model_path, "ssl-teacher.gguf");
        // Both paths are looked up before this test, so when both files are missing, both hints
        // appear in a single run.
        if (o.qeb_encoder_path.empty() || o.ssl_teacher_path.empty()) {
            fail("error: --clone requires both --qeb-encoder and --ssl-teacher (or sibling companions)\n");
            if (o.qeb_encoder_path.empty()) {
                mp_print_missing_hint("qeb-encoder.gguf", dir + "/qeb-encoder.gguf");
            }
            if (o.ssl_teacher_path.empty()) {
                mp_print_missing_hint("ssl-teacher.gguf", dir + "/ssl-teacher.gguf");
            }
            return false;
        }
        // Only files found by the search are announced; a path the user typed is not repeated
        // back.
        if (o.qeb_encoder.empty()) {
            print_companion_find("qeb-encoder.gguf", o.qeb_encoder_path);
        }
        if (o.ssl_teacher.empty()) {
            print_companion_find("ssl-teacher.gguf", o.ssl_teacher_path);
        }
    }
    return true;
}

}  // namespace

// The chain stops at the first check that fails, so one error is reported per run. Its order
// matters: numbers are converted first, and the backbone is known to exist before companions are
// searched for beside it. Call it once per object, since the checks append to windows, spans and
// control_doses; a second call would report every --control as a duplicate.
bool cli_check_options(cli_options & o) {
    return check_mode_and_extras(o) && check_model_files(o) && check_speaker_and_conditions(o) && check_steering(o) &&
           check_clone_companions(o);
}
