// The Punjabi union: where spans may start, the word candidates of last resort, the
// members' identifiers, and that every proposed span materializes to the same tag text.

#include "lang/pa/context.h"
#include "lang/pa/mod.h"
#include "text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace talvex_textnorm;

// The tests of the union share this one object of the grammar. The cast is unchecked:
// lang::pa::Union has to stay classifier 0, or the calls below run on an object of another type.
const lang::pa::Union & the_union() {
    return *static_cast<const lang::pa::Union *>(lang::pa::grammar().classifiers().at(0));
}

// Positions count code points, not bytes, as the text is UTF-32. The vector is new for each call,
// so the result holds the spans of this one position; their text stays empty until materialize is
// called.
std::vector<lattice::Candidate> candidates_at(const std::u32string & chars, size_t pos) {
    std::vector<lattice::Candidate> out;
    the_union().candidates(chars, pos, out);
    return out;
}

TEST(PaUnion, StartsOnlyAfterASeparator) {
    const std::u32string text = U"a5 ਕ5 55 $5 #5 ,5 ।5";
    // No span starts after a Latin letter (1), a Gurmukhi letter (4), another digit (7) or a
    // currency sign (10); otherwise the second 5 of 55 could be read apart from its number. The
    // positions are indexes into the string above and move when it is edited.
    for (const size_t pos : {1u, 4u, 7u, 10u}) {
        EXPECT_TRUE(candidates_at(text, pos).empty()) << pos;
    }
    // The hash (13), the comma (16) and the danda (19) do part words, so the 5 after each has at
    // least one candidate.
    for (const size_t pos : {13u, 16u, 19u}) {
        EXPECT_FALSE(candidates_at(text, pos).empty()) << pos;
    }
}

// The first word is five code points long, vowel signs counted, so it ends at 5; abc starts at 6
// and the mixed word at 10.
TEST(PaUnion, WordCandidatesOfLastResort) {
    const std::u32string text = U"ਪੰਜਾਬ abc ਕa";
    const std::vector<lattice::Candidate> gurmukhi = candidates_at(text, 0);
    ASSERT_EQ(gurmukhi.size(), 1u);
    EXPECT_EQ(gurmukhi[0].end, 5u);
    // This is 100 below the weight of the word that mixes scripts, and far above the 950000 to
    // 3120000 of the whole spans weighed further down.
    EXPECT_EQ(gurmukhi[0].weight, 99999900);
    EXPECT_EQ(gurmukhi[0].id, 13000);
    const std::vector<lattice::Candidate> mixed = candidates_at(text, 10);
    ASSERT_FALSE(mixed.empty());
    // Other members may offer spans here too, so the size is left open; the word's own candidate
    // is the last in the list.
    EXPECT_EQ(mixed.back().weight, 100000000);
    // A copy, since materialize writes the text into the candidate it is given and the list is
    // const.
    lattice::Candidate word = gurmukhi[0];
    the_union().materialize(text, 0, word);
    EXPECT_EQ(word.text, "name: \"ਪੰਜਾਬ\"");
}

// Just the identifier at position 0 is compared, so a span over part of the text counts as offered
// too. A colon in 10:30 brings 5005, a blank in its place does not; 5.5 brings 2002 but not 3003.
TEST(PaUnion, MembersOfferedByWhatFollowsTheDigits) {
    struct Case {
        const char32_t * text;
        int32_t          id;
        bool             offered;
    };
    const Case cases[] = {
        {U"5", 9009, false},    {U"5", 11011, false},   {U"5", 2002, false},  {U"5", 5005, false},
        {U"10:30", 5005, true}, {U"10 30", 5005, false}, {U"5/8", 3003, true}, {U"5.5", 3003, false},
        {U"5.5", 2002, true},   {U"5th", 9009, true},   {U"5a", 11011, true}, {U"ਡਾ.", 0, true},
        {U"ਭਾਗ II", 12012, true}, {U"a.com", 10010, true},
    };
    for (const Case & c : cases) {
        bool found = false;
        for (const lattice::Candidate & k : candidates_at(c.text, 0)) {
            found = found || k.id == c.id;
        }
        EXPECT_EQ(found, c.offered) << text::encode_utf8(c.text) << " " << c.id;
    }
}

// The time and roman rows fit a base of 1100000 plus what the reader returns. For 10:30 time_read
// gives 300000, hence 1400000; with seconds it gives 0, hence 1100000. For IIਜਾ roman_read gives
// -100000, hence 1000000. A new weight in a reader therefore shows up here as well.
TEST(PaUnion, WeightsOfWholeSpans) {
    struct Case {
        const char32_t * text;
        int32_t          id;
        int64_t          weight;
    };
    const Case cases[] = {
        {U"ਡਾ.", 0, 1010000},          {U"10:30", 5005, 1400000},       {U"10:30:15", 5005, 1100000},
        {U"10:00-11:30", 5005, 1100000}, {U"011-2345678", 8008, 1100000}, {U"IIਜਾ", 12012, 1000000},
        {U"ਭਾਗ II", 12012, 1100000},    {U"1/2", 3003, 950000},           {U"5", 1001, 1100000},
        {U"15", 1001, 1000000},         {U"www.pb.in", 10010, 1100000 + 2020000},
    };
    for (const Case & c : cases) {
        const std::u32string text = c.text;
        bool found = false;
        for (const lattice::Candidate & k : candidates_at(text, 0)) {
            // One identifier may come with several ends; candidates that stop before the end of
            // the text are passed over, whatever their weight.
            if (k.id == c.id && k.end == text.size()) {
                EXPECT_EQ(k.weight, c.weight) << text::encode_utf8(text);
                found = true;
            }
        }
        // Without this a row whose span is never offered would pass, as the loop would compare
        // nothing.
        EXPECT_TRUE(found) << text::encode_utf8(text);
    }
}

TEST(PaUnion, EveryCandidateMaterializesAndAgainTheSame) {
    const std::u32string text = text::decode_utf8(
        "ਡਾ. ਸਿੰਘ ਨੇ 15/01/2020 ਨੂੰ ₹2.5 ਲੱਖ, $5-$10, 25 km, 5-10 kg, 10:30 AM, 10:00-11:30, +91 98765 43210, "
        "(011) 2345678, 1,00,000, 5ਵਾਂ, 22nd, 2½, 3/4, ਭਾਗ II, XXਵਾਂ, AB-123, v2.1, 5^2, U.S.A., "
        "info@pb.in, www.pb.gov.in, H₂O, 1990s, 500 BC, ~5, ±2 °C, 50%, ਨੰ. 7 ਅਤੇ # 12। ਗੀਤਾ 2:47, 2h 15m, 1080p।");
    size_t seen = 0;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        // Taken by value, because materialize fills the candidate in and the loop still needs its
        // first state.
        for (lattice::Candidate c : candidates_at(text, pos)) {
            EXPECT_TRUE(c.text.empty());
            const int32_t id = c.id;
            the_union().materialize(text, pos, c);
            EXPECT_EQ(c.id, id);
            EXPECT_FALSE(c.text.empty()) << text::encode_utf8(text.substr(pos, c.end - pos)) << " " << id;
            // Built from the end, the weight and the identifier alone. Materialize must get the
            // same text from these, the line and the position, with no help from what the first
            // call wrote.
            lattice::Candidate again{std::string(), c.end, c.weight, id};
            the_union().materialize(text, pos, again);
            EXPECT_EQ(again.text, c.text);
            ++seen;
        }
    }
    // With no candidate at any position the checks above would never run, and the test would pass
    // empty.
    EXPECT_GT(seen, 0u);
}

TEST(PaContext, TagTextsOfTheWorkedExamples) {
    using Tagger = std::optional<std::string> (*)(std::string_view);
    // Several words in one name field are joined with no-break spaces; the verbalizer refuses a
    // name that holds a plain blank. A Gurmukhi digit in the exponent reads like the ASCII one.
    const std::tuple<Tagger, const char *, const char *> cases[] = {
        {lang::pa::context::serial_tag, "5^2", "name: \"ਪੰਜ\u00A0ਸਕੇਅਰ\""},
        {lang::pa::context::serial_tag, "5^੨", "name: \"ਪੰਜ\u00A0ਸਕੇਅਰ\""},
        {lang::pa::context::serial_tag, "2^5", "name: \"ਦੋ\u00A0ਦੀ\u00A0ਘਾਤ\u00A0ਪੰਜ\""},
        {lang::pa::context::serial_tag, "V1.2", "name: \"ਵੀ\u00A0ਇੱਕ\u00A0ਡਾਟ\u00A0ਦੋ\""},
        {lang::pa::context::serial_tag, "v12", "name: \"ਵੀ\u00A0ਬਾਰਾਂ\""},
        {lang::pa::context::serial_tag, "12-ਕਖ", "name: \"ਬਾਰਾਂ-ਕਖ\""},
        {lang::pa::context::serial_tag, "A-%", "name: \"ਏ-ਪ੍ਰਤੀਸ਼ਤ\""},
        {lang::pa::context::whitelist_tag, "ਨੰ.", "name: \"ਨੰਬਰ\""},
        {lang::pa::context::whitelist_tag, "A. B. C", "name: \"ABC\""},
        {lang::pa::context::roman_tag, "II-ਭਾਗ", "roman { preserve_order: true integer: \"II\" key_cardinal: \"ਭਾਗ\" }"},
        {lang::pa::context::roman_tag, "XIਵਾਂ", "roman { preserve_order: true integer: \"X\" default_ordinal: \"ਗਿਆਰ੍ਹਵਾਂ\" }"},
        {lang::pa::context::roman_tag, "XXI-ਵਾਂ ਸਦੀ",
         "roman { preserve_order: true integer: \"XXI\" default_ordinal: \"ਇੱਕੀਵਾਂ\" key_cardinal: \"ਸਦੀ\" }"},
        {lang::pa::context::electronic_tag, "C:\\docs", "electronic { path: \"C:\\docs\" }"},
        {lang::pa::context::electronic_tag, "a.pdf/", "electronic { path: \"a.pdf/\" }"},
        {lang::pa::context::electronic_tag, "NaCl₂", "electronic { fragment_id: \"NaCl₂\" }"},
    };
    for (const auto & [tagger, text, tag] : cases) {
        EXPECT_EQ(tagger(text), std::optional<std::string>(tag)) << text;
    }
    // Many of these are close to texts that are read: II alone is refused where II-ਭਾਗ has a key
    // word, and A.b.C where A. B. C is all capitals.
    for (const auto & [tagger, text] : std::vector<std::pair<Tagger, const char *>>{
             {lang::pa::context::serial_tag, "A B1"},   {lang::pa::context::serial_tag, "ab-cd"},
             {lang::pa::context::serial_tag, "ab^2"},   {lang::pa::context::serial_tag, "1.2.3.4"},
             {lang::pa::context::serial_tag, "-A1"},    {lang::pa::context::serial_tag, "A1//2"},
             {lang::pa::context::serial_tag, "A%1"},    {lang::pa::context::serial_tag, "1ਕ2"},
             {lang::pa::context::serial_tag, "15/01/2020"}, {lang::pa::context::serial_tag, "5th"},
             {lang::pa::context::whitelist_tag, "#"},   {lang::pa::context::whitelist_tag, "A.B."},
             {lang::pa::context::whitelist_tag, "A.b.C"}, {lang::pa::context::roman_tag, "II"},
             {lang::pa::context::roman_tag, "ਭਾਗ LV"},  {lang::pa::context::roman_tag, "IIਜਾ word"},
             {lang::pa::context::electronic_tag, "@a.com"}, {lang::pa::context::electronic_tag, "a+b@c.com"},
             {lang::pa::context::electronic_tag, "https://"}, {lang::pa::context::electronic_tag, "1.2.3.4.5"},
             {lang::pa::context::electronic_tag, "a.COM"},  {lang::pa::context::electronic_tag, "H2O"},
         }) {
        EXPECT_EQ(tagger(text), std::nullopt) << text;
    }
    EXPECT_EQ(lang::pa::context::electronic_read("www.a.in")->weight, 2020000);
    EXPECT_EQ(lang::pa::context::electronic_read("https://www.a.in")->weight, 2000000);
    EXPECT_EQ(lang::pa::context::electronic_read("1.2.3.4")->weight, 1000000);
    EXPECT_EQ(lang::pa::context::electronic_read("a.pdf")->weight, 1100000);
    EXPECT_EQ(lang::pa::context::serial_read("5^2", nullptr), -1000000);
    EXPECT_EQ(lang::pa::context::roman_read("IIਜਾ", nullptr), -100000);
    // The count is fixed here, so a whitelist entry that brings a new start changes it.
    EXPECT_EQ(lang::pa::context::whitelist_starts().size(), 23u);
}

}  // namespace
