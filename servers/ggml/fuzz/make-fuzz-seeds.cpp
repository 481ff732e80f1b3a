// Writes the seed corpus of every fuzz target under the directory given, one directory per
// target, from the fixture builders the tests use.

#include "backbone-fixture.h"
#include "codec-fixture.h"
#include "gguf-writer.h"
#include "kavel3-prompt.h"
#include "npy.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string root;

std::string seed_path(const std::string & target, const std::string & name) {
    const std::string dir = root + "/" + target;
    std::filesystem::create_directories(dir);
    return dir + "/" + name;
}

void write_seed(const std::string & target, const std::string & name, const std::string & bytes) {
    std::ofstream out(seed_path(target, name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write seed " + target + "/" + name);
    }
}

void write_gguf(const std::string & target, const std::string & name, const fixture::gguf_writer & w) {
    std::string error;
    if (!w.write(seed_path(target, name), &error)) {
        throw std::runtime_error(error);
    }
}

template <typename T>
void put(std::string & out, const T & value) {
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// A "K3PRUNE1" file with one record per layer.
std::string stats_file(const std::vector<std::vector<uint64_t>> & hits) {
    std::string out = "K3PRUNE1";
    put(out, uint32_t(hits.size()));
    for (size_t l = 0; l < hits.size(); ++l) {
        put(out, int32_t(l + 1));
        put(out, uint32_t(hits[l].size()));
        put(out, int32_t(1));
        for (uint64_t h : hits[l]) {
            put(out, h);
        }
        for (uint64_t h : hits[l]) {
            put(out, float(h) / 10.0f);
        }
    }
    return out;
}

void npy_seeds() {
    const std::vector<float> values = {0.5f, -1.0f, 2.0f, 3.5f, 4.0f, 5.0f};
    npy::save_f32(seed_path("npy", "vector.npy"), values.data(), {6});
    npy::save_f32(seed_path("npy", "matrix.npy"), values.data(), {2, 3});
    npy::save_f32(seed_path("npy", "empty.npy"), values.data(), {0, 3});
}

void model_seeds() {
    fixture::backbone_options small;
    small.n_embd = 8;
    small.n_layer = 4;
    fixture::gguf_writer backbone;
    fixture::add_backbone(backbone, small);
    write_gguf("backbone", "small.gguf", backbone);

    fixture::codec_options half;
    half.matrix_type = GGML_TYPE_F16;
    half.table_type = GGML_TYPE_F16;
    fixture::gguf_writer codec;
    fixture::build_codec(codec, half);
    write_gguf("codec", "small.gguf", codec);
}

void prune_seeds() {
    write_seed("prune-stats", "two-layers.bin", stats_file({{5, 0, 3, 9}, {1, 1, 8, 2, 0, 7, 4, 4}}));
    write_seed("prune-stats", "no-layers.bin", stats_file({}));
}

void prompt_seeds() {
    const char * const texts[] = {
        "Hello there.",
        "Dr. Smith paid $5.20 on 3/4/2025, didn't he?",
        "Café, naïve, Straße — 日本語のテキスト。",
        "A",
    };
    for (size_t i = 0; i < std::size(texts); ++i) {
        write_seed("prompt-text", "text-" + std::to_string(i), texts[i]);
    }

    const std::string model_path = root + "/sidecar-model.gguf";
    fixture::write_backbone(model_path);
    kavel3_model model;
    if (!kavel3_model_load(model, model_path.c_str(), false)) {
        throw std::runtime_error("the fixture backbone does not load");
    }
    std::filesystem::remove(model_path);
    const std::vector<float> embedding(model.hparams.speaker_dim, 0.25f);
    kavel3_prompt_options plain;
    kavel3_prompt_options speaker;
    speaker.speaker_embedding = embedding.data();
    speaker.condition_buckets = {1, 0, 2};
    int n = 0;
    for (const kavel3_prompt_options * options : {&plain, &speaker}) {
        kavel3_prompt prompt;
        if (!kavel3_build_prompt(model, "Hello there.", *options, prompt, nullptr) ||
            !kavel3_cond_save(seed_path("cond-sidecar", "ids-" + std::to_string(n++) + ".cond.json"), prompt)) {
            kavel3_model_free(model);
            throw std::runtime_error("cannot build a sidecar seed");
        }
    }
    kavel3_model_free(model);
}

void phonemizer_seeds() {
    // The first byte picks the language (0 en_us, 3 jpn, 5 cmn, 7 kor).
    write_seed("phonemize", "eng", std::string("\x00", 1) + "Don't stop, read the café menu.");
    write_seed("phonemize", "jpn", "\x03" "日本のタワー");
    write_seed("phonemize", "cmn", "\x05" "中国人民");
    write_seed("phonemize", "kor", "\x07" "안녕하세요 모르");
    write_seed("lexicon", "words", R"({"version": 1, "languages": {"eng": {"mode": "words"}, "jpn": {"mode": "japanese"}}})");
    write_seed("lexicon", "plain", R"({"version": 1, "languages": {"eng": {}}})");
    write_seed("lexicon", "version-2", R"({"version": 2, "languages": {}})");
}

// Texts for the normalizer: the reading classes, markup, a sentence per language, and long
// odd inputs (runs of marks, brackets, digits, a long token, U+FFFD, spaced numbers, a sign
// before news) whose time must stay linear in every language.
void textnorm_seeds() {
    const char * const texts[] = {
        "12 345 6789 0 -42 3.14 1,250,000 1.250.000,50 1/2 3/4 \u00BD 21st 3. 2e10",
        "3 May 2021, 2021-05-03, 03.05.2021, 5/6/07, 14:30, 2:30 pm, 12:30:45",
        "$5.20 \u20AC1,85 1.850\u20A9 \u00A35 R$ 6,25 12,50 TL 7.5\u5143 500 z\u0142",
        "120 km/h 3 kg 5 \u00B0C 2.5 kg/m\u00B2 15% 40 \u33A1 3kg",
        "1600 Oak Ave, Springfield, IL 62704; info@post.nl https://www.example.org/a_b?c=1 555-123-4567",
        "a <p> b <break/> c </speak> <b>7</b> <break time=1s/> < x >",
        "The train arrives at 2:30 pm on May 3.",
        "Der Zug kommt am 3. Mai um 14:30 Uhr an.",
        "El tren llega el 3 de mayo a las 14:30.",
        "Le train arrive le 3 mai \u00E0 14 h 30.",
        "Il treno arriva il 3 maggio alle 14:30.",
        "O trem chega em 3 de maio \u00E0s 14:30.",
        "\u5217\u8ECA\u306F5\u67083\u65E5\u306E14\u664230\u5206\u306B\u5230\u7740\u3059\u308B\u3002",
        "\u5217\u8F66\u5C06\u57285\u67083\u65E5\u4E0B\u53483:30\u5230\u8FBE\u3002",
        "\uC5F4\uCC28\uB294 5\uC6D4 3\uC77C \uC624\uD6C4 2\uC2DC 30\uBD84\uC5D0 \uB3C4\uCC29\uD55C\uB2E4.",
        "De trein komt op 3 mei om 14:30 aan.",
        "Poci\u0105g przyjedzie 3 maja o 14:30.",
        "Tren 5 Ocak'ta saat 14:30'da varacak.",
        "\u00AB\u201EQuoted\u201C\u00BB ... !? -- ~5 \u00B12 #tag x++ \uE000phonemes\uE001 \uFFFD",
    };
    for (size_t i = 0; i < sizeof(texts) / sizeof(texts[0]); ++i) {
        write_seed("textnorm", "text-" + std::to_string(i), texts[i]);
    }
    const std::pair<const char *, std::string> runs[] = {
        {"marks", "!"},
        {"brackets", "((((((((((((((((((((()))))))))))))))))))))"},
        {"digits", "1234567890"},
        {"long-token", "QmFzZTY0IGVuY29kZWQrdGV4dC9ydW4"},
        {"replacement", "\uFFFD"},
        {"spaced-numbers", "12 345 6789 0 42 "},
        {"sign-news", "~ On 3 May the price rose to $1.85 and 1/2 of 120 km; "},
    };
    for (const auto & run : runs) {
        std::string text;
        while (text.size() < 8192) {
            text += run.second;
        }
        write_seed("textnorm", std::string("long-") + run.first, text);
    }
}

}  // namespace

int main(int argc, char ** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <seed dir>\n", argv[0]);
        return 1;
    }
    root = argv[1];
    try {
        npy_seeds();
        model_seeds();
        prune_seeds();
        prompt_seeds();
        phonemizer_seeds();
        textnorm_seeds();
    } catch (const std::exception & e) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
