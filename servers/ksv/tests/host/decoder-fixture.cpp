#include "decoder-fixture.h"

#include "decoders.h"

#include "test-dir.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace ksv_test {

std::string codec_path(const fixture::codec_options & options) {
    static std::mutex mutex;
    static std::map<std::string, std::string> paths;
    const std::string name =
        "codec-" + std::to_string(options.seed) + (options.partial_biases ? "" : "-whole") + ".gguf";
    const std::lock_guard<std::mutex> lock(mutex);
    std::string & path = paths[name];
    if (path.empty()) {
        fixture::gguf_writer w;
        fixture::build_codec(w, options);
        const std::string file = fixture::test_dir() + "/" + name;
        std::string error;
        if (!w.write(file, &error)) {
            ADD_FAILURE() << error;
            return file;
        }
        path = file;
    }
    return path;
}

void load_codec(ksv::ServerState & state, int lanes, const fixture::codec_options & options) {
    state.lanes_per_decoder = lanes;
    std::string error;
    testing::internal::CaptureStderr();
    const bool loaded = ksv::load_decoder(state, codec_path(options), false, error);
    const std::string report = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(loaded) << error << "\n" << report;
}

}  // namespace ksv_test
