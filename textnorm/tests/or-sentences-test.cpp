// Odia texts through the C interface: the worked examples of each reading class, texts
// that keep their written form, grouped numbers and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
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
        // A word glued on that no ending or counting word takes stands after the number.
        {"ଶ୍ରେଣୀ 7ବି, କକ୍ଷ ୧୨କ", "ଶ୍ରେଣୀ ସାତ ବି, କକ୍ଷ ବାର କ"},
        {"10-20", "ଦଶ ରୁ କୋଡ଼ିଏ"},
        {"1,5", "ଏକ ଦଶମିକ ପାଞ୍ଚ"},
        {"1,234.5", "ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ ଦଶମିକ ପାଞ୍ଚ"},
        {".5", "ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ"},
        {"4th", "ଚତୁର୍ଥ"},
        {"2ୟ", "ଦ୍ୱିତୀୟ"},
        {"½", "ଅଧା"},
        {"3/4", "ତିନି ଚତୁର୍ଥାଂଶ"},
        // A whole number with a third or an eighth glued on (was 33⅓); a half keeps its own word.
        {"33⅓ rpm", "ତେତିଶ ପୂର୍ଣ୍ଣ ଏକ ତୃତୀୟାଂଶ ଆର୍ ପି ଏମ୍"},
        {"2⅔ କପ୍", "ଦୁଇ ପୂର୍ଣ୍ଣ ଦୁଇ ତୃତୀୟାଂଶ କପ୍"},
        {"33½", "ସାଢ଼େ ତେତିଶ"},
        // A full score is said out of its scale.
        {"ଏହି ଫିଲ୍ମ 10/10!", "ଏହି ଫିଲ୍ମ ଦଶ ମଧ୍ୟରୁ ଦଶ!"},
        {"+919876543210", "ପ୍ଲସ୍ ନଅ ଏକ ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
    };
    check(cases, "or");
}

// Ten digits that start with 6 to 9, in one run or in two groups of five, are a mobile
// number; a round amount, a range of hundreds, other first digits and eleven digits are not.
TEST(OrSentences, MobileNumbersWithoutTheZeroDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"ମୋ ନମ୍ବର 9876543210।", "ମୋ ନମ୍ବର ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ।"},
        {"୯୮୭୬୫୪୩୨୧୦", "ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
        {"98765 43210", "ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
        {"98765-43210", "ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
        {"ଯୋଗାଯୋଗ: 9876543210, 9123456789",
         "ଯୋଗାଯୋଗ: ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ, ନଅ ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ"},
        {"9000000001", "ନଅ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"7000000000", "ସାତ ଅରବ"},
        {"65000-75000", "ପଞ୍ଚଷଠି ହଜାର ରୁ ପଞ୍ଚସତୁରୀ ହଜାର"},
        {"5876543210", "ପାଞ୍ଚ ଅରବ ସତାଶୀ କୋଟି ପଞ୍ଚଷଠି ଲକ୍ଷ ତେତାଳିଶ ହଜାର ଦୁଇ ଶହ ଦଶ"},
    };
    check(cases, "or");
}

// A number with its trunk zero, in groups, is a telephone number read digit by digit.
TEST(OrSentences, GroupedNumbersWithTheTrunkZeroDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଫୋନ: 0674-2345678", "ଫୋନ: ଶୂନ୍ୟ ଛଅ ସାତ ଚାରି ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ"},
        {"0674 2345678", "ଶୂନ୍ୟ ଛଅ ସାତ ଚାରି ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ"},
        {"୦୬୭୪-୨୩୪୫୬୭୮", "ଶୂନ୍ୟ ଛଅ ସାତ ଚାରି ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ"},
        {"011-2345-6789", "ଶୂନ୍ୟ ଏକ ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ"},
        {"0674-234", "0674-234"},
    };
    check(cases, "or");
}

// A toll-free number, 1800 or 1860 and ten or eleven digits in all, is read digit by digit.
TEST(OrSentences, TollFreeNumbersDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଟୋଲ୍ ଫ୍ରି 1800-425-1234 ରେ ଫୋନ କରନ୍ତୁ",
         "ଟୋଲ୍ ଫ୍ରି ଏକ ଆଠ ଶୂନ୍ୟ ଶୂନ୍ୟ ଚାରି ଦୁଇ ପାଞ୍ଚ ଏକ ଦୁଇ ତିନି ଚାରି ରେ ଫୋନ କରନ୍ତୁ"},
        {"1800 11 4000", "ଏକ ଆଠ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ ଏକ ଚାରି ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ"},
        {"18004251234", "ଏକ ଆଠ ଶୂନ୍ୟ ଶୂନ୍ୟ ଚାରି ଦୁଇ ପାଞ୍ଚ ଏକ ଦୁଇ ତିନି ଚାରି"},
    };
    check(cases, "or");
}

// Two small numbers with a dash and the second smaller are a score, no range.
TEST(OrSentences, ScoresAreNoRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଭାରତ ମ୍ୟାଚ 2-1 ରେ ଜିତିଲା।", "ଭାରତ ମ୍ୟାଚ ଦୁଇ-ଏକ ରେ ଜିତିଲା।"},
        {"୩-୦", "ତିନି-ଶୂନ୍ୟ"},
        {"10–5", "ଦଶ-ପାଞ୍ଚ"},
        {"ମ୍ୟାଚ 2-2 ରେ ଡ୍ର", "ମ୍ୟାଚ ଦୁଇ-ଦୁଇ ରେ ଡ୍ର"},
        {"୧-୧", "ଏକ-ଏକ"},
        {"1-2 ଦିନ", "ଏକ ରୁ ଦୁଇ ଦିନ"},
        {"20-25 ଡିଗ୍ରୀ", "କୋଡ଼ିଏ ରୁ ପଚିଶ ଡିଗ୍ରୀ"},
        {"ଭାରତ 3-1ରେ ଜିତିଲା", "ଭାରତ ତିନି-ଏକରେ ଜିତିଲା"},
        {"ଭାରତ 2:0 ଗୋଲରେ ଜିତିଲା", "ଭାରତ ଦୁଇ-ଶୂନ୍ୟ ଗୋଲରେ ଜିତିଲା"},
        {"ସ୍କୋର 3:1", "ସ୍କୋର ତିନି-ଏକ"},
        {"4:2:2 10-bit ରେକର୍ଡିଂ, 4:2:0।", "ଚାରି ଦୁଇ ଦୁଇ ଦଶ bit ରେକର୍ଡିଂ, ଚାରି ଦୁଇ ଶୂନ୍ୟ।"},
        {"1:2:3 ଅନୁପାତ", "ଏକ ଦୁଇ ତିନି ଅନୁପାତ"},
        {"10:30:15", "ଦଶଟା ତିରିଶ ମିନିଟ୍ ପନ୍ଦର ସେକେଣ୍ଡ"},
        {"1:10 ଅନୁପାତରେ ମିଶାନ୍ତୁ।", "ଏକ-ଦଶ ଅନୁପାତରେ ମିଶାନ୍ତୁ।"},
        {"ଅନୁପାତ 3:25", "ଅନୁପାତ ତିନି-ପଚିଶ"},
        {"50:50 ସମ୍ଭାବନା", "ପଚାଶ-ପଚାଶ ସମ୍ଭାବନା"},
        {"୫୦:୫୦ରେ", "ପଚାଶ-ପଚାଶରେ"},
        {"ସମୟ 45:30", "ସମୟ ପଞ୍ଚଚାଳିଶ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ"},
        {"ବ୍ୟବଧାନ +0:42", "ବ୍ୟବଧାନ ପ୍ଲସ୍ ବୟାଳିଶ ସେକେଣ୍ଡ"},
        {"ଦ୍ୱିତୀୟ ସ୍ଥାନ (+1:05)", "ଦ୍ୱିତୀୟ ସ୍ଥାନ (ପ୍ଲସ୍ ଏକ ମିନିଟ୍ ପାଞ୍ଚ ସେକେଣ୍ଡ)"},
        {"10:05", "ଦଶଟା ପାଞ୍ଚ"},
        {"10-20ରେ", "ଦଶ ରୁ କୋଡ଼ିଏରେ"},
        {"ସୂଚକାଙ୍କ 72,345.60ରେ ବନ୍ଦ ହେଲା।", "ସୂଚକାଙ୍କ ବାସତୁରୀ ହଜାର ତିନି ଶହ ପଞ୍ଚଚାଳିଶ ଦଶମିକ ଛଅ ଶୂନ୍ୟରେ ବନ୍ଦ ହେଲା।"},
        {"ଦର 3.75ଠାରୁ ଅଧିକ", "ଦର ତିନି ଦଶମିକ ସାତ ପାଞ୍ଚଠାରୁ ଅଧିକ"},
    };
    check(cases, "or");
}

TEST(OrSentences, GroupedNumbersReadAsOneCardinal) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,00,000", "ଏକ ଲକ୍ଷ"},
        {"100,000", "ଏକ ଲକ୍ଷ"},
        {"10,00,00,000", "ଦଶ କୋଟି"},
        {"1,500", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ"},
        // A postcode's second group opens with a zero after a blank; round thousands stay a number.
        {"ଭୁବନେଶ୍ୱର 751 001।", "ଭୁବନେଶ୍ୱର ସାତ ଶହ ଏକାବନ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ।"},
        {"୭୫୧ ୦୦୧", "ସାତ ଶହ ଏକାବନ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"751 000 ଟଙ୍କା", "ସାତ ଲକ୍ଷ ଏକାବନ ହଜାର ଟଙ୍କା"},
        {"751,001", "ସାତ ଲକ୍ଷ ଏକାବନ ହଜାର ଏକ"},
        // Past ninety-nine ଖରବ the count of ଖରବ is read as a number; a bare run of that length is none.
        {"1,250,000,000,000,000", "ବାର ହଜାର ପାଞ୍ଚ ଶହ ଖରବ"},
        {"₹12,50,00,00,00,00,000", "ଏକ ହଜାର ଦୁଇ ଶହ ପଚାଶ ଖରବ ଟଙ୍କା"},
        {"1234567890123456", "1234567890123456"},
        {"1,000,000,000,000,000,000", "1,000,000,000,000,000,000"},
    };
    check(cases, "or");
}

// Before a scale word a grouped number is one whole number, not a decimal with a comma.
TEST(OrSentences, GroupedNumbersBeforeAScaleWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,500 କୋଟି", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ କୋଟି"},
        {"ବଜେଟ ₹1,500 କୋଟି।", "ବଜେଟ ଏକ ହଜାର ପାଞ୍ଚ ଶହ କୋଟି ଟଙ୍କା।"},
        {"୧,୫୦୦ ଲକ୍ଷ", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ ଲକ୍ଷ"},
        {"$1,500M", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ ମିଲିଅନ୍ ଡଲାର୍"},
        {"ଆୟ €1.2 bn, ଲାଭ $450 m।", "ଆୟ ଏକ ଦଶମିକ ଦୁଇ ବିଲିଅନ୍ ୟୁରୋ, ଲାଭ ଚାରି ଶହ ପଚାଶ ମିଲିଅନ୍ ଡଲାର୍।"},
        {"1,5 କୋଟି", "ଏକ ଦଶମିକ ପାଞ୍ଚ କୋଟି"},
        {"1,234.5 କୋଟି", "ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ ଦଶମିକ ପାଞ୍ଚ କୋଟି"},
    };
    check(cases, "or");
}

TEST(OrSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"ସୋମବାର-ଶୁକ୍ରବାର ଖୋଲା ରହିବ", "ସୋମବାରରୁ ଶୁକ୍ରବାର ପର୍ଯ୍ୟନ୍ତ ଖୋଲା ରହିବ"},
        // A span of dates whose first has no year reads both as dates, each with the year.
        {"ବିଲ୍ ଅବଧି 01.01.–31.03.2024.", "ବିଲ୍ ଅବଧି ଏକ ଜାନୁଆରୀ ଦୁଇ ହଜାର ଚଉବିଶ – ଏକତିରିଶ ମାର୍ଚ୍ଚ ଦୁଇ ହଜାର ଚଉବିଶ."},
        {"01.01.2024-31.03.2024", "ଏକ ଜାନୁଆରୀ ଦୁଇ ହଜାର ଚଉବିଶ – ଏକତିରିଶ ମାର୍ଚ୍ଚ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"1.1.2024-2.2.2024-3.3.2024", "1.1.2024-2.2.2024-3.3.2024"},
        {"ଫେବୃଆରୀ–ମାର୍ଚ୍ଚରେ ପରୀକ୍ଷା", "ଫେବୃଆରୀ ମାର୍ଚ୍ଚରେ ପରୀକ୍ଷା"},
        {"ସୋମ - ଶନି ଛୁଟି ନାହିଁ।", "ସୋମ - ଶନି ଛୁଟି ନାହିଁ।"},
        {"10:30", "ଦଶଟା ତିରିଶ"},
        {"7:00", "ସାତଟା"},
        // The day's end: 24:00 only, no minute after the hour 24.
        {"ଦୋକାନ 24:00ରେ ବନ୍ଦ", "ଦୋକାନ ଚଉବିଶଟାରେ ବନ୍ଦ"},
        {"24:30", "24:30"},
        {"10:30 IST", "ଦଶଟା ତିରିଶ ଆଇ ଏସ୍ ଟି"},
        {"10:00-11:30", "ଦଶଟା ରୁ ଏଗାରଟା ତିରିଶ"},
        {"15/08/1947", "ପନ୍ଦର ଅଗଷ୍ଟ ଉନିଶ ଶହ ସତଚାଳିଶ"},
        {"2024-01-05", "ପାଞ୍ଚ ଜାନୁଆରୀ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"15 ଅଗଷ୍ଟ 2024", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶ"},
        // An English month name reads as the Odia one.
        {"15 Aug 2025 ରେ।", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ପଚିଶ ରେ।"},
        {"1 March 2024", "ଏକ ମାର୍ଚ୍ଚ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"1990s", "ଉନିଶ ଶହ ନବେ ଦଶକ"},
        {"500 BC", "ଖ୍ରୀଷ୍ଟପୂର୍ବ ପାଞ୍ଚ ଶହ"},
        {"1990-2000", "ଉନିଶ ଶହ ନବେ ରୁ ଦୁଇ ହଜାର"},
    };
    check(cases, "or");
}

// A clock time on the hour written in Odia digits is read as one written in ASCII digits.
TEST(OrSentences, ClockTimesInOdiaDigitsOnTheHour) {
    const std::pair<const char *, const char *> cases[] = {
        {"୧୦:୦୦", "ଦଶଟା"},
        {"୭:୦୦ ରେ", "ସାତଟା ରେ"},
        {"୧୦:୩୦:୦୦", "ଦଶଟା ତିରିଶ ମିନିଟ୍"},
        {"୧୦:୦", "ଦଶ-ଶୂନ୍ୟ"},
    };
    check(cases, "or");
}

// The spelling ଏପ୍ରିଲ names April as ଅପ୍ରେଲ does and is kept as written.
TEST(OrSentences, AprilSpelledEprilIsAMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 ଏପ୍ରିଲ 1936", "ଏକ ଏପ୍ରିଲ ଉନିଶ ଶହ ଛତିଶ"},
        {"15 ଏପ୍ରିଲ 2024ରେ", "ପନ୍ଦର ଏପ୍ରିଲ ଦୁଇ ହଜାର ଚଉବିଶରେ"},
        {"୧୫ ଏପ୍ରିଲ", "ପନ୍ଦର ଏପ୍ରିଲ"},
    };
    check(cases, "or");
}

// A case ending written onto a number or a clock time is joined to its last word; four
// digits from 1100 to 1999 before one are a year.
TEST(OrSentences, NumbersAndClockTimesWithAnEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"1936ରେ ଓଡ଼ିଶା ଗଠନ ହେଲା।", "ଉନିଶ ଶହ ଛତିଶରେ ଓଡ଼ିଶା ଗଠନ ହେଲା।"},
        {"୧୯୭୧ରେ", "ଉନିଶ ଶହ ଏକସତୁରୀରେ"},
        {"2024ର ନିର୍ବାଚନ", "ଦୁଇ ହଜାର ଚଉବିଶର ନିର୍ବାଚନ"},
        {"100କୁ", "ଶହେକୁ"},
        {"1,500ରୁ ଅଧିକ", "ଏକ ହଜାର ପାଞ୍ଚ ଶହରୁ ଅଧିକ"},
        {"1950ଠାରୁ", "ଉନିଶ ଶହ ପଚାଶଠାରୁ"},
        {"10:30ରେ ସଭା", "ଦଶଟା ତିରିଶରେ ସଭା"},
        {"୧୦:୦୦ରେ", "ଦଶଟାରେ"},
        // A hyphen before the ending left the whole as written before.
        {"10:30-ରେ ସଭା", "ଦଶଟା ତିରିଶରେ ସଭା"},
        {"2024-ରେ", "ଦୁଇ ହଜାର ଚଉବିଶରେ"},
        {"1936-ରେ", "ଉନିଶ ଶହ ଛତିଶରେ"},
    };
    check(cases, "or");
}

// A clock time with am or pm is said with the part of the day before it.
TEST(OrSentences, TwelveHourClockTimesSayThePartOfTheDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"9:15 am", "ସକାଳ ନଅଟା ପନ୍ଦର"},
        {"9:15am", "ସକାଳ ନଅଟା ପନ୍ଦର"},
        {"9:15 pm", "ରାତି ନଅଟା ପନ୍ଦର"},
        {"12:30 am", "ରାତି ବାରଟା ତିରିଶ"},
        {"12:00 pm", "ମଧ୍ୟାହ୍ନ ବାରଟା"},
        {"4:45 PM", "ଅପରାହ୍ନ ଚାରିଟା ପଞ୍ଚଚାଳିଶ"},
        {"7:05 p.m.", "ସନ୍ଧ୍ୟା ସାତଟା ପାଞ୍ଚ"},
        {"ସଭା 10:30 AM ରେ", "ସଭା ସକାଳ ଦଶଟା ତିରିଶ ରେ"},
        {"ପରୀକ୍ଷା 10 AM ରୁ 1 PM", "ପରୀକ୍ଷା ସକାଳ ଦଶଟା ରୁ ମଧ୍ୟାହ୍ନ ଏକଟା"},
        {"7 pm ରେ", "ସନ୍ଧ୍ୟା ସାତଟା ରେ"},
        // The part of the day written before the time is said once; before an ending glued to the
        // mark it is said before the time.
        {"ରାତି 8pm ରେ ଦେଖା ହେବା", "ରାତି ଆଠଟା ରେ ଦେଖା ହେବା"},
        {"ସକାଳ 9:30 AM ରେ", "ସକାଳ ନଅଟା ତିରିଶ ରେ"},
        {"8 PMରେ", "ରାତି ଆଠଟାରେ"},
        {"ଦେଖା 10-11 AM ଓ 7-9 pm", "ଦେଖା ସକାଳ ଦଶଟାରୁ ଏଗାରଟା ଓ ସନ୍ଧ୍ୟା ସାତଟାରୁ ନଅଟା"},
        // Across noon each hour has its part of the day.
        {"ସମୟ 11-1 PM।", "ସମୟ ସକାଳ ଏଗାରଟାରୁ ମଧ୍ୟାହ୍ନ ଏକଟା।"},
        {"10-12 PM", "ସକାଳ ଦଶଟାରୁ ମଧ୍ୟାହ୍ନ ବାରଟା"},
        {"ସଭା 8.30 AM ରେ, ଶେଷ 12.45pm", "ସଭା ସକାଳ ଆଠଟା ତିରିଶ ରେ, ଶେଷ ମଧ୍ୟାହ୍ନ ବାରଟା ପଞ୍ଚଚାଳିଶ"},
    };
    check(cases, "or");
}

// Four digits before ମସିହା, ମସିହାରେ, ମସିହାର or ମସିହାରୁ are a year; a shorter number stays a count.
TEST(OrSentences, FourDigitsBeforeMasihaAreAYear) {
    const std::pair<const char *, const char *> cases[] = {
        {"1936 ମସିହାରେ ଓଡ଼ିଶା ଗଠନ ହେଲା।", "ଉନିଶ ଶହ ଛତିଶ ମସିହାରେ ଓଡ଼ିଶା ଗଠନ ହେଲା।"},
        {"୧୯୭୧ ମସିହାରୁ", "ଉନିଶ ଶହ ଏକସତୁରୀ ମସିହାରୁ"},
        {"2024 ମସିହାର ନିର୍ବାଚନ", "ଦୁଇ ହଜାର ଚଉବିଶ ମସିହାର ନିର୍ବାଚନ"},
        {"1803 ମସିହା", "ଅଠର ଶହ ତିନି ମସିହା"},
        {"500 ମସିହା", "ପାଞ୍ଚ ଶହ ମସିହା"},
    };
    check(cases, "or");
}

// A year from 1100 to 1999 is read in hundreds in every date shape: numeric, with a month
// name, year first, in ranges and decades; other years keep the cardinal.
TEST(OrSentences, YearsFrom1100To1999ReadInHundreds) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 ଅଗଷ୍ଟ 1947 ସ୍ୱାଧୀନତା ଦିବସ।", "ପନ୍ଦର ଅଗଷ୍ଟ ଉନିଶ ଶହ ସତଚାଳିଶ ସ୍ୱାଧୀନତା ଦିବସ।"},
        {"୧ ଅପ୍ରେଲ ୧୯୩୬", "ଏକ ଅପ୍ରେଲ ଉନିଶ ଶହ ଛତିଶ"},
        {"1947-08-15", "ପନ୍ଦର ଅଗଷ୍ଟ ଉନିଶ ଶହ ସତଚାଳିଶ"},
        {"15 ଅଗଷ୍ଟ 1803", "ପନ୍ଦର ଅଗଷ୍ଟ ଅଠର ଶହ ତିନି"},
        {"10/05/1857", "ଦଶ ମଇ ଅଠର ଶହ ସତାବନ"},
        // A case ending goes on after a numeric date's year.
        {"15/08/2024ରେ ବୈଠକ ହେବ।", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶରେ ବୈଠକ ହେବ।"},
        {"01.04.2025ରୁ ନୂଆ ନିୟମ ଲାଗୁ ହେବ।", "ଏକ ଅପ୍ରେଲ ଦୁଇ ହଜାର ପଚିଶରୁ ନୂଆ ନିୟମ ଲାଗୁ ହେବ।"},
        {"15-08-2024ର କାର୍ଯ୍ୟକ୍ରମ", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶର କାର୍ଯ୍ୟକ୍ରମ"},
        {"1803-1857", "ଅଠର ଶହ ତିନି ରୁ ଅଠର ଶହ ସତାବନ"},
        {"1800s", "ଅଠର ଶହ ଦଶକ"},
        {"1099-1100", "ଏକ ହଜାର ନିଆଁନବେ ରୁ ଏଗାର ଶହ"},
        // A fiscal or school year beside its word is one year's name.
        {"2023-24 ଆର୍ଥିକ ବର୍ଷରେ ଲାଭ", "ଦୁଇ ହଜାର ତେଇଶ-ଚଉବିଶ ଆର୍ଥିକ ବର୍ଷରେ ଲାଭ"},
        {"ଆର୍ଥିକ ବର୍ଷ ୨୦୨୪-୨୫ରେ", "ଆର୍ଥିକ ବର୍ଷ ଦୁଇ ହଜାର ଚଉବିଶ-ପଚିଶରେ"},
        {"2023-25 ଆର୍ଥିକ ବର୍ଷରେ", "ଦୁଇ ହଜାର ତେଇଶ ରୁ ପଚିଶ ଆର୍ଥିକ ବର୍ଷରେ"},
        {"15 ଅଗଷ୍ଟ 2024", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"1100", "ଏକ ହଜାର ଶହେ"},
    };
    check(cases, "or");
}

TEST(OrSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"$5.50", "ପାଞ୍ଚ ଡଲାର୍ ପଚାଶ ସେଣ୍ଟ"},
        // No minor amount is said for zero.
        {"₹5.00", "ପାଞ୍ଚ ଟଙ୍କା"},
        {"GST 18% ସହ ମୋଟ ₹1,180.00", "GST ଅଠର ପ୍ରତିଶତ ସହ ମୋଟ ଏକ ହଜାର ଏକ ଶହ ଅଶୀ ଟଙ୍କା"},
        {"₹1,180.05", "ଏକ ହଜାର ଏକ ଶହ ଅଶୀ ଟଙ୍କା ପାଞ୍ଚ ପଇସା"},
        {"-₹50", "ଋଣ ପଚାଶ ଟଙ୍କା"},
        {"₹50/kg", "ପଚାଶ ଟଙ୍କା ପ୍ରତି କିଲୋଗ୍ରାମ୍"},
        {"₹2,500/night", "ଦୁଇ ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା ପ୍ରତି ରାତି"},
        {"€120/ରାତି", "ଏକ ଶହ କୋଡ଼ିଏ ୟୁରୋ ପ୍ରତି ରାତି"},
        {"EUR 1.234,56", "ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ ୟୁରୋ ଛପନ ସେଣ୍ଟ"},
        {"ପାର୍କିଂ ₹20/ଘଣ୍ଟା", "ପାର୍କିଂ କୋଡ଼ିଏ ଟଙ୍କା ପ୍ରତି ଘଣ୍ଟା"},
        {"INR 50", "ପଚାଶ ଭାରତୀୟ ଟଙ୍କା"},
        {"Rs.50", "ପଚାଶ ଟଙ୍କା"},
        {"$5k", "ପାଞ୍ଚ ହଜାର ଡଲାର୍"},
        {"50¢", "ପଚାଶ ସେଣ୍ଟ"},
        {"₹1,00,000", "ଏକ ଲକ୍ଷ ଟଙ୍କା"},
        {"50%", "ପଚାଶ ପ୍ରତିଶତ"},
        {"5 km", "ପାଞ୍ଚ କିଲୋମିଟର"},
        {"50 ha ଜମି", "ପଚାଶ ହେକ୍ଟର ଜମି"},
        {"5km/h", "ପାଞ୍ଚ କିଲୋମିଟର ପ୍ରତି ଘଣ୍ଟା"},
        {"10-20 kg", "ଦଶ ରୁ କୋଡ଼ିଏ କିଲୋଗ୍ରାମ"},
        {"2x3", "ଦୁଇ ବାଇ ତିନି"},
        {"20 ମିମି ବର୍ଷା", "କୋଡ଼ିଏ ମିଲିମିଟର ବର୍ଷା"},
        {"500 ମି.ଗ୍ରା. ଦିନକୁ 3 ଥର", "ପାଞ୍ଚ ଶହ ମିଲିଗ୍ରାମ ଦିନକୁ ତିନି ଥର"},
        {"ପବନର ବେଗ 60 କିମି/ଘଣ୍ଟା", "ପବନର ବେଗ ଷାଠିଏ କିଲୋମିଟର ପ୍ରତି ଘଣ୍ଟା"},
        {"ଚିନି ₹45/କିଲୋ।", "ଚିନି ପଞ୍ଚଚାଳିଶ ଟଙ୍କା ପ୍ରତି କିଲୋ।"},
        {"ପେଟ୍ରୋଲ ₹102/ଲିଟର", "ପେଟ୍ରୋଲ ଏକ ଶହ ଦୁଇ ଟଙ୍କା ପ୍ରତି ଲିଟର"},
    };
    check(cases, "or");
}

// An amount with a fraction of other than two digits is a decimal amount, and the scale
// words ମିଲିଅନ୍ and ବିଲିଅନ୍ after an amount are read like କୋଟି: the currency is read in both.
// The unit after the last side of a size is read with it.
TEST(OrSentences, SizesTakeTheUnitAfterTheirLastSide) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଆକାର 30x40 cm", "ଆକାର ତିରିଶ ବାଇ ଚାଳିଶ ସେଣ୍ଟିମିଟର"},
        {"30x40cm", "ତିରିଶ ବାଇ ଚାଳିଶ ସେଣ୍ଟିମିଟର"},
        {"2x3 kg ଚିନି", "ଦୁଇଟି, ପ୍ରତ୍ୟେକଟି ତିନି କିଲୋଗ୍ରାମ ଚିନି"},
        {"ଆକାର 2 x 3 m", "ଆକାର ଦୁଇ ବାଇ ତିନି ମିଟର"},
        {"ଆକାର 2.4 m × 1.2 m", "ଆକାର ଦୁଇ ଦଶମିକ ଚାରି ମିଟର ବାଇ ଏକ ଦଶମିକ ଦୁଇ ମିଟର"},
        {"3 kg x 2", "ତିନି କିଲୋଗ୍ରାମ ଦୁଇ ଥର"},
        {"3 x 100 m ରିଲେ", "ତିନି ବାଇ ଶହେ ମିଟର ରିଲେ"},
        {"5x3", "ପାଞ୍ଚ ବାଇ ତିନି"},
    };
    check(cases, "or");
}

TEST(OrSentences, DecimalAmountsAndMillionsOfACurrency) {
    const std::pair<const char *, const char *> cases[] = {
        {"ବିଲ 2,340.50 ଟଙ୍କା।", "ବିଲ ଦୁଇ ହଜାର ତିନି ଶହ ଚାଳିଶ ଟଙ୍କା ପଚାଶ ପଇସା।"},
        {"ବିଲ 1,25,000.75 ଟଙ୍କା।", "ବିଲ ଏକ ଲକ୍ଷ ପଚିଶ ହଜାର ଟଙ୍କା ପଞ୍ଚସତୁରୀ ପଇସା।"},
        {"$5.5", "ପାଞ୍ଚ ଦଶମିକ ପାଞ୍ଚ ଡଲାର୍"},
        {"₹2.5", "ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ଟଙ୍କା"},
        {"$5.50", "ପାଞ୍ଚ ଡଲାର୍ ପଚାଶ ସେଣ୍ଟ"},
        {"$5.5 ବିଲିଅନ୍", "ପାଞ୍ଚ ଦଶମିକ ପାଞ୍ଚ ବିଲିଅନ୍ ଡଲାର୍"},
        {"$5 ମିଲିଅନ୍", "ପାଞ୍ଚ ମିଲିଅନ୍ ଡଲାର୍"},
        {"$5 ବିଲିୟନ", "ପାଞ୍ଚ ବିଲିଅନ୍ ଡଲାର୍"},
        {"$5 ଟ୍ରିଲିୟନ ଅର୍ଥନୀତି, ₹3.2 ଟ୍ରିଲିୟନ", "ପାଞ୍ଚ ଟ୍ରିଲିଅନ୍ ଡଲାର୍ ଅର୍ଥନୀତି, ତିନି ଦଶମିକ ଦୁଇ ଟ୍ରିଲିଅନ୍ ଟଙ୍କା"},
    };
    check(cases, "or");
}

// An amount or a measure with a case ending written onto it is read whole, the ending joined
// to the currency or unit word.
TEST(OrSentences, AmountsAndMeasuresWithAnEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500ରୁ ଅଧିକ", "ପାଞ୍ଚ ଶହ ଟଙ୍କାରୁ ଅଧିକ"},
        {"ଟ. 500", "ପାଞ୍ଚ ଶହ ଟଙ୍କା"},
        {"ଦାମ ଟ. 1,500।", "ଦାମ ଏକ ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା।"},
        {"ଟ. ୫୦.୫୦", "ପଚାଶ ଟଙ୍କା ପଚାଶ ପଇସା"},
        {"₹5 କୋଟିରୁ", "ପାଞ୍ଚ କୋଟି ଟଙ୍କାରୁ"},
        {"$100ରେ", "ଶହେ ଡଲାରରେ"},
        {"10%ରୁ ଅଧିକ", "ଦଶ ପ୍ରତିଶତରୁ ଅଧିକ"},
        {"5 କିମିରୁ", "ପାଞ୍ଚ କିଲୋମିଟରରୁ"},
        {"5 kmରେ", "ପାଞ୍ଚ କିଲୋମିଟରରେ"},
        {"ଘଣ୍ଟାକୁ 80 କି.ମି. ବେଗ", "ଘଣ୍ଟାକୁ ଅଶୀ କିଲୋମିଟର ବେଗ"},
        {"350 କି.ମି.ରୁ ଅଧିକ", "ତିନି ଶହ ପଚାଶ କିଲୋମିଟରରୁ ଅଧିକ"},
        {"5 କି.ଗ୍ରା. ଚାଉଳ", "ପାଞ୍ଚ କିଲୋଗ୍ରାମ ଚାଉଳ"},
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

// Abbreviations, Roman numerals beside a context word, and technical tokens.
// After a king's or queen's name the numeral is an ordinal, said before the name; a section
// word keeps the cardinal.
TEST(OrSentences, RegnalNumeralsAreOrdinalsBeforeTheName) {
    const std::pair<const char *, const char *> cases[] = {
        {"ରାଣୀ ଏଲିଜାବେଥ II ଙ୍କ ମୃତ୍ୟୁ ହେଲା।", "ରାଣୀ ଦ୍ୱିତୀୟ ଏଲିଜାବେଥ ଙ୍କ ମୃତ୍ୟୁ ହେଲା।"},
        {"ଚାର୍ଲସ III ରାଜା ହେଲେ।", "ତୃତୀୟ ଚାର୍ଲସ ରାଜା ହେଲେ।"},
        {"ଲୁଇ XIV", "ଚଉଦତମ ଲୁଇ"},
        {"ଅଧ୍ୟାୟ XIV", "ଅଧ୍ୟାୟ ଚଉଦ"},
    };
    check(cases, "or");
}

TEST(OrSentences, WhitelistRomanNumeralsAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Dr. ସ୍ମିଥ", "ଡକ୍ଟର ସ୍ମିଥ"},
        {"ଡ\u2024 ଦାସ", "ଡକ୍ଟର ଦାସ"},
        {"ଅଧ୍ୟାୟ IV", "ଅଧ୍ୟାୟ ଚାରି"},
        {"Chapter-IV", "Chapter-ଚାରି"},
        {"XXI ଶତାବ୍ଦୀ", "ଏକୋଇଶ ଶତାବ୍ଦୀ"},
        {"Louis XIV", "ଚଉଦତମ Louis"},
        {"Chapter xiv", "Chapter xiv"},
        {"x^2", "ଏକ୍ସ ସ୍କୋୟାର"},
        {"https://site:8080", "https କୋଲନ୍ ସ୍ଲାସ୍ ସ୍ଲାସ୍ site କୋଲନ୍ ଆଠ ଶୂନ୍ୟ ଆଠ ଶୂନ୍ୟ"},
        {"http://site.io/a-b?x=1", "http କୋଲନ୍ ସ୍ଲାସ୍ ସ୍ଲାସ୍ site ଡଟ୍ io ସ୍ଲାସ୍ a ଡ୍ୟାସ୍ b ପ୍ରଶ୍ନ ଚିହ୍ନ x ସମାନ ଏକ"},
        {"ram.kumar@mail.org", "ram ଡଟ୍ kumar ଆଟ୍ mail ଡଟ୍ org"},
        {"W99@mail.org", "W ନଅ ନଅ ଆଟ୍ mail ଡଟ୍ org"},
        {"v1.2", "v ଏକ ଡଟ୍ ଦୁଇ"},
        {"v1.2.0-beta", "v ଏକ ଡଟ୍ ଦୁଇ ଡଟ୍ ଶୂନ୍ୟ beta"},
        {"192.168.0.1", "ଏକ ଶହ ବୟାନବେ ଡଟ୍ ଏକ ଶହ ଅଠଷଠି ଡଟ୍ ଶୂନ୍ୟ ଡଟ୍ ଏକ"},
        {"AB-12-CD", "ଏ ବି ଏକ ଦୁଇ ସି ଡି"},
        {"AB12CD", "ଏ ବି ଏକ ଦୁଇ ସି ଡି"},
        // A longer code of capitals and digits reads run by run (was left as written).
        {"ଟ୍ରାକିଂ ନମ୍ବର 1Z999AA10123456784", "ଟ୍ରାକିଂ ନମ୍ବର ଏକ ଜେଡ୍ ନଅ ନଅ ନଅ ଏ ଏ ଏକ ଶୂନ୍ୟ ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ଚାରି"},
        {"AB12CD3456", "ଏ ବି ଏକ ଦୁଇ ସି ଡି ତିନି ଚାରି ପାଞ୍ଚ ଛଅ"},
        // So does a code whose pieces of capitals and digits hyphens join (was left as written).
        {"ମଡେଲ୍ ନମ୍ବର XJ-2000", "ମଡେଲ୍ ନମ୍ବର ଏକ୍ସ ଜେ ଦୁଇ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ"},
        {"INV-2024-0153", "ଆଇ ଏନ୍ ଭି ଦୁଇ ଶୂନ୍ୟ ଦୁଇ ଚାରି ଶୂନ୍ୟ ଏକ ପାଞ୍ଚ ତିନି"},
        {"KA-01-AB-1234", "କେ ଏ ଶୂନ୍ୟ ଏକ ଏ ବି ଏକ ଦୁଇ ତିନି ଚାରି"},
        {"Wi-Fi", "Wi-Fi"},
        {"12AB", "ଏକ ଦୁଇ ଏ ବି"},
        {"A1B2", "A1B2"},
    };
    check(cases, "or");
}

// A comparison sign is said before its number ("at least") or after it (less or more than);
// a plus sign before a quantity or after a number is said, a telephone number's keeps its
// digits.
TEST(OrSentences, ComparisonAndPlusSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"ବୟସ ≥ 18 ବର୍ଷ", "ବୟସ ଅତି କମରେ ଅଠର ବର୍ଷ"},
        {"≤ 5", "ସର୍ବାଧିକ ପାଞ୍ଚ"},
        {"≈ 3 km", "ପ୍ରାୟ ତିନି କିଲୋମିଟର"},
        {"~ 5 km", "ପ୍ରାୟ ପାଞ୍ଚ କିଲୋମିଟର"},
        {"5 < 10", "ପାଞ୍ଚ ଦଶ ଠାରୁ କମ୍"},
        {"> 50%", "ପଚାଶ ପ୍ରତିଶତ ଠାରୁ ଅଧିକ"},
        {"a > b", "a > b"},
        {"+5 °C", "ପ୍ଲସ୍ ପାଞ୍ଚ ଡିଗ୍ରୀ ସେଲସିୟସ୍"},
        {"ସେନସେକ୍ସ +350.25 ପଏଣ୍ଟ (+0.48%)।", "ସେନସେକ୍ସ ପ୍ଲସ୍ ତିନି ଶହ ପଚାଶ ଦଶମିକ ଦୁଇ ପାଞ୍ଚ ପଏଣ୍ଟ (ପ୍ଲସ୍ ଶୂନ୍ୟ ଦଶମିକ ଚାରି ଆଠ ପ୍ରତିଶତ)।"},
        // A temperature below zero is said with ମାଇନସ୍, a bare number with ଋଣ.
        {"ତାପମାତ୍ରା -2°C ରହିବ।", "ତାପମାତ୍ରା ମାଇନସ୍ ଦୁଇ ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିବ।"},
        {"-0.5 ℃", "ମାଇନସ୍ ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ ଡିଗ୍ରୀ ସେଲସିୟସ୍"},
        {"ତାପମାତ୍ରା -2 ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିବ।", "ତାପମାତ୍ରା ମାଇନସ୍ ଦୁଇ ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିବ।"},
        {"-3.5 ଡିଗ୍ରୀ", "ମାଇନସ୍ ତିନି ଦଶମିକ ପାଞ୍ଚ ଡିଗ୍ରୀ"},
        {"-5 kg", "ଋଣ ପାଞ୍ଚ କିଲୋଗ୍ରାମ"},
        {"5 kWp", "ପାଞ୍ଚ କିଲୋୱାଟ୍ ପିକ୍"},
        {"3000 rpm ରେ 10 ମିନିଟ।", "ତିନି ହଜାର ଆର୍ ପି ଏମ୍ ରେ ଦଶ ମିନିଟ।"},
        {"50+ ଜଣ", "ପଚାଶ ପ୍ଲସ୍ ଜଣ"},
        {"C++", "C++"},
        {"+919876543210", "ପ୍ଲସ୍ ନଅ ଏକ ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
        // A short count standing alone says its plus; a telephone number after a blank keeps its digits.
        {"ତାପମାତ୍ରା -3 ରୁ +4 ଡିଗ୍ରୀ", "ତାପମାତ୍ରା ଋଣ ତିନି ରୁ ପ୍ଲସ୍ ଚାରି ଡିଗ୍ରୀ"},
        {"ସ୍କୋର +3", "ସ୍କୋର ପ୍ଲସ୍ ତିନି"},
        // So does a count grouped by commas (was + ଦୁଇ ହଜାର ...).
        {"+2,500 XP", "ପ୍ଲସ୍ ଦୁଇ ହଜାର ପାଞ୍ଚ ଶହ XP"},
        {"ଫୋନ +91 9876543210", "ଫୋନ ପ୍ଲସ୍ ନଅ ଏକ ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ ଶୂନ୍ୟ"},
    };
    check(cases, "or");
}

// Web addresses with several labels, versions of three numbers, time units and screens.
TEST(OrSentences, AddressesVersionsAndUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଦେଖନ୍ତୁ www.odisha.gov.in", "ଦେଖନ୍ତୁ www ଡଟ୍ odisha ଡଟ୍ gov ଡଟ୍ in"},
        {"https://www.example.com/page", "https କୋଲନ୍ ସ୍ଲାସ୍ ସ୍ଲାସ୍ www ଡଟ୍ example ଡଟ୍ com ସ୍ଲାସ୍ page"},
        {"info@mail.example.com", "info ଆଟ୍ mail ଡଟ୍ example ଡଟ୍ com"},
        {"ଇମେଲ୍ info@example.de ରେ ପଠାନ୍ତୁ", "ଇମେଲ୍ info ଆଟ୍ example ଡଟ୍ de ରେ ପଠାନ୍ତୁ"},
        {"ସଂସ୍କରଣ v2.3.1", "ସଂସ୍କରଣ v ଦୁଇ ଡଟ୍ ତିନି ଡଟ୍ ଏକ"},
        {"2 h 15 min", "ଦୁଇ ଘଣ୍ଟା ପନ୍ଦର ମିନିଟ୍"},
        {"30 s", "ତିରିଶ ସେକେଣ୍ଡ"},
        {"1990s", "ଉନିଶ ଶହ ନବେ ଦଶକ"},
        {"9.8 m/s²", "ନଅ ଦଶମିକ ଆଠ ମିଟର ପ୍ରତି ସେକେଣ୍ଡ ବର୍ଗ"},
        {"4K ଭିଡିଓ", "ଚାରି କେ ଭିଡିଓ"},
        {"300K", "ତିନି ଶହ କେଲଭିନ୍"},
    };
    check(cases, "or");
}

// A name and its number after a dash: the name keeps its writing, the number is read.
TEST(OrSentences, NamesWithANumberAfterADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"COVID-19", "COVID ଊଣେଇଶ"},
        {"Chandrayaan-3 ଉତକ୍ଷେପଣ", "Chandrayaan ତିନି ଉତକ୍ଷେପଣ"},
        {"AB-12-CD", "ଏ ବି ଏକ ଦୁଇ ସି ଡି"},
    };
    check(cases, "or");
}

// A short name with two digits glued on says the number whole, as it is spoken; longer digit
// runs and a leading zero stay digit by digit.
TEST(OrSentences, NamesWithTwoDigitsGluedOn) {
    const std::pair<const char *, const char *> cases[] = {
        {"G20 ସମ୍ମିଳନୀ", "ଜି କୋଡ଼ିଏ ସମ୍ମିଳନୀ"},
        {"G20ରେ ଭାରତ, COVID-19ରୁ ମୁକ୍ତି", "ଜି କୋଡ଼ିଏରେ ଭାରତ, COVID ଊଣେଇଶରୁ ମୁକ୍ତି"},
        {"Q3ରେ ଲାଭ ବଢ଼ିଲା", "କ୍ୟୁ ତିନିରେ ଲାଭ ବଢ଼ିଲା"},
        {"T20 ମ୍ୟାଚ, U19 ଦଳ", "ଟି କୋଡ଼ିଏ ମ୍ୟାଚ, ୟୁ ଊଣେଇଶ ଦଳ"},
        {"A320", "ଏ ତିନି ଦୁଇ ଶୂନ୍ୟ"},
        {"G05", "ଜି ଶୂନ୍ୟ ପାଞ୍ଚ"},
        // A code's letters are said by their names; a word and a capital initialism keep their writing.
        {"ଗେଟ୍ B12, ବୁକିଂ କୋଡ୍ ABC123", "ଗେଟ୍ ବି ବାର, ବୁକିଂ କୋଡ୍ ଏ ବି ସି ଏକ ଦୁଇ ତିନି"},
        {"LH 1234 ଉଡ଼ାଣ", "LH ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ ଉଡ଼ାଣ"},
        {"S7 ଏବଂ U2 ଲାଇନ", "ଏସ୍ ସାତ ଏବଂ ୟୁ ଦୁଇ ଲାଇନ"},
        {"iPhone15", "iPhone ଏକ ପାଞ୍ଚ"},
    };
    check(cases, "or");
}

// A time zone and its offset after it.
TEST(OrSentences, TimeZoneOffsets) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଭାରତୀୟ ସମୟ (UTC+5:30)", "ଭାରତୀୟ ସମୟ (ୟୁ ଟି ସି ପ୍ଲସ୍ ପାଞ୍ଚ ତିରିଶ)"},
        {"GMT-3", "ଜି ଏମ୍ ଟି ମାଇନସ୍ ତିନି"},
        // So does an offset written with a minus sign or an en dash (was GMT−5).
        {"GMT−5", "ଜି ଏମ୍ ଟି ମାଇନସ୍ ପାଞ୍ଚ"},
        {"UTC−3:30", "ୟୁ ଟି ସି ମାଇନସ୍ ତିନି ତିରିଶ"},
        {"10:00 UTC+2", "ଦଶଟା ୟୁ ଟି ସି ପ୍ଲସ୍ ଦୁଇ"},
        {"UTC+15", "UTC+15"},
    };
    check(cases, "or");
}

// A power of a number written with superscript digits.
TEST(OrSentences, SuperscriptPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10⁶", "ଦଶ ଘାତ ଛଅ"},
        {"2³", "ଦୁଇ ଘାତ ତିନି"},
        {"5 m²", "ପାଞ୍ଚ ବର୍ଗ ମିଟର"},
    };
    check(cases, "or");
}

// A number in scientific notation reads as a number times a power of ten.
TEST(OrSentences, ScientificNotation) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.5e-3", "ଏକ ଦଶମିକ ପାଞ୍ଚ ଗୁଣନ ଦଶ ଘାତ ଋଣ ତିନି"},
        {"3e8", "ତିନି ଗୁଣନ ଦଶ ଘାତ ଆଠ"},
        {"e5", "ଇ ପାଞ୍ଚ"},
    };
    check(cases, "or");
}

// A coordinate in degrees, minutes and seconds and its direction, and an angle without one.
TEST(OrSentences, Coordinates) {
    const std::pair<const char *, const char *> cases[] = {
        {"13°04′N 80°16′E", "ତେର ଡିଗ୍ରୀ ଚାରି ମିନିଟ୍ ଉତ୍ତର ଅଶୀ ଡିଗ୍ରୀ ଷୋଳ ମିନିଟ୍ ପୂର୍ବ"},
        {"କେନ୍ଦ୍ର 20.27°N 0.5°W", "କେନ୍ଦ୍ର କୋଡ଼ିଏ ଦଶମିକ ଦୁଇ ସାତ ଡିଗ୍ରୀ ଉତ୍ତର ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ ଡିଗ୍ରୀ ପଶ୍ଚିମ"},
        {"48°51′24″N", "ଅଠଚାଳିଶ ଡିଗ୍ରୀ ଏକାବନ ମିନିଟ୍ ଚଉବିଶ ସେକେଣ୍ଡ ଉତ୍ତର"},
        {"କୋଣ 12°34′56″।", "କୋଣ ବାର ଡିଗ୍ରୀ ଚଉତିରିଶ ମିନିଟ୍ ଛପନ ସେକେଣ୍ଡ।"},
        {"30°15′", "ତିରିଶ ଡିଗ୍ରୀ ପନ୍ଦର ମିନିଟ୍"},
        {"30°C", "ତିରିଶ ଡିଗ୍ରୀ ସେଲସିୟସ୍"},
    };
    check(cases, "or");
}

// A Sanskrit ordinal written as digits and its last letter, as centuries are.
TEST(OrSentences, CenturiesWrittenWithTheirLastLetter) {
    const std::pair<const char *, const char *> cases[] = {
        {"21ଶ ଶତାବ୍ଦୀ", "ଏକବିଂଶ ଶତାବ୍ଦୀ"},
        {"୧୯ଶ ଶତାବ୍ଦୀରେ", "ଊନବିଂଶ ଶତାବ୍ଦୀରେ"},
        {"11ଶ", "ଏକାଦଶ"},
        {"5ଶ", "5ଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/2024 ରେ ସରକାର ₹2.5 କୋଟି ଅନୁଦାନ ଘୋଷଣା କଲେ। ଦର ବୃଦ୍ଧି 15% ହୋଇଛି; ସଭା 10:30 ରେ ଆରମ୍ଭ ହେଲା। "
         "ସହରର ଜନସଂଖ୍ୟା 12,34,567 ଏବଂ ବର୍ଷା 25 mm ହୋଇଛି।",
         "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶ ରେ ସରକାର ଦୁଇ ଦଶମିକ ପାଞ୍ଚ କୋଟି ଟଙ୍କା ଅନୁଦାନ ଘୋଷଣା କଲେ। ଦର ବୃଦ୍ଧି "
         "ପନ୍ଦର ପ୍ରତିଶତ ହୋଇଛି; ସଭା ଦଶଟା ତିରିଶ ରେ ଆରମ୍ଭ ହେଲା। ସହରର ଜନସଂଖ୍ୟା ବାର ଲକ୍ଷ ଚଉତିରିଶ ହଜାର ପାଞ୍ଚ ଶହ "
         "ସତଷଠି ଏବଂ ବର୍ଷା ପଚିଶ ମିଲିମିଟର ହୋଇଛି।"},
    };
    check(cases, "or");
}

// Long runs of one shape stay fast: each grows a bounded span at each start.
TEST(OrSentences, LongInputsOfOneShapeNormalize) {
    std::mt19937 random(7);
    std::string bytes(65536, ' ');
    for (char & c : bytes) {
        c = static_cast<char>(random() & 0xFF);
    }
    const std::string shapes[] = {std::string(65536, '!'), std::string(32768, '(') + std::string(32768, ')'),
                                  std::string(65536, '7'), std::string(65536, 'a'), bytes};
    for (const std::string & input : shapes) {
        EXPECT_NE(textnorm_test::normalize(input, "or"), "<null>");
    }
}

TEST(OrSentences, HouseNumbersPostalCodesMedicalUnitsAndReferences) {
    const std::pair<const char *, const char *> cases[] = {
        // A house or class number with one letter says its number whole, and B is no billion
        // without a point.
        {"221B ବେକର ଷ୍ଟ୍ରିଟ", "ଦୁଇ ଶହ ଏକୋଇଶ ବି ବେକର ଷ୍ଟ୍ରିଟ"},
        {"5B ଶ୍ରେଣୀ", "ପାଞ୍ଚ ବି ଶ୍ରେଣୀ"},
        {"12a", "ବାର ଏ"},
        {"1.5B", "ଏକ ଦଶମିକ ପାଞ୍ଚ ବିଲିଅନ୍"},
        {"$5B", "ପାଞ୍ଚ ବିଲିଅନ୍ ଡଲାର୍"},
        // Six digits after the name of a postal code are read one by one; elsewhere they are a number.
        {"ପିନ କୋଡ 751001", "ପିନ କୋଡ ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"ପିନକୋଡ: ୭୫୧୦୦୧", "ପିନକୋଡ: ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"ଠିକଣା: ଘର ନଂ. 12, ଭୁବନେଶ୍ୱର - 751001", "ଠିକଣା: ଘର ନମ୍ବର ବାର, ଭୁବନେଶ୍ୱର ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"କଟକ - 753001", "କଟକ ସାତ ପାଞ୍ଚ ତିନି ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"ଭୁବନେଶ୍ୱର - 751001।", "ଭୁବନେଶ୍ୱର ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ।"},
        {"ଭୁବନେଶ୍ୱର-751001।", "ଭୁବନେଶ୍ୱର ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ।"},
        {"ପୁରୀ - ୭୫୨୦୦୧।", "ପୁରୀ ସାତ ପାଞ୍ଚ ଦୁଇ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ।"},
        {"ଦାମ - 751001 ଟଙ୍କା", "ଦାମ - ସାତ ଲକ୍ଷ ଏକାବନ ହଜାର ଏକ ଟଙ୍କା"},
        {"ଠିକଣା: ଘର ନଂ. 5, କଟକ-753001", "ଠିକଣା: ଘର ନମ୍ବର ପାଞ୍ଚ, କଟକ ସାତ ପାଞ୍ଚ ତିନି ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ"},
        {"ରାଜଧାନୀ ଏକ୍ସପ୍ରେସ 12301 ଠିକ୍ ସମୟରେ ଚାଲୁଛି।", "ରାଜଧାନୀ ଏକ୍ସପ୍ରେସ ଏକ ଦୁଇ ତିନି ଶୂନ୍ୟ ଏକ ଠିକ୍ ସମୟରେ ଚାଲୁଛି।"},
        {"ଟ୍ରେନ ନମ୍ବର 12301 ବାତିଲ ହୋଇଛି।", "ଟ୍ରେନ ନମ୍ବର ଏକ ଦୁଇ ତିନି ଶୂନ୍ୟ ଏକ ବାତିଲ ହୋଇଛି।"},
        {"ଟ୍ରେନ ନଂ 12802 ବାତିଲ", "ଟ୍ରେନ ନଂ ଏକ ଦୁଇ ଆଠ ଶୂନ୍ୟ ଦୁଇ ବାତିଲ"},
        {"୧୦୮ ଆମ୍ବୁଲାନ୍ସ ଡାକିଲେ, ଡାଏଲ 112", "ଏକ ଶୂନ୍ୟ ଆଠ ଆମ୍ବୁଲାନ୍ସ ଡାକିଲେ, ଡାଏଲ ଏକ ଏକ ଦୁଇ"},
        {"ସରକାର 150 ଆମ୍ବୁଲାନ୍ସ ଦେଲେ", "ସରକାର ଏକ ଶହ ପଚାଶ ଆମ୍ବୁଲାନ୍ସ ଦେଲେ"},
        {"ରୋଲ ନଂ 2401234 ର ଫଳାଫଳ", "ରୋଲ ନଂ ଦୁଇ ଚାରି ଶୂନ୍ୟ ଏକ ଦୁଇ ତିନି ଚାରି ର ଫଳାଫଳ"},
        {"ରେଫରେନ୍ସ ନମ୍ବର 7788123", "ରେଫରେନ୍ସ ନମ୍ବର ସାତ ସାତ ଆଠ ଆଠ ଏକ ଦୁଇ ତିନି"},
        {"ଇନଭଏସ୍ ନମ୍ବର: 20240153", "ଇନଭଏସ୍ ନମ୍ବର: ଦୁଇ ଶୂନ୍ୟ ଦୁଇ ଚାରି ଶୂନ୍ୟ ଏକ ପାଞ୍ଚ ତିନି"},
        {"ଆଧାର ନମ୍ବର 1234 5678 9012 ଦିଅନ୍ତୁ", "ଆଧାର ନମ୍ବର ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ ଏକ ଦୁଇ ଦିଅନ୍ତୁ"},
        {"କାର୍ଡ XXXX XXXX XXXX 1234", "କାର୍ଡ XXXX XXXX XXXX ଏକ ଦୁଇ ତିନି ଚାରି"},
        {"କାର୍ଡ ****1234 ଦ୍ୱାରା", "କାର୍ଡ * * * * ଏକ ଦୁଇ ତିନି ଚାରି ଦ୍ୱାରା"},
        {"XXXX-XXXX-1234", "XXXX-XXXX ଏକ ଦୁଇ ତିନି ଚାରି"},
        {"ଆପଣଙ୍କ OTP 482913", "ଆପଣଙ୍କ OTP ଚାରି ଆଠ ଦୁଇ ନଅ ଏକ ତିନି"},
        {"A/c no. 123456789012", "ଖାତା no. ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ ଏକ ଦୁଇ"},
        // An IBAN after its word reads letter by letter and digit by digit, its check digits a number (was ... ତିନି ହଜାର
        // ସାତ ଶହ ଚାରି ...).
        {"IBAN DE89 3704 0044 0532 0130 00.",
         "IBAN ଡି ଇ ଊଣାନବେ ତିନି ସାତ ଶୂନ୍ୟ ଚାରି ଶୂନ୍ୟ ଶୂନ୍ୟ ଚାରି ଚାରି ଶୂନ୍ୟ ପାଞ୍ଚ ତିନି ଦୁଇ ଶୂନ୍ୟ ଏକ ତିନି ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ."},
        {"24x7 ସେବା", "ଚଉବିଶ ଘଣ୍ଟା ସାତ ଦିନ ସେବା"},
        {"ଲେନ୍ସ f/2.8", "ଲେନ୍ସ f ଦୁଇ ଦଶମିକ ଆଠ"},
        {"ରୋଲ ନଂ. 15 ଅନୁପସ୍ଥିତ", "ରୋଲ ନମ୍ବର ପନ୍ଦର ଅନୁପସ୍ଥିତ"},
        {"ଟ୍ରେନରେ 15000 ଯାତ୍ରୀ", "ଟ୍ରେନରେ ପନ୍ଦର ହଜାର ଯାତ୍ରୀ"},
        {"ଖାତା ନମ୍ବର: 1234567890।", "ଖାତା ନମ୍ବର: ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ।"},
        {"ଖାତା ନମ୍ବର 12", "ଖାତା ନମ୍ବର ବାର"},
        {"ଗ୍ରାହକ ନମ୍ବର: 110023456789", "ଗ୍ରାହକ ନମ୍ବର: ଏକ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ"},
        // A bar code after its name is said digit by digit.
        {"EAN 8901234567890", "EAN ଆଠ ନଅ ଶୂନ୍ୟ ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ"},
        {"AWB: 123456789012", "AWB: ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ ଏକ ଦୁଇ"},
        {"UPC: 40123455", "UPC: ଚାରି ଶୂନ୍ୟ ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ପାଞ୍ଚ"},
        {"751001 ଟଙ୍କା", "ସାତ ଲକ୍ଷ ଏକାବନ ହଜାର ଏକ ଟଙ୍କା"},
        // A dose's three numbers joined by dashes; a date and a range stay theirs.
        {"1-0-1", "ଏକ-ଶୂନ୍ୟ-ଏକ"},
        {"୧-୦-୧", "ଏକ-ଶୂନ୍ୟ-ଏକ"},
        {"12-05-2020", "ବାର ମଇ ଦୁଇ ହଜାର କୋଡ଼ିଏ"},
        {"10-20", "ଦଶ ରୁ କୋଡ଼ିଏ"},
        // Rates per kilogram and minute, and a pressure's unit.
        {"0.5 mg/kg", "ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ ମିଲିଗ୍ରାମ ପ୍ରତି କିଲୋଗ୍ରାମ"},
        {"ମାତ୍ରା 1 mg/kg/ଦିନ।", "ମାତ୍ରା ଏକ ମିଲିଗ୍ରାମ ପ୍ରତି କିଲୋଗ୍ରାମ ପ୍ରତି ଦିନ।"},
        {"5 mg/ଦିନ", "ପାଞ୍ଚ ମିଲିଗ୍ରାମ ପ୍ରତି ଦିନ"},
        {"72 bpm", "ବାସତୁରୀ ସ୍ପନ୍ଦନ ପ୍ରତି ମିନିଟ"},
        // A count per litre after a power of ten reads whole, then per litre (10⁹/L was left as written).
        {"WBC 4.5–11.0 × 10⁹/L.", "WBC ଚାରି ଦଶମିକ ପାଞ୍ଚ ରୁ ଏଗାର ଦଶମିକ ଶୂନ୍ୟ ଗୁଣନ ଦଶ ଘାତ ନଅ ପ୍ରତି ଲିଟର."},
        // Frames per second are a rate, and a display mode's @ before one is said (4K@60 fps was left as written).
        {"4K@60 fps", "ଚାରି କେ ଆଟ୍ ଷାଠିଏ ଫ୍ରେମ୍ ପ୍ରତି ସେକେଣ୍ଡ"},
        {"4K @ 120 Hz", "ଚାରି କେ ଆଟ୍ ଏକ ଶହ କୋଡ଼ିଏ ହର୍ଟ୍ଜ୍"},
        {"ରକ୍ତଚାପ 120 mmHg", "ରକ୍ତଚାପ ଏକ ଶହ କୋଡ଼ିଏ ମିଲିମିଟର ପାରଦ"},
        // Round the clock is no fraction; sections, eras before a year and a page.
        {"24/7 ସେବା", "ଚଉବିଶ ଘଣ୍ଟା ସାତ ଦିନ ସେବା"},
        {"§§ 3–7", "ଧାରା ତିନି ରୁ ସାତ"},
        {"କୋଠରୀ № 12", "କୋଠରୀ ନମ୍ବର ବାର"},
        // A section's number before its clause's in brackets was left in digits.
        {"ଧାରା 3(2) ଅନୁସାରେ", "ଧାରା ତିନି(ଦୁଇ) ଅନୁସାରେ"},
        {"ଧାରା ୩(୨)।", "ଧାରା ତିନି(ଦୁଇ)।"},
        {"ଖ୍ରୀ.ପୂ. 44 ରେ ସିଜର", "ଖ୍ରୀଷ୍ଟପୂର୍ବ ଚଉରାଳିଶ ରେ ସିଜର"},
        {"ଖ୍ରୀ. 476 ରେ", "ଖ୍ରୀଷ୍ଟାବ୍ଦ ଚାରି ଶହ ଛଅସତୁରୀ ରେ"},
        {"ପୃ. 23", "ପୃଷ୍ଠା ତେଇଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, HashtagsAndHandles) {
    // The sign is said and a digit run read digit by digit; a number sign stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"#India2024 ଟ୍ରେଣ୍ଡିଂ", "ହ୍ୟାସ୍ India ଦୁଇ ଶୂନ୍ୟ ଦୁଇ ଚାରି ଟ୍ରେଣ୍ଡିଂ"},
        {"@user_123", "ଆଟ୍ user ଅଣ୍ଡରସ୍କୋର ଏକ ଦୁଇ ତିନି"},
        {"ravi_123@gmail.com", "ravi ଅଣ୍ଡରସ୍କୋର ଏକ ଦୁଇ ତିନି ଆଟ୍ gmail ଡଟ୍ com"},
        {"#1", "ସଂଖ୍ୟା ଏକ"},
    };
    check(cases, "or");
}

TEST(OrSentences, ChapterAndVerseAfterABookOfTheBible) {
    // No clock time after a book's name; elsewhere the same digits stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"ଯୋହନ 3:16", "ଯୋହନ ଅଧ୍ୟାୟ ତିନି ପଦ ଷୋଳ"},
        {"ଗୀତସଂହିତା 23:1 ପଢ଼ନ୍ତୁ", "ଗୀତସଂହିତା ଅଧ୍ୟାୟ ତେଇଶ ପଦ ଏକ ପଢ଼ନ୍ତୁ"},
        {"ଯୋହନ ୩:୧୬", "ଯୋହନ ଅଧ୍ୟାୟ ତିନି ପଦ ଷୋଳ"},
        {"ଫିଲିପ୍ପୀୟ 4:13", "ଫିଲିପ୍ପୀୟ ଅଧ୍ୟାୟ ଚାରି ପଦ ତେର"},
        {"ଯିରିମିୟ 29:11", "ଯିରିମିୟ ଅଧ୍ୟାୟ ଊଣାତିରିଶ ପଦ ଏଗାର"},
        {"ଏବ୍ରୀ 11:1", "ଏବ୍ରୀ ଅଧ୍ୟାୟ ଏଗାର ପଦ ଏକ"},
        {"ସମୟ 3:16", "ସମୟ ତିନିଟା ଷୋଳ"},
    };
    check(cases, "or");
}

TEST(OrSentences, AMonthAndAYearWithASolidus) {
    // Two digits of a month over a year are a date; a day, a month and a year stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"ମିଆଦ 12/2020", "ମିଆଦ ଡିସେମ୍ବର ଦୁଇ ହଜାର କୋଡ଼ିଏ"},
        {"୦୫/୨୦୨୧", "ମଇ ଦୁଇ ହଜାର ଏକୋଇଶ"},
        {"12/05/2020", "ବାର ମଇ ଦୁଇ ହଜାର କୋଡ଼ିଏ"},
        {"3/4", "ତିନି ଚତୁର୍ଥାଂଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, HoursAndMinutesWrittenShort) {
    // The m after the hours is minutes; alone it stays metres.
    const std::pair<const char *, const char *> cases[] = {
        {"ଯାତ୍ରା ସମୟ 2h 15m", "ଯାତ୍ରା ସମୟ ଦୁଇ ଘଣ୍ଟା ପନ୍ଦର ମିନିଟ୍"},
        {"2 h 45 m", "ଦୁଇ ଘଣ୍ଟା ପଞ୍ଚଚାଳିଶ ମିନିଟ୍"},
        {"15m", "ପନ୍ଦର ମିଟର"},
        {"3h 15mm", "ତିନି ଘଣ୍ଟା ପନ୍ଦର ମିଲିମିଟର"},
    };
    check(cases, "or");
}

TEST(OrSentences, ARatingWithADecimalOverItsScale) {
    // Out of the scale, no date; a date writes one mark twice.
    const std::pair<const char *, const char *> cases[] = {
        {"ରେଟିଂ 4.5/5", "ରେଟିଂ ପାଞ୍ଚ ମଧ୍ୟରୁ ଚାରି ଦଶମିକ ପାଞ୍ଚ"},
        {"9.2/10 ନମ୍ବର", "ଦଶ ମଧ୍ୟରୁ ନଅ ଦଶମିକ ଦୁଇ ନମ୍ବର"},
        {"୪.୫/୫", "ପାଞ୍ଚ ମଧ୍ୟରୁ ଚାରି ଦଶମିକ ପାଞ୍ଚ"},
        {"12.05.2024", "ବାର ମଇ ଦୁଇ ହଜାର ଚଉବିଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, PlayersAgainstPlayers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5v5 ମ୍ୟାଚ୍", "ପାଞ୍ଚ v ପାଞ୍ଚ ମ୍ୟାଚ୍"},
        {"11v11.", "ଏଗାର v ଏଗାର."},
    };
    check(cases, "or");
}

TEST(OrSentences, ASeasonAndAnEpisodeWrittenShort) {
    const std::pair<const char *, const char *> cases[] = {
        {"ନୂଆ S2E10 ଆସିଲା", "ନୂଆ ସିଜନ୍ ଦୁଇ ଏପିସୋଡ୍ ଦଶ ଆସିଲା"},
        {"s03e12.", "ସିଜନ୍ ତିନି ଏପିସୋଡ୍ ବାର."},
    };
    check(cases, "or");
}

TEST(OrSentences, ADottedTimeAfterAPartOfTheDay) {
    // The point parts hours and minutes there, an ending glued or not; elsewhere a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"ସକାଳ 10.30ରେ ବୈଠକ", "ସକାଳ ଦଶଟା ତିରିଶରେ ବୈଠକ"},
        {"ସନ୍ଧ୍ୟା 6.45", "ସନ୍ଧ୍ୟା ଛଅଟା ପଞ୍ଚଚାଳିଶ"},
        {"10.30", "ଦଶ ଦଶମିକ ତିନି ଶୂନ୍ୟ"},
    };
    check(cases, "or");
}

// A dash between two dotted times, an hour past twelve on a side, is a timetable's range;
// without such an hour, or before a percent, they stay as before.
TEST(OrSentences, ADottedRangeOfTwentyFourHourTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"ସମୟ: 8.30–16.30", "ସମୟ: ଆଠଟା ତିରିଶ ରୁ ଷୋଳଟା ତିରିଶ"},
        {"ଅଫିସ 9.00-17.00 ଖୋଲା", "ଅଫିସ ନଅଟା ରୁ ସତରଟା ଖୋଲା"},
        {"13.50–14.20%", "ତେର ଦଶମିକ ପାଞ୍ଚ ଶୂନ୍ୟ ରୁ ଚଉଦ ଦଶମିକ ଦୁଇ ଶୂନ୍ୟ ପ୍ରତିଶତ"},
    };
    check(cases, "or");
}

TEST(OrSentences, SharpAndFlatNotes) {
    // A sharp or a flat after a note is said, no raw sign.
    const std::pair<const char *, const char *> cases[] = {
        {"C# ମାଇନର", "C ଶାର୍ପ ମାଇନର"},
        {"B♭ ମେଜର.", "B ଫ୍ଲାଟ୍ ମେଜର."},
    };
    check(cases, "or");
}

TEST(OrSentences, RaceTimesAndPaces) {
    // Past the hours of a day a pair is minutes and seconds, and before /km a pace; a clock
    // time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"5K ଦୌଡ଼ 25:30", "ପାଞ୍ଚ କେ ଦୌଡ଼ ପଚିଶ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ"},
        {"ହାରାହାରି 5:20/km", "ହାରାହାରି ପାଞ୍ଚ ମିନିଟ୍ କୋଡ଼ିଏ ସେକେଣ୍ଡ ପ୍ରତି କିଲୋମିଟର"},
        {"ଗତି 5:30 min/km", "ଗତି ପାଞ୍ଚ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ ପ୍ରତି କିଲୋମିଟର"},
        {"ଗତି 5:32 ମିନିଟ୍/କି.ମି.", "ଗତି ପାଞ୍ଚ ମିନିଟ୍ ବତିଶ ସେକେଣ୍ଡ ପ୍ରତି କିଲୋମିଟର."},
        {"ଗତି 5:30/କି.ମି. ଥିଲା", "ଗତି ପାଞ୍ଚ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ ପ୍ରତି କିଲୋମିଟର ଥିଲା"},
        // An ending glued to a race time goes on its last word.
        {"ଦୌଡ଼ 52:14ରେ ଶେଷ।", "ଦୌଡ଼ ବାବନ ମିନିଟ୍ ଚଉଦ ସେକେଣ୍ଡରେ ଶେଷ।"},
        {"52:00ରେ", "ବାବନ ମିନିଟରେ"},
        {"ବିଲ୍: 2 x ₹45 = ₹90", "ବିଲ୍: ଦୁଇ ଗୁଣନ ପଞ୍ଚଚାଳିଶ ଟଙ୍କା ସମାନ ନବେ ଟଙ୍କା"},
        {"45:00", "ପଞ୍ଚଚାଳିଶ ମିନିଟ୍"},
        {"10:30", "ଦଶଟା ତିରିଶ"},
        // With a fraction of a second a race time is minutes and seconds, with its hours if any.
        {"ସମୟ 1:02:03.4, ଦ୍ୱିତୀୟ 1:23.45।",
         "ସମୟ ଏକ ଘଣ୍ଟା ଦୁଇ ମିନିଟ୍ ତିନି ଦଶମିକ ଚାରି ସେକେଣ୍ଡ, ଦ୍ୱିତୀୟ ଏକ ମିନିଟ୍ ତେଇଶ ଦଶମିକ ଚାରି ପାଞ୍ଚ ସେକେଣ୍ଡ।"},
        {"0:58.3", "ଅଠାବନ ଦଶମିକ ତିନି ସେକେଣ୍ଡ"},
        {"ଲ୍ୟାପ 1:32.456, ବ୍ୟବଧାନ +0.345 s",
         "ଲ୍ୟାପ ଏକ ମିନିଟ୍ ବତିଶ ଦଶମିକ ଚାରି ପାଞ୍ଚ ଛଅ ସେକେଣ୍ଡ, ବ୍ୟବଧାନ ପ୍ଲସ୍ ଶୂନ୍ୟ ଦଶମିକ ତିନି ଚାରି ପାଞ୍ଚ ସେକେଣ୍ଡ"},
    };
    check(cases, "or");
}

TEST(OrSentences, CountsRentsAreasAndEngines) {
    // K before a word that counts is a thousand, no kelvin; a rent per month, square feet and
    // an engine's power, weight and mileage say their units.
    const std::pair<const char *, const char *> cases[] = {
        {"10K ଫଲୋୟର", "ଦଶ ହଜାର ଫଲୋୟର"},
        {"1.5K ଅନୁସରଣକାରୀ", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ ଅନୁସରଣକାରୀ"},
        {"5K ଲାଇକ୍", "ପାଞ୍ଚ ହଜାର ଲାଇକ୍"},
        {"300K", "ତିନି ଶହ କେଲଭିନ୍"},
        {"ଭଡ଼ା ₹15,000/ମାସ", "ଭଡ଼ା ପନ୍ଦର ହଜାର ଟଙ୍କା ପ୍ରତି ମାସ"},
        {"1200 sq.ft", "ଏକ ହଜାର ଦୁଇ ଶହ ବର୍ଗଫୁଟ"},
        {"150 hp", "ଏକ ଶହ ପଚାଶ ଅଶ୍ୱଶକ୍ତି"},
        // A car's fuel use per hundred kilometres was left as written.
        {"5.6 l/100 km ଇନ୍ଧନ।", "ପାଞ୍ଚ ଦଶମିକ ଛଅ ଲିଟର ପ୍ରତି ଶହେ କିଲୋମିଟର ଇନ୍ଧନ।"},
        {"16.5 kWh/100 km ବ୍ୟବହାର।", "ଷୋଳ ଦଶମିକ ପାଞ୍ଚ କିଲୋୱାଟ୍-ଘଣ୍ଟା ପ୍ରତି ଶହେ କିଲୋମିଟର ବ୍ୟବହାର।"},
        {"165 lbs", "ଏକ ଶହ ପଞ୍ଚଷଠି ପାଉଣ୍ଡ"},
        {"20 km/l", "କୋଡ଼ିଏ କିଲୋମିଟର ପ୍ରତି ଲିଟର"},
    };
    check(cases, "or");
}

TEST(OrSentences, AHeightInFeetAndInches) {
    // Feet and inches are said with their units; no inches after a zero.
    const std::pair<const char *, const char *> cases[] = {
        {"ଉଚ୍ଚତା 5'11\"", "ଉଚ୍ଚତା ପାଞ୍ଚ ଫୁଟ ଏଗାର ଇଞ୍ଚ"},
        {"6'0\"", "ଛଅ ଫୁଟ"},
    };
    check(cases, "or");
}

// Runs for wickets before ରନ or after the overs are a cricket score; elsewhere a fraction.
TEST(OrSentences, CricketScoresReadWicketsAndRuns) {
    const std::pair<const char *, const char *> cases[] = {
        {"ଭାରତ 250/4 ରନ କଲା।", "ଭାରତ ଚାରି ୱିକେଟରେ ଦୁଇ ଶହ ପଚାଶ ରନ କଲା।"},
        {"ଭାରତ 20 ଓଭରରେ 180/5", "ଭାରତ କୋଡ଼ିଏ ଓଭରରେ ପାଞ୍ଚ ୱିକେଟରେ ଏକ ଶହ ଅଶୀ"},
        {"ଭାରତର ସ୍କୋର 287/6 ଥିଲା।", "ଭାରତର ସ୍କୋର ଛଅ ୱିକେଟରେ ଦୁଇ ଶହ ସତାଶୀ ଥିଲା।"},
        {"3/4 ଅଂଶ", "ତିନି ଚତୁର୍ଥାଂଶ ଅଂଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, APartOfALargerWholeIsSaidOutOfIt) {
    // Past the tenths a fraction is said out of its whole; small ones keep their part words.
    const std::pair<const char *, const char *> cases[] = {
        {"120/150 ଆସନ", "ଏକ ଶହ ପଚାଶ ମଧ୍ୟରୁ ଏକ ଶହ କୋଡ଼ିଏ ଆସନ"},
        {"7/100", "ଶହେ ମଧ୍ୟରୁ ସାତ"},
        {"3/10", "ତିନି ଦଶମାଂଶ"},
        {"25/12", "25/12"},
        // Numbers that make no fraction nor a day and a month are said with the slash.
        {"ରକ୍ତଚାପ 120/80 ଅଛି।", "ରକ୍ତଚାପ ଏକ ଶହ କୋଡ଼ିଏ ସ୍ଲାସ୍ ଅଶୀ ଅଛି।"},
        {"ଆଇନ 15/2020 ଅନୁଯାୟୀ।", "ଆଇନ ପନ୍ଦର ସ୍ଲାସ୍ ଦୁଇ ହଜାର କୋଡ଼ିଏ ଅନୁଯାୟୀ।"},
    };
    check(cases, "or");
}

TEST(OrSentences, NamedNumbersHoursWithEndingsAndTyreSizes) {
    // A case ending after ଟା goes on after the number; an Odia name and its number, or a name
    // and its code, are both said; bn and m after an amount are the scale; a tyre size is no
    // fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ସନ୍ଧ୍ୟା 7ଟାରେ", "ସନ୍ଧ୍ୟା ସାତଟାରେ"},
        {"ସକାଳ 10ଟାରୁ", "ସକାଳ ଦଶଟାରୁ"},
        {"ଚନ୍ଦ୍ରୟାନ-3ର ସଫଳତା", "ଚନ୍ଦ୍ରୟାନ ତିନିର ସଫଳତା"},
        {"କୋଭିଡ-19 ମହାମାରୀ", "କୋଭିଡ ଊଣେଇଶ ମହାମାରୀ"},
        {"PSLV-C56 ଉତକ୍ଷେପଣ", "ପି ଏସ୍ ଏଲ୍ ଭି ସି ଛପନ ଉତକ୍ଷେପଣ"},
        {"କମ୍ପାନୀ $3bn ବିନିଯୋଗ", "କମ୍ପାନୀ ତିନି ବିଲିଅନ୍ ଡଲାର୍ ବିନିଯୋଗ"},
        {"€2.5m", "ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ମିଲିଅନ୍ ୟୁରୋ"},
        {"205/55 R16 ଟାୟାର", "ଦୁଇ ଶହ ପାଞ୍ଚ ବାଇ ପଞ୍ଚାବନ R ଷୋଳ ଟାୟାର"},
        {"ଟାୟାର 205/55 R16 91V", "ଟାୟାର ଦୁଇ ଶହ ପାଞ୍ଚ ବାଇ ପଞ୍ଚାବନ R ଷୋଳ ଏକାନବେ V"},
        {"225/45ZR17 94W", "ଦୁଇ ଶହ ପଚିଶ ବାଇ ପଞ୍ଚଚାଳିଶ ZR ସତର ଚଉରାନବେ W"},
        {"91V", "ଏକାନବେ ଭୋଲ୍ଟ"},
        {"5W-30 ଅଏଲ 4.5 ଲି.", "ପାଞ୍ଚ ଡବ୍ଲ୍ୟୁ ତିରିଶ ଅଏଲ ଚାରି ଦଶମିକ ପାଞ୍ଚ ଲିଟର"},
        {"10W40 ଅଏଲ", "ଦଶ ଡବ୍ଲ୍ୟୁ ଚାଳିଶ ଅଏଲ"},
        {"5W", "ପାଞ୍ଚ ୱାଟ୍"},
        {"M8×40 ସ୍କ୍ରୁ", "ଏମ୍ ଆଠ ବାଇ ଚାଳିଶ ସ୍କ୍ରୁ"},
        {"M10 x 60", "ଏମ୍ ଦଶ ବାଇ ଷାଠିଏ"},
        {"1/2\" ପାଇପ", "ଅଧା ଇଞ୍ଚ୍ ପାଇପ"},
        {"Ø6 mm", "ବ୍ୟାସ ଛଅ ମିଲିମିଟର"},
        {"Øresund", "Øresund"},
        {"2.3 bar / 33 psi", "ଦୁଇ ଦଶମିକ ତିନି ବାର୍ / ତେତିଶ ପି ଏସ୍ ଆଇ"},
        // A map's scale with its thousands apart (was ଏକଟା ପଚିଶ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ).,
        {"ମାପ 1:25 000 ଅଟେ", "ମାପ ଏକ ଅନୁପାତ ପଚିଶ ହଜାର ଅଟେ"},
        {"1:100 000", "ଏକ ଅନୁପାତ ଏକ ଲକ୍ଷ"},
        {"10:25 000", "ଦଶଟା ପଚିଶ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ"},
        {"2.5 mm² କେବୁଲ", "ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ବର୍ଗ ମିଲିମିଟର କେବୁଲ"},
        // A slash between codes (was left as written).,
        {"W32/L34", "ଡବ୍ଲ୍ୟୁ ବତିଶ / ଏଲ୍ ଚଉତିରିଶ"},
        {"12/A", "ବାର / A"},
        // A DOI digit by digit (was left as written).,
        {"DOI 10.1000/182.", "DOI ଏକ ଶୂନ୍ୟ ଡଟ୍ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ସ୍ଲାସ୍ ଏକ ଆଠ ଦୁଇ."},
        {"DOI 10.1000/abc.def1", "DOI ଏକ ଶୂନ୍ୟ ଡଟ୍ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ସ୍ଲାସ୍ abc ଡଟ୍ def ଏକ"},
    };
    check(cases, "or");
}

TEST(OrSentences, MetresCentimetresAndSquareKilometresWrittenShort) {
    // ମି, ସେ.ମି. and ବର୍ଗ କି.ମି. after a number are said as their units, no letters left.
    const std::pair<const char *, const char *> cases[] = {
        {"1,672 ମି ଉଚ୍ଚ", "ଏକ ହଜାର ଛଅ ଶହ ବାସତୁରୀ ମିଟର ଉଚ୍ଚ"},
        {"73 × 92 ସେ.ମି. କ୍ୟାନଭାସ", "ତେସତୁରୀ ବାଇ ବୟାନବେ ସେଣ୍ଟିମିଟର କ୍ୟାନଭାସ"},
        {"କ୍ଷେତ୍ରଫଳ 1,55,707 ବର୍ଗ କି.ମି.", "କ୍ଷେତ୍ରଫଳ ଏକ ଲକ୍ଷ ପଞ୍ଚାବନ ହଜାର ସାତ ଶହ ସାତ ବର୍ଗ କିଲୋମିଟର"},
    };
    check(cases, "or");
}

TEST(OrSentences, LitresGramsWattsAndParticlesWrittenShort) {
    // These were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"1 ଲି. କ୍ଷୀର", "ଏକ ଲିଟର କ୍ଷୀର"},
        {"10 ମି.ଲି. ଔଷଧ", "ଦଶ ମିଲିଲିଟର ଔଷଧ"},
        {"500 ଗ୍ରା. ଚିନି", "ପାଞ୍ଚ ଶହ ଗ୍ରାମ ଚିନି"},
        {"1.2 MW ସୌର ବିଦ୍ୟୁତ", "ଏକ ଦଶମିକ ଦୁଇ ମେଗାୱାଟ୍ ସୌର ବିଦ୍ୟୁତ"},
        {"PM2.5 ସ୍ତର 150", "ପି ଏମ୍ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ସ୍ତର ଏକ ଶହ ପଚାଶ"},
        {"M4.5 ତୀବ୍ରତାର କମ୍ପନ", "ଏମ୍ ଚାରି ଦଶମିକ ପାଞ୍ଚ ତୀବ୍ରତାର କମ୍ପନ"},
        {"vol. 3, pp. 123–145।", "ଖଣ୍ଡ ତିନି, ପୃଷ୍ଠା ଏକ ଶହ ତେଇଶ ରୁ ଏକ ଶହ ପଞ୍ଚଚାଳିଶ।"},
        {"ୱାଇନ 13.5% vol।", "ୱାଇନ ତେର ଦଶମିକ ପାଞ୍ଚ ପ୍ରତିଶତ ଭଲ୍ୟୁମ।"},
        {"କୋଡ 0x80070005।", "କୋଡ ଶୂନ୍ୟ x ଆଠ ଶୂନ୍ୟ ଶୂନ୍ୟ ସାତ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ପାଞ୍ଚ।"},
        {"CO₂ ନିର୍ଗମନ", "ସି ଓ ଦୁଇ ନିର୍ଗମନ"},
        {"H₂O", "ଏଚ୍ ଦୁଇ ଓ"},
    };
    check(cases, "or");
}

TEST(OrSentences, ASlashAfterANumbersWordPartsTwoNumbers) {
    // These read as a fraction or were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"ମାମଲା ନଂ. 123/2026", "ମାମଲା ନମ୍ବର ଏକ ଶହ ତେଇଶ ସ୍ଲାସ୍ ଦୁଇ ହଜାର ଛବିଶ"},
        {"ଘର ନମ୍ବର 12/3", "ଘର ନମ୍ବର ବାର ସ୍ଲାସ୍ ତିନି"},
        // A side led by zero is read digit by digit (was left as written).
        {"ନମ୍ବର 2024/0153", "ନମ୍ବର ଦୁଇ ହଜାର ଚଉବିଶ ସ୍ଲାସ୍ ଶୂନ୍ୟ ଏକ ପାଞ୍ଚ ତିନି"},
        {"ପତ୍ର ସଂଖ୍ୟା 12/2024", "ପତ୍ର ସଂଖ୍ୟା ବାର ସ୍ଲାସ୍ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"ପତ୍ର ନଂ: ୪୫/୨୦୨୩", "ପତ୍ର ନଂ: ପଞ୍ଚଚାଳିଶ ସ୍ଲାସ୍ ଦୁଇ ହଜାର ତେଇଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, RangesOfAmountsAndDecimals) {
    // A symbol before the first amount only, and a decimal side, left the range as written
    // before.
    const std::pair<const char *, const char *> cases[] = {
        {"₹10,000-15,000 ଦରମା", "ଦଶ ହଜାର ରୁ ପନ୍ଦର ହଜାର ଟଙ୍କା ଦରମା"},
        {"₹500-₹1000", "ପାଞ୍ଚ ଶହ ଟଙ୍କା ରୁ ଏକ ହଜାର ଟଙ୍କା"},
        {"2.5-3 କିଲୋଗ୍ରାମ", "ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ରୁ ତିନି କିଲୋଗ୍ରାମ"},
        {"1.2–3.4", "ଏକ ଦଶମିକ ଦୁଇ ରୁ ତିନି ଦଶମିକ ଚାରି"},
        {"3-1ରେ", "ତିନି-ଏକରେ"},
    };
    check(cases, "or");
}

// A dash between blanks joins two numbers as one without them does; beside a word it stays,
// and a sum keeps its minus.
TEST(OrSentences, ADashBetweenBlanksBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 – 20", "ଦଶ ରୁ କୋଡ଼ିଏ"},
        {"10 - 15 ଦିନ ଲାଗିବ।", "ଦଶ ରୁ ପନ୍ଦର ଦିନ ଲାଗିବ।"},
        {"୧,୦୦୦ – ୨,୦୦୦", "ଏକ ହଜାର ରୁ ଦୁଇ ହଜାର"},
        {"2.5 - 3", "ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ରୁ ତିନି"},
        {"10 - 20ରେ", "ଦଶ ରୁ କୋଡ଼ିଏରେ"},
        {"ଭାରତ 3 - 1ରେ ଜିତିଲା", "ଭାରତ ତିନି-ଏକରେ ଜିତିଲା"},
        {"ଭାରତ – ପାକିସ୍ତାନ ମ୍ୟାଚ", "ଭାରତ – ପାକିସ୍ତାନ ମ୍ୟାଚ"},
        {"10 – ପାକିସ୍ତାନ", "ଦଶ – ପାକିସ୍ତାନ"},
        {"10 - 5 = 5", "ଦଶ ବିଯୋଗ ପାଞ୍ଚ ସମାନ ପାଞ୍ଚ"},
    };
    check(cases, "or");
}

TEST(OrSentences, AnAmountClosedWithASlashAndADash) {
    // The "/-" that closes a written amount is not said.
    const std::pair<const char *, const char *> cases[] = {
        {"ଶୁଳ୍କ ₹500/- ମାତ୍ର", "ଶୁଳ୍କ ପାଞ୍ଚ ଶହ ଟଙ୍କା ମାତ୍ର"},
        {"Rs.1,500/-", "ଏକ ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା"},
    };
    check(cases, "or");
}

TEST(OrSentences, ALetterAfterASeatsOrAHousesNumber) {
    // After a seat's, a runway's or a house's word a capital closes the number and a case
    // ending may follow, no ampere or litre; elsewhere it stays the unit.
    const std::pair<const char *, const char *> cases[] = {
        {"ସିଟ 11Aରେ ଥିବା ଯାତ୍ରୀ", "ସିଟ ଏଗାର Aରେ ଥିବା ଯାତ୍ରୀ"},
        {"ସିଟ 11Aରୁ", "ସିଟ ଏଗାର Aରୁ"},
        // A zero before the number (crashed).,
        {"ସିଟ 06A", "ସିଟ ଶୂନ୍ୟ ଛଅ A"},
        {"ନଂ. 06L", "ନମ୍ବର ଶୂନ୍ୟ ଛଅ L"},
        // A part's number in groups reads as a code, no lakh.
        {"ପାର୍ଟ ନଂ. 06L 115 562", "ପାର୍ଟ ନମ୍ବର ଶୂନ୍ୟ ଛଅ ଏଲ୍, ଏକ ଏକ ପାଞ୍ଚ, ପାଞ୍ଚ ଛଅ ଦୁଇ"},
        // So does a policy's number after its word (was ଏକ ଶହ ତେଇଶ-...).
        {"ପଲିସି ନଂ. 123-456-789।", "ପଲିସି ନମ୍ବର ଏକ ଦୁଇ ତିନି, ଚାରି ପାଞ୍ଚ ଛଅ, ସାତ ଆଠ ନଅ।"},
        {"ବସ୍ 12A ଓ 5", "ବସ୍ ବାର A ଓ ପାଞ୍ଚ"},
        {"ବୋର୍ଡିଂ Gate 23A, Seat 14A", "ବୋର୍ଡିଂ Gate ତେଇଶ A, Seat ଚଉଦ A"},
        {"ଗେଟ୍ 23A ରୁ ବୋର୍ଡିଂ", "ଗେଟ୍ ତେଇଶ A ରୁ ବୋର୍ଡିଂ"},
        {"ଶ୍ରେଣୀ 5A ର ଛାତ୍ର", "ଶ୍ରେଣୀ ପାଞ୍ଚ A ର ଛାତ୍ର"},
        {"16A ଫ୍ୟୁଜ୍", "ଷୋଳ ଏମ୍ପିୟର୍ ଫ୍ୟୁଜ୍"},
        {"ଧାରା 498A ଓ ଦଫା 304Bରେ ମାମଲା", "ଧାରା ଚାରି ଶହ ଅଠାନବେ A ଓ ଦଫା ତିନି ଶହ ଚାରି Bରେ ମାମଲା"},
        {"ଧାରା ୪୯୮A ଓ ସିଟ ୧୧Aରେ", "ଧାରା ଚାରି ଶହ ଅଠାନବେ A ଓ ସିଟ ଏଗାର Aରେ"},
        {"ରନୱେ 27L", "ରନୱେ ସତାଇଶ L"},
        {"ପ୍ଲାଟଫର୍ମ 3Aରୁ", "ପ୍ଲାଟଫର୍ମ ତିନି Aରୁ"},
        {"5A କରେଣ୍ଟ", "ପାଞ୍ଚ ଏମ୍ପିୟର୍ କରେଣ୍ଟ"},
    };
    check(cases, "or");
}

TEST(OrSentences, AMapsScale) {
    // A colon before a grouped number or one of three digits makes a scale, no clock time;
    // two Odia digits after it are minutes.
    const std::pair<const char *, const char *> cases[] = {
        {"1:50,000 ମାପର ମାନଚିତ୍ର", "ଏକ ଅନୁପାତ ପଚାଶ ହଜାର ମାପର ମାନଚିତ୍ର"},
        {"1:100", "ଏକ ଅନୁପାତ ଶହେ"},
        {"୧:୧୦୦୦୦୦ ମାନଚିତ୍ର", "ଏକ ଅନୁପାତ ଏକ ଲକ୍ଷ ମାନଚିତ୍ର"},
        {"10:30", "ଦଶଟା ତିରିଶ"},
        {"ସେ ୧୨:୩୦ ରେ ଆସିଲେ", "ସେ ବାରଟା ତିରିଶ ରେ ଆସିଲେ"},
        {"୯:୪୫", "ନଅଟା ପଞ୍ଚଚାଳିଶ"},
    };
    check(cases, "or");
}

TEST(OrSentences, ARangeOfVerses) {
    // After chapter and verse a dash and a later verse read as a range of verses.
    const std::pair<const char *, const char *> cases[] = {
        {"ଆଦିପୁସ୍ତକ 1:1-3", "ଆଦିପୁସ୍ତକ ଅଧ୍ୟାୟ ଏକ ପଦ ଏକ ରୁ ତିନି"},
        {"ମାଥିଉ 5:3–12 ପଢ଼ନ୍ତୁ", "ମାଥିଉ ଅଧ୍ୟାୟ ପାଞ୍ଚ ପଦ ତିନି ରୁ ବାର ପଢ଼ନ୍ତୁ"},
    };
    check(cases, "or");
}

TEST(OrSentences, ADecadeWithACaseEnding) {
    // Before ଦଶକ and a case ending glued to it four digits are the decade's year.
    const std::pair<const char *, const char *> cases[] = {
        {"1990 ଦଶକରେ", "ଉନିଶ ଶହ ନବେ ଦଶକରେ"},
        {"1960 ଦଶକର ସଙ୍ଗୀତ", "ଉନିଶ ଶହ ଷାଠିଏ ଦଶକର ସଙ୍ଗୀତ"},
    };
    check(cases, "or");
}

TEST(OrSentences, ANoteWithTheMusicSharpSign) {
    // A note written with the music sharp sign is said with its sharp, as with "#".
    const std::pair<const char *, const char *> cases[] = {
        {"F♯ ମାଇନର", "F ଶାର୍ପ ମାଇନର"},
        {"C♯ ମେଜର", "C ଶାର୍ପ ମେଜର"},
    };
    check(cases, "or");
}

TEST(OrSentences, LaboratoryPharmacyAndDataRateUnits) {
    // Units of the laboratory, of a dose and of a line's speed and a plan's network generations
    // are said, none left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"ଇଞ୍ଜେକସନ 20 mg/ml", "ଇଞ୍ଜେକସନ କୋଡ଼ିଏ ମିଲିଗ୍ରାମ ପ୍ରତି ମିଲିଲିଟର"},
        {"ଶର୍କରା 110 mg/dL", "ଶର୍କରା ଏକ ଶହ ଦଶ ମିଲିଗ୍ରାମ ପ୍ରତି ଡେସିଲିଟର"},
        {"ହିମୋଗ୍ଲୋବିନ 13.5 g/dL", "ହିମୋଗ୍ଲୋବିନ ତେର ଦଶମିକ ପାଞ୍ଚ ଗ୍ରାମ ପ୍ରତି ଡେସିଲିଟର"},
        {"ଇଞ୍ଜିନ 1197 cc", "ଇଞ୍ଜିନ ଏକ ହଜାର ଏକ ଶହ ସତାନବେ ସିସି"},
        {"ମାଇଲେଜ 22 କିମି/ଲି, 80 କିମି/ଘଣ୍ଟା ବେଗରେ", "ମାଇଲେଜ ବାଇଶ କିଲୋମିଟର ପ୍ରତି ଲିଟର, ଅଶୀ କିଲୋମିଟର ପ୍ରତି ଘଣ୍ଟା ବେଗରେ"},
        {"50MP କ୍ୟାମେରା ଓ 12 MP ସେଲଫି", "ପଚାଶ ମେଗାପିକ୍ସେଲ କ୍ୟାମେରା ଓ ବାର ମେଗାପିକ୍ସେଲ ସେଲଫି"},
        {"1080p ଭିଡିଓ", "ଏକ ହଜାର ଅଶୀ p ଭିଡିଓ"},
        {"15.6\" ଡିସପ୍ଲେ ଓ 32\" ଟିଭି", "ପନ୍ଦର ଦଶମିକ ଛଅ ଇଞ୍ଚ୍ ଡିସପ୍ଲେ ଓ ବତିଶ ଇଞ୍ଚ୍ ଟିଭି"},
        {"୬.୭\" ସ୍କ୍ରିନ", "ଛଅ ଦଶମିକ ସାତ ଇଞ୍ଚ୍ ସ୍କ୍ରିନ"},
        {"ସେ କହିଲେ, \"ମୁଁ 20\"", "ସେ କହିଲେ, \"ମୁଁ କୋଡ଼ିଏ\""},
        {"ସର୍ବାଧିକ 4 g/day", "ସର୍ବାଧିକ ଚାରି ଗ୍ରାମ ପ୍ରତି ଦିନ"},
        {"0.1 mol/L ଦ୍ରବଣ", "ଶୂନ୍ୟ ଦଶମିକ ଏକ ମୋଲ୍ ପ୍ରତି ଲିଟର ଦ୍ରବଣ"},
        {"100 Mbit/s ବେଗ", "ଶହେ ମେଗାବିଟ୍ ପ୍ରତି ସେକେଣ୍ଡ ବେଗ"},
        {"PM10 ସ୍ତର 120 µg/m³।", "ପି ଏମ୍ ଦଶ ସ୍ତର ଏକ ଶହ କୋଡ଼ିଏ ମାଇକ୍ରୋଗ୍ରାମ ପ୍ରତି ଘନ ମିଟର।"},
        {"ପଲିସି ନମ୍ବର 123456789।", "ପଲିସି ନମ୍ବର ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ।"},
        {"IP 1.2.3.4:80", "IP ଏକ ଡଟ୍ ଦୁଇ ଡଟ୍ ତିନି ଡଟ୍ ଚାରି କୋଲନ୍ ଅଶୀ"},
        {"250 kcal/100 g", "ଦୁଇ ଶହ ପଚାଶ କିଲୋକ୍ୟାଲୋରୀ / ଶହେ ଗ୍ରାମ"},
        {"ୱାଇନ 75 cl, ବେଗ 20 kn, NO₂ 40 ppm।", "ୱାଇନ ପଞ୍ଚସତୁରୀ ସେଣ୍ଟିଲିଟର, ବେଗ କୋଡ଼ିଏ ନଟ୍, ଏନ୍ ଓ ଦୁଇ ଚାଳିଶ ପିପିଏମ୍।"},
        {"ତାରାର ଉଜ୍ଜ୍ୱଳତା 4.3 mag", "ତାରାର ଉଜ୍ଜ୍ୱଳତା ଚାରି ଦଶମିକ ତିନି ମ୍ୟାଗ୍ନିଚ୍ୟୁଡ୍"},
        // A price per kilowatt hour or square metre, its decimals as many as written.
        {"85 ବର୍ଗ ମି. ଫ୍ଲାଟ୍", "ପଞ୍ଚାଶୀ ବର୍ଗ ମିଟର ଫ୍ଲାଟ୍"},
        {"ଦାମ ₹4,500/sq ft", "ଦାମ ଚାରି ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା ପ୍ରତି ବର୍ଗଫୁଟ"},
        {"TSH 2.5 mIU/l", "TSH ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ମିଲି ଇଣ୍ଟରନ୍ୟାସନାଲ ୟୁନିଟ୍ ପ୍ରତି ଲିଟର"},
        {"ଦର ₹7.50/kWh", "ଦର ସାତ ଟଙ୍କା ପଚାଶ ପଇସା ପ୍ରତି କିଲୋୱାଟ୍-ଘଣ୍ଟା"},
        {"₹0.1234/kWh", "ଶୂନ୍ୟ ଦଶମିକ ଏକ ଦୁଇ ତିନି ଚାରି ଟଙ୍କା ପ୍ରତି କିଲୋୱାଟ୍-ଘଣ୍ଟା"},
        {"ଦାମ ₹5,500/m²", "ଦାମ ପାଞ୍ଚ ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା ପ୍ରତି ବର୍ଗ ମିଟର"},
        {"CO₂ 142 g/km, ବର୍ଷା 15 l/m²", "ସି ଓ ଦୁଇ ଏକ ଶହ ବୟାଳିଶ ଗ୍ରାମ ପ୍ରତି କିଲୋମିଟର, ବର୍ଷା ପନ୍ଦର ଲିଟର ପ୍ରତି ବର୍ଗ ମିଟର"},
        {"ଇନସୁଲିନ୍ 10 IU, 85 kW (116 PS)", "ଇନସୁଲିନ୍ ଦଶ ଇଣ୍ଟରନ୍ୟାସନାଲ ୟୁନିଟ୍, ପଞ୍ଚାଶୀ କିଲୋୱାଟ୍ (ଏକ ଶହ ଷୋଳ ପିଏସ୍)"},
        {"10 N ବଳ", "ଦଶ ନିଉଟନ୍ ବଳ"},
        {"101.3 kPa", "ଏକ ଶହ ଏକ ଦଶମିକ ତିନି କିଲୋପାସ୍କାଲ୍"},
        {"1 atm", "ଏକ ବାୟୁମଣ୍ଡଳ"},
        {"500 nm", "ପାଞ୍ଚ ଶହ ନାନୋମିଟର"},
        {"4.7 kΩ", "ଚାରି ଦଶମିକ ସାତ କିଲୋ ଓହମ୍"},
        // Nanofarads and kilojoules per mole (were nF and kJ/mol).
        {"100 nF", "ଶହେ ନାନୋଫାରାଡ୍"},
        {"10 g/m² ସାର", "ଦଶ ଗ୍ରାମ ପ୍ରତି ବର୍ଗ ମିଟର ସାର"},
        {"ΔH = −286 kJ/mol", "ଡେଲ୍ଟା H ସମାନ ଋଣ ଦୁଇ ଶହ ଛିଆଶୀ କିଲୋଜୁଲ୍ ପ୍ରତି ମୋଲ୍"},
        {"1.5 GB/day ଡାଟା", "ଏକ ଦଶମିକ ପାଞ୍ଚ ଗିଗାବାଇଟ୍ ପ୍ରତି ଦିନ ଡାଟା"},
        {"4G/5G ନେଟୱର୍କ", "ଚାରି G/ପାଞ୍ଚ G ନେଟୱର୍କ"},
        {"4G/LTE", "ଚାରି G/LTE"},
    };
    check(cases, "or");
}

TEST(OrSentences, SchoolMathematicsSigns) {
    // The numbers in a bracket after letters, a square root, infinity, a factorial before an
    // equals sign, a times sign before a power or an amount and a unit after a power of ten are
    // said; an exclamation mark after a number elsewhere stays a mark.
    const std::pair<const char *, const char *> cases[] = {
        {"gcd(12, 18) = 6", "gcd(ବାର, ଅଠର) ସମାନ ଛଅ"},
        {"ସେଟ ସ୍କୋର 6–4, 7–6(5)", "ସେଟ ସ୍କୋର ଛଅ-ଚାରି, ସାତ-ଛଅ(ପାଞ୍ଚ)"},
        {"6–7(3) ସେଟ", "ଛଅ-ସାତ(ତିନି) ସେଟ"},
        {"f(2) = 5", "ଏଫ୍ ଦୁଇ ସମାନ ପାଞ୍ଚ"},
        // A footnote's mark glued to a word was left in digits.
        {"ଗବେଷଣା[12] ଦର୍ଶାଏ।", "ଗବେଷଣା[ବାର] ଦର୍ଶାଏ।"},
        {"√16 = 4", "ଷୋଳର ବର୍ଗମୂଳ ସମାନ ଚାରି"},
        {"∠ABC = 90°", "କୋଣ A B C ସମାନ ନବେ ଡିଗ୍ରୀ"},
        {"1 ପିଲା 1 ପ୍ରଶ୍ନ ପଚାରିଲା", "ଏକ ପିଲା ଏକ ପ୍ରଶ୍ନ ପଚାରିଲା"},
        {"x → ∞", "x → ଅସୀମ"},
        {"5! = 120", "ପାଞ୍ଚ ଫ୍ୟାକ୍ଟୋରିଆଲ୍ ସମାନ ଏକ ଶହ କୋଡ଼ିଏ"},
        {"5! ଜିତିଲୁ", "ପାଞ୍ଚ! ଜିତିଲୁ"},
        {"12 × ₹250", "ବାର ଗୁଣନ ଦୁଇ ଶହ ପଚାଶ ଟଙ୍କା"},
        {"ଦିନକୁ 2 x 500 mg", "ଦିନକୁ ଦୁଇଟି, ପ୍ରତ୍ୟେକଟି ପାଞ୍ଚ ଶହ ମିଲିଗ୍ରାମ"},
        {"2 × 22 kW ଚାର୍ଜର", "ଦୁଇଟି, ପ୍ରତ୍ୟେକଟି ବାଇଶ କିଲୋୱାଟ୍ ଚାର୍ଜର"},
        {"3 × 4 = 12", "ତିନି ଗୁଣନ ଚାରି ସମାନ ବାର"},
        {"6.022 × 10²³", "ଛଅ ଦଶମିକ ଶୂନ୍ୟ ଦୁଇ ଦୁଇ ଗୁଣନ ଦଶ ଘାତ ତେଇଶ"},
        {"5 × 10⁶ km", "ପାଞ୍ଚ ଗୁଣନ ଦଶ ଘାତ ଛଅ କିଲୋମିଟର"},
        {"10⁻³ m", "ଦଶ ଘାତ ଋଣ ତିନି ମିଟର"},
    };
    check(cases, "or");
}

TEST(OrSentences, PricesPerKilometrePowersFormulasAndQuarters) {
    // A price per kilometre or minute, a negative power, a formula of several elements and a
    // quarter of a year are read, none left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"₹0.30/km", "ତିରିଶ ପଇସା ପ୍ରତି କିଲୋମିଟର"},
        {"₹1/min", "ଏକ ଟଙ୍କା ପ୍ରତି ମିନିଟ"},
        {"1.6 × 10⁻¹⁹", "ଏକ ଦଶମିକ ଛଅ ଗୁଣନ ଦଶ ଘାତ ଋଣ ଊଣେଇଶ"},
        {"10⁻³", "ଦଶ ଘାତ ଋଣ ତିନି"},
        {"H2SO4", "ଏଚ୍ ଦୁଇ ଏସ୍ ଓ ଚାରି"},
        {"H₂SO₄", "ଏଚ୍ ଦୁଇ ଏସ୍ ଓ ଚାରି"},
        {"C6H12O6", "ସି ଛଅ ଏଚ୍ ବାର ଓ ଛଅ"},
        {"K2Cr2O7", "କେ ଦୁଇ ସି ଆର୍ ଦୁଇ ଓ ସାତ"},
        {"Q1/2026 ରିପୋର୍ଟ", "Q ଏକ ଦୁଇ ହଜାର ଛବିଶ ରିପୋର୍ଟ"},
        {"FY2024-25", "FY ଦୁଇ ହଜାର ଚଉବିଶ ରୁ ପଚିଶ"},
        {"FY2023/24 ବଜେଟ", "FY ଦୁଇ ହଜାର ତେଇଶ ରୁ ଚଉବିଶ ବଜେଟ"},
        // A season's two years too (was ... ସ୍ଲାସ୍ ଚଉବିଶ); a case's number and year keep the slash.
        {"2023/24 ସିଜନରେ", "ଦୁଇ ହଜାର ତେଇଶ ରୁ ଚଉବିଶ ସିଜନରେ"},
        {"ସିଜନ 2023/2024", "ସିଜନ ଦୁଇ ହଜାର ତେଇଶ ରୁ ଦୁଇ ହଜାର ଚଉବିଶ"},
        {"ଆଇନ 2023/25", "ଆଇନ ଦୁଇ ହଜାର ତେଇଶ ସ୍ଲାସ୍ ପଚିଶ"},
    };
    check(cases, "or");
}

// "a ≠ b" is said with the relation after the second number.
TEST(OrSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "ପାଞ୍ଚ ତିନି ସହ ସମାନ ନୁହେଁ"},
        {"2 ≠ 1000", "ଦୁଇ ଏକ ହଜାର ସହ ସମାନ ନୁହେଁ"},
        {"a ≠ b", "a b ସହ ସମାନ ନୁହେଁ"},
        {"x ≠ 3", "x ତିନି ସହ ସମାନ ନୁହେଁ"},
    };
    check(cases, "or");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(OrSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ ଓ 5×10³", "ଛଅ ଦଶମିକ ଶୂନ୍ୟ ଦୁଇ ଗୁଣନ ଦଶ ଘାତ ତେଇଶ ଓ ପାଞ୍ଚ ଗୁଣନ ଦଶ ଘାତ ତିନି"},
        {"1.6×10⁻¹⁹", "ଏକ ଦଶମିକ ଛଅ ଗୁଣନ ଦଶ ଘାତ ଋଣ ଊଣେଇଶ"},
        {"1.6×10⁻¹⁹ C", "ଏକ ଦଶମିକ ଛଅ ଗୁଣନ ଦଶ ଘାତ ଋଣ ଊଣେଇଶ କୁଲମ୍ବ"},
        {"3 × 10⁸ m/s", "ତିନି ଗୁଣନ ଦଶ ଘାତ ଆଠ ମିଟର ପ୍ରତି ସେକେଣ୍ଡ"},
        {"3/4 = 0.75", "ତିନି ଚତୁର୍ଥାଂଶ ସମାନ ଶୂନ୍ୟ ଦଶମିକ ସାତ ପାଞ୍ଚ"},
        {"E=mc²", "E ସମାନ m c ସ୍କୋୟାର"},
        {"y=x³", "y ସମାନ x କ୍ୟୁବ୍"},
        {"id=5", "id=5"},
        {"ଯଦି x=3 ତେବେ y=5 ହେବ।", "ଯଦି x ସମାନ ତିନି ତେବେ y ସମାନ ପାଞ୍ଚ ହେବ।"},
        {"x=2.5", "x ସମାନ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ"},
    };
    check(cases, "or");
}

// A minus sign between numbers is a difference, as is a hyphen or an en dash glued between the
// numbers of an equation; a minus before a number is its sign.
TEST(OrSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "ପାଞ୍ଚ ବିଯୋଗ ତିନି"},
        {"10-3=7", "ଦଶ ବିଯୋଗ ତିନି ସମାନ ସାତ"},
        {"10–3=7", "ଦଶ ବିଯୋଗ ତିନି ସମାନ ସାତ"},
        {"2.5-1=1.5", "ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ବିଯୋଗ ଏକ ସମାନ ଏକ ଦଶମିକ ପାଞ୍ଚ"},
        {"୧୦ − ୨.୫", "ଦଶ ବିଯୋଗ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ"},
        {"−5", "ଋଣ ପାଞ୍ଚ"},
    };
    check(cases, "or");
}

// A solidus between spaced numbers of an equation is the division sign.
TEST(OrSentences, DivisionSlashInAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 / 2 = 5", "ଦଶ ଭାଗ ଦୁଇ ସମାନ ପାଞ୍ଚ"},
        {"7.5 / 2.5 = 3", "ସାତ ଦଶମିକ ପାଞ୍ଚ ଭାଗ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ସମାନ ତିନି"},
        {"ଉତ୍ତର: 100 / 4 = 25।", "ଉତ୍ତର: ଶହେ ଭାଗ ଚାରି ସମାନ ପଚିଶ।"},
    };
    check(cases, "or");
}

// A counting word on the second number of a range goes on after it, and a unit's
// abbreviation is read with or without its last point.
TEST(OrSentences, ARecipesCountsAndUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"୨-୩ଟି ଅଣ୍ଡା", "ଦୁଇ ରୁ ତିନିଟି ଅଣ୍ଡା"},
        {"5-10 ଜଣ", "ପାଞ୍ଚ ରୁ ଦଶ ଜଣ"},
        {"୩ଟି ଅଣ୍ଡା", "ତିନିଟି ଅଣ୍ଡା"},
        {"୫ କି.ମି ଦୂର", "ପାଞ୍ଚ କିଲୋମିଟର ଦୂର"},
        {"୫ କି.ମି. ଦୂର", "ପାଞ୍ଚ କିଲୋମିଟର ଦୂର"},
        {"୨ କି.ଗ୍ରା ଚାଉଳ", "ଦୁଇ କିଲୋଗ୍ରାମ ଚାଉଳ"},
        {"୧୦ ସେ.ମି", "ଦଶ ସେଣ୍ଟିମିଟର"},
    };
    check(cases, "or");
}

// An inch mark after a number is the inch; after a coordinate's minutes it stays seconds.
TEST(OrSentences, ScreenSizesInInches) {
    const std::pair<const char *, const char *> cases[] = {
        {"27″ ମନିଟର", "ସତାଇଶ ଇଞ୍ଚ୍ ମନିଟର"},
        {"(55″ ଟିଭି)", "(ପଞ୍ଚାବନ ଇଞ୍ଚ୍ ଟିଭି)"},
        {"48°51′24″N", "ଅଠଚାଳିଶ ଡିଗ୍ରୀ ଏକାବନ ମିନିଟ୍ ଚଉବିଶ ସେକେଣ୍ଡ ଉତ୍ତର"},
    };
    check(cases, "or");
}

TEST(OrSentences, MegawattHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"ବାର୍ଷିକ 3 MWh ବିଦ୍ୟୁତ୍", "ବାର୍ଷିକ ତିନି ମେଗାୱାଟ୍-ଘଣ୍ଟା ବିଦ୍ୟୁତ୍"},
        {"1 MWh", "ଏକ ମେଗାୱାଟ୍-ଘଣ୍ଟା"},
    };
    check(cases, "or");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(OrSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        // A minute of added time: its plus said, its mark not.
        {"ଗୋଲ୍ 45+2′ ମିନିଟରେ।", "ଗୋଲ୍ ପଞ୍ଚଚାଳିଶ ପ୍ଲସ୍ ଦୁଇ ମିନିଟରେ।"},
        // A minute by a match's word reads as the ordinal minute, its mark not (was ନବେ'); a
        // height in feet keeps its mark.
        {"ଗୋଲ୍ 90' ମିନିଟରେ।", "ଗୋଲ୍ ନବେତମ ମିନିଟରେ।"},
        // And with the ordinal's ending written apart after the mark (was ଊଣାନବେ' ତମ).
        {"89' ତମ ମିନିଟରେ ଗୋଲ୍।", "ଊଣାନବେତମ ମିନିଟରେ ଗୋଲ୍।"},
        {"ମେସି 90′ ଗୋଲ୍ କଲେ।", "ମେସି ନବେତମ ମିନିଟରେ ଗୋଲ୍ କଲେ।"},
        {"ଉଚ୍ଚତା 5' ଅଟେ।", "ଉଚ୍ଚତା ପାଞ୍ଚ' ଅଟେ।"},
        // A film's runtime by its mark reads in minutes (was ଏକ ଶହ ପଞ୍ଚତିରିଶ').
        {"ଚଳଚ୍ଚିତ୍ରର ଅବଧି 135'।", "ଚଳଚ୍ଚିତ୍ରର ଅବଧି ଏକ ଶହ ପଞ୍ଚତିରିଶ ମିନିଟ୍।"},
        // Minutes and seconds before a minute's word, no clock (was ତିନିଟା ପଞ୍ଚଚାଳିଶ); a fertiliser's
        // ratio is no date (was ଦଶ ଅକ୍ଟୋବର ଦଶ).
        {"ଗୀତ 3:45 ମିନିଟ୍।", "ଗୀତ ତିନି ମିନିଟ୍ ପଞ୍ଚଚାଳିଶ ସେକେଣ୍ଡ।"},
        {"NPK 10-10-10 ସାର।", "NPK ଦଶ, ଦଶ, ଦଶ ସାର।"},
        // A rating's star and an order's sign before its code are said (were 4.7★ and #).
        {"ରେଟିଂ 4.7★, ଅର୍ଡର #A-1042।", "ରେଟିଂ ଚାରି ଦଶମିକ ସାତ ଷ୍ଟାର, ଅର୍ଡର ନମ୍ବର ଏ ଏକ ଶୂନ୍ୟ ଚାରି ଦୁଇ।"},
        // An audio's bit depth and its rate read apart (was 24-bit/96 kHz); so does a bit depth
        // alone (was 128-bit).
        {"24-bit/96 kHz ଅଡିଓ।", "ଚଉବିଶ bit / ଛିଆନବେ କିଲୋହର୍ଟ୍ଜ୍ ଅଡିଓ।"},
        {"128-bit ଏନକ୍ରିପସନ୍", "ଏକ ଶହ ଅଠାଇଶ bit ଏନକ୍ରିପସନ୍"},
        // A rate per year after a percent and a count per square kilometre (were p.a. and left as
        // written).
        {"ସୁଧ ହାର 8.5% p.a.", "ସୁଧ ହାର ଆଠ ଦଶମିକ ପାଞ୍ଚ ପ୍ରତିଶତ ପ୍ରତି ବର୍ଷ."},
        // The word of a number is said once before its sign (was ନମ୍ବର ସଂଖ୍ୟା ...).
        {"ଅର୍ଡର ନମ୍ବର #40512", "ଅର୍ଡର ନମ୍ବର ଚାଳିଶ ହଜାର ପାଞ୍ଚ ଶହ ବାର"},
        {"ଜିଲ୍ଲାର ଜନସାନ୍ଦ୍ରତା 382/km²।", "ଜିଲ୍ଲାର ଜନସାନ୍ଦ୍ରତା ପ୍ରତି ବର୍ଗ କିଲୋମିଟରରେ ତିନି ଶହ ବୟାଶୀ।"},
        {"45+2′5", "ପଞ୍ଚଚାଳିଶ ଯୋଗ ଦୁଇ ଫୁଟ ପାଞ୍ଚ ଇଞ୍ଚ"},
        // A range of signed temperatures glued to its ellipsis reads each number.
        {"ତାପମାତ୍ରା −3…+5°।", "ତାପମାତ୍ରା ଋଣ ତିନି… ପ୍ଲସ୍ ପାଞ୍ଚ ଡିଗ୍ରୀ।"},
        {"ଭାରତ 50 ଓଭରରେ 287/6 ରନ କଲା।", "ଭାରତ ପଚାଶ ଓଭରରେ ଛଅ ୱିକେଟରେ ଦୁଇ ଶହ ସତାଶୀ ରନ କଲା।"},
        {"ଚାଉଳ ଦର ₹40 ପ୍ରତି କିଲୋ।", "ଚାଉଳ ଦର ଚାଳିଶ ଟଙ୍କା ପ୍ରତି କିଲୋ।"},
        {"ଭୁବନେଶ୍ୱରରେ 15 ଅଗଷ୍ଟ 2024ରେ ତାପମାତ୍ରା 38°C ରହିଥିଲା।",
         "ଭୁବନେଶ୍ୱରରେ ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶରେ ତାପମାତ୍ରା ଅଠତିରିଶ ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିଥିଲା।"},
        {"ଟ୍ରେନ ସକାଳ 6:30ରେ ଛାଡ଼ିବ।", "ଟ୍ରେନ ସକାଳ ଛଅଟା ତିରିଶରେ ଛାଡ଼ିବ।"},
        {"5 କିଲୋ ଚାଉଳ ₹250ରେ ମିଳୁଛି।", "ପାଞ୍ଚ କିଲୋ ଚାଉଳ ଦୁଇ ଶହ ପଚାଶ ଟଙ୍କାରେ ମିଳୁଛି।"},
        {"ଭାରତ ମ୍ୟାଚ 3-1ରେ ଜିତିଲା।", "ଭାରତ ମ୍ୟାଚ ତିନି-ଏକରେ ଜିତିଲା।"},
        {"ପେଟ୍ରୋଲ ଦର 2.5% ବଢ଼ିଛି।", "ପେଟ୍ରୋଲ ଦର ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ପ୍ରତିଶତ ବଢ଼ିଛି।"},
        {"ତାଙ୍କ ଜନ୍ମ 1947ରେ ହୋଇଥିଲା।", "ତାଙ୍କ ଜନ୍ମ ଉନିଶ ଶହ ସତଚାଳିଶରେ ହୋଇଥିଲା।"},
        {"ମେଳା 10-12 ମାର୍ଚ୍ଚ ପର୍ଯ୍ୟନ୍ତ ଚାଲିବ।", "ମେଳା ଦଶ ରୁ ବାର ମାର୍ଚ୍ଚ ପର୍ଯ୍ୟନ୍ତ ଚାଲିବ।"},
        {"ଘର ନଂ. 24, ସେକ୍ଟର 15, କଟକ", "ଘର ନମ୍ବର ଚଉବିଶ, ସେକ୍ଟର ପନ୍ଦର, କଟକ"},
        {"ଏହା 21ତମ ଶତାବ୍ଦୀର ବଡ଼ ସମସ୍ୟା।", "ଏହା ଏକୋଇଶତମ ଶତାବ୍ଦୀର ବଡ଼ ସମସ୍ୟା।"},
        {"200 ଗ୍ରାମ ଚିନି ଓ ½ ଲିଟର କ୍ଷୀର ନିଅନ୍ତୁ।", "ଦୁଇ ଶହ ଗ୍ରାମ ଚିନି ଓ ଅଧା ଲିଟର କ୍ଷୀର ନିଅନ୍ତୁ।"},
        {"ସେ 2.5 ଲକ୍ଷ ଭୋଟ ପାଇଲେ।", "ସେ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ଲକ୍ଷ ଭୋଟ ପାଇଲେ।"},
        {"ଟିକେଟ ₹1,500 ଜଣପିଛା।", "ଟିକେଟ ଏକ ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା ଜଣପିଛା।"},
        {"ଗତ 24 ଘଣ୍ଟାରେ 40 ମିମି ବର୍ଷା ହୋଇଛି।", "ଗତ ଚଉବିଶ ଘଣ୍ଟାରେ ଚାଳିଶ ମିଲିମିଟର ବର୍ଷା ହୋଇଛି।"},
        {"ସକାଳ 9ଟାରୁ ସନ୍ଧ୍ୟା 5ଟା ପର୍ଯ୍ୟନ୍ତ", "ସକାଳ ନଅଟାରୁ ସନ୍ଧ୍ୟା ପାଞ୍ଚଟା ପର୍ଯ୍ୟନ୍ତ"},
        {"ସେ 45 ବଲରେ 82 ରନ କଲେ।", "ସେ ପଞ୍ଚଚାଳିଶ ବଲରେ ବୟାଶୀ ରନ କଲେ।"},
        {"ଆଜି ଭୁବନେଶ୍ୱରର ସର୍ବାଧିକ ତାପମାତ୍ରା 42°C ରହିଲା।", "ଆଜି ଭୁବନେଶ୍ୱରର ସର୍ବାଧିକ ତାପମାତ୍ରା ବୟାଳିଶ ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିଲା।"},
        {"1 ଏପ୍ରିଲ 1936ରେ ଓଡ଼ିଶା ପ୍ରଦେଶ ଗଠିତ ହେଲା।", "ଏକ ଏପ୍ରିଲ ଉନିଶ ଶହ ଛତିଶରେ ଓଡ଼ିଶା ପ୍ରଦେଶ ଗଠିତ ହେଲା।"},
        {"ଟ୍ରେନ ସକାଳ 6:45ରେ ଛାଡ଼ିବ।", "ଟ୍ରେନ ସକାଳ ଛଅଟା ପଞ୍ଚଚାଳିଶରେ ଛାଡ଼ିବ।"},
        {"ପେଟ୍ରୋଲ ଦର ₹101.50 ପ୍ରତି ଲିଟର।", "ପେଟ୍ରୋଲ ଦର ଏକ ଶହ ଏକ ଟଙ୍କା ପଚାଶ ପଇସା ପ୍ରତି ଲିଟର।"},
        {"ସେ ପରୀକ୍ଷାରେ 1ମ ହେଲା।", "ସେ ପରୀକ୍ଷାରେ ପ୍ରଥମ ହେଲା।"},
        {"20ଶ ଶତାବ୍ଦୀରେ ବହୁତ ପରିବର୍ତ୍ତନ ହେଲା।", "ବିଂଶ ଶତାବ୍ଦୀରେ ବହୁତ ପରିବର୍ତ୍ତନ ହେଲା।"},
        {"ଠିକଣା: ଘର ନଂ. 24, ସେକ୍ଟର 15, ଭୁବନେଶ୍ୱର।", "ଠିକଣା: ଘର ନମ୍ବର ଚଉବିଶ, ସେକ୍ଟର ପନ୍ଦର, ଭୁବନେଶ୍ୱର।"},
        {"ମେଳା 10-12 ଜାନୁଆରୀରେ ହେବ।", "ମେଳା ଦଶ ରୁ ବାର ଜାନୁଆରୀରେ ହେବ।"},
        {"ଭୁବନେଶ୍ୱରରେ ଆଜି ସର୍ବାଧିକ ତାପମାତ୍ରା 42°C ରହିଲା।", "ଭୁବନେଶ୍ୱରରେ ଆଜି ସର୍ବାଧିକ ତାପମାତ୍ରା ବୟାଳିଶ ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିଲା।"},
        {"ସଭା ସକାଳ 10:30ରେ ଆରମ୍ଭ ହେବ।", "ସଭା ସକାଳ ଦଶଟା ତିରିଶରେ ଆରମ୍ଭ ହେବ।"},
        {"ଚାଉଳ 40 ଟଙ୍କା କିଲୋ ବିକ୍ରି ହେଉଛି।", "ଚାଉଳ ଚାଳିଶ ଟଙ୍କା କିଲୋ ବିକ୍ରି ହେଉଛି।"},
        {"2 କପ ଅଟା ଓ 1 ଚାମଚ ଲୁଣ ନିଅନ୍ତୁ।", "ଦୁଇ କପ ଅଟା ଓ ଏକ ଚାମଚ ଲୁଣ ନିଅନ୍ତୁ।"},
        {"ମୁଦ୍ରାସ୍ଫୀତି 6.5% ବଢ଼ିଛି।", "ମୁଦ୍ରାସ୍ଫୀତି ଛଅ ଦଶମିକ ପାଞ୍ଚ ପ୍ରତିଶତ ବଢ଼ିଛି।"},
        {"ଆବେଦନ 15/06/2024 ସୁଦ୍ଧା ଦାଖଲ କରନ୍ତୁ।", "ଆବେଦନ ପନ୍ଦର ଜୁନ ଦୁଇ ହଜାର ଚଉବିଶ ସୁଦ୍ଧା ଦାଖଲ କରନ୍ତୁ।"},
        {"ପରୀକ୍ଷା 10ରୁ 15 ଏପ୍ରିଲ ଯାଏଁ ହେବ।", "ପରୀକ୍ଷା ଦଶରୁ ପନ୍ଦର ଏପ୍ରିଲ ଯାଏଁ ହେବ।"},
        {"ସେ ₹2,50,000 ଋଣ ନେଇଛନ୍ତି।", "ସେ ଦୁଇ ଲକ୍ଷ ପଚାଶ ହଜାର ଟଙ୍କା ଋଣ ନେଇଛନ୍ତି।"},
        {"କଟକରେ 80 ମିମି ବର୍ଷା ହୋଇଛି।", "କଟକରେ ଅଶୀ ମିଲିମିଟର ବର୍ଷା ହୋଇଛି।"},
        {"ଭୁବନେଶ୍ୱରରେ ଆଜି ସର୍ବାଧିକ ତାପମାତ୍ରା 42 ଡିଗ୍ରୀ ସେଲସିୟସ ରହିଥିଲା।", "ଭୁବନେଶ୍ୱରରେ ଆଜି ସର୍ବାଧିକ ତାପମାତ୍ରା ବୟାଳିଶ ଡିଗ୍ରୀ ସେଲସିୟସ ରହିଥିଲା।"},
        {"ଟ୍ରେନ ସକାଳ 6:30ରେ ଛାଡିବ।", "ଟ୍ରେନ ସକାଳ ଛଅଟା ତିରିଶରେ ଛାଡିବ।"},
        {"ଚାଉଳ ଦର କିଲୋ ପ୍ରତି ₹40।", "ଚାଉଳ ଦର କିଲୋ ପ୍ରତି ଚାଳିଶ ଟଙ୍କା।"},
        {"ଭାରତ 3-1ରେ ମ୍ୟାଚ ଜିତିଲା।", "ଭାରତ ତିନି-ଏକରେ ମ୍ୟାଚ ଜିତିଲା।"},
        {"1 ଅପ୍ରେଲ 1936ରେ ଓଡ଼ିଶା ସ୍ୱତନ୍ତ୍ର ପ୍ରଦେଶ ହେଲା।", "ଏକ ଅପ୍ରେଲ ଉନିଶ ଶହ ଛତିଶରେ ଓଡ଼ିଶା ସ୍ୱତନ୍ତ୍ର ପ୍ରଦେଶ ହେଲା।"},
        {"500 ଗ୍ରାମ ଚିନି ଓ 2ଟି ଅଣ୍ଡା ନିଅନ୍ତୁ।", "ପାଞ୍ଚ ଶହ ଗ୍ରାମ ଚିନି ଓ ଦୁଇଟି ଅଣ୍ଡା ନିଅନ୍ତୁ।"},
        {"ମୁଦ୍ରାସ୍ଫୀତି 5.2% ରହିଛି।", "ମୁଦ୍ରାସ୍ଫୀତି ପାଞ୍ଚ ଦଶମିକ ଦୁଇ ପ୍ରତିଶତ ରହିଛି।"},
        {"ଫୋନ: 94370 12345", "ଫୋନ: ନଅ ଚାରି ତିନି ସାତ ଶୂନ୍ୟ ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ"},
        {"10-12 ଦିନରେ କାମ ଶେଷ ହେବ।", "ଦଶ ରୁ ବାର ଦିନରେ କାମ ଶେଷ ହେବ।"},
        {"ମେଳାରେ 1,25,000 ଲୋକ ଆସିଥିଲେ।", "ମେଳାରେ ଏକ ଲକ୍ଷ ପଚିଶ ହଜାର ଲୋକ ଆସିଥିଲେ।"},
        {"ଦୋକାନ ସକାଳ 10ଟାରୁ ରାତି 9ଟା ପର୍ଯ୍ୟନ୍ତ ଖୋଲା ରହିବ।", "ଦୋକାନ ସକାଳ ଦଶଟାରୁ ରାତି ନଅଟା ପର୍ଯ୍ୟନ୍ତ ଖୋଲା ରହିବ।"},
        {"2023-24 ଆର୍ଥିକ ବର୍ଷରେ ଲାଭ ବଢ଼ିଲା।", "ଦୁଇ ହଜାର ତେଇଶ-ଚଉବିଶ ଆର୍ଥିକ ବର୍ଷରେ ଲାଭ ବଢ଼ିଲା।"},
        {"ଆଜି ଭୁବନେଶ୍ୱରର ତାପମାତ୍ରା 38 ଡିଗ୍ରୀ ସେଲସିୟସ ରହିଲା।", "ଆଜି ଭୁବନେଶ୍ୱରର ତାପମାତ୍ରା ଅଠତିରିଶ ଡିଗ୍ରୀ ସେଲସିୟସ ରହିଲା।"},
        {"ଟ୍ରେନ ସକାଳ 7:45ରେ ଛାଡ଼ିବ।", "ଟ୍ରେନ ସକାଳ ସାତଟା ପଞ୍ଚଚାଳିଶରେ ଛାଡ଼ିବ।"},
        {"ଭାରତ 50 ଓଭରରେ 325/6 ରନ କଲା।", "ଭାରତ ପଚାଶ ଓଭରରେ ଛଅ ୱିକେଟରେ ତିନି ଶହ ପଚିଶ ରନ କଲା।"},
        {"250 ଗ୍ରାମ ଚିନି ଏବଂ 2 କପ କ୍ଷୀର ନିଅନ୍ତୁ।", "ଦୁଇ ଶହ ପଚାଶ ଗ୍ରାମ ଚିନି ଏବଂ ଦୁଇ କପ କ୍ଷୀର ନିଅନ୍ତୁ।"},
        {"ଯୋଜନାରେ ₹1,200 କୋଟି ଖର୍ଚ୍ଚ ହେବ।", "ଯୋଜନାରେ ଏକ ହଜାର ଦୁଇ ଶହ କୋଟି ଟଙ୍କା ଖର୍ଚ୍ଚ ହେବ।"},
        {"15 ଅଗଷ୍ଟ 2024ରେ ପତାକା ଉତ୍ତୋଳନ ହେବ।", "ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ଚଉବିଶରେ ପତାକା ଉତ୍ତୋଳନ ହେବ।"},
        {"ବର୍ଷା ସମ୍ଭାବନା 60-70%।", "ବର୍ଷା ସମ୍ଭାବନା ଷାଠିଏ ରୁ ସତୁରୀ ପ୍ରତିଶତ।"},
        {"ସହରର ଜନସଂଖ୍ୟା 1,24,000।", "ସହରର ଜନସଂଖ୍ୟା ଏକ ଲକ୍ଷ ଚଉବିଶ ହଜାର।"},
        {"ଭାରତ 50 ଓଭରରେ 7 ୱିକେଟ ହରାଇ 300 ରନ କଲା।", "ଭାରତ ପଚାଶ ଓଭରରେ ସାତ ୱିକେଟ ହରାଇ ତିନି ଶହ ରନ କଲା।"},
        {"ମୂଲ୍ୟ ₹1,25,000।", "ମୂଲ୍ୟ ଏକ ଲକ୍ଷ ପଚିଶ ହଜାର ଟଙ୍କା।"},
        {"ଦୋକାନ ସକାଳ 10:00ରୁ ସନ୍ଧ୍ୟା 7:30 ପର୍ଯ୍ୟନ୍ତ ଖୋଲା ରହିବ।", "ଦୋକାନ ସକାଳ ଦଶଟାରୁ ସନ୍ଧ୍ୟା ସାତଟା ତିରିଶ ପର୍ଯ୍ୟନ୍ତ ଖୋଲା ରହିବ।"},
        {"ମ୍ୟାଚ୍ ସନ୍ଧ୍ୟା 7:30ରେ ଆରମ୍ଭ ହେବ।", "ମ୍ୟାଚ୍ ସନ୍ଧ୍ୟା ସାତଟା ତିରିଶରେ ଆରମ୍ଭ ହେବ।"},
        {"ଭୁବନେଶ୍ୱରରେ ସର୍ବାଧିକ ତାପମାତ୍ରା 40°C ରହିବ।", "ଭୁବନେଶ୍ୱରରେ ସର୍ବାଧିକ ତାପମାତ୍ରା ଚାଳିଶ ଡିଗ୍ରୀ ସେଲସିୟସ୍ ରହିବ।"},
        {"ଟମାଟୋ କିଲୋ ପିଛା ₹40ରେ ବିକ୍ରି ହେଉଛି।", "ଟମାଟୋ କିଲୋ ପିଛା ଚାଳିଶ ଟଙ୍କାରେ ବିକ୍ରି ହେଉଛି।"},
        {"250 ଗ୍ରାମ ଚିନି ଓ 2 ଚାମଚ ଘିଅ ମିଶାନ୍ତୁ।", "ଦୁଇ ଶହ ପଚାଶ ଗ୍ରାମ ଚିନି ଓ ଦୁଇ ଚାମଚ ଘିଅ ମିଶାନ୍ତୁ।"},
        {"ପରୀକ୍ଷା 15 ମାର୍ଚ୍ଚ 2025ରୁ ଆରମ୍ଭ ହେବ।", "ପରୀକ୍ଷା ପନ୍ଦର ମାର୍ଚ୍ଚ ଦୁଇ ହଜାର ପଚିଶରୁ ଆରମ୍ଭ ହେବ।"},
        {"କମ୍ପାନୀର ଲାଭ 12.5% ବୃଦ୍ଧି ପାଇଛି।", "କମ୍ପାନୀର ଲାଭ ବାର ଦଶମିକ ପାଞ୍ଚ ପ୍ରତିଶତ ବୃଦ୍ଧି ପାଇଛି।"},
        {"ଏହା 21ଶ ଶତାବ୍ଦୀର ଘଟଣା।", "ଏହା ଏକବିଂଶ ଶତାବ୍ଦୀର ଘଟଣା।"},
        {"ଟ୍ରେନ ସକାଳ 6:15ରେ ପ୍ଲାଟଫର୍ମ ନଂ. 3ରୁ ଛାଡ଼ିବ।", "ଟ୍ରେନ ସକାଳ ଛଅଟା ପନ୍ଦରରେ ପ୍ଲାଟଫର୍ମ ନମ୍ବର ତିନିରୁ ଛାଡ଼ିବ।"},
        {"ଔଷଧ ଦିନକୁ 2 ଥର 5 ml ସେବନ କରନ୍ତୁ।", "ଔଷଧ ଦିନକୁ ଦୁଇ ଥର ପାଞ୍ଚ ମିଲିଲିଟର ସେବନ କରନ୍ତୁ।"},
        {"ଭାରତ 50 ଓଭରରେ 325/6 ରନ୍ କରିଛି।", "ଭାରତ ପଚାଶ ଓଭରରେ ଛଅ ୱିକେଟରେ ତିନି ଶହ ପଚିଶ ରନ୍ କରିଛି।"},
        {"1936ରେ ଓଡ଼ିଶା ସ୍ୱତନ୍ତ୍ର ପ୍ରଦେଶ ହେଲା।", "ଉନିଶ ଶହ ଛତିଶରେ ଓଡ଼ିଶା ସ୍ୱତନ୍ତ୍ର ପ୍ରଦେଶ ହେଲା।"},
        {"ତାପମାତ୍ରା -3 ଡିଗ୍ରୀ ପର୍ଯ୍ୟନ୍ତ ଖସିଲା।", "ତାପମାତ୍ରା ମାଇନସ୍ ତିନି ଡିଗ୍ରୀ ପର୍ଯ୍ୟନ୍ତ ଖସିଲା।"},
        {"ଶିବିର 5-7 ଏପ୍ରିଲ ପର୍ଯ୍ୟନ୍ତ ଚାଲିବ।", "ଶିବିର ପାଞ୍ଚ ରୁ ସାତ ଏପ୍ରିଲ ପର୍ଯ୍ୟନ୍ତ ଚାଲିବ।"},
    };
    check(cases, "or");
}

TEST(OrSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"ବିଦ୍ୟାଳୟ 15 ଅଗଷ୍ଟ 2025ରେ ବନ୍ଦ ରହିବ।", "ବିଦ୍ୟାଳୟ ପନ୍ଦର ଅଗଷ୍ଟ ଦୁଇ ହଜାର ପଚିଶରେ ବନ୍ଦ ରହିବ।"},
        {"ଦଶମ ଶ୍ରେଣୀ ପରୀକ୍ଷା 3 ମାର୍ଚ୍ଚରୁ ଆରମ୍ଭ ହେବ।", "ଦଶମ ଶ୍ରେଣୀ ପରୀକ୍ଷା ତିନି ମାର୍ଚ୍ଚରୁ ଆରମ୍ଭ ହେବ।"},
        {"ଅଭିଭାବକ ବୈଠକ ଶନିବାର ସକାଳ 10:30ରେ ହେବ।", "ଅଭିଭାବକ ବୈଠକ ଶନିବାର ସକାଳ ଦଶଟା ତିରିଶରେ ହେବ।"},
        {"ପଖାଳ ଥାଳି ₹120, ରସଗୋଲା ₹20।", "ପଖାଳ ଥାଳି ଏକ ଶହ କୋଡ଼ିଏ ଟଙ୍କା, ରସଗୋଲା କୋଡ଼ିଏ ଟଙ୍କା।"},
        {"ଆପଣଙ୍କ ଖାତାରେ ₹12,500.50 ଜମା ହୋଇଛି।", "ଆପଣଙ୍କ ଖାତାରେ ବାର ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା ପଚାଶ ପଇସା ଜମା ହୋଇଛି।"},
        {"ସୁଧ ହାର 7.5%।", "ସୁଧ ହାର ସାତ ଦଶମିକ ପାଞ୍ଚ ପ୍ରତିଶତ।"},
        {"ଟ୍ରେନ ନମ୍ବର 12821 ରାତି 8:05ରେ ଛାଡିବ।", "ଟ୍ରେନ ନମ୍ବର ଏକ ଦୁଇ ଆଠ ଦୁଇ ଏକ ରାତି ଆଠଟା ପାଞ୍ଚରେ ଛାଡିବ।"},
        {"ନିଟ୍ ଓଜନ 500 ଗ୍ରାମ।", "ନିଟ୍ ଓଜନ ପାଞ୍ଚ ଶହ ଗ୍ରାମ।"},
        {"ଦେୟ 31 ଜୁଲାଇ ସୁଦ୍ଧା ଜମା କରନ୍ତୁ।", "ଦେୟ ଏକତିରିଶ ଜୁଲାଇ ସୁଦ୍ଧା ଜମା କରନ୍ତୁ।"},
        {"ମୋଟ 25-30 ଛାତ୍ର।", "ମୋଟ ପଚିଶ ରୁ ତିରିଶ ଛାତ୍ର।"},
        {"ଟ. 250 ମାତ୍ର।", "ଦୁଇ ଶହ ପଚାଶ ଟଙ୍କା ମାତ୍ର।"},
        {"230 V~ 50 Hz ଯୋଗାଣ", "ଦୁଇ ଶହ ତିରିଶ ଭୋଲ୍ଟ ପଚାଶ ହର୍ଟ୍ଜ୍ ଯୋଗାଣ"},
        {"ପେଟ୍ରୋଲ ₹105.50/l", "ପେଟ୍ରୋଲ ଏକ ଶହ ପାଞ୍ଚ ଟଙ୍କା ପଚାଶ ପଇସା ପ୍ରତି ଲିଟର"},
        {"ଧାରା 19(1)(a)", "ଧାରା ଊଣେଇଶ(ଏକ)(a)"},
        {"SpO2 98%", "ଏସ୍‌ପିଓ ଟୁ ଅଠାନବେ ପ୍ରତିଶତ"},
        {"ଫଳାଫଳ ½–½", "ଫଳାଫଳ ଅଧା – ଅଧା"},
    };
    check(cases, "or");
}

// A job advert, a vet's note, a gym's plan and a homework in mathematics.
TEST(OrSentences, AJobAdvertAVetsNoteAndAMathsHomework) {
    const std::pair<const char *, const char *> cases[] = {
        // A span of days and months closed by points reads two dates, no decimal.
        {"ଛୁଟି 24.12.–06.01. ବନ୍ଦ।", "ଛୁଟି ଚଉବିଶ ଡିସେମ୍ବରରୁ ଛଅ ଜାନୁଆରୀ ପର୍ଯ୍ୟନ୍ତ ବନ୍ଦ।"},
        {"24.12. – 06.01.", "ଚଉବିଶ ଡିସେମ୍ବରରୁ ଛଅ ଜାନୁଆରୀ ପର୍ଯ୍ୟନ୍ତ."},
        // A lone day and month closed by points is a date too (was left as written).
        {"01.02. ରୁ ଉପଲବ୍ଧ।", "ଏକ ଫେବୃଆରୀ ରୁ ଉପଲବ୍ଧ।"},
        {"ଓଜନ 1.5–2.5 kg", "ଓଜନ ଏକ ଦଶମିକ ପାଞ୍ଚ ରୁ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ କିଲୋଗ୍ରାମ"},
        // A rating over a whole scale written with its decimal reads out of that scale.
        {"GPA 3.8/4.0, 2019–2023 ସ୍ନାତକ।", "GPA ଚାରି ମଧ୍ୟରୁ ତିନି ଦଶମିକ ଆଠ, ଦୁଇ ହଜାର ଊଣେଇଶ ରୁ ଦୁଇ ହଜାର ତେଇଶ ସ୍ନାତକ।"},
        // A chip's number in groups and an item's number read digit by digit.
        {"ମାଇକ୍ରୋଚିପ୍ 985 112 003 456 789।", "ମାଇକ୍ରୋଚିପ୍ ନଅ ଆଠ ପାଞ୍ଚ, ଏକ ଏକ ଦୁଇ, ଶୂନ୍ୟ ଶୂନ୍ୟ ତିନି, ଚାରି ପାଞ୍ଚ ଛଅ, ସାତ ଆଠ ନଅ।"},
        {"ମାଇକ୍ରୋଚିପ୍ 1,234", "ମାଇକ୍ରୋଚିପ୍ ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ"},
        {"ଆଇଟମ୍ ନମ୍ବର 4006381333931।", "ଆଇଟମ୍ ନମ୍ବର ଚାରି ଶୂନ୍ୟ ଶୂନ୍ୟ ଛଅ ତିନି ଆଠ ଏକ ତିନି ତିନି ତିନି ନଅ ତିନି ଏକ।"},
        // A minus after a letter, the delta and pi of a formula are said.
        {"x² + 3x − 4 = 0 ସମାଧାନ କର।", "ଏକ୍ସ ସ୍କୋୟାର ଯୋଗ ତିନି ଏକ୍ସ ବିଯୋଗ ଚାରି ସମାନ ଶୂନ୍ୟ ସମାଧାନ କର।"},
        {"5 − 4 = 1", "ପାଞ୍ଚ ବିଯୋଗ ଚାରି ସମାନ ଏକ"},
        {"କୋଣ 45°, କ୍ଷେତ୍ରଫଳ πr²।", "କୋଣ ପଞ୍ଚଚାଳିଶ ଡିଗ୍ରୀ, କ୍ଷେତ୍ରଫଳ ପାଇ r²।"},
        {"ΔT = 5 K", "ଡେଲ୍ଟା T ସମାନ ପାଞ୍ଚ କେଲଭିନ୍"},
        // A count before the capitals it counts.
        {"2×CD ସେଟ୍।", "ଦୁଇ CD ସେଟ୍।"},
        {"2×A", "2×A"},
        // Kilograms per square metre are a unit.
        {"BMI 24.5 kg/m².", "BMI ଚଉବିଶ ଦଶମିକ ପାଞ୍ଚ କିଲୋଗ୍ରାମ ପ୍ରତି ବର୍ଗ ମିଟର."},
        // A reference code's slash is said, no fraction.
        {"ରେଫରେନ୍ସ JD-2025/14।", "ରେଫରେନ୍ସ ଜେ ଡି ଦୁଇ ଶୂନ୍ୟ ଦୁଇ ପାଞ୍ଚ ସ୍ଲାସ୍ ଚଉଦ।"},
        {"3/4 ଭାଗ", "ତିନି ଚତୁର୍ଥାଂଶ ଭାଗ"},
        // A pay in lakhs a year, and a range of rupees before a scale word.
        {"ଦରମା ₹6-8 LPA", "ଦରମା ବର୍ଷକୁ ଛଅ ରୁ ଆଠ ଲକ୍ଷ ଟଙ୍କା"},
        {"₹12 LPA", "ବର୍ଷକୁ ବାର ଲକ୍ଷ ଟଙ୍କା"},
        {"₹6–8 ଲକ୍ଷ", "ଛଅ ରୁ ଆଠ ଲକ୍ଷ ଟଙ୍କା"},
        // Short weekdays joined by a dash before hours read as a span of days.
        {"ଶ୍ରେଣୀ ସୋମ–ଶୁକ୍ର 18:30–19:45।", "ଶ୍ରେଣୀ ସୋମବାରରୁ ଶୁକ୍ରବାର ପର୍ଯ୍ୟନ୍ତ ଅଠରଟା ତିରିଶ ରୁ ଊଣେଇଶଟା ପଞ୍ଚଚାଳିଶ।"},
        {"ସୋମ–ଶୁକ୍ର ଖୋଲା", "ସୋମ–ଶୁକ୍ର ଖୋଲା"},
        // Spoons of a recipe, millimetres a year and tonnes are units.
        {"1 tsp ଲୁଣ, 2 tbsp ତେଲ।", "ଏକ ଛୋଟ ଚାମଚ ଲୁଣ, ଦୁଇ ବଡ଼ ଚାମଚ ତେଲ।"},
        {"ସମୁଦ୍ର ପତ୍ତନ +3.3 mm/yr।", "ସମୁଦ୍ର ପତ୍ତନ ପ୍ଲସ୍ ତିନି ଦଶମିକ ତିନି ମିଲିମିଟର ପ୍ରତି ବର୍ଷ।"},
        // The e of an equivalent is said as the word, no letter.
        {"ପ୍ରତି ବ୍ୟକ୍ତି 12 t CO₂e।", "ପ୍ରତି ବ୍ୟକ୍ତି ବାର ମେଟ୍ରିକ ଟନ୍ ସି ଓ ଦୁଇ ସମତୁଲ୍ୟ।"},
        // A plus after a count before a noun of time is more than it (was ତିନି ପ୍ଲସ୍ ବର୍ଷ).
        {"3+ ବର୍ଷ ଅଭିଜ୍ଞତା ଆବଶ୍ୟକ।", "ତିନିରୁ ଅଧିକ ବର୍ଷ ଅଭିଜ୍ଞତା ଆବଶ୍ୟକ।"},
        // A signed or decimal count of pp is percentage points (was ପୃଷ୍ଠା, pages).
        {"ସୁଧ +0.25 pp.", "ସୁଧ ପ୍ଲସ୍ ଶୂନ୍ୟ ଦଶମିକ ଦୁଇ ପାଞ୍ଚ ପ୍ରତିଶତ ପଏଣ୍ଟ."},
        {"t = 5 s", "t ସମାନ ପାଞ୍ଚ ସେକେଣ୍ଡ"},
        // A count before a class in capitals, and a team's wins, draws and losses.
        {"ଟିକେଟ୍: 2 × VIP, ଗେଟ୍ 4", "ଟିକେଟ୍: ଦୁଇ VIP, ଗେଟ୍ ଚାରି"},
        {"ଦଳ: 12 W 3 D 5 L, ପରେ 1W, 0D, 1L.", "ଦଳ: ବାର ବିଜୟ ତିନି ଡ୍ର ପାଞ୍ଚ ପରାଜୟ, ପରେ ଗୋଟିଏ ବିଜୟ, ଶୂନ୍ୟ ଡ୍ର, ଗୋଟିଏ ପରାଜୟ."},
        {"100 W ବଲ୍ବ, 5 L ପାଣି.", "ଶହେ ୱାଟ୍ ବଲ୍ବ, ପାଞ୍ଚ ଲିଟର ପାଣି."},
        // A dose per kilogram and per day, a lens's power, a launch's countdown, thrust and speed, and a day and month
        // closed by points near a weekday or a word for by.
        {"ମାତ୍ରା 0.5 ml/kg, ସର୍ବାଧିକ 8 ଟାବଲେଟ/24 h.",
         "ମାତ୍ରା ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ ମିଲିଲିଟର ପ୍ରତି କିଲୋଗ୍ରାମ, ସର୍ବାଧିକ ଆଠ ଟାବଲେଟ ପ୍ରତି ଚଉବିଶ ଘଣ୍ଟାରେ."},
        {"ସ୍ଫିୟର −2.25 dpt, ସିଲିଣ୍ଡର −0.75.", "ସ୍ଫିୟର ଋଣ ଦୁଇ ଦଶମିକ ଦୁଇ ପାଞ୍ଚ ଡାୟୋପ୍ଟର, ସିଲିଣ୍ଡର ଋଣ ଶୂନ୍ୟ ଦଶମିକ ସାତ ପାଞ୍ଚ."},
        {"T−10 s, 7,600 kN ଥ୍ରଷ୍ଟ, 7.8 km/s ବେଗ.",
         "T ମାଇନସ୍ ଦଶ ସେକେଣ୍ଡ, ସାତ ହଜାର ଛଅ ଶହ କିଲୋନିଉଟନ୍ ଥ୍ରଷ୍ଟ, ସାତ ଦଶମିକ ଆଠ କିଲୋମିଟର ପ୍ରତି ସେକେଣ୍ଡ ବେଗ."},
        {"T+2 min ପରେ T-72 ଟ୍ୟାଙ୍କ.", "T ପ୍ଲସ୍ ଦୁଇ ମିନିଟ୍ ପରେ ଟି ବାସତୁରୀ ଟ୍ୟାଙ୍କ."},
        {"ଗୁରୁବାର 9.1. 14:30 ରେ.", "ଗୁରୁବାର ନଅ ଜାନୁଆରୀ ଚଉଦଟା ତିରିଶ ରେ."},
        {"1.6. ସୁଦ୍ଧା RSVP କରନ୍ତୁ.", "ଏକ ଜୁନ ସୁଦ୍ଧା RSVP କରନ୍ତୁ."},
        {"ମୂଲ୍ୟ 1.6. ପରେ", "ମୂଲ୍ୟ ଏକ ଦଶମିକ ଛଅ. ପରେ"},
        // A price in trillions.
        {"ବଜାର ମୂଲ୍ୟ $1.3T, $2.5B ଓ $5M.", "ବଜାର ମୂଲ୍ୟ ଏକ ଦଶମିକ ତିନି ଟ୍ରିଲିଅନ୍ ଡଲାର୍, ଦୁଇ ଦଶମିକ ପାଞ୍ଚ ବିଲିଅନ୍ ଡଲାର୍ ଓ ପାଞ୍ଚ ମିଲିଅନ୍ ଡଲାର୍."},
        // A coin's price after its code, and nautical miles.
        {"1 BTC = ₹56,00,000, 0.5 ETH = 1,700 USD.",
         "ଏକ BTC ସମାନ ଛପନ ଲକ୍ଷ ଟଙ୍କା, ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ ETH ସମାନ ଏକ ହଜାର ସାତ ଶହ ଡଲାର୍."},
        {"ଦୂରତା 10 NM", "ଦୂରତା ଦଶ ନଟିକାଲ ମାଇଲ"},
        // A syrup's mass per counted volume, and a gain of money.
        {"ସିରପ 250 mg/5 mL, 10 mg/ml.", "ସିରପ ଦୁଇ ଶହ ପଚାଶ ମିଲିଗ୍ରାମ ପ୍ରତି ପାଞ୍ଚ ମିଲିଲିଟର, ଦଶ ମିଲିଗ୍ରାମ ପ୍ରତି ମିଲିଲିଟର."},
        // A speaker's sensitivity: each measure between slashes reads.
        {"ସମ୍ବେଦନଶୀଳତା 89 dB/1 W/1 m, 50 km/h", "ସମ୍ବେଦନଶୀଳତା ଊଣାନବେ ଡେସିବେଲ୍ / ଏକ ୱାଟ୍ / ଏକ ମିଟର, ପଚାଶ କିଲୋମିଟର ପ୍ରତି ଘଣ୍ଟା"},
        // A video's resolution and its frame rate over a slash.
        {"କ୍ୟାମେରା 8K/30p, 4K/60p ଭିଡିଓ।", "କ୍ୟାମେରା ଆଠ କେ ତିରିଶ ପି, ଚାରି କେ ଷାଠିଏ ପି ଭିଡିଓ।"},
        {"ଲାଭ +₹1,234.50 (+1.2%), +91 98765 43210",
         "ଲାଭ ପ୍ଲସ୍ ଏକ ହଜାର ଦୁଇ ଶହ ଚଉତିରିଶ ଟଙ୍କା ପଚାଶ ପଇସା (ପ୍ଲସ୍ ଏକ ଦଶମିକ ଦୁଇ ପ୍ରତିଶତ), ପ୍ଲସ୍ ନଅ ଏକ ନଅ ଆଠ ସାତ ଛଅ ପାଞ୍ଚ ଚାରି ତିନି ଦୁଇ ଏକ "
         "ଶୂନ୍ୟ"},
        // A range of clock times or measures with their letters joined by an en dash.
        {"ଦୋକାନ 8 AM–10 PM, ଓଜନ 20 kg–25 kg, COVID–19",
         "ଦୋକାନ ସକାଳ ଆଠଟା ରୁ ରାତି ଦଶଟା, ଓଜନ କୋଡ଼ିଏ କିଲୋଗ୍ରାମ ରୁ ପଚିଶ କିଲୋଗ୍ରାମ, COVID–19"},
        // A price per unit of power, and a price in lakhs and crores.
        {"ଦାମ ₹1.5 lakh ରୁ ₹2 crore, ₹2.5Cr.", "ଦାମ ଏକ ଦଶମିକ ପାଞ୍ଚ ଲକ୍ଷ ଟଙ୍କା ରୁ ଦୁଇ କୋଟି ଟଙ୍କା, ଦୁଇ ଦଶମିକ ପାଞ୍ଚ କୋଟି ଟଙ୍କା."},
        {"ବିଦ୍ୟୁତ ₹8.50/unit.", "ବିଦ୍ୟୁତ ଆଠ ଟଙ୍କା ପଚାଶ ପଇସା ପ୍ରତି ୟୁନିଟ୍."},
        // A runway's side after its word is a letter, no litres; a bottle's litres stay.
        {"RWY 27L, runway 09R", "RWY ସତାଇଶ L, runway ଶୂନ୍ୟ ନଅ R"},
        {"27L ପାଣି", "ସତାଇଶ ଲିଟର ପାଣି"},
        // A count of doses before a spaced times sign; a product stays.
        {"ଦିନକୁ 3 × ଖାଇବା ପରେ, 2 × 3 = 6", "ଦିନକୁ ତିନି ଥର ଖାଇବା ପରେ, ଦୁଇ ଗୁଣନ ତିନି ସମାନ ଛଅ"},
        // A price per person.
        {"ମେନୁ €65 p.p., ପାନୀୟ €10.50 p.p.", "ମେନୁ ପଞ୍ଚଷଠି ୟୁରୋ ପ୍ରତି ବ୍ୟକ୍ତି, ପାନୀୟ ଦଶ ୟୁରୋ ପଚାଶ ସେଣ୍ଟ ପ୍ରତି ବ୍ୟକ୍ତି."},
        // A coordinate's side after a blank reads as the glued one.
        {"45°30′ N 12°15′ E.", "ପଞ୍ଚଚାଳିଶ ଡିଗ୍ରୀ ତିରିଶ ମିନିଟ୍ ଉତ୍ତର ବାର ଡିଗ୍ରୀ ପନ୍ଦର ମିନିଟ୍ ପୂର୍ବ."},
        // A garment's two sizes, a dose's count of times, a flight's and a booking's codes, a price
        // per unit and a lab report's units.
        {"ସାଇଜ 38/40 ସାର୍ଟ, 3/4 କପ କ୍ଷୀର।", "ସାଇଜ ଅଠତିରିଶ ଚାଳିଶ ସାର୍ଟ, ତିନି ଚତୁର୍ଥାଂଶ କପ କ୍ଷୀର।"},
        {"ଦିନକୁ 3× ଖାଇବା ପରେ, ଟାବଲେଟ 2× ପ୍ରତିଦିନ; ଦିନକୁ 3× ଅଧିକ।", "ଦିନକୁ ତିନି ଥର ଖାଇବା ପରେ, ଟାବଲେଟ ଦୁଇ ଥର ପ୍ରତିଦିନ; ଦିନକୁ ତିନି ଗୁଣ ଅଧିକ।"},
        {"ଫ୍ଲାଇଟ AI 202, ଗେଟ B12, PNR: K7XQ2M, A1B2.", "ଫ୍ଲାଇଟ AI ଦୁଇ ଶୂନ୍ୟ ଦୁଇ, ଗେଟ ବି ବାର, PNR: କେ ସାତ ଏକ୍ସ କ୍ୟୁ ଦୁଇ ଏମ୍, A1B2."},
        {"ଫ୍ଲାଇଟ 6E 5312 ଭୁବନେଶ୍ୱରରୁ 14:20ରେ ଛାଡ଼ିବ।", "ଫ୍ଲାଇଟ ଛଅ ଇ ପାଞ୍ଚ ତିନି ଏକ ଦୁଇ ଭୁବନେଶ୍ୱରରୁ ଚଉଦଟା କୋଡ଼ିଏରେ ଛାଡ଼ିବ।"},
        {"ବ୍ୟବହାର 320 ୟୁନିଟ, ଦର ₹6.50/ୟୁନିଟ, ₹40/kg.",
         "ବ୍ୟବହାର ତିନି ଶହ କୋଡ଼ିଏ ୟୁନିଟ, ଦର ଛଅ ଟଙ୍କା ପଚାଶ ପଇସା ପ୍ରତି ୟୁନିଟ, ଚାଳିଶ ଟଙ୍କା ପ୍ରତି କିଲୋଗ୍ରାମ୍."},
        {"CRP < 0.5 mg/L, Vitamin D 25 ng/mL, ALT 40 U/L.",
         "CRP ଶୂନ୍ୟ ଦଶମିକ ପାଞ୍ଚ ମିଲିଗ୍ରାମ ପ୍ରତି ଲିଟର ଠାରୁ କମ୍, Vitamin D ପଚିଶ ନାନୋଗ୍ରାମ ପ୍ରତି ମିଲିଲିଟର, ALT ଚାଳିଶ ୟୁନିଟ୍ ପ୍ରତି ଲିଟର."},
        {"Ferritin 30 µg/L, Creatinine 80 µmol/L, eGFR > 90 ml/min/1.73 m².",
         "Ferritin ତିରିଶ ମାଇକ୍ରୋଗ୍ରାମ ପ୍ରତି ଲିଟର, Creatinine ଅଶୀ ମାଇକ୍ରୋମୋଲ୍ ପ୍ରତି ଲିଟର, eGFR ନବେ ମିଲିଲିଟର ପ୍ରତି ମିନିଟ୍ ପ୍ରତି ଏକ ଦଶମିକ ସାତ ତିନି "
         "ବର୍ଗ ମିଟର ଠାରୁ ଅଧିକ."},
        // A tide table, a lab report's salts and a utility's customer and postal codes.
        {"ଜୁଆର 04:17 (+1.2 m), ଭଟ୍ଟା 10:40 (0.3 m), ଦିନ 11 h 24 min।",
         "ଜୁଆର ଚାରିଟା ସତର (ପ୍ଲସ୍ ଏକ ଦଶମିକ ଦୁଇ ମିଟର), ଭଟ୍ଟା ଦଶଟା ଚାଳିଶ (ଶୂନ୍ୟ ଦଶମିକ ତିନି ମିଟର), ଦିନ ଏଗାର ଘଣ୍ଟା ଚଉବିଶ ମିନିଟ୍।"},
        {"ସୋଡିୟମ 140 mEq/L, ଓଜନ 1.2 kg।", "ସୋଡିୟମ ଏକ ଶହ ଚାଳିଶ ମିଲି ଇକ୍ୱିଭାଲେଣ୍ଟ ପ୍ରତି ଲିଟର, ଓଜନ ଏକ ଦଶମିକ ଦୁଇ କିଲୋଗ୍ରାମ।"},
        {"କନଜ୍ୟୁମର ନମ୍ବର 110234567890, ପିନ 751 001, ପିନକୋଡ: 751 002।",
         "କନଜ୍ୟୁମର ନମ୍ବର ଏକ ଏକ ଶୂନ୍ୟ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ, ପିନ ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ, ପିନକୋଡ: ସାତ ପାଞ୍ଚ ଏକ ଶୂନ୍ୟ ଶୂନ୍ୟ "
         "ଦୁଇ।"},
        // A letter grade's signs.
        {"ମାର୍କ 18/20, ଗ୍ରେଡ A+; ଗ୍ରେଡ: B-।", "ମାର୍କ କୋଡ଼ିଏ ମଧ୍ୟରୁ ଅଠର, ଗ୍ରେଡ A ପ୍ଲସ୍; ଗ୍ରେଡ: B ମାଇନସ୍।"},
        // A flight's code with a dash reads as a code; a dose per day, a lost set in a list, the added
        // minute, a track's length and a cricket score with its overs in brackets read as said.
        {"IndiGo 6E-512 ବିମାନ ଭୁବନେଶ୍ୱରରୁ 06:45ରେ ଛାଡ଼ିବ।", "IndiGo ଛଅ ଇ ପାଞ୍ଚ ଏକ ଦୁଇ ବିମାନ ଭୁବନେଶ୍ୱରରୁ ଛଅଟା ପଞ୍ଚଚାଳିଶରେ ଛାଡ଼ିବ।"},
        {"ପଞ୍ଜୀକରଣ ନମ୍ବର OD 02 BZ 4321, ପ୍ରଥମ ପଞ୍ଜୀକରଣ 03/2019।",
         "ପଞ୍ଜୀକରଣ ନମ୍ବର ଓ ଡି ଶୂନ୍ୟ ଦୁଇ ବି ଜେଡ୍ ଚାରି ତିନି ଦୁଇ ଏକ, ପ୍ରଥମ ପଞ୍ଜୀକରଣ ମାର୍ଚ୍ଚ ଦୁଇ ହଜାର ଊଣେଇଶ।"},
        {"ସର୍ବାଧିକ 4 g/ଦିନ।", "ସର୍ବାଧିକ ଚାରି ଗ୍ରାମ ପ୍ରତି ଦିନ।"},
        {"ଭାରତ 287/6 (50 ଓଭର), ଅଷ୍ଟ୍ରେଲିଆ 265 ଅଲଆଉଟ।",
         "ଭାରତ ଛଅ ୱିକେଟରେ ଦୁଇ ଶହ ସତାଶୀ (ପଚାଶ ଓଭର), ଅଷ୍ଟ୍ରେଲିଆ ଦୁଇ ଶହ ପଞ୍ଚଷଠି ଅଲଆଉଟ।"},
        {"90+3 ମିନିଟରେ ଗୋଲ।", "ନବେ ପ୍ଲସ୍ ତିନି ମିନିଟରେ ଗୋଲ।"},
        {"ଗୀତର ଅବଧି 4:35, ଟେମ୍ପୋ 128 BPM।", "ଗୀତର ଅବଧି ଚାରି ମିନିଟ୍ ପଞ୍ଚତିରିଶ ସେକେଣ୍ଡ, ଟେମ୍ପୋ ଏକ ଶହ ଅଠାଇଶ BPM।"},
        // A plate, a tyre size, ions, a PNR, a marathon's time, an index and a train.
        {"ନମ୍ବର ପ୍ଲେଟ OD 02 AB 1234", "ନମ୍ବର ପ୍ଲେଟ ଓ ଡି ଶୂନ୍ୟ ଦୁଇ ଏ ବି ଏକ ଦୁଇ ତିନି ଚାରି"},
        {"ଟାୟାର 205/55 R16 ବଦଳାଇବାକୁ ହେବ।", "ଟାୟାର ଦୁଇ ଶହ ପାଞ୍ଚ ବାଇ ପଞ୍ଚାବନ R ଷୋଳ ବଦଳାଇବାକୁ ହେବ।"},
        {"Na⁺ ଓ Cl⁻ ଆୟନ, ଏକକ J mol⁻¹।", "Na ପ୍ଲସ୍ ଓ Cl ମାଇନସ୍ ଆୟନ, ଏକକ J ପ୍ରତି ମୋଲ।"},
        {"ଆଭୋଗାଡ୍ରୋ ସଂଖ୍ୟା 6.022 × 10²³ mol⁻¹, Fe³⁺ ଆୟନ।",
         "ଆଭୋଗାଡ୍ରୋ ସଂଖ୍ୟା ଛଅ ଦଶମିକ ଶୂନ୍ୟ ଦୁଇ ଦୁଇ ଗୁଣନ ଦଶ ଘାତ ତେଇଶ ପ୍ରତି ମୋଲ, Fe ତିନି ପ୍ଲସ୍ ଆୟନ।"},
        {"PNR ନମ୍ବର 4521368790।", "PNR ନମ୍ବର ଚାରି ପାଞ୍ଚ ଦୁଇ ଏକ ତିନି ଛଅ ଆଠ ସାତ ନଅ ଶୂନ୍ୟ।"},
        {"ହାଫ ମାରାଥନ 1:45:30 ରେ ଶେଷ କଲି।", "ହାଫ ମାରାଥନ ଏକ ଘଣ୍ଟା ପଞ୍ଚଚାଳିଶ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ ରେ ଶେଷ କଲି।"},
        {"ସେନସେକ୍ସ +1.2% ବଢ଼ି 74,500 ପଏଣ୍ଟରେ ବନ୍ଦ ହେଲା।",
         "ସେନସେକ୍ସ ପ୍ଲସ୍ ଏକ ଦଶମିକ ଦୁଇ ପ୍ରତିଶତ ବଢ଼ି ଚଉସତୁରୀ ହଜାର ପାଞ୍ଚ ଶହ ପଏଣ୍ଟରେ ବନ୍ଦ ହେଲା।"},
        {"ଟ୍ରେନ ନଂ 12801 ପୁରୁଷୋତ୍ତମ ଏକ୍ସପ୍ରେସ ପ୍ଲାଟଫର୍ମ 3 ରେ ଆସିବ।",
         "ଟ୍ରେନ ନଂ ଏକ ଦୁଇ ଆଠ ଶୂନ୍ୟ ଏକ ପୁରୁଷୋତ୍ତମ ଏକ୍ସପ୍ରେସ ପ୍ଲାଟଫର୍ମ ତିନି ରେ ଆସିବ।"},
        // A processor's model led by its small i, and an inverter's kVA.
        {"ପ୍ରୋସେସର ବେଗ 3.2 GHz, ମଡେଲ i7-13700K।", "ପ୍ରୋସେସର ବେଗ ତିନି ଦଶମିକ ଦୁଇ ଗିଗାହର୍ଟ୍ଜ୍, ମଡେଲ ଆଇ ସାତ ଏକ ତିନି ସାତ ଶୂନ୍ୟ ଶୂନ୍ୟ କେ।"},
        {"ଇନଭର୍ଟର 5 kVA।", "ଇନଭର୍ଟର ପାଞ୍ଚ କିଲୋଭୋଲ୍ଟ ଆମ୍ପିୟର।"},
        // A case's number after a Latin No.
        {"W.P.(C) No. 12345/2025 ଶୁଣାଣି 15-01-2026 କୁ ସ୍ଥଗିତ।",
         "W.P.(C) ନମ୍ବର ବାର ହଜାର ତିନି ଶହ ପଞ୍ଚଚାଳିଶ ସ୍ଲାସ୍ ଦୁଇ ହଜାର ପଚିଶ ଶୁଣାଣି ପନ୍ଦର ଜାନୁଆରୀ ଦୁଇ ହଜାର ଛବିଶ କୁ ସ୍ଥଗିତ।"},
        // A screen, a lift, port versions, a squawk, service codes, a build, yields per hectare and a plot's spacing.
        {"1920 × 1080 ସ୍କ୍ରିନ୍, କିନ୍ତୁ 1920 × 1080 = 2073600।",
         "ଏକ ହଜାର ନଅ ଶହ କୋଡ଼ିଏ ବାଇ ଏକ ହଜାର ଅଶୀ ସ୍କ୍ରିନ୍, କିନ୍ତୁ ଏକ ହଜାର ନଅ ଶହ କୋଡ଼ିଏ ଗୁଣନ ଏକ ହଜାର ଅଶୀ ସମାନ କୋଡ଼ିଏ ଲକ୍ଷ ତେସତୁରୀ ହଜାର ଛଅ "
         "ଶହ।"},
        {"ଡେଡଲିଫ୍ଟ 80 kg × 5, ସ୍କ୍ୱାଟ 60 kg × 8।", "ଡେଡଲିଫ୍ଟ ଅଶୀ କିଲୋଗ୍ରାମ ପାଞ୍ଚ ଥର, ସ୍କ୍ୱାଟ ଷାଠିଏ କିଲୋଗ୍ରାମ ଆଠ ଥର।"},
        {"ପୋର୍ଟ: USB-C 3.2 Gen 2, HDMI 2.1।", "ପୋର୍ଟ: USB-C ତିନି ପଏଣ୍ଟ ଦୁଇ Gen ଦୁଇ, HDMI ଦୁଇ ପଏଣ୍ଟ ଏକ।"},
        {"ମୋର VO₂max 52।", "ମୋର ଭି ଓ ଟୁ ମ୍ୟାକ୍ସ ବାବନ।"},
        {"ସ୍କ୍ୱାକ୍ 7700 ର ଅର୍ଥ ଜରୁରୀକାଳୀନ ସ୍ଥିତି।", "ସ୍କ୍ୱାକ୍ ସାତ ସାତ ଶୂନ୍ୟ ଶୂନ୍ୟ ର ଅର୍ଥ ଜରୁରୀକାଳୀନ ସ୍ଥିତି।"},
        {"ବାଲାନ୍ସ ପାଇଁ *121# ଡାଏଲ୍ କରନ୍ତୁ, ଅଫର ପାଇଁ *123*2#।",
         "ବାଲାନ୍ସ ପାଇଁ ଷ୍ଟାର୍ ଏକ ଦୁଇ ଏକ ହ୍ୟାସ୍ ଡାଏଲ୍ କରନ୍ତୁ, ଅଫର ପାଇଁ ଷ୍ଟାର୍ ଏକ ଦୁଇ ତିନି ଷ୍ଟାର୍ ଦୁଇ ହ୍ୟାସ୍।"},
        {"ବିଲ୍ଡ 22631.4602 ଇନଷ୍ଟଲ ହେଲା।", "ବିଲ୍ଡ ବାଇଶ ହଜାର ଛଅ ଶହ ଏକତିରିଶ ପଏଣ୍ଟ ଚାରି ହଜାର ଛଅ ଶହ ଦୁଇ ଇନଷ୍ଟଲ ହେଲା।"},
        {"ନାଇଟ୍ରୋଜେନ 120 kg/ha, ଅମଳ 6 t/ha।", "ନାଇଟ୍ରୋଜେନ ଏକ ଶହ କୋଡ଼ିଏ କିଲୋଗ୍ରାମ ପ୍ରତି ହେକ୍ଟର, ଅମଳ ଛଅ ଟନ୍ ପ୍ରତି ହେକ୍ଟର।"},
        {"ଚାରା ମଧ୍ୟରେ 30 × 40 ସେ.ମି. ବ୍ୟବଧାନ ରଖନ୍ତୁ।", "ଚାରା ମଧ୍ୟରେ ତିରିଶ ବାଇ ଚାଳିଶ ସେଣ୍ଟିମିଟର ବ୍ୟବଧାନ ରଖନ୍ତୁ।"},
        {"IFSC କୋଡ୍ SBIN0001234 ଦିଅନ୍ତୁ।", "IFSC କୋଡ୍ ଏସ୍ ବି ଆଇ ଏନ୍ ଶୂନ୍ୟ ଶୂନ୍ୟ ଶୂନ୍ୟ ଏକ ଦୁଇ ତିନି ଚାରି ଦିଅନ୍ତୁ।"},
        {"ଭୁବନେଶ୍ୱର 20°16′N 85°50′E ରେ ଅବସ୍ଥିତ।", "ଭୁବନେଶ୍ୱର କୋଡ଼ିଏ ଡିଗ୍ରୀ ଷୋଳ ମିନିଟ୍ ଉତ୍ତର ପଞ୍ଚାଶୀ ଡିଗ୍ରୀ ପଚାଶ ମିନିଟ୍ ପୂର୍ବ ରେ ଅବସ୍ଥିତ।"},
        {"ବେଗ 250 kn, ଦୂରତା 12 NM।", "ବେଗ ଦୁଇ ଶହ ପଚାଶ ନଟ୍, ଦୂରତା ବାର ନଟିକାଲ ମାଇଲ।"},
        // A phone's memory and storage.
        {"ଏହି ଫୋନ୍ 8/256 GB ଭାରିଆଣ୍ଟର ଦାମ ₹19,999।",
         "ଏହି ଫୋନ୍ ଆଠ ଗିଗାବାଇଟ୍, ଦୁଇ ଶହ ଛପନ ଗିଗାବାଇଟ୍ ଭାରିଆଣ୍ଟର ଦାମ ଊଣେଇଶ ହଜାର ନଅ ଶହ ନିଆଁନବେ ଟଙ୍କା।"},
        // Recipes, bookings, forms, homes, games and catalogues.
        {"ଆପଣଙ୍କ ଆଧାର ନମ୍ବର 1234 5678 9012 ଯାଞ୍ଚ କରନ୍ତୁ।",
         "ଆପଣଙ୍କ ଆଧାର ନମ୍ବର ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ ନଅ ଶୂନ୍ୟ ଏକ ଦୁଇ ଯାଞ୍ଚ କରନ୍ତୁ।"},
        {"ଆମ 4-ଷ୍ଟାର ହୋଟେଲରେ 120 ଟି ରୁମ ଅଛି।", "ଆମ ଚାରି ଷ୍ଟାର ହୋଟେଲରେ ଏକ ଶହ କୋଡ଼ିଏ ଟି ରୁମ ଅଛି।"},
        {"କାନ୍ଥର U-ମୂଲ୍ୟ 0.24 W/(m²K)।", "କାନ୍ଥର U-ମୂଲ୍ୟ ଶୂନ୍ୟ ଦଶମିକ ଦୁଇ ଚାରି ୱାଟ୍ ପ୍ରତି ବର୍ଗ ମିଟର କେଲଭିନ।"},
        {"ପ୍ୟାଚ 14.3 ରେ ନୂଆ ହିରୋ ଆସିଛି।", "ପ୍ୟାଚ ଚଉଦ ପଏଣ୍ଟ ତିନି ରେ ନୂଆ ହିରୋ ଆସିଛି।"},
        {"ମୋ ପାଖରେ RTX 4070 Ti ଅଛି।", "ମୋ ପାଖରେ RTX ଚାଳିଶ ସତୁରୀ Ti ଅଛି।"},
        {"ବିଦ୍ୟୁତ ଦର ₹7.50/kWh।", "ବିଦ୍ୟୁତ ଦର ସାତ ଟଙ୍କା ପଚାଶ ପଇସା ପ୍ରତି କିଲୋୱାଟ୍-ଘଣ୍ଟା।"},
        // A function's value, an offset of hours and minutes, a count per minute.
        {"f(x) = 2x − 1", "ଏଫ୍ ଏକ୍ସ ସମାନ ଦୁଇ ଏକ୍ସ ବିଯୋଗ ଏକ"},
        {"f(3) ର ମୂଲ୍ୟ ବାହାର କର।", "ଏଫ୍ ତିନି ର ମୂଲ୍ୟ ବାହାର କର।"},
        {"ନ୍ୟୁଫାଉଣ୍ଡଲ୍ୟାଣ୍ଡ ସମୟ UTC−03:30.", "ନ୍ୟୁଫାଉଣ୍ଡଲ୍ୟାଣ୍ଡ ସମୟ ୟୁ ଟି ସି ମାଇନସ୍ ତିନି ତିରିଶ."},
        {"ନାଡ଼ି 72/min, BP 120/80 mmHg.", "ନାଡ଼ି ପ୍ରତି ମିନିଟ୍ରେ ବାସତୁରୀ, BP ଏକ ଶହ କୋଡ଼ିଏ ସ୍ଲାସ୍ ଅଶୀ ମିଲିମିଟର ପାରଦ."},
        // A book's number before its name, a code's point, a number dialled with 00, a lap time.
        {"1 କରିନ୍ଥୀୟ 13:4-7 ପ୍ରେମ ବିଷୟରେ କହେ।", "ପ୍ରଥମ କରିନ୍ଥୀୟ ଅଧ୍ୟାୟ ତେର ପଦ ଚାରି ରୁ ସାତ ପ୍ରେମ ବିଷୟରେ କହେ।"},
        {"ICD-10 J06.9", "ଆଇ ସି ଡି ଦଶ ଜେ ଶୂନ୍ୟ ଛଅ ପଏଣ୍ଟ ନଅ"},
        {"ଆମେରିକାରେ ସକାଳ 8:00 EDT।", "ଆମେରିକାରେ ସକାଳ ଆଠଟା ଇ ଡି ଟି।"},
        {"ଫୋନ୍: 0091 674 234 5678", "ଫୋନ୍: ଶୂନ୍ୟ ଶୂନ୍ୟ ନଅ ଏକ ଛଅ ସାତ ଚାରି ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ ଛଅ ସାତ ଆଠ"},
        {"ଲ୍ୟାପ୍ ସମୟ 1:23.456।", "ଲ୍ୟାପ୍ ସମୟ ଏକ ମିନିଟ୍ ତେଇଶ ଦଶମିକ ଚାରି ପାଞ୍ଚ ଛଅ ସେକେଣ୍ଡ।"},
        // A garment's sizes with the next pair in brackets, a sound system's channels and a version, a
        // dose per weight, two snow depths, a period after opening, a product's uses, an episode of a
        // whole and a pet's chip number.
        {"ସାଇଜ 38/40 (42/44) ସାର୍ଟ।", "ସାଇଜ ଅଠତିରିଶ ଚାଳିଶ (ବୟାଳିଶ ଚଉରାଳିଶ) ସାର୍ଟ।"},
        {"5.1 ହୋମ ଥିଏଟର, ବ୍ଲୁଟୁଥ 5.3, 3.5 mm ଜ୍ୟାକ।", "ପାଞ୍ଚ ପଏଣ୍ଟ ଏକ ହୋମ ଥିଏଟର, ବ୍ଲୁଟୁଥ ପାଞ୍ଚ ପଏଣ୍ଟ ତିନି, ତିନି ଦଶମିକ ପାଞ୍ଚ ମିଲିମିଟର ଜ୍ୟାକ।"},
        {"ମାତ୍ରା 1 ml/10 kg ଶରୀର ଓଜନ।", "ମାତ୍ରା ଏକ ମିଲିଲିଟର ପ୍ରତି ଦଶ କିଲୋଗ୍ରାମ ଶରୀର ଓଜନ।"},
        {"ବରଫର ଗଭୀରତା 45/180 cm, 38/42 ଲିଫ୍ଟ ଖୋଲା ଅଛି।",
         "ବରଫର ଗଭୀରତା ପଞ୍ଚଚାଳିଶ, ଏକ ଶହ ଅଶୀ ସେଣ୍ଟିମିଟର, ବୟାଳିଶ ମଧ୍ୟରୁ ଅଠତିରିଶ ଲିଫ୍ଟ ଖୋଲା ଅଛି।"},
        {"PAO 12M, 3-in-1 ସାମ୍ପୁ।", "PAO ବାର ମାସ, ତିନି ଇନ୍ ଏକ ସାମ୍ପୁ।"},
        {"ସିଜନ 2, ଏପିସୋଡ 5/10।", "ସିଜନ ଦୁଇ, ଏପିସୋଡ ଦଶ ମଧ୍ୟରୁ ପାଞ୍ଚ।"},
        {"ମାଇକ୍ରୋଚିପ 276 09 81 00 12345।", "ମାଇକ୍ରୋଚିପ ଦୁଇ ସାତ ଛଅ, ଶୂନ୍ୟ ନଅ, ଆଠ ଏକ, ଶୂନ୍ୟ ଶୂନ୍ୟ, ଏକ ଦୁଇ ତିନି ଚାରି ପାଞ୍ଚ।"},
        {"ଫ୍ରିକ୍ୱେନ୍ସି ରେସପନ୍ସ 20 Hz – 20 kHz, ଇମ୍ପିଡାନ୍ସ 8 Ω।", "ଫ୍ରିକ୍ୱେନ୍ସି ରେସପନ୍ସ କୋଡ଼ିଏ ହର୍ଟ୍ଜ୍ ରୁ କୋଡ଼ିଏ କିଲୋହର୍ଟ୍ଜ୍, ଇମ୍ପିଡାନ୍ସ ଆଠ ଓହମ୍।"},
        {"SPF 50+ ସନସ୍କ୍ରିନ, 50 ml, pH 5.5।", "SPF ପଚାଶ ପ୍ଲସ୍ ସନସ୍କ୍ରିନ, ପଚାଶ ମିଲିଲିଟର, pH ପାଞ୍ଚ ଦଶମିକ ପାଞ୍ଚ।"},
        // A type's size in points.
        {"ଫଣ୍ଟ ସାଇଜ 12 pt।", "ଫଣ୍ଟ ସାଇଜ ବାର ପଏଣ୍ଟ।"},
        // A water hardness in German degrees, odds before a large count, a climbing grade, an energy
        // class, a gold's karats, a watch's atmospheres, chainrings, a cartridge, the wind's Beaufort
        // force, and readings of such texts that were right already.
        {"ଆକ୍ୱାରିୟମରେ ପାଣିର କଠିନତା 8 °dH ରହିବା ଉଚିତ।", "ଆକ୍ୱାରିୟମରେ ପାଣିର କଠିନତା ଆଠ ଡିଗ୍ରୀ ଡି ଏଚ୍ ରହିବା ଉଚିତ।"},
        {"ଲଟେରୀ ଜିତିବାର ସମ୍ଭାବନା 1:140 ମିଲିୟନ।", "ଲଟେରୀ ଜିତିବାର ସମ୍ଭାବନା ଏକ ଅନୁପାତ ଏକ ଶହ ଚାଳିଶ ମିଲିୟନ।"},
        {"ଏହି ରୁଟ୍ UIAA VI− ଗ୍ରେଡ୍।", "ଏହି ରୁଟ୍ UIAA ଛଅ ମାଇନସ୍ ଗ୍ରେଡ୍।"},
        {"ସ୍ପିନ୍ ସ୍ପିଡ୍ 1400 RPM, କ୍ଷମତା 8 kg।", "ସ୍ପିନ୍ ସ୍ପିଡ୍ ଏକ ହଜାର ଚାରି ଶହ ଆର୍ ପି ଏମ୍, କ୍ଷମତା ଆଠ କିଲୋଗ୍ରାମ।"},
        {"ଏନର୍ଜି କ୍ଲାସ A+++ ଥିବା ଫ୍ରିଜ୍।", "ଏନର୍ଜି କ୍ଲାସ A ପ୍ଲସ୍ ପ୍ଲସ୍ ପ୍ଲସ୍ ଥିବା ଫ୍ରିଜ୍।"},
        {"ଶବ୍ଦ 47 dB(A) ମାତ୍ର।", "ଶବ୍ଦ ସତଚାଳିଶ ଡେସିବେଲ୍ ଏ ମାତ୍ର।"},
        {"18K ସୁନା, 0.25 ct ହୀରା।", "ଅଠର କ୍ୟାରେଟ ସୁନା, ଶୂନ୍ୟ ଦଶମିକ ଦୁଇ ପାଞ୍ଚ କ୍ୟାରେଟ୍ ହୀରା।"},
        {"ଘଣ୍ଟା ଡାଏଲ Ø 40 mm, 10 ATM ପର୍ଯ୍ୟନ୍ତ ୱାଟର ରେଜିଷ୍ଟାଣ୍ଟ।",
         "ଘଣ୍ଟା ଡାଏଲ ବ୍ୟାସ ଚାଳିଶ ମିଲିମିଟର, ଦଶ ଆଟମୋସ୍ଫିୟର୍ ପର୍ଯ୍ୟନ୍ତ ୱାଟର ରେଜିଷ୍ଟାଣ୍ଟ।"},
        {"କ୍ୟାସେଟ 11–32, ଚେନରିଂ 50/34।", "କ୍ୟାସେଟ ଏଗାର ରୁ ବତିଶ, ଚେନରିଂ ପଚାଶ ଚଉତିରିଶ।"},
        {"ଫଳାଫଳ ଗୁରୁତ୍ୱପୂର୍ଣ୍ଣ (p < 0.05)।", "ଫଳାଫଳ ଗୁରୁତ୍ୱପୂର୍ଣ୍ଣ (p ଶୂନ୍ୟ ଦଶମିକ ଶୂନ୍ୟ ପାଞ୍ଚ ଠାରୁ କମ୍)।"},
        {"3 × 1.5 mm² ତାର ବ୍ୟବହାର କରନ୍ତୁ।", "ତିନି ଗୁଣନ ଏକ ଦଶମିକ ପାଞ୍ଚ ବର୍ଗ ମିଲିମିଟର ତାର ବ୍ୟବହାର କରନ୍ତୁ।"},
        {"MCB B16, RCCB 40 A/30 mA।", "MCB ବି ଷୋଳ, RCCB ଚାଳିଶ ଏମ୍ପିୟର୍ / ତିରିଶ ମିଲି-ଏମ୍ପିୟର୍।"},
        {"ନାଇଟ୍ରକ୍ସ EAN32, ଟାଙ୍କି 200 bar।", "ନାଇଟ୍ରକ୍ସ ଇ ଏ ଏନ୍ ବତିଶ, ଟାଙ୍କି ଦୁଇ ଶହ ବାର୍।"},
        {"ପବନ 5 Bft, ଡଙ୍ଗା ବେଗ 7 kn।", "ପବନ ପାଞ୍ଚ ବିଉଫୋର୍ଟ, ଡଙ୍ଗା ବେଗ ସାତ ନଟ୍।"},
        {"ରାଇଫଲ କ୍ୟାଲିବର .308 Win.", "ରାଇଫଲ କ୍ୟାଲିବର ତିନି ଶହ ଆଠ ୱିଞ୍ଚେଷ୍ଟର."},
        {"ମାଛ ଧରିବା ନିଷେଧ 15.4.–14.6.", "ମାଛ ଧରିବା ନିଷେଧ ପନ୍ଦର ଅପ୍ରେଲରୁ ଚଉଦ ଜୁନ ପର୍ଯ୍ୟନ୍ତ."},
        {"PM2.5: 35 µg/m³, PM10: 120 µg/m³।",
         "ପି ଏମ୍ ଦୁଇ ଦଶମିକ ପାଞ୍ଚ: ପଞ୍ଚତିରିଶ ମାଇକ୍ରୋଗ୍ରାମ ପ୍ରତି ଘନ ମିଟର, ପି ଏମ୍ ଦଶ: ଏକ ଶହ କୋଡ଼ିଏ ମାଇକ୍ରୋଗ୍ରାମ ପ୍ରତି ଘନ ମିଟର।"},
        {"CO₂ 420 ppm, AQI 152।", "ସି ଓ ଦୁଇ ଚାରି ଶହ କୋଡ଼ିଏ ପିପିଏମ୍, AQI ଏକ ଶହ ବାବନ।"},
        // An appliance's time left in hours and minutes, no clock, and its power in volt-amperes.
        {"ବାକି ସମୟ 1:25 ଘଣ୍ଟା, ଇନଭର୍ଟର 1500 VA।", "ବାକି ସମୟ ଏକ ଘଣ୍ଟା ପଚିଶ ମିନିଟ୍, ଇନଭର୍ଟର ଏକ ହଜାର ପାଞ୍ଚ ଶହ ଭୋଲ୍ଟ-ଏମ୍ପିୟର୍।"},
        {"ବାକି ସମୟ 0:05 h।", "ବାକି ସମୟ ପାଞ୍ଚ ମିନିଟ୍।"},
        // A standard deviation's label reads its equals sign as a single letter's does.
        {"ହାରାହାରି M = 3.4 (SD = 1.2)।", "ହାରାହାରି M ସମାନ ତିନି ଦଶମିକ ଚାରି (SD ସମାନ ଏକ ଦଶମିକ ଦୁଇ)।"},
        // An article's and a serial number read digit by digit, as codes.
        {"ଆର୍ଟିକିଲ ନଂ. 4006501, ସିରିଏଲ ନମ୍ବର 20231187।",
         "ଆର୍ଟିକିଲ ନମ୍ବର ଚାରି ଶୂନ୍ୟ ଶୂନ୍ୟ ଛଅ ପାଞ୍ଚ ଶୂନ୍ୟ ଏକ, ସିରିଏଲ ନମ୍ବର ଦୁଇ ଶୂନ୍ୟ ଦୁଇ ତିନି ଏକ ଏକ ଆଠ ସାତ।"},
        {"ଟାୟାର 37-622, ଦୂରତା 10-20 km", "ଟାୟାର ସତତିରିଶ, ଛଅ ଶହ ବାଇଶ, ଦୂରତା ଦଶ ରୁ କୋଡ଼ିଏ କିଲୋମିଟର"},
        {"ରୋଡ ଟାୟାର 700×25C, ଟ୍ୟୁବ 700x28c", "ରୋଡ ଟାୟାର ସାତ ଶହ ବାଇ ପଚିଶ C, ଟ୍ୟୁବ ସାତ ଶହ ବାଇ ଅଠାଇଶ C"},
        // A model's scale, a maker's and a formula's units, Greek letters, chords, a time signature, a load in
        // loading metres, a hazardous good's UN number, a picture's format, a channel layout after Atmos and
        // a pair of clothing sizes in letters, and readings of such texts that were right already.
        {"ମଡେଲ ରେଳ H0 ସ୍କେଲ 1:87.", "ମଡେଲ ରେଳ ଏଚ୍ ଶୂନ୍ୟ ସ୍କେଲ ଏକ ଅନୁପାତ ସତାଶୀ."},
        {"ଓଭରହେଡ ଲାଇନ 25 kV 50 Hz.", "ଓଭରହେଡ ଲାଇନ ପଚିଶ କିଲୋଭୋଲ୍ଟ ପଚାଶ ହର୍ଟ୍ଜ୍."},
        {"ଇନଫିଲ 20 %, ବେଗ 60 mm/s.", "ଇନଫିଲ କୋଡ଼ିଏ ପ୍ରତିଶତ, ବେଗ ଷାଠିଏ ମିଲିମିଟର ପ୍ରତି ସେକେଣ୍ଡ."},
        {"λ = 532 nm, η = 0.85.", "ଲାମଡା ସମାନ ପାଞ୍ଚ ଶହ ବତିଶ ନାନୋମିଟର, ଇଟା ସମାନ ଶୂନ୍ୟ ଦଶମିକ ଆଠ ପାଞ୍ଚ."},
        {"ρ = 1000 kg/m³.", "ରୋ ସମାନ ଏକ ହଜାର କିଲୋଗ୍ରାମ ପ୍ରତି ଘନ ମିଟର."},
        {"O₂ 4 l/min ଦିଆଯାଉଛି।", "ଓ ଦୁଇ ଚାରି ଲିଟର ପ୍ରତି ମିନିଟ ଦିଆଯାଉଛି।"},
        {"Cmaj7, Am/G, F♯m, D♭ କର୍ଡ।", "C ମେଜର ସେଭେନ୍ଥ, A ମାଇନର ଓଭର G, F ଶାର୍ପ ମାଇନର, D ଫ୍ଲାଟ୍ କର୍ଡ।"},
        {"Dm7♭5 କର୍ଡ।", "D ମାଇନର ସେଭେନ୍ଥ ଫ୍ଲାଟ୍ ଫାଇଭ କର୍ଡ।"},
        {"4/4 ତାଳ।", "ଚାରି ବାଇ ଚାରି ତାଳ।"},
        {"ଟ୍ରେଲର 13.6 LDM, UN 1203 ପେଟ୍ରୋଲ।", "ଟ୍ରେଲର ତେର ଦଶମିକ ଛଅ ଲୋଡିଂ ମିଟର, UN ଏକ ଦୁଇ ଶୂନ୍ୟ ତିନି ପେଟ୍ରୋଲ।"},
        {"2.39:1 ଆସ୍ପେକ୍ଟ ରେସିଓ।", "ଦୁଇ ଦଶମିକ ତିନି ନଅ ଅନୁପାତ ଏକ ଆସ୍ପେକ୍ଟ ରେସିଓ।"},
        {"Dolby Atmos 7.1.4 ସାଉଣ୍ଡ।", "Dolby Atmos ସାତ ପଏଣ୍ଟ ଏକ ପଏଣ୍ଟ ଚାରି ସାଉଣ୍ଡ।"},
        {"M/L ସାଇଜ ଟି-ସାର୍ଟ, ସାଇଜ S/M.", "M, L ସାଇଜ ଟି-ସାର୍ଟ, ସାଇଜ S, M."},
        {"ଅନୁପାତ 1:16.", "ଅନୁପାତ ଏକ-ଷୋଳ."},
        // A locomotive's number in its groups, an opus and a metronome mark, a train's number digit by digit.
        {"ଇଞ୍ଜିନ BR 218 467-3 ସେଡରେ ଅଛି।", "ଇଞ୍ଜିନ BR ଦୁଇ ଶହ ଅଠର, ଚାରି ଶହ ସତଷଠି, ତିନି ସେଡରେ ଅଛି।"},
        {"ବିଥୋଭେନ Op. 27 No. 2, ଟେମ୍ପୋ ♩ = 120.", "ବିଥୋଭେନ ଓପସ ସତାଇଶ ନମ୍ବର ଦୁଇ, ଟେମ୍ପୋ କ୍ୱାର୍ଟର ନୋଟ ସମାନ ଏକ ଶହ କୋଡ଼ିଏ."},
        {"ଟ୍ରେନ 12727 ପ୍ଲାଟଫର୍ମ 3a ରୁ ଛାଡିବ।", "ଟ୍ରେନ ଏକ ଦୁଇ ସାତ ଦୁଇ ସାତ ପ୍ଲାଟଫର୍ମ ତିନି ଏ ରୁ ଛାଡିବ।"},
    };
    check(cases, "or");
}

TEST(OrSentences, AstronomyLabsHomesTrainingAndArchives) {
    const std::pair<const char *, const char *> cases[] = {
        // A declination's spaced angle and its sign, a right ascension and a launch's clock after T.
        {"ଓରିଅନ୍ ନୀହାରିକା RA 05h 35m 17s, Dec −05° 23′ 28″।",
         "ଓରିଅନ୍ ନୀହାରିକା RA ପାଞ୍ଚ ଘଣ୍ଟା ପଞ୍ଚତିରିଶ ମିନିଟ୍ ସତର ସେକେଣ୍ଡ, Dec ଋଣ ପାଞ୍ଚ ଡିଗ୍ରୀ ତେଇଶ ମିନିଟ୍ ଅଠାଇଶ ସେକେଣ୍ଡ।"},
        {"T+00:02:30 ରେ ପ୍ରଥମ ପର୍ଯ୍ୟାୟ ଅଲଗା ହେଲା।", "T ପ୍ଲସ୍ ଦୁଇ ମିନିଟ୍ ତିରିଶ ସେକେଣ୍ଡ ରେ ପ୍ରଥମ ପର୍ଯ୍ୟାୟ ଅଲଗା ହେଲା।"},
        // Born, died and married marks before a year.
        {"(* 1845, † 1901), ⚭ 1870 ବିବାହ।",
         "(ଜନ୍ମ ଏକ ହଜାର ଆଠ ଶହ ପଞ୍ଚଚାଳିଶ, ମୃତ୍ୟୁ ଏକ ହଜାର ନଅ ଶହ ଏକ), ବିବାହ ଏକ ହଜାର ଆଠ ଶହ ସତୁରୀ ବିବାହ।"},
        // Floors over the ground, a millimolar or microlitre unit, a price per square foot, a memory's speed and a pace
        // after @.
        {"3BHK ଭିଲା, G+1, 2400 sq ft।", "ତିନି ବି ଏଚ୍ କେ ଭିଲା, ଜି ପ୍ଲସ୍ ଏକ, ଦୁଇ ହଜାର ଚାରି ଶହ ବର୍ଗଫୁଟ।"},
        {"100 µl ଦ୍ରବଣ।", "ଶହେ ମାଇକ୍ରୋଲିଟର ଦ୍ରବଣ।"},
        {"ଦାମ ₹ 6,500/ବର୍ଗଫୁଟ।", "ଦାମ ଛଅ ହଜାର ପାଞ୍ଚ ଶହ ଟଙ୍କା ପ୍ରତି ବର୍ଗଫୁଟ।"},
        {"RAM DDR5-6000 CL30।", "RAM ଡି ଡି ଆର୍ ପାଞ୍ଚ ଛଅ ହଜାର ସି ଏଲ୍ ତିରିଶ।"},
        {"5×1000 m @ 3:45 ବେଗରେ ଦୌଡ଼ନ୍ତୁ।", "ପାଞ୍ଚ ବାଇ ଏକ ହଜାର ମିଟର, ତିନି ମିନିଟ୍ ପଞ୍ଚଚାଳିଶ ସେକେଣ୍ଡ ବେଗରେ ଦୌଡ଼ନ୍ତୁ।"},
        {"ପ୍ରକ୍ସିମା ସେଣ୍ଟୌରି 4.2 ly ଦୂରରେ ଅଛି।", "ପ୍ରକ୍ସିମା ସେଣ୍ଟୌରି ଚାରି ଦଶମିକ ଦୁଇ ଆଲୋକବର୍ଷ ଦୂରରେ ଅଛି।"},
    };
    check(cases, "or");
}

// A lab's solutions by volume or by weight, and a count in each millilitre.
TEST(OrSentences, LabSolutionsAndCountsPerMillilitre) {
    const std::pair<const char *, const char *> cases[] = {
        {"70% ଇଥାନଲ (v/v), 2% ଆଗାରୋଜ (w/v); 10⁶ କୋଷ/ml.",
         "ସତୁରୀ ପ୍ରତିଶତ ଇଥାନଲ (ଭଲ୍ୟୁମ ପର ଭଲ୍ୟୁମ), ଦୁଇ ପ୍ରତିଶତ ଆଗାରୋଜ (ୱେଟ ପର ଭଲ୍ୟୁମ); ଦଶ ଘାତ ଛଅ କୋଷ ପ୍ରତି ମିଲିଲିଟର."},
    };
    check(cases, "or");
}

// Texts of flights, watches, brewing, wiring, climbing and radio.
TEST(OrSentences, FlightsWatchesBrewsMainsClimbsAndSignals) {
    const std::pair<const char *, const char *> cases[] = {
        // A clock time in universal time, and a steel grade, no litres.
        {"ETA 14:35Z, ଗେଟ B42।", "ETA ଚଉଦଟା ପଞ୍ଚତିରିଶ ୟୁ ଟି ସି, ଗେଟ ବି ବୟାଳିଶ।"},
        {"100 m WR, 316L ଷ୍ଟିଲ।", "ଶହେ ମିଟର WR, ତିନି ଶହ ଷୋଳ ଏଲ୍ ଷ୍ଟିଲ।"},
        {"5 000 ft କୁ ଚଢନ୍ତୁ, heading 090°।", "ପାଞ୍ଚ ହଜାର ଫୁଟ୍ କୁ ଚଢନ୍ତୁ, heading ନବେ ଡିଗ୍ରୀ।"},
        // A watch's beats an hour and its rate a day, a beer's degrees Plato and a wine's dosage in grams a litre.
        {"28 800 A/h, ଅର୍ଥାତ 4 Hz।", "ଅଠାଇଶ ହଜାର ଆଠ ଶହ କମ୍ପନ ପ୍ରତି ଘଣ୍ଟା, ଅର୍ଥାତ ଚାରି ହର୍ଟ୍ଜ୍।"},
        {"ସଠିକତା ±2 s/d।", "ସଠିକତା ପ୍ଲସ୍ ମାଇନସ୍ ଦୁଇ ସେକେଣ୍ଡ ପ୍ରତି ଦିନ।"},
        {"EBC 20, 20 °P।", "EBC କୋଡ଼ିଏ, କୋଡ଼ିଏ ଡିଗ୍ରୀ ପ୍ଲେଟୋ।"},
        {"ଡୋଜେଜ 6 g/l, pH 3.4।", "ଡୋଜେଜ ଛଅ ଗ୍ରାମ ପ୍ରତି ଲିଟର, pH ତିନି ଦଶମିକ ଚାରି।"},
        // Mains of either frequency, a climb and a descent, and a signal over S9.
        {"50/60 Hz।", "ପଚାଶ କିମ୍ବା ଷାଠିଏ ହର୍ଟ୍ଜ୍।"},
        {"↑ 850 m ↓ 850 m।", "ଆରୋହଣ ଆଠ ଶହ ପଚାଶ ମିଟର ଅବରୋହଣ ଆଠ ଶହ ପଚାଶ ମିଟର।"},
        {"ସିଗନାଲ S9+20 dB।", "ସିଗନାଲ ଏସ୍ ନଅ ପ୍ଲସ୍ କୋଡ଼ିଏ ଡେସିବେଲ୍।"},
        {"ସିଗନାଲ RST 599।", "ସିଗନାଲ RST ପାଞ୍ଚ ନଅ ନଅ।"},
    };
    check(cases, "or");
}

}  // namespace
