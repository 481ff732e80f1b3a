// English measures: units and their forms, number pairs, the measure verbalizer, and the
// tagger's readings written at once and from the stash.

#include "en-lazy-check.h"
#include "lang/en/taggers/measure.h"
#include "lang/en/verbalizers/measure.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace tn = talvex_textnorm;
namespace measure = tn::lang::en::taggers::measure;
namespace lazy = tn::lang::en::lazy;

// The no-break blank takes two bytes in UTF-8 and joins the words of one unit, so that a unit text
// has no ordinary blank inside.
const std::string NBSP = "\xC2\xA0";

// Lets expected texts be written with plain blanks. Going byte by byte does not harm longer
// characters, because no byte of a multi-byte UTF-8 character equals a blank.
std::string nb(std::string text) {
    std::string out;
    for (char c : text) {
        out += c == ' ' ? NBSP : std::string(1, c);
    }
    return out;
}

// The keys of the UNIT rows that graph_unit reports at 0, with their ends.
std::vector<std::pair<std::string, size_t>> unit_matches(const std::u32string & text) {
    std::vector<std::pair<std::string, size_t>> out;
    // Matches come through a callback that gives the end and the row number, so the same key can
    // appear twice when two rows share it.
    measure::graph_unit(text, 0,
                        [&](size_t end, uint16_t row) { out.emplace_back(measure::UNIT().rows[row].key, end); });
    return out;
}

// The units texts of the readings at 0, by end.
std::vector<std::pair<size_t, std::string>> unit_readings(const std::u32string & text, bool plural) {
    // The lazy mode must be off, since the entries collected below are compared by their text.
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    tn::lang::en::graph_utils::Outs<measure::UnitR> out;
    measure::units(text, 0, plural, out);
    std::vector<std::pair<size_t, std::string>> readings;
    for (const auto & e : out.entries) {
        readings.emplace_back(e.end, e.text);
    }
    return readings;
}

// Hands the fields inside the measure class straight to its verbalizer. A token that does not
// parse looks the same here as a refused one.
std::optional<std::string> verbalize(const std::string & token) {
    const std::optional<std::vector<tn::tag::FieldList>> tokens = tn::tag::parse(token);
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    return tn::lang::en::verbalizers::measure::measure((*tokens)[0][0].value.dict);
}

}  // namespace

// Rows are checked by number because a key is not unique: "tb" stands at both 76 and 124.
// Inserting or moving a row shifts those after it and breaks these numbers.
TEST(EnglishUnits, TableRowsAndForms) {
    const auto & unit = measure::UNIT();
    ASSERT_EQ(unit.rows.size(), 306u);
    const std::vector<std::pair<size_t, std::string>> rows = {
        {0, "amu"}, {28, "\""},  {56, "cu mi"}, {76, "tb"},   {84, "\xCF\x89"},   {100, "h"},
        {102, "hp"}, {124, "tb"}, {134, "svc"}, {135, "tbsp"}, {138, "W"}, {139, "mins"},
    };
    for (const auto & [index, key] : rows) {
        EXPECT_EQ(unit.rows[index].key, key) << index;
    }
    // The forms share the row numbers of UNIT. Only the noun takes the plural, as in "square
    // feet", and "horsepower" and "percent" are the same in both.
    const std::vector<std::tuple<size_t, std::string, std::string>> forms = {
        {23, "foot", "feet"},
        {5, nb("degree Celsius"), nb("degrees Celsius")},
        {73, nb("square foot"), nb("square feet")},
        {214, nb("fluid ounce"), nb("fluid ounces")},
        {102, "horsepower", "horsepower"},
        {85, "atmosphere", "atmospheres"},
        {38, "kilometer", "kilometers"},
        {100, "hour", "hours"},
        {70, "percent", "percent"},
        {140, "hour", "hours"},
    };
    for (const auto & [index, singular, plural] : forms) {
        EXPECT_EQ(measure::UNIT_FORMS()[index].first, singular) << index;
        EXPECT_EQ(measure::UNIT_FORMS()[index].second, plural) << index;
    }
    EXPECT_EQ(measure::UNIT_LOWER().rows[42].key, "kw");
    // The weight of this row of the lower-case table equals its row number.
    EXPECT_EQ(measure::UNIT_LOWER().rows[42].weight, 42);
}

// Besides the exact key, a key in all capitals or with a capital first letter is found, but not
// the mixed "kM". One letter gets no such help: "M" finds nothing, while "V" and "v" are separate
// rows. "KW" reports both "kw" and "kW".
TEST(EnglishUnits, ExactAndCapitalisedLookups) {
    using M = std::vector<std::pair<std::string, size_t>>;
    EXPECT_EQ(unit_matches(U"km"), (M{{"km", 2}}));
    EXPECT_EQ(unit_matches(U"KM"), (M{{"km", 2}}));
    EXPECT_EQ(unit_matches(U"Km"), (M{{"km", 2}}));
    EXPECT_EQ(unit_matches(U"kM"), (M{}));
    EXPECT_EQ(unit_matches(U"KW"), (M{{"kw", 2}, {"kW", 2}}));
    EXPECT_EQ(unit_matches(U"M"), (M{}));
    EXPECT_EQ(unit_matches(U"V"), (M{{"V", 1}}));
    EXPECT_EQ(unit_matches(U"v"), (M{{"v", 1}}));
    EXPECT_EQ(unit_matches(U"Sq Ft"), (M{}));
    // Each prefix that is a key is reported too, even inside a word as with "min" below, so the
    // caller has to check whether a match ends at a boundary.
    EXPECT_EQ(unit_matches(U"sq ft"), (M{{"s", 1}, {"sq ft", 5}}));
    // Every row of a key, shorter keys first.
    EXPECT_EQ(unit_matches(U"min"), (M{{"m", 1}, {"mi", 2}, {"min", 3}, {"min", 3}}));
}

// Only the unit before the slash follows the plural flag: "km/h" gives "kilometers per hour" and
// never "hours", and "/kg" stays singular even with the flag set.
TEST(EnglishUnits, Readings) {
    using R = std::vector<std::pair<size_t, std::string>>;
    const std::string per = NBSP + "per" + NBSP;
    EXPECT_EQ(unit_readings(U"km/h", true), (R{{4, "units: \"kilometers" + per + "hour\""}}));
    EXPECT_EQ(unit_readings(U"km/hr", false), (R{{5, "units: \"kilometer" + per + "hour\""}}));
    // Here "km" is followed by a blank, so it can also end there. In "km/h" the slash follows
    // directly and only the full reading is left.
    EXPECT_EQ(unit_readings(U"km / h", true),
              (R{{2, "units: \"kilometers\""}, {6, "units: \"kilometers" + per + "hour\""}}));
    EXPECT_EQ(unit_readings(U"km/ h", true), (R{{5, "units: \"kilometers" + per + "hour\""}}));
    // At most one blank may stand before the slash. Two break the pair, and only the unit before
    // them is read.
    EXPECT_EQ(unit_readings(U"km  / h", true), (R{{2, "units: \"kilometers\""}}));
    EXPECT_EQ(unit_readings(U"kmh", true), (R{}));
    EXPECT_EQ(unit_readings(U"kg/m\u00B2", true), (R{{5, "units: \"kilograms" + per + nb("square meter") + "\""}}));
    EXPECT_EQ(unit_readings(U"/kg", true), (R{{3, "units: \"per" + NBSP + "kilogram\""}}));
    EXPECT_EQ(unit_readings(U"kg", false), (R{{2, "units: \"kilogram\""}}));
    // Two rows have this key, but one output is kept for each end, so a single reading comes back.
    EXPECT_EQ(unit_readings(U"tb", true), (R{{2, "units: \"terabytes\""}}));
}

// A hyphen reads as "to" and a small "x" as "by". The blanks around the "x" must be on both sides
// or on neither, so "2 x4" fails, as do a capital "X" and an en dash.
TEST(EnglishUnits, CardinalPairs) {
    struct Case {
        std::u32string text;
        std::vector<std::pair<size_t, std::string>> readings;
    };
    const auto always = [](std::u32string_view, size_t) { return true; };
    const std::vector<Case> cases = {
        {U"2-3 km", {{3, "two to three"}}},
        {U"1,000-2,000 km", {{11, "one thousand to two thousand"}}},
        {U"2 x 4 ft", {{5, "two by four"}}},
        {U"2x4 ft", {{3, "two by four"}}},
        {U"2 x4 ft", {}},
        {U"2X4 ft", {}},
        {U"2\u20133 km", {}},
    };
    for (const Case & c : cases) {
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        tn::lang::en::graph_utils::Outs<measure::CardR> out;
        // The condition decides which ends are kept: after any blanks there must be a slash or the
        // start of a unit. In "2-3 km" the end after the 2 is dropped because a hyphen follows it.
        measure::card_spans(out, c.text, 0, [](std::u32string_view chars, size_t end) {
            size_t i = end;
            while (i < chars.size() && chars[i] == U' ') {
                ++i;
            }
            // The length is checked first, so a number at the very end of the text gives false
            // without reading past it.
            return i < chars.size() && (chars[i] == U'/' || measure::unit_starts(chars, i));
        });
        std::vector<std::pair<size_t, std::string>> got;
        for (const auto & e : out.entries) {
            got.emplace_back(e.end, e.text);
        }
        EXPECT_EQ(got, c.readings);
    }
    tn::lang::en::graph_utils::Outs<measure::CardR> product;
    {
        const lazy::Restore guard(false, lazy::NO_TARGET, 0);
        // The plus sign turns the lambda, which captures nothing, into a plain function pointer.
        // With each end accepted, the single number is kept beside the product.
        measure::card_spans(product, U"2*3", 0, +always);
    }
    ASSERT_EQ(product.entries.size(), 2u);
    EXPECT_EQ(product.entries[0].text, "two");
    EXPECT_EQ(product.entries[1].text, "two times three");
    // The record keeps the kind of the pair apart from its text.
    EXPECT_EQ(product.entries[1].record.kind, measure::CardR::PRODUCT);
}

// Some fields are markers and are not spoken: the units "math", and the integer "-" that stands in
// for a number before "per hour". Both need preserve_order, and "math" must come first. A cardinal
// may stand before or after its units, but a fraction only before them. Empty units refuse the
// token in either order.
TEST(EnglishMeasureVerbalizer, FieldOrders) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"measure { cardinal { integer: \"five\" } units: \"kilograms\" }", "five kilograms"},
        {"measure { units: \"kilograms\" cardinal { integer: \"five\" } }", "kilograms five"},
        {"measure { cardinal { negative: \"true\" integer: \"three\" } units: \"kilometers\" }",
         "minus three kilometers"},
        {"measure { cardinal { integer: \"-\" } units: \"per" + NBSP + "hour\" preserve_order: true }",
         "per" + NBSP + "hour"},
        {"measure { units: \"math\" cardinal { integer: \"two plus two equals four\" } preserve_order: true }",
         "two plus two equals four"},
        {"measure { cardinal { integer: \"two plus two equals four\" } units: \"math\" preserve_order: true }",
         std::nullopt},
        {"measure { fraction { numerator: \"three\" denominator: \"four\" } units: \"inch\" }", "three quarters inch"},
        {"measure { units: \"inch\" fraction { numerator: \"three\" denominator: \"four\" } }", std::nullopt},
        {"measure { cardinal { integer: \"five\" } units: \"kilograms\" preserve_order: true }", std::nullopt},
        {"measure { units: \"x\" decimal { integer_part: \"one\" fractional_part: \"five\" } preserve_order: true "
         "cardinal { integer: \"one\" } }",
         std::nullopt},
        {"measure { cardinal { integer: \"five\" } units: \"\" }", std::nullopt},
        {"measure { units: \"\" cardinal { integer: \"five\" } }", std::nullopt},
        {"measure { units: \"AK-\" decimal { integer_part: \"four\" fractional_part: \"seven\" } preserve_order: true "
         "}",
         "AK- four point seven"},
    };
    for (const auto & [token, expected] : cases) {
        EXPECT_EQ(verbalize(token), expected) << token;
    }
}

// The texts take different paths through the tagger, such as units, rates, ranges, fractions,
// addresses and equations, so that each has its deferred text compared with the one written at
// once.
TEST(EnglishMeasureTagger, DeferredTextsEqualTheWrittenOnes) {
    const measure::Measure tagger;
    const std::vector<std::u32string> texts = {
        U"5 km",
        U"1 km",
        U"-1 km",
        U"2.5 kg/m\u00B2",
        U"98.5FM",
        U"4.5-star",
        U"1.5X",
        U"/ kg",
        U"per h",
        U"AK-4.7",
        U"6-8 ft",
        U"3/4 \"",
        U"123 Main St, Springfield, IL 62704",
        U"2 + 3 = 5",
        U"x = 5 + 3",
    };
    for (const std::u32string & text : texts) {
        const auto written = en_test::eager(tagger, text, 0);
        // An input without a reading would make the comparison below pass on two empty lists.
        EXPECT_FALSE(written.empty()) << tn::text::encode_utf8(text);
        EXPECT_EQ(en_test::deferred(tagger, text, 0), written) << tn::text::encode_utf8(text);
    }
}

// Each expected value holds the end, the weight and the text of the longest reading, so shorter
// readings at the same start go unchecked here.
TEST(EnglishMeasureTagger, ReadingsAndWeights) {
    const measure::Measure tagger;
    const auto longest = [&](const std::u32string & text) {
        const auto written = en_test::eager(tagger, text, 0);
        std::tuple<size_t, int64_t, std::string> best{0, 0, ""};
        for (const auto & w : written) {
            // The strict comparison keeps the first of several readings with the same end. If
            // there are none, the start value {0, 0, ""} comes back, which is what the refused
            // inputs below expect.
            if (std::get<0>(w) > std::get<0>(best)) {
                best = w;
            }
        }
        return best;
    };
    using W = std::tuple<size_t, int64_t, std::string>;
    // The number one takes the singular unit, and the case below shows that minus one does too.
    EXPECT_EQ(longest(U"1 km"), (W{4, 1100000 + 10, "measure { cardinal { integer: \"one\" } units: \"kilometer\" }"}));
    EXPECT_EQ(
        longest(U"-1 km"),
        (W{5, 1100000 + 10, "measure { cardinal { negative: \"true\" integer: \"one\" } units: \"kilometer\" }"}));
    EXPECT_EQ(longest(U"/kg"),
              (W{3, 1100000,
                 "measure { cardinal { integer: \"-\" } units: \"per" + NBSP + "kilogram\" preserve_order: true }"}));
    // In an address the house number is read in groups, 123 as "one twenty three", and "St" is
    // written out as "Street".
    EXPECT_EQ(longest(U"123 Main St"), (W{11, 1100000,
                                          "measure { units: \"address\" cardinal { integer: \"one twenty three Main "
                                          "Street\" } preserve_order: true }"}));
    // Going on to the city lowers the weight by 1000, to 1099000. The dot after "St" stays in the
    // text.
    EXPECT_EQ(longest(U"123 Main St. Springfield"),
              (W{24, 1100000 - 1000,
                 "measure { units: \"address\" cardinal { integer: \"one twenty three Main Street. Springfield\" } "
                 "preserve_order: true }"}));
    // A negative number is read only before a unit or a slash.
    EXPECT_EQ(longest(U"-98.5 FM"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"1.5 x"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"AK4.7"), (W{0, 0, ""}));
    // The hyphen must touch both the letters and the number: it is missing in the case above, and
    // a blank follows it here.
    EXPECT_EQ(longest(U"AK- 4.7"), (W{0, 0, ""}));
    // One blank after the slash or after "per" is accepted, as "/ kg" and "per h" show in the test
    // above, but two are not.
    EXPECT_EQ(longest(U"/  kg"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"per  kg"), (W{0, 0, ""}));
    // A sum without an equals sign is not read as an equation. The next case has one, and its
    // decimals are spoken with "point".
    EXPECT_EQ(longest(U"2+2"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"2.5+1=3.5"), (W{9, 1100030,
                                        "measure { units: \"math\" cardinal { integer: \"two point five plus one "
                                        "equals three point five\" } preserve_order: true }"}));
    // One letter can stand for an unknown, as in "x = 5 + 3" above, but two letters cannot.
    EXPECT_EQ(longest(U"xy = 3"), (W{0, 0, ""}));
    // A blank-parted "x" between numbers multiplies.
    EXPECT_EQ(longest(U"2 x 3 = 6"),
              (W{9, 1100030,
                 "measure { units: \"math\" cardinal { integer: \"two times three equals six\" } preserve_order: true }"}));
    // An address needs a blank after the number, capitals in the street name and a known street
    // word. The last case fails on its number, which has sixteen digits.
    EXPECT_EQ(longest(U"123-Main St"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"123 main st"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"123 Main Gardens"), (W{0, 0, ""}));
    EXPECT_EQ(longest(U"1234567890123456 Main St"), (W{0, 0, ""}));
}
