// Whole German sentences through the C interface: dates, times, money, measures,
// telephone numbers, addresses and abbreviations, the readings the classifier picks
// where taggers overlap, and a few paragraphs of news-like text.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

using textnorm_test::check;
using textnorm_test::normalize;

TEST(GermanSentences, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"Der Preis: 50 € -10 € = 40 €, am Konto EUR -45,99.",
         "Der Preis: fünfzig euro minus zehn euro gleich vierzig euro, am Konto minus fünf und vierzig euro neun und "
         "neunzig cent."},
        {"Am 3. Januar 2020 begann es.", "Am dritten januar zwei tausend zwanzig begann es."},
        {"Bis zum 3.Jan. bleibt es kalt.", "Bis zum dritten januar bleibt es kalt."},
        {"Am 1.12.1999 schloss der Laden.", "Am ersten dezember neunzehn hundert neun und neunzig schloss der Laden."},
        {"Seit 21. Sept 1905 steht das Haus.",
         "Seit ein und zwanzigstem september neunzehn hundert fünf steht das Haus."},
        {"Der 12. März ist frei.", "Der zwölfte märz ist frei."},
        // After am and a weekday with its comma the day keeps the ending of am.
        {"Am Freitag, 14. Juni, spielt die Band, am Sa., 15.06.2024, nicht. Samstag, 3. Mai, ist frei.",
         "Am Freitag, vierzehnten juni, spielt die Band, am samstag, fünfzehnten juni zwei tausend vier und zwanzig, "
         "nicht. Samstag, dritter mai, ist frei."},
        {"Am 3. April 2020 und am 12. Mai", "Am dritten april zwei tausend zwanzig und am zwölften mai"},
        // After a weekday a day and a month in digits are a date, also where the month's point
        // ends the sentence; after am the day keeps am's ending.
        {"Termin am Do 9.1. um 14:30.", "Termin am donnerstag neunten januar um vierzehn uhr dreißig."},
        {"Sprechstunde Mo 9.1.", "Sprechstunde montag neunter januar."},
        {"Geöffnet Samstag 12.7.", "Geöffnet Samstag zwölfter juli."},
        {"Termin: 2020-01-15", "Termin: fünfzehnter januar zwei tausend zwanzig"},
        {"Ab 2020-1 gilt das.", "Ab januar zwei tausend zwanzig gilt das."},
        {"Vom 1.10 bis zum 31.12", "Vom ersten oktober bis zum ein und dreißigsten dezember"},
        // Without the dot after the month and a word such as am before it, it is a version.
        {"Installiere Python 3.12 oder Firefox 3.6.",
         "Installiere Python drei punkt zwölf oder Firefox drei punkt sechs."},
        // A range of days before the month: both days are ordinals with the same ending.
        {"Vom 12.–15. März ist Messe.", "Vom zwölften bis fünfzehnten märz ist Messe."},
        {"Die Messe 3.-5. Mai 2026 in Köln",
         "Die Messe dritter bis fünfter mai zwei tausend sechs und zwanzig in Köln"},
        {"Vom 24.\u201326.12. geschlossen, 1.-3.5.2026 offen",
         "Vom vier und zwanzigsten bis sechs und zwanzigsten dezember geschlossen, erster bis dritter mai zwei tausend "
         "sechs und zwanzig offen"},
        // Decades with their er.
        {"In den 1990er Jahren und den 80ern", "In den neunzehn hundert neunziger Jahren und den achtzigern"},
        {"Die 2000er waren gut, das 25er Modell auch.",
         "Die zwei tausender waren gut, das fünf und zwanziger Modell auch."},
        {"Der ICE nach Berlin fährt um 8.15 Uhr von Gleis 5 ab.",
         "Der ICE nach Berlin fährt um acht uhr fünfzehn von Gleis fünf ab."},
        {"Am 12. März 2024 eröffnete das Geschäft in der Hauptstraße 12.",
         "Am zwölften märz zwei tausend vier und zwanzig eröffnete das Geschäft in der Hauptstraße zwölf."},
        {"Die Arbeitslosenquote sank auf 5,6 Prozent.", "Die Arbeitslosenquote sank auf fünf komma sechs Prozent."},
        {"Morgen werden bis zu 18 °C erwartet, nachts sinken die Temperaturen auf -3 Grad.",
         "Morgen werden bis zu achtzehn grad celsius erwartet, nachts sinken die Temperaturen auf minus drei Grad."},
        {"Der FC Bayern gewann mit 3:1 gegen Dortmund.", "Der FC Bayern gewann mit drei zu eins gegen Dortmund."},
        {"Man nehme 250 g Mehl, 2 EL Zucker und 1/2 TL Salz.",
         "Man nehme zwei hundert fünfzig gramm Mehl, zwei esslöffel Zucker und einen halben teelöffel Salz."},
        {"Im 19. Jh. wuchs Berlin stark.", "Im neunzehnten jahrhundert wuchs Berlin stark."},
        {"Der Preis stieg um 12,5 % auf 1.250 €.",
         "Der Preis stieg um zwölf komma fünf prozent auf ein tausend zwei hundert fünfzig euro."},
        {"Die Sitzung findet am 5. Oktober um 14.30 Uhr statt.",
         "Die Sitzung findet am fünften oktober um vierzehn uhr dreißig statt."},
        {"Der Turm ist 368 m hoch und wurde 1969 gebaut.",
         "Der Turm ist drei hundert acht und sechzig meter hoch und wurde neunzehn hundert neun und sechzig gebaut."},
        {"Das Album erschien 1998, die Platte wurde 2005 veröffentlicht; 2 × tgl. füttern.",
         "Das Album erschien neunzehn hundert acht und neunzig, die Platte wurde zwei tausend fünf veröffentlicht; "
         "zwei mal "
         "täglich füttern."},
        {"Die Miete beträgt 850 €/Monat.", "Die Miete beträgt acht hundert fünfzig euro pro Monat."},
        {"Er feiert am 3. Mai seinen 50. Geburtstag.", "Er feiert am dritten mai seinen fünfzigsten Geburtstag."},
        {"Bitte antworten Sie bis zum 15.04.2024.",
         "Bitte antworten Sie bis zum fünfzehnten april zwei tausend vier und zwanzig."},
        {"Der Bus fährt alle 15 Minuten zwischen 6.00 und 23.30 Uhr.",
         "Der Bus fährt alle fünfzehn Minuten zwischen sechs uhr und drei und zwanzig uhr dreißig."},
        {"Das Spiel endete 1:1 nach 90 Min.", "Das Spiel endete eins zu eins nach neunzig minuten."},
        {"Ludwig II. starb 1886.", "Ludwig der zweite starb achtzehn hundert sechs und achtzig."},
        {"Die A8 ist zwischen km 12 und km 15 gesperrt.",
         "Die A acht ist zwischen kilometer zwölf und kilometer fünfzehn gesperrt."},
        {"Bitte bis spätestens 16 Uhr antworten.", "Bitte bis spätestens sechzehn uhr antworten."},
        // A day and a month after a word that names a day, the month's point the sentence's.
        {"Vollmond 3.2., Termin: 14.5.", "Vollmond dritter februar, Termin: vierzehnter mai."},
    };
    check(cases, "de");
}

TEST(GermanSentences, ScaleWordsCapitalisedOrShortened) {
    const std::pair<const char *, const char *> cases[] = {
        {"Der Umsatz lag bei €1,5 Mio. im Jahr.", "Der Umsatz lag bei eins komma fünf millionen euro im Jahr."},
        {"€2,5 Millionen", "zwei komma fünf millionen euro"},
        {"Es waren 3 Mrd. Euro.", "Es waren drei milliarden Euro."},
        {"Es waren 3 Bio. Euro, 1 Bio. Dollar und Bio. Brot.",
         "Es waren drei billionen Euro, eine billion Dollar und Bio. Brot."},
        {"Die Stadt hat 1 Mio. Einwohner.", "Die Stadt hat eine million Einwohner."},
        {"Freigepäck: 1 Koffer, mit 1 Hund und für 1 Katze.",
         "Freigepäck: ein Koffer, mit einem Hund und für eine Katze."},
        {"Puls zwischen 140 und 160 bpm.",
         "Puls zwischen ein hundert vierzig und ein hundert sechzig schlägen pro minute."},
        {"Ölwechsel mit 5W-30 oder 0W-20. Zzgl. 19 % MwSt.",
         "Ölwechsel mit fünf W dreißig oder null W zwanzig. zuzüglich neunzehn prozent Mehrwertsteuer."},
        {"HbA1c 6,5 %.", "H b A eins c sechs komma fünf prozent."},
        {"Temp. 38,6 °C.", "temperatur acht und dreißig komma sechs grad celsius."},
        {"Titel 5 (feat. Drake)", "Titel fünf (featuring Drake)"},
        {"Welpe, 2 Mon., ab 6 Mon. und 1 Wo. alt", "Welpe, zwei monate, ab sechs monaten und eine woche alt"},
        {"Gültig bis 03/25, nächste 09/27.", "Gültig bis märz fünf und zwanzig, nächste september sieben und zwanzig."},
        {"Version 10.12.15 ist da.", "Version zehn punkt zwölf punkt fünfzehn ist da."},
        {"Geimpft am 14.03.24 und am 05.01.07, Version 3.10.12.",
         "Geimpft am vierzehnten märz vier und zwanzig und am fünften januar null sieben, Version drei punkt zehn "
         "punkt "
         "zwölf."},
        {"Mo–Fr 06:00–00:30, Sa/So 8–23 Uhr",
         "montag bis freitag sechs uhr bis null uhr dreißig, samstag und sonntag acht bis drei und zwanzig uhr"},
        {"Die SpO2 lag bei 92 %.", "Die S p O zwei lag bei zwei und neunzig prozent."},
        {"Gemäß Art. 7 Abs. 1 Satz 2 DSGVO.", "Gemäß artikel sieben absatz eins Satz zwei DSGVO."},
        {"Art. 6 Abs. 1 lit. f DSGVO", "artikel sechs absatz eins buchstabe f DSGVO"},
        {"€1 Million", "eine million euro"},
        {"Das kostet 1,5 Mio. €.", "Das kostet eins komma fünf millionen euro."},
        {"Es waren 2 Mrd. $ und 3 Millionen €.", "Es waren zwei milliarden dollar und drei millionen euro."},
        {"Das sind 1 Mio. € mehr.", "Das sind eine million euro mehr."},
        // The point also ends the sentence before a word that opens one.
        {"Der Umsatz betrug 5 Mio. Die Firma wächst.", "Der Umsatz betrug fünf millionen. Die Firma wächst."},
        {"Es kostet 3 Mrd. Das ist viel.", "Es kostet drei milliarden. Das ist viel."},
        {"Der Preis ist 20 Mio. Im Jahr davor war er kleiner.",
         "Der Preis ist zwanzig millionen. Im Jahr davor war er kleiner."},
    };
    check(cases, "de");
}

TEST(GermanSentences, LongOrdinalsAfterAnArticle) {
    const std::pair<const char *, const char *> cases[] = {
        {"Zum 100. Geburtstag gab es Kuchen.", "Zum ein hundertsten Geburtstag gab es Kuchen."},
        {"Sie feiert ihren 100. Geburtstag.", "Sie feiert ihren ein hundertsten Geburtstag."},
        {"Der 1000. Kunde gewinnt.", "Der ein tausendste Kunde gewinnt."},
        // Elsewhere a long number and its point end the sentence.
        {"Das war 1990. Danach kam 1991.",
         "Das war ein tausend neun hundert neunzig. Danach kam ein tausend neun hundert ein und neunzig."},
    };
    check(cases, "de");
}

TEST(GermanSentences, NumericDatesKeepTheirDots) {
    const std::pair<const char *, const char *> cases[] = {
        // The dot belongs to the date where the sentence goes on.
        {"vom 1.10. an", "vom ersten oktober an"},
        {"Am 3.10. war Feiertag.", "Am dritten oktober war Feiertag."},
        {"Vom 3.10. bis 5.10. geschlossen.", "Vom dritten oktober bis fünften oktober geschlossen."},
        // A dash between two dates is bis; a version's or a score's points stay.
        {"Zeitraum vom 01.01.–31.03.2024, gültig 01.06.–31.08.",
         "Zeitraum vom ersten januar bis ein und dreißigsten märz zwei tausend vier und zwanzig, gültig erster juni "
         "bis ein und dreißigsten august."},
        {"vom 01.01.2024–31.03.2024, Version 1.15.–2.20.",
         "vom ersten januar zwei tausend vier und zwanzig bis ein und dreißigsten märz zwei tausend vier und zwanzig, "
         "Version eins punkt fünfzehn .– zwei punkt zwanzig."},
        {"Am 3.10., dem Feiertag, war zu.", "Am dritten oktober, dem Feiertag, war zu."},
        // Otherwise it is the full stop.
        {"Am 3.10.", "Am dritten oktober."},
        {"Die Frist endet am 15.11.2023.", "Die Frist endet am fünfzehnten november zwei tausend drei und zwanzig."},
        {"Ab 3.10. Neue Regeln.", "Ab drittem oktober. Neue Regeln."},
        // Digits and dots still read as an address where no date fits: two or three numbers
        // joined by punkt, the four of an IP address spelled.
        {"Version 2.1.3 ist da.", "Version zwei punkt eins punkt drei ist da."},
        {"Kapitel 12.3 und Version 10.12.1", "Kapitel zwölf punkt drei und Version zehn punkt zwölf punkt eins"},
        {"Die IP ist 192.168.0.1.", "Die IP ist eins neun zwei punkt eins sechs acht punkt null punkt eins."},
        {"Fehlercode 0x80070005, Farbe 0xFF",
         "Fehlercode null x acht null null sieben null null null fünf, Farbe null x F F"},
        {"Siehe www.example.de.", "Siehe w w w punkt e x a m p l e punkt de."},
    };
    check(cases, "de");
}

TEST(GermanSentences, OrdinalsTakeTheEndingOfTheWordBefore) {
    const std::pair<const char *, const char *> cases[] = {
        {"Am 3. Mai 2024 war Wahl.", "Am dritten mai zwei tausend vier und zwanzig war Wahl."},
        {"Frei ab 01.04.", "Frei ab erstem april."},
        {"Termin 02.05.", "Termin zweiter mai."},
        {"Gemäß Abschnitt 4.1.", "Gemäß Abschnitt vier punkt eins."},
        {"Wir sehen uns am 24.12.", "Wir sehen uns am vier und zwanzigsten dezember."},
        {"Vom 3. bis 5. Mai ist zu.", "Vom dritten bis fünften mai ist zu."},
        {"Seit dem 1. Januar gilt das.", "Seit dem ersten januar gilt das."},
        {"Den 3. Oktober feiern wir.", "Den dritten oktober feiern wir."},
        {"Ab 1. Januar gilt das.", "Ab erstem januar gilt das."},
        {"Termin am 2020-01-15 frei.", "Termin am fünfzehnten januar zwei tausend zwanzig frei."},
        {"Im 19. Jahrhundert war das so.", "Im neunzehnten Jahrhundert war das so."},
        {"Er kam beim 3ten Versuch an.", "Er kam beim dritten Versuch an."},
        {"Die 3. Liga spielt.", "Die dritte Liga spielt."},
        // After a preposition der is dative or genitive; einem, einer and eines ask -en too.
        {"Er gewann in der 2. Halbzeit.", "Er gewann in der zweiten Halbzeit."},
        {"Während der 3. Runde und bis zur 4. Runde", "Während der dritten Runde und bis zur vierten Runde"},
        {"Zum 2. Mal nach dem 3. Versuch", "Zum zweiten Mal nach dem dritten Versuch"},
        {"Ende des 19. Jahrhunderts in einer 3. Auflage", "Ende des neunzehnten Jahrhunderts in einer dritten Auflage"},
        {"Der 2. Platz und die 2. Halbzeit und das 3. Tor",
         "Der zweite Platz und die zweite Halbzeit und das dritte Tor"},
        // After am and a weekday the day takes the ending of am; glued to a word of the table the
        // plain ending stays.
        {"Am Montag, 3. Oktober 2022, war es.", "Am Montag, dritten oktober zwei tausend zwei und zwanzig, war es."},
        {"Haram 3. Mai", "Haram dritter mai"},
        {"Bitte bis spätestens 30.06. antworten, ab frühestens 1. Mai wird geöffnet.",
         "Bitte bis spätestens dreißigsten juni antworten, ab frühestens erstem mai wird geöffnet."},
    };
    check(cases, "de");
}

TEST(GermanSentences, YearsKeepTheirHundreds) {
    const std::pair<const char *, const char *> cases[] = {
        {"Am 3. Mai 1984 war es.", "Am dritten mai neunzehn hundert vier und achtzig war es."},
        {"Seit 21. Sept 1905 gilt das.", "Seit ein und zwanzigstem september neunzehn hundert fünf gilt das."},
        {"Ende 1999 kam es.", "Ende neunzehn hundert neun und neunzig kam es."},
        {"Im Mai 1985 war es.", "Im Mai neunzehn hundert fünf und achtzig war es."},
        // So is a month shortened before it; Jan. before a name stays.
        {"Im Jan. 2024, seit Okt. 1989 und Stand Sept. 2022, nicht Jan. Müller",
         "Im januar zwei tausend vier und zwanzig, seit oktober neunzehn hundert neun und achtzig und Stand september "
         "zwei tausend zwei und zwanzig, nicht Jan. Müller"},
        {"Seit 1100 steht sie.", "Seit elf hundert steht sie."},
        {"Im Jahr 2009 war es.", "Im Jahr zwei tausend neun war es."},
        // Without such a word four digits stay a number; a longer run is no year.
        {"Es kamen 1985 Leute.", "Es kamen ein tausend neun hundert fünf und achtzig Leute."},
        {"Im Jahr 19845 nicht", "Im Jahr neunzehn tausend acht hundert fünf und vierzig nicht"},
        {"Seit 1985 km", "Seit ein tausend neun hundert fünf und achtzig kilometer"},
        // A year opens a sentence before its verb and subject, or comes before geboren; a count
        // before a verb alone or a noun stays.
        {"1989 fiel die Mauer. Er wurde 1975 geboren, die Firma 1886 gegründet.",
         "neunzehn hundert neun und achtzig fiel die Mauer. Er wurde neunzehn hundert fünf und siebzig geboren, die "
         "Firma achtzehn hundert sechs und achtzig gegründet."},
        {"Der Turm wurde 1969 gebaut, die Kirche 1856 eingeweiht. Es wurden 1969 Häuser gebaut.",
         "Der Turm wurde neunzehn hundert neun und sechzig gebaut, die Kirche achtzehn hundert sechs und fünfzig "
         "eingeweiht. Es wurden ein tausend neun hundert neun und sechzig Häuser gebaut."},
        // After starb and verstarb four digits are a year; starben counts those who died.
        {"Er starb 1991, sie verstarb 1887 in Wien. Es starben 1500 Menschen.",
         "Er starb neunzehn hundert ein und neunzig, sie verstarb achtzehn hundert sieben und achtzig in Wien. Es "
         "starben ein tausend fünf hundert Menschen."},
        {"1500 kamen. 1234 Menschen kamen, 1200 bis 1500 Euro.",
         "ein tausend fünf hundert kamen. ein tausend zwei hundert vier und dreißig Menschen kamen, ein tausend zwei "
         "hundert bis ein tausend fünf hundert Euro."},
        {"Wenn x ≠ 0 und a ≠ b", "Wenn x ungleich null und a ungleich b"},
        {"π ≈ 3,14 und 20 dB", "pi ungefähr drei komma eins vier und zwanzig dezibel"},
        // An en dash between blanks joins a range, but not the numbers of a score or an equation.
        {"Es sind 5 – 10 km, 1,5 – 2,5 kg, das Spiel endete 2 – 1.",
         "Es sind fünf bis zehn kilometer, eins komma fünf bis zwei komma fünf kilogramm, das Spiel endete zwei zu eins."},
        {"10 – 3 = 7", "zehn minus drei gleich sieben"},
        // A hyphen between blanks after a verb of the result joins a score, a rising one too.
        {"Das Spiel endete 3 - 1, Bayern verlor 0 - 2 gegen Dortmund.",
         "Das Spiel endete drei zu eins, Bayern verlor null zu zwei gegen Dortmund."},
        {"Er rechnet 10–3=7 und 2,5–1,5=1, aber 1914–1918.",
         "Er rechnet zehn minus drei gleich sieben und zwei komma fünf minus eins komma fünf gleich eins, aber "
         "neunzehn hundert vierzehn bis neunzehn hundert achtzehn."},
        {"Es gilt 2,5 – 1,5 = 1 und 10 – 30 = -20.",
         "Es gilt zwei komma fünf minus eins komma fünf gleich eins und zehn minus dreißig gleich minus zwanzig."},
        {"1 – 2 – 3 und 3 + 5 – 10", "eins – zwei – drei und drei plus fünf – zehn"},
    };
    check(cases, "de");
}

TEST(GermanSentences, ThousandsGroupedWithDotsOrSpaces) {
    const std::pair<const char *, const char *> cases[] = {
        {"Die Stadt hat 1.234.567 Einwohner.",
         "Die Stadt hat eine million zwei hundert vier und dreißig tausend fünf hundert sieben und sechzig Einwohner."},
        {"Die Stadt hat 1 234 567 Einwohner.",
         "Die Stadt hat eine million zwei hundert vier und dreißig tausend fünf hundert sieben und sechzig Einwohner."},
        {"Die Stadt hat 12\u00A0345 Einwohner.", "Die Stadt hat zwölf tausend drei hundert fünf und vierzig Einwohner."},
        {"Die Stadt hat 12\u202F345 Einwohner.", "Die Stadt hat zwölf tausend drei hundert fünf und vierzig Einwohner."},
        {"Es sind 12 000 km.", "Es sind zwölf tausend kilometer."},
        {"Er zahlte 1 234,5 dafür.", "Er zahlte ein tausend zwei hundert vier und dreißig komma fünf dafür."},
        {"Es kostet €1 500.", "Es kostet ein tausend fünf hundert euro."},
        // Only whole groups of three join; a leading 0 is no group.
        {"Die Nummern 1 2 3", "Die Nummern eins zwei drei"},
        {"Es waren 12 3456 Stück.", "Es waren zwölf drei tausend vier hundert sechs und fünfzig Stück."},
        {"Es waren 0 123 Stück.", "Es waren null ein hundert drei und zwanzig Stück."},
        // After a country code the groups are a telephone number's.
        {"Ruf an: +49 30 123 456.", "Ruf an: plus neun und vierzig dreißig eins zwei drei vier fünf sechs."},
    };
    check(cases, "de");
}

TEST(GermanSentences, HyphenBetweenNumbersIsARange) {
    const std::pair<const char *, const char *> cases[] = {
        {"Siehe Seite 12-15.", "Siehe Seite zwölf bis fünfzehn."},
        {"Von 2010-2015 galt das.", "Von zwei tausend zehn bis zwei tausend fünfzehn galt das."},
        {"Es gab 10-20 % mehr.", "Es gab zehn bis zwanzig prozent mehr."},
        {"Es waren 5-7 km.", "Es waren fünf bis sieben kilometer."},
        // A year after a word such as Jahre makes the end of its range a year too.
        {"Die Jahre 1990-1995 waren gut.",
         "Die Jahre neunzehn hundert neunzig bis neunzehn hundert fünf und neunzig waren gut."},
        {"Seit 1990-2005 gilt das.", "Seit neunzehn hundert neunzig bis zwei tausend fünf gilt das."},
        {"Im Jahr 1905-1910.", "Im Jahr neunzehn hundert fünf bis neunzehn hundert zehn."},
        {"Es kamen 1990-1995 Leute.",
         "Es kamen ein tausend neun hundert neunzig bis ein tausend neun hundert fünf und neunzig Leute."},
        // Two years rising within a century are a range of years after any word; before a
        // noun, a unit or a currency they stay amounts.
        {"Der Krieg dauerte von 1914-1918.",
         "Der Krieg dauerte von neunzehn hundert vierzehn bis neunzehn hundert achtzehn."},
        {"Von 1914 bis 1918 war Krieg.", "Von neunzehn hundert vierzehn bis neunzehn hundert achtzehn war Krieg."},
        {"Er lebte 1749–1832 in Weimar.",
         "Er lebte siebzehn hundert neun und vierzig bis achtzehn hundert zwei und dreißig in Weimar."},
        // So do they with a dash between blanks, and so does an amount.
        {"Von 1990 \u2013 2000 war das so, 1749 - 1832 auch.",
         "Von neunzehn hundert neunzig bis zwei tausend war das so, siebzehn hundert neun und vierzig bis achtzehn "
         "hundert zwei und dreißig auch."},
        {"Das kostet 1990 \u2013 2050 Euro.",
         "Das kostet ein tausend neun hundert neunzig bis zwei tausend fünfzig Euro."},
        {"Das kostet 1990-2050 Euro.", "Das kostet ein tausend neun hundert neunzig bis zwei tausend fünfzig Euro."},
        {"Es kostet 1000-1500 Euro.", "Es kostet ein tausend bis ein tausend fünf hundert Euro."},
        {"Der Hang liegt auf 1200-1250 m.",
         "Der Hang liegt auf ein tausend zwei hundert bis ein tausend zwei hundert fünfzig meter."},
        // After a space the hyphen is a minus sign; a telephone number keeps its hyphen.
        {"Es sind 3 -5 Grad.", "Es sind drei minus fünf Grad."},
        {"Tel. 030 123-4567", "telefon null drei null eins zwei drei vier fünf sechs sieben"},
        // The en dash of typeset text is the same range; the minus sign is a minus.
        {"Die Jahre 1914–1918 waren schwer.",
         "Die Jahre neunzehn hundert vierzehn bis neunzehn hundert achtzehn waren schwer."},
        {"Öffnungszeiten: Di–Sa 10–18 Uhr.", "Öffnungszeiten: dienstag bis samstag zehn bis achtzehn uhr."},
        {"Es waren 5–7 km.", "Es waren fünf bis sieben kilometer."},
        {"Die Temperatur fiel auf −12 °C.", "Die Temperatur fiel auf minus zwölf grad celsius."},
        // A prime after a match's minute is the minute; after degrees it stays an angle's.
        {"Müller (67′) traf, Tor 45+2′; bei 45°30′ N.",
         "Müller (sieben und sechzigste Minute) traf, Tor fünf und vierzig plus zwei; bei fünf und vierzig grad "
         "dreißig minuten nord."},
        {"Müller traf in der 90'., Tor in der 90'. Minute; er ist 6' groß, Gelb (67')",
         "Müller traf in der neunzigsten Minute., Tor in der neunzigsten Minute; er ist sechs ' groß, Gelb (sieben "
         "und sechzigste Minute)"},
        // A rating's star is named; a count of ratings in thousands; a fertilizer's ratio is no range.
        {"Bewertet mit 4,7★ (1,2k Bewertungen), 5 ★ und ★★★★☆. Dünger NPK 10-10-10, 7-14 Tage.",
         "Bewertet mit vier komma sieben Sterne (eins komma zwei tausend Bewertungen), fünf Sterne und vier von fünf "
         "sternen. Dünger NPK zehn zehn zehn, sieben bis vierzehn Tage."},
        {"Dünger NPK: 20-20-20, NPK 15–15–15.", "Dünger NPK: zwanzig zwanzig zwanzig, NPK fünfzehn fünfzehn fünfzehn."},
        // An ordinal after jeden or jedem takes its ending; after jedes it keeps -te.
        {"Jeden 2. Dienstag, jedem 3. Kunden, jedes 2. Jahr.",
         "Jeden zweiten Dienstag, jedem dritten Kunden, jedes zweite Jahr."},
        // A track's length is minutes and seconds, one in hours stays; a clock time after um stays one.
        {"Dauer: 3:45, Gesamtlänge 52:17, Länge 12:05 min, Dauer 1:30 h; Beginn um 3:45.",
         "Dauer: drei minuten fünf und vierzig sekunden, Gesamtlänge zwei und fünfzig minuten siebzehn sekunden, Länge "
         "zwölf minuten fünf sekunden, Dauer eine stunde dreißig minuten; Beginn um drei uhr fünf und vierzig."},
        // A running time's mark is its minutes; a quoted title's number stays a number.
        {"Laufzeit: 135', der Film 'Rocky 2' läuft heute.",
         "Laufzeit: ein hundert fünf und dreißig minuten, der Film 'Rocky zwei ' läuft heute."},
        // A part's number reads character by character; sizes read without their slashes; Ø is the diameter.
        {"Teilenr. 06L 115 562, Größen S/M/L/XL, W32/L34, Bohrer Ø 6 mm.",
         "Teilenummer null sechs El, eins eins fünf, fünf sechs zwei, Größen S, M, L, XL, W zwei und dreißig L vier "
         "und dreißig, Bohrer Durchmesser sechs millimeter."},
        // A chip's number reads digit by digit; a weight grouped by blanks stays a number.
        {"Mikrochip 985 112 003 456 789, Futter 1 234 g.",
         "Mikrochip neun acht fünf, eins eins zwei, null null drei, vier fünf sechs, sieben acht neun, Futter ein "
         "tausend zwei hundert vier und dreißig gramm."},
        // A twelve-hour time reads on the 24-hour clock where its context shows a time; picometres and am stay.
        {"Start um 12 pm ET, Einlass ab 7:15 AM, Treffen um 8 am Bahnhof, Radius 5 pm.",
         "Start um zwölf uhr ET, Einlass ab sieben uhr fünfzehn, Treffen um acht am Bahnhof, Radius fünf pikometer."},
        // An ellipsis between two numbers is a range; a count of them stays.
        {"Morgen −3…+5 °C, Dosis 0,5...1,5 mg, zähl 1…2…3",
         "Morgen minus drei bis plus fünf grad celsius, Dosis null komma fünf bis eins komma fünf milligramm, zähl "
         "eins… zwei… drei"},
        {"Es gilt 5 − 3.", "Es gilt fünf minus drei."},
        {"Von 20 − 4 Punkten bleiben 16, −3 bleibt",
         "Von zwanzig minus vier Punkten bleiben sechzehn, minus drei bleibt"},
    };
    check(cases, "de");
}

TEST(GermanSentences, Times) {
    const std::pair<const char *, const char *> cases[] = {
        {"Der Zug fährt um 7 Uhr.", "Der Zug fährt um sieben uhr."},
        {"Treffen um 7uhr im Park", "Treffen um sieben uhr im Park"},
        {"Es ist 14:30 Uhr.", "Es ist vierzehn uhr dreißig."},
        {"Es ist 14.30 Uhr.", "Es ist vierzehn uhr dreißig."},
        {"Start um 14:00 Uhr", "Start um vierzehn uhr"},
        {"Ende um 7:05:00 Uhr", "Ende um sieben uhr fünf minuten null sekunden"},
        {"Um 2:10:05 Uhr", "Um zwei uhr zehn minuten fünf sekunden"},
        // A clock's seconds take their tenths before Uhr or after um.
        {"Es geschah um 12:30:15,5 Uhr.", "Es geschah um zwölf uhr dreißig minuten fünfzehn komma fünf sekunden."},
        {"Um 09:05:03,25 geschah es, er lief 1:02:03,5.",
         "Um neun uhr fünf minuten drei komma zwei fünf sekunden geschah es, er lief eine stunde zwei minuten drei "
         "komma fünf sekunden."},
        // Seconds without Uhr are a time taken.
        {"Er lief den Marathon in 2:05:37.",
         "Er lief den Marathon in zwei stunden fünf minuten sieben und dreißig sekunden."},
        {"Zeit: 1:01:01", "Zeit: eine stunde eine minute eine sekunde"},
        // The word of its largest unit after a time taken is read with it, not again.
        {"Der Lauf dauerte 2:05:37 Stunden.",
         "Der Lauf dauerte zwei stunden fünf minuten sieben und dreißig sekunden."},
        {"Er brauchte 1:45 Std. und ruhte.", "Er brauchte eine stunde fünf und vierzig minuten und ruhte."},
        {"Sieger in 2:05:12 h vor Müller (2:06:30 h).",
         "Sieger in zwei stunden fünf minuten zwölf sekunden vor Müller (zwei stunden sechs minuten dreißig "
         "sekunden)."},
        {"Das Lied dauert 2:30 Minuten.", "Das Lied dauert zwei minuten dreißig sekunden."},
        // Seconds with decimals, and min as the word of the minutes.
        {"Er lief 2:03,45 min.", "Er lief zwei minuten drei komma vier fünf sekunden."},
        // A race time with hundredths needs no word.
        {"Er lief 1:23,45 und sie 12:03,4.",
         "Er lief eine minute drei und zwanzig komma vier fünf sekunden und sie zwölf minuten drei komma vier "
         "sekunden."},
        // Minutes and seconds after a verb of running or swimming, one of a unit in the dative after in.
        {"Er lief 1:23.", "Er lief eine minute drei und zwanzig sekunden."},
        {"Er lief 1:23, sie 1:25.",
         "Er lief eine minute drei und zwanzig sekunden, sie eine minute fünf und zwanzig sekunden."},
        {"Sie schwamm in 2:05.", "Sie schwamm in zwei minuten fünf sekunden."},
        {"Sie schaffte 10 km in 52:14, das Spiel endete 32:28.",
         "Sie schaffte zehn kilometer in zwei und fünfzig minuten vierzehn sekunden, das Spiel endete zwei und dreißig "
         "zu acht und zwanzig."},
        {"Er lief die 800 m in 1:45,3 min.",
         "Er lief die acht hundert meter in einer minute fünf und vierzig komma drei sekunden."},
        {"Sie lief 10 km in 1:05:37.",
         "Sie lief zehn kilometer in einer stunde fünf minuten sieben und dreißig sekunden."},
        {"Er lief um 1:23 los, das Spiel endete 1:23.",
         "Er lief um ein uhr drei und zwanzig los, das Spiel endete eins zu drei und zwanzig."},
        {"Bestzeit 1:02:03,5 Stunden, Pause 2:00,5 Minuten",
         "Bestzeit eine stunde zwei minuten drei komma fünf sekunden, Pause zwei minuten null komma fünf sekunden"},
        {"Zeit: 1:02:03,4, Zweiter 2:08:35.2",
         "Zeit: eine stunde zwei minuten drei komma vier sekunden, Zweiter zwei "
         "stunden acht minuten fünf und dreißig komma zwei sekunden"},
        {"Das Lied dauert 2:30 min", "Das Lied dauert zwei minuten dreißig sekunden"},
        {"Nach 45:01 Min. war Schluss.", "Nach fünf und vierzig minuten einer sekunde war Schluss."},
        {"Genau 2:00 Stunden, nicht 3:00 Minuten", "Genau zwei stunden, nicht drei minuten"},
        {"Anruf um 1 Uhr nachts", "Anruf um ein uhr nachts"},
        {"Sendung um 12 Uhr cet", "Sendung um zwölf uhr c e t"},
        {"Um 24 Uhr ist Schluss.", "Um vier und zwanzig uhr ist Schluss."},
        // A hyphen glued to a number before a time is a range.
        {"Geöffnet von 9-17 Uhr.", "Geöffnet von neun bis siebzehn uhr."},
        {"Geöffnet 9-18.30 Uhr.", "Geöffnet neun bis achtzehn uhr dreißig."},
        {"Heute 10-12uhr", "Heute zehn bis zwölf uhr"},
        // The start of a range whose end carries Uhr is a time too.
        {"Geöffnet Mo-Fr 9:00-17:00 Uhr.", "Geöffnet montag bis freitag neun uhr bis siebzehn uhr."},
        {"Mo–Fr 9–18 Uhr, Sa 10–14 Uhr, So: 11 Uhr; So 20 Leute kamen.",
         "montag bis freitag neun bis achtzehn uhr, samstag zehn bis vierzehn uhr, sonntag: elf uhr; So zwanzig Leute "
         "kamen."},
        // A TV guide's time after a day is no score.
        {"Sa 20:15 ZDF: Tatort; das Spiel endete 2:1.",
         "samstag zwanzig uhr fünfzehn ZDF: Tatort; das Spiel endete zwei zu eins."},
        {"So 20:15 Tatort, Fr 9:30 Yoga", "sonntag zwanzig uhr fünfzehn Tatort, freitag neun uhr dreißig Yoga"},
        {"So 20:15 gewann Kiel.", "So zwanzig zu fünfzehn gewann Kiel."},
        // So is one after the noun of a timed event.
        {"Ankunft: 18:15, Sonnenuntergang 21:17; Kiel gewann 21:17.",
         "Ankunft: achtzehn uhr fünfzehn, Sonnenuntergang ein und zwanzig uhr siebzehn; Kiel gewann ein und zwanzig zu "
         "siebzehn."},
        {"Geöffnet von 8.30 bis 18.00 Uhr.", "Geöffnet von acht uhr dreißig bis achtzehn uhr."},
        {"Sprechstunde 8.30-12 Uhr", "Sprechstunde acht uhr dreißig bis zwölf uhr"},
        {"Es steht 2:1.", "Es steht zwei zu eins."},
        // Durations written short, their point inside a sentence gone.
        {"Es dauert 25 Min. mit dem Auto, 2 Std. und 3 Sek.",
         "Es dauert fünf und zwanzig minuten mit dem Auto, zwei stunden und drei sekunden."},
        {"Nach 25 Min. Dann gehen wir.", "Nach fünf und zwanzig minuten. Dann gehen wir."},
    };
    check(cases, "de");
}

TEST(GermanSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        {"Das kostet €5.", "Das kostet fünf euro."},
        {"Das kostet €1.", "Das kostet einen euro."},
        {"Für € 1 gibt es Brot, mit € 1 kommt man weit.",
         "Für einen euro gibt es Brot, mit einem euro kommt man weit."},
        // One euro takes the case the word before asks for.
        {"Der Preis sinkt um 1,50 €, mit 1 € kommt man weit, er zahlt 1,20 €, für $1 gibt es Brot. 1 € sind 100 Cent.",
         "Der Preis sinkt um einen euro fünfzig cent, mit einem euro kommt man weit, er zahlt einen euro zwanzig cent, "
         "für einen dollar gibt es Brot. ein euro sind ein hundert Cent."},
        {"Ein Kaffee für €2,50 bitte", "Ein Kaffee für zwei euro fünfzig cent bitte"},
        // A price written the English way: its point before one or two digits is the decimal mark.
        {"Der Liter kostet $1.50 oder US$3.99, nicht $1.500.",
         "Der Liter kostet einen dollar fünfzig cent oder drei us dollar neun und neunzig cent, nicht ein tausend fünf "
         "hundert dollar."},
        // One blank between the symbol and its amount.
        {"Der Preis beträgt $ 100.", "Der Preis beträgt ein hundert dollar."},
        // A scale glued to an amount after its symbol.
        {"Es kostet €2bn, der Rest $3m und $1m.",
         "Es kostet zwei milliarden euro, der Rest drei millionen dollar und eine million dollar."},
        {"Der Deal über €1,5bn platzte, $2,5m blieben.",
         "Der Deal über eins komma fünf milliarden euro platzte, zwei komma fünf millionen dollar blieben."},
        {"Der Deal ist €1.5bn wert.", "Der Deal ist eins komma fünf milliarden euro wert."},
        {"Es kostet € 50,99.", "Es kostet fünfzig euro neun und neunzig cent."},
        {"Nur €0,50!", "Nur fünfzig cent!"},
        {"Ein Brief für £0,01", "Ein Brief für ein penny"},
        {"Preis: $3,05", "Preis: drei dollar fünf cent"},
        {"Genau €5,00 bitte", "Genau fünf euro bitte"},
        {"Er zahlte chf12,50 dafür.", "Er zahlte zwölf schweizer franken fünfzig dafür."},
        {"Ein Plus von €3,5 millionen", "Ein Plus von drei komma fünf millionen euro"},
        {"Umsatz von $3 milliarden", "Umsatz von drei milliarden dollar"},
        {"Der Kurs lag bei €1,2340.", "Der Kurs lag bei eins komma zwei drei vier euro."},
        {"Damals kostete es dm20.", "Damals kostete es zwanzig d-mark."},
        // The amount before its symbol, directly or after one space.
        {"Es kostet 12,99 €.", "Es kostet zwölf euro neun und neunzig cent."},
        {"Es kostet 1 € mehr.", "Es kostet einen euro mehr."},
        {"Nur 0,50 € heute", "Nur fünfzig cent heute"},
        {"Miete: 1.500 € im Monat", "Miete: ein tausend fünf hundert euro im Monat"},
        {"Es kostet 20$ und 3,50 £.", "Es kostet zwanzig dollar und drei pfund fünfzig pence."},
        {"Genau 5,00 € bitte", "Genau fünf euro bitte"},
        // A currency word after an amount with two cents digits reads as its symbol does.
        {"Das kostet 1.250,50 Euro.", "Das kostet ein tausend zwei hundert fünfzig euro fünfzig cent."},
        {"Nur 1,99 Euro und 0,01 EUR", "Nur ein euro neun und neunzig cent und ein cent"},
        {"Er zahlte 12,50 Dollar oder 3,00 Euro.", "Er zahlte zwölf dollar fünfzig cent oder drei euro."},
        // A currency's code after a whole amount too.
        {"Das kostet 5 USD, 1 USD, 10 CHF oder 3 GBP.",
         "Das kostet fünf us dollar, einen us dollar, zehn schweizer franken oder drei pfund."},
        // The second code of a currency pair is no currency before the rate.
        {"EUR/USD 1,0845, USD 100", "EUR/USD eins komma null acht vier fünf, ein hundert us dollar"},
        // A statement's date before an amount keeps its point.
        {"Kartenzahlung 12.03. 45,99 €, am 12.03. 10 Uhr.",
         "Kartenzahlung zwölfter märz fünf und vierzig euro neun und neunzig cent, am zwölften märz zehn uhr."},
        {"Es kostet 12,50 CHF oder 9,90 Franken.",
         "Es kostet zwölf schweizer franken fünfzig oder neun franken neunzig."},
        // A code before the amount, cents and the signs of the lira, the rouble, the hryvnia and the
        // rupee; one of a feminine currency is eine.
        {"Es kostet 5 ct, CHF 10 oder ₺50.",
         "Es kostet fünf cent, zehn schweizer franken oder fünfzig türkische lira."},
        {"1 ₺, ₽100, 1 ₴ und ₹500",
         "eine türkische lira, ein hundert rubel, eine hrywnja und fünf hundert rupien"},
        // Swiss amounts grouped by apostrophes, with a decimal point.
        {"Es kostet 1'250.50 CHF, die Stadt hat 415'000 Einwohner.",
         "Es kostet ein tausend zwei hundert fünfzig schweizer franken fünfzig, die Stadt hat vier hundert fünfzehn "
         "tausend Einwohner."},
        {"Es kostet 12,50 Euro/Nacht.", "Es kostet zwölf euro fünfzig cent pro Nacht."},
        // A minus after a blank belongs to the amount; a hyphen between numbers is a range.
        {"Saldo: -250,50 €, Gebühr -5 €, Preis 10-20 €",
         "Saldo: minus zwei hundert fünfzig euro fünfzig cent, Gebühr minus fünf euro, Preis zehn bis zwanzig euro"},
        // A dash after the comma marks a whole amount.
        {"Nur € 5,- pro Stück, 1.299,-- € oder 99,- Euro!",
         "Nur fünf euro pro Stück, ein tausend zwei hundert neun und neunzig euro oder neun und neunzig euro!"},
        // So do zero cents, after grouped thousands too.
        {"Der Preis beträgt EUR 1.299,00, netto 2.500,00 € statt € 12,00.",
         "Der Preis beträgt ein tausend zwei hundert neun und neunzig euro, netto zwei tausend fünf hundert euro statt "
         "zwölf euro."},
        // Other amounts before a currency word keep their reading and the word.
        {"Es kostet 1,5 Millionen Euro, 12,5 Euro oder 12 Euro.",
         "Es kostet eins komma fünf millionen Euro, zwölf komma fünf Euro oder zwölf Euro."},
        // A code after the amount is no currency: dm is a length here.
        {"Es ist 5 dm lang.", "Es ist fünf dezimeter lang."},
    };
    check(cases, "de");
}

TEST(GermanSentences, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"Die Strecke ist 5 km lang.", "Die Strecke ist fünf kilometer lang."},
        {"Nur 1 km bis zum Ziel", "Nur ein kilometer bis zum Ziel"},
        {"Er wiegt 2,5 kg mehr.", "Er wiegt zwei komma fünf kilogramm mehr."},
        {"Die Fahrt dauert 3/4 h.", "Die Fahrt dauert drei viertel stunden."},
        {"Er fuhr 100 km/h schnell.", "Er fuhr ein hundert kilometer pro stunde schnell."},
        {"Die Wohnung hat 20 m² Fläche.", "Die Wohnung hat zwanzig quadrat meter Fläche."},
        {"Die Zinsen steigen um 5%.", "Die Zinsen steigen um fünf prozent."},
        {"Es ist 20 °C warm.", "Es ist zwanzig grad celsius warm."},
        {"Es hat -5 km Abweichung", "Es hat minus fünf kilometer Abweichung"},
        {"Ein 2 kb großes Bild", "Ein zwei kilobytes großes Bild"},
        {"Das kam 3x vor.", "Das kam drei mal vor."},
        // The x of a term of a sum is a variable.
        {"Löse 2x + 1 = 0 und 1x + 4 = 8.", "Löse zwei x plus eins gleich null und eins x plus vier gleich acht."},
        {"Löse 2x = 15, nimm 2 x täglich.", "Löse zwei x gleich fünfzehn, nimm zwei mal täglich."},
        {"Für f(x) = 2x − 1 ist f(3) = 5, aber Kaufhof(x) und f(xy) bleiben.",
         "Für f von x gleich zwei x minus eins ist f von drei gleich fünf, aber Kaufhof(x) und f(xy) bleiben."},
        {"Das ist 3-fach besser.", "Das ist drei fach besser."},
        {"Die Straße A-5 ist gesperrt.", "Die Straße A fünf ist gesperrt."},
        {"Er lief 5 Meter weit.", "Er lief fünf Meter weit."},
        // Units written with their capitals, and the micro sign.
        {"Die Datei hat 2,5 GB, frei sind 500 MB.",
         "Die Datei hat zwei komma fünf gigabytes, frei sind fünf hundert megabytes."},
        // A hyphen after a code parts its speed; between numbers it is a range.
        {"16 GB DDR5-5600, 10-20 Stück",
         "sechzehn gigabytes DDR fünf fünf tausend sechs hundert, zehn bis zwanzig Stück"},
        {"Der Monitor: 2560 × 1440 @ 165 Hz, Anfragen an info@144hz.de.",
         "Der Monitor: zwei tausend fünf hundert sechzig mal ein tausend vier hundert vierzig bei ein hundert fünf "
         "und sechzig hertz, Anfragen an i n f o at eins vier vier h z punkt de."},
        {"Er hat 3,5 GHz und 2 kW bei 230 V.",
         "Er hat drei komma fünf gigahertz und zwei kilowatt bei zwei hundert dreißig volt."},
        {"Es sind 9,81 m/s² und 5 µm.", "Es sind neun komma acht eins meter pro quadrat sekunde und fünf mikrometer."},
        {"Er hat 0,5 ‰ bei 0,1 mol/l.", "Er hat null komma fünf promille bei null komma eins mol pro liter."},
        // The per mille sign stays with its number before a mark; alone it stays as written.
        {"Es stieg um 3‰, dann (2,5‰).", "Es stieg um drei promille, dann (zwei komma fünf promille)."},
        {"Das Zeichen ‰.", "Das Zeichen ‰."},
        {"Der Hang ist 30° steil.", "Der Hang ist dreißig grad steil."},
        {"Es dauert 1 Std., wiegt 1 t und hat 5000 mAh.",
         "Es dauert eine stunde, wiegt eine tonne und hat fünf tausend milliamperestunden."},
        // Powers, and fractions written as one sign.
        {"Es sind 3 × 10^8 m/s und 2³ Würfel.",
         "Es sind drei mal zehn hoch acht meter pro sekunde und zwei hoch drei Würfel."},
        {"Licht: 3 × 10⁸ m/s, Preis 5 * 3 Euro.",
         "Licht: drei mal zehn hoch acht meter pro sekunde, Preis fünf mal drei Euro."},
        {"Ich brauche ½ Liter, das sind ¾ der Menge.",
         "Ich brauche einen halben Liter, das sind drei viertel der Menge."},
        // A half before a counted noun agrees with it, after an article too.
        {"½ Tasse Zucker nach ½ Stunde, seit ½ Jahr, für ½ Monat",
         "eine halbe Tasse Zucker nach einer halben Stunde, seit einem halben Jahr, für einen halben Monat"},
        {"Ein ½ Glas und in einer ½ Stunde", "Ein halbes Glas und in einer halben Stunde"},
        // So does a half before a unit, whose point ends no sentence.
        {"Das dauert ½ Std. und nach ½ Std. war Schluss.",
         "Das dauert eine halbe stunde und nach einer halben stunde war Schluss."},
        {"Nach 1½ Std. war Schluss.", "Nach eineinhalb stunden war Schluss."},
        {"Man nehme 1/2 l Milch, nach 1/2 Std. ist es fertig.",
         "Man nehme einen halben liter Milch, nach einer halben stunde ist es fertig."},
        // A later item of a list takes the case of the first; a heading or a full stop asks for none.
        {"Man nehme 200 g Mehl und 1/2 l Milch.", "Man nehme zwei hundert gramm Mehl und einen halben liter Milch."},
        {"Man nehme 250 g Mehl, 1/2 l Milch, 2 EL Zucker und 1/2 TL Salz.",
         "Man nehme zwei hundert fünfzig gramm Mehl, einen halben liter Milch, zwei esslöffel Zucker und einen halben "
         "teelöffel Salz."},
        {"Mit 2 Eiern und 1/2 Tasse Zucker verrühren.", "Mit zwei Eiern und einer halben Tasse Zucker verrühren."},
        {"Für den Teig: 200 g Mehl und 1/2 l Milch.",
         "Für den Teig: zwei hundert gramm Mehl und ein halber liter Milch."},
        {"Man nehme Mehl. 200 g Zucker und 1/2 l Milch.",
         "Man nehme Mehl. zwei hundert gramm Zucker und ein halber liter Milch."},
        // A whole number glued to a fraction sign is one word before any noun.
        {"Es sind 1½ Stunden und 2¼ Tassen Mehl.", "Es sind eineinhalb Stunden und zweieinviertel Tassen Mehl."},
        {"Das dauert 2½.", "Das dauert zweieinhalb."},
        {"Man nimmt 1 Liter Milch, mit 1 Liter Wasser.", "Man nimmt einen Liter Milch, mit einem Liter Wasser."},
        {"Man nehme 200 g Mehl, 1 Becher Sahne, 1 Ei und 1 Prise Salz, mit 1 Zwiebel.",
         "Man nehme zwei hundert gramm Mehl, einen Becher Sahne, ein Ei und eine Prise Salz, mit einer Zwiebel."},
    };
    check(cases, "de");
}

TEST(GermanSentences, TelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ruf +49 30 1234567 an.", "Ruf plus neun und vierzig drei null eins zwei drei vier fünf sechs sieben an."},
        {"Ruf 030 1234567 an.", "Ruf null drei null eins zwei drei vier fünf sechs sieben an."},
        {"Ruf (030) 1234567 an.", "Ruf null drei null eins zwei drei vier fünf sechs sieben an."},
        {"Ruf (555) 123-4567 an.", "Ruf fünf fünf fünf eins zwei drei vier fünf sechs sieben an."},
        {"Tel. 030 123-4567", "telefon null drei null eins zwei drei vier fünf sechs sieben"},
        // An area code and the number split by a slash.
        {"Telefon: 0171/1234567.", "Telefon: null eins sieben eins eins zwei drei vier fünf sechs sieben."},
        {"Ruf 030/123456 an.", "Ruf null drei null eins zwei drei vier fünf sechs an."},
        // After the slash the number in short groups or with an extension after a hyphen.
        {"Tel. 089/12345-67, Fax 089/123 45 68, Zentrale 089/12345-0.",
         "telefon null acht neun eins zwei drei vier fünf sechs sieben, Fax null acht neun eins zwei drei vier fünf "
         "sechs acht, Zentrale null acht neun eins zwei drei vier fünf null."},
        {"Ruf 030 123456 oder 030-1234567 an.",
         "Ruf null drei null eins zwei drei vier fünf sechs oder null drei null eins zwei drei vier fünf sechs sieben "
         "an."},
        {"ggf. 5 Tsd. Euro, evtl. in der Str. 5", "gegebenenfalls fünf tausend Euro, eventuell in der straße fünf"},
        {"Hauptstr. 12a und Karl-Marx-Str. 5, nicht die Hauptstr.",
         "Hauptstraße zwölf a und Karl-Marx-Straße fünf, nicht die Hauptstr."},
    };
    check(cases, "de");
}

// A year and the next one after a slash name a fiscal year or a season.
TEST(GermanSentences, YearPairsAfterASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"Im Geschäftsjahr 2023/24 stieg der Umsatz.",
         "Im Geschäftsjahr zwei tausend drei und zwanzig vier und zwanzig stieg der Umsatz."},
        {"Die Saison 1999/2000 war gut.", "Die Saison neunzehn hundert neun und neunzig zwei tausend war gut."},
        {"Es waren 3/4 Liter.", "Es waren drei viertel Liter."},
    };
    check(cases, "de");
}

TEST(GermanSentences, Addresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mehr auf https://www.gmail.com heute",
         "Mehr auf h t t p s doppelpunkt slash slash w w w punkt gmail punkt com heute"},
        {"Schreib an jo.do@gmx.de jetzt", "Schreib an j o punkt d o at gmx punkt de jetzt"},
        {"Mail an info@post.de.", "Mail an i n f o at p o s t punkt de."},
        {"Folge @kavel auf allen Kanälen", "Folge at kavel auf allen Kanälen"},
        {"Grüße an @max_mustermann!", "Grüße an at max unterstrich mustermann!"},
        {"Fotos unter #Urlaub und #München", "Fotos unter hashtag Urlaub und hashtag München"},
        {"In C# schreiben", "In C# schreiben"},
        {"Siehe web.de oder t-online.de", "Siehe web punkt de oder t online punkt de"},
        {"Siehe www.example.de/index.html heute.",
         "Siehe w w w punkt e x a m p l e punkt de slash i n d e x punkt ht m l heute."},
        // A label begins with a letter or a digit: an abbreviation before a colon is no address.
        {"Tel.: 030 1234567", "telefon: null drei null eins zwei drei vier fünf sechs sieben"},
        {"z.B.: dies", "zum beispiel: dies"},
        // A postcode before a city is read digit by digit; a count before a noun keeps its value.
        {"Hauptstr. 5, 10115 Berlin, oder in 01067 Dresden",
         "Hauptstraße fünf, eins null eins eins fünf Berlin, oder in null eins null sechs sieben Dresden"},
        {"Es kamen 12000 Menschen, 10115 Berliner",
         "Es kamen zwölf tausend Menschen, zehn tausend ein hundert fünfzehn Berliner"},
        {"Er wohnt in der Hauptstraße 4A, seine Tochter geht in die Klasse 9A.",
         "Er wohnt in der Hauptstraße vier A, seine Tochter geht in die Klasse neun A."},
        {"Die Sicherung hat 16A.", "Die Sicherung hat sechzehn ampere."},
    };
    check(cases, "de");
}

TEST(GermanSentences, WhitelistAndWords) {
    const std::pair<const char *, const char *> cases[] = {
        {"Das gilt z.B. heute.", "Das gilt zum beispiel heute."},
        {"Laut Dr. Müller, d.h. laut ihm", "Laut doktor Müller, das heißt laut ihm"},
        {"Ein 3D-Drucker und ein 2D-Mammogram", "Ein drei-D-Drucker und ein zwei-D-Mammogram"},
        {"Zimmer Nr. 5", "Zimmer nummer fünf"},
        {"Das 3D Kino", "Das drei-D Kino"},
        {"Ein 3DX-Modell", "Ein 3DX-Modell"},        // nothing may start inside the word after 3D
        {"Z.B. bleibt so", "Z punkt B. bleibt so"},  // keys match with their case; this is an address
        {"abc5km xyz", "abc5km xyz"},
        {"Es sind ca. 5 kg, u.a. Äpfel bzw. Birnen usw. im 19. Jh. und Mitte des 20. Jhs.",
         "Es sind circa fünf kilogramm, unter anderem Äpfel beziehungsweise Birnen und so weiter im neunzehnten "
         "jahrhundert und Mitte des zwanzigsten jahrhunderts."},
        // v. is no volt after a year.
        {"Rom wurde 753 v. Chr. gegründet.", "Rom wurde sieben hundert drei und fünfzig vor Christus gegründet."},
        {"Im Jahr 14 n. Chr. starb er.", "Im Jahr vierzehn nach Christus starb er."},
        {"Video in 4K und 8K", "Video in vier K und acht K"},
        {"Das Handy hat 5G, Typ 25G und 13D nicht.",
         "Das Handy hat fünf G, Typ fünf und zwanzig G und dreizehn D nicht."},
        // Signs of approximation and comparison; a news ticker's plus signs go.
        {"Es kostet ~5 Euro, ≈ 3 Meter bei ±0,5 mm.",
         "Es kostet ungefähr fünf Euro, ungefähr drei Meter bei plus minus null komma fünf millimeter."},
        {"Werte ≤ 5 und ≥ 18", "Werte kleiner gleich fünf und größer gleich achtzehn"},
        {"+++ Eilmeldung +++", "Eilmeldung"},
        // Ca. at the start of a sentence, and f. and ff. after a page number.
        {"Ca. 1,2 Mio. Einwohner", "circa eins komma zwei millionen Einwohner"},
        {"Siehe Seite 5 ff. und S. 12 f. dazu", "Siehe Seite fünf folgende und seite zwölf folgende dazu"},
        // Glued to a page number too; elsewhere a glued f stays Fahrenheit.
        {"Siehe S. 12f. und Seiten 30ff. dazu, bei 12f.",
         "Siehe seite zwölf folgende und Seiten dreißig folgende dazu, bei zwölf fahrenheit."},
        // A day before a date or after am; Fr. before a name is Frau and stays.
        {"Am Mo., 5.6.2023 und Di. 6.6.2023",
         "Am montag, fünften juni zwei tausend drei und zwanzig und dienstag sechster juni zwei tausend drei und "
         "zwanzig"},
        {"Wir haben am Sa. zu.", "Wir haben am samstag zu."},
        {"Fr. Müller kommt So. nicht.", "Fr. Müller kommt So. nicht."},
    };
    check(cases, "de");
}

TEST(GermanSentences, ReferencesAndLaw) {
    const std::pair<const char *, const char *> cases[] = {
        {"Prof. Dr. Weber, geb. 1920, gest. 1990",
         "professor doktor Weber, geboren neunzehn hundert zwanzig, gestorben neunzehn hundert neunzig"},
        {"Obst, z. B. Äpfel, d. h. Kernobst", "Obst, zum beispiel Äpfel, das heißt Kernobst"},
        {"nach § 5 Abs. 2 und §§ 3–7", "nach paragraf fünf absatz zwei und paragrafen drei bis sieben"},
        {"vgl. Kap. 3, Abb. 4 in Bd. 2, 2. Aufl.",
         "vergleiche kapitel drei, abbildung vier in band zwei, zweite auflage."},
        {"Art. 12 GG, S. 12–15, Ziff. 3", "artikel zwölf GG, seite zwölf bis fünfzehn, ziffer drei"},
        {"Max. 3 Tabletten/Tag, Min. 18 Jahre; das ist Max.",
         "maximal drei Tabletten pro Tag, mindestens achtzehn Jahre; das ist Max."},
        // After a paragraph of a law S. is Satz.
        {"§ 823 Abs. 1 S. 2 BGB", "paragraf acht hundert drei und zwanzig absatz eins satz zwei BGB"},
        {"Das Urteil (Az. 5 StR 12/21) ist rechtskräftig.",
         "Das Urteil (aktenzeichen fünf StR zwölf strich ein und zwanzig) ist rechtskräftig."},
        {"Das Gericht verwies auf Rn. 25 des Urteils.",
         "Das Gericht verwies auf randnummer fünf und zwanzig des Urteils."},
        {"vgl. Joh 3,16 und Ps. 23,1", "vergleiche johannes drei vers sechzehn und psalm drei und zwanzig vers eins"},
        {"Ps 23 mit 100 PS", "psalm drei und zwanzig mit ein hundert PS"},
        {"St. Pauli, Frankfurt a. M. etc.", "sankt Pauli, Frankfurt am main et cetera."},
        // Without a number after them they may be a word or an initial.
        {"auf diese Art. Johann S. Bach", "auf diese Art. Johann S. Bach"},
        {"Er verdient 5 Mio. Euro.", "Er verdient fünf millionen Euro."},
        // A court's chamber and register before a file number are letters, no unit.
        {"Aktenzeichen: 3 K 123/24", "Aktenzeichen: drei K ein hundert drei und zwanzig strich vier und zwanzig"},
        {"Az. 1 BvR 2017/21, um 3 K wärmer",
         "aktenzeichen eins BvR zwei tausend siebzehn strich ein und zwanzig, um drei kelvin wärmer"},
    };
    check(cases, "de");
}

TEST(GermanSentences, HistoryMedicineAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ludwig XIV. und Elisabeth II.", "Ludwig der vierzehnte und Elisabeth die zweite."},
        {"Es regierte Ludwig XIV.\n", "Es regierte Ludwig der vierzehnte."},
        {"Papst Benedikt XVI. kam.", "Papst Benedikt der sechzehnte kam."},
        // After a preposition the article and the ending take its case.
        {"Unter Ludwig XIV. blühte Frankreich.", "Unter Ludwig dem vierzehnten blühte Frankreich."},
        {"ein Brief von Elisabeth II. und einer für Heinrich VIII. heute",
         "ein Brief von Elisabeth der zweiten und einer für Heinrich den achten heute"},
        {"im XIX. Jahrhundert", "im neunzehnten Jahrhundert"},
        {"in den 60er-Jahren", "in den sechziger Jahren"},
        {"die 68er-Bewegung, ein 5er, eine 3er-Gruppe und ein 1er",
         "die acht und sechziger Bewegung, ein fünfer, eine dreier Gruppe und ein einser"},
        {"Blutdruck 120/80 mmHg", "Blutdruck ein hundert zwanzig zu achtzig millimeter quecksilbersäule"},
        {"Ibuprofen 1-0-1, 2x täglich", "Ibuprofen eins null eins, zwei mal täglich"},
        {"3 x täglich 2 x 500 mg, 1x abends", "drei mal täglich zwei mal fünf hundert milligramm, einmal abends"},
        {"Vitamin B12 bei Typ-2-Diabetes und H1N1", "Vitamin B zwölf bei Typ-zwei-Diabetes und H eins N eins"},
        {"Hauptstr. 12a, Klasse 5b", "Hauptstraße zwölf a, Klasse fünf b"},
        {"Der 17-Jährige sucht eine 1-Zimmer-Wohnung für ein 5-jähriges Kind.",
         "Der siebzehn Jährige sucht eine ein Zimmer-Wohnung für ein fünf jähriges Kind."},
        // A unit before the next hyphen is read; a letter that is no unit stays.
        {"Sie gewann den 100-m-Lauf mit einem 10-kg-Sack und einer 3-D-Brille.",
         "Sie gewann den ein hundert meter-Lauf mit einem zehn kilogramm-Sack und einer drei D-Brille."},
        // A launch's countdown says its sign; a tank's name stays a number.
        {"Start bei T−10 s, Abtrennung bei T+30 s, der T-34.",
         "Start bei T minus zehn sekunden, Abtrennung bei T plus dreißig sekunden, der T vier und dreißig."},
        {"Start bei T+00:02:30 und T−01:10:00.",
         "Start bei T plus zwei Minuten dreißig Sekunden und T minus eine Stunde zehn Minuten."},
        // A heading keeps no leading zero, a speed in knots its unit, a standing wave ratio its colon as a ratio.
        {"Kurs 090°, V1 145 kt, SWR 1:1,5.",
         "Kurs null neunzig grad, V eins ein hundert fünf und vierzig knoten, SWR eins zu eins komma fünf."},
        // A supply's phases before its voltage.
        {"Anschluss 3~400 V oder 1~230 V.",
         "Anschluss Drehstrom vier hundert volt oder Wechselstrom zwei hundert dreißig volt."},
        // A steel's grade is no litre; a range of degrees reads as one.
        {"Edelstahl 316L, Hangneigung 30°–35°.",
         "Edelstahl drei hundert sechzehn El, Hangneigung dreißig bis fünf und dreißig grad."},
        // A count per a span of time keeps its slash as pro; a number before the slash stays.
        {"Max. 8 Tabletten/24 h, 2 Kapseln/12 Std., Seite 3/24.",
         "maximal acht Tabletten pro vier und zwanzig stunden, zwei Kapseln pro zwölf stunden, Seite drei vier und "
         "zwanzigstel."},
        // A leaflet's batch is spelled.
        {"Verwendbar bis 09/2027, LOT A1234B, Ch.-B.: 240915.",
         "Verwendbar bis september zwei tausend sieben und zwanzig, LOT A eins zwei drei vier B, Chargenbezeichnung: "
         "zwei vier null neun eins fünf."},
        // Dioptres, feminine.
        {"Sphäre −2,25 dpt, Addition 1 dpt.", "Sphäre minus zwei komma zwei fünf dioptrien, Addition eine dioptrie."},
        // A compound's byte stays singular, as does a unit after one.
        {"Eine 1-TB-SSD, eine 2-TB-Festplatte, ein 24-h-Service und ein 1-h-Kurs.",
         "Eine ein terabyte-SSD, eine zwei terabyte-Festplatte, ein vier und zwanzig stunden-Service und ein ein "
         "stunde-Kurs."},
        // A range before the hyphen reads its dash as bis.
        {"Für 12–15-Jährige und 18-25-jährige Männer, eine 3–4-Zimmer-Wohnung",
         "Für zwölf bis fünfzehn Jährige und achtzehn bis fünf und zwanzig jährige Männer, eine drei bis vier "
         "Zimmer-Wohnung"},
        // After a part word the numeral counts.
        {"Akt II, Szene 3 in Band IV.", "Akt zwei, Szene drei in Band vier."},
        {"Bd. II, Kap. IV, vgl. Fn. 3 und Tab. 2", "band zwei, kapitel vier, vergleiche fußnote drei und tabelle zwei"},
        // No ruler's name, no century, no part word: the numeral stays as written.
        {"Folge II. kommt", "Folge II. kommt"},
        {"Ludwig XIIII. nie", "Ludwig XIIII. nie"},
        // A life's star and dagger are said before a date or a year.
        {"Johann Müller, * 12.3.1890, † 1945; Fett 12 g (17 % RI*).",
         "Johann Müller, geboren zwölfter märz achtzehn hundert neunzig, gestorben neunzehn hundert fünf und vierzig; "
         "Fett zwölf gramm (siebzehn prozent RI)."},
    };
    check(cases, "de");
}

TEST(GermanSentences, TravelAndSocialMedia) {
    const std::pair<const char *, const char *> cases[] = {
        // The m after hours written with h counts minutes.
        {"Fahrzeit 2h 15m, sonst 1 h 5 m", "Fahrzeit zwei stunden fünfzehn minuten, sonst eine stunde fünf minuten"},
        {"Noch 15 m bis zum Ziel", "Noch fünfzehn meter bis zum Ziel"},
        {"Wir sind 24/7 erreichbar, 3/7 der Fälle",
         "Wir sind vier und zwanzig sieben erreichbar, drei siebtel der Fälle"},
        {"Bewertung 4,5/5, Note 7,5/10", "Bewertung vier komma fünf von fünf, Note sieben komma fünf von zehn"},
        {"CVSS-Wert 9.8/10, Bewertung 4.5/5", "CVSS-Wert neun komma acht von zehn, Bewertung vier komma fünf von fünf"},
        // So is a whole mark after the word for it; a half stays a fraction.
        {"Der Film bekam die Note 10/10, Bewertung: 9/10.",
         "Der Film bekam die Note zehn von zehn, Bewertung: neun von zehn."},
        {"Note 1/2", "Note ein halb"},
        {"Runde 52/57.", "Runde zwei und fünfzig von sieben und fünfzig."},
        // An inch mark before the sentence's point; a quotation's closing mark stays.
        {"Rohre 1/2\" und 3/4\".", "Rohre ein halbes zoll und drei viertel zoll."},
        {"Er sagte \"Nummer 2\".", "Er sagte \"Nummer zwei\"."},
        // A lap time in thousandths, with either mark; a clock time stays.
        {"Rundenzeit 1:32.456, um 12:30",
         "Rundenzeit eine minute zwei und dreißig komma vier fünf sechs sekunden, um zwölf uhr dreißig"},
        // A vulnerability's identifier is its year and its count, no range.
        {"Die Lücke CVE-2023-4863 ist kritisch, 2023-2024 offen.",
         "Die Lücke CVE zwei tausend drei und zwanzig vier tausend acht hundert drei und sechzig ist kritisch, zwei "
         "tausend drei und zwanzig bis zwei tausend vier und zwanzig offen."},
        {"Der Dienst lauscht auf 8080/TCP und 53/udp.",
         "Der Dienst lauscht auf acht tausend achtzig TCP und drei und fünfzig udp."},
        {"In den USA 60 mph, mit 1 mph", "In den USA sechzig meilen pro stunde, mit einer meile pro stunde"},
        {"Geöffnet Mo–Fr 9–17 Uhr, Mo.-Fr. 8 Uhr, Do-So zu, Mofa, So-So",
         "Geöffnet montag bis freitag neun bis siebzehn uhr, montag bis freitag acht uhr, donnerstag bis sonntag zu, "
         "Mofa, So-So"},
        {"Heute S01E05, morgen s3e10, nicht SE05",
         "Heute staffel eins folge fünf, morgen staffel drei folge zehn, nicht SE05"},
        {"Du bekommst +50 XP, Platz #1, Op. 27 Nr. 2 und C++ 11",
         "Du bekommst plus fünfzig XP, Platz nummer eins, opus sieben und zwanzig nummer zwei und C++ elf"},
        {"Der Film ist ab 18+, nicht 100+ oder C++", "Der Film ist ab achtzehn plus, nicht 100+ oder C++"},
        {"Bedenkzeit 90+30, SSW 24+3 und 3+4a.",
         "Bedenkzeit neunzig plus dreißig, SSW vier und zwanzig plus drei und 3+4a."},
        {"Über 10 000+ Fans, 10.000+ und 1 000 000+",
         "Über zehn tausend plus Fans, zehn tausend plus und eine million plus"},
        {"Zimmer № 7, Haus №12", "Zimmer nummer sieben, Haus nummer zwölf"},
        {"Ein 1v1 oder 5v5, nicht 1v05", "Ein eins gegen eins oder fünf gegen fünf, nicht 1v05"},
        // A part out of its whole after its word; beyond the whole it stays a fraction.
        {"Teil 1/3 der Serie, Folge 2/10, Tag 3/30 und Teil 4/3",
         "Teil eins von drei der Serie, Folge zwei von zehn, Tag drei von dreißig und Teil vier drittel"},
        {"Lotto 6/49 oder Eurojackpot 5/50, aber 6/49",
         "Lotto sechs aus neun und vierzig oder Eurojackpot fünf aus fünfzig, aber sechs neun und vierzigstel"},
        // A price per unit after a slash.
        {"3 Nächte, 120 €/Nacht, €5/kg, 3,50 €/Stück",
         "drei Nächte, ein hundert zwanzig euro pro Nacht, fünf euro pro kilogramm, drei euro fünfzig cent pro Stück"},
        // Capitals glued to a number read the letters and the number.
        {"Stau auf der A7, mit dem A320 oder LH441, S1 und MP3, nicht X05",
         "Stau auf der A sieben, mit dem A drei hundert zwanzig oder LH vier hundert ein und vierzig, S eins und MP "
         "drei, nicht X05"},
        {"Morgen +5 °C, Ruf +49 30 123456 an",
         "Morgen plus fünf grad celsius, Ruf plus neun und vierzig drei null eins zwei drei vier fünf sechs an"},
    };
    check(cases, "de");
}

TEST(GermanSentences, ShoppingHousingCarsAndTitles) {
    const std::pair<const char *, const char *> cases[] = {
        // " after a number is inch, but not where it closes a quote.
        {"55\" Fernseher, 15,6\" Laptop, er sagte \"5\" und ging",
         "fünf und fünfzig zoll Fernseher, fünfzehn komma sechs zoll Laptop, er sagte \"fünf\" und ging"},
        {"ein 20%-Rabatt, das 95 %-Konfidenzintervall",
         "ein zwanzig prozent Rabatt, das fünf und neunzig prozent Konfidenzintervall"},
        // Quotes pair up as opening and closing marks around a quoted number and an inch mark.
        {"Er sagte \"ich bin 3\" und ging, dann \"gut\".", "Er sagte \"ich bin drei\" und ging, dann \"gut\"."},
        {"Er sagte \"ich bin 3\" und kaufte einen 55\" Fernseher, dann \"gut\".",
         "Er sagte \"ich bin drei\" und kaufte einen fünf und fünfzig zoll Fernseher, dann \"gut\"."},
        {"Ein 55\" Fernseher und \"ich bin 3\" dann.",
         "Ein fünf und fünfzig zoll Fernseher und \"ich bin drei\" dann."},
        // The double prime is an inch mark too.
        {"Ein 27″ Monitor, ein 6,1″ Display, 3 MWh Strom, 1 GWh im Jahr",
         "Ein sieben und zwanzig zoll Monitor, ein sechs komma eins zoll Display, drei megawattstunden Strom, eine "
         "gigawattstunde im Jahr"},
        // A capital with plus signs or a minus sign is a grade or a class; AB+ and A-Noten stay.
        {"Klasse A+++, Note A\u2212 und B+ (A++), AB+ und A-Noten",
         "Klasse A plus plus plus, Note A minus und B plus (A plus plus), AB+ und A-Noten"},
        // A " after a number that closes a quotation of several words is no inch mark.
        {"Er sagte \"ich bin 3\" und ging", "Er sagte \"ich bin drei\" und ging"},
        {"Er sagte \"ja\" und kaufte einen 55\" Fernseher.",
         "Er sagte \"ja\" und kaufte einen fünf und fünfzig zoll Fernseher."},
        // An abbreviation's point inside the quotation ends no sentence; a sentence's point does.
        {"Er sagte \"ich bin Nr. 3\" und \"ca. 5\", \"z. B. 7\". Dann 3\" Rohr.",
         "Er sagte \"ich bin nummer drei\" und \"circa fünf\", \"zum beispiel sieben\". Dann drei zoll Rohr."},
        {"Netzteil mit 65 W, 85 qm Wohnfläche, 250 Nm bei 5,5 l/100 km",
         "Netzteil mit fünf und sechzig watt, fünf und achtzig quadrat meter Wohnfläche, zwei hundert fünfzig "
         "newtonmeter bei fünf komma fünf liter pro hundert kilometer"},
        {"Das 1:00-Meeting beginnt.", "Das ein uhr Meeting beginnt."},
        {"Das 14:00-Meeting, um 9:00-Uhr der 9:05-Zug, nach dem 2:1-Sieg",
         "Das vierzehn uhr Meeting, um neun Uhr der neun uhr fünf Zug, nach dem zwei zu eins Sieg"},
        {"Es bebte um 03:14 Uhr Ortszeit (18:14 UTC), 2:1 MEZ",
         "Es bebte um drei uhr vierzehn Ortszeit (achtzehn uhr vierzehn UTC), zwei zu eins MEZ"},
        {"Landung ETA 14:35Z, Abflug 23:05Z.",
         "Landung ETA vierzehn uhr fünf und dreißig UTC, Abflug drei und zwanzig uhr fünf UTC."},
        {"Meier, S. 12 f.; ebd., S. 5 f. und S. 45 ff.",
         "Meier, seite zwölf folgende; ebenda, seite fünf folgende und seite fünf und vierzig folgende."},
        {"Zentrifugieren bei 3000 rpm, dann bei 4000 U/min",
         "Zentrifugieren bei drei tausend umdrehungen pro minute, dann bei vier tausend umdrehungen pro minute"},
        {"Miete 12,50 €/m² kalt", "Miete zwölf euro fünfzig cent pro quadrat meter kalt"},
        {"6 x 1,5 L Wasser", "sechs mal eins komma fünf liter Wasser"},
        {"Hose Gr. 38, Gr. M", "Hose größe acht und dreißig, Gr. M"},
        // K before a count word is tausend; elsewhere it stays kelvin.
        {"5K Likes, 10K Follower, bei 300K", "fünf tausend Likes, zehn tausend Follower, bei drei hundert kelvin"},
        {"10k Schritte, 1k Follower", "zehn tausend Schritte, ein tausend Follower"},
        // M before a count word is millionen; a model's code stays.
        {"1,2M Aufrufe, 5M Follower, 1M Views",
         "eins komma zwei millionen Aufrufe, fünf millionen Follower, eine million Views"},
        {"Die A5M Likes", "Die A5M Likes"},
        {"Bewertung ★★★★☆, sonst ★☆☆☆☆", "Bewertung vier von fünf sternen, sonst eins von fünf sternen"},
        // A title counts with its numeral; a ruler and a century take the ordinal.
        {"Rocky IV, GTA V, Typ II, Heinrich VIII., Malcolm X, im XIX. Jahrhundert",
         "Rocky vier, GTA fünf, Typ zwei, Heinrich der achte, Malcolm X, im neunzehnten Jahrhundert"},
        // A ruler without the full stop keeps the numeral as written.
        {"Charles III. starb, Henry VIII. auch, Charles III lebt",
         "Charles der dritte starb, Henry der achte auch, Charles III lebt"},  // A tyre size, a pace and a quarter of a
                                                                               // year.
        {"Reifen 205/55 R16 91V und 225/45ZR17",
         "Reifen zwei hundert fünf fünf und fünfzig R sechzehn ein und neunzig V "
         "und zwei hundert fünf und zwanzig fünf und vierzig ZR siebzehn"},
        {"Schnitt 5:20/km, am Ende 4:05 min/km",
         "Schnitt fünf zwanzig pro kilometer, am Ende vier null fünf pro kilometer"},
        {"Aufstieg 1.200 Hm, 1 Hm", "Aufstieg ein tausend zwei hundert höhenmeter, ein höhenmeter"},
        // A number of five digits or more after a word in -nummer or -nr. is spelled, its hyphen strich.
        {"Rechnung Nr. 2025-0012 für 12-15 Stück",
         "Rechnung nummer zwei null zwei fünf strich null null eins zwei für zwölf bis fünfzehn Stück"},
        {"Kundennummer: 123456", "Kundennummer: eins zwei drei vier fünf sechs"},
        {"Die Bestellnr. 884512 ist unterwegs.", "Die Bestellnummer acht acht vier fünf eins zwei ist unterwegs."},
        {"Bitte geben Sie die Nr. 12345-67 an.",
         "Bitte geben Sie die nummer eins zwei drei vier fünf strich sechs sieben an."},
        {"Kd.-Nr. 40815, Tel.-Nr.: 0301234567, Auftragsnr. 4711, Nr. 3-5",
         "kundennummer vier null acht eins fünf, telefonnummer: null drei null eins zwei drei vier fünf sechs sieben, "
         "Auftragsnummer vier tausend sieben hundert elf, nummer drei bis fünf"},
        // A storey after an ordinal or im.
        {"Die Wohnung liegt im 2. OG, der Keller im UG.",
         "Die Wohnung liegt im zweiten obergeschoss, der Keller im untergeschoss."},
        {"Praxis im EG, Büro im 1. OG, Atelier im DG",
         "Praxis im erdgeschoss, Büro im ersten obergeschoss, Atelier im dachgeschoss"},
        // A neuter storey without an article takes -tes; a floor over the floors is no fraction.
        {"Wohnung 4. OG, ein 3. Stockwerk, das 4. OG",
         "Wohnung viertes obergeschoss, ein drittes Stockwerk, das vierte "
         "obergeschoss"},
        // An ordinal that opens a heading takes the ending of its noun; after an article it keeps its own.
        {"1. Satz: Allegro, 3. Kapitel, 2. Strophe; der 1. Satz ist schnell.",
         "erster Satz: Allegro, drittes Kapitel, zweite Strophe; der erste Satz ist schnell."},
        // A rate per year is named.
        {"Der Meeresspiegel steigt um 3,3 mm/Jahr, der Gletscher schrumpft 40 cm/Jahr.",
         "Der Meeresspiegel steigt um drei komma drei millimeter pro jahr, der Gletscher schrumpft vierzig zentimeter "
         "pro jahr."},
        {"Etage 4/9, Etage: 3/5; die Wohnung liegt im 4/9 OG.",
         "Etage vier von neun, Etage: drei von fünf; die Wohnung liegt im vierten obergeschoss von neun."},
        {"Seite 4/9, Etage 9/4, 3/4 Liter", "Seite vier neuntel, Etage neun viertel, drei viertel Liter"},
        {"Marathon in 3:45 h, Halbmarathon in 1:01h",
         "Marathon in drei stunden fünf und vierzig minuten, Halbmarathon in einer "
         "stunde einer minute"},
        // Minutes and seconds with their marks.
        {"Er lief 3'45\", dann 1'30\" und 12′59″.",
         "Er lief drei minuten fünf und vierzig sekunden, dann eine minute dreißig sekunden und zwölf minuten neun und "
         "fünfzig sekunden."},
        {"Umsatz im Q1/2026 und H2/2025",
         "Umsatz im Q eins zwei tausend sechs und zwanzig und H zwei zwei tausend fünf und zwanzig"},
        // A year after Baujahr or Bj., and the abbreviations of listings.
        {"2,5 Zi., Bj. 1998, Baujahr 2005, 1.200 €/Monat zzgl. NK, inkl. Heizung",
         "zwei komma fünf zimmer, baujahr neunzehn hundert acht und neunzig, Baujahr zwei tausend fünf, ein tausend "
         "zwei "
         "hundert euro pro Monat zuzüglich nebenkosten, inklusive Heizung"},
        {"Puls 72 bpm, bei 1 bpm, 165 lbs",
         "Puls zwei und siebzig schläge pro minute, bei einem schlag pro minute, ein "
         "hundert fünf und sechzig pfund"},
    };
    check(cases, "de");
}

TEST(GermanSentences, MusicMapsFlightsAndLives) {
    const std::pair<const char *, const char *> cases[] = {
        // A fraction before a compound's hyphen, a chart place and a range of prices.
        {"im 3/4-Takt, ein Nr. 1-Hit, Tickets 45–89 €, 1-Zimmer-Wohnung",
         "im drei viertel Takt, ein nummer eins Hit, Tickets fünf und vierzig bis neun und achtzig euro, ein "
         "Zimmer-Wohnung"},
        // A map's scale with grouped thousands; a clock time stays one.
        {"Maßstab 1:25.000, Karte 1:50 000, um 14:30 Uhr",
         "Maßstab eins zu fünf und zwanzig tausend, Karte eins zu fünfzig tausend, um vierzehn uhr dreißig"},
        {"UTC+2, UTC−5 und GMT-10", "UTC plus zwei, UTC minus fünf und GMT minus zehn"},
        {"UTC+05 und UTC+00", "UTC plus fünf und UTC plus null"},
        // A capital glued to a seat or a runway, or before a model's digits, is no unit.
        {"Sitz 23A, Landebahn 27L, Leopard 2A6, 16A Sicherung, 5L Eimer",
         "Sitz drei und zwanzig A, Landebahn sieben und zwanzig L, Leopard zwei A sechs, sechzehn ampere Sicherung, "
         "fünf liter Eimer"},
        {"2962 m ü. NN, 240 Einwohner/km², 25 € p. P.",
         "zwei tausend neun hundert zwei und sechzig meter über normalnull, zwei hundert vierzig Einwohner pro "
         "quadratkilometer, fünf und zwanzig euro pro person."},
        // A coordinate in degrees, minutes and seconds, or in decimal degrees, and its direction.
        {"48°51′N 2°21′O, 52° 31' 12\" N, 48,8566° N, 30° Neigung",
         "acht und vierzig grad ein und fünfzig minuten nord zwei grad ein und zwanzig minuten ost, zwei und fünfzig "
         "grad ein und dreißig minuten zwölf sekunden nord, acht und vierzig komma acht fünf sechs sechs grad nord, "
         "dreißig grad Neigung"},
        {"18°04′O, 0°0′0″N", "achtzehn grad vier minuten ost, null grad null minuten null sekunden nord"},
        // Without a direction an angle needs its minutes.
        {"Der Winkel 12°34′56″ oder 12° 34′, nicht 45°.",
         "Der Winkel zwölf grad vier und dreißig minuten sechs und fünfzig sekunden oder zwölf grad vier und dreißig "
         "minuten, nicht fünf und vierzig grad."},
        // Years after circa, um and the signs of a life; a product stays a count.
        {"Um 1850 gemalt, ca. 1503, Geb. 1950, († 1832), 5 * 1950",
         "Um achtzehn hundert fünfzig gemalt, circa fünfzehn hundert drei, geboren neunzehn hundert fünfzig, ("
         "gestorben achtzehn hundert zwei und dreißig), fünf mal ein tausend neun hundert fünfzig"},
        // A point before one digit and a unit is a decimal point; a date keeps its dots.
        {"2.0 l Hubraum, 1.6 l Motor, am 1.5.2020, Web 2.0",
         "zwei komma null liter Hubraum, eins komma sechs liter Motor, am ersten mai zwei tausend zwanzig, Web zwei "
         "punkt null"},
        {"123.5 km", "ein hundert drei und zwanzig komma fünf kilometer"},
        {"Ein 55\"-Fernseher, ein 15,6\"-Laptop, 2,5k Likes",
         "Ein fünf und fünfzig zoll Fernseher, ein fünfzehn komma sechs zoll Laptop, zwei komma fünf tausend Likes"},
        // Four digits of a clock time before Uhr; a note's sign is its German name.
        {"Um 0600 Uhr, um 1430 Uhr, 1200 Stück",
         "Um sechs uhr, um vierzehn uhr dreißig, ein tausend zwei hundert Stück"},
        {"Sonate in B♭, in F♯-Moll und b♭-Moll, am Sa., erm. 8 €",
         "Sonate in B, in Fis-Moll und b-Moll, am samstag, ermäßigt acht euro"},
        // After des and an ordinal Jh. takes the genitive.
        {"Mitte des 19. Jh. und im 18. Jh.", "Mitte des neunzehnten jahrhunderts und im achtzehnten jahrhundert."},
        // At the end of the text the abbreviation's point is the sentence's as well; two points stay one key.
        {"Im 20. Jh.", "Im zwanzigsten jahrhundert."},
        {"Das ist usw.", "Das ist und so weiter."},
        {"Er kam z.B.", "Er kam zum beispiel."},
        // The full stop of a range of days ends no sentence before a small letter.
        {"Fr.–So. geöffnet. Geöffnet Mo.–Fr. Danach zu.",
         "freitag bis sonntag geöffnet. Geöffnet montag bis freitag. Danach zu."},
        // The point of Std., Min. or Sek. before a noun ends no sentence; before a word that opens one it does.
        {"Danach 1 Std. Pause.", "Danach eine stunde Pause."},
        {"Der ICE hat ca. 15 Min. Verspätung, nach 2 Std. Fahrt sind wir da.",
         "Der ICE hat circa fünfzehn minuten Verspätung, nach zwei stunden Fahrt sind wir da."},
        {"Das dauert 1 Std. Dann geht es weiter.", "Das dauert eine stunde. Dann geht es weiter."},
    };
    check(cases, "de");
}

TEST(GermanSentences, OneUnitAfterAPreposition) {
    const std::pair<const char *, const char *> cases[] = {
        {"Nach 1 Min. umrühren.", "Nach einer minute umrühren."},
        {"in 1 Std. fertig", "in einer stunde fertig"},
        {"mit 1 kg Mehl", "mit einem kilogramm Mehl"},
        {"seit 1 km", "seit einem kilometer"},
        {"1 km und 1 Std.", "ein kilometer und eine stunde."},
        {"nach 5 Min.", "nach fünf minuten."},
        {"für 1 km und um 1 l", "für einen kilometer und um einen liter"},
        {"für 1 Std. ohne 1 kg", "für eine stunde ohne ein kilogramm"},
        // The spoons of a recipe.
        {"2 EL Zucker und 1 TL Salz", "zwei esslöffel Zucker und ein teelöffel Salz"},
        {"Mit 1 EL Öl anbraten.", "Mit einem esslöffel Öl anbraten."},
        // After a verb and Sie the amount is its object.
        {"Geben Sie 2 EL Zucker und 1 TL Salz dazu.", "Geben Sie zwei esslöffel Zucker und einen teelöffel Salz dazu."},
        {"Dann fügen Sie 1 EL Öl hinzu, nehmen Sie 1 Becher Sahne.",
         "Dann fügen Sie einen esslöffel Öl hinzu, nehmen Sie einen Becher Sahne."},
        // A mixed number before a unit is one word; a lone fraction stays two.
        {"1 1/2 TL Salz, 2 3/4 l Milch und 3/4 kg Mehl",
         "eineinhalb teelöffel Salz, zweidreiviertel liter Milch und drei viertel kilogramm Mehl"},
        // So does a fraction sign; before a word that is no unit it stays the fraction.
        {"½ kg Mehl, 1½ kg Zucker, ¼ l Milch, ½ TL Salz und ⅓ der Eier",
         "ein halbes kilogramm Mehl, eineinhalb kilogramm Zucker, ein viertel liter Milch, ein halber teelöffel Salz "
         "und ein drittel der Eier"},
        // A lone 1 before a counted noun is its article too.
        {"seit 1 Jahr, vor 1 Woche, für 1 Monat", "seit einem Jahr, vor einer Woche, für einen Monat"},
        {"1 Tag später mit 1 Kind", "ein Tag später mit einem Kind"},
        // So is one joined to the count of a unit.
        {"zwischen 1 und 2 Std. warten", "zwischen einer und zwei stunden warten"},
        {"Das dauert 1 bis 2 Std. bei 1 oder 2 kg.", "Das dauert eine bis zwei stunden bei einem oder zwei kilogramm."},
        // And one joined to the count of a written noun.
        {"Für Kinder zwischen 1 und 3 Jahren.", "Für Kinder zwischen einem und drei Jahren."},
        {"nach 1 oder 2 Wochen, mit 1 oder 2 Kindern", "nach einer oder zwei Wochen, mit einem oder zwei Kindern"},
        {"Es steht 1 zu 0", "Es steht eins zu null"},
    };
    check(cases, "de");
}

TEST(GermanSentences, PacksPayAndSections) {
    const std::pair<const char *, const char *> cases[] = {
        // A month and a year after a slash or a dot; a shutter's 1/2000 stays a fraction.
        {"Mindestens haltbar bis 12/2027, Stand 03.2027",
         "Mindestens haltbar bis dezember zwei tausend sieben und zwanzig, Stand märz zwei tausend sieben und zwanzig"},
        {"Verschluss 1/2000", "Verschluss ein zwei tausendstel"},
        // Ranges of grouped amounts, with a currency and without.
        {"Gehalt 45.000–55.000 € brutto, 4.000-5.000 € netto",
         "Gehalt fünf und vierzig tausend bis fünf und fünfzig tausend euro brutto, vier tausend bis fünf tausend "
         "euro netto"},
        {"Es kamen 1.200–1.500 Besucher.", "Es kamen ein tausend zwei hundert bis ein tausend fünf hundert Besucher."},
        {"1,5–2,5 kg Mehl, 2–3,5 mm Spalt, 95 % KI 1,2–3,4 bei -2,5 °C",
         "eins komma fünf bis zwei komma fünf kilogramm Mehl, zwei bis drei komma fünf millimeter Spalt, fünf und "
         "neunzig prozent KI eins komma zwei bis drei komma vier bei minus zwei komma fünf grad celsius"},
        // The letter of a section after §, no unit.
        {"nach § 315c StGB und § 5f, bei 5c",
         "nach paragraf drei hundert fünfzehn c StGB und paragraf fünf f, bei fünf celsius"},
        // A number of three digits or more before a slash numbers a file; a season and a fraction stay.
        {"Aktenzeichen 123/26, Kennziffer 2024/117, Saison 2024/25 und 3/4",
         "Aktenzeichen ein hundert drei und zwanzig strich sechs und zwanzig, Kennziffer zwei tausend vier und "
         "zwanzig strich ein hundert siebzehn, Saison zwei tausend vier und zwanzig fünf und zwanzig und drei viertel"},
        // A year and one digit at the end of the text.
        {"Verordnung 2019/1", "Verordnung zwei tausend neunzehn strich eins"},
        // A running number led by its zero after the slash is read digit by digit, no fraction.
        {"Rechnung Nr. 2024/0153, Aktenzeichen 12/0153",
         "Rechnung nummer zwei tausend vier und zwanzig strich null eins fünf drei, Aktenzeichen zwölf strich null "
         "eins fünf drei"},
        // So does a number above 12 before a year; a month before one and a thousandth stay.
        {"Gesetz 15/2020, ab 5/2021, 1/2000 Sekunde",
         "Gesetz fünfzehn strich zwei tausend zwanzig, ab mai zwei tausend ein und zwanzig, ein zwei tausendstel "
         "Sekunde"},
        {"Eine Anlage mit 4,5 kWp speist 5 GW ein, 1046 kJ",
         "Eine Anlage mit vier komma fünf kilowatt peak speist fünf gigawatt ein, ein tausend sechs und vierzig "
         "kilojoule"},
        {"Feinstaub PM2,5 und PM10", "Feinstaub PM zwei komma fünf und PM zehn"},
        {"Arbeitszeit 40 Std./Woche, 1 Std./Woche", "Arbeitszeit vierzig stunden pro woche, eine stunde pro woche"},
        // A bar code after EAN is read digit by digit; a number alone keeps its value.
        {"EAN 4006381333931, 1000000000000",
         "EAN vier null null sechs drei acht eins drei drei drei neun drei eins, eine billion"},
    };
    check(cases, "de");
}

TEST(GermanSentences, OverlapsTheClassifierDecides) {
    const std::pair<const char *, const char *> cases[] = {
        // Day and numeric month beat a cardinal, a full stop and a cardinal; a comma is a decimal.
        {"am 3.1 frei", "am dritten januar frei"},
        {"am 3,1 frei", "am drei komma eins frei"},
        {"Der 1.6 TDI und der 01.06", "Der eins punkt sechs TDI und der erste juni"},
        {"am 3.1.2020 frei", "am dritten januar zwei tausend zwanzig frei"},
        // A year alone costs more than the cardinal of its digits, except after a word
        // such as Jahr.
        {"im Jahr 1984", "im Jahr neunzehn hundert vier und achtzig"},
        {"im Jahr 1900", "im Jahr neunzehn hundert"},
        {"im Jahr 2020", "im Jahr zwei tausend zwanzig"},
        // Without Uhr a clock time after Verhältnis is a ratio of two numbers.
        {"um 14:30 Uhr", "um vierzehn uhr dreißig"},
        {"im Verhältnis 14:30", "im Verhältnis vierzehn zu dreißig"},
        // A currency symbol before or after the amount.
        {"es kostet €5 heute", "es kostet fünf euro heute"},
        {"es kostet 5 € heute", "es kostet fünf euro heute"},
        {"es kostet 3,50 € heute", "es kostet drei euro fünfzig cent heute"},
        // An ordinal full stop against a date.
        {"der 3. Platz", "der dritte Platz"},
        {"der 3. Mai", "der dritte mai"},
    };
    check(cases, "de");
}

TEST(GermanSentences, ClockTimesWithoutUhr) {
    const std::pair<const char *, const char *> cases[] = {
        // After um, ab, bis and the like, with a colon or a full stop.
        {"Die Tagesschau beginnt um 20:15.", "Die Tagesschau beginnt um zwanzig uhr fünfzehn."},
        {"Wir treffen uns um 18.30.", "Wir treffen uns um achtzehn uhr dreißig."},
        {"Geöffnet bis 17.45 heute.", "Geöffnet bis siebzehn uhr fünf und vierzig heute."},
        {"Sprechzeit zwischen 10:00 und 12:00.", "Sprechzeit zwischen zehn uhr und zwölf uhr."},
        {"Geöffnet von 9:00-17:00 täglich.", "Geöffnet von neun uhr bis siebzehn uhr täglich."},
        // A colon with minutes from 00 to 09 or above the hours needs no such word.
        {"Abfahrt 14:05, Ankunft 7:45.", "Abfahrt vierzehn uhr fünf, Ankunft sieben uhr fünf und vierzig."},
        // A date after ab stays a date; a falling pair may be a score; a 1 before the
        // colon is a scale.
        {"Ab 1.10. gilt das.", "Ab erstem oktober gilt das."},
        {"Es stand 20:15.", "Es stand zwanzig zu fünfzehn."},
        {"Der Plan hat den Maßstab 1:50.", "Der Plan hat den Maßstab eins zu fünfzig."},
        {"Der Plan hat den Maßstab 1:100.", "Der Plan hat den Maßstab eins zu ein hundert."},
        {"Die Karte ist 1:25000.", "Die Karte ist eins zu fünf und zwanzig tausend."},
    };
    check(cases, "de");
}

TEST(GermanSentences, ScoresJoinedByZu) {
    const std::pair<const char *, const char *> cases[] = {
        {"Bayern gewann 3-0 gegen Dortmund.", "Bayern gewann drei zu null gegen Dortmund."},
        {"Es stand 2:1 zur Pause.", "Es stand zwei zu eins zur Pause."},
        {"Es endete 2-2.", "Es endete zwei zu zwei."},
        {"Das Spiel endete 85:78.", "Das Spiel endete fünf und achtzig zu acht und siebzig."},
        {"Er gewann 10-1 im Finale.", "Er gewann zehn zu eins im Finale."},
        // Rising pairs stay ranges, hours before the Uhr word stay hours.
        {"Seiten 5-10 lesen.", "Seiten fünf bis zehn lesen."},
        {"Geöffnet 9-5 Uhr.", "Geöffnet neun bis fünf uhr."},
        {"Nachts 22-6uhr", "Nachts zwei und zwanzig bis sechs uhr"},
        // After a word of results a pair that could be a clock time is a score; um and the
        // Uhr word keep the time, and no pair keeps its colon.
        {"Das Spiel endete 21:17.", "Das Spiel endete ein und zwanzig zu siebzehn."},
        {"Bayern gewann 7:45, Köln verlor 2:15.",
         "Bayern gewann sieben zu fünf und vierzig, Köln verlor zwei zu fünfzehn."},
        {"Endstand 21:17, Halbzeitstand 10:12", "Endstand ein und zwanzig zu siebzehn, Halbzeitstand zehn zu zwölf"},
        {"Jetzt steht es 3:45 nach dem Sieg 1:20 und mit 20:15 gewonnen.",
         "Jetzt steht es drei zu fünf und vierzig nach dem Sieg eins zu zwanzig und mit zwanzig zu fünfzehn "
         "gewonnen."},
        {"Anpfiff um 21:17 und Ende 21:17 Uhr",
         "Anpfiff um ein und zwanzig uhr siebzehn und Ende ein und zwanzig uhr siebzehn"},
        {"Stand 21:17, endete 1:05", "Stand ein und zwanzig zu siebzehn, endete ein uhr fünf"},
        // A score or a ratio before a compound's hyphen.
        {"Nach dem 2:1-Sieg und einem 1:0-Erfolg", "Nach dem zwei zu eins Sieg und einem eins zu null Erfolg"},
        {"ein 3:2-Verhältnis, die 1-Zimmer-Wohnung", "ein drei zu zwei Verhältnis, die ein Zimmer-Wohnung"},
        // A name with a number at the head of a compound.
        {"Die COVID-19-Pandemie, der G20-Gipfel und die iPhone-15-Reihe",
         "Die COVID neunzehn Pandemie, der G zwanzig Gipfel und die iPhone fünfzehn Reihe"},
        {"die A7-Ausfahrt, ein 5G-Netz und Typ-2-Diabetes",
         "die A sieben Ausfahrt, ein fünf G Netz und Typ-zwei-Diabetes"},
    };
    check(cases, "de");
}

TEST(GermanSentences, NewsParagraphs) {
    const std::string text =
        "Am 3. Mai 2021 stieg der Preis für einen Liter Benzin auf €1,85. Die Bahn meldet für die Strecke von "
        "120 km eine Verspätung von 1/2 Stunde; der Zug kommt erst um 14:30 Uhr an.\n"
        "Laut Dr. Müller wurden am 12.10.2020 rund 2,5 millionen Pakete mit je 3 kg versandt, z.B. nach Berlin. "
        "Fragen beantwortet die Hotline unter 030 1234567 oder per Mail an info@post.de.\n"
        "Der 1. Preis beträgt $500, der Eintritt kostet €0,50. Bei 25 °C und 100 km/h Wind ist das 3-fach "
        "gefährlich.";
    const std::string spoken =
        "Am dritten mai zwei tausend ein und zwanzig stieg der Preis für einen Liter Benzin auf ein euro fünf und "
        "achtzig cent. Die Bahn meldet für die Strecke von ein hundert zwanzig kilometer eine Verspätung von einer "
        "halben Stunde; der Zug kommt erst um vierzehn uhr dreißig an. "
        "Laut doktor Müller wurden am zwölften oktober zwei tausend zwanzig rund zwei komma fünf millionen Pakete mit "
        "je drei kilogramm versandt, zum beispiel nach Berlin. Fragen beantwortet die Hotline unter null drei null "
        "eins zwei drei vier fünf sechs sieben oder per Mail an i n f o at p o s t punkt de. "
        "Der erste Preis beträgt fünf hundert dollar, der Eintritt kostet fünfzig cent. Bei fünf und zwanzig grad "
        "celsius und ein hundert kilometer pro stunde Wind ist das drei fach gefährlich.";
    EXPECT_EQ(normalize(text, "de"), spoken);
}

TEST(GermanSentences, LabPhysicsPlansAndPharmacy) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mit Glasfaser 1 Gbit/s.", "Mit Glasfaser ein gigabit pro sekunde."},
        {"Bei 1 atm, also 101,3 kPa.", "Bei einer atmosphäre, also ein hundert eins komma drei kilopascal."},
        {"Glukose 5 mmol/l, dazu 10 mL Wasser und 50 µL Probe.",
         "Glukose fünf millimol pro liter, dazu zehn milliliter Wasser und fünfzig mikroliter Probe."},
        {"Hämoglobin 14,2 g/dl, Cholesterin 190 mg/dL; 2 dl Milch.",
         "Hämoglobin vierzehn komma zwei gramm pro deziliter, Cholesterin ein hundert neunzig milligramm pro "
         "deziliter; "
         "zwei deziliter Milch."},
        {"Akku 56 Wh, 5000 mAh.", "Akku sechs und fünfzig wattstunden, fünf tausend milliamperestunden."},
        {"Jupiter ist 5,2 AU von der Sonne entfernt, Mars 1 AE; die AU tagte.",
         "Jupiter ist fünf komma zwei astronomische einheiten von der Sonne entfernt, Mars eine astronomische "
         "einheit; die AU tagte."},
        {"Kamera 50 MP, eine 12-MP-Frontkamera; die MP feuerte.",
         "Kamera fünfzig megapixel, eine zwölf megapixel-Frontkamera; die MP feuerte."},
        {"Miete 850 € mtl. zzgl. NK", "Miete acht hundert fünfzig euro monatlich zuzüglich nebenkosten"},
        {"Ein Widerstand von 4,7 kΩ und 100 µF.",
         "Ein Widerstand von vier komma sieben kiloohm und ein hundert mikrofarad."},
        {"Die Kraft beträgt 10 N, die Energie 1 eV.", "Die Kraft beträgt zehn newton, die Energie ein elektronvolt."},
        {"1000 I.E. Vitamin D, 2× täglich.", "ein tausend internationale Einheiten Vitamin D, zweimal täglich."},
        {"Vitamin D 1000 IE täglich, 1 IE",
         "Vitamin D ein tausend internationale einheiten täglich, eine internationale "
         "einheit"},
        {"Das ist 1,5 x schneller.", "Das ist eins komma fünf mal schneller."},
        {"Er wohnt in der Goethestraße Nr.12.", "Er wohnt in der Goethestraße nummer zwölf."},
        {"Die Temperatur (-3) sank.", "Die Temperatur (minus drei) sank."},
        {"Der Eintritt kostet 15.– CHF.", "Der Eintritt kostet fünfzehn schweizer franken."},
        {"Es gilt y = 3x.", "Es gilt y gleich drei x."},
        {"Gemeldet am 2024-05-12T10:30:00Z.",
         "Gemeldet am zwölften mai zwei tausend vier und zwanzig zehn uhr dreißig UTC."},
        {"Das Buch: ISBN 978-3-16-148410-0.",
         "Das Buch: ISBN neun sieben acht, drei, eins sechs, eins vier acht vier eins null, null."},
        {"Bei Temperaturen < 5 °C und x > 10 gilt das.",
         "Bei Temperaturen kleiner als fünf grad celsius und x größer als zehn gilt das."},
        {"Zinsen 1,5 % p.a. ab heute", "Zinsen eins komma fünf prozent pro Jahr ab heute"},
        {"Zinsen von 4,5 % p.a.", "Zinsen von vier komma fünf prozent pro Jahr."},
        // Years shortened after a count, in the dative after a preposition.
        {"Das Kind ist 3 J. alt, sein Bruder 1 J. alt.", "Das Kind ist drei jahre alt, sein Bruder ein jahr alt."},
        {"Kinder unter 6 J. zahlen nichts, ab 12 J. die Hälfte.",
         "Kinder unter sechs jahren zahlen nichts, ab zwölf jahren die Hälfte."},
        // The preposition before a range gives its case to the unit; bis alone gives none.
        {"Für Kinder von 3-6 J. und von 7 bis 10 J., Kinder bis 2 J. frei.",
         "Für Kinder von drei bis sechs jahren und von sieben bis zehn jahren, Kinder bis zwei jahre frei."},
        // Between two numbers and after von a spaced hyphen, the unit takes the dative as well.
        {"Kinder zwischen 12 und 16 J. zahlen weniger, von 3 - 6 J. nichts.",
         "Kinder zwischen zwölf und sechzehn jahren zahlen weniger, von drei bis sechs jahren nichts."},
        {"Von 8 - 12 Uhr geöffnet.", "Von acht bis zwölf uhr geöffnet."},
        {"Der Grenzwert ist ∞.", "Der Grenzwert ist unendlich."},
        // A power in raised digits, the times sign before it.
        {"Sie ist 6,022 × 10²³ pro Mol, die Ladung 1,6 × 10⁻¹⁹ C.",
         "Sie ist sechs komma null zwei zwei mal zehn hoch drei und zwanzig pro Mol, die Ladung eins komma sechs mal "
         "zehn hoch minus neunzehn C."},
        {"Es sind 10¹⁰ Jahre und 2³ = 8.", "Es sind zehn hoch zehn Jahre und zwei hoch drei gleich acht."},
        // A number in e-notation, its fraction after a comma or a point, a unit after it.
        {"Es sind 6,02e23 Teilchen und 1,5e-3 m.",
         "Es sind sechs komma null zwei mal zehn hoch drei und zwanzig Teilchen und eins komma fünf mal zehn hoch "
         "minus drei meter."},
        {"Werte 1e-3, 3.2e5 und 6.02E+23",
         "Werte eins mal zehn hoch minus drei, drei komma zwei mal zehn hoch fünf und sechs komma null zwei mal zehn "
         "hoch drei und zwanzig"},
        // A variable of one small letter takes a raised power; a unit or a term glued to a number does not.
        {"x² + y³ = z², aber 2x² und m²", "x hoch zwei plus y hoch drei gleich z hoch zwei, aber 2x² und m²"},
        // A term of two letters squared, an equals sign glued to a lone letter before it.
        {"Einsteins E=mc² gilt, E = mc³ nicht, und x=3.",
         "Einsteins E gleich m c quadrat gilt, E gleich m c hoch drei nicht, und x gleich drei."},
        // A chemical formula or an ion, its symbols as written.
        {"Wasser H₂O, CO₂ und H2SO4, Ionen Fe³⁺ und Cl⁻, Grippe H1N1.",
         "Wasser H zwei O, C O zwei und H zwei S O vier, Ionen Fe drei plus und Cl minus, Grippe H eins N eins."},
        {"Verdünnung 1:10, Mischungsverhältnis 1:4", "Verdünnung eins zu zehn, Mischungsverhältnis eins zu vier"},
        {"Max. 4 g/Tag, max. 3 Tabletten", "maximal vier gramm pro tag, maximal drei Tabletten"},
        // Amounts joined by signs between blanks, the tax by its name.
        {"netto 100 € + MwSt. 19 € = 119 €",
         "netto ein hundert euro plus Mehrwertsteuer neunzehn euro gleich ein hundert neunzehn euro"},
        // A factorial in a sum; an exclamation after a number alone stays.
        {"5! = 120, aber ich habe 5!", "fünf Fakultät gleich ein hundert zwanzig, aber ich habe fünf!"},
        {"USt. 20 %, exkl. MwSt. ab heute", "Umsatzsteuer zwanzig prozent, exklusive Mehrwertsteuer ab heute"},
        // One of a counted noun agrees with it.
        {"1 Tablette nach 1 Stunde, mit 1 Glas Wasser", "eine Tablette nach einer Stunde, mit einem Glas Wasser"},
        // A batch code is spelled, its letter no unit.
        {"Ch.-B. 12345A, LOT 2024A01 und eine 10A Sicherung",
         "Chargenbezeichnung eins zwei drei vier fünf A, LOT zwei null zwei vier A null eins und eine zehn ampere "
         "Sicherung"},
        {"Es gilt |x| = 3 und |5| = 5, a|b bleibt.",
         "Es gilt betrag von x gleich drei und betrag von fünf gleich fünf, a|b bleibt."},
        // A root of a number or a letter; one glued to a word stays.
        {"√16 = 4, √x und a√2", "Wurzel aus sechzehn gleich vier, Wurzel aus x und a√2"},
        // A quotient, its sign glued or between blanks; one between letters stays.
        {"10 ÷ 2 und 1,5÷3, aber a ÷ b", "zehn geteilt durch zwei und eins komma fünf geteilt durch drei, aber a ÷ b"},
        {"Der Tarif bietet 4G/LTE, dazu 5 Gew.-% Zucker",
         "Der Tarif bietet vier G L T E, dazu fünf gewichtsprozent Zucker"},
        // A score out of its scale before the word it counts; alone it is a fraction.
        {"Er bekam 92/100 Punkten, 4/5 Sternen und 8/10.",
         "Er bekam zwei und neunzig von ein hundert Punkten, vier von fünf Sternen und acht zehntel."},
        // Tablets and capsules agree with their count, their point inside the sentence no full stop.
        {"3 x tägl. 1 Tbl., abends 2 Kps. mit Wasser.",
         "drei mal täglich eine tablette, abends zwei kapseln mit Wasser."},
        {"Injektion i.v. oder i.m., verw. bis 05/2028.",
         "Injektion intravenös oder intramuskulär, verwendbar bis mai zwei tausend acht und zwanzig."},
        // A vehicle's identification number is spelled; a capital among its letters is no Roman numeral.
        {"FIN: WVWZZZ1KZAW123456, Wind aus NW 5–6 Bft.",
         "FIN: W V W Z Z Z eins K Z A W eins zwei drei vier fünf sechs, Wind aus Nordwest fünf bis sechs beaufort."},
        // A track's length in minutes and seconds, no clock time.
        {"Track 3, Länge 4:35, 128 BPM.",
         "Track drei, Länge vier minuten fünf und dreißig sekunden, ein hundert acht und zwanzig BPM."},
        {"Geb. 1890, verh. seit 1915.",
         "geboren achtzehn hundert neunzig, verheiratet seit neunzehn hundert fünfzehn."},
        // A reaction's arrow is said, a route's stays.
        {"Reaktion: 2 H₂ + O₂ → 2 H₂O, Berlin → Hamburg.",
         "Reaktion: zwei H zwei plus O zwei reagiert zu zwei H zwei O, Berlin → Hamburg."},
        // A unit's power of minus one is per the unit; a crotchet's tempo names the quarter.
        {"Die Avogadro-Konstante beträgt 6,022 × 10²³ mol⁻¹.",
         "Die Avogadro-Konstante beträgt sechs komma null zwei zwei mal zehn hoch drei und zwanzig pro mol."},
        {"Allegro, ♩ = 120, im 3/4-Takt.", "Allegro, viertel gleich ein hundert zwanzig, im drei viertel Takt."},
    };
    check(cases, "de");
}

TEST(GermanSentences, NumbersEndingASentenceAndInBrackets) {
    const std::pair<const char *, const char *> cases[] = {
        // A number's point before a word that opens a sentence ends it; before a noun it makes
        // an ordinal.
        {"Staffel 3, Folge 10. Bei 60 fps.", "Staffel drei, Folge zehn. Bei sechzig fps."},
        {"Ich war 3. Ich bin 40!", "Ich war drei. Ich bin vierzig!"},
        {"Er wurde 3. Die Siegerin kam aus Köln.", "Er wurde dritte. Die Siegerin kam aus Köln."},
        {"Das war am 3. Dann kam er.", "Das war am dritten. Dann kam er."},
        {"Wir kommen am 12.03. Dann reden wir.", "Wir kommen am zwölften märz. Dann reden wir."},
        {"Sie spielte das 3. Klavierkonzert.", "Sie spielte das dritte Klavierkonzert."},
        // The second of two joined ordinals takes the first one's ending.
        {"Im 18. und 19. Jahrhundert, am 3. oder 4. Oktober, der 1. und 2. Platz.",
         "Im achtzehnten und neunzehnten Jahrhundert, am dritten oder vierten oktober, der erste und zweite Platz."},
        // Brackets and quotes keep the blanks the text gave them.
        {"Die Wohnung (85 m²) kostet 950 €.",
         "Die Wohnung (fünf und achtzig quadrat meter) kostet neun hundert fünfzig euro."},
        {"„2024“ war gut. [3] Siehe oben, (ca. 25 Jahre).",
         "„zwei tausend vier und zwanzig“ war gut. [drei] Siehe oben, (circa fünf und zwanzig Jahre)."},
        {"Die CDU erhielt 28,5 % (+3,2).",
         "Die CDU erhielt acht und zwanzig komma fünf prozent (plus drei komma zwei)."},
    };
    check(cases, "de");
}

TEST(GermanSentences, NewspaperRecipesTimetablesAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Am 3. Oktober 2023 fand die Feier statt.",
         "Am dritten oktober zwei tausend drei und zwanzig fand die Feier statt."},
        {"Der Zug fährt um 14:35 Uhr von Gleis 7 ab.",
         "Der Zug fährt um vierzehn uhr fünf und dreißig von Gleis sieben ab."},
        {"Die Jacke kostet 49,99 € statt 79,90 €.",
         "Die Jacke kostet neun und vierzig euro neun und neunzig cent statt neun und siebzig euro neunzig cent."},
        {"Bei 180 °C etwa 25–30 Minuten backen.",
         "Bei ein hundert achtzig grad celsius etwa fünf und zwanzig bis dreißig Minuten backen."},
        {"Die Inflation lag im Mai bei 2,4 %.", "Die Inflation lag im Mai bei zwei komma vier prozent."},
        {"Bayern gewann das Spiel mit 3:1.", "Bayern gewann das Spiel mit drei zu eins."},
        {"Morgen werden Temperaturen von −5 bis 3 °C erwartet.",
         "Morgen werden Temperaturen von minus fünf bis drei grad celsius erwartet."},
        {"Rufen Sie uns unter 030 1234567 an.",
         "Rufen Sie uns unter null drei null eins zwei drei vier fünf sechs sieben an."},
        {"Sie wohnt in der Goethestraße 12, 10115 Berlin.",
         "Sie wohnt in der Goethestraße zwölf, eins null eins eins fünf Berlin."},
        {"Das Paket wiegt 2,5 kg und misst 40 × 30 cm.",
         "Das Paket wiegt zwei komma fünf kilogramm und misst vierzig mal dreißig zentimeter."},
        {"Im 19. Jahrhundert wuchs die Stadt stark.", "Im neunzehnten Jahrhundert wuchs die Stadt stark."},
        {"Er wurde am 1. Mai 1990 geboren.", "Er wurde am ersten mai neunzehn hundert neunzig geboren."},
        {"Öffnungszeiten: Mo.–Fr. 9–18 Uhr.", "Öffnungszeiten: montag bis freitag neun bis achtzehn uhr."},
        {"Der Umsatz stieg um 12 Mio. Euro.", "Der Umsatz stieg um zwölf millionen Euro."},
        {"Gemäß § 5 Abs. 2 ist das Gesetz anzuwenden.", "Gemäß paragraf fünf absatz zwei ist das Gesetz anzuwenden."},
        {"Zum 2. Mal gewann sie den Titel.", "Zum zweiten Mal gewann sie den Titel."},
        {"Die A7 ist zwischen km 120 und km 135 gesperrt, der Stau reicht bis km 12,5.",
         "Die A sieben ist zwischen kilometer ein hundert zwanzig und kilometer ein hundert fünf und dreißig gesperrt, "
         "der Stau reicht bis kilometer zwölf komma fünf."},
        {"Der DAX schloss bei 18.432,5 Punkten.",
         "Der DAX schloss bei achtzehn tausend vier hundert zwei und dreißig komma fünf Punkten."},
        {"Die Sitzung findet am 12.03.2025 statt.", "Die Sitzung findet am zwölften märz zwei tausend fünf und zwanzig statt."},
        {"Sie lief die 100 m in 10,85 s und schwamm 1:05.",
         "Sie lief die ein hundert meter in zehn komma acht fünf sekunden und schwamm eine minute fünf sekunden."},
        {"Der ICE 578 fährt um 7.45 Uhr ab Gleis 12.",
         "Der ICE fünf hundert acht und siebzig fährt um sieben uhr fünf und vierzig ab Gleis zwölf."},
        {"Das Thermometer zeigt heute −3 °C, am Wochenende bis zu 8 Grad.",
         "Das Thermometer zeigt heute minus drei grad celsius, am Wochenende bis zu acht Grad."},
        {"Der FC Bayern siegte am Samstag 4:2 gegen Dortmund.",
         "Der FC Bayern siegte am Samstag vier zu zwei gegen Dortmund."},
        {"Die Miete beträgt 1.250 € im Monat.", "Die Miete beträgt ein tausend zwei hundert fünfzig euro im Monat."},
        {"Das Angebot gilt vom 1. bis 15. März 2024.",
         "Das Angebot gilt vom ersten bis fünfzehnten märz zwei tausend vier und zwanzig."},
        {"Die Arbeitslosenquote sank auf 5,8 Prozent.", "Die Arbeitslosenquote sank auf fünf komma acht Prozent."},
        {"Bitte überweisen Sie den Betrag bis zum 30.06.2024.",
         "Bitte überweisen Sie den Betrag bis zum dreißigsten juni zwei tausend vier und zwanzig."},
        {"Im 21. Jahrhundert leben über 8 Mrd. Menschen auf der Erde.",
         "Im ein und zwanzigsten Jahrhundert leben über acht milliarden Menschen auf der Erde."},
        {"Der Turm ist 324 m hoch.", "Der Turm ist drei hundert vier und zwanzig meter hoch."},
        {"Kaffee 2,50 €, Kuchen 3,20 €.", "Kaffee zwei euro fünfzig cent, Kuchen drei euro zwanzig cent."},
        {"Sehr geehrte Frau Müller, Ihr Schreiben vom 5. Mai haben wir erhalten.",
         "Sehr geehrte Frau Müller, Ihr Schreiben vom fünften mai haben wir erhalten."},
        {"Sie kam als 3. ins Ziel.", "Sie kam als dritte ins Ziel."},
        {"Der Wagen fuhr mit 130 km/h über die A9.",
         "Der Wagen fuhr mit ein hundert dreißig kilometer pro stunde über die A neun."},
        {"Die Kinder zwischen 6 und 12 Jahren zahlen die Hälfte.",
         "Die Kinder zwischen sechs und zwölf Jahren zahlen die Hälfte."},
        {"Tel.: 089 123456", "telefon: null acht neun eins zwei drei vier fünf sechs"},
        {"Öffnungszeiten: Mo.–Sa. 8–20 Uhr.", "Öffnungszeiten: montag bis samstag acht bis zwanzig uhr."},
        {"Die Temperaturen steigen auf 25 bis 28 °C.",
         "Die Temperaturen steigen auf fünf und zwanzig bis acht und zwanzig grad celsius."},
        {"Der 1. FC Köln spielt in der 2. Bundesliga.", "Der erste FC Köln spielt in der zweiten Bundesliga."},
        {"Die Ausstellung läuft vom 3. bis 15. Mai.", "Die Ausstellung läuft vom dritten bis fünfzehnten mai."},
        {"Die Strecke ist ca. 5 km lang.", "Die Strecke ist circa fünf kilometer lang."},
        {"Sprechzeiten: Mo–Do 8–12 Uhr", "Sprechzeiten: montag bis donnerstag acht bis zwölf uhr"},
        {"Der Wagen fährt max. 180 km/h.", "Der Wagen fährt maximal ein hundert achtzig kilometer pro stunde."},
        // min. before a number is mindestens, after it the minutes.
        {"Heute max. 31 Grad, nachts min. 18 Grad, für min. 4 Personen, es dauert 20 min. länger.",
         "Heute maximal ein und dreißig Grad, nachts mindestens achtzehn Grad, für mindestens vier Personen, es dauert "
         "zwanzig minuten länger."},
        {"Am Sonntag, den 7. Juli, ist geschlossen.", "Am Sonntag, den siebten juli, ist geschlossen."},
        {"Das Unternehmen beschäftigt rund 12.000 Mitarbeiter.",
         "Das Unternehmen beschäftigt rund zwölf tausend Mitarbeiter."},
        {"Karten gibt es ab 29,90 €.", "Karten gibt es ab neun und zwanzig euro neunzig cent."},
        {"Nehmen Sie 3 x täglich 1 Tablette.", "Nehmen Sie drei mal täglich eine Tablette."},
        {"Mit 1 Tasse Zucker und 1/2 Päckchen Backpulver verrühren.",
         "Mit einer Tasse Zucker und einem halben Päckchen Backpulver verrühren."},
        {"Am 3. Oktober 2024 stieg der DAX um 1,8 % auf 19.245 Punkte.",
         "Am dritten oktober zwei tausend vier und zwanzig stieg der DAX um eins komma acht prozent auf neunzehn tausend "
         "zwei hundert fünf und vierzig Punkte."},
        {"Das Angebot gilt vom 1.–15. März.", "Das Angebot gilt vom ersten bis fünfzehnten märz."},
        {"Wir wohnen in der Goethestr. 12a, 80336 München.",
         "Wir wohnen in der Goethestraße zwölf a, acht null drei drei sechs München."},
        {"Er lief die 100 m in 10,2 Sek.", "Er lief die ein hundert meter in zehn komma zwei sekunden."},
        {"Bayern führt mit 58 Pkt. vor Leverkusen, Dortmund folgt mit 1 Pkt. Rückstand und hat 40 Pkt.",
         "Bayern führt mit acht und fünfzig punkten vor Leverkusen, Dortmund folgt mit einem punkt Rückstand und hat "
         "vierzig punkte."},
        // After hat or hatte one takes the accusative.
        {"Er hat 1 Pkt. Vorsprung, sie hatte 1 Std. Verspätung, er hat 1 Jahr gewartet.",
         "Er hat einen punkt Vorsprung, sie hatte eine stunde Verspätung, er hat ein Jahr gewartet."},
        // NK after an amount or zzgl. are the Nebenkosten; a word that holds it stays.
        {"Miete 800 € plus 120 € NK, kalt 700 €, inkl. NK 850 €. Das NK-Team gewann.",
         "Miete acht hundert euro plus ein hundert zwanzig euro nebenkosten, kalt sieben hundert euro, inklusive "
         "nebenkosten acht hundert fünfzig euro. Das NK-Team gewann."},
        {"Am Sonntag gewann der FC 3:1 gegen Bremen.", "Am Sonntag gewann der FC drei zu eins gegen Bremen."},
        {"Den Teig 20 Min. ruhen lassen und bei 180 °C 45 Min. backen.",
         "Den Teig zwanzig minuten ruhen lassen und bei ein hundert achtzig grad celsius fünf und vierzig minuten "
         "backen."},
        {"Die Temperaturen steigen auf 28 °C.", "Die Temperaturen steigen auf acht und zwanzig grad celsius."},
        {"Geben Sie 250 g Mehl und 2 EL Zucker dazu.",
         "Geben Sie zwei hundert fünfzig gramm Mehl und zwei esslöffel Zucker dazu."},
        {"Öffnungszeiten: Mo–Fr 9–18 Uhr, Sa 10–14 Uhr.",
         "Öffnungszeiten: montag bis freitag neun bis achtzehn uhr, samstag zehn bis vierzehn uhr."},
        {"Er wohnt in der Hauptstraße 12, 10115 Berlin.",
         "Er wohnt in der Hauptstraße zwölf, eins null eins eins fünf Berlin."},
        {"Im 19. Jh. wuchs die Stadt auf 100.000 Einwohner.",
         "Im neunzehnten jahrhundert wuchs die Stadt auf ein hundert tausend Einwohner."},
        {"Ihr Schreiben vom 12.03.2024 haben wir erhalten.",
         "Ihr Schreiben vom zwölften märz zwei tausend vier und zwanzig haben wir erhalten."},
        {"Nachts kühlt es auf -3 Grad ab.", "Nachts kühlt es auf minus drei Grad ab."},
        {"Der ICE 598 fährt um 7.45 Uhr ab Gleis 12.",
         "Der ICE fünf hundert acht und neunzig fährt um sieben uhr fünf und vierzig ab Gleis zwölf."},
        {"Der Eintritt kostet 12,- €, ermäßigt 8,- €.", "Der Eintritt kostet zwölf euro, ermäßigt acht euro."},
        {"Schalke verlor 0:2 gegen Köln.", "Schalke verlor null zu zwei gegen Köln."},
        {"In der 89. Minute fiel das 1:0.", "In der neun und achtzigsten Minute fiel das eins zu null."},
        {"Das Haus hat 5 Zimmer auf 120 m².", "Das Haus hat fünf Zimmer auf ein hundert zwanzig quadrat meter."},
        {"Bitte überweisen Sie 49,90 € bis zum 15. Juli.",
         "Bitte überweisen Sie neun und vierzig euro neunzig cent bis zum fünfzehnten juli."},
        {"Er ist 1,85 m groß und wiegt 80 kg.", "Er ist eins komma acht fünf meter groß und wiegt achtzig kilogramm."},
        {"Zum 31.12. endet der Vertrag.", "Zum ein und dreißigsten dezember endet der Vertrag."},
        {"Ein Kind zwischen 6 und 14 J. zahlt 5 €.", "Ein Kind zwischen sechs und vierzehn jahren zahlt fünf euro."},
        {"Der Bus fährt Mo–Fr um 6.45 Uhr von Gleis 3.",
         "Der Bus fährt montag bis freitag um sechs uhr fünf und vierzig von Gleis drei."},
        {"Dortmund siegte 2:0 in Mainz, Werder unterlag mit 1 - 3 in Köln.",
         "Dortmund siegte zwei zu null in Mainz, Werder unterlag mit eins zu drei in Köln."},
        {"Morgen bis zu 25 °C, nachts -3 °C.", "Morgen bis zu fünf und zwanzig grad celsius, nachts minus drei grad celsius."},
    };
    check(cases, "de");
}

TEST(GermanSentences, ForecastsSchoolsShopsAndLetters) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ergebnis t(58) = 2,1 und χ²(2) = 8,34; R² = 0,64.",
         "Ergebnis t acht und fünfzig gleich zwei komma eins und Chi-Quadrat zwei gleich acht komma drei vier; "
         "R-Quadrat gleich null komma sechs vier."},
        {"Am Mittwoch, den 15. Mai 2024, bleibt das Amt geschlossen.",
         "Am Mittwoch, den fünfzehnten mai zwei tausend vier und zwanzig, bleibt das Amt geschlossen."},
        {"Die Temperaturen liegen zwischen 12 und 18 Grad.",
         "Die Temperaturen liegen zwischen zwölf und achtzehn Grad."},
        {"Das Angebot gilt bis 31.12.2024.",
         "Das Angebot gilt bis ein und dreißigsten dezember zwei tausend vier und zwanzig."},
        {"Ein Liter Milch kostet 1,29 €.", "Ein Liter Milch kostet einen euro neun und zwanzig cent."},
        {"Die Inflation lag im April bei 2,2 %.", "Die Inflation lag im April bei zwei komma zwei prozent."},
        {"Nehmen Sie 1 Tablette 3-mal täglich.", "Nehmen Sie eine Tablette drei mal täglich."},
        {"Im 21. Jahrhundert leben 8 Mrd. Menschen auf der Erde.",
         "Im ein und zwanzigsten Jahrhundert leben acht milliarden Menschen auf der Erde."},
        {"Er lief die 100 m in 9,58 s.", "Er lief die ein hundert meter in neun komma fünf acht sekunden."},
        {"Die Sprechstunde ist Mo.–Fr. von 8 bis 12 Uhr.",
         "Die Sprechstunde ist montag bis freitag von acht bis zwölf uhr."},
        {"Wir fahren am 3. Oktober 250 km nach Hamburg.",
         "Wir fahren am dritten oktober zwei hundert fünfzig kilometer nach Hamburg."},
        {"Die Schule beginnt um 7:45 Uhr, die 2. Stunde um 8:35 Uhr.",
         "Die Schule beginnt um sieben uhr fünf und vierzig, die zweite Stunde um acht uhr fünf und dreißig."},
        {"Friedrich II. starb 1786.", "Friedrich der zweite starb siebzehn hundert sechs und achtzig."},
        {"Die Miete beträgt 850 € zzgl. 150 € Nebenkosten.",
         "Die Miete beträgt acht hundert fünfzig euro zuzüglich ein hundert fünfzig euro Nebenkosten."},
        {"Der Rhein ist 1.233 km lang.", "Der Rhein ist ein tausend zwei hundert drei und dreißig kilometer lang."},
        {"Die Wohnung liegt im 3. OG.", "Die Wohnung liegt im dritten obergeschoss."},
        {"Im Notfall: Notruf 112.", "Im Notfall: Notruf eins eins zwei."},
        {"Im Notfall wählen Sie 112.", "Im Notfall wählen Sie eins eins zwei."},
        {"Bei Brand sofort Feuerwehr 112 anrufen.", "Bei Brand sofort Feuerwehr eins eins zwei anrufen."},
        {"Bilanz der Feuerwehr: 112 Einsätze im Jahr.", "Bilanz der Feuerwehr: ein hundert zwölf Einsätze im Jahr."},
        {"Polizei: 110, Rettungsdienst: 112", "Polizei: eins eins null, Rettungsdienst: eins eins zwei"},
        {"Der Vertrag gilt für 1 bis 3 Jahre.", "Der Vertrag gilt für ein bis drei Jahre."},
        {"Kinder von 1 bis 3 Jahren zahlen nichts.", "Kinder von eins bis drei Jahren zahlen nichts."},
        {"Nehmen Sie 1-2 Tabletten täglich.", "Nehmen Sie ein bis zwei Tabletten täglich."},
        {"Ihr Flug LH 2034 nach München startet um 07:45 Uhr.",
         "Ihr Flug LH zwei null drei vier nach München startet um sieben uhr fünf und vierzig."},
        {"Flugnummer: EW9461", "Flugnummer: EW neun vier sechs eins"},
        {"Bitte geben Sie Ihre Steuernummer 21/815/08150 an.",
         "Bitte geben Sie Ihre Steuernummer zwei eins strich acht eins fünf strich null acht eins fünf null an."},
        {"Höchstens 3 Tabletten/Tag einnehmen.", "Höchstens drei Tabletten pro Tag einnehmen."},
        {"Gehalt: 4.500 € brutto/Monat.", "Gehalt: vier tausend fünf hundert euro brutto pro Monat."},
        {"Die Wirkung hält 1–2 Std. an.", "Die Wirkung hält eine bis zwei stunden an."},
        {"Kinder von 1-3 Jahren zahlen nichts.", "Kinder von eins bis drei Jahren zahlen nichts."},
        {"Haben Sie 1 TL Zimt?", "Haben Sie einen teelöffel Zimt?"},
        {"Ankunft in Hamburg Hbf um 16:05 Uhr.", "Ankunft in Hamburg hauptbahnhof um sechzehn uhr fünf."},
        {"Der Unterricht beginnt um 7:45 Uhr und endet um 13:10 Uhr.",
         "Der Unterricht beginnt um sieben uhr fünf und vierzig und endet um dreizehn uhr zehn."},
        {"Schnitzel mit Pommes 12,90 €", "Schnitzel mit Pommes zwölf euro neunzig cent"},
        {"Bitte überweisen Sie den Betrag bis zum 15. März.",
         "Bitte überweisen Sie den Betrag bis zum fünfzehnten märz."},
        {"Der ICE 578 fährt um 14:32 Uhr von Gleis 7 ab.",
         "Der ICE fünf hundert acht und siebzig fährt um vierzehn uhr zwei und dreißig von Gleis sieben ab."},
        {"Nehmen Sie 3-mal täglich 1 Tablette.", "Nehmen Sie drei mal täglich eine Tablette."},
        {"Die Sprechstunde ist Mo.–Fr. von 8 bis 12 Uhr.",
         "Die Sprechstunde ist montag bis freitag von acht bis zwölf uhr."},
        {"Prüfung in Raum 3.014.", "Prüfung in Raum drei null vierzehn."},
        {"Der Raum 2.500 €", "Der Raum zwei tausend fünf hundert euro"},
        {"Ein Mol sind 6,02 · 10²³ Teilchen, das All hat 3·10⁸ Sterne.",
         "Ein Mol sind sechs komma null zwei mal zehn hoch drei und zwanzig Teilchen, das All hat drei mal zehn hoch "
         "acht Sterne."},
        {"Kalium 4,2 mmol/l (3,5 - 5,1), aber 5,1 - 3,5 = 1,6.",
         "Kalium vier komma zwei millimol pro liter (drei komma fünf bis fünf komma eins), aber fünf komma eins minus "
         "drei komma fünf gleich eins komma sechs."},
        {"Auflösung 2.556 x 1.179 Pixeln.",
         "Auflösung zwei tausend fünf hundert sechs und fünfzig mal ein tausend ein hundert neun und siebzig Pixeln."},
        {"Motor 110 kW/150 PS, Verbrauch 15 kWh/100 km.",
         "Motor ein hundert zehn kilowatt ein hundert fünfzig PS, Verbrauch fünfzehn kilowattstunden pro hundert "
         "kilometer."},
        {"Kassenbon: 2 Stk. Brot, 1 Stk. Butter, 10 St. und St. Pauli",
         "Kassenbon: zwei stück Brot, ein stück Butter, zehn stück. und sankt Pauli"},
        {"Die Vorlesung ist in Hörsaal 2.14, Raum 1.105 bleibt frei.",
         "Die Vorlesung ist in Hörsaal zwei vierzehn, Raum eins ein hundert fünf bleibt frei."},
        {"Verwenden Sie vier Schrauben M6x40 und zwei M8×120.",
         "Verwenden Sie vier Schrauben M sechs mal vierzig und zwei M acht mal ein hundert zwanzig."},
        {"Goethe (* 28. August 1749 in Frankfurt am Main; † 22. März 1832 in Weimar)",
         "Goethe (geboren acht und zwanzigster august siebzehn hundert neun und vierzig in Frankfurt am Main; "
         "gestorben zwei und zwanzigster märz achtzehn hundert zwei und dreißig in Weimar)"},
        {"Typ AM6x40 (*)", "Typ AM6x40 (*)"},
        {"Firefox 120.0.1 und Windows 10.0.19045 sind neu, Version 1.2.345 nicht.",
         "Firefox ein hundert zwanzig punkt null punkt eins und Windows zehn punkt null punkt eins neun null vier fünf "
         "sind neu, Version eins punkt zwei punkt drei vier fünf nicht."},
        {"So, 3.5 Liter reichen (* 5 Sterne).", "So, drei punkt fünf Liter reichen (* fünf Sterne)."},
        {"Fr, 12.07.2024, 20:00 Uhr; Sa, 13.07., Einlass 19 Uhr. So, 12 Leute kamen.",
         "freitag, zwölfter juli zwei tausend vier und zwanzig, zwanzig uhr; samstag, dreizehnter juli, Einlass "
         "neunzehn uhr. So, zwölf Leute kamen."},
        {"Kontostand am 31.12.2023: 1.234,56 €.",
         "Kontostand am ein und dreißigsten dezember zwei tausend drei und zwanzig: ein tausend zwei hundert vier und "
         "dreißig euro sechs und fünfzig cent."},
        {"Ein 2019er Riesling, kein 2020er.", "Ein zwei tausend neunzehner Riesling, kein zwei tausend zwanziger."},
        {"Nordwest 25 kn, Sicht 5 sm, Wind 6 Bft, Last 5 kN.",
         "Nordwest fünf und zwanzig knoten, Sicht fünf seemeilen, Wind sechs beaufort, Last fünf kilonewton."},
        {"Mit f/2.8 und 1/250 s, nachts f/11 und 1/1000 s.",
         "Mit f zwei komma acht und ein zwei hundert fünfzigstel sekunde, nachts f elf und ein tausendstel sekunde."},
        {"Er gewann mit +1:23.", "Er gewann mit plus einer minute drei und zwanzig sekunden."},
        {"Zweiter wurde Müller (+0:42), Dritter Meier, +1:23.",
         "Zweiter wurde Müller (plus zwei und vierzig sekunden), Dritter Meier, plus eine minute drei und zwanzig "
         "sekunden."},
        {"Er hat eine 2- in Mathe, sie eine 1+. Für 2- und 3-Zimmer-Wohnungen.",
         "Er hat eine zwei minus in Mathe, sie eine eins plus. Für zwei und drei Zimmer-Wohnungen."},
        {"Einwohner je km²: 233, Ertrag 9.500 kWh/a.",
         "Einwohner je quadrat kilometer: zwei hundert drei und dreißig, Ertrag neun tausend fünf hundert "
         "kilowattstunden pro jahr."},
        {"Lastschrift EUR -45,99, Saldo € -1.234,50.",
         "Lastschrift minus fünf und vierzig euro neun und neunzig cent, Saldo minus ein tausend zwei hundert vier und "
         "dreißig euro fünfzig cent."},
        {"Der Anteil der 15- bis 64-Jährigen beträgt 64 %.",
         "Der Anteil der fünfzehn bis vier und sechzig Jährigen beträgt vier und sechzig prozent."},
        {"Wasserkocher: 230 V~ 50 Hz.", "Wasserkocher: zwei hundert dreißig volt fünfzig hertz."},
        {"Typenschild: 230 V ~ 50 Hz. Nehmen Sie die Linie 5 oder 12A, das Netzteil liefert 2A.",
         "Typenschild: zwei hundert dreißig volt fünfzig hertz. Nehmen Sie die Linie fünf oder zwölf a, das Netzteil "
         "liefert zwei ampere."},
        {"Netzteil: 100–240 V, 50/60 Hz, 1/50 Hz.",
         "Netzteil: ein hundert bis zwei hundert vierzig volt, fünfzig oder sechzig hertz, ein fünfzigstel hertz."},
        {"Eintritt €12/€6, Käse 5 €/kg.", "Eintritt zwölf euro / sechs euro, Käse fünf euro pro kilogramm."},
        {"Die Karte mit der Endung ****1234 wurde belastet, die Pace lag bei 5:32 /km.",
         "Die Karte mit der Endung **** eins zwei drei vier wurde belastet, die Pace lag bei fünf zwei und dreißig pro "
         "kilometer."},
        {"Der Post hat 1,2k Likes.", "Der Post hat eins komma zwei tausend Likes."},
        {"Seriennummer: SN 4829-3321-77, Referenz: 1234567890, SN 12.",
         "Seriennummer: SN vier acht zwei neun strich drei drei zwei eins strich sieben sieben, Referenz: eins zwei "
         "drei vier fünf sechs sieben acht neun null, SN zwölf."},
        {"Um 8h geht es los, Treffen um 20h; die Frist wurde um 30h verlängert.",
         "Um acht uhr geht es los, Treffen um zwanzig uhr; die Frist wurde um dreißig stunden verlängert."},
        {"Odds 5/2 auf einen Heimsieg; die Quote 1/3 wurde erreicht.",
         "Odds fünf zu zwei auf einen Heimsieg; die Quote ein drittel wurde erreicht."},
        {"Sie verlor den ersten Satz 6–7 (3).", "Sie verlor den ersten Satz sechs zu sieben (drei)."},
        {"Bilanz: 5 t CO₂e pro Jahr, 2 t CO2e im Verkehr.",
         "Bilanz: fünf tonnen C O zwei Äquivalent pro Jahr, zwei tonnen C O zwei Äquivalent im Verkehr."},
        {"Gesucht: 3+ Jahre Erfahrung, Einlass ab 18+.",
         "Gesucht: drei oder mehr Jahre Erfahrung, Einlass ab achtzehn plus."},
        {"Speicher 8/256 GB oder 12/512 GB, Cache 1/2 GB.",
         "Speicher acht und zwei hundert sechs und fünfzig gigabytes oder zwölf und fünf hundert zwölf gigabytes, "
         "Cache ein halbes gigabyte."},
        {"Leukozyten 4,5–11,0 × 10⁹/L, Thrombozyten 150–400 × 10⁹/l.",
         "Leukozyten vier komma fünf bis elf komma null mal zehn hoch neun pro Liter, Thrombozyten ein hundert fünfzig "
         "bis vier hundert mal zehn hoch neun pro Liter."},
        {"Der 1./2./3. Platz, die 1./2. Klasse.",
         "Der erste und zweite und dritte Platz, die erste und zweite Klasse."},
        {"Intel Core i7-1360P mit 16 GB.", "Intel Core i sieben eins drei sechs null P mit sechzehn gigabytes."},
        {"x² + 3x − 4 = 0, aber 2 x täglich.",
         "x hoch zwei plus drei x minus vier gleich null, aber zwei mal täglich."},
        {"Energieklasse B, 120 kWh/(m²·a), Neubau 45 kWh/m²a.",
         "Energieklasse B, ein hundert zwanzig kilowattstunden pro quadratmeter und jahr, Neubau fünf und vierzig "
         "kilowattstunden pro quadratmeter und jahr."},
        {"Karte endet auf 4821, die Frist endet auf 2025 hin.",
         "Karte endet auf vier acht zwei eins, die Frist endet auf zwei tausend fünf und zwanzig hin."},
        {"Er gewann 6-3, 4-6, 7-6 (7-4), Wartezeit 4-6 Wochen.",
         "Er gewann sechs zu drei, vier zu sechs, sieben zu sechs (sieben zu vier), Wartezeit vier bis sechs Wochen."},
        {"Endstand 2:1 n. V., 4:3 i. E.", "Endstand zwei zu eins nach Verlängerung, vier zu drei im Elfmeterschießen."},
        {"Die Wohnung hat 3 ½ Zimmer, die Fahrt dauert 2 ½ Stunden, Note 2 und ½ Liter.",
         "Die Wohnung hat dreieinhalb Zimmer, die Fahrt dauert zweieinhalb Stunden, Note zwei und ein halber Liter."},
        {"Das 6,7″-Display und ein 27\"-Monitor.",
         "Das sechs komma sieben zoll Display und ein sieben und zwanzig zoll Monitor."},
        {"Ref. JD-2025/14, Ref. ABCDE-12 und Az. 3 K 123/24.",
         "Ref. J D zwei tausend fünf und zwanzig Schrägstrich vierzehn, Ref. ABCDE zwölf und aktenzeichen drei K ein "
         "hundert drei und zwanzig strich vier und zwanzig."},
        // Hours, minutes and seconds after um or before a zone tell the time; elsewhere a time taken.
        {"Start um 14:32:05 UTC, Zündung 14:32:07 UTC, Laufzeit 2:15:30.",
         "Start um vierzehn uhr zwei und dreißig minuten fünf sekunden UTC, Zündung vierzehn uhr zwei und dreißig "
         "minuten sieben sekunden UTC, Laufzeit zwei stunden fünfzehn minuten dreißig sekunden."},
        // One of a counted noun of a leaflet or an invitation agrees with it.
        {"Kinder: 5 ml = 1 Messlöffel, 1 Beutel täglich, mit 1 Löffel, für 1 Gast.",
         "Kinder: fünf milliliter gleich ein Messlöffel, ein Beutel täglich, mit einem Löffel, für einen Gast."},
        // A room's letter is no ampere; amperes stay the same after mit.
        {"Vorlesung in Saal 3A, Raum 12B, ein Gerät mit 16 A.",
         "Vorlesung in Saal drei A, Raum zwölf B, ein Gerät mit sechzehn ampere."},
        // A percentage written with a point, as an exchange's page writes it; a thousand stays.
        {"BTC +2.35% in 24 h, ETH −0.8 %, Rendite 1.000 %.",
         "BTC plus zwei komma drei fünf prozent in vier und zwanzig stunden, ETH minus null komma acht prozent, "
         "Rendite "
         "ein tausend prozent."},
        // A runway's letter is no litre.
        {"Landung auf RWY 27L.", "Landung auf RWY sieben und zwanzig L."},
        // An exchange's scale glued to its dollars; a comma after them is the clause's.
        {"Marktkap. $1.3T, Volumen $2,5M, Umsatz $1.5bn, gut.",
         "Marktkap. eins komma drei billionen dollar, Volumen zwei komma fünf millionen dollar, Umsatz eins komma fünf "
         "milliarden dollar, gut."},
        // Dollars with grouping commas and a decimal point, as an exchange writes them.
        {"BTC $67,432.10, ETH $3,120.5.",
         "BTC sieben und sechzig tausend vier hundert zwei und dreißig dollar zehn cent, ETH drei tausend ein hundert "
         "zwanzig dollar fünfzig cent."},
        // A compass point after the wind is named; a lone one elsewhere stays.
        {"Wind NW 15–20 kn, Wind: NNO 3, später W 6.",
         "Wind Nordwest fünfzehn bis zwanzig knoten, Wind: Nordnordost drei, später W sechs."},
        // A sight is two numbers, no fraction; a range of two measures reads both.
        {"Visus 20/20, Sehschärfe 6/6, aber 3/4 Tasse.",
         "Visus zwanzig zwanzig, Sehschärfe sechs sechs, aber drei viertel Tasse."},
        {"Frequenzgang 20 Hz–20 kHz ±3 dB, 20 kg–25 kg.",
         "Frequenzgang zwanzig hertz bis zwanzig kilohertz plus minus drei dezibel, zwanzig kilogramm bis fünf und "
         "zwanzig kilogramm."},
        // An amount of dollars with its billions or trillions; a blank before bn.
        {"Umsatz $1,3T, $1T, $4B und €2,5 bn, aber $5 T-Shirts.",
         "Umsatz eins komma drei billionen dollar, eine billion dollar, vier milliarden dollar und zwei komma fünf "
         "milliarden euro, aber fünf dollar T-Shirts."},
        // A size between two is no fraction; an original gravity in degrees Plato.
        {"Größe 38/40, Stammwürze 12 °P.", "Größe acht und dreißig vierzig, Stammwürze zwölf grad plato."},
        // A video's resolution and frame rate, its chroma subsampling; a ratio stays.
        {"Video in 8K/30p und 1080p/60 mit 4:2:2, aber 4:2.",
         "Video in acht K dreißig p und ein tausend achtzig p sechzig mit vier zwei zwei, aber vier zu zwei."},
        // Two measures of a sound device over a slash both read.
        {"Kennschalldruck 89 dB/1 W/1 m, 24 Bit/192 kHz.",
         "Kennschalldruck neun und achtzig dezibel ein watt ein meter, vier und zwanzig Bit ein hundert zwei und "
         "neunzig kilohertz."},
        // A lens's aperture, its point a comma; the sentence's point stays.
        {"Objektiv 50 mm f/1.4. Dann Blende f/2,8.",
         "Objektiv fünfzig millimeter f eins komma vier. Dann Blende f zwei komma acht."},
        // A standard and its year, no ratio.
        {"Zertifiziert nach ISO 9001:2015.", "Zertifiziert nach ISO neun tausend eins, zwei tausend fünfzehn."},
        // A lab value with its range; a filtration rate per a body's surface.
        {"Hb 13,5 g/dl (12,0–16,0), eGFR > 90 ml/min/1,73 m².",
         "Hb dreizehn komma fünf gramm pro deziliter (zwölf komma null bis sechzehn komma null), eGFR größer als "
         "neunzig milliliter pro minute pro eins komma sieben drei quadrat meter."},
        // Decimal degrees with a point, no ordinal.
        {"Steckdose 230 V/16 A, FI-Schalter 40 A/30 mA, Deko-Stopp 5 m/3 min.",
         "Steckdose zwei hundert dreißig volt, sechzehn ampere, FI-Schalter vierzig ampere, dreißig milliampere, "
         "Deko-Stopp fünf meter, drei minuten."},
        {"Reifen 37-622, Strecke 10-20 km.",
         "Reifen sieben und dreißig, sechs hundert zwei und zwanzig, Strecke zehn bis zwanzig kilometer."},
        {"Kurbel 50/34, Kettenblätter 53/39/30, Schnitt 3/4.",
         "Kurbel fünfzig vier und dreißig, Kettenblätter drei und fünfzig neun und dreißig dreißig, Schnitt drei "
         "viertel."},
        {"Startpunkt: 47.4211° N, 10.9853° E.",
         "Startpunkt: sieben und vierzig komma vier zwei eins eins grad nord, zehn komma neun acht fünf drei grad "
         "ost."},
        // A booking code and a passport's number, their letters named and their digits one by one.
        {"Buchungscode: X7K9PQ, Reisepass-Nr. C01X00T47.",
         "Buchungscode: X sieben K neun P Q, Reisepass-Nr. C null eins X null null T vier sieben."},
        // A span between two clock times.
        {"Zustellung zwischen 10:00–14:00 Uhr.", "Zustellung zwischen zehn uhr und vierzehn uhr."},
        // School marks with a minus or a plus after a subject.
        {"Mathe: 1-, Deutsch: 2+.", "Mathe: eins minus, Deutsch: zwei plus."},
        // A floor of all the floors; tide times and heights.
        {"Wohnung im 2. Stock, Etage 3/5, Hochwasser 05:12 +3,4 m, Niedrigwasser 11:27 −0,2 m.",
         "Wohnung im zweiten Stock, Etage drei von fünf, Hochwasser fünf uhr zwölf plus drei komma vier meter, "
         "Niedrigwasser elf uhr sieben und zwanzig minus null komma zwei meter."},
        // A flight, a gate and a seat.
        {"Flug LH 1234 nach München, Gate B12, Sitz 14C.",
         "Flug LH eins zwei drei vier nach München, Gate B zwölf, Sitz vierzehn C."},
        // An IBAN: its letters named, its check digits a number and the rest one by one.
        {"IBAN: DE89 3704 0044 0532 0130 00",
         "IBAN: D E neun und achtzig drei sieben null vier null null vier vier null fünf drei zwei null eins drei null "
         "null null"},
        // Points reached out of the top, no fraction.
        {"Erreichte Punkte: 87/100 (87 %), Note: gut (2).",
         "Erreichte Punkte: sieben und achtzig von ein hundert (sieben und achtzig prozent), Note: gut (zwei)."},
        // A height above the sea and a walking time.
        {"Gipfel auf 2 345 m ü. M., Gehzeit 3 h 30 min, Abstieg bis 850 m ü.d.M.",
         "Gipfel auf zwei tausend drei hundert fünf und vierzig meter über meer, Gehzeit drei stunden dreißig minuten, "
         "Abstieg bis acht hundert fünfzig meter über dem meeresspiegel."},
        // A number plate is a code: its letters named, its digits one by one.
        {"Kennzeichen M-AB 1234, Kennzeichen: B-MW 123E.",
         "Kennzeichen M A B eins zwei drei vier, Kennzeichen: B M W eins zwei drei E."},
        // Added time after a match's ordinal minute; in brackets its two counts.
        {"Tor in der 90.+3 Minute, Tor (45.+2).",
         "Tor in der neunzigsten plus dritten Minute, Tor (fünf und vierzig plus zwei)."},
        // A ruler's numeral takes the case of the preposition before a title, and the genitive after a name's s.
        {"Unter Kaiser Karl V. und seit Ludwig XIV. galt es, mit Karl V. verhandelt, die Krönung Karls V. in Aachen.",
         "Unter Kaiser Karl dem fünften und seit Ludwig dem vierzehnten galt es, mit Karl dem fünften verhandelt, die "
         "Krönung Karls des fünften in Aachen."},
        // Basis points, a securities number as a code, a span of letters.
        {"Die EZB senkte den Leitzins um 50 Bp., die ISIN lautet DE0007164600, einsteigen in den Abschnitten A–C.",
         "Die EZB senkte den Leitzins um fünfzig basispunkte, die ISIN lautet D E null null null sieben eins sechs "
         "vier sechs null null, einsteigen in den Abschnitten A bis C."},
        // A version's glued v, which Version says already; a parcel's number digit by digit.
        {"Die neue Version v2.14.1 ist da, Update v3.0.1. Die Sendungsnummer lautet 00340434161094015902.",
         "Die neue Version zwei punkt vierzehn punkt eins ist da, Update v drei punkt null punkt eins. Die "
         "Sendungsnummer lautet null null drei vier null vier drei vier eins sechs eins null neun vier null eins fünf "
         "neun null zwei."},
        // A contract's, a timetable's and a workout's abbreviations.
        {"Es gilt § 5 i. V. m. § 7 Abs. 3 des Vertrags. Die S1 fährt ab Gl. 3 um 06:12, heute 3 × 10 Wdh., Proxima "
         "Centauri ist 4,2 "
         "Lj entfernt.",
         "Es gilt paragraf fünf in verbindung mit paragraf sieben absatz drei des Vertrags. Die S eins fährt ab gleis "
         "drei um sechs "
         "uhr zwölf, heute drei mal zehn wiederholungen, Proxima Centauri ist vier komma zwei lichtjahre entfernt."},
        {"Mein VO₂max ist 52.", "Mein V O zwei max ist zwei und fünfzig."},
        // A race after an article is no temperature; a year after a verb of an event; a vehicle's number as a code.
        {"Ich laufe morgen einen 10K. Apollo 11 landete 1969 auf dem Mond. Die FIN lautet WVWZZZ1JZXW000001.",
         "Ich laufe morgen einen zehn K. Apollo elf landete neunzehn hundert neun und sechzig auf dem Mond. Die FIN "
         "lautet W V W Z Z Z eins J Z X W null null null null null eins."},
        // The point after a paragraph's, an item's or a track's number ends the sentence, no ordinal.
        {"Es gilt § 7 Abs. 3. Siehe Anlage Nr. 12. Der Zug fährt ab Gl. 3. Am 3. Mai.",
         "Es gilt paragraf sieben absatz drei. Siehe Anlage nummer zwölf. Der Zug fährt ab gleis drei. Am dritten "
         "mai."},
        // After a paragraph's or an article's number S. is a sentence, after a booklet a page.
        {"Gemäß § 5 S. 2 BGB und Art. 3 S. 1 GG, siehe Heft 4, S. 12.",
         "Gemäß paragraf fünf satz zwei BGB und artikel drei satz eins GG, siehe Heft vier, seite zwölf."},
        // An IBAN without its label, of the country's length.
        {"Die IBAN lautet DE89 3704 0044 0532 0130 00.",
         "Die IBAN lautet D E neun und achtzig drei sieben null vier null null vier vier null fünf drei zwei null eins "
         "drei null null null."},
        // A transponder's code and an update's number digit by digit, no quantities.
        {"Landung auf Piste 27L, Squawk 7700, danach Update KB5034441 und Build 22631.4602.",
         "Landung auf Piste sieben und zwanzig L, Squawk sieben sieben null null, danach Update KB fünf null drei vier "
         "vier vier eins und Build zwei zwei sechs drei eins punkt vier sechs null zwei."},
        {"Guthaben mit *100# abfragen, IMEI mit *#06#.",
         "Guthaben mit Stern eins null null Raute abfragen, IMEI mit Stern Raute null sechs Raute."},
        // A size over a slash after Gr., no fraction.
        {"Die Jacke gibt es in Gr. 38/40 und XL.", "Die Jacke gibt es in größe acht und dreißig vierzig und XL."},
        // A yield per hectare and a distance at sea in their units.
        {"Der Ertrag lag bei 65 dt/ha, das Schiff war noch 12 NM entfernt.",
         "Der Ertrag lag bei fünf und sechzig dezitonnen pro hektar, das Schiff war noch zwölf seemeilen entfernt."},
        // Inhabitants, per square kilometre, and a latitude.
        {"Die Stadt hat 83,2 Mio. Einw., 233 Einw./km² und liegt auf 45° n. Br.",
         "Die Stadt hat drei und achtzig komma zwei millionen Einwohner, zwei hundert drei und dreißig Einwohner pro "
         "Quadratkilometer und liegt auf fünf und vierzig grad nördlicher Breite."},
        // Roads are names; a kilometre post and a speed.
        {"Auf der B 96 bei km 123,5 fuhr er 87 km/h statt 50.",
         "Auf der B sechs und neunzig bei kilometer ein hundert drei und zwanzig komma fünf fuhr er sieben und achtzig "
         "kilometer pro stunde statt fünfzig."},
        // A bank's code spelled, after BIC or Swift:.
        {"Überweisung an BIC COBADEFFXXX, Swift: DEUTDEDBFRA.",
         "Überweisung an BIC C O B A D E F F X X X, Swift: D E U T D E D B F R A."},
        // Ø before a temperature or a speed is an average, before a length a diameter.
        {"Die Jahresmitteltemperatur beträgt Ø 9,6 °C, das Rohr hat Ø 6 mm.",
         "Die Jahresmitteltemperatur beträgt durchschnittlich neun komma sechs grad celsius, das Rohr hat Durchmesser "
         "sechs millimeter."},
        // Memory in use of all, no fraction.
        {"CPU 87 %, RAM 7,8/16 GB.", "CPU sieben und achtzig prozent, RAM sieben komma acht von sechzehn gigabytes."},
        // A parcel's number and a postcode after their words are codes, digit by digit.
        {"Die Sendung 00340434161234567890 ist unterwegs, die PLZ 10115 gehört zu Berlin.",
         "Die Sendung null null drei vier null vier drei vier eins sechs eins zwei drei vier fünf sechs sieben acht "
         "neun null ist unterwegs, die PLZ eins null eins eins fünf gehört zu Berlin."},
        // A flight level is a code, digit by digit.
        {"Der Jet stieg auf FL350, später auf FL 390.",
         "Der Jet stieg auf FL drei fünf null, später auf FL drei neun null."},
        // A graphics card's model in two pairs; points of a total; a patch's version.
        {"Mit der RTX 4070 Ti hat er HP 1.250/2.000 nach Patch 14.3.",
         "Mit der RTX vierzig siebzig Ti hat er HP ein tausend zwei hundert fünfzig von zwei tausend nach Patch "
         "vierzehn punkt drei."},
        // A concrete's class, a wall's passing of heat, a pipe's size and a scale.
        {"Beton C25/30, U-Wert 0,24 W/(m²K), Rohr DN 100, Plan M 1:100.",
         "Beton C fünf und zwanzig dreißig, U-Wert null komma zwei vier Watt pro Quadratmeter und Kelvin, Rohr DN ein "
         "hundert, Plan M eins zu ein hundert."},
        // A tax and a reference number are codes, their groups kept.
        {"Zeile 45 der Anlage N, StNr. 123/456/78901, Ref.-Nr. 2026/0457.",
         "Zeile fünf und vierzig der Anlage N, StNr. eins zwei drei strich vier fünf sechs strich sieben acht neun "
         "null eins, Ref.-Nr. zwei null zwei sechs strich null vier fünf sieben."},
        // A hotel's stars and a rating out of five.
        {"Das 4*-Hotel hat 4,6/5 (1.234 Bewertungen).",
         "Das vier Sterne-Hotel hat vier komma sechs von fünf (ein tausend zwei hundert vier und dreißig "
         "Bewertungen)."},
        // An oven's heat, a baking time and a tin's diameter.
        {"Bei 180 °C Umluft 20–25 Min. backen, Springform Ø 26 cm.",
         "Bei ein hundert achtzig grad celsius Umluft zwanzig bis fünf und zwanzig minuten backen, Springform "
         "Durchmesser sechs und zwanzig zentimeter."},
        // Charging power, consumption and a sprint.
        {"Laden mit 11 kW AC, Verbrauch 18,5 kWh/100 km, 0–100 km/h in 6,2 s.",
         "Laden mit elf kilowatt AC, Verbrauch achtzehn komma fünf kilowattstunden pro hundert kilometer, null bis ein "
         "hundert kilometer pro stunde in sechs komma zwei sekunden."},
        // A painting's medium, its size and its year.
        {"Öl auf Leinwand, 73 × 92 cm, um 1889.",
         "Öl auf Leinwand, drei und siebzig mal zwei und neunzig zentimeter, um achtzehn hundert neun und achtzig."},
        // A packet counted, its point no full stop.
        {"1 Pck. Backpulver, 1 Pkg. Hefe und 2 Pck. Vanillezucker.",
         "ein päckchen Backpulver, eine packung Hefe und zwei päckchen Vanillezucker."},
        // A work's catalogue and inventory number and its height; an initial stays.
        {"Kat. 56, H. 45 cm, Inv. 1234; Brief von H. Müller.",
         "Katalognummer sechs und fünfzig, Höhe fünf und vierzig zentimeter, Inventarnummer ein tausend zwei hundert "
         "vier und dreißig; Brief von H. Müller."},
        // Castlings; a score of nil all stays.
        {"Weiß spielt 0-0-0, Schwarz spielt O-O, das Hinspiel endete 0-0.",
         "Weiß spielt lange Rochade, Schwarz spielt kurze Rochade, das Hinspiel endete null zu null."},
        // A game's moves with their pieces named, and a drawn result.
        {"Die Partie: 1. e4 e5 2. Sf3 Sc6 3. Lb5 a6 4. 0-0 Sf6, am Ende ½–½.",
         "Die Partie: eins, e vier, e fünf; zwei, Springer f drei, Springer c sechs; drei, Läufer b fünf, a sechs; "
         "vier, kurze Rochade, Springer f sechs, am Ende remis."},
        // An invitation's shortened asking for an answer and a start on the hour.
        {"u. A. w. g. bis 1.3., Beginn 20.00 Uhr s. t.",
         "um antwort wird gebeten bis ersten märz, Beginn zwanzig uhr sine tempore."},
        // A ruling of a day, its file number and the law gazette.
        {"BVerfG, Urt. v. 12.03.2024 – 1 BvR 123/20, BGBl. I S. 1234.",
         "BVerfG, Urteil vom zwölften märz zwei tausend vier und zwanzig – eins BvR ein hundert drei und zwanzig "
         "strich zwanzig, bundesgesetzblatt I seite ein tausend zwei hundert vier und dreißig."},
        // Official papers' numbers read with their slash.
        {"BGH, Beschl. v. 3.2.2025, Drucksache 20/1234, Tgb.-Nr. 56/26.",
         "BGH, Beschluss vom dritten februar zwei tausend fünf und zwanzig, Drucksache zwanzig strich ein tausend zwei "
         "hundert vier und dreißig, tagebuchnummer sechs und fünfzig strich sechs und zwanzig."},
        // A photo and a card of so many, no fraction.
        {"Foto 1/5, Karte 7/52, Akku 15 %.",
         "Foto eins von fünf, Karte sieben von zwei und fünfzig, Akku fünfzehn prozent."},
        // A delivery's fee and its least order.
        {"Pizza 8,50 €, zzgl. 2,50 € Lieferung, MBW 15 €.",
         "Pizza acht euro fünfzig cent, zuzüglich zwei euro fünfzig cent Lieferung, mindestbestellwert fünfzehn euro."},
        // A receipt's lines.
        {"2 × 1,99 € = 3,98 €, MwSt. 19 % = 3,75 €, Pfand 0,25 €.",
         "zwei mal ein euro neun und neunzig cent gleich drei euro acht und neunzig cent, Mehrwertsteuer neunzehn "
         "prozent gleich drei euro fünf und siebzig cent, Pfand fünf und zwanzig cent."},
        {"Epistel: 1 Kor 13,4–7, Evangelium: Lk 2,1ff.",
         "Epistel: erster korinther dreizehn vers vier bis sieben, Evangelium: lukas zwei vers eins folgende."},
        {"Predigt über Apg 2,1–13 und Eph 4,1 f. mit Pfarrerin Weber.",
         "Predigt über apostelgeschichte zwei vers eins bis dreizehn und epheser vier vers eins folgende mit Pfarrerin "
         "Weber."},
        {"Lesung: Joh 3,16 und 1. Joh 4,8.", "Lesung: johannes drei vers sechzehn und erster johannes vier vers acht."},
        {"Die schnellste Runde fuhr er in 1:23,456 min, Vettel in 1:23,9.",
         "Die schnellste Runde fuhr er in einer minute drei und zwanzig komma vier fünf sechs sekunden, Vettel in "
         "einer minute drei und zwanzig komma neun sekunden."},
        {"Bündchen: 2 M re, 2 M li, dann 1 M re.",
         "Bündchen: zwei Maschen rechts, zwei Maschen links, dann eine Masche rechts."},
        {"Maschenprobe: 22 M × 30 R = 10 × 10 cm, die M 5 fährt.",
         "Maschenprobe: zwei und zwanzig Maschen mal dreißig Reihen gleich zehn mal zehn zentimeter, die M fünf "
         "fährt."},
        {"Termin Di., 9:15 Uhr; So., 10 Uhr Gottesdienst; Fr. Müller, 10 Uhr.",
         "Termin dienstag, neun uhr fünfzehn; sonntag, zehn uhr Gottesdienst; Fr. Müller, zehn uhr."},
        {"Ein Shot sind 3 cl, der Umsatz sank um −2,4 % ggü. Vj.",
         "Ein Shot sind drei zentiliter, der Umsatz sank um minus zwei komma vier prozent gegenüber vorjahr."},
        {"2., überarb. Aufl. 2019, Hrsg. v. K. Meier; Diss. Univ. Wien 1998.",
         "zweite, überarbeitete auflage zwei tausend neunzehn, herausgegeben von K. Meier; dissertation universität "
         "Wien ein tausend neun hundert acht und neunzig."},
        {"Erschienen in Bd. 3, H. 2, S. 45–67; Skulptur, H. 45 cm.",
         "Erschienen in band drei, Heft zwei, seite fünf und vierzig bis sieben und sechzig; Skulptur, Höhe fünf und "
         "vierzig zentimeter."},
        {"Rechts: sph −2,25 cyl −0,50 A 180°, links: sph +1,00 cyl -0,75 A 5°.",
         "Rechts: sph minus zwei komma zwei fünf cyl minus null komma fünf null Achse ein hundert achtzig grad, links: "
         "sph plus eins komma null null cyl minus null komma sieben fünf Achse fünf grad."},
        {"In der 85. Min. fiel das Tor, Min. 5 Personen sahen es.",
         "In der fünf und achtzigsten Minute fiel das Tor, mindestens fünf Personen sahen es."},
        {"Tor in der 85. Min.", "Tor in der fünf und achtzigsten Minute."},
        {"Rock Gr. 36/38 (40/42).", "Rock größe sechs und dreißig acht und dreißig (vierzig zwei und vierzig)."},
        {"Das 5.1-System mit Bluetooth 5.3 kostet 499 €.",
         "Das fünf Punkt eins System mit Bluetooth fünf punkt drei kostet vier hundert neun und neunzig euro."},
        {"2 Euro 2002 A, 5 DM 1958 J.",
         "zwei Euro zwei tausend zwei a, fünf DM ein tausend neun hundert acht und fünfzig Jot."},
        {"Frequenzgang 20 Hz – 20 kHz, 2 × 50 W RMS an 8 Ω.",
         "Frequenzgang zwanzig hertz bis zwanzig kilohertz, zwei mal fünfzig watt RMS an acht ohm."},
        {"Unser 200-l-Becken hat pH 7,2 und GH 8 °dH.",
         "Unser zwei hundert liter-Becken hat pH sieben komma zwei und GH acht grad deutscher härte."},
        {"Der Drucker schafft 25 S./Min. auf 80 g/m².",
         "Der Drucker schafft fünf und zwanzig seiten pro minute auf achtzig gramm pro quadrat meter."},
        {"Haltbarkeit PAO 12M, Inhalt 50 ml, LSF 50+.",
         "Haltbarkeit PAO zwölf Monate, Inhalt fünfzig milliliter, LSF fünfzig plus."},
        {"Schneehöhe Tal/Berg: 45/180 cm.", "Schneehöhe Tal/Berg: fünf und vierzig ein hundert achtzig zentimeter."},
        {"Staffel 2, Folge 5/10, S01E03.", "Staffel zwei, Folge fünf von zehn, staffel eins folge drei."},
        {"Lotto 6 aus 49, Quote 2,35, Chance 1:140 Mio.",
         "Lotto sechs aus neun und vierzig, Quote zwei komma drei fünf, Chance eins zu ein hundert vierzig millionen."},
        {"Die Route hat UIAA VI− und Fb. 7a.", "Die Route hat UIAA sechs minus und Fb. sieben a."},
        {"3-in-1-Shampoo für Haartyp 3C, 24h-Pflege für trockene Haut.",
         "drei in eins Shampoo für Haartyp drei C, vier und zwanzig Stunden Pflege für trockene Haut."},
        {"38/42 Lifte geöffnet, Dosis 1 ml/10 kg KG.",
         "acht und dreißig von zwei und vierzig Lifte geöffnet, Dosis ein milliliter pro zehn kilogramm "
         "Körpergewicht."},
        {"Briefmarke Mi.-Nr. 123 postfrisch, Erhaltung: vz–st.",
         "Briefmarke michel nummer ein hundert drei und zwanzig postfrisch, Erhaltung: vorzüglich bis stempelglanz."},
        {"Format 210 × 297 mm, Schrift 12 pt.",
         "Format zwei hundert zehn mal zwei hundert sieben und neunzig millimeter, Schrift zwölf punkte."},
        {"Brillant 0,25 ct, wasserdicht bis 10 ATM, Geräusch 47 dB(A); Brötchen 45 ct.",
         "Brillant null komma zwei fünf Karat, wasserdicht bis zehn atmosphären, Geräusch sieben und vierzig dezibel "
         "A; Brötchen fünf und vierzig cent."},
        {"Ein Saphir von 2 ct und 2 Brillanten je 0,1 ct.",
         "Ein Saphir von zwei Karat und zwei Brillanten je null komma eins Karat."},
        {"Kaliber .308 Win. und .300 Win. Mag.",
         "Kaliber drei hundert acht Winchester und drei hundert Winchester Magnum."},
        {"Die Schonzeit gilt vom 1.3.–15.6.", "Die Schonzeit gilt vom ersten märz bis fünfzehnten juni."},
        {"Schonzeit 1.3.–15.6.", "Schonzeit erster märz bis fünfzehnten juni."},
        {"Das Stück beginnt mit Cmaj7 und Am/G.", "Das Stück beginnt mit C Major sieben und A-Moll über G."},
        {"Dann folgen F♯m und D♭, Takt 17–24 spielt man Dm7♭5.",
         "Dann folgen Fis-Moll und Des, Takt siebzehn bis vier und zwanzig spielt man D-Moll sieben b fünf."},
        {"Der C-Dur-Griff ist x32010, dann Gsus4.", "Der C-Dur-Griff ist x drei zwei null eins null, dann G sus vier."},
        {"Auf der A7 ist Stau, Am Eingang sitzt ein Elko mit 4,7 µF.",
         "Auf der A sieben ist Stau, Am Eingang sitzt ein Elko mit vier komma sieben mikrofarad."},
        {"Der Laser hat λ = 532 nm, es gilt c ≈ 3 · 10⁸ m/s.",
         "Der Laser hat lambda gleich fünf hundert zwei und dreißig nanometer, es gilt c ungefähr drei mal zehn hoch "
         "acht meter pro sekunde."},
        {"Die Differenz beträgt ΔT = 15 K bei η = 0,85.",
         "Die Differenz beträgt delta Te gleich fünfzehn kelvin bei eta gleich null komma acht fünf."},
        {"Die Dichte ρ = 1000 kg/m³, ein Widerstand mit 10 kΩ.",
         "Die Dichte rho gleich ein tausend kilogramm pro kubik meter, ein Widerstand mit zehn kiloohm."},
        {"Eine Europalette misst 120 × 80 cm, der Auflieger hat 13,6 LDM.",
         "Eine Europalette misst ein hundert zwanzig mal achtzig zentimeter, der Auflieger hat dreizehn komma sechs "
         "lademeter."},
        {"Gefahrgut ADR Klasse 3, UN 1203.", "Gefahrgut ADR Klasse drei, UN eins zwei null drei."},
        {"Der Film läuft in 2,39:1 mit 24 fps.",
         "Der Film läuft in zwei komma drei neun zu eins mit vier und zwanzig fps."},
        {"Das Format 1.85:1 ist breit.", "Das Format eins komma acht fünf zu eins ist breit."},
        {"Die Blu-ray hat 4K HDR10+ und FSK 12.", "Die Blu-ray hat vier K HDR zehn plus und FSK zwölf."},
        {"Filterkaffee im Verhältnis 1:16, Mahlgrad 12.",
         "Filterkaffee im Verhältnis eins zu sechzehn, Mahlgrad zwölf."},
        {"RR 120/80 mmHg, SpO₂ 97 %, HF 72/min.",
         "RR ein hundert zwanzig zu achtzig millimeter quecksilbersäule, Sp O zwei sieben und neunzig prozent, HF zwei "
         "und siebzig pro minute."},
        {"Die BR 218 467-3 steht im Bw Kempten, Märklin Art. 73102.",
         "Die BR zwei hundert achtzehn vier hundert sieben und sechzig Strich drei steht im Bw Kempten, Märklin "
         "Artikelnummer sieben drei eins null zwei."},
        {"Tee 3 g/200 ml, 3–4 Min. ziehen lassen.",
         "Tee drei gramm auf zwei hundert milliliter, drei bis vier minuten ziehen lassen."},
        {"Beethoven, Op. 27 Nr. 2, im 3/4, dann im 6/8; im 3/4 Liter.",
         "Beethoven, opus sieben und zwanzig nummer zwei, im Dreivierteltakt, dann im Sechsachteltakt; im drei viertel "
         "Liter."},
    };
    check(cases, "de");
}

TEST(GermanSentences, SkyChessTrainingLabAndRegisters) {
    const std::pair<const char *, const char *> cases[] = {
        // A sky position's hours and its signed angle, a chess move alone.
        {"RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "RA fünf stunden fünf und dreißig minuten siebzehn sekunden, Dec minus fünf grad drei und zwanzig minuten "
         "acht und zwanzig sekunden."},
        {"Die Zeit war 2h 05m 09s, davor 1h 1m.",
         "Die Zeit war zwei stunden fünf minuten neun sekunden, davor eine stunde eine minute."},
        {"Mit Dxd7+ war die Partie entschieden.", "Mit Dame schlägt d sieben Schach war die Partie entschieden."},
        // A repetition's pace, chainrings, lab units and a listing's rooms.
        {"Heute 5×1000 m @ 3:45 mit 2 min Trabpause.",
         "Heute fünf mal ein tausend meter in drei minuten fünf und vierzig sekunden mit zwei minuten Trabpause."},
        {"Trittfrequenz 90 rpm, Übersetzung 52/36 vorne.",
         "Trittfrequenz neunzig umdrehungen pro minute, Übersetzung zwei und fünfzig sechs und dreißig vorne."},
        {"Der Lysepuffer enthält 2 mM EDTA.", "Der Lysepuffer enthält zwei millimolar EDTA."},
        {"Nur 5 Min. zur U-Bahn, 2 Zi., Kü., Bad.", "Nur fünf minuten zur U-Bahn, zwei zimmer, küche, Bad."},
        // A register's marriages and leaves.
        {"Maria Müller, geb. Weber, ⚭ 1870 in Köln.",
         "Maria Müller, geboren Weber, verheiratet achtzehn hundert siebzig in Köln."},
        {"Der Eintrag steht auf fol. 12r im Kirchenbuch.", "Der Eintrag steht auf folio zwölf recto im Kirchenbuch."},
    };
    check(cases, "de");
}
