// Whole Polish texts through the C interface: numbers, ordinals, decimals, fractions,
// Roman numerals, abbreviations and symbols, money and measures, and texts no reading
// claims.

#include "normalize.h"

#include <thread>
#include <vector>

using textnorm_test::check;
using textnorm_test::normalize;

TEST(PolishSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"W piątek 10–15 osób przyszło, otwarte pon.–pt. 10–22.",
         "W piątek dziesięć do piętnastu osób przyszło, otwarte od poniedziałku do piątku od dziesiątej do dwudziestej "
         "drugiej."},
        {"5", "pięć"},
        {"-5", "minus pięć"},
        {"007", "zero zero siedem"},
        {"Mam 5 kotów", "Mam pięć kotów"},
        {"1 000 000", "milion"},
        {"2000001", "dwa miliony jeden"},
        {"22000", "dwadzieścia dwa tysiące"},
        {"12345678901234", "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć zero jeden dwa trzy cztery"},
        // Past eighteen digits a grouped number reads digit by digit, group by group.
        {"Liczba 1 000 000 000 000 000 000.",
         "Liczba jeden, zero zero zero, zero zero zero, zero zero zero, zero zero zero, zero zero zero, zero zero "
         "zero."},
        {"12 345 678 901 234 567 890",
         "jeden dwa, trzy cztery pięć, sześć siedem osiem, dziewięć zero jeden, dwa trzy cztery, pięć sześć siedem, "
         "osiem dziewięć zero"},
        {"Liczba 12 345 678 901 234 567 890,25 i 1 250 000,5 zł.",
         "Liczba jeden dwa, trzy cztery pięć, sześć siedem osiem, dziewięć zero jeden, dwa trzy cztery, pięć sześć "
         "siedem, osiem dziewięć zero przecinek dwa pięć i milion dwieście pięćdziesiąt tysięcy złotych pięćdziesiąt "
         "groszy."},
        {"5-10", "pięć do dziesięciu"},
        {"10:1", "dziesięć do jednego"},
        {"2+2", "dwa plus dwa"},
        {"2=2", "dwa równa się dwa"},
        {"5! = 120, a wygraliśmy 3:0!", "pięć silnia równa się sto dwadzieścia, a wygraliśmy trzy do zera!"},
        {"100 zł + 19 zł = 119 zł", "sto złotych plus dziewiętnaście złotych równa się sto dziewiętnaście złotych"},
        {"3/4 + 1/2 = 5/4", "trzy czwarte plus jedna druga równa się pięć czwartych"},
        // The minus sign between numbers is a minus, with or without an equals sign after.
        {"Mamy 12 − 4 = 8, a 7 − 2 − 1 daje 4.",
         "Mamy dwanaście minus cztery równa się osiem, a siedem minus dwa minus jeden daje cztery."},
        // and after a letter of a formula; a dash between words stays
        {"Rozwiąż x² + 3x − 4 = 0, potem y = (x + 1) − 2 − x; różnica − to wszystko.",
         "Rozwiąż x kwadrat plus trzy x minus cztery równa się zero, potem y równa się (x plus jeden) minus dwa minus "
         "x; "
         "różnica − to wszystko."},
        // A slash between blanks in an equation divides.
        {"Mamy 10 / 2 = 5, a 7,5 / 2,5 = 3.",
         "Mamy dziesięć podzielone przez dwa równa się pięć, a siedem przecinek pięć podzielone przez dwa przecinek "
         "pięć "
         "równa się trzy."},
        {"x^2", "x do kwadratu"},
        {"5 do potęgi 3", "pięć do potęgi trzeciej"},
        {"~ 5", "około pięciu"},
        {"√2 i √ 16, π ≈ 3,14",
         "pierwiastek z dwóch i pierwiastek z szesnastu, pi w przybliżeniu trzy przecinek czternaście"},
        {"Mieszkanie na 2. piętrze, lok. 4B.", "Mieszkanie na drugim piętrze, lokal cztery B."},
        {"Winda na II piętro, schody z IV piętra, a dom ma 2 piętra.",
         "Winda na drugie piętro, schody z czwartego piętra, a dom ma dwa piętra."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, OrdinalsDecimalsFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"3.", "trzeci"},
        {"2-ga", "druga"},
        {"21-szy", "dwudziesty pierwszy"},
        {"3,14", "trzy przecinek czternaście"},
        {"2.5", "dwa przecinek pięć"},
        {"3,05", "trzy przecinek zero pięć"},
        {"50%", "pięćdziesiąt procent"},
        {"12,5 %", "dwanaście przecinek pięć procent"},
        {"5-10%", "pięć do dziesięciu procent"},
        {"5%-10%", "pięć procent do dziesięciu procent"},
        {"½", "jedna druga"},
        {"3/4", "trzy czwarte"},
        {"2 1/2", "dwa i pół"},
        {"-3/4", "minus trzy czwarte"},
        // A rating with a decimal out of 5, 10 or 100.
        {"Ocena 4.5/5, u nas 7,5/10.", "Ocena cztery przecinek pięć na pięć, u nas siedem przecinek pięć na dziesięć."},
        {"Film 10/10, serial 9/10, z czego 1/10 to reklamy.",
         "Film dziesięć na dziesięć, serial dziewięć na dziesięć, z czego jedna dziesiąta to reklamy."},
        {"Test 85/100 punktów, egzamin 100/100, ale ul. Długa 5/7.",
         "Test osiemdziesiąt pięć na sto punktów, egzamin sto na sto, ale ulica Długa pięć łamane przez siedem."},
        // A house and a flat after a street's name are joined by "łamane przez".
        {"Mieszka przy ul. Marszałkowskiej 12/5, biuro ma przy al. Jana Pawła II 3/14.",
         "Mieszka przy ulicy Marszałkowskiej dwanaście łamane przez pięć, biuro ma przy alei Jana Pawła Drugiego trzy "
         "łamane przez czternaście."},
        // So are the two numbers of a letter or a case after "nr".
        {"Otrzymaliśmy wniosek nr 45/2024, Nr 12/3.",
         "Otrzymaliśmy wniosek numer czterdzieści pięć łamane przez dwa tysiące dwadzieścia cztery, numer dwanaście "
         "łamane przez trzy."},
        {"Sprawa nr 12/3/2024 została zamknięta 12/3/2024.",
         "Sprawa numer dwanaście łamane przez trzy łamane przez dwa tysiące dwadzieścia cztery została zamknięta "
         "dwunastego marca dwa tysiące dwudziestego czwartego roku."},
        {"1, 2/3", "jeden, dwie trzecie"},
    };
    check(cases, "pl");
}

TEST(PolishSentences, RomanNumerals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rozdział II", "Rozdział drugi"},
        {"rozdz. V", "rozdz. piąty"},
        {"Część III", "Część trzecia"},
        {"klasa IV", "klasa czwarta"},
        {"XX wiek", "dwudziesty wiek"},
        {"XX wieku", "dwudziestego wieku"},
        {"II wojna światowa", "druga wojna światowa"},
        {"II wojny światowej", "drugiej wojny światowej"},
        {"XXI wojny światowej", "dwudziestej pierwszej wojny światowej"},
        {"III Symfonia Beethovena", "trzecia Symfonia Beethovena"},
        {"w czasach II Rzeczpospolitej", "w czasach drugiej Rzeczpospolitej"},
        {"wiek XX", "wiek dwudziesty"},
        {"Rozdział 2", "Rozdział dwa"},
        // A ruler's name in the genitive, as streets bear it, puts the numeral in it too.
        {"Mieszkam na al. Jana Pawła II 15.", "Mieszkam na alei Jana Pawła Drugiego piętnaście."},
        {"Pomnik Jana III Sobieskiego i ul. Kazimierza Wielkiego.",
         "Pomnik Jana Trzeciego Sobieskiego i ulica Kazimierza Wielkiego."},
        {"Za panowania Elżbiety II.", "Za panowania Elżbiety Drugiej."},
        {"Napoleon I zmarł, a za Napoleona III wybuchła wojna.",
         "Napoleon Pierwszy zmarł, a za Napoleona Trzeciego wybuchła wojna."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, AbbreviationsAndSymbols) {
    const std::pair<const char *, const char *> cases[] = {
        {"dr. Kowalski", "doktor Kowalski"},
        {"m.in. tu", "między innymi tu"},
        {"p.n.e.", "przed naszą erą."},
        {"A & B", "A i B"},
        {"Emisja CO₂, para H₂O.", "Emisja ce o dwa, para ha dwa o."},
        // A formula's equivalent: "e" or "eq" after its last count.
        {"Emisja 12 t CO₂e rocznie, metan CH₄eq, hel He.",
         "Emisja dwanaście ton ce o dwa ekwiwalentu rocznie, metan ce ha cztery ekwiwalentu, hel He."},
        {"Hb 13,5 g/dL, roztwór 0,1 mol/L, CRP < 5 mg/l.",
         "Hb trzynaście przecinek pięć grama na decylitr, roztwór zero przecinek jeden mola na litr, CRP mniej niż "
         "pięć miligramów na litr."},
        // A count of cells per litre after its power of ten.
        {"Leukocyty 4,5 × 10⁹/L, płytki 150 × 10⁹/l.",
         "Leukocyty cztery przecinek pięć razy dziesięć do potęgi dziewiątej na litr, płytki sto pięćdziesiąt razy "
         "dziesięć do potęgi dziewiątej na litr."},
        // A phone's memory and storage over one unit; a fraction of a unit stays a fraction.
        {"Wersja 8/256 GB i 12/512 GB, do tego 1/2 GB.",
         "Wersja osiem łamane przez dwieście pięćdziesiąt sześć gigabajtów i dwanaście łamane przez pięćset dwanaście "
         "gigabajtów, do tego jedna druga gigabajta."},
        // A processor's series and number; a resolution and its frame rate.
        {"Procesor i7-1360P, wideo 4K@60 fps i 1080p@120Hz.",
         "Procesor i siedem tysiąc trzysta sześćdziesiąt P, wideo cztery K, sześćdziesiąt klatek na sekundę i tysiąc "
         "osiemdziesiąt p, sto dwadzieścia herców."},
        // A count with a plus before years or months is at least so many; a layout and an age stay.
        {"Wymagamy 3+ lata doświadczenia lub 5+ lat w zarządzie, układ 3+1, film 18+.",
         "Wymagamy co najmniej trzy lata doświadczenia lub co najmniej pięć lat w zarządzie, układ trzy plus jeden, "
         "film osiemnaście plus."},
        {"Kwas H2SO4, jony Fe³⁺, Ca²⁺ i Cl⁻.",
         "Kwas ha dwa es o cztery, jony ef e trzy plus, ce a dwa plus i ce el minus."},
        // Powers in superscript digits; a unit with its square stays a unit.
        {"E = mc², a x² i 2³.", "E równa się mc kwadrat, a x kwadrat i dwa do sześcianu."},
        {"Wzór E=mc² i y=x³, ale nie a=b.", "Wzór E równa się mc kwadrat i y równa się x do sześcianu, ale nie a=b."},
        {"Liczba 6,022 × 10²³, ładunek 10⁻¹⁹, pole 5 m².",
         "Liczba sześć przecinek zero dwa dwa razy dziesięć do potęgi dwudziestej trzeciej, ładunek dziesięć do potęgi "
         "minus dziewiętnastej, pole pięć metrów kwadratowych."},
        // A unit's negative power; its square stays the unit's own reading.
        {"Stała 6,022 × 10²³ mol⁻¹, szybkość 5 s⁻¹, pole 5 m².",
         "Stała sześć przecinek zero dwa dwa razy dziesięć do potęgi dwudziestej trzeciej mol do potęgi minus "
         "pierwszej, szybkość pięć s do potęgi minus pierwszej, pole pięć metrów kwadratowych."},
        {"Światło: 3 × 10^8 m/s, masa Ziemi 6 × 10²⁴ kg.",
         "Światło: trzy razy dziesięć do potęgi ósmej metrów na sekundę, masa Ziemi sześć razy dziesięć do potęgi "
         "dwudziestej czwartej kilogramów."},
        {"Użyj śruby M6x40, gwint M8x1,25.",
         "Użyj śruby M sześć na czterdzieści, gwint M osiem na jeden przecinek dwadzieścia pięć."},
        {"Lodówka klasy A+++ zużywa 150 kWh, pył 40 µg/m³.",
         "Lodówka klasy a plus plus plus zużywa sto pięćdziesiąt kilowatogodzin, pył czterdzieści mikrogramów na metr "
         "sześcienny."},
        {"etc.", "i tak dalej."},
        {"§ 5", "paragraf pięć"},
        {"e-mail", "e mail"},
        {"Tak, nie. Może?", "Tak, nie. Może?"},
        {"Oglądaj S01E05 i s10e112.", "Oglądaj sezon pierwszy, odcinek piąty i sezon dziesiąty, odcinek sto dwunasty."},
        {"Lotto 6/49 lub Eurojackpot 5/50, nie 6/49.",
         "Lotto sześć z czterdziestu dziewięciu lub Eurojackpot pięć z pięćdziesięciu, nie sześć czterdzieści "
         "dziewięć."},
        {"Sonata op. 27 nr 2, czynne pn.–pt. rano.",
         "Sonata opus dwadzieścia siedem numer dwa, czynne od poniedziałku do piątku rano."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, MoneyTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 zł", "pięć złotych"},
        {"1 zł", "jeden złoty"},
        {"2 zł", "dwa złote"},
        {"22 zł", "dwadzieścia dwa złote"},
        {"12 zł", "dwanaście złotych"},
        {"zł 5", "pięć złotych"},
        {"PLN 5", "pięć złotych"},
        {"5 PLN", "pięć złotych"},
        {"$5", "pięć dolarów"},
        // an amount grouped by commas with a decimal point
        {"BTC $67,432.10", "BTC sześćdziesiąt siedem tysięcy czterysta trzydzieści dwa dolary dziesięć centów"},
        {"Rs. 100", "sto rupii"},
        {"-5 zł", "minus pięć złotych"},
        {"~ 5 zł", "około pięciu złotych"},
        {"± 5 zł", "plus minus pięć złotych"},
        {"1 000 zł", "tysiąc złotych"},
        {"1.000 zł", "tysiąc złotych"},
        {"1 000 000 zł", "milion złotych"},
        {"25 zł/h", "dwadzieścia pięć złotych za godzinę"},
        {"Ponad limit 0,25 €/km, autostrada 2 zł/km.",
         "Ponad limit dwadzieścia pięć centów za kilometr, autostrada dwa złote za kilometr."},
        {"Pokój 305, 3 noce, 120 zł/noc.", "Pokój trzysta pięć, trzy noce, sto dwadzieścia złotych za noc."},
        {"10 PLN/os.", "dziesięć złotych za osobę."},
        {"100 zł/miesiąc", "sto złotych za miesiąc"},
        {"Wino 96 zł/butelka, 18 zł/kieliszek.",
         "Wino dziewięćdziesiąt sześć złotych za butelkę, osiemnaście złotych za kieliszek."},
        {"5,50 zł", "pięć złotych pięćdziesiąt groszy"},
        {"Cena 2,5–3,5 zł.", "Cena dwa przecinek pięć do trzech przecinek pięciu złotego."},
        {"Cena 2,5-3 zł, potem 2 – 3 zł.", "Cena dwa przecinek pięć do trzech złotych, potem dwa do trzech złotych."},
        // four digits before a currency or a unit are no year: their genitive is declined
        {"Mandat do 5000 zł, zasięg do 2500 km, do 2030 roku.",
         "Mandat do pięciu tysięcy złotych, zasięg do dwóch tysięcy pięciuset kilometrów, do dwa tysiące trzydziestego "
         "roku."},
        {"Ceny od 2,50 zł do 3,20 zł za sztukę.",
         "Ceny od dwóch złotych pięćdziesięciu groszy do trzech złotych dwudziestu groszy za sztukę."},
        {"Zarobki do 7 500 zł netto.", "Zarobki do siedmiu tysięcy pięciuset złotych netto."},
        {"Do 1,50 zł za bilet, od 1 € i od 2,01 zł.",
         "Do jednego złotego pięćdziesięciu groszy za bilet, od jednego euro i od dwóch złotych jednego grosza."},
        {"Bilety do 1 zł.", "Bilety do jednego złotego."},
        {"Wynagrodzenie: 6 000–8 000 zł brutto.", "Wynagrodzenie: sześć tysięcy do ośmiu tysięcy złotych brutto."},
        {"Cena za m²: 12 037 zł.", "Cena za metr kwadratowy: dwanaście tysięcy trzydzieści siedem złotych."},
        {"Czynne w godzinach 8 do 16.", "Czynne w godzinach ósmej do szesnastej."},
        {"Kara w wysokości 500 zł, zwrot w wysokości 2,50 zł.",
         "Kara w wysokości pięciuset złotych, zwrot w wysokości dwóch złotych pięćdziesięciu groszy."},
        {"Wstrząs na głębokości 10 km, w odległości 5 km; rura o średnicy 20 mm i długości 3 m.",
         "Wstrząs na głębokości dziesięciu kilometrów, w odległości pięciu kilometrów; rura o średnicy dwudziestu "
         "milimetrów i długości trzech metrów."},
        // The pages of a book after its place, publisher and year, and a page before its number.
        {"Warszawa: PWN, 2010, 245 s. Kraków: Znak, 2005. 322 s. Odczekaj 5 s.",
         "Warszawa: PWN, dwa tysiące dziesięć, dwieście czterdzieści pięć stron. Kraków: Znak, dwa tysiące pięć. "
         "trzysta dwadzieścia dwie strony. Odczekaj pięć sekund."},
        // A case's number and year after its court division and register.
        {"Sygn. akt I C 123/19, sygn. akt II Ka 45/21.",
         "sygnatura akt pierwszy C sto dwadzieścia trzy łamane przez dziewiętnaście, sygnatura akt drugi Ka "
         "czterdzieści pięć łamane przez dwadzieścia jeden."},
        {"Kraków 2005, s. 45–67; zob. s. 12.",
         "Kraków dwa tysiące pięć, strony czterdzieści pięć do sześćdziesięciu siedmiu; zobacz stronę dwanaście."},
        {"Na s. 12 jest rysunek.", "Na stronie dwanaście jest rysunek."},
        {"Stawka 30–35 zł/h brutto.", "Stawka trzydzieści do trzydziestu pięciu złotych za godzinę brutto."},
        {"Gole w 15. i 78. min., od 20. min. grał słabiej.",
         "Gole w piętnastej i siedemdziesiątej ósmej minucie, od dwudziestej minuty grał słabiej."},
        {"Gole w 15. i 78. minucie, między 5. a 6. minutą.",
         "Gole w piętnastej i siedemdziesiątej ósmej minucie, między piątą a szóstą minutą."},
        {"Gol padł w 90' i we 45+2′, bramkę strzelił Nowak 23'.",
         "Gol padł w dziewięćdziesiątej minucie i we czterdzieści pięć plus dwa, bramkę strzelił Nowak dwudziesta "
         "trzecia minuta."},
        // added time drops its mark away from a match's word too
        {"Bramki: Lewandowski 23', Zieliński 45+2'; 90+4′ Świderski.",
         "Bramki: Lewandowski dwudziesta trzecia minuta, Zieliński czterdzieści pięć plus dwa; dziewięćdziesiąt plus "
         "cztery Świderski."},
        {"Zawodnik ma 6', mecz o 19:00.", "Zawodnik ma sześć', mecz o dziewiętnastej."},
        {"Gracz miał K/D/A 12/3/7, potem KDA: 5/10/2.",
         "Gracz miał KDA dwanaście, trzy, siedem, potem KDA: pięć, dziesięć, dwa."},
        {"Turniej 1v1 i 5v5, wersja v1.", "Turniej jeden na jeden i pięć na pięć, wersja v jeden."},
        {"Sonata C♯-moll, B♭-dur, A♭-dur.", "Sonata cis moll, b dur, as dur."},
        {"Czas trwania filmu: 135', seans o 19:00.",
         "Czas trwania filmu: sto trzydzieści pięć minut, seans o dziewiętnastej."},
        {"Przyjmować 3 x dziennie, dzieci 1 x na dobę.", "Przyjmować trzy razy dziennie, dzieci jeden raz na dobę."},
        // A dash after the comma marks a price without grosze.
        {"Cena 20,- zł, bilet 1 500,-zł.", "Cena dwadzieścia złotych, bilet tysiąc pięćset złotych."},
        {"12,00 zł", "dwanaście złotych"},
        {"0,50 zł", "pięćdziesiąt groszy"},
        {"5k zł", "pięć tysięcy złotych"},
        {"50¢", "pięćdziesiąt centów"},
        {"1¢", "jeden cent"},
        {"3¢", "trzy centy"},
        {"5-10 zł", "pięć do dziesięciu złotych"},
        {"$5-$10", "pięć do dziesięciu dolarów"},
        {"Kosztuje 5 zł.", "Kosztuje pięć złotych."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, MeasureTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 km", "pięć kilometrów"},
        {"Gdy x ≠ 0 i y ≠ 5 kg", "Gdy x różne od zera i y różne od pięciu kilogramów"},
        {"Granica to ∞, a a ≠ b.", "Granica to nieskończoność, a a różne od b."},
        {"1 km", "jeden kilometr"},
        {"2 km", "dwa kilometry"},
        {"22 km", "dwadzieścia dwa kilometry"},
        {"5km", "pięć kilometrów"},
        {"5 cm", "pięć centymetrów"},
        {"1 h", "jedna godzina"},
        {"Parking na 1 godz., przerwa za 1 min, jazda przez 1 h.",
         "Parking na jedną godzinę, przerwa za jedną minutę, jazda przez jedną godzinę."},
        // A verb of duration, price or weight takes the accusative; "ile kosztuje" asks for the subject.
        {"Film trwa 1 godz. 30 min, waży 1 t, a kosztuje to tylko 1 zł.",
         "Film trwa jedną godzinę trzydzieści minut, waży jedną tonę, a kosztuje to tylko jeden złoty."},
        {"Dodać 1 szkl. mleka, wsyp 1 szkl. mąki i 1 kg cukru.",
         "Dodać jedną szklankę mleka, wsyp jedną szklankę mąki i jeden kilogram cukru."},
        {"Ile kosztuje 1 kWh?", "Ile kosztuje jedna kilowatogodzina?"},
        // After hours an "m" is minutes; elsewhere metres.
        {"Lot trwa 2h 15m, bieg na 100 m.", "Lot trwa dwie godziny piętnaście minut, bieg na sto metrów."},
        {"1 h 1 m", "jedna godzina jedna minuta"},
        {"2 h", "dwie godziny"},
        {"5 h", "pięć godzin"},
        {"2 min.", "dwie minuty."},
        {"1 t", "jedna tona"},
        {"20%", "dwadzieścia procent"},
        {"1%", "jeden procent"},
        {"3‰", "trzy promile"},
        {"-5 °C", "minus pięć stopni Celsjusza"},
        {"5°C", "pięć stopni Celsjusza"},
        {"Temperatura −3…+5 °C, w nocy -3,5–+2,5°, gdzie indziej 3...5 °C.",
         "Temperatura minus trzy do plus pięciu stopni Celsjusza, w nocy minus trzy przecinek pięć do plus dwóch "
         "przecinek pięciu stopnia, gdzie indziej trzy do pięciu stopni Celsjusza."},
        {"5 ℃", "pięć stopni Celsjusza"},
        {"~10 kg", "około dziesięciu kilogramów"},
        {"± 2 mm", "plus minus dwa milimetry"},
        {"300 K", "trzysta kelwinów"},
        {"10 km/h", "dziesięć kilometrów na godzinę"},
        {"5 m²", "pięć metrów kwadratowych"},
        {"2,5 km", "dwa przecinek pięć kilometra"},
        {"3,5%", "trzy przecinek pięć procent"},
        {"½ km", "jedna druga kilometra"},
        {"2½ km", "dwa i pół kilometra"},
        {"5-10 km", "pięć do dziesięciu kilometrów"},
        // A spaced en dash joins a range too, but not a falling pair or a difference.
        {"5 – 10 km", "pięć do dziesięciu kilometrów"},
        {"3 – 0, a 5 – 10 km", "trzy – zero, a pięć do dziesięciu kilometrów"},
        {"10 – 30 = -20", "dziesięć minus trzydzieści równa się minus dwadzieścia"},
        {"2,5 – 1 = 1,5", "dwa przecinek pięć minus jeden równa się jeden przecinek pięć"},
        // Glued too, while a glued pair with no equals sign stays a range.
        {"10–3=7, a w latach 1990–2000",
         "dziesięć minus trzy równa się siedem, a w latach od tysiąc dziewięćset dziewięćdziesiątego do "
         "dwutysięcznego"},
        // A hyphen or a minus sign glued before an equals sign is a minus too.
        {"10-3=7 i 10−3=7", "dziesięć minus trzy równa się siedem i dziesięć minus trzy równa się siedem"},
        {"5 km dalej", "pięć kilometrów dalej"},
    };
    check(cases, "pl");
}

// A scale abbreviation after a number is spoken and counted, also before a noun that is
// no currency; after a decimal it takes the genitive singular.
TEST(PolishSentences, ScaleAbbreviations) {
    const std::pair<const char *, const char *> cases[] = {
        {"Przyszło 10 tys. osób.", "Przyszło dziesięć tysięcy osób."},
        // A small "k" and a capital "M" too.
        {"Ma 10k obserwujących, film ma 1.2M wyświetleń i 2M polubień.",
         "Ma dziesięć tysięcy obserwujących, film ma jeden przecinek dwa miliona wyświetleń i dwa miliony polubień."},
        {"Zarobił 1 mln dolarów, a 22 mln zł straty.",
         "Zarobił jeden milion dolarów, a dwadzieścia dwa miliony złotych straty."},
        {"Koszt to 2,5 mld euro i 3,5 tys. podpisów.",
         "Koszt to dwa przecinek pięć miliarda euro i trzy przecinek pięć tysiąca podpisów."},
        {"Do 5 mln osób, około 2 tys. osób.", "Do pięciu milionów osób, około dwóch tysięcy osób."},
        {"Mieszka tu 38 mln ludzi, 2 tys ludzi i 12 mld gwiazd.",
         "Mieszka tu trzydzieści osiem milionów ludzi, dwa tysiące ludzi i dwanaście miliardów gwiazd."},
    };
    check(cases, "pl");
}

// Units named by a feminine noun take feminine number words; hektar is masculine.
TEST(PolishSentences, UnitGender) {
    const std::pair<const char *, const char *> cases[] = {
        {"2 ft", "dwie stopy"},
        {"2 ms", "dwie milisekundy"},
        {"2 ha", "dwa hektary"},
        {"2 szt. w koszyku", "dwie sztuki w koszyku"},
        {"Nakład 10 tys. egz., 3 egz. w bibliotece, 1 egz.",
         "Nakład dziesięć tysięcy egzemplarzy, trzy egzemplarze w bibliotece, jeden egzemplarz."},
        {"22 szt", "dwadzieścia dwie sztuki"},
    };
    check(cases, "pl");
}

TEST(PolishSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"5.05.2020", "piątego maja dwa tysiące dwudziestego roku"},
        {"05.5.2020", "piątego maja dwa tysiące dwudziestego roku"},
        {"31/12/1999", "trzydziestego pierwszego grudnia tysiąc dziewięćset dziewięćdziesiątego dziewiątego roku"},
        {"1.1.2020.", "pierwszego stycznia dwa tysiące dwudziestego roku."},
        {"Okres 01.01.–31.03.2024, zamknięte 24.12.–26.12.",
         "Okres pierwszego stycznia do trzydziestego pierwszego marca dwa tysiące dwudziestego czwartego roku, "
         "zamknięte "
         "dwudziestego czwartego grudnia do dwudziestego szóstego grudnia."},
        {"Otwarte 8.30–16.30, rozdział 1.2.–3.4 i wersja 1.2.-3.4.5.",
         "Otwarte od ósmej trzydzieści do szesnastej trzydzieści, rozdział 1.2.–3.4 i wersja 1.2.-3.4.5."},
        {"5 maja", "piątego maja"},
        {"5. maja", "piątego maja"},
        {"5 maja 2020 r.", "piątego maja dwa tysiące dwudziestego roku."},
        {"5 maja 2020 roku", "piątego maja dwa tysiące dwudziestego roku"},
        // A month abbreviated with its point; without a day the word stays.
        {"Dnia 3 sty. 2024 r.", "Dnia trzeciego stycznia dwa tysiące dwudziestego czwartego roku."},
        {"Stało się 15 lis., a mar. to skrót.", "Stało się piętnastego listopada, a mar. to skrót."},
        {"1990 r.", "tysiąc dziewięćset dziewięćdziesiątego roku."},
        {"1990-2000", "tysiąc dziewięćset dziewięćdziesiąt do dwa tysiące"},
        {"300 p.n.e.", "trzysta przed naszą erą."},
        {"44 BC", "czterdzieści cztery przed naszą erą"},
        {"2020 n.e.", "dwa tysiące dwadzieścia naszej ery."},
        {"lata 90-te", "lata dziewięćdziesiąte"},
        {"1990s", "lata dziewięćdziesiąte"},
        {"2010s", "lata dwutysięczne dziesiąte"},
        {"2020-05-12", "dwunastego maja dwa tysiące dwudziestego roku"},
        {"7:05", "siódma zero pięć"},
        {"12:30", "dwunasta trzydzieści"},
        {"0:00", "zero zero zero"},
        {"00:00", "północ"},
        {"12:30:15", "dwunasta trzydzieści piętnaście"},
        {"5:30 PM", "piąta trzydzieści po południu"},
        {"5:30 a.m.", "piąta trzydzieści rano."},
        {"12:30 UTC", "dwunasta trzydzieści u t c"},
        {"12:30 CEST+2", "dwunasta trzydzieści c e s t plus dwa"},
        {"12:30 UTC−3", "dwunasta trzydzieści u t c minus trzy"},
        {"00:00 UTC", "północ u t c"},
        {"10:00-12:00", "od dziesiątej zero zero do dwunastej zero zero"},
        // Short weekdays before a time or a date, or in a range.
        {"Czynne pon.–pt. 8:00–16:00, sob. 9:00–13:00.",
         "Czynne od poniedziałku do piątku od ósmej zero zero do szesnastej zero zero, sobota od dziewiątej zero zero "
         "do trzynastej zero zero."},
        {"Zajęcia Pn/Śr/Pt 18:30–19:45 i wt./czw. rano.",
         "Zajęcia poniedziałek, środa, piątek od osiemnastej trzydzieści do dziewiętnastej czterdzieści pięć i wtorek, "
         "czwartek rano."},
        {"10:00 – 12:00", "od dziesiątej zero zero do dwunastej zero zero"},
        {"00:00-06:00", "od północy do szóstej zero zero"},
        {"22:00-00:00", "od dwudziestej drugiej zero zero do zera zero zero"},
        {"Czynne 8.30–16.30.", "Czynne od ósmej trzydzieści do szesnastej trzydzieści."},
        // The first day of a span of days is a day too.
        {"Wystawa potrwa od 10 do 15 maja, a promocja 1-10 marca 2024 r.",
         "Wystawa potrwa od dziesiątego do piętnastego maja, a promocja od pierwszego do dziesiątego marca dwa "
         "tysiące dwudziestego czwartego roku."},
        {"Urlop 10–15 maja, od 10 do 15 osób.",
         "Urlop od dziesiątego do piętnastego maja, od dziesięciu do piętnastu osób."},
    };
    check(cases, "pl");
}

// The period of "r." also ends the sentence at the end of the text or before a capital;
// elsewhere it is read with the mark and leaves no full stop.
TEST(PolishSentences, PeriodOfTheYearMark) {
    const std::pair<const char *, const char *> cases[] = {
        {"Spotkanie odbędzie się 15 maja 2024 r.",
         "Spotkanie odbędzie się piętnastego maja dwa tysiące dwudziestego czwartego roku."},
        {"Było to 1985 r. Potem wyjechał.",
         "Było to tysiąc dziewięćset osiemdziesiątego piątego roku. Potem wyjechał."},
        {"Od 2023 r., czyli od dawna", "Od dwa tysiące dwudziestego trzeciego roku, czyli od dawna"},
        {"Od 2023 r. w Krakowie", "Od dwa tysiące dwudziestego trzeciego roku w Krakowie"},
        // A date after a preposition that opens the sentence goes on before a capital.
        {"W 2023 r. Kraków miał gości.", "W dwa tysiące dwudziestym trzecim roku Kraków miał gości."},
        {"Tak było. W maju 2023 r. Sejm uchwalił ustawę.",
         "Tak było. W maju dwa tysiące dwudziestego trzeciego roku Sejm uchwalił ustawę."},
        {"W pon. 21 czerwca 2023 r. Sejm obradował.",
         "W poniedziałek dwudziestego pierwszego czerwca dwa tysiące dwudziestego trzeciego roku Sejm obradował."},
        {"W poniedziałek, 21 czerwca 2023 r. Sejm przyjął ustawę.",
         "W poniedziałek, dwudziestego pierwszego czerwca dwa tysiące dwudziestego trzeciego roku Sejm przyjął ustawę."},
        {"Od 1 stycznia 2024 r. Zakład wypłaca zasiłek.",
         "Od pierwszego stycznia dwa tysiące dwudziestego czwartego roku Zakład wypłaca zasiłek."},
        {"Urodził się w 2023 r. Kraków miał gości.",
         "Urodził się w dwa tysiące dwudziestym trzecim roku. Kraków miał gości."},
    };
    check(cases, "pl");
}

// "itd.", "itp.", "etc." and a span of weekdays close a sentence at the end of the text or before a capital,
// eras and decades at the end of the text: their period is also its full stop.
// Capitalised abbreviations open a sentence.
TEST(PolishSentences, AbbreviationsAtSentenceEdges) {
    const std::pair<const char *, const char *> cases[] = {
        {"Skończyło się itd.", "Skończyło się i tak dalej."},
        {"Było itp. Potem wyszli.", "Było i tym podobne. Potem wyszli."},
        {"jabłka, gruszki itd. i śliwki", "jabłka, gruszki i tak dalej i śliwki"},
        {"gruszki itd., śliwki", "gruszki i tak dalej, śliwki"},
        {"Czynne pon.–pt. Zapraszamy pn.-pt.",
         "Czynne od poniedziałku do piątku. Zapraszamy od poniedziałku do piątku."},
        {"Czynne pon.–pt. w godzinach pracy.", "Czynne od poniedziałku do piątku w godzinach pracy."},
        {"Rzym upadł w 476 n.e.", "Rzym upadł w czterysta siedemdziesiąt sześć naszej ery."},
        {"W 44 p.n.e. Cezar zginął", "W czterdzieści cztery przed naszą erą. Cezar zginął"},
        {"Były to lata 90.", "Były to lata dziewięćdziesiąte."},
        {"dr. Kowalski", "doktor Kowalski"},
        {"M.in. rząd ogłosił zmiany.", "między innymi rząd ogłosił zmiany."},
        {"Ok. 300 osób przyszło.", "około trzystu osób przyszło."},
        {"Tel. 22 123 45 67", "telefon dwa dwa jeden dwa trzy cztery pięć sześć siedem"},
        {"Tel. 22 123 45 67, wew. 204.",
         "telefon dwa dwa jeden dwa trzy cztery pięć sześć siedem, wewnętrzny dwieście cztery."},
        {"Ul. Długa 5", "ulica Długa pięć"},
        // After a preposition in the case it asks for.
        // a flat's "m." after a house's number on a street is no metre
        {"ul. Długa 15 m. 3, ul. Krótka 2a m. 12; wysokość 15 m.",
         "ulica Długa piętnaście mieszkanie trzy, ulica Krótka dwa a mieszkanie dwanaście; wysokość piętnaście "
         "metrów."},
        {"Mieszka przy ul. Długiej, idzie z al. Róż do ul. Krótkiej.",
         "Mieszka przy ulicy Długiej, idzie z alei Róż do ulicy Krótkiej."},
        {"Podawać w temp. 8–10 °C, w temp. pokojowej.",
         "Podawać w temperaturze osiem do dziesięciu stopni Celsjusza, w temperaturze pokojowej."},
        // Points after a count agree with it.
        {"Zdobył 1 pkt, potem 2 pkt., 5 pkt i 2,5 pkt.",
         "Zdobył jeden punkt, potem dwa punkty, pięć punktów i dwa przecinek pięć punktu."},
    };
    check(cases, "pl");
}

// A preposition settles the case: years and centuries after "w", "po" and "przy" in the
// locative, the hour after "o", "od", "do", "po" and "około" in the genitive, "godz."
// with them, and a number after "od", "do", "około" and their like in the genitive.
TEST(PolishSentences, CaseAfterPrepositions) {
    const std::pair<const char *, const char *> cases[] = {
        {"W 1999 roku Polska wstąpiła do NATO.",
         "W tysiąc dziewięćset dziewięćdziesiątym dziewiątym roku Polska wstąpiła do NATO."},
        {"Bitwa odbyła się w 1410 r. pod Grunwaldem",
         "Bitwa odbyła się w tysiąc czterysta dziesiątym roku pod Grunwaldem"},
        {"w 2000 roku", "w dwutysięcznym roku"},
        {"Dzieci do lat 15 bezpłatnie, a miał lat 15.", "Dzieci do lat piętnastu bezpłatnie, a miał lat piętnaście."},
        {"w 2023 r., czyli", "w dwa tysiące dwudziestym trzecim roku, czyli"},
        {"Po 1989 r. nastąpiły zmiany", "Po tysiąc dziewięćset osiemdziesiątym dziewiątym roku nastąpiły zmiany"},
        // "przed" takes the instrumental, of the ordinal and of rok.
        {"Przed 1989 r. Polska była inna.",
         "Przed tysiąc dziewięćset osiemdziesiątym dziewiątym rokiem Polska była inna."},
        {"Było to przed 44 r. w Rzymie", "Było to przed czterdziestym czwartym rokiem w Rzymie"},
        {"Do 2050 roku", "Do dwa tysiące pięćdziesiątego roku"},
        {"wzrost w 12 roku", "wzrost w dwunastym roku"},
        {"W XX wieku były dwie wojny", "W dwudziestym wieku były dwie wojny"},
        {"w XXI wieku", "w dwudziestym pierwszym wieku"},
        {"koniec XX wieku", "koniec dwudziestego wieku"},
        {"Pociąg odjeżdża o 7:45.", "Pociąg odjeżdża o siódmej czterdzieści pięć."},
        {"od 9:00 do 17:30", "od dziewiątej zero zero do siedemnastej trzydzieści"},
        {"około 12:00", "około dwunastej zero zero"},
        {"Zwrot auta przed 18:00, odbiór przed 7:30.", "Zwrot auta przed osiemnastą, odbiór przed siódmą trzydzieści."},
        {"Przyjdę ok. 19:30, to ok. 5 km.", "Przyjdę około dziewiętnastej trzydzieści, to około pięciu kilometrów."},
        {"Sklep czynny do 24:00.", "Sklep czynny do dwudziestej czwartej zero zero."},
        {"Wróć o 00:00.", "Wróć o północy."},
        {"o 10:00-12:00", "o dziesiątej zero zero do dwunastej zero zero"},
        {"Dworzec 7:45", "Dworzec siódma czterdzieści pięć"},
        {"o godz. 12:00", "o godzinie dwunastej"},
        {"Mieszkanie o pow. 52 m², pow. 60 m².",
         "Mieszkanie o powierzchni pięćdziesiąt dwa metry kwadratowe, powierzchnia sześćdziesiąt metrów kwadratowych."},
        {"Festyn w dn. 5–7 lipca.", "Festyn w dniach od piątego do siódmego lipca."},
        {"Zebranie w czwartek 14.11. o godz. 17:00, zapisy do 12.11.",
         "Zebranie w czwartek czternastego listopada o godzinie siedemnastej, zapisy do dwunastego listopada."},
        {"Stosować 2 razy dziennie po 1 tabletce lub po 1 łyżeczce.",
         "Stosować dwa razy dziennie po jednej tabletce lub po jednej łyżeczce."},
        // A count of a medium glued to its times sign counts the medium.
        {"Zestaw 2×CD, album 3xDVD i 1×LP, kod 2×CD2.", "Zestaw dwa CD, album trzy DVD i jedno LP, kod 2×CD2."},
        {"Saldo na dzień 31.12.2024 r. wynosi 1 245,60 zł.",
         "Saldo na dzień trzydziestego pierwszego grudnia dwa tysiące dwudziestego czwartego roku wynosi tysiąc "
         "dwieście czterdzieści pięć złotych sześćdziesiąt groszy."},
        {"Należy spożyć do 15.03.2025 r., zawartość 500 ml.",
         "Należy spożyć do piętnastego marca dwa tysiące dwudziestego piątego roku, zawartość pięćset mililitrów."},
        {"W nocy temperatura spadnie do -8°C, sklep czynny w godzinach 8–16.",
         "W nocy temperatura spadnie do minus ośmiu stopni Celsjusza, sklep czynny w godzinach od ósmej do "
         "szesnastej."},
        // A full hour after "o" goes without its minutes.
        {"Spotkanie o 10:00 w sali 5.", "Spotkanie o dziesiątej w sali pięć."},
        {"Zbiórka o 7.00, wyjazd o 7:15. O 8:00 rano start.",
         "Zbiórka o siódmej, wyjazd o siódmej piętnaście. O ósmej rano start."},
        {"do godz. 16:00", "do godziny szesnastej zero zero"},
        {"Kasa czynna w godz. 9:00–17:00, W godz. pracy",
         "Kasa czynna w godzinach od dziewiątej zero zero do siedemnastej zero zero, W godzinach pracy"},
        {"Biuro czynne w godz. 8–16, sklep w godzinach 10-18.",
         "Biuro czynne w godzinach od ósmej do szesnastej, sklep w godzinach od dziesiątej do osiemnastej."},
        {"Dostawa między 8:00 a 12:30, Między 13:05 a 17:00 nie.",
         "Dostawa między ósmą a dwunastą trzydzieści, Między trzynastą zero pięć a siedemnastą nie."},
        {"godz. 12:00", "godzina dwunasta zero zero"},
        {"Od 10 do 12 stopni.", "Od dziesięciu do dwunastu stopni."},
        {"Grozi mu do 5 lat więzienia.", "Grozi mu do pięciu lat więzienia."},
        {"ok. 300 osób", "około trzystu osób"},
        {"ok. 12 500 osób, od 12 500 do 15 000",
         "około dwunastu tysięcy pięciuset osób, od dwunastu tysięcy pięciuset do piętnastu tysięcy"},
        {"dla 4 osób", "dla czterech osób"},
        {"od -5 do 1", "od minus pięciu do jednego"},
        {"do 2050", "do dwa tysiące pięćdziesiąt"},
        {"Mam 5 kotów", "Mam pięć kotów"},
        {"woda 5 do picia", "woda pięć do picia"},
        {"Temperatura spadła do -12°C.", "Temperatura spadła do minus dwunastu stopni Celsjusza."},
        // Degrees of a scale after "w" or "przy" take the locative.
        {"Piecz w 180°C, przechowuj przy 21 °C, mroź w -5°C.",
         "Piecz w stu osiemdziesięciu stopniach Celsjusza, przechowuj przy dwudziestu jeden stopniach Celsjusza, "
         "mroź w minus pięciu stopniach Celsjusza."},
        {"W 1°C woda nie zamarza, przy -1 °C tak.",
         "W jednym stopniu Celsjusza woda nie zamarza, przy minus jednym stopniu Celsjusza tak."},
        {"od 5 kg do 10 kg", "od pięciu kilogramów do dziesięciu kilogramów"},
        {"od 1,5 do 2,5 l", "od jednego przecinek pięciu do dwóch przecinek pięciu litra"},
        {"do 3,2 mld zł", "do trzech przecinek dwóch miliarda złotych"},
        {"ok. 7%", "około siedmiu procent"},
        {"do 2 h", "do dwóch godzin"},
        {"do 1 km", "do jednego kilometra"},
        {"Mam 2 km", "Mam dwa kilometry"},
        {"Kara do 500 zł.", "Kara do pięciuset złotych."},
        {"około 100 USD", "około stu dolarów"},
        {"od 1 000 zł", "od tysiąca złotych"},
        {"do 25 zł/h", "do dwudziestu pięciu złotych za godzinę"},
        // a decimal after "do" is in the genitive too
        {"Ceny wzrosły do 2,5 proc., bezrobocie spadło do 5 proc.",
         "Ceny wzrosły do dwóch przecinek pięciu procent, bezrobocie spadło do pięciu procent."},
        {"Zasięg do 2,5 km, dawka do 0,5 g, inflacja 3,5 proc. w marcu.",
         "Zasięg do dwóch przecinek pięciu kilometra, dawka do zera przecinek pięciu grama, inflacja trzy przecinek "
         "pięć procent w marcu."},
        // Before a noun in the locative plural the count takes the locative.
        {"Po 8 latach wrócił, był w 3 krajach i na 2 kontynentach.",
         "Po ośmiu latach wrócił, był w trzech krajach i na dwóch kontynentach."},
        // Only the count below a thousand takes the personal form.
        {"Na 1000 mieszkańców przypada 12 urodzeń, a 1500 kibiców czekało.",
         "Na tysiąc mieszkańców przypada dwanaście urodzeń, a tysiąc pięciuset kibiców czekało."},
        {"Umowa na 24 mies.", "Umowa na dwadzieścia cztery miesiące."},
    };
    check(cases, "pl");
}

// A count before a feminine noun takes the feminine: "dwie osoby", "jedna noc", and an
// ordinal the gender of its noun; before other nouns and in the genitive they stay.
TEST(PolishSentences, CountsAndOrdinalsBeforeTheirNouns) {
    const std::pair<const char *, const char *> cases[] = {
        {"Pokój dla 2 osób: 2 osoby, 1 noc, zniżka na 2 noce.",
         "Pokój dla dwóch osób: dwie osoby, jedna noc, zniżka na dwie noce."},
        // An ordinal with a point before "miejsce" is neuter, before a feminine noun feminine.
        {"Zajął 1. miejsce, potem 21. miejsce; 2. runda, 1. dzień.",
         "Zajął pierwsze miejsce, potem dwudzieste pierwsze miejsce; druga runda, pierwszy dzień."},
        {"Poziom 12, 1. nagroda; po 5. kolejce w 2. lidze.",
         "Poziom dwanaście, pierwsza nagroda; po piątej kolejce w drugiej lidze."},
        {"Film dostał 2 gwiazdki, grały 22 drużyny, 2 koty.",
         "Film dostał dwie gwiazdki, grały dwadzieścia dwie drużyny, dwa koty."},
        {"Podawać 2 krople; drużyna miała 2 porażki.", "Podawać dwie krople; drużyna miała dwie porażki."},
        // a times sign glued to a count of doses before another count
        {"Krople 3× 2 krople dziennie, 2× 500 mg, śruba M8×40.",
         "Krople trzy razy dwie krople dziennie, dwa razy pięćset miligramów, śruba M osiem na czterdzieści."},
        // a league table's wins, draws and losses; a lone "5 P" stays
        {"Legia 12 Z 3 R 5 P, Wisła 1 Z 2 R 22 P; pole 5 P.",
         "Legia dwanaście zwycięstw trzy remisy pięć porażek, Wisła jedno zwycięstwo dwa remisy dwadzieścia dwie "
         "porażki; pole pięć P."},
        // A range before a feminine noun in its form after two to four: both counts agree with it.
        {"Dodaj 2-3 łyżki cukru, 2–3 szklanki mąki, 1-2 tabletki na 2-3 osoby.",
         "Dodaj dwie-trzy łyżki cukru, dwie-trzy szklanki mąki, jedna-dwie tabletki na dwie-trzy osoby."},
        // a half before a word; a unit, a sum and a whole with a half keep their readings
        {"Gęstość 120 mieszk./km².", "Gęstość stu dwudziestu mieszkańców na kilometr kwadratowy."},
        {"Gęstość 120 osób na km², cena za kWh, wypadek na km 12.",
         "Gęstość sto dwadzieścia osób na kilometr kwadratowy, cena za kilowatogodzinę, wypadek na km dwanaście."},
        {"Dodaj 1/2 szklanki mleka, ½ łyżeczki soli, 1/2 kg mąki, 1 1/2 szklanki wody i 1/2 + 1/3.",
         "Dodaj pół szklanki mleka, pół łyżeczki soli, jedna druga kilograma mąki, jeden i pół szklanki wody i jedna "
         "druga plus jedna trzecia."},
        // A fraction the common ones leave out reads as one before a genitive.
        {"Zapłać 1/12 rocznej składki, 5/12 kwoty i 2/7 udziałów.",
         "Zapłać jedna dwunasta rocznej składki, pięć dwunastych kwoty i dwie siódme udziałów."},
        {"Urlop 5-7 dni, trasa 2-3 km.", "Urlop pięć do siedmiu dni, trasa dwa do trzech kilometrów."},
        // After a word that asks the genitive both counts take it.
        {"Od 2-3 łyżek, około 5-7 dni, dla 2-4 osób, ok. 10-15 minut.",
         "Od dwóch do trzech łyżek, około pięciu do siedmiu dni, dla dwóch do czterech osób, około dziesięciu do "
         "piętnastu minut."},
        {"Kara do 3-5 lat, do 2–3 dni.", "Kara do trzech-pięciu lat, do dwóch-trzech dni."},
        {"Ma 2 córki i 1 siostrę, strzelił 2 bramki, wypij 1 kawę.",
         "Ma dwie córki i jedną siostrę, strzelił dwie bramki, wypij jedną kawę."},
        // Before a noun in the locative it is in the locative of the noun's gender.
        {"Mieszkanie na 3. piętrze, na 21. piętrze; na 1. miejscu, w 2. turze, w 3. klasie.",
         "Mieszkanie na trzecim piętrze, na dwudziestym pierwszym piętrze; na pierwszym miejscu, w drugiej turze, "
         "w trzeciej klasie."},
        // Before a masculine personal noun a count takes its personal form; one after tens stays "jeden".
        {"Na przyjęcie przyjdzie 2 gości, a firma zatrudnia 5 pracowników i 22 zawodników.",
         "Na przyjęcie przyjdzie dwóch gości, a firma zatrudnia pięciu pracowników i dwudziestu dwóch zawodników."},
        {"Rannych zostało 4 kierowców i 3 pacjentów, zatrzymano 2 sprawców.",
         "Rannych zostało czterech kierowców i trzech pacjentów, zatrzymano dwóch sprawców."},
        {"Od 21 osób do 31 dni, 50. rocznica i 3. wydanie na 50. urodziny.",
         "Od dwudziestu jeden osób do trzydziestu jeden dni, pięćdziesiąta rocznica i trzecie wydanie na "
         "pięćdziesiąte urodziny."},
    };
    check(cases, "pl");
}

// An ordinal with a point takes the gender and case of the noun after it, feminine,
// masculine, neuter or plural, in each case the noun shows.
TEST(PolishSentences, OrdinalsWithAPointInTheCaseOfTheirNoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"W 2. połowie, w 10. minucie, po 3. kolejce, w 2. lidze i na 5. pozycji.",
         "W drugiej połowie, w dziesiątej minucie, po trzeciej kolejce, w drugiej lidze i na piątej pozycji."},
        {"Od 5. minuty do 3. rundy, z 2. strony, bez 2. fali.",
         "Od piątej minuty do trzeciej rundy, z drugiej strony, bez drugiej fali."},
        {"13. pensja, 14. wypłata, dostał 13. pensję, pracuje na 2. zmianie.",
         "trzynasta pensja, czternasta wypłata, dostał trzynastą pensję, pracuje na drugiej zmianie."},
        {"W 3. rundę, przed 2. rundą, za 2. kadencją, 1. wojna i 100. rocznica.",
         "W trzecią rundę, przed drugą rundą, za drugą kadencją, pierwsza wojna i setna rocznica."},
        {"Z 2. piętra na 2. piętro, na 2. piętrze, z 3. pokolenia, w 2. półroczu.",
         "Z drugiego piętra na drugie piętro, na drugim piętrze, z trzeciego pokolenia, w drugim półroczu."},
        {"Za 3. razem, od 2. dnia, w 3. tygodniu, przed 5. etapem, w 2. sezonie, 2. gol.",
         "Za trzecim razem, od drugiego dnia, w trzecim tygodniu, przed piątym etapem, w drugim sezonie, drugi gol."},
        {"W 2. kwartale, do 3. stopnia, w 4. rzędzie, w 2. punkcie i 5. rozdziale, według 3. artykułu.",
         "W drugim kwartale, do trzeciego stopnia, w czwartym rzędzie, w drugim punkcie i piątym rozdziale, według "
         "trzeciego artykułu."},
        {"Na 21. okrążeniu strzelił 2. gola, przed 22. urodzinami, na 50. urodzinach.",
         "Na dwudziestym pierwszym okrążeniu strzelił drugiego gola, przed dwudziestymi drugimi urodzinami, na "
         "pięćdziesiątych urodzinach."},
        // A form of two cases reads in the one its preposition gives, else in the nominative.
        {"Do 2. roku, w 2. roku, dzięki 2. miejscu, przy 2. miejscu.",
         "Do drugiego roku, w drugim roku, dzięki drugiemu miejscu, przy drugim miejscu."},
        {"Na 2. część, 2. część, w 2. części.", "Na drugą część, druga część, w drugiej części."},
    };
    check(cases, "pl");
}

// "z", "przed", "nad" and their like before a noun in the instrumental plural put the
// count in the instrumental; before other words the count stays.
TEST(PolishSentences, InstrumentalAfterPrepositions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Przyszedł z 5 osobami.", "Przyszedł z pięcioma osobami."},
        {"To było przed 2 laty.", "To było przed dwoma laty."},
        // Whole thousands after "przed", "nad" or "między" take the instrumental too.
        {"Mecz rozegrano przed 25 000 widzów.", "Mecz rozegrano przed dwudziestoma pięcioma tysiącami widzów."},
        {"Wystąpił przed 1 000 osób.", "Wystąpił przed tysiącem osób."},
        {"Byłam tam z 2 osobami, on z 2 kolegami.", "Byłam tam z dwiema osobami, on z dwoma kolegami."},
        // Before other words "z" and "ze" ask the genitive.
        {"Zdobyli 120 ze 150 mandatów, jedna z 5 osób.",
         "Zdobyli sto dwadzieścia ze stu pięćdziesięciu mandatów, jedna z pięciu osób."},
        {"Lecieliśmy nad 3 miastami, rozmawiał z 21 osobami.",
         "Lecieliśmy nad trzema miastami, rozmawiał z dwudziestoma jeden osobami."},
        {"Ze 12 dziećmi przed 10 minutami", "Ze dwunastoma dziećmi przed dziesięcioma minutami"},
        {"z 5 kg", "z pięć kilogramów"},
    };
    check(cases, "pl");
}

// Hours and minutes with a period are a clock time after "godz." and after "o"; elsewhere
// they stay a decimal.
TEST(PolishSentences, ClockTimesWithAPeriod) {
    const std::pair<const char *, const char *> cases[] = {
        {"Sesja zaczyna się o godz. 14.30.", "Sesja zaczyna się o godzinie czternastej trzydzieści."},
        {"godz. 9.00", "godzina dziewiąta zero zero"},
        {"Program: 8.30 Kawa czy herbata, TVP1 20.00 Wiadomości; kurs 4.30 Euro.",
         "Program: ósma trzydzieści Kawa czy herbata, TVP jeden dwudziesta zero zero Wiadomości; kurs cztery przecinek "
         "trzydzieści Euro."},
        {"Zbiórka o 7.15 przed szkołą", "Zbiórka o siódmej piętnaście przed szkołą"},
        {"o 25.30", "o dwadzieścia pięć przecinek trzydzieści"},
        {"o 7.75", "o siedem przecinek siedemdziesiąt pięć"},
        {"Wzrósł o 2.50 zł", "Wzrósł o dwa złote pięćdziesiąt groszy"},
        {"12.30", "dwanaście przecinek trzydzieści"},
        // a time listed after one that "o" introduces takes its case
        {"Seanse o 19:30 i 20.15, o 19.30, 20.15 lub 22.00; kurs 4.15 i 5.20 zł.",
         "Seanse o dziewiętnastej trzydzieści i dwudziestej piętnaście, o dziewiętnastej trzydzieści, dwudziestej "
         "piętnaście lub dwudziestej drugiej; kurs cztery przecinek piętnaście i pięć złotych dwadzieścia groszy."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, AddressesTelephonesAndCodes) {
    const std::pair<const char *, const char *> cases[] = {
        {"10.0.0.1", "dziesięć kropka zero kropka zero kropka jeden"},
        {"Pisz na jan.nowak@poczta.pl", "Pisz na j a n kropka n o w a k małpa p o c z t a kropka p l"},
        {"www.abc.xyz", "w w w kropka abc kropka xyz"},
        {"przyklad.pl/kontakt", "przyklad kropka p l ukośnik k o n t a k t"},
        {"+48 123 456 789", "plus cztery osiem jeden dwa trzy cztery pięć sześć siedem osiem dziewięć"},
        {"(22) 123 45 67", "dwa dwa jeden dwa trzy cztery pięć sześć siedem"},
        // After a telephone word digit groups are a number to dial, not thousands.
        {"Telefon 601 234 567, zadzwoń pod numer 501 234 567.",
         "Telefon sześć zero jeden dwa trzy cztery pięć sześć siedem, zadzwoń pod numer pięć zero jeden dwa trzy "
         "cztery pięć sześć siedem."},
        {"tel. 601 234 567, budżet 601 234 567 zł",
         "telefon sześć zero jeden dwa trzy cztery pięć sześć siedem, budżet sześćset jeden milionów dwieście "
         "trzydzieści cztery tysiące pięćset sześćdziesiąt siedem złotych"},
        {"Numer klienta: 1234567890, NIP 1234567890, kredyt dla klienta 1 500 000 zł.",
         "Numer klienta: jeden dwa trzy cztery pięć sześć siedem osiem dziewięć zero, NIP jeden dwa trzy cztery pięć "
         "sześć siedem osiem dziewięć zero, kredyt dla klienta milion pięćset tysięcy złotych."},
        // A street after "na" or "w" is in the locative, before an adjective in the accusative in it.
        {"Mieszkam na ul. Długiej 5, biuro w al. Róż 3.", "Mieszkam na ulicy Długiej pięć, biuro w alei Róż trzy."},
        {"Skręć w ul. Piotrkowską, potem na pl. Zamkowy.", "Skręć w ulicę Piotrkowską, potem na plac Zamkowy."},
        {"Koncert na pl. Defilad, festyn na os. Tysiąclecia.",
         "Koncert na placu Defilad, festyn na osiedlu Tysiąclecia."},
        {"Na 2. piętrze, w pok. 204, stolik dla 4 os., bilet na 2 os.",
         "Na drugim piętrze, w pokoju dwieście cztery, stolik dla czterech osób, bilet na dwie osoby."},
        {"AB12", "AB dwanaście"},
        {"XR-750", "XR siedemset pięćdziesiąt"},
        {"COVID-19", "COVID dziewiętnaście"},
        {"5G", "pięć G"},
        {"CO2", "C O dwa"},
        {"ab_cd", "ab cd"},
        // after a call's verb or a helpline digit groups are a number to dial
        {"Zadzwoń 800 123 456, infolinia 801 234 567; dzwoń 1 000 razy.",
         "Zadzwoń osiem zero zero jeden dwa trzy cztery pięć sześć, infolinia osiem zero jeden dwa trzy cztery pięć "
         "sześć siedem; dzwoń tysiąc razy."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, TextsWithoutReadingsStayAsWritten) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rozdział XXIII", "Rozdział XXIII"},
        {"XXIII wiek", "XXIII wiek"},
        {"Rozdziały", "Rozdziały"},
        {"XX", "XX"},
        {"np", "np"},
        {"DR.", "DR."},
        {"Np", "Np"},
        {"drzewo", "drzewo"},
        {"ćma1", "ćma1"},
    };
    check(cases, "pl");
}

// Threads share the grammar; each keeps its own cost table and scan buffer.
TEST(PolishSentences, ThreadsReadAlike) {
    const std::vector<std::string> texts = {
        "Dnia 5 maja 2020 r. o 12:30 zapłacono 5,50 zł za 2 km.",
        "Rozdział II, s. 3: 1 000 000 osób, tel. +48 123 456 789.",
        "W XX wieku 15% z nich, m.in. dr. Nowak, pisało na jan.nowak@poczta.pl.",
    };
    std::vector<std::string> expected;
    for (const std::string & text : texts) {
        expected.push_back(normalize(text, "pl"));
    }
    std::vector<std::vector<std::string>> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            const textnorm_test::Handle handle = textnorm_test::new_handle();
            for (int round = 0; round < 20; ++round) {
                for (const std::string & text : texts) {
                    results[t].push_back(normalize(handle.get(), text + std::string(static_cast<size_t>(round % 2), ' '), "pl"));
                }
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (const std::vector<std::string> & result : results) {
        ASSERT_EQ(result.size(), 20 * texts.size());
        for (size_t i = 0; i < result.size(); ++i) {
            EXPECT_EQ(result[i], expected[i % texts.size()]);
        }
    }
}

TEST(PolishSentences, HistoryLawAndSchool) {
    const std::pair<const char *, const char *> cases[] = {
        // A short year before its mark is an ordinal too.
        {"Cezar zginął w 44 r. p.n.e., cesarstwo upadło w 476 r. n.e.",
         "Cezar zginął w czterdziestym czwartym roku przed naszą erą, cesarstwo upadło w czterysta "
         "siedemdziesiątym szóstym roku naszej ery."},
        {"Zmarł w wieku 42 lat.", "Zmarł w wieku czterdziestu dwóch lat."},
        {"Zgodnie z art. 12 ust. 2 pkt 3, tj. w art. 5.",
         "Zgodnie z artykułem dwanaście ustęp dwa punkt trzy, to jest w artykule pięć."},
        // "§" and "art." take the case of their preposition.
        {"Zgodnie z § 3, w § 4, do § 5, na podstawie § 12, na podstawie art. 7, według art. 2; § 6 ustawy.",
         "Zgodnie z paragrafem trzy, w paragrafie cztery, do paragrafu pięć, na podstawie paragrafu dwanaście, na "
         "podstawie artykułu siedem, według artykułu dwa; paragraf sześć ustawy."},
        {"Nr art. 4006381333931, nr art. 12.",
         "numer artykułu cztery zero zero sześć trzy osiem jeden trzy trzy trzy dziewięć trzy jeden, numer artykułu "
         "dwanaście."},
        {"Zob. §§ 3–7, rozdz. 3, rys. 4, wyd. 2.",
         "zobacz paragrafy trzy do siedmiu, rozdział trzy, rysunek cztery, wydanie dwa."},
        {"Chodzi do 5 klasy, uczy w 3 klasie, mieszka na 3 piętrze.",
         "Chodzi do piątej klasy, uczy w trzeciej klasie, mieszka na trzecim piętrze."},
        // A chapter and a verse after a book of the Bible; elsewhere the comma is a decimal one.
        {"Zob. J 3,16 i Mt 5,3; cena 3,5 l.",
         "zobacz J trzy szesnaście i Mt pięć trzy; cena trzy przecinek pięć litra."},
        // "p." before a woman's surname is "pani".
        {"Przyszli p. Kowalski i p. Nowicka.", "Przyszli pan Kowalski i pani Nowicka."},
        // A grade with a sign; before a number the sign joins the two.
        {"Dostał 5+, a potem 4-.", "Dostał pięć plus, a potem cztery minus."},
        {"Oceny 5+ i 4−, a 3− z klasówki.", "Oceny pięć plus i cztery minus, a trzy minus z klasówki."},
        // An age rating takes "plus" too.
        {"Film od lat 18+, gra PEGI 7+.", "Film od lat osiemnaście plus, gra PEGI siedem plus."},
        {"Obserwujących 10 000+, wyświetleń 1000+.", "Obserwujących dziesięć tysięcy plus, wyświetleń tysiąc plus."},
        // A plus before a count is read; before a telephone number's groups it stays a sign.
        {"Zdobądź +50 XP, temperatura +3.", "Zdobądź plus pięćdziesiąt XP, temperatura plus trzy."},
        {"Zdobył +2 500 XP, dzwoń +48 123 456 789.",
         "Zdobył plus dwa tysiące pięćset XP, dzwoń plus cztery osiem jeden dwa trzy cztery pięć sześć siedem osiem "
         "dziewięć."},
        {"+48 601 234 567", "plus cztery osiem sześć zero jeden dwa trzy cztery pięć sześć siedem"},
        {"Wynik 2+2 i strony 5- 7.", "Wynik dwa plus dwa i strony pięć - siedem."},
        // Without a preposition of the genitive "klasy" counts classes.
        {"Szkoła ma 5 klas i 2 piętra.", "Szkoła ma pięć klas i dwa piętra."},
        {"Ciśnienie 760 mmHg, u chorego 140/92 mmHg.",
         "Ciśnienie siedemset sześćdziesiąt milimetrów słupa rtęci, u chorego sto czterdzieści na dziewięćdziesiąt dwa "
         "milimetry słupa rtęci."},
        {"Ciśnienie 120/80, puls 70, zjadł 3/4 tortu.",
         "Ciśnienie sto dwadzieścia na osiemdziesiąt, puls siedemdziesiąt, zjadł trzy czwarte tortu."},
        {"Dawka 0,5 mg/kg, czyli 5 mg/kg.",
         "Dawka zero przecinek pięć miligrama na kilogram, czyli pięć miligramów na kilogram."},
        // A hashtag and a handle; a number sign before digits stays "numer".
        {"Pisze @jan_kowalski, temat #wiadomości, zamówienie #5.",
         "Pisze małpa jan podkreślnik kowalski, temat hasztag wiadomości, zamówienie numer pięć."},
        {"Zdjęcia z #lato2024 od @piotr_123.",
         "Zdjęcia z hasztag lato dwa tysiące dwadzieścia cztery od małpa piotr podkreślnik sto dwadzieścia trzy."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, DecadesAndCenturiesInEverydayText) {
    const std::pair<const char *, const char *> cases[] = {
        {"Muzyka z lat 90.", "Muzyka z lat dziewięćdziesiątych."},
        {"To było w latach 80-tych, a nie w latach 1970.",
         "To było w latach osiemdziesiątych, a nie w latach tysiąc dziewięćset siedemdziesiątych."},
        {"Lata 80 i lata 60-te.", "Lata osiemdziesiąte i lata sześćdziesiąte."},
        // A span of years after "w latach" or "od" runs from one year to the other in the genitive.
        {"Fabryka działała w latach 1990–2000, a sklep od 2010–2015.",
         "Fabryka działała w latach od tysiąc dziewięćset dziewięćdziesiątego do dwutysięcznego, a sklep od dwa "
         "tysiące dziesiątego do dwa tysiące piętnastego."},
        // A span of years that ends its clause reads so too; before its noun it stays a range of counts.
        {"Praca 2015-2020, studia 2019–2023. Liczba 2019–2023 osób.",
         "Praca od dwa tysiące piętnastego do dwa tysiące dwudziestego, studia od dwa tysiące dziewiętnastego do dwa "
         "tysiące dwudziestego trzeciego. Liczba dwa tysiące dziewiętnaście do dwa tysiące dwadzieścia trzy osób."},
        {"W latach 1918 – 1939 Polska była wolna.",
         "W latach od tysiąc dziewięćset osiemnastego do tysiąc dziewięćset trzydziestego dziewiątego Polska była "
         "wolna."},
        {"W 19 wieku żyło się inaczej.", "W dziewiętnastym wieku żyło się inaczej."},
        {"Koniec XIX w. i początek 20 wieku.", "Koniec dziewiętnastego wieku i początek dwudziestego wieku."},
        // The point of w. that ends the sentence is its full stop.
        {"To był 21 wiek, w XX w. Potem nie.", "To był dwudziesty pierwszy wiek, w dwudziestym wieku. Potem nie."},
        {"Przez 3 wieki.", "Przez trzy wieki."},
        // The decade's point before its century is no full stop; before "I" and a word it is.
        {"W latach 70. XX wieku było inaczej.", "W latach siedemdziesiątych dwudziestego wieku było inaczej."},
        {"Wynik to 5. I tyle.", "Wynik to pięć. I tyle."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, ClockTimesAfterPrepositions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Do 18.30 jestem, od 9.00 do 17.00 pracuję.",
         "Do osiemnastej trzydzieści jestem, od dziewiątej zero zero do siedemnastej zero zero pracuję."},
        {"Widzimy się o 8 rano, o 9 wieczorem i o 2 po południu.",
         "Widzimy się o ósmej rano, o dziewiątej wieczorem i o drugiej po południu."},
        // Without a part of the day the number after o may be an amount.
        {"Cena wzrosła o 5.", "Cena wzrosła o pięć."},
        // Two digits of a day and two of a month are a date, after "o" or "godz." a clock time.
        {"Potwierdź do 14.06, przyjęcie w sob. 21.06 o 12.10, a liczba 3.14 ta sama.",
         "Potwierdź do czternastego czerwca, przyjęcie w sobotę dwudziestego pierwszego czerwca o dwunastej dziesięć, "
         "a "
         "liczba trzy przecinek czternaście ta sama."},
        // A short weekday after "w" before a date is the day in the accusative.
        {"Spotkajmy się w sob. 21 czerwca.", "Spotkajmy się w sobotę dwudziestego pierwszego czerwca."},
        {"Zebranie w pon. 3 marca, próba we wt. 4 marca, premiera w pt. 7 marca, a w niedz. 9 marca wolne.",
         "Zebranie w poniedziałek trzeciego marca, próba we wtorek czwartego marca, premiera w piątek siódmego marca, "
         "a "
         "w niedzielę dziewiątego marca wolne."},
        {"Film pt. Potop, w śr. 5 marca.", "Film pt. Potop, w środę piątego marca."},
        {"Próba we wt. 4.03, premiera w sob. 8.03.",
         "Próba we wtorek czwartego marca, premiera w sobotę ósmego marca."},
        // After a dating word a day and a month of one digit each are a date, at the sentence's end too.
        {"Termin płatności mija 1.6.", "Termin płatności mija pierwszego czerwca."},
        {"Termin upływa 15.6. Wynik 1.6.", "Termin upływa piętnastego czerwca. Wynik jeden przecinek sześć."},
        // A bare number after "godz." is the hour.
        {"Zadzwoń do godz. 18, wizyta o godz. 9, godz. 16 to koniec.",
         "Zadzwoń do godziny osiemnastej, wizyta o godzinie dziewiątej, godzina szesnasta to koniec."},
    };
    check(cases, "pl");
}

// Signs before a number read as words; a plus is spoken before a measure, not a telephone number.
TEST(PolishSentences, SignsBeforeNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Różnica ≈ 3 %, waga > 20 kg.",
         "Różnica w przybliżeniu trzy procent, waga więcej niż dwadzieścia kilogramów."},
        {"Jeśli < 10 osób, wstęp ≥ 18 lat, wartość ≤ 100.",
         "Jeśli mniej niż dziesięć osób, wstęp co najmniej osiemnaście lat, wartość co najwyżej sto."},
        {"Jutro +5 °C, od -5 do +3 °C.",
         "Jutro plus pięć stopni Celsjusza, od minus pięciu do plus trzech stopni Celsjusza."},
        {"Zadzwoń +48 601 234 567.", "Zadzwoń plus cztery osiem sześć zero jeden dwa trzy cztery pięć sześć siedem."},
        {"Strefa UTC+1, Nowy Jork UTC-5.", "Strefa UTC plus jeden, Nowy Jork UTC minus pięć."},
        // "~" is "około", which takes the genitive.
        {"Temperatura ~5 °C, ~ 300 osób, ~2 kg.",
         "Temperatura około pięciu stopni Celsjusza, około trzystu osób, około dwóch kilogramów."},
        // maks. and min. before a number are bounds; after a number min. counts minutes
        {"Temperatura maks. 30 °C, w nocy min. −2 °C, koszt max. 500 zł.",
         "Temperatura maksymalnie trzydzieści stopni Celsjusza, w nocy minimum minus dwa stopnie Celsjusza, koszt "
         "maksymalnie pięćset złotych."},
        {"Maks. 4 osoby, gotuj min. 10 minut, ciasto rośnie 30 min.",
         "Maksymalnie cztery osoby, gotuj minimum dziesięć minut, ciasto rośnie trzydzieści minut."},
    };
    check(cases, "pl");
}

// Shops, homes and cars: pieces, prices per month, square metre or litre, power and torque.
TEST(PolishSentences, ShopsHomesAndCars) {
    const std::pair<const char *, const char *> cases[] = {
        {"Opakowanie 6 szt., czynsz 2500 zł/mc i 12,50 zł/m², paliwo 6,99 zł/l.",
         "Opakowanie sześć sztuk, czynsz dwa tysiące pięćset złotych za miesiąc i dwanaście złotych pięćdziesiąt "
         "groszy za metr kwadratowy, paliwo sześć złotych dziewięćdziesiąt dziewięć groszy za litr."},
        // A compound written with digits is one word.
        {"Mieszkanie 3-pokojowe w 10-piętrowym bloku, 12-miesięczna gwarancja, 21-letnia sąsiadka.",
         "Mieszkanie trzypokojowe w dziesięciopiętrowym bloku, dwunastomiesięczna gwarancja, dwudziestojednoletnia "
         "sąsiadka."},
        {"Z okazji 100-lecia, 100-letni dąb, 100-procentowy sok.",
         "Z okazji stulecia, stuletni dąb, stuprocentowy sok."},
        {"Klasa energetyczna A+, lodówka A+.", "Klasa energetyczna a plus, lodówka a plus."},
        {"Przychody +12% r/r.", "Przychody plus dwanaście procent rok do roku."},
        {"Silnik 150 KM i 250 Nm, tętno 72 bpm.",
         "Silnik sto pięćdziesiąt koni mechanicznych i dwieście pięćdziesiąt niutonometrów, tętno siedemdziesiąt "
         "dwa uderzenia na minutę."},
        {"Tempo 5:30 min/km, potem 4:02/km.",
         "Tempo pięć minut trzydzieści sekund na kilometr, potem cztery minuty dwie sekundy na kilometr."},
        {"Karta ****1234, konto XXXX XXXX 5678.",
         "Karta **** jeden dwa trzy cztery, konto XXXX XXXX pięć sześć siedem osiem."},
        {"Tempo 5:32 /km, potem 4:02 /km.",
         "Tempo pięć minut trzydzieści dwie sekundy na kilometr, potem cztery minuty dwie sekundy na kilometr."},
        {"Półmaraton w 1:45:30, czas 1:45:30.",
         "Półmaraton w jedną godzinę czterdzieści pięć minut trzydzieści sekund, czas jedna godzina czterdzieści pięć "
         "minut trzydzieści sekund."},
        {"Numer startowy 1234, czas 1:02:03,4, drugi za 1:01:00,5.",
         "Numer startowy tysiąc dwieście trzydzieści cztery, czas jedna godzina dwie minuty trzy przecinek cztery "
         "sekundy, drugi za jedną godzinę jedną minutę zero przecinek pięć sekundy."},
        {"Przebiegłem 10 km w 52:14.",
         "Przebiegłem dziesięć kilometrów w pięćdziesiąt dwie minuty czternaście sekund."},
        {"Tętno 150–160 uderzeń/min, olej 5W-30, opony 205/55 R16 91V.",
         "Tętno sto pięćdziesiąt do stu sześćdziesięciu uderzeń na minutę, olej pięć W trzydzieści, opony dwieście "
         "pięć na pięćdziesiąt pięć R szesnaście dziewięćdziesiąt jeden V."},
        {"Sonda leci z prędkością 11 km/s, zwrot w terminie 14 dni, w okresie 3 miesięcy.",
         "Sonda leci z prędkością jedenaście kilometrów na sekundę, zwrot w terminie czternastu dni, w okresie trzech "
         "miesięcy."},
    };
    check(cases, "pl");
}

// A rating in stars is a count of stars out of all of them.
TEST(PolishSentences, StarRatings) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ocena ★★★★☆, u sąsiadów ★☆☆☆☆ i ★★★★★.",
         "Ocena cztery gwiazdki na pięć, u sąsiadów jedna gwiazdka na pięć i pięć gwiazdek."},
        // A lone star beside a number is no rating of one star.
        {"Ocena 4,9 ★ i ★★☆☆☆.", "Ocena cztery przecinek dziewięć ★ i dwie gwiazdki na pięć."},
    };
    check(cases, "pl");
}

// Units written with a slash or a power read in full, in the form the number asks for, and versions.
TEST(PolishSentences, SlashAndPowerUnits) {
    const std::pair<const char *, const char *> cases[] = {
        {"Przyspieszenie 9,8 m/s², stężenie 2 mol/l.",
         "Przyspieszenie dziewięć przecinek osiem metra na sekundę do kwadratu, stężenie dwa mole na litr."},
        // power per kilogram, millimoles per litre, energy per square metre and year
        {"Moc 4,2 W/kg, 1 W/kg i 5 W/kg; bufor 2 mM EDTA, 0,5 mM DTT.",
         "Moc cztery przecinek dwa wata na kilogram, jeden wat na kilogram i pięć watów na kilogram; bufor dwa "
         "milimole na litr EDTA, zero przecinek pięć milimola na litr DTT."},
        {"Zużycie 150 kWh/m²a, 1 kWh/m²a, 2 kWh/(m²·a).",
         "Zużycie sto pięćdziesiąt kilowatogodzin na metr kwadratowy rocznie, jedna kilowatogodzina na metr "
         "kwadratowy rocznie, dwie kilowatogodziny na metr kwadratowy rocznie."},
        // After its word a version reads with "kropka", not as a decimal.
        {"Lekcja w sali 2.14, potem pokój 3.15, sala 2,5 m wysoka.",
         "Lekcja w sali dwa kropka czternaście, potem pokój trzy kropka piętnaście, sala dwa przecinek pięć metra "
         "wysoka."},
        // a wing's capital between the word and the number; a part led by zero digit by digit
        {"Egzamin jest w sali H 1.05.", "Egzamin jest w sali H jeden kropka zero pięć."},
        {"Wersja 3.12 poprawia błąd z wersji 2.3.1.",
         "Wersja trzy kropka dwanaście poprawia błąd z wersji dwa kropka trzy kropka jeden."},
        {"Ekran 6,1″, monitor 27″.", "Ekran sześć przecinek jeden cala, monitor dwadzieścia siedem cali."},
        {"Łącze 100 Mb/s, gra w 60 fps, a było 2 fps.",
         "Łącze sto megabitów na sekundę, gra w sześćdziesiąt klatek na sekundę, a było dwie klatki na sekundę."},
        {"Spalanie 5,5 l/100 km, w mieście 7 l/100 km.",
         "Spalanie pięć przecinek pięć litra na sto kilometrów, w mieście siedem litrów na sto kilometrów."},
        // A letter written on the number is no ampere or litre; with a blank it is.
        {"Miejsce 23A, pas 27L, prąd 16 A.",
         "Miejsce dwadzieścia trzy A, pas dwadzieścia siedem L, prąd szesnaście amperów."},
        // a DOI's marks and a diameter's sign said
        {"DOI 10.1000/182; wiertło Ø 6 mm.",
         "DOI dziesięć kropka tysiąc łamane przez sto osiemdziesiąt dwa; wiertło średnica sześć milimetrów."},
        // knots, kilonewtons, dioptres and a dose per millilitre
        {"Wiatr 270°/15 kt.", "Wiatr dwieście siedemdziesiąt stopni piętnaście węzłów."},
        {"Wiatr 4–5 Bft, 2 Bft.", "Wiatr cztery do pięciu stopni w skali Beauforta, dwa stopnie w skali Beauforta."},
        {"Wiatr 15–20 kn, porywy 35 kt, ciąg 7 600 kN.",
         "Wiatr piętnaście do dwudziestu węzłów, porywy trzydzieści pięć węzłów, ciąg siedem tysięcy sześćset "
         "kiloniutonów."},
        {"Sfera −2,25 dpt, 2 dpt i 5 dpt; roztwór 20 mg/ml.",
         "Sfera minus dwa przecinek dwadzieścia pięć dioptrii, dwie dioptrie i pięć dioptrii; roztwór dwadzieścia "
         "miligramów na mililitr."},
        // a launch's countdown; a model's "T-34" is no countdown
        {"T−10 s do startu, T+30 min po nim; czołg T-34.",
         "T minus dziesięć sekund do startu, T plus trzydzieści minut po nim; czołg T trzydzieści cztery."},
        // a count of tablets per hours
        {"Maks. 8 tabletek/24 h, 3 kapsułki/24 godz. dziennie.",
         "Maksymalnie osiem tabletek na dwadzieścia cztery godziny, trzy kapsułki na dwadzieścia cztery godziny "
         "dziennie."},
    };
    check(cases, "pl");
}

// Degrees, minutes and seconds of an angle, with the side of the world of a coordinate; a
// one after tens stays "jeden" before a feminine noun.
TEST(PolishSentences, AnglesAndCoordinates) {
    const std::pair<const char *, const char *> cases[] = {
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec minus pięć stopni dwadzieścia trzy minuty dwadzieścia osiem sekund, plus czterdzieści jeden stopni "
         "szesnaście minut."},
        {"Współrzędne 52°13′N 21°05′E.",
         "Współrzędne pięćdziesiąt dwa stopnie trzynaście minut szerokości geograficznej północnej dwadzieścia jeden "
         "stopni pięć minut długości geograficznej wschodniej."},
        {"Rysy mają 2499 m n.p.m., a sklep jest czynny pt.–nd. do 18:00.",
         "Rysy mają dwa tysiące czterysta dziewięćdziesiąt dziewięć metrów nad poziomem morza, a sklep jest czynny od "
         "piątku do niedzieli do osiemnastej zero zero."},
        {"Kąt 22°21′3″, a film trwa 21 min.",
         "Kąt dwadzieścia dwa stopnie dwadzieścia jeden minut trzy sekundy, a film trwa dwadzieścia jeden minut."},
    };
    check(cases, "pl");
}

// A map scale, a range up to a grouped number (the second number in the genitive) and
// scale words.
TEST(PolishSentences, ScalesAndRangesToLargeNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mapa w skali 1:25 000.", "Mapa w skali jeden do dwudziestu pięciu tysięcy."},
        {"Skala 1:50000, a wyjazd o 1:25.",
         "Skala jeden do pięćdziesięciu tysięcy, a wyjazd o pierwszej dwadzieścia pięć."},
        {"Wynagrodzenie 8000–10 000 zł brutto.", "Wynagrodzenie osiem tysięcy do dziesięciu tysięcy złotych brutto."},
        // One digit after the comma of money is tenths.
        {"Bilet 1,5 €, kawa 0,5 zł.", "Bilet jedno euro pięćdziesiąt centów, kawa pięćdziesiąt groszy."},
        // A scale word between a number and its unit or currency.
        {"Trasa 15 tys. km, 1,5 mln km i 20 tys. m², koszt 1,5 tys. zł.",
         "Trasa piętnaście tysięcy kilometrów, jeden przecinek pięć miliona kilometrów i dwadzieścia tysięcy metrów "
         "kwadratowych, koszt jeden przecinek pięć tysiąca złotych."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rozcieńczenie 1:10, w proporcji 1:20.",
         "Rozcieńczenie jeden do dziesięciu, w proporcji jeden do dwudziestu."},
        {"Mieszać w stosunku 1:1, skala 1:50.", "Mieszać w stosunku jeden do jednego, skala jeden do pięćdziesięciu."},
        // Without such a word: a clock time.
        {"Spotkanie o 1:10.", "Spotkanie o pierwszej dziesięć."},
    };
    check(cases, "pl");
}

// A month and a year with a point, as on a label; the month takes the case of the
// preposition before it.
TEST(PolishSentences, MonthsAndYearsOnLabels) {
    const std::pair<const char *, const char *> cases[] = {
        {"Najlepiej spożyć do 12.2027, data produkcji: 03.2026.",
         "Najlepiej spożyć do grudnia dwa tysiące dwudziestego siódmego roku, data produkcji: marzec dwa tysiące "
         "dwudziestego szóstego roku."},
        {"Ważne od 01.2025, a spotkanie 12.10.",
         "Ważne od stycznia dwa tysiące dwudziestego piątego roku, a spotkanie dwunastego października."},
        {"Spożyć przed 12.2027, wyprodukowano w 03.2026.",
         "Spożyć przed grudniem dwa tysiące dwudziestego siódmego roku, wyprodukowano w marcu dwa tysiące dwudziestego "
         "szóstego roku."},
        // a label's month and year with a slash after EXP, its batch code spelled, not a number
        {"EXP 09/2027, LOT A1234B, nr serii: 23B45.",
         "EXP wrzesień dwa tysiące dwudziestego siódmego roku, LOT a jeden dwa trzy cztery be, numer serii: dwa trzy "
         "be "
         "cztery pięć."},
    };
    check(cases, "pl");
}

// A decimal takes the genitive singular of its unit; doses, laboratory units and the energy
// class before a mark.
TEST(PolishSentences, DecimalUnitsDosesAndClasses) {
    const std::pair<const char *, const char *> cases[] = {
        {"Częstotliwość 2,4 GHz, piwo 0,5 l, 101,3 kPa i 1,5 h.",
         "Częstotliwość dwa przecinek cztery gigaherca, piwo zero przecinek pięć litra, sto jeden przecinek trzy "
         "kilopaskala i jeden przecinek pięć godziny."},
        {"Aparat 50 MP, przedni 12 MP i 2 MP.",
         "Aparat pięćdziesiąt megapikseli, przedni dwanaście megapikseli i dwa megapiksele."},
        {"Czajnik 2000 W, 230 V~ 50 Hz.",
         "Czajnik dwa tysiące watów, dwieście trzydzieści woltów pięćdziesiąt herców."},
        {"Zasilanie 230 V ~ 50 Hz, zakres 5 V ~ 10 V.",
         "Zasilanie dwieście trzydzieści woltów pięćdziesiąt herców, zakres pięć woltów około dziesięciu woltów."},
        {"Przetwornik 24 bit/192 kHz, system 64 bit.",
         "Przetwornik dwadzieścia cztery bity sto dziewięćdziesiąt dwa kiloherce, system sześćdziesiąt cztery bity."},
        // a speaker's sensitivity per its power and distance
        {"Skuteczność 89 dB/1 W/1 m.", "Skuteczność osiemdziesiąt dziewięć decybeli na jeden wat na jeden metr."},
        {"Wzmacniacz 2× 100 W przy 4 Ω, przy 50 Hz.",
         "Wzmacniacz dwa razy sto watów przy czterech omach, przy pięćdziesięciu hercach."},
        {"Włóczka 100 g/200 m.", "Włóczka sto gramów na dwieście metrów."},
        // an en dash between two measures with their units
        {"Pasmo 20 Hz–20 kHz ±3 dB, waga 20 kg–25 kg.",
         "Pasmo dwadzieścia herców do dwudziestu kiloherców plus minus trzy decybele, waga dwadzieścia kilogramów do "
         "dwudziestu pięciu kilogramów."},
        {"Partia zakończyła się wynikiem ½–½, następna 1–0.",
         "Partia zakończyła się wynikiem pół na pół, następna jeden do zera."},
        {"Pies 12,5 kg, temp. 38,6°C.",
         "Pies dwanaście przecinek pięć kilograma, temperatura trzydzieści osiem przecinek sześć stopnia Celsjusza."},
        {"Psu podać 0,5 ml/kg i 10 ml/kg.",
         "Psu podać zero przecinek pięć mililitra na kilogram i dziesięć mililitrów na kilogram."},
        {"Po 9 rundach ma 6,5/9 pkt.", "Po dziewięciu rundach ma sześć przecinek pięć na dziewięć punktów."},
        {"Średnia 3,7/4,0.", "Średnia trzy przecinek siedem na cztery przecinek zero."},
        {"Ogłoszono w Dz. U. z 2021 r., zob. Dz. U. Nr 12, w sprawie o sygn. akt I C 5/20.",
         "Ogłoszono w Dzienniku Ustaw z dwa tysiące dwudziestego pierwszego roku, zobacz Dziennik Ustaw numer "
         "dwanaście, w "
         "sprawie o sygnaturze akt pierwszy C pięć łamane przez dwadzieścia."},
        {"Dz.U. z 2020 r. poz. 1740",
         "Dziennik Ustaw z dwa tysiące dwudziestego roku pozycja tysiąc siedemset czterdzieści"},
        {"Przyjmować 1 tabletkę 3 razy dziennie, 1 tabletka rano, pokój na 1 noc.",
         "Przyjmować jedną tabletkę trzy razy dziennie, jedna tabletka rano, pokój na jedną noc."},
        {"Dodaj 50 µl, 5 mmol/l, 100 µF, 10 N, 1 eV i 1000 j.m.",
         "Dodaj pięćdziesiąt mikrolitrów, pięć milimoli na litr, sto mikrofaradów, dziesięć niutonów, jeden "
         "elektronowolt i tysiąc jednostek międzynarodowych."},
        {"Kondensator 100 nF i 22 pF, ΔH = −286 kJ/mol.",
         "Kondensator sto nanofaradów i dwadzieścia dwa pikofarady, delta H równa się minus dwieście osiemdziesiąt "
         "sześć "
         "kilodżuli na mol."},
        {"Przechowywać poniżej 25 °C, nie powyżej 30 °C, rabat powyżej 1000 zł, maks. 4 g/dobę.",
         "Przechowywać poniżej dwudziestu pięciu stopni Celsjusza, nie powyżej trzydziestu stopni Celsjusza, rabat "
         "powyżej tysiąca złotych, maksymalnie cztery gramy na dobę."},
        {"Ważny do 08/2027, faktura nr 12/2024, za I kwartał i w II kwartale.",
         "Ważny do sierpnia dwa tysiące dwudziestego siódmego roku, faktura numer dwanaście łamane przez dwa tysiące "
         "dwadzieścia cztery, za pierwszy kwartał i w drugim kwartale."},
        {"Internet 1 Gbit/s, rozmowy 0,09 zł/min, klasa A++. Lodówka A+++, pralka A++!",
         "Internet jeden gigabit na sekundę, rozmowy dziewięć groszy za minutę, klasa a plus plus. Lodówka a plus "
         "plus plus, pralka a plus plus!"},
    };
    check(cases, "pl");
}

// An ellipsis after a number keeps its points and makes no ordinal; a run of marks after a
// number follows it without a blank; a school class after a number that counts in another
// form is an ordinal; one before a feminine noun in an oblique case is jednej.
TEST(PolishSentences, MarksAfterNumbersClassesAndRoundTheClock) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ura 2024... Było ich 5...", "Ura dwa tysiące dwadzieścia cztery... Było ich pięć..."},
        {"Zajął 1. miejsce.", "Zajął pierwsze miejsce."},
        {"Wyjazd na 112. km, korek do 30. km.",
         "Wyjazd na sto dwunastym kilometrze, korek do trzydziestego kilometra."},
        {"100%!! Ura 2024?!", "sto procent!! Ura dwa tysiące dwadzieścia cztery?!"},
        {"Uczeń 5 klasy i uczennica 1 klasy.", "Uczeń piątej klasy i uczennica pierwszej klasy."},
        {"Są 2 klasy, 24 klasy i 5 klas.", "Są dwie klasy, dwadzieścia cztery klasy i pięć klas."},
        {"Pracujemy 24/7! Dzień 24/7/2024.",
         "Pracujemy dwadzieścia cztery na siedem! Dzień dwudziestego czwartego lipca dwa tysiące dwudziestego "
         "czwartego roku."},
        {"Szanse 50/50, a potem 60/40.", "Szanse pięćdziesiąt na pięćdziesiąt, a potem sześćdziesiąt na czterdzieści."},
        {"Kurs: 1 EUR = 4,30 PLN.", "Kurs: jedno euro równa się cztery złote trzydzieści groszy."},
        // After one a feminine noun in an oblique singular; a nominative and a masculine stay.
        {"Cena 1 akcji, dla 1 osoby, w 1 linii.", "Cena jednej akcji, dla jednej osoby, w jednej linii."},
        {"Jest 1 osoba, kosztuje 1 złoty.", "Jest jedna osoba, kosztuje jeden złoty."},
    };
    check(cases, "pl");
}

// One digit of hours with minutes and seconds is a race time, no clock; a fraction takes a
// unit as a decimal does; percentage points are read out.
TEST(PolishSentences, RaceTimesFractionsAndPercentagePoints) {
    const std::pair<const char *, const char *> cases[] = {
        {"Przebiegł maraton w 2:01:09, wynik 1:23:45.",
         "Przebiegł maraton w dwie godziny jedną minutę dziewięć sekund, wynik jedna godzina dwadzieścia trzy minuty "
         "czterdzieści pięć sekund."},
        // After a verb of running hours and minutes and minutes and seconds look alike: the figures stay.
        {"Przebiegł poniżej 1:50, a ona przebiegła w 1:45.",
         "Przebiegł poniżej jeden pięćdziesiąt, a ona przebiegła w jeden czterdzieści pięć."},
        {"Czas 0:45:12, spotkanie o 12:30:15 i 12:30:15.",
         "Czas czterdzieści pięć minut dwanaście sekund, spotkanie o dwunastej trzydzieści piętnaście i dwunasta "
         "trzydzieści piętnaście."},
        // After a word of the time taken minutes and seconds are a duration.
        {"Wygrał w czasie 29:45, a rok temu z czasem 31:02.",
         "Wygrał w czasie dwadzieścia dziewięć minut czterdzieści pięć sekund, a rok temu z czasem trzydzieści jeden "
         "minut dwie sekundy."},
        {"Dodaj 1/2 kg cukru, ¾ l mleka i poczekaj ½ h.",
         "Dodaj jedna druga kilograma cukru, trzy czwarte litra mleka i poczekaj jedna druga godziny."},
        {"Wzrost o 5 p.p., potem o 2 pkt proc. i o 1 p.p.",
         "Wzrost o pięć punktów procentowych, potem o dwa punkty procentowe i o jeden punkt procentowy."},
        // A gap with its plus, and one over a larger number as an exposure.
        {"Drugi ze stratą +0:42, trzeci (+1:05).",
         "Drugi ze stratą plus czterdzieści dwie sekundy, trzeci (plus jedna minuta pięć sekund)."},
        {"Przysłona f/2.8, czas 1/250 s.",
         "Przysłona f dwa przecinek osiem, czas jedna dwieście pięćdziesiąta sekundy."},
        {"Czas 1/4000 s, a z lampą 1/1000 s.",
         "Czas jedna czterotysięczna sekundy, a z lampą jedna tysięczna sekundy."},
        // a lap time with thousandths or a decimal point reads its minutes and seconds
        {"Czas okrążenia 1:32.456, najszybszy 1:32,456 i 0:58.3.",
         "Czas okrążenia jedna minuta trzydzieści dwa przecinek czterysta pięćdziesiąt sześć sekundy, najszybszy jedna "
         "minuta trzydzieści dwa przecinek czterysta pięćdziesiąt sześć sekundy i pięćdziesiąt osiem przecinek trzy "
         "sekundy."},
    };
    check(cases, "pl");
}

// A number in e-notation, a trillion in groups and a race time with its hundredths.
TEST(PolishSentences, ScienceAndRecords) {
    const std::pair<const char *, const char *> cases[] = {
        {"Wartość wynosi 1e-3, a stała Avogadra 6,02e23.",
         "Wartość wynosi jeden razy dziesięć do potęgi minus trzeciej, a stała Avogadra sześć przecinek zero dwa razy "
         "dziesięć do potęgi dwudziestej trzeciej."},
        {"Galaktyka ma 1 000 000 000 000 gwiazd, dług 2 500 000 000 000 zł.",
         "Galaktyka ma bilion gwiazd, dług dwa biliony pięćset miliardów złotych."},
        {"Dług wynosi 1 250 000 000 000 000 zł.", "Dług wynosi biliard dwieście pięćdziesiąt bilionów złotych."},
        {"Zwycięski czas: 1:23,45, drugi 0:58,3.",
         "Zwycięski czas: jedna minuta i dwadzieścia trzy przecinek czterdzieści pięć sekundy, drugi pięćdziesiąt "
         "osiem przecinek trzy sekundy."},
        // After "w" the time is in the accusative.
        {"Trasę pokonał w 1:23,45, a rok temu w 2:01,5.",
         "Trasę pokonał w jedną minutę i dwadzieścia trzy przecinek czterdzieści pięć sekundy, a rok temu w dwie "
         "minuty i jeden przecinek pięć sekundy."},
        {"W 1:05,3 dobiegł drugi.", "W jedną minutę i pięć przecinek trzy sekundy dobiegł drugi."},
    };
    check(cases, "pl");
}

// Sentences of newspapers, recipes, timetables, sports reports, forecasts, price lists and
// official letters, their numbers in the cases their sentences ask for.
TEST(PolishSentences, NewspaperShopAndOfficeTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Pociąg odjeżdża o 7:45 z peronu 2.", "Pociąg odjeżdża o siódmej czterdzieści pięć z peronu dwa."},
        {"Cena: 1290 zł, po rabacie 990 zł.",
         "Cena: tysiąc dwieście dziewięćdziesiąt złotych, po rabacie dziewięćset dziewięćdziesiąt złotych."},
        {"Jutro od 5 do 8°C, w nocy -3°C.",
         "Jutro od pięciu do ośmiu stopni Celsjusza, w nocy minus trzy stopnie Celsjusza."},
        {"Legia pokonała Lecha 3:1.", "Legia pokonała Lecha trzy do jednego."},
        {"Urodził się w 1985 r. i mieszka w Krakowie.",
         "Urodził się w tysiąc dziewięćset osiemdziesiątym piątym roku i mieszka w Krakowie."},
        {"Urząd mieści się przy ul. Długiej 12, tel. 22 123 45 67.",
         "Urząd mieści się przy ulicy Długiej dwanaście, telefon dwa dwa jeden dwa trzy cztery pięć sześć "
         "siedem."},
        {"W XX wieku w Łodzi mieszkało ok. 700 tys. osób.",
         "W dwudziestym wieku w Łodzi mieszkało około siedmiuset tysięcy osób."},
        {"Ustawa z dnia 14 czerwca 1960 r. weszła w życie 1 stycznia 1961 r.",
         "Ustawa z dnia czternastego czerwca tysiąc dziewięćset sześćdziesiątego roku weszła w życie "
         "pierwszego stycznia tysiąc dziewięćset sześćdziesiątego pierwszego roku."},
        {"Dług wynosi 1,5 mln zł.", "Dług wynosi jeden przecinek pięć miliona złotych."},
        {"W latach 1990–2000 produkcja rosła o 5–10%.",
         "W latach od tysiąc dziewięćset dziewięćdziesiątego do dwutysięcznego produkcja rosła o pięć do "
         "dziesięciu procent."},
        {"Mecz zacznie się o godz. 20.15.", "Mecz zacznie się o godzinie dwudziestej piętnaście."},
        {"Drużyna wygrała 2:0 i awansowała do 3. rundy.",
         "Drużyna wygrała dwa do zera i awansowała do trzeciej rundy."},
        {"Rabat 20% na wszystko do 31.08.",
         "Rabat dwadzieścia procent na wszystko do trzydziestego pierwszego sierpnia."},
        {"Z 25 uczniów zdało 20.", "Z dwudziestu pięciu uczniów zdało dwadzieścia."},
        {"Cena: 1299 zł brutto.", "Cena: tysiąc dwieście dziewięćdziesiąt dziewięć złotych brutto."},
        {"Jutro 12–16 °C, wiatr do 40 km/h.",
         "Jutro dwanaście do szesnastu stopni Celsjusza, wiatr do czterdziestu kilometrów na godzinę."},
        {"Czynsz wynosi 2500 zł miesięcznie.", "Czynsz wynosi dwa tysiące pięćset złotych miesięcznie."},
        {"Gmina liczy 12 345 mieszkańców.", "Gmina liczy dwanaście tysięcy trzystu czterdziestu pięciu mieszkańców."},
        {"Firma zwiększyła zysk o 12,5 proc.", "Firma zwiększyła zysk o dwanaście przecinek pięć procent."},
        {"Pan Nowak obchodzi 60. urodziny.", "Pan Nowak obchodzi sześćdziesiąte urodziny."},
        {"Przyjdź najpóźniej do 8:30.", "Przyjdź najpóźniej do ósmej trzydzieści."},
        {"W 2024 r. sprzedano 1,2 mln aut.",
         "W dwa tysiące dwudziestym czwartym roku sprzedano jeden przecinek dwa miliona aut."},
        {"Dodaj 2 łyżki cukru i 0,5 l mleka.", "Dodaj dwie łyżki cukru i zero przecinek pięć litra mleka."},
        {"Stopa bezrobocia spadła do 4,9 proc. w maju.",
         "Stopa bezrobocia spadła do czterech przecinek dziewięciu procent w maju."},
        {"Temperatura w nocy min. −3 °C.", "Temperatura w nocy minimum minus trzy stopnie Celsjusza."},
        // a serial number digit by digit, its hyphens a pause
        {"Numer seryjny 4587-22, SN 0153-7; trwa 12-14 dni.",
         "Numer seryjny cztery pięć osiem siedem, dwa dwa, SN zero jeden pięć trzy, siedem; trwa dwanaście do "
         "czternastu dni."},
        {"Numer chipa: 985 112 003 456 789.",
         "Numer chipa: dziewięćset osiemdziesiąt pięć, sto dwanaście, zero zero trzy, czterysta pięćdziesiąt sześć, "
         "siedemset osiemdziesiąt dziewięć."},
    };
    check(cases, "pl");
}

TEST(PolishSentences, TimetablesRecipesAndReports) {
    const std::pair<const char *, const char *> cases[] = {
        {"Uczniowie klas 1–3 kończą lekcje o 12:45, w klasach 4-8 o 14:30.",
         "Uczniowie klas od pierwszej do trzeciej kończą lekcje o dwunastej czterdzieści pięć, w klasach od czwartej "
         "do ósmej o czternastej trzydzieści."},
        {"Na wycieczkę pojechało 3 nauczycieli i 25 uczniów.",
         "Na wycieczkę pojechało trzech nauczycieli i dwudziestu pięciu uczniów."},
        {"W turnieju wzięło udział 1 250 zawodników, na trybunach 12 500 kibiców, a przyszło 12 000 kibiców.",
         "W turnieju wzięło udział tysiąc dwustu pięćdziesięciu zawodników, na trybunach dwanaście tysięcy pięciuset "
         "kibiców, a przyszło dwanaście tysięcy kibiców."},
        {"Pociąg do Krakowa odjeżdża o 14:35 z peronu 3.",
         "Pociąg do Krakowa odjeżdża o czternastej trzydzieści pięć z peronu trzy."},
        {"Legia wygrała z Lechem 2:1 po golu w 89. minucie.",
         "Legia wygrała z Lechem dwa do jednego po golu w osiemdziesiątej dziewiątej minucie."},
        {"Cena: 4,99 zł/kg, promocja trwa do 15 marca.",
         "Cena: cztery złote dziewięćdziesiąt dziewięć groszy za kilogram, promocja trwa do piętnastego marca."},
        {"Jutro w Warszawie od 18 do 22°C, w nocy 10°C.",
         "Jutro w Warszawie od osiemnastu do dwudziestu dwóch stopni Celsjusza, w nocy dziesięć stopni Celsjusza."},
        {"W pokoju 20,5–22,5 °C, bagaż 4 - 6 kg, norma 3,9–6,1 mmol/l.",
         "W pokoju dwadzieścia przecinek pięć do dwudziestu dwóch przecinek pięciu stopnia Celsjusza, bagaż cztery do "
         "sześciu kilogramów, norma trzy przecinek dziewięć do sześciu przecinek jednego milimola na litr."},
        {"Dawkowanie: dorośli 2 tabletki 3 razy dziennie.", "Dawkowanie: dorośli dwie tabletki trzy razy dziennie."},
        {"Przyjmować 1 tabl. dziennie, tętno 72/min, mieszkanie 3 pok., prąd 0,85 zł/kWh, woda 12,50 zł/m³.",
         "Przyjmować jedną tabletkę dziennie, tętno siedemdziesiąt dwa na minutę, mieszkanie trzy pokoje, prąd "
         "osiemdziesiąt pięć groszy za kilowatogodzinę, woda dwanaście złotych pięćdziesiąt groszy za metr "
         "sześcienny."},
        {"Konferencja odbędzie się 12.05.2024 r. w sali nr 5.",
         "Konferencja odbędzie się dwunastego maja dwa tysiące dwudziestego czwartego roku w sali numer pięć."},
        {"W XIX wieku miasto liczyło 50 tys. mieszkańców.",
         "W dziewiętnastym wieku miasto liczyło pięćdziesiąt tysięcy mieszkańców."},
        {"Mieszkanie ma 54 m² i kosztuje 650 000 zł.",
         "Mieszkanie ma pięćdziesiąt cztery metry kwadratowe i kosztuje sześćset pięćdziesiąt tysięcy złotych."},
        {"Zgodnie z art. 15 ust. 2 ustawy z dnia 6 września 2001 r.",
         "Zgodnie z artykułem piętnaście ustęp dwa ustawy z dnia szóstego września dwa tysiące pierwszego roku."},
        {"Urodził się 3 maja 1791 r. w Krakowie.",
         "Urodził się trzeciego maja tysiąc siedemset dziewięćdziesiątego pierwszego roku w Krakowie."},
        {"Spotkanie zaplanowano na 10.30 w sali 204, próbę na 17:05.",
         "Spotkanie zaplanowano na dziesiątą trzydzieści w sali dwieście cztery, próbę na siedemnastą zero pięć."},
        {"Zwycięzca przebiegł 42,195 km w czasie 2:08:15.",
         "Zwycięzca przebiegł czterdzieści dwa przecinek sto dziewięćdziesiąt pięć kilometra w czasie dwie godziny "
         "osiem minut piętnaście sekund."},
        {"Wzrost PKB w II kwartale wyniósł 3,2%.", "Wzrost PKB w drugim kwartale wyniósł trzy przecinek dwa procent."},
        {"Zarobki wzrosły o 12% w ciągu 2 lat, w trakcie 3 miesięcy o 1%.",
         "Zarobki wzrosły o dwanaście procent w ciągu dwóch lat, w trakcie trzech miesięcy o jeden procent."},
        {"Przyjmować 1 tabletkę co 8 godzin.", "Przyjmować jedną tabletkę co osiem godzin."},
        {"Ul. Długa 5/7, 80-831 Gdańsk.",
         "ulica Długa pięć łamane przez siedem, osiemdziesiąt osiemset trzydzieści jeden Gdańsk."},
        // a postal code leading a line, and zeros that lead a group
        {"80-831 Gdańsk, kod pocztowy 31-042 Kraków, 60-001 Poznań.",
         "osiemdziesiąt osiemset trzydzieści jeden Gdańsk, kod pocztowy trzydzieści jeden zero czterdzieści dwa "
         "Kraków, sześćdziesiąt zero zero jeden Poznań."},
        {"Było to w latach 80. XX wieku.", "Było to w latach osiemdziesiątych dwudziestego wieku."},
        {"Mecz zakończył się wynikiem 0:0.", "Mecz zakończył się wynikiem zero do zera."},
        {"Pociąg odjeżdża o 7:45 z peronu 3, przyjazd do Krakowa o godz. 10:20.",
         "Pociąg odjeżdża o siódmej czterdzieści pięć z peronu trzy, przyjazd do Krakowa o godzinie dziesiątej "
         "dwadzieścia."},
        {"Temperatura spadnie do -5°C, w dzień maks. 3 °C.",
         "Temperatura spadnie do minus pięciu stopni Celsjusza, w dzień maksymalnie trzy stopnie Celsjusza."},
        {"Kurs euro wynosi 4,32 zł, a dolara 3,98 zł.",
         "Kurs euro wynosi cztery złote trzydzieści dwa grosze, a dolara trzy złote dziewięćdziesiąt osiem groszy."},
        {"Legia wygrała z Lechem 2:1 w 89. minucie.",
         "Legia wygrała z Lechem dwa do jednego w osiemdziesiątej dziewiątej minucie."},
        {"Sklep zaprasza od 10 do 20 czerwca, rabat 15%.",
         "Sklep zaprasza od dziesiątego do dwudziestego czerwca, rabat piętnaście procent."},
        {"Ser żółty 29,99 zł/kg, masło 200 g za 7,49 zł.",
         "Ser żółty dwadzieścia dziewięć złotych dziewięćdziesiąt dziewięć groszy za kilogram, masło dwieście "
         "gramów za siedem złotych czterdzieści dziewięć groszy."},
        {"Urodził się 3 maja 1791 r. w Warszawie.",
         "Urodził się trzeciego maja tysiąc siedemset dziewięćdziesiątego pierwszego roku w Warszawie."},
        {"W XIX w. miasto liczyło 25 tys. mieszkańców.",
         "W dziewiętnastym wieku miasto liczyło dwadzieścia pięć tysięcy mieszkańców."},
        {"Zadzwoń pod nr 22 628 12 34 do godz. 18.",
         "Zadzwoń pod numer dwa dwa sześć dwa osiem jeden dwa trzy cztery do godziny osiemnastej."},
        {"Dodaj 2 łyżki cukru i 250 ml mleka.", "Dodaj dwie łyżki cukru i dwieście pięćdziesiąt mililitrów mleka."},
        {"Inflacja wyniosła 3,7% r/r.", "Inflacja wyniosła trzy przecinek siedem procent rok do roku."},
        {"Na 2. piętrze, w pok. 204.", "Na drugim piętrze, w pokoju dwieście cztery."},
        {"PKB wzrósł do 120 mld zł, od 1 mln zł, kosztuje 2 tys. zł.",
         "PKB wzrósł do stu dwudziestu miliardów złotych, od jednego miliona złotych, kosztuje dwa tysiące złotych."},
        {"Glukoza (norma 3,9–6,1), zakres 4,5-6, wersja 1.2-3.",
         "Glukoza (norma trzy przecinek dziewięć do sześciu przecinek jednego), zakres cztery przecinek pięć do "
         "sześciu, wersja jeden kropka dwa trzy."},
        {"Telewizor 55\", ekran 6,1\", powiedział \"mam 5\" i wyszedł.",
         "Telewizor pięćdziesiąt pięć cali, ekran sześć przecinek jeden cala, powiedział \"mam pięć\" i wyszedł."},
        {"W II kw. 2024 r. wzrósł, dane za III kw. i wyniki z I kw. są gorsze.",
         "W drugim kwartale dwa tysiące dwudziestego czwartego roku wzrósł, dane za trzeci kwartał i wyniki z "
         "pierwszego kwartału są gorsze."},
        {"Wyrok z dnia 12 maja 2023 r., sygn. akt II CSK 123/22.",
         "Wyrok z dnia dwunastego maja dwa tysiące dwudziestego trzeciego roku, sygnatura akt drugi CSK sto "
         "dwadzieścia trzy łamane przez dwadzieścia dwa."},
        {"Silnik poj. 1,6 l, 116 KM.",
         "Silnik pojemność jeden przecinek sześć litra, sto szesnaście koni mechanicznych."},
        {"Hemoglobina 145 g/l, 14,5 g/dl, glukoza 90 mg/dl.",
         "Hemoglobina sto czterdzieści pięć gramów na litr, czternaście przecinek pięć grama na decylitr, glukoza "
         "dziewięćdziesiąt miligramów na decylitr."},
        {"Emisja 120 g/km, 2,5 g/km, witamina D 1000 IU, 1 IU i 22 IU.",
         "Emisja sto dwadzieścia gramów na kilometr, dwa przecinek pięć grama na kilometr, witamina D tysiąc jednostek "
         "międzynarodowych, jedna jednostka międzynarodowa i dwadzieścia dwie jednostki międzynarodowe."},
        {"Przyjmować 1 IU, zużycie 1 kWh/rok, na 1 kWh/rok.",
         "Przyjmować jedną jednostkę międzynarodową, zużycie jedna kilowatogodzina na rok, na jedną kilowatogodzinę na "
         "rok."},
        {"Etat 40 h/tydzień, 2 h/tydzień, do 40 h/tydzień; poziom rośnie o 3,3 mm/rok, 5 mm/rok.",
         "Etat czterdzieści godzin tygodniowo, dwie godziny tygodniowo, do czterdziestu godzin tygodniowo; poziom "
         "rośnie "
         "o trzy przecinek trzy milimetra na rok, pięć milimetrów na rok."},
        {"Kreatynina 85 µmol/l i 2,5 μmol/l.",
         "Kreatynina osiemdziesiąt pięć mikromoli na litr i dwa przecinek pięć mikromola na litr."},
        {"Silnik 2,0 TDI, norma 3,9–5,0, Web 2.0.",
         "Silnik dwa przecinek zero TDI, norma trzy przecinek dziewięć do pięciu przecinek zero, Web dwa kropka zero."},
        {"Dodać 2 szkl. mąki i 5 szkl. wody.", "Dodać dwie szklanki mąki i pięć szklanek wody."},
        {"Cena od 1 hrywny, 2 hrywny, od 1 korony.", "Cena od jednej hrywny, dwie hrywny, od jednej korony."},
        {"Zapraszamy do gab. 4, przyjmuje w gab. 12.",
         "Zapraszamy do gabinetu cztery, przyjmuje w gabinecie dwanaście."},
        {"Spotkanie odbędzie się 12.03.2025 r. o 9:30.",
         "Spotkanie odbędzie się dwunastego marca dwa tysiące dwudziestego piątego roku o dziewiątej trzydzieści."},
        {"Mecz zakończył się wynikiem 3:0 dla gospodarzy, 45 tys. widzów.",
         "Mecz zakończył się wynikiem trzy do zera dla gospodarzy, czterdzieści pięć tysięcy widzów."},
        {"Mieszkanie ma 54 m² i kosztuje 650 tys. zł.",
         "Mieszkanie ma pięćdziesiąt cztery metry kwadratowe i kosztuje sześćset pięćdziesiąt tysięcy złotych."},
        {"Zgodnie z art. 23 ust. 1 pkt 3 ustawy z dnia 10 maja 2018 r.",
         "Zgodnie z artykułem dwadzieścia trzy ustęp jeden punkt trzy ustawy z dnia dziesiątego maja dwa tysiące "
         "osiemnastego roku."},
        {"Było to w latach 90. XX wieku.", "Było to w latach dziewięćdziesiątych dwudziestego wieku."},
        {"Wiatr do 60 km/h, opady do 10 mm.",
         "Wiatr do sześćdziesięciu kilometrów na godzinę, opady do dziesięciu milimetrów."},
        {"Pokój dla 4 os. za 300 zł/noc.", "Pokój dla czterech osób za trzysta złotych za noc."},
        {"Bilet dla 1 os., bagaż do 1 kg, postój około 1 h.",
         "Bilet dla jednej osoby, bagaż do jednego kilograma, postój około jednej godziny."},
        {"Bilet kosztuje 15 zł, dzieci do 7 lat gratis.",
         "Bilet kosztuje piętnaście złotych, dzieci do siedmiu lat gratis."},
        {"Legia wygrała 2:1, gol padł w 78. minucie.",
         "Legia wygrała dwa do jednego, gol padł w siedemdziesiątej ósmej minucie."},
        {"Dodaj 200 g mąki i 2 jajka.", "Dodaj dwieście gramów mąki i dwa jajka."},
        {"Temperatura spadnie do -5°C.", "Temperatura spadnie do minus pięciu stopni Celsjusza."},
        {"Zebranie odbędzie się 12.03.2025 r. o godz. 17.",
         "Zebranie odbędzie się dwunastego marca dwa tysiące dwudziestego piątego roku o godzinie siedemnastej."},
        {"Cena wzrosła o 2,5% do 1 250 zł.",
         "Cena wzrosła o dwa przecinek pięć procent do tysiąc dwustu pięćdziesięciu złotych."},
        {"Bilet kosztuje 49,99 zł, ulgowy 25 zł.",
         "Bilet kosztuje czterdzieści dziewięć złotych dziewięćdziesiąt dziewięć groszy, ulgowy dwadzieścia pięć "
         "złotych."},
        {"Urząd mieści się przy ul. Marszałkowskiej 12/5, 00-950 Warszawa.",
         "Urząd mieści się przy ulicy Marszałkowskiej dwanaście łamane przez pięć, zero zero dziewięćset "
         "pięćdziesiąt Warszawa."},
        {"Warszawa, 15 marca 2024 r.", "Warszawa, piętnastego marca dwa tysiące dwudziestego czwartego roku."},
        {"Legia pokonała Lecha 2:1, gol padł w 88. minucie.",
         "Legia pokonała Lecha dwa do jednego, gol padł w osiemdziesiątej ósmej minucie."},
        {"Inflacja wyniosła 3,8%, a bezrobocie 5,1%.",
         "Inflacja wyniosła trzy przecinek osiem procent, a bezrobocie pięć przecinek jeden procent."},
        {"Promocja trwa od 1 do 30 czerwca.", "Promocja trwa od pierwszego do trzydziestego czerwca."},
        {"W XX w. w Warszawie mieszkało ponad 1 mln osób.",
         "W dwudziestym wieku w Warszawie mieszkało ponad jeden milion osób."},
        {"Masło 200 g za 7,49 zł, mleko 1 l za 3,99 zł.",
         "Masło dwieście gramów za siedem złotych czterdzieści dziewięć groszy, mleko jeden litr za trzy złote "
         "dziewięćdziesiąt dziewięć groszy."},
        {"Spotkanie odbędzie się w środę 5.06 o godz. 17.00.",
         "Spotkanie odbędzie się w środę piątego czerwca o godzinie siedemnastej."},
        {"Na 1 kWh płacimy 0,80 zł.", "Na jedną kilowatogodzinę płacimy osiemdziesiąt groszy."},
        {"Bilet kosztuje 89,90 zł, ulgowy 44,95 zł.",
         "Bilet kosztuje osiemdziesiąt dziewięć złotych dziewięćdziesiąt groszy, ulgowy czterdzieści cztery złote "
         "dziewięćdziesiąt pięć groszy."},
        {"Jutro temperatura od -2 do 6°C, wiatr do 40 km/h.",
         "Jutro temperatura od minus dwóch do sześciu stopni Celsjusza, wiatr do czterdziestu kilometrów na godzinę."},
        {"Zgodnie z art. 15 ust. 2 ustawy z dnia 14 czerwca 1960 r. termin wynosi 14 dni.",
         "Zgodnie z artykułem piętnaście ustęp dwa ustawy z dnia czternastego czerwca tysiąc dziewięćset "
         "sześćdziesiątego roku termin wynosi czternaście dni."},
        {"Wymieszaj 300 g mąki, 2 jajka i 1 łyżkę oleju.",
         "Wymieszaj trzysta gramów mąki, dwa jajka i jedną łyżkę oleju."},
        {"Legia wygrała 3:0 i prowadzi w tabeli o 5 pkt.",
         "Legia wygrała trzy do zera i prowadzi w tabeli o pięć punktów."},
        {"Pociąg przyjedzie o godz. 14:25 na peron 3.",
         "Pociąg przyjedzie o godzinie czternastej dwadzieścia pięć na peron trzy."},
        {"W niedzielę do 28°C, w nocy ok. 12°C.",
         "W niedzielę do dwudziestu ośmiu stopni Celsjusza, w nocy około dwunastu stopni Celsjusza."},
        {"Otwarte pon.–pt. 10–22, produkcja 6200 kWh/rok.",
         "Otwarte od poniedziałku do piątku od dziesiątej do dwudziestej drugiej, produkcja sześć tysięcy dwieście "
         "kilowatogodzin na rok."},
        {"Wartość energetyczna w 100 g: 1046 kJ/250 kcal. Rozpuścić w 1 l wody, przy 5 ml na dawkę.",
         "Wartość energetyczna w stu gramach: tysiąc czterdzieści sześć kilodżuli / dwieście pięćdziesiąt "
         "kilokalorii. Rozpuścić w jednym litrze wody, przy pięciu mililitrach na dawkę."},
        {"Energia 1046kJ/250kcal.", "Energia tysiąc czterdzieści sześć kilodżuli / dwieście pięćdziesiąt kilokalorii."},
        {"Różnica była istotna (p<0,05; n=250). Stężenie PM2,5 wyniosło 35 µg/m3.",
         "Różnica była istotna (p mniej niż zero przecinek zero pięć; n równa się dwieście pięćdziesiąt). Stężenie PM "
         "dwa przecinek pięć wyniosło trzydzieści pięć mikrogramów na metr sześcienny."},
        {"Wynik t(58) = 2,1 oraz χ²(2) = 8,34; R² = 0,64.",
         "Wynik t pięćdziesiąt osiem równa się dwa przecinek jeden oraz chi kwadrat dwa równa się osiem przecinek "
         "trzydzieści cztery; R kwadrat równa się zero przecinek sześćdziesiąt cztery."},
        {"Zużycie 16,8 kWh/100 km. Wirować przy 3000 obr./min.",
         "Zużycie szesnaście przecinek osiem kilowatogodziny na sto kilometrów. Wirować przy trzy tysiące obrotów na "
         "minutę."},
        {"Przepływ 10 kg/min, pompa 2 l/min, podlewać 5 l/m².",
         "Przepływ dziesięć kilogramów na minutę, pompa dwa litry na minutę, podlewać pięć litrów na metr kwadratowy."},
        {"Szczyt 2499 m n.p.m. Leży 300 m n.p.m. w dolinie.",
         "Szczyt dwa tysiące czterysta dziewięćdziesiąt dziewięć metrów nad poziomem morza. Leży trzysta metrów nad "
         "poziomem morza w dolinie."},
        {"W sob. 10–14. W środę 10–15 osób.",
         "W sobotę od dziesiątej do czternastej. W środę dziesięć do piętnastu osób."},
        {"Cena 2,50–3,50 zł, bilet 12,00–15,90 zł.",
         "Cena od dwóch złotych pięćdziesięciu groszy do trzech złotych pięćdziesięciu groszy, bilet od dwunastu "
         "złotych do piętnastu złotych dziewięćdziesięciu groszy."},
        {"Polisa nr 123/2024/AB, faktura FV/2024/123, a nie 6/49.",
         "Polisa numer sto dwadzieścia trzy łamane przez dwa tysiące dwadzieścia cztery łamane przez AB, faktura FV "
         "łamane przez dwa tysiące dwadzieścia cztery łamane przez sto dwadzieścia trzy, a nie sześć czterdzieści "
         "dziewięć."},
        {"Zdobył 45/50 pkt, a ona 2/3 pkt. Wynik 18/20 pkt.",
         "Zdobył czterdzieści pięć na pięćdziesiąt punktów, a ona dwie trzecie punktu. Wynik osiemnaście na "
         "dwadzieścia punktów."},
        {"Wygrała 6:4, 7:6(5), 6:7(3).", "Wygrała sześć do czterech, siedem do sześciu(pięć), sześć do siedmiu(trzy)."},
        {"Kurs 4,3215 zł, euro po 4,30 zł.",
         "Kurs cztery przecinek trzy dwa jeden pięć złotego, euro po cztery złote trzydzieści groszy."},
        {"Cena 1,23456 $, prąd 0,00125 zł.",
         "Cena jeden przecinek dwa trzy cztery pięć sześć dolara, prąd zero przecinek zero zero jeden dwa pięć "
         "złotego."},
        {"Wpływ +1 500,00 zł, obciążenie -250,00 zł.",
         "Wpływ plus tysiąc pięćset złotych, obciążenie minus dwieście pięćdziesiąt złotych."},
        {"Po wstrząsie M6,8 nastąpiły wstrząsy M4,5 i M5.",
         "Po wstrząsie M sześć przecinek osiem nastąpiły wstrząsy M cztery przecinek pięć i M pięć."},
        // a mark out of a top before the word for points
        {"Zdobył 18/20 punktów, w teście 45/50 pkt.",
         "Zdobył osiemnaście na dwadzieścia punktów, w teście czterdzieści pięć na pięćdziesiąt punktów."},
        // a school class after its word is its ordinal in the word's case; a law's article stays
        {"Klasa 7b jedzie, uczniowie klasy 3a, art. 7b.",
         "Klasa siódma b jedzie, uczniowie klasy trzeciej a, artykuł siedem b."},
        // a flight's number and the codes of a booking and a passport are read sign by sign; a batch too
        {"Lot LO 3921 odlatuje o 7:45, kod rezerwacji XK7P2Q.",
         "Lot LO trzy dziewięć dwa jeden odlatuje o siódmej czterdzieści pięć, kod rezerwacji iks ka siedem pe dwa "
         "ku."},
        {"Numer paszportu EA1234567, Lot A1234B.",
         "Numer paszportu e a jeden dwa trzy cztery pięć sześć siedem, Lot a jeden dwa trzy cztery be."},
        // after the word of a delivery a day and a month joined by a point are a date
        {"Dostawa 5.03 między 8:00 a 12:00, odbiór 1.10.",
         "Dostawa piątego marca między ósmą a dwunastą, odbiór pierwszego października."},
        // laboratory values, a billing period, a parcel and an almanac
        {"Leukocyty 7,8 × 10⁹/l (4,0–10,0), CRP < 5 mg/l.",
         "Leukocyty siedem przecinek osiem razy dziesięć do potęgi dziewiątej na litr (cztery przecinek zero do "
         "dziesięciu przecinek zero), CRP mniej niż pięć miligramów na litr."},
        {"Wymiary paczki 40 × 30 × 20 cm.",
         "Wymiary paczki czterdzieści razy trzydzieści razy dwadzieścia centymetrów."},
        {"Długość dnia 8 h 12 min, pełnia 14.01 o 21:15.",
         "Długość dnia osiem godzin dwanaście minut, pełnia czternastego stycznia o dwudziestej pierwszej piętnaście."},
        // a car advert, a forecast, a leaflet, a result and a chronicle
        {"eGFR > 90 ml/min/1,73 m².",
         "eGFR więcej niż dziewięćdziesiąt mililitrów na minutę na jeden przecinek siedemdziesiąt trzy metra "
         "kwadratowego."},
        {"Mieszkanie na piętrze 3/5.", "Mieszkanie na piętrze trzy z pięciu."},
        {"Nr serii: 4K7Z9, data ważności 05/2028.",
         "numer serii: cztery ka siedem zet dziewięć, data ważności maj dwa tysiące dwudziestego ósmego roku."},
        {"Stosować 1–0–1 tabletkę po jedzeniu.", "Stosować jeden zero jeden tabletkę po jedzeniu."},
        {"Przebieg 120 000 km, pierwsza rejestracja 03/2019.",
         "Przebieg sto dwadzieścia tysięcy kilometrów, pierwsza rejestracja marzec dwa tysiące dziewiętnastego roku."},
        {"Legia pokonała Lecha 2:1 (1:0).", "Legia pokonała Lecha dwa do jednego (jeden do zera)."},
        {"Jan Kowalski, ur. 1901, zm. 1978.",
         "Jan Kowalski, urodzony tysiąc dziewięćset jeden, zmarły tysiąc dziewięćset siedemdziesiąt osiem."},
        {"Podawać i.v. co 8 h.", "Podawać dożylnie co osiem godzin."},
        {"Kościół pochodzi z XIII w.", "Kościół pochodzi z trzynastego wieku."},
        // an added minute, a track's length, a quarter, codes and a timetable
        {"Gol w 90.+3 min., karny w 45.+2. minucie.",
         "Gol w dziewięćdziesiątej plus trzeciej minucie, karny w czterdziestej piątej plus drugiej minucie."},
        {"Utwór trwa 4:35, piosenka trwa 3:01.",
         "Utwór trwa cztery minuty trzydzieści pięć sekund, piosenka trwa trzy minuty jedna sekunda."},
        {"Wyniki za Q3/2026 i prognoza na H1/2027.",
         "Wyniki za trzeci kwartał dwa tysiące dwadzieścia sześć i prognoza na pierwsze półrocze dwa tysiące "
         "dwadzieścia siedem."},
        {"Przesyłka nr RR123456789PL dotrze jutro.",
         "Przesyłka numer er er jeden dwa trzy cztery pięć sześć siedem osiem dziewięć pe el dotrze jutro."},
        {"Kod ISIN: PLPKN0000018.", "Kod ISIN: pe el pe ka en zero zero zero zero zero jeden osiem."},
        {"RPP obniżyła stopy o 50 pb, rentowność wzrosła o 1 pb.",
         "RPP obniżyła stopy o pięćdziesiąt punktów bazowych, rentowność wzrosła o jeden punkt bazowy."},
        {"Zgodnie z art. 5 ust. 1 lit. a RODO i art. 415 i nast. kodeksu.",
         "Zgodnie z artykułem pięć ustęp jeden litera a RODO i artykuł czterysta piętnaście i następne kodeksu."},
        {"Router pod adresem 192.168.0.1 ma wersję v2.14.1.",
         "Router pod adresem sto dziewięćdziesiąt dwa kropka sto sześćdziesiąt osiem kropka zero kropka jeden ma "
         "wersję dwa kropka czternaście kropka jeden."},
        {"Kursuje pn.–pt., pociąg ma opóźnienie +5 min.",
         "Kursuje od poniedziałku do piątku, pociąg ma opóźnienie plus pięć minut."},
        // an article after "z" and a code's name, a technology's version, a fitness value and codes
        {"Obowiązek wynika z art. 415 k.c.", "Obowiązek wynika z artykułu czterysta piętnaście kodeksu cywilnego."},
        {"Kara z art. 148 k.k. jest surowa, zgodnie z art. 30 k.p. umowa wygasła.",
         "Kara z artykułu sto czterdzieści osiem kodeksu karnego jest surowa, zgodnie z artykułem trzydzieści kodeksu "
         "pracy umowa wygasła."},
        {"W związku z art. 415 k.c. sąd orzekł.",
         "W związku z artykułem czterysta piętnaście kodeksu cywilnego sąd orzekł."},
        {"Kabel USB-C 3.2 Gen 2 jest szybszy.", "Kabel USB C trzy kropka dwa Gen dwa jest szybszy."},
        {"Mój VO₂max wynosi 52.", "Mój V O dwa max wynosi pięćdziesiąt dwa."},
        {"Błąd 0x80070005, zainstaluj aktualizację KB5034441.",
         "Błąd zero iks osiem zero zero siedem zero zero zero pięć, zainstaluj aktualizację ka be pięć zero trzy "
         "cztery cztery cztery jeden."},
        // A dialled service code, its signs said and its digits one by one.
        {"Saldo sprawdzisz pod *100#.", "Saldo sprawdzisz pod gwiazdka jeden zero zero krzyżyk."},
        {"Squawk 7700 oznacza niebezpieczeństwo.", "Squawk siedem siedem zero zero oznacza niebezpieczeństwo."},
        // a dose and a yield per hectare and nautical miles
        {"Nawóz NPK, dawka 200 kg/ha, plon 65 dt/ha.",
         "Nawóz NPK, dawka dwieście kilogramów na hektar, plon sześćdziesiąt pięć decyton na hektar."},
        {"Odległość 12 NM, potem 1 NM.", "Odległość dwanaście mil morskich, potem jedna mila morska."},
        {"Przelew na konto z BIC WBKPPLPP.", "Przelew na konto z BIC wu be ka pe pe el pe pe."},
        // a player's kills per death, a graphics card and a game's patch, a pinch, a room's guests, a build and a
        // painting's size
        {"Gra chodzi w 60 fps na RTX 4070 Ti, patch 14.3.",
         "Gra chodzi w sześćdziesiąt klatek na sekundę na RTX czterdzieści siedemdziesiąt Ti, patch czternaście kropka "
         "trzy."},
        {"Mój K/D to 1,8, poziom 42.", "Mój ka de to jeden przecinek osiem, poziom czterdzieści dwa."},
        {"Przepis dla 4 os., 1 szczypta cynamonu.", "Przepis dla czterech osób, jedna szczypta cynamonu."},
        {"Pokój nr 312, 3 noce, 2 dorosłych + 1 dziecko.",
         "Pokój numer trzysta dwanaście, trzy noce, dwóch dorosłych plus jedno dziecko."},
        {"Beton C25/30, rura DN 100, skala 1:100.",
         "Beton C dwadzieścia pięć łamane przez trzydzieści, rura DN sto, skala jeden do stu."},
        {"Olej na płótnie, 73 × 92 cm.", "Olej na płótnie, siedemdziesiąt trzy razy dziewięćdziesiąt dwa centymetry."},
        // a monthly and an hourly pay, a hotel's stars, a chess game and a result, a photo's settings
        {"Wynagrodzenie 8000 zł brutto/mies.", "Wynagrodzenie osiem tysięcy złotych brutto miesięcznie"},
        {"Stawka 50 zł netto/h.", "Stawka pięćdziesiąt złotych netto na godzinę."},
        {"Hotel 5* w centrum.", "Pięciogwiazdkowy hotel w centrum."},
        {"Oferujemy 5* hotel i 3* pensjonat.", "Oferujemy pięciogwiazdkowy hotel i trzygwiazdkowy pensjonat."},
        {"1. e4 e5 2. Sf3 Sc6 3. Gb5 a6",
         "jeden, e cztery, e pięć; dwa, skoczek f trzy, skoczek c sześć; trzy, goniec b pięć, a sześć"},
        {"4. Gxc6 dxc6 5. 0-0 Hd6",
         "cztery, goniec bije c sześć, d bije c sześć; pięć, krótka roszada, hetman d sześć"},
        {"12. 0-0-0 Sf6 13. Kb1", "dwanaście, długa roszada, skoczek f sześć; trzynaście, król b jeden"},
        {"Mecz zakończył się 0-0.", "Mecz zakończył się zero do zera."},
        {"Zagrał 0-0-0, a czarni wykonali O-O.", "Zagrał długą roszadę, a czarni wykonali krótką roszadę."},
        {"Partia zakończyła się 1–0.", "Partia zakończyła się jeden do zera."},
        {"Obiektyw 50 mm f/1.8, czas 1/250 s, ISO 3200.",
         "Obiektyw pięćdziesiąt milimetrów f jeden przecinek osiem, czas jedna dwieście pięćdziesiąta sekundy, ISO "
         "trzy tysiące dwieście."},
        // verses of a chapter, a numbered letter, a function's value and a lap time with its unit
        {"Czytamy Mt 5,3–12 oraz 1 Kor 13,4–7.",
         "Czytamy Mt pięć trzy do dwunastu oraz pierwszy list do Koryntian trzynaście cztery do siedmiu."},
        {"f(x) = 2x − 1, więc f(3) wynosi pięć.", "f od x równa się dwa x minus jeden, więc f od trzech wynosi pięć."},
        {"Najszybsze okrążenie 1:23,456 min.",
         "Najszybsze okrążenie jedna minuta dwadzieścia trzy przecinek czterysta pięćdziesiąt sześć sekundy."},
        // a lap out of the race's laps and offsets of hours and minutes
        {"Okrążenie 45/57, strefa UTC−03:30 i UTC+05:45.",
         "Okrążenie czterdzieści pięć z pięćdziesięciu siedmiu, strefa UTC minus trzy godziny trzydzieści minut i UTC "
         "plus pięć godzin czterdzieści pięć minut."},
        // clothing sizes, a diagnosis, days, shop, ski, coin, aquarium and hi-fi texts
        {"Sukienka rozmiar 36/38 (40/42).",
         "Sukienka rozmiar trzydzieści sześć trzydzieści osiem (czterdzieści czterdzieści dwa)."},
        {"Diagnoza J06.9, kontrola za tydzień.", "Diagnoza J zero sześć kropka dziewięć, kontrola za tydzień."},
        {"BMI 24,3 kg/m², papier A4 80 g/m².",
         "BMI dwadzieścia cztery przecinek trzy kilograma na metr kwadratowy, papier A cztery osiemdziesiąt gramów na "
         "metr kwadratowy."},
        {"W 2. niedzielę miesiąca, 2 niedziela Adwentu i w 3 sobotę.",
         "W drugą niedzielę miesiąca, druga niedziela Adwentu i w trzecią sobotę."},
        {"Test: 94/100 punktów.", "Test: dziewięćdziesiąt cztery na sto punktów."},
        {"Serum PAO 12M, krem SPF 50+.", "Serum PAO dwanaście miesięcy, krem SPF pięćdziesiąt plus."},
        {"Pokrywa śnieżna dolina/góry: 45/180 cm, czynnych 38/42 wyciągów.",
         "Pokrywa śnieżna dolina/góry: czterdzieści pięć i sto osiemdziesiąt centymetrów, czynnych trzydzieści osiem z "
         "czterdziestu dwóch wyciągów."},
        {"Monety 2 euro 2002 A i 5 DM 1958 J.",
         "Monety dwa euro dwa tysiące dwa a i pięć DM tysiąc dziewięćset pięćdziesiąt osiem jot."},
        {"Akwarium 200 l, pH 7,2, GH 8 °dH.",
         "Akwarium dwieście litrów, pH siedem przecinek dwa, GH osiem stopni niemieckich."},
        {"Wzmacniacz 2 × 50 W RMS, pasmo 20 Hz – 20 kHz, impedancja 8 Ω.",
         "Wzmacniacz dwa razy pięćdziesiąt watów RMS, pasmo dwadzieścia herców – dwadzieścia kiloherców, impedancja "
         "osiem omów."},
        {"Podawać 2× dziennie ½ tabletki.", "Podawać dwa razy dziennie pół tabletki."},
        {"Lotto 6 z 49, kumulacja 45 mln zł.",
         "Lotto sześć z czterdziestu dziewięciu, kumulacja czterdzieści pięć milionów złotych."},
        // a parcel, weeks and a repeat's clock time
        {"Paczka nr PL123456789PL dotrze jutro.",
         "Paczka numer PL jeden dwa trzy cztery pięć sześć siedem osiem dziewięć PL dotrze jutro."},
        {"Szczeniak, 8 tyg., 4,5 kg; szczepienie za 2 tyg.",
         "Szczeniak, osiem tygodni, cztery przecinek pięć kilograma; szczepienie za dwa tygodnie."},
        {"Tatort (powtórka z 14:30), pociąg z 7:15.",
         "Tatort (powtórka z czternastej trzydzieści), pociąg z siódmej piętnaście."},
        // an episode
        {"Sezon 2, odc. 5.", "Sezon dwa, odcinek pięć."},
        // a sample rate and its bit depth
        {"Przetwornik 96 kHz/24 bit.", "Przetwornik dziewięćdziesiąt sześć kiloherców dwadzieścia cztery bity."},
        // two days of the week counted
        {"Dyżur przez 2 soboty i 2 niedziele.", "Dyżur przez dwie soboty i dwie niedziele."},
        // a repeat in a listing
        {"20:15, TVP1: Klan (powt.).", "dwudziesta piętnaście, TVP jeden: Klan (powtórka)."},
        // a climbing grade and its sign
        {"Droga ma wycenę UIAA VI−, a kluczowy fragment V+ wg UIAA.",
         "Droga ma wycenę UIAA sześć minus, a kluczowy fragment pięć plus wg UIAA."},
        // an appliance's spin and energy class, the air and a dive
        {"Prędkość wirowania 1400 obr./min, klasa energetyczna A+++.",
         "Prędkość wirowania tysiąc czterysta obrotów na minutę, klasa energetyczna a plus plus plus."},
        {"Stężenie PM2,5: 35 µg/m³.",
         "Stężenie PM dwa przecinek pięć: trzydzieści pięć mikrogramów na metr sześcienny."},
        {"Nitrox EAN32, butla 200 bar, kurs 270°.",
         "Nitrox EAN trzydzieści dwa, butla dwieście barów, kurs dwieście siedemdziesiąt stopni."},
        // two ratings, each with its unit
        {"Gniazdo 230 V/16 A, wyłącznik różnicowoprądowy 40 A/30 mA.",
         "Gniazdo dwieście trzydzieści woltów, szesnaście amperów, wyłącznik różnicowoprądowy czterdzieści amperów, "
         "trzydzieści miliamperów."},
        {"Opona 37-622, trasa 10-20 km.",
         "Opona trzydzieści siedem, sześćset dwadzieścia dwa, trasa dziesięć do dwudziestu kilometrów."},
        {"Opona szosowa 700×25C, dętka 700x28c.",
         "Opona szosowa siedemset razy dwadzieścia pięć C, dętka siedemset razy dwadzieścia osiem C."},
        // a span of hours and minutes, no clock time
        {"Pozostały czas 1:25 h, suszenie 0:45 h, program 2:00 godz.",
         "Pozostały czas jedna godzina dwadzieścia pięć minut, suszenie czterdzieści pięć minut, program dwie "
         "godziny."},
        // pages a minute
        {"Drukarka 25 str./min, skaner 1 str./min.",
         "Drukarka dwadzieścia pięć stron na minutę, skaner jedna strona na minutę."},
        // carats, atmospheres and A-weighted decibels
        {"Brylant 0,25 ct, koperta wodoszczelna do 10 ATM, hałas 47 dB(A).",
         "Brylant zero przecinek dwadzieścia pięć karata, koperta wodoszczelna do dziesięciu atmosfer, hałas "
         "czterdzieści siedem decybeli A."},
        // a cartridge's calibre and its makers
        {"Kaliber .308 Win. i .300 Win. Mag.", "Kaliber trzysta osiem Winchester i trzysta Winchester Magnum."},
        // formulas, metres, dangerous goods and picture formats
        {"Stała Avogadra wynosi 6,022 · 10²³ mol⁻¹, a c ≈ 3 · 10⁸ m/s.",
         "Stała Avogadra wynosi sześć przecinek zero dwa dwa razy dziesięć do potęgi dwudziestej trzeciej mol do "
         "potęgi minus pierwszej, a c w przybliżeniu trzy razy dziesięć do potęgi ósmej metrów na sekundę."},
        {"Różnica temperatur ΔT = 15 K, sprawność η = 0,85, długość fali λ = 532 nm.",
         "Różnica temperatur delta T równa się piętnaście kelwinów, sprawność eta równa się zero przecinek "
         "osiemdziesiąt pięć, długość fali lambda równa się pięćset trzydzieści dwa nanometry."},
        {"Walc jest w metrum 3/4, marsz w metrum 4/4, a gigue w takcie 6/8.",
         "Walc jest w metrum trzy czwarte, marsz w metrum cztery czwarte, a gigue w takcie sześć ósmych."},
        {"ADR klasa 3, UN 1203.", "ADR klasa trzy, UN jeden dwa zero trzy."},
        {"Format obrazu 2,39:1, projekcja 1.85:1.",
         "Format obrazu dwa przecinek trzydzieści dziewięć do jednego, projekcja jeden przecinek osiemdziesiąt pięć do "
         "jednego."},
        // chord symbols and a guitar fingering
        {"Akordy Cmaj7, Am/G i F♯m, refren C, G, Am i F.",
         "Akordy ce maj siedem, a moll z basem ge i fis moll, refren C, G, Am i F."},
        {"Akord Dm7♭5 graj jako x32010, potem D/F♯ i Gsus4.",
         "Akord de moll siedem z kwintą zmniejszoną graj jako iks trzy dwa zero jeden zero, potem de z basem fis i ge "
         "sus cztery."},
        {"Dźwięki C i E, papier A4.", "Dźwięki C i E, papier A cztery."},
        // tea per water
        {"Herbata 3 g/200 ml, 3–4 min.", "Herbata trzy gramy na dwieście mililitrów, trzy do czterech minut."},
        // a model railway's scale after its gauge, no clock
        {"Makiety H0 1:87 i TT, 1:87, pociąg o 1:30.",
         "Makiety H zero jeden do osiemdziesięciu siedmiu i TT, jeden do osiemdziesięciu siedmiu, pociąg o pierwszej "
         "trzydzieści."},
        // a tempo by its quarter note
        {"Tempo ♩ = 120, metrum 4/4.", "Tempo ćwierćnuta równa się sto dwadzieścia, metrum cztery czwarte."},
        // a star's right ascension and declination, a launch's clock
        {"Gwiazda RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "Gwiazda RA pięć godzin trzydzieści pięć minut siedemnaście sekund, Dec minus pięć stopni dwadzieścia trzy "
         "minuty dwadzieścia osiem sekund."},
        {"Separacja w T+00:02:30, start w T−01:10:00.",
         "Separacja w T plus dwie minuty trzydzieści sekund, start w T minus jedna godzina dziesięć minut."},
        // a clock time in universal time
        {"Lądowanie ETA 14:35Z, start 23:05Z.",
         "Lądowanie ETA czternasta trzydzieści pięć u t c, start dwudziesta trzecia zero pięć u t c."},
        // a capacitor's rating and its voltage, two mains frequencies, a heading with its leading zero
        {"Elektrolit 4,7 µF/25 V i 100 nF/50 V, sieć 230 V, 50/60 Hz.",
         "Elektrolit cztery przecinek siedem mikrofarada, dwadzieścia pięć woltów i sto nanofaradów, pięćdziesiąt "
         "woltów, sieć dwieście trzydzieści woltów, pięćdziesiąt lub sześćdziesiąt herców."},
        {"Kurs 090°, wiatr 240° 15 kt.",
         "Kurs dziewięćdziesiąt stopni, wiatr dwieście czterdzieści stopni piętnaście węzłów."},
        // a watch's seconds a day
        {"Dokładność ±2 s/dobę, rezerwa chodu 70 h.",
         "Dokładność plus minus dwie sekundy na dobę, rezerwa chodu siedemdziesiąt godzin."},
        // a wort's degrees Balling and Plato
        {"Ekstrakt 12 °Blg, czyli 12 °P, i 2 °P.",
         "Ekstrakt dwanaście stopni Ballinga, czyli dwanaście stopni Plato, i dwa stopnie Plato."},
        // a range of angles with its sign twice, a standing wave ratio
        {"Stoki 30°–35°, lina 60 m.", "Stoki trzydzieści do trzydziestu pięciu stopni, lina sześćdziesiąt metrów."},
        {"WFS 1:1,5, SWR 1:1.2.", "WFS jeden do jednego przecinek pięciu, SWR jeden do jednego przecinek dwóch."},
    };
    check(cases, "pl");
}

