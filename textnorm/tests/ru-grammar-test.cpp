// The Russian grammar's parts one by one: the verbalizer on parsed tag text, the union's
// candidates and their materialized tags, and the classifiers' proposals.

#include "lang/ru/mod.h"
#include "lang/ru/roman.h"
#include "lang/ru/whitelist.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

using namespace talvex_textnorm;
using lang::ru::Union;

const pipeline::Grammar & russian() {
    return lang::ru::grammar();
}

// The fields of one candidate's tag text, as the core hands them to the verbalizer; they
// point into `wrapped`.
std::optional<tag::FieldList> token_of(const std::string & tag_text, std::string & wrapped) {
    // The caller owns this string because the returned fields point into it; a local here would
    // leave them dangling once the function returns.
    wrapped = "tokens { " + tag_text + " }";
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(wrapped);
    // Exactly one token with exactly one field is required, so tag text that splits into several
    // tokens is refused instead of being judged by its first one.
    if (!tokens || tokens->size() != 1 || (*tokens)[0].size() != 1) {
        return std::nullopt;
    }
    return (*tokens)[0][0].value.dict;
}

// The words of a candidate's tag text, or "<none>".
std::string verbalized(const std::string & tag_text) {
    // Declared beside the token so that the text behind its fields is still alive when the
    // verbalizer reads them.
    std::string wrapped;
    const std::optional<tag::FieldList> token = token_of(tag_text, wrapped);
    if (!token) {
        return "<parse error>";
    }
    return russian().verbalize(*token).value_or("<none>");
}

// A date needs both day and month, or a year alone. The sign of a cardinal counts only as the
// exact string "true", whereas money speaks its negative field as it stands, as in "около ста
// рублей". A name must join its words with U+00A0, which comes out as a plain space; a plain space
// inside it is refused, and an empty name gives empty words, not a failure.
TEST(RuVerbalizer, SpeaksTheFieldsOfEachClass) {
    // In the money rows the private-use character at the end of an amount is consumed, not spoken.
    // With U+E032, "два" and ₴ become "две гривны": the noun takes the form for two and the
    // numeral turns feminine. Without a mark the same amount stays "два" and the noun falls to
    // "гривен". An unknown currency is refused, and so is ¥ with a fractional part, though ¥ with
    // a whole amount is read.
    const std::pair<const char *, const char *> cases[] = {
        {"date { day: \"пятое\" month: \"мая\" year: \"года\" }", "пятое мая года"},
        {"date { day: \"пятое\" month: \"мая\" }", "пятое мая"},
        {"date { year: \"пятьсот до нашей эры\" }", "пятьсот до нашей эры"},
        {"date { month: \"мая\" year: \"года\" }", "<none>"},
        {"date { day: \"пятое\" }", "<none>"},
        {"cardinal { negative: \"true\" integer: \"пять\" }", "минус пять"},
        {"cardinal { negative: \"false\" integer: \"пять\" }", "пять"},
        {"cardinal { negative: \"TRUE\" integer: \"пять\" }", "пять"},
        {"name: \"дабл\u00A0ю\"", "дабл ю"},
        {"name: \"дабл ю\"", "<none>"},
        {"name: \"\"", ""},
        {"measure { cardinal { integer: \"пять километров\" } }", "пять километров"},
        {"measure { cardinal: \"пять\" }", "<none>"},
        {"roman { integer: \"пять\" }", "<none>"},
        {"fraction { negative: \"true\" integer_part: \"две целых\" numerator: \"одна\" denominator: \"вторая\" }",
         "минус две целых одна вторая"},
        {"decimal { integer_part: \"одна целая\" fractional_part: \"пять десятых\" quantity: \"миллиона\" }",
         "одна целая пять десятых миллиона"},
        // Money: the amount's form mark picks the currency noun's form and the gender of its last word.
        {"money { currency: \"₴\" integer_part: \"два\uE032\" preserve_order: true }", "две гривны"},
        {"money { currency: \"₴\" integer_part: \"два\" preserve_order: true }", "два гривен"},
        {"money { negative: \"минус\" currency: \"$\" integer_part: \"один\uE031\" preserve_order: true }",
         "минус один доллар"},
        {"money { currency: \"$\" integer_part: \"сто\uE033\" fractional_part: \"пять\uE033\" }", "сто долларов пять центов"},
        {"money { currency: \"¥\" integer_part: \"сто\uE033\" fractional_part: \"пять\uE033\" }", "<none>"},
        {"money { currency: \"¥\" integer_part: \"сто\uE033\" }", "сто иен"},
        {"money { currency: \"XYZ\" integer_part: \"сто\uE033\" }", "<none>"},
        {"money { negative: \"около\" integer_part: \"ста рублей\" }", "около ста рублей"},
    };
    for (const auto & [tag_text, words] : cases) {
        EXPECT_EQ(verbalized(tag_text), words) << tag_text;
    }
}

TEST(RuVerbalizer, SplitNeedsEveryToken) {
    // No tokens at all is a success with empty words, distinct from the nullopt that a failing
    // token causes.
    EXPECT_EQ(russian().verbalize_split({}), std::optional<std::string>(""));
    // Held in a named string because the parsed fields point into it and are read after parse
    // returns.
    const std::string text = "tokens { name: \"а\u00A0б\" } tokens { cardinal { integer: \"пять\" } }";
    const auto tokens = tag::parse(text);
    ASSERT_TRUE(tokens);
    EXPECT_EQ(russian().verbalize_split(*tokens), std::optional<std::string>("а б пять"));
    // Only the first token is bad, through the plain space in its name. The result must be nullopt
    // and not "пять", since dropping one token would silently lose words.
    const std::string broken_text = "tokens { name: \"а б\" } tokens { cardinal { integer: \"пять\" } }";
    const auto broken = tag::parse(broken_text);
    ASSERT_TRUE(broken);
    EXPECT_EQ(russian().verbalize_split(*broken), std::nullopt);
}

// Positions and ends count code points, not bytes, and each call fills a fresh vector, so the
// results belong to this one position.
std::vector<lattice::Candidate> candidates_at(const std::u32string & chars, size_t pos) {
    std::vector<lattice::Candidate> out;
    Union().candidates(chars, pos, out);
    return out;
}

// Every candidate over a varied text materializes to tag text, the same each time, and
// keeps its end, weight and id.
TEST(RuUnion, EveryCandidateMaterializesTheSameTag) {
    const std::u32string chars = text::decode_utf8(
        "5 декабря 2020 г. в 14:30 и ~7:15 около 100 руб. 50 коп., $1,5 млрд, 5 тыс. руб., 5-10 км, 60 км/ч, "
        "-3 °C, 1/2, ½, 3,14, 21-й, 1990s, XX век, глава IV, § 5, т.д., x^2, +7 (495) 123-45-67, "
        "www.ab.ru, ivan@mail.ru, 1.200, 12 500, №5, B-52, 192.168.0.1, 10-летие, 2020-12-05");
    const Union classifier;
    size_t seen = 0;
    // Starts inside words and numbers are tried too, not just at word starts.
    for (size_t pos = 0; pos < chars.size(); ++pos) {
        for (const lattice::Candidate & proposed : candidates_at(chars, pos)) {
            // Two separate copies are filled, so the second result cannot lean on text left by the
            // first, and the proposal stays untouched for the comparisons below.
            lattice::Candidate first = proposed, second = proposed;
            classifier.materialize(chars, pos, first);
            classifier.materialize(chars, pos, second);
            // The end is exclusive, so the span's length is end minus pos.
            const std::string span = text::encode_utf8(chars.substr(pos, proposed.end - pos));
            EXPECT_FALSE(first.text.empty()) << span << " id " << proposed.id;
            EXPECT_EQ(first.text, second.text) << span;
            EXPECT_EQ(first.end, proposed.end);
            EXPECT_EQ(first.weight, proposed.weight);
            EXPECT_EQ(first.id, proposed.id);
            std::string wrapped;
            EXPECT_TRUE(token_of(first.text, wrapped).has_value()) << first.text;
            ++seen;
        }
    }
    // Guards against an empty pass: if few or no candidates were proposed, the checks in the loop
    // would hardly run and the test would still succeed.
    EXPECT_GT(seen, chars.size());
}

// Where the scanner starts and what it offers there.
TEST(RuUnion, ScannerStartsOnlyAtWordStarts) {
    const std::u32string chars = U"12 км";
    auto ids = [](const std::vector<lattice::Candidate> & list) {
        std::vector<int32_t> out;
        for (const auto & c : list) {
            out.push_back(c.id);
        }
        return out;
    };
    const std::vector<lattice::Candidate> at0 = candidates_at(chars, 0);
    // The list may hold other candidates in any order, so the two expected ones are searched for
    // instead of being compared by index.
    bool digits_cardinal = false, measure = false;
    for (const auto & c : at0) {
        // Id 7000 must cover just "12", ending at 2, while id 6000 covers all five characters of
        // "12 км". Both start at 0 and differ in end and weight, which leaves the choice between
        // them to a later step.
        digits_cardinal = digits_cardinal || (c.id == 7000 && c.end == 2 && c.weight == 950000);
        measure = measure || (c.id == 6000 && c.end == 5 && c.weight == 1080000);
    }
    EXPECT_TRUE(digits_cardinal);
    EXPECT_TRUE(measure);
    // Inside the number only the word fallback is offered.
    EXPECT_EQ(ids(candidates_at(chars, 1)), std::vector<int32_t>({12000}));
    // Digits glued to Latin letters end no category span after the digits.
    for (const auto & c : candidates_at(U"12ab", 0)) {
        EXPECT_NE(c.end, 2u) << c.id;
    }
    // The word fallback before three letters and a comma: after the letters and after the comma.
    std::vector<size_t> fallback_ends;
    // The letters take indexes 0 to 2 and the comma index 3, hence the ends 3 and 4. The
    // comparison fixes their order as well.
    for (const auto & c : candidates_at(U"абв, где", 0)) {
        if (c.id == 12000) {
            fallback_ends.push_back(c.end);
        }
    }
    EXPECT_EQ(fallback_ends, std::vector<size_t>({3, 4}));
    // A no-break space starts nothing, not even the word fallback.
    EXPECT_TRUE(candidates_at(U"\u00A0а", 0).empty());
}

TEST(RuUnion, UnknownIdsKeepAnEmptyTag) {
    const std::u32string chars = U"слово";
    // The fields are text, end, weight and id. Id 12000 is the word fallback: materialize builds
    // no text for it, so an empty tag stays empty, just as with the unassigned id 99.
    for (const lattice::Candidate & c : {lattice::Candidate{"", 5, 1000000, 12000}, lattice::Candidate{"", 5, 100000000, 99}}) {
        lattice::Candidate copy = c;
        Union().materialize(chars, 0, copy);
        EXPECT_TRUE(copy.text.empty()) << c.id;
    }
}

TEST(RuWhitelist, ProposesEveryReadingOfAKey) {
    std::vector<lattice::Candidate> out;
    lang::ru::whitelist::WhitelistClassifier::candidates(U"г. до", 0, out);
    // Stops the test on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(out.size(), 7u);
    for (size_t k = 0; k < out.size(); ++k) {
        EXPECT_EQ(out[k].end, 2u);
        // The id is the rank of the reading, and tag_text takes it back to pick the words. Rank 0
        // weighs 100000 less than the other six, so "год" is the lightest here.
        EXPECT_EQ(out[k].id, static_cast<int32_t>(k));
        EXPECT_EQ(out[k].weight, k == 0 ? 1010000 : 1110000);
    }
    EXPECT_EQ(lang::ru::whitelist::WhitelistClassifier::tag_text(U"г. до", 0, 2, 0), "name: \"год\"");
    EXPECT_EQ(lang::ru::whitelist::max_rank(), 6);
    // Before a capital letter the town is the lightest reading.
    out.clear();
    lang::ru::whitelist::WhitelistClassifier::candidates(U"г. Москва", 0, out);
    ASSERT_EQ(out.size(), 7u);
    // The lightest reading is found by weight and its id passed on, so the test does not depend on
    // which rank "город" has.
    const auto lightest = std::min_element(out.begin(), out.end(), [](const auto & a, const auto & b) {
        return a.weight < b.weight;
    });
    EXPECT_EQ(lang::ru::whitelist::WhitelistClassifier::tag_text(U"г. Москва", 0, 2, lightest->id),
              "name: \"город\"");
    out.clear();
    lang::ru::whitelist::WhitelistClassifier::candidates(U"ЖК", 0, out);
    EXPECT_EQ(out.size(), 5u);
    // Nothing right after a letter; no key glued to a following letter.
    out.clear();
    // Position 1 starts at "г.", which is a key by itself; only the letter before it rules it out.
    lang::ru::whitelist::WhitelistClassifier::candidates(U"аг.", 1, out);
    EXPECT_TRUE(out.empty());
    out.clear();
    lang::ru::whitelist::WhitelistClassifier::candidates(U"т.д.а", 0, out);
    EXPECT_TRUE(out.empty());
    // Latin capitals before a comma are spelled; before a digit they are not offered.
    out.clear();
    lang::ru::whitelist::WhitelistClassifier::candidates(U"WA,", 0, out);
    ASSERT_EQ(out.size(), 1u);
    // Spelled-out letters carry id -1, outside the ranks that start at 0, and tag_text recognizes
    // the same value. The letter names are joined by U+00A0, as a name field requires.
    EXPECT_EQ(out[0].id, -1);
    EXPECT_EQ(lang::ru::whitelist::WhitelistClassifier::tag_text(U"WA,", 0, 2, -1),
              "name: \"дабл\u00A0ю\u00A0эй\"");
    // A word with a small letter and a vowel is not spelled.
    out.clear();
    lang::ru::whitelist::WhitelistClassifier::candidates(U"Google,", 0, out);
    EXPECT_TRUE(out.empty());
    out.clear();
    lang::ru::whitelist::WhitelistClassifier::candidates(U"wa5", 0, out);
    EXPECT_TRUE(out.empty());
}

TEST(RuRoman, ReadingsOfTheContexts) {
    // A null second member marks a span that must get no reading. The ordinal agrees with its
    // noun: feminine "четвертая" after "глава", masculine "двенадцатый" for §, and genitive for
    // both ends of the range before "вв.". The context word keeps its letter case, and § reads the
    // same with or without a space after it.
    const std::pair<const char *, const char *> cases[] = {
        {"глава IV", "глава\u00A0четвертая"},
        {"ГЛАВА IV", "ГЛАВА\u00A0четвертая"},
        {"глава L", nullptr},
        {"глава CI", nullptr},
        {"§ XII", "параграф\u00A0двенадцатый"},
        {"§XII", "параграф\u00A0двенадцатый"},
        {"XIV–XV вв.", "четырнадцатого\u00A0пятнадцатого\u00A0веков"},
        {"XXI век", "двадцать первый\u00A0век"},
        {"LI век", nullptr},
    };
    for (const auto & [span, words] : cases) {
        const std::optional<std::string> reading = lang::ru::roman::reading(span);
        if (words == nullptr) {
            EXPECT_FALSE(reading) << span;
        } else {
            EXPECT_EQ(reading.value_or("<none>"), words) << span;
        }
    }
    // X before C subtracts, giving 100 - 10 = 90. "IIII" is refused although its letters add up to
    // 4, and small letters are not numerals here.
    EXPECT_EQ(lang::ru::roman::parse_roman("XC"), std::optional<unsigned>(90));
    EXPECT_FALSE(lang::ru::roman::parse_roman("IIII"));
    EXPECT_FALSE(lang::ru::roman::parse_roman("xx"));
}

}  // namespace
