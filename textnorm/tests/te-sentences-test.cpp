// Telugu texts through the C interface: the worked readings of each class and texts that
// keep their written form.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(TeSentences, CardinalsAndOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"నా దగ్గర 123 పుస్తకాలు ఉన్నాయి.", "నా దగ్గర నూట ఇరవై మూడు పుస్తకాలు ఉన్నాయి."},
        {"0", "సున్నా"},
        {"007", "సున్నా సున్నా ఏడు"},
        {"-5", "ఋణ ఐదు"},
        {"జనాభా 1,00,000", "జనాభా ఒక లక్ష"},
        {"100,000", "ఒక లక్ష"},
        {"10,000 మంది", "పది వేల మంది"},
        {"21,000", "ఇరవై ఒక వేలు"},
        {"౧౨", "పన్నెండు"},
        {"5వ తరగతి", "ఐదవ తరగతి"},
        {"9999999వ", "తొంభై తొమ్మిది లక్షల తొంభై తొమ్మిది వేల తొమ్మిది వందల తొంభై తొమ్మిదవ"},
        {"~5", "సుమారు ఐదు"},
        {"± 5", "ప్లస్ మైనస్ ఐదు"},
    };
    check(cases, "te");
}

// Before a noun a count takes its attributive form; before a verb it stays as it stands alone.
TEST(TeSentences, CountsBeforeANoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"500 గ్రాములు చక్కెర", "ఐదు వందల గ్రాములు చక్కెర"},
        {"2,500 రూపాయలు", "రెండు వేల ఐదు వందల రూపాయలు"},
        {"300 సంవత్సరాలు", "మూడు వందల సంవత్సరాలు"},
        {"200 ఏళ్ల చరిత్ర", "రెండు వందల ఏళ్ల చరిత్ర"},
        {"1,500 మంది", "వెయ్యి ఐదు వందల మంది"},
        {"1 పుస్తకం", "ఒక పుస్తకం"},
        {"21 పుస్తకాలు", "ఇరవై ఒక పుస్తకాలు"},
        {"1 కప్పు పిండి", "ఒక కప్పు పిండి"},
        {"1 రోజు", "ఒక రోజు"},
        {"2000 సంవత్సరంలో", "రెండు వేల సంవత్సరంలో"},
        // Before a postposition and an ending a plural of a group takes its bound form.
        {"2000 నుండి 3,00,000 వరకు", "రెండు వేల నుండి మూడు లక్షల వరకు"},
        {"1 నుండి 10 వరకు", "ఒకటి నుండి పది వరకు"},
        {"సంవత్సరం 2000లో", "సంవత్సరం రెండు వేలలో"},
        // Before a verb, and alone.
        {"అతను 500 ఇచ్చాడు", "అతను ఐదు వందలు ఇచ్చాడు"},
        {"మేము 500 సంపాదించాం", "మేము ఐదు వందలు సంపాదించాం"},
        {"ధర 500.", "ధర ఐదు వందలు."},
        {"05 నిమిషాలు", "సున్నా ఐదు నిమిషాలు"},
        {"1 ఆగస్టు", "ఒకటి ఆగస్టు"},
        // After a number's word, no count (was నంబర్ ఒక స్థానం).
        {"No. 1 స్థానం", "నంబర్ ఒకటి స్థానం"},
        {"నం. 1 స్థానం", "నంబర్ ఒకటి స్థానం"},
    };
    check(cases, "te");
}

TEST(TeSentences, DecimalsAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"0.5", "సున్నా దశాంశం ఐదు"},
        {"3.14", "మూడు దశాంశం ఒకటి నాలుగు"},
        {"1.5 లక్షలు", "ఒకటి దశాంశం ఐదు లక్షలు"},
        {"1.5లక్షలు", "ఒకటి దశాంశం ఐదు లక్షలు"},
        {"5 కోట్లు", "ఐదు కోట్లు"},
        {"1 లక్ష", "ఒక లక్ష"},
        {"21 లక్షలు", "ఇరవై ఒక లక్షలు"},
        {"200 కోట్లు", "రెండు వందల కోట్లు"},
        {"1,500 కోట్లు", "వెయ్యి ఐదు వందల కోట్లు"},
        {"1,00,000 కోట్లు", "ఒక లక్ష కోట్లు"},
        {"-2.5", "ఋణ రెండు దశాంశం ఐదు"},
        {"½", "సగం"},
        {"⅓", "మూడింటిలో ఒకటి"},
        {"⅛", "ఎనిమిదింటిలో ఒకటి"},
        {"2½", "రెండున్నర"},
        {"1 1/2", "ఒకటిన్నర"},
        {"1/2", "సగం"},
        {"3/4", "ముప్పావు"},
        {"2/3", "మూడింటిలో రెండు"},
        {"3 / 5", "ఐదింటిలో మూడు"},
        {"2 3/5", "రెండు మరియు ఐదింటిలో మూడు"},
        {"1/100", "వందలో ఒకటి"},
    };
    check(cases, "te");
}

TEST(TeSentences, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/2020", "పదిహేను ఆగస్టు రెండు వేల ఇరవై"},
        {"15-08-2020", "పదిహేను ఆగస్టు రెండు వేల ఇరవై"},
        {"15.08.2020", "పదిహేను ఆగస్టు రెండు వేల ఇరవై"},
        {"౧౫/౦౮/౨౦౨౦", "పదిహేను ఆగస్టు రెండు వేల ఇరవై"},
        {"2020-08-15", "పదిహేను ఆగస్టు రెండు వేల ఇరవై"},
        {"1990-1995", "వెయ్యి తొమ్మిది వందల తొంభై నుండి వెయ్యి తొమ్మిది వందల తొంభై ఐదు"},
        {"1990s", "వెయ్యి తొమ్మిది వందల తొంభైల దశాబ్దం"},
        {"1990లలో", "వెయ్యి తొమ్మిది వందల తొంభైలలో"},
        {"2000s", "రెండు వేల దశాబ్దం"},
        {"500 BC", "ఐదు వందలు క్రీస్తు పూర్వం"},
        {"15 జనవరి 2020", "పదిహేను జనవరి రెండు వేల ఇరవై"},
        {"15 జన. 2020", "పదిహేను జనవరి రెండు వేల ఇరవై"},
        {"జనవరి, 2020", "జనవరి రెండు వేల ఇరవై"},
        {"15 జనవరి", "పదిహేను జనవరి"},
        // A day with its ending after a month's short form.
        {"డిసెం. 25న సెలవు.", "డిసెంబర్ ఇరవై ఐదున సెలవు."},
        {"జన. 26న గణతంత్ర దినోత్సవం", "జనవరి ఇరవై ఆరున గణతంత్ర దినోత్సవం"},
        {"ఫిబ్ర. 14లోగా దరఖాస్తు", "ఫిబ్రవరి పద్నాలుగులోగా దరఖాస్తు"},
        {"అక్టో. 2", "అక్టోబర్ రెండు"},
        {"15 జనవరి 2020 క్రీ.శ.", "పదిహేను జనవరి రెండు వేల ఇరవై క్రీస్తు శకం."},
    };
    check(cases, "te");
}

TEST(TeSentences, Times) {
    const std::pair<const char *, const char *> cases[] = {
        {"10:30", "పది గంటల ముప్పై నిమిషాలు"},
        {"10:00", "పది గంటలు"},
        {"0:45", "సున్నా గంటల నలభై ఐదు నిమిషాలు"},
        {"1:01", "ఒంటి గంట ఒక నిమిషం"},
        {"10:30:15", "పది గంటల ముప్పై నిమిషాల పదిహేను సెకన్లు"},
        {"7 am", "ఉదయం ఏడు గంటలు"},
        {"7 a.m.", "ఉదయం ఏడు గంటలు."},
        {"12 pm", "మధ్యాహ్నం పన్నెండు గంటలు"},
        {"9 pm", "రాత్రి తొమ్మిది గంటలు"},
        {"6:15 pm", "సాయంత్రం ఆరు గంటల పదిహేను నిమిషాలు"},
        // With a marker a point parts the hours and the minutes.
        {"సమావేశం 10.30 a.m.", "సమావేశం ఉదయం పది గంటల ముప్పై నిమిషాలు."},
        {"6.15 PM", "సాయంత్రం ఆరు గంటల పదిహేను నిమిషాలు"},
        {"12:00 pm", "మధ్యాహ్నం పన్నెండు గంటలు"},
        // A whole hour with the dative after a part of the day.
        {"సాయంత్రం 6కు సమావేశం.", "సాయంత్రం ఆరు గంటలకు సమావేశం."},
        {"మధ్యాహ్నం 1కి భోజనం", "మధ్యాహ్నం ఒంటి గంటకు భోజనం"},
        {"ఉదయం 13కు", "ఉదయం పదమూడుకు"},
        {"100కు 100 మార్కులు", "వందకు వంద మార్కులు"},
        {"10:30 UTC", "పది గంటల ముప్పై నిమిషాలు యు టి సి"},
        {"7 pm IST", "సాయంత్రం ఏడు గంటలు ఐ ఎస్ టి"},
        {"౧౦:౩౦", "పది గంటల ముప్పై నిమిషాలు"},
    };
    check(cases, "te");
}

TEST(TeSentences, AbbreviationsAndRomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"డా. రావు", "డాక్టర్ రావు"},
        {"శ్రీ.శ్రీ. గారు", "శ్రీ శ్రీ గారు"},
        {"A & B", "A మరియు B"},
        {"®", "రిజిస్టర్డ్ ట్రేడ్ మార్క్"},
        {"U.S.A. లో", "USA లో"},
        {"U. S. A.", "USA"},
        {"అధ్యాయం IV", "అధ్యాయం నాలుగు"},
        {"అధ్యాయం-IV", "అధ్యాయం నాలుగు"},
        {"IV అధ్యాయం", "నాలుగవ అధ్యాయం"},
        {"XIX శతాబ్దం", "పంతొమ్మిదవ శతాబ్దం"},
        {"II ప్రపంచ యుద్ధం", "రెండవ ప్రపంచ యుద్ధం"},
        {"X తరగతి", "పదవ తరగతి"},
        {"XXIవ శతాబ్దం", "ఇరవై ఒకటవ శతాబ్దం"},
        {"IIవ ప్రపంచ యుద్ధం", "రెండవ ప్రపంచ యుద్ధం"},
        {"IVవ", "నాలుగవ"},
        {"XXవ", "ఇరవయ్యవ"},
        {"సర్గం V", "సర్గం ఐదు"},
        {"IV", "IV"},
    };
    check(cases, "te");
}

// A numeral after a name is its regnal number, said as the ordinal; after a word that counts
// it, or in Latin text, it is not.
TEST(TeSentences, RegnalNumeralsAfterANameAreOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"ఎలిజబెత్ II రాణి", "ఎలిజబెత్ రెండవ రాణి"},
        {"చార్లెస్ III రాజు.", "చార్లెస్ మూడవ రాజు."},
        {"ఎలిజబెత్ I, హెన్రీ VIII", "ఎలిజబెత్ మొదటి, హెన్రీ ఎనిమిదవ"},
        {"జార్జ్ V", "జార్జ్ ఐదవ"},
        {"గ్రూప్ II పరీక్ష", "గ్రూప్ రెండు పరీక్ష"},
        {"ప్రపంచ యుద్ధం II", "ప్రపంచ యుద్ధం రెండు"},
        {"ఐఫోన్ X", "ఐఫోన్ X"},
        {"World War II ముగిసింది", "World War II ముగిసింది"},
        {"Louis V and I", "Louis V and I"},
    };
    check(cases, "te");
}

TEST(TeSentences, MeasuresAndMoney) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 km", "ఒక కిలోమీటరు"},
        {"1km", "ఒక కిలోమీటరు"},
        {"200 km", "రెండు వందల కిలోమీటర్లు"},
        {"21 km", "ఇరవై ఒక కిలోమీటర్లు"},
        {"-1 kg", "ఋణ ఒక కిలోగ్రాము"},
        {"1.5 kg", "ఒకటి దశాంశం ఐదు కిలోగ్రాములు"},
        {"½ kg", "సగం కిలోగ్రాము"},
        {"2½ kg", "రెండున్నర కిలోగ్రాములు"},
        {"5-10 km", "ఐదు నుండి పది కిలోమీటర్లు"},
        {"60 km/h", "గంటకు అరవై కిలోమీటర్లు"},
        {"45 కి.మీ/గం", "గంటకు నలభై ఐదు కిలోమీటర్లు"},
        {"1 కిమీ/గం వేగం", "గంటకు ఒక కిలోమీటరు వేగం"},
        {"1 TB/s", "సెకనుకు ఒక టెరాబైట్"},
        {"5.6 l/100 km ఇంధనం.", "వంద కిలోమీటర్లకు ఐదు దశాంశం ఆరు లీటర్లు ఇంధనం."},
        {"25%", "ఇరవై ఐదు శాతం"},
        {"5s", "ఐదు సెకన్లు"},
        {"₹500", "ఐదు వందల రూపాయలు"},
        {"₹౫౦౦", "ఐదు వందల రూపాయలు"},
        {"₹1", "ఒక రూపాయి"},
        {"$1.50", "ఒక డాలర్ యాభై సెంట్లు"},
        {"$0.05", "ఐదు సెంట్లు"},
        {"$12.5", "పన్నెండు డాలర్లు యాభై సెంట్లు"},
        {"$12.555", "పన్నెండు దశాంశం ఐదు ఐదు ఐదు డాలర్లు"},
        {"₹12.00", "పన్నెండు రూపాయలు"},
        {"USD 10", "పది అమెరికన్ డాలర్లు"},
        {"10 USD", "పది డాలర్లు"},
        {"₹2.5K", "రెండు దశాంశం ఐదు వేల రూపాయలు"},
        {"₹1K", "వెయ్యి రూపాయలు"},
        {"-₹500", "ఋణ ఐదు వందల రూపాయలు"},
        {"₹100 - ₹200", "వంద నుండి రెండు వందల రూపాయలు"},
        {"₹50/kg", "కిలోగ్రాముకు యాభై రూపాయలు"},
        {"₹2,500/night", "రాత్రికి రెండు వేల ఐదు వందల రూపాయలు"},
        {"€120/రాత్రి", "రాత్రికి నూట ఇరవై యూరోలు"},
        {"₹50/kWh", "కిలోవాట్ గంటకు యాభై రూపాయలు"},
        {"Rs.500", "ఐదు వందల రూపాయలు"},
        {"500 ₹", "ఐదు వందల రూపాయలు"},
        {"₹5 కోట్లు", "ఐదు కోట్ల రూపాయలు"},
        {"₹1,500 కోట్లు", "వెయ్యి ఐదు వందల కోట్ల రూపాయలు"},
        {"రూ.500 చెల్లించారు.", "ఐదు వందల రూపాయలు చెల్లించారు."},
        {"రూ. 500", "ఐదు వందల రూపాయలు"},
        {"రూ.5 కోట్లు మంజూరు", "ఐదు కోట్ల రూపాయలు మంజూరు"},
        {"రూ.12.50", "పన్నెండు రూపాయలు యాభై పైసలు"},
        {"ధర రూ500.", "ధర ఐదు వందల రూపాయలు."},
        {"రూ12.50", "పన్నెండు రూపాయలు యాభై పైసలు"},
        {"¥1.5", "ఒకటి దశాంశం ఐదు యెన్"},
        {"~₹500", "సుమారు ఐదు వందల రూపాయలు"},
    };
    check(cases, "te");
}

// A currency sign before digits and a full stop that a mark follows: the full stop is no
// fraction, so no decimal reading is offered for it.
TEST(TeSentences, CurrencyBeforeATrailingFullStop) {
    const std::pair<const char *, const char *> cases[] = {
        {"¥17.;x", "పదిహేడు యెన్. ;x"},
        {"¥ 17.;x", "పదిహేడు యెన్. ;x"},
    };
    check(cases, "te");
}

TEST(TeSentences, CodesAddressesAndTelephones) {
    const std::pair<const char *, const char *> cases[] = {
        {"A4", "ఎ నాలుగు"},
        {"AB-12", "ఎ బి-పన్నెండు"},
        {"x^2", "ఎక్స్ వర్గం"},
        {"10^6", "పది టు ది పవర్ ఆరు"},
        {"V2.10", "వి రెండు డాట్ పది"},
        {"a^-b", "ఎ యొక్క ఋణ బి ఘాతం"},
        {"కల12", "కల పన్నెండు"},
        {"12-#-5", "పన్నెండు-హ్యాష్-ఐదు"},
        {"a.b@c.d", "a డాట్ b ఎట్ c డాట్ d"},
        {"C:\\temp", "C కోలన్ బ్యాక్\u200Cస్లాష్ temp"},
        {"H₂O", "హెచ్ రెండు ఓ"},
        {"192.168.1.10", "ఒకటి తొమ్మిది రెండు డాట్ ఒకటి ఆరు ఎనిమిది డాట్ ఒకటి డాట్ ఒకటి సున్నా"},
        {"https://www.example.com", "https కోలన్ స్లాష్ స్లాష్ www డాట్ example డాట్ com"},
        {"98765 43210", "తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        {"987-654-3210", "తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        {"040-23456789", "సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది"},
        {"(040) 2345678", "సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది"},
        {"+91 98765 43210", "ప్లస్ తొమ్మిది ఒకటి తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        {"కార్డ్ నంబర్ 1234", "కార్డ్ నంబర్ ఒకటి రెండు మూడు నాలుగు"},
        {"123456 పిన్", "ఒకటి రెండు మూడు నాలుగు ఐదు ఆరు పిన్"},
        // A postal code after a place name and a dash or a comma, or after పిన్ కోడ్, is said
        // digit by digit; a count is none.
        {"అబిడ్స్, హైదరాబాద్ - 500 001.", "అబిడ్స్, హైదరాబాద్ - ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి."},
        {"హైదరాబాద్ - 500001", "హైదరాబాద్ - ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి"},
        {"విజయవాడ, 520001.", "విజయవాడ, ఐదు రెండు సున్నా సున్నా సున్నా ఒకటి."},
        {"పిన్ కోడ్ 520 001", "పిన్ కోడ్ ఐదు రెండు సున్నా సున్నా సున్నా ఒకటి"},
        {"జనాభా 500001", "జనాభా ఐదు లక్షల ఒకటి"},
        // In an address a blank alone may stand before it, and a glued hyphen goes.
        {"చిరునామా: అబిడ్స్ రోడ్, హైదరాబాద్ 500001.", "చిరునామా: అబిడ్స్ రోడ్, హైదరాబాద్ ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి."},
        {"చిరునామా: హైదరాబాద్-500001.", "చిరునామా: హైదరాబాద్ ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి."},
        // A bar code after its name is said digit by digit.
        {"EAN 8901234567890", "EAN ఎనిమిది తొమ్మిది సున్నా ఒకటి రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది సున్నా"},
        {"EAN: 40123455", "EAN: నాలుగు సున్నా ఒకటి రెండు మూడు నాలుగు ఐదు ఐదు"},
        // So is a train's number of five digits after its word.
        {"రైలు నం. 12727 ఉదయం బయలుదేరుతుంది.", "రైలు నంబర్ ఒకటి రెండు ఏడు రెండు ఏడు ఉదయం బయలుదేరుతుంది."},
        {"గోదావరి ఎక్స్‌ప్రెస్ 12727", "గోదావరి ఎక్స్‌ప్రెస్ ఒకటి రెండు ఏడు రెండు ఏడు"},
        {"రైలు సంఖ్య 127", "రైలు సంఖ్య నూట ఇరవై ఏడు"},
        // A toll-free number is said digit by digit; a range of years is not one.
        {"టోల్ ఫ్రీ 1800-425-1234.", "టోల్ ఫ్రీ ఒకటి ఎనిమిది సున్నా సున్నా నాలుగు రెండు ఐదు ఒకటి రెండు మూడు నాలుగు."},
        {"18004251234", "ఒకటి ఎనిమిది సున్నా సున్నా నాలుగు రెండు ఐదు ఒకటి రెండు మూడు నాలుగు"},
        {"1800-1900", "వెయ్యి ఎనిమిది వందల నుండి వెయ్యి తొమ్మిది వందలు"},
        // A card number in groups of four after its context word is one number; without one
        // the groups stay numbers.
        {"ఆధార్ నంబర్ 1234 5678 9012.", "ఆధార్ నంబర్ ఒకటి రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది సున్నా ఒకటి రెండు."},
        {"2019 2020 2021", "రెండు వేల పంతొమ్మిది రెండు వేల ఇరవై రెండు వేల ఇరవై ఒకటి"},
    };
    check(cases, "te");
}

TEST(TeSentences, RangesAndSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"10:30-11:45", "పది గంటల ముప్పై నిమిషాల నుండి పదకొండు గంటల నలభై ఐదు నిమిషాలు"},
        {"10:30 - 11:45", "పది గంటల ముప్పై నిమిషాల నుండి పదకొండు గంటల నలభై ఐదు నిమిషాలు"},
        {"9:00–10:00", "తొమ్మిది గంటల నుండి పది గంటలు"},
        {"10–12", "పది నుండి పన్నెండు"},
        {"05–10", "సున్నా ఐదు నుండి పది"},
        {"2.5-3 కిలోలు", "రెండు దశాంశం ఐదు నుండి మూడు కిలోలు"},
        {"1.5–2.25 లీటర్లు", "ఒకటి దశాంశం ఐదు నుండి రెండు దశాంశం రెండు ఐదు లీటర్లు"},
        {"1.2.3", "ఒకటి డాట్ రెండు డాట్ మూడు"},
        {"©2024", "కాపీరైట్ రెండు వేల ఇరవై నాలుగు"},
        {"§12", "విభాగం పన్నెండు"},
    };
    check(cases, "te");
}

// A comparison sign is said before its number ("at least") or, for less and more than, after
// it; a plus sign before a quantity is said, a telephone number's keeps its digits.
TEST(TeSentences, ComparisonAndPlusSigns) {
    const std::pair<const char *, const char *> cases[] = {
        {"వయస్సు ≥ 18 ఏళ్లు", "వయస్సు కనీసం పద్దెనిమిది ఏళ్లు"},
        {"≤ 5", "గరిష్ఠంగా ఐదు"},
        {"≈ 3 km", "సుమారు మూడు కిలోమీటర్లు"},
        {"5 < 10", "ఐదు పది కంటే తక్కువ"},
        {"ఉష్ణోగ్రత < 10 °C", "ఉష్ణోగ్రత పది డిగ్రీల సెల్సియస్ కంటే తక్కువ"},
        {"> 50%", "యాభై శాతం కంటే ఎక్కువ"},
        {"< 10 km", "పది కిలోమీటర్ల కంటే తక్కువ"},
        {"< 1 km", "ఒక కిలోమీటరు కంటే తక్కువ"},
        {"a > b", "a > b"},
        {"<b>బోల్డ్</b>", "<b>బోల్డ్</b>"},
        {"ఉష్ణోగ్రత +3 °C", "ఉష్ణోగ్రత ప్లస్ మూడు డిగ్రీల సెల్సియస్"},
        {"లాభం +2.5%", "లాభం ప్లస్ రెండు దశాంశం ఐదు శాతం"},
        {"స్కోరు +3.", "స్కోరు ప్లస్ మూడు."},
        {"+5 పాయింట్లు", "ప్లస్ ఐదు పాయింట్లు"},
        {"+91 98765 43210", "ప్లస్ తొమ్మిది ఒకటి తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        {"కాల్ +919876543210", "కాల్ ప్లస్ తొమ్మిది ఒకటి తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        {"18+ మాత్రమే", "పద్దెనిమిది ప్లస్ మాత్రమే"},
        {"50+ మంది.", "యాభై ప్లస్ మంది."},
        {"C++", "C++"},
    };
    check(cases, "te");
}

// A decimal whose whole part is grouped with commas, alone or before a unit, and English
// ordinal endings after digits.
TEST(TeSentences, GroupedDecimalsAndEnglishOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"1,234.56", "వెయ్యి రెండు వందల ముప్పై నాలుగు దశాంశం ఐదు ఆరు"},
        {"1,00,000.50", "ఒక లక్ష దశాంశం ఐదు సున్నా"},
        {"-1,234.5", "ఋణ వెయ్యి రెండు వందల ముప్పై నాలుగు దశాంశం ఐదు"},
        {"12,345.6 GB", "పన్నెండు వేల మూడు వందల నలభై ఐదు దశాంశం ఆరు గిగాబైట్లు"},
        {"21st century", "ఇరవై ఒకటవ century"},
        {"12th క్లాస్", "పన్నెండవ క్లాస్"},
        {"2nd", "రెండవ"},
        {"5 st", "ఐదు స్టోన్లు"},
        {"2st", "2st"},
    };
    check(cases, "te");
}

// A range of days before one month reads as a range, not as a day after a dash.
TEST(TeSentences, DayRangesBeforeAMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"12–15 మార్చి", "పన్నెండు నుండి పదిహేను మార్చి"},
        {"12-15 మార్చి 2026", "పన్నెండు నుండి పదిహేను మార్చి రెండు వేల ఇరవై ఆరు"},
        {"12–15 మార్చిలో", "పన్నెండు నుండి పదిహేను మార్చిలో"},
        {"15 మార్చి", "పదిహేను మార్చి"},
    };
    check(cases, "te");
}

// A time zone and its offset after it.
TEST(TeSentences, TimeZoneOffsets) {
    const std::pair<const char *, const char *> cases[] = {
        {"భారత కాలమానం (UTC+5:30)", "భారత కాలమానం (యు టి సి ప్లస్ ఐదు ముప్పై)"},
        {"GMT-3", "జి ఎం టి మైనస్ మూడు"},
        {"10:00 UTC+2", "పది గంటలు యు టి సి ప్లస్ రెండు"},
        {"UTC+15", "UTC+15"},
        {"C++", "C++"},
    };
    check(cases, "te");
}

// A power written with superscript digits reads as one written with a caret.
TEST(TeSentences, SuperscriptPowers) {
    const std::pair<const char *, const char *> cases[] = {
        {"10⁶", "పది టు ది పవర్ ఆరు"},
        {"10⁻³", "పది టు ది పవర్ ఋణ మూడు"},
        {"x²", "ఎక్స్ వర్గం"},
        {"5 m²", "ఐదు చదరపు మీటర్లు"},
        // Square feet written short in Telugu letters.
        {"1200 చ.అ. ఇల్లు", "వెయ్యి రెండు వందల చదరపు అడుగులు ఇల్లు"},
        {"1 చ.అ.", "ఒక చదరపు అడుగు."},
        {"9.8 m/s²", "తొమ్మిది దశాంశం ఎనిమిది మీటర్లు పర్ సెకను స్క్వేర్"},
    };
    check(cases, "te");
}

// A number in scientific notation reads as a number times a power of ten.
TEST(TeSentences, ScientificNotation) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.5e-3", "ఒకటి దశాంశం ఐదు గుణకారం పది టు ది పవర్ ఋణ మూడు"},
        {"6.02e23", "ఆరు దశాంశం సున్నా రెండు గుణకారం పది టు ది పవర్ ఇరవై మూడు"},
        {"3e8", "మూడు గుణకారం పది టు ది పవర్ ఎనిమిది"},
        {"e5", "ఇ ఐదు"},
    };
    check(cases, "te");
}

// A coordinate in degrees, minutes and seconds and its direction, and an angle without one.
TEST(TeSentences, Coordinates) {
    const std::pair<const char *, const char *> cases[] = {
        {"13°04′N 80°16′E", "పదమూడు డిగ్రీలు నాలుగు నిమిషాలు ఉత్తరం ఎనభై డిగ్రీలు పదహారు నిమిషాలు తూర్పు"},
        {"48°51′24″N", "నలభై ఎనిమిది డిగ్రీలు యాభై ఒక నిమిషాలు ఇరవై నాలుగు సెకన్లు ఉత్తరం"},
        {"1°1′N", "ఒక డిగ్రీ ఒక నిమిషం ఉత్తరం"},
        {"కోణం 12°34′56″.", "కోణం పన్నెండు డిగ్రీలు ముప్పై నాలుగు నిమిషాలు యాభై ఆరు సెకన్లు."},
        {"1°01′", "ఒక డిగ్రీ ఒక నిమిషం"},
        {"30°C", "ముప్పై డిగ్రీల సెల్సియస్"},
    };
    check(cases, "te");
}

// A digit glued to K names a screen resolution; a video's lines read as one number.
TEST(TeSentences, ScreenAndVideoNames) {
    const std::pair<const char *, const char *> cases[] = {
        {"4K వీడియో", "నాలుగు కె వీడియో"},
        {"300K", "మూడు వందల కెల్విన్స్"},
        {"4 K", "నాలుగు కెల్విన్స్"},
        {"1080p వీడియో", "వెయ్యి ఎనభై పి వీడియో"},
        {"720p", "ఏడు వందల ఇరవై పి"},
    };
    check(cases, "te");
}

// In a code of letters and digits a short run or an initialism is spelled, a longer run is a
// word and keeps its writing.
TEST(TeSentences, WordsInCodesKeepTheirWriting) {
    const std::pair<const char *, const char *> cases[] = {
        {"Chandrayaan-3", "Chandrayaan-మూడు"},
        {"COVID-19", "COVID-పంతొమ్మిది"},
        {"5-star", "ఐదు-star"},
        {"MP3", "ఎం పి మూడు"},
        {"AB-12", "ఎ బి-పన్నెండు"},
    };
    check(cases, "te");
}

// A number with a Telugu ending glued to it is read as the number with that ending.
TEST(TeSentences, NumbersWithGluedEndings) {
    const std::pair<const char *, const char *> cases[] = {
        {"2024లో ఎన్నికలు జరిగాయి.", "రెండు వేల ఇరవై నాలుగులో ఎన్నికలు జరిగాయి."},
        {"1947లో", "వెయ్యి తొమ్మిది వందల నలభై ఏడులో"},
        {"2000లో", "రెండు వేలలో"},
        {"ఆగస్టు 15న", "ఆగస్టు పదిహేనున"},
        {"200కు పైగా", "రెండు వందలకు పైగా"},
        {"2024-లో", "రెండు వేల ఇరవై నాలుగులో"},
        {"200-కు పైగా", "రెండు వందలకు పైగా"},
        {"5గురు మృతి", "ఐదుగురు మృతి"},
        {"౨౦౨౪లో", "రెండు వేల ఇరవై నాలుగులో"},
        {"1990లలో", "వెయ్యి తొమ్మిది వందల తొంభైలలో"},
        {"5వ", "ఐదవ"},
        // A dative on a clock time joins its last word, and any ending a year said last; other
        // endings stand apart, as after a blank.
        {"10:30కి సమావేశం", "పది గంటల ముప్పై నిమిషాలకి సమావేశం"},
        {"ఉదయం 9:00కు", "ఉదయం తొమ్మిది గంటలకు"},
        {"10:30:15కి", "పది గంటల ముప్పై నిమిషాల పదిహేను సెకన్లు కి"},
        {"2024-25లో", "రెండు వేల ఇరవై నాలుగు నుండి ఇరవై ఐదులో"},
        {"1999-2004లో", "వెయ్యి తొమ్మిది వందల తొంభై తొమ్మిది నుండి రెండు వేల నాలుగులో"},
        // A decimal keeps its point; before కి a full stop may part hours from minutes.
        {"2.5కి పెరిగింది", "రెండు దశాంశం ఐదుకి పెరిగింది"},
        {"3.14లో", "మూడు దశాంశం ఒకటి నాలుగులో"},
        {"10.30కి", "పది గంటల ముప్పై నిమిషాలకి"},
        {"25.30కి", "ఇరవై ఐదు దశాంశం మూడు సున్నాకి"},
        // A day with a leading zero is the day.
        {"ఆగస్టు 05న సమావేశం.", "ఆగస్టు ఐదున సమావేశం."},
        // A percentage joins the ending to శాతం.
        {"ధరలు 50%కి పెరిగాయి.", "ధరలు యాభై శాతానికి పెరిగాయి."},
        {"7.5%తో", "ఏడు దశాంశం ఐదు శాతంతో"},
        {"1%లో", "ఒక శాతంలో"},
        {"40%ను", "నలభై శాతాన్ని"},
        // A temperature joins it to its unit.
        {"ఉష్ణోగ్రత 45°Cకు చేరింది.", "ఉష్ణోగ్రత నలభై ఐదు డిగ్రీల సెల్సియస్‌కు చేరింది."},
        {"ఉష్ణోగ్రత -2°Cకి పడిపోయింది.", "ఉష్ణోగ్రత ఋణ రెండు డిగ్రీల సెల్సియస్‌కి పడిపోయింది."},
        {"37.5°Cలో", "ముప్పై ఏడు దశాంశం ఐదు డిగ్రీల సెల్సియస్‌లో"},
    };
    check(cases, "te");
}

// A clock time before the word for hours says the word once, its ending on the minutes.
TEST(TeSentences, ClockTimesBeforeTheWordForHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"ఉదయం 10.30 గంటలకు సమావేశం.", "ఉదయం పది గంటల ముప్పై నిమిషాలకు సమావేశం."},
        {"ఉదయం 9:30 గంటలకు", "ఉదయం తొమ్మిది గంటల ముప్పై నిమిషాలకు"},
        {"రాత్రి 10:00 గంటలకు", "రాత్రి పది గంటలకు"},
        {"1.15 గంటలకు", "ఒంటి గంట పదిహేను నిమిషాలకు"},
        {"10:30 గంటల సమయంలో", "పది గంటల ముప్పై నిమిషాల సమయంలో"},
        // A decimal before గంటల is a length of time; no clock has hour 25.
        {"2.50 గంటల పాటు", "రెండు దశాంశం ఐదు సున్నా గంటల పాటు"},
        {"25.30 గంటలకు", "ఇరవై ఐదు దశాంశం మూడు సున్నా గంటలకు"},
        // Before గంటలు hours and minutes with a colon are a length of time.
        {"సమయం 2:30 గంటలు.", "సమయం రెండు గంటల ముప్పై నిమిషాలు."},
        {"1:30 గంటలు", "ఒక గంట ముప్పై నిమిషాలు"},
        {"3:00 గంటలు", "మూడు గంటలు"},
        {"2:01 గంటలు", "రెండు గంటల ఒక నిమిషం"},
        {"2.30 గంటలు", "రెండు దశాంశం మూడు సున్నా గంటలు"},
    };
    check(cases, "te");
}

// A fiscal year gives its second year by the last two digits.
TEST(TeSentences, FiscalYears) {
    const std::pair<const char *, const char *> cases[] = {
        // Before its word it is one year's name.
        {"2024-25 ఆర్థిక సంవత్సరం", "రెండు వేల ఇరవై నాలుగు-ఇరవై ఐదు ఆర్థిక సంవత్సరం"},
        {"2024-26 ఆర్థిక సంవత్సరం", "రెండు వేల ఇరవై నాలుగు నుండి ఇరవై ఆరు ఆర్థిక సంవత్సరం"},
        {"2008-09", "రెండు వేల ఎనిమిది నుండి తొమ్మిది"},
        {"2024–25", "రెండు వేల ఇరవై నాలుగు నుండి ఇరవై ఐదు"},
        // With a solidus only years that follow each other make a fiscal year.
        {"2023/24 ఆర్థిక సంవత్సరం.", "రెండు వేల ఇరవై మూడు-ఇరవై నాలుగు ఆర్థిక సంవత్సరం."},
        {"2023/25", "ఇరవై ఐదింటిలో రెండు వేల ఇరవై మూడు"},
    };
    check(cases, "te");
}

// A scale word with an ending glued to it keeps the amount's value; the ending goes to the
// currency name.
TEST(TeSentences, MoneyScaleWordsWithEndings) {
    const std::pair<const char *, const char *> cases[] = {
        {"₹500 కోట్లతో ప్రాజెక్టు చేపట్టారు.", "ఐదు వందల కోట్ల రూపాయలతో ప్రాజెక్టు చేపట్టారు."},
        {"₹2 కోట్లకు", "రెండు కోట్ల రూపాయలకు"},
        {"₹2.5 లక్షలతో", "రెండు దశాంశం ఐదు లక్షల రూపాయలతో"},
        {"₹1,500 కోట్లలో", "వెయ్యి ఐదు వందల కోట్ల రూపాయలలో"},
        {"రూ.500 కోట్లతో", "ఐదు వందల కోట్ల రూపాయలతో"},
        {"₹500 కోట్లు", "ఐదు వందల కోట్ల రూపాయలు"},
    };
    check(cases, "te");
}

// A news paragraph: a date, money with a scale word, a percentage, a clock time, a grouped
// number, a unit, an abbreviation, an ordinal, a web address and an e-mail address.
TEST(TeSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"15/08/2024 న ప్రభుత్వం ₹2.5 కోట్లు మంజూరు చేసింది. ధరలు 15% పెరిగాయి; సమావేశం 10:30 కి "
         "ప్రారంభమైంది. నగర జనాభా 12,34,567 కాగా, 25 mm వర్షం కురిసింది. డా. రావు ప్రకారం 5వ దశలో సగం పని "
         "పూర్తయింది. వివరాలకు www.telangana.gov.in చూడండి లేదా info@telangana.gov.in కు రాయండి.",
         "పదిహేను ఆగస్టు రెండు వేల ఇరవై నాలుగు న ప్రభుత్వం రెండు దశాంశం ఐదు కోట్ల రూపాయలు మంజూరు చేసింది. "
         "ధరలు పదిహేను శాతం పెరిగాయి; సమావేశం పది గంటల ముప్పై నిమిషాలు కి ప్రారంభమైంది. నగర జనాభా పన్నెండు "
         "లక్షల ముప్పై నాలుగు వేల ఐదు వందల అరవై ఏడు కాగా, ఇరవై ఐదు మిల్లీమీటర్ల వర్షం కురిసింది. డాక్టర్ "
         "రావు ప్రకారం ఐదవ దశలో సగం పని పూర్తయింది. వివరాలకు www డాట్ telangana డాట్ gov డాట్ in చూడండి లేదా "
         "info ఎట్ telangana డాట్ gov డాట్ in కు రాయండి."},
    };
    check(cases, "te");
}

TEST(TeSentences, AnEndingAfterAnAmountGoesToItsLastMoneyWord) {
    // The paise were lost to a sentence point before, and a whole amount was left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"₹500కి కొన్నాను.", "ఐదు వందల రూపాయలకి కొన్నాను."},
        {"₹499.99కి", "నాలుగు వందల తొంభై తొమ్మిది రూపాయలు తొంభై తొమ్మిది పైసలకి"},
        {"₹1కి", "ఒక రూపాయికి"},
        {"₹1,250లో", "వెయ్యి రెండు వందల యాభై రూపాయలలో"},
        {"Rs.500కు", "ఐదు వందల రూపాయలకు"},
        {"$5కి", "ఐదు డాలర్లకి"},
        {"₹500 కోట్లతో", "ఐదు వందల కోట్ల రూపాయలతో"},
    };
    check(cases, "te");
}

TEST(TeSentences, UnitAbbreviationsWithoutTheirLastPointAndNumberMark) {
    // These were left as written before; after a number they are its unit.
    const std::pair<const char *, const char *> cases[] = {
        {"3.2 కి.మీ దూరం", "మూడు దశాంశం రెండు కిలోమీటర్ల దూరం"},
        {"30 సెం.మీ పొడవు", "ముప్పై సెంటీమీటర్ల పొడవు"},
        {"5 కి.మీ.", "ఐదు కిలోమీటర్లు."},
        {"1 కి.మీ", "ఒక కిలోమీటరు"},
        {"500 మి.లీ పాలు", "ఐదు వందల మిల్లీలీటర్ల పాలు"},
        {"2 కి.గ్రా. బియ్యం", "రెండు కిలోగ్రాముల బియ్యం"},
        {"500 గ్రా. చక్కెర", "ఐదు వందల గ్రాముల చక్కెర"},
        {"1 లీ. పాలు", "ఒక లీటరు పాలు"},
        {"2 లీ నీళ్లు", "రెండు లీటర్ల నీళ్లు"},
        // Before a word of a length, a speed or a weight the unit takes its oblique form.
        {"విజయవాడకు 275 కి.మీ. దూరం.", "విజయవాడకు రెండు వందల డెబ్బై ఐదు కిలోమీటర్ల దూరం."},
        {"గంటకు 40-50 కి.మీ. వేగంతో గాలులు.", "గంటకు నలభై నుండి యాభై కిలోమీటర్ల వేగంతో గాలులు."},
        {"5 కి.గ్రా. బరువు, 3 కి.మీ. మేర", "ఐదు కిలోగ్రాముల బరువు, మూడు కిలోమీటర్ల మేర"},
        {"5 కి.మీ. నడిచాడు", "ఐదు కిలోమీటర్లు నడిచాడు"},
        // So before a medicine or a food it measures; before a verb it stays.
        {"రోజుకు రెండుసార్లు 5 మి.లీ. మందు, 500 మి.గ్రా. మాత్ర.",
         "రోజుకు రెండుసార్లు ఐదు మిల్లీలీటర్ల మందు, ఐదు వందల మిల్లీగ్రాముల మాత్ర."},
        {"5 మి.లీ. ఇవ్వాలి", "ఐదు మిల్లీలీటర్లు ఇవ్వాలి"},
        {"కి.మీ", "కిలోమీటర్"},
        {"గది నం. 205", "గది నంబర్ రెండు వందల ఐదు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ASlashAfterANumbersWordPartsTwoNumbers) {
    // These read as a fraction before.
    const std::pair<const char *, const char *> cases[] = {
        {"ఇంటి నం. 12/3", "ఇంటి నంబర్ పన్నెండు స్లాష్ మూడు"},
        // So after సంఖ్య, after the word with a colon, and after the address's word and a colon.
        {"ఉత్తర్వు సంఖ్య 123/2024", "ఉత్తర్వు సంఖ్య నూట ఇరవై మూడు స్లాష్ రెండు వేల ఇరవై నాలుగు"},
        {"ఇంటి నం.: 12/3", "ఇంటి నంబర్: పన్నెండు స్లాష్ మూడు"},
        {"చిరునామా: 12/3, గాంధీ రోడ్", "చిరునామా: పన్నెండు స్లాష్ మూడు, గాంధీ రోడ్"},
        {"వాటా: 3/4", "వాటా: ముప్పావు"},
        {"కేసు నం. 123/2026", "కేసు నంబర్ నూట ఇరవై మూడు స్లాష్ రెండు వేల ఇరవై ఆరు"},
        {"నియమం 2016/679 ప్రకారం", "నియమం రెండు వేల పదహారు స్లాష్ ఆరు వందల డెబ్బై తొమ్మిది ప్రకారం"},
        {"చట్టం 15/2020", "చట్టం పదిహేను స్లాష్ రెండు వేల ఇరవై"},
        {"3/4 వంతు", "ముప్పావు వంతు"},
    };
    check(cases, "te");
}

TEST(TeSentences, CapitalsBeforeADecimal) {
    // The decimal after spelled capitals keeps its point (PM2.5 was read "రెండు. ఐదు").
    const std::pair<const char *, const char *> cases[] = {
        {"PM2.5 స్థాయి 150", "పి ఎం రెండు దశాంశం ఐదు స్థాయి నూట యాభై"},
        {"PM10 స్థాయి", "పి ఎం పది స్థాయి"},
        {"V2.1", "వి రెండు డాట్ ఒకటి"},
    };
    check(cases, "te");
}

TEST(TeSentences, ANumericDateWithAnEndingGluedToItsYear) {
    // These read as a decimal or a fraction before.
    const std::pair<const char *, const char *> cases[] = {
        {"29.12.2026న", "ఇరవై తొమ్మిది డిసెంబర్ రెండు వేల ఇరవై ఆరున"},
        {"29/12/2026న సమావేశం", "ఇరవై తొమ్మిది డిసెంబర్ రెండు వేల ఇరవై ఆరున సమావేశం"},
        {"1-1-2027నుండి", "ఒకటి జనవరి రెండు వేల ఇరవై ఏడునుండి"},
        {"29.12.2026", "ఇరవై తొమ్మిది డిసెంబర్ రెండు వేల ఇరవై ఆరు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ARomanNumeralBeforeAnInflectedCountedWord) {
    // The numeral was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"XIX శతాబ్దంలో", "పంతొమ్మిదవ శతాబ్దంలో"},
        {"XIX శతాబ్దానికి చెందిన", "పంతొమ్మిదవ శతాబ్దానికి చెందిన"},
        {"V తరగతికి", "ఐదవ తరగతికి"},
        {"XIX శతాబ్దం", "పంతొమ్మిదవ శతాబ్దం"},
    };
    check(cases, "te");
}

TEST(TeSentences, ADativeGluedToAClockTimeJoinsItsLastWord) {
    // The ending stood apart before ("నిమిషాలు కి").
    const std::pair<const char *, const char *> cases[] = {
        {"రేపు ఉదయం 10.30కి వస్తాను.", "రేపు ఉదయం పది గంటల ముప్పై నిమిషాలకి వస్తాను."},
        {"10:30కు", "పది గంటల ముప్పై నిమిషాలకు"},
        {"12:00కి", "పన్నెండు గంటలకి"},
        {"1:00కి", "ఒంటి గంటకి"},
        {"10:01కి", "పది గంటల ఒక నిమిషానికి"},
        {"ఉదయం 10:30-కి సమావేశం", "ఉదయం పది గంటల ముప్పై నిమిషాలకి సమావేశం"},
        {"12:00-కు", "పన్నెండు గంటలకు"},
        // A postposition glued to the time takes its oblique form, as after a blank.
        {"10:30వరకు", "పది గంటల ముప్పై నిమిషాల వరకు"},
        {"12:00లోపు", "పన్నెండు గంటల లోపు"},
        {"రాత్రి 10.30వరకు తెరిచి ఉంటుంది", "రాత్రి పది గంటల ముప్పై నిమిషాల వరకు తెరిచి ఉంటుంది"},
        {"9.00నుండి", "తొమ్మిది గంటల నుండి"},
        {"10.30 వరకు", "పది దశాంశం మూడు సున్నా వరకు"},
        {"10:30 నుంచి 12:00 వరకు", "పది గంటల ముప్పై నిమిషాల నుంచి పన్నెండు గంటల వరకు"},
        {"25.30కి", "ఇరవై ఐదు దశాంశం మూడు సున్నాకి"},
        {"10కి", "పదికి"},
    };
    check(cases, "te");
}

TEST(TeSentences, ADottedTimeAfterAPartOfTheDay) {
    // These read as decimals before ("పది దశాంశం మూడు సున్నా").
    const std::pair<const char *, const char *> cases[] = {
        {"ఉదయం 10.30", "ఉదయం పది గంటల ముప్పై నిమిషాలు"},
        {"సాయంత్రం 7.15 రా", "సాయంత్రం ఏడు గంటల పదిహేను నిమిషాలు రా"},
        {"రాత్రి 9.00.", "రాత్రి తొమ్మిది గంటలు."},
        {"ఉదయం 10.30కి", "ఉదయం పది గంటల ముప్పై నిమిషాలకి"},
        {"ఉదయం 13.30", "ఉదయం పదమూడు దశాంశం మూడు సున్నా"},
        {"ధర 10.30", "ధర పది దశాంశం మూడు సున్నా"},
        // A postposition after it takes the oblique form; a noun does not.
        {"ఉదయం 9.00 నుండి సాయంత్రం 5.00 వరకు", "ఉదయం తొమ్మిది గంటల నుండి సాయంత్రం ఐదు గంటల వరకు"},
        {"ఉదయం 10.30 వరకు", "ఉదయం పది గంటల ముప్పై నిమిషాల వరకు"},
        {"రాత్రి 8.00 సమావేశం", "రాత్రి ఎనిమిది గంటలు సమావేశం"},
    };
    check(cases, "te");
}

TEST(TeSentences, TheLatinNumberMark) {
    // It was left as written before.
    const std::pair<const char *, const char *> cases[] = {
        {"గది No. 12", "గది నంబర్ పన్నెండు"},
        {"No. 5", "నంబర్ ఐదు"},
        {"గది № 12, № 1 స్థానం", "గది నంబర్ పన్నెండు, నంబర్ ఒకటి స్థానం"},
    };
    check(cases, "te");
}

TEST(TeSentences, HouseNumbersMedicalUnitsAndSections) {
    const std::pair<const char *, const char *> cases[] = {
        // A letter after a house or class number is a letter, not bytes.
        {"221B బేకర్ స్ట్రీట్", "రెండు వందల ఇరవై ఒకటి బి బేకర్ స్ట్రీట్"},
        {"5B తరగతి", "ఐదు బి తరగతి"},
        // A blood pressure is no fraction; doses and rates per kilogram, decilitre and minute.
        {"రక్తపోటు 120/80 mmHg", "రక్తపోటు నూట ఇరవై / ఎనభై మిల్లీమీటర్ల పాదరసం"},
        {"0.5 mg/kg", "కిలోకు సున్నా దశాంశం ఐదు మిల్లీగ్రాములు"},
        {"1 mg/kg", "కిలోకు ఒక మిల్లీగ్రాము"},
        {"140 mg/dl", "డెసిలీటరుకు నూట నలభై మిల్లీగ్రాములు"},
        {"72 bpm", "నిమిషానికి డెబ్బై రెండు స్పందనలు"},
        // English titles before a name.
        {"Dr. Rao వచ్చారు", "డాక్టర్ Rao వచ్చారు"},
        {"Prof. Rao", "ప్రొఫెసర్ Rao"},
        // The abbreviated page.
        {"పే. 23", "పేజీ ఇరవై మూడు"},
        // Round the clock is no fraction; two section signs are sections; శ్రీమతి. drops its point.
        {"24/7 సేవ", "ఇరవై నాలుగు గంటలూ ఏడు రోజులూ సేవ"},
        {"§§ 3–7", "విభాగాలు మూడు నుండి ఏడు"},
        {"శ్రీమతి. లత", "శ్రీమతి లత"},
    };
    check(cases, "te");
}

TEST(TeSentences, HashtagsAndHandles) {
    // The sign is said and a digit run read digit by digit; a number sign stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"#India2024 ట్రెండింగ్", "హ్యాష్ India రెండు సున్నా రెండు నాలుగు ట్రెండింగ్"},
        {"@user_123", "ఎట్ user అండర్‌స్కోర్ ఒకటి రెండు మూడు"},
        {"#1", "సంఖ్య ఒకటి"},
    };
    check(cases, "te");
}

TEST(TeSentences, ChapterAndVerseAfterABookOfTheBible) {
    // No clock time after a book's name; elsewhere the same digits stay one.
    const std::pair<const char *, const char *> cases[] = {
        {"యోహాను 3:16", "యోహాను మూడవ అధ్యాయం పదహారవ వచనం"},
        {"కీర్తన 23:1 చదవండి", "కీర్తన ఇరవై మూడవ అధ్యాయం మొదటి వచనం చదవండి"},
        {"యోహాను ౩:౧౬", "యోహాను మూడవ అధ్యాయం పదహారవ వచనం"},
        {"ఫిలిప్పీయులకు 4:13", "ఫిలిప్పీయులకు నాలుగవ అధ్యాయం పదమూడవ వచనం"},
        {"అపొస్తలుల కార్యములు 2:38", "అపొస్తలుల కార్యములు రెండవ అధ్యాయం ముప్పై ఎనిమిదవ వచనం"},
        {"యిర్మీయా 29:11", "యిర్మీయా ఇరవై తొమ్మిదవ అధ్యాయం పదకొండవ వచనం"},
        {"సమయం 3:16", "సమయం మూడు గంటల పదహారు నిమిషాలు"},
    };
    check(cases, "te");
}

TEST(TeSentences, AMonthAndAYearWithASolidus) {
    // Two digits of a month over a year are no fraction; other slashes stay fractions.
    const std::pair<const char *, const char *> cases[] = {
        {"గడువు 05/2021", "గడువు మే రెండు వేల ఇరవై ఒకటి"},
        {"౦౫/౨౦౨౧", "మే రెండు వేల ఇరవై ఒకటి"},
        {"13/2020", "రెండు వేల ఇరవైలో పదమూడు"},
        {"3/2000", "రెండు వేలలో మూడు"},
    };
    check(cases, "te");
}

TEST(TeSentences, HoursAndMinutesWrittenShort) {
    // The m after the hours is minutes; alone it stays metres.
    const std::pair<const char *, const char *> cases[] = {
        {"ప్రయాణ సమయం 2h 15m", "ప్రయాణ సమయం రెండు గంటలు పదిహేను నిమిషాలు"},
        {"1h 1m", "ఒక గంట ఒక నిమిషం"},
        {"2 h 45 m", "రెండు గంటలు నలభై ఐదు నిమిషాలు"},
        {"15m", "పదిహేను మీటర్లు"},
        {"3h 15mm", "మూడు గంటలు పదిహేను మిల్లీమీటర్లు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ARatingWithADecimalOverItsScale) {
    // Read as the fraction it is, out of the scale.
    const std::pair<const char *, const char *> cases[] = {
        {"రేటింగ్ 4.5/5", "రేటింగ్ ఐదింటిలో నాలుగు దశాంశం ఐదు"},
        {"9.2/10 మార్కులు", "పదింటిలో తొమ్మిది దశాంశం రెండు మార్కులు"},
        {"3.5 / 5", "ఐదింటిలో మూడు దశాంశం ఐదు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ADecimalCountInMillions) {
    // The M or B after a decimal is the scale, no letter; metres and megabytes stay.
    const std::pair<const char *, const char *> cases[] = {
        {"వీడియోకు 1.2M వ్యూస్", "వీడియోకు ఒకటి దశాంశం రెండు మిలియన్ వ్యూస్"},
        {"2.5B.", "రెండు దశాంశం ఐదు బిలియన్."},
        {"1.2m", "ఒకటి దశాంశం రెండు మీటర్లు"},
        {"1.2MB", "ఒకటి దశాంశం రెండు మెగాబైట్లు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ASeasonAndAnEpisodeWrittenShort) {
    const std::pair<const char *, const char *> cases[] = {
        {"కొత్త S2E10 వచ్చింది", "కొత్త సీజన్ రెండు ఎపిసోడ్ పది వచ్చింది"},
        {"s03e12.", "సీజన్ మూడు ఎపిసోడ్ పన్నెండు."},
    };
    check(cases, "te");
}

TEST(TeSentences, AFilmCertificateAndAnAddressBeforeAFullStop) {
    // U/A is said by its letters; a full stop after an address ends the sentence, no dot.
    const std::pair<const char *, const char *> cases[] = {
        {"సినిమాకు U/A సర్టిఫికెట్", "సినిమాకు యు ఎ సర్టిఫికెట్"},
        {"సినిమాకు U/A.", "సినిమాకు యు ఎ."},
        {"https://example.com/a.", "https కోలన్ స్లాష్ స్లాష్ example డాట్ com స్లాష్ a."},
    };
    check(cases, "te");
}

TEST(TeSentences, SharpAndFlatNotes) {
    // A sharp or a flat after a note is said, no raw sign.
    const std::pair<const char *, const char *> cases[] = {
        {"C# మైనర్", "సి షార్ప్ మైనర్"},
        {"B♭ మేజర్.", "బి ఫ్లాట్ మేజర్."},
    };
    check(cases, "te");
}

TEST(TeSentences, KilometresWrittenWithoutPoints) {
    const std::pair<const char *, const char *> cases[] = {
        {"80 కిమీ", "ఎనభై కిలోమీటర్లు"},
        {"1 కిమీ దూరం", "ఒక కిలోమీటరు దూరం"},
    };
    check(cases, "te");
}

TEST(TeSentences, ACountInThousandsBeforeAWordThatCounts) {
    // K before a word that counts people or things is a thousand, no kelvin.
    const std::pair<const char *, const char *> cases[] = {
        {"10K ఫాలోవర్స్", "పది వేల ఫాలోవర్స్"},
        {"5K లైకులు వచ్చాయి", "ఐదు వేల లైకులు వచ్చాయి"},
        {"5k అనుచరులు", "ఐదు వేల అనుచరులు"},
        {"20k చందాదారులు", "ఇరవై వేల చందాదారులు"},
        {"10k steps", "పది వేల steps"},
        {"ఉష్ణోగ్రత 300K", "ఉష్ణోగ్రత మూడు వందల కెల్విన్స్"},
    };
    check(cases, "te");
}

TEST(TeSentences, AnEndingGluedToAScoreOrARangeJoinsItsLastWord) {
    // A score keeps its dash and the ending joins its second number; నుండి takes the oblique.
    const std::pair<const char *, const char *> cases[] = {
        {"3-1తో గెలిచింది", "మూడు-ఒకటితో గెలిచింది"},
        {"2-0తో సిరీస్", "రెండు-సున్నాతో సిరీస్"},
        // A score with a colon reads as with a dash, and so does a ratio, a screen's 16:9
        // and even odds' 50:50, no minutes; a chapter and verse stay theirs.
        {"భారత్ 2:1 తేడాతో గెలిచింది.", "భారత్ రెండు ఒకటి తేడాతో గెలిచింది."},
        {"భారత్ 3-1 తేడాతో గెలిచింది.", "భారత్ మూడు ఒకటి తేడాతో గెలిచింది."},
        {"3:2 నిష్పత్తి", "మూడు రెండు నిష్పత్తి"},
        {"16:9 స్క్రీన్", "పదహారు తొమ్మిది స్క్రీన్"},
        {"50:50 అవకాశం", "యాభై యాభై అవకాశం"},
        {"సమయం 45:30", "సమయం నలభై ఐదు నిమిషాల ముప్పై సెకన్లు"},
        {"యోహాను 3:2", "యోహాను మూడవ అధ్యాయం రెండవ వచనం"},
        {"యోహాను 16:9", "యోహాను పదహారవ అధ్యాయం తొమ్మిదవ వచనం"},
        {"2019-2024లో", "రెండు వేల పంతొమ్మిది నుండి రెండు వేల ఇరవై నాలుగులో"},
        {"10:00–11:30", "పది గంటల నుండి పదకొండు గంటల ముప్పై నిమిషాలు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ScoresWithAnEnDash) {
    // An en dash between two numbers, the second not above the first, is a score; a rising pair
    // stays a range.
    const std::pair<const char *, const char *> cases[] = {
        {"6–4 6–3", "ఆరు-నాలుగు ఆరు-మూడు"},
        {"అతను 6–4, 7–6తో గెలిచాడు.", "అతను ఆరు-నాలుగు, ఏడు-ఆరుతో గెలిచాడు."},
        {"12–10", "పన్నెండు-పది"},
        {"5–7 రోజులు", "ఐదు నుండి ఏడు రోజులు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ACricketScoreIsRunsForWickets) {
    // Before పరుగులు or after the overs a score is runs for wickets; elsewhere a slash is a fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"భారత్ 180/5 పరుగులు", "భారత్ నూట ఎనభైకి ఐదు పరుగులు"},
        {"భారత్ 20 ఓవర్లలో 200/3", "భారత్ ఇరవై ఓవర్లలో రెండు వందలకి మూడు"},
        {"180/5", "ఐదింటిలో నూట ఎనభై"},
    };
    check(cases, "te");
}

TEST(TeSentences, RaceTimesAndPaces) {
    // Past the hours of a day a pair is minutes and seconds, and before /km a pace; a clock
    // time stays one.
    const std::pair<const char *, const char *> cases[] = {
        {"5K పరుగు 25:30", "ఐదు కె పరుగు ఇరవై ఐదు నిమిషాల ముప్పై సెకన్లు"},
        {"సగటు 5:20/km", "సగటు కిలోమీటరుకు ఐదు నిమిషాల ఇరవై సెకన్లు"},
        {"45:00", "నలభై ఐదు నిమిషాలు"},
        {"10:30", "పది గంటల ముప్పై నిమిషాలు"},
    };
    check(cases, "te");
}

TEST(TeSentences, RentsAreasAndEngines) {
    // A rent per month or per day, square feet, a mileage and a torque say their units.
    const std::pair<const char *, const char *> cases[] = {
        {"₹15,000/month", "నెలకు పదిహేను వేల రూపాయలు"},
        {"ధర ₹499/నెల", "ధర నెలకు నాలుగు వందల తొంభై తొమ్మిది రూపాయలు"},
        {"టమాటా ₹40/కిలో", "టమాటా కిలోకు నలభై రూపాయలు"},
        {"₹50/రోజు అద్దె", "రోజుకు యాభై రూపాయలు అద్దె"},
        {"₹200 / గంట", "గంటకు రెండు వందల రూపాయలు"},
        {"1200 sq.ft ఇల్లు", "వెయ్యి రెండు వందల చదరపు అడుగులు ఇల్లు"},
        {"18 kmpl", "లీటరుకు పద్దెనిమిది కిలోమీటర్లు"},
        {"250 Nm", "రెండు వందల యాభై న్యూటన్ మీటర్లు"},
    };
    check(cases, "te");
}

TEST(TeSentences, FiscalYearsAndQuartersAfterLetters) {
    // The year after FY or a quarter reads as a year, not digit by digit.
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024 ఆదాయం", "ఎఫ్ వై రెండు వేల ఇరవై నాలుగు ఆదాయం"},
        {"FY2024-25 బడ్జెట్.", "ఎఫ్ వై రెండు వేల ఇరవై నాలుగు-ఇరవై ఐదు బడ్జెట్."},
        {"FY2023/24 బడ్జెట్", "ఎఫ్ వై రెండు వేల ఇరవై మూడు-ఇరవై నాలుగు బడ్జెట్"},
        {"Q1/2026", "క్యూ ఒకటి రెండు వేల ఇరవై ఆరు"},
    };
    check(cases, "te");
}

TEST(TeSentences, AHeightInFeetAndInches) {
    // Feet and inches are said with their units; no inches after a zero.
    const std::pair<const char *, const char *> cases[] = {
        {"ఎత్తు 5'11\"", "ఎత్తు ఐదు అడుగుల పదకొండు అంగుళాలు"},
        {"6'0\"", "ఆరు అడుగులు"},
    };
    check(cases, "te");
}

TEST(TeSentences, LakhCroreAmounts) {
    // Lakh crore is one scale word, said before the currency.
    const std::pair<const char *, const char *> cases[] = {
        {"₹48 లక్షల కోట్లు", "నలభై ఎనిమిది లక్షల కోట్ల రూపాయలు"},
        {"₹2.5 లక్షల కోట్లు", "రెండు దశాంశం ఐదు లక్షల కోట్ల రూపాయలు"},
        // So with the scale word in Latin letters (was ఐదు రూపాయలు crore).
        {"₹5 crore", "ఐదు కోట్ల రూపాయలు"},
        {"₹1 crore", "ఒక కోటి రూపాయలు"},
        {"₹1.2 Cr", "ఒకటి దశాంశం రెండు కోట్ల రూపాయలు"},
        {"Rs. 50 lakh", "యాభై లక్షల రూపాయలు"},
    };
    check(cases, "te");
}

TEST(TeSentences, BillionsWrittenBnAndTyreSizes) {
    // bn, mn and a small m after an amount are the scale; three digits over two before R and a
    // rim are a tyre size, no fraction.
    const std::pair<const char *, const char *> cases[] = {
        {"కంపెనీ $3bn పెట్టుబడి", "కంపెనీ మూడు బిలియన్ డాలర్లు పెట్టుబడి"},
        {"$2.5bn ఒప్పందం", "రెండు దశాంశం ఐదు బిలియన్ డాలర్లు ఒప్పందం"},
        {"€2.5m నిధులు", "రెండు దశాంశం ఐదు మిలియన్ యూరోలు నిధులు"},
        {"205/55 R16 టైర్", "రెండు వందల ఐదు యాభై ఐదు ఆర్ పదహారు టైర్"},
        {"225/45 ZR17 టైర్లు", "రెండు వందల ఇరవై ఐదు నలభై ఐదు జెడ్ ఆర్ పదిహేడు టైర్లు"},
    };
    check(cases, "te");
}

TEST(TeSentences, MetresAndSquareKilometresWrittenShort) {
    // మీ. after a number is metres and చ.కి.మీ. square kilometres, no letters left.
    const std::pair<const char *, const char *> cases[] = {
        {"100 మీ. పరుగు", "వంద మీటర్ల పరుగు"},
        {"విస్తీర్ణం 1,60,205 చ.కి.మీ. ఉంది", "విస్తీర్ణం ఒక లక్ష అరవై వేల రెండు వందల ఐదు చదరపు కిలోమీటర్లు ఉంది"},
        {"1 చ.కి.మీ.", "ఒక చదరపు కిలోమీటరు."},
    };
    check(cases, "te");
}

TEST(TeSentences, AnAmountClosedWithASlashAndADash) {
    // The "/-" that closes a written amount is not said, and the amount stays a cardinal.
    const std::pair<const char *, const char *> cases[] = {
        {"రుసుము రూ. 500/- మాత్రమే", "రుసుము ఐదు వందల రూపాయలు మాత్రమే"},
        {"₹1,500/-", "వెయ్యి ఐదు వందల రూపాయలు"},
        // Without a sign the mark still tells rupees.
        {"500/-", "ఐదు వందల రూపాయలు"},
        {"రుసుము 1,500/- మాత్రమే.", "రుసుము వెయ్యి ఐదు వందల రూపాయలు మాత్రమే."},
        // At the end of a sentence too (was ఐదు వందల రూపాయలు /-.).
        {"దరఖాస్తు రుసుము రూ.500/-.", "దరఖాస్తు రుసుము ఐదు వందల రూపాయలు."},
    };
    check(cases, "te");
}

TEST(TeSentences, APartOfTheDayWrittenTwiceIsSaidOnce) {
    // A word for the part of the day before a time with AM or PM is said once; an ending glued
    // to the marker joins the time, with the part of the day the marker tells.
    const std::pair<const char *, const char *> cases[] = {
        {"ఉదయం 10:30 AM", "ఉదయం పది గంటల ముప్పై నిమిషాలు"},
        {"సాయంత్రం 5 PM", "సాయంత్రం ఐదు గంటలు"},
        {"ఉదయం 10:30 AM నుండి సాయంత్రం 5 PM వరకు", "ఉదయం పది గంటల ముప్పై నిమిషాల నుండి సాయంత్రం ఐదు గంటల వరకు"},
        {"10.30 AMకు సమావేశం.", "ఉదయం పది గంటల ముప్పై నిమిషాలకు సమావేశం."},
    };
    check(cases, "te");
}

TEST(TeSentences, AnEndingGluedToAFiscalYear) {
    // The ending joins the last number (was ఎఫ్ వై రెండు సున్నా రెండు నాలుగు-ఇరవై ఐదు లో).
    const std::pair<const char *, const char *> cases[] = {
        {"FY2024-25లో ఆదాయం పెరిగింది.", "ఎఫ్ వై రెండు వేల ఇరవై నాలుగు-ఇరవై ఐదులో ఆదాయం పెరిగింది."},
        {"FY2024లో", "ఎఫ్ వై రెండు వేల ఇరవై నాలుగులో"},
    };
    check(cases, "te");
}

TEST(TeSentences, ALetterAfterASeatsOrAHousesNumber) {
    // After a seat's, a runway's or a house's word a capital closes the number, no ampere or
    // litre; elsewhere it stays the unit.
    const std::pair<const char *, const char *> cases[] = {
        {"సీటు 11A లో ఉన్న ప్రయాణికుడు", "సీటు పదకొండు ఎ లో ఉన్న ప్రయాణికుడు"},
        {"రన్‌వే 27L", "రన్‌వే ఇరవై ఏడు ఎల్"},
        {"ఇంటి నం. 23A", "ఇంటి నంబర్ ఇరవై మూడు ఎ"},
        {"ప్లాట్‌ఫాం 3A నుండి", "ప్లాట్‌ఫాం మూడు ఎ నుండి"},
        {"5A కరెంట్", "ఐదు ఆంపియర్స్ కరెంట్"},
    };
    check(cases, "te");
}

TEST(TeSentences, ARangeOfVerses) {
    // After chapter and verse a dash and a later verse read as from one verse to the other.
    const std::pair<const char *, const char *> cases[] = {
        {"ఆదికాండము 1:1-3", "ఆదికాండము మొదటి అధ్యాయం మొదటి వచనం నుండి మూడవ వచనం వరకు"},
        {"మత్తయి 5:3–12 చదవండి", "మత్తయి ఐదవ అధ్యాయం మూడవ వచనం నుండి పన్నెండవ వచనం వరకు చదవండి"},
    };
    check(cases, "te");
}

TEST(TeSentences, AClockTimeBeforeAPostposition) {
    // Before నుండి and వరకు a clock time takes its oblique form: గంటల, నిమిషాల.
    const std::pair<const char *, const char *> cases[] = {
        {"సాయంత్రం 6:00 నుండి", "సాయంత్రం ఆరు గంటల నుండి"},
        {"రాత్రి 10:30 వరకు", "రాత్రి పది గంటల ముప్పై నిమిషాల వరకు"},
        {"10:30 నుండి 12:00 వరకు", "పది గంటల ముప్పై నిమిషాల నుండి పన్నెండు గంటల వరకు"},
    };
    check(cases, "te");
}

TEST(TeSentences, ANoteWithTheMusicSharpSign) {
    // A note written with the music sharp sign is said with its sharp, as with "#".
    const std::pair<const char *, const char *> cases[] = {
        {"F♯ మైనర్", "ఎఫ్ షార్ప్ మైనర్"},
        {"C♯ మేజర్", "సి షార్ప్ మేజర్"},
    };
    check(cases, "te");
}

TEST(TeSentences, AnAmountBeforeAPostposition) {
    // Before నుండి and వరకు an amount's currency takes its oblique form: రూపాయల.
    const std::pair<const char *, const char *> cases[] = {
        {"టికెట్ ₹250 నుండి", "టికెట్ రెండు వందల యాభై రూపాయల నుండి"},
        {"ధరలు ₹100 నుండి ₹500 వరకు", "ధరలు వంద రూపాయల నుండి ఐదు వందల రూపాయల వరకు"},
        {"₹500 మాత్రమే", "ఐదు వందల రూపాయలు మాత్రమే"},
        // So after lakhs and crores.
        {"రూ. 5 లక్షల వరకు బీమా.", "ఐదు లక్షల రూపాయల వరకు బీమా."},
        {"₹2 కోట్ల నుండి ₹10 కోట్ల వరకు", "రెండు కోట్ల రూపాయల నుండి పది కోట్ల రూపాయల వరకు"},
        {"₹5 లక్షల రుణం", "ఐదు లక్షల రూపాయలు రుణం"},
    };
    check(cases, "te");
}

TEST(TeSentences, LaboratoryPharmacyAndDataRateUnits) {
    // Units of the laboratory, of a dose and of a line's speed are said, none left as written.
    const std::pair<const char *, const char *> cases[] = {
        {"ఇంజెక్షన్ 20 mg/ml", "ఇంజెక్షన్ మిల్లీలీటరుకు ఇరవై మిల్లీగ్రాములు"},
        {"గరిష్ఠంగా 4 g/day", "గరిష్ఠంగా రోజుకు నాలుగు గ్రాములు"},
        {"0.1 mol/L ద్రావణం", "లీటరుకు సున్నా దశాంశం ఒకటి మోల్స్ ద్రావణం"},
        {"చక్కెర 5 mmol/l", "చక్కెర లీటరుకు ఐదు మిల్లీమోల్స్"},
        {"100 Mbit/s వేగం", "సెకనుకు వంద మెగాబిట్ల వేగం"},
        {"50 µL నీరు", "యాభై మైక్రోలీటర్ల నీరు"},
        {"100 µF కెపాసిటర్", "వంద మైక్రోఫారడ్లు కెపాసిటర్"},
        {"1 eV శక్తి", "ఒక ఎలక్ట్రాన్ వోల్ట్ శక్తి"},
        {"రోజూ 1.5 GB/day", "రోజూ రోజుకు ఒకటి దశాంశం ఐదు గిగాబైట్లు"},
    };
    check(cases, "te");
}

TEST(TeSentences, SchoolMathematicsSigns) {
    // The numbers in a bracket after letters, a square root, infinity, a factorial before an
    // equals sign, a times sign before a power or an amount and a unit after a power of ten are
    // said; an exclamation mark after a number elsewhere stays a mark.
    const std::pair<const char *, const char *> cases[] = {
        {"gcd(12, 18) = 6", "gcd(పన్నెండు, పద్దెనిమిది) సమానం ఆరు"},
        // A footnote's mark glued to a word was left in digits.
        {"పరిశోధన[12] చూపిస్తుంది.", "పరిశోధన[పన్నెండు] చూపిస్తుంది."},
        {"f(2) = 5", "f(రెండు) సమానం ఐదు"},
        {"√16 = 4", "పదహారు యొక్క వర్గమూలం సమానం నాలుగు"},
        {"√1000", "వెయ్యి యొక్క వర్గమూలం"},
        {"x → ∞", "x → అనంతం"},
        {"5! = 120", "ఐదు ఫ్యాక్టోరియల్ సమానం నూట ఇరవై"},
        {"5! గెలిచాం", "ఐదు! గెలిచాం"},
        {"12 × ₹250", "పన్నెండు గుణకారం రెండు వందల యాభై రూపాయలు"},
        {"6.022 × 10²³", "ఆరు దశాంశం సున్నా రెండు రెండు గుణకారం పది టు ది పవర్ ఇరవై మూడు"},
        {"3 × 10⁸ m/s", "మూడు గుణకారం సెకనుకు పది టు ది పవర్ ఎనిమిది మీటర్లు"},
        {"10⁻³ m", "పది టు ది పవర్ ఋణ మూడు మీటర్లు"},
        {"1×10⁻³", "ఒకటి గుణకారం పది టు ది పవర్ ఋణ మూడు"},
        {"1 × 10⁶", "ఒకటి గుణకారం పది టు ది పవర్ ఆరు"},
        {"10 / 2 = 5", "పది భాగించు రెండు సమానం ఐదు"},
        {"100 / 4 = 25", "వంద భాగించు నాలుగు సమానం ఇరవై ఐదు"},
        {"3/4 = 0.75", "ముప్పావు సమానం సున్నా దశాంశం ఏడు ఐదు"},
        {"1/2 = 0.5 అవుతుంది", "సగం సమానం సున్నా దశాంశం ఐదు అవుతుంది"},
        {"½ = 0.5 అవుతుంది.", "సగం సమానం సున్నా దశాంశం ఐదు అవుతుంది."},
        {"0.75 = ¾", "సున్నా దశాంశం ఏడు ఐదు సమానం ముప్పావు"},
    };
    check(cases, "te");
}

// "a ≠ b" is said with the relation after the second number.
// The second number takes the dative before సమానం కాదు.
TEST(TeSentences, NotEqualAfterTheSecondNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 ≠ 3", "ఐదు మూడుకు సమానం కాదు"},
        {"2 ≠ 1000", "రెండు వెయ్యికి సమానం కాదు"},
        {"a ≠ b", "ఎ బికి సమానం కాదు"},
        {"x ≠ y", "ఎక్స్ వైకి సమానం కాదు"},
        {"b ≠ x", "బి ఎక్స్కు సమానం కాదు"},
    };
    check(cases, "te");
}

// A minus sign between numbers is a difference; one before a number is its sign.
TEST(TeSentences, MinusSignBetweenNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 − 3", "ఐదు తీసివేత మూడు"},
        {"1,000 − 2.5", "వెయ్యి తీసివేత రెండు దశాంశం ఐదు"},
        {"−5", "ఋణ ఐదు"},
    };
    check(cases, "te");
}

// A formula glued around its equals sign, a product with a raised power of ten glued to its times
// sign and an en dash, spaced or glued, or a glued hyphen in an equation are read as signs; a
// spaced en dash outside an equation stays a range.
TEST(TeSentences, SignsOfAFormulaOrAnEquation) {
    const std::pair<const char *, const char *> cases[] = {
        {"సూత్రం E=mc² అని.", "సూత్రం E సమానం ఎం సి వర్గం అని."},
        {"y=x³", "y సమానం ఎక్స్ ఘనం"},
        {"5×10³", "ఐదు గుణకారం పది టు ది పవర్ మూడు"},
        {"దూరం 2.5×10⁶ km", "దూరం రెండు దశాంశం ఐదు గుణకారం పది టు ది పవర్ ఆరు కిలోమీటర్లు"},
        {"10 – 3 = 7", "పది తీసివేత మూడు సమానం ఏడు"},
        {"10-3=7", "పది తీసివేత మూడు సమానం ఏడు"},
        {"10–3=7", "పది తీసివేత మూడు సమానం ఏడు"},
        {"2.5-1=1.5", "రెండు దశాంశం ఐదు తీసివేత ఒకటి సమానం ఒకటి దశాంశం ఐదు"},
        {"5 – 10 km", "ఐదు నుండి పది కిలోమీటర్లు"},
    };
    check(cases, "te");
}

// A race time with its fraction of a second, after a comma or a point, is minutes and seconds.
TEST(TeSentences, ARaceTimeWithAFractionOfASecond) {
    const std::pair<const char *, const char *> cases[] = {
        {"అతను 1:23,45 సమయంలో గెలిచాడు.", "అతను ఒక నిమిషం ఇరవై మూడు దశాంశం నాలుగు ఐదు సెకన్లు సమయంలో గెలిచాడు."},
        {"2:05.12", "రెండు నిమిషాల ఐదు దశాంశం ఒకటి రెండు సెకన్లు"},
        {"0:58,3", "యాభై ఎనిమిది దశాంశం మూడు సెకన్లు"},
    };
    check(cases, "te");
}

// A timetable's hours written with points are clock times, a range of decimals stays one; a
// landline's number in two groups is read digit by digit; two numbers joined by an x are read
// as with a times sign.
TEST(TeSentences, TimetableHoursLandlinesAndSizes) {
    const std::pair<const char *, const char *> cases[] = {
        {"సమయం 8.30–16.30", "సమయం ఎనిమిది గంటల ముప్పై నిమిషాల నుండి పదహారు గంటల ముప్పై నిమిషాలు"},
        {"కార్యాలయం 9.00-17.00", "కార్యాలయం తొమ్మిది గంటల నుండి పదిహేడు గంటలు"},
        {"బరువు 2.5-3.5 కిలోలు", "బరువు రెండు దశాంశం ఐదు నుండి మూడు దశాంశం ఐదు కిలోలు"},
        {"ఫోన్: 040 2345 6789, (040) 2345 6789 లేదా 0863 234 5678",
         "ఫోన్: సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది, సున్నా నాలుగు సున్నా రెండు మూడు "
         "నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది లేదా సున్నా ఎనిమిది ఆరు మూడు రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది"},
        {"1920x1080 స్క్రీన్, 10X20 అడుగుల గది, 0x1F",
         "వెయ్యి తొమ్మిది వందల ఇరవై గుణకారం వెయ్యి ఎనభై స్క్రీన్, పది గుణకారం ఇరవై అడుగుల గది, సున్నా ఎక్స్ ఒకటి ఎఫ్"},
        // So are two numbers with an x between blanks.
        {"పరిమాణం 2 x 3 m", "పరిమాణం రెండు గుణకారం మూడు మీటర్లు"},
        {"10 x 20 అడుగుల గది", "పది గుణకారం ఇరవై అడుగుల గది"},
        // Glued before a unit's symbol they are a size, read "by".
        {"వస్త్రం 2x3 m", "వస్త్రం రెండు బై మూడు మీటర్లు"},
        {"30x40 cm సైజు.", "ముప్పై బై నలభై సెంటీమీటర్లు సైజు."},
    };
    check(cases, "te");
}

// A map's scale, one to a number of three digits or more, is said with the dative of one;
// a colon before two digits stays a clock time.
TEST(TeSentences, AMapsScale) {
    const std::pair<const char *, const char *> cases[] = {
        {"1:100000 స్కేలు మ్యాప్", "ఒకటికి ఒక లక్ష స్కేలు మ్యాప్"},
        {"1:50,000", "ఒకటికి యాభై వేలు"},
        {"1:30 కి", "ఒంటి గంట ముప్పై నిమిషాలు కి"},
    };
    check(cases, "te");
}

// Thousands grouped by a blank, a no-break, narrow or thin space read as one number; a
// telephone number's groups after its plus stay digits.
TEST(TeSentences, ThousandsGroupedByBlanks) {
    const std::pair<const char *, const char *> cases[] = {
        {"నెల జీతం 35 000 రూపాయలు", "నెల జీతం ముప్పై ఐదు వేల రూపాయలు"},
        {"20\u00A0000 కి.మీ. ప్రయాణం", "ఇరవై వేల కిలోమీటర్లు ప్రయాణం"},
        {"జనాభా 1\u202F250\u202F000 మంది", "జనాభా పన్నెండు లక్షల యాభై వేల మంది"},
        {"ధర 3\u2009500 €.", "ధర మూడు వేల ఐదు వందల యూరోలు."},
        {"+91 987 654 3210", "ప్లస్ తొమ్మిది ఒకటి తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        // A postcode's second group opens with a zero; round thousands stay a number.
        {"హైదరాబాద్ 500 001.", "హైదరాబాద్ ఐదు వందలు సున్నా సున్నా ఒకటి."},
        {"ధర 500 000 రూపాయలు", "ధర ఐదు లక్షల రూపాయలు"},
    };
    check(cases, "te");
}

// An inch mark after a number is the inch; after a coordinate's minutes it stays seconds.
TEST(TeSentences, ScreenSizesInInches) {
    const std::pair<const char *, const char *> cases[] = {
        {"27″ మానిటర్", "ఇరవై ఏడు అంగుళాలు మానిటర్"},
        {"(55″ టీవీ)", "(యాభై ఐదు అంగుళాలు టీవీ)"},
        {"48°51′24″N", "నలభై ఎనిమిది డిగ్రీలు యాభై ఒక నిమిషాలు ఇరవై నాలుగు సెకన్లు ఉత్తరం"},
    };
    check(cases, "te");
}

// A small syllable after a number and a hyphen is a word and keeps its writing; letters
// without a vowel between are spelled.
TEST(TeSentences, AWordAfterANumbersHyphen) {
    const std::pair<const char *, const char *> cases[] = {
        {"64-bit ఆపరేటింగ్ సిస్టమ్", "అరవై నాలుగు-bit ఆపరేటింగ్ సిస్టమ్"},
        {"mp3 ఫైల్", "ఎం పి మూడు ఫైల్"},
    };
    check(cases, "te");
}

TEST(TeSentences, ALeafletAPriceListAndANewsReport) {
    // Sentences as a leaflet, a price list or a newspaper prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"సమావేశం 15.03.2025న ఉదయం 10 గంటలకు జరుగుతుంది.",
         "సమావేశం పదిహేను మార్చి రెండు వేల ఇరవై ఐదున ఉదయం పది గంటలకు జరుగుతుంది."},
        {"బంగారం ధర గ్రాముకు రూ.6,250కి పెరిగింది.", "బంగారం ధర గ్రాముకు ఆరు వేల రెండు వందల యాభై రూపాయలకి పెరిగింది."},
        {"ద్రవ్యోల్బణం 5.2 శాతానికి తగ్గింది.", "ద్రవ్యోల్బణం ఐదు దశాంశం రెండు శాతానికి తగ్గింది."},
        {"వివరాలకు 040-2345 6789 నంబరుకు ఫోన్ చేయండి.",
         "వివరాలకు సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది నంబరుకు ఫోన్ చేయండి."},
        {"2 కప్పుల బియ్యం, 4 కప్పుల నీళ్లు పోయాలి.", "రెండు కప్పుల బియ్యం, నాలుగు కప్పుల నీళ్లు పోయాలి."},
        {"రైలు ఉదయం 6:30కి బయలుదేరుతుంది.", "రైలు ఉదయం ఆరు గంటల ముప్పై నిమిషాలకి బయలుదేరుతుంది."},
        {"అతను 3వ స్థానంలో నిలిచాడు.", "అతను మూడవ స్థానంలో నిలిచాడు."},
        {"హైదరాబాద్-విజయవాడ దూరం 275 కి.మీ.", "హైదరాబాద్-విజయవాడ దూరం రెండు వందల డెబ్బై ఐదు కిలోమీటర్లు."},
        {"రోజుకు 2 సార్లు 1 మాత్ర వేసుకోవాలి.", "రోజుకు రెండు సార్లు ఒక మాత్ర వేసుకోవాలి."},
        {"12వ శతాబ్దంలో ఈ ఆలయం నిర్మించారు.", "పన్నెండవ శతాబ్దంలో ఈ ఆలయం నిర్మించారు."},
        {"2024-25 ఆర్థిక సంవత్సరంలో ఆదాయం రూ.1,200 కోట్లు.",
         "రెండు వేల ఇరవై నాలుగు-ఇరవై ఐదు ఆర్థిక సంవత్సరంలో ఆదాయం వెయ్యి రెండు వందల కోట్ల రూపాయలు."},
        {"రాష్ట్రంలో 5 కోట్ల మంది ప్రజలు ఉన్నారు.", "రాష్ట్రంలో ఐదు కోట్ల మంది ప్రజలు ఉన్నారు."},
        {"దరఖాస్తుకు చివరి తేదీ 31-12-2024.", "దరఖాస్తుకు చివరి తేదీ ముప్పై ఒకటి డిసెంబర్ రెండు వేల ఇరవై నాలుగు."},
        {"కోహ్లీ 120 పరుగులు చేశాడు.", "కోహ్లీ నూట ఇరవై పరుగులు చేశాడు."},
        {"మే 5 నుంచి 10 వరకు సెలవులు.", "మే ఐదు నుంచి పది వరకు సెలవులు."},
    };
    check(cases, "te");
}

TEST(TeSentences, AnOfficesHoursAnAddressAndAForecast) {
    // Sentences as an office, a clinic or a weather report prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"ఆదిలాబాద్‌లో ఉష్ణోగ్రత -2°Cకు పడిపోయింది.",
         "ఆదిలాబాద్‌లో ఉష్ణోగ్రత ఋణ రెండు డిగ్రీల సెల్సియస్‌కు పడిపోయింది."},
        {"వడ్డీ రేటు 6.5% నుంచి 7%కి పెరిగింది.", "వడ్డీ రేటు ఆరు దశాంశం ఐదు శాతం నుంచి ఏడు శాతానికి పెరిగింది."},
        {"చిరునామా: ఇంటి నం. 12, ఎంజీ రోడ్, హైదరాబాద్ - 500001.",
         "చిరునామా: ఇంటి నంబర్ పన్నెండు, ఎంజీ రోడ్, హైదరాబాద్ - ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి."},
        {"కార్యాలయ సమయం: ఉదయం 9.30 నుంచి సాయంత్రం 5.30 వరకు.",
         "కార్యాలయ సమయం: ఉదయం తొమ్మిది గంటల ముప్పై నిమిషాల నుంచి సాయంత్రం ఐదు గంటల ముప్పై నిమిషాల వరకు."},
        {"భారత్ 50 ఓవర్లలో 285/7 పరుగులు చేసింది.", "భారత్ యాభై ఓవర్లలో రెండు వందల ఎనభై ఐదుకి ఏడు పరుగులు చేసింది."},
        {"పాలు 1 లీటరు రూ.56.50.", "పాలు ఒక లీటరు యాభై ఆరు రూపాయలు యాభై పైసలు."},
        {"1947లో భారతదేశానికి స్వాతంత్ర్యం వచ్చింది.",
         "వెయ్యి తొమ్మిది వందల నలభై ఏడులో భారతదేశానికి స్వాతంత్ర్యం వచ్చింది."},
        {"మ్యాచ్ 2 గంటల 15 నిమిషాలు సాగింది.", "మ్యాచ్ రెండు గంటల పదిహేను నిమిషాలు సాగింది."},
        {"సంప్రదించండి: 98765 43210", "సంప్రదించండి: తొమ్మిది ఎనిమిది ఏడు ఆరు ఐదు నాలుగు మూడు రెండు ఒకటి సున్నా"},
        {"వర్షపాతం 120 మి.మీ. నమోదైంది.", "వర్షపాతం నూట ఇరవై మిల్లీమీటర్లు నమోదైంది."},
        {"జనవరి 26న గణతంత్ర దినోత్సవం జరుపుకుంటారు.", "జనవరి ఇరవై ఆరున గణతంత్ర దినోత్సవం జరుపుకుంటారు."},
        {"ఆయన వయసు 65 సంవత్సరాలు.", "ఆయన వయసు అరవై ఐదు సంవత్సరాలు."},
        {"10-15 రోజుల్లో ఫలితాలు వెలువడతాయి.", "పది-పదిహేను రోజుల్లో ఫలితాలు వెలువడతాయి."},
    };
    check(cases, "te");
}

TEST(TeSentences, ASportsPageAClinicAndASchoolNotice) {
    // Sentences as a sports page, a clinic or a school notice prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"భారత్ 45.3 ఓవర్లలో లక్ష్యాన్ని చేరుకుంది.", "భారత్ నలభై ఐదు దశాంశం మూడు ఓవర్లలో లక్ష్యాన్ని చేరుకుంది."},
        {"రైలు నం. 12727 గోదావరి ఎక్స్‌ప్రెస్ ఆలస్యంగా వస్తుంది.",
         "రైలు నంబర్ ఒకటి రెండు ఏడు రెండు ఏడు గోదావరి ఎక్స్‌ప్రెస్ ఆలస్యంగా వస్తుంది."},
        {"ఉత్తీర్ణత శాతం 92.5%.", "ఉత్తీర్ణత శాతం తొంభై రెండు దశాంశం ఐదు శాతం."},
        {"సమావేశం మధ్యాహ్నం 2:30 గంటలకు ప్రారంభమవుతుంది.",
         "సమావేశం మధ్యాహ్నం రెండు గంటల ముప్పై నిమిషాలకు ప్రారంభమవుతుంది."},
        {"ఈ పథకానికి రూ.3.5 లక్షలు ఖర్చయింది.", "ఈ పథకానికి మూడు దశాంశం ఐదు లక్షల రూపాయలు ఖర్చయింది."},
        {"పాఠశాలలు జూన్ 12న తెరుచుకుంటాయి.", "పాఠశాలలు జూన్ పన్నెండున తెరుచుకుంటాయి."},
        {"పారాసిటమాల్ మాత్ర 500 మి.గ్రా.", "పారాసిటమాల్ మాత్ర ఐదు వందల మిల్లీగ్రాములు."},
        {"టికెట్ ధర రూ.150 నుంచి రూ.500 వరకు.", "టికెట్ ధర నూట యాభై రూపాయల నుంచి ఐదు వందల రూపాయల వరకు."},
    };
    check(cases, "te");
}

TEST(TeSentences, ANoticeAMenuABankLetterATimetableAndALabel) {
    // Sentences as a school notice, a menu, a bank letter, a train timetable or a product label prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"పాఠశాలలు జూన్ 12న తిరిగి ప్రారంభమవుతాయి.", "పాఠశాలలు జూన్ పన్నెండున తిరిగి ప్రారంభమవుతాయి."},
        {"పరీక్షలు 15.03.2025 నుండి జరుగుతాయి.", "పరీక్షలు పదిహేను మార్చి రెండు వేల ఇరవై ఐదు నుండి జరుగుతాయి."},
        {"ఇడ్లీ ₹30, దోసె ₹50, కాఫీ ₹20.", "ఇడ్లీ ముప్పై రూపాయలు, దోసె యాభై రూపాయలు, కాఫీ ఇరవై రూపాయలు."},
        {"మీ ఖాతాలో ₹12,500.50 నిల్వ ఉంది.", "మీ ఖాతాలో పన్నెండు వేల ఐదు వందల రూపాయలు యాభై పైసలు నిల్వ ఉంది."},
        {"రైలు ఉదయం 6:30కి బయలుదేరుతుంది.", "రైలు ఉదయం ఆరు గంటల ముప్పై నిమిషాలకి బయలుదేరుతుంది."},
        {"ఇందులో 5 గ్రా. చక్కెర ఉంది.", "ఇందులో ఐదు గ్రాముల చక్కెర ఉంది."},
        {"రేపు ఉష్ణోగ్రత 40°C వరకు ఉంటుంది.", "రేపు ఉష్ణోగ్రత నలభై డిగ్రీల సెల్సియస్ వరకు ఉంటుంది."},
        {"వడ్డీ రేటు 7.5%కు పెరిగింది.", "వడ్డీ రేటు ఏడు దశాంశం ఐదు శాతానికి పెరిగింది."},
        {"వివరాలకు 040-2345 6789 నంబరుకు ఫోన్ చేయండి.",
         "వివరాలకు సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది నంబరుకు ఫోన్ చేయండి."},
        {"అన్ని వస్తువులపై 20% తగ్గింపు.", "అన్ని వస్తువులపై ఇరవై శాతం తగ్గింపు."},
        {"ప్రయాణానికి 2 గంటల 30 నిమిషాలు పడుతుంది.", "ప్రయాణానికి రెండు గంటల ముప్పై నిమిషాలు పడుతుంది."},
        {"19వ శతాబ్దంలో ఈ ఆలయం నిర్మించారు.", "పంతొమ్మిదవ శతాబ్దంలో ఈ ఆలయం నిర్మించారు."},
        {"రోజుకు 2 మాత్రలు వేసుకోవాలి.", "రోజుకు రెండు మాత్రలు వేసుకోవాలి."},
        {"2023లో 1.5 కోట్ల మంది ప్రయాణించారు.", "రెండు వేల ఇరవై మూడులో ఒకటి దశాంశం ఐదు కోట్ల మంది ప్రయాణించారు."},
    };
    check(cases, "te");
}

}  // namespace

// Sentences as a newspaper, a recipe, a timetable, a price list or a sports report prints them.
TEST(TeSentences, SentencesOfNewspapersRecipesAndTimetables) {
    const std::pair<const char *, const char *> cases[] = {
        {"హైదరాబాద్‌లో ఈరోజు ఉష్ణోగ్రత 40°C నమోదైంది.", "హైదరాబాద్‌లో ఈరోజు ఉష్ణోగ్రత నలభై డిగ్రీల సెల్సియస్ నమోదైంది."},
        {"రైలు ఉదయం 7:15 గంటలకు బయలుదేరుతుంది.", "రైలు ఉదయం ఏడు గంటల పదిహేను నిమిషాలకు బయలుదేరుతుంది."},
        {"కిలో ఉల్లిపాయలు ₹35.", "కిలో ఉల్లిపాయలు ముప్పై ఐదు రూపాయలు."},
        {"పరీక్ష 12.04.2025 న జరుగుతుంది.", "పరీక్ష పన్నెండు ఏప్రిల్ రెండు వేల ఇరవై ఐదు న జరుగుతుంది."},
        {"ధరలు 8% పెరిగాయి.", "ధరలు ఎనిమిది శాతం పెరిగాయి."},
        {"ఫోన్: 040-23456789", "ఫోన్: సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది"},
        {"అతను 2వ స్థానంలో నిలిచాడు.", "అతను రెండవ స్థానంలో నిలిచాడు."},
        {"ఇది 21వ శతాబ్దం.", "ఇది ఇరవై ఒకటవ శతాబ్దం."},
        {"2 కప్పుల బియ్యం, 250 గ్రాముల పప్పు వేయండి.", "రెండు కప్పుల బియ్యం, రెండు వందల యాభై గ్రాముల పప్పు వేయండి."},
        {"మొత్తం ₹1.2 కోట్లు ఖర్చయింది.", "మొత్తం ఒకటి దశాంశం రెండు కోట్ల రూపాయలు ఖర్చయింది."},
        {"భారత్ 50 ఓవర్లలో 300/7 పరుగులు చేసింది.", "భారత్ యాభై ఓవర్లలో మూడు వందలకి ఏడు పరుగులు చేసింది."},
        {"నిన్న 30 మి.మీ. వర్షం కురిసింది.", "నిన్న ముప్పై మిల్లీమీటర్ల వర్షం కురిసింది."},
        {"దూరం 12.5 కి.మీ.", "దూరం పన్నెండు దశాంశం ఐదు కిలోమీటర్లు."},
        {"ధర రూ. 1,250 మాత్రమే.", "ధర వెయ్యి రెండు వందల యాభై రూపాయలు మాత్రమే."},
        {"హైదరాబాద్ నుంచి విజయవాడకు దూరం 275 కి.మీ.", "హైదరాబాద్ నుంచి విజయవాడకు దూరం రెండు వందల డెబ్బై ఐదు కిలోమీటర్లు."},
        {"జనాభా 8.4 కోట్లు.", "జనాభా ఎనిమిది దశాంశం నాలుగు కోట్లు."},
        {"ఫోన్: 040-2345 6789", "ఫోన్: సున్నా నాలుగు సున్నా రెండు మూడు నాలుగు ఐదు ఆరు ఏడు ఎనిమిది తొమ్మిది"},
        {"15 ఆగస్టు 1947న భారతదేశానికి స్వాతంత్ర్యం వచ్చింది.", "పదిహేను ఆగస్టు వెయ్యి తొమ్మిది వందల నలభై ఏడున భారతదేశానికి స్వాతంత్ర్యం వచ్చింది."},
        {"పరీక్షలో 92% మంది ఉత్తీర్ణులయ్యారు.", "పరీక్షలో తొంభై రెండు శాతం మంది ఉత్తీర్ణులయ్యారు."},
        {"హైదరాబాద్‌లో 42°C ఉష్ణోగ్రత నమోదైంది.", "హైదరాబాద్‌లో నలభై రెండు డిగ్రీల సెల్సియస్ ఉష్ణోగ్రత నమోదైంది."},
        {"రైలు ఉదయం 6.30కు బయలుదేరుతుంది.", "రైలు ఉదయం ఆరు గంటల ముప్పై నిమిషాలకు బయలుదేరుతుంది."},
        {"కిలో బియ్యం రూ.50.", "కిలో బియ్యం యాభై రూపాయలు."},
        {"దరఖాస్తులు 31.03.2025 లోగా పంపాలి.", "దరఖాస్తులు ముప్పై ఒకటి మార్చి రెండు వేల ఇరవై ఐదు లోగా పంపాలి."},
        {"2 కప్పుల పిండి, 1/2 కప్పు చక్కెర కలపండి.", "రెండు కప్పుల పిండి, సగం కప్పు చక్కెర కలపండి."},
        {"మొత్తం 1,20,000 మంది హాజరయ్యారు.", "మొత్తం ఒక లక్ష ఇరవై వేల మంది హాజరయ్యారు."},
        {"హైదరాబాద్‌లో ఈరోజు గరిష్ఠ ఉష్ణోగ్రత 38°C నమోదైంది.", "హైదరాబాద్‌లో ఈరోజు గరిష్ఠ ఉష్ణోగ్రత ముప్పై ఎనిమిది డిగ్రీల సెల్సియస్ నమోదైంది."},
        {"రైలు ఉదయం 6.45కు బయలుదేరుతుంది.", "రైలు ఉదయం ఆరు గంటల నలభై ఐదు నిమిషాలకు బయలుదేరుతుంది."},
        {"2024 జనవరి 26న గణతంత్ర దినోత్సవం జరిగింది.", "రెండు వేల ఇరవై నాలుగు జనవరి ఇరవై ఆరున గణతంత్ర దినోత్సవం జరిగింది."},
        {"ఫలితాలు 15.05.2024న విడుదల అవుతాయి.", "ఫలితాలు పదిహేను మే రెండు వేల ఇరవై నాలుగున విడుదల అవుతాయి."},
        {"విద్యార్థుల్లో 85% మంది ఉత్తీర్ణులయ్యారు.", "విద్యార్థుల్లో ఎనభై ఐదు శాతం మంది ఉత్తీర్ణులయ్యారు."},
        {"ఇది 19వ శతాబ్దంలో నిర్మించబడింది.", "ఇది పంతొమ్మిదవ శతాబ్దంలో నిర్మించబడింది."},
        {"వర్షపాతం 12.5 మి.మీ. నమోదైంది.", "వర్షపాతం పన్నెండు దశాంశం ఐదు మిల్లీమీటర్లు నమోదైంది."},
        {"కార్యాలయ సమయం: ఉదయం 10 గంటల నుంచి సాయంత్రం 5 గంటల వరకు.", "కార్యాలయ సమయం: ఉదయం పది గంటల నుంచి సాయంత్రం ఐదు గంటల వరకు."},
        {"ఇంటి నం. 12, గాంధీ రోడ్, విజయవాడ 520001.", "ఇంటి నంబర్ పన్నెండు, గాంధీ రోడ్, విజయవాడ ఐదు రెండు సున్నా సున్నా సున్నా ఒకటి."},
        {"బస్సు 10:30కు బయలుదేరుతుంది.", "బస్సు పది గంటల ముప్పై నిమిషాలకు బయలుదేరుతుంది."},
        {"ధర రూ. 1,500 మాత్రమే.", "ధర వెయ్యి ఐదు వందల రూపాయలు మాత్రమే."},
        {"వేగం గంటకు 80 కి.మీ.", "వేగం గంటకు ఎనభై కిలోమీటర్లు."},
        {"సెన్సెక్స్ 1.5% పెరిగింది.", "సెన్సెక్స్ ఒకటి దశాంశం ఐదు శాతం పెరిగింది."},
        {"సమావేశం 5.30కు ప్రారంభం.", "సమావేశం ఐదు గంటల ముప్పై నిమిషాలకు ప్రారంభం."},
        {"2023-24 ఆర్థిక సంవత్సరంలో.", "రెండు వేల ఇరవై మూడు-ఇరవై నాలుగు ఆర్థిక సంవత్సరంలో."},
        {"హైదరాబాద్‌లో నిన్న 42°C ఉష్ణోగ్రత నమోదైంది.", "హైదరాబాద్‌లో నిన్న నలభై రెండు డిగ్రీల సెల్సియస్ ఉష్ణోగ్రత నమోదైంది."},
        {"భారత్ 50 ఓవర్లలో 325 పరుగులు చేసింది.", "భారత్ యాభై ఓవర్లలో మూడు వందల ఇరవై ఐదు పరుగులు చేసింది."},
        {"రైలు నం. 12727 ఉదయం 6:15కు బయలుదేరుతుంది.", "రైలు నంబర్ ఒకటి రెండు ఏడు రెండు ఏడు ఉదయం ఆరు గంటల పదిహేను నిమిషాలకు బయలుదేరుతుంది."},
        {"పెట్రోల్ ధర లీటరుకు ₹109.50కి పెరిగింది.", "పెట్రోల్ ధర లీటరుకు నూట తొమ్మిది రూపాయలు యాభై పైసలకి పెరిగింది."},
        {"2024-25 ఆర్థిక సంవత్సరంలో వృద్ధి 7.2% నమోదైంది.", "రెండు వేల ఇరవై నాలుగు-ఇరవై ఐదు ఆర్థిక సంవత్సరంలో వృద్ధి ఏడు దశాంశం రెండు శాతం నమోదైంది."},
        {"దరఖాస్తుకు చివరి తేదీ 31.03.2025.", "దరఖాస్తుకు చివరి తేదీ ముప్పై ఒకటి మార్చి రెండు వేల ఇరవై ఐదు."},
        {"మొత్తం 1,25,000 మంది పరీక్ష రాశారు.", "మొత్తం ఒక లక్ష ఇరవై ఐదు వేల మంది పరీక్ష రాశారు."},
        {"గోదావరి ఎక్స్‌ప్రెస్ 12727 ప్లాట్‌ఫాం 5 నుంచి బయలుదేరుతుంది.", "గోదావరి ఎక్స్‌ప్రెస్ ఒకటి రెండు ఏడు రెండు ఏడు ప్లాట్‌ఫాం ఐదు నుంచి బయలుదేరుతుంది."},
    };
    check(cases, "te");
}

TEST(TeSentences, APriceListARecipeATimetableAndAForecast) {
    const std::pair<const char *, const char *> cases[] = {
        {"బియ్యం కిలో రూ.45, పప్పు కిలో రూ. 120.", "బియ్యం కిలో నలభై ఐదు రూపాయలు, పప్పు కిలో నూట ఇరవై రూపాయలు."},
        {"చిరునామా: 12, గాంధీ రోడ్, హైదరాబాద్ - 500 001.", "చిరునామా: పన్నెండు, గాంధీ రోడ్, హైదరాబాద్ - ఐదు సున్నా సున్నా సున్నా సున్నా ఒకటి."},
        {"2 కప్పుల బియ్యం, 1/2 చెంచా ఉప్పు వేయండి.", "రెండు కప్పుల బియ్యం, సగం చెంచా ఉప్పు వేయండి."},
        {"గరిష్ఠ ఉష్ణోగ్రత 38°C నమోదైంది.", "గరిష్ఠ ఉష్ణోగ్రత ముప్పై ఎనిమిది డిగ్రీల సెల్సియస్ నమోదైంది."},
        {"రైలు సాయంత్రం 4.45కు విజయవాడ చేరుతుంది.", "రైలు సాయంత్రం నాలుగు గంటల నలభై ఐదు నిమిషాలకు విజయవాడ చేరుతుంది."},
    };
    check(cases, "te");
}

TEST(TeSentences, ANewsReportAnAddressAndAWeatherReport) {
    const std::pair<const char *, const char *> cases[] = {
        {"హైదరాబాద్‌లో ఈ రోజు ఉష్ణోగ్రత 42°C నమోదైంది.",
         "హైదరాబాద్‌లో ఈ రోజు ఉష్ణోగ్రత నలభై రెండు డిగ్రీల సెల్సియస్ నమోదైంది."},
        {"ఈ ఫోన్ ధర రూ. 12,499 మాత్రమే.", "ఈ ఫోన్ ధర పన్నెండు వేల నాలుగు వందల తొంభై తొమ్మిది రూపాయలు మాత్రమే."},
        {"రైలు సాయంత్రం 6:45కు బయలుదేరుతుంది.", "రైలు సాయంత్రం ఆరు గంటల నలభై ఐదు నిమిషాలకు బయలుదేరుతుంది."},
        {"2 కిలోల బియ్యం, 500 గ్రాముల పప్పు తీసుకోండి.", "రెండు కిలోల బియ్యం, ఐదు వందల గ్రాముల పప్పు తీసుకోండి."},
        {"ఆయన 2వ స్థానంలో నిలిచారు.", "ఆయన రెండవ స్థానంలో నిలిచారు."},
        {"2024-25 ఆర్థిక సంవత్సరంలో ఆదాయం 12% పెరిగింది.",
         "రెండు వేల ఇరవై నాలుగు-ఇరవై ఐదు ఆర్థిక సంవత్సరంలో ఆదాయం పన్నెండు శాతం పెరిగింది."},
        {"ఉష్ణోగ్రత 24°C నుండి 32°C వరకు ఉంటుంది.",
         "ఉష్ణోగ్రత ఇరవై నాలుగు డిగ్రీల సెల్సియస్ నుండి ముప్పై రెండు డిగ్రీల సెల్సియస్ వరకు ఉంటుంది."},
        {"పథకానికి ₹2,500 కోట్లు కేటాయించారు.", "పథకానికి రెండు వేల ఐదు వందల కోట్ల రూపాయలు కేటాయించారు."},
        {"10వ తరగతి పరీక్షలో 95.5% ఉత్తీర్ణత.", "పదవ తరగతి పరీక్షలో తొంభై ఐదు దశాంశం ఐదు శాతం ఉత్తీర్ణత."},
        {"ధర రూ.100 నుండి రూ.500 వరకు.", "ధర వంద రూపాయల నుండి ఐదు వందల రూపాయల వరకు."},
        {"1,25,000 మంది పాల్గొన్నారు.", "ఒక లక్ష ఇరవై ఐదు వేల మంది పాల్గొన్నారు."},
        {"బంగారం ధర 10 గ్రాములకు ₹320 పెరిగి ₹58,400కి చేరింది.",
         "బంగారం ధర పది గ్రాములకు మూడు వందల ఇరవై రూపాయలు పెరిగి యాభై ఎనిమిది వేల నాలుగు వందల రూపాయలకి చేరింది."},
    };
    check(cases, "te");
}

TEST(TeSentences, AReportARecipeAndAMatchTime) {
    // Sentences as a newspaper, a recipe or a timetable prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"మ్యాచ్ సాయంత్రం 7:30 PMకు ప్రారంభమవుతుంది.", "మ్యాచ్ సాయంత్రం ఏడు గంటల ముప్పై నిమిషాలకు ప్రారంభమవుతుంది."},
        {"రైలు ఉదయం 6.15 గంటలకు బయలుదేరుతుంది.", "రైలు ఉదయం ఆరు గంటల పదిహేను నిమిషాలకు బయలుదేరుతుంది."},
        {"ఈ ప్రాజెక్టుకు ₹250 కోట్లు కేటాయించారు.", "ఈ ప్రాజెక్టుకు రెండు వందల యాభై కోట్ల రూపాయలు కేటాయించారు."},
        {"ఉష్ణోగ్రత 42°Cకు చేరింది.", "ఉష్ణోగ్రత నలభై రెండు డిగ్రీల సెల్సియస్‌కు చేరింది."},
        {"2 కప్పుల బియ్యం, 1/2 టీస్పూన్ ఉప్పు వేయండి.", "రెండు కప్పుల బియ్యం, సగం టీస్పూన్ ఉప్పు వేయండి."},
        {"ఓటింగ్ శాతం 68.5%గా నమోదైంది.", "ఓటింగ్ శాతం అరవై ఎనిమిది దశాంశం ఐదు శాతంగా నమోదైంది."},
    };
    check(cases, "te");
}
