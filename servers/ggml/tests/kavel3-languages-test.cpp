/*
 * Pins the contents of the language tables: the server rows with their normalizer and lexicon
 * codes, and the list that pairs lexicon codes with espeak-ng voices. The expected values are
 * written out by hand, so an entry that is added, changed or moved in the tables has to be changed
 * here too. The last test checks identity instead of contents: repeated calls hand out the same
 * objects.
 */
#include "kavel3-languages.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(LanguagesTable, ServerRowsInDisplayOrder) {
    const std::vector<std::string> expected = {
        "en_us", "en_gb", "fr_fr", "de", "es", "it", "pt_br", "ja", "cmn", "ko", "ar", "bn", "bg", "cs", "da",
        "nl",    "fi",    "ka",    "el", "gu", "he", "hi",    "hu", "id",  "kn", "ms", "ml", "mr", "no", "or",
        "pl",    "pa",    "ro",    "ru", "sk", "sv", "tl",    "ta", "te",  "th", "tr", "uk", "ur", "vi",
    };
    const auto & rows = kavel3_server_languages();
    // A wrong row count ends the test here, because the loop below indexes expected by row number.
    ASSERT_EQ(rows.size(), 44u);
    EXPECT_EQ(kavel3_server_language_codes(), expected);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].code, expected[i]);
    }
}

TEST(LanguagesTable, NormalizerAndLexiconCodes) {
    // Only these rows name their normalizer differently from their code.
    const std::map<std::string, std::string> normalizer = {
        {"en_us", "en"}, {"en_gb", "en"}, {"fr_fr", "fr"}, {"pt_br", "pt"}, {"cmn", "zh"}, {"no", "nb"},
    };
    const std::map<std::string, std::string> lexicon = {
        {"en_us", "eng"}, {"en_gb", "eng"}, {"fr_fr", "fra"}, {"de", "deu"}, {"es", "spa"}, {"it", "ita"},
        {"pt_br", "por"}, {"ja", "jpn"},    {"cmn", "cmn"},   {"ko", "kor"}, {"ar", "ara"}, {"bn", "ben"},
        {"bg", "bul"},    {"cs", "ces"},    {"da", "dan"},    {"nl", "nld"}, {"fi", "fin"}, {"ka", "kat"},
        {"el", "ell"},    {"gu", "guj"},    {"he", "heb"},    {"hi", "hin"}, {"hu", "hun"}, {"id", "ind"},
        {"kn", "kan"},    {"ms", "msa"},    {"ml", "mal"},    {"mr", "mar"}, {"no", "nob"}, {"or", "ori"},
        {"pl", "pol"},    {"pa", "pan"},    {"ro", "ron"},    {"ru", "rus"}, {"sk", "slk"}, {"sv", "swe"},
        {"tl", "tgl"},    {"ta", "tam"},    {"te", "tel"},    {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"},
        {"ur", "urd"},    {"vi", "vie"},
    };
    std::set<std::string> distinct;
    for (const kavel3_server_language & row : kavel3_server_languages()) {
        SCOPED_TRACE(row.code);
        const auto renamed = normalizer.find(row.code);
        // A row missing from the map is expected to use its own code: de gives de, while cmn gives
        // zh.
        EXPECT_EQ(row.normalizer, renamed == normalizer.end() ? row.code : renamed->second);
        // at() throws for a missing key, so a row without an entry here has to end the test first.
        ASSERT_EQ(lexicon.count(row.code), 1u);
        EXPECT_EQ(row.lexicon, lexicon.at(row.code));
        distinct.insert(row.normalizer);
    }
    // 44 rows give 43 names because en_us and en_gb share en.
    EXPECT_EQ(distinct.size(), 43u);
}

TEST(LanguagesTable, EspeakVoicesInDocumentOrder) {
    // Keys are lexicon codes, not server codes, and the two sets differ: isl, cat and fas have a
    // voice but no server row, while jpn and kor have a row but no voice.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"eng", "en-us"}, {"deu", "de"}, {"fra", "fr"}, {"spa", "es-419"}, {"ita", "it"}, {"por", "pt-br"},
        {"nld", "nl"},    {"pol", "pl"}, {"ces", "cs"}, {"swe", "sv"},     {"fin", "fi"}, {"dan", "da"},
        {"nob", "nb"},    {"isl", "is"}, {"hun", "hu"}, {"ron", "ro"},     {"cat", "ca"}, {"tur", "tr"},
        {"ind", "id"},    {"msa", "ms"}, {"rus", "ru"}, {"ukr", "uk"},     {"ell", "el"}, {"heb", "he"},
        {"ara", "ar"},    {"fas", "fa"}, {"hin", "hi"},
    };
    EXPECT_EQ(kavel3_espeak_voices(), expected);
}

TEST(LanguagesTable, RepeatedCallsShareOneTable) {
    EXPECT_EQ(&kavel3_server_languages(), &kavel3_server_languages());
    EXPECT_EQ(&kavel3_server_language_codes(), &kavel3_server_language_codes());
    EXPECT_EQ(&kavel3_espeak_voices(), &kavel3_espeak_voices());
}

}  // namespace
