// The Hebrew grammar's classifiers (where spans start, which candidates they carry), tag
// writing and verbalization, and the readings of the code categories.

#include "he-readings.h"
#include "lang/he/electronic.h"
#include "lang/he/mod.h"
#include "lang/he/roman.h"
#include "lang/he/serial.h"
#include "lang/he/telephone.h"
#include "lang/he/whitelist.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace he = talvex_textnorm::lang::he;
namespace lattice = talvex_textnorm::lattice;
namespace text = talvex_textnorm::text;

using he_test::Pairs;
using he_test::pairs;

// Looks a classifier up by its place in the grammar's list. An index past the end throws from
// `at`, so the test fails instead of reading stray memory. The reference points at an object held
// by the grammar, and nothing here copies or frees it.
const lattice::Classifier & classifier(size_t index) {
    return *he::grammar().classifiers().at(index);
}

// These constants are places in `he::grammar().classifiers()`, so they must change together with
// the order of that list. The loops below also rely on WORD coming after the rules they check: `k
// < WORD` means those rules without the word fallback.
constexpr size_t ROMAN_RULES = 3;
constexpr size_t TIME_RULES = 2;
constexpr size_t SERIAL_RULES = 8;
constexpr size_t CARDINAL_RULES = 12;
constexpr size_t WORD = 13;

// Starts from an empty vector for each call, because a classifier adds its results to the vector
// it is given. The sizes checked below therefore count the candidates of one classifier at one
// position.
std::vector<lattice::Candidate> candidates(const lattice::Classifier & c, const std::u32string & chars, size_t pos) {
    std::vector<lattice::Candidate> out;
    c.candidates(chars, pos, out);
    return out;
}

TEST(HeGrammar, ApproximateSignLowersTheReadingsOfTheBody) {
    const std::u32string chars = U"~5 אנשים";
    const std::vector<lattice::Candidate> out = candidates(classifier(CARDINAL_RULES), chars, 0);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].end, 2u);
    // Written as a subtraction to show both parts: 2050000 for the number and 2000000 taken off
    // for the sign, which leaves 50000.
    EXPECT_EQ(out[0].weight, 2050000 - 2000000);
    EXPECT_EQ(out[0].id, 0);
    // `materialize` writes into the candidate it gets, and `out` is const, so a copy is filled.
    lattice::Candidate chosen = out[0];
    classifier(CARDINAL_RULES).materialize(chars, 0, chosen);
    // The text closes one token and opens the next, but leaves out the outermost `tokens { ` and `
    // }`. Wrapped in those, it becomes two complete tokens, one for the sign and one for the
    // number.
    EXPECT_EQ(chosen.text, "name: \"בערך\" } tokens { name: \"חמישה\"");
}

TEST(HeGrammar, WhereSpansStart) {
    // A digit after a letter starts no rule span; the word covers it.
    const std::u32string glued = U"abc5";
    // Position 3 is the digit in "abc5". Stopping before WORD keeps the fallback out, since it is
    // checked separately from position 0.
    for (size_t k = 0; k < WORD; ++k) {
        EXPECT_TRUE(candidates(classifier(k), glued, 3).empty()) << k;
    }
    // The end is exclusive and counted in characters, so 4 means that the last candidate takes the
    // three letters and the digit.
    EXPECT_EQ(candidates(classifier(WORD), glued, 0).back().end, 4u);
    // A colon makes a time span and a score.
    const std::u32string clock = U"12:30";
    // The same five characters get candidates from two classifiers, so a change to one of them
    // must not take the span away from the other. Without the colon, "1230" gives the time
    // classifier nothing.
    EXPECT_EQ(candidates(classifier(TIME_RULES), clock, 0).size(), 1u);
    EXPECT_EQ(candidates(classifier(CARDINAL_RULES), clock, 0).back().weight, 3050000);
    EXPECT_TRUE(candidates(classifier(TIME_RULES), U"1230", 0).empty());
    // A Roman numeral needs its context word.
    EXPECT_TRUE(candidates(classifier(ROMAN_RULES), U"XIV", 0).empty());
    // The span starts at the context word, not at the numeral, which is why position 0 works here
    // and the bare "XIV" gives nothing.
    EXPECT_EQ(candidates(classifier(ROMAN_RULES), U"פרק XIV", 0).size(), 1u);
    // Letters alone fail the serial gate; a letter and a digit pass it.
    EXPECT_TRUE(candidates(classifier(SERIAL_RULES), U"ABC", 0).empty());
    EXPECT_FALSE(candidates(classifier(SERIAL_RULES), U"A1", 0).empty());
    // The backslash is no boundary.
    const std::u32string backslash = U"5\\6";
    // The C++ literal holds three characters: 5, a backslash and 6. Position 0 tests a backslash
    // after the number and position 2 tests one before it.
    EXPECT_TRUE(candidates(classifier(CARDINAL_RULES), backslash, 0).empty());
    EXPECT_TRUE(candidates(classifier(CARDINAL_RULES), backslash, 2).empty());
}

TEST(HeGrammar, WordsAndMarks) {
    const std::u32string approximate = U"~abc";
    const std::vector<lattice::Candidate> out = candidates(classifier(WORD), approximate, 0);
    ASSERT_EQ(out.size(), 2u);
    // The order is part of what is checked: first the word as it stands, then the reading that
    // speaks the sign. The second is 2000000 lower, the same deduction as for "~5".
    EXPECT_EQ(out[0].weight, 100000000);
    EXPECT_EQ(out[1].weight, 98000000);
    lattice::Candidate second = out[1];
    classifier(WORD).materialize(approximate, 0, second);
    EXPECT_EQ(second.text, "name: \"בערך\" } tokens { name: \"abc\"");
    const std::u32string comma = U"a , b";
    // The punctuation classifier is reached through its own accessor, not through an index into
    // the list.
    const lattice::Classifier & marks = *he::grammar().punct();
    const std::vector<lattice::Candidate> mark = candidates(marks, comma, 2);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].weight, 1100000);
    // In "a , b", position 1 is the blank and position 2 the comma. A blank starts no punctuation
    // span.
    EXPECT_TRUE(candidates(marks, comma, 1).empty());
    // Here the bound includes WORD, unlike the loop over "abc5": at a blank even the word fallback
    // must propose nothing.
    for (size_t k = 0; k <= WORD; ++k) {
        EXPECT_TRUE(candidates(classifier(k), comma, 1).empty()) << k;
    }
}

// Every candidate proposed over a varied text materializes to a tag text, the same one
// each time.
TEST(HeGrammar, EveryCandidateMaterializes) {
    // Decoding first makes each position one character, so `pos` and `candidate.end` index the
    // same units. On UTF-8 bytes, a position could fall inside a Hebrew letter.
    const std::u32string chars = text::decode_utf8(
        "ב-5 במאי 2020 ב-10:30 בשעה 10:00-12:30 UTC שילמו ~₪1,500.50 ו $2.5M, 3-5 ק״ג, 36.6°C, 15% ו 5-10% "
        "פרק XIV, המאה ה-XX, v1.2.3 x^2 A-12-B, ד״ר ו מס׳ 5, info@example.co.il https://www.example.com/a "
        "(03) 123-4567 +972-3-1234567 ¾ 1 1/2 3. ה-5 1.25-2.5 2020-01-01 01/01/2020 שנות ה-80 ±5 R&D 192.168.1.1");
    size_t seen = 0;
    for (const lattice::Classifier * c : he::grammar().classifiers()) {
        for (size_t pos = 0; pos < chars.size(); ++pos) {
            for (const lattice::Candidate & candidate : candidates(*c, chars, pos)) {
                // Both copies come from the untouched candidate, so the second call can't lean on
                // the text written by the first. A difference would show that `materialize`
                // depends on state left over from an earlier call.
                lattice::Candidate first = candidate;
                c->materialize(chars, pos, first);
                lattice::Candidate again = candidate;
                c->materialize(chars, pos, again);
                EXPECT_FALSE(first.text.empty()) << text::encode_utf8(chars.substr(pos, candidate.end - pos));
                EXPECT_EQ(first.text, again.text);
                ++seen;
            }
        }
    }
    // Without a lower bound the test would also pass if the classifiers proposed nothing, since
    // the checks inside the loop would not run.
    EXPECT_GT(seen, 100u);
}

TEST(HeGrammar, MaterializeLeavesAnUnknownReadingEmpty) {
    const std::u32string chars = U"5";
    // Asks for a reading that "5" does not have. `materialize` must cope without throwing and
    // leave the text as it came, so an empty text afterwards marks an id with no reading.
    lattice::Candidate beyond{std::string(), 1, 0, 7};
    classifier(CARDINAL_RULES).materialize(chars, 0, beyond);
    EXPECT_TRUE(beyond.text.empty());
}

TEST(HeGrammar, VerbalizesNamesAndDates) {
    // The verbalizing calls are made on the concrete class. `static_cast` does no check at run
    // time, so this holds only while `grammar()` returns a `he::Hebrew`.
    const he::Hebrew & g = static_cast<const he::Hebrew &>(he::grammar());
    // Parsed fields view their tag text, which stays alive here.
    const std::string nbsp = "tokens { name: \"אלף\u00A0ואחת\" }";
    const std::string blank = "tokens { name: \"אלף ואחת\" }";
    const std::string date = "tokens { date { year: \"אלפיים\" month: \"בינואר\" day: \"אחד\" } }";
    const std::string two = "tokens { name: \"בערך\" } tokens { name: \"חמש\" }";
    // Takes the first field of the first token and returns its nested fields by value, because the
    // parse result is a temporary that ends with the statement. `value()` and `at` throw if the
    // tags don't parse or a token is absent.
    const auto inner = [](const std::string & tags) {
        return talvex_textnorm::tag::parse(tags).value().at(0).at(0).value.dict;
    };
    // No-break spaces inside a name come out as ordinary blanks. The same name written with a
    // plain blank is refused on this route, so code that writes tags must join the words with
    // U+00A0.
    EXPECT_EQ(g.verbalize(inner(nbsp)), "אלף ואחת");
    EXPECT_EQ(g.verbalize(inner(blank)), std::nullopt);
    // The date's fields come in another order: only the verbalization of the whole text
    // reaches day, month, year.
    EXPECT_EQ(g.verbalize(inner(date)), std::nullopt);
    // The tags hold year, month, day and the result reads day, month, year, so the reordering
    // happens in `verbalize_split`. Tokens are joined by one blank, as the next check shows.
    EXPECT_EQ(g.verbalize_split(talvex_textnorm::tag::parse(date).value()), "אחד בינואר אלפיים");
    EXPECT_EQ(g.verbalize_split(talvex_textnorm::tag::parse(two).value()), "בערך חמש");
}

TEST(HeGrammar, TelephoneNumbers) {
    // A comma in the words marks a pause between digit groups. The groups follow the written
    // separators: "03-123-45-67" below gives four groups where this number gives three.
    EXPECT_EQ(pairs(he::telephone::readings("(03) 123-4567")),
              (Pairs{{"אפס שלוש, אחת שתיים שלוש, ארבע חמש שש שבע", 950000}}));
    EXPECT_EQ(pairs(he::telephone::readings("050-1234567")),
              (Pairs{{"אפס חמש אפס, אחת שתיים שלוש ארבע חמש שש שבע", 950000}}));
    EXPECT_EQ(he::telephone::readings("03-123-45-67")[0].words, "אפס שלוש, אחת שתיים שלוש, ארבע חמש, שש שבע");
    // These have digits but not an accepted shape: a stray last digit, no area code, and a plus
    // sign with too few digits.
    for (const char * none : {"050 12345678 9", "123-4567", "+12345"}) {
        EXPECT_TRUE(he::telephone::readings(none).empty()) << none;
    }
    EXPECT_EQ(pairs(he::telephone::readings("+972-3-1234567")),
              (Pairs{{"פלוס תשע שבע שתיים שלוש אחת שתיים שלוש ארבע חמש שש שבע", 850000}}));
    // Two readings of one number: the digits in one run at 850000, then grouped with commas at
    // 950000. The order matters to the comparison. The +972 number above has only the ungrouped
    // form.
    EXPECT_EQ(pairs(he::telephone::readings("+1(212)555-1234")),
              (Pairs{{"פלוס אחת שתיים אחת שתיים חמש חמש חמש אחת שתיים שלוש ארבע", 850000},
                     {"פלוס אחת, שתיים אחת שתיים, חמש חמש חמש, אחת שתיים שלוש ארבע", 950000}}));
}

TEST(HeGrammar, RomanNumeralsAndSerialCodes) {
    // XIV is 10 + 4 = 14, read here as a plain number after a word for a chapter. After the word
    // for a king, VIII becomes an ordinal with the article.
    EXPECT_EQ(pairs(he::roman::readings("פרק XIV")), (Pairs{{"פרק ארבע עשרה", 900000}}));
    EXPECT_EQ(pairs(he::roman::readings("Chapter IV")), (Pairs{{"Chapter ארבע", 900000}}));
    EXPECT_EQ(pairs(he::roman::readings("מלך VIII")), (Pairs{{"מלך השמיני", 900000}}));
    // The accepted numerals depend on the context word and have gaps: after this word XVII is
    // refused while XXI is read.
    EXPECT_TRUE(he::roman::readings("מלך XVII").empty());
    EXPECT_EQ(he::roman::readings("מלך XXI")[0].words, "מלך העשרים ואחד");
    // The written article and its hyphen merge into the number word. The next line has the Hebrew
    // maqaf in place of the hyphen. With no written article, a definite context word still brings
    // one, and an indefinite one does not.
    EXPECT_EQ(he::roman::readings("המאה ה-XIX")[0].words, "המאה התשע עשרה");
    EXPECT_EQ(he::roman::readings("במאה ה־XX")[0].words, "במאה העשרים");
    EXPECT_EQ(he::roman::readings("המאה XX")[0].words, "המאה העשרים");
    EXPECT_EQ(he::roman::readings("מאה XX")[0].words, "מאה עשרים");
    EXPECT_TRUE(he::roman::readings("XIV").empty());
    EXPECT_TRUE(he::roman::readings("פרק XXII").empty());
    // A serial number of this kind needs three parts, as "1.2" yields nothing. A leading "v", with
    // or without a blank, lowers the weight by 50000, from 2790000 to 2740000.
    EXPECT_EQ(pairs(he::serial::readings("1.2.3")), (Pairs{{"אחת נקודה שתיים נקודה שלוש", 2790000}}));
    EXPECT_TRUE(he::serial::readings("1.2").empty());
    EXPECT_EQ(pairs(he::serial::readings("v1.2.3")), (Pairs{{"v אחת נקודה שתיים נקודה שלוש", 2740000}}));
    EXPECT_EQ(pairs(he::serial::readings("v 1.2.3")), (Pairs{{"v אחת נקודה שתיים נקודה שלוש", 2740000}}));
    for (const char * square : {"x^2", "x²"}) {
        EXPECT_EQ(pairs(he::serial::readings(square)), (Pairs{{"איקס בריבוע", 1850000}})) << square;
    }
    // The limits of the patterns: an exponent of two digits, another letter than x, and blanks
    // around the sign or the hyphens.
    for (const char * none : {"x^22", "c^2", "x ^2", "A - 12 - B"}) {
        EXPECT_TRUE(he::serial::readings(none).empty()) << none;
    }
    // Letters are spelled by name, but a run of digits is read as one number: 123 becomes one
    // hundred and twenty-three. In "A-12-B" the hyphens are not spoken, yet the weight is 1600000
    // lower than for "12B".
    EXPECT_EQ(pairs(he::serial::readings("AB123")), (Pairs{{"איי בי מאה ועשרים ושלוש", 3460000}}));
    EXPECT_EQ(pairs(he::serial::readings("12B")), (Pairs{{"שתים עשרה בי", 3460000}}));
    EXPECT_EQ(pairs(he::serial::readings("A-12-B")), (Pairs{{"איי שתים עשרה בי", 1860000}}));
}

TEST(HeGrammar, ElectronicAddresses) {
    EXPECT_EQ(pairs(he::electronic::readings("ab@cd.ef")), (Pairs{{"איי בי שטרודל סי די נקודה אי אף", 2960000}}));
    EXPECT_TRUE(he::electronic::readings("a@b@cd.ef").empty());
    // The sum is 5140000. Everything is spoken, including the colon and both slashes of the
    // scheme.
    EXPECT_EQ(pairs(he::electronic::readings("http://ab.cd/x1")),
              (Pairs{{"אייץ' טי טי פי נקודתיים סלאש סלאש איי בי נקודה סי די סלאש אקס אחת", 3 * 1100000 + 1840000}}));
    // Refused are a slash at the end, an empty part between dots or slashes, and a bare name with
    // neither a scheme nor an at sign.
    for (const char * none : {"http://ab.cd/x1/", "http://a..b", "http://a//b", "x.y"}) {
        EXPECT_TRUE(he::electronic::readings(none).empty()) << none;
    }
    EXPECT_EQ(he::electronic::domain_name("xy"), "אקס וואי");
    // Each part is read by itself: 192 and 168 as whole numbers, but 001 digit by digit, because a
    // leading zero would be lost in a count.
    EXPECT_EQ(he::electronic::readings("192.168.001.001")[0].words,
              "מאה ותשעים ושתיים נקודה מאה ושישים ושמונה נקודה אפס אפס אחת נקודה אפס אפס אחת");
}

TEST(HeGrammar, WhitelistReadings) {
    for (const char * doctor : {"ד״ר", "ד\"ר", "Dr", "Dr."}) {
        EXPECT_EQ(pairs(he::whitelist::readings(doctor)), (Pairs{{"דוקטור", 1770000}})) << doctor;
    }
    EXPECT_EQ(pairs(he::whitelist::readings("©")), (Pairs{{"כל הזכויות שמורות", 1850000}}));
    // With a year, the sign and the number form one span at 1730000, which is 120000 below the
    // sign alone.
    EXPECT_EQ(pairs(he::whitelist::readings("© 2024")), (Pairs{{"כל הזכויות שמורות אלפיים עשרים וארבע", 1730000}}));
    for (const char * five : {"מס׳ 5", "#5", "No. 5"}) {
        // `at(0)` throws if there is no reading, where `[0]` on an empty vector would be
        // undefined.
        EXPECT_EQ(he::whitelist::readings(five).at(0).words, "מספר חמש") << five;
    }
    EXPECT_EQ(he::whitelist::readings("pp. 5").at(0).words, "עמודים חמש");
    // A letter right after the number refuses the whole span; it is not cut back to "5".
    EXPECT_TRUE(he::whitelist::readings("מס׳ 5א").empty());
    for (const char * fifty : {"50%", "50 %"}) {
        // The plural form comes first and the singular is 550000 higher. The blank before the sign
        // changes nothing.
        EXPECT_EQ(pairs(he::whitelist::readings(fifty)), (Pairs{{"חמישים אחוזים", 2640000}, {"חמישים אחוז", 3190000}}))
            << fifty;
    }
    // A decimal takes only the singular noun, and the digits after the point are read one at a
    // time, as "2.55%" shows. A point with no digit after it gives no reading.
    EXPECT_EQ(pairs(he::whitelist::readings("2.5%")), (Pairs{{"שתיים נקודה חמש אחוז", 2660000}}));
    EXPECT_EQ(pairs(he::whitelist::readings("2.55%")), (Pairs{{"שתיים נקודה חמש חמש אחוז", 2660000}}));
    EXPECT_EQ(pairs(he::whitelist::readings("2.%")), Pairs{});
    EXPECT_EQ(pairs(he::whitelist::readings("5-10%")), (Pairs{{"חמישה עד עשרה אחוזים", 2640000}}));
    EXPECT_EQ(pairs(he::whitelist::readings("5 – 10%")), (Pairs{{"חמישה עד עשרה אחוזים", 2640000}}));
    // A whole number gets the masculine form first and the feminine 550000 later, while the
    // decimal below has just one reading.
    EXPECT_EQ(pairs(he::whitelist::readings("3 ‰")), (Pairs{{"שלושה פרומיל", 1690000}, {"שלוש פרומיל", 2240000}}));
    EXPECT_EQ(pairs(he::whitelist::readings("0.8 ‰")), (Pairs{{"אפס נקודה שמונה פרומיל", 2660000}}));
    // Single letters on both sides are accepted, even with blanks. Two letters on the left, as in
    // "AB&C", are refused.
    EXPECT_EQ(pairs(he::whitelist::readings("R & D")), (Pairs{{"אר וגם די", 1700000}}));
    EXPECT_TRUE(he::whitelist::readings("AB&C").empty());
    EXPECT_EQ(pairs(he::whitelist::readings("2+2")), (Pairs{{"שתיים ועוד שתיים", 2650000}}));
    // The caret form and the superscript form must give the same words, including the minus.
    for (const char * thousandth : {"10^-3", "10⁻³"}) {
        EXPECT_EQ(he::whitelist::readings(thousandth).at(0).words, "עשר בחזקת מינוס שלוש") << thousandth;
    }
    EXPECT_EQ(pairs(he::whitelist::readings("2^10")), (Pairs{{"שתיים בחזקת עשר", 2670000}}));
    EXPECT_EQ(pairs(he::whitelist::readings("2+2=4")), (Pairs{{"שתיים ועוד שתיים שווה ארבע", 2630000}}));
}

}  // namespace
