// Slovak texts through the C interface: the worked examples of each reading class, texts
// that keep their written form, grouped numbers and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

// Counts, decimals, ordinals and fractions stand in whole sentences here, because the words beside
// a number decide how it is said. Leading zeros alone do not settle it: "Kód 007" is "sedem",
// while 0012345 and 012345 are read digit by digit. Length matters too: the thirteen digits after
// EAN come out one by one, but the twelve of 123456789012 still form a cardinal that opens with
// "sto dvadsaťtri miliárd".
TEST(SkSentences, NumbersOrdinalsAndFractions) {
    // The half shows how its neighbours pick the form: "1/2 l" is "pol litra", "pomer ½" is "jedna
    // polovica", and after a whole number it is "a pol", as in "dva a pol koláča". Before "hodiny"
    // and "lyžice" that whole number turns feminine, so 2 1/2 gives "dve a pol". In "3. a 21. v
    // poradí" the points mark ordinals, so they go from the output and end no sentence.
    const std::pair<const char *, const char *> cases[] = {
        {"Mám 21 rokov.", "Mám dvadsaťjeden rokov."},
        {"Prišlo 1000 ľudí.", "Prišlo tisíc ľudí."},
        {"Kód 007 je tajný.", "Kód sedem je tajný."},
        {"Vstupenka č. 000123456, kód 0012345 a 012345.",
         "Vstupenka číslo nula nula nula jeden dva tri štyri päť šesť, kód nula nula jeden dva tri štyri päť a nula "
         "jeden dva tri štyri päť."},
        {"EAN 8590123456789, číslo 123456789012.",
         "EAN osem päť deväť nula jeden dva tri štyri päť šesť sedem osem deväť, číslo sto dvadsaťtri miliárd štyristo "
         "päťdesiatšesť miliónov sedemsto osemdesiatdeväť tisíc dvanásť."},
        {"Je 1,5 litra.", "Je jedna celá päť desatín litra."},
        {"Je to 0,25.", "Je to nula celých dvadsaťpäť stotín."},
        {"Prišli 3. a 21. v poradí.", "Prišli tretí a dvadsiaty prvý v poradí."},
        {"Pieseň 2-ho dňa.", "Pieseň druhého dňa."},
        {"Zjedol 3/4 chleba a 2 ½ koláča.", "Zjedol tri štvrtiny chleba a dva a pol koláča."},
        {"Pridajte 1 1/2 šálky múky.", "Pridajte jeden a pol šálky múky."},
        // a half before a unit is "pol" and the unit's genitive singular
        {"Pridajte 1/2 l mlieka a 1/2 kg múky.", "Pridajte pol litra mlieka a pol kilogramu múky."},
        {"Pridajte ½ kg múky a ½ l mlieka, pomer ½ a ¼.",
         "Pridajte pol kilogramu múky a pol litra mlieka, pomer jedna polovica a jedna štvrtina."},
        // two takes the gender of a feminine noun after it
        {"Trvalo to 2 1/2 hodiny, pridajte 2½ lyžice.", "Trvalo to dve a pol hodiny, pridajte dve a pol lyžice."},
        {"Pracujem 8-16 hodín.", "Pracujem osem až šestnásť hodín."},
        {"Prišlo 1, 2, 3 ľudí.", "Prišlo jeden, dva, tri ľudí."},
        {"Formát A4 a COVID-19.", "Formát A štyri a COVID devätnásť."},
        {"Sieť 5G a 3² a 2^10.", "Sieť päť G a tri na druhú a dva na desať."},
    };
    // The right-hand text is the whole expected output, so the words and signs around a number are
    // checked as well. The commas in "jeden, dva, tri" stay, the hyphen of "8-16" turns into "až",
    // and the hyphen of "COVID-19" disappears. Two powers in one sentence differ in form: the
    // superscript 3² is "na druhú", while 2^10 is "na desať", with a cardinal for the exponent.
    check(cases, "sk");
}

// Grouped thousands are read as the cardinal of their value wherever a number is read.
TEST(SkSentences, GroupedThousands) {
    // A value may be grouped by blanks or by periods with the same result: "1.500 €" and "1 500 €"
    // both give "tisíc päťsto eur". Eighteen digits, 999 999 999 999 999 999, still form a
    // cardinal, whose first scale word is "biliárd". With nineteen or twenty digits the groups are
    // spelled out and set apart by commas, so 12 345 678 901 234 567 890 opens with "jeden dva,
    // tri štyri päť".
    const std::pair<const char *, const char *> cases[] = {
        {"Bolo ich 2 000 000.", "Bolo ich dva milióny."},
        {"Číslo 1 000 000 000.", "Číslo jedna miliarda."},
        {"Mesto má 12.500 obyvateľov.", "Mesto má dvanásťtisíc päťsto obyvateľov."},
        {"Bolo to 1.500 ľudí.", "Bolo to tisíc päťsto ľudí."},
        {"Stálo to 1.500 €.", "Stálo to tisíc päťsto eur."},
        {"Stálo to 1 500 €.", "Stálo to tisíc päťsto eur."},
        {"Cena 129,- €.", "Cena sto dvadsaťdeväť eur."},
        {"Bolo to 12 345 678 ľudí.",
         "Bolo to dvanásť miliónov tristo štyridsaťpäť tisíc šesťsto sedemdesiatosem ľudí."},
        // Past eighteen digits a grouped number reads digit by digit, group by group.
        {"Číslo 1 000 000 000 000 000 000, potom 999 999 999 999 999 999.",
         "Číslo jeden, nula nula nula, nula nula nula, nula nula nula, nula nula nula, nula nula nula, nula nula nula, "
         "potom deväťsto deväťdesiatdeväť biliárd deväťsto deväťdesiatdeväť biliónov deväťsto deväťdesiatdeväť miliárd "
         "deväťsto deväťdesiatdeväť miliónov deväťsto deväťdesiatdeväť tisíc deväťsto deväťdesiatdeväť."},
        {"Číslo 12 345 678 901 234 567 890.",
         "Číslo jeden dva, tri štyri päť, šesť sedem osem, deväť nula jeden, dva tri štyri, päť šesť sedem, osem deväť "
         "nula."},
        {"Číslo 12 345 678 901 234 567 890,25 a 1 250 000,5 €.",
         "Číslo jeden dva, tri štyri päť, šesť sedem osem, deväť nula jeden, dva tri štyri, päť šesť sedem, osem deväť "
         "nula čiarka dva päť a jeden milión dvesto päťdesiat tisíc eur päťdesiat centov."},
    };
    // A decimal part follows the way its whole part is read. After a number too long for a
    // cardinal, ",25" becomes "čiarka dva päť"; after 1 250 000 with a currency, ",5" counts as
    // fifty cents, "päťdesiat centov". In "129,- €" the comma and the dash say that there are no
    // cents, and they leave no words behind. The comma after a grouped number in running text
    // stays a comma.
    check(cases, "sk");
}

// Dates, years, clock times, scores and ranges are written with the same digits and signs, and
// these sentences keep them apart. "3:1" after "skončil" is a score and "7:05" after "o" a time;
// "2-1" is a score and "5-10 rokov" a range. A looser rule for one of them can take over texts
// that belong to another, so the rows need to be read together.
TEST(SkSentences, DatesAndTimes) {
    // A day before a month is an ordinal in the genitive, "piateho mája", and after "k" or "ku" it
    // moves to the dative with its month, "druhému marcu". Points, slashes and the order with the
    // year first lead to the same spoken form. In "14. 6. Potom" the last point closes the date
    // and the sentence at once; "5. Potom" has a word after the number and no month, so it is the
    // count "päť".
    const std::pair<const char *, const char *> cases[] = {
        {"Stretneme sa 5. mája.", "Stretneme sa piateho mája."},
        {"Narodil sa 5. mája 1990.", "Narodil sa piateho mája tisíc deväťsto deväťdesiat."},
        {"Narodil sa 12.10.2020.", "Narodil sa dvanásteho októbra dvetisíc dvadsať."},
        {"Dňa 31/12/2021 to skončilo.", "Dňa tridsiateho prvého decembra dvetisíc dvadsaťjeden to skončilo."},
        // a day and a month at the end of a sentence
        {"Platí do 31. 12.", "Platí do tridsiateho prvého decembra."},
        {"Stretneme sa 14. 6. Potom nie, bolo ich 5. Potom 6.",
         "Stretneme sa štrnásteho júna. Potom nie, bolo ich päť. Potom šesť."},
        // after k the date is in the dative
        {"Stav k 31. 12. 2023 a ku 2. 3. 2020 bol iný.",
         "Stav k tridsiatemu prvému decembru dvetisíc dvadsaťtri a ku druhému marcu dvetisíc dvadsať bol iný."},
        {"Bolo to v roku 1990.", "Bolo to v roku tisíc deväťsto deväťdesiat."},
        {"Bolo to v 1990.", "Bolo to v roku tisíc deväťsto deväťdesiat."},
        {"Vojna 1939–1945 bola strašná.",
         "Vojna tisíc deväťsto tridsaťdeväť až tisíc deväťsto štyridsaťpäť bola strašná."},
        {"Rok 500 pred n. l. bol dávno.", "Rok päťsto pred naším letopočtom bol dávno."},
        {"V 80-te roky sa to zmenilo.", "V osemdesiate roky sa to zmenilo."},
        {"Dátum 2024-03-05 platí.", "Dátum piateho marca dvetisíc dvadsaťštyri platí."},
        {"Začína o 7:05 a končí 12:00.", "Začína o siedmej nula päť a končí dvanásť hodín."},
        // After "o" the hour is in the locative and the minutes are counted.
        {"Stretneme sa o 1:10, o 7:30 a o 12:00.", "Stretneme sa o jednej desať, o siedmej tridsať a o dvanástej."},
        {"O 21:15 odchádza.", "O dvadsiatej prvej pätnásť odchádza."},
        {"Je 14:30 CET.", "Je štrnásť hodín tridsať minút CET."},
        {"Otvorené 8:00-16:00.", "Otvorené od ôsmej do šestnástej."},
        {"Zápas skončil 3:1.", "Zápas skončil tri jedna."},
        // Small numbers that fall or stay are a score, with a colon or a dash.
        {"Slovan vyhral 2-1, Trnava remizovala 1:1, deti 5-10 rokov.",
         "Slovan vyhral dva jedna, Trnava remizovala jedna jedna, deti päť až desať rokov."},
        // The first day of a span after "od" takes the genitive.
        {"Výstava potrvá od 10. do 15. mája.", "Výstava potrvá od desiateho do pätnásteho mája."},
        // a glued day and month after a place's name or "k", closed by a point
        {"Bratislava 5.3.", "Bratislava piateho marca."},
        {"Stav k 1.10.", "Stav k prvému októbru."},
        {"K 5.3. platí nový cenník, Košice 12.4. Ďakujeme.",
         "K piatemu marcu platí nový cenník, Košice dvanásteho apríla. Ďakujeme."},
    };
    // Full hours lose their zeros: 12:00 is "o dvanástej" after the preposition and "dvanásť
    // hodín" without it. Minutes below ten keep the zero after "o", so 7:05 is "o siedmej nula
    // päť". A range of times needs no preposition in the text: "8:00-16:00" brings its own "od"
    // and "do". A glued "5.3." is a date here after a town, while the version rows further down
    // read the same digits as "päť bodka tri".
    check(cases, "sk");
}

// After a bare "v" only a four-digit number from 1000 to 2999 is a year; a count or an
// ordinal stays a number, in the case of its noun.
TEST(SkSentences, YearsAfterV) {
    // The reading may hold a word that is not written: "v 2020 rástlo" becomes "v roku dvetisíc
    // dvadsať rástlo". With a noun after the number nothing is added and the count is declined, "v
    // piatich prípadoch", "v troch mestách", or the ordinal is, "v druhej polovici". 3000 lies
    // just past the last year accepted, so "v 3000 domoch" is "v tritisíc domoch", with the
    // thousands left undeclined.
    const std::pair<const char *, const char *> cases[] = {
        {"Slovensko v 2020 rástlo.", "Slovensko v roku dvetisíc dvadsať rástlo."},
        {"Stalo sa to v 1993 r. v lete", "Stalo sa to v roku tisíc deväťsto deväťdesiattri v lete"},
        {"Chyba bola v 5 prípadoch.", "Chyba bola v piatich prípadoch."},
        {"Žijú v 3 mestách.", "Žijú v troch mestách."},
        {"Gól padol v 2. polovici.", "Gól padol v druhej polovici."},
        {"Bolo ich v 3000 domoch.", "Bolo ich v tritisíc domoch."},
        {"V r. 2020 to skončilo, od r. 2010 do r. 2015.",
         "V roku dvetisíc dvadsať to skončilo, od roku dvetisíc desať do roku dvetisíc pätnásť."},
    };
    // The mark "r." is taken up into the reading on either side of the year. "1993 r. v lete" says
    // "roku" before the number and drops the mark, its point included, so the sentence runs on.
    // Before the year, "r. 2020" turns into "roku", which serves after "v" as well as after "od"
    // and "do", so one form covers the three prepositions.
    check(cases, "sk");
}

// A clock time with an hour mark after it is a clock time also with a period between the
// hour and the minutes; the mark is read in the hour noun.
TEST(SkSentences, ClockTimesWithAnHourMark) {
    // The digits 14.30 occur three times with three results: a time before "hod.", "štrnástej
    // tridsať"; a price before "€", "štrnásť eur tridsať centov"; and a decimal with neither,
    // "štrnásť celých tridsať stotín". The hour must also be possible: 25.30 is no time even
    // before "hod.", so it is a decimal and the mark stays as written. Both the hour's range and
    // the mark are therefore conditions of the rule.
    const std::pair<const char *, const char *> cases[] = {
        {"Rokovanie začína o 14.30 hod. ráno.", "Rokovanie začína o štrnástej tridsať ráno."},
        {"Vlak ide o 7.45 h.", "Vlak ide o siedmej štyridsaťpäť."},
        {"Otvárame o 9:00 hod. ráno", "Otvárame o deviatej hodine ráno"},
        {"Koniec o 17.00 hod. večer", "Koniec o sedemnástej hodine večer"},
        {"Otvorené 9–17 hod. a 9-17 hod.", "Otvorené deväť až sedemnásť hodín a deväť až sedemnásť hodín."},
        {"bolo 25.30 hod. a nič", "bolo dvadsaťpäť celých tridsať stotín hod. a nič"},
        {"cena 14.30 € platí", "cena štrnásť eur tridsať centov platí"},
        {"Číslo 14.30 platí", "Číslo štrnásť celých tridsať stotín platí"},
    };
    // After "o" the noun is said for full hours, "o deviatej hodine", and left out when minutes
    // follow, "o siedmej štyridsaťpäť". In "9–17 hod." the one mark serves both ends, so "hodín"
    // comes once, after the second number, and the two are counts, "deväť až sedemnásť". The en
    // dash and the hyphen have to give the same words, which is why the range stands there twice.
    check(cases, "sk");
}

// Amounts with a currency, a unit or a counted noun. The count picks the form of the noun, the
// word before it picks the case, and the wider sentence may change what a letter means: "16A"
// after "istič" is "šestnásť ampérov", while "27A" after "Sedadlo" and "12A" after "linka" keep
// the letter A. A unit symbol glued to a number is thus no proof that a measure is meant.
TEST(SkSentences, MoneyAndMeasures) {
    // A decimal is followed by the genitive singular, of a scale word too: 2,3 mld. € is "dve celé
    // tri desatiny miliardy eur", while 5 mil. € is "päť miliónov eur". Below one euro the cents
    // stand alone, so 0,50 € is "päťdesiat centov" and 0,25 €/km is "dvadsaťpäť centov za
    // kilometer". What follows the slash of a price takes "za" and the accusative, as in "za
    // hodinu", "za noc" and "za fľašu".
    const std::pair<const char *, const char *> cases[] = {
        {"Stálo 5 € a 1 $ a 2 £.", "Stálo päť eur a jeden dolár a dve libry."},
        {"Stálo 1,50 € a 10-20 €.", "Stálo jedno euro päťdesiat centov a desať až dvadsať eur."},
        {"Dostal 0,50 €.", "Dostal päťdesiat centov."},
        {"Zisk 5 mil. € a $2M.", "Zisk päť miliónov eur a dva milióny dolárov."},
        {"Dlh je 2,3 mld. € a zisk 1,5 mil. €.",
         "Dlh je dve celé tri desatiny miliardy eur a zisk jedna celá päť desatín milióna eur."},
        {"Žije tu 3 milióny ľudí.", "Žije tu tri milióny ľudí."},
        {"Plat 15 €/h.", "Plat pätnásť eur za hodinu."},
        {"Nad limit 0,25 €/km, diaľnica 2 €/km.",
         "Nad limit dvadsaťpäť centov za kilometer, diaľnica dve eurá za kilometer."},
        {"Izba 305, 3 noci, 120 €/noc.", "Izba tristo päť, tri noci, sto dvadsať eur za noc."},
        {"Sedadlo 27A, miesto 14C, istič 16A.", "Sedadlo dvadsaťsedem A, miesto štrnásť C, istič šestnásť ampérov."},
        {"Choďte autobusom 12A, linka 12A ide, istič 16A.",
         "Choďte autobusom dvanásť A, linka dvanásť A ide, istič šestnásť ampérov."},
        {"Vyšlo 5 US$ a 20 Kč.", "Vyšlo päť dolárov a dvadsať českých korún."},
        {"Váži 5 kg a 1 t.", "Váži päť kilogramov a jedna tona."},
        {"Tep 150 úderov/min, olej 5W-30, pneumatiky 205/55 R16 91V, sonda letí 11 km/s.",
         "Tep sto päťdesiat úderov za minútu, olej päť W tridsať, pneumatiky dvesto päť na päťdesiatpäť R šestnásť "
         "deväťdesiatjeden V, sonda letí jedenásť kilometrov za sekundu."},
        {"3. hodina sa začína o 9:50, na 3. hodine, 1. cena a 2. kapitola.",
         "tretia hodina sa začína o deviatej päťdesiat, na tretej hodine, prvá cena a druhá kapitola."},
        {"3. úroveň je ťažká, na 3. úroveň, 3. hra; motor 110 kW (150 k), slabší (3 k).",
         "tretia úroveň je ťažká, na tretiu úroveň, tretia hra; motor sto desať kilowattov (sto päťdesiat koní), "
         "slabší "
         "(tri kone)."},
        {"Teplota 0 °C a vlhkosť 50 %.", "Teplota nula stupňov Celzia a vlhkosť päťdesiat percent."},
        {"Teploty −3…+5 °C, v noci -3,5–+2,5°, inde 3...5 °C.",
         "Teploty mínus tri až plus päť stupňov Celzia, v noci mínus tri celé päť desatín až plus dve celé päť desatín "
         "stupňa, inde tri až päť stupňov Celzia."},
        {"Dejstvo II sa začína, Diel II nie.", "Dejstvo druhé sa začína, Diel druhý nie."},
        // Percentage points, with or without the blank; a lone "p." stays a title.
        {"Nárast o 1 p. b., o 2 p. b. a o 0,5 p. b., pokles o 5 p.b.",
         "Nárast o jeden percentuálny bod, o dva percentuálne body a o nula celých päť desatín percentuálneho bodu, "
         "pokles o päť percentuálnych bodov."},
        {"Volal p. Novák o 2 p. b. neskôr.", "Volal pán Novák o dva percentuálne body neskôr."},
        {"Plocha 5 m² a rýchlosť 50 km/h.", "Plocha päť štvorcových metrov a rýchlosť päťdesiat kilometrov za hodinu."},
        {"Zostáva 1 mi, 3 mi a 26,2 mi", "Zostáva jedna míľa, tri míle a dvadsaťšesť celých dve desatiny míle"},
        {"Teplota bola -5 °C.", "Teplota bola mínus päť stupňov Celzia."},
        {"Ceny vzrástli o 1,2 %, trasa sa predĺžila o 1,5 km, podiel je 1,2 %.",
         "Ceny vzrástli o jednu celú dve desatiny percenta, trasa sa predĺžila o jednu celú päť desatín kilometra, "
         "podiel je jedna celá dve desatiny percenta."},
        {"Index uzavrel na 15 234,56 bodu, rast 12 345,6 %.",
         "Index uzavrel na pätnásťtisíc dvesto tridsaťštyri celých päťdesiatšesť stotín bodu, rast dvanásťtisíc "
         "tristo štyridsaťpäť celých šesť desatín percenta."},
        {"Je to okolo 1 m.", "Je to okolo jedného metra."},
        // Degrees after okolo or do take the genitive, after pri the locative, a minus kept.
        {"V noci okolo -3 °C, cez deň do −12 °C.",
         "V noci okolo mínus troch stupňov Celzia, cez deň do mínus dvanástich stupňov Celzia."},
        {"V noci okolo 12 °C, vážil okolo 3 kg, išiel okolo 150 km.",
         "V noci okolo dvanástich stupňov Celzia, vážil okolo troch kilogramov, išiel okolo sto päťdesiatich "
         "kilometrov."},
        {"Pečte pri 180 °C, sušte pri -5 °C.",
         "Pečte pri sto osemdesiatich stupňoch Celzia, sušte pri mínus piatich stupňoch Celzia."},
        {"Pri 1 °C voda ešte nezamrzne, pri -1 °C áno.",
         "Pri jednom stupni Celzia voda ešte nezamrzne, pri mínus jednom stupni Celzia áno."},
        {"Stalo sa to pri 5 km, pri 1 km a pri 20 m².",
         "Stalo sa to pri piatich kilometroch, pri jednom kilometri a pri dvadsiatich štvorcových metroch."},
        // A measure after "v" in the locative; before an adjective, and of minutes, it stays.
        {"Vo 100 g je 12 g bielkovín, v 250 ml vody, v 1 l, pri 200 °C; v 5 km dlhom tuneli v 5 min.",
         "Vo sto gramoch je dvanásť gramov bielkovín, v dvesto päťdesiatich mililitroch vody, v jednom litri, pri "
         "dvesto stupňoch Celzia; v päť kilometrov dlhom tuneli v päť minút."},
        {"Batožina do 1 kg, príplatok do 1 € a do 1 £.",
         "Batožina do jedného kilogramu, príplatok do jedného eura a do jednej libry."},
        {"Parkovanie na 1 h, pauza za 1 min., cena za 1 t.",
         "Parkovanie na jednu hodinu, pauza za jednu minútu, cena za jednu tonu."},
        {"Trvá to 1 min., trvalo to asi 1 h a váži 1 t.",
         "Trvá to jednu minútu, trvalo to asi jednu hodinu a váži jednu tonu."},
        {"Pridajte 1 PL oleja a 1 kg múky, nasypte 1 ČL soli.",
         "Pridajte jednu polievkovú lyžicu oleja a jeden kilogram múky, nasypte jednu čajovú lyžičku soli."},
        {"Koľko stojí 1 kWh?", "Koľko stojí jedna kilowatthodina?"},
        {"V Bratislave 15. 3. 2024, č. j. 123/2024.",
         "V Bratislave pätnásteho marca dvetisíc dvadsaťštyri, číslo jednacie sto dvadsaťtri lomeno dvetisíc "
         "dvadsaťštyri."},
        {"Varte 1/2 hodiny, pridajte ½ lyžičky soli.", "Varte pol hodiny, pridajte pol lyžičky soli."},
        {"Je to ~5 kg.", "Je to približne päť kilogramov."},
        // Prices per piece, litre or month, pieces and a decimal with a zero fraction.
        {"Balenie 6 ks, 12 €/ks, 1,20 €/l, nájom 800 €/mesiac.",
         "Balenie šesť kusov, dvanásť eur za kus, jedno euro dvadsať centov za liter, nájom osemsto eur za mesiac."},
        {"Víno 24 €/fľaša, 6,50 €/pohár.", "Víno dvadsaťštyri eur za fľašu, šesť eur päťdesiat centov za pohár."},
        {"Motor 2,0 l, trieda A+.", "Motor dve celé nula litra, trieda á plus."},
        // Three digits over two are a tyre size or a blood pressure, no fraction.
        {"Pneumatiky 205/55 R16, tlak 120/80, podiel 3/4.",
         "Pneumatiky dvesto päť na päťdesiatpäť R šestnásť, tlak sto dvadsať na osemdesiat, podiel tri štvrtiny."},
        // Two digits over two are a size, read with "lomeno".
        {"Veľkosť 38/40, podiel 1/4.", "Veľkosť tridsaťosem lomeno štyridsať, podiel jedna štvrtina."},
        // A compound written with digits is one word.
        {"Predám 3-izbový byt v 12-poschodovom dome, 2-ročná záruka.",
         "Predám trojizbový byt v dvanásťposchodovom dome, dvojročná záruka."},
        {"Predám 3-izb. byt, predaj 2-izb. bytu, 3-izb. dom.",
         "Predám trojizbový byt, predaj dvojizbového bytu, 3-izb. dom."},
        {"Zomrel 25-ročný muž, 21-ročná žena prežila, 24-hodinová služba.",
         "Zomrel dvadsaťpäťročný muž, dvadsaťjedenročná žena prežila, dvadsaťštyrihodinová služba."},
        {"Krútiaci moment 250 Nm, tep 72 bpm a 3 Nm navyše.",
         "Krútiaci moment dvesto päťdesiat newtonmetrov, tep sedemdesiatdva úderov za minútu a tri newtonmetre "
         "navyše."},
        {"Polmaratón za 1:45:30, maratón za 3:12:40.",
         "Polmaratón za jednu hodinu štyridsaťpäť minút tridsať sekúnd, maratón za tri hodiny dvanásť minút štyridsať "
         "sekúnd."},
        {"Štartové číslo 1234, čas 1:02:03,4, druhý za 1:00:00,5.",
         "Štartové číslo tisíc dvesto tridsaťštyri, čas jedna hodina dve minúty tri celé štyri desatiny sekundy, druhý "
         "za jednu hodinu nula celých päť desatín sekundy."},
        {"Ultramaratón v čase 12:03:04,5, druhý za 1:02:03,45.",
         "Ultramaratón v čase dvanásť hodín tri minúty štyri celé päť desatín sekundy, druhý za jednu hodinu dve "
         "minúty "
         "tri celé štyridsaťpäť stotín sekundy."},
        {"Tempo 5:30 min/km, potom 4:02/km.",
         "Tempo päť minút tridsať sekúnd na kilometer, potom štyri minúty dve sekundy na kilometer."},
        {"Karta ****1234, účet XXXX XXXX 5678.", "Karta **** jeden dva tri štyri, účet XXXX XXXX päť šesť sedem osem."},
        {"Tempo 5:32 /km, čas 12:05:32 /km.",
         "Tempo päť minút tridsaťdva sekúnd na kilometer, čas dvanásť hodín päť minút tridsaťdva sekúnd /km."},
    };
    // The number one shows the case most clearly: 1 kWh after "stojí" is "jedna", 1 t after "za"
    // is "jednu tonu", and 1 € after "do" is "jedného eura". Race times are counted out part by
    // part and a zero part is skipped: 1:00:00,5 after "za" is "jednu hodinu nula celých päť
    // desatín sekundy". A pace has minutes and seconds; with hours in front, as in "12:05:32 /km",
    // the time is read but "/km" stays as written.
    check(cases, "sk");
}

// Digits and letters are often names here and not amounts. Phone numbers are read digit by digit,
// web and mail addresses with their signs as words, and a Roman numeral as an ordinal when
// "Kapitola", a ruler's name or a following "storočie" supports it. Without such help the letters
// stay together, as in "Trieda IV", or are spelled, as in "X L" and "M I X".
TEST(SkSentences, AddressesNumbersAndWords) {
    // In an address the point is "bodka", the slash "lomka" and the at sign "zavináč". "https" and
    // "www" are spelled letter by letter, but "mail", "ab" and "novak" stay whole words. A version
    // keeps its point, 2.1 as "dva bodka jeden". For the letter v the word "verzia" is said after
    // "Vyšla", but not after "Verzia" or "verzii", where the text has the word already and a
    // second one would double it.
    const std::pair<const char *, const char *> cases[] = {
        {"Volajte 0905 123 456 alebo +421 905 123 456.",
         "Volajte nula deväť nula päť jeden dva tri štyri päť šesť alebo plus štyri dva jeden deväť nula päť jeden "
         "dva tri štyri päť šesť."},
        {"Web https://ab.cd a mail jan.novak@ab.cd.",
         "Web h t t p s dvojbodka lomka lomka ab bodka cd a mail jan bodka novak zavináč ab bodka cd."},
        {"Píšte na www.example.sk.", "Píšte na w w w bodka example bodka sk."},
        {"Verzia v2.1 a IP 192.168.0.1.",
         "Verzia dva bodka jeden a IP jeden deväť dva bodka jeden šesť osem bodka nula bodka jeden."},
        {"Vyšla v2.3, vo verzii v1.2 je chyba.", "Vyšla verzia dva bodka tri, vo verzii jeden bodka dva je chyba."},
        // A version at a sentence's end is no date.
        {"Podporuje Bluetooth 5.3. Verzia 2.1. Prišiel 5.3.",
         "Podporuje Bluetooth päť bodka tri. Verzia dva bodka jeden. Prišiel piateho marca."},
        {"Kapitola IV sa začína.", "Kapitola štvrtá sa začína."},
        // The numeral's point at the end of a sentence is also its full stop.
        {"Vládol Karol IV. Potom zomrel.", "Vládol Karol štvrtý. Potom zomrel."},
        {"Vládol Karol IV.", "Vládol Karol štvrtý."},
        {"Karol IV. Luxemburský vládol.", "Karol štvrtý Luxemburský vládol."},
        {"Svätopluk I. a Napoleón I., potom Peter I. Veľký.",
         "Svätopluk prvý a Napoleón prvý, potom Peter prvý Veľký."},
        {"Kapitola IV. sa začína.", "Kapitola štvrtá sa začína."},
        {"XX. storočie bolo búrlivé.", "dvadsiate storočie bolo búrlivé."},
        {"Tričko XL a MIX.", "Tričko X L a M I X."},
        {"MUDr. Novák a Ing. Kováč.", "doktor Novák a inžinier Kováč."},
        // the point of an abbreviation that ends the text, a list or a rate is also the full stop
        {"Jablká, hrušky atď.", "Jablká, hrušky a tak ďalej."},
        {"Caesar zomrel v roku 44 pred n. l.", "Caesar zomrel v roku štyridsaťštyri pred naším letopočtom."},
        {"Zomrel 44 pred n. l. Potom v roku 800 n. l. a potom nie.",
         "Zomrel štyridsaťštyri pred naším letopočtom. Potom v roku osemsto nášho letopočtu a potom nie."},
        {"Úrok 4,5 % p. a. Potom nie, volal Ing. Novák.",
         "Úrok štyri celé päť desatín percenta ročne. Potom nie, volal inžinier Novák."},
        {"Úrok 5,49 % p.a. Splátka 1 447 € p.a. a viac.",
         "Úrok päť celých štyridsaťdeväť stotín percenta ročne. Splátka tisíc štyristo štyridsaťsedem eur ročne a "
         "viac."},
        {"Pozri § 5 a str. 12.", "Pozri paragraf päť a strana dvanásť."},
        {"Bratislava: Veda, 2010, s. 123–145; pozri s. 12. Podržte 5 s.",
         "Bratislava: Veda, dvetisíc desať, strany sto dvadsaťtri až sto štyridsaťpäť; pozri stranu dvanásť. Podržte "
         "päť sekúnd."},
        {"Na s. 12 je obrázok.", "Na strane dvanásť je obrázok."},
        // Without a context word the letters IV stay as written.
        {"Trieda IV je tu.", "Trieda IV je tu."},
        {"pes", "pes"},
    };
    // The letter s has two readings in one row: before a number it is a page and after one it is
    // seconds, "päť sekúnd". The page noun takes its number and case from the place it stands in:
    // "strany" before a range, "stranu" after "pozri", "strane" after "Na". The last rows must
    // come back unchanged, "pes" among them, so a text with nothing to read passes through as it
    // is.
    check(cases, "sk");
}

// What a listener expects read in a news paragraph: the date, money with a scale word, the
// percentage, the clock time, the grouped number, the unit, the web and mail addresses.
TEST(SkSentences, NewsParagraph) {
    // One text mixes rules that have their own tests elsewhere, so a rule that reaches past its
    // own words shows here. "14:30 pre 12 500 ľudí" puts a time close to a grouped count, and the
    // two must stay apart: "štrnástej tridsať pre dvanásťtisíc päťsto". The comma after "5 mil. €"
    // belongs to the sentence, not to the amount, and 12,5 % takes the genitive singular
    // "percenta".
    const std::pair<const char *, const char *> cases[] = {
        {"Dňa 15. marca 2024 firma oznámila zisk 5 mil. €, čo je nárast o 12,5 % oproti minulému roku. Rozhovor "
         "začína o 14:30 pre 12 500 ľudí, 120 km od Bratislavy. Viac na www.firma.sk alebo na info@firma.sk.",
         "Dňa pätnásteho marca dvetisíc dvadsaťštyri firma oznámila zisk päť miliónov eur, čo je nárast o dvanásť "
         "celých päť desatín percenta oproti minulému roku. Rozhovor začína o štrnástej tridsať pre "
         "dvanásťtisíc päťsto ľudí, sto dvadsať kilometrov od Bratislavy. Viac na w w w bodka firma bodka sk alebo "
         "na info zavináč firma bodka sk."},
    };
    // The paragraph is passed as one string, so the ends of its sentences are part of the expected
    // text. The same sign is treated in two ways near the end: a point inside an address is said
    // as "bodka", while the one right after the last address stays a full stop. The point of
    // "mil." disappears together with the abbreviation and does not end the sentence.
    check(cases, "sk");
}

// Digits with a point do not show the ending of an ordinal; the noun after them supplies it.
// "storočí" after "V" gives the locative "devätnástom", "storočia" the genitive "osemnásteho", and
// "storočie" the nominative "dvadsiate prvé". Roman and Arabic numerals meet in the same form, so
// XIX. and 19. are both "devätnástom" in that place.
TEST(SkSentences, CenturiesAndDecadesTakeTheCaseOfTheirNoun) {
    // In "V 15. a 16. storočí" the first ordinal has no noun beside it and takes its case from the
    // pair, "pätnástom a šestnástom". In "skončil 3. a postúpil" a verb follows the "a" and not a
    // second ordinal, so the 3 is "tretí". For decades the plural noun decides: "rokov" gives
    // "deväťdesiatych", "rokoch" gives "osemdesiatych" and "roky" gives "sedemdesiate".
    const std::pair<const char *, const char *> cases[] = {
        {"V 19. storočí sa žilo inak.", "V devätnástom storočí sa žilo inak."},
        {"V XIX. storočí a v 3. storočí.", "V devätnástom storočí a v treťom storočí."},
        {"Koniec 21. storočia a XVIII. storočia.", "Koniec dvadsiateho prvého storočia a osemnásteho storočia."},
        {"21. storočie je iné.", "dvadsiate prvé storočie je iné."},
        // Two ordinals joined by "a" or "až" share the noun; alone the first stays.
        {"V 15. a 16. storočí, z 15. a 16. storočia, do 2. a 3. kola, 1. a 2. mája; skončil 3. a postúpil.",
         "V pätnástom a šestnástom storočí, z pätnásteho a šestnásteho storočia, do druhého a tretieho kola, prvého "
         "a druhého mája; skončil tretí a postúpil."},
        {"Hudba 90. rokov, v 80. rokoch, 70. roky.",
         "Hudba deväťdesiatych rokov, v osemdesiatych rokoch, sedemdesiate roky."},
        // Without the period the number counts years.
        {"Má 34 rokov.", "Má tridsaťštyri rokov."},
    };
    // An ordinal that opens a sentence comes out in small letters, "dvadsiate prvé storočie", so
    // the expected text has no capital there. The long row strings several pairs together with
    // commas, "z pätnásteho a šestnásteho storočia, do druhého a tretieho kola", and each pair has
    // to find its own noun. The months work like nouns too: "1. a 2. mája" is "prvého a druhého
    // mája".
    check(cases, "sk");
}

// A count after a preposition and an ordinal before its noun take their case.
TEST(SkSentences, CasesAfterPrepositionsAndBeforeNouns) {
    // Two-digit counts decline in both parts, so "k 25 ľuďom" is "dvadsiatim piatim ľuďom". A
    // preposition alone may leave the case open, and then the noun's ending settles it: "na 3.
    // izbu" is the accusative "tretiu", "na 3. poschodí" the locative "treťom", and "o 5 minútach"
    // gives "piatich" where "o 5 hodín" gives "päť". Gender matters as well: "do 16. kola" is
    // "šestnásteho", "do 20. minúty" is "dvadsiatej".
    const std::pair<const char *, const char *> cases[] = {
        {"S 5 ľuďmi pred 3 rokmi, bez 2 detí, k 25 ľuďom.",
         "S piatimi ľuďmi pred troma rokmi, bez dvoch detí, k dvadsiatim piatim ľuďom."},
        {"Zomrel vo veku 42 rokov, od 8 do 16 hodín.",
         "Zomrel vo veku štyridsiatich dvoch rokov, od ôsmich do šestnástich hodín."},
        // After po, o and v only a noun in -ch asks the locative.
        {"Po 2 hodinách, v 17 rokoch, o 5 minútach.", "Po dvoch hodinách, v sedemnástich rokoch, o piatich minútach."},
        {"Dostali po 5 eur o 5 hodín.", "Dostali po päť eur o päť hodín."},
        // An ordinal before a feminine noun or a neuter genitive takes its ending.
        {"Oslavy 100. výročia SNP a 25. výročia vzniku.",
         "Oslavy stého výročia SNP a dvadsiateho piateho výročia vzniku."},
        {"Vyhral 1. cenu, obsadil 3. priečku, hrá 1. ligu a postúpil do 1. ligy na 2. svetovú výstavu.",
         "Vyhral prvú cenu, obsadil tretiu priečku, hrá prvú ligu a postúpil do prvej ligy na druhú svetovú výstavu."},
        {"Otvorte knihu na 21. stranu, hostí ubytujte na 3. izbu.",
         "Otvorte knihu na dvadsiatu prvú stranu, hostí ubytujte na tretiu izbu."},
        {"Gól padol v 8. minúte, do 20. minúty.", "Gól padol v ôsmej minúte, do dvadsiatej minúty."},
        {"Bilancia 12-3-4, skóre 3-2.", "Bilancia dvanásť, tri, štyri, skóre tri dva."},
        {"Hnojivo NPK 10-10-10.", "Hnojivo NPK desať, desať, desať."},
        {"Poistka č. 123-456-789, strany 123-456.",
         "Poistka číslo sto dvadsaťtri, štyristo päťdesiatšesť, sedemsto osemdesiatdeväť, strany sto dvadsaťtri až "
         "štyristo päťdesiatšesť."},
        {"Hráč mal K/D/A 12/3/7, potom KDA: 5/10/2.", "Hráč mal KDA dvanásť, tri, sedem, potom KDA: päť, desať, dva."},
        {"Turnaj 1v1 a 5v5, verzia v1.", "Turnaj jeden na jedného a päť na päť, verzia v jeden."},
        {"Sonáta C♯ mol, 2. veta v A♭ dur, 3. skladba.", "Sonáta cis mol, druhá veta v as dur, tretia skladba."},
        {"Hustota 111 obyv./km².", "Hustota sto jedenásť obyvateľov na kilometer štvorcový."},
        {"Hustota 2–4 obyvatelia na km², cena za kWh, nehoda na km 12.",
         "Hustota dva až štyri obyvatelia na kilometer štvorcový, cena za kilowatthodinu, nehoda na km dvanásť."},
        {"Gól padol v 90' a vo 45+2′, skóroval Hamšík 23'.",
         "Gól padol v deväťdesiatej minúte a vo štyridsaťpäť plus dva, skóroval Hamšík dvadsiata tretia minúta."},
        // added time drops its mark away from a match's word too
        {"Góly: Hamšík 23', Duda 45+2'; 90+4′ Boženík.",
         "Góly: Hamšík dvadsiata tretia minúta, Duda štyridsaťpäť plus dva; deväťdesiat plus štyri Boženík."},
        {"Hráč meria 6', zápas o 19:00.", "Hráč meria šesť', zápas o devätnástej."},
        {"Dĺžka filmu: 135', seriál trvá 48′.", "Dĺžka filmu: sto tridsaťpäť minút, seriál trvá štyridsaťosem minút."},
        {"Nehoda na 45. km diaľnice, kolóna od 42. km, 3. km je rovina.",
         "Nehoda na štyridsiatom piatom kilometri diaľnice, kolóna od štyridsiateho druhého kilometra, tretí kilometer "
         "je rovina."},
        {"Pacienti nad 65 rokov: 1/2 tablety.", "Pacienti nad šesťdesiatpäť rokov: pol tablety."},
        {"Góly v 15. a 78. min., do 3. min. nič, 5. min. bola nudná.",
         "Góly v pätnástej a sedemdesiatej ôsmej minúte, do tretej minúty nič, piata minúta bola nudná."},
        {"Užívať 2-krát denne po 1 tablete, po 1 roku liečby.",
         "Užívať dvakrát denne po jednej tablete, po jednom roku liečby."},
        {"Užívajte v 1 tablete denne, v 1 prípade z 10, na 1 tablete.",
         "Užívajte v jednej tablete denne, v jednom prípade z desiatich, na jednej tablete."},
        {"Plný úväzok, 40 hod. týždenne. Cena za m²: 3 056 €, plocha v m².",
         "Plný úväzok, štyridsať hodín týždenne. Cena za meter štvorcový: tritisíc päťdesiatšesť eur, plocha v metroch "
         "štvorcových."},
        // Past 21, and before masculine and neuter nouns in the genitive and the locative.
        {"Gól v 45. minúte, postup do 16. kola, v 3. kole, z 2. polčasu, v 1. polčase; 2. kolo.",
         "Gól v štyridsiatej piatej minúte, postup do šestnásteho kola, v treťom kole, z druhého polčasu, v prvom "
         "polčase; druhé kolo."},
        {"Vlak z 3. nástupišťa na 5. koľaji, v 2. sezóne, vo 4. týždni, v 3. ročníku.",
         "Vlak z tretieho nástupišťa na piatej koľaji, v druhej sezóne, vo štvrtom týždni, v treťom ročníku."},
        {"V 12. rade uberajte, od 5. radu pleťte.", "V dvanástom rade uberajte, od piateho radu pleťte."},
        {"Vlak príde na 3. koľaj, 1. koľaj je zatvorená.", "Vlak príde na tretiu koľaj, prvá koľaj je zatvorená."},
        // a feminine noun after a verb of the accusative
        {"Dosiahol 3. úroveň, obsadil 2. koľaj; 3. úroveň je ťažká.",
         "Dosiahol tretiu úroveň, obsadil druhú koľaj; tretia úroveň je ťažká."},
        {"Robí na 2. zmene, od 3. zmeny; 2. zmena začína.",
         "Robí na druhej zmene, od tretej zmeny; druhá zmena začína."},
        {"Stav 3:2 po 1. tretine, gól v 2. tretine a do 4. štvrtiny.",
         "Stav tri dva po prvej tretine, gól v druhej tretine a do štvrtej štvrtiny."},
        // Money and measures after a preposition of the genitive; a decimal keeps its reading.
        {"Bez 3 eur, od 5 do 10 km, z 2 l vody, do 3,5 kg; stojí 3 eurá.",
         "Bez troch eur, od piatich do desiatich kilometrov, z dvoch litrov vody, do tri celé päť desatín kilogramu; "
         "stojí tri eurá."},
        // Measures after a preposition of the instrumental, and one in the gender of its noun.
        {"Išiel s 5 kg batožiny, s 3 km za sebou a s 2 l vody.",
         "Išiel s piatimi kilogramami batožiny, s troma kilometrami za sebou a s dvoma litrami vody."},
        {"Pred 10 min odišiel, volal pred 30 s, o 5 min príde a trvá to 5 min.",
         "Pred desiatimi minútami odišiel, volal pred tridsiatimi sekundami, o päť minút príde a trvá to päť minút."},
        {"S 1 kamarátom a s 1 kamarátkou pred 1 rokom.", "S jedným kamarátom a s jednou kamarátkou pred jedným rokom."},
        {"Do 5. triedy na 3. poschodí, diabetes 2. typu.",
         "Do piatej triedy na treťom poschodí, diabetes druhého typu."},
        {"Volajte po 18. hodine, otvorené do 20. hodiny.",
         "Volajte po osemnástej hodine, otvorené do dvadsiatej hodiny."},
        {"Obsadil 1. miesto, potom 21. miesto a na 2. mieste.",
         "Obsadil prvé miesto, potom dvadsiate prvé miesto a na druhom mieste."},
        {"Alžbeta II. vládla dlho.", "Alžbeta druhá vládla dlho."},
        {"Kniha, 2. vyd., vyšlo aj 3. vydanie.", "Kniha, druhé vydanie, vyšlo aj tretie vydanie."},
        // A chapter and a verse after a book of the Bible; elsewhere the comma is a decimal one.
        {"Pozri Jn 3,16 a Mt 5,3; cena 3,5 l.", "Pozri Jn tri šestnásť a Mt päť tri; cena tri celé päť desatín litra."},
        // A span of two clock times with a full stop or a colon.
        {"Otvorené 8.30–16.30, v sobotu 9.30-12.30.",
         "Otvorené od ôsmej tridsať do šestnástej tridsať, v sobotu od deviatej tridsať do dvanástej tridsať."},
        {"Otvorené od 9 do 17 h, v sobotu do 12 h.",
         "Otvorené od deviatich do sedemnástich hodín, v sobotu do dvanástich hodín."},
        {"Otvorené od 9.00 do 17.00 hod., o 9.00 hod. je porada.",
         "Otvorené od deviatej do sedemnástej hodiny, o deviatej hodine je porada."},
        {"Otvorené od 9 do 17 hod., v sobotu do 12 hod.",
         "Otvorené od deviatich do sedemnástich hodín, v sobotu do dvanástich hodín."},
        // Hundreds stay, the rest of the count is declined.
        {"Získali 120 zo 150 mandátov, do 250 km, bez 999 €.",
         "Získali sto dvadsať zo sto päťdesiatich mandátov, do dvesto päťdesiatich kilometrov, bez deväťsto "
         "deväťdesiatich deviatich eur."},
    };
    // Many rows set look-alikes side by side, and a change to one should be checked against the
    // other. "12-3-4" is a list with commas, "3-2" a score, and "123-456" after "strany" a range.
    // A prime after a number is a minute of play near a goal and a length after "trvá", but stays
    // as written in "meria 6'". "3,16" after "Jn" is "tri šestnásť", while "3,5 l" remains a
    // decimal.
    check(cases, "sk");
}

// Law and medicine: a paragraph in its case, doses and a vitamin.
TEST(SkSentences, ParagraphsAndDoses) {
    // Abbreviations are declined as the full words would be: "§" is "paragrafu" after "Podľa",
    // "paragrafe" after "v" and "paragraf" after "pozri", and titles follow, "U doktora", "s
    // profesorom". The number after them stays a plain cardinal, "v paragrafe šesť". Between two
    // sizes x and × are both "krát", so M6x40 is "M šesť krát štyridsať". A letter before digits
    // is not one rule: B12 ends in "dvanásť", but A380 in "tri osem nula".
    const std::pair<const char *, const char *> cases[] = {
        {"Podľa § 5, v § 6; pozri § 7.", "Podľa paragrafu päť, v paragrafe šesť; pozri paragraf sedem."},
        {"U MUDr. Nováka, s prof. Novákom; Prof. Novák.", "U doktora Nováka, s profesorom Novákom; profesor Novák."},
        {"Čl. 12 ods. 2 písm. b, podľa čl. 5, v kap. 2, obr. 4.",
         "Článok dvanásť odsek dva písmeno b, podľa článku päť, v kapitole dva, obrázok štyri."},
        {"Užívať 3-krát denne, schéma 1-0-1, vitamín B12.",
         "Užívať trikrát denne, schéma jeden nula jeden, vitamín B dvanásť."},
        {"Použite skrutku M6x40 alebo M10×60.", "Použite skrutku M šesť krát štyridsať alebo M desať krát šesťdesiat."},
        {"Lietadlo A380, skóre 3-0.", "Lietadlo A tri osem nula, skóre tri nula."},
        {"Dávka 0,5 mg/kg, tlak 760 mmHg.",
         "Dávka nula celých päť desatín miligramu na kilogram, tlak sedemsto šesťdesiat milimetrov ortuťového stĺpca."},
        {"Tlak 120/80 mmHg.", "Tlak sto dvadsať na osemdesiat milimetrov ortuťového stĺpca."},
        {"Pulz 72/min, elektrina 0,15 €/kWh, voda 1,20 €/m³.",
         "Pulz sedemdesiatdva za minútu, elektrina pätnásť centov za kilowatthodinu, voda jedno euro dvadsať centov "
         "za meter kubický."},
        // A postal code keeps the zeros of its groups.
        {"PSČ 811 01 Bratislava, PSČ 040 01 Košice, PSČ 81101.",
         "PSČ osemsto jedenásť nula jeden Bratislava, PSČ nula štyri nula nula jeden Košice, PSČ osemsto jedenásť nula "
         "jeden."},
        // also before the town without "PSČ"; a count before a word stays
        {"Hlavná 12, 811 01 Bratislava; 040 01 Košice; prišlo 811 ľudí.",
         "Hlavná dvanásť, osemsto jedenásť nula jeden Bratislava; nula štyri nula nula jeden Košice; prišlo osemsto "
         "jedenásť ľudí."},
        // A law's number over its year, and the collection of laws, also as the full stop.
        {"Podľa zákona č. 311/2001 Z. z., vyhláška č. 5/2019 Z. z.",
         "Podľa zákona číslo tristo jedenásť lomeno dvetisíc jeden Zbierky zákonov, vyhláška číslo päť lomeno "
         "dvetisíc devätnásť Zbierky zákonov."},
        {"Píšte na @jan_novak, téma #správy, objednávka #5.",
         "Píšte na zavináč jan podčiarkovník novak, téma hashtag správy, objednávka číslo päť."},
        {"Fotky z #leto2024 od @jano_123.",
         "Fotky z hashtag leto dvetisíc dvadsaťštyri od zavináč jano podčiarkovník sto dvadsaťtri."},
    };
    // The slash has several words here: "na" in a dose per kilogram and in a blood pressure, "za"
    // in a rate per minute and in a price, "lomeno" between a law's number and its year. The
    // hyphens of "1-0-1" leave no word at all, "jeden nula jeden". A postal code is cut after
    // three digits even when it is written without a blank, so 81101 and 811 01 share one reading,
    // "osemsto jedenásť nula jeden".
    check(cases, "sk");
}

// An hour mark can close a time of day or a length of time, and a point between digits can part
// hours from minutes, euros from cents or the parts of a version. These rows place the rival
// readings next to each other, so that a rule made wider for one of them is seen to take texts
// from the rest.
TEST(SkSentences, WholeHoursBeforeTheHourMark) {
    // Both numbers of the first row stand after "o": "o 19 h" is the time "o devätnástej hodine",
    // while "o 2 hod." is the span "o dve hodiny". 18.30 also changes with its preposition, "o
    // osemnástej tridsať" but "na osemnásť hodín tridsať minút". In "9-18 h" after the weekdays
    // the numbers are counts and share one noun, "deväť až osemnásť hodín".
    const std::pair<const char *, const char *> cases[] = {
        {"Večera o 19 h, stretnutie o 2 hod.", "Večera o devätnástej hodine, stretnutie o dve hodiny."},
        {"Otvorené po-pi 9-18 h.", "Otvorené od pondelka do piatku deväť až osemnásť hodín."},
        {"Príď o 18.30 h.", "Príď o osemnástej tridsať."},
        // After o, do, od, po, na and the like a point parts a clock time.
        {"Príď na 18.30, o 7.45 ráno.", "Príď na osemnásť hodín tridsať minút, o siedmej štyridsaťpäť ráno."},
        {"Do 18.30 som doma. Od 9.00 do 17.00.", "Do osemnástej tridsať som doma. Od deviatej do sedemnástej."},
        // A product keeps its version.
        {"Model 12.1 je nový.", "Model dvanásť bodka jeden je nový."},
        {"Cena 99.90 €, spolu USD 12.50; Ubuntu 22.04.",
         "Cena deväťdesiatdeväť eur deväťdesiat centov, spolu dvanásť dolárov päťdesiat centov; Ubuntu dvadsaťdva "
         "bodka "
         "nula štyri."},
    };
    // With no preposition of time before it, a number with a point needs some other clue. After
    // "Model" or a product's name it is a version and its zero is kept, so 22.04 is "dvadsaťdva
    // bodka nula štyri". Beside a currency the point is a decimal sign: 99.90 € has "deväťdesiat
    // centov". The code may also stand in front, and USD 12.50 then says the currency after the
    // number, "dvanásť dolárov päťdesiat centov".
    check(cases, "sk");
}

// Signs before a number read as words; a plus before a temperature is spoken.
TEST(SkSentences, SignsBeforeNumbers) {
    // The signs > and < compare, "viac ako" and "menej ako", while ≥ and ≤ set bounds, "najmenej"
    // and "najviac". A plus is said before points and before a phone number, but what follows
    // differs: "+421" opens a reading digit by digit, while "+2 500" is the cardinal "dvetisíc
    // päťsto". A blank after the first group can therefore separate parts of a phone number or
    // group thousands.
    const std::pair<const char *, const char *> cases[] = {
        {"Rozdiel ≈ 3 %, hmotnosť > 20 kg.", "Rozdiel približne tri percentá, hmotnosť viac ako dvadsať kilogramov."},
        {"Ak < 10 ľudí, vstup ≥ 18 rokov, hodnota ≤ 100.",
         "Ak menej ako desať ľudí, vstup najmenej osemnásť rokov, hodnota najviac sto."},
        {"Zajtra +5 °C, v noci +1 °C.", "Zajtra plus päť stupňov Celzia, v noci plus jeden stupeň Celzia."},
        {"Za výhru +50 bodov, volajte +421 905 123 456.",
         "Za výhru plus päťdesiat bodov, volajte plus štyri dva jeden deväť nula päť jeden dva tri štyri päť šesť."},
        {"Za level +2 500 XP, za sezónu +12 500 bodov.",
         "Za level plus dvetisíc päťsto XP, za sezónu plus dvanásťtisíc päťsto bodov."},
        // The sign of a time zone's offset is read.
        {"Pásmo UTC+1, New York UTC-5.", "Pásmo UTC plus jeden, New York UTC mínus päť."},
        {"Buenos Aires má UTC−3 so znamienkom mínus.", "Buenos Aires má UTC mínus tri so znamienkom mínus."},
        // max. and min. before a number are bounds; after a number min. counts minutes
        {"Teplota max. 28 °C, v noci min. −2 °C, zaplatíte max. 500 €.",
         "Teplota maximálne dvadsaťosem stupňov Celzia, v noci minimálne mínus dva stupne Celzia, zaplatíte "
         "maximálne päťsto eur."},
        {"Max. 4 osoby, varte min. 10 minút, cesto kysne 30 min.",
         "Maximálne štyri osoby, varte minimálne desať minút, cesto kysne tridsať minút."},
        {"Pripísané +1 500,00 €, odpísané −250,00 €.",
         "Pripísané plus tisíc päťsto eur, odpísané mínus dvesto päťdesiat eur."},
    };
    // The hyphen and the minus sign U+2212 are both said "mínus" in the offset of a time zone. A
    // bound and a sign can meet, and neither may swallow the other: "min. −2 °C" is "minimálne
    // mínus dva stupne Celzia". A capital survives the change of words, "Max." becoming
    // "Maximálne". The zero cents of "1 500,00 €" are dropped, which leaves "plus tisíc päťsto
    // eur".
    check(cases, "sk");
}

// The number after "≠" is in the dative: zero and one as numbers themselves.
TEST(SkSentences, NotEqualTakesTheDative) {
    // The number before the sign keeps its basic form and the one after it is declined: "päť sa
    // nerovná trom", "sedem sa nerovná štrnástim". Zero and one are nouns in this place, "nule"
    // and the feminine "jednej". The left side may also be a letter, which is kept as written, "x
    // sa nerovná nule". The comma and the semicolon after the formulas stay where they are.
    const std::pair<const char *, const char *> cases[] = {
        {"Platí 5 ≠ 3 a 7 ≠ 14.", "Platí päť sa nerovná trom a sedem sa nerovná štrnástim."},
        {"Ak x ≠ 0, delíme; inak y ≠ 1.", "Ak x sa nerovná nule, delíme; inak y sa nerovná jednej."},
        // Infinity and pi are words.
        {"Limita je ∞, π ≈ 3,14.", "Limita je nekonečno, pí približne tri celé štrnásť stotín."},
    };
    // The closing row has signs that ask for no dative. The ≈ is "približne" and leaves the
    // decimal after it alone, so 3,14 is "tri celé štrnásť stotín". The ∞ stands right before a
    // comma and π before another sign, with no number of their own; they are replaced by one word
    // each and the comma is kept.
    check(cases, "sk");
}

// Formulas and ions, their symbols spelled.
TEST(SkSentences, FormulasAndIons) {
    // Symbols are spelled by the names of their letters, Fe as "ef é" and Cl as "cé el". A raised
    // number with a sign is the charge, ³⁺ as "tri plus", and a sign alone is just "plus" or
    // "mínus". In SO₄²⁻ the lowered count comes first and the charge second, "štyri dva mínus".
    // Raised digits after a variable are powers instead: c² is "na druhú" and x³ is "na tretiu".
    const std::pair<const char *, const char *> cases[] = {
        {"Ióny Fe³⁺, Na⁺ a Cl⁻.", "Ióny ef é tri plus, en á plus a cé el mínus."},
        {"Síran SO₄²⁻ a voda H₂O.", "Síran es ó štyri dva mínus a voda há dva ó."},
        {"Vzorec E=mc² a y=x³, nie a=b.", "Vzorec E rovná sa mc na druhú a y rovná sa x na tretiu, nie a=b."},
        // An en dash before an equals sign is a minus, glued or spaced; without one a range.
        {"Platí 10–3=7, 10 – 3 = 7, 2,5 – 1,5 = 1 a v rokoch 1990–2000.",
         "Platí desať mínus tri rovná sa sedem, desať mínus tri rovná sa sedem, dve celé päť desatín mínus jedna celá "
         "päť desatín rovná sa jeden a v rokoch tisíc deväťsto deväťdesiat až dvetisíc."},
        {"Príklad: 10-3=7 a 10−3=7.", "Príklad: desať mínus tri rovná sa sedem a desať mínus tri rovná sa sedem."},
    };
    // An equals sign is not enough by itself: "a=b" comes back as written, while the formulas with
    // a power and those with numbers get "rovná sa". Even a plain hyphen is a minus in "10-3=7",
    // though the same hyphen between numbers is a range or a score in other tests. The last row
    // holds that formula with a hyphen and with U+2212, and both have to give the same words.
    check(cases, "sk");
}

// A clock time after "o", "od", "do" or "po" has its hour in the locative or the genitive,
// with seconds after the minutes.
TEST(SkSentences, ClockTimesAfterPrepositions) {
    // The preposition sets the case of the hour: "o" the locative "desiatej", "medzi" the
    // instrumental "ôsmou", and "od" and "okolo" the genitive. In "medzi 8:00 a 12:30" the second
    // time has no preposition of its own and still takes the instrumental, "dvanástou tridsať". In
    // "nie a 14:00" the "a" joins no such pair, so that time falls back to "štrnásť hodín".
    const std::pair<const char *, const char *> cases[] = {
        {"Štart o 10:15:30, cieľ o 7:05.", "Štart o desiatej pätnásť a tridsať sekúnd, cieľ o siedmej nula päť."},
        {"Balík doručíme medzi 8:00 a 12:30, nie a 14:00.",
         "Balík doručíme medzi ôsmou a dvanástou tridsať, nie a štrnásť hodín."},
        {"Zemetrasenie o 03:15 UTC, dotras o 8:05 CEST.",
         "Zemetrasenie o tretej pätnásť UTC, dotras o ôsmej nula päť CEST."},
        {"Otvorené od 8:00 do 16:30, po 18:00 zatvorené.",
         "Otvorené od ôsmej do šestnástej tridsať, po osemnástej zatvorené."},
        {"Príďte okolo 20:00, odchod okolo 7.30 hod.", "Príďte okolo dvadsiatej, odchod okolo siedmej tridsať."},
        {"Čas 1:02:03, deti od 5 do 10 rokov, do 31. decembra.",
         "Čas jedna hodina dve minúty tri sekundy, deti od piatich do desiatich rokov, do tridsiateho prvého "
         "decembra."},
        {"Otvorené medzi 8.00 a 12.00 hod.", "Otvorené medzi ôsmou a dvanástou hodinou."},
    };
    // Three parts after "o" are a time of day whose seconds are joined by "a", "desiatej pätnásť a
    // tridsať sekúnd". After "Čas", 1:02:03 is a length, "jedna hodina dve minúty tri sekundy".
    // The names of time zones after a time are left as written. In "8.00 a 12.00 hod." the points
    // count as clock times because of the mark at the end, and its noun is said once, "dvanástou
    // hodinou".
    check(cases, "sk");
}

// Electrical, data and science units and minutes read in full; a span of days before a month.
TEST(SkSentences, TechnicalUnitsAndDaySpans) {
    // The slash is said by what stands on both sides of it. "24 bit/192 kHz" has no word for it,
    // "100 g/200 m" has "na", "kWh/rok" has "za", "40 h/týždeň" becomes "týždenne" and "8/256 GB"
    // takes "lomeno". The tilde varies in the same way: between volts and hertz it is a pause,
    // between two voltages "približne". A new pair of units has to be placed among these without
    // catching its neighbours.
    const std::pair<const char *, const char *> cases[] = {
        {"Napätie 230 V, výkon 2 kW, linka 100 Mb/s.",
         "Napätie dvesto tridsať voltov, výkon dva kilowatty, linka sto megabitov za sekundu."},
        // the tilde of alternating current before a number
        {"Štítok: 230 V ~ 50 Hz, zdroj 12 V ~ 3 A, rozsah 5 V ~ 10 V; 230 V~.",
         "Štítok: dvesto tridsať voltov, päťdesiat hertzov, zdroj dvanásť voltov, tri ampéry, rozsah päť voltov "
         "približne desať voltov; dvesto tridsať voltov."},
        {"230V~50Hz", "dvesto tridsať voltov, päťdesiat hertzov"},
        // hours, minutes and seconds written short: an "m" after hours is minutes, not metres
        {"Let trvá 2h 15m, potom 2h05m; RA 05h 35m 17s, 3h 15m 09s.",
         "Let trvá dve hodiny pätnásť minút, potom dve hodiny päť minút; RA päť hodín tridsaťpäť minút sedemnásť "
         "sekúnd, tri hodiny pätnásť minút deväť sekúnd."},
        {"Beh na 15 m, 2 h a 5 m.", "Beh na pätnásť metrov, dve hodiny a päť metrov."},
        {"Prevodník 24 bit/192 kHz, systém 64 bit.",
         "Prevodník dvadsaťštyri bitov sto deväťdesiatdva kilohertzov, systém šesťdesiatštyri bitov."},
        {"Citlivosť 89 dB/1 W/1 m.", "Citlivosť osemdesiatdeväť decibelov na jeden watt na jeden meter."},
        {"Priadza 100 g/200 m.", "Priadza sto gramov na dvesto metrov."},
        // an en dash between two measures with their units
        {"Rozsah 20 Hz–20 kHz ±3 dB, výška 1,5 m–2 m, 8:00–17:00.",
         "Rozsah dvadsať hertzov až dvadsať kilohertzov plus-mínus tri decibely, výška jedna celá päť desatín metra až "
         "dva metre, od ôsmej do sedemnástej."},
        {"Film trvá 1 h 30 min, hra beží na 60 fps.",
         "Film trvá jednu hodinu tridsať minút, hra beží na šesťdesiat snímok za sekundu."},
        {"Zrýchlenie 9,8 m/s², roztok 2 mol/l.",
         "Zrýchlenie deväť celých osem desatín metra za sekundu na druhú, roztok dva móly na liter."},
        {"Motor 125 cm³, dávka 1 cm³ a 1,5 cm³, nádoba 2 dm³, zrnko 3 mm³.",
         "Motor sto dvadsaťpäť kubických centimetrov, dávka jeden kubický centimeter a jedna celá päť desatín "
         "kubického centimetra, nádoba dva kubické decimetre, zrnko tri kubické milimetre."},
        {"Súradnice 48°09′N 17°07′E, uhol 30°15′.",
         "Súradnice štyridsaťosem stupňov deväť minút severnej šírky sedemnásť stupňov sedem minút východnej dĺžky, "
         "uhol tridsať stupňov pätnásť minút."},
        {"Displej 6,1″, monitor 27″.", "Displej šesť celých jedna desatina palca, monitor dvadsaťsedem palcov."},
        // A count grouped by blanks keeps its unit.
        {"Plocha 10 000 km², trasa 1 500 km.",
         "Plocha desaťtisíc štvorcových kilometrov, trasa tisíc päťsto kilometrov."},
        {"Zatvorené 24.–26.12., trh 1.-3. 5. a koniec 24.–26.12.",
         "Zatvorené dvadsiateho štvrtého až dvadsiateho šiesteho decembra, trh prvého až tretieho mája a koniec "
         "dvadsiateho štvrtého až dvadsiateho šiesteho decembra."},
        {"Zúčtovacie obdobie 01.01.–31.03.2024, minulé 1.10.2023 - 31.12.2023, zatvorené 24.12.–26.12.",
         "Zúčtovacie obdobie prvého januára až tridsiateho prvého marca dvetisíc dvadsaťštyri, minulé prvého októbra "
         "dvetisíc dvadsaťtri až tridsiateho prvého decembra dvetisíc dvadsaťtri, zatvorené dvadsiateho štvrtého "
         "decembra až dvadsiateho šiesteho decembra."},
        {"Otvorené 8.30–16.30, kapitola 1.2.–3.4 a 1.2.-3.4.5.",
         "Otvorené od ôsmej tridsať do šestnástej tridsať, kapitola 1.2.–3.4 a 1.2.-3.4.5."},
        {"Festival 12.–15. marca, trh 1.-3. mája.",
         "Festival dvanásteho až pätnásteho marca, trh prvého až tretieho mája."},
        // A range of short weekdays; "po" alone is the preposition.
        {"Otvorené po – pi 9:00 – 17:00, so – ne zatvorené.",
         "Otvorené od pondelka do piatku od deviatej do sedemnástej, od soboty do nedele zatvorené."},
        {"Po 17:00 zatvorené.", "Po sedemnástej zatvorené."},
        {"Festival potrvá 1. – 3. júla, výstava 12. - 15. marca.",
         "Festival potrvá prvého až tretieho júla, výstava dvanásteho až pätnásteho marca."},
        {"Výkon 1,2 MW, elektráreň 5 GW, prúd 1,5 A a 500 mA, 1046 kJ, prach 40 µg/m³.",
         "Výkon jedna celá dve desatiny megawattu, elektráreň päť gigawattov, prúd jedna celá päť desatín ampéra a "
         "päťsto miliampérov, tisíc štyridsaťšesť kilojoulov, prach štyridsať mikrogramov na meter kubický."},
        {"Emisie CO₂ a CO2, para H2O.", "Emisie cé ó dva a cé ó dva, para há dva ó."},
        // A formula's equivalent: "e" or "eq" after its last count.
        {"Emisie 12 t CO₂e ročne, metán CH₄eq, hélium He.",
         "Emisie dvanásť ton cé ó dva ekvivalentu ročne, metán cé há štyri ekvivalentu, hélium He."},
        {"Hb 13,5 g/dL, roztok 0,1 mol/L, CRP < 5 mg/l.",
         "Hb trinásť celých päť desatín gramu na deciliter, roztok nula celých jedna desatina mólu na liter, CRP "
         "menej ako päť miligramov na liter."},
        // A count of cells per litre after its power of ten.
        {"Leukocyty 4,5 × 10⁹/L, trombocyty 150 × 10⁹/l.",
         "Leukocyty štyri celé päť desatín krát desať na deviatu na liter, trombocyty sto päťdesiat krát desať na "
         "deviatu na liter."},
        // A phone's memory and storage over one unit; a fraction of a unit stays a fraction.
        {"Verzia 8/256 GB a 12/512 GB, navyše 1/2 GB.",
         "Verzia osem lomeno dvesto päťdesiatšesť gigabajtov a dvanásť lomeno päťsto dvanásť gigabajtov, navyše pol "
         "gigabajtu."},
        // A processor's series and number; a resolution and its frame rate.
        {"Procesor i7-1360P, video 4K@60 fps a 1080p@120Hz, e-mail a@b.sk.",
         "Procesor i sedem tisíc tristo šesťdesiat P, video štyri K, šesťdesiat snímok za sekundu a tisíc osemdesiat "
         "p, sto dvadsať hertzov, e-mail a zavináč b bodka sk."},
        // A reference code's letters and its slashed number.
        {"Naša zn. JD-2025/14, verzia JD-2025/14/3.",
         "Naša zn. JD dvetisíc dvadsaťpäť lomeno štrnásť, verzia JD-2025/14/3."},
        // A count with a plus before years or months is at least so many; a layout and an age stay.
        {"Požadujeme 3+ roky praxe alebo 5+ rokov vo vedení, byt 3+1, film 18+.",
         "Požadujeme aspoň tri roky praxe alebo aspoň päť rokov vo vedení, byt tri plus jeden, film osemnásť plus."},
        // Powers in superscript digits; a unit with its square stays a unit.
        {"Číslo 6,022 × 10²³, náboj 10⁻¹⁹, E = mc², 2³ a 5 m².",
         "Číslo šesť celých dvadsaťdva tisícin krát desať na dvadsiatu tretiu, náboj desať na mínus devätnástu, E "
         "rovná sa mc na druhú, dva na tretiu a päť štvorcových metrov."},
        {"Energetická trieda A+++.", "Energetická trieda á plus plus plus."},
        {"Vyrobí 3 MWh, batéria 1 MWh, za rok 5 MWh.",
         "Vyrobí tri megawatthodiny, batéria jedna megawatthodina, za rok päť megawatthodín."},
        {"Druhý so stratou +0:42, clona f/2,8, trieda 5.B.",
         "Druhý so stratou plus štyridsaťdva sekúnd, clona f dve celé osem desatín, trieda päť bé."},
        {"Výroba 6200 kWh/rok.", "Výroba šesťtisíc dvesto kilowatthodín za rok."},
        {"Úväzok 40 h/týždeň, 2 h/týždeň; hladina stúpa o 3,3 mm/rok, 5 mm/rok.",
         "Úväzok štyridsať hodín týždenne, dve hodiny týždenne; hladina stúpa o tri celé tri desatiny milimetra za "
         "rok, "
         "päť milimetrov za rok."},
        // a cable's cross-section in square millimetres
        {"Kábel 2,5 mm², 4 mm² a 10 mm2.",
         "Kábel dve celé päť desatín štvorcového milimetra, štyri štvorcové milimetre a desať štvorcových milimetrov."},
        // a DOI's marks and a diameter's sign said
        {"DOI 10.1000/182; vrták Ø 6 mm.",
         "DOI desať bodka tisíc lomeno sto osemdesiatdva; vrták priemer šesť milimetrov."},
        // knots, feet, kilonewtons and dioptres
        {"Vietor 270°/15 kt.", "Vietor dvesto sedemdesiat stupňov pätnásť uzlov."},
        {"Vietor 4–5 Bft, 2 Bft.",
         "Vietor štyri až päť stupňov Beaufortovej stupnice, dva stupne Beaufortovej stupnice."},
        {"Vietor 15–20 kn, nárazy 35 kt, základňa 1 200 ft, ťah 7 600 kN.",
         "Vietor pätnásť až dvadsať uzlov, nárazy tridsaťpäť uzlov, základňa tisíc dvesto stôp, ťah sedemtisíc "
         "šesťsto kilonewtonov."},
        {"Sféra −2,25 dpt, 1 dpt a 5 dpt; roztok 20 mg/ml.",
         "Sféra mínus dve celé dvadsaťpäť stotín dioptrie, jedna dioptria a päť dioptrií; roztok dvadsať miligramov "
         "na mililiter."},
        // a launch's countdown; a model's "T-34" is no countdown
        {"T−10 s do štartu, T+30 min po ňom; tank T-34.",
         "T mínus desať sekúnd do štartu, T plus tridsať minút po ňom; tank T tridsaťštyri."},
        // a count of tablets per hours
        {"Max. 8 tabliet/24 h.", "Maximálne osem tabliet za dvadsaťštyri hodín."},
        {"Mám 0,00042 BTC.", "Mám nula celých štyridsaťdva stotisícin BTC."},
    };
    // Some inputs have to stay as they are: "1.2.–3.4" and "1.2.-3.4.5." fit no span of days, and
    // "JD-2025/14/3" has one slash more than the code that is read. A span names the month as
    // often as the text does: "24.–26.12." says "decembra" once, "24.12.–26.12." twice. Zero
    // minutes are skipped after a sign, so "+0:42" is "plus štyridsaťdva sekúnd", without the
    // zero.
    check(cases, "sk");
}

// Before a common feminine noun one and a count ending in two take the feminine; before
// other nouns and in other cases they stay.
TEST(SkSentences, CountsBeforeFeminineNouns) {
    // Two is "dve" before feminine "noci" and neuter "vajcia", and "dva" before masculine "stoly".
    // A longer count goes by its last digit, so 22 is "dvadsaťdve epizódy". In "2-3 hodiny" the
    // noun stands after the second number, yet the first must agree with it, "dve až tri"; before
    // "dni" the same digits are "dva až tri". In other cases the gender no longer shows: "s dvoma
    // osobami", "bez dvoch osôb".
    const std::pair<const char *, const char *> cases[] = {
        {"Zľava na 2 noci pre 2 osoby, 1 noc, 22 epizódy.",
         "Zľava na dve noci pre dve osoby, jedna noc, dvadsaťdve epizódy."},
        {"2 stoly, s 2 osobami, bez 2 osôb.", "dva stoly, s dvoma osobami, bez dvoch osôb."},
        {"Prišli 2 ženy, mali 2 deti a 1 auto, kúpili 22 vajcia.",
         "Prišli dve ženy, mali dve deti a jedno auto, kúpili dvadsaťdve vajcia."},
        // a range agrees on both sides
        {"Varte 2-3 hodiny, pridajte 1–2 vajcia, nechajte 2-3 dni.",
         "Varte dve až tri hodiny, pridajte jedno až dve vajcia, nechajte dva až tri dni."},
        {"Kvapky 3× 2 kvapky denne, 5 ml = 1 odmerka.",
         "Kvapky trikrát dve kvapky denne, päť mililitrov rovná sa jedna odmerka."},
        // a league table's wins, draws and losses; a lone "5 V" is volts
        {"Slovan 12 V 3 R 5 P, Žilina 1 V 2 R 22 P; batéria 5 V.",
         "Slovan dvanásť výhier tri remízy päť prehier, Žilina jedna výhra dve remízy dvadsaťdve prehry; batéria päť "
         "voltov."},
    };
    // In the league table V, R and P follow three counts in a row, and each noun agrees with its
    // own count: "jedna výhra", "dve remízy", "dvadsaťdve prehry". The "5 V" after "batéria" ends
    // the same text and is still five volts. In "3× 2 kvapky" two numbers meet, the first as a
    // multiplier and the second as a count with the noun's gender, "trikrát dve kvapky".
    check(cases, "sk");
}

// Before a masculine noun of persons two to four take their own forms.
TEST(SkSentences, CountsBeforeMasculinePersons) {
    // The noun decides and not the number: 3 is "traja" before "ľudia" but "tri" before "deti" in
    // the same sentence, and 2 and 4 become "dvaja" and "štyria". Outside the nominative the
    // special form is gone: "s 3 ľuďmi" is "troma", the word that the test of cases expects for
    // "pred 3 rokmi".
    const std::pair<const char *, const char *> cases[] = {
        {"Zranení boli 3 ľudia, 2 vodiči a 4 policajti, ale 3 deti nie.",
         "Zranení boli traja ľudia, dvaja vodiči a štyria policajti, ale tri deti nie."},
        {"Prišiel s 3 ľuďmi.", "Prišiel s troma ľuďmi."},
    };
    // The first text holds four counts with four nouns, so a rule that judged the sentence by its
    // first noun would fail on "3 deti". The nouns themselves are copied unchanged; the number
    // alone takes a new form.
    check(cases, "sk");
}

// Age ratings and round the clock are fixed words; a rating with a decimal out of its
// scale takes "z".
TEST(SkSentences, RatingsAndRoundTheClock) {
    // Where a slash gives a mark out of a top, it is "z" with the genitive: 4.5/5 is "z piatich",
    // 10/10 is "z desiatich", and before a hundred the preposition becomes "zo sto". Fractions in
    // the same sentences stay fractions, 3/4 as "tri štvrtiny" and 21/100 as "dvadsaťjeden
    // stotín". 11/10 after "veľkosť" is a size and takes "lomeno". The decimal may be written with
    // a point or a comma.
    const std::pair<const char *, const char *> cases[] = {
        {"Hodnotenie 4.5/5, u nás 7,5/10, z toho 3/4.",
         "Hodnotenie štyri celé päť desatín z piatich, u nás sedem celých päť desatín z desiatich, z toho tri "
         "štvrtiny."},
        {"Body 87/100, film 10/10, z toho 1/10 a 21/100; veľkosť 11/10.",
         "Body osemdesiatsedem zo sto, film desať z desiatich, z toho jedna desatina a dvadsaťjeden stotín; veľkosť "
         "jedenásť lomeno desať."},
        {"Film nevhodný do 15+, hra 18+, otvorené 24/7.",
         "Film nevhodný do pätnásť plus, hra osemnásť plus, otvorené dvadsaťštyri sedem."},
        {"Pozrite S01E05 a s10e112.", "Pozrite séria jeden, diel päť a séria desať, diel sto dvanásť."},
        {"Recenzia ★★★★☆, inde ★☆☆☆☆ a ★★★★★.",
         "Recenzia štyri hviezdičky z piatich, inde jedna hviezdička z piatich a päť hviezdičiek."},
        {"Sonáta op. 27 č. 2, otvorené Po–Pi ráno.",
         "Sonáta opus dvadsaťsedem číslo dva, otvorené od pondelka do piatku ráno."},
    };
    // A row of stars is counted, not spelled: four filled and one open are "štyri hviezdičky z
    // piatich", where the length of the row is the top. If no star is open the top is left out,
    // "päť hviezdičiek". In "S01E05" the zeros in front are dropped, "séria jeden, diel päť", and
    // small letters work as well. The slash of "24/7" leaves no word, "dvadsaťštyri sedem".
    check(cases, "sk");
}

// A small "k" and a capital "M" are scales; "4K" stays a resolution.
TEST(SkSentences, CountsWithScaleLetters) {
    // A whole count agrees with its scale, 2M as "dva milióny", and a decimal takes the genitive
    // singular, 1.2M as "jedna celá dve desatiny milióna" and 1.5k as "tisíca". The letter k keeps
    // a blank before its word, so "10k" is "desať tisíc", while 10 000 written in digits is
    // joined, "desaťtisíc". The capital K of "4K" is not a thousand: after "vo" it reads "štyri
    // K".
    const std::pair<const char *, const char *> cases[] = {
        {"Má 10k sledovateľov, video má 1.2M videní a 2M lajkov vo 4K.",
         "Má desať tisíc sledovateľov, video má jedna celá dve desatiny milióna videní a dva milióny lajkov vo štyri K."},
        // A decimal before "k", with a point or a comma.
        {"Video má 1.5k lajkov a 1,5k zdieľaní.",
         "Video má jedna celá päť desatín tisíca lajkov a jedna celá päť desatín tisíca zdieľaní."},
        // A decimal before an abbreviated scale takes its genitive singular; "tis." is read.
        {"Mesto má 1,2 mil. obyvateľov, kraj 5 mil. obyvateľov a predali 3 tis. kusov.",
         "Mesto má jedna celá dve desatiny milióna obyvateľov, kraj päť miliónov obyvateľov a predali tri tisíc "
         "kusov."},
    };
    // The points of "mil." and "tis." belong to the abbreviations and vanish with them, so the
    // sentence runs on to the noun. The noun after a scale is copied as written, "obyvateľov"
    // after both the decimal and the whole count, and only the scale word changes, from "milióna"
    // to "miliónov".
    check(cases, "sk");
}

// An ordinal takes the gender and case of the noun after it, an abbreviated century the
// case of the word before it; map marks, eras and fuel use read in full.
TEST(SkSentences, AnniversariesCenturiesMapsAndFuel) {
    // "stor." is written out in the case that the word before it asks for: "storočí" after "V",
    // "storočia" after "do" and after "koncom", and its ordinal follows. Map marks are expanded as
    // a group: "m n. m." is "metrov nad morom" and "s. š." is "severnej šírky". The letter l is
    // told apart by its place: 7 l/100 km is "sedem litrov na sto kilometrov", while 27L after
    // "dráha" keeps its letter.
    const std::pair<const char *, const char *> cases[] = {
        {"Oslavujú 50. výročie, 3. výročie a jeho 30. narodeniny.",
         "Oslavujú päťdesiate výročie, tretie výročie a jeho tridsiate narodeniny."},
        {"V 19. stor., do 18. stor. a koncom 17. stor. pred n. l., v roku 33 n. l.",
         "V devätnástom storočí, do osemnásteho storočia a koncom sedemnásteho storočia pred naším letopočtom, v "
         "roku tridsaťtri nášho letopočtu."},
        {"Spotreba 5,5 l/100 km, v meste 7 l/100 km, dráha 27L.",
         "Spotreba päť celých päť desatín litra na sto kilometrov, v meste sedem litrov na sto kilometrov, dráha "
         "dvadsaťsedem L."},
        {"Gerlachovský štít (2655 m n. m.) leží na 49°10′ s. š. 20°08′ v. d. vo Vysokých Tatrách.",
         "Gerlachovský štít (dvetisíc šesťsto päťdesiatpäť metrov nad morom) leží na štyridsaťdeväť stupňov desať "
         "minút severnej šírky dvadsať stupňov osem minút východnej dĺžky vo Vysokých Tatrách."},
        {"Henrich VIII. a Filip II. vládli.", "Henrich ôsmy a Filip druhý vládli."},
        // A day and a month without a year are a date.
        {"Odpovedzte do 14. 6. e-mailom, večera je v so 21. 6. o 19:00.",
         "Odpovedzte do štrnásteho júna e-mailom, večera je v so dvadsiateho prvého júna o devätnástej."},
        {"Začala 2. svetová vojna a po 2. svetovej vojne mier, 3. symfónia a v 9. symfónii.",
         "Začala druhá svetová vojna a po druhej svetovej vojne mier, tretia symfónia a v deviatej symfónii."},
        {"Bojovala 3. tanková brigáda, 25. miesto a 1. trieda.",
         "Bojovala tretia tanková brigáda, dvadsiate piate miesto a prvá trieda."},
    };
    // An adjective may stand between the ordinal and its noun without breaking the agreement: "2.
    // svetová vojna" is "druhá", "po 2. svetovej vojne" is "druhej", "3. tanková brigáda" is
    // "tretia". A ruler's numeral loses its point in mid-sentence, "Henrich ôsmy a Filip druhý
    // vládli". Between "do 14. 6." and the word after it the last point goes too, since it belongs
    // to the month and ends nothing.
    check(cases, "sk");
}

// A map scale reads one to the number in the dative; a score and a clock time stay apart.
TEST(SkSentences, MapScales) {
    // The whole number after the colon is declined, its thousands too: 25 000 is "dvadsiatim
    // piatim tisícom", 500 is "piatim stám", and a million becomes the single word "miliónu". The
    // groups behind the colon have to be joined before that, or 1:25 would be read and the 000
    // left over. 10000 written without a blank gives the same kind of reading, "desiatim tisícom".
    const std::pair<const char *, const char *> cases[] = {
        {"Mapa v mierke 1:25 000, plán 1:500.",
         "Mapa v mierke jedna ku dvadsiatim piatim tisícom, plán jedna ku piatim stám."},
        {"Atlas 1:200 000, glóbus 1:1 000 000 a mapa 1:10000.",
         "Atlas jedna ku dvom stám tisícom, glóbus jedna ku miliónu a mapa jedna ku desiatim tisícom."},
        {"Zápas skončil 2:1.", "Zápas skončil dva jedna."},
        // a coordinate's long fraction digit by digit
        {"Súradnice 47.4211° N, 10.9849° E a 47,4211° s. š.",
         "Súradnice štyridsaťsedem celých štyri dva jeden jeden stupňa N, desať celých deväť osem štyri deväť stupňa E "
         "a štyridsaťsedem celých štyri dva jeden jeden stupňa severnej šírky."},
    };
    // In the coordinates the whole part is a cardinal with "celých" and the four decimals follow
    // one by one, "štyri dva jeden jeden", where a shorter decimal would name hundredths or
    // tenths. The point and the comma give the same words, and "stupňa" stands in the genitive
    // singular as after other decimals. The letters N and E stay as written, but "s. š." is
    // expanded to "severnej šírky".
    check(cases, "sk");
}

// A month and a year with a point, as on a label; after "do" or "od" the month is a genitive,
// after "v" a locative.
TEST(SkSentences, MonthsAndYearsOnLabels) {
    // The number before the year is a month, with a point or a slash and with or without a zero in
    // front. The label's own words choose its case: "do" gives "decembra", "v" gives "marci" or
    // "októbri", and after "vyrobené" or "registrácia", with no preposition, it is the nominative
    // "marec". After "zákon č." the same shape, 11/2019, is no month but a number over a year,
    // "jedenásť lomeno dvetisíc devätnásť".
    const std::pair<const char *, const char *> cases[] = {
        {"Minimálna trvanlivosť do 12.2027, vyrobené 03.2026.",
         "Minimálna trvanlivosť do decembra dvetisíc dvadsaťsedem, vyrobené marec dvetisíc dvadsaťšesť."},
        {"Prvá registrácia 03/2019, STK do 05/2026, servis v 10/2024, zákon č. 11/2019 Z. z.",
         "Prvá registrácia marec dvetisíc devätnásť, STK do mája dvetisíc dvadsaťšesť, servis v októbri dvetisíc "
         "dvadsaťštyri, zákon číslo jedenásť lomeno dvetisíc devätnásť Zbierky zákonov."},
        {"Platí od 01.2025.", "Platí od januára dvetisíc dvadsaťpäť."},
        {"Vyrobené v 03.2026.", "Vyrobené v marci dvetisíc dvadsaťšesť."},
    };
    // The point between month and year disappears into the reading, while the one after the year
    // ends the sentence and is kept. In the row with slashes the three months and the law number
    // stand in one sentence, so the choice has to be made anew for each number from the words
    // right before it, not once for the text.
    check(cases, "sk");
}

// Doses, seconds and hours after a number, laboratory units, prices per minute and signs
// before a decimal.
TEST(SkSentences, DosesSecondsLaboratoryAndSigns) {
    // A number glued to x or × is a multiplier before a word, "trikrát", "dvakrát", with "raz" for
    // one. In an equation 2x is "dva x", and the same letter in "2×CD2" leaves the whole code as
    // written. The half behaves in a similar way: 1,5× is "jeden a pol krát", 1/2 in a sum is
    // "jedna polovica", and before an inch mark it is "pol palca". Both sides of a sum must be
    // judged before a sign is said.
    const std::pair<const char *, const char *> cases[] = {
        {"Užívať 1 tabletu 3× denne, 2 tablety 1× týždenne, izba na 1 noc.",
         "Užívať jednu tabletu trikrát denne, dve tablety raz týždenne, izba na jednu noc."},
        // a count of times glued to x, ×, krát or -krát before a word
        {"Je 2x rýchlejší, cvičím 1x týždenne a 10× do roka.",
         "Je dvakrát rýchlejší, cvičím raz týždenne a desaťkrát do roka."},
        {"Je 1,5-krát drahší a 1,5× ťažší.", "Je jeden a pol krát drahší a jeden a pol krát ťažší."},
        // a count of a medium glued to its times sign counts the medium
        {"Balenie 2×CD, album 3xDVD a 1×LP, kód 2×CD2.", "Balenie dve C D, album tri DVD a jedno LP, kód 2×CD2."},
        // and at the end of a clause after a word; an x after a sign or a letter stays a letter
        {"Urob to 3x. Opakovalo sa 5x, potom 2x!", "Urob to trikrát. Opakovalo sa päťkrát, potom dvakrát!"},
        {"Platí 2x + 3 = 7 a 2x.", "Platí dva x plus tri rovná sa sedem a dva x."},
        // a minus sign between the terms of a formula, after a letter too; a dash between words stays
        {"Riešte x² + 3x − 4 = 0, potom y = (x + 1) − 2 − x; rozdiel − to je všetko.",
         "Riešte x na druhú plus tri x mínus štyri rovná sa nula, potom y rovná sa (x plus jeden) mínus dva mínus x; "
         "rozdiel − to je všetko."},
        {"Vypočítaj 3/4 + 1/2 a 1/2 = 0,5.",
         "Vypočítaj tri štvrtiny plus jedna polovica a jedna polovica rovná sa nula celých päť desatín."},
        {"3/4 + 1/2 = 5/4 a 3/2 hrnčeka.",
         "tri štvrtiny plus jedna polovica rovná sa päť štvrtín a tri polovice hrnčeka."},
        {"Potom y = 3x.", "Potom y rovná sa tri x."},
        // The minus sign between numbers is a minus, with or without an equals sign after.
        {"Platí 12 − 4 = 8 a 7 − 2 − 1 dáva 4.",
         "Platí dvanásť mínus štyri rovná sa osem a sedem mínus dva mínus jeden dáva štyri."},
        // A slash between blanks in an equation divides.
        {"Platí 10 / 2 = 5 a 100 / 4 = 25.",
         "Platí desať delené dva rovná sa päť a sto delené štyri rovná sa dvadsaťpäť."},
        {"Trvá to 5 s. Čas bol 3 s, prišli 5 s Janom, každých 6 h a o 7.30 h.",
         "Trvá to päť sekúnd. Čas bol tri sekundy, prišli päť s Janom, každých šesť hodín a o siedmej tridsať."},
        {"Pridajte 50 µl, 5 mmol/l, 100 µF, 10 N, 1 eV a 1000 IU, ping 12 ms.",
         "Pridajte päťdesiat mikrolitrov, päť milimólov na liter, sto mikrofaradov, desať newtonov, jeden "
         "elektrónvolt a tisíc medzinárodných jednotiek, ping dvanásť milisekúnd."},
        {"Kondenzátor 100 nF, tlak 2 atm, ΔH = −286 kJ/mol, platňa na 45 ot./min.",
         "Kondenzátor sto nanofaradov, tlak dve atmosféry, delta H rovná sa mínus dvesto osemdesiatšesť kilojoulov na "
         "mól, "
         "platňa na štyridsaťpäť otáčok za minútu."},
        {"Výsledky za I. štvrťrok, IV. štvrťrok a II. polrok.",
         "Výsledky za prvý štvrťrok, štvrtý štvrťrok a druhý polrok."},
        {"Najviac 4 g/deň alebo 500 mg/deň.", "Najviac štyri gramy za deň alebo päťsto miligramov za deň."},
        {"Volania 0,09 €/min, 1 Gbit/s, p < 0,05 a úrok 1,5 % p. a. pre deti 3+ roky.",
         "Volania deväť centov za minútu, jeden gigabit za sekundu, p menej ako nula celých päť stotín a úrok jedna "
         "celá päť desatín percenta ročne pre deti tri plus roky."},
        // a fraction before a unit, which takes its genitive singular
        {"Pridajte 3/4 kg múky a ¾ l mlieka, rúry 1/2\" a 3/4\".",
         "Pridajte tri štvrtiny kilogramu múky a tri štvrtiny litra mlieka, rúry pol palca a tri štvrtiny palca."},
        // seconds before a conjunction; the preposition s before a name
        {"Výsledok 10,2 s a 8,95 m, beh 10 s alebo 12 s; prišlo 5 s Petrom.",
         "Výsledok desať celých dve desatiny sekundy a osem celých deväťdesiatpäť stotín metra, beh desať sekúnd alebo "
         "dvanásť sekúnd; prišlo päť s Petrom."},
    };
    // The s after a number is seconds at the end of a clause or before "alebo", but a preposition
    // in "5 s Janom", where "päť s Janom" keeps the letter. The p of "p < 0,05" is a variable and
    // stays, while "p. a." after a percentage is "ročne". "3+ roky" after "deti" is an age, "tri
    // plus roky"; after "Požadujeme" another test expects "aspoň tri roky". Division has words of
    // its own between blanks, "desať delené dva".
    check(cases, "sk");
}

// The shape of two numbers with a colon does not tell a ratio from a time or a score. A word
// beside it does: after "Riedenie", "pomere", "Zmes" or "mierka" the colon becomes "ku" and the
// second number goes into the dative.
TEST(SkSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    // 1:10 could as well be ten past one: after "o" the clock tests read it as "o jednej desať",
    // and here after "Riedenie" it is "jedna ku desiatim". 1:20 and 1:50 are possible times too,
    // so the word in front has to be looked at before the clock rule is tried. The case of that
    // word does not matter, as "v pomere" shows next to "Zmes".
    const std::pair<const char *, const char *> cases[] = {
        {"Riedenie 1:10, v pomere 1:20.", "Riedenie jedna ku desiatim, v pomere jedna ku dvadsiatim."},
        {"Zmes 1:1, mierka 1:50.", "Zmes jedna ku jednej, mierka jedna ku päťdesiatim."},
        // Without such a word: a score.
        {"Zápas skončil 2:1.", "Zápas skončil dva jedna."},
    };
    // The first number is "jedna" in these ratios, and a one on the right is "jednej", the dative
    // of the number's own name. With two ratios in one sentence each has its word close by, "Zmes"
    // for 1:1 and "mierka" for 1:50.
    check(cases, "sk");
}

// Laws, series, floors, versions and ages put a slash, a point or a plus beside a number. The word
// in front sorts them, and where no word helps the text is kept as written and not guessed at.
TEST(SkSentences, LawSeriesFloorsAndAgeBounds) {
    // A slash next to a year is "lomeno" when "zákon č.", "Faktúra č." or "spis" leads to it.
    // After a bare "Kód", 2016/0, 2016/12345 and 1/05 come back unchanged. Digits with a zero in
    // front are read singly, so 0153 is "nula jeden päť tri" on either side of the slash, while
    // the year stays a cardinal. The doubled sign §§ is a plural: "paragrafy päť až sedem", and
    // after "podľa" the genitive "paragrafov".
    const std::pair<const char *, const char *> cases[] = {
        {"Pozri §§ 5–7, podľa §§ 5 a 6.", "Pozri paragrafy päť až sedem, podľa paragrafov päť a šesť."},
        // a year over a number, of an act of the EU, and a number over a year
        {"Nariadenie (EÚ) 2016/679 a zákon č. 15/2020.",
         "Nariadenie (EÚ) dvetisíc šestnásť lomeno šesťsto sedemdesiatdeväť a zákon číslo pätnásť lomeno dvetisíc "
         "dvadsať."},
        {"Kód 2016/0 a 2016/12345.", "Kód 2016/0 a 2016/12345."},
        // a reference number with a zero by its slash: that side digit by digit
        {"Faktúra č. 2024/0153 a spis 0153/2024, kód 1/05.",
         "Faktúra číslo dvetisíc dvadsaťštyri lomeno nula jeden päť tri a spis nula jeden päť tri lomeno dvetisíc "
         "dvadsaťštyri, kód 1/05."},
        {"2. séria, 5. diel, 10. sezóna, 2. poschodie.", "druhá séria, piaty diel, desiata sezóna, druhé poschodie."},
        {"3. kapitola, 5. epizóda, 1. trieda a do 5. triedy.",
         "tretia kapitola, piata epizóda, prvá trieda a do piatej triedy."},
        // a version with one point; elsewhere such a number is a decimal
        {"Windows (verzia 2.1), stojí 2.1.", "Windows (verzia dva bodka jeden), stojí dve celé jedna desatina."},
        {"Verzia 10.2 a verzia 3.11.1 vyšli.", "Verzia desať bodka dva a verzia tri bodka jedenásť bodka jeden vyšli."},
        {"Miestnosť 3.14, v miestnosti 2.05 je 2.5 kg.",
         "Miestnosť tri bodka štrnásť, v miestnosti dva bodka nula päť je dve celé päť desatín kilogramu."},
        {"Ľudia 80+, film od 12+ a deti 6+.", "Ľudia osemdesiat plus, film od dvanásť plus a deti šesť plus."},
        {"Sledovateľov 10 000+, videní 1000+.", "Sledovateľov desaťtisíc plus, videní tisíc plus."},
        {"Prišlo cca 50 ľudí. Cca 20.", "Prišlo približne päťdesiat ľudí. Približne dvadsať."},
    };
    // The digits 2.1 occur twice in one sentence: after "verzia" they are "dva bodka jeden" and
    // after "stojí" "dve celé jedna desatina". A room number keeps the zero after its point, 2.05
    // as "dva bodka nula päť", beside the decimal 2.5 kg. A plus at the end is said after the
    // whole number, a grouped one too: 10 000+ is "desaťtisíc plus". "Cca" at the start of a
    // sentence gives "Približne" with its capital.
    check(cases, "sk");
}

// A number in e-notation, a trillion in groups, the end of the day, a root, units of
// nanometres and hectares, a race time with its hundredths and a North American number.
TEST(SkSentences, ScienceRecordsAndForeignNumbers) {
    // Exponents are ordinals in the feminine accusative: 1e-3 ends in "na mínus tretiu" and
    // 6,02e23 in "na dvadsiatu tretiu". The letter K depends on its place: apart from the number
    // it is kelvin in "77 K", glued to it a plain letter in "4K" and "10K", and after "Spisová
    // značka" a letter although it stands apart. The root takes the genitive, with "zo" where "z"
    // would meet an s: "z dvoch", "zo siedmich".
    const std::pair<const char *, const char *> cases[] = {
        {"Hodnota je 1e-3 a Avogadrova konštanta 6,02e23.",
         "Hodnota je jeden krát desať na mínus tretiu a Avogadrova konštanta šesť celých dve stotiny krát desať na "
         "dvadsiatu tretiu."},
        {"Galaxia má 1 000 000 000 000 hviezd, dlh 2 500 000 000 000 €.",
         "Galaxia má jeden bilión hviezd, dlh dva bilióny päťsto miliárd eur."},
        {"Otvorené do 24:00, koniec dňa je 24:00.",
         "Otvorené do dvadsiatej štvrtej, koniec dňa je dvadsaťštyri hodín."},
        {"Platí √2 ≈ 1,41 a √7.",
         "Platí odmocnina z dvoch približne jedna celá štyridsaťjeden stotín a odmocnina zo siedmich."},
        // a floor over a building's floors
        {"Byt na poschodí 4/9, poschodie 6/17 a poschodie 4/21, 4/9 koláča.",
         "Byt na poschodí štyri z deviatich, poschodie šesť zo sedemnástich a poschodie 4/21, 4/9 koláča."},
        {"Pri 77 K je dusík kvapalný, hélium pri teplote 4,2 K, monitor 4K a beh na 10K.",
         "Pri sedemdesiatich siedmich kelvinoch je dusík kvapalný, hélium pri teplote štyri celé dve desatiny kelvina, "
         "monitor štyri K a beh na desať K."},
        {"Spisová značka 3 K 123/24.", "Spisová značka tri K sto dvadsaťtri na dvadsaťštyri."},
        {"Vlnová dĺžka 500 nm, pozemok 5 ha a 2 ha.",
         "Vlnová dĺžka päťsto nanometrov, pozemok päť hektárov a dva hektáre."},
        {"Víťazný čas: 1:23,45.", "Víťazný čas: jedna minúta a dvadsaťtri celých štyridsaťpäť stotín sekundy."},
        // After "za", "pod" or "na" the time is in the accusative, after "s časom" in the nominative.
        {"Zabehol to pod 1:23,45, zlepšil sa na 1:22,10 a vyhral s časom 1:21,5.",
         "Zabehol to pod jednu minútu a dvadsaťtri celých štyridsaťpäť stotín sekundy, zlepšil sa na jednu minútu a "
         "dvadsaťdva celých desať stotín sekundy a vyhral s časom jedna minúta a dvadsaťjeden celých päť desatín "
         "sekundy."},
        {"Trať zabehol za 1:23,45, vlani za 0:01,5.",
         "Trať zabehol za jednu minútu a dvadsaťtri celých štyridsaťpäť stotín sekundy, vlani za jednu celú päť "
         "desatín sekundy."},
        {"Za 2:01,5 dobehol druhý.", "Za dve minúty a jednu celú päť desatín sekundy dobehol druhý."},
        {"V USA volajte (555) 123-4567.", "V USA volajte päť päť päť jeden dva tri štyri päť šesť sedem."},
        // a lap time with thousandths or a decimal point reads its minutes and seconds
        {"Čas kola 1:32.456, najrýchlejší 1:32,456 a 0:58.3.",
         "Čas kola jedna minúta tridsaťdva celých štyristo päťdesiatšesť tisícin sekundy, najrýchlejší jedna minúta "
         "tridsaťdva celých štyristo päťdesiatšesť tisícin sekundy a päťdesiatosem celých tri desatiny sekundy."},
    };
    // A comma or a point after the seconds makes a race time. 1:23,45 is one minute and 23.45
    // seconds, joined by "a"; with three decimals, 1:32.456, the parts follow each other without
    // it. Zero minutes are not said, so 0:01,5 after "za" is "jednu celú päť desatín sekundy". The
    // floors show a limit: 4/9 after "poschodí" is "štyri z deviatich", but 4/21 after "poschodie"
    // is left as written.
    check(cases, "sk");
}

// Sentences of newspapers, recipes, timetables, sports reports, forecasts, price lists and
// official letters, their numbers in the cases their sentences ask for.
TEST(SkSentences, NewspaperShopAndOfficeTexts) {
    // Several rules meet within one sentence here, and their results must fit together. In "5 až 8
    // °C" the range is written as a word and the unit agrees with the second number. "15.03." and
    // "15,03 m" in one row differ by a single sign: the first is a day in March, the second
    // fifteen and three hundredths, "tri stotiny metra". "2:0" before "a postúpil" is a score, and
    // "do 3. kola" beside it an ordinal in the genitive.
    const std::pair<const char *, const char *> cases[] = {
        {"Vlak odchádza o 7:45 z 2. nástupišťa.", "Vlak odchádza o siedmej štyridsaťpäť z druhého nástupišťa."},
        {"Schôdza sa koná 15. 3. 2024 od 9:00 do 11:30 h.",
         "Schôdza sa koná pätnásteho marca dvetisíc dvadsaťštyri od deviatej do jedenástej tridsať."},
        {"Cena: 1 290 €, po zľave 990 €.", "Cena: tisíc dvesto deväťdesiat eur, po zľave deväťsto deväťdesiat eur."},
        {"Inflácia v januári stúpla na 2,3 %.", "Inflácia v januári stúpla na dve celé tri desatiny percenta."},
        {"Zajtra bude 5 až 8 °C, v noci −3 °C.",
         "Zajtra bude päť až osem stupňov Celzia, v noci mínus tri stupne Celzia."},
        {"Úrad sídli na Hlavnej 12, tel. 02 123 456 78.",
         "Úrad sídli na Hlavnej dvanásť, telefón nula dva jeden dva tri štyri päť šesť sedem osem."},
        {"V 20. storočí žilo v Košiciach asi 200 tisíc ľudí.",
         "V dvadsiatom storočí žilo v Košiciach asi dvesto tisíc ľudí."},
        {"Zákon č. 311/2001 Z. z. platí od 1. apríla 2002.",
         "Zákon číslo tristo jedenásť lomeno dvetisíc jeden Zbierky zákonov platí od prvého apríla dvetisíc "
         "dva."},
        {"Zákon č. 40/1964 Zb. platí dodnes.",
         "Zákon číslo štyridsať lomeno tisíc deväťsto šesťdesiatštyri Zbierky platí dodnes."},
        {"Dlh je 1,5 mil. eur, tržby 2,5 mld. eur.",
         "Dlh je jedna celá päť desatín milióna eur, tržby dve celé päť desatín miliardy eur."},
        {"V rokoch 1990 – 2000 rástla výroba o 5 – 10 %.",
         "V rokoch tisíc deväťsto deväťdesiat až dvetisíc rástla výroba o päť až desať percent."},
        {"Tím vyhral 2:0 a postúpil do 3. kola.", "Tím vyhral dva nula a postúpil do tretieho kola."},
        {"Liek užívajte 3× denne po 500 mg.", "Liek užívajte trikrát denne po päťsto miligramov."},
        {"Zápas sa začne o 20.15 h.", "Zápas sa začne o dvadsiatej pätnásť."},
        {"Býva na Obchodnej 27, 811 06 Bratislava.",
         "Býva na Obchodnej dvadsaťsedem, osemsto jedenásť nula šesť Bratislava."},
        {"Z 25 žiakov prospelo 20.", "Z dvadsiatich piatich žiakov prospelo dvadsať."},
        {"Cena: 1 299 € vrátane DPH.", "Cena: tisíc dvesto deväťdesiatdeväť eur vrátane DPH."},
        {"Otvorené 8.00 – 17.00 hod.", "Otvorené od ôsmej do sedemnástej."},
        {"Vlak R 605 príde o 15:32 na 3. koľaj.", "Vlak R šesťsto päť príde o pätnástej tridsaťdva na tretiu koľaj."},
        {"Zajtra bude polojasno, 12 až 16 °C, vietor 5 m/s.",
         "Zajtra bude polojasno, dvanásť až šestnásť stupňov Celzia, vietor päť metrov za sekundu."},
        {"Slovan porazil Trnavu 3:1 a vedie tabuľku o 4 body.",
         "Slovan porazil Trnavu tri jedna a vedie tabuľku o štyri body."},
        {"Schôdza sa koná 12. 3. 2025 od 17.00 h.",
         "Schôdza sa koná dvanásteho marca dvetisíc dvadsaťpäť od sedemnástej hodiny."},
        // A day and a month glued, the month in two digits; a decimal keeps its reading.
        {"Byt je voľný od 01.02. a akcia trvá do 31.12.",
         "Byt je voľný od prvého februára a akcia trvá do tridsiateho prvého decembra."},
        {"Dňa 15.03. sme namerali 15,03 m.", "Dňa pätnásteho marca sme namerali pätnásť celých tri stotiny metra."},
        {"Obec má 2 345 obyvateľov a leží 420 m n. m.",
         "Obec má dvetisíc tristo štyridsaťpäť obyvateľov a leží štyristo dvadsať metrov nad morom."},
        {"Firma zvýšila zisk o 12,5 % na 3,2 mld. €.",
         "Firma zvýšila zisk o dvanásť celých päť desatín percenta na tri celé dve desatiny miliardy eur."},
        {"Pán Novák oslavuje 60. narodeniny.", "Pán Novák oslavuje šesťdesiate narodeniny."},
        {"Príďte najneskôr do 8:30, najlepšie okolo 8:00.",
         "Príďte najneskôr do ôsmej tridsať, najlepšie okolo ôsmej."},
        {"Festival potrvá 1. – 3. júla, vstupné max. 20 €.",
         "Festival potrvá prvého až tretieho júla, vstupné maximálne dvadsať eur."},
        {"Pridajte 250 g múky, 2 vajcia a 0,5 l mlieka.",
         "Pridajte dvesto päťdesiat gramov múky, dve vajcia a nula celých päť desatín litra mlieka."},
        {"Nájom je 650 € mesačne.", "Nájom je šesťsto päťdesiat eur mesačne."},
        // a serial number digit by digit, its hyphens a pause
        {"Výrobné číslo SN 4587-22, S/N: 0153-7.",
         "Výrobné číslo SN štyri päť osem sedem, dva dva, S/N: nula jeden päť tri, sedem."},
        {"Čip 985 112 113 456 789, šteňa.",
         "Čip deväťsto osemdesiatpäť, sto dvanásť, sto trinásť, štyristo päťdesiatšesť, sedemsto osemdesiatdeväť, "
         "šteňa."},
    };
    // Blocks of digits with blanks are read in four ways here. After "tel." they go digit by
    // digit; before a town three and two digits are a postal code, "osemsto jedenásť nula šesť";
    // after "Čip" each block is a cardinal of its own, set apart by commas; and "2 345 obyvateľov"
    // is one number. A serial number after "SN" is spelled, with a comma for its hyphen: 4587-22
    // is "štyri päť osem sedem, dva dva".
    check(cases, "sk");
}

// The longest table of the file. It begins with everyday sentences that combine common rules and
// goes on to readings that belong to one field, such as chess moves, chords, laboratory values or
// shooting and sailing terms. Many of these turn on a single word or sign, so a wider rule for
// ordinary numbers is likely to show up first as a changed row here.
TEST(SkSentences, TimetablesRecipesAndReports) {
    // The chess rows show how much the surroundings decide. "0-0" is "malá rošáda" in a list of
    // moves and "nula nula" after "Zápas skončil", and "1." before "e4" is the move's number,
    // "jeden", not an ordinal. Weekdays are similar: "So 9:00 – 12:00" is "sobota", but "So 5
    // ľuďmi" is the preposition with the instrumental "piatimi". "20:15 Správy" at the start of a
    // line is a programme, "dvadsať pätnásť"; before "odchod" the hours and minutes are counted.
    const std::pair<const char *, const char *> cases[] = {
        {"Zápas sa skončil 3:1 a domáci postúpili do 2. kola.",
         "Zápas sa skončil tri jedna a domáci postúpili do druhého kola."},
        {"Vlak odchádza o 7:45 z 2. nástupišťa.", "Vlak odchádza o siedmej štyridsaťpäť z druhého nástupišťa."},
        {"V pondelok 12. februára 2024 bude v Bratislave 5 °C.",
         "V pondelok dvanásteho februára dvetisíc dvadsaťštyri bude v Bratislave päť stupňov Celzia."},
        {"Cena: 2,49 € za 1 kg, akcia platí do 31. 3.",
         "Cena: dve eurá štyridsaťdeväť centov za jeden kilogram, akcia platí do tridsiateho prvého marca."},
        {"Užívajte 2-krát denne 1 tabletu po jedle.", "Užívajte dvakrát denne jednu tabletu po jedle."},
        // A weekday alone before a clock time; "So" before a count is the preposition.
        {"Po–Pi 8:00–16:00, So 9:00 – 12:00, So 5 ľuďmi.",
         "od pondelka do piatku od ôsmej do šestnástej, sobota od deviatej do dvanástej, So piatimi ľuďmi."},
        {"Úradné hodiny Po, St 8:00–12:00.", "Úradné hodiny pondelok, streda od ôsmej do dvanástej."},
        {"Ordinačné hodiny: Po–Pi 8:00–15:30.",
         "Ordinačné hodiny: od pondelka do piatku od ôsmej do pätnástej tridsať."},
        {"Tréning Po/St/Pi 18:30–19:45 a Ut/Št ráno.",
         "Tréning pondelok, streda, piatok od osemnástej tridsať do devätnástej štyridsaťpäť a utorok, štvrtok ráno."},
        {"Kontakt: tel. 02/123 456 78, Hlavná 15, 811 01 Bratislava.",
         "Kontakt: telefón nula dva jeden dva tri štyri päť šesť sedem osem, Hlavná pätnásť, osemsto jedenásť nula "
         "jeden Bratislava."},
        {"Narodil sa v roku 1985 a zomrel 3. 5. 2020.",
         "Narodil sa v roku tisíc deväťsto osemdesiatpäť a zomrel tretieho mája dvetisíc dvadsať."},
        {"Dom má 120 m² a stojí 185 000 €.",
         "Dom má sto dvadsať štvorcových metrov a stojí sto osemdesiatpäť tisíc eur."},
        {"Hodina trvá 45 min., prestávka 10 min.", "Hodina trvá štyridsaťpäť minút, prestávka desať minút."},
        {"Meškanie +5 min.", "Meškanie plus päť minút."},
        {"Zrýchlenie za 6,2 s. Varenie 6,5 min.",
         "Zrýchlenie za šesť celých dve desatiny sekundy. Varenie šesť celých päť desatín minúty."},
        {"Podľa § 5 ods. 2 zákona č. 311/2001 Z. z.",
         "Podľa paragrafu päť odsek dva zákona číslo tristo jedenásť lomeno dvetisíc jeden Zbierky zákonov."},
        {"Lekáreň je otvorená v sobotu od 9.00 do 12.00 hod.",
         "Lekáreň je otvorená v sobotu od deviatej do dvanástej hodiny."},
        {"Vstupné: dospelí 8 €, deti do 6 rokov zdarma.", "Vstupné: dospelí osem eur, deti do šiestich rokov zdarma."},
        {"Rast HDP dosiahol 2,1 % v 3. štvrťroku, v 1. polroku 1,8 %.",
         "Rast HDP dosiahol dve celé jedna desatina percenta v treťom štvrťroku, v prvom polroku jedna celá osem "
         "desatín percenta."},
        {"Zmluva platí od 1. januára 2025 do 31. decembra 2027.",
         "Zmluva platí od prvého januára dvetisíc dvadsaťpäť do tridsiateho prvého decembra dvetisíc dvadsaťsedem."},
        {"Dávkovanie: deti od 12 rokov 2 tablety 3-krát denne.",
         "Dávkovanie: deti od dvanástich rokov dve tablety trikrát denne."},
        {"Byt sa nachádza na 4. poschodí, výťah ide z 2. poschodia.",
         "Byt sa nachádza na štvrtom poschodí, výťah ide z druhého poschodia."},
        {"Nehoda sa stala na 45. kilometri, kolóna siaha od 40. kilometra.",
         "Nehoda sa stala na štyridsiatom piatom kilometri, kolóna siaha od štyridsiateho kilometra."},
        {"Vlak odchádza o 7:45 z 3. nástupišťa, do Košíc príde o 10:20.",
         "Vlak odchádza o siedmej štyridsaťpäť z tretieho nástupišťa, do Košíc príde o desiatej dvadsať."},
        {"Teploty klesnú na -5 °C, cez deň max. 3 °C.",
         "Teploty klesnú na mínus päť stupňov Celzia, cez deň maximálne tri stupne Celzia."},
        {"Slovan porazil Trnavu 2:1 v 89. minúte.", "Slovan porazil Trnavu dva jedna v osemdesiatej deviatej minúte."},
        {"Úrad je otvorený po–pi 8:00–16:00.", "Úrad je otvorený od pondelka do piatku od ôsmej do šestnástej."},
        {"Zľava 15 % platí od 10. do 20. júna.", "Zľava pätnásť percent platí od desiateho do dvadsiateho júna."},
        {"Syr 12,90 €/kg, maslo 250 g za 2,49 €.",
         "Syr dvanásť eur deväťdesiat centov za kilogram, maslo dvesto päťdesiat gramov za dve eurá štyridsaťdeväť "
         "centov."},
        {"Narodil sa 3. 5. 1921 v Bratislave.", "Narodil sa tretieho mája tisíc deväťsto dvadsaťjeden v Bratislave."},
        {"V 19. storočí malo mesto 25 tis. obyvateľov.",
         "V devätnástom storočí malo mesto dvadsaťpäť tisíc obyvateľov."},
        {"Volajte na tel. 02 123 456 78 do 18 h.",
         "Volajte na telefón nula dva jeden dva tri štyri päť šesť sedem osem do osemnástich hodín."},
        {"Pridajte 2 lyžice cukru a 250 ml mlieka.", "Pridajte dve lyžice cukru a dvesto päťdesiat mililitrov mlieka."},
        {"Inflácia dosiahla 3,7 % medziročne.", "Inflácia dosiahla tri celé sedem desatín percenta medziročne."},
        {"Schôdza sa koná 12. 3. 2025 o 9:30.",
         "Schôdza sa koná dvanásteho marca dvetisíc dvadsaťpäť o deviatej tridsať."},
        {"Byt má 54 m² a stojí 165 000 €.",
         "Byt má päťdesiatštyri štvorcových metrov a stojí sto šesťdesiatpäť tisíc eur."},
        {"Vietor do 60 km/h, zrážky do 10 mm.",
         "Vietor do šesťdesiatich kilometrov za hodinu, zrážky do desiatich milimetrov."},
        {"Otvorené 8:30–18:00.", "Otvorené od ôsmej tridsať do osemnástej."},
        {"Bývam na ul. Obchodnej 12, stretneme sa na nám. SNP, sídlo: ul. Hlavná 5, Košice.",
         "Bývam na ulici Obchodnej dvanásť, stretneme sa na námestí SNP, sídlo: ulica Hlavná päť, Košice."},
        {"Úrad sídli na Hlavnej ul. 15, pošta na Hlavnom nám. 1, vchod z Hlavnej ul.",
         "Úrad sídli na Hlavnej ulici pätnásť, pošta na Hlavnom námestí jeden, vchod z Hlavnej ulice."},
        {"Vstupné 5 €, deti do 6 rokov zdarma.", "Vstupné päť eur, deti do šiestich rokov zdarma."},
        {"Slovan vyhral 2:0, gól padol v 78. minúte.",
         "Slovan vyhral dva nula, gól padol v sedemdesiatej ôsmej minúte."},
        {"Pridajte 250 g múky a 3 vajcia.", "Pridajte dvesto päťdesiat gramov múky a tri vajcia."},
        {"Schôdza sa koná 15. 4. 2025 o 16.00 h.",
         "Schôdza sa koná pätnásteho apríla dvetisíc dvadsaťpäť o šestnástej hodine."},
        {"Cena stúpla o 3,2 % na 1 200 €.", "Cena stúpla o tri celé dve desatiny percenta na tisíc dvesto eur."},
        {"V roku 2023 mala Žilina 80 tis. obyvateľov.",
         "V roku dvetisíc dvadsaťtri mala Žilina osemdesiat tisíc obyvateľov."},
        {"Rýchlik R 611 odchádza o 7:35 z 2. nástupišťa.",
         "Rýchlik R šesťsto jedenásť odchádza o siedmej tridsaťpäť z druhého nástupišťa."},
        {"Lístok stojí 12,50 €, zľava 25 %.", "Lístok stojí dvanásť eur päťdesiat centov, zľava dvadsaťpäť percent."},
        {"Zajtra bude 12 až 15 °C.", "Zajtra bude dvanásť až pätnásť stupňov Celzia."},
        {"Slovan porazil Trnavu 2:1, rozhodol gól v 88. minúte.",
         "Slovan porazil Trnavu dva jedna, rozhodol gól v osemdesiatej ôsmej minúte."},
        {"Nezamestnanosť klesla na 5,8 %.", "Nezamestnanosť klesla na päť celých osem desatín percenta."},
        {"Akcia platí od 1. do 30. júna 2024.", "Akcia platí od prvého do tridsiateho júna dvetisíc dvadsaťštyri."},
        {"V 20. storočí žilo v Bratislave vyše 1 milión ľudí.",
         "V dvadsiatom storočí žilo v Bratislave vyše jeden milión ľudí."},
        {"Maslo 250 g za 2,49 €, mlieko 1 l za 1,19 €.",
         "Maslo dvesto päťdesiat gramov za dve eurá štyridsaťdeväť centov, mlieko jeden liter za jedno euro devätnásť "
         "centov."},
        {"Stretnutie je v stredu 5. 6. o 17.00 hod.", "Stretnutie je v stredu piateho júna o sedemnástej hodine."},
        {"Zajtra bude oblačno, teploty od -3 do 4 °C.",
         "Zajtra bude oblačno, teploty od mínus troch do štyroch stupňov Celzia."},
        {"Rúru predhrejte na 180 °C a pečte 40 minút.",
         "Rúru predhrejte na sto osemdesiat stupňov Celzia a pečte štyridsať minút."},
        {"Na 2. strane je rozvrh, z 3. strany menu, pozri 5. stranu.",
         "Na druhej strane je rozvrh, z tretej strany menu, pozri piatu stranu."},
        {"Rodičovské združenie sa koná v utorok 12. 11. o 17.00 hod. v triede č. 5.",
         "Rodičovské združenie sa koná v utorok dvanásteho novembra o sedemnástej hodine v triede číslo päť."},
        {"Vlak odchádza o 6:45 z 2. koľaje, zostatok k 31. 12. 2024 je 1 245,60 €.",
         "Vlak odchádza o šiestej štyridsaťpäť z druhej koľaje, zostatok k tridsiatemu prvému decembru dvetisíc "
         "dvadsaťštyri je tisíc dvesto štyridsaťpäť eur šesťdesiat centov."},
        {"Užívajte 2-krát denne 1 tabletu, spotrebujte do 15. 3. 2025.",
         "Užívajte dvakrát denne jednu tabletu, spotrebujte do pätnásteho marca dvetisíc dvadsaťpäť."},
        {"Otváracie hodiny: po–pi 8.00–16.00 hod., splátka 250 € je splatná do 15. 1. 2025.",
         "Otváracie hodiny: od pondelka do piatku od ôsmej do šestnástej, splátka dvesto päťdesiat eur je splatná do "
         "pätnásteho januára dvetisíc dvadsaťpäť."},
        {"R 612 Tatran prichádza o 14:05 na 3. nástupište, obsah 1,5 l, skladujte do 25 °C.",
         "R šesťsto dvanásť Tatran prichádza o štrnástej nula päť na tretie nástupište, obsah jedna celá päť desatín "
         "litra, skladujte do dvadsiatich piatich stupňov Celzia."},
        {"Lístok stojí 19,90 €, pre študentov 9,95 €.",
         "Lístok stojí devätnásť eur deväťdesiat centov, pre študentov deväť eur deväťdesiatpäť centov."},
        {"Slovan zvíťazil nad Trnavou 3:1 pred 12 500 divákmi.",
         "Slovan zvíťazil nad Trnavou tri jedna pred dvanásťtisíc päťsto divákmi."},
        {"Vážený pán, dňa 3. 4. 2024 sme prijali Vašu žiadosť č. 45/2024.",
         "Vážený pán, dňa tretieho apríla dvetisíc dvadsaťštyri sme prijali Vašu žiadosť číslo štyridsaťpäť lomeno "
         "dvetisíc dvadsaťštyri."},
        {"Mesto dostalo dotáciu 2,5 mil. € na opravu ciest.",
         "Mesto dostalo dotáciu dve celé päť desatín milióna eur na opravu ciest."},
        {"V nedeľu bude až 28 °C, v noci okolo 12 °C.",
         "V nedeľu bude až dvadsaťosem stupňov Celzia, v noci okolo dvanástich stupňov Celzia."},
        {"Zjazd pri 123. km, 105. výročie, bol 999. v poradí.",
         "Zjazd pri stodvadsiatom treťom kilometri, stopiate výročie, bol deväťstodeväťdesiaty deviaty v poradí."},
        {"Displej 6,1\", povedal \"mám 5\" a odišiel.",
         "Displej šesť celých jedna desatina palca, povedal \"mám päť\" a odišiel."},
        {"Kotol 1,5 bar, pneumatiky 2 bar, tlak 1013 mbar.",
         "Kotol jedna celá päť desatín baru, pneumatiky dva bary, tlak tisíc trinásť milibarov."},
        {"Benzín 1,599 €/l, nájom 1 200 €/mes.",
         "Benzín jeden čiarka päť deväť deväť eura za liter, nájom tisíc dvesto eur za mesiac."},
        {"Partia skončila ½–½, ďalšia 1–0.", "Partia skončila pol na pol, ďalšia jedna nula."},
        {"Psovi 0,5 ml/kg a 1 tbl. denne.",
         "Psovi nula celých päť desatín mililitra na kilogram a jedna tableta denne."},
        {"Uzávierka 1/250 s a 1/8000s, zmiešajte 1/2 s vodou.",
         "Uzávierka jedna dvestopäťdesiatina sekundy a jedna osemtisícina sekundy, zmiešajte jedna polovica s vodou."},
        {"Priemer 3,7/4,0.", "Priemer tri celé sedem desatín lomeno štyri celé nula."},
        {"Dodáva Alfa s. r. o. z Nitry.", "Dodáva Alfa es er o z Nitry."},
        {"Auto r. v. 2016, najazdené 98 tis. km, do 5 tis. km, sp. zn. 5 C 12/2023.",
         "Auto rok výroby dvetisíc šestnásť, najazdené deväťdesiatosem tisíc kilometrov, do piatich tisíc "
         "kilometrov, spisová značka päť C dvanásť lomeno dvetisíc dvadsaťtri."},
        {"Cholesterol 5,8 mmol/l, plocha 1,5 mil. m².",
         "Cholesterol päť celých osem desatín milimólu na liter, plocha jedna celá päť desatín milióna štvorcových "
         "metrov."},
        {"Emisie 120 g/km, napršalo 20 l/m² a 2,5 l/m².",
         "Emisie sto dvadsať gramov na kilometer, napršalo dvadsať litrov na štvorcový meter a dve celé päť desatín "
         "litra na štvorcový meter."},
        {"Kreatinín 85 µmol/l a 2,5 μmol/l.",
         "Kreatinín osemdesiatpäť mikromólov na liter a dve celé päť desatín mikromólu na liter."},
        {"Norma 2,9–5,0, rozmedzie 2,5-3, verzia 1.2-3.",
         "Norma dve celé deväť desatín až päť celých nula, rozmedzie dve celé päť desatín až tri, verzia 1.2-3."},
        {"Na cesto 2 PL múky a 5 PL oleja, 1,5 ČL soli.",
         "Na cesto dve polievkové lyžice múky a päť polievkových lyžíc oleja, jedna celá päť desatín čajovej lyžičky "
         "soli."},
        {"Hemoglobín 145 g/l, 14,5 g/dl, glukóza 90 mg/dl.",
         "Hemoglobín sto štyridsaťpäť gramov na liter, štrnásť celých päť desatín gramu na deciliter, glukóza "
         "deväťdesiat miligramov na deciliter."},
        {"20:15 Správy", "dvadsať pätnásť Správy"},
        {"6:05 Dobré ráno", "šesť nula päť Dobré ráno"},
        {"20:15 odchod", "dvadsať hodín pätnásť minút odchod"},
        {"Porcia obsahuje 1046 kJ/250 kcal. Rozdiel bol významný (p<0,05; n=250).",
         "Porcia obsahuje tisíc štyridsaťšesť kilojoulov / dvesto päťdesiat kilokalórií. Rozdiel bol významný (p "
         "menej ako nula celých päť stotín; n rovná sa dvesto päťdesiat)."},
        {"Výsledok t(58) = 2,1 a χ²(2) = 8,34.",
         "Výsledok t päťdesiatosem rovná sa dve celé jedna desatina a chí kvadrát dva rovná sa osem celých "
         "tridsaťštyri stotín."},
        {"Priemer 3,4 (SD = 1,2).", "Priemer tri celé štyri desatiny (SD rovná sa jedna celá dve desatiny)."},
        {"Koncentrácia PM2,5 bola 35 µg/m3.",
         "Koncentrácia PM dve celé päť bola tridsaťpäť mikrogramov na meter kubický."},
        {"Spotreba 16,8 kWh/100 km, v meste 2 kWh/100 km.",
         "Spotreba šestnásť celých osem desatín kilowatthodiny na sto kilometrov, v meste dve kilowatthodiny na sto "
         "kilometrov."},
        {"Centrifugujte pri 3000 ot./min počas 10 min.",
         "Centrifugujte pri tritisíc otáčok za minútu počas desiatich minút."},
        {"Roč. 3, č. 2, 2. vyd.", "Ročník tri, číslo dva, druhé vydanie."},
        {"Otras zaznamenali o 3:47 SEČ, ďalší o 20:00 SELČ.",
         "Otras zaznamenali o tretej štyridsaťsedem stredoeurópskeho času, ďalší o dvadsiatej stredoeurópskeho "
         "letného času."},
        {"Po otrase M6,8 nasledovali otrasy M4,5 a M5.",
         "Po otrase M šesť celých osem desatín nasledovali otrasy M štyri celé päť desatín a M päť."},
        {"Vyhrala 6:4, 7:6(5), 6:7(10).", "Vyhrala šesť štyri, sedem šesť(päť), šesť sedem(desať)."},
        // a company's number is read digit by digit, a sum is not
        {"IČO: 12345678, máme 12345678 eur.",
         "IČO: jeden dva tri štyri päť šesť sedem osem, máme dvanásť miliónov tristo štyridsaťpäť tisíc šesťsto "
         "sedemdesiatosem eur."},
        {"IBAN SK31 1200 0000 1987 4263 7541.",
         "IBAN S K tridsaťjeden jeden dva nula nula nula nula nula nula jeden deväť osem sedem štyri dva šesť tri "
         "sedem päť štyri jeden."},
        // a mark out of a top before the word for points, and half a point
        {"Získal 18/20 bodov, v teste 45/50 bodov a 1/2 bodu.",
         "Získal osemnásť z dvadsiatich bodov, v teste štyridsaťpäť z päťdesiatich bodov a jedna polovica bodu."},
        // a flight's number and the codes of a booking and a passport are read sign by sign
        {"Let OK 652 odlieta o 7:45, číslo pasu EA1234567, kód: AB12CD.",
         "Let OK šesť päť dva odlieta o siedmej štyridsaťpäť, číslo pasu é á jeden dva tri štyri päť šesť sedem, kód: "
         "á bé jeden dva cé dé."},
        // a clock time with points before its hour mark after a word, no version
        {"Odchod 14.20 h, návrat o 18.30.", "Odchod štrnásť hodín dvadsať minút, návrat o osemnástej tridsať."},
        // laboratory values, a billing period, a parcel and an almanac
        {"Leukocyty 7,8 × 10⁹/l (4,0–10,0), CRP < 5 mg/l.",
         "Leukocyty sedem celých osem desatín krát desať na deviatu na liter (štyri celé nula až desať celých nula), "
         "CRP menej ako päť miligramov na liter."},
        {"Spotreba plynu 845 m³ za obdobie 01.10.–31.12.2026.",
         "Spotreba plynu osemsto štyridsaťpäť kubických metrov za obdobie prvého októbra až tridsiateho prvého "
         "decembra dvetisíc dvadsaťšesť."},
        {"Rozmery balíka 40 × 30 × 20 cm, PSČ 811 01 Bratislava.",
         "Rozmery balíka štyridsať krát tridsať krát dvadsať centimetrov, PSČ osemsto jedenásť nula jeden Bratislava."},
        {"Dĺžka dňa 8 h 23 min, spln 14. 1. o 21:15.",
         "Dĺžka dňa osem hodín dvadsaťtri minút, spln štrnásteho januára o dvadsiatej prvej pätnásť."},
        // a car advert, a forecast, a leaflet, a result and a chronicle
        {"eGFR > 90 ml/min/1,73 m².",
         "eGFR viac ako deväťdesiat mililitrov za minútu na jedna celá sedemdesiattri stotín štvorcového metra."},
        {"Byt na 3/5 poschodí.", "Byt na tri z piatich poschodí."},
        {"Kód K 7Z9 zadajte do aplikácie.", "Kód ká sedem zet deväť zadajte do aplikácie."},
        {"Číslo šarže: 4K7Z9, použiteľné do 05/2028.",
         "Číslo šarže: štyri ká sedem zet deväť, použiteľné do mája dvetisíc dvadsaťosem."},
        {"Užívajte 1–0–1 tabletu po jedle.", "Užívajte jeden nula jeden tabletu po jedle."},
        {"Podáva sa i.v.", "Podáva sa intravenózne."},
        {"Hradisko vzniklo ca. 1200 pred n. l.", "Hradisko vzniklo cirka tisíc dvesto pred naším letopočtom."},
        // a register's marks of birth and death
        {"Jozef Kráľ, nar. 1823, zom. 1901.",
         "Jozef Kráľ, narodený tisíc osemsto dvadsaťtri, zomrel tisíc deväťsto jeden."},
        {"Víťaz dobehol v čase 2:03:45.", "Víťaz dobehol v čase dve hodiny tri minúty štyridsaťpäť sekúnd."},
        {"Mária Terézia vládla 1740–1780.",
         "Mária Terézia vládla tisíc sedemsto štyridsať až tisíc sedemsto osemdesiat."},
        // an added minute, a track's length, a quarter, a parcel's code and a race
        {"Gól v 90.+3 minúte, penalta v 45.+2. minúte.",
         "Gól v deväťdesiatej plus tretej minúte, penalta v štyridsiatej piatej plus druhej minúte."},
        {"Skladba trvá 4:35, pieseň trvá 3:01.",
         "Skladba trvá štyri minúty tridsaťpäť sekúnd, pieseň trvá tri minúty jedna sekunda."},
        {"Výsledky za Q3/2026 a výhľad na H1/2027.",
         "Výsledky za tretí štvrťrok dvetisíc dvadsaťšesť a výhľad na prvý polrok dvetisíc dvadsaťsedem."},
        {"Betón triedy C20/25 a C30/37.", "Betón triedy C dvadsať lomeno dvadsaťpäť a C tridsať lomeno tridsaťsedem."},
        {"Zásielka číslo RR123456789SK príde zajtra.",
         "Zásielka číslo RR jeden dva tri štyri päť šesť sedem osem deväť SK príde zajtra."},
        {"Polmaratón zabehol za 1:45:30, tempom 5:12 min/km.",
         "Polmaratón zabehol za jednu hodinu štyridsaťpäť minút tridsať sekúnd, tempom päť minút dvanásť sekúnd na "
         "kilometer."},
        // a technology's version, an address, a fitness value, codes of an error, an update and a transponder
        {"Kábel USB-C 3.2 Gen 2 je rýchlejší.", "Kábel USB-C tri bodka dva Gen dva je rýchlejší."},
        {"Adresa IP 192.168.0.1 je predvolená.",
         "Adresa IP jeden deväť dva bodka jeden šesť osem bodka nula bodka jeden je predvolená."},
        {"Môj VO₂max je 52.", "Môj V O dva max je päťdesiatdva."},
        {"Chyba 0x80070005 pri inštalácii, nainštalujte aktualizáciu KB5034441.",
         "Chyba nula iks osem nula nula sedem nula nula nula päť pri inštalácii, nainštalujte aktualizáciu ká bé päť "
         "nula tri štyri štyri štyri jeden."},
        // A dialled service code, its signs said and its digits one by one.
        {"Zostatok zistíte cez *100#.", "Zostatok zistíte cez hviezdička jeden nula nula mriežka."},
        {"Squawk 7700 znamená núdzu.", "Squawk sedem sedem nula nula znamená núdzu."},
        // a dose and a yield per hectare, nautical miles, a device's memory in use and a child's size
        {"Hnojivo dávkujte 200 kg/ha, úroda 6,5 t/ha.",
         "Hnojivo dávkujte dvesto kilogramov na hektár, úroda šesť celých päť desatín tony na hektár."},
        {"Vzdialenosť 12 NM, kurz 270°.", "Vzdialenosť dvanásť námorných míľ, kurz dvesto sedemdesiat stupňov."},
        {"Vyťaženie CPU 87 %, RAM 7,8/16 GB.",
         "Vyťaženie CPU osemdesiatsedem percent, RAM sedem celých osem desatín z šestnástich gigabajtov."},
        {"Detská veľkosť 110/116.", "Detská veľkosť sto desať lomeno sto šestnásť."},
        {"Prevod na účet s BIC SUBASKBX.", "Prevod na účet s BIC es ú bé á es ká bé iks."},
        // a graphics card and a game's patch, a pinch, a recipe, a build, a painting's size and a hotel's hours
        {"Hra beží v 60 fps na RTX 4070 Ti, patch 14.3.",
         "Hra beží v šesťdesiat snímok za sekundu na RTX štyridsať sedemdesiat Ti, patch štrnásť bodka tri."},
        {"Recept je pre 4 osoby, 1 štipka škorice.", "Recept je pre štyri osoby, jedna štipka škorice."},
        {"Pečte pri 180 °C asi 20–25 min.",
         "Pečte pri sto osemdesiatich stupňoch Celzia asi dvadsať až dvadsaťpäť minút."},
        {"Betón C25/30, potrubie DN 100, mierka 1:100.",
         "Betón C dvadsaťpäť lomeno tridsať, potrubie DN sto, mierka jedna ku stu."},
        {"Olej na plátne, 73 × 92 cm.", "Olej na plátne, sedemdesiattri krát deväťdesiatdva centimetrov."},
        {"Check-in od 15:00, check-out do 10:00.", "Check-in od pätnástej, check-out do desiatej."},
        // hours a week and a monthly pay, a hotel's stars, a chess game and readings of receipts and photos
        {"Pracovný čas 40 hod./týždeň.", "Pracovný čas štyridsať hodín týždenne."},
        {"Mzda 1 500 € brutto/mes.", "Mzda tisíc päťsto eur brutto mesačne"},
        {"Hotel 5* v centre.", "Päťhviezdičkový hotel v centre."},
        {"Ponúkame 5* hotel a 3* penzión.", "Ponúkame päťhviezdičkový hotel a trojhviezdičkový penzión."},
        {"1. e4 e5 2. Jf3 Jc6 3. Sb5 a6",
         "jeden, e štyri, e päť; dva, jazdec f tri, jazdec c šesť; tri, strelec b päť, a šesť"},
        {"4. Sxc6 dxc6 5. 0-0 Dd6", "štyri, strelec berie c šesť, d berie c šesť; päť, malá rošáda, dáma d šesť"},
        {"12. 0-0-0 Jf6 13. Kb1", "dvanásť, veľká rošáda, jazdec f šesť; trinásť, kráľ b jeden"},
        {"Zápas skončil 0-0.", "Zápas skončil nula nula."},
        {"Zahral O-O a súper urobil 0-0-0.", "Zahral malú rošádu a súper urobil veľkú rošádu."},
        {"DPH 20 % = 3,91 €", "DPH dvadsať percent rovná sa tri eurá deväťdesiatjeden centov"},
        {"Objektív 50 mm f/1.8, čas 1/250 s, ISO 3200.",
         "Objektív päťdesiat milimetrov f jedna celá osem desatín, čas jedna dvestopäťdesiatina sekundy, ISO tritisíc "
         "dvesto."},
        // a menu's number and a file's mark opening the line
        {"Č. 42 Pizza Margherita 8,50 €", "Číslo štyridsaťdva Pizza Margherita osem eur päťdesiat centov"},
        {"Sp. zn. 12/2024 je uzavretá.", "Spisová značka dvanásť lomeno dvetisíc dvadsaťštyri je uzavretá."},
        // verses of a chapter, a numbered letter, a function's value and a lap time with its unit
        {"Čítame Mt 5,3–12 a 1 Kor 13,4–7.",
         "Čítame Mt päť tri až dvanásť a prvý list Korinťanom trinásť štyri až sedem."},
        {"f(x) = 2x − 1, teda f(3) je päť.", "f od x rovná sa dva x mínus jeden, teda f od troch je päť."},
        {"Najrýchlejšie kolo 1:23,456 min.",
         "Najrýchlejšie kolo jedna minúta dvadsaťtri celých štyristo päťdesiatšesť tisícin sekundy."},
        // a lap out of the race's laps and offsets of hours and minutes
        {"Kolo 45/57, pásmo UTC−03:30 a GMT+5:00.",
         "Kolo štyridsaťpäť z päťdesiatich siedmich, pásmo UTC mínus tri hodiny tridsať minút a GMT plus päť."},
        // clothing sizes, a diagnosis, shop, ski, coin, aquarium and hi-fi texts
        {"Šaty veľkosť 36/38 (40/42), detská veľkosť 104/110 (116/122).",
         "Šaty veľkosť tridsaťšesť lomeno tridsaťosem (štyridsať lomeno štyridsaťdva), detská veľkosť sto štyri lomeno "
         "sto desať (sto šestnásť lomeno sto dvadsaťdva)."},
        {"Diagnóza J06.9, kontrola o týždeň.", "Diagnóza jé nula šesť bodka deväť, kontrola o týždeň."},
        {"BMI 24,3 kg/m², papier A4 80 g/m².",
         "BMI dvadsaťštyri celých tri desatiny kilogramu na štvorcový meter, papier A štyri osemdesiat gramov na "
         "štvorcový meter."},
        {"Stretneme sa 2. nedeľu v mesiaci, teda 2. nedeľa adventná.",
         "Stretneme sa druhú nedeľu v mesiaci, teda druhá nedeľa adventná."},
        {"Test dopadol 94/100 bodov.", "Test dopadol deväťdesiatštyri zo sto bodov."},
        {"Sérum PAO 12M, krém SPF 50+.", "Sérum PAO dvanásť mesiacov, krém SPF päťdesiat plus."},
        {"Výška snehu dolina/hory: 45/180 cm, v prevádzke 38/42 vlekov.",
         "Výška snehu dolina/hory: štyridsaťpäť a sto osemdesiat centimetrov, v prevádzke tridsaťosem z štyridsiatich "
         "dvoch vlekov."},
        {"Mince 2 Euro 2002 A a 5 DM 1958 J.",
         "Mince dva Euro dvetisíc dva á a päť DM tisíc deväťsto päťdesiatosem jé."},
        {"Akvárium 200 l, pH 7,2, GH 8 °dH.",
         "Akvárium dvesto litrov, pH sedem celých dve desatiny, GH osem nemeckých stupňov."},
        {"Zosilňovač 2 × 50 W RMS, rozsah 20 Hz – 20 kHz, impedancia 8 Ω.",
         "Zosilňovač dva krát päťdesiat wattov RMS, rozsah dvadsať hertzov – dvadsať kilohertzov, impedancia osem "
         "ohmov."},
        {"Podávajte 2× denne ½ tablety.", "Podávajte dvakrát denne pol tablety."},
        {"FM 94,3 MHz, S01E03, Bluetooth 5.3.",
         "FM deväťdesiatštyri celých tri desatiny megahertza, séria jeden, diel tri, Bluetooth päť bodka tri."},
        // ratios to a number of three digits
        {"Pomer 1:140, riedenie 1:250.", "Pomer jedna ku sto štyridsiatim, riedenie jedna ku dvesto päťdesiatim."},
        // an ounce of gold
        {"Minca 1 oz rýdzeho zlata, sada 5 oz.", "Minca jedna unca rýdzeho zlata, sada päť uncí."},
        // a sample rate and its bit depth
        {"Prevodník 96 kHz/24 bit.", "Prevodník deväťdesiatšesť kilohertzov dvadsaťštyri bitov."},
        // a climbing grade and its sign
        {"Cesta má obťažnosť UIAA VI−, kľúčové miesto V+ podľa UIAA.",
         "Cesta má obťažnosť UIAA šesť mínus, kľúčové miesto päť plus podľa UIAA."},
        // a closed season from one date to another
        {"Doba ochrany 1. 3.–15. 6., lov 16. 6.-31. 12.",
         "Doba ochrany prvého marca až pätnásteho júna, lov šestnásteho júna až tridsiateho prvého decembra."},
        // two ratings, each with its unit
        {"Zásuvka 230 V/16 A, prúdový chránič 40 A/30 mA.",
         "Zásuvka dvesto tridsať voltov, šestnásť ampérov, prúdový chránič štyridsať ampérov, tridsať miliampérov."},
        {"Plášť 37-622, trasa 10-20 km.", "Plášť tridsaťsedem, šesťsto dvadsaťdva, trasa desať až dvadsať kilometrov."},
        {"Cestný plášť 700×25C, galuska 700x28c.",
         "Cestný plášť sedemsto krát dvadsaťpäť C, galuska sedemsto krát dvadsaťosem C."},
        // an appliance's spin and energy class, the air and a sail
        {"Otáčky odstreďovania 1400 ot./min, trieda energetickej účinnosti A+++.",
         "Otáčky odstreďovania tisíc štyristo otáčok za minútu, trieda energetickej účinnosti á plus plus plus."},
        {"Koncentrácia PM2,5: 35 µg/m³.", "Koncentrácia PM dve celé päť: tridsaťpäť mikrogramov na meter kubický."},
        {"Vietor 5 Bft, kurz 270°, rýchlosť 7 kn.",
         "Vietor päť stupňov Beaufortovej stupnice, kurz dvesto sedemdesiat stupňov, rýchlosť sedem uzlov."},
        // a crankset's chainrings, no fraction
        {"Kľuky 50/34, prevodník 53/39/30.",
         "Kľuky päťdesiat tridsaťštyri, prevodník päťdesiattri tridsaťdeväť tridsať."},
        // carats, atmospheres, watt-hours and A-weighted decibels
        {"Diamant 0,25 ct, puzdro vodotesné do 10 ATM.",
         "Diamant nula celých dvadsaťpäť stotín karátu, puzdro vodotesné do desiatich atmosfér."},
        {"Batéria 625 Wh, hlučnosť 47 dB(A).",
         "Batéria šesťsto dvadsaťpäť watthodín, hlučnosť štyridsaťsedem decibelov A."},
        // a cartridge's calibre and its makers
        {"Kaliber .308 Win. a .300 Win. Mag.", "Kaliber tristo osem Winchester a tristo Winchester Magnum."},
        // rail power, printing speeds, formulas, bars, freight and picture formats
        {"Zostávajúci čas 1:25 h, odchod o 15:30.",
         "Zostávajúci čas jedna hodina dvadsaťpäť minút, odchod o pätnástej tridsať."},
        {"Trakčná sieť 15 kV 16,7 Hz, tlačová rýchlosť 60 mm/s.",
         "Trakčná sieť pätnásť kilovoltov šestnásť celých sedem desatín hertza, tlačová rýchlosť šesťdesiat milimetrov "
         "za sekundu."},
        {"Avogadrova konštanta je 6,022 · 10²³ mol⁻¹.",
         "Avogadrova konštanta je šesť celých dvadsaťdva tisícin krát desať na dvadsiatu tretiu mol na mínus prvú."},
        {"Rozdiel teplôt ΔT = 15 K, účinnosť η = 0,85, vlnová dĺžka λ = 532 nm.",
         "Rozdiel teplôt delta T rovná sa pätnásť kelvinov, účinnosť éta rovná sa nula celých osemdesiatpäť stotín, "
         "vlnová dĺžka lambda rovná sa päťsto tridsaťdva nanometrov."},
        {"Sila F = 2,5 kN, hustota ρ = 1000 kg/m³.",
         "Sila F rovná sa dve celé päť desatín kilonewtonu, hustota ró rovná sa tisíc kilogramov na meter kubický."},
        {"Kyslík 4 l/min, pacient stabilizovaný.", "Kyslík štyri litre za minútu, pacient stabilizovaný."},
        {"Pieseň je v 4/4 takte, refrén v 3/4 takte.",
         "Pieseň je v štvorštvrťovom takte, refrén v trojštvrťovom takte."},
        {"Sloha v 6/8 takte strieda 2/4 takt.", "Sloha v šesťosminovom takte strieda dvojštvrťový takt."},
        {"Náklad zaberá 13,6 LDM, ADR trieda 3, UN 1203.",
         "Náklad zaberá trinásť celých šesť desatín ložného metra, ADR trieda tri, UN jeden dva nula tri."},
        {"Formát obrazu 2,39:1, projekcia 1.85:1.",
         "Formát obrazu dve celé tridsaťdeväť stotín ku jednej, projekcia jedna celá osemdesiatpäť stotín ku jednej."},
        // chord symbols and a guitar fingering
        {"Akordy Cmaj7, Am/G a F♯m, refrén C, G, Am a F.",
         "Akordy cé maj sedem, á mol s basom gé a fis mol, refrén C, G, Am a F."},
        {"Akord Dm7♭5 hraj ako x32010, potom D/F♯ a Gsus4.",
         "Akord dé mol sedem so zmenšenou kvintou hraj ako iks tri dva nula jeden nula, potom dé s basom fis a gé sus "
         "štyri."},
        {"Varianta A/B na papieri A4, tóny C a E.", "Varianta A/B na papieri A štyri, tóny C a E."},
        // tea per water and a locomotive's number
        {"Čaj 3 g/200 ml, 3–4 min.", "Čaj tri gramy na dvesto mililitrov, tri až štyri minúty."},
        {"Lokomotíva 754 001-5 jazdila od roku 1971.",
         "Lokomotíva sedemsto päťdesiatštyri nula nula jeden pomlčka päť jazdila od roku tisíc deväťsto "
         "sedemdesiatjeden."},
        // a model railway's scale after its gauge, no clock
        {"Makety H0 1:87 a TT, 1:87, vlak o 1:30.",
         "Makety H nula jedna ku osemdesiatim siedmim a TT, jedna ku osemdesiatim siedmim, vlak o jednej tridsať."},
        // a tempo by its quarter note
        {"Tempo ♩ = 120, v 4/4 takte.", "Tempo štvrťová nota rovná sa sto dvadsať, v štvorštvrťovom takte."},
        // a star's right ascension and declination, a launch's clock
        {"Hviezda RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "Hviezda RA päť hodín tridsaťpäť minút sedemnásť sekúnd, Dec mínus päť stupňov dvadsaťtri minút dvadsaťosem "
         "sekúnd."},
        {"Dec +41° 16′ 09″", "Dec plus štyridsaťjeden stupňov šestnásť minút deväť sekúnd"},
        {"Oddelenie v T+00:02:30, štart v T−01:10:00.",
         "Oddelenie v T plus dve minúty tridsať sekúnd, štart v T mínus jedna hodina desať minút."},
        // a capacitor's rating and its voltage, two mains frequencies, a heading with its leading zero
        {"Elektrolyt 4,7 µF/25 V a 100 nF/50 V, sieť 230 V, 50/60 Hz.",
         "Elektrolyt štyri celé sedem desatín mikrofaradu, dvadsaťpäť voltov a sto nanofaradov, päťdesiat voltov, "
         "sieť dvesto tridsať voltov, päťdesiat alebo šesťdesiat hertzov."},
        {"Kurz 090°, vietor 240° 15 kt.", "Kurz deväťdesiat stupňov, vietor dvesto štyridsať stupňov pätnásť uzlov."},
        // a watch's seconds a day
        {"Presnosť ±2 s/deň, odchýlka 5 s za deň.",
         "Presnosť plus-mínus dve sekundy za deň, odchýlka päť sekúnd za deň."},
        // a wort's degrees Plato
        {"Extrakt 12 °P, mladina 2 °P.", "Extrakt dvanásť stupňov Plata, mladina dva stupne Plata."},
        // a range of angles with its sign twice, a standing wave ratio
        {"Svahy 30°–35°, lano 60 m.", "Svahy tridsať až tridsaťpäť stupňov, lano šesťdesiat metrov."},
        {"PSV 1:1,5, ČSV 1:1.2.", "PSV jeden ku jedna celá päť desatín, ČSV jeden ku jedna celá dve desatiny."},
        {"SWR 1:3 na anténe.", "SWR jeden ku trom na anténe."},
    };
    // Slashes make up many of the late rows. "3/4 takte" is one adjective, "trojštvrťovom",
    // declined with its noun; "1/250 s" is an ordinary fraction of a second; "18/20 bodov" is a
    // mark, "z dvadsiatich"; "230 V/16 A" is two ratings with a comma; and "50/34" after "Kľuky"
    // has no word for the slash. A colon may follow a ratio with a decimal in it, so "1.85:1" ends
    // in "ku jednej" and is neither a time nor a score.
    check(cases, "sk");
}

}  // namespace
