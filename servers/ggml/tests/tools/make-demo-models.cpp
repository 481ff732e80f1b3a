// Writes a small random-weight backbone and codec decoder into one folder, under the file names
// kavel3-cli looks for next to its backbone, so that a speak run works end to end:
//
//   make-demo-models <dir>   ->  <dir>/backbone-f16.gguf, <dir>/qeb-keep2.gguf
//
// The weights are seeded random values: the audio is noise of the right format and length.

#include "backbone-fixture.h"
#include "codec-fixture.h"
#include "gguf-writer.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char ** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 1;
    }
    const std::string dir = argv[1];
    const std::string backbone = dir + "/backbone-f16.gguf";
    const std::string decoder = dir + "/qeb-keep2.gguf";
    try {
        fixture::backbone_options options;
        options.n_ctx = 4096;  // the server's frame budget of 2000 frames plus prompt headroom
        fixture::write_backbone(backbone, options);
    } catch (const std::exception & e) {
        std::fprintf(stderr, "make-demo-models: cannot write %s: %s\n", backbone.c_str(), e.what());
        return 1;
    }
    fixture::gguf_writer w;
    fixture::build_codec(w);
    std::string error;
    if (!w.write(decoder, &error)) {
        std::fprintf(stderr, "make-demo-models: cannot write %s: %s\n", decoder.c_str(), error.c_str());
        return 1;
    }
    std::printf("wrote %s\nwrote %s\n", backbone.c_str(), decoder.c_str());
    return 0;
}
