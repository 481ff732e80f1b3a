// Hungarian amounts of money in whole texts through the C interface, and texts that keep
// their words.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The currency is spoken after the amount wherever it is written, and once for a range: "$5-$10"
// gives "öttől tízig dollár". A minus belongs to the first bound only. The fraction becomes cents
// or fillér: $5.05 gives "öt cent", $5.00 drops it, and $0.50 drops the zero dollars instead.
TEST(HuMoneySentences, ReadAmountsOfMoney) {
    // Three digits after a separator are the delicate case. After a point they are a thousands
    // group, so 1.500 Ft is 1500 and $1.200 is 1200; after a comma they are decimals, so $5,125
    // reads as 5 and 125 thousandths, not as cents. Mixed forms follow the same rule: 12.345,5 Ft
    // is 12345 forint and 50 fillér. The mark ",-" implies forint when no currency follows, as in
    // "1 990,-", and must not add a second one when Ft does.
    const std::pair<const char *, const char *> cases[] = {
        {"$5", "öt dollár"},
        {"$ 5", "öt dollár"},
        {"USD 5", "öt amerikai dollár"},
        {"€ 12,50", "tizenkét euró ötven cent"},
        {"5 Ft", "öt forint"},
        {"5Ft", "öt forint"},
        {"5 forint", "öt forint"},
        {"-5 Ft", "mínusz öt forint"},
        {"−$5", "mínusz öt dollár"},
        {"12,50 EUR", "tizenkét euró ötven cent"},
        {"5,50 Ft", "öt forint ötven fillér"},
        {"Jóváírás −45,00 Ft, egyenleg 0,00 €, EUR 1 234,00.",
         "Jóváírás mínusz negyvenöt forint, egyenleg nulla euró, ezerkétszázharmincnégy euró."},
        {"3.99 €", "három euró kilencvenkilenc cent"},
        {"$5.50", "öt dollár ötven cent"},
        {"$0.50", "ötven cent"},
        {"$5.05", "öt dollár öt cent"},
        {"$5.00", "öt dollár"},
        {"50¢", "ötven cent"},
        {"$5,125", "öt egész százhuszonöt ezred dollár"},
        {"3,5 millió forint", "három egész öt tized millió forint"},
        {"2 milliárd Ft", "két milliárd forint"},
        {"1,5 M $", "egy egész öt tized millió dollár"},
        {"$5M", "ötmillió dollár"},
        {"5k Ft", "ötezer forint"},
        {"$5-10", "öttől tízig dollár"},
        {"$5-$10", "öttől tízig dollár"},
        {"5-10 Ft", "öttől tízig forint"},
        {"-5-10 Ft", "mínusz öttől tízig forint"},
        {"1 000 000 Ft", "egymillió forint"},
        {"2 000 000 Ft", "kétmillió forint"},
        // An amount of two thousand is "kétezer", never the year's "kettőezer".
        {"Az ára 2 500 Ft.", "Az ára kétezer-ötszáz forint."},
        {"Az ára 2 000 Ft, a belépő 2.500 Ft, a bérlet 22 500 Ft.",
         "Az ára kétezer forint, a belépő kétezer-ötszáz forint, a bérlet huszonkétezer-ötszáz forint."},
        {"A 2 500 néző 2025-ben.", "A kétezer-ötszáz néző kettőezer-huszonötben."},
        {"A kabát ára 12 990 Ft.", "A kabát ára tizenkétezer-kilencszázkilencven forint."},
        {"5 Ft/óra", "öt forint per óra"},
        {"$12/kg", "tizenkét dollár per kilogramm"},
        {"Rs. 100", "száz rúpia"},
        {"100 JPY", "száz japán jen"},
        {"5 Ft-ot", "öt forintot"},
        {"Ez 500 Ft.", "Ez ötszáz forint."},
        {"1.500 Ft", "ezerötszáz forint"},
        {"Összesen 1 234,56 €, nettó 12.345,5 Ft.",
         "Összesen ezerkétszázharmincnégy euró ötvenhat cent, nettó tizenkétezer-háromszáznegyvenöt forint ötven "
         "fillér."},
        {"1.000 Ft", "ezer forint"},
        {"$1.200", "ezerkétszáz dollár"},
        {"A jegy ára 1.500 Ft, a bérlet $12/hó.", "A jegy ára ezerötszáz forint, a bérlet tizenkét dollár per hónap."},
        {"Kb. 3,5 millió forintba került, azaz 10 000 euróba.",
         "körülbelül három egész öt tized millió forintba került, azaz tízezer euróba."},
        {"10 USD-vel drágább.", "tíz amerikai dollárral drágább."},
        {"±5 Ft", "plusz-mínusz öt forint"},
        // A whole price may end in ",-", with or without the currency.
        {"Ára 5000,- Ft.", "Ára ötezer forint."},
        {"Csak 990,– Ft-ért", "Csak kilencszázkilencven forintért"},
        {"Ára 1 990,-", "Ára ezerkilencszázkilencven forint"},
        {"Csak 990,-! (1990,-)", "Csak kilencszázkilencven forint! (ezerkilencszázkilencven forint)"},
    };
    textnorm_test::check(cases, "hu");
}

// Near misses of the patterns above: two blanks after the sign, a minus between sign and number, a
// lower-case m for the million, a zero before M, and the lower-case code "usd". The number may
// still be read alone, as in "$ öt", where the two blanks also shrink to one.
TEST(HuMoneySentences, TextsWithoutAMoneyReading) {
    // "5,50 JPY" takes the decimal reading, not a split into main and minor units: its last zero
    // is dropped, leaving "öt egész öt tized" before the currency. A currency word in front of a
    // number is not moved behind it, so "forint 5" keeps its order.
    const std::pair<const char *, const char *> cases[] = {
        {"forint 5", "forint öt"},
        {"dollár 5", "dollár öt"},
        {"$  5", "$ öt"},
        {"$-5", "$-5"},
        {"$5m", "$5m"},
        {"$0M", "$0M"},
        {"5 usd", "öt usd"},
        {"5,50 JPY", "öt egész öt tized japán jen"},
        {"Ft", "forint"},  // the listed abbreviation, not an amount
        {"$", "$"},
        {"-", "-"},
    };
    textnorm_test::check(cases, "hu");
}

}  // namespace
