// Turkish number words and the readings of cardinals, ordinals, decimals and Roman
// numerals, with their counts.

#include "lang/tr/cardinal.h"
#include "lang/tr/decimal.h"
#include "lang/tr/graph_utils.h"
#include "lang/tr/ordinal.h"
#include "lang/tr/roman.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace tr = talvex_textnorm::lang::tr;
using Strings = std::vector<std::string>;

// A group worth one thousand drops its "bir" while larger scales keep theirs, and a group of zeros
// is silent: 1000001000 splits into 1, 000, 001, 000 and reads "bir milyar bin". Points and blanks
// may group the digits, and grouping also allows a longer number: sixteen digits read here when
// grouped, but the next test refuses sixteen written solid.
TEST(TrNumberWords, CardinalWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"1001", "bin bir"},
        {"1000000", "bir milyon"},
        {"100", "yüz"},
        {"200", "iki yüz"},
        {"0", "sıfır"},
        {"1000001000", "bir milyar bin"},
        {"1.000", "bin"},
        {"1 000", "bin"},
        {"999999999999999",
         "dokuz yüz doksan dokuz trilyon dokuz yüz doksan dokuz milyar dokuz yüz doksan dokuz milyon dokuz yüz "
         "doksan dokuz bin dokuz yüz doksan dokuz"},
        {"1.250.000.000.000.000", "bir katrilyon iki yüz elli trilyon"},
        {"2 000 000 000 000 000", "iki katrilyon"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(tr::graph_utils::cardinal(text).value_or("<none>"), words) << text;
    }
}

// Grouping is strict: the first group may not be empty or start with zero, and each later one has
// exactly three digits, so "10.00", "1.0000" and "1..000" all fail. Seven groups are refused as
// too many, although six are read above.
TEST(TrNumberWords, RejectedNumbers) {
    for (const char * text :
         {"10.00", "1.0000", "1..000", "0123", "1234567890123456", "", "12a", ".100", "1.000.000.000.000.000.000"}) {
        // The parser and the predicate have to refuse the same texts, so each text goes through
        // both.
        EXPECT_FALSE(tr::graph_utils::parse_positive(text)) << text;
        EXPECT_FALSE(tr::graph_utils::is_positive(text)) << text;
    }
    // The narrow no-break space, three bytes in UTF-8, separates groups just as a point or a plain
    // blank does.
    EXPECT_TRUE(tr::graph_utils::is_positive("1\u202F000"));
}

// Only the last word takes the ordinal ending, so 21 gives "yirmi birinci". The ending follows
// vowel harmony, and "dört" softens its last consonant to give "dördüncü".
TEST(TrNumberWords, OrdinalWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"21", "yirmi birinci"}, {"100", "yüzüncü"}, {"4", "dördüncü"}, {"1000", "bininci"}, {"0", "sıfırıncı"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(tr::graph_utils::ordinal(text).value_or("<none>"), words) << text;
    }
}

// A case suffix joins the last word, also after a pair: "3-5'te" ends in "beşte". A dash reads as
// "ila" when the second number is larger, while 5-3 and 2-2 are said number after number; 1000-999
// still reads as a range although it falls. A colon gives no "ila" in 3:5. A sign must touch its
// number, so "~ 5" has no reading.
TEST(TrCardinal, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"05", {"sıfır beş"}},
        {"-7", {"eksi yedi"}},
        {"4'e", {"dörde"}},
        {"2'nci", {"ikinci"}},
        {"6'ncı", {"altıncı"}},
        {"5'te", {"beşte"}},
        {"5'abcdefghijk", {}},
        {"5'Te", {}},
        {"5'e2", {}},
        {"3-5", {"üç ila beş"}},
        {"3 - 5", {"üç ila beş"}},
        {"3:5", {"üç beş"}},
        {"5-3", {"beş üç"}},
        {"2 - 2", {"iki iki"}},
        {"1000-999", {"bin ila dokuz yüz doksan dokuz"}},
        {"3-1'e", {"üç bire"}},
        {"3-5'te", {"üç ila beşte"}},
        {"3-1'e2", {}},
        {"1-2-3", {}},
        {"~5", {"yaklaşık beş"}},
        {"\u00B1-2", {"artı eksi eksi iki"}},
        {"~ 5", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(tr::cardinal::readings(text), readings) << text;
        // The count is a separate call that must equal the number of readings, zero for a refused
        // text included.
        EXPECT_EQ(tr::cardinal::count(text), readings.size()) << text;
    }
}

// The letters after a colon do not shape the result: "5:inci", "5:nci" and "5:a" all read
// "beşinci". The section word is replaced and not copied, so "kısım" and "kap." both come out as
// "bölüm", and that word makes an ordinal even without the point.
TEST(TrOrdinal, Readings) {
    const std::pair<const char *, const char *> cases[] = {
        {"12.", "on ikinci"},         {"1.000.", "bininci"},        {"0.", "sıfırıncı"},
        {"5:inci", "beşinci"},        {"5:nci", "beşinci"},         {"5:a", "beşinci"},
        {"2:inci", "ikinci"},         {"3. bölüm", "üçüncü bölüm"}, {"3 bölüm", "üçüncü bölüm"},
        {"3. kısım", "üçüncü bölüm"}, {"3. kap.", "üçüncü bölüm"},
    };
    for (const auto & [text, words] : cases) {
        EXPECT_EQ(tr::ordinal::readings(text), Strings{words}) << text;
        EXPECT_EQ(tr::ordinal::count(text), 1u) << text;
    }
    // "5'inci" is refused here because this reader takes a colon and no apostrophe; the cardinal
    // reader handles forms such as "2'nci". The section word must be in small letters, follow a
    // blank and stand after the number.
    for (const char * text : {"05.", ".", "5'inci", "Bölüm 3.", "3.bölüm", "3. Bölüm", "1234567890123456."}) {
        EXPECT_EQ(tr::ordinal::readings(text), Strings{}) << text;
        EXPECT_EQ(tr::ordinal::count(text), 0u) << text;
    }
}

TEST(TrDecimal, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"3,14", {"üç virgül on dört", "üç virgül bir dört"}},
        {"3.14", {"üç virgül on dört", "üç virgül bir dört"}},
        {"0,05", {"sıfır virgül sıfır beş"}},
        {"2,00", {"iki virgül sıfır sıfır"}},
        {"2,0", {"iki virgül sıfır"}},
        {"-3,5", {"eksi üç virgül beş"}},
        {"\u22123,5", {"eksi üç virgül beş"}},
        {"--3,5", {}},
        {"1.234,5", {"bin iki yüz otuz dört virgül beş"}},
        {"1.2345", {"bir virgül iki üç dört beş"}},
        {"05,5", {}},
        {",5", {}},
        {"5,", {}},
        {"2,5 milyon", {"iki virgül beş milyon"}},
        {"1.500 milyon", {"bin beş yüz milyon", "bir virgül beş yüz milyon", "bir virgül beş sıfır sıfır milyon"}},
        {"3 biljoner", {"üç biljon"}},
        {"milyon", {}},
        {" milyon", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(tr::decimal::readings(text), readings) << text;
        EXPECT_EQ(tr::decimal::count(text), readings.size()) << text;
    }
    // These compare the two functions with each other only and fix no wording, covering fractions
    // with leading or trailing zeros, a minus and grouped thousands.
    for (const char * text : {"3,14", "0,050", "1,005", "10,100", "-0,5", "1.000,25"}) {
        EXPECT_EQ(tr::decimal::bare_count(text), tr::decimal::bare(text).size()) << text;
    }
    // A span of its own also reads a range of two decimals.
    const std::pair<const char *, Strings> spans[] = {
        {"1,2–3,4", {"bir virgül iki ila üç virgül dört"}},
        {"0,5 - 1,5", {"sıfır virgül beş ila bir virgül beş"}},
        {"1,5-2", {}},
        {"1,25-1,5", {"bir virgül yirmi beş ila bir virgül beş", "bir virgül iki beş ila bir virgül beş"}},
    };
    // Both ends must be decimals, so "1,5-2" has no reading. The readings of the ends multiply:
    // 1,25 has two and 1,5 has one, which gives two for the range.
    for (const auto & [text, readings] : spans) {
        EXPECT_EQ(tr::decimal::span_readings(text), readings) << text;
        EXPECT_EQ(tr::decimal::span_count(text), readings.size()) << text;
    }
}

// The whole text has to match, so a trailing "sonrası" or a point after "Bölüm IV" leaves no
// reading. A numeral before a name or century becomes an ordinal, one after a section word a
// cardinal. Centuries in Roman numerals are read at XXI and refused at XXII, though 22 in digits
// is read.
TEST(TrRoman, Readings) {
    const std::pair<const char *, Strings> cases[] = {
        {"XIX. yüzyıl", {"on dokuzuncu yüzyıl"}},
        {"19. yy.", {"on dokuzuncu yüzyıl"}},
        {"XIX yy", {"on dokuzuncu yüzyıl"}},
        {"XXI. yüzyılda", {"yirmi birinci yüzyılda"}},
        {"XX. yüzyılın", {"yirminci yüzyılın"}},
        {"XIX. yüzyılı", {"on dokuzuncu yüzyılı"}},
        {"XVIII. yüzyıla", {"on sekizinci yüzyıla"}},
        {"22. yüzyıl", {"yirmi ikinci yüzyıl"}},
        {"II. Dünya Savaşı", {"ikinci Dünya Savaşı"}},
        // sultans in the spelling of today
        {"IV. Murat", {"dördüncü Murat"}},
        {"II. Beyazıt", {"ikinci Beyazıt"}},
        {"III. Ahmet", {"üçüncü Ahmet"}},
        // a case suffix after an apostrophe keeps the words as written
        {"II. Mehmet'in", {"ikinci Mehmet'in"}},
        {"II. Dünya Savaşı'nda", {"ikinci Dünya Savaşı'nda"}},
        {"XIX. yüzyıl'da", {"on dokuzuncu yüzyıl'da"}},
        {"II. Ali'nin", {}},
        {"Bölüm IV", {"Bölüm dört"}},
        {"part XX", {"kısım yirmi"}},
        {"Madde V", {"Madde beş"}},
        {"XIX", {}},
        {"XIX.", {}},
        {"XXII. yüzyıl", {}},
        {"022. yüzyıl", {}},
        {"II. dünya savaşı", {}},
        {"Bölüm iv", {}},
        {"Bölüm IV.", {}},
        {"II. Dünya Savaşı sonrası", {}},
    };
    for (const auto & [text, readings] : cases) {
        EXPECT_EQ(tr::roman::readings(text), readings) << text;
        EXPECT_EQ(tr::roman::count(text), readings.size()) << text;
    }
    std::string initials;
    // Stopping at 128 keeps the cast to char lossless and collects the matches in code order,
    // capitals before small letters. Initials outside ASCII are not covered by this check.
    for (char32_t c = 0; c < 128; ++c) {
        if (tr::roman::is_initial(c)) {
            initials.push_back(static_cast<char>(c));
        }
    }
    EXPECT_EQ(initials, "BCEFGHKLMPVbcfkmpv");
    EXPECT_EQ(tr::roman::lead_words().size(), 26u);
    EXPECT_EQ(tr::roman::roman("XVIII").value_or(0), 18u);
    EXPECT_FALSE(tr::roman::roman("xix"));
}

}  // namespace
