// The Italian union at one position: the weights and identifiers its taggers offer,
// the tag text each chosen candidate gets, the per-text currency positions, and the
// Italian verbalization of single tokens.

#include "lang/it/mod.h"
#include "lang/it/taggers/cardinal.h"
#include "lang/it/taggers/measure.h"
#include "lang/it/taggers/money.h"
#include "lang/it/taggers/word.h"
#include "lang/it/verbalizers/electronic.h"
#include "lang/it/verbalizers/money.h"

#include "tag-fields.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace it = talvex_textnorm::lang::it;
using talvex_textnorm::lattice::Candidate;

namespace {

// One candidate after its text has been filled in, kept as plain values so that whole lists can be
// compared. `end` is exclusive and counts code points from the start of the text: "€5" ends at 2,
// although the euro sign alone takes three bytes in UTF-8.
struct Span {
    size_t end;
    int64_t weight;
    int32_t id;
    std::string text;

    bool operator==(const Span & o) const {
        return end == o.end && weight == o.weight && id == o.id && text == o.text;
    }
};

// Lets a failed expectation print the four fields. It has to share the namespace of Span, because
// GoogleTest finds it by argument-dependent lookup.
std::ostream & operator<<(std::ostream & os, const Span & s) {
    return os << "{" << s.end << ", " << s.weight << ", " << s.id << ", " << s.text << "}";
}

// The union is built on first use and then shared by all tests, so what a run over one text leaves
// behind is still there when the next test starts. That is why `spans` begins each text with a run
// at position 0.
const it::Union & the_union() {
    static const it::Union UNION;
    return UNION;
}

// The candidates of the union at `pos` of `text` (after the run at position 0 that
// starts a text), each materialized.
std::vector<Span> spans(const std::string & text, size_t pos) {
    // Positions are code points from here on, so `pos` must not be a byte offset into `text`.
    const std::u32string chars = talvex_textnorm::text::decode_utf8(text);
    std::vector<Candidate> out;
    the_union().candidates(chars, 0, out);
    if (pos != 0) {
        // Drops what position 0 offered, so that the result holds candidates of `pos` alone.
        out.clear();
        the_union().candidates(chars, pos, out);
    }
    std::vector<Span> result;
    // Each candidate is copied because `materialize` works on the candidate itself; `c.text` is
    // read only after that call.
    for (Candidate c : out) {
        the_union().materialize(chars, pos, c);
        result.push_back({c.end, c.weight, c.id, c.text});
    }
    return result;
}

// The spans of one member (identifiers 1000 m to 1000 m + 999, with or without the
// digit-split penalty).
std::vector<Span> member_spans(const std::string & text, size_t pos, int m) {
    std::vector<Span> all = spans(text, pos);
    std::vector<Span> out;
    // The remainder takes off the penalty: 102000 becomes 2000, member 2. Adding one before the
    // division lets an identifier just below the thousand count too: 4999 gives 5000 / 1000 = 5,
    // the electronic member. The order of the candidates is kept, which the tests that use
    // `back()` or compare whole lists rely on.
    std::copy_if(all.begin(), all.end(), std::back_inserter(out),
                 [&](const Span & s) { return ((s.id % 100000) + 1) / 1000 == m; });
    return out;
}

// All four fields must match, so a right text with a wrong weight or identifier does not count as
// found.
bool has(const std::vector<Span> & spans, const Span & s) {
    return std::find(spans.begin(), spans.end(), s) != spans.end();
}

// Parses one tag and verbalizes it. A text that does not parse, or that holds more or fewer than
// one token, gives "<unparsed>", while a tag the verbalizer refuses gives nullopt. A test that
// expects nullopt therefore cannot pass because of a typing error in its tag.
std::optional<std::string> verbalize_tag(const std::string & tag_text) {
    const std::optional<std::vector<talvex_textnorm::tag::FieldList>> tokens = talvex_textnorm::tag::parse(tag_text);
    if (!tokens || tokens->size() != 1) {
        return "<unparsed>";
    }
    return it::verbalize((*tokens)[0]);
}

// The thousands of the identifiers, as `member_spans` computes them: 4000 and 104000 are both
// MONEY.
constexpr int TIME = 1, CARDINAL = 2, DECIMAL = 3, MONEY = 4, ELECTRONIC = 5, MEASURE = 6, WORD = 7;

}  // namespace

TEST(ItalianUnion, CardinalWeightsAndIdentifiers) {
    // A bare "5" gets no cardinal, though the time member does offer it as an hour. With a minus
    // sign it gets one, and the sign adds 500 to the identifier: 2500 instead of 2000.
    EXPECT_TRUE(member_spans("5", 0, CARDINAL).empty());
    EXPECT_EQ(member_spans("-5", 0, CARDINAL),
              (std::vector<Span>{{2, 1100000, 2500, "cardinal { negative: \"true\" integer: \"cinque\" }"}}));
    for (const char * small : {"12", "20", "24", "007"}) {
        EXPECT_TRUE(member_spans(small, 0, CARDINAL).empty()) << small;
    }
    // Weights are read against 1100000: "21" and "21000" stand 10000 below it, "1000000" stands
    // 1000 below.
    EXPECT_EQ(member_spans("21", 0, CARDINAL),
              (std::vector<Span>{{2, 1090000, 2000, "cardinal { integer: \"ventuno\" }"}}));
    EXPECT_EQ(member_spans("21000", 0, CARDINAL).back().weight, 1090000);
    EXPECT_EQ(member_spans("1000000", 0, CARDINAL).back().weight, 1099000);
    // A span that cuts a digit run loses the tie-break: 100000 more in its identifier.
    const std::vector<Span> run = member_spans("1234", 0, CARDINAL);
    EXPECT_TRUE(has(run, {3, 1100000, 102000, "cardinal { integer: \"cento ventitré\" }"}));
    EXPECT_TRUE(has(run, {4, 1100000, 2000, "cardinal { integer: \"mille duecento trentaquattro\" }"}));
    // Groups: "12" alone is not offered, the groups are.
    const std::vector<Span> grouped = member_spans("12.345.678", 0, CARDINAL);
    // Stops the test here on a wrong count, since the lines below index both elements.
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped[0].end, 6u);
    EXPECT_EQ(grouped[0].text, "cardinal { integer: \"dodicimila trecento quarantacinque\" }");
    EXPECT_EQ(grouped[1].end, 10u);
    // "1.0000": the group "000" is taken and its end cuts the last digits.
    EXPECT_TRUE(has(member_spans("1.0000", 0, CARDINAL), {5, 1100000, 102000, "cardinal { integer: \"mille\" }"}));
    // Thirty digits: readings of 3 to 24 digits only.
    EXPECT_EQ(member_spans(std::string(30, '9'), 0, CARDINAL).back().end, 24u);
}

TEST(ItalianUnion, NumberWordsAndForms) {
    namespace cardinal = it::taggers::cardinal;
    // Only forms of "uno" change, alone or at the end of a compound, and the shortened "un" also
    // becomes "una". Other numbers come back as they were.
    EXPECT_EQ(cardinal::shift_gender("uno"), "una");
    EXPECT_EQ(cardinal::shift_gender("trentuno"), "trentuna");
    EXPECT_EQ(cardinal::shift_gender("un"), "una");
    EXPECT_EQ(cardinal::shift_gender("due"), "due");
    // Gives a shortened form its final "o" back; a form that already has it is unchanged.
    EXPECT_EQ(cardinal::strip_apocope("un"), "uno");
    EXPECT_EQ(cardinal::strip_apocope("ventun"), "ventuno");
    EXPECT_EQ(cardinal::strip_apocope("uno"), "uno");
    // A leading zero is refused with nullopt, but "0" itself is accepted at cost 0, so callers
    // have to tell "no cost" from "cost zero".
    EXPECT_EQ(cardinal::cost_of("05"), std::nullopt);
    EXPECT_EQ(cardinal::cost_of("0"), 0);
    EXPECT_EQ(cardinal::cost_of("21000000"), -10000);
}

TEST(ItalianUnion, TimeHoursAndClockTimes) {
    EXPECT_EQ(member_spans("5", 0, TIME), (std::vector<Span>{{1, 1100000, 1000, "time { hours: \"5\" }"}}));
    EXPECT_EQ(member_spans("25", 0, TIME).size(), 1u);  // the hour "2" only
    // Both hours end inside the digit run, so both carry the 100000 penalty: 1000 + 100000 =
    // 101000.
    EXPECT_EQ(member_spans("123", 0, TIME), (std::vector<Span>{{1, 1100000, 101000, "time { hours: \"1\" }"},
                                                               {2, 1100000, 101000, "time { hours: \"12\" }"}}));
    // Sixty is out of range for minutes and adds no reading; the count is the same as for "14.30"
    // below.
    EXPECT_EQ(member_spans("12:60", 0, TIME).size(), 2u);
    EXPECT_TRUE(has(member_spans("7:30", 0, TIME), {4, 1100000, 1000, "time { hours: \"7\" minutes: \"30\" }"}));
    // A full stop between hour and minutes only after a word that introduces the hour.
    EXPECT_TRUE(has(member_spans("alle 14.30", 5, TIME), {10, 1100000, 1000, "time { hours: \"14\" minutes: \"30\" }"}));
    EXPECT_EQ(member_spans("14.30", 0, TIME).size(), 2u);  // the hours "1" and "14" only
    EXPECT_EQ(member_spans("12.345", 0, TIME).size(), 2u);  // the hours "1" and "12" only
    // Leading zeros are dropped in the fields: "00" becomes "0" and "05" becomes "5".
    EXPECT_TRUE(has(member_spans("14:00:05", 0, TIME),
                    {8, 1100000, 1000, "time { hours: \"14\" minutes: \"0\" seconds: \"5\" preserve_order: true }"}));
    // Seconds of 61 are refused, and the longest reading falls back to "10:20", which ends at 5.
    EXPECT_EQ(member_spans("10:20:61", 0, TIME).back().end, 5u);
}

TEST(ItalianUnion, DecimalWeights) {
    // Takes the last reading, or a zeroed Span when there is none, so that a missing reading fails
    // the comparison and `back()` is not called on an empty list.
    const auto only = [](const std::string & text) {
        const std::vector<Span> s = member_spans(text, 0, DECIMAL);
        return s.empty() ? Span{0, 0, 0, ""} : s.back();
    };
    EXPECT_EQ(
        only("3,5"),
        (Span{3, 1099990, 3000, "decimal { integer_part: \"tre\" fractional_part: \"cinque\" preserve_order: true }"}));
    // 1100000 - 10000 - 20: the first amount is the one seen for the cardinal "21", the second
    // comes with a two-digit fraction, as in "3,14" below. One digit takes off 10 ("3,5"), three
    // digits add 10 ("2,123"), and "05" with its leading zero leaves the weight at 1100000.
    EXPECT_EQ(only("0,21").weight, 1089980);
    EXPECT_EQ(only("2,123").weight, 1100010);
    EXPECT_EQ(only("2,121").weight, 1090010);
    EXPECT_EQ(only("3,05").weight, 1100000);
    // The sign adds 500 here as it does for cardinals.
    EXPECT_EQ(only("-0,5").id, 3500);
    // No reading may cover all four digits of the fraction; shorter ones are allowed, and so is an
    // empty list.
    for (const Span & partial : member_spans("2,1203", 0, DECIMAL)) {
        EXPECT_LT(partial.end, 6u);
    }
    // A full stop is not a decimal separator. Before "milioni", a seven-digit number and one with
    // a leading zero are refused.
    EXPECT_TRUE(member_spans("12.5", 0, DECIMAL).empty());
    EXPECT_TRUE(member_spans("1234567 milioni", 0, DECIMAL).empty());
    EXPECT_TRUE(member_spans("05 milioni", 0, DECIMAL).empty());
    // A space after the fraction ends a reading too, and digits after it continue it.
    const std::vector<Span> spaced = member_spans("3,14 15", 0, DECIMAL);
    EXPECT_TRUE(has(
        spaced,
        {5, 1099980, 3000, "decimal { integer_part: \"tre\" fractional_part: \"quattordici\" preserve_order: true }"}));
    EXPECT_EQ(spaced.back().text,
              "decimal { integer_part: \"tre\" fractional_part: \"quattordici quindici\" preserve_order: true }");
    // A decimal needs its fraction to be spoken.
    EXPECT_EQ(verbalize_tag("decimal { integer_part: \"tre\" }"), std::nullopt);
}

TEST(ItalianUnion, CurrencyPositions) {
    const std::u32string chars = talvex_textnorm::text::decode_utf8("10 € e 5 €");
    std::vector<Candidate> out;
    // This run starts the text and must come before the queries below; the candidates themselves
    // are not looked at.
    the_union().candidates(chars, 0, out);
    for (size_t i = 0; i < chars.size(); ++i) {
        // A range of one position, which shows that both bounds are inclusive. In this text the
        // euro signs stand at 3 and 9, so 0 to 3 contains one and 0 to 2 does not.
        EXPECT_EQ(it::taggers::money::currency_in(chars, i, i), i == 3 || i == 9) << i;
    }
    EXPECT_TRUE(it::taggers::money::currency_in(chars, 0, 3));
    EXPECT_FALSE(it::taggers::money::currency_in(chars, 0, 2));
    EXPECT_FALSE(it::taggers::money::currency_in(chars, 4, 8));
    EXPECT_TRUE(it::taggers::money::currency_in(chars, 4, 9));
}

TEST(ItalianUnion, MoneyWeights) {
    EXPECT_EQ(member_spans("€5", 0, MONEY),
              (std::vector<Span>{{2, 1100000, 4000, "money { currency_maj: \"euro\" integer_part: \"cinque\" }"}}));
    EXPECT_EQ(member_spans("€ 21", 0, MONEY).back().weight, 1090000);
    // "€1" cut out of "€15": the identifier is 4000 + 100000.
    EXPECT_TRUE(has(member_spans("€15", 0, MONEY),
                    {2, 1100000, 104000, "money { currency_maj: \"euro\" integer_part: \"un\" }"}));
    // One span gets three readings with the same identifier, told apart by weight: with
    // "centesimi" 1099000, with the bare cents 1099100, and as a decimal 1099980, which is the
    // decimal member's weight for two digits.
    const std::vector<Span> cents = member_spans("5,50 €", 0, MONEY);
    EXPECT_TRUE(has(cents, {6, 1099000, 4000,
                            "money { integer_part: \"cinque\" currency_maj: \"euro\" fractional_part: \"cinquanta\" "
                            "currency_min: \"centesimi\" preserve_order: true }"}));
    EXPECT_TRUE(has(cents, {6, 1099100, 4000,
                            "money { integer_part: \"cinque\" currency_maj: \"euro\" fractional_part: \"cinquanta\" "
                            "preserve_order: true }"}));
    EXPECT_TRUE(
        has(cents, {6, 1099980, 4000,
                    "money { integer_part: \"cinque\" fractional_part: \"cinquanta\" currency_maj: \"euro\" }"}));
    // The "21" among the cents takes 10000 off the weight of the reading with "centesimi": 1099000
    // - 10000.
    EXPECT_TRUE(has(member_spans("5,21 €", 0, MONEY), {6, 1089000, 4000,
                                                       "money { integer_part: \"cinque\" currency_maj: \"euro\" "
                                                       "fractional_part: \"ventuno\" currency_min: \"centesimi\" "
                                                       "preserve_order: true }"}));
    EXPECT_TRUE(has(member_spans("¥5", 0, MONEY),
                    {2, 1100000, 4000, "money { currency_maj: \"yen\" integer_part: \"cinque\" }"}));
    // No money for "Eur" in this spelling, for a word between number and sign, or for a sign
    // without a number.
    for (const char * none : {"5 Eur", "5 mele €", "€"}) {
        EXPECT_TRUE(member_spans(none, 0, MONEY).empty()) << none;
    }
    EXPECT_EQ(member_spans("¥1", 0, MONEY),
              (std::vector<Span>{{2, 1100000, 4000, "money { currency_maj: \"yen\" integer_part: \"un\" }"}}));
    // Readings of major and minor units are the ones that carry preserve_order.
    for (const char * no_cents : {"0,00 €", "5,505 €"}) {
        for (const Span & s : member_spans(no_cents, 0, MONEY)) {
            EXPECT_EQ(s.text.find("preserve_order"), std::string::npos) << no_cents;
        }
    }
}

TEST(ItalianUnion, MeasureReadings) {
    // Two abbreviations of the unit list repeat with the same weight; their larger name stays.
    EXPECT_EQ(it::taggers::measure::singular().rows.size(), 180u);
    EXPECT_EQ(it::taggers::measure::plural().rows.size(), 245u);
    // The same unit in two spellings: the one with the superscript weighs 100 less.
    EXPECT_EQ(member_spans("5 m²", 0, MEASURE).back().weight + 100, member_spans("5 m2", 0, MEASURE).back().weight);
    // A no-break space does not join a number to its unit, unlike the plain space in "5 m2".
    EXPECT_TRUE(member_spans("5\xC2\xA0km", 0, MEASURE).empty());
    // Grouped thousands take their unit as any integer does.
    const std::vector<Span> grouped = member_spans("1.000 km", 0, MEASURE);
    ASSERT_FALSE(grouped.empty());
    EXPECT_EQ(grouped.back().end, 8u);
    EXPECT_EQ(grouped.back().text, "measure { cardinal { integer: \"mille\" } units: \"chilometri\" }");
    EXPECT_TRUE(member_spans("123", 0, MEASURE).empty());
    // One or two capitals glued to a number read before it; a lower-case word does not.
    EXPECT_EQ(member_spans("A4", 0, MEASURE).back().text,
              "measure { units: \"A\" cardinal { integer: \"quattro\" } }");
    EXPECT_TRUE(member_spans("a4", 0, MEASURE).empty());
    EXPECT_TRUE(member_spans("5-", 0, MEASURE).empty());
    // A hyphen may stand between number and unit, but "5-" alone is nothing. Each unit that
    // matches a prefix gives its own reading, so "k" is offered beside "km".
    EXPECT_EQ(member_spans("5-km", 0, MEASURE),
              (std::vector<Span>{{3, 1100000, 6000, "measure { cardinal { integer: \"cinque\" } units: \"k\" }"},
                                 {4, 1100000, 6000, "measure { cardinal { integer: \"cinque\" } units: \"km\" }"}}));
    // The tagger does not look past a unit.
    EXPECT_EQ(member_spans("5 mele", 0, MEASURE),
              (std::vector<Span>{{3, 1100000, 6000, "measure { cardinal { integer: \"cinque\" } units: \"metri\" }"}}));
}

TEST(ItalianUnion, ElectronicIdentifiers) {
    const std::vector<Span> s = member_spans("https://www.a.b", 0, ELECTRONIC);
    EXPECT_TRUE(
        has(s, {15, 1100000, 5000, "electronic { protocol: \"https://\" domain: \"www.a.b\" preserve_order: true }"}));
    EXPECT_TRUE(
        has(s, {15, 1100000, 4999, "electronic { protocol: \"https://www.\" domain: \"a.b\" preserve_order: true }"}));
    EXPECT_TRUE(has(s, {15, 1100000, 5001, "electronic { domain: \"https://www.a.b\" preserve_order: true }"}));
    // "#" is an address character (its row is written escaped in the symbol table); the
    // backslash of that escape is not.
    EXPECT_TRUE(has(member_spans("x#y.it", 0, ELECTRONIC),
                    {6, 1100000, 5001, "electronic { domain: \"x#y.it\" preserve_order: true }"}));
    EXPECT_TRUE(member_spans("a\\b.c", 0, ELECTRONIC).empty());
    for (const char * none : {"parola", ".it", "a..b", "@.", "@ a"}) {
        EXPECT_TRUE(member_spans(none, 0, ELECTRONIC).empty()) << none;
    }
    EXPECT_EQ(it::verbalizers::electronic::domain("gmail.com"), "gmail punto com");
    // A protocol without a domain is refused, as is a user name alone that contains a space.
    EXPECT_EQ(verbalize_tag("electronic { protocol: \"http://\" }"), std::nullopt);
    EXPECT_EQ(verbalize_tag("electronic { username: \"a b\" }"), std::nullopt);
}

TEST(ItalianUnion, WordCuts) {
    const auto ends = [](const std::string & text, size_t pos) {
        std::vector<size_t> out;
        for (const Span & s : member_spans(text, pos, WORD)) {
            out.push_back(s.end);
        }
        return out;
    };
    // A word may stop before a hyphen or a digit, or run on through it, so both ends are offered.
    EXPECT_EQ(ends("abc-def", 0), (std::vector<size_t>{3, 7}));
    EXPECT_EQ(ends("abc123", 0), (std::vector<size_t>{3, 6}));
    // Position 4 is the "u" inside "euro". After a number and a space a word may start there,
    // while inside "libro" or "abc" none does. A measure can end inside such a word: "5 mele" is
    // read as "5 m".
    EXPECT_EQ(ends("10 euro", 4), (std::vector<size_t>{7}));
    EXPECT_TRUE(ends("il libro", 4).empty());
    EXPECT_TRUE(ends("abc", 1).empty());
    EXPECT_EQ(member_spans("libro", 0, WORD).front().text, "name: \"libro\"");
}

TEST(ItalianUnion, NothingStartsAtWhiteSpace) {
    for (const char * space : {" ", "\t", "\n", "\r", "\xC2\xA0"}) {
        // The parts are joined at run time because "5" is a hexadecimal digit: written directly
        // after \xA0 in one literal, it would become part of the escape.
        EXPECT_TRUE(spans(std::string("a") + space + "5", 1).empty());
    }
    // The vertical tab is not among the white space that blocks a start.
    EXPECT_FALSE(spans("\v", 0).empty());
}

TEST(ItalianVerbalize, Tokens) {
    using textnorm_test::str;
    EXPECT_EQ(it::verbalize({str("name", "dottor")}), "dottor");
    // A no-break space inside a name is spoken as a plain space, but a plain space in the field
    // makes the verbalizer refuse the token, and so does a second name field.
    EXPECT_EQ(it::verbalize({str("name", "come\xC2\xA0volevasi")}), "come volevasi");
    EXPECT_EQ(it::verbalize({str("name", "a b")}), std::nullopt);
    EXPECT_EQ(it::verbalize({str("name", "a"), str("name", "b")}), std::nullopt);
    EXPECT_EQ(verbalize_tag("date { day: \"uno\" }"), std::nullopt);
    // Field order counts: minutes before hours are refused. Seconds are refused as well when there
    // are no minutes.
    EXPECT_EQ(verbalize_tag("time { minutes: \"5\" hours: \"3\" }"), std::nullopt);
    EXPECT_EQ(verbalize_tag("time { hours: \"3\" seconds: \"5\" }"), std::nullopt);
    EXPECT_EQ(verbalize_tag("measure { units: \"A\" cardinal { integer: \"quattro\" } }"), "A quattro");
}

TEST(ItalianVerbalize, MoneyShapes) {
    // The order and set of fields choose the shape. With `preserve_order` the fraction follows the
    // currency; without it the number is read with "virgola" before the currency. "ventuno"
    // becomes "ventuna" for "sterline", in the fraction too, and a shortened "ventun" at the end
    // gets its vowel back. A quantity brings in "di". An extra field, or a currency placed before
    // its integer, gives nullopt.
    const std::pair<const char *, std::optional<std::string>> cases[] = {
        {"money { integer_part: \"ventuno\" currency_maj: \"sterline\" }", "ventuna sterline"},
        {"money { integer_part: \"cinque\" currency_maj: \"euro\" fractional_part: \"cinquanta\" preserve_order: true "
         "}",
         "cinque euro cinquanta"},
        {"money { integer_part: \"un\" currency_maj: \"euro\" fractional_part: \"un\" currency_min: \"centesimo\" "
         "preserve_order: true }",
         "un euro un centesimo"},
        {"money { integer_part: \"cinque\" currency_maj: \"sterline\" fractional_part: \"ventuno\" preserve_order: "
         "true }",
         "cinque sterline ventuna"},
        {"money { integer_part: \"cinque\" currency_maj: \"euro\" fractional_part: \"ventun\" preserve_order: true }",
         "cinque euro ventuno"},
        {"money { fractional_part: \"un\" currency_min: \"centesimo\" preserve_order: true }", "un centesimo"},
        {"money { fractional_part: \"cinquanta\" currency_min: \"centesimi\" integer_part: \"due\" }", std::nullopt},
        {"money { integer_part: \"due\" fractional_part: \"cento venticinque\" currency_maj: \"euro\" }",
         "due virgola cento venticinque euro"},
        {"money { integer_part: \"cinque\" quantity: \"milioni\" currency_maj: \"euro\" }", "cinque milioni di euro"},
        {"money { integer_part: \"due\" fractional_part: \"cinque\" currency_maj: \"euro\" name: \"x\" }",
         std::nullopt},
        {"money { integer_part: \"un\" currency_maj: \"yen\" }", "un yen"},
        {"money { currency_maj: \"yen\" integer_part: \"un\" }", std::nullopt},
    };
    for (const auto & [tag_text, spoken] : cases) {
        EXPECT_EQ(verbalize_tag(tag_text), spoken) << tag_text;
    }
    // An empty field list parses, since the result is nullopt and not "<unparsed>", but there is
    // nothing to speak.
    EXPECT_EQ(verbalize_tag("money { }"), std::nullopt);
}
