#include "kavel3-espeak.h"
#include "kavel3-phonemes.h"
#include "lexicon-fixture.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

const char * DEBIAN_ESPEAK = "/usr/lib/x86_64-linux-gnu/libespeak-ng.so.1";
const char * DEBIAN_DATA = "/usr/lib/x86_64-linux-gnu/espeak-ng-data";

// The binding is made once per process: tests in this process use Debian's espeak-ng,
// and the tests of other configurations run in a fresh process each (death tests in
// the "threadsafe" style re-execute this program).
const bool espeak_configured = [] {
    setenv("KAVEL3_ESPEAK_NG_LIBRARY", DEBIAN_ESPEAK, 0);
    return true;
}();

// Runs `configure` then asks for the binding three times in a fresh process; the child
// writes "available" or "absent" after whatever the binding printed.
void expect_binding_in_fresh_process(void (*configure)(), const std::string & stderr_regex) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            configure();
            bool available = false;
            for (int i = 0; i < 3; ++i) {
                available = kavel3_espeak_available();
            }
            fprintf(stderr, "%s", available ? "available" : "absent");
            fflush(stderr);
            _exit(0);
        },
        testing::ExitedWithCode(0), stderr_regex);
}

int (*real_set_voice)(const char *) = nullptr;
int set_voice_calls = 0;

int counting_set_voice(const char * name) {
    ++set_voice_calls;
    return real_set_voice(name);
}

int failing_set_voice(const char *) {
    return 1;
}

}  // namespace

// ---- harmonisation ----

TEST(EspeakHarmonize, RewritesIntoLexiconConventions) {
    struct {
        const char * code;
        bool ties;
        std::string phones;
        std::string expected;  // "-" for no guess
    } cases[] = {
        // Language marks go; a bracket group holding anything else rejects the guess.
        {"eng", false, "(en)həlˈoʊ", "həloʊ"},
        {"eng", false, "bˈɒnʒuːɹ(fr-fr)bɔ̃ʒuʁ", "bɑnʒuɹbɔ̃ʒuʁ"},
        {"eng", false, "(x1)həlˈoʊ", "-"},
        {"eng", false, "(en", "-"},
        {"eng", false, "ˈeɪ/bi", "-"},
        {"eng", false, "a[b]", "-"},
        {"eng", false, "wˈʌn2", "-"},
        {"eng", false, "ˈˌ.-_ ‿'", "-"},  // nothing left
        // eng: ɜː > ɝ before length marks go; ɾ and ʔ > t; syllabic consonants.
        {"eng", false, "tʃˈɜːtʃ", "tʃɝtʃ"},
        {"eng", false, "wˈɔːɾɚ", "wɔtɚ"},
        {"eng", false, "bˈʌʔn\u0329", "bʌtən"},
        {"eng", false, "lˈɪʔl\u0329 ˈæɾəm\u0329", "lɪtəlætəəm"},
        {"eng", false, "fˈoːɹ", "fɔɹ"},
        {"eng", false, "lˈɒx", "lɑk"},
        {"eng", false, "ɹᵻɡˈɑːɹd", "ɹɪɡɑɹd"},
        {"eng", false, "ɐbˌaʊt", "əbaʊt"},
        // ASCII stand-ins: ":" is the length mark, g is ɡ (kept in other languages).
        {"fra", false, "ga:z", "ɡaːz"},
        // deu
        {"deu", false, "ʃtɾˈɑːsə", "ʃtʁaːsə"},
        {"deu", false, "hˈaʊs", "haʊ\u032fs"},
        {"deu", false, "dˈɔøtʃ", "dɔɪ\u032ftʃ"},
        {"deu", false, "ʁˈɛçɜ", "ʁɛçɐ"},
        // ita: affricate geminates before consonant geminates.
        {"ita", false, "fˈatʃːa", "fattʃa"},
        {"ita", false, "pˈitsːa", "pittsa"},
        {"ita", false, "ɡˈatːo", "ɡatto"},
        {"ita", false, "bˈɛlːo", "bɛllo"},
        {"ita", false, "ɾɪʊ", "riu"},
        // rus
        {"rus", false, "ʒˈyʑn", "ʐɨʑn"},
        {"rus", false, "ʃɑɭʌ", "ʂalə"},
        // Codes without replacements keep the phones.
        {"fin", false, "hˈyvæː", "hyvæː"},
        // Decomposed input is composed first.
        {"fra", false, "e\u0301te", "\u00e9te"},
        // Tie bars into bare affricates only.
        {"eng", true, "tʃˈɜːtʃ", "t͡ʃɝt͡ʃ"},
        {"deu", true, "pfˈeːɾt", "p͡feːʁt"},
        {"deu", true, "tsˈaɪt", "t͡saɪ\u032ft"},
        {"pol", true, "t͡ʃa dʑɛ tɕ", "t͡ʃad͡ʑɛt͡ɕ"},
        {"pol", false, "tʃa", "tʃa"},
        {"eng", true, "ttʃ", "tt͡ʃ"},
    };
    for (const auto & c : cases) {
        std::optional<std::string> got = kavel3_harmonize_espeak(c.phones, c.code, c.ties);
        EXPECT_EQ(got.value_or("-"), c.expected) << c.code << " " << c.phones;
    }
}

TEST(EspeakHarmonize, FindsBareAffricates) {
    const std::u32string s = U"tsdʒpft͡ʃkt";
    // ts, dʒ and pf are bare; t before the tie bar is joined already; k and the last t are not.
    const bool expected[] = {true, false, true, false, true, false, false, false, false, false, false};
    ASSERT_EQ(s.size(), std::size(expected));
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(affricate_at(s, i), expected[i]) << i;
    }
    for (char32_t f : U"szʃʒɕʑʂʐ") {
        if (f) {
            EXPECT_TRUE(affricate_at(std::u32string{U'd', f}, 0)) << (uint32_t)f;
        }
    }
    EXPECT_FALSE(affricate_at(U"tx", 0));
    EXPECT_FALSE(affricate_at(U"ps", 0));
}

// ---- tie detection ----

TEST(EspeakTies, CountsTieBarsAgainstBareAffricates) {
    const std::string root = fixture::test_dir();
    struct {
        const char * name;
        std::vector<std::pair<std::string, std::string>> records;
        bool ties;
    } cases[] = {
        {"tied", {{"a", "t͡ʃa"}, {"b", "t͡ʃit͡ʃ"}, {"c", "tsa"}, {"d", "atsa"}, {"e", ""}}, true},
        {"bare", {{"a", "t͡ʃa"}, {"b", "tʃa"}, {"c", "tsa"}}, false},
        {"equal", {{"a", "t͡ʃa"}, {"b", "pfa"}}, false},
        {"none", {{"a", "kat"}, {"b", "dɔɡ"}}, false},
        {"empty", {}, false},
    };
    for (const auto & c : cases) {
        const std::string dir = root + "/" + c.name;
        fs::create_directories(dir);
        fixture::write_lexicon(dir, R"({"version": 1, "languages": {"pol": {"mode": "words"}}})", {{"pol", c.records}});
        std::string error;
        auto lex = kavel3_phoneme_lexicon::open(dir, error);
        ASSERT_TRUE(lex) << error;
        EXPECT_EQ(lex->uses_ties("pol"), c.ties) << c.name;
        EXPECT_EQ(lex->ties.at("pol"), c.ties) << c.name;
        EXPECT_EQ(lex->uses_ties("pol"), c.ties) << c.name;  // from the cache
        EXPECT_FALSE(lex->uses_ties("deu")) << "no database";
    }
}

TEST(EspeakTies, ReadsAtMostTwentyThousandRecords) {
    const std::string dir = fixture::test_dir();
    // Keys sort "a..." before "b...": 20000 bare affricates first, then 30000 tie bars.
    std::vector<std::pair<std::string, std::string>> records;
    for (int i = 0; i < 20000; ++i) {
        records.push_back({"a" + std::to_string(100000 + i), "ts"});
    }
    for (int i = 0; i < 30000; ++i) {
        records.push_back({"b" + std::to_string(100000 + i), "t͡s"});
    }
    fixture::write_lexicon(dir, R"({"version": 1, "languages": {"pol": {}}})", {{"pol", records}});
    std::string error;
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    ASSERT_TRUE(lex) << error;
    EXPECT_FALSE(lex->uses_ties("pol"));
}

// ---- the binding ----

TEST(EspeakBinding, SilentWhenUnset) {
    expect_binding_in_fresh_process([] { unsetenv("KAVEL3_ESPEAK_NG_LIBRARY"); }, "^absent$");
    expect_binding_in_fresh_process([] { setenv("KAVEL3_ESPEAK_NG_LIBRARY", "", 1); }, "^absent$");
}

TEST(EspeakBinding, ReportsAnUnusableLibraryOnce) {
    expect_binding_in_fresh_process(
        [] { setenv("KAVEL3_ESPEAK_NG_LIBRARY", "/nonexistent/libespeak-ng.so.1", 1); },
        "^espeak-ng: cannot load /nonexistent/libespeak-ng.so.1; pronunciation guessing is off\nabsent$");
    expect_binding_in_fresh_process(
        [] { setenv("KAVEL3_ESPEAK_NG_LIBRARY", "libm.so.6", 1); },
        "^espeak-ng: libm.so.6 lacks the espeak API; pronunciation guessing is off\nabsent$");
}

TEST(EspeakBinding, ReportsMissingDataInsteadOfExiting) {
    // espeak-ng itself would end the process when its data cannot be read.
    expect_binding_in_fresh_process(
        [] {
            setenv("KAVEL3_ESPEAK_NG_LIBRARY", DEBIAN_ESPEAK, 1);
            setenv("KAVEL3_ESPEAK_NG_DATA", "/nonexistent", 1);
        },
        "^espeak-ng failed to initialize from /nonexistent; pronunciation guessing is off\nabsent$");
    expect_binding_in_fresh_process(
        [] {
            setenv("KAVEL3_ESPEAK_NG_LIBRARY", DEBIAN_ESPEAK, 1);
            setenv("KAVEL3_ESPEAK_NG_DATA", DEBIAN_DATA, 1);
        },
        "^available$");
    // The folder above the data folder serves too, as espeak-ng looks inside it.
    expect_binding_in_fresh_process(
        [] {
            setenv("KAVEL3_ESPEAK_NG_LIBRARY", DEBIAN_ESPEAK, 1);
            setenv("KAVEL3_ESPEAK_NG_DATA", "/usr/lib/x86_64-linux-gnu", 1);
        },
        "^available$");
}

TEST(EspeakBinding, GuessesWordsInTwoLanguages) {
    espeak * binding = espeak::get();
    if (!binding) {
        GTEST_SKIP() << "espeak-ng is not available";
    }
    EXPECT_EQ(binding->voices.at("eng"), "en-us");
    EXPECT_EQ(binding->voices.at("deu"), "de");
    EXPECT_EQ(binding->voices.at("spa"), "es-419");

    // Debian's espeak-ng says tʃˈɜːtʃ, wˈɔːɾɚ, pfˈeːɾt, ʃtɾˈɑːsə and tsˈaɪt.
    struct {
        const char * code;
        const char * word;
        bool ties;
        const char * guess;
    } cases[] = {
        {"eng", "church", false, "tʃɝtʃ"}, {"eng", "church", true, "t͡ʃɝt͡ʃ"},    {"eng", "water", false, "wɔtɚ"},
        {"deu", "Pferd", true, "p͡feːʁt"},  {"deu", "Straße", false, "ʃtʁaːsə"}, {"deu", "Zeit", false, "tsaɪ\u032ft"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(binding->guess(c.word, c.code, c.ties).value_or("-"), c.guess) << c.code << " " << c.word;
    }
    // A language without a voice gives no guess.
    EXPECT_EQ(binding->guess("hello", "jpn", false), std::nullopt);
}

TEST(EspeakBinding, SelectsEachVoiceOnlyWhenTheLanguageChanges) {
    espeak * binding = espeak::get();
    if (!binding) {
        GTEST_SKIP() << "espeak-ng is not available";
    }
    real_set_voice = binding->set_voice;
    binding->set_voice = counting_set_voice;
    set_voice_calls = 0;
    binding->guess("hello", "eng", false);
    binding->guess("water", "eng", false);
    const int after_english = set_voice_calls;
    binding->guess("Haus", "deu", false);
    binding->guess("Zeit", "deu", false);
    binding->guess("Pferd", "deu", false);
    binding->set_voice = real_set_voice;
    EXPECT_LE(after_english, 1);
    EXPECT_EQ(set_voice_calls - after_english, 1);
    EXPECT_EQ(binding->voice, "de");
}

TEST(EspeakBinding, VanishedVoiceRaises) {
    espeak * binding = espeak::get();
    if (!binding) {
        GTEST_SKIP() << "espeak-ng is not available";
    }
    real_set_voice = binding->set_voice;
    binding->guess("hello", "eng", false);
    binding->set_voice = failing_set_voice;
    try {
        binding->guess("Haus", "deu", false);
        ADD_FAILURE() << "no error raised";
    } catch (const std::runtime_error & e) {
        EXPECT_STREQ(e.what(), "espeak-ng voice de vanished");
    }
    EXPECT_EQ(binding->voice, "");
    binding->set_voice = real_set_voice;
    // The lock was released on the way out, and the voice is selected again.
    EXPECT_EQ(binding->guess("Haus", "deu", false).value_or("-"), "haʊ\u032fs");
}

TEST(EspeakBinding, VanishedVoiceReachesPhonemizeCallerAndLeavesResult) {
    espeak * binding = espeak::get();
    if (!binding) {
        GTEST_SKIP() << "espeak-ng is not available";
    }
    const std::string dir = fixture::test_dir();
    fixture::write_lexicon(dir, R"({"version": 1, "languages": {"deu": {"mode": "words"}}})", {{"deu", {}}});
    std::string error;
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    ASSERT_TRUE(lex) << error;

    kavel3_phonemize_result r{"before", {}};
    real_set_voice = binding->set_voice;
    binding->voice = "";
    binding->set_voice = failing_set_voice;
    EXPECT_THROW(lex->phonemize("Haus", "de", true, r, error), std::runtime_error);
    binding->set_voice = real_set_voice;
    EXPECT_EQ(r.language, "before");

    ASSERT_TRUE(lex->phonemize("Haus", "de", true, r, error)) << error;
    ASSERT_EQ(r.segments.size(), 1u);
    EXPECT_EQ(r.segments[0].status, "guessed");
    EXPECT_EQ(r.segments[0].ipa, "haʊ\u032fs");
}
