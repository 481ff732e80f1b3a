// Ukrainian number words and the modules built on them: cardinals in both cases and
// genders, grouped digits, ordinals, decimals, fractions, date and clock fields, money
// and measure tables, address spelling and telephone groups.

#include "lang/uk/cardinal.h"
#include "lang/uk/date.h"
#include "lang/uk/decimal.h"
#include "lang/uk/electronic.h"
#include "lang/uk/fraction.h"
#include "lang/uk/measure.h"
#include "lang/uk/money.h"
#include "lang/uk/numeric_continuation.h"
#include "lang/uk/ordinal.h"
#include "lang/uk/telephone.h"
#include "lang/uk/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace uk = talvex_textnorm::lang::uk;

struct Cardinal {
    const char * digits;
    bool         feminine;
    bool         genitive;
    const char * words;
};

// Each row crosses one rule of the number words: units, teens, tens, hundreds, the
// scale words in their three count forms and two cases, and the feminine forms.
TEST(UkCardinal, NumberWords) {
    const Cardinal cases[] = {
        {"0", false, false, "нуль"},
        {"0", false, true, "нуля"},
        {"2", false, false, "два"},
        {"2", true, false, "дві"},
        {"2", true, true, "двох"},
        {"1", true, true, "однієї"},
        {"13", false, false, "тринадцять"},
        {"19", false, true, "дев'ятнадцяти"},
        {"21", false, false, "двадцять один"},
        {"21", true, false, "двадцять одна"},
        {"40", false, true, "сорока"},
        {"90", false, true, "дев'яноста"},
        {"101", false, true, "ста одного"},
        {"200", false, true, "двохсот"},
        {"1000", false, false, "одна тисяча"},
        {"2000", false, false, "дві тисячі"},
        {"2000", false, true, "двох тисяч"},
        {"11000", false, false, "одинадцять тисяч"},
        {"21000", false, false, "двадцять одна тисяча"},
        {"22000", false, false, "двадцять дві тисячі"},
        {"12345", false, false, "дванадцять тисяч триста сорок п'ять"},
        {"12345", false, true, "дванадцяти тисяч трьохсот сорока п'яти"},
        {"1001", true, false, "одна тисяча одна"},
        {"1000000", false, false, "один мільйон"},
        {"1000000", false, true, "одного мільйона"},
        {"2000000", true, false, "два мільйони"},
        {"2000000", false, true, "двох мільйонів"},
        {"5000000", false, false, "п'ять мільйонів"},
        {"21000000", false, true, "двадцяти одного мільйона"},
        {"1001000", false, false, "один мільйон одна тисяча"},
        {"1000001", false, false, "один мільйон один"},
        {"3000000000", false, false, "три мільярди"},
        {"1000000000001", false, false, "один трильйон один"},
        {"1250000000000000", false, true, "одного квадрильйона двохсот п'ятдесяти трильйонів"},
        {"3000000000000000", false, false, "три квадрильйони"},
        {"999999999999999", false, false,
         "дев'ятсот дев'яносто дев'ять трильйонів дев'ятсот дев'яносто дев'ять мільярдів дев'ятсот дев'яносто "
         "дев'ять мільйонів дев'ятсот дев'яносто дев'ять тисяч дев'ятсот дев'яносто дев'ять"},
    };
    for (const Cardinal & c : cases) {
        EXPECT_EQ(uk::cardinal::number(c.digits, c.feminine, c.genitive).value_or("<none>"), c.words) << c.digits;
    }
    for (const char * text : {"", "00", "007", "+1", "-1", "1234567890123456789", "1a"}) {
        EXPECT_FALSE(uk::cardinal::number(text, false, false)) << text;
    }
}

TEST(UkCardinal, GroupedDigits) {
    for (const char * text : {"1 234", "1\xC2\xA0" "234", "1.234"}) {
        EXPECT_EQ(uk::cardinal::graph(text, false, false).value_or("<none>"), "одна тисяча двісті тридцять чотири")
            << text;
    }
    EXPECT_EQ(uk::cardinal::graph("12 345 678", false, false).value_or("<none>"),
              "дванадцять мільйонів триста сорок п'ять тисяч шістсот сімдесят вісім");
    EXPECT_EQ(uk::cardinal::graph("1 234 567 890 123 456", false, false).value_or("<none>"),
              "один квадрильйон двісті тридцять чотири трильйони п'ятсот шістдесят сім мільярдів вісімсот дев'яносто "
              "мільйонів сто двадцять три тисячі чотириста п'ятдесят шість");
    for (const char * text : {"1 23", "1  234", "0 123", "1 234 567 890 123 456 789", "1234 567"}) {
        EXPECT_FALSE(uk::cardinal::graph(text, false, false)) << text;
    }
}

TEST(UkCardinal, Classify) {
    using Readings = std::vector<std::pair<std::string, int>>;
    const auto readings = [](const char * text) {
        Readings out;
        for (const uk::cardinal::Reading & r : uk::cardinal::classify(text)) {
            out.emplace_back(r.words, r.cost);
        }
        return out;
    };
    EXPECT_EQ(readings("~ 12"), (Readings{{"приблизно дванадцять", -10}}));
    EXPECT_EQ(readings("−5"), (Readings{{"мінус п'ять", 10}}));
    EXPECT_EQ(readings("~-5"), (Readings{{"приблизно мінус п'ять", -10}}));
    // Leading zeros are spoken, digit by digit.
    EXPECT_EQ(readings("007"), (Readings{{"нуль нуль сім", 10}}));
    EXPECT_EQ(readings("00"), (Readings{{"нуль нуль", 10}}));
    EXPECT_EQ(readings("-0"), (Readings{{"мінус нуль", 10}}));
    EXPECT_EQ(readings("1-2"), (Readings{{"від одного до двох", 20}, {"один два", 150}}));
    // Ranges split the whole text: the right side 2-3 is no number.
    EXPECT_EQ(readings("1-2-3"), (Readings{{"один два три", 150}}));
    EXPECT_EQ(readings("3:1"), (Readings{{"три до одного", 20}}));
    // The right side of a ratio takes the genitive after "до".
    EXPECT_EQ(readings("1:2"), (Readings{{"один до двох", 20}}));
    EXPECT_EQ(readings("1,2,3"), (Readings{{"один, два, три", 15}}));
    EXPECT_EQ(readings("5 млн"), (Readings{{"п'ять мільйонів", 5}}));
    EXPECT_EQ(readings("21 тис"), (Readings{{"двадцять одна тисяча", 5}}));
    EXPECT_EQ(readings("Y^3"), (Readings{{"ігрек куб", 100}, {"вай куб", 100}}));
    EXPECT_EQ(readings("x^-1"), (Readings{{"ікс в степені мінус один", 100}}));
    EXPECT_EQ(readings("ж²"), (Readings{{"ж квадрат", 100}}));
    EXPECT_EQ(readings("CO2"), (Readings{{"сі о два", 5}, {"сі оу два", 5}, {"сі оу два", 150}}));
    EXPECT_EQ(readings("2-б-34"), (Readings{{"два б три чотири", 5}, {"два б тридцять чотири", 150}}));
    EXPECT_EQ(readings("V1.2"), (Readings{{"ві один крапка два", 5}}));
    EXPECT_EQ(readings("A320"), (Readings{{"ей триста двадцять", 5}, {"ей триста двадцять", 150}}));
    EXPECT_EQ(readings("a'b1"), (Readings{{"ей'бі один", 150}}));
    const std::string sixteen = "1234567890123456";
    const std::string spoken = "один два три чотири п'ять шість сім вісім дев'ять нуль один два три чотири п'ять шість";
    EXPECT_EQ(readings(sixteen.c_str()), (Readings{{spoken, 10}, {spoken, 10}}));
    for (const char * text : {"- 5", "~", "1,2", "a^n", "2^10", "x^12345", "x^01", "a-b1", "a b1", "00a"}) {
        EXPECT_TRUE(readings(text).empty()) << text;
    }
}

TEST(UkOrdinal, Forms) {
    using uk::ordinal::Form;
    const std::tuple<const char *, Form, const char *> cases[] = {
        {"3", Form::MASCULINE, "третій"},          {"3", Form::PLURAL_GENITIVE, "третіх"},
        {"40", Form::FEMININE, "сорокова"},         {"90", Form::PLURAL, "дев'яності"},
        {"21", Form::MASCULINE, "двадцять перший"}, {"31", Form::NEUTER, "тридцять перше"},
        {"200", Form::MASCULINE, "двохсотий"},      {"234", Form::MASCULINE, "двісті тридцять четвертий"},
        {"1003", Form::MASCULINE, "тисяча третій"}, {"1100", Form::MASCULINE, "тисяча сотий"},
        {"2000", Form::MASCULINE, "двотисячний"},   {"3000", Form::GENITIVE, "трьохтисячного"},
        {"3100", Form::MASCULINE, "три тисячі сотий"},
        {"2023", Form::GENITIVE, "дві тисячі двадцять третього"},
        {"5999", Form::MASCULINE, "п'ять тисяч дев'ятсот дев'яносто дев'ятий"},
    };
    for (const auto & [digits, form, words] : cases) {
        EXPECT_EQ(uk::ordinal::ordinal(digits, form).value_or("<none>"), words) << digits;
    }
    for (const char * text : {"0", "01", "6000", ""}) {
        EXPECT_FALSE(uk::ordinal::ordinal(text, Form::MASCULINE)) << text;
    }
}

TEST(UkDecimal, Core) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,5", "одна ціла п'ять десятих"},
        {"0,5", "нуль цілих п'ять десятих"},
        {"2,25", "дві цілих двадцять п'ять сотих"},
        {"21,1", "двадцять одна ціла одна десята"},
        {"3,001", "три цілих одна тисячна"},
        {"3,0", "три цілих нуль десятих"},
        {"−1,5", "мінус одна ціла п'ять десятих"},
        {"1,123456", "одна ціла сто двадцять три тисячі чотириста п'ятдесят шість мільйонних"},
        // Thousands grouped before the decimal comma.
        {"1 000,5", "одна тисяча цілих п'ять десятих"},
        {"1.234,5", "одна тисяча двісті тридцять чотири цілих п'ять десятих"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(uk::decimal::core(text).value_or("<none>"), words) << text;
    }
    for (const char * text : {"5", ",5", "1,", "1,5a", "1,5,6", "1,1234567", "1 00,5", "01,5"}) {
        EXPECT_FALSE(uk::decimal::core(text)) << text;
    }
}

TEST(UkFraction, SimpleAndVulgar) {
    const std::pair<const char *, const char *> cases[] = {
        {"1/2", "одна друга"},    {"2/3", "дві третіх"},        {"21/2", "двадцять одна друга"},
        {"11/2", "одинадцять других"}, {"0/2", "нуль других"}, {"1/250", "одна двісті п'ятдесята"},
        {"1000000/2", "один мільйон других"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(uk::fraction::simple(text).value_or("<none>"), words) << text;
    }
    for (const char * text : {"1/1", "1/13", "1/02", "1/3/4", "2 /3", "1 000/2", "01/2"}) {
        EXPECT_FALSE(uk::fraction::simple(text)) << text;
    }
    EXPECT_EQ(uk::fraction::vulgar("⅜").value_or("<none>"), "три восьмих");
    EXPECT_FALSE(uk::fraction::vulgar("⅑"));
}

TEST(UkDate, Fields) {
    EXPECT_EQ(uk::date::day("05").value_or("<none>"), "п'яте");
    EXPECT_EQ(uk::date::day("31").value_or("<none>"), "тридцять перше");
    EXPECT_EQ(uk::date::numeric_year("2000").value_or("<none>"), "двотисячного");
    EXPECT_EQ(uk::date::numeric_year("1991").value_or("<none>"), "тисяча дев'ятсот дев'яносто першого");
    EXPECT_EQ(uk::date::numeric_year("23").value_or("<none>"), "двадцять третього");
    for (const char * text : {"0", "00", "32", "123", "+5"}) {
        EXPECT_FALSE(uk::date::day(text)) << text;
    }
    for (const char * text : {"05", "0999", "6000", "202", "20234"}) {
        EXPECT_FALSE(uk::date::numeric_year(text)) << text;
    }
    EXPECT_EQ(uk::date::component("07", 12), 7u);
    EXPECT_FALSE(uk::date::component("13", 12));
}

TEST(UkTime, WeightsAndWords) {
    const std::pair<const char *, unsigned> accepted[] = {
        {"12:30", 9}, {"09:05", 9}, {"24:59", 9}, {"12:00", 8}, {"0:00", 8}, {"12:30:45", 7}, {"1:30:01", 7},
        {"1:30:00", 7},
    };
    for (const auto & [text, weight] : accepted) {
        EXPECT_EQ(uk::time::simple_weight(text).value_or(0), weight) << text;
    }
    for (const char * text : {"25:00", "12:5", "12:60", "12:00:45", "1:2:3", "123:30", "+1:30", "12:",
                              "12:30:45:10"}) {
        EXPECT_FALSE(uk::time::simple_weight(text)) << text;
    }
    EXPECT_EQ(uk::time::spoken(21).value_or("<none>"), "двадцять одна");
    EXPECT_FALSE(uk::time::val("7"));
    EXPECT_EQ(uk::time::clock_words("12:30:45").value_or("<none>"),
              "дванадцять годин тридцять хвилин сорок п'ять секунд");
    EXPECT_EQ(uk::time::clock_words("21:01").value_or("<none>"), "двадцять одна година одна хвилина");
    EXPECT_EQ(uk::time::clock_words("1:30:00").value_or("<none>"), "одна година тридцять хвилин");
}

TEST(UkMoneyMeasure, TablesAndAmounts) {
    const uk::money::Currency & hryvnia = *uk::money::find_currency("грн.");
    EXPECT_EQ(&hryvnia, uk::money::find_currency("₴"));
    EXPECT_FALSE(uk::money::find_currency("Грн"));
    EXPECT_FALSE(uk::money::find_currency("uah"));
    const std::pair<const char *, const char *> amounts[] = {
        {"1", "одна гривня"}, {"22", "двадцять дві гривні"}, {"11", "одинадцять гривень"},
        {"1 000", "одна тисяча гривень"}, {"1.000", "одна тисяча гривень"},
        {"1 234 567 890 123", "один трильйон двісті тридцять чотири мільярди п'ятсот шістдесят сім мільйонів вісімсот "
                              "дев'яносто тисяч сто двадцять три гривні"},
    };
    for (const auto & [digits, words] : amounts) {
        EXPECT_EQ(uk::money::amount(digits, hryvnia).value_or("<none>"), words) << digits;
    }
    for (const char * digits : {"1,5", "01", "1 00", "1000 000"}) {
        EXPECT_FALSE(uk::money::amount(digits, hryvnia)) << digits;
    }
    EXPECT_EQ(uk::money::amount("2", *uk::money::find_currency("₪")).value_or("<none>"),
              "два нові ізраїльські шекелі");
    EXPECT_EQ(uk::measure::find_unit("µg"), uk::measure::find_unit("μg"));
    EXPECT_EQ(uk::measure::find_unit("Ω"), uk::measure::find_unit("Ω"));
    EXPECT_FALSE(uk::measure::find_unit("КГ"));
    EXPECT_FALSE(uk::measure::find_unit("° C"));
    EXPECT_EQ(uk::measure::quantity("21", *uk::measure::find_unit("kWh")).value_or("<none>"),
              "двадцять одна кіловат-година");
    const uk::numeric_continuation::Index & index = uk::numeric_continuation::index();
    EXPECT_TRUE(index.is_prefix("рок") && !index.is_word("рок"));
    EXPECT_TRUE(index.is_word("м") && index.is_word("₴") && index.is_word("UAH"));
    EXPECT_TRUE(index.is_prefix("UA") && !index.is_word("UA"));
    EXPECT_FALSE(index.is_prefix("березень"));
}

TEST(UkElectronic, SequenceHostAndGroups) {
    EXPECT_EQ(uk::electronic::sequence("x.y/z?a=1&b=2", uk::electronic::URL_SYMBOLS).value_or("<none>"),
              "ікс крапка вай слеш зед знак питання ей дорівнює один і бі дорівнює два");
    EXPECT_FALSE(uk::electronic::sequence("a-b", ""));
    EXPECT_FALSE(uk::electronic::sequence("Ж", uk::electronic::URL_SYMBOLS));
    const std::tuple<const char *, const char *, bool> hosts[] = {
        {"abc.com.ua", "ей бі сі крапка сі оу ем крапка ю ей", false},
        {"lib.io", "ель ай бі крапка і о", false},
        {"test.de", "ті і ес ті крапка ді і", true},
        {"x.IO", "ікс крапка ай оу", true},
        {"-.com", "дефіс крапка ком", false},
    };
    for (const auto & [text, words, uncommon] : hosts) {
        const std::optional<uk::electronic::Host> h = uk::electronic::host(text);
        ASSERT_TRUE(h) << text;
        EXPECT_EQ(h->words, words);
        EXPECT_EQ(h->uncommon, uncommon) << text;
    }
    for (const char * text : {"test.info", "test.c", "ab.COM", "x.com.", ".com", "a..com", "a_b.org", "сайт.com"}) {
        EXPECT_FALSE(uk::electronic::host(text)) << text;
    }
    EXPECT_EQ(uk::telephone::split_groups("(044) 123-45-67"),
              (std::vector<std::string_view>{"", "044", "", "123", "45", "67"}));
    EXPECT_FALSE(uk::telephone::read_groups({"1", "07"}));
    EXPECT_EQ(uk::telephone::read_groups({"1", "0"}).value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"один", "нуль"}));
}

}  // namespace
