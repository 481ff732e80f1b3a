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
        {"3/7", "तीन बटा सात"},
        {"2 3/5", "दो और तीन बटा पाँच"},
        {"5⅓", "पाँच और एक बटा तीन"},
        {"१ला", "पहला"},
        {"1st", "फ़र्स्ट"},
        {"5वां", "पाँचवां"},
        {"5वे", "पाँचवें"},
        {"5वाँ", "पाँचवां"},
    };
    check(cases, "hi");
}

TEST(HiSentences, ListedWordsAndInitials) {
    const std::pair<const char *, const char *> cases[] = {
        {"डॉ. शर्मा आए", "डॉक्टर शर्मा आए"},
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
        {"1234 कार्ड", "एक दो तीन चार कार्ड"},
        {"(011) 23456789", "शून्य एक एक दो तीन चार पाँच छह सात आठ नौ"},
    };
    check(cases, "hi");
}

TEST(HiSentences, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"15 अगस्त 2020", "पंद्रह अगस्त दो हज़ार बीस"},
        {"अगस्त 2020", "अगस्त दो हज़ार बीस"},
        {"05 अगस्त, 2020", "पाँच अगस्त दो हज़ार बीस"},
        {"15-08-2020", "पंद्रह अगस्त दो हज़ार बीस"},
        {"2020-08-15", "दो हज़ार बीस अगस्त पंद्रह"},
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
    };
    check(cases, "hi");
}

}  // namespace
