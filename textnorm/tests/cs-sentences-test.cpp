// Whole Czech texts through the C interface: the worked examples of each reading class,
// forms that get no reading, a news paragraph, and counted readings kept apart between
// texts on one thread and across threads.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(CsSentences, ReadingClasses) {
    const std::pair<const char *, const char *> cases[] = {
        // numbers
        {"123", "sto dvacet tři"},
        {"1 234 567", "jeden milion dvě stě třicet čtyři tisíc pět set šedesát sedm"},
        {"12.500 lidí", "dvanáct tisíc pět set lidí"},
        {"1 500 000 000 000", "jeden bilion pět set miliard"},
        {"Dluh činí 1 250 000 000 000 000 Kč.", "Dluh činí jedna biliarda dvě stě padesát bilionů korun."},
        // Past eighteen digits a grouped number reads digit by digit, group by group.
        {"Číslo 1 000 000 000 000 000 000 a 12 345 678 901 234 567 890.",
         "Číslo jedna, nula nula nula, nula nula nula, nula nula nula, nula nula nula, nula nula nula, nula nula nula "
         "a "
         "jedna dva, tři čtyři pět, šest sedm osm, devět nula jedna, dva tři čtyři, pět šest sedm, osm devět nula."},
        {"Číslo 12 345 678 901 234 567 890,25 a 1 250 000,5 Kč.",
         "Číslo jedna dva, tři čtyři pět, šest sedm osm, devět nula jedna, dva tři čtyři, pět šest sedm, osm devět "
         "nula "
         "čárka dva pět a jeden milion dvě stě padesát tisíc korun padesát haléřů."},
        {"-7", "mínus sedm"},
        {"5-10", "pět až deset"},
        {"3,14", "tři celé čtrnáct"},
        {"Měří 1,85 m.", "Měří jedna celá osmdesát pět metru."},
        {"Inflace byla 2,75 %.", "Inflace byla dvě celé sedmdesát pět procenta."},
        {"Sazba DPH je 21 %, inflace 3,2 % a růst 1,5–2,5 %.",
         "Sazba DPH je dvacet jedna procent, inflace tři celé dva procenta a růst jedna celá pět až dvě celé pět "
         "procenta."},
        {"Sleva do 2,5 %, nezaměstnanost dosahuje 4 %.",
         "Sleva do dvou celých pěti procenta, nezaměstnanost dosahuje čtyř procent."},
        {"Glukóza 5,2 (3,9–6,1), draslík 4,1 (3,5 – 5,1).",
         "Glukóza pět celých dva (tři celé devět až šest celých jedna), draslík čtyři celé jedna (tři celé pět až "
         "pět celých jedna)."},
        {"Sazba vzrostla o 1,2 %, daň o 2,1 % a cena o 3 %.",
         "Sazba vzrostla o jednu celou dvě procenta, daň o dvě celé jednu procenta a cena o tři procenta."},
        {"Stojí 2,25 mil. Kč.", "Stojí dvě celé dvacet pět milionu korun."},
        {"0,5", "nula celých pět"},
        {"1990s", "devadesátá léta"},
        {"90. léta", "devadesátá léta"},
        // fractions and percentages
        {"3/4", "tři čtvrtiny"},
        {"2½", "dva a půl"},
        {"Přidejte 1 1/2 hrnku mouky.", "Přidejte jeden a půl hrnku mouky."},
        // a half before a unit is "půl" and the unit's genitive singular
        {"Přidejte 1/2 l mléka a 1/2 kg mouky.", "Přidejte půl litru mléka a půl kilogramu mouky."},
        {"Přidejte ½ kg mouky a ½ l mléka.", "Přidejte půl kilogramu mouky a půl litru mléka."},
        {"Vařte 1/2 hodiny, pak ½ lžičky soli; za 1/2 roku.", "Vařte půl hodiny, pak půl lžičky soli; za půl roku."},
        {"Poměr 1/2 a ½ a ¼.", "Poměr jedna polovina a jedna polovina a jedna čtvrtina."},
        // two takes the gender of a feminine noun after it
        {"Trvalo to 2 1/2 hodiny, přidejte 2½ lžíce.", "Trvalo to dvě a půl hodiny, přidejte dvě a půl lžíce."},
        {"50 %", "padesát procent"},
        {"-5 %", "mínus pět procent"},
        {"5-10 %", "pět až deset procent"},
        {"\xC2\xB1"
         "3 %",
         "plus mínus tři procenta"},
        {"3 ‰", "tři promile"},
        // ordinals and Roman numerals
        {"Karel IV byl král.", "Karel Čtvrtý byl král."},
        // the numeral's point at the end of a sentence is also its full stop
        {"Vládl Karel IV. Pak zemřel.", "Vládl Karel Čtvrtý. Pak zemřel."},
        {"Vládl Karel IV.", "Vládl Karel Čtvrtý."},
        {"Karel IV. Lucemburský vládl.", "Karel Čtvrtý Lucemburský vládl."},
        {"Napoleon I. a Petr I. Veliký, pak Viktorie I.", "Napoleon První a Petr První Veliký, pak Viktorie První."},
        {"Karel IV. pak zemřel.", "Karel Čtvrtý pak zemřel."},
        {"Alžběta II", "Alžběta Druhá"},
        {"Kapitola II", "Kapitola dvě"},
        // a masculine division counts "dva"
        {"Díl II, Svazek III, Dějství II, Oddíl II a Paragraf II.",
         "Díl dva, Svazek tři, Dějství dvě, Oddíl dva a Paragraf dva."},
        {"XX. století", "dvacáté století"},
        {"Bylo to XX. století.", "Bylo to dvacáté století."},
        {"To je 19. století. Pak 20. st.", "To je devatenácté století. Pak dvacáté století."},
        {"Je to 15. století.", "Je to patnácté století."},
        {"V 90. letech.", "V devadesátých letech."},
        {"Hity 80. let zněly.", "Hity osmdesátých let zněly."},
        // without the full stop it is a count of years
        {"Je mu 40 let, firma slaví 20 let a v 90. letech začínala.",
         "Je mu čtyřicet let, firma slaví dvacet let a v devadesátých letech začínala."},
        {"Bylo 11. století", "Bylo jedenácté století"},
        {"Je 3. patro.", "Je třetí patro."},
        {"MIX", "M I X"},
        // clock times
        {"12:30", "dvanáct třicet"},
        {"Přijďte v 10:30 dop.", "Přijďte v deset třicet dopoledne."},
        {"Je 14:30 SEČ.", "Je čtrnáct třicet středoevropského času."},
        {"9:00 UTC+2", "devět nula nula U T C plus dva"},
        {"Mezi 8:00-10:00.", "Mezi osm až deset hodin."},
        {"Je 0:00.", "Je půlnoc."},
        {"V 8.30 hodin.", "V osm třicet hodin."},
        {"Sejdeme se v 15:30 h.", "Sejdeme se v patnáct třicet hodin."},
        {"Schůze je ve 14:00 h a potrvá.", "Schůze je ve čtrnáct hodin a potrvá."},
        {"Akce začne ve 20.00 h.", "Akce začne ve dvacet hodin."},
        {"Otevřeno 9:00-17:00 h.", "Otevřeno devět až sedmnáct hodin."},
        {"Otevřeno 9:00–18:00, v pátek 8.00–14.00.", "Otevřeno devět až osmnáct hodin, v pátek osm až čtrnáct hodin."},
        {"Otevřeno 8:30–18:00, v sobotu 8.30–12.00.",
         "Otevřeno osm třicet až osmnáct hodin, v sobotu osm třicet až dvanáct hodin."},
        {"Noční klid 0:00–6:00.", "Noční klid nula až šest hodin."},
        {"Vítr do 60 km/h, byty od 50 m² do 1 m².",
         "Vítr do šedesáti kilometrů za hodinu, byty od padesáti metrů čtverečních do jednoho metru čtverečního."},
        {"Bydlím v ul. Na Příkopě 12, sraz na nám. Míru, pokoj pro 2 os. za 1 500 Kč/noc.",
         "Bydlím v ulici Na Příkopě dvanáct, sraz na náměstí Míru, pokoj pro dvě osoby za tisíc pět set korun za "
         "noc."},
        {"V 15:30 hrál.", "V patnáct třicet hrál."},
        // dates and eras
        {"Dne 5. května 2023.", "Dne pátého května dva tisíce dvacet tři."},
        {"Dne 1. ledna.", "Dne prvního ledna."},
        {"Od 12. do 15. března.", "Od dvanáctého do patnáctého března."},
        {"Sjezd 12.-15. března 2024.", "Sjezd dvanáctého až patnáctého března dva tisíce dvacet čtyři."},
        {"Festival potrvá 1. – 3. července, trh 12. - 15. března.",
         "Festival potrvá prvního až třetího července, trh dvanáctého až patnáctého března."},
        // and so does a month in digits
        {"Zavřeno 24.–26.12., sraz 1.-3. 5. 2027.",
         "Zavřeno dvacátého čtvrtého až dvacátého šestého prosince, sraz prvního až třetího května dva tisíce dvacet "
         "sedm."},
        {"Volno 1.–3. dubna.", "Volno prvního až třetího dubna."},
        {"Zúčtovací období 01.01.–31.03.2024, minulé 1.10.2023 - 31.12.2023, zavřeno 24.12.–26.12.",
         "Zúčtovací období prvního ledna až třicátého prvního března dva tisíce dvacet čtyři, minulé prvního října dva "
         "tisíce dvacet tři až třicátého prvního prosince dva tisíce dvacet tři, zavřeno dvacátého čtvrtého prosince "
         "až "
         "dvacátého šestého prosince."},
        {"5. 3. 2020", "pátého března dva tisíce dvacet"},
        {"24. prosince, 2024", "dvacátého čtvrtého prosince dva tisíce dvacet čtyři"},
        {"2020-05-15", "patnáctého května dva tisíce dvacet"},
        {"500 př. n. l.", "pět set před naším letopočtem."},
        // money
        {"Cena je 5 Kč.", "Cena je pět korun."},
        {"1 €", "jedno euro"},
        {"2 $", "dva dolary"},
        {"Stojí 12,50 Kč.", "Stojí dvanáct korun padesát haléřů."},
        {"0,50 €", "padesát centů"},
        {"$5k", "pět tisíc dolarů"},
        // an amount grouped by commas with a decimal point; a lone comma stays a decimal one
        {"BTC $67,432.10, ETH 3,512.5 $",
         "BTC šedesát sedm tisíc čtyři sta třicet dva dolarů deset centů, ETH tři tisíce "
         "pět set dvanáct dolarů padesát centů"},
        {"150 Kč/h", "sto padesát korun za hodinu"},
        {"Mzda od 180 Kč/h, ubytování do 1 Kč/noc.",
         "Mzda od sto osmdesáti korun za hodinu, ubytování do jedné koruny za noc."},
        {"Nájezd nad limit 0,25 €/km, dálnice 2 €/km.",
         "Nájezd nad limit dvacet pět centů za kilometr, dálnice dvě eura za kilometr."},
        {"12 Kč 50 h", "dvanáct korun padesát haléřů"},
        {"-5 Kč", "mínus pět korun"},
        {"Cena ¥100 a 2 500 ¥, 1 ¥ a 3 ¥.", "Cena sto jenů a dva tisíce pět set jenů, jeden jen a tři jeny."},
        {"investice 2,5 miliardy Kč", "investice dvě celé pět miliardy korun"},
        // measures
        {"1 km", "jeden kilometr"},
        {"Zbývá 1 mi, 3 mi a 5 mi", "Zbývá jedna míle, tři míle a pět mil"},
        {"22 t", "dvacet dvě tun"},
        {"2,5 kg", "dvě celé pět kilogramu"},
        {"Teplota 20 °C.", "Teplota dvacet stupňů Celsia."},
        {"Teploty −3…+5 °C, v noci -3,5–+2,5°, jinde 3...5 °C.",
         "Teploty mínus tři až plus pět stupňů Celsia, v noci mínus tři celé pět až plus dvě celé pět stupně, jinde "
         "tři až pět stupňů Celsia."},
        {"Venku je 72 °F, pak 1 °F a 2,5 °F.",
         "Venku je sedmdesát dva stupňů Fahrenheita, pak jeden stupeň Fahrenheita a dvě celé pět stupně Fahrenheita."},
        {"-5 °C", "mínus pět stupňů Celsia"},
        {"100 km/h", "sto kilometrů za hodinu"},
        {"3 m²", "tři metry čtvereční"},
        {"Rozsah 5-10 kg.", "Rozsah pět až deset kilogramů."},
        // two small numbers that fall or stay are a score, not a range
        {"Česko vyhrálo 3-0, Plzeň 2 - 1 a Sparta remizovala 1–1, věk 5-10 let.",
         "Česko vyhrálo tři nula, Plzeň dva jedna a Sparta remizovala jedna jedna, věk pět až deset let."},
        {"Koupil ~5 kg.", "Koupil přibližně pět kilogramů."},
        // technical forms, addresses, telephone numbers
        {"COVID-19", "COVID devatenáct"},
        {"iOS 17.2", "iOS sedmnáct tečka dva"},
        {"Vzorec x^2.", "Vzorec x na druhou."},
        {"ABC-12-DEF", "ABC dvanáct DEF"},
        {"IP 192.168.1.1.", "IP sto devadesát dva tečka sto šedesát osm tečka jedna tečka jedna."},
        {"Pište na jan.novak@seznam.cz.", "Pište na jan tečka novak zavináč seznam tečka cz."},
        {"Web https://www.example.com/path.",
         "Web h t t p s dvojtečka dvě lomítka www tečka example tečka com lomítko path."},
        {"Telefon 777 123 456.", "Telefon sedm sedm sedm jedna dva tři čtyři pět šest."},
        {"+420 777 123 456", "plus čtyři dva nula sedm sedm sedm jedna dva tři čtyři pět šest"},
        // abbreviations and number signs
        {"Např. pes.", "Například pes."},
        {"Cca 5 km.", "Přibližně pět kilometrů."},
        {"Ing. Novák", "inženýr Novák"},
        {"č. 5", "číslo pět"},
        {"vstupenka č. 000123456, brána č. 4",
         "vstupenka číslo nula nula nula jedna dva tři čtyři pět šest, brána číslo čtyři"},
        {"str.12", "strana dvanáct"},
        {"§ 5 zákona", "paragraf pět zákona"},
        {"zákon č. 123/2024", "zákon číslo sto dvacet tři lomeno dva tisíce dvacet čtyři"},
        {"3/7", "tři lomeno sedm"},
        // An abbreviation that starts a sentence, with its capital; an initial stays.
        {"Tzn. přijde 5 lidí. P. Novák přijde.", "to znamená přijde pět lidí. P. Novák přijde."},
        // A number glued to an adjective of its count is one word; a price's whole mark is not read.
        {"25letý muž, 21letá žena a 3denní pobyt za 129,- Kč; 5let zůstává.",
         "pětadvacetiletý muž, jednadvacetiletá žena a třídenní pobyt za sto dvacet devět korun; 5let zůstává."},
        {"64bitový systém a 32bitová verze, ale 64 bitů.",
         "čtyřiašedesátibitový systém a dvaatřicetibitová verze, ale šedesát čtyři bitů."},
        {"Krevní tlak byl 140/90.", "Krevní tlak byl sto čtyřicet na devadesát."},
    };
    textnorm_test::check(cases, "cs");
}

// The period or dash after an international telephone number belongs to the sentence.
TEST(CsSentences, SentenceMarksAfterATelephoneNumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"Telefon: +420 601 234 567.", "Telefon: plus čtyři dva nula šest nula jedna dva tři čtyři pět šest sedm."},
        {"Je to +420 601 234 567. Další",
         "Je to plus čtyři dva nula šest nula jedna dva tři čtyři pět šest sedm. Další"},
        {"Volejte +420 601-234-567, hned.",
         "Volejte plus čtyři dva nula šest nula jedna dva tři čtyři pět šest sedm, hned."},
        {"Linka +420 (601) 234 567", "Linka plus čtyři dva nula šest nula jedna dva tři čtyři pět šest sedm"},
    };
    textnorm_test::check(cases, "cs");
}

// Forms the readers refuse stay as written.
TEST(CsSentences, FormsWithoutAReading) {
    const std::pair<const char *, const char *> cases[] = {
        {"Praha", "Praha"},
        {"x^11", "x^11"},
        {"pes.cz/", "pes.cz/"},
        // a quotation mark inside a word never enters a tag's quoted value
        {"a\"b", "a\"b"},
        {"řekl \"5 Kč\"", "řekl \"pět korun\""},
    };
    textnorm_test::check(cases, "cs");
}

TEST(CsSentences, NewsParagraph) {
    const std::string news =
        "Dne 15. května 2024 oznámila vláda investici 2,5 miliardy Kč, tj. nárůst o 12 %. Jednání začne ve "
        "14:30 v sále č. 5 a dorazí 12 500 hostů. Trasa měří 42 km a vstupenka stojí 250 Kč. Více na "
        "www.vlada.cz nebo na info@vlada.cz.";
    EXPECT_EQ(textnorm_test::normalize(news, "cs"),
              "Dne patnáctého května dva tisíce dvacet čtyři oznámila vláda investici dvě celé pět miliardy "
              "korun, to jest nárůst o dvanáct procent. Jednání začne ve čtrnáct třicet v sále číslo pět a "
              "dorazí dvanáct tisíc pět set hostů. Trasa měří čtyřicet dva kilometrů a vstupenka stojí dvě stě "
              "padesát korun. Více na www tečka vlada tečka cz nebo na info zavináč vlada tečka cz.");
}

// Counted readings wait between the two passes of one text; the next text starts afresh,
// on this thread and on others at the same time. Every text differs, so none is answered
// from a memory of earlier ones.
TEST(CsSentences, CountedReadingsStayWithTheirText) {
    const std::pair<const char *, const char *> amounts[] = {
        {"5 Kč", "pět korun"}, {"6 €", "šest eur"}, {"7 $", "sedm dolarů"}, {"2 Kč", "dvě koruny"}, {"1 €", "jedno euro"},
    };
    const std::pair<const char *, const char *> measures[] = {
        {"1 km", "jeden kilometr"}, {"2 km", "dva kilometry"}, {"3 t", "tři tuny"}, {"5 t", "pět tun"},
    };
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto & [amount, amount_words] : amounts) {
        for (const auto & [quantity, quantity_words] : measures) {
            texts.emplace_back(std::string("Stálo ") + amount + " za " + quantity + ".",
                               std::string("Stálo ") + amount_words + " za " + quantity_words + ".");
        }
    }
    textnorm_test::Handle handle = textnorm_test::new_handle();
    for (size_t i = 0; i < texts.size(); i += 2) {
        EXPECT_EQ(textnorm_test::normalize(handle.get(), texts[i].first, "cs"), texts[i].second);
    }
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([t, &texts, &wrong]() {
            textnorm_test::Handle own = textnorm_test::new_handle();
            for (size_t i = 0; i < texts.size(); ++i) {
                const std::pair<std::string, std::string> & text = texts[(i * (t + 1) + t) % texts.size()];
                wrong[t] += textnorm_test::normalize(own.get(), text.first, "cs") != text.second;
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(CsSentences, WholeHoursAndCenturiesAfterPrepositions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Večeře v 19 h, schůzka ve 20h.", "Večeře v devatenáct hodin, schůzka ve dvacet hodin."},
        {"Otevřeno po-pá 9-18 h.", "Otevřeno od pondělí do pátku devět až osmnáct hodin."},
        // Short weekdays before a time or in a range; "Po" alone is the preposition.
        {"Otevřeno Po–Pá 9:00–18:00, So 9:00–12:00.",
         "Otevřeno od pondělí do pátku devět až osmnáct hodin, sobota devět až dvanáct hodin."},
        {"Po 18:00 je zavřeno.", "Po osmnáct nula nula je zavřeno."},
        // a list of days before office hours; "po" and "st" in small letters may be words
        {"Úřední hodiny Po, St 8:00–12:00, jdu po, st 5.",
         "Úřední hodiny pondělí, středa osm až dvanáct hodin, jdu po, st pět."},
        {"Trvá to 2 h.", "Trvá to dvě hodiny."},
        // whole hours of a clock time say no zero minutes; the stop of hod. at the end stays
        {"Schůze je v 9.00 hod. v sále, oběd ve 12:00 h a konec v 15.00 hod.",
         "Schůze je v devět hodin v sále, oběd ve dvanáct hodin a konec v patnáct hodin."},
        {"Otevřeno do 17.00 hod., v sobotu do 1.00 hod.", "Otevřeno do sedmnácti hodin, v sobotu do jedné hodiny."},
        // After a preposition of the genitive the hours are declined.
        {"Otevřeno od 9 do 17 h, v sobotu do 1 h.", "Otevřeno od devíti do sedmnácti hodin, v sobotu do jedné hodiny."},
        {"Doručíme mezi 8:00 a 12:30, Mezi 13:05 a 17:00 ne.",
         "Doručíme mezi osmou a dvanáctou třicet, Mezi třináctou nula pět a sedmnáctou ne."},
        // So is a clock time, its whole hours with the hour word.
        {"Otevřeno od 9:00 do 17:00, v sobotu od 9:30 do 12:05.",
         "Otevřeno od devíti hodin do sedmnácti hodin, v sobotu od devíti třiceti do dvanácti nula pěti."},
        {"Koncert začne kolem 20:00, vlak do 1:00.", "Koncert začne kolem dvaceti hodin, vlak do jedné hodiny."},
        {"Otevřeno od 0:00 do 24:00.", "Otevřeno od půlnoci do dvaceti čtyř hodin."},
        // With koruny, or above a day's hours, h stays haléře.
        {"Stojí 12 Kč 50 h, jinde 50 h.", "Stojí dvanáct korun padesát haléřů, jinde padesát haléřů."},
        {"V 19. století se žilo jinak.", "V devatenáctém století se žilo jinak."},
        {"Ve 21. století, ne v XX. st. vůbec.", "Ve dvacátém prvním století, ne v dvacátém století vůbec."},
        {"Do 18. století, z 1. století a v polovině 18. století.",
         "Do osmnáctého století, z prvního století a v polovině osmnáctého století."},
        {"15. století bylo jiné.", "patnácté století bylo jiné."},
        // Two ordinals joined by "a" or "až" share the noun and the preposition's case; alone the
        // first stays.
        {"V 15. a 16. století, ve 2. až 4. třídě, z 1. a 2. kola; dne 1. a 2. května; skončil 3. a postoupil.",
         "V patnáctém a šestnáctém století, ve druhé až čtvrté třídě, z prvního a druhého kola; dne prvního a "
         "druhého května; skončil třetí a postoupil."},
        // r. before a year takes the case of its preposition
        {"V r. 2020 skončil, od r. 2010 do r. 2015 a před r. 2000 ne.",
         "V roce dva tisíce dvacet skončil, od roku dva tisíce deset do roku dva tisíce patnáct a před rokem dva "
         "tisíce ne."},
        {"Byl to r. 2000.", "Byl to rok dva tisíce."},
        // without a preposition the year of an event is in the genitive; "na" and "za" ask the accusative
        {"Hrad byl založen r. 1378, rozpočet na r. 2024, výsledky za r. 2023.",
         "Hrad byl založen roku tisíc tři sta sedmdesát osm, rozpočet na rok dva tisíce dvacet čtyři, výsledky za "
         "rok dva tisíce dvacet tři."},
        // a day and a month before a new sentence keep the month's point as its full stop
        {"Sejdeme se 1. 5. Pak ne.", "Sejdeme se prvního května. Pak ne."},
        // after k the date is in the dative
        {"Stav k 31. 12. 2023 a ke 2. 3. 2020 byl jiný, od 1. 5. 2020 ne.",
         "Stav k třicátému prvnímu prosinci dva tisíce dvacet tři a ke druhému březnu dva tisíce dvacet byl jiný, od "
         "prvního května dva tisíce dvacet ne."},
    };
    textnorm_test::check(cases, "cs");
}

// A count after a preposition and an ordinal before its noun take their case.
TEST(CsSentences, CasesAfterPrepositionsAndBeforeNouns) {
    const std::pair<const char *, const char *> cases[] = {
        {"S 5 lidmi před 3 lety, po 2 hodinách bez 3 korun.",
         "S pěti lidmi před třemi lety, po dvou hodinách bez tří korun."},
        {"Od 8 do 16 hodin, k 25 lidem, ve věku 42 let.",
         "Od osmi do šestnácti hodin, k dvaceti pěti lidem, ve věku čtyřiceti dvou let."},
        // After v, o and na only a noun in -ch asks the locative.
        {"V 17 letech, ve 3 městech, o 5 minutách.", "V sedmnácti letech, ve třech městech, o pěti minutách."},
        {"V 5 hodin o 5 minut později.", "V pět hodin o pět minut později."},
        // A final one after tens stays "jedna", one alone takes the noun's gender; a year
        // stays a cardinal.
        {"S 21 body od 2020.", "S dvaceti jedna body od dva tisíce dvacet."},
        {"Bez 31 korun, k 41 lidem, po 21 letech.",
         "Bez třiceti jedna korun, k čtyřiceti jedna lidem, po dvaceti jedna letech."},
        {"S 1 kamarádem a s 1 kamarádkou před 1 rokem.", "S jedním kamarádem a s jednou kamarádkou před jedním rokem."},
        {"Hráli před 18 452 diváky, před 25 300 lety.",
         "Hráli před osmnácti tisíci čtyřmi sty padesáti dvěma diváky, před dvaceti pěti tisíci třemi sty lety."},
        {"Chodí do 5. třídy ve 3. patře, diabetes 2. typu.",
         "Chodí do páté třídy ve třetím patře, diabetes druhého typu."},
        {"Volejte po 18. hodině, otevřeno do 20. hodiny.", "Volejte po osmnácté hodině, otevřeno do dvacáté hodiny."},
        {"Otevřeno po 18. hod. Po 20. hod., v sobotu, zavřeno.",
         "Otevřeno po osmnácté hodině. Po dvacáté hodině, v sobotu, zavřeno."},
        {"Kolona stojí u 75. km, nehoda byla na 45. km, od 10. km běžel sám.",
         "Kolona stojí u sedmdesátého pátého kilometru, nehoda byla na čtyřicátém pátém kilometru, od desátého "
         "kilometru běžel sám."},
        {"Sjezd je za 45. km.", "Sjezd je za čtyřicátý pátý kilometr."},
        {"Na 2. straně je rozvrh, z 3. strany menu, viz 5. stranu.",
         "Na druhé straně je rozvrh, z třetí strany menu, viz pátou stranu."},
        {"Třídní schůzky se konají ve čtvrtek 14. 11. od 17:00 ve třídě č. 12.",
         "Třídní schůzky se konají ve čtvrtek čtrnáctého listopadu od sedmnácti hodin ve třídě číslo dvanáct."},
        {"Váš zůstatek k 31. 12. 2024 činí 12 450,50 Kč.",
         "Váš zůstatek k třicátému prvnímu prosinci dva tisíce dvacet čtyři činí dvanáct tisíc čtyři sta padesát "
         "korun padesát haléřů."},
        {"Vlak odjíždí v 6:45 z 2. koleje, obsah 500 ml, spotřebujte do 15. 3. 2025.",
         "Vlak odjíždí v šest čtyřicet pět z druhé koleje, obsah pět set mililitrů, spotřebujte do patnáctého "
         "března dva tisíce dvacet pět."},
        {"Užívejte 3× denně 1 tabletu, teplota klesne až na -12 °C.",
         "Užívejte třikrát denně jednu tabletu, teplota klesne až na mínus dvanáct stupňů Celsia."},
        {"Ve 20. stol. bylo mnoho válek.", "Ve dvacátém století bylo mnoho válek."},
        {"Kniha, 2. vyd., vyšlo i 3. vydání.", "Kniha, druhé vydání, vyšlo i třetí vydání."},
        // A chapter and a verse after a book of the Bible; elsewhere the comma is a decimal one.
        {"Viz J 3,16 a Mt 5,3; cena 3,5 l.", "Viz J tři šestnáct a Mt pět tři; cena tři celé pět litru."},
        {"Dům má 3 patra.", "Dům má tři patra."},
        // An amount of money or a measure after a preposition of the genitive.
        {"Bez 3 Kč, od 5 do 10 km, z 2 l vody; stojí 3 Kč.",
         "Bez tří korun, od pěti do deseti kilometrů, z dvou litrů vody; stojí tři koruny."},
        // Hundreds in the genitive too.
        {"Získali 120 ze 150 mandátů, do 200 km, bez 999 Kč.",
         "Získali sto dvacet ze sto padesáti mandátů, do dvou set kilometrů, bez devíti set devadesáti devíti korun."},
        // A quantity after "v" in the locative; before an adjective, and of hours, it stays.
        {"Ve 100 g je 12 g bílkovin, v 250 ml vody; v 5 km dlouhém tunelu v 5 h.",
         "Ve sto gramech je dvanáct gramů bílkovin, v dvou stech padesáti mililitrech vody; v pět kilometrů dlouhém "
         "tunelu v pět hodin."},
        // A measure after a preposition of the instrumental.
        {"Jel s 5 kilogramy zavazadel, s 21 km za sebou a s 2 l vody.",
         "Jel s pěti kilogramy zavazadel, s dvaceti jedna kilometry za sebou a s dvěma litry vody."},
        {"Notebook s 16 GB RAM, baterie s 5 kWh, jel s 60 km/h.",
         "Notebook s šestnácti gigabajty RAM, baterie s pěti kilowatthodinami, jel s šedesáti kilometry za hodinu."},
        {"Před 5 min, do 5 min, za 2 min.", "Před pěti minutami, do pěti minut, za dvě minuty."},
        // A percentage after a preposition of the genitive or the dative.
        {"Proti 20 % loni, oproti 2 % a proti 1 %.",
         "Proti dvaceti procentům loni, oproti dvěma procentům a proti jednomu procentu."},
        {"Bylo kolem 3 %, do 1 % a od 150 %; růst o 5 % a 20 %.",
         "Bylo kolem tří procent, do jednoho procenta a od sto padesáti procent; růst o pět procent a dvacet procent."},
        // Before a mark an "s" is seconds; before a word the preposition.
        {"Podržte 5 s. Pak 2 s, pak 1 s; (2,5 s) přišli 5 s dětmi za 10 sec.",
         "Podržte pět sekund. Pak dvě sekundy, pak jedna sekunda; (dvě celé pět sekundy) přišli pět s dětmi za "
         "deset sekund."},
        // After hours an "m" is minutes; elsewhere metres.
        {"Let trvá 2h 15m, běh na 100 m, 1 h 1 m.",
         "Let trvá dvě hodiny patnáct minut, běh na sto metrů, jedna hodina jedna minuta."},
    };
    textnorm_test::check(cases, "cs");
}

// An ordinal before a masculine or neuter noun takes the case its form shows, or the one of
// the preposition before when the form may stand in more than one.
TEST(CsSentences, OrdinalsAgreeWithMasculineAndNeuterNouns) {
    const std::pair<const char *, const char *> cases[] = {
        // The locative: -ém for a hard ordinal, -ím for a soft one.
        {"Ve 2. poločase dal gól, v 1. kole prohrál a v 1000. případě vyhrál.",
         "Ve druhém poločase dal gól, v prvním kole prohrál a v tisícím případě vyhrál."},
        // and a feminine noun takes its ordinal's feminine ending
        {"Gól padl v 78. minutě, do 90. minuty.", "Gól padl v sedmdesáté osmé minutě, do devadesáté minuty."},
        {"Je to 2. liga, hraje 2. ligu, vyhrál 2. cenu, obsadil 21. příčku a postoupil do 2. ligy.",
         "Je to druhá liga, hraje druhou ligu, vyhrál druhou cenu, obsadil dvacátou první příčku a postoupil do "
         "druhé ligy."},
        {"Na 10. řádku, o 3. článku, po 1. roce, při 5. zápase, ve 3. díle a v 5. bodě.",
         "Na desátém řádku, o třetím článku, po prvním roce, při pátém zápase, ve třetím díle a v pátém bodě."},
        {"Ve 3. týdnu, ve 2. dni, v 6. stupni, ve 2. odstavci a v 1. semestru.",
         "Ve třetím týdnu, ve druhém dni, v šestém stupni, ve druhém odstavci a v prvním semestru."},
        // The genitive and the dative of a form in -u after the preposition that asks it.
        {"Do 2. kola, od 3. dílu, z 1. patra, u 4. bodu, během 2. ročníku a k 3. dílu.",
         "Do druhého kola, od třetího dílu, z prvního patra, u čtvrtého bodu, během druhého ročníku a k třetímu dílu."},
        // The instrumental.
        {"Před 2. kolem, za 1. krokem, s 5. ročníkem a nad 3. odstavcem.",
         "Před druhým kolem, za prvním krokem, s pátým ročníkem a nad třetím odstavcem."},
        // Each word of a compound ordinal; a neuter nominative stays.
        {"Ve 21. kole, ze 22. kola, před 23. kolem; 2. kolo.",
         "Ve dvacátém prvním kole, ze dvacátého druhého kola, před dvacátým třetím kolem; druhé kolo."},
        // A feminine noun after a preposition, and a neuter one in -í or -iště by its preposition;
        // with none, or with "na" before the accusative, the neuter nominative stays.
        {"Z 5. koleje, na 5. koleji, ve 2. sezoně, od 3. zastávky a v 1. etapě.",
         "Z páté koleje, na páté koleji, ve druhé sezoně, od třetí zastávky a v první etapě."},
        {"Pracuje na 2. směně, do 3. směny; 2. směna začíná.",
         "Pracuje na druhé směně, do třetí směny; druhá směna začíná."},
        {"Gól ve 2. třetině, do 3. čtvrtiny, ve 2. polovině roku.",
         "Gól ve druhé třetině, do třetí čtvrtiny, ve druhé polovině roku."},
        {"Vlak z 3. nástupiště, na 3. nástupišti, na 3. nástupiště, k 50. výročí, do 100. výročí; 50. výročí.",
         "Vlak z třetího nástupiště, na třetím nástupišti, na třetí nástupiště, k padesátému výročí, do stého "
         "výročí; padesáté výročí."},
        {"Každé 2. úterý a do 4. pondělí.", "Každé druhé úterý a do čtvrtého pondělí."},
        // a chess move after a preposition
        {"Vzdal se po 41. tahu, ve 2. tahu a před 30. tahem.",
         "Vzdal se po čtyřicátém prvním tahu, ve druhém tahu a před třicátým tahem."},
    };
    textnorm_test::check(cases, "cs");
}

// Shop and housing texts: pieces, room layouts, energy classes and prices per unit.
TEST(CsSentences, ShopAndHousingTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Balení 6 ks, zbývá 1 ks a 3 ks.", "Balení šest kusů, zbývá jeden kus a tři kusy."},
        {"Pronajmu byt 2+kk, třída A+, nájem 15 000 Kč/měs.",
         "Pronajmu byt dva plus ká ká, třída á plus, nájem patnáct tisíc korun za měsíc."},
        {"Točivý moment 250 Nm, tep 72 bpm a 3 Nm navíc.",
         "Točivý moment dvě stě padesát newtonmetrů, tep sedmdesát dva tepů za minutu a tři newtonmetry navíc."},
        {"Tempo 5:30 min/km, pak 4:02/km.",
         "Tempo pět minut třicet sekund na kilometr, pak čtyři minuty dvě sekundy na kilometr."},
        {"Karta ****1234, účet XXXX XXXX 5678 a hesla ***12.",
         "Karta **** jedna dva tři čtyři, účet XXXX XXXX pět šest sedm osm a hesla ***12."},
        {"Tempo 5:32 /km, čas 12:05:32 /km.",
         "Tempo pět minut třicet dvě sekundy na kilometr, čas dvanáct hodin pět minut třicet dvě sekundy /km."},
        {"Elektřina 4,85 Kč/kWh, vodné 45,50 Kč/m³, na ČT1 zprávy.",
         "Elektřina čtyři koruny osmdesát pět haléřů za kilowatthodinu, vodné čtyřicet pět korun padesát haléřů za "
         "metr krychlový, na ČT1 zprávy."},
        {"Číslo účtu: 123456789/0100, VS: 2025031501, z účtu 2500 korun.",
         "Číslo účtu: jedna dva tři čtyři pět šest sedm osm devět lomeno nula jedna nula nula, VS: dva nula dva pět "
         "nula tři jedna pět nula jedna, z účtu dva tisíce pět set korun."},
        {"Na účet 19-2000145399/0800 pošlete 1.234,56 Kč nebo EUR 12.345,67.",
         "Na účet jedna devět dva nula nula nula jedna čtyři pět tři devět devět lomeno nula osm nula nula pošlete "
         "tisíc dvě stě třicet čtyři korun padesát šest haléřů nebo dvanáct tisíc tři sta čtyřicet pět eur šedesát "
         "sedm centů."},
        // An ordinal before a blank and a mark, with no noun after it.
        {"1. \"a", "první \"a"},
        {"IBAN: CZ65 0800 0000 1920 0014 5399",
         "IBAN: C Z šedesát pět nula osm nula nula nula nula nula nula jedna devět dva nula nula nula jedna čtyři pět "
         "tři devět devět"},
        {"Jablka 29,90 Kč/kg, vejce 4,50 Kč/ks.",
         "Jablka dvacet devět korun devadesát haléřů za kilogram, vejce čtyři koruny padesát haléřů za kus."},
        {"Víno 540 Kč/láhev, 95 Kč/sklenku, degustace 350 Kč/osobu.",
         "Víno pět set čtyřicet korun za láhev, devadesát pět korun za sklenku, degustace tři sta padesát korun za "
         "osobu."},
    };
    textnorm_test::check(cases, "cs");
}

// A count or a range before a common feminine or neuter noun takes "dvě"; before other nouns
// and in other cases it stays.
TEST(CsSentences, CountsBeforeFeminineNouns) {
    const std::pair<const char *, const char *> cases[] = {
        {"Sleva na 2 noci pro 2 osoby, film má 2 hvězdy a 22 epizody.",
         "Sleva na dvě noci pro dvě osoby, film má dvě hvězdy a dvacet dvě epizody."},
        {"2 kamarádi, bez 2 osob, 5 nocí.", "dva kamarádi, bez dvou osob, pět nocí."},
        {"Mám 2 děti, on 22 děti a 2 syny.", "Mám dvě děti, on dvacet dvě děti a dva syny."},
        {"Přidejte 2 vejce, 2-3 lžíce cukru, vařte 2–4 hodiny a nechte 2-3 dny.",
         "Přidejte dvě vejce, dvě až tři lžíce cukru, vařte dvě až čtyři hodiny a nechte dva až tři dny."},
        {"Koupil 2 jablka a 22 vejce, ne 2-3 muži.", "Koupil dvě jablka a dvacet dvě vejce, ne dva až tři muži."},
        {"Má 2 miliardy korun a 22 miliardy dluhu.", "Má dvě miliardy korun a dvacet dvě miliardy dluhu."},
        {"Stojí 2,1 bil. Kč a 2 bil. Kč.", "Stojí dvě celé jedna bilionu korun a dva biliony korun."},
        // An abbreviated scale word takes the form of its count before any word; its point
        // at the end of a sentence is the full stop.
        {"Město má 1,2 mil. obyvatel, kraj 2 mil. obyvatel a obec 3 tis. lidí.",
         "Město má jedna celá dva milionu obyvatel, kraj dva miliony obyvatel a obec tři tisíce lidí."},
        {"Dluh je 5 mld. Pak 2 mil.", "Dluh je pět miliard. Pak dva miliony."},
        {"Kapky 3× 2 kapky denně, 2 odměrky.", "Kapky třikrát dvě kapky denně, dvě odměrky."},
        // a league table's wins, draws and losses; a lone "5 V" is volts
        {"Sparta 12 V 3 R 5 P, Slavia 1 V 2 R 22 P; baterie 5 V.",
         "Sparta dvanáct výher tři remízy pět proher, Slavia jedna výhra dvě remízy dvacet dvě prohry; baterie pět "
         "voltů."},
        {"Zápas 12 V 3 R 5 Pa.", "Zápas dvanáct voltů tři R pět Pa."},
    };
    textnorm_test::check(cases, "cs");
}

// Law, medicine and addresses: a paragraph in its case, doses, and numbers with letters.
TEST(CsSentences, ParagraphsDosesAndLetteredNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Podle § 5, v § 6 a se § 7; viz § 8.",
         "Podle paragrafu pět, v paragrafu šest a se paragrafem sedm; viz paragraf osm."},
        // The collection of laws after a law's number, also as the full stop; a house number.
        {"Podle zákona č. 89/2012 Sb., dům č. p. 123.",
         "Podle zákona číslo osmdesát devět lomeno dva tisíce dvanáct Sbírky, dům číslo popisné sto dvacet tři."},
        {"Platí zákon č. 15/2020 Sb. Pak ne.", "Platí zákon číslo patnáct lomeno dva tisíce dvacet Sbírky. Pak ne."},
        {"U MUDr. Nováka, s prof. Novákem; Prof. Novák.", "U doktora Nováka, s profesorem Novákem; profesor Novák."},
        // the point of an abbreviation that ends the text, a list or a rate is also the full stop
        {"Jablka, hrušky atd.", "Jablka, hrušky a tak dále."},
        {"Úrok 4,5 % p. a. Pak ne, volal Ing. Novák.",
         "Úrok čtyři celé pět procenta ročně. Pak ne, volal inženýr Novák."},
        {"Úrok 5,49 % p.a. Splátka 1 447 € p.a. a dál.",
         "Úrok pět celých čtyřicet devět procenta ročně. Splátka tisíc čtyři sta čtyřicet sedm eur ročně a dál."},
        {"Čl. 12 odst. 2 písm. b, podle čl. 5, v kap. 2, obr. 4.",
         "Článek dvanáct odstavec dva písmeno b, podle článku pět, v kapitole dva, obrázek čtyři."},
        {"Užívat 3krát denně, schéma 1-0-1.", "Užívat třikrát denně, schéma jedna nula jedna."},
        {"Dávka 5 mg/kg, tlak 760 mmHg.",
         "Dávka pět miligramů na kilogram, tlak sedm set šedesát milimetrů rtuťového sloupce."},
        {"Tlak 120/80 mmHg.", "Tlak sto dvacet na osmdesát milimetrů rtuťového sloupce."},
        {"Emise 120 g/km, srážky 20 l/m², 1 l/m² a 2,5 l/m².",
         "Emise sto dvacet gramů na kilometr, srážky dvacet litrů na metr čtvereční, jeden litr na metr čtvereční a "
         "dvě celé pět litru na metr čtvereční."},
        {"Kreatinin 85 µmol/l a 2,5 μmol/l.",
         "Kreatinin osmdesát pět mikromolů na litr a dvě celé pět mikromolu na litr."},
        {"Tlak 130/85 mmHg, tep 72/min, dech 16/min.",
         "Tlak sto třicet na osmdesát pět milimetrů rtuťového sloupce, tep sedmdesát dva za minutu, dech šestnáct za "
         "minutu."},
        {"Václavské nám. 12a, byt č. 4B, vitamín B12, chřipka H1N1.",
         "Václavské náměstí dvanáct a, byt číslo čtyři B, vitamín B dvanáct, chřipka há jedna en jedna."},
        // A score keeps its reading.
        {"Skóre 1-0.", "Skóre jedna nula."},
        // a range of pages or numbers after its sign
        {"Kapitola 3, s. 12–15, str. 20-22 a č. 3–5.",
         "Kapitola tři, strana dvanáct až patnáct, strana dvacet až dvacet dva a číslo tři až pět."},
        {"Pište na @jan_novak, téma #zprávy, objednávka #5.",
         "Pište na zavináč jan podtržítko novak, téma hashtag zprávy, objednávka číslo pět."},
        {"Fotky z #leto2024 od @petr_123.",
         "Fotky z hashtag leto dva tisíce dvacet čtyři od zavináč petr podtržítko sto dvacet tři."},
    };
    textnorm_test::check(cases, "cs");
}

// Signs before a number read as words; a plus before a temperature is spoken.
TEST(CsSentences, SignsBeforeNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rozdíl ≈ 3 %, hmotnost > 20 kg.", "Rozdíl přibližně tři procenta, hmotnost více než dvacet kilogramů."},
        {"Pokud < 10 lidí, vstup ≥ 18 let, cena ≤ 100 Kč.",
         "Pokud méně než deset lidí, vstup nejméně osmnáct let, cena nejvýše sto korun."},
        {"Zítra +5 °C, v noci +1 °C, ráno +2 °C.",
         "Zítra plus pět stupňů Celsia, v noci plus jeden stupeň Celsia, ráno plus dva stupně Celsia."},
        {"Za výhru +50 bodů, volejte +420 777 123 456.",
         "Za výhru plus padesát bodů, volejte plus čtyři dva nula sedm sedm sedm jedna dva tři čtyři pět šest."},
        // max. and min. before a number are bounds; after a number min. counts minutes
        {"Teplota max. 25 °C, v noci min. −5 °C, zaplatil max. 500 Kč.",
         "Teplota maximálně dvacet pět stupňů Celsia, v noci minimálně mínus pět stupňů Celsia, zaplatil maximálně "
         "pět set korun."},
        {"Max. 4 osoby, vařte min. 10 minut, těsto kyne 30 min.",
         "Maximálně čtyři osoby, vařte minimálně deset minut, těsto kyne třicet minut."},
    };
    textnorm_test::check(cases, "cs");
}

// The number after "≠" is in the dative: zero and one as numbers themselves.
TEST(CsSentences, NotEqualTakesTheDative) {
    const std::pair<const char *, const char *> cases[] = {
        {"Platí 5 ≠ 3 a 7 ≠ 14.", "Platí pět se nerovná třem a sedm se nerovná čtrnácti."},
        {"Pokud x ≠ 0, dělíme; jinak y ≠ 1.", "Pokud x se nerovná nule, dělíme; jinak y se nerovná jedné."},
        {"Víme, že 10 ≠ 25.", "Víme, že deset se nerovná dvaceti pěti."},
        // Infinity and pi are words.
        {"Limita je ∞, π ≈ 3,14.", "Limita je nekonečno, pí přibližně tři celé čtrnáct."},
    };
    textnorm_test::check(cases, "cs");
}

// Electrical, data and science units read in full, in the form the number asks for.
TEST(CsSentences, TechnicalUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // an audio's bit depth and its sample rate
        {"Převodník 24 bit/192 kHz, systém 64 bit.",
         "Převodník dvacet čtyři bitů sto devadesát dva kilohertzů, systém šedesát čtyři bitů."},
        // one of a masculine unit after a preposition of the locative
        {"Zkreslení 0,005 % při 1 kHz, po 1 kg.",
         "Zkreslení nula celých nula nula pět procenta při jednom kilohertzu, po jednom kilogramu."},
        // a yarn's weight per its length
        {"Příze 100 g/200 m, 50g/125m.", "Příze sto gramů na dvě stě metrů, padesát gramů na sto dvacet pět metrů."},
        // a speaker's sensitivity per its power and distance
        {"Citlivost 89 dB/1 W/1 m, 87dB/2,83V/1m.",
         "Citlivost osmdesát devět decibelů na jeden watt na jeden metr, osmdesát sedm decibelů na dvě celé osmdesát "
         "tři "
         "voltu na jeden metr."},
        {"Napětí 230 V, výkon 2 kW, frekvence 50 Hz.",
         "Napětí dvě stě třicet voltů, výkon dva kilowatty, frekvence padesát hertzů."},
        {"Motor 110 kW (150 k), slabší (3 k) a (1 k); máme 5 k lajků.",
         "Motor sto deset kilowattů (sto padesát koní), slabší (tři koně) a (jeden kůň); máme pět tisíc lajků."},
        {"Štítek: 230 V ~ 50 Hz, rozsah 5 V ~ 10 V.",
         "Štítek: dvě stě třicet voltů padesát hertzů, rozsah pět voltů přibližně deset voltů."},
        {"Konvice 2000 W, 230 V~ 50 Hz; SpO2 98 %; předměty INF-2040 a MATH-101.",
         "Konvice dva tisíce wattů, dvě stě třicet voltů padesát hertzů; SpO dva devadesát osm procent; předměty INF "
         "dva tisíce čtyřicet a MATH sto jedna."},
        {"Soubor 1 MB, linka 100 Mb/s, hra 60 fps.",
         "Soubor jeden megabajt, linka sto megabitů za sekundu, hra šedesát snímků za sekundu."},
        {"Motor 125 cm³, dávka 1 cm³ a 1,5 cm³, nádoba 2 dm³, zrnko 3 mm³.",
         "Motor sto dvacet pět centimetrů krychlových, dávka jeden centimetr krychlový a jedna celá pět centimetru "
         "krychlového, nádoba dva decimetry krychlové, zrnko tři milimetry krychlové."},
        {"Obsah alkoholu 0,5 ‰, limit 2 ‰.", "Obsah alkoholu nula celých pět promile, limit dva promile."},
        // Percentage points, with or without the blank; a lone "p." stays a title.
        {"Nárůst o 1 p. b., o 2 p. b. a o 0,5 p. b., pak o 5 p.b.",
         "Nárůst o jeden procentní bod, o dva procentní body a o nula celých pět procentního bodu, pak o pět "
         "procentních bodů."},
        {"Volal p. Novák o 2 p. b. později.", "Volal pan Novák o dva procentní body později."},
        {"Zrychlení 9,8 m/s², koncentrace 2 mol/l.",
         "Zrychlení devět celých osm metru za sekundu na druhou, koncentrace dva moly na litr."},
        {"Vyšla v2.3.1.", "Vyšla verze dva tečka tři tečka jedna."},
        {"Síť 4G a 3G, video 1080p.", "Síť čtyři G a tři G, video tisíc osmdesát p."},
        {"Monitor 27″, telefon 6″.", "Monitor dvacet sedm palců, telefon šest palců."},
        {"Plocha 10 000 km², 3 km² a 25 cm².",
         "Plocha deset tisíc kilometrů čtverečních, tři kilometry čtvereční a dvacet pět centimetrů čtverečních."},
        {"Pásmo UTC+1, New York UTC-5.", "Pásmo UTC plus jedna, New York UTC mínus pět."},
        {"Buenos Aires má UTC−3 se znaménkem minus.", "Buenos Aires má UTC mínus tři se znaménkem minus."},
        {"Souřadnice 50°05′N 14°25′E, úhel 30°15′.",
         "Souřadnice padesát stupňů pět minut severní šířky čtrnáct stupňů dvacet pět minut východní délky, úhel "
         "třicet stupňů patnáct minut."},
        // After "verze" its number is a version and its "v" is not read again.
        {"Verze v2.3.1 opravuje chybu ve verzi 17.2 a je tu.",
         "Verze dva tečka tři tečka jedna opravuje chybu ve verzi sedmnáct tečka dva a je tu."},
        // and no date
        {"Verze 2.1.3 vyšla 2.1.2024.", "Verze dva tečka jedna tečka tři vyšla druhého ledna dva tisíce dvacet čtyři."},
        // A build number of four or five digits closes a version after "v" or "verze", a date stays.
        {"Dne 1.2.2024 vyšla v10.0.19045, ve verzi 6.1.7601 ne.",
         "Dne prvního února dva tisíce dvacet čtyři vyšla verze deset tečka nula tečka devatenáct tisíc čtyřicet pět, "
         "ve verzi šest tečka jedna tečka sedm tisíc šest set jedna ne."},
        {"Windows 10.0.19045 opravuje CVE-2023-4863, rozsah 2023-2025 ne.",
         "Windows deset tečka nula tečka devatenáct tisíc čtyřicet pět opravuje CVE dva tisíce dvacet tři čtyři "
         "tisíce osm set šedesát tři, rozsah dva tisíce dvacet tři až dva tisíce dvacet pět ne."},
        {"Elektrárna 5 GW, nabíječka 5 V / 2 A a 500 mA, 1046 kJ, prach 40 µg/m³.",
         "Elektrárna pět gigawattů, nabíječka pět voltů / dva ampéry a pět set miliampérů, tisíc čtyřicet šest "
         "kilojoulů, prach čtyřicet mikrogramů na metr krychlový."},
        {"Emise CO₂ a CO2, pára H2O.", "Emise cé ó dva a cé ó dva, pára há dva ó."},
        // A formula's equivalent: "e" or "eq" after its last count.
        {"Emise 12 t CO₂e ročně, metan CH₄eq, helium He.",
         "Emise dvanáct tun cé ó dva ekvivalentu ročně, metan cé há čtyři ekvivalentu, helium He."},
        {"Hb 13,5 g/dL, roztok 0,1 mol/L, 25 mL, CRP < 5 mg/l.",
         "Hb třináct celých pět gramu na decilitr, roztok nula celých jedna molu na litr, dvacet pět mililitrů, CRP "
         "méně než pět miligramů na litr."},
        // A count of cells per litre after its power of ten.
        {"Leukocyty 4,5–11,0 × 10⁹/L, trombocyty 150 × 10⁹/l.",
         "Leukocyty čtyři celé pět až jedenáct celých nula krát deset na devátou na litr, trombocyty sto padesát krát "
         "deset na devátou na litr."},
        // A phone's memory and storage over one unit; a fraction of a unit stays a fraction.
        {"Verze 8/256 GB a 12/512 GB, navíc 1/2 GB.",
         "Verze osm lomeno dvě stě padesát šest gigabajtů a dvanáct lomeno pět set dvanáct gigabajtů, navíc půl "
         "gigabajtu."},
        // A processor's series and number; a resolution and its frame rate.
        {"Procesor i7-1360P, video 4K@60 fps a 1080p@120Hz, e-mail a@b.cz.",
         "Procesor i sedm tisíc tři sta šedesát P, video čtyři K, šedesát snímků za sekundu a tisíc osmdesát p, sto "
         "dvacet hertzů, e-mail a zavináč b tečka cz."},
        // A count with a plus before years or months is at least so many; a layout and an age stay.
        {"Požadujeme 3+ roky praxe nebo 5+ let ve vedení, byt 3+1, film 18+, 3+ 2.",
         "Požadujeme alespoň tři roky praxe nebo alespoň pět let ve vedení, byt tři plus jedna, film osmnáct plus, "
         "tři plus dva."},
        {"Kyselina H2SO4, ionty Fe³⁺, Ca²⁺ a Cl⁻.",
         "Kyselina há dva es ó čtyři, ionty ef é tři plus, cé á dva plus a cé el minus."},
        // Powers in superscript digits; a unit with its square stays a unit.
        {"E = mc², x² a 2³, náboj 10⁻¹⁹.",
         "E rovná se mc na druhou, x na druhou a dva na třetí, náboj deset na minus devatenáctou."},
        // A unit's negative power; its square stays the unit's own reading.
        {"Konstanta 6,022 × 10²³ mol⁻¹, rychlost 5 s⁻¹, plocha 5 m².",
         "Konstanta šest celých nula dva dva krát deset na dvacátou třetí mol na minus první, rychlost pět s na minus "
         "první, plocha pět metrů čtverečních."},
        {"Vzorec E=mc² a y=x³, ne a=b.", "Vzorec E rovná se mc na druhou a y rovná se x na třetí, ne a=b."},
        {"Číslo 6,022 × 10²³, plocha 5 m².",
         "Číslo šest celých nula dva dva krát deset na dvacátou třetí, plocha pět metrů čtverečních."},
        {"Použijte šroub M6x40, závit M8x1,25.",
         "Použijte šroub M šest krát čtyřicet, závit M osm krát jedna celá dvacet pět."},
        {"Výkon 1,2 MW, proud 1,5 A.", "Výkon jedna celá dva megawattu, proud jedna celá pět ampéru."},
        {"Vyrobí 3 MWh, baterie 1 MWh, za rok 5 MWh.",
         "Vyrobí tři megawatthodiny, baterie jedna megawatthodina, za rok pět megawatthodin."},
        // a cable's cross-section in square millimetres
        {"Kabel 2,5 mm², 4 mm² a 10 mm².",
         "Kabel dvě celé pět milimetru čtverečního, čtyři milimetry čtvereční a deset milimetrů čtverečních."},
        // a DOI's marks and a diameter's sign said
        {"DOI 10.1000/182, doi: 10.1016/j.cell.2020; vrták Ø 6 mm a ⌀8 mm.",
         "DOI deset tečka tisíc lomeno sto osmdesát dva, doi: deset tečka tisíc šestnáct lomeno j tečka cell tečka dva "
         "tisíce dvacet; vrták průměr šest milimetrů a průměr osm milimetrů."},
        // A dialled service code, its signs said and its digits one by one.
        {"Zůstatek zjistíte na *100#, IMEI na *#06#.",
         "Zůstatek zjistíte na hvězdička jedna nula nula mřížka, IMEI na hvězdička mřížka nula šest mřížka."},
        // a model's code of four or five digits and its capitals
        {"Procesor Ryzen 7 7700X, model 13700K; díl 06L.",
         "Procesor Ryzen sedm sedm tisíc sedm set X, model třináct tisíc sedm set K; díl 06L."},
        // knots, feet, kilonewtons and dioptres
        {"Vítr 270°/15 kt, úhel 45°/30.", "Vítr dvě stě sedmdesát stupňů patnáct uzlů, úhel 45°/30."},
        {"Vítr 4–5 Bft, v nárazech 7 Bft, 2 Bft.",
         "Vítr čtyři až pět stupňů Beaufortovy stupnice, v nárazech sedm stupňů Beaufortovy stupnice, dva stupně "
         "Beaufortovy stupnice."},
        // a decimal of knots in the genitive singular
        {"Rychlost 6,5 kn, SOG 1,5 kt.", "Rychlost šest celých pět uzlu, SOG jedna celá pět uzlu."},
        {"Vítr 15–20 kn, nárazy 35 kt, základna 1 200 ft, tah 7 600 kN.",
         "Vítr patnáct až dvacet uzlů, nárazy třicet pět uzlů, základna tisíc dvě stě stop, tah sedm tisíc šest set "
         "kilonewtonů."},
        // energy per square metre and year, power per kilogram
        {"Měrná spotřeba 150 kWh/m²a, 1 kWh/m²/rok, 120 kWh/(m²·a); výkon 4,2 W/kg, 1 W/kg a 5 W/kg.",
         "Měrná spotřeba sto padesát kilowatthodin na metr čtvereční za rok, jedna kilowatthodina na metr čtvereční "
         "za rok, sto dvacet kilowatthodin na metr čtvereční za rok; výkon čtyři celé dva wattu na kilogram, jeden "
         "watt na kilogram a pět wattů na kilogram."},
        {"Sféra −2,25 dpt, 1 dpt a 5 dpt; roztok 20 mg/ml.",
         "Sféra mínus dvě celé dvacet pět dioptrie, jedna dioptrie a pět dioptrií; roztok dvacet miligramů na "
         "mililitr."},
        // a launch's countdown; a model's "T-34" is no countdown
        {"Za T−10 s do startu, T+30 min po něm; tank T-34.",
         "Za T mínus deset sekund do startu, T plus třicet minut po něm; tank T třicet čtyři."},
        // a count of tablets per hours; a unit's own slash stays
        {"Max. 8 tablet/24 h, 4 tobolky/24 hod. denně; moč 10 mmol/24 h.",
         "Maximálně osm tablet za dvacet čtyři hodin, čtyři tobolky za dvacet čtyři hodin denně; moč deset mmol/24 "
         "h."},
    };
    textnorm_test::check(cases, "cs");
}

// Age ratings and round the clock are fixed words; a rating out of its scale takes "z".
TEST(CsSentences, RatingsAndRoundTheClock) {
    const std::pair<const char *, const char *> cases[] = {
        {"Film přístupný od 15+, hra 18+, otevřeno 24/7.",
         "Film přístupný od patnáct plus, hra osmnáct plus, otevřeno dvacet čtyři sedm."},
        {"Skóre 3:1 a 24 hodin.", "Skóre tři jedna a dvacet čtyři hodin."},
        {"Basketbal skončil 105:98, začíná v 10:30.", "Basketbal skončil sto pět devadesát osm, začíná v deset třicet."},
        {"Sledujte S01E05 a s10e112.", "Sledujte řada jedna, díl pět a řada deset, díl sto dvanáct."},
        {"Sonáta op. 27 č. 2, otevřeno Po–Pá ráno.", "Sonáta opus dvacet sedm číslo dva, otevřeno od pondělí do pátku ráno."},
        // A rating with a decimal out of 5, 10 or 100; other numbers by a solidus stay "lomeno".
        // A small "k" and a capital "M" are scales; "4K" stays a resolution.
        {"Má 10k sledujících, video má 1.2M zhlédnutí, 2M lajků, s 5k fanoušky ve 4K.",
         "Má deset tisíc sledujících, video má jedna celá dva milionu zhlédnutí, dva miliony lajků, s pěti tisíci "
         "fanoušky ve čtyři K."},
        // After a decimal a thousand takes its genitive singular.
        {"Video má 1.5k lajků.", "Video má jedna celá pět tisíce lajků."},
        {"Hodnocení 4.5/5, u nás 7,5/10 a 12/45.",
         "Hodnocení čtyři celé pět z pěti, u nás sedm celých pět z deseti a dvanáct lomeno čtyřicet pět."},
        {"Recenze ★★★★☆, jinde ★☆☆☆☆ a ★★★★★.",
         "Recenze čtyři hvězdičky z pěti, jinde jedna hvězdička z pěti a pět hvězdiček."},
    };
    textnorm_test::check(cases, "cs");
}

// An anniversary and a birthday take the neuter and the plural; a century after a decade
// or a noun of its span takes the genitive; a pope's numeral reads as a king's.
TEST(CsSentences, AnniversariesCenturiesMapsFuelAndPopes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Slavili 50. výročí a jeho 30. narozeniny.", "Slavili padesáté výročí a jeho třicáté narozeniny."},
        {"V 60. letech 20. století a na konci 19. století, 60. léta 20. století.",
         "V šedesátých letech dvacátého století a na konci devatenáctého století, šedesátá léta dvacátého století."},
        {"Spotřeba 5,5 l/100 km, ve městě 7 l/100 km.",
         "Spotřeba pět celých pět litru na sto kilometrů, ve městě sedm litrů na sto kilometrů."},
        {"Sněžka (1603 m n. m.) leží na 50°44′ s. š. 15°44′ v. d. v Krkonoších.",
         "Sněžka (tisíc šest set tři metrů nad mořem) leží na padesát stupňů čtyřicet čtyři minut severní šířky "
         "patnáct stupňů čtyřicet čtyři minut východní délky v Krkonoších."},
        {"Ve 3. stol. př. n. l. a v 1. stol. n. l. tam žili.",
         "Ve třetím století před naším letopočtem a v prvním století našeho letopočtu tam žili."},
        {"Papež Jan Pavel II. přijel, Benedikt XVI. ne.", "Papež Jan Pavel Druhý přijel, Benedikt Šestnáctý ne."},
        {"Začala 2. světová válka a po 2. světové válce mír.", "Začala druhá světová válka a po druhé světové válce mír."},
        {"Stíhačky F-16 a MiG-29, tanky T-72 a puška AK-47.",
         "Stíhačky F šestnáct a MiG dvacet devět, tanky T sedmdesát dva a puška AK čtyřicet sedm."},
    };
    textnorm_test::check(cases, "cs");
}

// A map scale reads one to the number in the dative; after "děleno" a count takes the
// instrumental, after "rovná se" the nominative.
TEST(CsSentences, MapScalesAndSchoolArithmetic) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mapa v měřítku 1:25 000, plán 1:500.",
         "Mapa v měřítku jedna ku dvaceti pěti tisícům, plán jedna ku pěti stům."},
        {"Atlas 1:200 000 a glóbus 1:1 000 000.", "Atlas jedna ku dvěma stům tisícům a glóbus jedna ku milionu."},
        {"Mapa 1:10000, skóre bylo 1:0.", "Mapa jedna ku deseti tisícům, skóre bylo jedna nula."},
        // One digit after the colon is no clock time: a score, or after "poměr" a ratio.
        {"Vyhráli 2:1 a 3:2, ředí se v poměru 2:1, poměr 1:1 a v 8:30 začíná.",
         "Vyhráli dva jedna a tři dva, ředí se v poměru dva ku jedné, poměr jedna ku jedné a v osm třicet začíná."},
        // Two digits past any hour or minute are no clock time either.
        {"Šance 50:50, set 25:30, v 23:59 konec.",
         "Šance padesát padesát, set dvacet pět třicet, v dvacet tři padesát devět konec."},
        {"12 ÷ 4 = 3", "dvanáct děleno čtyřmi rovná se tři"},
        {"Platí 2 + 2 = 4 a přijel se 3 lidmi.", "Platí dva plus dva rovná se čtyři a přijel se třemi lidmi."},
        {"Telefon s 128 GB paměti, sál se 200 lidmi, dopis k 300 lidem.",
         "Telefon s sto dvaceti osmi gigabajty paměti, sál se dvěma sty lidmi, dopis k třem stům lidem."},
        {"Tarif s 1 GB dat, auto s 1 t nákladu a s 1 kg mouky.",
         "Tarif s jedním gigabajtem dat, auto s jednou tunou nákladu a s jedním kilogramem mouky."},
        // The minus sign between numbers is a minus, with or without an equals sign after.
        {"Platí 12 − 4 = 8 a 7 − 2 − 1 dává 4.",
         "Platí dvanáct mínus čtyři rovná se osm a sedm mínus dva mínus jedna dává čtyři."},
        // So is an en dash before an equals sign, no range.
        {"Platí 10 – 3 = 7 a 2,5 – 1,5 = 1.",
         "Platí deset mínus tři rovná se sedm a dvě celé pět mínus jedna celá pět rovná se jedna."},
        {"Platí 10–3=7, 5,5–3=2,5 a v letech 1990–2000.",
         "Platí deset mínus tři rovná se sedm, pět celých pět mínus tři rovná se dvě celé pět a v letech tisíc devět "
         "set devadesát až dva tisíce."},
        // A hyphen or a minus sign glued before an equals sign is a minus too.
        {"Příklad: 10-3=7, 10−3=7 a 2,5-1=1,5.",
         "Příklad: deset mínus tři rovná se sedm, deset mínus tři rovná se sedm a dvě celé pět mínus jedna rovná se "
         "jedna celá pět."},
        // A slash between blanks in an equation divides, its divisor in the instrumental.
        {"Platí 10 / 2 = 5 a 100 / 4 = 25.",
         "Platí deset děleno dvěma rovná se pět a sto děleno čtyřmi rovná se dvacet pět."},
        // a count after the written ku is in the dative
        {"Šance 1 ku 14 milionům, poměr 3 ku 1.", "Šance jedna ku čtrnácti milionům, poměr tři ku jedné."},
    };
    textnorm_test::check(cases, "cs");
}

// A month and a year with a point, as on a label; after a preposition of the genitive the
// month is a genitive, after "v" a locative.
TEST(CsSentences, MonthsAndYearsOnLabels) {
    const std::pair<const char *, const char *> cases[] = {
        {"Minimální trvanlivost do 12.2027, vyrobeno 03.2026.",
         "Minimální trvanlivost do prosince dva tisíce dvacet sedm, vyrobeno březen dva tisíce dvacet šest."},
        {"Platí od 01.2025, schůze 12.10.", "Platí od ledna dva tisíce dvacet pět, schůze dvanáctého října."},
        {"Vyrobeno v 03.2026.", "Vyrobeno v březnu dva tisíce dvacet šest."},
        // a label's month and year with a slash after EXP, its batch code spelled; a fraction stays
        {"EXP 09/2027, LOT A1234B; EXP: 13/2027.",
         "EXP září dva tisíce dvacet sedm, LOT á jedna dva tři čtyři bé; EXP: třináct lomeno dva tisíce dvacet sedm."},
    };
    textnorm_test::check(cases, "cs");
}

// A decimal takes the genitive singular of its unit; doses, laboratory units, prices per
// minute and "p. a.".
TEST(CsSentences, DecimalUnitsDosesAndRates) {
    const std::pair<const char *, const char *> cases[] = {
        {"Frekvence 2,4 GHz, koncentrace 0,1 mol/l, tlak 101,3 kPa a 2,5 °C.",
         "Frekvence dvě celé čtyři gigahertzu, koncentrace nula celých jedna molu na litr, tlak sto jedna celých tři "
         "kilopascalu a dvě celé pět stupně Celsia."},
        {"Užívat 1 tabletu 3× denně, 2 tablety 1× týdně, na 1 noc a 1 den.",
         "Užívat jednu tabletu třikrát denně, dvě tablety jednou týdně, na jednu noc a jeden den."},
        // a count of times glued to x, ×, krát or -krát before a word
        {"Je 2x rychlejší, cvičím 1x týdně a 10× do roka.",
         "Je dvakrát rychlejší, cvičím jednou týdně a desetkrát do roka."},
        {"Je 1,5krát dražší, 1,5-krát těžší a 3-krát delší.",
         "Je jeden a půl krát dražší, jeden a půl krát těžší a třikrát delší."},
        {"Je 1.5x rychlejší a 2,5 x dražší.", "Je jeden a půl krát rychlejší a dva a půl krát dražší."},
        // a count of a medium glued to its times sign counts the medium
        {"Balení 2×CD, album 3xDVD a 1×LP, kód 2×CD2.", "Balení dvě CD, album tři DVD a jedno LP, kód 2×CD2."},
        // and at the end of a clause after a word; an x after a sign or a letter stays a letter
        {"Udělej to 3x. Opakovalo se 5x, pak 2x!", "Udělej to třikrát. Opakovalo se pětkrát, pak dvakrát!"},
        {"Platí 2x + 3 = 7 a 2x.", "Platí dva x plus tři rovná se sedm a dva x."},
        // a minus sign between the terms of a formula, after a letter too; a dash between words stays
        {"Řešte x² + 3x − 4 = 0, pak y = (x + 1) − 2 − x; rozdíl − to je vše.",
         "Řešte x na druhou plus tři x mínus čtyři rovná se nula, pak y rovná se (x plus jedna) mínus dva mínus x; "
         "rozdíl − to je vše."},
        {"Spočítej 3/4 + 1/2 a 1/2 = 0,5.",
         "Spočítej tři čtvrtiny plus jedna polovina a jedna polovina rovná se nula celých pět."},
        {"Pak y = 3x.", "Pak y rovná se tři x."},
        {"Přidejte 50 µl, ping 12 ms, 100 µF, 10 N, 5 J, 1 eV a 1000 IU.",
         "Přidejte padesát mikrolitrů, ping dvanáct milisekund, sto mikrofaradů, deset newtonů, pět joulů, jeden "
         "elektronvolt a tisíc mezinárodních jednotek."},
        {"Kondenzátor 100 nF, tlak 1 atm, ΔH = −286 kJ/mol, deska na 45 ot./min.",
         "Kondenzátor sto nanofaradů, tlak jedna atmosféra, delta H rovná se mínus dvě stě osmdesát šest kilojoulů na "
         "mol, "
         "deska na čtyřicet pět otáček za minutu."},
        {"Uchovávejte při teplotě do 25 °C, od 1 °C do 2 °C, nejvýše 4 g/den.",
         "Uchovávejte při teplotě do dvaceti pěti stupňů Celsia, od jednoho stupně Celsia do dvou stupňů Celsia, "
         "nejvýše čtyři gramy za den."},
        {"Použitelné do 08/2027, za I. čtvrtletí, ve II. pololetí a 2. čtvrtletí.",
         "Použitelné do srpna dva tisíce dvacet sedm, za první čtvrtletí, ve druhém pololetí a druhé čtvrtletí."},
        {"Internet 1 Gbit/s, volání 2 Kč/min, úrok 1,5 % p. a. pro děti 3+ roky.",
         "Internet jeden gigabit za sekundu, volání dvě koruny za minutu, úrok jedna celá pět procenta ročně pro děti "
         "tři plus roky."},
        // a fraction before a unit, which takes its genitive singular
        {"Přidejte 3/4 kg mouky a ¾ l mléka, trubky 1/2\" a 3/4\".",
         "Přidejte tři čtvrtiny kilogramu mouky a tři čtvrtiny litru mléka, trubky půl palce a tři čtvrtiny palce."},
    };
    textnorm_test::check(cases, "cs");
}

TEST(CsSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ředění 1:10, v poměru 1:20.", "Ředění jedna ku deseti, v poměru jedna ku dvaceti."},
        {"Směs 1:1, v poměru 2:1.", "Směs jedna ku jedné, v poměru dva ku jedné."},
        // Without such a word: a clock time, a score.
        {"Sraz v 1:10, vyhráli 2:1.", "Sraz v jedna deset, vyhráli dva jedna."},
    };
    textnorm_test::check(cases, "cs");
}

TEST(CsSentences, CarsLawSeriesAndAgeBounds) {
    const std::pair<const char *, const char *> cases[] = {
        // a seconds mark before a conjunction; before a noun "s" stays the preposition
        {"Z 0 na 100 km/h za 6,5 s a spotřeba 5,6 l/100 km.",
         "Z nula na sto kilometrů za hodinu za šest celých pět sekundy a spotřeba pět celých šest litru na sto "
         "kilometrů."},
        {"Za 6 s nebo 7 s, přišlo 5 s námi.", "Za šest sekund nebo sedm sekund, přišlo pět s námi."},
        {"Tep 150 tepů/min, olej 5W-30, pneu 205/55 R16 91V a sonda letí 11 km/s.",
         "Tep sto padesát tepů za minutu, olej pět W třicet, pneu dvě stě pět lomeno padesát pět R šestnáct devadesát "
         "jedna V a sonda letí jedenáct kilometrů za sekundu."},
        {"Viz §§ 5–7, podle §§ 5 a 6.", "Viz paragrafy pět až sedm, podle paragrafů pět a šest."},
        {"2. řada, 5. díl, ve 2. řadě, 12. sezóna a 2. část.",
         "druhá řada, pátý díl, ve druhé řadě, dvanáctá sezóna a druhá část."},
        {"Byt v 7. patře, 12. patro, 10. místo a 7 míst.",
         "Byt v sedmém patře, dvanácté patro, desáté místo a sedm míst."},
        // without the ordinal's point a count
        {"Máme 2 řada, dal 3 místo 4.", "Máme dva řada, dal tři místo čtyři."},
        {"Lidé 80+, film od 12+ a děti 6+.", "Lidé osmdesát plus, film od dvanáct plus a děti šest plus."},
        {"Sledujících 10 000+, zhlédnutí 1000+.", "Sledujících deset tisíc plus, zhlédnutí tisíc plus."},
        {"Skóre 2+2 a 007+.", "Skóre dva plus dva a 007+."},
        // hours before a rate word; a price keeps its haléře
        {"Pracuje 40 h týdně, 160 h měsíčně a 2 h denně.",
         "Pracuje čtyřicet hodin týdně, sto šedesát hodin měsíčně a dvě hodiny denně."},
        {"Zbylo 40 h a 40 h týdně.", "Zbylo čtyřicet haléřů a čtyřicet hodin týdně."},
        {"Kotel 1,5 bar, pneumatiky 2 bar, filtr do 10 bar.",
         "Kotel jedna celá pět baru, pneumatiky dva bary, filtr do deseti barů."},
        {"Benzín za 1,599 €/l, elektřina 0,189 €/kWh.",
         "Benzín za jedna celá pět set devadesát devět eura za litr, elektřina nula celých sto osmdesát devět eura za "
         "kilowatthodinu."},
        {"Silová elektřina 2,3456 Kč/kWh, plyn 1,2345 Kč za kWh, záloha 2,35 Kč.",
         "Silová elektřina dvě celé tři čtyři pět šest koruny za kilowatthodinu, plyn jedna celá dva tři čtyři pět "
         "koruny za kilowatthodinu, záloha dvě koruny třicet pět haléřů."},
        {"Stojí 1,23456 Kč a 0,00125 Kč za kus.",
         "Stojí jedna celá dva tři čtyři pět šest koruny a nula celých nula nula jedna dva pět koruny za kus."},
        {"Cena 1,23456 $ a 1,234 USD, jinak 1,23 $.",
         "Cena jedna celá dva tři čtyři pět šest dolaru a jedna celá dvě stě třicet čtyři dolaru, jinak jeden dolar "
         "dvacet tři centů."},
        {"Partie skončila ½–½, další 1–0.", "Partie skončila půl na půl, další jedna nula."},
        {"Psovi 0,5 ml/kg a 2 tbl. denně.", "Psovi nula celých pět mililitru na kilogram a dvě tablety denně."},
        {"Čip 203094100012345, dluh 1 000 000 000 000 Kč.",
         "Čip dva nula tři nula devět čtyři jedna nula nula nula jedna dva tři čtyři pět, dluh jeden bilion korun."},
        {"Závěrka 1/250 s a 1/8000s, smíchejte 1/2 s vodou.",
         "Závěrka jedna dvěstěpadesátina sekundy a jedna osmitisícina sekundy, smíchejte jedna polovina s vodou."},
        {"Smíchejte 1/2 s 3 vejci.", "Smíchejte jedna polovina s třemi vejci."},
        {"Známka 3,7/4,0.", "Známka tři celé sedm lomeno čtyři celé nula."},
        {"Dodává Alfa s. r. o. z Brna.", "Dodává Alfa es er o z Brna."},
        {"Věc sp. zn. 30 Cdo 123/2020, podle sp. zn. 5.",
         "Věc spisová značka třicet Cdo sto dvacet tři lomeno dva tisíce dvacet, podle spisové značky pět."},
        // a court's register letter before the file over its year is no kelvin
        {"Věc sp. zn. 3 K 123/24, teplota 3 K.",
         "Věc spisová značka tři K sto dvacet tři lomeno dvacet čtyři, teplota tři kelviny."},
        // a section's or a figure's number with points is no date
        {"Platí § 4.2. a čl. 3.1., viz obr. 4.2.; sraz 4.2. v 10 h.",
         "Platí paragraf čtyři celé dva a článek tři celé jedna, viz obrázek čtyři celé dva; sraz čtvrtého února v "
         "deset hodin."},
        // a room's number after its word (and its wing) ends the sentence: no date; before more words it may be one
        {"Zkouška je v místnosti H 1.05.", "Zkouška je v místnosti H jedna nula pět."},
        {"Sraz v učebně 1.05. Pak oběd.", "Sraz v učebně jedna nula pět. Pak oběd."},
        {"V sále 1.05. bude zkouška, zkouška je 1.05.",
         "V sále prvního května bude zkouška, zkouška je prvního května."},
    };
    textnorm_test::check(cases, "cs");
}

// A number in e-notation, a trillion in groups, the end of the day, a root, units of
// nanometres and hectares, a race time with its hundredths and a North American number.
TEST(CsSentences, ScienceRecordsAndForeignNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        // kelvins after a blank; a screen, a run and thousands of money stay
        {"Při 300 K je vzorek stabilní, při teplotě 4,2 K a kolem 77 K.",
         "Při třech stech kelvinech je vzorek stabilní, při teplotě čtyři celé dva kelvinu a kolem sedmdesáti sedmi "
         "kelvinů."},
        {"Monitor 4K a běh na 10K, plat 50 K Kč.", "Monitor čtyři K a běh na deset K, plat padesát K Kč."},
        {"Hodnota je 1e-3 a Avogadrova konstanta 6,02e23.",
         "Hodnota je jedna krát deset na minus třetí a Avogadrova konstanta šest celých nula dva krát deset na "
         "dvacátou třetí."},
        {"Galaxie má 1 000 000 000 000 hvězd, Země 1 000 000 000 let.",
         "Galaxie má jeden bilion hvězd, Země jedna miliarda let."},
        {"Obchod zavírá ve 24:00.", "Obchod zavírá ve dvacet čtyři nula nula."},
        {"Platí √2 ≈ 1,41 a √25 = 5.",
         "Platí odmocnina ze dvou přibližně jedna celá čtyřicet jedna a odmocnina ze dvaceti pěti rovná se pět."},
        {"Vlnová délka 500 nm, pozemek 5 ha, 2 ha a 1 ha.",
         "Vlnová délka pět set nanometrů, pozemek pět hektarů, dva hektary a jeden hektar."},
        {"Vítězný čas: 1:23,45, druhá 0:58,3.",
         "Vítězný čas: jedna minuta a dvacet tři celých čtyřicet pět sekundy, druhá padesát osm celých tři sekundy."},
        // After "za", "pod" or "na" the time is in the accusative, after "s časem" in the nominative.
        {"Trať zaběhl za 1:23,45, loni za 0:01,5.",
         "Trať zaběhl za jednu minutu a dvacet tři celých čtyřicet pět sekundy, loni za jednu celou pět sekundy."},
        {"Za 2:01,5 doběhl druhý.", "Za dvě minuty a jednu celou pět sekundy doběhl druhý."},
        {"Zaběhl to pod 1:23,45, zlepšil se na 1:22,10 a vyhrál s časem 1:21,5.",
         "Zaběhl to pod jednu minutu a dvacet tři celých čtyřicet pět sekundy, zlepšil se na jednu minutu a dvacet "
         "dva celých deset sekundy a vyhrál s časem jedna minuta a dvacet jedna celých pět sekundy."},
        {"Pod 2:01,5 se nedostal.", "Pod dvě minuty a jednu celou pět sekundy se nedostal."},
        // Hours, minutes and seconds after "čase" or "za" are a race's duration, a clock time stays.
        {"Vyhrál v čase 2:08:15, druhý za 2:10:01. Čas 1:22:03.",
         "Vyhrál v čase dvě hodiny osm minut patnáct sekund, druhý za dvě hodiny deset minut jednu sekundu. Čas jedna "
         "hodina dvacet dvě minuty tři sekundy."},
        {"Startovní číslo 1234, čas 1:02:03,4, druhý za 1:00:00,5.",
         "Startovní číslo tisíc dvě stě třicet čtyři, čas jedna hodina dvě minuty tři celé čtyři sekundy, druhý za "
         "jednu hodinu nula celých pět sekundy."},
        {"Ultramaraton v čase 12:03:04,5, druhý za 1:02:03,45.",
         "Ultramaraton v čase dvanáct hodin tři minuty čtyři celé pět sekundy, druhý za jednu hodinu dvě minuty tři "
         "celé čtyřicet pět sekundy."},
        {"Je 14:30:15, sejdeme se za 10:30.", "Je čtrnáct třicet patnáct, sejdeme se za deset třicet."},
        {"V USA volejte (555) 123-4567.", "V USA volejte pět pět pět jedna dva tři čtyři pět šest sedm."},
        // A gap with its plus; the noun agrees with the last word of the count.
        {"Druhý se ztrátou +0:42, třetí (+1:23).",
         "Druhý se ztrátou plus čtyřicet dvě sekundy, třetí (plus jedna minuta dvacet tři sekundy)."},
        {"Clona f/2.8, třída 5.B a do třídy 9.A.", "Clona f dvě celé osm, třída pět bé a do třídy devět á."},
        // a lap time with thousandths or a decimal point reads its minutes and seconds; a version stays
        {"Čas kola 1:32.456, nejrychlejší 1:32,456 a 0:58.3; verze 1.32.456.",
         "Čas kola jedna minuta třicet dva celých čtyři sta padesát šest sekundy, nejrychlejší jedna minuta třicet dva "
         "celých čtyři sta padesát šest sekundy a padesát osm celých tři sekundy; verze jedna tečka třicet dva tečka "
         "čtyři sta padesát šest."},
    };
    textnorm_test::check(cases, "cs");
}

// Sentences of newspapers, recipes, timetables, sports reports, forecasts, price lists and
// official letters, their numbers in the cases their sentences ask for.
TEST(CsSentences, NewspaperShopAndOfficeTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Vlak R 671 odjíždí v 7:45 z 2. nástupiště.",
         "Vlak R šest set sedmdesát jedna odjíždí v sedm čtyřicet pět z druhého nástupiště."},
        {"Cena: 1 290 Kč, po slevě 990 Kč.",
         "Cena: tisíc dvě stě devadesát korun, po slevě devět set devadesát korun."},
        {"Zítra bude 5 až 8 °C, v noci −3 °C.", "Zítra bude pět až osm stupňů Celsia, v noci mínus tři stupně Celsia."},
        {"Přidejte 250 g mouky a 2 lžíce cukru.", "Přidejte dvě stě padesát gramů mouky a dvě lžíce cukru."},
        {"Úřad sídlí v ulici Národní 12, tel. 224 123 456.",
         "Úřad sídlí v ulici Národní dvanáct, telefon dva dva čtyři jedna dva tři čtyři pět šest."},
        {"Ve 20. století žilo v Brně asi 300 tisíc lidí.", "Ve dvacátém století žilo v Brně asi tři sta tisíc lidí."},
        {"Zákon č. 89/2012 Sb. platí od 1. ledna 2014.",
         "Zákon číslo osmdesát devět lomeno dva tisíce dvanáct Sbírky platí od prvního ledna dva tisíce "
         "čtrnáct."},
        {"Dluh činí 1,5 mil. Kč, tržby 2,5 mld. Kč.",
         "Dluh činí jedna celá pět milionu korun, tržby dvě celé pět miliardy korun."},
        {"V letech 1990–2000 rostla výroba o 5–10 %.",
         "V letech tisíc devět set devadesát až dva tisíce rostla výroba o pět až deset procent."},
        {"Otevřeno Po–Pá 8–17 h.", "Otevřeno od pondělí do pátku osm až sedmnáct hodin."},
        {"Lekce Po/St/Pá 18:30–19:45 a Út/Čt ráno, ne Po/Stp.",
         "Lekce pondělí, středa, pátek osmnáct třicet až devatenáct čtyřicet pět a úterý, čtvrtek ráno, ne Po/Stp."},
        {"Tým vyhrál 2:0 a postoupil do 3. kola.", "Tým vyhrál dva nula a postoupil do třetího kola."},
        {"Lék užívejte 3× denně po 500 mg.", "Lék užívejte třikrát denně po pět set miligramů."},
        {"Letadlo přistálo se 45minutovým zpožděním.", "Letadlo přistálo se pětačtyřicetiminutovým zpožděním."},
        {"Sleva 20 % na vše do 31. 8.", "Sleva dvacet procent na vše do třicátého prvního srpna."},
        {"Z 25 žáků prospělo 20.", "Z dvaceti pěti žáků prospělo dvacet."},
        {"Cena: 1 299 Kč vč. DPH.", "Cena: tisíc dvě stě devadesát devět korun včetně DPH."},
        {"Zítra bude polojasno, 12 až 16 °C, vítr 5 m/s.",
         "Zítra bude polojasno, dvanáct až šestnáct stupňů Celsia, vítr pět metrů za sekundu."},
        {"Slavia porazila Plzeň 3:1 a vede tabulku o 4 body.",
         "Slavia porazila Plzeň tři jedna a vede tabulku o čtyři body."},
        {"Nájem činí 15 500 Kč měsíčně, kauce 2 nájmy.",
         "Nájem činí patnáct tisíc pět set korun měsíčně, kauce dva nájmy."},
        {"Schůze se koná 12. 3. 2025 od 17 hodin.",
         "Schůze se koná dvanáctého března dva tisíce dvacet pět od sedmnácti hodin."},
        {"Obec má 2 345 obyvatel a leží 420 m n. m.",
         "Obec má dva tisíce tři sta čtyřicet pět obyvatel a leží čtyři sta dvacet metrů nad mořem."},
        {"Pan Novák slaví 60. narozeniny.", "Pan Novák slaví šedesáté narozeniny."},
        {"Přijďte nejpozději do 8:30.", "Přijďte nejpozději do osmi třiceti."},
        {"Karel IV. založil univerzitu r. 1348.", "Karel Čtvrtý založil univerzitu roku tisíc tři sta čtyřicet osm."},
        {"Narodil se r. 1856, oženil se r. 1880.",
         "Narodil se roku tisíc osm set padesát šest, oženil se roku tisíc osm set osmdesát."},
        {"Zaplatíte max. 500 Kč, sleva platí do 31. 12.",
         "Zaplatíte maximálně pět set korun, sleva platí do třicátého prvního prosince."},
        {"Vlak Ex 145 přijede v 15:32 na 3. kolej.",
         "Vlak Ex sto čtyřicet pět přijede v patnáct třicet dva na třetí kolej."},
        // a serial number digit by digit, its hyphens a pause; a count of days stays a range
        {"Výrobní číslo SN 4587-22, sériové číslo: 12345678; trvá 4587-22 dní.",
         "Výrobní číslo SN čtyři pět osm sedm, dva dva, sériové číslo: jedna dva tři čtyři pět šest sedm osm; trvá "
         "čtyři tisíce pět set osmdesát sedm až dvacet dva dní."},
        // a pet's microchip reads group by group; a grouped amount stays one number
        {"Čip 985 112 003 456 789, mikročip: 985 112 003 456 790; cena 1 234 567 Kč.",
         "Čip devět set osmdesát pět, sto dvanáct, nula nula tři, čtyři sta padesát šest, sedm set osmdesát devět, "
         "mikročip: devět set osmdesát pět, sto dvanáct, nula nula tři, čtyři sta padesát šest, sedm set devadesát; "
         "cena jeden milion dvě stě třicet čtyři tisíc pět set šedesát sedm korun."},
    };
    textnorm_test::check(cases, "cs");
}

TEST(CsSentences, TimetablesRecipesAndReports) {
    const std::pair<const char *, const char *> cases[] = {
        {"Vlak do Brna odjíždí v 7:45 z 3. nástupiště.",
         "Vlak do Brna odjíždí v sedm čtyřicet pět z třetího nástupiště."},
        {"Sparta porazila Slavii 2:1 gólem v 89. minutě.",
         "Sparta porazila Slavii dva jedna gólem v osmdesáté deváté minutě."},
        // a minute's mark by a match's word; a quote and a height keep theirs
        {"Sparta vyrovnala gólem v 90' a v 45+2′, Novák střílel gól 23'.",
         "Sparta vyrovnala gólem v devadesáté minutě a v čtyřicet pět plus dva, Novák střílel gól dvacátá třetí "
         "minuta."},
        // added time drops its mark away from a match's word too
        {"Branky: Hložek 23', Schick 45+2'; 90+4′ Kuchta.",
         "Branky: Hložek dvacátá třetí minuta, Schick čtyřicet pět plus dva; devadesát plus čtyři Kuchta."},
        {"Zápas 'Derby 90' skončil.", "Zápas 'Derby devadesát' skončil."},
        // a film's runtime with a minute's mark reads its minutes
        {"Film trvá 135', stopáž seriálu 48′.", "Film trvá sto třicet pět minut, stopáž seriálu čtyřicet osm minut."},
        {"Cena: 29,90 Kč/kg, akce platí do 31. 3.",
         "Cena: dvacet devět korun devadesát haléřů za kilogram, akce platí do třicátého prvního března."},
        {"Zítra bude v Praze 12 až 15 °C, v noci kolem 3 °C.",
         "Zítra bude v Praze dvanáct až patnáct stupňů Celsia, v noci kolem tří stupňů Celsia."},
        {"Užívejte 2krát denně 1 tabletu po jídle.", "Užívejte dvakrát denně jednu tabletu po jídle."},
        {"Úřední hodiny: Po–Pá 8:00–16:30.", "Úřední hodiny: od pondělí do pátku osm až šestnáct třicet."},
        {"Kontakt: tel. 224 123 456, Vodičkova 15, 110 00 Praha 1.",
         "Kontakt: telefon dva dva čtyři jedna dva tři čtyři pět šest, Vodičkova patnáct, sto deset nula nula Praha "
         "jedna."},
        {"Narodil se v roce 1952 a zemřel 3. 5. 2020.",
         "Narodil se v roce tisíc devět set padesát dva a zemřel třetího května dva tisíce dvacet."},
        {"Byt má 75 m² a stojí 6 500 000 Kč.",
         "Byt má sedmdesát pět metrů čtverečních a stojí šest milionů pět set tisíc korun."},
        {"Podle § 5 odst. 2 zákona č. 89/2012 Sb.",
         "Podle paragrafu pět odstavec dva zákona číslo osmdesát devět lomeno dva tisíce dvanáct Sbírky."},
        {"Hodina trvá 45 min., přestávka 10 min.", "Hodina trvá čtyřicet pět minut, přestávka deset minut."},
        {"Smlouva platí od 1. ledna 2025 do 31. prosince 2027.",
         "Smlouva platí od prvního ledna dva tisíce dvacet pět do třicátého prvního prosince dva tisíce dvacet sedm."},
        {"Schůze se koná ve středu 12. 3. od 17 h.", "Schůze se koná ve středu dvanáctého března od sedmnácti hodin."},
        {"Maraton vyhrál Keňan v čase 2:05:42.",
         "Maraton vyhrál Keňan v čase dvě hodiny pět minut čtyřicet dvě sekundy."},
        {"Lék užívejte 3× denně po 1 tabletě, po 1 roce léčbu ukončete.",
         "Lék užívejte třikrát denně po jedné tabletě, po jednom roce léčbu ukončete."},
        // after "v", "na" and "o" one before a plainly locative noun; "na 1 lžíci" may be the accusative
        {"Užívejte v 1 tabletě denně, v 1 případě z 10, o 1 tabletě, na 1 lžíci.",
         "Užívejte v jedné tabletě denně, v jednom případě z deseti, o jedné tabletě, na jednu lžíci."},
        {"Vstupné: dospělí 150 Kč, děti do 6 let zdarma.",
         "Vstupné: dospělí sto padesát korun, děti do šesti let zdarma."},
        {"Sraz je v sobotu v 9 h u nádraží.", "Sraz je v sobotu v devět hodin u nádraží."},
        {"Tramvaj č. 22 jezdí každých 8 minut.", "Tramvaj číslo dvacet dva jezdí každých osm minut."},
        {"Ve 3. třídě je 25 žáků.", "Ve třetí třídě je dvacet pět žáků."},
        {"Rychlost 340 km/h v 2. sektoru, ztráta do 3. sektoru.",
         "Rychlost tři sta čtyřicet kilometrů za hodinu v druhém sektoru, ztráta do třetího sektoru."},
        {"Vlak odjíždí v 7:45 z 3. nástupiště, do Brna přijede v 10:20.",
         "Vlak odjíždí v sedm čtyřicet pět z třetího nástupiště, do Brna přijede v deset dvacet."},
        {"Teploty klesnou na -5 °C, přes den max. 3 °C.",
         "Teploty klesnou na mínus pět stupňů Celsia, přes den maximálně tři stupně Celsia."},
        {"Kurz eura je 25,20 Kč, dolar stojí 23,15 Kč.",
         "Kurz eura je dvacet pět korun dvacet haléřů, dolar stojí dvacet tři korun patnáct haléřů."},
        {"Sparta porazila Slavii 2:1 v 89. minutě.", "Sparta porazila Slavii dva jedna v osmdesáté deváté minutě."},
        // won, drawn and lost; a score and a date stay as they read
        {"Bilance 12-3-4, skóre 3-2.", "Bilance dvanáct, tři, čtyři, skóre tři dva."},
        {"Hnojivo NPK 12-6-18, dávka 2-3.", "Hnojivo NPK dvanáct, šest, osmnáct, dávka dva až tři."},
        {"Hráč měl K/D/A 12/3/7, v dalším zápase KDA: 5/10/2.",
         "Hráč měl KDA dvanáct, tři, sedm, v dalším zápase KDA: pět, deset, dva."},
        {"Turnaj 1v1 a 5v5, verze v1.", "Turnaj jeden na jednoho a pět na pět, verze v jedna."},
        {"Sonáta C♯ moll, 2. věta v B♭ dur, 3. skladba v E♭ dur a F# moll.",
         "Sonáta cis moll, druhá věta v b dur, třetí skladba v es dur a fis moll."},
        {"Hustota 2–4 obyvatelé na km², výnos 3 t na ha, nehoda na km 12.",
         "Hustota dva až čtyři obyvatelé na kilometr čtvereční, výnos tři tuny na hektar, nehoda na km dvanáct."},
        {"Hustota 136 obyv./km² a 50 ob./km², obyv./km² samo.",
         "Hustota sto třicet šest obyvatel na kilometr čtvereční a padesát obyvatel na kilometr čtvereční, obyv./km² "
         "samo."},
        {"Úřad je otevřen po–pá 8:00–16:00.", "Úřad je otevřen od pondělí do pátku osm až šestnáct hodin."},
        {"Sleva 15 % platí od 10. do 20. června.", "Sleva patnáct procent platí od desátého do dvacátého června."},
        {"Sýr eidam 189,90 Kč/kg, máslo 250 g za 54,90 Kč.",
         "Sýr eidam sto osmdesát devět korun devadesát haléřů za kilogram, máslo dvě stě padesát gramů za padesát "
         "čtyři korun devadesát haléřů."},
        {"Narodil se 3. 5. 1921 v Praze.", "Narodil se třetího května tisíc devět set dvacet jedna v Praze."},
        {"V 19. století mělo město 25 tis. obyvatel.", "V devatenáctém století mělo město dvacet pět tisíc obyvatel."},
        {"Volejte na tel. 224 123 456 do 18 h.",
         "Volejte na telefon dva dva čtyři jedna dva tři čtyři pět šest do osmnácti hodin."},
        {"Přidejte 2 lžíce cukru a 250 ml mléka.", "Přidejte dvě lžíce cukru a dvě stě padesát mililitrů mléka."},
        {"Přidejte 1 ČL soli a 1 kg mouky, nalijte 1 PL oleje.",
         "Přidejte jednu čajovou lžičku soli a jeden kilogram mouky, nalijte jednu polévkovou lžíci oleje."},
        {"Přidejte 1 hrnek mléka, 1 stroužek česneku a 1 vejce.",
         "Přidejte jeden hrnek mléka, jeden stroužek česneku a jedno vejce."},
        {"Inflace dosáhla 3,7 % meziročně.", "Inflace dosáhla tří celých sedmi procenta meziročně."},
        {"Schůze se koná 12. 3. 2025 v 9:30.",
         "Schůze se koná dvanáctého března dva tisíce dvacet pět v devět třicet."},
        {"Byt má 54 m² a stojí 6,5 mil. Kč.",
         "Byt má padesát čtyři metrů čtverečních a stojí šest celých pět milionu korun."},
        {"Podle § 23 odst. 1 zákona č. 89/2012 Sb.",
         "Podle paragrafu dvacet tři odstavec jedna zákona číslo osmdesát devět lomeno dva tisíce dvanáct Sbírky."},
        {"Vítr do 60 km/h, srážky do 10 mm.", "Vítr do šedesáti kilometrů za hodinu, srážky do deseti milimetrů."},
        {"Bydlím v ul. Na Příkopě 12, PSČ 110 00.", "Bydlím v ulici Na Příkopě dvanáct, PSČ sto deset nula nula."},
        {"Zápas skončil 3:0 pro domácí, přišlo 15 tis. diváků.",
         "Zápas skončil tři nula pro domácí, přišlo patnáct tisíc diváků."},
        {"Pokoj pro 2 os. za 1 500 Kč/noc.", "Pokoj pro dvě osoby za tisíc pět set korun za noc."},
        {"Zavazadlo do 1 kg, bez 1 os., od 1 km do 5 km.",
         "Zavazadlo do jednoho kilogramu, bez jedné osoby, od jednoho kilometru do pěti kilometrů."},
        {"Lístek do 1 Kč, sleva do 1 € a do 1 CHF.",
         "Lístek do jedné koruny, sleva do jednoho eura a do jednoho švýcarského franku."},
        {"Pauza pro 1 min., parkování na 1 h za 1 Kč, přes 1 h.",
         "Pauza pro jednu minutu, parkování na jednu hodinu za jednu korunu, přes jednu hodinu."},
        // A verb of duration, price, weight or having takes the accusative; "kolik stojí" asks for the subject.
        {"Trvá to 1 min., zabralo to asi 1 h, stojí 1 Kč a váží 1 t.",
         "Trvá to jednu minutu, zabralo to asi jednu hodinu, stojí jednu korunu a váží jednu tunu."},
        {"Baterie má 1 mAh, měla jen 1 kWh.", "Baterie má jednu miliampérhodinu, měla jen jednu kilowatthodinu."},
        {"Fotoaparát 50 MP, přední 12 MP a 1 MP.",
         "Fotoaparát padesát megapixelů, přední dvanáct megapixelů a jeden megapixel."},
        {"Cena je 5 Kč na 1 kWh, za 1 kcal.", "Cena je pět korun na jednu kilowatthodinu, za jednu kilokalorii."},
        {"Kolik stojí 1 kWh?", "Kolik stojí jedna kilowatthodina?"},
        {"Vlak odjíždí v 7:45 z 2. nástupiště.", "Vlak odjíždí v sedm čtyřicet pět z druhého nástupiště."},
        // A station takes the case of its town.
        {"Vlak Ex 143 odjíždí z Prahy hl. n. v 6:52, sraz v Praze hl. n., cíl Brno hl. n.",
         "Vlak Ex sto čtyřicet tři odjíždí z Prahy hlavního nádraží v šest padesát dva, sraz v Praze hlavním nádraží, "
         "cíl Brno hlavní nádraží."},
        {"Přijede do Prahy hl. n. Pak jede dál.", "Přijede do Prahy hlavního nádraží. Pak jede dál."},
        {"Vstupné 150 Kč, děti do 15 let zdarma.", "Vstupné sto padesát korun, děti do patnácti let zdarma."},
        {"Sparta vyhrála 3:1, druhý gól padl ve 67. minutě.",
         "Sparta vyhrála tři jedna, druhý gól padl ve šedesáté sedmé minutě."},
        {"Přidejte 200 g mouky a 2 vejce.", "Přidejte dvě stě gramů mouky a dvě vejce."},
        {"Schůze se koná 12. 3. 2025 od 17 h.",
         "Schůze se koná dvanáctého března dva tisíce dvacet pět od sedmnácti hodin."},
        {"Cena vzrostla o 2,5 % na 1 250 Kč.", "Cena vzrostla o dvě celé pět procenta na tisíc dvě stě padesát korun."},
        {"V roce 2024 žilo v Brně 400 tis. obyvatel.",
         "V roce dva tisíce dvacet čtyři žilo v Brně čtyři sta tisíc obyvatel."},
        {"Ve 20. století žilo v Praze přes 1 milion lidí, dnes 1 milion 300 tisíc.",
         "Ve dvacátém století žilo v Praze přes jeden milion lidí, dnes jeden milion tři sta tisíc."},
        {"V Praze dne 15. 3. 2024, č. j. 123/2024.",
         "V Praze dne patnáctého března dva tisíce dvacet čtyři, číslo jednací sto dvacet tři lomeno dva tisíce dvacet "
         "čtyři."},
        {"Čj. MV-123/2024, dopis čj. KRPA-4521/2023.",
         "číslo jednací MV sto dvacet tři lomeno dva tisíce dvacet čtyři, dopis číslo jednací KRPA čtyři tisíce pět "
         "set "
         "dvacet jedna lomeno dva tisíce dvacet tři."},
        // Degrees and hundreds after a preposition of the locative.
        {"Pečte při 180 °C 45–50 minut, pak při 25 °C a při 1 °C.",
         "Pečte při sto osmdesáti stupních Celsia čtyřicet pět až padesát minut, pak při dvaceti pěti stupních Celsia "
         "a při jednom stupni Celsia."},
        {"Ve 150 případech, po 250 letech.", "Ve sto padesáti případech, po dvou stech padesáti letech."},
        {"Zítra bude 12 až 15 °C, v noci kolem -3 °C, na horách od -2 °C do −1 °C.",
         "Zítra bude dvanáct až patnáct stupňů Celsia, v noci kolem mínus tří stupňů Celsia, na horách od mínus dvou "
         "stupňů Celsia do mínus jednoho stupně Celsia."},
        {"Teploty od -1 do 5 °C, jinde od -2,5 do 3 °C.",
         "Teploty od mínus jednoho do pěti stupňů Celsia, jinde od mínus dvou celých pěti do tří stupňů Celsia."},
        {"Jízdenka stojí 249 Kč, se slevou 62 Kč.",
         "Jízdenka stojí dvě stě čtyřicet devět korun, se slevou šedesát dva korun."},
        {"Smažte 250 g cibule na 2 lžících oleje asi 10 minut.",
         "Smažte dvě stě padesát gramů cibule na dvou lžících oleje asi deset minut."},
        {"Slavia porazila Plzeň 2:1, rozhodl gól v 88. minutě.",
         "Slavia porazila Plzeň dva jedna, rozhodl gól v osmdesáté osmé minutě."},
        {"Góly v 15. a 78. min., do 20. min. nic, 3. min. byla nudná.",
         "Góly v patnácté a sedmdesáté osmé minutě, do dvacáté minuty nic, třetí minuta byla nudná."},
        {"Úvazek 37,5 h týdně, do 2,5 h denně; pacienti nad 65 let 1/2 tablety.",
         "Úvazek třicet sedm celých pět hodiny týdně, do dvou celých pěti hodiny denně; pacienti nad šedesát pět let "
         "půl tablety."},
        {"Let č. OK 650 odlétá v 10:15.", "Let číslo OK šest set padesát odlétá v deset patnáct."},
        // A seat's letter is no ampere; a current stays.
        {"Sedadlo 27A, místo 14C, pojistka 16A.", "Sedadlo dvacet sedm A, místo čtrnáct C, pojistka šestnáct ampérů."},
        {"Jeďte autobusem 12A nebo linkou 5, linka 12A jede, jistič 16A.",
         "Jeďte autobusem dvanáct A nebo linkou pět, linka dvanáct A jede, jistič šestnáct ampérů."},
        {"Cena 1 kg je 30 Kč, cena 5 kg 130 Kč.",
         "Cena jednoho kilogramu je třicet korun, cena pěti kilogramů sto třicet korun."},
        {"Mzda: 35 000 – 45 000 Kč hrubého, brigáda 180 Kč/hod.",
         "Mzda: třicet pět tisíc až čtyřicet pět tisíc korun hrubého, brigáda sto osmdesát korun za hodinu."},
        {"Cena za m²: 73 200 Kč, pokoj 1 200 Kč/den.",
         "Cena za metr čtvereční: sedmdesát tři tisíc dvě stě korun, pokoj tisíc dvě stě korun za den."},
        {"Nezaměstnanost klesla na 3,8 %, inflace činila 2,5 %.",
         "Nezaměstnanost klesla na tři celé osm procenta, inflace činila dvě celé pět procenta."},
        {"Akce platí od 1. do 30. června 2024.", "Akce platí od prvního do třicátého června dva tisíce dvacet čtyři."},
        {"Máslo 250 g za 54,90 Kč, mléko 1 l za 24,90 Kč.",
         "Máslo dvě stě padesát gramů za padesát čtyři korun devadesát haléřů, mléko jeden litr za dvacet čtyři korun "
         "devadesát haléřů."},
        {"Pojistné činí 1 250 Kč měsíčně, splatné do 15. dne v měsíci.",
         "Pojistné činí tisíc dvě stě padesát korun měsíčně, splatné do patnáctého dne v měsíci."},
        {"Schůzka se koná ve středu 5. 6. v 17 hodin.", "Schůzka se koná ve středu pátého června v sedmnáct hodin."},
        {"Zítra bude polojasno, teploty od -2 do 5 °C, vítr 3–6 m/s.",
         "Zítra bude polojasno, teploty od mínus dvou do pěti stupňů Celsia, vítr tři až šest metrů za sekundu."},
        {"Předehřejte troubu na 180 °C a pečte 35–40 minut.",
         "Předehřejte troubu na sto osmdesát stupňů Celsia a pečte třicet pět až čtyřicet minut."},
        {"Přidejte 2 lžíce cukru, 250 ml mléka a 1/2 lžičky soli.",
         "Přidejte dvě lžíce cukru, dvě stě padesát mililitrů mléka a půl lžičky soli."},
        {"Vážený pane, dne 3. 4. 2024 jsme obdrželi Vaši žádost č. 45/2024.",
         "Vážený pane, dne třetího dubna dva tisíce dvacet čtyři jsme obdrželi Vaši žádost číslo čtyřicet pět lomeno "
         "dva tisíce dvacet čtyři."},
        {"V neděli bude až 28 °C, v noci kolem 12 °C.",
         "V neděli bude až dvacet osm stupňů Celsia, v noci kolem dvanácti stupňů Celsia."},
        {"Benzín Natural 95 stojí 38,90 Kč/l, kurz eura je 25,30 Kč.",
         "Benzín Natural devadesát pět stojí třicet osm korun devadesát haléřů za litr, kurz eura je dvacet pět korun "
         "třicet haléřů."},
        {"Otevřeno Po–Pá 8:00–17:00, So 9:00–12:00.",
         "Otevřeno od pondělí do pátku osm až sedmnáct hodin, sobota devět až dvanáct hodin."},
        {"Auto r. v. 2016, najeto 98 tis. km, pozemek 5 tis. m², dluh 1,5 mil. Kč.",
         "Auto rok výroby dva tisíce šestnáct, najeto devadesát osm tisíc kilometrů, pozemek pět tisíc metrů "
         "čtverečních, dluh jedna celá pět milionu korun."},
        {"Na těsto 2 PL mouky a 5 PL oleje, 2 ČL soli.",
         "Na těsto dvě polévkové lžíce mouky a pět polévkových lžic oleje, dvě čajové lžičky soli."},
        {"Hemoglobin 145 g/l, 14,5 g/dl, glukóza 90 mg/dl.",
         "Hemoglobin sto čtyřicet pět gramů na litr, čtrnáct celých pět gramu na decilitr, glukóza devadesát "
         "miligramů na decilitr."},
        {"Monitor 27\" a displej 6,1\", řekl \"mám 5\" a odešel.",
         "Monitor dvacet sedm palců a displej šest celých jedna palce, řekl \"mám pět\" a odešel."},
        {"Výroba 6200 kWh/rok, 3 kWh/rok.",
         "Výroba šest tisíc dvě stě kilowatthodin za rok, tři kilowatthodiny za rok."},
        {"Úvazek 40 h/týden, 2 h/týdně; hladina stoupá o 3,3 mm/rok, 1 mm/rok.",
         "Úvazek čtyřicet hodin týdně, dvě hodiny týdně; hladina stoupá o tři celé tři milimetru za rok, jeden "
         "milimetr "
         "za rok."},
        {"Porce obsahuje 1046 kJ/250 kcal. Rozdíl byl významný (p<0,05; n=250).",
         "Porce obsahuje tisíc čtyřicet šest kilojoulů / dvě stě padesát kilokalorií. Rozdíl byl významný (p méně "
         "než nula celých nula pět; n rovná se dvě stě padesát)."},
        {"Výsledek t(58) = 2,1 a χ²(2) = 8,34; R² = 0,64.",
         "Výsledek t padesát osm rovná se dvě celé jedna a chí kvadrát dva rovná se osm celých třicet čtyři; R kvadrát "
         "rovná se nula celých šedesát čtyři."},
        {"Průměr 3,4 (SD = 1,2).", "Průměr tři celé čtyři (SD rovná se jedna celá dva)."},
        {"Stránka index.php?id=5&p=2 se načetla.", "Stránka index.php?id=5&p=2 se načetla."},
        {"Koncentrace PM2,5 byla 35 µg/m3.",
         "Koncentrace PM dvě celé pět byla třicet pět mikrogramů na metr krychlový."},
        {"Spotřeba 16,8 kWh/100 km, ve městě 21 kWh/100 km.",
         "Spotřeba šestnáct celých osm kilowatthodiny na sto kilometrů, ve městě dvacet jedna kilowatthodin na sto "
         "kilometrů."},
        {"Centrifugujte při 3000 ot./min. Motor má 1 ot/min, lednice má 1 kWh/rok.",
         "Centrifugujte při tři tisíce otáček za minutu. Motor má jednu otáčku za minutu, lednice má jednu "
         "kilowatthodinu za rok."},
        {"Roč. 3, č. 2, 2. vyd., viz roč. 12.", "Ročník tři, číslo dva, druhé vydání, viz ročník dvanáct."},
        {"Po otřesu M6,8 následovaly otřesy M4,5 a M5.",
         "Po otřesu M šest celých osm následovaly otřesy M čtyři celé pět a M pět."},
        {"Odpracováno 160 h, sazba 180 Kč/h × 160 h, drobné 50 h. Fond 120 h.",
         "Odpracováno sto šedesát hodin, sazba sto osmdesát korun za hodinu krát sto šedesát hodin, drobné padesát "
         "haléřů. Fond sto dvacet hodin."},
        {"Roční fond 1 750 h, projekt 12 500 h.",
         "Roční fond tisíc sedm set padesát hodin, projekt dvanáct tisíc pět set hodin."},
        // The pages of a book after its place, publisher and year; elsewhere "s." is seconds.
        {"NOVÁK, J. Dějiny. Praha: Academia, 2010. 245 s. Brno: MU, 2015, 3 s. Podržte 5 s.",
         "NOVÁK, J. Dějiny. Praha: Academia, dva tisíce deset. dvě stě čtyřicet pět stran. Brno: MU, dva tisíce "
         "patnáct, tři strany. Podržte pět sekund."},
        // A chemical's CAS number digit by digit in its groups.
        {"Chlorid sodný (CAS 7647-14-5), ethanol CAS: 64-17-5.",
         "Chlorid sodný (CAS sedm šest čtyři sedm, jedna čtyři, pět), ethanol CAS: šest čtyři, jedna sedm, pět."},
        // a mark out of a top before the word for points, and half a point
        {"Získal 18/20 bodů, v testu 45/50 bodů a 1/2 bodu.",
         "Získal osmnáct z dvaceti bodů, v testu čtyřicet pět z padesáti bodů a jedna polovina bodu."},
        // a flight's number, the codes of a booking and a parcel, a passport's and a customer's number are read sign by
        // sign
        {"Let LH 1234 odlétá v 7:45, číslo pasu 40123456.",
         "Let LH jedna dva tři čtyři odlétá v sedm čtyřicet pět, číslo pasu čtyři nula jedna dva tři čtyři pět šest."},
        {"Číslo zákazníka 1002345678, číslo zásilky DR1234567890Z.",
         "Číslo zákazníka jedna nula nula dva tři čtyři pět šest sedm osm, číslo zásilky dé er jedna dva tři čtyři pět "
         "šest sedm osm devět nula zet."},
        // laboratory values, a billing period, a parcel and an almanac
        {"Leukocyty 7,8 × 10⁹/l (4,0–10,0), CRP < 5 mg/l.",
         "Leukocyty sedm celých osm krát deset na devátou na litr (čtyři celé nula až deset celých nula), CRP méně než "
         "pět miligramů na litr."},
        {"Spotřeba plynu 845 m³ za období 01.10.–31.12.2026.",
         "Spotřeba plynu osm set čtyřicet pět metrů krychlových za období prvního října až třicátého prvního prosince "
         "dva tisíce dvacet šest."},
        {"Rozměry balíku 40 × 30 × 20 cm, PSČ 602 00 Brno.",
         "Rozměry balíku čtyřicet krát třicet krát dvacet centimetrů, PSČ šest set dva nula nula Brno."},
        {"Délka dne 8 h 23 min, úplněk 14. 1. ve 21:15.",
         "Délka dne osm hodin dvacet tři minut, úplněk čtrnáctého ledna ve dvacet jedna patnáct."},
        // a car advert, a forecast, a leaflet, a result and a chronicle
        {"eGFR > 90 ml/min/1,73 m², kreatinin 78 µmol/l.",
         "eGFR více než devadesát mililitrů za minutu na jedna celá sedmdesát tři metru čtverečního, kreatinin "
         "sedmdesát osm mikromolů na litr."},
        {"Byt ve 3/5 patro, 2+kk.", "Byt ve tři z pěti patro, dva plus ká ká."},
        {"Byt 2+kk, patro 3/5, výtah.", "Byt dva plus ká ká, patro tři z pěti, výtah."},
        {"Kód K 7Z9 zadejte do aplikace.", "Kód ká sedm zet devět zadejte do aplikace."},
        {"Šarže: 4K7Z9, použitelné do 05/2028.",
         "Šarže: čtyři ká sedm zet devět, použitelné do května dva tisíce dvacet osm."},
        {"Užívejte 1–0–1 tabletu po jídle.", "Užívejte jedna nula jedna tabletu po jídle."},
        {"Lék se podává i.v. nebo i.m.", "Lék se podává intravenózně nebo intramuskulárně."},
        {"Hradiště vzniklo ca. 1200 př. n. l.", "Hradiště vzniklo cirka tisíc dvě stě před naším letopočtem."},
        {"Jan Novák, nar. 1901, zem. 1978.",
         "Jan Novák, narozen tisíc devět set jedna, zemřel tisíc devět set sedmdesát osm."},
        {"Najeto 120 000 km, první registrace 03/2019.",
         "Najeto sto dvacet tisíc kilometrů, první registrace březen dva tisíce devatenáct."},
        {"Výkon 150 PS (110 kW).", "Výkon sto padesát koní (sto deset kilowattů)."},
        {"Sparta porazila Slavii 2:1 (1:0).", "Sparta porazila Slavii dva jedna (jedna nula)."},
        {"Teploty od −5 do +2 °C, na horách až −12 °C.",
         "Teploty od mínus pěti do plus dva stupně Celsia, na horách až mínus dvanáct stupňů Celsia."},
        {"Karel IV. se narodil 14. 5. 1316 v Praze.",
         "Karel Čtvrtý se narodil čtrnáctého května tisíc tři sta šestnáct v Praze."},
        // an added minute, a track's length, a quarter, a version after its standard, codes, an address and a race
        {"Gól v 90.+3 minutě, penalta ve 45.+2. minutě.",
         "Gól v devadesáté plus třetí minutě, penalta ve čtyřicáté páté plus druhé minutě."},
        {"Skladba trvá 4:35, píseň má délku 3:01.",
         "Skladba trvá čtyři minuty třicet pět sekund, píseň má délku tři minuty jedna sekunda."},
        {"Výsledky za Q3/2026 a výhled na H1/2027.",
         "Výsledky za třetí čtvrtletí dva tisíce dvacet šest a výhled na první pololetí dva tisíce dvacet sedm."},
        {"Podporuje Wi-Fi 6E a Bluetooth 5.3.", "Podporuje Wi-Fi šest E a Bluetooth pět tečka tři."},
        {"Beton třídy C20/25, lehký LC25/28 a C8/10.",
         "Beton třídy C dvacet lomeno dvacet pět, lehký LC dvacet pět lomeno dvacet osm a C osm lomeno deset."},
        {"Akcie ČEZ (ISIN CZ0005112300) posílily o 1,2 %.",
         "Akcie ČEZ (ISIN cé zet nula nula nula pět jedna jedna dva tři nula nula) posílily o jednu celou dvě "
         "procenta."},
        {"Zásilka číslo CZ123456789CZ dorazí zítra.",
         "Zásilka číslo cé zet jedna dva tři čtyři pět šest sedm osm devět cé zet dorazí zítra."},
        {"Router na adrese 192.168.0.1 má verzi v2.14.1.",
         "Router na adrese sto devadesát dva tečka sto šedesát osm tečka nula tečka jedna má verzi dva tečka čtrnáct "
         "tečka jedna."},
        {"Půlmaraton zaběhl za 1:45:30, tempem 5:12 min/km.",
         "Půlmaraton zaběhl za jednu hodinu čtyřicet pět minut třicet sekund, tempem pět minut dvanáct sekund na "
         "kilometr."},
        // a technology's version, a fitness value, codes of an error, an update and a transponder
        {"Kabel USB-C 3.2 Gen 2 je rychlejší.", "Kabel USB-C tři tečka dva Gen dva je rychlejší."},
        {"Můj VO₂max je 52.", "Můj V O dva max je padesát dva."},
        {"Chyba 0x80070005 při instalaci, nainstalujte aktualizaci KB5034441.",
         "Chyba nula iks osm nula nula sedm nula nula nula pět při instalaci, nainstalujte aktualizaci ká bé pět nula "
         "tři čtyři čtyři čtyři jedna."},
        {"Squawk 7700 znamená nouzi.", "Squawk sedm sedm nula nula znamená nouzi."},
        // a dose and a yield per hectare, nautical miles and a device's memory in use
        {"Hnojivo NPK dávkujte 200 kg/ha, výnos byl 65 q/ha.",
         "Hnojivo NPK dávkujte dvě stě kilogramů na hektar, výnos byl šedesát pět metrických centů na hektar."},
        {"Vzdálenost 12 NM, pak ještě 2,5 NM.",
         "Vzdálenost dvanáct námořních mil, pak ještě dvě celé pět námořní míle."},
        {"Vytížení CPU 87 %, RAM 7,8/16 GB.",
         "Vytížení CPU osmdesát sedm procent, RAM sedm celých osm z šestnácti gigabajtů."},
        {"Převod na účet s BIC GIBACZPX, SWIFT: COBADEFFXXX.",
         "Převod na účet s BIC gé í bé á cé zet pé iks, SWIFT: cé ó bé á dé é ef ef iks iks iks."},
        // a graphics card and a game's patch, a recipe, a build, a painting's size and a flight
        {"Hra běží v 60 fps na RTX 4070 Ti, patch 14.3.",
         "Hra běží v šedesát snímků za sekundu na RTX čtyřicet sedmdesát Ti, patch čtrnáct tečka tři."},
        {"Pečte při 180 °C asi 20–25 min.", "Pečte při sto osmdesáti stupních Celsia asi dvacet až dvacet pět minut."},
        {"Beton C25/30, potrubí DN 100, měřítko 1:100.",
         "Beton C dvacet pět lomeno třicet, potrubí DN sto, měřítko jedna ku stu."},
        {"Olej na plátně, 73 × 92 cm.", "Olej na plátně, sedmdesát tři krát devadesát dva centimetrů."},
        {"Let OK 652 do Paříže má zpoždění.", "Let OK šest pět dva do Paříže má zpoždění."},
        // hours a week and a monthly pay, a hotel's stars, a chess game, a page and readings of receipts and photos
        {"Pracovní doba 40 hod./týden.", "Pracovní doba čtyřicet hodin týdně."},
        {"Mzda 40 000 Kč brutto/měs.", "Mzda čtyřicet tisíc korun brutto měsíčně"},
        {"Hotel 5* v centru.", "Pětihvězdičkový hotel v centru."},
        {"Nabízíme 5* hotel a 3* penzion.", "Nabízíme pětihvězdičkový hotel a tříhvězdičkový penzion."},
        {"1. e4 e5 2. Jf3 Jc6 3. Sb5 a6",
         "jedna, e čtyři, e pět; dva, jezdec f tři, jezdec c šest; tři, střelec b pět, a šest"},
        {"4. Sxc6 dxc6 5. 0-0 Dd6", "čtyři, střelec bere c šest, d bere c šest; pět, malá rošáda, dáma d šest"},
        {"12. 0-0-0 Jf6 13. Kb1", "dvanáct, velká rošáda, jezdec f šest; třináct, král b jedna"},
        {"Zápas skončil 0-0.", "Zápas skončil nula nula."},
        {"Petr zahrál 0-0-0 a Eva zvolila O-O.", "Petr zahrál velkou rošádu a Eva zvolila malou rošádu."},
        {"Úloha 3b) na str. 45, č. 7.", "Úloha tři b) na straně čtyřicet pět, číslo sedm."},
        {"DPH 21 % = 40,70 Kč", "DPH dvacet jedna procent rovná se čtyřicet korun sedmdesát haléřů"},
        {"Objektiv 50 mm f/1.8, čas 1/250 s, ISO 3200.",
         "Objektiv padesát milimetrů f jedna celá osm, čas jedna dvěstěpadesátina sekundy, ISO tři tisíce dvě stě."},
        {"√16 = 4", "odmocnina ze šestnácti rovná se čtyři"},
        {"Na str. 12 najdete vzorec.", "Na straně dvanáct najdete vzorec."},
        // a least order and a top speed, no minutes
        {"Doprava 39 Kč, min. objednávka 300 Kč.", "Doprava třicet devět korun, minimální objednávka tři sta korun."},
        {"Tep 16/min., 20-22 ot./min.", "Tep šestnáct za minutu, dvacet až dvacet dva otáček za minutu."},
        {"Skóre 2:1*, pak 89:76. 0-0.", "Skóre dva jedna, pak osmdesát devět sedmdesát šest. nula nula."},
        {"Max. rychlost 50 km/h, čekání 5 min.", "Maximální rychlost padesát kilometrů za hodinu, čekání pět minut."},
        // verses of a chapter, a numbered letter, a function's value and a lap time with its unit
        {"Čteme Mt 5,3–12, Ž 23,1-4 a 1 Kor 13,4–7.",
         "Čteme Mt pět tři až dvanáct, Ž dvacet tři jedna až čtyři a první list Korintským třináct čtyři až sedm."},
        {"Rozmezí 3,9-6,1 mm.", "Rozmezí tři celé devět až šest celých jedna milimetru."},
        {"f(x) = 2x − 1, tedy f(3) je pět.", "f od x rovná se dva x mínus jedna, tedy f od tří je pět."},
        {"Nejrychlejší kolo 1:23,456 min.",
         "Nejrychlejší kolo jedna minuta dvacet tři celých čtyři sta padesát šest sekundy."},
        // a lap out of the race's laps and offsets of hours and minutes
        {"Kolo 45/57, pásmo UTC−03:30 a GMT+5:00.",
         "Kolo čtyřicet pět z padesáti sedmi, pásmo UTC mínus tři hodiny třicet minut a GMT plus pět."},
        // knitted stitches and a hymn's verses counted with dvě
        {"Upleteme 2 oka hladce, 2 oka obrace; zpíváme 2 sloky.",
         "Upleteme dvě oka hladce, dvě oka obrace; zpíváme dvě sloky."},
        // clothing sizes, a diagnosis, shop, ski, coin, aquarium and hi-fi texts
        {"Šaty velikost 36/38 (40/42), dětská vel. 104/110 (116/122).",
         "Šaty velikost třicet šest třicet osm (čtyřicet čtyřicet dva), dětská vel. sto čtyři sto deset (sto šestnáct "
         "sto dvacet dva)."},
        {"Diagnóza J06.9, kontrola za týden.", "Diagnóza jé nula šest tečka devět, kontrola za týden."},
        {"BMI 24,3 kg/m², papír A4 80 g/m².",
         "BMI dvacet čtyři celých tři kilogramu na metr čtvereční, papír A čtyři osmdesát gramů na metr čtvereční."},
        {"Sejdeme se 2. neděli v měsíci, tedy 2. neděle adventní.",
         "Sejdeme se druhou neděli v měsíci, tedy druhá neděle adventní."},
        {"Test dopadl 94/100 bodů, z 100 lidí přišlo 5.",
         "Test dopadl devadesát čtyři ze sta bodů, ze sta lidí přišlo pět."},
        {"Sérum PAO 12M, krém SPF 50+.", "Sérum PAO dvanáct měsíců, krém SPF padesát plus."},
        {"Výška sněhu údolí/hory: 45/180 cm, v provozu 38/42 vleků.",
         "Výška sněhu údolí/hory: čtyřicet pět a sto osmdesát centimetrů, v provozu třicet osm z čtyřiceti dvou "
         "vleků."},
        {"Mince 2 Euro 2002 A a 5 DM 1958 J.",
         "Mince dva Euro dva tisíce dva á a pět DM tisíc devět set padesát osm jé."},
        {"Akvárium 200 l, pH 7,2, GH 8 °dH.",
         "Akvárium dvě stě litrů, pH sedm celých dva, GH osm stupňů německé tvrdosti."},
        {"Zesilovač 2 × 50 W RMS, rozsah 20 Hz – 20 kHz, impedance 8 Ω.",
         "Zesilovač dva krát padesát wattů RMS, rozsah dvacet hertzů – dvacet kilohertzů, impedance osm ohmů."},
        {"Podávejte 2× denně ½ tablety.", "Podávejte dvakrát denně půl tablety."},
        {"Sportka 6 ze 49, jackpot 45 mil. Kč.",
         "Sportka šest ze čtyřiceti devíti, jackpot čtyřicet pět milionů korun."},
        {"FM 94,3 MHz, S01E03.", "FM devadesát čtyři celých tři megahertzu, řada jedna, díl tři."},
        // a parcel's code
        {"Zásilka CZ123456789CZ dorazí zítra.",
         "Zásilka CZ jedna dva tři čtyři pět šest sedm osm devět CZ dorazí zítra."},
        // a negative level agrees with its unit
        {"Útlum −3 dB při 1 kHz, pokles do −3 dB, šum −1 dB.",
         "Útlum mínus tři decibely při jednom kilohertzu, pokles do mínus tří decibelů, šum mínus jeden decibel."},
        // ratios to a number of three digits
        {"Poměr 1:140, ředění 1:250.", "Poměr jedna ku sto čtyřiceti, ředění jedna ku dvěma stům padesáti."},
        // an ounce of gold
        {"Mince 1 oz ryzího zlata 999,9, sada 5 oz.",
         "Mince jedna unce ryzího zlata devět set devadesát devět celých devět, sada pět uncí."},
        // a sample rate and its bit depth
        {"Převodník 96 kHz/24 bit.", "Převodník devadesát šest kilohertzů dvacet čtyři bitů."},
        // a climbing grade and its sign
        {"Cesta má obtížnost UIAA VI−, klíčové místo V+ dle UIAA.",
         "Cesta má obtížnost UIAA šest mínus, klíčové místo pět plus dle UIAA."},
        // two ratings, each with its unit
        {"Zásuvka 230 V/16 A, proudový chránič 40 A/30 mA.",
         "Zásuvka dvě stě třicet voltů, šestnáct ampérů, proudový chránič čtyřicet ampérů, třicet miliampérů."},
        {"Plášť 37-622, trasa 10-20 km.", "Plášť třicet sedm, šest set dvacet dva, trasa deset až dvacet kilometrů."},
        {"Silniční plášť 700×25C, trubka 700x28c.",
         "Silniční plášť sedm set krát dvacet pět C, trubka sedm set krát dvacet osm C."},
        // an appliance's spin and energy class, the air, a sail and a bicycle
        {"Otáčky odstřeďování 1400 ot./min, třída energetické účinnosti A+++.",
         "Otáčky odstřeďování tisíc čtyři sta otáček za minutu, třída energetické účinnosti á plus plus plus."},
        {"Koncentrace PM2,5: 35 µg/m³.", "Koncentrace PM dvě celé pět: třicet pět mikrogramů na metr krychlový."},
        {"Vítr 5 Bft, kurz 270°, rychlost 7 kn, láhev 200 bar.",
         "Vítr pět stupňů Beaufortovy stupnice, kurz dvě stě sedmdesát stupňů, rychlost sedm uzlů, láhev dvě stě "
         "barů."},
        // a crankset's chainrings, no fraction
        {"Kliky 50/34, převodník 53/39/30, kazeta 11–32.",
         "Kliky padesát třicet čtyři, převodník padesát tři třicet devět třicet, kazeta jedenáct až třicet dva."},
        // a closed season from one date to another
        {"Hájení od 1. 3. do 15. 6., lov od 16. 6. do 28. 2.",
         "Hájení od prvního března do patnáctého června, lov od šestnáctého června do dvacátého osmého února."},
        // carats, atmospheres, watt-hours and A-weighted decibels
        {"Diamant 0,25 ct, pouzdro vodotěsné do 10 ATM.",
         "Diamant nula celých dvacet pět karátu, pouzdro vodotěsné do deseti atmosfér."},
        {"Baterie 625 Wh, hlučnost 47 dB(A).",
         "Baterie šest set dvacet pět watthodin, hlučnost čtyřicet sedm decibelů A."},
        // a cartridge's calibre and its makers
        {"Ráže .308 Win. a .300 Win. Mag.", "Ráže tři sta osm Winchester a tři sta Winchester Magnum."},
        // rail power, printing speeds, formulas, bars, freight and picture formats
        {"Zbývající čas 1:25 h, odjezd v 15:30 h.",
         "Zbývající čas jedna hodina dvacet pět minut, odjezd v patnáct třicet hodin."},
        {"Trakční síť 15 kV 16,7 Hz, tryska 60 mm/s.",
         "Trakční síť patnáct kilovoltů šestnáct celých sedm hertzu, tryska šedesát milimetrů za sekundu."},
        {"Avogadrova konstanta je 6,022 · 10²³ mol⁻¹.",
         "Avogadrova konstanta je šest celých nula dva dva krát deset na dvacátou třetí mol na minus první."},
        {"Rozdíl teplot ΔT = 15 K, účinnost η = 0,85, vlnová délka λ = 532 nm.",
         "Rozdíl teplot delta T rovná se patnáct kelvinů, účinnost éta rovná se nula celých osmdesát pět, vlnová délka "
         "lambda rovná se pět set třicet dva nanometrů."},
        {"Síla F = 2,5 kN, hustota ρ = 1000 kg/m³.",
         "Síla F rovná se dvě celé pět kilonewtonu, hustota ró rovná se tisíc kilogramů na metr krychlový."},
        {"Kyslík 4 l/min, jeřáb 25 t/m.", "Kyslík čtyři litry za minutu, jeřáb dvacet pět tunometrů."},
        {"Píseň je ve 4/4 taktu, refrén ve 3/4 taktu.",
         "Píseň je ve čtyřčtvrťovém taktu, refrén ve tříčtvrťovém taktu."},
        {"Náklad zabírá 13,6 LDM, ADR třída 3, UN 1203.",
         "Náklad zabírá třináct celých šest ložného metru, ADR třída tři, UN jedna dva nula tři."},
        {"Formát obrazu 2,39:1, projekce 1.85:1 a 16:9.",
         "Formát obrazu dvě celé třicet devět ku jedné, projekce jedna celá osmdesát pět ku jedné a šestnáct devět."},
        {"Televize 4K se zvukem Dolby Atmos 7.1.4 a systém 5.1.",
         "Televize čtyři K se zvukem Dolby Atmos sedm tečka jedna tečka čtyři a systém pět tečka jedna."},
        {"Sloka v 6/8 taktu střídá 2/4 takt.", "Sloka v šestiosminovém taktu střídá dvoučtvrťový takt."},
        // chord symbols and a guitar fingering
        {"Akordy Cmaj7, Am/G a F♯m, refrén C, G, Am a F.",
         "Akordy cé maj sedm, á moll s basem gé a fis moll, refrén C, G, Am a F."},
        {"Akord Dm7♭5 hraj jako x32010, pak D/F♯ a Gsus4.",
         "Akord dé moll sedm s malou kvintou hraj jako iks tři dva nula jedna nula, pak dé s basem fis a gé sus "
         "čtyři."},
        {"Varianta A/B na papíře A4, tóny C a E.", "Varianta A/B na papíře A čtyři, tóny C a E."},
        // tea per water and a locomotive's number
        {"Čaj 3 g/200 ml, 3–4 min.", "Čaj tři gramy na dvě stě mililitrů, tři až čtyři minuty."},
        {"Lokomotiva 754 001-5 a stroj 218.467-3 jezdily od roku 1971.",
         "Lokomotiva sedm set padesát čtyři nula nula jedna pomlčka pět a stroj dvě stě osmnáct čtyři šest sedm "
         "pomlčka tři jezdily od roku tisíc devět set sedmdesát jedna."},
        // a tempo by its quarter note
        {"Tempo ♩ = 120, ve 4/4 taktu.", "Tempo čtvrťová nota rovná se sto dvacet, ve čtyřčtvrťovém taktu."},
        // a star's right ascension and declination, a launch's clock
        {"Hvězda RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "Hvězda RA pět hodin třicet pět minut sedmnáct sekund, Dec mínus pět stupňů dvacet tři minut dvacet osm "
         "vteřin."},
        {"Dec +41° 16′ 09″", "Dec plus čtyřicet jedna stupňů šestnáct minut devět vteřin"},
        {"Oddělení v T+00:02:30, start v T−01:10:00.",
         "Oddělení v T plus dvě minuty třicet sekund, start v T mínus jedna hodina deset minut."},
        // a clock time in universal time
        {"Přistání ETA 14:35Z, odlet 23:05Z.",
         "Přistání ETA čtrnáct třicet pět U T C, odlet dvacet tři nula pět U T C."},
        // a capacitor's rating and its voltage, two mains frequencies
        {"Elektrolyt 4,7 µF/25 V a 100 nF/50 V, síť 230 V, 50/60 Hz.",
         "Elektrolyt čtyři celé sedm mikrofaradu, dvacet pět voltů a sto nanofaradů, padesát voltů, síť dvě stě "
         "třicet voltů, padesát nebo šedesát hertzů."},
        // a watch's hours of power and its seconds a day, no haléře
        {"Rezerva chodu 70 h, přesnost ±2 s/den.",
         "Rezerva chodu sedmdesát hodin, přesnost plus mínus dvě sekundy za den."},
        {"Výdrž 40 h.", "Výdrž čtyřicet hodin."},
        // a wort's degrees Plato
        {"Extrakt 12 °P, mladina 2 °P.", "Extrakt dvanáct stupňů Plata, mladina dva stupně Plata."},
        // a range of angles with its sign twice, a standing wave ratio
        {"Svahy 30°–35°, lano 60 m.", "Svahy třicet až třicet pět stupňů, lano šedesát metrů."},
        {"PSV 1:1,5, vysílač 5 W.", "PSV jedna ku jedna celá pět, vysílač pět wattů."},
        {"SWR 1:3 na anténě.", "SWR jedna ku třem na anténě."},
    };
    textnorm_test::check(cases, "cs");
}

}  // namespace
