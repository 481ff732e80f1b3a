// Runs the real kavel3-cli binary with argument lists and compares what it prints on stderr and its
// exit status; the option checks need no model, only a backbone file that opens. Also the values the
// checks convert, the backbone summary and the expert mask on a fixture backbone.

#include "backbone-fixture.h"
#include "cli-options.h"
#include "program-runner.h"
#include "test-dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The directory macro and the literal join at compile time into one path. The usage checks below
// expect the program to print this same string back after "usage: ", so the way it is started and
// the expected text have to change together.
const std::string k_cli = KAVEL3_BINARY_DIR "/servers/ggml/kavel3-cli";

using run_result = fixture::program_result;

// The directory is passed along because some cases depend on it as the working directory: a
// backbone given as plain "m.gguf" opens only there, and its companion is then reported as
// "./qeb-keep2.gguf".
run_result run_cli(const std::vector<std::string> & args, const std::string & dir) {
    return fixture::run_program(k_cli, args, dir);
}

// Replaces left to right and continues behind the inserted text, so a replacement that contains
// the pattern is not expanded again. The pattern must not be empty: an empty one matches at every
// position and the loop would not end.
std::string replace_all(std::string s, const std::string & from, const std::string & to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) {
        s.replace(p, from.size(), to);
    }
    return s;
}

// Builds the two lines that follow a failed lookup. The cases append it to the error that caused
// the lookup, or use it alone as for steer.gguf, and chain two of them when two companions are
// missing. The path in "tried" may still hold "{dir}", which is filled in just before the
// comparison.
std::string hint(const std::string & name, const std::string & tried, const std::string & kind) {
    return "error: " + name + " not found (tried: " + tried + ")\nhint: create it with tools/convert_gguf " + kind +
           " (see docs/INTERNALS.md) and place it next to the backbone GGUF\n";
}

// This and the next constant are markers, not expected output. The test compares err with them
// before it treats err as literal text, so neither may equal a message the program can really
// print.
const std::string k_usage = "<usage>";    // stderr is the usage text
const std::string k_passes = "<passes>";  // every check passes; stderr may begin with the notes in `notes`

// One run of the program and what it has to print. The status is not part of a case, because 1 is
// expected throughout: even a run that passes the checks ends at a backbone file that cannot be
// loaded. The last two members have defaults so that most rows can stop after err. With a literal
// err, notes is not looked at, and any lookup notes belong inside err itself.
struct cli_case {
    const char * name;
    std::vector<std::string> args;         // "{m}" is the backbone file, "{dir}" its directory (also the cwd)
    std::string err;                       // the whole of stderr, k_usage, or k_passes
    std::vector<const char *> files = {};  // companions created next to the backbone
    std::string notes = {};                // with k_usage or k_passes: the lines stderr begins with
};

// A speak run into an .npy file: the base of most cases.
std::vector<std::string> tts(std::vector<std::string> more) {
    // The output is an .npy file because a .wav output would first demand a decoder and hide the
    // check under test. The extra words come last, so they can repeat or contradict the base: a
    // second --tts replaces the text, while --generate adds a second mode. The placeholders stay
    // as they are until the test fills them in.
    std::vector<std::string> args = {"{m}", "--tts", "hello", "{dir}/o.npy"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// An integer option of 32 bits whose value is not a whole number in its range.
std::string k_int_error(const std::string & option, const std::string & value) {
    // Serves the options held in a signed 32-bit integer; --seed has its own message because its
    // upper bound is 4294967295. The oversized values in the table are chosen to catch truncation:
    // 4294967297 cut to 32 bits would be 1, a valid frame budget, so only a range check can refuse
    // it.
    return "error: " + option + " must be an integer in [-2147483648, 2147483647], not \"" + value + "\"\n";
}

// White space is meant in the Unicode sense: one case mixes blank, tab and newline with U+3000 and
// still expects this line. It ranks below the mode check, so a blank text together with two modes
// reports the modes.
const std::string k_blank_error = "error: the text is empty or only white space; give something to say\n";
// Expected for speaking and for --generate when the output name ends in .wav in any letter case. A
// name that is nothing but ".wav" does not count, nor does the output of --build-prompt. The cases
// append the hint for the decoder to it.
const std::string k_wav_error =
    "error: .wav output requested but no --qeb <qeb.gguf> given (qeb-keep2.gguf is auto-detected next to "
    "<model.gguf>)\n";
// Also the answer when no mode is given at all, as with a lone --loudness. The value itself is
// checked earlier, so a malformed number is reported in preference to the wrong mode.
const std::string k_text_mode_error =
    "error: speaker, condition and silence-prefill flags require a text/prompt mode; --generate/--validate already "
    "contain full prompts\n";
// One message covers the whole group of steering options, including those that only shape the
// steering over time, so an option added to the group changes the expected text of each case that
// uses it.
const std::string k_steer_mode_error =
    "error: --steer, --control, --control-span, --control-span-rate and --steer-hold/-onset/-ramp require --tts\n";
// Shared by all malformed spans, whether the fault is in the bounds, in the doses or in a repeated
// identifier. The end 4294967301 is a useful probe: cut to 32 bits it would become 5 and give the
// valid span 0:5. A dose of -1e39 is a finite double but lies outside the range of a float.
const std::string k_span_error = "error: --control-span expects START:END:ID=DOSE[,ID=DOSE...]\n";
// The same line answers a wrong number of parts, an empty part, a negative value and a value above
// 1024. The edges are pinned from both sides: 1024 passes and 1025 does not, 0 passes and -1 does
// not.
const std::string k_buckets_error = "error: --condition-buckets needs 3 comma-separated non-negative integers\n";
// Embedding mode is what --clone means without --speaker-mode, so a plain --clone with no speaker
// encoder ends here. It comes before the codec pair is looked for, so a run that lacks all three
// files reports only this one.
const std::string k_spk_embedding_error =
    "error: --clone in embedding mode requires spk-encoder.gguf (--spk-encoder or sibling companion)\n";
// Belongs to reference mode, which needs no speaker encoder by itself; saving an embedding is what
// brings the requirement in. The case creates both files of the codec pair so that their absence
// cannot be the cause.
const std::string k_spk_save_error =
    "error: --save-speaker-embedding with --clone requires spk-encoder.gguf (--spk-encoder or sibling companion)\n";
// Expected in reference mode, and in embedding mode as soon as --save-reference asks for codes as
// well. One hint follows for each file that is missing, the codec encoder before the teacher, so
// with only the encoder present there is a single hint.
const std::string k_pair_error =
    "error: --clone requires both --qeb-encoder and --ssl-teacher (or sibling companions)\n";

// Notes of this kind appear only when a companion is picked up from the backbone's directory; a
// path given on the command line prints none. They also precede an error raised by a later lookup,
// which is why one case starts its expected error with this text.
const std::string k_spk_found = "kavel3-cli: using spk-encoder.gguf found next to model: {dir}/spk-encoder.gguf\n";
const std::string k_pair_found = "kavel3-cli: using qeb-encoder.gguf found next to model: {dir}/qeb-encoder.gguf\n"
                                 "kavel3-cli: using ssl-teacher.gguf found next to model: {dir}/ssl-teacher.gguf\n";

// The table is built on the first call, from the body of a test, when the message constants above
// already exist. The order of rows does not matter to the result, since each run has its own
// arguments and files. What the rows pin is the order of the checks inside the program: where one
// row breaks two rules, the expected message shows which is tested first, so "--max 0 --slots x"
// must report the slots, since integers are read before the budget is judged.
const std::vector<cli_case> & cases() {
    // Rows often come in pairs around a limit, one value accepted and its neighbour refused:
    // silence prefill 30 and 31, headroom 24 and 24.5, seed 4294967295 and 4294967296. Keep both
    // halves when a limit moves. Floating values have two kinds of overflow: 1e999 does not fit a
    // double, whereas 1e39 does and is refused only because the value has to fit a float.
    static const std::vector<cli_case> list = {
        // Usage.
        {"no arguments", {}, k_usage},
        {"unknown word", {"{m}", "--bogus"}, k_usage, {}, "error: unknown option --bogus\n"},
        {"option of another tool", tts({"--threads", "4"}), k_usage, {}, "error: unknown option --threads\n"},
        {"value missing at the end", {"{m}", "--tts", "hello"}, k_usage, {}, "error: --tts needs 2 values\n"},
        {"integer option without value", {"{m}", "--greedy", "--max"}, k_usage, {}, "error: --max needs 1 value\n"},
        {"names are case-sensitive", {"{m}", "--TTS", "a", "o.npy"}, k_usage, {}, "error: unknown option --TTS\n"},
        // Numbers are read whole and within their type.
        {"budget in exponent form", tts({"--max", "1e3"}), k_int_error("--max", "1e3")},
        {"budget beyond int32", tts({"--max", "4294967297"}), k_int_error("--max", "4294967297")},
        {"slots in letters", {"{m}", "--slots", "four"}, k_int_error("--slots", "four")},
        {"empty layer count", {"{m}", "--layers", ""}, k_int_error("--layers", "")},
        {"layers with trailing text", {"{m}", "--layers", "3x"}, k_int_error("--layers", "3x")},
        {"seed beyond uint32", tts({"--seed", "4294967296"}),
         "error: --seed must be an integer in [-2147483648, 4294967295], not \"4294967296\"\n"},
        {"largest seed", tts({"--seed", "4294967295"}), k_passes},
        {"keep count with a fraction", {"{m}", "--prune-mask", "s.bin", "--keep", "2.5"}, k_int_error("--keep", "2.5")},
        {"hit threshold in letters", {"{m}", "--prune-mask", "s.bin", "--drop-below-hits", "ten"},
         k_int_error("--drop-below-hits", "ten")},
        {"mass share in letters", {"{m}", "--prune-mask", "s.bin", "--mass-eps", "abc"},
         "error: --mass-eps must be a finite number, not \"abc\"\n"},
        {"integers checked before the budget", {"{m}", "--max", "0", "--slots", "x"}, k_int_error("--slots", "x")},
        // 1
        {"frame budget 0", {"{m}", "--max", "0"}, "error: --max and --slots must be positive\n"},
        {"negative slots", {"{m}", "--slots", "-2"}, "error: --max and --slots must be positive\n"},
        {"budget before modes", tts({"--max", "-1", "--generate", "i.npy", "o.npy"}),
         "error: --max and --slots must be positive\n"},
        // 2
        {"two modes", tts({"--generate", "i.npy", "o.npy"}), "error: select exactly one execution mode\n"},
        {"batch test and decode bench",
         {"{m}", "--batch-test", "a|b", "--decode-bench", "c"},
         "error: select exactly one execution mode\n"},
        {"tts and tts-stdin are one mode",
         {"{m}", "--tts-stdin", "{dir}/o.npy", "--tts", "a", "{dir}/o.npy"},
         k_passes},
        // The text of a text mode.
        {"empty stdin", {"{m}", "--tts-stdin", "{dir}/o.npy"}, k_blank_error},
        {"empty text", {"{m}", "--tts", "", "{dir}/o.npy"}, k_blank_error},
        {"white space only", {"{m}", "--tts", " \t\n\u3000", "{dir}/o.npy"}, k_blank_error},
        {"empty prompt text", {"{m}", "--build-prompt", "", "p.npy"}, k_blank_error},
        {"blank decode bench", {"{m}", "--decode-bench", "  "}, k_blank_error},
        {"blank text after the mode check", tts({"--tts", "", "o.npy", "--generate", "i.npy", "o.npy"}),
         "error: select exactly one execution mode\n"},
        {"a text of one character", {"{m}", "--tts", ".", "{dir}/o.npy"}, k_passes},
        // 3
        {"probe window with a trailing character", tts({"--probe-heads", "h.json", "--probe-window", "1:2:3:4x"}),
         "error: --probe-window expects LAYER:HEAD:LO:HI\n"},
        {"probe window of three numbers", tts({"--probe-heads", "h.json", "--probe-window", "1:2:3"}),
         "error: --probe-window expects LAYER:HEAD:LO:HI\n"},
        {"probe window with leading blank", tts({"--probe-heads", "h.json", "--probe-window", " 1:2:3:4"}), k_passes},
        // 4
        {"probe dump without heads", tts({"--dump-probe", "p.npy"}),
         "error: --probe-window and --dump-probe need --probe-heads\n"},
        {"probe window without heads", tts({"--probe-window", "1:2:3:4"}),
         "error: --probe-window and --dump-probe need --probe-heads\n"},
        // 5
        {"accents without accent", tts({"--accents", "a.gguf"}),
         "error: --accents and --accent-strength need --accent\n"},
        {"strength without accent", tts({"--accent-strength", "2"}),
         "error: --accents and --accent-strength need --accent\n"},
        // 6
        {"strength not a number", tts({"--accent", "x", "--accent-strength", "nan"}),
         "error: --accent-strength must be finite\n"},
        {"strength beyond float", tts({"--accent", "x", "--accent-strength", "1e39"}),
         "error: --accent-strength must be finite\n"},
        // 7
        {"logits dump with build-prompt",
         {"{m}", "--build-prompt", "a", "p.npy", "--dump-logits", "l.npy"},
         "error: --probe-heads, --accent and --dump-logits require --generate or --tts\n"},
        {"accent without a mode",
         {"{m}", "--accent", "x"},
         "error: --probe-heads, --accent and --dump-logits require --generate or --tts\n"},
        {"accent with generate", {"{m}", "--generate", "i.npy", "o.npy", "--accent", "x"}, k_passes},
        // 8
        {"probe heads with recompute", tts({"--probe-heads", "h.json", "--recompute"}),
         "error: --probe-heads and --dump-logits need the KV decode path; drop --recompute\n"},
        {"logits with recompute", tts({"--dump-logits", "l.npy", "--recompute"}),
         "error: --probe-heads and --dump-logits need the KV decode path; drop --recompute\n"},
        // 9
        {"missing backbone",
         {"{dir}/absent.gguf", "--tts", "a", "o.wav"},
         "failed to load model {dir}/absent.gguf\n" +
             hint("backbone-f16.gguf (or another quant)", "{dir}/absent.gguf", "lm")},
        {"--phonemize alone is a backbone path",
         {"--phonemize"},
         "failed to load model --phonemize\n" + hint("backbone-f16.gguf (or another quant)", "--phonemize", "lm")},
        {"--request first is a backbone path",
         {"--request", "--tts", "a", "o.npy"},
         "failed to load model --request\n" + hint("backbone-f16.gguf (or another quant)", "--request", "lm")},
        {"directory as the model", {"{dir}", "--tts", "a", "o.wav"}, "error: the model path {dir} is not a regular file\n"},
        {"device as the model", {"/dev/null", "--tts", "a", "o.wav"},
         "error: the model path /dev/null is not a regular file\n"},
        // 10
        {"wav without decoder",
         {"{m}", "--tts", "a", "{dir}/o.wav"},
         k_wav_error + hint("qeb-keep2.gguf", "{dir}/qeb-keep2.gguf", "codec-decoder")},
        {"generate into wav without decoder",
         {"{m}", "--generate", "i.npy", "o.wav"},
         k_wav_error + hint("qeb-keep2.gguf", "{dir}/qeb-keep2.gguf", "codec-decoder")},
        {"bare backbone name looks in the current directory",
         {"m.gguf", "--tts", "a", "o.wav"},
         k_wav_error + hint("qeb-keep2.gguf", "./qeb-keep2.gguf", "codec-decoder")},
        {"wav checked before speaker sources",
         {"{m}", "--tts", "a", "o.wav", "--clone", "c", "--reference-codes", "r"},
         k_wav_error + hint("qeb-keep2.gguf", "{dir}/qeb-keep2.gguf", "codec-decoder")},
        {"decoder found next to the model",
         {"{m}", "--tts", "a", "o.wav"},
         k_passes,
         {"qeb-keep2.gguf"},
         "kavel3-cli: using qeb-keep2.gguf found next to model: {dir}/qeb-keep2.gguf\n"},
        {"--qeb skips the lookup", {"{m}", "--tts", "a", "o.wav", "--qeb", "{dir}/none.gguf"}, k_passes},
        {"upper-case .WAV is a wav output",
         {"{m}", "--tts", "a", "o.WAV"},
         k_wav_error + hint("qeb-keep2.gguf", "{dir}/qeb-keep2.gguf", "codec-decoder")},
        {"mixed-case .Wav with a decoder next to the model",
         {"{m}", "--tts", "a", "o.Wav"},
         k_passes,
         {"qeb-keep2.gguf"},
         "kavel3-cli: using qeb-keep2.gguf found next to model: {dir}/qeb-keep2.gguf\n"},
        {"a bare .wav name is no wav output", {"{m}", "--tts", "a", ".wav"}, k_passes},
        {"build-prompt into .wav needs no decoder", {"{m}", "--build-prompt", "a", "o.wav"}, k_passes},
        // 11
        {"two speaker sources", tts({"--clone", "c.wav", "--speaker-embedding", "e.npy"}),
         "error: --clone, --reference-codes and --speaker-embedding are mutually exclusive\n"},
        // 12, 13
        {"speaker mode without clone", tts({"--speaker-mode", "embedding"}),
         "error: --speaker-mode requires --clone\n"},
        {"unknown speaker mode", tts({"--clone", "c.wav", "--speaker-mode", "Embedding"}),
         "error: --speaker-mode must be embedding or reference\n"},
        // 14
        {"loudness not a number", tts({"--loudness", "nan"}), "error: --loudness must be a finite number\n"},
        {"fmax overflows", tts({"--fmax", "1e999"}), "error: --fmax must be a finite number\n"},
        {"speaking rate with trailing text", tts({"--speaking-rate", "12x"}),
         "error: --speaking-rate must be a finite number\n"},
        {"loudness tested first", tts({"--speaking-rate", "x", "--loudness", "y"}),
         "error: --loudness must be a finite number\n"},
        // 15
        {"buckets with two parts", tts({"--condition-buckets", "1,2"}), k_buckets_error},
        {"buckets with four parts", tts({"--condition-buckets", "1,2,3,4"}), k_buckets_error},
        {"buckets with an empty part", tts({"--condition-buckets", "1,,3"}), k_buckets_error},
        {"bucket above 1024", tts({"--condition-buckets", "1025,0,0"}), k_buckets_error},
        {"negative bucket", tts({"--condition-buckets", "-1,0,0"}), k_buckets_error},
        {"three zero buckets", tts({"--condition-buckets", "0,0,0"}), k_passes},
        {"bucket of 1024", tts({"--condition-buckets", "1024,0,0"}), k_passes},
        // 16, 17
        {"negative cfg", tts({"--cfg-scale", "-1"}), "error: --cfg-scale must be finite and >= 0\n"},
        {"infinite cfg", tts({"--cfg-scale", "inf"}), "error: --cfg-scale must be finite and >= 0\n"},
        {"cfg without speaker", tts({"--cfg-scale", "2"}),
         "error: --cfg-scale needs a speaker prompt (--clone, --reference-codes or --speaker-embedding)\n"},
        {"cfg of exactly 1 needs no speaker", tts({"--cfg-scale", "1"}), k_passes},
        {"cfg with a speaker", tts({"--cfg-scale", "1.5", "--speaker-embedding", "e.npy"}), k_passes},
        // 18
        {"fractional silence prefill", tts({"--silence-prefill", "2.5"}), "error: --silence-prefill must be 0..30\n"},
        {"silence prefill above max", tts({"--silence-prefill", "31"}), "error: --silence-prefill must be 0..30\n"},
        {"silence prefill 0", tts({"--silence-prefill", "0"}), k_passes},
        {"silence prefill 30", tts({"--silence-prefill", "30"}), k_passes},
        // 19
        {"headroom 24", tts({"--headroom-db", "24"}), k_passes},
        {"headroom 24.5", tts({"--headroom-db", "24.5"}), "error: --headroom-db must be 0..24\n"},
        {"negative headroom", tts({"--headroom-db", "-0.5"}), "error: --headroom-db must be 0..24\n"},
        // 20
        {"silence prefill with generate",
         {"{m}", "--generate", "i.npy", "o.npy", "--silence-prefill", "2"},
         k_text_mode_error},
        {"speaker with validate",
         {"{m}", "--validate", "i.npy", "out", "--speaker-embedding", "e.npy"},
         k_text_mode_error},
        {"condition value without a mode", {"{m}", "--loudness", "-20"}, k_text_mode_error},
        {"save-reference with generate",
         {"{m}", "--generate", "i.npy", "o.npy", "--save-reference", "r.npy"},
         k_text_mode_error},
        // 21
        {"headroom with build-prompt",
         {"{m}", "--build-prompt", "a", "p.npy", "--headroom-db", "3"},
         "error: --cfg-scale and --headroom-db require --tts\n"},
        {"cfg with batch test",
         {"{m}", "--batch-test", "a|b", "--cfg-scale", "1"},
         "error: --cfg-scale and --headroom-db require --tts\n"},
        // 22
        {"steer ramp with build-prompt",
         {"{m}", "--build-prompt", "a", "p.npy", "--steer-ramp", "1"},
         k_steer_mode_error},
        {"control with generate", {"{m}", "--generate", "i.npy", "o.npy", "--control", "a=1"}, k_steer_mode_error},
        // 23
        {"hold above 1", tts({"--steer-hold", "1.5"}), "error: --steer-hold must be a number in [0, 1]\n"},
        {"onset above 600", tts({"--steer-onset", "601"}), "error: --steer-onset must be a number in [0, 600]\n"},
        {"ramp not a number", tts({"--steer-ramp", "abc"}), "error: --steer-ramp must be a number in [0, 600]\n"},
        {"hold, onset and ramp in range", tts({"--steer-hold", "0.5", "--steer-onset", "600", "--steer-ramp", "0"}),
         k_passes},
        // 24, 25
        {"control without identifier", tts({"--control", "=1"}), "error: --control expects ID=DOSE\n"},
        {"control dose not a number", tts({"--control", "a=x"}), "error: --control expects ID=DOSE\n"},
        {"control without =", tts({"--control", "a"}), "error: --control expects ID=DOSE\n"},
        {"control dose beyond float", tts({"--control", "a=1e308"}), "error: --control expects ID=DOSE\n"},
        {"malformed control before duplicate", tts({"--control", "a=1", "--control", "a=2", "--control", "b"}),
         "error: --control expects ID=DOSE\n"},
        {"duplicate control", tts({"--control", "a=1", "--control", "a=2"}), "error: duplicate --control a\n"},
        {"identifier up to the last =", tts({"--control", "a=b=1", "--control", "a=b=2"}),
         "error: duplicate --control a=b\n"},
        // 26
        {"span with no doses", tts({"--control-span", "0:5:"}), k_span_error},
        {"span with trailing comma", tts({"--control-span", "0:5:a=1,"}), k_span_error},
        {"span repeating an identifier", tts({"--control-span", "0:5:a=1,a=2"}), k_span_error},
        {"span without second colon", tts({"--control-span", "0:5"}), k_span_error},
        {"span without start", tts({"--control-span", ":5:a=1"}), k_span_error},
        {"span start not a number", tts({"--control-span", "x:5:a=1"}), k_span_error},
        {"span end beyond int32", tts({"--control-span", "0:4294967301:a=1"}), k_span_error},
        {"span dose beyond float", tts({"--control-span", "0:5:a=1,b=-1e39"}), k_span_error},
        {"span with two doses",
         tts({"--control-span", "-3:5:a=1,b=2"}),
         k_passes,
         {"steer.gguf"},
         "kavel3-cli: using steer.gguf found next to model: {dir}/steer.gguf\n"},
        // 27, 28
        {"span rate without spans", tts({"--control-span-rate", "2"}),
         "error: --control-span-rate needs --control-span\n"},
        {"span rate 0", tts({"--control-span", "0:5:a=1", "--control-span-rate", "0"}),
         "error: --control-span-rate must be a positive number\n"},
        {"span rate beyond float", tts({"--control-span", "0:5:a=1", "--control-span-rate", "1e39"}),
         "error: --control-span-rate must be a positive number\n"},
        // 29
        {"control without steer.gguf", tts({"--control", "a=1"}), hint("steer.gguf", "{dir}/steer.gguf", "steer")},
        {"control with steer.gguf next to the model",
         tts({"--control", "a=1"}),
         k_passes,
         {"steer.gguf"},
         "kavel3-cli: using steer.gguf found next to model: {dir}/steer.gguf\n"},
        {"control with --steer", tts({"--control", "a=1", "--steer", "{dir}/s.gguf"}), k_passes},
        {"hold alone does not look for steer.gguf", tts({"--steer-hold", "0.5"}), k_passes},
        // 30
        {"save-reference without its source", tts({"--speaker-embedding", "e.npy", "--save-reference", "r.npy"}),
         "error: --save-reference requires --clone or --reference-codes\n"},
        {"save-speaker-embedding without its source",
         tts({"--reference-codes", "r.npy", "--save-speaker-embedding", "e.npy"}),
         "error: --save-speaker-embedding requires --clone or --speaker-embedding\n"},
        {"encoder override without clone", tts({"--qeb-encoder", "q.gguf"}),
         "error: --spk-encoder, --qeb-encoder and --ssl-teacher overrides require --clone\n"},
        {"save-reference with reference codes", tts({"--reference-codes", "r.npy", "--save-reference", "s.npy"}),
         k_passes},
        {"clone without speaker encoder", tts({"--clone", "c.wav"}),
         k_spk_embedding_error + hint("spk-encoder.gguf", "{dir}/spk-encoder.gguf", "speaker-encoder")},
        {"clone with speaker encoder next to the model", tts({"--clone", "c.wav"}), k_passes, {"spk-encoder.gguf"},
         k_spk_found},
        {"clone with --spk-encoder", tts({"--clone", "c.wav", "--spk-encoder", "{dir}/x.gguf"}), k_passes,
         {"spk-encoder.gguf"}},
        {"reference clone saving an embedding without speaker encoder",
         tts({"--clone", "c.wav", "--speaker-mode", "reference", "--save-speaker-embedding", "e.npy"}),
         k_spk_save_error + hint("spk-encoder.gguf", "{dir}/spk-encoder.gguf", "speaker-encoder"),
         {"qeb-encoder.gguf", "ssl-teacher.gguf"}},
        {"reference clone without encoders", tts({"--clone", "c.wav", "--speaker-mode", "reference"}),
         k_pair_error + hint("qeb-encoder.gguf", "{dir}/qeb-encoder.gguf", "codec-encoder") +
             hint("ssl-teacher.gguf", "{dir}/ssl-teacher.gguf", "ssl-teacher")},
        {"reference clone without SSL teacher",
         tts({"--clone", "c.wav", "--speaker-mode", "reference"}),
         k_pair_error + hint("ssl-teacher.gguf", "{dir}/ssl-teacher.gguf", "ssl-teacher"),
         {"qeb-encoder.gguf"}},
        {"speaker encoder resolved before the pair", tts({"--clone", "c.wav", "--save-reference", "r.npy"}),
         k_spk_embedding_error + hint("spk-encoder.gguf", "{dir}/spk-encoder.gguf", "speaker-encoder")},
        {"embedding clone saving codes needs the pair",
         tts({"--clone", "c.wav", "--save-reference", "r.npy"}),
         k_spk_found + k_pair_error + hint("qeb-encoder.gguf", "{dir}/qeb-encoder.gguf", "codec-encoder"),
         {"spk-encoder.gguf", "ssl-teacher.gguf"}},
        {"reference clone with every companion",
         tts({"--clone", "c.wav", "--speaker-mode", "reference", "--save-speaker-embedding", "e.npy"}),
         k_passes,
         {"spk-encoder.gguf", "qeb-encoder.gguf", "ssl-teacher.gguf"},
         k_spk_found + k_pair_found},
        // Options no check ties to a mode.
        {"unused options with the summary",
         {"{m}", "--dump-ids", "d.npy", "--qeb", "q", "--seed", "7", "--greedy", "--layers", "3", "--slots", "2",
          "--cpu", "--gpu"},
         k_passes},
    };
    // The reference stays valid until the program ends, because the list has static storage; the
    // caller may therefore loop over it without a copy.
    return list;
}

// Looks only at positions 0 and just behind each newline, so the prefix in the middle of a line
// does not count. Empty text gives false without entering the loop, and text that ends in a
// newline stops when the position reaches its size.
bool has_line_starting(const std::string & text, const std::string & prefix) {
    for (size_t p = 0; p < text.size(); p = text.find('\n', p) + 1) {
        if (text.compare(p, prefix.size(), prefix) == 0) {
            return true;
        }
        // Needed for a last line without a newline. The search would return npos there, npos + 1
        // wraps to 0, and the loop would start again from the first line for ever.
        if (text.find('\n', p) == std::string::npos) {
            break;
        }
    }
    return false;
}

}  // namespace

// Runs each row as a separate process and sorts the result into three kinds: usage text, passed
// checks, or a literal message. The expectations are non-fatal, so one failing row does not hide
// those after it.
TEST(CliOptions, ChecksArgumentsInOrder) {
    for (const cli_case & c : cases()) {
        // All rows share the same expectations below, so the name in the trace is the only quick
        // way to tell from a failure which row it belongs to.
        SCOPED_TRACE(c.name);
        // Asked for anew in each row, because companions of one row must not be visible to the
        // next. For example, one row creates qeb-keep2.gguf and the row on the .WAV ending,
        // shortly after it, expects that very file to be missing.
        const std::string dir = fixture::test_dir();
        const std::string model = dir + "/m.gguf";
        // The file has to exist and be a regular file, otherwise the run stops at the path check
        // and the later checks are not reached. The content is deliberately no GGUF. The temporary
        // stream closes at the end of the statement, so the text is on disk before the program
        // starts.
        std::ofstream(model) << "not a backbone";
        // The content of a companion is irrelevant here: the lookup is tested, and the run ends at
        // the backbone before a companion could be of use.
        for (const char * f : c.files) {
            std::ofstream(dir + "/" + f) << "companion";
        }
        // Applied to arguments and expected text alike, so both name the same real path. A row can
        // thus write "{dir}/steer.gguf" without knowing where the test directory lies.
        auto fill = [&](const std::string & s) { return replace_all(replace_all(s, "{m}", model), "{dir}", dir); };
        std::vector<std::string> args;
        for (const std::string & a : c.args) {
            args.push_back(fill(a));
        }
        const run_result r = run_cli(args, dir);
        // Holds for rows that pass the checks too, because the dummy backbone fails to load
        // afterwards. The status therefore does not separate the three kinds; only stderr does.
        EXPECT_EQ(r.status, 1);
        if (c.err == k_usage) {
            // Here the notes are compared without filling in placeholders, which is enough because
            // the usage rows hold plain option errors. A usage row whose note names a path would
            // need fill first.
            EXPECT_EQ(r.err.substr(0, c.notes.size()), c.notes) << r.err;
            // The minimum keeps the start position within the string. If stderr is shorter than
            // the notes, substr would otherwise throw std::out_of_range and end the whole test
            // instead of failing this row.
            const std::string usage = r.err.substr(std::min(c.notes.size(), r.err.size()));
            // A reverse search limited to position 0 is a test for "begins with": it gives 0 on a
            // match and npos otherwise, without scanning the rest of the text.
            EXPECT_EQ(usage.rfind("usage: " + k_cli +
                                      " <model.gguf> [--cpu|--gpu] [mode]  (default --gpu on Apple Silicon, --cpu "
                                      "elsewhere)\n",
                                  0),
                      0u)
                << r.err;
            // Counts the lines of the whole usage text, so adding or removing an option line
            // breaks this number on purpose. The fragments checked next would not notice a lost
            // line elsewhere.
            EXPECT_EQ(std::count(usage.begin(), usage.end(), '\n'), 44);
            EXPECT_NE(usage.find("frames appended to the prompt, 0..30 (default 3)\n"), std::string::npos);
            EXPECT_NE(usage.find("   or: " + k_cli + " --phonemize <lexicon dir>"), std::string::npos);
            const std::string last = "marks other pronunciations \"unsupported\"\n";
            // Compares the end of the text, so nothing may be printed after the usage. Taking the
            // smaller size avoids an unsigned underflow when the output is shorter than the
            // expected line.
            EXPECT_EQ(usage.substr(usage.size() - std::min(usage.size(), last.size())), last);
        } else if (c.err == k_passes) {
            // Past the checks the dummy backbone fails to load; nothing before that may be an option error.
            const std::string tail = "failed to load model " + model + "\n";
            // Unlike the usage rows, these notes name companions by their "{dir}" path and must be
            // filled in before their length is used to cut stderr.
            const std::string notes = fill(c.notes);
            EXPECT_EQ(r.err.substr(0, notes.size()), notes) << r.err;
            const std::string rest = r.err.substr(std::min(notes.size(), r.err.size()));
            // The part between the notes and the final load failure may hold other output, such as
            // messages of the loader, but no line that starts as an option error. For output
            // shorter than the tail the length becomes 0 and this check passes; the comparison of
            // the tail then fails instead.
            EXPECT_FALSE(has_line_starting(rest.substr(0, rest.size() - std::min(rest.size(), tail.size())), "error: "))
                << r.err;
            // Each companion picked up has to be announced in notes. This is what gives the
            // --spk-encoder row its meaning: the file lies next to the model, yet no note may
            // appear, because the given path replaces the lookup.
            EXPECT_FALSE(has_line_starting(rest, "kavel3-cli: using")) << r.err;
            EXPECT_GE(r.err.size(), tail.size());
            // The load failure has to be the very last line. A backbone that is missing is
            // followed by a hint, as its own row shows; one that exists but cannot be read is not.
            EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), tail.size())), tail) << r.err;
        } else {
            // Compares the whole of stderr, so an extra warning or a second error fails the row as
            // much as a wrong message does.
            EXPECT_EQ(r.err, fill(c.err));
        }
    }
}

// Checks that the sub-modes are recognised before the ordinary option checks run. Position
// matters: --phonemize in first place with a word after it selects the sub-mode, while the table
// above shows that --phonemize alone, or --request as the first word, is taken for a backbone
// path.
TEST(CliOptions, HandsOverToSubModes) {
    const std::string dir = fixture::test_dir();
    std::ofstream(dir + "/m.gguf") << "not a backbone";
    // The main path would stop at "--max 0"; a sub-mode never says that, and never tries the backbone.
    const std::vector<std::vector<std::string>> runs = {
        {dir + "/m.gguf", "--max", "0", "--request", "r.json"},
        {dir + "/m.gguf", "--tts", "a", "--request"},
        {"--phonemize", dir + "/lexicon", "--max", "0"},
    };
    for (const auto & args : runs) {
        SCOPED_TRACE(args[1]);
        const run_result r = run_cli(args, dir);
        // Only failure as such is required, not a particular status or message, since the request
        // file and the lexicon are not created here. The two searches below then rule out that the
        // failure came from the main path.
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.err.find("error: --max and --slots must be positive"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("failed to load model --phonemize"), std::string::npos) << r.err;
    }
}

namespace {

// A "K3PRUNE1" file with one record of four experts for each listed layer; masses fall with the index.
void write_stats(const std::string & path, const std::vector<int32_t> & layers, uint32_t n_expert) {
    // Layout: 8 bytes of magic, a 32-bit record count, then for each layer three 32-bit numbers,
    // all the hits as 64-bit integers and after them all the masses as floats. A record takes 12 +
    // 12 * n_expert bytes, so four layers of four experts give 12 + 4 * 60 = 252 bytes. Numbers
    // are written in the byte order of the machine, and the number of experts may differ from
    // four, as one caller uses.
    std::ofstream out(path, std::ios::binary);
    // The explicit length leaves out the terminating zero of the literal; with it the count would
    // no longer start at byte 8.
    out.write("K3PRUNE1", 8);
    const uint32_t count = uint32_t(layers.size());
    out.write(reinterpret_cast<const char *>(&count), 4);
    for (int32_t layer : layers) {
        const int32_t min_keep = 1;
        out.write(reinterpret_cast<const char *>(&layer), 4);
        out.write(reinterpret_cast<const char *>(&n_expert), 4);
        out.write(reinterpret_cast<const char *>(&min_keep), 4);
        for (uint32_t e = 0; e < n_expert; ++e) {
            // Four experts get 100, 99, 98 and 97 hits. The values are distinct, so a ranking has
            // no ties. The subtraction is unsigned, so n_expert has to stay at or below 101.
            const uint64_t hits = 100 - e;
            out.write(reinterpret_cast<const char *>(&hits), 8);
        }
        for (uint32_t e = 0; e < n_expert; ++e) {
            // Gives 1, 1/2, 1/3 and 1/4 for four experts, the same ranking as the hits, so both
            // measures agree on which experts matter least.
            const float mass = 1.0f / float(e + 1);
            out.write(reinterpret_cast<const char *>(&mass), 4);
        }
    }
}

}  // namespace

// With a backbone and no mode, the program prints a summary on stdout and succeeds. This needs a
// file that really loads, so the fixture writes a complete small backbone in place of the dummy
// text used for the option checks.
TEST(CliSummary, PrintsHyperparametersAndSpotCheck) {
    const std::string dir = fixture::test_dir();
    fixture::backbone_options o;  // layer 0 dense Gated DeltaNet, layers 1-4 MoE, layer 3 attention
    fixture::write_backbone(dir + "/m.gguf", o);
    const run_result r = run_cli({dir + "/m.gguf"}, dir);
    // Fatal, because a failed run has no summary and the searches below would only add noise to
    // the real cause in stderr.
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string expected_head =
        "\n=== pellun2 GDN FullAttnRes rawclone backbone ===\n"
        "layers=5  embd=32  head_dim=8  heads=4/2  ff=64  experts=4  ctx=256  moe_latent=24  residual=full_attnres\n";
    // The text starts with an empty line, which belongs to the expected head. The figures come
    // from the default options of the fixture, so changing those defaults changes this string as
    // well as the layer counts below, where one dense and four MoE layers make up the five.
    EXPECT_EQ(r.out.substr(0, expected_head.size()), expected_head) << r.out;
    EXPECT_NE(r.out.find("\ncodebooks=10  cb_size=4096  audio_vocab="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\ndense=1  moe=4 (top2)\nspot-check tensors:\n  audio_embd[0]          ne=[   32, "),
              std::string::npos)
        << r.out;
    // The tensor is absent because layer 0 has no attention, and the summary has to print a
    // placeholder for it instead of reading its shape. Attention sits in layer 3 of this fixture.
    EXPECT_NE(r.out.find("\n  blk0.attn_q            <null>\n"), std::string::npos) << r.out;
    // The two sizes are the embedding width 32 and the latent width 24 from the head line, so a
    // swapped pair of dimensions would show up here.
    EXPECT_NE(r.out.find("\n  moe.latent_down        ne=[   32,   24,   1, 1] "), std::string::npos) << r.out;
    const std::string last = "\n  moe.router             ne=[";
    EXPECT_NE(r.out.find(last), std::string::npos) << r.out;
    // Expects 24 newlines in all, including the one of the empty first line. The searches above
    // look at fragments only; this count catches a line that was dropped, added or split.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 7 + 17);
}

// Covers a mask that is applied and four ways to refuse one. The backbone has to load here, since
// the number of experts in the statistics is compared with that of the model.
TEST(CliPruneMask, MasksExpertsOrRefusesBadStatistics) {
    const std::string dir = fixture::test_dir();
    const std::string model = dir + "/m.gguf";
    fixture::write_backbone(model);
    write_stats(dir + "/keep.bin", {1, 2, 3, 4}, 4);
    // Layer 1 exists in the backbone, so the only mismatch is the number of experts, five against
    // four, and the message can name both.
    write_stats(dir + "/wide.bin", {1}, 5);
    // As long as the real magic and different only in its last character, so the file is refused
    // for its content and not for being too short.
    std::ofstream(dir + "/bad.bin") << "K3PRUNE0";

    run_result r = run_cli({model, "--prune-mask", dir + "/keep.bin", "--keep", "2"}, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Keeping 2 of 4 experts drops 2 in each layer, and 4 layers make the 8 in the message. The
    // summary on stdout still follows, as the next check shows: the mask does not replace it.
    EXPECT_NE(r.err.find("kavel3: expert mask on 4 MoE layers, 8 experts dropped\n"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("backbone ==="), std::string::npos);

    // Each entry pairs the arguments with the message they must cause. The first has valid
    // statistics but no rule for choosing experts; the others name a valid rule, so their failure
    // can only come from the file.
    const std::pair<std::vector<std::string>, std::string> failures[] = {
        {{model, "--prune-mask", dir + "/keep.bin"},
         "error: --prune-mask needs --keep N, --mass-eps E, or --drop-below-hits H\n"},
        {{model, "--prune-mask", dir + "/bad.bin", "--mass-eps", "0.1"},
         "prune-stats: " + dir + "/bad.bin bad magic\n"},
        {{model, "--prune-mask", dir + "/wide.bin", "--keep", "2"},
         "prune-stats: " + dir + "/wide.bin layer 1 lists 5 experts, the backbone has 4\n"},
        {{model, "--prune-mask", dir + "/absent.bin", "--drop-below-hits", "3"},
         "prune-stats: cannot read " + dir + "/absent.bin\n"},
    };
    for (const auto & [args, message] : failures) {
        SCOPED_TRACE(message);
        r = run_cli(args, dir);
        EXPECT_EQ(r.status, 1);
        // A search instead of a full comparison, because a run with a real backbone may print
        // other lines on stderr before the failure.
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
        // The mask has to be refused before the summary is printed, so a script that reads stdout
        // never sees figures of a run that failed.
        EXPECT_EQ(r.out.find("backbone ==="), std::string::npos);
    }
}

// Calls the parser and the checks directly in this process, since the converted values cannot be
// seen from outside. The long argument list is made so that all options fit together; a new option
// that excludes one of them needs a test of its own.
TEST(CliOptionValues, ChecksConvertTheValues) {
    const std::string dir = fixture::test_dir();
    const std::string model = dir + "/m.gguf";
    std::ofstream(model) << "x";
    // Four companions are created and ssl-teacher.gguf is left out on purpose. Its path is given
    // by --ssl-teacher, so the checks must pass without a lookup, and also without the named
    // t.gguf, which is not created either.
    std::ofstream(dir + "/qeb-keep2.gguf") << "x";
    std::ofstream(dir + "/steer.gguf") << "x";
    std::ofstream(dir + "/spk-encoder.gguf") << "x";
    std::ofstream(dir + "/qeb-encoder.gguf") << "x";
    // --tts occurs twice so that the later text and output have to win. With "o.npy" replaced by
    // "o.wav", the decoder lookup is triggered as well. Several values are written in unusual but
    // valid forms: a plus sign, a leading blank and a whole number with a decimal point.
    std::vector<std::string> args = {"kavel3-cli",
                                     model,
                                     "--tts",
                                     "first",
                                     "o.npy",
                                     "--tts",
                                     "héllo",
                                     "o.wav",
                                     "--max",
                                     "12",
                                     "--seed",
                                     "-1",
                                     "--greedy",
                                     "--recompute",
                                     "--clone",
                                     "c.wav",
                                     "--save-reference",
                                     "r.npy",
                                     "--ssl-teacher",
                                     "t.gguf",
                                     "--condition-buckets",
                                     "+4,0,1024",
                                     "--loudness",
                                     " -23.5",
                                     "--cfg-scale",
                                     "2.5",
                                     "--silence-prefill",
                                     "7.0",
                                     "--headroom-db",
                                     "1.5",
                                     "--control",
                                     "v.a=b=0.25",
                                     "--control-span",
                                     "-2:9:x=1,y=-0.5",
                                     "--control-span",
                                     "1:2:z=3",
                                     "--control-span-rate",
                                     "1.5",
                                     "--steer-onset",
                                     "2"};
    std::vector<char *> argv;
    for (std::string & a : args) {
        // The pointers lead into the strings of args, so args must not be changed or go out of
        // scope while argv is in use. Each string is zero-terminated; the array itself has no
        // closing null pointer, and the parser has to rely on the count.
        argv.push_back(&a[0]);
    }
    cli_options o;
    ASSERT_TRUE(cli_parse_args(int(argv.size()), argv.data(), o));
    // Capturing starts after parsing, so the expected text holds only what the checks print.
    testing::internal::CaptureStderr();
    ASSERT_TRUE(cli_check_options(o));
    // The order of the notes shows the order of the lookups: decoder, steering file, speaker
    // encoder, codec encoder. There is none for the teacher, whose path came from the command
    // line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "kavel3-cli: using qeb-keep2.gguf found next to model: " + dir +
                                                          "/qeb-keep2.gguf\n"
                                                          "kavel3-cli: using steer.gguf found next to model: " +
                                                          dir + "/steer.gguf\n"
                                                          "kavel3-cli: using spk-encoder.gguf found next to model: " +
                                                          dir + "/spk-encoder.gguf\n"
                                                          "kavel3-cli: using qeb-encoder.gguf found next to model: " +
                                                          dir + "/qeb-encoder.gguf\n");
    EXPECT_TRUE(o.speak);
    EXPECT_EQ(o.text, "héllo");
    EXPECT_EQ(o.output_path, "o.wav");
    EXPECT_EQ(o.max_frames, 12);
    // A negative seed is accepted and taken modulo 2^32, so -1 becomes 4294967295. That is why the
    // range for --seed reaches from the lowest int32 to the highest uint32.
    EXPECT_EQ(cli_sampling(o).seed, 0xffffffffu);
    EXPECT_TRUE(cli_sampling(o).greedy);
    EXPECT_FALSE(o.kv);
    // No --speaker-mode is given, so this also pins embedding as the default for --clone.
    EXPECT_TRUE(o.clone_embedding);
    EXPECT_TRUE(o.clone_reference);  // --save-reference asks for codes too
    EXPECT_EQ(o.spk_encoder_path, dir + "/spk-encoder.gguf");
    EXPECT_EQ(o.qeb_encoder_path, dir + "/qeb-encoder.gguf");
    EXPECT_EQ(o.ssl_teacher_path, "t.gguf");
    // A plus sign is allowed in a part, and 1024 is the highest accepted value.
    EXPECT_EQ(o.buckets, (std::array<int, 3>{4, 0, 1024}));
    EXPECT_TRUE(o.loudness_given);
    EXPECT_FALSE(o.fmax_given);
    // The blank before the number is accepted, whereas trailing text is not, as the "12x" row of
    // the table shows.
    EXPECT_DOUBLE_EQ(o.loudness_value, -23.5);
    EXPECT_FLOAT_EQ(o.cfg_scale_value, 2.5f);
    // The option is read as a number and then required to be whole: "7.0" gives 7, while 2.5 is
    // refused in the table.
    EXPECT_EQ(o.silence_prefill_value, 7);
    EXPECT_DOUBLE_EQ(o.headroom_db_value, 1.5);
    // The split is at the last "=", so "v.a=b=0.25" gives the identifier "v.a=b" and the dose
    // 0.25. Splitting at the first one would leave "b=0.25", which is no number.
    EXPECT_EQ(o.control_doses, (std::map<std::string, double>{{"v.a=b", 0.25}}));
    // Fatal, because the lines below index the vector and would read past its end if a span were
    // lost.
    ASSERT_EQ(o.spans.size(), 2u);
    EXPECT_EQ(o.spans[0].start, -2);
    EXPECT_EQ(o.spans[0].end, 9);
    EXPECT_EQ(o.spans[0].doses, (std::map<std::string, double>{{"x", 1.0}, {"y", -0.5}}));
    EXPECT_EQ(o.spans[1].doses, (std::map<std::string, double>{{"z", 3.0}}));
    EXPECT_DOUBLE_EQ(o.control_span_rate_value, 1.5);
    // NaN stands for "not given" here, since 0 is a valid value for these options. It has to be
    // tested with isnan, because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(o.steer_hold_value));
    EXPECT_DOUBLE_EQ(o.steer_onset_value, 2.0);
    EXPECT_TRUE(std::isnan(o.steer_ramp_value));
    EXPECT_EQ(o.steer_path, dir + "/steer.gguf");
    EXPECT_EQ(o.decoder_path, dir + "/qeb-keep2.gguf");
}

// Complements the test above: few options are given, so most fields have to show their defaults
// after both parsing and checking. --generate is present only because the probe options are
// refused without a mode that decodes.
TEST(CliOptionValues, DefaultsWithoutOptions) {
    const std::string dir = fixture::test_dir();
    // Not const, like the strings after it, because argv needs pointers to writable characters and
    // &model[0] on a const string would not convert to char *.
    std::string model = dir + "/m.gguf";
    std::ofstream(model) << "x";
    std::string program = "kavel3-cli";
    std::string probe = "--probe-window";
    std::string window = "3:1:-4:9";
    std::string heads = "--probe-heads";
    std::string heads_file = "h.json";
    std::string gen = "--generate";
    std::string in = "i.npy";
    std::string out = "o.npy";
    // Nine entries, matching the count passed to the parser below; a word added here needs a
    // higher count there, or it is ignored.
    char * argv[] = {&program[0], &model[0],      &gen[0],   &in[0],    &out[0],
                     &heads[0],   &heads_file[0], &probe[0], &window[0]};
    cli_options o;
    ASSERT_TRUE(cli_parse_args(9, argv, o));
    ASSERT_TRUE(cli_check_options(o));
    EXPECT_EQ(o.max_frames, 450);
    EXPECT_EQ(o.slots, 1);
    EXPECT_EQ(o.layers, -1);
    EXPECT_TRUE(o.kv);
    EXPECT_FALSE(o.gpu);
    // The same default as the usage text states, which another test checks word for word.
    EXPECT_EQ(o.silence_prefill_value, 3);
    EXPECT_FLOAT_EQ(o.cfg_scale_value, 1.0f);
    // Lies outside the accepted range 0 to 24, so it cannot be mistaken for a value from the
    // command line. The bucket default of -1 works the same way, because a given bucket is at
    // least 0.
    EXPECT_DOUBLE_EQ(o.headroom_db_value, -1.0);
    EXPECT_FLOAT_EQ(o.accent_strength_value, 1.0f);
    EXPECT_EQ(o.buckets, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(o.prune_keep, -1);
    EXPECT_EQ(o.prune_drop_below_hits, -1);
    EXPECT_DOUBLE_EQ(o.prune_mass_eps, -1.0);
    // Empty because the output is an .npy file: without a .wav name there is no lookup and no
    // decoder is needed.
    EXPECT_EQ(o.decoder_path, "");
    ASSERT_EQ(o.windows.size(), 1u);
    // The window "3:1:-4:9" is read as layer, head, first and last in this order. The negative
    // bound shows that the minus sign survives the split at the colons.
    EXPECT_EQ(o.windows[0].layer, 3);
    EXPECT_EQ(o.windows[0].head, 1);
    EXPECT_EQ(o.windows[0].first, -4);
    EXPECT_EQ(o.windows[0].last, 9);
    // Built from options that contain no sampling flag, so these are the values a run without such
    // flags samples with. A change of a default has to be made here too.
    const kavel3_sampling s = cli_sampling(o);
    EXPECT_FLOAT_EQ(s.temperature, 0.75f);
    EXPECT_EQ(s.topk, 80);
    EXPECT_FLOAT_EQ(s.top_p, 0.69f);
    EXPECT_FLOAT_EQ(s.repetition_penalty, 2.4f);
    EXPECT_EQ(s.seed, 0u);
    EXPECT_FALSE(s.greedy);
}
