// The Norwegian reading modules at function level, with the readings of each in their
// order: numeric forms, clock times, dates, the whitelist, money, measures, telephone
// numbers, electronic forms and the readings the union composes.

#include "lang/nb/basic.h"
#include "lang/nb/date.h"
#include "lang/nb/electronic.h"
#include "lang/nb/measure.h"
#include "lang/nb/money.h"
#include "lang/nb/readings.h"
#include "lang/nb/telephone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace nb = talvex_textnorm::lang::nb;

namespace {

using Texts = std::vector<std::string>;
using Weighted = std::vector<std::pair<std::string, double>>;

// Drops the weights but keeps order and repeats. A table compared through this pins which reading
// comes first and how often a text occurs, while a changed weight goes unnoticed. Tables that must
// hold weights go through weighted() instead.
Texts texts(const nb::Readings & readings) {
    Texts out;
    for (const nb::Reading & r : readings) {
        out.push_back(r.text);
    }
    return out;
}

// Texts with weights rounded to a tenth, so sums of tenths compare exactly.
Weighted weighted(const nb::Readings & readings) {
    Weighted out;
    for (const nb::Reading & r : readings) {
        // 0.1 + 0.2 is stored as 0.30000000000000004; times ten it rounds to 3, and 3 / 10 is the
        // same double as the literal 0.3. The price is that a difference below half a tenth
        // vanishes: 0.04 compares equal to 0.0.
        out.emplace_back(r.text, std::round(r.weight * 10.0) / 10.0);
    }
    return out;
}

TEST(NbModules, DigitsAndDecimals) {
    // Empty input succeeds with an empty text, while a stray letter gives nullopt, so an empty
    // text must not be taken for a refusal. Digits are read one by one, and 007 keeps both of its
    // leading zeros.
    EXPECT_EQ(nb::basic::digits(""), std::optional<std::string>(""));
    EXPECT_EQ(nb::basic::digits("12a"), std::nullopt);
    EXPECT_EQ(nb::basic::digits("007"), std::optional<std::string>("null null sju"));
    // Two digits after the comma give two readings, digit by digit first and then as one number:
    // 3,14 ends in "en fire", then in "fjorten". A zero at the front of the fraction leaves the
    // digit reading alone, as 3,05 shows. The point groups and the comma divides, so 1.234,5 is
    // 1234 and 5. With nothing on one side of the comma the list is empty.
    const std::pair<const char *, Texts> decimals[] = {
        {"3,14", {"tre komma en fire", "tre komma fjorten"}},
        {"3,5", {"tre komma fem"}},
        {"3,05", {"tre komma null fem"}},
        {"-0,5", {"minus null komma fem"}},
        {"1.234,5", {"tusen to hundre og trettifire komma fem"}},
        {",5", {}},
        {"5,", {}},
        // A full stop that groups thousands marks no decimals.
        {"1.500", {}},
    };
    for (const auto & [text, readings] : decimals) {
        // The whole vector is compared, so an extra, missing or reordered reading fails. The
        // streamed text names the row, since a failed EXPECT_EQ lets the loop go on to the next
        // one.
        EXPECT_EQ(nb::basic::decimal_number(text), readings) << text;
    }
    // These rows call decimal(), not decimal_number(). The blank before the sign may be missing,
    // the hyphen and the true minus sign both give "minus", and a dash between two numbers gives
    // "til". A percent sign with no number before it has no reading.
    const std::pair<const char *, Texts> percentages[] = {
        {"5 %", {"fem prosent"}},
        {"2,5%", {"to komma fem prosent"}},
        {"±2 %", {"pluss minus to prosent"}},
        {"10–20 %", {"ti til tjue prosent"}},
        {"3 ‰", {"tre promille"}},
        {"%", {}},
        {"-5%", {"minus fem prosent"}},
        {"−20 %", {"minus tjue prosent"}},
    };
    for (const auto & [text, readings] : percentages) {
        EXPECT_EQ(nb::basic::decimal(text), readings) << text;
    }
}

TEST(NbModules, CardinalsWithSignsRangesAndRatios) {
    // Variants on both sides of a range combine and their weights add up: for 100–1000 the left
    // side varies slowest, and "ett hundre til ett tusen" costs 0.1 + 0.1 = 0.2. A leading zero
    // switches to single digits, so 05 is "null fem". One separator is accepted, two are not.
    // 12:30 reads as a ratio here and as a time in base_time(), so the choice between them is not
    // made at this level.
    const std::pair<const char *, Weighted> cases[] = {
        {"1000", {{"tusen", 0.0}, {"ett tusen", 0.1}}},
        {"-5", {{"minus fem", 0.0}}},
        {"5-10", {{"fem til ti", 0.0}}},
        {"3:1", {{"tre til en", 0.0}}},
        {"100–1000",
         {{"hundre til tusen", 0.0},
          {"hundre til ett tusen", 0.1},
          {"ett hundre til tusen", 0.1},
          {"ett hundre til ett tusen", 0.2}}},
        {"0", {{"null", 0.0}}},
        {"05", {{"null fem", 0.0}}},
        {"007", {{"null null sju", 0.0}}},
        {"1-2-3", {}},
        {"12:30", {{"tolv til tretti", 0.0}}},
        {"1:2:3", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(weighted(nb::basic::cardinal(text)), readings) << text;
    }
}

TEST(NbModules, Fractions) {
    // Duplicates are not removed: 24/12 gives the same text at -0.1 and at 0.0, and both entries
    // must stay. For 1/2 the two weights carry different words, "en halv" and "en halvdel"; the
    // single character ½ has just the first of these, at 0.0. Rows with an empty list are refused,
    // a denominator of 0 or 1 among them.
    const std::pair<const char *, Weighted> bare[] = {
        {"1/2", {{"en halv", -0.1}, {"en halvdel", 0.0}}},
        {"3/7", {{"tre sjuendedeler", 0.0}}},
        {"5/100", {{"fem hundredeler", 0.0}}},
        {"½", {{"en halv", 0.0}}},
        {"24/12", {{"tjuefire tolvtedeler", -0.1}, {"tjuefire tolvtedeler", 0.0}}},
        {"1/1", {}},
        {"1/0", {}},
        {"1/11", {}},
        {"1/24", {}},
    };
    for (const auto & [text, readings] : bare) {
        EXPECT_EQ(weighted(nb::basic::base_fraction(text)), readings) << text;
    }
    // The results are those of base_fraction() with a sign or a whole part in front: 2 1/2 is "to
    // og" before both readings of 1/2, whose weights -0.1 and 0.0 carry over unchanged. A fraction
    // character can be refused too, as ⅐ is.
    const std::pair<const char *, Weighted> mixed[] = {
        {"2 1/2", {{"to og en halv", -0.1}, {"to og en halvdel", 0.0}}},
        {"1 1/2", {{"en og en halv", -0.1}, {"en og en halvdel", 0.0}}},
        {"2½", {{"to og en halv", 0.0}}},
        {"-3/4", {{"minus tre fjerdedeler", -0.1}, {"minus tre fjerdedeler", 0.0}}},
        {"⅐", {}},
        // No whole part inside a run of digits.
        {"12/5", {{"tolv femtedeler", 0.0}}},
        {"15/8", {{"femten åttendedeler", 0.0}}},
    };
    for (const auto & [text, readings] : mixed) {
        EXPECT_EQ(weighted(nb::basic::fraction(text)), readings) << text;
    }
}

TEST(NbModules, ClockTimes) {
    // Minutes need two digits below 60, so 7:5 and 7:60 fail, and an hour alone is no time here.
    // Zero minutes fall silent when nothing follows (12:00 is "tolv"), but zero seconds are said
    // (12:30:00). With zero minutes before other seconds both ways are listed, the silent one
    // first. That first text has two blanks between its words, and the comparison is exact, so it
    // cannot be tidied in the table alone.
    const std::pair<const char *, Texts> bare[] = {
        {"12:30", {"tolv tretti"}},
        {"7.45", {"sju førtifem"}},
        {"12:00", {"tolv"}},
        {"12:05", {"tolv null fem"}},
        {"12:30:15", {"tolv tretti femten"}},
        {"12:30:00", {"tolv tretti null null"}},
        {"12:00:15", {"tolv  femten", "tolv null null femten"}},
        {"0:00", {"null"}},
        {"00:00", {"null"}},
        {"7", {}},
        {"24:00", {"tjuefire"}},
        {"7:60", {}},
        {"7:5", {}},
        {"123:45", {}},
        {"12:30:15:10", {}},
        {"12:3a", {}},
    };
    for (const auto & [text, readings] : bare) {
        EXPECT_EQ(nb::basic::base_time(text), readings) << text;
    }
    // A clock word in front or a half of the day behind makes a lone hour enough, which
    // base_time() refuses. The two do not combine, so "kl. 7 pm" is empty. The blank after "kl."
    // is required, the one before "pm" is not, and "KL." in capitals is refused.
    const std::pair<const char *, Texts> framed[] = {
        {"kl. 7", {"klokken sju"}},
        {"klokken 14.30", {"klokken fjorten tretti"}},
        {"7 pm", {"sju ettermiddag"}},
        {"7pm", {"sju ettermiddag"}},
        {"7:30 a.m.", {"sju tretti formiddag"}},
        {"Kl 9", {"klokken ni"}},
        {"kl. 7 pm", {}},
        {"KL. 7", {}},
        {"kl.7", {}},
    };
    for (const auto & [text, readings] : framed) {
        EXPECT_EQ(nb::basic::single_time(text), readings) << text;
    }
    EXPECT_EQ(nb::basic::hour("07"), std::optional<std::string>("sju"));
    // The flag decides what two zeros give: with true an empty text, which still counts as
    // success, with false both zeros spoken. These are the two ways listed for 12:00:15 above.
    EXPECT_EQ(nb::basic::minsec("00", true), std::optional<std::string>(""));
    EXPECT_EQ(nb::basic::minsec("00", false), std::optional<std::string>("null null"));
}

TEST(NbModules, Dates) {
    // The day is not checked against the calendar, so 32. mai has a reading, while month 13 is
    // refused. A full date has one reading for each of its year: for 2024 the long form at 0.0,
    // the form in pairs at 0.0 and the long form again at 0.1. Trailing text, a capital on the
    // month or a year of two digits empties the list. The order year, month, day is refused as
    // well; iso_dates() further down takes it.
    const std::pair<const char *, Weighted> cases[] = {
        {"5. mai", {{"femte mai", 0.0}}},
        {"5 mai", {{"femte mai", 0.0}}},
        {"5. mai 2024",
         {{"femte mai to tusen og tjuefire", 0.0},
          {"femte mai tjue tjuefire", 0.0},
          {"femte mai to tusen og tjuefire", 0.1}}},
        {"17.05.2024",
         {{"syttende mai to tusen og tjuefire", 0.0},
          {"syttende mai tjue tjuefire", 0.0},
          {"syttende mai to tusen og tjuefire", 0.1}}},
        {"32. mai", {{"trettiandre mai", 0.0}}},
        {"1980-tallet", {{"nitten åttitallet", 0.0}}},
        {"500 f.Kr.", {{"fem hundre før Kristus", 0.0}}},
        {"500 BCE", {{"fem hundre før Kristus", 0.0}}},
        {"1066 e.Kr.", {{"tusen og sekstiseks etter Kristus", 0.0}}},
        {"5. Mai", {}},
        {"5. mai.", {}},
        {"5. mai 24", {}},
        {"5. mai 2024 kl", {}},
        {"2024-05-17", {}},
        {"1.13.2024", {}},
        {"2000", {}},
        {"BCE", {}},
        {"f.Kr.", {}},
        {"1970s", {}},
        {"2000s", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(weighted(nb::date::parse(text)), readings) << text;
    }
    const Weighted range = weighted(nb::date::parse("1990–2000"));
    // Calling front() on an empty vector is undefined, so this has to be an ASSERT, which leaves
    // the test at once where an EXPECT would run on.
    ASSERT_FALSE(range.empty());
    EXPECT_EQ(range.front(), (std::pair<std::string, double>("nitten nitti til to tusen", 0.0)));
    // A plain hyphen here, a dash above. This pins just the number of combined readings, so a
    // variant added to either year changes it.
    EXPECT_EQ(nb::date::parse("1990-2000").size(), 6u);
    // The reading in hundreds comes first at 0.0. The readings as a cardinal follow, 0.1 above
    // their weights in the cardinal table: "tusen" 0.0 + 0.1 = 0.1 and "ett tusen" 0.1 + 0.1 =
    // 0.2.
    EXPECT_EQ(weighted(nb::date::year("1500")),
              (Weighted{{"femten hundre", 0.0}, {"tusen fem hundre", 0.1}, {"ett tusen fem hundre", 0.2}}));
    EXPECT_EQ(texts(nb::date::year("1905")).front(), "nitten hundre og fem");
    EXPECT_TRUE(nb::date::year("0999").empty());
    EXPECT_EQ(nb::date::month("05"), std::optional<std::string_view>("mai"));
    EXPECT_EQ(nb::date::month("sept."), std::optional<std::string_view>("september"));
    EXPECT_EQ(nb::date::month("13"), std::nullopt);
    // Ordinals past 31 are read, in line with 32. mai above. Both forms of 100 weigh 0.0, but for
    // 101 the one with "ett" costs 0.1.
    EXPECT_EQ(weighted(nb::date::day("101")), (Weighted{{"hundre og første", 0.0}, {"ett hundre og første", 0.1}}));
    EXPECT_EQ(weighted(nb::date::day("100")), (Weighted{{"hundrede", 0.0}, {"ett hundrede", 0.0}}));
}

TEST(NbModules, Whitelist) {
    // Spacing and case decide as much as the word. § takes its number with one blank or none, not
    // with two, while "nr." needs the blank. "no. 3" is known but "No 3" is not, and "OSV." in
    // capitals is refused. The number must be a proper cardinal: 1 000 is a grouped thousand, 05
    // gives nothing.
    const std::pair<const char *, Texts> cases[] = {
        {"f.eks.", {"for eksempel"}},
        {"nr. 5", {"nummer fem"}},
        {"Nr 12", {"nummer tolv"}},
        {"no. 3", {"nummer tre"}},
        {"§ 12", {"paragraf tolv"}},
        {"§12", {"paragraf tolv"}},
        {"§ 1 000", {"paragraf tusen"}},
        {"© 2024", {"copyright to tusen og tjuefire"}},
        {"§", {"paragraf"}},
        {"fru", {"fru"}},
        {"Dr", {"doktor"}},
        {"dr", {"doktor"}},
        {"F. eks.", {"for eksempel"}},
        {"OSV.", {}},
        {"BL.A.", {}},
        {"dr.med.", {}},
        {"nr.5", {}},
        {"No 3", {}},
        {"nr. 05", {}},
        {"§  12", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(texts(nb::basic::whitelist(text)), readings) << text;
    }
}

TEST(NbModules, Money) {
    // One digit after the mark is tenths: 12,5 kr is 12 kroner and 50 øre. Zero kroner before øre
    // are dropped, yet 0 kr alone has no reading. One takes the gender of its noun: "tjueett øre"
    // but "tjueen cent". A bare 99,50 is refused because nothing marks it as money, while the ",-"
    // in 100,- is mark enough. €1,5M lists the same text twice, and both must stay for the vectors
    // to match. A range names the currency as often as it is written.
    const std::pair<const char *, Texts> cases[] = {
        {"kr 50", {"femti kroner"}},
        {"50 kr", {"femti kroner"}},
        {"50 NOK", {"femti kroner"}},
        {"50 kroner", {"femti kroner"}},
        {"1 kr", {"en krone"}},
        {"0 kr", {}},
        {"0,50 kr", {"femti øre"}},
        {"49,90 kr", {"førtini kroner og nitti øre"}},
        {"10,01 kr", {"ti kroner og ett øre"}},
        {"10,21 kr", {"ti kroner og tjueett øre"}},
        {"$10.21", {"ti dollar og tjueen cent"}},
        {"$10.01", {"ti dollar og én cent"}},
        {"100,-", {"hundre kroner"}},
        {"99,50", {}},
        {"99,50 kr", {"nittini kroner og femti øre"}},
        {"12,5 kr", {"tolv kroner og femti øre"}},  // tenths
        {"£20", {"tjue pund"}},
        {"20 GBP", {"tjue pund", "tjue britiske pund"}},
        {"1 GBP", {"ett pund", "ett britisk pund"}},
        {"$5k", {"fem tusen dollar"}},
        {"€1,5M", {"en komma fem millioner euro", "en komma fem millioner euro"}},
        {"$ 5k", {}},
        {"-20 €", {"minus tjue euro"}},
        {"−20 €", {"minus tjue euro"}},
        {"50 kr/kg", {"femti kroner per kilogram"}},
        {"50 kr/h", {"femti kroner per time"}},
        {"50 kr/t", {"femti kroner per time"}},
        {"100-200 kr", {"hundre til to hundre kroner"}},
        {"100 kr - 200 kr", {"hundre kroner til to hundre kroner"}},
        {"5 SEK", {"fem svenske kroner"}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(nb::money::parse(text), readings) << text;
    }
    // These checks answer yes or no and give no reading. possible_char() takes one code point,
    // hence the U prefix, which keeps € a single value; possible_end() judges a text, accepting
    // "50 kr" and refusing "50 x".
    EXPECT_TRUE(nb::money::possible_char(U'€'));
    EXPECT_FALSE(nb::money::possible_char(U'Q'));
    EXPECT_FALSE(nb::money::possible_char(U'z'));
    EXPECT_TRUE(nb::money::possible_end("50 kr"));
    EXPECT_FALSE(nb::money::possible_end("50 x"));
}

TEST(NbModules, Measures) {
    // The unit's gender reaches the amount: "ett halvt kilogram" but "en halv spiseskje". The two
    // rows for microgram look alike but differ in one character, the micro sign and the Greek mu,
    // so neither is a repeat. A half is refused before stk, though 1 and 3 are read.
    const std::pair<const char *, Texts> cases[] = {
        {"1 kg", {"ett kilogram"}},
        {"1 km", {"en kilometer"}},
        {"½ kg", {"ett halvt kilogram"}},
        {"-1/2 kg", {"minus ett halvt kilogram"}},
        {"20 °C", {"tjue celsiusgrader", "tjue grader celsius"}},
        {"20°", {"tjue grader"}},
        {"1 ss", {"en spiseskje"}},
        {"2 ss", {"to spiseskjeer"}},
        {"½ ss", {"en halv spiseskje"}},
        {"1/2 ts", {"en halv teskje", "en halvdel teskje"}},
        {"1 stk", {"ett stykk"}},
        {"1 stk.", {"ett stykk"}},
        {"3 stk", {"tre stykker"}},
        {"1/2 stk", {}},
        {"5 µg", {"fem mikrogram"}},
        {"5 μg", {"fem mikrogram"}},
        {"5 Ω", {"fem ohm"}},
        {"5 Ω", {"fem ohm"}},
        {"5 km", {"fem kilometer"}},
        {"5 kcal", {"fem kilokalorier"}},
        {"5 x", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(texts(nb::measure::single(text)), readings) << text;
    }
    const Texts one_and_half_kg = texts(nb::measure::single("1 1/2 kg"));
    // Other readings may be in the list and their order is left open, so the test searches instead
    // of comparing. What matters is that the neuter reaches both the whole and the half: "ett og
    // ett halvt".
    EXPECT_NE(std::find(one_and_half_kg.begin(), one_and_half_kg.end(), "ett og ett halvt kilogram"),
              one_and_half_kg.end());
    for (const char * half : {"2½ kg", "2 1/2 kg"}) {
        const Texts readings = texts(nb::measure::single(half));
        EXPECT_NE(std::find(readings.begin(), readings.end(), "to og ett halvt kilogram"), readings.end()) << half;
    }
    const Texts half_km = texts(nb::measure::single("½ km"));
    EXPECT_EQ(half_km, (Texts{"en halv kilometer"}));
    // Agrees with the table above: the two names of °C give its two readings, the one of kg its
    // single reading.
    EXPECT_EQ(nb::measure::unit_count("kg"), 1u);
    EXPECT_EQ(nb::measure::unit_count("°C"), 2u);
    EXPECT_EQ(nb::measure::amount_and_unit("1", "stk"), std::optional<std::string>("ett stykk"));
}

TEST(NbModules, TelephoneNumbers) {
    // A comma in a reading marks a break between blocks, such as the country code and the rest.
    // With +47 the reading digit by digit comes first. A last group of four is split three ways:
    // 4455 as 44 55, as 4 455 and as 445 5. The number must stand alone, so a closing full stop
    // empties the list; the run of sixteen digits after a plus is refused as well.
    const std::pair<const char *, Texts> cases[] = {
        {"22 33 44 55", {"tjueto trettitre førtifire femtifem"}},
        {"+47 22 33 44 55",
         {"pluss fire sju to to tre tre fire fire fem fem", "pluss førtisju, tjueto trettitre førtifire femtifem",
          "pluss førtisju tjueto, trettitre førtifire femtifem"}},
        // The even split of the last group comes first.
        {"+47-22-33-4455",
         {"pluss fire sju to to tre tre fire fire fem fem", "pluss førtisju tjueto, trettitre førtifire femtifem",
          "pluss førtisju tjueto, trettitre fire fire hundre og femtifem",
          "pluss førtisju tjueto, trettitre fire hundre og førtifem fem"}},
        {"(22) 33-4455",
         {"tjueto, trettitre førtifire femtifem", "tjueto, trettitre fire fire hundre og femtifem",
          "tjueto, trettitre fire hundre og førtifem fem"}},
        {"+47 123", {}},
        {"+47 22 33 44 55.", {}},
        {"+4722334455.", {}},
        {"+1234567890123456", {}},
        {"22 33 44 5x", {}},
        {"( 33-4455", {}},
        {"1-2-3-4-5", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(texts(nb::telephone::parse(text)), readings) << text;
    }
    EXPECT_EQ(nb::telephone::group("05"), std::optional<std::string>("null fem"));
    // A zero at the front is said and the rest is read as a number: 012 is 0 and 12.
    EXPECT_EQ(nb::telephone::group_three("012"), std::optional<std::string>("null tolv"));
}

TEST(NbModules, ElectronicForms) {
    // The ending "no" is a word after a scheme or an @ but spelled out in the bare nrk.no. Four
    // numbers joined by points weigh -0.1, three weigh 0.0, and two are refused without a v in
    // front. A part with a leading zero or, as in 1000.2.3, with four digits is refused. Before ^
    // stands a number or a single letter, and the ordinal and cardinal readings come back at equal
    // weight. ABC-DEF has no digit and so is no code.
    const std::pair<const char *, Weighted> cases[] = {
        {"https://vg.no", {{"h t t p s kolon dobbelt skråstrek vg punktum no", 0.0}}},
        {"nrk.no", {{"nrk punktum n o", 0.0}}},
        {"ola.hansen@firma.no", {{"ola punktum hansen krøllalfa firma punktum no", 0.0}}},
        {"ola@firma", {}},
        {"ola@firma..no", {}},
        {"olå@firma.no", {}},
        {"10.0.0.1", {{"ti punktum null punktum null punktum en", -0.1}}},
        {"10.1.2.3", {{"ti punktum en punktum to punktum tre", -0.1}}},
        {"1.2.3", {{"en punktum to punktum tre", 0.0}}},
        {"1.2", {}},
        {"1.2.3.4.5", {}},
        {"1000.2.3", {}},
        {"01.2.3", {}},
        // Thousands grouped with full stops are no address.
        {"12.345.678.901", {}},
        {"192.168.100.200",
         {{"hundre og nittito punktum hundre og sekstiåtte punktum hundre punktum to hundre", -0.1}}},
        {"iOS 17.2.1", {{"iOS sytten punktum to punktum en", 0.0}}},
        {"iOS 17.2", {}},
        {"v2.1", {{"v to punktum en", 0.0}}},
        {"v2.10", {}},
        {"10^3", {{"ti i tredje", 0.0}, {"ti opphøyd i tre", 0.0}}},
        {"x^2", {{"x i andre", 0.0}, {"x opphøyd i to", 0.0}}},
        {"ab^2", {}},
        {"A4-papir", {{"A fire papir", 0.0}}},
        {"COVID-19", {{"COVID nitten", 0.0}}},
        {"PG-13", {{"PG tretten", 0.0}}},
        {"MP3", {{"MP tre", 0.0}}},
        {"B2B", {{"B to B", 0.0}}},
        {"4G", {{"fire G", 0.0}}},
        {"ABC-DEF", {}},
        {"4G-nett", {}},
        {"05G", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(weighted(nb::electronic::parse(text)), readings) << text;
    }
    EXPECT_EQ(nb::electronic::render("a1b", "."), std::optional<std::string>("a en b"));
}

TEST(NbModules, UnionReadings) {
    // The word beside the numeral picks its kind: a king or pope takes the ordinal with "den", a
    // chapter or volume the cardinal. A century takes the ordinal too, with "den" added unless the
    // text already has "det".
    EXPECT_EQ(nb::readings::titles("Kong V"), (Texts{"Kong den femte"}));
    EXPECT_EQ(nb::readings::titles("Pave XX"), (Texts{"Pave den tjuende"}));
    EXPECT_EQ(nb::readings::titles("Kapittel III"), (Texts{"Kapittel tre"}));
    EXPECT_EQ(nb::readings::titles("Vol. II"), (Texts{"volum to"}));
    EXPECT_EQ(nb::readings::titles("XIX. århundre"), (Texts{"den nittende århundre"}));
    EXPECT_EQ(nb::readings::titles("det XXI. århundre"), (Texts{"det tjueførste århundre"}));
    EXPECT_TRUE(nb::readings::titles("Kong XXII").empty());
    EXPECT_EQ(nb::readings::clock("12:30-14:00"), (Texts{"tolv tretti til fjorten"}));
    EXPECT_EQ(nb::readings::clock("14:30 UTC+1"), (Texts{"fjorten tretti u t c pluss en"}));
    EXPECT_EQ(weighted(nb::readings::ordinals("101.")),
              (Weighted{{"hundre og første", 0.0}, {"ett hundre og første", 0.1}}));
    EXPECT_EQ(weighted(nb::readings::ordinals("den 3.")), (Weighted{{"den tredje", 0.0}}));
    EXPECT_EQ(weighted(nb::readings::ordinals("21ste")), (Weighted{{"tjueførste", 0.0}}));
    EXPECT_TRUE(nb::readings::ordinals("den 3ste").empty());
    const std::vector<nb::readings::IsoDate> iso = nb::readings::iso_dates("2024-05-07");
    // The count must hold before iso[0] is touched, hence the ASSERT. Three entries match the
    // three year readings of 2024 in the date table. The parts stay in separate fields, so their
    // spoken order is not settled here.
    ASSERT_EQ(iso.size(), 3u);
    EXPECT_EQ(iso[0].year, "to tusen og tjuefire");
    EXPECT_EQ(iso[0].month, "mai");
    EXPECT_EQ(iso[0].day, "sjuende");
    EXPECT_TRUE(nb::readings::iso_dates("2024-13-07").empty());
    EXPECT_EQ(texts(nb::readings::measures("~5 km")), (Texts{"omtrent fem kilometer"}));
    EXPECT_EQ(texts(nb::readings::measures("ca. 5 km")), (Texts{"cirka fem kilometer"}));
    EXPECT_EQ(texts(nb::readings::measures("5-10 km")).front(), "fem til ti kilometer");
    const talvex_textnorm::lang::common::Punctuation marks = talvex_textnorm::lang::common::Punctuation::en(1100000);
    // The content may hold a digit but not begin with one: AH0 passes, 0A does not. Empty brackets
    // and an exclamation mark inside are refused.
    EXPECT_TRUE(nb::readings::bracketed("[AH0 B]", marks));
    EXPECT_TRUE(nb::readings::bracketed("[ˈnuːr]", marks));
    EXPECT_TRUE(nb::readings::bracketed("[a b]", marks));
    EXPECT_FALSE(nb::readings::bracketed("[]", marks));
    EXPECT_FALSE(nb::readings::bracketed("[0A]", marks));
    EXPECT_FALSE(nb::readings::bracketed("[Q!]", marks));
}

}  // namespace
