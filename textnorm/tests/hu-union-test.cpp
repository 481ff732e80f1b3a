// The Hungarian union: where readings may start, and that every candidate it proposes over
// a varied text materializes to a tag text, the same one every time.

#include "lang/hu/mod.h"

#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

namespace hu = talvex_textnorm::lang::hu;
using talvex_textnorm::lattice::Candidate;

// Collects, for each start position, what the grammar's first classifier proposes there, so out[p]
// holds the readings that begin at character p. The stability check walks the whole table, while
// the start test looks at one position of it. The whole text is handed over with each position, so
// a reading can depend on the character before it.
std::vector<std::vector<Candidate>> search(const std::u32string & chars) {
    const auto & union_ = *hu::grammar().classifiers().at(0);
    std::vector<std::vector<Candidate>> out(chars.size());
    for (size_t p = 0; p < chars.size(); ++p) {
        union_.candidates(chars, p, out[p]);
    }
    return out;
}

void expect_stable_materialization(const char * text) {
    const std::u32string chars = talvex_textnorm::text::decode_utf8(text);
    const auto & union_ = *hu::grammar().classifiers().at(0);
    const std::vector<std::vector<Candidate>> found = search(chars);
    size_t count = 0;
    for (size_t p = 0; p < chars.size(); ++p) {
        for (const Candidate & c : found[p]) {
            // Materializing writes the text into the candidate it is given, so each call gets its
            // own copy of the untouched one and the second result can't lean on the first.
            Candidate first = c;
            union_.materialize(chars, p, first);
            Candidate again = c;
            union_.materialize(chars, p, again);
            EXPECT_FALSE(first.text.empty()) << p << " " << c.id;
            EXPECT_EQ(first.text, again.text);
            ++count;
        }
    }
    // Without this, a text that yields no candidates would pass with no check run.
    EXPECT_GT(count, 0u);
}

TEST(HuUnion, EveryCandidateMaterializesTheSameText) {
    expect_stable_materialization(
        "A 3. helyen 1.234.567 lakos, -5 fok, 5-ben és 3-as; 5–10 km, ±5 és ~ 10, 3,5 millió forint, "
        "12.75 pont, 14:30-kor, 9 órakor, 8:05:30mp cet, 14 óra cet, 9:00ó-kor, 2:30 pm, harmadik "
        "kettőezer harmadik, 007 és 05 millió, 3,5 kg-ot, 5 km/h, ½ kg, XY-1,5, 3x és 1 1/2.");
    expect_stable_materialization(
        "A XX. században, fejezet IV, Henry VIII. és IV. Béla; x^2, π^5, v1.2.3.4, 1.2.34, AB-12/C3, 1.0001.1; "
        "tel.: 06 1 234 5678 12 mellék, (06)1 234 5678, +36 (1) 234 5678, 0044 20 7946 0958, tel. 112, "
        "Az IP 10.1.2.3, 192.168.001.1; @nev, a.b@c.hu, http://www.x.hu/a..b, www.y.hu, z.com/p; 1990s, "
        "1980's, 5. §, 300 BCE, 8:00 – 9:30; pl. Kr. e. km-es Ft-ot ÉNy & ©.");
}

TEST(HuUnion, ReadingsStartOnlyAtWordStarts) {
    const auto ids = [](const std::u32string & chars, size_t p) {
        std::vector<int32_t> out;
        const std::vector<std::vector<Candidate>> found = search(chars);
        for (const Candidate & c : found[p]) {
            out.push_back(c.id);
        }
        return out;
    };
    // The 5 follows a letter, so nothing may start there.
    EXPECT_TRUE(ids(U"a5", 1).empty());
    const std::vector<int32_t> sign = ids(U"±5", 0);
    EXPECT_NE(std::find(sign.begin(), sign.end(), 1006000), sign.end());
    EXPECT_TRUE(ids(U"±", 0).size() == 1);  // the word reading of the sign alone
    // The last candidate is checked by position, so the order of proposals matters here too. Its
    // end of 4 takes in the comma after the three letters.
    const std::vector<Candidate> word = search(U"abc,")[0];
    ASSERT_FALSE(word.empty());
    EXPECT_EQ(word.back().id, 14000);
    EXPECT_EQ(word.back().end, 4u);
    EXPECT_EQ(word.back().weight, 200000000);
    // Member numbers are bit positions in the mask. A lone minus leaves the cardinal bit clear,
    // and a digit after it sets the bit.
    EXPECT_EQ(hu::member_mask(U"-", 0) & (1u << hu::CARDINAL), 0u);
    EXPECT_NE(hu::member_mask(U"-5", 0) & (1u << hu::CARDINAL), 0u);
}

}  // namespace
