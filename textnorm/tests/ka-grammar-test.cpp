// The Georgian grammar frame: where the union proposes and what, the lazy candidates and
// what they materialize to, the punctuation classifier and the verbalizer of tokens.

#include "lang.h"
#include "lang/ka/branches.h"
#include "lang/ka/mod.h"
#include "lang/ka/tables.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ka = talvex_textnorm::lang::ka;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using talvex_textnorm::lattice::Candidate;

// `static_cast` makes no check at run time, so this is valid only while the grammar found under
// "ka" really is a `ka::Georgian`.
const ka::Georgian & georgian() {
    return static_cast<const ka::Georgian &>(*talvex_textnorm::lang::grammar("ka"));
}

// The union is picked by position, so the grammar must keep it first in its classifier list. `at`
// throws if the list is empty.
const talvex_textnorm::lattice::Classifier & union_classifier() {
    return *georgian().classifiers().at(0);
}

std::vector<Candidate> candidates(const std::u32string & chars, size_t start) {
    std::vector<Candidate> out;
    union_classifier().candidates(chars, start, out);
    return out;
}

// The candidate is taken by value because `materialize` fills in its text; the caller's copy stays
// as proposed. `chars` and `start` must be those that produced the candidate, since it holds only
// its end, weight and id besides the text.
std::string materialized(const std::u32string & chars, size_t start, Candidate c) {
    union_classifier().materialize(chars, start, c);
    return c.text;
}

// (end, weight, id) of each candidate.
using Proposal = std::tuple<size_t, int64_t, int32_t>;

// Text is left out of the comparison because many candidates are proposed with it still empty;
// `first_text` covers that side.
std::vector<Proposal> proposals(const char * utf8, size_t start = 0) {
    std::vector<Proposal> out;
    for (const Candidate & c : candidates(text::decode_utf8(utf8), start)) {
        out.emplace_back(c.end, c.weight, c.id);
    }
    return out;
}

// The text of the first candidate with `id` of the span from 0.
std::string first_text(const char * utf8, int32_t id) {
    const std::u32string chars = text::decode_utf8(utf8);
    for (const Candidate & c : candidates(chars, 0)) {
        if (c.id == id) {
            // An empty text marks a lazy candidate, which has to be materialized first; a text
            // already present is used as it stands. When several candidates share the id, the
            // earliest one wins.
            return c.text.empty() ? materialized(chars, 0, c) : c.text;
        }
    }
    return "none";
}

TEST(KaUnion, DigitStringsClocksAndWords) {
    using P = std::vector<Proposal>;
    // Ids tell the kinds apart, as the materialized texts further down show: 0 is a whitelist
    // entry, 3000 a time, 4000 a decimal, 5000 a measure, 6000 a cardinal and 15000 a plain word.
    // A leading zero raises the cardinal from 1100000 to 1200000.
    EXPECT_EQ(proposals("5"), P({{1, 1100000, 6000}}));
    EXPECT_EQ(proposals("05"), P({{2, 1200000, 6000}}));
    // Ten digits led by 0 get a second, lower-weighted candidate with id 12000. A minus sign,
    // eight digits or thirteen digits leave only the cardinal, and the sign counts towards the
    // end, hence 11.
    EXPECT_EQ(proposals("0322123456"), P({{10, 1080000, 12000}, {10, 1200000, 6000}}));
    EXPECT_EQ(proposals("-0322123456"), P({{11, 1200000, 6000}}));
    EXPECT_EQ(proposals("03221234"), P({{8, 1200000, 6000}}));
    EXPECT_EQ(proposals("0322123456789"), P({{13, 1200000, 6000}}));
    // A span is also evaluated before each mark inside it.
    EXPECT_EQ(proposals("10:30"), P({{2, 1100000, 6000}, {5, 1100000, 3000}}));
    EXPECT_EQ(proposals("ბ-ნი"), P({{1, 100000000, 15000}, {4, 1010000, 0}}));
    EXPECT_EQ(proposals("სახლი"), P({{5, 100000000, 15000}}));
    // Only after white space or a mark does a span start.
    EXPECT_TRUE(proposals("ა5", 1).empty());
    EXPECT_FALSE(proposals(" 5", 1).empty());
    EXPECT_FALSE(proposals(",5", 1).empty());
    EXPECT_FALSE(proposals("«5", 1).empty());
}

TEST(KaUnion, LongDigitStringsGoToTheBranches) {
    // Sixteen digits not led by 0 get no direct cardinal; led by 0 they do.
    for (const Proposal & p : proposals("1234567890123456")) {
        // Element 1 of the tuple is the weight, and 1100000 is the one a direct cardinal without a
        // leading zero carries, as "5" does above.
        EXPECT_NE(std::get<1>(p), 1100000);
    }
    EXPECT_EQ(proposals("0234567890123456"), std::vector<Proposal>({{16, 1200000, 6000}}));
}

TEST(KaUnion, SpansCrossSpacesWhereTheRulesSay) {
    // Reduces the proposals to their ends. Only neighbouring repeats are dropped, so candidates
    // with the same end must come one after another; "0322123456", with two candidates ending at
    // 10, would give just {10}.
    const auto ends = [](const char * utf8) {
        std::vector<size_t> out;
        for (const Proposal & p : proposals(utf8)) {
            if (out.empty() || out.back() != std::get<0>(p)) {
                out.push_back(std::get<0>(p));
            }
        }
        return out;
    };
    // "10:30 pm" ends at the colon (2), at the blank (5) and after "pm" (8). The same clock before
    // an ordinary word stops at 5. The whitelisted "და ა.შ." crosses its blank, but two ordinary
    // words do not.
    EXPECT_EQ(ends("10:30 pm"), std::vector<size_t>({2, 5, 8}));
    EXPECT_EQ(ends("10:30 სახლში"), std::vector<size_t>({2, 5}));
    EXPECT_EQ(ends("და ა.შ."), std::vector<size_t>({2, 7}));
    EXPECT_EQ(ends("სახლი დიდია"), std::vector<size_t>({5}));
}

TEST(KaUnion, MaterializedTexts) {
    EXPECT_EQ(first_text("5", 6000), "cardinal { integer: \"ხუთი\" }");
    EXPECT_EQ(first_text("-5", 6000), "cardinal { negative: \"true\" integer: \"ხუთი\" }");
    EXPECT_EQ(first_text("10:30", 3000), "time { hours: \"ათი\" minutes: \"ოცდაათი\" }");
    // Zero minutes are left out altogether, so a full hour has no minutes field.
    EXPECT_EQ(first_text("10:00", 3000), "time { hours: \"ათი\" }");
    EXPECT_EQ(first_text("ბ-ნი", 0), "name: \"ბატონი\"");
    EXPECT_EQ(first_text("სახლი", 15000), "name: \"სახლი\"");
    // A measure wraps its number as a nested cardinal or decimal, and the unit may touch the
    // number or follow a blank.
    EXPECT_EQ(first_text("5კგ", 5000), "measure { cardinal { integer: \"ხუთი\" } units: \"კილოგრამი\" }");
    EXPECT_EQ(first_text("2,5 კმ", 5000),
              "measure { decimal { integer_part: \"ორი\" fractional_part: \"ხუთი\" } units: \"კილომეტრი\" }");
    EXPECT_EQ(first_text("3,5", 4000), "decimal { integer_part: \"სამი\" fractional_part: \"ხუთი\" }");
}

TEST(KaUnion, ApproximatePrefix) {
    const std::u32string chars = text::decode_utf8("~5 კმ");
    bool prefixed = false;
    for (const Candidate & c : candidates(chars, 0)) {
        // The prefix closes a token of its own and opens the next, so one candidate covers two
        // tokens. Its text is read without materializing, so this candidate must be proposed with
        // the text already set.
        if (c.text.rfind("name: \"დაახლოებით\" } tokens { ", 0) == 0) {
            prefixed = true;
        }
    }
    EXPECT_TRUE(prefixed);
}

// Every candidate of a varied text materializes to a tag text, and the same on a second run.
TEST(KaUnion, EveryCandidateMaterializes) {
    const std::u32string chars = text::decode_utf8(
        "2021 წლის 3 მაისს ფასი 3,15 ₾ იყო, 5კგ-ზე $5.50; 10:30-ზე 1 200 კაცი, 15% და 0322 12 34 "
        "56, "
        "info@posta.ge ~5 კმ ½ 1-ლი 5-ე 1990-2000 12.05.2020 −3/4 ბ-ნი და ა.შ.");
    std::vector<std::string> first;
    // The second run uses the same shared grammar and must give the same texts in the same order,
    // which would fail if proposing or materializing depended on state left by the first run.
    for (int run = 0; run < 2; ++run) {
        std::vector<std::string> texts;
        for (size_t start = 0; start < chars.size(); ++start) {
            for (const Candidate & c : candidates(chars, start)) {
                // Both lazy and ready candidates are checked, from each start position, including
                // those in the middle of a word, where there may be none.
                const std::string t = c.text.empty() ? materialized(chars, start, c) : c.text;
                EXPECT_FALSE(t.empty()) << start << " " << c.end << " " << c.id;
                texts.push_back(t);
            }
        }
        if (run == 0) {
            first = texts;
        } else {
            EXPECT_EQ(texts, first);
        }
    }
}

TEST(KaPunctuation, OneCandidatePerMark) {
    const talvex_textnorm::lattice::Classifier & punct = *georgian().punct();
    const std::u32string chars = text::decode_utf8("!!\\");
    std::vector<Candidate> out;
    punct.candidates(chars, 0, out);
    ASSERT_EQ(out.size(), 1u);
    // The candidate covers a single mark even though the same mark follows; the second "!" gets
    // its own at position 1.
    EXPECT_EQ(out[0].end, 1u);
    EXPECT_EQ(out[0].weight, 1100000);
    punct.materialize(chars, 0, out[0]);
    EXPECT_EQ(out[0].text, "name: \"!\"");
    // `candidates` appends to the vector, so it has to be emptied before each count.
    out.clear();
    punct.candidates(chars, 1, out);
    EXPECT_EQ(out.size(), 1u);
    out.clear();
    // Position 2 holds the backslash, written as an escape in the literal, and no candidate is
    // proposed for it.
    punct.candidates(chars, 2, out);
    EXPECT_TRUE(out.empty());
}

TEST(KaTables, LookupsAndClocks) {
    // Lookups need the exact key: a trailing comma or another letter case finds nothing, and
    // spellings with inner blanks such as "და ა. შ." are keys of their own.
    EXPECT_EQ(ka::lookup(ka::Table::WHITELIST, "ბ-ნი"), std::optional<std::string_view>("ბატონი"));
    EXPECT_EQ(ka::lookup(ka::Table::WHITELIST, "ბ-ნი,"), std::nullopt);
    EXPECT_EQ(ka::lookup(ka::Table::WHITELIST, "და ა. შ."), std::optional<std::string_view>("და ასე შემდეგ"));
    EXPECT_EQ(ka::lookup(ka::Table::LATIN_UNITS, "MB"), std::optional<std::string_view>("მეგაბაიტი"));
    EXPECT_EQ(ka::lookup(ka::Table::LATIN_UNITS, "mb"), std::nullopt);
    EXPECT_EQ(ka::lookup(ka::Table::PERIODS, "y"), std::optional<std::string_view>("წელი"));
    EXPECT_EQ(ka::lookup(ka::Table::SYMBOLS, "#"), std::nullopt);
    EXPECT_EQ(ka::lookup(ka::Table::SYMBOLS, "@"), std::optional<std::string_view>("ეთ"));
    EXPECT_EQ(ka::lookup(ka::Table::HOURS, "25"), std::nullopt);
    EXPECT_EQ(ka::lookup(ka::Table::HOURS, "07"), std::optional<std::string_view>("შვიდი"));
    EXPECT_EQ(ka::lookup(ka::Table::MINUTES, "59"), std::optional<std::string_view>("ორმოცდაცხრამეტი"));
    // "და" opens the entry "და ა. შ." looked up above, so it counts as a first word of the
    // whitelist; "მაგ." does not.
    EXPECT_TRUE(ka::whitelist_first("და"));
    EXPECT_FALSE(ka::whitelist_first("მაგ."));
    // A clock has one or two hour digits and exactly two minute digits. Hour 24 is taken only with
    // minutes 00, so "24:00" passes and "24:30" fails.
    for (const char * clock : {"9:05", "09:05", "23:59", "00:00", "0:00", "24:00"}) {
        EXPECT_TRUE(ka::simple_clock(clock)) << clock;
    }
    for (const char * other : {"24:30", "25:00", "12:60", "123:45", "12:3", "12:345", "1:2a", ":30"}) {
        EXPECT_FALSE(ka::simple_clock(other)) << other;
    }
}

TEST(KaBranches, WeightsAndFallback) {
    // Halves round away from zero on both sides: 2.5 millionths become 3 and -2.5 become -3, where
    // truncation would give 2 and -2.
    EXPECT_EQ(ka::to_millionths(2.5e-6), 3);
    EXPECT_EQ(ka::to_millionths(-2.5e-6), -3);
    EXPECT_EQ(ka::to_millionths(1.02), 1020000);
    std::vector<Candidate> out;
    // The 4 counts the characters of "ე.წ.", which take eight bytes. The whitelist candidate must
    // come first, still without text, and the plain word last as the costly fallback; the size
    // check above the comparisons makes front and back two different elements.
    ka::branches("ე.წ.", 4, out, 0, {});
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(std::make_tuple(out.front().weight, out.front().id, out.front().text),
              std::make_tuple(int64_t{1010000}, 0, std::string()));
    EXPECT_EQ(std::make_tuple(out.back().weight, out.back().id), std::make_tuple(int64_t{100000000}, 15000));
    out.clear();
    ka::branches("10 000", 6, out, 0, {});
    // A span with a blank inside gets no plain-word fallback, since id 15000 never appears for "10
    // 000".
    for (const Candidate & c : out) {
        EXPECT_NE(c.id, 15000);
    }
}

TEST(KaVerbalize, Tokens) {
    // "unparsed" means the tag text itself is malformed or holds more than one token, while "none"
    // means that the verbalizer refused it. The outer `tokens` field is unwrapped first, because
    // `verbalize` takes the dictionary inside.
    const auto spoken = [](const std::string & tag_text) {
        const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(tag_text);
        if (!tokens || tokens->size() != 1 || (*tokens)[0].size() != 1) {
            return std::string("unparsed");
        }
        return georgian().verbalize((*tokens)[0][0].value.dict).value_or("none");
    };
    EXPECT_EQ(spoken("tokens { name: \"და\u00A0ასე\u00A0შემდეგ\" }"), "და ასე შემდეგ");
    EXPECT_EQ(spoken("tokens { name: \"და ასე\" }"), "none");
    EXPECT_EQ(spoken("tokens { ordinal { integer: \"მეხუთე\" } }"), "მეხუთე");
    // An unexpected field makes the whole token fail instead of being skipped. In the same way,
    // `negative` accepts "true" but not "yes".
    EXPECT_EQ(spoken("tokens { ordinal { integer: \"მეხუთე\" units: \"x\" } }"), "none");
    EXPECT_EQ(spoken("tokens { cardinal { negative: \"true\" integer: \"ხუთი\" } }"), "მინუს ხუთი");
    EXPECT_EQ(spoken("tokens { cardinal { negative: \"yes\" integer: \"ხუთი\" } }"), "none");
    // An integer part alone is not a decimal; adding a quantity makes it one.
    EXPECT_EQ(spoken("tokens { decimal { integer_part: \"ორი\" } }"), "none");
    EXPECT_EQ(spoken("tokens { decimal { integer_part: \"ორი\" quantity: \"მილიონი\" } }"), "ორი მილიონი");
    EXPECT_EQ(spoken("tokens { date { year: \"ორი ათასი\" month: \"მაისი\" } }"), "none");
    EXPECT_EQ(spoken("tokens { date { day: \"ხუთი\" month: \"მაისი\" } }"), "ხუთი მაისი");
    // Seconds are spoken with their unit word, hours and minutes without one. Minutes alone are
    // refused.
    EXPECT_EQ(spoken("tokens { time { hours: \"ათი\" minutes: \"ხუთი\" seconds: \"ორი\" } }"),
              "ათი და ხუთი და ორი წამი");
    EXPECT_EQ(spoken("tokens { time { minutes: \"ხუთი\" } }"), "none");
    EXPECT_EQ(spoken("tokens { telephone { country_code: \"პლუს ერთი\" number_part: \"ორი\" } }"), "პლუს ერთი, ორი");
    EXPECT_EQ(spoken("tokens { measure { cardinal { integer: \"ხუთი\" } units: \"მეტრი\" } }"), "ხუთი მეტრი");
    // With a `currency_min` the two amounts are joined by "და"; without it, as in the next check,
    // the fraction is read as a decimal with "მთელი" and the quantity comes before the currency.
    EXPECT_EQ(spoken("tokens { money { integer_part: \"ხუთი\" currency: \"ლარი\" fractional_part: \"ოცი\" "
                     "currency_min: \"თეთრი\" } }"),
              "ხუთი ლარი და ოცი თეთრი");
    EXPECT_EQ(spoken("tokens { money { integer_part: \"ორი\" fractional_part: \"ხუთი\" quantity: \"მილიონი\" "
                     "currency: \"ლარი\" } }"),
              "ორი მთელი ხუთი მილიონი ლარი");
    EXPECT_EQ(spoken("tokens { money { fractional_part: \"ორმოცდაათი\" currency_min: \"თეთრი\" } }"),
              "ორმოცდაათი თეთრი");
    EXPECT_EQ(spoken("tokens { electronic { username: \"a\" protocol: \"b\" domain: \"c.ge\" } }"), "none");
    EXPECT_EQ(spoken("tokens { unknown { integer: \"ხუთი\" } }"), "none");
}

}  // namespace
