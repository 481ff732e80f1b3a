// The German number grammar against a plain reference speller, and the spans of the
// cardinal, ordinal, decimal and fraction taggers.

#include "de-spans.h"

#include "lang/de/taggers/cardinal.h"
#include "lang/de/taggers/decimal.h"
#include "lang/de/taggers/fraction.h"
#include "lang/de/taggers/ordinal.h"
#include "text.h"

#include <gtest/gtest.h>

#include <random>

namespace tn = talvex_textnorm;
namespace de = talvex_textnorm::lang::de;
namespace cardinal = de::taggers::cardinal;
using de_spans::Span;
using de_spans::spans_of;

namespace {

// The grammar and its cost functions take code points, so each UTF-8 literal is decoded before it
// is handed over.
std::u32string u32(std::string_view s) {
    return tn::text::decode_utf8(s);
}

// ---- A reference speller: whole numbers by division, words joined by single spaces ----

const char * const ONES[] = {"", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
// Indexed by the last two digits minus 10, so 10 is entry 0 and 19 is entry 9.
const char * const TEENS[] = {"zehn",     "elf",      "zwölf",     "dreizehn", "vierzehn",
                              "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit. The two empty entries keep the index equal to the digit and are never
// read, because lookups start at 20.
const char * const TENS[] = {"", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
// From 10^6 up: word and plural.
const char * const SCALE_PLURALS[] = {"millionen", "milliarden", "billionen", "billiarden", "trillionen", "trilliarden"};

// Spells one group of three digits, the unit before the ten: 121 gives "ein hundert ein und
// zwanzig". n must stay below 1000, or n / 100 would run past ONES; 0 gives no words at all.
std::vector<std::string> below_thousand(unsigned n) {
    std::vector<std::string> w;
    if (n >= 100) {
        // One is "ein" before another part of the number word and "eins" only at the end of its
        // group, so 101 becomes "ein hundert eins".
        w.push_back(n / 100 == 1 ? "ein" : ONES[n / 100]);
        w.push_back("hundert");
    }
    const unsigned r = n % 100;
    if (r >= 20) {
        // A round ten has neither unit nor "und": 30 is just "dreißig".
        if (r % 10 != 0) {
            w.push_back(r % 10 == 1 ? "ein" : ONES[r % 10]);
            w.push_back("und");
        }
        w.push_back(TENS[r / 10]);
    } else if (r >= 10) {
        w.push_back(TEENS[r - 10]);
    } else if (r > 0) {
        // A lone last digit keeps the full form from ONES, "eins" included. Whether "eins" may
        // stand before a scale word is settled later, in reference_words.
        w.push_back(ONES[r]);
    }
    return w;
}

std::string join(const std::vector<std::string> & words) {
    std::string out;
    for (const std::string & w : words) {
        out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

// Builds the expected text from groups of three digits, highest first, each followed by its scale
// word, then adapts a leading "eins". 1001000 splits into 0, 1, 1 and reads "eins millionen eins
// tausend", which becomes "eine million eins tausend". n must be below 10^24: a ninth group would
// index past SCALE_PLURALS.
std::string reference_words(unsigned __int128 n) {
    // Zero needs its own answer, since the loop below would find no groups and leave the text
    // empty.
    if (n == 0) {
        return "null";
    }
    std::vector<unsigned> groups;  // lowest first
    for (unsigned __int128 m = n; m > 0; m /= 1000) {
        groups.push_back(static_cast<unsigned>(m % 1000));
    }
    std::vector<std::string> words;
    // The index is unsigned, so it is tested before it is decremented; a test for g >= 0 would
    // never end the loop.
    for (size_t g = groups.size(); g-- > 0;) {
        // An empty group contributes neither digits nor its scale word: 1000001 has no "tausend".
        if (groups[g] == 0) {
            continue;
        }
        for (const std::string & w : below_thousand(groups[g])) {
            words.push_back(w);
        }
        if (g == 1) {
            words.push_back("tausend");
        } else if (g >= 2) {
            // Group 2 holds the millions and takes entry 0; group 7, the highest within 24 digits,
            // takes entry 5.
            words.push_back(SCALE_PLURALS[g - 2]);
        }
    }
    std::string text = join(words);
    // A text begins with "eins" and a scale word only if its highest group is exactly 1, so
    // 101000, starting with "ein hundert", is untouched. Trillionen and trilliarden are absent on
    // purpose of the comparison: the grammar is expected to say "eins trillionen", as the worked
    // examples show.
    const std::pair<std::string, std::string> starts[] = {
        {"eins tausend", "ein tausend"},       {"eins millionen", "eine million"},
        {"eins milliarden", "eine milliarde"}, {"eins billionen", "eine billion"},
        {"eins billiarden", "eine billiarde"},
    };
    for (const auto & [from, to] : starts) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. At most one entry fits, so returning at once is enough.
        if (text.rfind(from, 0) == 0) {
            return to + text.substr(from.size());
        }
    }
    return text;
}

// Expected weight of a number: each group that is not empty earns -100 if its last two digits are
// 01, and another -100 if it stands at the millions or above. 1001000 gets -100 for its thousands
// and -200 for its million, -300 in all.
int64_t reference_cost(unsigned __int128 n) {
    // Without this exit a lone 1 would count as a group ending in 01 and cost -100, while the
    // grammar gives single digits 0.
    if (n < 10) {
        return 0;
    }
    int64_t cost = 0;
    for (unsigned g = 0; n > 0; ++g, n /= 1000) {
        const unsigned group = static_cast<unsigned>(n % 1000);
        if (group == 0) {
            continue;
        }
        cost -= group % 100 == 1 ? 100 : 0;
        cost -= g >= 2 ? 100 : 0;
    }
    return cost;
}

// Shrinks each run of blanks to one, because the grammar may leave two where groups are empty and
// the reference never does. A blank at either end is kept, so a stray one there still fails the
// comparison.
std::string collapse_spaces(std::string s) {
    std::string out;
    for (char c : s) {
        if (c != ' ' || out.empty() || out.back() != ' ') {
            out.push_back(c);
        }
    }
    return out;
}

std::string digits_of(unsigned __int128 n) {
    std::string s;
    // The body runs once before the test, so 0 yields "0" and not an empty string.
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n > 0);
    return s;
}

}  // namespace

TEST(GermanNumberGrammar, WorkedExamples) {
    struct Case {
        const char * digits;
        const char * words;
        int64_t      cost;
    };
    const Case cases[] = {
        {"0", "null", 0},
        {"1", "eins", 0},
        {"7", "sieben", 0},
        {"21", "ein und zwanzig", 0},
        {"34", "vier und dreißig", 0},
        {"100", "ein hundert", 0},
        {"101", "ein hundert eins", -100},
        {"1000", "ein tausend", -100},
        {"1001", "ein tausend eins", -200},
        {"2500", "zwei tausend fünf hundert", 0},
        {"21000", "ein und zwanzig tausend", 0},
        {"1000000", "eine million", -200},
        {"1001000", "eine million eins tausend", -300},
        {"2000000", "zwei millionen", -100},
        {"1000000000", "eine milliarde", -200},
        {"1000001000", "eine milliarde eins tausend", -300},
        {"1000000000000", "eine billion", -200},
        {"1000000000000000", "eine billiarde", -200},
        {"1000000000000000000", "eins trillionen", -200},
        {"1000000000000000000000", "eins trilliarden", -200},
        // Only the beginning is rewritten; three spaces between the groups lose one.
        {"1000000001000000000", "eins trillionen  eins milliarden", -400},
        {"1000000000000000000000000", "", 0},
    };
    // Empty expected words mean that the grammar must refuse the digits, as for the 25 digits of
    // 10^24. Starting out with "x" shows both that words are appended to existing text and that a
    // refusal leaves the text as it was.
    for (const Case & c : cases) {
        std::string out = "x";
        const bool ok = cardinal::write_graph(u32(c.digits), out);
        EXPECT_EQ(ok, *c.words != '\0') << c.digits;
        EXPECT_EQ(out, ok ? std::string("x") + c.words : "x") << c.digits;
        EXPECT_EQ(cardinal::graph_cost(u32(c.digits)), ok ? std::optional<int64_t>(c.cost) : std::nullopt) << c.digits;
    }
}

TEST(GermanNumberGrammar, RefusesWhatIsNoNumber) {
    // Covers empty input, leading zeros, a letter, a sign, a blank inside and 25 digits. A single
    // 0 is valid, so only longer runs may not begin with it.
    for (const char * digits : {"", "05", "00", "1a", "-1", "1 000", "1234567890123456789012345"}) {
        std::string out;
        EXPECT_FALSE(cardinal::write_graph(u32(digits), out)) << digits;
        EXPECT_EQ(out, "");
        EXPECT_EQ(cardinal::graph_cost(u32(digits)), std::nullopt) << digits;
    }
}

TEST(GermanNumberGrammar, MatchesTheReferenceUpTo24Digits) {
    // The fixed seed gives the same 3000 numbers on every run, so a failure can be repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 3000; ++i) {
        const size_t length = 1 + static_cast<size_t>(rng() % cardinal::MAX_DIGITS);
        unsigned __int128 n = 0;
        for (size_t d = 0; d < length; ++d) {
            // Zeros often, so that empty groups and rewrites come up.
            const unsigned digit = rng() % 3 == 0 ? 0 : static_cast<unsigned>(rng() % 10);
            // A leading 0 in a longer number is turned into 1, which keeps the chosen length; a
            // one-digit number may still be 0. Other digits are 0 with a chance of 1/3 + 2/3 *
            // 1/10 = 0.4.
            n = n * 10 + (d == 0 && length > 1 && digit == 0 ? 1 : digit);
        }
        const std::string digits = digits_of(n);
        std::string out;
        ASSERT_TRUE(cardinal::write_graph(u32(digits), out)) << digits;
        EXPECT_EQ(collapse_spaces(out), reference_words(n)) << digits;
        EXPECT_EQ(cardinal::graph_cost(u32(digits)), reference_cost(n)) << digits;
    }
}

TEST(GermanNumberGrammar, ThreeDigitWords) {
    struct Case {
        const char *           digits;
        std::optional<int64_t> weight;
        const char *           words;
    };
    const Case cases[] = {
        {"1", 0, "eins"},        {"7", 0, "sieben"},      {"21", 0, "ein und zwanzig"},
        {"101", -100, "ein hundert eins"}, {"999", 0, "neun hundert neun und neunzig"},
        {"0", std::nullopt, ""}, {"012", std::nullopt, ""}, {"1000", std::nullopt, ""},
    };
    // write_h3 takes 1 to 999 without a leading zero and returns the weight itself. Unlike
    // write_graph it refuses 0, and here too a refusal must leave out unchanged.
    for (const Case & c : cases) {
        std::string out = "x";
        EXPECT_EQ(cardinal::write_h3(u32(c.digits), out), c.weight) << c.digits;
        EXPECT_EQ(out, std::string("x") + c.words) << c.digits;
    }
}

TEST(GermanCardinalTagger, EveryDigitPrefixUpTo24) {
    const cardinal::Cardinal tagger;
    using V = std::vector<Span>;
    EXPECT_EQ(spans_of(tagger, "5"), (V{{1, 1100000, "cardinal { integer: \"fünf\" }"}}));
    EXPECT_EQ(spans_of(tagger, "-7x"), (V{{2, 1100000, "cardinal { negative: \"true\" integer: \"sieben\" }"}}));
    EXPECT_EQ(spans_of(tagger, "-21"),
              (V{{2, 1100000, "cardinal { negative: \"true\" integer: \"zwei\" }"},
                 {3, 1100000, "cardinal { negative: \"true\" integer: \"ein und zwanzig\" }"}}));
    EXPECT_EQ(spans_of(tagger, "05"), (V{{1, 1100000, "cardinal { integer: \"null\" }"}}));
    // Each prefix that is a number gets its own span, and its weight is 1100000 plus the cost of
    // the grammar: 1, 10 and 100 add 0, 1001 adds -200 and ends at 1099800.
    EXPECT_EQ(spans_of(tagger, "1001"),
              (V{{1, 1100000, "cardinal { integer: \"eins\" }"},
                 {2, 1100000, "cardinal { integer: \"zehn\" }"},
                 {3, 1100000, "cardinal { integer: \"ein hundert\" }"},
                 {4, 1099800, "cardinal { integer: \"ein tausend eins\" }"}}));
    EXPECT_EQ(spans_of(tagger, "3,5"), (V{{1, 1100000, "cardinal { integer: \"drei\" }"}}));
    for (const char * none : {"-", "-x", "x1", "- 1", ",5"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
    const std::vector<Span> long_run = spans_of(tagger, std::string(30, '9'));
    // This must be an assertion that stops the test, since front() and back() below need a span to
    // exist.
    ASSERT_EQ(long_run.size(), 24u);
    EXPECT_EQ(long_run.front().end, 1u);
    EXPECT_EQ(long_run.back().end, 24u);
}

TEST(GermanOrdinalTagger, FullStopAndEndings) {
    const de::taggers::ordinal::Ordinal tagger;
    using V = std::vector<Span>;
    const std::string five = "ordinal { integer: \"fünf\" }";
    EXPECT_EQ(spans_of(tagger, "5."), (V{{2, 1100000, five}}));
    EXPECT_EQ(spans_of(tagger, "5te"), (V{{3, 1100100, five}}));
    EXPECT_EQ(spans_of(tagger, "5ten"), (V{{3, 1100100, five}, {4, 1100100, five}}));
    // Vectors compare in order, so the longer "tes" is expected before "te" here, whereas "5ten"
    // lists the shorter ending first. Written endings weigh 100 more than the full stop.
    EXPECT_EQ(spans_of(tagger, "5tes"), (V{{4, 1100100, five}, {3, 1100100, five}}));
    EXPECT_EQ(spans_of(tagger, "1001."), (V{{5, 1099800, "ordinal { integer: \"ein tausend eins\" }"}}));
    // The ordinal needs the whole run of digits and then its mark, so "5x" yields nothing although
    // the cardinal tagger would accept the 5.
    for (const char * none : {"5", "05.", "5x", "-5.", "1234567890123456789012345."}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanDecimalTagger, CommaAndScaleWordReadings) {
    const de::taggers::decimal::Decimal tagger;
    using V = std::vector<Span>;
    EXPECT_EQ(spans_of(tagger, "3,14"),
              (V{{3, 1100000, "decimal { integer_part: \"drei\" fractional_part: \"eins\" preserve_order: true }"},
                 {4, 1100000, "decimal { integer_part: \"drei\" fractional_part: \"eins vier\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "-3,5"),
              (V{{4, 1100000,
                  "decimal { negative: \"true\" integer_part: \"drei\" fractional_part: \"fünf\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "3 millionen"),
              (V{{9, 1100000, "decimal { integer_part: \"drei\" quantity: \"million\" preserve_order: true }"},
                 {11, 1100000, "decimal { integer_part: \"drei\" quantity: \"millionen\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "101 milliarden"),
              (V{{13, 1099900, "decimal { integer_part: \"ein hundert eins\" quantity: \"milliarde\" preserve_order: true }"},
                 {14, 1099900, "decimal { integer_part: \"ein hundert eins\" quantity: \"milliarden\" preserve_order: true }"}}));
    // The fraction is read digit by digit and may stop after any digit, hence the span ending at 4
    // with only "null". The scale word follows the complete fraction: "-3,05 " is 6 long, so
    // "million" ends at 13 and "millionen" at 15.
    EXPECT_EQ(spans_of(tagger, "-3,05 millionen"),
              (V{{4, 1100000, "decimal { negative: \"true\" integer_part: \"drei\" fractional_part: \"null\" preserve_order: true }"},
                 {13, 1100000,
                  "decimal { negative: \"true\" integer_part: \"drei\" fractional_part: \"null fünf\" quantity: \"million\" "
                  "preserve_order: true }"},
                 {15, 1100000,
                  "decimal { negative: \"true\" integer_part: \"drei\" fractional_part: \"null fünf\" quantity: "
                  "\"millionen\" preserve_order: true }"},
                 {5, 1100000,
                  "decimal { negative: \"true\" integer_part: \"drei\" fractional_part: \"null fünf\" preserve_order: true }"}}));
    // Capitalised and shortened scale words are written as the spoken ones; one is singular.
    EXPECT_EQ(spans_of(tagger, "3 Millionen"),
              (V{{9, 1100000, "decimal { integer_part: \"drei\" quantity: \"million\" preserve_order: true }"},
                 {11, 1100000, "decimal { integer_part: \"drei\" quantity: \"millionen\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "1 Mio."),
              (V{{6, 1100000, "decimal { integer_part: \"eine\" quantity: \"million\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "1,5 Mrd."),
              (V{{8, 1100000,
                  "decimal { integer_part: \"eins\" fractional_part: \"fünf\" quantity: \"milliarden\" "
                  "preserve_order: true }"},
                 {3, 1100000, "decimal { integer_part: \"eins\" fractional_part: \"fünf\" preserve_order: true }"}}));
    // A bare integer is left to other taggers. Before a scale word, 0 and the four digits of 1234
    // are refused, and exactly one blank must separate the two.
    for (const char * none : {"3", "3,", "3,x", ",5", "1234 millionen", "0 millionen", "3  millionen",
                              "3 mill", "05,5"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
}

TEST(GermanFractionTagger, SlashSpacedAndMixedForms) {
    const de::taggers::fraction::Fraction tagger;
    using V = std::vector<Span>;
    const std::string three_quarters = "fraction { numerator: \"drei\" denominator: \"vier\" preserve_order: true }";
    EXPECT_EQ(spans_of(tagger, "3/4"), (V{{3, 1100000, three_quarters}}));
    EXPECT_EQ(spans_of(tagger, "3 / 4"), (V{{5, 1100000, three_quarters}}));
    EXPECT_EQ(spans_of(tagger, "1 1/2"),
              (V{{5, 1100000,
                  "fraction { integer_part: \"eins\" numerator: \"eins\" denominator: \"zwei\" preserve_order: true }"}}));
    EXPECT_EQ(spans_of(tagger, "-3/4"),
              (V{{4, 1100000,
                  "fraction { negative: \"true\" numerator: \"drei\" denominator: \"vier\" preserve_order: true }"}}));
    // The denominator grows like a cardinal, through 1, 10 and 101, and its cost carries over: 101
    // brings -100, so the last span weighs 1099900.
    EXPECT_EQ(spans_of(tagger, "1/101"),
              (V{{3, 1100000, "fraction { numerator: \"eins\" denominator: \"eins\" preserve_order: true }"},
                 {4, 1100000, "fraction { numerator: \"eins\" denominator: \"zehn\" preserve_order: true }"},
                 {5, 1099900, "fraction { numerator: \"eins\" denominator: \"ein hundert eins\" preserve_order: true }"}}));
    // No denominator starts with a zero, not even the one-digit 0 of 04.
    for (const char * none : {"3/", "3 /4", "3", "3/x", "-/4", "05/4", "3/04"}) {
        EXPECT_EQ(spans_of(tagger, none), V{}) << none;
    }
    for (const std::string & form : {std::string("1/"), std::string("1 / ")}) {
        // Of the 30 digits only the first 24 can form a denominator, one span for each length.
        // Both forms are plain ASCII, so form.size() is also the position where the digits begin.
        const std::vector<Span> long_denominator = spans_of(tagger, form + std::string(30, '7'));
        ASSERT_EQ(long_denominator.size(), 24u) << form;
        EXPECT_EQ(long_denominator.front().end, form.size() + 1);
        EXPECT_EQ(long_denominator.back().end, form.size() + 24);
    }
}
