// Throughput of the language-independent pipeline on one thread: a mixed text, and
// 100 kB adversarial texts (one run of marks; one run of letters and hyphens; one run of
// digits). The grammar is the test grammar: digits, the shared punctuation classifier.

#include "test-grammar.h"
#include "wrapper-pipeline.h"

#include <benchmark/benchmark.h>

namespace {

constexpr size_t ADVERSARIAL_BYTES = 100 * 1000;

const textnorm_test::TestGrammar & grammar(uint8_t shape) {
    static const textnorm_test::TestGrammar en("en", talvex_textnorm::lattice::Shape::of(0));
    static const textnorm_test::TestGrammar de("de", talvex_textnorm::lattice::Shape::of(1));
    return shape == 0 ? en : de;
}

std::string mixed_text() {
    const char * sentences[] = {
        "Call 555-1234 now! ",
        "12, 34 and 56. ",
        "It costs $5k, or 24/7 (12.5%)... ",
        "\"1998\" - 2024; 3: 4? ",
        "The meeting starts at 10:30 on 5/6. ",
        "<b>7</b> [8] {9} ",
    };
    std::string text;
    for (size_t k = 0; text.size() < 1000 * 1000; ++k) {
        text += sentences[k % (sizeof sentences / sizeof *sentences)];
    }
    return text;
}

std::string repeated(std::string_view unit) {
    std::string text;
    while (text.size() < ADVERSARIAL_BYTES) {
        text += unit;
    }
    text.resize(ADVERSARIAL_BYTES);
    return text;
}

void run(benchmark::State & state, const std::string & text, uint8_t shape) {
    const textnorm_test::TestGrammar & g = grammar(shape);
    size_t out_bytes = 0;
    for (auto _ : state) {
        const std::string out = talvex_textnorm::wrapper::normalize_groups(text, g.code(), &g);
        out_bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["out_bytes"] = static_cast<double>(out_bytes);
}

void BM_MixedText(benchmark::State & state) {
    static const std::string text = mixed_text();
    run(state, text, 0);
}

void BM_RunOfMarks(benchmark::State & state) {
    static const std::string text = repeated("!?.,;:-");
    run(state, text, 0);
}

void BM_RunOfLettersAndHyphens(benchmark::State & state) {
    static const std::string text = repeated("ab-cd-");
    run(state, text, 0);
}

void BM_RunOfDigits(benchmark::State & state) {
    static const std::string text = repeated("1234567890");
    run(state, text, static_cast<uint8_t>(state.range(0)));
}

}  // namespace

BENCHMARK(BM_MixedText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOfMarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunOfLettersAndHyphens)->Unit(benchmark::kMillisecond);
// Shape 0 (en) allows no token after a token, shape 1 (de) covers the run with tokens.
BENCHMARK(BM_RunOfDigits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
