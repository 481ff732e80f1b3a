/*
 * Exercises the pronunciation lexicon from opening an LMDB directory to writing JSON. Each test
 * that needs a lexicon writes one into a test directory through the fixture, opens it, and
 * compares results mostly through a compact text form in which an absent value differs from an
 * empty one. The early tests cover opening, key normalization and lookup; the later ones cover
 * splitting text into segments, resolving language codes, restricting phones, guessing with
 * espeak-ng and use from several threads.
 */
#include "kavel3-phonemes.h"
#include "lexicon-fixture.h"
#include "test-dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

const char * DEBIAN_ESPEAK = "/usr/lib/x86_64-linux-gnu/libespeak-ng.so.1";

// Guessing in this program uses Debian's espeak-ng unless the environment names another.
const bool espeak_configured = [] {
    // The final 0 keeps a value that is already set, which is how the environment can name another
    // library. As an initializer at namespace scope this runs before the tests and before any of
    // their threads start.
    setenv("KAVEL3_ESPEAK_NG_LIBRARY", DEBIAN_ESPEAK, 0);
    return true;
}();

// Returns a std::string so that it can be joined to literals with +. mdb_strerror also accepts
// system error numbers, which the ENOENT cases below depend on.
std::string mdb_text(int rc) {
    return mdb_strerror(rc);
}

// The segments as [text|ipa|status], "~" for an absent value.
std::string show(const kavel3_phonemize_result & r) {
    std::string out;
    // An empty ipa shows as nothing between the bars and an absent one as "~", so the two cannot
    // be confused in an expected string.
    for (const kavel3_phoneme_segment & s : r.segments) {
        out += "[" + s.text + "|" + s.ipa.value_or("~") + "|" + s.status.value_or("~") + "]";
    }
    return out;
}

// A lexicon with words (eng), Japanese (jpn), Han-only (cmn), Korean (kor) and Georgian
// (kat, words mode but no espeak-ng voice) databases.
std::unique_ptr<kavel3_phoneme_lexicon> sample_lexicon(const std::string & dir) {
    // Several entries are there for one case each: "read" has an empty value and so counts as
    // ambiguous, "bad" holds two bytes that are not UTF-8, and "church" carries the tie bars that
    // guessing later follows. cmn has no mode on purpose.
    fixture::write_lexicon(
        dir,
        R"({"version": 1, "languages": {"eng": {"mode": "words"}, "jpn": {"mode": "japanese"}, "cmn": {},
            "kor": {"mode": "korean"}, "kat": {"mode": "words"}}})",
        {
            {"eng",
             {{"don't", "doʊnt"},
              {"stop", "stɑp"},
              {"now", "naʊ"},
              {"dogs", "dɔɡz"},
              {"café", "kæfeɪ"},
              {"read", ""},
              {"church", "t͡ʃɝt͡ʃ"},
              {"bad", "\xff\xfe"}}},
            {"jpn", {{"日本", "nihoɴ"}, {"東京", "toːkjoː"}, {"タワー", "tawaː"}, {"食べ", "tabe"}}},
            {"cmn", {{"中国", "ʈʂʊŋkuo"}, {"人民", "ʐənmin"}, {"中华人民共和国", "long"}}},
            {"kor", {{"안녕하세요", "annjʌŋhasejo"}, {"모르", "moɾɯ"}}},
            {"kat", {}},
        });
    std::string error;
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed open yields a
    // null pointer and callers assert on it before use.
    EXPECT_TRUE(lex) << error;
    return lex;
}

// Starts with a fresh result on each call and turns a failure into "error: ...", so one string
// comparison covers both outcomes.
std::string phonemize(kavel3_phoneme_lexicon & lex, const std::string & text, const std::string & language,
                      bool guess = false) {
    kavel3_phonemize_result r;
    std::string error;
    if (!lex.phonemize(text, language, guess, r, error)) {
        return "error: " + error;
    }
    return show(r);
}

}  // namespace

// ---- the lexicon store ----

TEST(PhonemeLexicon, OpensReadOnlyWithLanguagesInMetaOrder) {
    const std::string dir = fixture::test_dir();
    // The meta record lists jpn first while the databases are written with eng first, so the order
    // check below can only pass if the order comes from the meta record. The entries also cover
    // what open tolerates: 1.0 as version 1, an extra top-level key, and languages whose mode is
    // absent or not a string, which end up with an empty mode.
    fixture::write_lexicon(dir,
                           R"({"version": 1.0, "other": true, "languages": {"jpn": {"mode": "japanese"},
                               "eng": {"mode": "words"}, "kor": "korean", "cmn": {"note": 1}, "deu": {"mode": 3}}})",
                           {{"eng", {}}, {"jpn", {}}, {"kor", {}}, {"cmn", {}}, {"deu", {}}});
    // The sentinel shows that a successful open leaves the error argument alone.
    std::string error = "untouched";
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    ASSERT_TRUE(lex) << error;
    EXPECT_EQ(error, "untouched");
    EXPECT_THAT(lex->languages, ElementsAre("jpn", "eng", "kor", "cmn", "deu"));
    const std::map<std::string, std::string> modes = {
        {"jpn", "japanese"}, {"eng", "words"}, {"kor", ""}, {"cmn", ""}, {"deu", ""}};
    EXPECT_EQ(lex->modes, modes);
    EXPECT_EQ(lex->dbis.size(), 5u);
    // Nothing is recorded about tie bars at open; an entry for eng is there after a guessing call,
    // as the espeak-ng test checks.
    EXPECT_TRUE(lex->ties.empty());
    // No lock file: the environment is opened without one.
    EXPECT_FALSE(std::filesystem::exists(dir + "/lock.mdb"));
}

TEST(PhonemeLexicon, OpenFailuresNameTheReason) {
    const std::string root = fixture::test_dir();
    std::vector<fixture::lexicon_db> many;
    std::string many_meta = R"({"version": 1, "languages": {)";
    // Names run from l0 to l64. The first 64 fit and the last one exceeds the limit on named
    // databases, so the expected message names l64. The comma goes before each entry but the
    // first, which keeps the JSON valid.
    for (int i = 0; i < 65; ++i) {
        many.push_back({"l" + std::to_string(i), {}});
        many_meta += (i ? "," : "") + std::string("\"l") + std::to_string(i) + "\": {}";
    }
    many_meta += "}}";

    struct {
        const char * name;
        std::optional<std::string> meta;
        std::vector<fixture::lexicon_db> dbs;
        std::string error;  // "@" stands for the path
    } cases[] = {
        {"no-meta", std::nullopt, {}, "@ is not a phoneme lexicon (no meta record)"},
        {"bad-json", "{\"version\": 1,", {}, "@: bad meta record: "},
        {"version-string", R"({"version": "1", "languages": {}})", {}, "Unsupported phoneme lexicon version '1'"},
        {"version-2", R"({"version": 2, "languages": {}})", {}, "Unsupported phoneme lexicon version 2"},
        {"no-version", R"({"languages": {}})", {}, "Unsupported phoneme lexicon version None"},
        {"not-object", R"([1])", {}, "Unsupported phoneme lexicon version None"},
        {"languages-array", R"({"version": 1, "languages": ["eng"]})", {}, "@: meta has no languages"},
        {"no-languages", R"({"version": 1})", {}, "@: meta has no languages"},
        {"missing-db",
         R"({"version": 1, "languages": {"eng": {}, "deu": {}}})",
         {{"eng", {}}},
         "@: deu: " + mdb_text(MDB_NOTFOUND)},
        {"65-languages", many_meta, many, "@: l64: " + mdb_text(MDB_DBS_FULL)},
    };
    for (const auto & c : cases) {
        const std::string dir = root + "/" + c.name;
        std::filesystem::create_directories(dir);
        // Each case has its own directory, since a lexicon left by an earlier case would change
        // what open finds.
        fixture::write_lexicon(dir, c.meta, c.dbs);
        std::string expected = c.error;
        if (expected[0] == '@') {
            expected = dir + expected.substr(1);
        }
        std::string error;
        EXPECT_FALSE(kavel3_phoneme_lexicon::open(dir, error)) << c.name;
        // The rest of this message is the JSON parser's own wording, so only the prefix is fixed,
        // plus the fact that something follows it.
        if (std::string(c.name) == "bad-json") {
            EXPECT_THAT(error, StartsWith(expected));
            EXPECT_GT(error.size(), expected.size()) << "the parser's message follows";
        } else {
            EXPECT_EQ(error, expected) << c.name;
        }
    }

    // Not an LMDB environment at all.
    std::string error;
    // A missing directory and an empty one give the same system error: a read-only open does not
    // create the data file.
    EXPECT_FALSE(kavel3_phoneme_lexicon::open(root + "/absent", error));
    EXPECT_EQ(error, root + "/absent: " + mdb_text(ENOENT));
    std::filesystem::create_directories(root + "/empty");
    EXPECT_FALSE(kavel3_phoneme_lexicon::open(root + "/empty", error));
    EXPECT_EQ(error, root + "/empty: " + mdb_text(ENOENT));
}

TEST(PhonemeLexicon, EmptyLanguagesOpen) {
    const std::string dir = fixture::test_dir();
    // An empty languages object is valid, unlike the missing key and the array that are refused
    // above.
    fixture::write_lexicon(dir, R"({"version": 1, "languages": {}})", {});
    std::string error;
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    ASSERT_TRUE(lex) << error;
    EXPECT_TRUE(lex->languages.empty());
    EXPECT_TRUE(lex->server_languages().empty());
}

TEST(PhonemeLexicon, NormalizesHeadwords) {
    // The steps seen together in the first row: outer white space goes, U+2019 becomes a plain
    // apostrophe, and case is folded. The other rows add canonical composition, such as three
    // Hangul jamo becoming U+AC01 (0xAC00 plus 1 for the final consonant).
    struct {
        std::string word;
        std::string key;
    } cases[] = {
        {" Don\u2019t ", "don't"},
        {"don't", "don't"},
        {"STRASSE", "strasse"},
        {"Straße", "strasse"},
        {"e\u0301", "\u00e9"},
        {"\u0301\u0316", "\u0316\u0301"},   // classes 230 and 220 reordered
        {"a\u0301\u0316", "\u00e1\u0316"},  // reordered, then the acute still composes
        {"\u1100\u1161\u11a8", "\uac01"},
        {"\t\u3000 \u00a0", ""},
        {"New  York", "new  york"},  // interior white space stays
        {"\u1E9E", "ss"},            // capital sharp s folds fully
    };
    for (const auto & c : cases) {
        EXPECT_EQ(kavel3_normalize_headword(c.word), c.key) << c.word;
    }
}

TEST(PhonemeLexicon, GetLooksUpNormalizedKeys) {
    const std::string dir = fixture::test_dir();
    // One key on each side of the length limit: 500 bytes is found, while 501 bytes gives no value
    // even though the fixture is handed an entry for it.
    const std::string k500(500, 'a');
    const std::string k501(501, 'b');
    fixture::write_lexicon(dir, R"({"version": 1, "languages": {"eng": {}}})",
                           {{"eng", {{"don't", "doʊnt"}, {"read", ""}, {k500, "x"}, {k501, "y"}}}});
    std::string error;
    auto lex = kavel3_phoneme_lexicon::open(dir, error);
    ASSERT_TRUE(lex) << error;

    EXPECT_EQ(lex->get("eng", " Don\u2019t"), "doʊnt");
    // An empty string and nullopt mean different things: the word is listed without a single
    // pronunciation, or it is not found at all. Callers must not treat them alike.
    EXPECT_EQ(lex->get("eng", "READ"), "");  // known, ambiguous
    EXPECT_EQ(lex->get("eng", k500), "x");
    EXPECT_EQ(lex->get("eng", k501), std::nullopt);  // too long to be a key
    EXPECT_EQ(lex->get("eng", "   "), std::nullopt);
    EXPECT_EQ(lex->get("eng", "absent"), std::nullopt);
    // A code without a database is simply not found.
    EXPECT_EQ(lex->get("deu", "don't"), std::nullopt);
}

TEST(PhonemeLexicon, PyReprMatchesPython) {
    using json = nlohmann::ordered_json;
    // These spellings also show up in the version errors of open, where the string "1" is quoted,
    // the number 2 is not and a missing version reads None. Strings switch to double quotes only
    // when they hold a single quote and no double quote; with both, the single quote is escaped.
    // Arrays are written as compact JSON, not in Python's form.
    struct {
        json value;
        std::string repr;
    } cases[] = {
        {json(), "None"},
        {json(true), "True"},
        {json(false), "False"},
        {json("xx"), "'xx'"},
        {json("it's"), "\"it's\""},
        {json("it's \"q\""), "'it\\'s \"q\"'"},
        {json("say \"hi\""), "'say \"hi\"'"},
        {json("a\\b"), "'a\\\\b'"},
        {json("\n\r\t"), "'\\n\\r\\t'"},
        {json("\x01\x1f\x7f"), "'\\x01\\x1f\\x7f'"},
        {json("é"), "'é'"},
        {json(2), "2"},
        {json(1.5), "1.5"},
        {json::parse(R"([1, "é", null])"), "[1,\"é\",null]"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(py_repr(c.value), c.repr) << c.value.dump();
    }
}

// ---- phonemization ----

TEST(Phonemize, WordsModeSegmentsCoverTheText) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    // Joining the text parts of a row gives back the input exactly, including the original case
    // and the curly apostrophe. An apostrophe belongs to a word only between letters: it stays in
    // "Don't" but falls into the gap after "dogs". Neighbouring characters outside words, digits
    // included, form one gap, as in " 42".
    struct {
        std::string text;
        std::string segments;
    } cases[] = {
        {"Don't stop-now 42", "[Don't|doʊnt|ok][ |~|~][stop|stɑp|ok][-|~|~][now|naʊ|ok][ 42|~|~]"},
        {"dogs' tail", "[dogs|dɔɡz|ok][' |~|~][tail|~|unknown]"},
        {"Don\u2019t!", "[Don\u2019t|doʊnt|ok][!|~|~]"},
        {"cafe\u0301.", "[cafe\u0301|kæfeɪ|ok][.|~|~]"},  // the mark stays in the word
        {"Read", "[Read|~|ambiguous]"},
        {"'now'", "['|~|~][now|naʊ|ok]['|~|~]"},
        {"42 ...", "[42 ...|~|~]"},
        {"", ""},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(phonemize(*lex, c.text, "eng"), c.segments) << c.text;
    }
}

TEST(Phonemize, CjkModesSegmentRunsByClass) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    // The two scripts of 東京タワー are separate runs, each looked up by itself. In 食べる the character べ
    // is no particle, so 食 is skipped although the lexicon lists 食べ. For cmn, 一 matches nothing,
    // the scan moves on one character and then finds 中国. For ko, 모르는 stays unknown although 모르 is
    // listed.
    struct {
        const char * language;
        std::string text;
        std::string segments;
    } cases[] = {
        // A Han run before a particle is looked up; before other hiragana it is skipped whole.
        {"ja", "日本の", "[日本|nihoɴ|ok][の|~|~]"},
        {"ja", "食べる", "[食|~|skipped][べる|~|~]"},
        {"ja", "東京タワー", "[東京|toːkjoː|ok][タワー|tawaː|ok]"},
        {"ja", "すし", "[すし|~|~]"},
        {"ja", "本", "[本|~|skipped]"},
        // Han only: unmatched characters merge into one skipped span; longest prefix first.
        {"cmn", "一中国", "[一|~|skipped][中国|ʈʂʊŋkuo|ok]"},
        {"cmn", "中国人民", "[中国|ʈʂʊŋkuo|ok][人民|ʐənmin|ok]"},
        {"cmn", "中华人民共和国", "[中华人民共和国|long|ok]"},
        {"cmn", "天地中国天", "[天地|~|skipped][中国|ʈʂʊŋkuo|ok][天|~|skipped]"},
        {"cmn", "ab タワー 中国", "[ab タワー |~|~][中国|ʈʂʊŋkuo|ok]"},
        // Korean runs are looked up whole, never split.
        {"ko", "안녕하세요!", "[안녕하세요|annjʌŋhasejo|ok][!|~|~]"},
        {"ko", "모르는 말", "[모르는|~|unknown][ |~|~][말|~|unknown]"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(phonemize(*lex, c.text, c.language), c.segments) << c.language << " " << c.text;
    }
}

TEST(Phonemize, ResolvesLanguages) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    kavel3_phonemize_result r;
    std::string error;
    // A lexicon code is accepted as well as the server codes that map to it, and the result
    // carries the lexicon code in each case.
    for (const char * language : {"en_gb", "en_us", "eng"}) {
        ASSERT_TRUE(lex->phonemize("now", language, false, r, error)) << error;
        EXPECT_EQ(r.language, "eng");
        EXPECT_EQ(show(r), "[now|naʊ|ok]");
    }

    // A failure leaves the result as it was.
    kavel3_phonemize_result before = r;
    EXPECT_FALSE(lex->phonemize("now", "xx", false, r, error));
    EXPECT_EQ(error, "No pronunciation lexicon for language 'xx'");
    EXPECT_EQ(show(r), show(before));
    EXPECT_EQ(r.language, "eng");
    // de resolves to deu, which this lexicon lacks; the message names the asked code.
    EXPECT_FALSE(lex->phonemize("now", "de", false, r, error));
    EXPECT_EQ(error, "No pronunciation lexicon for language 'de'");

    std::string code;
    EXPECT_TRUE(lex->resolve_language("ko", code, error));
    EXPECT_EQ(code, "kor");

    // Five databases give six codes, because eng serves both English rows.
    EXPECT_THAT(lex->server_languages(), ElementsAre("en_us", "en_gb", "ja", "cmn", "ko", "ka"));
}

TEST(Phonemize, EmptyTextHasLanguageAndNoSegments) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    kavel3_phonemize_result r;
    std::string error;
    // Empty text succeeds, and its JSON has an empty array instead of null, so readers can loop
    // over segments without a special case.
    ASSERT_TRUE(lex->phonemize("", "ja", false, r, error));
    EXPECT_EQ(r.language, "jpn");
    EXPECT_TRUE(r.segments.empty());
    EXPECT_EQ(kavel3_phonemize_json(r), R"({"language":"jpn","segments":[]})");
}

TEST(Phonemize, IllFormedUtf8IsReplacedNotThrown) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    kavel3_phonemize_result r;
    std::string error;
    // The stored value of "bad" is the bytes FF FE; the input has a stray byte too.
    ASSERT_TRUE(lex->phonemize("bad now\xC0", "eng", false, r, error)) << error;
    // Each bad byte becomes its own U+FFFD: FF FE gives two in the ipa, and the stray C0 gives one
    // in the text, where it counts as a gap.
    EXPECT_EQ(show(r), "[bad|\uFFFD\uFFFD|ok][ |~|~][now|naʊ|ok][\uFFFD|~|~]");
    std::string json;
    ASSERT_NO_THROW(json = kavel3_phonemize_json(r));
    EXPECT_EQ(json,
              "{\"language\":\"eng\",\"segments\":[{\"text\":\"bad\",\"ipa\":\"\uFFFD\uFFFD\",\"status\":\"ok\"},"
              "{\"text\":\" \",\"ipa\":null,\"status\":null},{\"text\":\"now\",\"ipa\":\"naʊ\",\"status\":\"ok\"},"
              "{\"text\":\"\uFFFD\",\"ipa\":null,\"status\":null}]}");

    // A result built by hand with ill-formed bytes is written with U+FFFD as well.
    kavel3_phonemize_result odd{"eng", {{"x\xFF", std::string("\xFE"), std::string("ok")}}};
    ASSERT_NO_THROW(json = kavel3_phonemize_json(odd));
    EXPECT_EQ(json,
              "{\"language\":\"eng\",\"segments\":[{\"text\":\"x\uFFFD\",\"ipa\":\"\uFFFD\",\"status\":\"ok\"}]}");
}

TEST(Phonemize, RestrictMarksPhonesOutsideTheInventory) {
    // The ipa is checked one code point at a time. "church" fails because its tie bar is a code
    // point of its own that the inventory lacks, while "chip" without tie bars passes and keeps
    // its guessed status. A failing segment loses its ipa; segments that had none keep their
    // status.
    kavel3_phonemize_result r{"eng",
                              {
                                  {"church", std::string("t͡ʃɝt͡ʃ"), std::string("ok")},
                                  {"chip", std::string("tʃɪp"), std::string("guessed")},
                                  {"stop", std::string("stɑp"), std::string("ok")},
                                  {" ", std::nullopt, std::nullopt},
                                  {"zzz", std::nullopt, std::string("unknown")},
                              }};
    // Copied before the first call, because restricting changes the result in place.
    kavel3_phonemize_result all = r;
    // "t͡ʃ" is longer than one code point and adds nothing.
    kavel3_phonemize_restrict(r, {"t", "ʃ", "ɝ", "ɪ", "p", "s", "ɑ", "t͡ʃ", ""});
    EXPECT_EQ(show(r), "[church|~|unsupported][chip|tʃɪp|guessed][stop|stɑp|ok][ |~|~][zzz|~|unknown]");

    // An empty inventory supports no phone; it does not mean that there is no restriction.
    kavel3_phonemize_restrict(all, {});
    EXPECT_EQ(show(all), "[church|~|unsupported][chip|~|unsupported][stop|~|unsupported][ |~|~][zzz|~|unknown]");
}

TEST(Phonemize, JsonIsCompactWithNulls) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    kavel3_phonemize_result r;
    std::string error;
    // The space and the opening quote form one gap, and the quotes reach the JSON escaped.
    ASSERT_TRUE(lex->phonemize("Don't \"stop\"", "en_us", false, r, error));
    EXPECT_EQ(kavel3_phonemize_json(r),
              R"({"language":"eng","segments":[{"text":"Don't","ipa":"doʊnt","status":"ok"},)"
              R"({"text":" \"","ipa":null,"status":null},{"text":"stop","ipa":"stɑp","status":"ok"},)"
              R"({"text":"\"","ipa":null,"status":null}]})");
    // Reuses r to show that a successful call replaces the earlier segments and does not append to
    // them.
    ASSERT_TRUE(lex->phonemize(" 42 ", "eng", false, r, error));
    EXPECT_EQ(kavel3_phonemize_json(r), R"({"language":"eng","segments":[{"text":" 42 ","ipa":null,"status":null}]})");
}

TEST(Phonemize, GuessesUnknownAndAmbiguousWordsWithEspeak) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    // An empty list here means that no guess can be made on this machine, so the exact strings
    // below would fail without saying anything about the code.
    if (!lex->guess_languages().size()) {
        GTEST_SKIP() << "espeak-ng is not available";
    }
    // Debian's espeak-ng says həlˈoʊ and ɹˈiːd; the lexicon writes tie bars, so the
    // guessed affricates get them too.
    EXPECT_EQ(phonemize(*lex, "hello read stop judge", "eng", true),
              "[hello|həloʊ|guessed][ |~|~][read|ɹid|guessed][ |~|~][stop|stɑp|ok][ |~|~][judge|d͡ʒʌd͡ʒ|guessed]");
    // True because eng has entries with tie bars, such as "church"; this is why "judge" is guessed
    // as d͡ʒʌd͡ʒ. The guesses also lose stress and length marks: ɹˈiːd becomes ɹid.
    EXPECT_TRUE(lex->ties.at("eng"));
    // Guessing off keeps the statuses.
    EXPECT_EQ(phonemize(*lex, "hello read", "eng", false), "[hello|~|unknown][ |~|~][read|~|ambiguous]");
    // Georgian has a database but no espeak-ng voice: no guess, nothing said.
    testing::internal::CaptureStderr();
    EXPECT_EQ(phonemize(*lex, "hello", "ka", true), "[hello|~|unknown]");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Only words mode guesses.
    EXPECT_EQ(phonemize(*lex, "本", "ja", true), "[本|~|skipped]");

    // ka is absent although its database is in words mode, since kat has no voice.
    EXPECT_THAT(lex->guess_languages(), ElementsAre("en_us", "en_gb"));
}

TEST(Phonemize, ThreadsShareOneLexicon) {
    auto lex = sample_lexicon(fixture::test_dir());
    ASSERT_TRUE(lex);
    // Computed on one thread before the others start, as the reference for the odd slots.
    const std::string expected = phonemize(*lex, "Don't stop 中国人民 now", "eng");
    // Sized up front so that the vector never reallocates while threads write; each thread touches
    // only its own element.
    std::vector<std::string> got(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < got.size(); ++i) {
        // i is captured by value because the loop goes on changing it while the threads run. The
        // other names are references, which stay valid because the threads are joined before the
        // test ends.
        threads.emplace_back([&, i] {
            for (int k = 0; k < 50; ++k) {
                // Odd threads use eng and even ones cmn, so two modes run against the same open
                // lexicon at once. A failed call would leave an "error: " string here and show up
                // in the comparison below.
                got[i] = phonemize(*lex, "Don't stop 中国人民 now", i % 2 ? "eng" : "cmn");
            }
        });
    }
    // The results may be read only after every join; before that the threads may still be writing
    // them.
    for (std::thread & t : threads) {
        t.join();
    }
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i], i % 2 ? expected : "[Don't stop |~|~][中国|ʈʂʊŋkuo|ok][人民|ʐənmin|ok][ now|~|~]") << i;
    }
}
