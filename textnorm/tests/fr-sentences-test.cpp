// Whole French texts through the C interface: numbers, decimal numbers and quantities,
// ordinals, fractions, dates, whitelist words, plain words and marks, and texts that give
// no reading.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

using textnorm_test::check;

TEST(FrenchSentences, Cardinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Il a pris 1/4 s'il fallait, à 1/250 s.",
         "Il a pris un quart s'il fallait, à un deux cent cinquantième de seconde."},
        {"0", "zéro"},
        {"J'ai 21 ans.", "J'ai vingt et un ans."},
        {"Il reste 71 places", "Il reste soixante et onze places"},
        {"Il reste 1 table et 21 chaises.", "Il reste une table et vingt et une chaises."},
        {"Il y a 21 chambres, 1 piscine et 1 fenêtre par famille.",
         "Il y a vingt et une chambres, une piscine et une fenêtre par famille."},
        {"Ajoutez 1 pomme, 1 tomate et 1 bouteille d'eau.", "Ajoutez une pomme, une tomate et une bouteille d'eau."},
        {"Elle a gagné 1 médaille en 31 courses.", "Elle a gagné une médaille en trente et une courses."},
        {"80 et 91", "quatre-vingts et quatre-vingt-onze"},
        {"Page 201", "Page deux cent un"},
        {"Les 1001 nuits", "Les mille et une nuits"},
        {"En 2001 déjà", "En deux mille un déjà"},
        {"Il a gagné 12 345 euros", "Il a gagné douze mille trois cent quarante-cinq euros"},
        {"1000001 votes", "un million et un votes"},
        {"2 500 000 000", "deux milliards cinq cents millions"},
        {"Il fait -42 degrés", "Il fait moins quarante-deux degrés"},
        {"Une dette de −1 500 euros", "Une dette de moins mille cinq cents euros"},
        // Groups written with full stops.
        {"Il y avait 10.000 personnes.", "Il y avait dix mille personnes."},
        {"Ça coûte 1.500 € par mois", "Ça coûte mille cinq cents euros par mois"},
        {"1.250.000 habitants", "un million deux cent cinquante mille habitants"},
        {"-2.500", "moins deux mille cinq cents"},
        {"3.500.000.000.000 €", "trois billions cinq cents milliards d'euros"},
        // Past the milliards: billions and billiards when grouped; thirteen bare digits stay a code.
        {"La dette atteint 2 000 000 000 000 €.", "La dette atteint deux billions d'euros."},
        {"1 250 000 000 000 000 et 12 345 678 901 234",
         "un billiard deux cent cinquante billions et douze billions trois cent quarante-cinq milliards six cent "
         "soixante-dix-huit millions neuf cent un mille deux cent trente-quatre"},
        {"Le code 3017620422003 et le 01 23 45 67 89.",
         "Le code trois zéro un sept six deux zéro quatre deux deux zéro zéro trois et le zéro un vingt-trois "
         "quarante-cinq soixante-sept quatre-vingt-neuf."},
        {"123456789012 habitants",
         "cent vingt-trois milliards quatre cent cinquante-six millions sept cent "
         "quatre-vingt-neuf mille douze habitants"},
        // Led by two zeros, a run of seven digits or more is a code too; a shorter one and a telephone number keep
        // their readings.
        {"Contrat 0012345678, agent 007, tél. 0612345678.",
         "Contrat zéro zéro un deux trois quatre cinq six sept huit, agent zéro zéro sept, téléphone zéro six douze "
         "trente-quatre cinquante-six soixante-dix-huit."},
        // Trillions and trilliards past the billiards.
        {"1 000 000 000 000 000 000 et 2 500 000 000 000 000 001 €",
         "un trillion et deux trillions cinq cents billiards et un euros"},
        {"602 200 000 000 000 000 000 000 atomes", "six cent deux trilliards deux cents trillions d'atomes"},
        // Before "mille" a round hundred or eighty keeps no s; before "millions" it does.
        {"300 000 habitants, 80 000 voix et 380 000 €",
         "trois cent mille habitants, quatre-vingt mille voix et trois "
         "cent quatre-vingt mille euros"},
        {"200 080 000 et 280 000 000", "deux cents millions quatre-vingt mille et deux cent quatre-vingts millions"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, RoundMillionsBeforeANounTakeDe) {
    const std::pair<const char *, const char *> cases[] = {
        {"soit 3 000 000 personnes", "soit trois millions de personnes"},
        {"2 000 000 habitants et 1 000 000 000 étoiles", "deux millions d'habitants et un milliard d'étoiles"},
        {"2 500 000 000 personnes et 3.000.000 visiteurs",
         "deux milliards cinq cents millions de personnes et trois millions de visiteurs"},
        // A "de" written or said by a unit stays single.
        {"3 000 000 de personnes, 2 000 000 d'habitants, 2 000 000 €",
         "trois millions de personnes, deux millions d'habitants, deux millions d'euros"},
        // None after other numbers, nor before a mark, a number, a name or a word that is no noun.
        {"3 000 001 personnes", "trois millions et une personnes"},
        {"3 000 000.", "trois millions."},
        {"3 000 000, 4 000 000 Français et 5 000 000 sont partis",
         "trois millions, quatre millions Français et cinq millions sont partis"},
        {"3 000 000 10", "trois millions dix"},
        {"Plus de 3 000 000 vivent ici", "Plus de trois millions vivent ici"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, DecimalsAndQuantities) {
    const std::pair<const char *, const char *> cases[] = {
        {"Pi vaut 3,14", "Pi vaut trois virgule quatorze"},
        {"3,141", "trois virgule cent quarante et un"},
        {"3,14159", "trois virgule quatorze quinze neuf"},
        {"3,05", "trois virgule zéro cinq"},
        // Three decimals that end in a zero read as hundreds, no pair and a zero.
        {"Poids : 1,250 kg ; tare 2,100 kg.",
         "Poids: un virgule deux cent cinquante kilogramme; tare deux virgule cent kilogrammes."},
        {"-1,5", "moins un virgule cinq"},
        {"Total : 1.234,56 €", "Total: mille deux cent trente-quatre euros cinquante-six"},
        // A sign written before the amount, as English writes it.
        {"Ça coûte €50, £3.50 ou € 1 500 par mois ; le symbole €.",
         "Ça coûte cinquante euros, trois livres cinquante ou mille cinq cents euros par mois; le symbole €."},
        {"Il y a 2,5 milliards de personnes", "Il y a deux virgule cinq milliards de personnes"},
        {"2 millions de votes", "deux millions de votes"},
        // A point before one or two digits: a frequency, a version.
        {"Écoutez 98.5 FM, version 2.10 ou 3.05",
         "Écoutez quatre-vingt-dix-huit point cinq FM, version deux point dix ou "
         "trois point zéro cinq"},
        {"1.500 habitants", "mille cinq cents habitants"},
        {"Code SH 8471.30, solde 1234.56.",
         "Code SH huit mille quatre cent soixante et onze point trente, solde mille deux cent trente-quatre point "
         "cinquante-six."},
        {"0.001 et 0.125", "zéro point zéro zéro un et zéro point cent vingt-cinq"},
        // Counts written short; 4K is a screen.
        {"10k abonnés, 1,2M de vues, 3M de likes et une télé 4K",
         "dix mille abonnés, un virgule deux million de vues, trois millions de likes et une télé quatre K"},
        // Millions written short take "de" before a noun the text gives without it, not before
        // another word.
        {"1,2M vues, 2M abonnés, 5k abonnés",
         "un virgule deux million de vues, deux millions d'abonnés, cinq mille abonnés"},
        {"1,2M en 2024, 3M sont venus",
         "un virgule deux million en deux mille vingt-quatre, trois millions sont venus"},
        // E-notation with a point reads as with a comma.
        {"3.2e5 et 6,02e23",
         "trois virgule deux fois dix puissance cinq et six virgule zéro deux fois dix puissance "
         "vingt-trois"},
        {"Une densité de 6.02E-3 g.", "Une densité de six virgule zéro deux fois dix puissance moins trois grammes."},
        {"Une concentration de 1.5E-3 mol par litre ; 3 mol, 1 mol.",
         "Une concentration d'un virgule cinq fois dix puissance moins trois moles par litre; trois moles, une mole."},
        // A count in thousands written short before what it counts.
        {"Il a 1.5K abonnés, 21K vues et 10K likes.",
         "Il a mille cinq cents abonnés, vingt et un mille vues et dix mille likes."},
        // A formula glued around its equals sign; a query's id=5 stays.
        {"La formule E=mc², puis y=x³ et id=5.", "La formule E égale m c au carré, puis y égale x au cube et id=5."},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, Ordinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"Le 1er arrivé", "Le premier arrivé"},
        {"la 1ère fois", "la première fois"},
        {"au 2ème étage", "au deuxième étage"},
        {"le 3° rang", "le troisième rang"},
        {"le 19e siècle", "le dix-neuvième siècle"},
        {"le 21e siècle", "le vingt et unième siècle"},
        {"la 200e place", "la deux centième place"},
        {"les 4es", "les quatrièmes"},
        {"Elle termine 1re et lui 2e.", "Elle termine première et lui deuxième."},
        {"les 1ers résultats et les 1res places", "les premiers résultats et les premières places"},
        {"le 1.000e visiteur et la 2.000e", "le millième visiteur et la deux millième"},
        {"le 99e et le 71e", "le quatre-vingt-dix-neuvième et le soixante et onzième"},
        // Superscript letters.
        {"Le 2ᵉ étage, le 1ᵉʳ mai, la 1ʳᵉ fois", "Le deuxième étage, le premier mai, la première fois"},
        // Roman numerals of I, V and X.
        {"Le XXIe siècle et le XIXe", "Le vingt et unième siècle et le dix-neuvième"},
        {"La Ve République, le XVIe arrondissement", "La cinquième République, le seizième arrondissement"},
        {"François Ier", "François premier"},
        {"le 1e et les 1es", "le premier et les premiers"},
        {"XIVème et IIIe", "quatorzième et troisième"},
        {"Ce soir, CIe et LIXe", "Ce soir, CIe et LIXe"},
        {"En 2nde, la 2nde fois et les 2ndes places", "En seconde, la seconde fois et les secondes places"},
        {"La 2de B et les 2des C.", "La seconde B et les secondes C."},
        // The places of a ranking from the first on; steps of a list and numbers ending sentences stay.
        {"1. Pogačar 2. Vingegaard", "premier Pogačar deuxième Vingegaard"},
        {"Classement : 1. Pogačar, 2. Vingegaard, 3. Evenepoel.",
         "Classement: premier Pogačar, deuxième Vingegaard, troisième Evenepoel."},
        {"1. Préchauffez le four. 2. Mélangez.", "un. Préchauffez le four. deux. Mélangez."},
        {"Il en a 1. Puis 2. Enfin 3. Non", "Il en a un. Puis deux. Enfin trois. Non"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, Fractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"1/2 litre", "un demi litre"},
        {"3/4", "trois quarts"},
        {"2/3 des voix", "deux tiers des voix"},
        {"5/10", "cinq dixièmes"},
        {"1/100", "un centième"},
        {"1 1/2 heure", "une heure et demie"},
        {"2 3/4", "deux et trois quarts"},
        {"-1/2", "moins un demi"},
        {"½ litre, ¾ du gâteau et ⅓ des voix", "un demi litre, trois quarts du gâteau et un tiers des voix"},
        {"1 ½ heure, 1½ heure et -½", "une heure et demie, une heure et demie et moins un demi"},
        // The noun stands between a whole number and its half.
        {"1 ½ tasse de lait, 2 1/2 verres d'eau et 1 ½",
         "une tasse et demie de lait, deux verres et demi d'eau et un et "
         "demi"},
        {"1 ½ heures", "une heure et demie"},
        {"1½ kg de farine, 1 ½ c. à soupe d'huile, 2½ min et 1½ %.",
         "un kilogramme et demi de farine, une cuillère à soupe et demie d'huile, deux minutes et demie et un et demi "
         "pour cent."},
        // A decimal mark is read out of its scale.
        {"Note : 4,5/5 et 8/10.", "Note: quatre virgule cinq sur cinq et huit dixièmes."},
        // A year and the next one: a season.
        {"la saison 2020/21 et l'exercice 2023/24",
         "la saison deux mille vingt vingt et un et l'exercice deux mille vingt-trois vingt-quatre"},
        {"2023/25", "deux mille vingt-trois vingt-cinquièmes"},
        // So is an act numbered within its year.
        {"le règlement (UE) 2016/679 et la directive 2019/2161, 1/679",
         "le règlement (UE) deux mille seize six cent soixante-dix-neuf et la directive deux mille dix-neuf deux mille "
         "cent soixante et un, un six cent soixante-dix-neuvième"},
        // So is round the clock.
        {"Ouvert 24/7, 3/7 des voix.", "Ouvert vingt-quatre sept, trois septièmes des voix."},
        // An ellipsis after a number keeps to it.
        {"Il y en a 10... ou 10… peut-être.", "Il y en a dix... ou dix… peut-être."},
        // A map scale: one over grouped thousands, or after a colon.
        {"Carte au 1:25 000, au 1/50.000 ou au 1:100000.",
         "Carte au un vingt-cinq millième, au un cinquante millième ou au un cent millième."},
        {"1/2 000 000 et 1:1", "un deux millionième et un à un"},
        // More than one half; a full mark.
        {"5/2 et 3/2", "cinq demis et trois demis"},
        // After "les" one digit over one digit is a fraction; a date keeps its two-digit month or
        // its year, and after "le" it is a date.
        {"les 3/4 des Français, Les 2/3 du budget", "les trois quarts des Français, Les deux tiers du budget"},
        {"les 12/05 et 13/05, les 3/4/2024, le 3/4",
         "les douze mai et treize mai, les trois avril deux mille vingt-quatre, le trois avril"},
        // Odds after their name.
        {"Cote 5/2, cotes 10/1", "Cote cinq contre deux, cotes dix contre un"},
        // A blood pressure after its name; a fraction after another word.
        {"Tension : 120/80, tension artérielle 12/8, soit 3/4 des cas",
         "Tension: cent vingt sur quatre-vingts, tension artérielle douze sur huit, soit trois quarts des cas"},
        {"10/10, 5/5", "dix sur dix, cinq sur cinq"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, Dates) {
    const std::pair<const char *, const char *> cases[] = {
        {"Il est né le 5 mars 1999 à Paris.", "Il est né le cinq mars mille neuf cent quatre-vingt-dix-neuf à Paris."},
        // A day and a month closed by points after a weekday or a deadline; an engine's size stays a number.
        {"Jeudi 9.1. à 14h30, réponse avant le 1.6., le 1.6 HDi.",
         "Jeudi neuf janvier à quatorze heures trente, réponse avant le premier juin, le un point six HDi."},
        {"Le 12/03/2021 fut un vendredi", "Le douze mars deux mille vingt et un fut un vendredi"},
        {"du 1-3 mars", "du premier au trois mars"},
        {"Congrès 14-16 mai 2024.", "Congrès quatorze au seize mai deux mille vingt-quatre."},
        {"les 3-4 juin 2024", "les trois quatre juin deux mille vingt-quatre"},
        // "mai " takes the space after it; the year is a number of its own.
        {"le 12 mai 2020", "le douze mai deux mille vingt"},
        {"les années 30s", "les années thirties"},
        {"le 12/10", "le douze octobre"},
        // After a weekday a day and a month, no fraction.
        {"samedi 14/6 et sam. 21/6", "samedi quatorze juin et samedi vingt et un juin"},
        // A weekday written short with a capital before a date; a name before a sentence's end stays.
        {"Sam. 14.06.2025 et Ven. 13/06 ; j'ai vu Sam. Il part.",
         "samedi quatorze juin deux mille vingt-cinq et vendredi treize juin; j'ai vu Sam. Il part."},
        // The first of the month is "premier".
        {"le 1 janvier", "le premier janvier"},
        {"Rendez-vous le 01/05/2027 à midi", "Rendez-vous le premier mai deux mille vingt-sept à midi"},
        {"le 1/3 et le 11/3", "le premier mars et le onze mars"},
        {"le 21 mars", "le vingt et un mars"},
        {"l'article 49.3 de la Constitution", "l'article quarante-neuf trois de la Constitution"},
        {"L'Article 49.3, l'art. 12.1. Le 49.3",
         "L'Article quarante-neuf trois, l'article douze un. Le quarante-neuf point trois"},
        // A dotted day and month without a year have two digits each.
        {"le 14.07 et le 14.07.2026", "le quatorze juillet et le quatorze juillet deux mille vingt-six"},
        {"Python 3.12 pèse 1.5 Go", "Python trois point douze pèse un point cinq gigaoctets"},
        // Year first.
        {"Le 2026-12-29 et le 1999-01-05.",
         "Le vingt-neuf décembre deux mille vingt-six et le cinq janvier mille neuf "
         "cent quatre-vingt-dix-neuf."},
        {"2026-13-29", "deux mille vingt-six - treize - vingt-neuf"},
        // A month and a year, as on a label.
        {"À consommer avant 12/2027, DLUO 03.2027.",
         "À consommer avant décembre deux mille vingt-sept, DLUO mars deux "
         "mille vingt-sept."},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, DayAndAbbreviatedMonth) {
    const std::pair<const char *, const char *> cases[] = {
        {"Le 3 janv., il faisait froid", "Le trois janvier, il faisait froid"},
        {"Le 3 janv. 2024, il neigeait", "Le trois janvier deux mille vingt-quatre, il neigeait"},
        // A range of dates takes the second's year and reads "au" at its dash.
        {"Période : 01.01.–31.03.2024, du 01/01 au 31/03/2024.",
         "Période: premier janvier deux mille vingt-quatre au trente et un mars deux mille vingt-quatre, du premier "
         "janvier deux mille vingt-quatre au trente et un mars deux mille vingt-quatre."},
        {"Période 1.1. – 31.3.2024 ; version 1.2 . – 3.",
         "Période premier janvier deux mille vingt-quatre au trente et un mars deux mille vingt-quatre; version un "
         "point deux. – trois."},
        // Two days and months closed by points, with no year, read their months too.
        {"Du 24.12.–06.01. fermé.", "Du vingt-quatre décembre au six janvier fermé."},
        {"Fermé du 24.12. au 1.1.", "Fermé du vingt-quatre décembre au premier janvier."},
        // A day and a month parted by a point after "du" or "au" read as a date; a version stays.
        {"Valable du 01.02 au 28.02, puis du 12.10 au 15.10 ; au 3.10 près.",
         "Valable du premier février au vingt-huit février, puis du douze octobre au quinze octobre; au trois point "
         "dix "
         "près."},
        {"Soldes 1.5.-3.5. Venez !", "Soldes premier mai au trois mai. Venez!"},
        {"le 1 févr. et le 12 fevr. 2020", "le premier février et le douze février deux mille vingt"},
        {"le 5 avr., le 6 juil. et le 30 sept.", "le cinq avril, le six juillet et le trente septembre."},
        {"le 2 oct., le 11 nov., le 25 déc. et le 31 dec.",
         "le deux octobre, le onze novembre, le vingt-cinq décembre et le trente et un décembre."},
        {"les 3-5 janv.", "les trois cinq janvier."},
        // The point that also ends the sentence stays a full stop.
        {"Rendez-vous le 3 janv. Il fera froid.", "Rendez-vous le trois janvier. Il fera froid."},
        // No day before, or no day 32: the abbreviation stays as written.
        {"sept. 2024 et le 32 janv.", "sept. deux mille vingt-quatre et le trente-deux janv."},
    };
    check(cases, "fr");
}

// Clock times and durations with "h" or a colon; hours and minutes are feminine.
TEST(FrenchSentences, Times) {
    const std::pair<const char *, const char *> cases[] = {
        {"Rendez-vous à 14h30 ou à 8h.", "Rendez-vous à quatorze heures trente ou à huit heures."},
        // A clock with a point after another in a list; no hour past 23 nor minute past 59.
        {"Séances à 14h00, 16.30, 19.15 et 21.45 ; à 19:30 et 25.15 ou 20.75.",
         "Séances à quatorze heures, seize heures trente, dix-neuf heures quinze et vingt et une heures quarante-cinq; "
         "à dix-neuf heures trente et vingt-cinq point quinze ou vingt point soixante-quinze."},
        {"Le film dure 1h30, départ à 21h01.", "Le film dure une heure trente, départ à vingt et une heures une."},
        {"à 00h30, à 12h00 et à 09:05", "à zéro heure trente, à douze heures et à neuf heures cinq"},
        // One digit before the colon too.
        {"de 9:00 à 17:30, puis 1:10", "de neuf heures à dix-sept heures trente, puis une heure dix"},
        // The units apart.
        {"Il a couru 2 h 15 min, puis 1 h 1 min.", "Il a couru deux heures quinze minutes, puis une heure une minute."},
        {"Il a couru 2 h 01 min, puis 1 h 05.", "Il a couru deux heures une minute, puis une heure cinq."},
        // Seconds after the minutes, a zero before them not said, none at zero.
        {"Il a couru le semi en 1:02:03.4.",
         "Il a couru le semi en une heure deux minutes trois virgule quatre secondes."},
        // After a clock's word it is a clock time, its seconds after "et".
        {"Arrivé à 9:15:30,5, reparti vers 19:05:03.25.",
         "Arrivé à neuf heures quinze minutes et trente virgule cinq secondes, reparti vers dix-neuf heures cinq "
         "minutes et trois virgule vingt-cinq secondes."},
        {"Le record est de 2 h 01 min 09 s, puis 2 h 01 min 00 s et 3 min 1 s.",
         "Le record est de deux heures une minute neuf secondes, puis deux heures une minute et trois minutes une "
         "seconde."},
        {"Cuire 45 min, attendre 2 h, ouvrir à 10 h 30",
         "Cuire quarante-cinq minutes, attendre deux heures, ouvrir à dix "
         "heures trente"},
        // An "h" after a clock time with a colon is read once.
        {"Il a couru en 1:30 h, ouvert de 9:00 h à 17:30 h.",
         "Il a couru en une heure trente, ouvert de neuf heures à "
         "dix-sept heures trente."},
        // Hours, minutes and seconds, the parts at zero left out.
        {"Il a fini en 1:23:45, le record en 2:01:09.",
         "Il a fini en une heure vingt-trois minutes et quarante-cinq "
         "secondes, le record en deux heures une minute et neuf "
         "secondes."},
        {"à 14:00:30", "à quatorze heures et trente secondes"},
        // Minutes and seconds with marks; seconds below twelve without a leading zero may be inches.
        {"Allure de 3'45\" au kilomètre, 4′05″ et 1'30\".",
         "Allure de trois minutes quarante-cinq secondes au "
         "kilomètre, quatre minutes cinq secondes et une minute "
         "trente secondes."},
        // Half an hour written with a sign.
        {"Laissez reposer ½ h, puis ½ litre.", "Laissez reposer une demi-heure, puis un demi litre."},
        // The minute of a match after "la".
        {"But à la 1', à la 21′ et à la 90'.",
         "But à la première minute, à la vingt et unième minute et à la "
         "quatre-vingt-dixième minute."},
        {"La 45' de jeu", "La quarante-cinquième minute de jeu"},
        // Added time written with a minute's mark reads its two numbers without the mark.
        {"Temps additionnel 45+2', but à la 90+3'.",
         "Temps additionnel quarante-cinq plus deux, but à la quatre-vingt-dix plus trois."},
        // Its added time after the ordinal; a number with its power stays one.
        {"Il a marqué à la 90e+3, puis à la 45e+1.",
         "Il a marqué à la quatre-vingt-dixième plus trois, puis à la quarante-cinquième plus un."},
        {"La 90e+4 et la valeur 2e+3.",
         "La quatre-vingt-dixième plus quatre et la valeur deux fois dix puissance trois."},
        // Minutes apart from a glued "h".
        {"Durée : 2h 15m, ou 1h 05min.", "Durée: deux heures quinze minutes, ou une heure cinq minutes."},
        {"vers 14h", "vers quatorze heures"},
        // No hour, a verse or a longer word.
        {"à 25h, Jean 3:16 et 14h30min", "à 25h, Jean chapitre trois, verset seize et 14h30min"},
        // An hour with "h" apart ends the text.
        {"Dîner à 19 h", "Dîner à dix-neuf heures"},
        // Midnight at the end of a day, and a whole day.
        {"Ouvert de 18:00 à 24:00, livré en 24h.",
         "Ouvert de dix-huit heures à vingt-quatre heures, livré en "
         "vingt-quatre heures."},
        // A race time past the hours of a day or with hundredths of a second.
        {"Un 10 km en 45:30, un 100 m en 1:23,45, un 400 m en 0:58,3 et 1:01,01.",
         "Un dix kilomètres en quarante-cinq minutes trente secondes, un cent mètres en une minute vingt-trois "
         "secondes et quarante-cinq centièmes, un quatre cents mètres en cinquante-huit secondes et trois dixièmes et "
         "une minute une seconde et un centième."},
        // A pace per kilometre.
        {"Allure 5:30 min/km, puis 4:01/km.",
         "Allure cinq minutes trente secondes au kilomètre, puis quatre minutes une seconde au kilomètre."},
        {"Allure 5:32 /km, temps 1:45.3 et 0:58.25, v1:45.3.",
         "Allure cinq minutes trente-deux secondes au kilomètre, temps une minute quarante-cinq secondes et trois "
         "dixièmes et cinquante-huit secondes et vingt-cinq centièmes, v1:45.3."},
        // The x of a receipt after a quantity with its unit.
        {"3 kg x 2,49 €/kg", "trois kilogrammes fois deux euros quarante-neuf le kilo"},
        // An offset from universal time and its sign.
        {"Paris est à UTC+2, New York à UTC−5 et Londres à GMT+1.",
         "Paris est à UTC plus deux, New York à UTC moins "
         "cinq et Londres à GMT plus un."},
        // A zero before the hours is not said (the hours were lost).
        {"Le vol part à 9 h UTC+02.", "Le vol part à neuf heures UTC plus deux."},
        // A slash between two spans of the day's hours reads puis.
        {"Horaires : 8h-12h / 14h-18h, 08h30-12h30 / 13h30-17h.",
         "Horaires: huit heures à douze heures puis quatorze heures à dix-huit heures, huit heures trente à douze "
         "heures trente puis treize heures trente à dix-sept heures."},
    };
    check(cases, "fr");
}

// A dash between two numbers joins a range, read "à" ("et" after "entre"): no month, no
// minus sign.
TEST(FrenchSentences, Ranges) {
    const std::pair<const char *, const char *> cases[] = {
        {"pages 12-15", "pages douze à quinze"},
        {"des enfants de 10-20 ans", "des enfants de dix à vingt ans"},
        {"de -5 à -10", "de moins cinq à moins dix"},
        {"La guerre de 1939–1945, une baisse de 5–10 %",
         "La guerre de mille neuf cent trente-neuf à mille neuf cent "
         "quarante-cinq, une baisse de cinq à dix pour cent"},
        {"entre 15-20 °C", "entre quinze et vingt degrés Celsius"},
        {"Pentes de 30°–35°.", "Pentes de trente à trente-cinq degrés."},
        {"Tube en acier 316L.", "Tube en acier trois cent seize elle."},
        // A dash with a blank on each side.
        {"de 5 – 10 km, entre 5 – 10 ans, 1939 – 1945",
         "de cinq à dix kilomètres, entre cinq et dix ans, mille neuf "
         "cent trente-neuf à mille neuf cent quarante-cinq"},
        {"entre -5 – 10 °C, le score 102 – 98",
         "entre moins cinq et dix degrés Celsius, le score cent deux à "
         "quatre-vingt-dix-huit"},
        // Decimals read "à", chains keep their dash.
        {"1,5-2,5 et 10-20-30", "un virgule cinq à deux virgule cinq et dix - vingt - trente"},
        // Scores and article numbers are no day and month.
        {"Le PSG a battu Lyon 2-1 samedi.", "Le PSG a battu Lyon deux à un samedi."},
        // A basketball score after its word; a code or a chain stays.
        {"Score 102-98, puis 98-102 ; score 1020-98, score 102-98-7.",
         "Score cent deux à quatre-vingt-dix-huit, puis quatre-vingt-dix-huit à cent deux; score mille vingt - "
         "quatre-vingt-dix-huit, score cent deux - quatre-vingt-dix-huit - sept."},
        {"Il a gagné 6-4, 6-3.", "Il a gagné six à quatre, six à trois."},
        // A colon between two digits is a score, but after a book of the Bible a verse.
        {"Score final : 3:1, Genèse 1:1", "Score final: trois à un, Genèse chapitre un, verset un"},
        {"l'article L. 121-1 du code", "l'article L. cent vingt et un tiret un du code"},
        {"le 12-03-2021", "le douze mars deux mille vingt et un"},
        // A dash between clock times; times with a point only in a span that runs later.
        {"Horaires : 8.30–16.30, lun.–ven. 9h-18h, sam. entre 10h-12h30.",
         "Horaires: huit heures trente à seize heures trente, lundi au vendredi neuf heures à dix-huit heures, samedi "
         "entre dix heures et douze heures trente."},
        {"Ouvert lun.-sam. 22h-6h", "Ouvert lundi au samedi vingt-deux heures à six heures"},
        {"Python 3.10-3.12, 1.5-2.5 Go et 16.30",
         "Python trois point dix - trois point douze, un point cinq - deux point cinq gigaoctets et seize point "
         "trente"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, WhitelistWordsAndMarks) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mᵐᵉ Dupont et Dʳᵉ Martin", "Madame Dupont et Docteure Martin"},
        {"en 52 av. J.-C.", "en cinquante-deux avant Jésus-Christ."},
        {"le hon. député", "l’honorable député"},
        {"50%", "cinquante pour cent"},
        // Units written with a symbol.
        {"Il fait −7 °C et 20 °F", "Il fait moins sept degrés Celsius et vingt degrés Fahrenheit"},
        {"un angle de 90° et il fait 20°", "un angle de quatre-vingt-dix degrés et il fait vingt degrés"},
        // A coordinate: its degrees, minutes and seconds, and its side.
        {"Paris, 48°51′24″N 2°21′E, et 45°01′S.",
         "Paris, quarante-huit degrés cinquante et une minutes vingt-quatre "
         "secondes nord deux degrés vingt et une minutes est, et quarante-cinq "
         "degrés une minute sud."},
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec moins cinq degrés vingt-trois minutes vingt-huit secondes, plus quarante et un degrés seize minutes."},
        {"Chamonix, 45,92° N, 6,87° E ; Brest 4°29′O.",
         "Chamonix, quarante-cinq virgule quatre-vingt-douze degrés nord, six virgule quatre-vingt-sept degrés est; "
         "Brest quatre degrés vingt-neuf minutes ouest."},
        // A side after a blank; a word after the minutes stays a word.
        {"Position 45°30′ N 12°15′ E, cap 45°30′ Nord.",
         "Position quarante-cinq degrés trente minutes nord douze degrés quinze minutes est, cap quarante-cinq degrés "
         "trente minutes Nord."},
        // Decimal degrees with a point, as from a map.
        {"Coordonnées 47.4211° N, 10.9849° E.",
         "Coordonnées quarante-sept virgule quarante-deux onze degrés nord, dix virgule quatre-vingt-dix-huit "
         "quarante-neuf degrés est."},
        {"25 m², 3 m³ et 5 µm", "vingt-cinq mètres carrés, trois mètres cubes et cinq micromètres"},
        {"2,5 mm² de section, 1 mm³ et 3 dm³",
         "deux virgule cinq millimètres carrés de section, un millimètre cube et trois décimètres cubes"},
        {"130 km/h et 9,81 m/s²",
         "cent trente kilomètres heure et neuf virgule quatre-vingt-un mètres par seconde "
         "carrée"},
        {"0,1 mol/l et 3‰ de sel", "zéro virgule un mole par litre et trois pour mille de sel"},
        {"π ≈ 3,14 et 2π", "pi environ trois virgule quatorze et deux pi"},
        // Roots, a diameter, a times sign after a code and a limit on a label.
        {"√16 = 4 et ∛27", "racine carrée de seize égale quatre et racine cubique de vingt-sept"},
        {"Vis M6 × 20, Ø 8 mm, charge max. 120 kg",
         "Vis M six fois vingt, diamètre huit millimètres, charge maximum cent "
         "vingt kilogrammes"},
        // A lower limit before its number; after a number "min." stays minutes.
        {"Min. -3 °C, max. 8 °C ; commande min. 20 €, pause de 10 min.",
         "Minimum moins trois degrés Celsius, maximum huit degrés Celsius; commande minimum vingt euros, pause de dix "
         "minutes."},
        // Sides by sides, a count of an amount times it.
        {"30 × 20 cm et 12 × 250 €", "trente par vingt centimètres et douze fois deux cent cinquante euros"},
        // An x glued to a number counts times.
        {"C'est 2x plus rapide, 1x par an, 21x en tout, 1,5x plus.",
         "C'est deux fois plus rapide, une fois par an, vingt et une fois en tout, un virgule cinq fois plus."},
        {"2x 500 mg, 2x3 m, un 4x4 et 0x1F",
         "deux fois cinq cents milligrammes, deux par trois mètres, un quatre par quatre et zéro x un F"},
        // Sums of factorials, of amounts and of numbers below zero.
        {"5! = 120 et 3! + 4! = 30",
         "cinq factorielle égale cent vingt et trois factorielle plus quatre factorielle égale trente"},
        {"100 € + 19 € = 119 €, −5 + 3 = −2",
         "cent euros plus dix-neuf euros égale cent dix-neuf euros, moins cinq plus trois égale moins deux"},
        // A division or a minus sign between numbers; between letters it stays.
        {"10 ÷ 2, 10÷2, 5 − 3 et a ÷ b", "dix divisé par deux, dix divisé par deux, cinq moins trois et a ÷ b"},
        {"x² + 3x − 4 = 0", "x au carré plus trois x moins quatre égale zéro"},
        // An en dash before an equals sign subtracts; without one it joins a range.
        {"10 – 3 = 7, 2,5 – 1,5 = 1 et 5 – 10 km",
         "dix moins trois égale sept, deux virgule cinq moins un virgule cinq égale un et cinq à dix kilomètres"},
        {"On sait que 3 + 5 – 2 = 6.", "On sait que trois plus cinq moins deux égale six."},
        // Below two the unit is singular.
        {"1 °C, 0,5 m², 1,5 Go, 11 m² et 1 000 m²",
         "un degré Celsius, zéro virgule cinq mètre carré, un virgule cinq "
         "gigaoctet, onze mètres carrés et mille mètres carrés"},
        {"2,5 Go, 500 Mo et 3,5 GHz",
         "deux virgule cinq gigaoctets, cinq cents mégaoctets et trois virgule cinq gigahertz"},
        // Signs of comparison and approximation.
        {"~5 degrés, ≈ 3, ±0,5 et +5 °C",
         "environ cinq degrés, environ trois, plus ou moins zéro virgule cinq et plus cinq "
         "degrés Celsius"},
        {"< 10 personnes, > 20 ans, ≥ 18 ans, a ≤ b",
         "inférieur à dix personnes, supérieur à vingt ans, supérieur ou égal "
         "à dix-huit ans, a inférieur ou égal à b"},
        // A chapter and its verses after a book, with a comma or a colon; a short book said whole.
        {"Lisez Jean 3,16, Jn 3:16 et Mt 5,3-12.",
         "Lisez Jean chapitre trois, verset seize, Jean chapitre trois, "
         "verset seize et Matthieu chapitre cinq, versets trois à douze."},
        {"Repas à 25 € p.p. ou 30 € par pers.", "Repas à vingt-cinq euros par personne ou trente euros par personne."},
        // "s." after a century, "v." before a year; a general and a bishop.
        {"Au XIXe s., v. 1850, env. 200 hommes du gén. Hugo et de Mgr Dupanloup, v. la page 3",
         "Au dix-neuvième siècle, vers mille huit cent cinquante, environ deux cents hommes du général Hugo et de "
         "Monseigneur Dupanloup, v. la page trois"},
        // A frequency, and a sharp written with its own sign.
        // Heights, speeds and distances of the air and the sea.
        {"Une densité de 240 hab./km².", "Une densité de deux cent quarante habitants au kilomètre carré."},
        {"Si x ≠ 0, a ≠ b.", "Si x différent de zéro, a différent de b."},
        {"Il reste 1 mi, puis 26,2 mi.", "Il reste un mille, puis vingt-six virgule deux milles."},
        {"À 35 000 ft et 250 kt, 1 ft, 12 NM",
         "À trente-cinq mille pieds et deux cent cinquante nœuds, un pied, douze "
         "milles nautiques"},
        {"Le la à 440 Hz, en ut# ou fa♯ mineur", "Le la à quatre cent quarante hertz, en ut dièse ou fa dièse mineur"},
        // A telephone number in pairs apart by blanks, points or dashes, or all together.
        {"Appelez le 01 23 45 67 89, le 06.12.34.56.78 ou le 0612345678.",
         "Appelez le zéro un vingt-trois quarante-cinq soixante-sept quatre-vingt-neuf, le zéro six douze "
         "trente-quatre "
         "cinquante-six soixante-dix-huit ou le zéro six douze trente-quatre cinquante-six soixante-dix-huit."},
        {"Le 04-05-06-07-08 et le 1234567890",
         "Le zéro quatre zéro cinq zéro six zéro sept zéro huit et le un milliard deux cent trente-quatre millions "
         "cinq "
         "cent soixante-sept mille huit cent quatre-vingt-dix"},
        {"bonjour le monde", "bonjour le monde"},
        {"« Bonjour », dit-elle.", "« Bonjour », dit-elle."},
        // A number read inside brackets or quotes keeps their spacing.
        {"Il avait (12 ans), le score (2-1), « 25 » et \"7\".",
         "Il avait (douze ans), le score (deux à un), « vingt-cinq » et \"sept\"."},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, TitlesReferencesAndRegnalNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Mme Dupont", "Madame Dupont"},
        {"M. Durand, MM. les députés et le Dr Martin", "monsieur Durand, messieurs les députés et le Docteur Martin"},
        {"J. M. Dupont", "J. M. Dupont"},
        {"Voir p. 23, chap. 3, vol. 2, fig. 4.", "Voir page vingt-trois, chapitre trois, volume deux, figure quatre."},
        {"Un livre de 250 p. et une note de 2 p., voir p. 3.",
         "Un livre de deux cent cinquante pages et une note de deux pages, voir page trois."},
        // Pages of a range, and a kilometre marker before its number.
        {"Voir p. 45-47, p. 12 ; au km 12, 5 km plus loin.",
         "Voir pages quarante-cinq à quarante-sept, page douze; au kilomètre douze, cinq kilomètres plus loin."},
        {"Selon l'art. 12, le § 5 et la loi n° 7", "Selon l'article douze, le paragraphe cinq et la loi numéro sept"},
        {"CAS 7647-14-5 et n° CAS 64-17-5.",
         "CAS sept six quatre sept, un quatre, cinq et numéro CAS six quatre, un sept, cinq."},
        {"Session S3-02 en salle B12-105.", "Session S trois zéro deux en salle B douze cent cinq."},
        {"Puissance 1800 W, 230 V~ 50 Hz ; 220-240V~.",
         "Puissance mille huit cents watts, deux cent trente volts cinquante hertz; deux cent vingt à deux cent "
         "quarante volts."},
        {"Entrée 230 V ~ 50 Hz, 1800 W.", "Entrée deux cent trente volts cinquante hertz, mille huit cents watts."},
        {"Pièce de 4 m x 3 m et dalles de 60 cm × 60 cm.",
         "Pièce de quatre mètres sur trois mètres et dalles de soixante centimètres sur soixante centimètres."},
        {"Moyenne 3,7/4,0 en salle B2.14.",
         "Moyenne trois virgule sept sur quatre virgule zéro en salle B deux point quatorze."},
        {"Vent de N-O, au N-E de Nice et au S-O de Lyon.",
         "Vent de nord-ouest, au nord-est de Nice et au sud-ouest de Lyon."},
        {"Erreur 0x80070005 ou 0xFF.", "Erreur zéro x huit zéro zéro sept zéro zéro zéro cinq ou zéro x F F."},
        {"Revue X, vol. 3, no 2 ; no comment, casino 5.",
         "Revue X, volume trois, numéro deux; no comment, casino cinq."},
        {"Dilution au 1/10e puis au 1/100ème.", "Dilution au un dixième puis au un centième."},
        {"Pommes, poires, etc.", "Pommes, poires, et cetera."},
        {"La COVID-19 a frappé.", "La COVID dix-neuf a frappé."},
        {"La vitamine B12, le MP3 et la route A-4", "La vitamine B douze, le MP trois et la route A quatre"},
        {"Prenez l'A7 puis l’E45.", "Prenez l'A sept puis l’E quarante-cinq."},
        // A capital after a number: a seat, a network, a screen; an amount keeps its K, a count
        // in thousands before what it counts is read whole.
        {"Siège 14C, la 5G et une télé 4K", "Siège quatorze C, la cinq G et une télé quatre K"},
        {"Session 3A en salle 2B ; chargeur de 3A.", "Session trois A en salle deux B; chargeur de trois ampères."},
        {"Un écran 8K. 300K vues, 4K€", "Un écran huit K. trois cent mille vues, 4K€"},
        {"En 1080p ou 720p", "En mille quatre-vingts p ou sept cent vingt p"},
        // Music, games and opening hours.
        {"Sonate en do# mineur, op. 27, en si♭ majeur.",
         "Sonate en do dièse mineur, opus vingt-sept, en si bémol majeur."},
        {"C'est le #1, bonus x2, et #voyage2024.",
         "C'est le numéro un, bonus fois deux, et hashtag voyage deux mille vingt-quatre."},
        {"Commande #123456 expédiée, couleur #336699.",
         "Commande numéro cent vingt-trois mille quatre cent cinquante-six expédiée, couleur #336699."},
        {"1920 × 1080 @ 144 Hz, 16 Go @ 3200 MHz @ 1,35 V",
         "mille neuf cent vingt par mille quatre-vingts à cent quarante-quatre hertz, seize gigaoctets à trois mille "
         "deux cents mégahertz @ un virgule trente-cinq volt"},
        {"Le № 7 et le №12", "Le numéro sept et le numéro douze"},
        {"Je suis lvl 5.", "Je suis niveau cinq."},
        {"Lancez 2d6 et 1d20+3 ; pas en 3d ni 2d7.", "Lancez deux dé six et un dé vingt plus trois; pas en 3d ni 2d7."},
        {"Il a 1,2k abonnés et 12,5K vues ; une résistance de 4,7k Ω.",
         "Il a mille deux cents abonnés et douze mille cinq cents vues; une résistance de 4,7k Ω."},
        {"Ouvert du lun. au ven., fermé sam. et dim.", "Ouvert du lundi au vendredi, fermé samedi et dimanche."},
        {"Un match en 1v1, ouvert 24h/24 et 7j/7.",
         "Un match en un contre un, ouvert vingt-quatre heures sur vingt-quatre "
         "et sept jours sur sept."},
        // A rating in stars, the empty ones giving its scale.
        {"Note : ★★★★☆, ★☆☆☆☆ ou ★★★", "Note: quatre étoiles sur cinq, une étoile sur cinq ou trois étoiles"},
        {"Noté 4,7⭐ et 5 ⭐️ sur Google.", "Noté quatre virgule sept étoiles et cinq étoiles sur Google."},
        {"Le Loto 6/49 ou EuroJackpot 5/50, pas 6/49.",
         "Le Loto six sur quarante-neuf ou EuroJackpot cinq sur cinquante, pas six quarante-neuvièmes."},
        // A season and an episode.
        {"Regardez S01E05 et S10E100, pas XS01E05.",
         "Regardez saison un, épisode cinq et saison dix, épisode cent, pas "
         "XS01E05."},
        // A Roman numeral after a name or a word is a cardinal; a lone X is the letter.
        {"Louis XIV et Élisabeth II", "Louis quatorze et Élisabeth deux"},
        // Any numeral after a volume or a chapter written short.
        {"Le vol. I, le Vol. III et le chap. IV", "Le volume un, le Volume trois et le chapitre quatre"},
        {"Acte II, scène 3.", "Acte deux, scène trois."},
        {"Malcolm X", "Malcolm X"},
        // A lone V after a name or a title; the letter after an article.
        {"Henri V, Rocky V et GTA V, mais le V de la victoire",
         "Henri cinq, Rocky cinq et GTA cinq, mais le V de la "
         "victoire"},
        // Opening days, a range of two weekdays.
        {"Ouvert lun-ven, Lun–Sam et mardi-jeudi, pas lun-ven9",
         "Ouvert lundi au vendredi, lundi au samedi et mardi au "
         "jeudi, pas lun-ven9"},
        // A tyre size is no fraction.
        {"Pneus 205/55 R16, 225/45 R17.",
         "Pneus deux cent cinq barre cinquante-cinq erre seize, deux cent vingt-cinq barre quarante-cinq erre "
         "dix-sept."},
        // A tyre's load index and its speed letter, no volts; a current after it keeps its unit.
        {"Pneus 205/55 R16 91V, 225/45 R17 94W et un fusible de 16A.",
         "Pneus deux cent cinq barre cinquante-cinq erre seize quatre-vingt-onze vé, deux cent vingt-cinq barre "
         "quarante-cinq erre dix-sept quatre-vingt-quatorze double vé et un fusible de seize ampères."},
        // Codes read as codes; legal references and fractions of an inch.
        {"Code ISIN FR0000120271.", "Code ISIN effe erre zéro zéro zéro zéro un deux zéro deux sept un."},
        {"Processeur i7-13700K.", "Processeur i sept treize mille sept cents ka."},
        {"Béton C20/25.", "Béton cé vingt barre vingt-cinq."},
        {"Immatriculation AB-123-CD.", "Immatriculation a bé, cent vingt-trois, cé dé."},
        {"Voir les art. 1240 et s. du C. civ.",
         "Voir les articles mille deux cent quarante et suivants du Code civil."},
        {"Tube de 1/2″ et raccord 3/4 pouces.", "Tube d'un demi pouce et raccord trois quarts de pouce."},
        {"Mettez à jour vers la version v2.14.1.", "Mettez à jour vers la version deux point quatorze point un."},
        // A parcel's code after its number sign is spelled; a plain number stays one.
        {"Le colis n° 6A12345678901 est en cours de livraison.",
         "Le colis numéro six a un deux trois quatre cinq six sept huit neuf zéro un est en cours de livraison."},
        {"Commande n° 45678 expédiée.", "Commande numéro quarante-cinq mille six cent soixante-dix-huit expédiée."},
        // A quarter written with its letter before its year.
        {"Résultats du T3 2026.", "Résultats du troisième trimestre deux mille vingt-six."},
        // A platform's sections, letters named.
        {"Le TGV s'arrête voie 3, repères A–C.", "Le TGV s'arrête voie trois, repères a à cé."},
        // A mark out of twenty and a blood pressure read "sur".
        {"Il a eu 15/20 en maths.", "Il a eu quinze sur vingt en maths."},
        {"J'ai eu une note de 87/100, noté 4/5.",
         "J'ai eu une note de quatre-vingt-sept sur cent, noté quatre sur cinq."},
        {"Tour 52/57 du Grand Prix.", "Tour cinquante-deux sur cinquante-sept du Grand Prix."},
        {"Tour le plus rapide 1:32.456.",
         "Tour le plus rapide une minute trente-deux virgule quatre cent cinquante-six secondes."},
        // So does a score before its points; a share of them stays a fraction.
        {"Il a 85/100 points, 7/10 points et les 3/4 des points",
         "Il a quatre-vingt-cinq sur cent points, sept sur dix points et les trois quarts des points"},
        {"x tend vers ∞", "x tend vers infini"},
        // Chemical formulas and ions; codes keep their reading.
        {"2 H₂ + O₂ → 2 H₂O, H2SO4 et C6H12O6",
         "deux H deux plus O deux donne deux H deux O, H deux S O quatre et C six H "
         "douze O six"},
        // A count that ends a formula keeps apart from a number after it; x₂ is no formula.
        // Carbon dioxide equivalent; no other word after the formula.
        {"Bilan 3,5 t CO₂e et 2 kg CO2-eq ; CO₂ex.",
         "Bilan trois virgule cinq tonnes C O deux équivalent et deux kilogrammes C O deux équivalent; CO₂ex."},
        // A count and more before a span of time; before another noun the plus stays.
        {"Il faut 3+ ans d'expérience, 6+ mois ou 2+ semaines ; 3+ livres.",
         "Il faut plus de trois ans d'expérience, plus de six mois ou plus de deux semaines; trois plus livres."},
        {"CO₂ 125 g/km, H₂SO₄ 98 % et x₂ 3",
         "C O deux, cent vingt-cinq grammes par kilomètre, H deux S O quatre, quatre-vingt-dix-huit pour cent et x₂ "
         "trois"},
        {"Fe³⁺, Cl⁻ et SO₄²⁻, MP3 et S01E05",
         "Fe trois plus, Cl moins et S O quatre deux moins, MP trois et saison "
         "un, épisode cinq"},
        {"Ventes B2B et P2P", "Ventes B2B et P2P"},
        // An absolute value; bars around a word stay.
        {"|x| < 3, |-5| et a|b|c", "valeur absolue de x inférieur à trois, valeur absolue de moins cinq et a|b|c"},
        // A quarter of a year, as its letter and number read apart.
        {"Au Q1/2026 et au H2/2025.", "Au Q un deux mille vingt-six et au H deux deux mille vingt-cinq."},
        {"Tension 120/80 mmHg.", "Tension cent vingt sur quatre-vingts millimètres de mercure."},
        // Capitals glued to a number, one decimal after it.
        {"Les particules PM2,5 et PM10, la route A4, B5",
         "Les particules PM deux virgule cinq et PM dix, la route A "
         "quatre, B cinq"},
        {"Des PM2.5 élevées sur l'A4.", "Des PM deux point cinq élevées sur l'A quatre."},
        // A bar code after its name, digit by digit.
        {"EAN 4006381333931, EAN: 40063813 et EAN 12",
         "EAN quatre zéro zéro six trois huit un trois trois trois neuf "
         "trois un, EAN: quatre zéro zéro six trois huit un trois et EAN "
         "douze"},
        {"Puce n° 250269604123456, IMEI 356938035643809.",
         "Puce numéro deux cinq zéro deux six neuf six zéro quatre un deux trois quatre cinq six, IMEI trois cinq six "
         "neuf trois huit zéro trois cinq six quatre trois huit zéro neuf."},
        {"Puce n° 985 112 003 456 789 ; 985 112 003 456 789 grains.",
         "Puce numéro neuf huit cinq un un deux zéro zéro trois quatre cinq six sept huit neuf; neuf cent "
         "quatre-vingt-cinq billions cent douze milliards trois millions quatre cent cinquante-six mille sept cent "
         "quatre-vingt-neuf grains."},
        // A file or a number sign before a slash: no fraction.
        {"Réf. n° 2024/117, dossier 123/26.",
         "Référence numéro deux mille vingt-quatre barre cent dix-sept, dossier "
         "cent vingt-trois barre vingt-six."},
        // A court's case number: its groups apart.
        {"Cass. civ. 1re, pourvoi n° 21-12.345 ; arrêt n° 09-10.012.",
         "Cass. civ. première, pourvoi numéro vingt et un tiret douze trois cent quarante-cinq; arrêt numéro zéro neuf "
         "tiret dix zéro douze."},
        {"Réf. : 123, réf. 45.", "Référence: cent vingt-trois, référence quarante-cinq."},
        {"Menu à 65 €/pers., 1 €/personne le café.",
         "Menu à soixante-cinq euros par personne, un euro par personne le café."},
        // A batch's code on a leaflet spells its letters and digits; a bare number after "lot" stays one.
        {"EXP 09/2027, LOT A1234B, le lot 12.",
         "EXP septembre deux mille vingt-sept, LOT a un deux trois quatre bé, le lot douze."},
        // A zero before either number is said, also after a colon.
        {"Réf. : 2024/00123, réf.: 2024/117, dossier 123/045.",
         "Référence: deux mille vingt-quatre barre zéro zéro cent vingt-trois, référence: deux mille vingt-quatre "
         "barre "
         "cent dix-sept, dossier cent vingt-trois barre zéro quarante-cinq."},
        // Our and your reference, and a dash between its parts.
        {"N/Réf. 2024-15, V/réf. : 2024/117.",
         "Notre référence deux mille vingt-quatre tiret quinze, Votre "
         "référence: deux mille vingt-quatre barre cent dix-sept."},
        // An avenue and a paragraph of a law; "al." before no number is no paragraph.
        {"Il habite au 5, av. Victor-Hugo, né en 52 av. J.-C.",
         "Il habite au cinq, avenue Victor-Hugo, né en cinquante-deux avant Jésus-Christ."},
        {"Voir l'al. 2 de l'art. 3, al. 4, selon Dupont et al.",
         "Voir l'alinéa deux de l'article trois, alinéa quatre, selon Dupont et al."},
        // Two sizes.
        {"Taille 38/40, pointure 42/43.", "Taille trente-huit quarante, pointure quarante-deux quarante-trois."},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, OneBeforeAFeminineNoun) {
    const std::pair<const char *, const char *> cases[] = {
        {"Prendre 1 comprimé 1 fois par jour.", "Prendre un comprimé une fois par jour."},
        {"1 heure, 21 personnes et 81 pages", "une heure, vingt et une personnes et quatre-vingt-une pages"},
        // Rooms, houses and cars; a masculine noun keeps un.
        {"1 salle de bains, 21 chambres, 1 pièce, 1 maison, 1 voiture, 1 place et 1 salon",
         "une salle de bains, vingt et une chambres, une pièce, une maison, une voiture, une place et un salon"},
        // A word that begins with a month's name holds no date.
        {"1 maison, 3 mais, 2 marsupiaux et le 1 mai", "une maison, trois mais, deux marsupiaux et le premier mai"},
        {"½ tasse de lait et ½ litre d'eau", "une demi tasse de lait et un demi litre d'eau"},
        {"1/2 tasse de lait, 1/2 cuillère de miel et 1/2 verre d'eau",
         "une demi tasse de lait, une demi cuillère de miel et un demi verre d'eau"},
        // A spoon written short, one, a half or more of it; "c." alone stays.
        {"1 c. à soupe de sucre, 2 c. à café de sel, 1/2 c. à soupe et 2 cuil. à soupe d'huile",
         "une cuillère à soupe de sucre, deux cuillères à café de sel, une demi cuillère à soupe et deux cuillères à "
         "soupe d'huile"},
        {"la c. à soupe, 11/2 l", "la c. à soupe, onze demis litres"},
        // The first of every month is "premier".
        {"le 1 mai et le 1 août", "le premier mai et le premier août"},
        // De and que lose their e before un and une; not before huit or onze.
        {"Un prix de 1,82 €, de 1 à 3 ans, plus de 1. Il n'y a que 1 fois, de 8 ou de 11 élèves.",
         "Un prix d'un euro quatre-vingt-deux, d'un à trois ans, plus d'un. Il n'y a qu'une fois, de huit ou de "
         "onze élèves."},
        {"De 1 000 € à 21 €, lorsque 1 enfant", "De mille euros à vingt et un euros, lorsqu'un enfant"},
        // Onze ends in no "un".
        {"71 personnes", "soixante et onze personnes"},
        // A rating in stars.
        {"1 étoile, 21 étoiles et 3½ étoiles", "une étoile, vingt et une étoiles et trois étoiles et demie"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, UnitsAfterNumbers) {
    const std::pair<const char *, const char *> cases[] = {
        {"Prendre 500 mg deux fois par jour.", "Prendre cinq cents milligrammes deux fois par jour."},
        {"5 ml de sirop et 1 kg de farine", "cinq millilitres de sirop et un kilogramme de farine"},
        {"Pouls à 72 bpm.", "Pouls à soixante-douze battements par minute."},
        {"Glycémie 2 g/l, bât. B, esc. 2", "Glycémie deux grammes par litre, bâtiment B, escalier deux"},
        {"10-20 km", "dix à vingt kilomètres"},
        {"Il roulait à 60 mph, puis 1 mph.", "Il roulait à soixante miles par heure, puis un mile par heure."},
        // Prices, a price by the unit and amounts in millions.
        {"Prix : 120 €, 1 € la pièce", "Prix: cent vingt euros, un euro la pièce"},
        // A price with cents says its euros, then its cents; below one euro, the centimes.
        {"Le ticket à 0,32 €, le pain à 1,05 € et le livre à 12,50 €.",
         "Le ticket à trente-deux centimes, le pain à un euro cinq et le livre à douze euros cinquante."},
        {"Total 1 250,00 €, remise 0,01 €", "Total mille deux cent cinquante euros, remise un centime"},
        // So before the currency's name.
        {"Il coûte 12,00 euros, puis 12,50 euros, 1,00 euro ou 0,50 euro ; 12,50 dollars.",
         "Il coûte douze euros, puis douze euros cinquante, un euro ou cinquante centimes; douze dollars cinquante."},
        // One taken off, with a hyphen, a dash or a minus sign.
        {"Remise -2,50 €, avoir –0,32 € et −12,50 €",
         "Remise moins deux euros cinquante, avoir moins trente-deux "
         "centimes et moins douze euros cinquante"},
        {"2,49 €/kg, loyer 1 200 €/mois",
         "deux euros quarante-neuf le kilo, loyer mille deux cents euros par "
         "mois"},
        {"12,50 €/m² et 2,5 M€", "douze euros cinquante le mètre carré et deux virgule cinq millions d'euros"},
        // A square or cube unit after its article or "par" is one; after "en" it stays plural.
        {"Vendu 12 € le m², 1 500 € par km², au m³ ou en cm³.",
         "Vendu douze euros le mètre carré, mille cinq cents euros par kilomètre carré, au mètre cube ou en "
         "centimètres cubes."},
        // The unit after its article, as after the slash.
        {"Prix : 12,50 € le kg. Tomates à 2,49 € le kg, appel à 0,35 € la min.",
         "Prix: douze euros cinquante le kilo. Tomates à deux euros quarante-neuf le kilo, appel à trente-cinq "
         "centimes la minute."},
        // So after a whole price, and a unit read by its singular where "€/km" says otherwise.
        {"Les tomates à 5 € le kg, le trajet à 1,50 € le km, le lait à 1 € le l.",
         "Les tomates à cinq euros le kilo, le trajet à un euro cinquante le kilomètre, le lait à un euro le litre."},
        {"Un t-shirt à 10 € le t-shirt, 5 € le mois.", "Un t-shirt à dix euros le t-shirt, cinq euros le mois."},
        {"Le gazole à 1,799 €/litre, le gaz à 1,10 €/m³, les pommes 2 €/kilo.",
         "Le gazole à un virgule sept cent quatre-vingt-dix-neuf euro le litre, le gaz à un euro dix le mètre cube, "
         "les "
         "pommes deux euros le kilo."},
        // Dollars, pounds and Swiss francs after the number, and dollars with cents.
        {"Il a payé 1 200 $, 20 $ US, 2 £ et 30 CHF.",
         "Il a payé mille deux cents dollars, vingt dollars américains, deux livres et trente francs "
         "suisses."},
        // Their codes alike; a pound is feminine.
        {"Il a payé 5 USD, 1 EUR, 2 000 000 EUR, 21 GBP, 1,08 EUR, 12,50 USD et 1,50 £ ; l'EUR, 1,08 EURO.",
         "Il a payé cinq dollars américains, un euro, deux millions d'euros, vingt et une livres sterling, un euro "
         "huit, douze dollars cinquante et une livre cinquante; l'EUR, un virgule zéro huit EURO."},
        {"Solde : EUR 1 234,56 ; payé USD 99.90, colis SEUR 12.",
         "Solde: mille deux cent trente-quatre euros cinquante-six; payé quatre-vingt-dix-neuf dollars "
         "quatre-vingt-dix, colis SEUR douze."},
        {"1 £, 21 £ et 31,50 £, mais 1 livre et 11 £.",
         "une livre, vingt et une livres et trente et une livres cinquante, mais un livre et onze livres."},
        // Yens and rupees, the sign before or after the amount; a rupee is feminine.
        {"Il coûte ¥100, ₹500, ₹1 500 ou ₹1 ; 1 ₹, 21 ₹ et 1 ¥.",
         "Il coûte cent yens, cinq cents roupies, mille cinq cents roupies ou une roupie; une roupie, vingt et une "
         "roupies et un yen."},
        {"La ville compte 415’000 habitants.", "La ville compte quatre cent quinze mille habitants."},
        {"Le café à 4,99 $ et le timbre à 0,25 $.",
         "Le café à quatre dollars quatre-vingt-dix-neuf et le timbre à "
         "vingt-cinq cents."},
        // Power, torque, charge, energy and fuel use.
        {"110 kW et 250 Nm", "cent dix kilowatts et deux cent cinquante newtons-mètres"},
        {"5000 mAh, 1 W, 250 kcal", "cinq mille milliampères-heure, un watt, deux cent cinquante kilocalories"},
        {"Consommation : 5,5 l/100 km", "Consommation: cinq virgule cinq litres aux cent kilomètres"},
        {"Consommation : 5,6 l/100km", "Consommation: cinq virgule six litres aux cent kilomètres"},
        {"Antibiotique pendant 7 j, puis 1 j de pause.", "Antibiotique pendant sept jours, puis un jour de pause."},
        {"Densité de 120 hab/km² et 1 hab./km² hier.",
         "Densité de cent vingt habitants au kilomètre carré et un habitant au kilomètre carré hier."},
        {"Elle consomme 16,5 kWh/100 km à 3000 tr/min.",
         "Elle consomme seize virgule cinq kilowattheures aux cent kilomètres à trois mille tours par minute."},
        {"4,5 L/100 km et 110 g/km de CO2, 1 g/km",
         "quatre virgule cinq litres aux cent kilomètres et cent dix grammes par kilomètre de CO deux, un gramme par "
         "kilomètre"},
        // A lens's aperture, a gap to the leader and an IBAN.
        {"Le 18-55 mm f/3.5-5.6 ferme à f/22.",
         "Le dix-huit à cinquante-cinq millimètres f trois virgule cinq à cinq "
         "virgule six ferme à f vingt-deux."},
        {"Vingegaard, +0:42 ; Roglič, +1:05.",
         "Vingegaard, plus quarante-deux secondes; Roglič, plus une minute cinq "
         "secondes."},
        {"IBAN FR76 3000 6000 0112 3456 7890 189.",
         "IBAN F R soixante-seize trois zéro zéro zéro six zéro zéro zéro "
         "zéro un un deux trois quatre cinq six sept huit neuf zéro un huit neuf."},
        {"Virement vers le compte 30006 00001 12345678901 89 ; Compte : 12345678, le compte 2024.",
         "Virement vers le compte trois zéro zéro zéro six zéro zéro zéro zéro un un deux trois quatre cinq six sept "
         "huit neuf zéro un huit neuf; Compte: un deux trois quatre cinq six sept huit, le compte deux mille "
         "vingt-quatre."},
        // A card's last digits after the words that give them; a year after other words stays.
        {"Carte se terminant par 4821 ; l'année se terminant par 2024.",
         "Carte se terminant par quatre huit deux un; l'année se terminant par deux mille vingt-quatre."},
        {"Carte se terminant par ****1234 ou •••• 5678.",
         "Carte se terminant par un deux trois quatre ou cinq six sept huit."},
        {"Vent SO 4 à 5 Bft, rafales à 35 nds.", "Vent SO quatre à cinq Beaufort, rafales à trente-cinq nœuds."},
        {"Pris à 1/250 s et 1/4 s.", "Pris à un deux cent cinquantième de seconde et un quart de seconde."},
        // Energy and the environment.
        {"350 kWh, 1,2 MW, 5 GW et 4,5 kWc",
         "trois cent cinquante kilowattheures, un virgule deux mégawatt, cinq "
         "gigawatts et quatre virgule cinq kilowatts-crête"},
        {"0,32 €/kWh, 415 ppm, 40 µg/m³ et 2 t de CO2",
         "trente-deux centimes le kilowattheure, quatre cent "
         "quinze parties par million, quarante microgrammes par mètre "
         "cube et deux tonnes de CO deux"},
        {"SO₂ à 12 µg/m3 dans 5 m3 sur 50 m2 ; 2000 kcal/jour ; 200 000 €/semaine.",
         "S O deux à douze microgrammes par mètre cube dans cinq mètres cubes sur cinquante mètres carrés; deux mille "
         "kilocalories par jour; deux cent mille euros par semaine."},
        {"Pile 9 V, 1,5 A sous 230 V, 1046 kJ, 25 €/h",
         "Pile neuf volts, un virgule cinq ampère sous deux cent trente "
         "volts, mille quarante-six kilojoules, vingt-cinq euros de "
         "l'heure"},
        // A unit glued to its number; a seat keeps its letter.
        {"Pile 9V, fusible 16A, siège 14C et place 23A",
         "Pile neuf volts, fusible seize ampères, siège quatorze C et "
         "place vingt-trois A"},
        // A bus's line and its letter; a current after a blank, after a line or a bus's volts keep
        // their units.
        {"Prenez le bus 12A ou le tram 3B, fusible de 12 A, une ligne 16A, le bus 24V.",
         "Prenez le bus douze A ou le tram trois B, fusible de douze ampères, une ligne seize ampères, le bus "
         "vingt-quatre volts."},
        // One before a feminine unit written short.
        {"1 t, 21 t, 1 s, 1 kcal et 1 h/semaine",
         "une tonne, vingt et une tonnes, une seconde, une kilocalorie et une "
         "heure par semaine"},
        // Pay and points.
        {"Un poste à 30 k€, 40 h/semaine, qté 3, +2,5 pts",
         "Un poste à trente mille euros, quarante heures par "
         "semaine, quantité trois, plus deux virgule cinq points"},
        {"La mer monte de 3,3 mm/an, 1 mm/an ou 2 cm/an.",
         "La mer monte de trois virgule trois millimètres par an, un millimètre par an ou deux centimètres par an."},
        {"L'Euribor recule de 25 pb et le chômage de 3 pt.",
         "L'Euribor recule de vingt-cinq points de base et le chômage de trois points."},
        {"Dose de 2 mg/kg/jour à 300 Mb/s.",
         "Dose de deux milligrammes par kilogramme par jour à trois cents mégabits par seconde."},
        {"Salaire de 300 k€, 80k€ de prime ou 45 k€/an.",
         "Salaire de trois cent mille euros, quatre-vingt mille euros de prime ou quarante-cinq mille euros par an."},
        {"Poste à 35 h/sem. Urgent, ou 1 h/sem.",
         "Poste à trente-cinq heures par semaine. Urgent, ou une heure par semaine."},
        {"Posologie : 500 mg 3 fois/jour, ou 1 fois/jour.",
         "Posologie: cinq cents milligrammes trois fois par jour, ou une fois par jour."},
        {"Résultats : Lyon 2 - 1 Marseille ; Lens 0 – 0 Lille.",
         "Résultats: Lyon deux à un Marseille; Lens zéro à zéro Lille."},
        {"Vol AF006, départ 10h35 ; vol AF1234.",
         "Vol AF zéro zéro six, départ dix heures trente-cinq; vol AF un deux trois quatre."},
        {"SIRET : 123 456 789 00012 ; SIREN 123 456 789 et 12 pommes.",
         "SIRET: un deux trois quatre cinq six sept huit neuf zéro zéro zéro un deux; SIREN un deux trois quatre cinq "
         "six sept huit neuf et douze pommes."},
        // Per mille before a full stop.
        {"Un taux de 0,8 ‰.", "Un taux de zéro virgule huit pour mille."},
        // Litres written L and seconds; an elision is no unit.
        {"Une bouteille de 2 L, 0 à 100 en 7,5 s",
         "Une bouteille de deux litres, zéro à cent en sept virgule cinq "
         "secondes"},
        {"J'en prends 3 s'il en reste", "J'en prends trois s'il en reste"},
        // The laboratory, physics and line speeds; feminine units after one.
        {"1 mol/L, 5 mmol/l, 101,3 kPa et 1 atm",
         "une mole par litre, cinq millimoles par litre, cent un virgule trois "
         "kilopascals et une atmosphère"},
        {"Créatinine 80 µmol/L, FC 72/min, DPE 150 kWh/m²/an.",
         "Créatinine quatre-vingts micromoles par litre, FC soixante-douze par minute, DPE cent cinquante "
         "kilowattheures par mètre carré et par an."},
        {"Dose 1 mg/kg/j, puis 2 mg/j.",
         "Dose un milligramme par kilogramme par jour, puis deux milligrammes par jour."},
        {"Ajouter 2 g/L, 1 mg/L, 5 µg/mL et 1 µmol.",
         "Ajouter deux grammes par litre, un milligramme par litre, cinq microgrammes par millilitre et une "
         "micromole."},
        {"Jupiter est à 5,2 UA, la Terre à 1 AU et Pluton à 21 UA.",
         "Jupiter est à cinq virgule deux unités astronomiques, la Terre à une unité astronomique et Pluton à vingt et "
         "une unités astronomiques."},
        {"Vitamine D : 1000 UI, puis 1 UI ; pluie de 15 l/m².",
         "Vitamine D: mille unités internationales, puis une unité internationale; pluie de quinze litres par mètre "
         "carré."},
        {"Leucocytes : 7,2 × 10⁹/l, plaquettes 250 000/l.",
         "Leucocytes: sept virgule deux fois dix puissance neuf par litre, plaquettes deux cent cinquante mille par "
         "litre."},
        {"Puissance 6 kVA, 1 kVA ; 45 bd Haussmann.",
         "Puissance six kilovoltampères, un kilovoltampère; quarante-cinq boulevard Haussmann."},
        {"L'azote bout à 77 K, 1 K ; écran 4K, course de 10K, € 50 K.",
         "L'azote bout à soixante-dix-sept kelvins, un kelvin; écran quatre K, course de 10K, cinquante euros K."},
        {"50 µL, 10 mL, 4,7 kΩ et 100 µF",
         "cinquante microlitres, dix millilitres, quatre virgule sept kiloohms et "
         "cent microfarads"},
        {"10 N, 1 J, 1 eV et 500 nm", "dix newtons, un joule, un électronvolt et cinq cents nanomètres"},
        {"100 Mbit/s, 1 Gbit/s, ping 1 ms ou 12 ms",
         "cent mégabits par seconde, un gigabit par seconde, ping une "
         "milliseconde ou douze millisecondes"},
        // Doses by the day and by the millilitre; prices by the minute and the kilometre.
        {"4 g/jour, 20 mg/ml", "quatre grammes par jour, vingt milligrammes par millilitre"},
        {"0,09 €/min et 0,30 €/km", "neuf centimes la minute et trente centimes du kilomètre"},
        // Dollars and pounds like euros.
        {"Le billet à 3,99 $, 0,50 $ et 12,99 £",
         "Le billet à trois dollars quatre-vingt-dix-neuf, cinquante cents et "
         "douze livres quatre-vingt-dix-neuf"},
        {"Le baril à 85 $, 1 $ ou 60 000 $",
         "Le baril à quatre-vingt-cinq dollars, un dollar ou soixante mille dollars"},
        {"La lumière va à 300 000 km/s.", "La lumière va à trois cent mille kilomètres par seconde."},
        {"un moteur de 150 ch, 1 ch et 250 M$",
         "un moteur de cent cinquante chevaux, un cheval et deux cent cinquante "
         "millions de dollars"},
        // A dollar sign before the amount, with an English point before the cents.
        {"Le café coûte $1.50.", "Le café coûte un dollar cinquante."},
        {"$5, $1, $0.99 et $12.05", "cinq dollars, un dollar, quatre-vingt-dix-neuf cents et douze dollars cinq"},
        {"$1,500 et $2,000,000", "mille cinq cents dollars et deux millions de dollars"},
        {"$1.5 million ou $3 milliards", "un virgule cinq million de dollars ou trois milliards de dollars"},
        // A point before three digits or a tenth alone is no price.
        {"$1.500 et $1.5", "$1.500 et $1.5"},
        // A unit after round millions takes "de".
        {"2 000 000 €, 3 000 000 $, 10 000 000 km et 1 500 000 €",
         "deux millions d'euros, trois millions de dollars, "
         "dix millions de kilomètres et un million cinq cent "
         "mille euros"},
        // Sound, data, land and frequencies.
        {"20 dB, 1 dB, 5 ha, 1 ha, 440 Hz et 44,1 kHz",
         "vingt décibels, un décibel, cinq hectares, un hectare, quatre "
         "cent quarante hertz et quarante-quatre virgule un kilohertz"},
        {"5 MB, 2 GB, 1 TB et 512 kB", "cinq mégaoctets, deux gigaoctets, un téraoctet et cinq cent douze kilooctets"},
        // A phone's memory and storage; a fraction of a unit keeps its reading.
        {"Version 8/256 Go, 12/512Go ; 1/2 Go et 256/8 Go.",
         "Version huit et deux cent cinquante-six gigaoctets, douze et cinq cent douze gigaoctets; un demi gigaoctet "
         "et "
         "deux cent cinquante-six huitièmes gigaoctets."},
        // Liras, roubles and Swiss francs, the sign or the code before the amount too.
        {"₺50, 1 ₺, 21 ₺, ₽100, 1 ₽, 100 RUB et CHF 10",
         "cinquante livres turques, une livre turque, vingt et une livres turques, cent roubles, un rouble, cent "
         "roubles et dix francs suisses"},
        // Metres and centimetres as a height or a jump is said; other decimals of metres as written.
        {"Il mesure 1,80 m, saute 8,05 m et 2,00 m, court 1,5 m ou 0,75 m.",
         "Il mesure un mètre quatre-vingts, saute huit mètres cinq et deux mètres, court un virgule cinq mètre ou zéro "
         "virgule soixante-quinze mètre."},
        // A leaflet's dose by weight and a day's most, a lens's dioptres, a thrust and a flat's energy class.
        {"Soit 0,5 ml/kg, max. 8 comprimés/24 h.",
         "Soit zéro virgule cinq millilitre par kilogramme, maximum huit comprimés par vingt-quatre heures."},
        {"Sphère −2,25 dpt, poussée de 7 600 kN.",
         "Sphère moins deux virgule vingt-cinq dioptries, poussée de sept mille six cents kilonewtons."},
        {"Classe D : 120 kWh/(m²·a), soit 95 kWh/m².",
         "Classe D: cent vingt kilowattheures par mètre carré par an, soit quatre-vingt-quinze kilowattheures par "
         "mètre carré."},
        // A wave's height from a decimal to a whole number; after "entre" the range says "et".
        {"Vagues de 1,5–2 m, entre 1,5-2 m au large.",
         "Vagues d'un virgule cinq à deux mètres, entre un virgule cinq et deux mètres au large."},
        // A launch's countdown; a tank's model keeps its number.
        {"À T−10 s, puis T+30 s ; le char T-34.",
         "À T moins dix secondes, puis T plus trente secondes; le char T trente-quatre."},
        // Tickets counted by the capitals of their class.
        {"2 × VIP et 2 × 3 = 6", "deux VIP et deux fois trois égale six"},
        // A dose's times a day or a week with the times sign or an x.
        {"1×/jour, 3x/jour ou 2×/semaine", "une fois par jour, trois fois par jour ou deux fois par semaine"},
        // Without a number the abbreviation stays.
        {"le km", "le km"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, ScreenSizesInInches) {
    const std::pair<const char *, const char *> cases[] = {
        // The inch mark before a comma or a bracket too.
        {"Un écran 27″, un 32″ (81 cm) et 1″.",
         "Un écran vingt-sept pouces, un trente-deux pouces (quatre-vingt-un centimètres) et un pouce."},
        {"Une dalle de 15,6″.", "Une dalle de quinze virgule six pouces."},
        // A screw's size: its diameter by its length.
        {"Utilisez 4 vis M6x40 et 2 M8 × 60.", "Utilisez quatre vis M six fois quarante et deux M huit fois soixante."},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, AddressesAndVersions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Écrivez à contact@exemple.fr.", "Écrivez à contact arobase exemple point fr."},
        {"jean.dupont75@mon-site.co.uk ou service_client@sncf.com",
         "jean point dupont soixante-quinze arobase mon tiret site point co point uk ou service tiret bas client "
         "arobase sncf point com"},
        {"Rendez-vous sur www.exemple.fr pour", "Rendez-vous sur w w w point exemple point fr pour"},
        // A protocol, a path and a query.
        {"Voir https://example.org/a-b ou http://www.exemple.fr/page?id=3.",
         "Voir h t t p s deux points slash slash example point org slash a tiret b ou h t t p deux points slash slash "
         "w w w point exemple point fr slash page point d'interrogation id égal trois."},
        // Hashtags and handles.
        {"Suivez #TTS, #voyage2024 et @jean_dupont !",
         "Suivez hashtag TTS, hashtag voyage deux mille vingt-quatre et arobase jean tiret bas dupont!"},
        // No domain after the mark: as written.
        {"a@b et www.x", "a@b et www.x"},
        {"la version 2.4.1 et 10.15.7.", "la version deux point quatre point un et dix point quinze point sept."},
        {"le build 10.0.19045 pèse 350 Mo.",
         "le build dix point zéro point dix-neuf mille quarante-cinq pèse trois cent "
         "cinquante mégaoctets."},
        // A version after its v; after its noun the v is not said.
        {"Installez v2.3.1 ou la version v10.0.4.",
         "Installez version deux point trois point un ou la version dix point zéro point quatre."},
        {"La v2.3 est sortie, pas la V1.0.", "La version deux point trois est sortie, pas la version un point zéro."},
        // After its v a number of three digits is no group of thousands.
        {"La Version v2.300 et 2.300 abonnés.", "La Version deux point trois cents et deux mille trois cents abonnés."},
        {"l'adresse 192.168.0.1, la 2.05.1",
         "l'adresse cent quatre-vingt-douze point cent soixante-huit point zéro "
         "point un, la deux point zéro cinq point un"},
        // Grouped thousands stay a number.
        {"1.234.567 votants", "un million deux cent trente-quatre mille cinq cent soixante-sept votants"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, FormsWithoutAReadingStayAsWritten) {
    const std::pair<const char *, const char *> cases[] = {
        {"le 2nd et le 2d", "le 2nd et le 2d"},
        {"3,x", "3,x"},
        {"Dʳs", "Dʳs"},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"une dilution 1:10, Dilution au 1:20", "une dilution un pour dix, Dilution au un pour vingt"},
        {"un mélange 1:1, 1:10 dilution", "un mélange un pour un, un pour dix dilution"},
        {"un rapport de 16:9", "un rapport de seize à neuf"},
        {"Effet de levier 1:100, un levier de 1:30", "Effet de levier un pour cent, un levier d'un pour trente"},
        {"un écran 16:9 ou 4:3", "un écran seize à neuf ou quatre à trois"},
        {"à l'échelle 1:100, une échelle de 1:50", "à l'échelle un centième, une échelle d'un cinquantième"},
        // Without such a word: a clock time, a score, a verse.
        {"à 1:10, score 3:1, Genèse 1:10", "à une heure dix, score trois à un, Genèse chapitre un, verset dix"},
    };
    check(cases, "fr");
}

// Sentences as a newspaper, a recipe, a timetable or a notice prints them.
TEST(FrenchSentences, PrintedSentences) {
    const std::pair<const char *, const char *> cases[] = {
        {"Le test t(58) = 2,1 et χ²(2) = 8,34.",
         "Le test t cinquante-huit égale deux virgule un et khi carré deux égale huit virgule trente-quatre."},
        {"Le train de 7 h 45 part du quai 3.", "Le train de sept heures quarante-cinq part du quai trois."},
        {"Le train part de la voie 3a, puis du quai 12b ; la 3a reste.",
         "Le train part de la voie trois a, puis du quai douze b; la 3a reste."},
        {"Le match s'est terminé sur le score de 2-1.", "Le match s'est terminé sur le score de deux à un."},
        {"La baguette coûte 1,20 € depuis le 1er janvier 2024.",
         "La baguette coûte un euro vingt depuis le premier janvier deux mille vingt-quatre."},
        {"Ajoutez 250 g de farine et 3 œufs.", "Ajoutez deux cent cinquante grammes de farine et trois œufs."},
        {"Le chômage a baissé de 0,3 % au 2e trimestre.",
         "Le chômage a baissé de zéro virgule trois pour cent au deuxième trimestre."},
        {"Il mesure 1,85 m et pèse 80 kg.", "Il mesure un mètre quatre-vingt-cinq et pèse quatre-vingts kilogrammes."},
        {"La température atteindra 35 °C mardi.", "La température atteindra trente-cinq degrés Celsius mardi."},
        {"Appelez le 01 23 45 67 89 avant 18 h.",
         "Appelez le zéro un vingt-trois quarante-cinq soixante-sept quatre-vingt-neuf avant dix-huit heures."},
        {"Louis XIV est mort en 1715.", "Louis quatorze est mort en mille sept cent quinze."},
        {"Le match a lieu le samedi 14 mars 2026 à 20 h 45.",
         "Le match a lieu le samedi quatorze mars deux mille vingt-six à vingt heures quarante-cinq."},
        {"Le train part à 7h15 du quai 3.", "Le train part à sept heures quinze du quai trois."},
        {"Les prix augmentent de 3,5 % en 2025.",
         "Les prix augmentent de trois virgule cinq pour cent en deux mille vingt-cinq."},
        {"Le maillot coûte 59,90 €.", "Le maillot coûte cinquante-neuf euros quatre-vingt-dix."},
        {"Faites cuire 25 min à 180 °C.", "Faites cuire vingt-cinq minutes à cent quatre-vingts degrés Celsius."},
        {"Il fera entre 12 et 18 °C demain.", "Il fera entre douze et dix-huit degrés Celsius demain."},
        {"Au XIXe siècle, la ville comptait 50 000 habitants.",
         "Au dix-neuvième siècle, la ville comptait cinquante mille habitants."},
        {"Le PSG s'est imposé 3-1 face à Lyon.", "Le PSG s'est imposé trois à un face à Lyon."},
        {"Rendez-vous au 12, rue de la Paix.", "Rendez-vous au douze, rue de la Paix."},
        {"Il termine 2e du classement.", "Il termine deuxième du classement."},
        {"La réunion est prévue du 3 au 5 juin.", "La réunion est prévue du trois au cinq juin."},
        {"Le courrier du 12/03/2025 est arrivé.", "Le courrier du douze mars deux mille vingt-cinq est arrivé."},
        {"Ouvert du lundi au vendredi de 9 h à 18 h.", "Ouvert du lundi au vendredi de neuf heures à dix-huit heures."},
        {"Il fera -5 °C cette nuit, vent à 50 km/h en rafales.",
         "Il fera moins cinq degrés Celsius cette nuit, vent à cinquante kilomètres heure en rafales."},
        {"Il habite au 3e étage, n° 12.", "Il habite au troisième étage, numéro douze."},
        {"Le loyer est de 850 €/mois.", "Le loyer est de huit cent cinquante euros par mois."},
        {"Les tomates à 5 € le kg.", "Les tomates à cinq euros le kilo."},
        {"La réunion aura lieu le 15/03/2027 à 14h30.",
         "La réunion aura lieu le quinze mars deux mille vingt-sept à quatorze heures trente."},
        {"La baguette coûte 1,20 € et le lait 0,95 € le litre.",
         "La baguette coûte un euro vingt et le lait quatre-vingt-quinze centimes le litre."},
        {"Faites cuire à 180 °C pendant 35 minutes.",
         "Faites cuire à cent quatre-vingts degrés Celsius pendant trente-cinq minutes."},
        {"Le TGV part à 7 h 15 et arrive à 9 h 40.",
         "Le TGV part à sept heures quinze et arrive à neuf heures quarante."},
        {"Le séisme a eu lieu à 03 h 15, la réplique à 01 h 05.",
         "Le séisme a eu lieu à trois heures quinze, la réplique à une heure cinq."},
        {"J'habite au 12, rue de la Paix, au 3e étage.", "J'habite au douze, rue de la Paix, au troisième étage."},
        {"La cathédrale fut bâtie au XIIIe siècle.", "La cathédrale fut bâtie au treizième siècle."},
        {"Il est arrivé 1er et sa sœur 2e.", "Il est arrivé premier et sa sœur deuxième."},
        {"Il reste 21 places et 1 table.", "Il reste vingt et une places et une table."},
        {"On a vendu 1 500 billets à 25 euros pièce.", "On a vendu mille cinq cents billets à vingt-cinq euros pièce."},
        {"Louis XIV est mort en 1715.", "Louis quatorze est mort en mille sept cent quinze."},
        {"Ils ont signé 21 victoires et 1 défaite.", "Ils ont signé vingt et une victoires et une défaite."},
        {"Montant : 1 250,00 €.", "Montant: mille deux cent cinquante euros."},
        {"Il fait -3 °C ce matin.", "Il fait moins trois degrés Celsius ce matin."},
        {"Appelez le 01 23 45 67 89 pour réserver.",
         "Appelez le zéro un vingt-trois quarante-cinq soixante-sept quatre-vingt-neuf pour réserver."},
        // Sentences as a newspaper, a recipe, a timetable or a letter prints them.
        {"Contact : tél. 01 42 68 53 00.",
         "Contact: téléphone zéro un quarante-deux soixante-huit cinquante-trois zéro zéro."},
        {"Le conseil municipal se réunira le 14 mars 2027 à 18 h 30.",
         "Le conseil municipal se réunira le quatorze mars deux mille vingt-sept à dix-huit heures trente."},
        {"La température atteindra 32 °C à Lyon, avec des rafales à 80 km/h.",
         "La température atteindra trente-deux degrés Celsius à Lyon, avec des rafales à quatre-vingts kilomètres "
         "heure."},
        {"Faites cuire 250 g de farine avec 3 œufs et 50 cl de lait pendant 20 min.",
         "Faites cuire deux cent cinquante grammes de farine avec trois œufs et cinquante centilitres de lait "
         "pendant vingt minutes."},
        {"Le chômage a reculé de 0,3 % au troisième trimestre, à 7,4 %.",
         "Le chômage a reculé de zéro virgule trois pour cent au troisième trimestre, à sept virgule quatre pour "
         "cent."},
        {"Appelez le 01 42 68 53 00 du lundi au vendredi, de 9 h à 17 h.",
         "Appelez le zéro un quarante-deux soixante-huit cinquante-trois zéro zéro du lundi au vendredi, de neuf "
         "heures à dix-sept heures."},
        {"Louis XIV est mort au début du XVIIIe siècle ; le 2e étage reste ouvert.",
         "Louis quatorze est mort au début du dix-huitième siècle; le deuxième étage reste ouvert."},
        {"Baguette : 1,20 € ; croissant : 1,10 € ; pain de campagne : 3,50 €.",
         "Baguette: un euro vingt; croissant: un euro dix; pain de campagne: trois euros cinquante."},
        {"Il a couru le marathon en 2 h 05 min 30 s.",
         "Il a couru le marathon en deux heures cinq minutes trente secondes."},
        {"Par courrier du 3 janvier 2027, réf. n° 2027-145, nous vous informons.",
         "Par courrier du trois janvier deux mille vingt-sept, référence numéro deux mille vingt-sept tiret cent "
         "quarante-cinq, nous vous informons."},
        {"La loi n° 2018-771 du 5 septembre 2018 s'applique.",
         "La loi numéro deux mille dix-huit tiret sept cent soixante et onze du cinq septembre deux mille dix-huit "
         "s'applique."},
        {"Il fera entre -5 °C et 2 °C cette nuit.",
         "Il fera entre moins cinq degrés Celsius et deux degrés Celsius cette nuit."},
        {"Elle a terminé 3e sur 120 participantes.", "Elle a terminé troisième sur cent vingt participantes."},
        {"Le loyer s'élève à 850 € par mois, charges comprises.",
         "Le loyer s'élève à huit cent cinquante euros par mois, charges comprises."},
        {"Le ticket coûte 12,00 euros, le menu 12,50 euros.",
         "Le ticket coûte douze euros, le menu douze euros cinquante."},
        {"Ouvert du lun. au sam. de 9 h à 19 h.", "Ouvert du lundi au samedi de neuf heures à dix-neuf heures."},
        {"Il pèse 75,5 kg et mesure 1,82 m.",
         "Il pèse soixante-quinze virgule cinq kilogrammes et mesure un mètre quatre-vingt-deux."},
        {"Le TGV de 8 h 30 arrive à Paris à 11 h 05.",
         "Le TGV de huit heures trente arrive à Paris à onze heures cinq."},
        {"Né le 3 mai 1985, il mesure 1,82 m.",
         "Né le trois mai mille neuf cent quatre-vingt-cinq, il mesure un mètre quatre-vingt-deux."},
        {"Décret n° 2026-123 du 4 mars 2026.",
         "Décret numéro deux mille vingt-six tiret cent vingt-trois du quatre mars deux mille vingt-six."},
        {"Rendez-vous le 14 juillet 2026 à 18h30.",
         "Rendez-vous le quatorze juillet deux mille vingt-six à dix-huit heures trente."},
        {"Prix : 12,50 € le kilo.", "Prix: douze euros cinquante le kilo."},
        {"La baguette coûte 1,20 €.", "La baguette coûte un euro vingt."},
        {"Il fait 25 °C à Paris et -3 °C à Lille.",
         "Il fait vingt-cinq degrés Celsius à Paris et moins trois degrés Celsius à Lille."},
        {"Le chômage recule de 0,3 % au 2e trimestre.",
         "Le chômage recule de zéro virgule trois pour cent au deuxième trimestre."},
        {"Le PSG s'impose 3-1 face à Lyon.", "Le PSG s'impose trois à un face à Lyon."},
        {"Appelez le 01 23 45 67 89.", "Appelez le zéro un vingt-trois quarante-cinq soixante-sept quatre-vingt-neuf."},
        {"Louis XIV est né en 1638.", "Louis quatorze est né en mille six cent trente-huit."},
        {"Elle a terminé 1re du 100 m en 10,85 s.",
         "Elle a terminé première du cent mètres en dix virgule quatre-vingt-cinq secondes."},
        {"Ouvert du lundi au vendredi de 9 h à 17 h.", "Ouvert du lundi au vendredi de neuf heures à dix-sept heures."},
        {"Le colis pèse 2,5 kg et mesure 30 x 40 cm.",
         "Le colis pèse deux virgule cinq kilogrammes et mesure trente par quarante centimètres."},
        {"Cuire 20 à 25 minutes à 180 °C.", "Cuire vingt à vingt-cinq minutes à cent quatre-vingts degrés Celsius."},
        {"Le 1er mai, les magasins sont fermés.", "Le premier mai, les magasins sont fermés."},
        {"Le gazole est à 1,85 €/l, la chambre à 90 €/nuit et les pommes à 1 €/kg.",
         "Le gazole est à un euro quatre-vingt-cinq le litre, la chambre à quatre-vingt-dix euros la nuit et les "
         "pommes à un euro le kilo."},
        {"Menu du jour : 15,90 € TTC.", "Menu du jour: quinze euros quatre-vingt-dix TTC."},
        {"Le TGV Paris-Lyon part à 8 h 30 et arrive à 10 h 27.",
         "Le TGV Paris-Lyon part à huit heures trente et arrive à dix heures vingt-sept."},
        {"Nadal s'impose 6-4, 3-6, 7-5.", "Nadal s'impose six à quatre, trois à six, sept à cinq."},
        {"Paris, le 3 mai 2024. Madame, Monsieur,", "Paris, le trois mai deux mille vingt-quatre. Madame, Monsieur,"},
        {"Dépôt des dossiers du 1er au 15 mars, de 9 h à 12 h.",
         "Dépôt des dossiers du premier au quinze mars, de neuf heures à douze heures."},
        {"Ligne 27 : un bus toutes les 15 min de 6 h 30 à 23 h.",
         "Ligne vingt-sept: un bus toutes les quinze minutes de six heures trente à vingt-trois heures."},
        {"Battre 4 œufs avec 100 g de sucre et cuire 30 min à 180 °C (th. 6).",
         "Battre quatre œufs avec cent grammes de sucre et cuire trente minutes à cent quatre-vingts degrés Celsius "
         "(thermostat six)."},
        {"Cotisation de 60 €/mois pour les plus de 65 ans.",
         "Cotisation de soixante euros par mois pour les plus de soixante-cinq ans."},
        {"Le PIB a progressé de 0,6 % au 1er trimestre.",
         "Le PIB a progressé de zéro virgule six pour cent au premier trimestre."},
        {"Entrée : 5 € (enfants : 2,50 €).", "Entrée: cinq euros (enfants: deux euros cinquante)."},
        {"Le TGV part à 7 h 42 de la gare de Lyon et arrive à 9h58.",
         "Le TGV part à sept heures quarante-deux de la gare de Lyon et arrive à neuf heures cinquante-huit."},
        {"Samedi 14 juin 2025, le thermomètre affichera 32 °C à Marseille.",
         "Samedi quatorze juin deux mille vingt-cinq, le thermomètre affichera trente-deux degrés Celsius à "
         "Marseille."},
        {"Soldes : -30 % sur tout le rayon, jeans à 49,90 € au lieu de 71,29 €.",
         "Soldes: moins trente pour cent sur tout le rayon, jeans à quarante-neuf euros quatre-vingt-dix au lieu de "
         "soixante et onze euros vingt-neuf."},
        {"Le PSG s'est imposé 3-1 face à l'OM au Parc des Princes.",
         "Le PSG s'est imposé trois à un face à l'OM au Parc des Princes."},
        {"Prenez 2 comprimés de 500 mg trois fois par jour, pendant 5 à 7 jours.",
         "Prenez deux comprimés de cinq cents milligrammes trois fois par jour, pendant cinq à sept jours."},
        {"Appelez le 01 42 68 53 00 ou le 06 12 34 56 78.",
         "Appelez le zéro un quarante-deux soixante-huit cinquante-trois zéro zéro ou le zéro six douze "
         "trente-quatre cinquante-six soixante-dix-huit."},
        {"Louis XIV est né le 5 septembre 1638 et mort en 1715.",
         "Louis quatorze est né le cinq septembre mille six cent trente-huit et mort en mille sept cent quinze."},
        {"La population a augmenté de 2,3 % entre 2010 et 2020, soit 1 250 000 habitants.",
         "La population a augmenté de deux virgule trois pour cent entre deux mille dix et deux mille vingt, soit un "
         "million deux cent cinquante mille habitants."},
        {"Cours de maths de 8h à 10h, salle 204, 2e étage.",
         "Cours de maths de huit heures à dix heures, salle deux cent quatre, deuxième étage."},
        {"Vent d'ouest de 20 à 30 km/h, rafales à 80 km/h.",
         "Vent d'ouest de vingt à trente kilomètres heure, rafales à quatre-vingts kilomètres heure."},
        {"La 2e mi-temps a débuté à 21 h 15.", "La deuxième mi-temps a débuté à vingt et une heures quinze."},
        {"Il a couru le 100 m en 9,58 s.", "Il a couru le cent mètres en neuf virgule cinquante-huit secondes."},
        {"Le décret n° 2023-456 du 12 mai 2023 est paru au JO.",
         "Le décret numéro deux mille vingt-trois tiret quatre cent cinquante-six du douze mai deux mille "
         "vingt-trois est paru au JO."},
        {"Températures comprises entre -5 °C et 3 °C ce matin.",
         "Températures comprises entre moins cinq degrés Celsius et trois degrés Celsius ce matin."},
        {"Le vol AF 1234 décolle à 6h05.", "Le vol AF un deux trois quatre décolle à six heures cinq."},
        {"Il mesure 1,85 m et pèse 78 kg.",
         "Il mesure un mètre quatre-vingt-cinq et pèse soixante-dix-huit kilogrammes."},
        {"Prix : 12,50 € HT, soit 15 € TTC.", "Prix: douze euros cinquante HT, soit quinze euros TTC."},
        {"Résultat : 6-4, 3-6, 7-6 (7-5).", "Résultat: six à quatre, trois à six, sept à six (sept à cinq)."},
        {"Au km 12, le peloton a 2'30\" d'avance.",
         "Au kilomètre douze, le peloton a deux minutes trente secondes d'avance."},
        {"Le 3e de la course, à 1 min 12 s.", "Le troisième de la course, à une minute douze secondes."},
        {"Une remise de 10 € dès 50 € d'achat.", "Une remise de dix euros dès cinquante euros d'achat."},
        {"Du 1er au 31 août.", "Du premier au trente et un août."},
        {"Né le 12/05/1990 à Lyon.", "Né le douze mai mille neuf cent quatre-vingt-dix à Lyon."},
        {"Superficie : 75 m², 3 pièces, 2e étage avec ascenseur.",
         "Superficie: soixante-quinze mètres carrés, trois pièces, deuxième étage avec ascenseur."},
        {"Taux d'alcoolémie : 0,5 g/l.", "Taux d'alcoolémie: zéro virgule cinq gramme par litre."},
        // A school notice, a menu, a bank letter, a timetable, a label, an address and a match.
        {"La réunion des parents aura lieu le 14 mars 2027 à 18h30 en salle 12.",
         "La réunion des parents aura lieu le quatorze mars deux mille vingt-sept à dix-huit heures "
         "trente en salle douze."},
        {"Menu du jour : entrée + plat à 14,50 €, dessert 4 €.",
         "Menu du jour: entrée plus plat à quatorze euros cinquante, dessert quatre euros."},
        {"Votre solde au 31/12/2026 s'élève à 1 254,36 €.",
         "Votre solde au trente et un décembre deux mille vingt-six s'élève à mille deux cent "
         "cinquante-quatre euros trente-six."},
        {"Le TGV n° 6123 part à 7h42 du quai 3 et arrive à 10h15.",
         "Le TGV numéro six mille cent vingt-trois part à sept heures quarante-deux du quai trois et "
         "arrive à dix heures quinze."},
        {"Poids net : 250 g. À conserver entre 2 °C et 8 °C.",
         "Poids net: deux cent cinquante grammes. À conserver entre deux degrés Celsius et huit degrés "
         "Celsius."},
        {"Le taux passe de 3,5 % à 4,25 % au 1er janvier.",
         "Le taux passe de trois virgule cinq pour cent à quatre virgule vingt-cinq pour cent au premier "
         "janvier."},
        {"Appelez le 01 23 45 67 89 du lundi au vendredi.",
         "Appelez le zéro un vingt-trois quarante-cinq soixante-sept quatre-vingt-neuf du lundi au "
         "vendredi."},
        {"Il habite au 12, rue de la Paix, 75002 Paris.",
         "Il habite au douze, rue de la Paix, soixante-quinze zéro zéro deux Paris."},
        {"Le XIXe siècle a vu naître le chemin de fer.", "Le dix-neuvième siècle a vu naître le chemin de fer."},
        {"Le PSG s'est imposé 3-1 face à Lyon.", "Le PSG s'est imposé trois à un face à Lyon."},
        {"Températures de -5 °C à 12 °C demain.",
         "Températures de moins cinq degrés Celsius à douze degrés Celsius demain."},
        {"Le marathon a duré 2 h 05 min.", "Le marathon a duré deux heures cinq minutes."},
        {"Main-d'œuvre : 2,5 h à 45 €/h, vidange en 0,75 h, départ à 8 h 30.",
         "Main-d'œuvre: deux virgule cinq heures à quarante-cinq euros de l'heure, vidange en zéro virgule "
         "soixante-quinze heure, départ à huit heures trente."},
        {"Ajouter 100 gr de beurre.", "Ajouter cent grammes de beurre."},
        {"Écran de 6,7\" et capteur de 48 Mpx.",
         "Écran de six virgule sept pouces et capteur de quarante-huit mégapixels."},
        {"Hémoglobine 13,5 g/dl.", "Hémoglobine treize virgule cinq grammes par décilitre."},
        {"Il fait 25° C à l'ombre.", "Il fait vingt-cinq degrés Celsius à l'ombre."},
        {"Vends appt 3 p. centre, studio 1 p. à louer.",
         "Vends appartement trois pièces centre, studio une pièce à louer."},
        {"Voir 1 p. plus loin, livre de 250 p.", "Voir une page plus loin, livre de deux cent cinquante pages."},
        {"En vertu de l'article L. 1234-5 et de l'article R4127-1.",
         "En vertu de l'article L. mille deux cent trente-quatre tiret cinq et de l'article R quatre mille cent "
         "vingt-sept tiret un."},
        {"Solde au 31/12 : 1 234,56 € ; période du 01/01 au 31/12, carte expirée 31/10.",
         "Solde au trente et un décembre: mille deux cent trente-quatre euros cinquante-six; période du premier "
         "janvier au trente et un décembre, carte expirée trente et un octobre."},
        {"Demain, entre 15,5-20 °C ; il faut entre 1,5–2 kg.",
         "Demain, entre quinze virgule cinq et vingt degrés Celsius; il faut entre un virgule cinq et deux "
         "kilogrammes."},
        {"Vidange huile 5W-30, décollage à 13 h 00 UTC.",
         "Vidange huile cinq double v trente, décollage à treize heures UTC."},
        {"La Terre est à 150 millions de km du Soleil.",
         "La Terre est à cent cinquante millions de kilomètres du Soleil."},
        {"Un jackpot de 90 millions d'€ et 3 milliards de $.",
         "Un jackpot de quatre-vingt-dix millions d'euros et trois milliards de dollars."},
        {"Glycémie à jeun : 0,95 g/l (N : 0,70-1,10).",
         "Glycémie à jeun: zéro virgule quatre-vingt-quinze gramme par litre (N: zéro virgule soixante-dix à un "
         "virgule dix)."},
        // A reference code of letters and numbers joined by a hyphen or a slash.
        {"Dossier réf. JD-2025/14 et réf. JD 2025/14 ; réf. AB-0123/X9, réf. JD-2025/14b.",
         "Dossier référence ji dé, deux mille vingt-cinq barre quatorze et référence ji dé, deux mille vingt-cinq "
         "barre "
         "quatorze; référence a bé, zéro un deux trois barre ixe neuf, référence JD-2025/14b."},
        {"Réf. 06L 115 562 en stock, pièce n° 4K7 B2.",
         "Référence zéro six elle, un un cinq, cinq six deux en stock, pièce numéro quatre ka sept, bé deux."},
        {"Pièce n° 06L 115 562 ; la pièce n° 12 et le n° CAS 64-17-5.",
         "Pièce numéro zéro six elle, un un cinq, cinq six deux; la pièce numéro douze et le numéro CAS six quatre, un "
         "sept, cinq."},
        {"Pack 2×CD, coffret 3×DVD, 12×AAA ; 2×2, 2×A, 1.2×CD.",
         "Pack deux CD, coffret trois DVD, douze AAA; deux par deux, 2×A, 1.2×CD."},
        {"Tailles S/M/L/XL ou L/XL, jean W32/L34.",
         "Tailles S, M, L, XL ou L, XL, jean W trente-deux L trente-quatre."},
        {"Le film dure 135', la version longue : 3 h ; but à la 90'.",
         "Le film dure cent trente-cinq minutes, la version longue: trois heures; but à la quatre-vingt-dixième "
         "minute."},
        {"Durée : 98' (sortie en 2024).", "Durée: quatre-vingt-dix-huit minutes (sortie en deux mille vingt-quatre)."},
        {"Plat n° 12a, commande #A-1042, noté 4,7★ (1 ★ au pire), couleur #FF0000.",
         "Plat numéro douze a, commande numéro A mille quarante-deux, noté quatre virgule sept étoiles (une étoile au "
         "pire), couleur #FF0000."},
        {"Commande n° #A-1042.", "Commande numéro A mille quarante-deux."},
        {"Engrais NPK 10-10-10 ; le match a duré 96'.",
         "Engrais NPK dix - dix - dix; le match a duré quatre-vingt-seize minutes."},
        {"Police n° 123-456-789, franchise de 500 €.",
         "Police numéro un deux trois, quatre cinq six, sept huit neuf, franchise de cinq cents euros."},
        {"Condensateur de 100 nF et 22 pF ; ΔH = −286 kJ/mol.",
         "Condensateur de cent nanofarads et vingt-deux picofarads; delta H égale moins deux cent quatre-vingt-six "
         "kilojoules "
         "par mole."},
        {"Vidéo 8K/30p en 4:2:2 10-bit ; 4K 60p à 4:20.",
         "Vidéo huit K trente P en quatre deux deux dix bits; quatre K soixante P à quatre heures vingt."},
        {"DAC 24-bit/192 kHz, 89 dB/1 W/1 m, 20 Hz–20 kHz.",
         "DAC vingt-quatre bits cent quatre-vingt-douze kilohertz, quatre-vingt-neuf décibels pour un watt à un mètre, "
         "vingt hertz à vingt kilohertz."},
        {"Pack 2× 0,33 l ; bière 12 °P ; rafale de 10 i/s ou 10 fps.",
         "Pack deux fois zéro virgule trente-trois litre; bière douze degrés Plato; rafale de dix images par seconde "
         "ou dix images par seconde."},
        {"24 €/bouteille, 6,50 €/verre.", "vingt-quatre euros la bouteille, six euros cinquante le verre."},
        {"Ouverture f/1.8, 1/8000 s, ISO 100–51200 ; ISO 200.",
         "Ouverture f un virgule huit, un huit millième de seconde, ISO cent à cinquante et un mille deux cents; ISO "
         "deux cents."},
        {"Certifié ISO 9001:2015 depuis 2019.",
         "Certifié ISO neuf mille un de deux mille quinze depuis deux mille dix-neuf."},
        {"Dossier 3 K 123/24 du tribunal.", "Dossier trois ka cent vingt-trois barre vingt-quatre du tribunal."},
        {"Envoyez le colis au 12 rue de Rivoli, 75008 Paris.",
         "Envoyez le colis au douze rue de Rivoli, soixante-quinze zéro zéro huit Paris."},
        {"Code postal 13001 Marseille.", "Code postal treize zéro zéro un Marseille."},
        {"Colis de 2,5 kg, 35 × 25 × 10 cm, livré au 15 avenue Foch, 69006 Lyon.",
         "Colis de deux virgule cinq kilogrammes, trente-cinq par vingt-cinq par dix centimètres, livré au quinze "
         "avenue Foch, soixante-neuf zéro zéro six Lyon."},
        {"DFG > 90 ml/min/1,73 m².",
         "DFG supérieur à quatre-vingt-dix millilitres par minute pour un virgule soixante-treize mètre carré."},
        {"Vol AF 1234, porte B12, siège 14C.", "Vol AF un deux trois quatre, porte B douze, siège quatorze C."},
        {"Référence de réservation : K7XQ2P.", "Référence de réservation: ka sept ixe ku deux pé."},
        {"Numéro de suivi : 6A12345678901.",
         "Numéro de suivi: six a un deux trois quatre cinq six sept huit neuf zéro un."},
        {"Numéro client : 1234567890.", "Numéro client: un deux trois quatre cinq six sept huit neuf zéro."},
        {"Ferritine 15 µg/l (20–200).", "Ferritine quinze microgrammes par litre (vingt à deux cents)."},
        {"TSH 2,5 mUI/l.", "TSH deux virgule cinq milliunités internationales par litre."},
        {"Vitamine D 25 ng/ml ↓", "Vitamine D vingt-cinq nanogrammes par millilitre bas"},
        {"LDL 3,2 mmol/l ↑", "LDL trois virgule deux millimoles par litre élevé"},
        {"Hémoglobine 11,2 g/dl ↓ (N : 12–16).",
         "Hémoglobine onze virgule deux grammes par décilitre bas (N: douze à seize)."},
        {"Randonnée de 14,5 km, dénivelé ↑ 850 m ↓ 420 m.",
         "Randonnée de quatorze virgule cinq kilomètres, dénivelé montée huit cent cinquante mètres descente quatre "
         "cent vingt mètres."},
        {"Hb 13,5 g/dL (12,0–16,0).",
         "Hb treize virgule cinq grammes par décilitre (douze virgule zéro à seize virgule zéro)."},
        {"Leucocytes 4,5–11,0 × 10⁹/l.",
         "Leucocytes quatre virgule cinq à onze virgule zéro fois dix puissance neuf par litre."},
        {"Marée haute 5,40 m à 6 h 32, coefficient 95.",
         "Marée haute cinq mètres quarante à six heures trente-deux, coefficient quatre-vingt-quinze."},
        {"Durée du jour : 8 h 12 min.", "Durée du jour: huit heures douze minutes."},
        {"Il a eu 18/20 en maths et 15,5/20 en français.",
         "Il a eu dix-huit sur vingt en maths et quinze virgule cinq sur vingt en français."},
        {"Livraison entre 10:00 et 14:00.", "Livraison entre dix heures et quatorze heures."},
        {"Plaquettes 250 G/l (150–400).",
         "Plaquettes deux cent cinquante giga par litre (cent cinquante à quatre cents)."},
        {"Numéro VIN VF3LCYHZPJS123456.",
         "Numéro VIN vé effe trois elle cé i grec ache zède pé ji esse un deux trois quatre cinq six."},
        {"Lot : AB1234, EXP 05/2028.", "Lot: a bé un deux trois quatre, EXP mai deux mille vingt-huit."},
        {"Piste 3 : durée 4:35.", "Piste trois: durée quatre minutes trente-cinq secondes."},
        {"Constante d'Avogadro : 6,022 × 10²³ mol⁻¹.",
         "Constante d'Avogadro: six virgule zéro deux deux fois dix puissance vingt-trois par mole."},
        {"2 H₂O₂ → 2 H₂O + O₂", "deux H deux O deux donne deux H deux O plus O deux"},
        {"Prendre 1 comprimé 2 x par jour.", "Prendre un comprimé deux fois par jour."},
        {"Immatriculation AB-123-CD, mise en circulation 03/2019.",
         "Immatriculation a bé, cent vingt-trois, cé dé, mise en circulation mars deux mille dix-neuf."},
        {"Posologie : 1-0-1 pendant 7 jours.", "Posologie: un, zéro, un pendant sept jours."},
        {"ΔH = −286 kJ/mol", "delta H égale moins deux cent quatre-vingt-six kilojoules par mole"},
        {"Mon VO₂max est de 52.", "Mon V O deux max est de cinquante-deux."},
        {"Erreur lors de l'installation de KB5034441 ; squawk 7700.",
         "Erreur lors de l'installation de KB cinq zéro trois quatre quatre quatre un; squawk sept sept zéro zéro."},
        {"Build 22631.4602 installé.",
         "Build vingt-deux mille six cent trente et un point quatre mille six cent deux installé."},
        {"Virement réf. 2026-000123 ; engrais 200 kg/ha, rendement 65 q/ha, grammage 200 g/m².",
         "Virement référence deux zéro deux six, zéro zéro zéro un deux trois; engrais deux cents kilogrammes à "
         "l'hectare, rendement soixante-cinq quintaux à l'hectare, grammage deux cents grammes par mètre carré."},
        {"Appelez le 0 800 123 456 ou le 0 805 012 000.",
         "Appelez le zéro huit cents cent vingt-trois quatre cent cinquante-six ou le zéro huit cent cinq zéro douze "
         "zéro zéro zéro."},
        {"Composez *123# pour votre crédit, carte **** 1234.",
         "Composez étoile un deux trois dièse pour votre crédit, carte un deux trois quatre."},
        {"Hôtel 4*, note 4,6/5 (1 234 avis).",
         "Hôtel quatre étoiles, note quatre virgule six sur cinq (mille deux cent trente-quatre avis)."},
        {"Coefficient U de 0,24 W/(m²K) pour le mur.",
         "Coefficient U de zéro virgule vingt-quatre watts par mètre carré kelvin pour le mur."},
        {"PV : 1 250/2 000 au niveau 42.", "PV: mille deux cent cinquante sur deux mille au niveau quarante-deux."},
        {"Réf. 2026/0457, contrat n° 12-3456789-0.",
         "Référence deux mille vingt-six barre zéro quatre cent cinquante-sept, contrat numéro un deux, trois quatre "
         "cinq six sept huit neuf, zéro."},
        {"Moule Ø 26 cm, pour 4 pers, cuisson à 180 °C pendant 20–25 min.",
         "Moule diamètre vingt-six centimètres, pour quatre personnes, cuisson à cent quatre-vingts degrés Celsius "
         "pendant vingt à vingt-cinq minutes."},
        {"Le kWh coûte 0,32 €/kWh et la voiture consomme 18,5 kWh/100 km.",
         "Le kWh coûte trente-deux centimes le kilowattheure et la voiture consomme dix-huit virgule cinq "
         "kilowattheures aux cent kilomètres."},
        {"Huile sur toile, 73 × 92 cm, seconde moitié du XVe siècle.",
         "Huile sur toile, soixante-treize par quatre-vingt-douze centimètres, seconde moitié du quinzième siècle."},
        {"Réservation n° HX7K2P, arrivée à partir de 15 h 00.",
         "Réservation numéro ache ixe sept ka deux pé, arrivée à partir de quinze heures."},
        {"Inv. 1234, H. 45 cm, Cat. 56.",
         "numéro d'inventaire mille deux cent trente-quatre, hauteur quarante-cinq centimètres, numéro de catalogue "
         "cinquante-six."},
        {"Entrée 12 €/8 € tarif réduit, consigne 0,25 €.",
         "Entrée douze euros ou huit euros tarif réduit, consigne vingt-cinq centimes."},
        {"0,998 kg × 3,49 €/kg = 3,48 €.",
         "zéro virgule neuf cent quatre-vingt-dix-huit kilogramme fois trois euros quarante-neuf le kilo égale trois "
         "euros quarante-huit."},
        {"Réunion le mar. 10/03 de 9 h à 11 h 30, salle 204.",
         "Réunion le mardi dix mars de neuf heures à onze heures trente, salle deux cent quatre."},
        {"Vitesse 1/250 s, ISO 3200, balance des blancs 5600 K.",
         "Vitesse un deux cent cinquantième de seconde, ISO trois mille deux cents, balance des blancs cinq mille six "
         "cents kelvins."},
        {"1. e4 e5 2. Cf3 Cc6 3. Fb5 a6.",
         "un, e quatre, e cinq; deux, cavalier f trois, cavalier c six; trois, fou b cinq, a six."},
        {"12. Dxf7+ Rd8 13. Txe8#, puis 0-0-0 et O-O ; résultat ½–½.",
         "douze, dame prend f sept échec, roi d huit; treize, tour prend e huit mat, puis grand roque et petit roque; "
         "résultat nulle."},
        {"1. Introduction et 2. Méthodes.", "un. Introduction et deux. Méthodes."},
        {"Photo 1/5 😀 x3, carte 7/52.", "Photo un sur cinq 😀 fois trois, carte sept sur cinquante-deux."},
        {"Si f(x) = 2x − 1, alors f(3) = 5.", "Si f de x égale deux x moins un, alors f de trois égale cinq."},
        {"Lecture : 1 Co 13,4-7.", "Lecture: Première aux Corinthiens chapitre treize, versets quatre à sept."},
        // A DOI, its digits one by one.
        {"Voir doi:10.1000/182.", "Voir doi: un zéro point un zéro zéro zéro barre oblique un huit deux."},
        {"Robe taille 36/38 (40/42).", "Robe taille trente-six trente-huit (quarante quarante-deux)."},
        {"OD : Sph −2,25 Cyl −0,50 Axe 180° Add +2,00",
         "OD: sphère moins deux virgule vingt-cinq cylindre moins zéro virgule cinquante Axe cent quatre-vingts degrés "
         "addition plus deux"},
        {"Résolution 96 kHz/24 bits et PAO 12M.",
         "Résolution quatre-vingt-seize kilohertz, vingt-quatre bits et PAO douze mois."},
        {"Hauteur de neige : 45/180 cm.", "Hauteur de neige: quarante-cinq et cent quatre-vingts centimètres."},
        {"Dose : 1 ml/10 kg.", "Dose: un millilitre pour dix kilogrammes."},
        {"Saison 2, épisode 5/10.", "Saison deux, épisode cinq sur dix."},
        {"Ampli 2 × 50 W RMS, réponse en fréquence 20 Hz – 20 kHz.",
         "Ampli deux par cinquante watts RMS, réponse en fréquence vingt hertz – vingt kilohertz."},
        {"Papier A4 80 g/m².", "Papier A quatre quatre-vingts grammes par mètre carré."},
        {"38/42 remontées ouvertes.", "trente-huit sur quarante-deux remontées ouvertes."},
        {"Imprimante 1200 × 1200 dpi, 25 p./min.",
         "Imprimante mille deux cents par mille deux cents dpi, vingt-cinq pages par minute."},
        {"Imprimante laser 21 ppm, toner pour 3000 pages.",
         "Imprimante laser vingt et une pages par minute, toner pour trois mille pages."},
        {"Dureté de l'eau 8 °dH, idéale pour l'aquarium.",
         "Dureté de l'eau huit degrés allemands, idéale pour l'aquarium."},
        {"Classe énergétique A+++, niveau sonore 47 dB(A).",
         "Classe énergétique A plus plus plus, niveau sonore quarante-sept décibels A."},
        {"Diamant de 0,25 ct, étanche jusqu'à 10 ATM, soit 1 ATM de plus.",
         "Diamant de zéro virgule vingt-cinq carat, étanche jusqu'à dix atmosphères, soit une atmosphère de plus."},
        {"Batterie 625 Wh.", "Batterie six cent vingt-cinq wattheures."},
        {"Prise 230 V/16 A, différentiel 40 A/30 mA.",
         "Prise deux cent trente volts, seize ampères, différentiel quarante ampères, trente milliampères."},
        {"Pneu 37-622, parcours 10-20 km.", "Pneu trente-sept, six cent vingt-deux, parcours dix à vingt kilomètres."},
        {"Pédalier 50/34, cassette 11-32.", "Pédalier cinquante trente-quatre, cassette onze à trente-deux."},
        {"OR 1,8 (voir fig. 2a et tab. 3).", "OR un virgule huit (voir figure deux a et tableau trois)."},
        {"Nitrox EAN32, bouteille de 200 bar.", "Nitrox E A N trente-deux, bouteille de deux cents bar."},
        {"Fermeture du 1.3. au 15.6., taille minimale 40 cm.",
         "Fermeture du premier mars au quinze juin, taille minimale quarante centimètres."},
        {"Calibre .308 Win. et 7×64, ou .300 Win. Mag.",
         "Calibre trois cent huit Winchester et sept par soixante-quatre, ou trois cents Winchester Magnum."},
        {"Palier de sécurité 5 m/3 min, visibilité 15 m.",
         "Palier de sécurité cinq mètres, trois minutes, visibilité quinze mètres."},
        {"Taille M/L.", "Taille M, L."},
        {"Tempo ♩ = 120.", "Tempo noire égale cent vingt."},
        {"La locomotive BR 218 467-3 est arrivée.",
         "La locomotive BR deux cent dix-huit, quatre cent soixante-sept, trois est arrivée."},
        {"λ = 532 nm et c ≈ 3 · 10⁸ m/s.",
         "lambda égale cinq cent trente-deux nanomètres et c environ trois fois dix puissance huit mètres par "
         "seconde."},
        {"ΔT = 15 K, η = 0,85, ρ = 1000 kg/m³.",
         "delta T égale quinze kelvins, êta égale zéro virgule quatre-vingt-cinq, rhô égale mille kilogrammes par "
         "mètre cube."},
        {"N = 6,022 · 10²³ mol⁻¹", "N égale six virgule zéro deux deux fois dix puissance vingt-trois par mole"},
        {"ADR classe 3, UN 1203.", "ADR classe trois, UN un deux zéro trois."},
        {"Pour l'accord de do, le doigté est x32010.",
         "Pour l'accord de do, le doigté est ixe trois deux zéro un zéro."},
        {"Thé : 3 g/200 ml, 3–4 min.", "Thé: trois grammes pour deux cents millilitres, trois à quatre minutes."},
        {"Ratio 1:16, résistance de 10 kΩ et condensateur de 4,7 µF.",
         "Ratio un à seize, résistance de dix kiloohms et condensateur de quatre virgule sept microfarads."},
        {"Impression à 60 mm/s, O₂ 4 l/min.",
         "Impression à soixante millimètres par seconde, O deux, quatre litres par minute."},
        {"Filtre V60 : 15 g de café pour 250 ml d'eau à 94 °C, ratio 1:16,7.",
         "Filtre V soixante: quinze grammes de café pour deux cent cinquante millilitres d'eau à quatre-vingt-quatorze "
         "degrés Celsius, ratio un à seize virgule sept."},
        {"Le morceau est en mesure à 6/8, puis mesure 4/4 ; 3/4 des cas.",
         "Le morceau est en mesure à six huit, puis mesure quatre quatre; trois quarts des cas."},
        {"Paracétamol 1 g IV toutes les 8 h, puis en IV lente ; Henri IV.",
         "Paracétamol un gramme i vé toutes les huit heures, puis en i vé lente; Henri quatre."},
    };
    check(cases, "fr");
}

TEST(FrenchSentences, RecordsLabsAndSpecs) {
    const std::pair<const char *, const char *> cases[] = {
        // A piece's move alone reads where it takes or checks.
        {"Après Dxd7+ les Blancs ont gagné la qualité.",
         "Après dame prend d sept échec les Blancs ont gagné la qualité."},
        // A family record's signs of death and marriage.
        {"Jean Dupont († 1901).", "Jean Dupont (décès mille neuf cent un)."},
        {"⚭ 1870 à Lyon.", "mariage mille huit cent soixante-dix à Lyon."},
        // A repetition's pace after "@", no clock time.
        {"Séries de 5×1000 m @ 3:45.", "Séries de cinq par mille mètres à trois minutes quarante-cinq secondes."},
        {"10×400 m @ 1:01, 2 km @ 4:00.",
         "dix par quatre cents mètres à une minute une seconde, deux kilomètres à quatre minutes."},
        // A concentration and a count per millilitre.
        {"Utiliser de l'EDTA 2 mM et 10⁶ cellules/ml.",
         "Utiliser de l'EDTA deux millimolaire et dix puissance six cellules par millilitre."},
        // Units per weight and per second, a memory's speed.
        {"FTP de 280 W, soit 4,2 W/kg.",
         "FTP de deux cent quatre-vingts watts, soit quatre virgule deux watts par kilogramme."},
        {"Mémoire DDR5-6000, lecture à 7000 Mo/s.",
         "Mémoire DDR5 six mille, lecture à sept mille mégaoctets par seconde."},
        // A capacitor's rating and two mains frequencies.
        {"Condensateur de 4,7 µF/25 V, alimentation 50/60 Hz.",
         "Condensateur de quatre virgule sept microfarads, vingt-cinq volts, alimentation cinquante ou soixante "
         "hertz."},
        // A clock in UTC before its zoulou; a climbing grade's plus.
        {"ETA 14:35Z ; bloc en 7a+ et voie en 6c+.",
         "ETA quatorze heures trente-cinq zoulou; bloc en sept a plus et voie en six cé plus."},
        // A watch's rate from its loss to its gain.
        {"Marche −4/+6 s par jour.", "Marche moins quatre à plus six secondes par jour."},
    };
    check(cases, "fr");
}
