// Odia texts through the C interface: the worked examples of each reading class, texts
// that keep their written form, grouped numbers and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(OrSentences, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "ଶୂନ୍ୟ"},
        {"୧୨", "ବାର"},
        {"1୨", "ବାର"},
        {"100", "ଶହେ"},
        {"200", "ଦୁଇ ଶହ"},
        {"999", "ନଅ ଶହ ନିଆଁନବେ"},
        {"1100", "ଏକ ହଜାର ଶହେ"},
        {"123456789", "ବାର କୋଟି ଚଉତିରିଶ ଲକ୍ଷ ଛପନ ହଜାର ସାତ ଶହ ଊଣାନବେ"},
        {"007", "ଶୂନ୍ୟ ଶୂନ୍ୟ ସାତ"},
        {"-100", "ଋଣ ଏକ ଶହ"},
        {"-25", "ଋଣ ପଚିଶ"},
        {"~100", "ପ୍ରାୟ ଶହେ"},
        {"5ଟି", "ପାଞ୍ଚଟି"},
        {"10-20", "ଦଶ ରୁ କୋଡ଼ିଏ"},
        {"1,5", "ଏକ ଦଶମିକ ପାଞ୍ଚ"},
        {"1,234.5", "ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ ଦଶମିକ ପାଞ୍ଚ"},
        {".5", "ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ"},
        {"4th", "ଚତୁର୍ଥ"},
        {"2ୟ", "ଦ୍ୱିତୀୟ"},
        {"½", "ଅଧା"},
        {"3/4", "ତିନି ଚତୁର୍ଥାଂଶ"},
        {"+919876543210", "ପ୍ଲସ୍ ନଅ ଏକ ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
    };
    check(cases, "or");
}

TEST(OrSentences, GroupedNumbersReadAsOneCardinal) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,00,000", "ଏକ ଲକ୍ଷ"},
        {"100,000", "ଏକ ଲକ୍ଷ"},
        {"10,00,00,000", "ଦଶ କୋଟି"},
        {"1,500", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ"},
    };
    check(cases, "or");
}

TEST(OrSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"10:30", "ଦଶଟା ତିରିଶ"},
        {"7:00", "ସାତଟା"},
        {"10:30 IST", "ଦଶଟା ତିରିଶ ଆଇ ଏସ୍ ଟି"},
        {"10:00-11:30", "ଦଶଟା ରୁ ଏଗାରଟା ତିରିଶ"},
        {"15/08/1947", "ପନ୍ଦର ଅଗଷ୍ଟ ଉନିଶ ଶହ ସତଚାଳିଶ"},
        {"2024-01-05", "ପାଞ୍ଚ ଜାନୁଆରୀ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"15 ଅଗଷ୍ଟ 2024", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"1990s", "ଉନିଶ ଶହ ନବେ ଦଶକ"},
        {"500 BC", "ଖ୍ରୀଷ୍ଟପୂର୍ବ ପାଞ୍ଚ ଶହ"},
        {"1990-2000", "ଉନିଶ ଶହ ନବେ ରୁ ଦୁଇ ହଜାର"},
    };
    check(cases, "or");
}

TEST(OrSentences, WordsAndMarksKeepTheirForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"ନମସ୍କାର ଦୁନିଆ।", "ନମସ୍କାର ଦୁନିଆ।"},
        {"ମୁଁ 3ଟି ବହି କିଣିଲି।", "ମୁଁ ତିନିଟି ବହି କିଣିଲି।"},
        {"say \"hi\"", "say \"hi\""},
    };
    check(cases, "or");
}

}  // namespace
