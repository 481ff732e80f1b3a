// The German number verbalizers over parsed tag text: the field patterns they accept,
// the words and costs they give, ordinal stems and fraction words.

#include "de-readings.h"

#include "lang/de/mod.h"
#include "lang/de/verbalizers/fraction.h"
#include "lang/de/verbalizers/ordinal.h"
#include "tag.h"

#include <gtest/gtest.h>

namespace de = talvex_textnorm::lang::de;

using de_readings::check;

// Fields are taken in a fixed order, with an optional negative or range before integer but not
// both. A flag counts only with the value "true"; "false" fails the whole tag instead of being
// ignored. An escaped quote in the integer, a nested integer or a preserve_order field also gives
// nullopt, although decimal and fraction tags below do accept preserve_order.
TEST(GermanVerbalizers, Cardinal) {
    check({
        {R"(cardinal { integer: "fünf" })", "fünf", 0},
        {R"(cardinal { negative: "true" integer: "ein und zwanzig" })", "minus ein und zwanzig", 0},
        {R"(cardinal { range: "true" integer: "fünfzehn" })", "bis fünfzehn", 0},
        {R"(cardinal { negative: "true" range: "true" integer: "fünfzehn" })", std::nullopt, 0},
        {R"(cardinal { range: "false" integer: "fünfzehn" })", std::nullopt, 0},
        {R"(cardinal { negative: "false" integer: "fünf" })", std::nullopt, 0},
        {R"(cardinal { negative: "true" })", std::nullopt, 0},
        {R"(cardinal { integer: "fünf" negative: "true" })", std::nullopt, 0},
        {R"(cardinal { integer: "fünf" preserve_order: true })", std::nullopt, 0},
        {R"(cardinal { integer: "a\"b" })", std::nullopt, 0},
        {R"(cardinal { integer { x: "1" } })", std::nullopt, 0},
    });
}

// Without an ending field the words close in "te", and each accepted ordinal costs 10000. The
// table covers irregular forms such as sieben to siebte, and words that gain an s first, such as
// zwanzig to zwanzigste.
TEST(GermanVerbalizers, OrdinalStemsAndEnding) {
    const std::pair<const char *, const char *> examples[] = {
        {"fünf", "fünfte"},        {"eins", "erste"},          {"drei", "dritte"},
        {"sieben", "siebte"},      {"acht", "achte"},          {"zwanzig", "zwanzigste"},
        {"ein hundert", "ein hundertste"}, {"elf", "elfte"},   {"zwei millionen", "zwei millionente"},
        {"ein und dreißig", "ein und dreißigste"}, {"eine milliarde", "eine milliardste"},
    };
    for (const auto & [words, spoken] : examples) {
        check({{"ordinal { integer: \"" + std::string(words) + "\" }", std::string(spoken), 10000}});
    }
    // An ending field takes the place of "te", so neunzehn with "ten" gives neunzehnten, and it
    // has to follow integer.
    check({
        {R"(ordinal { integer: "neunzehn" ending: "ten" })", "neunzehnten", 10000},
        {R"(ordinal { ending: "ten" integer: "neunzehn" })", std::nullopt, 0},
        {R"(ordinal { integer: "fünf" preserve_order: true })", std::nullopt, 0},
        {R"(ordinal { negative: "true" integer: "fünf" })", std::nullopt, 0},
    });
    // The stem is optional, so a caller must cope with words that have none, such as zehn. In neun
    // und neunzig only the tail changes: the added s lets "te" complete neun und neunzigste.
    EXPECT_EQ(de::verbalizers::ordinal::stem("zehn"), std::nullopt);
    EXPECT_EQ(de::verbalizers::ordinal::stem("neun und neunzig"), "neun und neunzigs");
}

// An integer_part alone is not enough: a fractional_part, a quantity or both must follow, and
// preserve_order does not count as either. An unknown quantity word or an extra field fails the
// whole tag rather than being dropped.
TEST(GermanVerbalizers, Decimal) {
    check({
        {R"(decimal { negative: "true" integer_part: "drei" fractional_part: "null fünf" quantity: "millionen" preserve_order: true })",
         "minus drei komma null fünf millionen", 0},
        {R"(decimal { integer_part: "drei" fractional_part: "eins vier" preserve_order: true })", "drei komma eins vier", 0},
        {R"(decimal { integer_part: "drei" quantity: "milliarden" })", "drei milliarden", 0},
        {R"(decimal { integer_part: "drei" quantity: "Mio" })", std::nullopt, 0},
        {R"(decimal { integer_part: "drei" quantity: "tausend" })", std::nullopt, 0},
        {R"(decimal { integer_part: "drei" })", std::nullopt, 0},
        {R"(decimal { integer_part: "drei" preserve_order: true })", std::nullopt, 0},
        {R"(decimal { fractional_part: "eins" integer_part: "drei" })", std::nullopt, 0},
        {R"(decimal { integer_part: "drei" fractional_part: "eins" extra: "x" })", std::nullopt, 0},
        {R"(decimal { negative: "ja" integer_part: "drei" fractional_part: "eins" })", std::nullopt, 0},
    });
}

// The cost tells the readings apart. Numerator eins shortens to ein at -100, eins with one half
// becomes eineinhalb at -200, and the other accepted rows cost 0. An integer_part fuses everything
// into one word, so zwei, drei and vier give zweidreiviertel.
TEST(GermanVerbalizers, FractionWordsAndShortenedOnes) {
    check({
        {R"(fraction { numerator: "eins" denominator: "zwei" preserve_order: true })", "ein halb", -100},
        {R"(fraction { integer_part: "eins" numerator: "eins" denominator: "zwei" })", "eineinhalb", -200},
        {R"(fraction { numerator: "drei" denominator: "zwei" })", "drei halbe", 0},
        {R"(fraction { numerator: "drei" denominator: "vier" })", "drei viertel", 0},
        {R"(fraction { negative: "true" numerator: "drei" denominator: "vier" })", "minus drei viertel", 0},
        {R"(fraction { numerator: "eins" denominator: "drei" })", "ein drittel", -100},
        {R"(fraction { numerator: "eins" denominator: "acht" })", "ein achtel", -100},
        {R"(fraction { numerator: "eins" denominator: "zehn" })", "ein zehntel", -100},
        {R"(fraction { numerator: "fünf" denominator: "elf" })", "fünf elftel", 0},
        {R"(fraction { numerator: "eins" denominator: "zwanzig" })", "ein zwanzigstel", -100},
        {R"(fraction { numerator: "eins" denominator: "ein hundert" })", "ein hundertstel", -100},
        {R"(fraction { integer_part: "zwei" numerator: "drei" denominator: "vier" })", "zweidreiviertel", 0},
        {R"(fraction { denominator: "vier" numerator: "drei" })", std::nullopt, 0},
        {R"(fraction { numerator: "drei" })", std::nullopt, 0},
        {R"(fraction { numerator: "drei" denominator: "vier" negative: "true" })", std::nullopt, 0},
    });
    EXPECT_EQ(de::verbalizers::fraction::fraction_default("zwei", "zwei"), "zwei halbe");
}

// A blank inside a name has to be written as U+00A0, which comes out as a plain space; a real
// space gives nullopt. The literal is split before b because b is a hex digit and would otherwise
// be read as part of the preceding escape.
TEST(GermanVerbalizers, NameTokensAndUnknownClasses) {
    check({
        {R"(name: "Haus")", "Haus", 0},
        {"name: \"a\xC2\xA0" "b\"", "a b", 0},
        {R"(name: """)", "\"", 0},
        {R"(name: "zwei Wörter")", std::nullopt, 0},
        {R"(word: "Haus")", std::nullopt, 0},
        {R"(money { integer_part: "fünf" })", std::nullopt, 0},
    });
}
