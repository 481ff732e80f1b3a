// Gujarati texts through the C interface: numbers, ordinals, fractions, listed words and
// telephone numbers as a reader says them, and forms that keep their written form.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(GuSentences, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"મારી પાસે 123 પુસ્તકો છે.", "મારી પાસે એક સો તેવીસ પુસ્તકો છે."},
        {"0", "શૂન્ય"},
        {"૧૨", "બાર"},
        {"-5", "નકારાત્મક પાંચ"},
        {"~ 5", "આશરે પાંચ"},
        {"± 5", "વત્તા કે ઓછા પાંચ"},
        {"10–20", "દસ થી વીસ"},
        {"2.5", "બે દશાંશ પાંચ"},
        {"5 લાખ", "પાંચ લાખ"},
        {"2.5 લાખ", "બે દશાંશ પાંચ લાખ"},
        {"0123", "શૂન્ય એક બે ત્રણ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, GroupedNumbersReadAsOneCardinal) {
    const std::pair<const char *, const char *> cases[] = {
        {"વસ્તી 1,00,000 છે.", "વસ્તી એક લાખ છે."},
        {"વસ્તી 100,000 છે.", "વસ્તી એક લાખ છે."},
        {"7,50,000", "સાત લાખ પચાસ હજાર"},
        {"12,34,56,789", "બાર કરોડ ચોત્રીસ લાખ છપ્પન હજાર સાત સો નેવ્યાસી"},
    };
    check(cases, "gu");
}

TEST(GuSentences, OrdinalsAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"1લો", "પહેલો"},
        {"25મો", "પચ્ચીસમો"},
        {"1,000મો", "એક હજારમો"},
        {"21st", "એકવીસમો"},
        {"1/2", "અડધો"},
        {"૧/૨", "અડધો"},
        {"3/7", "ત્રણ ના છેદમાં સાત"},
        {"2½", "અઢી"},
        {"1½", "દોઢ"},
        {"5¾", "પોણા છ"},
        {"5 1/4", "સવા પાંચ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ListedWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"ડૉ. શાહ", "ડૉક્ટર શાહ"},
        {"શ્રી. પટેલ", "શ્રીમાન પટેલ"},
        {"દા.ત.", "દાખલા તરીકે"},
        {"No. 5", "નંબર પાંચ"},
        {"§ 12", "કલમ બાર"},
        {"© 2024", "કૉપિરાઇટ બે હજાર ચોવીસ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, TelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"મોબાઇલ નંબર 9876543210", "મોબાઇલ નંબર નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"+919876543210", "પ્લસ નવ એક નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"09876543210", "શૂન્ય નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"(079) 26543210", "શૂન્ય સાત નવ બે છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"PIN 380001", "PIN ત્રણ આઠ શૂન્ય શૂન્ય શૂન્ય એક"},
    };
    check(cases, "gu");
}

// A digit right after a Gujarati letter gets no reading, nor do ordinals the tables do not
// list, nor a Roman numeral without a Gujarati word.
TEST(GuSentences, FormsThatKeepTheirWrittenForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"ક12", "ક12"},
        {"IV", "IV"},
        {"Iમો", "Iમો"},
        {"24th", "24th"},
        {"7મો", "7મો"},
    };
    check(cases, "gu");
}

}  // namespace
