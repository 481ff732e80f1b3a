// The Kannada grammar frame: the classifier's own candidates and what they materialize
// to, the punctuation classifier and the verbalizers' field orders.

#include "lang.h"
#include "lang/kn/mod.h"
#include "lang/kn/other.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace kn = talvex_textnorm::lang::kn;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using talvex_textnorm::lattice::Candidate;

// The cast is not checked at run time, so it holds only while "kn" names a grammar of this type.
const kn::Kn & kannada() {
    return static_cast<const kn::Kn &>(*talvex_textnorm::lang::grammar("kn"));
}

// The classifier writes into an output vector; a new one per call keeps the results of different
// starts apart. The start is an index into code points, not bytes.
std::vector<Candidate> candidates_at(const talvex_textnorm::lattice::Classifier & c, const std::u32string & chars,
                                     size_t start) {
    std::vector<Candidate> out;
    c.candidates(chars, start, out);
    return out;
}

// Uses the grammar's first classifier. Ends in its results count code points too: "ಮನೆ" ends at 3,
// though it takes nine bytes in UTF-8.
std::vector<Candidate> classify(const std::string & t, size_t start = 0) {
    return candidates_at(*kannada().classifiers().at(0), text::decode_utf8(t), start);
}

// The candidate is taken by value because materialize fills in its text, so the caller's copy
// stays as classified. The start passed is 0: give it only candidates that were found at the
// beginning of the text.
std::string materialized(const std::string & t, Candidate c) {
    kannada().classifiers().at(0)->materialize(text::decode_utf8(t), 0, c);
    return c.text;
}

using Triple = std::tuple<size_t, int64_t, int32_t>;

// The candidates that cover all of `t`.
std::vector<Candidate> whole(const std::string & t) {
    // Compares with the decoded length, since the byte length would never match Kannada text. The
    // classifier's order is kept, and the clock test relies on it when it indexes the result.
    std::vector<Candidate> out;
    for (const Candidate & c : classify(t)) {
        if (c.end == text::decode_utf8(t).size()) {
            out.push_back(c);
        }
    }
    return out;
}

// Reduces candidates to end, weight and id, which the classifier sets before any text is made.
std::vector<Triple> triples(const std::vector<Candidate> & cs) {
    std::vector<Triple> out;
    for (const Candidate & c : cs) {
        out.emplace_back(c.end, c.weight, c.id);
    }
    return out;
}

// A start right after a letter yields nothing, whichever script the letter is in; an opening
// bracket or a blank is a boundary. In "ಮನೆ12" index 3 is the first digit.
TEST(KnClassify, StartsOnlyAfterABoundary) {
    EXPECT_TRUE(classify("a1", 1).empty());
    EXPECT_TRUE(classify("ಮನೆ12", 3).empty());
    EXPECT_FALSE(classify("(12", 1).empty());
    EXPECT_FALSE(classify("x 12", 2).empty());
}

TEST(KnClassify, KannadaWordsAreVerbatimSpans) {
    // A verbatim span stops before the blank. In the next row the full stop adds a second, longer
    // span that costs 100 more.
    EXPECT_EQ(triples(classify("ಮನೆ ಇದೆ")), (std::vector<Triple>{{3, 99999900, 100}}));
    EXPECT_EQ(triples(classify("ಮನೆ.")), (std::vector<Triple>{{3, 99999900, 100}, {4, 100000000, 100}}));
    // "©" is no punctuation: the word is glued to it, and the span with it costs the most.
    EXPECT_EQ(triples(classify("ಮನೆ.©")), (std::vector<Triple>{{3, 99999900, 100}, {5, 200000000, 100}}));
    // Glued to digits, the word goes to the analysers: "ರೂ" is no currency, so only verbatim.
    for (const Candidate & c : classify("ರೂ100")) {
        // The text has five code points, two letters and three digits, so each candidate must
        // cover all of it.
        EXPECT_EQ(c.end, 5u);
    }
}

TEST(KnClassify, NumbersAndTheirText) {
    const std::vector<Candidate> plain = classify("123");
    // Stops the test before plain[0] would index an empty vector.
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(triples({plain[0]}), (std::vector<Triple>{{3, 1100000, 0}}));
    EXPECT_EQ(materialized("123", plain[0]), "cardinal { integer: \"ನೂರ ಇಪ್ಪತ್ತಮೂರು\" }");
    const std::vector<Candidate> zero_led = classify("0123");
    // A leading zero adds 500000 to the 1100000 of "123", the same cost that final_cardinal gives
    // to "007".
    EXPECT_EQ(zero_led[0].weight, 1600000);
    EXPECT_EQ(materialized("0123", zero_led[0]), "cardinal { integer: \"ಸೊನ್ನೆ ಒಂದು ಎರಡು ಮೂರು\" }");
    const std::vector<Candidate> negative = classify("-7");
    EXPECT_EQ(materialized("-7", negative[0]), "cardinal { negative: \"true\" integer: \"ಏಳು\" }");
}

// A full hour has two candidates with the same end and weight, told apart by their id. The one
// that says the zero minutes comes first, then the one that leaves them out.
TEST(KnClassify, ClockTimes) {
    const std::vector<Candidate> hour = whole("10:00");
    ASSERT_GE(hour.size(), 2u);
    EXPECT_EQ(triples({hour[0], hour[1]}), (std::vector<Triple>{{5, 1100000, 1}, {5, 1100000, 0}}));
    EXPECT_EQ(materialized("10:00", hour[0]), "time { hours: \"ಹತ್ತು\" minutes: \"ಸೊನ್ನೆ\" }");
    EXPECT_EQ(materialized("10:00", hour[1]), "time { hours: \"ಹತ್ತು\" }");
    const std::vector<Candidate> seconds = whole("10:05:09");
    EXPECT_EQ(materialized("10:05:09", seconds[0]),
              "time { hours: \"ಹತ್ತು\" minutes: \"ಐದು\" seconds: \"ಒಂಬತ್ತು\" }");
    // These texts may still have other candidates over their whole length; only a time reading is
    // ruled out. The search is bound to position 0, so it returns 0 just when the text starts with
    // "time".
    for (const char * bad : {"25:00", "10:60", "1:2:3:4", "10:", ":10"}) {
        for (const Candidate & c : whole(bad)) {
            EXPECT_NE(materialized(bad, c).rfind("time", 0), 0u) << bad;
        }
    }
}

// The quote is at index 2 and ends are exclusive: a span may end at 2, in front of the quote, but
// not at 3. Field values in a tag are delimited by that same character.
TEST(KnClassify, NoVerbatimSpanReachesPastAQuote) {
    for (const Candidate & c : classify("ab\"cd")) {
        EXPECT_LT(c.end, 3u);
    }
}

// A plain run offers each of its prefixes, so "..." ends at 1, 2 and 3. In "<b&>" only the first
// sign and the whole text are offered, nothing that ends at 2 or 3. A letter offers nothing.
TEST(KnPunctuation, RunsWithAWordSignAreDropped) {
    const auto ends = [](const std::string & t) {
        std::vector<size_t> out;
        for (const Candidate & c : candidates_at(*kannada().punct(), text::decode_utf8(t), 0)) {
            out.push_back(c.end);
        }
        return out;
    };
    EXPECT_EQ(ends("..."), (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(ends(".%"), (std::vector<size_t>{1}));
    EXPECT_EQ(ends("%"), (std::vector<size_t>{1}));
    EXPECT_EQ(ends("&&"), (std::vector<size_t>{1}));
    EXPECT_EQ(ends("<b&>"), (std::vector<size_t>{1, 4}));
    EXPECT_TRUE(ends("ಅ").empty());
}

// Runs a tag through the parser and the verbalizer. No result means that the text did not parse,
// that it was not exactly one token, or that the verbalizer refused it; the caller cannot tell
// which.
std::optional<std::string> verbalized(const std::string & tag_text) {
    // The parsed fields are views into the text.
    const std::string tokens_text = "tokens { " + tag_text + " }";
    // The parsed text is a named local, so it outlives the verbalize call that reads the views.
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tokens_text);
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    return kannada().verbalize(tokens->at(0).at(0).value.dict);
}

// Numbers with units or currencies belong to the measure and money readings, and a text
// with any white space is no code: the code reader proposes nothing for them.
TEST(KnOther, CodesLeaveMeasuresMoneyAndSpacedTextsAlone) {
    for (const char * owned : {"5kg", "5-10kg", "5\u201310kg", "$500", "500$", "\u20B9500"}) {
        kn::Analyses out;
        kn::other::analyze(owned, out);
        // The message looks at the first analysis only if there is one.
        EXPECT_TRUE(out.empty()) << owned << " gives " << (out.empty() ? "" : out[0].text);
    }
    kn::Analyses spaced;
    // U+2003 is an em space, so a check for the ASCII blank alone would not be enough. "AB12"
    // below is the control: without the space the code is read.
    kn::other::analyze("AB\u200312", spaced);
    EXPECT_TRUE(spaced.empty());
    kn::Analyses code;
    kn::other::analyze("AB12", code);
    EXPECT_FALSE(code.empty());
}

// The order of fields is part of the input: a fraction is accepted with its denominator first and
// refused the other way round. Zero whole units are not said when minor units follow, so 0 and
// fifty cents is only "ಐವತ್ತು ಸೆಂಟ್". In a domain the letter A is kept, while a fragment_id spells
// its letters in Kannada.
TEST(KnVerbalize, FieldsInTheirOrder) {
    const std::pair<const char *, const char *> accepted[] = {
        {"name: \"ಶ್ರೀ\u00A0ಶ್ರೀ\"", "ಶ್ರೀ ಶ್ರೀ"},
        {"cardinal { negative: \"true\" integer: \"ಐದು\" }", "ಋಣ ಐದು"},
        {"decimal { integer_part: \"ಐದು\" quantity: \"ಲಕ್ಷ\" }", "ಐದು ಲಕ್ಷ"},
        {"fraction { denominator: \"ನಾಲ್ಕು\" numerator: \"ಮೂರು\" }", "ನಾಲ್ಕರಲ್ಲಿ ಮೂರು"},
        {"fraction { integer_part: \"ಎರಡು\" denominator: \"ನಾಲ್ಕು\" numerator: \"ಮೂರು\" }", "ಎರಡು ಮತ್ತು ನಾಲ್ಕರಲ್ಲಿ ಮೂರು"},
        {"fraction { denominator: \"ಸಾವಿರ\" numerator: \"ಒಂದು\" }", "ಸಾವಿರದಲ್ಲಿ ಒಂದು"},
        {"money { integer_part: \"ಐದು\" currency_maj: \"ಡಾಲರ್\" }", "ಐದು ಡಾಲರ್"},
        {"money { currency_maj: \"ಡಾಲರ್\" integer_part: \"ಸೊನ್ನೆ\" fractional_part: \"ಐವತ್ತು\" currency_min: \"ಸೆಂಟ್\" }",
         "ಐವತ್ತು ಸೆಂಟ್"},
        {"money { currency_maj: \"ಡಾಲರ್\" integer_part: \"ಐದು\" fractional_part: \"ಐವತ್ತು\" }", "ಐದು ದಶಮಾಂಶ ಐವತ್ತು ಡಾಲರ್"},
        {"measure { morphosyntactic_features: \"ಗಂಟೆಗೆ\" cardinal { integer: \"ಅರವತ್ತು\" } units: \"ಕಿಲೋಮೀಟರ್\" "
         "preserve_order: true }",
         "ಗಂಟೆಗೆ ಅರವತ್ತು ಕಿಲೋಮೀಟರ್"},
        {"date { year: \"ಐನೂರು\" era: \"ಕ್ರಿಸ್ತ ಪೂರ್ವ\" }", "ಐನೂರು ಕ್ರಿಸ್ತ ಪೂರ್ವ"},
        {"time { day_period: \"ಬೆಳಗ್ಗೆ\" hours: \"ಒಂಬತ್ತು\" }", "ಬೆಳಗ್ಗೆ ಒಂಬತ್ತು ಗಂಟೆ"},
        {"roman { preserve_order: true integer: \"XIV\" default_ordinal: \"ಹದಿನಾಲ್ಕನೇ\" }", "ಹದಿನಾಲ್ಕನೇ"},
        {"electronic { username: \"a.b\" domain: \"c.d\" }", "a ಡಾಟ್ b ಅಟ್ c ಡಾಟ್ d"},
        {"electronic { domain: \"A1\" }", "A ಒಂದು"},
        {"electronic { fragment_id: \"Ab1\" }", "ಎ ಬಿ ಒಂದು"},
    };
    for (const auto & [tag_text, words] : accepted) {
        EXPECT_EQ(verbalized(tag_text), std::optional<std::string>(words)) << tag_text;
    }
    // Each row breaks one condition of an accepted form, such as a plain blank in a name, a
    // negative other than "true", an unlisted quantity, a decimal with neither fraction nor
    // quantity, a day or a month alone, seconds without minutes, or a letter outside ASCII in a
    // domain.
    const char * refused[] = {
        "name: \"a b\"",
        "cardinal { negative: \"yes\" integer: \"ಐದು\" }",
        "decimal { integer_part: \"ಐದು\" quantity: \"ಸಾಲು\" }",
        "decimal { integer_part: \"ಐದು\" }",
        "fraction { numerator: \"ಮೂರು\" denominator: \"ನಾಲ್ಕು\" }",
        "money { currency_maj: \"ಡಾಲರ್\" integer_part: \"ಐದು\" }",
        "money { integer_part: \"ಐದು\" currency_maj: \"ಡಾಲರ್\" morphosyntactic_features: \"ನಿಮಿಷಕ್ಕೆ\" }",
        "date { day: \"ಐದು\" }",
        "date { month: \"ಮೇ\" }",
        "time { hours: \"ಐದು\" seconds: \"ಐದು\" }",
        "roman { preserve_order: true integer: \"MM\" key_cardinal: \"ಭಾಗ\" }",
        "electronic { domain: \"é\" }",
    };
    for (const char * tag_text : refused) {
        EXPECT_EQ(verbalized(tag_text), std::nullopt) << tag_text;
    }
}

}  // namespace
