// Slovak ISO dates, year markers, clock times, Roman numerals, letter words, electronic
// addresses and telephone numbers, read in both phases.

#include "lang/sk/date.h"
#include "lang/sk/electronic.h"
#include "lang/sk/roman.h"
#include "lang/sk/time.h"
#include "lang/sk/whitelist.h"
#include "sk-phases.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace sk = talvex_textnorm::lang::sk;
using sk_test::both_phases;
using sk_test::show;

using sk_test::check;
using sk_test::NONE;

// Runs the Slovak readers over tables of written text and expected words, with NONE or an empty
// list where a reader must refuse. Readers that return a single optional reading go through the
// shared check helper, which takes the reader as its last argument; the others are looped over
// here. Two tests also create an sk::Restore, which switches building off until its scope ends, to
// see what a reader still returns then.
TEST(SkDates, IsoDatesAsDateTags) {
    // The day is held to 1 to 31 without regard to the month, so 2023-02-31 is read while day 32
    // is refused. Month and day need two digits, the year needs four and may not start with zero,
    // and a further "-1" after the date refuses the whole.
    check(
        {
            {"2024-03-05", "date { year: \"dvetisíc dvadsaťštyri\" month: \"marca\" day: \"piateho\" }"},
            {"1999-12-31",
             "date { year: \"tisíc deväťsto deväťdesiatdeväť\" month: \"decembra\" day: \"tridsiateho prvého\" }"},
            {"2023-02-31", "date { year: \"dvetisíc dvadsaťtri\" month: \"februára\" day: \"tridsiateho prvého\" }"},
            {"2024-13-01", NONE},
            {"2024-00-10", NONE},
            {"2024-01-32", NONE},
            {"2024-1-05", NONE},
            {"24-03-05", NONE},
            {"0999-01-01", NONE},
            {"2024-03-05-1", NONE},
        },
        sk::date::iso);
}

TEST(SkDates, YearMarkers) {
    // The flag tells whether a marker was removed. Before an abbreviation the blank stays with the
    // year ("1990 r." gives "1990 "), but before the full word it goes too. Text without a marker
    // comes back unchanged with false.
    const std::vector<std::pair<const char *, std::pair<std::string, bool>>> rows = {
        {"1990 roku", {"1990", true}}, {"1990 r.", {"1990 ", true}}, {"1990.", {"1990", true}},
        {"1990", {"1990", false}},     {"", {"", false}},            {"1990 г.", {"1990 ", true}},
    };
    for (const auto & [text, expected] : rows) {
        const auto [year, marked] = sk::date::suffix(text);
        EXPECT_EQ(std::make_pair(std::string(year), marked), expected) << text;
    }
}

TEST(SkTimes, ClockTimesAgreeWithTheirNouns) {
    // Zero minutes are silent in "12:00" but spoken once seconds are written. Hour 24 is accepted
    // only with zero minutes, and a zone needs a blank before it and capital letters.
    check(
        {
            {"7:05", "sedem hodín päť minút"},
            {"1:01", "jedna hodina jedna minúta"},
            {"2:02", "dve hodiny dve minúty"},
            {"12:00", "dvanásť hodín"},
            {"0:00:00", "nula hodín nula minút nula sekúnd"},
            {"07:30", "sedem hodín tridsať minút"},
            {"14:30 CET", "štrnásť hodín tridsať minút CET"},
            {"14:30 CEST", "štrnásť hodín tridsať minút CEST"},
            {"14:30 cet", NONE},
            {"14:30CET", NONE},
            {"24:00", "dvadsaťštyri hodín"},
            {"24:30", NONE},
            {"12:60", NONE},
            {"12:30:60", NONE},
            {"123:00", NONE},
            {"12:5", NONE},
            {"12:30:5", NONE},
            {"12:30:15:00", NONE},
            {":30", NONE},
        },
        sk::time::base);
}

TEST(SkRoman, NumeralsInContextAndSpelledCapitals) {
    // Beside a word it knows, the numeral becomes an ordinal in that word's gender and case:
    // "štvrtá" after Kapitola, "druhý" after Diel, "piatom" before storočí. Other capitals such as
    // MIX are spelled letter by letter. The context is exact, so a doubled blank or KAPITOLA in
    // capitals is refused.
    check(
        {
            {"Kapitola IV.", "Kapitola štvrtá"},
            {"Kapitola IV", "Kapitola štvrtá"},
            {"kapitola XXI", "kapitola dvadsiata prvá"},
            {"Diel II.", "Diel druhý"},
            {"Článok XVI", "Článok šestnásty"},
            {"Časť III.", "Časť tretia"},
            {"Dejstvo III.", "Dejstvo tretie"},
            {"XX. storočie", "dvadsiate storočie"},
            {"XXI. st.", "dvadsiate prvé st."},
            {"XIX stor.", "devätnáste stor."},
            {"V. storočí", "piatom storočí"},
            {"KAPITOLA IV", NONE},
            {"Kapitola iv", NONE},
            {"Kapitola XXII", NONE},
            {"Kapitola IIII", NONE},
            {"Kapitola  IV", NONE},
            {"IV", NONE},
            {"XX. Storočie", NONE},
            {"MIX", "M I X"},
            {"XL", "X L"},
            {"Mix", NONE},
        },
        sk::roman::roman);
    // Roman readings keep their words with building off, unlike the electronic ones below, which
    // come back empty.
    sk::Restore off;
    EXPECT_EQ(show(sk::roman::roman("MIX")), "M I X");
}

TEST(SkWhitelist, LetterWords) {
    for (const char * word : {"Brno", "Žilina", "ďalej"}) {
        EXPECT_TRUE(sk::whitelist::letters(word)) << word;
    }
    // Being a letter is not enough: "ö" and "ø" are refused because they are outside the accepted
    // alphabet, and so is the empty string.
    for (const char * word : {"", "a1", "a-b", "ö", "ø"}) {
        EXPECT_FALSE(sk::whitelist::letters(word)) << word;
    }
}

TEST(SkElectronic, AddressesVersionsAndNumbersInOrder) {
    // A digit inside an address carries a blank on each side, so the expected text has two blanks
    // after "rovná sa" and one at its end.
    const std::string d1 = " jeden ";
    const std::vector<std::pair<const char *, std::vector<std::string>>> rows = {
        {"https://ab.cd", {"h t t p s dvojbodka lomka lomka ab bodka cd"}},
        {"http://ab.cd/x?y=1", {"h t t p dvojbodka lomka lomka ab bodka cd lomka x otáznik y rovná sa " + d1}},
        {"www.ab.cd", {"w w w bodka ab bodka cd", "www bodka ab bodka cd"}},
        {"jan.novak@ab.cd", {"jan bodka novak zavináč ab bodka cd"}},
        {"jan.novak@ab", {}},
        {"ján@ab.cd", {}},
        {"jan@ab.c", {}},
        {"a_b@c.de", {"a podčiarkovník b zavináč c bodka de"}},
        {"a_b.de", {}},
        {"192.168.0.1", {"jeden deväť dva bodka jeden šesť osem bodka nula bodka jeden"}},
        {"192.168.00.1", {}},
        {"256.1.1.1", {}},
        {"1.2.3.4.5", {}},
        {"1.2.3", {"jeden bodka dva bodka tri"}},
        {"1.2.12345", {"jeden bodka dva bodka jeden dva tri štyri päť"}},
        {"1234.5.6", {"jeden dva tri štyri bodka päť bodka šesť"}},
        {"10.5.2023", {}},
        {"1.1.20", {}},
        {"2.0.10", {}},
        {"1.234.567", {}},
        {"01.234.567", {"nula jeden bodka dva tri štyri bodka päť šesť sedem"}},
        {"v2.1", {"verzia dva bodka jeden"}},
        {"V2.1", {"verzia dva bodka jeden"}},
        {"v2", {}},
        {"Model 12.1", {"Model dvanásť bodka jeden"}},
        {"Model 12", {}},
        {"M0del 12.1", {}},
        {"to 1.500", {}},
        {"sa 12.10.2020", {}},
        {"o 1.5", {}},
        // A period that ends a sentence is not part of a web address.
        {"www.ab.cd.", {}},
    };
    for (const auto & [text, expected] : rows) {
        EXPECT_EQ(sk::electronic::electronic(text), expected) << text;
        // Created after the first comparison, which needs the words, and undone at the end of each
        // pass, so the next row starts with building on.
        sk::Restore off;
        // The number of readings stays the same with building off; only their texts are empty.
        EXPECT_EQ(sk::electronic::electronic(text), std::vector<std::string>(expected.size())) << text;
    }
}

TEST(SkElectronic, TelephoneNumbers) {
    const std::string ten = "nula deväť nula päť jeden dva tri štyri päť šesť";
    // substr(5) cuts "nula " from the front, as the country code replaces the leading zero. The
    // temporary strings behind c_str() live until the call to check ends, so the pointers stay
    // valid inside it.
    check(
        {
            {"0905 123 456", ten.c_str()},
            {"0905-123-456", ten.c_str()},
            {"905 123 456", NONE},
            {"-0905123456", NONE},
            {"0905123456-", NONE},
            {"+421 905 123 456", ("plus štyri dva jeden " + ten.substr(5)).c_str()},
            {"+421 (905) 123.456", ("plus štyri dva jeden " + ten.substr(5)).c_str()},
            {"+123456", NONE},
            {"+", NONE},
            // The period after a number at the end of a sentence is not the number's.
            {"+421 905 123 456.", NONE},
            // Ten digits in groups of thousands are a number.
            {"1 000 000 000", NONE},
        },
        sk::electronic::telephone);
}

}  // namespace
