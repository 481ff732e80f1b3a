// The Portuguese grammar object and its helpers: the registry entry, the punctuation set,
// the word routines, the verbalize dispatch with the repair of glued fields, the class
// verbalizers' strict field orders, and the whitelist and word classifiers.

#include "pt-candidates.h"
#include "tag-fields.h"

#include "lang.h"
#include "lang/pt/mod.h"
#include "lang/pt/taggers/whitelist.h"
#include "lang/pt/taggers/word.h"
#include "lang/pt/verbalizers/cardinal.h"
#include "lang/pt/verbalizers/decimal.h"
#include "lang/pt/verbalizers/fraction.h"
#include "lang/pt/verbalizers/mod.h"
#include "lang/pt/verbalizers/ordinal.h"

#include <gtest/gtest.h>

namespace pt = talvex_textnorm::lang::pt;
namespace gu = talvex_textnorm::lang::pt::graph_utils;
namespace tag = talvex_textnorm::tag;
using pt_candidates::Cand;
using pt_candidates::candidates;
using textnorm_test::dict;
using textnorm_test::str;

namespace {

// The word routines take decoded text, so the positions and counts in these tests are code points,
// not UTF-8 bytes.
std::u32string u32(const char * s) {
    return talvex_textnorm::text::decode_utf8(s);
}

// Wraps one field as a list, because verbalize takes the fields of a whole token and not a single
// field.
tag::FieldList one(tag::Field f) {
    return {std::move(f)};
}

}  // namespace

TEST(PortugueseGrammar, RegistryEntry) {
    const talvex_textnorm::pipeline::Grammar * g = talvex_textnorm::lang::grammar("pt");
    // The lines below dereference the pointer, so a null result has to end the test here.
    ASSERT_NE(g, nullptr);
    // Comparing addresses shows that the lookup hands out the same object as pt::grammar(), not an
    // equal copy.
    EXPECT_EQ(g, &pt::grammar());
    EXPECT_EQ(g->code(), "pt");
    EXPECT_EQ(g->shape().kind, 9);
    EXPECT_EQ(g->punct(), &pt::punct());
    EXPECT_EQ(g->token_join(), " ");
    EXPECT_FALSE(g->pre_classify(U"1,5"));
}

TEST(PortugueseGrammar, PunctuationLeavesOutTheSymbolsReadByName) {
    // The loop runs over a u32string and not over the literal itself, because the literal's array
    // would also yield its terminating zero.
    for (char32_t c : std::u32string(U"@#%&*/_+=^|~§")) {
        // The cast makes a failure print the code point as a number.
        EXPECT_FALSE(pt::punct().is_mark(c)) << static_cast<uint32_t>(c);
    }
    for (char32_t c : std::u32string(U"[]!?.,;:()\"'«»…—")) {
        EXPECT_TRUE(pt::punct().is_mark(c)) << static_cast<uint32_t>(c);
    }
    EXPECT_FALSE(pt::punct().is_mark('$'));
}

TEST(PortugueseGrammar, WordRoutines) {
    // The count covers the run of numeric words from the start position. "1,5" and "2/3" count,
    // "abc" ends the run, and the 4 after it is not reached.
    EXPECT_EQ(gu::numeric_words(u32("1,5 2/3 abc 4"), 0, 5), 2u);
    // A hyphen does not split a word, so "12-3" counts once.
    EXPECT_EQ(gu::numeric_words(u32("12-3"), 0, 5), 1u);
    // Position 3 is the length of the text, so there is no word left to count and the result is 0.
    EXPECT_EQ(gu::numeric_words(u32("1 2"), 3, 5), 0u);
    // The no-break space separates words, but U+2009 leaves 2 and 3 in one word that is not
    // numeric. Only the leading 1 counts.
    EXPECT_EQ(gu::numeric_words(u32("1\u00A02\u20093"), 0, 5), 1u);  // U+2009 is not a blank
    EXPECT_EQ(gu::rewrite_word_end("vinte e um", "um", "uma", {}), "vinte e uma");
    EXPECT_EQ(gu::rewrite_word_end("um milhão", "um", "uma", {}), "uma milhão");
    // The ending must stand at the end of a word. "uma" contains "um" but goes on after it, so a
    // word already rewritten stays as it is.
    EXPECT_EQ(gu::rewrite_word_end("uma", "um", "uma", {}), "uma");
    // A quote ends a word just as a blank does.
    EXPECT_EQ(gu::rewrite_word_end("x \"um\"", "um", "uma", {}), "x \"uma\"");
    // The list names the stems that may stand before the ending: "duz" is listed, so "duzentos"
    // changes, while "quar" in the next case is not, so "quarentos" stays.
    EXPECT_EQ(gu::rewrite_word_end("duzentos", "entos", "entas", {"duz", "trez"}), "duzentas");
    EXPECT_EQ(gu::rewrite_word_end("quarentos", "entos", "entas", {"duz", "trez"}), "quarentos");
    EXPECT_EQ(gu::rewrite_word_end("entos", "entos", "entas", {"duz"}), "entos");
    EXPECT_EQ(gu::rewrite_word_end("entos", "entos", "entas", {""}), "entas");
}

TEST(PortugueseGrammar, ASpanStartsOnlyAtANonBlank) {
    const pt::taggers::whitelist::Whitelist whitelist;
    // Without a start argument the search begins at position 0, which holds the no-break space, so
    // nothing is found although the symbol follows directly.
    EXPECT_EQ(candidates(whitelist, 1010000, "\u00A0&"), std::vector<Cand>{});
    // Starting at 1, the candidate ends at 2: ends are positions in the whole text, not lengths
    // counted from the start.
    EXPECT_EQ(candidates(whitelist, 1010000, "\u00A0&", 1),
              (std::vector<Cand>{{2, 1010000, "name: \"e\u00A0comercial\""}}));
    // U+2009 is not a blank, so a word may start with it.
    EXPECT_EQ(candidates(pt::taggers::word::Word(pt::punct()), 100000000, "\u2009a").size(), 1u);
}

TEST(PortugueseGrammar, VerbalizeDispatch) {
    // The cast is unchecked, so it is valid only while the object behind pt::grammar() is a
    // pt::Pt.
    const pt::Pt & g = static_cast<const pt::Pt &>(pt::grammar());
    // A name joins its words with no-break spaces, which come out as plain blanks. A plain blank
    // inside a name, as in the next case, gives no reading.
    EXPECT_EQ(g.verbalize(one(str("name", "dois\u00A0mil"))), "dois mil");
    EXPECT_EQ(g.verbalize(one(str("name", "dois mil"))), std::nullopt);
    EXPECT_EQ(g.verbalize(one(dict("name", {str("x", "y")}))), std::nullopt);
    // Unlike a name, the integer of a cardinal may hold a plain blank beside a no-break one.
    EXPECT_EQ(g.verbalize(one(dict("cardinal", {str("integer", "vinte\u00A0e um")}))), "vinte e um");
    EXPECT_EQ(g.verbalize(one(dict("unknown", {str("integer", "um")}))), std::nullopt);
    // A class name needs nested fields as its value; a plain string is refused, just as nested
    // fields are refused for a name.
    EXPECT_EQ(g.verbalize(one(str("cardinal", "um"))), std::nullopt);
    // A token holds exactly one top-level field here, so two valid names together have no reading.
    EXPECT_EQ(g.verbalize({str("name", "a"), str("name", "b")}), std::nullopt);
    // Fields glued into one value are split before the class verbalizer reads them.
    EXPECT_EQ(g.verbalize(one(dict("decimal", {str("integer_part", "doze\"fractional_part: \"cinco")}))),
              "doze vírgula cinco");
}

TEST(PortugueseGrammar, ExpandSplitsGluedFields) {
    // A glued value is cut where a quote, a key, a colon, a blank and an opening quote follow one
    // another. The text before the cut keeps the original key.
    EXPECT_EQ(pt::verbalizers::expand({str("integer_part", "12\"fractional_part: \"5")}),
              (tag::FieldList{str("integer_part", "12"), str("fractional_part", "5")}));
    // The split also works inside nested fields and repeats within one value: K holds a, then b
    // holds c and d holds e.
    EXPECT_EQ(pt::verbalizers::expand({dict("d", {str("K", "a\"b: \"c\"d: \"e")})}),
              (tag::FieldList{dict("d", {str("K", "a"), str("b", "c"), str("d", "e")})}));
    // These near misses stay whole: the first has no key after the quote, the second lacks the
    // blank after the colon, and the third has an empty key.
    for (const char * kept : {"5\"", "1\"x:\"2", "1\": \"2"}) {
        EXPECT_EQ(pt::verbalizers::expand({str("k", kept)}), (tag::FieldList{str("k", kept)})) << kept;
    }
    // The check looks into nested fields at any depth shown here, and a lone quote is enough to
    // answer true, even without a complete key after it.
    EXPECT_TRUE(pt::needs_expand(dict("d", {dict("e", {str("k", "a\"b")})})));
    EXPECT_FALSE(pt::needs_expand(dict("d", {str("k", "ab"), {"preserve_order", tag::Value::true_value()}})));
}

TEST(PortugueseGrammar, CardinalVerbalizer) {
    namespace card = pt::verbalizers::cardinal;
    EXPECT_EQ(card::verbalize({str("integer", "vinte e um")}), "vinte e um");
    EXPECT_EQ(card::verbalize({str("negative", "true"), str("integer", "vinte e um")}), "menos vinte e um");
    // The sign field may only be the string "true". A "false" or a none value refuses the token
    // instead of being ignored.
    EXPECT_EQ(card::verbalize({str("negative", "false"), str("integer", "um")}), std::nullopt);
    EXPECT_EQ(card::verbalize({{"negative", tag::Value::none()}, str("integer", "um")}), std::nullopt);
    // The sign has to come before the integer; the fields are not reordered here.
    EXPECT_EQ(card::verbalize({str("integer", "um"), str("negative", "true")}), std::nullopt);
    // A field left over after the integer refuses the token, even if it is only the order flag.
    EXPECT_EQ(card::verbalize({str("integer", "um"), {"preserve_order", tag::Value::true_value()}}), std::nullopt);
    // The feminine form is made word by word: "um" becomes "uma", "dois" becomes "duas" and the
    // hundreds in "-entos" take "-entas". "cento" stays, and "um" changes before "milhão" too.
    const std::pair<const char *, const char *> feminine[] = {
        {"vinte e um", "vinte e uma"},
        {"dois mil e duzentos", "duas mil e duzentas"},
        {"trezentos e dois", "trezentas e duas"},
        {"quinhentos e um", "quinhentas e uma"},
        {"um milhão", "uma milhão"},
        {"cento e dois", "cento e duas"},
    };
    for (const auto & [masculine, spoken] : feminine) {
        const tag::FieldList fields = {str("integer", masculine)};
        // number reads through a Fields object, so the list is a named local that stays alive
        // while it is read.
        talvex_textnorm::lang::common::Fields f(fields);
        EXPECT_EQ(card::number(f, true), spoken) << masculine;
    }
}

TEST(PortugueseGrammar, OrdinalDecimalAndFractionVerbalizers) {
    namespace ord = pt::verbalizers::ordinal;
    EXPECT_EQ(ord::verbalize({str("integer", "primeiro"), str("morphosyntactic_features", "gender_fem")}), "primeira");
    // The gender reaches both words of a compound ordinal, not just the last one.
    EXPECT_EQ(ord::verbalize({str("integer", "vigésimo primeiro"), str("morphosyntactic_features", "gender_fem")}),
              "vigésima primeira");
    EXPECT_EQ(ord::verbalize({str("integer", "décimo"), str("morphosyntactic_features", "gender_masc")}), "décimo");
    EXPECT_EQ(ord::verbalize({str("morphosyntactic_features", "gender_fem"), str("integer", "primeiro")}),
              std::nullopt);
    // The gender field is required, and a value other than the two genders, as in the next case,
    // is refused.
    EXPECT_EQ(ord::verbalize({str("integer", "primeiro")}), std::nullopt);
    EXPECT_EQ(ord::verbalize({str("integer", "primeiro"), str("morphosyntactic_features", "x")}), std::nullopt);

    namespace dec = pt::verbalizers::decimal;
    // A quantity follows the integer directly, with no "vírgula". With neither quantity nor
    // fractional part, as in the next case, there is no decimal.
    EXPECT_EQ(dec::verbalize({str("integer_part", "dois"), str("quantity", "mil")}), "dois mil");
    EXPECT_EQ(dec::verbalize({str("integer_part", "um")}), std::nullopt);
    EXPECT_EQ(dec::verbalize({str("negative", "false"), str("integer_part", "um"), str("fractional_part", "dois")}),
              std::nullopt);

    namespace frac = pt::verbalizers::fraction;
    // The numerator "um" is dropped before "meio". The two blanks after "e" belong to the exact
    // text expected, and they also appear in the next case, where the numerator is spoken.
    EXPECT_EQ(frac::verbalize({str("integer_part", "um"), str("numerator", "um"), str("denominator", "meio"),
                               str("morphosyntactic_features", "ordinal")}),
              "um e  meio");
    EXPECT_EQ(frac::verbalize({str("integer_part", "um"), str("numerator", "um"), str("denominator", "quarto"),
                               str("morphosyntactic_features", "ordinal")}),
              "um e  um quarto");
    // Only the numerator "um" keeps the denominator singular in these cases; "uma" is a different
    // string, so "meio" becomes "meios".
    EXPECT_EQ(frac::verbalize(
                  {str("numerator", "uma"), str("denominator", "meio"), str("morphosyntactic_features", "ordinal")}),
              "uma meios");
    EXPECT_EQ(
        frac::verbalize({str("numerator", "um"), str("denominator", "meio"), str("morphosyntactic_features", "other")}),
        std::nullopt);
    EXPECT_EQ(frac::verbalize({str("numerator", "um"), str("denominator", "meio")}), std::nullopt);
}

TEST(PortugueseGrammar, WhitelistCandidates) {
    const pt::taggers::whitelist::Whitelist whitelist;
    const auto name = [](size_t end, const char * value) { return std::vector<Cand>{{end, 1010000, value}}; };
    EXPECT_EQ(candidates(whitelist, 1010000, "&"), name(1, "name: \"e\u00A0comercial\""));
    // A point at the end of the text also ends the sentence.
    EXPECT_EQ(candidates(whitelist, 1010000, "A.B.C."), name(6, "name: \"ABC\" } tokens { name: \".\""));
    EXPECT_EQ(candidates(whitelist, 1010000, "A.B.C"), name(5, "name: \"ABC\""));
    EXPECT_EQ(candidates(whitelist, 1010000, "A. B. C."), name(8, "name: \"ABC\" } tokens { name: \".\""));
    EXPECT_EQ(candidates(whitelist, 1010000, "A. B. C"), name(7, "name: \"ABC\""));
    // A symbol must be a whole word, and initials need at least three capitals, a point after each
    // but the last, and the same spacing throughout: none, or one blank.
    for (const char * none : {"&x", "/", "A.B.", "A. B.", "A", "ONU", "a.b.c.", "A.B. C", "A.  B. C", "A-B-C"}) {
        EXPECT_EQ(candidates(whitelist, 1010000, none), std::vector<Cand>{}) << none;
    }
}

TEST(PortugueseGrammar, WordCandidates) {
    const pt::taggers::word::Word word(pt::punct());
    const auto name = [](size_t end, int64_t weight, const char * value) {
        return std::vector<Cand>{{end, weight, value}};
    };
    // A plain word gets 100 less than the base weight, while "12a", which has digits, keeps the
    // full weight.
    EXPECT_EQ(candidates(word, 100000000, "olá"), name(3, 99999900, "name: \"olá\""));
    EXPECT_EQ(candidates(word, 100000000, "12a"), name(3, 100000000, "name: \"12a\""));
    EXPECT_EQ(candidates(word, 100000000, "R$10,00"), std::vector<Cand>{});
    // A bracketed transcription is one word at full weight, even when it holds no digits.
    EXPECT_EQ(candidates(word, 100000000, "[ˈkazɐ]"), name(7, 100000000, "name: \"[ˈkazɐ]\""));
    EXPECT_EQ(candidates(word, 100000000, "[kaza]"), name(6, 100000000, "name: \"[kaza]\""));
    // The letter codes span four words; the shorter spans are single words with marks
    // and no digit-like character, so they are ordinary words.
    const std::vector<Cand> codes = candidates(word, 100000000, "[HH AH0 L OW1]");
    // back() on an empty vector is undefined, so an empty result must stop the test first.
    ASSERT_FALSE(codes.empty());
    // The last candidate is the longest span: 14 code points, with the blanks between the codes
    // turned into no-break spaces.
    EXPECT_EQ(codes.back(), (Cand{14, 100000000, "name: \"[HH\u00A0AH0\u00A0L\u00A0OW1]\""}));
    // Both blanks are kept, one no-break space for each, so the output mirrors the spacing of the
    // text.
    EXPECT_EQ(candidates(word, 100000000, "[ka  za]").back(), (Cand{8, 100000000, "name: \"[ka\u00A0\u00A0za]\""}));
    // The function takes the text between the brackets, without the brackets themselves.
    EXPECT_TRUE(pt::taggers::word::is_transcription(U"ka  za", pt::punct()));
    EXPECT_FALSE(pt::taggers::word::is_transcription(U"ka 12", pt::punct()));
    // A ']' more than 64 words ahead leaves only the one-word span.
    std::string far = "[a";
    // Together with the opening word this makes 71 words, so the bracket added below closes beyond
    // the limit.
    for (int k = 0; k < 70; ++k) {
        far += " a";
    }
    EXPECT_EQ(candidates(word, 100000000, far + "]").size(), 1u);
}
