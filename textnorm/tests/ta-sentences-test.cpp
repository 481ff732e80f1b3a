// Tamil texts through the C interface.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(TaSentences, WordsAndMarksKeepTheirWrittenForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"தமிழ் ஒரு மொழி.", "தமிழ் ஒரு மொழி."},
        {"வணக்கம், நண்பர்களே!", "வணக்கம், நண்பர்களே!"},
        {"சென்னை-மதுரை சாலை", "சென்னை-மதுரை சாலை"},
    };
    textnorm_test::check(cases, "ta");
}

}  // namespace
