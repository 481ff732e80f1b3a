// Whole Italian texts through the C interface: numbers, decimals, clock times, money,
// measures, electronic addresses, abbreviations, and texts the taggers leave as written.

#include "normalize.h"

#include <thread>
#include <vector>

using textnorm_test::check;
using textnorm_test::normalize;

TEST(ItalianSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"-5", "meno cinque"},
        {"-0", "meno zero"},
        {"21", "ventuno"},
        {"25", "venticinque"},
        {"118", "cento diciotto"},
        {"123", "cento ventitré"},
        {"101", "cento uno"},
        {"200", "duecento"},
        {"999", "novecento novantanove"},
        {"1000", "mille"},
        {"1001", "mille uno"},
        {"2000", "duemila"},
        {"21000", "ventunomila"},
        {"100000", "cento mila"},
        {"101000", "cento unomila"},
        {"1000000", "un milione"},
        {"2000000", "due milioni"},
        {"21000000", "ventuno milioni"},
        {"1000000000", "un miliardo"},
        {"12.345", "dodicimila trecento quarantacinque"},
        {"Sono 1 000.000 persone", "Sono un milione di persone"},
        // Thousands of millions are miliardi, grouped by points or blanks or not.
        {"2.500.000.000, 1 000 000 000 e 21000000000",
         "due miliardi cinquecento milioni, un miliardo e ventuno miliardi"},
        {"3.000.000.000 di persone e 1.000.000.000.000 di euro",
         "tre miliardi di persone e un bilione di euro"},
        {"1.002.003.004.005.006", "un biliardo due bilioni tre miliardi quattro milioni cinquemila sei"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, RoundMillionsBeforeANounTakeDi) {
    const std::pair<const char *, const char *> cases[] = {
        {"3.000.000 persone", "tre milioni di persone"},
        {"2.000.000 abitanti e 1000000 voti", "due milioni di abitanti e un milione di voti"},
        {"3.000.000 km e 1.000.000 m²", "tre milioni di chilometri e un milione di metri quadrati"},
        // A "di" written or said with a currency stays single.
        {"3.000.000 di persone e 3.000.000 €", "tre milioni di persone e tre milioni di euro"},
        // None after other numbers, nor before a mark, a number or a word that is no noun.
        {"3.000.001 persone", "tre milioni uno persone"},
        {"3.000.000. 2.000.000, 4.000.000 5", "tre milioni. due milioni, quattro milioni cinque"},
        {"3.000.000 per anno", "tre milioni per anno"},
        {"Oltre 3.000.000 vivono qui", "Oltre tre milioni vivono qui"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, SmallNumbersAreReadAsHours) {
    const std::pair<const char *, const char *> cases[] = {
        {"5", "cinque"},
        {"0", "zero"},
        {"17", "diciassette"},
        {"24", "ventiquattro"},
        {"Ho 3 gatti e 12 cani", "Ho tre gatti e dodici cani"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, OneAndHalfBeforeANoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"1 tazza, 1 libro e 1 studente", "una tazza, un libro e uno studente"},
        {"1 volta al giorno per 1 problema", "una volta al giorno per un problema"},
        {"½ tazza di latte e ½ bicchiere", "mezza tazza di latte e mezzo bicchiere"},
        {"il 1 gennaio 2020", "il primo gennaio duemila venti"},
        // No noun follows.
        {"ore 1 e 30", "ore uno e trenta"},
        {"1 della classe", "uno della classe"},
        {"Il n. 1 delle vendite, il numero 1 del mondo", "Il numero uno delle vendite, il numero uno del mondo"},
        {"L'ordine n° 123456, la fattura N° 12 e il nº 1.",
         "L'ordine numero cento ventitremila quattrocento cinquantasei, la fattura numero dodici e il numero uno."},
        // The noun stands between a whole number and its half.
        {"1 ½ tazza, 2 ½ ore e 3 ½ bicchieri", "una tazza e mezza, due ore e mezza e tre bicchieri e mezzo"},
        // The half glued to its number.
        {"Hotel 3½ stelle, 2½ bicchieri", "Hotel tre stelle e mezza, due bicchieri e mezzo"},
        // The half written 1/2; after one the noun is said in the singular.
        {"1 1/2 tazze, 1 ½ litri, 2 1/2 ore e 1 ½ cucchiai",
         "una tazza e mezza, un litro e mezzo, due ore e mezza e un cucchiaio e mezzo"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, Decimals) {
    const std::pair<const char *, const char *> cases[] = {
        {"3,5", "tre virgola cinque"},
        {"3,50", "tre virgola cinquanta"},
        {"3,05", "tre virgola zero cinque"},
        {"3,00", "tre virgola zero zero"},
        {"0,21", "zero virgola ventuno"},
        {"2,123", "due virgola cento ventitré"},
        {"2,121", "due virgola cento ventuno"},
        // Three that end in a zero too, no pair and a zero.
        {"Peso: 1,250 kg, tara 0,100 kg.",
         "Peso: uno virgola duecento cinquanta chilogrammi, tara zero virgola cento chilogrammi."},
        {"2,1234", "due virgola dodici trentaquattro"},
        {"2,12345", "due virgola dodici trentaquattro cinque"},
        {"1.250,5", "mille duecento cinquanta virgola cinque"},
        {"2 milioni", "due milioni"},
        {"1,5 miliardi", "uno virgola cinque miliardi"},
        {"-0,5", "meno zero virgola cinque"},
        {"-1,5 miliardi", "meno uno virgola cinque miliardi"},
        // Counts written short; 4K is a resolution.
        {"10k follower, 1,2M di visualizzazioni, 1M di like e una TV 4K",
         "diecimila follower, uno virgola due milioni di visualizzazioni, un milione di like e una TV quattro K"},
        // Millions written short take "di" before a plural noun the text gives without it.
        {"1,2M visualizzazioni, 1M utenti, 5k utenti",
         "uno virgola due milioni di visualizzazioni, un milione di utenti, cinquemila utenti"},
        {"1,2M in Italia, 3M vivono", "uno virgola due milioni in Italia, tre milioni vivono"},
        // E-notation with a point reads as with a comma.
        {"3.2e5 e 6,02e23",
         "tre virgola due per dieci elevato a cinque e sei virgola zero due per dieci elevato a "
         "ventitré"},
        {"Un errore di 1.5E-3.", "Un errore di uno virgola cinque per dieci elevato a meno tre."},
        // A unit after it, in its plural; a word that is none stays.
        {"La concentrazione è 1.5E-3 mol per litro, 6.02E23 kg, da 1E-3 a 2E-3.",
         "La concentrazione è uno virgola cinque per dieci elevato a meno tre moli per litro, sei virgola zero due per "
         "dieci elevato a ventitré chilogrammi, da uno per dieci elevato a meno tre a due per dieci elevato a meno "
         "tre."},
        // So a unit per unit, after a small e too.
        {"La concentrazione è 1.5e-3 g/l, poi 2E5 km/h.",
         "La concentrazione è uno virgola cinque per dieci elevato a meno tre grammi per litro, poi due per dieci "
         "elevato a cinque chilometri per ora."},
        // A count in thousands written short before what it counts.
        {"Ha 1.5K follower, 21K visualizzazioni e 10K like.",
         "Ha mille cinquecento follower, ventunomila visualizzazioni e diecimila like."},
        // A formula glued around its equals sign.
        {"La formula E=mc², poi y=x³.", "La formula E uguale a m c al quadrato, poi y uguale a x al cubo."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, Times) {
    const std::pair<const char *, const char *> cases[] = {
        {"14:30", "quattordici e mezza"},
        // No unit after a clock's minutes or inside its digits.
        {"Scossa alle 03:42 UTC (05:42 ora italiana); alle 18:30 ora locale.",
         "Scossa alle tre e quarantadue minuti UTC (cinque e quarantadue minuti ora italiana); alle diciotto e mezza "
         "ora "
         "locale."},
        // Two dotted hours joined by a dash are clock times without a word before them.
        {"Orari: 8.30-12.30, 15.30–19.30.",
         "Orari: otto e mezza - dodici e mezza, quindici e mezza – diciannove e "
         "mezza."},
        // An offset from universal time and its sign.
        {"Roma è a UTC+2, New York a UTC−5, Londra a GMT+1.",
         "Roma è a UTC più due, New York a UTC meno cinque, "
         "Londra a GMT più uno."},
        // A zero before the hours is not said.
        {"Il volo parte alle 9:00 UTC+02.", "Il volo parte alle nove UTC più due."},
        {"14:15", "quattordici e un quarto"},
        {"14:20", "quattordici e venti minuti"},
        {"14:05", "quattordici e cinque minuti"},
        {"09:30", "nove e mezza"},
        {"10:00", "dieci"},
        {"10:00:05", "dieci e zero minuti e cinque secondi"},
        {"10:20:00", "dieci e venti minuti e zero secondi"},
        // Minutes and seconds with marks; seconds below twelve without a leading zero may be inches.
        {"Passo di 3'45\" al chilometro, 4′05″ e 1'30\".",
         "Passo di tre minuti e quarantacinque secondi al "
         "chilometro, quattro minuti e cinque secondi e un minuto e "
         "trenta secondi."},
        // After "in" a time with seconds is a duration.
        {"Ha corso in 2:01:09, poi in 3:00:00 e in 2:00:15.",
         "Ha corso in due ore, un minuto e nove secondi, poi in tre "
         "ore e in due ore e quindici secondi."},
        // After "in" hours and minutes with an "h" are a duration too; after "alle" a clock time.
        {"Ha corso in 1:30 h, poi in 2:05 h e in 0:45 h.",
         "Ha corso in un'ora e mezza, poi in due ore e cinque minuti e in quarantacinque minuti."},
        {"In 2:00 h è finito, in 1:00:15 di nuovo, alle 9:30 h è ripartito.",
         "In due ore è finito, in un'ora e quindici secondi di nuovo, alle nove e mezza è ripartito."},
        // So is one after a word of a length; after "alle" it is a clock time.
        {"Il film dura 2:15:00, il disco ha una durata di 1:02:30; alle 10:15:30 parte.",
         "Il film dura due ore e quindici minuti, il disco ha una durata di un'ora, due minuti e trenta secondi; alle "
         "dieci e un quarto e trenta secondi parte."},
        // A range of two clock times where a sentence, a bracket or a colon opens it, or after "dalle", a word
        // of opening hours or a day.
        {"9:00–17:30", "dalle nove alle diciassette e mezza"},
        {"Sessione 09:30–10:15 in Sala B, alle 9:30-10:15.",
         "Sessione dalle nove e mezza alle dieci e un quarto in Sala B, alle nove e mezza - dieci e un quarto."},
        // A weekday written short with a capital before a date; another word stays.
        {"Sab 14.06.2025 e Ven. 13/06; Dom Pérignon.",
         "sabato quattordici giugno duemila venticinque e venerdì tredici giugno; Dom Pérignon."},
        {"Aperto lun-ven 8:30-12:30, sabato 9:00-13:00, orario 15:00-19:00.",
         "Aperto da lunedì a venerdì dalle otto e mezza alle dodici e mezza, sabato dalle nove alle tredici, orario "
         "dalle quindici alle diciannove."},
        {"Orario: 9:00–17:30 (8:15-12:00 il sabato), dalle 14:00-18:00.",
         "Orario: dalle nove alle diciassette e mezza (dalle otto e un quarto alle dodici il sabato), dalle "
         "quattordici alle diciotto."},
        {"Lezione 8:00–8:45 in aula 2.14; la lezione 3 è alle 8:00.",
         "Lezione dalle otto alle otto e quarantacinque minuti in aula due punto quattordici; la lezione tre è alle "
         "otto."},
        // A second range after "e", and a full stop for the colon after a word of opening hours.
        {"Orari: 8:30-12:30 e 15:00-19:00.",
         "Orari: dalle otto e mezza alle dodici e mezza e dalle quindici alle diciannove."},
        {"Aperto lun-sab 9.00-13.00 e 15.30-19.30.",
         "Aperto da lunedì a sabato dalle nove alle tredici e dalle quindici e mezza alle diciannove e mezza."},
        {"Ore 9.00-13.00.", "Ore dalle nove alle tredici."},
        {"Aperto tutti i giorni, ore 9.00-13.00 e 15.00-19.00.",
         "Aperto tutti i giorni, ore dalle nove alle tredici e dalle quindici alle diciannove."},
        {"il 10:00-12:00", "il dieci - dodici"},
        // One minute or one second in the singular.
        {"alle 14:01 e alle 10:01:01", "alle quattordici e un minuto e alle dieci e un minuto e un secondo"},
        {"Il treno parte alle 14:30.", "Il treno parte alle quattordici e mezza."},
        // An "h" after the minutes is read once; "hanno" stays.
        {"Alle 14:30 h e alle 9:00 h, alle 10:05 hanno",
         "Alle quattordici e mezza e alle nove, alle dieci e cinque minuti "
         "hanno"},
        // An hour of one digit, and a full stop between hour and minutes.
        {"alle 7:30", "alle sette e mezza"},
        {"alle 9:05 di sera", "alle nove e cinque minuti di sera"},
        {"alle 14.30", "alle quattordici e mezza"},
        // After "alle" an "h" ends the hour or parts it from the minutes; a duration keeps its hours.
        {"Ci vediamo alle 9h, dalle 9h30 alle 18h00.", "Ci vediamo alle nove, dalle nove e mezza alle diciotto."},
        {"dura 2h, aperto 24h", "dura due ore, aperto ventiquattro ore"},
        {"Apre alle 9.05.", "Apre alle nove e cinque minuti."},
        {"alle 10.00", "alle dieci"},
        {"ore 8.15.", "ore otto e un quarto."},
        // Elsewhere a full stop between numbers is no clock time.
        {"versione 2.10", "versione due punto dieci"},
        {"Leggi art. 3.12 del codice.", "Leggi articolo tre punto dodici del codice."},
        // No hour starts inside a longer number: a race time.
        // A race time past the hours of a day or with hundredths of a second.
        {"Una 10 km in 45:30, i 100 m in 1:23,45 e 0:58,3 al traguardo",
         "Una dieci chilometri in quarantacinque minuti e trenta secondi, i cento metri in un minuto, ventitré "
         "secondi e quarantacinque centesimi e cinquantotto secondi e tre decimi al traguardo"},
        // Before a mark as alone.
        {"Ha vinto in 1:58,3. Poi 45:30, infine 1:23,45!",
         "Ha vinto in un minuto, cinquantotto secondi e tre decimi. Poi quarantacinque minuti e trenta secondi, "
         "infine un minuto, ventitré secondi e quarantacinque centesimi!"},
        // A pace per kilometre.
        {"Passo 5:30 min/km, poi 4:01/km.",
         "Passo cinque minuti e trenta secondi al chilometro, poi quattro minuti e un secondo al chilometro."},
        {"Passo 5:32 /km, parziali 1:45.3 e 0:58.25.",
         "Passo cinque minuti e trentadue secondi al chilometro, parziali un minuto, quarantacinque secondi e tre "
         "decimi e cinquantotto secondi e venticinque centesimi."},
        // The x of a receipt after a quantity with its unit.
        {"3 kg x 2,49 €/kg", "tre chilogrammi per due euro quarantanove centesimi per chilogrammo"},
        {"Se x ≠ 0 e a ≠ b", "Se x diverso da zero e a diverso da b"},
        // After a book of the Bible, a chapter and a verse.
        {"Leggi Giovanni 3:16 e Genesi 1:1.", "Leggi Giovanni tre: sedici e Genesi uno: uno."},
        // A comma after a book parts a chapter and its verses, no decimal.
        {"Giovanni 3,16 e Matteo 5,3-12.", "Giovanni tre, sedici e Matteo cinque, da tre a dodici."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, Money) {
    const std::pair<const char *, const char *> cases[] = {
        // Millions and milliards written short.
        {"Un buco di 3 mld di euro, 500 mln di euro e 2,5 mld",
         "Un buco di tre miliardi di euro, cinquecento milioni "
         "di euro e due virgola cinque miliardi"},
        // An amount past the cents reads its currency in the plural.
        {"1 € = 1,0875 $ o 1,0875 £.",
         "un euro uguale a uno virgola zero otto sette cinque dollari o uno virgola zero otto sette cinque sterline."},
        {"€5", "cinque euro"},
        // A menu's price for each guest; after a bare number the marks are percentage points.
        {"Menù a 65 € p.p., €40 p.p. i bambini; +2 p.p.",
         "Menù a sessantacinque euro a persona, quaranta euro a persona i bambini; più due punti percentuali."},
        {"€ 21", "ventuno euro"},
        {"€15", "quindici euro"},
        {"€1.000", "mille euro"},
        {"5 €", "cinque euro"},
        // A minus sign before an amount is said.
        {"Perdita di -200 €", "Perdita di meno duecento euro"},
        {"Saldo: −1.234,56 €", "Saldo: meno mille duecento trentaquattro euro cinquantasei centesimi"},
        {"Importo: 1.250,00 €, o € 12,00 al chilo.", "Importo: mille duecento cinquanta euro, o dodici euro al chilo."},
        // The sign first and a mark right after the cents.
        {"Costa € 12,00. Costa € 12,50!", "Costa dodici euro. Costa dodici euro cinquanta centesimi!"},
        {"5€", "cinque euro"},
        {"5\xC2\xA0€", "cinque euro"},
        {"1 £", "una sterlina"},
        {"5 £", "cinque sterline"},
        {"¥100", "cento yen"},
        {"Costa ₹500 o 1 ¥.", "Costa cinquecento rupie o un yen."},
        {"₺50, 1 ₺ e 5 ₺", "cinquanta lire turche, una lira turca e cinque lire turche"},
        {"usd 5", "cinque dollari statunitensi"},
        {"hkd 3", "tre dollari di hong kong"},
        // A code in capitals, as it is mostly written, before or after the amount.
        {"Costa 5 USD, 1,08 EUR, 2.000.000 EUR, 1 GBP, 10 CHF, USD 5 o EUR 1.200; l'EUR sale.",
         "Costa cinque dollari statunitensi, un euro otto centesimi, due milioni di euro, una sterlina, dieci franchi "
         "svizzeri, cinque dollari statunitensi o mille duecento euro; l'EUR sale."},
        // The second code of a pair is no price's.
        {"Il cambio GBP/EUR 1,17, contro EUR 1,17.",
         "Il cambio GBP/EUR uno virgola diciassette, contro un euro diciassette centesimi."},
        // No cents before the currency's name.
        {"Costa 12,00 euro, 1,00 sterlina o 1.200,00 dollari.",
         "Costa dodici euro, una sterlina o mille duecento dollari."},
        {"5,50 €", "cinque euro cinquanta centesimi"},
        {"0,50 €", "cinquanta centesimi"},
        {"0,5 €", "cinquanta centesimi"},
        {"0,01 €", "un centesimo"},
        {"5,500 €", "cinque euro cinquanta centesimi"},
        {"5,21 €", "cinque euro ventuno centesimi"},
        {"1,50 $", "un dollaro cinquanta centesimi"},
        // A price written the English way.
        {"$1.50 o $2.99", "un dollaro cinquanta centesimi o due dollari novantanove centesimi"},
        {"£1,50", "una sterlina cinquanta penny"},
        {"2,125 €", "due virgola cento venticinque euro"},
        {"€5 milioni", "cinque milioni di euro"},
        // A round million takes "di"; a million and more does not.
        {"Ha vinto 1.000.000 € e $ 2.000.000", "Ha vinto un milione di euro e due milioni di dollari"},
        {"1.500.000 €", "un milione cinquecentomila euro"},
        {"Ho pagato €2,50 al bar.", "Ho pagato due euro cinquanta centesimi al bar."},
        // "eur" inside the word "euro" is no currency.
        {"Costa 12,50 euro.", "Costa dodici virgola cinquanta euro."},
        {"0,50 euro", "zero virgola cinquanta euro"},
        {"Costa 12 euro.", "Costa dodici euro."},
        {"12,50 eur", "dodici euro cinquanta centesimi"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, GroupedAmountsReadAsUngrouped) {
    struct Amount {
        const char * grouped;
        const char * ungrouped;
        const char * spoken;
    };
    const Amount cases[] = {
        {"Costa 1.299,99 €.", "Costa 1299,99 €.", "Costa mille duecento novantanove euro novantanove centesimi."},
        {"2.000,50 €", "2000,50 €", "duemila euro cinquanta centesimi"},
        {"1.299,99€", "1299,99€", "mille duecento novantanove euro novantanove centesimi"},
        {"€ 1.299,99", "€ 1299,99", "mille duecento novantanove euro novantanove centesimi"},
        {"€1.299,99", "€1299,99", "mille duecento novantanove euro novantanove centesimi"},
        {"$1.299,99", "$1299,99", "mille duecento novantanove dollari novantanove centesimi"},
        {"1.299,99 $", "1299,99 $", "mille duecento novantanove dollari novantanove centesimi"},
        {"£ 2.001,01", "£ 2001,01", "duemila una sterline un penny"},
        {"1.299,5 €", "1299,5 €", "mille duecento novantanove euro cinquanta centesimi"},
        {"1.299,00 €", "1299,00 €", "mille duecento novantanove euro"},
        // A round million takes "di" before its cents too.
        {"1.000.000,50 €", "1000000,50 €", "un milione di euro cinquanta centesimi"},
    };
    for (const Amount & c : cases) {
        EXPECT_EQ(normalize(c.grouped, "it"), c.spoken) << c.grouped;
        EXPECT_EQ(normalize(c.ungrouped, "it"), c.spoken) << c.ungrouped;
    }
}

TEST(ItalianSentences, Measures) {
    const std::pair<const char *, const char *> cases[] = {
        {"5 km", "cinque chilometri"},
        {"5km", "cinque chilometri"},
        {"1 km", "un chilometro"},
        {"1 kg", "un chilogrammo"},
        {"-5 °C", "meno cinque gradi celsius"},
        {"Ieri c'erano 35 °C.", "Ieri c'erano trentacinque gradi celsius."},
        {"1 °C", "un grado celsius"},
        {"100 °F", "cento gradi fahrenheit"},
        {"2,5 km", "due virgola cinque chilometri"},
        {"1,5 kg", "uno virgola cinque chilogrammi"},
        {"100 km/h", "cento chilometri per ora"},
        {"Un rumore di 20 dB, 1 dB, un file di 500 kB",
         "Un rumore di venti decibel, un decibel, un file di cinquecento "
         "kilobyte"},
        {"5/h", "cinque per ora"},
        {"5 m²", "cinque metri quadrati"},
        // The laboratory and physics; a mole is feminine.
        {"1 mol/l, 5 mmol/l, 101,3 kPa, 1 atm e 2 atm",
         "una mole per litro, cinque millimoli per litro, cento uno "
         "virgola tre kilopascal, un atmosfera e due atmosfere"},
        {"Aggiungere 1 µmol e 21 µmol.", "Aggiungere una micromole e ventuno micromoli."},
        {"Giove è a 5,2 UA, Plutone a 30 AU.",
         "Giove è a cinque virgola due unità astronomiche, Plutone a trenta unità "
         "astronomiche."},
        {"Vitamina D 1000 UI al giorno.", "Vitamina D mille unità internazionali al giorno."},
        {"Potenza impegnata 6 kVA.", "Potenza impegnata sei kilovoltampere."},
        {"Gas: 345 Smc a 0,85 €/Smc, poi 1 Smc.",
         "Gas: trecento quarantacinque metri cubi standard a ottantacinque centesimi per metro cubo standard, poi un "
         "metro cubo standard."},
        {"50 µL, 10 mL, 4,7 kΩ e 100 µF",
         "cinquanta microlitri, dieci millilitri, quattro virgola sette kiloohm e "
         "cento microfarad"},
        {"10 N, 5 J e 1 eV", "dieci newton, cinque joule e un elettronvolt"},
        {"1 Gbit/s", "un gigabit per secondo"},
        {"3 km²", "tre chilometri quadrati"},
        {"2 m3", "due metri cubi"},
        {"Appartamento di 85 mq, 1 mq di cantina e 10 mc d'acqua.",
         "Appartamento di ottantacinque metri quadrati, un metro quadrato di cantina e dieci metri cubi d'acqua."},
        {"Non superare 3 g/die; 500 mg 2 volte/die, 1 volta/die.",
         "Non superare tre grammi al giorno; cinquecento milligrammi due volte al giorno, una volta al giorno."},
        {"Risultati: Inter 2 - 1 Milan; Roma 0 – 0 Lazio.",
         "Risultati: Inter due a uno Milan; Roma zero a zero Lazio."},
        {"P.IVA 12345678901, Partita IVA: 12345678901; IVA 22%.",
         "partita IVA uno due tre quattro cinque sei sette otto nove zero uno, Partita IVA: uno due tre quattro cinque "
         "sei sette otto nove zero uno; IVA ventidue percento."},
        {"Part-time 20 h/settimana, full-time 40 ore/settimana. Subito.",
         "Part-time venti ore alla settimana, full-time quaranta ore alla settimana. Subito."},
        {"1 m²", "un metro quadrato"},
        {"3 kb", "tre kilobyte"},
        // "ha" before a word is the verb; hectares end the phrase or take "di".
        {"Il sisma di 6,8 ha colpito, il 30% ha votato",
         "Il sisma di sei virgola otto ha colpito, il trenta percento ha "
         "votato"},
        {"10 ha di vigneto, 1 ha e 5 ha.", "dieci ettari di vigneto, un ettaro e cinque ettari."},
        {"100 Mbps e 1 Gbps", "cento megabit al secondo e un gigabit al secondo"},
        {"3 mv", "tre millivolt"},
        {"5 %", "cinque percento"},
        // An x after a number counts times, unless a size's second number follows.
        {"3x", "tre volte"},
        {"2,5x", "due virgola cinque volte"},
        {"È 2x più veloce, 1x al mese.", "È due volte più veloce, una volta al mese."},
        {"un 4x4 di 2x3 m", "un quattro per quattro di due per tre metri"},
        {"2x + 1 = 0", "due x più uno uguale a zero"},
        {"x² + 3x − 4 = 0", "x al quadrato più tre x meno quattro uguale a zero"},
        {"12 – 1 = 11 e 1 + 1 = 2", "dodici meno uno uguale a undici e uno più uno uguale a due"},
        // A division or a minus sign between numbers; between letters it stays.
        {"10 ÷ 2, 10÷2, 5 − 3 e a ÷ b", "dieci diviso due, dieci diviso due, cinque meno tre e a ÷ b"},
        // An en dash before an equals sign subtracts; without one it joins a range.
        {"10 – 3 = 7, 2,5 – 1,5 = 1 e 5 – 10 km",
         "dieci meno tre uguale a sette, due virgola cinque meno uno virgola cinque uguale a uno e da cinque a dieci "
         "chilometri"},
        {"Sappiamo che 3 + 5 – 2 = 6.", "Sappiamo che tre più cinque meno due uguale a sei."},
        {"Il № 7 e il №12", "Il numero sette e il numero dodici"},
        {"5-km", "cinque km"},
        {"A-4", "A quattro"},
        {"Il vento soffia a 40 km/h.", "Il vento soffia a quaranta chilometri per ora."},
        {"3 m³ e 5 µm", "tre metri cubi e cinque micrometri"},
        {"30 cm³, 1 cm², 2,5 mm² e 3 dm³",
         "trenta centimetri cubi, un centimetro quadrato, due virgola cinque millimetri quadrati e tre decimetri cubi"},
        {"9,81 m/s²", "nove virgola ottantuno metri per secondo quadrato"},
        {"il 3 ‰ del totale", "il tre per mille del totale"},
        // A bare degree sign after 30 or more is an angle or a temperature; after less, an ordinal.
        {"Un angolo di 90° e 35° all'ombra.", "Un angolo di novanta gradi e trentacinque gradi all'ombra."},
        // A coordinate: its degrees, primes and seconds, and its side.
        {"Roma, 41°53′24″N 12°29′E, e 45°01′S.",
         "Roma, quarantuno gradi cinquantatré primi ventiquattro secondi nord "
         "dodici gradi ventinove primi est, e quarantacinque gradi un primo "
         "sud."},
        {"Milano, 45,46° N, 9,19° E; Bordighera 7°40′O.",
         "Milano, quarantacinque virgola quarantasei gradi nord, nove virgola diciannove gradi est; Bordighera sette "
         "gradi quaranta primi ovest."},
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec meno cinque gradi ventitré primi ventotto secondi, più quarantuno gradi sedici primi."},
        // A side after a blank; a word after the minutes stays a word.
        {"Posizione 45°30′ N 12°15′ E, rotta 45°30′ Nord.",
         "Posizione quarantacinque gradi trenta primi nord dodici gradi quindici primi est, rotta quarantacinque gradi "
         "trenta primi Nord."},
        // Decimal degrees with a point, as from a map.
        {"Coordinate 47.4211° N, 10.9849° E.",
         "Coordinate quarantasette virgola quarantadue undici gradi nord, dieci virgola novantotto quarantanove gradi "
         "est."},
        // A number in hex, an error's code, digit by digit; a size keeps its x.
        {"CAS 7647-14-5 e n. CAS 64-17-5.",
         "CAS sette sei quattro sette, uno quattro, cinque e numero CAS sei quattro, uno sette, cinque."},
        {"Sessione S3-02 in aula B12-105.", "Sessione S tre zero due in aula B dodici cento cinque."},
        {"Potenza 1800 W, 230 V~ 50 Hz; 220-240V~.",
         "Potenza mille ottocento watt, duecento trenta volt cinquanta hertz; da duecento venti a duecento quaranta "
         "volt."},
        {"Ingresso 230 V ~ 50 Hz, 1800 W.", "Ingresso duecento trenta volt cinquanta hertz, mille ottocento watt."},
        {"Stanza di 4 m x 3 m e piastrelle di 60 cm × 60 cm.",
         "Stanza di quattro metri per tre metri e piastrelle di sessanta centimetri per sessanta centimetri."},
        {"Media 3,7/4,0 nell'aula B2.14.",
         "Media tre virgola sette su quattro virgola zero nell'aula B due punto quattordici."},
        {"Errore 0x80070005 o 0xC000021a su 10x20.",
         "Errore zero x otto zero zero sette zero zero zero cinque o zero x C zero zero zero zero due uno A su dieci "
         "per venti."},
        // A knot is "kn", a kilonewton "kN"; above the sea level.
        {"A 15 kn, 1 kn o 20 kN", "A quindici nodi, un nodo o venti kilonewton"},
        // A frequency, and a sharp written with its own sign.
        // Heights, speeds and distances of the air and the sea.
        {"A 35.000 ft e 250 kt, 1 ft, 12 NM",
         "A trentacinquemila piedi e duecento cinquanta nodi, un piede, dodici "
         "miglia nautiche"},
        {"Il la a 440 Hz e 3,5 GHz, in fa♯ minore",
         "Il la a quattrocento quaranta hertz e tre virgola cinque "
         "gigahertz, in fa diesis minore"},
        {"Il rifugio a 2.962 m s.l.m. e", "Il rifugio a duemila novecento sessantadue metri sul livello del mare e"},
        // A seat, a row or a runway and its letter: no ampere, no litre.
        {"Posto 23A, fila 12, pista 27L e un fusibile da 16A",
         "Posto ventitré A, fila dodici, pista ventisette L e "
         "un fusibile da sedici ampere"},
        {"Gira di 1,5° o -3°", "Gira di uno virgola cinque gradi o meno tre gradi"},
        // The minus sign as the hyphen.
        {"−7 °C e −0,5 km", "meno sette gradi celsius e meno zero virgola cinque chilometri"},
        // Signs of comparison and approximation.
        {"~5 gradi, ≈ 3 e ±0,5 mm", "circa cinque gradi, circa tre e più o meno zero virgola cinque millimetri"},
        {"< 10 persone, > 20 anni, ≥ 18 anni, a ≤ b",
         "minore di dieci persone, maggiore di venti anni, maggiore o uguale a "
         "diciotto anni, a minore o uguale a b"},
        {"π ≈ 3,14 e 2π", "pi circa tre virgola quattordici e due pi"},
        // Per mille before a full stop.
        {"Un tasso dello 0,8 ‰.", "Un tasso dello zero virgola otto per mille."},
        // A bar code after its name, digit by digit.
        {"EAN 4006381333931 e EAN 12", "EAN quattro zero zero sei tre otto uno tre tre tre nove tre uno e EAN dodici"},
        {"Microchip 380260000123456.",
         "Microchip tre otto zero due sei zero zero zero zero uno due tre quattro cinque sei."},
        {"Microchip n. 985 112 003 456 789; articolo n. 4006381333931; il n. 1234567.",
         "Microchip numero nove otto cinque uno uno due zero zero tre quattro cinque sei sette otto nove; articolo "
         "numero quattro zero zero sei tre otto uno tre tre tre nove tre uno; il numero un milione duecento "
         "trentaquattromila cinquecento sessantasette."},
        // Two sizes after a size word are no fraction.
        {"Abito taglia 38/40, pantaloni Taglia 42/44.",
         "Abito taglia trentotto quaranta, pantaloni Taglia quarantadue "
         "quarantaquattro."},
        // Roots, a diameter, a times sign after a code and a limit on a label.
        {"√16 = 4 e ∛27", "radice quadrata di sedici uguale a quattro e radice cubica di ventisette"},
        // Sums of factorials and of amounts.
        {"5! = 120, 3! + 4! = 30",
         "cinque fattoriale uguale a cento venti, tre fattoriale più quattro fattoriale uguale a trenta"},
        {"100 € + 19 € = 119 €", "cento euro più diciannove euro uguale a cento diciannove euro"},
        {"Viti M6 × 20, Ø 8 mm, carico max. 120 kg",
         "Viti M sei per venti, diametro otto millimetri, carico massimo "
         "cento venti chilogrammi"},
        // Kelvin take a space; "4K" is a resolution.
        {"a 300 K, uno schermo 4K", "a trecento kelvin, uno schermo quattro K"},
        // Storage, charge, power and torque.
        {"Disco da 1 TB e 16 GB di RAM", "Disco da un terabyte e sedici gigabyte di RAM"},
        // A phone's memory and storage; a fraction of a unit keeps its reading.
        {"Versione 8/256 GB, 12/512GB; 1/2 GB.",
         "Versione otto e duecento cinquantasei gigabyte, dodici e cinquecento dodici gigabyte; mezzo gigabyte."},
        {"5000 mAh, 65 W, 110 kW, 150 CV e 250 Nm",
         "cinquemila milliampereora, sessantacinque watt, cento dieci kilowatt, "
         "cento cinquanta cavalli e duecento cinquanta newton metro"},
        // Fuel use.
        {"Consumo: 5,5 l/100 km", "Consumo: cinque virgola cinque litri ogni cento chilometri"},
        {"Consumo: 5,6 l/100km, 6 L/100 km",
         "Consumo: cinque virgola sei litri ogni cento chilometri, sei litri ogni cento chilometri"},
        {"Densità di 120 ab./km² e 1 ab/km² oggi.",
         "Densità di cento venti abitanti per chilometro quadrato e un abitante per chilometro quadrato oggi."},
        {"Consuma 16,5 kWh/100 km a 3000 rpm.",
         "Consuma sedici virgola cinque kilowattora ogni cento chilometri a tremila giri al minuto."},
        // The digits after a point take no unit of their own.
        {"Motore 2.0 L, acqua 1,5 L e 1.000 m",
         "Motore due punto zero L, acqua uno virgola cinque litri e mille metri"},
        // Millions and billions of a currency written short.
        {"Un utile di 2,5 mln €, 1 mln € e 5 mld $",
         "Un utile di due virgola cinque milioni di euro, un milione di euro e "
         "cinque miliardi di dollari"},
        // Vital signs.
        {"Polso a 72 bpm, pressione 120/80 mmHg.",
         "Polso a settantadue battiti al minuto, pressione cento venti su ottanta millimetri di mercurio."},
        // One or two capitals glued to a number.
        {"vitamina B12, MP3 e la F1", "vitamina B dodici, MP tre e la F uno"},
        // A unit ends with its word; after hours, "m" is minutes.
        {"Il tram passa ogni 10 min.", "Il tram passa ogni dieci minuti."},
        {"Dura 1 h 30 min.", "Dura un ora trenta minuti."},
        {"Durata: 2h 15m, poi 300 m.", "Durata: due ore quindici minuti, poi trecento metri."},
        // A lens's aperture, a gap to the leader and a wine's bottle.
        {"Il 18-55 mm f/3.5-5.6 chiude a f/22.",
         "Il diciotto cinquantacinque millimetri f tre virgola cinque a cinque "
         "virgola sei chiude a f ventidue."},
        {"Ha corso la mezza in 1:02:03.4.", "Ha corso la mezza in un ora due minuti tre virgola quattro secondi."},
        // After a clock's word it is a clock time, its seconds after "e".
        {"Arrivato alle 9:15:30,5, ripartito alle 19:05:03.25.",
         "Arrivato alle nove ore quindici minuti e trenta virgola cinque secondi, ripartito alle diciannove ore cinque "
         "minuti e tre virgola venticinque secondi."},
        {"Il record è di 2 h 01 min 09 s; il giro, 5 min 09 s.",
         "Il record è di due ore un minuto nove secondi; il giro, cinque minuti nove secondi."},
        {"Vingegaard, +0:42; Roglič, +1:05.",
         "Vingegaard, più quarantadue secondi; Roglič, più un minuto cinque "
         "secondi."},
        {"Bottiglia da 75 cl.", "Bottiglia da settantacinque centilitri."},
        {"Tubo in acciaio 316L.", "Tubo in acciaio trecento sedici elle."},
        {"Scatto a 1/250 s e a 1/4000 s.",
         "Scatto a un duecentocinquantesimo di secondo e a un quattromillesimo di secondo."},
        {"Produce 5.800 kWh/anno e 480 kWh/mese.",
         "Produce cinquemila ottocento kilowattora per anno e quattrocento ottanta kilowattora per mese."},
        // Energy: power, its output and its price; a volt is no Roman five.
        {"Un impianto da 4,5 kWp produce 350 kWh, una centrale da 1,2 MW o 5 GW",
         "Un impianto da quattro virgola cinque kilowatt picco produce trecento cinquanta kilowattora, una centrale da "
         "uno virgola due megawatt o cinque gigawatt"},
        {"Batteria da 9 V, 230 V e 0,32 €/kWh",
         "Batteria da nove volt, duecento trenta volt e trentadue centesimi per kilowattora"},
        // One before a feminine unit.
        {"1 t, 1 kcal, 1 ppm e 1 km", "una tonnellata, una chilocaloria, una parte per milione e un chilometro"},
        {"Energia 8400 kJ/2000 kcal.", "Energia ottomila quattrocento kilojoule / duemila chilocalorie."},
        {"Emette 2 t di CO2, 415 ppm e 1046 kJ",
         "Emette due tonnellate di CO due, quattrocento quindici parti per milione "
         "e mille quarantasei kilojoule"},
        // Players against players, no volts.
        {"Partita 1v1 o 11v11, a 230 v", "Partita uno contro uno o undici contro undici, a duecento trenta volt"},
        // A capital after a number: a seat, a network; a unit keeps its name.
        {"Posto 14C, il 5G e 10A", "Posto quattordici C, il cinque G e dieci ampere"},
        {"Sessione 3A in aula 2B; caricatore da 3A.", "Sessione tre A in aula due B; caricatore da tre ampere."},
        // A bus's or a tram's line and its letter; a current after a blank, after a line or a
        // bus's volts keep their units.
        {"Prendi il bus 12A o il tram 3B, fusibile da 12 A, una linea 16A, il bus 24V.",
         "Prendi il bus dodici A o il tram tre B, fusibile da dodici ampere, una linea sedici ampere, il bus "
         "ventiquattro volt."},
        // A screen, but not an amount in thousands.
        {"Un televisore 4K, 8K. Costa 4K€", "Un televisore quattro K, otto K. Costa 4K€"},
        {"In 1080p o 720p", "In mille ottanta p o settecento venti p"},
        {"È il #1, bonus x2, e #viaggio2024.",
         "È il numero uno, bonus per due, e hashtag viaggio duemila ventiquattro."},
        {"Ordine #123456 spedito, colore #336699.",
         "Ordine numero cento ventitremila quattrocento cinquantasei spedito, colore #336699."},
        {"1920 × 1080 @ 144 Hz, 1920x1080@60Hz",
         "mille novecento venti per mille ottanta a cento quarantaquattro hertz, mille novecento venti per mille "
         "ottanta a sessanta hertz"},
        {"Segui #TTS e #buon_anno", "Segui hashtag TTS e hashtag buon trattino basso anno"},
        {"Sono al lvl 5.", "Sono al livello cinque."},
        {"Tira 2d6 e 1d20+3, non 2d7; consegna in 3d.",
         "Tira due di sei e uno di venti più tre, non due giorni sette; consegna in tre giorni."},
        {"Ha 1,2k follower e 12,5K visualizzazioni; una resistenza da 4,7k Ω.",
         "Ha mille duecento follower e dodicimila cinquecento visualizzazioni; una resistenza da 4,7k Ω."},
        // A card's last digits after the words that give them; a year after other words stays.
        {"Carta che termina con 4821; la stagione che termina con 2024.",
         "Carta che termina con quattro otto due uno; la stagione che termina con duemila ventiquattro."},
        {"Carta che termina con ****1234 o •••• 5678.",
         "Carta che termina con uno due tre quattro o cinque sei sette otto."},
        {"Bonifico sul conto 000012345678 e sul conto n. 12345678; il conto 2024.",
         "Bonifico sul conto zero zero zero zero uno due tre quattro cinque sei sette otto e sul conto numero uno due "
         "tre quattro cinque sei sette otto; il conto duemila ventiquattro."},
        // A price for each night.
        {"3 notti a 120 €/notte", "tre notti a cento venti euro per notte"},
        // A word after the slash that is a unit too.
        {"Chiamate a 0,09 €/min", "Chiamate a nove centesimi per minuto"},
        {"Mele 1,01 €/kg, latte 1,00 €/l e 0,5 €/kg",
         "Mele un euro un centesimo per chilogrammo, latte un euro per litro e zero virgola cinque euro per "
         "chilogrammo"},
        {"Da €120/notte, €1/persona", "Da cento venti euro per notte, un euro per persona"},
        // A price for each unit, the unit read whole.
        {"2 €/kg, 12,50 €/m² e €3/l",
         "due euro per chilogrammo, dodici euro cinquanta centesimi per metro quadrato e tre "
         "euro per litro"},
        // The unit after the price and "al".
        {"Costa 12,50 € al kg. Benzina a 1,85 € al l, 3 € al kg di mele; va al km 5.",
         "Costa dodici euro cinquanta centesimi al chilogrammo. Benzina a un euro ottantacinque centesimi al litro, "
         "tre "
         "euro al chilogrammo di mele; va al chilometro cinque."},
        // Opening days, a range of two weekdays.
        {"Aperto lun-ven, Lun–Sab e martedì-giovedì, non lun-ven9",
         "Aperto da lunedì a venerdì, da lunedì a sabato e "
         "da martedì a giovedì, non lun-ven9"},
        {"Aperto dal lun. al ven., chiuso la dom.", "Aperto dal lunedì al venerdì, chiuso la domenica."},
        {"Aperto mercoledì-domenica", "Aperto da mercoledì a domenica"},
        {"Orari: lun.–ven., sab. chiuso. Aperto lun.-sab.",
         "Orari: da lunedì a venerdì, sabato chiuso. Aperto da lunedì a sabato."},
        // A day's most, a lens's dioptres and a flat's energy class.
        {"Max. 8 compresse/24 h; sfera −2,25 dpt.",
         "Max. otto compresse ogni ventiquattro ore; sfera meno due virgola venticinque diottrie."},
        {"Classe D: 120 kWh/(m²·a).", "Classe D: cento venti kilowattora per metro quadrato per anno."},
        {"Vento forza 6 Bft, 1 Bft in calma", "Vento forza sei Beaufort, un Beaufort in calma"},
        // A wave's height from a decimal to a whole number.
        {"Onde 1,5–2 m, da 1,5-2 m al largo.",
         "Onde da uno virgola cinque a due metri, da uno virgola cinque a due metri al largo."},
        // A launch's countdown; a tank's model keeps its number.
        {"A T−10 s e T+30 s; il carro T-34.",
         "A T meno dieci secondi e T più trenta secondi; il carro T trentaquattro."},
        // A mission's clock after its launch, and a star's right ascension in hours.
        {"A T+00:02:30 e T+00:21:00.", "A T più due minuti trenta secondi e T più ventuno minuti."},
        {"RA 05h 35m 17s, Dec −05° 23′ 28″",
         "RA cinque ore trentacinque minuti diciassette secondi, Dec meno cinque gradi ventitré primi ventotto "
         "secondi"},
        {"RA 02h 31m 49s, 05h 30m; 1h 00m",
         "RA due ore trentuno minuti quarantanove secondi, cinque ore trenta minuti; un'ora"},
        // Music.
        {"Sonata in do# minore, op. 27, in si♭ maggiore.",
         "Sonata in do diesis minore, opus ventisette, in si bemolle maggiore."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, ScreenSizesAndCountsOfTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Uno schermo da 27″, un 32″ (81 cm) e 1″.",
         "Uno schermo da ventisette pollici, un trentadue pollici (ottantuno centimetri) e un pollice."},
        // The times sign glued to a count, as the letter x; between two numbers a product.
        {"Da prendere 2× al giorno, 3× più veloce.", "Da prendere due volte al giorno, tre volte più veloce."},
        {"6 × 0,5 l, 2 × 3 m, ×10", "sei per zero virgola cinque litri, due per tre metri, per dieci"},
        // Tickets counted by the capitals of their class.
        {"2 × VIP e 2 × 3", "due VIP e due per tre"},
        // A dose's times a day or a week with the times sign or an x.
        {"1×/giorno, 3x/die o 2×/settimana", "una volta al giorno, tre volte al giorno o due volte alla settimana"},
        // A screw's size: its diameter by its length.
        {"Usare 4 viti M6x40 e 2 M8 × 60.", "Usare quattro viti M sei per quaranta e due M otto per sessanta."},
    };
    check(cases, "it");
}

// A dash between two numbers joins a range, "da ... a", "tra ... e", or the two numbers
// alone after an article or a preposition; a score falls, "a". It is no minus sign.
TEST(ItalianSentences, Ranges) {
    const std::pair<const char *, const char *> cases[] = {
        {"pagine 12-15", "pagine da dodici a quindici"},
        {"Sono arrivate 10-20 persone.", "Sono arrivate da dieci a venti persone."},
        {"tra 15-20 °C", "tra quindici e venti gradi celsius"},
        {"Tra il 2010-2015 è cresciuto.", "Tra il duemila dieci duemila quindici è cresciuto."},
        {"È salito del 10-20 %.", "È salito del dieci venti percento."},
        {"Il 12–15 marzo, un calo del 5–10 %", "Il dodici quindici marzo, un calo del cinque dieci percento"},
        {"Consegna in 2-3 giorni, entro 3-5 giorni, per 2-3 settimane",
         "Consegna in due tre giorni, entro tre cinque "
         "giorni, per due tre settimane"},
        {"Il Milan ha vinto 2-1, poi 0-2.", "Il Milan ha vinto due a uno, poi zero a due."},
        // A set after a set: no range.
        {"Sinner vince 6-4, 3-6, 4-6, 7-6, 6-3.",
         "Sinner vince sei a quattro, tre a sei, quattro a sei, sette a sei, sei a tre."},
        {"Sinner batte Alcaraz 6-4 3-6 7-5, pagine 10-12, 15-20.",
         "Sinner batte Alcaraz sei a quattro tre a sei sette a cinque, pagine da dieci a dodici, da quindici a venti."},
        // A colon before one digit is a score or a ratio.
        {"Risultato finale: 3:1, poi 0:2.", "Risultato finale: tre a uno, poi zero a due."},
        {"alle 9:05", "alle nove e cinque minuti"},
        // The scale of a map, one to a number grouped in thousands.
        {"Carta in scala 1:25.000 o 1:1.000.000", "Carta in scala uno a venticinquemila o uno a un milione"},
        // Groups by points or blanks, with no name before; a clock keeps its minutes.
        {"Una carta 1:25 000, in scala 1:100.000.", "Una carta uno a venticinquemila, in scala uno a cento mila."},
        {"Il film è in 2,39:1.", "Il film è in due virgola trentanove a uno."},
        {"alle 1:10, alle 1:25 e 11:25",
         "alle uno e dieci minuti, alle uno e venticinque minuti e undici e venticinque minuti"},
        // A dilution past what a clock shows.
        {"Adrenalina 1:1000, diluizione 1:100.", "Adrenalina uno a mille, diluizione uno a cento."},
        // After "ogni" the two numbers alone.
        {"10 mg/kg ogni 4–6 h", "dieci milligrammi per chilogrammo ogni quattro sei ore"},
        // A model and its variant is no score.
        {"Un Boeing 787-9, vinto 102-98", "Un Boeing settecento ottantasette - nove, vinto cento due a novantotto"},
        // Decimals after "tra" join by "e"; chains keep their dash.
        {"tra 1,5-2,5 km", "tra uno virgola cinque e due virgola cinque chilometri"},
        {"IC 95% 1,2–3,4; pH 6,0-7,0, da 1,5-2,5 kg.",
         "IC novantacinque percento da uno virgola due a tre virgola quattro; pH da sei virgola zero a sette virgola "
         "zero, da uno virgola cinque a due virgola cinque chilogrammi."},
        {"Prezzo 1,50-2,00 €, da 1,50–2,50€ al kg.",
         "Prezzo da un euro cinquanta centesimi a due euro, da un euro cinquanta centesimi a due euro cinquanta "
         "centesimi al chilogrammo."},
        {"10-20-30", "dieci - venti - trenta"},
        {"Stipendio 45.000–55.000 €, 1.000 - 2.500 km.",
         "Stipendio da quarantacinquemila a cinquantacinquemila euro, da mille a duemila cinquecento chilometri."},
        {"da -5 a -10", "da meno cinque a meno dieci"},
        // A dash with a blank on each side.
        {"5 – 10 km, tra 5 – 10 anni, dal 1939 – 1945",
         "da cinque a dieci chilometri, tra cinque e dieci anni, dal "
         "mille novecento trentanove al mille novecento "
         "quarantacinque"},
        // After "dal" and "dai" the second takes its article too.
        {"dal 1939-1945 e dai 18 – 25 anni",
         "dal mille novecento trentanove al mille novecento quarantacinque e dai diciotto ai venticinque anni"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, NumericDates) {
    const std::pair<const char *, const char *> cases[] = {
        {"Il 29.12.1987 era lunedì.", "Il ventinove dicembre mille novecento ottantasette era lunedì."},
        // A day and a month closed by points after a weekday or a deadline.
        {"Giovedì 9.1. alle 14:30; confermare entro il 1.6.",
         "Giovedì nove gennaio alle quattordici e mezza; confermare entro il primo giugno."},
        {"Dal 01/05/2024 al 15-05-2024.",
         "Dal primo maggio duemila ventiquattro al quindici maggio duemila ventiquattro."},
        {"Il 1° gennaio.", "Il primo gennaio."},
        {"Dal 2026-12-29 al 2027-01-01.",
         "Dal ventinove dicembre duemila ventisei al primo gennaio duemila ventisette."},
        // A billing period from a day and a month to a full date reads "dal ... al ...".
        {"Fattura 1.1. – 31.3.2024, dal 01.01.–31.03.2024; versione 1.2 – 3 marzo.",
         "Fattura dal primo gennaio al trentuno marzo duemila ventiquattro, dal primo gennaio al trentuno marzo "
         "duemila ventiquattro; versione uno punto due – tre marzo."},
        // Two days and months closed by points, with no year, read their months too.
        {"Dal 24.12. al 06.01. chiuso.", "Dal ventiquattro dicembre al sei gennaio chiuso."},
        // A day and a month parted by a point after "il", "dal" or "al" read as a date; a version stays.
        {"Valido dal 01.02 al 28.02; il 12.10. E il 3.10 no.",
         "Valido dal primo febbraio al ventotto febbraio; il dodici ottobre. E il tre punto dieci no."},
        {"Chiuso 24.12.–06.01.", "Chiuso ventiquattro dicembre al sei gennaio."},
        {"Il 1º gennaio.", "Il primo gennaio."},
        // A month and a year, as on a label.
        {"Da consumarsi entro 12/2027, scad. 03.2027.",
         "Da consumarsi entro dicembre duemila ventisette, scad. marzo "
         "duemila ventisette."},
        {"Da pagare entro il 05/2027, dal 01/2028 nel 03/2028.",
         "Da pagare entro il mese di maggio duemila ventisette, dal mese di gennaio duemila ventotto nel mese di marzo "
         "duemila ventotto."},
        // After a date word a day and a month, not a fraction.
        {"Il 3/4 e sabato 1/2.", "Il tre aprile e sabato primo febbraio."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, DayAndAbbreviatedMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"Il 3 gen. faceva freddo", "Il tre gennaio faceva freddo"},
        {"Il 1 mar. 2024 e il 15 ago.", "Il primo marzo duemila ventiquattro e il quindici agosto."},
        {"dal 3 feb. al 9 mag., poi il 30 giu.", "dal tre febbraio al nove maggio, poi il trenta giugno."},
        {"il 04 apr. e il 4 lug. 2020", "il quattro aprile e il quattro luglio duemila venti"},
        {"il 3 set., 8 ott., 11 nov. e il 25 dic.",
         "il tre settembre, otto ottobre, undici novembre e il venticinque dicembre."},
        // The point that also ends the sentence stays a full stop.
        {"Arrivo il 3 gen. Poi riparto.", "Arrivo il tre gennaio. Poi riparto."},
        // No day before: "mar." and "set." keep their other readings; no day 32.
        {"mar. 3 e set. 4", "mar. tre e settore quattro"},
        {"il 32 gen.", "il trentadue gen."},
    };
    check(cases, "it");
}

// A proper fraction of a small denominator; one half before a noun is mezzo or mezza.
TEST(ItalianSentences, Fractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"3/4 + 1/8 = 7/8", "tre quarti più un ottavo uguale a sette ottavi"},
        // A lap out of the race's laps.
        {"Giro 52/57 del Gran Premio, giro 3/4.",
         "Giro cinquantadue di cinquantasette del Gran Premio, giro tre quarti."},
        {"Servono 3/4 di litro, 2/3 del lavoro e 1/10 del totale.",
         "Servono tre quarti di litro, due terzi del lavoro e un decimo del totale."},
        {"Aggiungere 1/2 tazza, 1/2 bicchiere, 1/2 litro o 1/2.",
         "Aggiungere mezza tazza, mezzo bicchiere, mezzo litro o un mezzo."},
        // Before a unit, a part of one; a whole number before it, the unit between them.
        {"3/4 kg, 1/2 kg e 1/2 t", "tre quarti di chilogrammo, mezzo chilogrammo e mezza tonnellata"},
        {"1 1/4 kg, 2 1/2 kg e 1 1/2 t",
         "un chilogrammo e un quarto, due chilogrammi e mezzo e una tonnellata e mezza"},
        {"1 1/2, 2 1/2 e 3 3/4", "uno e mezzo, due e mezzo e tre e tre quarti"},
        // A half sign before a unit, the unit between it and a whole number.
        {"Riposare ½ h, poi ½ kg e 1½ h.", "Riposare mezza ora, poi mezzo chilogrammo e un ora e mezza."},
        // Fraction signs, alone, after a blank or glued to their whole number.
        {"Servono ¾ della somma, ⅓ dei voti, 2¼ e 1 ⅔; 3¾ kg.",
         "Servono tre quarti della somma, un terzo dei voti, due e un quarto e uno e due terzi; tre chilogrammi e tre "
         "quarti."},
        // An even split, not a fraction; other halves by a slash stay.
        {"Le probabilità sono 50/50, si fa a 50/50.",
         "Le probabilità sono cinquanta e cinquanta, si fa a cinquanta e "
         "cinquanta."},
        // A score: a decimal one, a full one, one out of more than ten.
        {"Voto 4,5/5 e 8,7/10, 10/10 e 5/5 stelle.",
         "Voto quattro virgola cinque su cinque e otto virgola sette su "
         "dieci, dieci su dieci e cinque su cinque stelle."},
        {"15/20, 30/30 e 92/100", "quindici su venti, trenta su trenta e novantadue su cento"},
        {"Laurea con voto 110/110, 98/110 e punteggio 85/100.",
         "Laurea con voto cento dieci su cento dieci, novantotto su cento dieci e punteggio ottantacinque su cento."},
        {"Media 3,7/4, al torneo 6,5/9 punti.",
         "Media tre virgola sette su quattro, al torneo sei virgola cinque su nove punti."},
        // Odds after their name.
        {"Quota 5/2, quote 10/1", "Quota cinque a due, quote dieci a uno"},
        // A blood pressure after its name; a fraction after another word.
        {"Pressione 120/80, pressione arteriosa: 130/85, i 3/4 dei casi",
         "Pressione cento venti su ottanta, pressione arteriosa: cento trenta su ottantacinque, i tre quarti dei casi"},
        // No fraction: round the clock and a season read as their two numbers; an improper one
        // stays, a longer date or one after its word is a date.
        {"Aperto 24/7!! L'esercizio 2023/24 e la stagione 2023/2024.",
         "Aperto ventiquattro sette!! L'esercizio duemila ventitré ventiquattro e la stagione duemila ventitré "
         "duemila ventiquattro."},
        {"12/24, 2023/25, il 24/7/2024 e dal 24/7 al 30/7",
         "12/24, 2023/25, il ventiquattro luglio duemila ventiquattro e dal ventiquattro luglio al trenta luglio"},
        {"x tende a ∞", "x tende a infinito"},
        // Chemical formulas and ions; codes keep their reading.
        {"2 H₂ + O₂ → 2 H₂O, H2SO4 e C6H12O6",
         "due H due più O due dà due H due O, H due S O quattro e C sei H dodici "
         "O sei"},
        // A count that ends a formula keeps apart from a number after it.
        {"CO₂ 125 g/km e H₂O 2 l", "C O due, cento venticinque grammi per chilometro e H due O due litri"},
        {"Emette 3,5 t CO₂e e 2 kg CO2eq.",
         "Emette tre virgola cinque tonnellate C O due equivalente e due chilogrammi C O due equivalente."},
        // A count and more before a span of time; before another noun the plus stays.
        {"Servono 3+ anni di esperienza o 6+ mesi; 3+ libri.",
         "Servono più di tre anni di esperienza o più di sei mesi; tre più libri."},
        {"Fe³⁺, Cl⁻ e SO₄²⁻, MP3 e B12", "Fe tre più, Cl meno e S O quattro due meno, MP tre e B dodici"},
        // An absolute value; bars around a word stay.
        {"|x| < 3, |-5| e a|b|c", "valore assoluto di x minore di tre, valore assoluto di meno cinque e a|b|c"},
        // A quarter of a year, as its letter and number read apart.
        {"Nel Q1/2026 e nel H2/2025.", "Nel Q uno duemila ventisei e nel H due duemila venticinque."},
        {"Il 10/12/2027", "Il dieci dicembre duemila ventisette"},
    };
    check(cases, "it");
}

// Digits and an ordinal indicator, in the indicator's gender.
TEST(ItalianSentences, Ordinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"La 2ª volta e il 3° posto.", "La seconda volta e il terzo posto."},
        // Before a ranked noun a degree sign marks an ordinal at any size.
        {"Il 50° anniversario, il 38° parallelo e il 40° posto",
         "Il cinquantesimo anniversario, il trentottesimo "
         "parallelo e il quarantesimo posto"},
        {"Il 10.º anno", "Il decimo anno"},
        {"Il 23º congresso e la 26ª edizione", "Il ventitreesimo congresso e la ventiseiesima edizione"},
        {"Il 21° secolo, la 11ª ora", "Il ventunesimo secolo, la undicesima ora"},
        {"Il 100º anniversario, la 130ª seduta", "Il centesimo anniversario, la centotrentesima seduta"},
        {"Il 90° percentile", "Il novantesimo percentile"},
        {"Gol al 45° minuto, al 50° giro, al 32° turno e nel 40° anno",
         "Gol al quarantacinquesimo minuto, al cinquantesimo giro, al trentaduesimo turno e nel quarantesimo anno"},
        {"Ruota di 45° in un minuto", "Ruota di quarantacinque gradi in un minuto"},
        // The minute of a match after "al" or "dal".
        {"Gol al 1', dal 60′ e al 90'.", "Gol al primo minuto, dal sessantesimo minuto e al novantesimo minuto."},
        {"Ha segnato al 45' del primo tempo", "Ha segnato al quarantacinquesimo minuto del primo tempo"},
        {"Gol all’89′, pari dall'80′.", "Gol all’ottantanovesimo minuto, pari dall'ottantesimo minuto."},
        {"Ha segnato all'89' su rigore.", "Ha segnato all'ottantanovesimo minuto su rigore."},
        {"Gol al 45+2', poi 45+2 punti.", "Gol al quarantacinquesimo più due, poi quarantacinque più due punti."},
        {"Ha detto 'Top 40' e basta.", "Ha detto 'Top quaranta' e basta."},
        {"Gol all'11' e dall'80'.", "Gol all'undicesimo minuto e dall'ottantesimo minuto."},
        {"Gol dall’80’, poi all’89’.", "Gol dall’ottantesimo minuto, poi all’ottantanovesimo minuto."},
        {"‘Nel 1989’ disse lui.", "‘Nel mille novecento ottantanove’ disse lui."},
        // Minutes after a word of a duration.
        {"In ritardo di 20', cuocere per 1' e poi dopo 5'.",
         "In ritardo di venti minuti, cuocere per un minuto e poi dopo cinque minuti."},
        {"Negli ultimi 10′ e ogni 30'.", "Negli ultimi dieci minuti e ogni trenta minuti."},
        // Roman numerals; a lone I is the article and a lone X the letter.
        {"Il XXI secolo, Papa Giovanni XXIII e Carlo V",
         "Il ventunesimo secolo, Papa Giovanni ventitreesimo e Carlo quinto"},
        {"La II guerra mondiale e la V edizione", "La seconda guerra mondiale e la quinta edizione"},
        {"I ragazzi su X, la taglia XXL, VIVA", "I ragazzi su X, la taglia XXL, VIVA"},
        {"Versione 1.2.2024b, il 32/12/2024.", "Versione uno punto due punto due zero due quattro b, il 32/12/2024."},
        // A queen's numeral is feminine.
        {"Elisabetta II e Carlo III", "Elisabetta seconda e Carlo terzo"},
        // A lone I after a ruler's name; elsewhere it is the article or a letter.
        {"Napoleone I, Umberto I di Savoia ed Elisabetta I",
         "Napoleone primo, Umberto primo di Savoia ed Elisabetta prima"},
        {"I bambini, disse Mario I ragazzi, Atto I e Rocky I", "I bambini, disse Mario I ragazzi, Atto I e Rocky I"},
        // After a code of capitals, a cardinal.
        {"Ho GTA V e GTA IV, non Luigi XIV.", "Ho GTA cinque e GTA quattro, non Luigi quattordicesimo."},
        {"Star Wars: Episodio IV e Carlo V", "Star Wars: Episodio quattro e Carlo quinto"},
        // After the capitalised title of a work the numeral is a cardinal; a ruler's stays ordinal.
        {"Rocky IV, Star Wars III e la Parte II", "Rocky quattro, Star Wars tre e la Parte due"},
        {"Enrico VIII, Vittorio Emanuele II e Papa Pio IX", "Enrico ottavo, Vittorio Emanuele secondo e Papa Pio nono"},
        // A rating in stars gives its scale when some are empty.
        {"Voto: ★★★★☆, ★☆☆☆☆ o ★★★", "Voto: quattro stelle su cinque, una stella su cinque o tre stelle"},
        // A season and an episode.
        {"Guarda S01E05 e S10E100, non XS01E05.",
         "Guarda stagione uno, episodio cinque e stagione dieci, episodio cento, "
         "non XS01E05."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, ElectronicAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        {"a.b", "a punto b"},
        {"mario80@x.y", "m a r i o otto zero chiocciola x punto y"},
        {"@abc", "chiocciola a b c"},
        {"http://a.b", "h t t p due punti slash slash a punto b"},
        // Without a letter the groups are numbers; a dash between them joins a range.
        {"La versione 3.11 e la 2.05.", "La versione tre punto undici e la due punto zero cinque."},
        {"Il server 10.0.0.1 risponde.", "Il server dieci punto zero punto zero punto uno risponde."},
        // No domain holds an apostrophe: an elided article before a number.
        {"La app passa dall'1.4 all'1.6.", "La app passa dall'uno punto quattro all'uno punto sei."},
        // A version after its v; after its noun the v is not said.
        {"Installa v2.3.1 o la versione v10.0.4, non la V2.05.",
         "Installa versione due punto tre punto uno o la versione dieci punto zero punto quattro, non la versione due "
         "punto zero cinque."},
        // After its v a number of three digits is no group of thousands.
        {"La versione v2.300 e 2.300 utenti.", "La versione due punto trecento e duemila trecento utenti."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, TelephoneNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Chiamate il 06 1234 5678, grazie", "Chiamate il zero sei uno due tre quattro cinque sei sette otto, grazie"},
        {"Il cellulare è 333 123 4567.", "Il cellulare è tre tre tre uno due tre quattro cinque sei sette."},
        {"Componete il +39 02 12345678",
         "Componete il più trentanove zero due uno due tre quattro cinque sei sette "
         "otto"},
        // Grouped thousands and short codes stay numbers.
        {"3 000 000 di euro e il 06 12", "tre milioni di euro e il zero sei dodici"},
        // An IBAN's check letter before its digits, spaced or glued.
        {"IBAN IT60 X054 2811 1010 0000 0123 456, IBAN: IT60X0542811101000000123456.",
         "IBAN I T sessanta X zero cinque quattro due otto uno uno uno zero uno zero zero zero zero zero zero uno due "
         "tre quattro cinque sei, IBAN: I T sessanta X zero cinque quattro due otto uno uno uno zero uno zero zero "
         "zero zero zero zero uno due tre quattro cinque sei."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, WordsAndWhitelist) {
    const std::pair<const char *, const char *> cases[] = {
        {"il Dott. di turno", "il Dottor di turno"},
        {"Dal 3 nov. al 25 dic., ca. 1503", "Dal tre novembre al venticinque dicembre, circa mille cinquecento tre"},
        {"Il ten. col. Rossi e il serg. Bianchi", "Il tenente colonnello Rossi e il sergente Bianchi"},
        // A day and a month with a slash after an article or a weekday.
        {"Sabato 14/6 e dal 1/7 al 3/7.", "Sabato quattordici giugno e dal primo luglio al tre luglio."},
        // Elsewhere a day past twelve or a number led by a zero; a fraction and 24/7 stay.
        {"Offerta scade 31/10, consegna 05/06; aperto 24/7, i 3/4 del totale.",
         "Offerta scade trentuno ottobre, consegna cinque giugno; aperto ventiquattro sette, i tre quarti del totale."},
        {"Una densità di 240 ab./km².", "Una densità di duecento quaranta abitanti per chilometro quadrato."},
        // An elided article before a number, and a decade written short.
        {"Dall'1 al 3 giugno, l'8 marzo, negli anni '60 e ’80",
         "Dall' uno al tre giugno, l' otto marzo, negli anni "
         "sessanta e ottanta"},
        {"c.v.d.", "come volevasi dimostrare."},
        {"Sig.ra Rossi", "Signora Rossi"},
        {"Prof.ssa Bianchi", "Professoressa Bianchi"},
        {"La dott.ssa Bianchi e il sig. Bruno", "La dottoressa Bianchi e il signor Bruno"},
        {"Cesare morì nel 44 a.C.", "Cesare morì nel quarantaquattro avanti Cristo."},
        {"Vedi p. 23, cap. 3, vol. 2, fig. 4", "Vedi pagina ventitré, capitolo tre, volume due, figura quattro"},
        // An edition after its ordinal; "ed." elsewhere stays.
        {"La 2ª ed., la 3ª ed. riveduta e la 12ª ed.",
         "La seconda edizione, la terza edizione riveduta e la dodicesima edizione."},
        {"ed. Einaudi", "ed. Einaudi"},
        {"Vedi pag. 25 e pagg. 3-5", "Vedi pagina venticinque e pagine da tre a cinque"},
        // Percentage points beside a page.
        {"Un calo di 3 p.p. e di 0,5 p.p. rispetto a p. 12.",
         "Un calo di tre punti percentuali e di zero virgola cinque punti percentuali rispetto a pagina dodici."},
        {"L'Euribor scende di 25 p.b. oggi.", "L'Euribor scende di venticinque punti base oggi."},
        {"Dose di 0,5 mg/kg/die a 300 Mb/s.",
         "Dose di zero virgola cinque milligrammi per chilogrammo al giorno a trecento megabit al secondo."},
        {"Ad es. la C.P. 123", "Ad esempio la casella postale cento ventitré"},
        {"Art. 5 della legge. Dott. Verdi e Tel. 3", "Articolo cinque della legge. Dottor Verdi e Telefono tre"},
        {"D.Lgs. 196/2003, art. 3, lett. b",
         "Decreto legislativo cento novantasei barra duemila tre, articolo tre, lettera b"},
        // The codes after an article, in small letters.
        {"L'art. 2043 c.c., l'art. 416-bis c.p. e l'art. 360 c.p.c.",
         "L'articolo duemila quarantatré codice civile, l'articolo quattrocento sedici bis codice penale e l'articolo "
         "trecento sessanta codice di procedura civile."},
        {"Il D.P.R. 445 e il d.P.R. 380",
         "Il decreto del Presidente della Repubblica quattrocento quarantacinque e il decreto del Presidente della "
         "Repubblica trecento ottanta"},
        // After an elided article an abbreviation is read too, a word is kept.
        {"Ai sensi dell'art. 12 e dell’art. 5, l'avv. Rossi all'ospedale.",
         "Ai sensi dell'articolo dodici e dell’articolo cinque, l'avvocato Rossi all'ospedale."},
        {"Vedi il § 5 e i §§ 3-4.", "Vedi il paragrafo cinque e i paragrafi da tre a quattro."},
        // A paragraph after its article reads "comma"; elsewhere "c." stays.
        {"Ai sensi dell'art. 5, c. 1, e dell'art. 12 c. 3; vedi c. 4.",
         "Ai sensi dell'articolo cinque, comma uno, e dell'articolo dodici comma tre; vedi c. quattro."},
        // An age glued to -enne or -enni; ten is decenne, not built from dieci.
        {"Un 25enne, due 18enni, una 23enne e una 26enne",
         "Un venticinquenne, due diciottenni, una ventitreenne e una ventiseienne"},
        {"Il 10enne, il 25ennale, la A25enne", "Il 10enne, il 25ennale, la A25enne"},
        // One letter after a slash is a house number's, no unit.
        {"Via Garibaldi 10/A", "Via Garibaldi dieci barra A"},
        {"Abito in via Verdi 3/B, interno 25/A.", "Abito in via Verdi tre barra B, interno venticinque barra A."},
        {"Via Roma 3/b, 3/AB e 1/2", "Via Roma 3/b, 3/AB e un mezzo"},
        {"abc-def", "abc-def"},
        // A number read inside brackets or quotes keeps their spacing.
        {"Aveva (12 anni) e [3 anni], disse «25» e \"7\".",
         "Aveva (dodici anni) e [tre anni], disse «venticinque» e \"sette\"."},
        {"Temperatura (-3 gradi)", "Temperatura (meno tre gradi)"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, TextsWithoutReadings) {
    const std::pair<const char *, const char *> cases[] = {
        {"il libro", "il libro"},
        {"USD e Eur", "USD e Eur"},
        {"€", "€"},
        {"5  km", "cinque km"},
        {"007", "zero zero sette"},
        {"7:60", "sette: sessanta"},
        {"tel. 06 123456, cfr. p. 5, p.es. mele",
         "telefono zero sei uno due tre quattro cinque sei, confronta pagina cinque, per esempio mele"},
        // A leading zero reads digit by digit: a postcode, a code.
        {"Via Roma 12, 00184 Roma, codice 012345",
         "Via Roma dodici, zero zero uno otto quattro Roma, codice zero uno due tre quattro cinque"},
    };
    check(cases, "it");
}

// Each thread keeps its own per-text state: texts normalized on several threads at once
// read as they do alone.
TEST(ItalianSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"una diluizione 1:10, in rapporto di 1:20", "una diluizione uno a dieci, in rapporto di uno a venti"},
        {"Miscela 1:1, proporzione 16:9", "Miscela uno a uno, proporzione sedici a nove"},
        // Without such a word: a clock time, a verse.
        {"alle 1:10, Giovanni 3:16", "alle uno e dieci minuti, Giovanni tre: sedici"},
    };
    check(cases, "it");
}

TEST(ItalianSentences, ThreadsDoNotShareState) {
    const std::vector<std::string> texts = {
        "Ho pagato €2,50 per 1 kg di mele.",
        "Il treno parte alle 14:30 da 120 km di distanza.",
        "Scrivi a info@poste.it, dice il Dott. Rossi.",
        "Il 15% dei 1.250 posti costa 0,50 € e 2,5 milioni.",
    };
    std::vector<std::string> alone;
    for (const std::string & text : texts) {
        alone.push_back(normalize(text, "it"));
    }
    std::vector<std::vector<std::string>> seen(texts.size());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < texts.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int k = 0; k < 50; ++k) {
                seen[t].push_back(normalize(texts[(t + static_cast<size_t>(k)) % texts.size()], "it"));
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (size_t t = 0; t < texts.size(); ++t) {
        for (size_t k = 0; k < seen[t].size(); ++k) {
            EXPECT_EQ(seen[t][k], alone[(t + k) % texts.size()]);
        }
    }
}

// Sentences as a newspaper, a recipe, a timetable or a notice prints them.
TEST(ItalianSentences, PrintedSentences) {
    const std::pair<const char *, const char *> cases[] = {
        {"Il test t(58) = 2,1 e χ²(2) = 8,34.",
         "Il test t cinquantotto uguale a due virgola uno e chi quadrato due uguale a otto virgola trentaquattro."},
        {"La Juventus ha vinto 2-1 contro il Milan.", "La Juventus ha vinto due a uno contro il Milan."},
        {"Il caffè costa 1,20 € dal 1° gennaio 2024.",
         "Il caffè costa un euro venti centesimi dal primo gennaio duemila ventiquattro."},
        {"Aggiungere 250 g di farina e 3 uova.", "Aggiungere duecento cinquanta grammi di farina e tre uova."},
        {"La disoccupazione è scesa dello 0,3% nel 2° trimestre.",
         "La disoccupazione è scesa dello zero virgola tre percento nel secondo trimestre."},
        {"L'ufficio si trova in via Roma 12, 00184 Roma.",
         "L'ufficio si trova in via Roma dodici, zero zero uno otto quattro Roma."},
        {"Chiamate lo 06 1234 5678 entro le 18.",
         "Chiamate lo zero sei uno due tre quattro cinque sei sette otto entro le diciotto."},
        {"Le temperature arriveranno a 35 °C martedì.",
         "Le temperature arriveranno a trentacinque gradi celsius martedì."},
        {"Papa Giovanni XXIII nacque nel 1881.", "Papa Giovanni ventitreesimo nacque nel mille ottocento ottantuno."},
        {"Il pacco pesa 2,5 kg e misura 40 cm.",
         "Il pacco pesa due virgola cinque chilogrammi e misura quaranta centimetri."},
        {"Il treno parte alle 7.15 dal binario 3.", "Il treno parte alle sette e un quarto dal binario tre."},
        {"Il treno parte dal binario 3a.", "Il treno parte dal binario tre a."},
        {"L'inflazione è salita al 2,5% nel 2024.",
         "L'inflazione è salita al due virgola cinque percento nel duemila ventiquattro."},
        {"Il biglietto costa 12,50 €.", "Il biglietto costa dodici euro cinquanta centesimi."},
        {"Aggiungete 200 g di zucchero e 2 uova.", "Aggiungete duecento grammi di zucchero e due uova."},
        {"Cuocere in forno a 180 °C per 30 minuti.",
         "Cuocere in forno a cento ottanta gradi celsius per trenta minuti."},
        {"Domani temperature tra 10 e 15 gradi.", "Domani temperature tra dieci e quindici gradi."},
        {"Papa Giovanni XXIII fu eletto nel 1958.",
         "Papa Giovanni ventitreesimo fu eletto nel mille novecento cinquantotto."},
        {"Nel XVI secolo la città contava 20.000 abitanti.",
         "Nel sedicesimo secolo la città contava ventimila abitanti."},
        {"La Juventus ha battuto il Milan 2-1.", "La Juventus ha battuto il Milan due a uno."},
        {"È arrivato 3° nella classifica.", "È arrivato terzo nella classifica."},
        {"Il decreto del 12/03/2025 è in vigore.", "Il decreto del dodici marzo duemila venticinque è in vigore."},
        {"Siamo aperti dal lunedì al venerdì, ore 9-18.",
         "Siamo aperti dal lunedì al venerdì, ore da nove a diciotto."},
        {"Il 1° maggio 2026 i negozi sono chiusi.", "Il primo maggio duemila ventisei i negozi sono chiusi."},
        {"Abita al 3° piano, int. 12.", "Abita al terzo piano, interno dodici."},
        {"Venere è a 25° sopra l'orizzonte, il Sole 8° sotto.",
         "Venere è a venticinque gradi sopra l'orizzonte, il Sole otto gradi sotto."},
        {"Negli anni 90 nacque Internet.", "Negli anni novanta nacque Internet."},
        {"La concentrazione è 1.5e-3 g/l.",
         "La concentrazione è uno virgola cinque per dieci elevato a meno tre grammi per litro."},
        {"Il pane costa 2,50 € al chilo e il latte 1,20 € al litro.",
         "Il pane costa due euro cinquanta centesimi al chilo e il latte un euro venti centesimi al litro."},
        {"Cuocete in forno a 180 °C per 35 minuti.",
         "Cuocete in forno a cento ottanta gradi celsius per trentacinque minuti."},
        {"L'inflazione è salita del 3,5% nel 2026.",
         "L'inflazione è salita del tre virgola cinque percento nel duemila ventisei."},
        {"La Juventus ha battuto il Milan 2-1 sabato sera.", "La Juventus ha battuto il Milan due a uno sabato sera."},
        {"Abito in via Roma 12, al 3° piano.", "Abito in via Roma dodici, al terzo piano."},
        {"La chiesa fu costruita nel XIII secolo.", "La chiesa fu costruita nel tredicesimo secolo."},
        {"È arrivato 1° e sua sorella 2ª.", "È arrivato primo e sua sorella seconda."},
        {"Ci sono 21 posti liberi e 1 tavolo.", "Ci sono ventuno posti liberi e un tavolo."},
        {"Temperature di -5 °C a Bolzano.", "Temperature di meno cinque gradi celsius a Bolzano."},
        {"Gli anni '80 furono difficili.", "Gli anni ottanta furono difficili."},
        {"Vittorio Emanuele II fu il primo re.", "Vittorio Emanuele secondo fu il primo re."},
        {"La 2ª edizione si terrà nel 2028.", "La seconda edizione si terrà nel duemila ventotto."},
        {"Chiami lo 06 1234 5678 per prenotare.",
         "Chiami lo zero sei uno due tre quattro cinque sei sette otto per prenotare."},
        {"Orari: lun-ven 8:30-12:30.", "Orari: da lunedì a venerdì dalle otto e mezza alle dodici e mezza."},
        // Sentences as a newspaper, a recipe, a timetable or a letter prints them.
        {"Il consiglio comunale si riunirà il 14 marzo 2027 alle 18:30.",
         "Il consiglio comunale si riunirà il quattordici marzo duemila ventisette alle diciotto e mezza."},
        {"Le temperature raggiungeranno i 35 °C a Roma e scenderanno a -3 °C a Bolzano.",
         "Le temperature raggiungeranno i trentacinque gradi celsius a Roma e scenderanno a meno tre gradi celsius "
         "a Bolzano."},
        {"La Juventus ha battuto l'Inter 2-1 all'Allianz Stadium.",
         "La Juventus ha battuto l'Inter due a uno all'Allianz Stadium."},
        {"Mescolate 250 g di farina con 3 uova e 500 ml di latte per 10 min.",
         "Mescolate duecento cinquanta grammi di farina con tre uova e cinquecento millilitri di latte per dieci "
         "minuti."},
        {"La disoccupazione è scesa dello 0,4% nel terzo trimestre, al 7,8%.",
         "La disoccupazione è scesa dello zero virgola quattro percento nel terzo trimestre, al sette virgola otto "
         "percento."},
        {"Carlo V morì nel 1558, a metà del XVI secolo.",
         "Carlo quinto morì nel mille cinquecento cinquantotto, a metà del sedicesimo secolo."},
        {"La 3ª edizione del festival ha riunito 25.000 persone.",
         "La terza edizione del festival ha riunito venticinquemila persone."},
        {"Caffè: 1,20 €; cornetto: € 1,50; menù del giorno: 12,00 euro.",
         "Caffè: un euro venti centesimi; cornetto: un euro cinquanta centesimi; menù del giorno: dodici euro."},
        {"Il Frecciarossa parte alle 7:15.", "Il Frecciarossa parte alle sette e un quarto."},
        {"I prezzi sono aumentati dal 5 al 10% tra il 2020 e il 2023.",
         "I prezzi sono aumentati dal cinque al dieci percento tra il duemila venti e il duemila ventitré."},
        {"In riferimento alla Sua lettera del 3 gennaio 2027, prot. n. 145/2027, La informiamo.",
         "In riferimento alla Sua lettera del tre gennaio duemila ventisette, protocollo numero cento "
         "quarantacinque barra duemila ventisette, La informiamo."},
        {"Vedi rif. 12 a pag. 3; Rif. prot. n. 1234/2026 del 15/03/2026.",
         "Vedi riferimento dodici a pagina tre; Riferimento protocollo numero mille duecento trentaquattro barra "
         "duemila ventisei del quindici marzo duemila ventisei."},
        {"Fattura n. 2024/117, prot. n. 123/45, via Roma n. 12/3.",
         "Fattura numero duemila ventiquattro barra cento diciassette, protocollo numero cento ventitré barra "
         "quarantacinque, via Roma numero dodici barra tre."},
        // Each zero before the number after the slash is said.
        {"Fattura n. 2024/0153, pratica n. 1234/05.",
         "Fattura numero duemila ventiquattro barra zero cento cinquantatré, pratica numero mille duecento "
         "trentaquattro barra zero cinque."},
        {"Ai sensi della legge n. 145/2018, il decreto 39/2015 è abrogato; scadenza 12/2020.",
         "Ai sensi della legge numero cento quarantacinque barra duemila diciotto, il decreto trentanove barra "
         "duemila quindici è abrogato; scadenza dicembre duemila venti."},
        {"È arrivata 2ª su 120 partecipanti nella tappa di 180 km.",
         "È arrivata seconda su cento venti partecipanti nella tappa di cento ottanta chilometri."},
        {"L'affitto è di 850 euro al mese.", "L'affitto è di ottocento cinquanta euro al mese."},
        {"Aperto dal lun. al sab. dalle 9 alle 20.", "Aperto dal lunedì al sabato dalle nove alle venti."},
        {"Abita al 4° piano.", "Abita al quarto piano."},
        {"Limite di 130 km/h sull'A1, code dall'A22 all'A14.",
         "Limite di cento trenta chilometri per ora sull'A uno, code dall'A ventidue all'A quattordici."},
        {"Orario: 9.00-13.00 e 15.00-19.00.", "Orario: dalle nove alle tredici e dalle quindici alle diciannove."},
        {"Temperatura minima 2°, massima 12°; temperature tra 20° e 25°, il 2° giorno di sole.",
         "Temperatura minima due gradi, massima dodici gradi; temperature tra venti gradi e venticinque gradi, il "
         "secondo giorno di sole."},
        {"La SS 16 è chiusa al km 45, i km percorsi sono 5.",
         "La SS sedici è chiusa al chilometro quarantacinque, i km percorsi sono cinque."},
        {"Km 0", "chilometro zero"},
        {"Frutta a Km 0, dal Km 12 al km 0.", "Frutta a chilometro zero, dal chilometro dodici al chilometro zero."},
        {"Sciogliere 50 g di burro in 1/2 litro di latte.",
         "Sciogliere cinquanta grammi di burro in mezzo litro di latte."},
        {"Biglietto: 12 € (ridotto 8,50 €).", "Biglietto: dodici euro (ridotto otto euro cinquanta centesimi)."},
        {"La SS 16 è chiusa al km 45.", "La SS sedici è chiusa al chilometro quarantacinque."},
        {"Il treno delle 7:45 parte dal binario 3.",
         "Il treno delle sette e quarantacinque minuti parte dal binario tre."},
        {"La riunione si terrà il 14 luglio 2026 alle ore 18.30.",
         "La riunione si terrà il quattordici luglio duemila ventisei alle ore diciotto e mezza."},
        {"Pomodori a 2,49 €/kg, pane 3,20 € al chilo.",
         "Pomodori a due euro quarantanove centesimi per chilogrammo, pane tre euro venti centesimi al chilo."},
        {"Domani massime di 32 °C e minime di 18 °C.",
         "Domani massime di trentadue gradi celsius e minime di diciotto gradi celsius."},
        {"La disoccupazione scende dello 0,3% nel 2° trimestre.",
         "La disoccupazione scende dello zero virgola tre percento nel secondo trimestre."},
        {"La Juventus ha battuto l'Inter 3-1.", "La Juventus ha battuto l'Inter tre a uno."},
        {"Chiamare il numero 06 1234 5678.", "Chiamare il numero zero sei uno due tre quattro cinque sei sette otto."},
        {"Via Roma 12, 00184 Roma.", "Via Roma dodici, zero zero uno otto quattro Roma."},
        {"Nel XIX secolo la città contava 50.000 abitanti.",
         "Nel diciannovesimo secolo la città contava cinquantamila abitanti."},
        {"È arrivata 1ª nei 100 m con 11,05 s.",
         "È arrivata prima nei cento metri con undici virgola zero cinque secondi."},
        {"Orario: dal lunedì al venerdì, 9-13 e 15-19.",
         "Orario: dal lunedì al venerdì, da nove a tredici e da quindici a diciannove."},
        {"Prot. n. 123/2024 del 3 marzo 2024.",
         "Protocollo numero cento ventitré barra duemila ventiquattro del tre marzo duemila ventiquattro."},
        {"Il 25 aprile i negozi sono chiusi.", "Il venticinque aprile i negozi sono chiusi."},
        {"Lo sconto è del 20% su tutti gli articoli.", "Lo sconto è del venti percento su tutti gli articoli."},
        {"Menù del giorno: 12,50 € (coperto incluso).",
         "Menù del giorno: dodici euro cinquanta centesimi (coperto incluso)."},
        {"Sinner vince 6-4, 3-6, 7-5.", "Sinner vince sei a quattro, tre a sei, sette a cinque."},
        {"Ha vinto 6-3, 6-7 (4-7), 7-5; pagine (4-7).",
         "Ha vinto sei a tre, sei a sette (quattro a sette), sette a cinque; pagine (da quattro a sette)."},
        {"Chiama il numero verde 800 123 456 o il Numero verde: 800.123.456.",
         "Chiama il numero verde otto zero zero, uno due tre, quattro cinque sei o il Numero verde: otto zero zero, "
         "uno due tre, quattro cinque sei."},
        {"Roma, 3 maggio 2024. Gentile Sig. Rossi,", "Roma, tre maggio duemila ventiquattro. Gentile Signor Rossi,"},
        {"Domande dal 1° al 15 marzo, dalle 9 alle 12.",
         "Domande dal primo al quindici marzo, dalle nove alle dodici."},
        {"Linea 27: una corsa ogni 15 min dalle 6.30 alle 23.00.",
         "Linea ventisette: una corsa ogni quindici minuti dalle sei e mezza alle ventitré."},
        {"Sbattere 4 uova con 100 g di zucchero e cuocere 30 min a 180 °C.",
         "Sbattere quattro uova con cento grammi di zucchero e cuocere trenta minuti a cento ottanta gradi celsius."},
        {"Il Milan ha vinto 2-1 con un gol al 93'.",
         "Il Milan ha vinto due a uno con un gol al novantatreesimo minuto."},
        {"D.Lgs. 81/2008, art. 3, comma 2.",
         "Decreto legislativo ottantuno barra duemila otto, articolo tre, comma due."},
        {"Aperto dalle 10 alle 20, dal lunedì al sabato.", "Aperto dalle dieci alle venti, dal lunedì al sabato."},
        {"Distinti saluti, dott.ssa Maria Rossi.", "Distinti saluti, dottoressa Maria Rossi."},
        {"La Juventus ha battuto il Milan 2-0 il 10 marzo 2024.",
         "La Juventus ha battuto il Milan due a zero il dieci marzo duemila ventiquattro."},
        {"Temperature massime fino a 32 °C, minime di 19 °C.",
         "Temperature massime fino a trentadue gradi celsius, minime di diciannove gradi celsius."},
        {"Prezzo: 3,50 € al chilo.", "Prezzo: tre euro cinquanta centesimi al chilo."},
        {"Aggiungere 300 g di farina e 2 uova.", "Aggiungere trecento grammi di farina e due uova."},
        {"La disoccupazione è scesa del 2,1% nel secondo trimestre.",
         "La disoccupazione è scesa del due virgola uno percento nel secondo trimestre."},
        {"Chiamare il numero 06 1234 5678 dalle 9 alle 18.",
         "Chiamare il numero zero sei uno due tre quattro cinque sei sette otto dalle nove alle diciotto."},
        {"Abito in via Roma 25, 3° piano.", "Abito in via Roma venticinque, terzo piano."},
        {"Nel XIX secolo la città contava 150.000 abitanti.",
         "Nel diciannovesimo secolo la città contava cento cinquantamila abitanti."},
        {"Assumere 1 compressa ogni 8 ore per 5 giorni.", "Assumere una compressa ogni otto ore per cinque giorni."},
        {"La riunione si terrà il 5/6/2024 alle ore 15.30.",
         "La riunione si terrà il cinque giugno duemila ventiquattro alle ore quindici e mezza."},
        {"L'appartamento costa 250.000 euro ed è di 85 m².",
         "L'appartamento costa duecento cinquantamila euro ed è di ottantacinque metri quadrati."},
        {"È arrivato 3° nella maratona di Roma.", "È arrivato terzo nella maratona di Roma."},
        {"Papa Giovanni XXIII morì nel 1963.", "Papa Giovanni ventitreesimo morì nel mille novecento sessantatré."},
        {"Dal 1° al 15 agosto il negozio resta chiuso.", "Dal primo al quindici agosto il negozio resta chiuso."},
        {"La 2ª edizione si è svolta nel 1998.", "La seconda edizione si è svolta nel mille novecento novantotto."},
        {"Gol: Vlahović (23') e Chiesa (67').",
         "Gol: Vlahović (ventitreesimo minuto) e Chiesa (sessantasettesimo minuto)."},
        {"Hanno partecipato 1.250 persone, il 20% in più rispetto al 2022.",
         "Hanno partecipato mille duecento cinquanta persone, il venti percento in più rispetto al duemila ventidue."},
        {"Ha vinto la tappa in 4h12'35\".", "Ha vinto la tappa in quattro ore, dodici minuti e trentacinque secondi."},
        {"Nella II guerra mondiale morirono milioni di persone.",
         "Nella seconda guerra mondiale morirono milioni di persone."},
        {"Ha chiuso in 2h05'37\".", "Ha chiuso in due ore, cinque minuti e trentasette secondi."},
        {"Nel I trimestre il PIL è cresciuto.", "Nel primo trimestre il PIL è cresciuto."},
        {"La riunione dei genitori si terrà martedì 14 ottobre alle 17:30 nell'aula 2.",
         "La riunione dei genitori si terrà martedì quattordici ottobre alle diciassette e mezza nell'aula due."},
        {"Menù del giorno: 12,50 € (coperto incluso).",
         "Menù del giorno: dodici euro cinquanta centesimi (coperto incluso)."},
        {"Il Frecciarossa 9541 parte da Milano alle 8:05 e arriva a Roma alle 11:15.",
         "Il Frecciarossa novemila cinquecento quarantuno parte da Milano alle otto e cinque minuti e arriva a Roma "
         "alle undici e un quarto."},
        {"Il saldo al 31/12/2026 è di 1.234,56 €.",
         "Il saldo al trentuno dicembre duemila ventisei è di mille duecento trentaquattro euro cinquantasei "
         "centesimi."},
        {"Chiamare il numero 02 1234 5678 dal lunedì al venerdì, dalle 9 alle 18.",
         "Chiamare il numero zero due uno due tre quattro cinque sei sette otto dal lunedì al venerdì, dalle nove "
         "alle diciotto."},
        {"Domani massime di 28 °C e minime di 15 °C.",
         "Domani massime di ventotto gradi celsius e minime di quindici gradi celsius."},
        {"La quota è di 45 € per ogni alunno della 1ª classe.",
         "La quota è di quarantacinque euro per ogni alunno della prima classe."},
        {"La scadenza è fissata al 15 marzo 2027.", "La scadenza è fissata al quindici marzo duemila ventisette."},
        {"Tasso d'interesse del 3,5% annuo.", "Tasso d'interesse del tre virgola cinque percento annuo."},
        {"Aggiungere 100 gr di burro.", "Aggiungere cento grammi di burro."},
        {"Schermo da 6,7\" e fotocamera da 48 MP.",
         "Schermo da sei virgola sette pollici e fotocamera da quarantotto megapixel."},
        {"Domani tra 15,5-20 °C; servono fra 1-1,5 kg.",
         "Domani tra quindici virgola cinque e venti gradi celsius; servono fra uno e uno virgola cinque "
         "chilogrammi."},
        {"Temperatura di 25° C a Roma.", "Temperatura di venticinque gradi celsius a Roma."},
        {"Prezzo al m² di 3000 euro.", "Prezzo al metro quadrato di tremila euro."},
        {"Superficie in m², prezzo per m² e 5 euro al kg.",
         "Superficie in metri quadrati, prezzo per metro quadrato e cinque euro al chilogrammo."},
        {"20.30 Tg1.", "venti e mezza Tg1."},
        {"Cambio olio 5W-30 e 10W40, pneumatici 205/55 R16.",
         "Cambio olio cinque vu doppia trenta e dieci vu doppia quaranta, pneumatici duecentocinque barra "
         "cinquantacinque erre sedici."},
        // A tyre's load index and its speed letter, no volts; a current after it keeps its unit.
        {"Pneumatici 205/55 R16 91V, 225/45 R17 94W e un fusibile da 16A.",
         "Pneumatici duecentocinque barra cinquantacinque erre sedici novantuno vu, duecentoventicinque barra "
         "quarantacinque erre diciassette novantaquattro doppia vu e un fusibile da sedici ampere."},
        // Codes read as codes, a tyre's numbers as one word each; legal references and fractions of an inch.
        {"Pneumatici 180/80 R14 88T.", "Pneumatici centottanta barra ottanta erre quattordici ottantotto ti."},
        {"Targa AB 123 CD.", "Targa a bi, uno due tre, ci di."},
        {"Codice ISIN IT0003128367.", "Codice ISIN i ti zero zero zero tre uno due otto tre sei sette."},
        {"Processore i7-13700K.", "Processore i sette tredicimila settecento cappa."},
        {"Calcestruzzo C20/25.", "Calcestruzzo ci venti barra venticinque."},
        {"Ai sensi dell'art. 5, par. 1, lett. a) del GDPR.",
         "Ai sensi dell'articolo cinque, paragrafo uno, lettera a) del GDPR."},
        {"Vedi artt. 2043 e ss. c.c.", "Vedi articoli duemila quarantatré e seguenti codice civile."},
        {"Tubo da 1/2″ e raccordo da 3/4″.", "Tubo da mezzo pollice e raccordo da tre quarti di pollice."},
        {"Il cambio EUR/USD è a 1,0845.", "Il cambio EUR/USD è a uno virgola zero otto quattro cinque."},
        // A platform's sections, letters named.
        {"Il Frecciarossa ferma nei settori A–C del binario 3.",
         "Il Frecciarossa ferma nei settori a a ci del binario tre."},
        {"Ai sensi della legge n. 7/2009 e del decreto n. 125/2023.",
         "Ai sensi della legge numero sette barra duemila nove e del decreto numero cento venticinque barra "
         "duemila ventitré."},
        {"La Terra dista 150 milioni di km dal Sole.",
         "La Terra dista cento cinquanta milioni di chilometri dal Sole."},
        {"Un jackpot di 90 milioni di € e 1 milione di £.",
         "Un jackpot di novanta milioni di euro e un milione di sterline."},
        {"Glicemia 95 mg/dL, emoglobina 13,5 g/dL.",
         "Glicemia novantacinque milligrammi per decilitro, emoglobina tredici virgola cinque grammi per decilitro."},
        {"Pratica rif. JD-2025/14 e rif. AB-12/7.",
         "Pratica riferimento i lunga di, duemila venticinque barra quattordici e riferimento a bi, dodici barra "
         "sette."},
        {"Rif. 06L 115 562 disponibile.", "Riferimento zero sei elle, uno uno cinque, cinque sei due disponibile."},
        // A batch's code on a leaflet spells its letters and digits; a bare number after "lotto" stays one.
        {"SCAD 09/2027, LOTTO A1234B, il lotto 12.",
         "SCAD settembre duemila ventisette, LOTTO a uno due tre quattro bi, il lotto dodici."},
        {"Ricambio n. 06L 115 562 e nr. 06L 115 562; il n. 5.",
         "Ricambio numero zero sei elle, uno uno cinque, cinque sei due e nr. zero sei elle, uno uno cinque, cinque "
         "sei due; il numero cinque."},
        {"Pack 2×CD, cofanetto 3×DVD, 12×AAA; 2×2, 2×A.",
         "Pack due CD, cofanetto tre DVD, dodici AAA; due per due, 2×A."},
        {"Taglie S/M/L/XL, jeans W32/L34.", "Taglie S, M, L, XL, jeans W trentadue L trentaquattro."},
        {"Il film dura 135'; gol al 90'.", "Il film dura cento trentacinque minuti; gol al novantesimo minuto."},
        {"Piatto n. 12a, ordine #A-1042, valutazione 4,7★; la partita è durata 96'.",
         "Piatto numero dodici a, ordine numero A mille quarantadue, valutazione quattro virgola sette stelle; la "
         "partita è durata novantasei minuti."},
        {"Condensatore da 100 nF e 22 pF; ΔH = −286 kJ/mol.",
         "Condensatore da cento nanofarad e ventidue picofarad; delta H uguale a meno duecento ottantasei kilojoule "
         "per mole."},
        {"Video 8K/30p in 4:2:2 10-bit; 4K 60p alle 4:20.",
         "Video otto K trenta P in quattro due due dieci bit; quattro K sessanta P alle quattro e venti minuti."},
        {"DAC 24-bit/192 kHz, 89 dB/1 W/1 m, 20 Hz–20 kHz.",
         "DAC ventiquattro bit cento novantadue kilohertz, ottantanove decibel con un watt a un metro, venti hertz a "
         "venti kilohertz."},
        {"Confezione 2× 0,33 l; birra 12 °P; raffica a 10 fps.",
         "Confezione due per zero virgola trentatré litri; birra dodici gradi Plato; raffica a dieci fotogrammi al "
         "secondo."},
        {"Apertura f/1.8, 1/8000 s, ISO 100–51200; ISO 200.",
         "Apertura f uno virgola otto, un ottomillesimo di secondo, ISO cento a cinquantunomila duecento; ISO "
         "duecento."},
        {"Ricavi +4,5 % a/a nel 3° trimestre.",
         "Ricavi più quattro virgola cinque percento anno su anno nel terzo trimestre."},
        {"Certificazione ISO 9001:2015 dal 2019.",
         "Certificazione ISO novemila uno duemila quindici dal duemila diciannove."},
        {"Fascicolo 3 K 123/24 del tribunale.", "Fascicolo tre cappa cento ventitré barra ventiquattro del tribunale."},
        {"eGFR > 90 ml/min/1,73 m².",
         "eGFR maggiore di novanta millilitri al minuto per uno virgola settantatré metri quadrati."},
        {"Volo AZ 1234, gate B12, posto 14C.", "Volo AZ uno due tre quattro, gate B dodici, posto quattordici C."},
        {"Codice di prenotazione: K7XQ2P.", "Codice di prenotazione: cappa sette ics cu due pi."},
        {"Numero di tracking: 1Z999AA10123456784.",
         "Numero di tracking: uno zeta nove nove nove a a uno zero uno due tre quattro cinque sei sette otto quattro."},
        {"Codice cliente: 1234567890.", "Codice cliente: uno due tre quattro cinque sei sette otto nove zero."},
        {"Piano 3/5 con ascensore.", "Piano tre su cinque con ascensore."},
        {"CAP 20121 Milano.", "CAP due zero uno due uno Milano."},
        {"LDL 3,2 mmol/l ↑", "LDL tre virgola due millimoli per litro alto"},
        {"Sentiero di 14,5 km, dislivello ↑ 850 m ↓ 420 m.",
         "Sentiero di quattordici virgola cinque chilometri, dislivello salita ottocento cinquanta metri discesa "
         "quattrocento venti metri."},
        {"Spedire a via Roma 10, 00184 Roma.", "Spedire a via Roma dieci, zero zero uno otto quattro Roma."},
        {"Voto finale: 28/30.", "Voto finale: ventotto su trenta."},
        {"Il rifugio si trova a 2.345 m s.l.m.",
         "Il rifugio si trova a duemila trecento quarantacinque metri sul livello del mare."},
        {"Telaio VIN WVWZZZ1KZAW123456, 120.000 km.",
         "Telaio VIN doppia vu vu doppia vu zeta zeta zeta uno cappa zeta a doppia vu uno due tre quattro cinque sei, "
         "cento ventimila chilometri."},
        {"Lotto: AB1234, scad. 05/2028.", "Lotto: a bi uno due tre quattro, scad. maggio duemila ventotto."},
        {"Traccia 3: durata 4:35.", "Traccia tre: durata quattro minuti trentacinque secondi."},
        {"Costante di Avogadro: 6,022 × 10²³ mol⁻¹.",
         "Costante di Avogadro: sei virgola zero due due per dieci elevato a ventitré per mole."},
        {"2 H₂O₂ → 2 H₂O + O₂", "due H due O due dà due H due O più O due"},
        {"Assumere 1 compressa 3 x al giorno.", "Assumere una compressa tre volte al giorno."},
        {"Targa AB 123 CD, immatricolazione 03/2019.",
         "Targa a bi, uno due tre, ci di, immatricolazione marzo duemila diciannove."},
        {"Tempo della maratona: 2:03:45.", "Tempo della maratona: due ore, tre minuti e quarantacinque secondi."},
        {"Schema: 1-0-1 per 7 giorni.", "Schema: uno, zero, uno per sette giorni."},
        {"Soluzione iniettabile 2,5 mg/ml, per via e.v. o i.m.",
         "Soluzione iniettabile due virgola cinque milligrammi per millilitro, per via endovena o intramuscolo."},
        {"ΔH = −286 kJ/mol", "delta H uguale a meno duecento ottantasei kilojoule per mole"},
        {"Il mio VO₂max è 52.", "Il mio V O due max è cinquantadue."},
        {"Errore durante l'installazione di KB5034441.",
         "Errore durante l'installazione di KB cinque zero tre quattro quattro quattro uno."},
        {"Squawk 7700 dopo il decollo.", "Squawk sette sette zero zero dopo il decollo."},
        {"Irrigare con 20 l/m² a settimana.", "Irrigare con venti litri per metro quadrato a settimana."},
        {"Bonifico rif. 2026-000123; resa di 65 q/ha e 1 q/ha.",
         "Bonifico riferimento due zero due sei, zero zero zero uno due tre; resa di sessantacinque quintali per "
         "ettaro e un quintale per ettaro."},
        {"Digita *123# per il credito.", "Digita asterisco uno due tre cancelletto per il credito."},
        {"Hotel 4*, voto 4,6/5 (1.234 recensioni).",
         "Hotel quattro stelle, voto quattro virgola sei su cinque (mille duecento trentaquattro recensioni)."},
        {"Trasmittanza 0,24 W/(m²K) per la parete.",
         "Trasmittanza zero virgola ventiquattro watt per metro quadro kelvin per la parete."},
        {"Vita: 1.250/2.000 al livello 42.", "Vita: mille duecento cinquanta su duemila al livello quarantadue."},
        {"Rif. 2026/0457, polizza n. 12-3456789-0.",
         "Riferimento duemila ventisei barra zero quattro cinque sette, polizza numero uno due, tre quattro cinque sei "
         "sette otto nove, zero."},
        {"Cuocete in forno a 180 °C per 20–25 min con 1 l di latte (3,5 %).",
         "Cuocete in forno a cento ottanta gradi celsius per venti venticinque minuti con un litro di latte (tre "
         "virgola cinque percento)."},
        {"L'energia costa 0,32 €/kWh e l'auto consuma 18,5 kWh/100 km.",
         "L'energia costa trentadue centesimi per kilowattora e l'auto consuma diciotto virgola cinque kilowattora "
         "ogni cento chilometri."},
        {"Olio su tela, 73 × 92 cm, seconda metà del XV sec.",
         "Olio su tela, settantatré per novantadue centimetri, seconda metà del quindicesimo secolo."},
        {"Codice prenotazione: HX7K2P, check-in dalle 15:00.",
         "Codice prenotazione: acca ics sette cappa due pi, check-in dalle quindici."},
        {"Codice fiscale RSSMRA80A01H501U.",
         "Codice fiscale erre esse esse emme erre a otto zero a zero uno acca cinque zero uno u."},
        {"N. inv. 1234, alt. 45 cm, largh. 30 cm, Cat. 56.",
         "numero d'inventario mille duecento trentaquattro, altezza quarantacinque centimetri, larghezza trenta "
         "centimetri, numero di catalogo cinquantasei."},
        {"Ingresso 12 €/8 € ridotto, vuoto 0,10 €.",
         "Ingresso dodici euro o otto euro ridotto, vuoto dieci centesimi."},
        {"Sab. 14/03, ore 19, apertura porte 18:30.",
         "sabato quattordici marzo, ore diciannove, apertura porte diciotto e mezza."},
        {"Ai sensi dell'art. 2043 c.c.", "Ai sensi dell'articolo duemila quarantatré codice civile."},
        {"1. e4 e5 2. Cf3 Cc6 3. Ab5 a6.",
         "uno, e quattro, e cinque; due, cavallo f tre, cavallo c sei; tre, alfiere b cinque, a sei."},
        {"12. Dxf7+ Rd8 13. Txe8#, poi 0-0-0 e O-O; risultato ½–½.",
         "dodici, donna prende f sette scacco, re d otto; tredici, torre prende e otto scacco matto, poi arrocco lungo "
         "e arrocco corto; risultato patta."},
        {"Foto 1/5 😀 x3, carta 7/52.", "Foto uno di cinque 😀 per tre, carta sette di cinquantadue."},
        {"D.lgs. 81/2008, art. 18, comma 1.",
         "Decreto legislativo ottantuno barra duemila otto, articolo diciotto, comma uno."},
        {"Cass. civ., 12/03/2024, n. 1234; Sent. n. 123/2024 del Tribunale di Milano, G.U. n. 45.",
         "Cassazione civile, dodici marzo duemila ventiquattro, numero mille duecento trentaquattro; Sentenza numero "
         "cento ventitré barra duemila ventiquattro del Tribunale di Milano, Gazzetta Ufficiale numero "
         "quarantacinque."},
        {"Se f(x) = 2x − 1, allora f(3) = 5.", "Se f di x uguale a due x meno uno, allora f di tre uguale a cinque."},
        {"Abito taglia 36/38 (40/42).", "Abito taglia trentasei trentotto (quaranta quarantadue)."},
        {"Leggi Gv 3,16 e 1 Cor 13,4-7.",
         "Leggi Giovanni capitolo tre, versetto sedici e prima lettera ai Corinzi capitolo tredici, versetti da "
         "quattro a sette."},
        {"Sal 23,1 alla messa.", "Salmo ventitré, versetto uno alla messa."},
        {"OD: Sf. −2,25 Cil. −0,50 Asse 180° Add +2,00",
         "OD: sfera meno due virgola venticinque cilindro meno zero virgola cinquanta Asse cento ottanta gradi "
         "addizione più due"},
        {"La II domenica di Avvento e la 2ª Domenica di Quaresima.",
         "La seconda domenica di Avvento e la seconda Domenica di Quaresima."},
        {"La 2° domenica del mese, il 2° giorno.", "La seconda domenica del mese, il secondo giorno."},
        {"Risoluzione 96 kHz/24 bit e PAO 12M.",
         "Risoluzione novantasei kilohertz, ventiquattro bit e PAO dodici mesi."},
        {"Neve al suolo: 45/180 cm.", "Neve al suolo: quarantacinque e cento ottanta centimetri."},
        {"Dose: 1 ml/10 kg.", "Dose: un millilitro ogni dieci chilogrammi."},
        {"Stagione 2, episodio 5/10.", "Stagione due, episodio cinque di dieci."},
        {"Amplificatore 2 × 50 W RMS, risposta in frequenza 20 Hz – 20 kHz.",
         "Amplificatore due per cinquanta watt RMS, risposta in frequenza venti hertz – venti kilohertz."},
        {"Carta A4 da 80 g/m².", "Carta A quattro da ottanta grammi per metro quadrato."},
        {"38/42 impianti aperti, 20/25 piste.",
         "trentotto su quarantadue impianti aperti, venti su venticinque piste."},
        {"Formato 210 × 297 mm, corpo 12 pt.",
         "Formato duecento dieci per duecento novantasette millimetri, corpo dodici punti."},
        {"Codice di tracciamento: 1Z999AA10123456784.",
         "Codice di tracciamento: uno zeta nove nove nove a a uno zero uno due tre quattro cinque sei sette otto "
         "quattro."},
        {"Lotto 47, base d'asta 120 €.", "Lotto quarantasette, base d'asta cento venti euro."},
        {"Stampante laser da 21 ppm, toner per 3000 pagine.",
         "Stampante laser da ventuno pagine al minuto, toner per tremila pagine."},
        {"Durezza dell'acqua 8 °dH, ideale per l'acquario.",
         "Durezza dell'acqua otto gradi tedeschi, ideale per l'acquario."},
        {"La 2. Domenica di Avvento e il 3. giorno di festa.",
         "La seconda Domenica di Avvento e il terzo giorno di festa."},
        {"Finisce la 2. Poi riparte.", "Finisce la due. Poi riparte."},
        {"Centrifuga 1400 giri/min, classe energetica A+++.",
         "Centrifuga mille quattrocento giri al minuto, classe energetica A più più più."},
        {"Rumorosità 47 dB(A), diamante da 0,25 ct, impermeabile fino a 10 ATM.",
         "Rumorosità quarantasette decibel A, diamante da zero virgola venticinque carati, impermeabile fino a dieci "
         "atmosfere."},
        {"Batteria 625 Wh.", "Batteria seicento venticinque wattora."},
        {"Presa 230 V/16 A, differenziale 40 A/30 mA.",
         "Presa duecento trenta volt, sedici ampere, differenziale quaranta ampere, trenta milliampere."},
        {"Copertone 37-622, percorso 10-20 km.",
         "Copertone trentasette, seicento ventidue, percorso da dieci a venti chilometri."},
        {"Guarnitura 50/34, cassetta 11-32.", "Guarnitura cinquanta trentaquattro, cassetta da undici a trentadue."},
        {"OR 1,8 (vedi Fig. 2a e Tab. 3).", "OR uno virgola otto (vedi Figura due a e tabella tre)."},
        {"Nitrox EAN32, bombola da 200 bar.", "Nitrox E A N trentadue, bombola da duecento bar."},
        {"Chiusura dal 1.3. al 15.6. Misura minima 40 cm.",
         "Chiusura dal primo marzo al quindici giugno. Misura minima quaranta centimetri."},
        {"Calibro .308 Win. e 7×64, oppure .300 Win. Mag.",
         "Calibro trecento otto Winchester e sette per sessantaquattro, oppure trecento Winchester Magnum."},
        {"Sosta di sicurezza 5 m/3 min, visibilità 15 m.",
         "Sosta di sicurezza cinque metri, tre minuti, visibilità quindici metri."},
        {"Tempo rimanente 1:25 h.", "Tempo rimanente un'ora e venticinque minuti."},
        {"Taglia M/L.", "Taglia M, L."},
        {"Tempo ♩ = 120.", "Tempo semiminima uguale a cento venti."},
        {"λ = 532 nm e c ≈ 3 · 10⁸ m/s.",
         "lambda uguale a cinquecento trentadue nanometri e c circa tre per dieci elevato a otto metri per secondo."},
        {"ΔT = 15 K, η = 0,85, ρ = 1000 kg/m³.",
         "delta T uguale a quindici kelvin, eta uguale a zero virgola ottantacinque, rho uguale a mille chilogrammi "
         "per metro cubo."},
        {"N = 6,022 · 10²³ mol⁻¹", "N uguale a sei virgola zero due due per dieci elevato a ventitré per mole"},
        {"ADR classe 3, UN 1203.", "ADR classe tre, UN uno due zero tre."},
        {"Per l'accordo di do, la diteggiatura è x32010.",
         "Per l'accordo di do, la diteggiatura è ics tre due zero uno zero."},
        {"Tè: 3 g/200 ml, 3–4 min.", "Tè: tre grammi ogni duecento millilitri, da tre a quattro minuti."},
        {"Rapporto 1:16, resistenza da 10 kΩ e condensatore da 4,7 µF.",
         "Rapporto uno a sedici, resistenza da dieci kiloohm e condensatore da quattro virgola sette microfarad."},
        {"Filtro V60: 15 g di caffè per 250 ml d'acqua a 94 °C, rapporto 1:16,7.",
         "Filtro V sessanta: quindici grammi di caffè per duecento cinquanta millilitri d'acqua a novantaquattro gradi "
         "celsius, rapporto uno a sedici virgola sette."},
        {"Il brano è in 6/8 e poi in 4/4, il finale in tempo 12/8.",
         "Il brano è in sei ottavi e poi in quattro quarti, il finale in tempo dodici ottavi."},
    };
    check(cases, "it");
}

TEST(ItalianSentences, RecordsLabsAndSpecs) {
    const std::pair<const char *, const char *> cases[] = {
        // A piece's move alone reads where it takes or checks.
        {"Dopo Dxd7+ il Bianco ha vinto la qualità.",
         "Dopo donna prende d sette scacco il Bianco ha vinto la qualità."},
        // A family record's signs of birth, death and marriage.
        {"Maria Bianchi (* 1823, † 1901).",
         "Maria Bianchi (nascita mille ottocento ventitré, morte mille novecento uno)."},
        {"⚭ 1870 a Bologna.", "matrimonio mille ottocento settanta a Bologna."},
        // A repetition's pace after "@", no clock time.
        {"Ripetute: 5×1000 m @ 3:45.", "Ripetute: cinque per mille metri a tre minuti quarantacinque secondi."},
        {"10×400 m @ 1:01, 2 km @ 4:00.",
         "dieci per quattrocento metri a un minuto un secondo, due chilometri a quattro minuti."},
        // A concentration and a count per millilitre.
        {"Usare EDTA 2 mM e seminare 10⁶ cellule/ml.",
         "Usare EDTA due millimolare e seminare dieci elevato a sei cellule per millilitro."},
        // A unit per weight and time, a memory's speed.
        {"VO2max di 58 ml/kg/min.", "V O due max di cinquantotto millilitri per chilogrammo al minuto."},
        {"Memoria DDR5-6000 CL30.", "Memoria DDR5 seimila CL trenta."},
        // A capacitor's rating, two mains frequencies and a heading's degrees.
        {"Condensatore da 4,7 µF/25 V, alimentatore 50/60 Hz, prua 090°.",
         "Condensatore da quattro virgola sette microfarad, venticinque volt, alimentatore cinquanta o sessanta "
         "hertz, prua novanta gradi."},
        // A clock in UTC before its zulu; a climbing grade's plus.
        {"ETA 14:35Z; blocco di 7a+ e via di 6c+.",
         "ETA quattordici e trentacinque minuti zulu; blocco di sette a più e via di sei ci più."},
        // A watch's rate from its loss to its gain.
        {"Scarto di −4/+6 s al giorno.", "Scarto di meno quattro a più sei secondi al giorno."},
        // A standing wave ratio after its letters.
        {"QRP con 5 W e SWR 1:1,5.", "QRP con cinque watt e SWR uno a uno virgola cinque."},
        // A transponder's code reads digit by digit.
        {"QNH 1013, transponder 7700.", "QNH mille tredici, transponder sette sette zero zero."},
    };
    check(cases, "it");
}
