// Gujarati texts through the C interface: numbers, ordinals, fractions, listed words,
// telephone numbers, dates, times, money, measures, addresses, electronic forms, serial
// codes and Roman numerals as a reader says them, forms that keep their written form, and
// a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(GuSentences, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"મારી પાસે 123 પુસ્તકો છે.", "મારી પાસે એકસો તેવીસ પુસ્તકો છે."},
        {"0", "શૂન્ય"},
        {"૧૨", "બાર"},
        {"-5", "નકારાત્મક પાંચ"},
        {"~ 5", "આશરે પાંચ"},
        {"± 5", "વત્તા કે ઓછા પાંચ"},
        {"10–20", "દસ થી વીસ"},
        {"2.5", "બે દશાંશ પાંચ"},
        {"5 લાખ", "પાંચ લાખ"},
        {"2.5 લાખ", "બે દશાંશ પાંચ લાખ"},
        {"રિક્ટર સ્કેલ પર 6.4ની તીવ્રતાનો ભૂકંપ", "રિક્ટર સ્કેલ પર છ દશાંશ ચાર ની તીવ્રતાનો ભૂકંપ"},
        {"વજન 2.5કિલો, 10.30વાગ્યે", "વજન બે દશાંશ પાંચ કિલો, દસ વાગીને ત્રીસ મિનિટે"},
        {"0123", "શૂન્ય એક બે ત્રણ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, GroupedNumbersReadAsOneCardinal) {
    const std::pair<const char *, const char *> cases[] = {
        {"વસ્તી 1,00,000 છે.", "વસ્તી એક લાખ છે."},
        {"વસ્તી 100,000 છે.", "વસ્તી એક લાખ છે."},
        {"7,50,000", "સાત લાખ પચાસ હજાર"},
        {"12,34,56,789", "બાર કરોડ ચોત્રીસ લાખ છપ્પન હજાર સાતસો નેવ્યાસી"},
        // Before a scale word of an amount or before a unit as well.
        {"₹1,200 કરોડની યોજના", "એક હજાર બસો કરોડ રૂપિયાની યોજના"},
        {"1,500 kg", "એક હજાર પાંચસો કિલોગ્રામ"},
        {"25,000 કિમી", "પચ્ચીસ હજાર કિલોમીટર"},
        {"1,00,000 ટન", "એક લાખ ટન"},
        {"1,234.5 km", "એક હજાર બસો ચોત્રીસ દશાંશ પાંચ કિલોમીટર"},
        {"6.5-ઇંચ સ્ક્રીન", "છ દશાંશ પાંચ ઇંચ સ્ક્રીન"},
        {"અંતર 1.52 AU", "અંતર એક દશાંશ પાંચ બે ખગોળીય એકમ"},
        {"5,6 km", "પાંચ, છ કિલોમીટર"},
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
        {"4/9 માળ પર ફ્લેટ", "નવ માળમાંથી ચોથા માળ પર ફ્લેટ"},
        {"6/10 માળે", "દસ માળમાંથી છઠ્ઠા માળે"},
        {"ફ્લેટ: 1/4 માળ", "ફ્લેટ: ચાર માળમાંથી પહેલો માળ"},
    };
    check(cases, "gu");
}

// A year from 1100 to 1999 in a date, a range, a decade, after an era, before a postposition of
// time or with a postposition of its own written onto it says its hundreds in one word; a later
// year, and the same digits as a count, read as the number.
TEST(GuSentences, YearsSayTheirHundredsInOneWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 ઓગસ્ટ 1947", "પંદર ઑગસ્ટ ઓગણીસો સુડતાલીસ"},
        {"26 જાન્યુઆરી 1950થી", "છવીસ જાન્યુઆરી ઓગણીસો પચાસ થી"},
        {"ઓગસ્ટ 1947", "ઑગસ્ટ ઓગણીસો સુડતાલીસ"},
        {"1914–1918 સુધી", "ઓગણીસો ચૌદ થી ઓગણીસો અઢાર સુધી"},
        {"1990 ના દાયકામાં", "ઓગણીસો નેવું ના દાયકામાં"},
        {"1914 માં યુદ્ધ થયું.", "ઓગણીસો ચૌદ માં યુદ્ધ થયું."},
        {"વર્ષ 1857 માં", "વર્ષ અઢારસો સત્તાવન માં"},
        {"2024 માં", "બે હજાર ચોવીસ માં"},
        {"1947 પછી ભારત આઝાદ થયું.", "ઓગણીસો સુડતાલીસ પછી ભારત આઝાદ થયું."},
        {"1947 થી 1950 સુધી", "ઓગણીસો સુડતાલીસ થી ઓગણીસો પચાસ સુધી"},
        {"1857 પહેલાં", "અઢારસો સત્તાવન પહેલાં"},
        {"1914-1918 માં", "ઓગણીસો ચૌદ થી ઓગણીસો અઢાર માં"},
        {"2024 પછી", "બે હજાર ચોવીસ પછી"},
        {"ઈ.સ. 1526", "ઈસવીસન પંદરસો છવીસ"},
        {"1100-1200", "અગિયારસો થી બારસો"},
        {"15 ઓગસ્ટ 2024", "પંદર ઑગસ્ટ બે હજાર ચોવીસ"},
        {"ઈ.સ. 326", "ઈસવીસન ત્રણસો છવીસ"},
        {"1947 લોકો", "એક હજાર નવસો સુડતાલીસ લોકો"},
        {"1857માં બળવો થયો.", "અઢારસો સત્તાવન માં બળવો થયો."},
        {"1857ની ક્રાંતિ", "અઢારસો સત્તાવન ની ક્રાંતિ"},
        {"1947નું વર્ષ", "ઓગણીસો સુડતાલીસ નું વર્ષ"},
        {"1947થી", "ઓગણીસો સુડતાલીસ થી"},
        {"1947સુધી", "ઓગણીસો સુડતાલીસ સુધી"},
        {"1947પછી", "ઓગણીસો સુડતાલીસ પછી"},
        {"1947પહેલાં", "ઓગણીસો સુડતાલીસ પહેલાં"},
        {"1990ના દાયકામાં", "ઓગણીસો નેવું ના દાયકામાં"},
        {"2020માં", "બે હજાર વીસ માં"},
        {"૧૯૪૭માં", "ઓગણીસો સુડતાલીસ માં"},
        // A grouped number, a part taken out of a count, a joined noun and an ordinal are no year.
        {"1,500માં", "એક હજાર પાંચસો માં"},
        {"1500માંથી 900", "એક હજાર પાંચસો માંથી નવસો"},
        {"1500રૂપિયા", "એક હજાર પાંચસો રૂપિયા"},
        {"1947મો", "એક હજાર નવસો સુડતાલીસમો"},
    };
    check(cases, "gu");
}

// A number with a postposition written onto it reads as the number, however many digits it has;
// a year reads as a year.
TEST(GuSentences, NumbersWithAttachedPostpositions) {
    const std::pair<const char *, const char *> cases[] = {
        {"1947માં દેશ આઝાદ થયો.", "ઓગણીસો સુડતાલીસ માં દેશ આઝાદ થયો."},
        {"2024ની ચૂંટણી", "બે હજાર ચોવીસ ની ચૂંટણી"},
        {"15 ઓગસ્ટ 1947ના રોજ", "પંદર ઑગસ્ટ ઓગણીસો સુડતાલીસ ના રોજ"},
        {"5000ની નોટ", "પાંચ હજાર ની નોટ"},
        {"1,25,000માંથી", "એક લાખ પચ્ચીસ હજાર માંથી"},
        {"૧૨,૫૦૦ની", "બાર હજાર પાંચસો ની"},
        {"100માંથી 90", "એકસો માંથી નેવું"},
        // A code with a leading zero keeps its digits; an ordinal stays an ordinal.
        {"0123ની", "શૂન્ય એક બે ત્રણ ની"},
        {"1,000મો", "એક હજારમો"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ListedWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"ડૉ. શાહ", "ડૉક્ટર શાહ"},
        {"ભારત vs ઓસ્ટ્રેલિયા", "ભારત વિરુદ્ધ ઓસ્ટ્રેલિયા"},
        {"શ્રી. પટેલ", "શ્રીમાન પટેલ"},
        {"દા.ત.", "દાખલા તરીકે"},
        {"No. 5", "નંબર પાંચ"},
        {"§ 12", "કલમ બાર"},
        {"§ 3 મુજબ, §§ 5–7 જુઓ.", "કલમ ત્રણ મુજબ, કલમો પાંચ થી સાત જુઓ."},
        {"§§ 5 અને 6", "કલમો પાંચ અને છ"},
        {"© 2024", "કૉપિરાઇટ બે હજાર ચોવીસ"},
    };
    check(cases, "gu");
}

// "તા." is the date before a number and the taluka before a place name.
TEST(GuSentences, TaBeforeADateIsTheDate) {
    const std::pair<const char *, const char *> cases[] = {
        {"તા. 15/08/2024 ના રોજ", "તારીખ પંદર ઑગસ્ટ બે હજાર ચોવીસ ના રોજ"},
        {"તા. 15 ઓગસ્ટ", "તારીખ પંદર ઑગસ્ટ"},
        {"તા. ૧૫ ઓગસ્ટ", "તારીખ પંદર ઑગસ્ટ"},
        {"તા. આણંદ, જિ. ખેડા", "તાલુકો આણંદ, જિલ્લો ખેડા"},
    };
    check(cases, "gu");
}

// Hours, minutes and seconds before માં are a race's time; elsewhere they stay a clock time.
TEST(GuSentences, RaceTimesWithHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"મેરેથોન 2:01:09 માં પૂરી કરી.", "મેરેથોન બે કલાક એક મિનિટ નવ સેકન્ડ માં પૂરી કરી."},
        {"સમય 1:23:45 રહ્યો.", "સમય એક વાગીને તેવીસ મિનિટ પિસ્તાલીસ સેકન્ડ રહ્યો."},
        {"સમય 1:02:03.4 રહ્યો.", "સમય એક કલાક બે મિનિટ ત્રણ દશાંશ ચાર સેકન્ડ રહ્યો."},
        {"0:45.2", "પિસ્તાલીસ દશાંશ બે સેકન્ડ"},
    };
    check(cases, "gu");
}

// A capital after a number and a space is its unit, not a Roman numeral; minutes have two
// digits, so a score is no clock time.
TEST(GuSentences, UnitLettersScoresAndClockWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 V બેટરી.", "પાંચ વોલ્ટ બેટરી."},
        {"12 V ની બેટરી", "બાર વોલ્ટ ની બેટરી"},
        {"પ્રકરણ IV", "પ્રકરણ ચાર"},
        {"ભારત 2:1 થી જીત્યું.", "ભારત બે-એક થી જીત્યું."},
        {"ભારતે મેચ 2:1થી જીતી.", "ભારતે મેચ બે-એક થી જીતી."},
        {"અંતે સ્કોર 3:3.", "અંતે સ્કોર ત્રણ-ત્રણ."},
        // So is a share of a hundred that no clock or race time reads.
        {"50:50 તક", "પચાસ-પચાસ તક"},
        {"70:30 ના પ્રમાણમાં", "સિત્તેર-ત્રીસ ના પ્રમાણમાં"},
        {"55:45", "પંચાવન મિનિટ પિસ્તાલીસ સેકન્ડ"},
        {"ગીતા 2:1", "ગીતા અધ્યાય બે શ્લોક એક"},
        // A clock time with minutes before વાગ્યે says it once, as the minutes past.
        {"10.30 વાગ્યે મીટિંગ.", "દસ વાગીને ત્રીસ મિનિટે મીટિંગ."},
        {"સવારે 9:30 વાગ્યે", "સવારે નવ વાગીને ત્રીસ મિનિટે"},
        {"૯:૩૦ વાગ્યે", "નવ વાગીને ત્રીસ મિનિટે"},
        {"10.00 વાગ્યે", "દસ વાગ્યે"},
        {"25.30 વાગ્યે", "પચ્ચીસ દશાંશ ત્રણ શૂન્ય વાગ્યે"},
        {"10:05:07", "દસ વાગીને પાંચ મિનિટ સાત સેકન્ડ"},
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
        {"ગાંધીનગર - 382010.", "ગાંધીનગર ત્રણ આઠ બે શૂન્ય એક શૂન્ય."},
        {"ગાંધીનગર - 382010।", "ગાંધીનગર ત્રણ આઠ બે શૂન્ય એક શૂન્ય।"},
        {"ગાંધીનગર - ૩૮૨૦૧૦।", "ગાંધીનગર ત્રણ આઠ બે શૂન્ય એક શૂન્ય।"},
        {"સરનામું: સેક્ટર 11, ગાંધીનગર - 382010", "સરનામું: સેક્ટર અગિયાર, ગાંધીનગર ત્રણ આઠ બે શૂન્ય એક શૂન્ય"},
        {"અમદાવાદ, 380 001", "અમદાવાદ, ત્રણ આઠ શૂન્ય શૂન્ય શૂન્ય એક"},
        {"ગુજરાત મેલ 12901 સમયસર છે.", "ગુજરાત મેલ એક બે નવ શૂન્ય એક સમયસર છે."},
        {"ટ્રેન નંબર 12301 રદ થઈ.", "ટ્રેન નંબર એક બે ત્રણ શૂન્ય એક રદ થઈ."},
        {"ટ્રેનમાં 15000 મુસાફરો", "ટ્રેનમાં પંદર હજાર મુસાફરો"},
        // A tracking or an order number is read digit by digit, as a card's is.
        {"ટ્રેકિંગ નંબર 123456789012 છે.", "ટ્રેકિંગ નંબર એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય એક બે છે."},
        {"ઓર્ડર નંબર 4567", "ઓર્ડર નંબર ચાર પાંચ છ સાત"},
        {"કુલ 123456789012", "કુલ એક ખરબ તેવીસ અબજ પિસ્તાલીસ કરોડ સડસઠ લાખ નેવ્યાસી હજાર બાર"},
        {"કુલ 1,250,000,000,000,000", "કુલ એક મહાપદ્મ પચ્ચીસ નિખર્વ"},
        {"₹12,50,00,00,00,00,000", "બાર નિખર્વ પચાસ ખરબ રૂપિયા"},
        // A mobile number in two groups of five keeps its ten digits, with no zero before them.
        {"મોબાઇલ 98765 43210", "મોબાઇલ નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"98765 43210", "નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"મોબાઇલ નંબર 98765 43210 પર ફોન કરો.", "મોબાઇલ નંબર નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય પર ફોન કરો."},
        {"ફોન 098765 43210", "ફોન શૂન્ય નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        // Ten digits in one run are a mobile number, with or without a keyword.
        {"ફોન: 9876543210.", "ફોન: નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય."},
        {"૯૮૭૬૫૪૩૨૧૦", "નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"1234567890", "એક અબજ તેવીસ કરોડ પિસ્તાલીસ લાખ સડસઠ હજાર આઠસો નેવું"},
        // A toll-free number is said digit by digit; a range of years is not one.
        {"ટોલ ફ્રી 1800-425-1234.", "ટોલ ફ્રી એક આઠ શૂન્ય શૂન્ય ચાર બે પાંચ એક બે ત્રણ ચાર."},
        {"18004251234", "એક આઠ શૂન્ય શૂન્ય ચાર બે પાંચ એક બે ત્રણ ચાર"},
        {"1800-1900", "અઢારસો થી ઓગણીસો"},
        // A country code before ten digits in two groups of five.
        {"+91 98765 43210 પર કૉલ કરો.", "પ્લસ નવ એક નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય પર કૉલ કરો."},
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

TEST(GuSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"05 Jan 2027", "પાંચ જાન્યુઆરી બે હજાર સત્તાવીસ"},
        {"15-08-2020", "પંદર ઑગસ્ટ બે હજાર વીસ"},
        {"૧૫-૦૮-૨૦૨૦", "પંદર ઑગસ્ટ બે હજાર વીસ"},
        {"15 ઑગ. 2020", "પંદર ઑગસ્ટ બે હજાર વીસ"},
        {"ઑગસ્ટ 2020", "ઑગસ્ટ બે હજાર વીસ"},
        {"1990s", "ઓગણીસો નેવું નો દાયકો"},
        {"ઈ.સ. 2020", "ઈસવીસન બે હજાર વીસ"},
        {"ઈ.સ. પૂ. 300 માં", "ઈસવીસન પૂર્વે ત્રણસો માં"},
        {"300 BC", "ત્રણસો ઈસવીસન પૂર્વે"},
        {"10:30", "દસ વાગીને ત્રીસ મિનિટ"},
        {"5:00", "પાંચ વાગ્યે"},
        {"5:30 PM IST", "સાંજે પાંચ વાગીને ત્રીસ મિનિટ આઇ એસ ટી"},
        {"12:15 am", "રાત્રે બાર વાગીને પંદર મિનિટ"},
        {"10:00-11:30", "દસ વાગ્યાથી અગિયાર વાગીને ત્રીસ મિનિટ સુધી"},
        // A time says the વાગ્યે after it once.
        {"સભા 10:00 વાગ્યે શરૂ થઈ.", "સભા દસ વાગ્યે શરૂ થઈ."},
        {"5:00 PM વાગ્યે", "સાંજે પાંચ વાગ્યે"},
        {"સવારે 10:30 AM", "સવારે દસ વાગીને ત્રીસ મિનિટ"},
        {"સાંજે 5:00 PM વાગ્યે", "સાંજે પાંચ વાગ્યે"},
        {"10:00-11:00 વાગ્યે", "દસ વાગ્યાથી અગિયાર વાગ્યે"},
        {"10:30 વાગ્યે", "દસ વાગીને ત્રીસ મિનિટે"},
    };
    check(cases, "gu");
}

// Two single digits joined by a dash are a range, not a day and a month; a year range may
// write its second year with two digits.
TEST(GuSentences, RangesAndYearRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"5-7 દિવસ", "પાંચ-સાત દિવસ"},
        {"2-3 કલાકમાં પહોંચશે.", "બે-ત્રણ કલાકમાં પહોંચશે."},
        {"15-08-2020", "પંદર ઑગસ્ટ બે હજાર વીસ"},
        {"2010-15 દરમિયાન", "બે હજાર દસ થી પંદર દરમિયાન"},
        {"1990-95 ના ગાળામાં", "ઓગણીસો નેવું થી પંચાણું ના ગાળામાં"},
        {"2023-24 નું બજેટ", "બે હજાર તેવીસ થી ચોવીસ નું બજેટ"},
        {"2010-2015 વચ્ચે", "બે હજાર દસ થી બે હજાર પંદર વચ્ચે"},
        // A case ending written onto the second year is said after the range.
        {"2019-20ના વર્ષમાં", "બે હજાર ઓગણીસ થી વીસ ના વર્ષમાં"},
        {"2010-2015માં", "બે હજાર દસ થી બે હજાર પંદર માં"},
        // A fiscal year beside its word is one year's name.
        {"2023-24 નાણાકીય વર્ષમાં", "બે હજાર તેવીસ-ચોવીસ નાણાકીય વર્ષમાં"},
        {"નાણાકીય વર્ષ 2023-24માં નફો", "નાણાકીય વર્ષ બે હજાર તેવીસ-ચોવીસ માં નફો"},
        {"શૈક્ષણિક વર્ષ ૨૦૨૪-૨૫ના", "શૈક્ષણિક વર્ષ બે હજાર ચોવીસ-પચ્ચીસ ના"},
        {"1998-99 નાણાકીય વર્ષ", "ઓગણીસો અઠ્ઠાણું-નવાણું નાણાકીય વર્ષ"},
        {"2023-25 નાણાકીય વર્ષમાં", "બે હજાર તેવીસ થી પચ્ચીસ નાણાકીય વર્ષમાં"},
        {"2023-24ના નાણાકીય વર્ષમાં વૃદ્ધિ થઈ.", "બે હજાર તેવીસ-ચોવીસ ના નાણાકીય વર્ષમાં વૃદ્ધિ થઈ."},
        // With a solidus only years that follow each other make a fiscal year.
        {"2023/24 નાણાકીય વર્ષ.", "બે હજાર તેવીસ-ચોવીસ નાણાકીય વર્ષ."},
        {"2023/24 નાણાકીય વર્ષ માટે બજેટ.", "બે હજાર તેવીસ-ચોવીસ નાણાકીય વર્ષ માટે બજેટ."},
        {"શૈક્ષણિક વર્ષ 2024/25માં", "શૈક્ષણિક વર્ષ બે હજાર ચોવીસ-પચ્ચીસ માં"},
        {"૨૦૨૩/૨૪", "બે હજાર તેવીસ થી ચોવીસ"},
        {"2023/25", "બે હજાર તેવીસ ના છેદમાં પચ્ચીસ"},
        {"3/4", "પોણો"},
    };
    check(cases, "gu");
}

TEST(GuSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"બિલ 2,340.50 રૂપિયા છે.", "બિલ બે હજાર ત્રણસો ચાલીસ રૂપિયા પચાસ પૈસા છે."},
        {"બિલ 0.50 રૂપિયા છે.", "બિલ પચાસ પૈસા છે."},
        {"કુલ 1,25,000.75 રૂ.", "કુલ એક લાખ પચ્ચીસ હજાર રૂપિયા પંચોતેર પૈસા."},
        {"₹4,500 x 3", "ચાર હજાર પાંચસો રૂપિયા ગુણ્યા ત્રણ"},
        {"₹-2,500", "નકારાત્મક બે હજાર પાંચસો રૂપિયા"},
        {"40 કલાક × ₹250", "ચાલીસ કલાક ગુણ્યા બસો પચાસ રૂપિયા"},
        {"3 x ₹150", "ત્રણ ગુણ્યા એકસો પચાસ રૂપિયા"},
        {"₹5 લાખ રૂપિયા", "પાંચ લાખ રૂપિયા"},
        {"#દિવાળી", "હેશ દિવાળી"},
        {"₹500", "પાંચસો રૂપિયા"},
        {"500 રૂ.", "પાંચસો રૂપિયા."},
        {"₹1", "એક રૂપિયો"},
        {"₹1.50", "એક રૂપિયો પચાસ પૈસા"},
        {"₹5.05", "પાંચ રૂપિયા પાંચ પૈસા"},
        {"₹5 લાખ", "પાંચ લાખ રૂપિયા"},
        {"પગાર ₹8 LPA", "પગાર વાર્ષિક આઠ લાખ રૂપિયા"},
        {"પગાર ₹8-10 LPA છે.", "પગાર વાર્ષિક આઠ થી દસ લાખ રૂપિયા છે."},
        {"કિંમત ₹8-10 લાખ", "કિંમત આઠ થી દસ લાખ રૂપિયા"},
        {"1197 cc એન્જિન", "એક હજાર એકસો સત્તાણું સીસી એન્જિન"},
        {"115 PS પાવર", "એકસો પંદર પીએસ પાવર"},
        {"(સામાન્ય 3.9-5.5)", "(સામાન્ય ત્રણ દશાંશ નવ થી પાંચ દશાંશ પાંચ)"},
        {"ટ્રેન 12951 પ્લેટફોર્મ 3 પરથી ઉપડશે.", "ટ્રેન એક બે નવ પાંચ એક પ્લેટફોર્મ ત્રણ પરથી ઉપડશે."},
        {"₹100-200", "એકસો થી બસો રૂપિયા"},
        // The mark that closes a written amount is not said.
        {"કિંમત ₹1,499/-", "કિંમત એક હજાર ચારસો નવાણું રૂપિયા"},
        {"રૂ. 500/- ભરો", "પાંચસો રૂપિયા ભરો"},
        {"~₹500", "આશરે પાંચસો રૂપિયા"},
        {"₹50/kg", "પચાસ રૂપિયા પ્રતિ કિલોગ્રામ"},
        {"USD 20", "વીસ યુએસ ડૉલર"},
        // મિલિયન and બિલિયન after an amount are its scale words.
        {"$2.5 મિલિયન", "બે દશાંશ પાંચ મિલિયન ડૉલર"},
        {"$2.5 મિલિયનની સહાય", "બે દશાંશ પાંચ મિલિયન ડૉલરની સહાય"},
        {"ફી €80m", "ફી એંસી મિલિયન યુરો"},
        {"$5 બિલિયન", "પાંચ બિલિયન ડૉલર"},
        {"કુલ EUR 1.234,56 છે.", "કુલ એક હજાર બસો ચોત્રીસ યુરો છપ્પન સેન્ટ છે."},
        {"બાકી −45,00 € છે.", "બાકી નકારાત્મક પિસ્તાલીસ યુરો છે."},
    };
    check(cases, "gu");
}

// A case ending written onto an amount or a percent sign goes on the currency or unit word.
TEST(GuSentences, AmountsAndPercentagesWithAttachedEndings) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500ની નોટ", "પાંચસો રૂપિયાની નોટ"},
        {"₹1,500નું બિલ", "એક હજાર પાંચસો રૂપિયાનું બિલ"},
        {"₹50,000થી વધુ", "પચાસ હજાર રૂપિયાથી વધુ"},
        {"₹1ની", "એક રૂપિયાની"},
        {"₹1.50ની", "એક રૂપિયો પચાસ પૈસાની"},
        {"₹100-200ની વચ્ચે", "એકસો થી બસો રૂપિયાની વચ્ચે"},
        {"$20નો", "વીસ ડૉલરનો"},
        {"10%નો વધારો", "દસ ટકાનો વધારો"},
        {"50%થી વધુ", "પચાસ ટકાથી વધુ"},
        {"10-20%નો", "દસ થી વીસ ટકાનો"},
        {"5 kmમાં", "પાંચ કિલોમીટરમાં"},
    };
    check(cases, "gu");
}

TEST(GuSentences, MeasuresAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 kg", "પાંચ કિલોગ્રામ"},
        {"તેણે 100 મી. દોડ જીતી.", "તેણે એકસો મીટર દોડ જીતી."},
        {"2 લિ. દૂધ", "બે લિટર દૂધ"},
        {"15%", "પંદર ટકા"},
        {"10%-15% સુધી", "દસ થી પંદર ટકા સુધી"},
        // A temperature below zero is said with માઇનસ, other measures with નકારાત્મક.
        {"-4 °C", "માઇનસ ચાર ડિગ્રી સેલ્સિયસ"},
        {"તાપમાન 34°સેલ્સિયસ", "તાપમાન ચોત્રીસ ડિગ્રી સેલ્સિયસ"},
        {"તાપમાન -2°C સુધી ગગડ્યું.", "તાપમાન માઇનસ બે ડિગ્રી સેલ્સિયસ સુધી ગગડ્યું."},
        {"-0.5 °C", "માઇનસ શૂન્ય દશાંશ પાંચ ડિગ્રી સેલ્સિયસ"},
        {"તાપમાન -2 ડિગ્રી રહેશે.", "તાપમાન માઇનસ બે ડિગ્રી રહેશે."},
        {"-1.5 ડિગ્રી સેલ્સિયસ", "માઇનસ એક દશાંશ પાંચ ડિગ્રી સેલ્સિયસ"},
        {"-5 kg", "નકારાત્મક પાંચ કિલોગ્રામ"},
        {"5-10 kg", "પાંચ થી દસ કિલોગ્રામ"},
        {"5x3", "પાંચ બાય ત્રણ"},
        {"3.5 કલાક", "સાડા ત્રણ કલાક"},
        {"1.5 કલાક", "દોઢ કલાક"},
        {"2.75 hr", "પોણા ત્રણ કલાક"},
        {"અમદાવાદ 380001", "અમદાવાદ ત્રણ આઠ શૂન્ય શૂન્ય શૂન્ય એક"},
        {"B-12 શાંતિ સોસાયટી", "બી-બાર શાંતિ સોસાયટી"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ElectronicSerialAndRoman) {
    const std::pair<const char *, const char *> cases[] = {
        {"info@gujarat.gov.in", "info એટ gujarat ડૉટ gov ડૉટ in"},
        {"www.gujarat.gov.in", "www ડૉટ gujarat ડૉટ gov ડૉટ in"},
        {"https://example.com/a#b", "https કોલન સ્લેશ સ્લેશ example ડૉટ com સ્લેશ a હેશ b"},
        {"AB-12", "એ બી-બાર"},
        {"H2O", "એચ બે ઓ"},
        {"V1.2.3", "વી એક ડૉટ બે ડૉટ ત્રણ"},
        {"10²", "દસ વર્ગ"},
        {"પ્રકરણ IV", "પ્રકરણ ચાર"},
        {"IV ભાગ", "ચાર ભાગ"},
        {"Vમો", "પાંચમો"},
        {"VIIમો", "સાતમો"},
        {"XIમો અધ્યાય", "અગિયારમો અધ્યાય"},
        // A letter after a Latin word and a hyphen is no numeral.
        {"USB-C ચાર્જર.", "USB-C ચાર્જર."},
        {"Type-C કેબલ", "Type-C કેબલ"},
        {"DDR5-5600 RAM", "ડી ડી આર પાંચ, પાંચ હજાર છસો RAM"},
        {"LPDDR4X-4266", "એલ પી ડી ડી આર ચાર એક્સ, ચાર હજાર બસો છાસઠ"},
    };
    check(cases, "gu");
}

// A date, money with a scale word, a percentage, a clock time, a grouped number, a unit, a
// web address, an e-mail address and a mobile number.
TEST(GuSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"12/05/2024 ના રોજ સરકારે ₹2.5 કરોડની સહાય જાહેર કરી. ભાવ વધારો 15% થયો; સભા 10:30 વાગ્યે શરૂ થઈ. "
         "શહેરની વસ્તી 12,34,567 છે અને 25 mm વરસાદ પડ્યો. ડૉ. શાહના કહેવા મુજબ 5મા તબક્કામાં 1/2 ભાગ પૂરો થયો. "
         "વધુ માહિતી માટે www.gujarat.gov.in જુઓ અથવા info@gujarat.gov.in પર લખો; મોબાઇલ નંબર 9876543210.",
         "બાર મે બે હજાર ચોવીસ ના રોજ સરકારે બે દશાંશ પાંચ કરોડ રૂપિયાની સહાય જાહેર કરી. ભાવ વધારો પંદર ટકા થયો; "
         "સભા દસ વાગીને ત્રીસ મિનિટે શરૂ થઈ. શહેરની વસ્તી બાર લાખ ચોત્રીસ હજાર પાંચસો સડસઠ છે અને પચ્ચીસ "
         "મિલિમીટર વરસાદ પડ્યો. ડૉક્ટર શાહના કહેવા મુજબ પાંચમા તબક્કામાં અડધો ભાગ પૂરો થયો. વધુ માહિતી માટે www "
         "ડૉટ gujarat ડૉટ gov ડૉટ in જુઓ અથવા info એટ gujarat ડૉટ gov ડૉટ in પર લખો; મોબાઇલ નંબર નવ આઠ સાત છ "
         "પાંચ ચાર ત્રણ બે એક શૂન્ય."},
    };
    check(cases, "gu");
}

TEST(GuSentences, AnHourWithAMeridiemAndNoMinutes) {
    // These were left as written, or the meridiem was, before.
    const std::pair<const char *, const char *> cases[] = {
        {"મીટિંગ 7pm પછી છે.", "મીટિંગ સાંજે સાત વાગ્યે પછી છે."},
        {"7 pm", "સાંજે સાત વાગ્યે"},
        {"2 am", "રાત્રે બે વાગ્યે"},
        {"10 a.m. વાગ્યે", "સવારે દસ વાગ્યે"},
        {"7pm IST", "સાંજે સાત વાગ્યે આઇ એસ ટી"},
        {"13 pm", "તેર pm"},
        {"સાંજે 7 વાગ્યે આવજે.", "સાંજે સાત વાગ્યે આવજે."},
    };
    check(cases, "gu");
}

TEST(GuSentences, ARomanNumeralBeforeCenturyIsAnOrdinal) {
    // These read the cardinal before ("ઓગણીસ સદી").
    const std::pair<const char *, const char *> cases[] = {
        {"XIX સદીમાં", "ઓગણીસમી સદીમાં"},
        {"XXI સદી", "એકવીસમી સદી"},
        {"I સદી", "પહેલી સદી"},
        {"VI સદી", "છઠ્ઠી સદી"},
        {"XIXમી સદી", "ઓગણીસમી સદી"},
        {"પ્રકરણ IV", "પ્રકરણ ચાર"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ANumericDateWithACaseEndingOnItsYear) {
    // These read as a decimal, a fraction or a code before.
    const std::pair<const char *, const char *> cases[] = {
        {"તા. 29.12.2026ના રોજ", "તારીખ ઓગણત્રીસ ડિસેમ્બર બે હજાર છવીસ ના રોજ"},
        {"29/12/2026થી", "ઓગણત્રીસ ડિસેમ્બર બે હજાર છવીસ થી"},
        {"1-1-2027થી", "એક જાન્યુઆરી બે હજાર સત્તાવીસ થી"},
        {"15/08/1947ને", "પંદર ઑગસ્ટ ઓગણીસો સુડતાલીસ ને"},
        {"2019-20થી", "બે હજાર ઓગણીસ થી વીસ થી"},
    };
    check(cases, "gu");
}

TEST(GuSentences, AbbreviatedKeywordsBeforeATelephoneNumber) {
    // The abbreviations were left as written inside the number's reading before.
    const std::pair<const char *, const char *> cases[] = {
        {"ફોન નં. 98765 43210", "ફોન નંબર નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"મો. 9876543210", "મોબાઇલ નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"ખાતા નં. 1234567890", "ખાતા નંબર એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય"},
        {"મોબાઇલ 9876543210", "મોબાઇલ નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
    };
    check(cases, "gu");
}

TEST(GuSentences, RegnalNumeralsAfterANameAreOrdinals) {
    // These read the cardinal before ("એલિઝાબેથ બે").
    const std::pair<const char *, const char *> cases[] = {
        {"રાણી એલિઝાબેથ II નું અવસાન", "રાણી એલિઝાબેથ દ્વિતીય નું અવસાન"},
        {"ચાર્લ્સ III", "ચાર્લ્સ તૃતીય"},
        {"જ્યોર્જ V", "જ્યોર્જ પંચમ"},
        {"લુઈ XIV", "લુઈ ચૌદમો"},
        {"લુઈ XIV ફ્રાન્સનો રાજા હતો.", "લુઈ ચૌદમો ફ્રાન્સનો રાજા હતો."},
        {"એલિઝાબેથ II રાણી હતી.", "એલિઝાબેથ દ્વિતીય રાણી હતી."},
        {"પ્રકરણ IV", "પ્રકરણ ચાર"},
        {"ભાગ II", "ભાગ બે"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ADottedTimeAfterAPartOfTheDay) {
    // These read as decimals before ("દસ દશાંશ ત્રણ શૂન્ય").
    const std::pair<const char *, const char *> cases[] = {
        {"સવારે 10.30", "સવારે દસ વાગીને ત્રીસ મિનિટ"},
        {"સાંજે 7.15 આવજે", "સાંજે સાત વાગીને પંદર મિનિટ આવજે"},
        {"રાત્રે 9.00.", "રાત્રે નવ વાગ્યે."},
        {"સવારે 10.30 વાગ્યે", "સવારે દસ વાગીને ત્રીસ મિનિટે"},
        {"બપોરે 1.5 કિલો", "બપોરે એક દશાંશ પાંચ કિલો"},
        {"ભાવ 10.30", "ભાવ દસ દશાંશ ત્રણ શૂન્ય"},
    };
    check(cases, "gu");
}

// A dash between two dotted times, an hour past twelve on a side, is a timetable's range;
// without such an hour, or before a percent, they stay decimals.
TEST(GuSentences, ADottedRangeOfTwentyFourHourTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"સમય: 8.30–16.30", "સમય: આઠ વાગીને ત્રીસ મિનિટ થી સોળ વાગીને ત્રીસ મિનિટ"},
        {"બસ 14.15-18.45.", "બસ ચૌદ વાગીને પંદર મિનિટ થી અઢાર વાગીને પિસ્તાલીસ મિનિટ."},
        {"(9.00–17.00)", "(નવ વાગ્યાથી સત્તર વાગ્યે)"},
        {"8.30–12.30", "આઠ દશાંશ ત્રણ શૂન્ય – બાર દશાંશ ત્રણ શૂન્ય"},
        {"13.50–14.20%", "તેર દશાંશ પાંચ શૂન્ય થી ચૌદ દશાંશ બે શૂન્ય ટકા"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ScienceAndTechnologyUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"120 mg/dl", "એકસો વીસ મિલિગ્રામ પ્રતિ ડેસિલિટર"},
        {"9.8 m/s²", "નવ દશાંશ આઠ મીટર પ્રતિ સેકન્ડ વર્ગ"},
        {"5 mg/kg", "પાંચ મિલિગ્રામ પ્રતિ કિલોગ્રામ"},
        {"60 fps", "સાઠ ફ્રેમ પ્રતિ સેકન્ડ"},
        {"50 MP", "પચાસ મેગાપિક્સેલ"},
        {"1.5 GB/s", "એક દશાંશ પાંચ ગીગાબાઇટ પ્રતિ સેકન્ડ"},
        {"PM2.5", "પી એમ બે દશાંશ પાંચ"},
        {"M4.5 ના આંચકા", "એમ ચાર દશાંશ પાંચ ના આંચકા"},
        {"x^2 - 5x = 6", "એક્સ વર્ગ બાદ પાંચ એક્સ બરાબર છ"},
        {"6.7-inch", "છ દશાંશ સાત ઇંચ"},
        {"2 h 15 min", "બે કલાક પંદર મિનિટ"},
        {"30 sec", "ત્રીસ સેકન્ડ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, PlusComparisonApproximationAtLeastAndAtMostSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,000+ ડાઉનલોડ", "એક હજાર પ્લસ ડાઉનલોડ"},
        {"-5 °C થી +3 °C", "માઇનસ પાંચ ડિગ્રી સેલ્સિયસ થી વત્તા ત્રણ ડિગ્રી સેલ્સિયસ"},
        {"સુગર > 200 mg/dl", "સુગર બસો મિલિગ્રામ પ્રતિ ડેસિલિટર કરતાં વધુ"},
        {"< 10 kg", "દસ કિલોગ્રામ કરતાં ઓછા"},
        {"+91 9876543210", "પ્લસ નવ એક નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"18+", "અઢાર પ્લસ"},
        // Before a mark the plus is still read.
        {"ફિલ્મ 18+.", "ફિલ્મ અઢાર પ્લસ."},
        {"(18+), 100+!", "(અઢાર પ્લસ), એકસો પ્લસ!"},
        {"5+3", "પાંચ વત્તા ત્રણ"},
        {"ઉંમર ≥ 18 વર્ષ", "ઉંમર ઓછામાં ઓછા અઢાર વર્ષ"},
        {"≤ 5 kg", "વધુમાં વધુ પાંચ કિલોગ્રામ"},
        {"≤5%", "વધુમાં વધુ પાંચ ટકા"},
        {"≈ 3", "આશરે ત્રણ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, HashtagsHandlesAndDottedNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"#India", "હેશ India"},
        {"@user નું", "એટ user નું"},
        {"@virat.kohli નું", "એટ virat ડૉટ kohli નું"},
        {"જુઓ @user.", "જુઓ એટ user."},
        {"#IPL2024", "હેશ IPL બે શૂન્ય બે ચાર"},
        {"#1", "નંબર એક"},
        {"કલમ 1.2.3 મુજબ", "કલમ એક ડૉટ બે ડૉટ ત્રણ મુજબ"},
        {"2.10.1", "બે ડૉટ દસ ડૉટ એક"},
        {"5.6.2024", "પાંચ જૂન બે હજાર ચોવીસ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, DaysJoinedByADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 માર્ચ", "બાર થી પંદર માર્ચ"},
        {"12-15 માર્ચ 2024ના રોજ", "બાર થી પંદર માર્ચ બે હજાર ચોવીસ ના રોજ"},
        {"૧૨-૧૫ માર્ચ ૨૦૨૪", "બાર થી પંદર માર્ચ બે હજાર ચોવીસ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, MedicineReferencesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"બ્લડ પ્રેશર 120/80 mmHg છે.", "બ્લડ પ્રેશર એકસો વીસ ના છેદમાં એંસી મિલિમીટર પારો છે."},
        {"નાડી 72 bpm.", "નાડી બોતેર ધબકારા પ્રતિ મિનિટ."},
        {"COVID-19 રોગચાળો.", "કોવિડ ઓગણીસ રોગચાળો."},
        {"24/7 સેવા.", "ચોવીસ કલાક સાતેય દિવસ સેવા."},
        {"તે 5B માં છે.", "તે પાંચ બી માં છે."},
        {"પૃ. 23 જુઓ.", "પૃષ્ઠ તેવીસ જુઓ."},
        {"પૃ. ૧૨૩-૧૪૫ જુઓ.", "પૃષ્ઠ એકસો તેવીસ થી એકસો પિસ્તાલીસ જુઓ."},
        {"pp. 45-67", "પૃષ્ઠ પિસ્તાલીસ થી સડસઠ"},
        {"મકાન નં. 5, ગાંધી રોડ", "મકાન નંબર પાંચ, ગાંધી રોડ"},
        {"2 x 500 mg લો.", "બે બાય પાંચસો મિલિગ્રામ લો."},
        {"5 mg/ml સીરપ", "પાંચ મિલિગ્રામ પ્રતિ મિલિલિટર સીરપ"},
        {"500 મિ.ગ્રા. ગોળી", "પાંચસો મિલિગ્રામ ગોળી"},
        {"અનુ. 21", "અનુચ્છેદ એકવીસ"},
        {"ધો. 10 માં", "ધોરણ દસ માં"},
        {"(iv) ચોથો મુદ્દો", "(ચાર) ચોથો મુદ્દો"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ScriptureVersesAndTravelTimes) {
    // Chapter and verse after a scripture's name; elsewhere the same digits stay a clock time.
    const std::pair<const char *, const char *> cases[] = {
        {"ભગવદ્ ગીતા ૨:૪૭ માં", "ભગવદ્ ગીતા અધ્યાય બે શ્લોક સુડતાલીસ માં"},
        {"કુરાન 2:255", "કુરાન સૂરા બે આયત બસો પંચાવન"},
        {"સૂરા 2:255 વાંચો", "સૂરા બે આયત બસો પંચાવન વાંચો"},
        {"યોહાન 3:16 વાંચો", "યોહાન અધ્યાય ત્રણ કલમ સોળ વાંચો"},
        {"સમય 3:16", "સમય ત્રણ વાગીને સોળ મિનિટ"},
        // Minutes after hours are no metres.
        {"ફ્લાઇટનો સમય 2h 15m", "ફ્લાઇટનો સમય બે કલાક પંદર મિનિટ"},
        {"અંતર 15m", "અંતર પંદર મીટર"},
        // A whole hour before another form of the clock word says the word once.
        {"ચેક-ઇન બપોરે 2:00 વાગ્યાથી.", "ચેક-ઇન બપોરે બે વાગ્યાથી."},
        {"10.00 વાગ્યા સુધી", "દસ વાગ્યા સુધી"},
        // From or until a whole hour without the word takes the same form.
        {"સાંજે 7:00 થી સંગીત", "સાંજે સાત વાગ્યાથી સંગીત"},
        {"ઓફિસ 9:00-17:00 ખુલ્લી છે.", "ઓફિસ નવ વાગ્યાથી સત્તર વાગ્યા સુધી ખુલ્લી છે."},
        {"ઓફિસ 9:00-17:00 સુધી ખુલ્લી છે.", "ઓફિસ નવ વાગ્યાથી સત્તર વાગ્યા સુધી ખુલ્લી છે."},
        {"ઓફિસ 9:30-17:30 ખુલ્લી", "ઓફિસ નવ વાગીને ત્રીસ મિનિટ થી સત્તર વાગીને ત્રીસ મિનિટ સુધી ખુલ્લી"},
        {"18:00થી 20:00 સુધી", "અઢાર વાગ્યાથી વીસ વાગ્યા સુધી"},
        {"10:30 વાગ્યે", "દસ વાગીને ત્રીસ મિનિટે"},
    };
    check(cases, "gu");
}

TEST(GuSentences, PricesRatingsSpeedsAndCounts) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per night over a slash.
        {"હોટેલ ₹2,500/રાત થી", "હોટેલ બે હજાર પાંચસો રૂપિયા પ્રતિ રાત થી"},
        {"₹500/વ્યક્તિ", "પાંચસો રૂપિયા પ્રતિ વ્યક્તિ"},
        // A decimal rating over its scale.
        {"ફિલ્મને 4.5/5 રેટિંગ મળ્યું.", "ફિલ્મને ચાર દશાંશ પાંચ ના છેદમાં પાંચ રેટિંગ મળ્યું."},
        {"ઝડપ મર્યાદા 120 કિમી/કલાક", "ઝડપ મર્યાદા એકસો વીસ કિલોમીટર પ્રતિ કલાક"},
        // Counts with k and M are the numbers they stand for; 4K is a screen.
        {"તેના 10k ફોલોઅર્સ છે", "તેના દસ હજાર ફોલોઅર્સ છે"},
        {"વીડિયોને 1.2M વ્યૂઝ મળ્યા", "વીડિયોને બાર લાખ વ્યૂઝ મળ્યા"},
        {"4K વીડિયો", "ચાર કે વીડિયો"},
        {"10km દૂર", "દસ કિલોમીટર દૂર"},
    };
    check(cases, "gu");
}

TEST(GuSentences, VideoLines) {
    // The lines of a video before p are a number; other digits before p stay a code.
    const std::pair<const char *, const char *> cases[] = {
        {"1080p માં જુઓ", "એક હજાર એંસી પી માં જુઓ"},
        {"720p", "સાતસો વીસ પી"},
    };
    check(cases, "gu");
}

TEST(GuSentences, GamePointsAfterAPlus) {
    // A short number after a plus is no telephone's; a long one still is.
    const std::pair<const char *, const char *> cases[] = {
        {"+50 XP મળ્યા", "પ્લસ પચાસ XP મળ્યા"},
        {"+91 98765 43210", "પ્લસ નવ એક નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
    };
    check(cases, "gu");
}

TEST(GuSentences, OneSmallLetterInACode) {
    // A small letter between digits is named; a small word stays as written.
    const std::pair<const char *, const char *> cases[] = {
        {"5v5 મેચ", "પાંચ વી પાંચ મેચ"},
        {"ગુણક x2", "ગુણક એક્સ બે"},
        {"mp3 ફાઇલ", "mp3 ફાઇલ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, WeekdayRanges) {
    // Two weekdays, short or whole, over a dash are a range; a dash inside other words stays.
    const std::pair<const char *, const char *> cases[] = {
        {"સોમ–શુક્ર ખુલ્લું", "સોમવાર થી શુક્રવાર ખુલ્લું"},
        {"સોમવાર-શુક્રવાર", "સોમવાર થી શુક્રવાર"},
        {"શુક્ર-ગ્રહ", "શુક્ર-ગ્રહ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, FilmCertificates) {
    const std::pair<const char *, const char *> cases[] = {
        {"ફિલ્મને U/A પ્રમાણપત્ર મળ્યું", "ફિલ્મને યુ એ પ્રમાણપત્ર મળ્યું"},
    };
    check(cases, "gu");
}

TEST(GuSentences, RatingsInStars) {
    // The filled stars out of all the stars.
    const std::pair<const char *, const char *> cases[] = {
        {"રેટિંગ: ★★★★☆", "રેટિંગ: પાંચ માંથી ચાર સ્ટાર"},
        {"★★★★★ હોટેલ", "પાંચ સ્ટાર હોટેલ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, DaysAgo) {
    // A small d after a number is days; a capital D a dimension.
    const std::pair<const char *, const char *> cases[] = {
        {"3d પહેલાં", "ત્રણ દિવસ પહેલાં"},
        {"3D ફિલ્મ", "ત્રણ ડી ફિલ્મ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, CricketScoresReadWicketsAndRuns) {
    // Wickets and runs near a team's capitals or a cricket word; eleven wickets, no cricket
    // near, or a team before a small number that may be a date or a fraction are no score.
    const std::pair<const char *, const char *> cases[] = {
        {"KKR 180/5", "KKR પાંચ વિકેટે એકસો એંસી"},
        {"ભારતે 50 ઓવરમાં 245/7 રન બનાવ્યા", "ભારતે પચાસ ઓવરમાં સાત વિકેટે બસો પિસ્તાલીસ રન બનાવ્યા"},
        {"સ્કોર 98/2 (15 ઓવર)", "સ્કોર બે વિકેટે અઠ્ઠાણું (પંદર ઓવર)"},
        {"KKR 180/11", "KKR એકસો એંસી ના છેદમાં અગિયાર"},
        {"3/4 કપ દૂધ", "પોણો કપ દૂધ"},
        {"IPL 2/3", "IPL બે તૃતિયાંશ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, ShopAndCarSpecs) {
    // Shop, car and fitness specs: torque, power, areas in square feet, fuel use, weights in
    // pounds, sizes and amounts in billions.
    const std::pair<const char *, const char *> cases[] = {
        {"250 Nm ટોર્ક", "બસો પચાસ ન્યૂટન મીટર ટોર્ક"},
        {"1200 sq ft ફ્લેટ", "એક હજાર બસો ચોરસ ફૂટ ફ્લેટ"},
        {"ક્ષેત્રફળ 1,96,024 ચો. કિમી", "ક્ષેત્રફળ એક લાખ છન્નું હજાર ચોવીસ ચોરસ કિલોમીટર"},
        {"5 ચો.મી. જમીન", "પાંચ ચોરસ મીટર જમીન"},
        {"6 x 1.5 લિટર પાણી", "છ બાય એક દશાંશ પાંચ લિટર પાણી"},
        {"120 x 60 x 75 સેમી", "એકસો વીસ બાય સાઠ બાય પંચોતેર સેન્ટિમીટર"},
        {"XL અને XXL સાઇઝ", "XL અને XXL સાઇઝ"},
        {"પ્રકરણ XIV", "પ્રકરણ ચૌદ"},
        {"20 kmpl", "વીસ કિલોમીટર પ્રતિ લિટર"},
        {"5.5 l/100 km", "પાંચ દશાંશ પાંચ લિટર પ્રતિ સો કિલોમીટર"},
        {"16.5 kWh/100 km", "સોળ દશાંશ પાંચ કિલોવૉટ કલાક પ્રતિ સો કિલોમીટર"},
        {"250 kcal/100 g", "બસો પચાસ કિલોકેલરી પ્રતિ સો ગ્રામ"},
        {"5 mL/min", "પાંચ મિલિલિટર પ્રતિ મિનિટ"},
        {"2 g/L", "બે ગ્રામ પ્રતિ લિટર"},
        {"5 l/m²", "પાંચ લિટર પ્રતિ ચોરસ મીટર"},
        {"3000 rpm", "ત્રણ હજાર આરપીએમ"},
        {"118 bhp", "એકસો અઢાર બ્રેક હોર્સપાવર"},
        {"165 lbs", "એકસો પાંસઠ પાઉન્ડ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, CountsBeforeAnAddressWord) {
    // A count or a measure before a house or flat word is no house number; one after it is.
    const std::pair<const char *, const char *> cases[] = {
        {"આ 1500 ઘર છે", "આ એક હજાર પાંચસો ઘર છે"},
        {"3 BHK ફ્લેટ ભાડે", "ત્રણ BHK ફ્લેટ ભાડે"},
        {"ફ્લેટ 302, સેક્ટર 21", "ફ્લેટ ત્રણસો બે, સેક્ટર એકવીસ"},
        // A listing's area and price after a flat are no address.
        {"2 BHK ફ્લેટ, 1200 ચો.ફૂટ, ₹45 લાખ", "બે BHK ફ્લેટ, એક હજાર બસો ચોરસ ફૂટ, પિસ્તાલીસ લાખ રૂપિયા"},
        {"મકાન 1500 ચોરસ ફૂટનું છે", "મકાન એક હજાર પાંચસો ચોરસ ફૂટનું છે"},
        {"ફ્લેટ નં. 12 A, શાંતિ એપાર્ટમેન્ટ", "ફ્લેટ નંબર બાર એ, શાંતિ એપાર્ટમેન્ટ"},
        {"દિવસમાં 3 વાર 5 મિ.લિ. સીરપ", "દિવસમાં ત્રણ વાર પાંચ મિલિલિટર સીરપ"},
        {"PNR 4521367890", "PNR ચાર પાંચ બે એક ત્રણ છ સાત આઠ નવ શૂન્ય"},
        {"રોલ નંબર 240517", "રોલ નંબર બે ચાર શૂન્ય પાંચ એક સાત"},
        {"અરજી નં. 240517", "અરજી નંબર બે ચાર શૂન્ય પાંચ એક સાત"},
        {"આધાર નંબર 1234 5678 9012", "આધાર નંબર એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય એક બે"},
        {"આધાર કાર્ડ નંબર ૧૨૩૪ ૫૬૭૮ ૯૦૧૨ છે.", "આધાર કાર્ડ નંબર એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય એક બે છે."},
        {"45 ગાંધી રોડ", "પિસ્તાલીસ ગાંધી રોડ"},
        {"85 m² ફ્લેટ", "પંચાસી ચોરસ મીટર ફ્લેટ"},
        // A genitive word may stand between the count and the word, apart or joined; a house
        // number's letter before it is still read as a letter.
        {"85 m² નો ફ્લેટ", "પંચાસી ચોરસ મીટર નો ફ્લેટ"},
        {"85 m²નું ઘર", "પંચાસી ચોરસ મીટરનું ઘર"},
        {"1500 નું ઘર", "એક હજાર પાંચસો નું ઘર"},
        {"5 B નો ફ્લેટ", "પાંચ બી નો ફ્લેટ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, InchesAndFeetMarks) {
    // Inches and feet written with marks; a number closing a quote keeps its quote.
    const std::pair<const char *, const char *> cases[] = {
        {"55\" ટીવી", "પંચાવન ઇંચ ટીવી"},
        {"15.6\" લેપટોપ", "પંદર દશાંશ છ ઇંચ લેપટોપ"},
        {"5'11\" ઊંચાઈ", "પાંચ ફૂટ અગિયાર ઇંચ ઊંચાઈ"},
        {"તેણે કહ્યું \"મારો નંબર 55\" અને ગયો", "તેણે કહ્યું \"મારો નંબર પંચાવન\" અને ગયો"},
    };
    check(cases, "gu");
}

TEST(GuSentences, FiscalYears) {
    // A fiscal year glued to FY is a year, and the next year's two digits follow it; a quarter
    // or a half before a slash and its year reads the year whole.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 માં નફો", "એફ વાય બે હજાર ચોવીસ માં નફો"},
        {"FY2024-25", "એફ વાય બે હજાર ચોવીસ પચ્ચીસ"},
        {"FY24", "એફ વાય ચોવીસ"},
        {"Q1/2026", "ક્યૂ એક બે હજાર છવીસ"},
        {"H2/2025", "એચ બે બે હજાર પચ્ચીસ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, LetteredSections) {
    // A letter glued to a number after a section, seat or runway word is its letter, elsewhere a
    // unit.
    const std::pair<const char *, const char *> cases[] = {
        {"કલમ 498A હેઠળ", "કલમ ચારસો અઠ્ઠાણું એ હેઠળ"},
        {"સીટ 23A પર", "સીટ તેવીસ એ પર"},
        {"રનવે 27L", "રનવે સત્તાવીસ એલ"},
        {"અનુચ્છેદ 35A", "અનુચ્છેદ પાંત્રીસ એ"},
        {"16A સોકેટ", "સોળ એમ્પિયર સોકેટ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, RaceTimes) {
    // Minutes and seconds past any clock hour are a race time, and per kilometre a pace; a
    // clock time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"10 km 48:05", "દસ કિલોમીટર અડતાલીસ મિનિટ પાંચ સેકન્ડ"},
        {"5 km 25:30 માં", "પાંચ કિલોમીટર પચ્ચીસ મિનિટ ત્રીસ સેકન્ડ માં"},
        {"28:00", "અઠ્ઠાવીસ મિનિટ"},
        {"5:20/km", "પાંચ મિનિટ વીસ સેકન્ડ પ્રતિ કિલોમીટર"},
        {"ગતિ 5:30 મિનિટ/કિમી", "ગતિ પાંચ મિનિટ ત્રીસ સેકન્ડ પ્રતિ કિલોમીટર"},
        {"12:05/km", "બાર મિનિટ પાંચ સેકન્ડ પ્રતિ કિલોમીટર"},
        {"ઝડપ 5:32 /km રહી.", "ઝડપ પાંચ મિનિટ બત્રીસ સેકન્ડ પ્રતિ કિલોમીટર રહી."},
    };
    check(cases, "gu");
}

TEST(GuSentences, RentsPerMonth) {
    // A rent or a price per month or year with the month word after a slash.
    const std::pair<const char *, const char *> cases[] = {
        {"₹25,000/મહિને ભાડું", "પચ્ચીસ હજાર રૂપિયા પ્રતિ મહિનો ભાડું"},
        {"₹25,000/માસ", "પચ્ચીસ હજાર રૂપિયા પ્રતિ માસ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, RupeesInLakhsAndCrores) {
    // Rupees in lakhs or crores with the scale word in Latin letters read the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 Cr નો સોદો", "એક દશાંશ બે કરોડ રૂપિયા નો સોદો"},
        {"Rs. 1,500 crore", "એક હજાર પાંચસો કરોડ રૂપિયા"},
        {"₹5 lakh", "પાંચ લાખ રૂપિયા"},
    };
    check(cases, "gu");
}

TEST(GuSentences, TyreSizesAndDaysOfTheMonth) {
    // A tyre's width and height before its rim, and a day and a month after a weekday or a date
    // word, are no fraction; elsewhere a fraction stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"205/55 R16 ટાયર", "બસો પાંચ પંચાવન આર સોળ ટાયર"},
        {"225/45ZR17", "બસો પચ્ચીસ પિસ્તાલીસ ઝેડ આર સત્તર"},
        {"શનિવાર, 14/6 સાંજે 7 વાગ્યે", "શનિવાર, ચૌદ જૂન સાંજે સાત વાગ્યે"},
        {"તા. ૧૪/૬", "તારીખ ચૌદ જૂન"},
        {"3/4 કપ", "પોણો કપ"},
        {"શનિવાર 14/13", "શનિવાર ચૌદ ના છેદમાં તેર"},
    };
    check(cases, "gu");
}

TEST(GuSentences, CoordinatesAndDensities) {
    // Degrees, minutes and seconds with a side letter or none, their marks apart or primes, the side
    // after degrees and a blank, and people per square kilometre.
    const std::pair<const char *, const char *> cases[] = {
        {"અમદાવાદ 23°02′N 72°35′E", "અમદાવાદ તેવીસ અંશ બે મિનિટ ઉત્તર બોતેર અંશ પાંત્રીસ મિનિટ પૂર્વ"},
        {"23.02° N અક્ષાંશ", "તેવીસ દશાંશ શૂન્ય બે અંશ ઉત્તર અક્ષાંશ"},
        {"કેન્દ્ર 23.02°N 72.58°E", "કેન્દ્ર તેવીસ દશાંશ શૂન્ય બે અંશ ઉત્તર બોતેર દશાંશ પાંચ આઠ અંશ પૂર્વ"},
        {"M6x40 સ્ક્રૂ વાપરો.", "એમ છ બાય ચાલીસ સ્ક્રૂ વાપરો."},
        {"અંતર 1.5 × 10⁸ કિમી છે", "અંતર એક દશાંશ પાંચ ગુણ્યા દસ ઘાત આઠ કિલોમીટર છે"},
        {"ગીચતા 308 વ્યક્તિ/ચો. કિમી", "ગીચતા ત્રણસો આઠ વ્યક્તિ પ્રતિ ચોરસ કિલોમીટર"},
        {"ખૂણો 12°34′56″ છે", "ખૂણો બાર અંશ ચોત્રીસ મિનિટ છપ્પન સેકન્ડ છે"},
        {"12° 34′ 56″", "બાર અંશ ચોત્રીસ મિનિટ છપ્પન સેકન્ડ"},
        {"23°02'30\"N", "તેવીસ અંશ બે મિનિટ ત્રીસ સેકન્ડ ઉત્તર"},
    };
    check(cases, "gu");
}

TEST(GuSentences, LabelDatesOfAMonthAndAYear) {
    // A month and a year of this era or the last are a date; a thirteenth month stays a fraction, a
    // dot after one digit a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"ઉપયોગની છેલ્લી તારીખ 12/2027", "ઉપયોગની છેલ્લી તારીખ ડિસેમ્બર બે હજાર સત્તાવીસ"},
        {"03.2027 સુધી વાપરો", "માર્ચ બે હજાર સત્તાવીસ સુધી વાપરો"},
        {"13/2027", "તેર ના છેદમાં બે હજાર સત્તાવીસ"},
        // After a letter's or a house's label it is its number over the year.
        {"પત્ર ક્રમાંક: 12/2024", "પત્ર ક્રમાંક: બાર સ્લેશ બે હજાર ચોવીસ"},
        {"જા.ક્ર. ૪૫/૨૦૨૩ તારીખ 12/03/2024", "જા.ક્ર. પિસ્તાલીસ સ્લેશ બે હજાર તેવીસ તારીખ બાર માર્ચ બે હજાર ચોવીસ"},
        {"3.2027 મીટર", "ત્રણ દશાંશ બે શૂન્ય બે સાત મીટર"},
    };
    check(cases, "gu");
}

TEST(GuSentences, SchoolMathematicsAndAirQuality) {
    // An x written onto a number is a letter; raised powers of letters and numbers, pi, infinity
    // and the units of air quality are read.
    const std::pair<const char *, const char *> cases[] = {
        {"f(x) = 2x + 1", "f(x) બરાબર બે એક્સ વત્તા એક"},
        {"3/4 + 1/4 = 1", "પોણો વત્તા પા બરાબર એક"},
        {"a² + b² = c²", "એ વર્ગ વત્તા બી વર્ગ બરાબર સી વર્ગ"},
        {"x² + 2x + 1 = 0", "એક્સ વર્ગ વત્તા બે એક્સ વત્તા એક બરાબર શૂન્ય"},
        {"10⁶", "દસ ઘાત છ"},
        {"1e-3", "એક ગુણ્યા દસ ઘાત નકારાત્મક ત્રણ"},
        {"6.02e23", "છ દશાંશ શૂન્ય બે ગુણ્યા દસ ઘાત તેવીસ"},
        {"10⁻⁹ મીટર", "દસ ઘાત નકારાત્મક નવ મીટર"},
        {"π ≈ 3.14", "પાઈ આશરે ત્રણ દશાંશ એક ચાર"},
        {"x → ∞", "x → અનંત"},
        {"હવામાં 40 µg/m³ રજકણ", "હવામાં ચાલીસ માઇક્રોગ્રામ પ્રતિ ઘન મીટર રજકણ"},
        {"NO₂ 45 ppb", "એન ઓ બે પિસ્તાલીસ પીપીબી"},
        {"192.168.1.1:8080", "એક નવ બે ડૉટ એક છ આઠ ડૉટ એક ડૉટ એક કોલન આઠ હજાર એંસી"},
        {"વાઇન 13.5% vol છે.", "વાઇન તેર દશાંશ પાંચ ટકા વોલ્યુમ છે."},
        {"કાર્બન ડાયોક્સાઇડ 415 ppm", "કાર્બન ડાયોક્સાઇડ ચારસો પંદર પીપીએમ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, SecondsInInstructions) {
    // A lone s after a number is seconds, with a case ending too; after 1990 it is still a decade.
    const std::pair<const char *, const char *> cases[] = {
        {"બટન 10 s માટે દબાવી રાખો", "બટન દસ સેકન્ડ માટે દબાવી રાખો"},
        {"5sમાં", "પાંચ સેકન્ડમાં"},
        {"1990s", "ઓગણીસો નેવું નો દાયકો"},
    };
    check(cases, "gu");
}

TEST(GuSentences, NumbersInParenthesesAfterALetter) {
    // A word ends before an opening parenthesis: the numbers of a point and of a function are read.
    const std::pair<const char *, const char *> cases[] = {
        {"બિંદુ A(2, 3) પર", "બિંદુ A(બે, ત્રણ) પર"},
        {"f(2) = 5", "f(બે) બરાબર પાંચ"},
        {"gcd(12, 18) = 6", "gcd(બાર, અઢાર) બરાબર છ"},
    };
    check(cases, "gu");
}

TEST(GuSentences, RootsOfNumbers) {
    // A root sign before a number is read after it, as its square or cube root.
    const std::pair<const char *, const char *> cases[] = {
        {"√16 = 4", "સોળનું વર્ગમૂળ બરાબર ચાર"},
        {"∛27 = 3", "સત્તાવીસનું ઘનમૂળ બરાબર ત્રણ"},
        {"√1.44", "એક દશાંશ ચાર ચારનું વર્ગમૂળ"},
        {"√1/2", "√1/2"},
        {"< 10 kg", "દસ કિલોગ્રામ કરતાં ઓછા"},
    };
    check(cases, "gu");
}

// A bar code after its name is read digit by digit, not as one huge number.
TEST(GuSentences, BarCodesReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"EAN 8901234567890", "EAN આઠ નવ શૂન્ય એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય"},
        {"GTIN: 4006381333931", "GTIN: ચાર શૂન્ય શૂન્ય છ ત્રણ આઠ એક ત્રણ ત્રણ ત્રણ નવ ત્રણ એક"},
        {"બારકોડ EAN 8901234567890 જુઓ.", "બારકોડ EAN આઠ નવ શૂન્ય એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય જુઓ."},
    };
    check(cases, "gu");
}

// Half or a quarter of nothing is no સાડા or સવા; formulas with subscripts; a quantity's
// letter before = is no Roman numeral; units of physics and the laboratory.
TEST(GuSentences, PhysicsAndChemistry) {
    const std::pair<const char *, const char *> cases[] = {
        {"t = 0.5 s", "t બરાબર શૂન્ય દશાંશ પાંચ સેકન્ડ"},
        {"0.25 h", "શૂન્ય દશાંશ બે પાંચ કલાક"},
        {"3.5 s", "સાડા ત્રણ સેકન્ડ"},
        {"CO₂ ઉત્સર્જન", "સી ઓ બે ઉત્સર્જન"},
        {"2 H₂ + O₂ → 2 H₂O", "બે એચ બે + ઓ બે → બે એચ બે ઓ"},
        {"100 µF", "એકસો માઇક્રોફેરડ"},
        {"V = 12 V", "V બરાબર બાર વોલ્ટ"},
        {"C = 100 µF", "C બરાબર એકસો માઇક્રોફેરડ"},
        {"10 N", "દસ ન્યૂટન"},
        {"12 ms", "બાર મિલિસેકન્ડ"},
        {"1 eV", "એક ઇલેક્ટ્રોન વોલ્ટ"},
    };
    check(cases, "gu");
}

// A plan's data and a dose per day, and a line's speed in bits per second.
TEST(GuSentences, PlansAndDosesPerDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"2GB/દિવસ ડેટા", "બે ગીગાબાઇટ પ્રતિ દિવસ ડેટા"},
        {"1.5GB/day", "એક દશાંશ પાંચ ગીગાબાઇટ પ્રતિ દિવસ"},
        {"મહત્તમ 4 g/દિવસ", "મહત્તમ ચાર ગ્રામ પ્રતિ દિવસ"},
        {"100 Mbit/s", "એકસો મેગાબિટ્સ પ્રતિ સેકન્ડ"},
    };
    check(cases, "gu");
}

// A price per kilometre, litre, minute, gigabyte or month; units written short.
TEST(GuSentences, PricesPerUnitAndShortUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹10/કિમી", "દસ રૂપિયા પ્રતિ કિલોમીટર"},
        {"₹95/લિટર", "પંચાણું રૂપિયા પ્રતિ લિટર"},
        {"₹49/GB", "ઓગણપચાસ રૂપિયા પ્રતિ ગીગાબાઇટ"},
        {"₹299/month", "બસો નવાણું રૂપિયા પ્રતિ મહિનો"},
        {"9.8 મી/સે²", "નવ દશાંશ આઠ મીટર પ્રતિ સેકન્ડ વર્ગ"},
        {"500 મિગ્રા", "પાંચસો મિલિગ્રામ"},
        {"10 મિલી", "દસ મિલિલિટર"},
    };
    check(cases, "gu");
}

// A comparison is said after the number, and after the scale word that follows it; a unit in
// Latin letters after the number is the measure's.
TEST(GuSentences, ComparisonsWithSmallNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"p < 0.05", "p શૂન્ય દશાંશ શૂન્ય પાંચ કરતાં ઓછા"},
        {"p < 0.05 છે", "p શૂન્ય દશાંશ શૂન્ય પાંચ કરતાં ઓછા છે"},
        {"p < ૦.૦૫", "p શૂન્ય દશાંશ શૂન્ય પાંચ કરતાં ઓછા"},
        {"x > 0", "x શૂન્ય કરતાં વધુ"},
        {"< 5", "પાંચ કરતાં ઓછા"},
        {"> 100 લોકો આવ્યા.", "એકસો કરતાં વધુ લોકો આવ્યા."},
        {"< 5 લાખ, >90!", "પાંચ લાખ કરતાં ઓછા, નેવું કરતાં વધુ!"},
        {"< 0.5 kg", "શૂન્ય દશાંશ પાંચ કિલોગ્રામ કરતાં ઓછા"},
    };
    check(cases, "gu");
}

// An interest rate per year written p.a.
TEST(GuSentences, RatesPerAnnum) {
    const std::pair<const char *, const char *> cases[] = {
        {"8% p.a.", "આઠ ટકા પ્રતિ વર્ષ"},
        {"વ્યાજ 8.5% p.a. છે", "વ્યાજ આઠ દશાંશ પાંચ ટકા પ્રતિ વર્ષ છે"},
    };
    check(cases, "gu");
}

// Half before a feminine noun of a dose or a serving takes the feminine form.
TEST(GuSentences, HalfBeforeAFeminineNoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"½ ગોળી રાત્રે", "અડધી ગોળી રાત્રે"},
        {"½ ચમચી", "અડધી ચમચી"},
        {"½ કપ", "અડધો કપ"},
        // Written with a slash, and after a whole number as a mixed number.
        {"1/2 ચમચી મીઠું", "અડધી ચમચી મીઠું"},
        {"૧/૨ વાટકી", "અડધી વાટકી"},
        {"1 1/2 ચમચી", "દોઢ ચમચી"},
        {"2 ½ રોટલી", "અઢી રોટલી"},
        {"3 1/2 વાટકી", "સાડા ત્રણ વાટકી"},
        {"1/2 કપ", "અડધો કપ"},
    };
    check(cases, "gu");
}

// "a ≠ b" is said with the relation after the second number.
TEST(GuSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "પાંચ ત્રણની બરાબર નથી"},
        {"જો 10 ≠ 12 તો", "જો દસ બારની બરાબર નથી તો"},
        {"જો a ≠ b તો", "જો એ બીની બરાબર નથી તો"},
        {"x ≠ 3", "એક્સ ત્રણની બરાબર નથી"},
    };
    check(cases, "gu");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(GuSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ અને 5×10³", "છ દશાંશ શૂન્ય બે ગુણ્યા દસ ઘાત તેવીસ અને પાંચ ગુણ્યા દસ ઘન"},
        {"1.6×10⁻¹⁹", "એક દશાંશ છ ગુણ્યા દસ ઘાત નકારાત્મક ઓગણીસ"},
        {"1.6×10⁻¹⁹ C", "એક દશાંશ છ ગુણ્યા દસ ઘાત નકારાત્મક ઓગણીસ કુલંબ"},
        {"3 × 10⁸ m/s", "ત્રણ ગુણ્યા દસ ઘાત આઠ મીટર પ્રતિ સેકન્ડ"},
        {"3/4 = 0.75", "પોણો બરાબર શૂન્ય દશાંશ સાત પાંચ"},
        {"E=mc²", "ઈ બરાબર એમ સી વર્ગ"},
        {"y=x³", "વાય બરાબર એક્સ ઘન"},
        {"id=5", "id=5"},
        {"જો x=3 તો y=5 થશે.", "જો એક્સ બરાબર ત્રણ તો વાય બરાબર પાંચ થશે."},
    };
    check(cases, "gu");
}

// The minus sign between spaced numbers is the minus of a sum, as is a hyphen or an en dash
// glued between the numbers of an equation.
TEST(GuSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "પાંચ બાદ ત્રણ"},
        {"10 − 3 − 2 બાકી", "દસ બાદ ત્રણ બાદ બે બાકી"},
        {"10-3=7", "દસ બાદ ત્રણ બરાબર સાત"},
        {"10–3=7", "દસ બાદ ત્રણ બરાબર સાત"},
        {"સમીકરણ x-3=7 છે.", "સમીકરણ એક્સ બાદ ત્રણ બરાબર સાત છે."},
        {"y − 2.5 = 4", "વાય બાદ બે દશાંશ પાંચ બરાબર ચાર"},
        {"2.5-1=1.5", "બે દશાંશ પાંચ બાદ એક બરાબર એક દશાંશ પાંચ"},
        {"20% − 5%", "વીસ ટકા બાદ પાંચ ટકા"},
    };
    check(cases, "gu");
}

// A run of marks after a number stays on it as one mark does; a dash keeps its blanks.
TEST(GuSentences, RunOfMarksAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"100%!!", "એકસો ટકા!!"},
        {"2024!!!", "બે હજાર ચોવીસ!!!"},
        {"5?!", "પાંચ?!"},
        {"5 km...", "પાંચ કિલોમીટર..."},
        {"(5)!!", "(પાંચ)!!"},
        {"5 -- 6", "પાંચ -- છ"},
    };
    check(cases, "gu");
}

// An equals sign after a number's unit or currency and before a number is read; without a
// number before the unit it stays.
TEST(GuSentences, EqualsAfterAUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 km = 1000 m", "એક કિલોમીટર બરાબર એક હજાર મીટર"},
        {"5 kg = 5000 g", "પાંચ કિલોગ્રામ બરાબર પાંચ હજાર ગ્રામ"},
        {"km = 5", "km = પાંચ"},
    };
    check(cases, "gu");
}

// A number glued to an emoji is read apart from it; a keycap's digit stays as written.
TEST(GuSentences, NumberBesideAnEmoji) {
    const std::pair<const char *, const char *> cases[] = {
        {"🔥100 લાઇક્સ", "🔥 એકસો લાઇક્સ"},
        {"100🔥", "એકસો 🔥"},
        {"❤️5", "❤️ પાંચ"},
        {"1️⃣", "1️⃣"},
    };
    check(cases, "gu");
}

// Two scale words after an amount are read together before the currency.
TEST(GuSentences, TwoScaleWordsAfterAnAmount) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 લાખ કરોડ", "એક દશાંશ બે લાખ કરોડ રૂપિયા"},
        {"₹5 લાખ કરોડનું બજેટ", "પાંચ લાખ કરોડ રૂપિયાનું બજેટ"},
        {"₹5 હજાર કરોડ", "પાંચ હજાર કરોડ રૂપિયા"},
        {"₹5 લાખ", "પાંચ લાખ રૂપિયા"},
    };
    check(cases, "gu");
}

// A number grouped in threes by a blank, a no-break, narrow no-break or thin space reads
// whole; four digits before a group stay two numbers.
TEST(GuSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"પગાર 3 500 € દર મહિને છે.", "પગાર ત્રણ હજાર પાંચસો યુરો દર મહિને છે."},
        {"કિંમત 20\u202F000 રૂપિયા છે.", "કિંમત વીસ હજાર રૂપિયા છે."},
        {"1234 567", "એક હજાર બસો ચોત્રીસ પાંચસો સડસઠ"},
    };
    check(cases, "gu");
}

// A number right after a word and a dash is read, as after a blank.
TEST(GuSentences, NumberAfterAWordAndADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"તે—25 વર્ષનો", "તે — પચ્ચીસ વર્ષનો"},
        {"પ્રકરણ–3", "પ્રકરણ – ત્રણ"},
    };
    check(cases, "gu");
}

// A times sign before a whole number counts times, as after it; between two numbers it is a
// product.
TEST(GuSentences, TimesSignBeforeANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"×10 ઝૂમ", "દસ ગણું ઝૂમ"},
    };
    check(cases, "gu");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(GuSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"અમદાવાદમાં 15 ઓગસ્ટ 2024ના રોજ તાપમાન 40°C રહ્યું.", "અમદાવાદમાં પંદર ઑગસ્ટ બે હજાર ચોવીસ ના રોજ તાપમાન ચાલીસ ડિગ્રી સેલ્સિયસ રહ્યું."},
        {"ટ્રેન સવારે 6:30 વાગ્યે ઊપડશે.", "ટ્રેન સવારે છ વાગીને ત્રીસ મિનિટે ઊપડશે."},
        {"5 કિલો ઘઉં ₹250માં મળે છે.", "પાંચ કિલો ઘઉં બસો પચાસ રૂપિયામાં મળે છે."},
        {"ભારતે મેચ 3-1થી જીતી.", "ભારતે મેચ ત્રણ-એક થી જીતી."},
        {"પેટ્રોલના ભાવમાં 2.5%નો વધારો થયો.", "પેટ્રોલના ભાવમાં બે દશાંશ પાંચ ટકાનો વધારો થયો."},
        {"તેમનો જન્મ 1947માં થયો હતો.", "તેમનો જન્મ ઓગણીસો સુડતાલીસ માં થયો હતો."},
        {"મેળો 10-12 માર્ચ સુધી ચાલશે.", "મેળો દસ થી બાર માર્ચ સુધી ચાલશે."},
        {"મકાન નં. 24, સેક્ટર 15, ગાંધીનગર", "મકાન નંબર ચોવીસ, સેક્ટર પંદર, ગાંધીનગર"},
        {"આ 21મી સદીનો મોટો પ્રશ્ન છે.", "આ એકવીસમી સદીનો મોટો પ્રશ્ન છે."},
        {"200 ગ્રામ ખાંડ અને ½ લિટર દૂધ લો.", "બસો ગ્રામ ખાંડ અને અડધો લિટર દૂધ લો."},
        {"તેમને 2.5 લાખ મત મળ્યા.", "તેમને બે દશાંશ પાંચ લાખ મત મળ્યા."},
        {"ટિકિટ ₹1,500 પ્રતિ વ્યક્તિ છે.", "ટિકિટ એક હજાર પાંચસો રૂપિયા પ્રતિ વ્યક્તિ છે."},
        {"છેલ્લા 24 કલાકમાં 40 મિમી વરસાદ પડ્યો.", "છેલ્લા ચોવીસ કલાકમાં ચાલીસ મિલિમીટર વરસાદ પડ્યો."},
        {"તારીખ 05/03/2025ના પત્ર અનુસાર", "તારીખ પાંચ માર્ચ બે હજાર પચ્ચીસ ના પત્ર અનુસાર"},
        {"સવારે 9થી સાંજે 5 સુધી", "સવારે નવ થી સાંજે પાંચ સુધી"},
        {"તેણે 45 બોલમાં 82 રન બનાવ્યા.", "તેણે પિસ્તાલીસ બોલમાં બ્યાસી રન બનાવ્યા."},
        {"અમદાવાદમાં આજે મહત્તમ તાપમાન 42°C રહ્યું.", "અમદાવાદમાં આજે મહત્તમ તાપમાન બેતાલીસ ડિગ્રી સેલ્સિયસ રહ્યું."},
        {"પેટ્રોલનો ભાવ ₹96.50 પ્રતિ લિટર છે.", "પેટ્રોલનો ભાવ છન્નું રૂપિયા પચાસ પૈસા પ્રતિ લિટર છે."},
        {"તે પરીક્ષામાં 1લો આવ્યો.", "તે પરીક્ષામાં પહેલો આવ્યો."},
        {"20મી સદીમાં ઘણા ફેરફાર થયા.", "વીસમી સદીમાં ઘણા ફેરફાર થયા."},
        {"2 વાટકી ચોખા અને 500 ગ્રામ દાળ લો.", "બે વાટકી ચોખા અને પાંચસો ગ્રામ દાળ લો."},
        {"સરનામું: મકાન નં. 24, સેક્ટર 15, ગાંધીનગર.", "સરનામું: મકાન નંબર ચોવીસ, સેક્ટર પંદર, ગાંધીનગર."},
        {"ગઈકાલે 25 મિમી વરસાદ પડ્યો.", "ગઈકાલે પચ્ચીસ મિલિમીટર વરસાદ પડ્યો."},
        {"અમદાવાદમાં આજે મહત્તમ તાપમાન 43°C નોંધાયું.", "અમદાવાદમાં આજે મહત્તમ તાપમાન તેતાલીસ ડિગ્રી સેલ્સિયસ નોંધાયું."},
        {"1 મે 1960ના રોજ ગુજરાત રાજ્યની સ્થાપના થઈ.", "એક મે ઓગણીસો સાઠ ના રોજ ગુજરાત રાજ્યની સ્થાપના થઈ."},
        {"સભા સવારે 10:30 વાગ્યે શરૂ થશે.", "સભા સવારે દસ વાગીને ત્રીસ મિનિટે શરૂ થશે."},
        {"ડુંગળી 30 રૂપિયે કિલો વેચાય છે.", "ડુંગળી ત્રીસ રૂપિયે કિલો વેચાય છે."},
        {"રોહિતે 45 બોલમાં 78 રન બનાવ્યા.", "રોહિતે પિસ્તાલીસ બોલમાં અઠ્યોતેર રન બનાવ્યા."},
        {"2 વાટકી લોટ અને 1 ચમચી મીઠું લો.", "બે વાટકી લોટ અને એક ચમચી મીઠું લો."},
        {"નફો 8.5% વધ્યો.", "નફો આઠ દશાંશ પાંચ ટકા વધ્યો."},
        {"આ 21મી સદીની ઘટના છે.", "આ એકવીસમી સદીની ઘટના છે."},
        {"અરજી તા. 15/06/2024 સુધીમાં મોકલવી.", "અરજી તારીખ પંદર જૂન બે હજાર ચોવીસ સુધીમાં મોકલવી."},
        {"પરીક્ષા 10 થી 15 એપ્રિલ દરમિયાન લેવાશે.", "પરીક્ષા દસ થી પંદર એપ્રિલ દરમિયાન લેવાશે."},
        {"તેમણે ₹2,50,000ની લોન લીધી.", "તેમણે બે લાખ પચાસ હજાર રૂપિયાની લોન લીધી."},
        {"સુરતમાં 120 મીમી વરસાદ પડ્યો.", "સુરતમાં એકસો વીસ મિલિમીટર વરસાદ પડ્યો."},
        {"તે ત્રીજા માળે રહે છે.", "તે ત્રીજા માળે રહે છે."},
        {"અમદાવાદમાં આજે મહત્તમ તાપમાન 44 ડિગ્રી સેલ્સિયસ નોંધાયું.", "અમદાવાદમાં આજે મહત્તમ તાપમાન ચુંમાલીસ ડિગ્રી સેલ્સિયસ નોંધાયું."},
        {"ટ્રેન સવારે 6:30 વાગ્યે ઉપડશે.", "ટ્રેન સવારે છ વાગીને ત્રીસ મિનિટે ઉપડશે."},
        {"ડુંગળીનો ભાવ ₹30 પ્રતિ કિલો છે.", "ડુંગળીનો ભાવ ત્રીસ રૂપિયા પ્રતિ કિલો છે."},
        {"ભારતે મેચ 2-1થી જીતી.", "ભારતે મેચ બે-એક થી જીતી."},
        {"1 મે 1960ના રોજ ગુજરાતની સ્થાપના થઈ.", "એક મે ઓગણીસો સાઠ ના રોજ ગુજરાતની સ્થાપના થઈ."},
        {"મોંઘવારી દર 5.5% રહ્યો.", "મોંઘવારી દર પાંચ દશાંશ પાંચ ટકા રહ્યો."},
        {"તેને સ્પર્ધામાં 1લો ક્રમ મળ્યો.", "તેને સ્પર્ધામાં પહેલો ક્રમ મળ્યો."},
        {"સંપર્ક: 98250 12345", "સંપર્ક: નવ આઠ બે પાંચ શૂન્ય એક બે ત્રણ ચાર પાંચ"},
        {"21મી સદીમાં મોટા ફેરફાર થયા.", "એકવીસમી સદીમાં મોટા ફેરફાર થયા."},
        {"10-12 દિવસમાં કામ પૂરું થશે.", "દસ-બાર દિવસમાં કામ પૂરું થશે."},
        {"રૂ. 500નો દંડ થશે.", "પાંચસો રૂપિયાનો દંડ થશે."},
        {"તા. 15/08/2024ના રોજ સભા થશે.", "તારીખ પંદર ઑગસ્ટ બે હજાર ચોવીસ ના રોજ સભા થશે."},
        {"મેળામાં 1,25,000 લોકો આવ્યા.", "મેળામાં એક લાખ પચ્ચીસ હજાર લોકો આવ્યા."},
        {"દુકાન સવારે 10થી રાત્રે 9 સુધી ખુલ્લી રહેશે.", "દુકાન સવારે દસ થી રાત્રે નવ સુધી ખુલ્લી રહેશે."},
        {"દુકાન સવારે 10:00થી સાંજે 7:30 સુધી ખુલ્લી રહેશે.",
         "દુકાન સવારે દસ વાગ્યાથી સાંજે સાત વાગીને ત્રીસ મિનિટ સુધી ખુલ્લી રહેશે."},
        {"અમદાવાદમાં આજે મહત્તમ તાપમાન 41 ડિગ્રી સેલ્સિયસ નોંધાયું.", "અમદાવાદમાં આજે મહત્તમ તાપમાન એકતાલીસ ડિગ્રી સેલ્સિયસ નોંધાયું."},
        {"સરકારે 2024-25 નાણાકીય વર્ષ માટે ₹3,01,022 કરોડનું બજેટ રજૂ કર્યું.", "સરકારે બે હજાર ચોવીસ-પચ્ચીસ નાણાકીય વર્ષ માટે ત્રણ લાખ એક હજાર બાવીસ કરોડ રૂપિયાનું બજેટ રજૂ કર્યું."},
        {"ટ્રેન સવારે 7:45 વાગ્યે ઉપડશે અને 11:30 વાગ્યે પહોંચશે.", "ટ્રેન સવારે સાત વાગીને પિસ્તાલીસ મિનિટે ઉપડશે અને અગિયાર વાગીને ત્રીસ મિનિટે પહોંચશે."},
        {"ભારતે 50 ઓવરમાં 325/6 રન બનાવ્યા.", "ભારતે પચાસ ઓવરમાં છ વિકેટે ત્રણસો પચ્ચીસ રન બનાવ્યા."},
        {"250 ગ્રામ ખાંડ અને 2 કપ દૂધ લો.", "બસો પચાસ ગ્રામ ખાંડ અને બે કપ દૂધ લો."},
        {"આ યોજનામાં 1,200 ગામોને લાભ મળશે.", "આ યોજનામાં એક હજાર બસો ગામોને લાભ મળશે."},
        {"તા. 15/08/2024ના રોજ ધ્વજવંદન થશે.", "તારીખ પંદર ઑગસ્ટ બે હજાર ચોવીસ ના રોજ ધ્વજવંદન થશે."},
        {"શહેરની વસ્તી 80 લાખથી વધુ છે.", "શહેરની વસ્તી એંસી લાખથી વધુ છે."},
        {"300 વિદ્યાર્થીઓએ પરીક્ષા આપી, 95% પાસ થયા.", "ત્રણસો વિદ્યાર્થીઓએ પરીક્ષા આપી, પંચાણું ટકા પાસ થયા."},
        {"ભારતે 50 ઓવરમાં 8 વિકેટે 290 રન બનાવ્યા.", "ભારતે પચાસ ઓવરમાં આઠ વિકેટે બસો નેવું રન બનાવ્યા."},
        {"તા. 15/08/2024ના રોજ કચેરી બંધ રહેશે.", "તારીખ પંદર ઑગસ્ટ બે હજાર ચોવીસ ના રોજ કચેરી બંધ રહેશે."},
        {"સંપર્ક: 98765 43210", "સંપર્ક: નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક શૂન્ય"},
        {"મેચ સાંજે 7:30 વાગ્યે શરૂ થશે.", "મેચ સાંજે સાત વાગીને ત્રીસ મિનિટે શરૂ થશે."},
        {"અમદાવાદમાં મહત્તમ તાપમાન 42°C રહેશે.", "અમદાવાદમાં મહત્તમ તાપમાન બેતાલીસ ડિગ્રી સેલ્સિયસ રહેશે."},
        {"ટામેટાં ₹40 પ્રતિ કિલો વેચાય છે.", "ટામેટાં ચાલીસ રૂપિયા પ્રતિ કિલો વેચાય છે."},
        {"250 ગ્રામ ખાંડ અને 2 ચમચી ઘી ઉમેરો.", "બસો પચાસ ગ્રામ ખાંડ અને બે ચમચી ઘી ઉમેરો."},
        {"પરીક્ષા 15 માર્ચ 2025થી શરૂ થશે.", "પરીક્ષા પંદર માર્ચ બે હજાર પચ્ચીસ થી શરૂ થશે."},
        {"કંપનીનો નફો 12.5% વધ્યો.", "કંપનીનો નફો બાર દશાંશ પાંચ ટકા વધ્યો."},
        {"ટ્રેન સવારે 6:15 વાગ્યે પ્લેટફોર્મ નં. 3 પરથી ઊપડશે.",
         "ટ્રેન સવારે છ વાગીને પંદર મિનિટે પ્લેટફોર્મ નંબર ત્રણ પરથી ઊપડશે."},
        {"દવા દિવસમાં 2 વાર 5 ml લેવી.", "દવા દિવસમાં બે વાર પાંચ મિલિલિટર લેવી."},
        {"ભારતે 50 ઓવરમાં 325/6 રન કર્યા.", "ભારતે પચાસ ઓવરમાં છ વિકેટે ત્રણસો પચ્ચીસ રન કર્યા."},
        {"વરસાદની શક્યતા 60-70% છે.", "વરસાદની શક્યતા સાઠ થી સિત્તેર ટકા છે."},
        {"શિબિર 5-7 એપ્રિલ દરમિયાન યોજાશે.", "શિબિર પાંચ થી સાત એપ્રિલ દરમિયાન યોજાશે."},
        {"સભા બપોરે 3 થી 5 વાગ્યા સુધી ચાલશે.", "સભા બપોરે ત્રણ થી પાંચ વાગ્યા સુધી ચાલશે."},
    };
    check(cases, "gu");
}

TEST(GuSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"શાળા 15 ઑગસ્ટ 2025ના રોજ બંધ રહેશે.", "શાળા પંદર ઑગસ્ટ બે હજાર પચ્ચીસ ના રોજ બંધ રહેશે."},
        {"ધોરણ 10ની પરીક્ષા 3 માર્ચથી શરૂ થશે.", "ધોરણ દસ ની પરીક્ષા ત્રણ માર્ચથી શરૂ થશે."},
        {"વાલી મીટિંગ શનિવારે સવારે 10:30 વાગ્યે યોજાશે.", "વાલી મીટિંગ શનિવારે સવારે દસ વાગીને ત્રીસ મિનિટે યોજાશે."},
        {"ઢોકળા ₹40, થાળી ₹150.", "ઢોકળા ચાલીસ રૂપિયા, થાળી એકસો પચાસ રૂપિયા."},
        {"આપના ખાતામાં ₹12,500.50 જમા થયા છે.", "આપના ખાતામાં બાર હજાર પાંચસો રૂપિયા પચાસ પૈસા જમા થયા છે."},
        {"વ્યાજ દર 7.5% છે.", "વ્યાજ દર સાત દશાંશ પાંચ ટકા છે."},
        {"ટ્રેન નં. 12901 રાત્રે 8:05 વાગ્યે ઉપડશે.", "ટ્રેન નંબર એક બે નવ શૂન્ય એક રાત્રે આઠ વાગીને પાંચ મિનિટે ઉપડશે."},
        {"ચોખ્ખું વજન 500 ગ્રામ.", "ચોખ્ખું વજન પાંચસો ગ્રામ."},
        {"મહત્તમ છૂટક કિંમત ₹45.", "મહત્તમ છૂટક કિંમત પિસ્તાલીસ રૂપિયા."},
        {"ફી 31 જુલાઈ સુધીમાં ભરવી.", "ફી એકત્રીસ જુલાઈ સુધીમાં ભરવી."},
        {"કુલ 25-30 વિદ્યાર્થીઓ.", "કુલ પચ્ચીસ-ત્રીસ વિદ્યાર્થીઓ."},
        {"દુકાન 9:30થી ખુલે છે.", "દુકાન નવ વાગીને ત્રીસ મિનિટથી ખુલે છે."},
        {"દુકાન 10:15થી 18:00 સુધી.", "દુકાન દસ વાગીને પંદર મિનિટથી અઢાર વાગ્યા સુધી."},
        {"દુકાન 9:30 થી ખુલે છે.", "દુકાન નવ વાગીને ત્રીસ મિનિટ થી ખુલે છે."},
        {"આ લેન્સનું અપર્ચર f/2.8 છે.", "આ લેન્સનું અપર્ચર એફ બે દશાંશ આઠ છે."},
        {"f/11 પર ફોટો લો.", "એફ અગિયાર પર ફોટો લો."},
        {"તે +0:42 પાછળ રહ્યો.", "તે પ્લસ બેતાલીસ સેકન્ડ પાછળ રહ્યો."},
        {"સોલર સિસ્ટમ 5 kWp ની છે.", "સોલર સિસ્ટમ પાંચ કિલોવૉટ પીક ની છે."},
        {"વાઇન ₹650/ગ્લાસ", "વાઇન છસો પચાસ રૂપિયા પ્રતિ ગ્લાસ"},
        {"₹1,200/બોટલ", "એક હજાર બસો રૂપિયા પ્રતિ બોટલ"},
        {"A/c XX7890 માં", "એકાઉન્ટ એક્સ એક્સ સાત આઠ નવ શૂન્ય માં"},
        {"10,000-15,000 લોકો આવ્યા.", "દસ હજાર થી પંદર હજાર લોકો આવ્યા."},
        {"500-25000 લોકો", "પાંચસો થી પચ્ચીસ હજાર લોકો"},
        {"તેણે 180 કિમીનું અંતર કાપ્યું.", "તેણે એકસો એંસી કિલોમીટરનું અંતર કાપ્યું."},
        {"50 મિલીની બોટલ", "પચાસ મિલિલિટરની બોટલ"},
        {"સ્કોર 6–4, 3–6, 7–6(5) રહ્યો.", "સ્કોર છ-ચાર, ત્રણ-છ, સાત-છ(પાંચ) રહ્યો."},
        {"બીજો સેટ 6–7(3) થી ગુમાવ્યો.", "બીજો સેટ છ-સાત(ત્રણ) થી ગુમાવ્યો."},
        {"ધોરણ 3–6 ના વિદ્યાર્થીઓ", "ધોરણ ત્રણ થી છ ના વિદ્યાર્થીઓ"},
        {"દવા પાણીમાં 1:10 ના પ્રમાણમાં ભેળવો.", "દવા પાણીમાં એક ગુણોત્તર દસ ના પ્રમાણમાં ભેળવો."},
        {"નકશાનો સ્કેલ 1:50,000 છે.", "નકશાનો સ્કેલ એક ગુણોત્તર પચાસ હજાર છે."},
        {"બેઠક 1:10 વાગ્યે શરૂ થઈ.", "બેઠક એક વાગીને દસ મિનિટે શરૂ થઈ."},
        {"જુઓ vol. 2, pp. 45–67.", "જુઓ ખંડ બે, પૃષ્ઠ પિસ્તાલીસ થી સડસઠ."},
        {"ઓરડો 2.4 m × 1.2 m નો છે.", "ઓરડો બે દશાંશ ચાર મીટર બાય એક દશાંશ બે મીટર નો છે."},
        {"ઇનપુટ 230 V~ 50 Hz", "ઇનપુટ બસો ત્રીસ વોલ્ટ પચાસ હર્ટ્ઝ"},
        {"ઇનપુટ 230 V ~ 50 Hz", "ઇનપુટ બસો ત્રીસ વોલ્ટ પચાસ હર્ટ્ઝ"},
        {"5 ~ 6 Hz", "પાંચ આશરે છ હર્ટ્ઝ"},
        {"કાર્ડ ****1234 થી ચુકવણી", "કાર્ડ **** એક બે ત્રણ ચાર થી ચુકવણી"},
        {"તેનો GPA 3.7/4.0 છે.", "તેનો GPA ત્રણ દશાંશ સાત ના છેદમાં ચાર દશાંશ શૂન્ય છે."},
        {"મેટ્રો 06:00–00:30 સુધી ચાલે છે.", "મેટ્રો છ વાગ્યાથી બાર વાગીને ત્રીસ મિનિટ સુધી ચાલે છે."},
        {"ટ્રેન પ્લેટફોર્મ 4b પર આવશે.", "ટ્રેન પ્લેટફોર્મ ચાર બી પર આવશે."},
        {"પેટ્રોલ ₹96.72/લીટર થયું.", "પેટ્રોલ છન્નું રૂપિયા બોતેર પૈસા પ્રતિ લિટર થયું."},
        {"ટ્રેક 3 ની લંબાઈ 4:32 મિનિટ છે.", "ટ્રેક ત્રણ ની લંબાઈ ચાર મિનિટ બત્રીસ સેકન્ડ છે."},
        {"RBI એ રેપો રેટમાં 25 bps નો ઘટાડો કર્યો.", "RBI એ રેપો રેટમાં પચ્ચીસ બેસિસ પોઇન્ટ નો ઘટાડો કર્યો."},
        {"વ્યાજ દરમાં ૫૦ bps નો વધારો થયો.", "વ્યાજ દરમાં પચાસ બેસિસ પોઇન્ટ નો વધારો થયો."},
        {"વીજ દર ₹6.7550 પ્રતિ kWh છે.", "વીજ દર છ દશાંશ સાત પાંચ પાંચ શૂન્ય રૂપિયા પ્રતિ કિલોવૉટ કલાક છે."},
        {"કિંમત ₹5,000 પ્રતિ m².", "કિંમત પાંચ હજાર રૂપિયા પ્રતિ ચોરસ મીટર."},
        {"CO₂ 120 g/km છે.", "સી ઓ બે એકસો વીસ ગ્રામ પ્રતિ કિલોમીટર છે."},
        {"ઇન્સ્યુલિન 10 IU.", "ઇન્સ્યુલિન દસ આંતરરાષ્ટ્રીય એકમ."},
        {"બિલ સમયગાળો 01.01.–31.03.2024.", "બિલ સમયગાળો એક જાન્યુઆરી થી એકત્રીસ માર્ચ બે હજાર ચોવીસ."},
        {"બિલ સમયગાળો ૦૧.૦૧.૨૦૨૪ – ૩૧.૦૩.૨૦૨૪.", "બિલ સમયગાળો એક જાન્યુઆરી બે હજાર ચોવીસ થી એકત્રીસ માર્ચ બે હજાર ચોવીસ."},
        {"500 mg દિવસમાં 2 × લો.", "પાંચસો મિલિગ્રામ દિવસમાં બે વાર લો."},
        {"ગ્રાહક નંબર 1234567890 છે.", "ગ્રાહક નંબર એક બે ત્રણ ચાર પાંચ છ સાત આઠ નવ શૂન્ય છે."},
        {"મુંબઈએ 98–87 થી જીત મેળવી.", "મુંબઈએ અઠ્ઠાણું – સિત્યાસી થી જીત મેળવી."},
        {"5–10 મિનિટ રાહ જુઓ.", "પાંચ થી દસ મિનિટ રાહ જુઓ."},
        {"તાપમાન −3…+5° રહેશે.", "તાપમાન નકારાત્મક ત્રણ થી વત્તા પાંચ અંશ રહેશે."},
        {"તેણે 90' માં ગોલ કર્યો.", "તેણે નેવુંમી મિનિટ માં ગોલ કર્યો."},
        {"બિલ નંબર 987654321 છે.", "બિલ નંબર નવ આઠ સાત છ પાંચ ચાર ત્રણ બે એક છે."},
        {"TSH 2.5 mIU/L છે.", "TSH બે દશાંશ પાંચ મિલિ આંતરરાષ્ટ્રીય એકમ પ્રતિ લિટર છે."},
        {"તેણે 45+2′ માં ગોલ કર્યો.", "તેણે પિસ્તાલીસ પ્લસ બે મિનિટ માં ગોલ કર્યો."},
        {"બિલ 1.1. – 31.3.2024 નું છે.", "બિલ એક જાન્યુઆરી થી એકત્રીસ માર્ચ બે હજાર ચોવીસ નું છે."},
        {"નમૂનો 300 K પર રાખ્યો.", "નમૂનો ત્રણસો કેલ્વિન પર રાખ્યો."},
        {"4K ટીવી", "ચાર કે ટીવી"},
        {"1 tbsp તેલ અને ½ tsp જીરું નાખો.", "એક ટેબલસ્પૂન તેલ અને અડધો ટીસ્પૂન જીરું નાખો."},
        {"મત હિસ્સો +2.3 pp વધ્યો.", "મત હિસ્સો વત્તા બે દશાંશ ત્રણ ટકાવારી પોઇન્ટ વધ્યો."},
        {"ઓર્ડર નંબર #40213 છે.", "ઓર્ડર નંબર ચાર શૂન્ય બે એક ત્રણ છે."},
        {"પાર્સલ 12/03 ના રોજ આવશે.", "પાર્સલ બાર માર્ચ ના રોજ આવશે."},
    };
    check(cases, "gu");
}

}  // namespace
