// French token verbalization: the field shapes each class accepts, name tokens, and the
// ordinal and fraction forms.

#include "lang/fr/mod.h"
#include "lang/fr/verbalizers/ordinal.h"
#include "tag-fields.h"
#include "tag.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace fr = talvex_textnorm::lang::fr;

namespace {

// The spoken words of one token written as tag text, or "<none>".
std::string spoken(const std::string & tag_text) {
    const auto tokens = talvex_textnorm::tag::parse(tag_text);
    if (!tokens || tokens->size() != 1) {
        return "<malformed>";
    }
    const std::optional<std::string> words = fr::verbalize(tokens->front());
    return words ? *words : "<none>";
}

// Taking the array by reference keeps its length N, so a new row is run without a count to update.
// The left side of the comparison is a std::string, so the texts are compared and not the
// pointers.
template <size_t N> void check(const std::pair<const char *, const char *> (&cases)[N]) {
    for (const auto & [tag_text, words] : cases) {
        EXPECT_EQ(spoken(tag_text), words) << tag_text;
    }
}

}  // namespace

TEST(FrenchVerbalize, NamesAndClasses) {
    // A cardinal takes negative with "true" and refuses "false", refuses preserve_order, and its
    // class name is matched with its case.
    const std::pair<const char *, const char *> cases[] = {
        {"cardinal { negative: \"true\" integer: \"cinq\" }", "moins cinq"},
        {"cardinal { negative: \"false\" integer: \"cinq\" }", "<none>"},
        {"cardinal { integer: \"cinq\" preserve_order: true }", "<none>"},
        {"Cardinal { integer: \"cinq\" }", "<none>"},
        {"time { hours: \"cinq\" }", "<none>"},
        {"money { integer_part: \"cinq\" }", "<none>"},
    };
    check(cases);
    // Name tokens speak their value, no-break spaces as blanks; an ordinary blank is refused.
    const std::string with_nbsp = "pour\u00A0cent";
    // These tokens are built from fields directly, with no tag parsing in between. The no-break
    // space is two bytes in UTF-8 and comes out as one ordinary blank.
    EXPECT_EQ(fr::verbalize({textnorm_test::str("name", with_nbsp)}), std::optional<std::string>("pour cent"));
    EXPECT_EQ(fr::verbalize({textnorm_test::str("name", "pour cent")}), std::nullopt);
}

TEST(FrenchVerbalize, Decimals) {
    // An integer part alone is refused: a fractional part or a quantity has to follow. The word
    // "virgule" comes with the fractional part, so "deux" with "millions" has none. A repeated
    // preserve_order is harmless, but an unknown field such as sign refuses the whole token.
    const std::pair<const char *, const char *> cases[] = {
        {"decimal { integer_part: \"deux\" }", "<none>"},
        {"decimal { integer_part: \"deux\" quantity: \"millions\" }", "deux millions"},
        {"decimal { integer_part: \"deux\" fractional_part: \"cinq\" quantity: \"milliards\" preserve_order: true "
         "preserve_order: true }",
         "deux virgule cinq milliards"},
        {"decimal { negative: \"true\" integer_part: \"un\" fractional_part: \"cinq\" }", "moins un virgule cinq"},
        {"decimal { integer_part: \"deux\" fractional_part: \"cinq\" sign: \"x\" }", "<none>"},
    };
    check(cases);
}

TEST(FrenchVerbalize, Dates) {
    // A month needs a day or a year beside it, and a day with a year but no month is refused.
    // Values pass through unchanged, even the blank at the end of "mai ".
    const std::pair<const char *, const char *> cases[] = {
        {"date { day: \"douze\" month: \"mars\" year: \"deux mille\" preserve_order: true }",
         "douze mars deux mille"},
        {"date { day: \"le cinq\" month: \"mai \" preserve_order: true}", "le cinq mai "},
        {"date { month: \"mars\" year: \"deux mille\" }", "mars deux mille"},
        {"date { year: \"thirties\" preserve_order: true }", "thirties"},
        {"date { month: \"mars\" }", "<none>"},
        {"date { day: \"douze\" year: \"deux mille\" }", "<none>"},
        {"date { day: \"douze\" month: \"mars\" era: \"x\" }", "<none>"},
    };
    check(cases);
}

TEST(FrenchVerbalize, Ordinals) {
    // The text before the last blank is the integer, the rest is the feature. "un" alone becomes
    // "premier" or "première", yet ends in "unième" inside a compound. The stem may change too:
    // "quatre" loses its e, "neuf" turns to "neuv", "cents" drops its s.
    const std::pair<const char *, const char *> features[] = {
        {"un ier", "premier"},          {"un ière", "première"},
        {"un ième", "premier"},        {"deux ième", "deuxième"},
        {"trois ième", "troisième"},    {"quatre ième", "quatrième"},
        {"neuf ième", "neuvième"},      {"dix-neuf ième", "dix-neuvième"},
        {"vingt et un ième", "vingt et unième"}, {"soixante et onze ième", "soixante et onzième"},
        {"soixante-douze ième", "soixante-douzième"}, {"deux cents ième", "deux centième"},
        {"mille ième", "millième"},     {"deux ièmes", "deuxièmes"},
        {"quatre ièmes", "quatrièmes"},
    };
    for (const auto & [words, expected] : features) {
        const std::string w = words;
        // The last blank is the cut, since the integer may hold blanks itself: "vingt et un ième"
        // gives "vingt et un" and "ième".
        const size_t cut = w.rfind(' ');
        EXPECT_EQ(spoken("ordinal { integer: \"" + w.substr(0, cut) + "\" morphosyntactic_features: \"" +
                         w.substr(cut + 1) + "\" }"),
                  expected)
            << words;
    }
    // The feature "ier" belongs to "un". With "cinq" the form list is empty, which the next check
    // sees as a refusal of the whole token.
    EXPECT_TRUE(fr::verbalizers::ordinal::outputs("cinq", "ier").empty());
    EXPECT_EQ(spoken("ordinal { integer: \"cinq\" morphosyntactic_features: \"ier\" }"), "<none>");
    EXPECT_EQ(spoken("ordinal { integer: \"deux\" morphosyntactic_features: \"ième\" x: \"y\" }"), "<none>");
    // Field order counts: the same two fields are accepted above with the integer first.
    EXPECT_EQ(spoken("ordinal { morphosyntactic_features: \"ième\" integer: \"deux\" }"), "<none>");
}

TEST(FrenchVerbalize, Fractions) {
    // The lead is raw tag text put before the numerator, so it must be empty or end in a blank.
    auto fraction = [](const char * lead, const char * numerator, const char * denominator, const char * features) {
        return spoken(std::string("fraction { ") + lead + "numerator: \"" + numerator + "\" denominator: \"" +
                      denominator + "\" morphosyntactic_features: \"" + features + "\" }");
    };
    // The denominators two, three and four have words of their own. "demi" and "quart" replace the
    // ordinal, and "tiers" is the same in singular and plural.
    EXPECT_EQ(fraction("", "un", "deux", "ième"), "un demi");
    EXPECT_EQ(fraction("", "trois", "quatre", "ièmes"), "trois quarts");
    EXPECT_EQ(fraction("", "un", "quatre", "ième"), "un quart");
    EXPECT_EQ(fraction("", "deux", "trois", "ièmes"), "deux tiers");
    EXPECT_EQ(fraction("", "un", "trois", "ième"), "un tiers");
    EXPECT_EQ(fraction("", "un", "un", "ième"), "un tout");
    // Other denominators take the ordinal form, with the plural s coming from the feature "ièmes".
    EXPECT_EQ(fraction("", "cinq", "dix", "ièmes"), "cinq dixièmes");
    EXPECT_EQ(fraction("", "un", "cent", "ième"), "un centième");
    // After an integer part the numerator "un" is dropped before "demi", while "trois quarts"
    // below keeps its numerator.
    EXPECT_EQ(fraction("integer_part: \"un\" ", "un", "deux", "ième"), "un et demi");
    EXPECT_EQ(fraction("integer_part: \"deux\" ", "trois", "quatre", "ièmes"), "deux et trois quarts");
    EXPECT_EQ(fraction("negative: \"true\" ", "un", "deux", "ième"), "moins un demi");
    EXPECT_EQ(fraction("negative: \"yes\" ", "un", "deux", "ième"), "<none>");
    // The feature field is required, even for "deux", whose spoken form "demi" does not show it.
    EXPECT_EQ(spoken("fraction { numerator: \"un\" denominator: \"deux\" }"), "<none>");
}
