// The shared reader of angles with a sign or with blanks between their parts.

#include "lang/common.h"

#include <gtest/gtest.h>

namespace common = talvex_textnorm::lang::common;

TEST(SignedAngle, ReadsAsEachLanguageAsks) {
    const common::SignedAngleWords dropped{U"minus", U"plus"};
    const common::SignedAngleWords kept{U"minus", U"plus", /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:!?)"};
    const common::SignedAngleWords unsaid{{}, {}, /*zeros_kept=*/true, /*primes_only=*/true, U" .,;:)"};
    struct Case {
        const common::SignedAngleWords & words;
        const char32_t * text;
        const char32_t * said;  // nullptr: left as it is
    } cases[] = {
        {dropped, U"Dec −05° 23′ 28″.", U"Dec minus 5°23′28″."},
        {dropped, U"+41°16′09\" N", U"plus 41°16′09\" N"},
        {dropped, U"5° 23′ 28,5″", U"5°23′28,5″"},
        {dropped, U"12°34′56″", nullptr},  // neither sign nor blank
        {dropped, U"5° 75′", nullptr},     // no such minute
        {dropped, U"x−5° 23′", nullptr},
        {kept, U"Dec −05° 23′ 28″.", U"Dec minus 05°23′28″."},
        {kept, U"095° 12′", U"095°12′"},
        {kept, U"52° 31' 12\" N", nullptr},  // ASCII marks
        {kept, U"5° 23′—", nullptr},         // a mark not in the list
        {unsaid, U"Dec −05° 23′ 28″, 12° 34′", U"Dec −05°23′28″, 12°34′"},
        {unsaid, U"+38°47′", nullptr},  // a sign alone
    };
    for (const Case & c : cases) {
        const std::optional<std::u32string> said = common::signed_angles_as(c.text, c.words);
        EXPECT_EQ(said, c.said ? std::optional<std::u32string>(c.said) : std::nullopt) << "case " << &c - cases;
    }
}
