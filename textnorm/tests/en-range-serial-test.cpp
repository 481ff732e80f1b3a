// The English range and serial taggers: their inner readings and the names they propose.

#include "en-candidates.h"
#include "en-utf8.h"
#include "lang/en/taggers/range.h"
#include "lang/en/taggers/serial.h"

#include <gtest/gtest.h>

namespace range = talvex_textnorm::lang::en::taggers::range;
namespace serial = talvex_textnorm::lang::en::taggers::serial;
using en_test::propose;
using en_test::Proposal;
using en_test::utf8;

namespace {

// The taggers join the words of a name with U+00A0, so this lets the expected names be typed with
// plain spaces. Other bytes pass unchanged, which keeps UTF-8 characters whole.
std::string nbsp(std::string_view words) {
    std::string out;
    for (char c : words) {
        out += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    }
    return out;
}

std::string name(std::string_view words) {
    return "name: \"" + nbsp(words) + "\"";
}

// The name proposed at the longest end, or nothing.
std::optional<std::string> longest(const talvex_textnorm::lattice::Classifier & tagger, std::u32string_view chars) {
    const std::vector<Proposal> proposals = propose(tagger, chars);
    if (proposals.empty()) {
        return std::nullopt;
    }
    const Proposal * best = &proposals[0];
    for (const Proposal & p : proposals) {
        // Strictly greater, so among proposals with the same end the first one is kept.
        if (std::get<0>(p) > std::get<0>(*best)) {
            best = &p;
        }
    }
    // A longest reading that stops short of the text's end also counts as nothing. An expected
    // nullopt therefore means that the whole text has no reading, not that the tagger proposes
    // nothing.
    return std::get<0>(*best) == chars.size() ? std::optional(std::get<2>(*best)) : std::nullopt;
}

}  // namespace

TEST(EnglishSerials, Readings) {
    struct Case {
        std::u32string             span;
        std::optional<std::string> text;
        // The usual weight of a serial; only the readings with "squared" and "cubed" set it to 0.
        int64_t                    weight = 100;
    };
    // A serial needs a digit and more than a lone number, so "a-b" and "7" are refused. Two plain
    // numbers joined by one hyphen are refused too, but three are read, as are two with a slash.
    // Hyphens and slashes stay in the text, while letters next to digits are parted by a space.
    // "000123" and "123456" are read digit by digit, "123" as a number.
    const Case cases[] = {
        {U"x^2", "x squared", 0},
        {U"m^3", "m cubed", 0},
        {U"^2", "circumflex two"},
        {U"and/or", std::nullopt},
        {U"km/h", std::nullopt},
        {U"N/A", std::nullopt},
        {U"A/1", "A/one"},
        {U"AB-123", "AB-one hundred and twenty three"},
        {U"AB-000123", "AB-zero zero zero one two three"},
        {U"AB-123456", "AB-one two three four five six"},
        {U"12-34", std::nullopt},
        {U"12-34-56", "twelve-thirty four-fifty six"},
        {U"12/34", "twelve/thirty four"},
        {U"X-12ab", "X-twelve ab"},
        {U"#-5", "hash-five"},
        {U"A1", "A one"},
        // Thousands grouped by commas are one number.
        {U"12,000-seat", "twelve thousand-seat"},
        {U"3,000+", "three thousand plus"},
        {U"12,3456-x", std::nullopt},
        {U"B2B", "B two B"},
        {U"#5", "hash five"},
        {U"5#", "five hash"},
        {U"a-b", std::nullopt},
        {U"ab cd", std::nullopt},
        {U"AB-", std::nullopt},
        {U"A1\u2603", std::nullopt},
        {U"7", std::nullopt},
    };
    for (const Case & c : cases) {
        const std::optional<serial::Reading> r = serial::serial(c.span);
        // Must hold before the texts are compared, because *c.text is dereferenced whenever a
        // reading exists.
        ASSERT_EQ(r.has_value(), c.text.has_value()) << utf8(c.span);
        if (r) {
            EXPECT_EQ(r->text, *c.text) << utf8(c.span);
            EXPECT_EQ(r->weight, c.weight) << utf8(c.span);
        }
    }
}

TEST(EnglishSerials, CandidatesEndAtBoundaries) {
    const serial::Serial tagger;
    EXPECT_EQ(propose(tagger, U"hello"), std::vector<Proposal>{});
    EXPECT_EQ(propose(tagger, U"7"), std::vector<Proposal>{});
    // The candidate weighs 1120000 plus the weight of the reading: 0 here, 100 for "A four" below.
    EXPECT_EQ(propose(tagger, U"x^2"), (std::vector<Proposal>{{3, 1120000, name("x squared")}}));
    // Ends inside the 100 are dropped, so only 2 and 6 remain.
    EXPECT_EQ(propose(tagger, U"A4-100 x"),
              (std::vector<Proposal>{{2, 1120100, name("A four")}, {6, 1120100, name("A four-one hundred")}}));
    // Spans stop after 64 characters: a long run glued by hyphens is not read whole.
    std::u32string glued = U"A1";
    // The length grows by 3 from 2 up to 92. Pieces end at 2, 5, 8 and so on; 62 is the last such
    // end within 64 characters, as the next is 65.
    while (glued.size() < 90) {
        glued += U"-A1";
    }
    const std::vector<Proposal> parts = propose(tagger, glued);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(std::get<0>(parts.back()), 62u);
    // Built by hand with the end and weight of the second proposal above, which is enough for
    // materialize to write its name.
    talvex_textnorm::lattice::Candidate c{"", 6, 1120100, 0};
    tagger.materialize(U"A4-100 x", 0, c);
    EXPECT_EQ(c.text, name("A four-one hundred"));
}

TEST(EnglishRanges, InnerReadings) {
    using Words = std::vector<std::pair<size_t, std::string>>;
    // Turns the readings into pairs of end and words, which can be compared with a plain list.
    const auto words = [](const std::vector<range::Words> & list) {
        Words out;
        for (const range::Words & w : list) {
            out.emplace_back(w.end, w.words);
        }
        return out;
    };
    // A full hour is "o'clock" only when the reading stops before "pm"; with it the words become
    // "nine PM". A bare "9" is not a time.
    EXPECT_EQ(words(range::time_final(U"9:00 pm", 0)), (Words{{4, "nine o'clock"}, {7, "nine PM"}}));
    EXPECT_EQ(words(range::time_final(U"9", 0)), Words{});
    // The last argument is the number of digits required, so "199" is too short for 4. A following
    // "s" adds the decade as a further reading; with two digits the decade is the only reading, as
    // "90s" shows.
    EXPECT_EQ(words(range::date_years(U"199", 0, 4)), Words{});
    EXPECT_EQ(words(range::date_years(U"19a0", 0, 4)), Words{});
    EXPECT_EQ(words(range::date_years(U"1990s", 0, 4)), (Words{{4, "nineteen ninety"}, {5, "nineteen nineties"}}));
    EXPECT_EQ(words(range::date_years(U"1990x", 0, 4)), (Words{{4, "nineteen ninety"}}));
    EXPECT_EQ(words(range::date_years(U"90s", 0, 2)), (Words{{3, "nineties"}}));
    // The number stops at the hyphen and its comma group is read as part of it. A leading sign is
    // not accepted.
    const std::optional<range::Words> thousand = range::with_and(U"1,000-2,000", 0);
    ASSERT_TRUE(thousand);
    EXPECT_EQ(thousand->words, "one thousand");
    EXPECT_EQ(thousand->end, 5u);
    EXPECT_FALSE(range::with_and(U"-5", 0));
    // Turns tag fields into spoken words. A time needs its hours, a quote left open makes the
    // fields unreadable, and money is not a kind it handles here.
    EXPECT_EQ(range::verbalize_fields("time", "hours: \"five\""), "five o'clock");
    EXPECT_EQ(range::verbalize_fields("date", "month: \"may\" day: \"five\""), "may fifth");
    EXPECT_EQ(range::verbalize_fields("money", "currency_maj: \"dollars\" integer_part: \"five\""), std::nullopt);
    EXPECT_EQ(range::verbalize_fields("time", "hours: \"five"), std::nullopt);
    EXPECT_EQ(range::verbalize_fields("time", "minutes: \"five\""), std::nullopt);
}

TEST(EnglishRanges, NamesOfTheWholeSpan) {
    struct Case {
        std::u32string             text;
        std::optional<std::string> words;  // at the text's end
    };
    // Spaces around a sign come one on each side or not at all, so "1 +2" and doubled spaces give
    // nothing. A second year may be short ("1990-95"), and three numbers joined by points are
    // read, but four are not. Words such as "mid" and "early" need a year or decade after the
    // hyphen.
    const Case cases[] = {
        {U"1990-1995", "nineteen ninety to nineteen ninety five"},
        {U"1990 - 1995", "nineteen ninety to nineteen ninety five"},
        {U"1990  -  1995", std::nullopt},
        {U"1990-95", "nineteen ninety to ninety five"},
        {U"1990s-2000s", "nineteen nineties to two thousands"},
        {U"9am-5pm", "nine AM to five PM"},
        {U"10:00 - 11:30", "ten o'clock to eleven thirty"},
        {U"1+2+3", "one plus two plus three"},
        {U"10 + 20", "ten plus twenty"},
        {U"1 +2", std::nullopt},
        {U"1...5", "one ... five"},
        {U"5-10", "five to ten"},
        {U"4.2.1", "four point two point one"},
        {U"3.11.4", "three point eleven point four"},
        {U"1.2.3.4", std::nullopt},
        {U"12\u201315", "twelve to fifteen"},
        {U"1,000-2,000", "one thousand to two thousand"},
        {U"555-1234", std::nullopt},
        {U"3-4-5", std::nullopt},
        {U"mid-1990s", "mid nineteen nineties"},
        {U"mid-90s", "mid nineties"},
        {U"Mid-2024", "Mid twenty twenty four"},
        {U"pre-2020", "pre twenty twenty"},
        {U"post-2008", "post two thousand eight"},
        {U"early-2000s", "early two thousands"},
        {U"mid-way", std::nullopt},
        {U"~20", "approximately twenty"},
        {U"~5pm", "approximately five PM"},
        {U"1" + std::u32string(48, U' ') + U"+2", std::nullopt},
    };
    const range::Range tagger;
    for (const Case & c : cases) {
        EXPECT_EQ(longest(tagger, c.text), c.words ? std::optional(name(*c.words)) : std::nullopt) << utf8(c.text);
    }
    const std::vector<Proposal> sum = propose(tagger, U"1+2");
    // The 1 alone is not a range, so the sum is the only proposal.
    ASSERT_EQ(sum.size(), 1u);
    talvex_textnorm::lattice::Candidate c{"", std::get<0>(sum[0]), std::get<1>(sum[0]), 0};
    tagger.materialize(U"1+2", 0, c);
    EXPECT_EQ(c.text, name("one plus two"));
}
