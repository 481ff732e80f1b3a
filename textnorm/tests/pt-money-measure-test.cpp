// Portuguese money and measures: the tags and weights of the money and measure classifiers,
// spans they refuse, and their verbalizers.

#include "pt-candidates.h"
#include "tag-fields.h"

#include "lang/pt/taggers/measure.h"
#include "lang/pt/taggers/money.h"
#include "lang/pt/verbalizers/measure.h"
#include "lang/pt/verbalizers/money.h"

#include <gtest/gtest.h>

namespace pt = talvex_textnorm::lang::pt;
namespace tag = talvex_textnorm::tag;
using pt_candidates::Cand;
using pt_candidates::candidates;
using textnorm_test::dict;
using textnorm_test::str;

namespace {

// The weight handed to the classifiers; expected weights are written relative to it, so the
// reductions stay visible.
constexpr int64_t W = 1100000;

// The candidate of the whole text, or none.
std::optional<Cand> whole(const std::vector<Cand> & found, const char * text) {
    // Candidate ends count code points, so the text is decoded before measuring: "0,05 €" is 6
    // code points but 8 bytes.
    const size_t length = talvex_textnorm::text::decode_utf8(text).size();
    for (const Cand & c : found) {
        if (c.end == length) {
            return c;
        }
    }
    // This result covers both no candidate at all and candidates that stop short, so the refusal
    // lists below say only that the whole text is not read.
    return std::nullopt;
}

}  // namespace

TEST(PortugueseMoney, Tags) {
    // Starts with a blank so it can follow the last field directly. It is wrapped in std::string
    // where it is used, because a literal and a char pointer cannot be added.
    const char * const PRESERVE = " preserve_order: true";
    // With cents, the amount comes before the currency wherever the symbol was written, and
    // preserve_order is set. Otherwise the written order stays: "US$ 5" puts the currency first
    // and "5 US$" the number. Three digits after the comma are no cents, so "€1,505" reads 505 as
    // a decimal part.
    const struct {
        const char * text;
        std::string fields;
        // Readings with preserve_order weigh 1000 less than W, and so does "R$ 1000000", whose
        // integer has the same reduction as a cardinal of one million.
        int64_t weight;
    } cases[] = {
        {"R$ 10,50",
         "integer_part: \"dez\" currency_maj: \"reais\" fractional_part: \"cinquenta\" currency_min: \"centavos\"" +
             std::string(PRESERVE),
         W - 1000},
        {"0,05 €", "fractional_part: \"cinco\" currency_min: \"centavos\"" + std::string(PRESERVE), W - 1000},
        {"R$ 1,01",
         "integer_part: \"um\" currency_maj: \"real\" fractional_part: \"um\" currency_min: \"centavo\"" +
             std::string(PRESERVE),
         W - 1000},
        {"1 £", "integer_part: \"um\" currency_maj: \"libra esterlina\"", W},
        {"US$ 5", "currency_maj: \"dólares americanos\" integer_part: \"cinco\"", W},
        {"R$ 1", "currency_maj: \"real\" integer_part: \"um\"", W},
        {"5 US$", "integer_part: \"cinco\" currency_maj: \"dólares americanos\"", W},
        {"R$ 2 milhões", "currency_maj: \"reais\" integer_part: \"dois\" quantity: \"milhões\"", W},
        // No cents to say after ",00".
        {"R$ 1,00", "integer_part: \"um\" currency_maj: \"real\" preserve_order: true", W - 1000},
        {"€1,505", "currency_maj: \"euros\" integer_part: \"um\" fractional_part: \"quinhentos e cinco\"", W},
        {"1,505 €", "integer_part: \"um\" fractional_part: \"quinhentos e cinco\" currency_maj: \"euros\"", W},
        {"R$ 1.000", "currency_maj: \"reais\" integer_part: \"mil\"", W},
        // Grouped thousands before the cents read as their value.
        {"R$ 1.000,50",
         "integer_part: \"mil\" currency_maj: \"reais\" fractional_part: \"cinquenta\" currency_min: \"centavos\" "
         "preserve_order: true",
         W - 1000},
        {"R$ 1000000", "currency_maj: \"reais\" integer_part: \"um milhão\"", W - 1000},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(whole(candidates(pt::taggers::money::Money(), W, c.text), c.text),
                  (Cand{talvex_textnorm::text::decode_utf8(c.text).size(), c.weight, "money { " + c.fields + " }"}))
            << c.text;
    }
    // Refused as whole texts: a symbol without an amount, a quantity word before a trailing
    // symbol, a currency named twice, an amount without a currency, and a word that is no number.
    for (const char * none : {"R$", "1 milhão €", "R$ 2 mil reais", "10,50", "R$ abc"}) {
        EXPECT_EQ(whole(candidates(pt::taggers::money::Money(), W, none), none), std::nullopt) << none;
    }
}

TEST(PortugueseMoney, Verbalizer) {
    namespace money = pt::verbalizers::money;
    // The flag is a true value, not the string "true" that the sign field of a number uses.
    const tag::Field preserve{"preserve_order", tag::Value::true_value()};
    EXPECT_EQ(money::verbalize({str("integer_part", "dez"), str("currency_maj", "reais"),
                                str("fractional_part", "cinquenta"), str("currency_min", "centavos"), preserve}),
              "dez reais e cinquenta centavos");
    // Cents may stand alone, but only with the order flag; the next case has the same fields
    // without it and is refused.
    EXPECT_EQ(money::verbalize({str("fractional_part", "cinco"), str("currency_min", "centavos"), preserve}),
              "cinco centavos");
    EXPECT_EQ(money::verbalize({str("fractional_part", "cinco"), str("currency_min", "centavos")}), std::nullopt);
    // The number agrees with the currency's gender, which is worked out here: the tag holds "um"
    // and the feminine "libra" turns it into "uma".
    EXPECT_EQ(money::verbalize({str("integer_part", "um"), str("currency_maj", "libra esterlina")}),
              "uma libra esterlina");
    // "milhões" takes "de" before the currency, whether it comes as a quantity or, as in the next
    // case, at the end of the integer. "mil" takes none.
    EXPECT_EQ(money::verbalize({str("integer_part", "dois"), str("quantity", "milhões"), str("currency_maj", "reais")}),
              "dois milhões de reais");
    EXPECT_EQ(money::verbalize({str("integer_part", "dois milhões"), str("currency_maj", "reais")}),
              "dois milhões de reais");
    EXPECT_EQ(money::verbalize({str("integer_part", "dois"), str("quantity", "mil"), str("currency_maj", "reais")}),
              "dois mil reais");
    // Written symbol first, the order is found by the field permutation.
    EXPECT_EQ(money::verbalize({str("currency_maj", "reais"), str("integer_part", "dois")}), std::nullopt);
    // An unknown field after a complete amount refuses the token instead of being skipped.
    EXPECT_EQ(money::verbalize({str("integer_part", "um"), str("currency_maj", "real"), str("x", "y")}), std::nullopt);
    EXPECT_EQ(money::verbalize({}), std::nullopt);
}

TEST(PortugueseMeasure, Tags) {
    // Builds the number part of the expected tag for an unsigned cardinal; signs, decimals and
    // fractions are written out in the table.
    const auto card = [](const char * words) { return std::string("cardinal { integer: \"") + words + "\" }"; };
    // The unit is singular only for the cardinal one, with or without a minus sign. Decimals and
    // fractions take the plural even below one, so "0,5 kg" and "1/2 kg" both carry "quilos".
    const struct {
        const char * text;
        std::string number;
        // A unit of several words is joined with no-break spaces, as in "metros quadrados".
        const char * units;
    } cases[] = {
        {"5 km", card("cinco"), "quilômetros"},
        {"10km", card("dez"), "quilômetros"},
        {"1 h", card("um"), "hora"},
        {"1 kg", card("um"), "quilo"},
        {"-1 kg", "cardinal { negative: \"true\" integer: \"um\" }", "quilo"},
        {"1 °C", card("um"), "grau\u00A0celsius"},
        {"2 °C", card("dois"), "graus\u00A0celsius"},
        {"2 °F", card("dois"), "graus\u00A0fahrenheit"},
        {"10 m²", card("dez"), "metros\u00A0quadrados"},
        {"5  kg", card("cinco"), "quilos"},
        {"1,5 kg", "decimal { integer_part: \"um\" fractional_part: \"cinco\" }", "quilos"},
        {"0,5 kg", "decimal { integer_part: \"zero\" fractional_part: \"cinco\" }", "quilos"},
        {"2 mil km", "decimal { integer_part: \"dois\" quantity: \"mil\" }", "quilômetros"},
        {"3/4 l", "fraction { numerator: \"três\" denominator: \"quarto\" morphosyntactic_features: \"ordinal\" }",
         "litros"},
        {"1/2 kg", "fraction { numerator: \"um\" denominator: \"meio\" morphosyntactic_features: \"ordinal\" }",
         "quilos"},
    };
    for (const auto & c : cases) {
        // The number keeps its own class inside the measure tag and comes before the unit, the
        // order the verbalizer requires.
        const std::string want = "measure { " + c.number + " units: \"" + c.units + "\" }";
        EXPECT_EQ(whole(candidates(pt::taggers::measure::Measure(), W, c.text), c.text),
                  (Cand{talvex_textnorm::text::decode_utf8(c.text).size(), W, want}))
            << c.text;
    }
    // A cardinal may have two blanks before its unit, as "5  kg" shows above, but a decimal may
    // not, nor a tab. The others fail on a leading zero, an unknown or longer unit, a missing
    // number or an unfinished fraction.
    for (const char * none : {"01 kg", "1,5  kg", "1,5\tkg", "5 k", "km", "5 kmh", "1/ kg"}) {
        EXPECT_EQ(whole(candidates(pt::taggers::measure::Measure(), W, none), none), std::nullopt) << none;
    }
}

TEST(PortugueseMeasure, Verbalizer) {
    namespace measure = pt::verbalizers::measure;
    // The tag holds the masculine number; the gender of the unit changes it here, to "uma" before
    // "hora" and "duas" before "horas", while "quilos" leaves "dois" alone.
    EXPECT_EQ(measure::verbalize({dict("cardinal", {str("integer", "um")}), str("units", "hora")}), "uma hora");
    EXPECT_EQ(measure::verbalize({dict("cardinal", {str("integer", "vinte e dois")}), str("units", "horas")}),
              "vinte e duas horas");
    EXPECT_EQ(measure::verbalize({dict("cardinal", {str("integer", "dois")}), str("units", "quilos")}), "dois quilos");
    EXPECT_EQ(measure::verbalize({dict("decimal", {str("integer_part", "um"), str("fractional_part", "cinco")}),
                                  str("units", "quilos")}),
              "um vírgula cinco quilos");
    // A fraction is linked to its unit by "de", and the plural "litros" from the tag is spoken in
    // the singular.
    EXPECT_EQ(measure::verbalize({dict("fraction", {str("numerator", "três"), str("denominator", "quarto"),
                                                    str("morphosyntactic_features", "ordinal")}),
                                  str("units", "litros")}),
              "três quartos de litro");
    // The unit must follow the number, and an extra field refuses the measure both inside the
    // nested number and after the unit.
    EXPECT_EQ(measure::verbalize({str("units", "quilos"), dict("cardinal", {str("integer", "dois")})}), std::nullopt);
    EXPECT_EQ(measure::verbalize({dict("cardinal", {str("integer", "dois"), str("x", "y")}), str("units", "quilos")}),
              std::nullopt);
    EXPECT_EQ(measure::verbalize({dict("cardinal", {str("integer", "dois")}), str("units", "kg"), str("x", "y")}),
              std::nullopt);
}
