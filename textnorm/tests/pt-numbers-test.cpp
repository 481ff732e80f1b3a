// Portuguese number readings: the cardinal tagger's words and weights, ordinals, decimals
// and fractions, as candidates of their classifiers and as spoken text.

#include "pt-candidates.h"

#include "lang/pt/taggers/cardinal.h"
#include "lang/pt/taggers/decimal.h"
#include "lang/pt/taggers/fraction.h"
#include "lang/pt/taggers/ordinal.h"

#include <gtest/gtest.h>

namespace pt = talvex_textnorm::lang::pt;
using pt_candidates::Cand;
using pt_candidates::candidates;

namespace {

// The weight handed to the classifiers. A result of 1099000 is 1000 less, and 100000 is a million
// less.
constexpr int64_t W = 1100000;

// The sign field is written before the integer, which is the order the cardinal verbalizer
// accepts.
std::string cardinal_tag(const std::string & words, bool negative = false) {
    return std::string("cardinal { ") + (negative ? "negative: \"true\" " : "") + "integer: \"" + words + "\" }";
}

}  // namespace

TEST(PortugueseCardinal, WordsAndWeights) {
    // The last group that is not zero is joined by "e" when it is at most 100 or a round hundred:
    // 1100 gives "mil e cem", 1200 "mil e duzentos", but 1101 "mil cento e um". The same holds for
    // higher groups, so 2500000 ends in "e quinhentos mil" and 1250000000000000 has no "e" before
    // its 250 trillions.
    const struct {
        const char * digits;
        const char * words;
        // The weight depends on the size: values from one million to below two million lose 1000,
        // while 2000000 keeps W. The cases with ten or more digits drop to 100000.
        int64_t weight;
    } cases[] = {
        {"0", "zero", W},
        {"21", "vinte e um", W},
        {"100", "cem", W},
        {"101", "cento e um", W},
        {"110", "cento e dez", W},
        {"999", "novecentos e noventa e nove", W},
        {"1000", "mil", W},
        {"1001", "mil e um", W},
        {"1010", "mil e dez", W},
        {"1100", "mil e cem", W},
        {"1101", "mil cento e um", W},
        {"1200", "mil e duzentos", W},
        {"2001", "dois mil e um", W},
        {"21000", "vinte e um mil", W},
        {"100000", "cem mil", W},
        {"1000000", "um milhão", 1099000},
        {"1000001", "um milhão e um", 1099000},
        {"2000000", "dois milhões", W},
        {"2500000", "dois milhões e quinhentos mil", W},
        {"1234567", "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete", 1099000},
        {"1000000000", "um bilhão", 100000},
        {"1000000001", "um bilhão e um", 100000},
        {"1000001000", "um bilhão e mil", 100000},
        {"2002000000", "dois bilhões e dois milhões", 100000},
        {"1000000000000", "um trilhão", 100000},
        {"1000000000000000000", "um quintilhão", 100000},
        {"1250000000000000", "um quatrilhão duzentos e cinquenta trilhões", 100000},
        {"1000500000000000", "um quatrilhão e quinhentos bilhões", 100000},
    };
    for (const auto & c : cases) {
        const std::vector<Cand> got = candidates(pt::taggers::Cardinal(), W, c.digits);
        // The digits are ASCII, so the byte length equals the end in code points. Comparing whole
        // vectors also proves that there is no second candidate.
        const std::vector<Cand> want = {{std::string(c.digits).size(), c.weight, cardinal_tag(c.words)}};
        EXPECT_EQ(got, want) << c.digits;
    }
}

TEST(PortugueseCardinal, SpansOverGroupsSignsAndRejects) {
    using V = std::vector<Cand>;
    // Groups divided by single blanks are separate words, so there is one candidate for each
    // longer span: 1, then 1 000, then 1 000 000, with the last one taking the weight of a
    // million.
    EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, "1 000 000"),
              (V{{1, W, cardinal_tag("um")}, {5, W, cardinal_tag("mil")}, {9, 1099000, cardinal_tag("um milhão")}}));
    EXPECT_EQ(
        candidates(pt::taggers::Cardinal(), W, "123.456.789"),
        (V{{11, W,
            cardinal_tag("cento e vinte e três milhões quatrocentos e cinquenta e seis mil setecentos e oitenta e "
                         "nove")}}));
    // Points keep the groups within one word, so there is only the full span and no shorter
    // reading of the 1.
    EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, "1.000"), (V{{5, W, cardinal_tag("mil")}}));
    EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, "-5"), (V{{2, W, cardinal_tag("cinco", true)}}));
    // The sign is kept for zero as well, and it counts towards the end position.
    EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, "-0"), (V{{2, W, cardinal_tag("zero", true)}}));
    // Two blanks stop the groups: only «1» is tried.
    EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, "1  000"), (V{{1, W, cardinal_tag("um")}}));
    // Up to 21 digits, the short scale; 22 digits are not read.
    EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, "2" + std::string(15, '0')),
              (V{{16, 100000, cardinal_tag("dois quatrilhões")}}));
    // A refused word yields nothing, not even its leading digits: "5," gives no 5. The refusals
    // cover leading zeros, comma grouping, groups that are not three digits long, a start on a
    // blank and numbers that are too long.
    for (const char * none : {"01", "000", "1,000", "10.00", "1234.567", "5,", "1.00", "abc", " 1",
                              "1000000000000000000000000", "2000000000000000000000"}) {
        EXPECT_EQ(candidates(pt::taggers::Cardinal(), W, none), V{}) << none;
    }
}

TEST(PortugueseOrdinal, WordsAndGender) {
    // The words in the tag stay masculine for both signs: "2.ª" holds "segundo" with gender_fem,
    // and the ordinal verbalizer makes the feminine later. One point before the sign is allowed,
    // and the degree sign reads as the masculine one.
    const struct {
        const char * text;
        const char * integer;
        const char * gender;
    } cases[] = {
        {"1º", "primeiro", "gender_masc"},
        {"1.º", "primeiro", "gender_masc"},
        {"1°", "primeiro", "gender_masc"},
        {"2.ª", "segundo", "gender_fem"},
        {"10º", "décimo", "gender_masc"},
        {"11ª", "décimo primeiro", "gender_fem"},
        {"20º", "vigésimo", "gender_masc"},
        {"21ª", "vigésimo primeiro", "gender_fem"},
        {"99º", "nonagésimo nono", "gender_masc"},
        {"100º", "centésimo", "gender_masc"},
        {"101º", "centésimo primeiro", "gender_masc"},
        {"110º", "centésimo décimo", "gender_masc"},
        {"121ª", "centésimo vigésimo primeiro", "gender_fem"},
        {"200º", "ducentésimo", "gender_masc"},
        {"999º", "noningentésimo nonagésimo nono", "gender_masc"},
    };
    for (const auto & c : cases) {
        const std::string tag =
            std::string("ordinal { integer: \"") + c.integer + "\" morphosyntactic_features: \"" + c.gender + "\" }";
        // The length is taken after decoding because the ordinal signs use two bytes in UTF-8:
        // "1º" ends at 2, not 3.
        EXPECT_EQ(candidates(pt::taggers::ordinal::Ordinal(), W, c.text),
                  (std::vector<Cand>{{std::u32string(talvex_textnorm::text::decode_utf8(c.text)).size(), W, tag}}))
            << c.text;
    }
    // The readable range is 1 to 999 without leading zeros. There may be one point and one sign at
    // most, and nothing may stand before the digits or after the sign.
    for (const char * none : {"1000º", "1ºs", "ºs", "1", "0º", "00º", "01º", "1..º", "1ºº", "a1º"}) {
        EXPECT_EQ(candidates(pt::taggers::ordinal::Ordinal(), W, none), std::vector<Cand>{}) << none;
    }
}

TEST(PortugueseDecimal, TagTexts) {
    // A short fractional part is read as one number, "25" as "vinte e cinco", but the 15 digits of
    // the long case are read one by one, and 16 digits are refused. A point before three digits
    // groups thousands, so "1.500" is no decimal, while "98.5" is one and records its separator.
    // An integer part of 13 digits is too long, and quantity words must match in case and accent.
    const struct {
        const char * text;
        const char * tag;  // null: no reading
    } cases[] = {
        {"0,5", "decimal { integer_part: \"zero\" fractional_part: \"cinco\" }"},
        {"-0,25", "decimal { negative: \"true\" integer_part: \"zero\" fractional_part: \"vinte e cinco\" }"},
        {"0,5 milhão", "decimal { integer_part: \"zero\" fractional_part: \"cinco\" quantity: \"milhão\" }"},
        {"2 mil", "decimal { integer_part: \"dois\" quantity: \"mil\" }"},
        {"1,5milhões", "decimal { integer_part: \"um\" fractional_part: \"cinco\" quantity: \"milhões\" }"},
        {"3,14", "decimal { integer_part: \"três\" fractional_part: \"catorze\" }"},
        {"1,123456789012345",
         "decimal { integer_part: \"um\" fractional_part: \"um dois três quatro cinco seis sete "
         "oito nove zero um dois três quatro cinco\" }"},
        {"2", nullptr},
        {"1.234,5", "decimal { integer_part: \"mil duzentos e trinta e quatro\" fractional_part: \"cinco\" }"},
        {"12.345.678,9",
         "decimal { integer_part: \"doze milhões trezentos e quarenta e cinco mil seiscentos e setenta e oito\" "
         "fractional_part: \"nove\" }"},
        {"1.23,5", nullptr},
        {"98.5", "decimal { integer_part: \"noventa e oito\" fractional_part: \"cinco\" separator: \"ponto\" }"},
        {"1.500", nullptr},
        {"1.5.5", nullptr},
        {",5", nullptr},
        {"05,5", nullptr},
        {"1,5,5", nullptr},
        {"--0,5", nullptr},
        {"1,1234567890123456", nullptr},
        {"1234567890123,5", nullptr},
        {"1234567890123 mil", nullptr},
        {"2 Mil", nullptr},
        {"2 milhao", nullptr},
    };
    for (const auto & c : cases) {
        // tag reads the whole text or nothing, so this table tests the reading alone, apart from
        // the choice of spans checked after the loop.
        const std::optional<talvex_textnorm::lang::pt::graph_utils::Tagged> got =
            pt::taggers::decimal::tag(talvex_textnorm::text::decode_utf8(c.text));
        if (c.tag == nullptr) {
            EXPECT_FALSE(got) << c.text;
        } else {
            // The result is dereferenced below, so a missing reading ends the test here, and the
            // cases after it are not run.
            ASSERT_TRUE(got) << c.text;
            EXPECT_EQ(got->text, c.tag) << c.text;
            // No decimal in the table changes the weight it is given, not even the ones with a
            // quantity word.
            EXPECT_EQ(got->adjust, 0) << c.text;
        }
    }
    // «1,5 milhões.»: the second word is not a quantity word, so only «1,5» is read.
    const std::vector<Cand> got = candidates(pt::taggers::decimal::Decimal(), W, "1,5 milhões.");
    // The size is checked first because got[0] on an empty vector would be undefined.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].end, 3u);
}

TEST(PortugueseFraction, TagTexts) {
    // The last field tells how the denominator is read. "ordinal" goes with words such as "meio",
    // "terço" and "milésimo", "avos" with a plain number such as "onze", and "slash" with two
    // plain numbers. A denominator of four digits does not settle it alone: 4/2020 is "slash" but
    // 1/2000 is "avos". Blanks must stand on both sides of the slash or on neither, and U+2044
    // works like the ordinary slash.
    const struct {
        const char * text;
        const char * fields;  // null: no reading
    } cases[] = {
        {"1/2", "numerator: \"um\" denominator: \"meio\" morphosyntactic_features: \"ordinal\""},
        {"3/4", "numerator: \"três\" denominator: \"quarto\" morphosyntactic_features: \"ordinal\""},
        {"2/3", "numerator: \"dois\" denominator: \"terço\" morphosyntactic_features: \"ordinal\""},
        {"5/11", "numerator: \"cinco\" denominator: \"onze\" morphosyntactic_features: \"avos\""},
        {"1/10", "numerator: \"um\" denominator: \"décimo\" morphosyntactic_features: \"ordinal\""},
        {"1/100", "numerator: \"um\" denominator: \"centésimo\" morphosyntactic_features: \"ordinal\""},
        {"1/1000", "numerator: \"um\" denominator: \"milésimo\" morphosyntactic_features: \"ordinal\""},
        {"1/20", "numerator: \"um\" denominator: \"vinte\" morphosyntactic_features: \"avos\""},
        {"1/1", "numerator: \"um\" denominator: \"um\" morphosyntactic_features: \"avos\""},
        {"-1/3", "negative: \"true\" numerator: \"um\" denominator: \"terço\" morphosyntactic_features: \"ordinal\""},
        {"1 1/2", "integer_part: \"um\" numerator: \"um\" denominator: \"meio\" morphosyntactic_features: \"ordinal\""},
        {"2 / 3", "numerator: \"dois\" denominator: \"terço\" morphosyntactic_features: \"ordinal\""},
        {"1.000/3", "numerator: \"mil\" denominator: \"terço\" morphosyntactic_features: \"ordinal\""},
        // The number of an act and its year.
        {"8.666/93", "numerator: \"oito mil seiscentos e sessenta e seis\" denominator: \"noventa e três\" "
                     "morphosyntactic_features: \"slash\""},
        {"4/2020", "numerator: \"quatro\" denominator: \"dois mil e vinte\" morphosyntactic_features: \"slash\""},
        {"1/2000", "numerator: \"um\" denominator: \"dois mil\" morphosyntactic_features: \"avos\""},
        {"1\u20442", "numerator: \"um\" denominator: \"meio\" morphosyntactic_features: \"ordinal\""},
        {"2 /3", nullptr},
        {"2/ 3", nullptr},
        {"/2", nullptr},
        {"1/", nullptr},
        {"1/2a", nullptr},
        {"- 1/2", nullptr},
        {"12", nullptr},
        {"01/2", nullptr},
    };
    for (const auto & c : cases) {
        // As with decimals, the whole text must be a fraction, so "1/2a" gives nothing although it
        // begins with one.
        const std::optional<talvex_textnorm::lang::pt::graph_utils::Tagged> got =
            pt::taggers::fraction::tag(talvex_textnorm::text::decode_utf8(c.text));
        if (c.fields == nullptr) {
            EXPECT_FALSE(got) << c.text;
        } else {
            ASSERT_TRUE(got) << c.text;
            // Only the text is compared here; the weight adjustment of a fraction is not checked
            // in this loop.
            EXPECT_EQ(got->text, std::string("fraction { ") + c.fields + " }") << c.text;
        }
    }
    // Only spans of numeric words are tried: «1 1/2» as two words, «2 / 3» as three.
    const std::vector<Cand> mixed = candidates(pt::taggers::fraction::Fraction(), W, "1 1/2 kg");
    // The span "1" alone is no fraction and "kg" is not numeric, so the two-word span is the only
    // candidate.
    ASSERT_EQ(mixed.size(), 1u);
    // End 5 takes in the integer part, the blank and "1/2", and leaves out the blank before "kg".
    EXPECT_EQ(mixed[0].end, 5u);
    // The search begins at the first word and does not move on, so the fraction behind "meio" is
    // not found from there.
    EXPECT_EQ(candidates(pt::taggers::fraction::Fraction(), W, "meio 1/2"), std::vector<Cand>{});
}
