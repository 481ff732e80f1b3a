// The Gujarati grammar frame: where the union proposes candidates, what they materialize
// to, the table row reader and keyword index, the numeric and telephone taggers' readings
// and weights, and the verbalizers' field orders.

#include "lang.h"
#include "lang/gu/address.h"
#include "lang/gu/date.h"
#include "lang/gu/measure.h"
#include "lang/gu/money.h"
#include "lang/gu/time.h"
#include "lang/gu/mod.h"
#include "lang/gu/numeric.h"
#include "lang/gu/telephone.h"
#include "lang/gu/verbalize.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace gu = talvex_textnorm::lang::gu;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using talvex_textnorm::lattice::Candidate;

const talvex_textnorm::lattice::Classifier & union_classifier() {
    // at(0) throws if the grammar has no classifier, so a broken setup stops the test instead of
    // reading past the end.
    return *talvex_textnorm::lang::grammar("gu")->classifiers().at(0);
}

// The start is an index into code points, not bytes, so tests decode their UTF-8 text first.
std::vector<Candidate> candidates(const std::u32string & chars, size_t start) {
    std::vector<Candidate> out;
    union_classifier().candidates(chars, start, out);
    return out;
}

using Triple = std::tuple<size_t, int64_t, int32_t, std::string>;

// The candidates a tagger appends in build mode, as (end, weight, id, tag text).
template <class Tagger>
std::vector<Triple> tagged(Tagger && tagger) {
    // The mode lasts as long as this object, so it needs a name: an unnamed temporary would be
    // gone before the tagger runs. Without build mode the weights would be there but the tag texts
    // empty.
    const gu::lazy::Restore build(true);
    std::vector<Candidate> out;
    tagger(out);
    std::vector<Triple> triples;
    for (const Candidate & c : out) {
        triples.emplace_back(c.end, c.weight, c.id, c.text);
    }
    return triples;
}

TEST(GuGrammar, CandidatesStartOnlyAfterABoundary) {
    // Index 1 is the digit after one leading character. A letter of either script, a currency sign
    // and the ideographic space U+3000 do not open a boundary, although the no-break space, tab
    // and newline below do.
    const std::pair<const char *, size_t> no_start[] = {
        {"ક12", 1}, {"A12", 1}, {"$12", 1}, {"\u300012", 1},
    };
    for (const auto & [t, start] : no_start) {
        EXPECT_TRUE(candidates(text::decode_utf8(t), start).empty()) << t;
    }
    for (const char * t : {" 12", "\u00A012", "\t12", "\n12", "(12", "-12"}) {
        EXPECT_FALSE(candidates(text::decode_utf8(t), 1).empty()) << t;
    }
}

TEST(GuGrammar, PlainWordsWeighByTheirGujaratiLetters) {
    const std::u32string chars = text::decode_utf8("ab-cd કામ");
    std::vector<std::pair<size_t, int64_t>> words;
    for (const Candidate & c : candidates(chars, 0)) {
        if (c.id == gu::WORD) {
            words.emplace_back(c.end, c.weight);
        }
    }
    // The hyphen may sit inside a plain word, so "ab" and "ab-cd" are both offered, ending at 2
    // and 5, but the blank stops the run. Latin letters leave the base weight untouched.
    EXPECT_EQ(words, (std::vector<std::pair<size_t, int64_t>>{{2, 100000000}, {5, 100000000}}));
    const std::u32string word = text::decode_utf8("કામ");
    Candidate fallback{};
    for (const Candidate & c : candidates(word, 0)) {
        if (c.id == gu::WORD) {
            fallback = c;
        }
    }
    // The word is three code points, the vowel sign included, and each takes 100 off the base
    // weight, hence 300.
    EXPECT_EQ(fallback.weight, 100000000 - 300);
    union_classifier().materialize(word, 0, fallback);
    EXPECT_EQ(fallback.text, "name: \"કામ\"");
    // A candidate with the UNUSED id is left without a text, unlike the word above.
    Candidate unused{{}, 3, 1000, gu::UNUSED};
    union_classifier().materialize(word, 0, unused);
    EXPECT_TRUE(unused.text.empty());
}

// Every candidate of a varied text materializes to a tag text, the same one twice.
TEST(GuGrammar, EveryCandidateMaterializesTheSameTag) {
    const std::u32string chars = text::decode_utf8(
        "ડૉ. શાહ પાસે 1,00,000 રૂપિયા, 2.5 લાખ, 25મો, 1st, 2½, ~5, 10–20, 3/4, No. 7, A. B. C., "
        "મોબાઇલ નંબર 9876543210 અને +91 98765 43210 તથા 05 છે. 15-08-2020, 10:30 pm, ₹5 લાખ, 5 kg, 5x3, "
        "3.5 કલાક, અમદાવાદ 380001, B-12 શાંતિ સોસાયટી, info@gujarat.gov.in, AB-12, 10², પ્રકરણ IV, VIIમો. "
        "ગીતા 2:47, 2h 15m, 1.2M, 1080p.");
    size_t checked = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        for (const Candidate & c : candidates(chars, start)) {
            // Materializing writes into the candidate, so two copies start from the same state. A
            // difference between their texts would mean that the result depends on something kept
            // from the earlier call.
            Candidate first = c;
            Candidate second = c;
            union_classifier().materialize(chars, start, first);
            union_classifier().materialize(chars, start, second);
            EXPECT_FALSE(first.text.empty()) << start << " " << c.end << " " << c.id;
            EXPECT_EQ(first.text, second.text);
            ++checked;
        }
    }
    // Without this count the test would pass even if the union proposed nothing.
    EXPECT_GT(checked, 0u);
}

TEST(GuGrammar, RowsAndKeywordIndex) {
    // The key ends at the first tab and later tabs stay in the value, as in "b\tc". Lines without
    // a tab and blank lines are skipped, repeated carriage returns at the end are stripped, and
    // the last row needs no newline.
    const std::vector<gu::Row> rows = gu::rows("a\tb\tc\nno tab\n\nk\tv\r\r\nlast\tx");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value, "b\tc");
    EXPECT_EQ(rows[1].value, "v");
    EXPECT_EQ(rows[2].key, "last");

    gu::address::KeywordIndex index;
    // An empty keyword has no first character to choose a bucket by, so this insert must leave the
    // others intact. Repeated keywords are kept twice, and U+0A80 and U+0B00 test the first code
    // point of the Gujarati block and the one just past it.
    index.insert("");
    index.insert("રોડ");
    index.insert("રોડ");
    index.insert("\u0A80x");
    index.insert("\u0B00x");
    EXPECT_EQ(index.bucket(U'ર').size(), 2u);
    EXPECT_EQ(index.bucket(0x0A80).size(), 1u);
    EXPECT_EQ(index.bucket(0x0B00).size(), 1u);
    EXPECT_TRUE(index.bucket('a').empty());
}

TEST(GuGrammar, NumericReadingsAndWeights) {
    // The leading 1 in each triple is the end passed to the tagger, handed back as it is and not a
    // length. A blank is allowed after "~" but not after "-". "05" reads as a number at 1000000
    // and digit by digit at 1600000, so the lower weight favours the value. For "1/2" the single
    // word for a half is 300000 cheaper than the numerator and denominator reading.
    const std::pair<const char *, std::vector<Triple>> cases[] = {
        {"5", {{1, 1100000, 0, "cardinal { integer: \"પાંચ\" }"}}},
        {"-5", {{1, 1100000, 0, "cardinal { negative: \"true\" integer: \"પાંચ\" }"}}},
        {"~ 5", {{1, 1100000, 0, "cardinal { negative: \"આશરે\" integer: \"પાંચ\" }"}}},
        {"- 5", {}},
        {"05",
         {{1, 1000000, 0, "cardinal { integer: \"પાંચ\" }"}, {1, 1600000, 0, "cardinal { integer: \"શૂન્ય પાંચ\" }"}}},
        {"10–20", {{1, 900000, 0, "cardinal { integer: \"દસ થી વીસ\" }"}}},
        {"2.5", {{1, 1100000, 1, "decimal { integer_part: \"બે\" fractional_part: \"પાંચ\" }"}}},
        {"5 લાખ", {{1, 1100000, 1, "decimal { integer_part: \"પાંચ\" quantity: \"લાખ\" }"}}},
        {"1લો", {{1, 1000000, 9, "ordinal { integer: \"પહેલો\" }"}}},
        {"7મો", {}},
        {"24th", {}},
        {"1/2",
         {{1, 750000, 2, "fraction { morphosyntactic_features: \"અડધો\" }"},
          {1, 1050000, 2, "fraction { numerator: \"એક\" denominator: \"બે\" }"}}},
        {"1 /2", {}},
        {"100,00,000", {}},
        {"5%", {}},
    };
    for (const auto & c : cases) {
        // The lambda below captures this plain variable, because capturing a structured binding is
        // not standard before C++20.
        const char * t = c.first;
        EXPECT_EQ(tagged([t](std::vector<Candidate> & out) { gu::numeric::classify(t, 1, out); }), c.second) << t;
    }
    const auto weights = [](const char * t) {
        std::vector<int64_t> w;
        for (const Triple & c : tagged([&](std::vector<Candidate> & out) { gu::numeric::classify(t, 1, out); })) {
            w.push_back(std::get<1>(c));
        }
        return w;
    };
    // The weights stand in push order, not sorted: here the last reading is the cheapest. "5¾"
    // lacks the middle reading that "2½" has.
    EXPECT_EQ(weights("2½"), (std::vector<int64_t>{1050000, 950000, 850000}));
    EXPECT_EQ(weights("5¾"), (std::vector<int64_t>{1050000, 850000}));
}

TEST(GuGrammar, NumericLexicalEnds) {
    EXPECT_TRUE(gu::numeric::lexical_ending("25મો"));
    EXPECT_TRUE(gu::numeric::lexical_ending("5 લાખ"));
    EXPECT_TRUE(gu::numeric::lexical_ending("1st"));
    EXPECT_FALSE(gu::numeric::lexical_ending("25"));
    EXPECT_FALSE(gu::numeric::lexical_ending(""));
    // Ends are byte offsets. In "1લો" the digit takes one byte and the two Gujarati code points
    // three each, which gives 7.
    EXPECT_EQ(gu::numeric::last_lexical_end("5 લાખ", 2), std::string("5 લાખ").size());
    EXPECT_EQ(gu::numeric::last_lexical_end("1/2", 1), 3u);
    EXPECT_EQ(gu::numeric::last_lexical_end("1લો", 1), 7u);
    EXPECT_EQ(gu::numeric::last_lexical_end("5%", 1), std::nullopt);
}

TEST(GuGrammar, TelephoneReadings) {
    const auto numbers = [](const std::string & span, bool plain) {
        // The 9 is the end to stamp on the candidates, independent of the span's length: the
        // ten-digit number below carries it too.
        return tagged([&](std::vector<Candidate> & out) { gu::telephone::classify_hinted(span, 9, out, plain); });
    };
    const std::vector<Triple> mobile = numbers("9876543210", true);
    ASSERT_FALSE(mobile.empty());
    // Ten digits in one run weigh below the cardinal of the same digits.
    EXPECT_EQ(mobile[0], Triple(9, 300000, 8,
                                "telephone { number_part: \"નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય \" }"));
    std::vector<int64_t> weights;
    for (const Triple & t : mobile) {
        weights.push_back(std::get<1>(t));
    }
    // The order is part of the check: the reading at 300000 is pushed first, and the next costs
    // 1600000 more.
    EXPECT_EQ(weights, (std::vector<int64_t>{300000, 1900000, 1900000, 1900000, 1900000, 2000000, 2100000}));

    const std::vector<Triple> keyword = numbers("મોબાઇલ નંબર 9876543210", false);
    ASSERT_FALSE(keyword.empty());
    // The keyword is spoken as part of number_part, ahead of the digits. The blank at the end of
    // the value stays, and the verbalizer relies on it to separate an extension.
    EXPECT_EQ(std::get<3>(keyword[0]),
              "telephone { number_part: \"મોબાઇલ નંબર નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય \" }");
    // The offset is in bytes: the keyword has three code points of three bytes each.
    EXPECT_EQ(gu::telephone::first_keyword_end("કોલ કરો"), 9u);
    EXPECT_EQ(gu::telephone::first_keyword_end("કશું નહીં"), std::nullopt);
    // Six words are too many to count as context, while two are accepted.
    EXPECT_FALSE(gu::telephone::context_words("એક બે ત્રણ ચાર પાંચ છ"));
    EXPECT_TRUE(gu::telephone::context_words("એક બે"));
}

TEST(GuGrammar, VerbalizersReadTheirFieldOrders) {
    // For negative, "true" becomes a fixed word and the approximation word is spoken as it stands.
    // Money puts the major unit after the integer part although its field comes first, and a zero
    // integer part drops both, leaving the minor amount. A minor unit without a fractional part is
    // refused, as are seconds without minutes and a day with a year but no month.
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"cardinal { negative: \"true\" integer: \"પાંચ\" }", "નકારાત્મક પાંચ"},
        {"cardinal { negative: \"આશરે\" integer: \"પાંચ\" }", "આશરે પાંચ"},
        {"cardinal { integer: \"પાંચ\" units: \"x\" }", std::nullopt},
        {"decimal { integer_part: \"ત્રણ\" }", std::nullopt},
        {"decimal { integer_part: \"ત્રણ\" fractional_part: \"પાંચ\" }", "ત્રણ દશાંશ પાંચ"},
        {"decimal { integer_part: \"બે\" quantity: \"લાખ\" }", "બે લાખ"},
        {"fraction { numerator: \"એક\" denominator: \"ચાર\" }", "એક ના છેદમાં ચાર"},
        {"fraction { integer_part: \"બે\" numerator: \"એક\" denominator: \"ચાર\" }", "બે પૂર્ણાંક એક ના છેદમાં ચાર"},
        {"money { currency_maj: \"રૂપિયા\" integer_part: \"શૂન્ય\" fractional_part: \"પચાસ\" currency_min: \"પૈસા\" }",
         "પચાસ પૈસા"},
        {"money { currency_maj: \"રૂપિયા\" integer_part: \"દસ\" fractional_part: \"પચાસ\" currency_min: \"પૈસા\" }",
         "દસ રૂપિયા પચાસ પૈસા"},
        {"money { currency_maj: \"રૂપિયા\" integer_part: \"દસ\" currency_min: \"પૈસા\" }", std::nullopt},
        {"date { day: \"પાંચ\" year: \"બે હજાર\" }", std::nullopt},
        {"date { month: \"મે\" year: \"બે હજાર\" }", "મે બે હજાર"},
        {"time { hours: \"સાત\" }", "સાત વાગ્યે"},
        {"time { hours: \"સાત\" seconds: \"પાંચ\" }", std::nullopt},
        {"telephone { number_part: \"નવ આઠ \" extension: \"બાર\" }", "નવ આઠ બાર"},
        {"ordinal { integer: \"પહેલો\" }", "પહેલો"},
        {"ordinal { integer: \"પહેલો\" units: \"x\" }", std::nullopt},
    };
    for (const auto & [t, expected] : cases) {
        const std::string tags = std::string("tokens { ") + t + " }";
        const auto tokens = tag::parse(tags);
        ASSERT_TRUE(tokens && tokens->size() == 1) << t;
        // The first index picks the single token, the second its first field, whose dict holds the
        // class. The assertion above makes both the wrapper and the token count certain before
        // they are used.
        EXPECT_EQ(gu::verbalize::token((*tokens)[0][0].value.dict), expected) << t;
    }
}

TEST(GuGrammar, SplitVerbalizerJoinsTokensAndRefusesSpacedNames) {
    const auto split = [](const std::string & tags) {
        const auto tokens = tag::parse(tags);
        EXPECT_TRUE(tokens.has_value()) << tags;
        return talvex_textnorm::lang::grammar("gu")->verbalize_split(*tokens);
    };
    // Tokens are joined by one blank. A blank inside a name makes the whole result empty, as the
    // next check shows.
    EXPECT_EQ(split("tokens { cardinal { integer: \"બાર\" } } tokens { name: \"કિલો\" }"), "બાર કિલો");
    EXPECT_EQ(split("tokens { name: \"ક ખ\" }"), std::nullopt);
}

// The weights of the date, time and money taggers' worked examples, in push order.
TEST(GuGrammar, DateTimeAndMoneyWeights) {
    using Tagger = void (*)(std::string_view, size_t, std::vector<Candidate> &);
    const auto weights = [](Tagger tagger, const std::string & t) {
        // In lazy mode the candidates carry weights but no text, which the loop verifies for each
        // one.
        const gu::lazy::Restore lazy(false);
        std::vector<Candidate> out;
        tagger(t, 1, out);
        std::vector<int64_t> w;
        for (const Candidate & c : out) {
            EXPECT_TRUE(c.text.empty());
            w.push_back(c.weight);
        }
        return w;
    };
    using W = std::vector<int64_t>;
    EXPECT_EQ(weights(gu::time::classify, "10:30"), (W{1400000}));
    EXPECT_EQ(weights(gu::time::classify, "10:30:15"), (W{1100000}));
    // A full hour has two readings of equal weight, and the range that starts at 10:00 has two as
    // well. An hour of 13 with "pm" gives none.
    EXPECT_EQ(weights(gu::time::classify, "5:00"), (W{1400000, 1400000}));
    EXPECT_EQ(weights(gu::time::classify, "5:30 pm"), (W{1300000}));
    EXPECT_EQ(weights(gu::time::classify, "13:15 pm"), W{});
    EXPECT_EQ(weights(gu::time::classify, "10:00-11:30"), (W{1690000, 1690000}));
    // 2020 reads with weight -100000 (બે હજાર વીસ); 15 with -100000.
    EXPECT_EQ(weights(gu::date::classify, "15-08-2020"), (W{999000}));
    // Without the year the weight is 100000 higher than for 15-08-2020, exactly the share that
    // 2020 takes off: 1099000 - 100000 = 999000. A date that starts with the year is refused here.
    EXPECT_EQ(weights(gu::date::classify, "15-08"), (W{1099000}));
    EXPECT_EQ(weights(gu::date::classify, "2020/08/15"), W{});
    EXPECT_EQ(weights(gu::date::classify, "ઑગસ્ટ 2020"), (W{800000}));
    EXPECT_EQ(weights(gu::money::classify, "500"), W{});
    // ₹1: the plural row, then the singular row 1000 cheaper.
    EXPECT_EQ(weights(gu::money::classify, "₹1"), (W{1100000, 1099000}));
    // The leading zero gives the same pair of weights as the cardinal "05": the value at 1000000,
    // the digits at 1600000.
    EXPECT_EQ(weights(gu::money::classify, "₹01"), (W{1000000, 1600000}));
}

// A long address span, every word of it a plain run, keeps a bounded number of readings:
// the same candidates in lazy and build mode, the cheapest (the words unchanged, each space
// read as a space edge before the next spaced word) among them.
TEST(GuGrammar, LongAddressReadingsStayBounded) {
    const std::string span = "શાંતિનિકેતનમહાલક્ષ્મીનગરપંચવટી શાંતિનિકેતનમહાલક્ષ્મીનગર સોસાયટી પાસે";
    const auto run = [&span](bool build) {
        const gu::lazy::Restore mode(build);
        std::vector<Candidate> out;
        gu::measure::address(span, 9, out, false, true);
        return out;
    };
    const std::vector<Candidate> lazy = run(false);
    const std::vector<Candidate> built = run(true);
    // Equal sizes must be certain first, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(lazy.size(), built.size());
    ASSERT_FALSE(built.empty());
    int64_t best = built[0].weight;
    std::string cheapest;
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(lazy[i].weight, built[i].weight);
        // The comparison includes equality because the best weight starts as that of the first
        // candidate. With a strict one, a first candidate that is already cheapest would leave the
        // text empty. On a tie the later candidate wins.
        if (built[i].weight <= best) {
            best = built[i].weight;
            cheapest = built[i].text;
        }
    }
    std::string words;
    for (const char c : span) {
        // Going byte by byte is sound for UTF-8, since no byte of a multi-byte character equals a
        // blank. Each of the three blanks in the span is doubled in the expected text.
        words += c == ' ' ? std::string("  ") : std::string(1, c);
    }
    EXPECT_EQ(cheapest, "measure { units: \"address\" cardinal { integer: \"" + words + "\" } preserve_order: true }");
}

}  // namespace
