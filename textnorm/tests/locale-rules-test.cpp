// The text rules applied before tagging: symbol words and locale pre-rules, ordinal
// periods, and the English, German and Portuguese rules.

#include "wrapper-rules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace wrapper = talvex_textnorm::wrapper;
using wrapper::Rewrite;

namespace {

struct Case {
    const char *               code;
    const char *               in;
    std::optional<std::string> out;  // nullopt: unchanged, no copy
};

// new_locale_pre with the record of the case's language.
Rewrite locale_pre(const char * code, const char * text) {
    const std::optional<wrapper::SymbolWords> words = wrapper::symbol_words(code);
    EXPECT_TRUE(words.has_value()) << code;
    return words ? wrapper::new_locale_pre(text, code, *words) : std::nullopt;
}

void check_locale(const std::vector<Case> & cases) {
    for (const Case & c : cases) {
        const Rewrite r = locale_pre(c.code, c.in);
        // A rewrite that turns out equal to its input still counts as a copy here.
        EXPECT_EQ(r, c.out) << c.code << " [" << c.in << "]";
    }
}

}  // namespace

TEST(SymbolWords, RecordsOfExactlyTheLocaleLanguages) {
    const char * with[] = {"ar", "bg", "bn", "cs", "da", "el", "fi", "gu", "he", "hi", "hu", "id",
                           "ka", "kn", "ml", "mr", "ms", "nb", "nl", "or", "pa", "pl", "ro", "ru",
                           "sk", "sv", "ta", "te", "th", "tl", "tr", "uk", "ur", "vi"};
    for (const char * code : with) {
        EXPECT_TRUE(wrapper::symbol_words(code).has_value()) << code;
    }
    for (const char * code : {"en", "de", "es", "fr", "it", "pt", "ja", "zh", "ko", "NL", "n", "nld", ""}) {
        EXPECT_FALSE(wrapper::symbol_words(code).has_value()) << code;
    }
    const wrapper::SymbolWords bg = *wrapper::symbol_words("bg");
    EXPECT_EQ(bg.equals, "е равно на");
    EXPECT_EQ(bg.number, "номер");
    EXPECT_EQ(wrapper::symbol_words("tl")->power, "na may eksponenteng");
}

TEST(SymbolWords, NumberEnd) {
    const std::u32string a = U"1,000.50 x", b = U"5.", c = U"12,a";
    EXPECT_EQ(wrapper::number_end(a.data(), a.size(), 0), 8u);
    EXPECT_EQ(wrapper::number_end(b.data(), b.size(), 0), 1u);
    EXPECT_EQ(wrapper::number_end(c.data(), c.size(), 0), 2u);
}

TEST(LocalePre, SentenceMarksAfterNumbersAndDigitFolding) {
    check_locale({
        {"nl", "Hallo wereld", std::nullopt},
        {"nl", "Het kost 5.", "Het kost 5 ."},
        {"nl", "Het kost 5.5 euro", std::nullopt},
        {"nl", "(5).", std::nullopt},
        {"nl", "Er zijn er 5!", "Er zijn er 5 !"},
        {"nl", "was 5.)", "was 5 .)"},
        {"nl", "5,\xE2\x80\x9D x", "5 ,\xE2\x80\x9D x"},  // a closing quote before the blank
        {"hi", "१२।", "१२ ।"},
        {"ar", "١٢٣٫٥", "123.5"},
        {"ar", "١٬٠٠٠", "1000"},
        {"ur", "۱۲ ok", "12 ok"},
        {"ar", "مرحبا", std::nullopt},
        {"nl", "a\xEE\x80\x93" "b", "a.b"},  // U+E013 comes out as a period
        {"sv", "Det var 1998.", "Det var 1998 ."},
        {"sv", "den 5. maj", "den 5. maj"},  // a copy: the trigger scan saw "5. "
    });
}

TEST(LocalePre, SignsAfterLetterTerms) {
    check_locale({
        {"nl", "n = 1200", "n is gelijk aan 1200"},
        {"nl", "f(x) = 2x + 1", "f(x) is gelijk aan 2x plus 1"},
        {"nl", "a\u00B2 + b\u00B2 = c\u00B2", "a\u00B2 plus b\u00B2 is gelijk aan c\u00B2"},
        {"ru", "5! = 120 \u0438 sin 30\u00B0 = 0,5",
         "5 \u0444\u0430\u043A\u0442\u043E\u0440\u0438\u0430\u043B \u0440\u0430\u0432\u043D\u043E 120 \u0438 sin "
         "30\u00B0 \u0440\u0430\u0432\u043D\u043E 0,5"},
        // Greek letters and a change of one are terms; a middle dot between terms is a product.
        {"nl", "\u03BB = 500 nm, \u0394t = 0,5 s", "\u03BB is gelijk aan 500 nm, \u0394t is gelijk aan 0,5 s"},
        {"nl", "F = m \u00B7 a, 5 \u00B7 x", "F is gelijk aan m maal a, 5 \u00B7 x"},
        // A word, a sign without blanks or a degree before a plus stays.
        {"nl", "Tel = 5 en a=b", "Tel = 5 en a=b"},
        {"nl", "30\u00B0 + wind", "30\u00B0 + wind"},
    });
}

TEST(LocalePre, SymbolPass) {
    check_locale({
        {"pl", "2+3=5", "2 plus 3 równa się 5"},
        {"pl", "2 + 3 = 5", "2 plus 3 równa się 5"},
        {"sv", "2+3=5", "2+3=5"},
        {"sv", "2+3", "2 plus 3"},
        {"sv", "1*3=3", "1*3=3"},
        {"sv", "a*3=3", "a*3=3"},
        {"sv", "a 3=3", "a 3 är lika med 3"},
        {"nl", "2 +3", "2 +3"},
        {"nl", "2+ 3", "2+ 3"},
        {"nl", "10 - 5", std::nullopt},  // a hyphen alone triggers nothing
        {"nl", "10-5", std::nullopt},
        {"nl", "10 - 5!", "10 - 5 !"},
        {"nl", "10 - 5 + 3", "10 min 5 plus 3"},
        {"nl", "1 - 2 - 3; 4+5", "1 - 2 - 3 ; 4 plus 5"},
        {"nl", "2+3cm", "2+3cm"},
        {"nl", "2+3+4cm", "2 plus 3+4cm"},
        // Amounts after spaced signs; a dash between two amounts alone stays a range.
        {"nl", "\u20B9100 + \u20B919 = \u20B9119", "\u20B9100 plus \u20B919 is gelijk aan \u20B9119"},
        {"nl", "12 \u00D7 \u20AC250", "12 maal \u20AC250"},
        {"nl", "\u20AC100 - \u20AC20", std::nullopt},
        {"nl", "#5", "nummer 5"},
        {"nl", "&#5", "&#5"},
        {"nl", "a#5", "a#5"},
        {"nl", "# 5", "# 5"},
        {"nl", "1/2+3", "1/2+3"},
        // A number sign after a word that names the number already.
        {"ar", "رقم الطلب #45821", "رقم الطلب 45821"},
        {"ru", "Номер заказа #4521 и заказ #12", "Номер заказа 4521 и заказ номер 12"},
        {"he", "הספר #3 בסדרה", "הספר מספר 3 בסדרה"},
        {"vi", "Bố #1 của con", "Bố số 1 của con"},
        // Fractions in a spaced sum.
        {"ar", "3/4 + 1/2 = 5/4.", "3/4 زائد 1/2 يساوي 5/4 ."},
        {"nl", "12/05/2024 + 3", "12/05/2024 + 3"},
        {"nl", "x 2×3 ÷ 4", "x 2 maal 3 gedeeld door 4"},
        // An "x" between numbers is a times sign where the grammar would leave it: not in
        // hexadecimal, not before letters, not in languages that read it themselves.
        {"nl", "2 x 3 m, 2x3", "2 maal 3 m, 2 maal 3"},
        {"pl", "3 x 4 = 12", "3 razy 4 równa się 12"},
        {"uk", "2 x 3 м", "2 на 3 м"},
        {"nl", "0x1F or x 3 or 2 x", std::nullopt},
        {"hu", "30 x 40 cm", std::nullopt},
        {"hu", "2^3", "2 a 3. hatványon"},
        {"hu", "2^5", "2 az 5. hatványon"},
        {"hu", "2^1000", "2 az 1000. hatványon"},
        {"hu", "2^10", "2 a 10. hatványon"},
        {"hu", "2^1", "2 az 1. hatványon"},
        {"hi", "2^10", "2^10"},
        {"hi", "2 ^ 10", "2 की घात 10"},
        {"nl", "−5", "-5"},
        {"nl", "a−5", "a−5"},
        {"nl", "3.−5", "3.−5"},
        {"nl", "−$5", "-$5"},
        {"nl", "−US$5", "-US$5"},
        {"nl", "−Rs. 50", "-Rs. 50"},
        {"nl", "−Rs50", "-Rs50"},
        {"nl", "−Rs.", "−Rs."},
        {"nl", "−½", "-½"},
        {"nl", "−ABCD$5", "−ABCD$5"},
        {"nl", "5 − 3", "5 − 3"},
        {"nl", "5 −", "5 −"},
    });
}

TEST(LocalePre, Factorials) {
    check_locale({
        // Beside a sign of a sum, glued to "=", after "=" or after a sign that follows a factorial.
        {"pl", "5! = 120", "5 silnia równa się 120"},
        {"ru", "5!=120, n! = 1·2·3", "5 факториал равно 120 , n факториал равно 1·2·3"},
        {"nl", "3! + 4! = 30", "3 faculteit plus 4 faculteit is gelijk aan 30"},
        {"cs", "120 = 5!", "120 rovná se 5 faktoriál"},
        {"hu", "5! − 3! = 114", "5 faktoriális mínusz 3 faktoriális egyenlő 114"},
        {"fi", "5! / 3! = 20", "5 kertoma / 3 kertoma on yhtä kuin 20"},
        {"sv", "2! + 3! = 8", "2 fakultet + 3 fakultet = 8"},  // a sum the grammar reads
        // An exclamation after a sentence, a score, a word, a decimal or a double factorial stays.
        {"nl", "Ik heb 5! Top 10! - De lijst", "Ik heb 5 ! Top 10 ! - De lijst"},
        {"nl", "Top 10! - 5 tips, 5! - 3 = 117", "Top 10 ! - 5 tips, 5 faculteit min 3 is gelijk aan 117"},
        {"pl", "Wygraliśmy 3:0! A5! = 1, 2,5! = 3", "Wygraliśmy 3:0 ! A5 ! równa się 1 , 2,5 ! równa się 3"},
        {"pl", "5!! = 15", "5!! równa się 15"},
    });
}

TEST(LocalePre, SumsOfAmounts) {
    check_locale({
        // An amount's currency or percent sign after it, glued or after a blank.
        {"ru", "100 € + 19 € = 119 €", "100 € плюс 19 € равно 119 €"},
        {"cs", "100 Kč + 19 Kč = 119 Kč", "100 Kč plus 19 Kč rovná se 119 Kč"},
        {"pl", "20% + 5% = 25%", "20% plus 5% równa się 25%"},
        {"tr", "%20 + %5 = %25", "%20 artı %5 eşittir %25"},
        {"bg", "10 лв. + 5 лв. = 15 лв.", "10 лв. плюс 5 лв. е равно на 15 лв."},
        {"ka", "12 × 250 ₾", "12 გამრავლებული 250 ₾"},
        {"da", "100 kr. + 25 kr. = 125 kr.", "100 kr. plus 25 kr. er lig med 125 kr."},
        // Numbers below zero.
        {"el", "−5 + 3 = −2", "-5 συν 3 ίσον -2"},
        // A word that starts like a sign, and a price per unit, end the sum.
        {"sv", "5 kronor + 3", "5 kronor + 3"},
        {"cs", "2 Kčs + 3 Kčs", "2 Kčs + 3 Kčs"},
    });
}

TEST(LocalePre, OrdinalPeriods) {
    check_locale({
        {"cs", "5. května", "5. května"},
        {"cs", "Bylo jich 5. Pak", "Bylo jich 5 . Pak"},
        {"sk", "1. 2. 2024", "1. 2. 2024"},
        {"pl", "5. IV. 2024", "5. IV. 2024"},
        {"pl", "5. IV 2024", "5 . IV 2024"},
        {"pl", "5. IIIII. x", "5 . IIIII. x"},
        // A Roman century after a decade's point; a lone I before a word starts a sentence.
        {"pl", "lat 70. XX wieku", "lat 70. XX wieku"},
        {"pl", "to 5. I tyle", "to 5 . I tyle"},
        {"sv", "3.", "3."},
        {"sv", "2024.", "2024 ."},
        {"sv", "1 000.", "1 000."},
        // Only a group of three continues the number before the blank: a year and an ordinal.
        {"tr", "2023 3. çeyrek", "2023 3. çeyrek"},
        {"tr", "1 234 567. sıra", "1 234 567. sıra"},
        {"sv", "Han kom 3.", "Han kom 3 ."},
        {"hu", "március 15.", "március 15."},
        {"hu", "a 3.", "a 3."},
        {"hu", "Márc. 15.", "Márc. 15."},
        {"hu", "MÁRCIUS 15.", "MÁRCIUS 15."},
        {"hu", "Ez 15.", "Ez 15 ."},
        {"hu", "12. 3.", "12. 3."},
        {"hu", "IV. 3.", "IV. 3."},
        {"hu", "március, 15.", "március, 15 ."},
        {"da", "side 5.)", "side 5 .)"},
        {"da", "(5.) og", "(5 .) og"},  // kept by the ordinal pass, spaced by the last pass
        {"tr", "3.5 ve 4.", "3.5 ve 4 ."},
        {"fi", "5. \u00AA x", "5. \u00AA x"},     // U+00AA is Lowercase
        {"fi", "5. \u0138 x", "5. \u0138 x"},     // a lower-case letter without an upper case
        {"fi", "5. \u00C5 x", "5 . \u00C5 x"},
    });
    for (const char * code : {"hu", "sv", "pl", "tr", "cs", "da", "fi", "nb", "sk"}) {
        EXPECT_EQ(locale_pre(code, "x 3.5!"), std::optional<std::string>("x 3.5 !")) << code;
    }
}

TEST(LocalePre, HungarianContextComparison) {
    struct {
        std::u32string word;
        bool           ordinal;
    } cases[] = {
        {U"AZ", true},           {U"Október", true},        {U"OKTÓBER", true},  {U"szept.", true},
        {U"\u017Fzept.", true},  // long s stands for 's'
        {U"m\u00E1rc\u0130us", true}, {U"m\u00E1rc\u0131us", true},  // dotted and dotless I stand for 'i'
        {U"ápr", false},         {U"", false},              {U"12.", true},      {U"1234.", true},
        {U"12345.", false},      {U"1a.", false},           {U"XIV.", true},     {U"marcius", false},
        {U".", false},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(wrapper::hu_ordinal_context(c.word), c.ordinal) << talvex_textnorm::text::encode_utf8(c.word);
    }
}

TEST(EnglishRules, Slash) {
    const Case cases[] = {
        {"en", "9/11", "9 11"},       {"en", "7/11", "7 11"},     {"en", "24/7", "24 7"},
        {"en", "50/50", "50 50"},     {"en", "60/40", "60 40"},   {"en", "90/10", "90 10"},
        {"en", "1/2", std::nullopt},  {"en", "3/4", std::nullopt}, {"en", "50/40", std::nullopt},
        {"en", "10/2020", std::nullopt}, {"en", "x9/11", std::nullopt}, {"en", "2024/7", std::nullopt},
        {"en", "24/7s", std::nullopt}, {"en", "50/50/50", "50 50/50"}, {"en", "open 24/7.", "open 24 7."},
        {"en", "/11", std::nullopt},
        // A season's or a financial year's two years.
        {"en", "the 2024/25 season", "the 2024-25 season"}, {"en", "1998/99.", "1998-99."},
        {"en", "2024/26", std::nullopt}, {"en", "1999/00", "1999-00"}, {"en", "FY2023/24", std::nullopt},
        {"en", "2024/25/12", std::nullopt}, {"en", "1824/25", std::nullopt},
        {"en", "1999/2000", "1999-2000"}, {"en", "2023/2025", std::nullopt}, {"en", "2023/20245", std::nullopt},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(wrapper::en_slash(c.in), c.out) << c.in;
    }
}

TEST(EnglishRules, MoneyThousands) {
    const Case cases[] = {
        {"en", "$5k", "$5,000"},           {"en", "£1.5K", "£1,500"},       {"en", "€2.25k.", "€2,250."},
        {"en", "$1.2345k", "$1,234"},      {"en", "$2500k", "$2,500,000"},  {"en", "$5km", "$5km"},
        {"en", "$5 k", "$5 k"},            {"en", "US$5k", "US$5,000"},     {"en", "$5", std::nullopt},
        {"en", "5k", std::nullopt},        {"en", "$k 5k", std::nullopt},   {"en", "$0.5k or $3k", "$500 or $3,000"},
        {"en", "$\xD9\xA5k", "$5,000"},  // an Arabic-Indic five
    };
    for (const Case & c : cases) {
        EXPECT_EQ(wrapper::en_money_k(c.in), c.out) << c.in;
    }
}

TEST(EnglishRules, ThousandsGroupedByBlanks) {
    const Case cases[] = {
        {"en", "12 000 people", "12,000 people"},
        {"en", "$1 250 000.", "$1,250,000."},
        {"en", "-12 000", "-12,000"},
        {"en", "12\u00A0000 and 3\u202F500", "12,000 and 3,500"},
        {"en", "1 500.5 kg", "1,500.5 kg"},
        // Telephone numbers, lists of groups and numbers inside others stay.
        {"en", "555 123 4567", std::nullopt},
        {"en", "+44 123 456 789", std::nullopt},
        {"en", "0 800 123", std::nullopt},
        {"en", "1234 567", std::nullopt},
        {"en", "12 0000", std::nullopt},
        {"en", "3.141 592", std::nullopt},
        {"en", "A12 000", std::nullopt},
        {"en", "12 34", std::nullopt},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(wrapper::blank_thousands(c.in, ','), c.out) << c.in;
    }
}

TEST(EnglishRules, CountsOfThousandsWithoutGroups) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"25000 people and about 1500000.", "25,000 people and about 1,500,000."},
        {"Over 10000 years", "Over 10,000 years"},
        // Codes: no counted word, a leading zero, four or ten digits, a number glued on.
        {"Code 12345 here, zip 90210", std::nullopt},
        {"about 012345 people, 1234 people, 1234567890 users", std::nullopt},
        {"about #12345 and 12345-people", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::en_counted_thousands(in), out) << in;
    }
}

TEST(EnglishRules, HeightsRaceTimesRatiosMonthDaysAndNumberSigns) {
    using Rule = Rewrite (*)(std::string_view);
    const std::tuple<Rule, const char *, std::optional<std::string>> cases[] = {
        {wrapper::en_feet_inches, "5 ft 10 in tall", "5 ft 10\" tall"},
        {wrapper::en_feet_inches, "5'10\" and 6\u20322\u2033.", "5 ft 10\" and 6 ft 2\"."},
        {wrapper::en_feet_inches, "5 ft 10 inches", std::nullopt},
        {wrapper::en_feet_inches, "5 ft 100 in", std::nullopt},
        {wrapper::en_feet_inches, "the 90's", std::nullopt},
        {wrapper::en_race_times, "ran 1:23.45.", "ran 1 min 23.45 s."},
        {wrapper::en_race_times, "2:03:45.6", "2 h 3 min 45.6 s"},
        {wrapper::en_race_times, "at 9:30.", std::nullopt},
        {wrapper::en_race_times, "1:75.2", std::nullopt},
        {wrapper::en_race_times, "1:23.4567", std::nullopt},
        {wrapper::en_race_times, "v1:23.4", std::nullopt},
        {wrapper::en_colon_pairs, "a 16:9 screen, 3:1.", "a 16 to 9 screen, 3 to 1."},
        {wrapper::en_colon_pairs, "1:100", "1 to 100"},
        {wrapper::en_colon_pairs, "9:30 and 3:16", std::nullopt},
        {wrapper::en_colon_pairs, "1:2:3", "1 to 2 to 3"},
        {wrapper::en_colon_pairs, "1234:5", std::nullopt},
        {wrapper::en_colon_pairs, "1,5:1", std::nullopt},
        {wrapper::en_month_day, "on 12/25, by 7/4.", "on December 25, by July 4."},
        {wrapper::en_month_day, "From 6/01", "From June 1"},
        {wrapper::en_month_day, "on 12/25/2024", std::nullopt},
        {wrapper::en_month_day, "on 13/5 and 3/4", "on 13 May and 3/4"},
        {wrapper::en_month_day, "since 9/11", std::nullopt},
        {wrapper::en_month_day, "add 1/2", std::nullopt},
        {wrapper::en_number_sign, "#1 and (#2)", "number 1 and (number 2)"},
        {wrapper::en_number_sign, "C#5 and #tag", std::nullopt},
        {wrapper::en_dialed_numbers, "Call 911 now, my PIN is 4321.", "Call 9 1 1 now, my PIN is 4 3 2 1."},
        {wrapper::en_dialed_numbers, "call me at 555-1234 today", "call me at 5 5 5, 1 2 3 4 today"},
        {wrapper::en_dialed_numbers, "Dial 999 .", "Dial 9 9 9 ."},
        {wrapper::en_dialed_numbers, "call 100 people", std::nullopt},
        {wrapper::en_dialed_numbers, "at 200-1000 rpm", std::nullopt},
        {wrapper::en_dialed_numbers, "code 12", std::nullopt},
        {wrapper::en_dialed_numbers, "recall 911", std::nullopt},
    };
    for (const auto & [rule, in, out] : cases) {
        EXPECT_EQ(rule(in), out) << in;
    }
}

TEST(YearRules, ASeasonsTwoYearsWithASlash) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"the 2023/24 season", "the 2023-24 season"},
        {"2019/20시즌", "2019-20시즌"},
        {"2023/25", std::nullopt},
        {"1999/00", std::nullopt},
        {"2023/24/25", std::nullopt},
        {"12023/24", std::nullopt},
        {"3/4", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::season_slash(in), out) << in;
    }
    // The second year written whole only where asked.
    const std::pair<const char *, std::optional<std::string>> whole[] = {
        {"a 2023/2024-es szezon", "a 2023-2024-es szezon"},
        {"2023/24", "2023-24"},
        {"2023/2025", std::nullopt},
    };
    for (const auto & [in, out] : whole) {
        EXPECT_EQ(wrapper::season_slash(in, true), out) << in;
    }
    EXPECT_EQ(wrapper::season_slash("2023/2024"), std::nullopt);
}

TEST(SignRules, PlusBeforeAnAmount) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"sube +2,5 %.", "sube más 2,5 %."},
        {"sube +3%", "sube más 3%"},
        {"(+1.5 %)", "(más 1.5 %)"},
        // A telephone number, a sum and a sign inside a word stay.
        {"+34 91 123 45 67", std::nullopt},
        {"2+3", std::nullopt},
        {"x+2,5", std::nullopt},
        {"+ 2,5 %", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::plus_before_amount(in, "más"), out) << in;
    }
}

TEST(SignRules, ComparisonsBeforeANumber) {
    const wrapper::ComparisonWords german{"kleiner als", "größer als"};
    const wrapper::ComparisonWords korean{"미만", "초과", true};
    const std::tuple<const wrapper::ComparisonWords *, const char *, std::optional<std::string>> cases[] = {
        {&german, "< 5 °C, x >10, (<-3) und <2,5",
         "kleiner als 5 °C, x größer als 10, (kleiner als -3) und kleiner als 2,5"},
        {&korean, "온도 < 5, x >10.", "온도 5 미만, x 10 초과."},
        // After the number the word would part it from its unit; a heart, tags, arrows and
        // signs inside a word stay.
        {&korean, "<5 °C", std::nullopt},
        {&german, "I <3 you, <b>5</b>, a -> 5, a<5, <x", std::nullopt},
    };
    for (const auto & [words, in, out] : cases) {
        EXPECT_EQ(wrapper::comparison_sign(in, *words), out) << in;
    }
}

TEST(SignRules, AsterisksThatOnlyMark) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"**Note:** save 50%* today", "Note: save 50% today"},
        {"Lieferung* gratis (*alle* Größen).", "Lieferung gratis (alle Größen)."},
        {"* first item\n* second item", "first item\nsecond item"},
        // Operands, a sign alone, a star code, a word's inside and a grade stay.
        {"5*3 and 2 * 3", std::nullopt},
        {"dial *69", std::nullopt},
        {"f*ck", std::nullopt},
        {"an A* grade", std::nullopt},
        {"****", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::marking_asterisks(in), out) << in;
    }
}

TEST(NumberRules, CommaGroupsAndSlashedDates) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"1,000,000 and 12,345,678.", "1 000 000 and 12 345 678."},
        // One group may be a decimal; groups that are not threes, a decimal after them stay.
        {"3,000", std::nullopt},
        {"1,00,000", std::nullopt},
        {"1,000,000.50", std::nullopt},
        {"a1,000,000", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::comma_grouped_number(in, ' '), out) << in;
    }
    EXPECT_EQ(wrapper::comma_grouped_number("1,000,000", '.'), "1.000.000");
    const std::pair<const char *, std::optional<std::string>> dates[] = {
        {"on 2024/05/12.", "on 2024-05-12."},
        // Not a month or a day; a path's parts.
        {"2024/13/12", std::nullopt},
        {"2024/05/32", std::nullopt},
        {"/2024/05/12", std::nullopt},
        {"2024/05/12/photo", std::nullopt},
        {"3024/05/12", std::nullopt},
    };
    for (const auto & [in, out] : dates) {
        EXPECT_EQ(wrapper::slashed_iso_date(in), out) << in;
    }
}

TEST(NumberRules, SubscriptDigitsOfAFormula) {
    EXPECT_EQ(wrapper::formula_subscripts("H₂SO₄, Ca(OH)₂ und NaCl₂"), "H2SO4, Ca(OH)2 und NaCl2");
    // A variable's index, a digit alone or after a word.
    EXPECT_EQ(wrapper::formula_subscripts("x₁, a₁₂, ₂ und wort₂"), std::nullopt);
}

TEST(NumberRules, AnEvenSplitAndAPlusMinusSign) {
    EXPECT_EQ(wrapper::even_split("(50/50) und 50/50.", " zu "), "(50 zu 50) und 50 zu 50.");
    // Another fraction, a date's or a path's parts.
    EXPECT_EQ(wrapper::even_split("150/50, 50/500, 1/50/50, 50/50/2024, x50/50", " zu "), std::nullopt);
    EXPECT_EQ(wrapper::plus_minus_spacing("\u00B12 mm, \u00B1 3", true), "\u00B1 2 mm, \u00B1 3");
    EXPECT_EQ(wrapper::plus_minus_spacing("\u00B12 mm, \u00B1 3", false), "\u00B12 mm, \u00B13");
    EXPECT_EQ(wrapper::plus_minus_spacing("\u00B1x, \u00B1  3", true), std::nullopt);
}

TEST(NumberRules, ANumberAndACapitalAtTheHeadOfACompound) {
    EXPECT_EQ(wrapper::number_letter_compound("3D-принтер, 5G-Netz und 12V-Akku", false),
              "3D принтер, 5G Netz und 12V Akku");
    EXPECT_EQ(wrapper::number_letter_compound("3D-Drucker und 5G-Netz", true), "3D-Drucker und 5G Netz");
    // A code, a count of three digits, a leading zero, a letter before it, a range of numbers.
    EXPECT_EQ(wrapper::number_letter_compound("12B-3, 100G-x, 05G-x, A4-Blatt, 3D-, 3d-druk", false), std::nullopt);
}

TEST(NumberRules, ARangeOfPercentages) {
    EXPECT_EQ(wrapper::percent_range("von 10 %\u201320 % und 1,5%-2,5%."), "von 10\u201320 % und 1,5\u20132,5%.");
    // One sign, a word after the second, no second number.
    EXPECT_EQ(wrapper::percent_range("10\u201320 %, 10%-20%ig, 10%-x"), std::nullopt);
}

TEST(NumberRules, ARangeFromANumberWithDecimals) {
    EXPECT_EQ(wrapper::decimal_range("1,5\u20132 kg und 2,5-3,5 %.", " til "), "1,5 til 2 kg und 2,5 til 3,5 %.");
    // Whole numbers, nothing after the range, a number after it, a list of numbers.
    EXPECT_EQ(wrapper::decimal_range("1\u20132 kg, 1,5\u20132, 1,5\u20132 3, 1,5-2,5,", " til "), std::nullopt);
}

TEST(NumberRules, ACurrencysSignBeforeARange) {
    EXPECT_EQ(wrapper::sign_after_range("Pris \u20AC10\u201320 og $5-10.", U"\u20AC$"), "Pris 10\u201320 \u20AC og 5-10 $.");
    EXPECT_EQ(wrapper::sign_after_range("$5-10", U"\u20AC"), std::nullopt);
    // One amount, decimals, a word after it.
    EXPECT_EQ(wrapper::sign_after_range("\u20AC10, \u20AC10\u201320,50, \u20AC1-2x, a\u20AC1-2", U"\u20AC$"), std::nullopt);
}

TEST(NumberRules, ATimestampsDateAndTimeApart) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"Am 2024-05-12T10:30 und 2024-05-12T10:30:00Z.", "Am 2024-05-12 10:30 und 2024-05-12 10:30 UTC."},
        {"(2024-05-12T10:30:15)", "(2024-05-12 10:30:15)"},
        // A fraction of a second, an offset, a longer code or a word around it stay.
        {"2024-05-12T10:30:15.250Z", std::nullopt},
        {"2024-05-12T10:30+02:00", std::nullopt},
        {"12024-05-12T10:30 und 2024-05-12T10:30Zeit", std::nullopt},
        {"2024-05-12T1030 und 2024-05-12 T10:30", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::iso_timestamp_apart(in), out) << in;
    }
}

TEST(NumberRules, ApostropheGroupsAndANumberSignGluedOn) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"1'000'000 und CHF 5’000", "1 000 000 und CHF 5 000"},
        {"CHF 1'234.50.", "CHF 1 234,50."},
        // Feet and inches, a year cut short, a word's apostrophe and broken groups stay.
        {"5'10\" and '99", std::nullopt},
        {"l'an 2'00 et 12'3456", std::nullopt},
        {"a1'000", std::nullopt},
        {"1'234.5.6", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::apostrophe_grouped_number(in, " ", ','), out) << in;
    }
    EXPECT_EQ(wrapper::apostrophe_grouped_number("1'250.50", ",", '.'), "1,250.50");
    EXPECT_EQ(wrapper::number_sign_apart("No.1, Nr.12 und nr.3"), "No. 1, Nr. 12 und nr. 3");
    EXPECT_EQ(wrapper::minus_after_bracket("(-3) und [\u22122,5]"), "( -3) und [ \u22122,5]");
    const std::pair<const char *, std::optional<std::string>> telephones[] = {
        {"Tel. +49 30 1234567.", "Tel. +49 30 1 2 3 4 5 6 7."},
        {"+49 (0)30 123 4567 and +41 (0) 44 123-45-67", "+49 30 123 4567 and +41 44 123-45-67"},
        // Groups the languages read as they are, amounts and sums stay.
        {"+44 20 7946 0958, +5 °C, 3 +49 1234567, +49 30 1234567,5", std::nullopt},
    };
    for (const auto & [in, out] : telephones) {
        EXPECT_EQ(wrapper::international_number_digits(in), out) << in;
    }
    EXPECT_EQ(wrapper::minus_after_bracket("f(-x), (-), ( -3)"), std::nullopt);
    EXPECT_EQ(wrapper::number_sign_apart("No. 1, DNo.1, No.x, no.1"), std::nullopt);
    EXPECT_EQ(wrapper::apostrophe_grouped_number("1'250'000", "", '.'), "1250000");
}

TEST(NumberRules, VersionsAndTheUsDollarsSign) {
    const std::pair<const char *, std::optional<std::string>> versions[] = {
        {"v2.1 and (v10.15)", "v 2.1 and (v 10.15)"},
        {"v2, V8, V2.1, v2.1.3 and lev2.1", std::nullopt},
    };
    for (const auto & [in, out] : versions) {
        EXPECT_EQ(wrapper::version_after_v(in), out) << in;
    }
    const std::tuple<const char *, bool, std::optional<std::string>> dollars[] = {
        {"US$5, US$ 5 and 5 US$.", false, "$5, $5 and 5 $."},
        {"5 US$ and 2,50 US$", true, "US$5 and US$2,50"},
        {"US$5", true, std::nullopt},
        {"the US$ rate", false, std::nullopt},
    };
    for (const auto & [in, letters_known, out] : dollars) {
        EXPECT_EQ(wrapper::us_dollar_sign(in, letters_known), out) << in;
    }
}

TEST(NumberRules, ABloodPressureAfterItsName) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"Blodtryk 120/80. Puls 72.", "Blodtryk 120 over 80. Puls 72."},
        {"blodtrykket var 140/90 i går", "blodtrykket var 140 over 90 i går"},
        // With its unit, without its name in the sentence, a fraction or a date.
        {"Blodtryk 120/80 mmHg", std::nullopt},
        {"Blodtryk i orden. Han fik 120/80", std::nullopt},
        {"Blodtryk 3/4 og 12/05/2024", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::pressure_values(in, U"blodtryk", "over"), out) << in;
    }
}

TEST(NumberRules, TheMarkOfAWholeAmount) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"Teď 129,- Kč, dříve 150,-. A 99,-- a 50,\u2013!", "Teď 129 Kč, dříve 150. A 99 a 50!"},
        // A list of numbers, a sign before a number or a word.
        {"1,-2 a 3,-x", std::nullopt},
        {"a,- b", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::whole_amount_mark(in), out) << in;
    }
    const std::pair<const char *, std::optional<std::string>> swiss[] = {
        {"15.- CHF, Fr. 12'500.\u2013 und CHF 99.--.", "15 CHF, Fr. 12'500 und CHF 99."},
        // Without francs, a range of days and a word stay.
        {"15.- und vom 15.-20. Mai, CHF 15.-x", std::nullopt},
    };
    for (const auto & [in, out] : swiss) {
        EXPECT_EQ(wrapper::swiss_whole_amount(in), out) << in;
    }
    EXPECT_EQ(wrapper::em_dash_range("10\u201420 and 1990\u20142000"), "10\u201320 and 1990\u20132000");
    EXPECT_EQ(wrapper::isbn_digits("ISBN 978-3-16-148410-0 und ISBN-10: 3-16-148410-X."),
              "ISBN 9 7 8, 3, 1 6, 1 4 8 4 1 0, 0 und ISBN-10: 3, 1 6, 1 4 8 4 1 0, X.");
    EXPECT_EQ(wrapper::point_decimal_percent("0.5%, 12.25 % y 1,5%"), "0,5%, 12,25 % y 1,5%");
    // A scale starts at one; a ratio or time of other numbers keeps its blanks.
    EXPECT_EQ(wrapper::scale_blank_groups("1:100 000, 1:25 000 000"), "1:100000, 1:25000000");
    EXPECT_EQ(wrapper::scale_blank_groups("11:100 000, 10:30 000, 1:100, 1:012 345"), std::nullopt);
    EXPECT_EQ(wrapper::point_decimal_percent("1.500%, 1.5 veces, v1.5%"), std::nullopt);
    // Not ten or thirteen digits, or no ISBN.
    EXPECT_EQ(wrapper::isbn_digits("ISBN 12, ISBN 978-3-16, Nr. 978-3-16-148410-0"), std::nullopt);
    EXPECT_EQ(wrapper::em_dash_range("A\u20145, 5 \u2014 6 and 5\u2014"), std::nullopt);
}

TEST(SignRules, ATildeBeforeAnAmount) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"~50 people, (~$50) and ~3.5 kg", "about 50 people, (about $50) and about 3.5 kg"},
        {"~\u20AC45", "about \u20AC45"},
        // A path, a tilde between words or after a number and one before a word stay.
        {"~/docs", std::nullopt},
        {"a~b and 5~10", std::nullopt},
        {"~ friends", std::nullopt},
        {"230 V ~ 50 Hz", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::approximately_sign(in, "about"), out) << in;
    }
}

TEST(UnitRules, DimensionsAndDoses) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"Maße 30 x 40 x 50 cm, 1,5×2 m.", "Maße 30 mal 40 mal 50 cm, 1,5 mal 2 m."},
        {"2 x 500 mg", "2 fois 500 mg"},
        // Hexadecimal, a chain that runs into letters and a product that equals something stay.
        {"0x1F, 2 x 3y", std::nullopt},
        {"3 x 4 = 12", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::number_dimensions(in, ',', " mal ", " fois "), out) << in;
    }
}

TEST(UnitRules, CountsOfTimes) {
    const wrapper::TimesWords russian{"раз", "раза", "раз", "раза", true};
    const wrapper::TimesWords polish{"raz", "razy", "razy", "razy"};
    const wrapper::TimesWords french{"fois", "fois", "fois", "fois", false, true};
    const std::tuple<const wrapper::TimesWords *, const char *, std::optional<std::string>> cases[] = {
        {&russian, "2x быстрее, 3X в день, 1x, 5x", "2 раза быстрее, 3 раза в день, 1 раз, 5 раз"},
        {&russian, "21x, 11x, 12x, 22x и 1,5x", "21 раз, 11 раз, 12 раз, 22 раза и 1,5 раза"},
        {&polish, "1.5x szybciej", "1.5 razy szybciej"},
        {&polish, "1x, 21x", "1 raz, 21 razy"},
        {&french, "2x 500 mg", "2 fois 500 mg"},
        // A product, a hexadecimal number, a size, a word and a term of a sum stay; so does a
        // count before an amount where the language reads it as a product.
        {&polish, "2x3, 0x1F, 2XL, x2, A4x, 2x + 1 = 0, y = 3x", std::nullopt},
        {&polish, "2x 500 mg", std::nullopt},
    };
    for (const auto & [words, in, out] : cases) {
        EXPECT_EQ(wrapper::number_times(in, ',', *words), out) << in;
    }
    const std::pair<const char *, std::optional<std::string>> signs[] = {
        {"2× faster, 1,5× and 3 ×.", "2x faster, 1,5x and 3 ×."},
        {"2×3, 2 × 3 and 2×y", std::nullopt},
    };
    for (const auto & [in, out] : signs) {
        EXPECT_EQ(wrapper::times_sign_as_x(in), out) << in;
    }
    EXPECT_EQ(wrapper::variable_term_apart("y = 3x, 2x + 1 = 0 und 1,5x-2"), "y = 3 x, 2 x + 1 = 0 und 1,5 x-2");
    EXPECT_EQ(wrapper::variable_term_apart("3x schneller, 2xl und 3x3"), std::nullopt);
    const std::tuple<const char *, char32_t, const char *, std::optional<std::string>> decimals[] = {
        {" x", 0, "1.5x faster, 2,5X zoom", "1.5 x faster, 2,5 x zoom"},
        {"krát", ',', "1.5x rychlejší, 2,5 x dražší", "1,5krát rychlejší, 2,5krát dražší"},
        {"", 0, "1,5 x schneller", "1,5x schneller"},
        // Whole counts, products, terms of a sum and a sign already in place stay.
        {" x", 0, "2x, 1.5x2, 1.5 x 2, 1.5x + 1, 1.5 x", std::nullopt},
        {"", 0, "2 x schneller, 1,5x, 1,5 x 2", std::nullopt},
    };
    for (const auto & [times, decimal, in, out] : decimals) {
        EXPECT_EQ(wrapper::decimal_times_sign(in, times, decimal), out) << in;
    }
}

TEST(UnitRules, EquationsReadTheirSigns) {
    const wrapper::SymbolWords words = {"minus", "plus", "gleich", "mal", "geteilt durch", "", "", "Fakultät"};
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"2 + 3 = 5, 10 - 4 = 6", "2 plus 3 gleich 5, 10 minus 4 gleich 6"},
        {"2x3=6 und 1,5 × 2 = 3", "2 mal 3 gleich 6 und 1,5 mal 2 gleich 3"},
        {"8 : 2 = 4, 9 / 3 = 3, 7 ÷ 7 = 1",
         "8 geteilt durch 2 gleich 4, 9 geteilt durch 3 gleich 3, 7 geteilt durch 7 gleich 1"},
        {"1.000 + 2.500,5 = 3.500,5", "1.000 plus 2.500,5 gleich 3.500,5"},
        {"Sei x = 5.", "Sei x gleich 5."},
        {"zwei hoch drei = 8, a = b", "zwei hoch drei gleich 8, a gleich b"},
        // A chain without "=", hexadecimal, a time and a fraction, signs into letters stay.
        {"Maße 2 x 3, a = b", "Maße 2 x 3, a gleich b"},
        {"0x1F = 31, 8:30 = 2/3", "0x1F gleich 31, 8:30 = 2/3"},
        {"E = mc2, 2 + 3 = 5a", "E gleich mc2, 2 + 3 = 5a"},
        // Factorials, amounts and numbers below zero as operands.
        {"5! = 120, 120 = 5!, 3! + 4! = 30",
         "5 Fakultät gleich 120, 120 gleich 5 Fakultät, 3 Fakultät plus 4 Fakultät gleich 30"},
        {"n! = 1·2·3, 5! / 3!", "n Fakultät gleich 1·2·3, 5 Fakultät / 3 Fakultät"},
        {"100 € + 19 € = 119 €, 20 % + 5 % = 25 %", "100 € plus 19 € gleich 119 €, 20 % plus 5 % gleich 25 %"},
        {"−5 + 3 = −2", "−5 plus 3 gleich −2"},
        // An exclamation after a word, a score or a number alone stays.
        {"Ich habe 5! Wir gewinnen 3:0! Top 10!", std::nullopt},
        {"Top 10! - 5 Tipps, Top 10! - die Liste", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::number_equations(in, ',', words), out) << in;
    }
}

TEST(UnitRules, APointInsideTheSentenceAfterAUnit) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"Vi kører 25 min. i bil, 5 km. til fods.", "Vi kører 25 min i bil, 5 km til fods."},
        // A sentence's end, a word that is no unit and a unit without its number stay.
        {"Det tager 25 min. Så går vi.", std::nullopt},
        {"Se ca. i bil.", std::nullopt},
        {"Hvor mange min. i alt?", std::nullopt},
        // Before the next amount of a listed unit; a metric one may end its sentence there.
        {"Det tager 2 min. 15 sek.", "Det tager 2 min 15 sek."},
        {"Han løb 5 km. 3 dage senere", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::unit_point_in_sentence(in, {U"min", U"sek"}), out) << in;
    }
}

TEST(GermanRules, Periods) {
    struct DeCase {
        const char *               in;
        std::optional<std::string> final_period, long_period;
    };
    const DeCase cases[] = {
        {"im Jahr 1990.", "im Jahr 1990 .", "im Jahr 1990 ."},
        {"im Jahr 1990. Danach", "im Jahr 1990. Danach", "im Jahr 1990 . Danach"},
        {"am 3. Mai", "am 3. Mai", "am 3. Mai"},
        {"am 24. Dezember", "am 24. Dezember", "am 24. Dezember"},
        {"Seite 12.", "Seite 12 .", "Seite 12."},
        // A day and month of two digits each keep the point the sentence's end shares.
        {"Frei ab 01.04.", "Frei ab 01.04.", "Frei ab 01.04."},
        {"Abschnitt 4.1.", "Abschnitt 4.1 .", "Abschnitt 4.1."},
        {"Kosten 12.50.", "Kosten 12.50 .", "Kosten 12.50."},
        {"Seite 12.)", "Seite 12 .)", "Seite 12.)"},
        {"Seite 12. ", "Seite 12 . ", "Seite 12. "},
        {"abc123. x", "abc123. x", "abc123 . x"},
        {"3.5", "3.5", "3.5"},
        {"Ende.", std::nullopt, std::nullopt},
        // After an article a number and its point are an ordinal, save at the end.
        {"zum 100. Geburtstag", "zum 100. Geburtstag", "zum 100. Geburtstag"},
        {"Der 1000. Kunde", "Der 1000. Kunde", "Der 1000. Kunde"},
        {"Es war der 100.", "Es war der 100 .", "Es war der 100 ."},
        {"Jahrgang 2000. Der", "Jahrgang 2000. Der", "Jahrgang 2000 . Der"},
    };
    for (const DeCase & c : cases) {
        EXPECT_EQ(wrapper::de_final_period(c.in), c.final_period) << c.in;
        EXPECT_EQ(wrapper::de_long_period(c.in), c.long_period) << c.in;
    }
}

TEST(NordicRules, ADayAndMonthThatEndTheTextKeepTheirPoint) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"Tulemme la 14.6.", "Tulemme la 14.6.."},
        {"14.6.", "14.6.."},
        {"Tulemme 1.12. ", "Tulemme 1.12.. "},
        {"(la 14.6.)", "(la 14.6..)"},
        // A version, a price, a day or month out of range, a point inside the text.
        {"Versio 1.14.6.", std::nullopt},
        {"Hinta 14.60.", std::nullopt},
        {"Tulemme 32.6.", std::nullopt},
        {"Tulemme 1.13.", std::nullopt},
        {"Se maksoi 5.", std::nullopt},
        {"a.6.", std::nullopt},
        {"Tulemme 14.6. ja", std::nullopt},
        // A clock's hours and minutes after its word.
        {"alkaa klo 9.10.", std::nullopt},
        {"Vi ses kl. 10.12.", std::nullopt},
        {"Vi ses klokken 10.12.", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::day_month_final_point(in), out) << in;
    }
}

TEST(GermanRules, AnOrdinalsPointBeforeAMark) {
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"die Plätze 1., 2. und 3.", "die Plätze 1. , 2. und 3."},
        {"am 3.; nicht am 4.", "am 3. ; nicht am 4."},
        // A price's dash, a decimal and a word's point stay.
        {"1.,- Euro", std::nullopt},
        {"3.,5", std::nullopt},
        {"usw., dann", std::nullopt},
        {"am 3.10., dem Feiertag", std::nullopt},
    };
    for (const auto & [in, out] : cases) {
        EXPECT_EQ(wrapper::ordinal_point_apart(in), out) << in;
    }
}

TEST(PortugueseRules, TrailingMarksAndOpeningBrackets) {
    struct PtCase {
        const char * in;
        const char * out;  // trail, then lead
    };
    const PtCase cases[] = {
        {"custa 5%.", "custa 5% ."},  {"o 1º)", "o 1º )"},          {"fim.", "fim."},
        {"12:30", "12:30"},           {"12:", "12 :"},              {"(5%)", "( 5% )"},
        {"texto (ver 5)", "texto (ver 5 )"}, {"x(5)", "x(5 )"},    {"[12]", "[ 12 ]"},
        {"a ª.", "a ª ."},            {"...", "..."},
        // The unit or currency after an amount, but no abbreviation with its own points
        // and no word after a number that ends a clause.
        {"custa 12,99 €.", "custa 12,99 € ."}, {"são 42 km,", "são 42 km ,"}, {"em 500 a.C.", "em 500 a.C."},
        {"tenho 2 gatos.", "tenho 2 gatos."}, {"5, km.", "5 , km."},
        {"a 50 km/h.", "a 50 km/h ."}, {"a 5 km/hora.", "a 5 km/hora."},
    };
    for (const PtCase & c : cases) {
        const std::string_view in = c.in;
        const Rewrite r = wrapper::then(wrapper::pt_trail_punct(in), in, wrapper::pt_lead_bracket);
        EXPECT_EQ(std::string(wrapper::result_of(r, in)), c.out) << c.in;
    }
    EXPECT_EQ(wrapper::pt_trail_punct("sem marcas"), std::nullopt);
    EXPECT_EQ(wrapper::pt_lead_bracket("sem (x)"), std::optional<std::string>("sem (x)"));
    EXPECT_EQ(wrapper::pt_lead_bracket("sem x"), std::nullopt);
}
