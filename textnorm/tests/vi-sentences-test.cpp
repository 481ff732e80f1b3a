// Vietnamese texts through the C interface: numbers in their written shapes, words and
// marks around them, and texts that keep their written form.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(ViSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Có 21 người.", "Có hai mươi mốt người."},
        {"Năm 2024 rồi.", "Năm hai nghìn hai mươi tư rồi."},
        {"Có 1.200 người.", "Có một nghìn hai trăm người."},
        {"Dân số 1.000.000 người.", "Dân số một triệu người."},
        {"Nhiệt độ -5 độ.", "Nhiệt độ âm năm độ."},
        {"Phòng 105 ở đây.", "Phòng một trăm linh năm ở đây."},
        {"Tôi có 15 quả táo, 3 quả cam.", "Tôi có mười lăm quả táo, ba quả cam."},
    };
    check(cases, "vi");
}

TEST(ViSentences, WordsAndMarksKeepTheirForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"Xin chào!", "Xin chào!"},
        {"ab-c", "ab-c"},
        {"", ""},
    };
    check(cases, "vi");
}

}  // namespace
