// The benchmarks read a path and counts: an option is answered with the usage text and
// never taken as the path of the (large) benchmark model.

#include "program-runner.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(BenchArgs, OptionsPrintUsageAndWriteNoModel) {
    const std::string dir = fixture::test_dir();
    struct Case {
        const char * bench;
        const char * word;
        int status;
    };
    const Case cases[] = {
        {"decode-bench", "--help", 0},
        {"decode-bench", "--steps", 2},
        {"prefill-bench", "--help", 0},
        {"prefill-bench", "-x", 2},
    };
    for (const Case & c : cases) {
        const fixture::program_result r =
            fixture::run_program(std::string(KAVEL3_BINARY_DIR "/servers/ggml/bench/") + c.bench, {c.word}, dir);
        EXPECT_EQ(r.status, c.status) << c.bench << " " << c.word;
        const std::string usage = std::string("usage: ") + c.bench;
        EXPECT_THAT(c.status == 0 ? r.out : r.err, testing::HasSubstr(usage)) << c.bench << " " << c.word;
        EXPECT_FALSE(std::filesystem::exists(dir + "/" + c.word)) << c.bench << " " << c.word;
    }
}

}  // namespace
