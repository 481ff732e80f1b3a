// Sentences a native listener hears: grouped thousands read as their value, clock times,
// amounts with a scale word, and the text around a token that cannot be read still read.

#include "normalize.h"

#include <tuple>

using textnorm_test::check;

namespace {

// Each case's text read in the language of its code.
template <size_t N>
void check_in_languages(const std::tuple<const char *, const char *, const char *> (&cases)[N]) {
    for (const auto & [code, in, out] : cases) {
        const std::pair<const char *, const char *> one[] = {{in, out}};
        check(one, code);
    }
}

}  // namespace

TEST(Readings, German) {
    const std::pair<const char *, const char *> cases[] = {
        {"Das Werk soll 1.200 Menschen beschäftigen.", "Das Werk soll ein tausend zwei hundert Menschen beschäftigen."},
        {"Die Stadt hat 6.669.784 Einwohner.",
         "Die Stadt hat sechs millionen sechs hundert neun und sechzig tausend sieben hundert vier und achtzig "
         "Einwohner."},
        {"Es misst 1.200 km.", "Es misst ein tausend zwei hundert kilometer."},
        {"Es kostet €1.200,50 heute.", "Es kostet ein tausend zwei hundert euro fünfzig cent heute."},
        {"Es sind 1.200,5 Tonnen.", "Es sind ein tausend zwei hundert komma fünf Tonnen."},
        // What is read otherwise on purpose stays so.
        {"Version 1.200.3 und 3,2 Prozent.", "Version eins punkt zwei null null punkt drei und drei komma zwei Prozent."},
        {"Am 1.12.2024 um 10.30 Uhr", "Am ersten dezember zwei tausend vier und zwanzig um zehn uhr dreißig"},
    };
    check(cases, "de");
}

TEST(Readings, Dutch) {
    const std::pair<const char *, const char *> cases[] = {
        {"Er kwamen 10.000 mensen, 23.232 fietsers en 140.177 auto's.",
         "Er kwamen tienduizend mensen, drieëntwintigduizend tweehonderdtweeëndertig fietsers en "
         "honderdveertigduizend honderdzevenenzeventig auto's."},
        {"Het kost € 10.000 en 1.200 km.", "Het kost tienduizend euro en twaalfhonderd kilometer."},
        {"een omzet van € 3,2 miljard, zei hij.", "een omzet van drie komma twee miljard euro, zei hij."},
        {"Ze verdiende € 3 miljoen.", "Ze verdiende drie miljoen euro."},
        {"Het kost € 5,5.", "Het kost vijf euro en vijftig cent."},
        {"We beginnen om 10:30 uur.", "We beginnen om tien uur dertig."},
        {"Om 10:00 uur en om 9 uur.", "Om tien uur en om negen uur."},
        // Telephone numbers in their own shapes stay telephone numbers.
        {"Bel 020.123 of 06 12345678.",
         "Bel nul twee nul een twee drie of nul zes een twee drie vier vijf zes zeven acht."},
    };
    check(cases, "nl");
}

TEST(Readings, Turkish) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.200 kişi geldi.", "bin iki yüz kişi geldi."},
        {"Ülkede 83.000.000 kişi yaşıyor.", "Ülkede seksen üç milyon kişi yaşıyor."},
        {"Mesafe 1.200 km.", "Mesafe bin iki yüz kilometre."},
        {"Hisseler saat 10.30 itibarıyla yükseldi.", "Hisseler saat on otuz itibarıyla yükseldi."},
        // Decimals keep their comma reading.
        {"Fiyat 3,2 lira ve 1.200,5 kilogram.", "Fiyat üç virgül iki lira ve bin iki yüz virgül beş kilogram."},
    };
    check(cases, "tr");
}

TEST(Readings, Japanese) {
    const std::pair<const char *, const char *> cases[] = {
        {"価格は1,872円です。", "価格は千八百七十二円です。"},
        {"1,200人が来た。", "千二百人が来た。"},
        {"人口は12,345,678人。", "人口は一千二百三十四万五千六百七十八人。"},
        {"1,2,3と数える。", "一,二,三と数える。"},  // no groups of three: each number alone
    };
    check(cases, "ja");
}

TEST(Readings, Chinese) {
    const std::pair<const char *, const char *> cases[] = {
        {"有1,200人参加。", "有一千二百人参加。"},
        {"价格是1,872元。", "价格是一千八百七十二元。"},
        {"人口12,345,678人", "人口一千二百三十四万五千六百七十八人"},
        {"-1,200度", "负一千二百度"},
    };
    check(cases, "zh");
}

TEST(Readings, Korean) {
    const std::pair<const char *, const char *> cases[] = {
        // Minutes and seconds are read as a span of time.
        {"선수는 10km를 30분 15초에 완주했다. 2024년 3월 5일에 기록했다.",
         "선수는 십 킬로미터를 삼십분 십오초에 완주했다. 이천이십사년 삼월 오일에 기록했다."},
        {"1,200명이 참가했다.", "천이백 명이 참가했다."},
        {"인구는 12,345,678명이다.", "인구는 천이백삼십사만오천육백칠십팔 명이다."},
        {"187,250원", "십팔만칠천이백오십원"},
    };
    check(cases, "ko");
}

TEST(Readings, Spanish) {
    const std::pair<const char *, const char *> cases[] = {
        {"Tengo 5 libros. Llegó a las 8:00:15 en punto.", "Tengo cinco libros. Llegó a las 8:00:15 en punto."},
        {"Vinieron 1.200 personas y costó 1.200 euros.", "Vinieron mil doscientas personas y costó mil doscientos euros."},
    };
    check(cases, "es");
}

TEST(Readings, Portuguese) {
    const std::pair<const char *, const char *> cases[] = {
        // No path covers "1,2,3": only that word keeps its written form.
        {"Tenho 2 gatos e 1,2,3 cães.", "Tenho dois gatos e 1,2,3 cães."},
        {"receita de R$ 3,2 bilhões, alta de 12%", "receita de três vírgula dois bilhões de reais, alta de doze por cento"},
        {"receita de R$ 3,2 bilhões alta de 12%", "receita de três vírgula dois bilhões de reais alta de doze por cento"},
        {"lucro de R$ 5 milhões.", "lucro de cinco milhões de reais."},
        {"Custa R$ 1.200,50 hoje.", "Custa mil e duzentos reais e cinquenta centavos hoje."},
    };
    check(cases, "pt");
}

TEST(Readings, Polish) {
    const std::pair<const char *, const char *> cases[] = {
        {"zostanie otwarta 15.01.2025 r. Więcej informacji.",
         "zostanie otwarta piętnastego stycznia dwa tysiące dwudziestego piątego roku. Więcej informacji."},
        {"w 2025 r. Więcej.", "w dwa tysiące dwudziestym piątym roku. Więcej."},
        {"od 15.01.2025 r. do dziś", "od piętnastego stycznia dwa tysiące dwudziestego piątego roku do dziś"},
    };
    check(cases, "pl");
}

TEST(Readings, Italian) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ho 23 anni e 123 euro, 33.", "Ho ventitré anni e cento ventitré euro, trentatré."},
        {"Vennero 23.000 persone e 33.333 animali.",
         "Vennero ventitremila persone e trentatremila trecento trentatré animali."},
        {"Ne ho 3 e 103.", "Ne ho tre e cento tre."},
        {"Pesa 1.200 kg.", "Pesa mille duecento chilogrammi."},
    };
    check(cases, "it");
}

TEST(Readings, English) {
    const std::pair<const char *, const char *> cases[] = {
        {"The meeting ends by 10:30 a.m. The new plant opens.",
         "The meeting ends by ten thirty AM. The new plant opens."},
        {"At 10:30 a.m. we met.", "At ten thirty AM we met."},
        {"We sold 1,200 cars for $1,200.", "We sold one thousand two hundred cars for one thousand two hundred dollars."},
    };
    check(cases, "en");
}

// The point of an abbreviation read out goes before a comma, and a comma or point after an
// address or an abbreviation left as written is the sentence's.
TEST(Readings, PointsAndCommasAfterAbbreviationsAndAddresses) {
    const std::pair<const char *, const char *> danish[] = {
        {"Det koster 25 kr., og det er billigt.", "Det koster femogtyve kroner, og det er billigt."},
    };
    check(danish, "da");
    const std::pair<const char *, const char *> ukrainian[] = {
        {"Коштує 25 грн., а потім", "Коштує двадцять п'ять гривень, а потім"},
    };
    check(ukrainian, "uk");
    const std::pair<const char *, const char *> spanish[] = {
        {"Vino el Sr., pero", "Vino el Señor, pero"},
        {"Ve a www.ejemplo.com, y escribe.", "Ve a w w w punto e j e m p l o punto com, y escribe."},
        {"http://x.com:8080/a, y", "h t t p dos puntos barra barra x punto com dos puntos ocho cero ocho cero barra a, y"},
    };
    check(spanish, "es");
    const std::pair<const char *, const char *> italian[] = {
        {"Vai su www.esempio.it, poi", "Vai su w w w punto e s e m p i o punto it, poi"},
    };
    check(italian, "it");
    const std::pair<const char *, const char *> portuguese[] = {
        {"Veja www.exemplo.pt, e escreva para joao@x.pt!",
         "Veja w w w ponto e x e m p l o ponto p t, e escreva para j o a o arroba x ponto p t!"},
        {"Custa 5 mil., mas", "Custa cinco mil, mas"},
    };
    check(portuguese, "pt");
    // a point given back after a reading that kept its own is said once
    const std::pair<const char *, const char *> german[] = {
        {"Um 3 p.m.", "Um drei p punkt m."},
        {"Warte... gut.", "Warte... gut."},
    };
    check(german, "de");
}

// An abbreviated unit after an amount, or a number at the end of the text, whose point also
// ends the sentence gives that point back; inside a sentence, and before a German noun, it
// stays the abbreviation's.
TEST(Readings, AnAbbreviationThatEndsASentenceKeepsItsPoint) {
    const std::pair<const char *, const char *> danish[] = {
        {"Det koster 25 kr. Det er billigt.", "Det koster femogtyve kroner. Det er billigt."},
        {"Det koster 25 kr.", "Det koster femogtyve kroner."},
        {"Det koster 25 kr. i dag.", "Det koster femogtyve kroner i dag."},
    };
    check(danish, "da");
    const std::pair<const char *, const char *> swedish[] = {
        {"Tiden var 10,85 s.", "Tiden var tio komma åttiofem sekunder."},
    };
    check(swedish, "sv");
    const std::pair<const char *, const char *> turkish[] = {
        {"Fiyatı 25 TL. Bu ucuz.", "Fiyatı yirmi beş lira. Bu ucuz."},
    };
    check(turkish, "tr");
    const std::pair<const char *, const char *> russian[] = {
        {"Стоит 30 руб. Дальше.", "Стоит тридцать рублей. Дальше."},
    };
    check(russian, "ru");
    const std::pair<const char *, const char *> greek[] = {
        {"Καλέστε στο +30 210 1234567.", "Καλέστε στο συν τρία μηδέν δύο ένα μηδέν ένα δύο τρία τέσσερα πέντε έξι επτά."},
    };
    check(greek, "el");
    const std::pair<const char *, const char *> malayalam[] = {
        {"ദൂരം 10 കി.മീ.", "ദൂരം പത്ത് കിലോമീറ്റർ."},
    };
    check(malayalam, "ml");
    const std::pair<const char *, const char *> german[] = {
        {"Es kostet 25 Mio.", "Es kostet fünf und zwanzig millionen."},
        {"Die Stadt hat 1 Mio. Einwohner.", "Die Stadt hat eine million Einwohner."},
    };
    check(german, "de");
}

// Full-width digits, with a full-width point, comma or percent sign among them, read as the
// ASCII ones.
TEST(Readings, FullWidthDigitsInJapaneseChineseAndKorean) {
    const std::pair<const char *, const char *> japanese[] = {
        {"２０２４年１２月３１日", "二千二十四年十二月三十一日"},
        {"価格は１，５００円です。", "価格は千五百円です。"},
    };
    check(japanese, "ja");
    const std::pair<const char *, const char *> chinese[] = {
        {"２０２４年", "二零二四年"},
        {"增长１．５％", "增长百分之一点五"},
    };
    check(chinese, "zh");
    const std::pair<const char *, const char *> korean[] = {
        {"２０２４년", "이천이십사년"},
    };
    check(korean, "ko");
}

// A plus sign before a decimal or a percentage is said.
TEST(Readings, APlusSignBeforeAnAmount) {
    const std::pair<const char *, const char *> spanish[] = {{"Sube +2,5 %.", "Sube más dos coma cinco por ciento."}};
    check(spanish, "es");
    const std::pair<const char *, const char *> french[] = {{"Il gagne +2,5 %.", "Il gagne plus deux virgule cinq pour cent."}};
    check(french, "fr");
    const std::pair<const char *, const char *> portuguese[] = {{"Subiu +2,5%.", "Subiu mais dois vírgula cinco por cento."}};
    check(portuguese, "pt");
    const std::pair<const char *, const char *> german[] = {{"Sie stieg um +2,5 %.", "Sie stieg um plus zwei komma fünf prozent."}};
    check(german, "de");
    // With the language's own word for plus; a wrong value before ("+2, pět procent").
    const std::pair<const char *, const char *> czech[] = {{"Akcie +2,5 %.", "Akcie plus dvě celé pět procenta."}};
    check(czech, "cs");
    const std::pair<const char *, const char *> swedish[] = {{"Aktien +2,5 %.", "Aktien plus två komma fem procent."}};
    check(swedish, "sv");
    const std::pair<const char *, const char *> norwegian[] = {{"Aksjen +3%.", "Aksjen pluss tre prosent."}};
    check(norwegian, "nb");
}

// A season's or a financial year's two years with a slash read as a range of years, where the
// grammar read a fraction before.
TEST(Readings, ASeasonsTwoYearsWithASlash) {
    const std::pair<const char *, const char *> korean[] = {{"2023/24 시즌", "이천이십삼 이십사 시즌"}};
    check(korean, "ko");
    const std::pair<const char *, const char *> greek[] = {{"2023/24", "δύο χιλιάδες είκοσι τρία έως είκοσι τέσσερα"}};
    check(greek, "el");
    const std::pair<const char *, const char *> hungarian[] = {{"2023/24", "kettőezer-huszonháromtól huszonnégyig"}};
    check(hungarian, "hu");
}

// Arithmetic with an equals sign reads its signs as words, where the grammars left them as written.
TEST(Readings, EquationsInGermanFrenchItalianSpanishAndPortuguese) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"de", "Rechne: 2 + 3 = 5 und 8 : 2 = 4.",
         "Rechne: zwei plus drei gleich fünf und acht geteilt durch zwei gleich vier."},
        {"fr", "Calcule : 2 x 3 = 6.", "Calcule: deux fois trois égale six."},
        {"it", "Quindi 10 - 4 = 6.", "Quindi dieci meno quattro uguale a sei."},
        {"es", "Resuelve 2x3=6.", "Resuelve dos por tres es igual a seis."},
        {"pt", "Veja: 2 * 3 = 6.", "Veja: dois vezes três igual a seis."},
    };
    check_in_languages(cases);
}

// Powers, superscripts and scientific notation, where the grammars left them as written.
TEST(Readings, PowersInFrenchItalianSpanishAndPortuguese) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"fr", "Soit 10^6 cellules, 1,5e-3 et 3 \u00D7 10^8 m/s ; x\u00B2 + y\u00B2 = z\u00B2, 20 m\u00B2.",
         "Soit dix puissance six cellules, un virgule cinq fois dix puissance moins trois et trois fois "
         "dix puissance huit mètres par seconde; x au carré plus y au carré égale z au carré, vingt mètres carrés."},
        {"it", "Circa 10\u2076 cellule e 2^3 = 8.", "Circa dieci elevato a sei cellule e due al cubo uguale a otto."},
        {"es", "Son 5\u00B2 y e^-x.", "Son cinco al cuadrado y e elevado a menos x."},
        {"pt", "Cerca de 10^6 e 3\u00B3.", "Cerca de dez elevado a seis e três ao cubo."},
    };
    check_in_languages(cases);
}

// Kelvin after a power of ten, where the grammars left the "K" as written; a decimal point in a
// Georgian mantissa is no e-notation.
TEST(Readings, KelvinAfterAPowerOfTen) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"cs", "Teplota 2,3 × 10⁶ K.", "Teplota dvě celé tři krát deset na šestou kelvinů."},
        {"ro", "Coroana are 2,3 × 10⁶ K.", "Coroana are doi virgulă trei ori zece la puterea șase kelvini."},
        {"tr", "Sıcaklık 2,3 × 10⁶ K.", "Sıcaklık iki virgül üç çarpı on üzeri altı kelvin."},
        {"zh", "日冕温度为10⁶K。", "日冕温度为十的六次方开尔文。"},
        {"ka", "T 2.3 × 10⁶ K.", "T ორი მთელი სამი გამრავლებული ათი მეექვსე ხარისხში კელვინი."},
        {"hi", "तापमान 10⁶ K है।", "तापमान दस टु द पावर छह केल्विन है।"},
    };
    check_in_languages(cases);
}

// The subscript digits of a chemical formula, where the grammars left them as written; a
// variable's index stays.
TEST(Readings, ChemicalFormulasWithSubscriptDigits) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"sv", "Luften innehåller CO\u2082, inte x\u2081.", "Luften innehåller CO två, inte x\u2081."},
        {"nb", "Formelen er C\u2086H\u2081\u2082O\u2086.", "Formelen er C seks H tolv O seks."},
        {"ja", "水は H\u2082O です。", "水は H二O です。"},
        {"ko", "물은 H\u2082O 이다.", "물은 H 이 O 이다."},
    };
    check_in_languages(cases);
}

// An even split is two numbers, not a fraction; a plus-minus sign is read glued to its number or
// set apart.
TEST(Readings, AnEvenSplitAndAPlusMinusSign) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"de", "Die Chancen stehen 50/50, nicht 50/500.",
         "Die Chancen stehen fünfzig zu fünfzig, nicht fünfzig fünf hundertstel."},
        {"ru", "Шансы 50/50.", "Шансы пятьдесят на пятьдесят."},
        {"ja", "確率は50/50です。", "確率は五十対五十です。"},
        {"el", "Οι πιθανότητες είναι 50/50.", "Οι πιθανότητες είναι πενήντα προς πενήντα."},
        {"sv", "Chansen är 50/50.", "Chansen är femtio femtio."},
        {"es", "Con una tolerancia de ±2 mm.", "Con una tolerancia de más menos dos milímetros."},
        {"pt", "Erro de ±2 %.", "Erro de mais ou menos dois por cento."},
        {"da", "En fejl på ± 2 mm.", "En fejl på plus-minus to millimeter."},
    };
    check_in_languages(cases);
}

// A number and a capital at the head of a compound: the compound's word is read as a word.
TEST(Readings, ANumberAndACapitalAtTheHeadOfACompound) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"ru", "3D-принтер и 5G-сеть.", "три ди принтер и пять джи сеть."},
        {"uk", "3D-принтер і 5G-мережа", "три ді принтер і п'ять джі мережа"},
        {"de", "Das 5G-Netz, die 2G-Regel und ein 3D-Drucker.",
         "Das fünf G Netz, die zwei G Regel und ein drei-D-Drucker."},
        {"fi", "Uusi 3D-tulostin", "Uusi kolme D tulostin"},
        {"da", "En 3D-printer", "En tre D printer"},
    };
    check_in_languages(cases);
}

// A range of percentages with the sign after both ends reads as a range.
TEST(Readings, ARangeOfPercentagesWithTwoSigns) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"nb", "En økning på 1,5 %\u20132,5 %.", "En økning på en komma fem til to komma fem prosent."},
        {"ru", "Рост 10%\u201320%.", "Рост от десяти до двадцати процентов."},
        {"tr", "Artış %10\u2013%20 değil, 10%\u201320%.", "Artış yüzde on ila yüzde yirmi değil, yüzde on ila yirmi."},
        {"ar", "نمو 10 %\u201320 %", "نمو عشرة إلى عشرين في المائة"},
    };
    check_in_languages(cases);
}

// A range from a number with decimals, where only whole numbers were read as a range.
TEST(Readings, ARangeFromANumberWithDecimals) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"da", "Den vejer 1,5\u20132 kg.", "Den vejer en komma fem til to kilogram."},
        {"ro", "Cântărește 1,5-2 kg.", "Cântărește unu virgulă cinci până la două kilograme."},
        {"pt", "Pesa 1,5\u20132 kg.", "Pesa um vírgula cinco a dois quilos."},
        {"ru", "Весит 1,5\u20132 кг.", "Весит от одной целой пяти десятых до двух килограмм."},
    };
    check_in_languages(cases);
}

// A currency's sign before a range of amounts.
TEST(Readings, ACurrencysSignBeforeARange) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"da", "Prisen er €10\u201320 eller $5-10.", "Prisen er ti til tyve euro eller fem til ti dollar."},
        {"tr", "Fiyat €10\u201320.", "Fiyat on ila yirmi euro."},
        {"ro", "Prețul este €10\u201320.", "Prețul este zece până la douăzeci de euro."},
    };
    check_in_languages(cases);
}

// A run of marks after a number goes with it, as one mark does; a run of points keeps the
// blank before it where the text had one.
TEST(Readings, ARunOfMarksAfterANumber) {
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"de", "Wow 2024!!! Echt 5?!", "Wow zwei tausend vier und zwanzig!!! Echt fünf?!"},
        {"it", "Evviva 2024!!!", "Evviva duemila ventiquattro!!!"},
        {"ru", "Ура 2024!!! Было 5... И 6 ... 7", "Ура две тысячи двадцать четыре!!! Было пять... И шесть ... семь"},
        {"tr", "Bekle ... 5 ... 6 ve 7...", "Bekle ... beş ... altı ve yedi..."},
        {"hi", "वाह 100%!!", "वाह एक सौ प्रतिशत!!"},
    };
    check_in_languages(cases);
}

TEST(Readings, StrayShapesComeBackAsWritten) {
    // A zero amount of a listed currency, a scale's side led by a zero, a count led by a zero
    // after a formula or one of four digits, a Portuguese postcode led by a zero, an hour of ten
    // digits, odds led by a zero, a decimal too long for a cardinal: none has a reading, and the
    // text comes back; a long number at a dash is a range.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"nb", "0 £", "null £"},
        {"or", "01:1000", "01:1000"},
        {"fi", "H\u2082O06:00", "H\u2082O06:00"},
        {"pt", "0123-456", "0123-456"},
        {"bn", "1234567890pm", "1234567890pm"},
        {"es", "Cuota 09/20", "Cuota 09/20"},
        {"fi", "H2SO49999", "H2SO49999"},
        {"ka", "123456789012341,200", "123456789012341,200"},
        {"th", "-\u00AF60", "-\u00AF\u0E2B\u0E01\u0E2A\u0E34\u0E1A"},
        // (A number too long for a score's: "1234567890-5" is no score.)
        {"bg", "1234567890-5",
         "един милиард двеста тридесет и четири милиона петстотин шестдесет и седем хиляди осемстотин и деветдесет до "
         "пет"},
    };
    check_in_languages(cases);
}
