// English electronic forms: the tables, the segmentation and its text, the protocols, the
// tagger's passes (written at once and from the stash) and the verbalizer's readings.

#include "en-lazy-check.h"
#include "lang/en/pronounceable.h"
#include "lang/en/taggers/electronic.h"
#include "lang/en/verbalizers/electronic.h"
#include "tag.h"
#include "text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace tn = talvex_textnorm;
namespace el = tn::lang::en::taggers::electronic;
namespace ev = tn::lang::en::verbalizers::electronic;
namespace lazy = tn::lang::en::lazy;

// Keys come out in row order with duplicates kept, so comparing the list also pins the order of
// the table.
std::vector<std::string> keys(const tn::text::Table & t) {
    std::vector<std::string> out;
    for (const auto & row : t.rows) {
        out.push_back(row.key);
    }
    return out;
}

// The result is empty both when the text does not parse to exactly one token and when the
// verbalizer refuses it, so an expected nullopt does not tell the two apart.
std::optional<std::string> speak(const std::string & token) {
    const auto tokens = tn::tag::parse(token);
    if (!tokens || tokens->size() != 1) {
        return std::nullopt;
    }
    // The verbalizer is called directly, without the grammar's dispatch, so it gets the fields
    // inside the class and not the class field.
    return ev::electronic((*tokens)[0][0].value.dict);
}

}  // namespace

TEST(EnglishElectronicTables, Contents) {
    EXPECT_EQ(keys(ev::SYMBOL()), (std::vector<std::string>{".", "-", "_", "!", "#", "$", "%", "&", "'", "*", "+", "/",
                                                            "=", "?", "^", "`", "|", "~", ","}));
    // Rows are numbered from zero, so row 4 is the "#" of the list above.
    EXPECT_EQ(ev::SYMBOL().rows[4].value, "number sign");
    EXPECT_EQ(ev::DOMAIN().rows.size(), 13u);
    // The lookup takes the key as written, dot included: ".jpg" is found, while a bare "com" is
    // not.
    EXPECT_TRUE(ev::DOMAIN().exact("com").empty());
    EXPECT_EQ((*ev::DOMAIN().exact(".jpg").begin()).value, "dot jpeg");
    EXPECT_EQ(ev::WORDS().rows.size(), 96u);
    EXPECT_EQ(ev::DICT_OUT().rows.size(), 96u);
    // This lookup depends on case, so a caller must pass the capitals that the tagger wrote.
    EXPECT_TRUE(ev::DICT_OUT().exact("nvidia").empty());
    EXPECT_FALSE(ev::DICT_OUT().exact("NVIDIA").empty());
    // These are the same nineteen characters as the keys of SYMBOL, but in code point order and
    // not in table order.
    EXPECT_EQ(el::SYMBOL_CHARS(), (std::vector<char32_t>{U'!', U'#', U'$', U'%', U'&', U'\'', U'*', U'+', U',', U'-',
                                                         U'.', U'/', U'=', U'?', U'^', U'_', U'`', U'|', U'~'}));
    // Each cue ends in a blank, so the digits follow it directly, and "credit card number " stands
    // before its shorter prefix "credit card ".
    EXPECT_EQ(keys(el::CC_CUES()), (std::vector<std::string>{"card ending in ", "credit card number ", "credit card ",
                                                             "debit card number ", "debit card "}));
}

// Checks the segmentation at two levels: first the cells with their cost, then dp_text, which
// takes a start, an end and the domain mode and gives the finished text.
TEST(EnglishElectronicTagger, Segmentation) {
    // With the lazy mode off the texts are written at once. The guard puts the earlier flags back
    // when the test ends, so later tests do not inherit these.
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    const std::u32string domain = U"developer.rtx.com";
    const auto cells = el::items_dp(domain, 0, true);
    // There is one cell for each position and one more for the end of the text, so the last cell
    // describes the segmentation of the whole domain.
    ASSERT_EQ(cells.size(), domain.size() + 1);
    const int slot = el::chosen_slot(cells.back());
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(cells.back().slots[0].cost, -300);
    // The text is rebuilt from the cells, starting from an end position and the slot chosen there,
    // so the slot must belong to that same cell.
    EXPECT_EQ(el::Dp::text(cells, domain.size(), 0), "developer.RTX.com");
    // Two known words that touch are parted by a blank, so nine characters of input give ten of
    // output.
    EXPECT_EQ(el::dp_text(U"nvidiartx", 0, 9, true), "NVIDIA RTX");
    // A word fills its run of letters: no "user" in "userxq" nor "guide" in "xguide".
    EXPECT_EQ(el::dp_text(U"a.com/user/userxq/xguide/user-guide", 0, 35, true), "A.com/user/USERXQ/XGUIDE/user-guide");
    // A word of the path that can be said stays in small letters.
    EXPECT_EQ(el::dp_text(U"a.com/storm/Albert_Einstein/abc", 0, 31, true), "A.com/storm/Albert_Einstein/ABC");
    // Outside the domain mode a dotted name keeps its small letters, whereas "ab.cd" in domain
    // mode is spelled in capitals.
    EXPECT_EQ(el::dp_text(U"first.last", 0, 10, false), "first.last");
    EXPECT_EQ(el::dp_text(U"ab.cd", 0, 5, true), "AB.CD");
    // An empty text stands for no segmentation: a user name cannot begin with a dot.
    EXPECT_EQ(el::dp_text(U".first", 0, 6, false), "");
    // Digits start a segmentation only in domain mode.
    EXPECT_EQ(el::dp_text(U"1ab", 0, 3, false), "");
    EXPECT_EQ(el::dp_text(U"1ab", 0, 3, true), "1AB");
}

// The test takes small letters only: "storm" passes and "Storm" does not, so a caller must lower
// the word first. Having vowels is not enough, as "aeiou" and "api" show, and a digit rules the
// word out.
TEST(EnglishElectronicTagger, PronounceableWords) {
    const std::vector<std::pair<std::u32string, bool>> cases = {
        {U"storm", true},  {U"username", true}, {U"uploads", true}, {U"einstein", true},    {U"squad", true},
        {U"abc", false},   {U"api", false},     {U"css", false},    {U"html", false},       {U"qwerty", false},
        {U"asdf", false},  {U"abcdef", false},  {U"xkcd", false},   {U"jsessionid", false}, {U"aeiou", false},
        {U"Storm", false}, {U"x7qz", false},
    };
    for (const auto & [word, expected] : cases) {
        EXPECT_EQ(tn::lang::en::pronounceable(word), expected) << tn::text::encode_utf8(word);
    }
}

TEST(EnglishElectronicTagger, Protocols) {
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    const auto found = el::protocols(U"https://www.example.com", 0);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text, "HTTPS colon slash slash ");
    EXPECT_EQ(found[0].end, 8u);
    EXPECT_EQ(found[0].weight, 0);
    EXPECT_EQ(found[1].text, "HTTPS colon slash slash WWW dot ");
    EXPECT_EQ(found[1].end, 12u);
    EXPECT_EQ(found[1].weight, -1000000000);
    EXPECT_EQ(el::protocols(U"file:///x", 0)[0].text, "file colon slash slash slash ");
    EXPECT_EQ(el::protocols(U"HTTP://x", 0).size(), 0u);
}

// Each expected value holds the end, the weight and the tag text. The weights are written as sums
// so that the base of 1110000 stays visible beside what a reading adds or takes off.
TEST(EnglishElectronicTagger, Passes) {
    const el::Electronic tagger;
    // Only the last reading is compared, so these checks also rely on the order in which the
    // tagger adds its candidates. No reading at all gives a written value with end 0.
    const auto last = [&](const std::u32string & text) {
        const auto all = en_test::eager(tagger, text, 0);
        return all.empty() ? en_test::Written{0, 0, ""} : all.back();
    };
    EXPECT_EQ(en_test::eager(tagger, U"hello", 0).size(), 0u);
    EXPECT_EQ(last(U"word.com"), (en_test::Written{8, 1110000 + 99900, "electronic { domain: \"word.com\" }"}));
    // One letter after the dot is too few for a domain, and two are enough in the next case.
    EXPECT_EQ(en_test::eager(tagger, U"a.b", 0).size(), 0u);
    EXPECT_EQ(last(U"a.bc"), (en_test::Written{4, 1110000 + 99900, "electronic { domain: \"a.bc\" }"}));
    EXPECT_EQ(last(U"input/output"), (en_test::Written{12, 1110000, "electronic { domain: \"input/output\" }"}));
    EXPECT_EQ(last(U"he / she"), (en_test::Written{8, 1110000, "electronic { domain: \"he / she\" }"}));
    // "and/or" gets no electronic reading, although "input/output" does.
    EXPECT_EQ(en_test::eager(tagger, U"and/or", 0).size(), 0u);
    // The end 19 is the 15 characters of the cue, its blank included, plus four digits. Three
    // digits or seventeen give no reading.
    EXPECT_EQ(last(U"card ending in 4242"),
              (en_test::Written{19, 1110000 - 100, "electronic { protocol: \"card ending in \" domain: \"4242\" }"}));
    EXPECT_EQ(en_test::eager(tagger, U"card ending in 424", 0).size(), 0u);
    EXPECT_EQ(en_test::eager(tagger, U"card ending in 12345678901234567", 0).size(), 0u);
    // The user name and the domain cost their segmentations; no dot after the at sign, no reading.
    EXPECT_EQ(last(U"john@example.com"),
              (en_test::Written{16, 1110000 - 100, "electronic { username: \"john\" domain: \"EXAMPLE.com\" }"}));
    EXPECT_EQ(en_test::eager(tagger, U"john@localhost", 0).size(), 0u);
    EXPECT_EQ(
        last(U"https://www.nvidia.com"),
        (en_test::Written{22, 1110000 - 1000000000 - 100 - 200,
                          "electronic { protocol: \"HTTPS colon slash slash WWW dot \" domain: \"NVIDIA.com\" }"}));
}

// Guards the agreement between the two ways of producing a text. In lazy mode the tagger leaves
// its text to materialize, and the result must equal the one written at once, with the same ends
// and weights in the same order.
TEST(EnglishElectronicTagger, DeferredTextsEqualTheWrittenOnes) {
    const el::Electronic tagger;
    for (const std::u32string & text :
         {std::u32string(U"first.last@example.co.uk"), std::u32string(U"developer.rtx.com"),
          std::u32string(U"http://www.example.com/maps"), std::u32string(U"he / she"),
          std::u32string(U"debit card 12345678"), std::u32string(U"file:///tmp/a.txt")}) {
        const auto written = en_test::eager(tagger, text, 0);
        // Without this check two empty lists would compare equal and the case would prove nothing.
        EXPECT_FALSE(written.empty()) << tn::text::encode_utf8(text);
        EXPECT_EQ(en_test::deferred(tagger, text, 0), written) << tn::text::encode_utf8(text);
    }
    // A re-run of pass 2 gives no e-mail reading.
    const lazy::Restore guard(false, lazy::NO_TARGET, 2);
    std::vector<tn::lattice::Candidate> out;
    tagger.candidates(U"john@example.com", 0, out);
    EXPECT_TRUE(out.empty());
}

// Capitals matter: "RTX" is kept, while "ABC" is lowered to "abc". Round numbers such as 2000 and
// 1000 are read whole, but 20000 and 21000 digit by digit. The protocol is joined as it stands, so
// it must bring its own blank: "WWW" without one gives "WWWexample". A brace in a field, a user
// name after the domain, a missing domain or an empty one refuses the token.
TEST(EnglishElectronicVerbalizer, Readings) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"electronic { domain: \"example.com\" }", "example dot com"},
        {"electronic { domain: \"example.co.uk\" }", "example dot co dot UK"},
        {"electronic { domain: \"developer.RTX.com\" }", "developer dot RTX dot com"},
        {"electronic { domain: \"ABC.com\" }", "abc dot com"},
        {"electronic { domain: \"abc123.com\" }", "abc one two three dot com"},
        {"electronic { domain: \"2000.org\" }", " two thousand dot org"},
        {"electronic { domain: \"20000.org\" }", " two zero zero zero zero dot org"},
        {"electronic { domain: \"shop1000.com\" }", "shop one thousand dot com"},
        {"electronic { domain: \"21000.org\" }", " two one zero zero zero dot org"},
        {"electronic { domain: \"localhost\" }", "localhost"},
        {"electronic { username: \"first.last\" domain: \"example.com\" }", "first dot last at example dot com"},
        {"electronic { protocol: \"HTTPS colon slash slash \" domain: \"example.com\" }",
         "HTTPS colon slash slash example dot com"},
        {"electronic { protocol: \"WWW\" domain: \"example.com\" }", "WWWexample dot com"},
        {"electronic { domain: \"example.com/maps\" }", "example dot com slash maps"},
        {"electronic { domain: \"pic.jpg\" }", "pic dot jpeg"},
        {"electronic { username: \"a{b\" domain: \"example.com\" }", std::nullopt},
        {"electronic { domain: \"exa}mple.com\" }", std::nullopt},
        {"electronic { domain: \"example.com\" username: \"a\" }", std::nullopt},
        {"electronic { username: \"a\" }", std::nullopt},
        {"electronic { domain: \"\" }", std::nullopt},
    };
    for (const auto & [token, expected] : cases) {
        EXPECT_EQ(speak(token), expected) << token;
    }
    // A run of blanks shrinks to one, but the blanks at both ends are not trimmed, so one remains
    // on each side.
    EXPECT_EQ(ev::collapse("  a   b "), " a b ");
}
