// The Spanish tagger union: where candidates may start and end, candidate identifiers,
// the two passes of a lazy tagger, and the verbalization of token shapes.

#include "lang/es/mod.h"
#include "lang/es/taggers/date.h"
#include "lang/es/taggers/money.h"
#include "lang/es/taggers/time.h"

#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace tn = talvex_textnorm;

// Every helper and test here reaches the same classifier, the one at index 0 of the Spanish
// grammar, so what one call leaves in its memo can be seen by the next. That is why the helpers
// below begin a text with a call at position 0 before they ask about a later one.
const tn::lattice::Classifier & union_classifier() {
    return *tn::lang::es::grammar().classifiers().at(0);
}

// Returns the candidates that begin at `pos`, with their text not yet filled in. For `pos` 1 of
// "(5" the classifier runs at 0, that result is thrown away, and it runs again at 1. A test that
// calls the classifier directly has to keep the same order itself.
std::vector<tn::lattice::Candidate> candidates_at(const std::u32string & chars, size_t pos) {
    // Position 0 first, as the core does for every text.
    std::vector<tn::lattice::Candidate> out;
    union_classifier().candidates(chars, 0, out);
    if (pos != 0) {
        // The position-0 run matters here only for its effect on the classifier. Its candidates
        // go, so that the result describes `pos` alone.
        out.clear();
        union_classifier().candidates(chars, pos, out);
    }
    return out;
}

// Reduces the candidates to their distinct end offsets. Ends are exclusive and count code points
// from the start of the text, not from `pos`. Several readings with one end collapse into one
// entry, so callers learn which ends are possible but not how many readings share them.
std::set<size_t> ends_at(const std::u32string & chars, size_t pos) {
    std::set<size_t> ends;
    for (const tn::lattice::Candidate & c : candidates_at(chars, pos)) {
        ends.insert(c.end);
    }
    return ends;
}

// Wraps one token in a "tokens { }" block, parses it and hands its dictionary to the verbalizer,
// in the field order as written; no other order is tried. An empty result means that the
// verbalizer refused the token. Text that does not parse also gives an empty result, but it
// records a test failure first, so a typing error in a table cannot pass for a refusal.
std::optional<std::string> speak(const std::string & tag_text) {
    // The parsed fields are views into `wrapped`.
    const std::string wrapped = "tokens { " + tag_text + " }";
    const std::optional<std::vector<tn::tag::FieldList>> tokens = tn::tag::parse(wrapped);
    // The checks run from left to right, so the optional is only dereferenced once it is known to
    // hold a value, and front() is only reached when there is exactly one entry.
    if (!tokens || tokens->size() != 1 || tokens->front().size() != 1) {
        // ADD_FAILURE is used because a fatal ASSERT needs a function that returns void, and this
        // one returns a value.
        ADD_FAILURE() << "unparsable: " << tag_text;
        return std::nullopt;
    }
    return tn::lang::es::grammar().verbalize(tokens->front()[0].value.dict);
}

}  // namespace

// Checks starts by the character before the position and ends by the character after the
// candidate. The counts of 0 and 1 ask whether the lone "5", which ends at 1, is among the
// candidates; other ends may be there too.
TEST(SpanishUnion, TokensStartAndEndAtBoundaries) {
    // No candidate may start after a letter, "#" or "$", while an opening bracket or a minus sign
    // allows a start. In "$5" the amount is reached from position 0 instead, as the money tests
    // show.
    EXPECT_TRUE(candidates_at(U"a5", 1).empty());
    EXPECT_FALSE(candidates_at(U"(5", 1).empty());
    EXPECT_FALSE(candidates_at(U"-5", 1).empty());
    EXPECT_TRUE(candidates_at(U"#5", 1).empty());
    EXPECT_TRUE(candidates_at(U"$5", 1).empty());
    // "5" before a letter, "%" or "/" is dropped; before "." or "," it stays.
    EXPECT_EQ(ends_at(U"5a", 0).count(1), 0u);
    EXPECT_EQ(ends_at(U"5%", 0).count(1), 0u);
    EXPECT_EQ(ends_at(U"5/7", 0).count(1), 0u);
    EXPECT_EQ(ends_at(U"5.", 0).count(1), 1u);
    EXPECT_EQ(ends_at(U"5,x", 0).count(1), 1u);
    // Whitelist "S" in "SOS" ends before a letter.
    EXPECT_EQ(ends_at(U"SOS", 0), std::set<size_t>{3});
    // Words end before boundaries and at the end of the text.
    EXPECT_EQ(ends_at(U"hola,", 0), (std::set<size_t>{4, 5}));
    // End 1 is "a" before the comma and end 3 is "a,b" before the space. End 2, "a,", is absent
    // because a letter follows it.
    EXPECT_EQ(ends_at(U"a,b c", 0), (std::set<size_t>{1, 3}));
    // A space begins no token, so position 0 of " a" gives nothing.
    EXPECT_TRUE(candidates_at(U" a", 0).empty());
}

// An identifier is the member's number times 1000 plus a number for the variant within it: 3000
// belongs to member 3, and 6001 and 6002 are two variants of member 6. Renumbering the members
// changes every identifier expected in these tests.
TEST(SpanishUnion, IdentifiersNameTheMember) {
    // Cardinal (member 3) and the two ordinal readings of a Roman numeral (member 6).
    std::set<int32_t> ids;
    for (const tn::lattice::Candidate & c : candidates_at(U"XIV", 0)) {
        ids.insert(c.id);
    }
    // The comparison is exact: two variants of member 6, one identifier of member 11, and no
    // other.
    EXPECT_EQ(ids, (std::set<int32_t>{6001, 6002, 11000}));
    // "1.000" at 0: cardinal readings "1" and "1.000", both at the base weight.
    std::vector<std::pair<size_t, int64_t>> cardinals;
    for (const tn::lattice::Candidate & c : candidates_at(U"1.000", 0)) {
        if (c.id == 3000) {
            cardinals.emplace_back(c.end, c.weight);
        }
    }
    // A vector is compared here, so order and duplicates count as well: the reading that ends at 1
    // has to come before the one that ends at 5.
    EXPECT_EQ(cardinals, (std::vector<std::pair<size_t, int64_t>>{{1, 1100000}, {5, 1100000}}));
    // A cardinal over all nine characters weighs 1099000, which is 1000 less than the base weight
    // 1100000 of the two readings above.
    for (const tn::lattice::Candidate & c : candidates_at(U"1.000.000", 0)) {
        if (c.id == 3000 && c.end == 9) {
            EXPECT_EQ(c.weight, 1099000);
        }
    }
}

// Within member 9 the last three digits tell which pattern matched, so "912 345 678" gives 9030
// and the same number with an extension gives 9035. Other candidates may stand beside the expected
// one.
TEST(SpanishUnion, TelephoneIdentifiersNameThePattern) {
    const std::pair<const char32_t *, int32_t> cases[] = {
        {U"(012) 345-6789", 9026}, {U"(555) 123-4567", 9010}, {U"1234 5678", 9020},
        {U"912 345 678", 9030},    {U"800-AYUDA", 9040},      {U"912 345 678 ext. 12", 9035},
        {U"192.168.1.1", 9000},
    };
    for (const auto & [text, id] : cases) {
        const std::u32string chars = text;
        bool found = false;
        for (const tn::lattice::Candidate & c : candidates_at(chars, 0)) {
            // The end has to equal the text's length, since a pattern that matched only the first
            // part of the number would carry an identifier as well. The flag keeps a hit from an
            // earlier candidate.
            found = found || (c.id == id && c.end == chars.size());
        }
        EXPECT_TRUE(found) << id;
    }
    for (const tn::lattice::Candidate & c : candidates_at(U"800-AYUDA", 0)) {
        if (c.id == 9040) {
            EXPECT_EQ(c.weight, 1120000);
        }
    }
    // Compares counts only: a separate word after the incomplete number must neither add nor
    // remove candidates at position 0.
    EXPECT_TRUE(candidates_at(U"+34 91", 0).size() == candidates_at(U"+34 91 x", 0).size());
}

TEST(SpanishUnion, ElectronicForms) {
    // Keeps the candidates of member 10, found by integer division (10000 and 10001 both give 10),
    // fills in their text and returns end, identifier and text together. The loop variable is a
    // non-const reference because materialize writes the text into the candidate.
    const auto forms = [](const std::u32string & chars) {
        std::set<std::tuple<size_t, int32_t, std::string>> out;
        for (tn::lattice::Candidate & c : candidates_at(chars, 0)) {
            if (c.id / 1000 == 10) {
                EXPECT_EQ(c.weight, 1110000);
                union_classifier().materialize(chars, 0, c);
                out.insert({c.end, c.id, c.text});
            }
        }
        return out;
    };
    using Forms = std::set<std::tuple<size_t, int32_t, std::string>>;
    // Comparing whole sets means that an extra form fails the test just as a missing one does.
    EXPECT_EQ(forms(U"ana.b@x.y"),
              (Forms{{9, 10000, "electronic { username: \"ana.b\" domain: \"x.y\" preserve_order: true }"}}));
    EXPECT_EQ(forms(U"www.ab.cd"),
              (Forms{{6, 10001, "electronic { domain: \"www.ab\" preserve_order: true }"},
                     {9, 10001, "electronic { domain: \"www.ab.cd\" preserve_order: true }"},
                     {9, 10000, "electronic { protocol: \"www.\" domain: \"ab.cd\" preserve_order: true }"}}));
    EXPECT_EQ(forms(U"https://www.ab.cd").count(
                  {17, 10000, "electronic { protocol: \"https://www.\" domain: \"ab.cd\" preserve_order: true }"}),
              1u);
    // The leading "@" counts towards the end but is left out of the username, so "ab" ends at 3.
    EXPECT_EQ(forms(U"@ab.cd"),
              (Forms{{3, 10000, "electronic { username: \"ab\" preserve_order: true }"},
                     {6, 10000, "electronic { username: \"ab.cd\" preserve_order: true }"}}));
    // A comma between digits or a full stop at the end of a word is not enough to make an
    // electronic token.
    EXPECT_TRUE(forms(U"3,5").empty());
    EXPECT_TRUE(forms(U"fin.").empty());
}

TEST(SpanishUnion, MoneyWeights) {
    // Collects the distinct weights of the candidates with the given identifier and end. An empty
    // set therefore means that there is no such reading, which is how the refusals below are
    // expressed.
    const auto weight_of = [](const std::u32string & chars, int32_t id, size_t end) {
        std::set<int64_t> weights;
        for (const tn::lattice::Candidate & c : candidates_at(chars, 0)) {
            if (c.id == id && c.end == end) {
                weights.insert(c.weight);
            }
        }
        return weights;
    };
    // Amounts with a minor part (8002) weigh 1089000, which is 1000 less than the plain amount's
    // 1090000.
    EXPECT_EQ(weight_of(U"$1", 8000, 2), std::set<int64_t>{1090000});
    EXPECT_EQ(weight_of(U"0,50 €", 8002, 6), std::set<int64_t>{1089000});
    // With and without the minor unit name.
    EXPECT_EQ(weight_of(U"1,50 €", 8002, 6), (std::set<int64_t>{1089000, 1089100}));
    // Three digits after the comma give no reading with a minor part over the whole text, even
    // when they are "000".
    EXPECT_TRUE(weight_of(U"2,001 €", 8002, 7).empty());
    EXPECT_TRUE(weight_of(U"2,000 €", 8002, 7).empty());
    // The currency code counts in capitals; the mixed-case "Usd" gives no amount over the whole
    // text.
    EXPECT_EQ(weight_of(U"USD 5", 8000, 5), std::set<int64_t>{1090000});
    EXPECT_TRUE(weight_of(U"Usd 5", 8000, 5).empty());
}

// Walks one long text that mixes the token kinds and checks that filling in a candidate is
// repeatable. The classifier is called directly in rising positions from 0, since candidates_at
// would go back to position 0 before each one and so restart the text every time.
TEST(SpanishUnion, EveryCandidateMaterializesTheSameText) {
    const std::u32string text = tn::text::decode_utf8(
        "El 1º de la Av. Central, la Sra. García pagó 1.000,5 y 3 millones; XIV, 2 ½ y -3/4 de 21 "
        "km, 1.ª vez, 5/11, 1/1000000, 3er día, EE. UU. (18º) 0,05 c/ Mayor 1 000 000 mi MI. A las 8:30 pm, "
        "10:00 utc+1:30, 8h30min 15 s y 20h. Llámame al +34 912 345 678 ext. 12, 800-AYUDA o "
        "(012) 345-6789; el ip es 10.0.0.1. El lun. 5 de enero de 2020, el 2020-01-05, enero 5, 05.01.20, "
        "siglo XXI, 300 a. c. y vier. 5 de mayo. Pagó $1, 1,50 €, 0,50 €, €2 millones, us$ 1.000, £ 1,50 y "
        "2,01 $ por svc 5. Son 5 km, 2,5 kg, 90 km/h, 21 %, ½ h, 3/4 kg, 3x, 21-A, A-4, 2+2=4 y x = 4. Escribe a ana.b1@x.y, https://www.ab.cd o @pepe.lopez.");
    for (size_t pos = 0; pos < text.size(); ++pos) {
        std::vector<tn::lattice::Candidate> out;
        union_classifier().candidates(text, pos, out);
        for (const tn::lattice::Candidate & c : out) {
            // Candidates arrive without text; it is produced only on request, by materialize.
            EXPECT_TRUE(c.text.empty());
            // Each call gets its own copy of the untouched candidate, so the second result cannot
            // simply be the text that the first call left behind. It also shows that the first
            // call does not use up anything the second needs.
            tn::lattice::Candidate first = c;
            union_classifier().materialize(text, pos, first);
            ASSERT_FALSE(first.text.empty()) << pos << " " << c.id;
            // The text has to be well formed for the tag parser, not merely non-empty.
            EXPECT_TRUE(tn::tag::parse("tokens { " + first.text + " }")) << first.text;
            tn::lattice::Candidate again = c;
            union_classifier().materialize(text, pos, again);
            EXPECT_EQ(again.text, first.text);
        }
    }
}

// A lazy tagger can deliver a candidate's text in two ways: by recalling it from the collecting
// run, or by running again with a sink that waits for one end, weight and identifier. Both have to
// give the same text, so that it makes no difference which way is taken.
TEST(SpanishUnion, RecallAgreesWithTheTargetedRerun) {
    namespace taggers = tn::lang::es::taggers;
    const taggers::date::Date   date;
    const taggers::time::Time   time;
    const taggers::money::Money money;
    const std::pair<const tn::lang::es::Lazy *, const char32_t *> cases[] = {
        {&date, U"lun. 5 de enero de 2020"}, {&date, U"2020-01-05"},  {&date, U"enero 5 de 2020"},
        {&time, U"8:30:15 pm utc+1:30"},     {&time, U"8h30min 15 s"}, {&money, U"1,50 € y 0,50 €"},
        {&money, U"€2 millones"},            {&money, U"svc 5"},
    };
    for (const auto & [tagger, text] : cases) {
        const std::u32string chars = text;
        // The union's position-0 call starts the text: memo and stashes are emptied.
        std::vector<tn::lattice::Candidate> ignored;
        // The candidates are not used. The call is here for its side effect, without which a case
        // could recall what an earlier text had left behind.
        union_classifier().candidates(chars, 0, ignored);
        std::vector<tn::lattice::Candidate> found;
        tn::lang::es::Sink collect = tn::lang::es::Sink::collecting(found);
        tagger->run(chars, 0, collect);
        // With no candidates the loop below would check nothing and the case would pass, so an
        // empty result stops the test.
        ASSERT_FALSE(found.empty());
        for (const tn::lattice::Candidate & c : found) {
            // From the second candidate on, this call follows a targeted run of the same tagger.
            // Such a run must therefore leave intact what recall still needs for the remaining
            // candidates.
            const std::optional<std::string> recalled = tagger->recall(chars, 0, c.end, c.weight, c.id);
            tn::lang::es::Sink target = tn::lang::es::Sink::targeting(c.end, c.weight, c.id);
            tagger->run(chars, 0, target);
            // A recalled text is required first, so that the comparison below cannot succeed on
            // two empty results.
            ASSERT_TRUE(recalled.has_value());
            EXPECT_EQ(target.captured(), recalled);
        }
    }
}

// Both texts have a number at position 2, so a memo entry kept under that position alone would be
// found again for the second text. The first text's decimal "3,5" ends at 5, an offset that falls
// inside "millones" in the second.
TEST(SpanishUnion, EachTextStartsWithAFreshMemo) {
    // A decimal reading memoized at position 2 of one text must not leak into the next.
    std::vector<tn::lattice::Candidate> out;
    const std::u32string first = U"x 3,5";
    union_classifier().candidates(first, 0, out);
    union_classifier().candidates(first, 2, out);
    const std::u32string second = U"x 7 millones";
    std::set<size_t> ends;
    out.clear();
    // This call is what ends the first text. Going straight to position 2 would leave the memo of
    // "x 3,5" in place.
    union_classifier().candidates(second, 0, out);
    out.clear();
    union_classifier().candidates(second, 2, out);
    for (tn::lattice::Candidate & c : out) {
        ends.insert(c.end);
        if (c.id == 7000) {
            union_classifier().materialize(second, 2, c);
            EXPECT_EQ(c.text, "decimal { integer_part: \"siete\" quantity: \"millones\" preserve_order: true }");
        }
    }
    // End 5 would be the old decimal showing through; end 12 is "7 millones" read to the end of
    // the text.
    EXPECT_EQ(ends.count(5), 0u);
    EXPECT_EQ(ends.count(12), 1u);
}

// Each row names one tag text that has to be among the candidates at position 0. The candidate
// need not cover the whole input: "Av. Central" expects the name for "Av." alone, and "2020-01-05"
// appears twice, once with the day and once as a reading that stops after the month. Field order
// and spacing are part of the comparison.
TEST(SpanishUnion, TagTexts) {
    const std::pair<const char32_t *, const char *> cases[] = {
        {U"-5", "cardinal { negative: \"true\" integer: \"cinco\" }"},
        {U"-2,5 millones",
         "decimal { negative: \"true\" integer_part: \"dos\" fractional_part: \"cinco\" quantity: \"millones\" "
         "preserve_order: true }"},
        {U"21 millones", "decimal { integer_part: \"veintiún\" quantity: \"millones\" preserve_order: true }"},
        {U"3/4", "fraction { numerator: \"tres\" denominator: \"cuarto\" morphosyntactic_features: \"ordinal\" }"},
        {U"1º", "ordinal { integer: \"primero\" morphosyntactic_features: \"gender_masc\" }"},
        {U"8:30 pm", "time { hours: \"ocho\" minutes: \"treinta\" suffix: \"pm\" preserve_order: true }"},
        {U"5 de enero", "date { day: \"cinco\" month: \"enero\" preserve_order: true }"},
        {U"5 de enero de 2020",
         "date { day: \"cinco\" month: \"enero\" year: \"de dos mil veinte\" preserve_order: true }"},
        {U"lun. 5 de enero", "date { day: \"lunes cinco\" month: \"enero\" preserve_order: true }"},
        {U"05.01.20", "date { day: \"cinco\" month: \"enero\" year: \"veinte\" preserve_order: true }"},
        {U"2020-01-05", "date { year: \"dos mil veinte\" month: \"enero\" day: \"cinco\" }"},
        {U"2020-01-05", "date { year: \"dos mil veinte\" month: \"enero\" }"},
        {U"enero 5", "date { month: \"enero\" day: \"cinco\" }"},
        {U"siglo XX", "date { year: \"siglo veinte\" preserve_order: true }"},
        {U"$1", "money { currency_maj: \"dólar\" integer_part: \"un\" }"},
        {U"1 €", "money { integer_part: \"un\" currency_maj: \"euro\" }"},
        {U"0,50 €", "money { fractional_part: \"cincuenta\" currency_min: \"céntimos\" preserve_order: true }"},
        {U"1,50 €",
         "money { integer_part: \"un\" currency_maj: \"euro\" fractional_part: \"cincuenta\" preserve_order: true }"},
        {U"5 km", "measure { cardinal { integer: \"cinco\" } units: \"kilómetros\" }"},
        {U"-1 km", "measure { cardinal { negative: \"true\" integer: \"un\" } units: \"kilómetro\" }"},
        {U"90 km/h", "measure { cardinal { integer: \"noventa\" } units: \"kilómetros\u00A0por\u00A0hora\" }"},
        {U"A-4", "measure { units: \"A\" cardinal { integer: \"cuatro\" } preserve_order: true }"},
        {U"8 h", "time { hours: \"ocho\" morphosyntactic_features: \"horas\" preserve_order: true }"},
        {U"20h", "time { hours: \"veinte\" morphosyntactic_features: \"horas\" preserve_order: true }"},
        {U"8 pm", "time { hours: \"ocho\" suffix: \"pm\" preserve_order: true }"},
        {U"8:30:15", "time { hours: \"ocho\" minutes: \"treinta\" seconds: \"quince\" preserve_order: true }"},
        {U"EE. UU.", "name: \"Estados\u00A0Unidos\""},
        {U"llámame al 600 123 456",
         "telephone { country_code: \"llámame al \" number_part: \"seis cero cero uno dos tres cuatro cinco seis\" }"},
        {U"912 345 678 ext. 12",
         "telephone { number_part: \"nueve uno dos tres cuatro cinco seis siete ocho\" extension: \"extensión uno "
         "dos\" }"},
        {U"Av. Central", "name: \"Avenida\""},
    };
    for (const auto & [text, tag] : cases) {
        const std::u32string chars = text;
        std::vector<tn::lattice::Candidate> out;
        union_classifier().candidates(chars, 0, out);
        // A set is enough because only presence is checked; candidates with different ends or
        // weights may produce the same text.
        std::set<std::string> texts;
        for (tn::lattice::Candidate & c : out) {
            union_classifier().materialize(chars, 0, c);
            texts.insert(c.text);
        }
        EXPECT_EQ(texts.count(tag), 1u) << tag;
    }
}

// The opposite direction: tag text goes in and spoken words come out, with nullptr for a token
// that has to be refused. Order matters, so "integer" before "negative" is refused although the
// tagger's own order, "negative" first, is the valid one. Unknown fields are refused as well. The
// accepted rows also show words adapting to their neighbours: "un" becomes "una" before "libra",
// "uno" before "por ciento" and "primero" as a day of the month.
TEST(SpanishUnion, TokenShapes) {
    const std::pair<const char *, const char *> cases[] = {
        {"name: \"Nueva\u00A0York\"", "Nueva York"},
        {"name: \"Nueva York\"", nullptr},
        {"telephone { country_code: \"treinta y cuatro\" number_part: \"seis cero cero \" }",
         "treinta y cuatro seis cero cero"},
        {"telephone { extension: \"uno\" }", nullptr},
        {"telephone { number_part: \"uno\" extension: \"dos\" country_code: \"tres\" }", nullptr},
        {"whitelist { name: \"x\" }", nullptr},
        {"cardinal { integer: \"veintiún\" }", "veintiún"},
        {"cardinal { integer: \"cinco\" negative: \"true\" }", nullptr},
        {"cardinal { integer: \"cinco\" extra: \"x\" }", nullptr},
        {"decimal { integer_part: \"tres\" }", nullptr},
        {"decimal { integer_part: \"tres\" fractional_part: \"cinco\" preserve_order: true }", "tres coma cinco"},
        {"fraction { denominator: \"cuarto\" numerator: \"tres\" morphosyntactic_features: \"ordinal\" }", nullptr},
        {"fraction { numerator: \"tres\" denominator: \"cuatro\" }", "tres sobre cuatro"},
        {"fraction { numerator: \"un\" denominator: \"un\" morphosyntactic_features: \"add_root\" }", "un unavo"},
        {"ordinal { integer: \"vigesimoprimero\" morphosyntactic_features: \"gender_fem\" }", "vigesimoprimera"},
        {"ordinal { integer: \"centésimo primero\" morphosyntactic_features: \"gender_fem\" }", "centésima primera"},
        {"ordinal { integer: \"dosmilésimo\" morphosyntactic_features: \"gender_fem\" }", "dosmilésima"},
        {"ordinal { integer: \"undécimo\" morphosyntactic_features: \"apocope\" }", "decimoprimer"},
        {"ordinal { morphosyntactic_features: \"gender_masc\" integer: \"primero\" }", nullptr},
        {"ordinal { integer: \"primero\" morphosyntactic_features: \"plural\" }", nullptr},
        {"time { hours: \"ocho\" suffix: \"am\" preserve_order: true }", "ocho de la mañana"},
        {"date { day: \"un\" month: \"mayo\" preserve_order: true }", "primero de mayo"},
        {"money { integer_part: \"un\" currency_maj: \"libra\" }", "una libra"},
        {"measure { cardinal { integer: \"un\" } units: \"hora\" }", "una hora"},
        {"measure { cardinal { integer: \"un\" } units: \"por\u00A0ciento\" }", "uno por ciento"},
        {"measure { cardinal { integer: \"dos\" } units: \"palmos\" }", "dos palmos"},
        {"measure { fraction { numerator: \"dos\" denominator: \"cuatro\" } units: \"palmos\" }", nullptr},
        {"measure { units: \"math\" cardinal { integer: \"uno más uno\" } preserve_order: true }", "uno más uno"},
        {"measure { units: \"math\" decimal { integer_part: \"uno\" fractional_part: \"cinco\" } }", nullptr},
        {"money { currency_maj: \"euro\" integer_part: \"un\" }", nullptr},
        {"money { integer_part: \"un\" currency_maj: \"euro\" fractional_part: \"veintiún\" preserve_order: true }",
         "un euro veintiuno"},
        {"money { integer_part: \"dos\" quantity: \"millones\" currency_maj: \"euros\" }",
         "dos millones de euros"},
        {"money { integer_part: \"un\" currency_maj: \"tálero\" }", nullptr},
        {"date { day: \"cinco\" month: \"enero\" year: \"año dos mil\" }", "cinco de enero año dos mil"},
        {"date { day: \"cinco\" month: \"enero\" year: \"de\" }", "cinco de enero de de"},
        {"date { day: \"cinco\" month: \"enero\" year: \"el dos mil veinte\" }", "cinco de enero el dos mil veinte"},
        {"date { month: \"enero\" day: \"cinco\" preserve_order: true }", "enero cinco"},
        {"date { year: \"trescientos antes de cristo\" }", "trescientos antes de cristo"},
        {"date { year: \"dos mil veinte\" month: \"enero\" }", nullptr},
        {"date { preserve_order: true }", nullptr},
        {"electronic { username: \"ana.b1\" preserve_order: true }", "arroba a n a punto b uno"},
        {"electronic { username: \"ana.b1\" domain: \"x\" preserve_order: true }", "a n a punto b uno arroba x"},
        {"electronic { username: \"ñ\" }", "arroba ñ"},
        {"electronic { protocol: \"www.\" preserve_order: true }", nullptr},
        {"electronic { protocol: \"a b\" domain: \"x\" }", nullptr},
        {"electronic { domain: \"X1\" extra: \"y\" }", nullptr},
        {"electronic { domain: \"AB-1\" }", "A B guión uno"},
        {"time { hours: \"cero\" suffix: \"pm\" preserve_order: true }", nullptr},
        {"time { hours: \"ocho\" seconds: \"quince\" preserve_order: true }", nullptr},
        {"time { hours: \"ocho\" zone: \"u t c\" extra: \"x\" }", nullptr},
    };
    for (const auto & [tag, spoken] : cases) {
        const std::optional<std::string> got = speak(tag);
        // The refusals need a branch of their own, because building a std::string from a null
        // pointer is undefined.
        if (spoken == nullptr) {
            EXPECT_FALSE(got) << tag;
        } else {
            EXPECT_EQ(got, std::optional<std::string>(spoken)) << tag;
        }
    }
}
