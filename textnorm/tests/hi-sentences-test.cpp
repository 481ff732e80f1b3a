// Hindi texts through the C interface: cardinals across the number-word rules, grouped
// numbers, decimals, fractions, ordinals, listed words, telephone numbers, plain words
// and the spacing of punctuation.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

// Each reading derived by hand from the number-word rules: the digit words, the words of
// 10 to 99, सौ for three digits, then हज़ार, लाख, करोड़, अरब, खरब, नील, पद्म and शंख for each
// further pair of digits, leading zeros of a lower part skipped.
TEST(HiSentences, CardinalsCrossEveryNumberWordRule) {
    const std::pair<const char *, const char *> cases[] = {
        {"0", "शून्य"},
        {"7", "सात"},
        {"15", "पंद्रह"},
        {"१५", "पंद्रह"},
        {"99", "निन्यानबे"},
        {"100", "एक सौ"},
        {"105", "एक सौ पाँच"},
        {"115", "एक सौ पंद्रह"},
        {"1000", "एक हज़ार"},
        {"1005", "एक हज़ार पाँच"},
        {"1234", "एक हज़ार दो सौ चौंतीस"},
        {"25000", "पच्चीस हज़ार"},
        {"100000", "एक लाख"},
        {"1234567", "बारह लाख चौंतीस हज़ार पाँच सौ सड़सठ"},
        {"10000000", "एक करोड़"},
        {"250000000", "पच्चीस करोड़"},
        {"1000000000", "एक अरब"},
        {"100000000000", "एक खरब"},
        {"10000000000000", "एक नील"},
        {"1000000000000000", "एक पद्म"},
        {"100000000000000000", "एक शंख"},
        {"1000000000000000000", "दस शंख"},
        {"२०२४", "दो हज़ार चौबीस"},
        {"05", "शून्य पाँच"},
    };
    check(cases, "hi");
}

TEST(HiSentences, SignedGroupedAndDecimalNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"-5", "ऋणात्मक पाँच"},
        {"~ 5", "लगभग पाँच"},
        {"± 2", "धन या ऋण दो"},
        {"§ 5", "धारा पाँच"},
        {"1,00,000", "एक लाख"},
        {"100,000", "एक लाख"},
        {"१,२३४", "एक हज़ार दो सौ चौंतीस"},
        {"जनसंख्या 12,34,567 है", "जनसंख्या बारह लाख चौंतीस हज़ार पाँच सौ सड़सठ है"},
        {"1.5", "एक दशमलव पाँच"},
        {"1.2.3", "एक दशमलव दो दशमलव तीन"},
        // A grouped whole part before the decimal point.
        {"1,234.56", "एक हज़ार दो सौ चौंतीस दशमलव पाँच छह"},
        {"कुल 12,34,567.89 किलो", "कुल बारह लाख चौंतीस हज़ार पाँच सौ सड़सठ दशमलव आठ नौ किलो"},
    };
    check(cases, "hi");
}

TEST(HiSentences, FractionsAndOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"1/2", "आधा"},
        {"३/४", "तीन चौथाई"},
        {"1½", "डेढ़"},
        {"२ १/२", "ढाई"},
        {"2 ¾", "पौने तीन"},
        {"2 1/2", "ढाई"},
        {"12 1/2 किलो", "साढ़े बारह किलो"},
        {"2 1/4", "सवा दो"},
        {"2 3/4", "पौने तीन"},
        {"3/7", "तीन बटा सात"},
        {"2 3/5", "दो और तीन बटा पाँच"},
        {"5⅓", "पाँच और एक बटा तीन"},
        {"१ला", "पहला"},
        {"1st", "फ़र्स्ट"},
        {"21st", "इक्कीसवां"},
        {"50th", "पचासवां"},
        {"5 st", "पाँच स्टोन"},
        {"5वां", "पाँचवां"},
        {"5वे", "पाँचवें"},
        {"5वाँ", "पाँचवां"},
    };
    check(cases, "hi");
}

// The oblique masculine forms of the irregular ordinals; the verb थे apart from a number stays.
TEST(HiSentences, ObliqueIrregularOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"वह 3रे स्थान पर रहा", "वह तीसरे स्थान पर रहा"},
        {"2रे दिन", "दूसरे दिन"},
        {"1ले", "पहले"},
        {"४थे", "चौथे"},
        {"6ठे", "छठे"},
        {"वे 4 थे", "वे चार थे"},
    };
    check(cases, "hi");
}

// The endings वां, वीं and वें written apart from the number make it an ordinal all the same;
// the pronoun वे stays a word.
TEST(HiSentences, OrdinalEndingsWrittenApart) {
    const std::pair<const char *, const char *> cases[] = {
        {"वह 10 वीं कक्षा में है।", "वह दसवीं कक्षा में है।"},
        {"21 वीं सदी", "इक्कीसवीं सदी"},
        {"उसका 25 वां जन्मदिन", "उसका पच्चीसवां जन्मदिन"},
        {"5 वें स्थान पर", "पाँचवें स्थान पर"},
        {"5 वे लोग", "पाँच वे लोग"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ListedWordsAndInitials) {
    const std::pair<const char *, const char *> cases[] = {
        {"डॉ. शर्मा आए", "डॉक्टर शर्मा आए"},
        {"भारत vs ऑस्ट्रेलिया, 14 जनवरी", "भारत बनाम ऑस्ट्रेलिया, चौदह जनवरी"},
        {"भारत vs. ऑस्ट्रेलिया", "भारत बनाम ऑस्ट्रेलिया"},
        {"राम & श्याम", "राम और श्याम"},
        {"™", "ट्रेडमार्क"},
        {"U.S.A.", "USA"},
        {"U. S. A.", "USA"},
    };
    check(cases, "hi");
}

TEST(HiSentences, TelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"+91 9876543210", "प्लस नौ एक नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"09876543210", "शून्य नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"मोबाइल नंबर 9876543210", "मोबाइल नंबर नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"9876543210 123", "नौ आठ सात छह पाँच चार तीन दो एक शून्य एक दो तीन"},
        {"पिन कोड 110001", "पिन कोड एक एक शून्य शून्य शून्य एक"},
        // A train number after एक्सप्रेस, मेल or ट्रेन संख्या; a count after ट्रेन or गाड़ी stays a cardinal.
        {"राजधानी एक्सप्रेस 12301 समय पर है।", "राजधानी एक्सप्रेस एक दो तीन शून्य एक समय पर है।"},
        {"ट्रेन संख्या 12951 प्लेटफॉर्म 3 पर आएगी।", "ट्रेन संख्या एक दो नौ पाँच एक प्लेटफॉर्म तीन पर आएगी।"},
        {"पंजाब मेल 12137 देर से चल रही है।", "पंजाब मेल एक दो एक तीन सात देर से चल रही है।"},
        {"ट्रेन में 15000 लोग थे।", "ट्रेन में पंद्रह हज़ार लोग थे।"},
        {"पुरानी गाड़ी 45000 रुपये में बिकी।", "पुरानी गाड़ी पैंतालीस हज़ार रुपये में बिकी।"},
        {"1234 कार्ड", "एक दो तीन चार कार्ड"},
        {"(011) 23456789", "शून्य एक एक दो तीन चार पाँच छह सात आठ नौ"},
        // A tracking or an order number of eight digits or more after नंबर; fewer stay cardinals.
        {"ट्रैकिंग नंबर 123456789012 है।", "ट्रैकिंग नंबर एक दो तीन चार पाँच छह सात आठ नौ शून्य एक दो है।"},
        {"ऑर्डर नंबर 12345678", "ऑर्डर नंबर एक दो तीन चार पाँच छह सात आठ"},
        {"आपकी खाता संख्या 123456789012 में ₹500 जमा हुए।",
         "आपकी खाता संख्या एक दो तीन चार पाँच छह सात आठ नौ शून्य एक दो में पाँच सौ रुपए जमा हुए।"},
        {"खाता संख्या 12", "खाता संख्या बारह"},
        {"खाता नं. 1234567890 है।", "खाता नंबर एक दो तीन चार पाँच छह सात आठ नौ शून्य है।"},
        {"आपका PNR 4521367890 है।", "आपका PNR चार पाँच दो एक तीन छह सात आठ नौ शून्य है।"},
        {"आधार 1234 5678 9012 है।", "आधार एक दो तीन चार पाँच छह सात आठ नौ शून्य एक दो है।"},
        {"कार्ड नंबर 1234 5678 9012 3456 है।", "कार्ड नंबर एक दो तीन चार पाँच छह सात आठ नौ शून्य एक दो तीन चार पाँच छह है।"},
        {"1234 5678", "एक हज़ार दो सौ चौंतीस पाँच हज़ार छह सौ अठहत्तर"},
        {"मकान नं. 12 में", "मकान नंबर बारह में"},
        {"रोल नं. 240517 है।", "रोल नंबर दो चार शून्य पाँच एक सात है।"},
        {"पंजीकरण संख्या 240517 है।", "पंजीकरण संख्या दो चार शून्य पाँच एक सात है।"},
        {"वि. सं. 2080 में", "वि. सं. दो हज़ार अस्सी में"},
        {"नंबर 1234567", "नंबर बारह लाख चौंतीस हज़ार पाँच सौ सड़सठ"},
        {"कुल 123456789012", "कुल एक खरब तेईस अरब पैंतालीस करोड़ सड़सठ लाख नवासी हज़ार बारह"},
    };
    check(cases, "hi");
}

// A bare run of ten digits that starts with 6 to 9 is a mobile number; other first digits, a
// round amount and eleven digits stay cardinals.
TEST(HiSentences, BareMobileNumbersReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"9876543210", "नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"९८७६५४३२१०", "नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"संपर्क: 9876543210, 9123456789", "संपर्क: नौ आठ सात छह पाँच चार तीन दो एक शून्य, नौ एक दो तीन चार पाँच छह सात आठ नौ"},
        {"98765 43210", "नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"9000000001", "नौ शून्य शून्य शून्य शून्य शून्य शून्य शून्य शून्य एक"},
        {"7000000000", "सात अरब"},
        {"5876543210", "पाँच अरब सत्तासी करोड़ पैंसठ लाख तैंतालीस हज़ार दो सौ दस"},
        {"98765432101", "अट्ठानबे अरब छिहत्तर करोड़ चौवन लाख बत्तीस हज़ार एक सौ एक"},
    };
    check(cases, "hi");
}

// A toll-free number in groups is read digit by digit; a range of years is not one.
TEST(HiSentences, TollFreeNumbersReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"हेल्पलाइन 1800-180-1551 पर कॉल करें।", "हेल्पलाइन एक आठ शून्य शून्य एक आठ शून्य एक पाँच पाँच एक पर कॉल करें।"},
        {"1800 11 4000", "एक आठ शून्य शून्य एक एक चार शून्य शून्य शून्य"},
        {"1860 500 1243", "एक आठ छह शून्य पाँच शून्य शून्य एक दो चार तीन"},
        {"हेल्पलाइन नंबर 1800-180-1551 है।", "हेल्पलाइन नंबर एक आठ शून्य शून्य एक आठ शून्य एक पाँच पाँच एक है।"},
        {"टोल फ्री नंबर 1800 11 4000 पर कॉल करें।",
         "टोल फ्री नंबर एक आठ शून्य शून्य एक एक चार शून्य शून्य शून्य पर कॉल करें।"},
        {"1800-2000", "अठारह सौ से दो हज़ार"},
    };
    check(cases, "hi");
}

TEST(HiSentences, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 अगस्त 2020", "पंद्रह अगस्त दो हज़ार बीस"},
        {"अगस्त 2020", "अगस्त दो हज़ार बीस"},
        {"05 अगस्त, 2020", "पाँच अगस्त दो हज़ार बीस"},
        {"15-08-2020", "पंद्रह अगस्त दो हज़ार बीस"},
        {"2020-08-15", "पंद्रह अगस्त दो हज़ार बीस"},
        {"दिनांक 2026/12/29 को", "दिनांक उनतीस दिसंबर दो हज़ार छब्बीस को"},
        {"15/08-2020", "पंद्रह अगस्त दो हज़ार बीस"},
        {"1990 में", "उन्नीस सौ नब्बे में"},
        {"सन् 1990 में", "सन् उन्नीस सौ नब्बे में"},
        {"उन्नीस सौ पचास", "उन्नीस सौ पचास"},
        {"1990-2000", "उन्नीस सौ नब्बे से दो हज़ार"},
        {"1990s", "उन्नीस सौ नब्बे का दशक"},
        {"90s", "नब्बे का दशक"},
        {"20वीं सदी", "बीसवीं सदी"},
        {"500 ई.पू.", "पाँच सौ ईसा पूर्व"},
        {"1990 ई॰ पू॰", "उन्नीस सौ नब्बे ईसा पूर्व"},
        {"1446 हिजरी में", "चौदह सौ छियालीस हिजरी में"},
        {"1446 हि.", "चौदह सौ छियालीस हिजरी"},
    };
    check(cases, "hi");
}

// A postposition written onto a year reads as the one written apart; an ordinal ending makes
// no year.
TEST(HiSentences, AYearWithAPostpositionWrittenOnIt) {
    const std::pair<const char *, const char *> cases[] = {
        {"1947में आज़ादी मिली।", "उन्नीस सौ सैंतालीस में आज़ादी मिली।"},
        {"1857की क्रांति", "अठारह सौ सत्तावन की क्रांति"},
        {"१९४७से", "उन्नीस सौ सैंतालीस से"},
        {"2020तक", "दो हज़ार बीस तक"},
        {"1947वें", "एक हज़ार नौ सौ सैंतालीसवें"},
    };
    check(cases, "hi");
}

// So does one written onto a grouped number; a word that only begins like a postposition is
// no postposition.
TEST(HiSentences, AGroupedNumberWithAPostpositionWrittenOnIt) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,500में खरीदा।", "एक हज़ार पाँच सौ में खरीदा।"},
        {"15,000की कमाई", "पंद्रह हज़ार की कमाई"},
        {"(1,50,000से ज़्यादा)", "(एक लाख पचास हज़ार से ज़्यादा)"},
        {"2,000तक", "दो हज़ार तक"},
        {"1,500 में", "एक हज़ार पाँच सौ में"},
    };
    check(cases, "hi");
}

TEST(HiSentences, DecadesBeforeAPostpositionTakeKe) {
    const std::pair<const char *, const char *> cases[] = {
        {"1990s में", "उन्नीस सौ नब्बे के दशक में"},
        {"1980s का संगीत", "उन्नीस सौ अस्सी के दशक का संगीत"},
        {"90s से", "नब्बे के दशक से"},
        {"1990s से 2000s तक", "उन्नीस सौ नब्बे के दशक से दो हज़ार के दशक तक"},
        {"1990s, फिर", "उन्नीस सौ नब्बे का दशक, फिर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RangesKeepTheirPostpositionAndSmallOnesAreNoDates) {
    const std::pair<const char *, const char *> cases[] = {
        {"2010-2015 के बीच", "दो हज़ार दस से दो हज़ार पंद्रह के बीच"},
        {"1990-2000 में", "उन्नीस सौ नब्बे से दो हज़ार में"},
        {"१९९०–२००० तक", "उन्नीस सौ नब्बे से दो हज़ार तक"},
        {"2010-15 के बीच", "दो हज़ार दस से पंद्रह के बीच"},
        {"5-7 दिन", "पाँच-सात दिन"},
        {"वह 2-3 घंटे रुका", "वह दो-तीन घंटे रुका"},
        {"15-08 को", "पंद्रह अगस्त को"},
        {"05-07 को", "पाँच जुलाई को"},
        {"5-अगस्त", "पाँच अगस्त"},
    };
    check(cases, "hi");
}

// Days before a month name are a range of dates, read with से also when the first has one
// digit; small numbers before another word keep the hyphen.
TEST(HiSentences, DayRangesBeforeAMonthReadWithSe) {
    const std::pair<const char *, const char *> cases[] = {
        {"मेला 9-12 मार्च को लगेगा।", "मेला नौ से बारह मार्च को लगेगा।"},
        {"1-5 जनवरी तक", "एक से पाँच जनवरी तक"},
        {"1–3 अप्रैल", "एक से तीन अप्रैल"},
        {"10-15 मार्च", "दस से पंद्रह मार्च"},
        {"5-7 दिन", "पाँच-सात दिन"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"1:30", "डेढ़"},
        {"२:३०", "ढाई"},
        {"३:४५", "पौने चार"},
        {"3:45", "तीन बजकर पैंतालीस मिनट"},
        {"3:00", "तीन बजे"},
        {"10:30", "साढ़े दस"},
        {"१:१५", "सवा एक"},
        {"01:30", "एक बजकर तीस मिनट"},
        {"12:30:45", "बारह बजकर तीस मिनट पैंतालीस सेकंड"},
        {"वह 5:15 पर आया", "वह सवा पाँच पर आया"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ClockTimesSayTheFollowingBajeOnce) {
    const std::pair<const char *, const char *> cases[] = {
        {"वह 10:00 बजे आया।", "वह दस बजे आया।"},
        {"१२:०० बजे", "बारह बजे"},
        {"बैठक 10:30 बजे है", "बैठक साढ़े दस बजे है"},
        {"७:१५ बजे", "सवा सात बजे"},
        {"९:४५ बजे", "पौने दस बजे"},
        {"१२:४५ बजे", "पौने एक बजे"},
        {"११:४५ बजे", "पौने बारह बजे"},
        {"1:30 बजे, फिर", "डेढ़ बजे, फिर"},
        {"10:00 बजकर", "दस बजे बजकर"},
        {"वह 10 बजे आया", "वह दस बजे आया"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ClockTimesInHoursAndMinutesDropTheFollowingBaje) {
    const std::pair<const char *, const char *> cases[] = {
        {"बैठक 9:20 बजे शुरू हुई", "बैठक नौ बजकर बीस मिनट शुरू हुई"},
        {"९:२० बजे तक", "नौ बजकर बीस मिनट तक"},
        {"ट्रेन 6:45 बजे चलेगी", "ट्रेन छह बजकर पैंतालीस मिनट चलेगी"},
        {"12:30:45 बजे", "बारह बजकर तीस मिनट पैंतालीस सेकंड"},
        {"9:20 बजेगा", "नौ बजकर बीस मिनट बजेगा"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RomanNumeralsInContext) {
    const std::pair<const char *, const char *> cases[] = {
        {"अध्याय XIV", "अध्याय चौदह"},
        {"XIV अध्याय", "चौदह अध्याय"},
        {"XIV-अध्याय", "चौदह अध्याय"},
        {"विश्व युद्ध II", "विश्व युद्ध दो"},
        {"IIरा", "दूसरा"},
        {"Vवाँ", "पाँचवां"},
        {"Vवे", "पाँचवें"},
        {"XIVवां अध्याय", "चौदहवां अध्याय"},
        {"XIV", "XIV"},
        // C beside a word is a letter; X after a class is ten.
        {"विटामिन C की कमी", "विटामिन C की कमी"},
        {"USB-C पोर्ट", "USB-C पोर्ट"},
        {"ग्रेड C मिला", "ग्रेड C मिला"},
        {"कक्षा X में", "कक्षा दस में"},
    };
    check(cases, "hi");
}

// After a king's, queen's or pope's name the numeral is an ordinal; other words keep the
// cardinal, and the words after the numeral stay as written.
TEST(HiSentences, RegnalNumeralsAfterANameAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"एलिज़ाबेथ II का निधन हुआ।", "एलिज़ाबेथ द्वितीय का निधन हुआ।"},
        {"राजा चार्ल्स III ने कहा", "राजा चार्ल्स तृतीय ने कहा"},
        {"हेनरी VIII की छह पत्नियाँ थीं।", "हेनरी अष्टम की छह पत्नियाँ थीं।"},
        {"पोप जॉन पॉल II आए।", "पोप जॉन पॉल द्वितीय आए।"},
        {"चंद्रगुप्त II", "चंद्रगुप्त द्वितीय"},
        {"पेशवा बाजीराव I ने", "पेशवा बाजीराव प्रथम ने"},
        {"पीटर I", "पीटर प्रथम"},
        {"लुई XIV फ्रांस का राजा था।", "लुई चौदहवां फ्रांस का राजा था।"},
        {"महारानी एलिज़ाबेथ II, ब्रिटेन की रानी।", "महारानी एलिज़ाबेथ द्वितीय, ब्रिटेन की रानी।"},
        {"अध्याय XIV में चार्ल्स II", "अध्याय चौदह में चार्ल्स द्वितीय"},
        {"विश्व युद्ध II में", "विश्व युद्ध दो में"},
    };
    check(cases, "hi");
}

// The /- that closes a written amount is not said.
TEST(HiSentences, AmountsClosedBySlashDash) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500/- मात्र", "पाँच सौ रुपए मात्र"},
        {"Rs.500/-", "पाँच सौ रुपए"},
        {"शुल्क ₹100/-।", "शुल्क एक सौ रुपए।"},
        {"Rs. 1,500/-", "एक हज़ार पाँच सौ रुपए"},
    };
    check(cases, "hi");
}

TEST(HiSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500", "पाँच सौ रुपए"},
        {"500₹", "पाँच सौ रुपए"},
        {"₹ 500", "पाँच सौ रुपए"},
        {"₹1", "एक रुपया"},
        {"INR 500", "पाँच सौ रुपए"},
        {"$1.50", "एक डॉलर पचास सेंट"},
        {"₹0.50", "पचास पैसे"},
        {"$2.505", "दो दशमलव पाँच शून्य पाँच डॉलर"},
        {"€3.5k", "तीन दशमलव पाँच हज़ार यूरो"},
        {"₹5 लाख", "पाँच लाख रुपए"},
        {"वेतन: ₹8 LPA", "वेतन: प्रति वर्ष आठ लाख रुपए"},
        {"CTC Rs 8.5 LPA.", "CTC प्रति वर्ष आठ दशमलव पाँच लाख रुपए."},
        {"वेतन ₹8-10 LPA है।", "वेतन प्रति वर्ष आठ से दस लाख रुपए है।"},
        {"CTC: 12.5 LPA तक", "CTC: प्रति वर्ष बारह दशमलव पाँच लाख तक"},
        {"कीमत ₹8-10 लाख", "कीमत आठ से दस लाख रुपए"},
        {"इंजन 1197 cc का है।", "इंजन एक हज़ार एक सौ सत्तानबे सीसी का है।"},
        {"1.5L इंजन, 115 PS", "एक दशमलव पाँच लीटर इंजन, एक सौ पंद्रह पीएस"},
        {"ग्लूकोज 5.6 mmol/L (सामान्य 3.9-5.5)",
         "ग्लूकोज पाँच दशमलव छह मिलीमोल प्रति लीटर (सामान्य तीन दशमलव नौ से पाँच दशमलव पाँच)"},
        {"TSH 0.4 - 4.0 है।", "TSH शून्य दशमलव चार से चार दशमलव शून्य है।"},
        {"केस नं. 123/2023 की सुनवाई", "केस नंबर एक सौ तेईस बटा दो हज़ार तेईस की सुनवाई"},
        {"ट्रेन 12951 प्लेटफ़ॉर्म नं. 3 से छूटेगी।", "ट्रेन एक दो नौ पाँच एक प्लेटफ़ॉर्म नंबर तीन से छूटेगी।"},
        {"₹10-20", "दस से बीस रुपए"},
        {"₹10 - $20", "दस रुपए से बीस डॉलर"},
        {"-₹50/kg", "ऋणात्मक पचास रुपए प्रति किलोग्राम"},
        {"RUB 2.50", "दो रूबल पचास कोपेक"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RupeeAbbreviationsAndCompoundQuantities) {
    const std::pair<const char *, const char *> cases[] = {
        {"रु. 200 का नोट", "दो सौ रुपए का नोट"},
        {"उसने रु.500 दिए", "उसने पाँच सौ रुपए दिए"},
        {"रु 50 लाख", "पचास लाख रुपए"},
        {"रू. 1", "एक रुपया"},
        {"200 रु. का", "दो सौ रुपए का"},
        {"रु. 1,50,000 दिए", "एक लाख पचास हज़ार रुपए दिए"},
        {"रुपये 200, रुकिए", "रुपये दो सौ, रुकिए"},
        {"बजट ₹5 लाख करोड़ का है", "बजट पाँच लाख करोड़ रुपए का है"},
        {"₹1.5 हज़ार करोड़", "एक दशमलव पाँच हज़ार करोड़ रुपए"},
        {"रु. 5 लाख करोड़", "पाँच लाख करोड़ रुपए"},
        {"₹10 हजार", "दस हजार रुपए"},
        {"$5 मिलियन", "पाँच मिलियन डॉलर"},
        {"$2.5 बिलियन का", "दो दशमलव पाँच बिलियन डॉलर का"},
    };
    check(cases, "hi");
}

TEST(HiSentences, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 km", "पाँच किलोमीटर"},
        {"5kg", "पाँच किलोग्राम"},
        {"15%", "पंद्रह प्रतिशत"},
        // A temperature below zero is said with माइनस, a bare number with ऋणात्मक.
        {"-5 °C", "माइनस पाँच डिग्री सेल्सियस"},
        {"तापमान -2°C रहेगा।", "तापमान माइनस दो डिग्री सेल्सियस रहेगा।"},
        {"तापमान 34°सेल्सियस।", "तापमान चौंतीस डिग्री सेल्सियस।"},
        {"−0.5℃ पर", "माइनस शून्य दशमलव पाँच डिग्री सेल्सियस पर"},
        {"रात का तापमान -2 डिग्री सेल्सियस रहा।", "रात का तापमान माइनस दो डिग्री सेल्सियस रहा।"},
        {"-1.5 डिग्री पर", "माइनस एक दशमलव पाँच डिग्री पर"},
        {"-10 kg", "ऋणात्मक दस किलोग्राम"},
        {"2.5 m²", "दो दशमलव पाँच वर्ग मीटर"},
        {"1.5 hr", "डेढ़ घंटा"},
        {"३.७५hr", "पौने चार घंटा"},
        {"5-10 km", "पाँच से दस किलोमीटर"},
        {"100 km/h", "एक सौ किलोमीटर प्रति घंटा"},
        {"2x3", "दो बाई तीन"},
        {"5yr", "पाँच साल"},
    };
    check(cases, "hi");
}

// The unit after the last side of a size is read with it.
TEST(HiSentences, SizesTakeTheUnitAfterTheirLastSide) {
    const std::pair<const char *, const char *> cases[] = {
        {"आकार 30x40 cm है", "आकार तीस बाई चालीस सेंटीमीटर है"},
        {"कमरा 12X10 m का है", "कमरा बारह बाई दस मीटर का है"},
        {"2x3 kg", "दो बाई तीन किलोग्राम"},
        {"1920x1080", "एक हज़ार नौ सौ बीस बाई एक हज़ार अस्सी"},
    };
    check(cases, "hi");
}

// A unit letter after a number is the unit, also where it is a Roman numeral letter and
// words follow; a numeral after a word stays a numeral.
TEST(HiSentences, UnitLettersAfterANumberAreNoRomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"यह 5 V पर चलता है और 100 W लेता है।", "यह पाँच वोल्ट पर चलता है और एक सौ वाट लेता है।"},
        {"बिजली 230 V है।", "बिजली दो सौ तीस वोल्ट है।"},
        {"अध्याय V पढ़ो।", "अध्याय पाँच पढ़ो।"},
    };
    check(cases, "hi");
}

TEST(HiSentences, DevanagariUnitAbbreviations) {
    const std::pair<const char *, const char *> cases[] = {
        {"मैराथन 42 किमी की थी", "मैराथन बयालीस किलोमीटर की थी"},
        {"2.5 किमी", "दो दशमलव पाँच किलोमीटर"},
        {"5-10 किमी", "पाँच से दस किलोमीटर"},
        {"100 किमी/घंटा", "एक सौ किलोमीटर प्रति घंटा"},
        {"500 वर्ग किमी क्षेत्र", "पाँच सौ वर्ग किलोमीटर क्षेत्र"},
        {"5 मी, 20 सेमी, 10 मिमी", "पाँच मीटर, बीस सेंटीमीटर, दस मिलीमीटर"},
        {"10 किग्रा, 500 ग्रा, 50 मिग्रा", "दस किलोग्राम, पाँच सौ ग्राम, पचास मिलीग्राम"},
        {"2 ली दूध, 250 मिली", "दो लीटर दूध, दो सौ पचास मिलीलीटर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, SerialCodes) {
    const std::pair<const char *, const char *> cases[] = {
        {"AB-12", "ए बी-बारह"},
        {"5G", "पाँच जी"},
        {"A1234", "ए एक दो तीन चार"},
        {"कख12", "कख बारह"},
        {"A-#", "ए-हैशटैग"},
        {"m^2", "एम का वर्ग"},
        {"10^2", "दस स्क्वेर्ड"},
        {"ABC", "ABC"},
    };
    check(cases, "hi");
}

TEST(HiSentences, Addresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"12 गांधी नगर, जयपुर", "बारह गांधी नगर, जयपुर"},
        {"राजस्थान 302001", "राजस्थान तीन शून्य दो शून्य शून्य एक"},
        {"गली 5", "गली पाँच"},
        {"सेक्टर 21", "सेक्टर इक्कीस"},
        // A PIN code after a dash is read digit by digit as after a blank.
        {"नई दिल्ली-110001", "नई दिल्ली एक एक शून्य शून्य शून्य एक"},
        {"मुंबई - 400001", "मुंबई चार शून्य शून्य शून्य शून्य एक"},
        {"पटना-2", "पटना-दो"},
        // After a city of the larger ones too; a year before a postposition is no house number.
        {"सेक्टर 62, नोएडा 201301", "सेक्टर बासठ, नोएडा दो शून्य एक तीन शून्य एक"},
        {"पुणे 411001", "पुणे चार एक एक शून्य शून्य एक"},
        {"2024 में मुंबई", "दो हज़ार चौबीस में मुंबई"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ElectronicForms) {
    const std::pair<const char *, const char *> cases[] = {
        {"info@example.com", "info एट example डॉट com"},
        {"https://www.example.com", "https कोलन फॉरवर्ड स्लैश फॉरवर्ड स्लैश www डॉट example डॉट com"},
        {"www.bharat.gov.in", "www डॉट bharat डॉट gov डॉट in"},
        {"/usr/bin", "फॉरवर्ड स्लैश usr फॉरवर्ड स्लैश bin"},
        {"1.2.3.4", "एक डॉट दो डॉट तीन डॉट चार"},
        {"report_v2.pdf", "report अंडर स्कोर v दो डॉट pdf"},
        {"H₂O", "एच दो ओ"},
    };
    check(cases, "hi");
}

TEST(HiSentences, PlainWordsAndPunctuationSpacing) {
    const std::pair<const char *, const char *> cases[] = {
        {"नमस्ते दुनिया", "नमस्ते दुनिया"},
        {"मेरे पास 123 किताबें हैं।", "मेरे पास एक सौ तेईस किताबें हैं।"},
        {"(5)", "(पाँच)"},
        {"hello , world", "hello, world"},
        // A sign between words keeps the space before it; a plus before a number and an equals
        // sign between amounts are read.
        {"शेयर +5 बढ़ा", "शेयर प्लस पाँच बढ़ा"},
        {"100 USD = 8300 INR", "एक सौ अमेरिकी डॉलर बराबर आठ हज़ार तीन सौ रुपए"},
        // Single quotes keep their spacing as brackets do.
        {"उसने '5' लिखा।", "उसने 'पाँच' लिखा।"},
        {"‘5’ और '90 के दशक", "‘पाँच’ और 'नब्बे के दशक"},
    };
    check(cases, "hi");
}

TEST(HiSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 अगस्त 2024 को सरकार ने ₹2.5 करोड़ की सहायता घोषित की। महँगाई 6.5% रही और बैठक 10:30 बजे शुरू "
         "हुई। देश की आबादी 1,40,00,00,000 है और 25 mm वर्षा हुई। डॉ. शर्मा के अनुसार 5वें चरण में 1/2 काम पूरा "
         "हुआ। जानकारी के लिए www.india.gov.in देखें या info@india.gov.in पर लिखें; मोबाइल नंबर 9876543210.",
         "पंद्रह अगस्त दो हज़ार चौबीस को सरकार ने दो दशमलव पाँच करोड़ रुपए की सहायता घोषित की। महँगाई छह दशमलव "
         "पाँच प्रतिशत रही और बैठक साढ़े दस बजे शुरू हुई। देश की आबादी एक अरब चालीस करोड़ है और पच्चीस "
         "मिलीमीटर वर्षा हुई। डॉक्टर शर्मा के अनुसार पाँचवें चरण में आधा काम पूरा हुआ। जानकारी के लिए www डॉट "
         "india डॉट gov डॉट in देखें या info एट india डॉट gov डॉट in पर लिखें; मोबाइल नंबर नौ आठ सात छह पाँच चार "
         "तीन दो एक शून्य."},
    };
    check(cases, "hi");
}

TEST(HiSentences, ScienceAndTechnologyUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"ग्लूकोज़ 120 mg/dl है", "ग्लूकोज़ एक सौ बीस मिलीग्राम प्रति डेसीलीटर है"},
        {"5.5 mmol/l", "पाँच दशमलव पाँच मिलीमोल प्रति लीटर"},
        {"9.8 m/s²", "नौ दशमलव आठ मीटर प्रति सेकंड वर्ग"},
        {"5 mg/kg", "पाँच मिलीग्राम प्रति किलोग्राम"},
        {"60 fps पर", "साठ फ्रेम प्रति सेकंड पर"},
        {"50 MP कैमरा", "पचास मेगापिक्सल कैमरा"},
        {"1.5 GB/s", "एक दशमलव पाँच गीगाबाइट प्रति सेकंड"},
        {"1,500 MB", "एक हज़ार पाँच सौ मेगाबाइट"},
        {"PM2.5 का स्तर", "पी एम दो दशमलव पाँच का स्तर"},
        {"6.7-inch डिस्प्ले", "छह दशमलव सात इंच डिस्प्ले"},
        {"x²", "एक्स का वर्ग"},
        {"10⁶", "दस टु द पावर छह"},
        {"10⁻³", "दस टु द पावर माइनस तीन"},
        {"10^-3", "दस टु द पावर माइनस तीन"},
        {"1e-3", "एक गुणा दस टु द पावर माइनस तीन"},
        {"6.02e23", "छह दशमलव शून्य दो गुणा दस टु द पावर तेईस"},
        {"मान 1.5E-3 है।", "मान एक दशमलव पाँच गुणा दस टु द पावर माइनस तीन है।"},
        {"क्षेत्रफल 5 m² है", "क्षेत्रफल पाँच वर्ग मीटर है"},
        {"10,000 km", "दस हज़ार किलोमीटर"},
        {"1,50,000 kg", "एक लाख पचास हज़ार किलोग्राम"},
    };
    check(cases, "hi");
}

TEST(HiSentences, PlusComparisonAtLeastAndAtMostSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"तापमान -5 °C से +3 °C", "तापमान माइनस पाँच डिग्री सेल्सियस से प्लस तीन डिग्री सेल्सियस"},
        {"+3.5%", "प्लस तीन दशमलव पाँच प्रतिशत"},
        {"1,000+ डाउनलोड", "एक हज़ार प्लस डाउनलोड"},
        {"18+", "अठारह प्लस"},
        {"10 लाख+ डाउनलोड", "दस लाख प्लस डाउनलोड"},
        {"1 करोड़+ यूज़र", "एक करोड़ प्लस यूज़र"},
        {"5 + 3 = 8", "पाँच धन तीन बराबर आठ"},
        {"+91 9876543210", "प्लस नौ एक नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"आयु ≥ 18 वर्ष", "आयु कम से कम अठारह वर्ष"},
        {"≤ 5 kg", "अधिक से अधिक पाँच किलोग्राम"},
        {"≤5%", "अधिक से अधिक पाँच प्रतिशत"},
        {"≥ 2.5 m", "कम से कम दो दशमलव पाँच मीटर"},
        {"शुगर > 200 mg/dl", "शुगर दो सौ मिलीग्राम प्रति डेसीलीटर से अधिक"},
        {"< 10 kg", "दस किलोग्राम से कम"},
        {">5%", "पाँच प्रतिशत से अधिक"},
        {"ब्याज @ 8% प्रति वर्ष", "ब्याज आठ प्रतिशत की दर से प्रति वर्ष"},
        {"@ 60 km/h", "साठ किलोमीटर प्रति घंटा की दर से"},
    };
    check(cases, "hi");
}

TEST(HiSentences, HashtagsHandlesVersionsAndLongAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"#India", "हैशटैग India"},
        {"@user ने लिखा", "एट user ने लिखा"},
        {"@virat.kohli ने लिखा", "एट virat डॉट kohli ने लिखा"},
        {"देखें @user.", "देखें एट user."},
        {"#IPL2024 ट्रेंड में", "हैशटैग IPL दो शून्य दो चार ट्रेंड में"},
        {"#1", "नंबर एक"},
        {"फ़ाइल № 12 देखें", "फ़ाइल नंबर बारह देखें"},
        {"ऐप v2.3.1 में", "ऐप वी दो डॉट तीन डॉट एक में"},
        {"v12.0", "वी बारह डॉट शून्य"},
        {"https://www.example.com/page", "https कोलन फॉरवर्ड स्लैश फॉरवर्ड स्लैश www डॉट example डॉट com फॉरवर्ड स्लैश page"},
        {"https://en.wikipedia.org/wiki/India",
         "https कोलन फॉरवर्ड स्लैश फॉरवर्ड स्लैश en डॉट wikipedia डॉट org फॉरवर्ड स्लैश wiki फॉरवर्ड स्लैश India"},
    };
    check(cases, "hi");
}

TEST(HiSentences, MedicineReferencesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"रक्तचाप 120/80 mmHg है।", "रक्तचाप एक सौ बीस बटा अस्सी मिलीमीटर पारा है।"},
        {"नाड़ी 72 bpm है।", "नाड़ी बहत्तर बीट्स प्रति मिनट है।"},
        {"3/4 kg", "तीन बटा चार किलोग्राम"},
        {"COVID-19 महामारी।", "कोविड उन्नीस महामारी।"},
        {"24/7 सेवा उपलब्ध है।", "चौबीसों घंटे सातों दिन सेवा उपलब्ध है।"},
        {"यह सेवा २४/७ है।", "यह सेवा चौबीसों घंटे सातों दिन है।"},
        {"24/70", "चौबीस बटा सत्तर"},
        {"मकान नं. 12a, गली 4।", "मकान नंबर बारह ए, गली चार।"},
        {"5–7 दिन दवा लें।", "पाँच से सात दिन दवा लें।"},
        {"5 mg/ml सिरप", "पाँच मिलीग्राम प्रति मिलीलीटर सिरप"},
        {"§§ 3–7 देखें।", "धाराएँ तीन से सात देखें।"},
        {"यह 44 BC की बात है।", "यह चौवालीस ईसा पूर्व की बात है।"},
        {"AD 476", "ईसवी चार सौ छिहत्तर"},
        {"धारा 3 (iii) के तहत", "धारा तीन (तीन) के तहत"},
        {"पिन: 110001", "पिन: एक एक शून्य शून्य शून्य एक"},
        {"XIX सदी", "उन्नीसवीं सदी"},
        {"VI शताब्दी ई.पू.", "छठी शताब्दी ईसा पूर्व"},
        {"अध्याय IV", "अध्याय चार"},
        {"जन्म 1920, मृत्यु 1990।", "जन्म उन्नीस सौ बीस, मृत्यु उन्नीस सौ नब्बे।"},
        {"(जन्म: 1869, मृत्यु: 1948)", "(जन्म: अठारह सौ उनहत्तर, मृत्यु: उन्नीस सौ अड़तालीस)"},
        {"जन्म से अंधा", "जन्म से अंधा"},
        {"500 मि.ग्रा. की गोली", "पाँच सौ मिलीग्राम की गोली"},
        {"हीमोग्लोबिन 12.5 g/dL", "हीमोग्लोबिन बारह दशमलव पाँच ग्राम प्रति डेसीलीटर"},
        {"अनु. 21 देखें, उदा. यह", "अनुच्छेद इक्कीस देखें, उदाहरण यह"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ScriptureVersesAndTravelTimes) {
    // Chapter and verse after a scripture's name; elsewhere the same digits stay a clock time.
    const std::pair<const char *, const char *> cases[] = {
        {"गीता 2:47 में कहा गया है।", "गीता अध्याय दो श्लोक सैंतालीस में कहा गया है।"},
        {"कुरान 2:255", "कुरान सूरह दो आयत दो सौ पचपन"},
        {"सूरह 2:255 को आयतुल कुर्सी कहते हैं", "सूरह दो आयत दो सौ पचपन को आयतुल कुर्सी कहते हैं"},
        {"यूहन्ना ३:१६ पढ़ें", "यूहन्ना अध्याय तीन पद सोलह पढ़ें"},
        {"समय 3:16 है", "समय तीन बजकर सोलह मिनट है"},
        // Minutes after hours are no metres.
        {"उड़ान का समय 2h 15m है।", "उड़ान का समय दो घंटे पंद्रह मिनट है।"},
        {"दूरी 15m है", "दूरी पंद्रह मीटर है"},
    };
    check(cases, "hi");
}

TEST(HiSentences, PricesRatingsAndCounts) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per night or day over a slash.
        {"होटल ₹2,500/रात से शुरू", "होटल दो हज़ार पाँच सौ रुपए प्रति रात से शुरू"},
        {"₹12,000/माह", "बारह हज़ार रुपए प्रति माह"},
        {"₹2,500/-", "दो हज़ार पाँच सौ रुपए"},
        // A decimal rating over its scale.
        {"फ़िल्म को 4.5/5 रेटिंग मिली।", "फ़िल्म को चार दशमलव पाँच बटा पाँच रेटिंग मिली।"},
        {"मैं इसे 8/10 दूँगा।", "मैं इसे आठ बटा दस दूँगा।"},
        // Counts with k and M are the numbers they stand for; 4K is a screen.
        {"उसके 10k फ़ॉलोअर्स हैं।", "उसके दस हज़ार फ़ॉलोअर्स हैं।"},
        {"वीडियो को 1.2M व्यूज़ मिले।", "वीडियो को बारह लाख व्यूज़ मिले।"},
        {"250k सब्सक्राइबर", "दो लाख पचास हज़ार सब्सक्राइबर"},
        {"4K वीडियो", "चार के वीडियो"},
        {"10km दूर", "दस किलोमीटर दूर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ClockTimesWithADotBeforeBaje) {
    // A dot parts hours and minutes before बजे; elsewhere it stays a decimal point.
    const std::pair<const char *, const char *> cases[] = {
        {"रात 9.30 बजे", "रात साढ़े नौ बजे"},
        {"सुबह 10.15 बजे पहुँचेगी", "सुबह सवा दस बजे पहुँचेगी"},
        {"14.20 बजे", "चौदह बजकर बीस मिनट"},
        {"3.5 किलो", "तीन दशमलव पाँच किलो"},
        // After a part of the day, too; minutes past fifty-nine stay a decimal.
        {"सुबह 9.30 पर", "सुबह साढ़े नौ पर"},
        {"शाम 5.45 की ट्रेन", "शाम पाँच बजकर पैंतालीस मिनट की ट्रेन"},
        {"सुबह 9.75", "सुबह नौ दशमलव सात पाँच"},
    };
    check(cases, "hi");
}

TEST(HiSentences, VideoLines) {
    // The lines of a video before p are a number; other digits before p stay a code.
    const std::pair<const char *, const char *> cases[] = {
        {"1080p में देखें", "एक हज़ार अस्सी पी में देखें"},
        {"720p", "सात सौ बीस पी"},
        {"1234p", "एक दो तीन चार पी"},
    };
    check(cases, "hi");
}

TEST(HiSentences, GamePointsAndSpeedsInMiles) {
    // A short number after a plus is no telephone's; a long one still is.
    const std::pair<const char *, const char *> cases[] = {
        {"+50 XP मिले", "प्लस पचास XP मिले"},
        {"तापमान +5 डिग्री", "तापमान प्लस पाँच डिग्री"},
        {"+91 98765 43210", "प्लस नौ एक नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"+91 98765 43210 पर कॉल करें।", "प्लस नौ एक नौ आठ सात छह पाँच चार तीन दो एक शून्य पर कॉल करें।"},
        {"60 mph की रफ़्तार", "साठ मील प्रति घंटा की रफ़्तार"},
    };
    check(cases, "hi");
}

TEST(HiSentences, SeasonAndEpisode) {
    // S01E05 is a season and an episode; a longer code stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"S01E05 देखा?", "सीज़न एक एपिसोड पाँच देखा?"},
        {"S01E05x", "S01E05x"},
    };
    check(cases, "hi");
}

TEST(HiSentences, WeekdayRanges) {
    // Two weekdays, short or whole, over a dash are a range; a dash inside other words stays.
    const std::pair<const char *, const char *> cases[] = {
        {"सोम–शुक्र खुला", "सोमवार से शुक्रवार खुला"},
        {"शुक्र-ग्रह", "शुक्र-ग्रह"},
        {"सोमवार-शुक्रवार खुला", "सोमवार से शुक्रवार खुला"},
    };
    check(cases, "hi");
}

TEST(HiSentences, FilmCertificates) {
    const std::pair<const char *, const char *> cases[] = {
        {"फ़िल्म को U/A सर्टिफ़िकेट मिला।", "फ़िल्म को यू ए सर्टिफ़िकेट मिला।"},
        {"Symphony No. 5", "Symphony नंबर पाँच"},
        {"Yes or No.", "Yes or No."},
    };
    check(cases, "hi");
}

TEST(HiSentences, RatingsInStars) {
    // The filled stars out of all the stars.
    const std::pair<const char *, const char *> cases[] = {
        {"रेटिंग: ★★★★☆", "रेटिंग: पाँच में से चार स्टार"},
        {"★★★★★ होटल", "पाँच स्टार होटल"},
    };
    check(cases, "hi");
}

TEST(HiSentences, CricketScoresReadWicketsAndRuns) {
    // Wickets and runs near a team's capitals or a cricket word; eleven wickets, no cricket
    // near, or a team before a small number that may be a date or a fraction are no score.
    const std::pair<const char *, const char *> cases[] = {
        {"KKR 180/5", "KKR पाँच विकेट पर एक सौ अस्सी"},
        {"भारत ने 50 ओवर में 245/7 रन बनाए", "भारत ने पचास ओवर में सात विकेट पर दो सौ पैंतालीस रन बनाए"},
        {"स्कोर 98/2 (15 ओवर)", "स्कोर दो विकेट पर अट्ठानबे (पंद्रह ओवर)"},
        {"KKR 180/11", "KKR एक सौ अस्सी बटा ग्यारह"},
        {"3/4 कप दूध", "तीन चौथाई कप दूध"},
        {"IPL 2/3", "IPL दो तिहाई"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ShopAndCarSpecs) {
    // Shop, car and fitness specs: torque, power, areas in square feet, fuel use, weights in
    // pounds, sizes and amounts in billions.
    const std::pair<const char *, const char *> cases[] = {
        {"250 Nm टॉर्क", "दो सौ पचास न्यूटन मीटर टॉर्क"},
        {"1200 sq ft का घर", "एक हज़ार दो सौ वर्ग फीट का घर"},
        {"XL और XXL साइज़", "XL और XXL साइज़"},
        {"M और L साइज़", "M और L साइज़"},
        {"अध्याय XIV", "अध्याय चौदह"},
        {"$3bn का सौदा", "तीन अरब डॉलर का सौदा"},
        {"20 kmpl", "बीस किलोमीटर प्रति लीटर"},
        {"5.5 l/100 km", "पाँच दशमलव पाँच लीटर प्रति सौ किलोमीटर"},
        {"118 bhp", "एक सौ अठारह ब्रेक हॉर्सपॉवर"},
        {"165 lbs", "एक सौ पैंसठ पाउंड"},
    };
    check(cases, "hi");
}

TEST(HiSentences, InchesAndFeetMarks) {
    // Inches and feet written with marks; a number closing a quote keeps its quote.
    const std::pair<const char *, const char *> cases[] = {
        {"55\" टीवी", "पचपन इंच टीवी"},
        {"15.6\" लैपटॉप", "पंद्रह दशमलव छह इंच लैपटॉप"},
        {"5'11\" लंबाई", "पाँच फुट ग्यारह इंच लंबाई"},
        {"उसने कहा \"मेरा नंबर 55\" और चला गया", "उसने कहा \"मेरा नंबर पचपन\" और चला गया"},
    };
    check(cases, "hi");
}

TEST(HiSentences, FiscalYears) {
    // A fiscal year glued to FY is a year, and the next year's two digits follow it; a quarter
    // or a half before a slash and its year reads the year whole.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 में मुनाफ़ा", "एफ वाई दो हज़ार चौबीस में मुनाफ़ा"},
        {"FY2024-25", "एफ वाई दो हज़ार चौबीस पच्चीस"},
        {"FY24", "एफ वाई चौबीस"},
        {"Q1/2026 में", "क्यू एक दो हज़ार छब्बीस में"},
        {"H2/2025 के नतीजे", "एच दो दो हज़ार पच्चीस के नतीजे"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ClockTimeRanges) {
    // Two clock times parted by a dash read with से; a clock word after them is said once.
    const std::pair<const char *, const char *> cases[] = {
        {"बैठक 10:00–11:30", "बैठक दस बजे से साढ़े ग्यारह"},
        {"9:30-10:30 बजे तक", "साढ़े नौ से साढ़े दस बजे तक"},
        {"1:30 - 2:30", "डेढ़ से ढाई"},
        // A timetable writes them with points; decimals stay where no clock shows (both below
        // thirteen) or a unit follows.
        {"दफ़्तर 8.30–16.30 खुला रहता है।", "दफ़्तर साढ़े आठ से साढ़े सोलह खुला रहता है।"},
        {"9.00 - 17.00 बजे तक", "नौ बजे से सत्रह बजे तक"},
        {"1.30 - 2.30", "एक दशमलव तीन शून्य - दो दशमलव तीन शून्य"},
        {"वज़न 8.30–16.30 kg", "वज़न आठ दशमलव तीन शून्य से सोलह दशमलव तीन शून्य किलोग्राम"},
    };
    check(cases, "hi");
}

// Hours, minutes and seconds before में are a race's time; elsewhere they stay a clock time.
TEST(HiSentences, RaceTimesWithHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"मैराथन 2:01:09 में पूरी की।", "मैराथन दो घंटे एक मिनट नौ सेकंड में पूरी की।"},
        {"1:00:30 में", "एक घंटे तीस सेकंड में"},
        {"समय 1:23:45 रहा।", "समय एक बजकर तेईस मिनट पैंतालीस सेकंड रहा।"},
    };
    check(cases, "hi");
}

// Hours and minutes before the word for hours are a duration; a quarter and a half keep their
// words, and before बजे or a postposition they stay a clock time.
TEST(HiSentences, HoursAndMinutesBeforeTheWordForHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"फ़िल्म 2:10 घंटे की है।", "फ़िल्म दो घंटे दस मिनट की है।"},
        {"1:45 घंटे", "एक घंटे पैंतालीस मिनट"},
        {"1:00 घंटा", "एक घंटा"},
        {"2:30 घंटे", "ढाई घंटे"},
        {"10:45 पर", "दस बजकर पैंतालीस मिनट पर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ScoresWithAColon) {
    // One digit either side of a colon, the second not above the first, is a score read as with
    // a dash, and so is a share of a hundred that no clock or race time reads; a verse, a clock
    // time and a race time keep their readings.
    const std::pair<const char *, const char *> cases[] = {
        {"भारत ने मैच 2:1 से जीता।", "भारत ने मैच दो-एक से जीता।"},
        {"(3:0)", "(तीन-शून्य)"},
        {"मुकाबला 50:50 का है।", "मुकाबला पचास-पचास का है।"},
        {"70:30 के अनुपात में", "सत्तर-तीस के अनुपात में"},
        {"40:60", "चालीस-साठ"},
        {"सूरह 2:1", "सूरह दो आयत एक"},
        {"12:45 पर", "बारह बजकर पैंतालीस मिनट पर"},
        {"10 किमी 55:45 में", "दस किलोमीटर पचपन मिनट पैंतालीस सेकंड में"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ScoresWithAnEnDash) {
    // An en dash between two numbers, the second not above the first, is a score; a rising pair
    // stays a range.
    const std::pair<const char *, const char *> cases[] = {
        {"6–4 6–3", "छह-चार छह-तीन"},
        {"उसने 6–4, 7–6 से जीता।", "उसने छह-चार, सात-छह से जीता।"},
        {"मैच 3–0 रहा", "मैच तीन-शून्य रहा"},
        {"12–10", "बारह-दस"},
        {"5–7 दिन", "पाँच से सात दिन"},
        {"1990–2000", "उन्नीस सौ नब्बे से दो हज़ार"},
    };
    check(cases, "hi");
}

TEST(HiSentences, HalvesOfTheDay) {
    // A clock time or an hour before "am" or "pm" says the part of the day and बजे.
    const std::pair<const char *, const char *> cases[] = {
        {"10:30 am", "सुबह साढ़े दस बजे"},
        {"पार्टी 7 PM से", "पार्टी शाम सात बजे से"},
        // A part of the day is said once.
        {"उड़ान सुबह 10:30 AM पर है।", "उड़ान सुबह साढ़े दस पर है।"},
        {"शाम 7 PM से", "शाम सात बजे से"},
        {"12 pm", "दोपहर बारह बजे"},
        {"12:15 a.m.", "रात सवा बारह बजे"},
        {"5 amps", "पाँच amps"},
    };
    check(cases, "hi");
}

TEST(HiSentences, LetteredSections) {
    // A letter glued to a number after a section, seat or runway word is its letter, elsewhere a
    // unit.
    const std::pair<const char *, const char *> cases[] = {
        {"धारा 498A के तहत", "धारा चार सौ अट्ठानबे ए के तहत"},
        {"सीट 23A पर बैठें", "सीट तेईस ए पर बैठें"},
        {"विमान रनवे 27L पर उतरा", "विमान रनवे सत्ताईस एल पर उतरा"},
        {"मकान नंबर 12B", "मकान नंबर बारह बी"},
        {"अनुच्छेद 35A", "अनुच्छेद पैंतीस ए"},
        {"16A का सॉकेट", "सोलह एम्पियर का सॉकेट"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RaceTimes) {
    // Minutes and seconds past any clock hour are a race time, and per kilometre a pace; a
    // clock time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"10 km 48:05 में", "दस किलोमीटर अड़तालीस मिनट पाँच सेकंड में"},
        {"मैंने 5 km 25:30 में दौड़ा", "मैंने पाँच किलोमीटर पच्चीस मिनट तीस सेकंड में दौड़ा"},
        {"10:30 बजे", "साढ़े दस बजे"},
        {"5:20/km", "पाँच मिनट बीस सेकंड प्रति किलोमीटर"},
        {"12:05/km", "बारह मिनट पाँच सेकंड प्रति किलोमीटर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RentsPerMonth) {
    // A rent or a price per month or year with the month word after a slash.
    const std::pair<const char *, const char *> cases[] = {
        {"₹25,000/महीने किराया", "पच्चीस हज़ार रुपए प्रति महीना किराया"},
        {"₹2 लाख/साल", "दो लाख रुपए प्रति साल"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RupeesInLakhsAndCrores) {
    // Rupees in lakhs or crores with the scale word in Latin letters read the scale word.
    const std::pair<const char *, const char *> cases[] = {
        {"₹1.2 Cr का सौदा", "एक दशमलव दो करोड़ रुपए का सौदा"},
        {"Rs. 1,500 crore", "एक हज़ार पाँच सौ करोड़ रुपए"},
        {"₹5 lakh", "पाँच लाख रुपए"},
    };
    check(cases, "hi");
}

TEST(HiSentences, CoordinatesAndDensities) {
    // Degrees, minutes and seconds with a side letter or none, their marks apart or primes, the side
    // after degrees and a blank, and people per square kilometre.
    const std::pair<const char *, const char *> cases[] = {
        {"दिल्ली 28°36′N 77°12′E पर है", "दिल्ली अट्ठाईस डिग्री छत्तीस मिनट उत्तर सतहत्तर डिग्री बारह मिनट पूर्व पर है"},
        {"48°51′24″N", "अड़तालीस डिग्री इक्यावन मिनट चौबीस सेकंड उत्तर"},
        {"28.61° N अक्षांश", "अट्ठाईस दशमलव छह एक डिग्री उत्तर अक्षांश"},
        {"30° का कोण", "तीस डिग्री का कोण"},
        {"घनत्व 464 व्यक्ति/वर्ग किमी", "घनत्व चार सौ चौंसठ व्यक्ति प्रति वर्ग किलोमीटर"},
        {"कोण 12°34′56″ है", "कोण बारह डिग्री चौंतीस मिनट छप्पन सेकंड है"},
        {"12° 34′ 56″", "बारह डिग्री चौंतीस मिनट छप्पन सेकंड"},
        {"28°36'50\"N", "अट्ठाईस डिग्री छत्तीस मिनट पचास सेकंड उत्तर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, TyreSizes) {
    // A tyre's width and height before its rim are no fraction; without the rim they stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"205/55 R16 टायर", "दो सौ पाँच पचपन आर सोलह टायर"},
        {"225/45ZR17", "दो सौ पच्चीस पैंतालीस ज़ेड आर सत्रह"},
        {"205/55", "दो सौ पाँच बटा पचपन"},
    };
    check(cases, "hi");
}

TEST(HiSentences, DaysOfTheMonth) {
    // A day and a month after a weekday or a date word are a date, not a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"शनिवार, 14/6 शाम 7 बजे", "शनिवार, चौदह जून शाम सात बजे"},
        {"दिनांक १४/०६ को", "दिनांक चौदह जून को"},
        {"शनिवार 40/6", "शनिवार चालीस बटा छह"},
    };
    check(cases, "hi");
}

TEST(HiSentences, LabelDatesOfAMonthAndAYear) {
    // A month and a year of this era or the last are a date, and a postposition after a
    // numeric date stays after its year; a thirteenth month stays a fraction, a dot after one
    // digit a decimal.
    const std::pair<const char *, const char *> cases[] = {
        {"उपयोग की अंतिम तिथि 12/2027", "उपयोग की अंतिम तिथि दिसंबर दो हज़ार सत्ताईस"},
        // After a letter's label it is its number over the year.
        {"पत्रांक: 12/2024", "पत्रांक: बारह बटा दो हज़ार चौबीस"},
        {"पत्र सं. 45/2023 दिनांक 12/03/2024", "पत्र सं. पैंतालीस बटा दो हज़ार तेईस दिनांक बारह मार्च दो हज़ार चौबीस"},
        {"क्रमांक 3/2025", "क्रमांक तीन बटा दो हज़ार पच्चीस"},
        {"बेस्ट बिफोर 03.2027 तक", "बेस्ट बिफोर मार्च दो हज़ार सत्ताईस तक"},
        {"आवेदन 31/03/2026 तक करें", "आवेदन इकतीस मार्च दो हज़ार छब्बीस तक करें"},
        {"15-08-2026 में", "पंद्रह अगस्त दो हज़ार छब्बीस में"},
        {"13/2027", "तेरह बटा दो हज़ार सत्ताईस"},
        {"3.2027 मीटर", "तीन दशमलव दो शून्य दो सात मीटर"},
    };
    check(cases, "hi");
}

TEST(HiSentences, SchoolMathematicsAndAirQuality) {
    // An x written onto a number is a letter in a sum and counts times elsewhere, one apart
    // between numbers is "by"; a map's scale is a ratio, no clock time; pi, infinity and the
    // units of air quality are read.
    const std::pair<const char *, const char *> cases[] = {
        {"f(x) = 2x + 1", "f(x) बराबर दो एक्स धन एक"},
        {"यह 2x तेज़ है और 1.5x सस्ता।", "यह दो गुना तेज़ है और एक दशमलव पाँच गुना सस्ता।"},
        {"वह No.1 खिलाड़ी है।", "वह नंबर एक खिलाड़ी है।"},
        {"8 x 2 मीटर", "आठ बाई दो मीटर"},
        {"नक्शे का पैमाना 1:50,000 है", "नक्शे का पैमाना एक अनुपात पचास हज़ार है"},
        {"1:25000 के नक्शे", "एक अनुपात पच्चीस हज़ार के नक्शे"},
        {"1:30 बजे", "डेढ़ बजे"},
        {"π ≈ 3.14", "पाई लगभग तीन दशमलव एक चार"},
        {"x → ∞", "x → अनंत"},
        {"PM2.5 का स्तर 40 µg/m³ रहा", "पी एम दो दशमलव पाँच का स्तर चालीस माइक्रोग्राम प्रति घन मीटर रहा"},
        {"CO2 का स्तर 415 ppm है", "सी ओ दो का स्तर चार सौ पंद्रह पीपीएम है"},
    };
    check(cases, "hi");
}

TEST(HiSentences, RootsOfNumbers) {
    // A root sign before a number is read after it, as its square or cube root.
    const std::pair<const char *, const char *> cases[] = {
        {"√16 = 4", "सोलह का वर्गमूल बराबर चार"},
        {"∛27 = 3", "सत्ताईस का घनमूल बराबर तीन"},
        {"√1.44", "एक दशमलव चार चार का वर्गमूल"},
        {"√1/2", "√1/2"},
    };
    check(cases, "hi");
}

TEST(HiSentences, NumbersInParenthesesAfterALetter) {
    // A word ends before an opening parenthesis: the numbers of a point and of a function are read.
    const std::pair<const char *, const char *> cases[] = {
        {"बिंदु A(2, 3) पर", "बिंदु A(दो, तीन) पर"},
        {"f(2) = 5", "f(दो) बराबर पाँच"},
        {"gcd(12, 18) = 6", "gcd(बारह, अठारह) बराबर छह"},
    };
    check(cases, "hi");
}

// A bar code after its name is read digit by digit, not as one huge number.
TEST(HiSentences, BarCodesReadDigitByDigit) {
    const std::pair<const char *, const char *> cases[] = {
        {"EAN 8901234567890", "EAN आठ नौ शून्य एक दो तीन चार पाँच छह सात आठ नौ शून्य"},
        {"GTIN: 4006381333931", "GTIN: चार शून्य शून्य छह तीन आठ एक तीन तीन तीन नौ तीन एक"},
        {"बारकोड EAN 8901234567890 देखें।", "बारकोड EAN आठ नौ शून्य एक दो तीन चार पाँच छह सात आठ नौ शून्य देखें।"},
    };
    check(cases, "hi");
}

// Half or a quarter of nothing is no साढ़े or सवा; a quantity's letter before = is no Roman
// numeral; units of physics and the laboratory.
TEST(HiSentences, PhysicsAndLaboratoryUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"समय t = 0.5 s है", "समय टी बराबर शून्य दशमलव पाँच सेकंड है"},
        {"0.25 h", "शून्य दशमलव दो पाँच घंटे"},
        {"3.5 s", "साढ़े तीन सेकंड"},
        {"100 µF", "एक सौ माइक्रोफैरड"},
        {"F = 10 N", "एफ बराबर दस न्यूटन"},
        {"V = 12 V", "वी बराबर बारह वोल्ट"},
        {"I = 2 A", "आई बराबर दो एम्पियर"},
        {"C = 100 µF", "सी बराबर एक सौ माइक्रोफैरड"},
        {"ऊर्जा 1 eV है", "ऊर्जा एक इलेक्ट्रॉन वोल्ट है"},
        {"दाब 1 atm", "दाब एक वायुमंडल"},
    };
    check(cases, "hi");
}

// A plan's data and a dose per day, and a line's speed in bits per second.
TEST(HiSentences, PlansAndDosesPerDay) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹299 में 2GB/दिन डेटा", "दो सौ निन्यानबे रुपए में दो गीगाबाइट प्रति दिन डेटा"},
        {"1.5GB/day", "एक दशमलव पाँच गीगाबाइट प्रति दिन"},
        {"अधिकतम 4 g/दिन", "अधिकतम चार ग्राम प्रति दिन"},
        {"100 Mbit/s", "एक सौ मेगाबिट प्रति सेकंड"},
    };
    check(cases, "hi");
}

// A price per kilometre, litre, minute, hour, gigabyte or month.
TEST(HiSentences, PricesPerUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹10/किमी", "दस रुपए प्रति किलोमीटर"},
        {"पेट्रोल ₹95/लीटर हो गया", "पेट्रोल पंचानबे रुपए प्रति लीटर हो गया"},
        {"₹49/GB", "उनचास रुपए प्रति गीगाबाइट"},
        {"₹1/मिनट", "एक रुपया प्रति मिनट"},
        {"₹299/month", "दो सौ निन्यानबे रुपए प्रति महीना"},
        {"₹15/घंटा मिलते हैं।", "पंद्रह रुपए प्रति घंटा मिलते हैं।"},
        {"₹200/घंटे", "दो सौ रुपए प्रति घंटा"},
        // The rupee's word written after the amount keeps its spelling.
        {"टमाटर 40 रुपये/किलो", "टमाटर चालीस रुपये प्रति किलो"},
        {"50 रुपए/लीटर", "पचास रुपए प्रति लीटर"},
        {"रुपये/डॉलर", "रुपये/डॉलर"},
    };
    check(cases, "hi");
}

// A comparison is said after the number, and after the scale word that follows it; a unit in
// Latin letters after the number is the measure's.
TEST(HiSentences, ComparisonsWithSmallNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"p < 0.05", "p शून्य दशमलव शून्य पाँच से कम"},
        {"p < 0.001 था", "p शून्य दशमलव शून्य शून्य एक से कम था"},
        {"x > 0", "x शून्य से अधिक"},
        {"<0.5%", "शून्य दशमलव पाँच प्रतिशत से कम"},
        {"< 5 लाख", "पाँच लाख से कम"},
        {"< 10 kg", "दस किलोग्राम से कम"},
        {"> 100 लोग आए।", "एक सौ से अधिक लोग आए।"},
        {"स्कोर >90 रहा, <5!", "स्कोर नब्बे से अधिक रहा, पाँच से कम!"},
        {"कुल > 1,000.", "कुल एक हज़ार से अधिक."},
        {"A -> 5", "A -> पाँच"},
    };
    check(cases, "hi");
}

// An interest rate per year written p.a.
TEST(HiSentences, RatesPerAnnum) {
    const std::pair<const char *, const char *> cases[] = {
        {"8% p.a.", "आठ प्रतिशत प्रति वर्ष"},
        {"ब्याज 8.5% p.a. है", "ब्याज आठ दशमलव पाँच प्रतिशत प्रति वर्ष है"},
    };
    check(cases, "hi");
}

// A range of years after a year word; a fiscal or school year beside its word is one year's
// name, its second year by its last two digits.
TEST(HiSentences, YearRangesAfterAYearWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"साल 2025-26", "साल दो हज़ार पच्चीस-छब्बीस"},
        {"वित्तीय साल 2025-26 का बजट", "वित्तीय साल दो हज़ार पच्चीस-छब्बीस का बजट"},
        {"2023-24 वित्त वर्ष में वृद्धि हुई।", "दो हज़ार तेईस-चौबीस वित्त वर्ष में वृद्धि हुई।"},
        {"वित्त वर्ष 2023-24 में वृद्धि हुई।", "वित्त वर्ष दो हज़ार तेईस-चौबीस में वृद्धि हुई।"},
        {"2024-25 वित्तीय वर्ष का बजट", "दो हज़ार चौबीस-पच्चीस वित्तीय वर्ष का बजट"},
        {"सत्र 2024-25 के लिए प्रवेश शुरू।", "सत्र दो हज़ार चौबीस-पच्चीस के लिए प्रवेश शुरू।"},
        {"2024-25 सत्र में दाखिले शुरू हुए।", "दो हज़ार चौबीस-पच्चीस सत्र में दाखिले शुरू हुए।"},
        {"2010-15 में कीमतें बढ़ीं।", "दो हज़ार दस से पंद्रह में कीमतें बढ़ीं।"},
        {"2010-2015 के बीच कीमतें बढ़ीं।", "दो हज़ार दस से दो हज़ार पंद्रह के बीच कीमतें बढ़ीं।"},
        {"2023-25 वित्त वर्ष", "दो हज़ार तेईस से पच्चीस वित्त वर्ष"},
        {"सन 1990-91", "सन उन्नीस सौ नब्बे से इक्यानबे"},
        {"साल 2025", "साल दो हज़ार पच्चीस"},
    };
    check(cases, "hi");
}

// Half before a feminine noun of a dose or a serving takes the feminine form.
TEST(HiSentences, HalfBeforeAFeminineNoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"½ गोली रात को", "आधी गोली रात को"},
        {"½ रोटी", "आधी रोटी"},
        {"½ प्लेट", "आधी प्लेट"},
        {"½ कप", "आधा कप"},
        // Written with a slash, and after a whole number as a mixed number.
        {"1/2 गोली रात को", "आधी गोली रात को"},
        {"१/२ कटोरी दही", "आधी कटोरी दही"},
        {"1 ½ गोली", "डेढ़ गोली"},
        {"1 1/2 गोली", "डेढ़ गोली"},
        {"2 1/2 कटोरी", "ढाई कटोरी"},
        {"3 ½ कटोरी", "साढ़े तीन कटोरी"},
        {"1/2 कप", "आधा कप"},
        {"1 1/2 कप", "डेढ़ कप"},
    };
    check(cases, "hi");
}

// "a ≠ b" is said with the relation after the second number.
TEST(HiSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "पाँच तीन के बराबर नहीं है"},
        {"यदि 10 ≠ 12 तो", "यदि दस बारह के बराबर नहीं है तो"},
        {"2≠1000", "दो एक हज़ार के बराबर नहीं है"},
        {"यदि a ≠ b तो", "यदि ए बी के बराबर नहीं है तो"},
        {"x ≠ 0", "एक्स शून्य के बराबर नहीं है"},
        {"ab ≠ c", "ab ≠ c"},
    };
    check(cases, "hi");
}

// A times sign in scientific notation, glued or spaced, an equals sign after a fraction and a
// glued formula are read in words.
TEST(HiSentences, TimesEqualsAndGluedFormulas) {
    const std::pair<const char *, const char *> cases[] = {
        {"6.02 × 10²³ और 5×10³", "छह दशमलव शून्य दो गुणा दस टु द पावर तेईस और पाँच गुणा दस क्यूब"},
        {"1.6×10⁻¹⁹", "एक दशमलव छह गुणा दस टु द पावर माइनस उन्नीस"},
        {"इलेक्ट्रॉन का आवेश 1.6×10⁻¹⁹ C है।", "इलेक्ट्रॉन का आवेश एक दशमलव छह गुणा दस टु द पावर माइनस उन्नीस कूलॉम है।"},
        {"प्रकाश की गति 3×10⁸ m/s है।", "प्रकाश की गति तीन गुणा दस टु द पावर आठ मीटर प्रति सेकंड है।"},
        {"कक्षा 5 C में", "कक्षा पाँच C में"},
        {"3/4 = 0.75", "तीन चौथाई बराबर शून्य दशमलव सात पाँच"},
        {"E=mc²", "ई बराबर एम सी का वर्ग"},
        {"y=x³", "वाई बराबर एक्स का घन"},
        {"id=5", "id=5"},
        {"अगर x=3 तो y=5 होगा।", "अगर एक्स बराबर तीन तो वाई बराबर पाँच होगा।"},
        {"x=2.5", "एक्स बराबर दो दशमलव पाँच"},
        // With the sign between blanks too.
        {"अगर x = 3 तो y = 2.5 होगा।", "अगर एक्स बराबर तीन तो वाई बराबर दो दशमलव पाँच होगा।"},
    };
    check(cases, "hi");
}

// The minus sign between spaced numbers is the minus of a sum, as is a hyphen or an en dash
// glued between the numbers of an equation.
TEST(HiSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "पाँच घटा तीन"},
        {"10 − 3 − 2 बचे", "दस घटा तीन घटा दो बचे"},
        {"10-3=7", "दस घटा तीन बराबर सात"},
        {"10–3=7", "दस घटा तीन बराबर सात"},
        {"समीकरण x-3=7 है।", "समीकरण एक्स घटा तीन बराबर सात है।"},
        {"समीकरण 2x+3=7 है।", "समीकरण दो एक्स प्लस तीन बराबर सात है।"},
        {"2x+3", "दो एक्स प्लस तीन"},
        {"y − 2.5 = 4", "वाई घटा दो दशमलव पाँच बराबर चार"},
        {"2.5-1=1.5", "दो दशमलव पाँच घटा एक बराबर एक दशमलव पाँच"},
        {"20% − 5%", "बीस प्रतिशत घटा पाँच प्रतिशत"},
    };
    check(cases, "hi");
}

// A year and the next one's last two digits with a slash are a fiscal year or a season,
// no fraction; two years further apart stay a fraction.
TEST(HiSentences, FiscalYearWithASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"FY 2023/24 में", "FY दो हज़ार तेईस से चौबीस में"},
        {"2019/20", "दो हज़ार उन्नीस से बीस"},
        {"2023/25", "दो हज़ार तेईस बटा पच्चीस"},
        {"3/4", "तीन चौथाई"},
    };
    check(cases, "hi");
}

// Four digits after a year word or an era's mark are a year; fewer stay a number.
TEST(HiSentences, YearAfterAYearWordOrEraMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"वर्ष 1947", "वर्ष उन्नीस सौ सैंतालीस"},
        {"वर्ष 1947 में", "वर्ष उन्नीस सौ सैंतालीस में"},
        {"ई. 1526", "ईसवी पंद्रह सौ छब्बीस"},
        {"ई. 1469 को", "ईसवी चौदह सौ उनहत्तर को"},
        {"ईस्वी 1526", "ईस्वी पंद्रह सौ छब्बीस"},
        {"वर्ष 5", "वर्ष पाँच"},
        {"5 वर्ष", "पाँच वर्ष"},
    };
    check(cases, "hi");
}

// An equals sign after a number's unit or currency and before a number is read; without a
// number before the unit it stays.
TEST(HiSentences, EqualsAfterAUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 km = 1000 m", "एक किलोमीटर बराबर एक हज़ार मीटर"},
        {"1 USD = 83 INR", "एक अमेरिकी डॉलर बराबर तिरासी रुपए"},
        {"5 kg = 5000 g", "पाँच किलोग्राम बराबर पाँच हज़ार ग्राम"},
        {"km = 5", "km = पाँच"},
    };
    check(cases, "hi");
}

// A number glued to an emoji is read apart from it; a keycap's digit stays as written.
TEST(HiSentences, NumberBesideAnEmoji) {
    const std::pair<const char *, const char *> cases[] = {
        {"🔥100 लाइक्स", "🔥 एक सौ लाइक्स"},
        {"100🔥", "एक सौ 🔥"},
        {"❤️5", "❤️ पाँच"},
        {"1️⃣", "1️⃣"},
    };
    check(cases, "hi");
}

// Two years joined by और, या or व, the second before a postposition, are both years; without
// the postposition, or for small numbers, they stay numbers.
TEST(HiSentences, TwoJoinedYears) {
    const std::pair<const char *, const char *> cases[] = {
        {"1947 और 1950 में", "उन्नीस सौ सैंतालीस और उन्नीस सौ पचास में"},
        {"1914 और 1918 के बीच", "उन्नीस सौ चौदह और उन्नीस सौ अठारह के बीच"},
        {"1999 या 2000 में", "उन्नीस सौ निन्यानबे या दो हज़ार में"},
        {"1962 व 1965 के युद्ध", "उन्नीस सौ बासठ व उन्नीस सौ पैंसठ के युद्ध"},
        {"1947 और 1950", "एक हज़ार नौ सौ सैंतालीस और एक हज़ार नौ सौ पचास"},
        {"5 और 6 में", "पाँच और छह में"},
    };
    check(cases, "hi");
}

// A number grouped in threes by a blank, a no-break, narrow no-break or thin space reads
// whole; four digits before a group stay two numbers.
TEST(HiSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"वेतन 3 500 € प्रति माह है।", "वेतन तीन हज़ार पाँच सौ यूरो प्रति माह है।"},
        {"कीमत 20\u00A0000 रुपये है।", "कीमत बीस हज़ार रुपये है।"},
        {"कीमत (20\u202F000 रुपये)", "कीमत (बीस हज़ार रुपये)"},
        {"1\u2009500\u2009000 लोग", "पंद्रह लाख लोग"},
        {"1234 567", "एक हज़ार दो सौ चौंतीस पाँच सौ सड़सठ"},
    };
    check(cases, "hi");
}

// A number right after a word and a dash is read, as after a blank.
TEST(HiSentences, NumberAfterAWordAndADash) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 जनवरी–31 मार्च", "एक जनवरी– इकतीस मार्च"},
        {"5 मई—10 जून तक", "पाँच मई — दस जून तक"},
        {"सोम–शुक्र", "सोमवार से शुक्रवार"},
    };
    check(cases, "hi");
}

// A times sign before a whole number counts times, as after it; between two numbers it is a
// product.
TEST(HiSentences, TimesSignBeforeANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"कैमरा ×10 ज़ूम", "कैमरा दस गुना ज़ूम"},
        {"(×2)", "(दो गुना)"},
        {"3×4", "तीन गुणा चार"},
    };
    check(cases, "hi");
}

// Lines as a newspaper, a recipe, a timetable, a sports page, a forecast, a price list and
// an official letter print them.
TEST(HiSentences, NewsRecipeTimetableAndLetterLines) {
    const std::pair<const char *, const char *> cases[] = {
        {"दिल्ली में 15 अगस्त 2024 को तापमान 38°C रहा।", "दिल्ली में पंद्रह अगस्त दो हज़ार चौबीस को तापमान अड़तीस डिग्री सेल्सियस रहा।"},
        {"ट्रेन सुबह 6:30 बजे रवाना होगी।", "ट्रेन सुबह साढ़े छह बजे रवाना होगी।"},
        {"आटा 5 किलो ₹250 में मिल रहा है।", "आटा पाँच किलो दो सौ पचास रुपए में मिल रहा है।"},
        {"भारत ने मैच 3-1 से जीता।", "भारत ने मैच तीन-एक से जीता।"},
        {"पेट्रोल की कीमत में 2.5% की बढ़ोतरी हुई।", "पेट्रोल की कीमत में दो दशमलव पाँच प्रतिशत की बढ़ोतरी हुई।"},
        {"उनका जन्म 1947 में हुआ था।", "उनका जन्म उन्नीस सौ सैंतालीस में हुआ था।"},
        {"मेला 10-12 मार्च तक चलेगा।", "मेला दस से बारह मार्च तक चलेगा।"},
        {"मकान नं. 24, सेक्टर 15, नोएडा", "मकान नंबर चौबीस, सेक्टर पंद्रह, नोएडा"},
        {"यह 21वीं सदी की सबसे बड़ी चुनौती है।", "यह इक्कीसवीं सदी की सबसे बड़ी चुनौती है।"},
        {"200 ग्राम चीनी और ½ लीटर दूध मिलाएँ।", "दो सौ ग्राम चीनी और आधा लीटर दूध मिलाएँ।"},
        {"उन्हें 2.5 लाख वोट मिले।", "उन्हें दो दशमलव पाँच लाख वोट मिले।"},
        {"टिकट ₹1,500 प्रति व्यक्ति है।", "टिकट एक हज़ार पाँच सौ रुपए प्रति व्यक्ति है।"},
        {"पिछले 24 घंटों में 40 मिमी बारिश दर्ज की गई।", "पिछले चौबीस घंटों में चालीस मिलीमीटर बारिश दर्ज की गई।"},
        {"दिनांक 05.03.2025 के पत्र के संदर्भ में", "दिनांक पाँच मार्च दो हज़ार पच्चीस के पत्र के संदर्भ में"},
        {"कोहली ने 45 गेंदों पर 82 रन बनाए।", "कोहली ने पैंतालीस गेंदों पर बयासी रन बनाए।"},
        {"पारा 4 डिग्री तक गिर सकता है।", "पारा चार डिग्री तक गिर सकता है।"},
        {"सुबह 9 बजे से शाम 5 बजे तक", "सुबह नौ बजे से शाम पाँच बजे तक"},
        {"दिल्ली में आज अधिकतम तापमान 42°C रहा।", "दिल्ली में आज अधिकतम तापमान बयालीस डिग्री सेल्सियस रहा।"},
        {"15 अगस्त 1947 को भारत आज़ाद हुआ।", "पंद्रह अगस्त उन्नीस सौ सैंतालीस को भारत आज़ाद हुआ।"},
        {"पेट्रोल की कीमत ₹96.72 प्रति लीटर है।", "पेट्रोल की कीमत छियानबे रुपए बहत्तर पैसे प्रति लीटर है।"},
        {"कंपनी का मुनाफ़ा 12.5% बढ़ा।", "कंपनी का मुनाफ़ा बारह दशमलव पाँच प्रतिशत बढ़ा।"},
        {"2 कप चावल और 500 ग्रा. दाल लें।", "दो कप चावल और पाँच सौ ग्राम दाल लें।"},
        {"उसने 100 मी. दौड़ 10.5 सेकंड में पूरी की।", "उसने एक सौ मीटर दौड़ दस दशमलव पाँच सेकंड में पूरी की।"},
        {"दूध 2 ली. है।", "दूध दो लीटर है।"},
        {"पता: मकान नं. 24, सेक्टर 15, नोएडा।", "पता: मकान नंबर चौबीस, सेक्टर पंद्रह, नोएडा।"},
        {"बैठक 10-12 जनवरी को होगी।", "बैठक दस से बारह जनवरी को होगी।"},
        {"1990 के दशक में यह शुरू हुआ।", "उन्नीस सौ नब्बे के दशक में यह शुरू हुआ।"},
        {"भारत ने 50 ओवर में 325/7 रन बनाए।", "भारत ने पचास ओवर में सात विकेट पर तीन सौ पच्चीस रन बनाए।"},
        {"सेंसेक्स 1,234 अंक गिरकर 72,500 पर बंद हुआ।", "सेंसेक्स एक हज़ार दो सौ चौंतीस अंक गिरकर बहत्तर हज़ार पाँच सौ पर बंद हुआ।"},
        {"कंपनी का मुनाफा 12% बढ़कर ₹4,500 करोड़ हो गया।", "कंपनी का मुनाफा बारह प्रतिशत बढ़कर चार हज़ार पाँच सौ करोड़ रुपए हो गया।"},
        {"आवेदन की अंतिम तिथि 15/08/2024 है।", "आवेदन की अंतिम तिथि पंद्रह अगस्त दो हज़ार चौबीस है।"},
        {"2 कप आटा और 1/2 चम्मच नमक मिलाएँ।", "दो कप आटा और आधा चम्मच नमक मिलाएँ।"},
        {"दिल्ली में आज अधिकतम तापमान 42°C और न्यूनतम 28°C रहा।", "दिल्ली में आज अधिकतम तापमान बयालीस डिग्री सेल्सियस और न्यूनतम अट्ठाईस डिग्री सेल्सियस रहा।"},
        {"बैठक 10:30 बजे शुरू होगी।", "बैठक साढ़े दस बजे शुरू होगी।"},
        {"चीनी 45 रुपये प्रति किलो बिक रही है।", "चीनी पैंतालीस रुपये प्रति किलो बिक रही है।"},
        {"पेट्रोल ₹96.72 प्रति लीटर है।", "पेट्रोल छियानबे रुपए बहत्तर पैसे प्रति लीटर है।"},
        {"विराट ने 82 गेंदों में 103 रन बनाए।", "विराट ने बयासी गेंदों में एक सौ तीन रन बनाए।"},
        {"पानी में 2 चम्मच नमक और 250 ग्राम आटा मिलाएँ।", "पानी में दो चम्मच नमक और दो सौ पचास ग्राम आटा मिलाएँ।"},
        {"वह 21वीं सदी का सबसे बड़ा खिलाड़ी है।", "वह इक्कीसवीं सदी का सबसे बड़ा खिलाड़ी है।"},
        {"कार्यालय का पता: 12, गांधी मार्ग, नई दिल्ली।", "कार्यालय का पता: बारह, गांधी मार्ग, नई दिल्ली।"},
        {"सहायता के लिए 1800-180-1551 पर कॉल करें।", "सहायता के लिए एक आठ शून्य शून्य एक आठ शून्य एक पाँच पाँच एक पर कॉल करें।"},
        {"दिनांक 05/03/2024 को आवेदन जमा करें।", "दिनांक पाँच मार्च दो हज़ार चौबीस को आवेदन जमा करें।"},
        {"परीक्षा 10 से 15 मार्च तक होगी।", "परीक्षा दस से पंद्रह मार्च तक होगी।"},
        {"उसने 2.5 लाख रुपये का कर्ज़ लिया।", "उसने दो दशमलव पाँच लाख रुपये का कर्ज़ लिया।"},
        {"यह 3री मंज़िल पर है।", "यह तीसरी मंज़िल पर है।"},
        {"मैच 2:45 घंटे चला।", "मैच दो घंटे पैंतालीस मिनट चला।"},
        {"आज दिल्ली का अधिकतम तापमान 42°C रहा।", "आज दिल्ली का अधिकतम तापमान बयालीस डिग्री सेल्सियस रहा।"},
        {"भारत ने यह मैच 3-1 से जीता।", "भारत ने यह मैच तीन-एक से जीता।"},
        {"बैठक 12/03/2025 को होगी।", "बैठक बारह मार्च दो हज़ार पच्चीस को होगी।"},
        {"2 किलो आटा और 500 ग्राम चीनी लें।", "दो किलो आटा और पाँच सौ ग्राम चीनी लें।"},
        {"महंगाई दर 5.4% रही।", "महंगाई दर पाँच दशमलव चार प्रतिशत रही।"},
        {"यह 21वीं सदी का सबसे बड़ा बदलाव है।", "यह इक्कीसवीं सदी का सबसे बड़ा बदलाव है।"},
        {"हेल्पलाइन नंबर 1800-180-1551 पर संपर्क करें।", "हेल्पलाइन नंबर एक आठ शून्य शून्य एक आठ शून्य एक पाँच पाँच एक पर संपर्क करें।"},
        {"मेले में कुल 1,25,000 लोग आए।", "मेले में कुल एक लाख पच्चीस हज़ार लोग आए।"},
        {"10-12 दिन में काम पूरा होगा।", "दस से बारह दिन में काम पूरा होगा।"},
        {"विराट ने 45 गेंदों में 78 रन बनाए।", "विराट ने पैंतालीस गेंदों में अठहत्तर रन बनाए।"},
        {"उसे प्रतियोगिता में 3रा स्थान मिला।", "उसे प्रतियोगिता में तीसरा स्थान मिला।"},
        {"रु. 500 का जुर्माना लगेगा।", "पाँच सौ रुपए का जुर्माना लगेगा।"},
        {"सोने का भाव ₹72,500 प्रति 10 ग्राम रहा।", "सोने का भाव बहत्तर हज़ार पाँच सौ रुपए प्रति दस ग्राम रहा।"},
        {"न्यूनतम तापमान 8 डिग्री सेल्सियस रहेगा।", "न्यूनतम तापमान आठ डिग्री सेल्सियस रहेगा।"},
        {"दुकान सुबह 10 बजे से रात 9 बजे तक खुली रहेगी।", "दुकान सुबह दस बजे से रात नौ बजे तक खुली रहेगी।"},
        {"उनका जन्म 1869 में हुआ था।", "उनका जन्म अठारह सौ उनहत्तर में हुआ था।"},
        {"भारत की जनसंख्या 140 करोड़ से अधिक है।", "भारत की जनसंख्या एक सौ चालीस करोड़ से अधिक है।"},
        {"मैच भारत ने 2-0 से जीता, अगला मैच 5 मार्च को है।", "मैच भारत ने दो-शून्य से जीता, अगला मैच पाँच मार्च को है।"},
        {"नई दरें 1 अप्रैल 2025 से लागू होंगी।", "नई दरें एक अप्रैल दो हज़ार पच्चीस से लागू होंगी।"},
        {"कार्यालय सोम-शुक्र सुबह 9:30 से शाम 5:30 तक खुला रहेगा।", "कार्यालय सोमवार से शुक्रवार सुबह साढ़े नौ से शाम साढ़े पाँच तक खुला रहेगा।"},
        {"बारिश की संभावना 60-70% है।", "बारिश की संभावना साठ से सत्तर प्रतिशत है।"},
        {"संपर्क करें: +91 98765 43210", "संपर्क करें: प्लस नौ एक नौ आठ सात छह पाँच चार तीन दो एक शून्य"},
        {"पता: 12/4, गांधी मार्ग, जयपुर-302001", "पता: बारह बटा चार, गांधी मार्ग, जयपुर तीन शून्य दो शून्य शून्य एक"},
        {"यह इमारत 18वीं शताब्दी में बनी थी।", "यह इमारत अठारहवीं शताब्दी में बनी थी।"},
        {"उसने 100 मीटर दौड़ 10.5 सेकंड में पूरी की।", "उसने एक सौ मीटर दौड़ दस दशमलव पाँच सेकंड में पूरी की।"},
        {"प्रति व्यक्ति आय ₹1.5 लाख है।", "प्रति व्यक्ति आय एक दशमलव पाँच लाख रुपए है।"},
        {"टिकट का किराया ₹250/- है।", "टिकट का किराया दो सौ पचास रुपए है।"},
        {"पृ. 45 पर देखें।", "पृष्ठ पैंतालीस पर देखें।"},
        {"कक्षा 10वीं के परिणाम घोषित।", "कक्षा दसवीं के परिणाम घोषित।"},
        {"सेंसेक्स 500 अंक गिरकर 72,000 पर बंद हुआ।", "सेंसेक्स पाँच सौ अंक गिरकर बहत्तर हज़ार पर बंद हुआ।"},
        {"तापमान -2°C रहेगा।", "तापमान माइनस दो डिग्री सेल्सियस रहेगा।"},
        {"दिल्ली में आज न्यूनतम तापमान -1.5°C दर्ज किया गया।", "दिल्ली में आज न्यूनतम तापमान माइनस एक दशमलव पाँच डिग्री सेल्सियस दर्ज किया गया।"},
        {"2023-24 वित्त वर्ष में वृद्धि 7.2% रही।", "दो हज़ार तेईस-चौबीस वित्त वर्ष में वृद्धि सात दशमलव दो प्रतिशत रही।"},
        {"ट्रेन सुबह 7:45 बजे रवाना होगी।", "ट्रेन सुबह सात बजकर पैंतालीस मिनट रवाना होगी।"},
        {"भारत ने 50 ओवर में 325/6 रन बनाए।", "भारत ने पचास ओवर में छह विकेट पर तीन सौ पच्चीस रन बनाए।"},
        {"250 ग्राम चीनी और 2 कप दूध लें।", "दो सौ पचास ग्राम चीनी और दो कप दूध लें।"},
        {"योजना पर ₹1,200 करोड़ खर्च होंगे।", "योजना पर एक हज़ार दो सौ करोड़ रुपए खर्च होंगे।"},
        {"15 अगस्त 2024 को ध्वजारोहण होगा।", "पंद्रह अगस्त दो हज़ार चौबीस को ध्वजारोहण होगा।"},
        {"पेट्रोल का दाम ₹96.72 प्रति लीटर है।", "पेट्रोल का दाम छियानबे रुपए बहत्तर पैसे प्रति लीटर है।"},
        {"भारत ने 50 ओवर में 7 विकेट पर 325 रन बनाए।", "भारत ने पचास ओवर में सात विकेट पर तीन सौ पच्चीस रन बनाए।"},
        {"दिनांक 15.08.2024 को कार्यालय बंद रहेगा।", "दिनांक पंद्रह अगस्त दो हज़ार चौबीस को कार्यालय बंद रहेगा।"},
        {"पता: मकान नं. 12, सेक्टर 5, नई दिल्ली - 110001", "पता: मकान नंबर बारह, सेक्टर पाँच, नई दिल्ली एक एक शून्य शून्य शून्य एक"},
        {"दुकान सुबह 10:00 से शाम 7:30 बजे तक खुली रहेगी।", "दुकान सुबह दस बजे से शाम साढ़े सात बजे तक खुली रहेगी।"},
        {"टीम ने लगातार तीसरी बार 3-0 से जीत दर्ज की।", "टीम ने लगातार तीसरी बार तीन-शून्य से जीत दर्ज की।"},
        {"मैच शाम 7:30 बजे शुरू होगा।", "मैच शाम साढ़े सात बजे शुरू होगा।"},
        {"दिल्ली में अधिकतम तापमान 42°C और न्यूनतम 28°C रहेगा।",
         "दिल्ली में अधिकतम तापमान बयालीस डिग्री सेल्सियस और न्यूनतम अट्ठाईस डिग्री सेल्सियस रहेगा।"},
        {"टमाटर ₹40 प्रति किलो बिक रहे हैं।", "टमाटर चालीस रुपए प्रति किलो बिक रहे हैं।"},
        {"200 ग्राम आटा और 2 चम्मच चीनी मिलाएँ।", "दो सौ ग्राम आटा और दो चम्मच चीनी मिलाएँ।"},
        {"परीक्षा 15 मार्च 2025 से शुरू होगी।", "परीक्षा पंद्रह मार्च दो हज़ार पच्चीस से शुरू होगी।"},
        {"कंपनी का मुनाफ़ा 12.5% बढ़कर ₹3,450 करोड़ हो गया।",
         "कंपनी का मुनाफ़ा बारह दशमलव पाँच प्रतिशत बढ़कर तीन हज़ार चार सौ पचास करोड़ रुपए हो गया।"},
        {"यह 21वीं सदी का सबसे बड़ा मेला है।", "यह इक्कीसवीं सदी का सबसे बड़ा मेला है।"},
        {"ट्रेन सुबह 6:15 बजे प्लेटफ़ॉर्म नं. 3 से छूटेगी।", "ट्रेन सुबह सवा छह बजे प्लेटफ़ॉर्म नंबर तीन से छूटेगी।"},
        {"दवा दिन में 2 बार 5 ml लें।", "दवा दिन में दो बार पाँच मिलीलीटर लें।"},
        {"कक्षा 10 के परिणाम 85.6% रहे।", "कक्षा दस के परिणाम पचासी दशमलव छह प्रतिशत रहे।"},
        {"सभा 10:00 से 12:30 बजे तक चलेगी।", "सभा दस बजे से साढ़े बारह बजे तक चलेगी।"},
        {"1947 में भारत स्वतंत्र हुआ।", "उन्नीस सौ सैंतालीस में भारत स्वतंत्र हुआ।"},
        {"पता: 12, एम.जी. रोड, भोपाल - 462001।", "पता: बारह, एम.जी. रोड, भोपाल चार छह दो शून्य शून्य एक।"},
        {"-5°C तापमान में भी वे डटे रहे।", "माइनस पाँच डिग्री सेल्सियस तापमान में भी वे डटे रहे।"},
    };
    check(cases, "hi");
}

TEST(HiSentences, SchoolNoticeMenuBankLetterTimetableAndLabel) {
    const std::pair<const char *, const char *> cases[] = {
        {"विद्यालय 15 अगस्त 2025 को बंद रहेगा।", "विद्यालय पंद्रह अगस्त दो हज़ार पच्चीस को बंद रहेगा।"},
        {"कक्षा 10 की परीक्षा 3 मार्च से शुरू होगी।", "कक्षा दस की परीक्षा तीन मार्च से शुरू होगी।"},
        {"अभिभावक बैठक शनिवार सुबह 10:30 बजे होगी।", "अभिभावक बैठक शनिवार सुबह साढ़े दस बजे होगी।"},
        {"मसाला डोसा ₹80, पनीर टिक्का ₹250।", "मसाला डोसा अस्सी रुपए, पनीर टिक्का दो सौ पचास रुपए।"},
        {"आपके खाते में ₹12,500.50 जमा किए गए।", "आपके खाते में बारह हज़ार पाँच सौ रुपए पचास पैसे जमा किए गए।"},
        {"ब्याज दर 7.5% प्रति वर्ष है।", "ब्याज दर सात दशमलव पाँच प्रतिशत प्रति वर्ष है।"},
        {"गाड़ी संख्या 12951 रात 8:05 बजे रवाना होगी।", "गाड़ी संख्या एक दो नौ पाँच एक रात आठ बजकर पाँच मिनट रवाना होगी।"},
        {"प्लेटफ़ॉर्म नं. 3 पर आएगी।", "प्लेटफ़ॉर्म नंबर तीन पर आएगी।"},
        {"शुद्ध वजन 500 ग्राम।", "शुद्ध वजन पाँच सौ ग्राम।"},
        {"उत्पादन तिथि: 12/05/2025", "उत्पादन तिथि: बारह मई दो हज़ार पच्चीस"},
        {"अधिकतम खुदरा मूल्य ₹45 (सभी करों सहित)।", "अधिकतम खुदरा मूल्य पैंतालीस रुपए (सभी करों सहित)।"},
        {"फ़ीस 31 जुलाई तक जमा करें।", "फ़ीस इकतीस जुलाई तक जमा करें।"},
        {"कुल 25-30 छात्र।", "कुल पच्चीस से तीस छात्र।"},
        {"यात्रा 1,400 किमी लंबी है।", "यात्रा एक हज़ार चार सौ किलोमीटर लंबी है।"},
    };
    check(cases, "hi");
}

}  // namespace
