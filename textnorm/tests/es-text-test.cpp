// Spanish texts through the C interface: numbers, decimals, fractions, ordinals and
// abbreviations read as a speaker would.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using textnorm_test::normalize;
using Case = std::pair<const char *, const char *>;

void expect_all(const Case * cases, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(normalize(cases[i].first, "es"), cases[i].second) << "input: " << cases[i].first;
    }
}

}  // namespace

TEST(SpanishText, Supported) {
    EXPECT_TRUE(talvex_textnorm_supported("es", 2));
}

TEST(SpanishText, Cardinals) {
    const Case cases[] = {
        {"0", "cero"},
        {"21", "veintiuno"},
        {"31", "treinta y uno"},
        {"100", "cien"},
        {"101", "ciento uno"},
        {"215", "doscientos quince"},
        {"1001", "mil uno"},
        {"21000", "veintiún mil"},
        {"1.000.000", "un millón"},
        {"1 000 000", "un millón"},
        {"1.000 000", "un millón"},
        {"2000000", "dos millones"},
        {"1001000", "un millón mil"},
        {"1000000000", "mil millones"},
        {"1000001000000", "un billón un millón"},
        {"-5", "menos cinco"},
        {"el 5 de enero", "el cinco de enero"},
        // A day and a month closed by points after a weekday or a deadline.
        {"Cita el jueves 9.1. a las 14:30; confirmar antes del 1.6.",
         "Cita el jueves nueve de enero a las catorce y media; confirmar antes del primero de junio."},
        // The short form stays before a noun; a number that stands alone says its last one
        // in full.
        {"Tiene 21 libros y 1 hijo.", "Tiene veintiún libros y un hijo."},
        {"Hay 21000 personas.", "Hay veintiún mil personas."},
        {"Tiene 1.", "Tiene uno."},
        // Brackets and quotes keep the blanks they had.
        {"(Véase la pág. 12.) Y ( 5 ).", "(Véase la página doce.) Y ( cinco )."},
        // A page or pages written short before their number; "p." before a word stays.
        {"Véase p. 12–15 y pp. 20-22.", "Véase página doce a quince y páginas veinte a veintidós."},
        {"p. ej. la p. de", "por ejemplo la p. de"},
        // Percentage points, no pages.
        {"Cae 3 p.p. y 0,5 p.p. en la pág. 12.",
         "Cae tres puntos porcentuales y cero coma cinco puntos porcentuales en la "
         "página doce."},
        {"El Euríbor baja 25 p.b. hoy.", "El Euríbor baja veinticinco puntos básicos hoy."},
        {"El bono sube 1 p.b. hoy.", "El bono sube un punto básico hoy."},
        {"Niveles de PM2.5 y PM10 elevados.", "Niveles de PM dos coma cinco y PM diez elevados."},
        {"Dosis de 0,5 mg/kg/día a 300 Mb/s.",
         "Dosis de cero coma cinco miligramos por kilogramo al día a trescientos megabits por segundo."},
        {"IVA incluido (21 %), [5 años] y «3 hijos».",
         "IVA incluido (veintiuno por ciento), [cinco años] y «tres "
         "hijos»."},
        // A number after an inverted mark or before a mark that closes a quote keeps their spacing.
        {"¡3 goles! «¿3 o 4?» (¡5!) «son 4?» y \"4!\"",
         "¡tres goles! «¿tres o cuatro?» (¡cinco!) «son cuatro?» y \"cuatro!\""},
        {"del 1 al 31", "del uno al treinta y uno"},
        {"Carga del 10–80 % en 28 min, del 1-5 de mayo.",
         "Carga del diez al ochenta por ciento en veintiocho minutos, del uno al cinco de mayo."},
        {"Solo 1 de cada 10.", "Solo uno de cada diez."},
        {"El resultado fue 1-0.", "El resultado fue uno a cero."},
        {"Son 31 en total.", "Son treinta y uno en total."},
        // A leading zero reads digit by digit; no reading: 25 digits, a digit glued to a letter.
        {"007", "cero cero siete"},
        {"1234567890123456789012345", "1234567890123456789012345"},
        {"a5", "a5"},
        {"5b", "5b"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, GenderBeforeNouns) {
    const Case cases[] = {
        {"1 taza y 21 cucharadas", "una taza y veintiuna cucharadas"},
        {"200 personas y 1 problema", "doscientas personas y un problema"},
        {"1 vez cada 21 días", "una vez cada veintiún días"},
        {"Son 31 canciones.", "Son treinta y una canciones."},
        {"1 mujer, 21 mujeres, 1 calle y 31 partes", "una mujer, veintiuna mujeres, una calle y treinta y una partes"},
        // One in every so many agrees with the noun after both numbers.
        {"1 de cada 3 personas, 21 de cada 100 mujeres, 1 de cada 5 hombres, 1 de cada 4 y 1 de cada casa",
         "una de cada tres personas, veintiuna de cada cien mujeres, uno de cada cinco hombres, uno de cada cuatro y "
         "uno de cada casa"},
        // A name is no noun the number agrees with; nor a toll-free number inside it.
        {"28001 Madrid", "veintiocho mil uno Madrid"},
        {"Vive en el 28001 de Madrid.", "Vive en el veintiocho mil uno de Madrid."},
        // Nor is the number of a flight or a train after its code.
        {"El vuelo LH 441 lleva retraso y el AVE 6201 sale.",
         "El vuelo LH cuatro cuatro uno lleva retraso y el AVE seis mil doscientos uno sale."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, RoundMillionsBeforeANounTakeDe) {
    const Case cases[] = {
        {"Son 3 000 000 habitantes", "Son tres millones de habitantes"},
        {"1.000.000 personas y 21.000.000 votos", "un millón de personas y veintiún millones de votos"},
        {"300.000.000 personas", "trescientos millones de personas"},
        {"3.000.000 km y 1.000.000 m²", "tres millones de kilómetros y un millón de metros cuadrados"},
        // A "de" written or said with a currency stays single.
        {"3.000.000 de personas y 3.000.000 €", "tres millones de personas y tres millones de euros"},
        // None after other numbers, nor before a mark, a number or a name.
        {"3.000.001 personas", "tres millones una personas"},
        {"3.000.000. 2.000.000, 4.000.000 5", "tres millones. dos millones, cuatro millones cinco"},
        {"3.000.000 Madrid", "tres millones Madrid"},
        // A verb after them is no noun.
        {"Más de 3.000.000 viven aquí y 2.000.000 votaron", "Más de tres millones viven aquí y dos millones votaron"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Ranges) {
    const Case cases[] = {
        {"10-20 km", "diez a veinte kilómetros"},
        {"Si x ≠ 0 y a ≠ b", "Si x distinto de cero y a distinto de b"},
        {"Faltan 1 mi y 26,2 mi", "Faltan una milla y veintiséis coma dos millas"},
        {"Entre 10-20 personas.", "Entre diez y veinte personas."},
        {"Ver págs. 12–15.", "Ver páginas doce a quince."},
        {"Calle Mayor 10-12", "Calle Mayor diez a doce"},
        // So the en dash between blanks; a chain of three stays.
        {"Caminan 5 – 10 km, entre 10 – 20 personas.",
         "Caminan cinco a diez kilómetros, entre diez y veinte personas."},
        {"Ganó 3 – 1 en 1990 – 1995.", "Ganó tres a uno en mil novecientos noventa a mil novecientos noventa y cinco."},
        {"1 – 2 – 3", "uno – dos – tres"},
        {"Ganó 102 – 98 con -5 – 10 °C.",
         "Ganó ciento dos a noventa y ocho con menos cinco a diez grados centígrados."},
        // A chain or a code is no range; decimals are one as a whole.
        {"Pauta 1-0-1.", "Pauta uno, cero, uno."},
        {"Ley 2020-12", "Ley 2020-12"},
        {"1,5-2,5 kg", "uno coma cinco a dos coma cinco kilogramos"},
        // Numbers grouped in thousands read "a" at their dash too; a chain of them does not.
        {"Salario: 45.000–55.000 € y 1.000 - 2.500 km.",
         "Salario: cuarenta y cinco mil a cincuenta y cinco mil euros y mil a dos mil quinientos kilómetros."},
        {"1.000-2.000-3.000", "mil - dos mil - tres mil"},
        // A colon before one digit joins a score or a ratio.
        {"Resultado final: 3:1, luego 0:2.", "Resultado final: tres a uno, luego cero a dos."},
        // A dilution past what a clock shows.
        {"Adrenalina 1:1000, dilución 1:100 a las 1:10.",
         "Adrenalina uno a mil, dilución uno a cien a las una y "
         "diez."},
        // Verses after a chapter.
        {"Juan 3:16-18.", "Juan tres: dieciséis al dieciocho."},
        // A comma after a book parts a chapter and its verses, no decimal.
        {"Juan 3,16 y Mateo 5,3-12.", "Juan tres, dieciséis y Mateo cinco, tres al doce."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Decimals) {
    const Case cases[] = {
        {"3,5", "tres coma cinco"},
        {"3,50", "tres coma cincuenta"},
        {"3,05", "tres coma cero cinco"},
        // Three decimals that end in a zero read as hundreds, no pair and a zero.
        {"Peso: 1,250 kg; tara 0,100 kg.",
         "Peso: uno coma doscientos cincuenta kilogramos; tara cero coma cien kilogramos."},
        {"0,5", "cero coma cinco"},
        {"1.000,5", "mil coma cinco"},
        {"1000,5", "mil coma cinco"},
        {"3,14 15", "tres coma catorce quince"},
        {"3 millones", "tres millones"},
        {"3  millones", "tres millones"},
        {"1,5 millones", "uno coma cinco millones"},
        {"-2,5 millones", "menos dos coma cinco millones"},
        {"21 millones", "veintiún millones"},
        {"1,21", "uno coma veintiuno"},
        {"r = 0,1 y 2,1 puntos", "r es igual a cero coma uno y dos coma uno puntos"},
        // A plus sign before a short number; a telephone number keeps its reading.
        {"+50 XP, +1 y solo +18", "más cincuenta XP, más uno y solo más dieciocho"},
        // A sum with no result, glued or spaced; a telephone number keeps its own plus.
        {"Marcó en el 90+3, o en el 45 + 2.", "Marcó en el noventa más tres, o en el cuarenta y cinco más dos."},
        // The minute of a match with its mark.
        {"Gol en el minuto 45', al 90' y en el 21′.",
         "Gol en el minuto cuarenta y cinco, al minuto noventa y en el "
         "minuto veintiuno."},
        // A count and more, an age rating; no sum or language name.
        {"Película 18+, para 65+ y 7+ años; 2+2=4 y C++.",
         "Película dieciocho más, para sesenta y cinco más y más de siete años; dos más dos es igual a cuatro y C++."},
        {"Pide 3+ años de experiencia, 12+ meses o 2+ días; 3+ libros.",
         "Pide más de tres años de experiencia, más de doce meses o más de dos días; tres más libros."},
        {"Es 1+1, no 12+345+6 ni 1+2.5", "Es uno más uno, no 12+345+6 ni 1+2.5"},
        {"Tiene 10 000+ usuarios y 10.000+ descargas.", "Tiene diez mil más usuarios y diez mil más descargas."},
        // Lone letters joined by plus signs, spaced or glued, after a capital.
        {"Inversión en I + D. Planes de I+D+i y C++.", "Inversión en I más D. Planes de I más D más i y C++."},
        // A division or a minus sign between numbers; between letters it stays.
        {"Son 10 ÷ 2 y 5 − 3, no a ÷ b", "Son diez entre dos y cinco menos tres, no a ÷ b"},
        // An en dash before an equals sign subtracts; without one it joins a range.
        {"10 – 3 = 7, 2,5 – 1,5 = 1 y 5 – 10 km",
         "diez menos tres es igual a siete, dos coma cinco menos uno coma cinco es igual a uno y cinco a diez "
         "kilómetros"},
        {"Sabemos que 3 + 5 – 2 = 6.", "Sabemos que tres más cinco menos dos es igual a seis."},
        {"El № 7 y el nº 8", "El número siete y el número ocho"},
        {"+34912345678", "más tres cuatro nueve uno dos tres cuatro cinco seis siete ocho"},
        // A version in three numbers or more; a code with a leading zero digit by digit.
        {"la versión 2.4.1 y 10.15.7.", "la versión dos punto cuatro punto uno y diez punto quince punto siete."},
        {"la compilación 10.0.19045 pesa 1,2 GB.",
         "la compilación diez punto cero punto diecinueve mil cuarenta y cinco pesa uno coma dos gigabytes."},
        {"Código HS 8471.30, saldo 1234.56.",
         "Código HS ocho mil cuatrocientos setenta y uno punto treinta, saldo mil doscientos treinta y cuatro punto "
         "cincuenta y seis."},
        // A version after its v; after its noun the v is not said.
        {"Instale v2.3.1 o la versión v10.0.4.",
         "Instale versión dos punto tres punto uno o la versión diez punto cero punto cuatro."},
        {"Salió la v2.3, no la V1.0.", "Salió la versión dos punto tres, no la versión uno punto cero."},
        // After its v a number of three digits is no group of thousands.
        {"La versión v2.300 y 2.300 usuarios.", "La versión dos punto trescientos y dos mil trescientos usuarios."},
        // E-notation with a point reads as with a comma.
        {"3.2e5 y 6,02e23",
         "tres coma dos por diez elevado a cinco y seis coma cero dos por diez elevado a veintitrés"},
        {"Un error de 1.5E-3.", "Un error de uno coma cinco por diez elevado a menos tres."},
        // A unit after it, in its plural; a word that is none stays.
        {"La concentración es 1.5E-3 mol por litro, 6.02E23 kg, de 1E-3 a 2E-3.",
         "La concentración es uno coma cinco por diez elevado a menos tres moles por litro, seis coma cero dos por "
         "diez "
         "elevado a veintitrés kilogramos, de uno por diez elevado a menos tres a dos por diez elevado a menos tres."},
        // A count in thousands written short before what it counts; a K alone stays a letter.
        {"Tiene 1.5K seguidores, 21K visitas y 10K likes; a 300 K.",
         "Tiene mil quinientos seguidores, veintiún mil visitas y diez mil likes; a trescientos kelvin."},
        // With a fraction it counts at the end of its clause too; a whole one there stays.
        {"Tiene 1.5K. Llegó a 2.05K, no a 4K.", "Tiene mil quinientos. Llegó a dos mil cincuenta, no a cuatro K."},
        // A formula glued around its equals sign.
        {"La fórmula E=mc², luego y=x³.", "La fórmula E es igual a m c al cuadrado, luego y es igual a x al cubo."},
        {"el código 08001 y el 0123", "el código cero ocho cero cero uno y el cero uno dos tres"},
        // The noun stands between a whole number and its half.
        {"1 ½ taza de leche, 2 ½ vasos y 1½ hora", "una taza y media de leche, dos vasos y medio y una hora y media"},
        {"1 1/2 tazas y 2 1/2 horas", "una taza y media y dos horas y media"},
        {"1½ kg de harina, 2 ½ cdas de aceite, 1 ½ h y 2½ min.",
         "un kilogramo y medio de harina, dos cucharadas y media de aceite, una hora y media y dos minutos y medio."},
        // Counts written short; 4K is a resolution.
        {"10k seguidores, 1,2M de visitas, 1M de likes y una tele 4K",
         "diez mil seguidores, uno coma dos millones de visitas, un millón de likes y una tele cuatro K"},
        // Millions written short, or in full, take "de" before a plural noun the text gives
        // without it; not before a verb or an adverb.
        {"1,2M visitas, 1M seguidores, 5k seguidores",
         "uno coma dos millones de visitas, un millón de seguidores, cinco mil seguidores"},
        {"1,2M más, 3M viven, 3.000.000 más", "uno coma dos millones más, tres millones viven, tres millones más"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Fractions) {
    const Case cases[] = {
        {"1/2", "medio"},
        {"3/4", "tres cuartos"},
        {"1/3", "un tercio"},
        {"5/11", "cinco onceavos"},
        {"2 1/2", "dos y medio"},
        {"21/2", "veintiuna medias"},
        {"-1/4", "menos un cuarto"},
        {"1/1000000", "un millonésimo"},
        {"½", "medio"},
        {"2 ½", "dos y medio"},
        {"1 / 2", "medio"},
        {"1/100", "un centésimo"},
        {"2/101", "dos sobre ciento uno"},
        {"3/1.000", "tres milésimos"},
        {"1.000/2", "mil medios"},
        // The number of an act and its year.
        {"la Ley 39/2015 y el Real Decreto 463/2020",
         "la Ley treinta y nueve barra dos mil quince y el Real Decreto cuatrocientos sesenta y tres barra dos mil "
         "veinte"},
        {"1/2000", "un dosmilésimo"},
        // A year and the next one: a season.
        {"La temporada 2020/21 y el ejercicio 2023/24.",
         "La temporada dos mil veinte veintiuno y el ejercicio dos mil veintitrés veinticuatro."},
        {"2023/25", "dos mil veintitrés barra veinticinco"},
        // A number over a smaller one numbers a case or a file.
        {"Expediente n.º 123/26 y ref. 2024/117",
         "Expediente número ciento veintitrés barra veintiséis y referencia "
         "dos mil veinticuatro barra ciento diecisiete"},
        // Two sizes.
        {"Talla 38/40, talla 21/22", "Talla treinta y ocho cuarenta, talla veintiuno veintidós"},
        // So is round the clock.
        {"Abierto 24/7, 3/7 del total.", "Abierto veinticuatro siete, tres séptimos del total."},
        // A rating with a decimal is read "sobre".
        {"Valoración: 4,5/5.", "Valoración: cuatro coma cinco sobre cinco."},
        // Odds after their name.
        {"Cuota 5/2, cuotas 10/1", "Cuota cinco a dos, cuotas diez a uno"},
        // So is a full mark.
        {"Un 10/10 y 5/5 estrellas", "Un diez sobre diez y cinco sobre cinco estrellas"},
        // A mark after its word, perhaps with its kind between; a fraction elsewhere stays one.
        {"Nota mínima: 5/10, nota final 15/20; añade 3/4 de taza.",
         "Nota mínima: cinco sobre diez, nota final quince sobre veinte; añade tres cuartos de taza."},
        {"Saqué una nota de 87/100 y una puntuación de 7,5/10.",
         "Saqué una nota de ochenta y siete sobre cien y una puntuación de siete coma cinco sobre diez."},
        {"Vuelta 52/57 del Gran Premio.", "Vuelta cincuenta y dos sobre cincuenta y siete del Gran Premio."},
        // So is a score before its points; a share of them and an act of a year are not.
        {"Tiene 85/100 puntos, 7/10 puntos, 3/4 de los puntos y Ley 39/2015 puntos",
         "Tiene ochenta y cinco sobre cien puntos, siete sobre diez puntos, tres cuartos de los puntos y Ley "
         "treinta y nueve barra dos mil quince puntos"},
        // A month and a year on a label; a month of ten to twelve only after the label.
        {"CAD 08/2027, CAD 12/2027 y Ley 12/2015",
         "CAD agosto de dos mil veintisiete, CAD diciembre de dos mil "
         "veintisiete y Ley doce barra dos mil quince"},
        // An identity or tax number, digit by digit.
        {"NIF: 12345678Z. DNI 12345678-Z y NIE X1234567L; NIF 123",
         "NIF: uno dos tres cuatro cinco seis siete ocho Z. DNI uno dos tres cuatro cinco seis siete ocho Z y NIE X "
         "uno "
         "dos tres cuatro cinco seis siete L; NIF ciento veintitrés"},
        // After an article, the month's name.
        {"Se entrega antes del 05/2027; caduca el 01/2026.",
         "Se entrega antes del mes de mayo de dos mil veintisiete; caduca el mes de enero de dos mil veintiséis."},
        // A fraction sign glued to its whole number.
        {"2½", "dos y medio"},
        {"Son 2¼, 3¾ y 1⅓.", "Son dos y un cuarto, tres y tres cuartos y uno y un tercio."},
        // A half agrees with a feminine noun.
        {"½ taza de leche", "media taza de leche"},
        {"1 ½ tazas", "una taza y media"},
        // A point after the noun ends the sentence.
        {"Hotel de 3½ estrellas. Son 2 ½ horas.", "Hotel de tres estrellas y media. Son dos horas y media."},
        {"½ kilo", "medio kilo"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Ordinals) {
    const Case cases[] = {
        {"1º", "primero"},
        {"1°", "primero"},
        {"1o", "primero"},
        {"1ro", "primero"},
        {"1.º", "primero"},
        {"1ª", "primera"},
        {"1a", "primera"},
        {"1.ª", "primera"},
        {"1er", "primer"},
        {"1ᵉʳ", "primer"},
        {"1.er", "primer"},
        {"3er", "tercer"},
        {"11er", "decimoprimer"},
        {"21er", "vigesimoprimer"},
        {"1era", "primera"},
        {"18º", "decimoctavo"},
        {"118º", "centésimo decimoctavo"},
        {"1.000º", "milésimo"},
        {"2345º", "dosmilésimo tricentésimo cuadragésimo quinto"},
        {"XIV", "decimocuarto"},
        {"xiv", "decimocuarto"},
        {"MI", "milésimo primero"},
        // Not ordinals: mixed case, exceptions, a Roman run glued to a letter, a million.
        {"Xiv", "Xiv"},
        {"mi", "mi"},
        {"XIVa", "XIVa"},
        {"1000000º", "1000000º"},
        // A capital C, D, L or M alone is a letter: a vitamin, a size, a group.
        {"Toma vitamina C y D cada día.", "Toma vitamina C y D cada día."},
        {"la talla M o la L", "la talla M o la L"},
        {"el Grupo C", "el Grupo C"},
        {"en el 44 a. C.", "en el cuarenta y cuatro antes de Cristo."},
        {"el siglo XV y Luis XIV", "el siglo quince y Luis catorce"},
        // Letters after an amount are its unit, not a numeral.
        {"Una tensión de 230 V y 5 L de agua.", "Una tensión de doscientos treinta voltios y cinco litros de agua."},
        {"Carlos V y Felipe II.", "Carlos quinto y Felipe segundo."},
        // After "la" a Roman numeral is feminine.
        {"la II Guerra Mundial y el II Congreso", "la segunda Guerra Mundial y el segundo Congreso"},
        {"La XV edición", "La decimoquinta edición"},
        // A lone X is the letter but after a ruler's name or a century.
        {"Publicó en X que los rayos X y Pío X", "Publicó en X que los rayos X y Pío décimo"},
        {"La Xbox Series X, el rayo X, la generación X, Malcolm X y el iPhone X; Alfonso X y el siglo X.",
         "La Xbox Series X, el rayo X, la generación X, Malcolm X y el iPhone X; Alfonso décimo y el siglo diez."},
        // After a name or a noun a numeral above ten is a cardinal; before the noun, an ordinal.
        {"Benedicto XVI, el capítulo XII y el XV Congreso",
         "Benedicto dieciséis, el capítulo doce y el decimoquinto "
         "Congreso"},
        // The degree sign typed for "º" in small ordinals; larger numbers are degrees.
        {"El 3° piso y el 29° lugar", "El tercer piso y el vigesimonoveno lugar"},
        // Before a height's word the sign measures degrees.
        {"Venus estará a 25° sobre el horizonte y el Sol 8° bajo él.",
         "Venus estará a veinticinco grados sobre el horizonte y el Sol ocho grados bajo él."},
        // Primero and tercero lose their -o before a noun, not before a word such as "de" or "en",
        // nor before a floor's side.
        {"El 1.º puesto, el 3º piso y el 21.º aniversario",
         "El primer puesto, el tercer piso y el vigesimoprimer "
         "aniversario"},
        {"Quedó 3.º en la carrera, el 1.º de la clase; 1.º B y 3.º izquierda",
         "Quedó tercero en la carrera, el primero de la clase; primero B y tercero izquierda"},
        {"El 2.º puesto y el 11.º lugar", "El segundo puesto y el undécimo lugar"},
        {"El 1.º es Juan y el 3.º fue Luis.", "El primero es Juan y el tercero fue Luis."},
        // A queen's numeral is feminine.
        {"Isabel II y Felipe II", "Isabel segunda y Felipe segundo"},
        // After a code of capitals, any numeral is a cardinal.
        {"Compré GTA V y GTA IV.", "Compré GTA cinco y GTA cuatro."},
        {"Star Wars: Episodio IV y Carlos V.", "Star Wars: Episodio cuatro y Carlos quinto."},
        // After the capitalised title of a work the numeral is a cardinal; a ruler's stays ordinal.
        {"Rocky IV, Star Wars III, Parte II y el Concilio Vaticano II",
         "Rocky cuatro, Star Wars tres, Parte dos y el "
         "Concilio Vaticano segundo"},
        {"Enrique VIII, Juan Pablo II y Isabel II", "Enrique octavo, Juan Pablo segundo y Isabel segunda"},
        // CD is a disc, not four hundred.
        {"El CD 2 del Vol. 3", "El CD dos del Volumen tres"},
        // Music and games.
        {"Sonata en do# menor, op. 27, en si♭ mayor.",
         "Sonata en do sostenido menor, opus veintisiete, en si bemol mayor."},
        {"Partida 1v1 o 5v5.", "Partida uno contra uno o cinco contra cinco."},
        {"La Lotería 6/49 o la Primitiva 6/49, no 6/49.",
         "La Lotería seis de cuarenta y nueve o la Primitiva seis de cuarenta y nueve, no seis cuarentainueveavos."},
        {"Es el #1, bonus x2, y #viaje2024.", "Es el número uno, bonus por dos, y hashtag viaje dos mil veinticuatro."},
        {"Pedido #123456 enviado; ref. #0153, color #336699.",
         "Pedido número ciento veintitrés mil cuatrocientos cincuenta y seis enviado; referencia número cero uno cinco "
         "tres, color #336699."},
        {"1920 × 1080 @ 144 Hz, 1920x1080@60Hz; hola@ejemplo.com, a1@60Hz.de",
         "mil novecientos veinte por mil ochenta a ciento cuarenta y cuatro hercios, mil novecientos veinte por mil "
         "ochenta a sesenta hercios; h o l a arroba e j e m p l o punto com, a uno arroba seis cero H z punto d e"},
        {"Voy por el lvl 5.", "Voy por el nivel cinco."},
        {"Tira 2d6 y 1d20+3; en 3d o 2d7 no.", "Tira dos de seis y uno de veinte más tres; en 3d o 2d7 no."},
        {"Tiene 1,2k me gusta y 12,5K seguidores; una resistencia de 4,7k Ω.",
         "Tiene mil doscientos me gusta y doce mil quinientos seguidores; una resistencia de 4,7k Ω."},
        // A capital after a number: a seat, a network; 4K is a resolution, 1080p its lines.
        {"Asiento 14C, la 5G y una tele 4K en 1080p",
         "Asiento catorce C, la cinco G y una tele cuatro K en mil ochenta p"},
        {"Sesión 3A en el aula 2B; cargador de 3A.", "Sesión tres A en el aula dos B; cargador de tres amperios."},
        // A bus's line; a current after a blank, after a line or a bus's volts keep their units.
        {"Coja el autobús 12A o el tranvía 3B; un fusible de 12 A, la línea 16A, el bus 24V.",
         "Coja el autobús doce A o el tranvía tres B; un fusible de doce amperios, la línea dieciséis amperios, el "
         "bus veinticuatro voltios."},
        {"Una pantalla (8K) por 4K€", "Una pantalla (ocho K) por 4K€"},
        // A price for each night.
        {"3 noches a 120 €/noche, 1 €/persona", "tres noches a ciento veinte euros por noche, un euro por persona"},
        {"Desde €120/noche", "Desde ciento veinte euros por noche"},
        // A minus sign before an amount is said.
        {"Pérdida de -200 €", "Pérdida de menos doscientos euros"},
        {"Saldo: −1.234,56 €", "Saldo: menos mil doscientos treinta y cuatro euros cincuenta y seis céntimos"},
        // No cents before the currency's name.
        {"Cuesta 12,00 euros, 1,00 euro o 21,00 libras.", "Cuesta doce euros, un euro o veintiuna libras."},
        // A price for each unit, the unit read whole.
        {"2 €/kg, 12,50 €/m² y €3/l",
         "dos euros por kilogramo, doce euros cincuenta céntimos por metro cuadrado y tres "
         "euros por litro"},
        {"Tomates a 2,99 €/kg, 1,01 €/kg y 0,50 €/l.",
         "Tomates a dos euros noventa y nueve céntimos por kilogramo, un "
         "euro un céntimo por kilogramo y cincuenta céntimos por litro."},
        {"Precio: 0,89 €/ud., huevos a 2 €/ud.",
         "Precio: ochenta y nueve céntimos por unidad, huevos a dos euros por unidad."},
        {"Precio: 1.299,99 €/kg, 1,50 €/uds. y 12.000,50 €/m².",
         "Precio: mil doscientos noventa y nueve euros noventa y nueve céntimos por kilogramo, un euro cincuenta "
         "céntimos por unidad y doce mil euros cincuenta céntimos por metro cuadrado."},
        // Opening days, a range of two weekdays.
        {"Abierto lun-vie, Lun–Sáb y martes-jueves, no lun-vie9",
         "Abierto lunes a viernes, lunes a sábado y martes a "
         "jueves, no lun-vie9"},
        {"Abierto de lun. a vie., el 5 mar. 2020", "Abierto de lunes a viernes, el cinco de marzo de dos mil veinte"},
        {"Abierto de lun. a mar.; a 3.404 m sobre el nivel del mar. Vamos al mar.",
         "Abierto de lunes a martes; a tres mil cuatrocientos cuatro metros sobre el nivel del mar. Vamos al mar."},
        {"Sáb. 10:00-14:00 y Dom. cerrado", "Sábado diez a catorce y Domingo cerrado"},
        // A tyre size is no fraction.
        {"Neumáticos 205/55 R16, 225/45 R17.",
         "Neumáticos doscientos cinco barra cincuenta y cinco erre dieciséis, doscientos veinticinco barra cuarenta y "
         "cinco erre diecisiete."},
        // A tyre's load index and its speed letter, no volts; a current after it keeps its unit.
        {"Neumáticos 205/55 R16 91V, 225/45 R17 94W y un fusible de 16A.",
         "Neumáticos doscientos cinco barra cincuenta y cinco erre dieciséis noventa y uno uve, doscientos veinticinco "
         "barra cuarenta y cinco erre diecisiete noventa y cuatro uve doble y un fusible de dieciséis amperios."},
        // Codes read as codes: a plate, an ISIN, a processor, a concrete class, a glued tyre.
        {"Matrícula 1234 BCD.", "Matrícula uno dos tres cuatro be ce de."},
        {"Placa: 4821-KLM, revisada.", "Placa: cuatro ocho dos uno ka ele eme, revisada."},
        {"El ISIN de la acción es ES0113900J37.",
         "El ISIN de la acción es e ese cero uno uno tres nueve cero cero jota tres siete."},
        {"Procesador Intel Core i7-13700K a 5,4 GHz.",
         "Procesador Intel Core i siete trece mil setecientos ka a cinco coma cuatro gigahercios."},
        {"Hormigón HA-25 o C20/25.", "Hormigón HA veinticinco o ce veinte barra veinticinco."},
        {"Neumático 225/45ZR17 94W.",
         "Neumático doscientos veinticinco barra cuarenta y cinco zeta erre diecisiete noventa y cuatro uve doble."},
        {"Véanse los arts. 1101 y ss. del CC.", "Véanse los artículos mil ciento uno y siguientes del CC."},
        {"Mi VO2máx es de 52 y el tuyo, VO₂max 48.",
         "Mi V O dos máx es de cincuenta y dos y el tuyo, V O dos max cuarenta y ocho."},
        {"Tubería de 1/2″ y racor de 3/4 pulgadas.", "Tubería de media pulgada y racor de tres cuartos de pulgada."},
        {"Actualiza a la versión v2.14.1 antes del lunes.",
         "Actualiza a la versión dos punto catorce punto uno antes del lunes."},
        {"Vuelo IB3456 con localizador XK7P2Q.",
         "Vuelo IB tres cuatro cinco seis con localizador equis ka siete pe dos cu."},
        {"Terminé el medio maratón en 1:45:30.",
         "Terminé el medio maratón en una hora cuarenta y cinco minutos y treinta segundos."},
        // A quarter written with its letter before its year.
        {"Resultados del T3/2026: beneficio neto de 2,3 M€.",
         "Resultados del tercer trimestre de dos mil veintiséis: beneficio neto de dos coma tres millones de euros."},
        {"Previsión T1 2027.", "Previsión primer trimestre de dos mil veintisiete."},
        // A platform's sections, letters named.
        {"El tren efectúa parada en los sectores A–C.", "El tren efectúa parada en los sectores a a ce."},
        // A coordinate: its degrees, minutes and seconds, and its side.
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec menos cinco grados veintitrés minutos veintiocho segundos, más cuarenta y un grados dieciséis minutos."},
        {"Madrid, 40°25′08″N 3°41′W, y 45°01′S.",
         "Madrid, cuarenta grados veinticinco minutos ocho segundos norte "
         "tres grados cuarenta y un minutos oeste, y cuarenta y cinco grados "
         "un minuto sur."},
        {"Toledo, 39°51′N 4°01′O.",
         "Toledo, treinta y nueve grados cincuenta y un minutos norte cuatro grados un minuto oeste."},
        // (A longitude's leading zero goes unsaid.)
        {"Rumbo 045°30′ O, 003°4′5″ N.",
         "Rumbo cuarenta y cinco grados treinta minutos oeste, tres grados cuatro minutos cinco segundos norte."},
        // A side after a blank; a word after the minutes stays a word.
        {"Posición 45°30′ N 3°42′ O, rumbo 12°15′ Este.",
         "Posición cuarenta y cinco grados treinta minutos norte tres grados cuarenta y dos minutos oeste, rumbo doce "
         "grados quince minutos Este."},
        // The side of a coordinate in decimal degrees; a letter E elsewhere stays.
        {"Epicentro en 38,2° N, 142,5° E; otro a 3,7° O. Vitamina E.",
         "Epicentro en treinta y ocho coma dos grados norte, ciento cuarenta y dos coma cinco grados este; otro a tres "
         "coma siete grados oeste. Vitamina E."},
        // Decimal degrees with a point, as from a map.
        {"Coordenadas 47.4211° N, 10.9849° E.",
         "Coordenadas cuarenta y siete coma cuarenta y dos once grados norte, diez coma noventa y ocho cuarenta y "
         "nueve grados este."},
        // A size is no Roman numeral; a rating in stars gives its scale when some are empty.
        {"Talla XL o XXL", "Talla XL o XXL"},
        {"Valoración: ★★★★☆, ★☆☆☆☆ o ★★★",
         "Valoración: cuatro de cinco estrellas, una de cinco estrellas o tres "
         "estrellas"},
        // A season and an episode.
        {"Mira S01E05 y S1E21, no XS01E05.",
         "Mira temporada uno, episodio cinco y temporada uno, episodio veintiuno, no "
         "XS01E05."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, WhitelistAndWords) {
    const Case cases[] = {
        {"Av. Central", "Avenida Central"},
        {"Los años '60 y los ’80", "Los años sesenta y los ochenta"},
        {"Una densidad de 240 hab./km².", "Una densidad de doscientos cuarenta habitantes por kilómetro cuadrado."},
        {"El tte. cnel. García, el gral. Prim y el sgto. Pérez",
         "El teniente coronel García, el general Prim y el "
         "sargento Pérez"},
        // A frequency, and a sharp written with its own sign.
        // Heights, speeds and distances of the air and the sea.
        {"A 1 UA del Sol y a 5,2 UA", "A una unidad astronómica del Sol y a cinco coma dos unidades astronómicas"},
        {"A 35.000 ft y 250 kt, 1 NM o 12 NM",
         "A treinta y cinco mil pies y doscientos cincuenta nudos, una milla "
         "náutica o doce millas náuticas"},
        {"El la a 440 Hz, 1 Hz y en fa♯ menor",
         "El la a cuatrocientos cuarenta hercios, un hercio y en fa sostenido "
         "menor"},
        {"Refugio a 2962 m s. n. m., cena a 25 € p. p. y vino",
         "Refugio a dos mil novecientos sesenta y dos metros "
         "sobre el nivel del mar, cena a veinticinco euros por "
         "persona y vino"},
        {"EE. UU.", "Estados Unidos"},
        {"la Sra. García", "la Señora García"},
        {"S. M. el Rey, SS. MM. los Reyes y D.ª Sofía", "Su Majestad el Rey, Sus Majestades los Reyes y Doña Sofía"},
        {"el Sr. López", "el Señor López"},
        {"c/ Mayor", "calle Mayor"},
        {"p. ej. esto", "por ejemplo esto"},
        {"Vd. y Vds.", "Usted y Ustedes."},
        {"Roma cayó en el 476 d. C.", "Roma cayó en el cuatrocientos setenta y seis después de Cristo."},
        {"según el art. 12, apdo. 2", "según el artículo doce, apartado dos"},
        {"N.º 5, cap. 3, vol. 2, fig. 4", "Número cinco, capítulo tres, volumen dos, figura cuatro"},
        {"frutas, verduras, etc.", "frutas, verduras, etcétera."},
        {"nº 5, Nº 6, aprox. 50 km, IVA incl.",
         "número cinco, Número seis, aproximadamente cincuenta kilómetros, IVA incluido."},
        {"C/ Alcalá 12, 3.º izq.", "calle Alcalá doce, tercero izquierda."},
        // The point of an abbreviation that ends the text also ends the sentence; inside it, not.
        {"Vive en la Pza. Mayor 2, 1.º dcha.", "Vive en la Plaza Mayor dos, primero derecha."},
        {"Portal 3, izda., C.P. 28001.", "Portal tres, izquierda, código postal veintiocho mil uno."},
        {"Artículos 12–14, §§ 12–14.", "Artículos doce a catorce, párrafos doce a catorce."},
        {"Tel.: 912 345 678, véase el § 5.",
         "Teléfono: nueve uno dos tres cuatro cinco seis siete ocho, véase el "
         "párrafo cinco."},
        {"Ref.: 123, ref. 45.", "Referencia: ciento veintitrés, referencia cuarenta y cinco."},
        // A batch's code on a leaflet spells its letters and digits; a bare number after "lote" stays one.
        {"CAD 09/2027, LOTE A1234B, el lote 12.",
         "CAD septiembre de dos mil veintisiete, LOTE a uno dos tres cuatro be, el lote doce."},
        // A unit's sign after an article or "por" and no number; before a number "km" marks a
        // road's kilometre.
        {"Cuesta 3 € el kg y 1 € por km.", "Cuesta tres euros el kilogramo y un euro por kilómetro."},
        {"Las naranjas, 2 € al kg.", "Las naranjas, dos euros al kilogramo."},
        {"Va en el km 42. Km 23 de la A-6.", "Va en el kilómetro cuarenta y dos. kilómetro veintitrés de la A seis."},
        {"A 3 km, la m de Madrid, cada 2 h", "A tres kilómetros, la m de Madrid, cada dos horas"},
        // The sign's own point inside a sentence is no full stop.
        {"En el min. 45 o por km. y el kg. Luego",
         "En el minuto cuarenta y cinco o por kilómetro y el kilogramo. Luego"},
        {"SOS", "SOS"},
        {"hola, mundo", "hola, mundo"},
        // Signs of statistics and limits on a label.
        {"± 3 %, p < 0,05, p > 0,1, x ≈ 2",
         "más menos tres por ciento, p menor que cero coma cero cinco, p mayor que "
         "cero coma uno, x aproximadamente dos"},
        {"Carga máx. 120 kg, mín. 5 kg", "Carga máximo ciento veinte kilogramos, mínimo cinco kilogramos"},
        {"<b>Hola</b>", "<b>Hola</b>"},
        {"π ≈ 3,14", "pi aproximadamente tres coma catorce"},
        {"Cuesta ~50 €, ~$60.", "Cuesta aproximadamente cincuenta euros, aproximadamente sesenta dólares."},
        {"x → ∞", "x → infinito"},
        // Chemical formulas and ions; codes keep their reading.
        {"H₂O, CO₂, H2SO4 y C6H12O6", "H dos O, C O dos, H dos S O cuatro y C seis H doce O seis"},
        // A capital before an equals sign is a variable, no point of the compass.
        {"N = 6,022 × 10²³ y S = 5 cm²; viento del N.",
         "ene es igual a seis coma cero dos dos por diez elevado a veintitrés y ese es igual a cinco centímetros "
         "cuadrados; viento del norte."},
        // Carbon dioxide equivalent; no other word after the formula.
        {"Emite 3,5 t CO₂e, 120 g CO2e o 2 kg CO₂-eq; CO₂eco.",
         "Emite tres coma cinco toneladas C O dos equivalente, ciento veinte gramos C O dos equivalente o dos "
         "kilogramos C O dos equivalente; CO₂eco."},
        {"Fe³⁺, Cl⁻ y SO₄²⁻, MP3 y B12", "Fe tres más, Cl menos y S O cuatro dos menos, MP tres y B doce"},
        // An absolute value; bars around a word stay.
        {"|x| < 3, |-5| y a|b|c", "valor absoluto de x menor que tres, valor absoluto de menos cinco y a|b|c"},
        {"CAS 7647-14-5 y n.º CAS 64-17-5.",
         "CAS siete seis cuatro siete, uno cuatro, cinco y número CAS seis cuatro, uno siete, cinco."},
        {"Sesión S3-02 en la sala B12-105; COVID-19.",
         "Sesión S tres cero dos en la sala B doce ciento cinco; COVID diecinueve."},
        {"Potencia 1800 W, 230 V~ 50 Hz; 220-240V~.",
         "Potencia mil ochocientos vatios, doscientos treinta voltios cincuenta hercios; doscientos veinte a "
         "doscientos cuarenta voltios."},
        {"Entrada 230 V ~ 50 Hz, 1800 W.",
         "Entrada doscientos treinta voltios cincuenta hercios, mil ochocientos vatios."},
        {"Sala de 4 m x 3 m y placas de 60 cm × 60 cm.",
         "Sala de cuatro metros por tres metros y placas de sesenta centímetros por sesenta centímetros."},
        {"Nota media 3,7/4,0 en el aula B2.14; V1.2.",
         "Nota media tres coma siete sobre cuatro coma cero en el aula B dos punto catorce; versión uno punto dos."},
        {"Abierto de L a V de 9:00 a 14:00; horario: L-V.",
         "Abierto de lunes a viernes de nueve a catorce; horario: lunes a viernes."},
        {"Horario: L-V 9:00-14:00, S 10:00-13:00; D 11:00-13:00. Rumbo N, S 10 km.",
         "Horario: lunes a viernes nueve a catorce, sábado diez a trece; domingo once a trece. Rumbo norte, sur diez "
         "kilómetros."},
        {"Error 0x80070005 o 0xFF.", "Error cero x ocho cero cero siete cero cero cero cinco o cero x F F."},
        {"Azúcar <0,5 g, valor >200 mg.",
         "Azúcar menor que cero coma cinco gramos, valor mayor que doscientos miligramos."},
        // A quarter of a year, as its letter and number read apart.
        {"En el Q1/2026 y el H2/2025.", "En el Q uno dos mil veintiséis y el H dos dos mil veinticinco."},
        // A bar code after its name, digit by digit.
        {"EAN 4006381333931 y EAN 12",
         "EAN cuatro cero cero seis tres ocho uno tres tres tres nueve tres uno y EAN "
         "doce"},
        {"Microchip 941000024567890.",
         "Microchip nueve cuatro uno cero cero cero cero dos cuatro cinco seis siete ocho nueve cero."},
        {"Microchip n.º 985 112 003 456 789; artículo n.º 4006381333931; el n.º 1234567.",
         "Microchip número nueve ocho cinco uno uno dos cero cero tres cuatro cinco seis siete ocho nueve; artículo "
         "número cuatro cero cero seis tres ocho uno tres tres tres nueve tres uno; el número un millón doscientos "
         "treinta y cuatro mil quinientos sesenta y siete."},
        // Roots glued to their number or spaced, a diameter and a times sign after a code.
        {"√16 = 4, ∛27 y √ 9",
         "raíz cuadrada de dieciséis es igual a cuatro, raíz cúbica de veintisiete y raíz "
         "cuadrada de nueve"},
        {"Tornillos M6 × 20 de Ø 8 mm", "Tornillos M seis por veinte de diámetro ocho milímetros"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Times) {
    const Case cases[] = {
        {"8:30", "ocho y media"},
        // A clock with a point after another in a list; a price after a clock stays a decimal.
        {"Sesiones a las 17:00, 19.30 o 22.15; a las 9:00 y 12.50 € la entrada.",
         "Sesiones a las diecisiete, diecinueve y media o veintidós y cuarto; a las nueve y doce euros cincuenta "
         "céntimos la entrada."},
        // The scale of a map, one to a number grouped in thousands.
        {"Mapa a escala 1:25.000 o 1:50.000", "Mapa a escala uno a veinticinco mil o uno a cincuenta mil"},
        // Groups by blanks, with no name before; a clock keeps its minutes.
        {"Un mapa 1:25 000 o 1:100 000.", "Un mapa uno a veinticinco mil o uno a cien mil."},
        {"A la 1:25 llegó.", "A la una y veinticinco llegó."},
        // An offset from universal time and its sign.
        {"Madrid está en UTC+2, Lima en UTC−5 y Buenos Aires en GMT-3.",
         "Madrid está en UTC más dos, Lima en UTC "
         "menos cinco y Buenos Aires en GMT menos "
         "tres."},
        // A zero before the hours is not said (the offset read nothing before).
        {"El vuelo sale a las 9:00 UTC+02.", "El vuelo sale a las nueve UTC más dos."},
        // A dash between two clock times.
        {"Reunión 10:00–11:30, de 8:30-12:30", "Reunión diez a once y media, de ocho y media a doce y media"},
        {"8:15", "ocho y cuarto"},
        // A race time to a fraction of a second.
        {"Ganó en 1:23,45, su rival en 2:01,05.",
         "Ganó en un minuto veintitrés segundos y cuarenta y cinco centésimas, su rival en dos minutos un segundo y "
         "cinco centésimas."},
        {"0:59,8 y 12:05,123",
         "cincuenta y nueve segundos y ocho décimas y doce minutos cinco segundos y ciento "
         "veintitrés milésimas"},
        {"Vuelta rápida 1:32.456 y 2:05.300; escala 1:25.000",
         "Vuelta rápida un minuto treinta y dos segundos y cuatrocientas cincuenta y seis milésimas y dos minutos "
         "cinco segundos y trescientas milésimas; escala uno a veinticinco mil"},
        // Minutes past the hours of a day, and a pace per kilometre.
        {"Corrí 10 km en 52:14, a 5:30 min/km; luego a 4:01/km.",
         "Corrí diez kilómetros en cincuenta y dos minutos y catorce segundos, a cinco minutos y treinta segundos por "
         "kilómetro; luego a cuatro minutos y un segundo por kilómetro."},
        {"Ritmo 5:32 /km; parciales 1:45.3 y 0:58.25, v1:45.3.",
         "Ritmo cinco minutos y treinta y dos segundos por kilómetro; parciales un minuto cuarenta y cinco segundos y "
         "tres décimas y cincuenta y ocho segundos y veinticinco centésimas, v1:45.3."},
        // The x of a receipt after a quantity with its unit.
        {"3 kg x 2,49 €/kg", "tres kilogramos por dos euros cuarenta y nueve céntimos por kilogramo"},
        // "ud." after a number counts units; alone it is usted.
        {"2 ud. x 1,99 €, 1 ud. de pan; como ud. sabe",
         "dos unidades por un euro noventa y nueve céntimos, una unidad de pan; como usted sabe"},
        {"A las 10:30, 45 personas.", "A las diez y media, cuarenta y cinco personas."},
        {"8:05", "ocho y cinco"},
        {"8:00", "ocho"},
        {"20:30 h", "veinte y media"},
        {"8:30 pm", "ocho y media de la noche"},
        {"4:30 pm", "cuatro y media de la tarde"},
        {"1:30 pm", "una y media de la tarde"},
        {"7 am", "siete de la mañana"},
        {"12 pm", "doce del mediodía"},
        {"12:00 am", "doce de la noche"},
        {"8 pm", "ocho de la noche"},
        {"3:15 p. m.", "tres y cuarto de la tarde."},
        {"0:30", "cero y media"},
        {"21:00", "veintiuna"},
        // A whole hour before an "h" says horas, but not for the one o'clock.
        {"Abrimos a las 21:00 h; cerramos a la 1:00 h.", "Abrimos a las veintiuna horas; cerramos a la una."},
        {"Apertura de puertas: 20 h, concierto a las 21h.",
         "Apertura de puertas: veinte horas, concierto a las veintiuna horas."},
        // A last "un" of the minutes stands alone as uno.
        {"1:01", "una y uno"},
        {"a las 8:21 y a las 8:31 pm", "a las ocho y veintiuno y a las ocho y treinta y uno de la noche"},
        {"8:30:15", "ocho horas treinta minutos y quince segundos"},
        {"Duró 1:23:45.", "Duró una hora veintitrés minutos y cuarenta y cinco segundos."},
        {"Duró 2:01:01.", "Duró dos horas un minuto y un segundo."},
        // With tenths of a second; a clock's hours of two digits stay a clock's.
        {"Hizo la media en 1:02:03.4 y la vuelta en 1:00:09,75.",
         "Hizo la media en una hora dos minutos tres coma cuatro segundos y la vuelta en una hora cero minutos nueve "
         "coma setenta y cinco segundos."},
        // After a clock's word it is a clock time, its seconds after "y".
        {"Llegó a las 9:15:30,5 y salió a las 19:05:03.25.",
         "Llegó a las nueve horas quince minutos y treinta coma cinco segundos y salió a las diecinueve horas cinco "
         "minutos y tres coma veinticinco segundos."},
        // Spaced with its units, a duration's parts drop their zeros; a part alone keeps its digits.
        {"El récord es de 2 h 01 min 09 s, y 5 min 09 s la vuelta.",
         "El récord es de dos horas un minuto nueve segundos, y cinco minutos nueve segundos la vuelta."},
        {"8h30min", "ocho y media"},
        // Minutes and seconds with marks; seconds below twelve without a leading zero may be inches.
        {"Ritmo de 3'45\" por kilómetro, 4′05″ y 1'30\".",
         "Ritmo de tres minutos cuarenta y cinco segundos por kilómetro, cuatro minutos cinco segundos y un minuto "
         "treinta segundos."},
        // Minutes glued to the "h" need no unit.
        {"Dura 2h30; abre a las 8h30 y a las 20h15.",
         "Dura dos y media; abre a las ocho y media y a las veinte y cuarto."},
        // A full stop for the colon after "la" or "las"; without them a version, no time or date.
        {"Abre a las 9.30 y cierra a la 1.15.", "Abre a las nueve y media y cierra a la una y cuarto."},
        {"La versión 2.10 y el 14.07", "La versión dos punto diez y el catorce de julio"},
        // Or beside another such time, by a dash or "a", or before an "h".
        {"Horario: 8.30–16.30, de 9.00 a 14.00 y 17.30 h.",
         "Horario: ocho y media a dieciséis y media, de nueve a "
         "catorce y diecisiete y media."},
        {"Tren 07.45; salida 7.45, llegada: 10.20; versión 0.45",
         "Tren siete y cuarenta y cinco; salida siete y "
         "cuarenta y cinco, llegada: diez y veinte; versión "
         "cero punto cuarenta y cinco"},
        {"De 2.5 a 3.50, 1.75-2.5 y 25.30-26.30",
         "De dos punto cinco a tres punto cincuenta, uno punto setenta y "
         "cinco - dos punto cinco y veinticinco punto treinta a veintiséis "
         "punto treinta"},
        // A point before one or two digits: a frequency, a version.
        {"Escucha 98.5 FM o la 101.1, versión 3.05",
         "Escucha noventa y ocho punto cinco FM o la ciento uno punto uno, "
         "versión tres punto cero cinco"},
        // An "h" apart from the hour is a duration.
        {"Corrió 2 h 15 min.", "Corrió dos horas quince minutos."},
        {"8 h 30 m", "ocho y media"},
        {"10:00 utc", "diez u t c"},
        {"10:00 utc+5", "diez u t c más cinco"},
        {"10:00 utc-3:30", "diez u t c menos tres treinta"},
        {"10:00 utc+1", "diez u t c más uno"},
        {"10:00 utc+1:30", "diez u t c más una treinta"},
        {"a las 8", "a las ocho"},
        // No clock time: an hour above 24 is minutes of a race, three digits stay; a zone in capitals.
        {"25:00", "veinticinco minutos"},
        {"123:00", "123:00"},
        {"10:00 UTC", "diez UTC"},
        {"8h30", "ocho y media"},
        // Minutes set apart from a glued "h" make a duration.
        {"Duración: 2h 15m, o 1h 1min.", "Duración: dos horas quince minutos, o una hora un minuto."},
        // After a book of the Bible, a chapter and a verse.
        {"Lee Juan 3:16 y Génesis 1:1.", "Lee Juan tres: dieciséis y Génesis uno: uno."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Telephones) {
    const Case cases[] = {
        {"+34 912 345 678", "más treinta y cuatro nueve uno dos tres cuatro cinco seis siete ocho"},
        {"(555) 123-4567", "cinco cinco cinco uno dos tres cuatro cinco seis siete"},
        {"1234 5678", "uno dos tres cuatro cinco seis siete ocho"},
        {"192.168.1.1", "uno nueve dos punto uno seis ocho punto uno punto uno"},
        {"el ip es 10.0.0.1", "el i p es uno cero punto cero punto cero punto uno"},
        {"llámame al 600 123 456", "llámame al seis cero cero uno dos tres cuatro cinco seis"},
        {"(012) 345-6789", "cero uno dos tres cuatro cinco seis siete ocho nueve"},
        {"800-AYUDA", "ochocientos AYUDA"},
        // Nine digits in a run after the word of a telephone are a number to call; elsewhere a count.
        {"Tel.: 612345678, Telf. 912345678 o Móvil: 712345678.",
         "Teléfono: seis uno dos tres cuatro cinco seis siete "
         "ocho, Teléfono nueve uno dos tres cuatro cinco seis "
         "siete ocho o Móvil: siete uno dos tres cuatro cinco "
         "seis siete ocho."},
        {"Hay 912345678 personas",
         "Hay novecientos doce millones trescientos cuarenta y cinco mil seiscientas setenta "
         "y ocho personas"},
        // A word in small letters after 800 follows a count, no number to call.
        {"Hay 7.800 casas y 7.800 millones de euros.",
         "Hay siete mil ochocientas casas y siete mil ochocientos "
         "millones de euros."},
        {"800 123 4567", "ocho cero cero uno dos tres cuatro cinco seis siete"},
        {"912 345 678 ext. 12", "nueve uno dos tres cuatro cinco seis siete ocho extensión uno dos"},
        // Nine digits in pairs after an area of two or three.
        {"Teléfono: 91 123 45 67.", "Teléfono: nueve uno uno dos tres cuatro cinco seis siete."},
        {"Llame al +34 600 12 34 56.", "Llame al más treinta y cuatro seis cero cero uno dos tres cuatro cinco seis."},
        {"Hay 12 345 habitantes.", "Hay doce mil trescientos cuarenta y cinco habitantes."},
        // Too few digits for a telephone number: read as numbers.
        {"+34 91", "+34 noventa y uno"},
        // A span of years is two years; four and four digits that are none stay a number.
        {"Entre 2010-2015 creció.", "Entre dos mil diez y dos mil quince creció."},
        {"de 1939-1945", "de mil novecientos treinta y nueve a mil novecientos cuarenta y cinco"},
        {"Llame al 2345-6789.", "Llame al dos tres cuatro cinco seis siete ocho nueve."},
        {"2015-2010", "dos cero uno cinco dos cero uno cero"},
        // Nine digits in threes after 6 to 9 are a number to call, not millions; a round count stays one.
        {"Llame al 912 345 678 o al 612 345 678.",
         "Llame al nueve uno dos tres cuatro cinco seis siete ocho o al seis "
         "uno dos tres cuatro cinco seis siete ocho."},
        {"Hay 700 000 000 y 512 345 678.",
         "Hay setecientos millones y quinientos doce millones trescientos cuarenta y "
         "cinco mil seiscientos setenta y ocho."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, ElectronicAddresses) {
    const Case cases[] = {
        {"escribe a ana.b1@x.y hoy", "escribe a a n a punto b uno arroba x punto y hoy"},
        {"https://ab.cd", "h t t p s dos puntos barra barra a b punto c d"},
        {"www.ab.cd", "w w w punto a b punto c d"},
        {"@pepe", "arroba p e p e"},
        {"ab.co-op", "a b punto c o guión o p"},
        {"x-1.ab", "x guión uno punto a b"},
        {"a#b@cd.ef", "a almohadilla b arroba c d punto e f"},
        // Upper case is spelled letter by letter; a lone word or a final stop is no address.
        {"HTTPS://ab.cd", "H T T P S dos puntos barra barra a b punto c d"},
        {"hola", "hola"},
        {"fin.", "fin."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Dates) {
    const Case cases[] = {
        {"el 5 de enero", "el cinco de enero"},
        {"5 de enero de 2020", "cinco de enero de dos mil veinte"},
        {"1 de mayo", "primero de mayo"},
        {"Quedan 2 días para el 15/5, del 20/5 al 31/5; el 3/4 de la clase.",
         "Quedan dos días para el quince de mayo, del veinte de mayo al treinta y uno de mayo; el tres cuartos de la "
         "clase."},
        {"21 de abril", "veintiuno de abril"},
        {"lun. 5 de enero", "lunes cinco de enero"},
        {"vier. 5 de enero", "viernes cinco de enero"},
        {"5 ene. 2020", "cinco de enero de dos mil veinte"},
        {"5/1/2020", "cinco de enero de dos mil veinte"},
        {"5 de enero del año 2020", "cinco de enero del año dos mil veinte"},
        {"2020-01-05", "cinco de enero de dos mil veinte"},
        {"enero 5", "cinco de enero"},
        {"enero 5 de 2020", "cinco de enero de dos mil veinte"},
        {"siglo XX", "siglo veinte"},
        {"en el siglo XXI.", "en el siglo veintiuno."},
        {"En el s. XVI.", "En el siglo dieciséis."},
        {"el año MMI", "el año dos mil uno"},
        {"año MMXX", "año dos mil veinte"},
        {"1500 a.c.", "mil quinientos antes de cristo."},
        {"1.500 a. c.", "mil quinientos antes de cristo."},
        {"1500ac", "mil quinientos antes de cristo"},
        // No date: a capital month, no day 32, no month 13, a glued day, a year-month pair.
        {"5 de Enero", "cinco de Enero"},
        {"32 de enero", "treinta y dos de enero"},
        {"5/13/2020", "5/13/2020"},
        {"5/1/05", "5/1/05"},
        {"enero5", "enero5"},
        {"2020-01", "2020-01"},
        // A dashed day and month needs its year: these are scores.
        {"El Madrid ganó 2-1 al Barcelona.", "El Madrid ganó dos a uno al Barcelona."},
        {"Ganó 6-4, 6-3.", "Ganó seis a cuatro, seis a tres."},
        {"El 5-1-2020 llovió.", "El cinco de enero de dos mil veinte llovió."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, Money) {
    const Case cases[] = {
        {"$1", "un dólar"},
        {"1 €", "un euro"},
        {"1€", "un euro"},
        {"€ 5", "cinco euros"},
        {"€5", "cinco euros"},
        // A point before two cents, as written in English; before three digits it groups thousands.
        {"Cuesta 2.50 €, 1.50€ o 2.500 €.",
         "Cuesta dos euros cincuenta céntimos, un euro cincuenta céntimos o dos mil "
         "quinientos euros."},
        {"5 €", "cinco euros"},
        {"100 $", "cien dólares"},
        {"1.000 €", "mil euros"},
        {"us$ 1.000", "mil dólares estadounidenses"},
        {"5 kr.", "cinco coronas."},
        {"£1", "una libra"},
        {"₹500", "quinientas rupias indias"},
        {"Cuesta ₺50, ₺1 o 1.200 ₺.", "Cuesta cincuenta liras turcas, una lira turca o mil doscientas liras turcas."},
        {"0,50 €", "cincuenta céntimos"},
        {"1,50 €", "un euro cincuenta céntimos"},
        {"€1,50", "un euro cincuenta céntimos"},
        {"2,50 €", "dos euros cincuenta céntimos"},
        {"2,05 $", "dos dólares cinco centavos"},
        {"2,5 $", "dos dólares cincuenta centavos"},
        {"2,01 $", "dos dólares un centavo"},
        // An amount past the cents, or one and a fraction of a scale, takes the plural.
        {"1 € = 1,0875 $; 1,3 billones $.",
         "un euro es igual a uno coma cero ocho siete cinco dólares; uno coma tres billones de dólares."},
        // No cents: the whole amount alone.
        {"Importe: 1.250,00 €, o €12,00 y 1,00 $.",
         "Importe: mil doscientos cincuenta euros, o doce euros y un dólar."},
        {"£ 1,50", "una libra cincuenta peniques"},
        {"€2 millones", "dos millones de euros"},
        // A round million takes "de".
        {"Ganó 2.000.000 € y €1.000.000", "Ganó dos millones de euros y un millón de euros"},
        {"3.000.000 $", "tres millones de dólares"},
        {"1.500.000 €", "un millón quinientos mil euros"},
        // Codes and symbols in capitals, as news writes them.
        {"USD 5", "cinco dólares estadounidenses"},
        {"Costó 100 USD.", "Costó cien dólares estadounidenses."},
        {"Costó 25 EUR.", "Costó veinticinco euros."},
        {"Cuesta US$ 5,25.", "Cuesta cinco dólares estadounidenses veinticinco centavos."},
        {"1,50 USD", "un dólar estadounidense cincuenta centavos"},
        // A price written the English way.
        {"$1.50 o $2.99", "un dólar cincuenta centavos o dos dólares noventa y nueve centavos"},
        // No money reading: a quantity before the currency, mixed case, a key glued to a letter.
        {"2 millones €", "dos millones €"},
        {"Usd 5", "Usd cinco"},
        {"5 €x", "cinco €x"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, GroupedAmountsReadAsUngrouped) {
    struct Amount {
        const char * grouped;
        const char * ungrouped;
        const char * spoken;
    };
    const Amount cases[] = {
        {"Cuesta 1.299,99 €.", "Cuesta 1299,99 €.",
         "Cuesta mil doscientos noventa y nueve euros noventa y nueve céntimos."},
        {"2.000,50 €", "2000,50 €", "dos mil euros cincuenta céntimos"},
        {"1.299,99€", "1299,99€", "mil doscientos noventa y nueve euros noventa y nueve céntimos"},
        {"€ 1.299,99", "€ 1299,99", "mil doscientos noventa y nueve euros noventa y nueve céntimos"},
        {"€1.299,99", "€1299,99", "mil doscientos noventa y nueve euros noventa y nueve céntimos"},
        {"1.299,99 EUR", "1299,99 EUR", "mil doscientos noventa y nueve euros noventa y nueve centavos"},
        {"EUR 1.299,99", "EUR 1299,99", "mil doscientos noventa y nueve euros noventa y nueve centavos"},
        {"$1.299,99", "$1299,99", "mil doscientos noventa y nueve dólares noventa y nueve centavos"},
        {"1.299,99 $", "1299,99 $", "mil doscientos noventa y nueve dólares noventa y nueve centavos"},
        {"£ 2.001,01", "£ 2001,01", "dos mil una libras un penique"},
        {"1.299,5 €", "1299,5 €", "mil doscientos noventa y nueve euros cincuenta céntimos"},
        {"1.299,00 €", "1299,00 €", "mil doscientos noventa y nueve euros"},
        {"1.000.000,50 €", "1000000,50 €", "un millón de euros cincuenta céntimos"},
    };
    for (const Amount & c : cases) {
        EXPECT_EQ(normalize(c.grouped, "es"), c.spoken) << "input: " << c.grouped;
        EXPECT_EQ(normalize(c.ungrouped, "es"), c.spoken) << "input: " << c.ungrouped;
    }
}

TEST(SpanishText, ThreadsNormalizeAtOnce) {
    const std::string text =
        "El 5 de enero de 2020 a las 8:30 pm pagó 1,50 € y $1.000 por 3/4 kg; llámame al 600 123 456 o "
        "escribe a ana.b1@x.y. Es la 3.ª vez en el siglo XXI que la Sra. García gana 2,5 millones.";
    const std::string expected = normalize(text, "es");
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                results[t] = normalize(round % 2 == 0 ? text : "x 7 millones y 8 h", "es");
            }
            results[t] = normalize(text, "es");
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (const std::string & r : results) {
        EXPECT_EQ(r, expected);
    }
}

TEST(SpanishText, Measures) {
    const Case cases[] = {
        {"5 km", "cinco kilómetros"},
        {"Tubo de acero 316L.", "Tubo de acero trescientos dieciséis ele."},
        // The measure reading of an hour is cheaper than the time reading.
        {"8 h", "ocho horas"},
        {"1 km", "un kilómetro"},
        {"-1 km", "menos un kilómetro"},
        {"1.000 m", "mil metros"},
        {"1000 m", "mil metros"},
        {"2,5 kg", "dos coma cinco kilogramos"},
        // A point decimal before a unit reads the unit in the plural.
        {"Mide 1.80 m y pesa 72.5 kg.", "Mide uno punto ochenta metros y pesa setenta y dos punto cinco kilogramos."},
        {"3 m²", "tres metros cuadrados"},
        {"Llega a 85 dB en 1 ha y en 21 ha.",
         "Llega a ochenta y cinco decibelios en una hectárea y en veintiuna hectáreas."},
        // "ha" before a past participle is the verb.
        {"El 5 ha salido y el 3 ha hecho 120 ha de olivar.",
         "El cinco ha salido y el tres ha hecho ciento veinte hectáreas de olivar."},
        {"30 cm³, 1 cm², 2,5 mm² y 3 dm³",
         "treinta centímetros cúbicos, un centímetro cuadrado, dos coma cinco milímetros cuadrados y tres decímetros "
         "cúbicos"},
        // Spoons written short are feminine.
        {"2 cdas de aceite, 1 cda de azúcar, 1 cdta de sal, 3 cditas y 1/2 cdta",
         "dos cucharadas de aceite, una cucharada de azúcar, una cucharadita de sal, tres cucharaditas y media "
         "cucharadita"},
        // A plus sign before a measure is read with it.
        {"De -3 °C a +4 °C, +2 kg y +50 XP.",
         "De menos tres grados centígrados a más cuatro grados centígrados, más "
         "dos kilogramos y más cincuenta XP."},
        // An inch mark right after its number; a quote it closes stays.
        {"Pantalla de 6,1\" y TV de 55″.", "Pantalla de seis coma una pulgadas y TV de cincuenta y cinco pulgadas."},
        {"Dijo \"tengo 3\".", "Dijo \"tengo tres\"."},
        {"90 km/h", "noventa kilómetros por hora"},
        {"21 mph", "veintiuna millas por hora"},
        {"100 %", "cien por ciento"},
        {"subió un 0.5%", "subió un cero coma cinco por ciento"},
        {"1 %", "uno por ciento"},
        {"21 %", "veintiuno por ciento"},
        {"½ h", "media hora"},
        {"3/4 kg", "tres cuartos de kilogramo"},
        // An x after a number counts times, unless a size's second number follows.
        {"3x", "tres veces"},
        {"Es 2x más rápido, 1x al mes, 21x al año, 1,5x más.",
         "Es dos veces más rápido, una vez al mes, veintiuna veces al año, uno coma cinco veces más."},
        {"un 4x4 de 2x3 m", "un cuatro por cuatro de dos por tres metros"},
        {"2x + 1 = 0", "dos x más uno es igual a cero"},
        {"x² + 3x − 4 = 0", "x al cuadrado más tres x menos cuatro es igual a cero"},
        {"Si x² + y² = 25 y 3 + 1 = 4",
         "Si x al cuadrado más y al cuadrado es igual a veinticinco y tres más uno es igual a cuatro"},
        {"21-A", "veintiuno A"},
        {"A-4", "A cuatro"},
        // One or two capitals glued to a number, and a code ending in one.
        {"vitamina B12, MP3 y la A-1", "vitamina B doce, MP tres y la A uno"},
        {"2+2=4", "dos más dos es igual a cuatro"},
        {"x = 4", "x es igual a cuatro"},
        {"3 =4 + 5", "tres es igual a cuatro más cinco"},
        {"3 = 4 + 5", "tres es igual a cuatro más cinco"},
        {"5! = 120 y 120 = 5!", "cinco factorial es igual a ciento veinte y ciento veinte es igual a cinco factorial"},
        {"100 € + 19 € = 119 €", "cien euros más diecinueve euros es igual a ciento diecinueve euros"},
        {"20 % + 5 % = 25 %", "veinte por ciento más cinco por ciento es igual a veinticinco por ciento"},
        // Degrees as news writes them: "°C", "ºC", "° C".
        {"La temperatura fue de -5 °C.", "La temperatura fue de menos cinco grados centígrados."},
        {"1 °C", "un grado centígrado"},
        {"21,5 ºC", "veintiuno coma cinco grados centígrados"},
        {"5 ° C", "cinco grados centígrados"},
        {"100 °F", "cien grados farenheit"},
        {"Hace −7 °C y -3°.", "Hace menos siete grados centígrados y menos tres grados."},
        {"Hace 30° y gira 180°.", "Hace treinta grados y gira ciento ochenta grados."},
        {"5 µm y 9,81 m/s²", "cinco micrómetros y nueve coma ochenta y un metros por segundo cuadrado"},
        {"−1/2", "menos medio"},
        {"Una tasa del 3 ‰ y del 5‰", "Una tasa del tres por mil y del cinco por mil"},
        // Units are lower case.
        {"5 KM", "cinco KM"},
        // Doses and vital signs.
        {"Tomar 500 mg dos veces al día.", "Tomar quinientos miligramos dos veces al día."},
        {"0,5 mg/kg al día", "cero coma cinco miligramos por kilogramo al día"},
        {"Pulso de 72 lpm.", "Pulso de setenta y dos latidos por minuto."},
        {"Glucosa 110 mg/dl.", "Glucosa ciento diez miligramos por decilitro."},
        {"Vitamina D 1000 UI al día.", "Vitamina D mil unidades internacionales al día."},
        {"Potencia contratada: 6 kVA, 1 kVA.", "Potencia contratada: seis kilovoltamperios, un kilovoltamperio."},
        {"Júpiter está a 5,2 AU.", "Júpiter está a cinco coma dos unidades astronómicas."},
        // Kelvin take a blank; a screen's 4K, a run's 10K and a thousand after a price stay.
        {"El helio hierve a 4,2 K y el nitrógeno a 77 K; pantalla 4K, carrera de 10K, € 50 K.",
         "El helio hierve a cuatro coma dos kelvin y el nitrógeno a setenta y siete kelvin; pantalla cuatro K, "
         "carrera de 10K, cincuenta euros K."},
        // Storage, charge, power and torque.
        {"256 GB, 1 TB y 5000 mAh", "doscientos cincuenta y seis gigabytes, un terabyte y cinco mil miliamperios hora"},
        // A phone's memory and storage; a fraction of a unit keeps its reading.
        {"Versión 8/256 GB, 12/512GB; 1/2 GB y 256/8 GB.",
         "Versión ocho y doscientos cincuenta y seis gigabytes, doce y quinientos doce gigabytes; medio gigabyte y "
         "doscientos cincuenta y seis octavos de gigabyte."},
        {"Cargador de 65 W, 110 kW o 150 CV y 250 Nm",
         "Cargador de sesenta y cinco vatios, ciento diez kilovatios o ciento "
         "cincuenta caballos y doscientos cincuenta newtons metro"},
        // A lens's aperture, a gap to the leader and an IBAN.
        {"El 18-55 mm f/3.5-5.6 cierra a f/22.",
         "El dieciocho a cincuenta y cinco milímetros f tres coma cinco a cinco "
         "coma seis cierra a f veintidós."},
        {"Vingegaard, +0:42; Roglič, +1:05.",
         "Vingegaard, más cuarenta y dos segundos; Roglič, más un minuto cinco "
         "segundos."},
        {"IBAN ES91 2100 0418 4502 0005 1332.",
         "IBAN E S noventa y uno dos uno cero cero cero cuatro uno ocho cuatro "
         "cinco cero dos cero cero cero cinco uno tres tres dos."},
        {"Transferencia a la cuenta 0049 1500 0512 3456 7890; la cuenta 1.234,56 € y la cuenta 2024.",
         "Transferencia a la cuenta cero cero cuatro nueve uno cinco cero cero cero cinco uno dos tres cuatro cinco "
         "seis siete ocho nueve cero; la cuenta mil doscientos treinta y cuatro euros cincuenta y seis céntimos y la "
         "cuenta dos mil veinticuatro."},
        // A card's last digits after the words that give them; a year after other words stays.
        {"Tarjeta terminada en 4821; obra terminada en 2024.",
         "Tarjeta terminada en cuatro ocho dos uno; obra terminada en dos mil veinticuatro."},
        {"Tarjeta terminada en ****1234 o en •••• 5678.",
         "Tarjeta terminada en uno dos tres cuatro o en cinco seis siete ocho."},
        // A Roman month; a number before an article or "gratis" keeps its full form.
        {"Nació el 3-V-1975.", "Nació el tres de mayo de mil novecientos setenta y cinco."},
        {"Oferta 3 + 1 gratis.", "Oferta tres más uno gratis."},
        {"Entre 2011 y 2021 la población creció.", "Entre dos mil once y dos mil veintiuno la población creció."},
        {"En 2021 se registraron 31 casos.", "En dos mil veintiuno se registraron treinta y un casos."},
        // Energy and the environment; a part per million is feminine.
        {"350 kWh, 4,5 kWp, 1,2 MW y 5 GW",
         "trescientos cincuenta kilovatios hora, cuatro coma cinco kilovatios pico, "
         "uno coma dos megavatios y cinco gigavatios"},
        {"0,32 €/kWh, 415 ppm, 1 ppm y 2 t de CO2",
         "treinta y dos céntimos por kilovatio hora, cuatrocientas "
         "quince partes por millón, una parte por millón y dos toneladas de "
         "CO dos"},
        // A unit glued to its number; a seat keeps its letter.
        {"Pila 9V, fusible 16A, asiento 16A", "Pila nueve voltios, fusible dieciséis amperios, asiento dieciséis A"},
        {"Pila de 9 V, 1,5 A y 1046 kJ",
         "Pila de nueve voltios, uno coma cinco amperios y mil cuarenta y seis "
         "kilojulios"},
        // Millions of a currency written short.
        {"2,5 M€, 1 M€ y 5.000 M$",
         "dos coma cinco millones de euros, un millón de euros y cinco mil millones de dólares"},
        // Fuel use.
        {"Consumo: 5,5 l/100 km", "Consumo: cinco coma cinco litros cada cien kilómetros"},
        {"Consumo: 5,6 l/100km, 6 L/100 km",
         "Consumo: cinco coma seis litros cada cien kilómetros, seis litros cada cien kilómetros"},
        {"Densidad de 120 hab/km² y 1 hab/km² hoy.",
         "Densidad de ciento veinte habitantes por kilómetro cuadrado y un habitante por kilómetro cuadrado hoy."},
        {"Gasta 16,5 kWh/100 km a 3000 rpm.",
         "Gasta dieciséis coma cinco kilovatios hora cada cien kilómetros a tres mil revoluciones por minuto."},
        {"Gira a 21 rpm.", "Gira a veintiuna revoluciones por minuto."},
        {"Salario: 20.000 € brutos x 14 pagas; mesa de 2 x 1 m.",
         "Salario: veinte mil euros brutos en catorce pagas; mesa de dos por un metro."},
        {"Tomar 500 mg/8 h y 1 mg/24h.",
         "Tomar quinientos miligramos cada ocho horas y un miligramo cada veinticuatro horas."},
        // The digits after a point take no unit of their own.
        {"Motor 2.0 L, agua 1,5 L y 1.000 m", "Motor dos punto cero litros, agua uno coma cinco litros y mil metros"},
        {"250 kcal y 21 kcal", "doscientas cincuenta kilocalorías y veintiuna kilocalorías"},
        {"Tensión 121/81 mmHg.", "Tensión ciento veintiuno sobre ochenta y un milímetros de mercurio."},
        // The laboratory and physics.
        {"Fuerza de 10 N, 1 J, 1 atm o 101,3 kPa",
         "Fuerza de diez newtons, un julio, una atmósfera o ciento uno coma "
         "tres kilopascales"},
        {"50 µL, 10 mL y 5 mmol/l", "cincuenta microlitros, diez mililitros y cinco milimoles por litro"},
        {"Añadir 5 µmol y 1 µmol.", "Añadir cinco micromoles y un micromol."},
        {"4,7 kΩ, 100 µF y 1 eV", "cuatro coma siete kiloohmios, cien microfaradios y un electronvoltio"},
        // Line speeds.
        {"1 Gbit/s o 50 Mbps", "un gigabit por segundo o cincuenta megabits por segundo"},
        // Doses by the day; prices by the minute.
        {"Máximo 4 g/día, 1 g/día", "Máximo cuatro gramos por día, un gramo por día"},
        {"Tomar 1 sobre 2 veces/día o 1 vez/día.", "Tomar un sobre dos veces por día o una vez por día."},
        {"Jornada de 40 h/semana, 1 h/semana o 21 h/sem. Incorporación inmediata.",
         "Jornada de cuarenta horas por semana, una hora por semana o veintiuna horas por semana. Incorporación "
         "inmediata."},
        {"El mar sube 3,3 mm/año, 1 mm/año o 2 cm/año.",
         "El mar sube tres coma tres milímetros por año, un milímetro por año o dos centímetros por año."},
        {"Resultados: Real Madrid 2 - 1 Barcelona; Atlético 0 – 0 Sevilla.",
         "Resultados: Real Madrid dos a uno Barcelona; Atlético cero a cero Sevilla."},
        {"Temperaturas: máx. 25°, mín. -2°. Mín. 8°, Máx. 20°; vive en el 3° piso.",
         "Temperaturas: máximo veinticinco grados, mínimo menos dos grados. Mínimo ocho grados, Máximo veinte grados; "
         "vive en el tercer piso."},
        // A day's most, a lens's dioptres, a thrust and a flat's energy class.
        {"Máx. 8 comprimidos/24 h; esfera −2,25 dpt, −1 dpt.",
         "Máximo ocho comprimidos cada veinticuatro horas; esfera menos dos coma veinticinco dioptrías, menos una "
         "dioptría."},
        {"Empuje de 7.600 kN; piso clase D: 120 kWh/(m²·a).",
         "Empuje de siete mil seiscientos kilonewtons; piso clase D: ciento veinte kilovatios hora por metro cuadrado "
         "por año."},
        // A wave's height from a decimal to a whole number; after "entre" the range says "y".
        {"Olas de 1,5–2 m, entre 1,5-2 m mar adentro.",
         "Olas de uno coma cinco a dos metros, entre uno coma cinco y dos metros mar adentro."},
        {"0,09 €/min y 25 €/noche", "nueve céntimos por minuto y veinticinco euros por noche"},
        {"Viento de fuerza 6 Bft, 1 Bft en calma", "Viento de fuerza seis Beaufort, un Beaufort en calma"},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, EnergyAndTimesSigns) {
    const Case cases[] = {
        {"3 MWh al año y 1 GWh.", "tres megavatios hora al año y un gigavatio hora."},
        // The times sign before a number reads as the letter x does.
        {"Multiplica ×10 y x2, 6 × 0,5 l", "Multiplica por diez y por dos, seis por cero coma cinco litros"},
        // A plus sign between blanks outside a sum.
        {"Menú: primero + segundo; entradas 25 € + IVA.",
         "Menú: primero más segundo; entradas veinticinco euros más IVA."},
        // A screw's size: its diameter by its length.
        // Tickets counted by the capitals of their class; a launch's countdown.
        {"2 × VIP y 2 × 3", "dos VIP y dos por tres"},
        // A dose's times a day or a week with the times sign or an x.
        {"1×/día, 3x/día o 2×/semana", "una vez por día, tres veces por día o dos veces por semana"},
        {"A T−10 s y T+30 s; el tanque T-34.",
         "A T menos diez segundos y T más treinta segundos; el tanque T treinta y cuatro."},
        // A mission's clock after its launch.
        {"En T+00:02:30 y T+01:00:00.", "En T más dos minutos treinta segundos y T más una hora."},
        {"Use 4 tornillos M6x40 y 2 M8 × 60.", "Use cuatro tornillos M seis por cuarenta y dos M ocho por sesenta."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, RatiosBesideTheirWordsAreNoClockTimes) {
    const Case cases[] = {
        {"una dilución 1:10, en proporción de 1:20", "una dilución uno a diez, en proporción de uno a veinte"},
        {"Mezcla 1:1, relación 16:9, 1:50 de dilución",
         "Mezcla uno a uno, relación dieciséis a nueve, uno a cincuenta de dilución"},
        // Without such a word: a clock time, a verse.
        {"a las 1:10, Juan 3:16", "a las una y diez, Juan tres: dieciséis"},
    };
    expect_all(cases, std::size(cases));
}

// Goals' minutes, a gap to the leader and a reference's number as a reader says them.
TEST(SpanishText, GoalMinutesGapsAndReferences) {
    const Case cases[] = {
        {"Goles: Morata 23', 67'.", "Goles: Morata minuto veintitrés, minuto sesenta y siete."},
        {"Goles: Álvaro 23', Özil 67'.", "Goles: Álvaro minuto veintitrés, Özil minuto sesenta y siete."},
        {"Goles de Griezmann (34') y Morata (78').",
         "Goles de Griezmann (minuto treinta y cuatro) y Morata (minuto setenta y ocho)."},
        {"Morata 23' y 67'.", "Morata minuto veintitrés y minuto sesenta y siete."},
        {"Ganaron 3+1: marcó en el 90+3'; Morata 45+2'.",
         "Ganaron tres más uno: marcó en el minuto noventa más tres; Morata minuto cuarenta y cinco más dos."},
        // A quote that opened before the name closes after the number: no minute.
        {"Dijo 'Top 40' y se fue.", "Dijo 'Top cuarenta' y se fue."},
        {"Quedó a 1:32 del líder.", "Quedó a un minuto y treinta y dos segundos del líder."},
        {"Llegó con 0:45 de ventaja.", "Llegó con cuarenta y cinco segundos de ventaja."},
        {"Ref.: 2024/00123.", "Referencia: dos mil veinticuatro barra cero cero ciento veintitrés."},
        {"Factura n.º 2024/0153 y nº 2024/117, del n.º 5.",
         "Factura número dos mil veinticuatro barra cero ciento cincuenta y tres y número dos mil veinticuatro barra "
         "ciento diecisiete, del número cinco."},
    };
    expect_all(cases, std::size(cases));
}

// Sentences as a newspaper, a recipe, a timetable or a notice prints them.
TEST(SpanishText, PrintedSentences) {
    const Case cases[] = {
        {"El tren de las 7:45 sale del andén 3.", "El tren de las siete y cuarenta y cinco sale del andén tres."},
        {"El tren sale del andén 3a; la 3a edición.", "El tren sale del andén tres a; la tercera edición."},
        {"El Madrid ganó 2-1 al Barcelona.", "El Madrid ganó dos a uno al Barcelona."},
        {"El pan cuesta 1,20 € desde el 1 de enero de 2024.",
         "El pan cuesta un euro veinte céntimos desde el primero de enero de dos mil veinticuatro."},
        {"Añada 250 g de harina y 3 huevos.", "Añada doscientos cincuenta gramos de harina y tres huevos."},
        {"El paro bajó un 0,3 % en el 2.º trimestre.",
         "El paro bajó un cero coma tres por ciento en el segundo trimestre."},
        {"Llame al 912 345 678 antes de las 18:00.",
         "Llame al nueve uno dos tres cuatro cinco seis siete ocho antes de las dieciocho."},
        {"Las temperaturas llegarán a 35 °C el martes.",
         "Las temperaturas llegarán a treinta y cinco grados centígrados el martes."},
        {"Felipe VI visitó la ciudad en 2023.", "Felipe sexto visitó la ciudad en dos mil veintitrés."},
        {"El paquete pesa 2,5 kg y mide 40 cm.",
         "El paquete pesa dos coma cinco kilogramos y mide cuarenta centímetros."},
        {"El partido se juega el domingo 15 de marzo a las 21:00.",
         "El partido se juega el domingo quince de marzo a las veintiuna."},
        {"El tren sale a las 7.30 del andén 4.", "El tren sale a las siete y media del andén cuatro."},
        {"El IPC subió un 2,5 % en 2024.", "El IPC subió un dos coma cinco por ciento en dos mil veinticuatro."},
        {"Añada 200 g de harina y 2 huevos.", "Añada doscientos gramos de harina y dos huevos."},
        {"Hornear a 180 °C durante 25 minutos.",
         "Hornear a ciento ochenta grados centígrados durante veinticinco minutos."},
        {"Felipe VI visitó Sevilla.", "Felipe sexto visitó Sevilla."},
        {"En el siglo XV la ciudad tenía 10.000 habitantes.",
         "En el siglo quince la ciudad tenía diez mil habitantes."},
        {"El Madrid ganó 3-1 al Barcelona.", "El Madrid ganó tres a uno al Barcelona."},
        {"La oficina está en la calle Mayor, 25, 28013 Madrid.",
         "La oficina está en la calle Mayor, veinticinco, veintiocho mil trece Madrid."},
        {"Quedó 2.º en la clasificación.", "Quedó segundo en la clasificación."},
        {"La 3.ª edición se celebró en 1998.", "La tercera edición se celebró en mil novecientos noventa y ocho."},
        {"El BOE del 12/03/2025 lo publica.", "El BOE del doce de marzo de dos mil veinticinco lo publica."},
        // A range of dates takes the second's year and reads "a" at its dash.
        {"Periodo de facturación: 01.01.–31.03.2024; del 01/01 al 31/03/2024.",
         "Periodo de facturación: primero de enero de dos mil veinticuatro a treinta y uno de marzo de dos mil "
         "veinticuatro; del primero de enero de dos mil veinticuatro al treinta y uno de marzo de dos mil "
         "veinticuatro."},
        {"Periodo 1.1. – 31.3.2024; versión 1.2 . – 3.",
         "Periodo primero de enero de dos mil veinticuatro a treinta y uno de marzo de dos mil veinticuatro; "
         "versión uno punto dos. – tres."},
        // Two days and months closed by points, with no year, read their months too.
        {"Del 24.12. al 06.01. cerrado.", "Del veinticuatro de diciembre al seis de enero cerrado."},
        // A day and a month parted by a point after "el", "del" or "al" read as a date, no clock time.
        {"Válido del 01.02 al 28.02; desde el 12.10. Y a las 07.15.",
         "Válido del primero de febrero al veintiocho de febrero; desde el doce de octubre. Y a las siete y cuarto."},
        {"Cerrado 24.12.–06.01.", "Cerrado veinticuatro de diciembre a seis de enero."},
        {"Esta noche, -3 °C en Burgos.", "Esta noche, menos tres grados centígrados en Burgos."},
        {"El AVE de las 14:32 llega a las 17:05.",
         "El AVE de las catorce y treinta y dos llega a las diecisiete y cinco."},
        {"Asistieron 21 personas y 200 mujeres.", "Asistieron veintiuna personas y doscientas mujeres."},
        {"Inversión en I + D.", "Inversión en I más D."},
        {"La reunión será el 15/03/2027 a las 14:30 h.",
         "La reunión será el quince de marzo de dos mil veintisiete a las catorce y media."},
        {"El pan cuesta 1,20 € y la leche 0,95 € el litro.",
         "El pan cuesta un euro veinte céntimos y la leche noventa y cinco céntimos el litro."},
        {"Hornee a 180 °C durante 35 minutos.",
         "Hornee a ciento ochenta grados centígrados durante treinta y cinco minutos."},
        {"El IPC subió un 3,5 % en 2026.", "El IPC subió un tres coma cinco por ciento en dos mil veintiséis."},
        {"El AVE sale a las 7:15 y llega a las 9:40.",
         "El AVE sale a las siete y cuarto y llega a las nueve y cuarenta."},
        {"Vivo en la calle Mayor, n.º 12, 3.º B.", "Vivo en la calle Mayor, número doce, tercero B."},
        {"Quedó en 1.er lugar y su hermana en la 2.ª posición.",
         "Quedó en primer lugar y su hermana en la segunda posición."},
        {"Del 10 al 15 de mayo, de 9 a 18 h.", "Del diez al quince de mayo, de nueve a dieciocho horas."},
        {"Hay 21 plazas libres y 1 mesa.", "Hay veintiuna plazas libres y una mesa."},
        {"Se vendieron 1.500 entradas a 25 euros cada una.",
         "Se vendieron mil quinientas entradas a veinticinco euros cada una."},
        {"Plazo de pago hasta el 05/01/2027, importe de 1.250,00 €.",
         "Plazo de pago hasta el cinco de enero de dos mil veintisiete, importe de mil doscientos cincuenta euros."},
        {"Quedó 3.ª en los 100 m lisos.", "Quedó tercera en los cien metros lisos."},
        {"Felipe VI visitó Sevilla.", "Felipe sexto visitó Sevilla."},
        {"Temperaturas de -5 °C en Burgos.", "Temperaturas de menos cinco grados centígrados en Burgos."},
        {"Llame al 91 123 45 67 para reservar.",
         "Llame al nueve uno uno dos tres cuatro cinco seis siete para reservar."},
        // Sentences as a newspaper, a recipe, a timetable or a letter prints them.
        {"Mínima de 2°, máxima de 12°; quedó 2°.", "Mínima de dos grados, máxima de doce grados; quedó segundo."},
        {"El pleno se celebrará el 14 de marzo de 2027 a las 18:30 h.",
         "El pleno se celebrará el catorce de marzo de dos mil veintisiete a las dieciocho y media."},
        {"Las temperaturas alcanzarán los 38 °C en Sevilla y bajarán a -2 °C en Soria.",
         "Las temperaturas alcanzarán los treinta y ocho grados centígrados en Sevilla y bajarán a menos dos "
         "grados centígrados en Soria."},
        {"El Real Madrid ganó 2-1 al Barcelona en el Bernabéu.",
         "El Real Madrid ganó dos a uno al Barcelona en el Bernabéu."},
        {"Mezcle 250 g de harina con 3 huevos y 500 ml de leche durante 10 min.",
         "Mezcle doscientos cincuenta gramos de harina con tres huevos y quinientos mililitros de leche durante "
         "diez minutos."},
        {"El paro bajó un 0,5 % en el tercer trimestre, hasta el 12,3 %.",
         "El paro bajó un cero coma cinco por ciento en el tercer trimestre, hasta el doce coma tres por ciento."},
        {"Oficina en la C/ Mayor, 25, 3.º B.", "Oficina en la calle Mayor, veinticinco, tercero B."},
        {"Felipe II murió en 1598, a finales del siglo XVI.",
         "Felipe segundo murió en mil quinientos noventa y ocho, a finales del siglo dieciséis."},
        {"La 3.ª edición del festival reunió a 25.000 personas.",
         "La tercera edición del festival reunió a veinticinco mil personas."},
        {"Menú del día: 12,50 €; café: 1,20 €; bocadillo: 4 €.",
         "Menú del día: doce euros cincuenta céntimos; café: un euro veinte céntimos; bocadillo: cuatro euros."},
        {"El AVE sale a las 7:15 y llega a las 9:45.",
         "El AVE sale a las siete y cuarto y llega a las nueve y cuarenta y cinco."},
        {"En respuesta a su escrito de 3 de enero de 2027, ref. n.º 145/2027, le informamos.",
         "En respuesta a su escrito de tres de enero de dos mil veintisiete, referencia número ciento cuarenta y "
         "cinco barra dos mil veintisiete, le informamos."},
        {"Quedó 2.º de 120 participantes en la etapa de 180 km.",
         "Quedó segundo de ciento veinte participantes en la etapa de ciento ochenta kilómetros."},
        {"Asistieron 200 mujeres y 500 niñas.", "Asistieron doscientas mujeres y quinientas niñas."},
        {"Abierto de lun. a sáb. de 9 a 20 h.", "Abierto de lunes a sábado de nueve a veinte horas."},
        {"Se esperan 221 personas.", "Se esperan doscientas veintiuna personas."},
        {"El AVE Madrid-Sevilla sale a las 8.30 h y llega a las 11.05 h.",
         "El AVE Madrid-Sevilla sale a las ocho y media y llega a las once y cinco."},
        {"Mezclar 1/2 taza de leche con 3 cucharadas de azúcar.",
         "Mezclar media taza de leche con tres cucharadas de azúcar."},
        {"Entrada: 15 € (niños, 7,50 €).", "Entrada: quince euros (niños, siete euros cincuenta céntimos)."},
        {"Real Decreto 123/2025, de 4 de marzo.",
         "Real Decreto ciento veintitrés barra dos mil veinticinco, de cuatro de marzo."},
        {"El tren sale a las 7:45 del andén 3.", "El tren sale a las siete y cuarenta y cinco del andén tres."},
        {"La reunión será el 14 de julio de 2026 a las 18:30 h.",
         "La reunión será el catorce de julio de dos mil veintiséis a las dieciocho y media."},
        {"Tomates: 2,49 €/kg; naranjas a 1,99 € el kilo.",
         "Tomates: dos euros cuarenta y nueve céntimos por kilogramo; naranjas a un euro noventa y nueve céntimos el "
         "kilo."},
        {"Mañana, máximas de 32 °C y mínimas de 18 °C.",
         "Mañana, máximas de treinta y dos grados centígrados y mínimas de dieciocho grados centígrados."},
        {"El paro baja un 0,3 % en el segundo trimestre.",
         "El paro baja un cero coma tres por ciento en el segundo trimestre."},
        {"El Real Madrid ganó 3-1 al Barcelona.", "El Real Madrid ganó tres a uno al Barcelona."},
        {"Llame al 912 345 678 o al 600 12 34 56.",
         "Llame al nueve uno dos tres cuatro cinco seis siete ocho o al seis cero cero uno dos tres cuatro cinco "
         "seis."},
        {"Felipe VI visitó Sevilla en el s. XXI.", "Felipe sexto visitó Sevilla en el siglo veintiuno."},
        {"Quedó 2.ª en los 100 m con 11,05 s.", "Quedó segunda en los cien metros con once coma cero cinco segundos."},
        {"Horario: de lunes a viernes, de 9:00 a 14:00 h.", "Horario: de lunes a viernes, de nueve a catorce horas."},
        {"Hornear 20-25 min a 180 ºC.", "Hornear veinte a veinticinco minutos a ciento ochenta grados centígrados."},
        {"La población alcanzó 1.234.567 habitantes en 2023.",
         "La población alcanzó un millón doscientos treinta y cuatro mil quinientos sesenta y siete habitantes en dos "
         "mil veintitrés."},
        {"Según el expte. 12/2024, el plazo vence el 5 de mayo. Expte. n.º 45/2025.",
         "Según el expediente doce barra dos mil veinticuatro, el plazo vence el cinco de mayo. Expediente número "
         "cuarenta y cinco barra dos mil veinticinco."},
        {"Pague 1.250 € antes del 15/03/2025.",
         "Pague mil doscientos cincuenta euros antes del quince de marzo de dos mil veinticinco."},
        {"Menú del día: 12,50 € (IVA incl.).", "Menú del día: doce euros cincuenta céntimos (IVA incluido)."},
        {"El AVE Madrid-Barcelona sale a las 8:30 y llega a las 11:15.",
         "El AVE Madrid-Barcelona sale a las ocho y media y llega a las once y cuarto."},
        {"Alcaraz ganó 6-4, 3-6 y 7-5.", "Alcaraz ganó seis a cuatro, tres a seis y siete a cinco."},
        // A basketball score after its word.
        {"Marcador 102-98, luego 98-102.", "Marcador ciento dos a noventa y ocho, luego noventa y ocho a ciento dos."},
        {"Madrid, 3 de mayo de 2024. Estimado Sr. García:",
         "Madrid, tres de mayo de dos mil veinticuatro. Estimado Señor García:"},
        {"Plazo de presentación: del 1 al 15 de marzo, de 9 a 14 h.",
         "Plazo de presentación: del uno al quince de marzo, de nueve a catorce horas."},
        {"Línea 27: salidas cada 15 min de 6:30 a 23:00.",
         "Línea veintisiete: salidas cada quince minutos de seis y media a veintitrés."},
        {"Batir 4 huevos con 100 g de azúcar y hornear 30 min a 180 ºC.",
         "Batir cuatro huevos con cien gramos de azúcar y hornear treinta minutos a ciento ochenta grados "
         "centígrados."},
        {"Cuota de 60 €/mes para socios mayores de 65 años.",
         "Cuota de sesenta euros por mes para socios mayores de sesenta y cinco años."},
        {"Real Decreto 1/2024, art. 3, apdo. 2.",
         "Real Decreto uno barra dos mil veinticuatro, artículo tres, apartado dos."},
        {"Atentamente, Dña. María López, Jefa de Servicio.", "Atentamente, Doña María López, Jefa de Servicio."},
        {"El Real Madrid ganó 3-1 al Barcelona el 12 de marzo de 2024.",
         "El Real Madrid ganó tres a uno al Barcelona el doce de marzo de dos mil veinticuatro."},
        {"La temperatura máxima será de 28 °C y la mínima de 14 °C.",
         "La temperatura máxima será de veintiocho grados centígrados y la mínima de catorce grados centígrados."},
        {"Precio: 2,50 € el kilo.", "Precio: dos euros cincuenta céntimos el kilo."},
        {"Añada 250 g de harina y 2 huevos.", "Añada doscientos cincuenta gramos de harina y dos huevos."},
        {"El tren sale a las 8:15 y llega a las 10:40.",
         "El tren sale a las ocho y cuarto y llega a las diez y cuarenta."},
        {"El paro bajó un 3,5 % en el segundo trimestre.",
         "El paro bajó un tres coma cinco por ciento en el segundo trimestre."},
        {"Llame al 912 345 678 de 9:00 a 14:00.",
         "Llame al nueve uno dos tres cuatro cinco seis siete ocho de nueve a catorce."},
        {"Vive en la calle Mayor, 15, 3.º B.", "Vive en la calle Mayor, quince, tercero B."},
        {"El Tour de Francia del siglo XX tuvo 21 etapas.",
         "El Tour de Francia del siglo veinte tuvo veintiuna etapas."},
        {"Tome 1 comprimido cada 8 horas durante 5 días.", "Tome un comprimido cada ocho horas durante cinco días."},
        {"La reunión será el lunes 5/6/2024 a las 17:30.",
         "La reunión será el lunes cinco de junio de dos mil veinticuatro a las diecisiete y media."},
        {"El piso cuesta 250.000 euros y tiene 90 m².",
         "El piso cuesta doscientos cincuenta mil euros y tiene noventa metros cuadrados."},
        {"Chalet de 150 m2 con parcela de 1 m2, 10 m3 de agua y a 3.000 € el m².",
         "Chalet de ciento cincuenta metros cuadrados con parcela de un metro cuadrado, diez metros cúbicos de agua y "
         "a "
         "tres mil euros el metro cuadrado."},
        {"Alonso terminó 3.º, a 12,5 s del ganador.",
         "Alonso terminó tercero, a doce coma cinco segundos del ganador."},
        {"Del 1 al 15 de agosto cerramos por vacaciones.", "Del uno al quince de agosto cerramos por vacaciones."},
        {"La 2.ª edición se celebró en 1998.", "La segunda edición se celebró en mil novecientos noventa y ocho."},
        {"El Atlético empató 2-2 con goles de Griezmann (34') y Morata (78').",
         "El Atlético empató dos a dos con goles de Griezmann (minuto treinta y cuatro) y Morata (minuto setenta y "
         "ocho)."},
        {"Hubo 1.250 asistentes, un 20 % más que en 2022.",
         "Hubo mil doscientos cincuenta asistentes, un veinte por ciento más que en dos mil veintidós."},
        {"La reunión de padres será el martes 14 de octubre a las 17:30 h en el aula 2.",
         "La reunión de padres será el martes catorce de octubre a las diecisiete y media en el aula dos."},
        {"Menú del día: 12,50 € (IVA incluido).", "Menú del día: doce euros cincuenta céntimos (IVA incluido)."},
        {"El tren AVE 3142 sale de Madrid a las 8:05 y llega a Sevilla a las 10:40.",
         "El tren AVE tres mil ciento cuarenta y dos sale de Madrid a las ocho y cinco y llega a Sevilla a las diez "
         "y cuarenta."},
        {"Su saldo a 31/12/2026 es de 1.234,56 €.",
         "Su saldo a treinta y uno de diciembre de dos mil veintiséis es de mil doscientos treinta y cuatro euros "
         "cincuenta y seis céntimos."},
        {"Llame al 915 123 456 de lunes a viernes, de 9 a 14 h.",
         "Llame al nueve uno cinco uno dos tres cuatro cinco seis de lunes a viernes, de nueve a catorce horas."},
        {"El Real Madrid ganó 3-1 al Betis con dos goles en el 2.º tiempo.",
         "El Real Madrid ganó tres a uno al Betis con dos goles en el segundo tiempo."},
        {"Mañana, máximas de 28 °C y mínimas de 15 °C.",
         "Mañana, máximas de veintiocho grados centígrados y mínimas de quince grados centígrados."},
        {"La matrícula cuesta 45 € por alumno del 1.er curso.",
         "La matrícula cuesta cuarenta y cinco euros por alumno del primer curso."},
        {"El plazo vence el 15 de marzo de 2027.", "El plazo vence el quince de marzo de dos mil veintisiete."},
        {"Añadir 100 gr de mantequilla.", "Añadir cien gramos de mantequilla."},
        {"Cámara de 48 MP.", "Cámara de cuarenta y ocho megapíxeles."},
        {"Saldo a 31/12; periodo del 01/01 al 31/12, vence el 15/10.",
         "Saldo a treinta y uno de diciembre; periodo del primero de enero al treinta y uno de diciembre, vence el "
         "quince de octubre."},
        {"Mañana, entre 15,5-20 °C; hacen falta entre 1-1,5 kg.",
         "Mañana, entre quince coma cinco y veinte grados centígrados; hacen falta entre uno y uno coma cinco "
         "kilogramos."},
        {"HR 0,76 (IC 95 % 0,61–0,94); de 2,5-3,5 kg.",
         "HR cero coma setenta y seis (IC noventa y cinco por ciento cero coma sesenta y uno a cero coma noventa y "
         "cuatro); de dos coma cinco a tres coma cinco kilogramos."},
        {"Hace 25º C hoy y -3 º C de noche.",
         "Hace veinticinco grados centígrados hoy y menos tres grados centígrados de noche."},
        {"Aula del 2º C de la ESO.", "Aula del segundo C de la ESO."},
        {"Vuelo IB0345 a Madrid, el vuelo IB 0345 a las 10:30.",
         "Vuelo IB cero tres cuatro cinco a Madrid, el vuelo IB cero tres cuatro cinco a las diez y media."},
        {"Cambio de aceite 5W-30 y 10W40.", "Cambio de aceite cinco uve doble treinta y diez uve doble cuarenta."},
        {"Un pueblo de 5 mil ha votado.", "Un pueblo de cinco mil ha votado."},
        {"Mantén la frecuencia cardíaca entre 120 y 150 ppm; el agua tiene 5 ppm de cloro.",
         "Mantén la frecuencia cardíaca entre ciento veinte y ciento cincuenta pulsaciones por minuto; el agua tiene "
         "cinco partes por millón de cloro."},
        {"La Tierra está a 150 millones de km del Sol.",
         "La Tierra está a ciento cincuenta millones de kilómetros del Sol."},
        {"Un bote de 90 millones de € y 1 millón de $.",
         "Un bote de noventa millones de euros y un millón de dólares."},
        {"Glucosa basal 95 mg/dL (70-110).",
         "Glucosa basal noventa y cinco miligramos por decilitro (setenta a ciento diez)."},
        {"Expediente ref. JD-2025/14 y ref. JD 2025/14; ref. 2024/117.",
         "Expediente referencia jota de, dos mil veinticinco barra catorce y referencia jota de, dos mil veinticinco "
         "barra catorce; referencia dos mil veinticuatro barra ciento diecisiete."},
        {"Pieza n.º 06L 115 562 en stock.", "Pieza número cero seis ele, uno uno cinco, cinco seis dos en stock."},
        {"Recambio nº 06L 115 562; el n.º 12 y el n.º CAS 64-17-5.",
         "Recambio número cero seis ele, uno uno cinco, cinco seis dos; el número doce y el número CAS seis cuatro, "
         "uno siete, cinco."},
        {"Pack 2×CD, caja 3×DVD, 12×AAA; 2×2, 2×A, 1.2×CD.",
         "Pack dos CD, caja tres DVD, doce AAA; dos por dos, 2×A, 1.2×CD."},
        {"Tallas M/L/XL, vaquero W32/L34.", "Tallas M, L, XL, vaquero W treinta y dos L treinta y cuatro."},
        {"La película dura 135'; gol en el minuto 90'.",
         "La película dura ciento treinta y cinco minutos; gol en el minuto noventa."},
        {"Plato n.º 12a, pedido #A-1042, valorado con 4,7★; el partido duró 96'.",
         "Plato número doce a, pedido número A mil cuarenta y dos, valorado con cuatro coma siete estrellas; el "
         "partido duró noventa y seis minutos."},
        {"Abono NPK 10-10-10, color #FF0000.", "Abono NPK diez - diez - diez, color #FF0000."},
        {"Abono NPK: 20-20-20 o NPK 15–15–15.", "Abono NPK: veinte - veinte - veinte o NPK quince - quince - quince."},
        {"Camiseta talla S, disponible en S/M/L/XL; viento del S.",
         "Camiseta talla ese, disponible en ese, M, L, XL; viento del sur."},
        {"Vídeo 8K/30p en 4:2:2 10-bit; 4K 60p a las 4:20.",
         "Vídeo ocho K treinta P en cuatro dos dos diez bits; cuatro K sesenta P a las cuatro y veinte."},
        {"DAC 24-bit/192 kHz, 89 dB/1 W/1 m, 20 Hz–20 kHz.",
         "DAC veinticuatro bits ciento noventa y dos kilohercios, ochenta y nueve decibelios con un vatio a un metro, "
         "veinte hercios a veinte kilohercios."},
        {"Pack 2× 0,33 l; cerveza 12 °P; ráfaga de 10 fps.",
         "Pack dos por cero coma treinta y tres litros; cerveza doce grados Plato; ráfaga de diez fotogramas por "
         "segundo."},
        {"Visión 20/20, agudeza visual 10/10; nota 16/20.",
         "Visión veinte veinte, agudeza visual diez diez; nota dieciséis sobre veinte."},
        {"Apertura f/1.8, 1/8000 s, ISO 100–51200; ISO 3166-1.",
         "Apertura f uno coma ocho, un ochomilésimo de segundo, ISO cien a cincuenta y un mil doscientos; ISO 3166-1."},
        {"Tel. 912 345 678, ext. 204; el ext. norte.",
         "Teléfono nueve uno dos tres cuatro cinco seis siete ocho, extensión doscientos cuatro; el ext. norte."},
        {"Ingresos del 3T 2025 y del 4T 1999; el 5T 2025.",
         "Ingresos del tercer trimestre de dos mil veinticinco y del cuarto trimestre de mil novecientos noventa y "
         "nueve; el cinco T dos mil veinticinco."},
        {"Certificado ISO 9001:2015 desde 2019.",
         "Certificado ISO nueve mil uno de dos mil quince desde dos mil diecinueve."},
        {"FG > 90 ml/min/1,73 m².",
         "FG mayor que noventa mililitros por minuto por uno coma setenta y tres metros cuadrados."},
        {"Vuelo IB 3456, puerta B12, asiento 14C.",
         "Vuelo IB tres cuatro cinco seis, puerta B doce, asiento catorce C."},
        {"Localizador: K7XQ2P.", "Localizador: ka siete equis cu dos pe."},
        {"Número de seguimiento: 1Z999AA10123456784.",
         "Número de seguimiento: uno zeta nueve nueve nueve a a uno cero uno dos tres cuatro cinco seis siete ocho "
         "cuatro."},
        {"Piso 3/5 con ascensor.", "Piso tres de cinco con ascensor."},
        {"Examen: 18/20.", "Examen: dieciocho sobre veinte."},
        {"LDL 3,2 mmol/l ↑", "LDL tres coma dos milimoles por litro alto"},
        {"Ruta de 14,5 km, desnivel ↑ 850 m ↓ 420 m.",
         "Ruta de catorce coma cinco kilómetros, desnivel subida ochocientos cincuenta metros bajada cuatrocientos "
         "veinte metros."},
        {"Hb 13,5 g/dL (12,0–16,0).",
         "Hb trece coma cinco gramos por decilitro (doce coma cero a dieciséis coma cero)."},
        {"Pleamar 3,4 m a las 6:32; bajamar 0,8 m a las 12:45.",
         "Pleamar tres coma cuatro metros a las seis y treinta y dos; bajamar cero coma ocho metros a las doce y "
         "cuarenta y cinco."},
        {"Entrega entre las 10:00 y las 14:00.", "Entrega entre las diez y las catorce."},
        {"Potasio 4,5 mEq/l (3,5–5,0).",
         "Potasio cuatro coma cinco miliequivalentes por litro (tres coma cinco a cinco coma cero)."},
        {"Bastidor VIN WVWZZZ1KZAW123456, 120.000 km.",
         "Bastidor VIN uve doble uve uve doble zeta zeta zeta uno ka zeta a uve doble uno dos tres cuatro cinco seis, "
         "ciento veinte mil kilómetros."},
        {"Lote: AB1234, cad. 05/2028.", "Lote: a be uno dos tres cuatro, cad. mayo de dos mil veintiocho."},
        {"Pista 3: duración 4:35.", "Pista tres: duración cuatro minutos treinta y cinco segundos."},
        {"Constante de Avogadro: 6,022 × 10²³ mol⁻¹.",
         "Constante de Avogadro: seis coma cero dos dos por diez elevado a veintitrés por mol."},
        {"2 H₂O₂ → 2 H₂O + O₂", "dos H dos O dos produce dos H dos O más O dos"},
        {"Consumir preferentemente antes de 12.2027.",
         "Consumir preferentemente antes de diciembre de dos mil veintisiete."},
        {"Tomar 1 comprimido 2 x al día, 500 mg.", "Tomar un comprimido dos veces al día, quinientos miligramos."},
        {"Pauta: 1-1-1 con las comidas; sets 6-3, 4-6.",
         "Pauta: uno, uno, uno con las comidas; sets seis a tres, cuatro a seis."},
        {"Solución inyectable 2,5 mg/ml, vía i.v. o i.m.",
         "Solución inyectable dos coma cinco miligramos por mililitro, vía intravenosa o intramuscular."},
        {"ΔH = −286 kJ/mol", "delta hache es igual a menos doscientos ochenta y seis kilojulios por mol"},
        {"Error al instalar la actualización KB5034441; squawk 7700.",
         "Error al instalar la actualización KB cinco cero tres cuatro cuatro cuatro uno; squawk siete siete cero "
         "cero."},
        {"Consulta tu saldo marcando *111#.", "Consulta tu saldo marcando asterisco uno uno uno almohadilla."},
        {"Riego de 20 l/m² a la semana.", "Riego de veinte litros por metro cuadrado a la semana."},
        {"Transferencia con ref. 2026-000123, tipo 3 %.",
         "Transferencia con referencia dos cero dos seis, cero cero cero uno dos tres, tipo tres por ciento."},
        {"Pedido 2026-000123.", "Pedido dos mil veintiséis - cero cero cero uno dos tres."},
        {"Hotel de 4* en el centro, valoración 4,6/5 (1.234 opiniones).",
         "Hotel de cuatro estrellas en el centro, valoración cuatro coma seis sobre cinco (mil doscientos treinta y "
         "cuatro opiniones)."},
        {"Transmitancia de 0,24 W/(m²K) en la fachada.",
         "Transmitancia de cero coma veinticuatro vatios por metro cuadrado kelvin en la fachada."},
        {"Vida: 1.250/2.000.", "Vida: mil doscientos cincuenta de dos mil."},
        {"Ref. 2026/0457, Póliza n.º 12-3456789-0.",
         "Referencia dos mil veintiséis barra cero cuatrocientos cincuenta y siete, Póliza número uno dos, tres cuatro "
         "cinco seis siete ocho nueve, cero."},
        {"Añade 250 g de harina y ½ cucharadita de sal; hornea a 180 °C durante 20–25 min.",
         "Añade doscientos cincuenta gramos de harina y media cucharadita de sal; hornea a ciento ochenta grados "
         "centígrados durante veinte a veinticinco minutos."},
        {"La luz cuesta 0,32 €/kWh y el coche gasta 18,5 kWh/100 km.",
         "La luz cuesta treinta y dos céntimos por kilovatio hora y el coche gasta dieciocho coma cinco kilovatios "
         "hora cada cien kilómetros."},
        {"Óleo sobre lienzo, 73 × 92 cm, segunda mitad del s. XV.",
         "Óleo sobre lienzo, setenta y tres por noventa y dos centímetros, segunda mitad del siglo quince."},
        {"Partida 1v1 y luego 5v5, ganaron 3:2.",
         "Partida uno contra uno y luego cinco contra cinco, ganaron tres a dos."},
        {"N.º inv. 1234, alt. 45 cm, anch. 30 cm, Cat. 56.",
         "número de inventario mil doscientos treinta y cuatro, altura cuarenta y cinco centímetros, anchura treinta "
         "centímetros, número de catálogo cincuenta y seis."},
        {"Entrada 12 €/8 € reducida, envase 0,10 €.", "Entrada doce euros, ocho euros reducida, envase diez céntimos."},
        {"Sáb., 14/03, 19 h, apertura de puertas 18:30.",
         "Sábado, catorce de marzo, diecinueve horas, apertura de puertas dieciocho y media."},
        {"BOE núm. 45, de 21/02/2024, pág. 1234.",
         "BOE número cuarenta y cinco, de veintiuno de febrero de dos mil veinticuatro, página mil doscientos treinta "
         "y cuatro."},
        {"1. e4 e5 2. Cf3 Cc6 3. Ab5 a6.",
         "uno, e cuatro, e cinco; dos, caballo f tres, caballo c seis; tres, alfil b cinco, a seis."},
        {"12. Dxf7+ Rd8 13. Txe8#, luego 0-0-0 y O-O; resultado ½–½.",
         "doce, dama por f siete jaque, rey d ocho; trece, torre por e ocho jaque mate, luego enroque largo y enroque "
         "corto; resultado tablas."},
        {"Tira 2d6 y después 3.000.001.", "Tira dos de seis y después tres millones uno."},
        {"Foto 1/5 😀 x3, carta 7/52.", "Foto uno de cinco 😀 por tres, carta siete de cincuenta y dos."},
        {"STS 1234/2024, de 12 de marzo, rec. 567/2023.",
         "STS mil doscientos treinta y cuatro barra dos mil veinticuatro, de doce de marzo, recurso quinientos sesenta "
         "y siete barra dos mil veintitrés."},
        {"Si f(x) = 2x − 1, entonces f(3) = 5.",
         "Si f de x es igual a dos x menos uno, entonces f de tres es igual a cinco."},
        {"Vestido talla 36/38 (40/42), de oferta.",
         "Vestido talla treinta y seis treinta y ocho (cuarenta cuarenta y dos), de oferta."},
        {"Véase doi:10.1021/ac1014832.",
         "Véase doi: uno cero punto uno cero dos uno barra ac uno cero uno cuatro ocho tres dos."},
        {"Leed Jn 3,16 y 1 Co 13,4-7.",
         "Leed Juan capítulo tres, versículo dieciséis y primera de Corintios capítulo trece, versículos del cuatro al "
         "siete."},
        {"Sal 23,1 en la misa.", "Salmo veintitrés, versículo uno en la misa."},
        {"OD: Esf. −2,25 Cil. −0,50 Eje 180° Add +2,00",
         "OD: esfera menos dos coma veinticinco cilindro menos cero coma cincuenta Eje ciento ochenta grados adición "
         "más dos"},
        {"Resolución de 96 kHz/24 bits y PAO 12M.",
         "Resolución de noventa y seis kilohercios, veinticuatro bits y PAO doce meses."},
        {"Espesor de nieve: 45/180 cm.", "Espesor de nieve: cuarenta y cinco y ciento ochenta centímetros."},
        {"Dosis: 1 ml/10 kg de peso.", "Dosis: un mililitro por cada diez kilogramos de peso."},
        {"Temporada 2, episodio 5/10.", "Temporada dos, episodio cinco de diez."},
        {"Amplificador de 2 × 50 W RMS, respuesta en frecuencia 20 Hz – 20 kHz.",
         "Amplificador de dos por cincuenta vatios RMS, respuesta en frecuencia veinte hercios – veinte kilohercios."},
        {"Sistema 5.1 con Bluetooth 5.3.", "Sistema cinco punto uno con Bluetooth cinco punto tres."},
        {"Papel DIN A4 de 80 g/m².", "Papel DIN A cuatro de ochenta gramos por metro cuadrado."},
        {"Crema de 50 ml con FPS 50+.", "Crema de cincuenta mililitros con FPS cincuenta más."},
        {"38/42 remontes abiertos y 12/15 pistas.",
         "treinta y ocho de cuarenta y dos remontes abiertos y doce de quince pistas."},
        {"Impresora láser de 21 ppm y tóner para 3000 páginas.",
         "Impresora láser de veintiuna páginas por minuto y tóner para tres mil páginas."},
        {"Dureza del agua 8 °dH, ideal para el acuario.",
         "Dureza del agua ocho grados alemanes, ideal para el acuario."},
        {"Letra de 12 pt, interlineado 1,5.", "Letra de doce puntos, interlineado uno coma cinco."},
        {"Centrifugado de 1400 rpm y clase energética A+++.",
         "Centrifugado de mil cuatrocientas revoluciones por minuto y clase energética A más más más."},
        {"Ruido 47 dB(A); diamante de 0,25 ct; sumergible hasta 10 ATM.",
         "Ruido cuarenta y siete decibelios A; diamante de cero coma veinticinco quilates; sumergible hasta diez "
         "atmósferas."},
        {"Batería de 625 Wh, asistencia hasta 25 km/h.",
         "Batería de seiscientos veinticinco vatios hora, asistencia hasta veinticinco kilómetros por hora."},
        {"Enchufe 230 V/16 A, diferencial 40 A/30 mA.",
         "Enchufe doscientos treinta voltios, dieciséis amperios, diferencial cuarenta amperios, treinta "
         "miliamperios."},
        {"Cubierta 37-622, ruta de 10-20 km.",
         "Cubierta treinta y siete, seiscientos veintidós, ruta de diez a veinte kilómetros."},
        {"Cubierta de carretera 700×25C, cámara 700x28c.",
         "Cubierta de carretera setecientos por veinticinco C, cámara setecientos por veintiocho C."},
        {"Platos 50/34, cassette 11-32.", "Platos cincuenta treinta y cuatro, cassette once a treinta y dos."},
        {"OR 1,8 (véase fig. 2a y tabla 3).", "OR uno coma ocho (véase figura dos a y tabla tres)."},
        {"Nitrox EAN32, botella de 200 bar.", "Nitrox E A N treinta y dos, botella de doscientos bar."},
        {"Veda del 1.3. al 15.6., talla mínima 40 cm.",
         "Veda del primero de marzo al quince de junio, talla mínima cuarenta centímetros."},
        {"PM2,5: 35 µg/m³ y p < 0,05.",
         "PM dos coma cinco: treinta y cinco microgramos por metro cúbico y p menor que cero coma cero cinco."},
        {"Calibre .308 Win. y 7×64, o bien .300 Win. Mag.",
         "Calibre trescientos ocho Winchester y siete por sesenta y cuatro, o bien trescientos Winchester Magnum."},
        {"Parada de seguridad 5 m/3 min, visibilidad 15 m.",
         "Parada de seguridad cinco metros, tres minutos, visibilidad quince metros."},
        {"Tiempo restante 1:25 h.", "Tiempo restante una hora y veinticinco minutos."},
        {"χ²(2) = 8,34, t(58) = 2,1, p < 0,05.",
         "chi cuadrado dos igual a ocho coma treinta y cuatro, t cincuenta y ocho igual a dos coma uno, p menor que "
         "cero coma cero cinco."},
        {"Talla M/L.", "Talla M, L."},
        {"Tempo ♩ = 120.", "Tempo negra igual a ciento veinte."},
        {"λ = 532 nm y c ≈ 3 · 10⁸ m/s.",
         "lambda es igual a quinientos treinta y dos nanómetros y c aproximadamente tres por diez elevado a ocho "
         "metros por segundo."},
        {"ΔT = 15 K, η = 0,85, ρ = 1000 kg/m³.",
         "delta te es igual a quince kelvin, eta es igual a cero coma ochenta y cinco, ro es igual a mil kilogramos "
         "por metro cúbico."},
        {"N = 6,022 · 10²³ mol⁻¹", "ene es igual a seis coma cero dos dos por diez elevado a veintitrés por mol"},
        {"ADR clase 3, UN 1203.", "ADR clase tres, UN uno dos cero tres."},
        {"Para el acorde de Do, la posición es x32010.",
         "Para el acorde de Do, la posición es equis tres dos cero uno cero."},
        {"Té: 3 g/200 ml, 3–4 min.", "Té: tres gramos por cada doscientos mililitros, tres a cuatro minutos."},
        {"Dirección DCC 03, vía 3a.", "Dirección DCC cero tres, vía tres a."},
        {"Ratio 1:16, tiempo 25–30 s, molienda 12.",
         "Ratio uno a dieciséis, tiempo veinticinco a treinta segundos, molienda doce."},
        {"Locomotora a escala 1:87, Dolby Atmos 7.1.4.",
         "Locomotora a escala uno a ochenta y siete, Dolby Atmos siete punto uno punto cuatro."},
        {"Resistencia de 10 kΩ y condensador de 4,7 µF.",
         "Resistencia de diez kiloohmios y condensador de cuatro coma siete microfaradios."},
        {"Filtro V60: 15 g de café para 250 ml de agua a 94 °C, relación 1:16,7.",
         "Filtro V sesenta: quince gramos de café para doscientos cincuenta mililitros de agua a noventa y cuatro "
         "grados centígrados, relación uno a dieciséis coma siete."},
        {"El proyector da 3.000 lúmenes y una relación de contraste de 1.000.000:1.",
         "El proyector da tres mil lúmenes y una relación de contraste de un millón a uno."},
        {"TA 120/80 mmHg, SatO₂ 97 %, televisor 4K HDR10+.",
         "TA ciento veinte sobre ochenta milímetros de mercurio, Saturación de oxígeno noventa y siete por ciento, "
         "televisor cuatro K HDR diez plus."},
    };
    expect_all(cases, std::size(cases));
}

TEST(SpanishText, RecordsLabsAndSpecs) {
    const Case cases[] = {
        // A piece's move alone reads where it takes or checks.
        {"Tras Dxd7+ las blancas ganaron la calidad.", "Tras dama por d siete jaque las blancas ganaron la calidad."},
        // A family record's signs of birth, death and marriage.
        {"María López (* 1823, † 1901).",
         "María López (nacimiento mil ochocientos veintitrés, fallecimiento mil novecientos uno)."},
        {"⚭ 1870 en Salamanca.", "matrimonio mil ochocientos setenta en Salamanca."},
        // A repetition's pace after "@", no clock time.
        {"Series: 5×1000 m @ 3:45.", "Series: cinco por mil metros a tres minutos cuarenta y cinco segundos."},
        {"10×400 m @ 1:01, 2 km @ 4:00.",
         "diez por cuatrocientos metros a un minuto un segundo, dos kilómetros a cuatro minutos."},
        // A concentration and a count per millilitre; a unit before the slash stays a unit.
        {"Usar EDTA 2 mM y sembrar 10⁶ células/ml.",
         "Usar EDTA dos milimolar y sembrar diez elevado a seis células por mililitro."},
        {"Jarabe de 20 mg/ml.", "Jarabe de veinte miligramos por mililitro."},
        // A unit per weight and time, a memory's speed.
        {"VO2máx de 58 ml/kg/min.", "V O dos máx de cincuenta y ocho mililitros por kilogramo por minuto."},
        {"Memoria DDR5-6000 CL30.", "Memoria DDR5 seis mil CL treinta."},
        // A capacitor's rating, two mains frequencies and a heading's degrees.
        {"Condensador de 4,7 µF/25 V, fuente de 50/60 Hz, rumbo 090°.",
         "Condensador de cuatro coma siete microfaradios, veinticinco voltios, fuente de cincuenta o sesenta "
         "hercios, rumbo noventa grados."},
        // DX, a distant station, is no Roman numeral.
        {"CQ DX de EA4ABC.", "CQ DX de EA4ABC."},
        // A clock in UTC before its zulu; a climbing grade's plus in French and in Roman numerals.
        {"ETA 14:35Z; vía de 7a+ y grado V+.",
         "ETA catorce y treinta y cinco zulú; vía de siete a más y grado cinco más."},
        // A watch's rate from its loss to its gain.
        {"Marcha de −4/+6 s por día.", "Marcha de menos cuatro a más seis segundos por día."},
        // A transponder's code reads digit by digit.
        {"QNH 1013, transpondedor 7700.", "QNH mil trece, transpondedor siete siete cero cero."},
    };
    expect_all(cases, std::size(cases));
}
