// The Swedish span union: what it proposes at a position, what it renders for a chosen
// candidate, and how tokens are spoken.

#include "lang/sv/cardinal.h"
#include "lang/sv/date.h"
#include "lang/sv/decimal.h"
#include "lang/sv/electronic.h"
#include "lang/sv/fraction.h"
#include "lang/sv/measure.h"
#include "lang/sv/mod.h"
#include "lang/sv/money.h"
#include "lang/sv/ordinal.h"
#include "lang/sv/telephone.h"
#include "lang/sv/time.h"

#include "lang.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace sv = talvex_textnorm::lang::sv;
using talvex_textnorm::lattice::Candidate;

using Triple = std::tuple<size_t, int64_t, int32_t>;

// The union appends its candidates for one position to the list. They carry an end, a weight and
// an id but no text yet; rendered() fills that in for a chosen one.
std::vector<Candidate> proposed(std::u32string_view text, size_t pos) {
    std::vector<Candidate> out;
    sv::Union().candidates(text, pos, out);
    return out;
}

// The candidate is taken by value because materialize writes the text into it. The caller's copy
// stays without text and can be rendered again.
std::string rendered(std::u32string_view text, size_t pos, Candidate candidate) {
    sv::Union().materialize(text, pos, candidate);
    return candidate.text;
}

// The triples one module pushes at the start of a text.
std::vector<Triple> pushed(void (*module)(std::u32string_view, size_t, sv::Sink &), std::u32string_view text) {
    std::vector<Candidate> out;
    // In collect mode the sink records the readings in the order the module pushes them. The
    // triples keep that order, so comparing whole lists below also pins the order, not just the
    // set.
    sv::Sink sink = sv::Sink::collect(out);
    module(text, 0, sink);
    std::vector<Triple> triples;
    for (const Candidate & c : out) {
        triples.emplace_back(c.end, c.weight, c.id);
    }
    return triples;
}

// The text a module renders for one of its triples at the start of a text.
std::string module_text(void (*module)(std::u32string_view, size_t, sv::Sink &), std::u32string_view text,
                        const Triple & triple) {
    sv::Sink sink = sv::Sink::find(std::get<0>(triple), std::get<1>(triple), std::get<2>(triple));
    module(text, 0, sink);
    return sink.found() ? sink.take() : "<none>";
}

std::optional<Candidate> with_id(const std::vector<Candidate> & list, int32_t id, size_t end) {
    for (const Candidate & c : list) {
        // The weight is not compared here, so a test that cares about it has to check it on the
        // returned candidate.
        if (c.id == id && c.end == end) {
            return c;
        }
    }
    return std::nullopt;
}

TEST(SvUnion, EveryCandidateRendersTheSameTextTwice) {
    const std::u32string text =
        U"Den 3. maj kl. 14 kom 1 234 567 (ca 2,5 miljoner) \"12\" t.ex. 3/4, 1 1/2, ½, ~5, ±3, 5-10, 21:a, "
        U"5 kap, 1.000, -0,5, 3 md, COVID-19, 10^3, 007, §§ S:t tisdag. Kl. 14.30–16.00 den 3 maj 2024 och "
        U"2024-05-03 kostade det 5,50 kr, $100–$200, 100–200 kr/st, 50¢, 5 km/h, 2½ kg, 5–10 km, /km, 2+3=5, "
        U"x = 4·2, 104,7FM; ring 08-123 45 67 ankn. 12, +46 8 123 45 67, 123-45-6789, 192.168.0.1, "
        U"info@posten.se, https://www.svt.se/a?b=1, kapitel XIV, Karl XII:s, ~ 1990-talet, ±3 °C.";
    // The walk goes character by character, so candidates that begin inside a word or a number are
    // rendered and parsed as well.
    for (size_t pos = 0; pos < text.size(); ++pos) {
        for (const Candidate & c : proposed(text, pos)) {
            EXPECT_TRUE(c.text.empty());
            const std::string first = rendered(text, pos, c);
            EXPECT_FALSE(first.empty()) << pos << " " << c.end << " " << c.id;
            EXPECT_EQ(rendered(text, pos, c), first);
            // One candidate may span several tokens. Its text then closes the first block and
            // opens the next, but leaves out the outermost braces, so it parses only once it is
            // wrapped in "tokens { ... }".
            EXPECT_TRUE(talvex_textnorm::tag::parse("tokens { " + first + " }").has_value()) << first;
        }
    }
}

TEST(SvUnion, ApproximateQuotedAndWhitelistReadings) {
    const std::u32string approx = U"~5";
    // The id equals 2000 plus 750, the id the cardinal module gives its first reading. The weight
    // likewise is a fixed amount on top of the cardinal's own 1100000.
    const std::optional<Candidate> five = with_id(proposed(approx, 0), 2750, 2);
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->weight, 1100000 + 1050000);
    EXPECT_EQ(rendered(approx, 0, *five), "name: \"ungefär\" } tokens { cardinal { integer: \"fem\" }");
    // Two spaces after the sign rule the reading out: "~  5" has no candidate of this id that ends
    // at 4. A sign followed by a space and nothing else gives none of the id asked for on the next
    // line either.
    EXPECT_FALSE(with_id(proposed(U"~  5", 0), 2750, 4).has_value());
    EXPECT_FALSE(with_id(proposed(U"~ ", 0), 2000 + 1600, 2).has_value());

    const std::u32string quoted = U"\"12\"";
    // The span takes in both quotation marks, hence the end at 4 for a two-digit number. Its
    // weight is 20000 below that of the bare cardinal.
    const std::optional<Candidate> twelve = with_id(proposed(quoted, 0), 100, 4);
    ASSERT_TRUE(twelve.has_value());
    EXPECT_EQ(twelve->weight, 1100000 - 20000);
    // The quotation mark stands unescaped inside the name value, so the value is written as three
    // marks in a row. The tag parser has to accept this, and the sample sentence of the test above
    // contains the same quoted 12.
    EXPECT_EQ(rendered(quoted, 0, *twelve),
              "name: \"\"\" } tokens { cardinal { integer: \"tolv\" } } tokens { name: \"\"\"");
    EXPECT_TRUE(with_id(proposed(U"\"1\"", 0), 100, 3).has_value());
    // Without the closing mark there is no quoted reading, even though the digits are complete.
    EXPECT_FALSE(with_id(proposed(U"\"12", 0), 100, 3).has_value());

    const std::u32string example = U"t.ex.";
    const std::optional<Candidate> whitelisted = with_id(proposed(example, 0), 0, 5);
    ASSERT_TRUE(whitelisted.has_value());
    EXPECT_EQ(whitelisted->weight, 1010000);
    // The two words are joined by a no-break space inside one name. SvVerbalize below shows that
    // it becomes a plain space when the token is spoken.
    EXPECT_EQ(rendered(example, 0, *whitelisted), "name: \"till\u00A0exempel\"");
    // One space between the parts of the abbreviation is accepted, two are not.
    EXPECT_TRUE(with_id(proposed(U"t. ex.", 0), 0, 6).has_value());
    EXPECT_FALSE(with_id(proposed(U"t.  ex.", 0), 0, 7).has_value());
    // The entry ends after "tis", inside the word "tisdag". A whitelist candidate therefore does
    // not need a word boundary after it.
    EXPECT_TRUE(with_id(proposed(U"tisdag", 0), 0, 3).has_value());
    EXPECT_EQ(proposed(U"  ", 0).size(), 0u);
}

TEST(SvCardinal, ReadingsAtAPosition) {
    using T = std::vector<Triple>;
    // A triple is end, weight, id. The ids count up from the module's first number in push order,
    // so "00" below gives 750 for the first digit alone and 751 for both.
    EXPECT_EQ(pushed(sv::cardinal::classify, U"0"), (T{{1, 1100000, 750}}));
    EXPECT_EQ(pushed(sv::cardinal::classify, U"00"), (T{{1, 1100000, 750}, {2, 1100000, 751}}));
    EXPECT_EQ(module_text(sv::cardinal::classify, U"00", {2, 1100000, 751}), "cardinal { integer: \"noll noll\" }");
    // The sign belongs to the span, which is why "-0" ends at 2 while its id is still the first
    // one.
    EXPECT_EQ(module_text(sv::cardinal::classify, U"-0", {2, 1100000, 750}),
              "cardinal { negative: \"true\" integer: \"noll\" }");
    // After a minus a leading zero stands alone: "-05" stops behind the 0, whereas "00" without a
    // sign is read digit by digit to its end.
    EXPECT_EQ(pushed(sv::cardinal::classify, U"-05"), (T{{2, 1100000, 750}}));
    // A zero does not open a number in groups of three, so the space ends the reading.
    EXPECT_EQ(pushed(sv::cardinal::classify, U"0 123"), (T{{1, 1100000, 750}}));
    EXPECT_EQ(pushed(sv::cardinal::classify, U"012 345").size(), 3u);
    // Cuts within a group are not read: there is "1" and "1 234", but nothing ending at 3 or 4.
    // The point is a different separator from the space, so the number does not run on into "567".
    EXPECT_EQ(pushed(sv::cardinal::classify, U"1 234.567"), (T{{1, 1100000, 750}, {5, 1100000, 751}}));
    EXPECT_EQ(pushed(sv::cardinal::classify, U"12.5"), (T{{1, 1100000, 750}, {2, 1100000, 751}}));
    // Thirty digits give readings up to a limit of 24, one for each length. With a zero in front
    // the limit does not apply, and all 30 lengths are read.
    EXPECT_EQ(pushed(sv::cardinal::classify, std::u32string(30, U'7')).size(), 24u);
    EXPECT_EQ(pushed(sv::cardinal::classify, U"0" + std::u32string(29, U'7')).size(), 30u);
    // The weight depends on the value too: the full reading of 1000000 is 1000 below the usual
    // 1100000, and that of 1001000000 is 2000 below it.
    EXPECT_EQ(std::get<1>(pushed(sv::cardinal::classify, U"1000000").back()), 1099000);
    EXPECT_EQ(std::get<1>(pushed(sv::cardinal::classify, U"1001000000").back()), 1098000);

    // Each cut of the second number is its own reading, here "5-1" and "5-10". The cardinal range
    // puts no word between the numbers, while the measure range further down says "till".
    EXPECT_EQ(pushed(sv::cardinal::classify_range, U"5-10"), (T{{3, 1100000, 700}, {4, 1100000, 701}}));
    EXPECT_EQ(module_text(sv::cardinal::classify_range, U"5-1", {3, 1100000, 700}),
              "cardinal { integer: \"fem ett\" }");
    EXPECT_TRUE(pushed(sv::cardinal::classify_range, U"5 - 10").empty());
    EXPECT_EQ(pushed(sv::cardinal::classify_serial, U"12-34"), (T{{5, 2000000, 1500}}));
    EXPECT_TRUE(pushed(sv::cardinal::classify_serial, U"AB").empty());
    // A number of 25 digits is too long here, as it is for the ordinals.
    EXPECT_TRUE(pushed(sv::cardinal::classify_serial, U"x^" + std::u32string(25, U'9')).empty());
}

TEST(SvOrdinal, ReadingsAtAPosition) {
    // The suffix decides the ending: "1:an" gives "första" and "1:e" gives "förste". A chapter or
    // section sign turns the number into an ordinal with the noun behind it.
    const std::pair<std::u32string_view, const char *> read[] = {
        {U"1:an", "första"},
        {U"3.", "tredje"},
        {U"0.", "nollte"},
        {U"5 kap.", "femte kapitlet"},
        {U"5 kapitlet", "femte kapitlet"},
        {U"1000.", "tusende"},
        {U"100000.", "hundratusende"},
        {U"25:e", "tjugofemte"},
        {U"3 \u00A7", "tredje paragrafen"},
        {U"1:e", "förste"},
    };
    for (const auto & [text, words] : read) {
        const std::vector<Triple> triples = pushed(sv::ordinal::classify, text);
        // One reading is expected for each text, so triples[0] below is the one that was pushed.
        // The ASSERT stops the test before an empty list is indexed.
        ASSERT_EQ(triples.size(), 1u);
        EXPECT_EQ(std::get<1>(triples[0]), 1100000);
        EXPECT_EQ(std::get<2>(triples[0]), 800);
        EXPECT_EQ(module_text(sv::ordinal::classify, text, triples[0]),
                  std::string("ordinal { integer: \"") + words + "\" }");
    }
    // The point after "kap" is part of the span, so the end is 6 and not 5.
    EXPECT_EQ(std::get<0>(pushed(sv::ordinal::classify, U"5 kap.")[0]), 6u);
    // These fail for different reasons: a leading zero ("03.", "05 kap", "01:a"), a suffix that
    // does not fit the number ("11:a"), a noun that runs on or has a capital ("5 kapital", "5
    // Kap"), or no ordinal mark at all ("3"). "2000." is refused although "1000." is read.
    for (std::u32string_view none :
         {U"03.", U"2000.", U"21000.", U"5 kapital", U"5 Kap", U"05 kap", U"0 kap", U"11:a", U"01:a", U"3"}) {
        EXPECT_TRUE(pushed(sv::ordinal::classify, none).empty());
    }
    EXPECT_TRUE(pushed(sv::ordinal::classify, std::u32string(25, U'1') + U".").empty());
}

TEST(SvDecimal, ReadingsAtAPosition) {
    EXPECT_EQ(module_text(sv::decimal::classify, U"1,5", {3, 1100000, 500}),
              "decimal { integer_part: \"ett\" fractional_part: \"fem\" }");
    EXPECT_EQ(module_text(sv::decimal::classify, U"-0,5", {4, 1100000, 500}),
              "decimal { negative: \"true\" integer_part: \"noll\" fractional_part: \"fem\" }");
    // Before "miljon" the number one is "en", while in "1,5" it is "ett", so the scale word has a
    // say in the gender.
    EXPECT_EQ(module_text(sv::decimal::classify, U"1 miljon", {8, 1100000, 500}),
              "decimal { integer_part: \"en\" quantity: \"miljon\" }");
    // The module accepts a decimal without an integer part, but the verbalizer refuses such a
    // token, as a case in SvVerbalize shows.
    EXPECT_EQ(module_text(sv::decimal::classify, U",5", {2, 1100000, 500}), "decimal { fractional_part: \"fem\" }");
    using T = std::vector<Triple>;
    const std::u32string scaled = U"2,5 miljoner";
    // The readings come as the bare number (3), then "2,5 miljon" (10), "2,5 miljoner" (12) and
    // the abbreviation "2,5 milj" (8). The ends are not sorted; the ids follow the push order.
    EXPECT_EQ(pushed(sv::decimal::classify, scaled),
              (T{{3, 1100000, 500}, {10, 1100000, 501}, {12, 1100000, 502}, {8, 1100000, 503}}));
    EXPECT_EQ(module_text(sv::decimal::classify, scaled, {12, 1100000, 502}),
              "decimal { integer_part: \"två\" fractional_part: \"fem\" quantity: \"miljoner\" }");
    for (std::u32string_view none :
         {U"05,5", U"12.30", U"9.45", U"3.14", U"1.000", U"1 000.5", U"3  miljoner", U"3 Miljoner"}) {
        // Shorter readings are allowed here; the loop only rules out one that reaches the end of
        // the text. The failure message gives the length of the text, which is enough to find the
        // entry.
        for (const Triple & t : pushed(sv::decimal::classify, none)) {
            EXPECT_NE(std::get<0>(t), none.size()) << std::string(none.begin(), none.end()).size();
        }
    }
    // Here the point is taken as a decimal sign. In "12.30" and "9.45" above, which could also be
    // clock times, it is not; 25 is no hour.
    EXPECT_EQ(pushed(sv::decimal::classify, U"25.30"), (T{{5, 1100000, 500}}));
    // A number in groups takes the scale as a whole.
    EXPECT_EQ(module_text(sv::decimal::classify, U"1 500 miljoner", {14, 1100000, 501}),
              "decimal { integer_part: \"tusen femhundra\" quantity: \"miljoner\" }");
    // "1 miljoner": the singular word and the abbreviation inside it, nothing over "er".
    EXPECT_EQ(pushed(sv::decimal::classify, U"1 miljoner"), (T{{8, 1100000, 500}, {6, 1100000, 501}}));
}

TEST(SvFraction, ReadingsAtAPosition) {
    using T = std::vector<Triple>;
    // The denominator is cut at each digit, so "3/45" also offers "3/4" with the first id.
    EXPECT_EQ(pushed(sv::fraction::classify, U"3/45"), (T{{3, 1100000, 1300}, {4, 1100000, 1301}}));
    // The denominator stays singular in the tag even after "tre". The plural is made when the
    // token is spoken: "tre" over "tiondel" becomes "tre tiondelar".
    EXPECT_EQ(module_text(sv::fraction::classify, U"3/4", {3, 1100000, 1300}),
              "fraction { numerator: \"tre\" denominator: \"fjärdedel\" }");
    EXPECT_EQ(module_text(sv::fraction::classify, U"1 1/2", {5, 1100000, 1300}),
              "fraction { integer_part: \"en\" numerator: \"en\" denominator: \"halv\" }");
    // The sign is U+2212, not a hyphen. The id is 1301 because the shorter cut "−3/1" comes first
    // and takes 1300.
    EXPECT_EQ(module_text(sv::fraction::classify, U"−3/10", {5, 1100000, 1301}),
              "fraction { negative: \"true\" numerator: \"tre\" denominator: \"tiondel\" }");
    // The denominator can be cut in four places (2, 20, 200, 2000), yet three readings are pushed.
    EXPECT_EQ(pushed(sv::fraction::classify, U"3/2000").size(), 3u);
    // A denominator may be grouped with a space. "1/1" is the first reading, and the whole "1/1
    // 000" is the next, so the cuts inside the group are skipped.
    EXPECT_EQ(module_text(sv::fraction::classify, U"1/1 000", {7, 1100000, 1301}),
              "fraction { numerator: \"en\" denominator: \"tusendel\" }");
    for (std::u32string_view none : {U"05/8", U"3 4", U"a/b", U"3 /4", U"3/ 4"}) {
        EXPECT_TRUE(pushed(sv::fraction::classify, none).empty());
    }
    sv::fraction::FractionRecipe half;
    half.numerator.table = "1";
    half.denominator.table = "2";
    // Rendering with true gives "ett halvt" where the module's own reading of 1/2 says "halv". The
    // measure reading of "1/2 kg" contains the same form.
    EXPECT_EQ(half.render(true), "numerator: \"en\" denominator: \"ett halvt\"");
}

TEST(SvMoney, CurrencyTables) {
    namespace money = sv::money;
    for (std::u32string_view key : {U"SEK", U"sek", U"kr", U"£", U"GBP", U"kronor"}) {
        EXPECT_TRUE(money::currency_starts(key, 0));
    }
    // Case matters: "SEK" and "sek" are both found, the mixed "Sek" is not. An empty text starts
    // no currency.
    for (std::u32string_view key : {U"Sek", U"KR", U""}) {
        EXPECT_FALSE(money::currency_starts(key, 0));
    }
    // All keys that begin the text are returned, the shorter one first: "kr" and then "krw". A
    // text that ends before a key is complete, like "US", matches nothing.
    const auto matches = money::currency_major().prefix_matches(U"krw", 0);
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[0].row->value, "krona");
    EXPECT_EQ(matches[1].row->value, "sydkoreansk won");
    EXPECT_EQ(money::currency_major().prefix_matches(U"US", 0).size(), 0u);
    // Each row is a key, the gender flag, an amount and the expected name. The amount picks the
    // form, so 1 gives "penny" or "eyrir" and more gives "pence" or "aurar", while "öre" is the
    // same for both.
    const std::tuple<const char *, bool, unsigned, const char *> minors[] = {
        {"kr", true, 1, "öre"},   {"kr", true, 5, "öre"},     {"£", false, 1, "penny"}, {"£", false, 2, "pence"},
        {"ISK", true, 1, "eyrir"}, {"ISK", true, 3, "aurar"}, {"PLN", true, 2, "groszy"},
    };
    for (const auto & [key, common, count, name] : minors) {
        EXPECT_EQ(money::minor_unit({key, "", common}, count).value_or("<none>"), name) << key;
    }
    const std::pair<const char *, const char *> plurals[] = {
        {"kr", "kronor"}, {"NOK", "norska kroner"}, {"CHF", "schweiziska francer"}, {"€", "euro"},
    };
    for (const auto & [key, plural] : plurals) {
        EXPECT_EQ((*money::plural_common().exact(key).begin()).value, plural);
    }
    EXPECT_EQ((*money::plural_neuter().exact("GBP").begin()).value, "brittiska pund");
    // Names of several words are stored with a no-break space, so the same words with a plain
    // space find nothing.
    EXPECT_EQ(money::spelled_common().prefix_matches(U"danska kronor", 0).size(), 0u);
    EXPECT_EQ(money::spelled_common().prefix_matches(U"danska\u00A0kronor", 0).size(), 2u);  // DKK and dkk
    EXPECT_TRUE(money::spelled_common().exact("krona").empty());
}

TEST(SvMeasure, ReadingsAtAPosition) {
    // The unit texts of the readings that cover the whole text, in proposing order.
    const auto covering = [](std::u32string_view text) {
        std::vector<std::string> texts;
        for (const Triple & t : pushed(sv::measure::classify, text)) {
            // Readings that stop short are dropped before rendering, so a test on covering() says
            // nothing about them. The remaining ones are rendered by running the module again for
            // each triple.
            if (std::get<0>(t) == text.size()) {
                texts.push_back(module_text(sv::measure::classify, text, t));
            }
        }
        return texts;
    };
    using S = std::vector<std::string>;
    EXPECT_EQ(covering(U"5 km"), (S{"measure { cardinal { integer: \"fem\" } units: \"kilometer\" }"}));
    // The unit decides the gender of one: "ett" for kilogram here.
    EXPECT_EQ(covering(U"1 kg"), (S{"measure { cardinal { integer: \"ett\" } units: \"kilogram\" }"}));
    EXPECT_EQ(covering(U"-5 °C"),
              (S{"measure { cardinal { negative: \"true\" integer: \"fem\" } units: \"celsiusgrader\" }"}));
    // The two spaces between the decimal fields are part of the expected text. The decimal module
    // alone writes one space there.
    EXPECT_EQ(covering(U"2,5 km"),
              (S{"measure { decimal { integer_part: \"två\"  fractional_part: \"fem\" } units: \"kilometer\" }"}));
    // The bare per unit is read in both gender passes; the first supplies the text.
    EXPECT_EQ(covering(U"100/km"), (S(2, "measure { cardinal { integer: \"hundra\" } units: \"per\u00A0kilometer\" }")));
    EXPECT_EQ(covering(U"1/2 kg"),
              (S{"measure { fraction { numerator: \"en\" denominator: \"ett halvt\" } units: \"kilogram\" }"}));
    EXPECT_EQ(covering(U"2,5x").size(), 2u);
    // The prefix "A-" goes into units and is written before the number, so preserve_order is set
    // to keep that order when the token is spoken.
    EXPECT_EQ(covering(U"A-2,5"),
              (S{"measure { units: \"A-\" decimal { integer_part: \"två\"  fractional_part: \"fem\" } preserve_order: true }"}));
    EXPECT_EQ(covering(U"1,5-liters").size(), 1u);
    // Six readings are pushed for this text, but only one of them reaches its end.
    EXPECT_EQ(pushed(sv::measure::classify, U"1,5-liters").size(), 6u);
    // The unit is matched by case ("kM"), a plus sign is not taken, and two spaces before the
    // slash break a compound unit. "5x" and "A2,5" fail although "2,5x" and "A-2,5" are read.
    for (std::u32string_view none : {U"5 kM", U"+5 km", U"100 km  / h", U".5 km", U"104,7 FM", U"5x", U"A2,5"}) {
        EXPECT_TRUE(covering(none).empty()) << std::string(none.begin(), none.end()).size();
    }
    // A unit without a number carries "-" as its integer. The verbalizer leaves that out and says
    // just the unit, as the "per timme" case below shows.
    EXPECT_EQ(covering(U"/km"),
              (S{"measure { cardinal { integer: \"-\" } units: \"per\u00A0kilometer\" preserve_order: true }"}));
    EXPECT_EQ(covering(U"5–10 km"), (S{"measure { cardinal { integer: \"fem till tio\" } units: \"kilometer\" }"}));
    // The dash must touch both numbers, and the second one may have neither a sign nor a leading
    // zero. "/kg" has no bare reading, unlike "/km".
    for (std::u32string_view none : {U"5 –10 km", U"5– 10 km", U"5–−3 km", U"5–05 km", U"Per km", U"/kg"}) {
        EXPECT_TRUE(covering(none).empty()) << std::string(none.begin(), none.end()).size();
    }
    const auto math = [&](std::u32string_view text) {
        const std::vector<std::string> texts = covering(text);
        const std::string head = "measure { units: \"math\" cardinal { integer: \"";
        if (texts.empty() || texts[0].compare(0, head.size(), head) != 0) {
            return std::string("<none>");
        }
        // The fixed text before and after the words is cut off by length. For "2+3=5" this leaves
        // "två plus tre är fem".
        return texts[0].substr(head.size(), texts[0].size() - head.size() - std::string("\" } preserve_order: true }").size());
    };
    // One space on either side of a sign is optional, two are not accepted. Both ":" and "÷" are
    // spoken as a division. Letters are not accepted everywhere: "x = y + 2" is read, "x = 2 + y"
    // is not.
    const std::pair<std::u32string_view, const char *> statements[] = {
        {U"2+3=5", "två plus tre är fem"},
        {U"2 + 3 = 5", "två plus tre är fem"},
        {U"2+ 3 =5", "två plus tre är fem"},
        {U"1+1=2", "ett plus ett är två"},
        {U"6÷2=3", "sex delat med två är tre"},
        {U"6:2=3", "sex delat med två är tre"},
        {U"2·3=6", "två gånger tre är sex"},
        {U"x=4·2", "x är fyra gånger två"},
        {U"x = y + 2", "x är y plus två"},
        {U"2+3=x", "två plus tre är x"},
        {U"2+3=Π", "två plus tre är stort pi"},
        {U"α+2=γ", "alfa plus två är gamma"},
        {U"2+a3=5", "två plusatre är fem"},
        {U"2  + 3 = 5", "<none>"},
        {U"5−3=2", "fem minus tre är två"},
        {U"x = 2 + y", "<none>"},
        {U"2+α=5", "<none>"},
    };
    for (const auto & [text, spoken] : statements) {
        EXPECT_EQ(math(text), spoken) << std::string(text.begin(), text.end()).size();
    }
    // Without an equals sign there is no statement, and the module pushes nothing at all, not even
    // a shorter reading.
    EXPECT_TRUE(pushed(sv::measure::classify, U"2+3").empty());
    // The arguments are the text, a start and an end. A point counts as a decimal sign with digits
    // on both sides, but not with three digits behind it, as in "2.500", nor when there is a
    // second point.
    EXPECT_TRUE(sv::measure::period_valid(U"2.50", 0, 4));
    EXPECT_FALSE(sv::measure::period_valid(U"2.500", 0, 5));
    EXPECT_FALSE(sv::measure::period_valid(U"2.", 0, 2));
    EXPECT_FALSE(sv::measure::period_valid(U".5", 0, 2));
    EXPECT_FALSE(sv::measure::period_valid(U"1.2.3", 0, 5));
}

TEST(SvDate, YearsAndReadings) {
    // Four digits are mostly said in two halves, with "hundra" between them when the century is 10
    // or the rest is below ten: 1984 is "nittonåttiofyra", 1905 "nittonhundrafem". The years 2000
    // and 2005 use "tvåtusen", and 2010 is back to halves. A leading zero or a fifth digit gives
    // no year.
    const std::pair<const char *, const char *> years[] = {
        {"12", "tolv"},
        {"1984", "nittonåttiofyra"},
        {"1905", "nittonhundrafem"},
        {"1900", "nittonhundra"},
        {"950", "niohundrafemtio"},
        {"2024", "tjugotjugofyra"},
        {"2000", "tvåtusen"},
        {"2005", "tvåtusenfem"},
        {"2010", "tjugotio"},
        {"1066", "tiohundrasextiosex"},
        {"1009", "tiohundranio"},
        {"0824", "<none>"},
        {"12345", "<none>"},
    };
    for (const auto & [digits, words] : years) {
        EXPECT_EQ(sv::date::format_year(digits).value_or("<none>"), words) << digits;
    }
    const auto ends = [](std::u32string_view text) {
        std::vector<size_t> out;
        // match_date returns pairs of end and rendered text, so the lambda keeps the first part
        // only.
        for (const auto & reading : sv::date::match_date(text, 0)) {
            out.push_back(reading.first);
        }
        return out;
    };
    // The year is cut at each digit, giving one reading for "maj 2" up to "maj 2024".
    EXPECT_EQ(ends(U"maj 2024"), (std::vector<size_t>{5, 6, 7, 8}));
    // A numeric date offers year and month (7), the full date (10) and the full date with its
    // closing point (11). A cut after one digit of the day is not offered.
    EXPECT_EQ(ends(U"2024-05-03."), (std::vector<size_t>{7, 10, 11}));
    EXPECT_EQ(sv::date::match_date(U"3 maj", 0)[0].second, "date { day: \"tredje\" month: \"maj\" }");
    // A year with a leading zero or a suffix is refused, and so is a day that is out of range.
    // "den 3 maj" has no reading at 0 because the match has to begin with the date itself, not
    // with the article.
    for (std::u32string_view none : {U"maj 0824", U"1995-talet", U"05-talet", U"1780s", U"45 maj", U"123 maj",
                                     U"3:a maj", U"31.12.99", U"den 3 maj", U""}) {
        EXPECT_TRUE(sv::date::match_date(none, 0).empty()) << std::string(none.begin(), none.end()).size();
    }
    EXPECT_EQ(sv::date::match_date(U"45:e maj", 0).size(), 1u);
}

TEST(SvElectronic, ReadingsAtAPosition) {
    const auto ends = [](std::u32string_view text) {
        std::vector<size_t> out;
        for (const Triple & t : pushed(sv::electronic::classify, text)) {
            out.push_back(std::get<0>(t));
        }
        return out;
    };
    // Behind "www." only after the first full stop; the bare domain "www.a.se" comes last.
    EXPECT_EQ(ends(U"www.a.se"), (std::vector<size_t>{7, 8, 8}));
    EXPECT_EQ(ends(U"http://host"), (std::vector<size_t>{}));
    EXPECT_EQ(ends(U"http://host:80"), (std::vector<size_t>{13, 14}));
    // The path may end after the slash, after "b", after ".c" and after ",d", but not on the point
    // or the comma itself, so 7 and 9 are absent.
    EXPECT_EQ(ends(U"a.se/b.c,d"), (std::vector<size_t>{4, 5, 6, 8, 10}));
    EXPECT_TRUE(ends(U"12.se").empty());
    EXPECT_TRUE(ends(U"HTTP://a.se").empty());
    EXPECT_TRUE(ends(U"a@b").empty());
    // The id 1201 marks the second reading; the whole address is not the first one pushed.
    EXPECT_EQ(module_text(sv::electronic::classify, U"a@b.se", {6, 1100000, 1201}),
              "electronic { username: \"a\" domain: \"b.se\" preserve_order: true }");
    // A long path gives at most 99 readings from one start.
    EXPECT_EQ(pushed(sv::electronic::classify, U"a.se/" + std::u32string(500, U'x')).size(), 99u);
    // The sign "&" is said as "och", the full stop as "punkt", and "se" is spelled letter by
    // letter.
    EXPECT_EQ(sv::electronic::verbalize_text("a&b.se"), "a och b punkt s e");
}

TEST(SvTelephone, ReadingsAtAPosition) {
    const auto ends = [](std::u32string_view text) {
        std::vector<size_t> out;
        for (const Triple & t : pushed(sv::telephone::classify, text)) {
            out.push_back(std::get<0>(t));
        }
        return out;
    };
    // The longer number comes first here, and the reading without its last pair follows.
    EXPECT_EQ(ends(U"08-123 45 67"), (std::vector<size_t>{12, 9}));
    EXPECT_TRUE(ends(U"08-000 00 00").empty());
    EXPECT_TRUE(ends(U"(8) 123 45 67").empty());
    EXPECT_TRUE(ends(U"(123) 456.7890").empty());
    EXPECT_TRUE(ends(U"000-12-3456").empty());
    // The blocks are treated differently: the first two are said as whole numbers and the last one
    // digit by digit, with commas between them.
    EXPECT_EQ(module_text(sv::telephone::classify, U"123-45-6789", {11, 1100000, 1100}),
              "telephone { number_part: \"hundratjugotre, fyrtiofem, sex sju åtta nio\" }");
    // The two digits after the plus are taken as the country code and said as one number; the rest
    // is said digit by digit.
    EXPECT_EQ(module_text(sv::telephone::classify, U"+46112", {6, 1100000, 1100}),
              "telephone { country_code: \"plus fyrtiosex\" number_part: \"ett ett två\" }");
    // With false, leading zeros are said one by one and the rest as a number, while four digits
    // are split into pairs: "1234" is "tolv trettiofyra". With true, as in the last check, each
    // digit is said alone.
    const std::pair<std::u32string_view, const char *> parts[] = {
        {U"07", "noll sju"}, {U"007", "noll noll sju"}, {U"000", "noll noll noll"}, {U"0", "noll"}, {U"1234", "tolv trettiofyra"},
    };
    for (const auto & [digits, words] : parts) {
        EXPECT_EQ(sv::telephone::render_part(digits, false), words);
    }
    EXPECT_EQ(sv::telephone::render_part(U"12345", true), "ett två tre fyra fem");
}

TEST(SvTime, ReadingsAtAPosition) {
    using T = std::vector<Triple>;
    // The range is pushed before the single time and weighs 10000 less. The single reading covers
    // just "14.00", with the end at 5.
    EXPECT_EQ(pushed(sv::time::classify, U"14.00–16.00"), (T{{11, 1090000, 300}, {5, 1100000, 400}}));
    // A range is rendered as three tokens, two times with "till" between them, so its text closes
    // and reopens the tokens block on the way.
    EXPECT_EQ(module_text(sv::time::classify, U"14.00–16.00", {11, 1090000, 300}),
              "time { hours: \"fjorton\" minutes: \"noll\" } } tokens { name: \"till\" } tokens { "
              "time { hours: \"sexton\" minutes: \"noll\" }");
    EXPECT_EQ(pushed(sv::time::classify, U"kl 14-16"), (T{{8, 1090000, 300}, {5, 1100000, 400}}));
    // Seconds need colons throughout, so "14.30.15" and "14:30.15" stop behind the minutes. In "kl
    // 14.3" the single digit is no minute and only the hour is taken. Two spaces before the zone
    // are accepted after minutes but not after a bare hour.
    const std::pair<std::u32string_view, size_t> ends[] = {
        {U"14.30.15", 5}, {U"14:30:15", 8}, {U"kl. 14:30.15", 9}, {U"14:30.15", 5}, {U"kl 14.3", 5},
        {U"kl 14 CET", 9}, {U"kl 14  CET", 5}, {U"14:30  CET", 10},
    };
    for (const auto & [text, end] : ends) {
        const std::optional<sv::time::TimeRecipe> recipe = sv::time::single_time(text, 0);
        ASSERT_TRUE(recipe.has_value());
        EXPECT_EQ(recipe->end, end) << std::string(text.begin(), text.end()).size();
    }
    // None of these yields even a shorter reading, unlike "kl 14.3", where the hour survives
    // because "kl" introduces it.
    for (std::u32string_view none : {U"24:00", U"14:60", U"14:5", U"3 pma", U"123:45"}) {
        EXPECT_TRUE(pushed(sv::time::classify, none).empty());
    }
}

// One token of `tag` (the text inside its braces) through the verbalizers.
std::optional<std::string> spoken(const std::string & tag) {
    const std::string text = "tokens { " + tag + " }";
    const auto blocks = talvex_textnorm::tag::parse(text);
    if (!blocks) {
        // A tag that does not parse gives a text of its own, so a typing error in a case cannot
        // pass for a token the verbalizers refuse, which comes back as nullopt.
        return "<unparsed>";
    }
    return talvex_textnorm::lang::grammar("sv")->verbalize_split(*blocks);
}

TEST(SvVerbalize, Tokens) {
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"a\u00A0b\"", "a b"},
        {"time { hours: \"tolv\" minutes: \"noll\" }", "tolv"},
        {"time { hours: \"tolv\" minutes: \"fem\" }", "tolv fem"},
        {"measure { cardinal { integer: \"-\" } units: \"procent\" }", "procent"},
        {"measure { cardinal { integer: \"två\" } units: \"math\" }", "två"},
        {"cardinal { negative: \"true\" integer: \"fem\" }", "minus fem"},
        {"ordinal { integer: \"femte kapitlet\" }", "femte kapitlet"},
        {"decimal { negative: \"true\" integer_part: \"två\" fractional_part: \"fem\" quantity: \"miljoner\" }",
         "minus två komma fem miljoner"},
        {"fraction { numerator: \"tre\" denominator: \"halv\" }", "tre halva"},
        {"fraction { numerator: \"en\" denominator: \"ett halvt\" }", "ett halvt"},
        {"fraction { negative: \"true\" numerator: \"tre\" denominator: \"tiondel\" }", "minus tre tiondelar"},
        {"money { integer_part: \"tio\" currency_maj: \"kronor\" fractional_part: \"femtio\" currency_min: \"öre\" }",
         "tio kronor femtio öre"},
        {"money { negative: \"true\" integer_part: \"fem\" currency_maj: \"euro\" }", "minus fem euro"},
        {"money { integer_part: \"en\" fractional_part: \"fem\" currency_maj: \"kronor\" }", "en komma fem kronor"},
        {"money { integer_part: \"tre\" quantity: \"miljoner\" currency_maj: \"kronor\" }", "tre miljoner kronor"},
        {"money { fractional_part: \"femtio\" currency_min: \"cent\" preserve_order: true }", "femtio cent"},
        {"money { negative: \"false\" integer_part: \"fem\" currency_maj: \"kronor\" }", "<none>"},
        {"measure { cardinal { integer: \"fem\" } units: \"kilometer\" }", "fem kilometer"},
        {"measure { cardinal { integer: \"-\" } units: \"per\u00A0timme\" preserve_order: true }", "per timme"},
        {"measure { units: \"A-\" decimal { integer_part: \"två\" fractional_part: \"fem\" } preserve_order: true }",
         "A- två komma fem"},
        {"measure { units: \"procent\" }", "procent"},
        {"time { hours: \"klockan nio\" minutes: \"noll\" }", "klockan nio"},
        {"date { year: \"tjugotjugofyra\" month: \"maj\" day: \"tredje\" }", "tredje maj tjugotjugofyra"},
        {"telephone { country_code: \"telefon \" number_part: \"ett ett två\" }", "telefon  ett ett två"},
        {"telephone { number_part: \"åtta \" extension: \"tolv\" }", "åtta anknytning tolv"},
        {"electronic { protocol: \"www.\" domain: \"svt.se\" preserve_order: true }", "w w w punkt svt punkt s e"},
        {"electronic { protocol: \"http://\" username: \"a\" domain: \"b.se\" preserve_order: true }", "<none>"},
        {"electronic { username: \"a b\" domain: \"b.se\" preserve_order: true }", "<none>"},
        {"date { month: \"maj\" year: \"tjugotjugofyra\" preserve_order: true }", "maj tjugotjugofyra"},
        {"date { year: \"femhundra\" era: \"före Kristus\" preserve_order: true }", "femhundra före Kristus"},
        {"time { hours: \"fjorton\" minutes: \"trettio\" seconds: \"femton\" zone: \"c e t\" }",
         "fjorton trettio femton c e t"},
        {"decimal { fractional_part: \"fem\" }", "<none>"},
        {"decimal { integer_part: \"tre\" }", "<none>"},
        {"fraction { numerator: \"tre\" }", "<none>"},
        {"unknown { integer: \"fem\" }", "<none>"},
    };
    for (const auto & [tag, words] : cases) {
        EXPECT_EQ(spoken(tag).value_or("<none>"), words) << tag;
    }
    // Swapped fields are put back in order by the field-order retry.
    EXPECT_EQ(spoken("cardinal { integer: \"fem\" negative: \"true\" }").value_or("<none>"), "minus fem");

    const sv::Swedish grammar;
    talvex_textnorm::tag::FieldList plain = {{"name", talvex_textnorm::tag::Value::string("a b")}};
    // A name with a plain space is refused here, while the first case above shows that one with a
    // no-break space is spoken.
    EXPECT_FALSE(grammar.verbalize(plain).has_value());
    talvex_textnorm::tag::FieldList fraction_fields = {
        {"numerator", talvex_textnorm::tag::Value::string("tre")},
        {"denominator", talvex_textnorm::tag::Value::string("fjärdedel")},
        {"preserve_order", talvex_textnorm::tag::Value::true_value()},
    };
    // The fraction verbalizer takes no preserve_order field, even though numerator and denominator
    // alone would be enough.
    EXPECT_FALSE(sv::verbalize_fraction(fraction_fields).has_value());
    talvex_textnorm::tag::FieldList swapped = {
        {"integer", talvex_textnorm::tag::Value::string("fem")},
        {"negative", talvex_textnorm::tag::Value::string("true")},
    };
    // Called directly, the cardinal verbalizer needs the sign before the integer. The same swapped
    // fields succeed through spoken() above because the retry reorders them first.
    EXPECT_FALSE(sv::verbalize_cardinal(swapped).has_value());
    talvex_textnorm::tag::FieldList late_quantity = {
        {"integer_part", talvex_textnorm::tag::Value::string("fem")},
        {"currency_maj", talvex_textnorm::tag::Value::string("kronor")},
        {"quantity", talvex_textnorm::tag::Value::string("miljoner")},
    };
    // The quantity has to stand before the currency; in that order a case above is spoken as "tre
    // miljoner kronor".
    EXPECT_FALSE(sv::verbalize_money(late_quantity).has_value());
}

}  // namespace
