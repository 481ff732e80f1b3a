// The Greek number words and taggers as functions, where a reading is a function's result:
// refusals, weight addends, and the phase in which only acceptance is decided.

#include "lang/el/number.h"
#include "lang/el/taggers/cardinal.h"
#include "lang/el/taggers/date.h"
#include "lang/el/taggers/decimal.h"
#include "lang/el/taggers/fraction.h"
#include "lang/el/taggers/measure.h"
#include "lang/el/taggers/money.h"
#include "lang/el/taggers/ordinal.h"
#include "lang/el/taggers/roman.h"
#include "lang/el/taggers/telephone.h"
#include "lang/el/taggers/time.h"
#include "lang/el/taggers/whitelist.h"
#include "lang/el/write_tags.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

namespace el = talvex_textnorm::lang::el;
namespace tg = talvex_textnorm::lang::el::taggers;

using Words = std::optional<std::string>;
// NONE stands for a refusal. It is a different value from Words(""), which means the text was
// accepted but no words were written, so the two must not be swapped in an expectation.
const Words NONE = std::nullopt;

struct Case {
    const char * text;
    Words expected;
};

// Each text through `reader` with tags written.
void check(const std::function<Words(std::string_view)> & reader, std::initializer_list<Case> cases) {
    // The guard must live through the whole loop. Without it an accepted text would come back as
    // an empty string, and the rows that expect words would fail while the refusals still passed.
    const el::WritingTags writing;
    for (const Case & c : cases) {
        EXPECT_EQ(reader(c.text), c.expected) << c.text;
    }
}

TEST(ElNumber, OrdinalsAgreementAndDigits) {
    const el::WritingTags writing;
    // The ending picks gender, case and number, and both words of a compound follow it: 22 with
    // "η" gives "εικοστή δεύτερη", 13 with "ος" gives "δέκατος τρίτος".
    EXPECT_EQ(el::number::ordinal(3, "ης"), Words("τρίτης"));
    EXPECT_EQ(el::number::ordinal(13, "ος"), Words("δέκατος τρίτος"));
    EXPECT_EQ(el::number::ordinal(22, "η"), Words("εικοστή δεύτερη"));
    EXPECT_EQ(el::number::ordinal(40, "ους"), Words("τεσσαρακοστούς"));
    EXPECT_EQ(el::number::ordinal(100, "η"), Words("εκατοστή"));
    EXPECT_EQ(el::number::ordinal(1000, "ο"), Words("χιλιοστό"));
    // Zero has no ordinal and 101 is refused here, although 100 and 1000 are accepted. The ordinal
    // tagger does read "101ος", so the two have different upper bounds.
    EXPECT_EQ(el::number::ordinal(0, "ος"), NONE);
    EXPECT_EQ(el::number::ordinal(101, "ος"), NONE);
    EXPECT_EQ(el::number::ordinal(1000, "ες"), NONE);
    EXPECT_EQ(el::number::ordinal(5, "ά"), NONE);

    EXPECT_EQ(el::number::agree("ένα", true), "ένας");
    EXPECT_EQ(el::number::agree("χίλια", true), "χίλιοι");
    // Agreement touches the words that count the noun and leaves those that count a scale word.
    // Here "τρεις" belongs to "χιλιάδες" and stays, while "τετρακόσια ένα" turns feminine. The
    // flag is true for masculine and false for feminine.
    EXPECT_EQ(el::number::agree("τρεις χιλιάδες τετρακόσια ένα", false), "τρεις χιλιάδες τετρακόσιες μία");
    EXPECT_EQ(el::number::agree("διακόσιες χιλιάδες τρία", true), "διακόσιες χιλιάδες τρεις");
    // "διακόσια" stays neuter for "εκατομμύρια" and "τριακόσιες" stays feminine for "χιλιάδες", so
    // "τέσσερα" alone changes.
    EXPECT_EQ(el::number::agree("διακόσια εκατομμύρια τριακόσιες χιλιάδες τέσσερα", false),
              "διακόσια εκατομμύρια τριακόσιες χιλιάδες τέσσερις");

    EXPECT_EQ(el::number::digits("007"), Words("μηδέν μηδέν επτά"));
    // An empty text is accepted and gives an empty reading, even while tags are written. One
    // character that is not a digit refuses the whole text.
    EXPECT_EQ(el::number::digits(""), Words(""));
    EXPECT_EQ(el::number::digits("1a"), NONE);

    std::string feminine;
    // The words go into the string passed in, so each call here starts from a fresh empty one. The
    // flag picks the feminine hundreds, as in "τριακόσιες".
    el::number::under_1000(feminine, 300, true);
    EXPECT_EQ(feminine, "τριακόσιες");
    std::string neuter;
    el::number::under_1000(neuter, 121, false);
    EXPECT_EQ(neuter, "εκατόν είκοσι ένα");
}

TEST(ElNumber, CardinalRefusals) {
    // Signs and leading zeros are refused at this level. The cardinal tagger deals with them
    // itself, reading "0012" digit by digit. Sixteen digits are too many.
    check(el::number::cardinal,
          {{"00", NONE}, {"", NONE}, {"1234567890123456", NONE}, {"+5", NONE}, {"-5", NONE}, {"012", NONE}});
}

// While tags are not written a reader only decides; it accepts the same texts.
TEST(ElNumber, SearchPhaseOnlyDecides) {
    // The test relies on starting with the flag off, so a guard left alive by earlier code would
    // fail it here.
    EXPECT_FALSE(el::writing_tags());
    EXPECT_EQ(el::number::cardinal("12"), Words(""));
    EXPECT_EQ(el::number::cardinal("012"), NONE);
    EXPECT_EQ(el::number::agree("ένα", true), "");
    EXPECT_EQ(tg::cardinal::all_cardinal("~5"), Words(""));
    EXPECT_EQ(tg::cardinal::all_cardinal("~x"), NONE);
    EXPECT_EQ(tg::money::money("5 €"), Words(""));
    EXPECT_EQ(tg::money::money("abc €"), NONE);
    EXPECT_EQ(tg::measure::measure("5 km"), Words(""));
    EXPECT_EQ(tg::whitelist::whitelist("κλπ"), Words(""));
    EXPECT_EQ(tg::whitelist::whitelist("xyz"), NONE);
    // The addend is worked out in this phase too. The text is empty but extra is already 0.5, the
    // same value that the writing phase gives for "1/1".
    const tg::fraction::Reading ratio = tg::fraction::fraction("1/1");
    ASSERT_TRUE(ratio);
    EXPECT_EQ(ratio->text, "");
    EXPECT_DOUBLE_EQ(ratio->extra, 0.5);
    {
        const el::WritingTags writing;
        EXPECT_TRUE(el::writing_tags());
        {
            // The end of the inner guard must restore the earlier state and not simply switch
            // writing off. The check after this block fails if it does, and the last check shows
            // that the outer guard ends the phase.
            const el::WritingTags nested;
            EXPECT_TRUE(el::writing_tags());
        }
        EXPECT_TRUE(el::writing_tags());
    }
    EXPECT_FALSE(el::writing_tags());
}

TEST(ElTaggers, CardinalsAndOrdinals) {
    // A leading zero turns a lone number into digits, but inside a range it refuses the text, as
    // in "05-10". Two numbers with a space between them are joined by a comma.
    check(tg::cardinal::all_cardinal, {{"12", "δώδεκα"},
                                       {"0012", "μηδέν μηδέν ένα δύο"},
                                       {"--3", NONE},
                                       {"~", NONE},
                                       {"±", NONE},
                                       {"5 - 10", "πέντε έως δέκα"},
                                       {"5-x", NONE},
                                       {"1 2", "ένα, δύο"},
                                       {"1,,", NONE},
                                       {"05-10", NONE}});
    check(tg::ordinal::parse_ordinal, {{"101ος", "εκατοστός πρώτος"},
                                       {"1000ος", "χιλιοστός"},
                                       {"1001ος", NONE},
                                       {"0ος", NONE},
                                       {"05η", NONE},
                                       {"ος", NONE},
                                       {"-η", NONE}});
}

TEST(ElTaggers, Decimals) {
    // Point and comma both mark the decimals, which are read as one number: "141" gives "εκατόν
    // σαράντα ένα", not three digits. Both sides need digits.
    check(tg::decimal::decimal_core, {{"3.14", "τρία κόμμα δεκατέσσερα"},
                                      {"3,141", "τρία κόμμα εκατόν σαράντα ένα"},
                                      {",5", NONE},
                                      {"5,", NONE},
                                      {"05,5", NONE}});
    // Points group thousands here. The first group must not be zero or longer than three digits,
    // later groups need exactly three, and a number without a point is left to other readers.
    check(tg::decimal::grouped,
          {{"1.000.000", "ένα εκατομμύριο"}, {"1.00", NONE}, {"1234.567", NONE}, {"0.123", NONE}, {"123", NONE}});
    check(tg::decimal::decimal_unmodified, {{"5 K", "πέντε χιλιάδες"},
                                            {"1M", "ένα εκατομμύριο"},
                                            {"3,141", "τρία κόμμα εκατόν σαράντα ένα"},
                                            {"-1.000,5", "μείον χίλια κόμμα πέντε"}});
}

TEST(ElTaggers, FractionsCarryTheirAddend) {
    const el::WritingTags writing;
    struct Scored {
        const char * text;
        const char * words;
        double extra;
    };
    // A denominator with an ordinal reads as a fraction and adds nothing. The denominators 1, 0
    // and 1000 fall back to the "προς" form and add 0.5.
    for (const Scored & c : {Scored{"2/3", "δύο τρίτα", 0}, Scored{"1/1", "ένα προς ένα", 0.5},
                             Scored{"1/0", "ένα προς μηδέν", 0.5}, Scored{"2/1000", "δύο προς χίλια", 0.5}}) {
        const tg::fraction::Reading r = tg::fraction::fraction(c.text);
        // ASSERT leaves the test at once on a refusal, because the next lines read through the
        // optional and that is undefined when it is empty.
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->text, c.words);
        EXPECT_DOUBLE_EQ(r->extra, c.extra) << c.text;
    }
    EXPECT_FALSE(tg::fraction::fraction("1/03"));

    const tg::fraction::Reading mixed = tg::fraction::mixed_fraction("2 1/3", 2, false);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->text, "δύο και ένα τρίτο");
    EXPECT_DOUBLE_EQ(mixed->extra, 0);
    // With the last argument true the same text reads as a ratio and carries the 0.5 addend,
    // though "ένα τρίτο" would be possible.
    const tg::fraction::Reading ratio = tg::fraction::mixed_fraction("2 1/3", 2, true);
    ASSERT_TRUE(ratio);
    EXPECT_EQ(ratio->text, "δύο και ένα προς τρία");
    EXPECT_DOUBLE_EQ(ratio->extra, 0.5);
    EXPECT_FALSE(tg::fraction::mixed_fraction("2 1/3", 1, false));
    // The minus sign does not change the second argument: 2 is still accepted, while 1 refused the
    // unsigned text.
    const tg::fraction::Reading negative = tg::fraction::mixed_fraction("-2 1/3", 2, false);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->text, "μείον δύο και ένα τρίτο");

    EXPECT_EQ(tg::fraction::fraction_fallback("1/3"), Words("ένα προς τρία"));
    EXPECT_EQ(tg::fraction::fraction_fallback("x/3"), NONE);
}

TEST(ElTaggers, MoneyAndMeasures) {
    // A cent amount must lie below 100, must not be zero and takes no leading zero.
    check(tg::money::money, {{"5k £", NONE}, {"00¢", NONE}, {"0¢", NONE}, {"05¢", NONE}, {"100¢", NONE}});
    // This reading needs decimals, so "5 €" is refused. One decimal digit counts tens, so "0,5" is
    // fifty cents, while "0,01" is one cent in the singular.
    check(tg::money::money_alternate,
          {{"5 €", NONE}, {"0,5 €", "μηδέν ευρώ και πενήντα λεπτά"}, {"-0,01 $", "μείον μηδέν δολάρια και ένα σεντ"}});
    check(tg::measure::measure, {{"5 xyz", NONE}, {"%", NONE}, {"-5-10 km", NONE}});
    // The cut falls at the first dash, and the rest keeps its own dash for the caller to accept or
    // refuse.
    const auto parts = tg::measure::split_range("5-10-15");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->first, "5");
    EXPECT_EQ(parts->second, "10-15");
}

TEST(ElTaggers, DatesAndTimes) {
    // A numeric day and month need a four-digit year, but a month name can stand without one.
    // Month names are matched with their capital, and a day reads "τρεις", not "τρία".
    check(tg::date::date, {{"15.3/2020", "δεκαπέντε Μαρτίου δύο χιλιάδες είκοσι"},
                           {"15.3.", NONE},
                           {"15.3.20", NONE},
                           {"15 Μαρτίου", "δεκαπέντε Μαρτίου"},
                           {"3 Μαΐου", "τρεις Μαΐου"},
                           {"3–5 Μαΐου", "τρεις έως πέντε Μαΐου"},
                           {"3-45 Μαΐου", NONE},
                           {"15 μαρτίου 2020", NONE},
                           {"32 Μαρτίου 2020", NONE},
                           {"15. Μαρτίου 2020", NONE},
                           {"1990–1995", "χίλια εννιακόσια ενενήντα έως χίλια εννιακόσια ενενήντα πέντε"},
                           {"1990-95", NONE},
                           {"1980S", "δεκαετία του χίλια εννιακόσια ογδόντα"},
                           {"δεκαετία του 80", "δεκαετία του ογδόντα"},
                           {"500π.Χ.", "πεντακόσια προ Χριστού"}});
    {
        // The ISO reader returns separate parts, which the shared helper cannot compare, so this
        // block opens its own guard.
        const el::WritingTags writing;
        const std::optional<tg::date::IsoDate> iso = tg::date::iso_date("2020-03-15");
        ASSERT_TRUE(iso);
        EXPECT_EQ(iso->year, "δύο χιλιάδες είκοσι");
        EXPECT_EQ(iso->month, "Μαρτίου");
        EXPECT_EQ(iso->day, "δεκαπέντε");
        EXPECT_FALSE(tg::date::iso_date("2020-3-15"));
        EXPECT_FALSE(tg::date::iso_date("2020-13-01"));
    }
    // Hour 24 is accepted on the full hour but not with minutes or seconds. Minutes need two
    // digits below 60. Zero minutes and zero seconds are left unsaid, so "14:30:00" reads like
    // "14:30".
    check(tg::time::time, {{"24:00", "είκοσι τέσσερις"},
                           {"24:30", NONE},
                           {"24:00:05", NONE},
                           {"9:5", NONE},
                           {"9:60", NONE},
                           {"9.30", NONE},
                           {"14:30:15:00", NONE},
                           {"14:30:00", "δεκατέσσερις και τριάντα"},
                           {"0:15", "μηδέν και δεκαπέντε"},
                           {"9:00 – 17:00", "εννέα έως δεκαεπτά"},
                           {"9:00:00-17:00", NONE},
                           {"9:30π.μ.", "εννέα και τριάντα π.μ."},
                           {"14:30 EEST", "δεκατέσσερις και τριάντα EEST"}});
}

TEST(ElTaggers, TelephoneNumbers) {
    const el::WritingTags writing;
    const std::optional<tg::telephone::Reading> international = tg::telephone::telephone("+30 210 1234567");
    ASSERT_TRUE(international);
    EXPECT_EQ(international->text, "συν τρία μηδέν δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά");
    // A plus sign with a country code lowers the weight by 0.1, while the bracketed area code
    // below leaves it at zero.
    EXPECT_DOUBLE_EQ(international->extra, -0.1);
    // The flag decides whether the country code is one number, "τριάντα", or two digits, "τρία
    // μηδέν". The remaining digits read the same either way.
    EXPECT_EQ(tg::telephone::telephone_local_country("+30 210 1234567", true),
              Words("συν τριάντα δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"));
    EXPECT_EQ(tg::telephone::telephone_local_country("+30 210 1234567", false),
              Words("συν τρία μηδέν δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά"));
    const std::optional<tg::telephone::Reading> area = tg::telephone::telephone("(210)1234567");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->text, "δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά");
    EXPECT_DOUBLE_EQ(area->extra, 0);
    // Both readers must refuse the same malformed numbers, so a change to the accepted shape or
    // length has to reach both.
    for (const char * refused :
         {"21034-1234567", "210-12--345", "210-1234567-", "+123456", "+1234567890123456", "+30"}) {
        EXPECT_FALSE(tg::telephone::telephone(refused)) << refused;
        EXPECT_FALSE(tg::telephone::telephone_local_country(refused, true)) << refused;
    }
}

TEST(ElTaggers, WhitelistAndRoman) {
    // The base decides how a power reads. A letter takes "στο τετράγωνο" or "στον κύβο" and is
    // refused beyond 3, while a number takes a feminine ordinal, so "2^10" gives "δύο στην
    // δεκάτη". Superscripts and the caret must agree.
    check(tg::whitelist::whitelist, {{"Dr Abc Def", NONE},
                                     {"Δρ Αβγ", NONE},
                                     {"Android 14", NONE},
                                     {"iOS 17.04.1", NONE},
                                     {"No. x", NONE},
                                     {"No5", "νούμερο πέντε"},
                                     {"# 5", "νούμερο πέντε"},
                                     {"© 2024", "πνευματικά δικαιώματα δύο χιλιάδες είκοσι τέσσερα"},
                                     {"© abc", NONE},
                                     {"4K", "τέσσερα K"},
                                     {"05G", NONE},
                                     {"x^2", "x στο τετράγωνο"},
                                     {"x^3", "x στον κύβο"},
                                     {"x^4", NONE},
                                     {"2^10", "δύο στην δεκάτη"},
                                     {"10^3", "δέκα στην τρίτη"},
                                     {"10^-3", "δέκα στην μείον τρίτη"},
                                     {"10⁻³", "δέκα στην μείον τρίτη"},
                                     {"2³", "δύο στην τρίτη"},
                                     {"x²", "x στο τετράγωνο"},
                                     {"10⁶", "δέκα στην έκτη"},
                                     {"^2", NONE},
                                     {"2 + 3", NONE},
                                     {"4 = 4", "τέσσερα ίσον τέσσερα"},
                                     {"4=4", "τέσσερα ίσον τέσσερα"},
                                     {"CO2", "CO δύο"}});
    check(tg::roman::roman, {{"Κεφάλαιο XXII", NONE}, {"Κεφάλαιο  IV", NONE}, {"τόμος II", "τόμος δύο"}});
    // The ordinal reader takes numerals such as XXI, gives the masculine form and expands "Κεφ.".
    // It needs the chapter word in front, so "XIX αι." is refused.
    check(tg::roman::roman_chapter_ordinal,
          {{"Κεφάλαιο XXI", "Κεφάλαιο εικοστός πρώτος"}, {"Κεφ. III", "Κεφάλαιο τρίτος"}, {"XIX αι.", NONE}});
}

}  // namespace
