// The Romanian grammar frame: the union's candidates and what they materialize to, the
// candidate generator's records, the punctuation classifier and the verbalizer.

#include "lang.h"
#include "lang/ro/mod.h"
#include "lang/ro/outputs.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

namespace ro = talvex_textnorm::lang::ro;
namespace text = talvex_textnorm::text;
namespace tag = talvex_textnorm::tag;
using talvex_textnorm::lattice::Candidate;

// The cast is unchecked, so the registry must hold a ro::Ro under "ro", and the pointer must not
// be null. The reference can be kept because the registry returns the same object on every call.
const ro::Ro & romanian() {
    return static_cast<const ro::Ro &>(*talvex_textnorm::lang::grammar("ro"));
}

// Position 0 in the classifier list is the union; reordering that list would point all the RoUnion
// tests at another classifier.
const talvex_textnorm::lattice::Classifier & union_classifier() {
    return *romanian().classifiers().at(0);
}

// `start` counts code points of the decoded text, not UTF-8 bytes, and so do the candidates' ends.
std::vector<Candidate> candidates(const std::u32string & chars, size_t start) {
    std::vector<Candidate> out;
    union_classifier().candidates(chars, start, out);
    return out;
}

// The candidate is taken by value, so materialize fills in the text of a copy. The caller's
// candidate keeps its original state and can be materialized again from scratch.
std::string materialized(const std::u32string & chars, size_t start, Candidate c) {
    union_classifier().materialize(chars, start, c);
    return c.text;
}

// The name field of `words`, written out here: spaces as U+00A0.
std::string name(const std::string & words) {
    std::string out = "name: \"";
    for (const char c : words) {
        // Going byte by byte is sound for UTF-8, as the bytes of a multi-byte character are all
        // 0x80 or above and cannot equal a space.
        out += c == ' ' ? std::string("\u00A0") : std::string(1, c);
    }
    return out + "\"";
}

// (end, weight, id) of each candidate.
using Proposal = std::tuple<size_t, int64_t, int32_t>;

std::vector<Proposal> proposals(const char * utf8, size_t start = 0) {
    std::vector<Proposal> out;
    for (const Candidate & c : candidates(text::decode_utf8(utf8), start)) {
        out.emplace_back(c.end, c.weight, c.id);
    }
    return out;
}

TEST(RoUnion, DigitStringsAndClockTimes) {
    // An id is the category times 10000 plus a position that restarts at 0 for each end. For
    // "7:30", end 4 holds three time readings 30000 to 30002, then 120003 and 130004, while end 1
    // starts over with 120000. A reading added to one category therefore shifts the ids of the
    // later categories at that end. "00:00" has two time ids, matching its two readings.
    const std::pair<const char *, std::vector<Proposal>> cases[] = {
        {"2024", {{4, 2170000, 120000}, {4, 100000000, 130001}}},
        {"0721234567", {{10, 1050000, 50000}, {10, 2170000, 120001}, {10, 100000000, 130002}}},
        {"7:30",
         {{1, 2170000, 120000},
          {1, 100000000, 130001},
          {4, 1040000, 30000},
          {4, 1040000, 30001},
          {4, 1040000, 30002},
          {4, 2020000, 120003},
          {4, 100000000, 130004}}},
        {"7:05", {{1, 2170000, 120000}, {1, 100000000, 130001}, {4, 1040000, 30000}, {4, 100000000, 130001}}},
        {"24:00", {{2, 2170000, 120000}, {2, 100000000, 130001}, {5, 1040000, 30000}, {5, 100000000, 130001}}},
        {"00:00", {{2, 2170000, 120000}, {2, 100000000, 130001}, {5, 1040000, 30000}, {5, 1040000, 30001},
                   {5, 100000000, 130002}}},
    };
    for (const auto & [utf8, expected] : cases) {
        EXPECT_EQ(proposals(utf8), expected) << utf8;
    }
}

TEST(RoUnion, WordGate) {
    // A plain word gets one candidate at its full length and none for its prefixes.
    EXPECT_EQ(proposals("casa"), (std::vector<Proposal>{{4, 100000000, 130000}}));
    EXPECT_EQ(proposals("XL"), (std::vector<Proposal>{{2, 100000000, 130000}}));
    // Words that may begin a longer reading are scanned on.
    EXPECT_EQ(proposals("XIV").size(), 1u);
    EXPECT_EQ(std::get<2>(proposals("XIV")[0]), 130000 + 0);
    // The phrase of 12 characters crosses a space, so it ends in category 1 with no category 13
    // entry after it.
    EXPECT_EQ(proposals("Capitolul IV").back(), (Proposal{12, 1020000, 10000}));
    // The input has T with a cedilla and the output has T with a comma below, so even a word taken
    // as it stands has its letters normalized.
    const std::u32string tara = text::decode_utf8("Ţară");
    EXPECT_EQ(materialized(tara, 0, candidates(tara, 0).at(0)), "name: \"Țară\"");
}

TEST(RoUnion, StartsAfterWordBoundariesOnly) {
    // Index 1 follows a letter here and so proposes nothing; after the bracket below, the same
    // digit is a valid start.
    EXPECT_TRUE(proposals("a5", 1).empty());
    EXPECT_FALSE(proposals("(5", 1).empty());
}

TEST(RoUnion, ScanEndsAtTheWordAfterAQuantity) {
    size_t furthest = 0;
    for (const Proposal & p : proposals("5 kg de mere")) {
        furthest = std::max(furthest, std::get<0>(p));
    }
    // "5 kg" is 4 characters long, so no candidate reaches into "de mere".
    EXPECT_EQ(furthest, 4u);
    furthest = 0;
    for (const Proposal & p : proposals("20 grade Celsius")) {
        furthest = std::max(furthest, std::get<0>(p));
    }
    // All 16 characters are covered, since "Celsius" belongs to the unit and the scan must not
    // stop after "grade".
    EXPECT_EQ(furthest, 16u);
}

TEST(RoUnion, SimpleMoneyVerbatimOnlyWhenGlued) {
    const std::vector<Proposal> spaced = proposals("5 lei");
    // With the space, the money reading is the last candidate. Glued, the text also passes as a
    // single word, so category 13 follows at position 1.
    EXPECT_EQ(spaced.back(), (Proposal{5, 1060000, 60000}));
    const std::vector<Proposal> glued = proposals("5lei");
    EXPECT_EQ(glued.back(), (Proposal{4, 100000000, 130001}));
}

TEST(RoUnion, MaterializesTheChosenReading) {
    // The last digits of an id pick an entry from the list of readings. For "3:30 pm", 30001 is
    // the second time reading (half past, "după-amiaza") and 30002 the third (thirty minutes,
    // "seara").
    const std::tuple<const char *, int32_t, const char *> cases[] = {
        {"7:30", 30000, "șapte și jumătate"},
        {"7:30", 30002, "șapte și treizeci de minute"},
        {"7:30", 120003, "șapte la treizeci"},
        {"0721234567", 50000, "zero șapte doi unu doi trei patru cinci șase șapte"},
        {"2024", 120000, "două mii douăzeci și patru"},
        {"5 lei", 60000, "cinci lei"},
        {"5 kg", 80000, "cinci kilograme"},
        {"5€", 120001, "cinci €"},
        {"3:30 pm", 30001, "trei și jumătate după-amiaza"},
        {"3:30 pm", 30002, "trei și treizeci de minute seara"},
    };
    for (const auto & [utf8, id, words] : cases) {
        const std::u32string chars = text::decode_utf8(utf8);
        // Built by hand with weight 0 and no text: start, end and id are enough for materialize to
        // find the reading again.
        const Candidate c{"", chars.size(), 0, id};
        EXPECT_EQ(materialized(chars, 0, c), name(words)) << utf8 << " " << id;
    }
}

// Every candidate of a varied text materializes to a tag text, the same on a second run.
TEST(RoUnion, EveryCandidateMaterializes) {
    const std::u32string chars = text::decode_utf8(
        "Pe 15.03.2021, la 7:30, Dr. Ion (tel. 0721 234 567, +40 21 123 4567) a plătit 1.200 lei, adică 5,50 € "
        "sau $5k; 3,5% din 20 kg și 2 1/2 kg. Capitolul IV, Regele al II-lea, clasa a V-a, anii '90, 300 î.Hr., "
        "1990-2000, 10:00-12:30, 3:30 p.m., 14:30 UTC, al 2-lea, 1-a, 1/2, ½, x^2, A4, AB-123-CD, V2.0.1, "
        "ion.pop@mail.ro, https://www.exemplu.ro/pagina, 192.168.0.1, 5 lei - 10 lei, 5-10 lei, −5, ~3 km, "
        "Ţară, XIV, 2021-03-15, 1 ianuarie 2020, 50 lei/h, 20 grade Celsius, 5m² etc.");
    size_t checked = 0;
    for (size_t start = 0; start < chars.size(); ++start) {
        for (const Candidate & c : candidates(chars, start)) {
            const std::string first = materialized(chars, start, c);
            EXPECT_FALSE(first.empty()) << start << " " << c.end << " " << c.id;
            // The wrapper is needed for parsing, because a money range closes its token and opens
            // further ones inside its own text; the outer braces balance it.
            EXPECT_TRUE(tag::parse("tokens { " + first + " }")) << first;
            EXPECT_EQ(materialized(chars, start, c), first);
            ++checked;
        }
    }
    // Guards against the loops passing without having checked anything.
    EXPECT_GT(checked, 100u);
}

std::vector<std::tuple<uint64_t, uint32_t, std::string>> records(const char * utf8) {
    std::vector<std::tuple<uint64_t, uint32_t, std::string>> out;
    // The second argument asks for the texts to be built; with false the records come back with
    // empty text.
    for (const ro::Record & r : ro::outputs(utf8, true)) {
        out.emplace_back(r.weight, r.category, r.text);
    }
    return out;
}

TEST(RoOutputs, WorkedExamples) {
    using Records = std::vector<std::tuple<uint64_t, uint32_t, std::string>>;
    // The category 13 record has an empty text even when texts are built.
    EXPECT_EQ(records("Dr."), (Records{{1010000, 0, name("Doctor")}, {100000000, 13, ""}}));
    EXPECT_EQ(records("Capitolul IV").at(0), (std::tuple<uint64_t, uint32_t, std::string>{
                                                 1020000, 1, name("Capitolul patru")}));
    EXPECT_EQ(std::get<2>(records("Capitolul XXX").at(0)), name("Capitolul treizeci"));
    // XXX is read but XL is not, and the space rules out the fallback, so the list is empty.
    EXPECT_TRUE(records("Capitolul XL").empty());
    EXPECT_EQ(std::get<2>(records("15.03.2021").at(0)),
              name("cincisprezece martie două mii douăzeci și unu"));
    // The year-first form produces a date token with its fields in written order, while the dotted
    // form above is already a finished name. Putting the day first is left to verbalize_split.
    EXPECT_EQ(std::get<2>(records("2021-03-15").at(0)),
              "date { year: \"două\u00A0mii\u00A0douăzeci\u00A0și\u00A0unu\" month: \"martie\" day: "
              "\"cincisprezece\" }");
    EXPECT_EQ(std::get<1>(records("1 Ianuarie 2020").at(0)), 2u);
    // A capitalized month is accepted as category 2, but one in capitals throughout is not.
    for (const auto & r : records("1 IANUARIE 2020")) {
        EXPECT_NE(std::get<1>(r), 2u);
    }
    EXPECT_EQ(std::get<2>(records("anii '90").at(0)), name("anii nouăzeci"));
    EXPECT_EQ(std::get<2>(records("1980s").at(0)), name("anii o mie nouă sute optzeci"));
    EXPECT_EQ(std::get<2>(records("300 î.Hr.").at(0)), name("trei sute înainte de Hristos"));
    EXPECT_EQ(std::get<2>(records("1990-2000").at(0)), name("o mie nouă sute nouăzeci până la două mii"));
    EXPECT_EQ(std::get<2>(records("al 2-lea").at(0)), name("al doilea"));
    EXPECT_EQ(std::get<2>(records("2-lea").at(0)), name("al doilea"));
    // Article and ending must agree in gender: "al" goes with "-lea", so these mixed forms must
    // not yield category 11.
    for (const char * no_ordinal : {"al 2-a", "a 1-a"}) {
        for (const auto & r : records(no_ordinal)) {
            EXPECT_NE(std::get<1>(r), 11u) << no_ordinal;
        }
    }
}

TEST(RoOutputs, MoneyRangeIsThreeTokens) {
    const auto all = records("5 lei - 10 lei");
    // Without this flag the test would pass when no category 7 record exists.
    bool found = false;
    for (const auto & [weight, category, tag_text] : all) {
        if (category == 7) {
            found = true;
            EXPECT_EQ(weight, 1065000u);
            // The text omits the outermost "tokens {" and "}", which the caller adds. Dropping the
            // inner braces would merge three tokens into one.
            EXPECT_EQ(tag_text, name("cinci lei") + " } tokens { name: \"până\u00A0la\" } tokens { " +
                                    name("zece lei"));
        }
    }
    EXPECT_TRUE(found);
}

TEST(RoOutputs, Decimals) {
    // Keeps the category 9 texts in record order, so that other readings of the same input don't
    // disturb the comparison.
    auto decimals = [](const char * utf8) {
        std::vector<std::string> out;
        for (const auto & [weight, category, tag_text] : records(utf8)) {
            if (category == 9) {
                out.push_back(tag_text);
            }
        }
        return out;
    };
    using Strings = std::vector<std::string>;
    EXPECT_EQ(decimals("3,5%"), Strings{name("trei virgulă cinci la sută")});
    // Two has a feminine and a masculine form, so it gives two records, feminine first; three has
    // a single form.
    EXPECT_EQ(decimals("2,5%"),
              (Strings{name("două virgulă cinci la sută"), name("doi virgulă cinci la sută")}));
    EXPECT_TRUE(decimals("1.234").empty());
    // A leading zero in the fraction is spoken, since "1,05" must differ from "1,5".
    EXPECT_EQ(decimals("1,05"), Strings{name("unu virgulă zero cinci")});
    // Five decimals are read digit by digit, whereas the three of "1,200" below are read as one
    // number.
    EXPECT_EQ(decimals("0,12345"), Strings{name("zero virgulă unu doi trei patru cinci")});
}

// The comma is the decimal mark: "1,200" is one point two, not a grouped thousand.
TEST(RoOutputs, CommaNeverGroupsADecimal) {
    const auto all = records("1,200");
    // Stops the test before all[0] would read from an empty list.
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0], (std::tuple<uint64_t, uint32_t, std::string>{1080000, 9,
                                                                   name("unu virgulă două sute")}));
}

TEST(RoOutputs, FallbackOnlyWithoutWhiteSpace) {
    EXPECT_EQ(std::get<1>(records("abc").back()), 13u);
    for (const auto & r : records("a b")) {
        EXPECT_NE(std::get<1>(r), 13u);
    }
    // Empty input has no white space either, yet it gets no fallback record.
    EXPECT_TRUE(ro::outputs("", true).empty());
}

TEST(RoOutputs, BothPassesListTheSameRecords) {
    for (const char * utf8 : {"15.03.2021", "5 lei - 10 lei", "Papa al II-lea", "3,5%", "ion@a.ro", "7:30 pm"}) {
        const std::vector<ro::Record> counted = ro::outputs(utf8, false);
        const std::vector<ro::Record> built = ro::outputs(utf8, true);
        // Sizes and order must agree because a position found in the pass without texts has to
        // name the same record in the pass with them. The assertion also keeps the loop within
        // both lists.
        ASSERT_EQ(counted.size(), built.size()) << utf8;
        for (size_t k = 0; k < counted.size(); ++k) {
            EXPECT_EQ(counted[k].weight, built[k].weight) << utf8;
            EXPECT_EQ(counted[k].category, built[k].category) << utf8;
            EXPECT_TRUE(counted[k].text.empty());
        }
    }
}

TEST(RoPunctuation, RunsAndText) {
    const talvex_textnorm::lattice::Classifier & punct = *romanian().punct();
    std::vector<Candidate> out;
    punct.candidates(text::decode_utf8("!?"), 0, out);
    // A run offers every prefix as a candidate: "!" ends at 1 and "!?" at 2.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].end, 1u);
    EXPECT_EQ(out[1].end, 2u);
    EXPECT_EQ(out[1].weight, 1100000);
    EXPECT_EQ(out[1].id, 0);
    // candidates() appends to the vector, so the results of the previous call have to go first.
    out.clear();
    punct.candidates(text::decode_utf8("$5"), 0, out);
    EXPECT_TRUE(out.empty());
    punct.candidates(text::decode_utf8("a,"), 0, out);
    EXPECT_TRUE(out.empty());
    punct.candidates(text::decode_utf8("a,"), 1, out);
    EXPECT_EQ(out.size(), 1u);
    const std::u32string ellipsis = U"\u2026";
    Candidate c{"", 1, 1100000, 0};
    punct.materialize(ellipsis, 0, c);
    EXPECT_EQ(c.text, "name: \"\u2026\"");
    // A long run of marks takes a bounded number of candidates from each start.
    out.clear();
    punct.candidates(std::u32string(1000, U'!'), 0, out);
    // Were every prefix offered, 1000 marks would give 1000 candidates at the first start and
    // 500500 over all starts; the cap keeps the growth linear.
    EXPECT_LE(out.size(), 64u);
}

TEST(RoVerbalize, NameAndDateTokens) {
    const ro::Ro & g = romanian();
    auto one = [](const char * key, tag::Value value) { return tag::FieldList{{key, std::move(value)}}; };
    // Inside a value, words are joined by U+00A0, which is turned into a plain space here. A value
    // that already holds a plain space is refused, as the next check shows.
    EXPECT_EQ(g.verbalize(one("name", tag::Value::string("două\u00A0mii"))).value_or("<none>"), "două mii");
    EXPECT_FALSE(g.verbalize(one("name", tag::Value::string("două mii"))));
    const tag::FieldList date = {{"day", tag::Value::string("cincisprezece")},
                                 {"month", tag::Value::string("martie")},
                                 {"year", tag::Value::string("două\u00A0mii")}};
    EXPECT_EQ(g.verbalize(one("date", tag::Value::of_dict(date))).value_or("<none>"), "cincisprezece martie două mii");
    // The same three fields as year, month, day. verbalize accepts the day-first order and refuses
    // this one; verbalize_split, given the whole token list, finds the order that can be read.
    const tag::FieldList iso = {date[2], date[1], date[0]};
    EXPECT_FALSE(g.verbalize(one("date", tag::Value::of_dict(iso))));
    EXPECT_EQ(g.verbalize_split({{{"tokens", tag::Value::of_dict({{"date", tag::Value::of_dict(iso)}})}}})
                  .value_or("<none>"),
              "cincisprezece martie două mii");
    tag::FieldList four = date;
    // A fourth field makes the whole date fail instead of being ignored.
    four.push_back({"era", tag::Value::string("x")});
    EXPECT_FALSE(g.verbalize(one("date", tag::Value::of_dict(four))));
    tag::FieldList quoted = date;
    // A quote mark within a value is refused too.
    quoted[2].value = tag::Value::string("a\"b");
    EXPECT_FALSE(g.verbalize(one("date", tag::Value::of_dict(quoted))));
    EXPECT_FALSE(g.verbalize(one("cardinal", tag::Value::string("5"))));
}

TEST(RoGrammar, Frame) {
    const ro::Ro & g = romanian();
    EXPECT_EQ(g.code(), "ro");
    EXPECT_EQ(g.shape().kind, 4);
    // The union tests rely on position 0 of these three.
    EXPECT_EQ(g.classifiers().size(), 3u);
    EXPECT_FALSE(g.pre_classify(U"abc"));
    // Double spaces survive, so post_process does not collapse white space.
    EXPECT_EQ(g.post_process("a  b"), "a  b");
    EXPECT_EQ(g.token_join(), " ");
}

}  // namespace
