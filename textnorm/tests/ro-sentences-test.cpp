// Romanian texts through the C interface: the worked examples of each reading class,
// texts that keep their written form, grouped numbers and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;
using textnorm_test::normalize;

// Each pair holds a written text and then the whole text as it is spoken, so punctuation, capitals
// and untouched words are pinned along with the numbers. The same digits recur with different
// marks between them: "5-3" with a glued hyphen is a score and takes "la", "5 - 3" with blanks is
// a subtraction, and "5−3" with the real minus sign is a subtraction even without blanks. Folding
// the minus sign into the hyphen early would therefore lose the difference that the last of these
// depends on.
TEST(RoSentences, NumbersAndOrdinals) {
    // A point gets its reading from the words around it. "RON 2.50" is two lei and fifty bani,
    // "Sala 2.14" and "TLS 1.3" say "punct", "1.500 lei" is a grouped number, and "47.4211° N" is
    // a decimal with "virgulă" whose four digits are said one by one. In "10.0.19045" each part is
    // a number of its own, the last one "nouăsprezece mii patruzeci și cinci". The v of "v2.4.1"
    // becomes "versiunea", but after the written word "versiunea" it is dropped, so that the word
    // is not said twice.
    const std::pair<const char *, const char *> cases[] = {
        {"Sunt 2024 de pagini.", "Sunt două mii douăzeci și patru de pagini."},
        {"Au venit 21000 de oameni.", "Au venit douăzeci și una de mii de oameni."},
        {"Scorul a fost 5-3.", "Scorul a fost cinci la trei."},
        {"Calculați 5 - 3.", "Calculați cinci minus trei."},
        {"Calculați 5 − 3 și 5−3.", "Calculați cinci minus trei și cinci minus trei."},
        {"Dosarul № 7 e aici.", "Dosarul numărul șapte e aici."},
        {"Raportul este 2:1.", "Raportul este doi la unu."},
        {"Formatul A4 e comun.", "Formatul A patru e comun."},
        {"Varianta V2.0.1 a ieșit.", "Varianta V doi punct zero punct unu a ieșit."},
        {"A alergat în 1:02:03.4.", "A alergat în o oră două minute trei virgulă patru secunde."},
        // After a clock's word it is a clock time, its seconds after "și".
        {"A sosit la 9:15:30,5 și a plecat la 19:05:03.25.",
         "A sosit la nouă ore cincisprezece minute și treizeci virgulă cinci secunde și a plecat la nouăsprezece ore "
         "cinci minute și trei virgulă douăzeci și cinci secunde."},
        // Thirteen bare digits or more are a code's, read digit by digit; twelve are a number.
        {"Codul 3017620422003 și 123456789012.",
         "Codul trei zero unu șapte șase doi zero patru doi doi zero zero trei și o sută douăzeci și trei de miliarde "
         "patru sute cincizeci și șase de milioane șapte sute optzeci și nouă de mii doisprezece."},
        {"Build-ul 10.0.19045 a ieșit.", "Build-ul zece punct zero punct nouăsprezece mii patruzeci și cinci a ieșit."},
        {"Actualizați la v2.4.1 sau la versiunea v2.3.",
         "Actualizați la versiunea doi punct patru punct unu sau la "
         "versiunea doi punct trei."},
        {"Prețul este RON 2.50 pe bucată.", "Prețul este doi lei și cincizeci de bani pe bucată."},
        {"Protocolul TLS 1.3 e în Sala 2.14; BNR 1.500 lei.",
         "Protocolul TLS unu punct trei e în Sala doi punct paisprezece; BNR o mie cinci sute de lei."},
        {"Pandemia de COVID-19 a trecut.", "Pandemia de COVID nouăsprezece a trecut."},
        // A model of letters, a dash and a number.
        {"Avioane F-16 și MiG-21, puști AK-47, nu Euro-2024.",
         "Avioane F șaisprezece și MiG douăzeci și unu, puști AK "
         "patruzeci și șapte, nu Euro-2024."},
        {"Codul 007 e secret.", "Codul zero zero șapte e secret."},
        // E-notation, with a point or a comma.
        {"Eroarea e 1e-3, masa 6,02e23 și 3.2E5.",
         "Eroarea e unu ori zece la puterea minus trei, masa șase virgulă zero doi ori zece la puterea douăzeci și "
         "trei și trei virgulă doi ori zece la puterea cinci."},
        // A unit after it, in its plural.
        {"Concentrația este 1,5e-3 mol/l, masa 2e3 kg.",
         "Concentrația este unu virgulă cinci ori zece la puterea minus trei moli pe litru, masa doi ori zece la "
         "puterea trei kilograme."},
        // A formula glued around its equals sign.
        {"Formula E=mc², apoi y=x³.", "Formula E egal cu m c la pătrat, apoi y egal cu x la cub."},
        {"Studiu cu n=250 pacienți, p=0,03.",
         "Studiu cu n egal cu două sute cincizeci de pacienți, p egal cu zero virgulă zero trei."},
        {"Doză de 0,5 mg/kg/zi la 300 Mb/s.",
         "Doză de zero virgulă cinci miligrame pe kilogram pe zi la trei sute de megabiți pe secundă."},
        // An angle or a coordinate with its minutes.
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec minus cinci grade douăzeci și trei de minute douăzeci și opt de secunde, plus patruzeci și unu de grade "
         "șaisprezece minute."},
        {"Unghiul de 12°34′56″, la 44°25′N și 1°1′1″.",
         "Unghiul de douăsprezece grade treizeci și patru de minute cincizeci și șase de secunde, la patruzeci și "
         "patru de grade douăzeci și cinci de minute nord și un grad un minut o secundă."},
        // A side after a blank.
        {"Poziția 44°25′ N 26°06′ V.",
         "Poziția patruzeci și patru de grade douăzeci și cinci de minute nord douăzeci și șase de grade șase minute "
         "vest."},
        {"Sibiu, 45,79° N, 24,15° E; Arad 21°19′V.",
         "Sibiu, patruzeci și cinci virgulă șaptezeci și nouă grade nord, douăzeci și patru virgulă cincisprezece "
         "grade est; Arad douăzeci și unu de grade nouăsprezece minute vest."},
        // Decimal degrees with a point, as from a map.
        {"Coordonate 47.4211° N, 10.9849° E.",
         "Coordonate patruzeci și șapte virgulă patru doi unu unu grade nord, zece virgulă nouă opt patru nouă grade "
         "est."},
        {"A ieșit al 2-lea.", "A ieșit al doilea."},
        {"Este a 3-a oară.", "Este a treia oară."},
        {"A 3-a ediție a festivalului. Al 2-lea meci.", "A treia ediție a festivalului. Al doilea meci."},
        {"Accident la km 12 pe A1, între km 3 și km 120; am mers 5 km.",
         "Accident la kilometrul doisprezece pe A unu, între kilometrul trei și kilometrul o sută douăzeci; am mers "
         "cinci kilometri."},
        {"Accidentul a avut loc la km 12,5, apoi la km 104,25.",
         "Accidentul a avut loc la kilometrul doisprezece virgulă cinci, apoi la kilometrul o sută patru virgulă "
         "douăzeci și cinci."},
        {"Km 0", "kilometrul zero"},
        {"De la km 0 la km 0,5.", "De la kilometrul zero la kilometrul zero virgulă cinci."},
        // A height in metres with two decimals.
        {"Ion are 1,82 m.", "Ion are un metru optzeci și doi."},
        {"Fratele lui, înalt de 2,10 m, măsoară 1,95 m și Ana e înaltă de 1,68 m.",
         "Fratele lui, înalt de doi metri zece, măsoară un metru nouăzeci și cinci și Ana e înaltă de un metru "
         "șaizeci și opt."},
        {"Zidul are 1,5 m, masa 1,82 m.", "Zidul are unu virgulă cinci metri, masa unu virgulă optzeci și doi metri."},
        {"Capitolul IV începe aici.", "Capitolul patru începe aici."},
        {"Star Wars: Episodul IV.", "Star Wars: Episodul patru."},
        {"În secolul XX totul s-a schimbat.", "În secolul douăzeci totul s-a schimbat."},
        {"Papa al II-lea a vorbit.", "Papa al doilea a vorbit."},
        {"Elevii din clasa a V-a.", "Elevii din clasa a cincea."},
        {"Regina a II-a a sosit.", "Regina a doua a sosit."},
        // A quarter or a half of a year in Roman numerals.
        {"În trimestrul I economia a crescut, în trimestrul II și în semestrul II nu.",
         "În trimestrul întâi economia a crescut, în trimestrul al doilea și în semestrul al doilea nu."},
        {"Trimestrul IV și semestrul I", "Trimestrul al patrulea și semestrul întâi"},
        // A numeral with its article after a context word is read too.
        {"În secolul al XIX-lea.", "În secolul al nouăsprezecelea."},
        {"Partea a II-a urmează.", "Partea a doua urmează."},
        {"La mijlocul secolului al XIX-lea și la sfârșitul secolului XX.",
         "La mijlocul secolului al "
         "nouăsprezecelea și la sfârșitul secolului "
         "douăzeci."},
        {"Am mâncat 1/2 din tort.", "Am mâncat o jumătate din tort."},
        {"Am băut 2 1/3 pahare.", "Am băut doi și o treime pahare."},
        {"Crește cu 1,05 pe an.", "Crește cu unu virgulă zero cinci pe an."},
        // A Roman ordinal with its article stands alone too; the first is întâi.
        {"Al II-lea război mondial, a X-a ediție, a I-a oară, al I-lea rând, al XX-lea secol.",
         "Al doilea război mondial, a zecea ediție, a întâia oară, al întâilea rând, al douăzecilea secol."},
        {"Al doilea e aici, a IX-a, X-ul lui.", "Al doilea e aici, a noua, X-ul lui."},
    };
    // Roman numerals lean on their neighbours. "Capitolul IV" gives the cardinal "patru",
    // "trimestrul II" the ordinal "al doilea", and "a II-a" is carried by its own article and
    // ending; "X-ul" keeps its letter. The place of "km" matters as well: before the number it is
    // the marker "kilometrul", after it the unit "kilometri". A length with two decimals is said
    // as a height only beside a person: "Ion are 1,82 m" gives "un metru optzeci și doi", while
    // "masa 1,82 m" stays the decimal "unu virgulă optzeci și doi metri".
    check(cases, "ro");
}

// A count takes the form of the noun after it: o, un, două, doi; after a noun in -ul it is a
// label, and a verb takes no count.
TEST(RoSentences, CountsAgreeWithTheirNoun) {
    // The gender of the noun reaches the last digit of the count even across "de": "21 de fete"
    // says "una" and "21 de locuri" says "unu". "2 bilete" takes "două" although "21 de bilete"
    // takes "unu", since a Romanian neuter noun counts one like a masculine and two like a
    // feminine. One flag for feminine is therefore not enough; the rows need three genders. The
    // inserted "de" follows the last two digits: 101 ends in 01 and gives "o sută unu copii", 120
    // ends in 20 and gives "o sută douăzeci de spectatori".
    const std::pair<const char *, const char *> cases[] = {
        {"Am 1 casă, 1 băiat și 2 mașini.", "Am o casă, un băiat și două mașini."},
        {"Sunt 12 fete, 22 de case și 2 trenuri.", "Sunt douăsprezece fete, douăzeci și două de case și două trenuri."},
        {"Sunt 21 de fete și 2 băieți.", "Sunt douăzeci și una de fete și doi băieți."},
        {"Au rămas 21 de locuri și 31 de trenuri.",
         "Au rămas douăzeci și unu de locuri și treizeci și unu de trenuri."},
        {"Au fost vândute 21 de bilete și 2 bilete, 31 de comprimate și 21 de persoane.",
         "Au fost vândute douăzeci și unu de bilete și două bilete, treizeci și unu de comprimate și douăzeci și una "
         "de "
         "persoane."},
        {"Au obținut 21 de victorii, 1 înfrângere, 2 copii și 22 de fii.",
         "Au obținut douăzeci și una de victorii, o înfrângere, doi copii și douăzeci și doi de fii."},
        // Written without it, "de" is said from twenty on, not after 1 to 19 in the last two digits nor after a label.
        {"Au venit 25 copii, 22 persoane, 120 spectatori și 30 meciuri.",
         "Au venit douăzeci și cinci de copii, douăzeci și două de persoane, o sută douăzeci de spectatori și treizeci "
         "de meciuri."},
        {"Au venit 19 elevi, 101 copii și 1000000 oameni.",
         "Au venit nouăsprezece elevi, o sută unu copii și un milion de oameni."},
        {"Am primit 100★; are 25 câini, 30 pisici, 40 ouă, 21 pachete și 20 serii de 12 repetări.",
         "Am primit o sută de stele; are douăzeci și cinci de câini, treizeci de pisici, patruzeci de ouă, douăzeci și "
         "unu de pachete și douăzeci de serii de douăsprezece repetări."},
        {"Trenul 25 pleacă; nr. 25 copii e listat.",
         "Trenul douăzeci și cinci pleacă; numărul douăzeci și cinci copii e listat."},
        // A masculine noun in -e after one.
        {"Pe cer e 1 soare; am 1 câine, 1 frate și 1 carte.", "Pe cer e un soare; am un câine, un frate și o carte."},
        {"Echipa are 41 de puncte, iar afară sunt 21 de grade.",
         "Echipa are patruzeci și unu de puncte, iar afară sunt douăzeci și unu de grade."},
        {"Au venit 2 femei și 22 de femei cu 2 idei.",
         "Au venit două femei și douăzeci și două de femei cu două idei."},
        {"Trenul 2 pleacă, capitolul 1 este scurt.", "Trenul doi pleacă, capitolul unu este scurt."},
        // A count joined to the next one takes the noun after both.
        {"Durează între 2 și 3 ore sau 2 sau 3 săptămâni.",
         "Durează între două și trei ore sau două sau trei săptămâni."},
        {"Am 2 și ea are 3 mere, 2 și 3 fac 5.", "Am doi și ea are trei mere, doi și trei fac cinci."},
        {"Între 1 și 3 iunie sau între 2 și 5 mai.", "Între unu și trei iunie sau între doi și cinci mai."},
        // A range of counts before a feminine noun, or of a unit, in its gender; a score stays.
        {"Livrare în 3–4 săptămâni, au venit 2-3 femei, 20-30 de persoane, în 2-3 zile, 2-3 kg.",
         "Livrare în trei până la patru săptămâni, au venit două până la trei femei, douăzeci până la treizeci de "
         "persoane, în două până la trei zile, două până la trei kilograme."},
        {"A pierdut cu 1-2 acasă, scor 2-3 duminică, între 2-3 săptămâni.",
         "A pierdut cu unu la doi acasă, scor doi la trei duminică, între două și trei săptămâni."},
        // Eggs, slices, lemons and tomatoes count in the feminine, also after "cu"; children do not.
        {"Cu 2-3 ouă, 2 felii, 2 lămâi, 2 roșii și 12 ouă; 2 copii.",
         "Cu două până la trei ouă, două felii, două lămâi, două roșii și douăsprezece ouă; doi copii."},
        // One egg, one man; spoons written short.
        {"1 ou, 1 om, 2 lg. de ulei, 1 lg. de zahăr, 3 lgț. de sare și 1/2 lg. de oțet.",
         "un ou, un om, două linguri de ulei, o lingură de zahăr, trei lingurițe de sare și o jumătate de lingură de "
         "oțet."},
        // Thousands, millions and billions written out take "de" as other nouns do.
        {"Câștigă 50 mii de lei, 12 mii de euro, 100 mii, 20 milioane și 30 miliarde.",
         "Câștigă cincizeci de mii de lei, douăsprezece mii de euro, o sută de mii, douăzeci de milioane și treizeci "
         "de "
         "miliarde."},
        // One of several is no count before a noun.
        {"1 din 3 români, 1 din 4 femei, 1 dintre ei.", "unu din trei români, unu din patru femei, unu dintre ei."},
    };
    // Joined counts share a noun only when nothing else comes between them. "2 și 3 ore" gives
    // "două și trei ore", with the first number agreeing across "și", but in "Am 2 și ea are 3
    // mere" the verb cuts the link and 2 stays "doi". A month is no counted noun, so "între 2 și 5
    // mai" keeps "doi". The hyphen follows the same test: "2-3 femei" is a range with "până la"
    // and the feminine "două", "1-2 acasă" has no noun to count and is a score with "la", and
    // after "între" the hyphen becomes "și".
    check(cases, "ro");
}

// Grouped thousands are read as the cardinal of their value wherever a number is read.
TEST(RoSentences, GroupedThousands) {
    // Point and comma are not interchangeable here. "1.200 de locuitori" is a grouped number,
    // twelve hundred, while "1,200 din total" is a decimal, "unu virgulă două sute". When both
    // occur, the comma opens the decimals: "1.234,5" is 1234 and then "virgulă cinci". With a
    // currency the digits after the comma become coins instead, so "1.000,50 lei" is a thousand
    // lei and fifty bani, and the "de" after "o mie" comes from the whole part alone.
    const std::pair<const char *, const char *> cases[] = {
        {"Are 1.200 de locuitori.", "Are o mie două sute de locuitori."},
        {"Are 1.200.000 de locuitori.", "Are un milion două sute de mii de locuitori."},
        {"Costă 1.500 lei.", "Costă o mie cinci sute de lei."},
        {"Drumul are 1.500 km.", "Drumul are o mie cinci sute de kilometri."},
        {"Dacă x ≠ 0 și a ≠ b", "Dacă x diferit de zero și a diferit de b"},
        {"Mai sunt 1 mi și 20 mi.", "Mai sunt o milă și douăzeci de mile."},
        {"Au fost 12.345 de cazuri.", "Au fost douăsprezece mii trei sute patruzeci și cinci de cazuri."},
        {"Suma de 1.000,50 lei.", "Suma de o mie de lei și cincizeci de bani."},
        {"Indicele a fost 1.234,5.", "Indicele a fost o mie două sute treizeci și patru virgulă cinci."},
        {"Doar 1,200 din total.", "Doar unu virgulă două sute din total."},
        {"Bugetul e 1.234.567.890 lei.",
         "Bugetul e un miliard două sute treizeci și patru de milioane cinci sute șaizeci și șapte de mii opt sute "
         "nouăzeci de lei."},
        {"Sunt 1.234.567.890 de stele.",
         "Sunt un miliard două sute treizeci și patru de milioane cinci sute șaizeci și șapte de mii opt sute "
         "nouăzeci de stele."},
        {"Datoria a ajuns la 3.500.000.000.000 lei, adică 2 000 000 000 000 €.",
         "Datoria a ajuns la trei bilioane cinci sute de miliarde de lei, adică două bilioane de euro."},
        {"Codul 4006381333931", "Codul patru zero zero șase trei opt unu trei trei trei nouă trei unu"},
        {"Microcip nr. 985 112 003 456 789.",
         "Microcip numărul nouă opt cinci unu unu doi zero zero trei patru cinci șase șapte opt nouă."},
    };
    check(cases, "ro");
}

// Some minutes have words of their own: 30 gives "și jumătate" and 15 "și un sfert", other values
// "și" with the minutes, so 3:07 is "trei și șapte minute". Full hours say no minutes, 00:00
// becomes "miezul nopții", and 24:00 stays "douăzeci și patru". A time zone switches these words
// off: "14:30 UTC" is "paisprezece și treizeci". Three parts are a duration after "a câștigat
// etapa în" and a reading of the clock in "Cronometrul arată 10:25:30", so the words before the
// time have to be known before it is spoken.
TEST(RoSentences, DatesAndTimes) {
    // Two numbers around a point can be a date, a clock time or a decimal. "vineri, 12.06" is a
    // date because of the weekday, "la 18.45" a time because of "la", and "Nota 9.50" a decimal.
    // Range checks settle the rest: "la 25.50" cannot be an hour and falls back to "douăzeci și
    // cinci virgulă cincizeci", while "la 10.05 fix" is an hour even though it would also be a
    // valid date. The first of a month is "întâi" for "Ianuarie" and for "ianuarie", but
    // "IANUARIE" in capitals leaves the number as "unu".
    const std::pair<const char *, const char *> cases[] = {
        {"Pe 15.03.2021 a plouat.", "Pe cincisprezece martie două mii douăzeci și unu a plouat."},
        // A day and a month closed by points after a weekday or a deadline.
        {"Programare joi 9.1. la 14:30; confirmați până pe 1.6., apoi plătiți.",
         "Programare joi nouă ianuarie la paisprezece și jumătate; confirmați până pe întâi iunie, apoi plătiți."},
        // After a count of hours, "m" is minutes.
        {"Durata: 2h 15m, apoi 15 m.", "Durata: două ore cincisprezece minute, apoi cincisprezece metri."},
        // Minutes and seconds of a time with their zero.
        {"A terminat în 2 h 05 min 37 s, apoi în 3 min 09 s.",
         "A terminat în două ore cinci minute treizeci și șapte de secunde, apoi în trei minute nouă secunde."},
        {"Mergea cu 60 mph, apoi cu 1 mph.", "Mergea cu șaizeci de mile pe oră, apoi cu o milă pe oră."},
        {"Se adaugă 1 ½ cană de lapte.", "Se adaugă o cană și jumătate de lapte."},
        {"Se adaugă 1½ cană de făină și 2¼ lingurițe.",
         "Se adaugă o cană și jumătate de făină și două lingurițe și "
         "un sfert."},
        {"Sonata în do# minor, op. 27, în si♭ major.",
         "Sonata în do diez minor, opus douăzeci și șapte, în si bemol major."},
        {"Are 10k urmăritori și 2k aprecieri.", "Are zece mii urmăritori și două mii aprecieri."},
        {"Data: 2021-03-15.", "Data: cincisprezece martie două mii douăzeci și unu."},
        {"Pe 1 Ianuarie 2020 a nins.", "Pe întâi ianuarie două mii douăzeci a nins."},
        {"Muzica din anii '90 și anii 80.", "Muzica din anii nouăzeci și anii optzeci."},
        {"În 300 î.Hr. era altfel.", "În trei sute înainte de Hristos era altfel."},
        {"Între 1990-2000 a crescut.", "Între o mie nouă sute nouăzeci și două mii a crescut."},
        // After "între" a range joins its ends by "și", also past the noun it counts.
        {"Copii între 6-12 ani, între anii 2010–2020 și între orele 8-16.",
         "Copii între șase și doisprezece ani, între anii două mii zece și două mii douăzeci și între orele opt și "
         "șaisprezece."},
        {"Temperaturi între 15,5-20 °C, între 1-1,5 kg.",
         "Temperaturi între cincisprezece virgulă cinci și douăzeci de grade celsius, între unu și unu virgulă cinci "
         "kilograme."},
        {"În perioada 2010-2020, scor 2-1.", "În perioada două mii zece până la două mii douăzeci, scor doi la unu."},
        {"Vine la 7:30 dimineața.", "Vine la șapte și jumătate dimineața."},
        {"Pleacă la 3:07.", "Pleacă la trei și șapte minute."},
        // Minutes after an "h" make a time without a clock word; an "h" alone is the unit.
        {"Filmul durează 2h30, apoi 2h.", "Filmul durează două și jumătate, apoi două ore."},
        {"La 00:00 se închide.", "La miezul nopții se închide."},
        {"Programul e 10:00-12:30.", "Programul e de la zece la douăsprezece și jumătate."},
        {"Începe la 3:30 p.m. fix.", "Începe la trei și jumătate seara fix."},
        {"Ședința e la 14:30 UTC.", "Ședința e la paisprezece și treizeci U T C."},
        {"A câștigat etapa în 4:32:15.",
         "A câștigat etapa în patru ore, treizeci și două de minute și cincisprezece secunde."},
        {"Cronometrul arată 10:25:30.",
         "Cronometrul arată zece și douăzeci și cinci de minute și treizeci de secunde."},
        {"Ora 24:00 nu există.", "Ora douăzeci și patru nu există."},
        {"Deschis 18:00-24:00.", "Deschis de la optsprezece la douăzeci și patru."},
        {"Program: luni-vineri, 8:30-16:30; între orele 8:30-16:30, sâmbăta de la 9:00-13:00.",
         "Program: de luni până vineri, de la opt și jumătate la șaisprezece și jumătate; între orele opt și jumătate "
         "și șaisprezece și jumătate, sâmbăta de la nouă la treisprezece."},
        // A race time to a fraction of a second.
        {"A câștigat în 1:23,45, apoi în 2:01,05 și 0:59,8.",
         "A câștigat în un minut douăzeci și trei de secunde și patruzeci și cinci de sutimi, apoi în două minute o "
         "secundă și cinci sutimi și cincizeci și nouă de secunde și opt zecimi."},
        // Hours before an "h", then minutes and seconds; the parts at zero left out.
        {"A terminat în 2h05:37, apoi în 1h00:07 și 3h21:00.",
         "A terminat în două ore, cinci minute și treizeci și șapte de secunde, apoi în o oră și șapte secunde și "
         "trei ore și douăzeci și unu de minute."},
        // A full stop between hour and minutes after "ora", "orele" or "la".
        {"Ședința e la ora 10.30.", "Ședința e la ora zece și jumătate."},
        // So after another clock time in a list.
        {"Spectacole la 19:30, 20.15 sau 22.00.",
         "Spectacole la nouăsprezece și jumătate, douăzeci și un sfert sau douăzeci și două."},
        {"Ne vedem la 18.45 în fața gării.", "Ne vedem la optsprezece și patruzeci și cinci de minute în fața gării."},
        {"Trenul sosește la orele 9.15.", "Trenul sosește la orele nouă și un sfert."},
        {"Pe la 7.07 plec.", "Pe la șapte și șapte minute plec."},
        {"Se ia de 2 ori pe zi, la 8:16.", "Se ia de două ori pe zi, la opt și șaisprezece minute."},
        {"Art. 5 lit. a), vol. II, p. 45.", "Articolul cinci litera a), volumul doi, pagina patruzeci și cinci."},
        {"Bd. Unirii nr. 10, bl. A1, sc. 2, et. 3, jud. Cluj",
         "Bulevardul Unirii numărul zece, blocul A unu, scara doi, etajul trei, județul Cluj"},
        {"Bl. C3, ap. 7.", "Blocul C trei, apartamentul șapte."},
        {"Glicemie 110 mg/dl, d-na Ene.", "Glicemie o sută zece miligrame pe decilitru, doamna Ene."},
        {"Scade la 25.50 pe oră.", "Scade la douăzeci și cinci virgulă cincizeci pe oră."},
        {"Nota 9.50 e mare.", "Nota nouă virgulă cincizeci e mare."},
        // A day and a month with a full stop, and no year.
        {"Ne vedem vineri, 12.06, la ora 19.", "Ne vedem vineri, doisprezece iunie, la ora nouăsprezece."},
        // A day past twelve or led by a zero over a slash is a date; a fraction stays one.
        {"Plata pe 31/12, din 20/05 până la 05/06; 1/2 din tort.",
         "Plata pe treizeci și unu decembrie, din douăzeci mai până la cinci iunie; o jumătate din tort."},
        {"Din 15.03 până pe 01.05", "Din cincisprezece martie până pe întâi mai"},
        // Without a two-digit day it is a decimal.
        {"Media e 3.12, nu 2.10.", "Media e trei virgulă doisprezece, nu doi virgulă zece."},
        {"Pleacă la 10.05 fix.", "Pleacă la zece și cinci fix."},
        // After "la" an "h" ends the hour or parts it from the minutes; hours of a way stay hours.
        {"Ne vedem la 9h, la 9h30 sau la 8h de seară.", "Ne vedem la nouă, la nouă și jumătate sau la opt de seară."},
        {"Este la 2h de mers, la 2h distanță; durează 2h.",
         "Este la două ore de mers, la două ore distanță; durează două ore."},
        {"Este la 2h de", "Este la două ore de"},
        // Hours and minutes before an "h" are a duration; after "la" or "ora" a clock time, the "h" unread.
        {"Filmul durează 1:30 h, apoi 2:00 h și 0:45 h.",
         "Filmul durează o oră și jumătate, apoi două ore și patruzeci și cinci de minute."},
        {"Cursa: 14:30 h sau 1:05h.", "Cursa: paisprezece și jumătate sau o oră și cinci minute."},
        {"Începe la 14:30 h, ora 9:00 h; e la 1:30 h de mers.",
         "Începe la paisprezece și jumătate, ora nouă; e la o oră și jumătate de mers."},
        {"Ora 25:00 h nu e, ora 1:30 hotărăște.", "Ora 25:00 h nu e, ora unu și jumătate hotărăște."},
        // Two joined by a dash, or by "și" after a clock word, are clock times.
        {"Program 9:00 h – 17:30 h, între orele 8:00 h și 12:00 h.",
         "Program de la nouă la șaptesprezece și jumătate, între orele opt și douăsprezece."},
        {"Deschis între 9:00 h – 17:00 h, de la 8:00 h – 12:00 h.",
         "Deschis între nouă și șaptesprezece, de la opt la douăsprezece."},
        {"Durează între 1:30 h și 2:00 h.", "Durează între o oră și jumătate și două ore."},
        // A minute of a match after "minutul" drops its mark.
        {"A marcat în minutul 45', apoi în minutul 1’.",
         "A marcat în minutul patruzeci și cinci, apoi în minutul unu."},
        {"Gol în minutul 45+2' și în minutul 90+3′.",
         "Gol în minutul patruzeci și cinci plus doi și în minutul nouăzeci plus trei."},
        {"Minutul 67′: gol, în minutul 90'+2.", "Minutul șaizeci și șapte: gol, în minutul 90'+2."},
        {"Pe 1 IANUARIE 2020.", "Pe unu IANUARIE două mii douăzeci."},
    };
    // An "h" behind a colon time makes it a duration unless the context says clock: "durează 1:30
    // h" is "o oră și jumătate", "0:45 h" names minutes alone, and "la 14:30 h" is a clock time
    // with the "h" unspoken. "la 1:30 h de mers" is a duration despite its "la", because of the
    // words after it, so the text has to be looked at on both sides. An impossible hour such as
    // "Ora 25:00 h" stays as written. Ranges add "de la" by themselves, but not where the text
    // already has "de la" or "între".
    check(cases, "ro");
}

// A currency changes how the digits after the comma are taken. Two digits are coins, "5,50 lei";
// one digit is tenths, so "1,5 €" means fifty cents and not five; four digits, as in "1,0875 $",
// are a rate and are said as a decimal with single digits. An amount below one names only the
// coins: "0,50 lei" is "cincizeci de bani". Before a short million the number stays a plain
// decimal, "1,5 mil. lei" giving "unu virgulă cinci milioane de lei", so that form has to be seen
// before the coins are split off.
TEST(RoSentences, MoneyAndMeasures) {
    // Short marks carry several meanings, told apart by position. "p.p." after a price is "de
    // persoană", after a plain number it is percentage points, "pp." before a number is
    // "paginile", and after a year between commas it counts pages. A blank matters in the same
    // way: "77 K" is in kelvini while "4K" and "10K" keep the letter, and "5G" keeps its letter
    // while "4 g/zi" is in grams. Matching a unit without regard to the blank or the letter's case
    // would turn one row of each pair into the other.
    const std::pair<const char *, const char *> cases[] = {
        {"Costă 1 leu.", "Costă un leu."},
        {"Costă 20 lei.", "Costă douăzeci de lei."},
        {"Costă 5,50 lei.", "Costă cinci lei și cincizeci de bani."},
        {"Vânt de 6 Bft, 20 Bft în rafale", "Vânt de șase Beaufort, douăzeci de Beaufort în rafale"},
        {"Pante de 30°–35°.", "Pante de treizeci până la treizeci și cinci de grade."},
        {"Țeavă din oțel 316L.", "Țeavă din oțel trei sute șaisprezece le."},
        // A menu's price for each guest.
        {"Meniu 65 € p.p., 150 lei p.p. copiii.",
         "Meniu șaizeci și cinci de euro de persoană, o sută cincizeci de lei de persoană copiii."},
        // Four decimals are an exchange rate's, no cents nor grouped thousands.
        {"1 € = 1,0875 $, −1,0875 lei.",
         "un euro egal cu unu virgulă zero opt șapte cinci dolari, minus unu virgulă "
         "zero opt șapte cinci lei."},
        {"Costă 0,50 lei.", "Costă cincizeci de bani."},
        {"Are 1 ha, 5 ha și 21 ha.", "Are un hectar, cinci hectare și douăzeci și unu de hectare."},
        // A range with a decimal end.
        {"Adăugați 1-1,5 kg de făină și 0,5-2 l de apă.",
         "Adăugați unu până la unu virgulă cinci kilograme de făină și zero virgulă cinci până la doi litri de apă."},
        // Percentage points after a number; pages before one.
        {"Crește cu 1 pp, apoi cu 25 p.p. și 2 pp; vezi pp. 12.",
         "Crește cu un punct procentual, apoi cu douăzeci și cinci de puncte procentuale și două puncte procentuale; "
         "vezi paginile doisprezece."},
        // After the year of a book between commas "pp" counts its pages.
        {"Editura Polirom, 2010, 320 pp.", "Editura Polirom, două mii zece, trei sute douăzeci de pagini."},
        {"Iași, 1998, 1 pp., apoi", "Iași, o mie nouă sute nouăzeci și opt, o pagină, apoi"},
        {"În 2010, 20 pp au crescut.", "În două mii zece, douăzeci de puncte procentuale au crescut."},
        {"Prezența de 52,4 %, +2,3 pp.",
         "Prezența de cincizeci și două virgulă patru la sută, plus doi virgulă trei "
         "puncte procentuale."},
        // Milliards and millions written short.
        {"Biletul costă £3,50.", "Biletul costă trei lire și cincizeci de pence."},
        {"Bugetul: 5 mld. lei, 1 mld lei, 300 mil. euro și 2 mil. de motive.",
         "Bugetul: cinci miliarde de lei, un miliard lei, trei sute de milioane de euro și două milioane de motive."},
        {"Costă 1,5 mil. lei, 3 mil. RON și 21 mil. lei.",
         "Costă unu virgulă cinci milioane de lei, trei milioane de lei și douăzeci și unu de milioane de lei."},
        {"Costă $5 sau 5€.", "Costă cinci dolari sau cinci euro."},
        {"Costă 2 £.", "Costă două lire."},
        {"Plata e 50 lei/h.", "Plata e cincizeci de lei pe oră."},
        {"Benzina e 7,50 lei/l, apa 2,99 lei/buc.",
         "Benzina e șapte lei și cincizeci de bani pe litru, apa doi lei și nouăzeci și nouă de bani pe bucată."},
        {"Adăugați 5 l de apă.", "Adăugați cinci litri de apă."},
        {"Costă lei 5.", "Costă lei cinci."},
        // A price for each day, month, year or square metre.
        {"Chirie: 1.200 €/lună, 100 lei/lună sau 30.000 €/an.",
         "Chirie: o mie două sute de euro pe lună, o sută de lei "
         "pe lună sau treizeci de mii de euro pe an."},
        // One digit after the mark of money is tenths.
        {"Costă 1,5 € sau €2,5.", "Costă un euro și cincizeci de cenți sau doi euro și cincizeci de cenți."},
        {"Costă 12,50 €/m² sau 1 €/zi.",
         "Costă doisprezece euro și cincizeci de cenți pe metru pătrat sau un euro pe "
         "zi."},
        {"Între 5 lei - 10 lei.", "Între cinci lei și zece lei."},
        {"Între 5-10 lei.", "Între cinci și zece lei."},
        {"Între 10-15 km și între 5-10%.", "Între zece și cincisprezece kilometri și între cinci și zece la sută."},
        // A part of a unit takes "de"; a whole number and a quarter count the unit first.
        {"Adăugați 1/4 linguriță sare și 3 1/4 căni de făină.",
         "Adăugați un sfert de linguriță sare și trei căni și un sfert de făină."},
        {"Adăugați 3/4 cană de lapte, 1/2 din tort.", "Adăugați trei sferturi de cană de lapte, o jumătate din tort."},
        {"Cumpărați 5 buc. sau 1 buc.", "Cumpărați cinci bucăți sau o bucată."},
        {"Salariul e $5k.", "Salariul e cinci mii de dolari."},
        {"Am 5 kg de mere.", "Am cinci kilograme de mere."},
        {"Am 1 kg de pere.", "Am un kilogram de pere."},
        // An inch mark after a decimal, "″" or '"', unless it closes a quote.
        {"Ecran 6,7″, tabletă 10,5\".", "Ecran șase virgulă șapte inci, tabletă zece virgulă cinci inci."},
        {"A spus \"am 5\" și a plecat.", "A spus \"am cinci\" și a plecat."},
        // A pace per kilometre.
        {"Ritm 5:30 min/km, apoi 4:01/km.",
         "Ritm cinci minute și treizeci de secunde pe kilometru, apoi patru minute și o secundă pe kilometru."},
        {"Ritm 5:32 /km, timpi 1:45.3 și 0:58.25.",
         "Ritm cinci minute și treizeci și două de secunde pe kilometru, timpi un minut patruzeci și cinci de secunde "
         "și trei zecimi și cincizeci și opt de secunde și douăzeci și cinci de sutimi."},
        // The x of a receipt after a quantity with its unit.
        {"2 buc. x 1,99 lei, 3 kg x 2,49 lei/kg",
         "două bucăți ori un leu și nouăzeci și nouă de bani, trei kilograme ori doi lei și patruzeci și nouă de bani "
         "pe kilogram"},
        {"Ore suplimentare: 5 h × 25,50 lei.",
         "Ore suplimentare: cinci ore ori douăzeci și cinci de lei și cincizeci de bani."},
        {"Sunt 21 kg.", "Sunt douăzeci și unu de kilograme."},
        {"Afară sunt -3 °C.", "Afară sunt minus trei grade celsius."},
        {"Sunt +5 °C, cu o eroare de ±0,5 mm.",
         "Sunt plus cinci grade celsius, cu o eroare de plus-minus zero virgulă "
         "cinci milimetri."},
        {"Scorul e +3.", "Scorul e plus trei."},
        {"Valoarea e ≈ 3, sub ≈5, nu < 10 și ≥ 18.",
         "Valoarea e aproximativ trei, sub aproximativ cinci, nu mai mic decât "
         "zece și mai mare sau egal cu optsprezece."},
        // Millions and billions of a currency written short.
        {"Are 1 mil. €, 20 mil. € și 5 mld. $.",
         "Are un milion de euro, douăzeci de milioane de euro și cinci miliarde de "
         "dolari."},
        // Fuel use.
        {"Consum: 5,5 l/100 km.", "Consum: cinci virgulă cinci litri la sută de kilometri."},
        {"Consum: 5,6 l/100km, 6 L/100 km.",
         "Consum: cinci virgulă șase litri la sută de kilometri, șase litri la sută de kilometri."},
        {"Se udă cu 5 l pe m², 3 kg pe ha; costă 5 lei pe kg. Pune-l pe m².",
         "Se udă cu cinci litri pe metru pătrat, trei kilograme pe hectar; costă cinci lei pe kilogram. Pune-l pe m²."},
        {"Densitate de 120 loc./km² și 1 loc/km² azi.",
         "Densitate de o sută douăzeci de locuitori pe kilometru pătrat și un locuitor pe kilometru pătrat azi."},
        {"Consumă 20 kWh/100 km la 3000 rpm.",
         "Consumă douăzeci de kilowați-oră la sută de kilometri la trei mii de rotații pe minut."},
        {"Se rotește cu 1 rpm.", "Se rotește cu o rotație pe minut."},
        {"Emisii: 110 g/km, 1 g/km și 2 g/km.",
         "Emisii: o sută zece grame pe kilometru, un gram pe kilometru și două grame pe kilometru."},
        // A lens's aperture, a gap to the leader and a wine's bottle.
        {"Obiectivul 18-55 mm f/3.5-5.6 închide la f/22.",
         "Obiectivul optsprezece până la cincizeci și cinci de "
         "milimetri f trei virgulă cinci la cinci virgulă șase închide la f douăzeci și doi."},
        {"Vingegaard, +0:42; Roglič, +1:05.",
         "Vingegaard, plus patruzeci și două de secunde; Roglič, plus un minut "
         "cinci secunde."},
        {"Sticlă de 75 cl.", "Sticlă de șaptezeci și cinci de centilitri."},
        {"Program lun.-vin. 9-18, sâm. închis.",
         "Program de luni până vineri de la nouă la optsprezece, sâmbătă închis."},
        // Energy and the air; a part per million is feminine.
        {"O turbină de 1,2 MW, o centrală de 5 GW și 4,5 kWp.",
         "O turbină de unu virgulă doi megawați, o centrală de "
         "cinci gigawați și patru virgulă cinci kilowați-vârf."},
        {"Are 415 ppm, 21 ppm, 40 µg/m³ și 1046 kJ.",
         "Are patru sute cincisprezece părți per milion, douăzeci și una de "
         "părți per milion, patruzeci de micrograme pe metru cub și o mie "
         "patruzeci și șase de kilojouli."},
        {"SO₂ 12 µg/m3 în 5 m3 pe 50 m2; dietă de 2000 kcal/zi; 200.000 €/săptămână.",
         "S O doi douăsprezece micrograme pe metru cub în cinci metri cubi pe cincizeci de metri pătrați; dietă de "
         "două mii de kilocalorii pe zi; două sute de mii de euro pe săptămână."},
        {"Alcoolemie 0,8 g/l.", "Alcoolemie zero virgulă opt grame pe litru."},
        {"30 cm³, 1 cm², 2,5 mm² și 3 dm³",
         "treizeci de centimetri cubi, un centimetru pătrat, doi virgulă cinci milimetri pătrați și trei "
         "decimetri cubi"},
        // The laboratory and physics; a millisecond and an atmosphere are feminine.
        {"Are 101,3 kPa, 1 atm, 2 atm și 5 mmol/l.",
         "Are o sută unu virgulă trei kilopascali, o atmosferă, două "
         "atmosfere și cinci milimoli pe litru."},
        {"Se adaugă 2 g/L, 1 mg/L, 5 µg/mL și 2 µmol.",
         "Se adaugă două grame pe litru, un miligram pe litru, cinci micrograme pe mililitru și doi micromoli."},
        {"Creatinină 80 µmol/L și 5 µmol/l.", "Creatinină optzeci de micromoli pe litru și cinci micromoli pe litru."},
        {"Jupiter e la 5,2 UA, Pluto la 30 AU și Pământul la 1 UA.",
         "Jupiter e la cinci virgulă două unități astronomice, Pluto la treizeci de unități astronomice și Pământul la "
         "o "
         "unitate astronomică."},
        {"Vitamina D 1000 UI pe zi, 1 UI sau 12 UI.",
         "Vitamina D o mie de unități internaționale pe zi, o unitate internațională sau douăsprezece unități "
         "internaționale."},
        {"Putere 1 kVA sau 25 kVA.", "Putere un kilovoltamper sau douăzeci și cinci de kilovoltamperi."},
        {"Azotul fierbe la 77 K, 1 K; ecran 4K, cursă de 10K, € 50 K.",
         "Azotul fierbe la șaptezeci și șapte de kelvini, un kelvin; ecran patru K, cursă de zece K, cincizeci de "
         "euro K."},
        {"Se adaugă 50 µL, 4,7 kΩ, 100 µF și 9,81 m/s².",
         "Se adaugă cincizeci de microlitri, patru virgulă șapte "
         "kiloohmi, o sută de microfarazi și nouă virgulă optzeci și "
         "unu metri pe secundă la pătrat."},
        {"O forță de 10 N, 5 J și 1 eV.", "O forță de zece newtoni, cinci jouli și un electronvolt."},
        // A network's generation, its speed and its ping; no grams, no metres a second.
        {"Rețea 5G de 100 Mbit/s, ping 12 ms.",
         "Rețea cinci G de o sută de megabiți pe secundă, ping douăsprezece "
         "milisecunde."},
        {"Maximum 4 g/zi, 20 mg/ml.", "Maximum patru grame pe zi, douăzeci de miligrame pe mililitru."},
        {"Program: 40 h/săptămână, 1 h/săptămână, 20 h/săpt. Gata.",
         "Program: patruzeci de ore pe săptămână, o oră pe săptămână, douăzeci de ore pe săptămână. Gata."},
        {"Marea crește cu 3,3 mm/an, 1 mm/an sau 25 mm/an.",
         "Marea crește cu trei virgulă trei milimetri pe an, un milimetru pe an sau douăzeci și cinci de milimetri pe "
         "an."},
        {"Doza: 500 mg de 2 ori/zi sau 20 ori/zi.",
         "Doza: cinci sute de miligrame de două ori pe zi sau douăzeci de ori pe zi."},
        {"Sold la 31.12: 1.234,56 lei. La 25.12 e închis, deschidem la 10.05.",
         "Sold la treizeci și unu decembrie: o mie două sute treizeci și patru de lei și cincizeci și șase de bani. La "
         "douăzeci și cinci decembrie e închis, deschidem la zece și cinci."},
        {"FCSB - CFR, sâmb. 14.09, ora 21:00; Rapid - Dinamo, dum. 15.09. Lun. 16.09 închis.",
         "FCSB - CFR, sâmbătă paisprezece septembrie, ora douăzeci și unu; Rapid - Dinamo, duminică cincisprezece "
         "septembrie. Luni șaisprezece septembrie închis."},
        {"Rezultate: FCSB 2 - 1 CFR; Rapid 0 – 0 Dinamo.",
         "Rezultate: FCSB doi la unu CFR; Rapid zero la zero Dinamo."},
        {"Apartament 3 camere, etaj 2/4, la etajul 3/10; mănâncă 2/4 din tort.",
         "Apartament trei camere, etaj doi din patru, la etajul trei din zece; mănâncă două sferturi din tort."},
        {"Program 8 h/zi sau 1 h/zi.", "Program opt ore pe zi sau o oră pe zi."},
        {"Prognoza: min. 12°C, max. 25°C. Durează 5 min. Apoi pleacă.",
         "Prognoza: minim douăsprezece grade celsius, maxim douăzeci și cinci de grade celsius. Durează cinci minute. "
         "Apoi pleacă."},
        {"CNP 1850101123456, CIF 12345678, CUI: 12345678.",
         "CNP unu opt cinci zero unu zero unu unu doi trei patru cinci șase, CIF unu doi trei patru cinci șase șapte "
         "opt, CUI: unu doi trei patru cinci șase șapte opt."},
        {"Microcip 941000024567890, IMEI 356938035643809.",
         "Microcip nouă patru unu zero zero zero zero doi patru cinci șase șapte opt nouă zero, IMEI trei cinci șase "
         "nouă trei opt zero trei cinci șase patru trei opt zero nouă."},
        {"CUI: RO12345678, CIF RO1234567.",
         "CUI: R O unu doi trei patru cinci șase șapte opt, CIF R O unu doi trei patru cinci șase șapte."},
        // Chemical formulas and ions; codes keep their reading.
        {"2 H₂ + O₂ → 2 H₂O, H2SO4 și C6H12O6.",
         "doi H doi plus O doi rezultă doi H doi O, H doi S O patru și C șase H "
         "doisprezece O șase."},
        {"Fe³⁺, Cl⁻ și SO₄²⁻, MP3 și B12.",
         "Fe trei plus, Cl minus și S O patru doi minus, MP trei și B "
         "doisprezece."},
        {"Vânzări B2B și P2P.", "Vânzări B2B și P2P."},
        // An absolute value; bars around a word stay.
        {"|x| < 3, |-5| și a|b|c", "modulul lui x mai mic decât trei, modulul lui minus cinci și a|b|c"},
        {"CAS 7647-14-5 și nr. CAS 64-17-5.",
         "CAS șapte șase patru șapte, unu patru, cinci și numărul CAS șase patru, unu șapte, cinci."},
        {"Sesiunea S3-02 în sala B12-105.", "Sesiunea S trei zero doi în sala B doisprezece o sută cinci."},
        {"Putere 1800 W, 230 V~ 50 Hz; 220-240V~.",
         "Putere o mie opt sute de wați, două sute treizeci de volți cincizeci de hertz; două sute douăzeci până la "
         "două sute patruzeci de volți."},
        {"Intrare 230 V ~ 50 Hz, 1800 W.",
         "Intrare două sute treizeci de volți cincizeci de hertz, o mie opt sute de wați."},
        {"Camera are 4 m x 3 m, plăci de 60 cm × 60 cm.",
         "Camera are patru metri pe trei metri, plăci de șaizeci de centimetri pe șaizeci de centimetri."},
        {"Media 3,7/4,0 în sala B2.14.",
         "Media trei virgulă șapte din patru virgulă zero în sala B doi punct paisprezece."},
        {"Cod 0x80070005 sau 0xFF.", "Cod zero x opt zero zero șapte zero zero zero cinci sau zero x F F."},
        {"Zahăr <0,5 g, valori ≥5 mg.",
         "Zahăr mai mic decât zero virgulă cinci grame, valori mai mare sau egal cu cinci miligrame."},
        // A rating with a decimal, and a full one.
        {"Nota 4,5/5 și 8,7/10, 10/10 și 100/100.",
         "Nota patru virgulă cinci din cinci și opt virgulă șapte din zece, "
         "zece din zece și o sută din o sută."},
        // A mark after its word; a fraction elsewhere stays one.
        {"Am luat nota 87/100 și punctaj 45/50; 3/4 din clasă.",
         "Am luat nota optzeci și șapte din o sută și punctaj patruzeci și cinci din cincizeci; trei sferturi din "
         "clasă."},
        {"Turul 52/57 al Marelui Premiu.", "Turul cincizeci și doi din cincizeci și șapte al Marelui Premiu."},
        {"Media 3,7/4, la turneu 6,5/9 puncte.",
         "Media trei virgulă șapte din patru, la turneu șase virgulă cinci din nouă puncte."},
        // The doses of a day; a year of one digit makes no date.
        {"Schema 1-0-1 sau 1-1-1, de 2 ori pe zi.", "Schema unu, zero, unu sau unu, unu, unu, de două ori pe zi."},
        // A month on a label; without the leading zero the number of an act.
        {"Exp. 08/2027, Legea nr. 31/1990.",
         "Exp. august două mii douăzeci și șapte, Legea numărul treizeci și unu "
         "din o mie nouă sute nouăzeci."},
        // A quarter of a year, as its letter and number read apart.
        {"În Q1/2026 și în H2/2025.", "În Q unu două mii douăzeci și șase și în H doi două mii douăzeci și cinci."},
        // A power in superscript digits; infinity.
        {"Are 10²³, 10³ sau 10⁻¹⁹ și x → ∞.",
         "Are zece la puterea douăzeci și trei, zece la cub sau zece la puterea "
         "minus nouăsprezece și x → infinit."},
        // A times sign before such a power.
        {"Un mol are 6,02 × 10²³ molecule, iar sarcina e de 1,6 × 10⁻¹⁹ coulombi.",
         "Un mol are șase virgulă zero doi ori zece la puterea douăzeci și trei molecule, iar sarcina e de unu "
         "virgulă șase ori zece la puterea minus nouăsprezece coulombi."},
        {"Un mol are 6,02×10²³ molecule. Constanta este 6,02×10²³.",
         "Un mol are șase virgulă zero doi ori zece la puterea douăzeci și trei molecule. Constanta este șase "
         "virgulă zero doi ori zece la puterea douăzeci și trei."},
        // A plus between terms.
        {"3/4 + 1/8 = 7/8 și a + b.", "trei sferturi plus o optime egal cu șapte optimi și a plus b."},
        // A one before a sign between numbers is the number, no count of times or things; after
        // "de" the times are counted.
        {"1 × 1 = 1, 2 × 3 = 6 și 1 + 1 = 2.",
         "unu ori unu egal cu unu, doi ori trei egal cu șase și unu plus unu "
         "egal cu doi."},
        {"Calculați 1 ÷ 4, 1 - 1 și de 2 ori 3 mere.",
         "Calculați unu împărțit la patru, unu minus unu și de două ori "
         "trei mere."},
        // A count of times written with an "x" before a word or a mark, and a multiplier up to
        // ten after it; a term of a sum, a product and a name keep their letter.
        {"Ia 1x pe zi, e 3x mai rapid, de 2x pe săptămână, 20x mai mare; x2, x10!",
         "Ia o dată pe zi, e de trei ori mai rapid, de două ori pe săptămână, de douăzeci de ori mai mare; ori "
         "doi, ori zece!"},
        {"Zoom 1,5× mai mare, plătite la 1,5×.",
         "Zoom de unu virgulă cinci ori mai mare, plătite la unu virgulă cinci ori."},
        {"3x + 2 = 0, 2x = 4, un 4x4, procesor x86.",
         "trei x plus doi egal cu zero, doi x egal cu patru, un patru ori patru, procesor x optzeci și șase."},
        {"x² + 3x − 4 = 0 și a × b.", "x la pătrat plus trei x minus patru egal cu zero și a ori b."},
        // A root glued or spaced, and pi.
        {"√16 = 4, √ 2 și π ≈ 3,14.",
         "radical din șaisprezece egal cu patru, radical din doi și pi aproximativ trei "
         "virgulă paisprezece."},
        // A letter to a power; a metre squared alone stays a unit.
        {"Dacă x² = 4 și y³ = 8, prețul pe m².",
         "Dacă x la pătrat egal cu patru și y la cub egal cu opt, prețul pe m²."},
        // A decimal glued to capitals; two sizes are no fraction.
        {"PM2,5 și PM10 au crescut.", "PM doi virgulă cinci și PM zece au crescut."},
        {"Rochia are mărimea 38/40, nu Mărimea 42/44.",
         "Rochia are mărimea treizeci și opt patruzeci, nu Mărimea "
         "patruzeci și doi patruzeci și patru."},
        {"Tempo ♩ = 120.", "Tempo pătrime egal cu o sută douăzeci."},
        {"Locomotiva BR 218 467-3 a sosit.",
         "Locomotiva BR două sute optsprezece, patru sute șaizeci și șapte, trei a sosit."},
        // Torque and horsepower.
        {"Are 250 Nm, 150 CP sau 1 CP.",
         "Are două sute cincizeci de newtoni-metru, o sută cincizeci de cai putere sau "
         "un cal putere."},
        {"Apa are 20 grade Celsius.", "Apa are douăzeci de grade celsius."},
        {"Distanța e 10-20 m.", "Distanța e zece până la douăzeci de metri."},
        {"Mai am ½ kg.", "Mai am o jumătate de kilogram."},
        {"A crescut cu 5%.", "A crescut cu cinci la sută."},
        {"A crescut cu 3,5%.", "A crescut cu trei virgulă cinci la sută."},
        // A percentage counts as neuter: unu virgulă doi, douăzeci și unu virgulă unu.
        {"A crescut cu 1,2%, apoi cu 21,1%.",
         "A crescut cu unu virgulă doi la sută, apoi cu douăzeci și unu virgulă unu la sută."},
        {"Doar 3‰ din total.", "Doar trei la mie din total."},
        {"Are 1,85 m înălțime.", "Are unu virgulă optzeci și cinci metri înălțime."},
        {"Tavanul e la 2,80 m.", "Tavanul e la doi virgulă optzeci metri."},
        {"Mai sunt 1,80 km.", "Mai sunt unu virgulă optzeci kilometri."},
        {"Dobânda a urcat la 2,75%.", "Dobânda a urcat la două virgulă șaptezeci și cinci la sută."},
        // A leaflet's dose by weight and a day's most, a lens's dioptres, a speed in orbit and a thrust.
        {"0,5 ml/kg, max. 8 comprimate/24 h; sferă −2,25 dpt.",
         "zero virgulă cinci mililitri pe kilogram, maxim opt comprimate la douăzeci și patru de ore; sferă minus doi "
         "virgulă douăzeci și cinci dioptrii."},
        {"La 7,8 km/s, tracțiune de 7.600 kN; clasa D: 120 kWh/(m²·a).",
         "La șapte virgulă opt kilometri pe secundă, tracțiune de șapte mii șase sute de kilonewtoni; clasa D: o sută "
         "douăzeci de kilowați-oră pe metru pătrat pe an."},
    };
    // The times sign and the letter x share rows with different results. Between lengths they say
    // "pe", "4 m x 3 m"; between a quantity and a price or between numbers they say "ori"; in "3x
    // mai rapid" they count times, "de trei ori"; and in "3x + 2 = 0" the x stays a letter because
    // a sum follows. A day and month after "la" shows the same dependence: in "La 25.12 e închis"
    // 25 cannot be an hour, so it is a date, while "la 10.05" in that very sentence is read as a
    // clock time.
    check(cases, "ro");
}

// Telephone numbers are said digit by digit, and the blanks, brackets and hyphens that group them
// leave no trace in the speech: "(021) 123 4567" is one run of ten digits. The plus of an
// international number is spoken, so "+40" begins "plus patru zero". A leading zero is spoken too,
// which a reading through a numeric value would lose. Only the number itself is replaced; the
// words around it and the full stop that ends the sentence are kept.
TEST(RoSentences, TelephoneAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Sunați la 0721 234 567.", "Sunați la zero șapte doi unu doi trei patru cinci șase șapte."},
        {"Sunați la +40 721 234 567.",
         "Sunați la plus patru zero șapte doi unu doi trei patru cinci șase șapte."},
        {"Biroul: (021) 123 4567.", "Biroul: zero doi unu unu doi trei patru cinci șase șapte."},
        // A North American number, digit by digit.
        {"Sunați la (555) 123-4567.", "Sunați la cinci cinci cinci unu doi trei patru cinci șase șapte."},
        {"Scrieți la ion.pop@mail.ro azi.", "Scrieți la i o n punct p o p arond m a i l punct r o azi."},
        {"Vedeți www.ab.ro acum.", "Vedeți w w w punct a b punct r o acum."},
        {"Vedeți https://ab.ro/a-b/c_d.", "Vedeți h t t p s două puncte slash slash a b punct r o slash a liniuță b "
                                          "slash c linie jos d."},
        {"Serverul 192.168.0.1 e oprit.",
         "Serverul o sută nouăzeci și doi punct o sută șaizeci și opt punct zero punct unu e oprit."},
    };
    check(cases, "ro");
}

// An expansion takes over the capital of its abbreviation, so "Dl." gives "Domnul" and "dna" gives
// "doamna". The point belongs to the abbreviation and vanishes, unless it also ends the sentence:
// "etc. Apoi" keeps a full stop after "mai departe", while "etc. și" loses it. Grammar can reach
// into the expansion as well: "din art. 4" gives "articolul", but "conform art. 5" gives the
// genitive "articolului", so the word before an abbreviation takes part in choosing its form.
TEST(RoSentences, WordsAndAbbreviations) {
    // A slash between two numbers is decided by the word beside it. After "Tensiunea" it is "pe",
    // after "mărimea" the two numbers just follow each other, after "Beton C20" it is "bară",
    // after "Legii nr." it is "din", and with no such word "3/7" is the fraction "trei șeptimi".
    // Years need a look at the values too: "2023/24" is a season because 24 follows 23. Several of
    // these shapes would also pass as plain fractions or divisions, so the reading from context
    // has to win over the general one.
    const std::pair<const char *, const char *> cases[] = {
        {"Dr. Popescu și Prof. Ionescu.", "Doctor Popescu și Profesor Ionescu."},
        {"Dl. Popescu și dna Ionescu, dna. Pop", "Domnul Popescu și doamna Ionescu, doamna Pop"},
        {"Locuiește pe str. Florilor nr. 5.", "Locuiește pe strada Florilor numărul cinci."},
        // An age and above, a blood pressure after its word and a version after its word.
        // A count and more before a span of time.
        {"Cerem 3+ ani de experiență sau 20+ ani; 3+ cărți.",
         "Cerem peste trei ani de experiență sau peste douăzeci de ani; trei plus cărți."},
        {"Emite 3,5 t CO₂e și 2 kg CO2eq.",
         "Emite trei virgulă cinci tone C O doi echivalent și două kilograme C O doi echivalent."},
        {"Film 12+, acces 18+. Tensiunea 120/80, mărimea 38/40.",
         "Film doisprezece plus, acces optsprezece plus. Tensiunea o sută douăzeci pe optzeci, mărimea treizeci și opt "
         "patruzeci."},
        {"Versiunea 2.1 a apărut, costă 2.1 lei.", "Versiunea doi punct unu a apărut, costă doi lei și zece bani."},
        // An act is numbered within its year.
        {"Potrivit Legii nr. 31/1990 și HG nr. 1/2016.",
         "Potrivit Legii numărul treizeci și unu din o mie nouă sute nouăzeci și HG numărul unu din două mii "
         "șaisprezece."},
        {"Calculați 10 / 2000.", "Calculați zece împărțit la două mii."},
        {"Sezonul 2020/21 și exercițiul 2023/24.",
         "Sezonul două mii douăzeci douăzeci și unu și exercițiul două mii douăzeci și trei douăzeci și patru."},
        // A year and the whole next one are a season too, no act of that year.
        {"Anul școlar 2024/2025, Legea nr. 2/2025.",
         "Anul școlar două mii douăzeci și patru două mii douăzeci și cinci, Legea numărul doi din două mii douăzeci "
         "și cinci."},
        {"Deschis 24/7, 3/7 din total.", "Deschis douăzeci și patru șapte, trei șeptimi din total."},
        {"Mere, pere etc.", "Mere, pere și așa mai departe."},
        // The point of "etc." also ends its sentence when the text ends or a capital follows.
        // An era with points after a century, its point also the sentence's.
        {"În secolul al V-lea î.Hr. și în secolul II d.Hr., orașul. Secolul I î.Hr.",
         "În secolul al cincilea înainte de Hristos și în secolul doi după Hristos, orașul. Secolul unu înainte de "
         "Hristos."},
        {"De ex. mere etc. Apoi pere etc. și prune.",
         "De exemplu mere și așa mai departe. Apoi pere și așa mai departe și prune."},
        {"Pictat cca. 1503.", "Pictat circa o mie cinci sute trei."},
        {"În anii '60 și ’80.", "În anii șaizeci și optzeci."},
        {"O densitate de 240 loc./km² și 1 loc./km².",
         "O densitate de două sute patruzeci de locuitori pe kilometru "
         "pătrat și un locuitor pe kilometru pătrat."},
        {"Gen. Averescu și col. Ionescu", "General Averescu și colonel Ionescu"},
        // The article of a law after a preposition that takes the genitive.
        {"Conform art. 5 alin. (2), potrivit art. 12, conform alin. (3) și în baza art. 3; din art. 4.",
         "Conform articolului cinci alineatul (doi), potrivit articolului doisprezece, conform alineatului (trei) și "
         "în "
         "baza articolului trei; din articolul patru."},
        {"Sonata în fa♯ minor", "Sonata în fa diez minor"},
        // Heights, speeds and distances of the air and the sea.
        {"La 35.000 ft și 250 kt, 1 NM",
         "La treizeci și cinci de mii de picioare și două sute cincizeci de noduri, o "
         "milă marină"},
        {"Ţară şi ţară.", "Țară și țară."},
        {"casa", "casa"},
        {"XIV și XL", "XIV și XL"},
        {"„Bine” — a spus el…", "„Bine” — a spus el…"},
        // A chapter and its verses after a book of the Bible.
        {"Citiți Ioan 3:16 și Ioan 3:16-18.",
         "Citiți Ioan capitolul trei, versetul șaisprezece și Ioan capitolul trei, "
         "versetele de la șaisprezece la optsprezece."},
        // A season and an episode.
        {"Urmăriți S01E05 și S1E21, nu XS01E05.",
         "Urmăriți sezonul unu, episodul cinci și sezonul unu, episodul douăzeci "
         "și unu, nu XS01E05."},
        // An offset from universal time, spelled as after a clock time.
        {"România e la UTC+2, New York la UTC-5.", "România e la U T C plus doi, New York la U T C minus cinci."},
        // A tyre size is no fraction.
        {"Anvelope 205/55 R16, 225/45 R17.",
         "Anvelope două sute cinci bară cincizeci și cinci re șaisprezece, două sute douăzeci și cinci bară patruzeci "
         "și cinci re șaptesprezece."},
        // A tyre's load index and its speed letter, no volts; a current after it keeps its unit.
        {"Anvelope 205/55 R16 91V, 225/45 R17 94W și o siguranță de 16A.",
         "Anvelope două sute cinci bară cincizeci și cinci re șaisprezece nouăzeci și unu ve, două sute douăzeci și "
         "cinci bară patruzeci și cinci re șaptesprezece nouăzeci și patru dublu ve și o siguranță de șaisprezece "
         "amperi."},
        // Codes read as codes, a product's dotted number as a version; fractions of an inch.
        {"Codul ISIN este ROTLVAACNOR1.", "Codul ISIN este re o te le ve a a ce ne o re unu."},
        {"Procesor i7-13700K.", "Procesor i șapte treisprezece mii șapte sute ca."},
        {"Beton C20/25.", "Beton ce douăzeci bară douăzeci și cinci."},
        {"Număr de înmatriculare B 123 ABC.", "Număr de înmatriculare be, unu doi trei, a be ce."},
        {"Port USB-C 3.2 Gen 2 și Bluetooth 5.3.", "Port USB-C trei punct doi Gen doi și Bluetooth cinci punct trei."},
        {"Țeavă de 1/2″ și racord de 3/4 țoli.", "Țeavă de o jumătate de inch și racord de trei sferturi de țol."},
        {"Actualizați la versiunea v2.14.1.", "Actualizați la versiunea doi punct paisprezece punct unu."},
        // A time taken after "în" or before a minute's word is no score.
        {"Am alergat 10 km în 48:15.",
         "Am alergat zece kilometri în patruzeci și opt de minute cincisprezece secunde."},
        {"Am alergat în 48:15 min.", "Am alergat în patruzeci și opt de minute cincisprezece secunde."},
        {"Am terminat în 1:45:30.", "Am terminat în o oră, patruzeci și cinci de minute și treizeci de secunde."},
        {"Moțiunea a trecut cu 2:1.", "Moțiunea a trecut cu doi la unu."},
        // A quarter written with its letter before its year.
        {"Rezultatele din T3/2026.", "Rezultatele din trimestrul trei din două mii douăzeci și șase."},
        // A platform's sections, letters named.
        {"Trenul oprește la linia 3, sectoarele A–C.", "Trenul oprește la linia trei, sectoarele a până la ce."},
        // A seat or a runway and its letter: no ampere, no leu.
        {"Locul 23A, pista 27L, o siguranță de 16A și 27L.",
         "Locul douăzeci și trei A, pista douăzeci și șapte L, o "
         "siguranță de șaisprezece amperi și douăzeci și șapte de "
         "lei."},
        {"Sesiunea 3A, clasa 5B; încărcător de 3A.", "Sesiunea trei A, clasa cinci B; încărcător de trei amperi."},
        // A bus's line; a current after a blank, after a line or a bus's volts keep their units.
        {"Luați autobuzul 12A sau tramvaiul 3B; o siguranță de 12 A, linia 16A, autobuzul 24V.",
         "Luați autobuzul doisprezece A sau tramvaiul trei B; o siguranță de doisprezece amperi, linia șaisprezece "
         "amperi, autobuzul douăzeci și patru de volți."},
        // A flat or a block and its letter: no bytes.
        {"Apartamentul 4B, blocul 12B, 4 B și 4GB.",
         "Apartamentul patru B, blocul doisprezece B, patru byți și patru gigabyți."},
        // An act of the European Union numbered within its year, and half and half.
        {"Regulamentul (UE) 2016/679, Legea nr. 31/1990, șanse 50/50.",
         "Regulamentul (UE) două mii șaisprezece șase sute șaptezeci și nouă, Legea numărul treizeci și unu din o mie "
         "nouă sute nouăzeci, șanse cincizeci cincizeci."},
        // Each zero after the slash is said.
        {"Factura nr. 2024/0153 a fost plătită.",
         "Factura numărul două mii douăzeci și patru zero o sută cincizeci și trei a fost plătită."},
        // Opening days, a range of two weekdays.
        {"Deschis Lun-Vin, Sâm–Dum.", "Deschis de luni până vineri, de sâmbătă până duminică."},
        // or by their capitals; a lone capital stays
        {"Program L-V 9-17, S–D închis, clasa a V-a.",
         "Program de luni până vineri de la nouă la șaptesprezece, de sâmbătă până duminică închis, clasa a cincea."},
        {"Program S 9-13. Orar: L-V 9:00-18:00, S 10-14, D 10-12.",
         "Program sâmbătă de la nouă la treisprezece. Orar: de luni până vineri de la nouă la optsprezece, sâmbătă de "
         "la "
         "zece la paisprezece, duminică de la zece la douăsprezece."},
        {"Vitamina D 5-10 mg, clasa S 9-13.", "Vitamina D cinci până la zece miligrame, clasa S nouă la treisprezece."},
        // A rating in stars gives its scale when some are empty; more than ten stay as written.
        {"Rating: ★★★★☆, ★☆☆☆☆ sau ★★★.", "Rating: patru stele din cinci, o stea din cinci sau trei stele."},
        {"★★★★★★★★★★★★", "★★★★★★★★★★★★"},
        // Regnal numbers past twenty-two and foreign rulers.
        {"Papa Ioan al XXIII-lea, Napoleon I, Napoleon al III-lea și Filip al II-lea.",
         "Papa Ioan al douăzeci și treilea, Napoleon întâi, Napoleon al treilea și Filip al doilea."},
        // A hashtag is read whole, as is a handle.
        {"Urmăriți #vacanta2024 și #1.", "Urmăriți hashtag vacanta două mii douăzeci și patru și numărul unu."},
        {"Aruncă 2d6 și 1d20+3, nu 2d7.", "Aruncă doi de șase și unu de douăzeci plus trei, nu 2d7."},
        {"Are 1,2k de urmăritori și o rezistență de 4,7k Ω.",
         "Are o mie două sute de urmăritori și o rezistență de 4,7k Ω."},
        // A phone's memory and storage; a fraction of a unit keeps its reading.
        {"Versiunea 8/256 GB, 12/512GB; 1/2 GB.",
         "Versiunea opt și două sute cincizeci și șase de gigabyți, doisprezece și cinci sute doisprezece gigabyți; o "
         "jumătate de gigabyte."},
        {"1920 × 1080 @ 144 Hz, 16 GB @ 3200 MHz",
         "o mie nouă sute douăzeci de ori o mie optzeci la o sută patruzeci și patru de hertz, șaisprezece gigabyți la "
         "trei mii două sute de megahertz"},
        {"Scrie-i lui @ana_maria despre #TTS.", "Scrie-i lui arond ana linie jos maria despre hashtag TTS."},
        // Millions written short; a code or a unit keeps its reading.
        {"Are 1,2M de vizualizări, 2M, 1M și 20M; ABC2M, 2MB.",
         "Are una virgulă doi milioane de vizualizări, două milioane, un milion și douăzeci de milioane; ABC2M, doi "
         "megabyți."},
    };
    // A capital glued to a number is a unit or just a letter, depending on the noun before it.
    // "Locul 23A" and "autobuzul 12A" keep the letter, "siguranță de 16A" is in amperi, and "12 A"
    // with a blank is a current even near a bus. "S 9-13" after "Program" is Saturday with opening
    // hours, but after "clasa" the S stays and the hyphen says "la". Some rows pin texts that must
    // come out unchanged, such as "XIV și XL", "2d7", "ABC2M" and a row of twelve stars; they
    // guard against rules that match too widely.
    check(cases, "ro");
}

// A colon between two small numbers fits a ratio, a clock time, a score and a Bible verse. The
// noun before it decides: "diluție", "raport", "formatul", "Amestec" and "scara" give the ratio
// with "la". "la scara 1:50" is the sharpest case, since it also contains the "la" that introduces
// a time; the noun standing nearer to the number has to win, or the text would be read as ten to
// two.
TEST(RoSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    // A ratio keeps each side a plain number: no "minute", no "jumătate" and no "sfert". "2,39:1"
    // has a decimal on its left side, which no clock time could have, and is still one expression,
    // "doi virgulă treizeci și nouă la unu". In "1:10" the left side is "unu", the counting form
    // and not "un" or "o", because no noun is being counted.
    const std::pair<const char *, const char *> cases[] = {
        {"o diluție 1:10, în raport de 1:20", "o diluție unu la zece, în raport de unu la douăzeci"},
        {"Filmul are formatul 2,39:1.", "Filmul are formatul doi virgulă treizeci și nouă la unu."},
        {"Amestec 1:1, la scara 1:50", "Amestec unu la unu, la scara unu la cincizeci"},
        // Without such a word: a clock time, a score, a verse.
        {"la 1:10, scorul 3:1, Ioan 3:16",
         "la unu și zece, scorul trei la unu, Ioan capitolul trei, versetul "
         "șaisprezece"},
    };
    // The last row holds the counter-examples. "la 1:10" without a ratio word falls back to the
    // clock and becomes "unu și zece", "scorul 3:1" says "la" as a ratio does, and "Ioan 3:16"
    // names a chapter and a verse. Adding a word to the ratio context should leave this row as it
    // is.
    check(cases, "ro");
}

// The double prime means inches after a lone number and seconds of arc after degrees and minutes:
// "27″" is "douăzeci și șapte de inci", while the "28″" of "−05° 23′ 28″" is "douăzeci și opt de
// secunde". The singular differs from the plural in its spelling, "un inch" against "inci". The
// parts of an angle have to be taken together before the rule for inches sees the last of them.
TEST(RoSentences, ScreenSizesAndTimesSigns) {
    // A times sign is spoken, replaced or dropped by what stands next to it. "×10" alone says "ori
    // zece", "M6x40" says "pe" because the M marks a size, "2 × VIP" drops the sign and just
    // counts, and "2 × 3" is a product. Before "/zi" it counts times a day, with the special
    // singular "o dată" for one. A T followed by a sign is treated with similar care: "T−10 s" has
    // the real minus sign and a unit and says "minus", while "T-34" is a name and drops its
    // hyphen.
    const std::pair<const char *, const char *> cases[] = {
        {"Un ecran de 27″, unul de 32″ (81 cm) și 1″.",
         "Un ecran de douăzeci și șapte de inci, unul de treizeci și doi de inci (optzeci și unu de centimetri) și "
         "un inch."},
        // The times sign before a number up to ten reads as the letter x does.
        {"Înmulțește ×10 și ×2.", "Înmulțește ori zece și ori doi."},
        // A screw's size: its diameter by its length.
        {"Folosiți șuruburi M6x40 sau M8 × 60.", "Folosiți șuruburi M șase pe patruzeci sau M opt pe șaizeci."},
        // Tickets counted by the capitals of their class; a launch's countdown.
        {"2 × VIP și 2 × 3", "doi VIP și doi ori trei"},
        // A dose's times a day or a week with the times sign or an x.
        {"1×/zi, 3×/zi sau 2x/săpt.", "o dată pe zi, trei ori pe zi sau două ori pe săptămână."},
        {"La T−10 s și T+30 s; tancul T-34.",
         "La T minus zece secunde și T plus treizeci de secunde; tancul T treizeci și patru."},
        // A mission's clock after its launch, and a star's right ascension in hours.
        {"La T+00:02:30 și T+01:00:00.", "La T plus două minute treizeci de secunde și T plus o oră."},
        {"RA 05h 35m 17s, Dec −05° 23′ 28″",
         "RA cinci ore treizeci și cinci de minute șaptesprezece secunde, Dec minus cinci grade douăzeci și trei de "
         "minute douăzeci și opt de secunde"},
        {"RA 02h 31m 49s, 05h 30m",
         "RA două ore treizeci și unu de minute patruzeci și nouă de secunde, cinci ore treizeci de minute"},
    };
    // Parts at zero are left out after the T: "T+00:02:30" has 0 hours, 2 minutes and 30 seconds
    // and says "plus două minute treizeci de secunde", and "T+01:00:00" comes down to "plus o
    // oră". In "05h 35m 17s" the m stands after hours and means minutes, not metres, and the
    // leading zero is not spoken. The last row shows the same for hours and minutes without
    // seconds, "05h 30m", so a third part is not required for the m to be understood.
    check(cases, "ro");
}

// One month, written after the second day only, serves both days: "24–26.12." is the 24th to the
// 26th of December. Read from the right alone, "26.12" would pass as a decimal or a date of its
// own and leave "24–" hanging, so the range has to be recognised as a whole.
TEST(RoSentences, RangesOfDaysBeforeADottedDate) {
    // The join depends on the word before: "până la" by default, "și" after "între". The en dash
    // and the plain hyphen both work, and a year may follow the month, as in "14-16.08.2026",
    // where it is said once at the end. The zero of "08" only pads the month and is not heard in
    // "august".
    const std::pair<const char *, const char *> cases[] = {
        {"Închis 24–26.12.", "Închis douăzeci și patru până la douăzeci și șase decembrie."},
        {"Închis între 24–26.12.", "Închis între douăzeci și patru și douăzeci și șase decembrie."},
        {"Festival 14-16.08.2026", "Festival paisprezece până la șaisprezece august două mii douăzeci și șase"},
    };
    // The point after "26.12." closes both the date and the sentence, and one full stop remains in
    // the result. The third text ends without a point and must not gain one.
    check(cases, "ro");
}

// A paragraph brings readings together that are otherwise tested in short sentences: a date, a
// clock time, a decimal before "miliarde", a percentage, a grouped number, a unit and two
// addresses. It can fail when rules that pass alone disturb each other, for instance when one
// takes a comma or a point that belongs to its neighbour. Both "La" and "la ora" occur in the
// opening, and the first must lead to a date while the second leads to a time.
TEST(RoSentences, NewsParagraph) {
    // The pieces of each text are joined by the compiler without anything between them, so the
    // blank at the end of a piece is part of the sentence; losing it would glue two words
    // together. Numbers to follow: "15.03.2024" has three parts and is a date despite the "La"
    // before it, "1.200.000 de euro" keeps the "de" already written and adds no second one, and
    // "350 km" gains a "de" for the kilometres in addition to the written one before "drumuri".
    // The point after the e-mail address ends the text and is not spelled as "punct".
    EXPECT_EQ(normalize("La 15.03.2024, la ora 14:30, Guvernul a anunțat un buget de 2,5 miliarde de lei, în "
                        "creștere cu 3,5% față de anul trecut. Proiectul costă 1.200.000 de euro și acoperă 350 km "
                        "de drumuri. Detalii pe www.gov.ro sau la presa@gov.ro.",
                        "ro"),
              "La cincisprezece martie două mii douăzeci și patru, la ora paisprezece și jumătate, Guvernul a "
              "anunțat un buget de doi virgulă cinci miliarde de lei, în creștere cu trei virgulă cinci la sută "
              "față de anul trecut. Proiectul costă un milion două sute de mii de euro și acoperă trei sute "
              "cincizeci de kilometri de drumuri. Detalii pe w w w punct g o v punct r o sau la p r e s a arond g "
              "o v punct r o.");
}

}  // namespace

// Sentences as a newspaper, a recipe, a timetable or a notice prints them.
TEST(RoSentences, PrintedSentences) {
    // The array takes its length from the rows, so a sentence can be added without changing a
    // count. The test stands after the unnamed namespace is closed, but the names brought in there
    // stay visible in the rest of the same source file, which is why check can be called without a
    // prefix. Full sentences put rules in competition that short examples keep apart:
    // "luni-vineri, 8:30-16, sâmbătă închis" needs the range of days, the range of hours with
    // minutes on one side only, and a weekday that must stay a plain word.
    const std::pair<const char *, const char *> cases[] = {
        {"Trenul de la ora 7:45 pleacă de pe linia 3.",
         "Trenul de la ora șapte și patruzeci și cinci de minute pleacă de pe linia trei."},
        {"Steaua a câștigat cu 2-1.", "Steaua a câștigat cu doi la unu."},
        {"Pâinea costă 3,50 lei din 1 ianuarie 2024.",
         "Pâinea costă trei lei și cincizeci de bani din întâi ianuarie două mii douăzeci și patru."},
        {"Adăugați 250 g de făină și 3 ouă.", "Adăugați două sute cincizeci de grame de făină și trei ouă."},
        {"Șomajul a scăzut cu 0,3% în trimestrul al 2-lea.",
         "Șomajul a scăzut cu zero virgulă trei la sută în trimestrul al doilea."},
        {"Biroul se află pe str. Victoriei nr. 12, București.",
         "Biroul se află pe strada Victoriei numărul doisprezece, București."},
        {"Este nr. 1 mondial, dar are 1 mondial câștigat.", "Este numărul unu mondial, dar are un mondial câștigat."},
        {"Sunați la 021 123 4567 până la ora 18.",
         "Sunați la zero doi unu unu doi trei patru cinci șase șapte până la ora optsprezece."},
        {"Temperaturile vor ajunge la 35 °C marți.",
         "Temperaturile vor ajunge la treizeci și cinci de grade celsius marți."},
        {"Carol I a murit în 1914.", "Carol întâi a murit în o mie nouă sute paisprezece."},
        {"Pachetul cântărește 2,5 kg și are 40 cm.",
         "Pachetul cântărește doi virgulă cinci kilograme și are patruzeci de centimetri."},
        {"Meciul are loc duminică, 15 martie, la ora 20:30.",
         "Meciul are loc duminică, cincisprezece martie, la ora douăzeci și jumătate."},
        {"Trenul pleacă la 7:15 de la linia 3.", "Trenul pleacă la șapte și un sfert de la linia trei."},
        {"Inflația a crescut cu 2,5% în 2024.",
         "Inflația a crescut cu două virgulă cinci la sută în două mii douăzeci și patru."},
        {"Biletul costă 12,50 lei.", "Biletul costă doisprezece lei și cincizeci de bani."},
        {"Adăugați 200 g de făină și 2 ouă.", "Adăugați două sute de grame de făină și două ouă."},
        {"Se coace la 180 °C timp de 30 de minute.",
         "Se coace la o sută optzeci de grade celsius timp de treizeci de minute."},
        {"În secolul al XV-lea orașul avea 20.000 de locuitori.",
         "În secolul al cincisprezecelea orașul avea douăzeci de mii de locuitori."},
        {"Steaua a învins Dinamo cu 2-1.", "Steaua a învins Dinamo cu doi la unu."},
        {"Sunați la 021 312 45 67.", "Sunați la zero doi unu trei unu doi patru cinci șase șapte."},
        {"Biroul se află pe Str. Lipscani nr. 25, București.",
         "Biroul se află pe Strada Lipscani numărul douăzeci și cinci, București."},
        {"Decizia din 12.03.2025 a intrat în vigoare.",
         "Decizia din doisprezece martie două mii douăzeci și cinci a intrat în vigoare."},
        {"La noapte, -3 °C la Brașov.", "La noapte, minus trei grade celsius la Brașov."},
        {"Chiria este de 850 €/lună.", "Chiria este de opt sute cincizeci de euro pe lună."},
        {"Preț: 3,99 lei/kg.", "Preț: trei lei și nouăzeci și nouă de bani pe kilogram."},
        {"Gazul costă 1,10 lei/m³, curentul 0,80 lei/kWh, taxiul 3 lei/km.",
         "Gazul costă un leu și zece bani pe metru cub, curentul optzeci de bani pe kilowatt-oră, taxiul trei lei pe "
         "kilometru."},
        {"Benzina costă 1,899 €/L, motorina 7,459 lei/l.",
         "Benzina costă unu virgulă opt sute nouăzeci și nouă euro pe litru, motorina șapte virgulă patru sute "
         "cincizeci și nouă lei pe litru."},
        {"Energia costă 0,1523 lei/kWh, gazul 0,2 lei/kWh.",
         "Energia costă zero virgulă unu cinci doi trei lei pe kilowatt-oră, gazul douăzeci de bani pe kilowatt-oră."},
        {"Benzina costă 7,45 lei/litru, camera 200 euro/noapte și 10 lei/bucată.",
         "Benzina costă șapte virgulă patruzeci și cinci lei pe litru, camera două sute de euro pe noapte și zece lei "
         "pe bucată."},
        {"Ediția a 3-a are loc în 2026.", "Ediția a treia are loc în două mii douăzeci și șase."},
        {"Durează 2 ore și 12 ore.", "Durează două ore și douăsprezece ore."},
        {"Ședința va avea loc pe 15.03.2027, la ora 14:30.",
         "Ședința va avea loc pe cincisprezece martie două mii douăzeci și șapte, la ora paisprezece și jumătate."},
        {"Pâinea costă 4,50 lei, iar laptele 7,99 lei litrul.",
         "Pâinea costă patru lei și cincizeci de bani, iar laptele șapte lei și nouăzeci și nouă de bani litrul."},
        {"Coaceți la 180 °C timp de 35 de minute.",
         "Coaceți la o sută optzeci de grade celsius timp de treizeci și cinci de minute."},
        {"Locuiesc pe str. Victoriei nr. 12, et. 3, ap. 7.",
         "Locuiesc pe strada Victoriei numărul doisprezece, etajul trei, apartamentul șapte."},
        {"Biserica a fost construită în secolul al XIII-lea.",
         "Biserica a fost construită în secolul al treisprezecelea."},
        {"Au rămas 21 de locuri și 1 masă.", "Au rămas douăzeci și unu de locuri și o masă."},
        {"S-au vândut 1.500 de bilete a câte 25 de lei.",
         "S-au vândut o mie cinci sute de bilete a câte douăzeci și cinci de lei."},
        {"Este a 2-a oară când câștigă.", "Este a doua oară când câștigă."},
        {"Au obținut 21 de victorii și 1 înfrângere.", "Au obținut douăzeci și una de victorii și o înfrângere."},
        {"În secolul al XXI-lea.", "În secolul al douăzeci și unulea."},
        {"Afară sunt -3 °C.", "Afară sunt minus trei grade celsius."},
        {"Sunați la 021 123 4567 pentru rezervări.",
         "Sunați la zero doi unu unu doi trei patru cinci șase șapte pentru rezervări."},
        {"Mâine, maxime de 32 °C și minime de 18 °C.",
         "Mâine, maxime de treizeci și două de grade celsius și minime de optsprezece grade celsius."},
        // Sentences as a newspaper, a recipe, a timetable or a letter prints them.
        {"Au căzut 12 l/mp, local peste 21 l/mp.",
         "Au căzut doisprezece litri pe metru pătrat, local peste douăzeci și unu de litri pe metru pătrat."},
        {"Ședința consiliului local va avea loc pe 14 martie 2027, la ora 18:30.",
         "Ședința consiliului local va avea loc pe paisprezece martie două mii douăzeci și șapte, la ora "
         "optsprezece și jumătate."},
        {"Temperaturile vor urca la 36 °C la București și vor coborî la -4 °C la Brașov.",
         "Temperaturile vor urca la treizeci și șase de grade celsius la București și vor coborî la minus patru "
         "grade celsius la Brașov."},
        {"FCSB a învins-o pe CFR Cluj cu 2-1 pe Arena Națională.",
         "FCSB a învins-o pe CFR Cluj cu doi la unu pe Arena Națională."},
        {"Amestecați 250 g de făină cu 3 ouă și 500 ml de lapte timp de 10 min.",
         "Amestecați două sute cincizeci de grame de făină cu trei ouă și cinci sute de mililitri de lapte timp de "
         "zece minute."},
        {"Șomajul a scăzut cu 0,3% în trimestrul al III-lea, la 5,4%.",
         "Șomajul a scăzut cu zero virgulă trei la sută în trimestrul al treilea, la cinci virgulă patru la sută."},
        {"Sediul: Str. Lipscani nr. 25, sector 3, București.",
         "Sediul: Strada Lipscani numărul douăzeci și cinci, sector trei, București."},
        {"Ștefan cel Mare a murit în 1504, la începutul secolului al XVI-lea.",
         "Ștefan cel Mare a murit în o mie cinci sute patru, la începutul secolului al șaisprezecelea."},
        {"Pâine: 4,50 lei; cafea: 12 lei; meniul zilei: 35,00 lei.",
         "Pâine: patru lei și cincizeci de bani; cafea: doisprezece lei; meniul zilei: treizeci și cinci de lei."},
        {"Trenul pleacă la 7:15 și sosește la 10:45.",
         "Trenul pleacă la șapte și un sfert și sosește la zece și patruzeci și cinci de minute."},
        {"Prețurile au crescut cu 5-10% între 2020 și 2023.",
         "Prețurile au crescut cu cinci până la zece la sută între două mii douăzeci și două mii douăzeci și trei."},
        {"Ca răspuns la adresa nr. 145/03.01.2027, vă comunicăm următoarele.",
         "Ca răspuns la adresa numărul o sută patruzeci și cinci din trei ianuarie două mii douăzeci și șapte, vă "
         "comunicăm următoarele."},
        {"Ca răspuns la adresa nr. 145/3.1.2027 și nr. 12/15.10.2026.",
         "Ca răspuns la adresa numărul o sută patruzeci și cinci din trei ianuarie două mii douăzeci și șapte și "
         "numărul doisprezece din cincisprezece octombrie două mii douăzeci și șase."},
        {"S-a clasat pe locul 2 din 120 de participanți, în etapa de 180 km.",
         "S-a clasat pe locul doi din o sută douăzeci de participanți, în etapa de o sută optzeci de kilometri."},
        {"Chiria este de 450 de euro pe lună.", "Chiria este de patru sute cincizeci de euro pe lună."},
        {"Program: 9:00 h – 17:30 h.", "Program: de la nouă la șaptesprezece și jumătate."},
        {"Pe 1 mai e sărbătoare legală.", "Pe întâi mai e sărbătoare legală."},
        {"FCSB a învins CFR Cluj cu 2-1.", "FCSB a învins CFR Cluj cu doi la unu."},
        {"Amestecați 1/2 l de lapte cu 3 linguri de zahăr.",
         "Amestecați o jumătate de litru de lapte cu trei linguri de zahăr."},
        {"Bilet: 30 lei (redus 15 lei).", "Bilet: treizeci de lei (redus cincisprezece lei)."},
        {"Trenul de 7:45 pleacă de la linia 3.",
         "Trenul de șapte și patruzeci și cinci de minute pleacă de la linia trei."},
        {"Ședința va avea loc pe 14 iulie 2026, la ora 18:30.",
         "Ședința va avea loc pe paisprezece iulie două mii douăzeci și șase, la ora optsprezece și jumătate."},
        {"Roșii: 7,99 lei/kg, pâine 4,50 lei bucata.",
         "Roșii: șapte lei și nouăzeci și nouă de bani pe kilogram, pâine patru lei și cincizeci de bani bucata."},
        {"Șomajul a scăzut cu 0,3% în trimestrul al II-lea.",
         "Șomajul a scăzut cu zero virgulă trei la sută în trimestrul al doilea."},
        {"FCSB a învins CFR Cluj cu 3-1.", "FCSB a învins CFR Cluj cu trei la unu."},
        {"Se adaugă 250 g de făină și 3 ouă.", "Se adaugă două sute cincizeci de grame de făină și trei ouă."},
        {"Sunați la 0721 234 567 sau la 021 312 45 67.",
         "Sunați la zero șapte doi unu doi trei patru cinci șase șapte sau la zero doi unu trei unu doi patru cinci "
         "șase șapte."},
        {"Str. Lipscani nr. 12, bl. A2, ap. 5, sector 3, București.",
         "Strada Lipscani numărul doisprezece, blocul A doi, apartamentul cinci, sector trei, București."},
        {"În secolul al XIX-lea orașul avea 50.000 de locuitori.",
         "În secolul al nouăsprezecelea orașul avea cincizeci de mii de locuitori."},
        {"A terminat pe locul 1 în proba de 100 m, cu 11,05 s.",
         "A terminat pe locul unu în proba de o sută de metri, cu unsprezece virgulă zero cinci secunde."},
        {"Nr. 123/03.03.2024", "Numărul o sută douăzeci și trei din trei martie două mii douăzeci și patru"},
        // A range of dates takes the second's year and reads "până la" at its dash.
        {"Perioada de facturare: 01.01.–31.03.2024.",
         "Perioada de facturare: întâi ianuarie două mii douăzeci și patru până la treizeci și unu martie două mii "
         "douăzeci și patru."},
        {"Perioada 1.1. – 31.3.2024; versiunea 1.2 . – 3.",
         "Perioada întâi ianuarie două mii douăzeci și patru până la treizeci și unu martie două mii douăzeci și "
         "patru; versiunea unu punct doi. – trei."},
        // Two days and months closed by points, with no year, read their months too.
        {"Închis 24.12.–06.01., deschis de la 07.01. la 15.01. inclusiv.",
         "Închis douăzeci și patru decembrie până la șase ianuarie, deschis de la șapte ianuarie la cincisprezece "
         "ianuarie inclusiv."},
        {"Se coace la 180 °C timp de 20-25 de minute.",
         "Se coace la o sută optzeci de grade celsius timp de douăzeci până la douăzeci și cinci de minute."},
        {"Pe 1 Decembrie 1918 s-a făcut Marea Unire.",
         "Pe întâi decembrie o mie nouă sute optsprezece s-a făcut Marea Unire."},
        {"Reducere de 20% la toate produsele.", "Reducere de douăzeci la sută la toate produsele."},
        {"Ion are 1,82 m și 80 kg.", "Ion are un metru optzeci și doi și optzeci de kilograme."},
        {"Program: luni-vineri, 9-17, sâmbătă închis.",
         "Program: de luni până vineri, de la nouă la șaptesprezece, sâmbătă închis."},
        {"Program: 9-17:30", "Program: de la nouă la șaptesprezece și jumătate"},
        {"Program: -17", "Program: minus șaptesprezece"},
        {"luni-vineri, 8:30-16, sâmbătă închis",
         "de luni până vineri, de la opt și jumătate la șaisprezece, sâmbătă "
         "închis"},
        {"Deschis 8-16.", "Deschis de la opt la șaisprezece."},
        {"Meniul zilei: 25,50 lei.", "Meniul zilei: douăzeci și cinci de lei și cincizeci de bani."},
        {"Trenul IR București-Brașov pleacă la 8:30 și ajunge la 11:15.",
         "Trenul IR București-Brașov pleacă la opt și jumătate și ajunge la unsprezece și un sfert."},
        {"Halep a câștigat cu 6-4, 3-6, 7-5.", "Halep a câștigat cu șase la patru, trei la șase, șapte la cinci."},
        {"A câștigat cu 6-4, 7-6(5), 6:3.", "A câștigat cu șase la patru, șapte la șase(cinci), șase la trei."},
        {"București, 3 mai 2024. Stimate domnule Popescu,",
         "București, trei mai două mii douăzeci și patru. Stimate domnule Popescu,"},
        {"Dosarele se depun în perioada 1-15 martie, între orele 9-12.",
         "Dosarele se depun în perioada întâi până la cincisprezece martie, între orele nouă și doisprezece."},
        {"Festivalul are loc 2-5 august 2024.",
         "Festivalul are loc doi până la cinci august două mii douăzeci și patru."},
        {"Se bat 4 ouă cu 100 g de zahăr și se coace 30 min la 180 °C.",
         "Se bat patru ouă cu o sută de grame de zahăr și se coace treizeci de minute la o sută optzeci de grade "
         "celsius."},
        {"Rapid a câștigat cu 2-1, cu un gol în minutul 90+3.",
         "Rapid a câștigat cu doi la unu, cu un gol în minutul nouăzeci plus trei."},
        {"Legea nr. 53/2003, art. 3 alin. (2).",
         "Legea numărul cincizeci și trei din două mii trei, articolul trei alineatul (doi)."},
        {"Deschis de luni până sâmbătă, între orele 10-20.",
         "Deschis de luni până sâmbătă, între orele zece și douăzeci."},
        {"Trenul IR 1622 pleacă din București Nord la ora 7:45 și ajunge la Brașov la 10:20.",
         "Trenul IR o mie șase sute douăzeci și doi pleacă din București Nord la ora șapte și patruzeci și cinci de "
         "minute și ajunge la Brașov la zece și douăzeci de minute."},
        {"Mâine, temperaturile vor fi cuprinse între -3 °C și 8 °C.",
         "Mâine, temperaturile vor fi cuprinse între minus trei grade celsius și opt grade celsius."},
        {"Steaua a câștigat cu 2-1 în fața Rapidului.", "Steaua a câștigat cu doi la unu în fața Rapidului."},
        {"Luați câte 2 comprimate de 500 mg de 3 ori pe zi.",
         "Luați câte două comprimate de cinci sute de miligrame de trei ori pe zi."},
        {"Se adaugă 250 g de făină și 2 ouă.", "Se adaugă două sute cincizeci de grame de făină și două ouă."},
        {"Ședința are loc pe 15 martie 2025, la sediul din str. Victoriei nr. 12.",
         "Ședința are loc pe cincisprezece martie două mii douăzeci și cinci, la sediul din strada Victoriei numărul "
         "doisprezece."},
        {"Inflația a scăzut la 5,1% în luna mai.", "Inflația a scăzut la cinci virgulă unu la sută în luna mai."},
        {"Ștefan cel Mare a domnit între 1457 și 1504.",
         "Ștefan cel Mare a domnit între o mie patru sute cincizeci și șapte și o mie cinci sute patru."},
        {"În secolul al XV-lea, Moldova era un stat puternic.",
         "În secolul al cincisprezecelea, Moldova era un stat puternic."},
        {"Populația României este de 19,05 milioane de locuitori.",
         "Populația României este de nouăsprezece virgulă zero cinci milioane de locuitori."},
        {"Ora 1: matematică, ora a 2-a: română.", "Ora unu: matematică, ora a doua: română."},
        {"Chiria este de 450 de euro pe lună.", "Chiria este de patru sute cincizeci de euro pe lună."},
        {"A câștigat 1.500 de lei la loterie.", "A câștigat o mie cinci sute de lei la loterie."},
        {"Maratonul are 42,195 km.", "Maratonul are patruzeci și doi virgulă o sută nouăzeci și cinci kilometri."},
        {"Luni-Vineri: 8:00-16:00", "de luni până vineri: de la opt la șaisprezece"},
        {"Salariul minim crește la 4.050 lei brut de la 1 ianuarie 2025.",
         "Salariul minim crește la patru mii cincizeci de lei brut de la întâi ianuarie două mii douăzeci și cinci."},
        {"Meciul s-a terminat 0-0.", "Meciul s-a terminat zero la zero."},
        {"Prețul este de 12,50 lei/kg.", "Prețul este de doisprezece lei și cincizeci de bani pe kilogram."},
        {"Adresa: Bd. Unirii nr. 15, bl. A2, sc. 1, et. 3, ap. 12, sector 3.",
         "Adresa: Bulevardul Unirii numărul cincisprezece, blocul A doi, scara unu, etajul trei, apartamentul "
         "doisprezece, sector trei."},
        {"Au participat 1.234 de persoane.", "Au participat o mie două sute treizeci și patru de persoane."},
        {"Rata dobânzii este de 6,5% pe an.", "Rata dobânzii este de șase virgulă cinci la sută pe an."},
        {"Temperatura maximă: 35°C.", "Temperatura maximă: treizeci și cinci de grade celsius."},
        {"Clasa a XII-a are 28 de elevi.", "Clasa a douăsprezecea are douăzeci și opt de elevi."},
        {"Cursul euro: 1 EUR = 4,97 lei.", "Cursul euro: un euro egal cu patru lei și nouăzeci și șapte de bani."},
        {"Sold: EUR 1.234,56; plătit USD 99.90, colet SEUR 12.",
         "Sold: o mie două sute treizeci și patru de euro și cincizeci și șase de cenți; plătit nouăzeci și nouă de "
         "dolari și nouăzeci de cenți, colet SEUR doisprezece."},
        // A card's last digits after the words that give them; a year after other words stays.
        {"Card care se termină în 4821; contractul se termină în 2025.",
         "Card care se termină în patru opt doi unu; contractul se termină în două mii douăzeci și cinci."},
        {"Cardul care se termină în ****1234 sau •••• 5678.",
         "Cardul care se termină în unu doi trei patru sau cinci șase șapte opt."},
        {"Transfer în contul 1234567890 și în cont nr. 12345678; contul 2024.",
         "Transfer în contul unu doi trei patru cinci șase șapte opt nouă zero și în cont numărul unu doi trei patru "
         "cinci șase șapte opt; contul două mii douăzeci și patru."},
        // A school notice, a menu, a bank letter, a timetable, a label, an address and a match.
        {"Ședința cu părinții va avea loc pe 14 martie 2027, la ora 18:30, în sala 12.",
         "Ședința cu părinții va avea loc pe paisprezece martie două mii douăzeci și șapte, la "
         "ora optsprezece și jumătate, în sala doisprezece."},
        {"Meniul zilei costă 35 lei, iar desertul 12,50 lei.",
         "Meniul zilei costă treizeci și cinci de lei, iar desertul doisprezece lei și cincizeci de "
         "bani."},
        {"Soldul contului la 31.12.2026 este de 1.254,36 lei.",
         "Soldul contului la treizeci și unu decembrie două mii douăzeci și șase este de o mie două "
         "sute cincizeci și patru de lei și treizeci și șase de bani."},
        {"Trenul IR 1581 pleacă la 7:42 de la linia 3.",
         "Trenul IR o mie cinci sute optzeci și unu pleacă la șapte și patruzeci și două de minute "
         "de la linia trei."},
        {"Greutate netă: 250 g. A se păstra la 2-8 °C.",
         "Greutate netă: două sute cincizeci de grame. A se păstra la două până la opt grade "
         "celsius."},
        {"Dobânda crește de la 3,5% la 4,25% începând cu 1 ianuarie.",
         "Dobânda crește de la trei virgulă cinci la sută la patru virgulă douăzeci și cinci la "
         "sută începând cu întâi ianuarie."},
        {"Sunați la 021 312 45 67 de luni până vineri.",
         "Sunați la zero doi unu trei unu doi patru cinci șase șapte de luni până vineri."},
        {"Locuiește pe str. Victoriei nr. 12, București.",
         "Locuiește pe strada Victoriei numărul doisprezece, București."},
        {"Steaua a câștigat cu 3-1 în fața Rapidului.", "Steaua a câștigat cu trei la unu în fața Rapidului."},
        {"Mâine temperaturile vor fi între -5 și 12 grade.",
         "Mâine temperaturile vor fi între minus cinci și douăsprezece grade."},
        {"Cursa a durat 2 ore și 5 minute.", "Cursa a durat două ore și cinci minute."},
        {"În secolul al XIX-lea s-a construit prima cale ferată.",
         "În secolul al nouăsprezecelea s-a construit prima cale ferată."},
        {"Adăugați 100 gr de unt.", "Adăugați o sută de grame de unt."},
        {"Cameră de 48 MP.", "Cameră de patruzeci și opt de megapixeli."},
        {"Hemoglobină 13,5 g/dl.", "Hemoglobină treisprezece virgulă cinci grame pe decilitru."},
        {"Sunt 25° C la umbră.", "Sunt douăzeci și cinci de grade celsius la umbră."},
        {"Zborul RO 301 spre Londra.", "Zborul RO trei zero unu spre Londra."},
        {"Ulei 5W-30; zborul pleacă de la poarta 23A.",
         "Ulei cinci dublu v treizeci; zborul pleacă de la poarta douăzeci și trei A."},
        {"Pământul se află la 150 de milioane de km de Soare.",
         "Pământul se află la o sută cincizeci de milioane de kilometri de Soare."},
        {"Un report de 90 de milioane de €, 1 milion de € și 1 milion de km.",
         "Un report de nouăzeci de milioane de euro, un milion de euro și un milion de kilometri."},
        {"Glicemie: 5,4 mmol/l (interval de referință 3,9-6,1).",
         "Glicemie: cinci virgulă patru milimoli pe litru (interval de referință trei virgulă nouă la șase virgulă "
         "unu)."},
        {"Dosar ref. JD-2025/14 și ref. AB-12/7.",
         "Dosar ref. je de, două mii douăzeci și cinci slash paisprezece și ref. a be, doisprezece slash șapte."},
        {"Piesa nr. 06L 115 562 e pe stoc.", "Piesa numărul zero șase le, unu unu cinci, cinci șase doi e pe stoc."},
        // A batch's code on a leaflet spells its letters and digits; a bare number after "lot" stays one.
        {"EXP 09/2027, LOT A1234B, lot 12.",
         "EXP septembrie două mii douăzeci și șapte, LOT a unu doi trei patru be, lot doisprezece."},
        {"Cod nr. 06L 115 562; pachet 2×CD, cutie 3×DVD, 2×2.",
         "Cod numărul zero șase le, unu unu cinci, cinci șase doi; pachet doi CD, cutie trei DVD, doi ori doi."},
        {"Mărimi S/M/L/XL, blugi W32/L34, țeavă Ø 6 mm.",
         "Mărimi S, M, L, XL, blugi W treizeci și doi L treizeci și patru, țeavă diametru șase milimetri."},
        {"Filmul durează 135'; gol în minutul 90'.",
         "Filmul durează o sută treizeci și cinci de minute; gol în minutul nouăzeci."},
        {"Comanda #A-1042, evaluat cu 4,7★ sau 1★; meciul a durat 96'.",
         "Comanda numărul A-1042, evaluat cu patru virgulă șapte stele sau o stea; meciul a durat nouăzeci și șase de "
         "minute."},
        {"Îngrășământ NPK 10-10-10, polița nr. 123-456-789.",
         "Îngrășământ NPK zece, zece, zece, polița numărul unu doi trei, patru cinci șase, șapte opt nouă."},
        {"Condensator de 100 nF și 22 pF; ΔH = −286 kJ/mol.",
         "Condensator de o sută de nanofarazi și douăzeci și doi de picofarazi; delta H egal cu minus două sute "
         "optzeci și "
         "șase de kilojouli pe mol."},
        {"Un 1v1 la 60 fps, apoi 5v5 în finală.",
         "Un unu la unu la șaizeci de cadre pe secundă, apoi cinci la cinci în finală."},
        {"Versiunea v1, modelul 10v și codul 1v10a.", "Versiunea v unu, modelul zece v și codul 1v10a."},
        {"Video 8K/30p în 4:2:2 10-bit; 4K 60p la 4:20.",
         "Video opt K treizeci P în patru doi doi zece biți; patru K șaizeci P la patru și douăzeci de minute."},
        {"DAC 24-bit/192 kHz, 89 dB/1 W/1 m, 20 Hz–20 kHz.",
         "DAC douăzeci și patru de biți o sută nouăzeci și două de kilohertz, optzeci și nouă de decibeli la un watt "
         "la un metru, douăzeci de hertz până la douăzeci de kilohertz."},
        {"Pachet 2× 0,33 l; bere 12 °P; 24 €/sticlă; 90 €/noapte.",
         "Pachet doi ori zero virgulă treizeci și trei litri; bere douăsprezece grade Plato; douăzeci și patru de euro "
         "pe sticlă; nouăzeci de euro pe noapte."},
        {"Vedere 20/20, acuitate vizuală 10/10; nota 9/10.",
         "Vedere douăzeci pe douăzeci, acuitate vizuală zece pe zece; nota nouă din zece."},
        {"Diafragmă f/1.8, ISO 100-6400; ISO 200.",
         "Diafragmă f unu virgulă opt, ISO o sută la șase mii patru sute; ISO două sute."},
        {"Tel. 021 123 4567, int. 204.",
         "Telefon zero doi unu unu doi trei patru cinci șase șapte, interior două sute patru."},
        {"Timp de expunere 1/250 s, 1/8000s, 1/4 s.",
         "Timp de expunere unu pe două sute cincizeci de secundă, unu pe opt mii de secundă, un sfert de secundă."},
        {"Dosarul nr. 123/24 și dosar nr. 4567/3/2024; Legea nr. 31/1990.",
         "Dosarul numărul o sută douăzeci și trei bară douăzeci și patru și dosar numărul patru mii cinci sute șaizeci "
         "și șapte bară trei bară două mii douăzeci și patru; Legea numărul treizeci și unu din o mie nouă sute "
         "nouăzeci."},
        {"Vin roșu 13,5 % vol., 0,75 l; alb 12 %Vol.",
         "Vin roșu treisprezece virgulă cinci la sută volum, zero virgulă șaptezeci și cinci litri; alb doisprezece la "
         "sută volum."},
        {"Certificat ISO 9001:2015 din 2019.",
         "Certificat ISO nouă mii unu din două mii cincisprezece din două mii nouăsprezece."},
        {"RFG > 90 ml/min/1,73 m².",
         "RFG mai mare decât nouăzeci de mililitri pe minut la unu virgulă șaptezeci și trei metri pătrați."},
        {"Zbor RO 301, poarta B12, loc 14C.", "Zbor RO trei zero unu, poarta B doisprezece, loc paisprezece C."},
        {"Cod de rezervare: K7XQ2P.", "Cod de rezervare: ca șapte ics chiu doi pe."},
        {"Număr AWB: 1234567890.", "Număr AWB: unu doi trei patru cinci șase șapte opt nouă zero."},
        {"Feritină 15 µg/l (20–200).", "Feritină cincisprezece micrograme pe litru (douăzeci la două sute)."},
        {"Cod poștal 400001 Cluj-Napoca.", "Cod poștal patru zero zero zero zero unu Cluj-Napoca."},
        {"Leucocite 4,5–11,0 × 10⁹/l.",
         "Leucocite patru virgulă cinci la unsprezece virgulă zero ori zece la puterea nouă pe litru."},
        {"Comanda nr. 123456789.", "Comanda numărul unu doi trei patru cinci șase șapte opt nouă."},
        {"LDL 3,2 mmol/l ↑", "LDL trei virgulă doi milimoli pe litru crescut"},
        {"Traseu de 14,5 km, diferență de nivel ↑ 850 m ↓ 420 m.",
         "Traseu de paisprezece virgulă cinci kilometri, diferență de nivel urcare opt sute cincizeci de metri "
         "coborâre patru sute douăzeci de metri."},
        {"Trimiteți la Str. Lipscani 10, 030167 București.",
         "Trimiteți la Strada Lipscani zece, zero trei zero unu șase șapte București."},
        {"Apartament 3 camere, 75 mp, etaj 3/5, an construcție 1975.",
         "Apartament trei camere, șaptezeci și cinci de metri pătrați, etaj trei din cinci, an construcție o mie nouă "
         "sute șaptezeci și cinci."},
        {"Trombocite 250.000/µl (150.000–400.000).",
         "Trombocite două sute cincizeci de mii pe microlitru (o sută cincizeci de mii la patru sute de mii)."},
        {"Serie de șasiu VIN UU1KSDAF456123789.",
         "Serie de șasiu VIN u u unu ca se de a ef patru cinci șase unu doi trei șapte opt nouă."},
        {"Lot: AB1234, exp. 05/2028.", "Lot: a be unu doi trei patru, exp. mai două mii douăzeci și opt."},
        {"Piesa 3: durata 4:35.", "Piesa trei: durata patru minute treizeci și cinci de secunde."},
        {"Constanta lui Avogadro: 6,022 × 10²³ mol⁻¹.",
         "Constanta lui Avogadro: șase virgulă zero douăzeci și doi ori zece la puterea douăzeci și trei pe mol."},
        {"2 H₂O₂ → 2 H₂O + O₂", "doi H doi O doi rezultă doi H doi O plus O doi"},
        {"A se consuma de preferință înainte de 12.2027.",
         "A se consuma de preferință înainte de decembrie două mii douăzeci și șapte."},
        {"Număr de înmatriculare B 123 ABC, prima înmatriculare 03/2019.",
         "Număr de înmatriculare be, unu doi trei, a be ce, prima înmatriculare martie două mii nouăsprezece."},
        {"ΔH = −286 kJ/mol", "delta H egal cu minus două sute optzeci și șase de kilojouli pe mol"},
        {"Eroare la instalarea KB5034441; squawk 7700 după decolare.",
         "Eroare la instalarea KB cinci zero trei patru patru patru unu; squawk șapte șapte zero zero după decolare."},
        {"Build 22631.4602 instalat.",
         "Build douăzeci și două de mii șase sute treizeci și unu punct patru mii șase sute doi instalat."},
        {"Am un VO₂max de 52 și tu VO2max 48.",
         "Am un V O doi max de cincizeci și doi și tu V O doi max patruzeci și opt."},
        {"Plata cu ref. 2026-000123; 200 kg/ha, 65 q/ha și 200 g/m².",
         "Plata cu ref. doi zero doi șase, zero zero zero unu doi trei; două sute de kilograme la hectar, șaizeci și "
         "cinci de chintale la hectar și două sute de grame pe metru pătrat."},
        {"Formați *133# pentru credit.", "Formați steluță unu trei trei diez pentru credit."},
        {"Hotel de 4*, nota 4,6/5 (1.234 de recenzii).",
         "Hotel de patru stele, nota patru virgulă șase din cinci (o mie două sute treizeci și patru de recenzii)."},
        {"Coeficient U 0,24 W/(m²K) pentru perete.",
         "Coeficient U zero virgulă douăzeci și patru wați pe metru pătrat kelvin pentru perete."},
        {"Viață: 1.250/2.000 la nivelul 42.",
         "Viață: o mie două sute cincizeci din două mii la nivelul patruzeci și doi."},
        {"Nr. ref. 2026/0457, polița nr. 12-3456789-0.",
         "Numărul ref. două mii douăzeci și șase bară zero patru cinci șapte, polița numărul unu doi, trei patru cinci "
         "șase șapte opt nouă, zero."},
        {"Coaceți la 180 °C timp de 20–25 min, cu 1 l de lapte (3,5 %).",
         "Coaceți la o sută optzeci de grade celsius timp de douăzeci până la douăzeci și cinci de minute, cu un litru "
         "de lapte (trei virgulă cinci la sută)."},
        {"Energia costă 0,32 €/kWh, iar mașina consumă 18,5 kWh/100 km.",
         "Energia costă treizeci și doi de cenți pe kilowatt-oră, iar mașina consumă optsprezece virgulă cinci "
         "kilowați-oră la sută de kilometri."},
        {"Cod rezervare: HX7K2P, check-in de la ora 15:00.",
         "Cod rezervare: haș ics șapte ca doi pe, check-in de la ora cincisprezece."},
        {"Meci 1v1 și apoi 5v5, au câștigat cu 3:2.",
         "Meci unu la unu și apoi cinci la cinci, au câștigat cu trei la doi."},
        {"Patch 14.3 instalat, Versiunea 2.14.1.",
         "Patch paisprezece punct trei instalat, Versiunea doi punct paisprezece punct unu."},
        {"Nr. inv. 1234, înălț. 45 cm, lăț. 30 cm, Cat. 56.",
         "număr de inventar o mie două sute treizeci și patru, înălțime patruzeci și cinci de centimetri, lățime "
         "treizeci de centimetri, număr de catalog cincizeci și șase."},
        {"Intrare 12 lei/8 lei redus, garanție 0,50 lei.",
         "Intrare doisprezece lei sau opt lei redus, garanție cincizeci de bani."},
        {"Sentința civilă nr. 123 din 12.03.2024.",
         "Sentința civilă numărul o sută douăzeci și trei din doisprezece martie două mii douăzeci și patru."},
        {"Sâmbătă, 14.03, ora 19, accesul de la 18:30.",
         "Sâmbătă, paisprezece martie, ora nouăsprezece, accesul de la optsprezece și jumătate."},
        {"1. e4 e5 2. Cf3 Cc6 3. Nb5 a6.",
         "unu, e patru, e cinci; doi, cal f trei, cal c șase; trei, nebun b cinci, a șase."},
        {"12. Dxf7+ Rd8 13. Txe8#, apoi 0-0-0 și O-O; rezultat ½–½.",
         "doisprezece, damă ia f șapte șah, rege d opt; treisprezece, turn ia e opt mat, apoi rocada mare și rocada "
         "mică; rezultat remiză."},
        {"Foto 1/5 😀 x3, carte 7/52.", "Foto unu din cinci 😀 ori trei, carte șapte din cincizeci și doi."},
        {"Dacă f(x) = 2x − 1, atunci f(3) = 5.",
         "Dacă f de x egal cu doi x minus unu, atunci f de trei egal cu cinci."},
        {"Citire: In 3,16 și Mt 5,3–12.",
         "Citire: Ioan capitolul trei, versetul șaisprezece și Matei capitolul cinci, versetele de la trei la "
         "doisprezece."},
        {"Ps 23,1-4, apoi Lc 2,1ss.",
         "Psalmul douăzeci și trei, versetele de la unu la patru, apoi Luca capitolul doi, versetele unu și "
         "următoarele."},
        {"1Cor 13,4-7 și Hb 13,5 g/dL.",
         "Întâi Corinteni capitolul treisprezece, versetele de la patru la șapte și Hb treisprezece virgulă cinci "
         "grame pe decilitru."},
        {"Vinul a primit 94/100 puncte.", "Vinul a primit nouăzeci și patru din o sută de puncte."},
        {"Rochia are mărimea 36/38 (40/42).",
         "Rochia are mărimea treizeci și șase treizeci și opt (patruzeci patruzeci și doi)."},
        {"Vezi doi:10.1021/ac1014832.",
         "Vezi doi: unu zero punct unu zero doi unu bară ac unu zero unu patru opt trei doi."},
        {"OD: Sf −2,25 Cil −0,50 Ax 180° Add +2,00",
         "OD: sferă minus doi virgulă douăzeci și cinci cilindru minus zero virgulă cincizeci ax o sută optzeci de "
         "grade adiție plus doi"},
        {"IMC de 25 kg/m².", "IMC de douăzeci și cinci de kilograme pe metru pătrat."},
        {"Rezoluție 96 kHz/24 biți și PAO 12M.",
         "Rezoluție nouăzeci și șase de kilohertz, douăzeci și patru de biți și PAO douăsprezece luni."},
        {"Strat de zăpadă: 45/180 cm.", "Strat de zăpadă: patruzeci și cinci și o sută optzeci de centimetri."},
        {"Doza: 1 ml/10 kg.", "Doza: un mililitru la zece kilograme."},
        {"Sezonul 2, episodul 5/10.", "Sezonul doi, episodul cinci din zece."},
        {"Amplificator 2 × 50 W RMS, răspuns în frecvență 20 Hz – 20 kHz.",
         "Amplificator doi ori cincizeci de wați RMS, răspuns în frecvență douăzeci de hertz – douăzeci de kilohertz."},
        {"Hârtie A4 de 80 g/m².", "Hârtie A patru de optzeci de grame pe metru pătrat."},
        {"Loto 6/49, extragerea de joi.", "Loto șase din patruzeci și nouă, extragerea de joi."},
        {"38/42 de instalații deschise.", "treizeci și opt din patruzeci și două de instalații deschise."},
        {"Sistem 5.1 cu boxe, Dolby 7.1 și versiunea 5.1.",
         "Sistem cinci punct unu cu boxe, Dolby șapte punct unu și versiunea cinci punct unu."},
        {"Font 12 pt, toner pentru aprox. 3.000 de pagini.",
         "Font douăsprezece puncte, toner pentru aproximativ trei mii de pagini."},
        {"Sâm. 23:45–01:15, film; Vin. la 20:00, știri.",
         "Sâmbătă de la douăzeci și trei și patruzeci și cinci de minute la unu și un sfert, film; Vineri la douăzeci, "
         "știri."},
        {"Imprimantă laser de 21 ppm, toner pentru 3000 de pagini.",
         "Imprimantă laser de douăzeci și una de pagini pe minut, toner pentru trei mii de pagini."},
        {"Duritatea apei 8 °dH, ideală pentru acvariu.", "Duritatea apei opt grade germane, ideală pentru acvariu."},
        {"Clasa energetică A+++, zgomot 47 dB(A).",
         "Clasa energetică A plus plus plus, zgomot patruzeci și șapte de decibeli A."},
        {"Diamant de 0,25 ct, rezistent la apă până la 10 ATM.",
         "Diamant de zero virgulă douăzeci și cinci carate, rezistent la apă până la zece atmosfere."},
        {"Baterie 625 Wh.", "Baterie șase sute douăzeci și cinci de wați-oră."},
        {"Priză 230 V/16 A, diferențial 40 A/30 mA.",
         "Priză două sute treizeci de volți, șaisprezece amperi, diferențial patruzeci de amperi, treizeci de "
         "miliamperi."},
        {"Anvelopă 37-622, traseu 10-20 km.",
         "Anvelopă treizeci și șapte, șase sute douăzeci și doi, traseu zece până la douăzeci de kilometri."},
        {"Anvelopă de șosea 700×25C, cameră 700x28c.",
         "Anvelopă de șosea șapte sute ori douăzeci și cinci C, cameră șapte sute ori douăzeci și opt C."},
        {"Angrenaj 50/34, casetă 11-32.",
         "Angrenaj cincizeci treizeci și patru, casetă unsprezece la treizeci și doi."},
        {"OR 1,8 (vezi Fig. 2a și Tab. 3).", "OR unu virgulă opt (vezi Figura doi a și tabelul trei)."},
        {"Prohibiție între 1.3. și 15.6., dimensiune minimă 40 cm.",
         "Prohibiție între întâi martie și cincisprezece iunie, dimensiune minimă patruzeci de centimetri."},
        {"Calibrul .308 Win. și 7×64, sau .300 Win. Mag.",
         "Calibrul trei sute opt Winchester și șapte ori șaizeci și patru, sau trei sute Winchester Magnum."},
        {"Palier de siguranță 5 m/3 min, vizibilitate 15 m.",
         "Palier de siguranță cinci metri, trei minute, vizibilitate cincisprezece metri."},
        {"χ²(2) = 8,34, t(58) = 2,1, p < 0,05.",
         "hi pătrat doi egal cu opt virgulă treizeci și patru, t cincizeci și opt egal cu doi virgulă unu, p mai mic "
         "decât zero virgulă zero cinci."},
        {"Mărimea M/L.", "Mărimea M, L."},
        {"λ = 532 nm și c ≈ 3 · 10⁸.",
         "lambda egal cu cinci sute treizeci și doi de nanometri și c aproximativ trei ori zece la puterea opt."},
        {"ΔT = 15 K, η = 0,85, ρ = 1000 kg/m³.",
         "delta T egal cu cincisprezece kelvini, eta egal cu zero virgulă optzeci și cinci, ro egal cu o mie de "
         "kilograme pe metru cub."},
        {"N = 6,022 · 10²³ mol⁻¹",
         "N egal cu șase virgulă zero douăzeci și doi ori zece la puterea douăzeci și trei pe mol"},
        {"ADR clasa 3, UN 1203.", "ADR clasa trei, UN unu doi zero trei."},
        {"Pentru acordul do, poziția este x32010.", "Pentru acordul do, poziția este ics trei doi zero unu zero."},
        {"Ceai: 3 g/200 ml, 3–4 min.", "Ceai: trei grame la două sute de mililitri, trei până la patru minute."},
        {"Raport 1:16, rezistor de 10 kΩ și condensator de 4,7 µF.",
         "Raport unu la șaisprezece, rezistor de zece kiloohmi și condensator de patru virgulă șapte microfarazi."},
        {"Imprimare la 60 mm/s, O₂ 4 l/min.",
         "Imprimare la șaizeci de milimetri pe secundă, O doi patru litri pe minut."},
        {"Filtru V60: 15 g de cafea la 250 ml de apă la 94 °C, raport 1:16,7.",
         "Filtru V șaizeci: cincisprezece grame de cafea la două sute cincizeci de mililitri de apă la nouăzeci și "
         "patru de grade celsius, raport unu la șaisprezece virgulă șapte."},
        {"Valsul este în măsura 3/4, marșul în măsura 2/4.",
         "Valsul este în măsura trei pătrimi, marșul în măsura două pătrimi."},
    };
    // Many of the last rows are codes that look like quantities. "K7XQ2P" is spelled by letter
    // names and digits, "lot 12" stays a number while "LOT A1234B" is spelled, and "Dosarul nr.
    // 123/24" says "bară" where "Legea nr. 31/1990" says "din". Comma and point change their
    // meaning with the field: in "1Cor 13,4-7" the comma parts chapter from verses, but "Hb 13,5
    // g/dL" has a unit and stays a decimal. In chess notation "2." is a move number, "x" says
    // "ia", "+" says "șah" and "#" says "mat", none of which may leak into ordinary sentences.
    check(cases, "ro");
}

// The suite is named RomanianSentences, not RoSentences, so a test filter written for the other
// name does not run these rows. They follow the same scheme of written and spoken text, on
// specialised notation where a mark has a meaning that ordinary prose does not give it: "*" and
// "†" before years are "naștere" and "deces", and "@" before "3:45" is "la" with minutes and
// seconds instead of a time of day.
TEST(RomanianSentences, RecordsLabsAndSpecs) {
    // Case alone separates some of these units: "mM" is "milimolar" and "Mm" is "mile marine", so
    // folding case before the lookup would confuse them. A slash has two readings here: between
    // two complete values, "4,7 µF/25 V", it is only a pause, and between two numbers sharing one
    // unit, "50/60 Hz", it says "sau". A trailing plus is "șah" after the chess move "Dxd7+" but
    // "plus" after "7a+" and "VI+", so the shape before the sign has to be checked first.
    const std::pair<const char *, const char *> cases[] = {
        // A piece's move alone reads where it takes or checks.
        {"După Dxd7+ albul a câștigat calitatea.", "După damă ia d șapte șah albul a câștigat calitatea."},
        // A family record's signs of birth, death and marriage.
        {"Maria Ionescu (* 1823, † 1901).",
         "Maria Ionescu (naștere o mie opt sute douăzeci și trei, deces o mie nouă sute unu)."},
        {"⚭ 1870 la Iași.", "căsătorie o mie opt sute șaptezeci la Iași."},
        // A repetition's pace after "@", no clock time.
        {"Serii de 5×1000 m @ 3:45.",
         "Serii de cinci ori o mie de metri la trei minute patruzeci și cinci de secunde."},
        {"10×400 m @ 1:01, 2 km @ 4:00.",
         "zece ori patru sute de metri la un minut o secundă, doi kilometri la patru minute."},
        // A concentration and a count per millilitre.
        {"Se folosește EDTA 2 mM și 10⁶ celule/ml.",
         "Se folosește EDTA doi milimolar și zece la puterea șase celule pe mililitru."},
        // Units per weight and per second, sea miles, a memory's speed.
        {"FTP de 280 W, adică 4,2 W/kg.",
         "FTP de două sute optzeci de wați, adică patru virgulă doi wați pe kilogram."},
        {"Mai sunt 4,5 Mm până în port.", "Mai sunt patru virgulă cinci mile marine până în port."},
        {"Memorie DDR5-6000, citire de 7000 MB/s.",
         "Memorie DDR cinci șase mii, citire de șapte mii de megabyți pe secundă."},
        // A capacitor's rating, two mains frequencies and a heading's degrees.
        {"Condensator de 4,7 µF/25 V, sursă de 50/60 Hz, cap 090°.",
         "Condensator de patru virgulă șapte microfarazi, douăzeci și cinci de volți, sursă de cincizeci sau "
         "șaizeci de hertz, cap nouăzeci de grade."},
        // A clock in UTC before its zulu; a climbing grade's plus in French and in Roman numerals.
        {"ETA 14:35Z; bloc de 7a+ și grad UIAA VI+.",
         "ETA paisprezece și treizeci și cinci de minute zulu; bloc de șapte a plus și grad UIAA șase plus."},
        // A standing wave ratio after its letters.
        {"QRP cu 5 W și SWR 1:1,5.", "QRP cu cinci wați și SWR unu la unu virgulă cinci."},
        // A transponder's code reads digit by digit.
        {"QNH 1013, transponder 7700.", "QNH o mie treisprezece, transponder șapte șapte zero zero."},
    };
    // The last rows set like against unlike. "transponder 7700" is said digit by digit, "șapte
    // șapte zero zero", while "QNH 1013" beside it is the ordinary cardinal "o mie treisprezece".
    // "090°" is "nouăzeci de grade", with its leading zero unspoken, unlike the zeros of a code.
    // "SWR 1:1,5" is a ratio with a decimal on the right side and must not become a time followed
    // by a stray ",5". "14:35Z" keeps the clock reading with "de minute" and adds "zulu" for the
    // glued letter.
    check(cases, "ro");
}
