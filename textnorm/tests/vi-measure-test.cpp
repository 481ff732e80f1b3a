// Vietnamese measures and ranges: the unit readings at a position, the fraction shape test,
// the measure readings of the candidates run and the tag text of the kept one, the range
// endpoints and candidates.

#include "lang/vi/measure.h"
#include "lang/vi/range.h"
#include "lang/vi/units.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace lang = talvex_textnorm::lang;
namespace lattice = talvex_textnorm::lattice;
namespace text = talvex_textnorm::text;
using lang::vi::taggers::measure::Measure;
using lang::vi::taggers::measure::Unit;

// Each unit reading at the start as "end|spoken unit|adjustment".
std::vector<std::string> unit_readings(const std::string & text) {
    const std::u32string chars = text::decode_utf8(text);
    std::vector<std::string> readings;
    // The callback runs once per reading, and the list keeps the order of the calls, so the tests
    // below check the order along with the contents.
    lang::vi::taggers::measure::scan_unit(chars, 0, [&](size_t end, const Unit & unit, int64_t adjustment) {
        std::string spoken;
        unit.write(spoken);
        readings.push_back(std::to_string(end) + "|" + spoken + "|" + std::to_string(adjustment));
    });
    return readings;
}

// One text can give several readings, and shorter ones stay in the list: "min" gives mile up to 2
// with -10000, then mét up to 1, then phút up to 3. Case counts, so "KM" and "Km" give nothing. A
// slash needs a unit right after it, so "km/ h" falls back to the plain "km", as does the fraction
// slash U+2044. The doubled spaces around "trên" belong to the expected text.
TEST(ViMeasure, UnitReadingsComeSpecialThenPrefixedThenPlain) {
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        {"km", {"2|ki lô mét|0"}},
        {"mm", {"2|mi li mét|0", "1|mét|0"}},
        {"min", {"2|mile|-10000", "1|mét|0", "3|phút|0"}},
        {"mm2", {"2|mi li mét|0", "3|mi li mét vuông|0", "1|mét|0"}},
        {"km/h", {"4|ki lô mét  trên  giờ|0", "2|ki lô mét|0"}},
        {"kg/m³", {"4|ki lô gam  trên  mét|0", "5|ki lô gam  trên  mét khối|0", "2|ki lô gam|0"}},
        {"mb/s",
         {"4|mê ga bai  trên  giây|-10000", "2|mê ga bai|-10000", "4|mê ga bit trên giây|-10000",
          "4|mi li bai  trên  giây|0", "2|mi li bai|0", "1|mét|0"}},
        {"Mb/s", {"4|mê ga bit trên giây|-10000", "4|mê ga bai  trên  giây|0", "2|mê ga bai|0"}},
        {"°C", {"2|độ C|-10000", "1|độ|-10000"}},
        {"ha", {"2|héc ta|-10000", "1|giờ|0"}},
        {"µm", {"2|mi crô mét|0"}},
        {"μm", {"2|mi cờ rô mét|0"}},
        {"ω", {"1|ohm|0"}},
        {"Ω", {"1|ôm|0"}},
        {"\u2126", {"1|ôm|0"}},
        {"km/", {"2|ki lô mét|0"}},
        {"km/ h", {"2|ki lô mét|0"}},
        {"km\u2044h", {"2|ki lô mét|0"}},
        {"KM", {}},
        {"Km", {}},
        {"5", {}},
        {" m", {}},
        {"x", {}},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(unit_readings(text), expected) << text;
    }
    // An adjustment can exceed that of one unit: "ha" alone has -10000, while this compound
    // reaches -20000.
    EXPECT_EQ(unit_readings("kWh/ha").front(), "6|ki lô oát giờ  trên  héc ta|-20000");
}

// The whole text must have the shape, so an end space or a second slash rules it out. A whole part
// is either plain digits or groups of three after dots: "1.234½" passes, "1.23½" and "1234.567½"
// do not. At most one space may stand before the fraction, and digits of other scripts don't
// count.
TEST(ViMeasure, FractionDomainIsTheWrittenShapeOfAFraction) {
    const std::pair<const char *, bool> cases[] = {
        {"1½", true},        {"12 ½", true},       {"½", true},          {" ½", true},
        {"1234567½", true},  {"1.234½", true},     {"12.345.678½", true}, {"1/2", true},
        {"1\u20442", true},  {"12 3/4", true},     {"12  ½", false},     {"1.23½", false},
        {"1234.567½", false}, {"1.234.½", false},  {"1 2½", false},      {"/2", false},
        {"1/", false},       {"1/2/3", false},     {"1/2 ", false},      {"1 /2", false},
        {"1 2 3/4", false},  {"١/٢", false},       {"", false},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(lang::vi::taggers::measure::is_fraction_domain(text::decode_utf8(text)), expected) << text;
    }
}

// A text and the measure candidates at its start.
struct AtStart {
    // Kept next to the candidates because materialize reads the same characters again.
    std::u32string                  chars;
    std::vector<lattice::Candidate> candidates;
};

AtStart measure_at_start(const std::string & text) {
    AtStart at{text::decode_utf8(text), {}};
    Measure().candidates(at.chars, 0, at.candidates);
    return at;
}

// The (end, cost) of every measure candidate at position 0.
std::vector<std::pair<size_t, int64_t>> measure_readings(const std::string & text) {
    std::vector<std::pair<size_t, int64_t>> readings;
    for (const lattice::Candidate & candidate : measure_at_start(text).candidates) {
        // The candidates run leaves the text empty and the id at 0; the tag text is written later
        // by materialize, for the kept candidate.
        EXPECT_TRUE(candidate.text.empty()) << text;
        EXPECT_EQ(candidate.id, 0) << text;
        // Takes the base of 1100000 off the weight to get the cost back: 1090000 gives -10000.
        readings.emplace_back(candidate.end, candidate.weight - 1100000);
    }
    return readings;
}

// A unit reading counts only where its word ends. "mb/s" has six unit readings, but the bare "m"
// is followed by "b", so "5mb/s" keeps five, with ends moved on by the one digit. Equal pairs are
// not merged, as "1/4 kg" shows. Leading zeros pass in "005 km" but not in "05 km" or "000 km",
// and "1990s" gives nothing while "1990 s" and "1995s" do.
TEST(ViMeasure, ReadingsAtAPositionHaveTheirEndsAndCosts) {
    using Readings = std::vector<std::pair<size_t, int64_t>>;
    const std::pair<const char *, Readings> cases[] = {
        {"12 km", {{5, 0}}},
        {"-5 km", {{5, 0}}},
        {"50%", {{3, -10000}}},
        {"0 km", {{4, 0}}},
        {"005 km", {{6, 0}}},
        {"1990 s", {{6, 0}}},
        {"1995s", {{5, 0}}},
        {"3990s", {{5, 0}}},
        {"-1990s", {{6, 0}}},
        {"2,5 kg", {{6, 0}}},
        {"½ l", {{3, 0}}},
        {"1 1/2 m", {{7, 0}}},
        {"1/4 kg", {{6, 0}, {6, 0}}},
        // No unit ends inside a word: not the m of mb, not the g of giá, not the ng of nghìn.
        {"5mb/s", {{5, -10000}, {3, -10000}, {5, -10000}, {5, 0}, {3, 0}}},
        {"2 giá", {}},
        {"5 nghìn km", {{10, 0}}},
        {"12  km", {}},
        {"12\tkm", {}},
        {"\u22125 km", {}},
        {"-", {}},
        {"km", {}},
        {"05 km", {}},
        {"000 km", {}},
        {"1990s", {}},
        {"5 triệu km", {{10, 0}}},
        {"1.000.000.000.000.000.000.000 m", {}},
        {"1234567890123456789012 km", {}},
        {"5, kg", {}},
        {"00,5 kg", {}},
        {"2,5 triệu km", {{12, 0}}},
        {"1.000 1/2 kg", {}},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(measure_readings(text), expected) << text;
    }
}

// The tag text that materializing the first candidate of `end` at position 0 writes.
std::string kept_text(const std::string & text, size_t end, size_t nth = 0) {
    AtStart at = measure_at_start(text);
    for (lattice::Candidate & candidate : at.candidates) {
        // The end is tested first, so nth counts down only on candidates with that end; nth 1
        // therefore means the second of them.
        if (candidate.end == end && nth-- == 0) {
            Measure().materialize(at.chars, 0, candidate);
            return candidate.text;
        }
    }
    return "<none>";
}

// The tag is found again from the candidate's end and cost. For "5mb/s" the candidates ending at 5
// cost -10000, -10000 and 0; the second is a megabit reading, yet it gets the megabyte text of the
// first, which shares its end and cost.
TEST(ViMeasure, KeptCandidateGetsTheTagTextOfItsReading) {
    const struct {
        const char * text;
        size_t       end;
        size_t       nth;
        const char * tag;
    } cases[] = {
        {"12 km", 5, 0, R"(measure { cardinal { integer: "mười hai" } units: "ki lô mét" })"},
        {"-5 km", 5, 0, R"(measure { negative: "true" cardinal { integer: "năm" } units: "ki lô mét" })"},
        {"1.000 km", 8, 0, R"(measure { cardinal { integer: "một nghìn" } units: "ki lô mét" })"},
        {"2,5 kg", 6, 0, R"(measure { decimal { integer_part: "hai" fractional_part: "năm" } units: "ki lô gam" })"},
        {"1,500 kg", 8, 0,
         R"(measure { decimal { integer_part: "một" fractional_part: "năm không không" } units: "ki lô gam" })"},
        {"60 km/h", 7, 0, R"(measure { cardinal { integer: "sáu mươi" } units: "ki lô mét  trên  giờ" })"},
        // Equal end and cost: both candidates get the reading reported first.
        {"1/4 kg", 6, 0, R"(measure { fraction { numerator: "một" denominator: "tư" } units: "ki lô gam" })"},
        {"1/4 kg", 6, 1, R"(measure { fraction { numerator: "một" denominator: "tư" } units: "ki lô gam" })"},
        {"5mb/s", 5, 1, R"(measure { cardinal { integer: "năm" } units: "mê ga bai  trên  giây" })"},
        {"1.000½ kg", 9, 0,
         R"(measure { fraction { integer_part: "một nghìn" numerator: "một" denominator: "hai" } units: "ki lô gam" })"},
    };
    for (const auto & c : cases) {
        EXPECT_EQ(kept_text(c.text, c.end, c.nth), c.tag) << c.text;
    }
}

// End 5 and weight 1100000 match a real reading of "12 km", so only the text already present keeps
// materialize from writing a tag.
TEST(ViMeasure, CandidateWithTextKeepsIt) {
    const std::u32string chars = text::decode_utf8("12 km");
    lattice::Candidate candidate{"kept", 5, 1100000, 0};
    Measure().materialize(chars, 0, candidate);
    EXPECT_EQ(candidate.text, "kept");
}

// A cost below -1100000 gives a weight that wraps like an unsigned 64-bit sum.
TEST(ViMeasure, WeightWrapsAndGivesItsCostBack) {
    using lang::vi::taggers::measure::cost_of;
    using lang::vi::taggers::measure::weight_of;
    // 1100000 - 1200000 is -100000, which as an unsigned 64-bit value is 2^64 - 100000; the sum is
    // written this way because 2^64 itself doesn't fit.
    EXPECT_EQ(static_cast<uint64_t>(weight_of(-1200000)), UINT64_MAX - 100000 + 1);
    // Materializing depends on this round trip, since a candidate stores the weight and not the
    // cost.
    EXPECT_EQ(cost_of(weight_of(-1200000)), -1200000);
    EXPECT_EQ(weight_of(-10000), 1090000);
}

// The candidates run and a run that writes every tag text report the same readings in the
// same order, and each written text is spoken.
TEST(ViMeasure, RunsWithAndWithoutTextAgree) {
    const std::u32string chars = text::decode_utf8(
        "12 km -5 km 50% 1.000 km 1.000.000 m 2,5 kg 1.5 kg 1,500 kg 1.000,5 kg 0,5 kg ½ l 1½ kg 1 ½ kg 1/4 kg "
        "1/45 kg 1 1/2 m 1⁄2 kg 1.000½ kg 60 km/h kg/m³ 5mb/s 5 Mb/s 5 kWh/ha 30 °C 1990 s 1995s 3990s -1990s "
        "5 nghìn km 20 mm2 10 Ω 5 µm 5 μm 3 ‰");
    for (size_t position = 0; position < chars.size(); ++position) {
        std::vector<lattice::Candidate> candidates;
        Measure().candidates(chars, position, candidates);
        std::vector<std::pair<size_t, int64_t>> written;
        // Reports each reading together with its tag text, where the candidates run above gives
        // only end and weight.
        Measure::scan_selected(chars, position, std::nullopt, true, [&](size_t end, std::string tag, int64_t cost) {
            written.emplace_back(end, cost);
            EXPECT_TRUE(lang::vi::taggers::range::verbalize_tagged(tag).has_value()) << tag;
        });
        // Stops the test on a mismatch, as the loop below indexes both lists with the same i.
        ASSERT_EQ(written.size(), candidates.size()) << position;
        for (size_t i = 0; i < written.size(); ++i) {
            EXPECT_EQ(written[i].first, candidates[i].end) << position;
            EXPECT_EQ(lang::vi::taggers::measure::weight_of(written[i].second), candidates[i].weight) << position;
        }
    }
}

std::vector<std::pair<size_t, int64_t>> endpoint_readings(const std::string & text) {
    const std::u32string chars = text::decode_utf8(text);
    std::vector<lang::vi::taggers::range::Endpoint> out;
    lang::vi::taggers::range::scan_any_endpoint(chars, 0, out);
    std::vector<std::pair<size_t, int64_t>> readings;
    for (const auto & endpoint : out) {
        // Endpoints carry their spoken text from the scan on, unlike measure candidates.
        EXPECT_FALSE(endpoint.spoken.empty()) << text;
        readings.emplace_back(endpoint.end, endpoint.cost);
    }
    return readings;
}

// The order follows the kinds of reading, neither the end nor the cost. In "năm 200 TCN" the year
// may stop after each digit, at 5, 6 and 7, or take in the era and end at 11.
TEST(ViRange, EndpointsComeByKindInScanOrder) {
    using Readings = std::vector<std::pair<size_t, int64_t>>;
    const std::pair<const char *, Readings> cases[] = {
        // Cardinals 1 and 12, then hours 12 with the minutes 30 (a single minute digit is no time).
        {"12:30", {{1, 0}, {2, 0}, {5, 0}}},
        // The grouped cardinal, the digit 1, then the decimals 1.0 and 1.00 (not 1.000).
        {"1.000", {{5, -300000}, {1, 0}, {3, 0}, {4, 0}}},
        // 0.500 is no grouped number.
        {"0.500", {{1, 0}, {3, 0}, {4, 0}}},
        // The digit, then triệu after tr and tỷ after t.
        {"5tr", {{1, 0}, {3, 0}, {2, 0}}},
        {"5 km", {{1, 0}, {4, 0}}},
        // Each amount with its per-unit suffix first, then without it, at the same cost.
        {"5đ/kg", {{1, 0}, {5, 0}, {2, 0}, {5, 100000}, {2, 100000}}},
        {"$5", {{2, 0}}},
        // The negative whole number, then the amount.
        {"−5 đ", {{2, 0}, {4, 100000}}},
        {"năm 200 TCN", {{5, 0}, {6, 0}, {7, 0}, {11, 0}}},
        {"x", {}},
        {"", {}},
    };
    for (const auto & [text, expected] : cases) {
        EXPECT_EQ(endpoint_readings(text), expected) << text;
    }
    const std::u32string chars = text::decode_utf8("2tr5");
    std::vector<lang::vi::taggers::range::Endpoint> out;
    lang::vi::taggers::range::scan_any_endpoint(chars, 0, out);
    ASSERT_FALSE(out.empty());
    // The digit after "tr" counts hundreds of thousands: 2 million and 5 give 2,500,000. This
    // reading comes last and covers all four characters.
    EXPECT_EQ(out.back().spoken, "hai triệu năm trăm nghìn");
    EXPECT_EQ(out.back().end, 4u);
}

// Anything but one complete token of a known kind gives nullopt: empty text, two tokens in a row,
// an unknown name or a missing closing brace.
TEST(ViRange, TaggedTextIsSpokenOnlyAsOneKnownToken) {
    using lang::vi::taggers::range::verbalize_tagged;
    EXPECT_EQ(verbalize_tagged(R"(cardinal { integer: "mười hai" })"), "mười hai");
    EXPECT_EQ(verbalize_tagged(""), std::nullopt);
    EXPECT_EQ(verbalize_tagged(R"(cardinal { integer: "một" } decimal { fractional_part: "năm" })"), std::nullopt);
    EXPECT_EQ(verbalize_tagged(R"(unknown { integer: "một" })"), std::nullopt);
    EXPECT_EQ(verbalize_tagged(R"(cardinal { integer: "một")"), std::nullopt);
}

std::vector<lattice::Candidate> range_candidates(const std::string & text) {
    const std::u32string chars = text::decode_utf8(text);
    std::vector<lattice::Candidate> out;
    lang::vi::taggers::range::Range().candidates(chars, 0, out);
    return out;
}

// A left endpoint pairs only if it ends right at the dash or at the one space before it. "1.000"
// has endpoints at 5, 1, 3 and 4, and just the one at 5 fits; "2.000" offers four on the right,
// which makes 1 × 4 candidates.
TEST(ViRange, CandidatesPairEveryLeftWithEveryRightEndpoint) {
    const std::vector<lattice::Candidate> digits = range_candidates("1-2");
    ASSERT_EQ(digits.size(), 1u);
    EXPECT_EQ(digits[0].text, R"(name: "một đến hai")");
    EXPECT_EQ(digits[0].end, 3u);
    EXPECT_EQ(digits[0].weight, 1100000);
    EXPECT_EQ(digits[0].id, 0);
    // One left endpoint reaches the dash; the right side has four readings.
    const std::vector<lattice::Candidate> grouped = range_candidates("1.000-2.000");
    ASSERT_EQ(grouped.size(), 4u);
    EXPECT_EQ(grouped[0].text, R"(name: "một nghìn đến hai nghìn")");
    // The costs of both ends add up: each grouped number has -300000, so the pair takes 600000 off
    // the base weight.
    EXPECT_EQ(grouped[0].weight, 1100000 - 600000);
    EXPECT_EQ(range_candidates("1 – 2").size(), 1u);
    // One plain space on each side of the dash is the limit; a second space, a tab or a no-break
    // space prevents the range, as does a missing right endpoint.
    for (const char * none : {"1  - 2", "1 -  2", "1\t-2", "1\u00A0-2", "1-", "1- ", "12", "a-b"}) {
        EXPECT_TRUE(range_candidates(none).empty()) << none;
    }
}

}  // namespace
