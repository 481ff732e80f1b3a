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
    } catch (const std::exception & e) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
