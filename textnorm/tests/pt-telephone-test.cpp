// Portuguese telephone numbers: the readings of the telephone classifier (patterns,
// prefixes, extensions, dotted addresses), spans it refuses, and its verbalizer.

#include "pt-candidates.h"
#include "tag-fields.h"

#include "lang/pt/taggers/telephone.h"
#include "lang/pt/verbalizers/telephone.h"

#include <gtest/gtest.h>

namespace pt = talvex_textnorm::lang::pt;
namespace tag = talvex_textnorm::tag;
using pt_candidates::Cand;
using pt_candidates::candidates;
using textnorm_test::str;

namespace {

// Base weight handed to candidates. The expected weight is W for plain numbers and W + 10000 for
// dotted addresses, so those cases pin a gap between the two as well as the readings.
constexpr int64_t W = 1110000;

std::vector<Cand> telephone(const char * text) {
    return candidates(pt::taggers::telephone::Telephone(), W, text);
}

// Builds the exact tag text a candidate must carry. Cases compare whole strings, so the order of
// fields and each blank count, including the one kept inside "ligue para ".
std::string tel_tag(const std::string & fields) {
    return "telephone { " + fields + " }";
}

// Digits of 11 98765-4321, area code first. Cases without an area code spell out their own
// number_part.
const char * const MOBILE = "number_part: \"um um nove oito sete seis cinco quatro três dois um\"";

}  // namespace

TEST(PortugueseTelephone, Patterns) {
    const struct {
        const char * text;
        size_t words;  // of the span read
        std::string tag;
        int64_t weight;
    } cases[] = {
        {"(11) 98765-4321", 2, tel_tag(MOBILE), W},
        {"(11)3456-7890", 1, tel_tag("number_part: \"um um três quatro cinco seis sete oito nove zero\""), W},
        {"11 3456-7890", 2, tel_tag("number_part: \"um um três quatro cinco seis sete oito nove zero\""), W},
        {"3456.7890", 1, tel_tag("number_part: \"três quatro cinco seis sete oito nove zero\""), W},
        {"98765-4321", 1, tel_tag("number_part: \"nove oito sete seis cinco quatro três dois um\""), W},
        {"345-6789", 1, tel_tag("number_part: \"três quatro cinco seis sete oito nove\""), W},
        {"+55 11 98765-4321", 3, tel_tag("country_code: \"mais cinco cinco\" " + std::string(MOBILE)), W},
        {"ligue para 11 98765-4321", 4, tel_tag("country_code: \"ligue para \" " + std::string(MOBILE)), W},
        {"ligue para +55 11 98765-4321", 5,
         tel_tag("country_code: \"ligue para mais cinco cinco\" " + std::string(MOBILE)), W},
        {"11 98765-4321 ramal 123", 4, tel_tag(std::string(MOBILE) + " extension: \"ramal um dois três\""), W},
        {"98765-4321 ext. 7", 3,
         tel_tag("number_part: \"nove oito sete seis cinco quatro três dois um\" extension: \"extensão sete\""), W},
        {"192.168.0.1", 1, tel_tag("number_part: \"um nove dois ponto um seis oito ponto zero ponto um\""), W + 10000},
        {"ip 10.0.0.1", 2, tel_tag("country_code: \"ip\" number_part: \"um zero ponto zero ponto zero ponto um\""),
         W + 10000},
        {"endereço de ip 10.0.0.1", 4,
         tel_tag("country_code: \"endereço de i p\" number_part: \"um zero ponto zero ponto zero ponto um\""),
         W + 10000},
    };
    // Each text must be read from its start to its end by the last candidate; shorter readings may
    // stand before it in the list.
    for (const auto & c : cases) {
        const std::vector<Cand> found = telephone(c.text);
        // Stops the test here, since back() on an empty vector is undefined.
        ASSERT_FALSE(found.empty()) << c.text;
        const std::u32string chars = talvex_textnorm::text::decode_utf8(c.text);
        EXPECT_EQ(found.back(), (Cand{chars.size(), c.weight, c.tag})) << c.text;
        size_t words = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            // Adds one where a non-blank starts the text or follows a blank, so "(11) 98765-4321"
            // gives 2. This checks the table's own count against its text, not the tagger.
            words += (i == 0 || chars[i - 1] == ' ') && chars[i] != ' ';
        }
        EXPECT_EQ(words, c.words) << c.text;
    }
    // The number alone and the number with its extension are both candidates.
    const std::vector<Cand> extended = telephone("11 98765-4321 ramal 123");
    ASSERT_EQ(extended.size(), 2u);
    // The end excludes the blank before "ramal": 2 + 1 + 10 = 13.
    EXPECT_EQ(extended[0], (Cand{13, W, tel_tag(MOBILE)}));
}

TEST(PortugueseTelephone, Refused) {
    // No span is read at all.
    for (const char * none : {"1134567890", "telefone: 3456-7890", "98765 4321", "(11)", "11 98765-4321, 12",
                              "xyz 3456-7890", "3456-789", "2010-2015", "1939-1945"}) {
        // The year spans have the same four-and-four digit shape as 3456-7890, yet must give no
        // candidate.
        EXPECT_EQ(telephone(none), std::vector<Cand>{}) << none;
    }
    // The number is read, but not with a five-digit extension.
    const std::vector<Cand> long_extension = telephone("11 98765-4321 ramal 12345");
    ASSERT_EQ(long_extension.size(), 1u);
    EXPECT_EQ(long_extension[0].end, 13u);
}

TEST(PortugueseTelephone, Verbalizer) {
    namespace tel = pt::verbalizers::telephone;
    // The blank ending country_code is kept and another follows it, hence two in the result.
    EXPECT_EQ(tel::verbalize({str("country_code", "ligue para "), str("number_part", "um dois")}),
              "ligue para  um dois");
    // Here the blank ending number_part yields just one before the extension.
    EXPECT_EQ(tel::verbalize({str("number_part", "um dois "), str("extension", "ramal um")}), "um dois ramal um");
    EXPECT_EQ(tel::verbalize({str("number_part", "um dois"), {"preserve_order", tag::Value::true_value()}}),
              std::nullopt);
    // Same fields as an accepted token but in the wrong order: country_code has to come before
    // number_part.
    EXPECT_EQ(tel::verbalize({str("number_part", "um dois"), str("country_code", "mais um")}), std::nullopt);
    // A token without number_part has no reading.
    EXPECT_EQ(tel::verbalize({str("country_code", "mais um")}), std::nullopt);
}
