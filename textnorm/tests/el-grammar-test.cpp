// The Greek grammar object: where the union proposes candidates, how materialize writes
// them by id, the punctuation classifier and the verbalizer.

#include "lang.h"
#include "lang/el/mod.h"
#include "lang/el/write_tags.h"
#include "tag-fields.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace el = talvex_textnorm::lang::el;
namespace tc = talvex_textnorm::lang::el::taggers::tokenize_and_classify;
using talvex_textnorm::lattice::Candidate;
using textnorm_test::dict;
using textnorm_test::str;

const talvex_textnorm::pipeline::Grammar & greek() {
    return el::grammar();
}

const talvex_textnorm::lattice::Classifier & union_classifier() {
    return *greek().classifiers().at(0);
}

// Offsets count code points, not bytes, because the text is UTF-32.
std::vector<Candidate> candidates(const std::u32string & chars, size_t pos) {
    std::vector<Candidate> out;
    union_classifier().candidates(chars, pos, out);
    return out;
}

// Text is left out of the comparison. The id is needed because two readings can share both end and
// weight, as "1.000" does below.
bool has(const std::vector<Candidate> & list, size_t end, int64_t weight, int32_t id) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Candidate & c) { return c.end == end && c.weight == weight && c.id == id; });
}

// The words of a materialized name tag, blanks back in place.
std::string materialized(const std::u32string & chars, size_t start, Candidate candidate) {
    // The candidate was passed by value, so writing its text here leaves the caller's copy
    // unchanged.
    union_classifier().materialize(chars, start, candidate);
    const std::string prefix = "name: \"";
    if (candidate.text.compare(0, prefix.size(), prefix) != 0) {
        // A tag that is not a name comes back in angle brackets, so it cannot pass for spoken
        // words in a comparison.
        return "<" + candidate.text + ">";
    }
    // The extra 1 drops the closing quote.
    std::string words = candidate.text.substr(prefix.size(), candidate.text.size() - prefix.size() - 1);
    for (size_t at = words.find("\u00A0"); at != std::string::npos; at = words.find("\u00A0")) {
        // U+00A0 takes two bytes in UTF-8, so two bytes give way to one space.
        words.replace(at, 2, " ");
    }
    return words;
}

TEST(ElGrammar, IsRegisteredUnderItsCode) {
    const talvex_textnorm::pipeline::Grammar * g = talvex_textnorm::lang::grammar("el");
    // A fatal assertion, since the lines after it dereference the pointer.
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->code(), "el");
    EXPECT_EQ(g->shape().kind, 4);
    EXPECT_EQ(g->classifiers().size(), 8u);
    EXPECT_NE(g->punct(), nullptr);
}

// Position 1 is inside a word and 3 is the blank itself, so neither starts a token. Position 5
// follows the bracket and 8 follows the opening quotation mark. A leading U+00A0 starts nothing
// either.
TEST(ElGrammar, TokensStartOnlyAfterSpaceOrMark) {
    const std::u32string word = U"αβγ (5 «7";
    EXPECT_TRUE(candidates(word, 1).empty());
    EXPECT_TRUE(candidates(word, 3).empty());
    EXPECT_FALSE(candidates(word, 0).empty());
    EXPECT_FALSE(candidates(word, 5).empty());
    EXPECT_FALSE(candidates(word, 8).empty());
    EXPECT_TRUE(candidates(U"\u00A05", 0).empty());
}

TEST(ElGrammar, WhereCandidatesEnd) {
    // Ends are exclusive: 4 stops after the word and 5 takes in its full stop. The size check
    // rules out further candidates, such as one reaching past the blank.
    const std::vector<Candidate> word = candidates(U"λέξη. x", 0);
    ASSERT_EQ(word.size(), 2u);
    EXPECT_TRUE(has(word, 4, tc::VERBATIM_WEIGHT, tc::VERBATIM));
    EXPECT_TRUE(has(word, 5, tc::VERBATIM_WEIGHT, tc::VERBATIM));

    const std::vector<Candidate> number = candidates(U"123 ", 0);
    ASSERT_EQ(number.size(), 2u);
    EXPECT_TRUE(has(number, 3, 1100000, tc::CARDINAL));
    EXPECT_TRUE(has(number, 3, tc::VERBATIM_WEIGHT, tc::VERBATIM));

    const std::vector<Candidate> time = candidates(U"12:30", 0);
    EXPECT_TRUE(has(time, 5, 1040000, tc::TIME));
    EXPECT_TRUE(has(time, 5, tc::SCORE_WEIGHT, tc::WHITELIST));
    EXPECT_TRUE(has(candidates(U"0:00", 0), 4, 1040000, tc::ZERO));

    EXPECT_TRUE(has(candidates(U"5 χλμ", 0), 5, 1060000, tc::MEASURE));
    // The noun is not a unit, so each candidate must stop after the digit instead of joining the
    // two words.
    for (const Candidate & c : candidates(U"5 βιβλία", 0)) {
        EXPECT_EQ(c.end, 1u);
    }
    // The heading word has 8 letters, the blank 1 and the numeral 2, hence end 11. Both readings
    // cover the same span and differ in id and weight. After an ordinary word, as in the loop
    // below, the numeral is not joined.
    const std::vector<Candidate> chapter = candidates(U"Κεφάλαιο IV", 0);
    EXPECT_TRUE(has(chapter, 11, 1020000, tc::ROMAN));
    EXPECT_TRUE(has(chapter, 11, 1520000, tc::ROMAN_CHAPTER_ORDINAL));
    for (const Candidate & c : candidates(U"Λέξη IV", 0)) {
        EXPECT_EQ(c.end, 4u);
    }
    const std::vector<Candidate> percent = candidates(U"20%", 0);
    EXPECT_TRUE(has(percent, 3, 1060000, tc::MEASURE));
    EXPECT_TRUE(has(candidates(U"2α", 0), 2, 1090000, tc::DECIMAL_CORE));
    EXPECT_TRUE(has(candidates(U"1.000", 0), 5, 1080000, tc::DECIMAL));
    EXPECT_TRUE(has(candidates(U"1.000", 0), 5, 1080000, tc::DECIMAL_CORE));
    EXPECT_TRUE(has(candidates(U"+30 210 1234567", 0), 15, 1010000, tc::TELEPHONE));
    EXPECT_TRUE(has(candidates(U"+30 210 1234567", 0), 15, 1110000, tc::TELEPHONE_GREEK_CODE));
}

// The mixed offsets count after the sign and stop at 16 bytes.
TEST(ElGrammar, MixedFractionOffsets) {
    // The id carries the offset at which the numerator starts. With the sign skipped, "2 1/3" has
    // it at 2, giving MIXED + 2, while the end of 6 still counts the sign.
    const std::vector<Candidate> negative = candidates(U"-2 1/3", 0);
    EXPECT_TRUE(has(negative, 6, 1070000, tc::MIXED + 2));
    const std::vector<Candidate> long_whole = candidates(U"12345678901234 1/2", 0);
    // Offsets go up to 16, so ids stay below base + 17. Fourteen digits and a blank put the
    // numerator at 15, which still fits.
    for (const Candidate & c : long_whole) {
        EXPECT_TRUE(c.id < tc::MIXED + 17 || (c.id >= tc::MIXED_RATIO && c.id < tc::MIXED_RATIO + 17)) << c.id;
    }
    EXPECT_TRUE(has(long_whole, 18, 1070000, tc::MIXED + 15));
}

TEST(ElGrammar, MaterializeByIdAndWeight) {
    EXPECT_EQ(materialized(U"1:2", 0, {"", 3, tc::SCORE_WEIGHT, tc::WHITELIST}), "ένα προς δύο");
    // The id alone decides the words here: ZERO gives the word for zero although the text is
    // "abc".
    EXPECT_EQ(materialized(U"abc", 0, {"", 3, 1040000, tc::ZERO}), "μηδέν");
    EXPECT_EQ(materialized(U"3,5", 0, {"", 3, tc::DECIMAL_CORE_WEIGHT, tc::DECIMAL_CORE}), "τρία κόμμα πέντε");
    // The id is the same as in the line above, but the weight differs, and the result is an
    // ordinal instead of a decimal.
    EXPECT_EQ(materialized(U"2α", 0, {"", 2, 1090000, tc::DECIMAL_CORE}), "δεύτερα");
    // Offset 2 splits the text into whole number 1 and numerator 12345. The MIXED_RATIO case below
    // splits "123 1/3" at 4 and reads the fraction as a ratio.
    EXPECT_EQ(materialized(U"1 12345/8", 0, {"", 9, 1070000, tc::MIXED + 2}),
              "ένα και δώδεκα χιλιάδες τριακόσια σαράντα πέντε όγδοα");
    EXPECT_EQ(materialized(U"123 1/3", 0, {"", 7, 1570000, tc::MIXED_RATIO + 4}),
              "εκατόν είκοσι τρία και ένα προς τρία");
    EXPECT_EQ(materialized(U"Κεφάλαιο", 0, {"", 8, tc::VERBATIM_WEIGHT, tc::VERBATIM}), "Κεφάλαιο");
    Candidate iso{"", 10, 1050000, tc::ISO_DATE};
    union_classifier().materialize(U"2020-03-15", 0, iso);
    EXPECT_EQ(iso.text, "date { year: \"δύο χιλιάδες είκοσι\" month: \"Μαρτίου\" day: \"δεκαπέντε\" }");
    // The writing state must be off again once materialize has returned.
    EXPECT_FALSE(el::writing_tags());
}

TEST(ElGrammar, GreekPunctuation) {
    const talvex_textnorm::lattice::Classifier & punct = *greek().punct();
    std::vector<Candidate> out;
    punct.candidates(U"\u0387", 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].end, 1u);
    EXPECT_EQ(out[0].weight, 1100000);
    EXPECT_EQ(out[0].id, 0);
    punct.materialize(U"\u0387", 0, out[0]);
    EXPECT_EQ(out[0].text, "name: \"\u0387\"");
    // The vector still holds the earlier candidate, which would make the emptiness check below
    // fail.
    out.clear();
    punct.candidates(U"\\", 0, out);
    EXPECT_TRUE(out.empty());
}

// Names need U+00A0 between words, so a plain blank or an empty value gives nullopt. A date needs
// exactly day, month and year in that order; an extra field, an empty value or a quote inside a
// value refuses it.
TEST(ElGrammar, Verbalize) {
    const talvex_textnorm::pipeline::Grammar & g = greek();
    EXPECT_EQ(g.verbalize({str("name", "ένα\u00A0προς\u00A0δύο")}), std::optional<std::string>("ένα προς δύο"));
    EXPECT_EQ(g.verbalize({str("name", "ένα προς")}), std::nullopt);
    EXPECT_EQ(g.verbalize({str("name", "")}), std::nullopt);
    EXPECT_EQ(g.verbalize({dict("date", {str("day", "Δ"), str("month", "Μ"), str("year", "Υ")})}),
              std::optional<std::string>("Δ Μ Υ"));
    EXPECT_EQ(g.verbalize({dict("date", {str("year", "Υ"), str("month", "Μ"), str("day", "Δ")})}), std::nullopt);
    EXPECT_EQ(g.verbalize({dict("date", {str("day", "Δ"), str("month", "Μ"), str("year", "Υ"), str("x", "y")})}),
              std::nullopt);
    EXPECT_EQ(g.verbalize({dict("date", {str("day", "Δ"), str("month", ""), str("year", "Υ")})}), std::nullopt);
    EXPECT_EQ(g.verbalize({dict("date", {str("day", "Δ\""), str("month", "Μ"), str("year", "Υ")})}), std::nullopt);
}

// Every candidate the search proposes over a varied text is written again at materialize,
// to the same tag each time.
TEST(ElGrammar, EveryCandidateMaterializes) {
    const std::u32string chars = talvex_textnorm::text::decode_utf8(
        "Στις 15.3.2020 και 15 Μαρτίου 2020 (2020-03-15) στις 9:30 π.μ. - 0:00, 12:30 και 1:2 πλήρωσε 2,50 € ή "
        "0,5 € ή 5k $ και -5 € για 3 km, 1-2 h, ~5 km, 20% και ½ l. Κεφάλαιο IV, XIX αι., Δρ Abc, κ.λ.π., "
        "No. 5, 2+3, 4=4, x^2, 5G, AB-12-CD. Τηλ. +30 210 1234567, (210) 1234567, 210-1234567. "
        "Γράψτε στο info@example.gr ή https://abc.gr/x?y=1 ή 1.9.2.1. 1ος, 2η, 3,14, 1.234,5, -3,5, 2/3, "
        "2 1/3, -1/2, 1/101, 5 με 10, 1980s, δεκαετία του '80, 500 π.Χ., 007, ~-5, ±2.");
    size_t count = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        for (const Candidate & c : candidates(chars, pos)) {
            // Both runs start from the untouched candidate, so the second cannot reuse text left
            // by the first. Equal results show that writing one tag does not alter the next.
            Candidate first = c;
            union_classifier().materialize(chars, pos, first);
            Candidate second = c;
            union_classifier().materialize(chars, pos, second);
            EXPECT_FALSE(first.text.empty()) << pos << " " << c.end << " id " << c.id;
            EXPECT_EQ(first.text, second.text);
            ++count;
        }
    }
    // Without this floor the test would pass even if no candidates were proposed and the loop body
    // never ran.
    EXPECT_GT(count, 200u);
    EXPECT_FALSE(el::writing_tags());
}

}  // namespace
