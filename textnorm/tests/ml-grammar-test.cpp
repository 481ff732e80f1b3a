// The Malayalam grammar frame: the union's own candidates and what they materialize to,
// the punctuation classifier, and the two passes agreeing over a varied text.

#include "lang.h"
#include "lang/ml/mod.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace ml = talvex_textnorm::lang::ml;
namespace text = talvex_textnorm::text;
using talvex_textnorm::lattice::Candidate;
using talvex_textnorm::lattice::Classifier;

// The reference points at what the registry holds for "ml", so nothing here copies the grammar or
// owns it.
const talvex_textnorm::pipeline::Grammar & malayalam() {
    return *talvex_textnorm::lang::grammar("ml");
}

// Positions are code points, not bytes, because the text is decoded first: "മലയാളം" has length 6
// here, though it takes 18 bytes in UTF-8. Both `start` and the `end` of the returned candidates
// must be read that way.
std::vector<Candidate> at(const Classifier & c, const std::string & t, size_t start = 0) {
    std::vector<Candidate> out;
    c.candidates(text::decode_utf8(t), start, out);
    return out;
}

// These tests rely on the union being first in the grammar's list; `at(0)` throws if the list is
// empty.
const Classifier & union_classifier() {
    return *malayalam().classifiers().at(0);
}

// The lazy candidates (empty tag text) that end at the end of `t`, as (id, weight).
std::vector<std::pair<int32_t, int64_t>> lazy_whole(const std::string & t) {
    std::vector<std::pair<int32_t, int64_t>> out;
    // The length must come from the decoded text, since `t.size()` would count bytes and never
    // match `end` for Malayalam input.
    const size_t n = text::decode_utf8(t).size();
    for (const Candidate & c : at(union_classifier(), t)) {
        if (c.text.empty() && c.end == n) {
            out.emplace_back(c.id, c.weight);
        }
    }
    return out;
}

// Compares id and weight together, because one id can be proposed at several weights: "10:00"
// gives id 6 at both 1220000 and 1320000.
bool has(const std::vector<std::pair<int32_t, int64_t>> & v, int32_t id, int64_t weight) {
    return std::find(v.begin(), v.end(), std::make_pair(id, weight)) != v.end();
}

// Ignores the weight, which makes it the stronger check when an id must be absent altogether.
bool has_id(const std::vector<std::pair<int32_t, int64_t>> & v, int32_t id) {
    return std::any_of(v.begin(), v.end(), [id](const std::pair<int32_t, int64_t> & p) { return p.first == id; });
}

TEST(MlGrammar, RegisteredUnderItsCode) {
    EXPECT_EQ(malayalam().code(), "ml");
    EXPECT_EQ(malayalam().classifiers().size(), 9u);
    EXPECT_NE(malayalam().punct(), nullptr);
}

TEST(MlGrammar, TokensStartAfterSpaceOrMark) {
    // Position 2 is the digit, but the character before it is a letter, so nothing may start
    // there.
    EXPECT_TRUE(at(union_classifier(), "ab3", 2).empty());
    EXPECT_FALSE(at(union_classifier(), "ab 3", 3).empty());
    EXPECT_FALSE(at(union_classifier(), "ab,3", 3).empty());
    EXPECT_FALSE(at(union_classifier(), "3", 0).empty());
}

TEST(MlGrammar, DigitStringsNumbersAndTelephones) {
    struct Case {
        const char * text;
        int32_t id;
        int64_t weight;
        bool present;
    };
    // A row with `present` false rules out only that exact weight; the same id at another weight
    // would still pass. Rows also work as contrasts: "0123" lacks the -1 reading that the longer
    // "01234567" has, and "5876543210" loses it by its first digit alone.
    const Case cases[] = {
        {"0123", 0, 1600000, true},
        {"0123", -1, 1100000, false},
        {"01234567", 0, 1600000, true},
        {"01234567", -1, 1100000, true},
        {"9876543210", 0, 1100000, true},
        {"9876543210", -1, 1100000, true},
        {"5876543210", -1, 1100000, false},
        {"1234567890123456789", 0, 1100000, false},
        {"25:00", 1, 1630000, true},
        {"10:30:15", 6, 1020000, true},
        {"05:07", 6, 1320000, true},
        {"5 km/h", 6, 1070000, true},
        {"5 km/h", 7, 1080000, true},
    };
    for (const Case & c : cases) {
        EXPECT_EQ(has(lazy_whole(c.text), c.id, c.weight), c.present) << c.text << " id " << c.id;
    }
    // No weight of id 6 is allowed here, since 25 is not an hour; the table above still expects
    // "25:00" as id 1.
    EXPECT_FALSE(has_id(lazy_whole("25:00"), 6));
    EXPECT_FALSE(has_id(lazy_whole("1:2:3"), 1));
    EXPECT_FALSE(has_id(lazy_whole("1990s"), 7));
}

// A text that can be a clock time is read as one before a ratio.
TEST(MlGrammar, ClockTimesCostLessThanRatios) {
    const auto v = lazy_whole("10:00");
    EXPECT_TRUE(has(v, 6, 1220000));
    EXPECT_TRUE(has(v, 6, 1320000));
    // The ratio costs 810000 more than the dearer clock reading checked above, and 500000 more
    // than the ratio for "10:30" below.
    EXPECT_TRUE(has(v, 1, 2130000));
    EXPECT_TRUE(has(lazy_whole("10:30"), 1, 1630000));
}

TEST(MlGrammar, NameFallbacks) {
    // Id 13 undercuts id 14, and both cost far more than the other weights tested here, so they
    // win only when nothing better covers the text. A digit in the word rules out 13 and leaves
    // 14.
    EXPECT_TRUE(has(lazy_whole("മലയാളം"), 13, 99999900));
    EXPECT_TRUE(has(lazy_whole("മലയാളം"), 14, 200000000));
    EXPECT_FALSE(has_id(lazy_whole("a3"), 13));
    EXPECT_TRUE(has_id(lazy_whole("a3"), 14));
}

TEST(MlGrammar, MalayalamWordsRunOnOnlyIntoKnownPhrases) {
    // Gives the furthest end of all candidates, lazy or not, and 0 when there are none, as the end
    // iterator must not be dereferenced.
    const auto ends = [](const std::string & t) {
        std::vector<size_t> e;
        for (const Candidate & c : at(union_classifier(), t)) {
            e.push_back(c.end);
        }
        return std::max_element(e.begin(), e.end()) == e.end() ? 0 : *std::max_element(e.begin(), e.end());
    };
    EXPECT_EQ(ends("ലോക മഹായുദ്ധം II"), text::decode_utf8("ലോക മഹായുദ്ധം II").size());
    EXPECT_EQ(ends("ജനുവരി 2024"), text::decode_utf8("ജനുവരി 2024").size());
    EXPECT_EQ(ends("മലയാളം ഭാഷ"), text::decode_utf8("മലയാളം").size());
    EXPECT_EQ(ends("10:30 മണി"), 5u);
    // The unit must match up to the end of the word: "കിലോ" is a prefix of "കിലോമീ", yet only the
    // number is taken.
    EXPECT_EQ(ends("5 കിലോമീ"), text::decode_utf8("5").size());
    EXPECT_EQ(ends("5 കിലോ"), text::decode_utf8("5 കിലോ").size());
    EXPECT_EQ(ends("5 കിലോമീറ്റർ"), text::decode_utf8("5 കിലോമീറ്റർ").size());
}

TEST(MlGrammar, LazyReadingsMaterialize) {
    const std::pair<const char *, const char *> cases[] = {
        {"3:2", "name: \"മൂന്നേ\u00A0രണ്ട്\""},
        {"12", "cardinal { integer: \"പന്ത്രണ്ട്\" }"},
        {"10:30:15", "time { hours: \"പത്ത്\" minutes: \"മുപ്പത്\" seconds: \"പതിനഞ്ച്\" }"},
    };
    for (const auto & [t, tag] : cases) {
        bool found = false;
        const size_t n = text::decode_utf8(t).size();
        for (Candidate c : at(union_classifier(), t)) {
            // Id 14 is left out so that the catch-all name reading can't satisfy the check.
            if (c.end == n && c.text.empty() && c.id != 14) {
                union_classifier().materialize(text::decode_utf8(t), 0, c);
                // Several readings may span the whole text, so one match is enough and later
                // mismatches must not reset the flag.
                found = found || c.text == tag;
            }
        }
        EXPECT_TRUE(found) << t;
    }
}

TEST(MlGrammar, PunctuationRunsAndMarkup) {
    const Classifier & p = *malayalam().punct();
    // Ends are kept in the order proposed, so the comparisons below also fix that order, shortest
    // first.
    const auto ends = [&](const std::string & t) {
        std::vector<size_t> e;
        for (const Candidate & c : at(p, t)) {
            e.push_back(c.end);
            EXPECT_EQ(c.weight, 1100000);
        }
        return e;
    };
    EXPECT_EQ(ends("..."), (std::vector<size_t>{1, 2, 3}));
    // A percent sign stands alone: it neither begins a longer run nor extends one.
    EXPECT_EQ(ends("%."), (std::vector<size_t>{1}));
    EXPECT_EQ(ends(".%"), (std::vector<size_t>{1}));
    // End 1 is the bare "<" and end 3 the whole tag; 2 is missing because "<b" is neither a run of
    // marks nor closed markup. A space after "<" or a percent sign inside leaves just the bare
    // mark.
    EXPECT_EQ(ends("<b>"), (std::vector<size_t>{1, 3}));
    EXPECT_EQ(ends("< b>"), (std::vector<size_t>{1}));
    EXPECT_EQ(ends("<>"), (std::vector<size_t>{1, 2}));
    EXPECT_EQ(ends("<a%>"), (std::vector<size_t>{1}));
    EXPECT_TRUE(ends("a").empty());
}

// Every candidate proposed over a varied text writes a tag text, and the same one again.
TEST(MlGrammar, EveryCandidateMaterializesTheSameTwice) {
    const std::u32string chars = text::decode_utf8(
        "15/08/2024-ന് ₹2.5 കോടി, 10:30 5 km/h ~5 ±3 1990s 0123 9876543210 3:2 <b> ... ഡോ. രാമൻ "
        "user@example.com II-ാം x^2 MP3 ½ 5-10 km 17:00 മലയാളം ab3 1,000-ത്തിലധികം 1990കളിൽ 9:00-ന് 0.5 മി.മീ 10.30-ന് 9.15ന് 2.5ൽ 5.30 pm 10.30 a.m. IST");
    const Classifier * classifiers[] = {&union_classifier(), malayalam().punct()};
    for (const Classifier * c : classifiers) {
        for (size_t pos = 0; pos < chars.size(); ++pos) {
            std::vector<Candidate> out;
            c->candidates(chars, pos, out);
            for (const Candidate & cand : out) {
                // Two separate copies are filled, so the second call can't simply keep the text
                // written by the first.
                Candidate first = cand;
                Candidate second = cand;
                // `pos` must be the position the candidate was proposed at, since the candidate is
                // passed back together with the full text.
                c->materialize(chars, pos, first);
                c->materialize(chars, pos, second);
                EXPECT_FALSE(first.text.empty()) << pos;
                EXPECT_EQ(first.text, second.text) << pos;
                EXPECT_EQ(first.id, cand.id);
            }
        }
    }
}

}  // namespace
