// A lexicon whose meta record is any bytes: it opens, or is refused with a reason; an opened one
// answers lookups and phonemizes in every language it names.

#include "fuzz-support.h"
#include "kavel3-phonemes.h"
#include "lexicon-fixture.h"

#include <sys/stat.h>

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    const std::string dir = fuzz::scratch_dir() + "/meta-lexicon";
    std::filesystem::remove_all(dir);
    mkdir(dir.c_str(), 0755);
    fixture::write_lexicon(dir, std::string(reinterpret_cast<const char *>(data), size),
                           {{"eng", {{"stop", "stɑp"}, {"read", ""}}}, {"jpn", {{"日本", "nihoɴ"}}}});
    std::string error;
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    if (!lex) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    for (const std::string & code : lex->languages) {
        lex->get(code, "Stop");
        kavel3_phonemize_result result;
        lex->phonemize("Stop reading 日本 now.", code, false, result, error);
    }
    lex->server_languages();
    return 0;
}
