// Finnish number words and numeric variants at function level: grouped values, cardinals,
// ordinals, digit readings, fractions, the special cardinal forms, decimals, the large-number,
// percentage-range and abbreviated-amount readings, version numbers and the suffix index.

#include "lang/fi/decimal.h"
#include "lang/fi/number.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fi = talvex_textnorm::lang::fi;

namespace {

// One table row. When `words` is null the input has to be refused and `penalty` is not looked at.
struct Case {
    const char * text;
    const char * words;  // nullptr: no reading
    double       penalty;
};

// Checks one optional reading against its row. The fatal ASSERT leaves only this helper, so the
// caller's loop goes on with the next row, and it keeps an empty optional from being dereferenced
// below.
void expect_reading(const std::optional<fi::Spoken> & got, const Case & c) {
    if (c.words == nullptr) {
        EXPECT_FALSE(got) << c.text << " read " << (got ? got->text : "");
        return;
    }
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(got->text, c.words) << c.text;
    // Penalties are floating-point values, so they are compared with a tiny tolerance rather than
    // for equality.
    EXPECT_NEAR(got->penalty, c.penalty, 1e-12) << c.text;
}

// Keeps the order of the readings and drops their penalties, so a comparison with the result
// checks which reading comes first.
std::vector<std::string> texts(const std::vector<fi::Spoken> & readings) {
    std::vector<std::string> out;
    for (const fi::Spoken & r : readings) {
        out.push_back(r.text);
    }
    return out;
}

// Each expected reading is built from the rules by hand: hundreds "sata"/"-sataa", teens
// "-toista", tens "-kymmentä", "tuhat"/"-tuhatta" written together with what follows,
// "miljoona(a)", "miljardi(a)" and "biljoona(a)" as words of their own.
TEST(FiNumber, CardinalsCrossEveryRule) {
    // 2345 becomes "kaksituhatta", "kolmesataa", "neljäkymmentä" and "viisi" in one word, while a
    // count of one is left unspoken: 1000 is "tuhat" and not "yksi tuhat". Separators between the
    // groups add a penalty of 0.01, once per number however many groups there are. Leading zeros,
    // as in "05" or "0 000", are refused, and so is 10 to the power of 18. In the row for 12 500
    // the literal is split because the digits would otherwise be read into the hex escape.
    const Case cases[] = {
        {"0", "nolla", 0.0},
        {"7", "seitsemän", 0.0},
        {"10", "kymmenen", 0.0},
        {"11", "yksitoista", 0.0},
        {"19", "yhdeksäntoista", 0.0},
        {"20", "kaksikymmentä", 0.0},
        {"21", "kaksikymmentäyksi", 0.0},
        {"40", "neljäkymmentä", 0.0},
        {"99", "yhdeksänkymmentäyhdeksän", 0.0},
        {"100", "sata", 0.0},
        {"101", "satayksi", 0.0},
        {"110", "satakymmenen", 0.0},
        {"123", "satakaksikymmentäkolme", 0.0},
        {"200", "kaksisataa", 0.0},
        {"999", "yhdeksänsataayhdeksänkymmentäyhdeksän", 0.0},
        {"1000", "tuhat", 0.0},
        {"1001", "tuhatyksi", 0.0},
        {"2000", "kaksituhatta", 0.0},
        {"2345", "kaksituhattakolmesataaneljäkymmentäviisi", 0.0},
        {"101000", "satayksituhatta", 0.0},
        {"1000000", "miljoona", 0.0},
        {"2500000", "kaksi miljoonaa viisisataatuhatta", 0.0},
        {"1000100", "miljoona sata", 0.0},
        {"1000000000", "miljardi", 0.0},
        {"1000001000", "miljardi tuhat", 0.0},
        {"21000000000", "kaksikymmentäyksi miljardia", 0.0},
        {"3 000 000 000", "kolme miljardia", 0.01},
        {"999 999 999 999",
         "yhdeksänsataayhdeksänkymmentäyhdeksän miljardia yhdeksänsataayhdeksänkymmentäyhdeksän miljoonaa "
         "yhdeksänsataayhdeksänkymmentäyhdeksäntuhattayhdeksänsataayhdeksänkymmentäyhdeksän",
         0.01},
        {"1,000", "tuhat", 0.01},
        {"1.000", "tuhat", 0.01},
        {"12\xC2\xA0"
         "500",
         "kaksitoistatuhattaviisisataa", 0.01},
        {"1 000 000 000 000", "biljoona", 0.01},
        {"1.250.000.000.000.000", "tuhatkaksisataaviisikymmentä biljoonaa", 0.01},
        {"2 000 001 000 000 000", "kaksituhatta biljoonaa miljardi", 0.01},
        {"1 000 000 000 000 000 000", nullptr, 0.0},
        {"00", nullptr, 0.0},
        {"05", nullptr, 0.0},
        {"0 000", nullptr, 0.0},
        {"1,5", nullptr, 0.0},
        {"100 ", nullptr, 0.0},
        {"", nullptr, 0.0},
    };
    for (const Case & c : cases) {
        expect_reading(fi::number(c.text), c);
    }
}

// Gives the value together with its penalty. Different separators may be mixed in one number, as
// in "1.000,000".
TEST(FiNumber, GroupedValues) {
    EXPECT_EQ(fi::number_value("1 234 567"), std::make_pair(uint64_t{1234567}, 0.01));
    EXPECT_EQ(fi::number_value("1.000,000"), std::make_pair(uint64_t{1000000}, 0.01));
    EXPECT_EQ(fi::number_value("123456789012"), std::make_pair(uint64_t{123456789012}, 0.0));
    // A group after a separator needs three digits and the first group at most three, so "12 34"
    // and "1234 567" are refused. Without separators twelve digits are accepted and thirteen are
    // not.
    for (const char * refused : {"1234 567", "12 34", "1,  000", "1234567890123", ",5", "5,"}) {
        EXPECT_FALSE(fi::number_value(refused)) << refused;
    }
}

TEST(FiNumber, SmallNumbersWrittenTogether) {
    // Zero gives no text, so a larger number can append its last group without a special case. The
    // word "nolla" comes from number instead.
    EXPECT_EQ(fi::small(0), "");
    EXPECT_EQ(fi::small(110), "satakymmenen");
    std::string out = "x";
    // The words are added directly after what is already there, with no space between, because
    // these parts are written as one word.
    fi::append_small(out, 99);
    EXPECT_EQ(out, "xyhdeksänkymmentäyhdeksän");
}

TEST(FiNumber, OrdinalsAndDigits) {
    const std::pair<const char *, const char *> ordinals[] = {
        {"1", "ensimmäinen"},   {"3", "kolmas"},          {"12", "kahdestoista"},
        {"20", "kahdeskymmenes"}, {"21", "kahdeskymmenesensimmäinen"}, {"30", "kolmaskymmenes"},
        {"99", "yhdeksäskymmenesyhdeksäs"}, {"100", "sadas"}, {"200", "kahdessadas"},
        {"1000", "tuhannes"},    {"1000000", "miljoonas"},
        // Every part takes the ordinal; a count of hundreds or thousands ends in kahdes.
        {"101", "sadasensimmäinen"}, {"300", "kolmassadas"}, {"125", "sadaskahdeskymmenesviides"},
        {"2002", "kahdestuhannestoinen"}, {"22000", "kahdeskymmeneskahdestuhannes"},
    };
    for (const auto & [digits, words] : ordinals) {
        EXPECT_EQ(fi::ordinal(digits).value_or("<none>"), words) << digits;
    }
    // One million is the largest ordinal accepted, so 1000001 is refused. The last entry has more
    // digits than a 64-bit integer can hold and has to be refused rather than wrap around.
    for (const char * refused : {"0", "", "05", "3a", "1000001", "99999999999999999999999"}) {
        EXPECT_FALSE(fi::ordinal(refused)) << refused;
    }
    // Digits are read one by one, so a leading zero is spoken. Empty input gives empty text, not a
    // refusal, but a single letter refuses the whole input.
    EXPECT_EQ(fi::digit_seq("0451"), "nolla neljä viisi yksi");
    EXPECT_EQ(fi::digit_seq(""), "");
    EXPECT_FALSE(fi::digit_seq("04a"));
}

// "11/2" is read as 1 and 1/2, not as eleven halves. A numerator of one takes "neljäsosa" and
// three takes "neljäsosaa". The sign may be a hyphen or U+2212, a unit may follow with or without
// a space, and the penalty of a grouped whole part such as "1 000" carries over to the result.
TEST(FiNumber, Fractions) {
    const Case cases[] = {
        {"½", "puoli", 0.0},
        {"1½", "yksi ja puoli", 0.0},
        {"1 ½", "yksi ja puoli", 0.0},
        {"-2¾ kg", "miinus kaksi ja kolme neljäsosaa kilogrammaa", 0.0},
        {"11/2", "yksi ja puoli", 0.0},
        {"½kg", "puoli kilogrammaa", 0.0},
        {"\xE2\x88\x92¼", "miinus yksi neljäsosa", 0.0},
        {"1 1/10", "yksi ja yksi kymmenesosa", 0.0},
        {"1 000 3/4", "tuhat ja kolme neljäsosaa", 0.01},
        {"kg", nullptr, 0.0},
        {"2/7", nullptr, 0.0},
        {"12/5", nullptr, 0.0},
        {"15/8", nullptr, 0.0},
    };
    for (const Case & c : cases) {
        expect_reading(fi::fraction(c.text), c);
    }
}

// The case ending has to fit the number's vowels: "3:lla" is read and "3:llä" refused. Ranges put
// the first number in the elative and the second in the illative, with a negative penalty, for a
// hyphen, an en dash or an em dash. Exponents 2 and 3 have words of their own and others use
// "potenssiin". A part with a leading zero, such as "05", is read digit by digit at a penalty of
// 0.1. Lists need three numbers, since "1,2" is refused.
TEST(FiNumber, SpecialCardinals) {
    const Case cases[] = {
        {"3:lla", "kolmella", 0.0},
        {"3-lla", "kolmella", 0.0},
        {"10:een", "kymmeneen", 0.0},
        {"3:llä", nullptr, 0.0},
        {"5-10", "viidestä kymmeneen", -0.01},
        {"5–10", "viidestä kymmeneen", -0.01},
        {"10—20", "kymmenestä kahteenkymmeneen", -0.01},
        {"x^2", "x toiseen", 0.0},
        {"n^3", "n kolmanteen", 0.0},
        {"y^10", "y potenssiin kymmenen", 0.0},
        {"x^05", "x potenssiin nolla viisi", 0.1},
        {"x^abc", nullptr, 0.0},
        {"CO2", "C O kaksi", 0.0},
        {"COVID-19", "COVID yhdeksäntoista", 0.0},
        {"1990s", "tuhatyhdeksänsataayhdeksänkymmentäluku", 0.0},
        {"1980's", "tuhatyhdeksänsataakahdeksankymmentäluku", 0.0},
        {"1985s", nullptr, 0.0},
        {"1,2,3", "yksi, kaksi, kolme", 0.0},
        {"3,05,7", "kolme, nolla viisi, seitsemän", 0.1},
        {"1,2", nullptr, 0.0},
        {"1,2345,3", nullptr, 0.0},
    };
    for (const Case & c : cases) {
        expect_reading(fi::cardinal_extra(c.text), c);
    }
}

// The integer part follows the rules for whole numbers, including the 0.01 for grouping and the
// refusal of "05", while the digits after the separator are read singly. Both sides need at least
// one digit.
TEST(FiDecimal, Decimals) {
    const Case cases[] = {
        {"3,14", "kolme pilkku yksi neljä", 0.0},
        {"0,5", "nolla pilkku viisi", 0.0},
        {"\xE2\x88\x92" "2.25", "miinus kaksi pilkku kaksi viisi", 0.0},
        {"1.000,5", "tuhat pilkku viisi", 0.01},
        {",5", nullptr, 0.0},
        {"5,", nullptr, 0.0},
        {"05,5", nullptr, 0.0},
        // A full stop groups thousands: a grouped number is no decimal.
        {"1.000", nullptr, 0.0},
        {"1.000.000", nullptr, 0.0},
    };
    for (const Case & c : cases) {
        expect_reading(fi::decimal_weighted(c.text), c);
    }
    EXPECT_EQ(texts(fi::decimal_or_cardinal("1 000")), std::vector<std::string>{"tuhat"});
    // "1,5" has one reading because its last group is too short for thousands. "1,500" fits both
    // patterns and yields both, the cardinal first.
    EXPECT_EQ(texts(fi::decimal_or_cardinal("1,5")), std::vector<std::string>{"yksi pilkku viisi"});
    EXPECT_EQ(texts(fi::decimal_or_cardinal("1,500")),
              (std::vector<std::string>{"tuhatviisisataa", "yksi pilkku viisi nolla nolla"}));
}

// An empty list means that there is no reading. Spacing decides some rows: "5k €" and "5k€" are
// read, but "5 k€" and "$ 5k" are not. With "M" the amount needs decimals, so "$2.5M" is read and
// "$5M" is not. In "2–3,5%" both the whole and the decimal part of the last number take the
// illative.
TEST(FiDecimal, ExtraReadings) {
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"1,5 milj.", {"yksi pilkku viisi miljoonaa"}},
        {"3 mrd", {"kolme miljardia"}},
        {"2 miljoonaa", {"kaksi miljoonaa"}},
        {"miljoonaa", {}},
        // A range reads from its first number (elative) to its last (illative).
        {"10-15 %", {"kymmenestä viiteentoista prosenttia"}},
        {"2–3,5%", {"kahdesta kolmeen pilkku viiteen prosenttia"}},
        {"20–25 %", {"kahdestakymmenestä kahteenkymmeneenviiteen prosenttia"}},
        {"5 %", {}},
        {"$5k", {"viisituhatta dollaria"}},
        {"€1,5M", {"yksi pilkku viisi miljoonaa euroa"}},
        {"$5M", {}},
        {"$2.5M", {"kaksi pilkku viisi miljoonaa dollaria"}},
        {"5k €", {"viisituhatta euroa"}},
        {"5k€", {"viisituhatta euroa"}},
        {"5 k€", {}},
        {"$ 5k", {}},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(texts(fi::decimal_extras(text)), expected) << text;
    }
}

// Looks for a number inside longer text and returns its grouping penalty: "1 000" in the middle
// gives 0.01. Text with an ungrouped number, or with none at all, gives 0.
TEST(FiDecimal, EmbeddedNumberPenalty) {
    EXPECT_DOUBLE_EQ(fi::embedded_number_weight("noin 1 000 kg"), 0.01);
    EXPECT_DOUBLE_EQ(fi::embedded_number_weight("x2"), 0.0);
    EXPECT_DOUBLE_EQ(fi::embedded_number_weight("talo"), 0.0);
}

// With 3 as the second argument, four parts are still accepted but two are not, so it acts as a
// minimum. Parts may not be empty, have a leading zero as in "02", or run to five digits.
TEST(FiDecimal, VersionNumbers) {
    EXPECT_EQ(fi::version_numbers("1.2.3", 3).value_or("<none>"), "yksi piste kaksi piste kolme");
    EXPECT_EQ(fi::version_numbers("10.0.1", 3).value_or("<none>"), "kymmenen piste nolla piste yksi");
    EXPECT_EQ(fi::version_numbers("1.2.3.4", 3).value_or("<none>"), "yksi piste kaksi piste kolme piste neljä");
    for (const char * refused : {"1.2", "1.02.3", "12345.1.1", "1..2", "1.2."}) {
        EXPECT_FALSE(fi::version_numbers(refused, 3)) << refused;
    }
}

// Incomplete beginnings count as known, such as "kil" or "€/", so text can be tested while it is
// still growing. A known beginning does not make every longer word known: "tammi" is accepted and
// "tammikuutta" is not. The empty string is refused.
TEST(FiDecimal, SuffixIndex) {
    for (const char * known : {"tammi", "t", "€/", "$/kp", "km/h", "€", "kil", "eKr."}) {
        EXPECT_TRUE(fi::numeric_suffix_prefix(known)) << known;
    }
    for (const char * unknown : {"/h", "tammikuutta", "", "sokeria"}) {
        EXPECT_FALSE(fi::numeric_suffix_prefix(unknown)) << unknown;
    }
}

}  // namespace
