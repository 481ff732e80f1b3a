// Whole Portuguese texts through the C interface: numbers, ordinals, decimals, fractions,
// symbols, initials and words, and texts the grammar leaves as written.

#include "pt-normalize.h"

#include <gtest/gtest.h>

using pt_normalize::expect_normalized;

TEST(PortugueseText, IsSupported) {
    EXPECT_TRUE(talvex_textnorm_supported("pt", 2));
}

TEST(PortugueseText, Cardinals) {
    expect_normalized({
        {"0", "zero"},
        {"-5", "menos cinco"},
        {"Tenho 21 anos.", "Tenho vinte e um anos."},
        {"Prazo: 10—20 dias.", "Prazo: dez a vinte dias."},
        {"A inflação subiu 0.5%.", "A inflação subiu zero vírgula cinco por cento."},
        {"São 1 000 000 de pessoas", "São um milhão de pessoas"},
        {"Foram 123.456.789 votos",
         "Foram cento e vinte e três milhões quatrocentos e cinquenta e seis mil setecentos "
         "e oitenta e nove votos"},
        {"O ano 2001 chegou", "O ano dois mil e um chegou"},
        {"1000000000 de estrelas", "um bilhão de estrelas"},
        {"Custa 1.000 reais", "Custa mil reais"},
    });
}

TEST(PortugueseText, RoundMillionsBeforeANounTakeDe) {
    expect_normalized({
        {"3.000.000 pessoas", "três milhões de pessoas"},
        {"3 000 000 pessoas e 1.000.000 carros.", "três milhões de pessoas e um milhão de carros."},
        // The scale is masculine whatever the noun.
        {"200.000.000 pessoas", "duzentos milhões de pessoas"},
        {"3.000.000 km e 1.000.000 m²", "três milhões de quilômetros e um milhão de metros quadrados"},
        // A «de» written or said with a currency stays single.
        {"3.000.000 de pessoas e 3.000.000 €", "três milhões de pessoas e três milhões de euros"},
        // None after other numbers, nor before a mark, a number or a word that is no noun.
        {"2.000.001 pessoas", "dois milhões e um pessoas"},
        {"3.000.000. 2.000.000, 4.000.000 5", "três milhões. dois milhões, quatro milhões cinco"},
        {"3.000.000 para todos", "três milhões para todos"},
        {"Mais de 3.000.000 vivem aqui e 2.000.000 votaram", "Mais de três milhões vivem aqui e dois milhões votaram"},
    });
}

// Two numbers joined by a dash: a range or a score, read with «a».
TEST(PortugueseText, RangesAndScores) {
    expect_normalized({
        {"O Brasil venceu por 3-1.", "O Brasil venceu por três a um."},
        {"Encostas de 30°–35°.", "Encostas de trinta a trinta e cinco graus."},
        {"Tubo de aço 316L.", "Tubo de aço trezentos e dezesseis ele."},
        {"O filme está em 2,39:1.", "O filme está em dois vírgula trinta e nove para um."},
        // A basketball score after its word.
        {"Resultado 102-98, depois 98-102.",
         "Resultado cento e dois a noventa e oito, depois noventa e oito a cento e dois."},
        {"Ver págs. 15-20 do livro", "Ver páginas quinze a vinte do livro"},
        {"de 10-12 pessoas", "de dez a doze pessoas"},
        // After «entre» the ends are joined by «e».
        {"entre 100-200 reais", "entre cem e duzentos reais"},
        {"Fica entre 5-10 km daqui; entre 2-3 kg.",
         "Fica entre cinco e dez quilômetros daqui; entre dois e três quilos."},
        {"Entre 10–20 pessoas, entre 1990-2000",
         "Entre dez e vinte pessoas, entre mil novecentos e noventa e dois mil"},
        {"Pesa entre 1,5-2,5 kg. Entre 0,5-1,5 litros por dia, de 1,5-2,5 kg.",
         "Pesa entre um vírgula cinco e dois vírgula cinco quilos. Entre zero vírgula cinco e um vírgula cinco litros "
         "por dia, de um vírgula cinco a dois vírgula cinco quilos."},
        {"Fica entre 15-20,5 °C amanhã.", "Fica entre quinze e vinte vírgula cinco graus celsius amanhã."},
        {"Benfica - Porto, sáb. 14/09, 20h30; Sporting - Braga, dom. 15/09.",
         "Benfica - Porto, sábado catorze de setembro, vinte horas e trinta; Sporting - Braga, domingo quinze de "
         "setembro."},
        // A unit glued to the range.
        {"Subiu entre 10-20% e caiu entre 5-10km.",
         "Subiu entre dez e vinte por cento e caiu entre cinco e dez quilômetros."},
        {"de 1990-2000", "de mil novecentos e noventa a dois mil"},
        {"O jogo ficou 2-0", "O jogo ficou dois a zero"},
        // A colon before one digit is a score.
        {"Placar final: 3:1, depois 1:3.", "Placar final: três a um, depois um a três."},
        // The minute of a match after «aos».
        {"Gol aos 12' e aos 1′; Aos 45' do segundo tempo, não aos 45'x.",
         "Gol aos doze minutos e aos um minuto; Aos quarenta e cinco minutos do segundo tempo, não aos 45'x."},
        {"Golo aos 90+3' e aos 45+1'.", "Golo aos noventa mais três minutos e aos quarenta e cinco mais um minuto."},
        // In a list of goals, after a player's name.
        {"Golos: Gyökeres (23') e Pote (67').",
         "Golos: Gyökeres (minuto vinte e três) e Pote (minuto sessenta e sete)."},
        {"Golos: Pote 23', 67' e 89'.",
         "Golos: Pote minuto vinte e três, minuto sessenta e sete e minuto oitenta e nove."},
        // Minutes listed after «aos» read alike.
        {"Marcou golos aos 23' e 87', e aos 90'.",
         "Marcou golos aos vinte e três minutos e oitenta e sete minutos, e aos noventa minutos."},
        // A rate written with a slash before a mark.
        {"Trabalho 40 h/semana. Tomar 3 vezes/dia.", "Trabalho quarenta horas por semana. Tomar três vezes por dia."},
        {"O mar sobe 3,3 mm/ano, 1 mm/ano ou 2 cm/ano.",
         "O mar sobe três vírgula três milímetros por ano, um milímetro por ano ou dois centímetros por ano."},
        // An apostrophe after a number that is no minute is kept.
        {"Ele disse 'Top 40' e saiu; mede 6' de altura.", "Ele disse 'Top quarenta' e saiu; mede seis' de altura."},
        // An x between blanks: a score between two names or after a word of the match, else a size.
        {"Brasil 2 x 1 Argentina; venceu por 3 x 0 e o jogo está 1 x 1.",
         "Brasil dois a um Argentina; venceu por três a zero e o jogo está um a um."},
        {"O Flamengo ganhou de 3 x 1. Placar: 2 x 2.", "O Flamengo ganhou de três a um. Placar: dois a dois."},
        {"Foto 10 x 15, sala de 3 x 4 m e multiplique por 2 x 3",
         "Foto dez por quinze, sala de três por quatro metros e multiplique por dois por três"},
        // The en dash as the hyphen.
        {"A guerra de 1939–1945.", "A guerra de mil novecentos e trinta e nove a mil novecentos e quarenta e cinco."},
        // A year and the last digits of a later one: a season or a span.
        {"Na temporada 2023–24 e em 1939-45.",
         "Na temporada dois mil e vinte e três a vinte e quatro e em mil novecentos e trinta e nove a quarenta e "
         "cinco."},
        {"Uma queda de 5–10 %", "Uma queda de cinco a dez por cento"},
        {"Em 12–15 de março", "Em doze a quinze de março"},
        // So the en dash between blanks; a chain of three stays.
        {"Anda 5 – 10 km, entre 10 – 20 pessoas.", "Anda cinco a dez quilômetros, entre dez e vinte pessoas."},
        {"1 – 2 – 3", "um – dois – três"},
        // Longer numbers that fall are no range; four digits after the dash a telephone number.
        {"120-80", "120-80"},
        {"Ramal 3456-789", "Ramal 3456-789"},
        {"3456-7890", "três quatro cinco seis sete oito nove zero"},
        {"-5-3", "-5-3"},
    });
}

TEST(PortugueseText, Ordinals) {
    expect_normalized({
        {"o 1º lugar", "o primeiro lugar"},
        {"a 1ª vez", "a primeira vez"},
        {"a 2.ª edição", "a segunda edição"},
        {"Silva, vol. 3, 2.ª ed. (2019); saiu a 3ª ed. Depois outra.",
         "Silva, volume três, segunda edição (dois mil e dezenove); saiu a terceira edição. Depois outra."},
        {"a 21ª festa", "a vigésima primeira festa"},
        {"a 121ª reunião", "a centésima vigésima primeira reunião"},
        {"o 1º)", "o primeiro)"},
        // The degree sign typed for «º» in small ordinals; larger numbers are degrees.
        {"o 3° andar e o 29° lugar", "o terceiro andar e o vigésimo nono lugar"},
        {"Vênus está a 25° acima do horizonte e o Sol 1° abaixo.",
         "Vênus está a vinte e cinco graus acima do horizonte e o Sol um grau abaixo."},
        {"Faz 30° hoje e gira 180°.", "Faz trinta graus hoje e gira cento e oitenta graus."},
        {"Um ângulo de 90 ° e -3°", "Um ângulo de noventa graus e menos três graus"},
        // Roman numerals: ordinals before a noun and up to ten, cardinals above ten after a name or a noun.
        {"D. Pedro II e o papa Bento XVI no século XXI",
         "Dom Pedro segundo e o papa Bento dezesseis no século vinte e um"},
        {"A II Guerra e o XV Congresso", "A segunda Guerra e o décimo quinto Congresso"},
        // After an abbreviation with its point as after the word.
        {"no séc. XX e no século XXI", "no século vinte e no século vinte e um"},
        // A postal code digit by digit, and abbreviations of addresses and numbers.
        {"CEP 01305-000, tel. (21) 2345-6789, aprox. 50 km",
         "CEP zero um três zero cinco zero zero zero, telefone dois um dois três quatro cinco seis sete oito nove, "
         "aproximadamente cinquenta quilômetros"},
        // A postal code alone too; five digits and four are a telephone number.
        {"Rua Augusta, 1500, 01305-100 São Paulo; 12345-6789",
         "Rua Augusta, mil e quinhentos, zero um três zero cinco um zero zero São Paulo; um dois três quatro cinco "
         "seis "
         "sete oito nove"},
        // One of Portugal before its place; without the place, four digits and three stay.
        {"Rua Augusta 110, 1250-096 Lisboa; 1000-001",
         "Rua Augusta cento e dez, mil duzentos e cinquenta, zero noventa e seis Lisboa; 1000-001"},
        {"NIF: 123456789. NIF 123 456 789 e CPF 123.456.789-09; NIF 12",
         "NIF: um dois três quatro cinco seis sete oito nove. NIF um dois três quatro cinco seis sete oito nove e CPF "
         "um dois três quatro cinco seis sete oito nove zero nove; NIF doze"},
        {"Rua Augusta 5º Esq. 1200-195 Lisboa; 1000-001 Lisboa",
         "Rua Augusta quinto esquerdo mil e duzentos, cento e noventa e cinco Lisboa; mil, zero zero um "
         "Lisboa"},
        {"Raio X e VIVA", "Raio X e VIVA"},
        // Before a mark too, as a unit after its amount.
        {"O século XIX. João Paulo II, e 120/80 mmHg.",
         "O século dezenove. João Paulo segundo, e cento e vinte por oitenta milímetros de mercúrio."},
        {"A dose é 5 mmol/l.", "A dose é cinco milimols por litro."},
        {"Dose 1 mg/kg/dia, oral; densidade 120 hab./km².",
         "Dose um miligrama por quilo por dia, oral; densidade cento e vinte habitantes por quilômetro quadrado."},
        {"Adicionar 2 g/L, 1 mg/L, 5 µg/mL e 21 µmol.",
         "Adicionar dois gramas por litro, um miligrama por litro, cinco microgramas por mililitro e vinte e um "
         "micromols."},
        {"Marte está a 1,5 AU e a Terra a 1 AU.",
         "Marte está a um vírgula cinco unidades astronômicas e a Terra a uma unidade astronômica."},
        {"Vitamina D 1000 UI, 1 UI; chuva de 15 l/m².",
         "Vitamina D mil unidades internacionais, uma unidade internacional; chuva de quinze litros por metro "
         "quadrado."},
        {"Leucócitos: 7,2 × 10⁹/l, plaquetas 250 000/l.",
         "Leucócitos: sete vírgula dois vezes dez elevado a nove por litro, plaquetas duzentos e cinquenta mil por "
         "litro."},
        {"Potência 6 kVA, 1 kVA.", "Potência seis quilovolts-ampères, um quilovolt-ampère."},
        {"Ecrã 4K, corrida de 10K, € 50 K; o azoto ferve a 77 K e 1 K.",
         "Ecrã quatro K, corrida de 10K, cinquenta euros K; o azoto ferve a setenta e sete kelvins e um kelvin."},
        {"Tem 200 kcal, ok", "Tem duzentas quilocalorias, ok"},
        // A queen's numeral is feminine.
        {"Elizabeth II e D. Pedro II", "Elizabeth segunda e Dom Pedro segundo"},
        // The title of a king or a queen written short.
        {"D. João VI, D. Maria I e D. Leopoldina", "Dom João sexto, Dona Maria primeira e Dona Leopoldina"},
        {"D. Sebastião, D. Dinis; D. Leonor e D. Afonso Henriques.",
         "Dom Sebastião, Dom Dinis; Dona Leonor e Dom Afonso Henriques."},
        // The part of a work and a code of capitals take the cardinal.
        {"Star Wars: Episódio IV, o capítulo III e GTA I", "Star Wars: Episódio quatro, o capítulo três e GTA um"},
        // After the capitalised title of a work the numeral is a cardinal; a ruler's stays ordinal.
        {"Rocky IV, Star Wars III e o Concílio Vaticano II",
         "Rocky quatro, Star Wars três e o Concílio Vaticano "
         "segundo"},
        {"Henrique VIII, D. João VI e João Paulo II", "Henrique oitavo, Dom João sexto e João Paulo segundo"},
        // One letter after a ruler's name or a century, also before a mark; a lone X after a
        // ruler only.
        {"D. João V, D. Manuel I. Papa Pio X, Luís X e o século V; séc. V.",
         "Dom João quinto, Dom Manuel primeiro. Papa Pio décimo, Luís décimo e o século quinto; século quinto."},
        {"Raio X, rede X. A letra V, o plano B.", "Raio X, rede X. A letra V, o plano B."},
        {"No II Congresso", "No segundo Congresso"},
        // Before a war the numeral is feminine.
        {"Na II Guerra Mundial e na I Guerra", "Na segunda Guerra Mundial e na primeira Guerra"},
    });
}

TEST(PortugueseText, DecimalsAndQuantities) {
    expect_normalized({
        {"0,5", "zero vírgula cinco"},
        {"-0,25", "menos zero vírgula vinte e cinco"},
        {"0,5 milhão", "zero vírgula cinco milhão"},
        {"Cresceu 3,14 hoje", "Cresceu três vírgula catorze hoje"},
        // E-notation with a point reads as with a comma.
        {"3.2e5 e 6,02e23",
         "três vírgula dois vezes dez elevado a cinco e seis vírgula zero dois vezes dez elevado a "
         "vinte e três"},
        {"Um erro de 1.5E-3.", "Um erro de um vírgula cinco vezes dez elevado a menos três."},
        // A unit after it, in its plural; a word that is none stays.
        {"A concentração é 1.5E-3 mol por litro, 6.02E23 kg, de 1E-3 a 2E-3.",
         "A concentração é um vírgula cinco vezes dez elevado a menos três mols por litro, seis vírgula zero dois "
         "vezes "
         "dez elevado a vinte e três quilos, de um vezes dez elevado a menos três a dois vezes dez elevado a menos "
         "três."},
        // A count in thousands written short before what it counts.
        {"Tem 1.5K seguidores, 21K inscritos e 10K likes.",
         "Tem mil e quinhentos seguidores, vinte e um mil inscritos e dez mil likes."},
        // Feminine before a feminine noun.
        {"O vídeo tem 21K visualizações e 1.2K curtidas.",
         "O vídeo tem vinte e uma mil visualizações e mil e duzentas curtidas."},
        // A formula glued around its equals sign.
        {"A fórmula E=mc² e depois y=x³ valem",
         "A fórmula E igual a m c ao quadrado e depois y igual a x ao cubo valem"},
        {"Einstein (E=mc²), disse: «E=mc²». Vale E=mc².",
         "Einstein (E igual a m c ao quadrado), disse: «E igual a m c ao quadrado». Vale E igual a m c ao quadrado."},
        // Up to three decimals read as a number after their leading zeros; more, digit by digit.
        {"O défice é de 2,75%.", "O défice é de dois vírgula setenta e cinco por cento."},
        {"Mede 1,80 m hoje", "Mede um vírgula oitenta metros hoje"},
        {"3,05", "três vírgula zero cinco"},
        // A version in three numbers or more; a code with a leading zero digit by digit.
        {"a versão 2.4.1 e 10.15.7.", "a versão dois ponto quatro ponto um e dez ponto quinze ponto sete."},
        {"o build 10.0.19045 saiu.", "o build dez ponto zero ponto dezenove mil e quarenta e cinco saiu."},
        {"o código 01304, o agente 007 e a 2.05.1",
         "o código zero um três zero quatro, o agente zero zero sete e a "
         "dois ponto zero cinco ponto um"},
        {"0,125", "zero vírgula cento e vinte e cinco"},
        {"3,001", "três vírgula zero zero um"},
        {"Pi vale 3,14159.", "Pi vale três vírgula um quatro um cinco nove."},
        {"São 2 mil casas", "São duas mil casas"},
        {"Foram 1,5 milhões.", "Foram um vírgula cinco milhões."},
        // The integer grouped in threes.
        {"O preço é 1.234,56 euros.", "O preço é mil duzentos e trinta e quatro vírgula cinquenta e seis euros."},
        {"Mede 1 234,5 km", "Mede mil duzentos e trinta e quatro vírgula cinco quilômetros"},
        {"Se x ≠ 0 e a ≠ b", "Se x diferente de zero e a diferente de b"},
        // A point before one or two digits; k and M as counts.
        {"Ouça 98.5 FM, versão 2.5", "Ouça noventa e oito ponto cinco FM, versão dois ponto cinco"},
        // After a version or a product a point and two digits are no clock time.
        {"A versão 3.12, o Python 3.12 e o Windows 3.11 saem às 3.12; abre 9.30.",
         "A versão três ponto doze, o Python três ponto doze e o Windows três ponto onze saem às três horas e doze; "
         "abre nove horas e trinta."},
        {"10k seguidores e 1,2M de visualizações", "dez mil seguidores e um vírgula dois milhões de visualizações"},
        // Millions written short take «de» before a plural noun the text gives without it.
        {"1,2M visualizações, 1M seguidores e 5k seguidores",
         "um vírgula dois milhões de visualizações, um milhão de seguidores e cinco mil seguidores"},
        {"1,2M vivem, 1,2M mais", "um vírgula dois milhões vivem, um vírgula dois milhões mais"},
        // A plus sign before a short number; a telephone number keeps its reading.
        {"+50 XP, +1 e só +18", "mais cinquenta XP, mais um e só mais dezoito"},
        // A plus sign after a count, an age rating; no sum or language name.
        {"Filme 18+, os 65+ e 2+2=4 em C++.",
         "Filme dezoito mais, os sessenta e cinco mais e dois mais dois igual a "
         "quatro em C++."},
        {"Tem 10 000+ usuários e 1000+ fãs.", "Tem dez mil mais usuários e mil mais fãs."},
        // A count and more before a span of time.
        {"Exige 3+ anos de experiência ou 6+ meses; 3+ livros.",
         "Exige mais de três anos de experiência ou mais de seis meses; três mais livros."},
        {"Emite 3,5 t CO₂e e 2 kg CO2eq.",
         "Emite três vírgula cinco toneladas C O dois equivalente e dois quilos C O dois equivalente."},
        // A sum with no result.
        {"Marcou aos 90+3, e 1+1.", "Marcou aos noventa mais três, e um mais um."},
        {"+55 11 98765-4321", "mais cinco cinco um um nove oito sete seis cinco quatro três dois um"},
        // Sums of factorials and of percentages.
        {"5! = 120 e 120 = 5!", "cinco fatorial igual a cento e vinte e cento e vinte igual a cinco fatorial"},
        {"20 % + 5 % = 25 %", "vinte por cento mais cinco por cento igual a vinte e cinco por cento"},
        // A product with middle dots.
        {"1·2·3 = 6 e 3 · 4", "um vezes dois vezes três igual a seis e três vezes quatro"},
        // A division and a minus sign between blanks.
        {"São 10 ÷ 2 e 5 − 3", "São dez dividido por dois e cinco menos três"},
        // An en dash before an equals sign subtracts; without one it joins a range.
        {"10 – 3 = 7, 2,5 – 1,5 = 1 e 5 – 10 km",
         "dez menos três igual a sete, dois vírgula cinco menos um vírgula cinco igual a um e cinco a dez "
         "quilômetros"},
        {"Sabemos que 3 + 5 – 2 = 6.", "Sabemos que três mais cinco menos dois igual a seis."},
        {"O № 7 e o nº 8", "O número sete e o número oito"},
        // A text read sentence by sentence keeps a factorial in its sentence.
        {"Sabemos que 5! = 120. E 1·2·3 falha",
         "Sabemos que cinco fatorial igual a cento e vinte. E um vezes dois vezes três falha"},
    });
}

TEST(PortugueseText, ScreenSizesAndTimesSigns) {
    expect_normalized({
        // An inch is feminine.
        {"Um ecrã de 27″, um de 32″ (81 cm) e 1″.",
         "Um ecrã de vinte e sete polegadas, um de trinta e duas polegadas (oitenta e um centímetros) e uma "
         "polegada."},
        // The times sign before a number up to ten reads as the letter x does; ×86 stays.
        {"Multiplica ×10 e ×2; o ×86 fica.", "Multiplica vezes dez e vezes dois; o ×86 fica."},
        // A screw's size: its diameter by its length.
        {"Use 4 parafusos M6x40 e 2 M8 × 60.",
         "Use quatro parafusos M seis vezes quarenta e dois M oito vezes sessenta."},
        // Tickets counted by the capitals of their class; a launch's countdown.
        {"2 × VIP e 2 × 3", "dois VIP e dois por três"},
        // A dose's times a day or a week with the times sign or an x.
        {"1×/dia, 3×/dia ou 2x/semana", "uma vez por dia, três vezes por dia ou duas vezes por semana"},
        {"Em T−10 s e T+30 s; o tanque T-34.",
         "Em T menos dez segundos e T mais trinta segundos; o tanque T trinta e quatro."},
        // A mission's clock after its launch, and a star's right ascension in hours.
        {"Em T+00:02:30 e T+01:00:00.", "Em T mais dois minutos trinta segundos e T mais uma hora."},
        {"RA 05h 35m 17s, Dec −05° 23′ 28″",
         "RA cinco horas trinta e cinco minutos dezessete segundos, Dec menos cinco graus vinte e três minutos vinte "
         "e oito segundos"},
    });
}

TEST(PortugueseText, Fractions) {
    expect_normalized({
        {"1/2", "um meio"},
        {"2/2", "dois meios"},
        {"3/4", "três quartos"},
        {"5/11", "cinco onze avos"},
        {"-1/3", "menos um terço"},
        {"1 1/2", "um e meio"},
        {"2 / 3 do bolo", "dois terços do bolo"},
        {"1/100", "um centésimo"},
        {"1/1000", "um milésimo"},
        // A fraction written as one character.
        {"Resta ¾ do bolo e ⅓ dos votos", "Resta três quartos do bolo e um terço dos votos"},
        {"1 ¾, 2¾ e -½", "um e três quartos, dois e três quartos e menos um meio"},
        {"1/20", "um vinte avos"},
        // The doses of a day.
        {"Posologia 1-0-1 ou 1-0-0-1.", "Posologia um, zero, um ou um, zero, zero, um."},
        // A month on a label; without the leading zero the number of an act.
        {"Val. 08/2027, Lei 12/2015", "Val. agosto de dois mil e vinte e sete, Lei doze barra dois mil e quinze"},
        // A rating with a decimal, and a full one.
        {"Avaliação 4,5/5 e 8,7/10, 10/10 e 5/5 estrelas",
         "Avaliação quatro vírgula cinco de cinco e oito vírgula sete "
         "de dez, dez de dez e cinco de cinco estrelas"},
        {"Média 3,7/4,0 e 6,5/9 pontos.",
         "Média três vírgula sete de quatro vírgula zero e seis vírgula cinco de nove pontos."},
        // A mark after its word; a fraction elsewhere stays one.
        {"Tive nota 87/100, a classificação de 15/20 e 3/4 da turma.",
         "Tive nota oitenta e sete de cem, a classificação de quinze de vinte e três quartos da turma."},
        {"Mestrado com média 16/20.", "Mestrado com média dezesseis de vinte."},
        {"Volta 52/57 do Grande Prémio.", "Volta cinquenta e dois de cinquenta e sete do Grande Prémio."},
        {"Volta mais rápida 1:32.456 e escala 1:25.000.",
         "Volta mais rápida um minuto trinta e dois vírgula quatrocentos e cinquenta e seis segundos e escala um para "
         "vinte e cinco mil."},
        {"A temporada 2020/21 e o exercício de 2023/24",
         "A temporada dois mil e vinte vinte e um e o exercício de dois mil e vinte e três vinte e quatro"},
        {"2023/25", "dois mil e vinte e três barra vinte e cinco"},
        // A number over a smaller one numbers a case or a file.
        {"Ref. n.º 2024/117, processo 123/26",
         "Ref. número dois mil e vinte e quatro barra cento e dezessete, processo "
         "cento e vinte e três barra vinte e seis"},
        // A year of the nineteenth century after the slash numbers a file too.
        {"Processo n.º 123/1887 do tribunal.",
         "Processo número cento e vinte e três barra mil oitocentos e oitenta e sete do tribunal."},
        // Each zero kept after the slash is said; a date stays one.
        {"Fatura n.º 2024/0153, processo 1234/05 e prazo 12/05.",
         "Fatura número dois mil e vinte e quatro barra zero cento e cinquenta e três, processo mil duzentos e "
         "trinta e quatro barra zero cinco e prazo doze de maio."},
        {"Conforme a Lei nº 8.666/93.",
         "Conforme a Lei número oito mil seiscentos e sessenta e seis barra noventa e três."},
        {"A Lei 13.709/2018 e a Resolução 4/2020",
         "A Lei treze mil setecentos e nove barra dois mil e dezoito e a "
         "Resolução quatro barra dois mil e vinte"},
    });
}

TEST(PortugueseText, Dates) {
    expect_normalized({
        {"Nasceu em 25/12/2020.", "Nasceu em vinte e cinco de dezembro de dois mil e vinte."},
        // A day and a month closed by points after a weekday or a deadline; a bare decimal stays.
        {"Consulta quinta-feira 9.1. às 14h30; confirmar até 1.6.; até 1.6 litros.",
         "Consulta quinta-feira nove de janeiro às catorze horas e trinta; confirmar até um de junho; até um ponto "
         "seis litros."},
        {"Prazo: 12/25/2020", "Prazo: vinte e cinco de dezembro de dois mil e vinte"},
        {"Desde 2020-05-12", "Desde doze de maio de dois mil e vinte"},
        // A day and a month without a year; a fraction stays a fraction.
        {"A festa é dia 29/12.", "A festa é dia vinte e nove de dezembro."},
        {"No dia 6/10 e Dia 1/2 votamos; em 6/10 dos casos",
         "No dia seis de outubro e Dia primeiro de fevereiro "
         "votamos; em seis décimos dos casos"},
        {"Inscrições até 15/03 ou 05/11", "Inscrições até quinze de março ou cinco de novembro"},
        // Round the clock is no date, but after «dia» it is one.
        {"Aberto 24/7!! Suporte 24/7.", "Aberto vinte e quatro sete!! Suporte vinte e quatro sete."},
        {"No dia 24/7 e em 24/7/2024",
         "No dia vinte e quatro de julho e em vinte e quatro de julho de dois mil e vinte e quatro"},
        {"Use 3/4 e 1/12 da massa", "Use três quartos e um doze avos da massa"},
        {"Em 1 de Janeiro de 2000 começou", "Em primeiro de janeiro de dois mil começou"},
        {"Em 05/06/2020", "Em cinco de junho de dois mil e vinte"},
    });
}

TEST(PortugueseText, DayAndAbbreviatedMonth) {
    expect_normalized({
        {"Em 3 de jan. fazia frio", "Em três de janeiro fazia frio"},
        {"Em 1º de mar. e 3 de Jan. de 2024", "Em primeiro de março e três de janeiro de dois mil e vinte e quatro"},
        {"de 5 de fev. a 6 de abr. e 7 de mai.", "de cinco de fevereiro a seis de abril e sete de maio."},
        {"8 de jun. ou 9 de jul. ou 10 de ago. ou 11 de set.",
         "oito de junho ou nove de julho ou dez de agosto ou onze de setembro."},
        {"de 12 out. a 13 nov. e 25 dez.", "de doze de outubro a treze de novembro e vinte e cinco de dezembro."},
        // The point that also ends the sentence stays a full stop.
        {"Chegou em 3 de jan. Depois saiu.", "Chegou em três de janeiro. Depois saiu."},
        // No day before, or no day 32: the abbreviation stays as written.
        {"o mar. e set. e out. e 32 de jan.", "o mar. e set. e out. e trinta e dois de jan."},
    });
}

TEST(PortugueseText, Times) {
    expect_normalized({
        {"Chega às 10:30.", "Chega às dez horas e trinta."},
        {"Abre às 10h e fecha às 22h", "Abre às dez horas e fecha às vinte e duas horas"},
        {"Começa à 1h", "Começa à uma hora"},
        {"Às 15h30 da tarde", "Às três horas e trinta da tarde"},
        {"Às 10:00:30", "Às dez horas e zero minutos e trinta segundos"},
        // Minutes and seconds with primes; seconds below twelve without a leading zero may be inches.
        {"Ritmo de 3′45″ por quilômetro e 1′05″.",
         "Ritmo de três minutos e quarenta e cinco segundos por quilômetro e um "
         "minuto e cinco segundos."},
        // One minute or one second in the singular.
        {"Correu a maratona em 2:01:09.", "Correu a maratona em duas horas e um minuto e nove segundos."},
        {"Às 10:21:01", "Às dez horas e vinte e um minutos e um segundo"},
        // A race time to a fraction of a second.
        {"Venceu em 1:23,45; o segundo, em 2:01,05.",
         "Venceu em um minuto vinte e três segundos e quarenta e cinco centésimos; o segundo, em dois minutos um "
         "segundo e cinco centésimos."},
        {"Nadou em 0:59,8.", "Nadou em cinquenta e nove segundos e oito décimos."},
        // Minutes past the hours of a day are a race time too.
        {"Corri 10,5 km em 52:14.",
         "Corri dez vírgula cinco quilômetros em cinquenta e dois minutos e catorze segundos."},
        // A pace per kilometre.
        {"Ritmo 5:30 min/km, depois 4:00/km.",
         "Ritmo cinco minutos e trinta segundos por quilômetro, depois quatro minutos por quilômetro."},
        {"Ritmo 5:32 /km, parciais 1:45.3 e 0:58.25.",
         "Ritmo cinco minutos e trinta e dois segundos por quilômetro, parciais um minuto quarenta e cinco segundos e "
         "três décimos e cinquenta e oito segundos e vinte e cinco centésimos."},
        // The x of a receipt after a quantity with its unit.
        {"3 kg x 2,49 €/kg", "três quilos vezes dois euros e quarenta e nove centavos por quilo"},
        // The end of a day, alone.
        {"Aberto das 18:00 às 24:00, não às 24:30.", "Aberto das dezoito horas às vinte e quatro horas, não às 24:30."},
        {"Reunião às 18:30h, almoço às 12h15min.", "Reunião às dezoito horas e trinta, almoço às doze horas e quinze."},
        {"Correu em 1:30 h, às 9:00 h e às 10:00 hoje.",
         "Correu em uma hora e trinta, às nove horas e às dez horas "
         "hoje."},
        // A duration with its minutes apart.
        {"Duração: 2h 15m, ou 1h 1min.", "Duração: duas horas e quinze minutos, ou uma hora e um minuto."},
        {"Às 10h 3 pessoas", "Às dez horas três pessoas"},
        // A range of two clock times; a chain of three stays as written.
        {"Reunião 10:00–11:30, plantão 9h-18h.",
         "Reunião dez horas às onze horas e trinta, plantão nove horas às dezoito "
         "horas."},
        {"10:00-11:30-12:00", "10:00-11:30-12:00"},
        // Opening days, a range of two weekdays written short.
        {"Aberto Seg-Sex 9h-18h, sáb–dom.", "Aberto segunda a sexta nove horas às dezoito horas, sábado a domingo."},
        {"Encerra à segunda. Ter.-dom.: 12h-15h.", "Encerra à segunda. terça a domingo: doze horas às quinze horas."},
        // Joined by «a», the first written short with its point.
        {"Aberto de ter. a dom.", "Aberto de terça a domingo."},
        {"Seg. a Sáb. das 8h às 17h", "segunda a sábado das oito horas às dezessete horas"},
        {"Aberto seg. e qua. de manhã; na seg. e depois.", "Aberto segunda e quarta de manhã; na seg. e depois."},
    });
}

// A chapter and a verse after a book of the Bible are no clock time.
TEST(PortugueseText, ChapterAndVerse) {
    expect_normalized({
        {"Leia João 3:16 hoje.", "Leia João capítulo três, versículo dezesseis hoje."},
        {"Salmos 23:1-6.", "Salmos capítulo vinte e três, versículos um a seis."},
        // A book written short is said whole.
        {"Leia Jo 3:16, Mt 5:3-12 e Sl 23:1.",
         "Leia João capítulo três, versículo dezesseis, Mateus capítulo cinco, "
         "versículos três a doze e Salmos capítulo vinte e três, versículo um."},
        // A tyre size is no fraction.
        {"Pneus 205/55 R16, 225/45 R17.",
         "Pneus duzentos e cinco barra cinquenta e cinco erre dezesseis, duzentos e vinte e cinco barra quarenta e "
         "cinco erre dezessete."},
        {"Pneus 195/65 R15 91H e 225/45 R17 94W, ótimos.",
         "Pneus cento e noventa e cinco barra sessenta e cinco erre quinze noventa e um agá e duzentos e vinte e cinco "
         "barra quarenta e cinco erre dezessete noventa e quatro dáblio, ótimos."},
        // Codes read as codes, a plate by its groups; a following article, a fraction of an inch.
        {"O ISIN é PTEDP0AM0009.", "O ISIN é pê tê é dê pê zero a eme zero zero zero nove."},
        {"Processador i7-13700K a 3,2 GHz.",
         "Processador i sete treze mil e setecentos capa a três vírgula dois gigahertz."},
        {"Betão C20/25.", "Betão cê vinte barra vinte e cinco."},
        {"Matrícula 12-AB-34.", "Matrícula doze, a bê, trinta e quatro."},
        {"Nos termos dos arts. 798.º e ss. do CC.",
         "Nos termos dos artigos setecentos e noventa e oito e seguintes do CC."},
        {"Tubo de 1/2″ e 3/4 polegadas.", "Tubo de meia polegada e três quartos de polegada."},
        {"O BCE corta os juros em 50 p.b.", "O BCE corta os juros em cinquenta pontos base."},
        {"Atualize para a versão v2.14.1.", "Atualize para a versão dois ponto catorze ponto um."},
        // Wi-Fi's generation and a network's.
        {"Suporta Wi-Fi 6E e 5G, com processador de 3,2 GHz.",
         "Suporta Wi-Fi seis E e cinco G, com processador de três vírgula dois gigahertz."},
        // A quarter written with its letter before its year.
        {"Resultados do T3/2026.", "Resultados do terceiro trimestre de dois mil e vinte e seis."},
        // A platform's sections, letters named.
        {"O comboio para nos setores A–C da linha 3.", "O comboio para nos setores a a cê da linha três."},
        // A coordinate: its degrees, minutes and seconds, and its side.
        // An offset from universal time and its sign.
        {"Lisboa está em UTC+1, Brasília em UTC-3 e Londres em GMT+0.",
         "Lisboa está em UTC mais um, Brasília em UTC "
         "menos três e Londres em GMT mais zero."},
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec menos cinco graus vinte e três minutos vinte e oito segundos, mais quarenta e um graus dezesseis "
         "minutos."},
        {"Brasília, 15°47′38″S 47°52′W, e 45°01′N.",
         "Brasília, quinze graus quarenta e sete minutos trinta e oito "
         "segundos sul quarenta e sete graus cinquenta e dois minutos "
         "oeste, e quarenta e cinco graus um minuto norte."},
        {"Lisboa, 38°42′N 9°08′O.",
         "Lisboa, trinta e oito graus quarenta e dois minutos norte nove graus oito minutos oeste."},
        {"Sintra, 38,8° N, 9,4° W; Faro 8,1° O.",
         "Sintra, trinta e oito vírgula oito graus norte, nove vírgula quatro graus oeste; Faro oito vírgula um graus "
         "oeste."},
        // Decimal degrees with a point, as from a map.
        {"Coordenadas 47.4211° N, 10.9849° E.",
         "Coordenadas quarenta e sete vírgula quatro dois um um graus norte, dez vírgula nove oito quatro nove graus "
         "leste."},
        // A contraction after a number is no feminine noun.
        {"Foi número 1 nas paradas e 1 nas vendas.", "Foi número um nas paradas e um nas vendas."},
        {"O João chegou às 3:16", "O João chegou às três horas e dezesseis"},
    });
}

TEST(PortugueseText, MediaMusicAndGames) {
    expect_normalized({
        // Music and games.
        {"Sonata em dó# menor, op. 27, em si♭ maior.",
         "Sonata em dó sustenido menor, opus vinte e sete, em si bemol maior."},
        {"Partida 1v1 ou 5v5.", "Partida um contra um ou cinco contra cinco."},
        {"A Loteria 6/60 ou EuroJackpot 5/50, não 6/49.",
         "A Loteria seis de sessenta ou EuroJackpot cinco de cinquenta, não seis quarenta e nove avos."},
        {"É o #1 e #viagem2024.", "É o número um e hashtag viagem dois mil e vinte e quatro."},
        {"Pedido #123456 enviado, cor #336699.",
         "Pedido número cento e vinte e três mil quatrocentos e cinquenta e seis enviado, cor #336699."},
        {"1920 × 1080 @ 144 Hz e 4K @ 120 Hz",
         "mil novecentos e vinte por mil e oitenta a cento e quarenta e quatro hertz e quatro K a cento e vinte hertz"},
        // A video's lines and a version after its v.
        {"Vídeo em 1080p ou 720p, app v2.3.1 ou a versão v10.0.4.",
         "Vídeo em mil e oitenta p ou setecentos e vinte p, app versão dois ponto três ponto um ou a versão dez ponto "
         "zero ponto quatro."},
        {"Saiu a v2.3, não a V1.0.", "Saiu a versão dois ponto três, não a versão um ponto zero."},
        // After its v a number of three digits is no group of thousands.
        {"A versão v2.300 e 2.300 usuários.", "A versão dois ponto trezentos e dois mil e trezentos usuários."},
        {"Use #TTS.", "Use hashtag TTS."},
        // A calibre written from its point.
        {"Uma pistola .40 e um revólver calibre .38.",
         "Uma pistola ponto quarenta e um revólver calibre ponto trinta e "
         "oito."},
        {"Estou no lvl 5.", "Estou no nível cinco."},
        {"Lança 2d6 e 1d20+3, não 2d7.", "Lança dois dê seis e um dê vinte mais três, não 2d7."},
        // A price for each night or month.
        {"3 noites a 120 €/noite, 50 €/mês.", "três noites a cento e vinte euros por noite, cinquenta euros por mês."},
        {"O gás a 1,10 €/m³, a água a 2 €/m³.",
         "O gás a um euro e dez centavos por metro cúbico, a água a dois euros por metro cúbico."},
        {"A luz a 0,15 €/kWh, o gasóleo a 1,699 €/L.",
         "A luz a quinze centavos por quilowatt hora, o gasóleo a um vírgula seiscentos e noventa e nove euros por "
         "litro."},
        // A rating in stars gives its scale when some are empty.
        {"Avaliação: ★★★★☆, ★★☆☆☆ ou ★", "Avaliação: quatro de cinco estrelas, duas de cinco estrelas ou uma estrela"},
        {"Veja S01E05 e S1E21, não XS01E05.",
         "Veja temporada um, episódio cinco e temporada um, episódio vinte e um, não "
         "XS01E05."},
    });
}

TEST(PortugueseText, Money) {
    expect_normalized({
        {"Custa R$ 10,50.", "Custa dez reais e cinquenta centavos."},
        // A currency sign right after an opening bracket.
        {"O preço (R$ 50) e (US$ 5 mil), não (hoje $ não)",
         "O preço (cinquenta reais) e (cinco mil dólares "
         "americanos), não (hoje dólar não)"},
        // No cents to say after ",00"; a price written the English way.
        {"Custa R$ 1.500,00 ou R$ 0,00.", "Custa mil e quinhentos reais ou zero reais."},
        // So before a currency's name, singular or plural.
        {"Custa 12,00 reais, 1,00 real ou 1.500,00 euros, não 12,005 reais.",
         "Custa doze reais, um real ou mil e quinhentos euros, não doze vírgula zero zero cinco reais."},
        {"O café custa $1.50.", "O café custa um dólar e cinquenta centavos."},
        {"Só 0,05 € de troco", "Só cinco centavos de troco"},
        {"Paguei US$ 5 ontem", "Paguei cinco dólares americanos ontem"},
        // A currency code before or after the amount; alone it stays.
        {"Custa 5 USD, 1,08 EUR, 2.000.000 EUR, 10 BRL ou USD 5; o EUR subiu.",
         "Custa cinco dólares americanos, um euro e oito centavos, dois milhões de euros, dez reais ou cinco dólares "
         "americanos; o EUR subiu."},
        {"Lucro de R$ 2 milhões", "Lucro de dois milhões de reais"},
        {"Custou 80 M€, com cláusula de 1.000 M€ e 1 M€ de prémio.",
         "Custou oitenta milhões de euros, com cláusula de mil milhões de euros e um milhão de euros de prémio."},
        {"Custou €1,505", "Custou um vírgula quinhentos e cinco euros"},
        {"A gasolina custa 1,899 €/l; o prémio, 1,5 mil € ou 1,5 M€.",
         "A gasolina custa um vírgula oitocentos e noventa e nove euros por litro; o prémio, um vírgula cinco mil "
         "euros "
         "ou um vírgula cinco milhões de euros."},
        {"Vale 1 £", "Vale uma libra esterlina"},
        // A feminine currency makes its count feminine, not the count of millions.
        {"Custa £200, £2.000, £21 ou £2 milhões.",
         "Custa duzentas libras esterlinas, duas mil libras esterlinas, vinte e uma libras esterlinas ou dois milhões "
         "de libras esterlinas."},
        {"Custa ₹500, ₺1 ou ₺50.", "Custa quinhentas rupias indianas, uma lira turca ou cinquenta liras turcas."},
        {"R$10,00", "dez reais"},
        {"Custa ¥100 ou 2 000 JPY.", "Custa cem ienes ou dois mil ienes."},
        // The currency after the amount, also before a mark that ends the clause.
        {"Custa 12,99 €.", "Custa doze euros e noventa e nove centavos."},
        {"Custa 12,99 €, mais 5 €.", "Custa doze euros e noventa e nove centavos, mais cinco euros."},
        // Millions and billions abbreviated after the amount.
        {"O faturamento chegou a R$ 3,5 mi.", "O faturamento chegou a três vírgula cinco milhões de reais."},
        {"Um lucro de R$ 12 bi no ano.", "Um lucro de doze bilhões de reais no ano."},
        {"Um lucro de R$ 1 bi no ano.", "Um lucro de um bilhão de reais no ano."},
        {"São 2 mi de pessoas.", "São dois milhões de pessoas."},
        {"A nota mi soa.", "A nota mi soa."},
        // A sum taken off, with a hyphen or a dash; a range with the sign after it.
        {"Desconto -200 € e –2,50 €.", "Desconto menos duzentos euros e menos dois euros e cinquenta centavos."},
        {"Entre 10–20 € por pessoa", "Entre dez euros a vinte euros por pessoa"},
        // A price for each month or unit, the unit read whole.
        // A range of prices, the currency written once or twice.
        {"Ingressos R$ 45–R$ 89 ou R$ 45-89.",
         "Ingressos quarenta e cinco reais a oitenta e nove reais ou quarenta e "
         "cinco reais a oitenta e nove reais."},
        {"Aluguel: R$ 2.500/mês, R$ 9,99/kg ou 12,50 €/m².",
         "Aluguel: dois mil e quinhentos reais por mês, nove reais e "
         "noventa e nove centavos por quilo ou doze euros e cinquenta "
         "centavos por metro quadrado."},
    });
}

TEST(PortugueseText, Measures) {
    expect_normalized({
        {"Correu 5 km hoje", "Correu cinco quilômetros hoje"},
        {"Um ruído de 85 dB", "Um ruído de oitenta e cinco decibéis"},
        {"0,5 mg/kg por dia", "zero vírgula cinco miligramas por quilo por dia"},
        {"Pressão 120/80 mmHg", "Pressão cento e vinte por oitenta milímetros de mercúrio"},
        {"Glicemia 110 mg/dL", "Glicemia cento e dez miligramas por decilitro"},
        // A fraction of one unit.
        {"Leve ½ kg de queijo em ½ h", "Leve meio quilo de queijo em meia hora"},
        {"1 ½ kg e 2 ½ h", "um quilo e meio e duas horas e meia"},
        // Also before a mark that ends the sentence or the clause.
        {"Leve ½ kg, depois ¼ h.", "Leve meio quilo, depois um quarto de hora."},
        {"Leve 1 ½ kg. Espere ½ h!", "Leve um quilo e meio. Espere meia hora!"},
        {"Sobrou ½.", "Sobrou um meio."},
        {"Pulso de 72 bpm e pressão de 120 mmHg",
         "Pulso de setenta e dois batimentos por minuto e pressão de cento e vinte milímetros de mercúrio"},
        {"FC 72/min e 1/min.", "FC setenta e dois por minuto e um por minuto."},
        {"Durou 1 h e depois 2 h", "Durou uma hora e depois duas horas"},
        {"Pesa 1,5 kg", "Pesa um vírgula cinco quilos"},
        // A shop's unit, and the x after it before the price of one.
        {"Leite 2 un. x 1,99 €; pão 1 un.",
         "Leite duas unidades vezes um euro e noventa e nove centavos; pão uma unidade."},
        // A plus sign before a measure is read with it.
        {"De -3 °C a +4 °C, +2 kg e +50 XP.",
         "De menos três graus celsius a mais quatro graus celsius, mais dois quilos e mais cinquenta XP."},
        // A unit's sign after an article or "por" and no number; before a number "km" marks a
        // road's kilometre.
        {"Custa 2,50 € o kg, R$ 1 por km.", "Custa dois euros e cinquenta centavos o quilo, um real por quilômetro."},
        // So a sign of one letter after a price.
        {"O leite custa 3 € o l, o arroz 2 € o kg.", "O leite custa três euros o litro, o arroz dois euros o quilo."},
        {"Na BR 101, km 200. Km 23 da BR-116.",
         "Na BR cento e um, quilômetro duzentos. quilômetro vinte e três da BR cento e dezesseis."},
        {"A 3 km, o gato, a m e o h", "A três quilômetros, o gato, a m e o h"},
        {"Use 3/4 l de água", "Use três quartos de litro de água"},
        {"Faz -1 °C lá fora", "Faz menos um grau celsius lá fora"},
        {"Um terreno de 10 m²", "Um terreno de dez metros quadrados"},
        {"Cai a 9,81 m/s² e mede 5 µm",
         "Cai a nove vírgula oitenta e um metros por segundo ao quadrado e mede cinco "
         "micrômetros"},
        {"Uma taxa de 3‰", "Uma taxa de três por mil"},
        // The minus sign as the hyphen.
        {"Faz −7 °C e deve −1.500 euros ou −1/2",
         "Faz menos sete graus celsius e deve menos mil e quinhentos euros ou "
         "menos um meio"},
        {"Ventos de 50 km/h no litoral", "Ventos de cinquenta quilômetros por hora no litoral"},
        {"A 1 km/h ou a 120km/h", "A um quilômetro por hora ou a cento e vinte quilômetros por hora"},
        // Storage, charge, power and torque.
        {"Disco de 1 TB e 16 GB de RAM", "Disco de um terabyte e dezesseis gigabytes de RAM"},
        // A phone's memory and storage; a fraction of a unit keeps its reading.
        {"Versão 8/256 GB, 12/512GB; 1/2 GB.",
         "Versão oito e duzentos e cinquenta e seis gigabytes, doze e quinhentos e doze gigabytes; meio gigabyte."},
        {"5000 mAh, 150 cv e 250 Nm",
         "cinco mil miliamperes-hora, cento e cinquenta cavalos e duzentos e cinquenta "
         "newtons-metro"},
        // Fuel use.
        {"Consumo: 5,5 l/100 km", "Consumo: cinco vírgula cinco litros por cem quilômetros"},
        {"Consumo: 5,6 l/100km, 6 L/100 km",
         "Consumo: cinco vírgula seis litros por cem quilômetros, seis litros por cem quilômetros"},
        {"Densidade de 120 hab./km² e 1 hab/km² em 2020.",
         "Densidade de cento e vinte habitantes por quilômetro quadrado e um habitante por quilômetro quadrado em dois "
         "mil e vinte."},
        {"Gasta 16,5 kWh/100 km a 3000 rpm.",
         "Gasta dezesseis vírgula cinco quilowatts hora por cem quilômetros a três mil rotações por minuto."},
        {"Emite 110 g/km e 1 g/km", "Emite cento e dez gramas por quilômetro e um grama por quilômetro"},
        // Energy and the air; a part per million is feminine.
        {"4,5 kWp, 415 ppm, 1 ppm e 1046 kJ",
         "quatro vírgula cinco quilowatts-pico, quatrocentas e quinze partes por "
         "milhão, uma parte por milhão e mil e quarenta e seis quilojoules"},
        // A lens's aperture, a gap to the leader, a wine's bottle and an IBAN.
        {"A 18-55 mm f/3.5-5.6 fecha a f/22.",
         "A dezoito a cinquenta e cinco milímetros f três vírgula cinco a cinco "
         "vírgula seis fecha a f vinte e dois."},
        {"Fez a meia em 1:02:03.4; o log às 14:03:22.512.",
         "Fez a meia em uma hora dois minutos três vírgula quatro segundos; o log às catorze horas três minutos e "
         "vinte e dois vírgula quinhentos e doze segundos."},
        {"Chegou às 9:15:30,5 e saiu às 19:05:03.25.",
         "Chegou às nove horas quinze minutos e trinta vírgula cinco segundos e saiu às dezenove horas cinco minutos e "
         "três vírgula vinte e cinco segundos."},
        {"O recorde é de 2 h 01 min 09 s; a volta, 5 min 09 s.",
         "O recorde é de duas horas um minuto nove segundos; a volta, cinco minutos nove segundos."},
        {"Vingegaard, +0:42; Roglič, +1:05.",
         "Vingegaard, mais quarenta e dois segundos; Roglič, mais um minuto cinco "
         "segundos."},
        {"Garrafa de 75 cl.", "Garrafa de setenta e cinco centilitros."},
        {"IBAN PT50 0002 0123 1234 5678 9015 4.",
         "IBAN P T cinquenta zero zero zero dois zero um dois três um dois três "
         "quatro cinco seis sete oito nove zero um cinco quatro."},
        {"Transferência para a conta 0002 0123 12345678901 54; a conta 2024.",
         "Transferência para a conta zero zero zero dois zero um dois três um dois três quatro cinco seis sete oito "
         "nove zero um cinco quatro; a conta dois mil e vinte e quatro."},
        // A card's last digits after the words that give them; a year after other words stays.
        {"Cartão terminado em 4821; projeto terminado em 2024.",
         "Cartão terminado em quatro oito dois um; projeto terminado em dois mil e vinte e quatro."},
        {"Cartão terminado em ****1234 ou •••• 5678.",
         "Cartão terminado em um dois três quatro ou cinco seis sete oito."},
        {"40 µg/m³ e 0,8 g/l", "quarenta microgramas por metro cúbico e zero vírgula oito gramas por litro"},
        {"SO₂ a 12 µg/m3; dieta de 2000 kcal/dia.",
         "S O dois a doze microgramas por metro cúbico; dieta de duas mil quilocalorias por dia."},
        {"2,5 mm², 1 mm³ e 3 dm³",
         "dois vírgula cinco milímetros quadrados, um milímetro cúbico e três decímetros cúbicos"},
        // A feminine unit takes a feminine number.
        {"2 t, 22 mph e 250 kcal", "duas toneladas, vinte e duas milhas por hora e duzentas e cinquenta quilocalorias"},
        // The unit before a mark that ends the clause.
        {"São 42 km.", "São quarenta e dois quilômetros."},
        {"Mede 1,80 m!", "Mede um vírgula oitenta metros!"},
        {"A temperatura caiu para -5 °C.", "A temperatura caiu para menos cinco graus celsius."},
        // The laboratory and physics; an atmosphere is feminine.
        {"1 mol/L, 101,3 kPa, 1 atm e 5 mmol/l",
         "um mol por litro, cento e um vírgula três quilopascais, uma "
         "atmosfera e cinco milimols por litro"},
        {"50 µL, 10 mL, 4,7 kΩ e 100 µF",
         "cinquenta microlitros, dez mililitros, quatro vírgula sete quilo-ohms e "
         "cem microfarads"},
        {"10 N, 1 J e 1 eV", "dez newtons, um joule e um elétron-volt"},
        // Line speeds, and a network's generation is no weight.
        {"Plano 5G ou 4G, 1 Gbit/s ou 50 Mbps",
         "Plano cinco G ou quatro G, um gigabit por segundo ou cinquenta "
         "megabits por segundo"},
        // A picture's dimensions and a screen, but not an amount in thousands.
        {"Um filme 3D numa TV 4K por 4K€.", "Um filme três D numa TV quatro K por 4K€."},
        {"Máximo 4 g/dia, 20 mg/ml", "Máximo quatro gramas por dia, vinte miligramas por mililitro"},
        {"Horário de 40 h/semana ou 1 h/semana e bom salário",
         "Horário de quarenta horas por semana ou uma hora por semana e bom salário"},
        {"Tomar 1 saqueta 2x/dia, 1 x/dia ou 3 vezes/dia após as refeições.",
         "Tomar uma saqueta duas vezes por dia, uma vez por dia ou três vezes por dia após as refeições."},
        {"Horário de 40 h/semana ou 1 h/semana e bom salário",
         "Horário de quarenta horas por semana ou uma hora por semana e bom salário"},
        {"Tomar 1 comprimido de 8/8 horas, 2 de 12/12 h. Mais de 5 pessoas.",
         "Tomar um comprimido de oito em oito horas, dois de doze em doze horas. Mais de cinco pessoas."},
        {"Resultados: Sporting 3 - 0 Braga; Benfica 1 – 1 Porto. Cerca de 10 - 20 pessoas.",
         "Resultados: Sporting três a zero Braga; Benfica um a um Porto. Cerca de dez - vinte pessoas."},
        // The ordinal mark for the degree sign, as often typed.
        {"Febre de 38,5 ºC e 25ºC lá fora",
         "Febre de trinta e oito vírgula cinco graus celsius e vinte e cinco graus "
         "celsius lá fora"},
        // A leaflet's dose by weight and a day's most, a lens's dioptres, a speed in orbit and a thrust.
        {"0,5 ml/kg, máx. 8 comprimidos/24 h; esfera −2,25 dpt.",
         "zero vírgula cinco mililitros por quilo, máximo oito comprimidos por vinte e quatro horas; esfera menos "
         "dois vírgula vinte e cinco dioptrias."},
        {"A 7,8 km/s, empuxo de 7.600 kN; classe D: 120 kWh/(m²·a).",
         "A sete vírgula oito quilômetros por segundo, empuxo de sete mil e seiscentos quilonewtons; classe D: cento "
         "e vinte quilowatts hora por metro quadrado por ano."},
    });
}

TEST(PortugueseText, TelephoneNumbers) {
    expect_normalized({
        {"Ligue 98765-4321 hoje", "Ligue nove oito sete seis cinco quatro três dois um hoje"},
        {"ligue para 11 3456-7890", "ligue para um um três quatro cinco seis sete oito nove zero"},
        {"+55 11 98765-4321", "mais cinco cinco um um nove oito sete seis cinco quatro três dois um"},
        {"11 98765-4321 ramal 12", "um um nove oito sete seis cinco quatro três dois um ramal um dois"},
        {"O servidor 192.168.0.1 caiu", "O servidor um nove dois ponto um seis oito ponto zero ponto um caiu"},
        {"O servidor com IP 10.0.0.254 não responde, meu VO₂máx é 52 e o seu, VO2max 48.",
         "O servidor com IP um zero ponto zero ponto zero ponto dois cinco quatro não responde, meu V O dois "
         "máx é "
         "cinquenta e dois e o seu, V O dois max quarenta e oito."},
        {"Ligue-se a 10.0.0.1:8080.",
         "Ligue-se a um zero ponto zero ponto zero ponto um dois pontos oito mil e oitenta."},
        // An area code in brackets: two digits in Brazil, three in North America.
        {"Ligue (11) 91234-5678 ou (555) 123-4567.",
         "Ligue um um nove um dois três quatro cinco seis sete oito ou cinco "
         "cinco cinco um dois três quatro cinco seis sete."},
        // A span of years is no telephone number, unless a prompt leads it.
        {"Entre 2010-2015 cresceu.", "Entre dois mil e dez e dois mil e quinze cresceu."},
        {"2015-2010", "dois zero um cinco dois zero um zero"},
        {"ligue para 2010-2015", "ligue para dois zero um zero dois zero um cinco"},
        // Groups parted by blanks alone after a verb of calling or a word for the telephone.
        {"Ligue 21 3456 7890 para marcar.", "Ligue dois um três quatro cinco seis sete oito nove zero para marcar."},
        {"Liga para o 21 98765 4321 ou telefone 3456 7890.",
         "Liga para o dois um nove oito sete seis cinco quatro três dois um ou telefone três quatro cinco seis sete "
         "oito nove zero."},
        {"Ligue +55 21 3456 7890.", "Ligue mais cinco cinco dois um três quatro cinco seis sete oito nove zero."},
        // A free call number, its groups spaced or joined by dashes.
        {"Ligue: 0800 123 4567 ou 0800-777-7000.",
         "Ligue: zero oito zero zero um dois três quatro cinco seis sete ou "
         "zero oito zero zero sete sete sete sete zero zero zero."},
        // Eight to eleven digits in a run after a prompt; elsewhere a count.
        {"telefone 11987654321 ou Celular 987654321.",
         "telefone um um nove oito sete seis cinco quatro três dois um ou "
         "Celular nove oito sete seis cinco quatro três dois um."},
        // Three groups of three digits after a prompt, as numbers in Portugal are written.
        {"Ligue para o 213 456 789 ou telemóvel 912 345 678.",
         "Ligue para o dois um três quatro cinco seis sete oito nove ou telemóvel nove um dois três quatro cinco seis "
         "sete oito."},
        {"Tel.: 912 345 678, fax 213 456 780. Telefone: 213 456 789",
         "Telefone: nove um dois três quatro cinco seis sete oito, fax dois um três quatro cinco seis sete oito zero. "
         "Telefone: dois um três quatro cinco seis sete oito nove"},
        {"Tel. 213 456 789, Fax: 213 456 780, o fax avariou.",
         "Telefone dois um três quatro cinco seis sete oito nove, Fax: dois um três quatro cinco seis sete oito zero, "
         "o "
         "fax avariou."},
        {"Ou tel. 213 456 789.", "Ou telefone dois um três quatro cinco seis sete oito nove."},
        {"Ligue para o +351 213 456 789, não para o 112.",
         "Ligue para o mais três cinco um dois um três quatro cinco seis sete oito nove, não para o cento e doze."},
        {"Tel.: +351 21 123 4567; são 21 123 4567 pessoas.",
         "Telefone: mais três cinco um dois um um dois três quatro cinco seis sete; são vinte e um mil cento e vinte "
         "e três quatro mil quinhentas e sessenta e sete pessoas."},
        {"Há 987654321 grãos e o telefone 12 tocou",
         "Há novecentos e oitenta e sete milhões seiscentos e cinquenta e "
         "quatro mil trezentos e vinte e um grãos e o telefone doze tocou"},
    });
}

TEST(PortugueseText, ElectronicAddresses) {
    expect_normalized({
        {"Visite www.exemplo.com hoje", "Visite w w w ponto e x e m p l o ponto com hoje"},
        {"escreva para ana@exemplo.com.br", "escreva para a n a arroba e x e m p l o ponto com ponto br"},
        {"siga @usuario", "siga arroba usuario"},
        {"veja site123.com", "veja s i t e um dois três ponto com"},
    });
}

TEST(PortugueseText, GenderBeforeNouns) {
    expect_normalized({
        {"2 canetas e 1 caneta", "duas canetas e uma caneta"},
        {"200 pessoas e 21 cidades.", "duzentas pessoas e vinte e uma cidades."},
        {"½ xícara de leite e ½ copo de água", "meia xícara de leite e meio copo de água"},
        {"1/2 pizza e 1/2 litro de suco", "meia pizza e meio litro de suco"},
        {"½ dose de batatas e 1/2 dose de arroz", "meia dose de batatas e meia dose de arroz"},
        {"2 colheres de sopa, 202 mortes e 21 noites",
         "duas colheres de sopa, duzentas e duas mortes e vinte e uma "
         "noites"},
        // Thousands agree with the noun after "mil".
        {"2 mil pessoas, 300 mil casas e 2 mil carros", "duas mil pessoas, trezentas mil casas e dois mil carros"},
        // One in every so many agrees with the noun after both numbers.
        {"1 em cada 3 pessoas, 21 em cada 100 crianças, 1 em cada 5 homens e 1 em cada sala.",
         "uma em cada três pessoas, vinte e uma em cada cem crianças, um em cada cinco homens e um em cada sala."},
        // The noun may stand before them alone; another noun after the second number counts it.
        {"1 mulher em cada 2, diz o estudo; 21 mulheres em cada 200.",
         "uma mulher em cada duas, diz o estudo; vinte e uma mulheres em cada duzentas."},
        {"1 aluno em cada 2; 1 professora em cada 2 alunos",
         "um aluno em cada dois; uma professora em cada dois alunos"},
        // A whole number and a half put the noun between them, in the singular after one.
        {"1 ½ xícaras", "uma xícara e meia"},
        {"Use 1 ½ xícara de leite e 2 ½ copos.", "Use uma xícara e meia de leite e dois copos e meio."},
        // The half glued to its whole number.
        {"Hotel 3½ estrelas, 1½ hora", "Hotel três estrelas e meia, uma hora e meia"},
        {"1 ovo e 1 maçã", "um ovo e uma maçã"},
        // A verb after a count takes no gender from its ending.
        {"O autocarro 42 passa às 10h e o 7 chega já.",
         "O autocarro quarenta e dois passa às dez horas e o sete chega já."},
        // Masculine nouns in -a, a scale word and a product keep their forms.
        {"2 problemas, 2 dias e 200 gramas", "dois problemas, dois dias e duzentos gramas"},
        {"2 milhões de pessoas", "dois milhões de pessoas"},
        {"2 x 500 mg", "dois vezes quinhentos miligramas"},
        // A half written 1/2 after a whole number, as ½.
        {"1 1/2 xícaras, 2 1/2 horas e 1 1/2 copo", "uma xícara e meia, duas horas e meia e um copo e meio"},
        {"1 1/2 de farinha", "um e meio de farinha"},
        // An x glued to a number counts times.
        {"É 2x mais rápido, 1x por semana, 3x ao dia.",
         "É duas vezes mais rápido, uma vez por semana, três vezes ao dia."},
        {"2x3 metros e um 4x4", "dois por três metros e um quatro por quatro"},
    });
}

TEST(PortugueseText, SymbolsInitialsAndWords) {
    expect_normalized({
        {"Tom & Jerry", "Tom e comercial Jerry"},
        // A number in quotes or before an ellipsis; the quotes keep their spacing.
        {"O número “10”, «20» e \"5\"; foram 10… e \"sim\".",
         "O número “dez”, «vinte» e \"cinco\"; foram dez… e \"sim\"."},
        {"A vitamina B12, o MP3 e a A-4", "A vitamina B doze, o MP três e a A quatro"},
        // A name joined by a dash to a number; a year and a name with two parts stay.
        {"A COVID-19, a Covid-19, o MiG-21 e o Sub-21; o Euro-2024 e a SARS-CoV-2.",
         "A COVID dezenove, a Covid dezenove, o MiG vinte e um e o Sub vinte e um; o Euro-2024 e a SARS-CoV-2."},
        {"O Dr. Silva e a Profa. Alves", "O Doutor Silva e a Professora Alves"},
        {"Av. Paulista, apto. 12", "Avenida Paulista, apartamento doze"},
        {"Apto. 42 e ap. 3", "Apartamento quarenta e dois e apartamento três"},
        // Two signs for the plural.
        {"Os §§ 1.º a 3.º e o § 2.º", "Os parágrafos primeiro a terceiro e o parágrafo segundo"},
        {"César morreu em 44 a.C.", "César morreu em quarenta e quatro antes de Cristo."},
        {"Ver p. 23, cap. 3, vol. 2 e fig. 4", "Ver página vinte e três, capítulo três, volume dois e figura quatro"},
        {"Veja a pág. 25 e as págs. 3 e 4", "Veja a página vinte e cinco e as páginas três e quatro"},
        {"Pág. 12", "Página doze"},
        // Percentage points, no pages.
        {"Cai 3 p.p. e 0,5 p.p. na p. 12.",
         "Cai três pontos percentuais e zero vírgula cinco pontos percentuais na "
         "página doze."},
        {"A Euribor desceu 25 p.b. hoje.", "A Euribor desceu vinte e cinco pontos base hoje."},
        {"Dose de 0,5 mg/kg/dia a 300 Mb/s.",
         "Dose de zero vírgula cinco miligramas por quilo por dia a trezentos megabits por segundo."},
        {"O CD do Vol. 2", "O CD do Volume dois"},
        {"Nos anos '60 e ’80.", "Nos anos sessenta e oitenta."},
        // The scale of a map.
        {"Mapa na escala 1:25.000 ou 1:1.000.000.", "Mapa na escala um para vinte e cinco mil ou um para um milhão."},
        {"Um mapa 1:25 000, à escala 1:100 000.", "Um mapa um para vinte e cinco mil, à escala um para cem mil."},
        {"Às 1:25 chegou.", "Às uma hora e vinte e cinco chegou."},
        // A dilution past what a clock shows.
        {"Adrenalina 1:1000, diluição 1:100 às 1:10.",
         "Adrenalina um para mil, diluição um para cem às uma hora e "
         "dez."},
        {"x tende a ∞", "x tende a infinito"},
        // Chemical formulas and ions; codes keep their reading.
        {"2 H₂ + O₂ → 2 H₂O, H2SO4 e C6H12O6",
         "dois H dois mais O dois produz dois H dois O, H dois S O quatro e C seis H "
         "doze O seis"},
        {"Fe³⁺, Cl⁻ e SO₄²⁻, MP3 e B12", "Fe três mais, Cl menos e S O quatro dois menos, MP três e B doze"},
        // An absolute value; bars around a word stay.
        {"|x| < 3, |-5| e a|b|c", "módulo de x menor que três, módulo de menos cinco e a|b|c"},
        {"CAS 7647-14-5 e n.º CAS 64-17-5.",
         "CAS sete seis quatro sete, um quatro, cinco e número CAS seis quatro, um sete, cinco."},
        {"Sessão S3-02 na sala B12-105.", "Sessão S três zero dois na sala B doze cento e cinco."},
        {"Potência 1800 W, 230 V~ 50 Hz; 220-240V~.",
         "Potência mil e oitocentos watts, duzentos e trinta volts cinquenta hertz; duzentos e vinte a duzentos e "
         "quarenta volts."},
        {"Entrada 230 V ~ 50 Hz, 1800 W.", "Entrada duzentos e trinta volts cinquenta hertz, mil e oitocentos watts."},
        {"Sala de 4 m x 3 m e placas de 60 cm × 60 cm.",
         "Sala de quatro metros por três metros e placas de sessenta centímetros por sessenta centímetros."},
        {"Aula na sala B2.14.", "Aula na sala B dois ponto catorze."},
        {"Aberto seg.–sex. das 9h às 18h; Seg.-Sex. e sáb.",
         "Aberto segunda a sexta das nove horas às dezoito horas; segunda a sexta e sábado."},
        {"Erro 0x80070005 ou 0xFF.", "Erro zero x oito zero zero sete zero zero zero cinco ou zero x F F."},
        {"Açúcar <0,5 g (normal <200).", "Açúcar menor que zero vírgula cinco gramas (normal menor que duzentos)."},
        // A quarter of a year, as its letter and number read apart.
        {"No Q1/2026 e no H2/2025.", "No Q um dois mil e vinte e seis e no H dois dois mil e vinte e cinco."},
        {"Densidade de 240 hab./km² em 2020",
         "Densidade de duzentos e quarenta habitantes por quilômetro quadrado em "
         "dois mil e vinte"},
        {"O ten.-cel. Silva, o cel. Souza e o sgt. Lima", "O tenente-coronel Silva, o coronel Souza e o sargento Lima"},
        // A seat or a runway and its letter: no ampere, no litre.
        {"Assento 23A, poltrona 14C, pista 27L e fusível de 16A.",
         "Assento vinte e três A, poltrona catorze C, pista "
         "vinte e sete L e fusível de dezesseis amperes."},
        {"O apartamento 3A, a fração 4B e o bloco 2B; 3A de corrente.",
         "O apartamento três A, a fração quatro B e o bloco dois B; três amperes de corrente."},
        {"Lugar 14C e lugar 3A; o lugar 3.", "Lugar catorze C e lugar três A; o lugar três."},
        // A bus's line; a current after a blank, after a line or a bus's volts keep their units.
        {"Apanhe o ônibus 12A ou o autocarro 7B; um fio de 12 A, a linha 16A, o ônibus 24V.",
         "Apanhe o ônibus doze A ou o autocarro sete B; um fio de doze amperes, a linha dezesseis amperes, o ônibus "
         "vinte e quatro volts."},
        {"Sessão 3A no Auditório 2B; carregador de 2A.",
         "Sessão três A no Auditório dois B; carregador de dois amperes."},
        // A multiplier up to ten; a name and a letter stay.
        {"É 3x mais rápido, x2, x10! x86, x0 e x.", "É três vezes mais rápido, vezes dois, vezes dez! x86, x0 e x."},
        // An abbreviation before a mark.
        {"Em 44 a.C., o Dr., maçãs, etc.; fim.,",
         "Em quarenta e quatro antes de Cristo, o Doutor, maçãs, etcétera; fim.,"},
        {"Sonata em fá♯ menor", "Sonata em fá sustenido menor"},
        // Signs of statistics and school mathematics, limits on a label.
        {"± 3 %, p < 0,05, p > 0,1 e π ≈ 3,14",
         "mais ou menos três por cento, p menor que zero vírgula zero cinco, p "
         "maior que zero vírgula um e pi aproximadamente três vírgula catorze"},
        {"Carga máx. 120 kg, mín. 5 kg", "Carga máximo cento e vinte quilos, mínimo cinco quilos"},
        {"√ 16, ∛ 27, parafusos M6 × 20 e Ø 8 mm",
         "raiz quadrada de dezesseis, raiz cúbica de vinte e sete, "
         "parafusos M seis vezes vinte e diâmetro oito milímetros"},
        // A root sign glued to its number, a decimal glued to capitals, a bar code and a pair of
        // sizes: no fraction, no huge number.
        {"√16 e ∛27.", "raiz quadrada de dezesseis e raiz cúbica de vinte e sete."},
        {"PM2,5 acima de 25 e PM10.", "PM dois vírgula cinco acima de vinte e cinco e PM dez."},
        {"Código EAN 5601234567890, GTIN: 4006381333931.",
         "Código EAN cinco seis zero um dois três quatro cinco seis sete oito nove zero, GTIN: quatro zero zero seis "
         "três oito um três três três nove três um."},
        {"Microchip 941000024567890.",
         "Microchip nove quatro um zero zero zero zero dois quatro cinco seis sete oito nove zero."},
        {"Microchip n.º 985 112 003 456 789; artigo n.º 4006381333931; o n.º 1234.",
         "Microchip número nove oito cinco um um dois zero zero três quatro cinco seis sete oito nove; artigo número "
         "quatro zero zero seis três oito um três três três nove três um; o número mil duzentos e trinta e quatro."},
        {"Vestido tamanho 38/40, calça Tamanho 42/44.",
         "Vestido tamanho trinta e oito quarenta, calça Tamanho quarenta "
         "e dois quarenta e quatro."},
        // Heights, speeds and distances of the air and the sea.
        {"A 1 UA do Sol e a 2 UA", "A uma unidade astronômica do Sol e a duas unidades astronômicas"},
        {"A 35.000 ft e 250 kt, 1 NM", "A trinta e cinco mil pés e duzentos e cinquenta nós, uma milha náutica"},
        {"N.º 3 da lista, Nº 5", "Número três da lista, Número cinco"},
        {"Conforme o art. 12, frutas etc.", "Conforme o artigo doze, frutas etcétera."},
        // An article or a section of a law from ten on is its cardinal, also further in a list.
        {"O art. 483.º, o artigo 10.º, o § 11.º e os arts. 5.º, 12.º e 15.º; o art. 9.º e o 10.º lugar.",
         "O artigo quatrocentos e oitenta e três, o artigo dez, o parágrafo onze e os artigos quinto, doze e quinze; "
         "o artigo nono e o décimo lugar."},
        {"Os arts. 12.º a 15.º e os 12.º e 15.º lugares.",
         "Os artigos doze a quinze e os décimo segundo e décimo quinto lugares."},
        // A letter after a dash follows the article's number, the other articles of the line
        // unchanged; without a law word the number stays.
        {"O art. 12.º-A do decreto e o art. 5.º.", "O artigo doze A do decreto e o artigo quinto."},
        // A paragraph's letter after "al." reads alínea; "et al." stays.
        {"Ver o art. 5.º, n.º 1, al. a), e al. b); Silva et al. (2020).",
         "Ver o artigo quinto, número um, alínea a), e alínea b); Silva et al. (dois mil e vinte)."},
        {"Os arts. 3.º-A, 12.º-B e 15.º, o Art. 5º-A, o art. 12-A e o § 2.º-B.",
         "Os artigos terceiro A, doze B e quinze, o Artigo quinto A, o artigo doze A e o parágrafo segundo B."},
        {"O 12.º-A lugar, a casa 12-A.", "O 12.º-A lugar, a casa 12-A."},
        {"Falei com o Dr.", "Falei com o Doutor."},
        {"No século III a.C.", "No século terceiro antes de Cristo."},
        {"O Sr. Silva chegou.", "O Senhor Silva chegou."},
        {"Exmo. Sr. Silva, Exma. Sra. Dra. Costa", "Excelentíssimo Senhor Silva, Excelentíssima Senhora Doutora Costa"},
        {"A.B.C. e A. B. C", "ABC e ABC"},
        {"A.B. fim", "A.B. fim"},
        {"nota 12a", "nota 12a"},
        {"[ˈkazɐ] é casa", "[ˈkazɐ] é casa"},
        {"[HH AH0 L OW1] olá", "[HH AH0 L OW1] olá"},
        {"olá, mundo!", "olá, mundo!"},
    });
}

TEST(PortugueseText, RatiosBesideTheirWordsAreNoClockTimes) {
    expect_normalized({
        {"uma diluição 1:10, na proporção de 1:20", "uma diluição um para dez, na proporção de um para vinte"},
        {"Mistura 1:1, 1:50 de diluição", "Mistura um para um, um para cinquenta de diluição"},
        // Without such a word: a clock time, a verse.
        {"às 1:10, João 3:16", "às uma hora e dez, João capítulo três, versículo dezesseis"},
    });
}

TEST(PortugueseText, TextsWithoutReadingsStayAsWritten) {
    expect_normalized({
        {"fim.", "fim."},
        {"1.5 e 1,5,5", "um ponto cinco e 1,5,5"},  // only the word no path covers
        {"Em 25/12/20 às 24:00", "Em 25/12/20 às vinte e quatro horas"},
        {"Ramal 3456-789", "Ramal 3456-789"},
        // A capital C alone is no degree celsius: a seat's letter.
        {"Assento 14C", "Assento catorze C"},
    });
}

// Sentences as a newspaper, a recipe, a timetable or a notice prints them.
TEST(PortugueseText, PrintedSentences) {
    expect_normalized({
        {"O trem das 7h45 sai da plataforma 3.", "O trem das sete horas e quarenta e cinco sai da plataforma três."},
        {"O comboio sai da linha 3a e da plataforma 2b.", "O comboio sai da linha três a e da plataforma dois b."},
        {"O Flamengo venceu por 2 a 1.", "O Flamengo venceu por dois a um."},
        {"O pão custa R$ 1,20 desde 1º de janeiro de 2024.",
         "O pão custa um real e vinte centavos desde primeiro de janeiro de dois mil e vinte e quatro."},
        {"Adicione 250 g de farinha e 3 ovos.", "Adicione duzentos e cinquenta gramas de farinha e três ovos."},
        {"O desemprego caiu 0,3% no 2º trimestre.",
         "O desemprego caiu zero vírgula três por cento no segundo trimestre."},
        {"O escritório fica na Rua Augusta, 1200, São Paulo.",
         "O escritório fica na Rua Augusta, mil e duzentos, São Paulo."},
        {"Ligue para (11) 3456-7890 até as 18h.",
         "Ligue para um um três quatro cinco seis sete oito nove zero até as dezoito horas."},
        {"As temperaturas chegarão a 35 °C na terça.",
         "As temperaturas chegarão a trinta e cinco graus celsius na terça."},
        {"D. Pedro II morreu em 1891.", "Dom Pedro segundo morreu em mil oitocentos e noventa e um."},
        {"O pacote pesa 2,5 kg e mede 40 cm.", "O pacote pesa dois vírgula cinco quilos e mede quarenta centímetros."},
        {"O jogo é no domingo, 15 de março, às 16h.", "O jogo é no domingo, quinze de março, às dezesseis horas."},
        {"A inflação subiu 2,5% em 2024.",
         "A inflação subiu dois vírgula cinco por cento em dois mil e vinte e quatro."},
        {"O bilhete custa 12,50 €.", "O bilhete custa doze euros e cinquenta centavos."},
        {"Junte 200 g de farinha e 2 ovos.", "Junte duzentos gramas de farinha e dois ovos."},
        {"Leve ao forno a 180 °C durante 30 minutos.",
         "Leve ao forno a cento e oitenta graus celsius durante trinta minutos."},
        {"D. João V morreu em 1750.", "Dom João quinto morreu em mil setecentos e cinquenta."},
        {"No século XVIII a cidade tinha 20 000 habitantes.", "No século dezoito a cidade tinha vinte mil habitantes."},
        {"O Benfica venceu o Porto por 2-1.", "O Benfica venceu o Porto por dois a um."},
        {"Ligue para o 213 456 789.", "Ligue para o dois um três quatro cinco seis sete oito nove."},
        {"Ficou em 3.º lugar.", "Ficou em terceiro lugar."},
        {"A 2.ª edição saiu em 1999.", "A segunda edição saiu em mil novecentos e noventa e nove."},
        {"O decreto de 12/03/2025 entrou em vigor.",
         "O decreto de doze de março de dois mil e vinte e cinco entrou em vigor."},
        // A range of dates takes the second's year and reads "a" at its dash.
        {"Período: 01.01.2024-31.03.2024 e 01/01–31/03/2024.",
         "Período: primeiro de janeiro de dois mil e vinte e quatro a trinta e um de março de dois mil e vinte e "
         "quatro "
         "e primeiro de janeiro de dois mil e vinte e quatro a trinta e um de março de dois mil e vinte e quatro."},
        // A first date's point stays with it when the dash between stands apart; a version's does not join.
        {"Período 1.1. – 31.3.2024; versão 1.2 . – 3.",
         "Período primeiro de janeiro de dois mil e vinte e quatro a trinta e um de março de dois mil e vinte e "
         "quatro; versão um ponto dois. – três."},
        // Two days and months closed by points, with no year, read their months too.
        {"De 24.12. a 06.01. fechado.", "De vinte e quatro de dezembro a seis de janeiro fechado."},
        // A day and a month parted by a point after "de", "a" or "desde" read as a date, no clock time.
        {"Válido de 01.02 a 28.02; desde 12.10. E de 1.500 euros.",
         "Válido de um de fevereiro a vinte e oito de fevereiro; desde doze de outubro. E de mil e quinhentos euros."},
        {"Fechado 24.12.–06.01.", "Fechado vinte e quatro de dezembro a seis de janeiro."},
        {"Esta noite, -3 °C em Bragança.", "Esta noite, menos três graus celsius em Bragança."},
        {"Mora no 3.º esquerdo, n.º 12.", "Mora no terceiro esquerdo, número doze."},
        {"Rua Augusta, n.º 45, 2.º esq.", "Rua Augusta, número quarenta e cinco, segundo esquerdo."},
        {"Av. da Liberdade, 120, 3.º Esq., Lisboa", "Avenida da Liberdade, cento e vinte, terceiro esquerdo, Lisboa"},
        {"Mora no 1.º dto. desde 2020.", "Mora no primeiro direito desde dois mil e vinte."},
        {"esq. e dto.", "esq. e dto."},
        {"Vieram 21 pessoas e 200 mulheres.", "Vieram vinte e uma pessoas e duzentas mulheres."},
        {"O leite custa 3 € o l.", "O leite custa três euros o litro."},
        {"O vídeo tem 21K visualizações.", "O vídeo tem vinte e uma mil visualizações."},
        {"A reunião será no dia 15/03/2027, às 14h30.",
         "A reunião será no dia quinze de março de dois mil e vinte e sete, às catorze horas e trinta."},
        {"O pão custa R$ 2,50 e o leite R$ 4,99 o litro.",
         "O pão custa dois reais e cinquenta centavos e o leite quatro reais e noventa e nove centavos o litro."},
        {"Asse a 180 °C durante 35 minutos.", "Asse a cento e oitenta graus celsius durante trinta e cinco minutos."},
        {"O Benfica venceu o Porto por 2-1 no sábado.", "O Benfica venceu o Porto por dois a um no sábado."},
        {"O comboio parte às 7h15 e chega às 9h40.",
         "O comboio parte às sete horas e quinze e chega às nove horas e quarenta."},
        {"Moro na Rua Augusta, n.º 123, 2.º andar.",
         "Moro na Rua Augusta, número cento e vinte e três, segundo andar."},
        {"A empresa foi fundada no século XIX, em 1887.",
         "A empresa foi fundada no século dezenove, em mil oitocentos e oitenta e sete."},
        {"O 1.º lugar ficou com a Maria e a 2.ª com a Ana.",
         "O primeiro lugar ficou com a Maria e a segunda com a Ana."},
        {"Entre 10 e 15 de maio, das 9h às 18h.", "Entre dez e quinze de maio, das nove horas às dezoito horas."},
        {"Pagamento até 05/01/2027, no valor de R$ 1.250,00.",
         "Pagamento até cinco de janeiro de dois mil e vinte e sete, no valor de mil duzentos e cinquenta reais."},
        {"Horário: 2.ª a 6.ª, das 8h às 17h.", "Horário: segunda a sexta, das oito horas às dezessete horas."},
        {"Tiveram 22 vitórias e 1 derrota.", "Tiveram vinte e duas vitórias e uma derrota."},
        {"Liga para o 21 98765 4321 até as 18h.",
         "Liga para o dois um nove oito sete seis cinco quatro três dois um até as dezoito horas."},
        // Sentences as a newspaper, a recipe, a timetable or a letter prints them.
        {"A reunião da câmara será no dia 14 de março de 2027, às 18h30.",
         "A reunião da câmara será no dia catorze de março de dois mil e vinte e sete, às dezoito horas e trinta."},
        {"As temperaturas chegam aos 38 °C em Cuiabá e caem para -2 °C em Gramado.",
         "As temperaturas chegam aos trinta e oito graus celsius em Cuiabá e caem para menos dois graus celsius em "
         "Gramado."},
        {"O Flamengo venceu o Palmeiras por 2 a 1 no Maracanã.",
         "O Flamengo venceu o Palmeiras por dois a um no Maracanã."},
        {"Misture 250 g de farinha com 3 ovos e 500 ml de leite por 10 min.",
         "Misture duzentos e cinquenta gramas de farinha com três ovos e quinhentos mililitros de leite por dez "
         "minutos."},
        {"O desemprego caiu 0,5% no terceiro trimestre, para 7,8%.",
         "O desemprego caiu zero vírgula cinco por cento no terceiro trimestre, para sete vírgula oito por cento."},
        {"D. Pedro II morreu em 1891, no fim do século XIX.",
         "Dom Pedro segundo morreu em mil oitocentos e noventa e um, no fim do século dezenove."},
        {"A 3ª edição do festival reuniu 25 mil pessoas.",
         "A terceira edição do festival reuniu vinte e cinco mil pessoas."},
        {"Pão francês: R$ 0,80; café: R$ 5,50; prato feito: R$ 25,00.",
         "Pão francês: oitenta centavos; café: cinco reais e cinquenta centavos; prato feito: vinte e cinco reais."},
        {"Em resposta ao ofício nº 145/2027, de 3 de janeiro de 2027, informamos.",
         "Em resposta ao ofício número cento e quarenta e cinco barra dois mil e vinte e sete, de três de janeiro "
         "de dois mil e vinte e sete, informamos."},
        {"Ela ficou em 2º lugar entre 120 participantes na etapa de 180 km.",
         "Ela ficou em segundo lugar entre cento e vinte participantes na etapa de cento e oitenta quilômetros."},
        {"O aluguel é de R$ 1.850 por mês.", "O aluguel é de mil oitocentos e cinquenta reais por mês."},
        {"A cidade tem 1.200.000 habitantes e recebeu 2.500.000 turistas.",
         "A cidade tem um milhão e duzentos mil habitantes e recebeu dois milhões e quinhentos mil turistas."},
        {"O prêmio é de 1.000.200 reais, o custo de 2.000.050 reais.",
         "O prêmio é de um milhão e duzentos reais, o custo de dois milhões e cinquenta reais."},
        {"O contrato vale 1.300.000.000 de reais, não 1.250.000.",
         "O contrato vale um bilhão e trezentos milhões de reais, não um milhão duzentos e cinquenta mil."},
        {"A dívida é de R$ 1.250.000.000.000.000, e 12 000 000 000 000 000 de pessoas.",
         "A dívida é de um quatrilhão duzentos e cinquenta trilhões de reais, e doze quatrilhões de pessoas."},
        {"O tomate custa R$ 4,99/kg e o almoço 12,00 reais.",
         "O tomate custa quatro reais e noventa e nove centavos por quilo e o almoço doze reais."},
        {"Vieram 200 mulheres e 2 meninas.", "Vieram duzentas mulheres e duas meninas."},
        {"O voo parte às 8h30 e chega às 11h05.", "O voo parte às oito horas e trinta e chega às onze horas e cinco."},
        {"Misture 1/2 xícara de leite com 3 colheres de açúcar.",
         "Misture meia xícara de leite com três colheres de açúcar."},
        {"Ingresso: R$ 30,00 (meia-entrada R$ 15,00).", "Ingresso: trinta reais (meia-entrada quinze reais)."},
        {"A BR-101 está interditada no km 45.", "A BR cento e um está interditada no quilômetro quarenta e cinco."},
        {"O comboio das 7h45 parte da linha 3.", "O comboio das sete horas e quarenta e cinco parte da linha três."},
        {"A reunião será no dia 14 de julho de 2026, às 18h30.",
         "A reunião será no dia catorze de julho de dois mil e vinte e seis, às dezoito horas e trinta."},
        {"Tomate a 2,49 €/kg e pão a 1,20 € a unidade.",
         "Tomate a dois euros e quarenta e nove centavos por quilo e pão a um euro e vinte centavos a unidade."},
        {"Amanhã, máximas de 32 °C e mínimas de 18 °C.",
         "Amanhã, máximas de trinta e dois graus celsius e mínimas de dezoito graus celsius."},
        {"O desemprego caiu 0,3% no 2.º trimestre.",
         "O desemprego caiu zero vírgula três por cento no segundo trimestre."},
        {"O Benfica venceu o Porto por 3-1.", "O Benfica venceu o Porto por três a um."},
        {"Junte 250 g de farinha e 3 ovos.", "Junte duzentos e cinquenta gramas de farinha e três ovos."},
        {"No séc. XIX, a cidade tinha 50 000 habitantes.",
         "No século dezenove, a cidade tinha cinquenta mil habitantes."},
        {"Ficou em 1.º lugar nos 100 m com 11,05 s.",
         "Ficou em primeiro lugar nos cem metros com onze vírgula zero cinco segundos."},
        {"O produto custa R$ 1.299,90 à vista.",
         "O produto custa mil duzentos e noventa e nove reais e noventa centavos à vista."},
        {"Leve ao forno a 180 °C durante 20 a 25 minutos.",
         "Leve ao forno a cento e oitenta graus celsius durante vinte a vinte e cinco minutos."},
        {"D. João VI chegou ao Brasil em 1808.", "Dom João sexto chegou ao Brasil em mil oitocentos e oito."},
        {"A 25 de Abril de 1974 deu-se a revolução.",
         "A vinte e cinco de abril de mil novecentos e setenta e quatro deu-se a revolução."},
        {"Prato do dia: 12,50 € (IVA incluído).", "Prato do dia: doze euros e cinquenta centavos (IVA incluído)."},
        {"O Alfa Pendular Lisboa-Porto parte às 8h30 e chega às 11h15.",
         "O Alfa Pendular Lisboa-Porto parte às oito horas e trinta e chega às onze horas e quinze."},
        {"Federer venceu por 6-4, 3-6 e 7-5.", "Federer venceu por seis a quatro, três a seis e sete a cinco."},
        {"Lisboa, 3 de maio de 2024. Exmo. Sr. Silva,",
         "Lisboa, três de maio de dois mil e vinte e quatro. Excelentíssimo Senhor Silva,"},
        {"Candidaturas de 1 a 15 de março, das 9h às 12h.",
         "Candidaturas de um a quinze de março, das nove horas às doze horas."},
        {"Bata 4 ovos com 100 g de açúcar e leve ao forno 30 min a 180 °C.",
         "Bata quatro ovos com cem gramas de açúcar e leve ao forno trinta minutos a cento e oitenta graus celsius."},
        {"O Benfica venceu por 2-1 com um golo aos 90+3.",
         "O Benfica venceu por dois a um com um golo aos noventa mais três."},
        {"Quota de 60 €/mês para sócios com mais de 65 anos.",
         "Quota de sessenta euros por mês para sócios com mais de sessenta e cinco anos."},
        {"Decreto-Lei n.º 10/2024, art. 3.º, n.º 2.",
         "Decreto-Lei número dez barra dois mil e vinte e quatro, artigo terceiro, número dois."},
        {"Com os melhores cumprimentos, Dra. Maria Santos.", "Com os melhores cumprimentos, Doutora Maria Santos."},
        {"O Benfica venceu o Porto por 2-1 no dia 15 de março de 2024.",
         "O Benfica venceu o Porto por dois a um no dia quinze de março de dois mil e vinte e quatro."},
        {"A temperatura máxima será de 31 °C e a mínima de 18 °C.",
         "A temperatura máxima será de trinta e um graus celsius e a mínima de dezoito graus celsius."},
        {"Preço: 1,99 € o quilo.", "Preço: um euro e noventa e nove centavos o quilo."},
        {"Junte 200 g de açúcar e 3 ovos.", "Junte duzentos gramas de açúcar e três ovos."},
        {"O comboio parte às 7h45 e chega às 9h30.",
         "O comboio parte às sete horas e quarenta e cinco e chega às nove horas e trinta."},
        {"A inflação subiu 2,3% em fevereiro.", "A inflação subiu dois vírgula três por cento em fevereiro."},
        {"Ligue para o 800 200 300 entre as 9h e as 18h.",
         "Ligue para o oito zero zero dois zero zero três zero zero entre as nove horas e as dezoito horas."},
        {"No século XIX a cidade tinha 200 mil habitantes.",
         "No século dezenove a cidade tinha duzentos mil habitantes."},
        {"Tomar 1 comprimido de 12 em 12 horas durante 7 dias.",
         "Tomar um comprimido de doze em doze horas durante sete dias."},
        {"A reunião realiza-se a 5/6/2024 às 15h00.",
         "A reunião realiza-se a cinco de junho de dois mil e vinte e quatro às quinze horas."},
        {"O apartamento custa 350.000 € e tem 120 m².",
         "O apartamento custa trezentos e cinquenta mil euros e tem cento e vinte metros quadrados."},
        {"Moradia com 150 m2, 1 m2 de arrecadação, 10 m3 de água e 2.500 € o m².",
         "Moradia com cento e cinquenta metros quadrados, um metro quadrado de arrecadação, dez metros cúbicos de água "
         "e dois mil e quinhentos euros o metro quadrado."},
        {"Ele ficou em 3.º lugar na maratona.", "Ele ficou em terceiro lugar na maratona."},
        {"De 1 a 15 de agosto a loja está fechada.", "De um a quinze de agosto a loja está fechada."},
        {"A 2.ª edição realizou-se em 1998.", "A segunda edição realizou-se em mil novecentos e noventa e oito."},
        {"Compareceram 1.250 pessoas, mais 20% do que em 2022.",
         "Compareceram mil duzentas e cinquenta pessoas, mais vinte por cento do que em dois mil e vinte e dois."},
        {"Terminou em 2h05min37s.", "Terminou em duas horas, cinco minutos e trinta e sete segundos."},
        {"Ficou a 1:32 do vencedor.", "Ficou a um minuto e trinta e dois segundos do vencedor."},
        {"Preço: 0,20 €/un.", "Preço: vinte centavos por unidade."},
        {"Ligue para o 213 456 789 ou para o 912 345 678.",
         "Ligue para o dois um três quatro cinco seis sete oito nove ou para o nove um dois três quatro cinco seis "
         "sete oito."},
        {"Prato do dia: 8,50 € (IVA incluído).", "Prato do dia: oito euros e cinquenta centavos (IVA incluído)."},
        {"O Alfa Pendular 123 parte de Lisboa às 8h05 e chega ao Porto às 10h50.",
         "O Alfa Pendular cento e vinte e três parte de Lisboa às oito horas e cinco e chega ao Porto às dez horas e "
         "cinquenta."},
        {"O saldo da sua conta em 31/12/2026 é de 1.234,56 €.",
         "O saldo da sua conta em trinta e um de dezembro de dois mil e vinte e seis é de mil duzentos e trinta e "
         "quatro euros e cinquenta e seis centavos."},
        {"Conteúdo líquido: 500 g. Consumir de preferência antes de 05/2027.",
         "Conteúdo líquido: quinhentos gramas. Consumir de preferência antes de maio de dois mil e vinte e sete."},
        // A batch's code on a leaflet spells its letters and digits; a bare number after "lote" stays one.
        {"VAL 09/2027, LOTE A1234B, o lote 12.",
         "VAL setembro de dois mil e vinte e sete, LOTE a um dois três quatro bê, o lote doze."},
        {"Vento de força 6 Bft, 1 Bft em calma", "Vento de força seis Beaufort, um Beaufort em calma"},
        // A menu's price for each guest; after a bare number the marks are percentage points.
        {"Menu a 65 € p.p., R$ 40 p.p. as crianças; subiu 2 p.p.",
         "Menu a sessenta e cinco euros por pessoa, quarenta reais por pessoa as crianças; subiu dois pontos "
         "percentuais."},
        {"Ligue para o 213 456 789 de segunda a sexta, das 9h às 18h.",
         "Ligue para o dois um três quatro cinco seis sete oito nove de segunda a sexta, das nove horas às dezoito "
         "horas."},
        {"Amanhã, máximas de 28 °C e mínimas de 15 °C.",
         "Amanhã, máximas de vinte e oito graus celsius e mínimas de quinze graus celsius."},
        {"A propina custa 45 € por aluno do 1.º ano.",
         "A propina custa quarenta e cinco euros por aluno do primeiro ano."},
        {"O prazo termina a 15 de março de 2027.", "O prazo termina a quinze de março de dois mil e vinte e sete."},
        {"Taxa de juro de 3,5% ao ano.", "Taxa de juro de três vírgula cinco por cento ao ano."},
        {"Junte 100 gr de manteiga.", "Junte cem gramas de manteiga."},
        {"Tela de 6,7\" e câmera de 48 MP.",
         "Tela de seis vírgula sete polegadas e câmera de quarenta e oito megapixels."},
        {"Hemoglobina 13,5 g/dl.", "Hemoglobina treze vírgula cinco gramas por decilitro."},
        {"Estão 25º C, 98,6º F para ele.",
         "Estão vinte e cinco graus celsius, noventa e oito vírgula seis graus fahrenheit para ele."},
        {"A turma do 9º C.", "A turma do nono C."},
        {"Mudança de óleo 5W-30 aos 45.000 km.",
         "Mudança de óleo cinco dáblio trinta aos quarenta e cinco mil quilômetros."},
        {"O voo chega à porta 23A; aula da turma 5B na sala 2.14 às 8h30.",
         "O voo chega à porta vinte e três A; aula da turma cinco B na sala dois ponto catorze às oito horas e "
         "trinta."},
        // A room led by a zero says its digits, no clock time; so after a building's letter.
        {"Aula na sala 1.05, no gabinete 2.05 e na sala H 1.05 às 9.30.",
         "Aula na sala um ponto zero cinco, no gabinete dois ponto zero cinco e na sala H um ponto zero cinco às nove "
         "horas e trinta."},
        {"Saia na saída 23B da A7, a 120 km/h.",
         "Saia na saída vinte e três B da A sete, a cento e vinte quilômetros por hora."},
        {"A Terra está a 150 milhões de km do Sol e a sonda a 3 mil km.",
         "A Terra está a cento e cinquenta milhões de quilômetros do Sol e a sonda a três mil quilômetros."},
        {"Um jackpot de 90 milhões de € e 1 milhão de $.",
         "Um jackpot de noventa milhões de euros e um milhão de dólares."},
        {"Nasceu c. 1524 em Lisboa; espere 2 min. e depois mexa.",
         "Nasceu cerca de mil quinhentos e vinte e quatro em Lisboa; espere dois minutos e depois mexa."},
        {"Glicose: 5,4 mmol/l (valores de referência 3,9-6,1).",
         "Glicose: cinco vírgula quatro milimols por litro (valores de referência três vírgula nove a seis vírgula "
         "um)."},
        {"Processo ref. JD-2025/14 e ref. AB-12/7.",
         "Processo ref. jota dê, dois mil e vinte e cinco barra catorze e ref. a bê, doze barra sete."},
        {"Peça nº 06L 115 562 em stock.", "Peça número zero seis ele, um um cinco, cinco seis dois em stock."},
        {"Peça ref. 06L 115 562 e n.º 06L 115 562; a peça n.º 12.",
         "Peça ref. zero seis ele, um um cinco, cinco seis dois e número zero seis ele, um um cinco, cinco seis dois; "
         "a peça número doze."},
        {"Pack 2×CD, caixa 3×DVD, 12×AAA; 2×2, 2×A.", "Pack dois CD, caixa três DVD, doze AAA; dois por dois, 2×A."},
        {"Tamanhos S/M/L/XL, calça W32/L34.", "Tamanhos S, M, L, XL, calça W trinta e dois L trinta e quatro."},
        {"O filme dura 135'; golo aos 90'.", "O filme dura cento e trinta e cinco minutos; golo aos noventa minutos."},
        {"Prato n.º 12a, pedido #A-1042, avaliação 4,7★; o jogo durou 96'.",
         "Prato número doze a, pedido número A mil e quarenta e dois, avaliação quatro vírgula sete estrelas; o jogo "
         "durou noventa e seis minutos."},
        {"Adubo NPK 10-10-10; regar 2–3 vezes por semana.",
         "Adubo NPK dez - dez - dez; regar dois a três vezes por semana."},
        {"Condensador de 100 nF e 22 pF; ΔH = −286 kJ/mol.",
         "Condensador de cem nanofarads e vinte e dois picofarads; delta H igual a menos duzentos e oitenta e seis "
         "quilojoules por mol."},
        {"Vídeo 8K/30p em 4:2:2 10-bit; 4K 60p às 4:20.",
         "Vídeo oito K trinta P em quatro dois dois dez bits; quatro K sessenta P às quatro horas e vinte."},
        {"DAC 24-bit/192 kHz, 89 dB/1 W/1 m, 20 Hz–20 kHz; um 1-bit.",
         "DAC vinte e quatro bits cento e noventa e dois quilohertz, oitenta e nove decibéis com um watt a um metro, "
         "vinte hertz a vinte quilohertz; um 1-bit."},
        {"Pack 2× 0,33 l; cerveja 12 °P; rajada de 10 fps.",
         "Pack dois vezes zero vírgula trinta e três litros; cerveja doze graus Plato; rajada de dez quadros por "
         "segundo."},
        {"Visão 20/20, acuidade visual 10/10; nota 16/20.",
         "Visão vinte sobre vinte, acuidade visual dez sobre dez; nota dezesseis de vinte."},
        {"Abertura f/1.8, 1/8000 s, ISO 100–51200; ISO 3166-1.",
         "Abertura f um vírgula oito, um oito mil avos de segundo, ISO cem a cinquenta e um mil e duzentos; ISO "
         "3166-1."},
        {"Tel. 21 123 4567, ext. 204; o ext. norte.",
         "Telefone dois um um dois três quatro cinco seis sete, extensão duzentos e quatro; o ext. norte."},
        {"Tinto 13,5 % vol., 0,75 l; branco 12 %Vol e 14% vol. Servir fresco.",
         "Tinto treze vírgula cinco por cento volume, zero vírgula setenta e cinco litros; branco doze por cento "
         "volume e catorze por cento volume. Servir fresco."},
        {"Receitas +4,5 % no 3T 2025 e no 1T 2024; um 4T 10.",
         "Receitas mais quatro vírgula cinco por cento no terceiro trimestre de dois mil e vinte e cinco e no primeiro "
         "trimestre de dois mil e vinte e quatro; um 4T dez."},
        {"Certificação ISO 9001:2015 desde 2019.",
         "Certificação ISO nove mil e um de dois mil e quinze desde dois mil e dezenove."},
        {"Envie para a Rua Augusta 10, 1100-048 Lisboa.",
         "Envie para a Rua Augusta dez, mil e cem, zero quarenta e oito Lisboa."},
        {"TFG > 90 ml/min/1,73 m².",
         "TFG maior que noventa mililitros por minuto por um vírgula setenta e três metros quadrados."},
        {"Voo TP 1234, porta B12, lugar 14C.", "Voo TP um dois três quatro, porta B doze, lugar catorze C."},
        {"Código de reserva: K7XQ2P.", "Código de reserva: capa sete xis quê dois pê."},
        {"Código de rastreio: RR123456785PT.",
         "Código de rastreio: erre erre um dois três quatro cinco seis sete oito cinco pê tê."},
        {"Tirou 18/20 no exame de Matemática.", "Tirou dezoito de vinte no exame de Matemática."},
        {"Ferritina 15 µg/l (20–200).", "Ferritina quinze microgramas por litro (vinte a duzentos)."},
        {"Andar 3/5 com elevador.", "Andar três de cinco com elevador."},
        {"LDL 3,2 mmol/l ↑", "LDL três vírgula dois milimols por litro alto"},
        {"Trilho de 14,5 km, desnível ↑ 850 m ↓ 420 m.",
         "Trilho de catorze vírgula cinco quilômetros, desnível subida oitocentos e cinquenta metros descida "
         "quatrocentos e vinte metros."},
        {"Preia-mar 3,4 m às 6:32; baixa-mar 0,8 m às 12:45.",
         "Preia-mar três vírgula quatro metros às seis horas e trinta e dois; baixa-mar zero vírgula oito metros às "
         "doze horas e quarenta e cinco."},
        {"Hb 13,5 g/dL (12,0–16,0).",
         "Hb treze vírgula cinco gramas por decilitro (doze vírgula zero a dezesseis vírgula zero)."},
        {"Plaquetas 250 000/µl.", "Plaquetas duzentos e cinquenta mil por microlitro."},
        {"VIN WVWZZZ1KZAW123456, 120 000 km.",
         "VIN dáblio vê dáblio zê zê zê um capa zê a dáblio um dois três quatro cinco seis, cento e vinte mil "
         "quilômetros."},
        {"Lote: AB1234, validade 05/2028.",
         "Lote: a bê um dois três quatro, validade maio de dois mil e vinte e oito."},
        {"Faixa 3: duração 4:35.", "Faixa três: duração quatro minutos trinta e cinco segundos."},
        {"Constante de Avogadro: 6,022 × 10²³ mol⁻¹.",
         "Constante de Avogadro: seis vírgula zero vinte e dois vezes dez elevado a vinte e três por mol."},
        {"2 H₂O₂ → 2 H₂O + O₂", "dois H dois O dois produz dois H dois O mais O dois"},
        {"Consumir de preferência antes de 12.2027.",
         "Consumir de preferência antes de dezembro de dois mil e vinte e sete."},
        {"Tomar 1 comprimido 2 x por dia, 500 mg.", "Tomar um comprimido duas vezes por dia, quinhentos miligramas."},
        {"Matrícula AA-12-BB, primeiro registo 03/2019.",
         "Matrícula a a, doze, bê bê, primeiro registo março de dois mil e dezenove."},
        {"ΔH = −286 kJ/mol", "delta H igual a menos duzentos e oitenta e seis quilojoules por mol"},
        {"Erro 0x80070005 ao instalar a atualização KB5034441.",
         "Erro zero x oito zero zero sete zero zero zero cinco ao instalar a atualização KB cinco zero três quatro "
         "quatro quatro um."},
        {"Build 22631.4602 instalado; squawk 7700 às 08:15.",
         "Build vinte e dois mil seiscentos e trinta e um ponto quatro mil seiscentos e dois instalado; squawk sete "
         "sete zero zero às oito horas e quinze."},
        {"Regue com 20 l/m² a cada semana.", "Regue com vinte litros por metro quadrado a cada semana."},
        {"Adubação de 200 kg/ha, rendimento de 65 sc/ha e 1 t/ha; tecido de 200 g/m².",
         "Adubação de duzentos quilogramas por hectare, rendimento de sessenta e cinco sacas por hectare e uma "
         "tonelada por hectare; tecido de duzentos gramas por metro quadrado."},
        {"Ligue *100# para saber o saldo ou *144*2#.",
         "Ligue asterisco um zero zero cerquilha para saber o saldo ou asterisco um quatro quatro asterisco dois "
         "cerquilha."},
        {"Hotel de 4*, avaliação 4,6/5 (1.234 avaliações).",
         "Hotel de quatro estrelas, avaliação quatro vírgula seis de cinco (mil duzentos e trinta e quatro "
         "avaliações)."},
        {"Coeficiente U de 0,24 W/(m²K) na parede.",
         "Coeficiente U de zero vírgula vinte e quatro watts por metro quadrado kelvin na parede."},
        {"Vida: 1.250/2.000 no último nível.", "Vida: mil duzentos e cinquenta de dois mil no último nível."},
        {"Ref.ª 2026/0457, apólice n.º 12-3456789-0.",
         "Ref.ª dois mil e vinte e seis barra zero quatrocentos e cinquenta e sete, apólice número um dois, três "
         "quatro cinco seis sete oito nove, zero."},
        {"Leve ao forno a 180 °C durante 20–25 min e use 1 l de leite.",
         "Leve ao forno a cento e oitenta graus celsius durante vinte a vinte e cinco minutos e use um litro de "
         "leite."},
        {"A eletricidade custa 0,32 €/kWh e o carro gasta 18,5 kWh/100 km.",
         "A eletricidade custa trinta e dois centavos por quilowatt hora e o carro gasta dezoito vírgula cinco "
         "quilowatts hora por cem quilômetros."},
        {"Óleo sobre tela, 73 × 92 cm, segunda metade do séc. XV.",
         "Óleo sobre tela, setenta e três por noventa e dois centímetros, segunda metade do século quinze."},
        {"Código da reserva: HX7K2P, check-in a partir das 15h00.",
         "Código da reserva: agá xis sete capa dois pê, check-in a partir das quinze horas."},
        {"Inv. 1234, Alt. 45 cm, Larg. 30 cm, Cat. 56.",
         "número de inventário mil duzentos e trinta e quatro, altura quarenta e cinco centímetros, largura trinta "
         "centímetros, número de catálogo cinquenta e seis."},
        {"Entrada 12 €/8 € com desconto, tara 0,10 €.",
         "Entrada doze euros ou oito euros com desconto, tara dez centavos."},
        {"Sáb., 14/03, às 19h, entrada a partir das 18h30.",
         "Sábado, catorze de março, às dezenove horas, entrada a partir das dezoito horas e trinta."},
        {"Lei n.º 12/2024, de 5 de abril, art. 5.º, n.º 2.",
         "Lei número doze barra dois mil e vinte e quatro, de cinco de abril, artigo quinto, número dois."},
        {"1. e4 e5 2. Cf3 Cc6 3. Bb5 a6.",
         "um, e quatro, e cinco; dois, cavalo f três, cavalo c seis; três, bispo b cinco, a seis."},
        {"12. Dxf7+ Rd8 13. Txe8#, depois 0-0-0 e O-O; resultado ½–½.",
         "doze, dama toma f sete xeque, rei d oito; treze, torre toma e oito xeque-mate, depois roque grande e roque "
         "pequeno; resultado empate."},
        {"Foto 1/5 😀 x3, carta 7/52.", "Foto um de cinco 😀 vezes três, carta sete de cinquenta e dois."},
        {"Acórdão do STJ de 12.03.2024, proc. 123/20.",
         "Acórdão do STJ de doze de março de dois mil e vinte e quatro, processo cento e vinte e três barra vinte."},
        {"Se f(x) = 2x − 1, então f(3) = 5.", "Se f de x igual a dois x menos um, então f de três igual a cinco."},
        {"O vinho teve 94/100 pontos e ganhou 18/20 pontos.",
         "O vinho teve noventa e quatro de cem pontos e ganhou dezoito de vinte pontos."},
        {"Vestido tamanho 36/38 (40/42).", "Vestido tamanho trinta e seis trinta e oito (quarenta quarenta e dois)."},
        {"Veja doi:10.1021/ac1014832.",
         "Veja doi: um zero ponto um zero dois um barra ac um zero um quatro oito três dois."},
        {"Leia Jo 3,16 e 1 Co 13,4-7.",
         "Leia João capítulo três, versículo dezesseis e primeira aos Coríntios capítulo treze, versículos quatro a "
         "sete."},
        {"Sl 23,1 na missa.", "Salmos capítulo vinte e três, versículo um na missa."},
        {"OD: Esf. −2,25 Cil. −0,50 Eixo 180° Ad. +2,00",
         "OD: esférico menos dois vírgula vinte e cinco cilíndrico menos zero vírgula cinquenta Eixo cento e oitenta "
         "graus adição mais dois"},
        {"IMC de 25 kg/m².", "IMC de vinte e cinco quilogramas por metro quadrado."},
        {"Em AD 79 o Vesúvio entrou em erupção.", "Em AD setenta e nove o Vesúvio entrou em erupção."},
        {"Resolução de 96 kHz/24 bits e PAO 12M.",
         "Resolução de noventa e seis quilohertz, vinte e quatro bits e PAO doze meses."},
        {"Neve: 45/180 cm.", "Neve: quarenta e cinco e cento e oitenta centímetros."},
        {"Dose: 1 mL/10 kg.", "Dose: um mililitro para cada dez quilos."},
        {"Temporada 2, episódio 5/10.", "Temporada dois, episódio cinco de dez."},
        {"Amplificador de 2 × 50 W RMS, resposta de frequência 20 Hz – 20 kHz.",
         "Amplificador de dois por cinquenta watts RMS, resposta de frequência vinte hertz – vinte quilohertz."},
        {"Papel A4 de 75 g/m².", "Papel A quatro de setenta e cinco gramas por metro quadrado."},
        {"Estação com 12/15 pistas abertas.", "Estação com doze de quinze pistas abertas."},
        {"Formato 210 × 297 mm, fonte 12 pt.",
         "Formato duzentos e dez por duzentos e noventa e sete milímetros, fonte doze pontos."},
        {"Impressora laser de 21 ppm, toner para 3000 páginas.",
         "Impressora laser de vinte e uma páginas por minuto, toner para três mil páginas."},
        {"Dureza da água 8 °dH, ideal para o aquário.", "Dureza da água oito graus alemães, ideal para o aquário."},
        {"Centrifugação de 1400 rpm e classe energética A+++.",
         "Centrifugação de mil e quatrocentas rotações por minuto e classe energética A mais mais mais."},
        {"Diamante de 0,25 ct, estanque até 10 ATM.",
         "Diamante de zero vírgula vinte e cinco quilates, estanque até dez atmosferas."},
        {"Tomada 230 V/16 A, diferencial 40 A/30 mA.",
         "Tomada duzentos e trinta volts, dezesseis amperes, diferencial quarenta amperes, trinta miliamperes."},
        {"Pneu 37-622, percurso de 10-20 km.",
         "Pneu trinta e sete, seiscentos e vinte e dois, percurso de dez a vinte quilômetros."},
        {"Pneu de estrada 700×25C, câmara 700x28c.",
         "Pneu de estrada setecentos vezes vinte e cinco C, câmara setecentos vezes vinte e oito C."},
        {"Pedaleiro 50/34, cassete 11-32.", "Pedaleiro cinquenta trinta e quatro, cassete onze a trinta e dois."},
        {"OR 1,8 (ver Fig. 2a e Tab. 3).", "OR um vírgula oito (ver Figura dois a e tabela três)."},
        {"Defeso de 1.3. a 15.6., tamanho mínimo 40 cm.",
         "Defeso de um de março a quinze de junho, tamanho mínimo quarenta centímetros."},
        {"Calibre .308 Win. e 7×64, ou .300 Win. Mag.",
         "Calibre ponto trezentos e oito Winchester e sete por sessenta e quatro, ou ponto trezentos Winchester "
         "Magnum."},
        {"Paragem de segurança 5 m/3 min, visibilidade 15 m.",
         "Paragem de segurança cinco metros, três minutos, visibilidade quinze metros."},
        {"Tamanho M/L.", "Tamanho M, L."},
        {"Tempo ♩ = 120.", "Tempo semínima igual a cento e vinte."},
        {"λ = 532 nm e c ≈ 3 · 10⁸ m/s.",
         "lambda igual a quinhentos e trinta e dois nanômetros e c aproximadamente três vezes dez elevado a oito "
         "metros por segundo."},
        {"ΔT = 15 K, η = 0,85, ρ = 1000 kg/m³.",
         "delta T igual a quinze kelvins, eta igual a zero vírgula oitenta e cinco, rô igual a mil quilogramas por "
         "metro cúbico."},
        {"ADR classe 3, UN 1203.", "ADR classe três, UN um dois zero três."},
        {"Para o acorde de Dó, a posição é x32010.", "Para o acorde de Dó, a posição é xis três dois zero um zero."},
        {"Chá: 3 g/200 ml, 3–4 min.", "Chá: três gramas para cada duzentos mililitros, três a quatro minutos."},
        {"Rácio 1:16, tempo 25–30 s, moagem 12.",
         "Rácio um para dezesseis, tempo vinte e cinco a trinta segundos, moagem doze."},
        {"Resistência de 10 kΩ e condensador de 4,7 µF.",
         "Resistência de dez quilo-ohms e condensador de quatro vírgula sete microfarads."},
        {"Impressão a 60 mm/s, O₂ a 4 l/min.",
         "Impressão a sessenta milímetros por segundo, O dois a quatro litros por minuto."},
        {"Filtro V60: 15 g de café para 250 ml de água a 94 °C, relação 1:16,7.",
         "Filtro V sessenta: quinze gramas de café para duzentos e cinquenta mililitros de água a noventa e quatro "
         "graus celsius, relação um para dezesseis vírgula sete."},
        {"A peça está em compasso 6/8 e depois no compasso 3/4; 3/4 do tempo.",
         "A peça está em compasso seis por oito e depois no compasso três por quatro; três quartos do tempo."},
        {"χ²(2) = 8,34, t(58) = 2,1, p < 0,05.",
         "qui-quadrado dois igual a oito vírgula trinta e quatro, t cinquenta e oito igual a dois vírgula um, p menor "
         "que zero vírgula zero cinco."},
        {"O teste F(2, 57) = 3,1.", "O teste F dois, cinquenta e sete igual a três vírgula um."},
    });
}

TEST(PortugueseText, RecordsLabsAndSpecs) {
    expect_normalized({
        // A piece's move alone reads where it takes or checks.
        {"Depois de Dxd7+ as brancas ganharam a qualidade.",
         "Depois de dama toma d sete xeque as brancas ganharam a qualidade."},
        // A family record's signs of birth, death and marriage.
        {"Maria Pereira (* 1823, † 1901).",
         "Maria Pereira (nascimento mil oitocentos e vinte e três, falecimento mil novecentos e um)."},
        {"⚭ 1870 em Braga.", "casamento mil oitocentos e setenta em Braga."},
        // A repetition's pace after "@", no clock time.
        {"Séries: 5×1000 m @ 3:45.", "Séries: cinco por mil metros a três minutos quarenta e cinco segundos."},
        {"10×400 m @ 1:01, 2 km @ 4:00.",
         "dez por quatrocentos metros a um minuto um segundo, dois quilômetros a quatro minutos."},
        // A concentration and a count per millilitre; a unit before the slash stays a unit.
        {"Use 2 mM de EDTA e 10⁶ células/ml.",
         "Use dois milimolar de EDTA e dez elevado a seis células por mililitro."},
        {"Vitamina D 25 ng/ml.", "Vitamina D vinte e cinco nanogramas por mililitro."},
        // Units per weight and per second, a memory's speed.
        {"FTP de 280 W, ou seja, 4,2 W/kg; 58 ml/kg/min.",
         "FTP de duzentos e oitenta watts, ou seja, quatro vírgula dois watts por quilo; cinquenta e oito mililitros "
         "por quilo por minuto."},
        {"Memória DDR5-6000, leitura de 7000 MB/s.",
         "Memória DDR5 seis mil, leitura de sete mil megabytes por segundo."},
        {"Apartamento com 1 suíte e 2 vagas.", "Apartamento com uma suíte e duas vagas."},
        // A capacitor's rating, two mains frequencies and a heading's degrees.
        {"Capacitor de 4,7 µF/25 V, fonte de 50/60 Hz, proa 090°.",
         "Capacitor de quatro vírgula sete microfarads, vinte e cinco volts, fonte de cinquenta ou sessenta hertz, "
         "proa noventa graus."},
        // A clock in UTC before its zulu; a climbing grade's plus in French and in Roman numerals.
        {"ETA 14:35Z; via 7a+ e grau UIAA VI+.",
         "ETA catorze horas e trinta e cinco zulu; via sete a mais e grau UIAA seis mais."},
        // A watch's rate from its loss to its gain.
        {"Marcha de −4/+6 s por dia.", "Marcha de menos quatro a mais seis segundos por dia."},
        // A standing wave ratio after its letters.
        {"QRP com 5 W e ROE 1:1,5.", "QRP com cinco watts e ROE um para um vírgula cinco."},
        // A transponder's code reads digit by digit.
        {"QNH 1013, transponder 7700.", "QNH mil e treze, transponder sete sete zero zero."},
    });
}
