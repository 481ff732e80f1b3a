// The English money, date and time verbalizers, reached through the grammar's dispatch in
// exactly the field order given.

#include "lang/en/mod.h"
#include "tag.h"

#include <gtest/gtest.h>

namespace en = talvex_textnorm::lang::en;
namespace tag = talvex_textnorm::tag;

namespace {

// An empty spoken means that the verbalizer must refuse the token, which is a different result
// from speaking an empty string.
struct Case {
    std::string                tag;
    std::optional<std::string> spoken;
};

// Each case gives only the class part of a token. A wrong reading is reported and the loop goes
// on, while a token that does not parse ends the helper, so the cases after it are not run.
void expect_spoken(const std::vector<Case> & cases) {
    for (const Case & c : cases) {
        // The outer level makes the first field's dict hold the class field itself, which the
        // dispatch needs to tell money from a date or a time.
        const std::string tags = "tokens { " + c.tag + " }";
        const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tags);
        // The count must be checked before the indexing below, since an empty optional or an empty
        // list has no first token to read.
        ASSERT_TRUE(tokens && tokens->size() == 1) << c.tag;
        EXPECT_EQ(en::grammar().verbalize((*tokens)[0][0].value.dict), c.spoken) << c.tag;
    }
}

}  // namespace

// Order decides as much as content: "per hour" is spoken after the currency but refused when it
// comes first, and "per fortnight" is refused even in the right place. A fractional part needs
// either its minor currency ("twenty cents") or a quantity, which turns it into a decimal: "two"
// and "five" with "million" give "two point five million dollars". A currency without an amount
// has no reading.
TEST(EnglishVerbalizers, Money) {
    expect_spoken({
        {R"(money { integer_part: "five" currency_maj: "dollars" })", "five dollars"},
        {R"(money { integer_part: "five" currency_maj: "dollars" fractional_part: "twenty"  currency_min: "cents" })",
         "five dollars twenty cents"},
        {R"(money { integer_part: "five" currency_maj: "dollars" fractional_part: "twenty"  currency_min: "cents" preserve_order: true })",
         "five dollars twenty cents"},
        {R"(money { fractional_part: "fifty"  currency_min: "cents" preserve_order: true })", "fifty cents"},
        {R"(money { integer_part: "two" fractional_part: "five" quantity: "million" currency_maj: "dollars" })",
         "two point five million dollars"},
        {R"(money { negative: "true" integer_part: "three" currency_maj: "dollars" })", "minus three dollars"},
        {R"(money { integer_part: "five" currency_maj: "dollars" fractional_part: "twenty" })", std::nullopt},
        {R"(money { integer_part: "five" currency_maj: "dollars" morphosyntactic_features: "per hour" })",
         "five dollars per hour"},
        {R"(money { integer_part: "five" currency_maj: "dollars" morphosyntactic_features: "per fortnight" })",
         std::nullopt},
        {R"(money { morphosyntactic_features: "per hour" integer_part: "five" currency_maj: "dollars" })", std::nullopt},
        {R"(money { integer_part: "one" currency_maj: "us dollar" })", "one us dollar"},
        {R"(money { currency_maj: "dollars" })", std::nullopt},
    });
}

// The day arrives as a cardinal and is spoken as an ordinal, so "twenty one" becomes "twenty
// first". Month first gives "january fifth", day first gives "the fifth of january", and a day
// alone is refused. A year standing alone loses trailing blanks, the no-break one included, and is
// refused if nothing remains. The text form keeps its own blank after "of", hence the two blanks
// before "twenty one".
TEST(EnglishVerbalizers, Dates) {
    expect_spoken({
        {R"(date { year: "twenty twenty" })", "twenty twenty"},
        {"date { year: \"twenty twenty\xC2\xA0 \" }", "twenty twenty"},
        {R"(date { year: "twenty twenty" preserve_order: true })", "twenty twenty"},
        {R"(date { year: "twenty twenty" month: "may" })", std::nullopt},
        {R"(date { year: "  " })", std::nullopt},
        {R"(date { month: "january" })", "january"},
        {R"(date { month: "january" day: "five" })", "january fifth"},
        {R"(date { month: "january" day: "five" year: "twenty twenty" })", "january fifth twenty twenty"},
        {R"(date { month: "january" day: "twenty one" year: ", twenty twenty" preserve_order: true })",
         "january twenty first , twenty twenty"},  // the detokenizer joins the comma
        {R"(date { month: "january" year: "twenty twenty" })", "january twenty twenty"},
        {R"(date { month: "january" year: "twenty twenty" day: "five" })", std::nullopt},
        {R"(date { month: "january" day: "five" year: " " })", std::nullopt},
        {R"(date { day: "five" month: "january" })", "the fifth of january"},
        {R"(date { day: "five" month: "january" year: "twenty twenty" preserve_order: true })",
         "the fifth of january twenty twenty"},
        {R"(date { day: "five" })", std::nullopt},
        {R"(date { text: "first quarter" year: "twenty one" })", "the first quarter of  twenty one"},
        {R"(date { text: "first quarter" })", "the first quarter of "},
        {R"(date { month: "january" day: "five" preserve_order: true era: "AD" })", std::nullopt},
        {R"(date { era: "AD" })", std::nullopt},
    });
}

// Hours alone take "o'clock", which a suffix or minutes replace. Seconds switch to the form with
// named units: there "o one" loses its "o" and takes the singular "minute", while "o five" without
// seconds stays "o five". The suffix must come before the zone, and an empty field refuses the
// whole token instead of being skipped.
TEST(EnglishVerbalizers, Times) {
    expect_spoken({
        {R"(time { hours: "five" })", "five o'clock"},
        {R"(time { hours: "five" zone: "EST" })", "five o'clock EST"},
        {R"(time { hours: "five" minutes: "thirty" suffix: "PM" })", "five thirty PM"},
        {R"(time { hours: "five" minutes: "thirty" suffix: "PM" zone: "EST" })", "five thirty PM EST"},
        {R"(time { hours: "five" minutes: "thirty" zone: "EST" suffix: "PM" })", std::nullopt},
        {R"(time { hours: "five" suffix: "PM" })", "five PM"},
        {R"(time { hours: "five" suffix: "PM" minutes: "thirty" })", std::nullopt},
        {R"(time { hours: "one" minutes: "o one" seconds: "o five" })", "one hour one minute and five seconds"},
        {R"(time { hours: "twelve" minutes: "o five" seconds: "ten" })", "twelve hours five minutes and ten seconds"},
        {R"(time { hours: "twelve" minutes: "o five" })", "twelve o five"},
        {R"(time { hours: "five" minutes: "" })", std::nullopt},
        {R"(time { hours: "five" suffix: "" })", std::nullopt},
        {R"(time { minutes: "five" })", std::nullopt},
    });
}
