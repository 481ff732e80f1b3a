// Bulgarian days, clock times, electronic addresses and the lexical tables.

#include "lang/bg/datetime.h"
#include "lang/bg/electronic.h"
#include "lang/bg/lexical.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace talvex_textnorm::lang::bg;

// Absence gets a marker of its own, so it stays distinct from a present but empty string, which
// render gives for empty input.
std::string or_none(const std::optional<std::string> & text) {
    return text ? *text : "<none>";
}

// A day is one or two digits from 1 to 31: 05 is accepted, while zero in either form, a sign and a
// third digit are refused.
TEST(BgDatetime, DaysOfTheMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"1", "първи"},  {"05", "пети"},     {"21", "двадесет и първи"}, {"31", "тридесет и първи"},
        {"0", "<none>"}, {"00", "<none>"},   {"32", "<none>"},           {"123", "<none>"},
        {"+5", "<none>"}, {"", "<none>"},
    };
    for (const auto & [digits, words] : cases) {
        EXPECT_EQ(or_none(datetime::day(digits)), words) << digits;
    }
}

// Two parts give bare numbers and drop zero minutes. Three parts name the units, make each number
// agree with its noun (един час, една минута) and drop zero seconds, but zero minutes before
// seconds, as in 12:00:30, are refused. Hour 24 passes only as 24:00.
TEST(BgDatetime, ClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"9:00", "девет"},
        {"9:15", "девет и петнадесет"},
        {"09:05", "девет и пет"},
        {"21:01", "двадесет и един и една"},
        {"0:30", "нула и тридесет"},
        {"00:00", "нула"},
        {"10:30:15", "десет часа, тридесет минути и петнадесет секунди"},
        {"1:01:01", "един час, една минута и една секунда"},
        {"2:21:09", "два часа, двадесет и една минути и девет секунди"},
        {"24:00", "двадесет и четири"},
        {"24:01", "<none>"},
        {"24:00:00", "<none>"},
        {"12:60", "<none>"},
        {"1:5", "<none>"},
        {"123:00", "<none>"},
        {"12:00:00:00", "<none>"},
        {"12:00:30", "<none>"},
        {"12:01:00", "дванадесет часа и една минута"},
        {"1:30:00", "един час и тридесет минути"},
        {"12:01:5", "<none>"},
    };
    for (const auto & [text, words] : cases) {
        const std::optional<datetime::Clock> clock = datetime::clock(text);
        EXPECT_EQ(clock ? clock->words : "<none>", words) << text;
    }
    // Both texts are accepted in the table above, which the unchecked access relies on.
    EXPECT_TRUE(datetime::clock("10:30:15")->seconds);
    EXPECT_FALSE(datetime::clock("00:00")->seconds);
}

TEST(BgDatetime, DateCharacters) {
    const std::vector<char32_t> & chars = datetime::date_chars();
    EXPECT_EQ(chars.size(), 27u);
    EXPECT_TRUE(datetime::is_date_char(U' '));
    EXPECT_TRUE(datetime::is_date_char(U'.'));
    EXPECT_TRUE(datetime::is_date_char(U'Х'));
    EXPECT_FALSE(datetime::is_date_char(U'5'));
    size_t capitals = 0;
    for (char32_t c : chars) {
        // The range runs from А to Я and each match adds 1, so a count of 1 together with the
        // check above shows Х to be the only capital in it.
        capitals += c >= 0x410 && c <= 0x42F;
    }
    EXPECT_EQ(capitals, 1u);
}

TEST(BgElectronic, DomainsAndRenderedText) {
    EXPECT_EQ(or_none(electronic::domain("abc.com")), "abc точка com");
    EXPECT_EQ(or_none(electronic::domain("abc.bg")), "abc точка bg");
    // A second dot, a hyphen, an empty name, capitals in the ending and the ending xyz are each
    // enough to refuse a domain.
    for (const char * refused : {"abc.co.uk", "a-b.com", ".com", "abc.COM", "abc.xyz"}) {
        EXPECT_FALSE(electronic::domain(refused)) << refused;
    }
    // For ab12 the flag decides on the space between the letters and the digit words; the digits
    // stay apart from each other either way.
    EXPECT_EQ(or_none(electronic::render("ab12", true)), "ab едно две");
    EXPECT_EQ(or_none(electronic::render("ab12", false)), "abедно две");
    EXPECT_EQ(or_none(electronic::render("a-b", false)), "a тире b");
    EXPECT_EQ(or_none(electronic::render("file_1.txt", false)), "file долна черта едно точка txt");
    EXPECT_EQ(or_none(electronic::render("10:30", false)), "едно нула двоеточие три нула");
    EXPECT_EQ(or_none(electronic::render("", false)), "");
    EXPECT_FALSE(electronic::render("a b", false));
    EXPECT_FALSE(electronic::render("аб", false));
}

TEST(BgLexical, RomanNumeralsAndTables) {
    EXPECT_EQ(or_none(lexical::roman("IV", MASCULINE)), "четвърти");
    EXPECT_EQ(or_none(lexical::roman("XXI", FEMININE)), "двадесет и първа");
    EXPECT_EQ(or_none(lexical::roman("I", NEUTER)), "първо");
    // XXIII and L are well formed but still refused, as are malformed, small-letter and empty
    // numerals.
    for (const char * refused : {"XXIII", "IIII", "iv", "VX", "L", ""}) {
        EXPECT_FALSE(lexical::roman(refused, MASCULINE)) << refused;
    }
    EXPECT_EQ(lexical::whitelist().at("т.е."), std::vector<std::string>{"тоест"});
    EXPECT_EQ(lexical::whitelist().at("Dr"), std::vector<std::string>{"доктор"});
    // The forms are grouped by their first character and stored whole, so "10^6" sits under 1
    // beside "12+".
    const auto & prefixes = lexical::whitelist_prefixes();
    const std::vector<std::string> & and_forms = prefixes.at(U'и');
    for (const char * form : {"и т.н.", "и т.н", "и др.", "и др"}) {
        EXPECT_NE(std::find(and_forms.begin(), and_forms.end(), form), and_forms.end()) << form;
    }
    EXPECT_EQ(prefixes.at(U'%'), std::vector<std::string>{"%"});
    EXPECT_EQ(prefixes.at(U'1'), (std::vector<std::string>{"12+", "14+", "16+", "18+", "10^6"}));
    // The keys are first words of longer forms: "и" is there for forms such as "и т.н.", while
    // "т.е." has no space in it and is absent although the whitelist holds it.
    const auto & multi = lexical::multiword_prefixes();
    EXPECT_EQ(multi.count("и"), 1u);
    EXPECT_EQ(multi.count("глава"), 1u);
    EXPECT_EQ(multi.count("XXII"), 1u);
    EXPECT_EQ(multi.count("XXIII"), 0u);
    EXPECT_EQ(multi.count("т.е."), 0u);
}

}  // namespace
