// Malayalam texts through the C interface: the worked examples of each reading class,
// texts that keep their written form, and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(MlSentences, NumbersFractionsAndOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"123", "നൂറ്റി ഇരുപത്തിമൂന്ന്"},
        {"1,00,000", "ഒരു ലക്ഷം"},
        {"100,000", "ഒരു ലക്ഷം"},
        {"007", "പൂജ്യം പൂജ്യം ഏഴ്"},
        {"-25", "മൈനസ് ഇരുപത്തിയഞ്ച്"},
        {"൧൨", "പന്ത്രണ്ട്"},
        {"2.5", "രണ്ട് ദശാംശം അഞ്ച്"},
        {"-3.5", "മൈനസ് മൂന്ന് ദശാംശം അഞ്ച്"},
        {"5 ലക്ഷം", "അഞ്ച് ലക്ഷം"},
        {"½", "പകുതി"},
        {"1 1/2", "ഒന്നര"},
        {"2 1/4", "രണ്ടേകാൽ"},
        {"3/4", "മുക്കാൽ"},
        {"3 / 4", "നാലിൽ മൂന്ന്"},
        {"⅓", "മൂന്നിൽ ഒന്ന്"},
        {"5ാം", "അഞ്ചാം"},
        {"21-ാമത്തെ", "ഇരുപത്തിയൊന്നാമത്തെ"},
        {"~5", "ഏകദേശം അഞ്ച്"},
        {"ഡോ. രാമൻ", "ഡോക്ടർ രാമൻ"},
        {"etc.", "ഇത്യാദി"},
        {"U.S.A.", "USA"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ExpressionsRangesAndCodes) {
    const std::pair<const char *, const char *> cases[] = {
        {"5-10", "അഞ്ച് മുതൽ പത്ത് വരെ"},
        {"10-12 വരെ", "പത്ത് മുതൽ പന്ത്രണ്ട് വരെ"},
        {"രാവിലെ 9-11 വരെ ക്ലാസ്", "രാവിലെ ഒൻപത് മുതൽ പതിനൊന്ന് വരെ ക്ലാസ്"},
        {"₹500-₹1000 വരെ", "അഞ്ഞൂറ് രൂപ മുതൽ ആയിരം രൂപ വരെ"},
        {"5 വരെ", "അഞ്ച് വരെ"},
        {"2:1", "രണ്ടേ ഒന്ന്"},
        {"50:50 സാധ്യത", "അൻപതേ അൻപത് സാധ്യത"},
        {"സമയം 45:30", "സമയം നാൽപ്പത്തിയഞ്ച് മിനിറ്റ് മുപ്പത് സെക്കൻഡ്"},
        {"2 x 3", "രണ്ട് ഗുണം മൂന്ന്"},
        {"© 2024", "പകർപ്പവകാശം രണ്ടായിരത്തി ഇരുപത്തിനാല്"},
        {"10:30-11:30", "പത്ത് മുപ്പത് മുതൽ പതിനൊന്ന് മുപ്പത് വരെ"},
        {"x^2", "x ഘാതം രണ്ട്"},
        {"H2O", "എച്ച് രണ്ട് ഒ"},
        {"MP3", "എം പി മൂന്ന്"},
        {"mp3", "എം പി മൂന്ന്"},
        {"G-20", "ജി-ഇരുപത്"},
        {"COVID-19", "കോവിഡ്-പത്തൊൻപത്"},
        {"v2.0", "v രണ്ട് ഡോട്ട് പൂജ്യം"},
        {"Version 1.2.3", "Version ഒന്ന് ഡോട്ട് രണ്ട് ഡോട്ട് മൂന്ന്"},
    };
    check(cases, "ml");
}

// A comparison sign is said before its number ("at least") or, for less and more than, after
// it with the number in the locative; a plus sign before a quantity or after a number is said,
// a telephone number's keeps its digits.
TEST(MlSentences, ComparisonAndPlusSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"പ്രായം ≥ 18 വയസ്സ്", "പ്രായം കുറഞ്ഞത് പതിനെട്ട് വയസ്സ്"},
        {"≤ 5", "പരമാവധി അഞ്ച്"},
        {"≈ 3 km", "ഏകദേശം മൂന്ന് കിലോമീറ്റർ"},
        {"5 < 10", "അഞ്ച് പത്തിൽ കുറവ്"},
        {"< 1000", "ആയിരത്തിൽ കുറവ്"},
        {"< 2 കോടി", "രണ്ട് കോടിയിൽ കുറവ്"},
        {"> 50%", "അൻപത് ശതമാനത്തിൽ കൂടുതൽ"},
        {"< 10 km", "പത്ത് കിലോമീറ്ററിൽ കുറവ്"},
        {"< 100 kg", "നൂറ് കിലോഗ്രാമിൽ കുറവ്"},
        {"a > b", "a > b"},
        {"+5 °C", "പ്ലസ് അഞ്ച് ഡിഗ്രി സെൽഷ്യസ്"},
        {"ഉഷ്ണം 34°സെൽഷ്യസ്", "ഉഷ്ണം മുപ്പത്തിനാല് ഡിഗ്രി സെൽഷ്യസ്"},
        {"18+", "പതിനെട്ട് പ്ലസ്"},
        {"C++", "C++"},
        {"+919876543210", "പ്ലസ് ഒൻപത് ഒന്ന് ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം"},
        // A short count after a plus sign, alone or before a word, is signed too.
        {"+5", "പ്ലസ് അഞ്ച്"},
        {"താപനില -3 മുതൽ +4 ഡിഗ്രി വരെ.", "താപനില മൈനസ് മൂന്ന് മുതൽ പ്ലസ് നാല് ഡിഗ്രി വരെ."},
        {"(+5)", "(പ്ലസ് അഞ്ച്)"},
        {"+91 9876543210", "പ്ലസ് ഒൻപത് ഒന്ന് ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം"},
    };
    check(cases, "ml");
}

// A bare degree sign, an acceleration and a digit glued to K (a screen resolution).
TEST(MlSentences, DegreesAccelerationAndScreens) {
    const std::pair<const char *, const char *> cases[] = {
        {"കോൺ 90° ആണ്", "കോൺ തൊണ്ണൂറ് ഡിഗ്രി ആണ്"},
        {"45.5°", "നാൽപ്പത്തിയഞ്ച് ദശാംശം അഞ്ച് ഡിഗ്രി"},
        {"30°C", "മുപ്പത് ഡിഗ്രി സെൽഷ്യസ്"},
        {"9.8 m/s²", "ഒൻപത് ദശാംശം എട്ട് മീറ്റർ പ്രതി സെക്കൻഡ് സ്ക്വയർ"},
        {"4K വീഡിയോ", "നാല് കെ വീഡിയോ"},
        {"300K", "മുന്നൂറ് കെൽവിൻ"},
        {"4 K", "നാല് കെൽവിൻ"},
    };
    check(cases, "ml");
}

// A fraction before a unit and a decimal whose whole part is grouped with commas.
TEST(MlSentences, FractionsOfAUnitAndGroupedDecimals) {
    const std::pair<const char *, const char *> cases[] = {
        {"½ kg", "പകുതി കിലോഗ്രാം"},
        {"1½ kg", "ഒന്നര കിലോഗ്രാം"},
        {"2¼ km", "രണ്ടേകാൽ കിലോമീറ്റർ"},
        {"3/4 kg", "മുക്കാൽ കിലോഗ്രാം"},
        {"1,234.56", "ആയിരത്തി ഇരുനൂറ്റി മുപ്പത്തിനാല് ദശാംശം അഞ്ച് ആറ്"},
        {"1,00,000.50", "ഒരു ലക്ഷം ദശാംശം അഞ്ച് പൂജ്യം"},
        {"1,234.5 കോടി", "ആയിരത്തി ഇരുനൂറ്റി മുപ്പത്തിനാല് ദശാംശം അഞ്ച് കോടി"},
        {"1,2345.5", "1,2345.5"},
    };
    check(cases, "ml");
}

// In a code of letters and digits a short run or an initialism is spelled, a longer run is a
// word and keeps its writing.
TEST(MlSentences, WordsInCodesKeepTheirWriting) {
    const std::pair<const char *, const char *> cases[] = {
        {"Chandrayaan-3", "Chandrayaan-മൂന്ന്"},
        {"Windows-11", "Windows-പതിനൊന്ന്"},
        {"5-star", "അഞ്ച്-star"},
        {"MP3", "എം പി മൂന്ന്"},
        {"AB-12", "എ ബി-പന്ത്രണ്ട്"},
    };
    check(cases, "ml");
}

// A time zone and its offset after it.
TEST(MlSentences, TimeZoneOffsets) {
    const std::pair<const char *, const char *> cases[] = {
        {"ഇന്ത്യൻ സമയം (UTC+5:30)", "ഇന്ത്യൻ സമയം (യു ടി സി പ്ലസ് അഞ്ച് മുപ്പത്)"},
        {"GMT-3", "ജി എം ടി മൈനസ് മൂന്ന്"},
        {"10:00 UTC+2", "പത്ത് മണി യു ടി സി പ്ലസ് രണ്ട്"},
        {"UTC+15", "UTC+15"},
    };
    check(cases, "ml");
}

// A power of a number written with superscript digits reads as one written with a caret.
TEST(MlSentences, SuperscriptPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10⁶", "പത്ത് ഘാതം ആറ്"},
        {"2³", "രണ്ട് ഘാതം മൂന്ന്"},
        {"5 m²", "അഞ്ച് ചതുരശ്ര മീറ്റർ"},
        // Square feet and metres written short in Malayalam letters.
        {"1200 ച.അടി വീട്", "ആയിരത്തി ഇരുനൂറ് ചതുരശ്ര അടി വീട്"},
        {"85 ച.മീ. ഫ്ലാറ്റ്", "എൺപത്തിയഞ്ച് ചതുരശ്ര മീറ്റർ ഫ്ലാറ്റ്"},
        {"5 km²", "അഞ്ച് ചതുരശ്ര കിലോമീറ്റർ"},
        {"10 cm²", "പത്ത് ചതുരശ്ര സെന്റീമീറ്റർ"},
        {"10⁻³ മീറ്റർ", "പത്ത് ഘാതം മൈനസ് മൂന്ന് മീറ്റർ"},
        {"x² + 2x + 1", "x ഘാതം രണ്ട് കൂട്ടുക രണ്ട് എക്സ് കൂട്ടുക ഒന്ന്"},
    };
    check(cases, "ml");
}

// A number in scientific notation reads as a number times a power of ten.
TEST(MlSentences, ScientificNotation) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.5e-3", "ഒന്ന് ദശാംശം അഞ്ച് ഗുണം പത്ത് ഘാതം മൈനസ് മൂന്ന്"},
        {"3e8", "മൂന്ന് ഗുണം പത്ത് ഘാതം എട്ട്"},
        {"വിമാനം 6E-512 വൈകും.", "വിമാനം ആറ് ഇ-അഞ്ഞൂറ്റി പന്ത്രണ്ട് വൈകും."},
        {"e5", "ഇ അഞ്ച്"},
    };
    check(cases, "ml");
}

// A coordinate in degrees, minutes and seconds and its direction, and an angle without one.
TEST(MlSentences, Coordinates) {
    const std::pair<const char *, const char *> cases[] = {
        {"13°04′N 80°16′E", "പതിമൂന്ന് ഡിഗ്രി നാല് മിനിറ്റ് വടക്ക് എൺപത് ഡിഗ്രി പതിനാറ് മിനിറ്റ് കിഴക്ക്"},
        {"48°51′24″N", "നാൽപ്പത്തിയെട്ട് ഡിഗ്രി അൻപത്തിയൊന്ന് മിനിറ്റ് ഇരുപത്തിനാല് സെക്കൻഡ് വടക്ക്"},
        {"കോൺ 12°34′56″ ആണ്", "കോൺ പന്ത്രണ്ട് ഡിഗ്രി മുപ്പത്തിനാല് മിനിറ്റ് അൻപത്തിയാറ് സെക്കൻഡ് ആണ്"},
        {"30°15′", "മുപ്പത് ഡിഗ്രി പതിനഞ്ച് മിനിറ്റ്"},
        {"30°C", "മുപ്പത് ഡിഗ്രി സെൽഷ്യസ്"},
    };
    check(cases, "ml");
}

// With a solidus only years that follow each other make a fiscal year.
TEST(MlSentences, FiscalYearsWithASolidus) {
    const std::pair<const char *, const char *> cases[] = {
        {"2023/24 സാമ്പത്തിക വർഷം.", "രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്-ഇരുപത്തിനാല് സാമ്പത്തിക വർഷം."},
        // So with a hyphen: before its word it is one year's name.
        {"2023-24 സാമ്പത്തിക വർഷത്തിൽ", "രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്-ഇരുപത്തിനാല് സാമ്പത്തിക വർഷത്തിൽ"},
        {"2023-24", "രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന് മുതൽ ഇരുപത്തിനാല് വരെ"},
        {"2023/25", "ഇരുപത്തിയഞ്ചിൽ രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്"},
        {"3/4", "മുക്കാൽ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"ബിൽ 2,340.50 രൂപ.", "ബിൽ രണ്ടായിരത്തി മുന്നൂറ്റി നാൽപ്പത് രൂപ അൻപത് പൈസ."},
        {"ബിൽ 1,25,000.75 രൂ.", "ബിൽ ഒരു ലക്ഷത്തി ഇരുപത്തിയഞ്ചായിരം രൂപ എഴുപത്തിയഞ്ച് പൈസ."},
        {"₹1", "ഒരു രൂപ"},
        {"$5", "അഞ്ച് ഡോളർ"},
        {"₹5.50", "അഞ്ച് രൂപ അൻപത് പൈസ"},
        {"₹5.5", "അഞ്ച് രൂപ അൻപത് പൈസ"},
        {"₹5.05", "അഞ്ച് രൂപ അഞ്ച് പൈസ"},
        {"₹5.00", "അഞ്ച് രൂപ"},
        {"₹0.50", "അൻപത് പൈസ"},
        {"₹5.123", "അഞ്ച് ദശാംശം ഒന്ന് രണ്ട് മൂന്ന് രൂപ"},
        {"¥5.50", "അഞ്ച് ദശാംശം അഞ്ച് പൂജ്യം യെൻ"},
        {"₹5 കോടി", "അഞ്ച് കോടി രൂപ"},
        {"₹2.5 ലക്ഷം", "രണ്ട് ദശാംശം അഞ്ച് ലക്ഷം രൂപ"},
        {"₹1,500 കോടി", "ആയിരത്തി അഞ്ഞൂറ് കോടി രൂപ"},
        {"₹1,50,000 കോടി", "ഒരു ലക്ഷത്തി അൻപതിനായിരം കോടി രൂപ"},
        {"$1,500 മില്യൺ", "ആയിരത്തി അഞ്ഞൂറ് മില്യൺ ഡോളർ"},
        {"₹1 കോടി", "ഒരു കോടി രൂപ"},
        {"$1 ബില്യൺ", "ഒരു ബില്യൺ ഡോളർ"},
        {"₹101 കോടി", "നൂറ്റി ഒരു കോടി രൂപ"},
        {"1 കോടി രൂപ", "ഒരു കോടി രൂപ"},
        {"1 ലീറ്റർ പാൽ", "ഒരു ലീറ്റർ പാൽ"},
        {"101 കോടി", "നൂറ്റി ഒരു കോടി"},
        {"1.5 കോടി", "ഒന്ന് ദശാംശം അഞ്ച് കോടി"},
        {"$5/kg", "അഞ്ച് ഡോളർ കിലോഗ്രാമിൽ"},
        {"₹2,500/night", "രണ്ടായിരത്തി അഞ്ഞൂറ് രൂപ രാത്രിക്ക്"},
        {"€120/രാത്രി", "നൂറ്റി ഇരുപത് യൂറോ രാത്രിക്ക്"},
        {"₹5-10", "അഞ്ച് മുതൽ പത്ത് വരെ രൂപ"},
        {"₹500-₹1000", "അഞ്ഞൂറ് രൂപ മുതൽ ആയിരം രൂപ വരെ"},
        {"5 km", "അഞ്ച് കിലോമീറ്റർ"},
        {"-5 km", "മൈനസ് അഞ്ച് കിലോമീറ്റർ"},
        {"5-10 km", "അഞ്ച് മുതൽ പത്ത് വരെ കിലോമീറ്റർ"},
        {"5 km/h", "മണിക്കൂറിൽ അഞ്ച് കിലോമീറ്റർ"},
        {"1,500 km", "ആയിരത്തി അഞ്ഞൂറ് കിലോമീറ്റർ"},
        {"37°C", "മുപ്പത്തിയേഴ് ഡിഗ്രി സെൽഷ്യസ്"},
        {"50%", "അൻപത് ശതമാനം"},
        {"3.5%", "മൂന്ന് ദശാംശം അഞ്ച് ശതമാനം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/2023", "പതിനഞ്ച് ഓഗസ്റ്റ് രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്"},
        {"2023-08-15", "പതിനഞ്ച് ഓഗസ്റ്റ് രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്"},
        {"1990-2000", "ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ് മുതൽ രണ്ടായിരം വരെ"},
        {"1990s", "ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറുകളിലെ ദശകം"},
        {"5 Jan. 2024", "അഞ്ച് ജനുവരി രണ്ടായിരത്തി ഇരുപത്തിനാല്"},
        {"1980-കൾ", "ആയിരത്തി തൊള്ളായിരത്തി എൺപതുകളിലെ ദശകം"},
        {"1995s", "ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ്റിയഞ്ച് സെക്കൻഡ്"},
        {"ജനുവരി 2024", "ജനുവരി രണ്ടായിരത്തി ഇരുപത്തിനാല്"},
        {"2024 AD", "രണ്ടായിരത്തി ഇരുപത്തിനാല് എ.ഡി."},
        {"10:30", "പത്ത് മുപ്പത്"},
        {"10:00", "പത്ത് മണി"},
        // 24:00 ends a day, a full hour only.
        {"സമയം 24:00 ആണ്.", "സമയം ഇരുപത്തിനാല് മണി ആണ്."},
        {"22:00-24:00", "ഇരുപത്തിരണ്ട് മണി മുതൽ ഇരുപത്തിനാല് മണി വരെ"},
        {"24:00ന്", "ഇരുപത്തിനാല് മണിക്ക്"},
        {"17:45:10", "പതിനേഴ് മണി നാൽപ്പത്തിയഞ്ച് മിനിറ്റ് പത്ത് സെക്കൻഡ്"},
        {"2:03:59", "രണ്ട് മണി മൂന്ന് മിനിറ്റ് അൻപത്തിയൊൻപത് സെക്കൻഡ്"},
        {"7:05", "ഏഴ് മണി അഞ്ച് മിനിറ്റ്"},
        {"രാവിലെ 7:05-ന് ട്രെയിൻ", "രാവിലെ ഏഴ് മണി അഞ്ച് മിനിറ്റിന് ട്രെയിൻ"},
        {"1:01", "ഒരു മണി ഒരു മിനിറ്റ്"},
        {"5 pm", "വൈകുന്നേരം അഞ്ച് മണി"},
        {"12 am", "രാത്രി പന്ത്രണ്ട് മണി"},
        {"1:30 PM", "ഉച്ചയ്ക്ക് ഒന്ന് മുപ്പത്"},
        {"7:15 a.m. IST", "രാവിലെ ഏഴ് പതിനഞ്ച് ഐ എസ് ടി"},
        {"15/08/2024-ന്", "പതിനഞ്ച് ഓഗസ്റ്റ് രണ്ടായിരത്തി ഇരുപത്തിനാലിന്"},
        {"10:30-ന്", "പത്ത് മുപ്പതിന്"},
        {"2019-ൽ", "രണ്ടായിരത്തി പത്തൊൻപതിൽ"},
        {"2000-ന്", "രണ്ടായിരത്തിന്"},
        // A day with its ending after a month's short form.
        {"ഡിസം. 25ന് ക്രിസ്മസ്.", "ഡിസംബർ ഇരുപത്തിയഞ്ചിന് ക്രിസ്മസ്."},
        {"ഓഗ. 15നകം അപേക്ഷിക്കണം", "ഓഗസ്റ്റ് പതിനഞ്ചിനകം അപേക്ഷിക്കണം"},
        {"ജനു. 40ന്", "ജനു. നാൽപ്പതിന്"},
        {"ജനു. 2024ൽ പദ്ധതി തുടങ്ങി.", "ജനുവരി രണ്ടായിരത്തി ഇരുപത്തിനാലിൽ പദ്ധതി തുടങ്ങി."},
        // A case ending written apart joins the number, but not a case number's or a phone's.
        {"ഓവൻ 180°C ൽ ചൂടാക്കുക, പ്ലാറ്റ്ഫോം 3 ൽ നിന്ന്, 2024 ലെ കണക്ക്",
         "ഓവൻ നൂറ്റി എൺപത് ഡിഗ്രി സെൽഷ്യസിൽ ചൂടാക്കുക, പ്ലാറ്റ്ഫോം മൂന്നിൽ നിന്ന്, രണ്ടായിരത്തി ഇരുപത്തിനാലിലെ കണക്ക്"},
        {"നിരക്ക് 6.5% ൽ തുടരുന്നു.", "നിരക്ക് ആറ് ദശാംശം അഞ്ച് ശതമാനത്തിൽ തുടരുന്നു."},
        {"ഫലം 25/04/2025 ന് പ്രസിദ്ധീകരിക്കും", "ഫലം ഇരുപത്തിയഞ്ച് ഏപ്രിൽ രണ്ടായിരത്തി ഇരുപത്തിയഞ്ചിന് പ്രസിദ്ധീകരിക്കും"},
        {"കേസ് നമ്പർ 123/2024 ന്റെ വിചാരണ", "കേസ് നമ്പർ നൂറ്റി ഇരുപത്തിമൂന്ന് സ്ലാഷ് രണ്ടായിരത്തി ഇരുപത്തിനാല് ന്റെ വിചാരണ"},
        {"9876543210 ൽ വിളിക്കുക", "ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം ൽ വിളിക്കുക"},
    };
    check(cases, "ml");
}

TEST(MlSentences, CaseEndingsDirectlyAfterDigitsJoinTheLastWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"അദ്ദേഹം 1998ൽ ജനിച്ചു", "അദ്ദേഹം ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ്റിയെട്ടിൽ ജനിച്ചു"},
        {"100ൽ 95 മാർക്ക്", "നൂറിൽ തൊണ്ണൂറ്റിയഞ്ച് മാർക്ക്"},
        {"2000ൽ തുടങ്ങി", "രണ്ടായിരത്തിൽ തുടങ്ങി"},
        {"50ലധികം പേർ", "അൻപതിലധികം പേർ"},
        {"1,000ലധികം പേർ", "ആയിരത്തിലധികം പേർ"},
        {"2024ലെ തിരഞ്ഞെടുപ്പ്", "രണ്ടായിരത്തി ഇരുപത്തിനാലിലെ തിരഞ്ഞെടുപ്പ്"},
        {"10നും 20നും ഇടയിൽ", "പത്തിനും ഇരുപതിനും ഇടയിൽ"},
        {"2024ന്റെ തുടക്കം", "രണ്ടായിരത്തി ഇരുപത്തിനാലിന്റെ തുടക്കം"},
        {"2-1ന്റെ ജയം", "രണ്ടേ ഒന്നിന്റെ ജയം"},
        {"യോഗം 10:30ന് ആരംഭിക്കും", "യോഗം പത്ത് മുപ്പതിന് ആരംഭിക്കും"},
        {"15/08/2024ന്", "പതിനഞ്ച് ഓഗസ്റ്റ് രണ്ടായിരത്തി ഇരുപത്തിനാലിന്"},
        {"യോഗം 15-08-2024ന് രാവിലെ", "യോഗം പതിനഞ്ച് ഓഗസ്റ്റ് രണ്ടായിരത്തി ഇരുപത്തിനാലിന് രാവിലെ"},
        // A year of two digits may be of either century: it is read as a number.
        {"തീയതി 12-3-45ന്", "തീയതി പന്ത്രണ്ട് മാർച്ച് നാൽപ്പത്തിയഞ്ചിന്"},
        {"ജനനം 5-6-98", "ജനനം അഞ്ച് ജൂൺ തൊണ്ണൂറ്റിയെട്ട്"},
        {"5-6-07ന്", "അഞ്ച് ജൂൺ പൂജ്യം ഏഴിന്"},
        {"ജനനം 1-1-00.", "ജനനം ഒന്ന് ജനുവരി പൂജ്യം പൂജ്യം."},
        {"1-1-2025ലെ യോഗം", "ഒന്ന് ജനുവരി രണ്ടായിരത്തി ഇരുപത്തിയഞ്ചിലെ യോഗം"},
        {"5ലക്ഷം", "അഞ്ച് ലക്ഷം"},
        {"5ലിറ്റർ", "അഞ്ച് ലിറ്റർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, EndingsWithTtAndPluralCasesJoinTheLastWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,000-ത്തിലധികം ആളുകൾ", "ആയിരത്തിലധികം ആളുകൾ"},
        {"1000ത്തിലധികം പേർ", "ആയിരത്തിലധികം പേർ"},
        {"10,000-ത്തോളം പേർ", "പതിനായിരത്തോളം പേർ"},
        {"1990-കളിൽ", "ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറുകളിൽ"},
        {"1980കളിലെ സിനിമ", "ആയിരത്തി തൊള്ളായിരത്തി എൺപതുകളിലെ സിനിമ"},
        {"2000-കളിൽ", "രണ്ടായിരങ്ങളിൽ"},
        {"1990കൾ", "ആയിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറുകളിലെ ദശകം"},
        {"രാവിലെ 9:00-ന് യോഗം", "രാവിലെ ഒൻപത് മണിക്ക് യോഗം"},
        {"10:00നും 11:00നും ഇടയിൽ", "പത്ത് മണിക്കും പതിനൊന്ന് മണിക്കും ഇടയിൽ"},
        {"12:00-നകം അപേക്ഷിക്കണം", "പന്ത്രണ്ട് മണിക്കകം അപേക്ഷിക്കണം"},
        {"17:00നകം", "പതിനേഴ് മണിക്കകം"},
        {"15-നകം മറുപടി", "പതിനഞ്ചിനകം മറുപടി"},
        {"10.30-നകം", "പത്ത് മുപ്പതിനകം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, APointPartsHoursAndMinutesBeforeADativeEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"രാവിലെ 10.30-ന് യോഗം", "രാവിലെ പത്ത് മുപ്പതിന് യോഗം"},
        {"9.15ന് തുടങ്ങും", "ഒൻപത് പതിനഞ്ചിന് തുടങ്ങും"},
        {"10.00-ന്", "പത്ത് മണിക്ക്"},
        {"25.30-ന്", "ഇരുപത്തിയഞ്ച് ദശാംശം മൂന്ന് പൂജ്യത്തിന്"},
        {"2.5-ന്", "രണ്ട് ദശാംശം അഞ്ചിന്"},
        {"2.5ൽ", "രണ്ട് ദശാംശം അഞ്ചിൽ"},
        {"10.30-ൽ", "പത്ത് ദശാംശം മൂന്ന് പൂജ്യത്തിൽ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, APointPartsHoursAndMinutesBeforeAPeriodMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"യോഗം 5.30 pm", "യോഗം വൈകുന്നേരം അഞ്ച് മുപ്പത്"},
        {"10.30 a.m. IST", "രാവിലെ പത്ത് മുപ്പത് ഐ എസ് ടി"},
        {"10.00 am", "രാവിലെ പത്ത് മണി"},
        {"13.30 pm", "പതിമൂന്ന് ദശാംശം മൂന്ന് പൂജ്യം pm"},
    };
    check(cases, "ml");
}

TEST(MlSentences, DottedMetricUnitsAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"0.5 മി.മീ മഴ", "പൂജ്യം ദശാംശം അഞ്ച് മില്ലീമീറ്റർ മഴ"},
        {"25 മി.മീ. മഴ പെയ്തു", "ഇരുപത്തിയഞ്ച് മില്ലീമീറ്റർ മഴ പെയ്തു"},
        {"10 കി.മീ ദൂരം", "പത്ത് കിലോമീറ്റർ ദൂരം"},
        {"10 കി.മീ. ദൂരം", "പത്ത് കിലോമീറ്റർ ദൂരം"},
        {"30 സെ.മീ നീളം", "മുപ്പത് സെന്റീമീറ്റർ നീളം"},
        {"5 കി.ഗ്രാം അരി", "അഞ്ച് കിലോഗ്രാം അരി"},
    };
    check(cases, "ml");
}

TEST(MlSentences, TheSociativeGluedToATimeOrAYear) {
    // These were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"രാത്രി 11:40ഓടെ അപകടം", "രാത്രി പതിനൊന്ന് നാൽപ്പതോടെ അപകടം"},
        {"12:00ഓടെ", "പന്ത്രണ്ട് മണിയോടെ"},
        {"2030ഓടെ", "രണ്ടായിരത്തി മുപ്പതോടെ"},
        {"1000ഓടെ", "ആയിരത്തോടെ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ASlashAfterANumbersWordPartsTwoNumbers) {
    // These read as a fraction before.
    const std::pair<const char *, const char *> cases[] = {
        {"വീട്ടു നമ്പർ 12/3", "വീട്ടു നമ്പർ പന്ത്രണ്ട് സ്ലാഷ് മൂന്ന്"},
        {"കേസ് നമ്പർ 123/2026", "കേസ് നമ്പർ നൂറ്റി ഇരുപത്തിമൂന്ന് സ്ലാഷ് രണ്ടായിരത്തി ഇരുപത്തിയാറ്"},
        {"കേസ് 123/2024", "കേസ് നൂറ്റി ഇരുപത്തിമൂന്ന് സ്ലാഷ് രണ്ടായിരത്തി ഇരുപത്തിനാല്"},
        {"ഇന്ത്യ vs ഓസ്ട്രേലിയ", "ഇന്ത്യ വേഴ്സസ് ഓസ്ട്രേലിയ"},
        // So after the word with a colon, and after the address's word and a colon.
        {"ഉത്തരവ് നമ്പർ: 45/2024", "ഉത്തരവ് നമ്പർ: നാൽപ്പത്തിയഞ്ച് സ്ലാഷ് രണ്ടായിരത്തി ഇരുപത്തിനാല്"},
        {"വിലാസം: 12/3, ഗാന്ധി റോഡ്", "വിലാസം: പന്ത്രണ്ട് സ്ലാഷ് മൂന്ന്, ഗാന്ധി റോഡ്"},
        {"വിലാസം: ടി.സി. 12/345, എം.ജി. റോഡ്", "വിലാസം: ടി.സി. പന്ത്രണ്ട് സ്ലാഷ് മുന്നൂറ്റി നാൽപ്പത്തിയഞ്ച്, എം.ജി. റോഡ്"},
        {"ഓഹരി: 3/4", "ഓഹരി: മുക്കാൽ"},
        {"3/4 ഭാഗം", "മുക്കാൽ ഭാഗം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, LabelUnitsAndDecimalRanges) {
    // These units and a range with a decimal side were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"100 ഗ്രാമിൽ 1046 kJ", "നൂറ് ഗ്രാമിൽ ആയിരത്തി നാൽപ്പത്തിയാറ് കിലോജൂൾ"},
        {"12 oz", "പന്ത്രണ്ട് ഔൺസ്"},
        {"PM2.5 നിലവാരം 150", "പി എം രണ്ട് ദശാംശം അഞ്ച് നിലവാരം നൂറ്റി അൻപത്"},
        {"CO₂ പുറന്തള്ളൽ", "സി ഒ രണ്ട് പുറന്തള്ളൽ"},
        {"NO₂", "എൻ ഒ രണ്ട്"},
        {"40 µg/m³", "നാൽപ്പത് മൈക്രോഗ്രാം പ്രതി ഘന മീറ്റർ"},
        {"2.5-3 കിലോ", "രണ്ട് ദശാംശം അഞ്ച് മുതൽ മൂന്ന് വരെ കിലോ"},
        {"95% CI 1.2–3.4", "തൊണ്ണൂറ്റിയഞ്ച് ശതമാനം CI ഒന്ന് ദശാംശം രണ്ട് മുതൽ മൂന്ന് ദശാംശം നാല് വരെ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, TelephoneAddressesAndRomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"9876543210", "ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം"},
        {"0484 2345678", "പൂജ്യം നാല് എട്ട് നാല് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട്"},
        {"(0484) 2345678", "പൂജ്യം നാല് എട്ട് നാല് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട്"},
        {"+91 9876543210", "പ്ലസ് ഒൻപത് ഒന്ന് ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം"},
        {"user@example.com", "user അറ്റ് example ഡോട്ട് com"},
        {"https://www.example.com", "https കോളൻ സ്ലാഷ് സ്ലാഷ് www ഡോട്ട് example ഡോട്ട് com"},
        {"192.168.1.1", "ഒന്ന് ഒൻപത് രണ്ട് ഡോട്ട് ഒന്ന് ആറ് എട്ട് ഡോട്ട് ഒന്ന് ഡോട്ട് ഒന്ന്"},
        {"ലോക മഹായുദ്ധം II", "ലോക മഹായുദ്ധം രണ്ട്"},
        {"ഭാഗം-II", "ഭാഗം രണ്ട്"},
        {"II ഭാഗം", "രണ്ടാം ഭാഗം"},
        {"II-ാം", "രണ്ടാം"},
        {"Xാമത്തെ", "പത്താമത്തെ"},
        // A toll-free number is said digit by digit; a range of years is not one.
        {"ടോൾ ഫ്രീ 1800-425-1234.", "ടോൾ ഫ്രീ ഒന്ന് എട്ട് പൂജ്യം പൂജ്യം നാല് രണ്ട് അഞ്ച് ഒന്ന് രണ്ട് മൂന്ന് നാല്."},
        {"18004251234", "ഒന്ന് എട്ട് പൂജ്യം പൂജ്യം നാല് രണ്ട് അഞ്ച് ഒന്ന് രണ്ട് മൂന്ന് നാല്"},
        {"1800-1900", "ആയിരത്തി എണ്ണൂറ് മുതൽ ആയിരത്തി തൊള്ളായിരം വരെ"},
    };
    check(cases, "ml");
}

// A numeral after a name is its regnal number (രണ്ടാമൻ), one before the word it counts its
// ordinal; after a word that counts it, or in Latin text, it is the cardinal or kept.
TEST(MlSentences, RomanNumeralsAfterANameOrBeforeTheirNoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"എലിസബത്ത് II രാജ്ഞി", "എലിസബത്ത് രണ്ടാമൻ രാജ്ഞി"},
        {"ബെനഡിക്ട് XVI മാർപാപ്പ.", "ബെനഡിക്ട് പതിനാറാമൻ മാർപാപ്പ."},
        {"ചാൾസ് III, ജോൺ XXIII", "ചാൾസ് മൂന്നാമൻ, ജോൺ ഇരുപത്തിമൂന്നാമൻ"},
        {"II ലോക മഹായുദ്ധം", "രണ്ടാം ലോക മഹായുദ്ധം"},
        {"XIX നൂറ്റാണ്ട്", "പത്തൊൻപതാം നൂറ്റാണ്ട്"},
        {"V-ഭാഗം", "അഞ്ചാം ഭാഗം"},
        {"ഗ്രൂപ്പ് II", "ഗ്രൂപ്പ് രണ്ട്"},
        // A lone C, D or M names a group or a part, no number.
        {"ഗ്രൂപ്പ് C തസ്തിക", "ഗ്രൂപ്പ് C തസ്തിക"},
        {"ഭാഗം D", "ഭാഗം D"},
        {"ഐഫോൺ X", "ഐഫോൺ X"},
        {"World War II", "World War II"},
    };
    check(cases, "ml");
}

// A whole number and a half or a quarter is one word; a falling pair of digits is a score;
// രൂ. is the rupee before its amount too.
TEST(MlSentences, MixedFractionsScoresAndRupees) {
    const std::pair<const char *, const char *> cases[] = {
        {"1½ കപ്പ് അരി.", "ഒന്നര കപ്പ് അരി."},
        {"2 3/4 കിലോ", "രണ്ടേമുക്കാൽ കിലോ"},
        {"10¼", "പത്തേകാൽ"},
        {"സ്കോർ 3-0 ആയി.", "സ്കോർ മൂന്നേ പൂജ്യം ആയി."},
        {"2–1", "രണ്ടേ ഒന്ന്"},
        {"1-2", "ഒന്ന് മുതൽ രണ്ട് വരെ"},
        {"10-5", "പത്ത് മുതൽ അഞ്ച് വരെ"},
        {"സ്കോർ 21-19", "സ്കോർ ഇരുപത്തിയൊന്ന് പത്തൊൻപത്"},
        {"85-78", "എൺപത്തിയഞ്ച് എഴുപത്തിയെട്ട്"},
        {"ഇന്ത്യ 3-1ന് ജയിച്ചു", "ഇന്ത്യ മൂന്നേ ഒന്നിന് ജയിച്ചു"},
        {"21-19ന്", "ഇരുപത്തിയൊന്ന് പത്തൊൻപതിന്"},
        // After സ്കോർ or in the dative of a win a falling pair above the digits is a score too.
        {"ബ്രസീൽ 10-0ന് ജയിച്ചു.", "ബ്രസീൽ പത്തേ പൂജ്യത്തിന് ജയിച്ചു."},
        {"ഇന്ത്യ 12-3 ന് തോറ്റു", "ഇന്ത്യ പന്ത്രണ്ടേ മൂന്നിന് തോറ്റു"},
        {"സ്കോർ: 10-0", "സ്കോർ: പത്തേ പൂജ്യം"},
        {"10-2 എന്ന സ്കോറിന്", "പത്തേ രണ്ട് എന്ന സ്കോറിന്"},
        {"രൂ.1,500 അടയ്ക്കുക.", "ആയിരത്തി അഞ്ഞൂറ് രൂപ അടയ്ക്കുക."},
        {"വില രൂ. 500.", "വില അഞ്ഞൂറ് രൂപ."},
        {"വില രൂ 500 ആണ്.", "വില അഞ്ഞൂറ് രൂപ ആണ്."},
        {"രൂ 1,500 മാത്രം", "ആയിരത്തി അഞ്ഞൂറ് രൂപ മാത്രം"},
        {"രൂ.250.50", "ഇരുനൂറ്റി അൻപത് രൂപ അൻപത് പൈസ"},
        {"രൂ. എന്ന്", "രൂപ എന്ന്"},
        {"വില രൂ500.", "വില അഞ്ഞൂറ് രൂപ."},
        {"രൂ250.50", "ഇരുനൂറ്റി അൻപത് രൂപ അൻപത് പൈസ"},
    };
    check(cases, "ml");
}

// Six digits after the word for a postal code are said one by one; a speed whose unit has
// no reading of its own before the number says "per".
TEST(MlSentences, PostalCodesAndSpeeds) {
    const std::pair<const char *, const char *> cases[] = {
        {"പിൻ കോഡ്: 695032.", "പിൻ കോഡ്: ആറ് ഒൻപത് അഞ്ച് പൂജ്യം മൂന്ന് രണ്ട്."},
        {"പിൻകോഡ് 695032", "പിൻകോഡ് ആറ് ഒൻപത് അഞ്ച് പൂജ്യം മൂന്ന് രണ്ട്"},
        {"പിൻ: 682 011", "പിൻ: ആറ് എട്ട് രണ്ട് പൂജ്യം ഒന്ന് ഒന്ന്"},
        // So are six digits after a place name and a dash or a comma.
        {"എം.ജി. റോഡ്, തിരുവനന്തപുരം - 695 001.", "എം.ജി. റോഡ്, തിരുവനന്തപുരം - ആറ് ഒൻപത് അഞ്ച് പൂജ്യം പൂജ്യം ഒന്ന്."},
        {"തിരുവനന്തപുരം - 695001", "തിരുവനന്തപുരം - ആറ് ഒൻപത് അഞ്ച് പൂജ്യം പൂജ്യം ഒന്ന്"},
        {"കൊച്ചി, 682011", "കൊച്ചി, ആറ് എട്ട് രണ്ട് പൂജ്യം ഒന്ന് ഒന്ന്"},
        // In an address a blank alone may stand before them, and a glued hyphen goes.
        {"വിലാസം: എം.ജി. റോഡ്, തിരുവനന്തപുരം 695001.", "വിലാസം: എം.ജി. റോഡ്, തിരുവനന്തപുരം ആറ് ഒൻപത് അഞ്ച് പൂജ്യം പൂജ്യം ഒന്ന്."},
        {"വിലാസം: കൊച്ചി-682011.", "വിലാസം: കൊച്ചി ആറ് എട്ട് രണ്ട് പൂജ്യം ഒന്ന് ഒന്ന്."},
        // A bar code after its name is said digit by digit.
        {"EAN 8901234567890", "EAN എട്ട് ഒൻപത് പൂജ്യം ഒന്ന് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട് ഒൻപത് പൂജ്യം"},
        {"GTIN: 04012345", "GTIN: പൂജ്യം നാല് പൂജ്യം ഒന്ന് രണ്ട് മൂന്ന് നാല് അഞ്ച്"},
        // So is a train's number of five digits after its word.
        {"ട്രെയിൻ നമ്പർ 16301 വൈകി.", "ട്രെയിൻ നമ്പർ ഒന്ന് ആറ് മൂന്ന് പൂജ്യം ഒന്ന് വൈകി."},
        {"റോൾ നമ്പർ 240517", "റോൾ നമ്പർ രണ്ട് നാല് പൂജ്യം അഞ്ച് ഒന്ന് ഏഴ്"},
        {"അപേക്ഷ നമ്പർ 240517", "അപേക്ഷ നമ്പർ രണ്ട് നാല് പൂജ്യം അഞ്ച് ഒന്ന് ഏഴ്"},
        {"തീവണ്ടി 16301", "തീവണ്ടി ഒന്ന് ആറ് മൂന്ന് പൂജ്യം ഒന്ന്"},
        {"ട്രെയിൻ 163", "ട്രെയിൻ നൂറ്റി അറുപത്തിമൂന്ന്"},
        {"ജനസംഖ്യ 695032", "ജനസംഖ്യ ആറ് ലക്ഷത്തി തൊണ്ണൂറ്റിയഞ്ചായിരത്തി മുപ്പത്തിരണ്ട്"},
        {"കാറ്റ് 5 m/s.", "കാറ്റ് അഞ്ച് മീറ്റർ പ്രതി സെക്കൻഡ്."},
        {"15 km/h", "മണിക്കൂറിൽ പതിനഞ്ച് കിലോമീറ്റർ"},
        {"10-15 km/h", "പത്ത് മുതൽ പതിനഞ്ച് വരെ കിലോമീറ്റർ പ്രതി മണിക്കൂർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, TextsWithoutAReadingKeepTheirForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"1:2:3", "1:2:3"},
        {"15/08/23", "15/08/23"},
        {"XIII-ാം", "XIII-ാം"},
        {"XXാമത്തെ", "XXാമത്തെ"},
        {"ലോക മഹായുദ്ധം", "ലോക മഹായുദ്ധം"},
        {"13 pm", "പതിമൂന്ന് pm"},
    };
    check(cases, "ml");
}

TEST(MlSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/2024-ന് സർക്കാർ ₹2.5 കോടി ധനസഹായം പ്രഖ്യാപിച്ചു. വില 15% ഉയർന്നു; യോഗം 10:30-ന് ആരംഭിച്ചു. "
         "നഗരത്തിലെ ജനസംഖ്യ 12,34,567 ആണ്, 25 mm മഴ പെയ്തു. വിവരങ്ങൾക്ക് www.kerala.gov.in കാണുക "
         "അല്ലെങ്കിൽ info@kerala.gov.in എന്ന വിലാസത്തിൽ എഴുതുക.",
         "പതിനഞ്ച് ഓഗസ്റ്റ് രണ്ടായിരത്തി ഇരുപത്തിനാലിന് സർക്കാർ രണ്ട് ദശാംശം അഞ്ച് കോടി രൂപ ധനസഹായം "
         "പ്രഖ്യാപിച്ചു. വില പതിനഞ്ച് ശതമാനം ഉയർന്നു; യോഗം പത്ത് മുപ്പതിന് ആരംഭിച്ചു. നഗരത്തിലെ ജനസംഖ്യ "
         "പന്ത്രണ്ട് ലക്ഷത്തി മുപ്പത്തിനാലായിരത്തി അഞ്ഞൂറ്റി അറുപത്തിയേഴ് ആണ്, ഇരുപത്തിയഞ്ച് "
         "മില്ലീമീറ്റർ മഴ പെയ്തു. വിവരങ്ങൾക്ക് www ഡോട്ട് kerala ഡോട്ട് gov ഡോട്ട് in കാണുക അല്ലെങ്കിൽ info "
         "അറ്റ് kerala ഡോട്ട് gov ഡോട്ട് in എന്ന വിലാസത്തിൽ എഴുതുക."},
    };
    check(cases, "ml");
}

TEST(MlSentences, ACaseEndingAfterARupeeAmountGoesToItsLastMoneyWord) {
    // These were left as written before, or read the rupees before the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"₹499.99ന് വാങ്ങി", "നാന്നൂറ്റി തൊണ്ണൂറ്റിയൊൻപത് രൂപ തൊണ്ണൂറ്റിയൊൻപത് പൈസയ്ക്ക് വാങ്ങി"},
        {"₹500ന് വിറ്റു.", "അഞ്ഞൂറ് രൂപയ്ക്ക് വിറ്റു."},
        {"₹1,250ന്റെ സാധനം", "ആയിരത്തി ഇരുനൂറ്റി അൻപത് രൂപയുടെ സാധനം"},
        {"രൂ.500ഓളം", "അഞ്ഞൂറ് രൂപയോളം"},
        {"₹10.50 മാത്രം", "പത്ത് രൂപ അൻപത് പൈസ മാത്രം"},
        {"₹500 കോടിയുടെ പദ്ധതി", "അഞ്ഞൂറ് കോടി രൂപയുടെ പദ്ധതി"},
        {"₹500 കോടിക്ക്", "അഞ്ഞൂറ് കോടി രൂപയ്ക്ക്"},
        {"₹2.5 ലക്ഷത്തിൽ", "രണ്ട് ദശാംശം അഞ്ച് ലക്ഷം രൂപയിൽ"},
        {"₹10 ലക്ഷത്തോളം", "പത്ത് ലക്ഷം രൂപയോളം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, MillilitresAbbreviated) {
    // These were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"500 മി.ലി പാൽ", "അഞ്ഞൂറ് മില്ലിലിറ്റർ പാൽ"},
        {"500 മി.ലി.", "അഞ്ഞൂറ് മില്ലിലിറ്റർ."},
    };
    check(cases, "ml");
}

TEST(MlSentences, TheOrdinalAsANoun) {
    // These left the ending apart from the cardinal before ("അഞ്ച്-ാമത്").
    const std::pair<const char *, const char *> cases[] = {
        {"ക്യൂവിൽ 5-ാമത്", "ക്യൂവിൽ അഞ്ചാമത്"},
        {"1-ാമത്", "ഒന്നാമത്"},
        {"100ാമത്", "നൂറാമത്"},
        {"5-ാമത്തെ", "അഞ്ചാമത്തെ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ARomanNumeralBeforeAnInflectedCountedWord) {
    // The numeral was left as written before; a word that only begins like a counted word is none.
    const std::pair<const char *, const char *> cases[] = {
        {"XIX നൂറ്റാണ്ടിൽ", "പത്തൊൻപതാം നൂറ്റാണ്ടിൽ"},
        {"XIX നൂറ്റാണ്ടിലെ കവി", "പത്തൊൻപതാം നൂറ്റാണ്ടിലെ കവി"},
        {"IV അധ്യായത്തിൽ", "നാലാം അധ്യായത്തിൽ"},
        {"II ലോക മഹായുദ്ധത്തിൽ", "രണ്ടാം ലോക മഹായുദ്ധത്തിൽ"},
        {"II ഭാഗ്യം", "II ഭാഗ്യം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ADottedTimeAfterAPartOfTheDay) {
    // These read as decimals before ("പത്ത് ദശാംശം മൂന്ന് പൂജ്യം").
    const std::pair<const char *, const char *> cases[] = {
        {"രാവിലെ 10.30", "രാവിലെ പത്ത് മുപ്പത്"},
        {"വൈകിട്ട് 7.15 വാ", "വൈകിട്ട് ഏഴ് പതിനഞ്ച് വാ"},
        {"രാത്രി 9.00.", "രാത്രി ഒൻപത് മണി."},
        {"രാവിലെ 10.30ന്", "രാവിലെ പത്ത് മുപ്പതിന്"},
        {"രാവിലെ 13.30", "രാവിലെ പതിമൂന്ന് ദശാംശം മൂന്ന് പൂജ്യം"},
        {"വില 10.30", "വില പത്ത് ദശാംശം മൂന്ന് പൂജ്യം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, TheLatinNumberMark) {
    // It was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"മുറി No. 12", "മുറി നമ്പർ പന്ത്രണ്ട്"},
        {"No. 5", "നമ്പർ അഞ്ച്"},
        {"മുറി № 12", "മുറി നമ്പർ പന്ത്രണ്ട്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ACaseEndingAfterAPercentage) {
    // These were left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"50%ന്", "അൻപത് ശതമാനത്തിന്"},
        {"20%ത്തിൽ", "ഇരുപത് ശതമാനത്തിൽ"},
        {"2.5%ൽ നിന്ന്", "രണ്ട് ദശാംശം അഞ്ച് ശതമാനത്തിൽ നിന്ന്"},
        {"50% കിഴിവ്", "അൻപത് ശതമാനം കിഴിവ്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, HouseNumbersMedicalUnitsAndSections) {
    const std::pair<const char *, const char *> cases[] = {
        // A letter after a house or class number is a letter, not bytes.
        {"221B ബേക്കർ സ്ട്രീറ്റ്", "ഇരുനൂറ്റി ഇരുപത്തിയൊന്ന് ബി ബേക്കർ സ്ട്രീറ്റ്"},
        {"5B ക്ലാസ്", "അഞ്ച് ബി ക്ലാസ്"},
        // A blood pressure's two readings are no fraction; a fraction below one still is.
        {"രക്തസമ്മർദ്ദം 140/90 mmHg ആണ്", "രക്തസമ്മർദ്ദം നൂറ്റി നാൽപ്പത് ബൈ തൊണ്ണൂറ് മില്ലീമീറ്റർ മെർക്കുറി ആണ്"},
        {"3/4 kg", "മുക്കാൽ കിലോഗ്രാം"},
        {"1 3/4 kg", "ഒന്നേമുക്കാൽ കിലോഗ്രാം"},
        // A count times a dose keeps the dose's unit; before a unit of length an x parts a size.
        {"ദിവസം 2 x 500 mg ഗുളിക", "ദിവസം രണ്ട് ഗുണം അഞ്ഞൂറ് മില്ലിഗ്രാം ഗുളിക"},
        {"3 × 10 ml", "മൂന്ന് ഗുണം പത്ത് മില്ലിലിറ്റർ"},
        {"തുണി 2x3 m", "തുണി രണ്ട് ബൈ മൂന്ന് മീറ്റർ"},
        {"10x20 cm ഫോട്ടോ", "പത്ത് ബൈ ഇരുപത് സെന്റീമീറ്റർ ഫോട്ടോ"},
        {"10 x 12 അടി മുറി", "പത്ത് ബൈ പന്ത്രണ്ട് അടി മുറി"},
        // Doses and rates per kilogram, decilitre and minute.
        {"0.5 mg/kg", "പൂജ്യം ദശാംശം അഞ്ച് മില്ലിഗ്രാം പ്രതി കിലോഗ്രാം"},
        {"140 mg/dl", "നൂറ്റി നാൽപ്പത് മില്ലിഗ്രാം പ്രതി ഡെസിലിറ്റർ"},
        {"ഹീമോഗ്ലോബിൻ 13.5 g/dL", "ഹീമോഗ്ലോബിൻ പതിമൂന്ന് ദശാംശം അഞ്ച് ഗ്രാം പ്രതി ഡെസിലിറ്റർ"},
        {"72 bpm", "എഴുപത്തിരണ്ട് മിടിപ്പ് പ്രതി മിനിറ്റ്"},
        // English titles before a name.
        {"Dr. Rao വന്നു", "ഡോക്ടർ Rao വന്നു"},
        {"Prof. Rao", "പ്രൊഫസർ Rao"},
        // The abbreviated page.
        {"പേ. 12–15", "പേജ് പന്ത്രണ്ട് മുതൽ പതിനഞ്ച് വരെ"},
        // A dose's three numbers joined by dashes; a date and a range stay theirs.
        {"1-0-1", "ഒന്ന്-പൂജ്യം-ഒന്ന്"},
        {"1-1-1 ഗുളിക", "ഒന്ന്-ഒന്ന്-ഒന്ന് ഗുളിക"},
        {"12-05-2020", "പന്ത്രണ്ട് മേയ് രണ്ടായിരത്തി ഇരുപത്"},
        {"10-20", "പത്ത് മുതൽ ഇരുപത് വരെ"},
        // Round the clock is no fraction; two section signs are sections.
        {"24/7 സേവനം", "ഇരുപത്തിനാല് മണിക്കൂറും ഏഴ് ദിവസവും സേവനം"},
        {"§§ 3–7", "വിഭാഗങ്ങൾ മൂന്ന് മുതൽ ഏഴ് വരെ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, HashtagsAndHandles) {
    // The sign is said and a digit run read digit by digit; a number sign stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"#India2024 ട്രെൻഡിംഗ്", "ഹാഷ് India രണ്ട് പൂജ്യം രണ്ട് നാല് ട്രെൻഡിംഗ്"},
        {"@user_123", "അറ്റ് user അണ്ടർസ്കോർ ഒന്ന് രണ്ട് മൂന്ന്"},
        {"#1", "നമ്പർ ഒന്ന്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, AMonthAndAYearWithASolidus) {
    // Two digits of a month over a year are no fraction; other slashes stay fractions.
    const std::pair<const char *, const char *> cases[] = {
        {"കാലാവധി 05/2021", "കാലാവധി മേയ് രണ്ടായിരത്തി ഇരുപത്തിയൊന്ന്"},
        {"൦൫/൨൦൨൧", "മേയ് രണ്ടായിരത്തി ഇരുപത്തിയൊന്ന്"},
        {"13/2020", "രണ്ടായിരത്തി ഇരുപതിൽ പതിമൂന്ന്"},
        {"3/2000", "രണ്ടായിരത്തിൽ മൂന്ന്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, HoursAndMinutesWrittenShort) {
    // The m after the hours is minutes; alone it stays metres.
    const std::pair<const char *, const char *> cases[] = {
        {"യാത്രാ സമയം 2h 15m", "യാത്രാ സമയം രണ്ട് മണിക്കൂർ പതിനഞ്ച് മിനിറ്റ്"},
        {"1h 1m", "ഒരു മണിക്കൂർ ഒരു മിനിറ്റ്"},
        {"15m", "പതിനഞ്ച് മീറ്റർ"},
        {"3h 15mm", "മൂന്ന് മണിക്കൂർ പതിനഞ്ച് മില്ലീമീറ്റർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ARatingWithADecimalOverItsScale) {
    // Read as the fraction it is, out of the scale.
    const std::pair<const char *, const char *> cases[] = {
        {"റേറ്റിംഗ് 4.5/5", "റേറ്റിംഗ് അഞ്ചിൽ നാല് ദശാംശം അഞ്ച്"},
        {"9.2/10 മാർക്ക്", "പത്തിൽ ഒൻപത് ദശാംശം രണ്ട് മാർക്ക്"},
        {"3.5 / 5", "അഞ്ചിൽ മൂന്ന് ദശാംശം അഞ്ച്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ADecimalCountInMillions) {
    // The M or B after a decimal is the scale, no letter; metres and megabytes stay.
    const std::pair<const char *, const char *> cases[] = {
        {"വീഡിയോയ്ക്ക് 1.2M കാഴ്ചകൾ", "വീഡിയോയ്ക്ക് ഒന്ന് ദശാംശം രണ്ട് മില്യൺ കാഴ്ചകൾ"},
        {"2.5B.", "രണ്ട് ദശാംശം അഞ്ച് ബില്യൺ."},
        {"1.2m", "ഒന്ന് ദശാംശം രണ്ട് മീറ്റർ"},
        {"1.2MB", "ഒന്ന് ദശാംശം രണ്ട് മെഗാബൈറ്റ്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ASeasonAndAnEpisodeWrittenShort) {
    const std::pair<const char *, const char *> cases[] = {
        {"പുതിയ S2E10 വന്നു", "പുതിയ സീസൺ രണ്ട് എപ്പിസോഡ് പത്ത് വന്നു"},
        {"s03e12.", "സീസൺ മൂന്ന് എപ്പിസോഡ് പന്ത്രണ്ട്."},
    };
    check(cases, "ml");
}

TEST(MlSentences, AFilmCertificate) {
    // U/A is said by its letters.
    const std::pair<const char *, const char *> cases[] = {
        {"സിനിമയ്ക്ക് U/A സർട്ടിഫിക്കറ്റ്", "സിനിമയ്ക്ക് യു എ സർട്ടിഫിക്കറ്റ്"},
        {"സിനിമയ്ക്ക് U/A.", "സിനിമയ്ക്ക് യു എ."},
    };
    check(cases, "ml");
}

TEST(MlSentences, SharpAndFlatNotes) {
    // A flat after a note is said, no raw sign.
    const std::pair<const char *, const char *> cases[] = {
        {"B♭ മേജർ.", "ബി ഫ്ലാറ്റ് മേജർ."},
    };
    check(cases, "ml");
}

TEST(MlSentences, KilometresWrittenWithoutPoints) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 കിമീ ദൂരം", "പത്ത് കിലോമീറ്റർ ദൂരം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ACountInThousandsBeforeAWordThatCounts) {
    // K before a word that counts people or things is a thousand, no kelvin.
    const std::pair<const char *, const char *> cases[] = {
        {"10K ഫോളോവേഴ്സ്", "പതിനായിരം ഫോളോവേഴ്സ്"},
        {"5K ലൈക്കുകൾ കിട്ടി", "അഞ്ചായിരം ലൈക്കുകൾ കിട്ടി"},
        {"10k steps", "പതിനായിരം steps"},
        {"താപനില 300K", "താപനില മുന്നൂറ് കെൽവിൻ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, TensOfThousandsJoinTheirCount) {
    // പത്ത് and the tens take -ിനായിരം, other counts -ായിരം, never a parted ആയിരം.
    const std::pair<const char *, const char *> cases[] = {
        {"10,000 ചുവടുകൾ", "പതിനായിരം ചുവടുകൾ"},
        {"12,345 വോട്ടുകൾ", "പന്ത്രണ്ടായിരത്തി മുന്നൂറ്റി നാൽപ്പത്തിയഞ്ച് വോട്ടുകൾ"},
        {"45,000 കിലോമീറ്റർ", "നാൽപ്പത്തിയഞ്ചായിരം കിലോമീറ്റർ"},
        {"₹50,000", "അൻപതിനായിരം രൂപ"},
        {"99,999", "തൊണ്ണൂറ്റിയൊൻപതിനായിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ്റിയൊൻപത്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ACricketScoreIsRunsForWickets) {
    // Before റൺസ് or after the overs a score is runs for wickets; elsewhere a slash is a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"ഇന്ത്യ 180/5 റൺസ്", "ഇന്ത്യ നൂറ്റി എൺപതിന് അഞ്ച് റൺസ്"},
        {"ഇന്ത്യ 20 ഓവറിൽ 100/0", "ഇന്ത്യ ഇരുപത് ഓവറിൽ നൂറിന് പൂജ്യം"},
        {"180/5", "അഞ്ചിൽ നൂറ്റി എൺപത്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, RaceTimesAndPaces) {
    // Past the hours of a day a pair is minutes and seconds, and before /km a pace; a clock
    // time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"5K ഓട്ടം 25:30", "അഞ്ച് കെ ഓട്ടം ഇരുപത്തിയഞ്ച് മിനിറ്റ് മുപ്പത് സെക്കൻഡ്"},
        {"ശരാശരി 5:20/km", "ശരാശരി ഒരു കിലോമീറ്ററിന് അഞ്ച് മിനിറ്റ് ഇരുപത് സെക്കൻഡ്"},
        {"45:00", "നാൽപ്പത്തിയഞ്ച് മിനിറ്റ്"},
        {"10:30", "പത്ത് മുപ്പത്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, RentsAreasAndEngines) {
    // A rent per month, square feet and an engine's power, weight and mileage say their units.
    const std::pair<const char *, const char *> cases[] = {
        {"വാടക ₹15,000/മാസം", "വാടക പതിനഞ്ചായിരം രൂപ മാസത്തിൽ"},
        {"₹15,000/month", "പതിനഞ്ചായിരം രൂപ മാസത്തിൽ"},
        {"1200 sq.ft വീട്", "ആയിരത്തി ഇരുനൂറ് ചതുരശ്ര അടി വീട്"},
        {"150 hp", "നൂറ്റി അൻപത് കുതിരശക്തി"},
        // A car's fuel use per hundred kilometres was left as written.
        {"5.6 l/100 km", "അഞ്ച് ദശാംശം ആറ് ലിറ്റർ പ്രതി നൂറ് കിലോമീറ്റർ"},
        {"165 lbs", "നൂറ്റി അറുപത്തിയഞ്ച് പൗണ്ട്"},
        {"20 km/l", "ഇരുപത് കിലോമീറ്റർ പ്രതി ലിറ്റർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, AHeightInFeetAndInches) {
    // Feet and inches are said with their units; no inches after a zero.
    const std::pair<const char *, const char *> cases[] = {
        {"ഉയരം 5'11\"", "ഉയരം അഞ്ച് അടി പതിനൊന്ന് ഇഞ്ച്"},
        {"5'1\"", "അഞ്ച് അടി ഒരു ഇഞ്ച്"},
        {"6'0\"", "ആറ് അടി"},
    };
    check(cases, "ml");
}

TEST(MlSentences, LakhCroreAmounts) {
    // Lakh crore is one scale word, said before the currency.
    const std::pair<const char *, const char *> cases[] = {
        {"₹48 ലക്ഷം കോടി", "നാൽപ്പത്തിയെട്ട് ലക്ഷം കോടി രൂപ"},
        {"₹2.5 ലക്ഷം കോടി", "രണ്ട് ദശാംശം അഞ്ച് ലക്ഷം കോടി രൂപ"},
        // So with the scale word in Latin letters (was അഞ്ച് രൂപ crore).
        {"₹5 crore", "അഞ്ച് കോടി രൂപ"},
        {"ശമ്പളം ₹8 LPA.", "ശമ്പളം പ്രതിവർഷം എട്ട് ലക്ഷം രൂപ."},
        {"₹1.2 Cr", "ഒന്ന് ദശാംശം രണ്ട് കോടി രൂപ"},
        {"Rs. 50 lakh", "അൻപത് ലക്ഷം രൂപ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, BillionsWrittenBnAndTyreSizes) {
    // bn, mn and a small m or b after an amount are the scale; three digits over two before R
    // and a rim are a tyre size, no fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"കമ്പനി $3bn നിക്ഷേപം", "കമ്പനി മൂന്ന് ബില്യൺ ഡോളർ നിക്ഷേപം"},
        {"$2.5bn കരാർ", "രണ്ട് ദശാംശം അഞ്ച് ബില്യൺ ഡോളർ കരാർ"},
        {"€2.5m ഫണ്ട്", "രണ്ട് ദശാംശം അഞ്ച് മില്യൺ യൂറോ ഫണ്ട്"},
        {"205/55 R16 ടയർ", "ഇരുനൂറ്റി അഞ്ച് അൻപത്തിയഞ്ച് ആർ പതിനാറ് ടയർ"},
        {"225/45ZR17 ടയർ", "ഇരുനൂറ്റി ഇരുപത്തിയഞ്ച് നാൽപ്പത്തിയഞ്ച് സെഡ് ആർ പതിനേഴ് ടയർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, MetresAndSquareKilometresWrittenShort) {
    // മീ after a number is metres and ച.കി.മീ. square kilometres, no letters left.
    const std::pair<const char *, const char *> cases[] = {
        {"2,695 മീ ഉയരം", "രണ്ടായിരത്തി അറുന്നൂറ്റി തൊണ്ണൂറ്റിയഞ്ച് മീറ്റർ ഉയരം"},
        {"38,863 ച.കി.മീ. വിസ്തീർണം", "മുപ്പത്തിയെട്ടായിരത്തി എണ്ണൂറ്റി അറുപത്തിമൂന്ന് ചതുരശ്ര കിലോമീറ്റർ വിസ്തീർണം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, AnAmountClosedWithASlashAndADash) {
    // The "/-" that closes a written amount is not said.
    const std::pair<const char *, const char *> cases[] = {
        {"ഫീസ് രൂ. 500/- മാത്രം", "ഫീസ് അഞ്ഞൂറ് രൂപ മാത്രം"},
        {"₹1,500/-", "ആയിരത്തി അഞ്ഞൂറ് രൂപ"},
        // Without a sign the mark still tells rupees (was അഞ്ഞൂറ് /-).
        {"500/-", "അഞ്ഞൂറ് രൂപ"},
        {"ഫീസ് 1,500/- മാത്രം.", "ഫീസ് ആയിരത്തി അഞ്ഞൂറ് രൂപ മാത്രം."},
        // At the end of a sentence too (was അഞ്ഞൂറ് രൂപ /-.).
        {"ഫീസ് രൂ.500/-.", "ഫീസ് അഞ്ഞൂറ് രൂപ."},
    };
    check(cases, "ml");
}

TEST(MlSentences, APartOfTheDayWrittenTwiceIsSaidOnce) {
    // A word for the part of the day before a time with AM or PM is said once.
    const std::pair<const char *, const char *> cases[] = {
        {"വൈകിട്ട് 5 PM", "വൈകിട്ട് അഞ്ച് മണി"},
        {"രാവിലെ 10:30 AM", "രാവിലെ പത്ത് മുപ്പത്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, AnEndingGluedToATemperature) {
    // The ending joins the scale, with or without a hyphen.
    const std::pair<const char *, const char *> cases[] = {
        {"താപനില 30°Cൽ എത്തി.", "താപനില മുപ്പത് ഡിഗ്രി സെൽഷ്യസിൽ എത്തി."},
        {"താപനില 30°Cആയി ഉയർന്നു.", "താപനില മുപ്പത് ഡിഗ്രി സെൽഷ്യസായി ഉയർന്നു."},
        {"30°C-ആയി", "മുപ്പത് ഡിഗ്രി സെൽഷ്യസായി"},
    };
    check(cases, "ml");
}

TEST(MlSentences, AnEndingGluedToAFiscalYear) {
    // The ending joins the last number (was … ഇരുപത്തിയഞ്ച് ൽ).
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024-25ൽ വരുമാനം കൂടി.", "എഫ് വൈ രണ്ടായിരത്തി ഇരുപത്തിനാല്-ഇരുപത്തിയഞ്ചിൽ വരുമാനം കൂടി."},
        {"Q1/2026ലെ", "ക്യു ഒന്ന് രണ്ടായിരത്തി ഇരുപത്തിയാറിലെ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ALetterAfterASeatsOrAHousesNumber) {
    // After a seat's, a runway's or a house's word a capital closes the number, no ampere or
    // litre; elsewhere it stays the unit.
    const std::pair<const char *, const char *> cases[] = {
        {"സീറ്റ് 11A യിലെ യാത്രക്കാരൻ", "സീറ്റ് പതിനൊന്ന് എ യിലെ യാത്രക്കാരൻ"},
        {"വകുപ്പ് 498A പ്രകാരം", "വകുപ്പ് നാന്നൂറ്റി തൊണ്ണൂറ്റിയെട്ട് എ പ്രകാരം"},
        {"റൺവേ 27L", "റൺവേ ഇരുപത്തിയേഴ് എൽ"},
        {"വീട്ടു നമ്പർ 23A", "വീട്ടു നമ്പർ ഇരുപത്തിമൂന്ന് എ"},
        {"പ്ലാറ്റ്ഫോം 3A യിൽ", "പ്ലാറ്റ്ഫോം മൂന്ന് എ യിൽ"},
        {"5A കറന്റ്", "അഞ്ച് ആമ്പിയർ കറന്റ്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, GroupedNumbersInAScaleAndARange) {
    // A number grouped with commas reads as its value on either side of a colon or a dash.
    const std::pair<const char *, const char *> cases[] = {
        {"1:50,000 തോതിലുള്ള ഭൂപടം", "ഒന്നേ അൻപതിനായിരം തോതിലുള്ള ഭൂപടം"},
        {"1,500-2,000 പേർ", "ആയിരത്തി അഞ്ഞൂറ് മുതൽ രണ്ടായിരം വരെ പേർ"},
        {"3-0", "മൂന്നേ പൂജ്യം"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ARangeOfVerses) {
    // A chapter and a rising range of its verses read as the chapter, then the range.
    const std::pair<const char *, const char *> cases[] = {
        {"ഉല്പത്തി 1:1-3", "ഉല്പത്തി ഒന്ന് ഒന്ന് മുതൽ മൂന്ന് വരെ"},
        {"മത്തായി 5:3-12 വായിക്കുക", "മത്തായി അഞ്ച് മൂന്ന് മുതൽ പന്ത്രണ്ട് വരെ വായിക്കുക"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ANoteWithTheMusicSharpSign) {
    // A note written with the music sharp sign is said with its sharp.
    const std::pair<const char *, const char *> cases[] = {
        {"F♯ മൈനർ", "എഫ് ഷാർപ്പ് മൈനർ"},
        {"C♯ മേജർ", "സി ഷാർപ്പ് മേജർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, LaboratoryPharmacyAndDataRateUnits) {
    // Units of the laboratory, of a dose and of a line's speed and a plan's network generations
    // are said, none left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"കുത്തിവെപ്പ് 20 mg/ml", "കുത്തിവെപ്പ് ഇരുപത് മില്ലിഗ്രാം പ്രതി മില്ലിലിറ്റർ"},
        {"പരമാവധി 4 g/day", "പരമാവധി നാല് ഗ്രാം പ്രതിദിനം"},
        {"0.1 mol/L ലായനി", "പൂജ്യം ദശാംശം ഒന്ന് മോൾ പ്രതി ലിറ്റർ ലായനി"},
        {"100 Mbit/s വേഗം", "നൂറ് മെഗാബിറ്റ് പ്രതി സെക്കൻഡ് വേഗം"},
        {"10 N ബലം", "പത്ത് ന്യൂട്ടൺ ബലം"},
        {"5 J ഊർജ്ജം", "അഞ്ച് ജൂൾ ഊർജ്ജം"},
        {"101.3 kPa", "നൂറ്റി ഒന്ന് ദശാംശം മൂന്ന് കിലോപാസ്കൽ"},
        {"പിംഗ് 12 ms", "പിംഗ് പന്ത്രണ്ട് മില്ലിസെക്കൻഡ്"},
        {"4.7 kΩ", "നാല് ദശാംശം ഏഴ് കിലോ ഓം"},
        {"500 nm", "അഞ്ഞൂറ് നാനോമീറ്റർ"},
        {"1.5 GB/day ഡാറ്റ", "ഒന്ന് ദശാംശം അഞ്ച് ഗിഗാബൈറ്റ് പ്രതിദിനം ഡാറ്റ"},
        {"4G/5G നെറ്റ്‌വർക്ക്", "നാല് ജി/അഞ്ച് ജി നെറ്റ്‌വർക്ക്"},
        {"4G/LTE", "നാല് ജി/LTE"},
    };
    check(cases, "ml");
}

TEST(MlSentences, SchoolMathematicsSigns) {
    // The numbers in a bracket after letters, a square root, infinity, a factorial before an
    // equals sign, a times sign before a power or an amount and a unit after a power of ten are
    // said; an exclamation mark after a number elsewhere stays a mark.
    const std::pair<const char *, const char *> cases[] = {
        {"gcd(12, 18) = 6", "gcd(പന്ത്രണ്ട്, പതിനെട്ട്) സമം ആറ്"},
        {"f(2) = 5", "f(രണ്ട്) സമം അഞ്ച്"},
        // A footnote's mark glued to a word was left in digits.
        {"പഠനം[12] കാണിക്കുന്നു.", "പഠനം[പന്ത്രണ്ട്] കാണിക്കുന്നു."},
        {"√16 = 4", "പതിനാറിന്റെ വർഗ്ഗമൂലം സമം നാല്"},
        {"√1000", "ആയിരത്തിന്റെ വർഗ്ഗമൂലം"},
        {"x → ∞", "x → അനന്തം"},
        {"5! = 120", "അഞ്ച് ഫാക്ടോറിയൽ സമം നൂറ്റി ഇരുപത്"},
        {"5! നേടി", "അഞ്ച്! നേടി"},
        {"12 × ₹250", "പന്ത്രണ്ട് ഗുണം ഇരുനൂറ്റി അൻപത് രൂപ"},
        {"6.022 × 10²³", "ആറ് ദശാംശം പൂജ്യം രണ്ട് രണ്ട് ഗുണം പത്ത് ഘാതം ഇരുപത്തിമൂന്ന്"},
        {"5 × 10⁶ km", "അഞ്ച് ഗുണം പത്ത് ഘാതം ആറ് കിലോമീറ്റർ"},
        {"10⁻³ m", "പത്ത് ഘാതം മൈനസ് മൂന്ന് മീറ്റർ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, EnglishOrdinalEndingsPhAndQuarters) {
    // 1st, 2nd and 10th read as ordinals, pH 7.4 as a decimal and Q1/2026 with its year, none
    // letter by letter or with a dot.
    const std::pair<const char *, const char *> cases[] = {
        {"2nd സ്ഥാനം", "രണ്ടാം സ്ഥാനം"},
        {"1st", "ഒന്നാം"},
        {"21st", "ഇരുപത്തിയൊന്നാം"},
        {"10th ക്ലാസ്", "പത്താം ക്ലാസ്"},
        {"pH 7.4", "pH ഏഴ് ദശാംശം നാല്"},
        {"Android 7.4", "Android ഏഴ് ഡോട്ട് നാല്"},
        {"Q1/2026 റിപ്പോർട്ട്", "ക്യു ഒന്ന് രണ്ടായിരത്തി ഇരുപത്തിയാറ് റിപ്പോർട്ട്"},
        {"FY2024-25 ബജറ്റ്.", "എഫ് വൈ രണ്ടായിരത്തി ഇരുപത്തിനാല്-ഇരുപത്തിയഞ്ച് ബജറ്റ്."},
        {"FY2023/24 ബജറ്റ്", "എഫ് വൈ രണ്ടായിരത്തി ഇരുപത്തിമൂന്ന്-ഇരുപത്തിനാല് ബജറ്റ്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, APricePerTimeWrittenInTheLanguage) {
    // A price over a word of time in the language's own script reads per that time, no slash.
    const std::pair<const char *, const char *> cases[] = {
        {"കോൾ ₹1/മിനിറ്റ്", "കോൾ ഒരു രൂപ മിനിറ്റിൽ"},
        {"₹5/മണിക്കൂർ", "അഞ്ച് രൂപ മണിക്കൂറിൽ"},
    };
    check(cases, "ml");
}

// "a ≠ b" is said with the relation after the second number.
// The second number takes the dative before തുല്യമല്ല.
TEST(MlSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "അഞ്ച് മൂന്നിന് തുല്യമല്ല"},
        {"2 ≠ 1000", "രണ്ട് ആയിരത്തിന് തുല്യമല്ല"},
        {"a ≠ b", "എ ബിക്ക് തുല്യമല്ല"},
        {"x ≠ 0", "എക്സ് പൂജ്യത്തിന് തുല്യമല്ല"},
        {"b ≠ a", "ബി എയ്ക്ക് തുല്യമല്ല"},
        {"a ≠ m", "എ എമ്മിന് തുല്യമല്ല"},
        {"a ≠ x", "എ എക്സിന് തുല്യമല്ല"},
        {"x ≠ u", "എക്സ് യുവിന് തുല്യമല്ല"},
    };
    check(cases, "ml");
}

// A minus sign between numbers is a difference; one before a number is its sign.
TEST(MlSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "അഞ്ച് കുറയ്ക്കുക മൂന്ന്"},
        {"1,000 − 2.5", "ആയിരം കുറയ്ക്കുക രണ്ട് ദശാംശം അഞ്ച്"},
        {"−5", "മൈനസ് അഞ്ച്"},
    };
    check(cases, "ml");
}

// A formula glued around its equals sign or spaced, a product with a raised power of ten glued to
// its times sign, an equals sign after a fraction and an en dash, spaced or glued, or a glued
// hyphen in an equation are read as signs; a spaced en dash outside an equation stays a range.
TEST(MlSentences, SignsOfAFormulaOrAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"സൂത്രം E=mc² ആണ്.", "സൂത്രം E സമം എം സി വർഗം ആണ്."},
        {"E = mc²", "E സമം എം സി വർഗം"},
        {"y=x³", "y സമം എക്സ് ഘനം"},
        {"5×10³", "അഞ്ച് ഗുണം പത്ത് ഘാതം മൂന്ന്"},
        {"ദൂരം 2.5×10⁶ km", "ദൂരം രണ്ട് ദശാംശം അഞ്ച് ഗുണം പത്ത് ഘാതം ആറ് കിലോമീറ്റർ"},
        {"3/4 = 0.75", "മുക്കാൽ സമം പൂജ്യം ദശാംശം ഏഴ് അഞ്ച്"},
        {"½ = 0.5 ആണ്.", "പകുതി സമം പൂജ്യം ദശാംശം അഞ്ച് ആണ്."},
        {"0.75 = ¾", "പൂജ്യം ദശാംശം ഏഴ് അഞ്ച് സമം മുക്കാൽ"},
        {"10 – 3 = 7", "പത്ത് കുറയ്ക്കുക മൂന്ന് സമം ഏഴ്"},
        {"10-3=7", "പത്ത് കുറയ്ക്കുക മൂന്ന് സമം ഏഴ്"},
        {"10–3=7", "പത്ത് കുറയ്ക്കുക മൂന്ന് സമം ഏഴ്"},
        {"2.5-1=1.5", "രണ്ട് ദശാംശം അഞ്ച് കുറയ്ക്കുക ഒന്ന് സമം ഒന്ന് ദശാംശം അഞ്ച്"},
        {"5 – 10 km", "അഞ്ച് മുതൽ പത്ത് വരെ കിലോമീറ്റർ"},
    };
    check(cases, "ml");
}

// A race time with its fraction of a second, after a comma or a point, is minutes and seconds.
TEST(MlSentences, ARaceTimeWithAFractionOfASecond) {
    const std::pair<const char *, const char *> cases[] = {
        {"അവൻ 1:23,45 സമയത്തിൽ ജയിച്ചു.", "അവൻ ഒരു മിനിറ്റ് ഇരുപത്തിമൂന്ന് ദശാംശം നാല് അഞ്ച് സെക്കൻഡ് സമയത്തിൽ ജയിച്ചു."},
        {"2:05.12", "രണ്ട് മിനിറ്റ് അഞ്ച് ദശാംശം ഒന്ന് രണ്ട് സെക്കൻഡ്"},
        {"0:58,3", "അൻപത്തിയെട്ട് ദശാംശം മൂന്ന് സെക്കൻഡ്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ABloodPressureAndALawsNumberAfterTheirWords) {
    // After a blood pressure's word the slash parts two readings, after a law's it parts its
    // numbers; elsewhere a slash stays a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"രക്തസമ്മർദ്ദം 120/80 ആണ്.", "രക്തസമ്മർദ്ദം നൂറ്റി ഇരുപത് ബൈ എൺപത് ആണ്."},
        {"ബിപി 140/90", "ബിപി നൂറ്റി നാൽപ്പത് ബൈ തൊണ്ണൂറ്"},
        {"നിയമം 15/2020", "നിയമം പതിനഞ്ച് സ്ലാഷ് രണ്ടായിരത്തി ഇരുപത്"},
        {"ചട്ടം 2016/679 പ്രകാരം", "ചട്ടം രണ്ടായിരത്തി പതിനാറ് സ്ലാഷ് അറുന്നൂറ്റി എഴുപത്തിയൊൻപത് പ്രകാരം"},
        // A section's number before its clause's in brackets was left in digits.
        {"വകുപ്പ് 3(2) പ്രകാരം", "വകുപ്പ് മൂന്ന്(രണ്ട്) പ്രകാരം"},
        {"വകുപ്പ് 377(1).", "വകുപ്പ് മുന്നൂറ്റി എഴുപത്തിയേഴ്(ഒന്ന്)."},
        {"മാർക്ക് 45/50", "മാർക്ക് അൻപതിൽ നാൽപ്പത്തിയഞ്ച്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ARangeOfClockTimesWrittenWithPoints) {
    // A range that falls, ends past noon or runs between whole hours is one of clock times.
    const std::pair<const char *, const char *> cases[] = {
        {"ഓഫീസ് സമയം 8.30–16.30.", "ഓഫീസ് സമയം എട്ട് മുപ്പത് മുതൽ പതിനാറ് മുപ്പത് വരെ."},
        {"9.30-5.30", "ഒൻപത് മുപ്പത് മുതൽ അഞ്ച് മുപ്പത് വരെ"},
        {"10.00-12.00", "പത്ത് മണി മുതൽ പന്ത്രണ്ട് മണി വരെ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, AnAgeWrittenWithItsNumber) {
    // -കാരൻ and -കാരി after a number join it, its final virama turned to u; കാരണം stays a word.
    const std::pair<const char *, const char *> cases[] = {
        {"25-കാരൻ അറസ്റ്റിൽ", "ഇരുപത്തിയഞ്ചുകാരൻ അറസ്റ്റിൽ"},
        {"30കാരി", "മുപ്പതുകാരി"},
        {"18-കാരന്റെ മരണം", "പതിനെട്ടുകാരന്റെ മരണം"},
        {"5 കാരണങ്ങൾ", "അഞ്ച് കാരണങ്ങൾ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, OneKiloAndAPricePerKiloOrLitre) {
    // One before കിലോ is ഒരു as before any unit; a price over കിലോ or ലിറ്റർ reads per that
    // unit, no longer as written.
    const std::pair<const char *, const char *> cases[] = {
        {"1 കിലോ അരിക്ക് ₹60", "ഒരു കിലോ അരിക്ക് അറുപത് രൂപ"},
        {"5കിലോ", "അഞ്ച് കിലോ"},
        {"₹40/കിലോ", "നാൽപ്പത് രൂപ കിലോയ്ക്ക്"},
        {"₹100/ലിറ്റർ", "നൂറ് രൂപ ലിറ്ററിന്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ACountGluedToAnX) {
    // An x glued to a count before a word is so many times; a formula's term keeps its x.
    const std::pair<const char *, const char *> cases[] = {
        {"5x വേഗത", "അഞ്ച് മടങ്ങ് വേഗത"},
        {"10× സൂം", "പത്ത് മടങ്ങ് സൂം"},
        {"2x + 1 = 0", "രണ്ട് എക്സ് കൂട്ടുക ഒന്ന് സമം പൂജ്യം"},
    };
    check(cases, "ml");
}

// An ending glued to the second number of a range joins that number, the dash kept; a
// score keeps its own reading.
TEST(MlSentences, AnEndingGluedToARangesSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"1914–1918ൽ ഒന്നാം ലോകമഹായുദ്ധം",
         "ആയിരത്തി തൊള്ളായിരത്തി പതിനാല്-ആയിരത്തി തൊള്ളായിരത്തി പതിനെട്ടിൽ ഒന്നാം ലോകമഹായുദ്ധം"},
        {"2019-2024ലെ കണക്ക്", "രണ്ടായിരത്തി പത്തൊൻപത്-രണ്ടായിരത്തി ഇരുപത്തിനാലിലെ കണക്ക്"},
        {"10-15ന്", "പത്ത്-പതിനഞ്ചിന്"},
        {"ഇന്ത്യ 3-1ന് ജയിച്ചു", "ഇന്ത്യ മൂന്നേ ഒന്നിന് ജയിച്ചു"},
        {"1914-1918 കാലത്ത്", "ആയിരത്തി തൊള്ളായിരത്തി പതിനാല് മുതൽ ആയിരത്തി തൊള്ളായിരത്തി പതിനെട്ട് വരെ കാലത്ത്"},
    };
    check(cases, "ml");
}

// One before a kitchen measure or a unit of time takes the form that stands before a noun;
// before other words it stays ഒന്ന്.
TEST(MlSentences, OneBeforeAMeasureOrAUnitOfTime) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 കപ്പ് പാൽ", "ഒരു കപ്പ് പാൽ"},
        {"1 ടീസ്പൂൺ ഉപ്പ്", "ഒരു ടീസ്പൂൺ ഉപ്പ്"},
        {"1 മിനിറ്റ് കാത്തിരിക്കുക", "ഒരു മിനിറ്റ് കാത്തിരിക്കുക"},
        {"1 ദിവസം", "ഒരു ദിവസം"},
        {"3 പേരിൽ 1 ആൾ.", "മൂന്ന് പേരിൽ ഒരു ആൾ."},
        {"2 കപ്പ് മാവ്", "രണ്ട് കപ്പ് മാവ്"},
        {"2 മണിക്കൂർ 15 മിനിറ്റ്", "രണ്ട് മണിക്കൂർ പതിനഞ്ച് മിനിറ്റ്"},
        {"ഉത്തരം 1 ആണ്", "ഉത്തരം ഒന്ന് ആണ്"},
    };
    check(cases, "ml");
}

// Thousands grouped by a blank, a no-break, narrow or thin space read as one number; a
// telephone number's groups after its plus stay digits.
TEST(MlSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"മാസ ശമ്പളം 35 000 രൂപ", "മാസ ശമ്പളം മുപ്പത്തിയഞ്ചായിരം രൂപ"},
        {"20\u00A0000 കി.മീ. യാത്ര", "ഇരുപതിനായിരം കിലോമീറ്റർ യാത്ര"},
        {"ജനസംഖ്യ 1\u202F250\u202F000 പേർ", "ജനസംഖ്യ പന്ത്രണ്ട് ലക്ഷത്തി അൻപതിനായിരം പേർ"},
        {"വില 3\u2009500 €.", "വില മൂന്നായിരത്തി അഞ്ഞൂറ് യൂറോ."},
        {"+91 987 654 3210", "പ്ലസ് ഒൻപത് ഒന്ന് ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം"},
        // A postcode's second group opens with a zero; round thousands stay a number.
        {"കൊച്ചി 682 001.", "കൊച്ചി അറുന്നൂറ്റി എൺപത്തിരണ്ട് പൂജ്യം പൂജ്യം ഒന്ന്."},
        {"വില 600 000 രൂപ", "വില ആറ് ലക്ഷം രൂപ"},
    };
    check(cases, "ml");
}

// An inch mark after a number is the inch; after a coordinate's minutes it stays seconds.
TEST(MlSentences, ScreenSizesInInches) {
    const std::pair<const char *, const char *> cases[] = {
        {"27″ മോണിറ്റർ", "ഇരുപത്തിയേഴ് ഇഞ്ച് മോണിറ്റർ"},
        {"(55″ ടിവി)", "(അൻപത്തിയഞ്ച് ഇഞ്ച് ടിവി)"},
        {"48°51′24″N", "നാൽപ്പത്തിയെട്ട് ഡിഗ്രി അൻപത്തിയൊന്ന് മിനിറ്റ് ഇരുപത്തിനാല് സെക്കൻഡ് വടക്ക്"},
    };
    check(cases, "ml");
}

TEST(MlSentences, MegawattHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"വർഷം 3 MWh വൈദ്യുതി", "വർഷം മൂന്ന് മെഗാവാട്ട് മണിക്കൂർ വൈദ്യുതി"},
        {"1 MWh", "ഒരു മെഗാവാട്ട് മണിക്കൂർ"},
    };
    check(cases, "ml");
}

// A small syllable after a number and a hyphen is a word and keeps its writing; letters
// without a vowel between are spelled.
TEST(MlSentences, AWordAfterANumbersHyphen) {
    const std::pair<const char *, const char *> cases[] = {
        {"64-bit ഓപ്പറേറ്റിംഗ് സിസ്റ്റം", "അറുപത്തിനാല്-bit ഓപ്പറേറ്റിംഗ് സിസ്റ്റം"},
        {"mp3 ഫയൽ", "എം പി മൂന്ന് ഫയൽ"},
    };
    check(cases, "ml");
}

TEST(MlSentences, ALeafletAPriceListAndANewsReport) {
    // Sentences as a leaflet, a price list or a newspaper prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"യോഗം 15.03.2025ന് രാവിലെ 10 മണിക്ക് നടക്കും.",
         "യോഗം പതിനഞ്ച് മാർച്ച് രണ്ടായിരത്തി ഇരുപത്തിയഞ്ചിന് രാവിലെ പത്ത് മണിക്ക് നടക്കും."},
        {"സ്വർണവില ഗ്രാമിന് ₹6,250 ആയി ഉയർന്നു.", "സ്വർണവില ഗ്രാമിന് ആറായിരത്തി ഇരുനൂറ്റി അൻപത് രൂപ ആയി ഉയർന്നു."},
        {"കൊച്ചിയിൽ താപനില 34°C വരെ ഉയരും.", "കൊച്ചിയിൽ താപനില മുപ്പത്തിനാല് ഡിഗ്രി സെൽഷ്യസ് വരെ ഉയരും."},
        {"പണപ്പെരുപ്പം 5.2 ശതമാനമായി കുറഞ്ഞു.", "പണപ്പെരുപ്പം അഞ്ച് ദശാംശം രണ്ട് ശതമാനമായി കുറഞ്ഞു."},
        {"വിവരങ്ങൾക്ക് 0484-234 5678 എന്ന നമ്പറിൽ വിളിക്കുക.",
         "വിവരങ്ങൾക്ക് പൂജ്യം നാല് എട്ട് നാല് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട് എന്ന നമ്പറിൽ വിളിക്കുക."},
        {"2 കപ്പ് അരി, 4 കപ്പ് വെള്ളം ചേർക്കുക.", "രണ്ട് കപ്പ് അരി, നാല് കപ്പ് വെള്ളം ചേർക്കുക."},
        {"ട്രെയിൻ രാവിലെ 6.30ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ ആറ് മുപ്പതിന് പുറപ്പെടും."},
        {"അദ്ദേഹം 3-ാം സ്ഥാനം നേടി.", "അദ്ദേഹം മൂന്നാം സ്ഥാനം നേടി."},
        {"തിരുവനന്തപുരം-കൊച്ചി ദൂരം 220 കി.മീ.", "തിരുവനന്തപുരം-കൊച്ചി ദൂരം ഇരുനൂറ്റി ഇരുപത് കിലോമീറ്റർ."},
        {"ദിവസം 2 നേരം 1 ഗുളിക കഴിക്കുക.", "ദിവസം രണ്ട് നേരം ഒരു ഗുളിക കഴിക്കുക."},
        {"12-ാം നൂറ്റാണ്ടിൽ ഈ ക്ഷേത്രം നിർമ്മിച്ചു.", "പന്ത്രണ്ടാം നൂറ്റാണ്ടിൽ ഈ ക്ഷേത്രം നിർമ്മിച്ചു."},
        {"2024-25 സാമ്പത്തിക വർഷത്തിൽ വരുമാനം ₹1,200 കോടി.",
         "രണ്ടായിരത്തി ഇരുപത്തിനാല്-ഇരുപത്തിയഞ്ച് സാമ്പത്തിക വർഷത്തിൽ വരുമാനം ആയിരത്തി ഇരുനൂറ് കോടി രൂപ."},
        {"സംസ്ഥാനത്ത് 3.5 കോടി ജനങ്ങളുണ്ട്.", "സംസ്ഥാനത്ത് മൂന്ന് ദശാംശം അഞ്ച് കോടി ജനങ്ങളുണ്ട്."},
        {"അപേക്ഷിക്കാനുള്ള അവസാന തീയതി 31-12-2024.",
         "അപേക്ഷിക്കാനുള്ള അവസാന തീയതി മുപ്പത്തിയൊന്ന് ഡിസംബർ രണ്ടായിരത്തി ഇരുപത്തിനാല്."},
        {"കോലി 120 റൺസ് നേടി.", "കോലി നൂറ്റി ഇരുപത് റൺസ് നേടി."},
        {"മേയ് 5 മുതൽ 10 വരെ അവധി.", "മേയ് അഞ്ച് മുതൽ പത്ത് വരെ അവധി."},
    };
    check(cases, "ml");
}

TEST(MlSentences, AnOfficesHoursAnAddressAndAForecast) {
    // Sentences as an office, a clinic or a weather report prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"പലിശ നിരക്ക് 6.5%ൽ നിന്ന് 7% ആയി ഉയർന്നു.",
         "പലിശ നിരക്ക് ആറ് ദശാംശം അഞ്ച് ശതമാനത്തിൽ നിന്ന് ഏഴ് ശതമാനം ആയി ഉയർന്നു."},
        {"വിലാസം: നമ്പർ 12, എം.ജി. റോഡ്, എറണാകുളം - 682011.",
         "വിലാസം: നമ്പർ പന്ത്രണ്ട്, എം.ജി. റോഡ്, എറണാകുളം - ആറ് എട്ട് രണ്ട് പൂജ്യം ഒന്ന് ഒന്ന്."},
        {"ഓഫീസ് സമയം: രാവിലെ 9.30 മുതൽ വൈകിട്ട് 5.30 വരെ.",
         "ഓഫീസ് സമയം: രാവിലെ ഒൻപത് മുപ്പത് മുതൽ വൈകിട്ട് അഞ്ച് മുപ്പത് വരെ."},
        {"ഇന്ത്യ 50 ഓവറിൽ 285/7 റൺസ് നേടി.", "ഇന്ത്യ അൻപത് ഓവറിൽ ഇരുനൂറ്റി എൺപത്തിയഞ്ചിന് ഏഴ് റൺസ് നേടി."},
        {"കുട്ടികൾക്ക് 5 മി.ലി. മരുന്ന് ദിവസം 3 നേരം നൽകുക.",
         "കുട്ടികൾക്ക് അഞ്ച് മില്ലിലിറ്റർ മരുന്ന് ദിവസം മൂന്ന് നേരം നൽകുക."},
        {"1947ൽ ഇന്ത്യ സ്വതന്ത്രയായി.", "ആയിരത്തി തൊള്ളായിരത്തി നാൽപ്പത്തിയേഴിൽ ഇന്ത്യ സ്വതന്ത്രയായി."},
        {"മത്സരം 2 മണിക്കൂർ 15 മിനിറ്റ് നീണ്ടു.", "മത്സരം രണ്ട് മണിക്കൂർ പതിനഞ്ച് മിനിറ്റ് നീണ്ടു."},
        {"ബന്ധപ്പെടുക: 98765 43210", "ബന്ധപ്പെടുക: ഒൻപത് എട്ട് ഏഴ് ആറ് അഞ്ച് നാല് മൂന്ന് രണ്ട് ഒന്ന് പൂജ്യം"},
        {"മഴ 120 മി.മീ. രേഖപ്പെടുത്തി.", "മഴ നൂറ്റി ഇരുപത് മില്ലീമീറ്റർ രേഖപ്പെടുത്തി."},
        {"ജനുവരി 26ന് റിപ്പബ്ലിക് ദിനം ആഘോഷിക്കുന്നു.", "ജനുവരി ഇരുപത്തിയാറിന് റിപ്പബ്ലിക് ദിനം ആഘോഷിക്കുന്നു."},
        {"അദ്ദേഹത്തിന് 65 വയസ്സ്.", "അദ്ദേഹത്തിന് അറുപത്തിയഞ്ച് വയസ്സ്."},
    };
    check(cases, "ml");
}

TEST(MlSentences, ASportsPageAClinicAndASchoolNotice) {
    // Sentences as a sports page, a clinic or a school notice prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ഇന്ത്യ 45.3 ഓവറിൽ ലക്ഷ്യം കണ്ടു.", "ഇന്ത്യ നാൽപ്പത്തിയഞ്ച് ദശാംശം മൂന്ന് ഓവറിൽ ലക്ഷ്യം കണ്ടു."},
        {"ട്രെയിൻ നമ്പർ 16301 വേണാട് എക്സ്പ്രസ് വൈകിയോടുന്നു.",
         "ട്രെയിൻ നമ്പർ ഒന്ന് ആറ് മൂന്ന് പൂജ്യം ഒന്ന് വേണാട് എക്സ്പ്രസ് വൈകിയോടുന്നു."},
        {"ടിക്കറ്റ് നിരക്ക് ₹150 മുതൽ ₹500 വരെ.", "ടിക്കറ്റ് നിരക്ക് നൂറ്റി അൻപത് രൂപ മുതൽ അഞ്ഞൂറ് രൂപ വരെ."},
        {"വിജയശതമാനം 92.5%.", "വിജയശതമാനം തൊണ്ണൂറ്റിരണ്ട് ദശാംശം അഞ്ച് ശതമാനം."},
        {"യോഗം ഉച്ചയ്ക്ക് 2.30ന് ആരംഭിക്കും.", "യോഗം ഉച്ചയ്ക്ക് രണ്ട് മുപ്പതിന് ആരംഭിക്കും."},
        {"ഈ പദ്ധതിക്ക് ₹3.5 ലക്ഷം ചെലവായി.", "ഈ പദ്ധതിക്ക് മൂന്ന് ദശാംശം അഞ്ച് ലക്ഷം രൂപ ചെലവായി."},
        {"സ്കൂളുകൾ ജൂൺ 2ന് തുറക്കും.", "സ്കൂളുകൾ ജൂൺ രണ്ടിന് തുറക്കും."},
        {"രോഗിക്ക് 500 മി.ഗ്രാം ഗുളിക നൽകി.", "രോഗിക്ക് അഞ്ഞൂറ് മില്ലിഗ്രാം ഗുളിക നൽകി."},
        // One before a unit with a case ending is ഒരു too; before a verb it stays.
        {"പാൽ 1 ലിറ്ററിന് ₹56.50, അരി 1 കിലോയ്ക്ക് ₹40.",
         "പാൽ ഒരു ലിറ്ററിന് അൻപത്തിയാറ് രൂപ അൻപത് പൈസ, അരി ഒരു കിലോയ്ക്ക് നാൽപ്പത് രൂപ."},
        {"ശരിയുത്തരം 1 ആണ്, 2.1 ലിറ്ററിന് ₹100.",
         "ശരിയുത്തരം ഒന്ന് ആണ്, രണ്ട് ദശാംശം ഒന്ന് ലിറ്ററിന് നൂറ് രൂപ."},
        {"1 ആളിന് ₹200, 1 ആളുടെ ടിക്കറ്റ്.", "ഒരു ആളിന് ഇരുനൂറ് രൂപ, ഒരു ആളുടെ ടിക്കറ്റ്."},
    };
    check(cases, "ml");
}

TEST(MlSentences, ANoticeAMenuABankLetterATimetableAndALabel) {
    // Sentences as a school notice, a menu, a bank letter, a train timetable or a product label prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"സ്കൂളുകൾ ജൂൺ 3ന് തുറക്കും.", "സ്കൂളുകൾ ജൂൺ മൂന്നിന് തുറക്കും."},
        {"പരീക്ഷകൾ 15.03.2025 മുതൽ ആരംഭിക്കും.",
         "പരീക്ഷകൾ പതിനഞ്ച് മാർച്ച് രണ്ടായിരത്തി ഇരുപത്തിയഞ്ച് മുതൽ ആരംഭിക്കും."},
        {"ഇഡ്ഡലി ₹30, ദോശ ₹50, ചായ ₹15.", "ഇഡ്ഡലി മുപ്പത് രൂപ, ദോശ അൻപത് രൂപ, ചായ പതിനഞ്ച് രൂപ."},
        {"നിങ്ങളുടെ അക്കൗണ്ടിൽ ₹12,500.50 ബാക്കിയുണ്ട്.",
         "നിങ്ങളുടെ അക്കൗണ്ടിൽ പന്ത്രണ്ടായിരത്തി അഞ്ഞൂറ് രൂപ അൻപത് പൈസ ബാക്കിയുണ്ട്."},
        {"ട്രെയിൻ രാവിലെ 6:30ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ ആറ് മുപ്പതിന് പുറപ്പെടും."},
        {"ഇതിൽ 5 ഗ്രാം പഞ്ചസാര അടങ്ങിയിരിക്കുന്നു.", "ഇതിൽ അഞ്ച് ഗ്രാം പഞ്ചസാര അടങ്ങിയിരിക്കുന്നു."},
        {"നാളെ താപനില 35°C വരെ ഉയരും.", "നാളെ താപനില മുപ്പത്തിയഞ്ച് ഡിഗ്രി സെൽഷ്യസ് വരെ ഉയരും."},
        {"പലിശ നിരക്ക് 7.5% ആയി ഉയർത്തി.", "പലിശ നിരക്ക് ഏഴ് ദശാംശം അഞ്ച് ശതമാനം ആയി ഉയർത്തി."},
        {"വിവരങ്ങൾക്ക് 0484-234 5678 എന്ന നമ്പറിൽ വിളിക്കുക.",
         "വിവരങ്ങൾക്ക് പൂജ്യം നാല് എട്ട് നാല് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട് എന്ന നമ്പറിൽ വിളിക്കുക."},
        {"എല്ലാ ഉൽപ്പന്നങ്ങൾക്കും 20% കിഴിവ്.", "എല്ലാ ഉൽപ്പന്നങ്ങൾക്കും ഇരുപത് ശതമാനം കിഴിവ്."},
        {"യാത്രയ്ക്ക് 2 മണിക്കൂർ 30 മിനിറ്റ് എടുക്കും.", "യാത്രയ്ക്ക് രണ്ട് മണിക്കൂർ മുപ്പത് മിനിറ്റ് എടുക്കും."},
        {"19-ാം നൂറ്റാണ്ടിൽ ഈ ക്ഷേത്രം നിർമിച്ചു.", "പത്തൊൻപതാം നൂറ്റാണ്ടിൽ ഈ ക്ഷേത്രം നിർമിച്ചു."},
        {"ദിവസവും 2 ഗുളിക കഴിക്കണം.", "ദിവസവും രണ്ട് ഗുളിക കഴിക്കണം."},
        {"2023ൽ 1.5 കോടി പേർ യാത്ര ചെയ്തു.", "രണ്ടായിരത്തി ഇരുപത്തിമൂന്നിൽ ഒന്ന് ദശാംശം അഞ്ച് കോടി പേർ യാത്ര ചെയ്തു."},
        {"വില രൂ500 മാത്രം.", "വില അഞ്ഞൂറ് രൂപ മാത്രം."},
    };
    check(cases, "ml");
}

}  // namespace

// Sentences as a newspaper, a recipe, a timetable, a price list or a sports report prints them.
TEST(MlSentences, SentencesOfNewspapersRecipesAndTimetables) {
    const std::pair<const char *, const char *> cases[] = {
        {"കൊച്ചിയിൽ ഇന്ന് താപനില 34°C രേഖപ്പെടുത്തി.", "കൊച്ചിയിൽ ഇന്ന് താപനില മുപ്പത്തിനാല് ഡിഗ്രി സെൽഷ്യസ് രേഖപ്പെടുത്തി."},
        {"ട്രെയിൻ രാവിലെ 6:30ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ ആറ് മുപ്പതിന് പുറപ്പെടും."},
        {"ഒരു കിലോ തക്കാളിക്ക് ₹45.", "ഒരു കിലോ തക്കാളിക്ക് നാൽപ്പത്തിയഞ്ച് രൂപ."},
        {"ഇന്ത്യ 3-1ന് ജയിച്ചു.", "ഇന്ത്യ മൂന്നേ ഒന്നിന് ജയിച്ചു."},
        {"പരീക്ഷ 20.05.2025ന് നടക്കും.", "പരീക്ഷ ഇരുപത് മേയ് രണ്ടായിരത്തി ഇരുപത്തിയഞ്ചിന് നടക്കും."},
        {"വില 10% വർധിച്ചു.", "വില പത്ത് ശതമാനം വർധിച്ചു."},
        {"ഫോൺ: 0484-2345678", "ഫോൺ: പൂജ്യം നാല് എട്ട് നാല് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട്"},
        {"അദ്ദേഹം 2-ാം സ്ഥാനം നേടി.", "അദ്ദേഹം രണ്ടാം സ്ഥാനം നേടി."},
        {"ഇത് 21-ാം നൂറ്റാണ്ട് ആണ്.", "ഇത് ഇരുപത്തിയൊന്നാം നൂറ്റാണ്ട് ആണ്."},
        {"2 കപ്പ് അരി, 250 ഗ്രാം പരിപ്പ് ചേർക്കുക.", "രണ്ട് കപ്പ് അരി, ഇരുനൂറ്റി അൻപത് ഗ്രാം പരിപ്പ് ചേർക്കുക."},
        {"ആകെ ₹4.5 കോടി ചെലവായി.", "ആകെ നാല് ദശാംശം അഞ്ച് കോടി രൂപ ചെലവായി."},
        {"ഇന്ത്യ 50 ഓവറിൽ 310/5 റൺസ് നേടി.", "ഇന്ത്യ അൻപത് ഓവറിൽ മുന്നൂറ്റി പത്തിന് അഞ്ച് റൺസ് നേടി."},
        {"ഇന്നലെ 60 മി.മീ. മഴ പെയ്തു.", "ഇന്നലെ അറുപത് മില്ലീമീറ്റർ മഴ പെയ്തു."},
        {"ദൂരം 8.5 കി.മീ.", "ദൂരം എട്ട് ദശാംശം അഞ്ച് കിലോമീറ്റർ."},
        {"1956 നവംബർ 1-ന് കേരളം രൂപീകരിച്ചു.", "ആയിരത്തി തൊള്ളായിരത്തി അൻപത്തിയാറ് നവംബർ ഒന്നിന് കേരളം രൂപീകരിച്ചു."},
        {"ഓഫീസ് സമയം രാവിലെ 10 മുതൽ വൈകിട്ട് 5 വരെ.", "ഓഫീസ് സമയം രാവിലെ പത്ത് മുതൽ വൈകിട്ട് അഞ്ച് വരെ."},
        {"ട്രെയിൻ രാവിലെ 5:30ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ അഞ്ച് മുപ്പതിന് പുറപ്പെടും."},
        {"1956 നവംബർ 1ന് കേരളം രൂപീകരിച്ചു.", "ആയിരത്തി തൊള്ളായിരത്തി അൻപത്തിയാറ് നവംബർ ഒന്നിന് കേരളം രൂപീകരിച്ചു."},
        {"പരീക്ഷയിൽ 99.5% വിജയം.", "പരീക്ഷയിൽ തൊണ്ണൂറ്റിയൊൻപത് ദശാംശം അഞ്ച് ശതമാനം വിജയം."},
        {"ഫോൺ: 0471-2345678", "ഫോൺ: പൂജ്യം നാല് ഏഴ് ഒന്ന് രണ്ട് മൂന്ന് നാല് അഞ്ച് ആറ് ഏഴ് എട്ട്"},
        {"യോഗം 12.01.2025ന് നടക്കും.", "യോഗം പന്ത്രണ്ട് ജനുവരി രണ്ടായിരത്തി ഇരുപത്തിയഞ്ചിന് നടക്കും."},
        {"വില രൂ. 1,500 മാത്രം.", "വില ആയിരത്തി അഞ്ഞൂറ് രൂപ മാത്രം."},
        {"ഓഫീസ് രാവിലെ 10 മുതൽ വൈകിട്ട് 5 വരെ പ്രവർത്തിക്കും.", "ഓഫീസ് രാവിലെ പത്ത് മുതൽ വൈകിട്ട് അഞ്ച് വരെ പ്രവർത്തിക്കും."},
        {"ഇന്ത്യ 2-1ന് ജയിച്ചു.", "ഇന്ത്യ രണ്ടേ ഒന്നിന് ജയിച്ചു."},
        {"തിരുവനന്തപുരത്ത് 33°C താപനില രേഖപ്പെടുത്തി.", "തിരുവനന്തപുരത്ത് മുപ്പത്തിമൂന്ന് ഡിഗ്രി സെൽഷ്യസ് താപനില രേഖപ്പെടുത്തി."},
        {"ട്രെയിൻ രാവിലെ 6.15ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ ആറ് പതിനഞ്ചിന് പുറപ്പെടും."},
        {"ഒരു കിലോ അരിക്ക് ₹45.", "ഒരു കിലോ അരിക്ക് നാൽപ്പത്തിയഞ്ച് രൂപ."},
        {"അപേക്ഷകൾ 31.03.2025നകം സമർപ്പിക്കണം.", "അപേക്ഷകൾ മുപ്പത്തിയൊന്ന് മാർച്ച് രണ്ടായിരത്തി ഇരുപത്തിയഞ്ചിനകം സമർപ്പിക്കണം."},
        {"2 കപ്പ് മാവ്, 1/2 കപ്പ് പഞ്ചസാര ചേർക്കുക.", "രണ്ട് കപ്പ് മാവ്, പകുതി കപ്പ് പഞ്ചസാര ചേർക്കുക."},
        {"ആകെ 1,20,000 പേർ പങ്കെടുത്തു.", "ആകെ ഒരു ലക്ഷത്തി ഇരുപതിനായിരം പേർ പങ്കെടുത്തു."},
        {"കൊച്ചിയിൽ ഇന്ന് കൂടിയ താപനില 34°C ആയിരിക്കും.", "കൊച്ചിയിൽ ഇന്ന് കൂടിയ താപനില മുപ്പത്തിനാല് ഡിഗ്രി സെൽഷ്യസ് ആയിരിക്കും."},
        {"ട്രെയിൻ രാവിലെ 6.45ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ ആറ് നാൽപ്പത്തിയഞ്ചിന് പുറപ്പെടും."},
        {"2024 ജനുവരി 26ന് റിപ്പബ്ലിക് ദിനം ആഘോഷിച്ചു.", "രണ്ടായിരത്തി ഇരുപത്തിനാല് ജനുവരി ഇരുപത്തിയാറിന് റിപ്പബ്ലിക് ദിനം ആഘോഷിച്ചു."},
        {"ഫലം 15.05.2024ന് പ്രസിദ്ധീകരിക്കും.", "ഫലം പതിനഞ്ച് മേയ് രണ്ടായിരത്തി ഇരുപത്തിനാലിന് പ്രസിദ്ധീകരിക്കും."},
        {"ഇത് 19-ാം നൂറ്റാണ്ടിൽ നിർമിച്ചതാണ്.", "ഇത് പത്തൊൻപതാം നൂറ്റാണ്ടിൽ നിർമിച്ചതാണ്."},
        {"ഓഫീസ് സമയം: രാവിലെ 10 മുതൽ വൈകിട്ട് 5 വരെ.", "ഓഫീസ് സമയം: രാവിലെ പത്ത് മുതൽ വൈകിട്ട് അഞ്ച് വരെ."},
        {"നമ്പർ 12, എം.ജി. റോഡ്, എറണാകുളം 682011.", "നമ്പർ പന്ത്രണ്ട്, എം.ജി. റോഡ്, എറണാകുളം ആറ് എട്ട് രണ്ട് പൂജ്യം ഒന്ന് ഒന്ന്."},
        {"ബസ് 10:30ന് പുറപ്പെടും.", "ബസ് പത്ത് മുപ്പതിന് പുറപ്പെടും."},
        {"മൂന്നാറിൽ താപനില -2°C ആയി കുറഞ്ഞു.", "മൂന്നാറിൽ താപനില മൈനസ് രണ്ട് ഡിഗ്രി സെൽഷ്യസ് ആയി കുറഞ്ഞു."},
        {"സെൻസെക്സ് 1.5% ഉയർന്നു.", "സെൻസെക്സ് ഒന്ന് ദശാംശം അഞ്ച് ശതമാനം ഉയർന്നു."},
        {"യോഗം 5.30ന് ആരംഭിക്കും.", "യോഗം അഞ്ച് മുപ്പതിന് ആരംഭിക്കും."},
        {"അദ്ദേഹം 3-ാം തവണ ജയിച്ചു.", "അദ്ദേഹം മൂന്നാം തവണ ജയിച്ചു."},
        {"രൂ. 250 വീതം നൽകി.", "ഇരുനൂറ്റി അൻപത് രൂപ വീതം നൽകി."},
        {"കൊച്ചിയിൽ ഇന്നലെ 34°C താപനില രേഖപ്പെടുത്തി.", "കൊച്ചിയിൽ ഇന്നലെ മുപ്പത്തിനാല് ഡിഗ്രി സെൽഷ്യസ് താപനില രേഖപ്പെടുത്തി."},
        {"ഇന്ത്യ 50 ഓവറിൽ 325 റൺസ് നേടി.", "ഇന്ത്യ അൻപത് ഓവറിൽ മുന്നൂറ്റി ഇരുപത്തിയഞ്ച് റൺസ് നേടി."},
        {"ട്രെയിൻ നമ്പർ 16301 രാവിലെ 6.15ന് പുറപ്പെടും.", "ട്രെയിൻ നമ്പർ ഒന്ന് ആറ് മൂന്ന് പൂജ്യം ഒന്ന് രാവിലെ ആറ് പതിനഞ്ചിന് പുറപ്പെടും."},
        {"പെട്രോൾ വില ലിറ്ററിന് ₹107.50 ആയി ഉയർന്നു.", "പെട്രോൾ വില ലിറ്ററിന് നൂറ്റി ഏഴ് രൂപ അൻപത് പൈസ ആയി ഉയർന്നു."},
        {"2024-25 സാമ്പത്തിക വർഷത്തിൽ വളർച്ച 7.2% ആയിരുന്നു.", "രണ്ടായിരത്തി ഇരുപത്തിനാല്-ഇരുപത്തിയഞ്ച് സാമ്പത്തിക വർഷത്തിൽ വളർച്ച ഏഴ് ദശാംശം രണ്ട് ശതമാനം ആയിരുന്നു."},
        {"അപേക്ഷിക്കാനുള്ള അവസാന തീയതി 31.03.2025.", "അപേക്ഷിക്കാനുള്ള അവസാന തീയതി മുപ്പത്തിയൊന്ന് മാർച്ച് രണ്ടായിരത്തി ഇരുപത്തിയഞ്ച്."},
        {"യോഗം മാർച്ച് 15ന് വൈകിട്ട് 4 മണിക്ക് നടക്കും.", "യോഗം മാർച്ച് പതിനഞ്ചിന് വൈകിട്ട് നാല് മണിക്ക് നടക്കും."},
        {"ആകെ 1,25,000 പേർ പരീക്ഷ എഴുതി.", "ആകെ ഒരു ലക്ഷത്തി ഇരുപത്തിയഞ്ചായിരം പേർ പരീക്ഷ എഴുതി."},
    };
    check(cases, "ml");
}

TEST(MlSentences, APriceListARecipeATimetableAndAForecast) {
    const std::pair<const char *, const char *> cases[] = {
        {"അരി കിലോയ്ക്ക് 45 രൂപ, പരിപ്പ് കിലോയ്ക്ക് Rs. 120.", "അരി കിലോയ്ക്ക് നാൽപ്പത്തിയഞ്ച് രൂപ, പരിപ്പ് കിലോയ്ക്ക് നൂറ്റി ഇരുപത് രൂപ."},
        {"ഇന്ത്യ 50 ഓവറിൽ 325/6 റൺസ് നേടി.", "ഇന്ത്യ അൻപത് ഓവറിൽ മുന്നൂറ്റി ഇരുപത്തിയഞ്ചിന് ആറ് റൺസ് നേടി."},
        {"വിലാസം: 12, ഗാന്ധി റോഡ്, തിരുവനന്തപുരം - 695 001.", "വിലാസം: പന്ത്രണ്ട്, ഗാന്ധി റോഡ്, തിരുവനന്തപുരം - ആറ് ഒൻപത് അഞ്ച് പൂജ്യം പൂജ്യം ഒന്ന്."},
        {"2 കപ്പ് അരി, 1/2 ടീസ്പൂൺ ഉപ്പ് ചേർക്കുക.", "രണ്ട് കപ്പ് അരി, പകുതി ടീസ്പൂൺ ഉപ്പ് ചേർക്കുക."},
        {"കൂടിയ താപനില 38°C രേഖപ്പെടുത്തി.", "കൂടിയ താപനില മുപ്പത്തിയെട്ട് ഡിഗ്രി സെൽഷ്യസ് രേഖപ്പെടുത്തി."},
        {"ട്രെയിൻ വൈകിട്ട് 4.45ന് എറണാകുളത്ത് എത്തും.", "ട്രെയിൻ വൈകിട്ട് നാല് നാൽപ്പത്തിയഞ്ചിന് എറണാകുളത്ത് എത്തും."},
    };
    check(cases, "ml");
}

TEST(MlSentences, ANewsReportAnAddressAndAWeatherReport) {
    const std::pair<const char *, const char *> cases[] = {
        {"കൊച്ചിയിൽ ഇന്ന് 34°C താപനില രേഖപ്പെടുത്തി.",
         "കൊച്ചിയിൽ ഇന്ന് മുപ്പത്തിനാല് ഡിഗ്രി സെൽഷ്യസ് താപനില രേഖപ്പെടുത്തി."},
        {"പെട്രോൾ വില ലിറ്ററിന് ₹107.50.", "പെട്രോൾ വില ലിറ്ററിന് നൂറ്റി ഏഴ് രൂപ അൻപത് പൈസ."},
        {"ഈ ഫോണിന്റെ വില Rs. 15,999 മാത്രം.",
         "ഈ ഫോണിന്റെ വില പതിനഞ്ചായിരത്തി തൊള്ളായിരത്തി തൊണ്ണൂറ്റിയൊൻപത് രൂപ മാത്രം."},
        {"കേരളം 3-1ന് ജയിച്ചു.", "കേരളം മൂന്നേ ഒന്നിന് ജയിച്ചു."},
        {"21-ാം നൂറ്റാണ്ടിൽ മാറ്റങ്ങൾ.", "ഇരുപത്തിയൊന്നാം നൂറ്റാണ്ടിൽ മാറ്റങ്ങൾ."},
        {"കോഴിക്കോട്ടേക്ക് 220 കി.മീ. ദൂരം.", "കോഴിക്കോട്ടേക്ക് ഇരുനൂറ്റി ഇരുപത് കിലോമീറ്റർ ദൂരം."},
        {"2024-25 സാമ്പത്തിക വർഷത്തിൽ വരുമാനം 12% ഉയർന്നു.",
         "രണ്ടായിരത്തി ഇരുപത്തിനാല്-ഇരുപത്തിയഞ്ച് സാമ്പത്തിക വർഷത്തിൽ വരുമാനം പന്ത്രണ്ട് ശതമാനം ഉയർന്നു."},
        {"താപനില 24°C മുതൽ 32°C വരെ.", "താപനില ഇരുപത്തിനാല് ഡിഗ്രി സെൽഷ്യസ് മുതൽ മുപ്പത്തിരണ്ട് ഡിഗ്രി സെൽഷ്യസ് വരെ."},
        {"പദ്ധതിക്ക് ₹2,500 കോടി അനുവദിച്ചു.", "പദ്ധതിക്ക് രണ്ടായിരത്തി അഞ്ഞൂറ് കോടി രൂപ അനുവദിച്ചു."},
        {"മാർച്ച് 15, 2024ന് ഫലം പ്രസിദ്ധീകരിക്കും.",
         "മാർച്ച് പതിനഞ്ച്, രണ്ടായിരത്തി ഇരുപത്തിനാലിന് ഫലം പ്രസിദ്ധീകരിക്കും."},
        {"1,25,000 പേർ പങ്കെടുത്തു.", "ഒരു ലക്ഷത്തി ഇരുപത്തിയഞ്ചായിരം പേർ പങ്കെടുത്തു."},
        {"സ്വർണവില പവന് ₹320 കൂടി ₹58,400 ആയി.",
         "സ്വർണവില പവന് മുന്നൂറ്റി ഇരുപത് രൂപ കൂടി അൻപത്തിയെട്ടായിരത്തി നാന്നൂറ് രൂപ ആയി."},
        {"ഒക്ടോബർ 2ന് ഗാന്ധിജയന്തി.", "ഒക്ടോബർ രണ്ടിന് ഗാന്ധിജയന്തി."},
        {"₹5 ലക്ഷം വരെ ഇൻഷുറൻസ്.", "അഞ്ച് ലക്ഷം രൂപ വരെ ഇൻഷുറൻസ്."},
    };
    check(cases, "ml");
}

TEST(MlSentences, AReportARecipeAndAMatchTime) {
    // Sentences as a newspaper, a recipe or a timetable prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"കൊച്ചിയിൽ ഇന്ന് 33°C താപനില രേഖപ്പെടുത്തി.", "കൊച്ചിയിൽ ഇന്ന് മുപ്പത്തിമൂന്ന് ഡിഗ്രി സെൽഷ്യസ് താപനില രേഖപ്പെടുത്തി."},
        {"ട്രെയിൻ രാവിലെ 6.15ന് പുറപ്പെടും.", "ട്രെയിൻ രാവിലെ ആറ് പതിനഞ്ചിന് പുറപ്പെടും."},
        {"2 കപ്പ് അരി, 1/2 ടീസ്പൂൺ ഉപ്പ് ചേർക്കുക.", "രണ്ട് കപ്പ് അരി, പകുതി ടീസ്പൂൺ ഉപ്പ് ചേർക്കുക."},
        {"പദ്ധതിക്ക് ₹250 കോടി അനുവദിച്ചു.", "പദ്ധതിക്ക് ഇരുനൂറ്റി അൻപത് കോടി രൂപ അനുവദിച്ചു."},
        {"മത്സരം വൈകിട്ട് 7:30 PMന് തുടങ്ങും.", "മത്സരം വൈകിട്ട് ഏഴ് മുപ്പതിന് തുടങ്ങും."},
        {"ആകെ 1,25,000 പേർ പങ്കെടുത്തു.", "ആകെ ഒരു ലക്ഷത്തി ഇരുപത്തിയഞ്ചായിരം പേർ പങ്കെടുത്തു."},
    };
    check(cases, "ml");
}
