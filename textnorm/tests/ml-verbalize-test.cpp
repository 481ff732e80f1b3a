// The Malayalam verbalizers: each class's field shapes, the words they join and the
// shapes they refuse.

#include "lang/ml/verbalize.h"
#include "tag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace tag = talvex_textnorm::tag;
namespace verbalize = talvex_textnorm::lang::ml::verbalize;

// The words of one token written as tag text, in the order written.
std::optional<std::string> spoken(const std::string & tag_text) {
    // The parser takes whole token blocks, so the case text is put inside one. The string is a
    // named local because parsed fields are views into it and must stay readable until the words
    // are built.
    const std::string wrapped = "tokens { " + tag_text + " }";
    const auto tokens = tag::parse(wrapped);
    if (!tokens || tokens->size() != 1 || (*tokens)[0].size() != 1) {
        // A marker instead of nullopt keeps a mistyped case from passing as a refusal in the test
        // that expects nullopt.
        return "<unparsed>";
    }
    // The one top-level field is the tokens wrapper, so its dict holds the class field and the
    // verbalizer sees the class name with its contents.
    return verbalize::one((*tokens)[0][0].value.dict);
}

// Some words change as they join: a denominator takes a case ending (നാല് gives നാലിൽ, while കാൽ
// stays), the hour ഒന്ന് becomes ഒരു before മണി, and a zero integer part drops the major currency,
// leaving അൻപത് പൈസ. A no-break space in a name comes out as a plain blank.
TEST(MlVerbalize, ClassesJoinTheirWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"ഒന്ന്\u00A0രണ്ട്\"", "ഒന്ന് രണ്ട്"},
        {"cardinal { negative: \"true\" integer: \"അഞ്ച്\" }", "മൈനസ് അഞ്ച്"},
        {"decimal { integer_part: \"രണ്ട്\" fractional_part: \"അഞ്ച്\" }", "രണ്ട് ദശാംശം അഞ്ച്"},
        {"decimal { integer_part: \"അഞ്ച്\" quantity: \"കോടി\" }", "അഞ്ച് കോടി"},
        {"fraction { denominator: \"നാല്\" numerator: \"മൂന്ന്\" }", "നാലിൽ മൂന്ന്"},
        {"fraction { denominator: \"ലക്ഷം\" numerator: \"ഒന്ന്\" }", "ലക്ഷത്തിൽ ഒന്ന്"},
        {"fraction { denominator: \"കാൽ\" numerator: \"ഒന്ന്\" }", "കാൽ ഒന്ന്"},
        {"money { integer_part: \"പൂജ്യം\" currency_maj: \"രൂപ\" fractional_part: \"അൻപത്\" currency_min: \"പൈസ\" }",
         "അൻപത് പൈസ"},
        {"money { currency_maj: \"രൂപ\" integer_part: \"അഞ്ച്\" }", "അഞ്ച് രൂപ"},
        {"time { hours: \"ഒന്ന്\" }", "ഒരു മണി"},
        {"time { day_period: \"രാവിലെ\" hours: \"ഏഴ്\" minutes: \"പതിനഞ്ച്\" zone: \"ഐ എസ് ടി\" }",
         "രാവിലെ ഏഴ് പതിനഞ്ച് ഐ എസ് ടി"},
        {"date { month: \"ജനുവരി\" year: \"രണ്ടായിരം\" }", "ജനുവരി രണ്ടായിരം"},
        {"telephone { number_part: \"ഒന്ന് രണ്ട് \" }", "ഒന്ന് രണ്ട്"},
        {"telephone { number_part: \"ഒന്ന് രണ്ട്\" }", "ഒന്ന് രണ്ട്"},
        {"electronic { domain: \"a123b.in\" }", "a ഒന്ന് രണ്ട് മൂന്ന് b ഡോട്ട് in"},
        {"electronic { username: \"x_y\" domain: \"b.com\" }", "x അണ്ടർസ്കോർ y അറ്റ് b ഡോട്ട് com"},
        {"roman { preserve_order: true key_cardinal: \"ഭാഗം\" integer: \"II\" }", "ഭാഗം രണ്ട്"},
        {"roman { preserve_order: true default_ordinal: \"രണ്ടാം\" key_cardinal: \"ഭാഗം\" }", "രണ്ടാം ഭാഗം"},
        {"measure { morphosyntactic_features: \"മണിക്കൂറിൽ\" cardinal { integer: \"അഞ്ച്\" } units: \"കിലോമീറ്റർ\" "
         "preserve_order: true }",
         "മണിക്കൂറിൽ അഞ്ച് കിലോമീറ്റർ"},
    };
    for (const auto & [t, words] : cases) {
        EXPECT_EQ(spoken(t), std::optional<std::string>(words)) << t;
    }
}

// The refused tokens sit close to accepted ones: a minor amount needs its currency_min, seconds
// need minutes, a day needs its month, and an integer part alone is no decimal.
TEST(MlVerbalize, MisshapenTokensGiveNothing) {
    const char * cases[] = {
        "cardinal { negative: \"false\" integer: \"അഞ്ച്\" }",
        "decimal { integer_part: \"രണ്ട്\" }",
        "money { preserve_order: true currency_maj: \"ഡോളർ ഡോളർ\" integer_part: \"അഞ്ച്\" }",
        "money { currency_maj: \"ഫ്രാങ്ക്\" integer_part: \"അഞ്ച്\" }",
        "money { integer_part: \"അഞ്ച്\" currency_maj: \"രൂപ\" fractional_part: \"അൻപത്\" }",
        "time { hours: \"ഏഴ്\" seconds: \"പത്ത്\" }",
        "date { day: \"അഞ്ച്\" year: \"രണ്ടായിരം\" }",
        "date { month: \"ജനുവരി\" }",
        "roman { preserve_order: true key_cardinal: \"ഭാഗം\" integer: \"XL\" }",
        "ordinal { integer: \"ഒന്നാം\" extra: \"x\" }",
    };
    for (const char * t : cases) {
        EXPECT_EQ(spoken(t), std::nullopt) << t;
    }
}

TEST(MlVerbalize, CaseEndingsJoinTheLastWord) {
    // The final virama gives way to the vowel sign ി before the ending.
    EXPECT_EQ(verbalize::with_ending("പതിനഞ്ച്", "ന്"), "പതിനഞ്ചിന്");
    // A final ം turns into ത്തി before ൽ.
    EXPECT_EQ(verbalize::with_ending("രണ്ടായിരം", "ൽ"), "രണ്ടായിരത്തിൽ");
    // After the vowel of മണി the ending itself changes, from ന് to ക്ക്.
    EXPECT_EQ(verbalize::with_ending("പത്ത് മണി", "ന്"), "പത്ത് മണിക്ക്");
    // This ending already brings its ത്തി, so the word only loses its ം.
    EXPECT_EQ(verbalize::with_ending("ആയിരം", "ത്തിലധികം"), "ആയിരത്തിലധികം");
    // Without a final ം to replace, both parts stay whole and a hyphen joins them.
    EXPECT_EQ(verbalize::with_ending("നൂറ്", "ത്തിലധികം"), "നൂറ്-ത്തിലധികം");
    // Before കളിൽ the virama becomes ു, where ൽ would take ി.
    EXPECT_EQ(verbalize::with_ending("തൊണ്ണൂറ്", "കളിൽ"), "തൊണ്ണൂറുകളിൽ");
    // Here the final ം and the ക of the ending merge into ങ്ങ.
    EXPECT_EQ(verbalize::with_ending("രണ്ടായിരം", "കളിൽ"), "രണ്ടായിരങ്ങളിൽ");
    // The chillu ർ opens into റ so that it can carry the vowel sign.
    EXPECT_EQ(verbalize::with_ending("പത്ത് കിലോമീറ്റർ", "ൽ"), "പത്ത് കിലോമീറ്ററിൽ");
    EXPECT_EQ(verbalize::with_ending("അഞ്ച് മണിക്കൂർ", "ൽ"), "അഞ്ച് മണിക്കൂറിൽ");
    // A glide യ parts the final vowel from the ending.
    EXPECT_EQ(verbalize::with_ending("രണ്ട് കോടി", "ൽ"), "രണ്ട് കോടിയിൽ");
    // In ഗ്രാം the ം becomes മ, not ത്തി as in രണ്ടായിരം, so the last letter alone does not decide
    // the form.
    EXPECT_EQ(verbalize::with_ending("നൂറ് ഗ്രാം", "ൽ"), "നൂറ് ഗ്രാമിൽ");
}

}  // namespace
