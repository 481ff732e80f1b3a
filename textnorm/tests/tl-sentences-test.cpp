// Tagalog texts through the C interface: the worked examples of each reading class,
// texts that keep their written form, grouped numbers and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;
using textnorm_test::normalize;

TEST(TlSentences, NumbersAndOrdinals) {
    const std::pair<const char *, const char *> cases[] = {
        {"May 2024 na pahina.", "May dalawang libo dalawampu't apat na pahina."},
        {"Dumating ang 21000 tao.", "Dumating ang dalawampu't isang libong tao."},
        {"Ang iskor ay 5-3.", "Ang iskor ay lima laban sa tatlo."},
        {"Nanalo ang Ginebra 102-98.", "Nanalo ang Ginebra isang daan at dalawa laban sa siyamnapu't walo."},
        // A score takes no linker before the word after it; a range of a count does.
        {"Ang score ay 102-98 pabor sa Ginebra.",
         "Ang score ay isang daan at dalawa laban sa siyamnapu't walo pabor sa Ginebra."},
        // Before ", laban sa" the sides part with a comma.
        {"Tinalo ng Ginebra, 102-98, laban sa San Miguel.",
         "Tinalo ng Ginebra, isang daan at dalawa, siyamnapu't walo, laban sa San Miguel."},
        {"Nanalo ang Ginebra 102-98 laban sa San Miguel.",
         "Nanalo ang Ginebra isang daan at dalawa, siyamnapu't walo laban sa San Miguel."},
        {"Oras ng trabaho 8:00 AM - 5:30 PM, Lunes-Biyernes.",
         "Oras ng trabaho ika-walo ng umaga hanggang ika-lima at tatlumpung minuto ng hapon, Lunes hanggang Biyernes."},
        {"Bukas 8AM-5PM at 7pm–11pm.",
         "Bukas ika-walo ng umaga hanggang ika-lima ng hapon at ika-pito ng gabi hanggang ika-labing-isa ng gabi."},
        {"Teleserye 9:30-10:00 PM, balita 6 - 7 AM.",
         "Teleserye ika-siyam at tatlumpung minuto hanggang ika-sampu ng gabi, balita ika-anim hanggang ika-pito ng "
         "umaga."},
        {"Flight PR 102 sa Gate 5, flight 5J560 naantala.",
         "Flight PR isa wala dalawa sa Gate lima, flight 5J lima anim wala naantala."},
        {"May 5-10 tao.", "May lima hanggang sampung tao."},
        // A dash between blanks joins them too.
        {"Mga 10 - 20 tao, iskor 2 - 1, mula 1990 – 2000.",
         "Mga sampu hanggang dalawampung tao, iskor dalawa laban sa isa, mula isang libo siyam na daan at siyamnapu "
         "hanggang dalawang libo."},
        {"Tabla 1-1 sila.", "Tabla isa laban sa isa sila."},
        // A tie-break's points glued to a set's score.
        {"Nanalo siya 6-4, 7-6(5), 6-3.",
         "Nanalo siya anim laban sa apat, pito laban sa anim(lima), anim laban sa tatlo."},
        // The M of an earthquake's magnitude after its word; elsewhere it stays.
        {"Lindol na M6.8, may 12 aftershock na M4.5 sa Kalye M 5.",
         "Lindol na magnitude anim punto walo, may labindalawang aftershock na magnitude apat punto lima sa Kalye M "
         "lima."},
        // A hex literal digit by digit.
        {"Kode 0x1F.", "Kode wala x isa F."},
        // A dash between two months reads hanggang.
        {"Magtanim sa Marso–Abril, anihin sa Hunyo - Agosto.",
         "Magtanim sa Marso hanggang Abril, anihin sa Hunyo hanggang Agosto."},
        {"Basahin ang 5-10 ngayon.", "Basahin ang lima hanggang sampu ngayon."},
        {"Ang code ay 007.", "Ang code ay wala wala pito."},
        {"Ang 3.14 ay pi.", "Ang tatlo punto isa apat ay pi."},
        {"Kumain ng 1/2 at 1 ½.", "Kumain ng kalahati at isa at kalahati."},
        {"Tatlo ang 3/4 ng grupo.", "Tatlo ang tatlong-kapat ng grupo."},
        {"Ang -25 ay negatibo.", "Ang minus dalawampu't lima ay negatibo."},
        {"Sa ika-5 ng Hunyo.", "Sa ikalima ng Hunyo."},
        {"Ang 1st at 22nd.", "Ang una at ikadalawampu't dalawa."},
        {"Basahin ang Kabanata IV.", "Basahin ang Kabanata apat."},
        {"Star Wars: Episode IV.", "Star Wars: Episode apat."},
        {"Ang ika-IV na bahagi.", "Ang ikaapat na bahagi."},
        {"Blg. 5 ang kuwarto.", "bilang lima ang kuwarto."},
        {"Kuwarto № 7 at №12.", "Kuwarto bilang pito at bilang labindalawa."},
        {"Ang x^2 at x^-3.", "Ang x kuwadrado at x sa kapangyarihan ng minus tatlo."},
        // Pi glued in a term reads as a word apart.
        {"Ang πr² at 2πr.", "Ang pi r kuwadrado at dalawa pi r."},
        {"Ang B-52 ay eroplano.", "Ang B limampu't dalawa ay eroplano."},
        {"Mga prutas atbp. ay narito.", "Mga prutas at iba pa ay narito."},
        // A number before a word it describes takes the linker.
        {"May 3 aso at 10 pusa.", "May tatlong aso at sampung pusa."},
        {"Tumakbo ng 3 beses sa ika-2 puwesto.", "Tumakbo ng tatlong beses sa ikalawang puwesto."},
        {"Ito ay 2x na mas mabilis, 1.5x pa.", "Ito ay dalawang beses na mas mabilis, isa punto limang beses pa."},
        {"Ang ika-21 siglo.", "Ang ikadalawampu't isang siglo."},
        {"Noong Siglo XV-XVI dumating sila.", "Noong Siglo labinlima hanggang labing-anim dumating sila."},
        // A rank links to a name too.
        {"Ang ika-3 Batalyon at ang ika-16 Pangulo.", "Ang ikatlong Batalyon at ang ikalabing-anim na Pangulo."},
        // So does a decimal; before a particle it takes none.
        {"Bumili ng 1.5 litro at 0.5 kilo.", "Bumili ng isa punto limang litro at wala punto limang kilo."},
        {"Nasa 3.5 sa iskala.", "Nasa tatlo punto lima sa iskala."},
        {"Tumaas ng 5.5% ang presyo.", "Tumaas ng lima punto limang porsiyento ang presyo."},
        // An ordinal that starts the sentence keeps its capital.
        {"Ika-20 siglo na. Ika-2 puwesto siya.", "Ikadalawampung siglo na. Ikalawang puwesto siya."},
        // Monarchs and popes by their English names; one letter and a dot after a name is its initial.
        {"Si Haring Louis XIV at Henry VIII.", "Si Haring Louis ikalabing-apat at Henry ikawalo."},
        {"Si Papa Benedict XVI at si Juan C. Cruz.", "Si Papa Benedict ikalabing-anim at si Juan C. Cruz."},
        {"May -3 tao, 1 aso at 5 Pilipino.", "May minus tatlong tao, isang aso at lima Pilipino."},
        // No linker before a particle, a pronoun or a verb after a year.
        {"Noong 2020 nagsimula ang 3 ngayon.", "Noong dalawang libo dalawampu nagsimula ang tatlo ngayon."},
        {"Track 3 feat. Sarah Geronimo.", "Track tatlo feat. Sarah Geronimo."},
        // Nor after a word it labels; a count before the same word links to it.
        {"Season 2 episode 5, Level 3 boss.", "Season dalawa episode lima, Level tatlo boss."},
        {"Grade 5 seksyon B, Baitang 7 Rizal, Room 12 sa ikalawang palapag.",
         "Grade lima seksyon B, Baitang pito Rizal, Room labindalawa sa ikalawang palapag."},
        {"Ayon sa Seksyon 3(2) ng batas, hindi 3(a).", "Ayon sa Seksyon tatlo(dalawa) ng batas, hindi 3(a)."},
        {"May 3 episode at 2 season.", "May tatlong episode at dalawang season."},
        // Nor before an adverb of up or down; an age and over reads its plus.
        {"Edad 18 pataas, mga 5 pababa.", "Edad labingwalo pataas, mga lima pababa."},
        {"Para sa edad 18+ lamang.", "Para sa edad labingwalo plus lamang."},
        {"Mahigit 10,000+ at 2 500+ na tao.", "Mahigit sampung libo plus at dalawang libo limang daan plus na tao."},
        {"Ang 5+3 ay 8.", "Ang lima dagdag tatlo ay walo."},
        // After the word of a discount the minus of a percentage is not read; elsewhere it is.
        {"Diskwento -30% ngayon, Sale −50% bukas.",
         "Diskwento tatlumpung porsiyento ngayon, Sale limampung porsiyento bukas."},
        {"Ang kita ay -30%.", "Ang kita ay minus tatlumpung porsiyento."},
        // A service number after hotline or a word for calling, digit by digit; a count stays.
        {"Tumawag sa 911. I-dial ang 117.", "Tumawag sa siyam isa isa. I-dial ang isa isa pito."},
        {"Tumawag sa hotline 8888 ngayon.", "Tumawag sa hotline walo walo walo walo ngayon."},
        {"Tumawag sa 02-8123-4567.", "Tumawag sa wala dalawa walo isa dalawa tatlo apat lima anim pito."},
        {"Tumawag sa 100 tao siya.", "Tumawag sa isang daang tao siya."},
        {"Panoorin ang S01E05, hindi XS01E05.", "Panoorin ang season isa, episode lima, hindi XS01E05."},
        // A coordinate and an offset from universal time.
        {"Lipad sa 35,000 ft at 250 kt.",
         "Lipad sa tatlumpu't limang libong talampakan at dalawang daan at "
         "limampung knot."},
        {"Maynila, 14°35′45″N 120°58′E, sa UTC+8.",
         "Maynila, labing-apat na digri tatlumpu't limang minuto apatnapu't "
         "limang segundo hilaga isang daan at dalawampung digri limampu't "
         "walong minuto silangan, sa UTC plus walo."},
        // A tyre size is no fraction.
        {"Gulong 205/55 R16, 225/45 R17.",
         "Gulong dalawang daan at lima limampu't lima R labing-anim, dalawang daan "
         "at dalawampu't lima apatnapu't lima R labimpito."},
        {"Gulong 205/55 R16 91V, baterya 12V.",
         "Gulong dalawang daan at lima limampu't lima R labing-anim siyamnapu't isa V, baterya labindalawang volt."},
        {"VIN WVWZZZ1JZ3W386752.", "VIN W V W Z Z Z isa J Z tatlo W tatlo walo anim pito lima dalawa."},
        // A lone G is a letter (a VIN's, a group's); before a name it is Ginoo.
        {"VIN: 1HGCM82633A004352, grupo G. G Santos.",
         "VIN: isa H G C M walo dalawa anim tatlo tatlo A wala wala apat tatlo lima dalawa, grupo G. Ginoo Santos."},
        // A part's number one character by one, no litres or thousands.
        {"No. part 06L 115 562.", "bilang part wala anim L, isa isa lima, lima anim dalawa."},
        {"Serial SN 4587-22.", "Serial SN apat lima walo pito, dalawa dalawa."},
        // An item's code and a pet's microchip digit by digit; a short number after No. stays one.
        {"Item no. 4006381333931, No. 12.",
         "Item bilang apat wala wala anim tatlo walo isa tatlo tatlo tatlo siyam tatlo isa, bilang labindalawa."},
        {"Microchip 985 112 003 456 789.",
         "Microchip siyam walo lima, isa isa dalawa, wala wala tatlo, apat lima anim, pito walo siyam."},
        // A star after a rating's number names it; a row of stars reads its count.
        {"Rating 4.7★, hotel 5 ★, ★★★★☆.",
         "Rating apat punto pitong bituin, hotel limang bituin, apat sa limang bituin."},
        // A fertilizer's N, P and K apart, no date.
        {"Abono NPK 14-14-14.", "Abono NPK labing-apat, labing-apat, labing-apat."},
        {"Laban 1v1 o 5v5, bukas 24/7 at 3/7 ng grupo.",
         "Laban isa laban sa isa o lima laban sa lima, bukas dalawampu't apat pito at tatlo sa pito ng grupo."},
        {"Bukas 24/7 365 araw, 24/7 100% ligtas.",
         "Bukas dalawampu't apat pito tatlong daan at animnapu't limang araw, dalawampu't apat pito isang daang "
         "porsiyento ligtas."},
        // A rating with a decimal.
        {"Rating: 4.5/5 at 8/10.", "Rating: apat punto lima sa lima at walo sa sampu."},
        // Opening days, a range of two weekdays; a capital stays.
        {"Bukas Lun-Biy, Sab–Lin.", "Bukas Lunes hanggang Biyernes, Sabado hanggang Linggo."},
        {"Bukas Lunes–Biyernes, sarado lunes-martes.", "Bukas Lunes hanggang Biyernes, sarado lunes hanggang martes."},
        // A rating in stars gives its scale when some are empty.
        {"Rating: ★★★★☆, ★☆☆☆☆ o ★★★.", "Rating: apat sa limang bituin, isa sa limang bituin o tatlong bituin."},
        // Signs of school mathematics: pi, roots glued or spaced, times between letters.
        {"Ang π ≈ 3.14 at √16 = 4.",
         "Ang pi humigit-kumulang tatlo punto isa apat at square root ng labing-anim ay "
         "katumbas ng apat."},
        // Three decimals after a variable's equals sign or an approximately sign are no thousands.
        {"x = 1.414 at y ≈ 2.718, n = 1.000",
         "x ay katumbas ng isang punto apat isa apat at y humigit-kumulang "
         "dalawang punto pito isa walo, n ay katumbas ng isang libo"},
        {"Ang pinto = 1.414", "Ang pinto ay katumbas ng isang libo apat na daan at labing-apat"},
        // A power in superscript digits.
        {"Ang 10²³, 10² at 1.6 × 10⁻¹⁹.",
         "Ang sampu sa kapangyarihan ng dalawampu't tatlo, sampu kuwadrado at isa "
         "punto anim na beses sampu sa kapangyarihan ng minus labinsiyam."},
        // A number in e-notation.
        {"Ang 6.02e23 at 1e-3.",
         "Ang anim punto wala dalawang beses sampu sa kapangyarihan ng dalawampu't tatlo at isang beses sampu sa "
         "kapangyarihan ng minus tatlo."},
        {"Ang E=mc² o E = mc², hindi a=b.",
         "Ang E ay katumbas ng mc kuwadrado o E ay katumbas ng mc kuwadrado, hindi a=b."},
        {"Resulta p=0.002, n=250.",
         "Resulta p ay katumbas ng wala punto wala wala dalawa, n ay katumbas ng dalawang daan at limampu."},
        // A spaced en dash of an equation is its minus; between years a range.
        {"Ang 10 – 3 = 7 noong 1990 – 2000.",
         "Ang sampu bawas tatlo ay katumbas ng pito noong isang libo siyam na daan at siyamnapu hanggang dalawang "
         "libo."},
        // The point of the number before a power of ten is a decimal point.
        {"Ang 6.022 × 10²³ at 1:50.000",
         "Ang anim punto wala dalawa dalawa beses sampu sa kapangyarihan ng "
         "dalawampu't tatlo at isa laban sa limampung libo"},
        // Chemical formulas and ions; codes keep their reading.
        {"Ang H₂O, H2SO4 at C6H12O6.", "Ang H dalawa O, H dalawa S O apat at C anim H labindalawa O anim."},
        {"Fe³⁺, Cl⁻ at SO₄²⁻, MP3 at B12.",
         "Fe tatlo plus, Cl minus at S O apat dalawa minus, MP tatlo at B "
         "labindalawa."},
        {"Kung 2 ≤ x ≥ 1 at x → ∞.",
         "Kung dalawa mas maliit o katumbas ng x mas malaki o katumbas ng isa at x → "
         "infinity."},
        {"Kung x < 3 at y > 1, a->b", "Kung x mas maliit sa tatlo at y mas malaki sa isa, a->b"},
        // A number before a sign between numbers takes no linker.
        {"Ang 2 + 3 = 5, 5 - 3 = 2 at 10 ÷ 2 = 5.",
         "Ang dalawa dagdag tatlo ay katumbas ng lima, lima bawas tatlo ay "
         "katumbas ng dalawa at sampu hinati sa dalawa ay katumbas ng lima."},
        // So does the minus sign, spaced or glued.
        {"Ang 7 − 2 ay 5 at 10−3=7.", "Ang pito bawas dalawa ay lima at sampu bawas tatlo ay katumbas ng pito."},
        // An exchange rate: an amount equals another.
        {"Ang 1 USD = 56 PHP.", "Ang isang dolyar ng US ay katumbas ng limampu't anim na piso."},
        {"Kunin ang √ 16, ∛27 at a × b ± c.",
         "Kunin ang square root ng labing-anim, cube root ng dalawampu't pito at a "
         "beses b plus-minus c."},
    };
    check(cases, "tl");
}

// Grouped thousands read as the cardinal of their value wherever a number is read.
TEST(TlSentences, GroupedThousands) {
    const std::pair<const char *, const char *> cases[] = {
        {"Umabot sa 1,200 ang dumalo.", "Umabot sa isang libo dalawang daan ang dumalo."},
        {"Ang 1,000,000 ay malaki.", "Ang isang milyon ay malaki."},
        // The "g" or "ng" after a spelled quantity is its linker, no gram.
        {"May 110 milyong tao at 2 libong aso, 5 mg.",
         "May isang daan at sampung milyong tao at dalawang libong aso, "
         "limang miligramo."},
        {"Umabot sa 2 milyong km at 3 libong kg.", "Umabot sa dalawang milyong kilometro at tatlong libong kilo."},
        {"Konsumo: 25 cu.m. ngayong buwan, 18 cum noon.",
         "Konsumo: dalawampu't limang kubikong metro ngayong buwan, labingwalong kubikong metro noon."},
        {"May 12,345 na kaso.", "May labindalawang libo tatlong daan at apatnapu't lima na kaso."},
        {"Gumastos ng ₱1,500,000.", "Gumastos ng isang milyon limang daang libong piso."},
        // Six digits or more after a booking's word are read one by one; a count stays a number.
        {"Booking 7839201456 para sa 2 kuwarto, reserbasyon 123456.",
         "Booking pito walo tatlo siyam dalawa wala isa apat lima anim para sa dalawang kuwarto, reserbasyon isa "
         "dalawa tatlo apat lima anim."},
        // A double quote after a number is an inch mark unless it closes a quotation.
        {"Screen na 6.7\" at (55\") TV; sabi niya \"ako ay 25\" at umalis.",
         "Screen na anim punto pitong pulgada at (limampu't limang pulgada) TV; sabi niya \"ako ay dalawampu't lima\" "
         "at umalis."},
        {"Umabot sa ₱1,250,000,000,000,000 ang utang.",
         "Umabot sa isang kuwadrilyon dalawang daan at limampung trilyong piso ang utang."},
        {"Ang layo ay 1,500 km.", "Ang layo ay isang libo limang daang kilometro."},
        {"Kung x ≠ 0 at a ≠ b.", "Kung x hindi katumbas ng wala at a hindi katumbas ng b."},
        // A map scale, its thousands in commas, points or blanks.
        {"Mapa sa iskalang 1:25,000, 1:50.000 o 1:50 000.",
         "Mapa sa iskalang isa laban sa dalawampu't limang libo, isa "
         "laban sa limampung libo o isa laban sa limampung libo."},
        {"Tumawag sa 1,234,567.",
         "Tumawag sa isang milyon dalawang daan at tatlumpu't apat na libo limang daan at "
         "animnapu't pito."},
        // Thousands grouped by a space, a no-break, a narrow no-break or a thin space; a
        // telephone number stays in its groups.
        {"Sahod na ₱25 000 kada buwan.", "Sahod na dalawampu't limang libong piso kada buwan."},
        {"May 1\u00A0250\u00A0000 katao, 3\u202F500 at 12\u2009000.",
         "May isang milyon dalawang daan at limampung libong katao, tatlong libo limang daan at labindalawang libo."},
    };
    check(cases, "tl");
}

TEST(TlSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Noong 25/12/2020 umulan.", "Noong dalawampu't lima ng Disyembre dalawang libo dalawampu umulan."},
        {"Noong 05/06/2020 umulan.", "Noong anim ng Mayo dalawang libo dalawampu umulan."},
        {"Ang 2024-06-12 ay Miyerkules.", "Ang labindalawa ng Hunyo dalawang libo dalawampu't apat ay Miyerkules."},
        {"Noong 12 Hunyo 2023 umulan.", "Noong labindalawa ng Hunyo dalawang libo dalawampu't tatlo umulan."},
        {"Bukas ang perya Marso 5–Abril 7.", "Bukas ang perya lima ng Marso hanggang pito ng Abril."},
        {"Noong Disyembre 2020 umulan.", "Noong Disyembre dalawang libo dalawampu umulan."},
        // A spaced dash before a month's name joins two dates.
        {"Si Rizal (Hunyo 19, 1861 – Disyembre 30, 1896), Enero 5 - Pebrero 10.",
         "Si Rizal (labinsiyam ng Hunyo, isang libo walong daan at animnapu't isa hanggang tatlumpu ng Disyembre, "
         "isang libo walong daan at siyamnapu't anim), lima ng Enero hanggang sampu ng Pebrero."},
        {"Noong 1990s pa.", "Noong mga taong isang libo siyam na daan at siyamnapu pa."},
        // A decade written short after an apostrophe.
        {"Noong '90s pa, noong dekada '80.", "Noong mga taong siyamnapu pa, noong mga taong walumpu."},
        {"Noong 500 BC pa.", "Noong limang daan bago si Kristo pa."},
        // After "alas" the time is told in Spanish words.
        {"Alas 3:30 PM na.", "Alas tres y medya ng hapon na."},
        {"Kita tayo alas 7 pm.", "Kita tayo alas siyete ng gabi."},
        {"Alas 9:30 ang pulong, alas 1:15 ang tanghalian.",
         "Alas nuwebe y medya ang pulong, ala una y kinse ang tanghalian."},
        {"Dumating siya alas 10:45 at umalis alas 12:00.",
         "Dumating siya alas diyes y kuwarenta'y singko at umalis alas dose."},
        {"Alas 8:05 ng umaga at alas 4:20 ng hapon.", "Alas otso y singko ng umaga at alas kuwatro y bente ng hapon."},
        // The same with a hyphen, and a bare hour after "alas".
        {"Magkita tayo alas-9:30 ng umaga, alas-12:15 ang tanghalian.",
         "Magkita tayo alas nuwebe y medya ng umaga, alas dose y kinse ang tanghalian."},
        {"Bukas mula alas-8 hanggang alas 5, sarado alas-1 pm.",
         "Bukas mula alas otso hanggang alas singko, sarado ala una ng hapon."},
        // Past twelve and after "oras" the hour stays Tagalog.
        {"Alas 13:30 na.", "ika-labintatlo at tatlumpung minuto na."},
        {"Oras 3:30 na.", "ika-tatlo at tatlumpung minuto na."},
        {"Sa 3.30 n.h. tayo.", "Sa ika-tatlo at tatlumpung minuto ng hapon tayo."},
        {"Kain 12:00 n.t. tayo.", "Kain ika-labindalawa ng tanghali tayo."},
        // NN and MN mark twelve only.
        {"Check-out 12:00 NN, sara 12 MN, hindi 11:00 NN.",
         "Check-out ika-labindalawa ng tanghali, sara ika-labindalawa ng hatinggabi, hindi ika-labing-isa NN."},
        // Minutes past a day's hours are a time taken; before "/km" a pace.
        {"Tinakbo ang 10 km sa 52:14, pace 5:30/km.",
         "Tinakbo ang sampung kilometro sa limampu't dalawang minuto at labing-apat na segundo, pace limang minuto at "
         "tatlumpung segundo kada kilometro."},
        {"Track 3, haba 4:32.", "Track tatlo, haba apat na minuto at tatlumpu't dalawang segundo."},
        // A second length after "at" reads as a length too, a clock time after it stays.
        {"tagal 3:45 at 1:02:30",
         "tagal tatlong minuto at apatnapu't limang segundo at isang oras dalawang minuto at "
         "tatlumpung segundo"},
        {"haba 2:00 o 4:10, tagal 3:45 at 10:00 ng umaga",
         "haba dalawang minuto o apat na minuto at sampung segundo, "
         "tagal tatlong minuto at apatnapu't limang segundo at ika-sampu ng umaga"},
        {"Microchip 941000012345678 ng aso.",
         "Microchip siyam apat isa wala wala wala wala isa dalawa tatlo apat lima anim pito walo ng aso."},
        {"Timpla sa ratio 30:20.", "Timpla sa ratio tatlumpu sa dalawampu."},
        {"Sa 3:30 PHT tayo.", "Sa ika-tatlo at tatlumpung minuto P H T tayo."},
        {"Bukas 3:00-5:00 ang tindahan.", "Bukas ika-tatlo hanggang ika-lima ang tindahan."},
        // The minutes of a range of times take the linker before minuto.
        {"Bukas mula 8:30–4:30.", "Bukas mula ika-walo at tatlumpung minuto hanggang ika-apat at tatlumpung minuto."},
        {"Mula 9:15 - 10:45.", "Mula ika-siyam at labinlimang minuto hanggang ika-sampu at apatnapu't limang minuto."},
        {"Sa 12:05:09 eksakto.", "Sa ika-labindalawa at limang minuto at siyam na segundo eksakto."},
        {"Natapos sa 2:08:35 ang una, ang ikalawa sa 2:10:01.5.",
         "Natapos sa dalawang oras walong minuto tatlumpu't limang segundo ang una, ang ikalawa sa dalawang oras "
         "sampung minuto isa punto limang segundo."},
        // A chapter and verses after a book of the Bible are no clock time.
        {"Basahin ang Juan 3:16 at Juan 3:16-18.",
         "Basahin ang Juan kabanata tatlo, talata labing-anim at Juan kabanata tatlo, talata labing-anim hanggang "
         "labingwalo."},
        // A month and a day past 12 over a slash; fractions in daily use stay fractions.
        {"Magkita tayo sa 12/25.", "Magkita tayo sa dalawampu't lima ng Disyembre."},
        {"Simula 6/15", "Simula labinlima ng Hunyo"},
        // A month and a year, as on a label; past twelve a fraction.
        {"Exp. 08/2027, gamitin bago ang 12/2027.",
         "Exp. Agosto dalawang libo dalawampu't pito, gamitin bago ang "
         "Disyembre dalawang libo dalawampu't pito."},
        {"13/2027", "labintatlo sa dalawang libo dalawampu't pito"},
        {"1/20", "isa sa dalawampu"},
        {"3/4 ng tasa", "tatlong-kapat ng tasa"},
        // A bare hour and the half of the day.
        {"Kita tayo 7pm mamaya.", "Kita tayo ika-pito ng gabi mamaya."},
        // Past noon "pm" is tanghali at twelve, hapon until five and gabi from six.
        {"Tanghalian 12:30 pm, pulong 3 pm, hapunan alas-7:30 pm, sarado 11 PM.",
         "Tanghalian ika-labindalawa at tatlumpung minuto ng tanghali, pulong ika-tatlo ng hapon, hapunan alas siyete "
         "y "
         "medya ng gabi, sarado ika-labing-isa ng gabi."},
        {"Gising sa 6 AM araw-araw", "Gising sa ika-anim ng umaga araw-araw"},
        {"Sa 10 am tayo", "Sa ika-sampu ng umaga tayo"},
        {"13pm", "labintatlo pm"},
        // A day and a month closed by points after a date word, no decimal.
        {"Bukas ang rehistro mula 01.02. hanggang 15.03.",
         "Bukas ang rehistro mula una ng Pebrero hanggang labinlima ng Marso."},
        // A range of clock times reads the part of the day's mark after the second.
        {"Klase 7:30–9:00 n.u. at 1:00 - 3:00 n.h. sa silid.",
         "Klase ika-pito at tatlumpung minuto hanggang ika-siyam ng umaga at ika-isa hanggang ika-tatlo ng hapon sa "
         "silid."},
    };
    check(cases, "tl");
}

TEST(TlSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ang presyo ay ₱100.", "Ang presyo ay isang daang piso."},
        // A kilometre post on a road.
        {"Trapik na 3 km sa NLEX km 45.", "Trapik na tatlong kilometro sa NLEX kilometro apatnapu't lima."},
        {"Boltahe 220 V~ 60 Hz, GPA 3.75/4.00.",
         "Boltahe dalawang daan at dalawampung volt AC animnapung hertz, GPA tatlo punto pito lima sa apat punto wala "
         "wala."},
        // A dose over a weight and a day; horsepower.
        {"Dosis 10 mg/kg/araw, May 5 HP na motor.",
         "Dosis sampung miligramo kada kilo kada araw, May limang horsepower na motor."},
        {"Ang presyo ng bigas ay ₱45 kada kilo.", "Ang presyo ng bigas ay apatnapu't limang piso kada kilo."},
        {"Umabot sa 35°C ang temperatura sa Maynila.",
         "Umabot sa tatlumpu't limang digri Celsius ang temperatura sa Maynila."},
        {"Ito ay ₱1.50 lamang.", "Ito ay isang piso at limampung sentimo lamang."},
        // One digit after the point is tenths.
        {"Ito ay ₱1.5 o $0.5 lamang.", "Ito ay isang piso at limampung sentimo o limampung sentimo lamang."},
        {"Ito ay 100 PHP lamang.", "Ito ay isang daang piso lamang."},
        {"Kumita ng $1.5M.", "Kumita ng isa punto limang milyong dolyar."},
        {"Halaga ay ₱5 milyon.", "Halaga ay limang milyong piso."},
        {"Mula ₱100-₱200 ito.", "Mula isang daang piso hanggang dalawang daang piso ito."},
        {"Ang ₱50/kg na bigas.", "Ang limampung piso bawat kilo na bigas."},
        {"Kwarto sa ₱2,500/gabi.", "Kwarto sa dalawang libo limang daang piso bawat gabi."},
        // RM glued after a count is a lift's repetition maximum; spaced it is ringgit.
        {"1RM na 100 kg, 10 RM.", "isa RM na isang daang kilo, sampung ringgit."},
        {"Layo: 5 km.", "Layo: limang kilometro."},
        {"Tumakbo ng 5 Km. siya.", "Tumakbo ng limang kilometro siya."},
        {"Tumakbo ng 5 km. siya ay pagod.", "Tumakbo ng limang kilometro siya ay pagod."},
        {"Maghintay ng 5 min. siya.", "Maghintay ng limang minuto siya."},
        {"Hangin na 65-80 kph.", "Hangin na animnapu't lima hanggang walumpung kilometro bawat oras."},
        // A film's runtime reads its minutes after the number.
        {"Pelikula 135', tagal: 98'.",
         "Pelikula isang daan at tatlumpu't limang minuto, tagal: siyamnapu't walong minuto."},
        {"Mga goal: Schröck 23', Reichelt 67', Younghusband (90').",
         "Mga goal: Schröck minuto dalawampu't tatlo, Reichelt minuto animnapu't pito, Younghusband (minuto "
         "siyamnapu)."},
        {"Temperatura 24°C–33°C, layo 5 km - 10 km.",
         "Temperatura dalawampu't apat na digri Celsius hanggang tatlumpu't tatlong digri Celsius, layo limang "
         "kilometro hanggang sampung kilometro."},
        {"Bata: ½-1 tableta, ½ tableta o ½-2.",
         "Bata: kalahati hanggang isang tableta, kalahating tableta o kalahati hanggang dalawa."},
        {"Trabaho: 8 oras/araw, tumagal ng 3 oras.", "Trabaho: walong oras kada araw, tumagal ng tatlong oras."},
        {"Bumili ng 3 Kg na bigas at 2 KM ang layo.",
         "Bumili ng tatlong kilo na bigas at dalawang kilometro ang layo."},
        {"Timbang 1.5 kg.", "Timbang isa punto limang kilo."},
        {"Bilis 5km/h.", "Bilis limang kilometro kada oras."},
        {"Konsumo 3 MWh.", "Konsumo tatlong megawatt-oras."},
        // The inch mark after a number, before a blank or a mark; the seconds of a coordinate stay.
        {"27″ na screen at TV (55″), tubo 1.5″.",
         "dalawampu't pitong pulgada na screen at TV (limampu't limang pulgada), tubo isa punto limang pulgada."},
        {"Tubo 1/2\" at 1 1/2\".", "Tubo kalahating pulgada at isa at kalahating pulgada."},
        {"Kahoy 2\" x 4\".", "Kahoy dalawang pulgada by apat na pulgada."},
        // A metric screw's size and a diameter's sign.
        {"Turnilyo M8×40 at M6x20, drill Ø 6 mm.",
         "Turnilyo M walo beses apatnapu at M anim beses dalawampu, drill diyametro anim na milimetro."},
        {"14°35′45″N", "labing-apat na digri tatlumpu't limang minuto apatnapu't limang segundo hilaga"},
        {"Nasa 12.5°N, 124.3° E ang sentro.",
         "Nasa labindalawa punto limang digri hilaga, isang daan at dalawampu't apat punto tatlong digri silangan ang "
         "sentro."},
        // The per mille sign before a mark or a bracket; one after no number stays.
        {"Tumaas ng 3‰, (2.5‰) at 3‰.",
         "Tumaas ng tatlong bawat libo, (dalawa punto limang bawat libo) at tatlong bawat libo."},
        {"Tanda ‰.", "Tanda ‰."},
        // Minutes and seconds with their marks; below twelve seconds the shape may be feet and inches.
        {"Tumakbo ng 3'45\", 1′05″ at (12'00\").",
         "Tumakbo ng tatlong minuto at apatnapu't limang segundo, isang minuto at limang segundo at "
         "(labindalawang minuto)."},
        // A race time with its hundredths.
        {"Natapos niya ang karera sa 1:23.45, ang kasunod sa 0:58.05.",
         "Natapos niya ang karera sa isang minuto at dalawampu't tatlo punto apat limang segundo, ang kasunod sa "
         "limampu't walo punto wala limang segundo."},
        // A lap time with its thousandths; a map's scale stays a ratio.
        {"Lap 1:32.456, iskala 1:25.000.",
         "Lap isang minuto at tatlumpu't dalawa punto apat lima anim na segundo, iskala isa laban sa dalawampu't "
         "limang libo."},
        {"Taas 5'11\", 3'10\", 3'60\", 6°10'25\" at x3'45\".",
         "Taas limang talampakan labing-isang pulgada, tatlong talampakan sampung pulgada, 3'60\", 6°10'25\" at "
         "x3'45\"."},
        // A car's use of fuel, per a hundred kilometres.
        {"Konsumo 5.6 l/100 km, 6 L/100km.",
         "Konsumo lima punto anim na litro kada isang daang kilometro, anim na litro kada isang daang kilometro."},
        // Floor areas as listings write them, and torque.
        {"Condo na 85 sqm, bahay na 1,200 sq ft.",
         "Condo na walumpu't limang parisukat na metro, bahay na isang libo "
         "dalawang daang parisukat na talampakan."},
        {"Torque 250 Nm.", "Torque dalawang daan at limampung newton-metro."},
        // After a count of hours, "m" is minutes.
        {"Tagal: 2h 15m, layo 15 m.", "Tagal: dalawang oras labinlimang minuto, layo labinlimang metro."},
        {"Tumaas ng 25%.", "Tumaas ng dalawampu't limang porsiyento."},
        {"Init 20 °C.", "Init dalawampung digri Celsius."},
        // A rise and a temperature above zero; a telephone number keeps its own plus.
        {"Pag-init na +1.5 °C, lumago ng +4%.",
         "Pag-init na plus isa punto limang digri Celsius, lumago ng plus apat "
         "na porsiyento."},
        {"Tawag sa +63 917 123 4567.", "Tawag sa plus anim tatlo siyam isa pito isa dalawa tatlo apat lima anim pito."},
        // The air and the price and the output of power.
        {"Umabot sa 40 µg/m³ at 415 ppm.",
         "Umabot sa apatnapung mikrogramo kada kubikong metro at apat na daan at "
         "labinlimang parts per million."},
        {"NO₂ 40 ppb.", "N O dalawa apatnapung parts per billion."},
        {"Emisyon na 5 t CO₂e bawat taon, 3 tCO2eq.",
         "Emisyon na limang tonelada C O dalawa equivalent bawat taon, tatlong tonelada C O dalawa equivalent."},
        {"Ang PM2.5 ay mataas.", "Ang PM dalawa punto lima ay mataas."},
        {"Numero ng polisa 12-3456789-0.", "Numero ng polisa labindalawa tatlo apat lima anim pito walo siyam wala."},
        // A reference code's slash is said.
        {"ref. JD-2025/14", "ref. JD dalawang libo dalawampu't lima slash labing-apat"},
        // Megapixels, and a count joined to what it counts takes the linker.
        {"Kamera 45 MP, ang 23-anyos na lalaki at isang 5-taong gulang na bata.",
         "Kamera apatnapu't limang megapixel, ang dalawampu't tatlong anyos na lalaki at isang limang taong gulang na "
         "bata."},
        {"Ang presyo ay ₱11.50/kWh, 400 g/kWh.",
         "Ang presyo ay labing-isang piso at limampung sentimo bawat "
         "kilowatt-oras, apat na daang gramo kada kilowatt-oras."},
        {"U-value na 0.18 W/m²K.", "U-value na wala punto isa walong watt kada parisukat na metro kelvin."},
        {"Pinalamig sa 77 K at 4.2 K; 4K na screen at ₱50 K.",
         "Pinalamig sa pitumpu't pitong kelvin at apat punto dalawang kelvin; apat na K na screen at limampung libong "
         "piso."},
        {"Ayon sa Seksiyon 5(1)(a) at 12(3)(b), hindi f(3).",
         "Ayon sa Seksiyon lima(isa)(a) at labindalawa(tatlo)(b), hindi f(3)."},
        {"May 150 katao/km², 20 piso/kg at 3 beses/araw; 5 at/o.",
         "May isang daan at limampung katao kada parisukat na kilometro, dalawampung piso kada kilo at tatlong beses "
         "kada araw; lima at/o."},
        {"Tumaas ng 2.3 pp, tingnan ang pp. 12-15.",
         "Tumaas ng dalawa punto tatlong percentage points, tingnan ang mga pahina labindalawa hanggang labinlima."},
        {"Konsumo na 5.6 litro/100 km.", "Konsumo na lima punto anim na litro kada isang daang kilometro."},
        {"May 2 TEU, 3 PC at 2 TV sa 3 PM.", "May dalawang TEU, tatlong PC at dalawang TV sa ika-tatlo ng hapon."},
        {"Premium na ₱12,000/taon, deductible na ₱3,000/claim.",
         "Premium na labindalawang libong piso bawat taon, deductible na tatlong libong piso bawat claim."},
        // "ng" after a number is the linker word, not nanograms.
        {"Sa 5 ng umaga.", "Sa lima ng umaga."},
        // A fraction links to the noun after it.
        {"Ihalo ang ½ tasa ng gatas at 1 ½ tasa ng harina.",
         "Ihalo ang kalahating tasa ng gatas at isa at kalahating tasa ng harina."},
        {"Gumamit ng 3/4 tasa.", "Gumamit ng tatlong-kapat na tasa."},
        {"Glucose 110 mg/dL.", "Glucose isang daan at sampung miligramo kada desilitro."},
        {"Upa ₱12,500/buwan + ₱1,800, a + b = c",
         "Upa labindalawang libo limang daang piso bawat buwan dagdag isang libo walong daang piso, a dagdag b ay "
         "katumbas ng c"},
        {"Video 4K@60 fps, 1920 × 1080 @ 144 Hz",
         "Video apat na K sa animnapung fps, isang libo siyam na daan at dalawampu by isang libo walumpu sa isang "
         "daan at apatnapu't apat na hertz"},
        {"WBC 4.5–11.0 × 10⁹/L, platelet 150 × 10⁹/l.",
         "WBC apat punto lima hanggang labing-isa punto wala beses sampu sa kapangyarihan ng siyam kada litro, "
         "platelet isang daan at limampu beses sampu sa kapangyarihan ng siyam kada litro."},
        // The laboratory, physics and the line's ping; newtons take a space.
        {"Puwersang 10 N, 1 eV at 1 atm.", "Puwersang sampung newton, isang electronvolt at isang atmospera."},
        {"Magdagdag ng 50 µL, 5 mmol/l at 100 µF.",
         "Magdagdag ng limampung mikrolitro, limang milimole kada litro at "
         "isang daang mikrofarad."},
        // Capacitors in nano- and picofarads; an enthalpy and a molar mass per mole.
        {"100 nF, 22 pF, −286 kJ/mol, 18 g/mol.",
         "isang daang nanofarad, dalawampu't dalawang picofarad, minus dalawang daan at walumpu't anim na kilojoule "
         "kada mole, labingwalong gramo kada mole."},
        // A length in hours, minutes and seconds is no clock time.
        {"Tagal 1:02:30.", "Tagal isang oras dalawang minuto tatlumpung segundo."},
        {"Bilis 9.81 m/s², 20 mg/ml, ping 12 ms.",
         "Bilis siyam punto walo isang metro kada segundo kuwadrado, "
         "dalawampung miligramo kada mililitro, ping labindalawang "
         "milisegundo."},
        {"Hanggang 100 Mbit/s o 1 Gbit/s.", "Hanggang isang daang megabit kada segundo o isang gigabit kada segundo."},
        {"Pulso 72 bpm, presyon 120/80 mmHg.",
         "Pulso pitumpu't dalawang tibok bawat minuto, presyon isang daan at dalawampu sa walumpung milimetro ng "
         "mercury."},
        // Basis points after a change; a modem's bits per second.
        {"Tumaas ng 25 bps ang yield.", "Tumaas ng dalawampu't limang basis points ang yield."},
        {"Bumaba ng 12.5 bps ang rate, modem na 9600 bps.",
         "Bumaba ng labindalawa punto limang basis points ang rate, modem na siyam na libo anim na daang bit bawat "
         "segundo."},
        // A minute of added time; a sum stays one.
        {"Gol sa 45+2′ at 90+4'.", "Gol sa minuto apatnapu't lima dagdag dalawa at minuto siyamnapu dagdag apat."},
        {"Iskor 3 + 4' pa rin.", "Iskor tatlo dagdag apat' pa rin."},
        // A price per unit with four decimals reads its digits; per square metre.
        {"Generation charge: ₱5.8719/kWh.",
         "Generation charge: lima punto walo pito isa siyam na piso bawat kilowatt-oras."},
        {"Presyo ₱150,000/sqm.", "Presyo isang daan at limampung libong piso bawat metro kuwadrado."},
        // Three groups of four digits are read digit by digit.
        {"Account 5123 4567 8901.", "Account lima isa dalawa tatlo apat lima anim pito walo siyam wala isa."},
        // A speaker's sensitivity and a sample rate with their units; a grouped count in thousands; a beer's
        // degrees of Plato; a wine's strength by volume.
        {"Speaker 89 dB/1 W/1 m, DAC 24-bit/192 kHz, screen 1,040k dots, serbesa 12 °P, alak 13.5 % vol.",
         "Speaker walumpu't siyam na decibel kada isang watt kada isang metro, DAC dalawampu't apat bit isang daan at "
         "siyamnapu't dalawang kilohertz, screen isang milyon apatnapung libong dots, serbesa labindalawang digri "
         "Plato, alak labintatlo punto limang porsiyento bolyum."},
        // A sensitivity in brackets; a weighted decibel stays.
        {"Sensitivity 87 dB (1 W/1 m), 90 dB (A).",
         "Sensitivity walumpu't pitong decibel (isang watt kada isang metro), siyamnapung decibel (A)."},
        // An alcohol's strength by volume and of alcohol.
        {"Serbesa 5 % alc./vol., alak 12 % alc.",
         "Serbesa limang porsiyento alkohol ayon sa bolyum, alak labindalawang porsiyento alkohol."},
        // A count per minute glued to its number.
        {"Presyon ng dugo 120/80 mmHg, pulso 72/min, hininga 16/min.",
         "Presyon ng dugo isang daan at dalawampu sa walumpung milimetro ng mercury, pulso pitumpu't dalawa kada "
         "minuto, hininga labing-anim kada minuto."},
        // "tig-" before a number: each, the number with its linker before its unit.
        {"3 rolyo ng sinulid, tig-50 g.", "tatlong rolyo ng sinulid, tig limampung gramo."},
        {"Tig-2 kilo ang bigas.", "Tig dalawang kilo ang bigas."},
    };
    check(cases, "tl");
}

TEST(TlSentences, PesoWrittenPOrPhp) {
    const std::pair<const char *, const char *> cases[] = {
        {"Nagkakahalaga ng P350 ang tiket.", "Nagkakahalaga ng tatlong daan at limampung piso ang tiket."},
        {"P1,500", "isang libo limang daang piso"},
        {"Php 1,000", "isang libong piso"},
        {"Php1,000.50", "isang libong piso at limampung sentimo"},
        {"P5 milyon", "limang milyong piso"},
        {"P1.5 bilyon", "isa punto limang bilyong piso"},
        {"P5 at P10", "limang piso at sampung piso"},
        // A P without an amount stays a letter.
        {"Grade P", "Grade P"},
        {"P.E. class", "P.E. class"},
    };
    check(cases, "tl");
}

TEST(TlSentences, TelephoneAndAddresses) {
    const std::pair<const char *, const char *> cases[] = {
        // Five digits or more after a code's letters are read one by one.
        {"Booking code TRV-88123, eroplanong F-16.",
         "Booking code TRV walo walo isa dalawa tatlo, eroplanong F labing-anim."},
        {"Tumawag sa +63 123-4567.", "Tumawag sa plus anim tatlo isa dalawa tatlo apat lima anim pito."},
        {"Tumawag sa 0123456.", "Tumawag sa wala isa dalawa tatlo apat lima anim."},
        // Metro Manila numbers have eight digits, mobiles eleven.
        {"Tel. (02) 8123-4567.", "Tel. wala dalawa walo isa dalawa tatlo apat lima anim pito."},
        {"Tumawag sa 0917-123-4567.", "Tumawag sa wala siyam isa pito isa dalawa tatlo apat lima anim pito."},
        {"Tumawag sa 0917 123 4567.", "Tumawag sa wala siyam isa pito isa dalawa tatlo apat lima anim pito."},
        // A toll-free number digit by digit; a year before a count stays.
        {"Tumawag sa 1800 123 4567.", "Tumawag sa isa walo wala wala isa dalawa tatlo apat lima anim pito."},
        {"Noong 1800 123 katao", "Noong isang libo walong daan isang daan at dalawampu't tatlong katao"},
        {"Tumawag sa +63 917 123 4567.",
         "Tumawag sa plus anim tatlo siyam isa pito isa dalawa tatlo apat lima anim pito."},
        {"Sumulat sa juan@example.com.", "Sumulat sa juan at example tuldok com."},
        // A hashtag and a handle, their words as written and their numbers read.
        {"Sundan ang #TTS, #Halalan2022 at si @juan_23.",
         "Sundan ang hashtag TTS, hashtag Halalan dalawang libo dalawampu't dalawa at si at juan salungguhit "
         "dalawampu't tatlo."},
        {"I-follow ang @tindahan.ph.", "I-follow ang at tindahan tuldok ph."},
        {"Rizal Ave., Brgy. San Jose", "Rizal Avenue, Barangay San Jose"},
        {"Nakatira siya sa 2401 Taft Ave., Maynila.",
         "Nakatira siya sa dalawang libo apat na daan at isa Taft Avenue, Maynila."},
        {"May aksidente sa Km. 45 ng NLEX.", "May aksidente sa kilometro apatnapu't lima ng NLEX."},
        // St. after a street's name; before a saint's it stays.
        {"25 Rizal St., Maynila", "dalawampu't lima Rizal Street, Maynila"},
        {"Nakatira sa Mabini St. sa Ermita, malapit sa St. Luke's.",
         "Nakatira sa Mabini Street sa Ermita, malapit sa St. Luke's."},
        {"Tomo II, p. 45.", "Tomo dalawa, pahina apatnapu't lima."},
        // A B after a house number is its letter; a billion has a currency or a decimal.
        {"Nakatira sa 221B Kalye Mabini.", "Nakatira sa dalawang daan at dalawampu't isa B Kalye Mabini."},
        {"Kumita ng P5B at 1.5B.", "Kumita ng limang bilyong piso at isa punto limang bilyon."},
        // A bar code is read digit by digit.
        {"EAN 4800016644221, UPC: 012345678905.",
         "EAN apat walo wala wala wala isa anim anim apat apat dalawa dalawa "
         "isa, UPC: wala isa dalawa tatlo apat lima anim pito walo siyam wala "
         "lima."},
        {"Bisitahin ang www.gov.ph ngayon.", "Bisitahin ang w w w tuldok gov tuldok p h ngayon."},
        {"Buksan ang https://example.com ngayon.",
         "Buksan ang h t t p s tutuldok slash slash example tuldok com ngayon."},
    };
    check(cases, "tl");
}

// Texts without a reading keep their written form.
TEST(TlSentences, NoReading) {
    for (const char * text : {"Kumusta ka?", "Ang IV ay numero.", "Ang papa II ay iba."}) {
        EXPECT_EQ(normalize(text, "tl"), text) << text;
    }
}

TEST(TlSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ratio na 1:10, timpla 1:1.", "Ratio na isa sa sampu, timpla isa sa isa."},
        {"Pagbabanto 1:20", "Pagbabanto isa sa dalawampu"},
        // Without such a word: a verse.
        {"Juan 3:16.", "Juan kabanata tatlo, talata labing-anim."},
    };
    check(cases, "tl");
}

// A run of marks after a number keeps to it, as one mark does.
TEST(TlSentences, MarksAfterANumber) {
    const std::pair<const char *, const char *> cases[] = {
        {"Panalo 100%!! Taong 2024!!! Totoo 5?!",
         "Panalo isang daang porsiyento!! Taong dalawang libo dalawampu't apat!!! Totoo lima?!"},
    };
    check(cases, "tl");
}

// Sentences as a newspaper, a shop or a recipe prints them.
TEST(TlSentences, PrintedTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Shutter na 1/8000s hanggang 30 s.", "Shutter na isa sa walong libong segundo hanggang tatlumpung segundo."},
        {"Lente na 18-55 mm f/3.5-5.6 at 50 mm f/1.8.",
         "Lente na labingwalo hanggang limampu't limang milimetro f tatlo punto lima hanggang lima punto anim at "
         "limampung milimetro f isa punto walo."},
        {"Gaganapin ang pulong sa Marso 15, 2024, alas-2:30 ng hapon.",
         "Gaganapin ang pulong sa labinlima ng Marso, dalawang libo dalawampu't apat, alas dos y medya ng hapon."},
        {"Ang tinapay ay ₱45.50, ang gatas ay P120.",
         "Ang tinapay ay apatnapu't limang piso at limampung sentimo, ang gatas ay isang daan at dalawampung piso."},
        {"Umakyat ang implasyon sa 3.2%.", "Umakyat ang implasyon sa tatlo punto dalawang porsiyento."},
        {"Tinalo ng Ginebra ang San Miguel, 98-95.",
         "Tinalo ng Ginebra ang San Miguel, siyamnapu't walo laban sa siyamnapu't lima."},
        {"Ang temperatura sa Maynila bukas ay 33°C.",
         "Ang temperatura sa Maynila bukas ay tatlumpu't tatlong digri Celsius."},
        {"Noong ika-19 na siglo, may 2 milyong tao.", "Noong ikalabinsiyam na siglo, may dalawang milyong tao."},
        {"Harina 500 g, asukal 2 tasa, itlog 3 piraso.",
         "Harina limang daang gramo, asukal dalawang tasa, itlog tatlong piraso."},
        {"Nakuha niya ang ika-2 puwesto.", "Nakuha niya ang ikalawang puwesto."},
        {"Tumaas ang presyo ng 10-15%.", "Tumaas ang presyo ng sampu hanggang labinlimang porsiyento."},
        {"Alamat: Blk. 5 Lot 12, Brgy. San Isidro.", "Alamat: blok lima Lot labindalawa, Barangay San Isidro."},
        {"Ang pulong ay gaganapin sa Marso 15, 2024, alas-10 ng umaga.",
         "Ang pulong ay gaganapin sa labinlima ng Marso, dalawang libo dalawampu't apat, alas diyes ng umaga."},
        {"Tumaas ang implasyon ng 3.2% noong Marso.",
         "Tumaas ang implasyon ng tatlo punto dalawang porsiyento noong Marso."},
        {"Ang temperatura ay aabot sa 33°C.", "Ang temperatura ay aabot sa tatlumpu't tatlong digri Celsius."},
        {"Maglagay ng 2 tasang harina at 1 kutsarang asukal.",
         "Maglagay ng dalawang tasang harina at isang kutsarang asukal."},
        {"Noong ika-20 siglo, maraming nagbago.", "Noong ikadalawampung siglo, maraming nagbago."},
        {"Ang populasyon ay 110 milyon.", "Ang populasyon ay isang daan at sampung milyon."},
        {"Ang tiket ay ₱150 bawat isa.", "Ang tiket ay isang daan at limampung piso bawat isa."},
        {"Nakakuha siya ng ika-3 puwesto.", "Nakakuha siya ng ikatlong puwesto."},
        {"Ipinanganak si Rizal noong Hunyo 19, 1861.",
         "Ipinanganak si Rizal noong labinsiyam ng Hunyo, isang libo walong daan at animnapu't isa."},
        {"Ang bagyo ay may lakas na 150 km/h.",
         "Ang bagyo ay may lakas na isang daan at limampung kilometro kada oras."},
        {"Tinalo ng Ginebra ang San Miguel, 98-95.",
         "Tinalo ng Ginebra ang San Miguel, siyamnapu't walo laban sa siyamnapu't lima."},
        {"Aabot sa 34°C ang init bukas.", "Aabot sa tatlumpu't apat na digri Celsius ang init bukas."},
        {"Tumaas sa ₱65 kada kilo ang bigas.", "Tumaas sa animnapu't limang piso kada kilo ang bigas."},
        {"Ang pulong ay sa ika-15 ng Marso 2024.",
         "Ang pulong ay sa ikalabinlima ng Marso dalawang libo dalawampu't apat."},
        {"Ihalo ang 2 tasang harina at 3 itlog.", "Ihalo ang dalawang tasang harina at tatlong itlog."},
        {"Lindol na may magnitude 5.8 sa Batangas.", "Lindol na may magnitude lima punto walo sa Batangas."},
        {"Umakyat sa 3.7% ang inflation.", "Umakyat sa tatlo punto pitong porsiyento ang inflation."},
        // An offset in hours and minutes; a function of x, "f ng x" (a clause's "f(3)" stays).
        {"Oras: UTC+1, GMT−5, UTC−03:30.",
         "Oras: UTC plus isa, GMT minus lima, UTC minus tatlong oras at tatlumpung minuto."},
        {"Kung f(x) = 2x + 1, ang f(3) = 7.",
         "Kung f ng x ay katumbas ng dalawa x dagdag isa, ang f(3) ay katumbas ng pito."},
        // A book's number before its name is an ordinal.
        {"Ikalawang pagbasa: 1 Corinto 13:4-7 at 2 Pedro 1:3.",
         "Ikalawang pagbasa: Unang Corinto kabanata labintatlo, talata apat hanggang pito at Ikalawang Pedro kabanata "
         "isa, talata tatlo."},
        // A DOI is a code, its digits one by one.
        {"Journal ng Agham, Tomo 3, Blg. 2, p. 45-67, doi:10.1000/182.",
         "Journal ng Agham, Tomo tatlo, bilang dalawa, pahina apatnapu't lima hanggang animnapu't pito, doi: isa wala "
         "tuldok isa wala wala wala slash isa walo dalawa."},
        {"2 Timoteo 3:16 at 1 Samuel 17:45.",
         "Ikalawang Timoteo kabanata tatlo, talata labing-anim at Unang Samuel kabanata labimpito, talata apatnapu't "
         "lima."},
    };
    check(cases, "tl");
}

TEST(TlSentences, NewsParagraph) {
    EXPECT_EQ(normalize("Noong 12 Hunyo 2023, inanunsiyo ng kompanya ang ₱2.5 bilyon na puhunan. Tumaas ng 15% ang "
                        "benta, at 1,250 na manggagawa ang kinuha. Magsisimula ang pulong sa 3:30 PM sa gusaling "
                        "120 km mula sa Maynila. Bisitahin ang www.dti.gov.ph o sumulat sa info@dti.gov.ph.",
                        "tl"),
              "Noong labindalawa ng Hunyo dalawang libo dalawampu't tatlo, inanunsiyo ng kompanya ang dalawa punto "
              "limang bilyong piso na puhunan. Tumaas ng labinlimang porsiyento ang benta, at isang libo dalawang "
              "daan at limampu na manggagawa ang kinuha. Magsisimula ang pulong sa ika-tatlo at tatlumpung minuto ng "
              "hapon sa gusaling isang daan at dalawampung kilometro mula sa Maynila. Bisitahin ang w w w tuldok dti "
              "tuldok gov tuldok p h o sumulat sa info at dti tuldok gov tuldok p h.");
}

TEST(TlSentences, ALeafletAPriceListAndANewsReport) {
    // Sentences as a leaflet, a price list or a newspaper prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"Ang presyo ng bigas ay ₱45 bawat kilo.", "Ang presyo ng bigas ay apatnapu't limang piso bawat kilo."},
        {"Aabot sa 34°C ang temperatura sa Maynila.",
         "Aabot sa tatlumpu't apat na digri Celsius ang temperatura sa Maynila."},
        {"Tumaas ng 3.5% ang inflation noong Hunyo.",
         "Tumaas ng tatlo punto limang porsiyento ang inflation noong Hunyo."},
        {"Tumawag sa (02) 8123-4567.", "Tumawag sa wala dalawa walo isa dalawa tatlo apat lima anim pito."},
        {"Magdagdag ng 2 tasang tubig at 1 kutsarang asin.",
         "Magdagdag ng dalawang tasang tubig at isang kutsarang asin."},
        {"Nasa ika-2 puwesto siya.", "Nasa ikalawang puwesto siya."},
        {"Uminom ng 1 tableta 3 beses sa isang araw.", "Uminom ng isang tableta tatlong beses sa isang araw."},
        {"Ang layo ay 250 km mula sa Maynila.", "Ang layo ay dalawang daan at limampung kilometro mula sa Maynila."},
        {"Noong ika-16 na siglo dumating ang mga Espanyol.",
         "Noong ikalabing-anim na siglo dumating ang mga Espanyol."},
        {"Ang bayad ay ₱1,500.00 bawat buwan.", "Ang bayad ay isang libo limang daang piso bawat buwan."},
        {"Magbubukas ang tindahan sa ika-1 ng Disyembre.", "Magbubukas ang tindahan sa una ng Disyembre."},
        {"Inaasahang aabot sa 32°C ang init bukas.",
         "Inaasahang aabot sa tatlumpu't dalawang digri Celsius ang init bukas."},
        {"Mga sangkap: 1 kilong manok, 3 butil ng bawang, 2 kutsaritang asin.",
         "Mga sangkap: isang kilong manok, tatlong butil ng bawang, dalawang kutsaritang asin."},
        {"Uminom ng gamot tuwing 8 oras.", "Uminom ng gamot tuwing walong oras."},
        {"Nagkakahalaga ito ng ₱250 bawat isa.", "Nagkakahalaga ito ng dalawang daan at limampung piso bawat isa."},
        {"Mahigit 1,000 katao ang dumalo sa pulong.", "Mahigit isang libong katao ang dumalo sa pulong."},
        {"Siya ay ika-3 sa klase.", "Siya ay ikatlo sa klase."},
        // A count per span of time, a batch's code, a countdown, a thrust; a tank's name stays.
        {"Max. 8 tableta/24 oras, LOT A1234B.",
         "Max. walong tableta kada dalawampu't apat na oras, LOT A isa dalawa tatlo apat B."},
        {"T−10 segundo, thrust na 7,600 kN; tangke T-90.",
         "T minus sampung segundo, thrust na pitong libo anim na daang kilonewton; tangke T siyamnapu."},
        // A house's energy use per square metre and year.
        {"Konsumo ng 120 kWh/(m²·a) o 90 kWh/m²a.",
         "Konsumo ng isang daan at dalawampung kilowatt-oras kada parisukat na metro kada taon o siyamnapung "
         "kilowatt-oras kada parisukat na metro kada taon."},
        // A side set apart after the minutes reads as a glued one.
        {"Posisyon 45°30′ N 12°15′ E.",
         "Posisyon apatnapu't limang digri tatlumpung minuto hilaga labindalawang digri labinlimang minuto silangan."},
    };
    check(cases, "tl");
}

TEST(TlSentences, ASportsPageAndAFinanceReport) {
    // Sentences as a sports page or a finance report prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"Natapos siya na may agwat na +0:42, ang ikalawa ay +1:05.",
         "Natapos siya na may agwat na plus apatnapu't dalawang segundo, ang ikalawa ay plus isang minuto limang "
         "segundo."},
        {"Solar panel na 5.4 kWp.", "Solar panel na lima punto apat na kilowatt peak."},
        {"Aabot sa ₱1.5 milyon ang halaga ng proyekto.",
         "Aabot sa isa punto limang milyong piso ang halaga ng proyekto."},
        {"Bumaba sa 5.2% ang unemployment rate.", "Bumaba sa lima punto dalawang porsiyento ang unemployment rate."},
        {"Ang bagyo ay nasa 500 km silangan ng Catanduanes.",
         "Ang bagyo ay nasa limang daang kilometro silangan ng Catanduanes."},
        {"Ang kanyang iskor ay 95 sa 100.", "Ang kanyang iskor ay siyamnapu't lima sa isang daan."},
        {"Bawat pamilya ay tatanggap ng ₱5,000.", "Bawat pamilya ay tatanggap ng limang libong piso."},
        {"Ika-25 anibersaryo ng kompanya ngayong taon.", "Ikadalawampu't limang anibersaryo ng kompanya ngayong taon."},
        {"Mayroong 3 patay at 12 sugatan sa aksidente.",
         "Mayroong tatlong patay at labindalawang sugatan sa aksidente."},
        {"Ang tubig ay kumukulo sa 100°C.", "Ang tubig ay kumukulo sa isang daang digri Celsius."},
        {"Ang bahay ay may 3 kuwarto at 2 banyo.", "Ang bahay ay may tatlong kuwarto at dalawang banyo."},
        // A marathon's time taken, no clock time.
        {"Nanalo siya sa maraton 2:05:37.",
         "Nanalo siya sa maraton dalawang oras limang minuto tatlumpu't pitong segundo."},
        // Two tickets of a kind, no times; a product stays.
        {"Tiket 2 × VIP at 3×VIP, sukat 2 × 3 m.", "Tiket dalawang VIP at tatlong VIP, sukat dalawa by tatlong metro."},
        // A pair of currencies reads one against the other; another slash of capitals stays.
        {"Ang ETH/USD ay bumaba, EUR/USD 1.0850, USD/PHP 58.50, TCP/IP.",
         "Ang ETH kontra dolyar ay bumaba, euro kontra dolyar isa punto wala walo lima wala, dolyar kontra piso "
         "limampu't walo punto lima wala, TCP/IP."},
        // Billions written "bn" after an amount, glued or apart.
        {"Kita €1.2 bn, utang $2.5bn.",
         "Kita isa punto dalawang bilyong euro, utang dalawa punto limang bilyong dolyar."},
        // A price per bottle, piece or glass.
        {"Presyo ₱1,200/bote, $24/bote, ₱45/pc, ₱15/baso.",
         "Presyo isang libo dalawang daang piso bawat bote, dalawampu't apat na dolyar bawat bote, apatnapu't limang "
         "piso bawat piraso, labinlimang piso bawat baso."},
        // A rate of exchange per dollar.
        {"Palitan ₱58.50/USD.", "Palitan limampu't walong piso at limampung sentimo bawat dolyar."},
    };
    check(cases, "tl");
}

TEST(TlSentences, ANoticeAMenuABankLetterATimetableAndALabel) {
    // Sentences as a school notice, a menu, a bank letter, a train timetable or a product label prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"Ang card na nagtatapos sa 1234 ay na-debit ng ₱150.00.",
         "Ang card na nagtatapos sa isa dalawa tatlo apat ay na-debit ng isang daan at limampung piso."},
        {"Account number 1234-5678-9012 ang gamitin.",
         "Account number isa dalawa tatlo apat lima anim pito walo siyam wala isa dalawa ang gamitin."},
        {"Adobo ₱120, sinigang ₱150, kanin ₱20.",
         "Adobo isang daan at dalawampung piso, sinigang isang daan at limampung piso, kanin dalawampung piso."},
        {"Ang balanse ng inyong account noong 12/31/2024 ay ₱15,250.75.",
         "Ang balanse ng inyong account noong tatlumpu't isa ng Disyembre dalawang libo dalawampu't apat ay "
         "labinlimang libo dalawang daan at limampung piso at pitumpu't limang sentimo."},
        {"Nilalaman: asukal 10 g, taba 3.5 g bawat 100 ml.",
         "Nilalaman: asukal sampung gramo, taba tatlo punto limang gramo bawat isang daang mililitro."},
        {"Aabot sa 35°C ang temperatura sa Maynila bukas.",
         "Aabot sa tatlumpu't limang digri Celsius ang temperatura sa Maynila bukas."},
        {"Tumaas sa 6.5% ang interes simula Mayo 1.",
         "Tumaas sa anim punto limang porsiyento ang interes simula una ng Mayo."},
        {"Tumawag sa (02) 8123-4567 para sa detalye.",
         "Tumawag sa wala dalawa walo isa dalawa tatlo apat lima anim pito para sa detalye."},
        {"Nakatira siya sa 1234 Rizal St., Makati.",
         "Nakatira siya sa isang libo dalawang daan at tatlumpu't apat Rizal Street, Makati."},
        {"Tumagal nang 3 oras at 15 minuto ang biyahe.", "Tumagal nang tatlong oras at labinlimang minuto ang biyahe."},
        {"Noong ika-19 na siglo, sinakop ng Espanya ang Pilipinas.",
         "Noong ikalabinsiyam na siglo, sinakop ng Espanya ang Pilipinas."},
        {"Uminom ng 1 tableta 3 beses sa isang araw.", "Uminom ng isang tableta tatlong beses sa isang araw."},
        {"Umabot sa 1.5 milyon ang mga turista noong 2023.",
         "Umabot sa isa punto limang milyon ang mga turista noong dalawang libo dalawampu't tatlo."},
        {"Darating sa 12/1.", "Darating sa una ng Disyembre."},
        {"sa 12/ may 5 aso", "sa 12/ may limang aso"},
        {"Noong 3/4 dumating siya, at bumaba sa 1/2 ang presyo.",
         "Noong apat ng Marso dumating siya, at bumaba sa kalahati ang presyo."},
        {"Glucose: 5.6 mmol/L (3.9-6.1).",
         "Glucose: lima punto anim na milimole kada litro (tatlo punto siyam hanggang anim punto isa)."},
        {"Normal ay 3.9-6.1 mmol/L.", "Normal ay tatlo punto siyam hanggang anim punto isang milimole kada litro."},
        {"Tren sa Linya 2 tuwing 5 minuto.", "Tren sa Linya dalawa tuwing limang minuto."},
        {"Basahin ang pahina 12 mamaya.", "Basahin ang pahina labindalawa mamaya."},
        // An order's or a ticket's number digit by digit; a rank and a grouped count stay numbers.
        {"Naipadala na ang order #123456, at nasa #3 ito.",
         "Naipadala na ang order bilang isa dalawa tatlo apat lima anim, at nasa bilang tatlo ito."},
        {"Ang tiket bilang 45012 para sa 12,345 na manonood.",
         "Ang tiket bilang apat lima wala isa dalawa para sa labindalawang libo tatlong daan at apatnapu't lima na "
         "manonood."},
        {"Na-debit ang card ****1234 ng ₱1,500.",
         "Na-debit ang card isa dalawa tatlo apat ng isang libo limang daang piso."},
        // An amount with two decimals before its currency's word reads its pesos and centavos.
        {"Balanse: −45.00 piso, bayad 12.50 pesos.",
         "Balanse: minus apatnapu't limang piso, bayad labindalawang piso at limampung sentimo."},
        // The tilde of alternating current between blanks or glued to both; an account's number after a colon.
        {"230 V ~ 60 Hz ang adaptor, 230V~60Hz ang charger.",
         "dalawang daan at tatlumpung volt AC animnapung hertz ang adaptor, dalawang daan at tatlumpung volt AC "
         "animnapung hertz ang charger."},
        {"Account number: 1234567890 sa BDO.",
         "Account number: isa dalawa tatlo apat lima anim pito walo siyam wala sa BDO."},
        // A pace with a blank before its unit; a transfer's reference digit by digit.
        {"Pace na 5:32 /km, reference 8801234567.",
         "Pace na limang minuto at tatlumpu't dalawang segundo kada kilometro, reference walo walo wala isa dalawa "
         "tatlo apat lima anim pito."},
        // Opening hours after a range of weekdays, no score; a lone day's score stays.
        {"Bukas Lun–Biy 9–5, Linggo 3–1.",
         "Bukas Lunes hanggang Biyernes siyam hanggang lima, Linggo tatlo laban sa isa."},
        // A range of clock times with a part of the day's mark after each, glued or apart.
        {"Lunes–Biyernes, 8:00 n.u.–5:00 n.h.",
         "Lunes hanggang Biyernes, ika-walo ng umaga hanggang ika-lima ng hapon."},
        // A law's article, an address's floor and a count of bottles; a painting's Art. stays.
        {"Seksyon 24 (1), Art. 5 talata 2; Rm. 405, 4/F; serbesa 2× 0.33 l; Pop Art.",
         "Seksyon dalawampu't apat (isa), Artikulo lima talata dalawa; Rm. apat na daan at lima, ikaapat na palapag; "
         "serbesa dalawang beses wala punto tatlo tatlong litro; Pop Art."},
        // A lab report: a rate per a body's surface, a value's flag, a count per microlitre.
        {"eGFR > 90 mL/min/1.73 m²",
         "eGFR mas malaki sa siyamnapung mililitro kada minuto kada isa punto pito tatlong parisukat na metro"},
        {"FBS 126 mg/dL ↑ Hemoglobin 10.5 g/dL ↓",
         "FBS isang daan at dalawampu't anim na miligramo kada desilitro mataas Hemoglobin sampu punto limang gramo "
         "kada desilitro mababa"},
        {"WBC 7500 /µL", "WBC pitong libo limang daan kada microlitro"},
        // A booking's code and a ZIP code one by one; a climb's arrows after their words.
        {"Booking reference: X7K9PQ", "Booking reference: X pito K siyam P Q"},
        {"ZIP code 1100", "ZIP code isa isa wala wala"},
        {"Haba ng trail 12.5 km, akyat ↑ 850 m, baba ↓ 420 m",
         "Haba ng trail labindalawa punto limang kilometro, akyat walong daan at limampung metro, baba apat na daan at "
         "dalawampung metro"},
        // A parcel's tracking code one by one.
        {"Tracking no. LBC123456789PH bigat 2.5 kg",
         "Tracking bilang L B C isa dalawa tatlo apat lima anim pito walo siyam P H bigat dalawa punto limang kilo"},
        // A rent per month; a flight's number on a boarding pass digit by digit.
        {"Upa ₱25,000/month, deposit ₱50,000",
         "Upa dalawampu't limang libong piso bawat buwan, deposit limampung libong piso"},
        {"Boarding pass: PR 2811, seat 23A", "Boarding pass: PR dalawa walo isa isa, seat dalawampu't tatlo A"},
        // A flight's number digit by digit; a number plate, a batch and a booking code as codes.
        {"Flight PR 102 papuntang Los Angeles.", "Flight PR isa wala dalawa papuntang Los Angeles."},
        {"Plaka ABC 1234.", "Plaka A B C isa dalawa tatlo apat."},
        {"Lot No. 2405123, Exp. 05/2028.",
         "Lot bilang dalawa apat wala lima isa dalawa tatlo, Exp. Mayo dalawang libo dalawampu't walo."},
        {"Booking code: X7K9PQ.", "Booking code: X pito K siyam P Q."},
        // A dose for morning, noon and night; a time taken; a best-before month and year.
        {"Dosis 1–0–1 sa loob ng 7 araw.", "Dosis isa wala isa sa loob ng pitong araw."},
        {"Nagtapos siya sa 2:03:45.", "Nagtapos siya sa dalawang oras tatlong minuto apatnapu't limang segundo."},
        {"Best before 12.2027.", "Best before Disyembre dalawang libo dalawampu't pito."},
        // Ranges of dates with the month first; a storm signal and a wind's range.
        {"Ang pista ay sa Hulyo 3–5.", "Ang pista ay sa Hulyo tatlo hanggang lima."},
        {"Bukas mula Hul. 3 – Ago. 5, 2026.",
         "Bukas mula tatlo ng Hulyo hanggang lima ng Agosto, dalawang libo dalawampu't anim."},
        {"Mula Enero 10–15, 2026.", "Mula Enero sampu hanggang labinlima, dalawang libo dalawampu't anim."},
        {"Signal No. 3 sa Metro Manila, hangin 89–117 km/h.",
         "Signal bilang tatlo sa Metro Manila, hangin walumpu't siyam hanggang isang daan at labimpitong kilometro "
         "kada oras."},
        // A unit per mole; an enthalpy's delta.
        {"Bilang ni Avogadro 6.022 × 10²³ mol⁻¹.",
         "Bilang ni Avogadro anim punto wala dalawa dalawa beses sampu sa kapangyarihan ng dalawampu't tatlo kada "
         "mole."},
        {"Reaksiyon ΔH = −286 kJ/mol.",
         "Reaksiyon delta H ay katumbas ng minus dalawang daan at walumpu't anim na kilojoule kada mole."},
        // A lost set reads as a score, no range.
        {"Panalo 6-3, 4-6, 7-6.", "Panalo anim laban sa tatlo, apat laban sa anim, pito laban sa anim."},
        // A race's length after its word; a screen's inches glued by a hyphen; codes digit by digit.
        {"Natapos ang half marathon sa 1:45:30.",
         "Natapos ang half marathon sa isang oras apatnapu't limang minuto tatlumpung segundo."},
        {"Natapos sa 10:30 ng umaga.", "Natapos sa ika-sampu at tatlumpung minuto ng umaga."},
        {"Ang 6.7-inch na screen at 10-inch na tablet.",
         "Ang anim punto pitong inch na screen at sampung inch na tablet."},
        {"Booking code ABC12X, G.R. No. 123456.",
         "Booking code A B C isa dalawa X, G.R. bilang isa dalawa tatlo apat lima anim."},
        // Mains power's two measures; a version and an address.
        {"Wire na 2.0 mm², 220 V/60 Hz.",
         "Wire na dalawa punto walang parisukat na milimetro, dalawang daan at dalawampung volt, animnapung hertz."},
        {"I-update sa version 2.14.1, pumunta sa 192.168.1.1.",
         "I-update sa version dalawa tuldok labing-apat tuldok isa, pumunta sa isang daan at siyamnapu't dalawa tuldok "
         "isang daan at animnapu't walo tuldok isa tuldok isa."},
        // VO₂max names its letters; a size's and a screen's sign reads by, a product's beses.
        {"Ang VO₂max ko ay 52, screen na 1920 × 1080, layo ng tanim 30 × 40 cm, 3 × 4 = 12.",
         "Ang V O dalawa max ko ay limampu't dalawa, screen na isang libo siyam na daan at dalawampu by isang libo "
         "walumpu, layo ng tanim tatlumpu by apatnapung sentimetro, tatlong beses apat ay katumbas ng labindalawa."},
        // An IBAN, a dialled service code, a transponder's code and a plate after plakang as codes; a yield per hectare
        // and memory used of its size that already read right.
        {"Mag-transfer sa IBAN DE89 3704 0044 0532 0130 00, BIC COBADEFFXXX.",
         "Mag-transfer sa IBAN D E walumpu't siyam tatlo pito wala apat wala wala apat apat wala lima tatlo dalawa "
         "wala isa tatlo wala wala wala, BIC COBADEFFXXX."},
        {"I-dial ang *143# para sa promo, Squawk 7700 ang piloto.",
         "I-dial ang star isa apat tatlo hash para sa promo, Squawk pito pito wala wala ang piloto."},
        {"Sasakyang may plakang ABC 1234, tumatakbo sa 87 km/h.",
         "Sasakyang may plakang A B C isa dalawa tatlo apat, tumatakbo sa walumpu't pitong kilometro kada oras."},
        {"Ani ng palay 4.5 tonelada/ha, CPU 87%, RAM 7.8/16 GB.",
         "Ani ng palay apat punto limang tonelada kada ektarya, CPU walumpu't pitong porsiyento, RAM pito punto walo "
         "sa labing-anim na gigabyte."},
        // A game's points of their whole; a reference and a tax number digit by digit; a match that already reads
        // right.
        {"Level 42 na character, HP 1,250/2,000.",
         "Level apatnapu't dalawa na character, HP isang libo dalawang daan at limampu sa dalawang libo."},
        {"Simula 04/01/2027, Ref. No. 2026/0457.",
         "Simula una ng Abril dalawang libo dalawampu't pito, Ref. bilang dalawa wala dalawa anim slash wala apat lima "
         "pito."},
        {"TIN 123-456-789-000, taxable year 2026.",
         "TIN isa dalawa tatlo, apat lima anim, pito walo siyam, wala wala wala, taxable year dalawang libo "
         "dalawampu't anim."},
        {"Laban 5v5, Bo5, score 3:2.", "Laban lima laban sa lima, Bo lima, score tatlo laban sa dalawa."},
        // A proportion's colons; a count in thousands before what it counts.
        {"Kung a : b = 2 : 3, ano ang a?", "Kung a sa b ay katumbas ng dalawa sa tatlo, ano ang a?"},
        {"May 1.2K likes at 2.5K followers na siya.",
         "May isang libo dalawang daan likes at dalawang libo limang daan followers na siya."},
        // A garment's sizes and the pair in brackets, no fractions.
        {"Damit na size 36/38 (40/42) kulay itim.",
         "Damit na size tatlumpu't anim tatlumpu't walo (apatnapu apatnapu't dalawa) kulay itim."},
        // A dose per a counted body weight.
        {"Dosis 1 ml/10 kg, NO3 < 25 mg/l.",
         "Dosis isang mililitro kada sampung kilo, NO tatlo mas maliit sa dalawampu't limang miligramo kada litro."},
        // A part of the parts, no fraction.
        {"Season 2, episode 5/10, Bahagi 2/3.", "Season dalawa, episode lima sa sampu, Bahagi dalawa sa tatlo."},
        // A cosmetic's months of use once opened.
        {"Sunscreen SPF 50+ PA++++ 50 ml, PAO 12M.",
         "Sunscreen SPF limampu plus PA++++ limampung mililitro, PAO labindalawang buwan."},
        // A speaker's impedance and range that already read right.
        {"Speaker na 8 Ω, frequency response 20 Hz – 20 kHz.",
         "Speaker na walong ohm, frequency response dalawampung hertz hanggang dalawampung kilohertz."},
        // Two depths of snow, no fraction.
        {"Kapal ng niyebe lambak/tuktok: 45/180 cm.",
         "Kapal ng niyebe lambak/tuktok: apatnapu't lima at isang daan at walumpung sentimetro."},
        // A paper's grams per square metre.
        {"Papel na A4 70 gsm, 500 pahina.",
         "Papel na A apat pitumpung gramo kada parisukat na metro, limang daang pahina."},
        // The lifts open of all, no fraction.
        {"Piste blg. 12, 38/42 lift ang bukas.",
         "Piste bilang labindalawa, tatlumpu't walo sa apatnapu't dalawang lift ang bukas."},
        // Appliances, jewellery, bicycles, statistics, wiring, diving, hunting and air quality: a printer's ppm
        // is pages per minute, a gas's stays parts per million.
        {"Laser printer na 25 ppm, may awtomatikong duplex.",
         "Laser printer na dalawampu't limang pahina kada minuto, may awtomatikong duplex."},
        {"Ang CO₂ sa kuwarto ay 420 ppm.",
         "Ang C O dalawa sa kuwarto ay apat na daan at dalawampung parts per million."},
        {"Ang katigasan ng tubig ay 8 °dH.", "Ang katigasan ng tubig ay walong digri Aleman."},
        {"Kapasidad na 8 kg, energy class A+++.", "Kapasidad na walong kilo, energy class A plus plus plus."},
        {"Ingay na 47 dB(A).", "Ingay na apatnapu't pitong decibel A."},
        {"Natitirang oras 1:25 h.", "Natitirang oras isang oras at dalawampu't limang minuto."},
        // Whole hours end with their word; minutes alone need no hours.
        {"Natitirang oras 2:00 h, tapos 0:45 h.", "Natitirang oras dalawang oras, tapos apatnapu't limang minuto."},

        {"Singsing na 18K gold, 0.25 ct na diyamante.",
         "Singsing na labingwalong karat gold, wala punto dalawa limang karat na diyamante."},
        {"Water resistant hanggang 10 ATM.", "Water resistant hanggang sampung atmospera."},
        {"Gulong 700×25C, sukat 37-622.",
         "Gulong pitong daan beses dalawampu't lima C, sukat tatlumpu't pito anim na daan at dalawampu't dalawa."},
        {"t(58) = 2.1, p = 0.04.",
         "t limampu't walo ay katumbas ng dalawa punto isa, p ay katumbas ng wala punto wala apat."},
        {"May makabuluhang pagkakaiba (p < 0.05).",
         "May makabuluhang pagkakaiba (p mas maliit sa wala punto wala lima)."},
        {"Safety stop 5 m/3 minuto.", "Safety stop limang metro sa loob ng tatlong minuto."},
        {"Riple na kalibre .308 Win.", "Riple na kalibre tatlong daan at walo Winchester."},
        {"Ang PM2.5 ay 35 µg/m³.", "Ang PM dalawa punto lima ay tatlumpu't limang mikrogramo kada kubikong metro."},
        // Makers, formulas, coffee, scores and freight: a ratio after its word and a picture's format are no
        // clock time, Greek letters and chords read by name, a dangerous good's number digit by digit.
        {"Ang χ²(2) = 8.34 ay makabuluhan.",
         "Ang kay skwer dalawa ay katumbas ng walo punto tatlo apat ay makabuluhan."},
        {"Ang ratio ng kape sa tubig ay 1:16.", "Ang ratio ng kape sa tubig ay isa sa labing-anim."},
        {"Ang SWR 1:1.5 sa 5 W.", "Ang SWR isa sa isa punto lima sa limang watt."},
        {"Ang pelikula ay nasa 2.39:1 sa 24 fps.",
         "Ang pelikula ay nasa dalawa punto tatlo siyam sa isa sa dalawampu't apat na fps."},
        {"Ang berdeng laser ay may λ = 532 nm.",
         "Ang berdeng laser ay may lambda ay katumbas ng limang daan at tatlumpu't dalawang nanometro."},
        {"Ang ΔT = 15 K at η = 0.85.",
         "Ang delta T ay katumbas ng labinlimang kelvin at eta ay katumbas ng wala punto walo lima."},
        {"Ang numero ni Avogadro ay 6.022 · 10²³ mol⁻¹.",
         "Ang numero ni Avogadro ay anim punto wala dalawa dalawa beses sampu sa kapangyarihan ng dalawampu't tatlo "
         "kada mole."},
        {"Nagsisimula ang kanta sa Cmaj7 at Am/G.", "Nagsisimula ang kanta sa C major seven at A minor over G."},
        {"Pagkatapos ay F♯m, D♭ at Dm7♭5.", "Pagkatapos ay F sharp minor, D flat at D minor seven flat five."},
        {"Gsus4 at Cadd9 sa capo 2.", "G sus four at C add nine sa capo dalawa."},
        {"Mapanganib na kargamento UN 1203 klase 3.", "Mapanganib na kargamento UN isa dalawa wala tatlo klase tatlo."},
        {"Ikabit ang 10 kΩ na resistor sa GPIO 17.", "Ikabit ang sampung kiloohm na resistor sa GPIO labimpito."},
        // A coma scale's parts with their scores; vital signs.
        {"GCS 15 (E4V5M6), T 37.8 °C.",
         "GCS labinlima (E apat V lima M anim), T tatlumpu't pito punto walong digri Celsius."},
        // A time signature in a tune is no date nor fraction; a date after a sentence's end stays one;
        // HDR10+ with its number.
        {"Tempo ♩ = 120 sa 4/4.", "Tempo ♩ ay katumbas ng isang daan at dalawampu sa apat sa apat."},
        {"Ang waltz ay nasa 3/4.", "Ang waltz ay nasa tatlo sa apat."},
        {"Tempo lang. Darating sa 4/4.", "Tempo lang. Darating sa apat ng Abril."},
        {"TV na 4K HDR10+ at Dolby Atmos 7.1.4.",
         "TV na apat na K HDR ten plus at Dolby Atmos pito tuldok isa tuldok apat."},
        // A clock time after its word stays one though a ratio's word stands before it.
        {"Ang ratio ay pinag-usapan, alas 10:30 ang pulong, ratio 1:16.",
         "Ang ratio ay pinag-usapan, alas diyes y medya ang pulong, ratio isa sa labing-anim."},
    };
    check(cases, "tl");
}

TEST(TlSentences, SkyLabChessAndTrainingTexts) {
    const std::pair<const char *, const char *> cases[] = {
        // A star's right ascension in hours, its declination with its sign; a mission's time after launch.
        {"Ang Orion Nebula ay nasa RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "Ang Orion Nebula ay nasa RA limang oras tatlumpu't limang minuto labimpitong segundo, Dec minus limang "
         "digri dalawampu't tatlong minuto dalawampu't walong segundo."},
        {"Countdown: T−10 s, at sa T+00:02:30 humiwalay ang unang stage.",
         "Countdown: T minus sampung segundo, at sa T plus dalawang minuto tatlumpung segundo humiwalay ang unang "
         "stage."},
        {"T+2:41", "T plus dalawang minuto apatnapu't isang segundo"},
        // A drawn game; a molar concentration, no million.
        {"Tabla ang resulta, ½–½, pagkatapos ng 41 tira.",
         "Tabla ang resulta, kalahati laban sa kalahati, pagkatapos ng apatnapu't isang tira."},
        {"Tunawin ang sample sa 0.1 M NaCl, pH 7.4.",
         "Tunawin ang sample sa wala punto isang molar NaCl, pH pito punto apat."},
        // An interval's pace after its at sign; hours with seconds are a time taken.
        {"Interval 5×1000 m @ 3:45, pahinga 2 minuto.",
         "Interval lima by isang libong metro sa tatlong minuto apatnapu't limang segundo, pahinga dalawang minuto."},
        {"Ang half marathon ko ay 1:35:20.",
         "Ang half marathon ko ay isang oras tatlumpu't limang minuto dalawampung segundo."},
        {"Ang rekord niya ay 2:10:05.", "Ang rekord niya ay dalawang oras sampung minuto limang segundo."},
        // A time beside a foreign clock word is a clock time too.
        {"Um 2:10:05 Uhr kam er an.", "Um ika-dalawa at sampung minuto at limang segundo Uhr kam er an."},
        {"He said \"at 2:10:05 o'clock\".", "He said \"at ika-dalawa at sampung minuto at limang segundo o'clock\"."},
        // A climbing grade after UIAA with its sign; a rate's bounds with their signs; either mains frequency.
        {"Rutang UIAA VI+ at UIAA V−.", "Rutang UIAA anim plus at UIAA lima minus."},
        {"Pamantayan −4/+6 segundo bawat araw.", "Pamantayan minus apat hanggang plus anim na segundo bawat araw."},
        {"Dalas 50/60 Hz.", "Dalas limampu o animnapung hertz."},
        // No linker before a word that is no noun: "tren 7 papuntang Legazpi".
        {"Ang tren 7 papuntang Legazpi.", "Ang tren pito papuntang Legazpi."},
    };
    check(cases, "tl");
}

}  // namespace
