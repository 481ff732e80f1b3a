// The shared reader of two signed numbers parted by a slash.

#include "lang/common.h"

#include <gtest/gtest.h>

namespace common = talvex_textnorm::lang::common;

// Runs common::signed_slash_pairs_as over short texts and compares the whole rewritten text, or
// nullopt where the text must stay as it is. One word set speaks the signs; the other gives only
// the joining word, so its signs stay as written.
TEST(SignedSlashPair, ReadsAsEachLanguageAsks) {
    const common::SignedPairWords said{U"to", U"minus", U"plus"};
    const common::SignedPairWords kept{U"sampai"};
    struct Case {
        const common::SignedPairWords & words;
        const char32_t * text;
        const char32_t * read;  // nullptr: left as it is
    } cases[] = {
        {said, U"accuracy −4/+6 s/d", U"accuracy minus 4 to plus 6 s/d"},
        {said, U"日差−4/+6秒", U"日差minus 4 to plus 6秒"},
        {said, U"-0,5/+1,5 s", U"minus 0,5 to plus 1,5 s"},
        {kept, U"Had −4/+6 saat", U"Had −4 sampai +6 saat"},
        {kept, U"(-0,5/+1,5)", U"(-0,5 sampai +1,5)"},
        {said, U"+1.00/-0.25x180", nullptr},  // a lens
        {said, U"x-4/+6", nullptr},
        {said, U"−4/+6/+8", nullptr},
        {said, U"−4/+6,25", nullptr},
        {said, U"3/4", nullptr},
    };
    for (const Case & c : cases) {
        const std::optional<std::u32string> read = common::signed_slash_pairs_as(c.text, c.words);
        // The loop variable is a reference into the array, so the pointer difference is the row's
        // index.
        EXPECT_EQ(read, c.read ? std::optional<std::u32string>(c.read) : std::nullopt) << "case " << &c - cases;
    }
}
