// Swedish number words and the readings the number modules build from the text.

#include "lang/sv/cardinal.h"
#include "lang/sv/decimal.h"
#include "lang/sv/fraction.h"
#include "lang/sv/number.h"
#include "lang/sv/ordinal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace number = talvex_textnorm::lang::sv::number;
namespace cardinal = talvex_textnorm::lang::sv::cardinal;
namespace decimal = talvex_textnorm::lang::sv::decimal;
namespace ordinal = talvex_textnorm::lang::sv::ordinal;

std::string words(const char * digits, bool common = false, bool en_million = false) {
    std::string out;
    // The condition runs the conversion before out is read, and on failure anything already
    // written to out is dropped.
    return number::cardinal_into(out, digits, common, en_million) ? out : "<none>";
}

// Each expected reading follows the rules by hand: compounds inside a group of three,
// blanks between groups, "ett" for the multipliers, "er" after a large unit above one.
TEST(SvNumberWords, Cardinals) {
    // Blanks around the digits are accepted but a blank between them is not, and no digits at all
    // is a failure. Leading zeros do not count towards the length. The largest number here has 999
    // in its triljarder group; the next power of ten has no reading.
    const std::pair<const char *, const char *> cases[] = {
        {"0", "noll"},
        {"000", "noll"},
        {" 42 ", "fyrtiotvå"},
        {"7", "sju"},
        {"13", "tretton"},
        {"19", "nitton"},
        {"20", "tjugo"},
        {"21", "tjugoett"},
        {"35", "trettiofem"},
        {"90", "nittio"},
        {"100", "hundra"},
        {"101", "hundraett"},
        {"250", "tvåhundrafemtio"},
        {"1000", "tusen"},
        {"1001", "tusen ett"},
        {"2024", "tvåtusen tjugofyra"},
        {"21000", "tjugoetttusen"},
        {"100000", "hundratusen"},
        {"123456", "hundratjugotretusen fyrahundrafemtiosex"},
        {"1000000", "miljon"},
        {"2500000", "två miljoner femhundratusen"},
        {"12000000000", "tolv miljarder"},
        {"101000000000000", "hundraett biljoner"},
        {"1000000001", "miljard ett"},
        {"999999999999999999999999",
         "niohundranittionio triljarder niohundranittionio triljoner niohundranittionio biljarder "
         "niohundranittionio biljoner niohundranittionio miljarder niohundranittionio miljoner "
         "niohundranittioniotusen niohundranittionio"},
        {"0000000000000000000000000001", "ett"},
        {"1000000000000000000000000", "<none>"},
        {"4 2", "<none>"},
        {"", "<none>"},
    };
    for (const auto & [digits, expected] : cases) {
        // The streamed digits name the failing row, since the whole table shares this one check.
        EXPECT_EQ(words(digits), expected) << digits;
    }
}

// The common flag reaches only the closing one: 1001 gives "tusen en", with "tusen" unchanged. The
// million flag works on each large unit that occurs once, so 1001000000 gets "en" twice.
TEST(SvNumberWords, GenderAndMillionFlags) {
    EXPECT_EQ(words("1", true), "en");
    EXPECT_EQ(words("21", true), "tjugoen");
    EXPECT_EQ(words("1001", true), "tusen en");
    EXPECT_EQ(words("1000000", false, true), "en miljon");
    EXPECT_EQ(words("1001000000", false, true), "en miljard en miljon");
    std::string out;
    // Values past 999 are accepted too and count in hundreds: 1999 is 19 hundreds and 99, and 1050
    // further down is 10 hundreds and 50.
    number::under_thousand(out, 1999, false);
    EXPECT_EQ(out, "nittonhundranittionio");
    // Both calls share the string, so it is emptied to keep the first reading out of the second
    // check.
    out.clear();
    number::under_thousand(out, 1050, false);
    EXPECT_EQ(out, "tiohundrafemtio");
}

TEST(SvNumberWords, Ordinals) {
    // Only the last word takes the ordinal form, as in 1001, "tusen första". Some numbers have no
    // ordinal: 1000 gives "tusende" but 2000 gives no value. Being a multiple of a large unit does
    // not decide it alone, since 200000000 is read and 5000000 is not.
    const std::pair<const char *, const char *> cases[] = {
        {"1", "första"},        {"2", "andra"},           {"3", "tredje"},
        {"11", "elfte"},        {"20", "tjugonde"},       {"21", "tjugoförsta"},
        {"99", "nittionionde"}, {"100", "hundrade"},      {"101", "hundraförsta"},
        {"200", "tvåhundrade"}, {"1000", "tusende"},      {"1001", "tusen första"},
        {"100100", "hundratusen hundrade"},               {"0", "nollte"},
        {"00", "nollte"},       {"1000000", "miljonte"},  {"1000000000", "miljarte"},
        {"200000000", "tvåhundra miljonte"},              {"2000", "<none>"},
        {"21000", "<none>"},    {"5000000", "<none>"},
    };
    for (const auto & [digits, expected] : cases) {
        EXPECT_EQ(number::ordinal(digits).value_or("<none>"), expected) << digits;
    }
}

TEST(SvNumberWords, DigitsRomanAndDenominators) {
    EXPECT_EQ(number::spell_digits("007"), "noll noll sju");
    // Here -1 marks a numeral that must be refused. MMCDXCIX is 2000 + 400 + 90 + 9 = 2499 and
    // passes, while MMD, 2500, is already too large. Fourfold letters, irregular subtractions and
    // small letters are refused as well.
    const std::pair<const char *, int> romans[] = {
        {"XIV", 14}, {"MMCDXCIX", 2499}, {"IIII", -1}, {"IM", -1}, {"VX", -1}, {"MMD", -1}, {"mcm", -1},
    };
    for (const auto & [text, value] : romans) {
        const number::Roman roman = number::roman_to_int(text);
        // The value is used only when valid is set; the cast keeps both branches int, so -1
        // compares as a negative number.
        EXPECT_EQ(roman.valid ? static_cast<int>(roman.value) : -1, value) << text;
    }
    // A word in "del" gains "ar", "halv" gains "a", and "halva", already plural, comes back
    // unchanged.
    const std::pair<const char *, const char *> plurals[] = {
        {"halv", "halva"},  {"fjärdedel", "fjärdedelar"}, {"del", "delar"}, {"sjättedel", "sjättedelar"},
        {"halva", "halva"},
    };
    for (const auto & [word, plural] : plurals) {
        EXPECT_EQ(number::pluralize_fraction_denominator(word), plural) << word;
    }
}

TEST(SvOrdinal, Suffixes) {
    // The letter a goes with a final 1 or 2 except in 11 and 12, while e is also accepted after 1
    // and 2. Capital letters count the same.
    const std::pair<const char *, char32_t> fits[] = {
        {"1", 'a'},  {"2", 'a'},  {"21", 'a'}, {"22", 'A'},  {"101", 'a'}, {"3", 'e'}, {"11", 'e'}, {"12", 'e'},
        {"13", 'e'}, {"20", 'e'}, {"25", 'E'}, {"100", 'e'}, {"0", 'e'},   {"1", 'e'}, {"2", 'e'},
    };
    for (const auto & [digits, letter] : fits) {
        EXPECT_TRUE(ordinal::valid_suffix(digits, letter)) << digits;
    }
    // A leading zero spoils the a suffix, so "01" fails where "1" passes, and without digits even
    // e is refused.
    const std::pair<const char *, char32_t> misfits[] = {
        {"11", 'a'}, {"12", 'a'}, {"3", 'a'}, {"01", 'a'}, {"3", 'x'}, {"", 'e'},
    };
    for (const auto & [digits, letter] : misfits) {
        EXPECT_FALSE(ordinal::valid_suffix(digits, letter)) << digits;
    }
}

// The ends of the digit-run readings at the start of a text.
std::vector<size_t> run_ends(std::u32string_view text) {
    std::vector<size_t> ends;
    // Each end is the offset just past a reading, blanks included, and the order is kept, so the
    // tests also fix the order in which readings are offered.
    for (const cardinal::CardinalRecipe & r : cardinal::digit_runs(text, 0, false, false)) {
        ends.push_back(r.end);
    }
    return ends;
}

TEST(SvCardinal, DigitRunsAndAdjustments) {
    EXPECT_EQ(run_ends(U"1234"), (std::vector<size_t>{1, 2, 3, 4}));
    // Past the first group only whole groups of three are offered: after "12" the next end is 6,
    // then 10, never inside a group.
    EXPECT_EQ(run_ends(U"12 345 678"), (std::vector<size_t>{1, 2, 6, 10}));
    // A group takes three digits and no more, so the reading "1 000" ends at 5 and leaves the last
    // zero.
    EXPECT_EQ(run_ends(U"1 0000"), (std::vector<size_t>{1, 5}));
    // A leading zero is read alone, and below, four digits before a blank cannot open a grouped
    // number. A run of 30 digits yields only 24 readings.
    EXPECT_EQ(run_ends(U"05"), (std::vector<size_t>{1}));
    EXPECT_EQ(run_ends(U"1234 567"), (std::vector<size_t>{1, 2, 3, 4}));
    EXPECT_EQ(run_ends(std::u32string(30, U'9')).size(), 24u);
    // Each large unit that occurs once contributes -1000: 1001000000 has one miljard and one
    // miljon, hence -2000, and two million contributes nothing.
    EXPECT_EQ(cardinal::million_adjustment("1000000"), -1000);
    EXPECT_EQ(cardinal::million_adjustment("1001000000"), -2000);
    EXPECT_EQ(cardinal::million_adjustment("2000000"), 0);
}

TEST(SvCardinal, SerialReadings) {
    const std::pair<std::u32string_view, const char *> cases[] = {
        {U"A4", "cardinal { integer: \"A fyra\" }"},
        {U"COVID-19", "cardinal { integer: \"COVID nitton\" }"},
        {U"abc2.0", "cardinal { integer: \"abc två punkt noll\" }"},
        {U"007X", "cardinal { integer: \"noll noll sju X\" }"},
        {U"10^3", "cardinal { integer: \"tio upphöjt till tre\" }"},
        {U"x^-2", "cardinal { integer: \"x upphöjt till minus två\" }"},
        {U"12-34", "cardinal { integer: \"tolv trettiofyra\" }"},
    };
    for (const auto & [text, tag] : cases) {
        const auto serial = cardinal::render_serial(text, 0);
        // Stops the test here, because the next lines dereference the optional.
        ASSERT_TRUE(serial.has_value());
        EXPECT_EQ(serial->first, text.size());
        EXPECT_EQ(serial->second, tag);
    }
    // The end offset is 2, so a trailing hyphen stays outside the serial. Letters alone or a plain
    // run of digits make no serial.
    EXPECT_EQ(cardinal::render_serial(U"A4-", 0)->first, 2u);
    EXPECT_FALSE(cardinal::render_serial(U"AB", 0).has_value());
    EXPECT_FALSE(cardinal::render_serial(U"123", 0).has_value());
}

TEST(SvDecimal, FieldTexts) {
    // Leading zeros are said one by one and the rest as a number, as in "005"; the four digits of
    // "1415" are said singly.
    EXPECT_EQ(decimal::FractionalRecipe::render(U"5"), "fem");
    EXPECT_EQ(decimal::FractionalRecipe::render(U"05"), "noll fem");
    EXPECT_EQ(decimal::FractionalRecipe::render(U"21"), "tjugoett");
    EXPECT_EQ(decimal::FractionalRecipe::render(U"005"), "noll noll fem");
    EXPECT_EQ(decimal::FractionalRecipe::render(U"125"), "hundratjugofem");
    EXPECT_EQ(decimal::FractionalRecipe::render(U"1415"), "ett fyra ett fem");

    // The first reading of each text with the tag-field text of the money and measure steps.
    const std::pair<std::u32string_view, const char *> cases[] = {
        {U"1,5", "integer_part: \"ett\"  fractional_part: \"fem\""},
        {U",5", " fractional_part: \"fem\""},
        {U"3 miljoner", "integer_part: \"tre\" quantity: \"miljoner\""},
    };
    for (const auto & entry : cases) {
        // The lambda below uses text, and before C++20 a lambda cannot capture a structured
        // binding, so the pair is unpacked into plain variables.
        const std::u32string_view text = entry.first;
        const char * fields = entry.second;
        const cardinal::DigitRuns runs = cardinal::digit_runs(text, 0, false, false);
        std::vector<std::string> rendered;
        decimal::recipes_with_cardinals(text, 0, runs, ',', [&](const decimal::DecimalRecipe & reading) {
            // Readings that stop short of the end are passed over, so the front element is the
            // first one covering the whole text.
            if (reading.end == text.size()) {
                rendered.push_back(reading.render());
            }
        });
        // Calling front() on an empty vector is undefined, so a text without a full reading must
        // end the test first.
        ASSERT_FALSE(rendered.empty());
        EXPECT_EQ(rendered.front(), fields);
    }
}

}  // namespace
