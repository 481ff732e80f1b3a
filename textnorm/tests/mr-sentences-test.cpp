// Marathi texts through the C interface: numbers, ordinals, fractions, dates, times,
// telephone numbers, listed words, Roman numerals, electronic addresses, money and
// measures as a reader says them, and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(MrSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"7", "सात"},
        {"७", "सात"},
        {"100", "शंभर"},
        {"३०५", "तीनशे पाच"},
        {"माझ्याकडे 225 पुस्तके आहेत.", "माझ्याकडे दोनशे पंचवीस पुस्तके आहेत."},
        {"12,34,567", "बारा लाख चौतीस हजार पाचशे सदुसष्ट"},
        {"1,234,567", "बारा लाख चौतीस हजार पाचशे सदुसष्ट"},
        {"-5", "उणे पाच"},
        {"~5", "सुमारे पाच"},
        {"± 5", "अधिक किंवा उणे पाच"},
        {"5–10", "पाच ते दहा"},
        // A falling pair is a score, as with a hyphen.
        {"भारताने सामना 6–4, 6–3 असा जिंकला.", "भारताने सामना सहा-चार, सहा-तीन असा जिंकला."},
        {"007", "शून्य शून्य सात"},
    };
    check(cases, "mr");
}

TEST(MrSentences, DecimalsOrdinalsFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"2.5", "दोन दशांश पाच"},
        {"2.5 लाख", "दोन दशांश पाच लाख"},
        {"सेन्सेक्स 72,431.10वर बंद झाला", "सेन्सेक्स बाहत्तर हजार चारशे एकतीस दशांश एक शून्य वर बंद झाला"},
        {"6.4चा भूकंप, 10.30वाजता", "सहा दशांश चार चा भूकंप, दहा वाजून तीस मिनिटांनी"},
        {"3 कोटी", "तीन कोटी"},
        {"१ला", "पहिला"},
        {"5वा", "पाचवा"},
        {"11वा", "अकरावा"},
        {"½", "अर्धा"},
        {"1½", "दीड"},
        {"2½", "अडीच"},
        {"3½", "साडे तीन"},
        {"2¾", "पावणे तीन"},
        {"5 1/4", "सव्वा पाच"},
        {"3/7", "तीन बटे सात"},
    };
    check(cases, "mr");
}

TEST(MrSentences, OrdinalsShortenALastLongIBeforeTheEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"21वे शतक", "एकविसावे शतक"},
        {"19वे शतक", "एकोणिसावे शतक"},
        {"20वी", "विसावी"},
        {"22वा वाढदिवस", "बाविसावा वाढदिवस"},
        {"40वी", "चाळिसावी"},
        {"2021वे", "दोन हजार एकविसावे"},
        {"XIXवे शतक", "एकोणिसावे शतक"},
        {"25वा", "पंचविसावा"},
        {"100वा", "शंभरावा"},
    };
    check(cases, "mr");
}

TEST(MrSentences, OrdinalsTakeTheObliqueEndingVya) {
    const std::pair<const char *, const char *> cases[] = {
        {"20व्या शतकात", "विसाव्या शतकात"},
        {"२१व्या शतकात", "एकविसाव्या शतकात"},
        {"75व्या वर्धापनदिनी", "पंच्याहत्तराव्या वर्धापनदिनी"},
        {"11व्या, 100व्या", "अकराव्या, शंभराव्या"},
        {"1ल्या दिवशी 2ऱ्या", "पहिल्या दिवशी दुसऱ्या"},
        {"४थ्या, 5व्या, 10व्या", "चौथ्या, पाचव्या, दहाव्या"},
        {"XXIव्या शतकात", "एकविसाव्या शतकात"},
    };
    check(cases, "mr");
}

// The endings वी, वे and व्या written apart from the number make it an ordinal all the
// same; वा alone stays the word "or".
TEST(MrSentences, OrdinalEndingsWrittenApart) {
    const std::pair<const char *, const char *> cases[] = {
        {"इयत्ता 10 वी मध्ये 95% गुण", "इयत्ता दहावी मध्ये पंच्याण्णव टक्के गुण"},
        {"१० वी चा निकाल", "दहावी चा निकाल"},
        {"21 वे शतक", "एकविसावे शतक"},
        {"21 व्या शतकात", "एकविसाव्या शतकात"},
        {"5 वा 6 दिवस", "पाच वा सहा दिवस"},
    };
    check(cases, "mr");
}

TEST(MrSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/1990", "पंधरा ऑगस्ट एकोणीसशे नव्वद"},
        {"१५/०८/१९९०", "पंधरा ऑगस्ट एकोणीसशे नव्वद"},
        {"1990-08-15", "पंधरा ऑगस्ट एकोणीसशे नव्वद"},
        {"15 जानेवारी 1990", "पंधरा जानेवारी एकोणीसशे नव्वद"},
        {"10:30", "दहा वाजून तीस मिनिटे"},
        {"१०:३०", "दहा वाजून तीस मिनिटे"},
        {"5:00", "पाच वाजता"},
        {"3:01", "तीन वाजून एक मिनिट"},
        {"7:05 PM", "संध्याकाळी सात वाजून पाच मिनिटे"},
        {"सकाळी 10:30 AM", "सकाळी दहा वाजून तीस मिनिटे"},
        // The hour alone before its half of the day.
        {"5 AM", "पहाटे पाच वाजता"},
        {"10 am - 6 pm", "सकाळी दहा ते संध्याकाळी सहा वाजेपर्यंत"},
        {"वेळ 9:00-17:00 आहे.", "वेळ नऊ ते सतरा वाजेपर्यंत आहे."},
        {"वेळ 9:00-17:30 आहे.", "वेळ नऊ ते सतरा वाजून तीस मिनिटे आहे."},
        {"10:30:45", "दहा वाजून तीस मिनिटे पंचेचाळीस सेकंद"},
    };
    check(cases, "mr");
}

TEST(MrSentences, YearsWithHundredsAreReadInHundreds) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 ऑगस्ट 1947 रोजी", "पंधरा ऑगस्ट एकोणीसशे सत्तेचाळीस रोजी"},
        {"२६ जानेवारी १९५०", "सव्वीस जानेवारी एकोणीसशे पन्नास"},
        {"5 मे 1905", "पाच मे एकोणीसशे पाच"},
        {"जानेवारी 1800", "जानेवारी अठराशे"},
        {"1990 च्या दशकात", "एकोणीसशे नव्वदच्या दशकात"},
        {"1990–1995", "एकोणीसशे नव्वद ते एकोणीसशे पंच्याण्णव"},
        {"1998-2005", "एकोणीसशे अठ्ठ्याण्णव ते दोन हजार पाच"},
        {"इ.स. 1100", "इसवी अकराशे"},
        {"इ.स. पू. 300 मध्ये", "इसवी सन पूर्व तीनशे मध्ये"},
        {"15/08/2024", "पंधरा ऑगस्ट दोन हजार चोवीस"},
        {"3 जुलै 2005", "तीन जुलै दोन हजार पाच"},
    };
    check(cases, "mr");
}

// Four digits with a genitive or a postposition of time written on them are a year; fewer
// digits and an ordinal ending are none.
TEST(MrSentences, AYearWithAPostpositionWrittenOnIt) {
    const std::pair<const char *, const char *> cases[] = {
        {"1857ची क्रांती", "अठराशे सत्तावन्नची क्रांती"},
        {"1947चा स्वातंत्र्यलढा", "एकोणीसशे सत्तेचाळीसचा स्वातंत्र्यलढा"},
        {"१९९०चे दशक", "एकोणीसशे नव्वदचे दशक"},
        {"15 ऑगस्ट 1947ला", "पंधरा ऑगस्ट एकोणीसशे सत्तेचाळीसला"},
        {"1947नंतर", "एकोणीसशे सत्तेचाळीसनंतर"},
        {"1947पूर्वी", "एकोणीसशे सत्तेचाळीसपूर्वी"},
        {"1947 नंतर", "एकोणीसशे सत्तेचाळीस नंतर"},
        {"2020चा", "दोन हजार वीसचा"},
        {"500चा", "पाचशे चा"},
        {"1947वा", "एक हजार नऊशे सत्तेचाळिसावा"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ShortenedYearRangesAndSmallRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"2023-24 मध्ये", "दोन हजार तेवीस ते चोवीस मध्ये"},
        // After वर्ष or साल a fiscal year is one year's name; सन and other years keep ते.
        {"आर्थिक वर्ष 2023-24 मध्ये वाढ झाली.", "आर्थिक वर्ष दोन हजार तेवीस-चोवीस मध्ये वाढ झाली."},
        {"आर्थिक वर्ष 2024-25 साठी अर्ज मागवले आहेत.", "आर्थिक वर्ष दोन हजार चोवीस-पंचवीस साठी अर्ज मागवले आहेत."},
        {"2023-24 आर्थिक वर्षात नफा वाढला.", "दोन हजार तेवीस-चोवीस आर्थिक वर्षात नफा वाढला."},
        {"2024-25 शैक्षणिक वर्षासाठी", "दोन हजार चोवीस-पंचवीस शैक्षणिक वर्षासाठी"},
        // An ending written onto the year stays on it.
        {"शैक्षणिक वर्ष 2024-25मध्ये प्रवेश सुरू.", "शैक्षणिक वर्ष दोन हजार चोवीस-पंचवीसमध्ये प्रवेश सुरू."},
        {"आर्थिक वर्ष 2023-24च्या अहवालात", "आर्थिक वर्ष दोन हजार तेवीस-चोवीसच्या अहवालात"},
        {"सन 1990-95मध्ये", "सन एकोणीसशे नव्वद ते पंच्याण्णवमध्ये"},
        {"2023-25 आर्थिक वर्षात", "दोन हजार तेवीस ते पंचवीस आर्थिक वर्षात"},
        {"सन 1990-91", "सन एकोणीसशे नव्वद ते एक्याण्णव"},
        {"वर्ष 2010-2015", "वर्ष दोन हजार दहा ते दोन हजार पंधरा"},
        {"साल 2023-25", "साल दोन हजार तेवीस ते पंचवीस"},
        {"1990-95", "एकोणीसशे नव्वद ते पंच्याण्णव"},
        {"वय 5-6 वर्षे.", "वय पाच-सहा वर्षे."},
        {"2-3 तास", "दोन-तीन तास"},
        {"15-08", "पंधरा ऑगस्ट"},
        {"05-07", "पाच जुलै"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ClockTimesSayTheFollowingVajataOnce) {
    const std::pair<const char *, const char *> cases[] = {
        {"तो 10:00 वाजता आला.", "तो दहा वाजता आला."},
        {"१०:०० वाजता", "दहा वाजता"},
        {"7:00 PM वाजता", "संध्याकाळी सात वाजता"},
        {"10:00 वाजताच", "दहा वाजताच"},
        {"तो 10 वाजता आला", "तो दहा वाजता आला"},
    };
    check(cases, "mr");
}

// Hours and minutes say the वाजता after them with the form of "at" on their last unit.
TEST(MrSentences, ClockTimesInHoursAndMinutesSayTheFollowingVajataOnTheirLastUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"सकाळी 6:30 वाजता सभा", "सकाळी सहा वाजून तीस मिनिटांनी सभा"},
        {"मी 10:30 वाजता येईन.", "मी दहा वाजून तीस मिनिटांनी येईन."},
        {"६:४५ वाजता", "सहा वाजून पंचेचाळीस मिनिटांनी"},
        {"7:01 वाजता", "सात वाजून एक मिनिटाने"},
        {"6:30:15 वाजता", "सहा वाजून तीस मिनिटे पंधरा सेकंदांनी"},
        {"7:05 PM वाजता", "संध्याकाळी सात वाजून पाच मिनिटांनी"},
        {"6:30 वाजताच", "सहा वाजून तीस मिनिटे वाजताच"},
        // The end of a range says no "at".
        {"10:30-11:30 वाजता", "दहा वाजून तीस मिनिटे ते अकरा वाजून तीस मिनिटे"},
        {"10:30 ते 11:30 वाजता", "दहा वाजून तीस मिनिटे ते अकरा वाजून तीस मिनिटे"},
    };
    check(cases, "mr");
}

TEST(MrSentences, Telephone) {
    const std::pair<const char *, const char *> cases[] = {
        {"मोबाईल नंबर 9876543210", "मोबाईल नंबर नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"माझा नंबर 9876543210 आहे.", "माझा नंबर नऊ आठ सात सहा पाच चार तीन दोन एक शून्य आहे."},
        {"09876543210", "शून्य नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"+91 9876543210", "प्लस नऊ एक नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"1,000+ डाउनलोड", "एक हजार प्लस डाउनलोड"},
        {"18+", "अठरा प्लस"},
        // Before a mark the plus is still read.
        {"चित्रपट 18+.", "चित्रपट अठरा प्लस."},
        {"(18+), 100+!", "(अठरा प्लस), शंभर प्लस!"},
        {"10 लाख+ डाउनलोड", "दहा लाख प्लस डाउनलोड"},
        {"5+3", "पाच अधिक तीन"},
        {"(022) 26543210", "शून्य दोन दोन दोन सहा पाच चार तीन दोन एक शून्य"},
        {"फोन 022-23456789 करा", "फोन शून्य दोन दोन दोन तीन चार पाच सहा सात आठ नऊ करा"},
        {"फोन 2345678901 करा", "फोन दोन तीन चार पाच सहा सात आठ नऊ शून्य एक करा"},
        {"फोन 98765-43210 करा", "फोन नऊ आठ सात सहा पाच चार तीन दोन एक शून्य करा"},
        {"पिन 411001", "पिन चार एक एक शून्य शून्य एक"},
        {"डेक्कन क्वीन एक्सप्रेस 12124 रद्द झाली.", "डेक्कन क्वीन एक्सप्रेस एक दोन एक दोन चार रद्द झाली."},
        {"एक्सप्रेस मध्ये 15000 प्रवासी", "एक्सप्रेस मध्ये पंधरा हजार प्रवासी"},
    };
    check(cases, "mr");
}

// A bare run of ten digits that starts with 6 to 9 is a mobile number; other first digits, a
// round amount and eleven digits stay cardinals.
TEST(MrSentences, BareMobileNumbersReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"9876543210", "नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"९८७६५४३२१०", "नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"संपर्क: 9876543210, 9123456789", "संपर्क: नऊ आठ सात सहा पाच चार तीन दोन एक शून्य, नऊ एक दोन तीन चार पाच सहा सात आठ नऊ"},
        {"9000000001", "नऊ शून्य शून्य शून्य शून्य शून्य शून्य शून्य शून्य एक"},
        {"7000000000", "सात अब्ज"},
        {"5876543210", "पाच अब्ज सत्त्याऐंशी कोटी पासष्ट लाख त्रेचाळीस हजार दोनशे दहा"},
        {"98765432101", "अठ्ठ्याण्णव अब्ज शहात्तर कोटी चौपन्न लाख बत्तीस हजार एकशे एक"},
    };
    check(cases, "mr");
}

// A toll-free number in groups is read digit by digit; a range of years is not one.
TEST(MrSentences, TollFreeNumbersReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"हेल्पलाइन 1800-180-1551 वर कॉल करा.", "हेल्पलाइन एक आठ शून्य शून्य एक आठ शून्य एक पाच पाच एक वर कॉल करा."},
        {"1800 11 4000", "एक आठ शून्य शून्य एक एक चार शून्य शून्य शून्य"},
        {"हेल्पलाइन क्रमांक 1800-180-1551 आहे.", "हेल्पलाइन क्रमांक एक आठ शून्य शून्य एक आठ शून्य एक पाच पाच एक आहे."},
        {"खाते क्र. 1234567890 आहे.", "खाते क्रमांक एक दोन तीन चार पाच सहा सात आठ नऊ शून्य आहे."},
        {"PNR: 4521367890", "PNR: चार पाच दोन एक तीन सहा सात आठ नऊ शून्य"},
        {"रोल नं. 240517", "रोल नंबर दोन चार शून्य पाच एक सात"},
        {"आधार क्रमांक 1234 5678 9012", "आधार क्रमांक एक दोन तीन चार पाच सहा सात आठ नऊ शून्य एक दोन"},
        {"ऑर्डर नं. 40567812 पाठवला.", "ऑर्डर नंबर चार शून्य पाच सहा सात आठ एक दोन पाठवला."},
        {"फ्लॅट क्र. 12 मध्ये", "फ्लॅट क्रमांक बारा मध्ये"},
        {"फोन 1800 11 4000", "फोन एक आठ शून्य शून्य एक एक चार शून्य शून्य शून्य"},
        {"1800-2000", "अठराशे ते दोन हजार"},
    };
    check(cases, "mr");
}

// Days with a dash before a month name are a range of dates in that month; small numbers
// before another word keep the hyphen.
TEST(MrSentences, DayRangesBeforeAMonthReadWithTe) {
    const std::pair<const char *, const char *> cases[] = {
        {"जत्रा 9-12 मार्च रोजी भरेल.", "जत्रा नऊ ते बारा मार्च रोजी भरेल."},
        {"5-10 मार्च", "पाच ते दहा मार्च"},
        {"1-5 जानेवारी 2024", "एक ते पाच जानेवारी दोन हजार चोवीस"},
        {"5-7 दिवस", "पाच-सात दिवस"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ListedWordsAndSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"डॉ. पाटील", "डॉक्टर पाटील"},
        {"भारत vs ऑस्ट्रेलिया", "भारत विरुद्ध ऑस्ट्रेलिया"},
        {"दि. 15/08/2024 रोजी", "दिनांक पंधरा ऑगस्ट दोन हजार चोवीस रोजी"},
        {"श्री. देशमुख आले.", "श्रीयुत देशमुख आले."},
        {"ह.भ.प. महाराज", "हरिभक्त परायण महाराज"},
        {"No. 5", "क्रमांक पाच"},
        {"№ 5", "क्रमांक पाच"},
        {"No. 007", "क्रमांक शून्य शून्य सात"},
        {"© 2024", "कॉपीराइट दोन हजार चोवीस"},
        {"§ 3 नुसार, §§ 5–7 पहा.", "कलम तीन नुसार, कलमे पाच ते सात पहा."},
        {"§§ 5 आणि 6", "कलमे पाच आणि सहा"},
        {"A.B.C.", "ABC"},
    };
    check(cases, "mr");
}

TEST(MrSentences, RomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"प्रकरण IV", "प्रकरण चार"},
        {"IV प्रकरण", "चार प्रकरण"},
        {"Vवा", "पाचवा"},
        {"XIवा", "अकरावा"},
        {"XXIवा", "एकविसावा"},
        {"Lवे", "पन्नासवे"},
        {"Vवा भाग", "पाचवा भाग"},
        // C beside a word is a letter.
        {"व्हिटॅमिन C ची कमतरता", "व्हिटॅमिन C ची कमतरता"},
        {"USB-C पोर्ट", "USB-C पोर्ट"},
        {"भाग II", "भाग दोन"},
    };
    check(cases, "mr");
}

// After a king's, queen's or pope's name the numeral is an ordinal; other words keep the
// cardinal, and the words after the numeral stay as written.
TEST(MrSentences, RegnalNumeralsAfterANameAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"एलिझाबेथ II यांचे निधन झाले.", "एलिझाबेथ द्वितीय यांचे निधन झाले."},
        {"चार्ल्स III राजा झाले.", "चार्ल्स तृतीय राजा झाले."},
        {"पोप जॉन पॉल II", "पोप जॉन पॉल द्वितीय"},
        {"पेशवा बाजीराव II यांनी", "पेशवा बाजीराव द्वितीय यांनी"},
        {"माधवराव I", "माधवराव प्रथम"},
        {"लुई XIV फ्रान्सचा राजा होता.", "लुई चौदावा फ्रान्सचा राजा होता."},
        {"लुई XXI", "लुई एकविसावा"},
        {"अध्याय XIV वाचा.", "अध्याय चौदा वाचा."},
        {"विश्वयुद्ध II मध्ये", "विश्वयुद्ध दोन मध्ये"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ElectronicAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"info@maharashtra.gov.in", "info ॲट maharashtra डॉट gov डॉट in"},
        {"https://www.example.com", "https कोलन स्लॅश स्लॅश www डॉट example डॉट com"},
        {"www.mahaonline.gov.in", "www डॉट mahaonline डॉट gov डॉट in"},
        {"192.168.1.1", "एक नऊ दोन डॉट एक सहा आठ डॉट एक डॉट एक"},
        {"report.pdf", "report डॉट pdf"},
        {"/usr/local", "स्लॅश usr स्लॅश local"},
    };
    check(cases, "mr");
}

// The /- that closes a written amount is not said.
TEST(MrSentences, AmountsClosedBySlashDash) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500/- मात्र", "पाचशे रुपये मात्र"},
        {"Rs.500/-", "पाचशे रुपये"},
        {"शुल्क ₹100/-.", "शुल्क शंभर रुपये."},
    };
    check(cases, "mr");
}

TEST(MrSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"बिल 2,340.50 रुपये आहे.", "बिल दोन हजार तीनशे चाळीस रुपये पन्नास पैसे आहे."},
        {"बिल 0.50 रुपये आहे.", "बिल पन्नास पैसे आहे."},
        {"एकूण 1,25,000.75 रु. भरले", "एकूण एक लाख पंचवीस हजार रुपये पंच्याहत्तर पैसे भरले"},
        {"₹4,500 x 3", "चार हजार पाचशे रुपये गुणिले तीन"},
        {"एकूण 2 x 28.50 रुपये.", "एकूण दोन गुणिले अठ्ठावीस रुपये पन्नास पैसे."},
        {"₹5 लाख रुपये", "पाच लाख रुपये"},
        {"#दिवाळी", "हॅश दिवाळी"},
        {"₹500", "पाचशे रुपये"},
        {"₹1", "एक रुपया"},
        {"1 रु.", "एक रुपया"},
        {"₹12.50", "बारा रुपये पन्नास पैसे"},
        {"₹12.05", "बारा रुपये पाच पैसे"},
        {"₹5 लाख", "पाच लाख रुपये"},
        {"पगार ₹8 LPA", "पगार वार्षिक आठ लाख रुपये"},
        {"पगार ₹8-10 LPA आहे.", "पगार वार्षिक आठ ते दहा लाख रुपये आहे."},
        {"किंमत ₹8-10 लाख", "किंमत आठ ते दहा लाख रुपये"},
        {"1197 cc इंजिन", "एक हजार एकशे सत्त्याण्णव सीसी इंजिन"},
        {"115 PS ताकद", "एकशे पंधरा पीएस ताकद"},
        {"(सामान्य 3.9-5.5)", "(सामान्य तीन दशांश नऊ ते पाच दशांश पाच)"},
        {"ट्रेन 12951 फलाट 3 वरून सुटेल.", "ट्रेन एक दोन नऊ पाच एक फलाट तीन वरून सुटेल."},
        {"$2.5M", "दोन दशांश पाच दशलक्ष डॉलर"},
        {"₹100-200", "शंभर ते दोनशे रुपये"},
        {"-₹500", "उणे पाचशे रुपये"},
        {"₹50/kg", "पन्नास रुपये प्रति किलोग्रॅम"},
        {"USD 10", "दहा यूएस डॉलर"},
        {"10 USD", "दहा यूएस डॉलर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, MoneyReadsTwoScaleWordsTogether) {
    const std::pair<const char *, const char *> cases[] = {
        {"अर्थसंकल्प ₹ 5 लाख कोटी आहे", "अर्थसंकल्प पाच लाख कोटी रुपये आहे"},
        {"₹1.5 लाख कोटी", "एक दशांश पाच लाख कोटी रुपये"},
        {"योजनेवर ₹1,200 कोटी खर्च होतील.", "योजनेवर एक हजार दोनशे कोटी रुपये खर्च होतील."},
        {"₹1,500 कोटींची योजना", "एक हजार पाचशे कोटी रुपयांची योजना"},
        {"USD 10 हजार कोटी", "दहा हजार कोटी यूएस डॉलर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 km", "पाच किलोमीटर"},
        {"५ किमी", "पाच किलोमीटर"},
        {"5 kg", "पाच किलोग्रॅम"},
        {"-5 °C", "उणे पाच अंश सेल्सिअस"},
        {"तापमान 34°सेल्सिअस", "तापमान चौतीस अंश सेल्सिअस"},
        {"~5 kg", "सुमारे पाच किलोग्रॅम"},
        {"10-20 cm", "दहा ते वीस सेंटीमीटर"},
        {"2.5 kg", "दोन दशांश पाच किलोग्रॅम"},
        {"2.5 hr", "अडीच तास"},
        {"1.5 तास", "दीड तास"},
        {"3.75 तास", "पावणे चार तास"},
        {"11.5 तास", "साडे अकरा तास"},
        {"15%", "पंधरा टक्के"},
        {"10 x 20", "दहा बाय वीस"},
    };
    check(cases, "mr");
}

// The unit after the last side of a size is read with it.
TEST(MrSentences, SizesTakeTheUnitAfterTheirLastSide) {
    const std::pair<const char *, const char *> cases[] = {
        {"आकार 30x40 cm आहे", "आकार तीस बाय चाळीस सेंटीमीटर आहे"},
        {"12X10 m", "बारा बाय दहा मीटर"},
        {"2x3 kg साखर", "दोन बाय तीन किलोग्रॅम साखर"},
        {"5x3", "पाच बाय तीन"},
    };
    check(cases, "mr");
}

// A unit letter after a number is the unit, also where it is a Roman numeral letter and words
// follow; "st" glued to a number ending in 1 is an English ordinal ending, no stone.
TEST(MrSentences, UnitLettersAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"हे 5 V वर चालते आणि 100 W घेते.", "हे पाच व्होल्ट वर चालते आणि शंभर वॉट घेते."},
        {"वीज 230 V आहे.", "वीज दोनशे तीस व्होल्ट आहे."},
        {"अध्याय V वाचा.", "अध्याय पाच वाचा."},
        {"तो 1st आला.", "तो पहिला आला."},
        {"5 st", "पाच स्टोन"},
    };
    check(cases, "mr");
}

TEST(MrSentences, SerialCodes) {
    const std::pair<const char *, const char *> cases[] = {
        {"AB-12", "ए बी-बारा"},
        {"AB12", "ए बी बारा"},
        {"x²", "एक्स वर्ग"},
        {"V2.0", "व्ही दोन डॉट शून्य"},
        {"1.200.3", "एक डॉट दोनशे डॉट तीन"},
        {"कल12", "कल बारा"},
    };
    check(cases, "mr");
}

TEST(MrSentences, Addresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"12 शिवाजी रस्ता पुणे 411001", "बारा शिवाजी रस्ता पुणे चार एक एक शून्य शून्य एक"},
        {"फ्लॅट 4, B-12 सोसायटी", "फ्लॅट चार, बी-बारा सोसायटी"},
        {"फ्लॅट 4, B - 12 सोसायटी", "फ्लॅट चार, बी हायफन बारा सोसायटी"},
        // A PIN code after a dash is read digit by digit as after a blank.
        {"मुंबई - 400001", "मुंबई चार शून्य शून्य शून्य शून्य एक"},
        {"पुणे – 411001", "पुणे चार एक एक शून्य शून्य एक"},
        {"पत्ता: 12, शिवाजी रोड, पुणे - 411001.", "पत्ता: बारा, शिवाजी रोड, पुणे चार एक एक शून्य शून्य एक."},
        {"नाशिक - ४२२००१.", "नाशिक चार दोन दोन शून्य शून्य एक."},
        {"पुणे-4", "पुणे-चार"},
        // A year before a postposition is no house number.
        {"2024 मध्ये मुंबई", "दोन हजार चोवीस मध्ये मुंबई"},
        {"1 मे 1960 रोजी महाराष्ट्र राज्य स्थापन झाले.", "एक मे एकोणीसशे साठ रोजी महाराष्ट्र राज्य स्थापन झाले."},
    };
    check(cases, "mr");
}

TEST(MrSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"पुणे, १५ ऑगस्ट २०२४: राज्य सरकारने ₹५०० कोटी खर्चाच्या प्रकल्पाला मंजुरी दिली. महागाई ९.५% असून शहराची "
         "लोकसंख्या ३५,००,००० आहे. सभा १०:३० वाजता सुरू होईल; अंतर २५ किमी आहे. माहितीसाठी www.pune.gov.in पहा "
         "किंवा info@pune.gov.in वर लिहा. डॉ. पाटील प्रकरण IV वाचतील.",
         "पुणे, पंधरा ऑगस्ट दोन हजार चोवीस: राज्य सरकारने पाचशे कोटी रुपये खर्चाच्या प्रकल्पाला मंजुरी दिली. महागाई "
         "नऊ दशांश पाच टक्के असून शहराची लोकसंख्या पस्तीस लाख आहे. सभा दहा वाजून तीस मिनिटांनी सुरू होईल; अंतर "
         "पंचवीस किलोमीटर आहे. माहितीसाठी www डॉट pune डॉट gov डॉट in पहा किंवा info ॲट pune डॉट gov डॉट in वर "
         "लिहा. डॉक्टर पाटील प्रकरण चार वाचतील."},
    };
    check(cases, "mr");
}

TEST(MrSentences, ScienceAndTechnologyUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"120 mg/dl", "एकशे वीस मिलिग्रॅम प्रति डेसीलीटर"},
        {"9.8 m/s²", "नऊ दशांश आठ मीटर प्रति सेकंद वर्ग"},
        {"5 mg/kg", "पाच मिलिग्रॅम प्रति किलोग्रॅम"},
        {"60 fps", "साठ फ्रेम प्रति सेकंद"},
        {"50 MP", "पन्नास मेगापिक्सेल"},
        {"1,500 MB", "एक हजार पाचशे मेगाबाइट"},
        {"PM2.5", "पी एम दोन दशांश पाच"},
        {"6.7-inch", "सहा दशांश सात इंच"},
        {"4K TV", "चार के TV"},
        {"10⁶", "दहा घात सहा"},
        {"10⁻³", "दहा घात उणे तीन"},
        {"1e-3", "एक गुणिले दहा घात उणे तीन"},
        {"6.02e23", "सहा दशांश शून्य दोन गुणिले दहा घात तेवीस"},
        {"प्रकाशाचा वेग 3e8 मी/से आहे.", "प्रकाशाचा वेग तीन गुणिले दहा घात आठ मी/से आहे."},
        {"x²", "एक्स वर्ग"},
        {"300 K", "तीनशे केल्व्हिन"},
        {"1,50,000 kg", "एक लाख पन्नास हजार किलोग्रॅम"},
    };
    check(cases, "mr");
}

TEST(MrSentences, PlusApproximationAtLeastAndAtMostSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"-5 °C ते +3 °C", "उणे पाच अंश सेल्सिअस ते अधिक तीन अंश सेल्सिअस"},
        {"+3.5%", "अधिक तीन दशांश पाच टक्के"},
        {"+91 9876543210", "प्लस नऊ एक नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"वय ≥ 18 वर्षे", "वय किमान अठरा वर्षे"},
        {"≤ 5 kg", "कमाल पाच किलोग्रॅम"},
        {"≤5%", "कमाल पाच टक्के"},
        {"≈ 3", "सुमारे तीन"},
    };
    check(cases, "mr");
}

TEST(MrSentences, HashtagsHandlesAndDottedNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"#India", "हॅश India"},
        {"@user चे", "ॲट user चे"},
        {"@virat.kohli चे", "ॲट virat डॉट kohli चे"},
        {"पाहा @user.", "पाहा ॲट user."},
        {"#IPL2024", "हॅश IPL दोन शून्य दोन चार"},
        {"#1", "क्रमांक एक"},
        {"धारा 1.2.3 नुसार", "धारा एक डॉट दोन डॉट तीन नुसार"},
        {"2.10.1", "दोन डॉट दहा डॉट एक"},
        {"5.6.2024", "पाच जून दोन हजार चोवीस"},
    };
    check(cases, "mr");
}

TEST(MrSentences, DaysJoinedByAnEnDash) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 मार्च", "बारा ते पंधरा मार्च"},
        {"१२–१५ मार्च २०२४", "बारा ते पंधरा मार्च दोन हजार चोवीस"},
    };
    check(cases, "mr");
}

TEST(MrSentences, MedicineReferencesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"रक्तदाब 120/80 mmHg आहे.", "रक्तदाब एकशे वीस बटे ऐंशी मिलिमीटर पारा आहे."},
        {"नाडी 72 bpm.", "नाडी बाहत्तर ठोके प्रति मिनिट."},
        {"COVID-19 साथ.", "कोविड एकोणीस साथ."},
        {"24/7 सेवा.", "चोवीस तास सातही दिवस सेवा."},
        {"24/70", "चोवीस बटे सत्तर"},
        // After a letter's label it is its number over the year.
        {"क्रमांक: 12/2024", "क्रमांक: बारा बटे दोन हजार चोवीस"},
        {"जा.क्र. 45/2023 दिनांक 12/03/2024", "जा.क्र. पंचेचाळीस बटे दोन हजार तेवीस दिनांक बारा मार्च दोन हजार चोवीस"},
        {"5 mg/ml सिरप", "पाच मिलिग्रॅम प्रति मिलीलीटर सिरप"},
        {"1st, 2nd आणि 3rd", "पहिला, दुसरा आणि तिसरा"},
        {"तो इयत्ता 5वीत आहे.", "तो इयत्ता पाचवीत आहे."},
        {"10वीच्या परीक्षेत", "दहावीच्या परीक्षेत"},
        {"12वीचा निकाल", "बारावीचा निकाल"},
        {"1857 च्या उठावात", "अठराशे सत्तावन्न च्या उठावात"},
        {"1857च्या उठावात", "अठराशे सत्तावन्नच्या उठावात"},
        {"1947मध्ये", "एकोणीसशे सत्तेचाळीसमध्ये"},
        {"दि. 29.12.2026 पर्यंत", "दिनांक एकोणतीस डिसेंबर दोन हजार सव्वीस पर्यंत"},
        {"सन 1947 मध्ये", "सन एकोणीसशे सत्तेचाळीस मध्ये"},
        {"सन १८५७ चा उठाव", "सन अठराशे सत्तावन्न चा उठाव"},
        {"सनद 1947", "सनद एक हजार नऊशे सत्तेचाळीस"},
        {"15/08/1947 पासून", "पंधरा ऑगस्ट एकोणीसशे सत्तेचाळीस पासून"},
        {"1947 मध्ये भारत स्वतंत्र झाला.", "एकोणीसशे सत्तेचाळीस मध्ये भारत स्वतंत्र झाला."},
        {"1939–1945 पर्यंत", "एकोणीसशे एकोणचाळीस ते एकोणीसशे पंचेचाळीस पर्यंत"},
        {"500 च्या नोटा", "पाचशे च्या नोटा"},
        {"जन्म 1920, मृत्यू 1990", "जन्म एकोणीसशे वीस, मृत्यू एकोणीसशे नव्वद"},
        {"जन्म झाला", "जन्म झाला"},
        {"(ii) दुसरा मुद्दा", "(दोन) दुसरा मुद्दा"},
        {"XIX शतक", "एकोणिसावे शतक"},
        {"XXI शतकात", "एकविसाव्या शतकात"},
        {"II शतकात", "दुसऱ्या शतकात"},
        {"500 मि.ग्रॅ. गोळी", "पाचशे मिलिग्रॅम गोळी"},
        {"त्याने 100 मी. शर्यत जिंकली.", "त्याने शंभर मीटर शर्यत जिंकली."},
        {"2 ली. दूध आणि 1 लि. पाणी", "दोन लीटर दूध आणि एक लीटर पाणी"},
        {"अनु. 21", "अनुच्छेद एकवीस"},
        {"12.5 g/dL", "बारा दशांश पाच ग्रॅम प्रति डेसीलीटर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ScriptureVersesAndTravelTimes) {
    // Chapter and verse after a scripture's name; elsewhere the same digits stay a clock time.
    const std::pair<const char *, const char *> cases[] = {
        {"गीता 2:47 मध्ये म्हटले आहे", "गीता अध्याय दोन श्लोक सत्तेचाळीस मध्ये म्हटले आहे"},
        {"कुराण 2:255", "कुराण सूरा दोन आयत दोनशे पंचावन्न"},
        {"सूरा 2:255 वाचा", "सूरा दोन आयत दोनशे पंचावन्न वाचा"},
        {"योहान ३:१६ वाचा", "योहान अध्याय तीन वचन सोळा वाचा"},
        {"वेळ 3:16", "वेळ तीन वाजून सोळा मिनिटे"},
        // Minutes after hours are no metres.
        {"विमानाची वेळ 2h 15m", "विमानाची वेळ दोन तास पंधरा मिनिटे"},
        {"अंतर 15m आहे", "अंतर पंधरा मीटर आहे"},
    };
    check(cases, "mr");
}

TEST(MrSentences, PricesRatingsSpeedsAndCounts) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per night over a slash.
        {"हॉटेल ₹2,500/रात्र पासून", "हॉटेल दोन हजार पाचशे रुपये प्रति रात्र पासून"},
        {"₹500/व्यक्ती", "पाचशे रुपये प्रति व्यक्ती"},
        // A decimal rating over its scale.
        {"चित्रपटाला 4.5/5 रेटिंग मिळाले.", "चित्रपटाला चार दशांश पाच बटे पाच रेटिंग मिळाले."},
        {"मी 8/10 देईन.", "मी आठ बटे दहा देईन."},
        {"वेगमर्यादा 120 किमी/तास", "वेगमर्यादा एकशे वीस किलोमीटर प्रति तास"},
        // Counts with k and M are the numbers they stand for; 4K is a screen.
        {"त्याचे 10k फॉलोअर्स आहेत", "त्याचे दहा हजार फॉलोअर्स आहेत"},
        {"व्हिडिओला 1.2M व्ह्यूज मिळाले", "व्हिडिओला बारा लाख व्ह्यूज मिळाले"},
        {"4K व्हिडिओ", "चार के व्हिडिओ"},
        {"10km अंतर", "दहा किलोमीटर अंतर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ClockTimesWithADotBeforeVajta) {
    // A dot parts hours and minutes before वाजता; elsewhere it stays a decimal point or a date.
    const std::pair<const char *, const char *> cases[] = {
        {"रात्री 9.30 वाजता", "रात्री नऊ वाजून तीस मिनिटांनी"},
        {"10.00 वाजता", "दहा वाजता"},
        {"3.5 किलो", "तीन दशांश पाच किलो"},
        {"29.12.2026 रोजी", "एकोणतीस डिसेंबर दोन हजार सव्वीस रोजी"},
        // A timetable's range with points and a time after a part of the day; two times below
        // thirteen may be decimals.
        {"कार्यालय 8.30–16.30", "कार्यालय आठ वाजून तीस मिनिटे ते सोळा वाजून तीस मिनिटे"},
        {"सकाळी 9.30", "सकाळी नऊ वाजून तीस मिनिटे"},
        {"1.30 - 2.30", "एक दशांश तीन शून्य - दोन दशांश तीन शून्य"},
    };
    check(cases, "mr");
}

// Hours, minutes and seconds before मध्ये are a race's time; elsewhere they stay a clock time.
TEST(MrSentences, RaceTimesWithHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"मॅरेथॉन 2:01:09 मध्ये पूर्ण केली.", "मॅरेथॉन दोन तास एक मिनिट नऊ सेकंद मध्ये पूर्ण केली."},
        {"1:12:00 मध्ये", "एक तास बारा मिनिटे मध्ये"},
        {"वेळ 1:23:45 होती.", "वेळ एक वाजून तेवीस मिनिटे पंचेचाळीस सेकंद होती."},
    };
    check(cases, "mr");
}

TEST(MrSentences, ScoresWithAColon) {
    // One digit either side of a colon, the second not above the first, is a score read as with
    // a dash, and so is a share of a hundred that no clock or race time reads; a verse, a clock
    // time and a race time keep their readings.
    const std::pair<const char *, const char *> cases[] = {
        {"भारताने सामना 2:1 ने जिंकला.", "भारताने सामना दोन-एक ने जिंकला."},
        {"3:0", "तीन-शून्य"},
        {"50:50 संधी", "पन्नास-पन्नास संधी"},
        {"70:30 प्रमाणात", "सत्तर-तीस प्रमाणात"},
        {"55:45", "पंचावन्न मिनिटे पंचेचाळीस सेकंद"},
        {"सूरा 2:1", "सूरा दोन आयत एक"},
        {"वेळ 3:16", "वेळ तीन वाजून सोळा मिनिटे"},
    };
    check(cases, "mr");
}

TEST(MrSentences, VideoLines) {
    // The lines of a video before p are a number; other digits before p stay a code.
    const std::pair<const char *, const char *> cases[] = {
        {"1080p मध्ये पाहा", "एक हजार ऐंशी पी मध्ये पाहा"},
        {"720p", "सातशे वीस पी"},
        {"1234p", "एक दोन तीन चार पी"},
    };
    check(cases, "mr");
}

TEST(MrSentences, GamePointsAfterAPlus) {
    // A short number after a plus is no telephone's; a long one still is.
    const std::pair<const char *, const char *> cases[] = {
        {"+50 XP मिळाले", "प्लस पन्नास XP मिळाले"},
        {"+91 98765 43210", "प्लस नऊ एक नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"+91 98765 43210 वर कॉल करा.", "प्लस नऊ एक नऊ आठ सात सहा पाच चार तीन दोन एक शून्य वर कॉल करा."},
    };
    check(cases, "mr");
}

TEST(MrSentences, SeasonAndEpisode) {
    // S01E05 is a season and an episode; a longer code stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"S01E05 पाहिला?", "सीझन एक भाग पाच पाहिला?"},
        {"SE05", "एस ई शून्य पाच"},
    };
    check(cases, "mr");
}

TEST(MrSentences, WeekdayRanges) {
    // Two weekdays, short or whole, over a dash are a range; a dash inside other words stays.
    const std::pair<const char *, const char *> cases[] = {
        {"सोम–शुक्र सुरू", "सोमवार ते शुक्रवार सुरू"},
        {"शुक्र-ग्रह", "शुक्र-ग्रह"},
        {"सोमवार–शनिवार", "सोमवार ते शनिवार"},
    };
    check(cases, "mr");
}

TEST(MrSentences, FilmCertificates) {
    const std::pair<const char *, const char *> cases[] = {
        {"चित्रपटाला U/A प्रमाणपत्र मिळाले", "चित्रपटाला यू ए प्रमाणपत्र मिळाले"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ClockTimesFromAndUntil) {
    // Before पासून and पर्यंत the clock word takes the form that joins them, and says itself once.
    const std::pair<const char *, const char *> cases[] = {
        {"चेक-इन दुपारी 2:00 पासून.", "चेक-इन दुपारी दोन वाजल्यापासून."},
        {"सकाळी 11:00 पर्यंत", "सकाळी अकरा वाजेपर्यंत"},
        {"10:30 पासून", "दहा वाजून तीस मिनिटांपासून"},
        {"10:00 वाजल्यापासून", "दहा वाजल्यापासून"},
        {"10:00 वाजता", "दहा वाजता"},
    };
    check(cases, "mr");
}

TEST(MrSentences, RatingsInStars) {
    // The filled stars out of all the stars.
    const std::pair<const char *, const char *> cases[] = {
        {"रेटिंग: ★★★★☆", "रेटिंग: पाच पैकी चार स्टार"},
        {"★★★★★ हॉटेल", "पाच स्टार हॉटेल"},
    };
    check(cases, "mr");
}

TEST(MrSentences, CricketScoresReadWicketsAndRuns) {
    // Wickets and runs near a team's capitals or a cricket word; eleven wickets, no cricket
    // near, or a team before a small number that may be a date or a fraction are no score.
    const std::pair<const char *, const char *> cases[] = {
        {"KKR 180/5", "KKR पाच बाद एकशे ऐंशी"},
        {"भारताने 50 षटकांत 245/7 धावा केल्या", "भारताने पन्नास षटकांत सात बाद दोनशे पंचेचाळीस धावा केल्या"},
        {"धावसंख्या 98/2 (15 षटके)", "धावसंख्या दोन बाद अठ्ठ्याण्णव (पंधरा षटके)"},
        {"KKR 180/11", "KKR एकशे ऐंशी बटे अकरा"},
        {"3/4 कप दूध", "पाऊण कप दूध"},
        {"IPL 2/3", "IPL दोन तृतीयांश"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ShopAndCarSpecs) {
    // Shop, car and fitness specs: torque, power, areas in square feet, fuel use, weights in
    // pounds, sizes and amounts in billions.
    const std::pair<const char *, const char *> cases[] = {
        {"250 Nm टॉर्क", "दोनशे पन्नास न्यूटन मीटर टॉर्क"},
        {"साइज XL", "साइज XL"},
        {"XL आणि XXL साइज", "XL आणि XXL साइज"},
        {"प्रकरण XIV", "प्रकरण चौदा"},
        {"2.0 L इंजिन", "दोन दशांश शून्य लीटर इंजिन"},
        {"20 kmpl", "वीस किलोमीटर प्रति लीटर"},
        {"5.5 l/100 km", "पाच दशांश पाच लीटर प्रति शंभर किलोमीटर"},
        {"118 bhp", "एकशे अठरा ब्रेक हॉर्सपॉवर"},
        {"165 lbs", "एकशे पासष्ट पाउंड"},
    };
    check(cases, "mr");
}

TEST(MrSentences, InchesAndFeetMarks) {
    // Inches and feet written with marks; a number closing a quote keeps its quote.
    const std::pair<const char *, const char *> cases[] = {
        {"55\" टीव्ही", "पंचावन्न इंच टीव्ही"},
        {"15.6\" लॅपटॉप", "पंधरा दशांश सहा इंच लॅपटॉप"},
        {"5'11\" उंची", "पाच फूट अकरा इंच उंची"},
        {"तो म्हणाला \"माझा नंबर 55\" आणि गेला", "तो म्हणाला \"माझा नंबर पंचावन्न\" आणि गेला"},
    };
    check(cases, "mr");
}

TEST(MrSentences, FiscalYears) {
    // A fiscal year glued to FY is a year, and the next year's two digits follow it; a quarter
    // or a half before a slash and its year reads the year whole.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 मध्ये नफा", "एफ वाय दोन हजार चोवीस मध्ये नफा"},
        {"FY2024-25", "एफ वाय दोन हजार चोवीस पंचवीस"},
        {"FY24", "एफ वाय चोवीस"},
        {"Q1/2026", "क्यू एक दोन हजार सव्वीस"},
        {"H2/2025", "एच दोन दोन हजार पंचवीस"},
    };
    check(cases, "mr");
}

TEST(MrSentences, CountsBeforeAnAddressWord) {
    // A count or a measure before a house or flat word is no house number; one after it is.
    const std::pair<const char *, const char *> cases[] = {
        {"85 m² फ्लॅट", "पंच्याऐंशी चौरस मीटर फ्लॅट"},
        {"1200 sq ft फ्लॅट विक्रीला", "एक हजार दोनशे चौरस फूट फ्लॅट विक्रीला"},
        {"क्षेत्रफळ 3,07,713 चौ. किमी", "क्षेत्रफळ तीन लाख सात हजार सातशे तेरा चौरस किलोमीटर"},
        {"1200 चौ. फूट जागा", "एक हजार दोनशे चौरस फूट जागा"},
        {"73 × 92 सेमी", "त्र्याहत्तर गुणिले ब्याण्णव सेंटीमीटर"},
        {"फ्लॅट 302, सेक्टर 21", "फ्लॅट तीनशे दोन, सेक्टर एकवीस"},
        // A listing's area and price after a flat are no address.
        {"2 BHK फ्लॅट, 1200 चौ.फूट, ₹45 लाख", "दोन BHK फ्लॅट, एक हजार दोनशे चौरस फूट, पंचेचाळीस लाख रुपये"},
        {"फ्लॅट क्र. 12 A, शांती अपार्टमेंट", "फ्लॅट क्रमांक बारा ए, शांती अपार्टमेंट"},
        {"5 B गल्ली", "पाच बी गल्ली"},
        {"85 m² चा फ्लॅट", "पंच्याऐंशी चौरस मीटर चा फ्लॅट"},
        {"5 B चा फ्लॅट", "पाच बी चा फ्लॅट"},
    };
    check(cases, "mr");
}

// Inside an address a listed abbreviation reads as elsewhere.
TEST(MrSentences, AbbreviationsInAnAddress) {
    const std::pair<const char *, const char *> cases[] = {
        {"घर क्र. 12, गल्ली 4", "घर क्रमांक बारा, गल्ली चार"},
        {"फ्लॅट क्र. 101, इमारत क्र. 2, पुणे 411001", "फ्लॅट क्रमांक एकशे एक, इमारत क्रमांक दोन, पुणे चार एक एक शून्य शून्य एक"},
        {"वाघोली, ता. हवेली, जि. पुणे", "वाघोली, तालुका हवेली, जिल्हा पुणे"},
        {"सेक्टर 3 मधील रस्ता", "सेक्टर तीन मधील रस्ता"},
    };
    check(cases, "mr");
}

TEST(MrSentences, LetteredSections) {
    // A letter glued to a number after a section, seat or runway word is its letter, elsewhere a
    // unit.
    const std::pair<const char *, const char *> cases[] = {
        {"कलम 498A अंतर्गत", "कलम चारशे अठ्ठ्याण्णव ए अंतर्गत"},
        {"सीट 23A वर", "सीट तेवीस ए वर"},
        {"धावपट्टी 27L", "धावपट्टी सत्तावीस एल"},
        {"अनुच्छेद 35A", "अनुच्छेद पस्तीस ए"},
        {"16A सॉकेट", "सोळा अँपियर सॉकेट"},
    };
    check(cases, "mr");
}

TEST(MrSentences, RaceTimes) {
    // Minutes and seconds past any clock hour are a race time, and per kilometre a pace; a
    // clock time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"10 km 48:05", "दहा किलोमीटर अठ्ठेचाळीस मिनिटे पाच सेकंद"},
        {"5 km 25:30 मध्ये", "पाच किलोमीटर पंचवीस मिनिटे तीस सेकंद मध्ये"},
        {"28:00", "अठ्ठावीस मिनिटे"},
        {"5:20/km", "पाच मिनिटे वीस सेकंद प्रति किलोमीटर"},
        {"वेग 5:30 मिनिट/किमी होता.", "वेग पाच मिनिटे तीस सेकंद प्रति किलोमीटर होता."},
        {"12:05/km", "बारा मिनिटे पाच सेकंद प्रति किलोमीटर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, RentsPerMonth) {
    // A rent or a price per month or year with the month word after a slash.
    const std::pair<const char *, const char *> cases[] = {
        {"₹25,000/महिने भाडे", "पंचवीस हजार रुपये प्रति महिना भाडे"},
    };
    check(cases, "mr");
}

TEST(MrSentences, RupeesInLakhsAndCrores) {
    // Rupees in lakhs or crores with the scale word in Latin letters read the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 Cr चा करार", "एक दशांश दोन कोटी रुपये चा करार"},
        {"Rs. 1,500 crore", "एक हजार पाचशे कोटी रुपये"},
        {"₹5 lakh", "पाच लाख रुपये"},
    };
    check(cases, "mr");
}

TEST(MrSentences, CoordinatesAndDensities) {
    // Degrees, minutes and seconds with a side letter or none, their marks apart or primes, the side
    // after degrees and a blank, and people per square kilometre.
    const std::pair<const char *, const char *> cases[] = {
        {"मुंबई 19°04′N 72°52′E", "मुंबई एकोणीस अंश चार मिनिटे उत्तर बाहत्तर अंश बावन्न मिनिटे पूर्व"},
        {"19.07° N अक्षांश", "एकोणीस दशांश शून्य सात अंश उत्तर अक्षांश"},
        {"केंद्र 19.07°N 72.87°E", "केंद्र एकोणीस दशांश शून्य सात अंश उत्तर बाहत्तर दशांश आठ सात अंश पूर्व"},
        {"M6x40 स्क्रू वापरा.", "एम सहा बाय चाळीस स्क्रू वापरा."},
        {"लोकमान्य टिळक (23 जुलै 1856 – 1 ऑगस्ट 1920) हे स्वातंत्र्यसैनिक होते.",
         "लोकमान्य टिळक (तेवीस जुलै अठराशे छप्पन्न ते एक ऑगस्ट एकोणीसशे वीस) हे स्वातंत्र्यसैनिक होते."},
        {"अंतर 1.5 × 10⁸ किमी आहे", "अंतर एक दशांश पाच गुणिले दहा घात आठ किलोमीटर आहे"},
        {"घनता 365 व्यक्ती/चौ. किमी", "घनता तीनशे पासष्ट व्यक्ती प्रति चौरस किलोमीटर"},
        {"कोन 12°34′56″ आहे", "कोन बारा अंश चौतीस मिनिटे छप्पन्न सेकंद आहे"},
        {"12° 34′ 56″", "बारा अंश चौतीस मिनिटे छप्पन्न सेकंद"},
        {"19°04'30\"N", "एकोणीस अंश चार मिनिटे तीस सेकंद उत्तर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, TyreSizes) {
    // A tyre's width and height before its rim are no fraction; without the rim they stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"205/55 R16 टायर", "दोनशे पाच पंचावन्न आर सोळा टायर"},
        {"225/45ZR17", "दोनशे पंचवीस पंचेचाळीस झेड आर सतरा"},
        {"205/55", "दोनशे पाच बटे पंचावन्न"},
    };
    check(cases, "mr");
}

TEST(MrSentences, DaysOfTheMonth) {
    // A day and a month after a weekday or a date word are a date, not a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"शनिवार, 14/6 संध्याकाळी 7 वाजता", "शनिवार, चौदा जून संध्याकाळी सात वाजता"},
        {"दिनांक १४/०६ रोजी", "दिनांक चौदा जून रोजी"},
        {"शनिवार 14/13", "शनिवार चौदा बटे तेरा"},
    };
    check(cases, "mr");
}

TEST(MrSentences, LabelDatesOfAMonthAndAYear) {
    // A month and a year of this era or the last are a date; a thirteenth month stays a fraction, a
    // dot after one digit a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"वापरण्याची अंतिम तारीख 12/2027", "वापरण्याची अंतिम तारीख डिसेंबर दोन हजार सत्तावीस"},
        {"03.2027 पर्यंत वापरा", "मार्च दोन हजार सत्तावीस पर्यंत वापरा"},
        {"13/2027", "तेरा बटे दोन हजार सत्तावीस"},
        {"3.2027 मीटर", "तीन दशांश दोन शून्य दोन सात मीटर"},
    };
    check(cases, "mr");
}

TEST(MrSentences, SchoolMathematicsAndAirQuality) {
    // An x written onto a number is a letter, one apart between numbers is "by"; a map's scale is a
    // ratio, no clock time; pi, infinity and the units of air quality are read.
    const std::pair<const char *, const char *> cases[] = {
        {"f(x) = 2x + 1", "f(x) बरोबर दोन एक्स अधिक एक"},
        {"3/4 + 1/4 = 1", "पाऊण अधिक पाव बरोबर एक"},
        {"8 x 2 मीटर", "आठ बाय दोन मीटर"},
        {"१:५०,००० प्रमाणाचा नकाशा", "एकास पन्नास हजार प्रमाणाचा नकाशा"},
        {"1:25000 प्रमाणात", "एकास पंचवीस हजार प्रमाणात"},
        {"1:30 वाजता", "एक वाजून तीस मिनिटांनी"},
        {"π ≈ 3.14", "पाय सुमारे तीन दशांश एक चार"},
        {"x → ∞", "x → अनंत"},
        {"हवेत 40 µg/m³ धूलिकण", "हवेत चाळीस मायक्रोग्रॅम प्रति घन मीटर धूलिकण"},
        {"सौर प्रकल्प 5 GW क्षमतेचा", "सौर प्रकल्प पाच गिगावॉट क्षमतेचा"},
    };
    check(cases, "mr");
}

TEST(MrSentences, NumbersInParenthesesAfterALetter) {
    // A word ends before an opening parenthesis: the numbers of a point and of a function are read.
    const std::pair<const char *, const char *> cases[] = {
        {"बिंदू A(2, 3) वर", "बिंदू A(दोन, तीन) वर"},
        {"f(2) = 5", "f(दोन) बरोबर पाच"},
        {"gcd(12, 18) = 6", "gcd(बारा, अठरा) बरोबर सहा"},
    };
    check(cases, "mr");
}

TEST(MrSentences, RootsOfNumbers) {
    // A root sign before a number is read after it, as its square or cube root.
    const std::pair<const char *, const char *> cases[] = {
        {"√16 = 4", "सोळाचे वर्गमूळ बरोबर चार"},
        {"∛27 = 3", "सत्तावीसचे घनमूळ बरोबर तीन"},
        {"√1.44", "एक दशांश चार चारचे वर्गमूळ"},
        {"√1/2", "√1/2"},
    };
    check(cases, "mr");
}

// A bar code after its name is read digit by digit, not as one huge number.
TEST(MrSentences, BarCodesReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"EAN 8901234567890", "EAN आठ नऊ शून्य एक दोन तीन चार पाच सहा सात आठ नऊ शून्य"},
        {"GTIN: 4006381333931", "GTIN: चार शून्य शून्य सहा तीन आठ एक तीन तीन तीन नऊ तीन एक"},
        {"बारकोड EAN 8901234567890 पाहा.", "बारकोड EAN आठ नऊ शून्य एक दोन तीन चार पाच सहा सात आठ नऊ शून्य पाहा."},
    };
    check(cases, "mr");
}

// Half or a quarter of nothing is no साडे or सव्वा; formulas with subscripts; a quantity's
// letter before = is no Roman numeral; units of physics and the laboratory.
TEST(MrSentences, PhysicsAndChemistry) {
    const std::pair<const char *, const char *> cases[] = {
        {"t = 0.5 s", "t बरोबर शून्य दशांश पाच सेकंद"},
        {"0.25 h", "शून्य दशांश दोन पाच तास"},
        {"3.5 s", "साडे तीन सेकंद"},
        {"CO₂ उत्सर्जन", "सी ओ दोन उत्सर्जन"},
        {"2 H₂ + O₂ → 2 H₂O", "दोन एच दोन + ओ दोन → दोन एच दोन ओ"},
        {"100 µF", "शंभर मायक्रोफॅरड"},
        {"V = 12 V", "V बरोबर बारा व्होल्ट"},
        {"I = 2 A", "I बरोबर दोन अँपियर"},
        {"50 µL", "पन्नास मायक्रोलीटर"},
        {"1 atm", "एक वातावरण"},
    };
    check(cases, "mr");
}

// A plan's data and a dose per day, and a line's speed in bits per second.
TEST(MrSentences, PlansAndDosesPerDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"2GB/दिवस डेटा", "दोन गिगाबाइट प्रति दिवस डेटा"},
        {"1.5GB/day", "एक दशांश पाच गिगाबाइट प्रति दिवस"},
        {"कमाल 4 g/दिवस", "कमाल चार ग्रॅम प्रति दिवस"},
        {"100 Mbit/s", "शंभर मेगाबिट प्रति सेकंद"},
    };
    check(cases, "mr");
}

// A price per kilometre, litre, minute, gigabyte or month; units written short.
TEST(MrSentences, PricesPerUnitAndShortUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹10/किमी", "दहा रुपये प्रति किलोमीटर"},
        {"₹95/लिटर", "पंच्याण्णव रुपये प्रति लीटर"},
        {"इंजिन ऑइल 5W-30, 4 लिटर.", "इंजिन ऑइल पाच डब्ल्यू तीस, चार लीटर."},
        {"ऑइल 10W-40 वापरा", "ऑइल दहा डब्ल्यू चाळीस वापरा"},
        {"₹49/GB", "एकोणपन्नास रुपये प्रति गिगाबाइट"},
        {"₹299/month", "दोनशे नव्व्याण्णव रुपये प्रति महिना"},
        {"9.8 मी/से²", "नऊ दशांश आठ मीटर प्रति सेकंद वर्ग"},
        {"10 मिलि", "दहा मिलीलीटर"},
        // The rupee's word written after the amount keeps its spelling.
        {"टोमॅटो 40 रुपये/किलो", "टोमॅटो चाळीस रुपये प्रति किलो"},
        {"रुपये/डॉलर", "रुपये/डॉलर"},
    };
    check(cases, "mr");
}

// A comparison is said after the number; before a scale word, whose case would change, it
// stays.
TEST(MrSentences, ComparisonsWithSmallNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"p < 0.05", "p शून्य दशांश शून्य पाचपेक्षा कमी"},
        {"p < ०.०५ होते", "p शून्य दशांश शून्य पाचपेक्षा कमी होते"},
        {"x > 0", "x शून्यपेक्षा जास्त"},
        {"< 5", "पाचपेक्षा कमी"},
        {"> 100 लोक आले.", "शंभरपेक्षा जास्त लोक आले."},
        {"गुण >90!", "गुण नव्वदपेक्षा जास्त!"},
        {"< 5 लाख", "< पाच लाख"},
        {"√16", "सोळाचे वर्गमूळ"},
    };
    check(cases, "mr");
}

// An interest rate per year written p.a.
TEST(MrSentences, RatesPerAnnum) {
    const std::pair<const char *, const char *> cases[] = {
        {"8% p.a.", "आठ टक्के प्रति वर्ष"},
        {"व्याज 8.5% p.a. आहे", "व्याज आठ दशांश पाच टक्के प्रति वर्ष आहे"},
    };
    check(cases, "mr");
}

// A case ending on the scale word after an amount goes on the rupees.
TEST(MrSentences, ScaleWordsWithCaseEndings) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹5 लाखांचा निधी", "पाच लाख रुपयांचा निधी"},
        {"₹2 कोटींची मदत", "दोन कोटी रुपयांची मदत"},
        {"₹2.5 कोटींच्या", "दोन दशांश पाच कोटी रुपयांच्या"},
        {"₹50 हजारांचा", "पन्नास हजार रुपयांचा"},
        {"₹5 लाखांत", "पाच लाख रुपयांत"},
        {"₹5 लाख", "पाच लाख रुपये"},
    };
    check(cases, "mr");
}

// Half before a feminine noun of a dose or a serving takes the feminine form.
TEST(MrSentences, HalfBeforeAFeminineNoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"½ गोळी रात्री", "अर्धी गोळी रात्री"},
        {"½ वाटी", "अर्धी वाटी"},
        {"½ कप", "अर्धा कप"},
        // Written with a slash, and after a whole number as a mixed number.
        {"1/2 वाटी", "अर्धी वाटी"},
        {"१/२ गोळी", "अर्धी गोळी"},
        {"1 1/2 वाटी", "दीड वाटी"},
        {"2 ½ पोळी", "अडीच पोळी"},
        {"3 1/2 वाटी", "साडे तीन वाटी"},
        {"1/2 कप", "अर्धा कप"},
    };
    check(cases, "mr");
}

// "a ≠ b" is said with the relation after the second number.
TEST(MrSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "पाच तीनच्या बरोबर नाही"},
        {"जर 10 ≠ 12 तर", "जर दहा बाराच्या बरोबर नाही तर"},
        {"जर a ≠ b तर", "जर ए बीच्या बरोबर नाही तर"},
        {"x ≠ 3", "एक्स तीनच्या बरोबर नाही"},
        {"x ≠ 0", "एक्स शून्याच्या बरोबर नाही"},
        {"5 ≠ 1000", "पाच एक हजाराच्या बरोबर नाही"},
    };
    check(cases, "mr");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(MrSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ आणि 5×10³", "सहा दशांश शून्य दोन गुणिले दहा घात तेवीस आणि पाच गुणिले दहा घन"},
        {"1.6×10⁻¹⁹", "एक दशांश सहा गुणिले दहा घात उणे एकोणीस"},
        {"1.6×10⁻¹⁹ C", "एक दशांश सहा गुणिले दहा घात उणे एकोणीस कूलॉम"},
        {"3 × 10⁸ m/s", "तीन गुणिले दहा घात आठ मीटर प्रति सेकंद"},
        {"3/4 = 0.75", "पाऊण बरोबर शून्य दशांश सात पाच"},
        {"E=mc²", "ई बरोबर एम सी वर्ग"},
        {"y=x³", "वाय बरोबर एक्स घन"},
        {"id=5", "id=5"},
        {"जर x=3 तर y=5 होईल.", "जर एक्स बरोबर तीन तर वाय बरोबर पाच होईल."},
    };
    check(cases, "mr");
}

// The minus sign between spaced numbers is the minus of a sum, as is a hyphen or an en dash
// glued between the numbers of an equation.
TEST(MrSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "पाच वजा तीन"},
        {"10 − 3 − 2 उरले", "दहा वजा तीन वजा दोन उरले"},
        {"10-3=7", "दहा वजा तीन बरोबर सात"},
        {"10–3=7", "दहा वजा तीन बरोबर सात"},
        {"समीकरण x-3=7 आहे.", "समीकरण एक्स वजा तीन बरोबर सात आहे."},
        {"y − 2.5 = 4", "वाय वजा दोन दशांश पाच बरोबर चार"},
        {"2.5-1=1.5", "दोन दशांश पाच वजा एक बरोबर एक दशांश पाच"},
        {"20% − 5%", "वीस टक्के वजा पाच टक्के"},
    };
    check(cases, "mr");
}

// A solidus between spaced numbers of an equation is the division sign.
TEST(MrSentences, DivisionSlashInAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 / 2 = 5", "दहा भागिले दोन बरोबर पाच"},
        {"7.5 / 2.5 = 3", "सात दशांश पाच भागिले दोन दशांश पाच बरोबर तीन"},
        {"उत्तर: 100 / 4 = 25.", "उत्तर: शंभर भागिले चार बरोबर पंचवीस."},
    };
    check(cases, "mr");
}

// A run of marks after a number stays on it as one mark does; a dash keeps its blanks.
TEST(MrSentences, RunOfMarksAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"100%!!", "शंभर टक्के!!"},
        {"2024!!!", "दोन हजार चोवीस!!!"},
        {"5?!", "पाच?!"},
        {"5 km...", "पाच किलोमीटर..."},
        {"(5)!!", "(पाच)!!"},
        {"5 -- 6", "पाच -- सहा"},
    };
    check(cases, "mr");
}

// A year and the next one's last two digits with a slash are a fiscal year or a season,
// no fraction; two years further apart stay a fraction.
TEST(MrSentences, FiscalYearWithASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"FY 2023/24 में", "FY दोन हजार तेवीस ते चोवीस में"},
        {"2019/20", "दोन हजार एकोणीस ते वीस"},
        {"2023/25", "दोन हजार तेवीस बटे पंचवीस"},
        {"3/4", "पाऊण"},
    };
    check(cases, "mr");
}

// Four digits after a year word are a year; fewer stay a number.
TEST(MrSentences, YearAfterAYearWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"वर्ष 1947", "वर्ष एकोणीसशे सत्तेचाळीस"},
        {"साल 1857", "साल अठराशे सत्तावन्न"},
        {"वर्ष 5", "वर्ष पाच"},
    };
    check(cases, "mr");
}

// An equals sign after a number's unit or currency and before a number is read; without a
// number before the unit it stays.
TEST(MrSentences, EqualsAfterAUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 km = 1000 m", "एक किलोमीटर बरोबर एक हजार मीटर"},
        {"5 kg = 5000 g", "पाच किलोग्रॅम बरोबर पाच हजार ग्रॅम"},
        {"km = 5", "km = पाच"},
    };
    check(cases, "mr");
}

// A number glued to an emoji is read apart from it; a keycap's digit stays as written.
TEST(MrSentences, NumberBesideAnEmoji) {
    const std::pair<const char *, const char *> cases[] = {
        {"🔥100 लाइक्स", "🔥 शंभर लाइक्स"},
        {"100🔥", "शंभर 🔥"},
        {"❤️5", "❤️ पाच"},
        {"1️⃣", "1️⃣"},
    };
    check(cases, "mr");
}

// Two years joined by आणि, किंवा or व before a year word are both years; without the word, or
// for small numbers, they stay numbers.
TEST(MrSentences, TwoJoinedYears) {
    const std::pair<const char *, const char *> cases[] = {
        {"1914 आणि 1918 मध्ये", "एकोणीसशे चौदा आणि एकोणीसशे अठरा मध्ये"},
        {"1999 किंवा 2000 साली", "एकोणीसशे नव्व्याण्णव किंवा दोन हजार साली"},
        {"1962 व 1965 च्या युद्धात", "एकोणीसशे बासष्ट व एकोणीसशे पासष्ट च्या युद्धात"},
        {"1914 आणि 1918", "एक हजार नऊशे चौदा आणि एक हजार नऊशे अठरा"},
        {"5 आणि 6 मध्ये", "पाच आणि सहा मध्ये"},
    };
    check(cases, "mr");
}

// A number grouped in threes by a blank, a no-break, narrow no-break or thin space reads
// whole; four digits before a group stay two numbers.
TEST(MrSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"पगार 3 500 € दरमहा आहे.", "पगार तीन हजार पाचशे युरो दरमहा आहे."},
        {"किंमत 20\u00A0000 रुपये आहे.", "किंमत वीस हजार रुपये आहे."},
        {"1\u2009500\u2009000 लोक", "पंधरा लाख लोक"},
        {"1234 567", "एक हजार दोनशे चौतीस पाचशे सदुसष्ट"},
    };
    check(cases, "mr");
}

// A number right after a word and a dash is read, as after a blank.
TEST(MrSentences, NumberAfterAWordAndADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"तो—25 वर्षांचा", "तो — पंचवीस वर्षांचा"},
        {"अध्याय–3", "अध्याय – तीन"},
        {"सोम–शुक्र", "सोमवार ते शुक्रवार"},
    };
    check(cases, "mr");
}

// A times sign before a whole number counts times, as after it; between two numbers it is a
// product.
TEST(MrSentences, TimesSignBeforeANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"×10 झूम", "दहा पट झूम"},
        {"3×4", "तीन गुणिले चार"},
    };
    check(cases, "mr");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(MrSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"भारताने 50 षटकांत 287/6 धावा केल्या.", "भारताने पन्नास षटकांत सहा बाद दोनशे सत्त्याऐंशी धावा केल्या."},
        {"पेट्रोलचा दर ₹104.50 प्रति लिटर झाला.", "पेट्रोलचा दर एकशे चार रुपये पन्नास पैसे प्रति लिटर झाला."},
        {"पुण्यात 15 ऑगस्ट 2024 रोजी तापमान 32°C होते.", "पुण्यात पंधरा ऑगस्ट दोन हजार चोवीस रोजी तापमान बत्तीस अंश सेल्सिअस होते."},
        {"गाडी सकाळी 6:30 वाजता सुटेल.", "गाडी सकाळी सहा वाजून तीस मिनिटांनी सुटेल."},
        {"भारताने सामना 3-1 ने जिंकला.", "भारताने सामना तीन-एक ने जिंकला."},
        {"पेट्रोलच्या दरात 2.5% वाढ झाली.", "पेट्रोलच्या दरात दोन दशांश पाच टक्के वाढ झाली."},
        {"त्यांचा जन्म 1947 मध्ये झाला.", "त्यांचा जन्म एकोणीसशे सत्तेचाळीस मध्ये झाला."},
        {"जत्रा 10-12 मार्चदरम्यान भरेल.", "जत्रा दहा-बारा मार्चदरम्यान भरेल."},
        {"घर क्र. 24, सेक्टर 15, नवी मुंबई", "घर क्रमांक चोवीस, सेक्टर पंधरा, नवी मुंबई"},
        {"ही 21व्या शतकातील मोठी समस्या आहे.", "ही एकविसाव्या शतकातील मोठी समस्या आहे."},
        {"200 ग्रॅम साखर आणि ½ लिटर दूध घ्या.", "दोनशे ग्रॅम साखर आणि अर्धा लिटर दूध घ्या."},
        {"त्यांना 2.5 लाख मते मिळाली.", "त्यांना दोन दशांश पाच लाख मते मिळाली."},
        {"तिकीट ₹1,500 प्रति व्यक्ती आहे.", "तिकीट एक हजार पाचशे रुपये प्रति व्यक्ती आहे."},
        {"गेल्या 24 तासांत 40 मिमी पाऊस पडला.", "गेल्या चोवीस तासांत चाळीस मिलिमीटर पाऊस पडला."},
        {"दिनांक 05.03.2025 च्या पत्रानुसार", "दिनांक पाच मार्च दोन हजार पंचवीस च्या पत्रानुसार"},
        {"सकाळी 9 ते संध्याकाळी 5 पर्यंत", "सकाळी नऊ ते संध्याकाळी पाच पर्यंत"},
        {"त्याने 45 चेंडूंत 82 धावा केल्या.", "त्याने पंचेचाळीस चेंडूंत ब्याऐंशी धावा केल्या."},
        {"पुण्यात आज कमाल तापमान 38°C होते.", "पुण्यात आज कमाल तापमान अडतीस अंश सेल्सिअस होते."},
        {"गाडी सकाळी 6:45 वाजता सुटेल.", "गाडी सकाळी सहा वाजून पंचेचाळीस मिनिटांनी सुटेल."},
        {"पेट्रोलचा दर ₹106.31 प्रति लिटर आहे.", "पेट्रोलचा दर एकशे सहा रुपये एकतीस पैसे प्रति लिटर आहे."},
        {"तो परीक्षेत 1ला आला.", "तो परीक्षेत पहिला आला."},
        {"20व्या शतकात खूप बदल झाले.", "विसाव्या शतकात खूप बदल झाले."},
        {"पत्ता: घर क्र. 24, सेक्टर 15, नवी मुंबई.", "पत्ता: घर क्रमांक चोवीस, सेक्टर पंधरा, नवी मुंबई."},
        {"संमेलन 10-12 जानेवारी रोजी होईल.", "संमेलन दहा ते बारा जानेवारी रोजी होईल."},
        {"1990 च्या दशकात हे सुरू झाले.", "एकोणीसशे नव्वदच्या दशकात हे सुरू झाले."},
        {"पुण्यात आज कमाल तापमान 38°C नोंदवले गेले.", "पुण्यात आज कमाल तापमान अडतीस अंश सेल्सिअस नोंदवले गेले."},
        {"1 मे 1960 रोजी महाराष्ट्र राज्याची स्थापना झाली.", "एक मे एकोणीसशे साठ रोजी महाराष्ट्र राज्याची स्थापना झाली."},
        {"सभा सकाळी 10:30 वाजता सुरू होईल.", "सभा सकाळी दहा वाजून तीस मिनिटांनी सुरू होईल."},
        {"कांदा 30 रुपये किलो दराने विकला गेला.", "कांदा तीस रुपये किलो दराने विकला गेला."},
        {"रोहितने 45 चेंडूंत 78 धावा केल्या.", "रोहितने पंचेचाळीस चेंडूंत अठ्ठ्याहत्तर धावा केल्या."},
        {"2 वाट्या पीठ आणि 1 चमचा मीठ घ्या.", "दोन वाट्या पीठ आणि एक चमचा मीठ घ्या."},
        {"बँकेचा नफा 8.5% वाढला.", "बँकेचा नफा आठ दशांश पाच टक्के वाढला."},
        {"हा 21व्या शतकातील मोठा शोध आहे.", "हा एकविसाव्या शतकातील मोठा शोध आहे."},
        {"अर्ज दि. 15/06/2024 पर्यंत सादर करावेत.", "अर्ज दिनांक पंधरा जून दोन हजार चोवीस पर्यंत सादर करावेत."},
        {"परीक्षा 10 ते 15 एप्रिल दरम्यान होईल.", "परीक्षा दहा ते पंधरा एप्रिल दरम्यान होईल."},
        {"त्याने ₹2,50,000 कर्ज घेतले.", "त्याने दोन लाख पन्नास हजार रुपये कर्ज घेतले."},
        {"तो 3ऱ्या मजल्यावर राहतो.", "तो तिसऱ्या मजल्यावर राहतो."},
        {"मुंबईत 120 मिमी पाऊस झाला.", "मुंबईत एकशे वीस मिलिमीटर पाऊस झाला."},
        {"पुण्यात आज कमाल तापमान ३८ अंश सेल्सिअस होते.", "पुण्यात आज कमाल तापमान अडतीस अंश सेल्सिअस होते."},
        {"गाडी सकाळी ७.१५ वाजता सुटेल.", "गाडी सकाळी सात वाजून पंधरा मिनिटांनी सुटेल."},
        {"कांद्याचा भाव ₹ ४० प्रति किलो आहे.", "कांद्याचा भाव चाळीस रुपये प्रति किलो आहे."},
        {"भारताने सामना ३-१ ने जिंकला.", "भारताने सामना तीन-एक ने जिंकला."},
        {"१ मे १९६० रोजी महाराष्ट्राची स्थापना झाली.", "एक मे एकोणीसशे साठ रोजी महाराष्ट्राची स्थापना झाली."},
        {"५०० ग्रॅम साखर आणि २ वाट्या दूध घ्या.", "पाचशे ग्रॅम साखर आणि दोन वाट्या दूध घ्या."},
        {"महागाई दर ६.२% होता.", "महागाई दर सहा दशांश दोन टक्के होता."},
        {"त्याला स्पर्धेत २रा क्रमांक मिळाला.", "त्याला स्पर्धेत दुसरा क्रमांक मिळाला."},
        {"संपर्क: ९८२२०१२३४५", "संपर्क: नऊ आठ दोन दोन शून्य एक दोन तीन चार पाच"},
        {"घर क्र. १२, शिवाजी नगर, पुणे", "घर क्रमांक बारा, शिवाजी नगर, पुणे"},
        {"२१व्या शतकात मोठे बदल झाले.", "एकविसाव्या शतकात मोठे बदल झाले."},
        {"१०-१२ दिवसांत काम पूर्ण होईल.", "दहा-बारा दिवसांत काम पूर्ण होईल."},
        {"रु. ५०० दंड भरावा लागेल.", "पाचशे रुपये दंड भरावा लागेल."},
        {"दि. १५/०८/२०२४ रोजी सभा होईल.", "दिनांक पंधरा ऑगस्ट दोन हजार चोवीस रोजी सभा होईल."},
        {"मेळाव्याला १,२५,००० लोक आले.", "मेळाव्याला एक लाख पंचवीस हजार लोक आले."},
        {"रोहितने ४५ चेंडूंत ७८ धावा केल्या.", "रोहितने पंचेचाळीस चेंडूंत अठ्ठ्याहत्तर धावा केल्या."},
        {"दुकान सकाळी १० ते रात्री ९ पर्यंत उघडे असते.", "दुकान सकाळी दहा ते रात्री नऊ पर्यंत उघडे असते."},
        {"2023-24 आर्थिक वर्षात नफा वाढला.", "दोन हजार तेवीस-चोवीस आर्थिक वर्षात नफा वाढला."},
        {"पुण्यात आज कमाल तापमान 38 अंश सेल्सिअस होते.", "पुण्यात आज कमाल तापमान अडतीस अंश सेल्सिअस होते."},
        {"गाडी सकाळी 7:45 वाजता सुटेल.", "गाडी सकाळी सात वाजून पंचेचाळीस मिनिटांनी सुटेल."},
        {"भारताने 50 षटकांत 325/6 धावा केल्या.", "भारताने पन्नास षटकांत सहा बाद तीनशे पंचवीस धावा केल्या."},
        {"250 ग्रॅम साखर आणि 2 कप दूध घ्या.", "दोनशे पन्नास ग्रॅम साखर आणि दोन कप दूध घ्या."},
        {"योजनेवर ₹1,200 कोटी खर्च होतील.", "योजनेवर एक हजार दोनशे कोटी रुपये खर्च होतील."},
        {"15 ऑगस्ट 2024 रोजी ध्वजारोहण होईल.", "पंधरा ऑगस्ट दोन हजार चोवीस रोजी ध्वजारोहण होईल."},
        {"पावसाची शक्यता 60-70% आहे.", "पावसाची शक्यता साठ ते सत्तर टक्के आहे."},
        {"तापमान -2°C राहील.", "तापमान उणे दोन अंश सेल्सिअस राहील."},
        {"शहराची लोकसंख्या 1,24,000 आहे.", "शहराची लोकसंख्या एक लाख चोवीस हजार आहे."},
        {"भारताने 50 षटकांत 6 बाद 310 धावा केल्या.", "भारताने पन्नास षटकांत सहा बाद तीनशे दहा धावा केल्या."},
        {"गाडी सकाळी 7:15 वाजता सुटेल.", "गाडी सकाळी सात वाजून पंधरा मिनिटांनी सुटेल."},
        {"पत्ता: घर क्र. 45, शिवाजी नगर, पुणे - 411005", "पत्ता: घर क्रमांक पंचेचाळीस, शिवाजी नगर, पुणे चार एक एक शून्य शून्य पाच"},
        {"पावसाची शक्यता 60% आहे.", "पावसाची शक्यता साठ टक्के आहे."},
        {"रु. 500 दंड आकारला जाईल.", "पाचशे रुपये दंड आकारला जाईल."},
        {"सामना संध्याकाळी 7:30 वाजता सुरू होईल.", "सामना संध्याकाळी सात वाजून तीस मिनिटांनी सुरू होईल."},
        {"पुण्यात कमाल तापमान 38°C राहील.", "पुण्यात कमाल तापमान अडतीस अंश सेल्सिअस राहील."},
        {"कांदे ₹30 प्रति किलो दराने विकले जात आहेत.", "कांदे तीस रुपये प्रति किलो दराने विकले जात आहेत."},
        {"250 ग्रॅम साखर आणि 2 चमचे तूप घाला.", "दोनशे पन्नास ग्रॅम साखर आणि दोन चमचे तूप घाला."},
        {"परीक्षा 15 मार्च 2025 पासून सुरू होईल.", "परीक्षा पंधरा मार्च दोन हजार पंचवीस पासून सुरू होईल."},
        {"कंपनीचा नफा 12.5% वाढला.", "कंपनीचा नफा बारा दशांश पाच टक्के वाढला."},
        {"ही 21 व्या शतकातील घटना आहे.", "ही एकविसाव्या शतकातील घटना आहे."},
        {"गाडी सकाळी 6:15 वाजता फलाट क्र. 3 वरून सुटेल.",
         "गाडी सकाळी सहा वाजून पंधरा मिनिटांनी फलाट क्रमांक तीन वरून सुटेल."},
        {"औषध दिवसातून 2 वेळा 5 ml घ्यावे.", "औषध दिवसातून दोन वेळा पाच मिलीलीटर घ्यावे."},
        {"1960 मध्ये महाराष्ट्र राज्याची स्थापना झाली.", "एकोणीसशे साठ मध्ये महाराष्ट्र राज्याची स्थापना झाली."},
        {"मुंबईने चेन्नईला 3-1 ने हरवले.", "मुंबईने चेन्नईला तीन-एक ने हरवले."},
        {"शिबिर 5 ते 7 एप्रिल दरम्यान होईल.", "शिबिर पाच ते सात एप्रिल दरम्यान होईल."},
    };
    check(cases, "mr");
}

TEST(MrSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"शाळा 15 ऑगस्ट 2025 रोजी बंद राहील.", "शाळा पंधरा ऑगस्ट दोन हजार पंचवीस रोजी बंद राहील."},
        {"इयत्ता 10 वीची परीक्षा 3 मार्चपासून सुरू होईल.", "इयत्ता दहावीची परीक्षा तीन मार्चपासून सुरू होईल."},
        {"पालक सभा शनिवारी सकाळी 10:30 वाजता होईल.", "पालक सभा शनिवारी सकाळी दहा वाजून तीस मिनिटांनी होईल."},
        {"वडापाव ₹20, मिसळ पाव ₹70.", "वडापाव वीस रुपये, मिसळ पाव सत्तर रुपये."},
        {"आपल्या खात्यात ₹12,500.50 जमा झाले.", "आपल्या खात्यात बारा हजार पाचशे रुपये पन्नास पैसे जमा झाले."},
        {"व्याजदर 7.5% आहे.", "व्याजदर सात दशांश पाच टक्के आहे."},
        {"गाडी क्रमांक 11301 रात्री 8:05 वाजता सुटेल.", "गाडी क्रमांक एक एक तीन शून्य एक रात्री आठ वाजून पाच मिनिटांनी सुटेल."},
        {"निव्वळ वजन 500 ग्रॅम.", "निव्वळ वजन पाचशे ग्रॅम."},
        {"कमाल किरकोळ किंमत ₹45.", "कमाल किरकोळ किंमत पंचेचाळीस रुपये."},
        {"शुल्क 31 जुलैपर्यंत भरावे.", "शुल्क एकतीस जुलैपर्यंत भरावे."},
        {"एकूण 25-30 विद्यार्थी.", "एकूण पंचवीस-तीस विद्यार्थी."},
        {"पुणे 411001", "पुणे चार एक एक शून्य शून्य एक"},
        {"किंमत ₹2.50ला आहे.", "किंमत दोन रुपये पन्नास पैशांना आहे."},
        {"हा पेन ₹500चा आहे.", "हा पेन पाचशे रुपयांचा आहे."},
        {"₹10,000पर्यंत कर्ज मिळेल.", "दहा हजार रुपयांपर्यंत कर्ज मिळेल."},
        {"₹1ला एक गोळी.", "एक रुपयाला एक गोळी."},
        {"या लेन्सचे अपर्चर f/2.8 आहे.", "या लेन्सचे अपर्चर एफ दोन दशांश आठ आहे."},
        {"तो +0:42 मागे राहिला.", "तो प्लस बेचाळीस सेकंद मागे राहिला."},
        {"तो +1:01:05 मागे होता.", "तो प्लस एक तास एक मिनिट पाच सेकंद मागे होता."},
        {"सोलर सिस्टीम 5 kWp ची आहे.", "सोलर सिस्टीम पाच किलोवॉट पीक ची आहे."},
        {"वाइन ₹650/ग्लास", "वाइन सहाशे पन्नास रुपये प्रति ग्लास"},
        {"₹1,200/बाटली", "एक हजार दोनशे रुपये प्रति बाटली"},
        {"A/c XX7890 मध्ये", "अकाउंट एक्स एक्स सात आठ नऊ शून्य मध्ये"},
        {"10,000-15,000 लोक आले.", "दहा हजार ते पंधरा हजार लोक आले."},
        {"500-25000 लोक", "पाचशे ते पंचवीस हजार लोक"},
    };
    check(cases, "mr");
}

}  // namespace
