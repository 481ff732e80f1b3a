// The spans of the German date, time, money, measure, telephone, electronic, whitelist
// and word taggers, each with the tag text written for it.

#include "de-spans.h"

#include "lang/de/crossing.h"
#include "lang/de/taggers/date.h"
#include "lang/de/taggers/electronic.h"
#include "lang/de/taggers/measure.h"
#include "lang/de/taggers/money.h"
#include "lang/de/taggers/telephone.h"
#include "lang/de/taggers/time.h"
#include "lang/de/taggers/whitelist.h"
#include "lang/de/taggers/word.h"

#include <random>

namespace de = talvex_textnorm::lang::de;
namespace taggers = de::taggers;
using de_spans::Span;
using de_spans::spans_of;
using V = std::vector<Span>;

namespace {

// Builds the expected text of a date with day and month by plain joining, with no escaping of the
// words. The result is compared as a whole string, so field order and every blank count:
// day_month("drei", "mai") gives date { day: "drei" month: "mai" preserve_order: true }.
std::string day_month(const char * day, const char * month) {
    return std::string("date { day: \"") + day + "\" month: \"" + month + "\" preserve_order: true }";
}

// The year goes between month and preserve_order. Only the day-first forms carry preserve_order;
// the year-first texts below are written out by hand because they lack it.
std::string day_month_year(const char * day, const char * month, const char * year) {
    return std::string("date { day: \"") + day + "\" month: \"" + month + "\" year: \"" + year +
           "\" preserve_order: true }";
}

// The number sits in a nested cardinal block and the unit outside it. There is no place for a
// sign, so tests of negative, decimal and fraction amounts spell out their own text.
std::string cardinal_measure(const char * integer, const char * units) {
    return std::string("measure { cardinal { integer: \"") + integer + "\" } units: \"" + units +
           "\" preserve_order: true }";
}

// The first argument is whatever the tagger puts in country_code: the words of +49, but also an
// area code such as "null drei null" when the number starts with 0.
std::string phone(const char * code, const char * number) {
    return std::string("telephone { country_code: \"") + code + "\" number_part: \"" + number +
           "\" preserve_order: true }";
}

// Fits a bare domain only. Forms with a protocol or a username put that field before domain and
// use the lambdas of the electronic test.
std::string address(const char * domain) {
    return std::string("electronic { domain: \"") + domain + "\" preserve_order: true }";
}

}  // namespace

// Two rules hold for all expectations in these tests. Vectors compare element by element, so the
// spans must come in the order the tagger collects them, which need not be by end. Ends count
// characters from the start of the text, not bytes and not from the start position.
TEST(GermanDateTagger, DayFirstWithMonthNames) {
    const taggers::date::Date tagger;
    // The ends cut the text after "3. Januar" (9), "3. Januar 2020" (14) and "3. Jan" (6). The
    // year joins only the span of the full month name.
    EXPECT_EQ(spans_of(tagger, "3. Januar 2020"),
              (V{{9, 1100000, day_month("drei", "januar")},
                 {14, 1101000, day_month_year("drei", "januar", "zwei tausend zwanzig")},
                 {6, 1100000, day_month("drei", "januar")}}));  // "Jan" of the lowered copy
    // An abbreviated month gives one span without its dot and one with it. The span that takes the
    // dot has a middle number 100 lower: 1100000 at end 5, 1099900 at end 6.
    EXPECT_EQ(spans_of(tagger, "3.Jan."), (V{{5, 1100000, day_month("drei", "januar")},
                                             {6, 1099900, day_month("drei", "januar")}}));
    // With a small first letter the number is 100 higher than for "Jan", and the gap between the
    // spans without and with the dot stays 100.
    EXPECT_EQ(spans_of(tagger, "3. jan"), (V{{6, 1100100, day_month("drei", "januar")}}));
    EXPECT_EQ(spans_of(tagger, "3. jan."), (V{{6, 1100100, day_month("drei", "januar")},
                                              {7, 1100000, day_month("drei", "januar")}}));
    EXPECT_EQ(spans_of(tagger, "3. Mai."), (V{{6, 1100000, day_month("drei", "mai")},
                                              {7, 1099900, day_month("drei", "mai")}}));
    // The ä is one character though two bytes in UTF-8, so the whole text ends at 7. The span at 6
    // reads "Mär" as the abbreviation.
    EXPECT_EQ(spans_of(tagger, "3. März"), (V{{7, 1100000, day_month("drei", "märz")},
                                              {6, 1100000, day_month("drei", "märz")}}));
    // "Sep" (7) and "Sept" (8) are both accepted and read september. The year 1905 is spoken by
    // hundreds, "neunzehn hundert fünf", whereas 2020 above is "zwei tausend zwanzig".
    EXPECT_EQ(spans_of(tagger, "21. Sept 1905"),
              (V{{7, 1100000, day_month("ein und zwanzig", "september")},
                 {8, 1100000, day_month("ein und zwanzig", "september")},
                 {13, 1101000, day_month_year("ein und zwanzig", "september", "neunzehn hundert fünf")}}));
    // In order: a day above 31, day zero, a blank before a numeric month, a month name in
    // capitals, a day without its dot, and a month cut to two letters. One failed condition must
    // suppress all spans, shorter ones included.
    for (const char * none : {"32.1.", "0.5.", "3. 1.", "3. JANUAR", "3 Januar", "3.Ja"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanDateTagger, NumericMonthsAndYears) {
    const taggers::date::Date tagger;
    // A month without its dot is a date only after a word such as am: 1.1 in 1.12.1999 is none.
    EXPECT_EQ(spans_of(tagger, "1.12.1999"),
              (V{{4, 1100000, day_month("eins", "dezember")},
                 {9, 1101000, day_month_year("eins", "dezember", "neunzehn hundert neun und neunzig")}}));
    // Two digits make no year, so only "3.1" is offered. The second dot stays outside because a
    // digit follows it.
    EXPECT_EQ(spans_of(tagger, "3.1.20"), (V{{3, 1100000, day_month("drei", "januar")}}));
    // A lone year needs no neighbouring word. Of these three years 2001 carries 1100900, 100 less
    // than 2020 and 1900, so the middle number depends on the year itself and not just on the
    // form.
    EXPECT_EQ(spans_of(tagger, "2020"), (V{{4, 1101000, "date { year: \"zwei tausend zwanzig\" }"}}));
    EXPECT_EQ(spans_of(tagger, "2001"), (V{{4, 1100900, "date { year: \"zwei tausend eins\" }"}}));
    EXPECT_EQ(spans_of(tagger, "1900"), (V{{4, 1101000, "date { year: \"neunzehn hundert\" }"}}));
    // Every complete prefix of a year-first date is a span of its own: year at 4, year and month
    // at 6, all three at 8. The month and the day may have one digit.
    EXPECT_EQ(spans_of(tagger, "2020-1-5"),
              (V{{4, 1101000, "date { year: \"zwei tausend zwanzig\" }"},
                 {6, 1101000, "date { year: \"zwei tausend zwanzig\" month: \"januar\" }"},
                 {8, 1101000, "date { year: \"zwei tausend zwanzig\" month: \"januar\" day: \"fünf\" }"}}));
    // After the second hyphen the day is read digit by digit: end 9 covers "1" and gives eins, end
    // 10 covers "15" and gives fünfzehn. The month's 0 alone gives no span at 6.
    EXPECT_EQ(spans_of(tagger, "2020-01-15"),
              (V{{4, 1101000, "date { year: \"zwei tausend zwanzig\" }"},
                 {7, 1101000, "date { year: \"zwei tausend zwanzig\" month: \"januar\" }"},
                 {9, 1101000, "date { year: \"zwei tausend zwanzig\" month: \"januar\" day: \"eins\" }"},
                 {10, 1101000, "date { year: \"zwei tausend zwanzig\" month: \"januar\" day: \"fünfzehn\" }"}}));
    // Four digits are not enough: 3000, 0999 and 2200 lie outside the accepted years. In "x2020"
    // the start position is on the x, and the tagger does not search ahead for a number.
    for (const char * none : {"3000", "0999", "2200", "x2020"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanDateTagger, DotAfterANumericMonthWhereTheSentenceGoesOn) {
    const taggers::date::Date tagger;
    // The next word starts small, so the sentence goes on and the dot may belong to the date: end
    // 5 is offered beside end 4, again 100 lower.
    EXPECT_EQ(spans_of(tagger, "1.10. an"), (V{{4, 1100000, day_month("eins", "oktober")},
                                               {5, 1099900, day_month("eins", "oktober")}}));
    // A comma right after the dot counts as the sentence going on too.
    EXPECT_EQ(spans_of(tagger, "3.1., dann"), (V{{3, 1100000, day_month("drei", "januar")},
                                                 {4, 1099900, day_month("drei", "januar")}}));
    // Before a capital or at the end the dot may close the sentence: it stays punctuation.
    for (const char * text : {"3.1. Dann", "3.1.", "3.1.2"}) {
        // In "3.1.2" the dot is followed by a digit, and a single digit makes no year, so the
        // result is the same one span as at the end of a sentence.
        EXPECT_EQ(spans_of(tagger, text), (V{{3, 1100000, day_month("drei", "januar")}})) << text;
    }
}

TEST(GermanDateTagger, SecondYearOfARangeAfterAYearWord) {
    const taggers::date::Date tagger;
    // The range flag comes before the year, and there is no preserve_order.
    const std::string second = "date { range: \"true\" year: \"neunzehn hundert fünf und neunzig\" }";
    // Position 10 is the hyphen, which the span covers along with the year: it runs from 10 to 15.
    // The tagger must look back past 1990 to find "Jahre". Its number, 1099000, lies 2000 below
    // that of a lone 1995-style year such as 2020.
    EXPECT_EQ(spans_of(tagger, "Jahre 1990-1995", 10), (V{{15, 1099000, second}}));
    // The word before the first year may also be "seit", and the span stops before " gilt".
    EXPECT_EQ(spans_of(tagger, "seit 1990-1995 gilt", 9), (V{{14, 1099000, second}}));
    // Without such a word, or with a longer run on either side, the range stays cardinal.
    for (const char * none : {"Es kamen 1990-1995 Leute", "Jahre 1990-19955", "Jahre 11990-1995", "Jahre 1990-995"}) {
        // The string copy is there for find, which returns a byte offset. It serves as a character
        // position only because these texts are plain ASCII; a text with an umlaut before the
        // hyphen would start at the wrong place.
        const std::string text = none;
        EXPECT_EQ(spans_of(tagger, none, text.find('-')), V{}) << none;
    }
}

TEST(GermanTimeTagger, HoursMinutesSecondsAndZones) {
    const taggers::time::Time tagger;
    // Unlike dates and money, a time keeps its numbers as digits in the tag text.
    const std::string seven = "time { hours: \"7\" }";
    EXPECT_EQ(spans_of(tagger, "7 Uhr"), (V{{5, 1100000, seven}}));
    // Glued to the number the word is written small, after a blank it has its capital. The crossed
    // forms "7 uhr" and "7Uhr" are among the rejected texts below.
    EXPECT_EQ(spans_of(tagger, "7uhr"), (V{{4, 1100000, seven}}));
    // 24 is the highest hour accepted here; 25 gives nothing.
    EXPECT_EQ(spans_of(tagger, "24 Uhr"), (V{{6, 1100000, "time { hours: \"24\" }"}}));
    // A colon time is one without the Uhr word too.
    EXPECT_EQ(spans_of(tagger, "14:00 Uhr"),
              (V{{9, 1100000, "time { hours: \"14\" }"}, {5, 1100000, "time { hours: \"14\" }"}}));
    // A leading zero is dropped from the hours when minutes follow, so "07" becomes 7, while "07
    // Uhr" without minutes gives no span. The span with Uhr comes first, then the colon time
    // alone.
    EXPECT_EQ(spans_of(tagger, "07:30 Uhr"), (V{{9, 1100000, "time { hours: \"7\" minutes: \"30\" }"},
                                              {5, 1100000, "time { hours: \"7\" minutes: \"30\" }"}}));
    // With seconds present, zero minutes are written as "0"; in "14:00 Uhr" they are left out. The
    // text has preserve_order, and there is no extra span without Uhr.
    EXPECT_EQ(spans_of(tagger, "14:00:00 Uhr"),
              (V{{12, 1100000, "time { hours: \"14\" minutes: \"0\" seconds: \"0\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "7:05:00 Uhr"),
              (V{{11, 1100000, "time { hours: \"7\" minutes: \"5\" seconds: \"0\" preserve_order: true }"}}));
    // The zone is optional, so the span up to Uhr (9) stays beside the one with the zone (13). The
    // letters of the zone are separated by no-break spaces.
    EXPECT_EQ(spans_of(tagger, "14:30 Uhr cet"),
              (V{{9, 1100000, "time { hours: \"14\" minutes: \"30\" }"},
                 {13, 1100000, "time { hours: \"14\" minutes: \"30\" zone: \"c\u00a0e\u00a0t\" }"},
                 {5, 1100000, "time { hours: \"14\" minutes: \"30\" }"}}));
    // Zone keys are prefixes of what follows.
    EXPECT_EQ(spans_of(tagger, "14 Uhr etwas"),
              (V{{6, 1100000, "time { hours: \"14\" }"}, {9, 1100000, "time { hours: \"14\" zone: \"e\u00a0t\" }"}}));
    // The texts fail on the case or spacing of Uhr, on the missing word, on a leading zero without
    // minutes, on hours or minutes out of range, on one-digit minutes, and on seconds after a dot.
    // A bare "20:15" gives nothing, though "14:00" before Uhr yields a colon span.
    for (const char * none : {"7 uhr", "7Uhr", "7  Uhr", "20:15", "14.30", "07 Uhr", "25 Uhr", "14:60 Uhr", "14:5 Uhr",
                              "14.30.15 Uhr"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
    // After a digit a glued hyphen opens the end of a range; after a blank it opens nothing.
    EXPECT_EQ(spans_of(tagger, "9-17 Uhr", 1), (V{{8, 1100000, "time { range: \"true\" hours: \"17\" }"}}));
    // Minutes after a dot are accepted here because Uhr follows.
    EXPECT_EQ(spans_of(tagger, "9-18.30 Uhr", 1),
              (V{{11, 1100000, "time { range: \"true\" hours: \"18\" minutes: \"30\" }"}}));
    // Position 2 is the hyphen after a blank. Without a digit directly before it, it starts no
    // range, and it is not read as a minus either.
    EXPECT_EQ(spans_of(tagger, "3 -5 Uhr", 2), V{});
    EXPECT_EQ(spans_of(tagger, "-5 Uhr"), V{});
    // Only seconds take decimals: 1:02,5 Stunden are no hours and minutes.
    EXPECT_EQ(spans_of(tagger, "2:03,45 min"),
              (V{{11, 1100000, "time { duration: \"true\" minutes: \"2\" seconds: \"3,45\" preserve_order: true }"}}));
    // The unit must be a whole word: "min" at the start of "minimal" does not count, unlike the
    // zone keys, which do match as prefixes.
    for (const char * none : {"1:02,5 Stunden", "2:03,45 minimal"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanMoneyTagger, IntegersCentsAndDecimals) {
    const taggers::money::Money tagger;
    // A whole amount names the currency first and has no preserve_order. The amounts with cents
    // below put the integer first and need that flag.
    auto integer = [](const char * currency, const char * words) {
        return std::string("money { currency_maj: \"") + currency + "\" integer_part: \"" + words + "\" }";
    };
    // The two blanks before currency_min are part of the expected text. Closing them up here would
    // make the comparison fail.
    const std::string five_fifty = "money { integer_part: \"fünf\" currency_maj: \"euro\" fractional_part: \"fünfzig\"  "
                                   "currency_min: \"cent\" preserve_order: true }";
    const std::string five_fifty_no_minor =
        "money { integer_part: \"fünf\" currency_maj: \"euro\" fractional_part: \"fünfzig\" preserve_order: true }";
    // When the major amount is zero its fields vanish and only the cents are left.
    const std::string fifty_cents = "money { fractional_part: \"fünfzig\" currency_min: \"cent\" preserve_order: true }";
    EXPECT_EQ(spans_of(tagger, "€5"), (V{{2, 1100000, integer("euro", "fünf")}}));
    // Before a currency one is "ein", not "eins". The decimal reading in the next test keeps
    // "eins", since there the number is followed by spoken digits.
    EXPECT_EQ(spans_of(tagger, "€1"), (V{{2, 1100000, integer("euro", "ein")}}));
    // Each leading part of the integer is a span as well, so "$1" is offered beside "$12".
    EXPECT_EQ(spans_of(tagger, "$12"), (V{{2, 1100000, integer("dollar", "ein")}, {3, 1100000, integer("dollar", "zwölf")}}));
    // A leading zero ends the integer at once: only "€0" is read, and the 5 stays outside.
    EXPECT_EQ(spans_of(tagger, "€05"), (V{{2, 1100000, integer("euro", "null")}}));
    // One digit after the comma counts as tens of cents, so "€5,5" (end 4) and "€5,50" (end 5)
    // have the same text. Both come first with the word cent and then without it, the latter 100
    // higher.
    EXPECT_EQ(spans_of(tagger, "€5,50"), (V{{2, 1100000, integer("euro", "fünf")},
                                            {4, 1100000, five_fifty},
                                            {5, 1100000, five_fifty},
                                            {4, 1100100, five_fifty_no_minor},
                                            {5, 1100100, five_fifty_no_minor}}));
    // With a zero major amount there is no variant without cent, as nothing would tell that
    // fünfzig means cents.
    EXPECT_EQ(spans_of(tagger, "€0,50"),
              (V{{2, 1100000, integer("euro", "null")}, {4, 1100000, fifty_cents}, {5, 1100000, fifty_cents}}));
    // Cents start at the second digit: "£0,0" is still zero pounds, and "£0,01" is one penny. The
    // minor unit has its own singular.
    EXPECT_EQ(spans_of(tagger, "£0,01"),
              (V{{2, 1100000, integer("pfund", "null")}, {4, 1100000, integer("pfund", "null")},
                 {5, 1100000, "money { fractional_part: \"ein\" currency_min: \"penny\" preserve_order: true }"}}));
    // From two on the plural is used, pence instead of penny.
    EXPECT_EQ(spans_of(tagger, "£0,02"),
              (V{{2, 1100000, integer("pfund", "null")}, {4, 1100000, integer("pfund", "null")},
                 {5, 1100000, "money { fractional_part: \"zwei\" currency_min: \"pence\" preserve_order: true }"}}));
    // Zero cents are not spoken. Ends 4 and 5 cover the comma and the zeros but carry the text of
    // the plain integer.
    EXPECT_EQ(spans_of(tagger, "€5,00"),
              (V{{2, 1100000, integer("euro", "fünf")}, {4, 1100000, integer("euro", "fünf")},
                 {5, 1100000, integer("euro", "fünf")}}));
    const std::string no_minor_fifty = "money { integer_part: \"fünf\" currency_maj: \"schweizer\u00a0franken\" "
                                       "fractional_part: \"fünfzig\" preserve_order: true }";
    // This currency has no minor word, so the spans with cents exist only in the form without it,
    // at 1100100. The key is written in small letters; "CHF5" is rejected below.
    EXPECT_EQ(spans_of(tagger, "chf5,50"), (V{{4, 1100000, integer("schweizer\u00a0franken", "fünf")},
                                              {6, 1100100, no_minor_fifty},
                                              {7, 1100100, no_minor_fifty}}));
    const std::string two_fifty = "money { integer_part: \"zwei\" currency_maj: \"euro\" fractional_part: \"fünfzig\"  "
                                  "currency_min: \"cent\" preserve_order: true }";
    // The quantity is matched by prefix: end 12 covers "million", end 14 "millionen". Before a
    // quantity the digit after the comma is read as it stands, fünf, while the cent reading of the
    // same "2,5" gives fünfzig.
    EXPECT_EQ(spans_of(tagger, "€2,5 millionen"),
              (V{{2, 1100000, integer("euro", "zwei")},
                 {12, 1100000, "money { currency_maj: \"euro\" decimal { integer_part: \"zwei\" fractional_part: \"fünf\" "
                               "quantity: \"million\" preserve_order: true } }"},
                 {14, 1100000, "money { currency_maj: \"euro\" decimal { integer_part: \"zwei\" fractional_part: \"fünf\" "
                               "quantity: \"millionen\" preserve_order: true } }"},
                 {4, 1100000, two_fifty},
                 {4, 1100100,
                  "money { integer_part: \"zwei\" currency_maj: \"euro\" fractional_part: \"fünfzig\" preserve_order: true }"}}));
    // A symbol alone, a symbol before a letter, and codes the tagger does not know in this form or
    // place all give nothing.
    for (const char * none : {"CHF5", "€", "€x", "eur5", "5dm"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
    // A symbol after the amount ends the amount's own spans.
    EXPECT_EQ(spans_of(tagger, "5€"), (V{{2, 1100000, integer("euro", "fünf")}}));
}

TEST(GermanMoneyTagger, LongFractionsReadAsDecimals) {
    const taggers::money::Money tagger;
    // The cent readings of this text also yield spans, and the test leaves them open: it filters
    // by end instead of listing them all.
    const std::vector<Span> thousandths = spans_of(tagger, "€5,123");
    const std::string decimal = "money { currency_maj: \"euro\" decimal { integer_part: \"fünf\" fractional_part: "
                                "\"eins zwei drei\" preserve_order: true } }";
    // Only the decimal reading covers the whole text; cents cover its first one or two digits.
    std::vector<Span> whole;
    for (const Span & s : thousandths) {
        // The text has six characters, € counting as one, so end 6 means the whole text.
        if (s.end == 6) {
            whole.push_back(s);
        }
    }
    EXPECT_EQ(whole, (V{{6, 1100000, decimal}}));
    const std::vector<Span> trailing = spans_of(tagger, "€1,2340");
    // The final zero of "2340" is not spoken, yet the span still has to cover it and end at 7.
    // Otherwise a stray 0 would be left after the amount.
    const std::string covered = "money { currency_maj: \"euro\" decimal { integer_part: \"eins\" fractional_part: "
                                "\"zwei drei vier\" preserve_order: true } }";
    // Looks for this one span anywhere in the result, so order and the other spans do not matter
    // here.
    EXPECT_NE(std::find(trailing.begin(), trailing.end(), Span{7, 1100000, covered}), trailing.end());
}

TEST(GermanMeasureTagger, NumbersAndUnits) {
    const taggers::measure::Measure tagger;
    EXPECT_EQ(spans_of(tagger, "5 km"), (V{{4, 1100000, cardinal_measure("fünf", "kilometer")}}));
    // The blank between number and unit is optional, but at most one: "5  km" is rejected below.
    EXPECT_EQ(spans_of(tagger, "5km"), (V{{3, 1100000, cardinal_measure("fünf", "kilometer")}}));
    EXPECT_EQ(spans_of(tagger, "1 km"), (V{{4, 1100000, cardinal_measure("ein", "kilometer")}}));
    // A feminine unit takes eine.
    EXPECT_EQ(spans_of(tagger, "1 h"), (V{{3, 1100000, cardinal_measure("eine", "stunde")}}));
    EXPECT_EQ(spans_of(tagger, "1 t"), (V{{3, 1100000, cardinal_measure("eine", "tonne")}}));
    // The unit's form follows the number: 1 gives stunde, 2 gives stunden. Units such as kilometer
    // look the same in both.
    EXPECT_EQ(spans_of(tagger, "2 h"), (V{{3, 1100000, cardinal_measure("zwei", "stunden")}}));
    EXPECT_EQ(spans_of(tagger, "2 kb"), (V{{4, 1100000, cardinal_measure("zwei", "kilobytes")}}));
    // Unit keys match as prefixes, so "m" (3) and "mv" (4) both give a span, with quite different
    // readings.
    EXPECT_EQ(spans_of(tagger, "2 mv"), (V{{3, 1100000, cardinal_measure("zwei", "meter")},
                                           {4, 1100000, cardinal_measure("zwei", "millivolt")}}));
    EXPECT_EQ(spans_of(tagger, "2 kwh"), (V{{4, 1100000, cardinal_measure("zwei", "kilowatt")},
                                            {5, 1100000, cardinal_measure("zwei", "kilowattstunden")}}));
    // The sign ² gives a number 100 below that of the plain digit in "m2" next; the words are the
    // same.
    EXPECT_EQ(spans_of(tagger, "20 m²"), (V{{4, 1100000, cardinal_measure("zwanzig", "meter")},
                                            {5, 1099900, cardinal_measure("zwanzig", "quadrat\u00a0meter")}}));
    EXPECT_EQ(spans_of(tagger, "20 m2"), (V{{4, 1100000, cardinal_measure("zwanzig", "meter")},
                                            {5, 1100000, cardinal_measure("zwanzig", "quadrat\u00a0meter")}}));
    // The rate after the slash is joined to the unit with no-break spaces, and its span comes
    // before the shorter one for km alone.
    EXPECT_EQ(spans_of(tagger, "100 km/h"),
              (V{{8, 1100000, cardinal_measure("ein hundert", "kilometer\u00a0pro\u00a0stunde")},
                 {6, 1100000, cardinal_measure("ein hundert", "kilometer")}}));
    // A slash may follow the number directly; then the unit text starts with "pro".
    EXPECT_EQ(spans_of(tagger, "5/h"), (V{{3, 1100000, cardinal_measure("fünf", "pro\u00a0stunde")}}));
    EXPECT_EQ(spans_of(tagger, "5%"), (V{{2, 1100000, cardinal_measure("fünf", "prozent")}}));
    // Only the key "m" matches, hence end 3: the remaining "eter" is not covered, even though the
    // reading happens to spell the same word.
    EXPECT_EQ(spans_of(tagger, "5 meter"), (V{{3, 1100000, cardinal_measure("fünf", "meter")}}));
    // The minus is covered by the span and becomes the negative field, placed before the integer.
    EXPECT_EQ(spans_of(tagger, "-5 km"),
              (V{{5, 1100000, "measure { cardinal { negative: \"true\" integer: \"fünf\" } units: \"kilometer\" "
                              "preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "-1 km"),
              (V{{5, 1100000, "measure { cardinal { negative: \"true\" integer: \"ein\" } units: \"kilometer\" "
                              "preserve_order: true }"}}));
    // A decimal amount takes the plural of the unit, and preserve_order appears twice, once in the
    // decimal block and once outside.
    EXPECT_EQ(spans_of(tagger, "2,5 h"),
              (V{{5, 1100000, "measure { decimal { integer_part: \"zwei\" fractional_part: \"fünf\" preserve_order: "
                              "true } units: \"stunden\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "3/4 h"),
              (V{{5, 1100000, "measure { fraction { numerator: \"drei\" denominator: \"vier\" preserve_order: true } "
                              "units: \"stunden\" preserve_order: true }"}}));
    // "5 x" fails because x for mal must be glued to the number, as in the compact forms below. "5
    // Meter" fails on the capital, and the others lack a number, a unit or the single blank.
    for (const char * none : {"5 Meter", "5  km", "5", "5 x", "km", "-km", "5,5"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanMeasureTagger, CompactForms) {
    const taggers::measure::Measure tagger;
    EXPECT_EQ(spans_of(tagger, "3x"), (V{{2, 1100000, cardinal_measure("drei", "mal")}}));
    EXPECT_EQ(spans_of(tagger, "3X"), (V{{2, 1100000, cardinal_measure("drei", "mal")}}));
    // Letters after a hyphen are copied as the unit, and each further letter yields another span.
    // That is why the unfinished "f", "fa" and "fac" appear before "fach".
    EXPECT_EQ(spans_of(tagger, "3-fach"),
              (V{{3, 1100000, cardinal_measure("drei", "f")}, {4, 1100000, cardinal_measure("drei", "fa")},
                 {5, 1100000, cardinal_measure("drei", "fac")}, {6, 1100000, cardinal_measure("drei", "fach")}}));
    // The decimal block of this compact form has no preserve_order of its own, unlike the one for
    // "2,5 h".
    EXPECT_EQ(spans_of(tagger, "2,5x"),
              (V{{4, 1100000, "measure { decimal { integer_part: \"zwei\" fractional_part: \"fünf\" } units: \"mal\" "
                              "preserve_order: true }"}}));
    // Here the letters come first, so units precedes the number in the text, and their case is
    // kept.
    EXPECT_EQ(spans_of(tagger, "A-5"),
              (V{{3, 1100000, "measure { units: \"A\" cardinal { integer: \"fünf\" } preserve_order: true }"}}));
    // End 4 stops before the comma and reads a cardinal; end 6 takes the fraction and turns the
    // block into a decimal.
    EXPECT_EQ(spans_of(tagger, "AB-2,5"),
              (V{{4, 1100000, "measure { units: \"AB\" cardinal { integer: \"zwei\" } preserve_order: true }"},
                 {6, 1100000, "measure { units: \"AB\" decimal { integer_part: \"zwei\" fractional_part: \"fünf\" } "
                              "preserve_order: true }"}}));
}

TEST(GermanTelephoneTagger, CodesAndSubscriberGroups) {
    const taggers::telephone::Telephone tagger;
    // Holds the words of the country code +49. The area digits 30 are not part of it; they open
    // number_part.
    const char * berlin = "plus neun und vierzig";
    // With a separate area group the subscriber part needs at least four digits: "1234" ends at
    // 11, and every further digit adds a span up to 14.
    EXPECT_EQ(spans_of(tagger, "+49 30 1234567"),
              (V{{11, 1100000, phone(berlin, "drei null eins zwei drei vier")},
                 {12, 1100000, phone(berlin, "drei null eins zwei drei vier fünf")},
                 {13, 1100000, phone(berlin, "drei null eins zwei drei vier fünf sechs")},
                 {14, 1100000, phone(berlin, "drei null eins zwei drei vier fünf sechs sieben")}}));
    // Without an area group the first span comes at seven digits, end 11.
    EXPECT_EQ(spans_of(tagger, "+49 123456789"),
              (V{{11, 1100000, phone(berlin, "eins zwei drei vier fünf sechs sieben")},
                 {12, 1100000, phone(berlin, "eins zwei drei vier fünf sechs sieben acht")},
                 {13, 1100000, phone(berlin, "eins zwei drei vier fünf sechs sieben acht neun")}}));
    // Without a plus the area code itself fills country_code, spoken digit by digit with its zero.
    const std::string local = phone("null drei null", "eins zwei drei vier fünf sechs sieben");
    EXPECT_EQ(spans_of(tagger, "030 1234567"), (V{{11, 1100000, local}}));
    // Brackets around the area code only move the end from 11 to 13; the text does not change.
    EXPECT_EQ(spans_of(tagger, "(030) 1234567"), (V{{13, 1100000, local}}));
    EXPECT_EQ(spans_of(tagger, "0 1234567"), (V{{9, 1100000, phone("null", "eins zwei drei vier fünf sechs sieben")}}));
    // The hyphen inside the subscriber number is covered but not spoken. End 11 takes "123-456"
    // and end 12 the seventh digit.
    EXPECT_EQ(spans_of(tagger, "030 123-4567"),
              (V{{11, 1100000, phone("null drei null", "eins zwei drei vier fünf sechs")},
                 {12, 1100000, phone("null drei null", "eins zwei drei vier fünf sechs sieben")}}));
    // A whole area code takes a subscriber number of five or six digits, and a hyphen.
    EXPECT_EQ(spans_of(tagger, "030 123456"),
              (V{{9, 1100000, phone("null drei null", "eins zwei drei vier fünf")},
                 {10, 1100000, phone("null drei null", "eins zwei drei vier fünf sechs")}}));
    // After a hyphen the five- and six-digit spans are offered even though a seventh digit
    // follows; after a blank, "030 1234567" gives the full number only.
    EXPECT_EQ(spans_of(tagger, "030-1234567"),
              (V{{9, 1100000, phone("null drei null", "eins zwei drei vier fünf")},
                 {10, 1100000, phone("null drei null", "eins zwei drei vier fünf sechs")},
                 {11, 1100000, local}}));
    // Rejected are too few digits, a double blank, an area code without its leading zero, a plus
    // before that zero, an unclosed bracket, and a plus or bracket with no digit after it.
    for (const char * none : {"030 1234", "030  1234567", "123 1234567", "+030 1234567", "(030 1234567", "+", "(x"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanElectronicTagger, AddressesMailsAndHandles) {
    const taggers::electronic::Electronic tagger;
    // A domain needs a dot with a character after it, so the first end is 4 and "ab." is no span.
    EXPECT_EQ(spans_of(tagger, "ab.cd"), (V{{4, 1110000, address("ab.c")}, {5, 1110000, address("ab.cd")}}));
    // Once an inner dot has been passed, a further dot may end a span: "a.b." at 4.
    EXPECT_EQ(spans_of(tagger, "a.b.c"),
              (V{{3, 1110000, address("a.b")}, {4, 1110000, address("a.b.")}, {5, 1110000, address("a.b.c")}}));
    auto with_protocol = [](const char * domain) {
        return std::string("electronic { protocol: \"https://\" domain: \"") + domain + "\" preserve_order: true }";
    };
    // The ends include the eight characters of the protocol, while the domain text leaves them
    // out. All four spans are expected twice, so removing duplicates from the result would break
    // this check.
    EXPECT_EQ(spans_of(tagger, "https://ab.cd/x"),
              (V{{12, 1110000, with_protocol("ab.c")},
                 {13, 1110000, with_protocol("ab.cd")},
                 {14, 1110000, with_protocol("ab.cd/")},
                 {15, 1110000, with_protocol("ab.cd/x")},
                 // The prefix is made of electronic characters too; the seek finds the first text.
                 {12, 1110000, with_protocol("ab.c")},
                 {13, 1110000, with_protocol("ab.cd")},
                 {14, 1110000, with_protocol("ab.cd/")},
                 {15, 1110000, with_protocol("ab.cd/x")}}));
    auto mail = [](const char * domain) {
        return std::string("electronic { username: \"jo.do\" domain: \"") + domain + "\" preserve_order: true }";
    };
    // The part before the @ is a domain in its own right and gives ends 4 and 5. The mail spans
    // cover the @, but neither of their fields contains it.
    EXPECT_EQ(spans_of(tagger, "jo.do@ab.cd"), (V{{4, 1110000, address("jo.d")},
                                                  {5, 1110000, address("jo.do")},
                                                  {10, 1110000, mail("ab.c")},
                                                  {11, 1110000, mail("ab.cd")}}));
    EXPECT_EQ(spans_of(tagger, "jo@ab"), V{});  // a mail domain needs a dot
    auto handle = [](const char * name) {
        return std::string("electronic { username: \"") + name + "\" preserve_order: true }";
    };
    // A handle needs no dot; one letter after the @ is enough, and each further letter adds a
    // span.
    EXPECT_EQ(spans_of(tagger, "@name"), (V{{2, 1110000, handle("n")},
                                            {3, 1110000, handle("na")},
                                            {4, 1110000, handle("nam")},
                                            {5, 1110000, handle("name")}}));
    // The dot must stand between two accepted characters: a blank, a second dot or a colon after
    // it gives no domain, nor does a dot at the start.
    for (const char * none : {"hello", "ab. cd", ".ab", "a..b", "@", "Tel.:", "S.:12"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanElectronicTagger, DomainEnds) {
    // The last argument sets whether a dot is needed: with 1 the ends start past a dot, here at
    // 10; with 0, as in the next call, every position is an end.
    EXPECT_EQ(taggers::electronic::domain_ends(U"http://x.y", 0, 1), (std::vector<size_t>{10}));
    EXPECT_EQ(taggers::electronic::domain_ends(U"ab", 0, 0), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(taggers::electronic::domain_ends(U"a.b.", 0, 1), (std::vector<size_t>{3, 4}));
    // After digits and dots a dot ends no domain and a comma ends the walk.
    EXPECT_EQ(taggers::electronic::domain_ends(U"24.12.", 0, 1), (std::vector<size_t>{4, 5}));
    // Position 4 is missing because the text up to it, "1.2.", consists of digits and dots only.
    EXPECT_EQ(taggers::electronic::domain_ends(U"1.2.3.", 0, 1), (std::vector<size_t>{3, 5}));
    EXPECT_EQ(taggers::electronic::domain_ends(U"3.10.,x", 0, 1), (std::vector<size_t>{3, 4}));
    EXPECT_EQ(taggers::electronic::domain_ends(U"1.234,5", 0, 1), (std::vector<size_t>{3, 4, 5}));
    // One letter is enough to lift that rule: "v1.2." may end on its dot, at 5.
    EXPECT_EQ(taggers::electronic::domain_ends(U"v1.2.", 0, 1), (std::vector<size_t>{4, 5}));
    EXPECT_EQ(taggers::electronic::domain_ends(U"ab.cd/e.:f", 0, 1), (std::vector<size_t>{4, 5, 6, 7, 8}));
}

TEST(GermanWhitelistTagger, KeysWithTheirCase) {
    const taggers::whitelist::WhiteList tagger;
    EXPECT_EQ(spans_of(tagger, "z.B. so"), (V{{4, 1010000, "name: \"zum\u00a0beispiel\""}}));
    // A key may start a compound: the span at 10 copies the rest, "-Drucker", unchanged after the
    // reading of "3D".
    EXPECT_EQ(spans_of(tagger, "3D-Drucker"),
              (V{{2, 1010000, "name: \"drei-D\""}, {10, 1010000, "name: \"drei-D-Drucker\""}}));
    // The key also matches when a letter follows directly, but that letter is not taken in.
    EXPECT_EQ(spans_of(tagger, "3DX"), (V{{2, 1010000, "name: \"drei-D\""}}));
    // At the end of the text the reading keeps the point that ends the sentence.
    EXPECT_EQ(spans_of(tagger, "Nr."), (V{{3, 1010000, "name: \"nummer.\""}}));
    EXPECT_EQ(spans_of(tagger, "p.a."), (V{{4, 1010000, "name: \"pro\u00a0Jahr.\""}}));
    // With more text after it the point belongs to the abbreviation and is dropped, unlike in
    // "Nr." at the end.
    EXPECT_EQ(spans_of(tagger, "Nr. 5"), (V{{3, 1010000, "name: \"nummer\""}}));
    // Keys match only in their exact case and with their point.
    for (const char * none : {"Z.B.", "z.b.", "Dr", "nr."}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
    // Minutes and seconds need twelve seconds or more, or a leading zero: 5'11" may be feet and
    // inches.
    EXPECT_EQ(spans_of(tagger, "3'45\""),
              (V{{5, 1010000, "name: \"drei\u00a0minuten\u00a0fünf\u00a0und\u00a0vierzig\u00a0sekunden\""}}));
    // The leading zero settles that these are seconds, so five is accepted although it is below
    // twelve, and the zero is not spoken.
    EXPECT_EQ(spans_of(tagger, "3'05\""), (V{{5, 1010000, "name: \"drei\u00a0minuten\u00a0fünf\u00a0sekunden\""}}));
    // Besides seconds below twelve, these fail on a letter after the closing mark, seconds above
    // 59, three-digit minutes or seconds, and a degree sign at the start position.
    for (const char * none : {"5'11\"", "3'10\"", "3'45\"x", "3'75\"", "123'45\"", "3'456\"", "°3'45\""}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanWordTagger, RunsAndInnerStarts) {
    const taggers::word::Word tagger;
    // The word tagger also depends on crossing state that lives outside the tagger and outlasts
    // this call. It has to be reset for each text, or marks left by an earlier text could open a
    // start that should be closed.
    auto fresh = [](std::u32string_view text) {
        de::with_crossing([&](de::Crossing & crossing) { de::reset_crossing(crossing, text); });
    };
    auto name = [](const char * text) { return std::string("name: \"") + text + "\""; };
    struct Case {
        const char * text;
        size_t       pos;
        V            spans;
    };
    // The whole run up to the blank comes first, then the shorter ends inside it. A run that
    // reaches the end of the text has no inner ends, and in "a.b c" the dot makes none either.
    const Case cases[] = {
        {"Haus", 0, {{4, 100000000, name("Haus")}}},
        {"abc5km xyz", 0, {{6, 100000000, name("abc5km")}, {3, 100000000, name("abc")}}},
        {"abc5km", 0, {{6, 100000000, name("abc5km")}}},  // at the end of the text: the whole run only
        {"a+b c", 0, {{3, 100000000, name("a+b")}, {1, 100000000, name("a")}}},
        {"a.b c", 0, {{3, 100000000, name("a.b")}}},
        {"x(1 y", 0, {{3, 100000000, name("x(1")}, {1, 100000000, name("x")}, {2, 100000000, name("x(")}}},
        {"ab€5 c", 0, {{4, 100000000, name("ab€5")}, {2, 100000000, name("ab")}, {3, 100000000, name("ab€")}}},
        {"xA-5 c", 0, {{4, 100000000, name("xA-5")}, {2, 100000000, name("xA")}, {3, 100000000, name("xA-")}}},
        {"5x", 1, {}},  // glued to the 5, and no crossing candidate ends here
        {"a b", 1, {}},
        {" a", 1, {{2, 100000000, name("a")}}},
    };
    for (const Case & c : cases) {
        const std::u32string chars = talvex_textnorm::text::decode_utf8(c.text);
        // Must come before spans_of, with the same characters the tagger will see; positions in
        // the crossing state count characters, hence the decoding.
        fresh(chars);
        EXPECT_EQ(spans_of(tagger, c.text, c.pos), c.spans) << c.text << " at " << c.pos;
    }
}

TEST(GermanWordTagger, GluedStartNeedsACrossingEnd) {
    const taggers::word::Word tagger;
    const std::u32string chars = U"1 1/2x y";
    de::with_crossing([&](de::Crossing & crossing) {
        de::reset_crossing(crossing, chars);
        // Index 5 is the place just before the x: the five characters of "1 1/2" end there. The
        // flag has to be set after the reset and stays in force after the lambda returns, which
        // the checks below rely on.
        crossing.crossing_ends[5] = true;  // as if "1 1/2" had been offered
    });
    // The x is glued to the 2, so this start is open only through the flag, in contrast to "5x" in
    // the test above.
    EXPECT_EQ(spans_of(tagger, "1 1/2x y", 5), (V{{6, 100000000, "name: \"x\""}}));
    EXPECT_EQ(spans_of(tagger, "1 1/2x y", 4), V{});  // "2" is glued to "/" and no flag is set
}

// No tag text is fixed here, only properties that must hold for any input, so a change of wording
// does not touch this test.
TEST(GermanClassTaggers, EverySpanIsFoundAgainOnMixedText) {
    // Pieces of every form, glued at random: each span a tagger collects lies inside the
    // text and is written again by a seeking run (spans_of checks the seek).
    const char * const pieces[] = {"0",  "1",   "12",  "31",    "2020", "1999", ".",   ",",         ":",   "/",
                                   "-",  "+",   "(",   ")",     "@",    " ",    "x",   "km",        "m²",  "h",
                                   "%",  "€",   "$",   "£",     "chf",  "Uhr",  "uhr", "cet",       "Jan", "März",
                                   "mai", "https://", "de", "z.B.", "3D", "Dr.", "A", "millionen", "ä", "\xC2\xA0"};
    const taggers::date::Date date;
    const taggers::time::Time time;
    const taggers::money::Money money;
    const taggers::measure::Measure measure;
    const taggers::telephone::Telephone telephone;
    const taggers::electronic::Electronic electronic;
    const taggers::whitelist::WhiteList whitelist;
    const taggers::word::Word word;
    // Pointers to the common base let one loop run all the taggers. The objects above own nothing
    // for the array, so they must stay in scope as long as it is used.
    const de::Spans * const all[] = {&date, &time, &money, &measure, &telephone, &electronic, &whitelist, &word};
    // The seed is fixed and the standard defines the sequence of mt19937, so a failure can be
    // repeated. Plain remainders keep that true, as library distributions may differ; adding a
    // piece, however, changes the texts.
    std::mt19937 rng(11);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        // The count is drawn once, giving one to ten pieces. As no piece is empty, the text has at
        // least one character.
        for (size_t k = 1 + rng() % 10; k > 0; --k) {
            text += pieces[rng() % std::size(pieces)];
        }
        // Positions and ends count characters, so the bounds come from the decoded text. The byte
        // length would be too large a limit as soon as an ä or € occurs.
        const std::u32string chars = talvex_textnorm::text::decode_utf8(text);
        // One reset per text, before its first position, keeps marks of the previous random text
        // out of the word tagger's results.
        de::with_crossing([&](de::Crossing & crossing) { de::reset_crossing(crossing, chars); });
        for (size_t pos = 0; pos < chars.size(); ++pos) {
            for (const de::Spans * tagger : all) {
                for (const Span & s : spans_of(*tagger, text, pos)) {
                    // A span has to move forward: an end equal to its start would cover nothing.
                    EXPECT_GT(s.end, pos) << text;
                    EXPECT_LE(s.end, chars.size()) << text;
                    EXPECT_FALSE(s.text.empty()) << text;
                }
            }
        }
    }
}
