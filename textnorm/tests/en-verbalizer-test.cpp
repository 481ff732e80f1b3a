// The English verbalizers: the dispatch with its glue repair, the cardinal, ordinal,
// decimal, fraction and telephone classes, and the post-processing of the joined text.

#include "lang/en/mod.h"
#include "lang/en/verbalizers/ordinal.h"
#include "lang/en/verbalizers/post_processing.h"
#include "lang/en/verbalizers/verbalize_final.h"
#include "tag.h"

#include <gtest/gtest.h>

namespace en = talvex_textnorm::lang::en;
namespace tag = talvex_textnorm::tag;
namespace post = en::verbalizers::post_processing;

namespace {

// The content of the one token `tokens { <text> }`, verbalized through the grammar in
// exactly this field order.
std::optional<std::string> speak(const std::string & text) {
    // The wrapper gives the parser a complete token, so a case can hold a class with its fields or
    // a plain name.
    const std::string tags = "tokens { " + text + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
    // EXPECT records the failure but does not leave the function, and ASSERT cannot be used where
    // a value is returned. The test below therefore repeats the condition before tokens is
    // dereferenced.
    EXPECT_TRUE(tokens && tokens->size() == 1) << text;
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    // The first field of the first token is the tokens wrapper; its dict, holding the class or
    // name field, is what the grammar receives.
    return en::grammar().verbalize((*tokens)[0][0].value.dict);
}

}  // namespace

// Field order is part of the grammar: negative before integer gives "minus twelve", the reverse
// gives nothing. An ordinal changes only its last word, "twenty one" to "twenty first".
// Denominator "two" speaks as half or halves, "four" as quarters, and "one" as "over one". A
// telephone number loses one closing blank at most, so two blanks leave one, and a lone blank
// stays.
TEST(EnglishVerbalizers, ClassesInTheirFieldOrders) {
    struct Case {
        std::string                tag;
        // nullopt means the grammar refuses the token, as it does for a missing required field, an
        // unexpected extra field or a class it does not speak, such as money here.
        std::optional<std::string> spoken;
    };
    const Case cases[] = {
        {"cardinal { integer: \"twelve\" }", "twelve"},
        {"cardinal { negative: \"true\" integer: \"twelve\" }", "minus twelve"},
        {"cardinal { integer: \"twelve\" negative: \"true\" }", std::nullopt},
        {"cardinal { negative: \"yes\" integer: \"twelve\" }", std::nullopt},
        {"cardinal { negative: \"true\" }", std::nullopt},
        {"cardinal { integer: \"twelve\" preserve_order: true }", std::nullopt},
        {"ordinal { integer: \"twenty one\" }", "twenty first"},
        {"ordinal { integer: \"twelve\" }", "twelfth"},
        {"ordinal { integer: \"thirty\" }", "thirtieth"},
        {"ordinal { integer: \"eleven\" }", "eleventh"},
        {"ordinal { integer: \"nine\" }", "ninth"},
        {"ordinal { integer: \"six\" }", "sixth"},
        {"ordinal { integer: \"one hundred\" }", "one hundredth"},
        {"ordinal { integer: \"\" }", std::nullopt},
        {"ordinal { integer: \"one\" extra: \"two\" }", std::nullopt},
        {"decimal { fractional_part: \"five\" }", "point five"},
        {"decimal { negative: \"true\" integer_part: \"two\" fractional_part: \"five\" }", "minus two point five"},
        {"decimal { integer_part: \"two\" fractional_part: \"five\" quantity: \"billion\" }", "two point five billion"},
        {"decimal { integer_part: \"two\" quantity: \"million\" }", "two million"},
        {"decimal { integer_part: \"two\" }", "two"},
        {"decimal { negative: \"true\" }", std::nullopt},
        {"decimal { integer_part: \"two\" fractional_part: \"\" }", std::nullopt},
        {"decimal { integer_part: \"two\" quantity: \"million\" integer: \"x\" }", std::nullopt},
        {"decimal { integer_part: \"two\"  fractional_part: \"five\"quantity: \"million\" }", "two point five million"},
        {"fraction { numerator: \"one\" denominator: \"two\" }", "one half"},
        {"fraction { integer_part: \"two\" numerator: \"one\" denominator: \"two\" }", "two and a half"},
        {"fraction { numerator: \"three\" denominator: \"two\" }", "three halves"},
        {"fraction { numerator: \"three\" denominator: \"four\" }", "three quarters"},
        {"fraction { numerator: \"two\" denominator: \"three\" }", "two thirds"},
        {"fraction { numerator: \"five\" denominator: \"one\" }", "five over one"},
        {"fraction { numerator: \"one\" denominator: \"one\" }", "one over one"},
        {"fraction { numerator: \"one\" denominator: \"ten\" }", "one tenth"},
        {"fraction { numerator: \"one\" }", std::nullopt},
        {"fraction { denominator: \"two\" numerator: \"one\" }", std::nullopt},
        {"telephone { number_part: \"one two\" }", "one two"},
        {"telephone { number_part: \"one two \" }", "one two"},
        {"telephone { number_part: \"one two  \" }", "one two "},
        {"telephone { number_part: \" \" }", " "},
        {"telephone { country_code: \"plus one,\" number_part: \"five \" extension: \"six\" }", "plus one, five six"},
        {"telephone { country_code: \"plus one,\" }", std::nullopt},
        {"telephone { extension: \"six\" number_part: \"five\" }", std::nullopt},
        {"telephone { number_part: \"five\" extension: \"six\" country_code: \"x\" }", std::nullopt},
        {"name: \"word\"", "word"},
        {"name: \"two\u00A0words\"", "two words"},
        {"name: \"two words\"", std::nullopt},
        {"money { amount: \"one\" }", std::nullopt},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(speak(c.tag), c.spoken) << c.tag;
    }
}

// The quantity key follows the closing quote of "five" without a blank. split_glued must return a
// token in which the two are separate fields.
TEST(EnglishVerbalizers, GlueRepairSplitsOnlyGluedFractions) {
    const std::string glued = "decimal { integer_part: \"two\"  fractional_part: \"five\"quantity: \"million\" }";
    const auto tokens = tag::parse(glued);
    ASSERT_TRUE(tokens);
    const auto repaired = en::verbalizers::verbalize_final::split_glued((*tokens)[0]);
    ASSERT_TRUE(repaired);
    const tag::FieldList & dict = (*repaired)[0].value.dict;
    // An assertion rather than an expectation, since entries 1 and 2 are read next and need a list
    // of three.
    ASSERT_EQ(dict.size(), 3u);
    EXPECT_EQ(dict[1].key, "fractional_part");
    EXPECT_EQ(dict[1].value.text, "five");
    EXPECT_EQ(dict[2].key, "quantity");
    EXPECT_EQ(dict[2].value.text, "million");
    // The double blank between the fields is kept, but nothing is glued, so the result must be
    // empty rather than an unchanged copy.
    const auto plain = tag::parse("decimal { integer_part: \"two\"  fractional_part: \"five\" }");
    ASSERT_TRUE(plain);
    EXPECT_FALSE(en::verbalizers::verbalize_final::split_glued((*plain)[0]));
}

// The no-break space lets a value carry a blank through the grammar; it must come out as an
// ordinary one. Text without it passes unchanged.
TEST(EnglishVerbalizers, NoBreakSpacesBecomeBlanks) {
    EXPECT_EQ(speak("cardinal { integer: \"one\u00A0two\" }"), "one two");
    EXPECT_EQ(speak("cardinal { integer: \"x\" }"), "x");
}

// Blanks inside a pair of quotes or brackets go, as in "a (  b ) c" to "a (b) c", yet quotes
// around "12" keep theirs. A split possessive closes up only for a lone "s" after a letter: "John
// ' s book" is joined, while "John ' sun" and "5 ' s" stay. Dashes, "&" and a blank at the end of
// the text are left alone. Doubled backticks turn into a double quote, single ones remain.
TEST(EnglishPostProcessing, SpacingAroundMarks) {
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"he said \" hello world \" .", "he said \"hello world\" ."},
        {"a (  b ) c", "a (b) c"},
        {"a ( b", "a (b"},
        {"a (", "a ("},
        {"x ,y .", "x,y."},
        {"a - b & c \u2014 d ", "a - b & c \u2014 d "},
        {"x (y", "x (y"},
        {"say ``hi`` now", "say \"hi\" now"},
        {"a ` b ` c", "a `b` c"},
        {"\" 12 \"", "\" 12 \""},
        {"\"  hello \"", "\"  hello \""},
        {"John ' s book", "John's book"},
        {"John' s book", "John's book"},
        {"John \u2019 s book", "John\u2019s book"},
        {"John ' sun", "John ' sun"},
        {"John 's book", "John 's book"},
        {"5 ' s", "5 ' s"},
        {"it ' s here .", "it's here."},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(post::post_process(in), out) << in;
    }
}

TEST(EnglishPostProcessing, NoSpaceBeforeClosingMarks) {
    // Going through std::u32string keeps the terminating zero of the literal out of the loop.
    for (char32_t c : std::u32string(U".,)?!;:]}\u00BB\u201D")) {
        // The cast prints the code point as a number, for instance 46 for the period.
        EXPECT_TRUE(post::no_space_before(c)) << static_cast<uint32_t>(c);
    }
    // Straight quotes belong here although the right-hand marks U+00BB and U+201D are in the list
    // above: a straight quote can open as well as close. Letters, digits, dashes and opening
    // brackets keep the blank before them too.
    for (char32_t c : std::u32string(U"(\"'-&<[`{\u00AB\u2014\u201Cax5")) {
        EXPECT_FALSE(post::no_space_before(c)) << static_cast<uint32_t>(c);
    }
}
