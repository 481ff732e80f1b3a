// Whole Norwegian Bokmål texts through the C interface: the worked examples of each
// reading class, forms that get no reading, grouped thousands, a news paragraph, and
// threads that meet the grammar on first use.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(NbSentences, ReadingClasses) {
    const std::pair<const char *, const char *> cases[] = {
        // numbers
        {"5", "fem"},
        {"1000", "tusen"},
        {"1100", "tusen hundre"},
        {"007", "null null sju"},
        // A lone one takes the gender of the noun after it.
        {"Det tok 1 år, 1 bil og 1 hus.", "Det tok ett år, en bil og ett hus."},
        {"Klokka er 1 nå.", "Klokka er en nå."},
        {"-5", "minus fem"},
        {"5-10", "fem til ti"},
        {"3:1", "tre til en"},
        {"3,14", "tre komma en fire"},
        {"-0,5", "minus null komma fem"},
        {"Han kom 3.", "Han kom tre."},
        {"Han var 1. mann.", "Han var første mann."},
        {"21ste", "tjueførste"},
        // percentages and fractions
        {"5 %", "fem prosent"},
        {"2,5%", "to komma fem prosent"},
        {"Omsetningen økte 12 pst. i fjor, 1 pst av alle, 3 pst.",
         "Omsetningen økte tolv prosent i fjor, en prosent av alle, tre prosent."},
        {"\xC2\xB1"
         "2 %",
         "pluss minus to prosent"},
        {"10\xE2\x80\x93"
         "20 %",
         "ti til tjue prosent"},
        {"3 \xE2\x80\xB0", "tre promille"},
        {"1/2", "en halv"},
        {"2 1/2", "to og en halv"},
        {"3/7", "tre sjuendedeler"},
        {"\xC2\xBD", "en halv"},
        // Half agrees with a neuter noun after it; a part of one unit takes the singular.
        {"Det tok 1 1/2 år, ½ år og 1 1/2 time", "Det tok ett og ett halvt år, ett halvt år og en og en halv time"},
        {"Tilsett 1 1/2 kg mel, ½ ts salt og 3/4 ss smør",
         "Tilsett ett og ett halvt kilogram mel, en halv teskje salt og tre fjerdedeler spiseskje smør"},
        {"Tilsett 2 ts salt og 1 1/2 dl melk", "Tilsett to teskjeer salt og en og en halv desiliter melk"},
        {"Tempo ♩ = 120.", "Tempo fjerdedelsnote er lik hundre og tjue."},
        // clock times
        {"12:30", "tolv tretti"},
        {"12:00", "tolv"},
        {"kl. 7", "klokken sju"},
        {"klokken 14.30", "klokken fjorten tretti"},
        // After a clock time, ankomst 09.10. is a time; alone it stays a date.
        {"Avgang kl. 07:45 fra Oslo, ankomst 09.10.", "Avgang klokken sju førtifem fra Oslo, ankomst ni ti."},
        {"Ankomst 09.10. og avreise 12.10.", "Ankomst niende oktober og avreise tolvte oktober."},
        {"7 pm", "sju ettermiddag"},
        {"7:30 a.m.", "sju tretti formiddag."},
        {"14:30 UTC+1", "fjorten tretti u t c pluss en"},
        {"12:30-14:00", "tolv tretti til fjorten"},
        // Bare hours, minutes and seconds are a time taken; a clock word or a zone keeps the clock.
        {"Han løp på 2:01:09 i Berlin", "Han løp på to timer ett minutt og ni sekunder i Berlin"},
        {"Tiden ble 1:23:45.", "Tiden ble en time tjuetre minutter og førtifem sekunder."},
        // Minutes and seconds with a fraction are a race time.
        {"Han løp 1:23,45 og hun 27:43,35 min, den siste 0:58,3.",
         "Han løp ett minutt og tjuetre komma fire fem sekunder og hun tjuesju minutter og førtitre komma tre fem "
         "sekunder, den siste femtiåtte komma tre sekunder."},
        {"Vinneren brukte 2:08:35.2, nummer to 1:02:03,4.",
         "Vinneren brukte to timer åtte minutter og trettifem komma to sekunder, nummer to en time to minutter og tre "
         "komma fire sekunder."},
        {"Hun løp 5000 m på 14.32,5, toeren på 1.05,32 og kl. 14.32 var det slutt.",
         "Hun løp fem tusen meter på fjorten minutter og trettito komma fem sekunder, toeren på ett minutt og fem "
         "komma tre to sekunder og klokken fjorten trettito var det slutt."},
        // Without a fraction only after a verb of running or swimming or a word for the time.
        {"Han løp på 1:23, hun svømte 2:05 og kl. 1:23 sov han.",
         "Han løp på ett minutt og tjuetre sekunder, hun svømte to minutter og fem sekunder og klokken en tjuetre sov "
         "han."},
        {"Han løp 1:23, hun 1:25.", "Han løp ett minutt og tjuetre sekunder, hun ett minutt og tjuefem sekunder."},
        {"Hun tok 10 km på 52:14, og kampen endte 32:28.",
         "Hun tok ti kilometer på femtito minutter og fjorten sekunder, og kampen endte trettito til tjueåtte."},
        {"kl. 14:30:15", "klokken fjorten tretti femten"},
        {"Vi ses 14:30:15", "Vi ses fjorten tretti femten"},
        {"14:30:15 CET", "fjorten tretti femten c e t"},
        {"Det skjedde klokken 12:30:15,5 i går.", "Det skjedde klokken tolv tretti femten komma fem i går."},
        {"kl. 09:05:03,25 og 1:02:03,5",
         "klokken ni null fem tre komma to fem og en time to minutter og tre komma fem sekunder"},
        // dates
        {"5. mai", "femte mai"},
        {"5. mai 2024", "femte mai to tusen og tjuefire"},
        {"17.05.2024", "syttende mai to tusen og tjuefire"},
        {"Perioden 01.01.–31.03.2024, gyldig 01.06.–31.08.",
         "Perioden første januar til trettiførste mars to tusen og tjuefire, gyldig første juni til trettiførste "
         "august."},
        // A dash between blanks after a day and a month: the sentence's point stays the date's.
        {"Periode 1.1. – 31.3.2024, ordre 12.13. – 1.1.2024",
         "Periode første januar til trettiførste mars to tusen og tjuefire, ordre tolv tretten. – første januar to "
         "tusen og tjuefire"},
        {"Versjon 1.15.–2.20.", "Versjon 1.15.–2.20."},
        {"2024-05-17", "syttende mai to tusen og tjuefire"},
        {"Perioden 2024-01-01–2024-03-31, ISBN 978-3-16–148410-0",
         "Perioden første januar to tusen og tjuefire til trettiførste mars to tusen og tjuefire, ISBN "
         "978-3-16–148410-0"},
        {"1990\xE2\x80\x93"
         "2000",
         "nitten nitti til to tusen"},
        {"1980-tallet", "nitten åttitallet"},
        {"På 1800-tallet og 1900-tallet", "På attenhundretallet og nittenhundretallet"},
        // The first of two decades that share their ending.
        {"På 1920- og 30-tallet, ikke 1800- eller 1900-tallet",
         "På nitten tjue og trettitallet, ikke attenhundre eller nittenhundretallet"},
        {"I 1970-årene og 1990-årene", "I nitten syttiårene og nitten nittiårene"},
        {"Messen er 12.–15. mars.", "Messen er tolvte til femtende mars."},
        {"Stengt 24.\u201326.12. og 1.-3.5.2026",
         "Stengt tjuefjerde til tjuesjette desember og første til tredje mai to tusen og tjueseks"},
        {"Den 3.-5. mai 2026", "Den tredje til femte mai to tusen og tjueseks"},
        // a year after a word that names one; before a unit or a currency the number keeps its value
        {"Han ble født i 1985 og har siden 1990 bodd her.",
         "Han ble født i nitten åttifem og har siden nitten nitti bodd her."},
        // A month shortened before a year; before another word it stays.
        {"Siden okt. 1989 og (des. 1945), fra jan. til mars",
         "Siden oktober nitten åttini og (desember nitten førtifem), fra jan. til mars"},
        {"i 1500 m høyde for 1500 kr", "i tusen fem hundre meter høyde for tusen fem hundre kroner"},
        {"500 f.Kr.", "fem hundre før Kristus."},
        {"1066 e.Kr.", "tusen og sekstiseks etter Kristus."},
        // whitelist, titles and centuries
        {"f.eks.", "for eksempel"},
        {"nr. 5", "nummer fem"},
        {"\xC2\xA7 12", "paragraf tolv"},
        {"\xC2\xA9 2024", "copyright to tusen og tjuefire"},
        {"Kong V", "Kong den femte"},
        {"Pave XX", "Pave den tjuende"},
        {"Kapittel III", "Kapittel tre"},
        {"det XXI. århundre", "det tjueførste århundre"},
        // money
        {"kr 50", "femti kroner"},
        {"50 kr", "femti kroner"},
        {"1 kr", "en krone"},
        {"0,50 kr", "femti øre"},
        {"49,90 kr", "førtini kroner og nitti øre"},
        {"USD 12.50", "tolv dollar og femti cent"},
        // A scale glued to an amount after its symbol.
        {"Det koster €2bn, resten $3m og $1m.",
         "Det koster to milliarder euro, resten tre millioner dollar og en million dollar."},
        // A scale word after an amount behind its symbol.
        {"Det koster €2 mrd. og $3 mill.", "Det koster to milliarder euro og tre millioner dollar."},
        {"€1 mrd., $2,5 mill. og kr 5 mill. i fjor",
         "en milliard euro, to komma fem millioner dollar og fem millioner kroner i fjor"},
        // One digit after the mark of money is tenths.
        {"£3,50 og 2,00 £", "tre pund og femti pence og to pund"},
        {"1,5 € eller €2,5", "en euro og femti cent eller to euro og femti cent"},
        {"100,-", "hundre kroner"},
        // A price with ,- keeps the sentence's mark after it.
        {"Det koster 99,-. Skoene 1 299,-!", "Det koster nittini kroner. Skoene tusen to hundre og nittini kroner!"},
        {"Det koster 12,50 kr per stk. Han fikk 3 stk.",
         "Det koster tolv kroner og femti øre per stykk. Han fikk tre stykker."},
        {"Det kostet kr. 250,-. Sofaen NOK 1 250,-!",
         "Det kostet to hundre og femti kroner. Sofaen tusen to hundre og femti kroner!"},
        {"\xC2\xA3"
         "20",
         "tjue pund"},
        {"20 GBP", "tjue pund"},
        {"5 SEK", "fem svenske kroner"},
        {"-20 \xE2\x82\xAC", "minus tjue euro"},
        {"50 kr/kg", "femti kroner per kilogram"},
        {"100-200 kr", "hundre til to hundre kroner"},
        // measures
        {"5 kg", "fem kilogram"},
        {"1 kg", "ett kilogram"},
        {"1 km", "en kilometer"},
        {"Ulykken skjedde ved km 45, 3 km sør for byen.",
         "Ulykken skjedde ved kilometer førtifem, tre kilometer sør for byen."},
        {"Hvis x ≠ 0", "Hvis x ikke lik null"},
        {"π ≈ 3,14 og a ≠ b", "pi omtrent tre komma en fire og a ikke lik b"},
        {"Gården har 5 ha.", "Gården har fem hektar."},
        {"10 / 2 = 5", "ti delt på to er lik fem"},
        {"Butikken er åpen til 24:00.", "Butikken er åpen til tjuefire."},
        {"Det kostet ₺50, ₴100, 500 ₹ og CHF 10.",
         "Det kostet femti tyrkiske lire, hundre ukrainske hryvnia, fem hundre indiske rupier og ti sveitsiske franc."},
        // One of a currency takes the singular, and pund is neuter.
        {"Det kostet 1 ₺, ₴1, 1 SEK og £1.",
         "Det kostet en tyrkisk lire, en ukrainsk hryvnia, en svensk krone og ett pund."},
        {"Løypa er 1 mi og 26,2 mi", "Løypa er en engelsk mil og tjueseks komma to engelske mil"},
        {"20 \xC2\xB0"
         "C",
         "tjue celsiusgrader"},
        {"-5 \xC2\xB0"
         "C",
         "minus fem celsiusgrader"},
        {"1 ss", "en spiseskje"},
        {"3 stk", "tre stykker"},
        {"5 km/t", "fem kilometer i timen"},
        {"1 h 30 min og 2 h", "en time tretti minutter og to timer"},
        {"~5 km", "omtrent fem kilometer"},
        {"ca. 5 km", "cirka fem kilometer"},
        {"5-10 km", "fem til ti kilometer"},
        {"Her er 10 – 3 = 7 og 2,5 – 1,5 = 1, men 5 – 10 km.",
         "Her er ti minus tre er lik sju og to komma fem minus en komma fem er lik en, men fem til ti kilometer."},
        {"Han regner 10–3=7 og 2,5–1,5=1, men 1914–1918.",
         "Han regner ti minus tre er lik sju og to komma fem minus en komma fem er lik en, men nitten fjorten til "
         "nitten atten."},
        {"9,81 m/s² i 5 mol/l ved 100 Mbit/s",
         "ni komma åtte en meter per sekund i andre i fem mol per liter ved hundre megabit per sekund"},
        {"Feilkode 0x80070005 og 0xFF", "Feilkode null x åtte null null sju null null null fem og null x F F"},
        {"Kundenummer 123456789, polisenummer: 1234-5678",
         "Kundenummer en to tre fire fem seks sju åtte ni, polisenummer: en to tre fire fem seks sju åtte"},
        {"Fakturanr. 2024/117, kundenr. 12345 og kontonr. 12345678901",
         "fakturanummer to tusen og tjuefire skråstrek hundre og sytten, kundenummer en to tre fire fem og kontonummer "
         "en "
         "to tre fire fem seks sju åtte ni null en"},
        {"Einstein skrev E=mc² og E = mc³.", "Einstein skrev E er lik m c i andre og E er lik m c i tredje."},
        // a plus sign or a sign of comparison before a number
        {"I morgen +5 \xC2\xB0"
         "C",
         "I morgen pluss fem celsiusgrader"},
        {"\xE2\x89\x88 3 meter og < 10 kg", "omtrent tre meter og mindre enn ti kilogram"},
        {"Fra \xE2\x89\xA5 18 år, verdier \xE2\x89\xA4 5 og > 20 grader",
         "Fra større enn eller lik atten år, verdier mindre enn eller lik fem og mer enn tjue grader"},
        {"C++ og a < b", "C++ og a < b"},
        // telephone numbers
        {"22 33 44 55", "tjueto trettitre førtifire femtifem"},
        {"+47 22 33 44 55", "pluss fire sju to to tre tre fire fire fem fem"},
        {"Ring +47 22 33 44 55.", "Ring pluss fire sju to to tre tre fire fire fem fem."},
        {"Ring (555) 123-4567.", "Ring fem fem fem en to tre fire fem seks sju."},
        {"Ring +4722334455. Nå", "Ring pluss fire sju to to tre tre fire fire fem fem. Nå"},
        {"(22) 33-4455", "tjueto, trettitre førtifire femtifem"},
        // electronic forms
        {"https://vg.no", "h t t p s kolon dobbelt skråstrek vg punktum no"},
        {"ola.hansen@firma.no", "ola punktum hansen krøllalfa firma punktum no"},
        {"nrk.no", "nrk punktum n o"},
        {"Besøk www.vg.no for mer.", "Besøk w w w punktum vg punktum n o for mer."},
        {"192.168.1.1", "hundre og nittito punktum hundre og sekstiåtte punktum en punktum en"},
        {"iOS 17.2.1", "iOS sytten punktum to punktum en"},
        // A version at a sentence's end is no date; a date keeps its reading.
        {"Android 14.1 er ute og iOS 17.2. Vi ses 17.2.",
         "Android fjorten komma en er ute og iOS sytten komma to. Vi ses syttende februar."},
        {"Versjon v2.3.1 er ute.", "Versjon v to punktum tre punktum en er ute."},
        {"Versjon 1.2.3456 er ute.", "Versjon en punktum to punktum tre fire fem seks er ute."},
        // the full stop after an address ends the sentence
        {"Gå til https://vg.no.", "Gå til h t t p s kolon dobbelt skråstrek vg punktum no."},
        {"COVID-19", "covid nitten"},
        {"A4-papir", "A fire papir"},
        // The hyphen of a code is silent.
        {"Filmen er PG-13, veien I-95.", "Filmen er PG tretten, veien I nittifem."},
        // kept as written
        {"[\xCB\x88nu\xCB\x90r]", "[\xCB\x88nu\xCB\x90r]"},
        {"hei på deg", "hei på deg"},
        {"5. Mai", "fem. Mai"},
    };
    textnorm_test::check(cases, "nb");
}

// Thousands grouped with a blank, a no-break space or a full stop read as the number,
// never digit by digit, as a telephone number or as a decimal.
TEST(NbSentences, ScoresAndShortTimeUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"Norge vant 3-0 over Sverige.", "Norge vant tre null over Sverige."},
        {"Det endte 2–1.", "Det endte to en."},
        {"Kampen endte 1-1.", "Kampen endte en en."},
        // After a verb of the result a rising pair is a score too, but not before what it counts.
        {"Brann tapte 0–2 mot Molde.", "Brann tapte null to mot Molde."},
        {"Brann slo Molde 2–0, Lyn tapte med 1–3.", "Brann slo Molde to null, Lyn tapte med en tre."},
        {"Brann tapte 2–3 kamper.", "Brann tapte to til tre kamper."},
        {"Mellom 5-10 personer.", "Mellom fem til ti personer."},
        {"Stek i 25 min i ovnen.", "Stek i tjuefem minutter i ovnen."},
        {"Løpet tok 45 s totalt.", "Løpet tok førtifem sekunder totalt."},
        {"Det tok 1 min og 1 s.", "Det tok ett minutt og ett sekund."},
        // t and h before minutes or siden count hours, no tonn.
        {"Turen tar 1 t 30 min, reisetid 2h 15m.",
         "Turen tar en time tretti minutter, reisetid to timer femten minutter."},
        // A zero before the minutes is not said; none at all leaves the hours.
        {"Det tok 2h 05m, siden 1h 00m.", "Det tok to timer fem minutter, siden en time."},
        {"For 2 t siden kom 2 t grus.", "For to timer siden kom to tonn grus."},
        {"Vi har åpent 24/7.", "Vi har åpent tjuefire sju."},
        {"I USA 60 mph, terningkast 4,5/5", "I USA seksti miles i timen, terningkast fire komma fem av fem"},
        // A rating written with a point, as a security score is; a version over a number is none.
        {"CVSS 9.8/10 og 4.5/5, ikke 12.5/10 eller 1.2.3/10",
         "CVSS ni komma åtte av ti og fire komma fem av fem, ikke 12.5/10 eller 1.2.3/10"},
        {"Oppdateringen retter CVE-2023-4863; tjenesten lytter på 8080/TCP og 53/udp.",
         "Oppdateringen retter CVE to tusen og tjuetre fire tusen åtte hundre og sekstitre; tjenesten lytter på åtte "
         "tusen og åtti TCP og femtitre udp."},
        {"Filmen er 15+, ikke C++", "Filmen er femten pluss, ikke C++"},
        {"En 1v1 eller 5v5, ikke 1v05", "En en mot en eller fem mot fem, ikke 1v05"},
        // A part out of its whole after del; beyond the whole it stays a fraction.
        {"Del 1/3 av serien, se del 2/3 og Del 4/3.",
         "Del en av tre av serien, se del to av tre og Del fire tredjedeler."},
        {"3 netter, 1200 kr/natt, 299 kr/mnd, 50 kr/stk",
         "tre netter, tusen to hundre kroner per natt, to hundre og nittini kroner per måned, femti kroner per stykk"},
        // A month shortened with its full stop: per month, or counted after a number.
        {"Leien er 9000 kr. per mnd., i 6 mnd. og 1 mnd. gratis. Strøm 500 kr pr. mnd.",
         "Leien er ni tusen kroner per måned, i seks måneder og en måned gratis. Strøm fem hundre kroner per måned."},
        {"Sonate op. 27 nr. 2 og Op. 111", "Sonate opus tjuesju nummer to og opus hundre og elleve"},
        {"Se art. 12 og Art. 5. Det er en sjelden art.", "Se artikkel tolv og artikkel fem. Det er en sjelden art."},
        {"I kveld S01E05, i morgen s3e10", "I kveld sesong en episode fem, i morgen sesong tre episode ti"},
        {"Åpent man.–fre. 9–17, Man-tor 8-16, mann-fre",
         "Åpent mandag til fredag ni til sytten, mandag til torsdag åtte til seksten, mann-fre"},
        // One day with its full stop before the hours or a date.
        {"Åpent man.–fre. 9–17, lør. 10–14. Møtet holdes ons. 12. juni.",
         "Åpent mandag til fredag ni til sytten, lørdag ti til fjorten. Møtet holdes onsdag tolvte juni."},
        // tirs. and tors. shorten a day by four letters.
        {"Åpent tirs.–lør. 10–16, man.–tors. 9–17. Vi ses tirs. 12. mars kl. 18 og tors. 14. mars.",
         "Åpent tirsdag til lørdag ti til seksten, mandag til torsdag ni til sytten. Vi ses tirsdag tolvte mars "
         "klokken "
         "atten og torsdag fjortende mars."},
        {"Tirs. 12. mars stenger vi.", "Tirsdag tolvte mars stenger vi."},
        // Two letters shorten a day too; ti and to together are numbers.
        {"Åpent ma–fr 9–17, Lø–sø 10–14, to–ti personer",
         "Åpent mandag til fredag ni til sytten, lørdag til søndag ti til fjorten, to–ti personer"},
        // The last point of a range of days stays with it before the hours, else it may end
        // the sentence.
        {"Åpent man.-fre. kl. 9-17. Stengt lør.-søn. Ring",
         "Åpent mandag til fredag klokken ni til sytten. Stengt lørdag til søndag. Ring"},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, GroupedThousandsReadAsTheirValue) {
    const std::pair<const char *, const char *> cases[] = {
        {"12 345", "tolv tusen tre hundre og førtifem"},
        {"12\xC2\xA0"
         "345",
         "tolv tusen tre hundre og førtifem"},
        {"12.345", "tolv tusen tre hundre og førtifem"},
        {"1.000.000", "en million"},
        {"12.345.678.901",
         "tolv milliarder tre hundre og førtifem millioner seks hundre og syttiåtte tusen ni hundre og en"},
        {"12 345 678 901",
         "tolv milliarder tre hundre og førtifem millioner seks hundre og syttiåtte tusen ni hundre og en"},
        {"Det kom 12 500 tilskuere.", "Det kom tolv tusen fem hundre tilskuere."},
        {"Det kom 12.500 tilskuere.", "Det kom tolv tusen fem hundre tilskuere."},
        {"1 500 kr", "tusen fem hundre kroner"},
        {"1.500 kr", "tusen fem hundre kroner"},
        {"kr 1 500", "tusen fem hundre kroner"},
        {"1\xC2\xA0"
         "500 kr",
         "tusen fem hundre kroner"},
        {"12 345,67 kr", "tolv tusen tre hundre og førtifem kroner og sekstisju øre"},
        {"1.299,50 kr", "tusen to hundre og nittini kroner og femti øre"},
        {"1 500 km", "tusen fem hundre kilometer"},
        {"1.500 km", "tusen fem hundre kilometer"},
        {"1 500 %", "tusen fem hundre prosent"},
        {"1.234,5", "tusen to hundre og trettifire komma fem"},
        {"nr. 1 000", "nummer tusen"},
    };
    textnorm_test::check(cases, "nb");
}

// A mobile number in its groups of three, two and three digits reads group by group, not
// as a number and a grouped thousand.
TEST(NbSentences, MobileNumbersInThreeGroups) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mobil: 912 34 567.", "Mobil: ni en to trettifire fem seks sju."},
        {"Ring 412 05 067 nå", "Ring fire en to null fem null seks sju nå"},
        {"Ring tlf. 41234567 nå.", "Ring telefon førtien tjuetre førtifem sekstisju nå."},
        {"Det kostet 22334455 kroner.",
         "Det kostet tjueto millioner tre hundre og trettifire tusen fire hundre og femtifem kroner."},
        {"Det kom 12 345 tilskuere.", "Det kom tolv tusen tre hundre og førtifem tilskuere."},
        {"123 456 789", "hundre og tjuetre millioner fire hundre og femtiseks tusen sju hundre og åttini"},
    };
    textnorm_test::check(cases, "nb");
}

// The short scale words mill. and mrd. after a number are spoken, with the currency after
// them read as well.
TEST(NbSentences, ShortScaleWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"Prosjektet koster 5 mill. kroner.", "Prosjektet koster fem millioner kroner."},
        {"Underskuddet er 2,5 mrd. kr i år.", "Underskuddet er to komma fem milliarder kroner i år."},
        {"Det kostet 1 mill. kr og 12 mrd NOK i fjor.", "Det kostet en million kroner og tolv milliarder kroner i fjor."},
        {"Han tjente 3 mill. dollar, salget økte med 10-20 mill. kr i år.",
         "Han tjente tre millioner dollar, salget økte med ti til tjue millioner kroner i år."},
        {"Det bor 5,3 mill. mennesker i Norge.", "Det bor fem komma tre millioner mennesker i Norge."},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, ShoppingCarsAndTitles) {
    const std::pair<const char *, const char *> cases[] = {
        // A discount with its sign, and " after a number as inch, but not where it closes a quote.
        {"Nå -20% på alt, en 55\" TV og en 15,6\" PC",
         "Nå minus tjue prosent på alt, en femtifem tommer TV og en femten komma seks tommer PC"},
        // The double prime is an inch mark too.
        {"En 27″ skjerm, en 6,1″ skjerm, 3 MWh strøm, 1 GWh i året",
         "En tjuesju tommer skjerm, en seks komma en tommer skjerm, tre megawattimer strøm, en gigawattime i året"},
        // A " after a number that closes a quotation of several words is no inch mark.
        {"Han sa \"jeg er 3\" og gikk", "Han sa \"jeg er tre\" og gikk"},
        {"Han sa \"ja\" og kjøpte en 55\" TV.", "Han sa \"ja\" og kjøpte en femtifem tommer TV."},
        // Quotes pair up as opening and closing marks around a quoted number and an inch mark.
        {"Han sa \"jeg er 3\" og gikk, så \"bra\".", "Han sa \"jeg er tre\" og gikk, så \"bra\"."},
        {"Han sa \"jeg er 3\" og kjøpte en 55\" TV, så \"bra\".",
         "Han sa \"jeg er tre\" og kjøpte en femtifem tommer TV, så \"bra\"."},
        {"En 55\" TV og \"jeg er 3\" så.", "En femtifem tommer TV og \"jeg er tre\" så."},
        {"Han sa \"5\" og gikk", "Han sa \"fem\" og gikk"},
        {"Motoren gir 150 hk og 250 Nm, BRA 85 kvm",
         "Motoren gir hundre og femti hestekrefter og to hundre og femti newtonmeter, BRA åttifem kvadratmeter"},
        {"Skjorte i str. XL, sko i str. 42", "Skjorte i størrelse XL, sko i størrelse førtito"},
        {"Byggeår 1998, bygget 1925", "Byggeår nitten nittiåtte, bygget nitten tjuefem"},
        {"Møtet er kl. 9–10, ellers kl 13-14.30",
         "Møtet er klokken ni til ti, ellers klokken tretten til fjorten tretti"},
        {"Bilen bruker 0,55 l/mil eller 5 l/100 km, altså 20 km/l",
         "Bilen bruker null komma fem fem liter per mil eller fem liter per hundre kilometer, altså tjue kilometer per "
         "liter"},
        {"Elbilen bruker 16,8 kWh/100 km, sentrifugen går med 3000 rpm, nivået er 5 ppm",
         "Elbilen bruker seksten komma åtte kilowattimer per hundre kilometer, sentrifugen går med tre tusen "
         "omdreininger i minuttet, nivået er fem deler per million"},
        {"Han var 5° V-formet.", "Han var fem grader V-formet."},
        {"Episenteret lå på 38,2° N, 142,4° Ø, og stasjonen på 12°V, 5° S.",
         "Episenteret lå på trettiåtte komma to grader nord, hundre og førtito komma fire grader øst, og stasjonen på "
         "tolv grader vest, fem grader sør."},
        {"Vann med 5 l per m², prisen er 45 000 kr/m², pris per m³: 200 kr.",
         "Vann med fem liter per kvadratmeter, prisen er førtifem tusen kroner per kvadratmeter, pris per kubikkmeter: "
         "to hundre kroner."},
        {"Hun vant 7–6(5), 6–3; se Tidsskrift 12(3), 45–67.",
         "Hun vant sju seks(fem), seks tre; se Tidsskrift tolv(tre), førtifem til sekstisju."},
        {"Ring +44(0) 20 7946 0000.", "Ring pluss fire fire null to null sju ni fire seks null null null null."},
        {"Jf. Hansen (2019), s. 12 f. og s. 45 ff. Han er f. 1950.",
         "jamfør Hansen (to tusen og nitten), side tolv og følgende og side førtifem og følgende. Han er født nitten "
         "femti."},
        // A title counts with its numeral; a king takes the ordinal and a lone X stays a letter.
        {"Jeg så Rocky IV og spiller GTA V, ikke Malcolm X eller Harald V",
         "Jeg så Rocky fire og spiller GTA fem, ikke Malcolm X eller Harald den femte"},
        {"NÅ KOMMER VI, DU OG VI", "NÅ KOMMER VI, DU OG VI"},
        {"Johannes Paul II, Charles III og Henry VIII",
         "Johannes Paul den andre, Charles den tredje og Henry den åttende"},
        // A regnal numeral with the genitive ending.
        {"Kong Harald V's tale og Olav V’s død.", "Kong Harald den femtes tale og Olav den femtes død."},
        // The numeral written as an ordinal in digits.
        {"Kong Harald 5. åpnet Stortinget, som Christian 4. grunnla Oslo i 1624.",
         "Kong Harald den femte åpnet Stortinget, som Christian den fjerde grunnla Oslo i seksten tjuefire."},
        {"Kristian IV, tsar Nikolai II, Peter I, Katarina II og Felipe VI.",
         "Kristian den fjerde, tsar Nikolai den andre, Peter den første, Katarina den andre og Felipe den sjette."},
        {"Vurdering ★★★★☆, ellers ★☆☆☆☆", "Vurdering fire av fem stjerner, ellers en av fem stjerner"},
        // A tyre size and a pace.
        {"Dekk 205/55 R16 og 225/45ZR17",
         "Dekk to hundre og fem femtifem R seksten og to hundre og tjuefem førtifem ZR sytten"},
        {"Resultatet i Q1/2026 og H2/2025", "Resultatet i Q en to tusen og tjueseks og H to to tusen og tjuefem"},
        {"Snitt 5:20/km, til slutt 4:05 min/km", "Snitt fem tjue per kilometer, til slutt fire null fem per kilometer"},
        {"Olje 5W-30 eller 0W-20.", "Olje fem W tretti eller null W tjue."},
        {"Olje 0W-8, ikke 0W-08.", "Olje null W åtte, ikke 0W-08."},
        {"Det koster 1,5 mio. kr og er 40 mio. km unna.",
         "Det koster en komma fem millioner kroner og er førti millioner kilometer unna."},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, HistoryMedicineReferencesAndHandles) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ludvig XIV og Elizabeth II", "Ludvig den fjortende og Elizabeth den andre"},
        {"Musikken fra 60-tallet", "Musikken fra sekstitallet"},
        {"Hamsun (f. 1859, d. 1952)", "Hamsun (født atten femtini, død nitten femtito)"},
        {"jf. §§ 3–7", "jamfør paragrafene tre til sju"},
        {"Jf. § 5 og blodtrykket 140/90.", "jamfør paragraf fem og blodtrykket hundre og førti over nitti."},
        // A section's number with a point is no decimal nor date.
        {"Se tabell 5, § 4.2.", "Se tabell fem, paragraf fire punkt to."},
        {"§ 4.2 og 12.3", "paragraf fire punkt to og tolv komma tre"},
        {"Jf. Rt. 2005 s. 1234.", "jamfør Retstidende to tusen og fem side tusen to hundre og trettifire."},
        {"Se dr. 1995 og HR-2005-1234-A.", "Se doktor tusen ni hundre og nittifem og HR-2005-1234-A."},
        {"Spor 5 (feat. Drake)", "Spor fem (featuring Drake)"},
        {"Gyldig til 03/25, neste 09/27, stengt 05/06",
         "Gyldig til mars tjuefem, neste september tjuesju, stengt 05/06"},
        {"Vaksinert 14.03.24 og 05.01.07, kl. 14.03.24, versjon 3.10.12",
         "Vaksinert fjortende mars tjuefire og femte januar null sju, klokken fjorten null tre tjuefire, versjon tre "
         "ti "
         "tolv"},
        {"man–fre 06:00–00:30, lør/søn 08:00–23:00",
         "mandag til fredag seks til null tretti, lørdag og søndag åtte til tjuetre"},
        {"Åpent kl. 10:00–09 og 18:00–09:00.", "Åpent klokken ti til ni og atten til ni."},
        {"Lukkertid 1/250 s, 1/8000 s og 1/4 s.",
         "Lukkertid en to hundre og femtiendedel sekund, en åtte tusendel sekund og en fjerdedel sekund."},
        {"Pulsen var 72 slag/min.", "Pulsen var syttito slag per minutt."},
        {"Temp. 38,6 °C, puls 90/min. Gi 1 tbl. nå og 2 tbl. i kveld.",
         "temperatur trettiåtte komma seks celsiusgrader, puls nitti per minutt. Gi en tablett nå og to tabletter i "
         "kveld."},
        {"Blodtrykk 120/80 mmHg og puls 72 bpm.",
         "Blodtrykk hundre og tjue over åtti millimeter kvikksølv og puls syttito slag i minuttet."},
        {"Gi 0,5 mg/kg mot COVID-19", "Gi null komma fem milligram per kilo mot covid nitten"},
        {"Se kap. 3, fig. 4 i bd. 2, 3. utg.", "Se kapittel tre, figur fire i bind to, tredje utgave."},
        {"Kap. 3 handler om det. Han bor i 2. etg.", "kapittel tre handler om det. Han bor i andre etasje."},
        {"Se s. 23 og s. 12–15, etter 10 s.", "Se side tjuetre og side tolv til femten, etter ti sekunder."},
        {"Se s. 12 ff. og tab. 2.", "Se side tolv og følgende og tabell to."},
        {"Han går i klasse 5B i leil. 4B", "Han går i klasse fem B i leilighet fire B"},
        {"Følg @ola_nordmann og #ferie!", "Følg krøllalfa ola understrek nordmann og hashtag ferie!"},
        {"Les Joh 3,16 og Sal. 23,1.", "Les Johannes tre vers seksten og Salme tjuetre vers en."},
        {"2 x daglig, 1 x om kvelden", "to ganger daglig, en gang om kvelden"},
        {"Ta 1-0-1 tablett, 1-1-1-1 dråper", "Ta en null en tablett, en en en en dråper"},
        {"En 17-åring i en 3-roms på Grünerløkka", "En syttenåring i en treroms på Grünerløkka"},
        // A range before the hyphen reads its dash as «til»; a falling pair is no range.
        {"For 12–15-åringer og 12-15-åringer, en 3-4-roms, 15-12-åringer",
         "For tolv til femtenåringer og tolv til femtenåringer, en tre til fireroms, 15-12-åringer"},
        // A decimal before the hyphen keeps its words apart.
        {"En 37,5-timers uke, en 40-timers uke og en 2,5-liters flaske",
         "En trettisju komma fem timers uke, en førtitimers uke og en to komma fem liters flaske"},
        {"Stillingen er 2-0 etter 3-4 dager etc.", "Stillingen er to null etter tre til fire dager etcetera."},
        // The point of a word that ends a list also closes the sentence.
        {"Vi kjøpte epler osv. Så gikk vi, og epler m.m. er sunt.",
         "Vi kjøpte epler og så videre. Så gikk vi, og epler med mer er sunt."},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, EventsMapsLivesAndCharts) {
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month with a slash after a day of the week or den; a lone fraction stays one.
        {"Lør 14/6 kl. 19, den 14/6 og 3/4",
         "lørdag fjortende juni klokken nitten, den fjortende juni og tre "
         "fjerdedeler"},
        // Years after Født, død and ca.; a count after ca. stays one.
        {"Født 1950, død 1890, malt ca. 1850, ca. 15 kr",
         "Født nitten femti, død atten nitti, malt cirka atten femti, "
         "cirka femten kroner"},
        {"Galdhøpiggen er 2469 moh., Inv.nr. 12",
         "Galdhøpiggen er to tusen fire hundre og sekstini meter over havet, "
         "inventarnummer tolv"},
        {"Ring tlf. 22 33 44 55 i dag, Tlf. 22 33 44 55",
         "Ring telefon tjueto trettitre førtifire femtifem i dag, telefon tjueto trettitre førtifire femtifem"},
        // A compound after nr.; the words after it keep their readings.
        {"en nr. 1-hit, nr. 5 og 5 kr", "en nummer en hit, nummer fem og fem kroner"},
        {"UTC+2, UTC−5 og GMT-10", "UTC pluss to, UTC minus fem og GMT minus ti"},
        // The first years of a century keep their hundreds.
        {"i 1905, ca. 1503, i 1969", "i nitten hundre og fem, cirka femten hundre og tre, i nitten sekstini"},
        {"Kl. 0600 begynte det, kl. 1430, 15 kn", "klokken seks begynte det, klokken fjorten tretti, femten knop"},
        {"17 innbyggere/km²", "sytten innbyggere per kvadratkilometer"},
        {"Kabel 2,5 mm².", "Kabel to komma fem kvadratmillimeter."},
        {"Pris per kg: 50 kr, 85 innbyggere per km², ikke per se.",
         "Pris per kilogram: femti kroner, åttifem innbyggere per kvadratkilometer, ikke per se."},
        // An inch mark before a compound's hyphen, but not a closing quote.
        {"En 55\"-TV, en 15,6\"-laptop, han sa \"5\"-ere",
         "En femtifem tommer TV, en femten komma seks tommer "
         "laptop, han sa \"5\"-ere"},
        {"sete 23A, Rullebane 27L, en 16A sikring", "sete tjuetre A, Rullebane tjuesju L, en seksten ampere sikring"},
        {"Ta buss 5A, linje 31E eller trikk 11B; 10A er strømmen",
         "Ta buss fem A, linje trettien E eller trikk elleve B; ti ampere er strømmen"},
        // A coordinate and its direction; a leading zero of the minutes is no word.
        {"59°54′N 10°04′Ø, 30° helning",
         "femtini grader femtifire minutter nord ti grader fire minutter øst, tretti "
         "grader helning"},
        {"Greenwich ligger på 51°28′N 0°7′W.",
         "Greenwich ligger på femtien grader tjueåtte minutter nord null grader sju minutter vest."},
        {"Kamera 50 MP og 1 MP; han vant med +0:45.",
         "Kamera femti megapiksler og en megapiksel; han vant med pluss førtifem sekunder."},
        // Without a direction an angle needs its minutes.
        {"Vinkelen 12°34′56″ eller 12°34′, ikke 45°.",
         "Vinkelen tolv grader trettifire minutter femtiseks sekunder eller tolv grader trettifire minutter, ikke "
         "førtifem grader."},
        {"Over 10 000+ fans, 10.000+ og 1 000 000+", "Over ti tusen pluss fans, ti tusen pluss og en million pluss"},
        {"Rom № 7", "Rom nummer sju"},
        {"Det blir 5 − 3 og 5 + 3", "Det blir fem minus tre og fem pluss tre"},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, VoltsPacksPricesAndDaysWithTheirPoints) {
    const std::pair<const char *, const char *> cases[] = {
        // V after a number is volts; after a name it is still a Roman five.
        {"Lader 12 V, 230 V og 50 Hz, Karl V og Rocky IV",
         "Lader tolv volt, to hundre og tretti volt og femti hertz, Karl den femte og Rocky fire"},
        {"Det er 3·10⁸ år, og 1 mol er 6,02 · 10²³ partikler.",
         "Det er tre ganger ti opphøyd i åtte år, og en mol er seks komma null to ganger ti opphøyd i tjuetre "
         "partikler."},
        {"Rv. 7 er stengt, og fv. 33 har kø.", "riksvei sju er stengt, og fylkesvei trettitre har kø."},
        {"Vi kommer den 14.6. om morgenen og møtes 3.10. i år",
         "Vi kommer den fjortende juni om morgenen og møtes tredje oktober i år"},
        // A case's number and year and a season are no fractions.
        {"Sak nr. 2021/1234 og lov 15/2020 i sesongen 2023/24, ikke 999/1000 eller 3/2020",
         "Sak nummer to tusen og tjueen skråstrek tusen to hundre og trettifire og lov femten skråstrek to tusen og "
         "tjue i sesongen to tusen og tjuetre tjuefire, ikke ni hundre og nittini tusendeler eller mars to tusen og "
         "tjue"},
        // So is an invoice's number with a zero after its slash, read digit by digit there.
        {"Faktura nr. 2024/0153", "Faktura nummer to tusen og tjuefire skråstrek null en fem tre"},
        {"Best før 12/2027 eller 03.2027, 3/4 og 1/2",
         "Best før desember to tusen og tjuesju eller mars to tusen og tjuesju, tre fjerdedeler og en halv"},
        {"Strømmen koster 0,32 kr/kWh, bensin 20 kr/l.",
         "Strømmen koster trettito øre per kilowattime, bensin tjue kroner per liter."},
        {"Bensin 18,499 kr/l, i Tyskland 1,899 €/l.",
         "Bensin atten komma fire ni ni kroner per liter, i Tyskland en komma åtte ni ni euro per liter."},
        {"Strømpris 1,2345 kr/kWh, nettleie 0,4521 kr/kWh, CO₂ 128 g/km.",
         "Strømpris en komma to tre fire fem kroner per kilowattime, nettleie null komma fire fem to en kroner per "
         "kilowattime, CO to, hundre og tjueåtte gram per kilometer."},
        // A dialled service code, its signs said and its digits one by one.
        {"Tast *100# for saldo.", "Tast stjerne en null null firkant for saldo."},
        {"Diesel 20,89 kr/liter, chipnummer 578077000123456.",
         "Diesel tjue kroner og åttini øre per liter, chipnummer fem sju åtte null sju sju null null null en to tre "
         "fire "
         "fem seks."},
        {"Per 100 g: 1046 kJ, 40 µg/m³, 5 mg/l",
         "Per hundre gram: tusen og førtiseks kilojoule, førti mikrogram per kubikkmeter, fem milligram per liter"},
        {"Solceller på 4,5 kWp", "Solceller på fire komma fem kilowatt peak"},
        {"Arbeidstid 37,5 timer/uke, 1 t/uke", "Arbeidstid trettisju komma fem timer i uka, en time i uka"},
        // A range with a decimal comma needs no unit.
        {"95 % KI 1,2–3,4 og 2-3,5", "nittifem prosent KI en komma to til tre komma fire og to til tre komma fem"},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, DatesAtTheEndCodesAndParticles) {
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month with their point before the sentence's: one and two digits each.
        {"Vi kommer 10.12..", "Vi kommer tiende desember."},
        {"Vi kommer 14.06..", "Vi kommer fjortende juni."},
        {"Vi ses igjen 5.1..", "Vi ses igjen femte januar."},
        // A time with one point keeps its reading; after a clock word a day and a month's
        // shape is a time too.
        {"Dørene åpner 19.30.", "Dørene åpner nitten tretti."},
        {"Klokka er 9.05.", "Klokka er ni null fem."},
        {"Klokken var 10.12.", "Klokken var ti tolv."},
        {"Klokka er 9.05. Vi går.", "Klokka er ni null fem. Vi går."},
        // A bar code is read digit by digit.
        {"EAN 7038010009457, EAN: 96385074.",
         "EAN sju null tre åtte null en null null null ni fire fem sju, EAN: ni "
         "seks tre åtte fem null sju fire."},
        // Particulate matter by its size.
        {"Både PM2,5 og PM10 steg", "Både PM to komma fem og PM ti steg"},
        // A card's or an account's last digits after a mask, one by one; a bare mask stays.
        {"Betalt med kort som slutter på ****1234.", "Betalt med kort som slutter på en to tre fire."},
        {"Kort **** 5678, konto XXXX XXXX 9012", "Kort fem seks sju åtte, konto XXXX XXXX ni null en to"},
        {"Passord: ****", "Passord: ****"},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, RatesDosesAndLabUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // A price per minute or kilometre keeps its øre.
        {"Samtaler koster 0,09 kr/min.", "Samtaler koster ni øre per minutt."},
        {"Godtgjørelse 0,30 kr/km og 2 kr/min", "Godtgjørelse tretti øre per kilometer og to kroner per minutt"},
        // A range of ordinals, each with its point.
        {"En tablett hver 4.–6. time, 4.-6. klasse",
         "En tablett hver fjerde til sjette time, fjerde til sjette klasse"},
        // min after an ordinal is one minute.
        {"Bussen går hvert 15. min, ellers hvert 10. minutt og om 5 min.",
         "Bussen går hvert femtende minutt, ellers hvert tiende minutt og om fem minutter."},
        {"Rente 1,5 % p.a. fra i dag", "Rente en komma fem prosent per år fra i dag"},
        // An even split is two halves.
        {"Sjansen er 50/50, fordelt 50/50.", "Sjansen er femti femti, fordelt femti femti."},
        // After a number, AU is a distance and mag a star's magnitude, not a master's degree.
        {"Jupiter er 5,2 AU fra sola, Mars 1 AE.",
         "Jupiter er fem komma to astronomiske enheter fra sola, Mars en astronomisk enhet."},
        {"Venus når −4,6 mag., han er mag. art.",
         "Venus når minus fire komma seks størrelsesklasser, han er magister art."},
        {"Ping 12 ms og 1 ms ved 101,3 kPa og 1 atm",
         "Ping tolv millisekunder og ett millisekund ved hundre og en komma "
         "tre kilopascal og en atmosfære"},
        {"5 mmol/l, 50 µL og 20 mg/ml", "fem millimol per liter, femti mikroliter og tjue milligram per milliliter"},
        {"Hemoglobin 14,2 g/dl, kreatinin 80 µmol/l, kolesterol 190 mg/dl.",
         "Hemoglobin fjorten komma to gram per desiliter, kreatinin åtti mikromol per liter, kolesterol hundre og "
         "nitti milligram per desiliter."},
        {"4,7 kΩ, 100 µF, 10 N og 1 eV", "fire komma sju kiloohm, hundre mikrofarad, ti newton og en elektronvolt"},
        // Particulate matter before an ending.
        {"PM2,5-nivået og PM2,5en steg", "PM to komma fem nivået og PM to komma fem en steg"},
        // A power in raised digits, the times sign before it.
        {"Det er 6,022 × 10²³ per mol og 1,6 × 10⁻¹⁹ C.",
         "Det er seks komma null to to ganger ti opphøyd i tjuetre per mol og en komma seks ganger ti opphøyd i "
         "minus nitten coulomb."},
        // A number in e-notation, its fraction after a comma or a point, a unit after it.
        {"Det er 6,02e23 partikler og 1,5e-3 m.",
         "Det er seks komma null to ganger ti opphøyd i tjuetre partikler og en komma fem ganger ti opphøyd i minus "
         "tre meter."},
        {"Verdier 1e-3, 3.2e5 og 6.02E+23",
         "Verdier en ganger ti opphøyd i minus tre, tre komma to ganger ti opphøyd i fem og seks komma null to "
         "ganger ti opphøyd i tjuetre"},
        // A variable of one small letter takes a raised power; a unit or a term glued to a number does not.
        {"x² + y³ = z², men 2x² og m²", "x opphøyd i to pluss y opphøyd i tre er lik z opphøyd i to, men 2x² og m²"},
        {"Ta 2× daglig, grensen er ∞.", "Ta to ganger daglig, grensen er uendelig."},
        // Amounts joined by signs between blanks, the tax by its name.
        {"Inkl. mva.: 100 kr + mva. 25 kr = 125 kr",
         "Inklusive merverdiavgift: hundre kroner pluss merverdiavgift tjuefem kroner er lik hundre og tjuefem kroner"},
        {"Høyst 4 g/døgn, λ = 500 nm", "Høyst fire gram per døgn, lambda er lik fem hundre nanometer"},
        // A root of a number or a letter; one glued to a word stays.
        {"√16 = 4, √x og a√2", "kvadratroten av seksten er lik fire, kvadratroten av x og a√2"},
        {"Det gjelder at |x| = 3, a|b blir.", "Det gjelder at absoluttverdien av x er lik tre, a|b blir."},
        {"5G og 4G/LTE med 10 GB data", "fem G og fire G L T E med ti gigabyte data"},
        // A ratio after its word, though it looks like a clock time.
        {"Fortynning 1:10, kl. 1:10", "Fortynning en til ti, klokken en ti"},
        // A score out of its scale before the word it counts; alone it is a fraction.
        {"Han fikk 92/100 poeng, 4/5 stjerner og 9/10.",
         "Han fikk nittito av hundre poeng, fire av fem stjerner og ni tiendedeler."},
        // A mark after the word for it is out of its scale; a date after it stays one.
        {"Filmen fikk karakter 10/10, vurdering: 9/10.", "Filmen fikk karakter ti av ti, vurdering: ni av ti."},
        {"Runde 52/57.", "Runde femtito av femtisju."},
        // A lap time in thousandths, with either mark.
        {"Rundetid 1:32.456, 0:58,123.",
         "Rundetid ett minutt trettito komma fire fem seks sekunder, femtiåtte komma en to tre sekunder."},
        {"Karakter 10/10/2024 og 10/10", "Karakter tiende oktober to tusen og tjuefire og ti tiendedeler"},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"Oslo, 17.05.2024: Regjeringen bevilger 3,5 millioner kroner til prosjektet, en økning på 12 %. Møtet "
         "starter kl. 14:30 i sal 2, og 12 500 gjester er ventet. Distansen er 42 km. Les mer på "
         "https://www.regjeringen.no eller send e-post til post@regjeringen.no.",
         "Oslo, syttende mai to tusen og tjuefire: Regjeringen bevilger tre komma fem millioner kroner til "
         "prosjektet, en økning på tolv prosent. Møtet starter klokken fjorten tretti i sal to, og tolv tusen fem "
         "hundre gjester er ventet. Distansen er førtito kilometer. Les mer på h t t p s kolon dobbelt skråstrek www "
         "punktum regjeringen punktum no eller send e-post til post krøllalfa regjeringen punktum no."},
        {"Aksjen steg til kr 1 250 etter at selskapet fikk $2M i støtte.",
         "Aksjen steg til tusen to hundre og femti kroner etter at selskapet fikk to millioner dollar i støtte."},
    };
    textnorm_test::check(cases, "nb");
}

// Threads that meet the grammar and its tables on first use read alike.
TEST(NbSentences, ThreadsReadAlike) {
    const std::vector<std::string> texts = {
        "Den 17.05.2024 kl. 14:30 kostet det 49,90 kr for 2 kg.",
        "Ring +47 22 33 44 55 eller skriv til ola@nrk.no, f.eks. i dag.",
    };
    std::vector<std::vector<std::string>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            for (const std::string & text : texts) {
                results[t].push_back(textnorm_test::normalize(text, "nb"));
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (const std::vector<std::string> & r : results) {
        EXPECT_EQ(r, results[0]);
    }
    EXPECT_EQ(results[0][0],
              "Den syttende mai to tusen og tjuefire klokken fjorten tretti kostet det førtini kroner og "
              "nitti øre for to kilogram.");
}

TEST(NbSentences, NewspaperRecipesTimetablesAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Den 3. oktober 2023 ble festen holdt.", "Den tredje oktober to tusen og tjuetre ble festen holdt."},
        {"Toget går kl. 14.35 fra spor 7.", "Toget går klokken fjorten trettifem fra spor sju."},
        {"Jakken koster 499 kr. i stedet for 799,90 kr.",
         "Jakken koster fire hundre og nittini kroner i stedet for sju hundre og nittini kroner og nitti øre."},
        {"Stekes på 200 grader i 25–30 minutter.", "Stekes på to hundre grader i tjuefem til tretti minutter."},
        {"Prisveksten var 2,4 prosent i mai.", "Prisveksten var to komma fire prosent i mai."},
        {"Rosenborg vant 3–1 over Molde.", "Rosenborg vant tre en over Molde."},
        {"I morgen blir det mellom −5 og 3 grader.", "I morgen blir det mellom minus fem og tre grader."},
        {"Ring oss på 22 12 34 56.", "Ring oss på tjueto tolv trettifire femtiseks."},
        {"Hun bor i Storgata 12, 0155 Oslo.", "Hun bor i Storgata tolv, null en fem fem Oslo."},
        {"Pakken veier 2,5 kg.", "Pakken veier to komma fem kilogram."},
        {"På 1800-tallet vokste byen raskt.", "På attenhundretallet vokste byen raskt."},
        {"Han ble født 1. mai 1990.", "Han ble født første mai nitten nitti."},
        {"Åpent man.–fre. 9–18.", "Åpent mandag til fredag ni til atten."},
        {"Omsetningen økte med 12 mill. kroner.", "Omsetningen økte med tolv millioner kroner."},
        {"Hun vant for 2. gang.", "Hun vant for andre gang."},
        {"Han løp på 1:23.", "Han løp på ett minutt og tjuetre sekunder."},
        {"Prisen er 1 250 kr per person.", "Prisen er tusen to hundre og femti kroner per person."},
        {"Toget går kl. 07.45 fra spor 2.", "Toget går klokken sju førtifem fra spor to."},
        {"Renten er 4,5 %.", "Renten er fire komma fem prosent."},
        {"Bland 2 dl melk og 200 g sukker.", "Bland to desiliter melk og to hundre gram sukker."},
        {"Møtet er 12. mars 2025 kl. 10.00.", "Møtet er tolvte mars to tusen og tjuefem klokken ti."},
        {"Det var −12 °C i natt.", "Det var minus tolv celsiusgrader i natt."},
        // A kelvin needs heat or cold near it: no salary's K, no screen's 4K.
        {"Prøven ble kjølt til 300 K. Lønn 50 K i måneden, en 4K-skjerm.",
         "Prøven ble kjølt til tre hundre kelvin. Lønn femti K i måneden, en fire K skjerm."},
        // A gas's count stays apart from the number after it.
        {"Utslipp: CO₂ 125 g/km, CO2-utslipp 125 g/km",
         "Utslipp: CO to, hundre og tjuefem gram per kilometer, CO to utslipp hundre og tjuefem gram per kilometer"},
        // A prime after a match's minute is the minute; after degrees it stays an angle's.
        {"Haaland (67′) scoret, 45°30′ N.",
         "Haaland (sekstisjuende minutt) scoret, førtifem grader tretti minutter nord."},
        {"Mål i 90'. Han er 6' høy.", "Mål i nittiende minutt. Han er seks ' høy."},
        // A rating's star is named; a count of ratings in thousands; a fertilizer's ratio is no range.
        {"Vurdert 4,7★ (1,2k vurderinger), 5 ★ og ★★★★☆. Gjødsel NPK 10-10-10, 7-14 dager.",
         "Vurdert fire komma sju stjerner (en komma to tusen vurderinger), fem stjerner og fire av fem stjerner. "
         "Gjødsel NPK ti ti ti, sju til fjorten dager."},
        {"Gjødsel NPK: 20-20-20 eller NPK 15–15–15.", "Gjødsel NPK: tjue tjue tjue eller NPK femten femten femten."},
        // Units of a chemistry lesson and a record player.
        {"ΔH = −286 kJ/mol, 100 nF, en plate på 33 o/min.",
         "delta Hå er lik minus to hundre og åttiseks kilojoule per mol, hundre nanofarad, en plate på trettitre "
         "omdreininger per minutt."},
        // A track's length is minutes and seconds; a ratio keeps its til.
        {"Album med 14 spor, total lengde 52:17, spor 2 lengde 3:05; forholdet 3:1.",
         "Album med fjorten spor, total lengde femtito minutter sytten sekunder, spor to lengde tre minutter fem "
         "sekunder; forholdet tre til en."},
        // A running time's mark is its minutes; a quoted title's number stays a number.
        {"Spilletid: 135', filmen 'Rocky 2' vises i kveld.",
         "Spilletid: hundre og trettifem minutter, filmen 'Rocky to ' vises i kveld."},
        // A part's number reads character by character; sizes read without their slashes; Ø is the diameter.
        {"Delenr. 06L 115 562, str. S/M/L/XL, W32/L34, bor Ø 6 mm.",
         "Delenr. null seks Ell, en en fem, fem seks to, størrelse S, M, L, XL, W trettito L trettifire, bor diameter "
         "seks millimeter."},
        // A chip's and an item's number read digit by digit; a weight grouped by blanks stays a number.
        {"Mikrochip 985 112 003 456 789, varenr. 4006381333931; fôr 1 234 g.",
         "Mikrochip ni åtte fem, en en to, null null tre, fire fem seks, sju åtte ni, varenr. fire null null seks tre "
         "åtte en tre tre tre ni tre en; fôr tusen to hundre og trettifire gram."},
        // A parking sign's t is hours; a load's stays tonnes.
        {"Parkering maks. 2 t, maks 1 t ved 30 kr/t; lasten er maks. 2 t.",
         "Parkering maks. to timer, maks en time ved tretti kroner per time; lasten er maks. to tonn."},
        // A rate per year is named.
        {"Havet stiger 3,3 mm/år.", "Havet stiger tre komma tre millimeter i året."},
        // An ellipsis between two numbers is a range; a count of them stays.
        {"I morgen −3…+5 °C, dosen 0,5...1,5 mg, tell 1…2…3",
         "I morgen minus tre til pluss fem celsiusgrader, dosen null komma fem til en komma fem milligram, tell "
         "1…2…3"},
        {"Han ble født 17. mai 1985.", "Han ble født syttende mai nitten åttifem."},
        {"Hun løp 5000 m på 14:32,5.", "Hun løp fem tusen meter på fjorten minutter og trettito komma fem sekunder."},
        {"Toget til Bergen går kl. 16.05 fra spor 2.", "Toget til Bergen går klokken seksten null fem fra spor to."},
        {"Bland 3 dl melk med 2 egg.", "Bland tre desiliter melk med to egg."},
        {"I morgen blir det 10 grader og ned mot −5 °C i indre strøk.",
         "I morgen blir det ti grader og ned mot minus fem celsiusgrader i indre strøk."},
        {"Rosenborg vant 2–1 over Molde.", "Rosenborg vant to en over Molde."},
        {"En kopp kaffe koster 39 kr.", "En kopp kaffe koster trettini kroner."},
        {"Møtet holdes 5. mai 2024.", "Møtet holdes femte mai to tusen og tjuefire."},
        {"Arbeidsledigheten steg til 4,1 prosent.", "Arbeidsledigheten steg til fire komma en prosent."},
        {"Hun ble nr. 3 i rennet.", "Hun ble nummer tre i rennet."},
        {"På 1900-tallet vokste byen kraftig.", "På nittenhundretallet vokste byen kraftig."},
        {"Ring oss på 22 33 44 55.", "Ring oss på tjueto trettitre førtifire femtifem."},
        {"Han bor i Storgata 10, 0155 Oslo.", "Han bor i Storgata ti, null en fem fem Oslo."},
        {"Billetten koster 150 kroner for voksne.", "Billetten koster hundre og femti kroner for voksne."},
        {"Prisen ble satt ned med 25 %.", "Prisen ble satt ned med tjuefem prosent."},
        {"Butikken har åpent kl. 10–18.", "Butikken har åpent klokken ti til atten."},
        {"Han fyller 50 år 12. juni.", "Han fyller femti år tolvte juni."},
        {"Toget til Bergen går kl. 8.15 fra spor 5.", "Toget til Bergen går klokken åtte femten fra spor fem."},
        {"Den 12. mars 2024 åpnet butikken i Storgata 12.",
         "Den tolvte mars to tusen og tjuefire åpnet butikken i Storgata tolv."},
        {"En kilo epler koster 24,90 kr., en liter melk 21 kr.",
         "En kilo epler koster tjuefire kroner og nitti øre, en liter melk tjueen kroner."},
        {"I morgen blir det 18 grader, i natt synker temperaturen til -3 °C.",
         "I morgen blir det atten grader, i natt synker temperaturen til minus tre celsiusgrader."},
        {"Tilsett 2 dl melk og 1/2 ts salt.", "Tilsett to desiliter melk og en halv teskje salt."},
        {"Tilsett 1½ ss sukker og 2½ ss mel.",
         "Tilsett en og en halv spiseskje sukker og to og en halv spiseskjeer mel."},
        {"Vi viser til ditt brev av 5. mars 2024.", "Vi viser til ditt brev av femte mars to tusen og tjuefire."},
        {"Prisen er kr 1 299,-.", "Prisen er tusen to hundre og nittini kroner."},
        // A spoon written with its point keeps no full stop inside the sentence; at the end it ends it.
        {"Ha i 2 ss. sukker og 1 ts. salt. Rør inn 1 ts.",
         "Ha i to spiseskjeer sukker og en teskje salt. Rør inn en teskje."},
        {"På 1800-tallet vokste Oslo kraftig.", "På attenhundretallet vokste Oslo kraftig."},
        {"Prisen økte med 12,5 % til 1 250 kr.",
         "Prisen økte med tolv komma fem prosent til tusen to hundre og femti kroner."},
        {"Møtet holdes 5. oktober kl. 14.30.", "Møtet holdes femte oktober klokken fjorten tretti."},
        {"Tårnet er 117 m høyt og ble bygget i 1967.",
         "Tårnet er hundre og sytten meter høyt og ble bygget i nitten sekstisju."},
        {"Husleien er 8 500 kr. i måneden.", "Husleien er åtte tusen fem hundre kroner i måneden."},
        {"Fondet forvalter 1 250 000 000 000 000 kr.",
         "Fondet forvalter en billiard to hundre og femti billioner kroner."},
        {"Bussen går hvert 15. minutt mellom kl. 06.00 og 23.30.",
         "Bussen går hvert femtende minutt mellom klokken seks og tjuetre tretti."},
        {"Billetten koster kr 450,- for voksne.", "Billetten koster fire hundre og femti kroner for voksne."},
        {"Han kom på 3. plass i VM.", "Han kom på tredje plass i VM."},
        {"Renten er 4,5 % p.a.", "Renten er fire komma fem prosent per år."},
        {"Fristen er 1. juni.", "Fristen er første juni."},
        {"Svar innen kl. 16.", "Svar innen klokken seksten."},
        {"Den 17. mai 2024 er det nasjonaldag.", "Den syttende mai to tusen og tjuefire er det nasjonaldag."},
        {"En kilo epler koster 29,90 kr.", "En kilo epler koster tjueni kroner og nitti øre."},
        {"Åpent man.–fre. 9–18, lør. 10–14.", "Åpent mandag til fredag ni til atten, lørdag ti til fjorten."},
        {"Tilsett 2 dl melk og 1 ts salt.", "Tilsett to desiliter melk og en teskje salt."},
        {"Vi har mottatt ditt brev av 12. mars 2024.", "Vi har mottatt ditt brev av tolvte mars to tusen og tjuefire."},
        {"Bussen går hvert 15. minutt til stasjonen.", "Bussen går hvert femtende minutt til stasjonen."},
        {"Konserten begynner fre. 14. juni kl. 20.00.", "Konserten begynner fredag fjortende juni klokken tjue."},
        {"I det 89. minutt kom 1–0.", "I det åttiniende minutt kom en null."},
        {"Hun ble født 1. mai 1990.", "Hun ble født første mai nitten nitti."},
        {"Kostnadene er på ca. 2 mill. kr.", "Kostnadene er på cirka to millioner kroner."},
        {"Stek kaken i 40 min på 180 grader.", "Stek kaken i førti minutter på hundre og åtti grader."},
        {"Avtalen utløper 31.12.2024.", "Avtalen utløper trettiførste desember to tusen og tjuefire."},
        {"Depositum tilsvarer 3 mnd. husleie.", "Depositum tilsvarer tre måneder husleie."},
        {"Rør inn 2 dl melk og 1 ts salt.", "Rør inn to desiliter melk og en teskje salt."},
        {"Toget går kl. 07.15 fra spor 3.", "Toget går klokken sju femten fra spor tre."},
        {"Temperaturen falt til -12 °C i natt.", "Temperaturen falt til minus tolv celsiusgrader i natt."},
        {"Prisen er 1 299,- inkl. mva.", "Prisen er tusen to hundre og nittini kroner inklusive merverdiavgift."},
        {"Rosenborg vant 2–1 hjemme mot Viking.", "Rosenborg vant to en hjemme mot Viking."},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, HousingForecastsSchoolsAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Resultatet t(58) = 2,1 og χ²(2) = 8,34; R² = 0,64.",
         "Resultatet t femtiåtte er lik to komma en og kji-kvadrat to er lik åtte komma tre fire; R-kvadrat er lik "
         "null komma seks fire."},
        {"Åpningstider: man.–fre. 9–17.30.", "Åpningstider: mandag til fredag ni til sytten tretti."},
        {"Åpent 9.30–17, lør. 10–14.", "Åpent ni tretti til sytten, lørdag ti til fjorten."},
        {"Adressen er Kongens gate 4A i Trondheim.", "Adressen er Kongens gate fire A i Trondheim."},
        {"Klasse 9A bor i Kirkeveien 12B, sikringen er 16A.",
         "Klasse ni A bor i Kirkeveien tolv B, sikringen er seksten ampere."},
        {"Billetten koster 350 kr.", "Billetten koster tre hundre og femti kroner."},
        {"Renten økte til 4,5 prosent.", "Renten økte til fire komma fem prosent."},
        {"Ta 2 ss sukker og 3 dl melk.", "Ta to spiseskjeer sukker og tre desiliter melk."},
        {"På 1800-tallet utvandret mange.", "På attenhundretallet utvandret mange."},
        {"Haakon VII ble konge i 1905.", "Haakon den sjuende ble konge i nitten hundre og fem."},
        {"Møtet holdes 12.03.2024 kl. 10.", "Møtet holdes tolvte mars to tusen og tjuefire klokken ti."},
        {"Huset kostet 4,5 mill. kr.", "Huset kostet fire komma fem millioner kroner."},
        {"Turen tar 1 t 30 min.", "Turen tar en time tretti minutter."},
        {"Turen tar ca. 7 t og 15 min.", "Turen tar cirka sju timer og femten minutter."},
        {"Lasten er 7 t og 15 kg.", "Lasten er sju tonn og femten kilogram."},
        {"Adresse: 7011 Trondheim.", "Adresse: sju null en en Trondheim."},
        {"Bruk KID-nummer: 1234567890123 ved betaling til org.nr. 123 456 789.",
         "Bruk KID-nummer: en to tre fire fem seks sju åtte ni null en to tre ved betaling til org.nr. en to tre fire "
         "fem seks sju åtte ni."},
        {"Sak nr. 22-123456 er avsluttet.", "Sak nr. tjueto strek en to tre fire fem seks er avsluttet."},
        {"Saksnummer 23-045678TVI-OSLO, dom av 1. mars.",
         "Saksnummer tjuetre strek null fire fem seks sju åtte TVI OSLO, dom av første mars."},
        {"Sak nr. 5-10 er lagt til side.", "Sak nr. fem til ti er lagt til side."},
        {"Ta 1 tablett 3 ganger/dag, maks 8 tabletter/døgn.",
         "Ta en tablett tre ganger per dag, maks åtte tabletter per døgn."},
        {"Flyet SK 4123 til Bergen går fra gate C12.", "Flyet SK fire en to tre til Bergen går fra gate C tolv."},
        {"Flyet DY1302 er forsinket, ikke SK 4123 kroner.",
         "Flyet DY en tre null to er forsinket, ikke SK fire tusen hundre og tjuetre kroner."},
        {"Send søknaden til Storgata 5, 0155 Oslo.", "Send søknaden til Storgata fem, null en fem fem Oslo."},
        {"I 2023, 1500 år etter.", "I to tusen og tjuetre, tusen fem hundre år etter."},
        {"Bussen går hvert 15. minutt.", "Bussen går hvert femtende minutt."},
        {"Møtet starter tirsdag 14. mai kl. 19.30.", "Møtet starter tirsdag fjortende mai klokken nitten tretti."},
        {"Husleien er 12 500 kr. i måneden.", "Husleien er tolv tusen fem hundre kroner i måneden."},
        {"Ha 1 l vann i kjelen og tilsett 2 ts salt.", "Ha en liter vann i kjelen og tilsett to teskjeer salt."},
        {"Ta 1–2 tabletter à 500 mg ved feber.", "Ta en til to tabletter à fem hundre milligram ved feber."},
        {"Fartsgrensen er 110 km/t.", "Fartsgrensen er hundre og ti kilometer i timen."},
        {"Billetten koster 75,50 kr per person.", "Billetten koster syttifem kroner og femti øre per person."},
        {"Dagsrevyen begynner kl. 19.00.", "Dagsrevyen begynner klokken nitten."},
        {"Lønnen øker med 3,5 pst.", "Lønnen øker med tre komma fem prosent."},
        {"Ring 113 ved nødstilfeller, ring 110 ved brann.",
         "Ring en en tre ved nødstilfeller, ring en en null ved brann."},
        {"Ringen var 113 cm.", "Ringen var hundre og tretten centimeter."},
        {"Kirken ble bygget på 1200-tallet.", "Kirken ble bygget på tolvhundretallet."},
        {"Foreldremøte tirsdag 14. mai kl. 18.30.", "Foreldremøte tirsdag fjortende mai klokken atten tretti."},
        {"Saldoen din er 12 345,67 kr.", "Saldoen din er tolv tusen tre hundre og førtifem kroner og sekstisju øre."},
        {"Toget til Bergen går kl. 08.25 fra spor 4.", "Toget til Bergen går klokken åtte tjuefem fra spor fire."},
        {"Innhold: 500 g. Best før 12.03.2025.", "Innhold: fem hundre gram. Best før tolvte mars to tusen og tjuefem."},
        {"Bruk fire skruer M6x40 og to M8×120.",
         "Bruk fire skruer M seks ganger førti og to M åtte ganger hundre og tjue."},
        {"I 1853 flyttet han til Bergen. I 2024 kom boka.",
         "I atten femtitre flyttet han til Bergen. I to tusen og tjuefire kom boka."},
        {"Windows 10.0.19045 kom ut, kontonummer 1234.56.78903.",
         "Windows ti punktum null punktum en ni null fire fem kom ut, kontonummer en to tre fire fem seks sju åtte ni "
         "null tre."},
        {"Åpningstider: man–fre 10–18, lør 10–14, søn 12–16. Tor 10 år.",
         "Åpningstider: mandag til fredag ti til atten, lørdag ti til fjorten, søndag tolv til seksten. Tor ti år."},
        {"Overfør til IBAN NO93 8601 1117 947 i dag.",
         "Overfør til IBAN N O nittitre åtte seks null en en en en sju ni fire sju i dag."},
        {"Objektivet har f/2.8 og f/11.", "Objektivet har f to komma åtte og f elleve."},
        {"Anlegget gir 9 000 kWh/år.", "Anlegget gir ni tusen kilowattimer per år."},
        {"Saldo kr -1 234,50 etter trekk.",
         "Saldo minus tusen to hundre og trettifire kroner og femti øre etter trekk."},
        {"Vinen koster kr 95/glass og kr 349/flaske.",
         "Vinen koster nittifem kroner per glass og tre hundre og førtini kroner per flaske."},
        {"Les side 6-7 (2) i boka.", "Les side seks til sju (to) i boka."},
        {"Hun tapte første sett 6–7 (3), men vant det andre 7–6 (5).",
         "Hun tapte første sett seks sju (tre), men vant det andre sju seks (fem)."},
        {"Vannkokeren: 230 V~ 50 Hz, 1800 W, rommer 1,7 l.",
         "Vannkokeren: to hundre og tretti volt femti hertz, tusen åtte hundre watt, rommer en komma sju liter."},
        {"Plata: 230 V ~ 50 Hz. Ta buss 5 eller 12A, laderen gir 2A.",
         "Plata: to hundre og tretti volt femti hertz. Ta buss fem eller tolv a, laderen gir to ampere."},
        {"Laderen: 100–240 V, 50/60 Hz.", "Laderen: hundre til to hundre og førti volt, femti eller seksti hertz."},
        {"Billetter 12 €/6 €, guidet tur €12/€6, ost 5 €/kg.",
         "Billetter tolv euro / seks euro, guidet tur tolv euro / seks euro, ost fem euro per kilogram."},
        {"Jeg løp 8,4 km i tempo 5:32 /km.", "Jeg løp åtte komma fire kilometer i tempo fem trettito per kilometer."},
        {"Referanse: 1234567890, serienummer: SN 4829-3321-77, SN 12. Løpet på 10 km tok 45:12, turen tok 2:15.",
         "Referanse: en to tre fire fem seks sju åtte ni null, serienummer: SN fire åtte to ni tre tre to en sju sju, "
         "SN tolv. Løpet på ti kilometer tok førtifem minutter og tolv sekunder, turen tok to femten."},
        {"Innlegget fikk 1,2k liker, 1k følgere og 3,4M visninger på 4K.",
         "Innlegget fikk en komma to tusen liker, tusen følgere og tre komma fire millioner visninger på fire K."},
        {"Skjermen: 2560 × 1440 @ 165 Hz, 16 GB DDR5-5600. Skriv til ola7@144Hz.no.",
         "Skjermen: to tusen fem hundre og seksti ganger tusen fire hundre og førti ved hundre og sekstifem hertz, "
         "seksten gigabyte DDR fem fem tusen seks hundre. Skriv til ola sju krøllalfa en fire fire Hz punktum no."},
        {"Skjelvet målte M4,5, og kameraet har 1,5× zoom.",
         "Skjelvet målte M fire komma fem, og kameraet har en komma fem ganger zoom."},
        {"Odds 5/2 på hjemmeseier.", "Odds fem mot to på hjemmeseier."},
        {"Bruk 1:10-fortynning i bøtta.", "Bruk en til ti fortynning i bøtta."},
        {"Karaktersnittet er 3,7/4,0, vurderingen 4,5/5.",
         "Karaktersnittet er tre komma sju av fire komma null, vurderingen fire komma fem av fem."},
        {"Utslippet er 5 tonn CO₂e per år.", "Utslippet er fem tonn CO to ekvivalenter per år."},
        {"Krav: 3+ års erfaring, 3+ år, 18+.", "Krav: tre eller flere års erfaring, tre eller flere år, atten pluss."},
        {"Minne 8/256 GB, cache 1/2 GB.", "Minne åtte og to hundre og femtiseks gigabyte, cache en halv gigabyte."},
        {"LPK 4,5–11,0 × 10⁹/L.", "LPK fire komma fem til elleve komma null ganger ti opphøyd i ni per liter."},
        {"1./2./3. plass, 1./2. klasse.", "første, andre og tredje plass, første og andre klasse."},
        {"Intel Core i7-1360P med 16 GB.", "Intel Core i sju en tre seks null P med seksten gigabyte."},
        {"Energiklasse B, 120 kWh/m² per år, 1 kWh/m².",
         "Energiklasse B, hundre og tjue kilowattimer per kvadratmeter per år, en kilowattime per kvadratmeter."},
        {"Hb 13,5 g/dL, kolesterol 5,2 mmol/L.",
         "Hb tretten komma fem gram per desiliter, kolesterol fem komma to millimol per liter."},
        {"t = 3,2 × 10⁻⁴ s, c = 3 × 10⁸ m/s, ΔT = 5 K, 1,6 × 10⁻¹⁹ C.",
         "t er lik tre komma to ganger ti opphøyd i minus fire sekunder, c er lik tre ganger ti opphøyd i åtte meter "
         "per sekund, delta Te er lik fem kelvin, en komma seks ganger ti opphøyd i minus nitten coulomb."},
        {"Han vant 6–3, 4–6, 7–6 (7–4) og 2–6, 6–4.",
         "Han vant seks tre, fire seks, sju seks (sju fire) og to seks, seks fire."},
        {"Åpent 4–6 uker, 4–6 personer.", "Åpent fire til seks uker, fire til seks personer."},
        {"Kortet slutter på 4821. Prisen slutter på 1500 kroner.",
         "Kortet slutter på fire åtte to en. Prisen slutter på tusen fem hundre kroner."},
        {"Ref. JD-2025/14 og saksnr. AB-12/3/2024.",
         "Ref. J D to tusen og tjuefem skråstrek fjorten og saksnr. A B tolv skråstrek tre skråstrek to tusen og "
         "tjuefire."},
        // A launch's countdown says its sign; a tank's name stays a number.
        {"Oppskyting T−10 s, T+30 s og T-34.",
         "Oppskyting T minus ti sekunder, T pluss tretti sekunder og T trettifire."},
        {"Oppskyting T+00:02:30 og T−01:10:00.",
         "Oppskyting T pluss to minutter tretti sekunder og T minus en time ti minutter."},
        // A heading keeps no leading zero, a speed in knots its unit, a standing wave ratio its colon as a ratio.
        {"Kurs 090°, V1 145 kt, SWR 1:1,5.",
         "Kurs nitti grader, V en hundre og førtifem knop, SWR en til en komma fem."},
        // A supply's phases before its voltage.
        {"Tilkobling 3~400 V eller 1~230 V.",
         "Tilkobling trefase fire hundre volt eller enfase to hundre og tretti volt."},
        // A steel's grade is no litre; a range of degrees reads as one; a file's number keeps its slash.
        {"Stål 316L, bratthenger på 30°–35°, sak nr. 123/1887.",
         "Stål tre hundre og seksten ell, bratthenger på tretti til trettifem grader, sak nummer hundre og tjuetre "
         "skråstrek "
         "tusen åtte hundre og åttisju."},
        // A leaflet's batch is spelled, its dose per kilo read; a menu's price per person.
        {"EXP 09/2027, LOT A1234B. Dosering 0,5 ml/kg.",
         "EXP september to tusen og tjuesju, LOT a en to tre fire Be. Dosering null komma fem milliliter per kilo."},
        {"Meny 650 kr p.p., markedsverdi $1,3 bill.",
         "Meny seks hundre og femti kroner per person, markedsverdi en komma tre billioner dollar."},
        {"Bane i 400 km høyde, 7,8 km/s, 7600 kN skyvekraft, skybase 1200 ft, 2 l/min.",
         "Bane i fire hundre kilometer høyde, sju komma åtte kilometer per sekund, sju tusen seks hundre kilonewton "
         "skyvekraft, skybase tusen to hundre fot, to liter per minutt."},
        // A side of the world after the minutes of degrees.
        {"Posisjon 45°30′ N 12°15′ Ø, 59°54′48″N 10°45′E.",
         "Posisjon førtifem grader tretti minutter nord tolv grader femten minutter øst, femtini grader femtifire "
         "minutter førtiåtte sekunder nord ti grader førtifem minutter øst."},
        // A count per a span of time keeps its slash as per.
        {"Maks. 8 tabletter/24 h.", "Maks. åtte tabletter per tjuefire timer."},
        // A room's letter is no ampere; a fuse's stays; credits and a consumption per mil.
        {"Rom 3A, sal 2B og en 16A sikring.", "Rom tre A, sal to B og en seksten ampere sikring."},
        {"Emnekode INF1000, 10 stp., forbruk 1,8 kWh/mil.",
         "Emnekode INF tusen, ti studiepoeng, forbruk en komma åtte kilowattimer per mil."},
        // A runway's letter is no litre.
        {"Landing på RWY 27L.", "Landing på RWY tjuesju L."},
        // Dollars with grouping commas and a decimal point, as an exchange writes them.
        {"BTC $67,432.10, ETH $3,120.5.",
         "BTC sekstisju tusen fire hundre og trettito dollar og ti cent, ETH tre tusen hundre og tjue dollar og femti "
         "cent."},
        // A compass point after the wind is named; Beaufort is read.
        {"Vind NV 15–20 kn, 6 Bft, vind S 5 m/s.",
         "Vind nordvest femten til tjue knop, seks beaufort, vind sør fem meter per sekund."},
        // One credit is neuter.
        {"Oppgaven gir 1 stp.", "Oppgaven gir ett studiepoeng."},
        // A sight is two numbers, no fraction; a range of two measures reads both.
        {"Visus 20/20, syn 6/6, men 3/4 kopp.", "Visus tjue tjue, syn seks seks, men tre fjerdedeler kopp."},
        {"Frekvens 20 Hz–20 kHz ±3 dB, 20 kg–25 kg, side A4–A5.",
         "Frekvens tjue hertz til tjue kilohertz pluss minus tre desibel, tjue kilogram til tjuefem kilogram, side "
         "A4–A5."},
        // An amount of dollars with its billions or trillions; a blank before bn.
        {"Omsetning $1,3T, $1T, $4B og €2,5 bn, men $5 T-skjorter.",
         "Omsetning en komma tre billioner dollar, en billion dollar, fire milliarder dollar og to komma fem "
         "milliarder euro, men fem dollar T-skjorter."},
        // A room's number or an aperture that ends the text is no date.
        {"Forelesning i rom H 1.05.", "Forelesning i rom H en null fem."},
        {"Objektivet åpner til f/1.4.", "Objektivet åpner til f en komma fire."},
        {"Vi ses 1.05.", "Vi ses første mai."},
        // A size between two is no fraction; an original gravity in degrees Plato.
        {"Størrelse 38/40, 12 °P og 1 °P.", "Størrelse trettiåtte førti, tolv grader plato og en grad plato."},
        // A video's resolution and frame rate, its chroma subsampling; a ratio stays.
        {"Video i 8K/30p og 1080p/60 med 4:2:2, men 4:2.",
         "Video i åtte K tretti p og tusen og åtti p seksti med fire to to, men fire til to."},
        // Two measures of a sound device over a slash both read.
        {"Følsomhet 89 dB/1 W/1 m, 24 bit/192 kHz.",
         "Følsomhet åttini desibel en watt en meter, tjuefire bit hundre og nittito kilohertz."},
        // Alcohol by volume after a percentage.
        {"Ølet har 4,7 % alk., vinen 12 % alk.",
         "Ølet har fire komma sju prosent alkohol, vinen tolv prosent alkohol."},
        // A change in percentage points; pages stay.
        {"Marginen falt −0,3 pp og steg +1 pp, se side 45 pp.",
         "Marginen falt minus null komma tre prosentpoeng og steg pluss en prosentpoeng, se side førtifem pp."},
        // A lens's aperture, the sentence's point kept.
        {"Objektiv 50 mm f/1.4. Så", "Objektiv femti millimeter f en komma fire. Så"},
        // A standard and its year, no ratio.
        {"ISO 9001:2015-sertifisert.", "ISO ni tusen og en, to tusen og femten sertifisert."},
        // Lab units with a capital L; a filtration rate per a body's surface.
        {"CRP < 5 mg/L, eGFR > 90 mL/min/1,73 m².",
         "CRP mindre enn fem milligram per liter, eGFR mer enn nitti milliliter per minutt per en komma sju tre "
         "kvadratmeter."},
        // A floor of all the floors, no fraction.
        {"Byggeår 1998, etasje 3/5.", "Byggeår nitten nittiåtte, etasje tre av fem."},
        // A booking code and a passport's and a parcel's numbers, no quantities.
        {"Bestillingsreferanse: X7K9PQ, passnummer 31195855, sporingsnummer 70701234567890123.",
         "Bestillingsreferanse: X sju K ni P Q, passnummer tre en en ni fem åtte fem fem, sporingsnummer sju null sju "
         "null en to tre fire fem seks sju åtte ni null en to tre."},
        // A span between two clock times.
        {"Levering mellom 10:00–14:00.", "Levering mellom ti og fjorten."},
        // A price per kilowatt hour in øre.
        {"Strømstøtte 90 % over 73 øre/kWh.", "Strømstøtte nitti prosent over syttitre øre per kilowattime."},
        // A height above the sea and a walking time; a postcode.
        {"Toppen ligger på 2 345 moh., gåtid 3 t 30 min, Karl Johans gate 5, 0155 Oslo.",
         "Toppen ligger på to tusen tre hundre og førtifem meter over havet, gåtid tre timer tretti minutter, Karl "
         "Johans gate fem, null en fem fem Oslo."},
        // Points out of the top and a grade with its plus.
        {"Eksamen: 54/60 poeng, karakter A. Han fikk 5+ i matte.",
         "Eksamen: femtifire av seksti poeng, karakter A. Han fikk fem pluss i matte."},
        // A school mark's minus; a weight in pounds.
        {"Han fikk 5- i matte, og kofferten veide 23 kg / 50 lb.",
         "Han fikk fem minus i matte, og kofferten veide tjuetre kilogram / femti pund."},
        // A tyre's load index and speed letter, no volt.
        {"Dekk 205/55 R16 91V.", "Dekk to hundre og fem femtifem R seksten nittien Ve."},
        // A dose schedule's doses one by one; a reaction's arrow is said, a route's stays.
        {"Dosering: 1–0–1, senere ½-0-½. 2 H₂ + O₂ → 2 H₂O, Oslo → Bergen.",
         "Dosering: en null en, senere en halv null en halv. to H to pluss O to gir to H to O, Oslo → Bergen."},
        // A life's star and dagger are said before a date or a year; a time signature reads its parts, no slash.
        {"Ola Nordmann (* 12.3.1890, † 1945) spilte i 3/4-takt og 6/8-takt; * 100 g.",
         "Ola Nordmann (født tolvte mars atten nitti, død nitten førtifem) spilte i tre fjerdedels takt og seks "
         "åttendels takt; * hundre gram."},
        // A number plate is a code; an ion's sign and a unit's minus first power are said.
        {"Skiltnummer AB 12345, ionene Na⁺ og Cl⁻, 8,314 J K⁻¹ mol⁻¹, 2H₂O.",
         "Skiltnummer A B en to tre fire fem, ionene Na pluss og Cl minus, åtte komma tre en fire joule per kelvin per "
         "mol, to H to O."},
        // Basis points, a securities number and a tracking number as codes, a span of letters.
        {"Norges Bank hevet renten med 25 bp, ISIN-koden er NO0010096985, Sporingsnummer: LA123456789NO, sone A–C.",
         "Norges Bank hevet renten med tjuefem basispunkter, ISIN-koden er N O null null en null null ni seks ni åtte "
         "fem, Sporingsnummer: L A en to tre fire fem seks sju åtte ni N O, sone A til C."},
        // The sections that follow one; a tracking number after its label in small letters.
        {"Se §§ 12 flg. i loven, sporingsnummer: LA123456789NO.",
         "Se paragrafene tolv og følgende i loven, sporingsnummer: L A en to tre fire fem seks sju åtte ni N O."},
        // A bank's code spelled; a card's masked digits one by one.
        {"Overfør til BIC DNBANOKKXXX, kjøp med kort **** 1234.",
         "Overfør til BIC D N B A N O K K X X X, kjøp med kort en to tre fire."},
        // A transponder's code, an update's and a build's number digit by digit.
        {"Flyet satte squawk 7700, PC-en fikk oppdatering KB5034441 og build 22631.4602.",
         "Flyet satte squawk sju sju null null, PC-en fikk oppdatering KB fem null tre fire fire fire en og build to "
         "to seks tre en punktum fire seks null to."},
        // Sizes over a slash after str., no fraction.
        {"Jakken finnes i str. 38/40, barnebuksa i str. 110/116.",
         "Jakken finnes i størrelse trettiåtte førti, barnebuksa i størrelse hundre og ti hundre og seksten."},
        // Rates per hectare and per square metre.
        {"Gjødsle med 200 kg/ha og vann med 20 l/m², avlingen ble 65 dt/ha.",
         "Gjødsle med to hundre kilo per hektar og vann med tjue liter per kvadratmeter, avlingen ble sekstifem "
         "desitonn per hektar."},
        // Nautical miles, a latitude and inhabitants per square kilometre.
        {"Fartøyet var 12 NM unna, byen ligger på 60° n.br. og har 15 innb./km².",
         "Fartøyet var tolv nautiske mil unna, byen ligger på seksti grader nordlig bredde og har femten innbyggere "
         "per kvadratkilometer."},
        // A flight level is a code, digit by digit.
        {"Flyet steg til FL350.", "Flyet steg til FL tre fem null."},
        // A graphics card's model in two pairs; points of a total; a patch's version.
        {"Med RTX 4070 Ti hadde han HP 1 250/2 000 etter patch 14.3.",
         "Med RTX førti sytti Ti hadde han HP tusen to hundre og femti av to tusen etter patch fjorten komma tre."},
        // A wall's passing of heat and a concrete's class.
        {"U-verdi 0,24 W/(m²K), betong C25/30.",
         "U-verdi null komma to fire watt per kvadratmeter og kelvin, betong C tjuefem tretti."},
        // A policy's and a reference's number digit by digit.
        {"Egenandel 4 000 kr, polisenr. 12-3456789-0, ref.nr. 2026/0457.",
         "Egenandel fire tusen kroner, polisenr. en to tre fire fem seks sju åtte ni null, ref.nr. to null to seks "
         "null fire fem sju."},
        // An oven's heat and a baking time.
        {"Stekes ved 180 °C varmluft i 20–25 min.",
         "Stekes ved hundre og åtti celsiusgrader varmluft i tjue til tjuefem minutter."},
        // Consumption and a sprint.
        {"Forbruk 18,5 kWh/100 km, 0–100 km/t på 6,2 s.",
         "Forbruk atten komma fem kilowattimer per hundre kilometer, null til hundre kilometer i timen på seks komma "
         "to sekunder."},
        // A work's catalogue and inventory number and its height; an initial stays.
        {"Kat. 56, H. 45 cm, Inv. 1234; brev fra H. Hansen.",
         "katalognummer femtiseks, høyde førtifem centimeter, inventarnummer tusen to hundre og trettifire; brev fra "
         "H. Hansen."},
        // Castlings; a score of nil all stays.
        {"Hvit spiller 0-0-0, svart spiller O-O, kampen endte 0-0.",
         "Hvit spiller lang rokade, svart spiller kort rokade, kampen endte null null."},
        // A picture of so many, no fraction.
        {"Bilde 1/5, batteri 15 %.", "Bilde en av fem, batteri femten prosent."},
        // A receipt's lines.
        {"2 × 19,90 kr = 39,80 kr, MVA 25 % = 46,94 kr.",
         "to ganger nitten kroner og nitti øre er lik trettini kroner og åtti øre, MVA tjuefem prosent er lik "
         "førtiseks kroner og nittifire øre."},
        // Two prices of an entry, each read whole; a price per kilogram keeps its slash.
        {"Inngang 120 kr/80 kr for studenter, bananer 29,90 kr/kg.",
         "Inngang hundre og tjue kroner / åtti kroner for studenter, bananer tjueni kroner og nitti øre per kilogram."},
        {"Hvitbalanse 5600 K, en lyspære på 2 700 K.",
         "Hvitbalanse fem tusen seks hundre kelvin, en lyspære på to tusen sju hundre kelvin."},
        {"Hvis f(x) = 2x + 3, er f(2) = 7.", "Hvis f av x er lik to x pluss tre, er f av to er lik sju."},
        {"Raskeste runde på 1:23,456 min.", "Raskeste runde på ett minutt tjuetre komma fire fem seks sekunder."},
        {"Lesning: Joh 3,16 og Matt 5,3–12.", "Lesning: Johannes tre vers seksten og Matteus fem vers tre til tolv."},
        {"Strikkefasthet: 22 m × 30 p = 10 × 10 cm.",
         "Strikkefasthet: tjueto masker ganger tretti pinner er lik ti ganger ti centimeter."},
        {"Kjole str. 36/38 (40/42).", "Kjole størrelse trettiseks trettiåtte (førti førtito)."},
        {"BMI 24,3 kg/m², papir 80 g/m².",
         "BMI tjuefire komma tre kilogram per kvadratmeter, papir åtti gram per kvadratmeter."},
        {"Et 5.1-anlegg med Bluetooth 5.3 og USB-C.", "Et fem punkt en anlegg med Bluetooth fem punkt tre og USB-C."},
        {"2 euro 2002 A, opplag: 10 000 stk.", "to euro to tusen og to a, opplag: ti tusen stykker."},
        {"Frekvensområde 20 Hz – 20 kHz.", "Frekvensområde tjue hertz til tjue kilohertz."},
        {"Akvariet har GH 8 °dH, skriveren 25 sider/min.",
         "Akvariet har GH åtte tyske hardhetsgrader, skriveren tjuefem sider i minuttet."},
        {"Sesong 2, episode 5/10 (reprise fra 14.30)", "Sesong to, episode fem av ti (reprise fra fjorten tretti)"},
        {"pH 5,5, PAO 12M.", "pH fem komma fem, PAO tolv måneder."},
        {"Snødybde dal/fjell: 45/180 cm.", "Snødybde dal/fjell: førtifem hundre og åtti centimeter."},
        {"Ruten er gradert 6− og 7a.", "Ruten er gradert seks minus og sju a."},
        {"3-i-1-sjampo for hårtype 3C.", "tre i en sjampo for hårtype tre C."},
        {"Sjanse 1:140 mill.", "Sjanse en til hundre og førti millioner."},
        {"38/42 heiser åpne, dose 1 ml/10 kg kroppsvekt.",
         "trettiåtte av førtito heiser åpne, dose en milliliter per ti kilogram kroppsvekt."},
        {"Skriftstørrelse 12 pt, energiklasse A+++.", "Skriftstørrelse tolv punkt, energiklasse A plus plus plus."},
        {"Diamant 0,25 ct, vanntett til 10 ATM, lydnivå 47 dB(A).",
         "Diamant null komma to fem karat, vanntett til ti atmosfærer, lydnivå førtisju desibel A."},
        {"Gjenstående tid 1:25 t, programmet varer 2:00 h og 0:45 t.",
         "Gjenstående tid en time og tjuefem minutter, programmet varer to timer og førtifem minutter."},
        {"Platetopp 2,3 kW, beskyttelsesklasse II, Kong Olav V.",
         "Platetopp to komma tre kilowatt, beskyttelsesklasse to, Kong Olav den femte."},
        {"Kaliber .308 Win. og .300 Win. Mag.",
         "Kaliber tre hundre og åtte Winchester og tre hundre Winchester Magnum."},
        {"Kurs 230 V/16 A, jordfeilbryter 40 A/30 mA, sikkerhetsstopp 5 m/3 min.",
         "Kurs to hundre og tretti volt, seksten ampere, jordfeilbryter førti ampere, tretti milliampere, "
         "sikkerhetsstopp fem meter, tre minutter."},
        {"Dekk 37-622, avstand 10-20 km.", "Dekk trettisju, seks hundre og tjueto, avstand ti til tjue kilometer."},
        {"Kranksett 50/34, klinger 53/39/30, 3/4.",
         "Kranksett femti trettifire, klinger femtitre trettini tretti, tre fjerdedeler."},
        {"Klokka har en gangreserve på 42 t.", "Klokka har en gangreserve på førtito timer."},
        {"Gangreserve 42 t.", "Gangreserve førtito timer."},
        {"Vogntoget veier 40 t, akseltrykk 11,5 t.", "Vogntoget veier førti tonn, akseltrykk elleve komma fem tonn."},
        {"Forhold 1:16, malegrad 12.", "Forhold en til seksten, malegrad tolv."},
        {"Grep x32010.", "Grep x tre to null en null."},
        {"λ = 532 nm og c ≈ 3 · 10⁸ m/s.",
         "lambda er lik fem hundre og trettito nanometer og c omtrent tre ganger ti opphøyd i åtte meter per sekund."},
        {"ADR klasse 3, UN 1203.", "ADR klasse tre, UN en to null tre."},
        {"Filmen er i 2,39:1 og 24 fps.", "Filmen er i to komma tre ni til en og tjuefire fps."},
        {"Fredningstiden er 1.3.–15.6.", "Fredningstiden er første mars til femtende juni."},
        {"Te 3 g/200 ml, 3–4 min.", "Te tre gram per to hundre milliliter, tre til fire minutter."},
        {"Sangen starter på Cmaj7 og Am/G, så F♯m og D♭.",
         "Sangen starter på C major sju og A-moll over G, så Fiss-moll og Dess."},
        {"ρ = 1000 kg/m³, PLA 210 °C ved 60 mm/s.",
         "rho er lik tusen kilogram per kubikmeter, PLA to hundre og ti celsiusgrader ved seksti millimeter per "
         "sekund."},
    };
    textnorm_test::check(cases, "nb");
}

TEST(NbSentences, SkyChessTrainingLabAndRegisters) {
    const std::pair<const char *, const char *> cases[] = {
        // A sky position's hours and its signed angle, a chess move alone.
        {"RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "RA fem timer trettifem minutter sytten sekunder, Dec minus fem grader tjuetre minutter tjueåtte sekunder."},
        {"Tiden var 2h 05m 09s, før 1h 1m.", "Tiden var to timer fem minutter ni sekunder, før en time ett minutt."},
        {"Med Dxd7+ var partiet avgjort.", "Med dronning slår d sju sjakk var partiet avgjort."},
        // A repetition's pace, chainrings, lab and training units.
        {"Dagens økt: 5×1000 m @ 3:45 med 2 min pause.",
         "Dagens økt: fem ganger tusen meter på tre førtifem med to minutter pause."},
        {"Tråkkfrekvens 90 rpm, gir 52/36 foran.",
         "Tråkkfrekvens nitti omdreininger i minuttet, gir femtito trettiseks foran."},
        {"Lysebufferen inneholder 2 mM EDTA, FTP-en er 4,2 W/kg.",
         "Lysebufferen inneholder to millimolar EDTA, FTP-en er fire komma to watt per kilo."},
        // A register's lives, marriages and leaves.
        {"Han ble f. 1823 i Bergen og d. 1901 i Oslo.",
         "Han ble født atten tjuetre i Bergen og død nitten hundre og en i Oslo."},
        {"Kari Olsdatter ⚭ 1870 med Per Nilsen.", "Kari Olsdatter gift atten sytti med Per Nilsen."},
        {"Oppføringen står på fol. 12r i kirkeboka.", "Oppføringen står på folio tolv recto i kirkeboka."},
    };
    textnorm_test::check(cases, "nb");
}

}  // namespace
