// Swedish text through the C interface.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using textnorm_test::check;

TEST(SvText, IsSupported) {
    EXPECT_TRUE(talvex_textnorm_supported("sv", 2));
}

TEST(SvText, NewsParagraph) {
    EXPECT_EQ(textnorm_test::normalize(
                  "Den 3 maj 2021 steg priset till 18,50 kr. Enligt SCB var 2,5 miljoner kr avsatta och 15% av de "
                  "1 250 platserna sålda. Tåget på den 120 km långa sträckan kommer kl. 14.30. Läs mer på "
                  "www.posten.se eller skriv till info@posten.se.",
                  "sv"),
              "Den tredje maj tjugotjugoett steg priset till arton kronor femtio öre. Enligt SCB var två komma fem "
              "miljoner kronor avsatta och femton procent av de tusen tvåhundrafemtio platserna sålda. Tåget på den "
              "hundratjugo kilometer långa sträckan kommer klockan fjorton trettio. Läs mer på w w w punkt posten "
              "punkt s e eller skriv till i n f o snabel-a posten punkt s e.");
}

TEST(SvText, CardinalsRangesAndSerials) {
    const std::pair<const char *, const char *> cases[] = {
        {"Jag har 5 katter.", "Jag har fem katter."},
        {"Det bor 2 024 personer här", "Det bor tvåtusen tjugofyra personer här"},
        {"Det bor 1.234.567 personer här",
         "Det bor en miljon tvåhundratrettiofyratusen femhundrasextiosju personer här"},
        {"Det var 21 000 i kön", "Det var tjugoetttusen i kön"},
        {"Det var 1 000 000 i kön", "Det var en miljon i kön"},
        {"Det var 2 500 000 i kön", "Det var två miljoner femhundratusen i kön"},
        {"Koden är 007", "Koden är noll noll sju"},
        {"Det var -7 grader", "Det var minus sju grader"},
        {"Mellan 5-10 personer", "Mellan fem till tio personer"},
        {"Mellan 1 000–2 000 personer", "Mellan tusen till tvåtusen personer"},
        {"Från 5--3", "Från fem till minus tre"},
        {"Ett A4 och COVID-19", "Ett A fyra och COVID nitton"},
        {"Sedan 10^3 och x^-2", "Sedan tio upphöjt till tre och x upphöjt till minus två"},
        {"Det gäller 5 − 3 = 2 och 7 - 2 = 5.", "Det gäller fem minus tre är två och sju minus två är fem."},
        {"Det gäller 10 – 3 = 7 och 2,5 – 1,5 = 1, men 5 – 10 km.",
         "Det gäller tio minus tre är lika med sju och två komma fem minus ett komma fem är lika med ett, men fem "
         "till tio kilometer."},
        {"Han räknar 10–3=7 och 2,5–1,5=1, men 1914–1918.",
         "Han räknar tio minus tre är lika med sju och två komma fem minus ett komma fem är lika med ett, men "
         "nittonfjorton till nittonarton."},
        // A slash between blanks divides in an equation, else it stays a fraction's.
        {"Det gäller 10 / 2 = 5, men 1 / 2 av alla.",
         "Det gäller tio delat med två är lika med fem, men en halv av alla."},
        {"Einstein skrev E=mc² och E = mc³.",
         "Einstein skrev E är lika med m c i kvadrat och E är lika med m c i kubik."},
        // A fraction after a sign is a term of the sum, and a day past its month a date.
        {"Räkna 3/4 + 1/4 = 1 och 12/3 = 4.",
         "Räkna tre fjärdedelar plus en fjärdedel är lika med ett och tolv delat med tre är fyra."},
        {"6/4 + 1 = 2,5 men möte 12/3.", "sex fjärdedelar plus ett är lika med två komma fem men möte tolfte mars."},
        {"2 nätter från 12/3 till 14/3, vi ses 5/2.",
         "två nätter från tolfte mars till fjortonde mars, vi ses femte februari."},
    };
    check(cases, "sv");
}

TEST(SvText, ScoresRunningDown) {
    const std::pair<const char *, const char *> cases[] = {
        {"Sverige vann med 3-0.", "Sverige vann med tre noll."},
        {"Det slutade 2–1 till AIK.", "Det slutade två ett till AIK."},
        {"Matchen slutade 1-1.", "Matchen slutade ett ett."},
        // After a verb of the result a rising pair is a score too, but not before what it counts.
        {"Malmö FF förlorade med 0–2 mot AIK.", "Malmö FF förlorade med noll två mot AIK."},
        {"Djurgården vann 1–2 borta.", "Djurgården vann ett två borta."},
        {"De förlorade 2–3 matcher.", "De förlorade två till tre matcher."},
        {"Det stod 2:1 i paus.", "Det stod två ett i paus."},
        {"Mellan 5-10 personer", "Mellan fem till tio personer"},
        {"Åren 1914-1918.", "Åren nittonfjorton till nittonarton."},
    };
    check(cases, "sv");
}

// After den a day and a month with a slash are a date, not a fraction.
TEST(SvText, DayAndMonthWithASlashAfterDen) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 29/12 är jag inte hemma.", "Den tjugonionde december är jag inte hemma."},
        {"Svara senast den 5/1.", "Svara senast den femte januari."},
        {"Vi ses den 3/4 kl. 10.", "Vi ses den tredje april klockan tio."},
        {"Ge mig 3/4 av kakan.", "Ge mig tre fjärdedelar av kakan."},
        {"Tempo ♩ = 120.", "Tempo fjärdedelsnot är lika med hundratjugo."},
        // Without den 24/7 is round the clock.
        {"Vi har öppet 24/7, men inte den 24/7.", "Vi har öppet tjugofyra sju, men inte den tjugofjärde juli."},
    };
    check(cases, "sv");
}

// The full stop of a unit before a small letter is the abbreviation's; before a capital or at
// the end it ends the sentence.
TEST(SvText, UnitAbbreviationPoint) {
    const std::pair<const char *, const char *> cases[] = {
        {"Grädda 25 min. i ugnen.", "Grädda tjugofem minuter i ugnen."},
        {"Vikt 3 kg. och mer", "Vikt tre kilogram och mer"},
        {"Grädda i 25 min.", "Grädda i tjugofem minuter."},
        {"Kör 5 km. Sedan vila.", "Kör fem kilometer. Sedan vila."},
        {"Om x ≠ 0", "Om x skilt från noll"},
        {"Om a ≠ b är π ≈ 3,14", "Om a skilt från b är pi ungefär tre komma fjorton"},
        // A sign has no point of its own: the point after ‰ is the sentence's.
        {"Halten var 0,8 ‰. Gränsen är 0,2‰, inte 0,5 ‰!",
         "Halten var noll komma åtta promille. Gränsen är noll komma två promille, inte noll komma fem promille!"},
    };
    check(cases, "sv");
}

TEST(SvText, Ordinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Hon kom 3:e och han 21:a i loppet", "Hon kom tredje och han tjugoförsta i loppet"},
        // From 3:a on the place is its noun; 1:a and 2:a stay ordinals.
        {"Han kom 3:a. Hon blev 10:a, jag 2:a.", "Han kom trea. Hon blev tia, jag andra."},
        {"Den 3. i ordningen", "Den tredje i ordningen"},
        {"Se 5 kap om detta", "Se femte kapitlet om detta"},
        {"Se 5 kapitlet om detta", "Se femte kapitlet om detta"},
        {"Han kom 12:e av 101", "Han kom tolfte av hundraett"},
        // 1:e and 2:e are förste and andre.
        {"Hon är 1:e sekreterare och han 2:e vice ordförande, 22:e i ordningen",
         "Hon är förste sekreterare och han andre vice ordförande, tjugoandre i ordningen"},
    };
    check(cases, "sv");
}

TEST(SvText, DecimalsAndScaledNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Det är 1,5 liter", "Det är ett komma fem liter"},
        {"Det är -1,5 grader", "Det är minus ett komma fem grader"},
        {"Det är 0,5 liter", "Det är noll komma fem liter"},
        {"Det var 2,5 miljoner", "Det var två komma fem miljoner"},
        {"Det var 1,5 tusen", "Det var ett komma fem tusen"},
        {"Det var 1 miljon", "Det var en miljon"},
        {"Det var 3 md", "Det var tre miljarder"},
        {"Det var 2 million", "Det var två miljoner"},
        {"Priset steg 12,30 procent", "Priset steg tolv komma trettio procent"},
        {"Priset steg 25.30 procent", "Priset steg tjugofem komma trettio procent"},
        {"Talet 3,14159 är känt", "Talet tre komma ett fyra ett fem nio är känt"},
        {"Det är 0,050 gram", "Det är noll komma noll fem noll gram"},
    };
    check(cases, "sv");
}

TEST(SvText, Fractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Det är 3/4 av alla", "Det är tre fjärdedelar av alla"},
        {"Det är 3 / 4 av alla", "Det är tre fjärdedelar av alla"},
        {"Det är 2/3 av alla", "Det är två tredjedelar av alla"},
        {"Det är 1/3 av alla", "Det är en tredjedel av alla"},
        {"En fjärdedel är 1/4.", "En fjärdedel är en fjärdedel."},
        {"Det är 7/10 av alla", "Det är sju tiondelar av alla"},
        {"Det är 3/100 av alla", "Det är tre hundradelar av alla"},
        {"Det är ½ liter", "Det är en halv liter"},
        // The whole part agrees with the noun; a neuter noun takes ett halvt.
        {"Det tog 1 1/2 timme", "Det tog en och en halv timme"},
        {"Det tog 2½ timme", "Det tog två och en halv timme"},
        {"Det tog 1 1/2 år, sedan ½ år och 2 1/2 dygn",
         "Det tog ett och ett halvt år, sedan ett halvt år och två och ett halvt dygn"},
        {"Ta 1 1/2 dl mjölk och 1 1/2 kg mjöl",
         "Ta en och en halv deciliter mjölk och ett och ett halvt kilogram mjöl"},
        {"Svaret är 1 1/2 årligen", "Svaret är en och en halv årligen"},
        // A part of one unit takes the singular.
        {"Ta ½ tsk salt och 3/4 tsk peppar", "Ta en halv tesked salt och tre fjärdedelar tesked peppar"},
        {"Ta 1½ msk socker och 2½ msk mjöl", "Ta en och en halv matsked socker och två och en halv matskedar mjöl"},
        {"Tillsätt 1 krm salt och 2 krm peppar", "Tillsätt ett kryddmått salt och två kryddmått peppar"},
        {"Det var -3/10 av alla", "Det var minus tre tiondelar av alla"},
        // A decimal over a whole number is a rating.
        {"Betyg 4,5/5 och 7,25/10", "Betyg fyra komma fem av fem och sju komma tjugofem av tio"},
        {"CVSS 9.8/10 och 4.5/5", "CVSS nio komma åtta av tio och fyra komma fem av fem"},
        // So is a whole mark after the word for it.
        {"Filmen fick betyg 10/10, betyget: 9/10.", "Filmen fick betyg tio av tio, betyget: nio av tio."},
        {"Varv 52/57.", "Varv femtiotvå av femtiosju."},
        // An ordinal grouped by a blank.
        {"Service var 1 500:e mil eller var 12:e månad.", "Service var tusen femhundrade mil eller var tolfte månad."},
        // A lap time in thousandths.
        {"Varvtid 1:32.456.", "Varvtid en minut trettiotvå komma fyrahundrafemtiosex sekunder."},
        {"Kebnekaise är 2 097 m ö.h., ring 020-123 456, ankn. 204.",
         "Kebnekaise är tvåtusen nittiosju meter över havet, ring noll två noll hundratjugotre fyrahundrafemtiosex, "
         "anknytning tvåhundrafyra."},
    };
    check(cases, "sv");
}

TEST(SvText, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"Det kostar 100 kr idag", "Det kostar hundra kronor idag"},
        {"Det kostar kr 100 idag", "Det kostar hundra kronor idag"},
        {"SEK -45,99 kortköp", "minus fyrtiofem kronor nittionio öre kortköp"},
        {"Det kostar 1 kr idag", "Det kostar en krona idag"},
        // A price tag's :- is kronor.
        {"Tröjan kostar 99:-, byxorna 1 299:-.",
         "Tröjan kostar nittionio kronor, byxorna tusen tvåhundranittionio kronor."},
        {"Det kostar 1:- styck", "Det kostar en krona styck"},
        {"Det kostade kr 250:-. Sedan SEK 1 500:-!",
         "Det kostade tvåhundrafemtio kronor. Sedan tusen femhundra kronor!"},
        {"Det kostar 1 £ idag", "Det kostar ett pund idag"},
        {"Det kostar 1 GBP idag", "Det kostar ett brittiskt pund idag"},
        {"Det kostar 2 GBP idag", "Det kostar två brittiska pund idag"},
        {"Det kostar 5 kronor idag", "Det kostar fem kronor idag"},
        {"Det kostar 5 DKK idag", "Det kostar fem danska kronor idag"},
        {"Det kostar 1 SEK idag", "Det kostar en krona idag"},
        {"Det kostar 1 500 SEK idag", "Det kostar tusen femhundra kronor idag"},
        {"Vinsten var 5,3 mdr kr i år", "Vinsten var fem komma tre miljarder kronor i år"},
        {"Vinsten var 2 mdr kronor i år", "Vinsten var två miljarder kronor i år"},
        {"Det kostar 5,50 kr idag", "Det kostar fem kronor femtio öre idag"},
        {"Det kostar 5,05 kr idag", "Det kostar fem kronor fem öre idag"},
        {"Det kostar 1,50 kr idag", "Det kostar en krona femtio öre idag"},
        {"Det kostar 1,01 $ idag", "Det kostar en dollar en cent idag"},
        {"Det kostar 5,- kr idag", "Det kostar fem kronor idag"},
        {"Det kostar 5,00 kr idag", "Det kostar fem kronor idag"},
        {"Det kostar kr 5,50 idag", "Det kostar fem kronor femtio öre idag"},
        {"Det kostar kr 0,50 idag", "Det kostar femtio öre idag"},
        {"Det kostar $.99 idag", "Det kostar nittionio cent idag"},
        {"Det kostar -5 kr idag", "Det kostar minus fem kronor idag"},
        {"Det kostar 5k kr idag", "Det kostar femtusen kronor idag"},
        {"Det kostar 2M kr idag", "Det kostar två miljoner kronor idag"},
        {"Det kostar 1M kr idag", "Det kostar en miljon kronor idag"},
        {"Det kostar 1,5M kr idag", "Det kostar en komma fem miljoner kronor idag"},
        {"Det kostar €2bn, resten $3m och $1m.",
         "Det kostar två miljarder euro, resten tre miljoner dollar och en miljon dollar."},
        {"Det kostar 3 miljoner kronor idag", "Det kostar tre miljoner kronor idag"},
        {"Det kostar 1 000 000 kr idag", "Det kostar en miljon kronor idag"},
        {"Det kostar 50¢ idag", "Det kostar femtio cent idag"},
        {"Det kostar 100 kr/st idag", "Det kostar hundra kronor per styck idag"},
        {"Det kostar 100 kr /st idag", "Det kostar hundra kronor per styck idag"},
        {"Det kostar $100–$200 idag", "Det kostar hundra dollar till tvåhundra dollar idag"},
        {"Det kostar $100–£200 idag", "Det kostar hundra dollar till tvåhundra pund idag"},
        {"Det kostar 100–200 kr idag", "Det kostar hundra till tvåhundra kronor idag"},
        {"Det kostar 100 - 200 kr idag", "Det kostar hundra till tvåhundra kronor idag"},
        {"Det kostar 100–200,- kr idag", "Det kostar hundra till tvåhundra kronor idag"},
    };
    check(cases, "sv");
}

TEST(SvText, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"Vägen är 5 km lång", "Vägen är fem kilometer lång"},
        {"Vägen är 1 km lång", "Vägen är en kilometer lång"},
        {"Vägen är 5\u00A0km lång", "Vägen är fem kilometer lång"},
        {"Vägen är 5 KM lång", "Vägen är fem kilometer lång"},
        {"Olyckan skedde vid km 45, 3 km söderut.", "Olyckan skedde vid kilometer fyrtiofem, tre kilometer söderut."},
        {"Paketet väger 1 kg nu", "Paketet väger ett kilogram nu"},
        {"Det tog 1 h nu", "Det tog en timme nu"},
        {"Det tog 5 h nu", "Det tog fem timmar nu"},
        {"Det tog 5 sek nu", "Det tog fem sekunder nu"},
        {"Det tog 2,5 h nu", "Det tog två komma fem timmar nu"},
        // The m after hours written with h counts minutes.
        {"Restid 2h 15m, sedan 1 h 1 m och 15 m till",
         "Restid två timmar femton minuter, sedan en timme en minut och femton meter till"},
        {"Det tog 1,5 h nu", "Det tog en komma fem timmar nu"},
        {"Det var 1.5 kg nu", "Det var ett komma fem kilogram nu"},
        {"Farten var 100 km/h nu", "Farten var hundra kilometer per timme nu"},
        // A mile is an English one, no Swedish mil of ten kilometres.
        {"I USA 60 mph, 1 mph eller 26 mi",
         "I USA sextio engelska mil per timme, en engelsk mil per timme eller tjugosex engelska mil"},
        {"Farten var 100 km / h nu", "Farten var hundra kilometer per timme nu"},
        {"Det är 20 °C ute", "Det är tjugo celsiusgrader ute"},
        {"Det är -5 °C ute", "Det är minus fem celsiusgrader ute"},
        {"Det är −2,5 °C ute", "Det är minus två komma fem celsiusgrader ute"},
        {"Ytan är 5 m² stor", "Ytan är fem kvadratmeter stor"},
        {"Det var 15% fler", "Det var femton procent fler"},
        {"Vi köpte 5 st. äpplen", "Vi köpte fem stycken äpplen"},
        {"Det var 2½ kg mjöl", "Det var två och ett halvt kilogram mjöl"},
        {"Det var 5 tusen km", "Det var fem tusen kilometer"},
        {"Det var 1,5 miljoner m³", "Det var en komma fem miljoner kubikmeter"},
        {"Priset var 5/h nu", "Priset var fem per timme nu"},
        {"Det är 5–10 km dit", "Det är fem till tio kilometer dit"},
        {"Det är 5 – 10 km dit", "Det är fem till tio kilometer dit"},
        {"Det var -5 – -3 °C ute", "Det var minus fem till minus tre celsiusgrader ute"},
        // A prime after a match's minute is the minute; after degrees it stays an angle's.
        {"Mål (67′), 45°30′ N.", "Mål (sextiosjunde minuten), fyrtiofem grader trettio minuter nord."},
        {"Gult kort (34'), han är 6' lång.", "Gult kort (trettiofjärde minuten), han är sex ' lång."},
        // An ellipsis between two numbers is a range; a count of them stays.
        {"I morgon −3…+5 °C, dosen 0,5...1,5 mg, räkna 1…2…3",
         "I morgon minus tre till plus fem celsiusgrader, dosen noll komma fem till ett komma fem milligram, räkna "
         "ett… "
         "två… tre"},
        {"Det väger 1–2 kg", "Det väger ett till två kilogram"},
        {"Det är 1–2 km dit", "Det är en till två kilometer dit"},
        {"Det är 5–10,5 km dit", "Det är fem till tio komma fem kilometer dit"},
        {"Det är 5–1 000 m dit", "Det är fem till tusen meter dit"},
        {"Priset per km är lågt", "Priset per kilometer är lågt"},
        {"Priset /km är lågt", "Priset per kilometer är lågt"},
        {"Lyssna på 104,7FM nu", "Lyssna på hundrafyra komma sju FM nu"},
        {"Det är 2,5x så stort", "Det är två komma fem gånger så stort"},
        {"Det föll med 9,81 m/s² nu", "Det föll med nio komma åttioett meter per sekundkvadrat nu"},
        {"Video i 4K och 8K", "Video i fyra K och åtta K"},
        {"Den väger 1 t, lastar 1,5 t och sänder 100 Mbit/s",
         "Den väger ett ton, lastar ett komma fem ton och sänder hundra megabit per sekund"},
        {"Felkod 0x80070005 och 0xFF", "Felkod noll x åtta noll noll sju noll noll noll fem och noll x F F"},
        {"Kundnummer 123456789, försäkringsnummer: 1234 5678",
         "Kundnummer ett två tre fyra fem sex sju åtta nio, försäkringsnummer: ett två tre fyra fem sex sju åtta"},
        // A sign before a number: plus, about, and the signs of comparison.
        {"I morgon +5 °C och i natt -3 °C.", "I morgon plus fem celsiusgrader och i natt minus tre celsiusgrader."},
        {"Det är ≈ 3 meter och < 10 kg", "Det är ungefär tre meter och mindre än tio kilogram"},
        {"Från ≥ 18 år, värden ≤ 5 och > 20 grader",
         "Från större än eller lika med arton år, värden mindre än eller lika med fem och mer än tjugo grader"},
        {"Ring +46 70 123 45 67 nu.", "Ring plus fyrtiosex sjuttio, hundratjugotre fyrtiofem sextiosju nu."},
        {"Jag kan C++ och a < b", "Jag kan C++ och a < b"},
    };
    check(cases, "sv");
}

TEST(SvText, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 3 maj 2024 kom han", "Den tredje maj tjugotjugofyra kom han"},
        {"Den 3 maj, 2024 kom han", "Den tredje maj tjugotjugofyra kom han"},
        {"Den 3:e maj kom han", "Den tredje maj kom han"},
        {"Den 1:a maj kom han", "Den första maj kom han"},
        {"Den 3. maj kom han", "Den tredje maj kom han"},
        {"Den tredje maj kom han", "Den tredje maj kom han"},
        {"På 1990-talet kom han", "På nittonnittiotalet kom han"},
        {"På 1980s kom han", "På nittonåttiotalet kom han"},
        {"På 00-talet kom han", "På hundratalet kom han"},
        {"Det var 44 f.Kr. då", "Det var fyrtiofyra före Kristus då"},
        {"Det var 500 BC då", "Det var femhundra före Kristus då"},
        {"Den 2024-05-03 kom han", "Den tredje maj tjugotjugofyra kom han"},
        // An en dash between two dates is till.
        {"Perioden 2024-01-01–2024-03-31, 1-3-2024 – 5-3-2024.",
         "Perioden första januari tjugotjugofyra till trettioförsta mars tjugotjugofyra, första mars tjugotjugofyra "
         "till femte mars tjugotjugofyra."},
        {"Period 1.1. – 31.3.2024 och 1.4.2024–30.6.2024, ej 1.2.3-4.5.6.",
         "Period första januari till trettioförsta mars tjugotjugofyra och första april tjugotjugofyra till "
         "trettionde juni tjugotjugofyra, ej ett punkt två punkt tre fyra punkt fem punkt sex."},
        {"Den 31.12.1999 kom han", "Den trettioförsta december nittonnittionio kom han"},
        {"Den 3/5/1905 kom han", "Den tredje maj nittonhundrafem kom han"},
        {"Han är en majestät", "Han är en majestät"},
        {"Från den 15 mars till den 20 april.", "Från den femtonde mars till den tjugonde april."},
        {"Han kom den 3 juni. Sedan gick han", "Han kom den tredje juni. Sedan gick han"},
        {"Den 3 mar. 2020 kom han", "Den tredje mars tjugotjugo kom han"},
        {"Den 1 januari 2000 kom han", "Den första januari tvåtusen kom han"},
        {"Den 1 januari 2005 kom han", "Den första januari tvåtusenfem kom han"},
        {"Den 2009-03-04 kom han", "Den fjärde mars tvåtusennio kom han"},
        {"Under 2000-talet kom han", "Under tvåtusentalet kom han"},
        // A range of days before the month.
        {"Mässan är 12–15 mars.", "Mässan är tolfte till femtonde mars."},
        {"Den 3-5 maj 2026 kom han", "Den tredje till femte maj tjugotjugosex kom han"},
        {"Sidorna 12-15 i boken", "Sidorna tolv till femton i boken"},
        // A year after a word that names one; elsewhere four digits keep their value.
        {"Han föddes 1985 och bor sedan 2005 i Lund.", "Han föddes nittonåttiofem och bor sedan tvåtusenfem i Lund."},
        {"Huset byggdes 1967, föreningen grundades 1921 och kyrkan invigdes 1856.",
         "Huset byggdes nittonsextiosju, föreningen grundades nittontjugoett och kyrkan invigdes artonfemtiosex."},
        {"Under året 1999 kostade det 1985 kr.",
         "Under året nittonnittionio kostade det tusen niohundraåttiofem kronor."},
        // Ten hundreds keep their hundra.
        {"Det var år 1066, inte år 1966.", "Det var år tiohundrasextiosex, inte år nittonsextiosex."},
    };
    check(cases, "sv");
}

// Two years joined by a dash or a slash are said as years; other numbers keep their value.
TEST(SvText, YearSpans) {
    const std::pair<const char *, const char *> cases[] = {
        {"Åren 1914-1918 var svåra.", "Åren nittonfjorton till nittonarton var svåra."},
        // Years with a dash between blanks; counts keep the dash.
        {"Från 1990 \u2013 2000, 1749 - 1832 och 15 \u2013 20 personer",
         "Från nittonnittio till tvåtusen, sjuttonfyrtionio till artontrettiotvå och femton \u2013 tjugo personer"},
        // The first of two decades that share their ending.
        {"Under 1920- och 30-talen, inte 1960- eller 70-talet",
         "Under nittontjugo och trettiotalen, inte nittonsextio eller sjuttiotalet"},
        {"Under 2010–2020 växte staden", "Under tjugotio till tjugotjugo växte staden"},
        {"Under räkenskapsåret 2023/24 ökade omsättningen.",
         "Under räkenskapsåret tjugotjugotre tjugofyra ökade omsättningen."},
        {"Mellan 1000-2000 personer", "Mellan tusen till tvåtusen personer"},
        {"Från 2020-1990 baklänges", "Från tvåtusen tjugo till tusen niohundranittio baklänges"},
        {"Det är 2023/25 av alla", "Det är tvåtusen tjugotre tjugofemtedelar av alla"},
    };
    check(cases, "sv");
}

TEST(SvText, ClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Vi ses 14:30 idag", "Vi ses fjorton trettio idag"},
        {"Vi ses 14.30 idag", "Vi ses fjorton trettio idag"},
        {"Vi ses kl. 14.30 idag", "Vi ses klockan fjorton trettio idag"},
        {"Vi ses 14:00 idag", "Vi ses fjorton idag"},
        {"Vi ses 0.30 idag", "Vi ses noll trettio idag"},
        {"Vi ses kl. 9 idag", "Vi ses klockan nio idag"},
        // Minutes and seconds below ten are read with their zero.
        {"Nu är klockan är 14.05", "Nu är klockan är fjorton noll fem"},
        {"Klockan är 14:05, vi ses kl. 9.05", "Klockan är fjorton noll fem, vi ses klockan nio noll fem"},
        {"Vi ses kl. 14:30:05 och klockan 0605", "Vi ses klockan fjorton trettio noll fem och klockan sex noll fem"},
        {"Vi ses 14:30:05 och klockan 0605", "Vi ses fjorton trettio noll fem och klockan sex noll fem"},
        // Bare hours, minutes and seconds are a time taken when the hours are one digit; a clock
        // word or a zone keeps the clock.
        {"Vi ses 14:30:15 idag", "Vi ses fjorton trettio femton idag"},
        {"Han sprang på 2:01:09 i Berlin", "Han sprang på två timmar en minut och nio sekunder i Berlin"},
        {"Loppet tog 1:23:45.", "Loppet tog en timme tjugotre minuter och fyrtiofem sekunder."},
        // Minutes and seconds with a fraction are a race time.
        {"Han sprang 1:23,45 och hon 27:43,35 min, sist 0:58,3.",
         "Han sprang en minut och tjugotre komma fyrtiofem sekunder och hon tjugosju minuter och fyrtiotre komma "
         "trettiofem sekunder, sist femtioåtta komma tre sekunder."},
        {"Kamera 50 MP och 1 MP; han vann med +0:45.",
         "Kamera femtio megapixel och en megapixel; han vann med plus fyrtiofem sekunder."},
        {"Vinnaren sprang på 2:08:35,2, tvåan på 1:02:03.4.",
         "Vinnaren sprang på två timmar åtta minuter och trettiofem komma två sekunder, tvåan på en timme två minuter "
         "och "
         "tre komma fyra sekunder."},
        {"Hon sprang 5000 m på 14.32,5, tvåa på 1.05,32 och kl. 14.32 var det slut.",
         "Hon sprang femtusen meter på fjorton minuter och trettiotvå komma fem sekunder, tvåa på en minut och fem "
         "komma trettiotvå sekunder och klockan fjorton trettiotvå var det slut."},
        // Without a fraction only after a verb of running or swimming or a word for the time.
        {"Hon sprang på 1:23, han simmade 2:05 och kl. 1:23 sov han.",
         "Hon sprang på en minut och tjugotre sekunder, han simmade två minuter och fem sekunder och klockan ett "
         "tjugotre sov han."},
        {"Han sprang 1:23, hon 1:25.",
         "Han sprang en minut och tjugotre sekunder, hon en minut och tjugofem sekunder."},
        {"Klockan 14:30:15 idag", "Klockan fjorton trettio femton idag"},
        // After a clock word the seconds take their tenths.
        {"Det hände kl. 12:30:15,5 igår, Klockan 09:05:03,25 idag.",
         "Det hände klockan tolv trettio femton komma fem igår, Klockan nio noll fem noll tre komma tjugofem idag."},
        {"Vi ses 14:30:15 CET idag", "Vi ses fjorton trettio femton c e t idag"},
        // Hours and minutes marked with h are a time taken.
        {"Det tog 2h30 i går", "Det tog två timmar och trettio minuter i går"},
        {"Det tog 1:30 h, 2:00 h och 1:01h",
         "Det tog en timme och trettio minuter, två timmar och en timme och en minut"},
        {"Kod 2h3 och 12h75", "Kod två h tre och tolv h sjuttiofem"},
        // Minutes and seconds with their marks, from twelve seconds or with a zero; 5'11" may be
        // feet and inches.
        {"Han sprang 3'45\" och 1'30\", sist 2′05″ och 1'01\"",
         "Han sprang tre minuter fyrtiofem sekunder och en minut trettio sekunder, sist två minuter fem sekunder och "
         "en minut en sekund"},
        {"Han är 5'11\" lång", "Han är fem'elva tum lång"},
        {"Vi ses kl. 14.30.15 idag", "Vi ses klockan fjorton trettio femton idag"},
        {"Vi ses 3 pm idag", "Vi ses tre eftermiddag idag"},
        {"Vi ses 3pm idag", "Vi ses tre eftermiddag idag"},
        {"Vi ses 9 fm. idag", "Vi ses nio förmiddag idag"},
        {"Vi ses 15 på eftermiddagen", "Vi ses femton eftermiddag"},
        {"Vi ses 14:30 CET idag", "Vi ses fjorton trettio c e t idag"},
        {"Vi ses 14:30 e.m. CET idag", "Vi ses fjorton trettio eftermiddag c e t idag"},
        {"Öppet 14.00–16.00 idag", "Öppet fjorton till sexton idag"},
        {"Öppet 9:00 - 17:00 idag", "Öppet nio till sjutton idag"},
    };
    check(cases, "sv");
}

TEST(SvText, RomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Se kapitel XIV nu", "Se kapitel fjorton nu"},
        {"Se KAPITEL IV nu", "Se Kapitel fyra nu"},
        {"Se Kap. III nu", "Se Kapitel tre nu"},
        {"Se BOK II nu", "Se BOK två nu"},
        {"Se kapitel CX nu", "Se kapitel hundratio nu"},
        {"Se kapitel C nu", "Se kapitel C nu"},
        {"Se kapitel xiv nu", "Se kapitel xiv nu"},
        {"Se kapitel  XIV nu", "Se kapitel XIV nu"},
        {"Kung Karl XII dog", "Kung Karl den tolfte dog"},
        {"Kung KARL XII dog", "Kung KARL den tolfte dog"},
        {"Karl XII:s död", "Karl den tolftes död"},
        // A full stop after the numeral ends the sentence.
        {"Det var Karl XII. Han dog.", "Det var Karl den tolfte. Han dog."},
        // A king is den förste and den andre, a queen den första and den andra.
        {"Gustav II Adolf och Gustav I:s söner", "Gustav den andre Adolf och Gustav den förstes söner"},
        {"Kristina I och Elizabeth II", "Kristina den första och Elizabeth den andra"},
        {"Påven Pius XL dog", "Påven Pius XL dog"},
        // After any other word with a capital a numeral of I, V and X counts a title; a lone X
        // stays a letter.
        {"Jag såg Rocky IV och spelar GTA V, inte Malcolm X", "Jag såg Rocky fyra och spelar GTA fem, inte Malcolm X"},
        // In capitals VI may be the word vi.
        {"NU KOMMER VI, DU OCH VI", "NU KOMMER VI, DU OCH VI"},
    };
    check(cases, "sv");
}

TEST(SvText, ShoppingHousingCarsAndSocialMedia) {
    const std::pair<const char *, const char *> cases[] = {
        // Nm is newtonmeter, not the folded nm.
        {"Ett vridmoment på 250 Nm, 5 nm tunt", "Ett vridmoment på tvåhundrafemtio newtonmeter, fem nanometer tunt"},
        {"2 rok om 65 kvm, 0,55 l/mil",
         "två rum och kök om sextiofem kvadratmeter, noll komma femtiofem liter per mil"},
        // A car's consumption per hundred kilometres, its slash spaced or not.
        {"Den drar 5,6 l/100 km, förr 1 l/100km.",
         "Den drar fem komma sex liter per hundra kilometer, förr en liter per hundra kilometer."},
        {"Elbilen drar 16,8 kWh/100 km, förr 1 kWh/100km.",
         "Elbilen drar sexton komma åtta kilowattimmar per hundra kilometer, förr en kilowattimme per hundra "
         "kilometer."},
        {"Vinsten var 2,5 mkr, 3 mdkr och 1,2 milj. kr",
         "Vinsten var två komma fem miljoner kronor, tre miljarder kronor och en komma två miljoner kronor"},
        {"Lönen var 5 tkr, 2,5 tkr eller 1 tkr",
         "Lönen var fem tusen kronor, två komma fem tusen kronor eller ett tusen kronor"},
        // A number in groups takes the scale as a whole; a lone group before it does not join.
        {"Vinsten var 5 234 tkr, 5 234 mkr eller 5 234 tusen",
         "Vinsten var femtusen tvåhundratrettiofyra tusen kronor, femtusen tvåhundratrettiofyra miljoner kronor eller "
         "femtusen tvåhundratrettiofyra tusen"},
        {"Det var 2 24 tusen", "Det var två tjugofyra tusen"},
        {"Tröja strl M, skor strl. 42", "Tröja storlek M, skor storlek fyrtiotvå"},
        {"Byggår 1998, huset är byggt 1925", "Byggår nittonnittioåtta, huset är byggt nittontjugofem"},
        // K before a count word is tusen; elsewhere it stays kelvin.
        {"5K gillningar och 10K följare, men 300K", "fem tusen gillningar och tio tusen följare, men trehundra kelvin"},
        {"10k steg och 1k följare", "tio tusen steg och ett tusen följare"},
        // M before a count word is miljon, which is no neuter.
        {"1,2M visningar, 5M följare och 1M likes",
         "en komma två miljoner visningar, fem miljoner följare och en miljon likes"},
        {"Betyg ★★★★☆, annars ★☆☆☆☆",
         "Betyg fyra av fem stjärnor, annars en av fem stjärnor"},  // A tyre size and a pace.
        {"Däck 205/55 R16 och 225/45ZR17",
         "Däck tvåhundrafem femtiofem R sexton och tvåhundratjugofem fyrtiofem ZR sjutton"},
        {"Snitt 5:20/km, sist 4:05 min/km", "Snitt fem tjugo per kilometer, sist fyra noll fem per kilometer"},
    };
    check(cases, "sv");
}

TEST(SvText, TelephoneIdentityAndIpNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ring 08-123 45 67 nu", "Ring noll åtta, hundratjugotre fyrtiofem sextiosju nu"},
        {"Ring (08) 123 45 67 nu", "Ring noll åtta, hundratjugotre fyrtiofem sextiosju nu"},
        {"Ring (0)8-123 45 67 nu", "Ring noll åtta, hundratjugotre fyrtiofem sextiosju nu"},
        {"Ring 031-123 45 67 nu", "Ring noll trettioett, hundratjugotre fyrtiofem sextiosju nu"},
        {"Ring +46 8 123 45 67 nu", "Ring plus fyrtiosex åtta, hundratjugotre fyrtiofem sextiosju nu"},
        {"Ring +46 (0)8 123 45 67 nu", "Ring plus fyrtiosex åtta, hundratjugotre fyrtiofem sextiosju nu"},
        {"Ring (123) 456-7890 nu", "Ring hundratjugotre, fyrahundrafemtiosex sjuttioåtta nittio nu"},
        {"Ring 08-123 45 67 ankn. 12 nu", "Ring noll åtta, hundratjugotre fyrtiofem sextiosju anknytning tolv nu"},
        {"ring mig på 08-123 45 67", "ring mig på noll åtta, hundratjugotre fyrtiofem sextiosju"},
        {"Ring tfn112 nu", "Ring telefon ett ett två nu"},
        {"Adressen 192.168.1.1 nu", "Adressen hundranittiotvå punkt hundrasextioåtta punkt ett punkt ett nu"},
        {"Adressen 10.0.0.1 nu", "Adressen tio punkt noll punkt noll punkt ett nu"},
        {"SSN är 123-45-6789 nu", "SSN är hundratjugotre, fyrtiofem, sex sju åtta nio nu"},
    };
    check(cases, "sv");
}

TEST(SvText, ElectronicAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Skriv till info@posten.se idag", "Skriv till i n f o snabel-a posten punkt s e idag"},
        {"Mejla ab1@gmail.com nu", "Mejla a b ett snabel-a g mail punkt com nu"},
        {"Se www.posten.se idag", "Se w w w punkt posten punkt s e idag"},
        {"Se https://www.svt.se/nyheter idag",
         "Se h t t p s kolon dubbla snedstreck w w w punkt svt punkt s e snedstreck n y h e t e r idag"},
        {"Se http://localhost:8080/a idag",
         "Se h t t p kolon dubbla snedstreck l o c a l h o s t kolon åtta noll åtta noll snedstreck a idag"},
        {"Se sverigesradio.se nu", "Se sveriges radio punkt s e nu"},
    };
    check(cases, "sv");
}

TEST(SvText, HistoryLawMedicineAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        // Three-digit years keep their hundreds; a year abbreviation keeps its full stop.
        {"Rom föll 476 e.Kr.", "Rom föll fyrahundrasjuttiosex efter Kristus."},
        // The point of a word that ends a list also closes the sentence.
        {"Vi köpte äpplen osv. Sedan åt vi päron m.m.", "Vi köpte äpplen och så vidare. Sedan åt vi päron med mera."},
        {"Äpplen, päron osv. är nyttigt", "Äpplen, päron och så vidare är nyttigt"},
        // An abbreviation that starts a sentence, with its capital.
        {"Ang. mötet: se fig. 3. Fig. 4 visar resten.", "angående mötet: se figur tre. figur fyra visar resten."},
        {"f. 1920, d. 1990", "f. nittontjugo, d. nittonnittio"},
        {"i början av 1900-talets andra hälft", "i början av nittonhundratalets andra hälft"},
        {"enligt 5 kap. 3 § brottsbalken", "enligt femte kapitlet tredje paragrafen brottsbalken"},
        // A section's paragraph after its number; pieces stay pieces.
        {"enligt 3 § 2 st. och 12 § 1 stycket",
         "enligt tredje paragrafen andra stycket och tolfte paragrafen första stycket"},
        {"Köp 2 st. äpplen enligt 4 § 3 st.", "Köp två stycken äpplen enligt fjärde paragrafen tredje stycket."},
        {"Se tabell 5, § 4.2.", "Se tabell fem, paragraf fyra punkt två."},
        {"se kap. 3 och fig. 4 i 2:a uppl.", "se kapitel tre och figur fyra i andra upplagan."},
        {"Se tab. 2 och Tab. 3.", "Se tabell två och tabell tre."},
        {"se sid. 12 och Joh. 3:16", "se sidan tolv och Johannes tre sexton"},
        {"se s. 23 och s. 12–15 efter 10 s.", "se sidan tjugotre och sidan tolv till femton efter tio sekunder."},
        {"2 x dagligen, 1 x på kvällen", "två gånger dagligen, en gång på kvällen"},
        {"Blodtrycket var 120/80 mmHg och pulsen 72 bpm.",
         "Blodtrycket var hundratjugo över åttio millimeter kvicksilver och pulsen sjuttiotvå slag per minut."},
        {"Blodtrycket var 140/90. Jfr. 5 §.", "Blodtrycket var hundrafyrtio över nittio. jämför femte paragrafen."},
        {"Pulsen var 72 slag/min.", "Pulsen var sjuttiotvå slag per minut."},
        {"Följ @anna_svensson och #semester!", "Följ snabel-a anna understreck svensson och hashtagg semester!"},
        {"Skriv i C# nu", "Skriv i C# nu"},
        {"Storgatan 5, 3 tr. och Ringvägen 2, 1 tr. upp",
         "Storgatan fem, tre trappor och Ringvägen två, en trappa upp"},
        // fr.o.m. and t.o.m. open a day and a month with a slash; a fraction after from stays.
        {"Gäller fr.o.m. 1/7 t.o.m. 31/8, från 1/2 till 3/4.",
         "Gäller från och med första juli till och med trettioförsta augusti, från en halv till tre fjärdedelar."},
        // A day past 12 needs no such word; a day of 12 or less, a denominator past 12 and 24/7
        // stay as they were.
        {"Vi ses 24/12! Stängt 13/5, 3/4 dl, 15/16 tum och öppet 24/7",
         "Vi ses tjugofjärde december! Stängt trettonde maj, tre fjärdedelar deciliter, femton sextondelar tum och "
         "öppet tjugofyra sju"},
        {"Det gäller fr.o.m. 1 jan. Kap. 3 handlar om det.",
         "Det gäller från och med första januari. kapitel tre handlar om det."},
        {"Filmen är 15+, inte C++", "Filmen är femton plus, inte C++"},
        {"En 1v1 eller 5v5", "En en mot en eller fem mot fem"},
        // A part out of its whole after its word; beyond the whole it stays a fraction.
        {"Del 1/3 av serien, Dag 3/30, Avsnitt 2/10 och Del 4/3",
         "Del ett av tre av serien, Dag tre av trettio, Avsnitt två av tio och Del fyra tredjedelar"},
        // f. and ff. after a page are the pages that follow; f. Kr. stays an era.
        {"Se s. 12 f. och s. 40 ff. Han dog 500 f. Kr.",
         "Se sidan tolv och följande och sidan fyrtio och följande. Han dog femhundra före Kristus."},
        // A year shortened after född has no sign.
        {"Han är född -85, hon föddes -05. Det var -85 grader.",
         "Han är född åttiofem, hon föddes noll fem. Det var minus åttiofem grader."},
        // A case number is no fraction; its slash is said.
        {"Dnr 2021/1234, 999/1000 och 2023/24.",
         "Dnr tvåtusen tjugoett snedstreck tusen tvåhundratrettiofyra, niohundranittionio tusendelar och "
         "tjugotjugotre tjugofyra."},
        {"Faktura nr 2024/0153", "Faktura nummer tvåtusen tjugofyra snedstreck noll ett fem tre"},
        {"Lotto 7/35 eller Eurojackpot 5/50, inte 7/35.",
         "Lotto sju av trettiofem eller Eurojackpot fem av femtio, inte sju trettiofemtedelar."},
        {"Sonat op. 27 nr 2, men han gick op. och ned", "Sonat opus tjugosju nummer två, men han gick op. och ned"},
        {"Se art. 12 och Art. 5. Det är en sällsynt art.", "Se artikel tolv och artikel fem. Det är en sällsynt art."},
        {"I kväll S01E05, i morgon s3e10", "I kväll säsong ett avsnitt fem, i morgon säsong tre avsnitt tio"},
        {"Öppet mån–fre 9–17, Mån.-tors. 8-16 och tis-tor.",
         "Öppet måndag till fredag nio till sjutton, måndag till torsdag åtta till sexton och tisdag till torsdag."},
    };
    check(cases, "sv");
}

TEST(SvText, EventsMapsLivesAndAviation) {
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month after a day of the week; a fraction stays one elsewhere.
        {"Lör 14/6 kl. 19, fredag 13/6 och 3/4 dl",
         "Lör fjortonde juni klockan nitton, fredag trettonde juni och tre "
         "fjärdedelar deciliter"},
        // Years after ca, omkring and the words of a life; an amount stays a count.
        {"Målad ca 1850, Född 1950, död 1890, ca 1500 kr",
         "Målad cirka artonfemtio, Född nittonfemtio, död artonnittio, cirka tusen femhundra kronor"},
        {"Skala 1:50 000, skala 1:500, matchen slutade 2:1",
         "Skala ett till femtiotusen, skala ett till femhundra, matchen slutade två ett"},
        {"UTC+2, UTC−5 och GMT-10", "UTC plus två, UTC minus fem och GMT minus tio"},
        // A capital glued to a seat or a runway is a letter; elsewhere it stays a unit.
        {"plats 23A, bana 27L, en 16A säkring", "plats tjugotre A, bana tjugosju L, en sexton ampere säkring"},
        {"Ta buss 4A, linje 31E eller spårvagn 7B; 10A är strömmen",
         "Ta buss fyra A, linje trettioett E eller spårvagn sju B; tio ampere är strömmen"},
        {"2,5k gillamarkeringar", "två komma fem tusen gillamarkeringar"},
        // kn and kt count knots, which stay knop; kN is kilonewton.
        {"Fartyget gjorde 15 kn, 1 kt, 5 kN", "Fartyget gjorde femton knop, en knop, fem kilonewton"},
        {"Klockan 0600 började det, kl. 1430 slutade det, år 1430",
         "Klockan sex började det, klockan fjorton trettio slutade det, år fjortontrettio"},
        {"Ca 1503, stud. 100 kr", "cirka femtonhundratre, studenter hundra kronor"},
        {"25 invånare/km²", "tjugofem invånare per kvadratkilometer"},
        // A coordinate in degrees, minutes and seconds, or in decimal degrees, and its direction.
        {"59°19′N 18°04′O, 59° 19' 46\" N, 59,3293° N, 30° lutning",
         "femtionio grader nitton minuter nord arton grader fyra minuter ost, femtionio grader nitton minuter "
         "fyrtiosex sekunder nord, femtionio komma tre två nio tre grader nord, trettio grader lutning"},
        // A fraction of a degree with no whole part before it is no coordinate.
        {",3° ...+5", ",3° ... plus fem"},
        // Without a direction an angle needs its minutes.
        {"Vinkeln 12°34′56″ eller 12° 34′, inte 45°.",
         "Vinkeln tolv grader trettiofyra minuter femtiosex sekunder eller tolv grader trettiofyra minuter, inte "
         "fyrtiofem grader."},
        {"Över 10 000+ fans, 10.000+ och 1 000 000+", "Över tiotusen plus fans, tiotusen plus och en miljon plus"},
        {"Rum № 7", "Rum nummer sju"},
        {"Det blir 5 − 3", "Det blir fem minus tre"},
        // An inch mark before a compound's hyphen, but not a closing quote.
        {"En 55\"-tv, en 15,6\"-laptop, han sa \"5\"-or",
         "En femtiofem tum tv, en femton komma sex tum laptop, han "
         "sa \"5\"-or"},
        // The double prime is an inch mark too.
        {"En 27″ skärm, en 6,1″ display", "En tjugosju tum skärm, en sex komma ett tum display"},
        // A " after a number that closes a quotation of several words is no inch mark.
        {"Han sa \"jag är 3\" och gick", "Han sa \"jag är tre\" och gick"},
        {"Han sa \"ja\" och köpte en 55\" tv.", "Han sa \"ja\" och köpte en femtiofem tum tv."},
        // Quotes pair up as opening and closing marks around a quoted number and an inch mark.
        {"Han sa \"jag är 3\" och gick, sedan \"bra\".", "Han sa \"jag är tre\" och gick, sedan \"bra\"."},
        {"Han sa \"jag är 3\" och köpte en 55\" tv, sedan \"bra\".",
         "Han sa \"jag är tre\" och köpte en femtiofem tum tv, sedan \"bra\"."},
        {"En 55\" tv och \"jag är 3\" sedan.", "En femtiofem tum tv och \"jag är tre\" sedan."},
    };
    check(cases, "sv");
}

TEST(SvText, PricesClockTimesAndDatesWithAYear) {
    const std::pair<const char *, const char *> cases[] = {
        // Öre alone where the kronor are none.
        {"Elen kostar 0,32 kr/kWh, 0,50 kr styck.", "Elen kostar trettiotvå öre per kilowattimme, femtio öre styck."},
        {"Elpris 1,2345 kr/kWh inkl. moms, nätavgift 0,3187 kr/kWh.",
         "Elpris ett komma två tre fyra fem kronor per kilowattimme inklusive moms, nätavgift noll komma tre ett åtta "
         "sju kronor per kilowattimme."},
        {"Kursen 1,23456 kr, avgiften 0,12345 kr/kWh.",
         "Kursen ett komma två tre fyra fem sex kronor, avgiften noll komma ett två tre fyra fem kronor per "
         "kilowattimme."},
        {"Utsläpp CO₂ 125 g/km", "Utsläpp CO två, hundratjugofem gram per kilometer"},
        {"Bensin 18,499 kr/l, i Tyskland 1,899 €.",
         "Bensin arton komma fyrahundranittionio kronor per liter, i Tyskland ett komma åttahundranittionio euro."},
        {"Diesel 20,89 kr/liter, chipnummer 752098100123456.",
         "Diesel tjugo kronor åttionio öre per liter, chipnummer sju fem två noll nio åtta ett noll noll ett två tre "
         "fyra "
         "fem sex."},
        {"Vid 23.40-tiden larmades polisen.", "Vid tjugotre fyrtio tiden larmades polisen."},
        // A day and a month with a slash need no den before a year.
        {"Tillträde 1/3 2027, en tredjedel av 2027",
         "Tillträde första mars tjugotjugosju, en tredjedel av tvåtusen "
         "tjugosju"},
        {"12 ÷ 4 = 3", "tolv delat med fyra är tre"},
        {"Solceller på 4,5 kWp och 4 kWp, partiklar PM2,5 och PM10",
         "Solceller på fyra komma fem kilowatt peak och fyra kilowatt peak, partiklar PM två komma fem och PM tio"},
        {"Arbetstid 40 h/vecka, 1 tim/vecka", "Arbetstid fyrtio timmar i veckan, en timme i veckan"},
        {"Heltid 40 tim/v, deltid 1 tim/v", "Heltid fyrtio timmar per vecka, deltid en timme per vecka"},
        // A bar code after EAN is read digit by digit; a number alone keeps its value.
        {"EAN 4006381333931, 1000000000000", "EAN fyra noll noll sex tre åtta ett tre tre tre nio tre ett, en biljon"},
        // A range with a decimal comma needs no unit; a version keeps its point.
        {"95 % KI 1,2–3,4, 1,5–2 timmar, version 1.2-3",
         "nittiofem procent KI ett komma två till tre komma fyra, ett komma fem till två timmar, version ett punkt två "
         "tre"},
    };
    check(cases, "sv");
}

TEST(SvText, DosesPacksAndPhysicsUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // A range of ordinals marks its last number only.
        {"En tablett var 4–6:e timme", "En tablett var fjärde till sjätte timme"},
        {"Skrivningen är den 12/3 kl 8-13 i sal B, tanken rymmer 3 kl.",
         "Skrivningen är den tolfte mars klockan åtta till tretton i sal B, tanken rymmer tre kiloliter."},
        {"Bindningstid 24 mån, hyra 12 000 kr per mån. Öppet 10-18 mån, tis.",
         "Bindningstid tjugofyra månader, hyra tolvtusen kronor per månad. Öppet tio till arton mån, tisdag."},
        // min after an ordinal is one minute.
        {"Bussen går var 15:e min, annars var 10:e minut och om 5 min.",
         "Bussen går var femtonde minut, annars var tionde minut och om fem minuter."},
        {"Ta den var 3-4:e dag", "Ta den var tredje till fjärde dag"},
        {"Bäst före 08/2027 och 12/2026.", "Bäst före augusti tjugotjugosju och december tjugotjugosex."},
        {"Ett motstånd på 4,7 kΩ och 100 µF", "Ett motstånd på fyra komma sju kiloohm och hundra mikrofarad"},
        {"Glukos 5,4 mmol/l (referens 3,9-5,5 mmol/l), kreatinin 80 µmol/l.",
         "Glukos fem komma fyra millimol per liter (referens tre komma nio till fem komma fem millimol per liter), "
         "kreatinin åttio mikromol per liter."},
        {"Kraften är 10 N, med fiber 1 Gbit/s", "Kraften är tio newton, med fiber en gigabit per sekund"},
        {"Slutartid 1/250s och 1/60 s", "Slutartid en tvåhundrafemtiondel sekund och en sextiondel sekund"},
        // A power in raised digits, the times sign before it.
        {"Det är 6,022 × 10²³ per mol och 1,6 × 10⁻¹⁹ C.",
         "Det är sex komma noll två två gånger tio upphöjt till tjugotre per mol och ett komma sex gånger tio "
         "upphöjt till minus nitton coulomb."},
        // A number in e-notation, its fraction after a comma or a point, a unit after it.
        {"Det är 6,02e23 partiklar och 1,5e-3 m.",
         "Det är sex komma noll två gånger tio upphöjt till tjugotre partiklar och ett komma fem gånger tio upphöjt "
         "till minus tre meter."},
        {"Värden 1e-3, 3.2e5 och 6.02E+23",
         "Värden ett gånger tio upphöjt till minus tre, tre komma två gånger tio upphöjt till fem och sex komma noll "
         "två gånger tio upphöjt till tjugotre"},
        // A variable of one small letter takes a raised power; a unit or a term glued to a number does not.
        {"x² + y³ = z², men 2x² och m²",
         "x upphöjt till två plus y upphöjt till tre är lika med z upphöjt till två, men 2x² och m²"},
        {"Ta 2× dagligen, gränsvärdet är ∞.", "Ta två gånger dagligen, gränsvärdet är oändligt."},
        // Amounts joined by signs between blanks.
        {"Inkl. moms: 100 kr + moms 25 kr = 125 kr",
         "Inklusive moms: hundra kronor plus moms tjugofem kronor är lika med hundratjugofem kronor"},
        // One before a noun of common gender is en.
        {"Ta 1 tablett i 1 vecka, 1 barn", "Ta en tablett i en vecka, ett barn"},
        {"Sikt 1 nautisk mil, 1 sjömil", "Sikt en nautisk mil, en sjömil"},
        {"Bokat: 1 natt, 1 säng och 1 rum.", "Bokat: en natt, en säng och ett rum."},
        {"Det är 6,02 · 10²³ partiklar och 3·10⁸ stjärnor.",
         "Det är sex komma noll två gånger tio upphöjt till tjugotre partiklar och tre gånger tio upphöjt till åtta "
         "stjärnor."},
        {"Han har 1 bil och 1 son.", "Han har en bil och en son."},
        {"Det gäller att |x| = 3, a|b kvar.", "Det gäller att absolutbeloppet av x är lika med tre, a|b kvar."},
        // A root of a number or a letter; one glued to a word stays.
        {"√16 = 4, √x och a√2", "roten ur sexton är lika med fyra, roten ur x och a√2"},
        {"Spädning 1:10, i förhållandet 1:4", "Spädning ett till tio, i förhållandet ett till fyra"},
        // A range before a word's hyphen reads its dash as till; a falling pair is no range.
        {"För 12–15-åringar och 12-15-åringar, en 3-4-rumslägenhet, 15-12-åringar",
         "För tolv till femton åringar och tolv till femton åringar, en tre till fyra rumslägenhet, femton tolv "
         "åringar"},
        // A score out of its scale before the word it counts; alone it is a fraction.
        {"Han fick 92/100 poäng, 4/5 stjärnor och 9/10.",
         "Han fick nittiotvå av hundra poäng, fyra av fem stjärnor och nio tiondelar."},
    };
    check(cases, "sv");
}

TEST(SvText, UnionReadings) {
    const std::pair<const char *, const char *> cases[] = {
        {"Vi såg t.ex. detta", "Vi såg till exempel detta"},
        {"Vi såg t. ex. detta", "Vi såg till exempel detta"},
        {"Han bor på S:t Eriksgatan", "Han bor på sankt Eriksgatan"},
        {"Det tar ~5 minuter", "Det tar ungefär fem minuter"},
        {"Det tar ~ 5 minuter", "Det tar ungefär fem minuter"},
        {"Felet är ±3 grader", "Felet är plus minus tre grader"},
        {"Han sa \"12\" i går", "Han sa \"tolv\" i går"},
        {"Vi ses på tisdag", "Vi ses på tisdag"},
    };
    check(cases, "sv");
}

TEST(SvText, NewspaperRecipesTimetablesAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 3 oktober 2023 hölls festen.", "Den tredje oktober tjugotjugotre hölls festen."},
        {"Tåget avgår kl. 14.35 från spår 7.", "Tåget avgår klockan fjorton trettiofem från spår sju."},
        {"Jackan kostar 499 kr i stället för 799 kr.",
         "Jackan kostar fyrahundranittionio kronor i stället för sjuhundranittionio kronor."},
        {"Grädda i 200 grader i 25–30 minuter.", "Grädda i tvåhundra grader i tjugofem till trettio minuter."},
        {"Inflationen var 2,4 procent i maj.", "Inflationen var två komma fyra procent i maj."},
        {"AIK vann med 3–1 mot Hammarby.", "AIK vann med tre ett mot Hammarby."},
        {"I morgon blir det mellan −5 och 3 grader.", "I morgon blir det mellan minus fem och tre grader."},
        {"Ring oss på 08-123 456 78.", "Ring oss på noll åtta, hundratjugotre fyrahundrafemtiosex sjuttioåtta."},
        {"Hon bor på Drottninggatan 12, 111 51 Stockholm.",
         "Hon bor på Drottninggatan tolv, hundraelva femtioett Stockholm."},
        {"Paketet väger 2,5 kg.", "Paketet väger två komma fem kilogram."},
        {"Under 1800-talet växte staden snabbt.", "Under artonhundratalet växte staden snabbt."},
        {"Han föddes den 1 maj 1990.", "Han föddes den första maj nittonnittio."},
        {"Öppet mån–fre 9–18.", "Öppet måndag till fredag nio till arton."},
        {"Omsättningen ökade med 12 miljoner kronor.", "Omsättningen ökade med tolv miljoner kronor."},
        {"Hon vann för 2:a gången.", "Hon vann för andra gången."},
        {"Hon sprang på 1:23.", "Hon sprang på en minut och tjugotre sekunder."},
        {"Priset är 1 250 kr per person.", "Priset är tusen tvåhundrafemtio kronor per person."},
        {"Tåget avgår kl. 07.45 från spår 3.", "Tåget avgår klockan sju fyrtiofem från spår tre."},
        {"Räntan höjs till 4,25 %.", "Räntan höjs till fyra komma tjugofem procent."},
        {"Blanda 3 dl mjölk och 2 msk socker.", "Blanda tre deciliter mjölk och två matskedar socker."},
        {"Det var −12 °C i natt.", "Det var minus tolv celsiusgrader i natt."},
        {"Riksdagen har 349 ledamöter.", "Riksdagen har trehundrafyrtionio ledamöter."},
        {"Det kostar €2 mdr och $3 milj.", "Det kostar två miljarder euro och tre miljoner dollar."},
        {"Tåget mot Göteborg avgår kl. 14.35 från spår 3.",
         "Tåget mot Göteborg avgår klockan fjorton trettiofem från spår tre."},
        {"Blanda 2 dl mjölk med 100 g smör.", "Blanda två deciliter mjölk med hundra gram smör."},
        {"I morgon blir det 15 grader och mellan −2 och 4 °C i norr.",
         "I morgon blir det femton grader och mellan minus två och fyra celsiusgrader i norr."},
        {"AIK vann med 2–1 mot Djurgården.", "AIK vann med två ett mot Djurgården."},
        {"En kopp kaffe kostar 35 kr.", "En kopp kaffe kostar trettiofem kronor."},
        {"Mötet hålls den 3 maj 2024.", "Mötet hålls den tredje maj tjugotjugofyra."},
        {"Arbetslösheten steg till 8,2 procent.", "Arbetslösheten steg till åtta komma två procent."},
        {"Hon kom 3:a i loppet.", "Hon kom trea i loppet."},
        {"På 1800-talet emigrerade många till Amerika.", "På artonhundratalet emigrerade många till Amerika."},
        {"Ring oss på 08-123 45 67.", "Ring oss på noll åtta, hundratjugotre fyrtiofem sextiosju."},
        {"Vi bor på Storgatan 12, 114 55 Stockholm.", "Vi bor på Storgatan tolv, hundrafjorton femtiofem Stockholm."},
        {"Biljetten kostar 120 kronor för vuxna och 60 kr för barn.",
         "Biljetten kostar hundratjugo kronor för vuxna och sextio kronor för barn."},
        {"Priset sänktes med 20 %.", "Priset sänktes med tjugo procent."},
        {"Butiken har öppet 10–18 på vardagar.", "Butiken har öppet tio till arton på vardagar."},
        {"Hon fyller 40 år den 12 juni.", "Hon fyller fyrtio år den tolfte juni."},
        // A comma after a date stays unless a year follows.
        {"Den 12 juni, den 3 maj och den 5 mars, 2024.",
         "Den tolfte juni, den tredje maj och den femte mars tjugotjugofyra."},
        {"Tåget mot Göteborg avgår kl. 8.15 från spår 5.",
         "Tåget mot Göteborg avgår klockan åtta femton från spår fem."},
        {"Den 12 mars 2024 öppnade butiken på Storgatan 12.",
         "Den tolfte mars tjugotjugofyra öppnade butiken på Storgatan tolv."},
        {"Ett kilo äpplen kostar 24,90 kr och en liter mjölk 15 kr.",
         "Ett kilo äpplen kostar tjugofyra kronor nittio öre och en liter mjölk femton kronor."},
        {"I morgon blir det 18 °C, i natt sjunker temperaturen till -3 grader.",
         "I morgon blir det arton celsiusgrader, i natt sjunker temperaturen till minus tre grader."},
        {"Tillsätt 2 dl mjölk och 1/2 tsk salt.", "Tillsätt två deciliter mjölk och en halv tesked salt."},
        {"På 1800-talet växte Stockholm kraftigt.", "På artonhundratalet växte Stockholm kraftigt."},
        {"Priset höjdes med 12,5 % till 1 250 kr.",
         "Priset höjdes med tolv komma fem procent till tusen tvåhundrafemtio kronor."},
        {"Mötet hålls den 5 oktober kl. 14.30.", "Mötet hålls den femte oktober klockan fjorton trettio."},
        {"Tornet är 155 m högt och byggdes 1967.", "Tornet är hundrafemtiofem meter högt och byggdes nittonsextiosju."},
        {"Hyran är 8 500 kr/mån.", "Hyran är åttatusen femhundra kronor per månad."},
        {"Han fyller 50 år den 3 maj.", "Han fyller femtio år den tredje maj."},
        {"Bussen går var 15:e minut mellan kl. 06.00 och 23.30.",
         "Bussen går var femtonde minut mellan klockan sex och tjugotre trettio."},
        {"Hon kom på 3:e plats i VM.", "Hon kom på tredje plats i VM."},
        {"Läs mer på s. 12–14.", "Läs mer på sidan tolv till fjorton."},
        {"Anmälan senast kl. 12.30.", "Anmälan senast klockan tolv trettio."},
        {"Pris 299:- inkl. moms.", "Pris tvåhundranittionio kronor inklusive moms."},
        {"Erbjudandet gäller t.o.m. 31/12.", "Erbjudandet gäller till och med trettioförsta december."},
        {"Lägenheten är på 3 rok och 78 kvm.", "Lägenheten är på tre rum och kök och sjuttioåtta kvadratmeter."},
        {"Vinsten ökade med 15 % till 2,3 mdkr.",
         "Vinsten ökade med femton procent till två komma tre miljarder kronor."},
        {"Brevet skickades den 3 jan. 2024.", "Brevet skickades den tredje januari tjugotjugofyra."},
        {"Lägg till 1 msk olja och 2 krm salt.", "Lägg till en matsked olja och två kryddmått salt."},
        {"Mötet hålls ons 12 juni och tors. 3 maj.", "Mötet hålls onsdag tolfte juni och torsdag tredje maj."},
        {"Öppet mån–fre 9–17, lör 10–14.", "Öppet måndag till fredag nio till sjutton, lördag tio till fjorton."},
        {"Under 1800-talet växte staden till 100 000 invånare.",
         "Under artonhundratalet växte staden till hundratusen invånare."},
        {"Räntan höjdes till 4 procent den 20 sept.", "Räntan höjdes till fyra procent den tjugonde september."},
        {"Blanda 3 dl mjöl med 1 tsk bakpulver.", "Blanda tre deciliter mjöl med en tesked bakpulver."},
        {"Tåget avgår kl. 14.35 från spår 3.", "Tåget avgår klockan fjorton trettiofem från spår tre."},
        {"AIK vann med 2–1 mot Hammarby.", "AIK vann med två ett mot Hammarby."},
        {"Ett kilo äpplen kostar 29,90 kr.", "Ett kilo äpplen kostar tjugonio kronor nittio öre."},
        // An amount or a length grouped by points reads whole, not as a sentence's point.
        {"Skulden är 3.500.000.000.000 €, lönen 32.500 kr i månaden och hyran € 1.250.",
         "Skulden är tre biljoner femhundra miljarder euro, lönen trettiotvåtusen femhundra kronor i månaden och hyran "
         "tusen tvåhundrafemtio euro."},
        {"Det kostar 3.500,50 kr för 1.500 m.",
         "Det kostar tretusen femhundra kronor femtio öre för tusen femhundra meter."},
        {"Öppet mån–fre 9–18, lör 10–14.", "Öppet måndag till fredag nio till arton, lördag tio till fjorton."},
        {"På 1800-talet växte staden snabbt.", "På artonhundratalet växte staden snabbt."},
        {"Hon kom 3:e i loppet.", "Hon kom tredje i loppet."},
        {"Tillsätt 2 dl mjölk och 1 tsk salt.", "Tillsätt två deciliter mjölk och en tesked salt."},
        {"I natt blir det -5 grader.", "I natt blir det minus fem grader."},
        {"Bussen går var 15:e minut till stationen.", "Bussen går var femtonde minut till stationen."},
        {"Konserten börjar fre 14 juni kl. 20.00.", "Konserten börjar fredag fjortonde juni klockan tjugo."},
        {"I 89:e minuten kom 1–0.", "I åttionionde minuten kom ett noll."},
        {"Huset har 5 rum på 120 kvm.", "Huset har fem rum på hundratjugo kvadratmeter."},
        {"Betala 499 kr senast den 15 juli.", "Betala fyrahundranittionio kronor senast den femtonde juli."},
        {"Kostnaderna uppgår till ca 2 miljoner kronor.", "Kostnaderna uppgår till cirka två miljoner kronor."},
        {"Vinden blåser 8 m/s från nordväst.", "Vinden blåser åtta meter per sekund från nordväst."},
        {"Tillsätt 2 dl grädde och 1 tsk salt.", "Tillsätt två deciliter grädde och en tesked salt."},
        {"Tåget avgår kl. 07.15 från spår 3.", "Tåget avgår klockan sju femton från spår tre."},
        {"Temperaturen sjönk till -12 °C i natt.", "Temperaturen sjönk till minus tolv celsiusgrader i natt."},
        {"Priset är 1 299 kr inkl. moms.", "Priset är tusen tvåhundranittionio kronor inklusive moms."},
        {"AIK vann 2–1 hemma mot Hammarby.", "AIK vann två ett hemma mot Hammarby."},
    };
    check(cases, "sv");
}

TEST(SvText, PricesForecastsSchoolsAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Resultatet t(58) = 2,1 och χ²(2) = 8,34; R² = 0,64.",
         "Resultatet t femtioåtta är lika med två komma ett och chi-kvadrat två är lika med åtta komma trettiofyra; "
         "R-kvadrat är lika med noll komma sextiofyra."},
        {"Priset är 49:90 kr.", "Priset är fyrtionio kronor nittio öre."},
        {"Biljetten kostar 75:50 kr per person.", "Biljetten kostar sjuttiofem kronor femtio öre per person."},
        {"Pris kr 49:90, matchen slutade 2:1.", "Pris fyrtionio kronor nittio öre, matchen slutade två ett."},
        {"Ta 1–2 tabletter à 500 mg vid feber.", "Ta en till två tabletter à femhundra milligram vid feber."},
        {"Familjer med 1–2 barn får rabatt.", "Familjer med ett till två barn får rabatt."},
        {"Ta 2 ggr dagligen 1 kapsel.", "Ta två gånger dagligen en kapsel."},
        {"Lönen höjs med 3,5 proc. i år, räntan med 4 proc.",
         "Lönen höjs med tre komma fem procent i år, räntan med fyra procent."},
        {"Öppettider: mån–fre 9–17.30.", "Öppettider: måndag till fredag nio till sjutton trettio."},
        {"Öppet 9.30–17, lör 10–14.", "Öppet nio trettio till sjutton, lördag tio till fjorton."},
        {"Adressen är Kungsgatan 4A, 411 19 Göteborg.",
         "Adressen är Kungsgatan fyra A, fyrahundraelva nitton Göteborg."},
        {"Klass 9A har prov, säkringen är 16A.", "Klass nio A har prov, säkringen är sexton ampere."},
        {"Ta 2 msk socker och 3 dl mjölk.", "Ta två matskedar socker och tre deciliter mjölk."},
        {"På 1700-talet växte Stockholm.", "På sjuttonhundratalet växte Stockholm."},
        {"Gustav II Adolf dog 1632.", "Gustav den andre Adolf dog sextontrettiotvå."},
        {"Karl XII stupade 1718 vid Fredriksten, där stupade 1200 soldater.",
         "Karl den tolfte stupade sjuttonarton vid Fredriksten, där stupade tusen tvåhundra soldater."},
        {"Karl XII föll 1718 vid Fredrikshald; priset föll 1718 kronor.",
         "Karl den tolfte föll sjuttonarton vid Fredrikshald; priset föll tusen sjuhundraarton kronor."},
        {"Hon kom på 3:e plats.", "Hon kom på tredje plats."},
        {"Huset kostade 4,5 milj. kr.", "Huset kostade fyra komma fem miljoner kronor."},
        {"Det kom 12 000 åskådare.", "Det kom tolvtusen åskådare."},
        {"Resan tar 1 tim 30 min.", "Resan tar en timme trettio minuter."},
        {"Bussen går var 15:e minut.", "Bussen går var femtonde minut."},
        {"Mötet börjar tisdag den 14 maj kl. 19.30.", "Mötet börjar tisdag den fjortonde maj klockan nitton trettio."},
        {"Hyran är 8 500 kr i månaden.", "Hyran är åttatusen femhundra kronor i månaden."},
        {"Häll 1 l vatten i kastrullen och tillsätt 2 tsk salt.",
         "Häll en liter vatten i kastrullen och tillsätt två teskedar salt."},
        {"Han föddes den 12 mars 1985 i Malmö.", "Han föddes den tolfte mars nittonåttiofem i Malmö."},
        {"Kung Carl XVI Gustaf föddes 1946.", "Kung Carl den sextonde Gustaf föddes nittonfyrtiosex."},
        {"Han föddes 1985-03-12.", "Han föddes tolfte mars nittonåttiofem."},
        {"Han gjorde mål i 89:e minuten.", "Han gjorde mål i åttionionde minuten."},
        // A rating's star is named; a count of ratings in thousands; a fertilizer's ratio is no range.
        {"Betyg 4,7★ (1,2k betyg), 5 ★ och ★★★★☆. Gödsel NPK 10-10-10, 7-14 dagar.",
         "Betyg fyra komma sju stjärnor (ett komma två tusen betyg), fem stjärnor och fyra av fem stjärnor. Gödsel NPK "
         "tio tio tio, sju till fjorton dagar."},
        // A range of days and months with no year reads as dates, its last point the sentence's where it ends one.
        {"Stängt 24.12.–06.01. Öppet 1.6.–31.8. varje dag, 24.12.–06.01.2025.",
         "Stängt tjugofjärde december till sjätte januari. Öppet första juni till trettioförsta augusti varje dag, "
         "tjugofjärde december till sjätte januari tjugotjugofem."},
        // A price per day of a rental.
        {"Hyrbil från 499 kr/dygn inkl. 200 km.",
         "Hyrbil från fyrahundranittionio kronor per dygn inklusive tvåhundra kilometer."},
        // A running time's mark is its minutes; a quoted title's number stays a number.
        {"Speltid: 135', filmen 'Rocky 2' visas i kväll.",
         "Speltid: hundratrettiofem minuter, filmen 'Rocky två ' visas i kväll."},
        // A part's number reads character by character; sizes read without their slashes; Ø is the diameter.
        {"Artikelnr. 06L 115 562, storlek S/M/L/XL, W32/L34, borr Ø 6 mm.",
         "Artikelnr. noll sex Ell, ett ett fem, fem sex två, storlek S, M, L, XL, W trettiotvå L trettiofyra, borr "
         "diameter sex millimeter."},
        // A chip's and an item's number read digit by digit; a weight grouped by blanks stays a number.
        {"Chip 985 112 003 456 789, artikelnr 4006381333931; foder 1 234 g.",
         "Chip nio åtta fem, ett ett två, noll noll tre, fyra fem sex, sju åtta nio, artikelnr fyra noll noll sex tre "
         "åtta ett tre tre tre nio tre ett; foder tusen tvåhundratrettiofyra gram."},
        // A minus sign between a formula's terms is said.
        {"x² + 3x − 4 = 0, (a + b) − c",
         "x upphöjt till två plus tre x minus fyra är lika med noll, (a plus b) minus c"},
        // A ratio after its word reads with till; a match's result stays a score.
        {"Förhållande 1:2 med vatten; matchen slutade 1:2.",
         "Förhållande ett till två med vatten; matchen slutade ett två."},
        {"Huset byggdes på 1800-talet.", "Huset byggdes på artonhundratalet."},
        {"Det hände på 90-talet.", "Det hände på nittiotalet."},
        {"Ring 112 vid nödsituationer, det kom 112 personer.",
         "Ring ett ett två vid nödsituationer, det kom hundratolv personer."},
        {"Ringa 112 vid olycka.", "Ringa ett ett två vid olycka."},
        {"Larma 112 om det brinner.", "Larma ett ett två om det brinner."},
        {"Den första upplagan kom 1999.", "Den första upplagan kom nittonnittionio."},
        {"Det kom 1500 personer.", "Det kom tusen femhundra personer."},
        {"Föräldramöte tisdag den 14 maj kl. 18.30.", "Föräldramöte tisdag den fjortonde maj klockan arton trettio."},
        {"Ditt saldo är 12 345,67 kr.", "Ditt saldo är tolvtusen trehundrafyrtiofem kronor sextiosju öre."},
        {"Tåget mot Göteborg avgår kl. 14.05 från spår 3.",
         "Tåget mot Göteborg avgår klockan fjorton noll fem från spår tre."},
        {"Innehåll: 500 g. Bäst före 2025-03-12.", "Innehåll: femhundra gram. Bäst före tolfte mars tjugotjugofem."},
        {"Ta 1 tablett 2 ggr/dag.", "Ta en tablett två gånger per dag."},
        {"Betala till bankgiro 123-4567 med OCR-nummer 1234567890.",
         "Betala till bankgiro ett två tre fyra fem sex sju med OCR-nummer ett två tre fyra fem sex sju åtta nio "
         "noll."},
        {"Mål nr T 1234-22 avgjordes.", "Mål nummer T tusen tvåhundratrettiofyra streck tjugotvå avgjordes."},
        {"Kundnr 12345 och ordernummer 998877.",
         "kundnummer ett två tre fyra fem och ordernummer nio nio åtta åtta sju sju."},
        {"Temp. 38,6 °C, puls 90/min.", "temperatur trettioåtta komma sex celsiusgrader, puls nittio per minut."},
        {"Spår 5 (feat. Drake)", "Spår fem (featuring Drake)"},
        {"Giltigt till 03/25, nästa 09/27.", "Giltigt till mars tjugofem, nästa september tjugosju."},
        {"Det var 14/3 -24 grader i natt.", "Det var fjortonde mars minus tjugofyra grader i natt."},
        {"Vaccinerad 14/3 -24, född 5/11 -07, temperatur 3 -24 grader.",
         "Vaccinerad fjortonde mars tjugofyra, född femte november noll sju, temperatur tre minus tjugofyra grader."},
        {"mån–fre 06:00–00:30, lör/sön 08:00–23:00",
         "måndag till fredag sex till noll trettio, lördag och söndag åtta till tjugotre"},
        {"Lag (2005:551) om stiftelser och SFS 1998:204.",
         "Lag (tjugohundrafem kolon femhundrafemtioett) om stiftelser och SFS nittonnittioåtta kolon tvåhundrafyra."},
        {"Matchen slutade (2:1) kl. 20:05.", "Matchen slutade (två ett) klockan tjugo noll fem."},
        {"I mål nr. B 567-23 dömdes han.", "I mål nummer B femhundrasextiosju streck tjugotre dömdes han."},
        {"Flyget SK 1234 till Luleå är försenat.", "Flyget SK ett två tre fyra till Luleå är försenat."},
        {"Trea om 3 r.o.k. på 78 kvm. Ring oss.", "Trea om tre rum och kök på sjuttioåtta kvadratmeter. Ring oss."},
        {"Högst 3 gånger/vecka.", "Högst tre gånger per vecka."},
        {"Använd fyra skruvar M6x40 och två M8×120.",
         "Använd fyra skruvar M sex gånger fyrtio och två M åtta gånger hundratjugo."},
        {"Betala till IBAN SE45 5000 0000 0583 9825 7466 i dag.",
         "Betala till IBAN S E fyrtiofem fem noll noll noll noll noll noll noll noll fem åtta tre nio åtta två fem sju "
         "fyra sex sex i dag."},
        {"Vinet kostar 95 kr/glas och 349 kr/flaska.",
         "Vinet kostar nittiofem kronor per glas och trehundrafyrtionio kronor per flaska."},
        {"Solceller på 10 kWp ger 9 500 kWh/år.",
         "Solceller på tio kilowatt peak ger niotusen femhundra kilowattimmar per år."},
        {"Hon förlorade första set 6–7 (3).", "Hon förlorade första set sex sju (tre)."},
        {"Vattenkokaren: 230 V~ 50 Hz.", "Vattenkokaren: tvåhundratrettio volt femtio hertz."},
        {"Märkskylt: 230 V ~ 50 Hz. Ta buss 5 eller 12A, laddaren ger 2A.",
         "Märkskylt: tvåhundratrettio volt femtio hertz. Ta buss fem eller tolv a, laddaren ger två ampere."},
        {"Laddaren: 100–240 V, 50/60 Hz, 1/50 Hz.",
         "Laddaren: hundra till tvåhundrafyrtio volt, femtio eller sextio hertz, en femtiondel hertz."},
        {"Biljetter 12 €/6 €, ost 5 €/kg.", "Biljetter tolv euro / sex euro, ost fem euro per kilogram."},
        {"Kortet som slutar på ****1234 debiterades, 2*3 och ***12 stod kvar.",
         "Kortet som slutar på **** ett två tre fyra debiterades, två gånger tre och ***12 stod kvar."},
        {"Inlägget fick 1,2k gillar och 3,4M visningar.",
         "Inlägget fick ett komma två tusen gillar och tre komma fyra miljoner visningar."},
        {"Skärmen: 2560 × 1440 @ 165 Hz.",
         "Skärmen: tvåtusen femhundrasextio gånger tusen fyrahundrafyrtio i "
         "hundrasextiofem hertz."},
        {"Kameran har 1,5× zoom.", "Kameran har ett komma fem gånger zoom."},
        {"Odds 5/2 på hemmaseger.", "Odds fem mot två på hemmaseger."},
        {"Oddset är 3:1, odds 5:2, men ställningen är 3:1.",
         "Oddset är tre mot ett, odds fem mot två, men ställningen är tre ett."},
        {"Loppet på 10 km tog 45:12, resan tog 2:15.",
         "Loppet på tio kilometer tog fyrtiofem minuter och tolv sekunder, resan tog två femton."},
        {"Kl 1:10 blandas degen.", "Kl ett tio blandas degen."},
        {"Späd 1:10 med vatten.", "Späd ett till tio med vatten."},
        {"Kursen ger 7,5 hp.", "Kursen ger sju komma fem högskolepoäng."},
        {"Betygssnittet är 3,7/4,0, betyget 4,5/5.",
         "Betygssnittet är tre komma sju av fyra komma noll, betyget fyra komma fem av fem."},
        {"Utsläppen är 5 ton CO₂e per år.", "Utsläppen är fem ton CO två ekvivalenter per år."},
        {"Krav: 3+ års erfarenhet, 3+ år, 18+.", "Krav: tre eller fler års erfarenhet, tre eller fler år, arton plus."},
        {"Minne 8/256 GB, cache 1/2 GB.", "Minne åtta och tvåhundrafemtiosex gigabyte, cache en halv gigabyte."},
        {"LPK 4,5–11,0 × 10⁹/L.", "LPK fyra komma fem till elva komma noll gånger tio upphöjt till nio per liter."},
        {"1:a/2:a/3:e plats, 1:a/2:a klass.", "första, andra och tredje plats, första och andra klass."},
        {"t = 3,2 × 10⁻⁴ s, c = 3 × 10⁸ m/s, 1,6 × 10⁻¹⁹ C.",
         "t är lika med tre komma två gånger tio upphöjt till minus fyra sekunder, c är lika med tre gånger tio "
         "upphöjt till åtta meter per sekund, ett komma sex gånger tio upphöjt till minus nitton coulomb."},
        {"Han vann 6–3, 4–6, 7–6 (7–4) och 2–6, 6–4.",
         "Han vann sex tre, fyra sex, sju sex (sju fyra) och två sex, sex fyra."},
        {"Leverans 4–6 veckor.", "Leverans fyra till sex veckor."},
        {"Kortet slutar på 4821. Priset slutar på 1500 kronor.",
         "Kortet slutar på fyra åtta två ett. Priset slutar på tusen femhundra kronor."},
        // A launch's countdown says its sign; a tank's name stays a number.
        {"Uppskjutning T−10 s, T+30 s och T-34.",
         "Uppskjutning T minus tio sekunder, T plus trettio sekunder och T trettiofyra."},
        {"Uppskjutning T+00:02:30 och T−01:10:00.",
         "Uppskjutning T plus två minuter trettio sekunder och T minus en timme tio minuter."},
        // A heading keeps no leading zero, a standing wave ratio its colon as a ratio.
        {"Kurs 090°, V1 145 kt, SWR 1:1,5.",
         "Kurs nittio grader, V ett hundrafyrtiofem knop, SWR ett till ett komma fem."},
        // A supply's phases before its voltage.
        {"Anslutning 3~400 V eller 1~230 V.", "Anslutning trefas fyrahundra volt eller enfas tvåhundratrettio volt."},
        // A steel's grade is no litre; a range of degrees reads as one; a number before a date is no share.
        {"Stål 316L, sluttningar på 30°–35°, nr. 12/15.10.2026.",
         "Stål trehundrasexton ell, sluttningar på trettio till trettiofem grader, nummer tolv snedstreck femton punkt "
         "tio "
         "punkt tvåtusen tjugosex."},
        // A file's number is of a count, no fraction.
        {"Akt Nr. 123/1887 och nr. 12/40.",
         "Akt nummer hundratjugotre av tusen åttahundraåttiosju och nummer tolv av fyrtio."},
        // A leaflet's batch is spelled.
        {"LOT A1234B, Batch: 240915.", "LOT a ett två tre fyra Be, Batch: två fyra noll nio ett fem."},
        // A count per a span of time keeps its slash as per.
        {"Högst 8 tabletter/24 h.", "Högst åtta tabletter per tjugofyra timmar."},
        // A day and month after senast or före; a rate in dollars with four decimals; dioptres.
        {"OSA senast 1/6, betalning före 15/5.", "OSA senast första juni, betalning före femtonde maj."},
        {"1 € = 1,0875 $, sfär −2,25 dpt och 1 dpt.",
         "en euro är lika med ett komma noll åtta sju fem dollar, sfär minus två komma tjugofem dioptrier och en "
         "dioptri."},
        // A leverage is a ratio.
        {"Hävstång 1:100, ned −0,8 %.", "Hävstång ett till hundra, ned minus noll komma åtta procent."},
        // One before a common noun of a leaflet or an invitation is en.
        {"Barn 6–12 år: 5 ml = 1 sked, 1 påse till 1 gäst.",
         "Barn sex till tolv år: fem milliliter är lika med en sked, en påse till en gäst."},
        // A room's letter is no ampere.
        {"Föreläsning i sal 3A, rum 12B.", "Föreläsning i sal tre A, rum tolv B."},
        // A runway's letter is no litre.
        {"Landning på RWY 27L.", "Landning på RWY tjugosju L."},
        // Dollars with grouping commas and a decimal point, as an exchange writes them.
        {"BTC $67,432.10, ETH $3,120.5.",
         "BTC sextiosjutusen fyrahundratrettiotvå dollar tio cent, ETH tretusen hundratjugo dollar femtio cent."},
        // A compass point after the wind is named.
        {"Vind NV 8 m/s, vind SO 3 m/s.", "Vind nordväst åtta meter per sekund, vind sydost tre meter per sekund."},
        // A leaflet's count per day.
        {"Max 8 tabletter/dygn eller 2 kapslar/dygn.", "Max åtta tabletter per dygn eller två kapslar per dygn."},
        // A sight is two numbers, no fraction; a range of two measures reads both.
        {"Visus 20/20, syn 6/6, men 3/4 kopp.", "Visus tjugo tjugo, syn sex sex, men tre fjärdedelar kopp."},
        {"Frekvens 20 Hz–20 kHz ±3 dB, 20 kg–25 kg, sida A4–A5.",
         "Frekvens tjugo hertz till tjugo kilohertz plus minus tre decibel, tjugo kilogram till tjugofem kilogram, "
         "sida A fyra A fem."},
        // An amount of dollars with its billions or trillions; a blank before bn.
        {"Omsättning $1,3T, $1T, $4B och €2,5 bn, men $5 T-tröjor.",
         "Omsättning en komma tre biljoner dollar, en biljon dollar, fyra miljarder dollar och två komma fem miljarder "
         "euro, men fem dollar T-tröjor."},
        // A size between two is no fraction; an original gravity in degrees Plato.
        {"Storlek 38/40, 12 °P och 1 °P.", "Storlek trettioåtta fyrtio, tolv grader Plato och en grad Plato."},
        // A shutter speed of round thousands is a fraction; an exposure value is no electronvolt.
        {"Slutartid 1/8000 s och 1/250 s, korrigering −0,7 EV, men 13,6 eV.",
         "Slutartid en åttatusendel sekund och en tvåhundrafemtiondel sekund, korrigering minus noll komma sju EV, men "
         "tretton komma sex elektronvolt."},
        // A video's resolution and frame rate, its chroma subsampling; a ratio stays.
        {"Video i 8K/30p och 1080p/60 med 4:2:2, men 4:2.",
         "Video i åtta K trettio p och tusen åttio p sextio med fyra två två, men fyra två."},
        // Two measures of a sound device over a slash both read.
        {"Känslighet 89 dB/1 W/1 m, 24 bit/192 kHz.",
         "Känslighet åttionio decibel en watt en meter, tjugofyra bit hundranittiotvå kilohertz."},
        // Alcohol by volume after a percentage.
        {"Ölet har 4,7 % alk., vinet 12 % alk.",
         "Ölet har fyra komma sju procent alkohol, vinet tolv procent alkohol."},
        // A change in percentage points.
        {"Marginalen sjönk −0,3 pp och steg +2,5 p.p.",
         "Marginalen sjönk minus noll komma tre procentenheter och steg plus två komma fem procentenheter."},
        // A lens's aperture, its point a comma.
        {"Objektiv 50 mm f/1.4. Sedan", "Objektiv femtio millimeter f ett komma fyra. Sedan"},
        // A standard and its year, no ratio.
        {"ISO 9001:2015-certifierad.", "ISO niotusen ett, tvåtusen femton certifierad."},
        // A filtration rate per a body's surface.
        {"eGFR > 90 mL/min/1,73 m².", "eGFR mer än nittio milliliter per minut per en komma sjuttiotre kvadratmeter."},
        // A floor of all the floors, no fraction.
        {"Lägenhet 3 rok, 78 m², våning 3/5.",
         "Lägenhet tre rum och kök, sjuttioåtta kvadratmeter, våning tre av fem."},
        // A booking code and a passport's number, no quantities.
        {"Bokningsnummer: X7K9PQ, passnummer 12345678.",
         "Bokningsnummer: X sju K nio P Q, passnummer ett två tre fyra fem sex sju åtta."},
        // A span between two clock times.
        {"Leverans mellan 10.00–14.00.", "Leverans mellan tio och fjorton."},
        // A price per kilowatt hour in öre.
        {"Elnät 45 öre/kWh.", "Elnät fyrtiofem öre per kilowattimme."},
        // A postcode in its groups.
        {"Adress: Drottninggatan 5, 111 51 Stockholm.", "Adress: Drottninggatan fem, hundraelva femtioett Stockholm."},
        // A postcode in its groups.
        {"Postnummer 411 01 Göteborg, lägenhet 2 rok.",
         "Postnummer fyrahundraelva noll ett Göteborg, lägenhet två rum och kök."},
        // Decimal degrees with a point and their sides named.
        {"Startpunkt: 59.3293° N, 18.0686° E.",
         "Startpunkt: femtionio komma tre två nio tre grader nord, arton komma noll sex åtta sex grader ost."},
        // A tyre's load index and speed letter, no volt.
        {"Däck 205/55 R16 91V.", "Däck tvåhundrafem femtiofem R sexton nittioett Ve."},
        // A reaction's arrow is said, a route's stays.
        {"Reaktion: 2 H₂ + O₂ → 2 H₂O, Malmö → Lund.", "Reaktion: två H två plus O två ger två H två O, Malmö → Lund."},
        // A month and a year parted by a point after före; a batch's code is spelled.
        {"Bäst före 12.2027, Tillverkningssats 4711A, Version 12.2019.",
         "Bäst före december tjugotjugosju, Tillverkningssats fyra sju ett ett a, Version tolv komma två noll ett "
         "nio."},
        // A life's star and dagger are said before a date or a year; a time signature reads its parts, no slash.
        {"Anna Svensson (* 1890 i Lund, † 1945) skrev i 3/4-takt.",
         "Anna Svensson (född artonnittio i Lund, död nittonfyrtiofem) skrev i tre fjärdedels takt."},
        // A number plate is a code; an ion's sign and a unit's minus first power are said.
        {"Reg.nr ABC 123, joner Na⁺ och Cl⁻, 6,022 × 10²³ mol⁻¹.",
         "Reg.nr A B C ett två tre, joner Na plus och Cl minus, sex komma noll två två gånger tio upphöjt till "
         "tjugotre per mol."},
        // A version's glued v and a span of letters.
        {"Uppdatera till version v2.14.1, biljetten gäller zon A–C.",
         "Uppdatera till version två punkt fjorton punkt ett, biljetten gäller zon A till C."},
        // A year after a verb of an event.
        {"Apollo 11 landade 1969.", "Apollo elva landade nittonsextionio."},
        // A dialled service code, its signs said and its digits one by one.
        {"Slå *100# för saldo.", "Slå stjärna ett noll noll fyrkant för saldo."},
        // A transponder's code, an update's and a build's number digit by digit.
        {"Planet satte squawk 7700, datorn fick uppdatering KB5034441 och build 22631.4602.",
         "Planet satte squawk sju sju noll noll, datorn fick uppdatering KB fem noll tre fyra fyra fyra ett och build "
         "två två sex tre ett punkt fyra sex noll två."},
        // Sizes over a slash after stl., no fraction.
        {"Jackan finns i stl. 38/40, barnbyxorna i stl. 110/116.",
         "Jackan finns i storlek trettioåtta fyrtio, barnbyxorna i storlek hundratio hundrasexton."},
        // A yield per hectare; NM at sea is nautical miles, no nanometres.
        {"Skörden blev 65 dt/ha och fartyget var 12 NM bort.",
         "Skörden blev sextiofem deciton per hektar och fartyget var tolv nautiska mil bort."},
        // A latitude and inhabitants per square kilometre.
        {"Staden ligger på 60° n.br. och har 25 inv./km².",
         "Staden ligger på sextio grader nordlig bredd och har tjugofem invånare per kvadratkilometer."},
        // A bank's code spelled; a wind's strength in beaufort.
        {"Betala till BIC ESSESESS, det blåser 6 Bft.", "Betala till BIC E S S E S E S S, det blåser sex beaufort."},
        // Memory in use of all, no fraction.
        {"CPU 87 %, RAM 7,8/16 GB.", "CPU åttiosju procent, RAM sju komma åtta av sexton gigabyte."},
        // A parcel's number after its word is a code, digit by digit; a parcel's weight keeps its number.
        {"Paketet 70730123456789012 är skickat, paketet 25 kg väger mycket.",
         "Paketet sju noll sju tre noll ett två tre fyra fem sex sju åtta nio noll ett två är skickat, paketet "
         "tjugofem kilogram väger mycket."},
        // A flight level is a code, digit by digit.
        {"Planet steg till FL350.", "Planet steg till FL tre fem noll."},
        // A graphics card's model in two pairs; points of a total; a patch's version.
        {"Med RTX 4070 Ti hade han HP 1 250/2 000 efter patch 14.3.",
         "Med RTX fyrtio sjuttio Ti hade han HP tusen tvåhundrafemtio av tvåtusen efter patch fjorton punkt tre."},
        // A concrete's class and a wall's passing of heat.
        {"Betong C25/30, U-värde 0,24 W/(m²K).",
         "Betong C tjugofem trettio, U-värde noll komma tjugofyra watt per kvadratmeter och kelvin."},
        // A policy's and a reference's number digit by digit.
        {"Självrisk 1 500 kr, försäkringsnr 12-3456789-0, ref.nr 2026/0457.",
         "Självrisk tusen femhundra kronor, försäkringsnr ett två tre fyra fem sex sju åtta nio noll, ref.nr två noll "
         "två sex noll fyra fem sju."},
        // An oven's heat and a baking time.
        {"Grädda i 180 °C varmluft i 20–25 min.",
         "Grädda i hundraåttio celsiusgrader varmluft i tjugo till tjugofem minuter."},
        // A lone one before a kitchen noun of common gender.
        {"1 nypa salt och 1 burk krossade tomater.", "en nypa salt och en burk krossade tomater."},
        // A work's catalogue and inventory number and its height; an initial stays.
        {"Kat. 56, H. 45 cm, Inv. 1234; brev från H. Svensson.",
         "katalognummer femtiosex, höjd fyrtiofem centimeter, inventarienummer tusen tvåhundratrettiofyra; brev från "
         "H. Svensson."},
        // Castlings; a score of nil all stays.
        {"Vit spelar 0-0-0, svart spelar O-O, matchen slutade 0-0.",
         "Vit spelar lång rockad, svart spelar kort rockad, matchen slutade noll noll."},
        // A picture of so many, no fraction.
        {"Bild 1/5, batteri 15 %.", "Bild ett av fem, batteri femton procent."},
        // A receipt's lines.
        {"2 × 19,90 kr = 39,80 kr, moms 25 % = 46,94 kr.",
         "två gånger nitton kronor nittio öre är lika med trettionio kronor åttio öre, moms tjugofem procent är lika "
         "med fyrtiosex kronor nittiofyra öre."},
        // Two prices of an entry, each read whole; a price per kilogram keeps its slash.
        {"Entré 120 kr/80 kr för studenter, bananer 29,90 kr/kg.",
         "Entré hundratjugo kronor / åttio kronor för studenter, bananer tjugonio kronor nittio öre per kilogram."},
        {"Om f(x) = 2x + 3 är f(2) = 7.", "Om f av x är lika med två x plus tre är f av två är lika med sju."},
        {"Snabbaste varvet på 1:23,456 min.",
         "Snabbaste varvet på en minut tjugotre komma fyrahundrafemtiosex sekunder."},
        {"Stickfasthet: 22 m × 30 v = 10 × 10 cm, rummet 5 m × 3 m.",
         "Stickfasthet: tjugotvå maskor gånger trettio varv är lika med tio gånger tio centimeter, rummet fem meter "
         "gånger tre meter."},
        {"Klänning stl. 36/38 (40/42).", "Klänning storlek trettiosex trettioåtta (fyrtio fyrtiotvå)."},
        {"Läs Joh 3:16 och Matt. 5:3–12.", "Läs Johannes tre sexton och Matteus fem, vers tre till tolv."},
        {"2 euro 2002 A, upplaga: 10 000 ex.", "två euro tvåtusen två a, upplaga: tiotusen ex."},
        {"Ett 5.1-system med Bluetooth 5.3.", "Ett fem punkt ett system med Bluetooth fem punkt tre."},
        {"Frekvensomfång 20 Hz – 20 kHz.", "Frekvensomfång tjugo hertz till tjugo kilohertz."},
        {"Säsong 2, avsnitt 5/10 (repris från 14.30)", "Säsong två, avsnitt fem av tio (repris från fjorton trettio)"},
        {"pH 5,5, PAO 12M.", "pH fem komma fem, PAO tolv månader."},
        {"Snödjup dal/topp: 45/180 cm.", "Snödjup dal/topp: fyrtiofem hundraåttio centimeter."},
        {"BMI 24,3 kg/m²", "BMI tjugofyra komma tre kilogram per kvadratmeter"},
        {"Leden har grad 6− och 7a.", "Leden har grad sex minus och sju a."},
        {"Chans 1:140 milj., dragning ons. kl. 18.25.",
         "Chans ett på hundrafyrtio miljoner, dragning onsdag klockan arton tjugofem."},
        {"38/42 liftar öppna, dos 1 ml/10 kg kroppsvikt.",
         "trettioåtta av fyrtiotvå liftar öppna, dos en milliliter per tio kilogram kroppsvikt."},
        {"Typsnitt 12 pt, energiklass A+++.", "Typsnitt tolv punkter, energiklass A plus plus plus."},
        {"Diamant 0,25 ct, vattentät till 10 ATM, buller 47 dB(A).",
         "Diamant noll komma tjugofem karat, vattentät till tio atmosfärer, buller fyrtiosju decibel A."},
        {"Art.nr 4006501, återstående tid 1:25 h.",
         "artikelnummer fyra noll noll sex fem noll ett, återstående tid en timme och tjugofem minuter."},
        {"Spishäll 2,3 kW, skyddsklass II.", "Spishäll två komma tre kilowatt, skyddsklass två."},
        {"Kaliber .308 Win. och .300 Win. Mag.", "Kaliber trehundraåtta Winchester och trehundra Winchester Magnum."},
        {"Uttag 230 V/16 A, jordfelsbrytare 40 A/30 mA, säkerhetsstopp 5 m/3 min.",
         "Uttag tvåhundratrettio volt, sexton ampere, jordfelsbrytare fyrtio ampere, trettio milliampere, "
         "säkerhetsstopp fem meter, tre minuter."},
        {"Däck 37-622, sträcka 10-20 km.", "Däck trettiosju, sexhundratjugotvå, sträcka tio till tjugo kilometer."},
        {"Landsvägsdäck 700×25C, slang 700x28c.",
         "Landsvägsdäck sjuhundra gånger tjugofem C, slang sjuhundra gånger tjugoåtta C."},
        {"Vevparti 50/34, drev 53/39/30, 3/4.",
         "Vevparti femtio trettiofyra, drev femtiotre trettionio trettio, tre fjärdedelar."},
        {"λ = 532 nm och c ≈ 3 · 10⁸ m/s.",
         "lambda är lika med femhundratrettiotvå nanometer och c ungefär tre gånger tio upphöjt till åtta meter per "
         "sekund."},
        {"ΔT = 15 K, η = 0,85, F = 2,5 kN.",
         "delta Te är lika med femton kelvin, eta är lika med noll komma åttiofem, F är lika med två komma fem "
         "kilonewton."},
        {"Grepp x32010.", "Grepp x tre två noll ett noll."},
        {"ADR klass 3, UN 1203.", "ADR klass tre, UN ett två noll tre."},
        {"Filmen är i 2,39:1 och 24 fps.", "Filmen är i två komma trettionio till ett och tjugofyra fps."},
        {"Skala 1:87, förhållande 1:16.", "Skala ett till åttiosju, förhållande ett till sexton."},
        {"Te 3 g/200 ml, 3–4 min.", "Te tre gram per tvåhundra milliliter, tre till fyra minuter."},
        {"Låten börjar med Cmaj7 och Am/G, sedan F♯m och D♭.",
         "Låten börjar med C maj sju och A-moll över G, sedan Fiss-moll och Dess."},
    };
    check(cases, "sv");
}

TEST(SvText, SkyChessTrainingLabAndRegisters) {
    const std::pair<const char *, const char *> cases[] = {
        // A sky position's hours and its signed angle, a chess move alone.
        {"RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "RA fem timmar trettiofem minuter sjutton sekunder, Dec minus fem grader tjugotre minuter tjugoåtta "
         "sekunder."},
        {"Tiden var 2h 05m 09s, före 1h 1m.", "Tiden var två timmar fem minuter nio sekunder, före en timme en minut."},
        {"Med Dxd7+ var partiet avgjort.", "Med dam slår d sju schack var partiet avgjort."},
        // A repetition's pace, chainrings, a round of the rounds, a dilution.
        {"Dagens pass: 5×1000 m @ 3:45 med 2 min vila.",
         "Dagens pass: fem gånger tusen meter på tre fyrtiofem med två minuter vila."},
        {"Kadens 90 rpm, utväxling 52/36 fram.", "Kadens nittio varv per minut, utväxling femtiotvå trettiosex fram."},
        {"Efter rond 5/9 leder hon.", "Efter rond fem av nio leder hon."},
        {"Tillsätt antikropp spädd 1:1000.", "Tillsätt antikropp spädd ett till tusen."},
        // A register's marriages and leaves.
        {"Anna Persdotter ⚭ 1870 med Erik Nilsson.", "Anna Persdotter gift artonsjuttio med Erik Nilsson."},
        {"Uppgiften står på fol. 12r i kyrkboken.", "Uppgiften står på folio tolv recto i kyrkboken."},
    };
    check(cases, "sv");
}

}  // namespace
