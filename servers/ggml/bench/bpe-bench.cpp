// BPE over one long piece: 100 kB of a single repeated character, which the split
// rule keeps as one piece (a letter run, or a run of symbols).

#include "kavel3-tokenizer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

namespace {

// Vocabulary of the character and its doublings up to 1024 copies, merged by
// doubling: c+c, cc+cc, ...
kavel3_tokenizer doubling_tokenizer(char c) {
    nlohmann::json vocab = nlohmann::json::object();
    nlohmann::json merges = nlohmann::json::array();
    std::string tok(1, c);
    vocab[tok] = 0;
    for (int id = 1; tok.size() < 1024; id++) {
        merges.push_back(nlohmann::json::array({ tok, tok }));
        tok += tok;
        vocab[tok] = id;
    }
    const nlohmann::json doc = { { "model", { { "type", "BPE" }, { "vocab", vocab }, { "merges", merges } } } };
    kavel3_tokenizer t;
    std::string err;
    if (!kavel3_tokenizer_load(t, doc.dump(), 4, 2, 3, err)) {
        fprintf(stderr, "bpe-bench: %s\n", err.c_str());
        exit(1);
    }
    return t;
}

void repeated_character(benchmark::State & state, char c) {
    const kavel3_tokenizer tok = doubling_tokenizer(c);
    const std::string text(100 * 1024, c);
    size_t n_ids = 0;
    for (auto _ : state) {
        const auto ids = kavel3_tokenize(tok, text);
        n_ids = ids.size();
        benchmark::DoNotOptimize(ids.data());
    }
    state.counters["ids"] = double(n_ids);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK_CAPTURE(repeated_character, letter, 'a')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(repeated_character, symbol, '.')->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
