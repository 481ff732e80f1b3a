// Malay number words and the readers built on them: cardinals crossing every rule of the
// number words (expected readings derived by hand), digit strings, grouped numbers, the
// numeric, fraction, serial and calendar readers, amounts of money and unit splits.

#include "lang/ms/calendar.h"
#include "lang/ms/lazy.h"
#include "lang/ms/lookup.h"
#include "lang/ms/number.h"
#include "lang/ms/numeric.h"
#include "lang/ms/quantity.h"
#include "lang/ms/serial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace ms = talvex_textnorm::lang::ms;

std::string shown(const std::optional<std::string> & words) {
    return words ? *words : "<none>";
}

// A separate overload is needed because std::string's constructor from a view is explicit, so an
// optional view does not turn into an optional string by itself. The view is copied into an owned
// string before it is returned.
std::string shown(const std::optional<std::string_view> & words) {
    return words ? std::string(*words) : "<none>";
}

// (text, cost) of every reading.
std::vector<std::pair<std::string, double>> listed(const ms::numeric::Readings & readings) {
    // The order of the readings is kept, so every comparison with a List also pins the order in
    // which they come back. Pair equality compares the double cost exactly, without tolerance, so
    // a cost reached by adding must give the very double written in the test.
    std::vector<std::pair<std::string, double>> out;
    for (const ms::numeric::Reading & r : readings) {
        out.emplace_back(r.text, r.cost);
    }
    return out;
}

TEST(MsNumbers, CardinalsCrossEveryRule) {
    // A one fuses into "se-" before puluh, belas, ratus and ribu, but stays "satu" before juta and
    // above. The fusing with ribu needs a thousands group of exactly 1: 1001000 splits into 1,
    // 001, 000 and gives "satu juta seribu", while 101000 has the group 101 and gives "seratus
    // satu ribu". Fifteen digits are the longest input read here and sixteen are refused. A
    // leading zero is refused unless the whole text is "0".
    const std::pair<const char *, const char *> cases[] = {
        {"0", "kosong"},
        {"7", "tujuh"},
        {"10", "sepuluh"},
        {"11", "sebelas"},
        {"12", "dua belas"},
        {"19", "sembilan belas"},
        {"20", "dua puluh"},
        {"21", "dua puluh satu"},
        {"99", "sembilan puluh sembilan"},
        {"100", "seratus"},
        {"101", "seratus satu"},
        {"110", "seratus sepuluh"},
        {"111", "seratus sebelas"},
        {"200", "dua ratus"},
        {"999", "sembilan ratus sembilan puluh sembilan"},
        {"1000", "seribu"},
        {"1001", "seribu satu"},
        {"1100", "seribu seratus"},
        {"2000", "dua ribu"},
        {"11000", "sebelas ribu"},
        {"21000", "dua puluh satu ribu"},
        {"101000", "seratus satu ribu"},
        {"1000000", "satu juta"},
        {"1001000", "satu juta seribu"},
        {"2500000", "dua juta lima ratus ribu"},
        {"1234567", "satu juta dua ratus tiga puluh empat ribu lima ratus enam puluh tujuh"},
        {"1000000000", "satu bilion"},
        {"3000000001", "tiga bilion satu"},
        {"1000000000000", "satu trilion"},
        {"999999999999999",
         "sembilan ratus sembilan puluh sembilan trilion sembilan ratus sembilan puluh sembilan bilion "
         "sembilan ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu "
         "sembilan ratus sembilan puluh sembilan"},
        {"1000000000000000", "<none>"},
        {"00", "<none>"},
        {"07", "<none>"},
        {"-5", "<none>"},
        {"1 000", "<none>"},
        {"", "<none>"},
    };
    for (const auto & [digits, words] : cases) {
        // shown returns a std::string, so the const char * is compared by content and not by
        // address. The streamed digits name the failing row, and the loop goes on to the rest.
        EXPECT_EQ(shown(ms::number::cardinal(digits)), words) << digits;
    }
}

TEST(MsNumbers, DigitsAndGroups) {
    // This reader takes digits one at a time, so the leading zeros that cardinal refuses are legal
    // here. An empty text or one foreign character refuses the whole input.
    EXPECT_EQ(shown(ms::number::digits("007")), "kosong kosong tujuh");
    EXPECT_EQ(shown(ms::number::digits("00")), "kosong kosong");
    EXPECT_EQ(shown(ms::number::digits("")), "<none>");
    EXPECT_EQ(shown(ms::number::digits("1a")), "<none>");
    // The first group has one to three digits and each later group exactly three, which rules out
    // "12,34" and "1234,567". The separator may change within one number, as in "1,000.000". A
    // number starting with a zero group is refused. The range goes further than cardinal's: six
    // groups reach kuadrilion, and a seventh is refused.
    const std::pair<const char *, const char *> grouped[] = {
        {"1,000,000", "satu juta"},
        {"1.000.000", "satu juta"},
        {"1 000 000", "satu juta"},
        {"1,000.000", "satu juta"},
        {"12 500", "dua belas ribu lima ratus"},
        {"999,999,999,999,999",
         "sembilan ratus sembilan puluh sembilan trilion sembilan ratus sembilan puluh sembilan bilion "
         "sembilan ratus sembilan puluh sembilan juta sembilan ratus sembilan puluh sembilan ribu "
         "sembilan ratus sembilan puluh sembilan"},
        {"12,34", "<none>"},
        {"1,000,", "<none>"},
        {"0,500", "<none>"},
        {"1234,567", "<none>"},
        {"1,,000", "<none>"},
        {"1,250,000,000,000,000", "satu kuadrilion dua ratus lima puluh trilion"},
        {"1.000.000.000.000.001", "satu kuadrilion satu"},
        {"1,000,000,000,000,000,000", "<none>"},
        {"", "<none>"},
    };
    for (const auto & [text, words] : grouped) {
        EXPECT_EQ(shown(ms::number::grouped(text)), words) << text;
    }
}

TEST(MsNumbers, RecognitionValidatesWithoutWords) {
    // With this flag on, the readers still check their input but give empty text for what they
    // accept. The flag outlives the test body, so it has to be switched off again before other
    // tests expect words.
    ms::lazy::RECOGNIZING = true;
    EXPECT_EQ(shown(ms::number::cardinal("12")), "");
    EXPECT_EQ(shown(ms::number::grouped("1.000")), "");
    EXPECT_EQ(shown(ms::number::digits("07")), "");
    EXPECT_EQ(shown(ms::number::cardinal("07")), "<none>");
    EXPECT_EQ(shown(ms::number::grouped("12,34")), "<none>");
    // The cost survives although the text is empty, so 1.500 is still marked as the less likely
    // decimal at 0.05.
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1.500")), (std::vector<std::pair<std::string, double>>{{"", 0.05}}));
    // EXPECT macros do not leave the function on failure, so this reset is reached even after a
    // mismatch. An ASSERT above it could return early and leave the flag on for later tests.
    ms::lazy::RECOGNIZING = false;
}

TEST(MsNumbers, DecimalTags) {
    using List = std::vector<std::pair<std::string, double>>;
    // The extra fields go in front of integer_part and must bring their own trailing space, as in
    // "negative: \"true\" ", or the two fields would run together.
    const auto decimal = [](const char * integer, const char * fraction, const char * extra = "") {
        return std::string("decimal { ") + extra + "integer_part: \"" + integer + "\" fractional_part: \"" + fraction +
               "\" preserve_order: true }";
    };
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1.5")), (List{{decimal("satu", "lima"), 0.0}}));
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1,5")), (List{{decimal("satu", "lima"), 0.0}}));
    // Three digits after a comma count as a thousands group, so no decimal reading is offered. The
    // same digits after a full stop keep one, at a cost of 0.05 instead of 0.0.
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1,500")), List{});
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1.500")), (List{{decimal("satu", "lima kosong kosong"), 0.05}}));
    // The last separator is the decimal point and the earlier one groups thousands: 1.234.5
    // becomes 1234 and 5.
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1.234.5")),
              (List{{decimal("seribu dua ratus tiga puluh empat", "lima"), 0.0}}));
    // The integer part may be a single zero, but it can be neither "00" nor missing.
    EXPECT_EQ(listed(ms::numeric::decimal_tags("0.5")), (List{{decimal("kosong", "lima"), 0.0}}));
    EXPECT_EQ(listed(ms::numeric::decimal_tags("00.5")), List{});
    EXPECT_EQ(listed(ms::numeric::decimal_tags(".5")), List{});
    // A quantity word can follow a whole number or a decimal, with a space or attached, and "jt"
    // is read as juta. A whole number then has no fractional_part field at all. In front of a
    // quantity, both 0 and 1000 are refused.
    EXPECT_EQ(listed(ms::numeric::decimal_tags("5 juta")),
              (List{{"decimal { integer_part: \"lima\" quantity: \"juta\" preserve_order: true }", 0.0}}));
    EXPECT_EQ(listed(ms::numeric::decimal_tags("2.5jt")),
              (List{{"decimal { integer_part: \"dua\" fractional_part: \"lima\" quantity: \"juta\" preserve_order: true }",
                     0.0}}));
    EXPECT_EQ(listed(ms::numeric::decimal_tags("0 juta")), List{});
    EXPECT_EQ(listed(ms::numeric::decimal_tags("1000 juta")), List{});
    EXPECT_EQ(listed(ms::numeric::decimal_tags("-1.5")), (List{{decimal("satu", "lima", "negative: \"true\" "), 0.0}}));
    EXPECT_EQ(listed(ms::numeric::decimal_tags("\u22121.5")),
              (List{{decimal("satu", "lima", "negative: \"true\" "), 0.0}}));
    // The approximation marks share the negative field with the minus sign, but they put a spoken
    // word there instead of "true". A space after the mark is accepted.
    EXPECT_EQ(listed(ms::numeric::decimal_tags("~ 1.5")),
              (List{{decimal("satu", "lima", "negative: \"sekitar\" "), 0.0}}));
    EXPECT_EQ(listed(ms::numeric::decimal_tags("\u00B11.5")),
              (List{{decimal("satu", "lima", "negative: \"lebih kurang\" "), 0.0}}));
}

TEST(MsNumbers, CardinalTags) {
    using List = std::vector<std::pair<std::string, double>>;
    const auto cardinal = [](const std::string & words, double cost) {
        return std::make_pair("cardinal { integer: \"" + words + "\" }", cost);
    };
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("1,000")), (List{cardinal("seribu", 0.0)}));
    // A comma list needs at least three items, so "1,2" has no reading, and an item of four digits
    // spoils the list. 1,234,567 fits both the grouped and the list form: both come back at cost
    // 0.0, the grouped one first.
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("1,2,3")), (List{cardinal("satu, dua, tiga", 0.0)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("1,234,567")),
              (List{cardinal("satu juta dua ratus tiga puluh empat ribu lima ratus enam puluh tujuh", 0.0),
                    cardinal("satu, dua ratus tiga puluh empat, lima ratus enam puluh tujuh", 0.0)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("007")), (List{cardinal("kosong kosong tujuh", 0.0)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("7")), (List{cardinal("tujuh", 0.0)}));
    // Both connecting words come back at the same cost, so their order is the one thing that sets
    // "sampai" before "hingga".
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("5-10")),
              (List{cardinal("lima sampai sepuluh", 0.0), cardinal("lima hingga sepuluh", 0.0)}));
    // Each connecting word appears twice with the same text, at 0.1 and at 0.2, and the duplicates
    // are not merged. The 0.2 reading also takes a leading zero, spoken digit by digit, which is
    // why 3:05 below keeps that pair and loses the 0.1 pair.
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("3:4")),
              (List{cardinal("tiga nisbah empat", 0.1), cardinal("tiga nisbah empat", 0.2),
                    cardinal("tiga banding empat", 0.1), cardinal("tiga banding empat", 0.2)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("3:05")),
              (List{cardinal("tiga nisbah kosong lima", 0.2), cardinal("tiga banding kosong lima", 0.2)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("2 + 3")), (List{cardinal("dua tambah tiga", 0.1)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("2+3")), (List{cardinal("dua tambah tiga", 0.1)}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("2 = 3")), (List{cardinal("dua sama dengan tiga", 0.1)}));
    // The sign field comes before integer, so the helper above cannot build this tag.
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("-5")),
              (List{{"cardinal { negative: \"true\" integer: \"lima\" }", 0.0}}));
    // A range's sign is its first end's.
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("-5-6")),
              (List{{"cardinal { negative: \"true\" integer: \"lima sampai enam\" }", 0.0},
                    {"cardinal { negative: \"true\" integer: \"lima hingga enam\" }", 0.0}}));
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("1,2")), List{});
    EXPECT_EQ(listed(ms::numeric::cardinal_tags("1,2345,6")), List{});
}

TEST(MsNumbers, FractionTags) {
    const auto fraction = [](const std::string & fields) {
        return "fraction { " + fields + " preserve_order: true }";
    };
    // Ready-made fraction characters and written fractions give the same fields, and a whole
    // number may stand before either. That whole number may itself be grouped, as in "1,000 1/2".
    // U+2044 works like the ASCII slash. A zero denominator is read out like any other number.
    const std::pair<const char *, std::string> cases[] = {
        {"\u00BD", fraction("numerator: \"satu\" denominator: \"dua\"")},
        {"\u215E", fraction("numerator: \"tujuh\" denominator: \"lapan\"")},
        {"1\u00BD", fraction("integer_part: \"satu\" numerator: \"satu\" denominator: \"dua\"")},
        {"1 \u00BD", fraction("integer_part: \"satu\" numerator: \"satu\" denominator: \"dua\"")},
        {"2 \u00BE", fraction("integer_part: \"dua\" numerator: \"tiga\" denominator: \"empat\"")},
        {"3/4", fraction("numerator: \"tiga\" denominator: \"empat\"")},
        {"3 / 4", fraction("numerator: \"tiga\" denominator: \"empat\"")},
        {"1 1/2", fraction("integer_part: \"satu\" numerator: \"satu\" denominator: \"dua\"")},
        {"1/0", fraction("numerator: \"satu\" denominator: \"kosong\"")},
        {"1,000 1/2", fraction("integer_part: \"seribu\" numerator: \"satu\" denominator: \"dua\"")},
        {"-1/2", fraction("negative: \"true\" numerator: \"satu\" denominator: \"dua\"")},
        {"~1/2", fraction("negative: \"sekitar\" numerator: \"satu\" denominator: \"dua\"")},
        {"1\u20442", fraction("numerator: \"satu\" denominator: \"dua\"")},
    };
    for (const auto & [text, tag] : cases) {
        const ms::numeric::Readings readings = ms::numeric::fraction_tags(text);
        // This has to be an ASSERT because the next line indexes the first reading, which would be
        // out of bounds on an empty result. A failure ends the test here, leaving the remaining
        // rows and the refusals below unchecked.
        ASSERT_EQ(readings.size(), 1u) << text;
        EXPECT_EQ(readings[0].text, tag) << text;
    }
    // Spaces around the slash must be on both sides or on neither. A fraction character must end
    // the text, a second slash is refused, and so is a leading zero in the numerator.
    for (const char * none : {"\u00BDx", "\u00BD 1", "3 /4", "3/ 4", "1/2/3", "01/2"}) {
        EXPECT_TRUE(ms::numeric::fraction_tags(none).empty()) << none;
    }
}

TEST(MsNumbers, Serials) {
    // A segment holds one run of digits with letters before it, after it or on both sides; the
    // second run in "A1B2" makes it unreadable. The letters pass through unchanged. Digits with a
    // leading zero are read one by one, others as a cardinal.
    const std::pair<const char *, const char *> segments[] = {
        {"A4", "A empat"},   {"B12", "B dua belas"}, {"X1Y", "X satu Y"}, {"12AB", "dua belas AB"},
        {"A007", "A kosong kosong tujuh"}, {"A05", "A kosong lima"}, {"A1B2", "<none>"},
        {"A-4", "<none>"},   {"A 4", "<none>"},      {"", "<none>"},
    };
    for (const auto & [text, words] : segments) {
        EXPECT_EQ(shown(ms::serial::segment(text)), words) << text;
    }
    // Each part is read on its own, so "01" keeps its zero while its neighbour is a plain
    // cardinal. One empty part, in the middle or at the end, refuses the whole list instead of
    // being skipped.
    EXPECT_EQ(ms::serial::number_list("1.2.3", '.'), (std::vector<std::string>{"satu", "dua", "tiga"}));
    EXPECT_EQ(ms::serial::number_list("01.2", '.'), (std::vector<std::string>{"kosong satu", "dua"}));
    EXPECT_FALSE(ms::serial::number_list("1..2", '.'));
    EXPECT_FALSE(ms::serial::number_list("1.2.", '.'));
    EXPECT_EQ(shown(ms::serial::number("0")), "kosong");
    EXPECT_EQ(shown(ms::serial::number("01")), "kosong satu");
}

TEST(MsNumbers, CalendarPieces) {
    // Hours run from 0 to 24 in one or two digits, and a leading zero is dropped: "07" gives
    // "tujuh", where cardinal refuses it. "007" fails on its length although its value would fit,
    // and a plus sign is not accepted.
    const std::pair<const char *, const char *> hours[] = {
        {"0", "kosong"}, {"00", "kosong"}, {"07", "tujuh"}, {"24", "dua puluh empat"},
        {"25", "<none>"}, {"007", "<none>"}, {"+5", "<none>"}, {"", "<none>"},
    };
    for (const auto & [text, words] : hours) {
        EXPECT_EQ(shown(ms::calendar::hour(text)), words) << text;
    }
    // Hours and minutes are flattened into one string, with "-" for missing minutes. The second
    // argument decides whether a full stop may separate them; the colon works with either setting.
    const auto hm = [](const char * text, bool full_stop) {
        const std::optional<ms::calendar::HourMinutes> r = ms::calendar::hm(text, full_stop);
        return r ? r->hours + "|" + r->minutes.value_or("-") : std::string("<none>");
    };
    EXPECT_EQ(hm("7:30", false), "tujuh|tiga puluh");
    EXPECT_EQ(hm("07:05", false), "tujuh|lima");
    // Zero minutes come back as absent, not as "kosong", so a caller can tell a full hour from the
    // missing value.
    EXPECT_EQ(hm("12:00", false), "dua belas|-");
    // Hour and minutes are checked separately, so 24 can be followed by minutes other than 00.
    EXPECT_EQ(hm("24:59", false), "dua puluh empat|lima puluh sembilan");
    EXPECT_EQ(hm("7.30", true), "tujuh|tiga puluh");
    // The full stop is allowed here, so these fail for other reasons: minutes above 59, minutes
    // not written with two digits, an hour above 24, or text after the minutes.
    for (const char * none : {"7:60", "7:5", "7:300", "25:00", "7:30.5"}) {
        EXPECT_EQ(hm(none, true), "<none>") << none;
    }
    EXPECT_EQ(hm("7.30", false), "<none>");
    // Days run from 1 to 31 and months from 1 to 12. One leading zero is dropped, but a third
    // digit is refused even when the value would fit.
    EXPECT_EQ(shown(ms::calendar::day("01")), "satu");
    EXPECT_EQ(shown(ms::calendar::day("31")), "tiga puluh satu");
    EXPECT_EQ(shown(ms::calendar::day("32")), "<none>");
    EXPECT_EQ(shown(ms::calendar::day("00")), "<none>");
    EXPECT_EQ(shown(ms::calendar::month("01")), "Januari");
    EXPECT_EQ(shown(ms::calendar::month("5")), "Mei");
    EXPECT_EQ(shown(ms::calendar::month("001")), "<none>");
    EXPECT_EQ(shown(ms::calendar::month("13")), "<none>");
}

TEST(MsNumbers, Lookups) {
    using ms::Table;
    EXPECT_EQ(shown(ms::lookup(Table::MONTHS, "mei")), "Mei");
    EXPECT_EQ(shown(ms::lookup(Table::MONTHS, "MAY")), "<none>");
    // Abbreviations match in lower case or with a capital first letter, but not in full capitals.
    // "may" is found in this table and not in MONTHS, which holds the full Malay names.
    EXPECT_EQ(shown(ms::lookup(Table::MONTH_ABBREVIATIONS, "may")), "Mei");
    EXPECT_EQ(shown(ms::lookup(Table::MONTH_ABBREVIATIONS, "MAY")), "<none>");
    EXPECT_EQ(shown(ms::lookup(Table::MONTH_ABBREVIATIONS, "Dec")), "Disember");
    EXPECT_EQ(shown(ms::lookup(Table::MONTH_ABBREVIATIONS, "DEC")), "<none>");
    // Zones are spelled letter by letter. WIT is also the start of WITA, so the whole key has to
    // match, not a prefix.
    EXPECT_EQ(shown(ms::lookup(Table::ZONES, "WITA")), "W I T A");
    EXPECT_EQ(shown(ms::lookup(Table::ZONES, "WIT")), "W I T");
    EXPECT_EQ(shown(ms::lookup(Table::ZONES, "")), "<none>");
    // Despite its name, this table also answers for units of area and volume.
    EXPECT_EQ(shown(ms::lookup(Table::TIME_UNITS, "m2")), "meter persegi");
    EXPECT_EQ(shown(ms::lookup(Table::TIME_UNITS, "L")), "liter");
    for (const char * word : {"rm", "RM", "ribu", "sdn", "bhd", "abad"}) {
        EXPECT_TRUE(ms::can_span_space::starts(word)) << word;
    }
    EXPECT_FALSE(ms::can_span_space::starts("hello"));
    EXPECT_FALSE(ms::can_span_space::starts("abcdefghijklmnop"));
}

TEST(MsNumbers, Amounts) {
    const auto fields = [](const char * text) {
        std::vector<std::pair<std::string, double>> out;
        for (const ms::quantity::Amount & a : ms::quantity::amount(text)) {
            out.emplace_back(a.fields, a.cost);
        }
        return out;
    };
    using List = std::vector<std::pair<std::string, double>>;
    // A whole amount costs -0.01, so it beats a reading with a fraction or a quantity at 0.0. A
    // ",-" ending and a ".00" fraction both reduce to the whole amount and leave no trace in the
    // fields.
    EXPECT_EQ(fields("5"), (List{{"integer_part: \"lima\"", -0.01}}));
    EXPECT_EQ(fields("5,-"), (List{{"integer_part: \"lima\"", -0.01}}));
    EXPECT_EQ(fields("5.00"), (List{{"integer_part: \"lima\"", -0.01}}));
    // Two fraction digits are read as a number of sen, so 05 gives "lima" with currency_min. A
    // single digit stays an ordinary decimal without sen, which keeps 1.5 apart from 1.05.
    EXPECT_EQ(fields("1.05"),
              (List{{"integer_part: \"satu\" fractional_part: \"lima\" currency_min: \"sen\"", 0.0}}));
    EXPECT_EQ(fields("1.5"), (List{{"integer_part: \"satu\" fractional_part: \"lima\"", 0.0}}));
    // Three digits after the full stop are ambiguous: five thousand at -0.01 comes first, and five
    // followed by three decimal zeros at 0.0 comes second.
    EXPECT_EQ(fields("5.000"), (List{{"integer_part: \"lima ribu\"", -0.01},
                                     {"integer_part: \"lima\" fractional_part: \"kosong kosong kosong\"", 0.0}}));
    for (const char * five_million : {"5 juta", "5juta", "5 jt", "5M"}) {
        EXPECT_EQ(fields(five_million), (List{{"integer_part: \"lima\" quantity: \"juta\"", 0.0}})) << five_million;
    }
    EXPECT_EQ(fields("1,5 juta"),
              (List{{"integer_part: \"satu\" fractional_part: \"lima\" quantity: \"juta\"", 0.0}}));
    // An amount range has the single reading with "hingga", unlike cardinal_tags, which also
    // offers "sampai".
    EXPECT_EQ(fields("5-7"), (List{{"integer_part: \"lima hingga tujuh\"", -0.01}}));
    EXPECT_EQ(fields("5 - 7"), (List{{"integer_part: \"lima hingga tujuh\"", -0.01}}));
    // A zero integer part is left out when there are sen, so the result begins with
    // fractional_part.
    EXPECT_EQ(fields("0.05"), (List{{"fractional_part: \"lima\" currency_min: \"sen\"", 0.0}}));
    EXPECT_EQ(fields("0.50"), (List{{"fractional_part: \"lima puluh\" currency_min: \"sen\"", 0.0}}));
    // An ordinary space may stand before the quantity, but a no-break space may not.
    EXPECT_EQ(fields("5\u00A0juta"), List{});
    EXPECT_EQ(fields(""), List{});
    // An endpoint gives plain words instead of fields, with the quantity spoken at the end. Its
    // decimals are read digit by digit, so 1.50 keeps its final zero and is not turned into sen.
    EXPECT_EQ(shown(ms::quantity::endpoint("5K")), "lima ribu");
    EXPECT_EQ(shown(ms::quantity::endpoint("5 bn")), "lima bilion");
    EXPECT_EQ(shown(ms::quantity::endpoint("1.50")), "satu perpuluhan lima kosong");
    EXPECT_EQ(shown(ms::quantity::endpoint("1,5jt")), "satu perpuluhan lima juta");
    EXPECT_EQ(shown(ms::quantity::endpoint("5 ")), "<none>");
    EXPECT_EQ(shown(ms::quantity::endpoint("juta")), "<none>");
}

TEST(MsNumbers, Money) {
    const auto money = [](const char * text) {
        std::vector<std::pair<std::string, double>> out = listed(ms::quantity::money(text));
        return out;
    };
    using List = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(money("RM5"), (List{{"money { currency_maj: \"ringgit\" integer_part: \"lima\" }", -0.01}}));
    // A currency after the amount adds 0.01: the whole amount's -0.01 becomes 0.0 here, and 0.50
    // RM below goes from 0.0 to 0.01. RM is refused after a whole amount, while MYR is accepted.
    EXPECT_EQ(money("5 MYR"), (List{{"money { integer_part: \"lima\" currency_maj: \"ringgit\" }", 0.0}}));
    EXPECT_EQ(money("5 RM"), List{});
    EXPECT_EQ(money("5RM"), List{});
    // The two words of the currency name are joined by a no-break space. The escape stops after
    // four hex digits, so the A of "Amerika" is not swallowed.
    EXPECT_EQ(money("US$ 5"),
              (List{{"money { currency_maj: \"dolar\u00A0Amerika\" integer_part: \"lima\" }", -0.01}}));
    EXPECT_EQ(money("5 US$"),
              (List{{"money { integer_part: \"lima\" currency_maj: \"dolar\u00A0Amerika\" }", 0.0}}));
    // Money speaks the minus sign as "negatif", where the decimal and cardinal tags hold "true".
    // The rate after the slash comes last, as a morphosyntactic feature.
    EXPECT_EQ(money("-RM5/jam"), (List{{"money { negative: \"negatif\" currency_maj: \"ringgit\" integer_part: \"lima\" "
                                        "morphosyntactic_features: \"per\u00A0jam\" }",
                                        -0.01}}));
    EXPECT_EQ(money("RM1.05"), (List{{"money { currency_maj: \"ringgit\" integer_part: \"satu\" fractional_part: "
                                      "\"lima\" currency_min: \"sen\" }",
                                      0.0}}));
    // With no ringgit to speak, the major currency is dropped along with the zero, and sen alone
    // names the money.
    EXPECT_EQ(money("RM0.50"), (List{{"money { fractional_part: \"lima puluh\" currency_min: \"sen\" }", 0.0}}));
    EXPECT_EQ(money("RM5k"),
              (List{{"money { currency_maj: \"ringgit\" integer_part: \"lima\" quantity: \"ribu\" }", 0.0}}));
    EXPECT_EQ(money("0.50 RM"), (List{{"money { fractional_part: \"lima puluh\" currency_min: \"sen\" }", 0.01}}));
    EXPECT_EQ(money("5$"), (List{{"money { integer_part: \"lima\" currency_maj: \"dolar\" }", 0.0}}));
    EXPECT_EQ(money("S$5"),
              (List{{"money { currency_maj: \"dolar\u00A0Singapura\" integer_part: \"lima\" }", -0.01}}));
    // A sign without an amount gives nothing. A space after the hyphen is refused, although one
    // after "~" is accepted below. The code USD cannot be attached to the number, though the "$"
    // symbol can.
    for (const char * none : {"", "-", "~", "\u00B1", "- RM5", "5USD", "RM5 per jam", "5 ringgit", "ringgit 5", "$5$"}) {
        EXPECT_EQ(money(none), List{}) << none;
    }
    EXPECT_EQ(money("~ RM5"),
              (List{{"money { negative: \"sekitar\" currency_maj: \"ringgit\" integer_part: \"lima\" }", -0.01}}));
    EXPECT_EQ(money("RM5 /jam"), money("RM5/jam"));
    ms::lazy::RECOGNIZING = true;
    // While recognizing, the words are gone but a bare "negative:" remains, so a signed amount
    // still differs from an unsigned one. The costs are the same as with words.
    EXPECT_EQ(money("-RM5"), (List{{"negative:", -0.01}}));
    EXPECT_EQ(money("RM5"), (List{{"", -0.01}}));
    ms::lazy::RECOGNIZING = false;
}

TEST(MsNumbers, UnitSplits) {
    const auto splits = [](const char * text) {
        std::vector<ms::quantity::UnitSplit> out;
        // The end offset passed is the full length, so units are sought at the very end of the
        // text. Results are appended to out, which starts empty on each call.
        ms::quantity::unit_splits(text, std::string_view(text).size(), std::nullopt, out);
        std::string shown_splits;
        for (const ms::quantity::UnitSplit & s : out) {
            // Each split is written as its byte offset, then the unit's name found by index in
            // units(), then a mark when the split takes in the space before the unit.
            shown_splits += std::to_string(s.split_at) + ":" + std::string(ms::quantity::units()[s.unit].name) +
                            (s.spaced ? ":spaced " : " ");
        }
        return shown_splits;
    };
    // In "5 km" the m is at 3 and the k at 2, so meter splits at 3 and kilometer at 2. A second
    // kilometer split at 1 takes the space with it. Meter has no such variant because a k stands
    // before it, not a space.
    EXPECT_EQ(splits("5 km"), "3:meter 1:kilometer:spaced 2:kilometer ");
    // Something must be left before the unit, so no split is made at offset 0. That is why "km"
    // yields meter alone, and " km" has no spaced kilometer.
    EXPECT_EQ(splits("m"), "");
    EXPECT_EQ(splits("km"), "1:meter ");
    EXPECT_EQ(splits(" km"), "2:meter 1:kilometer ");
    EXPECT_EQ(splits("12%"), "2:peratus ");
    EXPECT_EQ(splits("100 kWh"), "6:jam 5:watt-jam 3:kilowatt-jam:spaced 4:kilowatt-jam ");
    // Offsets count UTF-8 bytes: the micro sign fills bytes 2 and 3, which puts the m at 4. The
    // Greek letter mu in the next check is a different code point with the same result.
    EXPECT_EQ(splits("5 \u00B5m"), "4:meter 1:mikrometer:spaced 2:mikrometer ");
    EXPECT_EQ(splits("5 \u03BCm"), "4:meter 1:mikrometer:spaced 2:mikrometer ");
    EXPECT_EQ(splits("5 \u2126"), "");
    EXPECT_TRUE(ms::quantity::possible_end('m'));
    // The argument is a code point and not a byte, so a unit ending in a non-ASCII character can
    // be tested as well.
    EXPECT_TRUE(ms::quantity::possible_end(0x2103));
    EXPECT_FALSE(ms::quantity::possible_end('q'));
}

}  // namespace
