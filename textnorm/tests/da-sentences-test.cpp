// Whole Danish texts through the C interface: the worked examples of every reading class,
// words that keep their text, grouped numbers, and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(DaSentences, NumbersOrdinalsAndDecimals) {
    const std::pair<const char *, const char *> cases[] = {
        {"5", "fem"},
        {"17", "sytten"},
        {"007", "nul nul syv"},
        // A lone one takes the gender of the noun after it.
        {"Han har 1 bil og 1 barn.", "Han har en bil og et barn."},
        {"Booking: 1 nat, 1 seng og 1 værelse.", "Booking: en nat, en seng og et værelse."},
        {"Der er 6,02 · 10²³ partikler og 3·10⁸ stjerner.",
         "Der er seks komma nul to gange ti i treogtyvende partikler og tre gange ti i ottende stjerner."},
        {"nr. 1 og 21 biler", "nummer et og enogtyve biler"},
        {"2025", "to tusind og femogtyve"},
        {"-5", "minus fem"},
        {"3,14", "tre komma en fire"},
        {"1,5-2,5", "en komma fem til to komma fem"},
        {"5 mio.", "fem millioner."},
        {"2,5 mia", "to komma fem milliarder"},
        {"Han kom 21. juni.", "Han kom enogtyvende juni."},
        {"Han vandt 1. præmie og 2. pladsen.", "Han vandt første præmie og anden pladsen."},
        {"1ste plads", "første plads"},
        // A school class keeps its letter after the ordinal; a web address stays spelled.
        {"Han går i 5.B, hun i 10.a og 1.g, se dr.dk",
         "Han går i femte B, hun i tiende a og første g, se d r punktum d k"},
        {"x^2", "x i anden"},
        // A power up to ten is said with its ordinal, a higher one and zero with the number.
        {"10^6 celler og 2^10 = 1024", "ti i sjette celler og to i tiende er lig med tusind og fireogtyve"},
        {"10^12 og 2^0", "ti i tolv og to i nul"},
        {"1 / 2", "et divideret med to"},
        {"CO2", "c o to"},
        {"5G", "fem g"},
    };
    textnorm_test::check(cases, "da");
}

// Digits grouped by full stops or blanks read as the cardinal of their value, alone and
// with a unit or a currency.
TEST(DaSentences, ScoresRunningDown) {
    const std::pair<const char *, const char *> cases[] = {
        {"FCK vandt 3-0 over Brøndby.", "FCK vandt tre nul over Brøndby."},
        {"Det endte 2-1.", "Det endte to et."},
        {"Kampen endte 1-1 i går.", "Kampen endte et et i går."},
        {"Mellem 5-10 personer.", "Mellem fem til ti personer."},
        {"Åbent kl. 22-2.", "Åbent klokken toogtyve til to."},
        {"I 1914-1918.", "I nitten hundrede og fjorten til nitten hundrede og atten."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, GroupedNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"1.000.000", "en million"},
        {"1 000 000 indbyggere", "en million indbyggere"},
        {"de 1.250 pladser", "de tusind tohundrede og halvtreds pladser"},
        {"12.000 kr.", "tolv tusind kroner."},
        {"2.500,50 kr.", "to tusind femhundrede kroner og halvtreds øre."},
        {"12.500 km", "tolv tusind femhundrede kilometer"},
        {"Hvis x ≠ 0", "Hvis x forskellig fra nul"},
        {"π ≈ 3,14 og 5 ha", "pi cirka tre komma en fire og fem hektar"},
        {"Ruten er 1 mi og 26,2 mi", "Ruten er en engelsk mil og seksogtyve komma to engelske mil"},
        {"1.500 m", "et tusind femhundrede meter"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, DatesAndClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 3. maj 2021", "Den tredje maj to tusind og enogtyve"},
        {"24.12.2025", "fireogtyvende december to tusind og femogtyve"},
        {"Vi ses 24/12.", "Vi ses fireogtyvende december."},
        // d. before a day is den; before a year it stays.
        {"Det sker d. 5. maj, skrevet i København d. 12.3.2024",
         "Det sker den femte maj, skrevet i København den tolvte marts to tusind og fireogtyve"},
        {"f. 1920, d. 1990", "født nitten hundrede og tyve, død nitten hundrede og halvfems"},
        // After den a day and a month with a slash are a date.
        {"Mødet er den 3/5 kl. 10.", "Mødet er den tredje maj klokken ti."},
        {"Den 1/12 2025 og fredag den 3/5-2026",
         "Den første december to tusind og femogtyve og fredag den tredje maj to tusind og seksogtyve"},
        // So they are after d., which then is den, with its capital at the start.
        {"D. 24/12 holder vi lukket, d. 31/12 har vi åbent, og mødet er d. 3/4 kl. 10.",
         "Den fireogtyvende december holder vi lukket, den enogtredivte december har vi åbent, og mødet er den tredje "
         "april klokken ti."},
        {"Giv mig 3/4 af kagen.", "Giv mig tre fjerdedele af kagen."},
        {"Tempo ♩ = 120.", "Tempo fjerdedelsnode er lig med hundrede og tyve."},
        {"24. december, 2025", "fireogtyvende december to tusind og femogtyve"},
        {"Mødet var den 24. december 1999.", "Mødet var den fireogtyvende december nitten hundrede og nioghalvfems."},
        {"Den 5. maj 1905 kom han", "Den femte maj nitten hundrede og fem kom han"},
        {"17.05.1945", "syttende maj nitten hundrede og femogfyrre"},
        {"I 1914-1918 var der krig", "I nitten hundrede og fjorten til nitten hundrede og atten var der krig"},
        {"1980'erne", "nittenfirserne"},
        {"1900-tallet", "nitten hundredetallet"},
        {"500 f.Kr.", "femhundrede før Kristus."},
        {"2025 e.Kr.", "to tusind og femogtyve efter Kristus."},
        {"Klokken er 14:30.", "Klokken er fjorten tredive."},
        {"kl. 9", "klokken ni"},
        {"kl. 14.30", "klokken fjorten tredive"},
        {"Butikken har åbent til 24:00.", "Butikken har åbent til fireogtyve nul nul."},
        {"Mødet er kl. 9.05 i dag.", "Mødet er klokken ni nul fem i dag."},
        {"09:05", "ni nul fem"},
        {"7:30 CEST", "syv tredive c e s t"},
        {"Han løb på 2:01:09 i Berlin.", "Han løb på to timer et minut og ni sekunder i Berlin."},
        // Minutes and seconds with a fraction are a race time.
        {"Han løb 1:23,45 og hun 27:43,35 min, den sidste 0:58,3.",
         "Han løb et minut og treogtyve komma fire fem sekunder og hun syvogtyve minutter og treogfyrre komma tre fem "
         "sekunder, den sidste otteoghalvtreds komma tre sekunder."},
        {"Vinderen brugte 2:08:35.2, nummer to 1:02:03,4.",
         "Vinderen brugte to timer otte minutter og femogtredive komma to sekunder, nummer to en time to minutter og "
         "tre "
         "komma fire sekunder."},
        // Without a fraction only after a verb of running or swimming or a word for the time.
        {"Han løb 1:23, hun svømmede på 2:05 og kl. 1:23 sov han.",
         "Han løb et minut og treogtyve sekunder, hun svømmede på to minutter og fem sekunder og klokken et treogtyve "
         "sov han."},
        {"Han løb 1:23, hun 1:25.", "Han løb et minut og treogtyve sekunder, hun et minut og femogtyve sekunder."},
        {"Hun tog 10 km på 52:14, og kampen endte 32:28.",
         "Hun tog ti kilometer på tooghalvtreds minutter og fjorten sekunder, og kampen endte toogtredive til "
         "otteogtyve."},
        {"kl. 14:30:15", "klokken fjorten tredive og femten sekunder"},
        {"Vi ses 14:30:15", "Vi ses fjorten tredive og femten sekunder"},
        {"Det skete kl. 12:30:15,5 i går.", "Det skete klokken tolv tredive og femten komma fem sekunder i går."},
        {"klokken 09:05:03,25, kl. 12:30:15,",
         "klokken ni nul fem og tre komma to fem sekunder, klokken tolv tredive og "
         "femten sekunder,"},
        {"10-12", "ti til tolv"},
        {"kl. 8-16", "klokken otte til seksten"},
        {"kl. 10.00-12.00", "klokken ti nul nul til tolv nul nul"},
        {"Fra kl. 6.30 til 8.00 og kl. 6.30 til 9.15.",
         "Fra klokken seks tredive til otte nul nul og klokken seks tredive til ni femten."},
        {"åbent 10.00-12.00", "åbent ti nul nul til tolv nul nul"},
        // A range of days before the month.
        {"Messen er 12.-15. marts.", "Messen er tolvte til femtende marts."},
        {"Lukket 24.\u201326.12. og 1.-3.5.2026",
         "Lukket fireogtyvende til seksogtyvende december og første til tredje maj to tusind og seksogtyve"},
        {"Den 3.–5. maj 2026", "Den tredje til femte maj to tusind og seksogtyve"},
        // A year after a word that names one is said by its hundreds; a count keeps its value.
        {"Han blev født i 1985 og har siden 1990 boet her.",
         "Han blev født i nitten hundrede og femogfirs og har siden nitten hundrede og halvfems boet her."},
        {"Der var 1985 gæster i 2005.", "Der var tusind nihundrede og femogfirs gæster i to tusind og fem."},
        // A month shortened before a year; before another word it stays.
        {"Siden okt. 1989 og (dec. 1945), fra jan. til marts",
         "Siden oktober nitten hundrede og niogfirs og (december nitten hundrede og femogfyrre), fra jan. til marts"},
    };
    textnorm_test::check(cases, "da");
}

// The years 1100 to 1999 in dates, ranges and centuries are said by their hundreds.
TEST(DaSentences, YearsSaidByTheirHundreds) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 5. juni 1849 fik Danmark en grundlov.",
         "Den femte juni atten hundrede og niogfyrre fik Danmark en grundlov."},
        {"Den 2. april 1801", "Den anden april atten hundrede og et"},
        {"Den 1. maj 1100", "Den første maj elleve hundrede"},
        {"1848-1850", "atten hundrede og otteogfyrre til atten hundrede og halvtreds"},
        {"1200-tallet", "tolv hundredetallet"},
        {"1880s", "årtiet fra atten hundrede og firs"},
        {"1066 e.Kr.", "tusind og seksogtres efter Kristus."},
        {"Det koster 1849 kr.", "Det koster et tusind ottehundrede og niogfyrre kroner."},
    };
    textnorm_test::check(cases, "da");
}

// A full stop between hour and minutes is a time after the words that introduce the hour,
// also with a verb between them; elsewhere it stays a number.
TEST(DaSentences, DottedClockTimesAfterTheHourWord) {
    const std::pair<const char *, const char *> cases[] = {
        {"Klokken var 23.59 da han kom.", "Klokken var treogtyve nioghalvtreds da han kom."},
        {"Klokken er 14.30 nu.", "Klokken er fjorten tredive nu."},
        {"klokken blev 17.00, og de gik.", "klokken blev sytten nul nul, og de gik."},
        // The shape of a day and a month at the end is a time after the hour word too.
        {"Klokken er 9.05.", "Klokken er ni nul fem."},
        {"Klokken var 10.12.", "Klokken var ti tolv."},
        // Midnight is nul nul.
        {"Kl. 0.00 begynder det nye år.", "klokken nul nul begynder det nye år."},
        {"fra kl. 00:00", "fra klokken nul nul"},
        {"Vi mødes kl. 18.30 i aften.", "Vi mødes klokken atten tredive i aften."},
        {"Pi er 3.14 cirka.", "Pi er tre komma en fire cirka."},
        {"Klokken var 24.30.", "Klokken var fireogtyve komma tre nul."},
        {"Klokken er 9.305.", "Klokken er ni tusind trehundrede og fem."},
        {"Han var 1.30 meter.", "Han var en komma tre nul meter."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, MoneyMeasuresAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"kr. 49,95", "niogfyrre kroner og femoghalvfems øre"},
        {"DKK -450,00 kortkøb", "minus firehundrede og halvtreds kroner kortkøb"},
        // A whole price may end in ,- with or without its currency.
        {"Det koster 99,- kr. i dag", "Det koster nioghalvfems kroner i dag"},
        {"Det koster 99,-. Skoene 1.299,-!",
         "Det koster nioghalvfems kroner. Skoene et tusind tohundrede og nioghalvfems kroner!"},
        {"Kr. 250 i alt, Kr. 1.500,- om måneden. Han døde 30 f. Kr.",
         "tohundrede og halvtreds kroner i alt, et tusind femhundrede kroner om måneden. Han døde tredive før "
         "Kristus."},
        {"Det kostede kr. 250,-. Sofaen DKK 1.250,-!",
         "Det kostede tohundrede og halvtreds kroner. Sofaen et tusind tohundrede og halvtreds kroner!"},
        {"1,5 mio. kr.", "en komma fem millioner kroner."},
        {"Det koster 1,25 mia. kr. Godt.", "Det koster en komma to fem milliarder kroner. Godt."},
        {"Budgettet er 3 mrd. kr., planen 2,5 mrd. kr.",
         "Budgettet er tre milliarder kroner, planen to komma fem milliarder kroner."},
        {"5 mio. kr.", "fem millioner kroner."},
        {"1 mio. kr.", "en million kroner."},
        {"USD 1 mia.", "en milliard amerikanske dollar."},
        {"€1k", "et tusind euro"},
        {"0,50 kr.", "halvtreds øre."},
        {"1 £", "et pund"},
        {"$2.5M", "to komma fem millioner dollar"},
        {"€3k", "tre tusind euro"},
        {"USD 2 mia.", "to milliarder amerikanske dollar."},
        {"5 km", "fem kilometer"},
        {"-5 km", "minus fem kilometer"},
        // The spoons of a recipe.
        {"Tilsæt 2 spsk. sukker og 1 tsk. salt.", "Tilsæt to spiseskefulde sukker og en teskefuld salt."},
        {"Tilsæt 1 knsp. salt og 2 knsp. peber.", "Tilsæt en knivspids salt og to knivspidser peber."},
        {"5-10 km", "fem til ti kilometer"},
        {"20 °C i dag", "tyve grader celsius i dag"},
        {"100 %", "et hundrede procent"},
        {"15%", "femten procent"},
        {"3/4", "tre fjerdedele"},
        {"2 3/4", "to og tre fjerdedele"},
        // A case's number and year and a season are no fractions.
        {"Sag nr. 2021/1234 og lov nr. 15/2020 i sæsonen 2023/24, ikke 999/1000 eller 3/2020",
         "Sag nummer to tusind og enogtyve skråstreg tusind tohundrede og fireogtredive og lov nummer femten skråstreg "
         "to tusind og tyve i sæsonen to tusind og treogtyve fireogtyve, ikke nihundrede og nioghalvfems tusindedele "
         "eller marts to tusind og tyve"},
        // So is an invoice's number with a zero after its slash, read digit by digit there.
        {"Faktura nr. 2024/0153", "Faktura nummer to tusind og fireogtyve skråstreg nul et fem tre"},
        {"½", "en halv"},
        {"-1/2", "minus en halv"},
        {"1/2 time", "en halv time"},
        // A written unit stays as written; half agrees with a neuter unit.
        {"Kog det i 1 1/2 time og 2 1/2 timer", "Kog det i en og en halv time og to og en halv timer"},
        {"Det tog 1 1/2 år, ½ år og 2½ år", "Det tog et og et halvt år, et halvt år og to og et halvt år"},
        {"Tilsæt 1½ dl mælk, ½ dl fløde, ½ tsk. salt og 1 1/2 kg mel",
         "Tilsæt en og en halv deciliter mælk, en halv deciliter fløde, en halv teskefuld salt og et og et halvt "
         "kilogram mel"},
        {"Svaret er 1½, ikke ½ kage", "Svaret er en og en halv, ikke en halv kage"},
        // A sign glued to the amount.
        {"I morgen +5 °C og i nat -3 °C.", "I morgen plus fem grader celsius og i nat minus tre grader celsius."},
        // A prime after a match's minute is the minute; after degrees it stays an angle's.
        {"Mål (67′), 45°30′ N.", "Mål (syvogtresindstyvende minut), femogfyrre grader tredive minutter nord."},
        {"Mål i 90', han er 6' høj.", "Mål i halvfemsindstyvende minut, han er seks ' høj."},
        // A rating's star is named; a count of ratings in thousands; a fertilizer's ratio is no range nor date.
        {"Bedømt 4,7★ (1,2k bedømmelser), 5 ★ og ★★★★☆. Gødning NPK 10-10-10, 7-14 dage.",
         "Bedømt fire komma syv stjerner (en komma to tusind bedømmelser), fem stjerner og fire ud af fem stjerner. "
         "Gødning NPK ti ti ti, syv til fjorten dage."},
        // Units of a chemistry lesson and a record player.
        {"ΔH = −286 kJ/mol, 100 nF, en plade på 33 o/min.",
         "delta Hå er lig med minus tohundrede og seksogfirs kilojoule per mol, et hundrede nanofarad, en plade på "
         "treogtredive omdrejninger i minuttet."},
        // A track's length is minutes and seconds; a ratio keeps its til; milliamperes are named.
        {"Samlet længde 52:17, længde: 3:05, forholdet 3:1; strømmen er 2,5 mA.",
         "Samlet længde tooghalvtreds minutter sytten sekunder, længde: tre minutter fem sekunder, forholdet tre til "
         "en; strømmen er to komma fem milliampere."},
        // A running time's mark is its minutes; a quoted title's number stays a number.
        {"Spilletid: 135', filmen 'Rocky 2' vises i aften.",
         "Spilletid: et hundrede og femogtredive minutter, filmen 'Rocky to ' vises i aften."},
        // A part's number reads character by character; sizes read without their slashes; Ø is the diameter.
        {"Delnr. 06L 115 562, str. S/M/L/XL, W32/L34, bor Ø 6 mm.",
         "Delnr. nul seks Æl, et et fem, fem seks to, størrelse S, M, L, XL, w toogtredive l fireogtredive, bor "
         "diameter seks millimeter."},
        // A chip's and an item's number read digit by digit; kroner grouped by blanks read as one amount.
        {"Mikrochip 985 112 003 456 789, varenr. 4006381333931; i alt 1 234,50 kr.",
         "Mikrochip ni otte fem et et to nul nul tre fire fem seks syv otte ni, varenr. fire nul nul seks tre otte et "
         "tre tre tre ni tre et; i alt et tusind tohundrede og fireogtredive kroner og halvtreds øre."},
        {"Løn 450 000–550 000 kr om året.",
         "Løn firehundrede og halvtreds tusind til femhundrede og halvtreds tusind kroner om året."},
        // A parking sign's t is hours; a load's stays tonnes.
        {"Parkering maks. 2 t, maks 1 t ved 30 kr/t; lasten er maks. 2 t.",
         "Parkering maks to timer, maks en time ved tredive kroner i timen; lasten er maks to ton."},
        // A twelve-hour time reads on the 24-hour clock where its context shows a time.
        {"Start kl. 12 pm ET, en radius på 5 pm.", "Start klokken tolv nul nul ET, en radius på fem pm."},
        // A rate per year is named.
        {"Havet stiger 3,3 mm/år.", "Havet stiger tre komma tre millimeter om året."},
        // A minus sign between a formula's terms is said.
        {"x² + 3x − 4 = 0, (a + b) − c", "x i anden plus tre x minus fire er lig med nul, (a plus b) minus c"},
        // An ellipsis between two numbers is a range; a count of them stays.
        {"I morgen −3…+5 °C, dosen 0,5...1,5 mg, tæl 1…2…3",
         "I morgen minus tre til plus fem grader celsius, dosen nul komma fem til en komma fem milligram, tæl 1…2…3"},
        {"Kursen steg +2,5 % og +5 i alt", "Kursen steg plus to komma fem procent og plus fem i alt"},
        {"≈3 m, <10 km, >20 kg, ≤5 % og ≥18 år",
         "cirka tre meter, under ti kilometer, over tyve kilogram, højst fem procent og mindst atten år"},
        {"Ring +45 12 34 56 78.", "Ring plus femogfyrre tolv fireogtredive seksoghalvtreds otteoghalvfjerds."},
        {"Det er ≈ 3 meter, ≥ 18 år og ≤ 5 %", "Det er cirka tre meter, mindst atten år og højst fem procent"},
        {"Den falder med 9,81 m/s² i 5 mol/l",
         "Den falder med ni komma otte et meter per sekund i anden i fem mol per liter"},
    };
    textnorm_test::check(cases, "da");
}

// A point after a sign such as % ends the sentence; after an abbreviated unit it may be the
// unit's own.
TEST(DaSentences, PointAfterAPercentSign) {
    const std::pair<const char *, const char *> cases[] = {
        {"Batteriet er på 100 %.", "Batteriet er på et hundrede procent."},
        {"Det er 50 %. Derefter går vi.", "Det er halvtreds procent. Derefter går vi."},
        {"Rabatten er 20 %, ikke mere.", "Rabatten er tyve procent, ikke mere."},
        {"Han løb 100 m på 10,5 sek.", "Han løb et hundrede meter på ti komma fem sekunder."},
        {"Det er 230 V.", "Det er tohundrede og tredive volt."},
        {"Alkoholen er 0,5 ‰. Derefter kører han ikke.", "Alkoholen er nul komma fem promille. Derefter kører han ikke."},
        {"Det er 50 m².", "Det er halvtreds kvadratmeter."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, FiguresInResultsPricesAndSpecifications) {
    const std::pair<const char *, const char *> cases[] = {
        // An abbreviated unit keeps its reading before the sentence's point.
        {"Hun løb 100 m på 10,85 s.", "Hun løb et hundrede meter på ti komma otte fem sekunder."},
        {"Stikkontakten giver 230 V.", "Stikkontakten giver tohundrede og tredive volt."},
        {"Adapteren giver 5 V og 100 W.", "Adapteren giver fem volt og et hundrede watt."},
        {"Han var 5 år.", "Han var fem år."},
        {"Se s. 34.", "Se side fireogtredive."},
        // A comma after grouped thousands is the decimal mark.
        {"C25 steg til 1.812,34 point.", "c femogtyve steg til tusind ottehundrede og tolv komma tre fire point."},
        // One digit after the comma counts tens of øre; more than two read as a decimal.
        {"Prisen er 12,5 kr.", "Prisen er tolv kroner og halvtreds øre."},
        {"Kursen var 1,0850 USD.", "Kursen var en komma nul otte fem nul amerikanske dollar."},
        {"Prisen er 2,50 kr.", "Prisen er to kroner og halvtreds øre."},
        // The abbreviation's point before a closing mark is the abbreviation's.
        {"Prisen er (500 kr.).", "Prisen er (femhundrede kroner)."},
        {"Prisen er (12,50 kr.) i dag.", "Prisen er (tolv kroner og halvtreds øre) i dag."},
        // A part of a unit takes the singular, a whole number and a part the plural.
        {"Tag 250 g mel og 1/2 l mælk.", "Tag tohundrede og halvtreds gram mel og en halv liter mælk."},
        {"Tilsæt 1½ spsk sukker og 2½ spsk mel.",
         "Tilsæt en og en halv spiseskefuld sukker og to og en halv spiseskefulde mel."},
        {"Tilsæt 3/4 l vand.", "Tilsæt tre fjerdedele liter vand."},
        {"Tilsæt 2 3/4 l vand.", "Tilsæt to og tre fjerdedele liter vand."},
        {"Lukkertid 1/250 s og 1/8000 s.",
         "Lukkertid en tohundrede og halvtredsindstyvendedel sekund og en otte tusindedel sekund."},
        {"Vent 1/2 time.", "Vent en halv time."},
        // " after a number is inch, but not where it closes a quote.
        {"Et 55\" tv, en 15,6\" bærbar, han sagde \"5\" og gik",
         "Et femoghalvtreds tommer tv, en femten komma seks tommer bærbar, han sagde \"fem\" og gik"},
        // Quotes pair up as opening and closing marks around a quoted number and an inch mark.
        {"Han sagde \"jeg er 3\" og gik, så \"godt\".", "Han sagde \"jeg er tre\" og gik, så \"godt\"."},
        {"Han sagde \"jeg er 3\" og købte et 55\" tv, så \"godt\".",
         "Han sagde \"jeg er tre\" og købte et femoghalvtreds tommer tv, så \"godt\"."},
        {"Et 55\" tv og \"jeg er 3\" så.", "Et femoghalvtreds tommer tv og \"jeg er tre\" så."},
        // The double prime is an inch mark too.
        {"En 27″ skærm, en 6,1″ skærm, 3 MWh strøm, 1 GWh om året",
         "En syvogtyve tommer skærm, en seks komma et tommer skærm, tre megawatt-timer strøm, en gigawatt-time om "
         "året"},
        // A " after a number that closes a quotation of several words is no inch mark.
        {"Han sagde \"jeg er 3\" og gik", "Han sagde \"jeg er tre\" og gik"},
        {"Han sagde \"ja\" og købte et 55\" tv.", "Han sagde \"ja\" og købte et femoghalvtreds tommer tv."},
        {"Motoren yder 150 hk og 250 Nm.",
         "Motoren yder et hundrede og halvtreds hestekræfter og tohundrede og halvtreds newtonmeter."},
        {"En 3-værelses på 85 kvm og 1,5 L vand",
         "En treværelses på femogfirs kvadratmeter og en komma fem liter vand"},
        // A decimal before the hyphen keeps its words apart.
        {"En 37,5-timers uge og en 37-timers uge", "En syvogtredive komma fem timers uge og en syvogtredivetimers uge"},
        {"Skjorte i str. XL, sko i str. 42", "Skjorte i størrelse XL, sko i størrelse toogfyrre"},
        {"Huset er opført 1998, byggeår 1925.",
         "Huset er opført nitten hundrede og otteoghalvfems, byggeår nitten hundrede og femogtyve."},
        {"Bilen kører 20 km/l eller 5 l/100 km.",
         "Bilen kører tyve kilometer per liter eller fem liter per hundrede kilometer."},
        {"Elbilen bruger 16,8 kWh/100 km, centrifugen kører 3000 rpm, niveauet er 5 ppm.",
         "Elbilen bruger seksten komma otte kilowatt-timer per hundrede kilometer, centrifugen kører tre tusind "
         "omdrejninger i minuttet, niveauet er fem dele per million."},
        {"Epicentret lå ved 38,2° N, 142,4° Ø, stationen ved 20° W.",
         "Epicentret lå ved otteogtredive komma to grader nord, hundrede og toogfyrre komma fire grader øst, stationen "
         "ved tyve grader vest."},
        {"Vand med 5 l pr. m², prisen er 45.000 kr./m².",
         "Vand med fem liter per kvadratmeter, prisen er femogfyrre tusind kroner per kvadratmeter."},
        {"Pris pr. kg: 50 kr., 85 indbyggere pr. km², ikke per se.",
         "Pris per kilogram: halvtreds kroner, femogfirs indbyggere per kvadratkilometer, ikke per se."},
        {"Hun vandt 7-6(5), 6-3; se Tidsskrift 12(3), 45-67.",
         "Hun vandt syv seks(fem), seks tre; se Tidsskrift tolv(tre), femogfyrre til syvogtres."},
        {"Anmeldelse ★★★★☆, ellers ★☆☆☆☆", "Anmeldelse fire ud af fem stjerner, ellers en ud af fem stjerner"},
        // A tyre size and a pace.
        {"Dæk 205/55 R16 og 225/45ZR17",
         "Dæk tohundrede og fem femoghalvtreds R seksten og tohundrede og femogtyve femogfyrre ZR sytten"},
        {"Resultatet i Q1/2026 og H2/2025", "Resultatet i Q et to tusind og seksogtyve og H to to tusind og femogtyve"},
        {"Snit 5:20/km, til sidst 4:05 min/km", "Snit fem tyve per kilometer, til sidst fire nul fem per kilometer"},
        {"Olie 5W-30 eller 10W-40.", "Olie fem W tredive eller ti W fyrre."},
        {"Teleskopet er 1,5 mio. km væk, stjernen 40 billioner km.",
         "Teleskopet er en komma fem millioner kilometer væk, stjernen fyrre billioner kilometer."},
        {"Formuen er 1 250 000 000 000 000 kr.", "Formuen er en billiard tohundrede og halvtreds billioner kroner."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, CodesAddressesAndTelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        // A floor and its side; the last point also ends the sentence.
        // A capital glued to a house's number is its letter; a B apart from a number is bytes.
        {"Strøget 45B. Nørregade 7A, 2. tv. Disken har 512 B.",
         "Strøget femogfyrre B. Nørregade syv A, anden til venstre. Disken har femhundrede og tolv byte."},
        {"Han bor på Nørregade 12, 2. tv., 8000 Aarhus og på 3. th.",
         "Han bor på Nørregade tolv, anden til venstre, otte tusind Aarhus og på tredje til højre."},
        {"Lejlighed 4. sal th., før 3. sal mf. og på 4. sal thai mad.",
         "Lejlighed fjerde sal til højre, før tredje sal midtfor og på fjerde sal thai mad."},
        // A postcode before its town and district is read in pairs, the district as its letters.
        {"Vesterbrogade 12, 1620 København V.", "Vesterbrogade tolv, seksten tyve København V."},
        // Also without a district after a house number, where a year stays a number; the district
        // after its town stays a letter.
        {"Vesterbrogade 5, 1620 København.", "Vesterbrogade fem, seksten tyve København."},
        {"Nørregade 12B, 1165 København K", "Nørregade tolv B, elleve femogtres København K"},
        {"I 2020, 1500 Danske", "I to tusind og tyve, tusind femhundrede Danske"},
        {"Han bor i København V, hun i Odense C.", "Han bor i København V, hun i Odense C."},
        {"2100 København Ø, 8000 Aarhus C og 1000 København K",
         "enogtyve hundrede København Ø, otte tusind Aarhus C og tusind København K"},
        {"5230 Odense M, 8210 Aarhus V eller 6705 Esbjerg Ø",
         "tooghalvtreds tredive Odense M, toogfirs ti Aarhus V eller syvogtres nul fem Esbjerg Ø"},
        {"Det var 2. tv-kanal", "Det var anden tv-kanal"},
        {"post@avis.dk", "p o s t snabel-a a v i s punktum d k"},
        {"https://localhost:8080/api",
         "h t t p s kolon dobbelt skråstreg localhost kolon otte tusind og firs skråstreg a p i"},
        {"www.avis.dk", "w w w punktum a v i s punktum d k"},
        {"192.168.1.10", "et hundrede og tooghalvfems punktum et hundrede og otteogtres punktum et punktum ti"},
        {"Fejlkode 0x80070005 og 0x1f", "Fejlkode nul x otte nul nul syv nul nul nul fem og nul x et F"},
        {"Kundenummer 123456789", "Kundenummer et to tre fire fem seks syv otte ni"},
        {"Fakturanr. 2024/117 og ordrenr. 998877",
         "fakturanummer to tusind og fireogtyve skråstreg hundrede og sytten og ordrenummer ni ni otte otte syv syv"},
        {"Chipnummer 208098100123456, diesel 12,89 kr/liter",
         "Chipnummer to nul otte nul ni otte et nul nul et to tre fire fem seks, diesel tolv kroner og niogfirs øre "
         "per "
         "liter"},
        {"Toppen ligger 1.883 m.o.h., byen 50 moh.",
         "Toppen ligger et tusind ottehundrede og treogfirs meter over havet, byen halvtreds meter over havet."},
        // A version is no date, after Version or with a one-digit last part.
        {"Version 2.3.1 er ude.", "Version to punktum tre punktum et er ude."},
        {"Appen 4.2.1 virker.", "Appen fire punktum to punktum et virker."},
        // After a system's name too, also at a sentence's end, where a date keeps its reading.
        {"Android 14.1 er ude og Windows 11 og iOS 17.2. Vi ses 17.2.",
         "Android fjorten punktum et er ude og Windows elleve og iOS sytten punktum to. Vi ses syttende februar."},
        {"Ring 12 34 56 78", "Ring tolv fireogtredive seksoghalvtreds otteoghalvfjerds"},
        {"Ring på +45 33 12 34 56.", "Ring på plus femogfyrre treogtredive tolv fireogtredive seksoghalvtreds."},
        {"Ring (555) 123-4567.", "Ring fem fem fem et to tre fire fem seks syv."},
        {"AB-123-CD", "a b et to tre c d"},
        {"AB12CD", "a b et to c d"},
        // One letter and a number up to 999 read the number; codes and leading zeros keep their digits.
        {"Gate B12 ved E45, en A320 og BA2490, X05",
         "Gate b tolv ved e femogfyrre, en a trehundrede og tyve og b a to fire ni nul, x nul fem"},
        {"10k følgere og 5K likes i 4K", "ti tusind følgere og fem tusind likes i fire k"},
        {"Opløsning 1080p eller 720p", "Opløsning tusind og firs p eller syvhundrede og tyve p"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, WhitelistAndRomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"f.eks. hus", "for eksempel hus"},
        {"Ca. 5 km", "cirka fem kilometer"},
        {"Nr. 5", "nummer fem"},
        {"Tilbuddet gælder f.o.m. 1. januar t.o.m. 31/12.",
         "Tilbuddet gælder fra og med første januar til og med enogtredivte december."},
        {"Perioden 01.01.–31.03.2024 og 01.01.2024-31.03.2024",
         "Perioden første januar til enogtredivte marts to tusind og fireogtyve og første januar to tusind og "
         "fireogtyve til enogtredivte marts to tusind og fireogtyve"},
        {"Periode 1.1. – 31.3.2024", "Periode første januar til enogtredivte marts to tusind og fireogtyve"},
        {"Perioden 2024-01-01–2024-03-31",
         "Perioden første januar to tusind og fireogtyve til enogtredivte marts to "
         "tusind og fireogtyve"},
        {"Tlf. 33 12 34 56 eller tlf. 70 10 20 30",
         "telefon treogtredive tolv fireogtredive seksoghalvtreds eller "
         "telefon halvfjerds ti tyve tredive"},
        {"Værelse № 7", "Værelse nummer syv"},
        {"§ 12", "paragraf tolv"},
        {"§§ 12-14", "paragraffer tolv til fjorten"},
        // A section's number with a point is no decimal nor date.
        {"Se tabel 5, § 4.2.", "Se tabel fem, paragraf fire punkt to."},
        {"§ 4.2 og 12,3", "paragraf fire punkt to og tolv komma tre"},
        {"Side 3 og s. 10-12", "Side tre og side ti til tolv"},
        {"Se s. 12 ff. og tab. 2.", "Se side tolv og følgende og tabel to."},
        {"Kapitel XII", "kapitel tolv"},
        {"XX. århundrede", "tyvende århundrede"},
        {"det XX. århundrede", "det tyvende århundrede"},
        {"IV.", "fjerde"},
        // A lone letter and a point ends the sentence.
        {"Følg os på X.", "Følg os på X."},
        {"hus", "hus"},
        {"Han sagde \"hej\" til mig.", "Han sagde \"hej\" til mig."},
        // After any other word with a capital the numeral counts a title; a lone X stays a letter.
        {"Jeg så Rocky IV og spiller GTA V, ikke Malcolm X eller Christian IV",
         "Jeg så Rocky fire og spiller GTA fem, ikke Malcolm X eller Christian den fjerde"},
        {"NU KOMMER VI, DU OG VI", "NU KOMMER VI, DU OG VI"},
        {"Charles III, Henry VIII og Johannes Paul II",
         "Charles den tredje, Henry den ottende og Johannes Paul den anden"},
        // A regnal numeral with the genitive ending.
        {"Christian IV's død og Margrethe II’s tale.", "Christian den fjerdes død og Margrethe den andens tale."},
        // The numeral written as an ordinal in digits.
        {"Christian 4. byggede Rundetårn, og Frederik 10. blev konge i 2024.",
         "Christian den fjerde byggede Rundetårn, og Frederik den tiende blev konge i to tusind og fireogtyve."},
        {"Zar Nikolaj II, Peter I, Katarina II og Felipe VI",
         "Zar Nikolaj den anden, Peter den første, Katarina den anden og Felipe den sjette"},
        // The point of a word that ends a list also closes the sentence.
        {"Vi købte æbler osv. Så spiste vi pærer m.m.", "Vi købte æbler og så videre. Så spiste vi pærer med mere."},
        {"Æbler, pærer osv. er sundt", "Æbler, pærer og så videre er sundt"},
    };
    textnorm_test::check(cases, "da");
}

// Texts that no reading covers keep their words.
TEST(DaSentences, TravelTimes) {
    const std::pair<const char *, const char *> cases[] = {
        // t and h before minutes or siden count hours, no tons.
        {"Turen tager 1 t 30 min, rejsetid 2h 15m.",
         "Turen tager en time tredive minutter, rejsetid to timer femten minutter."},
        // A zero before the minutes is not said; none at all leaves the hours.
        {"Det tog 2h 05m, siden 1h 00m.", "Det tog to timer fem minutter, siden en time."},
        {"For 2 t siden kom 2 t grus.", "For to timer siden kom to ton grus."},
        // Without den, d., fra or til before it 24/7 is round the clock.
        {"Åbent 24/7, også den 24/7.", "Åbent fireogtyve syv, også den fireogtyvende juli."},
        {"I USA 60 mph, anmeldelse 4,5/5", "I USA tres miles i timen, anmeldelse fire komma fem ud af fem"},
        // A rating written with a point, as a security score is, is no date.
        {"CVSS-score 9.8/10 og 4.5/5", "CVSS-score ni komma otte ud af ti og fire komma fem ud af fem"},
        // A vulnerability's numbers are no telephone's, a port's slash no fraction's.
        {"Opdateringen retter CVE-2023-4863; tjenesten lytter på 8080/TCP.",
         "Opdateringen retter CVE to tusind og treogtyve fire tusind ottehundrede og treogtres; tjenesten lytter på "
         "otte "
         "tusind og firs TCP."},
        {"Filmen er 15+, ikke C++", "Filmen er femten plus, ikke C++"},
        {"En 1v1 eller 5v5, ikke 1v05", "En en mod en eller fem mod fem, ikke 1v05"},
        // Larger numbers running down read side by side, no subtraction.
        {"En Boeing 747-400, kampen endte 102-98, 5-3=2",
         "En Boeing syvhundrede og syvogfyrre firehundrede, kampen endte hundrede og to otteoghalvfems, fem minus tre "
         "er lig med to"},
        {"Her er 10 – 3 = 7 og 2,5 – 1,5 = 1, men 5 – 10 km.",
         "Her er ti minus tre er lig med syv og to komma fem minus en komma fem er lig med et, men fem til ti "
         "kilometer."},
        {"Han regner 10–3=7 og 2,5–1,5=1, men 1914–1918.",
         "Han regner ti minus tre er lig med syv og to komma fem minus en komma fem er lig med et, men nitten hundrede "
         "og fjorten til nitten hundrede og atten."},
        {"3 nætter, 900 kr./nat, 5 kr/kg og 25 kr/stk",
         "tre nætter, nihundrede kroner per nat, fem kroner per kilogram og femogtyve kroner per styk"},
        {"Einstein skrev E=mc² og E = mc³.", "Einstein skrev E er lig med m c i anden og E er lig med m c i tredje."},
        {"Sonate op. 27 nr. 2 og Op. 111", "Sonate opus syvogtyve nummer to og opus hundrede og elleve"},
        // A scale glued to an amount after its symbol, bn the English billion.
        {"Det koster €2bn, resten $3m og $1m.",
         "Det koster to milliarder euro, resten tre millioner dollar og en million dollar."},
        // And a decimal with a comma before a glued or shortened scale.
        {"Handlen på €1,5bn faldt, og €2,5 mia. i alt.",
         "Handlen på en komma fem milliarder euro faldt, og to komma fem milliarder euro i alt."},
        {"Se art. 12 og Art. 5. Det er en sjælden art.", "Se artikel tolv og artikel fem. Det er en sjælden art."},
        {"I aften S01E05, i morgen s3e10", "I aften sæson et afsnit fem, i morgen sæson tre afsnit ti"},
        {"Åbent man.–fre. 9–17, Man-tor 8-16, mann-fre",
         "Åbent mandag til fredag ni til sytten, mandag til torsdag otte til seksten, mann-fre"},
        // Two letters shorten a day too; ti and to together are numbers.
        {"Åbent ma-fr 9-17, Lø-sø 10-14, to-ti personer",
         "Åbent mandag til fredag ni til sytten, lørdag til søndag ti til fjorten, to-ti personer"},
        // The last point of a range of days stays with it before the hours, else it may end
        // the sentence.
        {"Åbent man.-fre. kl. 9-17. Lukket lør.-søn. Ring",
         "Åbent mandag til fredag klokken ni til sytten. Lukket lørdag til søndag. Ring"},
        // One day with its full stop before the hours or a date; man. alone may be the pronoun.
        {"Åbent man.-fre. kl. 9-17, lør. 10-14. Mødet holdes ons. 12. juni. Det siger man. 12 af dem kom.",
         "Åbent mandag til fredag klokken ni til sytten, lørdag ti til fjorten. Mødet holdes onsdag tolvte juni. Det "
         "siger man. tolv af dem kom."},
        {"Mødet holdes ons. d. 12. juni kl. 14. Vi ses fre. d. 3. maj.",
         "Mødet holdes onsdag den tolvte juni klokken fjorten. Vi ses fredag den tredje maj."},
        // tirs. and tors. shorten a day by four letters.
        {"Åbent tirs.-lør. 10-16, man.-tors. 9-17. Mødet er tirs. d. 12. marts, vi ses tors. kl. 18.",
         "Åbent tirsdag til lørdag ti til seksten, mandag til torsdag ni til sytten. Mødet er tirsdag den tolvte "
         "marts, "
         "vi ses torsdag klokken atten."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, HistoryMedicineReferencesAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        {"Musikken fra 60'erne og 80’erne", "Musikken fra tresserne og firserne"},
        {"Blixen (f. 1885, d. 1962)", "Blixen (født atten hundrede og femogfirs, død nitten hundrede og toogtres)"},
        {"Blodtryk 120/80 mmHg og puls 72 bpm.",
         "Blodtryk hundrede og tyve over firs millimeter kviksølv og puls tooghalvfjerds slag i minuttet."},
        {"Blodtrykket var 140/90. Jf. § 5.", "Blodtrykket var hundrede og fyrre over halvfems. jævnfør paragraf fem."},
        {"Pulsen var 72 slag/min.", "Pulsen var tooghalvfjerds slag i minuttet."},
        {"Puls 90/min, respiration 24/min.", "Puls halvfems i minuttet, respiration fireogtyve i minuttet."},
        {"Temp. 38,6 °C.", "temperatur otteogtredive komma seks grader celsius."},
        {"Nummer 5 (feat. Drake)", "Nummer fem (featuring Drake)"},
        {"Gyldig til 03/25, næste 09/27.", "Gyldig til marts femogtyve, næste september syvogtyve."},
        {"Kode 0a/25 og 0-/25 her.", "Kode 0a/25 og 0-/25 her."},
        {"lør./søn. 8–23 og lør/søn 10-14", "lørdag og søndag otte til treogtyve og lørdag og søndag ti til fjorten"},
        {"Giv 0,5 mg/kg mod COVID-19", "Giv nul komma fem milligram per kilogram mod covid nitten"},
        {"Tag 1-0-1 tablet, 1-1-1-1 dråber", "Tag en nul en tablet, en en en en dråber"},
        {"2 x dagligt og 1 x om natten, 2 x 500 mg",
         "to gange dagligt og en gang om natten, to gange femhundrede milligram"},
        {"Se bd. 2, 3. udg.", "Se bind to, tredje udgave."},
        {"En 17-årig i en 3-værelses, 3-4 dage", "En syttenårig i en treværelses, tre til fire dage"},
        // A range before the hyphen reads its dash as til; a falling pair is no range.
        {"For 12-15-årige og 12–15-årige, en 3-4-værelses, 15-12-årige",
         "For tolv til femtenårige og tolv til femtenårige, en tre til fireværelses, 15-12-årige"},
        {"Følg @anna_hansen og #ferie!", "Følg snabel-a anna understreg hansen og hashtag ferie!"},
        {"Skriv i C# nu", "Skriv i C# nu"},
        // A chapter and verse after a book of the Bible is no decimal.
        {"Læs Joh 3,16 og Sl. 23,1.", "Læs Johannes tre vers seksten og Salme treogtyve vers et."},
        {"Han bor i Rom. Det er 3,16 m.", "Han bor i Rom. Det er tre komma seksten meter."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, EventsMapsAndAviation) {
    const std::pair<const char *, const char *> cases[] = {
        // Two digits of hours before a full stop make a time without kl. too; a price keeps its øre.
        {"Dørene åbner 19.30, start 20.00, pris 19.95 kr.",
         "Dørene åbner nitten tredive, start tyve nul nul, pris nitten kroner og femoghalvfems øre."},
        {"Bygget 300 f.Kr., 147 m o.h., Inv.nr. 12, 250 kr. pr. person",
         "Bygget trehundrede før Kristus, et hundrede og syvogfyrre meter over havet, inventarnummer tolv, "
         "tohundrede og halvtreds kroner per person"},
        {"Reg.nr. 1234, kontonr. 12345678",
         "registreringsnummer et to tre fire, kontonummer et to tre fire fem seks syv otte"},
        // Initials are no web address; a host name still is.
        {"H.C. Andersen på dr.dk", "H.C. Andersen på d r punktum d k"},
        {"UTC+2, UTC−5, GMT-10, en F-16 og en AK-47",
         "UTC plus to, UTC minus fem, GMT minus ti, en F seksten og en AK syvogfyrre"},
        {"Et 55\"-tv og en 15,6\"-bærbar", "Et femoghalvtreds tommer tv og en femten komma seks tommer bærbar"},
        {"Han sagde \"5\"-ere", "Han sagde \"5\"-ere"},
        // Years after Født and ca.; a count after ca. stays one.
        {"Født 1950, malet ca. 1850, ca. 15 km",
         "Født nitten hundrede og halvtreds, malet cirka atten hundrede og "
         "halvtreds, cirka femten kilometer"},
        {"15 kn, 12 sm, kl. 1430", "femten knob, tolv sømil, klokken fjorten tredive"},
        {"137 indbyggere/km²", "hundrede og syvogtredive indbyggere per kvadratkilometer"},
        {"sæde 23A, Bane 27L, 5 L", "sæde treogtyve A, Bane syvogtyve L, fem liter"},
        // A coordinate and its direction; a leading zero of the minutes is no word.
        {"55°40′N 12°04′Ø, 30° hældning",
         "femoghalvtreds grader fyrre minutter nord tolv grader fire minutter øst, "
         "tredive grader hældning"},
        {"Greenwich ligger på 51°28′N 0°7′W, kameraet har 50 MP.",
         "Greenwich ligger på enoghalvtreds grader otteogtyve minutter nord nul grader syv minutter vest, kameraet har "
         "halvtreds megapixel."},
        // Without a direction an angle needs its minutes.
        {"Vinklen 12°34′56″ eller 12°34′, ikke 45°.",
         "Vinklen tolv grader fireogtredive minutter seksoghalvtreds sekunder eller tolv grader fireogtredive "
         "minutter, ikke femogfyrre grader."},
        {"Over 10 000+ fans, 10.000+ og 1 000 000+", "Over ti tusind plus fans, ti tusind plus og en million plus"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, PacksPricesAndDaysWithTheirPoints) {
    const std::pair<const char *, const char *> cases[] = {
        // A month and a year; a day after a slash and a fraction keep their readings.
        {"Bedst før 12/2027 eller 03.2027, 24/12 og 1/4",
         "Bedst før december to tusind og syvogtyve eller marts to tusind og syvogtyve, fireogtyvende december og en "
         "fjerdedel"},
        // A day and a month with their points before the sentence goes on.
        {"Vi kommer den 14.6. om morgenen og går 3.10. i år",
         "Vi kommer den fjortende juni om morgenen og går tredje oktober i år"},
        {"Strømmen koster 0,32 kr./kWh, benzin 12,50 kr./l.",
         "Strømmen koster toogtredive øre per kilowatt-time, benzin tolv kroner og halvtreds øre per liter."},
        {"Udledning 128 g/km, 1 g/km", "Udledning et hundrede og otteogtyve gram per kilometer, et gram per kilometer"},
        // t after a slash is the hour, as in km/t.
        {"Han tjener 150 kr./t, hun 200 kr/t ved 90 km/t.",
         "Han tjener et hundrede og halvtreds kroner i timen, hun tohundrede kroner i timen ved halvfems kilometer i "
         "timen."},
        {"Grænseværdien er 40 µg/m³, nitrat 5 mg/l.",
         "Grænseværdien er fyrre mikrogram per kubikmeter, nitrat fem milligram per liter."},
        {"Solceller på 4,5 kWp, et værk på 5 GW", "Solceller på fire komma fem kilowatt peak, et værk på fem gigawatt"},
        {"Arbejdstid 37 timer/uge, 1 t/uge", "Arbejdstid syvogtredive timer om ugen, en time om ugen"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, DatesAtTheEndCodesAndParticles) {
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month with their point before the sentence's: one and two digits each.
        {"Vi kommer 10.12..", "Vi kommer tiende december."},
        {"Vi kommer 14.06..", "Vi kommer fjortende juni."},
        {"Vi ses igen 5.1..", "Vi ses igen femte januar."},
        // A time with one point keeps its reading.
        {"Dørene åbner 19.30.", "Dørene åbner nitten tredive."},
        // A bar code is read digit by digit.
        {"EAN 5701234567892, EAN: 96385074.",
         "EAN fem syv nul et to tre fire fem seks syv otte ni to, EAN: ni seks "
         "tre otte fem nul syv fire."},
        // Particulate matter by its size.
        {"Både PM2,5 og PM10 steg", "Både PM to komma fem og PM ti steg"},
        {"PM2,5 er høj.", "PM to komma fem er høj."},
        // A card's or an account's last digits after a mask, one by one; a bare mask stays.
        {"Betalt med kort, der ender på ****1234.", "Betalt med kort, der ender på et to tre fire."},
        {"Kort **** 5678, konto XXXX XXXX 9012", "Kort fem seks syv otte, konto XXXX XXXX ni nul et to"},
        {"Adgangskode: ****", "Adgangskode: ****"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, RatesDosesAndLabUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per minute or kilometre keeps its øre.
        {"Opkald koster 0,09 kr./min.", "Opkald koster ni øre i minuttet."},
        {"Godtgørelse 1,50 kr./km og 2 kr/min",
         "Godtgørelse en krone og halvtreds øre per kilometer og to kroner i "
         "minuttet"},
        // A range of ordinals, each with its point.
        {"En tablet hver 4.–6. time, 4.-6. klasse", "En tablet hver fjerde til sjette time, fjerde til sjette klasse"},
        // min after an ordinal is one minute.
        {"Bussen kører hvert 15. min, ellers hvert 10. minut og om 5 min.",
         "Bussen kører hvert femtende minut, ellers hvert tiende minut og om fem minutter."},
        {"Rente 1,5 % p.a. fra i dag", "Rente en komma fem procent om året fra i dag"},
        // An even split is two halves.
        {"Chancen er 50/50, fordelt 50/50.", "Chancen er halvtreds halvtreds, fordelt halvtreds halvtreds."},
        // After a number, AU is a distance and mag a star's magnitude.
        {"Jupiter er 5,2 AU fra solen, Mars 1 AE.",
         "Jupiter er fem komma to astronomiske enheder fra solen, Mars en astronomisk enhed."},
        {"Venus når −4,6 mag. i dag", "Venus når minus fire komma seks størrelsesklasser i dag"},
        {"Ping 12 ms ved 101,3 kPa og 1 atm",
         "Ping tolv millisekunder ved hundrede og et komma tre kilopascal og en "
         "atmosfære"},
        {"5 mmol/l, 50 µL og 20 mg/ml",
         "fem millimol per liter, halvtreds mikroliter og tyve milligram per milliliter"},
        {"Kreatinin 80 µmol/l, langtidsblodsukker 48 mmol/mol.",
         "Kreatinin firs mikromol per liter, langtidsblodsukker otteogfyrre millimol per mol."},
        {"Hb 14 g/dl, kolesterol 190 mg/dl.",
         "Hb fjorten gram per deciliter, kolesterol et hundrede og halvfems milligram per deciliter."},
        {"4,7 kΩ, 100 µF, 10 N og 1 eV",
         "fire komma syv kiloohm, et hundrede mikrofarad, ti newton og en elektronvolt"},
        // A power in raised digits takes an ordinal, the times sign before it.
        {"Det er 6,022 × 10²³ pr. mol og 1,6 × 10⁻¹⁹ C.",
         "Det er seks komma nul to to gange ti i treogtyvende per mol og en komma seks gange ti i minus nittende "
         "coulomb."},
        // A number in e-notation, its fraction after a comma or a point, a unit after it.
        {"Det er 6,02e23 partikler og 1,5e-3 m.",
         "Det er seks komma nul to gange ti i treogtyvende partikler og en komma fem gange ti i minus tredje meter."},
        {"Værdier 1e-3, 3.2e5 og 6.02E+23",
         "Værdier en gange ti i minus tredje, tre komma to gange ti i femte og seks komma nul to gange ti i "
         "treogtyvende"},
        // A variable of one small letter takes a raised power; a unit or a term glued to a number does not.
        {"x² + y³ = z², men 2x² og m²", "x i anden plus y i tredje er lig med z i anden, men 2x² og m²"},
        {"Tag 2× dagligt, grænsen er ∞.", "Tag to gange dagligt, grænsen er uendelig."},
        // Amounts joined by signs between blanks.
        {"Inkl. moms: 100 kr. + moms 25 kr. = 125 kr.",
         "Inklusive moms: et hundrede kroner plus moms femogtyve kroner er lig med et hundrede og femogtyve kroner."},
        // One before a noun of common gender is en.
        {"Tag 1 tablet 1 gang i 1 uge, 2 tabletter", "Tag en tablet en gang i en uge, to tabletter"},
        {"Højst 4 g/døgn, λ = 500 nm", "Højst fire gram i døgnet, lambda er lig med femhundrede nanometer"},
        {"Det gælder at |x| = 3, a|b bliver.", "Det gælder at den numeriske værdi af x er lig med tre, a|b bliver."},
        // A root of a number or a letter; one glued to a word stays.
        {"√16 = 4, √x og a√2", "kvadratroden af seksten er lig med fire, kvadratroden af x og a√2"},
        {"5G og 4G/LTE med 10 GB data", "fem g og fire g L T E med ti gigabyte data"},
        // A ratio after its word, though it looks like a clock time.
        {"Fortynding 1:10, kl. 1:10", "Fortynding en til ti, klokken et ti"},
        // A score out of its scale before the word it counts; alone it is a fraction.
        {"Han fik 92/100 point, 4/5 stjerner og 9/10.",
         "Han fik tooghalvfems ud af hundrede point, fire ud af fem stjerner og ni tiendedele."},
        // A mark after the word for it is out of its scale.
        {"Filmen fik karakter 10/10, bedømmelse: 9/10.", "Filmen fik karakter ti ud af ti, bedømmelse: ni ud af ti."},
        {"Omgang 52/57.", "Omgang tooghalvtreds ud af syvoghalvtreds."},
        // A lap time in thousandths.
        {"Omgangstid 1:32.456.", "Omgangstid et minut toogtredive komma fire fem seks sekunder."},
        // A number and a small letter number a part; other letters are units.
        {"Rubrik 4a, § 8a og 5m", "Rubrik fire a, paragraf otte a og fem meter"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, TextsWithoutAReading) {
    const std::pair<const char *, const char *> cases[] = {
        {"11ste", "11ste"}, {"km", "km"},     {"x^11", "x^11"}, {"€2.5M", "€2.5M"},
        {"1/11", "1/11"},   {"IV", "IV"},     {"05-06-07", "05-06-07"},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 3. maj 2021 steg prisen til 14,95 kr. Ifølge Dr. Hansen blev 2,5 mio. pakker på 3 kg sendt "
         "den 12.10.2020, bl.a. til Aarhus. Mødet starter kl. 14:30, og 15% af de 1.250 pladser er solgt. "
         "Læs mere på www.avis.dk eller skriv til info@post.dk.",
         "Den tredje maj to tusind og enogtyve steg prisen til fjorten kroner og femoghalvfems øre. Ifølge doktor "
         "Hansen blev to komma fem millioner pakker på tre kilogram sendt den tolvte oktober to tusind og tyve, "
         "blandt andet til Aarhus. Mødet starter klokken fjorten tredive, og femten procent af de tusind "
         "tohundrede og halvtreds pladser er solgt. Læs mere på w w w punktum a v i s punktum d k eller skriv til "
         "i n f o snabel-a p o s t punktum d k."},
    };
    textnorm_test::check(cases, "da");
}

// Threads that meet the grammar at once, its tables built by whichever comes first, read
// the same words.
TEST(DaSentences, ThreadsReadTheSameWords) {
    const std::string text = "Den 24.12.2025 kl. 14:30 kostede 5 km 100 kr. og 3/4 af 1.250 pladser.";
    const std::string spoken = "Den fireogtyvende december to tusind og femogtyve klokken fjorten tredive kostede "
                               "fem kilometer et hundrede kroner og tre fjerdedele af tusind tohundrede og "
                               "halvtreds pladser.";
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (std::string & result : results) {
        threads.emplace_back([&text, &result] { result = textnorm_test::normalize(text, "da"); });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (const std::string & result : results) {
        EXPECT_EQ(result, spoken);
    }
}

TEST(DaSentences, NewspaperRecipesTimetablesAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 3. oktober 2023 blev festen holdt.", "Den tredje oktober to tusind og treogtyve blev festen holdt."},
        {"Toget afgår kl. 14.35 fra spor 7.", "Toget afgår klokken fjorten femogtredive fra spor syv."},
        {"Jakken koster 499 kr. i stedet for 799,95 kr.",
         "Jakken koster firehundrede og nioghalvfems kroner i stedet for syvhundrede og nioghalvfems kroner og "
         "femoghalvfems øre."},
        {"Bages ved 200 grader i 25-30 minutter.", "Bages ved tohundrede grader i femogtyve til tredive minutter."},
        {"Tilsæt 2 dl mælk og 1 tsk. salt.", "Tilsæt to deciliter mælk og en teskefuld salt."},
        {"Vi har modtaget dit brev af 5. marts 2024.",
         "Vi har modtaget dit brev af femte marts to tusind og fireogtyve."},
        {"Inflationen var 2,4 pct. i maj.", "Inflationen var to komma fire procent i maj."},
        {"Ledigheden faldt til 2,9 pct. i 4. kvt. 2023.",
         "Ledigheden faldt til to komma ni procent i fjerde kvartal to tusind og treogtyve."},
        {"Huslejen er 8.500 kr. pr. md., bindingsperiode 6 mdr.",
         "Huslejen er otte tusind femhundrede kroner per måned, bindingsperiode seks måneder."},
        {"FCK vandt 3-1 over Brøndby.", "FCK vandt tre et over Brøndby."},
        {"I morgen bliver det mellem -5 og 3 grader.", "I morgen bliver det mellem minus fem og tre grader."},
        {"Ring til os på 33 12 34 56.", "Ring til os på treogtredive tolv fireogtredive seksoghalvtreds."},
        {"Pakken vejer 2,5 kg.", "Pakken vejer to komma fem kilogram."},
        {"I 1800-tallet voksede byen hurtigt.", "I atten hundredetallet voksede byen hurtigt."},
        {"Han blev født den 1. maj 1990.", "Han blev født den første maj nitten hundrede og halvfems."},
        {"Åbent man.-fre. 9-18.", "Åbent mandag til fredag ni til atten."},
        {"Omsætningen steg med 12 mio. kr.", "Omsætningen steg med tolv millioner kroner."},
        {"Hun vandt for 2. gang.", "Hun vandt for anden gang."},
        {"Han løb på 1:23.", "Han løb på et minut og treogtyve sekunder."},
        {"Prisen er 1.250 kr. pr. person.", "Prisen er et tusind tohundrede og halvtreds kroner per person."},
        {"Toget kører kl. 14.05 fra spor 3.", "Toget kører klokken fjorten nul fem fra spor tre."},
        {"Bland 250 g mel med 2 dl mælk og 1 tsk. salt.",
         "Bland tohundrede og halvtreds gram mel med to deciliter mælk og en teskefuld salt."},
        {"Temperaturen falder til -3 grader i nat.", "Temperaturen falder til minus tre grader i nat."},
        {"Mødet holdes den 14. marts 2025 kl. 10.",
         "Mødet holdes den fjortende marts to tusind og femogtyve klokken ti."},
        {"Huslejen stiger med 3,5 pct. fra 1. januar.", "Huslejen stiger med tre komma fem procent fra første januar."},
        {"Bagt ved 180 °C i 45 min.", "Bagt ved et hundrede og firs grader celsius i femogfyrre minutter."},
        {"Vi har åbent man.-fre. 9-17.", "Vi har åbent mandag til fredag ni til sytten."},
        {"Toget til Aarhus kører kl. 13.20 fra spor 4.", "Toget til Aarhus kører klokken tretten tyve fra spor fire."},
        {"Bland 2 dl fløde med 150 g sukker.", "Bland to deciliter fløde med et hundrede og halvtreds gram sukker."},
        {"I morgen bliver det 12 grader og op til 16 °C i Jylland.",
         "I morgen bliver det tolv grader og op til seksten grader celsius i Jylland."},
        {"FC København vandt 3-0 over Brøndby.", "FC København vandt tre nul over Brøndby."},
        {"En kop kaffe koster 35 kr.", "En kop kaffe koster femogtredive kroner."},
        {"Mødet holdes den 4. maj 2024.", "Mødet holdes den fjerde maj to tusind og fireogtyve."},
        {"Ledigheden faldt til 2,9 procent.", "Ledigheden faldt til to komma ni procent."},
        {"Hun blev nr. 2 i løbet.", "Hun blev nummer to i løbet."},
        {"I det 19. århundrede voksede byen.", "I det nittende århundrede voksede byen."},
        {"Ring på 33 12 34 56.", "Ring på treogtredive tolv fireogtredive seksoghalvtreds."},
        {"Pakken vejer 1,5 kg.", "Pakken vejer en komma fem kilogram."},
        {"Billetten koster 120 kr. for voksne og 60 kr. for børn.",
         "Billetten koster et hundrede og tyve kroner for voksne og tres kroner for børn."},
        {"Butikken har åbent kl. 10-18.", "Butikken har åbent klokken ti til atten."},
        {"Prisen stiger med 3,5 % fra 1. januar.", "Prisen stiger med tre komma fem procent fra første januar."},
        {"Han fylder 50 år den 12. juni.", "Han fylder halvtreds år den tolvte juni."},
        {"Temperaturen falder til −4 grader i nat.", "Temperaturen falder til minus fire grader i nat."},
        {"Toget til Aarhus afgår kl. 8.15 fra spor 5.", "Toget til Aarhus afgår klokken otte femten fra spor fem."},
        {"Den 12. marts 2024 åbnede butikken på Vestergade 12.",
         "Den tolvte marts to tusind og fireogtyve åbnede butikken på Vestergade tolv."},
        {"Et kilo æbler koster 24,95 kr., en liter mælk 11 kr.",
         "Et kilo æbler koster fireogtyve kroner og femoghalvfems øre, en liter mælk elleve kroner."},
        {"Ledigheden faldt til 2,8 procent.", "Ledigheden faldt til to komma otte procent."},
        {"I morgen bliver det 18 grader, i nat falder temperaturen til -3 °C.",
         "I morgen bliver det atten grader, i nat falder temperaturen til minus tre grader celsius."},
        {"Tilsæt 2 dl mælk og 1/2 tsk. salt.", "Tilsæt to deciliter mælk og en halv teskefuld salt."},
        {"Mødet holdes den 5. oktober kl. 14.30.", "Mødet holdes den femte oktober klokken fjorten tredive."},
        {"Tårnet er 105 m højt og blev bygget i 1967.",
         "Tårnet er et hundrede og fem meter højt og blev bygget i nitten hundrede og syvogtres."},
        {"Han fylder 50 år den 3. maj.", "Han fylder halvtreds år den tredje maj."},
        {"Billetten koster 450 kr. for voksne.", "Billetten koster firehundrede og halvtreds kroner for voksne."},
        {"Danmark vandt 2-0 over Sverige.", "Danmark vandt to nul over Sverige."},
        {"Renten er 4,5 % p.a.", "Renten er fire komma fem procent om året."},
        {"Læs mere på s. 12-14.", "Læs mere på side tolv til fjorten."},
        {"Christian IV døde i 1648.", "Christian den fjerde døde i seksten hundrede og otteogfyrre."},
        {"Svar senest kl. 16.", "Svar senest klokken seksten."},
        {"Ring på tlf. 70 10 20 30 hverdage kl. 9-16.",
         "Ring på telefon halvfjerds ti tyve tredive hverdage klokken ni til seksten."},
        {"Overskuddet steg med 15 % til 2,3 mia. kr.",
         "Overskuddet steg med femten procent til to komma tre milliarder kroner."},
        {"Brevet blev sendt d. 3. jan. 2024.", "Brevet blev sendt den tredje januar to tusind og fireogtyve."},
        {"Tilsæt 1 spsk. olie og 2 tsk. salt.", "Tilsæt en spiseskefuld olie og to teskefulde salt."},
        {"Bilen koster 250.000 kr.", "Bilen koster tohundrede og halvtreds tusind kroner."},
        {"Prisen er 1.299,- kr.", "Prisen er et tusind tohundrede og nioghalvfems kroner."},
        {"Den 5. juni 2024 er det grundlovsdag.", "Den femte juni to tusind og fireogtyve er det grundlovsdag."},
        {"Et kilo æbler koster 19,95 kr.", "Et kilo æbler koster nitten kroner og femoghalvfems øre."},
        {"Åbent man.-fre. 9-18, lør. 10-14.", "Åbent mandag til fredag ni til atten, lørdag ti til fjorten."},
        {"Adressen er Vestergade 12, 1456 København K.",
         "Adressen er Vestergade tolv, fjorten seksoghalvtreds København K."},
        {"Hun blev nr. 3 i løbet.", "Hun blev nummer tre i løbet."},
        {"Vi har modtaget dit brev af 12. marts 2024.",
         "Vi har modtaget dit brev af tolvte marts to tusind og fireogtyve."},
        {"Bussen kører hvert 15. minut til stationen.", "Bussen kører hvert femtende minut til stationen."},
        {"I det 89. minut kom 1-0.", "I det niogfirsindstyvende minut kom et nul."},
        {"Betal venligst 499 kr. senest den 15. juli.",
         "Betal venligst firehundrede og nioghalvfems kroner senest den femtende juli."},
        {"Udgifterne beløber sig til ca. 2 mio. kr.", "Udgifterne beløber sig til cirka to millioner kroner."},
        {"Tilsæt 3 æg og 2 spsk. sukker.", "Tilsæt tre æg og to spiseskefulde sukker."},
        {"Aftalen udløber den 31.12.2024.", "Aftalen udløber den enogtredivte december to tusind og fireogtyve."},
        {"Vinden blæser 8 m/s fra nordvest.", "Vinden blæser otte meter i sekundet fra nordvest."},
        {"Tilsæt 2 dl fløde og 1 tsk salt.", "Tilsæt to deciliter fløde og en teskefuld salt."},
        {"Toget kører kl. 7.15 fra spor 3.", "Toget kører klokken syv femten fra spor tre."},
        {"FCK vandt 2-1 over Brøndby.", "FCK vandt to et over Brøndby."},
        {"Prisen er 1.299 kr. inkl. moms.", "Prisen er et tusind tohundrede og nioghalvfems kroner inklusive moms."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, ForecastsSchoolsShopsAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Resultatet t(58) = 2,1 og χ²(2) = 8,34.",
         "Resultatet t otteoghalvtreds er lig med to komma et og chi i anden to er lig med otte komma tre fire."},
        {"Inflationen faldt til 2,3 %.", "Inflationen faldt til to komma tre procent."},
        {"Han bor på Vesterbrogade 12, 2. sal.", "Han bor på Vesterbrogade tolv, anden sal."},
        {"Prisen er 49,95 kr. pr. stk.", "Prisen er niogfyrre kroner og femoghalvfems øre per styk."},
        {"Mødet holdes den 12.3.2024 kl. 10.", "Mødet holdes den tolvte marts to tusind og fireogtyve klokken ti."},
        {"Huset kostede 2,5 mio. kr.", "Huset kostede to komma fem millioner kroner."},
        {"Der kom 1.200 tilskuere.", "Der kom tusind tohundrede tilskuere."},
        {"Han er født i 1990'erne.", "Han er født i nittenhalvfemserne."},
        {"Det varer 1½ time.", "Det varer en og en halv time."},
        {"Bussen kører hvert 20. minut.", "Bussen kører hvert tyvende minut."},
        {"Mødet begynder tirsdag d. 14. maj kl. 19.30.",
         "Mødet begynder tirsdag den fjortende maj klokken nitten tredive."},
        {"Huslejen er 8.500 kr. om måneden.", "Huslejen er otte tusind femhundrede kroner om måneden."},
        {"Kom 1 l vand i gryden og tilsæt 2 tsk. salt.", "Kom en liter vand i gryden og tilsæt to teskefulde salt."},
        {"Tag 1-2 tabletter à 500 mg ved feber.", "Tag en til to tabletter à femhundrede milligram ved feber."},
        {"Billetten koster 75,50 kr. pr. person.",
         "Billetten koster femoghalvfjerds kroner og halvtreds øre per person."},
        {"Åbningstider: man.-fre. 9-17.30.", "Åbningstider: mandag til fredag ni til sytten tredive."},
        {"Linje 5A kører hvert 7.-8. minut.", "Linje fem A kører hvert syvende til ottende minut."},
        {"Huset er bygget i 1800-tallet.", "Huset er bygget i atten hundredetallet."},
        {"Ring 112 ved nødstilfælde, ring 114 for politiet.",
         "Ring et et to ved nødstilfælde, ring et et fire for politiet."},
        {"Der var 112 gæster.", "Der var hundrede og tolv gæster."},
        {"Ring til 112 ved ulykker.", "Ring til et et to ved ulykker."},
        {"Flyet SK 1234 til Aalborg er aflyst.", "Flyet SK et to tre fire til Aalborg er aflyst."},
        {"Dit CPR-nr. 010185-1234 står på brevet.",
         "Dit CPR-nr. nul et nul et otte fem et to tre fire står på brevet."},
        {"Lejlighed, 3 vær., 85 m². 1 vær. er ledigt.",
         "Lejlighed, tre værelser, femogfirs kvadratmeter. et værelse er ledigt."},
        {"Tag 1 tablet 3 gange/dag, højst 8 tabletter/døgn.",
         "Tag en tablet tre gange om dagen, højst otte tabletter i døgnet."},
        {"Ved brand skal du ringe 112.", "Ved brand skal du ringe et et to."},
        {"Ring til 12 personer.", "Ring til tolv personer."},
        {"Max. 130 km/t på motorvejen.", "Maks et hundrede og tredive kilometer i timen på motorvejen."},
        {"Forældremødet holdes tirsdag den 14. maj kl. 19.",
         "Forældremødet holdes tirsdag den fjortende maj klokken nitten."},
        {"Din saldo er 12.345,67 kr.", "Din saldo er tolv tusind trehundrede og femogfyrre kroner og syvogtres øre."},
        {"Indhold: 500 g. Bedst før 12.03.2025.",
         "Indhold: femhundrede gram. Bedst før tolvte marts to tusind og femogtyve."},
        {"Huslejen stiger med 2,5 % fra 1. januar.", "Huslejen stiger med to komma fem procent fra første januar."},
        {"Brug fire skruer M6x40 og to M8×120.",
         "Brug fire skruer m seks gange fyrre og to m otte gange hundrede og tyve."},
        {"Hun fik en søn 10-12 år senere.", "Hun fik en søn ti til tolv år senere."},
        {"Åbningstider: man-fre 10-18, lør 10-14, søn 12-16. Min søn 12 år.",
         "Åbningstider: mandag til fredag ti til atten, lørdag ti til fjorten, søndag tolv til seksten. Min søn tolv "
         "år."},
        {"Overfør til IBAN DK50 0040 0440 1162 43 i dag.",
         "Overfør til IBAN D K halvtreds nul nul fire nul nul fire fire nul et et seks to fire tre i dag."},
        {"Objektivet har f/2.8 og f/11, flasken 75 cl.",
         "Objektivet har f to komma otte og f elleve, flasken femoghalvfjerds centiliter."},
        {"Olsen (+0:42) og Hansen +1:05, fra 1/1 til 31/12.",
         "Olsen (plus toogfyrre sekunder) og Hansen plus et minut og fem sekunder, fra første januar til enogtredivte "
         "december."},
        {"Anlægget giver 9.000 kWh/år.", "Anlægget giver ni tusind kilowatt-timer om året."},
        {"Vinen koster 65 kr./glas og 349 kr./flaske.",
         "Vinen koster femogtres kroner per glas og trehundrede og niogfyrre kroner per flaske."},
        {"Hun tabte første sæt 6–7 (3).", "Hun tabte første sæt seks syv (tre)."},
        {"Elkedlen: 230 V~ 50 Hz.", "Elkedlen: tohundrede og tredive volt halvtreds hertz."},
        {"Mærkepladen: 230 V ~ 50 Hz. Tag bus 5 eller 12A, laderen giver 2A.",
         "Mærkepladen: tohundrede og tredive volt halvtreds hertz. Tag bus fem eller tolv a, laderen giver to A."},
        {"Laderen: 100–240 V, 50/60 Hz.",
         "Laderen: hundrede til tohundrede og fyrre volt, halvtreds eller tres hertz."},
        {"Billetter 12 €/6 €, ost 5 €/kg.", "Billetter tolv euro / seks euro, ost fem euro per kilogram."},
        {"Jeg løb 8,4 km i tempo 5:32 /km.",
         "Jeg løb otte komma fire kilometer i tempo fem toogtredive per kilometer."},
        {"Reference: 1234567890, serienummer: SN 4829-3321-77. Løbet på 10 km tog 45:12.",
         "Reference: et to tre fire fem seks syv otte ni nul, serienummer: SN fire otte to ni tre tre to et syv syv. "
         "Løbet på ti kilometer tog femogfyrre minutter og tolv sekunder."},
        {"Timen er i lokale 2.14, prøven i lokale 3.014, og rum 2.500 koster 2.140 kr.",
         "Timen er i lokale to fjorten, prøven i lokale tre nul fjorten, og rum to tusind femhundrede koster to tusind "
         "hundrede og fyrre kroner."},
        {"Opslaget fik 1,2k likes og 3,4M visninger.",
         "Opslaget fik en komma to tusind likes og tre komma fire millioner visninger."},
        {"Skærmen: 2560 × 1440 @ 165 Hz, 16 GB DDR5-5600. Skriv til lars@5.dk.",
         "Skærmen: to tusind femhundrede og tres gange tusind firehundrede og fyrre ved et hundrede og femogtres "
         "hertz, seksten gigabyte d d r fem fem tusind sekshundrede. Skriv til l a r s snabel-a fem punktum d k."},
        {"Skælvet målte M4,5, og zoomen er 1,5×.", "Skælvet målte M fire komma fem, og zoomen er en komma fem gange."},
        {"Odds 5/2 på hjemmesejr.", "Odds fem til to på hjemmesejr."},
        {"Brug 1:10-fortynding.", "Brug en til ti fortynding."},
        {"Jf. s. 12 f. om reglerne.", "jævnfør side tolv og følgende om reglerne."},
        {"Kø ved km 123 på E45.", "Kø ved kilometer hundrede og treogtyve på e femogfyrre."},
        {"Karaktersnittet er 3,7/4,0, anmeldelsen 4,5/5.",
         "Karaktersnittet er tre komma syv ud af fire komma nul, anmeldelsen fire komma fem ud af fem."},
        {"Kø ved km 123, mens km og m står.", "Kø ved kilometer hundrede og treogtyve, mens km og m står."},
        {"Udledningen er 5 ton CO₂e om året.", "Udledningen er fem ton C O to ækvivalenter om året."},
        {"Krav: 3+ års erfaring, 3+ år, 18+.", "Krav: tre eller flere års erfaring, tre eller flere år, atten plus."},
        {"Hukommelse 8/256 GB, cache 1/2 GB.",
         "Hukommelse otte og tohundrede og seksoghalvtreds gigabyte, cache en halv gigabyte."},
        {"Leukocytter 4,5–11,0 × 10⁹/L.",
         "Leukocytter fire komma fem til elleve komma nul gange ti i niende per liter."},
        {"1./2./3. plads, 1./2. klasse.", "første, anden og tredje plads, første og anden klasse."},
        {"Intel Core i7-1360P med 16 GB.", "Intel Core i syv et tre seks nul P med seksten gigabyte."},
        {"Energimærke B, 120 kWh/m² pr. år.",
         "Energimærke B, et hundrede og tyve kilowatt-timer per kvadratmeter per år."},
        {"t = 3,2 × 10⁻⁴ s, c = 3 × 10⁸ m/s, 1,6 × 10⁻¹⁹ C.",
         "t er lig med tre komma to gange ti i minus fjerde sekunder, c er lig med tre gange ti i ottende meter per "
         "sekund, en komma seks gange ti i minus nittende coulomb."},
        {"Han vandt 6–3, 4–6, 7–6 (7–4) og 2–6, 6–4.",
         "Han vandt seks tre, fire seks, syv seks (syv fire) og to seks, seks fire."},
        {"Levering 4–6 uger.", "Levering fire til seks uger."},
        {"Kortet ender på 4821. Prisen ender på 1500 kroner.",
         "Kortet ender på fire otte to et. Prisen ender på tusind femhundrede kroner."},
        {"Toget kører kl. 7.05 fra spor 12, ankomst 9.58, åbent fra 8.30 til 9.45.",
         "Toget kører klokken syv nul fem fra spor tolv, ankomst ni otteoghalvtreds, åbent fra otte tredive til ni "
         "femogfyrre."},
        {"Prisen er fra 1.50 kr til 2.50 kr.",
         "Prisen er fra en krone og halvtreds øre til to kroner og halvtreds øre."},
        {"Ref. JD-2025/14 og sagsnr. AB-12/3/2024.",
         "Ref. J D to tusind og femogtyve skråstreg fjorten og sagsnr. A B tolv skråstreg tre skråstreg to tusind og "
         "fireogtyve."},
        // A launch's countdown says its sign; a tank's name stays a number.
        {"Opsendelse T−10 s, T+30 s og T-34.",
         "Opsendelse T minus ti sekunder, T plus tredive sekunder og T fireogtredive."},
        {"Opsendelse T+00:02:30 og T−01:10:00.",
         "Opsendelse T plus to minutter tredive sekunder og T minus en time ti minutter."},
        // A heading keeps no leading zero, a speed in knots its unit, a standing wave ratio its colon as a ratio.
        {"Kurs 090°, V1 145 kt, SWR 1:1,5.",
         "Kurs halvfems grader, v et et hundrede og femogfyrre knob, SWR et til en komma fem."},
        // A supply's phases before its voltage.
        {"Tilslutning 3~400 V eller 1~230 V.",
         "Tilslutning trefaset firehundrede volt eller enfaset tohundrede og tredive volt."},
        // A steel's grade is no litre; a file's number keeps its slash.
        {"Stål 316L, sag nr. 123/1887.",
         "Stål trehundrede og seksten æl, sag nummer hundrede og treogtyve skråstreg tusind ottehundrede og "
         "syvogfirs."},
        // A leaflet's batch is spelled.
        {"EXP 09/2027, LOT A1234B.", "EXP september to tusind og syvogtyve, LOT a et to tre fire Be."},
        // A count per a span of time keeps its slash as per; units of a leaflet and a launch.
        {"Maks. 8 tabletter/24 h, dosis 0,5 ml/kg, sfære −2,25 dpt.",
         "Maks otte tabletter per fireogtyve timer, dosis nul komma fem milliliter per kilo, sfære minus to komma to "
         "fem dioptrier."},
        {"7,8 km/s, 7.600 kN, skybase 1.200 ft, markedsværdi $1,3 bio.",
         "syv komma otte kilometer i sekundet, syv tusind sekshundrede kilonewton, skybase et tusind tohundrede fod, "
         "markedsværdi en komma tre billioner dollar."},
        // One before a common noun of a leaflet or an invitation is en.
        {"Børn 6–12 år: 5 ml = 1 skefuld, 1 kapsel til 1 gæst.",
         "Børn seks til tolv år: fem milliliter er lig med en skefuld, en kapsel til en gæst."},
        // A runway's letter is no litre.
        {"Landing på RWY 27L.", "Landing på RWY syvogtyve L."},
        // A glued T of an exchange's page counts billions.
        {"Markedsværdi $2T.", "Markedsværdi to billioner dollar."},
        // Dollars with grouping commas and a decimal point, as an exchange writes them.
        {"BTC $67,432.10, ETH $3,120.5.",
         "BTC syvogtres tusind firehundrede og toogtredive dollar og ti cent, ETH tre tusind hundrede og tyve dollar "
         "og "
         "halvtreds cent."},
        // A compass point after the wind is named; Beaufort is read.
        {"Vind NV 8 m/s, 5 Bft.", "Vind nordvest otte meter i sekundet, fem beaufort."},
        // A sight is two numbers, no fraction; a range of two measures reads both.
        {"Visus 20/20, syn 6/6, men 3/4 kop.", "Visus tyve tyve, syn seks seks, men tre fjerdedele kop."},
        {"Frekvens 20 Hz–20 kHz ±3 dB, 20 kg–25 kg, side A4–A5.",
         "Frekvens tyve hertz til tyve kilohertz plus-minus tre decibel, tyve kilogram til femogtyve kilogram, side "
         "A4–A5."},
        // An amount of dollars with its billions or trillions; a blank before bn.
        {"Omsætning $1,3T, $1T, $4B og €2,5 bn, men $5 T-shirts.",
         "Omsætning en komma tre billioner dollar, en billion dollar, fire milliarder dollar og to komma fem "
         "milliarder euro, men fem dollar T-shirts."},
        // A room's number or an aperture that ends the text is no date.
        {"Forelæsning i lokale H 1.05.", "Forelæsning i lokale H et nul fem."},
        {"Forelæsning i lokale 1.05.", "Forelæsning i lokale et nul fem."},
        {"Objektivet åbner til f/1.4.", "Objektivet åbner til f en komma fire."},
        {"Vi ses 1.05.", "Vi ses første maj."},
        // A size between two is no fraction; an original gravity in degrees Plato.
        {"Størrelse 38/40, 12 °P og 1 °P.", "Størrelse otteogtredive fyrre, tolv grader plato og en grad plato."},
        // Alcohol by volume after a percentage is no book's volume.
        {"Alkohol 13,5 % vol., 0,75 l, 12%vol, men se vol. 2.",
         "Alkohol tretten komma fem procent volumen, nul komma syv fem liter, tolv procent volumen, men se bind to."},
        // A video's resolution and frame rate, its chroma subsampling; a ratio stays.
        {"Video i 8K/30p og 1080p/60 med 4:2:2, men 4:2.",
         "Video i otte k tredive p og tusind og firs p tres med fire to to, men fire til to."},
        // Two measures of a sound device over a slash both read.
        {"Følsomhed 89 dB/1 W/1 m, 24 bit/192 kHz.",
         "Følsomhed niogfirs decibel en watt en meter, fireogtyve bit et hundrede og tooghalvfems kilohertz."},
        // Alcohol by volume after a percentage.
        {"Øllet har 4,7 % alk., vinen 12 % alk.",
         "Øllet har fire komma syv procent alkohol, vinen tolv procent alkohol."},
        // A change in percentage points; pages stay.
        {"Marginen faldt −0,3 pp og steg +1 pp.",
         "Marginen faldt minus nul komma tre procentpoint og steg plus et procentpoint."},
        // A lens's aperture, the sentence's point kept.
        {"Objektiv 50 mm f/1.4. Så", "Objektiv halvtreds millimeter f en komma fire. Så"},
        // A standard and its year, no ratio.
        {"ISO 9001:2015-certificeret.", "ISO ni tusind og et, to tusind og femten certificeret."},
        // Lab units with a capital L; a filtration rate per a body's surface.
        {"Hb 135 g/L, CRP < 5 mg/L, eGFR > 90 ml/min/1,73 m².",
         "Hb et hundrede og femogtredive gram per liter, CRP under fem milligram per liter, eGFR over halvfems "
         "milliliter per minut per en komma syv tre kvadratmeter."},
        // A floor of all the floors, no fraction.
        {"Sikkerhedsstop 5 m/3 min, fejlstrømsrelæ 30 mA.",
         "Sikkerhedsstop fem meter, tre minutter, fejlstrømsrelæ tredive milliampere."},
        {"Dæk 37-622, afstand 10-20 km.", "Dæk syvogtredive, sekshundrede og toogtyve, afstand ti til tyve kilometer."},
        {"Kranksæt 50/34, klinger 53/39/30, 3/4.",
         "Kranksæt halvtreds fireogtredive, klinger treoghalvtreds niogtredive tredive, tre fjerdedele."},
        {"Opført 1998, etage 3/5.", "Opført tusind nihundrede og otteoghalvfems, etage tre af fem."},
        // A booking code and a passport's number, no quantities.
        {"Bookingnummer: X7K9PQ, pasnummer 208135679.",
         "Bookingnummer: X syv K ni P Q, pasnummer to nul otte et tre fem seks syv ni."},
        // A span between two clock times.
        {"Levering mellem 10:00–14:00.", "Levering mellem ti nul nul og fjorten nul nul."},
        // A postcode in its pairs.
        {"Adresse: Vesterbrogade 5, 1620 København V.", "Adresse: Vesterbrogade fem, seksten tyve København V."},
        // A bank's registration and account numbers digit by digit.
        {"Registreringsnummer 1234, kontonummer 0012345678.",
         "Registreringsnummer et to tre fire, kontonummer nul nul et to tre fire fem seks syv otte."},
        // Points out of the top and a grade of the 7-step scale.
        {"Eksamen: 54/60 point, karakter 02.", "Eksamen: fireoghalvtreds ud af tres point, karakter nul to."},
        // A tyre's load index and speed letter, no volt.
        {"Dæk 205/55 R16 91V.", "Dæk tohundrede og fem femoghalvtreds R seksten enoghalvfems Ve."},
        // A dose schedule's doses one by one; a reaction's arrow is said, a route's stays.
        {"Dosering: 1–0–1, senere ½-0-½. 2 H₂ + O₂ → 2 H₂O, Oslo → Bergen.",
         "Dosering: en nul en, senere en halv nul en halv. to h to plus o to giver to h to o, Oslo → Bergen."},
        // A life's star and dagger are said before a date or a year; a time signature reads its parts, no slash.
        {"Hans Jensen (* 1890 i Odense, † 1945) spillede i 3/4-takt.",
         "Hans Jensen (født atten hundrede og halvfems i Odense, død nitten hundrede og femogfyrre) spillede i tre "
         "fjerdedels takt."},
        // A number plate is a code; an ion's sign and a unit's minus first power are said.
        {"Nummerplade AB 12 345, ionerne Na⁺ og Cl⁻, 6,022 × 10²³ mol⁻¹.",
         "Nummerplade A B et to tre fire fem, ionerne Na plus og Cl minus, seks komma nul to to gange ti i "
         "treogtyvende per mol."},
        // Basis points, a version's glued v and a span of letters.
        {"Nationalbanken hævede renten med 25 bp, opdater til version v2.14.1, zone A–C.",
         "Nationalbanken hævede renten med femogtyve basispoint, opdater til version to punktum fjorten punktum et, "
         "zone A til C."},
        // A bank's code spelled; a card's masked digits one by one.
        {"Overfør til BIC DABADKKK, køb med kort **** 1234.",
         "Overfør til BIC D A B A D K K K, køb med kort et to tre fire."},
        // A dialled service code, its signs said and its digits one by one.
        {"Tast *100# for saldo.", "Tast stjerne et nul nul firkant for saldo."},
        // A transponder's code, an update's and a build's number digit by digit.
        {"Flyet satte squawk 7700, pc'en fik opdatering KB5034441 og build 22631.4602.",
         "Flyet satte squawk syv syv nul nul, pc'en fik opdatering KB fem nul tre fire fire fire et og build to to "
         "seks tre et punktum fire seks nul to."},
        // Sizes over a slash after str., no fraction.
        {"Jakken findes i str. 38/40, børnebukserne i str. 110/116.",
         "Jakken findes i størrelse otteogtredive fyrre, børnebukserne i størrelse hundrede og ti hundrede og "
         "seksten."},
        // Rates per hectare and per square metre.
        {"Gød med 200 kg/ha og vand med 20 l/m², udbyttet blev 65 hkg/ha.",
         "Gød med tohundrede kilo per hektar og vand med tyve liter per kvadratmeter, udbyttet blev femogtres "
         "hektokilo per hektar."},
        // A latitude and inhabitants per square kilometre.
        {"Byen ligger på 55° n.br. og har 137 indb./km².",
         "Byen ligger på femoghalvtreds grader nordlig bredde og har hundrede og syvogtredive indbyggere per "
         "kvadratkilometer."},
        // VO₂max is a name, its max no letters.
        {"Min VO₂max er 52.", "Min V O to max er tooghalvtreds."},
        // A flight level is a code, digit by digit.
        {"Flyet steg til FL350.", "Flyet steg til f l tre fem nul."},
        // A graphics card's model in two pairs; points of a total; a patch's version.
        {"Med RTX 4070 Ti havde han HP 1.250/2.000 efter patch 14.3 i går.",
         "Med RTX fyrre halvfjerds Ti havde han HP tusind tohundrede og halvtreds ud af to tusind efter patch fjorten "
         "punktum tre i går."},
        // A concrete's class and a wall's passing of heat.
        {"Beton C25/30, U-værdi 0,24 W/(m²K).",
         "Beton C femogtyve tredive, U-værdi nul komma to fire watt per kvadratmeter og kelvin."},
        // A policy's number digit by digit.
        {"Selvrisiko 5.000 kr., policenr. 12-3456789-0.",
         "Selvrisiko fem tusind kroner, policenummer et to tre fire fem seks syv otte ni nul."},
        // An oven's heat and a baking time.
        {"Bages ved 180 °C varmluft i 20–25 min.",
         "Bages ved et hundrede og firs grader celsius varmluft i tyve til femogtyve minutter."},
        // A lone one before a kitchen noun of common gender.
        {"1 knivspids salt og 1 dåse tomater.", "en knivspids salt og en dåse tomater."},
        // A reference's number after its shortened word, digit by digit.
        {"Tiltrædelse 01.04.2027, ref.nr. 2026/0457.",
         "Tiltrædelse første april to tusind og syvogtyve, referencenummer to nul to seks nul fire fem syv."},
        // A work's catalogue and inventory number and its height; an initial stays.
        {"Kat. 56, H. 45 cm, Inv. 1234; brev fra H. Hansen.",
         "katalognummer seksoghalvtreds, højde femogfyrre centimeter, inventarnummer tusind tohundrede og "
         "fireogtredive; brev fra H. Hansen."},
        // Castlings; a score of nil all stays.
        {"Hvid spiller 0-0-0, sort spiller O-O, kampen endte 0-0.",
         "Hvid spiller lang rokade, sort spiller kort rokade, kampen endte nul nul."},
        // A picture of so many, no fraction.
        {"Billede 1/5, batteri 15 %.", "Billede et ud af fem, batteri femten procent."},
        // A receipt's lines.
        {"2 × 19,95 kr. = 39,90 kr., moms 25 % = 46,95 kr.",
         "to gange nitten kroner og femoghalvfems øre er lig med niogtredive kroner og halvfems øre, moms femogtyve "
         "procent er lig med seksogfyrre kroner og femoghalvfems øre."},
        // Two prices of an entry, each read whole; a price per kilogram keeps its slash.
        {"Entré 120 kr./80 kr. for studerende, bananer 19,95 kr./kg.",
         "Entré et hundrede og tyve kroner / firs kroner for studerende, bananer nitten kroner og femoghalvfems øre "
         "per kilogram."},
        // Hours ago, with a shortening point or none.
        {"Slået op for 3 t. siden, svaret kom for 2 t siden.",
         "Slået op for tre timer siden, svaret kom for to timer siden."},
        // An invitation's asking for an answer.
        {"S.u. senest 1.3.", "svar udbedes senest første marts."},
        {"Hvis f(x) = 2x + 3, er f(2) = 7.", "Hvis f af x er lig med to x plus tre, er f af to er lig med syv."},
        {"Løs 2x = 8, tag 2x dagligt.", "Løs to x er lig med otte, tag to gange dagligt."},
        {"Hurtigste omgang på 1:23,456 min.", "Hurtigste omgang på et minut treogtyve komma fire fem seks sekunder."},
        {"Læsning: Joh 3,16 og Matt 5,3-12.", "Læsning: Johannes tre vers seksten og Mattæus fem vers tre til tolv."},
        {"Strikkefasthed: 22 m × 30 p = 10 × 10 cm.",
         "Strikkefasthed: toogtyve masker gange tredive pinde er lig med ti gange ti centimeter."},
        {"Kjole str. 36/38 (40/42).", "Kjole størrelse seksogtredive otteogtredive (fyrre toogfyrre)."},
        {"BMI 24,3 kg/m², papir 80 g/m².",
         "BMI fireogtyve komma tre kilogram per kvadratmeter, papir firs gram per kvadratmeter."},
        {"Et 5.1-anlæg med Bluetooth 5.3 og USB-C.", "Et fem punkt et anlæg med Bluetooth fem punktum tre og USB-C."},
        {"Frekvensområde 20 Hz – 20 kHz.", "Frekvensområde tyve hertz til tyve kilohertz."},
        {"Akvariet har GH 8 °dH, printeren 25 sider/min.",
         "Akvariet har GH otte tyske hårdhedsgrader, printeren femogtyve sider i minuttet."},
        {"Sæson 2, afsnit 5/10 (genudsendelse fra 14.30)",
         "Sæson to, afsnit fem af ti (genudsendelse fra fjorten tredive)"},
        {"pH 5,5, PAO 12M.", "pH fem komma fem, PAO tolv måneder."},
        {"Snedybde dal/top: 45/180 cm.", "Snedybde dal/top: femogfyrre et hundrede og firs centimeter."},
        {"Ruten er graderet 6− og 7a.", "Ruten er graderet seks minus og syv a."},
        {"3-i-1-shampoo til hårtype 3C.", "tre i en shampoo til hårtype tre C."},
        {"38/42 lifte åbne, dosis 1 ml/10 kg legemsvægt.",
         "otteogtredive af toogfyrre lifte åbne, dosis en milliliter per ti kilogram legemsvægt."},
        {"1 oz 999,9 fint guld, 2 oz sølv.", "en unse nihundrede og nioghalvfems komma ni fint guld, to unser sølv."},
        {"Skriftstørrelse 12 pt, energiklasse A+++, centrifugering 1400 omdr./min.",
         "Skriftstørrelse tolv punkt, energiklasse A plus plus plus, centrifugering et tusind firehundrede "
         "omdrejninger i minuttet."},
        {"Diamant 0,25 ct, vandtæt til 10 ATM, støjniveau 47 dB(A).",
         "Diamant nul komma to fem karat, vandtæt til ti atmosfærer, støjniveau syvogfyrre decibel A."},
        {"Resttid 1:25 t, programmet varer 2:00 h og 0:01 t.",
         "Resttid en time og femogtyve minutter, programmet varer to timer og et minut."},
        {"Kogeplade 2,3 kW, beskyttelsesklasse II, Christian II.",
         "Kogeplade to komma tre kilowatt, beskyttelsesklasse to, Christian den anden."},
        {"Kaliber .308 Win. og .300 Win. Mag.",
         "Kaliber trehundrede og otte Winchester og trehundrede Winchester Magnum."},
        {"Uret har en gangreserve på 42 t.", "Uret har en gangreserve på toogfyrre timer."},
        {"Gangreserve 42 t.", "Gangreserve toogfyrre timer."},
        {"Lastbilen vejer 40 t, akseltryk 11,5 t.", "Lastbilen vejer fyrre ton, akseltryk elleve komma fem ton."},
        {"Forhold 1:16, kværnegrad 12.", "Forhold en til seksten, kværnegrad tolv."},
        {"Greb x32010.", "Greb x tre to nul et nul."},
        {"ΔT = 15 K, η = 0,85, F = 2,5 kN.",
         "delta Te er lig med femten kelvin, eta er lig med nul komma otte fem, F er lig med to komma fem kilonewton."},
        {"ADR klasse 3, UN 1203.", "ADR klasse tre, UN et to nul tre."},
        {"Filmen er i 2,39:1 og 24 fps.", "Filmen er i to komma tre ni til et og fireogtyve fps."},
        {"Fredningstiden er 1.3.–15.6.", "Fredningstiden er første marts til femtende juni."},
        {"Te 3 g/200 ml, 3–4 min.", "Te tre gram per tohundrede milliliter, tre til fire minutter."},
        {"Sangen starter med Cmaj7 og Am/G, så F♯m og D♭.",
         "Sangen starter med C maj syv og A-mol over G, så Fis-mol og Des."},
        {"ρ = 1000 kg/m³, PLA 210 °C ved 60 mm/s.",
         "rho er lig med et tusind kilogram per kubikmeter, PLA tohundrede og ti grader celsius ved tres millimeter i "
         "sekundet."},
        {"Stue 214, seng 2, O₂ 4 l/min.", "Stue tohundrede og fjorten, seng to, o to fire liter i minuttet."},
    };
    textnorm_test::check(cases, "da");
}

TEST(DaSentences, SkyChessTrainingLabAndRegisters) {
    const std::pair<const char *, const char *> cases[] = {
        // A sky position's hours and its signed angle, a chess move alone.
        {"RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "RA fem timer femogtredive minutter sytten sekunder, Dec minus fem grader treogtyve minutter otteogtyve "
         "sekunder."},
        {"Tiden var 2h 05m 09s, før 1h 1m.", "Tiden var to timer fem minutter ni sekunder, før en time et minut."},
        {"Med Dxd7+ var partiet afgjort.", "Med dronning slår d syv skak var partiet afgjort."},
        // A repetition's pace, chainrings, a round of the rounds, lab and training units.
        {"Dagens pas: 5×1000 m @ 3:45 med 2 min pause.",
         "Dagens pas: fem gange et tusind meter på tre femogfyrre med to minutter pause."},
        {"Kadence 90 rpm, gearing 52/36 foran.",
         "Kadence halvfems omdrejninger i minuttet, gearing tooghalvtreds seksogtredive foran."},
        {"Efter runde 5/9 fører hun.", "Efter runde fem ud af ni fører hun."},
        {"Lysebufferen indeholder 2 mM EDTA, FTP'en er 4,2 W/kg.",
         "Lysebufferen indeholder to millimolær EDTA, FTP'en er fire komma to watt per kilo."},
        // A register's lives, marriages and leaves.
        {"Han blev f. 1823 i Aarhus og d. 1901 i København.",
         "Han blev født atten hundrede og treogtyve i Aarhus og død nitten hundrede og et i København."},
        {"Karen Hansdatter ⚭ 1870 med Peder Nielsen.",
         "Karen Hansdatter gift atten hundrede og halvfjerds med Peder Nielsen."},
        {"Indførslen står på fol. 12r i kirkebogen.", "Indførslen står på folio tolv recto i kirkebogen."},
    };
    textnorm_test::check(cases, "da");
}

}  // namespace
