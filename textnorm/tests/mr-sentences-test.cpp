// Marathi texts through the C interface: numbers, ordinals, fractions, dates, times,
// telephone numbers, listed words and Roman numerals as a reader says them.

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
        {"007", "शून्य शून्य सात"},
    };
    check(cases, "mr");
}

TEST(MrSentences, DecimalsOrdinalsFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"2.5", "दोन दशांश पाच"},
        {"2.5 लाख", "दोन दशांश पाच लाख"},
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

TEST(MrSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/1990", "पंधरा ऑगस्ट एक हजार नऊशे नव्वद"},
        {"१५/०८/१९९०", "पंधरा ऑगस्ट एक हजार नऊशे नव्वद"},
        {"1990-08-15", "पंधरा ऑगस्ट एक हजार नऊशे नव्वद"},
        {"15 जानेवारी 1990", "पंधरा जानेवारी एक हजार नऊशे नव्वद"},
        {"10:30", "दहा वाजून तीस मिनिटे"},
        {"१०:३०", "दहा वाजून तीस मिनिटे"},
        {"5:00", "पाच वाजता"},
        {"3:01", "तीन वाजून एक मिनिट"},
        {"7:05 PM", "संध्याकाळी सात वाजून पाच मिनिटे"},
        {"10:30:45", "दहा वाजून तीस मिनिटे पंचेचाळीस सेकंद"},
    };
    check(cases, "mr");
}

TEST(MrSentences, Telephone) {
    const std::pair<const char *, const char *> cases[] = {
        {"मोबाईल नंबर 9876543210", "मोबाईल नंबर शून्य नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"09876543210", "शून्य नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"+91 9876543210", "प्लस नऊ एक नऊ आठ सात सहा पाच चार तीन दोन एक शून्य"},
        {"(022) 26543210", "शून्य दोन दोन दोन सहा पाच चार तीन दोन एक शून्य"},
        {"पिन 411001", "पिन चार एक एक शून्य शून्य एक"},
    };
    check(cases, "mr");
}

TEST(MrSentences, ListedWordsAndSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"डॉ. पाटील", "डॉक्टर पाटील"},
        {"श्री. देशमुख आले.", "श्रीयुत देशमुख आले."},
        {"ह.भ.प. महाराज", "हरिभक्त परायण महाराज"},
        {"No. 5", "क्रमांक पाच"},
        {"№ 5", "क्रमांक पाच"},
        {"No. 007", "क्रमांक शून्य शून्य सात"},
        {"© 2024", "कॉपीराइट दोन हजार चोवीस"},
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
        {"XXIवा", "एकवीसावा"},
        {"Lवे", "पन्नासवे"},
        {"Vवा भाग", "पाचवा भाग"},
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

TEST(MrSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500", "पाचशे रुपये"},
        {"₹1", "एक रुपया"},
        {"1 रु.", "एक रुपया"},
        {"₹12.50", "बारा रुपये पन्नास पैसे"},
        {"₹12.05", "बारा रुपये पाच पैसे"},
        {"₹5 लाख", "पाच लाख रुपये"},
        {"$2.5M", "दोन दशांश पाच दशलक्ष डॉलर"},
        {"₹100-200", "शंभर ते दोनशे रुपये"},
        {"-₹500", "उणे पाचशे रुपये"},
        {"₹50/kg", "पन्नास रुपये प्रति किलोग्रॅम"},
        {"USD 10", "दहा यूएस डॉलर"},
        {"10 USD", "दहा यूएस डॉलर"},
    };
    check(cases, "mr");
}

}  // namespace
