// The Turkish grammar frame: the union's candidates and the tag text of a chosen reading,
// the punctuation classifier, and the verbalizer of name and date tokens.

#include "lang.h"
#include "lang/tr/mod.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace tr = talvex_textnorm::lang::tr;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using talvex_textnorm::lattice::Candidate;

// The downcast is unchecked, so it holds only while the grammar registered as "tr" really is a
// tr::Turkish.
const tr::Turkish & turkish() {
    return static_cast<const tr::Turkish &>(*talvex_textnorm::lang::grammar("tr"));
}

// The union's candidates at every start position of `chars`, in the core's order.
std::vector<std::vector<Candidate>> all_candidates(const std::u32string & chars) {
    // The union must stay the first classifier of the grammar, because this cast is unchecked too.
    const tr::Union & u = *static_cast<const tr::Union *>(turkish().classifiers().at(0));
    std::vector<std::vector<Candidate>> out(chars.size());
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        // Every position gets a list of its own, which stays empty where no candidate may start;
        // the tests index the result by character, not by byte.
        u.candidates(chars, pos, out[pos]);
    }
    return out;
}

// The candidate is taken by value, so materialize fills the text of a copy and the caller's lists
// keep their candidates unchanged.
std::string materialized(const std::u32string & chars, size_t start, Candidate c) {
    turkish().classifiers().at(0)->materialize(chars, start, c);
    return c.text;
}

// An id holds the kind times 1000 plus the local number of the reading, so id / 1000 finds the
// cardinals and id % 1000 tells them apart. For "~5" both readings weigh the same.
TEST(TrUnion, SignedCardinalHasTwoReadings) {
    const std::u32string chars = text::decode_utf8("~5");
    const std::vector<std::vector<Candidate>> all = all_candidates(chars);
    std::vector<Candidate> cardinals;
    for (const Candidate & c : all[0]) {
        if (c.id / 1000 == tr::CARDINAL) {
            cardinals.push_back(c);
        }
    }
    ASSERT_EQ(cardinals.size(), 2u);
    EXPECT_EQ(cardinals[0].weight, 1080000);
    EXPECT_EQ(cardinals[1].weight, 1080000);
    EXPECT_EQ(materialized(chars, 0, cardinals[0]), "name: \"yaklaşık\u00A0beş\"");
    // The second reading closes its own tokens block and opens another, so the text is well formed
    // only once it is wrapped in "tokens { " and " }".
    EXPECT_EQ(materialized(chars, 0, cardinals[1]), "name: \"yaklaşık\" } tokens { name: \"beş\"");
}

TEST(TrUnion, WordFallbackAndSignWord) {
    const std::u32string chars = text::decode_utf8("~abc");
    // These candidates are built by hand: empty text, end 4 for the four characters of "~abc", the
    // weight, then the id. Local id 0 keeps the span as written, and id 1 speaks the sign and
    // leaves "abc" as a token of its own.
    const Candidate word0{"", 4, 100000000, tr::WORD * 1000};
    const Candidate word1{"", 4, 100000000, tr::WORD * 1000 + 1};
    // The candidate pass over the text runs before materialize, and its result is not needed here.
    all_candidates(chars);
    EXPECT_EQ(materialized(chars, 0, word0), "name: \"~abc\"");
    EXPECT_EQ(materialized(chars, 0, word1), "name: \"yaklaşık\" } tokens { name: \"abc\"");
    const std::vector<std::vector<Candidate>> all = all_candidates(chars);
    // The two word readings are all that starts at the sign, so no other kind may claim "~abc".
    ASSERT_EQ(all[0].size(), 2u);
    EXPECT_EQ(all[0][0].id, tr::WORD * 1000);
    EXPECT_EQ(all[0][1].id, tr::WORD * 1000 + 1);
}

TEST(TrUnion, StartsOnlyAfterWordBoundaries) {
    const std::u32string chars = text::decode_utf8("ab5 12");
    const std::vector<std::vector<Candidate>> all = all_candidates(chars);
    // Index 1 is "b" and index 2 is "5", both inside a word, so nothing starts there. Index 4 is
    // the "1" after the space.
    EXPECT_TRUE(all[1].empty());
    EXPECT_TRUE(all[2].empty());
    EXPECT_FALSE(all[4].empty());
}

// Only the word fallback is left for sixteen digits without a leading zero.
TEST(TrUnion, DigitStringsTakeTheFastPathOnly) {
    const std::pair<const char *, std::vector<int32_t>> cases[] = {
        {"2024", {tr::CARDINAL * 1000}},
        {"1234567890123456", {}},
        {"0234567890123456", {tr::CARDINAL * 1000}},
    };
    for (const auto & [digits, ids] : cases) {
        const std::u32string chars = text::decode_utf8(digits);
        std::vector<int32_t> got;
        const std::vector<std::vector<Candidate>> all = all_candidates(chars);
        for (const Candidate & c : all[0]) {
            // Shorter ends and the word fallback are filtered out, so got holds the other readings
            // of the whole digit string.
            if (c.end == chars.size() && c.id / 1000 != tr::WORD) {
                got.push_back(c.id);
            }
        }
        EXPECT_EQ(got, ids) << digits;
    }
    const std::u32string lead = text::decode_utf8("0012");
    all_candidates(lead);
    // With leading zeros the cardinal is spoken digit by digit, so 0012 gives four words rather
    // than "on iki".
    EXPECT_EQ(materialized(lead, 0, {"", 4, 1080000, tr::CARDINAL * 1000}),
              "name: \"sıfır\u00A0sıfır\u00A0bir\u00A0iki\"");
}

// A later kind proposes nothing where a cheaper candidate of the same start already ends:
// the cardinal range reading of 3:15 gives way to its clock time. Grouped thousands have
// no decimal reading to give way to.
TEST(TrUnion, CheaperEndsBlockLaterKinds) {
    const std::pair<const char *, int32_t> cases[] = {{"3:15", tr::TIME}, {"1.000", tr::CARDINAL}};
    for (const auto & [text, kind] : cases) {
        // The loop variable hides the namespace alias of the same name, but lookup before "::"
        // skips variables, so text::decode_utf8 still resolves.
        const std::u32string chars = text::decode_utf8(text);
        std::vector<int32_t> kinds;
        const std::vector<std::vector<Candidate>> all = all_candidates(chars);
        for (const Candidate & c : all[0]) {
            // Word candidates are not filtered out here, so the expected single kind also means
            // that no word fallback reaches this end.
            if (c.end == chars.size()) {
                kinds.push_back(c.id / 1000);
            }
        }
        EXPECT_EQ(kinds, std::vector<int32_t>{kind}) << text;
    }
}

// Every candidate of a varied text stands for one reading: its local id has a tag text,
// and the id one past the last candidate of its kind and end has none.
TEST(TrUnion, CountsAgreeWithTheTagWriter) {
    // The sample mixes many kinds so that their spans meet and overlap; a new written form is
    // covered by the two checks below once it is added here.
    const std::string sample =
        "Dr. Yılmaz 3. bölüm ve XIX. yüzyıl için ~5 ile ±-2, 3,14 ve 1.500 milyon; 4'e 3-5 kişi. "
        "No. 5 ile %10-20 oranında, x^2 ve 2+3=5 ile 1.2.3 sürüm, 5G ağı, AB-12-CD kodu, Bölüm IV, "
        "II. Dünya Savaşı, 12. sırada 0,05 -3,5 10-20% ‰5 #12 ABC 1.2.3 5:inci ~ abc 0012 1 000. "
        "5 Ocak 2020, 2020-01-05, 05.01.2020, MÖ 500, 1990-2000, 5.1. saat 14:30 UTC, 10:00-12:00, "
        "saat 5, 0:05, ½ 2 1/2 -1/2 3¼ 11/2 ~14:30. 5 TL, ₺12,50 $5k $5 k -5 TL 5 TL/saat 5-10 TL 5 TL - 10 TL "
        "USD$1,5 US $5 0,50 TL 5 km 5km -3 °C 10-20 cm 2,5 milyon km 5 cm² ~5 km 1.000 km. tel: 0532 123 45 67 "
        "(0212) 555 12 34 dahili 12, +90 212 555 12 34, GSM: 0532 123 45 67 555 12 34 ext 5 tel: 112 "
        "1.2.3.4 ali@ornek.com www.ornek.com http://localhost:8080/a1 ornek.com.tr a.b@ornek.com "
        "$100'ü ₺100'e 99,- TL 150.- € 24:00 saat 24.00'te Pazartesi-Cuma Sürüm 2.1 13/8 3-1'lik 10-20'ye "
        "5-10 TL/saat Kadıköy/İstanbul";
    const std::u32string chars = text::decode_utf8(sample);
    const std::vector<std::vector<Candidate>> all = all_candidates(chars);
    size_t checked = 0;
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        std::map<std::pair<int32_t, size_t>, int32_t> last;  // (kind, end) -> highest local id
        for (const Candidate & c : all[pos]) {
            const std::string written = materialized(chars, pos, c);
            EXPECT_FALSE(written.empty()) << pos << " id " << c.id;
            // The wrapper matters: a reading that spans two tokens closes and reopens the block,
            // and would not parse without it.
            EXPECT_TRUE(tag::parse("tokens { " + written + " }")) << written;
            const unsigned kind = static_cast<unsigned>(c.id / 1000);
            const std::string span = text::encode_utf8(chars.substr(pos, c.end - pos));
            // For reading 0 of a time, an amount of money or a measure, the written tag must equal
            // the tag made from the first entry of the full list for the same span. Starts on a
            // sign are left out of this comparison.
            if (c.id % 1000 == 0 && (kind == tr::TIME || kind == tr::MONEY || kind == tr::MEASURE) &&
                !tr::is_sign(chars[pos])) {
                const std::vector<tr::Reading> readings = tr::branch(kind, span);
                ASSERT_FALSE(readings.empty()) << span;
                EXPECT_EQ(written, tr::name_tag(readings[0].text)) << span;
            }
            // A new key starts at 0, which no local id lies below, so max works from the first
            // candidate on. With local ids 0 and 1 the top is 1, and the id tried below is 2.
            auto & top = last[{c.id / 1000, c.end}];
            top = std::max(top, c.id % 1000);
            ++checked;
        }
        for (const auto & [key, top] : last) {
            const std::u32string span = chars.substr(pos, key.second - pos);
            // Word spans and spans of plain ASCII digits are exempt from the check of the id past
            // the last.
            const bool digits = span.find_first_not_of(U"0123456789") == std::u32string::npos;
            if (key.first == tr::WORD || digits) {
                continue;
            }
            // The text starts empty, so an empty result means that materialize wrote nothing for
            // an id without a reading. If the candidates were counted too low, this id would still
            // yield a tag.
            const Candidate past{"", key.second, 0, key.first * 1000 + top + 1};
            EXPECT_EQ(materialized(chars, pos, past), "") << text::encode_utf8(span);
        }
    }
    // Guards against an empty pass: without candidates, none of the checks in the loops would run.
    EXPECT_GT(checked, 100u);
}

// A run of marks gives one candidate for each length. From index 1 of "a?!b…" these are "?" and
// "?!", with exclusive ends 2 and 3 and equal weights.
TEST(TrPunctuation, MarkRuns) {
    const std::u32string chars = text::decode_utf8("a?!b\u2026");
    std::vector<Candidate> out;
    turkish().punct()->candidates(chars, 1, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].end, 2u);
    EXPECT_EQ(out[1].end, 3u);
    EXPECT_EQ(out[0].weight, 1100000);
    EXPECT_EQ(out[1].weight, 1100000);
    turkish().punct()->materialize(chars, 1, out[1]);
    EXPECT_EQ(out[1].text, "name: \"?!\"");
    // The vector is emptied between calls so that its size counts the candidates of one start
    // position. Index 4 is the ellipsis, a single mark, and index 3 is a letter.
    out.clear();
    turkish().punct()->candidates(chars, 4, out);
    EXPECT_EQ(out.size(), 1u);
    out.clear();
    turkish().punct()->candidates(chars, 3, out);
    EXPECT_TRUE(out.empty());
}

TEST(TrVerbalize, NameAndDateTokens) {
    const tr::Turkish & g = turkish();
    auto one = [](const char * key, tag::Value value) { return tag::FieldList{{key, std::move(value)}}; };
    // Words inside a name are joined by no-break spaces, which become ordinary spaces in the
    // output. An ordinary space inside the value is refused.
    EXPECT_EQ(g.verbalize(one("name", tag::Value::string("iki\u00A0bin"))).value_or("<none>"), "iki bin");
    EXPECT_FALSE(g.verbalize(one("name", tag::Value::string("iki bin"))));
    const tag::FieldList date = {{"day", tag::Value::string("beş")},
                                 {"month", tag::Value::string("mayıs")},
                                 {"year", tag::Value::string("iki\u00A0bin")}};
    EXPECT_EQ(g.verbalize(one("date", tag::Value::of_dict(date))).value_or("<none>"), "beş mayıs iki bin");
    tag::FieldList no_year = date;
    // The year is the last field, so this leaves day and month, which is not enough for a date
    // token.
    no_year.pop_back();
    EXPECT_FALSE(g.verbalize(one("date", tag::Value::of_dict(no_year))));
    // The same three fields with the year first are refused, so the order of the fields is part of
    // the format.
    tag::FieldList reordered = {date[2], date[0], date[1]};
    EXPECT_FALSE(g.verbalize(one("date", tag::Value::of_dict(reordered))));
    EXPECT_FALSE(g.verbalize(one("cardinal", tag::Value::string("5"))));
}

TEST(TrVerbalize, Split) {
    const tr::Turkish & g = turkish();
    // No tokens at all is a success with an empty text, which differs from the empty optional of a
    // refusal.
    EXPECT_EQ(g.verbalize_split({}).value_or("<none>"), "");
    const tag::FieldList sign = {{"tokens", tag::Value::of_dict({{"name", tag::Value::string("artı\u00A0eksi")}})}};
    const tag::FieldList three = {{"tokens", tag::Value::of_dict({{"name", tag::Value::string("üç")}})}};
    EXPECT_EQ(g.verbalize_split({sign, three}).value_or("<none>"), "artı eksi üç");
    // A bare name without the surrounding tokens field is refused.
    EXPECT_FALSE(g.verbalize_split({{{"name", tag::Value::string("x")}}}));
    const tag::FieldList blank = {{"tokens", tag::Value::of_dict({{"name", tag::Value::string("a b")}})}};
    // One bad token fails the whole list: the sign alone would be fine, but "a b" holds an
    // ordinary space.
    EXPECT_FALSE(g.verbalize_split({sign, blank}));
}

}  // namespace
