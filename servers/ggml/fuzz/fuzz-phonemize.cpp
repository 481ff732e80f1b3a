// Phonemization of any text in the languages of a small lexicon (no espeak-ng guesses): the
// segments cover the text exactly, in order (ill-formed UTF-8 as U+FFFD), and the JSON of the
// result is written.

#include "fuzz-support.h"
#include "kavel3-phonemes.h"
#include "kavel3-text.h"
#include "lexicon-fixture.h"

#include <sys/stat.h>

namespace {

kavel3_phoneme_lexicon & lexicon() {
    static kavel3_phoneme_lexicon * lex = [] {
        const std::string dir = fuzz::scratch_dir() + "/lexicon";
        mkdir(dir.c_str(), 0755);
        fixture::write_lexicon(
            dir,
            R"({"version": 1, "languages": {"eng": {"mode": "words"}, "jpn": {"mode": "japanese"}, "cmn": {},
                "kor": {"mode": "korean"}}})",
            {
                {"eng", {{"don't", "doʊnt"}, {"stop", "stɑp"}, {"read", ""}, {"café", "kæfeɪ"}}},
                {"jpn", {{"日本", "nihoɴ"}, {"タワー", "tawaː"}}},
                {"cmn", {{"中国", "ʈʂʊŋkuo"}, {"人民", "ʐənmin"}}},
                {"kor", {{"안녕하세요", "annjʌŋhasejo"}}},
            });
        std::string error;
        auto opened = kavel3_phoneme_lexicon::open(dir, error);
        if (!opened) {
            std::abort();
        }
        return opened.release();
    }();
    return *lex;
}

}  // namespace

// The first byte picks the language, the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
    static const char * const languages[] = {"en_us", "eng", "ja", "jpn", "zh", "cmn", "ko", "kor", "xx"};
    if (size == 0) {
        return 0;
    }
    const std::string language = languages[data[0] % (sizeof languages / sizeof languages[0])];
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    kavel3_phonemize_result result;
    std::string error;
    if (!lexicon().phonemize(text, language, false, result, error)) {
        return 0;
    }
    std::string joined;
    for (const kavel3_phoneme_segment & s : result.segments) {
        joined += s.text;
    }
    if (joined != utf8_from_u32(utf8_to_u32(text))) {
        std::abort();
    }
    kavel3_phonemize_restrict(result, {"a", "n", "o"});
    kavel3_phonemize_json(result);
    return 0;
}
