// The German money, measure, date, time, telephone and electronic verbalizers over parsed
// tag text: the field shapes they accept and the words they give.

#include "de-readings.h"

#include "lang/de/verbalizers/date.h"
#include "lang/de/verbalizers/electronic.h"
#include "lang/de/verbalizers/time.h"

using de_readings::check;
namespace verbalizers = talvex_textnorm::lang::de::verbalizers;

// Rows hold tag text, the expected words and a number that stays 0 except for the fraction in
// Measure; std::nullopt means the verbalizer refuses the text. Whole euros pass without
// preserve_order, but an amount with a minor part is refused unless it ends in preserve_order:
// true, as the two fünfzig cent pairs show. currency_min may be left out, so fünf schweizer
// franken with fünfzig ends on the bare number.
TEST(GermanClassVerbalizers, Money) {
    check({
        {R"(money { decimal { integer_part: "drei" fractional_part: "fünf" quantity: "millionen" preserve_order: true } currency_maj: "euro" })",
         "drei komma fünf millionen euro", 0},
        {R"(money { integer_part: "zwei" currency_maj: "euro" })", "zwei euro", 0},
        {R"(money { integer_part: "zwei" currency_maj: "euro" fractional_part: "fünfzig"  currency_min: "cent" preserve_order: true })",
         "zwei euro fünfzig cent", 0},
        {"money { integer_part: \"fünf\" currency_maj: \"schweizer\xC2\xA0" "franken\" fractional_part: \"fünfzig\" "
         "preserve_order: true }",
         "fünf schweizer\xC2\xA0" "franken fünfzig", 0},  // the grammar turns no-break spaces into spaces later
        {R"(money { fractional_part: "fünfzig" currency_min: "cent" preserve_order: true })", "fünfzig cent", 0},
        // The orders the tagger writes are found by the core's permutations, not here.
        {R"(money { currency_maj: "euro" integer_part: "zwei" })", std::nullopt, 0},
        {R"(money { integer_part: "zwei" currency_maj: "euro" fractional_part: "fünfzig" currency_min: "cent" })",
         std::nullopt, 0},
        {R"(money { fractional_part: "fünfzig" currency_min: "cent" })", std::nullopt, 0},
        {R"(money { decimal { integer_part: "drei" } currency_maj: "euro" })", std::nullopt, 0},
        {R"(money { decimal { integer_part: "drei" fractional_part: "eins" } currency_maj: "euro" x: "y" })",
         std::nullopt, 0},
    });
}

// The number may stand before or after its unit, and preserve_order is optional in both orders.
// No-break spaces inside units come out as plain spaces here, whereas Money passes them through.
// The fraction row turns eins over zwei into "ein halb" and is the one row with a number other
// than 0, so the -100 has to survive the wrapping in a measure. A missing unit, a missing number,
// an ordinal or an extra field makes the whole tag fail.
TEST(GermanClassVerbalizers, Measure) {
    check({
        {R"(measure { cardinal { integer: "fünf" } units: "kilometer" preserve_order: true })", "fünf kilometer", 0},
        {"measure { cardinal { integer: \"ein hundert\" } units: \"kilometer\xC2\xA0pro\xC2\xA0stunde\" }",
         "ein hundert kilometer pro stunde", 0},
        {R"(measure { decimal { integer_part: "zwei" fractional_part: "fünf" preserve_order: true } units: "stunden" })",
         "zwei komma fünf stunden", 0},
        {R"(measure { fraction { numerator: "eins" denominator: "zwei" preserve_order: true } units: "stunden" preserve_order: true })",
         "ein halb stunden", -100},
        {R"(measure { units: "A" cardinal { integer: "fünf" } preserve_order: true })", "A fünf", 0},
        {R"(measure { units: "AB" decimal { integer_part: "zwei" fractional_part: "fünf" } })", "AB zwei komma fünf", 0},
        // Units first refuse a fraction.
        {R"(measure { units: "A" fraction { numerator: "eins" denominator: "zwei" } preserve_order: true })",
         std::nullopt, 0},
        {R"(measure { cardinal { integer: "fünf" } })", std::nullopt, 0},
        {R"(measure { units: "km" })", std::nullopt, 0},
        {R"(measure { cardinal { integer: "fünf" } units: "km" extra: "x" })", std::nullopt, 0},
        {R"(measure { ordinal { integer: "fünf" } units: "km" })", std::nullopt, 0},
    });
}

// The day arrives as a cardinal and leaves as an ordinal, so "drei" gives "dritter" and "ein und
// zwanzig" gives "ein und zwanzigster". An ending swaps the final "ter": "ten" makes "dritten",
// "tem" makes "erstem". A year can stand alone, but a day or a month cannot. Month names must be
// lower case. The range field has to be "true" and come before the year to give "bis".
TEST(GermanClassVerbalizers, Date) {
    check({
        {R"(date { day: "drei" month: "april" year: "zwei tausend zwanzig" preserve_order: true })",
         "dritter april zwei tausend zwanzig", 0},
        {R"(date { day: "zwölf" month: "mai" preserve_order: true })", "zwölfter mai", 0},
        {R"(date { day: "eins" month: "januar" })", "erster januar", 0},
        {R"(date { day: "elf" month: "juli" })", "elfter juli", 0},  // no stem: "ter" appended
        {R"(date { day: "ein und zwanzig" month: "juni" })", "ein und zwanzigster juni", 0},
        // The ending that the word before the date asked for.
        {R"(date { day: "drei" month: "mai" year: "zwei tausend" ending: "ten" preserve_order: true })",
         "dritten mai zwei tausend", 0},
        {R"(date { day: "eins" month: "mai" ending: "tem" preserve_order: true })", "erstem mai", 0},
        {R"(date { day: "drei" month: "mai" ending: "te" year: "zwei tausend" preserve_order: true })", std::nullopt,
         0},
        {R"(date { month: "dezember" year: "zwei tausend" })", "dezember zwei tausend", 0},
        {R"(date { year: "neunzehn hundert" })", "neunzehn hundert", 0},
        // The second year of a range.
        {R"(date { range: "true" year: "neunzehn hundert fünf und neunzig" })",
         "bis neunzehn hundert fünf und neunzig", 0},
        {R"(date { range: "false" year: "neunzehn hundert" })", std::nullopt, 0},
        {R"(date { year: "neunzehn hundert" range: "true" })", std::nullopt, 0},
        // A month written as number words reads as an ordinal.
        {R"(date { day: "drei" month: "drei" })", "dritter dritter", 0},
        {R"(date { month: "mai" })", std::nullopt, 0},
        {R"(date { day: "drei" month: "Mai" })", std::nullopt, 0},
        {R"(date { day: "drei" })", std::nullopt, 0},
        {R"(date { year: "zwei tausend" month: "mai" })", std::nullopt, 0},
    });
    // A month name comes back unchanged, with its umlaut intact.
    EXPECT_EQ(verbalizers::date::month("märz"), "märz");
    // month() knows names and refuses this number word, so a row such as month "drei" read as
    // "dritter" depends on a separate ordinal step.
    EXPECT_EQ(verbalizers::date::month("zehn"), std::nullopt);
}

// Fields hold digits, not words, and a leading zero such as "05" is refused. Minutes without
// seconds are a bare number, as in "vierzehn uhr dreißig"; once seconds follow, both get their
// unit, and 1 becomes "eine minute" or "eine sekunde". Seconds need minutes, and minutes need
// hours unless duration is "true". In a duration the digits after the comma are read singly, so
// "3,45" gives "drei komma vier fünf", and at least one digit must follow the comma.
TEST(GermanClassVerbalizers, Time) {
    check({
        {R"(time { hours: "1" })", "ein uhr", 0},
        {R"(time { hours: "14" minutes: "30" })", "vierzehn uhr dreißig", 0},
        {R"(time { range: "true" hours: "17" })", "bis siebzehn uhr", 0},
        {R"(time { range: "false" hours: "17" })", std::nullopt, 0},
        {R"(time { hours: "17" range: "true" })", std::nullopt, 0},
        {R"(time { hours: "2" minutes: "10" seconds: "5" preserve_order: true })", "zwei uhr zehn minuten fünf sekunden",
         0},
        {R"(time { hours: "2" minutes: "1" seconds: "1" })", "zwei uhr eine minute eine sekunde", 0},
        {R"(time { hours: "7" minutes: "5" seconds: "0" preserve_order: true })", "sieben uhr fünf minuten null sekunden",
         0},
        {R"(time { hours: "0" })", "null uhr", 0},
        {"time { hours: \"12\" zone: \"c\xC2\xA0" "e\xC2\xA0t\" }", "zwölf uhr c e t", 0},
        {R"(time { hours: "12" zone: "c e t" })", std::nullopt, 0},  // plain spaces are no zone
        {"time { hours: \"12\" zone: \"x\xC2\xA0y\" }", std::nullopt, 0},
        {R"(time { hours: "7" minutes: "05" })", std::nullopt, 0},
        {R"(time { hours: "007" })", std::nullopt, 0},
        {R"(time { minutes: "30" })", std::nullopt, 0},
        {R"(time { hours: "7" seconds: "5" })", std::nullopt, 0},
        {R"(time { duration: "true" minutes: "2" seconds: "3,45" preserve_order: true })",
         "zwei minuten drei komma vier fünf sekunden", 0},
        {R"(time { duration: "true" minutes: "2" seconds: "3," preserve_order: true })", std::nullopt, 0},
        {R"(time { duration: "true" minutes: "2" seconds: "3,x" preserve_order: true })", std::nullopt, 0},
    });
    // Digits turn into the spaced number words that the other verbalizers receive ready-made: 21
    // puts the unit first, "ein und zwanzig".
    EXPECT_EQ(verbalizers::time::number("21"), "ein und zwanzig");
    // Empty input is a refusal, not an empty reading, so a caller has to test the result before
    // using it.
    EXPECT_EQ(verbalizers::time::number(""), std::nullopt);
    EXPECT_EQ(verbalizers::time::number("x"), std::nullopt);
}

// Both values are already words and are joined with a space. The country code must come first and
// cannot stand without a number_part.
TEST(GermanClassVerbalizers, Telephone) {
    check({
        {R"(telephone { country_code: "plus neun und vierzig" number_part: "drei null" preserve_order: true })",
         "plus neun und vierzig drei null", 0},
        {R"(telephone { number_part: "drei null" country_code: "null" })", std::nullopt, 0},
        {R"(telephone { country_code: "null" })", std::nullopt, 0},
    });
}

// Known names such as gmx, web and wetter stay whole, while other letter runs are spelled, so
// "ab.xyz" gives "a b punkt x y z". A username before a domain is spelled and followed by "at"; a
// username alone stays whole and "at" moves in front of it. Protocol, username and domain must
// keep that order, and an empty protocol or a space in the username refuses the tag.
TEST(GermanClassVerbalizers, Electronic) {
    check({
        {R"(electronic { domain: "gmx.de" preserve_order: true })", "gmx punkt de", 0},
        {R"(electronic { domain: "t-online.de" })", "t online punkt de", 0},
        {R"(electronic { domain: "web2.de" })", "web zwei punkt de", 0},
        {R"(electronic { domain: "ab.xyz" })", "a b punkt x y z", 0},
        {R"(electronic { protocol: "https://" domain: "gmail.com" })",
         "h t t p s doppelpunkt slash slash gmail punkt com", 0},
        {R"(electronic { username: "jo_do" domain: "wetter.com" })", "j o unterstrich d o at wetter punkt com", 0},
        {R"(electronic { username: "kavel" preserve_order: true })", "at kavel", 0},
        // A spelled dot at the end is a full stop.
        {R"(electronic { domain: "ab.de." })", "a b punkt de.", 0},
        {R"(electronic { username: "a b" domain: "x.de" })", std::nullopt, 0},
        {R"(electronic { protocol: "" domain: "x.de" })", std::nullopt, 0},
        {R"(electronic { domain: "x.de" username: "a" })", std::nullopt, 0},
    });
    // Digits and symbols become words, the letter stays, and single spaces separate the three.
    EXPECT_EQ(verbalizers::electronic::spaced("a1#"), "a eins raute");
    EXPECT_EQ(verbalizers::electronic::domain(""), std::nullopt);
    // Known words beat spelling; of equal costs the first way found stays.
    EXPECT_EQ(verbalizers::electronic::domain("Nachrichten.at"), "Nachrichten punkt at");
    // The lower-case word is known too, with no top-level domain needed after it.
    EXPECT_EQ(verbalizers::electronic::domain("nachrichten"), "nachrichten");
    // Full capitals do not match the known word, so the text falls back to spelling and the
    // letters keep their case.
    EXPECT_EQ(verbalizers::electronic::domain("NACHRICHTEN"), "N A C H R I C H T E N");
}
