// The normalizer wrapper keeps the generation markers whatever the normalizer does.

#include "textnorm.h"

#include "talvex_textnorm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// UTF-8 for U+E002, U+E003 and U+E00A. As separate literals they keep the hex escape from
// swallowing the next letter: "\x82a" would be read as one escape.
#define START "\xEE\x80\x82"
#define PAUSE_A "\xEE\x80\x83"
#define PAUSE_B "\xEE\x80\x8A"

// The generation markers of a text, in order, found by a plain byte scan.
std::vector<std::string> markers(const std::string & text) {
    std::vector<std::string> found;
    // Written as i + 2 < size() because size() - 2 would wrap around for texts shorter than two
    // bytes.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        // Covers U+E002 to U+E00A. U+E000 and U+E001, which enclose phoneme groups, are left out.
        if (uint8_t(text[i]) == 0xEE && uint8_t(text[i + 1]) == 0x80 && uint8_t(text[i + 2]) >= 0x82 &&
            uint8_t(text[i + 2]) <= 0x8A) {
            found.push_back(text.substr(i, 3));
        }
    }
    return found;
}

struct WrapperCase {
    const char * name;
    std::string text;
    std::string language;
    std::string grammar;  // the normalizer code the language maps to; empty for none
    std::string without_grammar;
    // Left empty when both outcomes agree, as in the line break row, where without_grammar then
    // holds either way.
    std::string with_grammar = {};  // when it differs
};

TEST(TextNormalizer, GenerationMarkersSurviveNormalization) {
    const WrapperCase cases[] = {
        {"start marker first", START "I have 2 cats.", "en_us", "en", START "I have 2 cats.", START "I have two cats."},
        {"pause markers between words", "one " PAUSE_A " two " PAUSE_B " 3", "en_gb", "en",
         "one " PAUSE_A " two " PAUSE_B " 3", "one " PAUSE_A " two " PAUSE_B " three"},
        {"two markers in a row", "wait" PAUSE_A PAUSE_B "now 10", "en_us", "en", "wait" PAUSE_A PAUSE_B "now 10",
         "wait" PAUSE_A PAUSE_B "now ten"},
        {"line breaks collapse", START "a\n\nb " PAUSE_A "\r\nc", "fr_fr", "fr", START "a b " PAUSE_A " c"},
        {"phoneme groups pass unchanged",
         "\xEE\x80\x80"
         "h@'l@U"
         "\xEE\x80\x81"
         " " PAUSE_A,
         "en_us", "en",
         "\xEE\x80\x80"
         "h@'l@U"
         "\xEE\x80\x81"
         " " PAUSE_A},
        {"unknown code: only line breaks collapse", "Dr. Smith\n\nhas 2 " PAUSE_A, "xx_yy", "",
         "Dr. Smith has 2 " PAUSE_A},
        {"codes are case-sensitive", START "7\n\n8", "EN_US", "", START "7 8"},
        {"a cut-off marker is not wrapped", "end \xEE\x80", "en_us", "en", "end \xEF\xBF\xBD"},
    };
    const ksv::TextNormalizer normalizer;
    for (const WrapperCase & c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = normalizer.normalize(c.text, c.language);
        // Compares only the markers and their order, so it holds whatever happens to the words.
        EXPECT_EQ(markers(out), markers(c.text));
        // Finds U+E000 followed at once by another character of that private-use block. A real
        // phoneme group has plain text after U+E000 and does not match.
        EXPECT_EQ(out.find("\xEE\x80\x80\xEE\x80"), std::string::npos) << "a marker kept its wrapper";
        // Asks the library which grammars it has, so the test passes with or without them: "2
        // cats" becomes "two cats" only if "en" is supported.
        const bool has_grammar = !c.grammar.empty() && talvex_textnorm_supported(c.grammar.data(), c.grammar.size());
        EXPECT_EQ(out, has_grammar && !c.with_grammar.empty() ? c.with_grammar : c.without_grammar);
    }
}

}  // namespace
