// Tamil texts through the C interface: the worked examples of each reading class, texts
// that keep their written form, and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(TaSentences, WordsAndMarksKeepTheirWrittenForm) {
    const std::pair<const char *, const char *> cases[] = {
        {"தமிழ் ஒரு மொழி.", "தமிழ் ஒரு மொழி."},
        {"வணக்கம், நண்பர்களே!", "வணக்கம், நண்பர்களே!"},
        {"சென்னை-மதுரை சாலை", "சென்னை-மதுரை சாலை"},
    };
    check(cases, "ta");
}

TEST(TaSentences, Numbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"அவர் 5 புத்தகங்கள் வாங்கினார்", "அவர் ஐந்து புத்தகங்கள் வாங்கினார்"},
        {"மக்கள்தொகை 12,34,567 ஆகும்", "மக்கள்தொகை பன்னிரண்டு லட்சத்து முப்பத்து நான்காயிரத்து ஐநூற்று அறுபத்து ஏழு ஆகும்"},
        {"அவர் 1,200 பேர்", "அவர் ஆயிரத்து இருநூறு பேர்"},
        {"மதிப்பு -3.14 ஆகும்", "மதிப்பு மைனஸ் மூன்று புள்ளி ஒன்று நான்கு ஆகும்"},
        {"குறியீடு 007 ஆகும்", "குறியீடு பூஜ்யம் பூஜ்யம் ஏழு ஆகும்"},
        {"அவர் ½ கிலோ", "அவர் அரை கிலோ"},
        {"சுமார் ~ 5 பேர்", "சுமார் தோராயமாக ஐந்து பேர்"},
        {"அவர் 3-ஆவது இடம்", "அவர் மூன்றாவது இடம்"},
        {"1 2/3 கப்", "ஒன்று மூன்றில் இரண்டு கப்"},
    };
    check(cases, "ta");
}

// A whole number up to ten and the quarter's character read as the quarter's words: இரண்டே
// கால், like இரண்டரை; past ten and for other characters the fraction's parts stay.
TEST(TaSentences, WholeNumbersAndAQuarter) {
    const std::pair<const char *, const char *> cases[] = {
        {"2¼ கப் மாவு.", "இரண்டே கால் கப் மாவு."},
        {"3¾ கிலோ அரிசி", "மூன்றே முக்கால் கிலோ அரிசி"},
        {"1 ¼ மணி நேரம்", "ஒன்றே கால் மணி நேரம்"},
        {"10¼", "பத்தே கால்"},
        {"-2¼", "மைனஸ் இரண்டே கால்"},
        {"¾ பங்கு", "முக்கால் பங்கு"},
        {"12¼ கப்", "பன்னிரண்டு நான்கில் ஒன்று கப்"},
        {"5⅓", "ஐந்து மூன்றில் ஒன்று"},
    };
    check(cases, "ta");
}

TEST(TaSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"விலை ₹500 ஆகும்", "விலை ஐநூறு ரூபாய் ஆகும்"},
        {"விலை ₹10.50 ஆகும்", "விலை பத்து ரூபாய் ஐம்பது பைசா ஆகும்"},
        {"₹1 மட்டும்", "ஒரு ரூபாய் மட்டும்"},
        {"விலை $5 மட்டும்", "விலை ஐந்து டாலர்கள் மட்டும்"},
        {"அரசு ₹2.5 கோடி நிதி", "அரசு இரண்டு புள்ளி ஐந்து கோடி ரூபாய் நிதி"},
        {"எடை 5 kg ஆகும்", "எடை ஐந்து கிலோகிராம் ஆகும்"},
        {"அவர் 1 kg வாங்கினார்", "அவர் ஒரு கிலோகிராம் வாங்கினார்"},
        {"வேகம் 120 km/hr", "வேகம் மணிக்கு நூற்று இருபது கிலோமீட்டர்"},
        {"வேகம் 100 கி.மீ/மணி", "வேகம் மணிக்கு நூறு கிலோமீட்டர்"},
        {"1 கிமீ/மணி.", "மணிக்கு ஒரு கிலோமீட்டர்."},
        {"வெப்பம் -5 °C", "வெப்பம் மைனஸ் ஐந்து டிகிரி செல்சியஸ்"},
        {"5.5% வட்டி", "ஐந்து புள்ளி ஐந்து சதவீதம் வட்டி"},
    };
    check(cases, "ta");
}

TEST(TaSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"தேதி 25/12/2024 அன்று", "தேதி இருபத்து ஐந்து டிசம்பர் இரண்டாயிரத்து இருபத்து நான்கு அன்று"},
        {"5 ஜனவரி 2024 அன்று", "ஐந்து ஜனவரி இரண்டாயிரத்து இருபத்து நான்கு அன்று"},
        {"1990கள் இசை", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறுகளின் காலகட்டம் இசை"},
        {"கூட்டம் 5:30 pm IST", "கூட்டம் மதியம் ஐந்து மணி முப்பது நிமிடங்கள் ஐ எஸ் டி"},
        {"9:00 am முதல்", "காலை ஒன்பது மணி முதல்"},
        // A day with its ending after a month's short form.
        {"கூட்டம் டிச. 25ஆம் தேதி நடைபெறும்.", "கூட்டம் டிசம்பர் இருபத்து ஐந்தாம் தேதி நடைபெறும்."},
        {"ஜன. 31க்குள் விண்ணப்பிக்கவும்.", "ஜனவரி முப்பத்து ஒன்றுக்குள் விண்ணப்பிக்கவும்."},
        {"ஜன. 2024இல் திட்டம் தொடங்கியது.", "ஜனவரி இரண்டாயிரத்து இருபத்து நான்கில் திட்டம் தொடங்கியது."},
        {"செப். 5அன்று கூட்டம்", "செப்டம்பர் ஐந்து அன்று கூட்டம்"},
        {"ஆக. 15இல் சுதந்திர தினம்", "ஆகஸ்ட் பதினைந்தில் சுதந்திர தினம்"},
        {"சென்னை, ஜன. 15: அரசு", "சென்னை, ஜனவரி பதினைந்து: அரசு"},
    };
    check(cases, "ta");
}

TEST(TaSentences, EndingsAfterANumberJoinItsLastWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"2024ஆம் ஆண்டு தேர்தல்", "இரண்டாயிரத்து இருபத்து நான்காம் ஆண்டு தேர்தல்"},
        {"2024-ம் ஆண்டு", "இரண்டாயிரத்து இருபத்து நான்காம் ஆண்டு"},
        {"2008 ஆம் ஆண்டு முதல்", "இரண்டாயிரத்து எட்டாம் ஆண்டு முதல்"},
        {"ஜனவரி 26 ஆம் தேதி", "ஜனவரி இருபத்து ஆறாம் தேதி"},
        {"மே 5-ம் தேதி", "மே ஐந்தாம் தேதி"},
        {"1000ஆம் நாள்", "ஆயிரமாம் நாள்"},
        {"அவர் 1998ல் பிறந்தார்", "அவர் ஆயிரத்து தொள்ளாயிரத்து தொண்ணூற்று எட்டில் பிறந்தார்"},
        {"அவர் 1905-இல் பிறந்தார்", "அவர் ஆயிரத்து தொள்ளாயிரத்து ஐந்தில் பிறந்தார்"},
        {"2000ல் தொடங்கியது", "இரண்டாயிரத்தில் தொடங்கியது"},
        {"2010-லிருந்து 2015 வரை", "இரண்டாயிரத்து பத்திலிருந்து இரண்டாயிரத்து பதினைந்து வரை"},
        {"50க்கும் மேற்பட்டோர்", "ஐம்பதுக்கும் மேற்பட்டோர்"},
        {"1,000க்கும் மேற்பட்ட பேர்", "ஆயிரத்துக்கும் மேற்பட்ட பேர்"},
        {"5000த்திற்கும் அதிகமான", "ஐந்தாயிரத்திற்கும் அதிகமான"},
        {"ரயில் 14:45க்கு புறப்படும்", "ரயில் பதினான்கு நாற்பத்து ஐந்துக்கு புறப்படும்"},
        {"ரயில் 10:00க்கு புறப்படும்", "ரயில் பத்து மணிக்கு புறப்படும்"},
        {"5 இல்லை", "ஐந்து இல்லை"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ClockTimesSayTheFollowingHourWordOnce) {
    const std::pair<const char *, const char *> cases[] = {
        {"கூட்டம் 10:30 மணிக்கு தொடங்கியது", "கூட்டம் பத்து முப்பது மணிக்கு தொடங்கியது"},
        {"கூட்டம் 10:00 மணிக்கு தொடங்கியது", "கூட்டம் பத்து மணிக்கு தொடங்கியது"},
        {"காலை 9:15 மணிக்கு ரயில்", "காலை ஒன்பது பதினைந்து மணிக்கு ரயில்"},
        {"௧௦:௩௦ மணியளவில், பின்னர்", "பத்து முப்பது மணியளவில், பின்னர்"},
        {"இப்போது 7:00 மணி", "இப்போது ஏழு மணி"},
        {"இரவு 8 மணிக்கு", "இரவு எட்டு மணிக்கு"},
        {"10:30 நிமிடம்", "பத்து மணி முப்பது நிமிடங்கள் நிமிடம்"},
    };
    check(cases, "ta");
}

// Minutes have two digits: a score is no clock time.
// A mobile number before a case ending is said digit by digit, the ending on its last digit;
// the second group of a number written in groups takes no ending of its own.
TEST(TaSentences, MobileNumbersBeforeACaseEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"9876543210 ஐ அழைக்கவும்", "ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யத்தை அழைக்கவும்"},
        {"9876543210-ஐ", "ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யத்தை"},
        {"98765 43210 ஐ அழைக்கவும்.", "ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யம் ஐ அழைக்கவும்."},
        {"+91 98765 43210 ஐ", "பிளஸ் ஒன்பது ஒன்று ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யம் ஐ"},
        {"1998ல்", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூற்று எட்டில்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ScoresAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        // A score with a colon reads as with a dash, the first in the dative, and so does a
        // ratio, a screen's 16:9 and even odds' 50:50, no minutes; a chapter and verse stay theirs.
        {"இந்தியா 2:1 என்ற கணக்கில் வென்றது.", "இந்தியா இரண்டுக்கு ஒன்று என்ற கணக்கில் வென்றது."},
        {"3:2 விகிதம்", "மூன்றுக்கு இரண்டு விகிதம்"},
        {"16:9 திரை", "பதினாறுக்கு ஒன்பது திரை"},
        {"50:50 வாய்ப்பு", "ஐம்பதுக்கு ஐம்பது வாய்ப்பு"},
        {"நேரம் 45:30", "நேரம் நாற்பத்து ஐந்து நிமிடம் முப்பது விநாடி"},
        {"யோவான் 3:2", "யோவான் மூன்றாவது அதிகாரம் இரண்டாவது வசனம்"},
        {"நேரம் 10:05", "நேரம் பத்து மணி ஐந்து நிமிடங்கள்"},
    };
    check(cases, "ta");
}

// A numeral after a name is its regnal number, said as the ordinal adjective; after a word
// that counts it, or in Latin text, it is not.
TEST(TaSentences, RegnalNumeralsAfterANameAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"ராணி எலிசபெத் II.", "ராணி எலிசபெத் இரண்டாம்."},
        {"போப் ஜான் பால் II", "போப் ஜான் பால் இரண்டாம்"},
        {"ஜார்ஜ் V, ஹென்றி VIII", "ஜார்ஜ் ஐந்தாம், ஹென்றி எட்டாம்"},
        {"அத்தியாயம் IV", "அத்தியாயம் நான்கு"},
        {"குரூப் II தேர்வு", "குரூப் இரண்டு தேர்வு"},
        {"சந்திரயான் III", "சந்திரயான் மூன்று"},
        {"ஐபோன் X", "ஐபோன் X"},
        // A lone C names a type, a group or a grade, no hundred.
        {"டைப் C சார்ஜர்", "டைப் C சார்ஜர்"},
        {"குரூப் C பணியிடங்கள்", "குரூப் C பணியிடங்கள்"},
        {"C பிரிவு", "C பிரிவு"},
        {"அத்தியாயம் XC", "அத்தியாயம் தொண்ணூறு"},
    };
    check(cases, "ta");
}

TEST(TaSentences, APointPartsHoursAndMinutesBeforeTheHourWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"காலை 10.30 மணிக்கு தொடக்கம்", "காலை பத்து முப்பது மணிக்கு தொடக்கம்"},
        {"மாலை 6.45 மணியளவில்", "மாலை ஆறு நாற்பத்து ஐந்து மணியளவில்"},
        {"10.00 மணிக்கு", "பத்து மணிக்கு"},
        {"2.5 மணி நேரம்", "இரண்டு புள்ளி ஐந்து மணி நேரம்"},
        {"25.30 மணிக்கு", "இருபத்து ஐந்து புள்ளி மூன்று பூஜ்யம் மணிக்கு"},
        {"10.30 கிலோ", "பத்து புள்ளி மூன்று பூஜ்யம் கிலோ"},
    };
    check(cases, "ta");
}

TEST(TaSentences, APointPartsHoursAndMinutesBeforeAPeriodMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"கூட்டம் 5.30 pm", "கூட்டம் மதியம் ஐந்து மணி முப்பது நிமிடங்கள்"},
        {"10.30 a.m. IST தொடக்கம்", "காலை பத்து மணி முப்பது நிமிடங்கள் ஐ எஸ் டி தொடக்கம்"},
        {"10.00 am முதல்", "காலை பத்து மணி முதல்"},
        {"5.30 IST", "ஐந்து புள்ளி மூன்று பூஜ்யம் IST"},
        {"13.30 pm", "பதின்மூன்று புள்ளி மூன்று பூஜ்யம் pm"},
    };
    check(cases, "ta");
}

TEST(TaSentences, NumbersJoinedByAHyphenReadAsARange) {
    const std::pair<const char *, const char *> cases[] = {
        {"10-15 நாட்கள் ஆகும்", "பத்து முதல் பதினைந்து வரை நாட்கள் ஆகும்"},
        {"3-4 மணி நேரம்", "மூன்று முதல் நான்கு வரை மணி நேரம்"},
        {"2023-24 நிதியாண்டு", "இரண்டாயிரத்து இருபத்து மூன்று முதல் இருபத்து நான்கு வரை நிதியாண்டு"},
        {"2010-2015 காலத்தில்", "இரண்டாயிரத்து பத்து முதல் இரண்டாயிரத்து பதினைந்து வரை காலத்தில்"},
        {"12-05-2024 அன்று", "பன்னிரண்டு மே இரண்டாயிரத்து இருபத்து நான்கு அன்று"},
        {"அவர் 3-ஆவது இடம்", "அவர் மூன்றாவது இடம்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ScoresWithAnEnDash) {
    // An en dash between two numbers, the second not above the first, is a score; a rising pair
    // stays a range.
    const std::pair<const char *, const char *> cases[] = {
        {"6–4 6–3", "ஆறுக்கு நான்கு ஆறுக்கு மூன்று"},
        {"அவர் 6–4, 7–6 என வென்றார்.", "அவர் ஆறுக்கு நான்கு, ஏழுக்கு ஆறு என வென்றார்."},
        {"12–10", "பன்னிரண்டுக்குப் பத்து"},
        {"5–7 நாட்கள்", "ஐந்து முதல் ஏழு வரை நாட்கள்"},
        {"1990–2000", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறு முதல் இரண்டாயிரம் வரை"},
    };
    check(cases, "ta");
}

// A falling pair with a hyphen before என்ற or என is a score; elsewhere it may be hours.
TEST(TaSentences, ScoresWithAHyphen) {
    const std::pair<const char *, const char *> cases[] = {
        {"இந்தியா 2-1 என்ற கணக்கில் வென்றது.", "இந்தியா இரண்டுக்கு ஒன்று என்ற கணக்கில் வென்றது."},
        {"இந்தியா 3-2 என்ற கணக்கில்", "இந்தியா மூன்றுக்கு இரண்டு என்ற கணக்கில்"},
        {"இந்தியா 3-0 என்ற செட் கணக்கில் வென்றது.", "இந்தியா மூன்றுக்குப் பூஜ்யம் என்ற செட் கணக்கில் வென்றது."},
        {"ஆட்டம் 1-1 என சமனில் முடிந்தது.", "ஆட்டம் ஒன்றுக்கு ஒன்று என சமனில் முடிந்தது."},
    };
    check(cases, "ta");
}

// Before a noun a count that ends in one says ஒரு; before a verb it stays ஒன்று.
TEST(TaSentences, CountsEndingInOneBeforeANoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 புத்தகம் வாங்கினேன்", "ஒரு புத்தகம் வாங்கினேன்"},
        {"21 பேர் வந்தனர்", "இருபத்து ஒரு பேர் வந்தனர்"},
        {"31 நாட்கள்", "முப்பத்து ஒரு நாட்கள்"},
        {"11 மாணவர்கள்", "பதினொரு மாணவர்கள்"},
        {"101 ரூபாய்", "நூற்று ஒரு ரூபாய்"},
        {"1 கிலோ அரிசி", "ஒரு கிலோ அரிசி"},
        {"1 மணி நேரம்", "ஒரு மணி நேரம்"},
        {"3 பேரில் 1 நபர்.", "மூன்று பேரில் ஒரு நபர்."},
        {"21 வயது இளைஞர்", "இருபத்து ஒரு வயது இளைஞர்"},
        {"1 ஆண்டு சிறை, 1 முறை", "ஒரு ஆண்டு சிறை, ஒரு முறை"},
        // No noun after it.
        {"1 வரும்", "ஒன்று வரும்"},
        // No count: a number after a number's word or sign (was எண் ஒரு இடம்).
        {"No. 1 இடம்", "எண் ஒன்று இடம்"},
        {"№ 1 இடம், № 7", "எண் ஒன்று இடம், எண் ஏழு"},
        {"#1 இடம், எண் 1 இடம்", "எண் ஒன்று இடம், எண் ஒன்று இடம்"},
        {"2021 ஆம் ஆண்டு", "இரண்டாயிரத்து இருபத்து ஒன்றாம் ஆண்டு"},
        {"1 முதல் 10 வரை", "ஒன்று முதல் பத்து வரை"},
        {"01 பேர்", "பூஜ்யம் ஒன்று பேர்"},
    };
    check(cases, "ta");
}

// A வரை written after a range is the one its reading closes with, said once.
TEST(TaSentences, RangeBeforeAWrittenUntil) {
    const std::pair<const char *, const char *> cases[] = {
        {"1990-2000 வரை", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறு முதல் இரண்டாயிரம் வரை"},
        {"10-15 வரை.", "பத்து முதல் பதினைந்து வரை."},
        {"கூட்டம் 5:30-6:45 வரை நடக்கும்", "கூட்டம் ஐந்து மணி முப்பது நிமிடங்கள் முதல் ஆறு மணி நாற்பத்து ஐந்து நிமிடங்கள் வரை நடக்கும்"},
        {"பக். 12–15 வரை", "பக்கம் பன்னிரண்டு முதல் பதினைந்து வரை"},
        {"FY2024-25 வரை", "எப் ஒய் இரண்டாயிரத்து இருபத்து நான்கு முதல் இருபத்து ஐந்து வரை"},
        // No range: the written word stays.
        {"2024 வரை", "இரண்டாயிரத்து இருபத்து நான்கு வரை"},
        {"9-5 வரை", "ஒன்பது-ஐந்து வரை"},
    };
    check(cases, "ta");
}

// With a solidus only years that follow each other make a fiscal year.
TEST(TaSentences, FiscalYearsWithASolidus) {
    const std::pair<const char *, const char *> cases[] = {
        {"2023/24 நிதியாண்டு.", "இரண்டாயிரத்து இருபத்து மூன்று முதல் இருபத்து நான்கு வரை நிதியாண்டு."},
        {"2023/25", "இருபத்து ஐந்தில் இரண்டாயிரத்து இருபத்து மூன்று"},
        {"3/4", "முக்கால்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, DecadesTakeACaseEnding) {
    const std::pair<const char *, const char *> cases[] = {
        {"1990களில் இது நடந்தது", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறுகளில் இது நடந்தது"},
        {"1980களின் இறுதியில்", "ஆயிரத்து தொள்ளாயிரத்து எண்பதுகளின் இறுதியில்"},
        {"2000களில் தொடங்கியது", "இரண்டாயிரங்களில் தொடங்கியது"},
        {"1900-களில்", "ஆயிரத்து தொள்ளாயிரங்களில்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, RupeesAndScaleWordsAfterGroupedNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"2,500 கோடி ரூபாய்", "இரண்டாயிரத்து ஐநூறு கோடி ரூபாய்"},
        {"மொத்தம் 1,25,000 பேர்", "மொத்தம் ஒரு லட்சத்து இருபத்து ஐந்தாயிரம் பேர்"},
        {"விலை ரூ.5,000 ஆகும்", "விலை ஐந்தாயிரம் ரூபாய் ஆகும்"},
        {"ரூ.500 கோடி ஒதுக்கீடு", "ஐநூறு கோடி ரூபாய் ஒதுக்கீடு"},
        {"ரூ.2,500 கோடி நிதி", "இரண்டாயிரத்து ஐநூறு கோடி ரூபாய் நிதி"},
        {"ரூ. 25 லட்சம் மதிப்பு", "இருபத்து ஐந்து லட்சம் ரூபாய் மதிப்பு"},
        {"ரூ.10.50 விலை", "பத்து ரூபாய் ஐம்பது பைசா விலை"},
        {"ரூ. என்றால்", "ரூபாய் என்றால்"},
        {"1 கோடி மக்கள்", "ஒரு கோடி மக்கள்"},
        {"21 லட்சம் பேர்", "இருபத்து ஒரு லட்சம் பேர்"},
        {"11 கோடி", "பதினொரு கோடி"},
        {"₹1 கோடி நிதி", "ஒரு கோடி ரூபாய் நிதி"},
        {"ரூ.21 லட்சம்", "இருபத்து ஒரு லட்சம் ரூபாய்"},
        {"1.5 கோடி", "ஒன்று புள்ளி ஐந்து கோடி"},
        {"அறை ₹2,500/இரவு", "அறை ஒரு இரவுக்கு இரண்டாயிரத்து ஐநூறு ரூபாய்"},
        {"€120/night", "ஒரு இரவுக்கு நூற்று இருபது யூரோக்கள்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, CodesAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"அழைக்க 9876543210", "அழைக்க ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யம்"},
        {"பின்கோடு 600001", "பின்கோடு ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று"},
        // So is a postal code after a place name and a dash or a comma; a count is none.
        {"அண்ணா சாலை, சென்னை - 600 002.", "அண்ணா சாலை, சென்னை - ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் பூஜ்யம் இரண்டு."},
        {"சென்னை - 600017, தமிழ்நாடு", "சென்னை - ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று ஏழு, தமிழ்நாடு"},
        {"சென்னை, 600017", "சென்னை, ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று ஏழு"},
        {"பின்கோடு: 600 017", "பின்கோடு: ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று ஏழு"},
        {"மக்கள் தொகை 600017 ஆகும்.", "மக்கள் தொகை ஆறு லட்சத்து பதினேழு ஆகும்."},
        // In an address a blank alone may stand before it, and a glued hyphen goes.
        {"முகவரி: அண்ணா சாலை, சென்னை 600017.", "முகவரி: அண்ணா சாலை, சென்னை ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று ஏழு."},
        {"முகவரி: சென்னை-600017.", "முகவரி: சென்னை ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று ஏழு."},
        {"எண் 12, காந்தி சாலை, மதுரை 625001.", "எண் பன்னிரண்டு, காந்தி சாலை, மதுரை ஆறு இரண்டு ஐந்து பூஜ்யம் பூஜ்யம் ஒன்று."},
        {"சென்னை 600017.", "சென்னை ஆறு லட்சத்து பதினேழு."},
        {"மதுரை 150000, சென்னை 200000.", "மதுரை ஒரு லட்சத்து ஐம்பதாயிரம், சென்னை இரண்டு லட்சம்."},
        // A bar code after its name is said digit by digit.
        {"EAN 8901234567890", "EAN எட்டு ஒன்பது பூஜ்யம் ஒன்று இரண்டு மூன்று நான்கு ஐந்து ஆறு ஏழு எட்டு ஒன்பது பூஜ்யம்"},
        {"GTIN 04012345", "GTIN பூஜ்யம் நான்கு பூஜ்யம் ஒன்று இரண்டு மூன்று நான்கு ஐந்து"},
        {"www.tn.gov.in பார்க்கவும்", "www டாட் tn டாட் gov டாட் in பார்க்கவும்"},
        {"info@tn.gov.in என்ற முகவரி", "info அட் tn டாட் gov டாட் in என்ற முகவரி"},
        {"அத்தியாயம் XIV படிக்கவும்", "அத்தியாயம் பதினான்கு படிக்கவும்"},
        {"II உலகப்போர்", "இரண்டாம் உலகப்போர்"},
        {"XX ஆம் நூற்றாண்டு", "இருபது ஆம் நூற்றாண்டு"},
        {"Dr. ராமன்", "டாக்டர் ராமன்"},
        {"©2024 உரிமை", "காப்புரிமை இரண்டாயிரத்து இருபத்து நான்கு உரிமை"},
        // A toll-free number is said digit by digit; a range of years is not one.
        {"கட்டணமில்லா எண் 1800-425-1234.", "கட்டணமில்லா எண் ஒன்று எட்டு பூஜ்யம் பூஜ்யம் நான்கு இரண்டு ஐந்து ஒன்று இரண்டு மூன்று நான்கு."},
        {"1800 425 1234", "ஒன்று எட்டு பூஜ்யம் பூஜ்யம் நான்கு இரண்டு ஐந்து ஒன்று இரண்டு மூன்று நான்கு"},
        {"1800-1900", "ஆயிரத்து எண்நூறு முதல் ஆயிரத்து தொள்ளாயிரம் வரை"},
    };
    check(cases, "ta");
}

// A comparison sign is said before its number ("at least") or after a cardinal in the dative
// (less or more than); a plus sign before a quantity or after a number is said, a telephone
// number's keeps its digits.
TEST(TaSentences, ComparisonAndPlusSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"வயது ≥ 18 ஆண்டுகள்", "வயது குறைந்தது பதினெட்டு ஆண்டுகள்"},
        {"≤ 5", "அதிகபட்சம் ஐந்து"},
        {"≈ 3 km", "தோராயமாக மூன்று கிலோமீட்டர்"},
        {"5 < 10", "ஐந்து பத்துக்கும் குறைவு"},
        {"< 1000", "ஆயிரத்துக்கும் குறைவு"},
        {"p < 0.05 ஆகும்", "p பூஜ்யம் புள்ளி பூஜ்யம் ஐந்துக்கும் குறைவு ஆகும்"},
        {"> 2.5", "இரண்டு புள்ளி ஐந்துக்கும் அதிகம்"},
        {"> 1,00,000", "ஒரு லட்சத்துக்கும் அதிகம்"},
        {"வருமானம் > 2.5 லட்சம் உள்ளவர்கள்", "வருமானம் இரண்டு புள்ளி ஐந்து லட்சத்துக்கும் அதிகம் உள்ளவர்கள்"},
        {"> 5 லட்சம்", "ஐந்து லட்சத்துக்கும் அதிகம்"},
        {"< 1 கோடி", "ஒரு கோடிக்கும் குறைவு"},
        {"a > b", "a > b"},
        {"+5 °C", "பிளஸ் ஐந்து டிகிரி செல்சியஸ்"},
        {"லாபம் +2.5%", "லாபம் பிளஸ் இரண்டு புள்ளி ஐந்து சதவீதம்"},
        {"ஸ்கோர் +3.", "ஸ்கோர் பிளஸ் மூன்று."},
        {"+5 புள்ளிகள்", "பிளஸ் ஐந்து புள்ளிகள்"},
        {"+91", "பிளஸ் தொண்ணூற்று ஒன்று"},
        {"50+ பேர்", "ஐம்பது பிளஸ் பேர்"},
        {"C++", "C++"},
        {"+919876543210",
         "பிளஸ் ஒன்பது ஒன்று ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யம்"},
    };
    check(cases, "ta");
}

// A range of days before one month reads as a range, not as a day after a dash.
TEST(TaSentences, DayRangesBeforeAMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 மார்ச்", "பன்னிரண்டு முதல் பதினைந்து மார்ச்"},
        {"12-15 மார்ச் 2026", "பன்னிரண்டு முதல் பதினைந்து மார்ச் இரண்டாயிரத்து இருபத்து ஆறு"},
        {"15 மார்ச்", "பதினைந்து மார்ச்"},
    };
    check(cases, "ta");
}

// A digit glued to K names a screen resolution; a video's lines read as one number.
TEST(TaSentences, ScreenAndVideoNames) {
    const std::pair<const char *, const char *> cases[] = {
        {"4K வீடியோ", "நான்கு கே வீடியோ"},
        {"300K", "முந்நூறு கெல்வின்"},
        {"4 K", "நான்கு கெல்வின்"},
        {"1080p வீடியோ", "ஆயிரத்து எண்பது பி வீடியோ"},
        {"720p", "எழுநூற்று இருபது பி"},
    };
    check(cases, "ta");
}

// In a code of letters and digits a short run or an initialism is spelled, a longer run is a
// word and keeps its writing.
TEST(TaSentences, WordsInCodesKeepTheirWriting) {
    const std::pair<const char *, const char *> cases[] = {
        {"Chandrayaan-3 ஏவப்பட்டது", "Chandrayaan-மூன்று ஏவப்பட்டது"},
        {"COVID-19", "COVID-பத்தொன்பது"},
        {"5-star", "ஐந்து-star"},
        {"MP3", "எம் பி மூன்று"},
        {"IPL2024", "ஐ பி எல் இரண்டு பூஜ்யம் இரண்டு நான்கு"},
    };
    check(cases, "ta");
}

// A time zone and its offset after it.
TEST(TaSentences, TimeZoneOffsets) {
    const std::pair<const char *, const char *> cases[] = {
        {"இந்திய நேரம் (UTC+5:30)", "இந்திய நேரம் (யு டி சி பிளஸ் ஐந்து முப்பது)"},
        {"GMT-3", "ஜி எம் டி மைனஸ் மூன்று"},
        {"10:00 UTC+2", "பத்து மணி யு டி சி பிளஸ் இரண்டு"},
        {"UTC+15", "UTC+15"},
    };
    check(cases, "ta");
}

// A power written with superscript digits reads as one written with a caret.
TEST(TaSentences, SuperscriptPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10⁶", "பத்து அடுக்கு ஆறு"},
        {"10⁻³", "பத்து அடுக்கு மைனஸ் மூன்று"},
        {"x²", "எக்ஸ் ஸ்கொயர்"},
        {"5 m²", "ஐந்து சதுர மீட்டர்"},
        // Square feet and metres written short in Tamil letters.
        {"1200 ச.அடி வீடு", "ஆயிரத்து இருநூறு சதுர அடி வீடு"},
        {"வீடு 85 ச.மீ.", "வீடு எண்பத்து ஐந்து சதுர மீட்டர்."},
        {"9.8 m/s²", "ஒன்பது புள்ளி எட்டு மீட்டர் பெர் விநாடி ஸ்கொயர்"},
    };
    check(cases, "ta");
}

// A number in scientific notation reads as a number times a power of ten.
TEST(TaSentences, ScientificNotation) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.5e-3", "ஒன்று புள்ளி ஐந்து பெருக்கல் பத்து அடுக்கு மைனஸ் மூன்று"},
        {"6.02e23", "ஆறு புள்ளி பூஜ்யம் இரண்டு பெருக்கல் பத்து அடுக்கு இருபத்து மூன்று"},
        {"3e8", "மூன்று பெருக்கல் பத்து அடுக்கு எட்டு"},
        {"e5", "இ ஐந்து"},
    };
    check(cases, "ta");
}

// A coordinate in degrees, minutes and seconds and its direction, and an angle without one.
TEST(TaSentences, Coordinates) {
    const std::pair<const char *, const char *> cases[] = {
        {"சென்னை 13°04′N 80°16′E",
         "சென்னை பதின்மூன்று டிகிரி நான்கு நிமிடம் வடக்கு எண்பது டிகிரி பதினாறு நிமிடம் கிழக்கு"},
        {"48°51′24″N", "நாற்பத்து எட்டு டிகிரி ஐம்பத்து ஒன்று நிமிடம் இருபத்து நான்கு விநாடி வடக்கு"},
        {"கோணம் 12°34′56″.", "கோணம் பன்னிரண்டு டிகிரி முப்பத்து நான்கு நிமிடம் ஐம்பத்து ஆறு விநாடி."},
        {"30°15′", "முப்பது டிகிரி பதினைந்து நிமிடம்"},
        {"90°", "தொண்ணூறு டிகிரி"},
    };
    check(cases, "ta");
}

TEST(TaSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"12/05/2024 அன்று அரசு ₹2.5 கோடி நிதி ஒதுக்கியது. விலை 15% உயர்ந்தது; கூட்டம் 10:30 மணிக்கு தொடங்கியது. "
         "நகரின் மக்கள்தொகை 12,34,567 ஆகும், மழை 25 mm பெய்தது. விவரங்களுக்கு www.tn.gov.in பார்க்கவும் அல்லது "
         "info@tn.gov.in என்ற முகவரிக்கு எழுதவும்.",
         "பன்னிரண்டு மே இரண்டாயிரத்து இருபத்து நான்கு அன்று அரசு இரண்டு புள்ளி ஐந்து கோடி ரூபாய் நிதி ஒதுக்கியது. "
         "விலை பதினைந்து சதவீதம் உயர்ந்தது; கூட்டம் பத்து முப்பது மணிக்கு தொடங்கியது. நகரின் மக்கள்தொகை "
         "பன்னிரண்டு லட்சத்து முப்பத்து நான்காயிரத்து ஐநூற்று அறுபத்து ஏழு ஆகும், மழை இருபத்து ஐந்து மில்லிமீட்டர் பெய்தது. "
         "விவரங்களுக்கு www டாட் tn டாட் gov டாட் in பார்க்கவும் அல்லது info அட் tn டாட் gov டாட் in என்ற முகவரிக்கு எழுதவும்."},
    };
    check(cases, "ta");
}

TEST(TaSentences, AnEndingAfterARupeeAmountJoinsItsLastMoneyWord) {
    // The paise were lost to a sentence point before, a whole amount was left as written and
    // the rupees came before a scale word with an ending.
    const std::pair<const char *, const char *> cases[] = {
        {"₹499.99க்கு வாங்கினேன்", "நானூற்று தொண்ணூற்று ஒன்பது ரூபாய் தொண்ணூற்று ஒன்பது பைசாவுக்கு வாங்கினேன்"},
        {"₹10.05க்கு", "பத்து ரூபாய் ஐந்து பைசாவுக்கு"},
        {"₹500க்கு விற்றார்.", "ஐநூறு ரூபாய்க்கு விற்றார்."},
        {"₹1,250க்கும் குறைவு", "ஆயிரத்து இருநூற்று ஐம்பது ரூபாய்க்கும் குறைவு"},
        {"₹1க்கு", "ஒரு ரூபாய்க்கு"},
        {"ரூ.499க்கு", "நானூற்று தொண்ணூற்று ஒன்பது ரூபாய்க்கு"},
        {"ரூ.10.50க்கு", "பத்து ரூபாய் ஐம்பது பைசாவுக்கு"},
        {"₹500 கோடிக்கு", "ஐநூறு கோடி ரூபாய்க்கு"},
        {"₹2.5 கோடியில்", "இரண்டு புள்ளி ஐந்து கோடி ரூபாயில்"},
        {"₹1,500 கோடிக்கும் மேல்", "ஆயிரத்து ஐநூறு கோடி ரூபாய்க்கும் மேல்"},
        {"ரூ.2 லட்சத்துக்கு", "இரண்டு லட்சம் ரூபாய்க்கு"},
        {"₹10.50 மட்டும்", "பத்து ரூபாய் ஐம்பது பைசா மட்டும்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, MillilitresWithAShortI) {
    // The abbreviation with a short i was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"500 மி.லி பால்", "ஐநூறு மில்லி லிட்டர் பால்"},
        {"500 மி.லி.", "ஐநூறு மில்லி லிட்டர்."},
        {"500 மி.லீ பால்", "ஐநூறு மில்லி லிட்டர் பால்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ADottedTimeOrADecimalBeforeAGluedEnding) {
    // A point before the ending parted the text into two sentences before ("பத்து. முப்பதுக்கு").
    const std::pair<const char *, const char *> cases[] = {
        {"நாளை காலை 10.30க்கு வருகிறேன்.", "நாளை காலை பத்து முப்பதுக்கு வருகிறேன்."},
        {"7.45க்கு", "ஏழு நாற்பத்து ஐந்துக்கு"},
        {"10.30க்குள்", "பத்து முப்பதுக்குள்"},
        {"25.30க்கு", "இருபத்து ஐந்து புள்ளி மூன்று பூஜ்யத்துக்கு"},
        {"2.5க்கு", "இரண்டு புள்ளி ஐந்துக்கு"},
        {"2.75க்கு", "இரண்டு புள்ளி ஏழு ஐந்துக்கு"},
        {"1.5இல்", "ஒன்று புள்ளி ஐந்தில்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ANumericDateWithAGluedEnding) {
    // These read as decimals or numbers joined by marks before.
    const std::pair<const char *, const char *> cases[] = {
        {"29.12.2026இல் கூட்டம்", "இருபத்து ஒன்பது டிசம்பர் இரண்டாயிரத்து இருபத்து ஆறில் கூட்டம்"},
        {"29/12/2026க்குள்", "இருபத்து ஒன்பது டிசம்பர் இரண்டாயிரத்து இருபத்து ஆறுக்குள்"},
        {"29.12.2026அன்று", "இருபத்து ஒன்பது டிசம்பர் இரண்டாயிரத்து இருபத்து ஆறு அன்று"},
        {"1-1-2027முதல்", "ஒன்று ஜனவரி இரண்டாயிரத்து இருபத்து ஏழு முதல்"},
        {"29.12.2026 அன்று", "இருபத்து ஒன்பது டிசம்பர் இரண்டாயிரத்து இருபத்து ஆறு அன்று"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ARomanNumeralBeforeAnInflectedCountedWord) {
    // The numeral was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"XIX நூற்றாண்டில்", "பத்தொன்பதாம் நூற்றாண்டில்"},
        {"XIX நூற்றாண்டின் கவிஞர்", "பத்தொன்பதாம் நூற்றாண்டின் கவிஞர்"},
        {"II உலகப்போரில்", "இரண்டாம் உலகப்போரில்"},
        {"IV அத்தியாயத்தில்", "நான்காம் அத்தியாயத்தில்"},
        {"II நூற்றாண்டு", "இரண்டாம் நூற்றாண்டு"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ADottedTimeAfterAPartOfTheDay) {
    // These read as decimals before ("பத்து புள்ளி மூன்று பூஜ்யம்").
    const std::pair<const char *, const char *> cases[] = {
        {"காலை 10.30", "காலை பத்து மணி முப்பது நிமிடங்கள்"},
        {"மாலை 7.15 வா", "மாலை ஏழு மணி பதினைந்து நிமிடங்கள் வா"},
        {"இரவு 9.00.", "இரவு ஒன்பது மணி."},
        {"காலை 10.30 மணிக்கு", "காலை பத்து முப்பது மணிக்கு"},
        {"காலை 13.30", "காலை பதின்மூன்று புள்ளி மூன்று பூஜ்யம்"},
        {"விலை 10.30", "விலை பத்து புள்ளி மூன்று பூஜ்யம்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, AnEndingGluedToAPercentageJoinsItsUnit) {
    // The ending stood apart before ("சதவீதம் க்கு").
    const std::pair<const char *, const char *> cases[] = {
        {"50%க்கு", "ஐம்பது சதவீதத்துக்கு"},
        {"2.5%க்கு", "இரண்டு புள்ளி ஐந்து சதவீதத்துக்கு"},
        {"20%இல்", "இருபது சதவீதத்தில்"},
        {"50%ஆக உயர்ந்தது", "ஐம்பது சதவீதமாக உயர்ந்தது"},
        {"50% தள்ளுபடி", "ஐம்பது சதவீதம் தள்ளுபடி"},
    };
    check(cases, "ta");
}

TEST(TaSentences, HouseNumbersMedicalUnitsAndSections) {
    const std::pair<const char *, const char *> cases[] = {
        // A letter after a house or class number is a letter, not bytes.
        {"221B பேக்கர் தெரு", "இருநூற்று இருபத்து ஒன்று பி பேக்கர் தெரு"},
        {"5B வகுப்பு", "ஐந்து பி வகுப்பு"},
        // A blood pressure is no fraction; doses and rates per kilogram, decilitre and minute.
        {"இரத்த அழுத்தம் 120/80 mmHg", "இரத்த அழுத்தம் நூற்று இருபது / எண்பது மில்லிமீட்டர் பாதரசம்"},
        {"0.5 mg/kg", "ஒரு கிலோவிற்கு பூஜ்யம் புள்ளி ஐந்து மில்லிகிராம்"},
        {"சர்க்கரை 140 mg/dl", "சர்க்கரை ஒரு டெசிலிட்டருக்கு நூற்று நாற்பது மில்லிகிராம்"},
        {"நாடித்துடிப்பு 72 bpm", "நாடித்துடிப்பு நிமிடத்திற்கு எழுபத்து இரண்டு துடிப்புகள்"},
        // The abbreviated page.
        {"பக். 12–15", "பக்கம் பன்னிரண்டு முதல் பதினைந்து வரை"},
        // Round the clock is no fraction; two section signs are sections.
        {"24/7 சேவை", "இருபத்து நான்கு மணி நேரமும் ஏழு நாட்களும் சேவை"},
        {"§§ 3–7", "பிரிவுகள் மூன்று முதல் ஏழு வரை"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ChapterAndVerseAfterABookOfTheBible) {
    // No clock time after a book's name; elsewhere the same digits stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"யோவான் 3:16", "யோவான் மூன்றாவது அதிகாரம் பதினாறாவது வசனம்"},
        {"சங்கீதம் 23:1 படியுங்கள்", "சங்கீதம் இருபத்து மூன்றாவது அதிகாரம் முதலாவது வசனம் படியுங்கள்"},
        {"யோவான் ௩:௧௬", "யோவான் மூன்றாவது அதிகாரம் பதினாறாவது வசனம்"},
        {"பிலிப்பியர் 4:13", "பிலிப்பியர் நான்காவது அதிகாரம் பதின்மூன்றாவது வசனம்"},
        {"கலாத்தியர் 5:22", "கலாத்தியர் ஐந்தாவது அதிகாரம் இருபத்து இரண்டாவது வசனம்"},
        {"எரேமியா 29:11 படி", "எரேமியா இருபத்து ஒன்பதாவது அதிகாரம் பதினொன்றாவது வசனம் படி"},
        {"நேரம் 3:16", "நேரம் மூன்று மணி பதினாறு நிமிடங்கள்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, AMonthAndAYearWithASolidus) {
    // Two digits of a month over a year are no fraction; other slashes stay fractions.
    const std::pair<const char *, const char *> cases[] = {
        {"காலாவதி 05/2021", "காலாவதி மே இரண்டாயிரத்து இருபத்து ஒன்று"},
        {"12/2020", "டிசம்பர் இரண்டாயிரத்து இருபது"},
        {"13/2020", "இரண்டாயிரத்து இருபதில் பதின்மூன்று"},
        {"3/2000", "இரண்டாயிரத்தில் மூன்று"},
    };
    check(cases, "ta");
}

TEST(TaSentences, HoursAndMinutesWrittenShort) {
    // The m after the hours is minutes; alone it stays metres.
    const std::pair<const char *, const char *> cases[] = {
        {"பயண நேரம் 2h 15m", "பயண நேரம் இரண்டு மணிநேரம் பதினைந்து நிமிடம்"},
        {"1h 1m ஆகும்", "ஒரு மணிநேரம் ஒரு நிமிடம் ஆகும்"},
        {"2 h 45 m", "இரண்டு மணிநேரம் நாற்பத்து ஐந்து நிமிடம்"},
        {"15m", "பதினைந்து மீட்டர்"},
        {"3h 15mm", "மூன்று மணிநேரம் பதினைந்து மில்லிமீட்டர்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ARatingWithADecimalOverItsScale) {
    // Read as the fraction it is, out of the scale.
    const std::pair<const char *, const char *> cases[] = {
        {"மதிப்பீடு 4.5/5", "மதிப்பீடு ஐந்தில் நான்கு புள்ளி ஐந்து"},
        {"9.2/10 மதிப்பெண்", "பத்தில் ஒன்பது புள்ளி இரண்டு மதிப்பெண்"},
        {"87.5/100.", "நூறில் எண்பத்து ஏழு புள்ளி ஐந்து."},
    };
    check(cases, "ta");
}

TEST(TaSentences, ADecimalCountInMillions) {
    // The M or B after a decimal is the scale, no letter; metres and megabytes stay.
    const std::pair<const char *, const char *> cases[] = {
        {"இந்த வீடியோ 1.2M பார்வைகள்", "இந்த வீடியோ ஒன்று புள்ளி இரண்டு மில்லியன் பார்வைகள்"},
        {"2.5B.", "இரண்டு புள்ளி ஐந்து பில்லியன்."},
        {"1.2m", "ஒன்று புள்ளி இரண்டு மீட்டர்"},
        {"1.2MB", "ஒன்று புள்ளி இரண்டு மெகாபைட்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ASeasonAndAnEpisodeWrittenShort) {
    const std::pair<const char *, const char *> cases[] = {
        {"புதிய S2E10 வெளியானது", "புதிய சீசன் இரண்டு எபிசோடு பத்து வெளியானது"},
        {"s03e12.", "சீசன் மூன்று எபிசோடு பன்னிரண்டு."},
    };
    check(cases, "ta");
}

TEST(TaSentences, AFilmCertificateAndAnAddressBeforeAFullStop) {
    // U/A is said by its letters; a full stop after an address ends the sentence, no dot.
    const std::pair<const char *, const char *> cases[] = {
        {"படத்துக்கு U/A சான்றிதழ்", "படத்துக்கு யு ஏ சான்றிதழ்"},
        {"படத்துக்கு U/A.", "படத்துக்கு யு ஏ."},
        {"இது A/B.", "இது A ஸ்லாஷ் B."},
    };
    check(cases, "ta");
}

TEST(TaSentences, SharpAndFlatNotes) {
    // A sharp or a flat after a note is said, no raw sign.
    const std::pair<const char *, const char *> cases[] = {
        {"C# மைனர்", "சி ஷார்ப் மைனர்"},
        {"B♭ மேஜர்.", "பி ஃப்ளாட் மேஜர்."},
    };
    check(cases, "ta");
}

TEST(TaSentences, KilometresWrittenWithoutPoints) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 கிமீ தூரம்", "பத்து கிலோமீட்டர் தூரம்"},
        {"1 கிமீ", "ஒரு கிலோமீட்டர்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ACountInThousandsBeforeAWordThatCounts) {
    // K before a word that counts people or things is a thousand, no kelvin.
    const std::pair<const char *, const char *> cases[] = {
        {"10K பின்தொடர்பவர்கள்", "பத்தாயிரம் பின்தொடர்பவர்கள்"},
        {"5K லைக்குகள் கிடைத்தன", "ஐந்தாயிரம் லைக்குகள் கிடைத்தன"},
        {"2.5K views", "இரண்டாயிரத்து ஐநூறு views"},
        {"10k steps", "பத்தாயிரம் steps"},
        {"வெப்பநிலை 300K", "வெப்பநிலை முந்நூறு கெல்வின்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ACricketScoreIsRunsForWickets) {
    // Before ரன் or after the overs a score is runs for wickets; elsewhere a slash is a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"இந்தியா 180/5 ரன்கள் எடுத்தது", "இந்தியா நூற்று எண்பதுக்கு ஐந்து ரன்கள் எடுத்தது"},
        {"இந்தியா 20 ஓவர்களில் 180/5", "இந்தியா இருபது ஓவர்களில் நூற்று எண்பதுக்கு ஐந்து"},
        {"180/5", "ஐந்தில் நூற்று எண்பது"},
    };
    check(cases, "ta");
}

TEST(TaSentences, RaceTimesAndPaces) {
    // Past the hours of a day a pair is minutes and seconds, and before /km a pace; a clock
    // time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"5K ஓட்டம் 25:30", "ஐந்து கே ஓட்டம் இருபத்து ஐந்து நிமிடம் முப்பது விநாடி"},
        {"சராசரி 5:20/km", "சராசரி ஒரு கிலோமீட்டருக்கு ஐந்து நிமிடம் இருபது விநாடி"},
        {"45:00", "நாற்பத்து ஐந்து நிமிடம்"},
        {"10:30", "பத்து மணி முப்பது நிமிடங்கள்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, RentsAreasAndEngines) {
    // A rent per month, square feet, a mileage and a torque say their units.
    const std::pair<const char *, const char *> cases[] = {
        {"வாடகை ₹15,000/மாதம்", "வாடகை ஒரு மாதத்திற்கு பதினைந்தாயிரம் ரூபாய்"},
        {"1200 sq.ft வீடு", "ஆயிரத்து இருநூறு சதுர அடி வீடு"},
        {"1,200 sq ft", "ஆயிரத்து இருநூறு சதுர அடி"},
        {"20 km/l மைலேஜ்", "ஒரு லிட்டருக்கு இருபது கிலோமீட்டர் மைலேஜ்"},
        {"250 Nm", "இருநூற்று ஐம்பது நியூட்டன் மீட்டர்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, FiscalYearsAndQuartersAfterLetters) {
    // The year after FY or a quarter reads as a year, not digit by digit.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 வருவாய்", "எப் ஒய் இரண்டாயிரத்து இருபத்து நான்கு வருவாய்"},
        {"FY2024-25", "எப் ஒய் இரண்டாயிரத்து இருபத்து நான்கு முதல் இருபத்து ஐந்து வரை"},
        {"FY2023/24 பட்ஜெட்", "எப் ஒய் இரண்டாயிரத்து இருபத்து மூன்று முதல் இருபத்து நான்கு வரை பட்ஜெட்"},
        {"Q1/2026", "கியூ ஒன்று இரண்டாயிரத்து இருபத்து ஆறு"},
    };
    check(cases, "ta");
}

TEST(TaSentences, AHeightInFeetAndInches) {
    // Feet and inches are said with their units; no inches after a zero.
    const std::pair<const char *, const char *> cases[] = {
        {"உயரம் 5'11\"", "உயரம் ஐந்து அடி பதினொரு அங்குலம்"},
        {"6'0\"", "ஆறு அடி"},
        {"5'1\"", "ஐந்து அடி ஒரு அங்குலம்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, LakhCroreAmounts) {
    // Lakh crore is one scale word, said before the currency.
    const std::pair<const char *, const char *> cases[] = {
        {"₹48 லட்சம் கோடி பட்ஜெட்", "நாற்பத்து எட்டு லட்சம் கோடி ரூபாய் பட்ஜெட்"},
        {"₹2.5 லட்சம் கோடி", "இரண்டு புள்ளி ஐந்து லட்சம் கோடி ரூபாய்"},
        {"₹5 கோடி", "ஐந்து கோடி ரூபாய்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, BillionsWrittenBnAndTyreSizes) {
    // bn and mn after an amount are the scale; three digits over two before R and a rim are a
    // tyre size, no fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"நிறுவனம் $3bn முதலீடு", "நிறுவனம் மூன்று பில்லியன் டாலர்கள் முதலீடு"},
        {"$2.5bn ஒப்பந்தம்", "இரண்டு புள்ளி ஐந்து பில்லியன் டாலர்கள் ஒப்பந்தம்"},
        {"£4mn கடன்", "நான்கு மில்லியன் பவுண்டுகள் கடன்"},
        {"205/55 R16 டயர்", "இருநூற்று ஐந்து ஐம்பத்து ஐந்து ஆர் பதினாறு டயர்"},
        {"225/45 ZR17 டயர்கள்", "இருநூற்று இருபத்து ஐந்து நாற்பத்து ஐந்து இசட் ஆர் பதினேழு டயர்கள்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, MetresAndSquareKilometresWrittenShort) {
    // மீ after a number, grouped or not, is metres and ச.கி.மீ. square kilometres, no letters
    // left.
    const std::pair<const char *, const char *> cases[] = {
        {"கடல் மட்டத்திலிருந்து 2,637 மீ உயரம்", "கடல் மட்டத்திலிருந்து இரண்டாயிரத்து அறுநூற்று முப்பத்து ஏழு மீட்டர் உயரம்"},
        {"100 மீ. ஓட்டம்", "நூறு மீட்டர் ஓட்டம்"},
        {"எவரெஸ்ட் 8,848.86 மீ உயரம்", "எவரெஸ்ட் எட்டாயிரத்து எண்நூற்று நாற்பத்து எட்டு புள்ளி எட்டு ஆறு மீட்டர் உயரம்"},
        {"500 ச.கி.மீ. பரப்பு", "ஐநூறு சதுர கிலோமீட்டர் பரப்பு"},
    };
    check(cases, "ta");
}

TEST(TaSentences, UnitsWrittenShortInTamil) {
    // A Tamil abbreviation after one reads with ஒரு, as the Latin ones do; லி. is litres.
    const std::pair<const char *, const char *> cases[] = {
        {"1 கி.மீ. தூரம்", "ஒரு கிலோமீட்டர் தூரம்"},
        {"1 லி. பால்", "ஒரு லிட்டர் பால்"},
        {"2 லி தண்ணீர்", "இரண்டு லிட்டர் தண்ணீர்"},
        {"1 கி.கி. அரிசி", "ஒரு கிலோகிராம் அரிசி"},
        {"1 செ.மீ. நீளம்", "ஒரு சென்டிமீட்டர் நீளம்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, WordsGluedAfterANumberAndSlashedNumbers) {
    // வரை glued to a year or a clock time was read digit by digit or left; after எண் a
    // slash parts two numbers, which read as a fraction before.
    const std::pair<const char *, const char *> cases[] = {
        {"10:30லிருந்து 12:00வரை", "பத்து முப்பதிலிருந்து பன்னிரண்டு மணி வரை"},
        {"2024வரை", "இரண்டாயிரத்து இருபத்து நான்கு வரை"},
        {"காலை 9:00முதல்", "காலை ஒன்பது மணி முதல்"},
        {"வழக்கு எண் 123/2026", "வழக்கு எண் நூற்று இருபத்து மூன்று ஸ்லாஷ் இரண்டாயிரத்து இருபத்து ஆறு"},
        {"கதவு எண் 12/3", "கதவு எண் பன்னிரண்டு ஸ்லாஷ் மூன்று"},
        // So after the word with a colon, and after the address's word.
        {"கதவு எண்: 12/3, பாரதி தெரு", "கதவு எண்: பன்னிரண்டு ஸ்லாஷ் மூன்று, பாரதி தெரு"},
        {"கதவு எண்: 45/2A", "கதவு எண்: நாற்பத்து ஐந்து ஸ்லாஷ் இரண்டு ஏ"},
        {"கதவு எண் 12/3B, பாரதி தெரு", "கதவு எண் பன்னிரண்டு ஸ்லாஷ் மூன்று பி, பாரதி தெரு"},
        {"முகவரி: 12/3, பாரதி தெரு, சென்னை", "முகவரி: பன்னிரண்டு ஸ்லாஷ் மூன்று, பாரதி தெரு, சென்னை"},
        {"பங்கு: 3/4", "பங்கு: முக்கால்"},
        // A law's or a regulation's number too.
        {"விதிமுறை 2016/679 படி", "விதிமுறை இரண்டாயிரத்து பதினாறு ஸ்லாஷ் அறுநூற்று எழுபத்து ஒன்பது படி"},
        {"சட்டம் 15/2020", "சட்டம் பதினைந்து ஸ்லாஷ் இரண்டாயிரத்து இருபது"},
        {"3/4 பங்கு", "முக்கால் பங்கு"},
    };
    check(cases, "ta");
}

TEST(TaSentences, CapitalsBeforeADecimal) {
    // The decimal after spelled capitals keeps its point (PM2.5 was read "இரண்டு. ஐந்து").
    const std::pair<const char *, const char *> cases[] = {
        {"PM2.5 அளவு 150", "பி எம் இரண்டு புள்ளி ஐந்து அளவு நூற்று ஐம்பது"},
        {"PM10 அளவு", "பி எம் பத்து அளவு"},
        {"V2.1", "வி இரண்டு டாட் ஒன்று"},
    };
    check(cases, "ta");
}

TEST(TaSentences, AnAmountClosedWithASlashAndADash) {
    // The "/-" that closes a written amount is not said, and the amount stays a cardinal.
    const std::pair<const char *, const char *> cases[] = {
        {"கட்டணம் ரூ. 500/- மட்டும்", "கட்டணம் ஐநூறு ரூபாய் மட்டும்"},
        {"₹1,500/-", "ஆயிரத்து ஐநூறு ரூபாய்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ALetterAfterASeatsOrAHousesNumber) {
    // After a seat's, a runway's or a house's word a capital closes the number, no ampere or
    // litre; elsewhere it stays the unit.
    const std::pair<const char *, const char *> cases[] = {
        {"இருக்கை 11A இல் இருந்தவர்", "இருக்கை பதினொன்று ஏ இல் இருந்தவர்"},
        {"ஓடுபாதை 27L", "ஓடுபாதை இருபத்து ஏழு எல்"},
        {"வீடு எண் 23A", "வீடு எண் இருபத்து மூன்று ஏ"},
        {"பிளாட்பார்ம் 3A இல்", "பிளாட்பார்ம் மூன்று ஏ இல்"},
        {"5A மின்னோட்டம்", "ஐந்து ஆம்பியர் மின்னோட்டம்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ARangeOfVerses) {
    // After chapter and verse a dash and a later verse read as from one verse to the other.
    const std::pair<const char *, const char *> cases[] = {
        {"ஆதியாகமம் 1:1-3", "ஆதியாகமம் முதலாவது அதிகாரம் முதலாவது வசனம் முதல் மூன்றாவது வசனம் வரை"},
        {"மத்தேயு 5:3–12 வாசிக்கவும்",
         "மத்தேயு ஐந்தாவது அதிகாரம் மூன்றாவது வசனம் முதல் பன்னிரண்டாவது வசனம் வரை வாசிக்கவும்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, ANoteWithTheMusicSharpSign) {
    // A note written with the music sharp sign is said with its sharp, as with "#".
    const std::pair<const char *, const char *> cases[] = {
        {"F♯ மைனர்", "எப் ஷார்ப் மைனர்"},
        {"C♯ மேஜர்", "சி ஷார்ப் மேஜர்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, AnEraWithoutDotsAndALieutenantsRank) {
    // கிபி and கிமு before a year are the eras as with their dots; லெப். is a lieutenant.
    const std::pair<const char *, const char *> cases[] = {
        {"கிபி 1850", "கிறிஸ்துவுக்குப் பின் ஆயிரத்து எண்நூற்று ஐம்பது"},
        {"கிமு 300 இல்", "கிறிஸ்துவுக்கு முன் முந்நூறில்"},
        {"லெப். ஜெனரல் ராஜன்", "லெப்டினன்ட் ஜெனரல் ராஜன்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, LaboratoryPharmacyAndDataRateUnits) {
    // Units of the laboratory, of a dose and of a line's speed are said, none left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"ஊசி 20 mg/ml", "ஊசி ஒரு மில்லிலிட்டருக்கு இருபது மில்லிகிராம்"},
        {"அதிகபட்சம் 4 g/day", "அதிகபட்சம் ஒரு நாளைக்கு நான்கு கிராம்"},
        {"0.1 mol/L கரைசல்", "ஒரு லிட்டருக்கு பூஜ்யம் புள்ளி ஒன்று மோல் கரைசல்"},
        {"சர்க்கரை 5 mmol/l", "சர்க்கரை ஒரு லிட்டருக்கு ஐந்து மில்லிமோல்"},
        {"100 Mbit/s வேகம்", "வினாடிக்கு நூறு மெகாபிட் வேகம்"},
        {"50 µL நீர்", "ஐம்பது மைக்ரோலிட்டர் நீர்"},
        {"100 µF மின்தேக்கி", "நூறு மைக்ரோஃபாரட் மின்தேக்கி"},
        {"1 eV ஆற்றல்", "ஒரு எலக்ட்ரான் வோல்ட் ஆற்றல்"},
        {"தினமும் 1.5 GB/day", "தினமும் ஒரு நாளைக்கு ஒன்று புள்ளி ஐந்து ஜிகாபைட்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, SchoolMathematicsSigns) {
    // The numbers in a bracket after letters, a square root, infinity, a factorial before an
    // equals sign, a times sign before a power or an amount and a unit after a power of ten are
    // said; an exclamation mark after a number elsewhere stays a mark.
    const std::pair<const char *, const char *> cases[] = {
        {"gcd(12, 18) = 6", "gcd(பன்னிரண்டு, பதினெட்டு) சமம் ஆறு"},
        // A footnote's mark glued to a word was left in digits.
        {"ஆய்வு[12] காட்டுகிறது.", "ஆய்வு[பன்னிரண்டு] காட்டுகிறது."},
        {"f(2) = 5", "f(இரண்டு) சமம் ஐந்து"},
        {"√16 = 4", "பதினாறின் வர்க்கமூலம் சமம் நான்கு"},
        {"√100", "நூற்றின் வர்க்கமூலம்"},
        {"√1000", "ஆயிரத்தின் வர்க்கமூலம்"},
        {"x → ∞", "x → முடிவிலி"},
        {"5! = 120", "ஐந்து ஃபேக்டோரியல் சமம் நூற்று இருபது"},
        {"5! வெற்றி", "ஐந்து! வெற்றி"},
        {"3 × 10⁸ m/s", "மூன்று பெருக்கல் பத்து அடுக்கு எட்டு மீட்டர் பெர் விநாடி"},
        {"10⁻³ m", "பத்து அடுக்கு மைனஸ் மூன்று மீட்டர்"},
        {"12 × ₹250", "பன்னிரண்டு பெருக்கல் இருநூற்று ஐம்பது ரூபாய்"},
    };
    check(cases, "ta");
}

TEST(TaSentences, APricePerTimeWrittenInTheLanguage) {
    // A price over a word of time or weight in the language's own script reads per that time
    // or weight, no slash.
    const std::pair<const char *, const char *> cases[] = {
        {"அழைப்பு ₹1/நிமிடம்", "அழைப்பு ஒரு நிமிடத்திற்கு ஒரு ரூபாய்"},
        {"தக்காளி ₹40/கிலோ", "தக்காளி ஒரு கிலோவிற்கு நாற்பது ரூபாய்"},
        {"₹1/min", "ஒரு நிமிடத்திற்கு ஒரு ரூபாய்"},
        {"₹100/மணிநேரம்", "ஒரு மணிநேரத்திற்கு நூறு ரூபாய்"},
    };
    check(cases, "ta");
}

// "a ≠ b" is said with the relation after the second number.
// The second number takes the dative before சமம் இல்லை.
TEST(TaSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "ஐந்து மூன்றுக்குச் சமம் இல்லை"},
        {"2 ≠ 1000", "இரண்டு ஆயிரத்துக்குச் சமம் இல்லை"},
        {"a ≠ b", "ஏ பிக்குச் சமம் இல்லை"},
        {"x ≠ 0", "எக்ஸ் பூஜ்யத்துக்குச் சமம் இல்லை"},
        {"b ≠ l", "பி எல்லுக்குச் சமம் இல்லை"},
        {"a ≠ x", "ஏ எக்ஸுக்குச் சமம் இல்லை"},
        {"x ≠ y", "எக்ஸ் ஒய்க்குச் சமம் இல்லை"},
    };
    check(cases, "ta");
}

// A minus sign between numbers is a difference; one before a number is its sign.
TEST(TaSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "ஐந்து கழித்தல் மூன்று"},
        {"1,000 − 2.5", "ஆயிரம் கழித்தல் இரண்டு புள்ளி ஐந்து"},
        {"−5", "மைனஸ் ஐந்து"},
    };
    check(cases, "ta");
}

// A formula glued around its equals sign, a product with a raised power of ten glued to its times
// sign, an equals sign after a fraction and an en dash, spaced or glued, or a glued hyphen in an
// equation are read as signs; a spaced en dash outside an equation stays a range.
TEST(TaSentences, SignsOfAFormulaOrAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"சூத்திரம் E=mc² ஆகும்.", "சூத்திரம் E சமம் எம் சி ஸ்கொயர் ஆகும்."},
        {"y=x³", "y சமம் எக்ஸ் க்யூப்"},
        {"5×10³", "ஐந்து பெருக்கல் பத்து அடுக்கு மூன்று"},
        {"தூரம் 2.5×10⁶ km", "தூரம் இரண்டு புள்ளி ஐந்து பெருக்கல் பத்து அடுக்கு ஆறு கிலோமீட்டர்"},
        {"3/4 = 0.75", "முக்கால் சமம் பூஜ்யம் புள்ளி ஏழு ஐந்து"},
        {"½ = 0.5 ஆகும்.", "அரை சமம் பூஜ்யம் புள்ளி ஐந்து ஆகும்."},
        {"0.75 = ¾", "பூஜ்யம் புள்ளி ஏழு ஐந்து சமம் முக்கால்"},
        {"10 – 3 = 7", "பத்து கழித்தல் மூன்று சமம் ஏழு"},
        {"10-3=7", "பத்து கழித்தல் மூன்று சமம் ஏழு"},
        {"10–3=7", "பத்து கழித்தல் மூன்று சமம் ஏழு"},
        {"2.5-1=1.5", "இரண்டு புள்ளி ஐந்து கழித்தல் ஒன்று சமம் ஒன்று புள்ளி ஐந்து"},
        {"5 – 10 km", "ஐந்து முதல் பத்து கிலோமீட்டர்"},
    };
    check(cases, "ta");
}

// A race time with its fraction of a second, after a comma or a point, is minutes and seconds.
TEST(TaSentences, ARaceTimeWithAFractionOfASecond) {
    const std::pair<const char *, const char *> cases[] = {
        {"அவர் 1:23,45 நேரத்தில் முடித்தார்.", "அவர் ஒரு நிமிடம் இருபத்து மூன்று புள்ளி நான்கு ஐந்து விநாடி நேரத்தில் முடித்தார்."},
        {"1:23.45", "ஒரு நிமிடம் இருபத்து மூன்று புள்ளி நான்கு ஐந்து விநாடி"},
        {"0:58,3", "ஐம்பத்து எட்டு புள்ளி மூன்று விநாடி"},
        {"ரயில் 9:30 மணிக்கு", "ரயில் ஒன்பது முப்பது மணிக்கு"},
    };
    check(cases, "ta");
}

// A solidus between spaced numbers of an equation is the division sign.
TEST(TaSentences, DivisionSlashInAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"10 / 2 = 5", "பத்து வகுத்தல் இரண்டு சமம் ஐந்து"},
        {"7.5 / 2.5 = 3", "ஏழு புள்ளி ஐந்து வகுத்தல் இரண்டு புள்ளி ஐந்து சமம் மூன்று"},
        {"விடை: 100 / 4 = 25.", "விடை: நூறு வகுத்தல் நான்கு சமம் இருபத்து ஐந்து."},
    };
    check(cases, "ta");
}

// A timetable's hours written with points are clock times; a landline's number in two groups
// is read digit by digit; two numbers joined by an x are read as with a times sign.
TEST(TaSentences, TimetableHoursLandlinesAndSizes) {
    const std::pair<const char *, const char *> cases[] = {
        {"நேரம் 8.30–16.30", "நேரம் எட்டு மணி முப்பது நிமிடங்கள் முதல் பதினாறு மணி முப்பது நிமிடங்கள் வரை"},
        {"அலுவலகம் 9.00-17.00 வரை", "அலுவலகம் ஒன்பது மணி முதல் பதினேழு மணி வரை"},
        {"தொலைபேசி: 044 2345 6789, (044) 2345 6789 அல்லது 0431 241 5678",
         "தொலைபேசி: பூஜ்யம் நான்கு நான்கு இரண்டு மூன்று நான்கு ஐந்து ஆறு ஏழு எட்டு ஒன்பது, பூஜ்யம் நான்கு நான்கு "
         "இரண்டு மூன்று நான்கு ஐந்து ஆறு ஏழு எட்டு ஒன்பது அல்லது பூஜ்யம் நான்கு மூன்று ஒன்று இரண்டு நான்கு ஒன்று "
         "ஐந்து ஆறு ஏழு எட்டு"},
        {"1920x1080 திரை, 10x20 அடி அறை, 0x1F",
         "ஆயிரத்து தொள்ளாயிரத்து இருபது பெருக்கல் ஆயிரத்து எண்பது திரை, பத்து பெருக்கல் இருபது அடி அறை, பூஜ்யம் எக்ஸ் "
         "ஒன்று எப்"},
        // So are two numbers with an x between blanks.
        {"அளவு 2 x 3 m", "அளவு இரண்டு பெருக்கல் மூன்று மீட்டர்"},
        {"10 x 20 அடி அறை", "பத்து பெருக்கல் இருபது அடி அறை"},
        // Glued before a unit's symbol they are a size, the first number in the dative.
        {"துணி 2x3 m", "துணி இரண்டுக்கு மூன்று மீட்டர்"},
        {"அறை 10x10 m.", "அறை பத்துக்குப் பத்து மீட்டர்."},
        {"30x40 cm அளவு", "முப்பதுக்கு நாற்பது சென்டிமீட்டர் அளவு"},
    };
    check(cases, "ta");
}

// A unit per second is said with பெர், no slash; km/h keeps its மணிக்கு before the number.
TEST(TaSentences, AUnitPerSecondSaysPer) {
    const std::pair<const char *, const char *> cases[] = {
        {"காற்று 10 m/s வேகத்தில்", "காற்று பத்து மீட்டர் பெர் விநாடி வேகத்தில்"},
        {"5 MB/s", "ஐந்து மெகாபைட் பெர் விநாடி"},
        {"50 km/h", "மணிக்கு ஐம்பது கிலோமீட்டர்"},
        // A car's fuel use per hundred kilometres kept its slash.
        {"5.6 l/100 km எரிபொருள்.", "ஐந்து புள்ளி ஆறு லிட்டர் பெர் நூறு கிலோமீட்டர் எரிபொருள்."},
    };
    check(cases, "ta");
}

// A map's scale, one to a number of three digits or more, is said with the dative of one;
// a colon before two digits stays a clock time.
TEST(TaSentences, AMapsScale) {
    const std::pair<const char *, const char *> cases[] = {
        {"1:100000 அளவு வரைபடம்", "ஒன்றுக்கு ஒரு லட்சம் அளவு வரைபடம்"},
        {"1:50,000 அளவில்", "ஒன்றுக்கு ஐம்பதாயிரம் அளவில்"},
        {"1:30 மணிக்கு", "ஒன்று முப்பது மணிக்கு"},
    };
    check(cases, "ta");
}

// An ending glued to the second number of a range joins that number, the dash kept.
TEST(TaSentences, AnEndingGluedToARangesSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"1914-1918இல் முதல் உலகப் போர்",
         "ஆயிரத்து தொள்ளாயிரத்து பதினான்கு-ஆயிரத்து தொள்ளாயிரத்து பதினெட்டில் முதல் உலகப் போர்"},
        {"5-10க்கு", "ஐந்து-பத்துக்கு"},
        {"2024இல்", "இரண்டாயிரத்து இருபத்து நான்கில்"},
    };
    check(cases, "ta");
}

// Thousands grouped by a blank, a no-break, narrow or thin space read as one number; a
// telephone number's groups after its plus stay digits.
TEST(TaSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"மாத சம்பளம் 35 000 ரூபாய்", "மாத சம்பளம் முப்பத்து ஐந்தாயிரம் ரூபாய்"},
        {"20\u00A0000 கி.மீ. பயணம்", "இருபதாயிரம் கிலோமீட்டர் பயணம்"},
        {"மக்கள்தொகை 1\u202F250\u202F000 பேர்", "மக்கள்தொகை பன்னிரண்டு லட்சத்து ஐம்பதாயிரம் பேர்"},
        {"விலை 3\u2009500 €.", "விலை மூன்றாயிரத்து ஐநூறு யூரோக்கள்."},
        {"+91 987 654 3210", "பிளஸ் ஒன்பது ஒன்று ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யம்"},
        // A postcode's second group opens with a zero; round thousands stay a number.
        {"சென்னை 600 001.", "சென்னை அறுநூறு பூஜ்யம் பூஜ்யம் ஒன்று."},
        {"விலை 600 000 ரூபாய்", "விலை ஆறு லட்சம் ரூபாய்"},
    };
    check(cases, "ta");
}

// An inch mark after a number is the inch; after a coordinate's minutes it stays seconds.
TEST(TaSentences, ScreenSizesInInches) {
    const std::pair<const char *, const char *> cases[] = {
        {"27″ மானிட்டர்", "இருபத்து ஏழு அங்குலம் மானிட்டர்"},
        {"(55″ டிவி)", "(ஐம்பத்து ஐந்து அங்குலம் டிவி)"},
        {"48°51′24″N", "நாற்பத்து எட்டு டிகிரி ஐம்பத்து ஒன்று நிமிடம் இருபத்து நான்கு விநாடி வடக்கு"},
    };
    check(cases, "ta");
}

// A small syllable after a number and a hyphen is a word and keeps its writing; letters
// without a vowel between are spelled.
TEST(TaSentences, AWordAfterANumbersHyphen) {
    const std::pair<const char *, const char *> cases[] = {
        {"64-bit இயங்குதளம்", "அறுபத்து நான்கு-bit இயங்குதளம்"},
        {"mp3 கோப்பு", "எம் பி மூன்று கோப்பு"},
    };
    check(cases, "ta");
}

}  // namespace

// Sentences as a newspaper, a recipe, a timetable, a price list or a sports report prints them.
TEST(TaSentences, SentencesOfNewspapersRecipesAndTimetables) {
    const std::pair<const char *, const char *> cases[] = {
        {"சென்னையில் இன்று வெப்பநிலை 38°C ஆக இருந்தது.", "சென்னையில் இன்று வெப்பநிலை முப்பத்து எட்டு டிகிரி செல்சியஸ் ஆக இருந்தது."},
        {"ரயில் காலை 6:45 மணிக்கு புறப்படும்.", "ரயில் காலை ஆறு நாற்பத்து ஐந்து மணிக்கு புறப்படும்."},
        {"ஒரு கிலோ தக்காளி ₹40.", "ஒரு கிலோ தக்காளி நாற்பது ரூபாய்."},
        {"15 ஆகஸ்ட் 1947 அன்று இந்தியா சுதந்திரம் பெற்றது.", "பதினைந்து ஆகஸ்ட் ஆயிரத்து தொள்ளாயிரத்து நாற்பத்து ஏழு அன்று இந்தியா சுதந்திரம் பெற்றது."},
        {"பெட்ரோல் விலை 12% உயர்ந்தது.", "பெட்ரோல் விலை பன்னிரண்டு சதவீதம் உயர்ந்தது."},
        {"தொடர்புக்கு: 044-24567890", "தொடர்புக்கு: பூஜ்யம் நான்கு நான்கு இரண்டு நான்கு ஐந்து ஆறு ஏழு எட்டு ஒன்பது பூஜ்யம்"},
        {"2 கப் அரிசி, 500 கிராம் பருப்பு சேர்க்கவும்.", "இரண்டு கப் அரிசி, ஐநூறு கிராம் பருப்பு சேர்க்கவும்."},
        {"அவர் 3வது இடம் பிடித்தார்.", "அவர் மூன்றாவது இடம் பிடித்தார்."},
        {"இது 21ஆம் நூற்றாண்டு.", "இது இருபத்து ஒன்றாம் நூற்றாண்டு."},
        {"நேற்று 25 மி.மீ. மழை பதிவானது.", "நேற்று இருபத்து ஐந்து மில்லிமீட்டர் மழை பதிவானது."},
        {"தேர்வு 10.03.2025 அன்று நடைபெறும்.", "தேர்வு பத்து மார்ச் இரண்டாயிரத்து இருபத்து ஐந்து அன்று நடைபெறும்."},
        {"மொத்தம் ₹2.5 கோடி செலவானது.", "மொத்தம் இரண்டு புள்ளி ஐந்து கோடி ரூபாய் செலவானது."},
        {"1990-களில் அவர் பிறந்தார்.", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறுகளில் அவர் பிறந்தார்."},
        {"இந்தியா 50 ஓவர்களில் 325/6 ரன்கள் எடுத்தது.", "இந்தியா ஐம்பது ஓவர்களில் முந்நூற்று இருபத்து ஐந்துக்கு ஆறு ரன்கள் எடுத்தது."},
        {"மாநிலத்தின் மக்கள் தொகை 7.2 கோடி.", "மாநிலத்தின் மக்கள் தொகை ஏழு புள்ளி இரண்டு கோடி."},
        {"அலுவலகம் காலை 10 மணி முதல் மாலை 5 மணி வரை இயங்கும்.", "அலுவலகம் காலை பத்து மணி முதல் மாலை ஐந்து மணி வரை இயங்கும்."},
        {"ரூ.1,500 கட்டணம் செலுத்த வேண்டும்.", "ஆயிரத்து ஐநூறு ரூபாய் கட்டணம் செலுத்த வேண்டும்."},
        {"இந்தியா 3-1 என்ற கணக்கில் தொடரை வென்றது.", "இந்தியா மூன்றுக்கு ஒன்று என்ற கணக்கில் தொடரை வென்றது."},
        {"தொலைபேசி: 044-2345 6789", "தொலைபேசி: பூஜ்யம் நான்கு நான்கு இரண்டு மூன்று நான்கு ஐந்து ஆறு ஏழு எட்டு ஒன்பது"},
        {"மழை அளவு 12.5 மி.மீ. பதிவானது.", "மழை அளவு பன்னிரண்டு புள்ளி ஐந்து மில்லிமீட்டர் பதிவானது."},
        {"சென்னையில் நேற்று 35°C வெப்பநிலை பதிவானது.", "சென்னையில் நேற்று முப்பத்து ஐந்து டிகிரி செல்சியஸ் வெப்பநிலை பதிவானது."},
        {"அரிசி 1 கிலோ ரூ.45க்கு விற்கப்படுகிறது.", "அரிசி ஒரு கிலோ நாற்பத்து ஐந்து ரூபாய்க்கு விற்கப்படுகிறது."},
        {"2 கப் மாவு, 1/2 கப் சர்க்கரை சேர்க்கவும்.", "இரண்டு கப் மாவு, அரை கப் சர்க்கரை சேர்க்கவும்."},
        {"விண்ணப்பங்கள் 15.08.2024க்குள் அனுப்ப வேண்டும்.", "விண்ணப்பங்கள் பதினைந்து ஆகஸ்ட் இரண்டாயிரத்து இருபத்து நான்குக்குள் அனுப்ப வேண்டும்."},
        {"இதுவரை 1,25,000 பேர் பதிவு செய்துள்ளனர்.", "இதுவரை ஒரு லட்சத்து இருபத்து ஐந்தாயிரம் பேர் பதிவு செய்துள்ளனர்."},
        {"ரயில் காலை 6.45 மணிக்கு புறப்படும்.", "ரயில் காலை ஆறு நாற்பத்து ஐந்து மணிக்கு புறப்படும்."},
        {"தக்காளி விலை கிலோவுக்கு ₹40 உயர்ந்தது.", "தக்காளி விலை கிலோவுக்கு நாற்பது ரூபாய் உயர்ந்தது."},
        {"2024 ஜனவரி 26 அன்று குடியரசு தினம் கொண்டாடப்பட்டது.", "இரண்டாயிரத்து இருபத்து நான்கு ஜனவரி இருபத்து ஆறு அன்று குடியரசு தினம் கொண்டாடப்பட்டது."},
        {"தேர்வு முடிவுகள் 15.05.2024 அன்று வெளியிடப்படும்.", "தேர்வு முடிவுகள் பதினைந்து மே இரண்டாயிரத்து இருபத்து நான்கு அன்று வெளியிடப்படும்."},
        {"மாணவர்களில் 85% பேர் தேர்ச்சி பெற்றனர்.", "மாணவர்களில் எண்பத்து ஐந்து சதவீதம் பேர் தேர்ச்சி பெற்றனர்."},
        {"19-ஆம் நூற்றாண்டில் இது கட்டப்பட்டது.", "பத்தொன்பதாம் நூற்றாண்டில் இது கட்டப்பட்டது."},
        {"அலுவலக நேரம்: காலை 10 மணி முதல் மாலை 5 மணி வரை.", "அலுவலக நேரம்: காலை பத்து மணி முதல் மாலை ஐந்து மணி வரை."},
        {"பேருந்து 10:30க்கு புறப்படும்.", "பேருந்து பத்து முப்பதுக்கு புறப்படும்."},
        {"விலை ரூ. 1,500 மட்டுமே.", "விலை ஆயிரத்து ஐநூறு ரூபாய் மட்டுமே."},
        {"ஊட்டியில் வெப்பநிலை -2°C ஆக குறைந்தது.", "ஊட்டியில் வெப்பநிலை மைனஸ் இரண்டு டிகிரி செல்சியஸ் ஆக குறைந்தது."},
        {"சென்செக்ஸ் 1.5% உயர்ந்தது.", "சென்செக்ஸ் ஒன்று புள்ளி ஐந்து சதவீதம் உயர்ந்தது."},
        {"1990-களில் இது தொடங்கியது.", "ஆயிரத்து தொள்ளாயிரத்து தொண்ணூறுகளில் இது தொடங்கியது."},
        {"மொபைல்: +91 98765 43210.", "மொபைல்: பிளஸ் ஒன்பது ஒன்று ஒன்பது எட்டு ஏழு ஆறு ஐந்து நான்கு மூன்று இரண்டு ஒன்று பூஜ்யம்."},
        {"கூட்டம் 5.30க்கு தொடங்கும்.", "கூட்டம் ஐந்து முப்பதுக்கு தொடங்கும்."},
    };
    check(cases, "ta");
}

TEST(TaSentences, APriceListARecipeATimetableAndAForecast) {
    const std::pair<const char *, const char *> cases[] = {
        {"அரிசி 1 கிலோ ரூ.45, பருப்பு 1 கிலோ ரூ. 120.", "அரிசி ஒரு கிலோ நாற்பத்து ஐந்து ரூபாய், பருப்பு ஒரு கிலோ நூற்று இருபது ரூபாய்."},
        {"இந்தியா 50 ஓவர்களில் 325/6 ரன்கள் எடுத்தது.", "இந்தியா ஐம்பது ஓவர்களில் முந்நூற்று இருபத்து ஐந்துக்கு ஆறு ரன்கள் எடுத்தது."},
        {"முகவரி: 12, காந்தி சாலை, சென்னை - 600 017.", "முகவரி: பன்னிரண்டு, காந்தி சாலை, சென்னை - ஆறு பூஜ்யம் பூஜ்யம் பூஜ்யம் ஒன்று ஏழு."},
        {"2 கப் அரிசி, 1/2 தேக்கரண்டி உப்பு சேர்க்கவும்.", "இரண்டு கப் அரிசி, அரை தேக்கரண்டி உப்பு சேர்க்கவும்."},
        {"அதிகபட்ச வெப்பநிலை 38°C ஆக இருக்கும்.", "அதிகபட்ச வெப்பநிலை முப்பத்து எட்டு டிகிரி செல்சியஸ் ஆக இருக்கும்."},
        {"ரயில் மாலை 4.45-க்கு மதுரை வந்தடையும்.", "ரயில் மாலை நான்கு நாற்பத்து ஐந்துக்கு மதுரை வந்தடையும்."},
    };
    check(cases, "ta");
}
