// Whole Finnish texts through the C interface: the worked examples of every reading class,
// texts that keep their words, a news paragraph, and threads meeting the grammar at once.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A leading zero decides between a number and its digits: 5 is a cardinal, but 05 and 007 are said
// digit by digit, zeros included. A full stop after a lone number makes an ordinal, so 3. is
// kolmas. The lone forms with a colon are ordinals too, 1:ksi being ensimmäiseksi and 3:lla
// kolmannella, while the endings in the running texts inflect a cardinal: 7:ään is seitsemään.
TEST(FiSentences, NumbersAndOrdinals) {
    // In a compound number the ending reaches each part: 2020:n is kahdentuhannenkahdenkymmenen,
    // with thousands and tens both in the genitive. An exponent is spoken as a product, so 3.2e5
    // becomes kolme pilkku kaksi kertaa kymmenen potenssiin viisi, and 1e-3 says miinus before its
    // exponent. The subtractions use the minus sign U+2212 and not a hyphen, and read alike with
    // blanks and without. HJK:lle has an ending but no number and stays as written.
    const std::pair<const char *, const char *> cases[] = {
        {"5", "viisi"},
        {"-5", "miinus viisi"},
        {"007", "nolla nolla seitsemän"},
        {"05", "nolla viisi"},
        {"2345", "kaksituhattakolmesataaneljäkymmentäviisi"},
        {"3.", "kolmas"},
        {"21-st", "kahdeskymmenesensimmäinen"},
        {"2:nen", "toinen"},
        {"3. luokka", "kolmas luokka"},
        {"1:ksi", "ensimmäiseksi"},
        {"3:lla", "kolmannella"},
        // A case ending after a colon puts a number of any size in that case.
        {"Hän sai 48 paikkaa 200:sta, 2020:n lopussa 100:lla ja nousi 12:een.",
         "Hän sai neljäkymmentäkahdeksan paikkaa kahdestasadasta, kahdentuhannenkahdenkymmenen lopussa sadalla ja "
         "nousi kahteentoista."},
        {"1000:sta 7:ään, HJK:lle", "tuhannesta seitsemään, HJK:lle"},
        {"1. sija ja 2. palkinto", "ensimmäinen sija ja toinen palkinto"},
        {"3,14", "kolme pilkku yksi neljä"},
        {"1,5 milj. euroa", "yksi pilkku viisi miljoonaa euroa"},
        {"½", "puoli"},
        {"1½", "yksi ja puoli"},
        {"x^2", "x toiseen"},
        {"2 + 2", "kaksi plus kaksi"},
        {"√2 ja √16 = 4", "neliöjuuri kahdesta ja neliöjuuri kuudestatoista on yhtä kuin neljä"},
        {"π ≈ 3,14 ja a ≠ b.", "pii noin kolme pilkku yksi neljä ja a erisuuri kuin b."},
        {"Vesi H2O, H₂O ja ioni Fe³⁺.", "Vesi H kaksi O, H kaksi O ja ioni Fe kolme plus."},
        {"Laske 10 − 3 ja 8−2.", "Laske kymmenen miinus kolme ja kahdeksan miinus kaksi."},
        {"Pitoisuus 1e-3 mol, luku 3.2e5 ja 6E23.",
         "Pitoisuus yksi kertaa kymmenen potenssiin miinus kolme mol, luku kolme pilkku kaksi kertaa kymmenen "
         "potenssiin viisi ja kuusi kertaa kymmenen potenssiin kaksikymmentäkolme."},
        {"3:4", "kolme kaksoispiste neljä"},
        {"25:30", "kaksikymmentäviisi kaksoispiste kolmekymmentä"},
        {"AB-123-CD", "AB satakaksikymmentäkolme CD"},
        {"ABC123", "ABC satakaksikymmentäkolme"},
        {"COVID-19 ja CO2", "COVID yhdeksäntoista ja C O kaksi"},
        {"1990s", "tuhatyhdeksänsataayhdeksänkymmentäluku"},
        {"Luku XII", "Luku kaksitoista"},
        {"Kaarle XIV", "Kaarle neljästoista"},
        {"XII. vuosisadalla", "kahdennellatoista vuosisadalla"},
        {"XXI vuosisata", "kaksikymmentäensimmäinen vuosisata"},
        // A number joined to a word makes one compound.
        {"Alle 18-vuotiaat asuvat 3-kerroksisessa talossa.",
         "Alle kahdeksantoistavuotiaat asuvat kolmekerroksisessa talossa."},
    };
    // The word beside a Roman numeral gives it its form: Luku XII is the cardinal kaksitoista,
    // Kaarle XIV the ordinal neljästoista, and XII. vuosisadalla an ordinal in the noun's
    // adessive, kahdennellatoista. FiClassify.TextForms checks the same three at function level,
    // where they are ORDINAL_PHRASE readings. The helper gets the table and the language tag fi,
    // so a new rule needs a new row and no new code.
    textnorm_test::check(cases, "fi");
}

// Digits grouped by blanks, no-break spaces or full stops read as the cardinal of their
// value: never digit by digit, as a telephone number or as a decimal.
TEST(FiSentences, ScoresRunningDown) {
    // Two joined numbers can be a score, a range or a ratio, and the words around them decide. 3-0
    // after voitti and 2:1 after Tulos oli are two bare cardinals. In HJK voitti 2–3 mitalia a
    // counted noun follows, so the pair becomes a range, kahdesta kolmeen, in spite of the verb.
    // After Suhde the first number stays and the second goes into the illative: 1:100 is yksi
    // sataan.
    const std::pair<const char *, const char *> cases[] = {
        {"Suomi voitti 3-0.", "Suomi voitti kolme nolla."},
        {"Ottelu päättyi 2–1 jatkoajalla.", "Ottelu päättyi kaksi yksi jatkoajalla."},
        {"Tulos oli 2:1.", "Tulos oli kaksi yksi."},
        {"Peli päättyi 1-1.", "Peli päättyi yksi yksi."},
        // After a verb of the result a rising pair is a score too, but not before what it counts.
        {"HJK hävisi Interille 0–2.", "HJK hävisi Interille nolla kaksi."},
        {"Ilves voitti maalein 1–3 vieraissa.", "Ilves voitti maalein yksi kolme vieraissa."},
        {"HJK voitti 2–3 mitalia.", "HJK voitti kahdesta kolmeen mitalia."},
        {"Suhde 1:100.", "Suhde yksi sataan."},
        {"Noin 5-10 henkeä.", "Noin viidestä kymmeneen henkeä."},
        // A range that runs up reads from the first count to the second.
        {"Avoinna ma–pe 9–17, sivut 12–150.",
         "Avoinna maanantaista perjantaihin yhdeksästä seitsemääntoista, sivut kahdestatoista sataanviiteenkymmeneen."},
        // Counts grouped by blanks are no years.
        {"Palkka 3 500–4 000 euroa kuukaudessa, vuosina 1990–2000.",
         "Palkka kolmestatuhannestaviidestäsadasta neljääntuhanteen euroa kuukaudessa, vuosina "
         "tuhatyhdeksänsataayhdeksänkymmentä kaksituhatta."},
        {"Hinta 3 500-4 000 euroa, 2 000-3 000 asukasta; soita 09-123 4567.",
         "Hinta kolmestatuhannestaviidestäsadasta neljääntuhanteen euroa, kahdestatuhannesta kolmeentuhanteen "
         "asukasta; soita nolla yhdeksän yksi kaksi kolme neljä viisi kuusi seitsemän."},
        // A short day before a date or its hours is in the essive.
        {"Kokous pidetään ke 12.6.2024, avoinna ma–pe 9–17, la 10–14, ottelu su klo 15.",
         "Kokous pidetään keskiviikkona kahdentenatoista kesäkuuta kaksituhattakaksikymmentäneljä, avoinna "
         "maanantaista "
         "perjantaihin yhdeksästä seitsemääntoista, lauantaina kymmenestä neljääntoista, ottelu sunnuntaina kello "
         "viisitoista."},
        {"Ke-su suljettu, maa-pe", "keskiviikosta sunnuntaihin suljettu, maa-pe"},
        {"Elokuva on 16+, ei C++", "Elokuva on kuusitoista plus, ei C++"},
        {"Latauksia 10 000+ ja arvioita 100+.", "Latauksia kymmenentuhatta plus ja arvioita sata plus."},
        {"Matsi 1v1 tai 5v5, ei 1v05", "Matsi yksi vastaan yksi tai viisi vastaan viisi, ei 1v05"},
        {"Lotto 7/40 tai Eurojackpot 5/50",
         "Lotto seitsemän neljästäkymmenestä tai Eurojackpot viisi viidestäkymmenestä"},
        {"Portti B12, kone A320, ei X05", "Portti B kaksitoista, kone A kolmesataakaksikymmentä, ei X05"},
        {"Matka-aika 2h 15m, sitten 1 h 1 min ja 15 m kävelyä",
         "Matka-aika kaksi tuntia viisitoista minuuttia, sitten yksi tunti yksi minuutti ja viisitoista metriä "
         "kävelyä"},
        // After a number "v." counts years and "kk" months; before one "v." is vuonna.
        {"Lapsi 1 v. ja 2 kk, lapsille 3–6 v., sopimus 5 v. ajaksi; syntyi v. 1990.",
         "Lapsi yksi vuosi ja kaksi kuukautta, lapsille kolmesta kuuteen vuotta, sopimus viisi vuotta ajaksi; syntyi "
         "vuonna tuhatyhdeksänsataayhdeksänkymmentä."},
        // Hours and minutes with an hour unit are a duration; a clock time without it stays.
        {"Juoksin 1:30 h, hän 2:05 h ja 1:00 h; klo 9:30 hän tuli.",
         "Juoksin yksi tunti kolmekymmentä minuuttia, hän kaksi tuntia viisi minuuttia ja yksi tunti; kello yhdeksän "
         "kolmekymmentä hän tuli."},
        {"Tänään S01E05, huomenna s3e10", "Tänään kausi yksi jakso viisi, huomenna kausi kolme jakso kymmenen"},
    };
    // Grouping blanks belong to the number inside a range as well: 3 500–4 000 runs from 3500 to
    // 4000 and isn't four numbers, while 09-123 4567 after soita is said digit by digit. A leading
    // zero keeps 1v05 and X05 as written, although 1v1, B12 and A320 are read. The letter m
    // depends on its neighbour: in 2h 15m it is minutes, in 15 m kävelyä metres.
    textnorm_test::check(cases, "fi");
}

// s. is a page before a number; after one it is no page.
TEST(FiSentences, PageAbbreviationBeforeANumber) {
    // The side on which the number stands decides: s. 15 becomes sivu viisitoista, while 10,5 s
    // becomes sekuntia. The second row has a numeral earlier in the sentence, and Luku IV must not
    // turn the page after alkaa into seconds.
    const std::pair<const char *, const char *> cases[] = {
        {"Katso s. 15.", "Katso sivu viisitoista."},
        {"Luku IV alkaa s. 15.", "Luku neljä alkaa sivu viisitoista."},
        {"Aika oli 10,5 s.", "Aika oli kymmenen pilkku viisi sekuntia."},
        {"Hän juoksi 100 m ajassa 10,5 s. ja voitti.",
         "Hän juoksi sata metriä ajassa kymmenen pilkku viisi sekuntia. ja voitti."},
    };
    // Another table in this file adds a further meaning: in (s. 1865, k. 1957) the same
    // abbreviation is syntynyt, and after ks. in that row it is sivu again. A change to the page
    // rule has to hold there too.
    textnorm_test::check(cases, "fi");
}

// Three digits after a separator make thousands, whether a blank, a no-break space or a full stop
// divides them: 1.000 is tuhat and 5.500.000 five and a half million. Millions and above are
// separate words, while the thousands and what follows them form one: 1 234 567 is miljoona and
// then a single long word. A lone thousand or million is said without yksi.
TEST(FiSentences, GroupedThousands) {
    // The no-break space is written as the bytes C2 A0, and the literal is broken right after it.
    // A hex escape takes in all hex digits that follow, so the zeros of 12 000 would otherwise
    // become part of the escape. The groups of 040 123 4567 look like thousands too, but with its
    // leading zero the number is read digit by digit, also after Puh.
    const std::pair<const char *, const char *> cases[] = {
        {"1 234 567", "miljoona kaksisataakolmekymmentäneljätuhattaviisisataakuusikymmentäseitsemän"},
        {"1 000 000", "miljoona"},
        {"12\xC2\xA0"
         "000 työntekijää",
         "kaksitoistatuhatta työntekijää"},
        {"1.000", "tuhat"},
        {"5.500.000", "viisi miljoonaa viisisataatuhatta"},
        {"Hinta nousi 1.250 euroon.", "Hinta nousi tuhatkaksisataaviisikymmentä euroon."},
        // A number grouped by blanks agrees with the noun after it.
        {"Hinta nousi 1 250 euroon, yli 12\xC2\xA0"
         "000 asukkaan kaupungissa ja 1 200 metrissä.",
         "Hinta nousi tuhanteenkahteensataanviiteenkymmeneen euroon, yli kahdentoistatuhannen asukkaan kaupungissa ja "
         "tuhannessakahdessasadassa metrissä."},
        {"Kaupunki kasvoi 90 000 asukkaasta 100 000 asukkaaseen, 5 000 asukkaalla.",
         "Kaupunki kasvoi yhdeksästäkymmenestätuhannesta asukkaasta sataantuhanteen asukkaaseen, viidellätuhannella "
         "asukkaalla."},
        {"1.000 km", "tuhat kilometriä"},
        {"Jos x ≠ 0", "Jos x erisuuri kuin nolla"},
        {"Matkaa on 1 mi ja 26,2 mi", "Matkaa on yksi maili ja kaksikymmentäkuusi pilkku kaksi mailia"},
        {"Hinta oli 5 000 €.", "Hinta oli viisituhatta euroa."},
        {"Väkiluku on 5 500 000.", "Väkiluku on viisi miljoonaa viisisataatuhatta."},
        {"Velka on 3.500.000.000.000 €.", "Velka on kolme biljoonaa viisisataa miljardia euroa."},
        {"999 999 999 999",
         "yhdeksänsataayhdeksänkymmentäyhdeksän miljardia yhdeksänsataayhdeksänkymmentäyhdeksän miljoonaa "
         "yhdeksänsataayhdeksänkymmentäyhdeksäntuhattayhdeksänsataayhdeksänkymmentäyhdeksän"},
        {"040 123 4567", "nolla neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän"},
        {"Puh. 040 123 4567, puh. 09 123 4567",
         "puhelin nolla neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän, puhelin nolla yhdeksän yksi kaksi "
         "kolme neljä viisi kuusi seitsemän"},
    };
    // Before a noun in a local case or the genitive a grouped number changes in each of its parts:
    // 1 250 euroon gives tuhanteenkahteensataanviiteenkymmeneen, and 5 000 asukkaalla gives
    // viidellätuhannella. Before a unit sign it stays in its basic form and the unit takes the
    // partitive, as in tuhat kilometriä and viisituhatta euroa. After one the unit is in the
    // nominative, yksi maili.
    textnorm_test::check(cases, "fi");
}

// The day of a date is an ordinal whose case depends on the verb. On its own 15.3.2020 begins with
// viidestoista, and so does a day after on, but after alkaa the third is kolmantena and after
// päättyy the fifteenth is viidentenätoista. A date written year first is turned round: 2023-05-07
// is spoken with the day, then the month, then the year.
TEST(FiSentences, DatesAndClockTimes) {
    // The same digits can be a clock time or a race time, and a word nearby decides: 1:23 is one
    // minute twenty-three seconds after ajassa, but yksi kaksikymmentäkolme after Kello on. A
    // fraction settles it without such a word: 0:58,3 is 58,3 seconds, and the zero minutes aren't
    // said. 24:01 has no reading at all and keeps its digits, unlike 24:00.
    const std::pair<const char *, const char *> cases[] = {
        {"2023-05-07", "seitsemäs toukokuuta kaksituhattakaksikymmentäkolme"},
        {"15.3.2020", "viidestoista maaliskuuta kaksituhattakaksikymmentä"},
        {"15/3/2020", "viidestoista maaliskuuta kaksituhattakaksikymmentä"},
        {"25. joulukuuta", "kaksikymmentäviides joulukuuta"},
        // An abbreviated month after a day; its point also ends the sentence. Without a day it stays.
        {"Näyttely alkaa 3. syysk. 2023 ja päättyy 15. tammik.",
         "Näyttely alkaa kolmantena syyskuuta kaksituhattakaksikymmentäkolme ja päättyy viidentenätoista tammikuuta."},
        {"Tammik. 2024 oli kylmä.", "Tammik. kaksituhattakaksikymmentäneljä oli kylmä."},
        {"Tapahtuma on 24.12. klo 18.", "Tapahtuma on kahdeskymmenesneljäs joulukuuta kello kahdeksantoista."},
        {"500 eKr.", "viisisataa ennen ajanlaskun alkua."},
        {"1980-luku", "tuhatyhdeksänsataakahdeksankymmentäluku"},
        {"Se tapahtui 1990-luvulla.", "Se tapahtui tuhatyhdeksänsataayhdeksänkymmentäluvulla."},
        {"Talo on 1800-luvulta, remontti 1900-luvulla.",
         "Talo on tuhatkahdeksansataaluvulta, remontti tuhatyhdeksänsataaluvulla."},
        {"1990–1995", "tuhatyhdeksänsataayhdeksänkymmentä tuhatyhdeksänsataayhdeksänkymmentäviisi"},
        {"12:30", "kaksitoista kolmekymmentä"},
        {"0:00", "nolla nolla"},
        // 24:00 ends the day.
        {"Kauppa on auki klo 9.00–24.00, ovet sulkeutuvat 24:00.",
         "Kauppa on auki kello yhdeksästä kahteenkymmeneenneljään, ovet sulkeutuvat kaksikymmentäneljä nolla nolla."},
        {"24:01", "24:01"},
        // A race time with its hundredths.
        {"Voittoaika oli 1:23,45 ja toinen 2:01,05.",
         "Voittoaika oli yksi minuutti kaksikymmentäkolme pilkku neljä viisi sekuntia ja toinen kaksi minuuttia yksi "
         "pilkku nolla viisi sekuntia."},
        {"Kamera 50 MP ja 1 MP; hän voitti +0:45 erolla.",
         "Kamera viisikymmentä megapikseliä ja yksi megapikseli; hän voitti plus neljäkymmentäviisi sekuntia erolla."},
        {"Voittaja juoksi 2:08:35.2 ja toinen 1:02:03,4.",
         "Voittaja juoksi kaksi tuntia kahdeksan minuuttia kolmekymmentäviisi pilkku kaksi sekuntia ja toinen yksi "
         "tunti "
         "kaksi minuuttia kolme pilkku neljä sekuntia."},
        {"0:58,3", "viisikymmentäkahdeksan pilkku kolme sekuntia"},
        // One without a fraction only after its word or a verb of racing; else a clock time.
        {"Hän juoksi ajassa 1:23.", "Hän juoksi ajassa yksi minuutti kaksikymmentäkolme sekuntia."},
        {"Hän ui 2:01 ja hiihti ajalla 3:00.", "Hän ui kaksi minuuttia yksi sekunti ja hiihti ajalla kolme minuuttia."},
        {"Kello on 1:23.", "Kello on yksi kaksikymmentäkolme."},
        // Hours, minutes and seconds after aikaan or ajassa, a part of zero unread; after kello a time.
        {"Hän juoksi maratonin aikaan 2.45.30.",
         "Hän juoksi maratonin aikaan kaksi tuntia neljäkymmentäviisi minuuttia kolmekymmentä sekuntia."},
        {"Hän voitti 50 km:n hiihdon ajassa 2.05.12,3 ja toinen aikaan 2.05.00,25.",
         "Hän voitti viidenkymmenen kilometrin hiihdon ajassa kaksi tuntia viisi minuuttia kaksitoista pilkku kolme "
         "sekuntia ja toinen aikaan kaksi tuntia viisi minuuttia nolla pilkku kaksi viisi sekuntia."},
        {"Voittaja ajassa 1:05:00, toinen aikaan 2.00.01 ja kello 2.45.30.",
         "Voittaja ajassa yksi tunti viisi minuuttia, toinen aikaan kaksi tuntia yksi sekunti ja kello kaksi "
         "neljäkymmentäviisi kolmekymmentä."},
        // With colons and one digit of hours no word is needed; two digits may tell the time.
        {"Hän juoksi 2:08:35, kello 1:30:00 ja 12:30:15.",
         "Hän juoksi kaksi tuntia kahdeksan minuuttia kolmekymmentäviisi sekuntia, kello yksi kolmekymmentä nolla "
         "nolla "
         "ja kaksitoista kolmekymmentä viisitoista."},
        // Seconds after a colon take their tenths; with points the same shape may be a date or a version.
        {"Se tapahtui klo 12:30:15,5 ja klo 09:05:03,25 eilen.",
         "Se tapahtui kello kaksitoista kolmekymmentä viisitoista pilkku viisi ja kello yhdeksän nolla viisi kolme "
         "pilkku kaksi viisi eilen."},
        {"Päivä 12.03.15,5 ja versio 1.20.15,5", "Päivä 12.03.15,5 ja versio 1.20.15,5"},
        {"Hiihdon voittaja 27:43,35 min, toinen 0:58,3 min.",
         "Hiihdon voittaja kaksikymmentäseitsemän minuuttia neljäkymmentäkolme pilkku kolme viisi sekuntia, toinen "
         "viisikymmentäkahdeksan pilkku kolme sekuntia."},
        {"7.05", "seitsemän nolla viisi"},
        {"14:30:05", "neljätoista kolmekymmentä nolla viisi"},
        {"9:00-17:00", "yhdeksästä seitsemääntoista"},
        // Opening hours read from the first time to the second.
        {"Auki klo 8.00–16.00, la 10.30–14.00.",
         "Auki kello kahdeksasta kuuteentoista, la kymmenestä kolmestakymmenestä neljääntoista."},
        {"Tie on suljettu klo 22–06, vartija paikalla klo 09-17.",
         "Tie on suljettu kello kahdestakymmenestäkahdesta kuuteen, vartija paikalla kello yhdeksästä "
         "seitsemääntoista."},
        // A short day at the start of the sentence keeps its capital.
        {"La 10–14 avoinna, su klo 12 suljettu. Ke 12.6. kokous.",
         "Lauantaina kymmenestä neljääntoista avoinna, sunnuntaina kello kaksitoista suljettu. Keskiviikkona "
         "kahdentenatoista kesäkuuta kokous."},
        {"10.00 am", "kymmenen aamupäivällä"},
        {"7:00 PM", "seitsemän iltapäivällä"},
        {"8.15 EEST", "kahdeksan viisitoista EEST"},
        {"Juna lähtee 7:15 ja saapuu 10.45.",
         "Juna lähtee seitsemän viisitoista ja saapuu kymmenen neljäkymmentäviisi."},
    };
    // A part of zero is passed over in a race time: 2.00.01 is two hours one second and 1:05:00
    // one hour five minutes. When the seconds have a fraction, their zero is said, so 2.05.00,25
    // ends in nolla pilkku kaksi viisi sekuntia. The fraction itself goes digit by digit. In
    // opening hours a full hour loses its minutes, and 10.30–14.00 therefore ends in
    // neljääntoista; a leading zero is no obstacle, 22–06 ending in kuuteen.
    textnorm_test::check(cases, "fi");
}

// Two decimals of an amount are its cents: 1,50 € is yksi euro viisikymmentä senttiä, and with
// zero euros just the cents are said. After one the unit stands in the nominative, yksi prosentti,
// after other numbers in the partitive, viisi prosenttia. A case ending behind the sign changes
// number and unit together: 5 %:n is viiden prosentin, and a decimal changes on both sides of
// pilkku, as in kymmenestä pilkku viidestä.
TEST(FiSentences, MoneyAndMeasures) {
    // The sign may stand before or behind the amount, and the words come out in the same order: €5
    // and 5 € are both viisi euroa, and EUR -45,99 moves the minus to the front. Where numbers
    // stand on both sides of the sign, it belongs to just one of them: in 1 500 € 30 kertaa the
    // sign goes with the price, while in maksu € 30 it goes with the 30 after it.
    const std::pair<const char *, const char *> cases[] = {
        {"5 €", "viisi euroa"},
        {"€5", "viisi euroa"},
        // A percent sign with a case ending puts the number and prosentti in that case.
        {"Se on 5 %:n kasvu.", "Se on viiden prosentin kasvu."},
        {"Työttömyys laski 10,5 %:sta 8,2 %:iin.",
         "Työttömyys laski kymmenestä pilkku viidestä prosentista kahdeksaan pilkku kahteen prosenttiin."},
        // Three digits after the comma are a decimal's, no thousands.
        {"Osuus nousi 1,875 %:iin ja laski 2,125 %:sta; bensiini laski 1,899 euroon.",
         "Osuus nousi yhteen pilkku kahdeksaan seitsemään viiteen prosenttiin ja laski kahdesta pilkku yhdestä "
         "kahdesta "
         "viidestä prosentista; bensiini laski yhteen pilkku kahdeksaan yhdeksään yhdeksään euroon."},
        {"Kasvu jäi 2 %:lla.", "Kasvu jäi kahdella prosentilla."},
        // Percentage points.
        {"Nousu 1 %-yksikkö, lasku 2 %-yksikköä ja 0,5 %-yksikköä.",
         "Nousu yksi prosenttiyksikkö, lasku kaksi prosenttiyksikköä ja nolla pilkku viisi prosenttiyksikköä."},
        // So does a euro sign.
        {"3 500 €:n palkka nousi 100 €:lla 50 €:sta 20 €:oon.",
         "kolmentuhannenviidensadan euron palkka nousi sadalla eurolla viidestäkymmenestä eurosta kahteenkymmeneen "
         "euroon."},
        // So do degrees Celsius, and each sign in the inessive.
        {"Paista 180 °C:ssa, jäähdytä 20 °C:een ja pidä 4 °C:n lämmössä, 2,5 %:ssa tai 5 €:ssa.",
         "Paista sadassakahdeksassakymmenessä celsiusasteessa, jäähdytä kahteenkymmeneen celsiusasteeseen ja pidä "
         "neljän celsiusasteen lämmössä, kahdessa pilkku viidessä prosentissa tai viidessä eurossa."},
        {"Lämpö 180 °C, uuni 180 °C:ssa.",
         "Lämpö satakahdeksankymmentä celsiusastetta, uuni sadassakahdeksassakymmenessä celsiusasteessa."},
        // The spoons of a recipe.
        {"Lisää 2 rkl sokeria ja 1 tl suolaa.",
         "Lisää kaksi ruokalusikallista sokeria ja yksi teelusikallinen suolaa."},
        // A part of a unit takes the unit's partitive.
        {"Lisää 1/2 dl sokeria, 1 1/2 dl maitoa ja 1/4 tl suolaa.",
         "Lisää puoli desilitraa sokeria, yksi ja puoli desilitraa maitoa ja yksi neljäsosa teelusikallista suolaa."},
        {"Tilaa 2 kpl, 1 kpl riittää.", "Tilaa kaksi kappaletta, yksi kappale riittää."},
        {"1 €", "yksi euro"},
        {"1,50 €", "yksi euro viisikymmentä senttiä"},
        {"Summa 1 500,00 € 30 päivän kuluessa, hinta 1 500 € 30 kertaa, maksu € 30.",
         "Summa tuhatviisisataa euroa kolmenkymmenen päivän kuluessa, hinta tuhatviisisataa euroa kolmekymmentä "
         "kertaa, maksu kolmekymmentä euroa."},
        {"EUR -45,99 korttiosto", "miinus neljäkymmentäviisi euroa yhdeksänkymmentäyhdeksän senttiä korttiosto"},
        // Two decimals before the currency's name are its cents; one decimal stays a decimal.
        {"Hinta on 12,50 euroa, ennen 1 234,56 euroa.",
         "Hinta on kaksitoista euroa viisikymmentä senttiä, ennen tuhatkaksisataakolmekymmentäneljä euroa "
         "viisikymmentäkuusi senttiä."},
        {"Kahvi maksaa 2,5 euroa, tee 0,99 dollaria.",
         "Kahvi maksaa kaksi pilkku viisi euroa, tee yhdeksänkymmentäyhdeksän senttiä."},
        {"0,50 €", "viisikymmentä senttiä"},
        // A whole price may end in ",-".
        {"Hinta 10,- €, nyt 1 990,– €.", "Hinta kymmenen euroa, nyt tuhatyhdeksänsataayhdeksänkymmentä euroa."},
        {"Paita 1,- €, € 5,-", "Paita yksi euro, viisi euroa"},
        {"Nyt vain 19,-! (1 990,–)", "Nyt vain yhdeksäntoista euroa! (tuhatyhdeksänsataayhdeksänkymmentä euroa)"},
        {"CHF 5", "viisi Sveitsin frangia"},
        {"10-20 €", "kymmenestä kahteenkymmeneen euroa"},
        {"-5 €/kk", "miinus viisi euroa kuukaudessa"},
        {"(5 €)", "(viisi euroa)"},
        {"Rs. 500", "viisisataa rupiaa"},
        {"5k €", "viisituhatta euroa"},
        {"50¢", "viisikymmentä senttiä"},
        {"Postimerkki 1 snt, sähkö 12,5 snt/kWh.",
         "Postimerkki yksi sentti, sähkö kaksitoista pilkku viisi senttiä kilowattitunnilta."},
        {"5 kg", "viisi kilogrammaa"},
        {"1 kg", "yksi kilogramma"},
        {"5-10 kg", "viidestä kymmeneen kilogrammaa"},
        {"5 km/h", "viisi kilometriä tunnissa"},
        {"-5 °C", "miinus viisi celsiusastetta"},
        // A kelvin needs heat or cold near it; a case ending after a colon stays.
        {"Näyte jäähdytettiin 300 K:een, lämpötilassa 77 K ja 1 K.",
         "Näyte jäähdytettiin kolmesataa K:een, lämpötilassa seitsemänkymmentäseitsemän kelviniä ja yksi kelvin."},
        {"~5 km", "noin viisi kilometriä"},
        {"Matkaa on n. 20 km.", "Matkaa on noin kaksikymmentä kilometriä."},
        {"1 %", "yksi prosentti"},
        {"5 %", "viisi prosenttia"},
        {"5%", "viisi prosenttia"},
        {"10-15 %", "kymmenestä viiteentoista prosenttia"},
        {"Lämpötila on 20–25 °C ja matka 100–250 km.",
         "Lämpötila on kahdestakymmenestä kahteenkymmeneenviiteen celsiusastetta ja matka sadasta "
         "kahteensataanviiteenkymmeneen kilometriä."},
        // The ends of a range keep their signs, also between dots.
        {"Lämpötila on -3...+4 astetta, päivällä -3–4 °C ja yöllä -5…-1 °C.",
         "Lämpötila on miinus kolmesta plus neljään astetta, päivällä miinus kolmesta neljään celsiusastetta ja yöllä "
         "miinus viidestä miinus yhteen celsiusastetta."},
        {"Sää: -1,5...+2,5 °C, +1...+5 astetta.",
         "Sää: miinus yhdestä pilkku viidestä plus kahteen pilkku viiteen celsiusastetta, plus yhdestä plus viiteen "
         "astetta."},
        {"Huomenna -3-4 astetta.", "Huomenna miinus kolmesta neljään astetta."},
        {"Matka 5 – 10 km, pelto 5 ha ja 2,5 – 3 kg.",
         "Matka viidestä kymmeneen kilometriä, pelto viisi hehtaaria ja kahdesta pilkku viidestä kolmeen kilogrammaa."},
        // Dots between unsigned numbers stay as written.
        {"Luvut 1...3 ja odota... 3 sekuntia", "Luvut 1...3 ja odota... kolme sekuntia"},
        {"Se on 10 km², 3 cm³ ja 50 m².",
         "Se on kymmenen neliökilometriä, kolme kuutiosenttimetriä ja viisikymmentä neliömetriä."},
        {"Matka kestää 2 h 15 min.", "Matka kestää kaksi tuntia viisitoista minuuttia."},
        {"Kiihtyvyys 9,81 m/s², pitoisuus 0,1 mol/l ja yhteys 100 Mbit/s.",
         "Kiihtyvyys yhdeksän pilkku kahdeksan yksi metriä sekunnissa toiseen, pitoisuus nolla pilkku yksi moolia "
         "litrassa ja yhteys sata megabittiä sekunnissa."},
        {"Virhekoodi 0x80070005.", "Virhekoodi nolla x kahdeksan nolla nolla seitsemän nolla nolla nolla viisi."},
        // A plus sign or a sign of comparison before a number.
        {"Huomenna +5 °C ja yöllä -3 °C.", "Huomenna plus viisi celsiusastetta ja yöllä miinus kolme celsiusastetta."},
        {"≈ 3 m, < 10 henkeä, > 20 astetta, ≤ 5 ja ≥ 18 vuotta",
         "noin kolme metriä, alle kymmenen henkeä, yli kaksikymmentä astetta, enintään viisi ja vähintään "
         "kahdeksantoista vuotta"},
        {"C++ ja a < b", "C++ ja a < b"},
        {"+358 40 123 4567", "plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän"},
        {"Soita +358 40 123 4567.",
         "Soita plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän."},
        {"Soita +358401234567. Nyt",
         "Soita plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä viisi kuusi seitsemän. Nyt"},
    };
    // A hyphen can be a minus or a range: in -3-4 astetta the first is miinus and the second joins
    // the ends, miinus kolmesta neljään. The signs < and > become alle and yli before a number,
    // but between letters, as in a < b, they stay. A telephone number says plus and then its
    // digits, whether grouped or not, and the full stop after it still ends the sentence.
    textnorm_test::check(cases, "fi");
}

// A slash beside a year or a long number writes a law number or a span of years; between
// small numbers it divides.
TEST(FiSentences, SlashCodesAndDivisions) {
    // 6/2 and 15/8 are divisions with the divisor in the adessive, jaettuna kahdella and jaettuna
    // kahdeksalla. 3/4, where the first number is the smaller, is a fraction instead: kolme
    // neljäsosaa. The rows with a year say kautta and leave both numbers as cardinals in their
    // basic form.
    const std::pair<const char *, const char *> cases[] = {
        {"Laki 123/2021 tulee voimaan.",
         "Laki satakaksikymmentäkolme kautta kaksituhattakaksikymmentäyksi tulee voimaan."},
        {"Tilikaudella 2023/24 liikevaihto kasvoi.",
         "Tilikaudella kaksituhattakaksikymmentäkolme kautta kaksikymmentäneljä liikevaihto kasvoi."},
        {"Dnro 12/2021", "Dnro kaksitoista kautta kaksituhattakaksikymmentäyksi"},
        {"6/2", "kuusi jaettuna kahdella"},
        {"3/4", "kolme neljäsosaa"},
        {"Tempo ♩ = 120.", "Tempo neljäsosanuotti yhtä kuin satakaksikymmentä."},
        {"15/8", "viisitoista jaettuna kahdeksalla"},
    };
    // The short year in 2023/24 is read as written, kaksikymmentäneljä, and isn't completed. Dnro
    // 12/2021 is the closest call, since 12 could also be a month; kautta is expected all the
    // same, whereas 08/2027 after käyttöpäivä in another table is elokuu
    // kaksituhattakaksikymmentäseitsemän.
    textnorm_test::check(cases, "fi");
}

// A word before a long run of digits decides how it is said. After Asiakasnumero 123456789 goes
// digit by digit, and so does 1234-5678 after tilausnumero, without its hyphen, yet asiakasnumero
// 123 is an ordinary cardinal. A hyphen between counts makes a range, 3500-4000 euroa, while
// 1939-1945 after vuodet is two cardinals side by side. 03/25 after Kortti is a month and a short
// year, not a fraction.
TEST(FiSentences, ShoppingCarsAndTitles) {
    // Some signs are counted or unfolded into words. ★★★★☆ has four filled stars among five, so it
    // is neljä tähteä viidestä, and 2h+kk+s becomes a list of rooms with a comma and a final ja.
    // Units per unit have forms of their own: l/100km ends in sadalla kilometrillä, l/m² in
    // neliömetrille. In 7–6(5), 6–3 the pairs are scores, while 45–67 behind 12(3) is a range in
    // the elative and illative.
    const std::pair<const char *, const char *> cases[] = {
        // " after a number is inch, but not where it closes a quote.
        {"Uusi 55\" televisio, hän sanoi \"5\" ja lähti",
         "Uusi viisikymmentäviisi tuumaa televisio, hän sanoi \"viisi\" ja lähti"},
        {"Sanoi \"hinta 5,5\" ja lähti.", "Sanoi \"hinta viisi pilkku viisi\" ja lähti."},
        {"Moottori antaa 150 hv ja 250 Nm.",
         "Moottori antaa sataviisikymmentä hevosvoimaa ja kaksisataaviisikymmentä newtonmetriä."},
        {"Kerrostalo, 3. krs", "Kerrostalo, kolmas kerros"},
        {"Näyttö 27″, tuotanto 3 MWh ja akku 1 MWh.",
         "Näyttö kaksikymmentäseitsemän tuumaa, tuotanto kolme megawattituntia ja akku yksi megawattitunti."},
        {"Näyttö 15,6\" ja 13,3″.", "Näyttö viisitoista pilkku kuusi tuumaa ja kolmetoista pilkku kolme tuumaa."},
        {"Palkka 3500-4000 euroa, 500-1000 henkeä, vuodet 1939-1945.",
         "Palkka kolmestatuhannestaviidestäsadasta neljääntuhanteen euroa, viidestäsadasta tuhanteen henkeä, vuodet "
         "tuhatyhdeksänsataakolmekymmentäyhdeksän tuhatyhdeksänsataaneljäkymmentäviisi."},
        {"Kulutus 5,5 l/100km.", "Kulutus viisi pilkku viisi litraa sadalla kilometrillä."},
        {"Kastele 5 l/m².", "Kastele viisi litraa neliömetrille."},
        {"Kulutus 16,8 kWh/100 km, linko 3000 rpm.",
         "Kulutus kuusitoista pilkku kahdeksan kilowattituntia sadalla kilometrillä, linko kolmetuhatta kierrosta "
         "minuutissa."},
        {"Asiakasnumero 123456789, tilausnumero: 1234-5678, asiakasnumero 123.",
         "Asiakasnumero yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän, tilausnumero: yksi kaksi "
         "kolme neljä viisi kuusi seitsemän kahdeksan, asiakasnumero satakaksikymmentäkolme."},
        {"Kappale 5 (feat. Drake)", "Kappale viisi (featuring Drake)"},
        {"Kortti 03/25, seuraava 09/27.",
         "Kortti maaliskuu kaksikymmentäviisi, seuraava syyskuu kaksikymmentäseitsemän."},
        {"Loma 5 pv, noin 2 vko, 3 pv:n ajan ja 2 vko:n päästä.",
         "Loma viisi päivää, noin kaksi viikkoa, kolmen päivän ajan ja kahden viikon päästä."},
        {"ma–pe 6.00–0.30, la/su 8–23",
         "maanantaista perjantaihin kuudesta nollaan kolmeenkymmeneen, lauantai ja sunnuntai kahdeksasta "
         "kahteenkymmeneenkolmeen"},
        {"Sirunumero 246098100123456.",
         "Sirunumero kaksi neljä kuusi nolla yhdeksän kahdeksan yksi nolla nolla yksi kaksi kolme neljä viisi kuusi."},
        {"Keskus oli 38,2° N, 142,4° E.",
         "Keskus oli kolmekymmentäkahdeksan pilkku kaksi astetta pohjoista leveyttä, sataneljäkymmentäkaksi pilkku "
         "neljä astetta itäistä pituutta."},
        {"Hän voitti 7–6(5), 6–3; ks. Aikakauskirja 12(3), 45–67.",
         "Hän voitti seitsemän kuusi(viisi), kuusi kolme; katso Aikakauskirja kaksitoista(kolme), "
         "neljästäkymmenestäviidestä kuuteenkymmeneenseitsemään."},
        // A title counts with its numeral; a king takes the ordinal, a lone X stays a letter and a
        // chapter counts to twelve only.
        {"Näin elokuvan Rocky IV ja pelaan GTA V, en Malcolm X, Kaarle XII tai Luku XIII",
         "Näin elokuvan Rocky neljä ja pelaan GTA viisi, en Malcolm X, Kaarle kahdestoista tai Luku XIII"},
        {"Johannes Paavali II, Charles III ja Henry VIII",
         "Johannes Paavali toinen, Charles kolmas ja Henry kahdeksas"},
        {"Arvio ★★★★☆, muuten ★☆☆☆☆", "Arvio neljä tähteä viidestä, muuten yksi tähti viidestä"},
        // The rooms of a flat, and a currency after a scale word.
        {"Myydään 2h+kk+s ja 3h+k, hinta 2,5 milj. €",
         "Myydään kaksi huonetta, keittokomero ja sauna ja kolme huonetta ja keittiö, hinta kaksi pilkku viisi "
         "miljoonaa "
         "euroa"},
        {"Tulos Q1/2026 ja H2/2025",
         "Tulos Q yksi kaksituhattakaksikymmentäkuusi ja H kaksi kaksituhattakaksikymmentäviisi"},
        // A pace per kilometre.
        {"Vauhti 5:20/km, lopussa 4:05 min/km ja 6 min/km",
         "Vauhti viisi kaksikymmentä kilometrillä, lopussa neljä nolla viisi kilometrillä ja kuusi minuuttia "
         "kilometrillä"},
        {"Vauhti 5.30 min/km, renkaat 205/55 R16 ja öljy 5W-30.",
         "Vauhti viisi kolmekymmentä kilometrillä, renkaat kaksisataaviisi viisikymmentäviisi R kuusitoista ja öljy "
         "viisi W kolmekymmentä."},
    };
    // In a pace written with a colon or a full stop, 5:20/km or 5.30 min/km, both numbers are said
    // bare and then kilometrillä, without the word for minutes. A pace of one whole number does
    // name them: 6 min/km is kuusi minuuttia kilometrillä. The slash in 205/55 R16 and the hyphen
    // in 5W-30 are left unsaid, so these codes become neither a division nor a range.
    textnorm_test::check(cases, "fi");
}

// How much is spelled depends on the address. With www or https the whole of it goes letter by
// letter, including the final f i, while an e-mail address says its last label as a word, piste
// fi. Version numbers say piste between their parts, as in v2.1, iOS 14.2 and versio 1.2024, where
// an ordinary decimal would say pilkku.
TEST(FiSentences, ElectronicFormsAndWhitelist) {
    // The full stop of an abbreviation needs care, since it may end the sentence as well. In
    // Omenat jne. ovat hyviä a lowercase word follows and the point disappears with the
    // abbreviation; before Sitten and at the end of a text it is kept. Inside a bracket, sis. alv)
    // has no point after alv and none is added. The sign № is read the same with a blank and
    // without.
    const std::pair<const char *, const char *> cases[] = {
        {"www.yle.fi", "w w w piste y l e piste f i"},
        // A full stop after an address ends the sentence.
        {"Katso www.yle.fi.", "Katso w w w piste y l e piste f i."},
        {"Mene https://yle.fi/uutiset.",
         "Mene h t t p s kaksoispiste kauttaviiva kauttaviiva y l e piste f i kauttaviiva u u t i s e t."},
        {"info@yle.fi", "i n f o miuku mauku y l e piste fi"},
        {"v2.1", "versio kaksi piste yksi"},
        {"Päivitä iOS 14.2 nyt.", "Päivitä iOS neljätoista piste kaksi nyt."},
        {"Asenna versio 1.2024 nyt.", "Asenna versio yksi piste kaksituhattakaksikymmentäneljä nyt."},
        {"klo 12", "kello kaksitoista"},
        {"esim. talo", "esimerkiksi talo"},
        {"Esim. omenat, päärynät jne.", "esimerkiksi omenat, päärynät ja niin edelleen."},
        // The point of an abbreviation that closes a list also ends its sentence.
        {"Ostimme omenoita ym. Sitten lähdimme.", "Ostimme omenoita ynnä muuta. Sitten lähdimme."},
        {"Omenat jne. ovat hyviä.", "Omenat ja niin edelleen ovat hyviä."},
        {"Hinta 1 299 € sis. alv.", "Hinta tuhatkaksisataayhdeksänkymmentäyhdeksän euroa sisältäen arvonlisäveron."},
        {"Hinnat (sis. alv) ovat voimassa.", "Hinnat (sisältäen arvonlisäveron) ovat voimassa."},
        // After a number mm. is millimetres.
        {"Mm. presidentti puhui, vrt. reikä on 5 mm.",
         "muun muassa presidentti puhui, vertaa reikä on viisi millimetriä."},
        {"nro 5", "numero viisi"},
        {"Chanel № 5 ja talo №12", "Chanel numero viisi ja talo numero kaksitoista"},
        {"© 2020", "tekijänoikeus kaksituhattakaksikymmentä"},
    };
    // The abbreviation mm. has two readings that meet in one row: Mm. at the start is muun muassa,
    // while 5 mm. is millimetres and its point closes the sentence. An expansion at the start of a
    // sentence comes out in lower case, as esimerkiksi and muun muassa show, so the expected side
    // must not be given a capital there.
    textnorm_test::check(cases, "fi");
}

// A number before a noun in the genitive takes the genitive too.
TEST(FiSentences, NumbersBeforeAGenitive) {
    // The number looks ahead to the noun: 5 minuutin gives viiden minuutin because the noun is a
    // genitive, while 5 minuuttia keeps viisi. Parts of a compound change together, 120 sivun
    // being sadankahdenkymmenen sivun, but the toista of the teens stays as it is: 16 joukkueen is
    // kuudentoista joukkueen. In 0,5 %:n even the zero is inflected, nollan pilkku viiden.
    const std::pair<const char *, const char *> cases[] = {
        {"Palaan 5 minuutin kuluttua.", "Palaan viiden minuutin kuluttua."},
        {"1 tunnin ja 25 kilometrin päässä", "yhden tunnin ja kahdenkymmenenviiden kilometrin päässä"},
        {"120 sivun kirja ja 11 vuoden tauko", "sadankahdenkymmenen sivun kirja ja yhdentoista vuoden tauko"},
        {"HJK sai 2 maalin johdon ja 3 pisteen voiton 16 joukkueen sarjassa.",
         "HJK sai kahden maalin johdon ja kolmen pisteen voiton kuudentoista joukkueen sarjassa."},
        {"3 huoneen asunto 1000 asukkaan kylässä, 5 tähden hotelli",
         "kolmen huoneen asunto tuhannen asukkaan kylässä, viiden tähden hotelli"},
        // A decimal takes the genitive in each of its numbers.
        {"1,5 tunnin elokuva, 2,5 km:n päässä ja 0,5 %:n korotus, 2,5 %:lla",
         "yhden pilkku viiden tunnin elokuva, kahden pilkku viiden kilometrin päässä ja nollan pilkku viiden prosentin "
         "korotus, kahdella pilkku viidellä prosentilla"},
        {"1,5 tuntia", "yksi pilkku viisi tuntia"},
        // A sign stays before the genitive, and a number joined by ja or tai agrees with the noun too.
        {"Lämpötila on -3 ja +4 asteen välillä, -5 asteen pakkanen, 5 tai 6 hengen huone.",
         "Lämpötila on miinus kolmen ja plus neljän asteen välillä, miinus viiden asteen pakkanen, viiden tai kuuden "
         "hengen huone."},
        {"3 ja 4 astetta, -5 astetta", "kolme ja neljä astetta, miinus viisi astetta"},
        {"5 minuuttia ja 2 kertaa", "viisi minuuttia ja kaksi kertaa"},
        {"2 maalia ja 3 pistettä", "kaksi maalia ja kolme pistettä"},
        {"5 km:n päässä 2 l:n pullo ja 25 °C:n lämpö",
         "viiden kilometrin päässä kahden litran pullo ja kahdenkymmenenviiden celsiusasteen lämpö"},
        {"11 kW:n moottori, 2 kWh:n akku, 10 min:n tauko ja 2 kk:n ikäinen",
         "yhdentoista kilowatin moottori, kahden kilowattitunnin akku, kymmenen minuutin tauko ja kahden kuukauden "
         "ikäinen"},
        {"pH laski 7,4:stä 7,2:een.", "pH laski seitsemästä pilkku neljästä seitsemään pilkku kahteen."},
    };
    // A unit sign with an ending after a colon works like a noun in that case: 11 kW:n is
    // yhdentoista kilowatin and 25 °C:n is kahdenkymmenenviiden celsiusasteen. The rows with the
    // partitive are the counterweight: 3 ja 4 astetta and 2 maalia ja 3 pistettä must keep their
    // basic forms although ja joins the numbers. The pH row has no noun to look at; the endings
    // stand on the numbers, and 7,4:stä changes on both sides of pilkku.
    textnorm_test::check(cases, "fi");
}

// An ordinal takes the case of the noun after it.
TEST(FiSentences, OrdinalsAgreeWithTheirNoun) {
    // The noun's ending chooses the case of the ordinal: 3. kerroksessa is kolmannessa, 5.
    // luokalla viidennellä, 2. maaliin toiseen. In a compound ordinal the parts change together,
    // so 45. minuutilla becomes neljännelläkymmenennelläviidennellä and 101. kerralla
    // sadannellaensimmäisellä. The full stop is what makes the ordinal: pelattiin 5 erää stays
    // viisi. A numeral after näytös and a number after kohtaus are cardinals as well.
    const std::pair<const char *, const char *> cases[] = {
        {"Asun 3. kerroksessa.", "Asun kolmannessa kerroksessa."},
        {"5. luokalla ja 1. sijalla", "viidennellä luokalla ja ensimmäisellä sijalla"},
        {"12. päivänä ja 21. sijan", "kahdentenatoista päivänä ja kahdennenkymmenennenensimmäisen sijan"},
        {"3. kerros", "kolmas kerros"},
        // Rounds, periods and years too; a cardinal before them stays.
        {"Hän voitti 2. kierroksella, maali tuli 1. erässä ja 2. puoliajalla.",
         "Hän voitti toisella kierroksella, maali tuli ensimmäisessä erässä ja toisella puoliajalla."},
        {"Hän oli 3. vuonna 3. kauden jälkeen, pelattiin 5 erää.",
         "Hän oli kolmantena vuonna kolmannen kauden jälkeen, pelattiin viisi erää."},
        {"Maali syntyi 45. minuutilla, 90. minuutin maali ratkaisi ja 3. kerralla onnistui; peli kesti 90 minuuttia.",
         "Maali syntyi neljännelläkymmenennelläviidennellä minuutilla, yhdeksännenkymmenennen minuutin maali ratkaisi "
         "ja kolmannella kerralla onnistui; peli kesti yhdeksänkymmentä minuuttia."},
        {"101. kerta ja 125. sijalla",
         "sadasensimmäinen kerta ja sadannellakahdennellakymmenennelläviidennellä sijalla"},
        {"näytös II, kohtaus 3", "näytös kaksi, kohtaus kolme"},
        // A teen's genitive, with the nominative kolmastoista; a cardinal before the genitive stays.
        {"Olen 2. vuorossa, saan 13. kuukauden palkan 3 kuukauden päästä; 13. päivä ja 3. vuoro.",
         "Olen toisessa vuorossa, saan kolmannentoista kuukauden palkan kolmen kuukauden päästä; kolmastoista päivä "
         "ja kolmas vuoro."},
        // An ordinal before any noun in a local case, the translative or the illative takes that case.
        {"Juoksija tuli 2. maaliin, 21. talosta lähti 3. junalla ja 7. asunnossa asui 101. kerralla 3. kerroksessa.",
         "Juoksija tuli toiseen maaliin, kahdennestakymmenennestäensimmäisestä talosta lähti kolmannella junalla ja "
         "seitsemännessä asunnossa asui sadannellaensimmäisellä kerralla kolmannessa kerroksessa."},
        {"Nousi 1. luokkaan, 3. toukokuuta, 12.3. kello 9.",
         "Nousi ensimmäiseen luokkaan, kolmas toukokuuta, kahdestoista maaliskuuta kello yhdeksän."},
        // A tyre's load index and speed letter, no volt.
        {"Renkaat 205/55 R16 91V.",
         "Renkaat kaksisataaviisi viisikymmentäviisi R kuusitoista yhdeksänkymmentäyksi Vee."},
    };
    // One row sets 13. kuukauden palkan beside 3 kuukauden päästä: both nouns are genitives, and
    // just the full stop separates the ordinal kolmannentoista from the cardinal kolmen. The date
    // rule has to win over the noun rule: 3. toukokuuta stays kolmas, not inflected to match a
    // noun, and 12.3. before kello is a day and a month.
    textnorm_test::check(cases, "fi");
}

// The sections, subsections and chapters of a law are ordinals.
TEST(FiSentences, SectionsOfALaw) {
    // In a law the ordinal needs no full stop: 21 luvun is kahdennenkymmenennenensimmäisen luvun
    // and 2 momentin is toisen momentin, both in the case of the word after them. The sign §
    // changes with its side. Behind the number it follows an ordinal, ensimmäinen pykälä; before
    // the number it is followed by a cardinal, pykälä viisi.
    const std::pair<const char *, const char *> cases[] = {
        {"rikoslain 21 luvun 1 §", "rikoslain kahdennenkymmenennenensimmäisen luvun ensimmäinen pykälä"},
        {"12 §:n 2 momentin 3 kohta", "kahdennentoista pykälän toisen momentin kolmas kohta"},
        {"§ 5", "pykälä viisi"},
        {"Ks. taulukko 5, § 4.2.", "katso taulukko viisi, pykälä neljä piste kaksi."},
        {"Kierrosaika 1:32.456.", "Kierrosaika yksi minuutti kolmekymmentäkaksi pilkku neljä viisi kuusi sekuntia."},
    };
    // The last rows test full stops between digits. § 4.2 is a section number and says piste, with
    // the sentence's own full stop kept after it. In 1:32.456 the three digits after the point are
    // a fraction of the seconds and not thousands, so they are said one by one after pilkku.
    textnorm_test::check(cases, "fi");
}

// A slash is said in different ways depending on what it joins. 120/80 mmHg has per between its
// numbers, 90/min ends in minuutissa, and a price takes the ablative, minuutilta, yöltä or
// vuorokaudelta. 24/7 is two cardinals with nothing between them, and mg/kg ends in kiloa kohden.
// The unit after the slash alone doesn't settle the form: min is minuutissa for a pulse but
// minuutilta for euros.
TEST(FiSentences, MedicineReferencesAddressesAndHandles) {
    // The Sibelius row holds both meanings of s. side by side: syntynyt before 1865 inside the
    // bracket and sivu before 120 after ks. The letter x means times, so 2 x 500 mg is kaksi
    // kertaa viisisataa milligrammaa, but 1x illalla is the single word kerran. A letter behind a
    // number that is no unit is kept as written, as in 12a and 5B.
    const std::pair<const char *, const char *> cases[] = {
        {"Verenpaine 120/80 mmHg ja syke 72 bpm.",
         "Verenpaine satakaksikymmentä per kahdeksankymmentä elohopeamillimetriä ja syke seitsemänkymmentäkaksi "
         "lyöntiä minuutissa."},
        {"Syke 90/min, hengitys 24/min ja 10 €/min.",
         "Syke yhdeksänkymmentä minuutissa, hengitys kaksikymmentäneljä minuutissa ja kymmenen euroa minuutilta."},
        {"Annos 0,5 mg/kg", "Annos nolla pilkku viisi milligrammaa kiloa kohden"},
        {"Ota 1-0-1 tabletti, 1-1-1-1 tippaa", "Ota yksi nolla yksi tabletti, yksi yksi yksi yksi tippaa"},
        {"Päivystys on auki 24/7.", "Päivystys on auki kaksikymmentäneljä seitsemän."},
        {"USA:ssa 60 mph", "USA:ssa kuusikymmentä mailia tunnissa"},
        {"Huone 3 yötä, 120 €/yö tai 45 €/vrk",
         "Huone kolme yötä, satakaksikymmentä euroa yöltä tai neljäkymmentäviisi euroa vuorokaudelta"},
        {"2 x päivässä, 1x illalla, 2 x 500 mg",
         "kaksi kertaa päivässä, kerran illalla, kaksi kertaa viisisataa milligrammaa"},
        {"Ks. ss. 12 ja §§ 3, ts. lopussa", "katso sivut kaksitoista ja pykälät kolme, toisin sanoen lopussa"},
        {"Mannerheimintie 12a, luokka 5B", "Mannerheimintie kaksitoista a, luokka viisi B"},
        {"paavi Benedictus XVI", "paavi Benedictus kuudestoista"},
        {"Henrik VIII:lla ja Ludvig XIV:stä", "Henrik kahdeksannella ja Ludvig neljännestätoista"},
        {"Sibelius (s. 1865, k. 1957), ks. s. 120",
         "Sibelius (syntynyt tuhatkahdeksansataakuusikymmentäviisi, kuollut tuhatyhdeksänsataaviisikymmentäseitsemän), "
         "katso sivu satakaksikymmentä"},
        {"Seuraa @matti_virtanen ja #loma!", "Seuraa miuku mauku matti alaviiva virtanen ja hashtag loma!"},
        // a count written short
        {"Minulla on 5k seuraajaa, videolla 1,2M katselukertaa ja 1k tykkäystä, kanavalla 2M!",
         "Minulla on viisituhatta seuraajaa, videolla yksi pilkku kaksi miljoonaa katselukertaa ja tuhat tykkäystä, "
         "kanavalla kaksi miljoonaa!"},
        {"Kirjoita C# nyt", "Kirjoita C# nyt"},
    };
    // A Roman numeral can carry an ending too: VIII:lla is the ordinal kahdeksannella and XIV:stä
    // is neljännestätoista. Short counts multiply out: 5k is viisituhatta, 1,2M keeps its decimal
    // and adds miljoonaa, and 1k is plain tuhat without yksi. The sign # is hashtag before a word
    // but stays in C#, where it follows a letter.
    textnorm_test::check(cases, "fi");
}

// Forms no reader accepts keep their text.
TEST(FiSentences, EventsLivesAndAviation) {
    // When a word such as mennessä asks for a case, the day of a full date changes and the month
    // and year stay: 15.5.2025 mennessä is viidenteentoista toukokuuta
    // kaksituhattakaksikymmentäviisi. Without a day the month changes instead, 05/2025 asti being
    // toukokuuhun, and 123/2021 asti, whose first number is no month, keeps its kautta. Days that
    // share a month, as in 1.–3.6., name it once, while 1.6.–31.8. names both.
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month before their full stop and a lowercase word are no product's version.
        {"Ilmoittautumiset 12.5. mennessä, Tule 14.6. klo 19, Päivitä iOS 14.2 nyt",
         "Ilmoittautumiset kahdenteentoista toukokuuta mennessä, Tule neljästoista kesäkuuta kello yhdeksäntoista, "
         "Päivitä iOS neljätoista piste kaksi nyt"},
        {"Klo 18 alkaen", "kello kahdeksantoista alkaen"},
        {"Anna Virtanen, o.s. Korhonen, synt. 1950",
         "Anna Virtanen, omaa sukua Korhonen, syntynyt "
         "tuhatyhdeksänsataaviisikymmentä"},
        {"Halti 1 324 m mpy, Inv.nro 12",
         "Halti tuhatkolmesataakaksikymmentäneljä metriä merenpinnan yläpuolella, "
         "inventaarionumero kaksitoista"},
        {"12 mpk, 15 kn, 35 000 ft",
         "kaksitoista meripeninkulmaa, viisitoista solmua, kolmekymmentäviisituhatta jalkaa"},
        {"16 asukasta/km²", "kuusitoista asukasta neliökilometrillä"},
        // A coordinate and its direction; one degree or minute takes the nominative.
        {"60°10′N 24°04′E, 1°01′N, 30° kallistus",
         "kuusikymmentä astetta kymmenen minuuttia pohjoista kaksikymmentäneljä astetta neljä minuuttia itää, yksi "
         "aste yksi minuutti pohjoista, kolmekymmentä astetta kallistus"},
        // Degrees with their minutes make an angle without a direction too.
        {"Kulma 12°34′56″ tai 45°30′.",
         "Kulma kaksitoista astetta kolmekymmentäneljä minuuttia viisikymmentäkuusi sekuntia tai neljäkymmentäviisi "
         "astetta kolmekymmentä minuuttia."},
        // A range of days before the month: the first in the elative, the last in the illative.
        {"1.–3.6. järjestetään, 12.–14. kesäkuuta juhlitaan",
         "ensimmäisestä kolmanteen kesäkuuta järjestetään, kahdennestatoista neljänteentoista kesäkuuta juhlitaan"},
        {"Avoinna 1.6.–31.8. joka päivä.",
         "Avoinna ensimmäisestä kesäkuuta kolmanteenkymmenenteenensimmäiseen elokuuta joka päivä."},
        // A prime after a match's minute is the minute; after degrees it stays an angle's.
        {"Maali (67′), 45°30′ N.",
         "Maali (kuudeskymmenesseitsemäs minuutti), neljäkymmentäviisi astetta kolmekymmentä minuuttia pohjoista."},
        {"Maali 90'. Hän on 6' pitkä.", "Maali yhdeksäskymmenes minuutti. Hän on kuusi ' pitkä."},
        // A rating's star is named; a count of ratings in thousands; a fertilizer's ratio is no range.
        {"Arvio 4,7★ (1,2k arviota), 5 ★ ja ★★★★☆. Lannoite NPK 10-10-10, 7-14 päivää.",
         "Arvio neljä pilkku seitsemän tähteä (yksi pilkku kaksi tuhatta arviota), viisi tähteä ja neljä tähteä "
         "viidestä. Lannoite NPK kymmenen kymmenen kymmenen, seitsemästä neljääntoista päivää."},
        // A count of thousands after its plus is one number; a telephone number's groups stay digits.
        {"Sait +2 500 XP, soita +358 401 234 567.",
         "Sait plus kaksituhattaviisisataa XP, soita plus kolme viisi kahdeksan neljä nolla yksi kaksi kolme neljä "
         "viisi kuusi seitsemän."},
        // Units of a chemistry lesson.
        {"ΔH = −286 kJ/mol ja 100 nF.",
         "delta Hoo on yhtä kuin miinus kaksisataakahdeksankymmentäkuusi kilojoulea moolia kohti ja sata nanofaradia."},
        // At most and from before a number are words.
        {"Pysäköinti enint. 3 h, juomat alk. 2,80 €.",
         "Pysäköinti enintään kolme tuntia, juomat alkaen kaksi euroa kahdeksankymmentä senttiä."},
        // A running time's mark is its minutes; a quoted title's number stays a number.
        {"Kesto: 135', elokuva 'Rocky 2' tänään.",
         "Kesto: satakolmekymmentäviisi minuuttia, elokuva 'Rocky kaksi ' tänään."},
        // A part's number reads character by character; sizes read without their slashes; Ø is the diameter.
        {"Osanumero 06L 115 562, koot S/M/L/XL, W32/L34, pora Ø 6 mm.",
         "Osanumero nolla kuusi Äl, yksi yksi viisi, viisi kuusi kaksi, koot S, M, L, XL, W kolmekymmentäkaksi L "
         "kolmekymmentäneljä, pora halkaisija kuusi millimetriä."},
        // A chip's and an item's number read digit by digit; a weight grouped by blanks stays a number.
        {"Siru 985 112 003 456 789, tuotenro 4006381333931; ruokaa 1 234 g.",
         "Siru yhdeksän kahdeksan viisi, yksi yksi kaksi, nolla nolla kolme, neljä viisi kuusi, seitsemän kahdeksan "
         "yhdeksän, tuotenro neljä nolla nolla kuusi kolme kahdeksan yksi kolme kolme kolme yhdeksän kolme yksi; "
         "ruokaa "
         "tuhatkaksisataakolmekymmentäneljä grammaa."},
        // A bare twelve-hour time reads its part of the day where its context shows a time.
        {"Alkaa klo 12 pm ET, säde 5 pm.", "Alkaa kello kaksitoista iltapäivällä ET, säde viisi pm."},
        // A rate per year is named.
        {"Merenpinta nousee 3,3 mm/v.", "Merenpinta nousee kolme pilkku kolme millimetriä vuodessa."},
        // A minus sign between terms is said.
        {"(a + b) − c", "(a plus b) miinus c"},
        {"Laskutuskausi 01.01.–31.03.2024, 01.–03.6.",
         "Laskutuskausi ensimmäisestä tammikuuta kolmanteenkymmenenteenensimmäiseen maaliskuuta "
         "kaksituhattakaksikymmentäneljä, ensimmäisestä kolmanteen kesäkuuta."},
        {"Jakso 1.1. – 31.3.2024.",
         "Jakso ensimmäisestä tammikuuta kolmanteenkymmenenteenensimmäiseen maaliskuuta "
         "kaksituhattakaksikymmentäneljä."},
        // A date's day takes the case that alkaen, lähtien, asti, saakka and mennessä ask.
        {"Hakemukset on jätettävä 15.5.2025 mennessä ja maksu 31.12. mennessä.",
         "Hakemukset on jätettävä viidenteentoista toukokuuta kaksituhattakaksikymmentäviisi mennessä ja maksu "
         "kolmanteenkymmenenteenensimmäiseen joulukuuta mennessä."},
        // So does a time after klo.
        {"Ilmoittaudu 15.5. klo 12 mennessä, auki 31.12. klo 18 asti, tule 14.6. klo 19 alkaen.",
         "Ilmoittaudu viidenteentoista toukokuuta kello kahteentoista mennessä, auki "
         "kolmanteenkymmenenteenensimmäiseen joulukuuta kello kahdeksaantoista asti, tule neljästoista kesäkuuta "
         "kello yhdeksäntoista alkaen."},
        {"Palauta klo 16 mennessä tai klo 12.30 mennessä, auki klo 18:00 asti.",
         "Palauta kello kuuteentoista mennessä tai kello kahteentoista kolmeenkymmeneen mennessä, auki kello "
         "kahdeksaantoista asti."},
        {"Laki on voimassa 1.1.2024 alkaen ja 15.3. lähtien 31.12. asti, 1.6.2025 saakka.",
         "Laki on voimassa ensimmäisestä tammikuuta kaksituhattakaksikymmentäneljä alkaen ja viidennestätoista "
         "maaliskuuta lähtien kolmanteenkymmenenteenensimmäiseen joulukuuta asti, ensimmäiseen kesäkuuta "
         "kaksituhattakaksikymmentäviisi saakka."},
        {"Voimassa 05/2025 asti, valmis 3/2026 mennessä.",
         "Voimassa toukokuuhun kaksituhattakaksikymmentäviisi asti, valmis maaliskuuhun "
         "kaksituhattakaksikymmentäkuusi mennessä."},
        {"laki 123/2021 asti", "laki satakaksikymmentäkolme kautta kaksituhattakaksikymmentäyksi asti"},
        {"Klo 9.10 alkaen ja 5 alkaen", "kello yhdeksän kymmenen alkaen ja viisi alkaen"},
        // A map's scale reads its second number in the illative; a score and a ratio stay.
        {"Mittakaava 1:25 000, ottelu 2:1, suhde 3:5",
         "Mittakaava yksi kahteenkymmeneenviiteentuhanteen, ottelu kaksi yksi, suhde kolme viiteen"},
        // A model's capitals and hyphen, and a time zone's sign.
        {"F-16, AK-47, UTC+2, UTC−5, COVID-19",
         "F kuusitoista, AK neljäkymmentäseitsemän, UTC plus kaksi, UTC miinus "
         "viisi, COVID yhdeksäntoista"},
        {"Niitä on 6,02 · 10²³ ja 3·10⁸.",
         "Niitä on kuusi pilkku nolla kaksi kertaa kymmenen potenssiin kaksikymmentäkolme ja kolme kertaa kymmenen "
         "potenssiin kahdeksan."},
    };
    // The colon has three uses near the end of the table: Mittakaava 1:25 000 and suhde 3:5 put
    // the second number in the illative, and ottelu 2:1 leaves both numbers alone. The hyphen in
    // F-16 is dropped, but the sign in UTC−5 is spoken as miinus. Raised digits after a ten are
    // its power, so 10²³ is kymmenen potenssiin kaksikymmentäkolme, and the raised dot before it
    // is kertaa.
    textnorm_test::check(cases, "fi");
}

// Prices per unit put the unit in the ablative, litralta or kilowattitunnilta, and two decimals
// are split into euros and cents: 1,89 €/l is one euro eighty-nine cents, and 0,32 €/kWh names the
// cents alone. With three or four decimals no split is made: 1,899 €/l is yksi pilkku kahdeksan
// yhdeksän yhdeksän euroa. Quantities other than money take other cases, 40 µg/m³ ending in
// kuutiometrissä and 128 g/km in kilometrillä.
TEST(FiSentences, PricesPerUnitAndLimits) {
    // Names that contain digits must not be taken for quantities. 95E10 has the shape of a number
    // with an exponent, like 6E23 in the first table, but after Bensiini it is
    // yhdeksänkymmentäviisi E kymmenen. PM2,5 keeps its decimal, and the plus signs of A+++ are
    // said one by one. CO₂ is read as C O kaksi, while NO₂:n with its ending stays as written.
    const std::pair<const char *, const char *> cases[] = {
        {"Sähkö maksaa 0,32 €/kWh ja bensiini 1,89 €/l.",
         "Sähkö maksaa kolmekymmentäkaksi senttiä kilowattitunnilta ja bensiini yksi euro kahdeksankymmentäyhdeksän "
         "senttiä litralta."},
        {"Sähkön hinta 0,1234 €/kWh, siirto 0,12 €/kWh, CO₂ 128 g/km.",
         "Sähkön hinta nolla pilkku yksi kaksi kolme neljä euroa kilowattitunnilta, siirto kaksitoista senttiä "
         "kilowattitunnilta, C O kaksi satakaksikymmentäkahdeksan grammaa kilometrillä."},
        {"Bensiini 95E10 maksaa 1,899 €/l, diesel 1,729 €/litra ja auto 12 345 €.",
         "Bensiini yhdeksänkymmentäviisi E kymmenen maksaa yksi pilkku kahdeksan yhdeksän yhdeksän euroa litralta, "
         "diesel yksi pilkku seitsemän kaksi yhdeksän euroa litralta ja auto "
         "kaksitoistatuhattakolmesataaneljäkymmentäviisi "
         "euroa."},
        {"NO₂:n raja-arvo on 40 µg/m³, nitraatin 5 mg/l.",
         "NO₂:n raja-arvo on neljäkymmentä mikrogrammaa kuutiometrissä, nitraatin viisi milligrammaa litrassa."},
        {"Pienhiukkaset (PM2,5) ja PM10 nousivat.", "Pienhiukkaset (PM kaksi pilkku viisi) ja PM kymmenen nousivat."},
        {"Energialuokka A+++, pesukone A++.", "Energialuokka A plus plus plus, pesukone A plus plus."},
        {"Työaika 40 h/vko, 1 h/vko", "Työaika neljäkymmentä tuntia viikossa, yksi tunti viikossa"},
        // A range of decimals before a unit, the first in the elative, the last in the illative.
        {"Lisää 1,5–2,5 kg ja 2–3,5 mm",
         "Lisää yhdestä pilkku viidestä kahteen pilkku viiteen kilogrammaa ja kahdesta kolmeen pilkku viiteen "
         "millimetriä"},
        {"95 % CI 1,2–3,4, arvot 1,5-2",
         "yhdeksänkymmentäviisi prosenttia CI yhdestä pilkku kahdesta kolmeen pilkku "
         "neljään, arvot yhdestä pilkku viidestä kahteen"},
    };
    // In a range both halves of a decimal take the case of their end: 1,5–2,5 kg is yhdestä pilkku
    // viidestä kahteen pilkku viiteen. A whole number at one end is fine, 2–3,5 mm, and so is a
    // range without a unit, 1,5-2. In 1 h/vko the hour is in the nominative after one, while 40
    // h/vko has tuntia.
    textnorm_test::check(cases, "fi");
}

// 3.10. can be the third of October or ten past three. Its second full stop speaks for the date,
// and klo or kello before it for the time. The first row has both in one sentence, so the word
// must act on the number beside it and leave the earlier one alone. The third reading, a decimal,
// isn't expected in any row here.
TEST(FiSentences, DayAndMonthBeforeTheSentenceGoesOn) {
    // At the end of a text one full stop does two jobs: it closes the date 10.12. and the
    // sentence. The expected side has a single point after joulukuuta, so the reading must take
    // the date whole and still leave a full stop behind. After klo the same point belongs to the
    // sentence alone, and 9.10. is kello yhdeksän kymmenen.
    const std::pair<const char *, const char *> cases[] = {
        // A day and a month with their point beat a clock time; after klo it stays one.
        {"Suljettu 3.10. koko päivän, auki klo 3.10 alkaen",
         "Suljettu kolmas lokakuuta koko päivän, auki kello kolme kymmenen alkaen"},
        // At the end of the text, with the sentence's point after the date's; after klo a time.
        {"Tulemme 14.6.", "Tulemme neljästoista kesäkuuta."},
        {"Eräpäivä on 10.12.", "Eräpäivä on kymmenes joulukuuta."},
        {"Tilaisuus alkaa klo 9.10.", "Tilaisuus alkaa kello yhdeksän kymmenen."},
        {"Juna lähtee kello 8.05.", "Juna lähtee kello kahdeksan nolla viisi."},
        // After kello and its verb a time too; without kello the day and the month stay.
        {"Kello on 9.05.", "Kello on yhdeksän nolla viisi."},
        {"Kello oli 14.10.", "Kello oli neljätoista kymmenen."},
        {"Hän on 9.10. kotona.", "Hän on yhdeksäs lokakuuta kotona."},
        {"Klo 0.00 alkaa uusi vuosi.", "kello nolla nolla alkaa uusi vuosi."},
    };
    // Kello on 9.05. and Hän on 9.10. share their shape and their verb, and it is kello that turns
    // the first into a time. Minutes below ten keep their zero, so 8.05 ends in nolla viisi. Klo
    // 0.00 is said with two zeros, the same short midnight that the clock reader gives for 0:00.
    textnorm_test::check(cases, "fi");
}

// 23A and 10A have the same shape, and the noun before them decides. After Paikka, istuin or
// Luokka the capital is a letter, after sulake the unit ampeeria. The last row has both meanings
// in one sentence, Paikka 23 A and virta on 12 A, so the choice has to be made for each number
// from the words next to it. The blank before the A makes no difference there.
TEST(FiSentences, SeatsAndFuses) {
    // In an address the staircase letter stands between two numbers that stay cardinals: 5 A 12 is
    // viisi A kaksitoista. The inflected street name in Mannerheimintiellä 12 A 5 must lead to the
    // same reading as the basic form. In 00500 the leading zeros are spoken too, which makes the
    // postal code five separate words.
    const std::pair<const char *, const char *> cases[] = {
        // A capital after a seat's number is its letter; after a fuse's it stays amperes.
        {"Paikka 23A, istuin 12C ja paikalla 5B, mutta sulake 10A ja 16A",
         "Paikka kaksikymmentäkolme A, istuin kaksitoista C ja paikalla viisi B, mutta sulake kymmenen ampeeria ja "
         "kuusitoista ampeeria"},
        // After a street name the capital is a staircase, also apart from its number.
        {"Osoite on Hämeentie 5 A 12, 00500 Helsinki, ennen Mannerheimintie 12 A.",
         "Osoite on Hämeentie viisi A kaksitoista, nolla nolla viisi nolla nolla Helsinki, ennen Mannerheimintie "
         "kaksitoista A."},
        {"Asun Mannerheimintiellä 12 A 5.", "Asun Mannerheimintiellä kaksitoista A viisi."},
        // A postal code is read digit by digit; a count before a name stays a number.
        {"Hämeenkatu 10 B 22, 33100 Tampere",
         "Hämeenkatu kymmenen B kaksikymmentäkaksi, kolme kolme yksi nolla nolla Tampere"},
        {"Hän osti 12345 Nokian osaketta.", "Hän osti kaksitoistatuhattakolmesataaneljäkymmentäviisi Nokian osaketta."},
        {"Luokka 9A ja luokalla 7A", "Luokka yhdeksän A ja luokalla seitsemän A"},
        {"Paikka 23 A, mutta virta on 12 A.", "Paikka kaksikymmentäkolme A, mutta virta on kaksitoista ampeeria."},
    };
    // 12345 Nokian osaketta has five digits and a capitalised word after them, just as 33100
    // Tampere has, yet it is a count and reads as one number. What differs is the text before: the
    // two postal codes follow a street, a number and a comma. A change to the postal code rule has
    // to keep both kinds of row.
    textnorm_test::check(cases, "fi");
}

// In 5! = 120 the mark is a factorial, and the number before it goes into the genitive, viiden
// kertoma. After the score in Voitimme 3:0! and the count in Top 10! it remains an exclamation. In
// 2 + 5!. the mark turns into a word while the full stop behind it is kept. n! kun n = 5 is read
// as well, but the capital in Plan B! kun B = 2 leaves the mark alone.
TEST(FiSentences, PlansRatingsDivisionsAndPacks) {
    // Codes and ratings stand beside amounts here. CVE-2023-4863 is read as two cardinals when it
    // stands free but keeps its text with an ending, CVE-2023-4863:n. The digits after EAN go one
    // by one. In a rating the scale takes the elative, 92/100 being yhdeksänkymmentäkaksi sadasta.
    // PM2,5:n shows its genitive in viiden, whereas PM10:n looks unchanged, because kymmenen is
    // its own genitive.
    const std::pair<const char *, const char *> cases[] = {
        {"Liittymässä on 10 Gt dataa, puhelut 0,09 €/min.",
         "Liittymässä on kymmenen gigatavua dataa, puhelut yhdeksän senttiä minuutilta."},
        {"Ping 12 ms, kuidulla 1 Gbit/s", "Ping kaksitoista millisekuntia, kuidulla yksi gigabitti sekunnissa"},
        // A rating is so many out of its scale; a divisor takes the adessive.
        {"Arvosana 4,5/5 ja 92/100", "Arvosana neljä pilkku viisi viidestä ja yhdeksänkymmentäkaksi sadasta"},
        {"CVSS 9.8/10 ja 4.5/5", "CVSS yhdeksän pilkku kahdeksan kymmenestä ja neljä pilkku viisi viidestä"},
        {"Päivitys korjaa CVE-2023-4863:n; palvelu kuuntelee porttia 8080/TCP.",
         "Päivitys korjaa CVE-2023-4863:n; palvelu kuuntelee porttia kahdeksantuhattakahdeksankymmentä TCP."},
        {"Päivitys korjaa haavoittuvuuden CVE-2023-4863.",
         "Päivitys korjaa haavoittuvuuden CVE kaksituhattakaksikymmentäkolme "
         "neljätuhattakahdeksansataakuusikymmentäkolme."},
        {"12 ÷ 4 = 3 ja 100 ÷ 25",
         "kaksitoista jaettuna neljällä on yhtä kuin kolme ja sata jaettuna "
         "kahdellakymmenelläviidellä"},
        // The number of a factorial is in the genitive.
        {"5! = 120 ja 3! = 6", "viiden kertoma on yhtä kuin satakaksikymmentä ja kolmen kertoma on yhtä kuin kuusi"},
        // At a sentence's end after a sign, and for a small letter given a value after it; after
        // a word, a score or a dash it stays an exclamation.
        {"Siis 2 + 5!. Ja 120 = 5!",
         "Siis kaksi plus viiden kertoma. Ja satakaksikymmentä on yhtä kuin viiden kertoma"},
        {"n! kun n = 5", "n kertoma kun n on yhtä kuin viisi"},
        {"Voitimme 3:0! Top 10! Voitimme 3 - 2!", "Voitimme kolme nolla! Top kymmenen! Voitimme kolme - kaksi!"},
        {"Plan B! kun B = 2", "Plan B! kun B on yhtä kuin kaksi"},
        {"EAN 4006381333931", "EAN neljä nolla nolla kuusi kolme kahdeksan yksi kolme kolme kolme yhdeksän kolme yksi"},
        {"Viim. käyttöpäivä 08/2027.", "Viim. käyttöpäivä elokuu kaksituhattakaksikymmentäseitsemän."},
        {"PM2,5:n ja PM10-pitoisuus", "PM kaksi pilkku viiden ja PM kymmenen pitoisuus"},
        {"PM10:n pitoisuus", "PM kymmenen pitoisuus"},
        {"Korko 1,5 % p.a. alkaen", "Korko yksi pilkku viisi prosenttia vuodessa alkaen"},
        {"5 mmol/l, 50 µL, 4 g/vrk ja 101,3 kPa",
         "viisi millimoolia litrassa, viisikymmentä mikrolitraa, neljä grammaa vuorokaudessa ja satayksi pilkku "
         "kolme kilopascalia"},
        {"Hemoglobiini 140 g/l, kreatiniini 80 µmol/l, ALAT 30 U/l.",
         "Hemoglobiini sataneljäkymmentä grammaa litrassa, kreatiniini kahdeksankymmentä mikromoolia litrassa, ALAT "
         "kolmekymmentä yksikköä litrassa."},
        {"4,7 kΩ, 100 µF, 10 N ja 1 eV",
         "neljä pilkku seitsemän kilo-ohmia, sata mikrofaradia, kymmenen newtonia ja "
         "yksi elektronivoltti"},
        // A power in raised digits, the times sign before it.
        {"Se on 6,022 × 10²³ ja 1,6 × 10⁻¹⁹ C.",
         "Se on kuusi pilkku nolla kaksi kaksi kertaa kymmenen potenssiin kaksikymmentäkolme ja yksi pilkku kuusi "
         "kertaa kymmenen potenssiin miinus yhdeksäntoista coulombia."},
        {"Luku 6,02e23 ja virhe 1,5e-8.",
         "Luku kuusi pilkku nolla kaksi kertaa kymmenen potenssiin kaksikymmentäkolme ja virhe yksi pilkku viisi "
         "kertaa kymmenen potenssiin miinus kahdeksan."},
        {"Ota 2× päivässä, raja-arvo on ∞.", "Ota kaksi kertaa päivässä, raja-arvo on ääretön."},
        // Amounts joined by signs between blanks.
        {"netto 100 € + alv 24 € = 124 €",
         "netto sata euroa plus alv kaksikymmentäneljä euroa on yhtä kuin satakaksikymmentäneljä euroa"},
        // A ratio after its word reads its second number in the illative.
        {"Laimennus 1:10, suhteessa 1:4, klo 1:10",
         "Laimennus yksi kymmeneen, suhteessa yksi neljään, kello yksi kymmenen"},
        {"Pienoismalli mittakaavassa 1:50, mittakaava 1:100.",
         "Pienoismalli mittakaavassa yksi viiteenkymmeneen, mittakaava yksi sataan."},
        // A range before a noun in the genitive takes the genitive.
        {"1 tabletti 4–6 tunnin välein, 2–3 päivän päästä",
         "yksi tabletti neljän kuuden tunnin välein, kahden kolmen "
         "päivän päästä"},
        {"Bussi 15 min välein, 10–15 min välein yöllä; paista 1,5 h ajan ja 10 min.",
         "Bussi viidentoista minuutin välein, kymmenen viidentoista minuutin välein yöllä; paista yhden pilkku viiden "
         "tunnin ajan ja kymmenen minuuttia."},
        {"Auto on ajettu 120 tkm, lepää 2 vrk ajan.",
         "Auto on ajettu satakaksikymmentä tuhatta kilometriä, lepää kahden vuorokauden ajan."},
        {"Pätee |x| = 3, a|b jää.", "Pätee itseisarvo x on yhtä kuin kolme, a|b jää."},
    };
    // Before a genitive a range gives up its elative and illative: 4–6 tunnin välein is neljän
    // kuuden tunnin, both numbers in the genitive. Short units follow suit before välein and ajan,
    // so 15 min välein is viidentoista minuutin, while the 10 min that ends the sentence is
    // minuuttia. A power reads the same from 6,02e23 as from raised digits. |x| is itseisarvo x,
    // but the single bar in a|b stays.
    textnorm_test::check(cases, "fi");
}

// Here the expected side repeats the input, since these texts must pass through unchanged. 25:00
// is no time of day and 1:2:3:4 has too many parts for one; in FiCandidates.SpansAndWeights their
// longest candidate is plain text. IX vuosisata has no reading either, although XII and XXI before
// the same word do. The two sentences with talo show that ordinary words and punctuation are left
// alone.
TEST(FiSentences, TextsThatKeepTheirWords) {
    // The row with A5k, k5 and 1,0M marks the limits of the short counts: 5k and 1,2M are read in
    // another table, but a letter in front of the digits, a k before them or a decimal of zero
    // leaves the text as it is.
    const std::pair<const char *, const char *> cases[] = {
        {"talo", "talo"},
        {"Talo on punainen.", "Talo on punainen."},
        {"25:00", "25:00"},
        {"1:2:3:4", "1:2:3:4"},
        {"IX vuosisata", "IX vuosisata"},
        {"A5k, k5 ja 1,0M", "A5k, k5 ja 1,0M"},
    };
    textnorm_test::check(cases, "fi");
}

// Used by both the paragraph test and the thread test. One text brings together a date, a decimal
// with a scale word, a percentage, grouped numbers, a price, a clock time, a measure and two kinds
// of address, so readings meet each other and ordinary punctuation. The marks right behind 3,4 %
// and 5 kg have to survive the reading before them.
constexpr const char * NEWS =
    "Helsingissä 15.3.2024 pidetyssä kokouksessa kerrottiin, että yhtiön liikevaihto kasvoi 2,5 miljardiin "
    "euroon eli 3,4 %. Yhtiöllä on 12 000 työntekijää ja 1 250 000 asiakasta. Osakkeen hinta nousi 1,50 € "
    "klo 14.30 alkaen. Kuljetus painaa 5 kg, ja tiedot löytyvät osoitteesta www.yle.fi tai info@yle.fi.";

// Has to change together with NEWS, as both tests compare the whole text. The first amount takes
// the case of the words after it, 2,5 miljardiin becoming kahteen pilkku viiteen, while 3,4 %
// stays in its basic form. 1 250 000 splits into miljoona and kaksisataaviisikymmentätuhatta. The
// web address ends in piste f i, the e-mail address in piste fi.
constexpr const char * NEWS_SPOKEN =
    "Helsingissä viidestoista maaliskuuta kaksituhattakaksikymmentäneljä pidetyssä kokouksessa kerrottiin, "
    "että yhtiön liikevaihto kasvoi kahteen pilkku viiteen miljardiin euroon eli kolme pilkku neljä prosenttia. "
    "Yhtiöllä on kaksitoistatuhatta työntekijää ja miljoona kaksisataaviisikymmentätuhatta asiakasta. Osakkeen "
    "hinta nousi yksi euro viisikymmentä senttiä kello neljätoista kolmekymmentä alkaen. Kuljetus painaa viisi "
    "kilogrammaa, ja tiedot löytyvät osoitteesta w w w piste y l e piste f i tai i n f o miuku mauku y l e "
    "piste fi.";

// Calls normalize with the text and the language alone, while the thread test uses the form that
// also takes a handle. Comparing the paragraph as a whole means that a lost comma or a doubled
// blank fails as surely as a wrong number.
TEST(FiSentences, NewsParagraph) {
    EXPECT_EQ(textnorm_test::normalize(NEWS, "fi"), NEWS_SPOKEN);
}

// Threads that meet the grammar and its tables on first use read alike.
TEST(FiSentences, ThreadsReadAlike) {
    // The second text adds forms that NEWS doesn't have: a numeral with an ending, US$, the sign ~
    // and a price range per hour. Its words aren't spelled out here; the threads are just held
    // against one another for it.
    const std::vector<std::string> texts = {NEWS, "Kaarle XII:n aikana 5 US$ oli ~5 € ja 10-20 €/h."};
    // One list per thread, all made before the first thread starts. A thread appends to its own
    // list, and the outer vector isn't resized while the threads run, so no lock is needed.
    std::vector<std::vector<std::string>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t) {
        // The counter t is captured by value because the loop goes on changing it while the
        // threads run. texts and results are taken by reference; both outlive the threads, which
        // are joined below.
        threads.emplace_back([&, t] {
            // Each thread makes its own handle, so no handle is shared. What the threads can still
            // have in common is state kept outside the handles, such as tables set up on first
            // use.
            const textnorm_test::Handle handle = textnorm_test::new_handle();
            // Five rounds over two texts leave ten results per thread, NEWS at the even positions
            // and the second text at the odd ones. The first round may find tables that aren't set
            // up yet, and the later ones show that the readings stay the same afterwards.
            for (int round = 0; round < 5; ++round) {
                for (const std::string & text : texts) {
                    results[t].push_back(textnorm_test::normalize(handle.get(), text, "fi"));
                }
            }
        });
    }
    for (std::thread & thread : threads) {
        // Joining comes before the results are read, because it makes the writes of the threads
        // visible to this one. A std::thread destroyed while still joinable would also end the
        // program through std::terminate.
        thread.join();
    }
    // Ties the comparison to known words. Without it four threads that went wrong in the same way
    // would still agree with each other. The front of the first list is NEWS from the first round.
    ASSERT_EQ(results[0].front(), NEWS_SPOKEN);
    for (const std::vector<std::string> & result : results) {
        // Compares all ten results at once and in order. The pass for the first thread compares
        // the list with itself; the other three do the work.
        EXPECT_EQ(result, results[0]);
    }
}

// Raised digits are powers inside an equation but not beside it: x² + y³ = z² is read in full,
// while m² and CO² in the same row keep their sign. The equals sign depends on what it joins.
// E=mc² and y=x³ have a power and are spoken, with or without blanks, whereas a=b stays as
// written. In mc² the letters are kept together, mc toiseen.
TEST(FiSentences, CarsPowersOpusesAndNightsBooked) {
    // In 0–100 km/h 6,5 s a range with its unit is followed at once by a second measure, and the
    // 6,5 must go with its own seconds. Where two numbers stand before a hyphenated word, the
    // second is joined to it: 18–65-vuotiaat ends in kuusikymmentäviisivuotiaat, and the first
    // number stays a separate word in its basic form. The 2 in klo 2 yöksi is an hour, so it keeps
    // kaksi where 2 yöksi after Varaa gives kahdeksi.
    const std::pair<const char *, const char *> cases[] = {
        {"0–100 km/h 6,5 s, kulutus 5,6 l/100 km.",
         "nollasta sataan kilometriä tunnissa kuusi pilkku viisi sekuntia, kulutus viisi pilkku kuusi litraa sadalla "
         "kilometrillä."},
        {"1 s ja 5 s sitten.", "yksi sekunti ja viisi sekuntia sitten."},
        {"x² + y³ = z², m² ja CO².", "x toiseen plus y kolmanteen on yhtä kuin z toiseen, m² ja CO²."},
        {"Kaava E=mc² eli E = mc², ja y=x³, mutta a=b.",
         "Kaava E on yhtä kuin mc toiseen eli E on yhtä kuin mc toiseen, ja y on yhtä kuin x kolmanteen, mutta a=b."},
        {"Sinfonia nro 5 op. 67. Op. 27",
         "Sinfonia numero viisi opus kuusikymmentäseitsemän. Opus kaksikymmentäseitsemän"},
        // a count before a span of time in the translative; before other nouns it stays
        {"Varaa 2 yöksi, 3 viikoksi tai 25 vuodeksi.",
         "Varaa kahdeksi yöksi, kolmeksi viikoksi tai kahdeksikymmeneksiviideksi vuodeksi."},
        {"Hinta 2 yöltä ja klo 2 yöksi.", "Hinta kaksi yöltä ja kello kaksi yöksi."},
        // two counts joined by an en dash before a word joined by a hyphen
        {"18–65-vuotiaat, 3–2-voitto ja 0–2-tappio.",
         "kahdeksantoista kuusikymmentäviisivuotiaat, kolme kaksivoitto ja nolla kaksitappio."},
        {"Voitto 2–1, 05-vuotias.", "Voitto kaksi yksi, 05-vuotias."},
        // after versio a number with one point is no decimal
        {"Versio 2.1 ja versio 3.2, hinta 2,1.",
         "Versio kaksi piste yksi ja versio kolme piste kaksi, hinta kaksi pilkku yksi."},
    };
    // The leading zero in 05-vuotias prevents the compound that 65-vuotiaat gets, and the word is
    // left as written. The last row shows both marks side by side: after versio 2.1 is kaksi piste
    // yksi, while hinta 2,1 is kaksi pilkku yksi.
    textnorm_test::check(cases, "fi");
}

// Sentences of a newspaper, a timetable, a recipe and a price list.
TEST(FiSentences, EverydayTexts) {
    // Numbers that follow one another have to be kept apart. In 2,5 % 1 250 euroon the percentage
    // ends before the grouped 1 250, which alone takes the illative of euroon. In 1–1 90 minuutin
    // jälkeen the score ends before a count in the genitive, and 40 min 180 asteessa is a duration
    // followed by a temperature in the inessive. Several shapes come back with other numbers,
    // since each number inflects in its own way.
    const std::pair<const char *, const char *> cases[] = {
        {"Kokous pidetään 15.3.2024 klo 10.30.",
         "Kokous pidetään viidentenätoista maaliskuuta kaksituhattakaksikymmentäneljä kello kymmenen kolmekymmentä."},
        {"Leipä maksaa 2,50 € ja maito 1,20 €.",
         "Leipä maksaa kaksi euroa viisikymmentä senttiä ja maito yksi euro kaksikymmentä senttiä."},
        {"Lämpötila nousee huomenna 25 asteeseen.", "Lämpötila nousee huomenna kahteenkymmeneenviiteen asteeseen."},
        // A count takes the local case of the noun of measure after it.
        {"Korko nousi 3 prosentista 5 prosenttiin; sain sen 10 eurolla; -5 asteessa; 45 minuutissa.",
         "Korko nousi kolmesta prosentista viiteen prosenttiin; sain sen kymmenellä eurolla; miinus viidessä "
         "asteessa; neljässäkymmenessäviidessä minuutissa."},
        // So does a decimal, in each of its numbers.
        {"Korko laski 2,5 prosenttiin; -2,5 asteessa; 1,5 eurolla; 2,5 eurosta 3,25 euroon.",
         "Korko laski kahteen pilkku viiteen prosenttiin; miinus kahdessa pilkku viidessä asteessa; yhdellä pilkku "
         "viidellä eurolla; kahdesta pilkku viidestä eurosta kolmeen pilkku kahteenkymmeneenviiteen euroon."},
        {"Kyykky 60 kg:lla, juoksu 5 km:ssä ja 2 dl:stä vettä.",
         "Kyykky kuudellakymmenellä kilogrammalla, juoksu viidessä kilometrissä ja kahdesta desilitrasta vettä."},
        {"Sopimus on voimassa 1.1.2025–31.12.2026.",
         "Sopimus on voimassa ensimmäisestä tammikuuta kaksituhattakaksikymmentäviisi "
         "kolmanteenkymmenenteenensimmäiseen joulukuuta kaksituhattakaksikymmentäkuusi."},
        {"Hinta nousi 12,05 euroon ja laski 9,08 eurosta.",
         "Hinta nousi kahteentoista viiteen euroon ja laski yhdeksästä kahdeksasta eurosta."},
        {"Kuningas hallitsi 1611–1632.",
         "Kuningas hallitsi tuhatkuusisataayksitoista tuhatkuusisataakolmekymmentäkaksi."},
        {"Inflaatio oli tammikuussa 3,5 %.", "Inflaatio oli tammikuussa kolme pilkku viisi prosenttia."},
        {"HJK voitti HIFK:n 3–1.", "HJK voitti HIFK:n kolme yksi."},
        {"Juna lähtee klo 7.45 ja saapuu klo 12.10.",
         "Juna lähtee kello seitsemän neljäkymmentäviisi ja saapuu kello kaksitoista kymmenen."},
        {"Asiakaspalvelu: 09 123 4567.",
         "Asiakaspalvelu: nolla yhdeksän yksi kaksi kolme neljä viisi kuusi seitsemän."},
        {"Osoite: Mannerheimintie 25 A 3, 00100 Helsinki.",
         "Osoite: Mannerheimintie kaksikymmentäviisi A kolme, nolla nolla yksi nolla nolla Helsinki."},
        {"Lisää 2 dl maitoa ja 200 g jauhoja.", "Lisää kaksi desilitraa maitoa ja kaksisataa grammaa jauhoja."},
        {"1900-luvulla käytiin kaksi maailmansotaa.", "tuhatyhdeksänsataaluvulla käytiin kaksi maailmansotaa."},
        {"Asunnon pinta-ala on 75 m².", "Asunnon pinta-ala on seitsemänkymmentäviisi neliömetriä."},
        {"Näyttely on avoinna 1.–15.6.", "Näyttely on avoinna ensimmäisestä viidenteentoista kesäkuuta."},
        {"Hän sijoittui kilpailussa 2. sijalle.", "Hän sijoittui kilpailussa toiselle sijalle."},
        {"Maratonin pituus on 42,195 km.",
         "Maratonin pituus on neljäkymmentäkaksi pilkku yksi yhdeksän viisi kilometriä."},
        {"Hinnat nousivat 10–15 prosenttia.", "Hinnat nousivat kymmenestä viiteentoista prosenttia."},
        {"Juna IC 27 lähtee Helsingistä klo 7.12 raiteelta 8.",
         "Juna IC kaksikymmentäseitsemän lähtee Helsingistä kello seitsemän kaksitoista raiteelta kahdeksan."},
        {"Lisää 1,5 dl kermaa ja 2 rkl sokeria.",
         "Lisää yksi pilkku viisi desilitraa kermaa ja kaksi ruokalusikallista sokeria."},
        {"Kärpät voitti Tapparan 4–2 ja nousi 3. sijalle.",
         "Kärpät voitti Tapparan neljä kaksi ja nousi kolmannelle sijalle."},
        {"Pakkasta on yöllä jopa -25 astetta.", "Pakkasta on yöllä jopa miinus kaksikymmentäviisi astetta."},
        {"Hinta on 1 299 euroa.", "Hinta on tuhatkaksisataayhdeksänkymmentäyhdeksän euroa."},
        {"Lämpötila nousee 2,5 asteella.", "Lämpötila nousee kahdella pilkku viidellä asteella."},
        {"Väkiluku kasvoi 0,4 prosentilla.", "Väkiluku kasvoi nollalla pilkku neljällä prosentilla."},
        {"Juna Tampereelle lähtee klo 8.15 raiteelta 5.",
         "Juna Tampereelle lähtee kello kahdeksan viisitoista raiteelta viisi."},
        {"Työttömyysaste laski 7,6 prosenttiin.", "Työttömyysaste laski seitsemään pilkku kuuteen prosenttiin."},
        {"Huomenna lämpötila nousee 18 asteeseen, yöllä se laskee -3 asteeseen.",
         "Huomenna lämpötila nousee kahdeksaantoista asteeseen, yöllä se laskee miinus kolmeen asteeseen."},
        {"HIFK voitti Tapparan 3–1.", "HIFK voitti Tapparan kolme yksi."},
        {"Lisää 2 dl maitoa ja 1/2 tl suolaa.", "Lisää kaksi desilitraa maitoa ja puoli teelusikallista suolaa."},
        {"Hän sijoittui 2. sijalle.", "Hän sijoittui toiselle sijalle."},
        {"Kauppa on auki ma–pe klo 10–18.",
         "Kauppa on auki maanantaista perjantaihin kello kymmenestä kahdeksaantoista."},
        {"Hinta nousi 12,5 % 1 250 euroon.",
         "Hinta nousi kaksitoista pilkku viisi prosenttia tuhanteenkahteensataanviiteenkymmeneen euroon."},
        {"Torni on 72 m korkea ja se rakennettiin vuonna 1952.",
         "Torni on seitsemänkymmentäkaksi metriä korkea ja se rakennettiin vuonna "
         "tuhatyhdeksänsataaviisikymmentäkaksi."},
        {"Vuokra on 850 €/kk.", "Vuokra on kahdeksansataaviisikymmentä euroa kuukaudessa."},
        {"Hakemukset on jätettävä 15.4. klo 16 mennessä.",
         "Hakemukset on jätettävä viidenteentoista huhtikuuta kello kuuteentoista mennessä."},
        {"Bussi kulkee 15 minuutin välein klo 6.00–23.30.",
         "Bussi kulkee viidentoista minuutin välein kello kuudesta kahteenkymmeneenkolmeen kolmeenkymmeneen."},
        {"Lippu maksaa 45 € aikuisilta.", "Lippu maksaa neljäkymmentäviisi euroa aikuisilta."},
        {"Kajaanissa mitattiin 30,5 astetta.", "Kajaanissa mitattiin kolmekymmentä pilkku viisi astetta."},
        {"Korko on 4,5 % vuodessa.", "Korko on neljä pilkku viisi prosenttia vuodessa."},
        {"Ottelu päättyi 1–1 90 minuutin jälkeen.", "Ottelu päättyi yksi yksi yhdeksänkymmenen minuutin jälkeen."},
        {"Hinta on 1 299,00 €.", "Hinta on tuhatkaksisataayhdeksänkymmentäyhdeksän euroa."},
        {"Juna lähtee klo 7.45 raiteelta 2.", "Juna lähtee kello seitsemän neljäkymmentäviisi raiteelta kaksi."},
        {"Liput 15 €, alle 7-vuotiaat ilmaiseksi.", "Liput viisitoista euroa, alle seitsemänvuotiaat ilmaiseksi."},
        {"HJK voitti 2–1, maali syntyi 78. minuutilla.",
         "HJK voitti kaksi yksi, maali syntyi seitsemännelläkymmenennelläkahdeksannella minuutilla."},
        {"Lämpötila laskee -5 asteeseen.", "Lämpötila laskee miinus viiteen asteeseen."},
        {"Kokous pidetään 12.3.2025 klo 17.",
         "Kokous pidetään kahdentenatoista maaliskuuta kaksituhattakaksikymmentäviisi kello seitsemäntoista."},
        {"Hinta nousi 2,5 % 1 250 euroon.",
         "Hinta nousi kaksi pilkku viisi prosenttia tuhanteenkahteensataanviiteenkymmeneen euroon."},
        {"Tampereella on 250 000 asukasta.", "Tampereella on kaksisataaviisikymmentätuhatta asukasta."},
        {"Juna lähtee klo 14.35 raiteelta 3.", "Juna lähtee kello neljätoista kolmekymmentäviisi raiteelta kolme."},
        {"Itsenäisyyspäivä on 6.12.2024.", "Itsenäisyyspäivä on kuudes joulukuuta kaksituhattakaksikymmentäneljä."},
        {"Huomenna lämpötila nousee 22 asteeseen.", "Huomenna lämpötila nousee kahteenkymmeneenkahteen asteeseen."},
        {"Inflaatio nousi toukokuussa 2,3 prosenttiin.",
         "Inflaatio nousi toukokuussa kahteen pilkku kolmeen prosenttiin."},
        {"Kilo omenoita maksaa 2,49 €.", "Kilo omenoita maksaa kaksi euroa neljäkymmentäyhdeksän senttiä."},
        {"Hän sijoittui 3. sijalle.", "Hän sijoittui kolmannelle sijalle."},
        {"Lisää 2 dl maitoa ja 1 tl suolaa.", "Lisää kaksi desilitraa maitoa ja yksi teelusikallinen suolaa."},
        {"Yöllä lämpötila laskee -5 asteeseen.", "Yöllä lämpötila laskee miinus viiteen asteeseen."},
        {"Lämmitä uuni 200 °C:seen.", "Lämmitä uuni kahteensataan celsiusasteeseen."},
        {"Yöllä lämpötila laski -12 °C:seen, aamulla se pysyi -8 °C:ssa.",
         "Yöllä lämpötila laski miinus kahteentoista celsiusasteeseen, aamulla se pysyi miinus kahdeksassa "
         "celsiusasteessa."},
        {"Konsertti alkaa pe 14.6. klo 20.",
         "Konsertti alkaa perjantaina neljäntenätoista kesäkuuta kello kaksikymmentä."},
        {"Sisäänpääsy maksaa 12 €/hlö.", "Sisäänpääsy maksaa kaksitoista euroa henkilöltä."},
        {"Liput 15 € / hlö, vuokra 800 € / kk.",
         "Liput viisitoista euroa henkilöltä, vuokra kahdeksansataa euroa kuukaudessa."},
        {"Ottelun 89. minuutilla tuli 1–0.",
         "Ottelun kahdeksannellakymmenennelläyhdeksännellä minuutilla tuli yksi nolla."},
        {"Talossa on 5 huonetta ja 120 m².", "Talossa on viisi huonetta ja satakaksikymmentä neliömetriä."},
        {"Maksakaa 49,90 € 15.7. mennessä.",
         "Maksakaa neljäkymmentäyhdeksän euroa yhdeksänkymmentä senttiä viidenteentoista heinäkuuta mennessä."},
        {"Kustannukset ovat n. 2 milj. euroa.", "Kustannukset ovat noin kaksi miljoonaa euroa."},
        {"Paista kakkua 40 min 180 asteessa.",
         "Paista kakkua neljäkymmentä minuuttia sadassakahdeksassakymmenessä asteessa."},
        {"Olemme avoinna arkisin klo 9–17.", "Olemme avoinna arkisin kello yhdeksästä seitsemääntoista."},
        {"Tuuli puhaltaa 8 m/s luoteesta.", "Tuuli puhaltaa kahdeksan metriä sekunnissa luoteesta."},
        {"Ottelu päättyi 0–0, ja Kärpät kaatoi Tapparan 4–2.",
         "Ottelu päättyi nolla nolla, ja Kärpät kaatoi Tapparan neljä kaksi."},
        {"Juna lähtee klo 7.15 raiteelta 3.", "Juna lähtee kello seitsemän viisitoista raiteelta kolme."},
        {"Helsingissä on tänään +5 °C.", "Helsingissä on tänään plus viisi celsiusastetta."},
        {"Lisää 2 dl kermaa ja 1 tl suolaa.", "Lisää kaksi desilitraa kermaa ja yksi teelusikallinen suolaa."},
    };
    // The day of a date shows three cases in these rows. After pidetään it is in the essive,
    // 12.3.2025 being kahdentenatoista; after on it is in the nominative, 6.12.2024 being kuudes;
    // before mennessä it is in the illative, and in 15.4. klo 16 mennessä the hour follows,
    // kuuteentoista. A range of two full dates goes from the elative to the illative and says both
    // months and both years.
    textnorm_test::check(cases, "fi");
}

// Equal shapes are told apart by a word nearby. Kortti päättyy 4821 goes digit by digit, while
// Hinta päättyy 1500 euroon is one number in the illative. 4–6 is a range before viikossa but a
// set of a match among the scores after voitti. The slash varies most: 1/4 s is a part of a
// second, 1/2 Gt is puoli gigatavua, 8/256 Gt joins two sizes with ja and 50/60 Hz two values with
// tai.
TEST(FiSentences, HousingForecastsSchoolsAndLetters) {
    // Codes are said by their digits, quantities as numbers. AY1234 and AY 1234 read alike, digit
    // by digit, as do FL350, UN 1203 and the 7700 after squawk-koodiksi, while RTX 4070 is split
    // into two pairs. The same label can lead to either: Lähetys 70730123456789012 is a run of
    // digits, Lähetys 5 kg a weight. In Windows 10.0.19045 the long last part is spelled out, but
    // the 10 of versio 2.4.10 is kymmenen.
    const std::pair<const char *, const char *> cases[] = {
        {"Tulos t(58) = 2,1 ja χ²(2) = 8,34.",
         "Tulos t viisikymmentäkahdeksan on yhtä kuin kaksi pilkku yksi ja khii toiseen kaksi on yhtä kuin kahdeksan "
         "pilkku kolme neljä."},
        {"Väkiluku kasvoi 5,6 miljoonaan.", "Väkiluku kasvoi viiteen pilkku kuuteen miljoonaan."},
        {"Määrä nousi 2 miljoonasta 3 miljoonaan.", "Määrä nousi kahdesta miljoonasta kolmeen miljoonaan."},
        {"Lippu maksaa 12,50 €.", "Lippu maksaa kaksitoista euroa viisikymmentä senttiä."},
        {"Inflaatio laski 2,3 prosenttiin.", "Inflaatio laski kahteen pilkku kolmeen prosenttiin."},
        {"Lisää 2 rkl sokeria ja 3 dl maitoa.", "Lisää kaksi ruokalusikallista sokeria ja kolme desilitraa maitoa."},
        {"Kauppa on auki ma–pe klo 9–21.",
         "Kauppa on auki maanantaista perjantaihin kello yhdeksästä kahteenkymmeneenyhteen."},
        {"Ota 1 tabletti 3 kertaa päivässä.", "Ota yksi tabletti kolme kertaa päivässä."},
        {"Hän tuli 3. sijalle.", "Hän tuli kolmannelle sijalle."},
        {"Matka kestää 2 h 30 min.", "Matka kestää kaksi tuntia kolmekymmentä minuuttia."},
        {"Talo maksoi 250 000 euroa.", "Talo maksoi kaksisataaviisikymmentätuhatta euroa."},
        {"Yöllä lämpötila laskee -8 asteeseen.", "Yöllä lämpötila laskee miinus kahdeksaan asteeseen."},
        {"Bussi kulkee 15 minuutin välein.", "Bussi kulkee viidentoista minuutin välein."},
        {"Hän juoksi 10 km 32 minuutissa.", "Hän juoksi kymmenen kilometriä kolmessakymmenessäkahdessa minuutissa."},
        {"Kaarle XII kuoli 1718.", "Kaarle kahdestoista kuoli tuhatseitsemänsataakahdeksantoista."},
        {"Osoite on Mannerheimintie 12 B 5.", "Osoite on Mannerheimintie kaksitoista B viisi."},
        {"Tapahtuma on 2.–4.8.2024.", "Tapahtuma on toisesta neljänteen elokuuta kaksituhattakaksikymmentäneljä."},
        {"Vuokra on 850 € kuukaudessa.", "Vuokra on kahdeksansataaviisikymmentä euroa kuukaudessa."},
        {"Ota kuumeeseen 1–2 tablettia à 500 mg.",
         "Ota kuumeeseen yhdestä kahteen tablettia à viisisataa milligrammaa."},
        {"Nopeusrajoitus on 100 km/h.", "Nopeusrajoitus on sata kilometriä tunnissa."},
        {"Itsenäisyyspäivää vietetään 6.12.", "Itsenäisyyspäivää vietetään kuudentena joulukuuta."},
        {"Kurssi päättyy 1.7.2024.", "Kurssi päättyy ensimmäisenä heinäkuuta kaksituhattakaksikymmentäneljä."},
        {"Tapaaminen on tiistaina 14.5. kello 18.",
         "Tapaaminen on tiistaina neljäntenätoista toukokuuta kello kahdeksantoista."},
        {"Tapaaminen on 14.5. Tervetuloa!", "Tapaaminen on neljästoista toukokuuta. Tervetuloa!"},
        {"Juhlaa vietetään 6.12. Liput ovelta 10 €.",
         "Juhlaa vietetään kuudentena joulukuuta. Liput ovelta kymmenen euroa."},
        {"Hinta on 14,5 euroa. Tervetuloa!", "Hinta on neljätoista pilkku viisi euroa. Tervetuloa!"},
        {"Lähdemme klo 12.05. Sitten syömme.", "Lähdemme kello kaksitoista nolla viisi. Sitten syömme."},
        {"Parasta ennen 12.2025.", "Parasta ennen joulukuu kaksituhattakaksikymmentäviisi."},
        {"Lento AY 1234 Ouluun lähtee klo 7.45.",
         "Lento AY yksi kaksi kolme neljä Ouluun lähtee kello seitsemän neljäkymmentäviisi."},
        {"Lentosi AY1234 on myöhässä.", "Lentosi AY yksi kaksi kolme neljä on myöhässä."},
        {"Ota 1 tabletti 3 kertaa/vrk.", "Ota yksi tabletti kolme kertaa vuorokaudessa."},
        {"Palkka 3 500–4 000 €/kk.", "Palkka kolmestatuhannestaviidestäsadasta neljääntuhanteen euroa kuukaudessa."},
        {"Vuokra 800-900 €/kk", "Vuokra kahdeksastasadasta yhdeksäänsataan euroa kuukaudessa"},
        {"Pii on noin 3.1415.", "Pii on noin kolme pilkku yksi neljä yksi viisi."},
        {"Ilmoittaudu viimeistään 15.5. toimistoon.",
         "Ilmoittaudu viimeistään viidentenätoista toukokuuta toimistoon."},
        {"Eräpäivä on 30.6.2024.", "Eräpäivä on kolmaskymmenes kesäkuuta kaksituhattakaksikymmentäneljä."},
        {"Hätätilanteessa soita 112.", "Hätätilanteessa soita yksi yksi kaksi."},
        {"Vanhempainilta pidetään ke 15.5. klo 18.",
         "Vanhempainilta pidetään keskiviikkona viidentenätoista toukokuuta kello kahdeksantoista."},
        {"Lohikeitto 12,50 €", "Lohikeitto kaksitoista euroa viisikymmentä senttiä"},
        {"Juna lähtee klo 7.15 raiteelta 3.", "Juna lähtee kello seitsemän viisitoista raiteelta kolme."},
        {"Kirkko rakennettiin 1700-luvulla.", "Kirkko rakennettiin tuhatseitsemänsataaluvulla."},
        {"Käytä neljää ruuvia M6x40 ja kahta M8×120.",
         "Käytä neljää ruuvia M kuusi kertaa neljäkymmentä ja kahta M kahdeksan kertaa satakaksikymmentä."},
        {"OMX Helsinki 25 nousi 4 512 pisteeseen, Dow laski 35 pisteellä.",
         "OMX Helsinki kaksikymmentäviisi nousi neljääntuhanteenviiteensataankahteentoista pisteeseen, Dow laski "
         "kolmellakymmenelläviidellä pisteellä."},
        {"Osake nousi 45,20 euroon, kurssi laski 3,05 euroon.",
         "Osake nousi neljäänkymmeneenviiteen pilkku kahteenkymmeneen euroon, kurssi laski kolmeen viiteen euroon."},
        {"Lähetys toimitetaan 12.3.2024 klo 10–14, paketti saapuu 5.4.",
         "Lähetys toimitetaan kahdentenatoista maaliskuuta kaksituhattakaksikymmentäneljä kello kymmenestä "
         "neljääntoista, paketti saapuu viidentenä huhtikuuta."},
        {"Windows 10.0.19045 ja versio 2.4.10 julkaistiin.",
         "Windows kymmenen piste nolla piste yksi yhdeksän nolla neljä viisi ja versio kaksi piste neljä piste "
         "kymmenen julkaistiin."},
        {"Sain arvosanan 9- ja hän numeron 8+.", "Sain arvosanan yhdeksän miinus ja hän numeron kahdeksan plus."},
        {"Tähti on 4,2 valovuoden päässä, vene 20 solmun vauhdissa.",
         "Tähti on neljän pilkku kahden valovuoden päässä, vene kahdenkymmenen solmun vauhdissa."},
        {"Objektiivi f/2.8 ja f/11.", "Objektiivi f kaksi pilkku kahdeksan ja f yksitoista."},
        {"Viini 12,90 €/pullo tai 6,50 €/lasi.",
         "Viini kaksitoista euroa yhdeksänkymmentä senttiä pullolta tai kuusi euroa viisikymmentä senttiä lasilta."},
        {"Väestöntiheys 18,5 as./km², tuotto 9 500 kWh/v.",
         "Väestöntiheys kahdeksantoista pilkku viisi asukasta neliökilometrillä, tuotto yhdeksäntuhattaviisisataa "
         "kilowattituntia vuodessa."},
        {"Järjestelmä 5 kWp, 1 kWp.", "Järjestelmä viisi kilowattipiikkiä, yksi kilowattipiikki."},
        {"Hän hävisi ensimmäisen erän 6–7 (3).", "Hän hävisi ensimmäisen erän kuusi seitsemän (kolme)."},
        {"Vedenkeitin: 230 V~ 50 Hz.", "Vedenkeitin: kaksisataakolmekymmentä volttia viisikymmentä hertsiä."},
        {"Arvokilpi: 230 V ~ 50 Hz. Bussit 5 ja 12A kulkevat asemalle, laturi antaa 2A.",
         "Arvokilpi: kaksisataakolmekymmentä volttia viisikymmentä hertsiä. Bussit viisi ja kaksitoista a kulkevat "
         "asemalle, laturi antaa kaksi ampeeria."},
        {"Laturi: 230 V ~ 50/60 Hz.",
         "Laturi: kaksisataakolmekymmentä volttia viisikymmentä tai kuusikymmentä hertsiä."},
        {"Liput 12 €/6 €, juusto 5 €/kg.", "Liput kaksitoista euroa / kuusi euroa, juusto viisi euroa kilogrammalta."},
        {"Kortti ****1234 veloitettiin, vauhti oli 5:32 /km.",
         "Kortti **** yksi kaksi kolme neljä veloitettiin, vauhti oli viisi kolmekymmentäkaksi kilometrillä."},
        {"Näyttö: 2560 × 1440 @ 165 Hz, 16 Gt DDR5-5600.",
         "Näyttö: kaksituhattaviisisataakuusikymmentä kertaa tuhatneljäsataaneljäkymmentä taajuudella "
         "satakuusikymmentäviisi hertsiä, kuusitoista gigatavua DDR viisi viisituhattakuusisataa."},
        {"Maanjäristys oli M4,5, ja zoom on 1,5×.",
         "Maanjäristys oli M neljä pilkku viisi, ja zoom on yksi pilkku viisi kertaa."},
        {"Kurssin laajuus on 5 op ja se alkaa syksyllä.",
         "Kurssin laajuus on viisi opintopistettä ja se alkaa syksyllä."},
        {"Laajuus 10 op. Sibeliuksen konsertto op. 47.",
         "Laajuus kymmenen opintopistettä. Sibeliuksen konsertto opus neljäkymmentäseitsemän."},
        {"Suljinaika 1/250 s ja 1/4 s.",
         "Suljinaika yksi kahdessadasviideskymmenesosa sekuntia ja yksi neljäsosa sekuntia."},
        {"Päästöt ovat 5 t CO₂e vuodessa.", "Päästöt ovat viisi tonnia C O kaksi ekvivalenttia vuodessa."},
        {"Vaatimus: 3+ vuoden kokemus, 3+ vuotta, K-18, 18+.",
         "Vaatimus: vähintään kolmen vuoden kokemus, vähintään kolme vuotta, K kahdeksantoista, kahdeksantoista plus."},
        {"Muisti 8/256 Gt tai 8/256 GB, välimuisti 1/2 Gt.",
         "Muisti kahdeksan ja kaksisataaviisikymmentäkuusi gigatavua tai kahdeksan ja kaksisataaviisikymmentäkuusi "
         "gigatavua, välimuisti puoli gigatavua."},
        {"Leukosyytit 4,5–11,0 × 10⁹/l.",
         "Leukosyytit neljästä pilkku viidestä yhteentoista pilkku nollaan kertaa kymmenen potenssiin yhdeksän "
         "litrassa."},
        {"1./2./3. sija, 1./2. luokka.", "ensimmäinen, toinen ja kolmas sija, ensimmäinen ja toinen luokka."},
        {"Intel Core i7-1360P ja 16 Gt.", "Intel Core i seitsemän yksi kolme kuusi nolla P ja kuusitoista gigatavua."},
        {"x² + 3x − 4 = 0, 2 x päivässä.",
         "x toiseen plus kolme x miinus neljä on yhtä kuin nolla, kaksi kertaa päivässä."},
        {"Energialuokka B, 120 kWh/m²/vuosi, 95 kWh/m² vuodessa.",
         "Energialuokka B, satakaksikymmentä kilowattituntia neliömetriä kohti vuodessa, yhdeksänkymmentäviisi "
         "kilowattituntia neliömetriä kohti vuodessa."},
        {"t = 3,2 × 10⁻⁴ s, c = 3 × 10⁸ m/s, ΔT = 5 K, 1,6 × 10⁻¹⁹ C.",
         "t on yhtä kuin kolme pilkku kaksi kertaa kymmenen potenssiin miinus neljä sekuntia, c on yhtä kuin kolme "
         "kertaa kymmenen potenssiin kahdeksan metriä sekunnissa, delta Tee on yhtä kuin viisi kelviniä, yksi pilkku "
         "kuusi kertaa kymmenen potenssiin miinus yhdeksäntoista coulombia."},
        {"Hän voitti 6–3, 4–6, 7–6 (7–4) ja 2–6, 6–4.",
         "Hän voitti kuusi kolme, neljä kuusi, seitsemän kuusi (seitsemän neljä) ja kaksi kuusi, kuusi neljä."},
        {"Toimitus 4–6 viikossa.", "Toimitus neljästä kuuteen viikossa."},
        {"Hinta päättyy 1500 euroon.", "Hinta päättyy tuhanteenviiteensataan euroon."},
        {"HbA1c 43 mmol/mol.", "hoo bee aa yksi see neljäkymmentäkolme millimoolia moolia kohti."},
        {"HbA1c 6,1 %", "hoo bee aa yksi see kuusi pilkku yksi prosenttia"},
        {"Kortti päättyy 4821.", "Kortti päättyy neljä kahdeksan kaksi yksi."},
        {"Ref. JD-2025/14, Dnro AB-12/3/2024.",
         "Ref. J D kaksituhattakaksikymmentäviisi kauttaviiva neljätoista, Dnro A B kaksitoista kauttaviiva kolme "
         "kauttaviiva kaksituhattakaksikymmentäneljä."},
        // A launch's countdown says its sign; a tank's name stays a number.
        {"Laukaisu T−10 s, T+30 s ja T-34.",
         "Laukaisu T miinus kymmenen sekuntia, T plus kolmekymmentä sekuntia ja T kolmekymmentäneljä."},
        {"Laukaisu T+00:02:30 ja T−01:10:00.",
         "Laukaisu T plus kaksi minuuttia kolmekymmentä sekuntia ja T miinus yksi tunti kymmenen minuuttia."},
        // A heading keeps no leading zero, a speed in knots its unit, a V-speed its own number; ratios take the
        // illative.
        {"Suunta 090°, V1 145 kt, uuttosuhde 1:16, SWR 1:2.",
         "Suunta yhdeksänkymmentä astetta, V yksi sataneljäkymmentäviisi solmua, uuttosuhde yksi kuuteentoista, SWR "
         "yksi "
         "kahteen."},
        // A steel's grade is no litre; a range of degrees reads as one.
        {"Teräs 316L, jyrkkyys on 30°–35°.",
         "Teräs kolmesataakuusitoista äl, jyrkkyys on kolmestakymmenestä kolmeenkymmeneenviiteen astetta."},
        // A leaflet's batch is spelled.
        {"LOT A1234B, Erä: 240915.", "LOT Aa yksi kaksi kolme neljä Bee, Erä: kaksi neljä nolla yhdeksän yksi viisi."},
        // A side of the world after the minutes of degrees.
        {"Sijainti 45°30′ N 12°15′ E.",
         "Sijainti neljäkymmentäviisi astetta kolmekymmentä minuuttia pohjoista kaksitoista astetta viisitoista "
         "minuuttia itää."},
        // A code before its compound's word is read; a code of letters alone stays.
        {"B12-vitamiini, CCS2-liitin ja ABC-kirja.", "B kaksitoista vitamiini, CCS kaksi liitin ja ABC-kirja."},
        // Units of a leaflet, a launch and an optician; a leverage's ratio; a market cap in biljoonat.
        {"Annos 0,5 ml/kg, 7,8 km/s, 7 600 kN:n työntövoima ja pallo −2,25 dpt.",
         "Annos nolla pilkku viisi millilitraa kilolta, seitsemän pilkku kahdeksan kilometriä sekunnissa, "
         "seitsemäntuhannenkuudensadan kilonewtonin työntövoima ja pallo miinus kaksi pilkku kaksi viisi dioptriaa."},
        {"Vipu 1:100, markkina-arvo 1,3 bilj. $.",
         "Vipu yksi sataan, markkina-arvo yksi pilkku kolme biljoonaa dollaria."},
        // A room's letter is no ampere.
        {"Luento salissa 3A, huone 12B.", "Luento salissa kolme A, huone kaksitoista B."},
        // A clock range with a bare hour on one side; a course's code led by zero.
        {"Luento ma klo 10.15–12, tentti klo 9–13.30.",
         "Luento maanantaina kello kymmenestä viidestätoista kahteentoista, tentti kello yhdeksästä kolmeentoista "
         "kolmeenkymmeneen."},
        {"Kurssikoodi TIE-02101, 5 op.", "Kurssikoodi TIE nolla kaksi yksi nolla yksi, viisi opintopistettä."},
        // A runway's letter is no litre.
        {"Laskeutuminen RWY 27L.", "Laskeutuminen RWY kaksikymmentäseitsemän L."},
        // Beaufort is read.
        {"Tuuli 5 Bft.", "Tuuli viisi boforia."},
        // A leaflet's count per day.
        {"Enintään 8 tablettia/vrk tai 3 kapselia/vrk.",
         "Enintään kahdeksan tablettia vuorokaudessa tai kolme kapselia vuorokaudessa."},
        // A sight is two numbers, no fraction; a range of two measures reads both.
        {"Visus 20/20, näkö 6/6, mutta 3/4 kuppia.",
         "Visus kaksikymmentä kaksikymmentä, näkö kuusi kuusi, mutta kolme neljäsosaa kuppia."},
        {"Taajuusvaste 20 Hz–20 kHz ±3 dB, 20 kg–25 kg, sivu A4–A5.",
         "Taajuusvaste kaksikymmentä hertsiä – kaksikymmentä kilohertsiä plus-miinus kolme desibeliä, kaksikymmentä "
         "kilogrammaa – kaksikymmentäviisi kilogrammaa, sivu A4–A5."},
        // An amount of dollars with its billions or trillions; a blank before bn.
        {"Liikevaihto $1,3T, $1T, $4B ja €2,5 bn, mutta $5 T-paidat.",
         "Liikevaihto yksi pilkku kolme biljoonaa dollaria, yksi biljoona dollaria, neljä miljardia dollaria ja kaksi "
         "pilkku viisi miljardia euroa, mutta viisi dollaria T-paidat."},
        // A duration before a postposition is in the genitive in each of its parts.
        {"Toista 8 min 30 s jälkeen, 1 h 15 min kuluttua, 5 min jälkeen, mutta sekoita 8 min 30 s vuoden 2020 jälkeen.",
         "Toista kahdeksan minuutin kolmenkymmenen sekunnin jälkeen, yhden tunnin viidentoista minuutin kuluttua, "
         "viiden minuutin jälkeen, mutta sekoita kahdeksan minuuttia kolmekymmentä sekuntia vuoden "
         "kaksituhattakaksikymmentä jälkeen."},
        // A room's number or an aperture that ends the text is no date.
        {"Luento salissa H 1.05.", "Luento salissa H yksi nolla viisi."},
        {"Objektiivin aukko on f/1.4.", "Objektiivin aukko on f yksi pilkku neljä."},
        {"Tavataan 1.05.", "Tavataan ensimmäinen toukokuuta."},
        // A size between two is no fraction.
        {"Koko 38/40, mutta 3/4 kuppia.", "Koko kolmekymmentäkahdeksan neljäkymmentä, mutta kolme neljäsosaa kuppia."},
        // A video's resolution and frame rate, its chroma subsampling; a ratio stays.
        {"Video 8K/30p ja 1080p/60, 4:2:2, mutta 4:2.",
         "Video kahdeksan K kolmekymmentä p ja tuhatkahdeksankymmentä p kuusikymmentä, neljä kaksi kaksi, mutta neljä "
         "kaksi."},
        // Two measures of a sound device over a slash both read.
        {"Herkkyys 89 dB/1 W/1 m, 24 bit/192 kHz.",
         "Herkkyys kahdeksankymmentäyhdeksän desibeliä yksi watti yksi metri, kaksikymmentäneljä bit "
         "satayhdeksänkymmentäkaksi kilohertsiä."},
        // Alcohol by volume after a percentage.
        {"Oluessa on 4,7 % alk., viinissä 12 % alk.",
         "Oluessa on neljä pilkku seitsemän prosenttia alkoholia, viinissä kaksitoista prosenttia alkoholia."},
        // A lens's aperture.
        {"Objektiivi 50 mm f/1.4. Sitten", "Objektiivi viisikymmentä millimetriä f yksi pilkku neljä. Sitten"},
        // A standard and its year, no ratio.
        {"ISO 9001:2015 -sertifioitu.", "ISO yhdeksäntuhattayksi, kaksituhattaviisitoista -sertifioitu."},
        // Lab units with a capital L; a filtration rate per a body's surface.
        {"CRP < 5 mg/L, eGFR > 90 ml/min/1,73 m².",
         "CRP alle viisi milligrammaa litrassa, eGFR yli yhdeksänkymmentä millilitraa minuutissa per yksi pilkku "
         "seitsemän kolme neliömetriä."},
        // A booking code and a passport's number, no quantities.
        {"Pistorasia 230 V/16 A, vikavirtasuoja 40 A/30 mA, turvapysähdys 5 m/3 min.",
         "Pistorasia kaksisataakolmekymmentä volttia, kuusitoista ampeeria, vikavirtasuoja neljäkymmentä ampeeria, "
         "kolmekymmentä milliampeeria, turvapysähdys viisi metriä, kolme minuuttia."},
        {"Rengas 37-622, matka 10-20 km.",
         "Rengas kolmekymmentäseitsemän, kuusisataakaksikymmentäkaksi, matka kymmenestä kahteenkymmeneen kilometriä."},
        {"Kammet 50/34, eturattaat 53/39/30, 3/4.",
         "Kammet viisikymmentä kolmekymmentäneljä, eturattaat viisikymmentäkolme kolmekymmentäyhdeksän kolmekymmentä, "
         "kolme neljäsosaa."},
        {"Varaustunnus: X7K9PQ, passin numero FP1234567.",
         "Varaustunnus: X seitsemän K yhdeksän P Q, passin numero F P yksi kaksi kolme neljä viisi kuusi seitsemän."},
        // A delivery window; a postcode digit by digit.
        {"Toimitus klo 10.00–14.00, Mannerheimintie 5, 00100 Helsinki.",
         "Toimitus kello kymmenestä neljääntoista, Mannerheimintie viisi, nolla nolla yksi nolla nolla Helsinki."},
        // Points out of the top and a grade with a half.
        {"Koe: 54/60 pistettä, arvosana 9½.",
         "Koe: viisikymmentäneljä kuudestakymmenestä pistettä, arvosana yhdeksän ja puoli."},
        // A floor of all the floors, no fraction.
        {"Kolmio 3h+k+s, 78 m², kerros 3/5.",
         "Kolmio kolme huonetta, keittiö ja sauna, seitsemänkymmentäkahdeksan neliömetriä, kerros kolme viidestä."},
        // A school mark's minus beside a plus; a postcode after its label.
        {"Arvosana 9- ja 8+, postinumero 33100 Tampere.",
         "Arvosana yhdeksän miinus ja kahdeksan plus, postinumero kolme kolme yksi nolla nolla Tampere."},
        // A dose schedule's doses one by one; a reaction's arrow is said, a route's stays.
        {"Annostus: 1–0–1, myöhemmin ½-0-½. 2 H₂ + O₂ → 2 H₂O, Helsinki → Turku.",
         "Annostus: yksi nolla yksi, myöhemmin puoli nolla puoli. kaksi H kaksi plus O kaksi tuottaa kaksi H kaksi O, "
         "Helsinki → Turku."},
        // A life's star and dagger are said before a date or a year.
        {"Jean Sibelius (* 8.12.1865, † 20.9.1957) sävelsi.",
         "Jean Sibelius (syntynyt kahdeksantena joulukuuta tuhatkahdeksansataakuusikymmentäviisi, kuollut "
         "kahdentenakymmenentenä syyskuuta tuhatyhdeksänsataaviisikymmentäseitsemän) sävelsi."},
        // A number plate is a code; a molecule's count and a unit's minus first power are said.
        {"Rekisterinumero ABC-123, ionit Na⁺ ja Cl⁻, 2H₂O, 6,022 × 10²³ mol⁻¹.",
         "Rekisterinumero A B C yksi kaksi kolme, ionit Na plus ja Cl miinus, kaksi H kaksi O, kuusi pilkku nolla "
         "kaksi kaksi kertaa kymmenen potenssiin kaksikymmentäkolme per mooli."},
        // A long tracking code, its letters named and its digits one by one.
        {"Lähetystunnus: JJFI12345678901234.",
         "Lähetystunnus: J J F I yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan yhdeksän nolla yksi kaksi "
         "kolme neljä."},
        // A version's glued v is said once: left out after versio.
        {"Päivitä versioon v2.14.1, lataa v3.0.1.",
         "Päivitä versioon kaksi piste neljätoista piste yksi, lataa versio kolme piste nolla piste yksi."},
        // A number with a scale word takes the case of the noun after it, the scale word too.
        {"Liikevaihto kasvoi 3,4 mrd. euroon, tulos 3,4 mrd. euron tasolla.",
         "Liikevaihto kasvoi kolmeen pilkku neljään miljardiin euroon, tulos kolmen pilkku neljän miljardin euron "
         "tasolla."},
        {"Kulut laskivat 2,5 milj. euroon, 12 milj. eurosta 3 mrd. eurolla.",
         "Kulut laskivat kahteen pilkku viiteen miljoonaan euroon, kahdestatoista miljoonasta eurosta kolmella "
         "miljardilla eurolla."},
        // A dialled service code, its signs said and its digits one by one.
        {"Saldon näet numerosta *100#.", "Saldon näet numerosta tähti yksi nolla nolla risuaita."},
        // A transponder's code, an update's and a build's number digit by digit; a runway's side letter.
        {"Kone laskeutui kiitotielle 22L ja vaihtoi squawk-koodiksi 7700, päivitys KB5034441 ja build 22631.4602.",
         "Kone laskeutui kiitotielle kaksikymmentäkaksi L ja vaihtoi squawk-koodiksi seitsemän seitsemän nolla nolla, "
         "päivitys KB viisi nolla kolme neljä neljä neljä yksi ja build kaksi kaksi kuusi kolme yksi piste neljä kuusi "
         "nolla kaksi."},
        // Rates per hectare.
        {"Lannoitteena 200 kg/ha, sato oli 65 dt/ha.",
         "Lannoitteena kaksisataa kiloa hehtaarille, sato oli kuusikymmentäviisi desitonnia hehtaarilta."},
        // VO₂max is a name, its letters named.
        {"Minun VO₂max on 52.", "Minun vee oo kaksi max on viisikymmentäkaksi."},
        // A bank's code spelled.
        {"Tilisiirto FI21 1234 5600 0007 85, BIC NDEAFIHH.",
         "Tilisiirto FI kaksikymmentäyksi yksi kaksi kolme neljä viisi kuusi nolla nolla nolla nolla nolla seitsemän "
         "kahdeksan viisi, BIC N D E A F I H H."},
        // A parcel's number after its word is a code, digit by digit, no raw digits.
        {"Lähetys 70730123456789012 on matkalla.",
         "Lähetys seitsemän nolla seitsemän kolme nolla yksi kaksi kolme neljä viisi kuusi seitsemän kahdeksan "
         "yhdeksän nolla yksi kaksi on matkalla."},
        // A parcel's weight keeps its number.
        {"Lähetys 5 kg on matkalla.", "Lähetys viisi kilogrammaa on matkalla."},
        // A closing p.a. is also the sentence's full stop.
        {"Korko on 3,25 % p.a.", "Korko on kolme pilkku kaksi viisi prosenttia vuodessa."},
        // A flight level is a code, digit by digit.
        {"Kone nousi korkeuteen FL350.", "Kone nousi korkeuteen FL kolme viisi nolla."},
        // A graphics card's model in two pairs; a patch's version.
        {"Näytönohjain RTX 4070 Ti, Patch 14.3 julkaistiin.",
         "Näytönohjain RTX neljäkymmentä seitsemänkymmentä Ti, Patch neljätoista piste kolme julkaistiin."},
        // A concrete's class and a wall's passing of heat.
        {"Betoni C25/30, U-arvo 0,24 W/(m²K).",
         "Betoni C kaksikymmentäviisi kolmekymmentä, U-arvo nolla pilkku kaksi neljä wattia neliömetriä ja kelviniä "
         "kohti."},
        // A reference's number digit by digit.
        {"Aloitus 1.4.2027, viite 2026/0457.",
         "Aloitus ensimmäinen huhtikuuta kaksituhattakaksikymmentäseitsemän, viite kaksi nolla kaksi kuusi nolla neljä "
         "viisi seitsemän."},
        // Points of a total.
        {"HP 1 250/2 000 päivityksen jälkeen.",
         "HP tuhatkaksisataaviisikymmentä kahdestatuhannesta päivityksen jälkeen."},
        // Castlings; a score of nil all stays.
        {"Siirrot: valkea 0-0-0, musta O-O; ottelu päättyi 0-0.",
         "Siirrot: valkea pitkä linnoitus, musta lyhyt linnoitus; ottelu päättyi nolla nolla."},
        // Hours of work per week.
        {"Työaika 40 h/vko.", "Työaika neljäkymmentä tuntia viikossa."},
        // A receipt's lines.
        {"2 × 1,99 € = 3,98 €, ALV 24 % = 4,54 €.",
         "kaksi kertaa yksi euro yhdeksänkymmentäyhdeksän senttiä on yhtä kuin kolme euroa yhdeksänkymmentäkahdeksan "
         "senttiä, ALV kaksikymmentäneljä prosenttia on yhtä kuin neljä euroa viisikymmentäneljä senttiä."},
        {"Valkotasapaino 5600 K, lamppu 2700 K.",
         "Valkotasapaino viisituhattakuusisataa kelviniä, lamppu kaksituhattaseitsemänsataa kelviniä."},
        {"Ratkaise 2x + 3 = 7, ota 2x päivässä.",
         "Ratkaise kaksi x plus kolme on yhtä kuin seitsemän, ota kaksi kertaa päivässä."},
        {"Jos f(x) = 2x + 3, niin f(2) = 7.",
         "Jos f x on yhtä kuin kaksi x plus kolme, niin f kaksi on yhtä kuin seitsemän."},
        {"Nopein kierros 1:23,456 min.",
         "Nopein kierros yksi minuutti kaksikymmentäkolme pilkku neljä viisi kuusi sekuntia."},
        {"Neuletiheys: 22 s × 30 krs = 10 × 10 cm.",
         "Neuletiheys: kaksikymmentäkaksi silmukkaa kertaa kolmekymmentä kerrosta on yhtä kuin kymmenen kertaa "
         "kymmenen senttimetriä."},
        {"Mekko koko 36/38 (40/42).",
         "Mekko koko kolmekymmentäkuusi kolmekymmentäkahdeksan (neljäkymmentä neljäkymmentäkaksi)."},
        {"Lue Joh 3:16 ja Matt. 5:3–12.",
         "Lue Johanneksen evankeliumi luku kolme jae kuusitoista ja Matteuksen evankeliumi luku viisi, jakeet kolmesta "
         "kahteentoista."},
        {"BMI 24,3 kg/m², paperi 80 g/m².",
         "BMI kaksikymmentäneljä pilkku kolme kilogrammaa neliömetriä kohti, paperi kahdeksankymmentä grammaa "
         "neliömetriä kohti."},
        {"5.1-järjestelmä, Bluetooth 5.3 ja USB-C.",
         "viisi piste yksi järjestelmä, Bluetooth viisi piste kolme ja USB-C."},
        {"2 euroa 2002 A, painos: 10 000 kpl.",
         "kaksi euroa kaksituhattakaksi Aa, painos: kymmenentuhatta kappaletta."},
        {"Akvaariossa GH 8 °dH, tulostin 25 sivua/min.",
         "Akvaariossa GH kahdeksan saksalaista kovuusastetta, tulostin kaksikymmentäviisi sivua minuutissa."},
        {"pH 5,5, PAO 12M.", "pH viisi pilkku viisi, PAO kaksitoista kuukautta."},
        {"Lumensyvyys laakso/huippu: 45/180 cm.",
         "Lumensyvyys laakso/huippu: neljäkymmentäviisi satakahdeksankymmentä senttimetriä."},
        {"Kausi 2, jakso 5/10 (uusinta klo 14.30)",
         "Kausi kaksi, jakso viisi kymmenestä (uusinta kello neljätoista kolmekymmentä)"},
        {"Reitti on vaikeudeltaan 6− ja 7a.", "Reitti on vaikeudeltaan kuusi miinus ja seitsemän a."},
        {"Pentu, 8 vk, 4,5 kg.", "Pentu, kahdeksan viikkoa, neljä pilkku viisi kilogrammaa."},
        {"1 oz 999,9 kultaa, 2 oz hopeaa.",
         "yksi unssi yhdeksänsataayhdeksänkymmentäyhdeksän pilkku yhdeksän kultaa, kaksi unssia hopeaa."},
        {"Todennäköisyys 1:140 milj.", "Todennäköisyys yksi sadastaneljästäkymmenestä miljoonasta."},
        {"Todennäköisyys on 1:140 milj. ja voitto 5 milj. euroa.",
         "Todennäköisyys on yksi sadastaneljästäkymmenestä miljoonasta ja voitto viisi miljoonaa euroa."},
        {"Fonttikoko 12 pt, timantti 0,25 ct, vesitiivis 10 ATM, melutaso 47 dB(A).",
         "Fonttikoko kaksitoista pistettä, timantti nolla pilkku kaksi viisi karaattia, vesitiivis kymmenen "
         "atmosfääriä, melutaso neljäkymmentäseitsemän desibeliä A."},
        {"Kaliiperi .308 Win. ja .300 Win. Mag.",
         "Kaliiperi kolmesataakahdeksan Winchester ja kolmesataa Winchester Magnum."},
        {"λ = 532 nm ja c ≈ 3 · 10⁸ m/s.",
         "lambda on yhtä kuin viisisataakolmekymmentäkaksi nanometriä ja c noin kolme kertaa kymmenen potenssiin "
         "kahdeksan metriä sekunnissa."},
        {"ΔT = 15 K, η = 0,85, F = 2,5 kN.",
         "delta Tee on yhtä kuin viisitoista kelviniä, eeta on yhtä kuin nolla pilkku kahdeksan viisi, F on yhtä kuin "
         "kaksi pilkku viisi kilonewtonia."},
        {"Ote x32010.", "Ote x kolme kaksi nolla yksi nolla."},
        {"ADR luokka 3, UN 1203.", "ADR luokka kolme, UN yksi kaksi nolla kolme."},
        {"Mittakaava 1:87, suhde 1:16.", "Mittakaava yksi kahdeksaankymmeneenseitsemään, suhde yksi kuuteentoista."},
        {"Elokuva on kuvasuhteessa 2,39:1.", "Elokuva on kuvasuhteessa kaksi pilkku kolme yhdeksän yhteen."},
        {"Kappale alkaa soinnuilla Cmaj7 ja Am/G, sitten F♯m ja D♭.",
         "Kappale alkaa soinnuilla C maj seitsemän ja A-molli bassona G, sitten Fis-molli ja Des."},
    };
    // One more or one fewer part can change the meaning: 0-0-0 after valkea is pitkä linnoitus,
    // 0-0 after päättyi is nolla nolla, and 1–0–1 after Annostus is three doses. 2x is kaksi x in
    // an equation and kaksi kertaa before päivässä. After Todennäköisyys the second number of
    // 1:140 milj. goes into the elative, sadastaneljästäkymmenestä miljoonasta, whereas suhde 1:16
    // takes the illative. Joh 3:16 names a chapter and a verse.
    textnorm_test::check(cases, "fi");
}

// Before a unit of time or angle a leading zero isn't spoken: 05h is viisi tuntia, 09s yhdeksän
// sekuntia and −05° miinus viisi astetta, whereas a bare 05 in the first table is nolla viisi. The
// minus sign is said once, before the degrees, and the minutes and seconds of the angle follow
// without it.
TEST(FiSentences, SkyChessTrainingLabAndRegisters) {
    // The sign @ has no single word: before the pace 3:45 it is vauhtiin, while before 165 Hz in
    // the table above it is taajuudella. The pace itself is two bare numbers. 52/36 before edessä
    // has nothing said for its slash, so it is neither a division nor a fraction, and W/kg ends in
    // kilogrammaa kohti. The letter behind fol. 12 becomes the word recto.
    const std::pair<const char *, const char *> cases[] = {
        // A sky position's hours and its signed angle, a chess move alone.
        {"RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "RA viisi tuntia kolmekymmentäviisi minuuttia seitsemäntoista sekuntia, Dec miinus viisi astetta "
         "kaksikymmentäkolme minuuttia kaksikymmentäkahdeksan sekuntia."},
        {"Aika oli 2h 05m 09s.", "Aika oli kaksi tuntia viisi minuuttia yhdeksän sekuntia."},
        {"Siirto Dxd7+ ratkaisi pelin.", "Siirto daami lyö d seitsemän shakki ratkaisi pelin."},
        // A repetition's pace, chainrings, power per weight.
        {"Treeni: 5×1000 m @ 3:45, palautus 2 min.",
         "Treeni: viisi kertaa tuhat metriä vauhtiin kolme neljäkymmentäviisi, palautus kaksi minuuttia."},
        {"Välitys 52/36 edessä.", "Välitys viisikymmentäkaksi kolmekymmentäkuusi edessä."},
        {"FTP:ni on 280 W eli 4,2 W/kg.",
         "FTP:ni on kaksisataakahdeksankymmentä wattia eli neljä pilkku kaksi wattia kilogrammaa kohti."},
        // A register's marriages and leaves.
        {"Maria Virtanen, ⚭ 1870.", "Maria Virtanen, vihitty tuhatkahdeksansataaseitsemänkymmentä."},
        {"Merkintä on lehdellä fol. 12r.", "Merkintä on lehdellä folio kaksitoista recto."},
    };
    // The chess move Dxd7+ is unfolded sign by sign: daami for the D, lyö for the x, d seitsemän
    // for the square and shakki for the plus. So x isn't kertaa here, as it is in 2 x 500 mg, and
    // + isn't plus.
    textnorm_test::check(cases, "fi");
}

}  // namespace
