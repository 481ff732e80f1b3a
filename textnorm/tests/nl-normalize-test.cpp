// Whole Dutch texts through the C interface: numbers, dates and times, quantities, money,
// codes, Roman numerals, abbreviations and punctuation, and forms that keep their text.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(NlNormalize, WholeTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"5", "vijf"},
        {"105", "honderdvijf"},
        {"-7", "min zeven"},
        {"~7", "ongeveer zeven"},
        {"1.000", "duizend"},
        {"3,5", "drie komma vijf"},
        {"0,05", "nul komma nul vijf"},
        {"1,2,3", "een, twee, drie"},
        {"5-10 km", "vijf tot tien kilometer"},
        {"Als x ≠ 0 en a ≠ b", "Als x niet gelijk aan nul en a niet gelijk aan b"},
        {"π ≈ 3,14 en 5 ha", "pi ongeveer drie komma veertien en vijf hectare"},
        {"Het kost 5 ct.", "Het kost vijf cent."},
        // A slash between blanks in an equation divides; the minus sign of an equation is no minutes.
        {"10 / 2 = 5 en 10 − 3 = 7", "tien gedeeld door twee is gelijk aan vijf en tien min drie is gelijk aan zeven"},
        {"10 − 3 + 2 = 9, rust 5 min", "tien min drie plus twee is gelijk aan negen, rust vijf minuten"},
        {"10 – 3 = 7 en 2,5 – 1,5 = 1, maar 5 – 10 km",
         "tien min drie is gelijk aan zeven en twee komma vijf min een komma vijf is gelijk aan een, maar vijf tot "
         "tien kilometer"},
        {"Hij rekent 10–3=7 en 2,5–1,5=1, maar 1914–1918.",
         "Hij rekent tien min drie is gelijk aan zeven en twee komma vijf min een komma vijf is gelijk aan een, maar "
         "negentienhonderdveertien tot negentienhonderdachttien."},
        {"Nog 1 mi en 26,2 mi", "Nog een mijl en zesentwintig komma twee mijl"},
        {"Einstein schreef E=mc² en E = mc³.",
         "Einstein schreef E is gelijk aan m c kwadraat en E is gelijk aan m c tot de derde macht."},
        {"12 maart", "twaalf maart"},
        {"2024-03-12", "twaalf maart tweeduizend vierentwintig"},
        {"Periode 01-01-2024 – 31-03-2024 en 2024-01-01–2024-03-31",
         "Periode een januari tweeduizend vierentwintig tot eenendertig maart tweeduizend vierentwintig en een januari "
         "tweeduizend vierentwintig tot eenendertig maart tweeduizend vierentwintig"},
        {"Periode 1.1. – 31.3.2024 en 1.4.2024–30.6.2024",
         "Periode een januari tot eenendertig maart tweeduizend vierentwintig en een april tweeduizend vierentwintig "
         "tot dertig juni tweeduizend vierentwintig"},
        // A range of days and months with no year names its months; a point within the sentence goes.
        {"Gesloten 24.12.–06.01. wegens vakantie.", "Gesloten vierentwintig december tot zes januari wegens vakantie."},
        // A minus sign between a formula's terms is said.
        {"x² + 3x − 4 = 0, (a + b) − c", "x kwadraat plus drie x min vier is gelijk aan nul, (a plus b) min c"},
        {"1980s", "jaren tachtig"},
        {"jaren '80", "jaren tachtig"},
        {"50 v.Chr.", "vijftig voor Christus."},
        {"9:15", "negen uur vijftien"},
        {"14:30 UTC+1", "veertien uur dertig u t c plus een"},
        {"Hij liep 2:01:09 in Berlijn", "Hij liep twee uur een minuut en negen seconden in Berlijn"},
        // Minutes and seconds with a fraction are a race time.
        {"Hij liep 1:23,45 en zij 27:43,35 min, de laatste 0:58,3.",
         "Hij liep een minuut en drieëntwintig komma vijfenveertig seconden en zij zevenentwintig minuten en "
         "drieënveertig komma vijfendertig seconden, de laatste achtenvijftig komma drie seconden."},
        {"Camera 50 MP en 1 MP.", "Camera vijftig megapixel en een megapixel."},
        // A clock's seconds take their tenths.
        {"Het gebeurde om 12:30:15,5 uur gisteren.",
         "Het gebeurde om twaalf uur dertig minuten en vijftien komma vijf seconden gisteren."},
        {"om 09:05:03,25, om 12:30:15, dan",
         "om negen uur vijf minuten en drie komma vijfentwintig seconden, om twaalf uur dertig minuten en vijftien "
         "seconden, dan"},
        {"Jupiter staat op 5,2 AU van de zon, Mars op 1 AE, de AU is een eenheid.",
         "Jupiter staat op vijf komma twee astronomische eenheden van de zon, Mars op een astronomische eenheid, de AU "
         "is een eenheid."},
        {"De winnaar finishte in 2:08:35,2, de tweede in 1:02:03.4.",
         "De winnaar finishte in twee uur acht minuten en vijfendertig komma twee seconden, de tweede in een uur twee "
         "minuten en drie komma vier seconden."},
        // Without a fraction only after a verb of running or swimming or a word for the time.
        {"Hij liep 1:23, zij zwom in een tijd van 2:05 en om 1:23 sliep hij.",
         "Hij liep een minuut en drieëntwintig seconden, zij zwom in een tijd van twee minuten en vijf seconden en om "
         "een uur drieëntwintig sliep hij."},
        {"Hij liep 1:23, zij 1:25.",
         "Hij liep een minuut en drieëntwintig seconden, zij een minuut en vijfentwintig seconden."},
        {"Hij liep 28.45 op de tien kilometer.",
         "Hij liep achtentwintig minuten en vijfenveertig seconden op de tien kilometer."},
        {"3:15 pm", "drie uur vijftien 's middags"},
        {"(012) 345 678", "nul een twee drie vier vijf zes zeven acht"},
        {"\xE2\x82\xAC"
         "5",
         "vijf euro"},
        {"\xE2\x82\xAC 5,50", "vijf euro en vijftig cent"},
        {"$5/h", "vijf dollar per uur"},
        {"Hij verdient \xE2\x82\xAC"
         "15/u, zij 18 \xE2\x82\xAC/u",
         "Hij verdient vijftien euro per uur, zij achttien euro per uur"},
        {"5%", "vijf procent"},
        {"~5 km", "ongeveer vijf kilometer"},
        {"20 \xC2\xB0"
         "C",
         "twintig graden Celsius"},
        {"3/4", "drie kwart"},
        {"2 3/4", "twee en drie kwart"},
        {"Tempo ♩ = 120.", "Tempo kwartnoot is gelijk aan honderdtwintig."},
        {"\xC2\xBD", "een half"},
        {"21ste", "eenentwintigste"},
        {"5e", "vijfde"},
        {"x\xC2\xB2", "x kwadraat"},
        // A root of a number or a letter; one glued to a word stays.
        {"√16 = 4, √x en a√2", "de wortel van zestien is gelijk aan vier, de wortel van x en a√2"},
        {"AB-12", "AB twaalf"},
        {"Paus XXI", "Paus de eenentwintigste"},
        {"Deel II", "deel twee"},
        {"XIXe eeuw", "negentiende eeuw"},
        {"MIX", "M I X"},
        {"dr Jansen", "dokter Jansen"},
        {"Het kost \xE2\x82\xAC"
         "5 per dag.",
         "Het kost vijf euro per dag."},
        {"Euro 95 kost \xE2\x82\xAC 1,899 per liter, diesel 1,729 \xE2\x82\xAC/l en \xE2\x82\xAC 1.899.",
         "Euro vijfennegentig kost een komma acht negen negen euro per liter, diesel een komma zeven twee negen euro "
         "per liter en achttienhonderdnegenennegentig euro."},
        {"Stroom 0,3187 €/kWh, terug 0,32 €/kWh, CO₂ 128 g/km.",
         "Stroom nul komma drie een acht zeven euro per kilowattuur, terug tweeëndertig cent per kilowattuur, C O "
         "twee, "
         "honderdachtentwintig gram per kilometer."},
        {"\xC2\xAB"
         "Ja\xC2\xBB, zei hij.",
         "\xC2\xAB"
         "Ja\xC2\xBB, zei hij."},
        {"XIV", "XIV"},
        {"5\xE2\x84\x83", "5\xE2\x84\x83"},
        {"5 KM", "vijf KM"},
    };
    textnorm_test::check(cases, "nl");
}

// Threads that meet the grammar and its tables on first use read alike.
TEST(NlNormalize, ClockTimesWithAFullStopAndTelephoneNumbersBeforeOne) {
    const std::pair<const char *, const char *> cases[] = {
        {"Om 14.30 uur begint het.", "Om veertien uur dertig begint het."},
        {"Om 9.15 uur.", "Om negen uur vijftien."},
        {"Om 09.05 uur", "Om negen uur vijf"},
        // Shortened to u, as Flemish writes it, uur is said once as well.
        {"Om 9.30 u begint het, om 9:30 u ook; open 9.00-17.30 u.",
         "Om negen uur dertig begint het, om negen uur dertig ook; open negen uur tot zeventien uur dertig."},
        // After om, van, tot, vanaf or tussen, and in a range, a time with a point needs no uur.
        {"Hij kwam om 8.15 thuis; open van 10.00 tot 17.00, tussen 9.00 en 12.00 en 9.00-17.00.",
         "Hij kwam om acht uur vijftien thuis; open van tien uur tot zeventien uur, tussen negen uur en twaalf uur en "
         "negen uur tot zeventien uur."},
        {"Een prijs van 8.15 euro, in 2.15 procent.", "Een prijs van acht komma vijftien euro, in twee komma vijftien procent."},
        // Without uur, or past the hours and minutes of a clock, it stays a number.
        {"Het duurt 2.75 uur.", "Het duurt twee komma vijfenzeventig uur."},
        {"Om 24.30 uur", "Om vierentwintig komma dertig uur"},
        {"Het duurt 2.5 u.", "Het duurt twee komma vijf uur."},
        // The full stop after a telephone number ends the sentence and is kept.
        {"Bel +31 20 1234567.", "Bel plus drie een twee nul een twee drie vier vijf zes zeven."},
        {"Bel +31 20 1234567 nu.", "Bel plus drie een twee nul een twee drie vier vijf zes zeven nu."},
    };
    textnorm_test::check(cases, "nl");
}

// Sports results, weather, finance and opening hours.
TEST(NlNormalize, ScoresRangesOfHoursAndScaledAmounts) {
    const std::pair<const char *, const char *> cases[] = {
        // A single digit after the colon is a score, two digits a clock time.
        {"Het werd 2:1 voor Feyenoord.", "Het werd twee een voor Feyenoord."},
        {"De trein vertrekt om 14:35.", "De trein vertrekt om veertien uur vijfendertig."},
        {"Om 9:05 begint het.", "Om negen uur vijf begint het."},
        // A range of clock times says uur once.
        {"Open 9:00-17:00 uur.", "Open negen uur tot zeventien uur."},
        {"Open 9.00-17.00 uur.", "Open negen uur tot zeventien uur."},
        {"Open 8.30-12 uur.", "Open acht uur dertig tot twaalf uur."},
        {"Za 10-14 uur geopend.", "zaterdag tien tot veertien uur geopend."},
        // Shortened scale words after an amount.
        {"De omzet was \xE2\x82\xAC 3,2 mld.", "De omzet was drie komma twee miljard euro."},
        {"Looptijd 1 mnd, daarna 24 mnd; huur \xE2\x82\xAC 1.250 per mnd.",
         "Looptijd een maand, daarna vierentwintig maanden; huur twaalfhonderdvijftig euro per maand."},
        {"De omzet was \xE2\x82\xAC 3,5 mld. in 2023.",
         "De omzet was drie komma vijf miljard euro in tweeduizend drieëntwintig."},
        {"Het kost €2bn, de rest $3m en $1m.",
         "Het kost twee miljard euro, de rest drie miljoen dollar en een miljoen dollar."},
        {"De deal van €1,5bn ging niet door.", "De deal van een komma vijf miljard euro ging niet door."},
        {"De schuld is 3.500.000.000.000 € en het fonds 1 250 000 000 000 000 euro.",
         "De schuld is drie biljoen vijfhonderd miljard euro en het fonds een biljard tweehonderdvijftig biljoen "
         "euro."},
        {"De deal is €1.5bn waard.", "De deal is een komma vijf miljard euro waard."},
        {"Een tekort van \xE2\x82\xAC 450 mln in 2023.",
         "Een tekort van vierhonderdvijftig miljoen euro in tweeduizend drieëntwintig."},
        {"De wind waait met 60 km/u.", "De wind waait met zestig kilometer per uur."},
        {"Windstoten tot 25 m/s.", "Windstoten tot vijfentwintig meter per seconde."},
    };
    textnorm_test::check(cases, "nl");
}

// A falling pair of small numbers is a score; mln and mld are the scale words.
TEST(NlNormalize, ScoresWithADashAndShortenedScaleWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ajax won met 3-0 van PSV.", "Ajax won met drie nul van PSV."},
        {"Het werd 2-1 in de slotfase.", "Het werd twee een in de slotfase."},
        {"Het eindigde 1-1.", "Het eindigde een een."},
        // After a verb of the result a rising pair is a score too, but not before what it counts.
        {"Feyenoord verloor met 0-2 van AZ.", "Feyenoord verloor met nul twee van AZ."},
        {"PSV won 1-3 bij Ajax.", "PSV won een drie bij Ajax."},
        {"PSV won 1-3 prijzen.", "PSV won een tot drie prijzen."},
        {"Tussen 5-10 mensen.", "Tussen vijf tot tien mensen."},
        {"Van 1914-1918.", "Van negentienhonderdveertien tot negentienhonderdachttien."},
        {"Dat kost 450 mln euro.", "Dat kost vierhonderdvijftig miljoen euro."},
        {"Er wonen 17 mln mensen.", "Er wonen zeventien miljoen mensen."},
        {"Ruim 2 mld mensen.", "Ruim twee miljard mensen."},
        // Their full stop goes inside a sentence and stays where it ends one.
        {"Er kwamen 1,5 mln. bezoekers, omzet 3,5 mld. euro.",
         "Er kwamen een komma vijf miljoen bezoekers, omzet drie komma vijf miljard euro."},
        {"Hij verdient 2 mld. Dat is veel, zij 3 mln.", "Hij verdient twee miljard. Dat is veel, zij drie miljoen."},
        {"De omzet steeg 12 pct. in 2023, 1 pct van alle, 5 pct. Dat",
         "De omzet steeg twaalf procent in tweeduizend drieëntwintig, een procent van alle, vijf procent. Dat"},
    };
    textnorm_test::check(cases, "nl");
}

// Grouped numbers, ranges of degrees, hours written with u or h, and addresses before a
// full stop.
TEST(NlNormalize, GroupsDegreesHoursAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Er zijn 12 345 inwoners.", "Er zijn twaalfduizend driehonderdvijfenveertig inwoners."},
        {"Bel 06 12345678.", "Bel nul zes een twee drie vier vijf zes zeven acht."},
        // Ten digits from the leading zero in groups of two to four.
        {"tel. 020 123 4567 of 06 12 34 56 78",
         "telefoon nul twee nul een twee drie vier vijf zes zeven of nul zes een twee drie vier vijf zes zeven acht"},
        {"Tel.: 020 1234567", "telefoon: nul twee nul een twee drie vier vijf zes zeven"},
        {"€ 19,99 incl. btw, 1 234 567",
         "negentien euro en negenennegentig cent inclusief btw, een miljoen tweehonderdvierendertigduizend "
         "vijfhonderdzevenenzestig"},
        {"Morgen 20\xE2\x80\x93"
         "25 \xC2\xB0"
         "C en een helling van 5-10\xC2\xB0.",
         "Morgen twintig tot vijfentwintig graden Celsius en een helling van vijf tot tien graden."},
        // A prime after a match's minute is the minute; after degrees it stays an angle's.
        {"Doelpunt (67′), 45°30′ N.", "Doelpunt (zevenenzestigste minuut), vijfenveertig graden dertig minuten noord."},
        {"Doelpunt in de 90', hij is 6' lang.", "Doelpunt in de negentigste minuut, hij is zes ' lang."},
        // A rating's star is named; a count of ratings in thousands; a fertilizer's ratio is no range.
        {"Beoordeeld met 4,7★ (1,2k beoordelingen), 5 ★ en ★★★★☆. Mest NPK 10-10-10, 7-14 dagen.",
         "Beoordeeld met vier komma zeven sterren (een komma twee duizend beoordelingen), vijf sterren en vier van de "
         "vijf sterren. Mest NPK tien tien tien, zeven tot veertien dagen."},
        // Units of a chemistry lesson.
        {"ΔH = −286 kJ/mol en 100 nF.",
         "delta Ha is gelijk aan min tweehonderdzesentachtig kilojoule per mol en honderd nanofarad."},
        // A track's length is minutes and seconds; a clock time stays one.
        {"Duur: 3:45, totale lengte 52:17; aanvang 19:30.",
         "Duur: drie minuten en vijfenveertig seconden, totale lengte tweeënvijftig minuten en zeventien seconden; "
         "aanvang negentien uur dertig."},
        // A running time's mark is its minutes; a quoted title's number stays a number.
        {"Speelduur: 135', de film 'Rocky 2' draait vanavond.",
         "Speelduur: honderdvijfendertig minuten, de film 'Rocky twee ' draait vanavond."},
        // A part's number reads character by character; sizes read without their slashes; Ø is the diameter.
        {"Onderdeelnr. 06L 115 562, maten S/M/L/XL, W32/L34, boor Ø 6 mm.",
         "Onderdeelnr. nul zes El, een een vijf, vijf zes twee, maten S, M, L, X L, W tweeëndertig L vierendertig, "
         "boor diameter zes millimeter."},
        // A bare twelve-hour time reads its part of the day where its context shows a time.
        {"Start om 12 pm ET, een straal van 5 pm.", "Start om twaalf uur 's middags ET, een straal van vijf pm."},
        {"Afgekoeld tot 300 K, bij 77 K vloeibaar; salaris 50 K per jaar.",
         "Afgekoeld tot driehonderd kelvin, bij zevenenzeventig kelvin vloeibaar; salaris vijftig K per jaar."},
        // An ellipsis between two numbers is a range; a count of them stays.
        {"Morgen −3…+5 °C, dosis 0,5...1,5 mg, tel 1…2…3",
         "Morgen min drie tot plus vijf graden Celsius, dosis nul komma vijf tot een komma vijf milligram, tel 1…2…3"},
        {"Het begint om 14u30 en duurt 1h30.", "Het begint om veertien uur dertig en duurt een uur dertig."},
        // h or u before minutes counts hours, and the m after them minutes; one minute is een minuut.
        {"Reistijd 2h 15m, dan 1 u 1 min en 15 m lopen.",
         "Reistijd twee uur vijftien minuten, dan een uur een minuut en vijftien meter lopen."},
        {"Na 1 s, 2 u geleden, 24/7 bereikbaar, 3/7 deel",
         "Na een seconde, twee uur geleden, vierentwintig zeven bereikbaar, drie zevende deel"},
        {"In Amerika 60 mph, score 4,5/5", "In Amerika zestig mijl per uur, score vier komma vijf uit vijf"},
        {"CVSS-score 9.8/10 en 4.5/5", "CVSS-score negen komma acht uit tien en vier komma vijf uit vijf"},
        {"De film kreeg het cijfer 10/10, beoordeling: 9/10.",
         "De film kreeg het cijfer tien uit tien, beoordeling: negen uit tien."},
        {"Ronde 52/57.", "Ronde tweeënvijftig van zevenenvijftig."},
        {"Rondetijd 1:32.456.", "Rondetijd een minuut tweeëndertig komma vier vijf zes seconden."},
        {"De film is 16+, je krijgt +50 XP en +1 van mij",
         "De film is zestien plus, je krijgt plus vijftig XP en plus een van mij"},
        {"Kamer 305, 3 nachten, €120/nacht, €5/stuk",
         "Kamer driehonderdvijf, drie nachten, honderdtwintig euro per nacht, vijf euro per stuk"},
        {"Een 1v1 of 5v5", "Een een tegen een of vijf tegen vijf"},
        {"Vanavond S01E05, morgen s3e10", "Vanavond seizoen een aflevering vijf, morgen seizoen drie aflevering tien"},
        {"Open ma–vr 9–17 uur, Ma-do 8-16, man-vr, zo-zo",
         "Open maandag tot vrijdag negen tot zeventien uur, maandag tot donderdag acht tot zestien, man-vr, zo-zo"},
        {"Open ma t/m vr 9–17 uur, Di t/m Za ook, ma t/m ma en blz. 3 t/m 7",
         "Open maandag tot en met vrijdag negen tot zeventien uur, dinsdag tot en met zaterdag ook, ma tot en met ma "
         "en "
         "bladzijde drie tot en met zeven"},
        // A day alone before its opening hours.
        {"Geopend ma-vr 9-17 uur, za 10-16 uur, zo: 12 uur; zo 20 mensen",
         "Geopend maandag tot vrijdag negen tot zeventien uur, zaterdag tien tot zestien uur, zondag: twaalf uur; zo "
         "twintig mensen"},
        // Signs before a number, and units of science and networks.
        {"Morgen +5 \xC2\xB0"
         "C, \xE2\x89\x88 3 meter en \xE2\x89\xA5 18 jaar.",
         "Morgen plus vijf graden Celsius, ongeveer drie meter en groter dan of gelijk aan achttien jaar."},
        {"+++ Breaking +++", "Breaking"},
        {"Van 12 t/m 15 maart", "Van twaalf tot en met vijftien maart"},
        {"Het weegt 1,5 t bij 9,81 m/s\xC2\xB2, 0,1 mol/l en 100 Mbit/s.",
         "Het weegt een komma vijf ton bij negen komma eenentachtig meter per seconde kwadraat, nul komma een mol "
         "per liter en honderd megabit per seconde."},
        {"Foutcode 0x80070005 en 0xFF", "Foutcode nul x acht nul nul zeven nul nul nul vijf en nul x F F"},
        {"Klantnummer 123456789, polisnummer: 1234-5678",
         "Klantnummer een twee drie vier vijf zes zeven acht negen, polisnummer: een twee drie vier vijf zes zeven "
         "acht"},
        {"Klantnr. 12345, factuurnr. 2024/117 en chipnummer 528140000123456.",
         "klantnummer een twee drie vier vijf, factuurnummer tweeduizend vierentwintig schuine streep honderdzeventien "
         "en "
         "chipnummer vijf twee acht een vier nul nul nul nul een twee drie vier vijf zes."},
        {"Nummer 5 (feat. Drake)", "Nummer vijf (featuring Drake)"},
        {"Geldig tot 03/25, volgende 09/27.", "Geldig tot maart vijfentwintig, volgende september zevenentwintig."},
        {"za/zo 08:00-23:00", "zaterdag en zondag acht uur tot drieëntwintig uur"},
        {"Gevaccineerd op 14-03-24 en 05.01.07, score 10-12-14.",
         "Gevaccineerd op veertien maart vierentwintig en vijf januari nul zeven, score tien twaalf veertien."},
        {"Temp. 38,6 °C, puls 90/min en 5 km/min.",
         "temperatuur achtendertig komma zes graden Celsius, puls negentig per minuut en vijf km/min."},
        {"Mail naar info@example.nl.", "Mail naar info apenstaartje example punt n l."},
        {"Ga naar https://www.example.nl/hulp.",
         "Ga naar h t t p s dubbele punt slash slash www punt example punt nl slash hulp."},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, ShoppingCarsAndTitles) {
    const std::pair<const char *, const char *> cases[] = {
        // " after a number is inch, but not where it closes a quote.
        {"Een 55\" tv, een 15,6\" laptop, hij zei \"5\" en ging",
         "Een vijfenvijftig inch tv, een vijftien komma zes inch laptop, hij zei \"vijf\" en ging"},
        // Quotes pair up as opening and closing marks around a quoted number and an inch mark.
        {"Hij zei \"ik ben 3\" en ging, toen \"goed\".", "Hij zei \"ik ben drie\" en ging, toen \"goed\"."},
        {"Hij zei \"ik ben 3\" en kocht een 55\" tv, toen \"goed\".",
         "Hij zei \"ik ben drie\" en kocht een vijfenvijftig inch tv, toen \"goed\"."},
        {"Een 55\" tv en \"ik ben 3\" toen.", "Een vijfenvijftig inch tv en \"ik ben drie\" toen."},
        // The double prime is an inch mark too.
        {"Een 27″ monitor, een 6,1″ display, 3 MWh stroom, 1 GWh per jaar",
         "Een zevenentwintig inch monitor, een zes komma een inch display, drie megawattuur stroom, een gigawattuur "
         "per jaar"},
        // A " after a number that closes a quotation of several words is no inch mark.
        {"Hij zei \"ik ben 3\" en ging", "Hij zei \"ik ben drie\" en ging"},
        {"Hij zei \"ja\", toen kocht hij een 55\" tv.", "Hij zei \"ja\", toen kocht hij een vijfenvijftig inch tv."},
        {"Een fles van 1,5 L", "Een fles van een komma vijf liter"},
        // A lone half agrees with its unit.
        {"Neem ½ l melk, 1/2 kg suiker en 1/2 tl zout; na ½ u daalt de rente ½%.",
         "Neem een halve liter melk, een halve kilogram suiker en een halve theelepel zout; na een half uur daalt de "
         "rente een half procent."},
        {"Voeg 1/2 liter melk toe, dan ½ theelepel zout en 1/2 kilo bloem.",
         "Voeg een halve liter melk toe, dan een halve theelepel zout en een halve kilo bloem."},
        // A recipe's 11/2 before a unit written out is one and a half.
        {"Voeg 11/2 liter water en 11/2 theelepel zout toe.",
         "Voeg anderhalve liter water en anderhalve theelepel zout toe."},
        {"Voeg 1 1/2 l water, 1½ liter melk en 2 1/2 kg bloem toe, dan 3 1/4 uur en 1 1/2 uur.",
         "Voeg anderhalve liter water, anderhalve liter melk en twee en een halve kilogram bloem toe, dan drie en een "
         "kwart uur en anderhalf uur."},
        // A half before a de-word takes -e; after the article its een is said once.
        {"Een ½ portie friet, 2× per dag ½ tablet, een ½ glas water, ½ kopje suiker.",
         "Een halve portie friet, twee keer per dag een halve tablet, een half glas water, een half kopje suiker."},
        {"een 20%-korting, 55\"-tv", "een twintig procent korting, vijfenvijftig inch tv"},
        // A spoon with its full stop inside a sentence; at the end the stop ends it.
        {"Voeg 2 el. suiker en 1 tl. zout toe. Neem 2 el.",
         "Voeg twee eetlepel suiker en een theelepel zout toe. Neem twee eetlepel."},
        {"Voeg 2 eetl. suiker en 1 theel. zout toe. Neem 2 eetl.",
         "Voeg twee eetlepel suiker en een theelepel zout toe. Neem twee eetlepel."},
        {"Met 250 Nm verbruikt hij 5,5 l/100 km.",
         "Met tweehonderdvijftig newtonmeter verbruikt hij vijf komma vijf liter per honderd kilometer."},
        {"Hij verbruikt 16,8 kWh/100 km; centrifugeer bij 3000 rpm.",
         "Hij verbruikt zestien komma acht kilowattuur per honderd kilometer; centrifugeer bij drieduizend toeren per "
         "minuut."},
        {"Het epicentrum lag op 38,2° N, 142,4° O, het station op 33° Z.",
         "Het epicentrum lag op achtendertig komma twee graden noord, honderdtweeënveertig komma vier graden oost, het "
         "station op drieëndertig graden zuid."},
        {"Ze won met 7-6(5), 6-3; zie Tijdschrift 12(3), p. 45-67.",
         "Ze won met zeven zes(vijf), zes drie; zie Tijdschrift twaalf(drie), pagina vijfenveertig tot zevenenzestig."},
        // A title counts with its numeral; a monarch takes the ordinal and a lone X stays a letter.
        {"Ik zag Rocky IV en speel GTA V, niet Malcolm X of Willem III",
         "Ik zag Rocky vier en speel GTA vijf, niet Malcolm X of Willem de derde"},
        {"Charles III, Henry VIII en Edward VIII", "Charles de derde, Henry de achtste en Edward de achtste"},
        {"Tsaar Nicolaas II, Peter I, Catharina II en Felipe VI",
         "Tsaar Nicolaas de tweede, Peter de eerste, Catharina de tweede en Felipe de zesde"},
        {"Score ★★★★☆, anders ★☆☆☆☆", "Score vier van de vijf sterren, anders een van de vijf sterren"},
        // A price per unit keeps its cents, and a pace reads per kilometer.
        {"Kaas €2,49/kg, huur €12,50/m²",
         "Kaas twee euro en negenenveertig cent per kilogram, huur twaalf euro en vijftig cent per vierkante meter"},
        // A dash after the comma marks a whole amount.
        {"Nu € 5,- per stuk, € 1.299,-- of 12,- euro.",
         "Nu vijf euro per stuk, twaalfhonderdnegenennegentig euro of twaalf euro."},
        {"Gemiddeld 5:20/km, op het eind 4:05 min/km",
         "Gemiddeld vijf twintig per kilometer, op het eind vier nul vijf per kilometer"},
        {"Eerst 05:32/km, dan 05:10 min/km", "Eerst vijf tweeëndertig per kilometer, dan vijf tien per kilometer"},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, ReferencesMedicineAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mw. Smit, zie hfst. 3 en pp. 12\xE2\x80\x93"
         "15.",
         "mevrouw Smit, zie hoofdstuk drie en pagina's twaalf tot vijftien."},
        {"Zie blz. 12 e.v. voor meer, en p. 5 e.v.",
         "Zie bladzijde twaalf en verder voor meer, en pagina vijf en verder."},
        {"Griep H1N1", "Griep H een N een"},
        {"Neem 2 x per dag 2 x 500 mg", "Neem twee keer per dag twee maal vijfhonderd milligram"},
        {"Neem 3× per dag.", "Neem drie keer per dag."},
        {"Het is 2x sneller, 1x per week, 1,5x zo snel.",
         "Het is twee keer sneller, een keer per week, een komma vijf keer zo snel."},
        {"2x3 meter", "twee maal drie meter"},
        {"Los 2x + 1 = 0 op, dan is y = 3x.",
         "Los twee x plus een is gelijk aan nul op, dan is y is gelijk aan drie x."},
        // The spoons of a recipe.
        {"Voeg 2 el suiker en 1 tl zout toe.", "Voeg twee eetlepel suiker en een theelepel zout toe."},
        {"Geef 0,5 mg/kg bij een hartslag van 72 bpm.",
         "Geef nul komma vijf milligram per kilogram bij een hartslag van tweeënzeventig slagen per minuut."},
        // A postcode is read in pairs of digits, the letters spelled.
        {"Damrak 1, 1012 AB Amsterdam", "Damrak een, tien twaalf A B Amsterdam"},
        {"Postcode 3505 GD", "Postcode vijfendertig nul vijf G D"},
        {"Volg @jan_jansen en #vakantie!", "Volg apenstaartje jan laag streepje jansen en hashtag vakantie!"},
        {"In C# schrijven", "In C# schrijven"},
        // A chapter and verse after a book of the Bible is no clock time.
        {"Lees Joh. 3:16 en Psalm 23:1.", "Lees Johannes drie vers zestien en Psalm drieëntwintig vers een."},
        // An article of a code in its book is no clock time.
        {"Volgens art. 6:162 BW en Artikel 3:12 BW",
         "Volgens artikel zes honderdtweeënzestig BW en artikel drie twaalf BW"},
        {"Art. 3 lid 2 Sr.", "artikel drie lid twee Sr."},
        {"Op grond van art. 3:40 lid 1 BW.", "Op grond van artikel drie veertig lid een BW."},
        {"Zie artikel 12 om 14:30 uur.", "Zie artikel twaalf om veertien uur dertig."},
        // An act or a file numbered within its year, or a number before a year, reads as two
        // numbers; a season or a financial year is a range of years; a month before its year and
        // a fraction stay.
        {"Verordening (EU) 2016/679, wet 2019/1 en zaak 15/2020.",
         "Verordening (EU) tweeduizend zestien schuine streep zeshonderdnegenenzeventig, wet tweeduizend negentien "
         "schuine streep een en zaak vijftien schuine streep tweeduizend twintig."},
        {"Factuur nr. 2024/0153", "Factuur nummer tweeduizend vierentwintig schuine streep nul een vijf drie"},
        // A lettered code keeps its slash; its hyphen stays silent.
        {"Ref. JD-2025/14 en kenmerk AB/12, zaak AB-12.",
         "Ref. JD tweeduizend vijfentwintig schuine streep veertien en kenmerk AB schuine streep twaalf, zaak AB "
         "twaalf."},
        // A section's number with a point is no decimal.
        {"Zie tabel 5, § 4.2.", "Zie tabel vijf, paragraaf vier punt twee."},
        {"Seizoen 2024/25, tot 12/2027 en 3/4 deel",
         "Seizoen tweeduizend vierentwintig tot vijfentwintig, tot december tweeduizend zevenentwintig en drie kwart "
         "deel"},
        {"Seizoen 1999/2000, boekjaar 2023/2024 en 2023/2025.",
         "Seizoen negentienhonderdnegenennegentig tot tweeduizend, boekjaar tweeduizend drieëntwintig tot tweeduizend "
         "vierentwintig en tweeduizend drieëntwintig schuine streep tweeduizend vijfentwintig."},
        // The numbers of a version are joined by punt; a decimal elsewhere keeps komma.
        {"Versie 2.1 en versie 10.0.3 wegen 2.5 kg.",
         "Versie twee punt een en versie tien punt nul punt drie wegen twee komma vijf kilogram."},
        {"Om 3:16 uur", "Om drie uur zestien"},
        {"Napoleon III in St. Maarten, Ps. 23", "Napoleon de derde in Sint Maarten, Psalm drieëntwintig"},
        {"Akte II, scène 3", "akte twee, scène drie"},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, EventsMapsLivesAndAviation) {
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month with a slash after a day of the week; a fraction stays one.
        {"Za 14/6 om 19.00 uur, vr 13/6 en 3/4",
         "zaterdag veertien juni om negentien uur, vrijdag dertien juni en "
         "drie kwart"},
        {"Schaal 1:25.000, schaal 1:50 000", "Schaal een op vijfentwintigduizend, schaal een op vijftigduizend"},
        {"Gen. 1:1-3 en Johannes 3:16", "Genesis een vers een tot drie en Johannes drie vers zestien"},
        {"UTC+2, UTC\u22125 en GMT-10", "UTC plus twee, UTC min vijf en GMT min tien"},
        {"35.000 ft, 250 kn, 12 NM", "vijfendertigduizend voet, tweehonderdvijftig knopen, twaalf zeemijl"},
        {"Geb. 1950, 3e eeuw v.Chr., \u20AC 25 p.p., Inv.nr. 12",
         "geboren negentienhonderdvijftig, derde eeuw voor Christus, vijfentwintig euro per persoon, "
         "inventarisnummer twaalf"},
        // Four digits of a clock time before uur; a round count of hours stays one.
        {"Om 0600 uur, om 1430 uur, 1200 uur", "Om zes uur, om veertien uur dertig, twaalfhonderd uur"},
        {"de 19e-eeuwse kerk, Ca. 1503", "de negentiende-eeuwse kerk, circa vijftienhonderddrie"},
        {"500 inwoners/km\u00B2", "vijfhonderd inwoners per vierkante kilometer"},
        // A coordinate and its direction; a leading zero of the minutes is no word.
        {"52°22′N 4°04′E, 30° helling",
         "tweeënvijftig graden tweeëntwintig minuten noord vier graden vier minuten "
         "oost, dertig graden helling"},
        // Without a direction an angle needs its minutes.
        {"De hoek 12°34′56″ of 12°34′, niet 45°.",
         "De hoek twaalf graden vierendertig minuten zesenvijftig seconden of twaalf graden vierendertig minuten, "
         "niet vijfenveertig graden."},
        {"Meer dan 10.000+ fans, 10 000+ en 1.000.000+",
         "Meer dan tienduizend plus fans, tienduizend plus en een miljoen plus"},
        {"Kamer № 7", "Kamer nummer zeven"},
        // An inch mark before a compound's hyphen, but not a closing quote.
        {"Een 55\"-tv, een 15,6\"-laptop, hij zei \"5\"-jes",
         "Een vijfenvijftig inch tv, een vijftien komma zes inch "
         "laptop, hij zei \"5\"-jes"},
        // A range before a compound's hyphen reads its dash as tot; a falling pair is no range.
        {"Voor 12-15-jarigen en 12–15-jarigen, een 3-4-kamerwoning, 15-12-jarigen",
         "Voor twaalf tot vijftien jarigen en twaalf tot vijftien jarigen, een drie tot vier kamerwoning, vijftien "
         "twaalf jarigen"},
        {"Een 85-jarige man in een 5-sterrenhotel.", "Een vijfentachtigjarige man in een vijfsterrenhotel."},
        {"De ster staat 40 biljoen km verder; HbA1c 48 mmol/mol.",
         "De ster staat veertig biljoen kilometer verder; H b A een c achtenveertig millimol per mol."},
        // A capital after a seat's or a runway's number is a letter; elsewhere it stays a unit.
        {"stoel 23A, Baan 27L, een 16A zekering",
         "stoel drieëntwintig A, Baan zevenentwintig L, een zestien ampère "
         "zekering"},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, PricesPerUnitRangesAndPacks) {
    const std::pair<const char *, const char *> cases[] = {
        {"De stroom kost € 0,32/kWh, benzine € 1,89/l.",
         "De stroom kost tweeëndertig cent per kilowattuur, benzine "
         "een euro en negenentachtig cent per liter."},
        // A unit after per is its word; another word after per stays.
        {"Appels € 2,49 per kg, huur per m², per stuk",
         "Appels twee euro en negenenveertig cent per kilogram, huur per "
         "vierkante meter, per stuk"},
        // The sign before the first amount of a range is the second's too.
        {"Salaris € 45.000–55.000 per jaar, € 40–50 per dag",
         "Salaris vijfenveertigduizend tot vijfenvijftigduizend "
         "euro per jaar, veertig tot vijftig euro per dag"},
        {"Huur € 1.450 p/m, salaris € 3.000 p/m bruto.",
         "Huur veertienhonderdvijftig euro per maand, salaris drieduizend euro per maand bruto."},
        {"Te koop: fiets, z.g.a.n., € 150 o.b.o.",
         "Te koop: fiets, zo goed als nieuw, honderdvijftig euro of best bod."},
        // After a short day a dotted time is a clock time.
        {"De beving was om 03.14 uur (18.14 UTC), 2.50 UTC-tokens.",
         "De beving was om drie uur veertien (achttien uur veertien u t c), twee komma vijftig UTC-tokens."},
        {"Het kost 1000-1500 euro; rekening 123-4567.",
         "Het kost duizend tot vijftienhonderd euro; rekening een twee drie vier vijf zes zeven."},
        {"Jansen (2019), p. 123-145; er kwamen 100-150 mensen, bel 0348-123456.",
         "Jansen (tweeduizend negentien), pagina honderddrieëntwintig tot honderdvijfenveertig; er kwamen honderd "
         "tot honderdvijftig mensen, bel nul drie vier acht een twee drie vier vijf zes."},
        {"Za 20.30 NPO 1: Journaal, di 9.15 spreekuur",
         "Za twintig uur dertig NPO een: Journaal, di negen uur vijftien spreekuur"},
        {"De norm voor NO₂ is 40 µg/m³, nitraat 5 mg/l.",
         "De norm voor N O twee is veertig microgram per kubieke meter, nitraat vijf milligram per liter."},
        {"De norm voor PM2,5 is 25 µg/m³, voor PM10 40 µg/m³.",
         "De norm voor PM twee komma vijf is vijfentwintig microgram per kubieke meter, voor PM tien veertig microgram "
         "per kubieke meter."},
        {"Zonnepanelen van 4,5 kWp", "Zonnepanelen van vier komma vijf kilowattpiek"},
        // A range with a decimal at an end; a version keeps its point.
        {"95% BI 1,2–3,4, 2-3,5 en versie 1.2-3",
         "vijfennegentig procent BI een komma twee tot drie komma vier, twee tot drie komma vijf en versie een punt "
         "twee drie"},
        // A month and a year as a pack dates its contents.
        {"Ten minste houdbaar tot 12/2027 of 03-2027",
         "Ten minste houdbaar tot december tweeduizend zevenentwintig of "
         "maart tweeduizend zevenentwintig"},
        // A month shortened before a year; Jan. before a name stays.
        {"In jan. 2024 en sept. 2022 (okt. 1945), niet Jan. Peters",
         "In januari tweeduizend vierentwintig en september tweeduizend tweeëntwintig (oktober "
         "negentienhonderdvijfenveertig), niet Jan. Peters"},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, CentsBelowTenPlansLabAndPharmacy) {
    const std::pair<const char *, const char *> cases[] = {
        {"Koffie € 1,05, bellen € 0,09/min.", "Koffie een euro en vijf cent, bellen negen cent per minuut."},
        {"Ping 12 ms, glasvezel 1 Gbit/s", "Ping twaalf milliseconden, glasvezel een gigabit per seconde"},
        {"Glucose 5 mmol/l, 0,1 mol/L en 50 µL monster, 20 mg/ml",
         "Glucose vijf millimol per liter, nul komma een mol per liter en vijftig microliter monster, twintig "
         "milligram per milliliter"},
        {"Kreatinine 80 µmol/l, glycohemoglobine 48 mmol/mol, Hb 13,5 g/dl, cholesterol 190 mg/dl",
         "Kreatinine tachtig micromol per liter, glycohemoglobine achtenveertig millimol per mol, Hb dertien komma "
         "vijf gram "
         "per deciliter, cholesterol honderdnegentig milligram per deciliter"},
        {"Een weerstand van 4,7 kΩ, 100 µF en 10 N bij 1 atm",
         "Een weerstand van vier komma zeven kiloohm, honderd microfarad en tien newton bij een atmosfeer"},
        // Four digits and two capitals that are no postcode: a dose and a unit.
        {"1000 IE vitamine D en 1000 GB data", "duizend internationale eenheden vitamine D en duizend gigabyte data"},
        // A power in raised digits, the times sign before it.
        {"Dat is 6,022 × 10²³ per mol, de lading 1,6 × 10⁻¹⁹ C.",
         "Dat is zes komma nul twee twee maal tien tot de macht drieëntwintig per mol, de lading een komma zes maal "
         "tien tot de macht min negentien coulomb."},
        // A number in e-notation, its fraction after a comma or a point, a unit after it.
        {"Dat zijn 6,02e23 deeltjes en 1,5e-3 m.",
         "Dat zijn zes komma nul twee maal tien tot de macht drieëntwintig deeltjes en een komma vijf maal tien tot de "
         "macht min drie meter."},
        {"Waarden 1e-3, 3.2e5 en 6.02E+23",
         "Waarden een maal tien tot de macht min drie, drie komma twee maal tien tot de macht vijf en zes komma nul "
         "twee maal tien tot de macht drieëntwintig"},
        // A chemical formula or an ion, its symbols as written.
        {"Water H₂O, CO₂ en H2SO4, ionen Fe³⁺ en Cl⁻.",
         "Water H twee O, C O twee en H twee S O vier, ionen Fe drie plus en Cl min."},
        // A gas's count stays apart from the number after it.
        {"CO₂ 125 g/km, NO₂ 40 µg/m³",
         "C O twee, honderdvijfentwintig gram per kilometer, N O twee, veertig microgram per "
         "kubieke meter"},
        {"12 × € 250, rente 1,5% p.j. en de limiet ∞",
         "twaalf maal tweehonderdvijftig euro, rente een komma vijf procent per jaar en de limiet oneindig"},
        // Amounts joined by signs between blanks.
        {"netto € 100 + btw € 19 = € 119",
         "netto honderd euro plus btw negentien euro is gelijk aan honderdnegentien euro"},
        {"Neem max. 4 g/dag, Max. blijft Max.", "Neem maximaal vier gram per dag, Max. blijft Max."},
        {"Er geldt |x| = 3, a|b blijft.", "Er geldt de absolute waarde van x is gelijk aan drie, a|b blijft."},
        {"Verdunning 1:10, in de verhouding 1:4", "Verdunning een op tien, in de verhouding een op vier"},
        // A score out of its scale before the word it counts; alone it is a fraction.
        {"Hij kreeg 92/100 punten, 4/5 sterren en 9/10.",
         "Hij kreeg tweeënnegentig uit honderd punten, vier uit vijf sterren en negen tiende."},
        // A part out of its whole after its word; beyond the whole it stays a fraction.
        {"Deel 1/3 van de serie, Dag 3/30, Aflevering 2/10 en Deel 4/3",
         "Deel een van drie van de serie, Dag drie van dertig, Aflevering twee van tien en Deel vier derde"},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, UnitAndCurrencyWordsAfterATimeOrAnAmountSaidOnce) {
    const std::pair<const char *, const char *> cases[] = {
        {"De loop duurde 2:05:37 uur.", "De loop duurde twee uur vijf minuten en zevenendertig seconden."},
        {"Het nummer duurt 2:30 minuten, de intro 1:05 min.",
         "Het nummer duurt twee minuten en dertig seconden, de intro een minuut en vijf seconden."},
        {"Na 45:00 minuten en 1:45 uur", "Na vijfenveertig minuten en een uur vijfenveertig"},
        // An amount with two cents digits before euro or dollar reads as before its sign.
        {"Het kost 1.250,50 euro of 1,01 dollar.",
         "Het kost twaalfhonderdvijftig euro en vijftig cent of een dollar en een cent."},
        {"Nog 0,50 euro, 12,00 euro", "Nog vijftig cent, twaalf euro"},
        {"Het kost 1,5 miljoen euro, 12,5 euro of 12 euro.",
         "Het kost een komma vijf miljoen euro, twaalf komma vijf euro of twaalf euro."},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, ThreadsReadAlike) {
    const std::vector<std::string> texts = {
        "Op 12 maart 2024 om 9:15 kostte het \xE2\x82\xAC 5,50 voor ~5 km.",
        "Paus XXI, Deel II en dr Jansen: 21ste, 3/4, x\xC2\xB2 en (012) 345 678.",
    };
    std::vector<std::vector<std::string>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            const textnorm_test::Handle handle = textnorm_test::new_handle();
            for (int round = 0; round < 10; ++round) {
                for (const std::string & text : texts) {
                    results[t].push_back(textnorm_test::normalize(handle.get(), text, "nl"));
                }
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    std::vector<std::string> expected;
    for (int round = 0; round < 10; ++round) {
        for (const std::string & text : texts) {
            expected.push_back(textnorm_test::normalize(text, "nl"));
        }
    }
    EXPECT_EQ(expected[0],
              "Op twaalf maart tweeduizend vierentwintig om negen uur vijftien kostte het vijf euro en "
              "vijftig cent voor ongeveer vijf kilometer.");
    for (const std::vector<std::string> & result : results) {
        EXPECT_EQ(result, expected);
    }
}

TEST(NlNormalize, NewspaperRecipesTimetablesAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Op 3 oktober 2023 vond het feest plaats.",
         "Op drie oktober tweeduizend drieëntwintig vond het feest plaats."},
        {"De trein vertrekt om 14.35 uur van spoor 7.",
         "De trein vertrekt om veertien uur vijfendertig van spoor zeven."},
        {"De jas kost € 49,99 in plaats van € 79,95.",
         "De jas kost negenenveertig euro en negenennegentig cent in plaats van negenenzeventig euro en "
         "vijfennegentig cent."},
        {"Bak het geheel 25 à 30 minuten op 180 °C.",
         "Bak het geheel vijfentwintig à dertig minuten op honderdtachtig graden Celsius."},
        {"De inflatie bedroeg in mei 2,4%.", "De inflatie bedroeg in mei twee komma vier procent."},
        {"Ajax won met 3-1 van PSV.", "Ajax won met drie een van PSV."},
        {"Morgen wordt het -5 tot 3 graden.", "Morgen wordt het min vijf tot drie graden."},
        {"Bel ons op 020-1234567.", "Bel ons op nul twee nul een twee drie vier vijf zes zeven."},
        {"Zij woont op de Prinsengracht 263, 1016 GV Amsterdam.",
         "Zij woont op de Prinsengracht tweehonderddrieënzestig, tien zestien G V Amsterdam."},
        {"Het pakket weegt 2,5 kg.", "Het pakket weegt twee komma vijf kilogram."},
        {"In de 19e eeuw groeide de stad snel.", "In de negentiende eeuw groeide de stad snel."},
        {"Hij werd geboren op 1 mei 1990.", "Hij werd geboren op een mei negentienhonderdnegentig."},
        {"De omzet steeg met 12 mln. euro.", "De omzet steeg met twaalf miljoen euro."},
        {"Zij won voor de 2e keer de titel.", "Zij won voor de tweede keer de titel."},
        {"Hij finishte in een tijd van 1:23.", "Hij finishte in een tijd van een minuut en drieëntwintig seconden."},
        {"De trein vertrekt om 07.45 uur van spoor 3.", "De trein vertrekt om zeven uur vijfenveertig van spoor drie."},
        {"De rente stijgt naar 4,25%.", "De rente stijgt naar vier komma vijfentwintig procent."},
        {"Meng 250 g bloem met 2 eieren.", "Meng tweehonderdvijftig gram bloem met twee eieren."},
        {"De vergadering is op 12 maart 2025 om 10.00 uur.",
         "De vergadering is op twaalf maart tweeduizend vijfentwintig om tien uur."},
        {"De prijs is € 1.299,-.", "De prijs is twaalfhonderdnegenennegentig euro."},
        {"Het was -12 °C vannacht.", "Het was min twaalf graden Celsius vannacht."},
        {"Adres: Damrak 1, 1012 LG Amsterdam", "Adres: Damrak een, tien twaalf L G Amsterdam"},
        {"De trein van 8.15 uur naar Utrecht vertrekt van spoor 5.",
         "De trein van acht uur vijftien naar Utrecht vertrekt van spoor vijf."},
        {"Voeg 200 gram suiker en 2 eetlepels boter toe.", "Voeg tweehonderd gram suiker en twee eetlepels boter toe."},
        {"Morgen wordt het 18 graden, in het zuiden tot 22 °C.",
         "Morgen wordt het achttien graden, in het zuiden tot tweeëntwintig graden Celsius."},
        {"Een brood kost € 2,95.", "Een brood kost twee euro en vijfennegentig cent."},
        {"De vergadering is op 12 maart 2024 om 14.00 uur.",
         "De vergadering is op twaalf maart tweeduizend vierentwintig om veertien uur."},
        {"De werkloosheid daalde naar 3,6 procent.", "De werkloosheid daalde naar drie komma zes procent."},
        {"Zij eindigde als 2e in de finale.", "Zij eindigde als tweede in de finale."},
        {"In de 17e eeuw was Amsterdam rijk.", "In de zeventiende eeuw was Amsterdam rijk."},
        {"Het pakket weegt 1,5 kg.", "Het pakket weegt een komma vijf kilogram."},
        {"Hij woont op Keizersgracht 123, 1015 CJ Amsterdam.",
         "Hij woont op Keizersgracht honderddrieëntwintig, tien vijftien C J Amsterdam."},
        {"Kinderen van 4 tot 12 jaar betalen € 5,-.", "Kinderen van vier tot twaalf jaar betalen vijf euro."},
        {"De Domtoren is 112 meter hoog.", "De Domtoren is honderdtwaalf meter hoog."},
        {"De omzet steeg met 15% tot € 3,2 miljoen.",
         "De omzet steeg met vijftien procent tot drie komma twee miljoen euro."},
        {"Het was gisteren 3 graden onder nul.", "Het was gisteren drie graden onder nul."},
        {"De trein naar Utrecht vertrekt om 8.15 uur van spoor 5b.",
         "De trein naar Utrecht vertrekt om acht uur vijftien van spoor vijf b."},
        {"Op 12 maart 2024 opende de winkel aan de Kerkstraat 12 zijn deuren.",
         "Op twaalf maart tweeduizend vierentwintig opende de winkel aan de Kerkstraat twaalf zijn deuren."},
        {"Het werkloosheidspercentage daalde naar 3,6%.",
         "Het werkloosheidspercentage daalde naar drie komma zes procent."},
        {"Morgen wordt het 18 °C, in de nacht koelt het af tot 5 graden.",
         "Morgen wordt het achttien graden Celsius, in de nacht koelt het af tot vijf graden."},
        {"Voeg 250 gram bloem en 2 eetlepels suiker toe.",
         "Voeg tweehonderdvijftig gram bloem en twee eetlepels suiker toe."},
        {"Hij werd 2e in de 100 meter.", "Hij werd tweede in de honderd meter."},
        {"In de 19e eeuw groeide Amsterdam sterk.", "In de negentiende eeuw groeide Amsterdam sterk."},
        {"De prijs is verhoogd met 12,5 procent tot €1.250.",
         "De prijs is verhoogd met twaalf komma vijf procent tot twaalfhonderdvijftig euro."},
        {"De wedstrijd begint op zaterdag 5 oktober om 14.30 uur.",
         "De wedstrijd begint op zaterdag vijf oktober om veertien uur dertig."},
        {"Het gebouw is 120 m hoog en werd in 1889 gebouwd.",
         "Het gebouw is honderdtwintig meter hoog en werd in achttienhonderdnegenentachtig gebouwd."},
        {"Een kaartje kost €45 voor volwassenen.", "Een kaartje kost vijfenveertig euro voor volwassenen."},
        {"De vergadering is op dinsdag 14-03-2024 om 10 uur.",
         "De vergadering is op dinsdag veertien maart tweeduizend vierentwintig om tien uur."},
        {"Er werd 30,5 graden gemeten in De Bilt.", "Er werd dertig komma vijf graden gemeten in De Bilt."},
        {"De rente is 4,5% per jaar.", "De rente is vier komma vijf procent per jaar."},
        {"De temperatuur daalt vannacht tot -15 °C.", "De temperatuur daalt vannacht tot min vijftien graden Celsius."},
        {"Lees meer op blz. 12-14.", "Lees meer op bladzijde twaalf tot veertien."},
        {"Lever het formulier uiterlijk om 16.00 uur in.", "Lever het formulier uiterlijk om zestien uur in."},
        {"De aanbieding geldt t/m 31 december.", "De aanbieding geldt tot en met eenendertig december."},
        {"Het huis heeft 3 slaapkamers en is 120 m² groot.",
         "Het huis heeft drie slaapkamers en is honderdtwintig vierkante meter groot."},
        {"Ajax staat 3e met 45 punten.", "Ajax staat derde met vijfenveertig punten."},
        {"De winst steeg met 15% tot € 2,3 mld.",
         "De winst steeg met vijftien procent tot twee komma drie miljard euro."},
        {"De auto kost € 25.000,-.", "De auto kost vijfentwintigduizend euro."},
        {"Willem III stierf in 1890.", "Willem de derde stierf in achttienhonderdnegentig."},
        {"Vanaf 1 januari 2025 stijgt de huur met 4,5%.",
         "Vanaf een januari tweeduizend vijfentwintig stijgt de huur met vier komma vijf procent."},
        {"De snelheid is max. 100 km/u.", "De snelheid is maximaal honderd kilometer per uur."},
        {"De vergadering is op wo 12 juni 2024, de borrel op Za 3 mei.",
         "De vergadering is op woensdag twaalf juni tweeduizend vierentwintig, de borrel op zaterdag drie mei."},
        {"Wij wonen op Kerkstraat 12a, 1012 AB Amsterdam.", "Wij wonen op Kerkstraat twaalf a, tien twaalf A B Amsterdam."},
        {"De trein vertrekt om 14.35 uur van spoor 5.",
         "De trein vertrekt om veertien uur vijfendertig van spoor vijf."},
        {"Op 5 mei 2024 is het Bevrijdingsdag.", "Op vijf mei tweeduizend vierentwintig is het Bevrijdingsdag."},
        {"Het wordt morgen 23 °C.", "Het wordt morgen drieëntwintig graden Celsius."},
        {"De inflatie steeg in april naar 2,7%.", "De inflatie steeg in april naar twee komma zeven procent."},
        {"Een brood kost € 2,49.", "Een brood kost twee euro en negenenveertig cent."},
        {"Ons adres is Kerkstraat 12, 1017 GC Amsterdam.",
         "Ons adres is Kerkstraat twaalf, tien zeventien G C Amsterdam."},
        {"In de 17e eeuw bloeide de handel.", "In de zeventiende eeuw bloeide de handel."},
        {"Hij eindigde als 3e in de race.", "Hij eindigde als derde in de race."},
        {"'s Nachts vriest het tot -4 graden.", "'s Nachts vriest het tot min vier graden."},
        {"De bus rijdt elke 15 min. naar het station.", "De bus rijdt elke vijftien minuten naar het station."},
        {"Het concert begint op vr 14 juni om 20.00 uur.",
         "Het concert begint op vrijdag veertien juni om twintig uur."},
        {"In de 89e minuut viel de 1-0.", "In de negenentachtigste minuut viel de een nul."},
        {"Gelieve € 49,95 over te maken vóór 15 juli.",
         "Gelieve negenenveertig euro en vijfennegentig cent over te maken vóór vijftien juli."},
        {"De kosten bedragen ca. 2 mln. euro.", "De kosten bedragen circa twee miljoen euro."},
        {"Bak de taart 40 min. op 180 °C.", "Bak de taart veertig minuten op honderdtachtig graden Celsius."},
        {"Het contract eindigt op 31-12-2024.",
         "Het contract eindigt op eenendertig december tweeduizend vierentwintig."},
        {"De wind waait met 40 km/u uit het noordwesten.",
         "De wind waait met veertig kilometer per uur uit het noordwesten."},
        {"Voeg 2 el suiker en 1 tl zout toe.", "Voeg twee eetlepel suiker en een theelepel zout toe."},
        {"De trein vertrekt om 07.15 uur van spoor 3.", "De trein vertrekt om zeven uur vijftien van spoor drie."},
        {"De temperatuur daalde tot -12 °C.", "De temperatuur daalde tot min twaalf graden Celsius."},
        {"Prijs € 1.299,- incl. btw.", "Prijs twaalfhonderdnegenennegentig euro inclusief btw."},
        {"Ajax won met 2-1 van PSV.", "Ajax won met twee een van PSV."},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, HousingForecastsSchoolsAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Het pand kost € 450.000 k.k.", "Het pand kost vierhonderdvijftigduizend euro kosten koper."},
        {"Nieuwbouw vanaf € 289.000 v.o.n., oplevering in 2026.",
         "Nieuwbouw vanaf tweehonderdnegenentachtigduizend euro vrij op naam, oplevering in tweeduizend zesentwintig."},
        {"Hij woont op Dorpsstraat 4A, de zekering is 16A.",
         "Hij woont op Dorpsstraat vier A, de zekering is zestien ampère."},
        {"Het kost € 12,50 per persoon.", "Het kost twaalf euro en vijftig cent per persoon."},
        {"Morgen wordt het 21 °C.", "Morgen wordt het eenentwintig graden Celsius."},
        {"De 3e klas begint om 8.30 uur.", "De derde klas begint om acht uur dertig."},
        {"Het museum is open van 10.00 tot 17.00 uur.", "Het museum is open van tien uur tot zeventien uur."},
        {"Willem-Alexander werd in 1967 geboren.", "Willem-Alexander werd in negentienhonderdzevenenzestig geboren."},
        {"Vandaag is het 12-03-2024.", "Vandaag is het twaalf maart tweeduizend vierentwintig."},
        {"Wij zijn open ma t/m vr van 9 tot 17 uur.",
         "Wij zijn open maandag tot en met vrijdag van negen tot zeventien uur."},
        {"De prijs stijgt met 5 procent naar € 3,95.",
         "De prijs stijgt met vijf procent naar drie euro en vijfennegentig cent."},
        {"Het is 's nachts -5 graden.", "Het is 's nachts min vijf graden."},
        {"De vergadering is op dinsdag 14 mei om 19.30 uur.",
         "De vergadering is op dinsdag veertien mei om negentien uur dertig."},
        {"De huur bedraagt € 1.250 per maand.", "De huur bedraagt twaalfhonderdvijftig euro per maand."},
        {"De snelheid is max. 130 km/u.", "De snelheid is maximaal honderddertig kilometer per uur."},
        {"Het is 3 °C, met windkracht 6.", "Het is drie graden Celsius, met windkracht zes."},
        {"Zij liep de marathon in 2:05:41.", "Zij liep de marathon in twee uur vijf minuten en eenenveertig seconden."},
        {"Openingstijden: ma-vr 9.00-17.30 uur.",
         "Openingstijden: maandag tot vrijdag negen uur tot zeventien uur dertig."},
        {"De prijs is € 2,-.", "De prijs is twee euro."},
        {"Bel 112 bij brand of een ongeval.", "Bel een een twee bij brand of een ongeval."},
        {"Bel bij brand 112.", "Bel bij brand een een twee."},
        {"Vlucht KL 1234 naar Rome vertrekt van gate D7.",
         "Vlucht KL een twee drie vier naar Rome vertrekt van gate D zeven."},
        {"Uw vlucht HV5678 is vertraagd.", "Uw vlucht HV vijf zes zeven acht is vertraagd."},
        {"Woning met 3 slpk., woonopp. 120 m².",
         "Woning met drie slaapkamers, woonoppervlakte honderdtwintig vierkante meter."},
        {"Ruime woning, 4 slpk.", "Ruime woning, vier slaapkamers."},
        {"Neem 1 tablet 3 keer/dag, maximaal 8 tabletten/dag.",
         "Neem een tablet drie keer per dag, maximaal acht tabletten per dag."},
        {"Morgen zuidwestenwind 4 Bft, aan zee 5 à 6 Bft.",
         "Morgen zuidwestenwind vier beaufort, aan zee vijf à zes beaufort."},
        {"Bel in noodgevallen altijd het alarmnummer 112.", "Bel in noodgevallen altijd het alarmnummer een een twee."},
        {"Bij brand kwamen 112 brandweerlieden.", "Bij brand kwamen honderdtwaalf brandweerlieden."},
        {"Tentamen in zaal 2.14.", "Tentamen in zaal twee veertien."},
        {"Les in lokaal 3.014, daarna zaal 1.05.", "Les in lokaal drie nul veertien, daarna zaal een nul vijf."},
        {"Het lokaal 2.500 euro", "Het lokaal tweeduizend vijfhonderd euro"},
        {"Kassabon: 2 st. brood, 1 st. kaas en 10 st", "Kassabon: twee stuks brood, een stuk kaas en tien stuks"},
        // A pair that runs down past the years is a code, no range.
        {"Boekingsnummer: 4711-2024, van 1500-1200 v.Chr.",
         "Boekingsnummer: vier zeven een een twee nul twee vier, van vijftienhonderd tot twaalfhonderd voor Christus."},
        {"Er zijn 6,02 · 10²³ deeltjes en 3·10⁸ sterren.",
         "Er zijn zes komma nul twee maal tien tot de macht drieëntwintig deeltjes en drie maal tien tot de macht acht "
         "sterren."},
        {"Geopend ma 12-06, van 12-03 tot 14-03-2024; het werd 3-1 en 10-0.",
         "Geopend maandag twaalf juni, van twaalf maart tot veertien maart tweeduizend vierentwintig; het werd drie "
         "een "
         "en tien nul."},
        {"De ouderavond is op dinsdag 14 mei om 19.30 uur.",
         "De ouderavond is op dinsdag veertien mei om negentien uur dertig."},
        {"Biefstuk met friet € 18,95", "Biefstuk met friet achttien euro en vijfennegentig cent"},
        {"De trein van 8.12 uur naar Utrecht vertrekt van spoor 5b.",
         "De trein van acht uur twaalf naar Utrecht vertrekt van spoor vijf b."},
        {"Inhoud: 750 ml. Houdbaar tot 03-2025.",
         "Inhoud: zevenhonderdvijftig milliliter. Houdbaar tot maart tweeduizend vijfentwintig."},
        {"Het kasteel is gebouwd in de 17e eeuw.", "Het kasteel is gebouwd in de zeventiende eeuw."},
        {"Gebruik vier schroeven M6x40 en twee M8×120.",
         "Gebruik vier schroeven M zes maal veertig en twee M acht maal honderdtwintig."},
        {"Open ma 09-17 uur, za 10-16 uur.", "Open maandag negen tot zeventien uur, zaterdag tien tot zestien uur."},
        {"Uw pakket 3SABCD1234567 kost 12345 euro, code AB123.",
         "Uw pakket drie SABCD een twee drie vier vijf zes zeven kost twaalfduizend driehonderdvijfenveertig euro, "
         "code AB honderddrieëntwintig."},
        {"Met 1/250 s bij f/4 en 3/4 l water.",
         "Met een tweehonderdvijftigste seconde bij f vier en drie kwart liter water."},
        {"Tweede werd Jansen (+0:42), derde De Vries op +1:05.",
         "Tweede werd Jansen (plus tweeënveertig seconden), derde De Vries op plus een minuut en vijf seconden."},
        {"Elk paneel levert 420 Wp, de sluiter 1/1000 seconde.",
         "Elk paneel levert vierhonderdtwintig wattpiek, de sluiter een duizendste seconde."},
        {"Het systeem levert 5.000 kWh/jaar.", "Het systeem levert vijfduizend kilowattuur per jaar."},
        {"Looptijd 30 jr, rente 10 jr vast.", "Looptijd dertig jaar, rente tien jaar vast."},
        {"Af EUR -1.234,50, saldo € -45,99.",
         "Af min twaalfhonderdvierendertig euro en vijftig cent, saldo min vijfenveertig euro en negenennegentig "
         "cent."},
        {"Zij verloor de eerste set 6–7 (3).", "Zij verloor de eerste set zes zeven (drie)."},
        {"Waterkoker: 230 V~ 50 Hz.", "Waterkoker: tweehonderddertig volt vijftig hertz."},
        {"Typeplaatje: 230 V ~ 50 Hz. Neem bus 5 of 12A, de lader geeft 2A.",
         "Typeplaatje: tweehonderddertig volt vijftig hertz. Neem bus vijf of twaalf a, de lader geeft twee ampère."},
        {"Lader: 100–240 V, 50/60 Hz.", "Lader: honderd tot tweehonderdveertig volt, vijftig of zestig hertz."},
        {"Tickets €12/€6, kaas 5 €/kg.", "Tickets twaalf euro / zes euro, kaas vijf euro per kilogram."},
        {"De kaart eindigend op ****1234 is belast, het tempo was 5:32 /km.",
         "De kaart eindigend op **** een twee drie vier is belast, het tempo was vijf tweeëndertig per kilometer."},
        {"De post kreeg 1,2k likes en 3,4M weergaven.",
         "De post kreeg een komma twee duizend likes en drie komma vier miljoen weergaven."},
        {"Scherm: 2560 × 1440 @ 165 Hz.",
         "Scherm: tweeduizend vijfhonderdzestig maal veertienhonderdveertig op "
         "honderdvijfenzestig hertz."},
        {"De beving was M4,5 en de zoom 1,5×.", "De beving was M vier komma vijf en de zoom een komma vijf keer."},
        {"Odds 5/2 op een thuiszege.", "Odds vijf tegen twee op een thuiszege."},
        {"De odds zijn 3:1, de stand is 3:1.", "De odds zijn drie tegen een, de stand is drie een."},
        {"De 10 km duurde 45:12, de reis duurde 2:15.",
         "De tien kilometer duurde vijfenveertig minuten en twaalf seconden, de reis duurde twee uur vijftien."},
        {"Referentie: 1234567890, serienummer: SN 4829-3321-77.",
         "Referentie: een twee drie vier vijf zes zeven acht negen nul, serienummer: SN vier acht twee negen drie drie "
         "twee een zeven zeven."},
        {"Verdun 1:10 met water.", "Verdun een op tien met water."},
        {"File bij km 123 op de A2.", "File bij kilometer honderddrieëntwintig op de A twee."},
        {"Bloeddruk 120/80 mmHg, eerder 135/85 mmHg.",
         "Bloeddruk honderdtwintig over tachtig millimeter kwik, eerder honderdvijfendertig over vijfentachtig "
         "millimeter kwik."},
        {"De uitstoot is 5 t CO₂e per jaar.", "De uitstoot is vijf ton C O twee equivalent per jaar."},
        {"Gevraagd: 3+ jaar ervaring, toegang 18+.", "Gevraagd: drie of meer jaar ervaring, toegang achttien plus."},
        {"Geheugen 8/256 GB, cache 1/2 GB.",
         "Geheugen acht en tweehonderdzesenvijftig gigabyte, cache een halve gigabyte."},
        {"Leukocyten 4,5–11,0 × 10⁹/L.",
         "Leukocyten vier komma vijf tot elf komma nul maal tien tot de macht negen per liter."},
        {"De 1e/2e/3e plaats, de 1e/2e klas.", "De eerste, tweede en derde plaats, de eerste en tweede klas."},
        {"Energielabel B, 120 kWh/m² per jaar.",
         "Energielabel B, honderdtwintig kilowattuur per vierkante meter per jaar."},
        {"t = 3,2 × 10⁻⁴ s, c = 3 × 10⁸ m/s, ΔT = 5 K, 1,6 × 10⁻¹⁹ C.",
         "t is gelijk aan drie komma twee maal tien tot de macht min vier seconden, c is gelijk aan drie maal tien tot "
         "de macht acht meter per seconde, delta Tee is gelijk aan vijf kelvin, een komma zes maal tien tot de macht "
         "min negentien coulomb."},
        {"Hij won 6–3, 4–6, 7–6 (7–4) en 2–6, 6–4.",
         "Hij won zes drie, vier zes, zeven zes (zeven vier) en twee zes, zes vier."},
        {"Levering 4–6 weken.", "Levering vier tot zes weken."},
        {"Pas eindigend op 4821.", "Pas eindigend op vier acht twee een."},
        {"Camera 50 MP f/1,8 en een zoom f/3.5-5.6, maar 1/2 liter.",
         "Camera vijftig megapixel f een komma acht en een zoom f drie komma vijf tot vijf komma zes, maar een halve "
         "liter."},
        // A launch's countdown says its sign; a tank's name stays a number.
        {"Lancering T−10 s, T+30 s en T-34.",
         "Lancering T min tien seconden, T plus dertig seconden en T vierendertig."},
        {"Lancering T+00:02:30 en T−01:10:00.",
         "Lancering T plus twee minuten dertig seconden en T min een uur tien minuten."},
        // A heading keeps no leading zero, a speed in knots its unit, a standing wave ratio its colon as a ratio.
        {"Koers 090°, V1 145 kt, SWR 1:1,5.",
         "Koers negentig graden, V een honderdvijfenveertig knopen, SWR een op een komma vijf."},
        // A supply's phases before its voltage.
        {"Aansluiting 3~400 V of 1~230 V.",
         "Aansluiting draaistroom vierhonderd volt of wisselstroom tweehonderddertig volt."},
        // A range of degrees reads as one.
        {"Hellingen van 30°–35°.", "Hellingen van dertig tot vijfendertig graden."},
        // A file's number is of a count, no fraction.
        {"Dossier Nr. 123/1887 en nr. 12/40.",
         "Dossier nummer honderddrieëntwintig van achttienhonderdzevenentachtig en nummer twaalf van veertig."},
        // A leaflet's batch is spelled.
        {"LOT A1234B, Partij: 240915.", "LOT a een twee drie vier Bee, Partij: twee vier nul negen een vijf."},
        // A count per a span of time keeps its slash as per.
        {"Max. 8 tabletten/24 uur.", "Max. acht tabletten per vierentwintig uur."},
        // A day and a month after a day of the week; a range after none stays.
        {"Afspraak do 9-1 om 14.30 uur, za 12-7 en op 1-6.",
         "Afspraak donderdag negen januari om veertien uur dertig, zaterdag twaalf juli en op een tot zes."},
        // A room's number after a building's capital.
        {"College in zaal H 1.05.", "College in zaal H een nul vijf."},
        // Units of a leaflet, a launch and an optician; a market cap in biljoenen.
        {"Dosering 0,5 ml/kg, 7,8 km/s, 7.600 kN, sfeer −2,25 dpt en $1,3 bln.",
         "Dosering nul komma vijf milliliter per kilogram, zeven komma acht kilometer per seconde, zevenduizend "
         "zeshonderd kilonewton, sfeer min twee komma vijfentwintig dioptrie en een komma drie biljoen dollar."},
        // A leverage is a ratio.
        {"Hefboom 1:100, daling −0,8%.", "Hefboom een op honderd, daling min nul komma acht procent."},
        // A room's letter is no ampère.
        {"College in zaal 3A, lokaal 12B.", "College in zaal drie A, lokaal twaalf B."},
        // A day past its month after op or vóór is a date; a range after op stays.
        {"De lancering is op 24-12, aanmelden vóór 15-5, op 1-6 plekken.",
         "De lancering is op vierentwintig december, aanmelden vóór vijftien mei, op een tot zes plekken."},
        // A runway's letter is no litre.
        {"Landing op RWY 27L.", "Landing op RWY zevenentwintig L."},
        // Dollars with grouping commas and a decimal point, as an exchange writes them.
        {"BTC $67,432.10, ETH $3,120.5.",
         "BTC zevenenzestigduizend vierhonderdtweeëndertig dollar en tien cent, ETH drieduizend honderdtwintig dollar "
         "en vijftig cent."},
        // A compass point after the wind is named.
        {"Wind ZW 5 Bft, later wind NO 3.", "Wind zuidwest vijf beaufort, later wind noordoost drie."},
        // A sight is two numbers, no fraction; a range of two measures reads both.
        {"Visus 20/20, gezichtsscherpte 6/6, maar 3/4 kop.",
         "Visus twintig twintig, gezichtsscherpte zes zes, maar drie kwart kop."},
        {"Frequentie 20 Hz–20 kHz ±3 dB, 20 kg–25 kg, blad A4–A5.",
         "Frequentie twintig hertz tot twintig kilohertz plusminus drie decibel, twintig kilogram tot vijfentwintig "
         "kilogram, blad A4–A5."},
        // An amount of dollars with its billions or trillions; a blank before bn.
        {"Omzet $1,3T, $1T, $4B en €2,5 bn, maar $5 T-shirts.",
         "Omzet een komma drie biljoen dollar, een biljoen dollar, vier miljard dollar en twee komma vijf miljard "
         "euro, maar vijf dollar T-shirts."},
        // An original gravity in degrees Plato.
        {"Maat 38/40, stamwortgehalte 12 °P en 1 °P.",
         "Maat achtendertig veertig, stamwortgehalte twaalf graden Plato en een graad Plato."},
        // A price per a bottle or a glass.
        {"Fles €24/fles, glas 6,50 €/glas, €2/blik.",
         "Fles vierentwintig euro per fles, glas zes euro en vijftig cent per glas, twee euro per blik."},
        // A video's resolution and frame rate, its chroma subsampling; a ratio stays.
        {"Video in 8K/30p en 1080p/60 met 4:2:2, maar 4:2.",
         "Video in acht K dertig p en duizendtachtig p zestig met vier twee twee, maar vier twee."},
        // Two measures of a sound device over a slash both read.
        {"Gevoeligheid 89 dB/1 W/1 m, 24 bit/192 kHz.",
         "Gevoeligheid negenentachtig decibel een watt een meter, vierentwintig bit honderdtweeënnegentig kilohertz."},
        // Alcohol by volume after a percentage.
        {"Het bier heeft 4,7 % alc., de wijn 12%alc.",
         "Het bier heeft vier komma zeven procent alcohol, de wijn twaalf procent alcohol."},
        // A change in percentage points; pages stay.
        {"De marge daalde −0,3 pp en steeg +1 pp, zie 45 pp.",
         "De marge daalde min nul komma drie procentpunt en steeg plus een procentpunt, zie vijfenveertig pagina's."},
        // A lens's aperture, the sentence's point kept.
        {"Objectief 50 mm f/1.4. Daarna", "Objectief vijftig millimeter f een komma vier. Daarna"},
        // A standard and its year, no ratio.
        {"ISO 9001:2015-gecertificeerd.", "ISO negenduizend een, tweeduizend vijftien gecertificeerd."},
        // A lab value; a filtration rate per a body's surface.
        {"Hb 13,5 g/dL, eGFR > 90 ml/min/1,73 m².",
         "Hb dertien komma vijf gram per deciliter, eGFR groter dan negentig milliliter per minuut per een komma "
         "drieënzeventig vierkante meter."},
        // A booking code and a passport's number, no quantities.
        {"Stopcontact 230 V/16 A, aardlekschakelaar 40 A/30 mA, decompressiestop 5 m/3 min.",
         "Stopcontact tweehonderddertig volt, zestien ampère, aardlekschakelaar veertig ampère, dertig milliampère, "
         "decompressiestop vijf meter, drie minuten."},
        {"Band 37-622, afstand 10-20 km.",
         "Band zevenendertig, zeshonderdtweeëntwintig, afstand tien tot twintig kilometer."},
        {"Boekingscode: X7K9PQ, paspoortnummer NW1234567.",
         "Boekingscode: X zeven K negen P Q, paspoortnummer N W een twee drie vier vijf zes zeven."},
        // A span between two clock times; a postcode.
        {"Bezorging tussen 10:00–14:00, Damrak 5, 1012 LG Amsterdam.",
         "Bezorging tussen tien uur en veertien uur, Damrak vijf, tien twaalf L G Amsterdam."},
        // An IBAN: its letters named, its check digits a number and the rest one by one.
        {"IBAN NL91 ABNA 0417 1643 00.",
         "IBAN N L eenennegentig A B N A nul vier een zeven een zes vier drie nul nul."},
        // A postcode; points out of the top.
        {"Postcode 3011 AD Rotterdam, toets: 54/60 punten, cijfer 8,3.",
         "Postcode dertig elf A D Rotterdam, toets: vierenvijftig uit zestig punten, cijfer acht komma drie."},
        // A school mark's minus, no minutes; a compound's hyphen stays.
        {"Ik had een 6- voor Duits en een 7+ voor Engels, in een 2- of 3-kamerwoning.",
         "Ik had een zes min voor Duits en een zeven plus voor Engels, in een twee - of driekamerwoning."},
        // A tyre's load index and speed letter, no volt.
        {"Banden 205/55 R16 91V.", "Banden tweehonderdvijf vijfenvijftig R zestien eenennegentig Vee."},
        // A dose schedule's doses one by one; a reaction's arrow is said, a route's stays.
        {"Dosering: 1–0–1, later ½-0-½. 2 H₂ + O₂ → 2 H₂O, Utrecht → Breda.",
         "Dosering: een nul een, later een half nul een half. twee H twee plus O twee reageert tot twee H twee O, "
         "Utrecht → Breda."},
        // A life's star and dagger are said before a date or a year; a time signature reads its parts, no slash.
        {"Jan de Vries (* 12-3-1890, † 1945) schreef in 3/4-maat en 2/2-maat.",
         "Jan de Vries (geboren twaalf maart achttienhonderdnegentig, overleden negentienhonderdvijfenveertig) schreef "
         "in drie kwarts maat en twee halve maat."},
        // A number plate is a code; a unit's minus first power is said.
        {"Kenteken 12-ABC-3, ionen Na⁺ en Cl⁻, 6,022 × 10²³ mol⁻¹.",
         "Kenteken een twee A B C drie, ionen Na plus en Cl min, zes komma nul twee twee maal tien tot de macht "
         "drieëntwintig per mol."},
        // Basis points, a version's glued v and a span of letters.
        {"De ECB verlaagde de rente met 50 bp, update naar versie v2.14.1, instappen in sectie A–C.",
         "De ECB verlaagde de rente met vijftig basispunten, update naar versie twee punt veertien punt een, instappen "
         "in sectie A tot C."},
        // A match's added time before an ordinal's ending or the minutes' word.
        {"Het doelpunt viel in de 90+3e minuut, of 45+2 min. later.",
         "Het doelpunt viel in de negentig plus derde minuut, of vijfenveertig plus twee minuten later."},
        // An IBAN without its label, of the country's length.
        {"Maak over naar NL91 ABNA 0417 1643 00 vandaag.",
         "Maak over naar N L eenennegentig A B N A nul vier een zeven een zes vier drie nul nul vandaag."},
        // A dialled service code, its signs said and its digits one by one.
        {"Bel *100# voor je saldo.", "Bel sterretje een nul nul hekje voor je saldo."},
        // A transponder's code, an update's and a build's number digit by digit.
        {"Het toestel zette squawk 7700, de pc kreeg update KB5034441 en build 22631.4602.",
         "Het toestel zette squawk zeven zeven nul nul, de pc kreeg update KB vijf nul drie vier vier vier een en "
         "build twee twee zes drie een punt vier zes nul twee."},
        // Rates per hectare and per square metre.
        {"Bemest met 200 kg/ha en geef 20 l/m², de opbrengst was 65 ton/ha.",
         "Bemest met tweehonderd kilogram per hectare en geef twintig liter per vierkante meter, de opbrengst was "
         "vijfenzestig ton per hectare."},
        // Inhabitants per square kilometre.
        {"Dat is 522 inw./km².", "Dat is vijfhonderdtweeëntwintig inwoners per vierkante kilometer."},
        // VO₂max is a name, its letters named.
        {"Mijn VO₂max is 52.", "Mijn V O twee max is tweeënvijftig."},
        // A bank's code spelled, its digit no ampere; a size over a slash, no digits one by one.
        {"Maak over naar BIC ABNANL2A, kinderbroek in maat 110/116.",
         "Maak over naar BIC A B N A N L twee A, kinderbroek in maat honderdtien honderdzestien."},
        // A shortened unit's point before a comma is no mark of its own.
        {"Looptijd 24 mnd., tot 250 Mbit/s.",
         "Looptijd vierentwintig maanden, tot tweehonderdvijftig megabit per seconde."},
        // A flight level is a code, digit by digit.
        {"Het toestel klom naar FL350.", "Het toestel klom naar FL drie vijf nul."},
        // A graphics card's model in two pairs; points of a total; a patch's version.
        {"Met de RTX 4070 Ti had hij HP 1.250/2.000 na patch 14.3.",
         "Met de RTX veertig zeventig Ti had hij HP twaalfhonderdvijftig van tweeduizend na patch veertien punt drie."},
        // A concrete's class and a wall's passing of heat.
        {"Beton C25/30, U-waarde 0,24 W/(m²K).",
         "Beton C vijfentwintig dertig, U-waarde nul komma vierentwintig watt per vierkante meter per kelvin."},
        // A policy's and a vacancy's number digit by digit.
        {"Eigen risico € 385, polisnr. 12-3456789-0, vacaturenr. 2026/0457.",
         "Eigen risico driehonderdvijfentachtig euro, polisnr. een twee drie vier vijf zes zeven acht negen nul, "
         "vacaturenr. twee nul twee zes nul vier vijf zeven."},
        // An oven's heat and a baking time.
        {"Bak 20–25 min. op 180 °C hetelucht.",
         "Bak twintig tot vijfentwintig minuten op honderdtachtig graden Celsius hetelucht."},
        // Working hours per week.
        {"Werktijden 40 uur/week, dat is 8 uur/dag.", "Werktijden veertig uur per week, dat is acht uur per dag."},
        // Castlings; a score of nil all stays.
        {"Wit speelt 0-0-0, zwart speelt O-O, de wedstrijd eindigde 0-0.",
         "Wit speelt lange rokade, zwart speelt korte rokade, de wedstrijd eindigde nul nul."},
        // A hashtag's digits apart from its letters.
        {"Bedankt @anna_m! #EK2024", "Bedankt apenstaartje anna laag streepje m! hashtag EK twee nul twee vier"},
        // A photo of so many, no fraction.
        {"Foto 1/5, batterij 15%.", "Foto een van vijf, batterij vijftien procent."},
        {"Kaart 7/52, pas geldig tot kaart 09/27.",
         "Kaart zeven van tweeënvijftig, pas geldig tot kaart september zevenentwintig."},
        // A receipt's lines.
        {"2 × 1,99 € = 3,98 €, btw 21% = € 4,07, statiegeld € 0,15.",
         "twee maal een euro en negenennegentig cent is gelijk aan drie euro en achtennegentig cent, btw eenentwintig "
         "procent is gelijk aan vier euro en zeven cent, statiegeld vijftien cent."},
        // Two prices of an entry, each read whole; a price per kilogram keeps its slash.
        {"Entree € 12/€ 8, bananen € 1,29/kg.",
         "Entree twaalf euro / acht euro, bananen een euro en negenentwintig cent per kilogram."},
        {"Witbalans 5600 K, een ledlamp van 2700 K en 3.000 K.",
         "Witbalans vijfduizend zeshonderd kelvin, een ledlamp van tweeduizend zevenhonderd kelvin en drieduizend "
         "kelvin."},
        {"Als f(x) = 2x + 3, dan is f(2) = 7.",
         "Als f van x is gelijk aan twee x plus drie, dan is f van twee is gelijk aan zeven."},
        {"Snelste ronde in 1:23,456 min.", "Snelste ronde in een minuut drieëntwintig komma vier vijf zes seconden."},
        {"Stekenverhouding: 22 st × 30 nld = 10 × 10 cm.",
         "Stekenverhouding: tweeëntwintig steken maal dertig naalden is gelijk aan tien maal tien centimeter."},
        {"Lees Mt. 5:3-12 en Mt. 5:3–12.",
         "Lees Matteüs vijf vers drie tot twaalf en Matteüs vijf vers drie tot twaalf."},
        {"BMI 24,3 kg/m², papier van 80 g/m².",
         "BMI vierentwintig komma drie kilogram per vierkante meter, papier van tachtig gram per vierkante meter."},
        {"2 euro 2002 A, oplage 10.000 stuks.", "twee euro tweeduizend twee a, oplage tienduizend stuks."},
        {"Frequentiebereik 20 Hz – 20 kHz.", "Frequentiebereik twintig hertz tot twintig kilohertz."},
        {"Aquarium met GH 8 °dH, printer met 25 p/min.",
         "Aquarium met GH acht graden Duitse hardheid, printer met vijfentwintig pagina's per minuut."},
        {"Seizoen 2, aflevering 5/10 (herhaling van 14.30 uur)",
         "Seizoen twee, aflevering vijf van tien (herhaling van veertien uur dertig)"},
        {"pH 5,5, PAO 12M.", "pH vijf komma vijf, PAO twaalf maanden."},
        {"Sneeuwhoogte dal/berg: 45/180 cm.", "Sneeuwhoogte dal/berg: vijfenveertig honderdtachtig centimeter."},
        {"Jurk maat 36/38 (40/42).", "Jurk maat zesendertig achtendertig (veertig tweeënveertig)."},
        {"Een 5.1-systeem met Bluetooth 5.3.", "Een vijf punt een systeem met Bluetooth vijf punt drie."},
        {"Een route van UIAA VI− op 2.962 m.",
         "Een route van UIAA zes minus op tweeduizend negenhonderdtweeënzestig meter."},
        {"24h-verzorging voor de droge huid.", "vierentwintig uurs verzorging voor de droge huid."},
        {"Kans 1:140 mln. op de jackpot.", "Kans een op honderdveertig miljoen op de jackpot."},
        {"38/42 liften open, dosis 1 ml/10 kg.",
         "achtendertig van tweeënveertig liften open, dosis een milliliter per tien kilogram."},
        {"Formaat A4, letter 12 pt.", "Formaat A vier, letter twaalf punt."},
        {"1 oz 999,9 fijngoud.", "een ounce negenhonderdnegenennegentig komma negen fijngoud."},
        {"Diamant 0,25 ct, koffie 45 ct, waterdicht tot 10 ATM, energieklasse A+++.",
         "Diamant nul komma vijfentwintig karaat, koffie vijfenveertig cent, waterdicht tot tien atmosfeer, "
         "energieklasse A plus plus plus."},
        {"Art.nr. 4006501, art. 5 lid 2.", "artikelnummer vier nul nul zes vijf nul een, artikel vijf lid twee."},
        {"Kaliber .308 Win. en .300 Win. Mag.", "Kaliber driehonderdacht Winchester en driehonderd Winchester Magnum."},
        {"De golflengte λ = 532 nm, c ≈ 3 · 10⁸ m/s.",
         "De golflengte lambda is gelijk aan vijfhonderdtweeëndertig nanometer, c ongeveer drie maal tien tot de macht "
         "acht meter per seconde."},
        {"ΔT = 15 K, η = 0,85, F = 2,5 kN.",
         "delta Tee is gelijk aan vijftien kelvin, èta is gelijk aan nul komma vijfentachtig, F is gelijk aan twee "
         "komma vijf kilonewton."},
        {"Greep x32010.", "Greep x drie twee nul een nul."},
        {"ADR klasse 3, UN 1203.", "ADR klasse drie, UN een twee nul drie."},
        {"De film is in 2,39:1 en 24 fps.", "De film is in twee komma negenendertig op een en vierentwintig fps."},
        {"De gesloten tijd loopt van 1.3.–15.6.", "De gesloten tijd loopt van een maart tot vijftien juni."},
        {"Thee 3 g/200 ml, 3–4 min. laten trekken.",
         "Thee drie gram per tweehonderd milliliter, drie tot vier minuten laten trekken."},
        {"Het nummer begint met Cmaj7 en Am/G, daarna F♯m en D♭.",
         "Het nummer begint met C majeur zeven en A mineur over G, daarna Fis mineur en Des."},
    };
    textnorm_test::check(cases, "nl");
}

TEST(NlNormalize, SkyChessTrainingLabAndRegisters) {
    const std::pair<const char *, const char *> cases[] = {
        // A sky position's hours and its signed angle, a chess move alone.
        {"RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "RA vijf uur vijfendertig minuten zeventien seconden, Dec min vijf graden drieëntwintig minuten achtentwintig "
         "seconden."},
        {"De tijd was 2h 05m 09s, daarvoor 1h 1m.",
         "De tijd was twee uur vijf minuten negen seconden, daarvoor een uur een minuut."},
        {"Met Dxd7+ was de partij beslist.", "Met dame slaat d zeven schaak was de partij beslist."},
        // A repetition's pace, lab and training units.
        {"Training: 5×1000 m @ 3:45 met 2 min rust.",
         "Training: vijf maal duizend meter in drie minuten en vijfenveertig seconden met twee minuten rust."},
        {"De lysisbuffer bevat 2 mM EDTA, mijn FTP is 4,2 W/kg.",
         "De lysisbuffer bevat twee millimolair EDTA, mijn FTP is vier komma twee watt per kilogram."},
        // A register's marriages and leaves.
        {"Maria Jansen ⚭ 1870 met Pieter Bakker.", "Maria Jansen getrouwd achttienhonderdzeventig met Pieter Bakker."},
        {"De inschrijving staat op fol. 12r van het doopboek.",
         "De inschrijving staat op folio twaalf recto van het doopboek."},
    };
    textnorm_test::check(cases, "nl");
}

}  // namespace
