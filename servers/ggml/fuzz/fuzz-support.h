#pragma once

// Helpers of the fuzz targets: the input as a file, and a scratch directory per process.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// A directory of this process under $TMPDIR (or /tmp), made on first use and removed at a normal
// exit (a crash leaves it, with the input that crashed, to be looked at).
inline const std::string & scratch_dir() {
    static const std::string dir = [] {
        const char * tmp = std::getenv("TMPDIR");
        std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/kavel3-fuzz-XXXXXX";
        if (!mkdtemp(path.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        return path;
    }();
    static const bool removed_at_exit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch_dir(), ignored);
    }) == 0;
    (void)removed_at_exit;
    return dir;
}

// Writes the input to name in the scratch directory and returns its path.
inline std::string input_file(const uint8_t * data, size_t size, const char * name) {
    const std::string path = scratch_dir() + "/" + name;
    FILE * f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

}  // namespace fuzz
