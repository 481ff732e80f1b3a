// Danish readers at function level: dates and years, clock times and their quick tests,
// money, measures and the quick quantity test, fractions, letter and digit readers,
// addresses, telephone numbers, whitelist expressions, Roman numerals and the tables.

#include "lang/da/datetime.h"
#include "lang/da/lexical.h"
#include "lang/da/quantities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace da = talvex_textnorm::lang::da;
namespace datetime = talvex_textnorm::lang::da::datetime;
namespace lexical = talvex_textnorm::lang::da::lexical;
namespace quantities = talvex_textnorm::lang::da::quantities;

namespace {

using Words = std::optional<std::string>;
using List = std::vector<std::string>;

// Drops the costs but keeps order and duplicates, so the tables below pin the sequence of
// readings. No readings give an empty list, which is how a row says that the text is refused.
List words_of(const std::vector<da::Scored> & readings) {
    List words;
    for (const da::Scored & s : readings) {
        words.push_back(s.words);
    }
    return words;
}

// A day is one or two digits from 1 to 31, with a leading zero allowed; "001" fails for its
// length. The years from 1100 to 1999 are counted in hundreds, so 1801 is "atten hundrede og et",
// while 1066 and 2005 read as ordinary numbers.
TEST(DaReaders, DaysAndYears) {
    EXPECT_EQ(datetime::day("01"), Words("første"));
    EXPECT_EQ(datetime::day("31"), Words("enogtredivte"));
    for (const char * text : {"0", "32", "001"}) {
        EXPECT_EQ(datetime::day(text), std::nullopt) << text;
    }
    const std::pair<const char *, Words> years[] = {
        {"1985", "nitten hundrede og femogfirs"},
        {"1910", "nitten hundrede og ti"},
        {"2005", "to tusind og fem"},
        {"2025", "to tusind og femogtyve"},
        {"1905", "nitten hundrede og fem"},
        {"200", "tohundrede"},
        {"1900", "nitten hundrede"},
        {"1849", "atten hundrede og niogfyrre"},
        {"1801", "atten hundrede og et"},
        {"1100", "elleve hundrede"},
        {"1066", "tusind og seksogtres"},
    };
    for (const auto & [text, words] : years) {
        EXPECT_EQ(datetime::year(text), words) << text;
    }
    // years lists the phrase of year first and then other ways to say it. Round thousands gain a
    // second form, "to tusind og nul" or "et tusind", whereas 2025 has one. Text that is no number
    // gives an empty list, not an error.
    const std::pair<const char *, List> lists[] = {
        {"1985", {"nitten hundrede og femogfirs", "tusind nihundrede og femogfirs"}},
        {"1900", {"nitten hundrede", "tusind nihundrede"}},
        {"2000", {"to tusind", "to tusind og nul"}},
        {"1000", {"tusind", "et tusind"}},
        {"2025", {"to tusind og femogtyve"}},
        {"hus", {}},
    };
    for (const auto & [text, words] : lists) {
        EXPECT_EQ(datetime::years(text), words) << text;
    }
}

TEST(DaReaders, Dates) {
    // "24/12/25" is ambiguous and yields day first, then year first. The day is not compared with
    // the month's length, so "31.02.2025" has a reading. "1/2" is left out here and read by
    // fraction_core, while "24/12" is a date. A decade needs a year ending in zero: "1880s" reads
    // and "1985s" does not. A two-digit year keeps its zero, "nul syv" for 07.
    const std::pair<const char *, List> cases[] = {
        {"500 f.Kr.", {"femhundrede før Kristus"}},
        {"100 f.v.t.", {"hundrede før Kristus"}},
        {"24.12.2025", {"fireogtyvende december to tusind og femogtyve"}},
        {"2025-12-24", {"fireogtyvende december to tusind og femogtyve"}},
        {"24/12/25", {"fireogtyvende december femogtyve", "femogtyvende december fireogtyve"}},
        {"15.01.07", {"femtende januar nul syv"}},
        {"31.02.2025", {"enogtredivte februar to tusind og femogtyve"}},
        {"05-06-07", {}},
        {"24/12", {"fireogtyvende december"}},
        {"1/2", {}},
        {"1. maj", {"første maj"}},
        {"1.ste maj", {"første maj"}},
        {"1:a maj", {"første maj"}},
        {"første maj", {}},
        {"24. december, 2025", {"fireogtyvende december to tusind og femogtyve"}},
        {"2025", {}},
        {"12.2025", {"december to tusind og femogtyve"}},
        {"1980'erne", {"nittenfirserne", "årtiet fra nitten hundrede og firs", "årtiet fra tusind nihundrede og firs"}},
        {"1880s", {"årtiet fra atten hundrede og firs", "årtiet fra tusind ottehundrede og firs"}},
        {"1900-tallet", {"nitten hundredetallet", "tusind nihundredetallet"}},
        {"1960-talsbygninger", {"nittentressertalsbygninger"}},
        {"1985s", {}},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(words_of(datetime::date(text)), words) << text;
    }
    // 1914 and 1918 can each be said in two ways, by hundreds or by thousand, which makes 2 × 2 =
    // 4 readings of the range.
    const List range = words_of(datetime::date("1914-1918"));
    // An ASSERT, because indexing an empty list on the next line would be undefined.
    ASSERT_EQ(range.size(), 4u);
    EXPECT_EQ(range[0], "nitten hundrede og fjorten til nitten hundrede og atten");
}

TEST(DaReaders, ClockTimes) {
    // The flag in each key keeps the zeros of a full hour: "14:00" is "fjorten" without it and
    // "fjorten nul nul" with it. A time zone also marks a clock time, so "7:05:09 CET" loses the
    // "timer" and "minutter" of the bare "7:05:09". Minutes and seconds need two digits each, the
    // zone needs a blank before it, and a lone hour needs a clock word.
    const std::pair<std::pair<const char *, bool>, Words> cases[] = {
        {{"14:30", false}, "fjorten tredive"},
        {{"kl. 14:30", false}, "klokken fjorten tredive"},
        {{"14:00", false}, "fjorten"},
        {{"14:00", true}, "fjorten nul nul"},
        // Bare hours, minutes and seconds are a time taken when the hours are one digit, after a
        // clock word a clock.
        {{"14:00:00", false}, "fjorten nul nul og nul sekunder"},
        {{"7:05:09", false}, "syv timer fem minutter og ni sekunder"},
        {{"1:01:01", false}, "en time et minut og et sekund"},
        {{"kl. 7:05:09", false}, "klokken syv nul fem og ni sekunder"},
        {{"7:05:09 CET", false}, "syv nul fem og ni sekunder c e t"},
        {{"7:65:09", false}, std::nullopt},
        {{"7:30 CEST", false}, "syv tredive c e s t"},
        {{"kl. 14", false}, "klokken fjorten"},
        {{"klokken 9 CET", false}, "klokken ni c e t"},
        {{"kl. klokken 8", false}, "klokken klokken otte"},
        {{"14", false}, std::nullopt},
        {{"kl.", false}, std::nullopt},
        {{"kl. 14:5", false}, std::nullopt},
        {{"14:30:0", false}, std::nullopt},
        {{"14:30:007", false}, std::nullopt},
        {{"14:30UTC", false}, std::nullopt},
        {{"1:2:3:4", false}, std::nullopt},
    };
    for (const auto & [input, words] : cases) {
        EXPECT_EQ(datetime::clock(input.first, input.second), words) << input.first;
    }
    EXPECT_EQ(datetime::hour("07"), Words("syv"));
    // 24 is no hour for this function, though simple_clock below accepts "24:00".
    EXPECT_EQ(datetime::hour("24"), std::nullopt);
    // The pair is the number of readings and the extra flag. A full hour counts two, in line with
    // the two phrases that clock gives for "14:00". In these rows extra is true where neither the
    // hour nor the minutes start with a zero: "9:30" sets it, "09:30" and "14:05" do not.
    const std::pair<const char *, std::optional<std::pair<size_t, bool>>> simple[] = {
        {"14:30", std::make_pair(1, true)},  {"14:00", std::make_pair(2, false)}, {"14:05", std::make_pair(1, false)},
        {"09:30", std::make_pair(1, false)}, {"9:30", std::make_pair(1, true)},   {"24:00", std::make_pair(2, false)},
        {"14:60", std::nullopt},
    };
    for (const auto & [text, expected] : simple) {
        const std::optional<datetime::ClockCount> count = datetime::simple_clock(text);
        ASSERT_EQ(count.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(count->readings, expected->first) << text;
            EXPECT_EQ(count->extra, expected->second) << text;
        }
    }
    // The quick test wants a blank after the clock word, so "kl.14" has no count. A capital first
    // letter is accepted, but "KL." is not. The minutes decide the count as in simple_clock: 7:00
    // gives two and 7:05 one.
    const std::pair<const char *, std::optional<size_t>> prefixed[] = {
        {"kl. 14", 1}, {"Klokken 7:00", 2}, {"kl 7:05", 1}, {"kl.14", std::nullopt}, {"KL. 14", std::nullopt},
    };
    for (const auto & [text, count] : prefixed) {
        EXPECT_EQ(datetime::simple_prefixed_clock(text), count) << text;
    }
}

// The small negative costs mark particular readings: -0.01 where the amount is said with "et
// hundrede", also before a scale as in "kr. 100 mio.", and -0.05 for an amount of øre alone. 200
// kr. has no such "et" and stays at 0.0.
TEST(DaReaders, Money) {
    // One decimal counts tens of the small coin, so "2,1 €" is ten cent and "2,01 €" one cent.
    // More than two decimals are no coins and read as a decimal with its final zero, as in "1,0850
    // USD". Zero coins are dropped from "3,00 $". The currency sets the gender of one: "en krone",
    // "et pund". A decimal point before a glued M is taken after $ but refused after €.
    const std::pair<const char *, std::optional<std::pair<std::string, double>>> cases[] = {
        {"kr. 5", std::make_pair("fem kroner", 0.0)},
        {"5 kr.", std::make_pair("fem kroner", 0.0)},
        {"1 kr.", std::make_pair("en krone", 0.0)},
        {"1 £", std::make_pair("et pund", 0.0)},
        {"1 GBP", std::make_pair("et britisk pund", 0.0)},
        {"100 kr.", std::make_pair("et hundrede kroner", -0.01)},
        {"200 kr.", std::make_pair("tohundrede kroner", 0.0)},
        {"0 kr.", std::nullopt},
        {"0,50 kr.", std::make_pair("halvtreds øre", -0.05)},
        {"2,01 €", std::make_pair("to euro og en cent", 0.0)},
        {"12,5 kr.", std::make_pair("tolv kroner og halvtreds øre", 0.0)},
        {"2,1 €", std::make_pair("to euro og ti cent", 0.0)},
        {"1,0850 USD", std::make_pair("en komma nul otte fem nul amerikanske dollar", 0.0)},
        {"1,085 kr.", std::make_pair("en komma nul otte fem kroner", 0.0)},
        {"3,00 $", std::make_pair("tre dollar", 0.0)},
        {"100 ¥", std::make_pair("et hundrede yen", -0.01)},
        {"5 mio. kr.", std::make_pair("fem millioner kroner", 0.0)},
        {"5 mio kr", std::make_pair("fem millioner kroner", 0.0)},
        {"2 mia. DKK", std::make_pair("to milliarder kroner", 0.0)},
        {"USD 2 mia.", std::make_pair("to milliarder amerikanske dollar", 0.0)},
        {"kr. 100 mio.", std::make_pair("et hundrede millioner kroner", -0.01)},
        {"$5M", std::make_pair("fem millioner dollar", 0.0)},
        {"$2.5M", std::make_pair("to komma fem millioner dollar", 0.0)},
        {"€3k", std::make_pair("tre tusind euro", 0.0)},
        {"€2.5M", std::nullopt},
        {"$ 5", std::make_pair("fem dollar", 0.0)},
        {"kr. 49,95", std::make_pair("niogfyrre kroner og femoghalvfems øre", 0.0)},
    };
    for (const auto & [text, expected] : cases) {
        const std::optional<da::Scored> reading = quantities::money_core(text);
        // Checked with ASSERT so that a missing reading stops the test before it is dereferenced.
        ASSERT_EQ(reading.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(reading->words, expected->first) << text;
            EXPECT_DOUBLE_EQ(reading->cost, expected->second) << text;
        }
    }
    // The form with a leading "et", as amounts and measures use it; the plain cardinal of 1999
    // starts with "tusind". Numbers of three and four digits are read, while 99 and 10000 fall
    // outside and give nullopt.
    EXPECT_EQ(quantities::et("150"), Words("et hundrede og halvtreds"));
    EXPECT_EQ(quantities::et("1999"), Words("et tusind nihundrede og nioghalvfems"));
    EXPECT_EQ(quantities::et("99"), std::nullopt);
    EXPECT_EQ(quantities::et("10000"), std::nullopt);
}

TEST(DaReaders, MeasuresAndTheQuickQuantityTest) {
    // The unit decides between "en" and "et" for one, and between singular and plural: "en time",
    // "to timer". The blank before the unit is optional, but a unit without a number is refused.
    // 150 km carries the same -0.01 as money said with "et hundrede".
    const std::pair<const char *, std::optional<std::pair<std::string, double>>> cases[] = {
        {"1 km", std::make_pair("en kilometer", 0.0)},
        {"1 kg", std::make_pair("et kilogram", 0.0)},
        {"1 år", std::make_pair("et år", 0.0)},
        {"1 time", std::make_pair("en time", 0.0)},
        {"5 km", std::make_pair("fem kilometer", 0.0)},
        {"2 timer", std::make_pair("to timer", 0.0)},
        {"3 sek", std::make_pair("tre sekunder", 0.0)},
        {"20 °C", std::make_pair("tyve grader celsius", 0.0)},
        {"150 km", std::make_pair("et hundrede og halvtreds kilometer", -0.01)},
        {"5 cm", std::make_pair("fem centimeter", 0.0)},
        {"5km", std::make_pair("fem kilometer", 0.0)},
        {"km", std::nullopt},
    };
    for (const auto & [text, expected] : cases) {
        const std::optional<da::Scored> reading = quantities::measure_core(text);
        ASSERT_EQ(reading.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(reading->words, expected->first) << text;
            EXPECT_DOUBLE_EQ(reading->cost, expected->second) << text;
        }
    }
    // The quick test returns a weight and a kind: 1.04 and 5 for an amount of money, 1.05 and 4
    // for a measure. Zero is refused for money, as money_core does, but accepted for "0 kg".
    // Leading zeros, a scale word between number and currency, and sixteen digits give nullopt.
    const std::pair<const char *, std::optional<std::pair<double, int>>> quick[] = {
        {"100 kr.", std::make_pair(1.04, 5)},  {"25 kg", std::make_pair(1.05, 4)}, {"0 kr", std::nullopt},
        {"0 kg", std::make_pair(1.05, 4)},     {"05 kg", std::nullopt},            {"5 km/t", std::make_pair(1.05, 4)},
        {"5 mio. kr.", std::nullopt},          {"1234567890123456 kg", std::nullopt},
    };
    for (const auto & [text, expected] : quick) {
        const std::optional<quantities::SpaceValue> value = quantities::simple_space_value(text);
        ASSERT_EQ(value.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_DOUBLE_EQ(value->weight, expected->first) << text;
            EXPECT_EQ(value->kind, expected->second) << text;
        }
    }
}

TEST(DaReaders, Fractions) {
    // The numerator sets the number of the noun: "en halv" but "tre halve", "en hundrededel" but
    // "syv tusindedele". A leading zero, a denominator of zero or eleven, a missing numerator and
    // a second slash all refuse the text. A fraction character is read by itself, not doubled.
    const std::pair<const char *, Words> cases[] = {
        {"½", "en halv"},          {"⅐", "en syvendedel"},     {"½½", std::nullopt},
        {"1/2", "en halv"},        {"3/2", "tre halve"},       {"3/4", "tre fjerdedele"},
        {"1/100", "en hundrededel"}, {"7/1000", "syv tusindedele"}, {"01/4", std::nullopt},
        {"1/11", std::nullopt},    {"1/0", std::nullopt},      {"/4", std::nullopt},
        {"a/4", std::nullopt},     {"3/4/5", std::nullopt},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(quantities::fraction_core(text), words) << text;
    }
}

TEST(DaReaders, LettersAndDigits) {
    EXPECT_EQ(lexical::spell("ABC"), Words("a b c"));
    // The ø takes two bytes in UTF-8 and must come out as one letter, so the speller has to walk
    // characters, not bytes.
    EXPECT_EQ(lexical::spell("Søren"), Words("s ø r e n"));
    EXPECT_EQ(lexical::spell("x5"), Words("x fem"));
    EXPECT_EQ(lexical::spell("a1"), Words("a et"));
    EXPECT_EQ(lexical::spell("a-b"), std::nullopt);
    EXPECT_EQ(lexical::spell(""), std::nullopt);
    // Unlike spell, letters accepts no digits: "A1" is refused here, while spell reads "a1" as "a
    // et".
    EXPECT_EQ(lexical::letters("KL"), Words("k l"));
    EXPECT_EQ(lexical::letters("æble"), Words("æ b l e"));
    EXPECT_EQ(lexical::letters("A1"), std::nullopt);
    EXPECT_EQ(lexical::identifier_digits("2024"), Words("to nul to fire"));
    // identifier_digits takes a subscript digit like an ordinary one, as the next check shows; it
    // is the letters that make this text fail.
    EXPECT_EQ(lexical::identifier_digits("CO₂"), std::nullopt);
    EXPECT_EQ(lexical::identifier_digits("₂"), Words("to"));
    // pair takes exactly two digits. Without a leading zero they form one number, "ti"; with one
    // they are said singly, so "07" is "nul syv" and "00" is "nul nul".
    EXPECT_EQ(lexical::pair("10"), Words("ti"));
    EXPECT_EQ(lexical::pair("00"), Words("nul nul"));
    EXPECT_EQ(lexical::pair("07"), Words("nul syv"));
    EXPECT_EQ(lexical::pair("5"), std::nullopt);
    EXPECT_EQ(lexical::pair("123"), std::nullopt);
    // The second argument lists the separators allowed between parts, and each one found is named
    // in words. An empty part, as in "a..b", or a mark outside the list, as in "x+y", refuses the
    // whole text. Parts of letters are spelled out, and a digit part is read as digits.
    EXPECT_EQ(lexical::separated("post.kontor", ".-_"), Words("p o s t punktum k o n t o r"));
    EXPECT_EQ(lexical::separated("a..b", ".-_"), std::nullopt);
    EXPECT_EQ(lexical::separated("side/2", "/.-_?=&"), Words("s i d e skråstreg to"));
    EXPECT_EQ(lexical::separated("x+y", ".-_"), std::nullopt);
}

TEST(DaReaders, Addresses) {
    const std::pair<const char *, std::optional<std::pair<std::string, double>>> cases[] = {
        {"192.168.1.10",
         std::make_pair("et hundrede og tooghalvfems punktum et hundrede og otteogtres punktum et punktum ti", -0.05)},
        {"post.kontor@nyt.dk", std::make_pair("p o s t punktum k o n t o r snabel-a n y t punktum d k", 0.0)},
        {"a@b@c.dk", std::nullopt},
        {"www.nyt.org", std::make_pair("w w w punktum n y t punktum o r g", 0.0)},
        {"nyt.dk/", std::nullopt},
        {"nyt.dk:", std::nullopt},
        {"nyt.dk/a-b", std::make_pair("n y t punktum d k skråstreg a bindestreg b", 0.0)},
        {"10.0.0.256", std::nullopt},
    };
    for (const auto & [text, expected] : cases) {
        const std::optional<da::Scored> reading = lexical::electronic(text);
        ASSERT_EQ(reading.has_value(), expected.has_value()) << text;
        if (expected) {
            EXPECT_EQ(reading->words, expected->first) << text;
            EXPECT_DOUBLE_EQ(reading->cost, expected->second) << text;
        }
    }
}

TEST(DaReaders, TelephoneNumbers) {
    // Eight digits are read in pairs whether they are grouped by twos, by fours or not at all. A
    // pair with a leading zero is said digit by digit. After +45 both styles are offered, and
    // their order depends on the length: pairs come first with eight digits, single digits first
    // with six. In the bracketed form the groups of three are said singly and the last four digits
    // in pairs. "+12 34" is too short.
    const std::pair<const char *, List> cases[] = {
        {"+45 12 34 56 78",
         {"plus femogfyrre tolv fireogtredive seksoghalvtreds otteoghalvfjerds",
          "plus fire fem et to tre fire fem seks syv otte"}},
        {"+45 12 34 56",
         {"plus fire fem et to tre fire fem seks", "plus femogfyrre tolv fireogtredive seksoghalvtreds"}},
        {"0045 12345678", {"nul nul femogfyrre tolv fireogtredive seksoghalvtreds otteoghalvfjerds"}},
        {"12 34 56 78", {"tolv fireogtredive seksoghalvtreds otteoghalvfjerds"}},
        {"1234-5678", {"tolv fireogtredive seksoghalvtreds otteoghalvfjerds"}},
        {"01 02 03 04", {"nul et nul to nul tre nul fire"}},
        {"(555) 123-4567", {"fem fem fem et to tre femogfyrre syvogtres"}},
        {"+12 34", {}},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(lexical::telephone(text), words) << text;
    }
}

TEST(DaReaders, WhitelistExpressions) {
    // "§§" gives the plural "paragraffer" and "§" the singular, and a hyphen between section or
    // page numbers is said as "til". A version number reads here with three parts, while "ver.
    // 3.1" gives no entry. Powers start at two, so "x^1" has none. Codes such as "AB-123-CD" drop
    // their hyphens and are spelled.
    const std::pair<const char *, List> cases[] = {
        {"f.eks.", {"for eksempel"}},
        {"Nr. 5", {"nummer fem"}},
        {"nr 1", {"nummer et"}},
        {"§§ 12-14", {"paragraffer tolv til fjorten"}},
        {"§ 12", {"paragraf tolv"}},
        {"s. 10-12", {"side ti til tolv"}},
        {"1¢", {"en cent"}},
        {"AB-123-CD", {"a b et to tre c d"}},
        {"AB12CD", {"a b et to c d"}},
        {"CO₂", {"c o to"}},
        {"5G", {"fem g"}},
        {"x^2", {"x i anden"}},
        {"10^3", {"ti i tredje"}},
        {"x^1", {}},
        {"ver. 3.1.4", {"version tre punktum et punktum fire"}},
        {"ver. 3.1", {}},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(lexical::whitelist(text), words) << text;
    }
}

TEST(DaReaders, RomanNumeralsInContext) {
    // A numeral needs context: "IV" alone has no reading, a full stop makes it an ordinal and a
    // word such as "Kapitel" a cardinal. Before "århundrede" the ordinal takes the neuter, "andet"
    // and not the "anden" of numeric::ordinal. After that word XX is still an ordinal, but M reads
    // as the cardinal "tusind".
    const std::pair<const char *, List> cases[] = {
        {"IV.", {"fjerde"}},
        {"Kapitel IV", {"kapitel fire"}},
        {"Vol. II", {"bind to"}},
        {"XX. århundrede", {"tyvende århundrede"}},
        {"det XX. århundrede", {"det tyvende århundrede"}},
        {"II århundrede", {"andet århundrede"}},
        {"århundrede XX", {"århundrede tyvende"}},
        {"århundrede M", {"århundrede tusind"}},
        {"IV", {}},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(lexical::roman(text), words) << text;
    }
}

TEST(DaReaders, TablesAndWordSets) {
    const auto & prefixes = quantities::currency_prefixes();
    // The prefixes are grouped by first character, and their order is part of the check: "kr."
    // stands before "kr", which is its own beginning. A missing key makes at() throw, which also
    // fails the test.
    EXPECT_EQ(prefixes.at(U'k'), (std::vector<std::string_view>{"kr.", "kr"}));
    EXPECT_EQ(prefixes.at(U'U'), (std::vector<std::string_view>{"USD", "US$", "UAH"}));
    std::vector<std::string> by_m;
    // The index is keyed by the last character of the symbol as a code point, so U'm' collects
    // "km", "gram" and "kWh/100 km" alike.
    for (const quantities::UnitRow * row : quantities::units_by_last().at(U'm')) {
        by_m.push_back(row->symbol);
    }
    // The whole list is compared in order, so a new unit ending in m must be added here at its
    // place in the table. The two micrometre entries look alike but start with different
    // characters, the micro sign and the Greek mu.
    EXPECT_EQ(by_m, (std::vector<std::string>{"km",       "m",        "cm",        "mm",         "µm",        "μm",
                                              "kilogram", "gram",     "milligram", "mikrogram",  "tim",       "bpm",
                                              "Nm",       "l/100 km", "l/100km",   "kWh/100 km", "kWh/100km", "ppm",
                                              "rpm",      "kvm",      "sm",        "atm",        "nm",        "g/km"}));
    // The Greek capital omega and the separate ohm sign look the same but are different code
    // points, so both need a key.
    EXPECT_EQ(quantities::unit_by_symbol().at("\u03A9")->singular, "ohm");
    EXPECT_EQ(quantities::unit_by_symbol().at("\u2126")->singular, "ohm");
    EXPECT_EQ(lexical::whitelist_index().at("f. eks."), "for eksempel");
    EXPECT_EQ(lexical::roman_cardinal_index().at("IV"), "fire");
    EXPECT_EQ(lexical::roman_ordinal_index().at("IV"), "fjerde");
    // A lone D is deliberately absent from the cardinal index, so a lookup must be ready to find
    // nothing.
    EXPECT_EQ(lexical::roman_cardinal_index().count("D"), 0u);
    // These three sets hold pieces of keys such as "f. eks.": its first word, its later word
    // "eks.", and "ek", a beginning of that word.
    EXPECT_EQ(lexical::multiword_initials().count("f."), 1u);
    EXPECT_EQ(lexical::internal_words().count("eks."), 1u);
    EXPECT_EQ(lexical::internal_prefixes().count("ek"), 1u);
}

}  // namespace
