// The shared reader of sport climbing grades.

#include "lang/common.h"

#include <gtest/gtest.h>

namespace common = talvex_textnorm::lang::common;

namespace {

// The reader asks with the capital form, so "7a+" arrives here as "A" and is read "7 ah plus". "C"
// has no name, and the expected "6 C plus" shows that the bare capital is used then.
std::optional<std::string> letter_said(std::string_view capital) {
    return capital == "A" ? std::optional<std::string>("ah") : std::nullopt;
}

}  // namespace

TEST(SportClimbingGrade, ReadsAsEachLanguageAsks) {
    const common::SportGradeWords named{U"plus", letter_said};
    // A null letter function keeps the letter on its number, as in "7a plus". The decimal flag
    // lets "5.10a" be read as "5 10a"; named lacks it and leaves that text alone.
    const common::SportGradeWords glued{U"plus", nullptr, /*decimal=*/true};
    struct Case {
        const common::SportGradeWords & words;
        const char32_t * text;
        const char32_t * read;  // nullptr: left as it is
    } cases[] = {
        {named, U"7a+ and 6c+.", U"7 ah plus and 6 C plus."},
        {glued, U"5.10a and 7a+.", U"5 10a and 7a plus."},
        {glued, U"(5.15d)", U"(5 15d)"},
        {named, U"5.10a", nullptr},  // no decimal grades asked
        {glued, U"5.16a", nullptr},
        {glued, U"7a++", nullptr},
        {named, U"A7a+", nullptr},
        {named, U"1,7a+", nullptr},
        {glued, U"0a+", nullptr},
        {glued, U"7d+", nullptr},
    };
    for (const Case & c : cases) {
        const std::optional<std::u32string> read = common::sport_climbing_grades_as(c.text, c.words);
        EXPECT_EQ(read, c.read ? std::optional<std::u32string>(c.read) : std::nullopt) << "case " << &c - cases;
    }
}
