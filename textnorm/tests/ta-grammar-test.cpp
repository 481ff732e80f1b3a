// The Tamil grammar object, its word and punctuation classifiers and its verbalizer.

#include "lang/ta/mod.h"
#include "lang/ta/verbalize.h"
#include "lang.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

namespace ta = talvex_textnorm::lang::ta;
namespace common = talvex_textnorm::lang::common;
namespace tag = talvex_textnorm::tag;
using talvex_textnorm::lattice::Candidate;

std::vector<std::tuple<size_t, int64_t, int32_t>> spans(const talvex_textnorm::lattice::Classifier & c, const std::u32string & text,
                                                       size_t start) {
    // The tuples leave out the candidate text, because Word fills that in later through
    // materialize.
    std::vector<Candidate> out;
    c.candidates(text, start, out);
    std::vector<std::tuple<size_t, int64_t, int32_t>> got;
    for (const Candidate & candidate : out) {
        got.emplace_back(candidate.end, candidate.weight, candidate.id);
    }
    return got;
}

// The words of one token written as tag text, or "<none>".
std::string spoken(const std::string & token) {
    // The wrapper turns a lone class entry into complete tag text, so the cases go through the
    // real parser before they reach the verbalizer.
    const std::string text = "tokens { " + token + " }";
    const auto        tokens = tag::parse(text);
    if (!tokens || tokens->size() != 1) {
        return "<malformed>";
    }
    // The verbalizer gets the content between the outer braces, so a bare name field and a nested
    // class such as cardinal arrive by the same route.
    const auto words = ta::verbalize::token((*tokens)[0][0].value.dict);
    return words ? *words : "<none>";
}

TEST(TaGrammar, Interface) {
    const auto * g = talvex_textnorm::lang::grammar("ta");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->code(), "ta");
    EXPECT_EQ(g->shape().kind, 0);
    EXPECT_EQ(g->token_join(), " ");
    // The size is asserted first because the lines below index the list, and operator[] does not
    // check its bounds.
    ASSERT_EQ(g->classifiers().size(), 12u);
    // The position in the list is part of what is tested. dynamic_cast gives null for another
    // type, so swapping the first three classifiers fails here.
    EXPECT_NE(dynamic_cast<const ta::Union *>(g->classifiers()[0]), nullptr);
    EXPECT_NE(dynamic_cast<const ta::Word *>(g->classifiers()[1]), nullptr);
    EXPECT_NE(dynamic_cast<const common::NotEqual *>(g->classifiers()[2]), nullptr);
}

TEST(TaGrammar, PunctuationMarks) {
    for (char32_t c : {U'[', U'\\', U'~', U'§', U'‰', U'+', U'<', U'|', U'।'}) {
        EXPECT_TRUE(ta::punct_mark(c)) << static_cast<uint32_t>(c);
    }
    // Currency signs, ±, × and ° are not punctuation, although +, < and | above are. The cast
    // makes a failure print the code point as a number.
    for (char32_t c : {U'$', U'±', U'€', U'×', U'°', U'a'}) {
        EXPECT_FALSE(ta::punct_mark(c)) << static_cast<uint32_t>(c);
    }
    // The sweep covers the whole Tamil block, both ends included, so no Tamil letter, vowel sign
    // or digit can be split off as punctuation.
    for (char32_t c = 0x0B80; c <= 0x0BFF; ++c) {
        EXPECT_FALSE(ta::punct_mark(c)) << static_cast<uint32_t>(c);
    }
}

TEST(TaGrammar, WordCandidates) {
    const ta::Word word;
    using Spans = std::vector<std::tuple<size_t, int64_t, int32_t>>;
    // Each tuple is end, weight and id, with ends counted in code points: the first word has five,
    // since its vowel sign and pulli count separately. Id 1 is the costlier fallback at 200000000,
    // and a Tamil word lowers the id 0 weight by 100.
    EXPECT_EQ(spans(word, U"தமிழ் மொழி", 0), (Spans{{5, 100000000 - 100, 0}, {5, 200000000, 1}}));
    // A trailing comma adds a second pair of ends. The word can stop at 5, leaving the comma for
    // another classifier, or take it in and stop at 6.
    EXPECT_EQ(spans(word, U"தமிழ், மொழி", 0),
              (Spans{{5, 100000000 - 100, 0}, {5, 200000000, 1}, {6, 100000000 - 100, 0}, {6, 200000000, 1}}));
    // The hyphenated whole ends at 10, that is 5 + 1 + 4, and earns the discount once per Tamil
    // part: 100000000 - 200. That makes it cheaper than stopping at the first part.
    EXPECT_EQ(spans(word, U"தமிழ்-மொழி", 0),
              (Spans{{5, 100000000 - 100, 0}, {5, 200000000, 1}, {10, 100000000 - 200, 0}, {10, 200000000, 1}}));
    // Latin text gets no discount, so id 0 stays at exactly 100000000.
    EXPECT_EQ(spans(word, U"abc 12", 0), (Spans{{3, 100000000, 0}, {3, 200000000, 1}}));
    // A dollar sign inside the text rules out id 0. Only the fallback spans it, and no shorter end
    // is offered.
    EXPECT_EQ(spans(word, U"a$b", 0), (Spans{{3, 200000000, 1}}));
    // The longest span has id 1 only, since id 0 does not run on past the comma. End 3, just after
    // the comma, is not offered at all.
    EXPECT_EQ(spans(word, U"a%,b", 0), (Spans{{1, 100000000, 0}, {1, 200000000, 1}, {2, 100000000, 0}, {2, 200000000, 1},
                                              {4, 200000000, 1}}));
    EXPECT_EQ(spans(word, U"a%b", 0),
              (Spans{{1, 100000000, 0}, {1, 200000000, 1}, {3, 100000000, 0}, {3, 200000000, 1}}));
    // Offset 1 lies inside a word, and no candidate may start there.
    EXPECT_TRUE(spans(word, U"ab", 1).empty());
    // The chosen candidate starts with empty text. materialize cuts the span from the start offset
    // to the candidate's end, here 0 to 5, and writes it as a name field.
    Candidate chosen{"", 5, 0, 1};
    word.materialize(U"தமிழ் மொழி", 0, chosen);
    EXPECT_EQ(chosen.text, "name: \"தமிழ்\"");
}

TEST(TaGrammar, PunctuationCandidates) {
    const ta::TamilPunct punct;
    // Unlike Word, the punctuation classifier has its text ready when it proposes a candidate, so
    // the helper compares text as well as end.
    const auto ends = [&](const std::u32string & text) {
        std::vector<Candidate> out;
        punct.candidates(text, 0, out);
        std::vector<std::pair<size_t, std::string>> got;
        for (const Candidate & c : out) {
            got.emplace_back(c.end, c.text);
        }
        return got;
    };
    using Ends = std::vector<std::pair<size_t, std::string>>;
    EXPECT_EQ(ends(U".."), (Ends{{1, "name: \".\""}, {2, "name: \"..\""}}));
    // Two different marks do not join, whereas the repeated dot above is offered both singly and
    // as a run.
    EXPECT_EQ(ends(U"%."), (Ends{{1, "name: \"%\""}}));
    // A tag is offered whole next to its opening bracket, and the letter inside it does not end
    // the span.
    EXPECT_EQ(ends(U"<b>"), (Ends{{1, "name: \"<\""}, {3, "name: \"<b>\""}}));
}

TEST(TaVerbalize, ClassReaders) {
    // A no-break space keeps several words within one name, where a plain space is refused. A
    // decimal needs a fraction or a known quantity. Fractions speak the denominator first, in its
    // inflected form. Money drops a zero major part when a minor unit follows, and without a minor
    // unit name it reads the fraction after "புள்ளி". Seconds need minutes. A default_ordinal is
    // spoken in place of the Roman numeral.
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"தமிழ்\u00A0மொழி\"", "தமிழ்\u00A0மொழி"},
        {"name: \"இரண்டு பேர்\"", "<none>"},
        {"cardinal { negative: \"true\" integer: \"ஐந்து\" }", "மைனஸ் ஐந்து"},
        {"cardinal { negative: \"yes\" integer: \"ஐந்து\" }", "<none>"},
        {"decimal { integer_part: \"ஐந்து\" }", "<none>"},
        {"decimal { integer_part: \"ஐந்து\" fractional_part: \"இரண்டு\" }", "ஐந்து புள்ளி இரண்டு"},
        {"decimal { integer_part: \"ஐந்து\" quantity: \"லட்சம்\" }", "ஐந்து லட்சம்"},
        {"decimal { integer_part: \"ஐந்து\" quantity: \"பேர்\" }", "<none>"},
        {"fraction { denominator: \"நான்கு\" numerator: \"மூன்று\" }", "நான்கில் மூன்று"},
        {"fraction { denominator: \"ஆயிரம்\" numerator: \"ஒன்று\" }", "ஆயிரத்தில் ஒன்று"},
        {"fraction { denominator: \"கோடி\" numerator: \"ஒன்று\" }", "கோடியில் ஒன்று"},
        {"fraction { integer_part: \"ஒன்று\" denominator: \"இரண்டு\" numerator: \"ஒன்று\" }", "ஒன்று இரண்டில் ஒன்று"},
        {"money { integer_part: \"நூறு\" currency_maj: \"ரூபாய்\" }", "நூறு ரூபாய்"},
        {"money { currency_maj: \"டாலர்கள்\" integer_part: \"பூஜ்யம்\" fractional_part: \"ஐம்பது\" currency_min: \"சென்ட்கள்\" }",
         "ஐம்பது சென்ட்கள்"},
        {"money { currency_maj: \"டாலர்கள்\" integer_part: \"ஐந்து\" fractional_part: \"ஐம்பது\" currency_min: \"சென்ட்கள்\" }",
         "ஐந்து டாலர்கள் ஐம்பது சென்ட்கள்"},
        {"money { currency_maj: \"டாலர்கள்\" integer_part: \"ஐந்து\" fractional_part: \"ஐந்து\" }", "ஐந்து புள்ளி ஐந்து டாலர்கள்"},
        {"measure { cardinal { integer: \"ஐந்து\" } units: \"கிலோகிராம்\" }", "ஐந்து கிலோகிராம்"},
        {"date { year: \"இரண்டாயிரத்து இருபத்து நான்கு\" month: \"மே\" day: \"ஐந்து\" }", "இரண்டாயிரத்து இருபத்து நான்கு மே ஐந்து"},
        {"date { day: \"ஐந்து\" year: \"இரண்டாயிரம்\" }", "<none>"},
        {"time { hours: \"ஒன்று\" minutes: \"முப்பது\" }", "ஒரு மணி முப்பது நிமிடங்கள்"},
        {"time { hours: \"ஐந்து\" seconds: \"ஒன்று\" }", "<none>"},
        {"time { day_period: \"காலை\" hours: \"ஐந்து\" zone: \"ஐ எஸ் டி\" }", "காலை ஐந்து மணி ஐ எஸ் டி"},
        {"roman { preserve_order: true key_cardinal: \"அத்தியாயம்\" integer: \"XIV\" }", "அத்தியாயம் பதினான்கு"},
        {"roman { preserve_order: true integer: \"XX\" key_cardinal: \"ஆம்\u00A0நூற்றாண்டு\" }", "இருபது ஆம் நூற்றாண்டு"},
        {"roman { preserve_order: true integer: \"II\" default_ordinal: \"இரண்டாவது\" }", "இரண்டாவது"},
        {"ordinal { integer: \"மூன்றாவது\" }", "மூன்றாவது"},
        {"telephone { country_code: \"ஒன்பது ஒன்று\" number_part: \"ஒன்று இரண்டு \" }", "ஒன்பது ஒன்று ஒன்று இரண்டு"},
        {"electronic { username: \"a.b\" domain: \"example.com\" }", "a டாட் b அட் example டாட் com"},
        {"electronic { protocol: \"https\" domain: \"x.in\" }", "https கோலன் ஸ்லாஷ் ஸ்லாஷ் x டாட் in"},
        {"electronic { fragment_id: \"H₂O\" }", "எச் இரண்டு ஓ"},
        {"electronic { protocol: \"https\" username: \"a\" }", "<none>"},
        {"electronic { domain: \"a[b\" }", "<none>"},
    };
    for (const auto & [token, words] : cases) {
        // The comparison covers the full sentence, so spacing counts too: the telephone case ends
        // its field with a space that must not appear in the result.
        EXPECT_EQ(spoken(token), words) << token;
    }
}
}  // namespace
