// The Hindi grammar's parts below the C interface: the two passes of the union, the
// number readings and their costs, the trie and the table reader.

#include "lang/hi/mod.h"
#include "lang/hi/numbers.h"
#include "lang/hi/trie.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace talvex_textnorm;
using namespace talvex_textnorm::lang;

const hi::Union & hindi_union() {
    // Relies on the union being the first classifier of the grammar. `static_cast` does not check
    // this, so putting another type in front would make the calls below undefined.
    return *static_cast<const hi::Union *>(hi::grammar().classifiers().front());
}

TEST(HiGrammar, EveryCandidateMaterializesToTheSameText) {
    const std::u32string text = text::decode_utf8(
        "डॉ. शर्मा ने 1,00,000 रुपए, -5, 1.5, 1.2.3, 2 ¾, 3/7, 5⅓, 1½, ०५ और 5वां दिया। U.S.A. "
        "मोबाइल नंबर 9876543210, +91 9876543210, पिन कोड 110001, (011) 23456789, 1234 कार्ड। "
        "1:30, ३:४५, 12:30:45, 3:00 बजे अध्याय XIV, XIVवां भाग, IIरा, विश्व युद्ध II। 15 अगस्त 2020, "
        "05 अगस्त, 2020, 15-08-2020, 2020/08/15, सन् 1990 में, 1990s, 20वीं सदी, 500 ई.पू. और 1990-2000। "
        "2010-2015 के बीच, 5-7 दिन। 10:30 बजे, ९:४५ बजे, 9:20 बजे, 10:00 बजे। "
        "info@example.com, https://www.example.com, /usr/bin, C:\\Users, 1.2.3.4, report_v2.pdf, H₂O। ₹500, "
        "500₹, ₹ 500, ₹1, INR 500, $1.50, ₹0.50, $2.505, €3.5k, ₹5 लाख, ₹10-20, ₹10 - $20, -₹50/kg, USD  5 लाख, रु. 5 लाख करोड़, ₹10 हजार, 1990s में, 42 किमी। "
        "5 km, 5kg, 15%, -5 °C, 2.5 m², 1.5 hr, ३.७५hr, 5-10 km, 100 km/h, 2x3, 5yr। AB-12, 5G, A1234, कख12, A-#, m^2, 10^2। 12 गांधी नगर, जयपुर, राजस्थान 302001, गली 5 और सेक्टर 21 में। "
        "गीता 2:47, 2h 15m, 1.2M व्यूज़, 1080p, +50 XP।");
    const hi::Union & u = hindi_union();
    size_t proposed = 0;
    // Tries every character as a start, including those inside words and numbers, so candidates
    // that begin at unusual places are covered too.
    for (size_t start = 0; start < text.size(); ++start) {
        std::vector<lattice::Candidate> out;
        u.candidates(text, start, out);
        for (const lattice::Candidate & c : out) {
            // The first pass only finds spans, weights and ids. Texts are left to `materialize`,
            // so that none is built for a candidate that is later dropped.
            EXPECT_TRUE(c.text.empty()) << "candidate pass wrote a text at " << start;
            // Both copies are taken from `c`, whose text is still empty, so equal results mean
            // that the second call does not depend on the first.
            lattice::Candidate first = c;
            u.materialize(text, start, first);
            lattice::Candidate second = c;
            u.materialize(text, start, second);
            const std::string span = text::encode_utf8(text.substr(start, c.end - start));
            EXPECT_FALSE(first.text.empty()) << span << " id " << c.id << " weight " << c.weight;
            EXPECT_EQ(first.text, second.text) << span;
            ++proposed;
        }
    }
    EXPECT_GT(proposed, 0u);
    // Collecting candidates switches text building off for a while. If any of the passes above
    // left it off, later readings would come back without words.
    EXPECT_TRUE(hi::lazy::BUILD);
}

TEST(HiGrammar, PlainWordFallbackWeighsItsDevanagariLetters) {
    const std::u32string text = U"नमस्ते दुनिया";
    std::vector<lattice::Candidate> out;
    hindi_union().candidates(text, 0, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].end, 6u);
    // This is 100000000 less 100 for each of the six characters: 100000000 - 600 = 99999400. The
    // vowel sign and the virama count as characters too, as the end of 6 shows.
    EXPECT_EQ(out[0].weight, 99999400);
    EXPECT_EQ(out[0].id, hi::WORD);
}

TEST(HiGrammar, NumberReadingsCarryTheirCosts) {
    // A cost may be negative. In 100, 105 and 1000 it drops by 100000 for each zero digit, but 42
    // and 1234567 have negative costs without any zero, so the zeros alone don't explain the
    // figure.
    const std::pair<const char *, std::pair<const char *, int64_t>> cases[] = {
        {"0", {"शून्य", 0}},
        {"42", {"बयालीस", -100000}},
        {"100", {"एक सौ", -200000}},
        {"105", {"एक सौ पाँच", -100000}},
        {"115", {"एक सौ पंद्रह", 0}},
        {"1000", {"एक हज़ार", -300000}},
        {"1234", {"एक हज़ार दो सौ चौंतीस", 0}},
        {"1234567", {"बारह लाख चौंतीस हज़ार पाँच सौ सड़सठ", -200000}},
    };
    for (const auto & [digits, reading] : cases) {
        const hi::numbers::Readings r = hi::numbers::readings(digits);
        ASSERT_EQ(r.size(), 1u) << digits;
        EXPECT_EQ(r[0].first, reading.first) << digits;
        EXPECT_EQ(r[0].second, reading.second) << digits;
    }
    // A lone "0" is read above, but any longer number with a leading zero is refused. So are
    // digits of mixed scripts, twenty digits and a letter among digits.
    for (const char * none : {"", "00", "07", "0123", "1५", "12345678901234567890", "12a"}) {
        EXPECT_TRUE(hi::numbers::readings(none).empty()) << none;
    }
}

TEST(HiGrammar, FourDigitsReadAsHundreds) {
    // The first two digits count the hundreds and the rest follows: 1950 is nineteen hundred and
    // fifty. With nothing left, as in 2000, the reading ends at the word for hundred.
    const std::pair<const char *, std::pair<const char *, int64_t>> cases[] = {
        {"1950", {"उन्नीस सौ पचास", -100000}},
        {"2000", {"बीस सौ", -300000}},
        {"1905", {"उन्नीस सौ पाँच", -200000}},
    };
    for (const auto & [digits, reading] : cases) {
        const auto r = hi::numbers::hundreds_as_thousand(digits);
        ASSERT_TRUE(r) << digits;
        EXPECT_EQ(r->first, reading.first);
        EXPECT_EQ(r->second, reading.second);
    }
    // A leading zero leaves no two-digit count of hundreds, so the result is empty.
    EXPECT_FALSE(hi::numbers::hundreds_as_thousand("0950"));
    EXPECT_EQ(*hi::numbers::digitwise("2024"), "दो शून्य दो चार");
    EXPECT_FALSE(hi::numbers::digitwise("20a4"));
    EXPECT_TRUE(hi::numbers::code_num("007").empty());
    EXPECT_EQ(hi::numbers::code_num("1234"), (hi::numbers::Readings{{"एक दो तीन चार", 0}}));
}

TEST(HiGrammar, CandidatePassWritesNoTextAndRestoresTheFlag) {
    {
        // The flag is put back when this object goes out of scope. The inner braces are needed for
        // that: without them the check at the end would still run with building switched off.
        const hi::lazy::Restore collecting(false);
        const hi::numbers::Readings r = hi::numbers::readings("1234");
        ASSERT_EQ(r.size(), 1u);
        // Even with building off there is still one reading and its cost is the same 0 as in the
        // full pass. Only the words are absent, so weights can be compared before any text exists.
        EXPECT_EQ(r[0], (hi::numbers::Reading{"", 0}));
        // An empty string inside the optional means that the digits matched. An empty optional
        // would mean that they did not, so the two must not be confused.
        EXPECT_EQ(*hi::numbers::digitwise("12"), "");
    }
    EXPECT_TRUE(hi::lazy::BUILD);
}

TEST(HiGrammar, TrieFindsKeysByCharacter) {
    // One key is the beginning of another, so the trie has to mark the end of "abc" on the way to
    // "abcd".
    const hi::trie::Trie t = hi::trie::Trie::from_keys({"abc", "abcd", "कोड", "€"});
    EXPECT_TRUE(t.contains_in("xabcx"));
    // Positions are counted in characters: two digits and a blank give 3, where UTF-8 bytes would
    // give 7.
    EXPECT_EQ(t.last_start("१२ कोड"), std::optional<size_t>(3));
    EXPECT_EQ(t.last_start("abc abc"), std::optional<size_t>(4));
    EXPECT_TRUE(t.starts_with_key("कोडX"));
    EXPECT_TRUE(t.is_key_prefix("को"));
    EXPECT_FALSE(t.is_key_prefix("कोडX"));
    EXPECT_TRUE(t.contains_in("x€"));
    // "ab" leads to a key but is not one, so passing through its nodes must not count as a find.
    EXPECT_FALSE(t.contains_in("ab"));
}

TEST(HiGrammar, TableLookupDropsCarriageReturns) {
    // Covers three kinds of line: one ending in a carriage return, which must not stay in the
    // value "b"; a plain one; and a last line with neither a tab nor a line break, which is no
    // entry.
    const std::string table = "a\tb\r\nc\td\nnotab";
    EXPECT_EQ(hi::tsv_value(table, "a"), std::optional<std::string_view>("b"));
    EXPECT_EQ(hi::tsv_value(table, "c"), std::optional<std::string_view>("d"));
    EXPECT_FALSE(hi::tsv_has_key(table, "notab"));
}

}  // namespace
