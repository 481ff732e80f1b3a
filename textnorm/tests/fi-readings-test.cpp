// The Finnish readers and classifier at function level: money and measures, dates, clock
// times, electronic forms and the whitelist, the classification step's readings with their
// weights and ids, the candidates and their materialized tags, and verbalize.

#include "tag-fields.h"

#include "lang/fi/classify.h"
#include "lang/fi/clock.h"
#include "lang/fi/date.h"
#include "lang/fi/electronic.h"
#include "lang/fi/mod.h"
#include "lang/fi/money.h"
#include "lang/fi/readings.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace fi = talvex_textnorm::lang::fi;
namespace lattice = talvex_textnorm::lattice;
namespace text = talvex_textnorm::text;
using textnorm_test::dict;
using textnorm_test::str;

namespace {

// Stands for an empty optional in the tables, so that one table can list accepted and refused
// inputs side by side.
constexpr const char * NONE = "<none>";

std::vector<std::string> texts(const std::vector<fi::Spoken> & readings) {
    std::vector<std::string> out;
    for (const fi::Spoken & r : readings) {
        out.push_back(r.text);
    }
    return out;
}

std::string or_none(const std::optional<std::string> & words) {
    return words.value_or(NONE);
}

// One digit after the comma counts tens of cents, so 5,5 € is five euros fifty. Three digits after
// a comma stay a decimal, as in 5,505 €, while three after a full stop are thousands: 5.505 € is
// 5505 euros.
TEST(FiMoney, Readings) {
    using Texts = std::vector<std::string>;
    // The expected side is a list because money_variants returns a vector; an empty list, as for
    // 5,0 €, is a refusal. Ranges put the first number in the elative and the second in the
    // illative and say the currency once, even where $10-$20 writes it twice.
    const std::pair<const char *, Texts> cases[] = {
        {"5 €", {"viisi euroa"}},
        {"5€", {"viisi euroa"}},
        {"€5", {"viisi euroa"}},
        {"€ 5", {"viisi euroa"}},
        {"1 €", {"yksi euro"}},
        {"-5 €", {"miinus viisi euroa"}},
        {"5 EUR", {"viisi euroa"}},
        {"CHF 5", {"viisi Sveitsin frangia"}},
        {"5 US$", {"viisi Yhdysvaltain dollaria"}},
        {"1,00 €", {"yksi euro"}},
        {"0,00 €", {"nolla euroa"}},
        {"5,5 €", {"viisi euroa viisikymmentä senttiä"}},
        {"0,01 €", {"yksi sentti"}},
        {"0,50 €", {"viisikymmentä senttiä"}},
        {"1,50 €", {"yksi euro viisikymmentä senttiä"}},
        {"5,0 €", {}},
        {"5,505 €", {"viisi pilkku viisi nolla viisi euroa"}},
        {"5.505 €", {"viisituhattaviisisataaviisi euroa"}},
        {"1.000 €", {"tuhat euroa"}},
        {"1,000.50 $", {"tuhat dollaria viisikymmentä senttiä"}},
        {"Rs. 500", {"viisisataa rupiaa"}},
        {"10-20 €", {"kymmenestä kahteenkymmeneen euroa"}},
        {"$10-20", {"kymmenestä kahteenkymmeneen dollaria"}},
        {"$10-$20", {"kymmenestä kahteenkymmeneen dollaria"}},
        {"5–8 kr", {"viidestä kahdeksaan kruunua"}},
        {"1000–1500 €", {"tuhannesta tuhanteenviiteensataan euroa"}},
        {"10-20 €/h", {"kymmenestä kahteenkymmeneen euroa tunnissa"}},
        {"5 €/h", {"viisi euroa tunnissa"}},
        {"-5 €/kk", {"miinus viisi euroa kuukaudessa"}},
        {"(5 €)", {"(viisi euroa)"}},
    };
    for (const auto & [amount, expected] : cases) {
        EXPECT_EQ(texts(fi::money_variants(amount, true)), expected) << amount;
    }
    // The flag decides about the brackets: with true the same input gives (viisi euroa) in the
    // table, with false nothing.
    EXPECT_TRUE(fi::money_variants("(5 €)", false).empty());
    const std::vector<fi::Spoken> grouped = fi::money_variants("5.505 €", true);
    ASSERT_EQ(grouped.size(), 1u);
    // Reading 5.505 as 5505 costs a penalty of 0.01. The size assertion comes first because
    // indexing an empty vector is undefined.
    EXPECT_DOUBLE_EQ(grouped[0].penalty, 0.01);
}

TEST(FiMeasure, SimpleMeasures) {
    // The two mu signs look alike but differ: CE BC is the Greek letter U+03BC, C2 B5 the micro
    // sign U+00B5. The m after each escape is no hex digit, so the escape ends before it.
    const std::pair<const char *, const char *> units[] = {
        {"5 km/h", "km/h"}, {"5\xCE\xBCm", "\xCE\xBCm"}, {"5\xC2\xB5m", "\xC2\xB5m"}, {"-3 °C", "°C"}, {"1kg", "kg"},
    };
    for (const auto & [measure, unit] : units) {
        const std::optional<fi::Measure> m = fi::simple_measure(measure);
        // The next line reads m->unit, an index into fi::units(), so an empty optional has to stop
        // the test here.
        ASSERT_TRUE(m) << measure;
        EXPECT_EQ(fi::units()[m->unit].abbreviation, unit) << measure;
    }
    // The trailing blank belongs to the value, so the sign can stand straight before the number
    // words.
    EXPECT_EQ(fi::simple_measure("-3 °C")->sign, "miinus ");
    // Refused in turn: a trailing blank, a leading zero, two blanks in the middle, no number, the
    // abbreviation hlö, and a number without a unit.
    for (const char * refused : {"5 km ", "05 km", "5  km", "km", "5 hlö", "5"}) {
        EXPECT_FALSE(fi::simple_measure(refused)) << refused;
    }
    // The list is compared in order and in full, so a change to the positions kept under U'm' must
    // be repeated here. The round brackets keep the macro from splitting the vector at its commas.
    EXPECT_EQ(fi::unit_final_index().at(U'm'),
              (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 24, 85, 86, 87, 88, 89, 90, 91, 108, 139, 150}));
}

// The day is an ordinal and the year a cardinal. Day 0, day 32 and month 13 are refused, and so
// are the two-digit year in 15.3.20 and a full stop after a complete date.
TEST(FiDate, Forms) {
    // A short month such as joulu is completed to joulukuuta, while a full one keeps its own form,
    // as toukokuu does. 1980-luvulla passes but 1995-luvulla is refused, as its number does not
    // end in zero. A span needs two full years, so 1990-95 is refused.
    const std::pair<const char *, const char *> cases[] = {
        {"15.3.2020", "viidestoista maaliskuuta kaksituhattakaksikymmentä"},
        {"15/3/2020", "viidestoista maaliskuuta kaksituhattakaksikymmentä"},
        {"15.3.", "viidestoista maaliskuuta"},
        {"15/3/", NONE},
        {"1.1.2000.", NONE},
        {"15.3.20", NONE},
        {"25. joulukuuta", "kaksikymmentäviides joulukuuta"},
        {"25 joulu 2020", "kaksikymmentäviides joulukuuta kaksituhattakaksikymmentä"},
        {"5. toukokuu", "viides toukokuu"},
        {"5.  maalis", "viides maaliskuuta"},
        {"5. maaliskuuta 2020 klo", NONE},
        {"5. Maaliskuuta", NONE},
        {"32.1.2020", NONE},
        {"0.1.2020", NONE},
        {"1.13.2020", NONE},
        {"500 eKr.", "viisisataa ennen ajanlaskun alkua"},
        {"500eKr.", "viisisataa ennen ajanlaskun alkua"},
        {"300 jKr.", "kolmesataa jälkeen ajanlaskun alun"},
        {"eKr.", NONE},
        {"1980-luku", "tuhatyhdeksänsataakahdeksankymmentäluku"},
        {"1990-luvulla", "tuhatyhdeksänsataayhdeksänkymmentäluvulla"},
        {"1980-luvulla", "tuhatyhdeksänsataakahdeksankymmentäluvulla"},
        {"1900-luvun", "tuhatyhdeksänsataaluvun"},
        {"1995-luvulla", NONE},
        {"1995.", "tuhatyhdeksänsataayhdeksänkymmentäviisi"},
        {"1990–1995", "tuhatyhdeksänsataayhdeksänkymmentä tuhatyhdeksänsataayhdeksänkymmentäviisi"},
        {"1990-95", NONE},
    };
    for (const auto & [written, words] : cases) {
        EXPECT_EQ(or_none(fi::date(written)), words) << written;
    }
    // fi::day takes 1 to 31 and allows a leading zero. In 29 just the last part is an ordinal, in
    // 31 both parts are.
    EXPECT_EQ(or_none(fi::day("05")), "viides");
    EXPECT_EQ(or_none(fi::day("29")), "kaksikymmentäyhdeksäs");
    EXPECT_EQ(or_none(fi::day("31")), "kolmaskymmenesensimmäinen");
    for (const char * refused : {"0", "00", "32", "123"}) {
        EXPECT_FALSE(fi::day(refused)) << refused;
    }
}

TEST(FiClock, Readings) {
    // Minutes need two digits below 60, and hour 24 passes with 00 but not with 30 or with
    // seconds. 0:00 is cut to two zeros, whereas 12.00 says the hour and both zeros. In a range
    // the full hours lose their minutes: 9:00-17:00 is yhdeksästä seitsemääntoista.
    const std::pair<const char *, const char *> clocks[] = {
        {"7.05", "seitsemän nolla viisi"},
        {"14:30:05", "neljätoista kolmekymmentä nolla viisi"},
        {"12.00", "kaksitoista nolla nolla"},
        {"9.30.", "yhdeksän kolmekymmentä"},
        {"9.30..", NONE},
        {"24:00", "kaksikymmentäneljä nolla nolla"},
        {"24:30", NONE},
        {"24:00:05", NONE},
        {"7:5", NONE},
        {"7:005", NONE},
        {"7:60", NONE},
        {"07:05", "seitsemän nolla viisi"},
        {"0:00", "nolla nolla"},
        {"0:00:00", "nolla nolla nolla nolla nolla"},
        {"9:00-17:00", "yhdeksästä seitsemääntoista"},
        {"9:00–17:00", "yhdeksästä seitsemääntoista"},
        {"09:00-17:00", "yhdeksästä seitsemääntoista"},
        {"8.30–16.15", "kahdeksasta kolmestakymmenestä kuuteentoista viiteentoista"},
        {"10-12", NONE},
        {"9:00 - 17:00", NONE},
        {"7:00 PM", "seitsemän nolla nolla iltapäivällä"},
        {"7:00  PM", "seitsemän nolla nolla iltapäivällä"},
        {"7:00PM", NONE},
        {"8.15 EEST", "kahdeksan viisitoista EEST"},
    };
    for (const auto & [written, words] : clocks) {
        EXPECT_EQ(or_none(fi::clock(written)), words) << written;
    }
    // clock_short leaves out zero minutes, so it refuses 14.30, which has minutes to say.
    EXPECT_EQ(or_none(fi::clock_short("14.00")), "neljätoista");
    EXPECT_EQ(or_none(fi::clock_short("0.00.")), "nolla");
    EXPECT_FALSE(fi::clock_short("14.30"));
}

TEST(FiElectronic, Forms) {
    const std::pair<const char *, const char *> cases[] = {
        {"yle.fi", "yle piste fi"},
        {"yle.f", NONE},
        {"yle.fi.", NONE},
        {"www.yle.fi", "w w w piste y l e piste f i"},
        {"https://yle.fi/a?b=1",
         "h t t p s kaksoispiste kauttaviiva kauttaviiva y l e piste f i kauttaviiva a "
         "kysymysmerkki b on yksi"},
        {"www.", NONE},
        {"1.2.3", "yksi piste kaksi piste kolme"},
        {"v2.1", "versio kaksi piste yksi"},
        {"iOS 14.2", "iOS neljätoista piste kaksi"},
        {"matti.m@posti.fi", "m a t t i piste m miuku mauku p o s t i piste fi"},
        {"a_b-1@x-y.com", "a alaviiva b viiva yksi miuku mauku x viiva y piste com"},
        {"a@b.c", NONE},
        {"a!b@c.fi", NONE},
        // After a word, a clock time, a date or a grouped number is no version.
        {"saapuu 14.30", NONE},
        {"syntyi 5.5.1980", NONE},
        {"nousi 1.250", NONE},
        // After versio itself they are.
        {"Versio 12.2025", "Versio kaksitoista piste kaksituhattakaksikymmentäviisi"},
    };
    for (const auto & [written, words] : cases) {
        EXPECT_EQ(or_none(fi::electronic(written)), words) << written;
    }
}

TEST(FiWhitelist, Forms) {
    // The sign # must touch its number, while nro may stand apart, joined or with a full stop. The
    // sign ~ takes the unit after the number along. A lone ¢ is refused, but a lone © is read.
    const std::pair<const char *, const char *> cases[] = {
        {"klo", "kello"},
        {"Klo", "kello"},
        {"esim.", "esimerkiksi"},
        {"nro 5", "numero viisi"},
        {"nro5", "numero viisi"},
        {"nro. 5", "numero viisi"},
        {"# 5", NONE},
        {"#5", "numero viisi"},
        {"~5", "noin viisi"},
        {"~5 km", "noin viisi kilometriä"},
        {"~5km", "noin viisi kilometriä"},
        {"~5 kg", "noin viisi kilogrammaa"},
        {"© 2020", "tekijänoikeus kaksituhattakaksikymmentä"},
        {"©", "tekijänoikeus"},
        {"50¢", "viisikymmentä senttiä"},
        {"50 ¢", "viisikymmentä senttiä"},
        {"¢", NONE},
    };
    for (const auto & [written, words] : cases) {
        EXPECT_EQ(or_none(fi::whitelist(written)), words) << written;
    }
}

struct Expected {
    double      weight;
    int32_t     id;
    const char * words;  // the name value with blanks; nullptr for an empty plain tag or a date tag
};

// Compares the readings in order, so an added, missing or swapped one fails. ASSERT_EQ leaves this
// helper alone, and the calling test goes on with its next line.
void expect_readings(const char * input, bool top, const std::vector<Expected> & expected) {
    const std::vector<fi::Reading> got = fi::classify_inner(input, top);
    ASSERT_EQ(got.size(), expected.size()) << input;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(got[i].weight, expected[i].weight, 1e-9) << input << " #" << i;
        EXPECT_EQ(got[i].id, expected[i].id) << input << " #" << i;
        // A plain reading is compared even when words is nullptr, and its tag must then be empty.
        // Other readings with nullptr go unchecked here, so the date tag of 2023-05-07 has a check
        // of its own.
        if (expected[i].words != nullptr || expected[i].id == fi::PLAIN) {
            EXPECT_EQ(got[i].tag, expected[i].words == nullptr ? "" : fi::tag(expected[i].words)) << input << " #" << i;
        }
    }
}

TEST(FiClassify, TextForms) {
    expect_readings("talo", true, {{100.0, fi::PLAIN, nullptr}});
    EXPECT_EQ(fi::classify_inner("talo", false)[0].tag, "name: \"talo\"");
    // The word beside the numeral picks its form: vuosisata and Kaarle take an ordinal, Luku a
    // cardinal that stops at XII. An empty list means no reading at all, not even a plain one.
    expect_readings("XII. vuosisadalla", true, {{1.04, fi::ORDINAL_PHRASE, "kahdennellatoista vuosisadalla"}});
    expect_readings("XII vuosisata", true, {{1.04, fi::ORDINAL_PHRASE, "kahdestoista vuosisata"}});
    expect_readings("XXI vuosisata", true, {{1.04, fi::ORDINAL_PHRASE, "kaksikymmentäensimmäinen vuosisata"}});
    expect_readings("IX vuosisata", true, {});
    expect_readings("Luku XII", true, {{1.04, fi::ORDINAL_PHRASE, "Luku kaksitoista"}});
    expect_readings("Luku XIII", true, {});
    expect_readings("Kaarle XIV", true, {{1.04, fi::ORDINAL_PHRASE, "Kaarle neljästoista"}});
    // The plain reading stays in the list at 100 beside the special one at about 1. The sentence
    // tests read klo as kello, so the smaller weight wins there.
    expect_readings("klo", true, {{100.0, fi::PLAIN, nullptr}, {1.01, fi::WHITELIST, "kello"}});
    expect_readings("yle.fi", true, {{100.0, fi::PLAIN, nullptr}, {1.07, fi::ELECTRONIC, "yle piste fi"}});
}

TEST(FiClassify, PrefixWordsAtTopOnly) {
    const std::vector<fi::Reading> top = fi::classify_inner("~ talo", true);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].weight, 100.0);
    EXPECT_EQ(top[0].id, fi::PLAIN);
    // The tag closes one token and opens the next, so it makes sense inside the braces of an
    // enclosing tokens block.
    EXPECT_EQ(top[0].tag, "name: \"noin\" } tokens { name: \"talo\"");
    EXPECT_TRUE(fi::classify_inner("~ talo", false).empty());
}

TEST(FiClassify, NumericForms) {
    // A date written with the year first also fits a telephone number, so both come back, the date
    // with the smaller weight.
    expect_readings("2023-05-07", true,
                    {{100.0, fi::PLAIN, nullptr},
                     {1.06, fi::DATE, nullptr},
                     {1.08, fi::TELEPHONE, "kaksi nolla kaksi kolme nolla viisi nolla seitsemän"}});
    // The fields keep the written order year, month, day, while FiGrammar.Verbalize below accepts
    // a date with the day first and refuses one with the year first.
    EXPECT_EQ(fi::classify_inner("2023-05-07", true)[1].tag,
              "date { year: \"kaksituhattakaksikymmentäkolme\" month: \"toukokuuta\" day: \"seitsemäs\" }");
    for (const char * refused : {"2023-13-07", "2023-5-07"}) {
        for (const fi::Reading & r : fi::classify_inner(refused, true)) {
            EXPECT_NE(r.tag.substr(0, 4), "date") << refused;
        }
    }
    expect_readings("3.", true, {{100.0, fi::PLAIN, nullptr}, {1.11, fi::ORDINAL, "kolmas"}});
    expect_readings("2:nen", true, {{100.0, fi::PLAIN, nullptr}, {1.11, fi::ORDINAL, "toinen"}});
    expect_readings("1:ksi", true, {{100.0, fi::PLAIN, nullptr}, {1.11, fi::ORDINAL, "ensimmäiseksi"}});
    expect_readings("AB-123-CD", true, {{100.0, fi::PLAIN, nullptr}, {1.12, fi::CARDINAL, "AB satakaksikymmentäkolme CD"}});
    // One to three capitals before the digits give a cardinal reading. The small letter in a123
    // and the four capitals in ABCD123 leave just the plain one.
    expect_readings("ABC123", true, {{100.0, fi::PLAIN, nullptr}, {1.12, fi::CARDINAL, "ABC satakaksikymmentäkolme"}});
    expect_readings("A123", true, {{100.0, fi::PLAIN, nullptr}, {1.12, fi::CARDINAL, "A satakaksikymmentäkolme"}});
    expect_readings("a123", true, {{100.0, fi::PLAIN, nullptr}});
    expect_readings("ABCD123", true, {{100.0, fi::PLAIN, nullptr}});
    // The two power readings have the same id and weight; x toiseen, the first, is the one the
    // sentence tests expect.
    expect_readings("x^2", true, {{100.0, fi::PLAIN, nullptr},
                                  {1.12, fi::CARDINAL, "x toiseen"},
                                  {1.12, fi::CARDINAL, "x potenssiin kaksi"}});
    expect_readings("+358 40 123 4567", true,
                    {{1.08, fi::TELEPHONE,
                      "plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän"}});
    expect_readings("2 + 2", true, {{1.12, fi::CARDINAL, "kaksi plus kaksi"}});
    expect_readings("1 %", true, {{1.11, fi::DECIMAL, "yksi prosentti"}});
    expect_readings("5 %", true, {{1.11, fi::DECIMAL, "viisi prosenttia"}});
}

TEST(FiClassify, ClockAndMeasureForms) {
    // Both readings weigh 1.05, one with the zeros and one without; the sentence tests expect the
    // short one.
    expect_readings("10.00 am", true,
                    {{1.05, fi::CLOCK, "kymmenen nolla nolla aamupäivällä"},
                     {1.05, fi::ORDINAL_PHRASE, "kymmenen aamupäivällä"}});
    const std::vector<fi::Reading> range = fi::classify_inner("9:00-17:00", true);
    // Without this an empty result would pass the loop unchecked.
    ASSERT_FALSE(range.empty());
    for (const fi::Reading & r : range) {
        if (r.id != fi::PLAIN && r.id != fi::CLOCK) {
            EXPECT_EQ(r.id, fi::DATE) << r.tag;
        }
    }
    std::vector<std::string> measures;
    for (const fi::Reading & r : fi::classify_inner("5-10 kg", true)) {
        if (r.id == fi::MEASURE) {
            EXPECT_NEAR(r.weight, 1.1, 1e-9);
            measures.push_back(r.tag);
        }
    }
    EXPECT_EQ(measures, (std::vector<std::string>{fi::tag("viidestä kymmeneen kilogrammaa")}));
}

TEST(FiClassify, GroupedNumbersAreNoTelephoneOrDecimal) {
    // The list is complete, so the missing TELEPHONE and DECIMAL rows are the check itself.
    expect_readings("1 234 567", true,
                    {{1.13, fi::CARDINAL, "miljoona kaksisataakolmekymmentäneljätuhattaviisisataakuusikymmentäseitsemän"}});
    expect_readings("1.000", true, {{100.0, fi::PLAIN, nullptr}, {1.13, fi::CARDINAL, "tuhat"}});
}

// Candidates starting at `start` of `input`: (end, weight, id) each.
std::vector<std::tuple<size_t, int64_t, int32_t>> spans(const std::string & input, size_t start = 0) {
    // Positions count characters, not bytes: € takes three bytes in UTF-8 but one place here, so
    // (5 €) ends at 5.
    const std::u32string chars = text::decode_utf8(input);
    std::vector<lattice::Candidate> out;
    fi::Finnish().candidates(chars, start, out);
    std::vector<std::tuple<size_t, int64_t, int32_t>> result;
    for (const lattice::Candidate & c : out) {
        result.emplace_back(c.end, c.weight, c.id);
    }
    return result;
}

// Builds a candidate by hand with an empty text, which shows that the end, weight and id are
// enough for materialize to write the tag.
std::string materialized(const std::string & input, size_t end, int32_t id, int64_t weight) {
    const std::u32string chars = text::decode_utf8(input);
    lattice::Candidate c{std::string(), end, weight, id};
    fi::Finnish().materialize(chars, 0, c);
    return c.text;
}

using Spans = std::vector<std::tuple<size_t, int64_t, int32_t>>;

TEST(FiCandidates, SpansAndWeights) {
    // Weights are whole numbers here, a million times those of classify_inner: 100.0 becomes
    // 100000000. The end lies one past the last character.
    EXPECT_EQ(spans("talo"), (Spans{{4, 100000000, fi::PLAIN}}));
    EXPECT_EQ(materialized("talo", 4, fi::PLAIN, 100000000), "name: \"talo\"");
    EXPECT_EQ(spans("abc1", 3), Spans{});
    // The bare 12 ends at 2 and the whole clock time at 5, with the smaller weight. Midnight below
    // goes lower still, to 950000.
    EXPECT_EQ(spans("12:30"), (Spans{{2, 1120000, fi::CARDINAL}, {5, 1050000, fi::CLOCK}}));
    for (const char * midnight : {"0:00", "00:00", "0:00.", "00:00."}) {
        const Spans got = spans(midnight);
        ASSERT_FALSE(got.empty()) << midnight;
        EXPECT_EQ(std::get<1>(got.back()), 950000) << midnight;
        EXPECT_EQ(std::get<2>(got.back()), fi::CLOCK) << midnight;
    }
    // 25 is no hour, so 25:30 falls back to a ratio, while 25:00 ends as plain text.
    EXPECT_EQ(std::get<1>(spans("25:30").back()), 1150000);
    EXPECT_EQ(std::get<2>(spans("25:30").back()), fi::RATIO);
    EXPECT_EQ(materialized("25:30", 5, fi::RATIO, 1150000),
              fi::tag("kaksikymmentäviisi kaksoispiste kolmekymmentä"));
    EXPECT_EQ(spans("25:00").back(), std::make_tuple(size_t{5}, int64_t{100000000}, int32_t{fi::PLAIN}));
    EXPECT_EQ(std::get<2>(spans("12:3").back()), fi::RATIO);
    EXPECT_EQ(spans("1:2:3:4").back(), std::make_tuple(size_t{7}, int64_t{100000000}, int32_t{fi::PLAIN}));
    EXPECT_EQ(spans("-5"), (Spans{{2, 1120000, fi::CARDINAL}}));
    EXPECT_EQ(materialized("-5", 2, fi::CARDINAL, 1120000), fi::tag("miinus viisi"));
    // Leading zeros cost 100000 more than the cardinal of -5, and the number is then said digit by
    // digit.
    EXPECT_EQ(spans("007"), (Spans{{3, 1220000, fi::CARDINAL}}));
    EXPECT_EQ(materialized("007", 3, fi::CARDINAL, 1220000), fi::tag("nolla nolla seitsemän"));
}

TEST(FiCandidates, ContinuationRules) {
    EXPECT_EQ(spans("5 kg"), (Spans{{1, 1120000, fi::CARDINAL}, {4, 1100000, fi::MEASURE}}));
    EXPECT_EQ(materialized("5 kg", 4, fi::MEASURE, 1100000), fi::tag("viisi kilogrammaa"));
    EXPECT_EQ(materialized("1 kg", 4, fi::MEASURE, 1100000), fi::tag("yksi kilogramma"));
    for (const auto & [end, weight, id] : spans("5 kg sokeria")) {
        EXPECT_LE(end, 4u);
    }
    std::vector<size_t> ends;
    for (const auto & [end, weight, id] : spans("Luku XII")) {
        ends.push_back(end);
    }
    EXPECT_EQ(ends, (std::vector<size_t>{4, 8}));
    EXPECT_EQ(spans("talo on"), (Spans{{4, 100000000, fi::PLAIN}}));
    ends.clear();
    for (const auto & [end, weight, id] : spans("(5 €) ja")) {
        ends.push_back(end);
    }
    // End 2 covers the bracket with the 5, end 5 the whole bracketed amount; no candidate reaches
    // into ja.
    EXPECT_EQ(ends, (std::vector<size_t>{2, 5}));
}

// Every candidate of a varied text materializes to a tag, the same one each time.
TEST(FiCandidates, EveryCandidateMaterializes) {
    const std::u32string chars = text::decode_utf8(
        "Luku XII: 12:30, 25:30, 0:00. -5 ja 007 kpl, 5 kg ja 5 km/h; klo 9.00-17.00 ~5 € (5 €) 10-20 € "
        "1 234 567 ja 1.000; 2023-05-07 15.3.2020 25. joulukuuta, x^2, AB-123-CD, +358 40 123 4567, 3,14 %, "
        "www.yle.fi info@yle.fi Kaarle XII:n ½ 1½ 1:ksi talo esim. ± 0,5 2 + 2 3:4 5–8 kr");
    const fi::Finnish classifier;
    size_t count = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        std::vector<lattice::Candidate> first;
        // Two runs over the same position must agree, so neither candidates nor materialize may
        // depend on what earlier calls left behind.
        std::vector<lattice::Candidate> second;
        classifier.candidates(chars, start, first);
        classifier.candidates(chars, start, second);
        ASSERT_EQ(first.size(), second.size()) << start;
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(first[i].end, second[i].end);
            EXPECT_EQ(first[i].weight, second[i].weight);
            EXPECT_EQ(first[i].id, second[i].id);
            classifier.materialize(chars, start, first[i]);
            classifier.materialize(chars, start, second[i]);
            EXPECT_FALSE(first[i].text.empty()) << start << " " << first[i].end;
            EXPECT_EQ(first[i].text, second[i].text);
        }
        count += first.size();
    }
    // Empty lists at each position would satisfy the loop; this bound rules that out.
    EXPECT_GT(count, 100u);
}

TEST(FiGrammar, Verbalize) {
    const fi::Fi grammar;
    using talvex_textnorm::tag::FieldList;
    // A no-break space inside a value stands for a blank between words and is turned back into
    // one. An ordinary blank or an empty value is refused.
    EXPECT_EQ(grammar.verbalize(FieldList{str("name", "kaksi\xC2\xA0kolme")}).value_or(NONE), "kaksi kolme");
    EXPECT_FALSE(grammar.verbalize(FieldList{str("name", "kaksi kolme")}));
    EXPECT_FALSE(grammar.verbalize(FieldList{str("name", "")}));
    EXPECT_EQ(grammar.verbalize(FieldList{dict("date", {str("day", "seitsemäs"), str("month", "toukokuuta"),
                                                        str("year", "kaksi\xC2\xA0tuhatta")})})
                  .value_or(NONE),
              "seitsemäs toukokuuta kaksi tuhatta");
    EXPECT_FALSE(grammar.verbalize(FieldList{dict("date", {str("year", "x"), str("month", "y"), str("day", "z")})}));
    EXPECT_FALSE(grammar.verbalize(FieldList{dict("date", {str("day", "x"), str("month", "y")})}));
    EXPECT_FALSE(grammar.verbalize(FieldList{str("name", "a"), str("name", "b")}));
    // The counterpart of verbalize: blanks go in as no-break spaces. An empty text can be tagged,
    // but verbalize refuses the result.
    EXPECT_EQ(fi::tag("kaksi kolme"), "name: \"kaksi\xC2\xA0kolme\"");
    EXPECT_EQ(fi::tag(""), "name: \"\"");
}

// The weight is multiplied by a million and rounded, so 0.0000005, half a unit, gives 1. Too large
// a value is capped and NaN becomes 0, since converting either straight to an integer is
// undefined.
TEST(FiGrammar, Weights) {
    EXPECT_EQ(fi::to_weight(1.12), 1120000);
    EXPECT_EQ(fi::to_weight(0.0000005), 1);
    EXPECT_EQ(fi::to_weight(1e300), INT64_MAX);
    EXPECT_EQ(fi::to_weight(std::nan("")), 0);
}

}  // namespace
