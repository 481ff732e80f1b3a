// Malay texts through the C interface: the worked examples of each reading class, texts
// that keep their written form, and a news paragraph.

#include "normalize.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using textnorm_test::check;

TEST(MsSentences, NumbersOrdinalsAndFractions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Saya ada 5 buah epal.", "Saya ada lima buah epal."},
        {"Suhu -5 darjah.", "Suhu negatif lima darjah."},
        {"Kira ~5 orang.", "Kira sekitar lima orang."},
        {"Kod 007 sahaja.", "Kod kosong kosong tujuh sahaja."},
        {"Seramai 1,250 orang.", "Seramai seribu dua ratus lima puluh orang."},
        {"Seramai 1.250 orang.", "Seramai seribu dua ratus lima puluh orang."},
        {"Seramai 12 500 orang.", "Seramai dua belas ribu lima ratus orang."},
        {"Nilai 1.5 dan 1,5.", "Nilai satu perpuluhan lima dan satu perpuluhan lima."},
        {"Seramai 2 juta orang.", "Seramai dua juta orang."},
        {"Seramai 2.5jt orang.", "Seramai dua perpuluhan lima juta orang."},
        {"Ia ke-5 dan ke1.", "Ia kelima dan pertama."},
        {"Umur 5-10 tahun.", "Umur lima sampai sepuluh tahun."},
        // So does a dash between blanks.
        {"Kira-kira 10 - 20 orang, pada 1990 - 2000.",
         "Kira-kira sepuluh sampai dua puluh orang, pada seribu sembilan ratus sembilan puluh sampai dua ribu."},
        {"Nisbah 3:4 sahaja, cairkan 1:10.", "Nisbah tiga banding empat sahaja, cairkan satu nisbah sepuluh."},
        {"Pencairan 1:10, campuran 1:5.", "Pencairan satu nisbah sepuluh, campuran satu nisbah lima."},
        // m and bn after a currency are millions and billions; m after a plain number is metres.
        {"Harga €80m, nilai $1.5bn, jarak 80m.",
         "Harga lapan puluh juta euro, nilai satu perpuluhan lima bilion dolar, jarak lapan puluh meter."},
        // The M of an earthquake's magnitude; elsewhere it stays.
        {"Gempa M6.8 melanda, gegaran susulan M 4.5 di Jalan M 5.",
         "Gempa magnitud enam perpuluhan lapan melanda, gegaran susulan magnitud empat perpuluhan lima di Jalan M "
         "lima."},
        // A hex literal digit by digit.
        {"Kod 0x1F, ralat 0x80070005.",
         "Kod kosong x satu F, ralat kosong x lapan kosong kosong tujuh kosong kosong kosong lima."},
        {"Jil. 3, Bil. 2", "jilid tiga, bilangan dua"},
        // A square or cubic metre after per, without its number.
        {"Harga RM500 per m², air per m³.", "Harga lima ratus ringgit per meter persegi, air per meter padu."},
        // A dash between two months reads hingga.
        {"Tanam pada bulan Mac–April, tuai Jun-Ogos.", "Tanam pada bulan Mac hingga April, tuai Jun hingga Ogos."},
        // A tie-break's points glued to a set's score.
        {"Dia menang 6-4, 7-6(5), 6-3.", "Dia menang enam empat, tujuh enam(lima), enam tiga."},
        // A falling or level pair over a dash is a score; a rating with a decimal a fraction.
        {"Menang 21-19, keputusan 2-0, seri 1-1.",
         "Menang dua puluh satu sembilan belas, keputusan dua kosong, seri satu satu."},
        // A rising pair after a verb of the result is a score too; before a noun a range.
        {"Skuad negara tewas 0-3 kepada Jepun.", "Skuad negara tewas kosong tiga kepada Jepun."},
        {"Kedah kalah 2-3 kepada Johor, kanak-kanak 0-3 tahun menang hadiah.",
         "Kedah kalah dua tiga kepada Johor, kanak-kanak kosong sampai tiga tahun menang hadiah."},
        {"Penilaian 4.5/5 dan 8/10.", "Penilaian empat perpuluhan lima per lima dan lapan per sepuluh."},
        {"PNGK 3.75/4.00, atau 3.5/4.",
         "PNGK tiga perpuluhan tujuh lima per empat perpuluhan kosong kosong, atau tiga perpuluhan lima per empat."},
        {"Ulasan ★★★★☆ dan ★★★★★.", "Ulasan empat daripada lima bintang dan lima bintang."},
        // An age and over.
        {"Kandungan 18+ sahaja.", "Kandungan lapan belas plus sahaja."},
        {"Penonton 10,000+ dan 2 500+ orang.", "Penonton sepuluh ribu plus dan dua ribu lima ratus plus orang."},
        // A match-up of two sides.
        {"Main 1v1 dan 5v5.", "Main satu lawan satu dan lima lawan lima."},
        // A season and an episode written short; a longer code stays.
        {"Tonton S02E05 dan S1E10, kod S02E05X.",
         "Tonton musim dua episod lima dan musim satu episod sepuluh, kod S02E05X."},
        // An aircraft's type digit by digit.
        {"Pesawat Boeing 737 mendarat.", "Pesawat Boeing tujuh tiga tujuh mendarat."},
        {"Penerbangan MH370 berlepas dari Pintu 5.", "Penerbangan MH tiga tujuh kosong berlepas dari Pintu lima."},
        {"No. Akaun: 1234-5678-9012",
         "nombor Akaun: satu dua tiga empat lima enam tujuh lapan sembilan kosong satu dua"},
        {"No. KP 900101-14-5678, akaun 5 tahun.",
         "nombor KP sembilan kosong kosong satu kosong satu satu empat lima enam tujuh lapan, akaun lima tahun."},
        {"Rumah 3 bilik tidur, 1,500 kps.", "Rumah tiga bilik tidur, seribu lima ratus kaki persegi."},
        {"Dewasa: 2 biji x 3 kali sehari.", "Dewasa: dua biji tiga kali sehari."},
        {"Buat 4 set x 10 ulangan, 3 x 12 minit.", "Buat empat set kali sepuluh ulangan, tiga kali dua belas minit."},
        {"Suhu 24°C–33°C, jarak 5 km - 10 km, hujan 50-70mm.",
         "Suhu dua puluh empat darjah Celsius sampai tiga puluh tiga darjah Celsius, jarak lima kilometer sampai "
         "sepuluh kilometer, hujan lima puluh sampai tujuh puluh milimeter."},
        {"Kanak-kanak: ½-1 biji, dewasa 1½-2 biji.",
         "Kanak-kanak: setengah sampai satu biji, dewasa satu setengah sampai dua biji."},
        {"Kerja 8 jam/hari, tunggu 2 jam.", "Kerja lapan jam per hari, tunggu dua jam."},
        {"Penerbangan AK 6123 ditangguhkan, ada 3 penerbangan MH sehari.",
         "Penerbangan AK enam satu dua tiga ditangguhkan, ada tiga penerbangan MH sehari."},
        {"Kira 2 + 3 sahaja.", "Kira dua tambah tiga sahaja."},
        {"Ambil ½ dan 3/4.", "Ambil setengah dan tiga perempat."},
        {"Ambil 2 ¾ cawan.", "Ambil dua tiga perempat cawan."},
        {"Ambil 1 1/2 cawan.", "Ambil satu setengah cawan."},
        {"Model A4 dan x².", "Model A empat dan x kuasa dua."},
        {"Rumus E=mc² atau E = mc², bukan a=b.",
         "Rumus E sama dengan mc kuasa dua atau E sama dengan mc kuasa dua, bukan a=b."},
    };
    check(cases, "ms");
}

TEST(MsSentences, DatesAndTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Pada 12/05/2020 dia tiba.", "Pada dua belas Mei dua ribu dua puluh dia tiba."},
        {"Pada 2020-05-12 dia tiba.", "Pada dua belas Mei dua ribu dua puluh dia tiba."},
        {"Pada 12 Mei 2020 dia tiba.", "Pada dua belas Mei dua ribu dua puluh dia tiba."},
        {"Pameran 5 Mac–7 April dan 30 Jun - 2 Julai.",
         "Pameran lima Mac hingga tujuh April dan tiga puluh Jun hingga dua Julai."},
        {"Pada 12 Sept. 2020 dia tiba.", "Pada dua belas September dua ribu dua puluh dia tiba."},
        // A day with hb, haribulan.
        {"Pada 15hb Ogos 1957, 1hb Januari.",
         "Pada lima belas haribulan Ogos seribu sembilan ratus lima puluh tujuh, satu haribulan Januari."},
        {"Sejak Mei 2020 lagi.", "Sejak Mei dua ribu dua puluh lagi."},
        {"Era 1990-an hebat.", "Era seribu sembilan ratus sembilan puluhan hebat."},
        {"Zaman tahun 90an hebat.", "Zaman tahun sembilan puluhan hebat."},
        {"Tahun 500 SM lama.", "Tahun lima ratus sebelum Masehi lama."},
        {"Mesyuarat pukul 10:30 pagi.", "Mesyuarat pukul sepuluh tiga puluh minit pagi."},
        {"Tiba 10:30 WIB tadi.", "Tiba pukul sepuluh tiga puluh minit W I B tadi."},
        // Four digits before a zone or after pukul are a time, no code.
        {"Amaran pada 0600 UTC, mesyuarat pukul 1830.",
         "Amaran pada pukul enam U T C, mesyuarat pukul lapan belas tiga puluh minit."},
        {"Tiba jam 7 tadi.", "Tiba jam tujuh tadi."},
        {"Pukul 8 malam. Pukul 11.59 malam.", "Pukul lapan malam. Pukul sebelas lima puluh sembilan minit malam."},
        {"Tepat 10:30:15 tadi.", "Tepat pukul sepuluh tiga puluh minit lima belas saat tadi."},
        {"Kipchoge mencatat 2:01:09, keluar sebelum 12:00 tgh.",
         "Kipchoge mencatat dua jam satu minit sembilan saat, keluar sebelum pukul dua belas tengah hari."},
        {"Nombor tempahan 7839201456 untuk 12 bilik.",
         "Nombor tempahan tujuh lapan tiga sembilan dua kosong satu empat lima enam untuk dua belas bilik."},
        {"Dia tamat dalam 2:08:35, rekod 1:02:03.45.",
         "Dia tamat dalam dua jam lapan minit tiga puluh lima saat, rekod satu jam dua minit tiga perpuluhan empat "
         "lima "
         "saat."},
        {"Tepat 10:30:00 tadi.", "Tepat pukul sepuluh tiga puluh minit tadi."},
        {"Buka 8.00-10.00 pagi.", "Buka pukul lapan hingga pukul sepuluh pagi."},
        {"Dibuka 9.00 pagi-5.00 petang.", "Dibuka pukul sembilan pagi hingga pukul lima petang."},
        {"Kedai buka 9 pagi-6 petang.", "Kedai buka pukul sembilan pagi hingga pukul enam petang."},
        // Days of the week joined by a dash, whole or short.
        {"Dibuka Isn-Jum, tutup Sabtu–Ahad.", "Dibuka Isnin hingga Jumaat, tutup Sabtu hingga Ahad."},
        // Hours and minutes, a time ago, round the clock.
        {"Tempoh 2j 15m, 2h15m.", "Tempoh dua jam lima belas minit, dua jam lima belas minit."},
        {"Disiar 2j lalu, buka 24/7.", "Disiar dua jam lalu, buka dua puluh empat tujuh."},
        // Chapter and verse after a book of the Bible are no clock time.
        {"Baca Yohanes 3:16 dan Mazmur 23:1.",
         "Baca Yohanes pasal tiga ayat enam belas dan Mazmur pasal dua puluh tiga ayat satu."},
        {"Matius 5:3-12 hari ini.", "Matius pasal lima ayat tiga hingga dua belas hari ini."},
        // A day period makes a full stop the clock's; without one the number is a decimal.
        {"Mesyuarat pada 10.30 pagi esok.", "Mesyuarat pada pukul sepuluh tiga puluh minit pagi esok."},
        {"Tiba 7.45 malam tadi.", "Tiba pukul tujuh empat puluh lima minit malam tadi."},
        {"Nilai 10.30 sahaja.", "Nilai sepuluh perpuluhan tiga kosong sahaja."},
        {"Nilai 25.30 pagi.", "Nilai dua puluh lima perpuluhan tiga kosong pagi."},
        // A day and a month closed by points after a date word; a decimal stays.
        {"Pendaftaran mulai 01.02. jam 10.00 pagi, diskaun sehingga 31.12.",
         "Pendaftaran mulai satu Februari jam sepuluh pagi, diskaun sehingga tiga puluh satu Disember."},
        {"Harga naik hingga 1.5. Esok cuti.", "Harga naik hingga satu perpuluhan lima. Esok cuti."},
    };
    check(cases, "ms");
}

TEST(MsSentences, DayAndMonthOverASlash) {
    const std::pair<const char *, const char *> cases[] = {
        {"Isn, 29/12", "Isn, dua puluh sembilan Disember"},
        {"Sah hingga 31/12.", "Sah hingga tiga puluh satu Disember."},
        {"pada 15/08", "pada lima belas Ogos"},
        // A day of 12 or less may be a fraction, and a denominator past 12 is no month.
        {"Sebanyak 3/4 penduduk.", "Sebanyak tiga perempat penduduk."},
        {"12/12", "dua belas per dua belas"},
        {"29/13", "dua puluh sembilan per tiga belas"},
        // A month and a year, as on a label: no fraction.
        {"Terbaik sebelum 12/2027, kad sah hingga 03/2030.",
         "Terbaik sebelum Disember dua ribu dua puluh tujuh, kad sah hingga Mac dua ribu tiga puluh."},
        {"13/2027 dan 3/1000", "tiga belas per dua ribu dua puluh tujuh dan tiga per seribu"},
        // After a day of the week any day and month is a date, as news writes it.
        {"Rabu (12/6) lalu, (Jumaat, 7/6) dan Isnin, 3/6.",
         "Rabu (dua belas Jun) lalu, (Jumaat, tujuh Jun) dan Isnin, tiga Jun."},
        // So is one after "pada", but a half, a third or a quarter.
        {"Pada 12/3 mesyuarat diadakan.", "Pada dua belas Mac mesyuarat diadakan."},
        {"Dijual pada 1/2 harga, cuti pada 1/5.", "Dijual pada setengah harga, cuti pada satu Mei."},
    };
    check(cases, "ms");
}

TEST(MsSentences, MoneyAndMeasures) {
    const std::pair<const char *, const char *> cases[] = {
        {"Harga RM5 sahaja.", "Harga lima ringgit sahaja."},
        // A tyre's load index and speed letter hold no volt or watt; a battery's volts stay.
        {"Tayar 205/55 R16 91V, 225/45ZR17 94W, bateri 12V.",
         "Tayar dua ratus lima lima puluh lima R enam belas sembilan puluh satu V, dua ratus dua puluh lima "
         "empat puluh lima ZR tujuh belas sembilan puluh empat W, bateri dua belas volt."},
        {"VIN: 1HGCM82633A004352.", "VIN: satu H G C M lapan dua enam tiga tiga A kosong kosong empat tiga lima dua."},
        // A part's number one character by one, no litres or thousands; a short one stays a number.
        {"No. part 06L 115 562, nombor part 12.",
         "nombor part kosong enam L, satu satu lima, lima enam dua, nombor part dua belas."},
        // A fertilizer's N, P and K apart, no date.
        {"Baja NPK 15-15-15.", "Baja NPK lima belas, lima belas, lima belas."},
        // A star after a rating's number names it; a row of stars reads its count.
        {"Rating 4.7★, hotel 5 ★, ★★★★☆.",
         "Rating empat perpuluhan tujuh bintang, hotel lima bintang, empat daripada lima bintang."},
        // The ~ after a volt is alternating current.
        {"Cerek 1800 W, 230 V~ 50 Hz.",
         "Cerek seribu lapan ratus watt, dua ratus tiga puluh volt AC lima puluh hertz."},
        {"Harga RM 5.50 sahaja.", "Harga lima ringgit lima puluh sen sahaja."},
        {"Harga RM0.50 sahaja.", "Harga lima puluh sen sahaja."},
        // Two decimals after a comma before ringgit are its sen; three are a thousands group.
        {"Harga 12,50 ringgit dan 3,5 kg.",
         "Harga dua belas ringgit lima puluh sen dan tiga perpuluhan lima kilogram."},
        {"Harga 1,500 ringgit, A1,50 ringgit.", "Harga seribu lima ratus ringgit, A1,50 ringgit."},
        {"Harga 5 MYR sahaja.", "Harga lima ringgit sahaja."},
        {"Harga US$ 5 sahaja.", "Harga lima dolar Amerika sahaja."},
        {"Bajet RM1.5 juta.", "Bajet satu perpuluhan lima juta ringgit."},
        {"Bajet RM5k.", "Bajet lima ribu ringgit."},
        {"Yuran RM50/sesi, buffet RM45/pax.",
         "Yuran lima puluh ringgit per sesi, buffet empat puluh lima ringgit per pax."},
        {"Penggunaan 320 kWj, kadar RM0.50/kWj atau 21.80 sen/kWj, beras 50 ringgit/kg.",
         "Penggunaan tiga ratus dua puluh kilowatt-jam, kadar lima puluh sen per kilowatt-jam atau dua puluh satu "
         "perpuluhan lapan kosong sen per kilowatt-jam, beras lima puluh ringgit per kilogram."},
        {"Upah RM5/jam.", "Upah lima ringgit per jam."},
        {"Premium RM1,200/tahun, lebihan RM500/tuntutan.",
         "Premium seribu dua ratus ringgit per tahun, lebihan lima ratus ringgit per tuntutan."},
        // Fuel by the litre and the barrel, gold by the gram.
        {"Petrol RM2.05/liter, minyak USD80/barel, emas RM350/gram.",
         "Petrol dua ringgit lima sen per liter, minyak lapan puluh dolar Amerika per tong, emas tiga ratus lima "
         "puluh ringgit per gram."},
        {"Baju RM15/pcs, kain RM3.50/helai.",
         "Baju lima belas ringgit per pcs, kain tiga ringgit lima puluh sen per helai."},
        {"Harga RM5-RM10 seorang.", "Harga lima ringgit hingga sepuluh ringgit seorang."},
        {"Bajet RM5-7 juta.", "Bajet lima hingga tujuh juta ringgit."},
        {"Jarak 5 km lagi.", "Jarak lima kilometer lagi."},
        {"Jarak 5 km. lalu kami pulang.", "Jarak lima kilometer lalu kami pulang."},
        {"Gol: Safawi 23', Faisal 67'", "Gol: Safawi minit dua puluh tiga, Faisal minit enam puluh tujuh"},
        {"Safawi (67') menjaringkan gol.", "Safawi (minit enam puluh tujuh) menjaringkan gol."},
        {"Temujanji tarikh 12/1 di klinik.", "Temujanji tarikh dua belas Januari di klinik."},
        {"Tunggu 5 min. lagi.", "Tunggu lima minit lagi."},
        {"Jika x ≠ 0 maka a ≠ b.", "Jika x tidak sama dengan kosong maka a tidak sama dengan b."},
        // A spaced en dash of an equation is its minus; between years a range.
        {"Kira 10 – 3 = 7 dan 2,5 – 1,5 = 1 pada 1990 – 2000.",
         "Kira sepuluh tolak tiga sama dengan tujuh dan dua perpuluhan lima tolak satu perpuluhan lima sama dengan "
         "satu pada "
         "seribu sembilan ratus sembilan puluh sampai dua ribu."},
        {"Jarak 12 Km lagi, di Km 57.", "Jarak dua belas kilometer lagi, di kilometer lima puluh tujuh."},
        {"Berat 1.5kg sahaja.", "Berat satu perpuluhan lima kilogram sahaja."},
        {"Kamera 50 MP dan 12MP, fail MP3.", "Kamera lima puluh megapiksel dan dua belas megapiksel, fail MP tiga."},
        {"Video 4K@60 fps, 1920 × 1080 @ 144 Hz",
         "Video empat K pada enam puluh fps, seribu sembilan ratus dua puluh kali seribu lapan puluh pada seratus "
         "empat puluh empat hertz"},
        {"Laju 80km/jam tadi.", "Laju lapan puluh kilometer per jam tadi."},
        {"Panel solar 5 kWp tadi.", "Panel solar lima kilowatt puncak tadi."},
        {"Internet 100 Mbit/s tadi.", "Internet seratus megabit sesaat tadi."},
        // The inch mark after a number, before a blank or a mark; the seconds of a coordinate stay.
        {"Skrin 27″ dan TV (55″), paip 1.5″.",
         "Skrin dua puluh tujuh inci dan TV (lima puluh lima inci), paip satu perpuluhan lima inci."},
        {"Paip 1/2\" dan 3/4\", katanya \"1/2\" sahaja.",
         "Paip setengah inci dan tiga perempat inci, katanya \"setengah\" sahaja."},
        {"Kayu 2\" x 4\", papan 2″ × 6″.", "Kayu dua inci kali empat inci, papan dua inci kali enam inci."},
        {"Paip 1½\" sahaja.", "Paip satu setengah inci sahaja."},
        // So is a double quote after a number that closes no quotation.
        {"Skrin 14\" dan TV 55\", katanya \"ada 2\" sahaja.",
         "Skrin empat belas inci dan TV lima puluh lima inci, katanya \"ada dua\" sahaja."},
        {"Koordinat 3°8′27″U.", "Koordinat tiga darjah lapan minit dua puluh tujuh saat utara."},
        // The per mille sign before a mark or a bracket; one after no number stays.
        {"Naik 3‰, lalu (2.5‰) dan 3‰.", "Naik tiga permil, lalu (dua perpuluhan lima permil) dan tiga permil."},
        {"Tanda ‰.", "Tanda ‰."},
        // Minutes and seconds with their marks; below twelve seconds the shape may be feet and inches.
        {"Lari 3'45\", lalu 1′05″ dan (12'00\").",
         "Lari tiga minit empat puluh lima saat, lalu satu minit lima saat dan (dua belas minit)."},
        // A race time with its hundredths.
        {"Dia menamatkan larian dalam 1:23.45, pesaingnya 0:58.05.",
         "Dia menamatkan larian dalam satu minit dua puluh tiga perpuluhan empat lima saat, pesaingnya lima puluh "
         "lapan perpuluhan kosong lima saat."},
        // A lap time with its thousandths; a map's scale stays a ratio.
        {"Pusingan 1:32.456 dan 0:59.872, skala 1:25,000.",
         "Pusingan satu minit tiga puluh dua perpuluhan empat lima enam saat dan lima puluh sembilan perpuluhan "
         "lapan tujuh dua saat, skala satu nisbah dua puluh lima ribu."},
        {"Tinggi 5'11\", 3'10\", 3'60\", 6°10'25\" dan x3'45\".",
         "Tinggi lima kaki sebelas inci, tiga kaki sepuluh inci, 3'60\", 6°10'25\" dan x3'45\"."},
        {"Suhu 30°C tadi.", "Suhu tiga puluh darjah Celsius tadi."},
        {"Naik 15% tahun ini.", "Naik lima belas peratus tahun ini."},
        {"Guna ½ kg gula.", "Guna setengah kilogram gula."},
        // Counts per minute and a day after x.
        {"Nadi 80x/minit, makan 3x sehari.", "Nadi lapan puluh kali per minit, makan tiga kali sehari."},
        // Hours, minutes and seconds written short, blood pressure and pulse.
        {"Puasa 8h, tunggu 2 h 30 min.", "Puasa lapan jam, tunggu dua jam tiga puluh minit."},
        {"Rehat 10 s sahaja.", "Rehat sepuluh saat sahaja."},
        {"Tekanan 80 mmHg, nadi 72 bpm.",
         "Tekanan lapan puluh milimeter merkuri, nadi tujuh puluh dua denyutan seminit."},
        // Fuel use, power, a pace, calories and a floor area.
        {"Penggunaan 5.5 l/100 km, kuasa 150 hp.",
         "Penggunaan lima perpuluhan lima liter per seratus kilometer, kuasa seratus lima puluh kuasa kuda."},
        {"Kerja 40 jam/minggu selama 3 minggu.", "Kerja empat puluh jam per minggu selama tiga minggu."},
        {"Larian 5 km pada 5:20/km, bakar 250 kkal.",
         "Larian lima kilometer pada lima minit dua puluh saat per kilometer, bakar dua ratus lima puluh kilokalori."},
        {"Kadar 5:30 min/km, purata 6:05 minit/km.",
         "Kadar lima minit tiga puluh saat per kilometer, purata enam minit lima saat per kilometer."},
        {"Tamat 10 km dalam 52:14.", "Tamat sepuluh kilometer dalam lima puluh dua minit empat belas saat."},
        {"Lagu ke-3 berdurasi 4:32, durasi 0:45.",
         "Lagu ketiga berdurasi empat minit tiga puluh dua saat, durasi empat puluh lima saat."},
        // A length joined to one after its word is a length too; a clock time after it stays one.
        {"Durasi 3:45 dan 1:02:30.", "Durasi tiga minit empat puluh lima saat dan satu jam dua minit tiga puluh saat."},
        {"durasi 3:45 dan 10:00 pagi", "durasi tiga minit empat puluh lima saat dan pukul sepuluh pagi"},
        // A height of whole feet; a time taken with a zero before its seconds stays one.
        {"Tinggi 6'0\", lari 3'05\".", "Tinggi enam kaki, lari tiga minit lima saat."},
        // A pet's microchip digit by digit.
        {"Mikrocip 985 112 003 456 789, umur 12 minggu.",
         "Mikrocip sembilan lapan lima, satu satu dua, kosong kosong tiga, empat lima enam, tujuh lapan sembilan, "
         "umur dua belas minggu."},
        {"Campur nisbah 30:20.", "Campur nisbah tiga puluh banding dua puluh."},
        {"Kereta terpakai 30k km, larian 5k.", "Kereta terpakai tiga puluh ribu kilometer, larian lima k."},
        {"Rumah 1,200 sq ft untuk disewa.", "Rumah seribu dua ratus kaki persegi untuk disewa."},
        // A letter on the number of a class or a unit labels it.
        {"Kelas 5B di Unit 4B.", "Kelas lima B di Unit empat B."},
        // Basis points after a change; a modem's bits per second.
        {"Kadar naik 25 bps.", "Kadar naik dua puluh lima mata asas."},
        {"Hasil bon turun 12.5 bps, modem 9600 bps.",
         "Hasil bon turun dua belas perpuluhan lima mata asas, modem sembilan ribu enam ratus bit sesaat."},
        // A minute of added time; a sum stays one.
        {"Gol pada minit 45+2′ dan 90+4'.",
         "Gol pada minit empat puluh lima tambah dua dan minit sembilan puluh tambah empat."},
        {"Gol 120+1’, skor 3 + 4' kekal.", "Gol minit seratus dua puluh tambah satu, skor tiga tambah empat' kekal."},
        // A count of takes in a period; a product multiplies.
        {"Paracetamol 500 mg 3 × sehari, 2 × seminggu.",
         "Paracetamol lima ratus miligram tiga kali sehari, dua kali seminggu."},
        {"Nilai 3 × 4 = 12.", "Nilai tiga darab empat sama dengan dua belas."},
        // A match's minute after its word loses its mark.
        {"Gol pada minit 90'.", "Gol pada minit sembilan puluh."},
        // A film's runtime reads its minutes after the number; a scorer's minute keeps its reading.
        {"Filem 135', durasi: 98' dan Safawi 90'.",
         "Filem seratus tiga puluh lima minit, durasi: sembilan puluh lapan minit dan Safawi minit sembilan puluh."},
        // A price per square foot.
        {"Harga RM 1.2 juta (RM 450 psf).",
         "Harga satu perpuluhan dua juta ringgit (empat ratus lima puluh ringgit sekaki persegi)."},
        // Three groups of four digits are read digit by digit.
        {"No. akaun 5123 4567 8901.",
         "nombor akaun lima satu dua tiga empat lima enam tujuh lapan sembilan kosong satu."},
        // A floor of a building's floors.
        {"Pangsapuri di tingkat 4/9, bukan tingkat 9/4 atau Aras 4/9/2023.",
         "Pangsapuri di tingkat empat daripada sembilan, bukan tingkat sembilan perempat atau Aras empat September "
         "dua ribu dua puluh tiga."},
        {"Pusingan 52/57.", "Pusingan lima puluh dua daripada lima puluh tujuh."},
        // Percentage points after a number.
        {"Peratusan 55.6% (+3.2 pp).",
         "Peratusan lima puluh lima perpuluhan enam peratus (plus tiga perpuluhan dua mata peratusan)."},
        // A section's subdivisions in brackets.
        {"Menurut Seksyen 4(1)(a) dan Perkara 8(1)(c).",
         "Menurut Seksyen empat(satu) (a) dan Perkara lapan fasal satu (c)."},
    };
    check(cases, "ms");
}

TEST(MsSentences, SignsComparisonsAndScienceUnits) {
    const std::pair<const char *, const char *> cases[] = {
        // A plus sign and the comparison signs before a number.
        {"Suhu +5 °C di puncak.", "Suhu plus lima darjah Celsius di puncak."},
        // Pi glued in a term reads as a word apart.
        {"Luas πr², keliling 2πr.", "Luas pi r kuasa dua, keliling dua pi r."},
        // Three decimals after an approximately sign are no thousands.
        {"√2 ≈ 1.414, π ≈ 3.14, seramai ≈ 1.250.000 orang.",
         "punca kuasa dua bagi dua lebih kurang satu perpuluhan empat satu empat, pi lebih kurang tiga perpuluhan satu "
         "empat, seramai lebih kurang satu juta dua ratus lima puluh ribu orang."},
        // So are three decimals after a variable's equals sign, not a thousand nor a word's value.
        {"x = 1.414, n = 1.000, jumlah = 1.414",
         "x sama dengan satu perpuluhan empat satu empat, n sama dengan seribu, "
         "jumlah sama dengan seribu empat ratus empat belas"},
        {"Naik +2.5% tahun ini.", "Naik plus dua perpuluhan lima peratus tahun ini."},
        {"Umur ≥18 tahun.", "Umur lebih besar atau sama dengan lapan belas tahun."},
        {"Berat ≤ 5 kg.", "Berat kurang daripada atau sama dengan lima kilogram."},
        // The signs of a formula between blanks, and a diameter.
        {"a² + b² = c², p < 0.05",
         "a kuasa dua tambah b kuasa dua sama dengan c kuasa dua, p kurang daripada kosong perpuluhan kosong lima"},
        {"Hasil p=0.002, n=250.",
         "Hasil p sama dengan kosong perpuluhan kosong kosong dua, n sama dengan dua ratus lima puluh."},
        // A number and x in a formula is a number times the letter; elsewhere x counts times.
        {"y = 2x + 1, z = 3x, makan 2x sehari",
         "y sama dengan dua x tambah satu, z sama dengan tiga x, makan dua kali sehari"},
        // A minus between two numbers subtracts; one before a number stays negative.
        {"10 - 2 = 8, 7 − 3 = 4, 3 = -2 + 5",
         "sepuluh tolak dua sama dengan lapan, tujuh tolak tiga sama dengan empat, tiga sama dengan negatif dua tambah "
         "lima"},
        {"Hasil 7 − 2 ialah 5, 10−3=7 dan −3 − 2.",
         "Hasil tujuh tolak dua ialah lima, sepuluh tolak tiga sama dengan tujuh dan negatif tiga tolak dua."},
        {"skru M6 × 20, Ø 8 mm, 12 ÷ 4",
         "skru M enam darab dua puluh, diameter lapan milimeter, dua belas bahagi empat"},
        {"skru M6x40 dan M8×50", "skru M enam darab empat puluh dan M lapan darab lima puluh"},
        // An energy class and a gas.
        {"kelas A+++, pelepasan CO₂", "kelas A plus plus plus, pelepasan CO dua"},
        {"Pelepasan 5 t CO₂e setahun, 3 tCO2eq.", "Pelepasan lima tan setara CO dua setahun, tiga tan setara CO dua."},
        {"Nilai x ≈ 3.14.", "Nilai x lebih kurang tiga perpuluhan satu empat."},
        {"Nilai π ≈ 3.14, √2 dan √ 16 = 4.",
         "Nilai pi lebih kurang tiga perpuluhan satu empat, punca kuasa dua bagi dua dan punca kuasa dua bagi enam "
         "belas "
         "sama dengan empat."},
        {"Malaysia memakai UTC+8.", "Malaysia memakai U T C plus lapan."},
        {"New York GMT-5", "New York G M T tolak lima"},
        // "K" attached to a number is a letter; after a blank it is the kelvin.
        {"Video 4K dan 1080p.", "Video empat K dan seribu lapan puluh p."},
        {"Suhu 300 K sahaja.", "Suhu tiga ratus kelvin sahaja."},
        {"Gula darah 7 mmol/L.", "Gula darah tujuh milimol per liter."},
        {"Ping 20ms sahaja, lihat ms. 20.", "Ping dua puluh milisaat sahaja, lihat muka surat dua puluh."},
        {"Lihat jil. 12, no. 3; talian 1300 88 1234 samb. 204.",
         "Lihat jilid dua belas, nombor tiga; talian satu tiga kosong kosong lapan lapan satu dua tiga empat "
         "sambungan dua ratus empat."},
        {"Larutan 0.1 mol/l.", "Larutan kosong perpuluhan satu mol per liter."},
        {"Graviti 9.8 m/s².", "Graviti sembilan perpuluhan lapan meter per saat kuasa dua."},
        // Exponents written in superscripts.
        {"Kira-kira 10⁶ sel.", "Kira-kira sepuluh kuasa enam sel."},
        {"Ralat 10⁻³ dan x⁴.", "Ralat sepuluh kuasa negatif tiga dan x kuasa empat."},
        {"Nombor 10²³ besar.", "Nombor sepuluh kuasa dua puluh tiga besar."},
        // A number in e-notation, alone or before its unit.
        {"Pemalar 6.02e23 dan ralat 1e-3.",
         "Pemalar enam perpuluhan kosong dua darab sepuluh kuasa dua puluh tiga dan ralat satu darab sepuluh kuasa "
         "negatif tiga."},
        {"Tebal 1.5e-3 m.", "Tebal satu perpuluhan lima darab sepuluh kuasa negatif tiga meter."},
        // A range whose ends have a decimal point.
        {"Berat 1.5-2 kg seekor.", "Berat satu perpuluhan lima sampai dua kilogram seekor."},
        {"Naik 1.5–2.5 peratus.", "Naik satu perpuluhan lima sampai dua perpuluhan lima peratus."},
        // Before "peratus" a point with two digits is a decimal's, no clock's.
        {"OPR kekal 3.00 peratus, naik 2.50 peratus; pada 3.00 petang.",
         "OPR kekal tiga perpuluhan kosong kosong peratus, naik dua perpuluhan lima kosong peratus; pada pukul tiga "
         "petang."},
        {"Tumbuh 5%-6% tahun depan.", "Tumbuh lima peratus sampai enam peratus tahun depan."},
        {"Suhu -3-5°C di puncak.", "Suhu negatif tiga sampai lima darjah Celsius di puncak."},
    };
    check(cases, "ms");
}

TEST(MsSentences, OtherForms) {
    const std::pair<const char *, const char *> cases[] = {
        // The dot of a short form at the end of the text also ends the sentence.
        {"Buku, pen dll.", "Buku, pen dan lain-lain."},
        {"Dia bekerja di ABC Sdn. Bhd.", "Dia bekerja di ABC sendirian berhad."},
        {"Buku dll. ada di sini, ABC Sdn. Bhd. ditubuhkan.",
         "Buku dan lain-lain ada di sini, ABC sendirian berhad ditubuhkan."},
        {"Rumah No. 5 itu.", "Rumah nombor lima itu."},
        {"Pekeliling Bil. 5/2024 berkuat kuasa.",
         "Pekeliling bilangan lima tahun dua ribu dua puluh empat berkuat kuasa."},
        {"Bil. 05/2024", "bilangan lima tahun dua ribu dua puluh empat"},
        {"Bil. 0/2024", "bilangan kosong tahun dua ribu dua puluh empat"},
        {"Bilik № 7 dan №12 itu.", "Bilik nombor tujuh dan nombor dua belas itu."},
        // Names, floors and years written short.
        {"Sdr. Mohd. Ali dan Abd. Rahman.", "saudara Mohamad Ali dan Abdul Rahman."},
        {"Lot 5, Tkt. 3, umur 17 thn.", "Lot lima, tingkat tiga, umur tujuh belas tahun."},
        {"Bayi 2 bln, berat 3.2 kg.", "Bayi dua bulan, berat tiga perpuluhan dua kilogram."},
        {"Tutup 25/12, 26/12 dan 1/1; buka 24/12 dan 1/2 hari.",
         "Tutup dua puluh lima Disember, dua puluh enam Disember dan satu Januari; buka dua puluh empat Disember dan "
         "setengah hari."},
        {"Tren di platform 4b, Blok 12b; talian 10 Mb.",
         "Tren di platform empat b, Blok dua belas b; talian sepuluh megabit."},
        {"Gred A+ dan B+.", "Gred A plus dan B plus."},
        // A postcode after its name, digit by digit.
        {"Jalan Ampang, poskod 50450 Kuala Lumpur.",
         "Jalan Ampang, poskod lima kosong empat lima kosong Kuala Lumpur."},
        // A postcode before a city in an address, without its word; a count after a comma stays one.
        {"Alamat: Jalan Ampang, 50450 Kuala Lumpur.",
         "Alamat: Jalan Ampang, lima kosong empat lima kosong Kuala Lumpur."},
        {"Pejabat kami di No. 3, Jalan Tun Razak, 50400 Kuala Lumpur.",
         "Pejabat kami di nombor tiga, Jalan Tun Razak, lima kosong empat kosong kosong Kuala Lumpur."},
        {"Jalan itu ditutup, 50000 Orang Asli hadir.", "Jalan itu ditutup, lima puluh ribu Orang Asli hadir."},
        {"Harga minyak masak naik kepada RM5.50 sekilogram.",
         "Harga minyak masak naik kepada lima ringgit lima puluh sen sekilogram."},
        {"Suhu mencecah 35°C di Kuala Lumpur.", "Suhu mencecah tiga puluh lima darjah Celsius di Kuala Lumpur."},
        // More than twelve digits are a code; a grouped amount stays a number.
        {"EAN 9551234567890", "EAN sembilan lima lima satu dua tiga empat lima enam tujuh lapan sembilan kosong"},
        {"1,234,567,890,123",
         "satu trilion dua ratus tiga puluh empat bilion lima ratus enam puluh tujuh juta lapan "
         "ratus sembilan puluh ribu seratus dua puluh tiga"},
        {"Nilai dagangan RM1,250,000,000,000,000 setahun.",
         "Nilai dagangan satu kuadrilion dua ratus lima puluh trilion ringgit setahun."},
        // Titles, page and section signs at the start of a sentence and doubled.
        {"Tn. Hj. Ahmad hadir.", "tuan haji Ahmad hadir."},
        {"Hlm. 12 dan §§ 3–7.", "halaman dua belas dan seksyen tiga sampai tujuh."},
        {"Rumah #12 itu.", "Rumah nombor dua belas itu."},
        {"Maju Sdn Bhd berjaya.", "Maju sendirian berhad berjaya."},
        {"Pada abad XXI ini.", "Pada abad dua puluh satu ini."},
        {"Pada abad XV-XVI, Melaka makmur.", "Pada abad lima belas hingga enam belas, Melaka makmur."},
        {"Pada abad ke-XXI ini.", "Pada abad kedua puluh satu ini."},
        // A ruler's numeral is an ordinal.
        {"Raja Louis XIV mangkat.", "Raja Louis keempat belas mangkat."},
        {"Ratu Elizabeth II dan Paus Leo I.", "Ratu Elizabeth kedua dan Paus Leo pertama."},
        {"Sultan Mahmud Shah II dan Sultan Abdul Hamid II, bukan Shah Alam.",
         "Sultan Mahmud Shah kedua dan Sultan Abdul Hamid kedua, bukan Shah Alam."},
        {"Yang di-Pertuan Agong XVI bertitah.", "Yang di-Pertuan Agong keenam belas bertitah."},
        {"Paus Benedict XVI meletak jawatan.", "Paus Benedict keenam belas meletak jawatan."},
        {"Hubungi 012-345 6789 sekarang.",
         "Hubungi kosong satu dua tiga empat lima enam tujuh lapan sembilan sekarang."},
        {"Hubungi +60 12-345 6789 sekarang.",
         "Hubungi plus enam kosong satu dua tiga empat lima enam tujuh lapan sembilan sekarang."},
        // Toll-free and local-charge numbers, digit by digit; a range of years stays.
        {"Talian 1-800-88-1234 atau 1300 88 5000, tahun 1800-1900.",
         "Talian satu lapan kosong kosong lapan lapan satu dua tiga empat atau satu tiga kosong kosong lapan lapan "
         "lima "
         "kosong kosong kosong, tahun seribu lapan ratus sampai seribu sembilan ratus."},
        {"Layari www.abc.com sekarang.", "Layari w w w titik abc titik com sekarang."},
        {"E-mel ali.baba@contoh.com.my sekarang.", "E-mel ali titik baba et contoh titik com titik m y sekarang."},
        // A hashtag and a handle, their words as written and their numbers read.
        {"Ikuti #TTS, #PRU15 dan @ali_2.",
         "Ikuti tanda pagar TTS, tanda pagar PRU lima belas dan et ali garis bawah dua."},
        {"Ikuti @kedai.my sekarang.", "Ikuti et kedai titik my sekarang."},
        // After the word of a version its points are titik; elsewhere a point is a decimal's.
        {"Port USB-C, versi 2.1.", "Port USB-C, versi dua titik satu."},
        {"iOS 17.2 dan Android 4.4 sahaja.", "iOS tujuh belas titik dua dan Android empat titik empat sahaja."},
        {"Harga 2.1 juta, versi baharu 2.5.", "Harga dua perpuluhan satu juta, versi baharu dua perpuluhan lima."},
        // After the word of a discount the minus of a percentage is not read; elsewhere it is.
        {"Diskaun -30% dan potongan −20% hari ini.",
         "Diskaun tiga puluh peratus dan potongan dua puluh peratus hari ini."},
        {"Sale -50%! Untung -30%.", "Sale lima puluh peratus! Untung negatif tiga puluh peratus."},
    };
    check(cases, "ms");
}

// Texts that no reading of the grammar claims keep their written form.
TEST(MsSentences, ScriptureMapsTimeZonesAndEvents) {
    const std::pair<const char *, const char *> cases[] = {
        // A surah and its verse; a book of the Bible keeps its chapter.
        {"Surah 2:255 dan QS 2:255-256",
         "Surah dua ayat dua ratus lima puluh lima dan QS dua ayat dua ratus lima "
         "puluh lima hingga dua ratus lima puluh enam"},
        {"Yohanes 3:16", "Yohanes pasal tiga ayat enam belas"},
        // A year of the Hijra of four digits, with or without "tahun".
        {"1 Ramadan 1446 H", "satu Ramadan seribu empat ratus empat puluh enam Hijrah"},
        // Degrees and minutes and the side of the equator or the meridian.
        {"3°8′U 101°41′T", "tiga darjah lapan minit utara seratus satu darjah empat puluh satu minit timur"},
        {"3°08′U", "tiga darjah lapan minit utara"},
        {"Pusat gempa 5.2°U 100.3° T",
         "Pusat gempa lima perpuluhan dua darjah utara seratus perpuluhan tiga darjah timur"},
        {"sudut 45°, suhu 25°C", "sudut empat puluh lima darjah, suhu dua puluh lima darjah Celsius"},
        {"kepadatan 99 orang/km²", "kepadatan sembilan puluh sembilan orang per kilometer persegi"},
        {"Nilai U 0.18 W/m²K", "Nilai U kosong perpuluhan satu lapan watt per meter persegi kelvin"},
        {"Penggunaan 5.6 liter/100 km atau 18 km/liter.",
         "Penggunaan lima perpuluhan enam liter per seratus kilometer atau lapan belas kilometer per liter."},
        // An aircraft's variant after its type is a number, no range.
        {"Boeing 737-800", "Boeing tujuh tiga tujuh lapan ratus"},
        {"UTC\u22125", "U T C tolak lima"},
        // Military ranks written short.
        {"Lt. Kol. Ahmad dan Kapt. Ali", "leftenan kolonel Ahmad dan kapten Ali"},
        // A period of the day written short after a time.
        {"dari 6.00 ptg hingga 10.00 mlm", "dari pukul enam petang hingga pukul sepuluh malam"},
        // A runway's number and side; a litre after any other number.
        {"landasan 27L dan Landasan 09R", "landasan dua puluh tujuh kiri dan Landasan kosong sembilan kanan"},
        {"landasan 36C, tangki 5L", "landasan tiga puluh enam tengah, tangki lima liter"},
        // A limit on a label and an air reading.
        {"Maks. 5 orang, maks. 120 kg", "maksimum lima orang, maksimum seratus dua puluh kilogram"},
        {"udara 40 µg/m³", "udara empat puluh mikrogram per meter padu"},
        {"PM2.5 tinggi, PM10 rendah", "PM dua perpuluhan lima tinggi, PM sepuluh rendah"},
        // A side set apart after the minutes reads as a glued one; a word after a hyphen stays.
        {"Kedudukan 3°08′ U 101°41′ T, sudut 30°15′ T-shirt.",
         "Kedudukan tiga darjah lapan minit utara seratus satu darjah empat puluh satu minit timur, sudut tiga puluh "
         "darjah lima belas minit T-shirt."},
        // An offset in hours and minutes; a function of x, "f x" (a clause's "f(3)" stays).
        {"Zon waktu UTC+1, GMT−5, UTC−03:30.",
         "Zon waktu U T C plus satu, G M T tolak lima, U T C tolak tiga jam tiga puluh minit."},
        {"Jika f(x) = 2x + 1, maka f(3) = 7.", "Jika f x sama dengan dua x tambah satu, maka f(3) sama dengan tujuh."},
        // A book written short before its chapter and verse, a name before a time no book; a count per a span of time.
        {"Bacaan: Yoh 3:16 dan Mat 5:3-12.",
         "Bacaan: Yohanes pasal tiga ayat enam belas dan Matius pasal lima ayat tiga sampai dua belas."},
        {"Mat datang pukul 5:30 petang.", "Mat datang pukul lima tiga puluh minit petang."},
        {"Nadi 72 kali/minit, makan ubat 3 kali/hari.",
         "Nadi tujuh puluh dua kali seminit, makan ubat tiga kali sehari."},
        // A DOI is a code, its digits one by one.
        {"Jurnal Sains, Jil. 3, Bil. 2, hlm. 45-67, doi:10.1000/182.",
         "Jurnal Sains, jilid tiga, bilangan dua, halaman empat puluh lima sampai enam puluh tujuh, doi: satu kosong "
         "titik satu kosong kosong kosong garis miring satu lapan dua."},
    };
    check(cases, "ms");
}

// A section's number before its clause's in brackets reads both, the brackets kept; a
// code or a function's letter before a bracket stays as written.
TEST(MsSentences, ASectionsNumberBeforeItsClause) {
    const std::pair<const char *, const char *> cases[] = {
        {"Lihat Seksyen 3(2) Akta itu.", "Lihat Seksyen tiga(dua) Akta itu."},
        {"subseksyen 377(12).", "subseksyen tiga ratus tujuh puluh tujuh(dua belas)."},
        {"Seksyen 3 (2)", "Seksyen tiga (dua)"},
        // An article's clause is named.
        {"Di bawah Perkara 8(1) dan Perkara 153(2).",
         "Di bawah Perkara lapan fasal satu dan Perkara seratus lima puluh tiga fasal dua."},
        {"Lihat perkara 8(1) dan 8(2), 10(1), 10(2) atau 12(3).",
         "Lihat perkara lapan fasal satu dan lapan fasal dua, sepuluh fasal satu, sepuluh fasal dua atau dua belas "
         "fasal tiga."},
        {"Perkara 8(1) dan Seksyen 3(2).", "Perkara lapan fasal satu dan Seksyen tiga(dua)."},
        {"Kod B2(a), f(2) dan 3(a).", "Kod B2(a), f(2) dan 3(a)."},
        {"Nombor 03(2) dan 3(02).", "Nombor 03(2) dan 3(02)."},
    };
    check(cases, "ms");
}

TEST(MsSentences, UnreadTextsStay) {
    const std::pair<const char *, const char *> cases[] = {
        {"Yang Berhormat hadir.", "Yang Berhormat hadir."},
        {"Hello world.", "Hello world."},
        {"Bab C sahaja.", "Bab C sahaja."},
        {"Louis XL sahaja.", "Louis XL sahaja."},
        {"Ia XIV sahaja.", "Ia XIV sahaja."},
        {"Ia 5 ringgit.", "Ia lima ringgit."},
    };
    check(cases, "ms");
}

// Social media: a decimal before the letter of a scale, and a run of marks after a number.
TEST(MsSentences, SocialMediaCountsAndMarks) {
    const std::pair<const char *, const char *> cases[] = {
        {"Video 1,2M penonton, akaun 1,5k pengikut.",
         "Video satu perpuluhan dua M penonton, akaun satu perpuluhan lima k pengikut."},
        {"Kod 1,2a sahaja, dana RM1,2M.", "Kod 1,2a sahaja, dana satu perpuluhan dua juta ringgit."},
        {"Menang 100%!! Tahun 2024!!! Betul 5?!",
         "Menang seratus peratus!! Tahun dua ribu dua puluh empat!!! Betul lima?!"},
    };
    check(cases, "ms");
}

TEST(MsSentences, PhysicsLabelsAndBills) {
    const std::pair<const char *, const char *> cases[] = {
        // Capacitors in nano- and picofarads; an enthalpy and a molar mass per mole.
        {"100 nF, 22 pF, ΔH = −286 kJ/mol, 18 g/mol.",
         "seratus nanofarad, dua puluh dua pikofarad, delta H sama dengan negatif dua ratus lapan puluh enam kilojoule "
         "per mol, lapan belas gram per mol."},
        // A length in hours, minutes and seconds is no clock time.
        {"Durasi 1:02:30, pukul 1:02:30.",
         "Durasi satu jam dua minit tiga puluh saat, pukul satu dua minit tiga puluh saat."},
        // Five digits or more after a code's letters are read one by one.
        {"Kod tempahan TRV-88123, pesawat F-16.", "Kod tempahan TRV lapan lapan satu dua tiga, pesawat F enam belas."},
        // A serial number digit by digit, no range; a range after it stays one.
        {"Nombor siri 4587-22, umur 5-10 tahun.",
         "Nombor siri empat lima lapan tujuh, dua dua, umur lima sampai sepuluh tahun."},
        {"Nombor penjejakan EF123456789MY, pesawat A380.",
         "Nombor penjejakan EF satu dua tiga empat lima enam tujuh lapan sembilan MY, pesawat A tiga ratus lapan "
         "puluh."},
        // A point before a power of ten is a decimal's; elsewhere it may group thousands.
        {"6.022 × 10²³ zarah, 1.500 orang",
         "enam perpuluhan kosong dua dua darab sepuluh kuasa dua puluh tiga zarah, "
         "seribu lima ratus orang"},
        // A unit after a power of ten.
        {"Kelajuan cahaya 3 × 10⁸ m/s", "Kelajuan cahaya tiga darab sepuluh kuasa lapan meter per saat"},
        {"50 µL, 100 µF, 1 eV", "lima puluh mikroliter, seratus mikrofarad, satu elektronvolt"},
        {"Dos 10 mg/kg/hari", "Dos sepuluh miligram per kilogram per hari"},
        // A count written with ×; after a blank it multiplies.
        {"2× espresso, 2× sehari, 12 × RM250",
         "dua kali espresso, dua kali sehari, dua belas darab dua ratus lima "
         "puluh ringgit"},
        // Interest per year and infinity.
        {"Faedah 1.5% p.a., x → ∞", "Faedah satu perpuluhan lima peratus setahun, x → infiniti"},
        // A quarter over its year.
        {"Untung Q3/2025 naik", "Untung suku ketiga tahun dua ribu dua puluh lima naik"},
        // Formulas with subscript digits.
        {"Molekul H₂O dan 2 H₂ + O₂", "Molekul H dua O dan dua H dua tambah O dua"},
        // A ratio after a word of a ratio is no clock time; a time stays one.
        {"Cairkan 1:10, pukul 1:10", "Cairkan satu nisbah sepuluh, pukul satu sepuluh minit"},
        // A speaker's sensitivity and a sample rate with their units; a grouped count in thousands; a beer's
        // degrees of Plato; a wine's strength by volume.
        {"Pembesar suara 89 dB/1 W/1 m, DAC 24-bit/192 kHz, skrin 1,040k titik, bir 12 °P, wain 13.5 % vol.",
         "Pembesar suara lapan puluh sembilan desibel per satu watt per satu meter, DAC dua puluh empat bit seratus "
         "sembilan puluh dua kilohertz, skrin satu juta empat puluh ribu titik, bir dua belas darjah Plato, wain tiga "
         "belas perpuluhan lima peratus isi padu."},
        // A sensitivity in brackets; a weighted decibel stays.
        {"Kepekaan 87 dB (1 W/1 m), 90 dB (A).",
         "Kepekaan lapan puluh tujuh desibel (satu watt per satu meter), sembilan puluh desibel (A)."},
        // An alcohol's strength by volume and of alcohol.
        {"Bir 4.7 % alc./vol., wain 12 % alk.",
         "Bir empat perpuluhan tujuh peratus alkohol mengikut isi padu, wain dua belas peratus alkohol."},
    };
    check(cases, "ms");
}

TEST(MsSentences, NewsParagraph) {
    const std::pair<const char *, const char *> cases[] = {
        {"Pada 12 Mei 2024, kerajaan mengumumkan peruntukan RM2.5 bilion, meningkat 15% berbanding tahun lalu. "
         "Mesyuarat bermula pukul 10:30 pagi di dewan yang menempatkan 1,250 orang, kira-kira 120 km dari Kuala "
         "Lumpur. Maklumat lanjut di www.kerajaan.gov.my atau e-mel info@kerajaan.gov.my.",
         "Pada dua belas Mei dua ribu dua puluh empat, kerajaan mengumumkan peruntukan dua perpuluhan lima bilion "
         "ringgit, meningkat lima belas peratus berbanding tahun lalu. Mesyuarat bermula pukul sepuluh tiga puluh "
         "minit pagi di dewan yang menempatkan seribu dua ratus lima puluh orang, kira-kira seratus dua puluh "
         "kilometer dari Kuala Lumpur. Maklumat lanjut di w w w titik kerajaan titik gov titik m y atau e-mel info "
         "et kerajaan titik gov titik m y."},
    };
    check(cases, "ms");
}

// Sentences of a newspaper, a recipe, a timetable, a sports report and an official letter.
TEST(MsSentences, PrintedTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Pengatup 1/4000s hingga 30 s, ISO 100.",
         "Pengatup satu per empat ribu saat hingga tiga puluh saat, ISO seratus."},
        {"Lensa 18-55 mm f/3.5-5.6 dan 50 mm f/1.8.",
         "Lensa lapan belas sampai lima puluh lima milimeter f tiga perpuluhan lima sampai lima perpuluhan enam dan "
         "lima puluh milimeter f satu perpuluhan lapan."},
        {"Harga petrol RON95 kekal pada RM2.05 seliter.",
         "Harga petrol RON sembilan puluh lima kekal pada dua ringgit lima sen seliter."},
        {"Perlawanan bermula jam 8.45 malam.", "Perlawanan bermula jam lapan empat puluh lima minit malam."},
        {"Campurkan 2 cawan tepung dan 1/2 sudu teh garam.", "Campurkan dua cawan tepung dan setengah sudu teh garam."},
        {"Seramai 1,500 peserta menyertai larian 10 km itu.",
         "Seramai seribu lima ratus peserta menyertai larian sepuluh kilometer itu."},
        {"Kadar inflasi meningkat kepada 2.5 peratus.", "Kadar inflasi meningkat kepada dua perpuluhan lima peratus."},
        {"Keretapi bertolak pada 7.30 pagi dari KL Sentral.",
         "Keretapi bertolak pada pukul tujuh tiga puluh minit pagi dari KL Sentral."},
        {"Sila hubungi 03-8888 1234 untuk maklumat lanjut.",
         "Sila hubungi kosong tiga lapan lapan lapan lapan satu dua tiga empat untuk maklumat lanjut."},
        {"Kos projek dianggarkan RM1.2 juta.", "Kos projek dianggarkan satu perpuluhan dua juta ringgit."},
        {"Had laju ialah 110 km/j.", "Had laju ialah seratus sepuluh kilometer per jam."},
        {"Sambutan Hari Kebangsaan ke-67 pada 31 Ogos.",
         "Sambutan Hari Kebangsaan keenam puluh tujuh pada tiga puluh satu Ogos."},
        {"Mesyuarat akan diadakan pada 15 Mac 2024, jam 2.30 petang.",
         "Mesyuarat akan diadakan pada lima belas Mac dua ribu dua puluh empat, jam dua tiga puluh minit petang."},
        {"Harga roti RM3.50, susu RM6.", "Harga roti tiga ringgit lima puluh sen, susu enam ringgit."},
        {"Inflasi meningkat kepada 3.2%.", "Inflasi meningkat kepada tiga perpuluhan dua peratus."},
        {"Suhu di Kuala Lumpur esok 33°C.", "Suhu di Kuala Lumpur esok tiga puluh tiga darjah Celsius."},
        {"Pada abad ke-19, penduduk seramai 2 juta orang.",
         "Pada abad kesembilan belas, penduduk seramai dua juta orang."},
        {"Tepung 500 g, gula 2 cawan, telur 3 biji.", "Tepung lima ratus gram, gula dua cawan, telur tiga biji."},
        {"Dia mendapat tempat ke-2 dalam perlumbaan.", "Dia mendapat tempat kedua dalam perlumbaan."},
        {"Malaysia merdeka pada 31/8/1957.",
         "Malaysia merdeka pada tiga puluh satu Ogos seribu sembilan ratus lima puluh tujuh."},
        {"Jualan mencecah RM1.2 bilion tahun lalu.", "Jualan mencecah satu perpuluhan dua bilion ringgit tahun lalu."},
        {"Kadar faedah 3.25% setahun.", "Kadar faedah tiga perpuluhan dua lima peratus setahun."},
        {"Suhu mencecah 35.5°C petang semalam.",
         "Suhu mencecah tiga puluh lima perpuluhan lima darjah Celsius petang semalam."},
        {"Kos RM 1,250.00 termasuk cukai.", "Kos seribu dua ratus lima puluh ringgit termasuk cukai."},
        {"Surat Pekeliling Bil. 3 Tahun 2024 berkuat kuasa.",
         "Surat Pekeliling bilangan tiga Tahun dua ribu dua puluh empat berkuat kuasa."},
        {"Harga minyak RON95 ialah RM2.05 seliter.",
         "Harga minyak RON sembilan puluh lima ialah dua ringgit lima sen seliter."},
        {"Kadar inflasi naik 3.2% pada bulan lalu.", "Kadar inflasi naik tiga perpuluhan dua peratus pada bulan lalu."},
        {"Malaysia menewaskan Thailand 2-1.", "Malaysia menewaskan Thailand dua satu."},
        {"Suhu dijangka antara 24°C hingga 33°C.",
         "Suhu dijangka antara dua puluh empat darjah Celsius hingga tiga puluh tiga darjah Celsius."},
        {"No. 12, Jalan Ampang, 50450 Kuala Lumpur.",
         "nombor dua belas, Jalan Ampang, lima kosong empat lima kosong Kuala Lumpur."},
        {"Masukkan 200 g tepung dan 2 sudu besar gula.", "Masukkan dua ratus gram tepung dan dua sudu besar gula."},
        {"Abad ke-21 membawa banyak perubahan.", "Abad kedua puluh satu membawa banyak perubahan."},
        {"Penduduk Malaysia ialah 33.4 juta orang.",
         "Penduduk Malaysia ialah tiga puluh tiga perpuluhan empat juta orang."},
        {"Harga tiket RM15 seorang.", "Harga tiket lima belas ringgit seorang."},
        {"Dia menduduki tempat ke-3.", "Dia menduduki tempat ketiga."},
        {"Cuti sekolah bermula 1 Jun hingga 15 Jun.", "Cuti sekolah bermula satu Jun hingga lima belas Jun."},
        {"Jalan Tun Razak ditutup dari 10 pg hingga 5 ptg, buka 8 mlm; 5 malam berturut-turut.",
         "Jalan Tun Razak ditutup dari pukul sepuluh pagi hingga pukul lima petang, buka pukul lapan malam; lima "
         "malam berturut-turut."},
        {"Gol penyamaan pada minit ke-90+3.", "Gol penyamaan pada minit kesembilan puluh tambah tiga."},
        {"Suhu esok 33°C di Kuala Lumpur.", "Suhu esok tiga puluh tiga darjah Celsius di Kuala Lumpur."},
        {"Tren bertolak pukul 8.45 pagi.", "Tren bertolak pukul lapan empat puluh lima minit pagi."},
        {"Harga petrol RON95 kekal RM2.05 seliter.",
         "Harga petrol RON sembilan puluh lima kekal dua ringgit lima sen seliter."},
        {"Mesyuarat pada 15 Mac 2024.", "Mesyuarat pada lima belas Mac dua ribu dua puluh empat."},
        {"Alamat: No. 12, Jalan Ampang, 50450 Kuala Lumpur.",
         "Alamat: nombor dua belas, Jalan Ampang, lima kosong empat lima kosong Kuala Lumpur."},
        {"Masukkan 2 cawan tepung dan 1/2 sudu teh garam.", "Masukkan dua cawan tepung dan setengah sudu teh garam."},
        {"Kadar inflasi 1.8% pada Mac.", "Kadar inflasi satu perpuluhan lapan peratus pada Mac."},
        {"Ruj. Kami: KPM.100-1/2/3 Jld. 5 (12)", "rujukan Kami: KPM seratus satu dua tiga jilid lima (dua belas)"},
        {"Nombor polisi 12-3456789-0.", "Nombor polisi dua belas tiga empat lima enam tujuh lapan sembilan kosong."},
        // A reference code's slash is said.
        {"ref. JD-2025/14, tarikh 12/05/2024",
         "ref. JD dua ribu dua puluh lima garis condong empat belas, tarikh dua belas Mei dua ribu dua puluh empat"},
    };
    check(cases, "ms");
}

TEST(MsSentences, ALeafletATimetableAndANewsReport) {
    // Sentences as a leaflet, a timetable or a newspaper prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"Mesyuarat akan diadakan pada 15 Mac 2025 jam 9.00 pagi.",
         "Mesyuarat akan diadakan pada lima belas Mac dua ribu dua puluh lima jam sembilan pagi."},
        {"Harga beras naik kepada RM2.60 sekilogram.",
         "Harga beras naik kepada dua ringgit enam puluh sen sekilogram."},
        {"Suhu di Kuala Lumpur mencecah 35°C semalam.",
         "Suhu di Kuala Lumpur mencecah tiga puluh lima darjah Celsius semalam."},
        {"Kadar inflasi meningkat 2.5% pada bulan Jun.",
         "Kadar inflasi meningkat dua perpuluhan lima peratus pada bulan Jun."},
        {"Harimau Malaya menang 2-1 menentang Singapura.", "Harimau Malaya menang dua satu menentang Singapura."},
        {"Tambah 2 sudu besar gula dan 500 ml air.", "Tambah dua sudu besar gula dan lima ratus mililiter air."},
        {"Kereta api bertolak pada pukul 7.45 pagi dari KL Sentral.",
         "Kereta api bertolak pada pukul tujuh empat puluh lima minit pagi dari KL Sentral."},
        {"Beliau menduduki tempat ke-3 dalam perlumbaan itu.", "Beliau menduduki tempat ketiga dalam perlumbaan itu."},
        {"Kelas bermula dari 8.00 hingga 10.30 pagi.",
         "Kelas bermula dari pukul lapan hingga pukul sepuluh tiga puluh minit pagi."},
        {"Ambil 1 biji tablet 3 kali sehari selepas makan.", "Ambil satu biji tablet tiga kali sehari selepas makan."},
        {"Jarak antara dua bandar itu ialah 350 km.",
         "Jarak antara dua bandar itu ialah tiga ratus lima puluh kilometer."},
        {"Pada abad ke-15, Melaka menjadi pusat perdagangan.",
         "Pada abad kelima belas, Melaka menjadi pusat perdagangan."},
        {"Harga: RM1,250.00 termasuk SST 6%.", "Harga: seribu dua ratus lima puluh ringgit termasuk SST enam peratus."},
        {"Rujukan: Bil. 12/2024 bertarikh 5 Januari 2024.",
         "Rujukan: bilangan dua belas tahun dua ribu dua puluh empat bertarikh lima Januari dua ribu dua puluh empat."},
        {"Cuti umum pada 31/8 sempena Hari Kebangsaan.",
         "Cuti umum pada tiga puluh satu Ogos sempena Hari Kebangsaan."},
        {"Sebanyak 1.2 juta pelajar menduduki SPM tahun ini.",
         "Sebanyak satu perpuluhan dua juta pelajar menduduki SPM tahun ini."},
        {"Hujan lebat dijangka di 5 negeri mulai 20 hingga 22 Disember.",
         "Hujan lebat dijangka di lima negeri mulai dua puluh hingga dua puluh dua Disember."},
        {"Tiket berharga RM15 seorang untuk kanak-kanak berumur 7-12 tahun.",
         "Tiket berharga lima belas ringgit seorang untuk kanak-kanak berumur tujuh sampai dua belas tahun."},
        {"Waktu operasi: Isnin–Jumaat, 9.00 pg – 5.00 ptg.",
         "Waktu operasi: Isnin hingga Jumaat, pukul sembilan pagi hingga pukul lima petang."},
        {"Tren 6.00 pg - 12.30 tgh mlm, rehat 12.00 tengah hari.",
         "Tren pukul enam pagi hingga pukul dua belas tiga puluh minit tengah malam, rehat pukul dua belas tengah "
         "hari."},
        {"Pemanas 21.5 °C dari 6.30 hingga 8.00 pagi, kira-kira 6.30 hingga 8.30 kg.",
         "Pemanas dua puluh satu perpuluhan lima darjah Celsius dari pukul enam tiga puluh minit hingga pukul lapan "
         "pagi, kira-kira enam perpuluhan tiga kosong hingga lapan perpuluhan tiga kosong kilogram."},
        {"Ramalan cuaca: hujan di sebelah petang, suhu 24–32°C.",
         "Ramalan cuaca: hujan di sebelah petang, suhu dua puluh empat sampai tiga puluh dua darjah Celsius."},
        {"Sukatan: 1 kg ayam, 3 ulas bawang putih, 2 sudu teh garam.",
         "Sukatan: satu kilogram ayam, tiga ulas bawang putih, dua sudu teh garam."},
        {"Pelajar Tahun 6 perlu hadir pada 8.30 pagi.",
         "Pelajar Tahun enam perlu hadir pada pukul lapan tiga puluh minit pagi."},
        {"Tempoh rawatan ialah 5–7 hari.", "Tempoh rawatan ialah lima sampai tujuh hari."},
        {"Dos: 2 sudu teh, 3 kali sehari.", "Dos: dua sudu teh, tiga kali sehari."},
        {"Penerbangan MH370 hilang pada 8 Mac 2014.",
         "Penerbangan MH tiga tujuh kosong hilang pada lapan Mac dua ribu empat belas."},
        {"Ahmad berlari 100 meter dalam masa 10.5 saat.",
         "Ahmad berlari seratus meter dalam masa sepuluh perpuluhan lima saat."},
        {"Diskaun 20% untuk semua barangan.", "Diskaun dua puluh peratus untuk semua barangan."},
        {"Baki akaun anda ialah RM 3,450.75.",
         "Baki akaun anda ialah tiga ribu empat ratus lima puluh ringgit tujuh puluh lima sen."},
        // A count per span of time, a batch's code, a countdown; a tank's name stays.
        {"Maks. 8 biji/24 jam atau 3 biji/hari.",
         "maksimum lapan biji per dua puluh empat jam atau tiga biji per hari."},
        {"EXP 09/2027, LOT A1234B.", "EXP September dua ribu dua puluh tujuh, LOT A satu dua tiga empat B."},
        {"T−10 saat, T+2 minit; kereta kebal T-90.",
         "T minus sepuluh saat, T plus dua minit; kereta kebal T sembilan puluh."},
        // A house's energy use per square metre and year.
        {"Penggunaan tenaga 120 kWh/(m²·a).",
         "Penggunaan tenaga seratus dua puluh kilowatt-jam per meter persegi per tahun."},
        // The count of takes before a dose reads kali; a size stays a product.
        {"Ubat dimakan 3 x 1 biji sehari, kotak saiz 3 x 4 m.",
         "Ubat dimakan tiga kali satu biji sehari, kotak saiz tiga kali empat meter."},
    };
    check(cases, "ms");
}

TEST(MsSentences, ASportsPageAndAFinanceReport) {
    // Sentences as a sports page or a finance report prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"Dia tamat dengan jurang +0:42, pesaingnya + 1:05.",
         "Dia tamat dengan jurang plus empat puluh dua saat, pesaingnya plus satu minit lima saat."},
        // A time taken of hours, no clock time.
        {"Dengan masa 4:32:15 dia menang, pada 10:30 pagi.",
         "Dengan masa empat jam tiga puluh dua minit lima belas saat dia menang, pada pukul sepuluh tiga puluh minit "
         "pagi."},
        {"Jualan tiket dibuka dari 1 hingga 15 Julai.", "Jualan tiket dibuka dari satu hingga lima belas Julai."},
        {"Mesyuarat Agung Tahunan ke-25 akan diadakan pada 20hb Mac.",
         "Mesyuarat Agung Tahunan kedua puluh lima akan diadakan pada dua puluh haribulan Mac."},
        {"Sila hadir sebelum 7.45 pagi pada Isnin, 3 Mac.",
         "Sila hadir sebelum pukul tujuh empat puluh lima minit pagi pada Isnin, tiga Mac."},
        {"Bayaran yuran sebanyak RM50 sebulan.", "Bayaran yuran sebanyak lima puluh ringgit sebulan."},
        {"Kelajuan angin mencecah 60 km/j.", "Kelajuan angin mencecah enam puluh kilometer per jam."},
        {"Paras air sungai meningkat kepada 4.5 meter.",
         "Paras air sungai meningkat kepada empat perpuluhan lima meter."},
        {"Kadar pengangguran ialah 3.3 peratus.", "Kadar pengangguran ialah tiga perpuluhan tiga peratus."},
        {"Pelajar Tingkatan 5 akan menduduki SPM pada November.",
         "Pelajar Tingkatan lima akan menduduki SPM pada November."},
        {"Sesi akademik 2023/2024 bermula.", "Sesi akademik dua ribu dua puluh tiga dua ribu dua puluh empat bermula."},
        {"Harga emas ialah RM350 segram.", "Harga emas ialah tiga ratus lima puluh ringgit segram."},
        // A season's two years, the second written short; a fraction and a score stay.
        {"Liga Super musim 2023/24 menang 2/3 perlawanan, markah 12/25.",
         "Liga Super musim dua ribu dua puluh tiga dua puluh empat menang dua pertiga perlawanan, markah dua belas per "
         "dua puluh lima."},
        // A team's wins, draws and losses, no kelvin; a marathon's time taken, no clock time; a kelvin stays.
        {"Liga: 12 M 3 S 5 K, 39 mata, suhu 300 K.",
         "Liga: dua belas menang tiga seri lima kalah, tiga puluh sembilan mata, suhu tiga ratus kelvin."},
        {"Masa maraton 2:05:37 pada 7.30 pagi.",
         "Masa maraton dua jam lima minit tiga puluh tujuh saat pada pukul tujuh tiga puluh minit pagi."},
        // Two tickets of a kind, no times; a product stays.
        {"Tiket 2 × VIP dan 3×VIP, saiz 2 × 3 m.", "Tiket dua VIP dan tiga VIP, saiz dua kali tiga meter."},
        // A price per unit without its currency says its slash.
        {"Petrol 3.47/liter, sewa 1,500/bulan.",
         "Petrol tiga perpuluhan empat tujuh per liter, sewa seribu lima ratus per bulan."},
        // A pair of currencies reads one against the other; another slash of capitals stays.
        {"ETH/USD jatuh, EUR/USD 1.0850, USD/MYR 4.70, protokol TCP/IP.",
         "ETH berbanding dolar AS jatuh, euro berbanding dolar AS satu perpuluhan kosong lapan lima kosong, dolar AS "
         "berbanding ringgit empat perpuluhan tujuh kosong, protokol TCP/IP."},
        // A rate of exchange per dollar.
        {"Kadar tukaran RM 4.70/USD.", "Kadar tukaran empat ringgit tujuh puluh sen per dolar AS."},
    };
    check(cases, "ms");
}

TEST(MsSentences, ANoticeAMenuABankLetterATimetableAndALabel) {
    // Sentences as a school notice, a menu, a bank letter, a train timetable or a product label prints them.
    const std::pair<const char *, const char *> cases[] = {
        {"Kad berakhiran 1234 didebit RM 150.00.",
         "Kad berakhiran satu dua tiga empat didebit seratus lima puluh ringgit."},
        {"No. akaun 1234 5678 9012, penyata akaun 2024.",
         "nombor akaun satu dua tiga empat lima enam tujuh lapan sembilan kosong satu dua, penyata akaun dua ribu dua "
         "puluh empat."},
        {"Peperiksaan akan diadakan pada 12 Mac 2025 bermula jam 8.30 pagi.",
         "Peperiksaan akan diadakan pada dua belas Mac dua ribu dua puluh lima bermula jam lapan tiga puluh minit "
         "pagi."},
        {"Nasi lemak ayam RM8.50, teh tarik RM2.20.",
         "Nasi lemak ayam lapan ringgit lima puluh sen, teh tarik dua ringgit dua puluh sen."},
        {"Baki akaun anda pada 31/12/2024 ialah RM1,250.75.",
         "Baki akaun anda pada tiga puluh satu Disember dua ribu dua puluh empat ialah seribu dua ratus lima puluh "
         "ringgit tujuh puluh lima sen."},
        {"Tren ETS ke Ipoh bertolak pada 7:45 pagi dari Platform 3.",
         "Tren ETS ke Ipoh bertolak pada pukul tujuh empat puluh lima minit pagi dari Platform tiga."},
        {"Kandungan: gula 12 g, lemak 3.5 g setiap 100 ml.",
         "Kandungan: gula dua belas gram, lemak tiga perpuluhan lima gram setiap seratus mililiter."},
        {"Suhu di Kuala Lumpur dijangka mencecah 34°C esok.",
         "Suhu di Kuala Lumpur dijangka mencecah tiga puluh empat darjah Celsius esok."},
        {"Kadar faedah dinaikkan kepada 3.25% mulai 1 Mei.",
         "Kadar faedah dinaikkan kepada tiga perpuluhan dua lima peratus mulai satu Mei."},
        {"Sila hubungi 03-8888 1234 untuk maklumat lanjut.",
         "Sila hubungi kosong tiga lapan lapan lapan lapan satu dua tiga empat untuk maklumat lanjut."},
        {"Pelajar Tingkatan 5 perlu hadir sebelum 7.15 pagi.",
         "Pelajar Tingkatan lima perlu hadir sebelum pukul tujuh lima belas minit pagi."},
        {"Harimau Malaya menang 2-1 ke atas Thailand.", "Harimau Malaya menang dua satu ke atas Thailand."},
        {"Alamat: No. 25, Jalan Ampang, 50450 Kuala Lumpur.",
         "Alamat: nombor dua puluh lima, Jalan Ampang, lima kosong empat lima kosong Kuala Lumpur."},
        {"Diskaun 20% untuk pembelian melebihi RM100.",
         "Diskaun dua puluh peratus untuk pembelian melebihi seratus ringgit."},
        {"Perjalanan mengambil masa 2 jam 30 minit.", "Perjalanan mengambil masa dua jam tiga puluh minit."},
        {"Pada abad ke-15, Melaka menjadi pusat perdagangan.",
         "Pada abad kelima belas, Melaka menjadi pusat perdagangan."},
        {"Jualan meningkat sebanyak 1.5 juta unit pada tahun 2023.",
         "Jualan meningkat sebanyak satu perpuluhan lima juta unit pada tahun dua ribu dua puluh tiga."},
        {"Trigliserida >150 (nilai <5,7%).",
         "Trigliserida lebih besar daripada seratus lima puluh (nilai kurang daripada lima perpuluhan tujuh peratus)."},
        {"Hb 13.5 g/dL, kolesterol 190 mg/dL.",
         "Hb tiga belas perpuluhan lima gram per desiliter, kolesterol seratus sembilan puluh miligram per desiliter."},
        // A count per litre after a power of ten, a range of decimals before it too.
        {"WBC 4.5–11.0 × 10⁹/L, platelet 150 × 10⁹/l.",
         "WBC empat perpuluhan lima sampai sebelas perpuluhan kosong darab sepuluh kuasa sembilan per liter, platelet "
         "seratus lima puluh darab sepuluh kuasa sembilan per liter."},
        // An order's or a ticket's number digit by digit; a rank and a grouped count stay numbers.
        {"Pesanan #123456 telah dihantar, kedudukan #3 minggu ini.",
         "Pesanan nombor satu dua tiga empat lima enam telah dihantar, kedudukan nombor tiga minggu ini."},
        {"Tiket nombor 45012 untuk 12,345 penonton.",
         "Tiket nombor empat lima kosong satu dua untuk dua belas ribu tiga ratus empat puluh lima penonton."},
        {"Kad ****1234 didebit RM150.", "Kad satu dua tiga empat didebit seratus lima puluh ringgit."},
        // An amount with two decimals before its currency's word reads its ringgit and sen.
        {"Baki: −45.00 ringgit, bayaran 12.50 ringgit.",
         "Baki: negatif empat puluh lima ringgit, bayaran dua belas ringgit lima puluh sen."},
        // The tilde of alternating current between blanks or glued to both.
        {"Voltan 240 V ~ 50 Hz, penyesuai 240V~50Hz.",
         "Voltan dua ratus empat puluh volt AC lima puluh hertz, penyesuai dua ratus empat puluh volt AC lima puluh "
         "hertz."},
        // A pace with a blank before its unit; a transfer's reference digit by digit.
        {"Pace 5:32 /km, nombor rujukan 8801234567.",
         "Pace lima minit tiga puluh dua saat per kilometer, nombor rujukan lapan lapan kosong satu dua tiga empat "
         "lima "
         "enam tujuh."},
        // Opening hours after a range of weekdays keep their dash; a lone day and a score stay.
        {"Tingkat 3, buka Isnin–Jumaat 9–5, Sabtu 9–1, skor 9–5.",
         "Tingkat tiga, buka Isnin hingga Jumaat sembilan hingga lima, Sabtu sembilan satu, skor sembilan lima."},
        // A lab report: a rate per a body's surface, a value's flag, micromoles and a count per microlitre.
        {"eGFR > 90 mL/min/1.73 m²",
         "eGFR lebih besar daripada sembilan puluh mililiter per minit per satu perpuluhan tujuh tiga meter persegi"},
        {"Glukosa 7.2 mmol/L ↑ Hb 10.5 g/dL ↓",
         "Glukosa tujuh perpuluhan dua milimol per liter tinggi Hb sepuluh perpuluhan lima gram per desiliter rendah"},
        {"Kreatinin 120 µmol/L, leukosit 7500 /µL",
         "Kreatinin seratus dua puluh mikromol per liter, leukosit tujuh ribu lima ratus per mikroliter"},
        // A booking's code one by one; a bill's range of dates; a climb's arrows after their words.
        {"Kod tempahan: X7K9PQ", "Kod tempahan: X tujuh K sembilan P Q"},
        {"Tempoh bil 01.10.2026–31.12.2026",
         "Tempoh bil satu Oktober dua ribu dua puluh enam hingga tiga puluh satu Disember dua ribu dua puluh enam"},
        {"Jarak 12.5 km, naik ↑ 850 m, turun ↓ 420 m",
         "Jarak dua belas perpuluhan lima kilometer, naik lapan ratus lima puluh meter, turun empat ratus dua puluh "
         "meter"},
        {"Rumah teres 2 tingkat, tingkat 12/20, poskod 50450",
         "Rumah teres dua tingkat, tingkat dua belas daripada dua puluh, poskod lima kosong empat lima kosong"},
        // A flight's number digit by digit; a number plate as a code.
        {"Penerbangan AK 6210 ke Kota Kinabalu.", "Penerbangan AK enam dua satu kosong ke Kota Kinabalu."},
        {"Nombor pendaftaran WXY 1234, cukai jalan hingga 03/2027.",
         "Nombor pendaftaran W X Y satu dua tiga empat, cukai jalan hingga Mac dua ribu dua puluh tujuh."},
        // A dose for morning, noon and night; a best-before month and year; an opus.
        {"Dos 1–0–1 selama 5 hari.", "Dos satu kosong satu selama lima hari."},
        {"Terbaik sebelum 12.2027.", "Terbaik sebelum Disember dua ribu dua puluh tujuh."},
        {"Beethoven Sonata op. 27 no. 2, Bach BWV 1007 dan Mozart KV 525.",
         "Beethoven Sonata opus dua puluh tujuh nombor dua, Bach BWV seribu tujuh dan Mozart KV lima ratus dua puluh "
         "lima."},
        // Formulas with ASCII counts, a count of molecules, an ion's charge and a reaction's arrow.
        {"Formula air ialah H₂O, asid sulfurik H2SO4.", "Formula air ialah H dua O, asid sulfurik H dua SO empat."},
        {"Tindak balas 2H₂ + O₂ → 2H₂O, ΔH = −286 kJ/mol.",
         "Tindak balas dua H dua tambah O dua menghasilkan dua H dua O, delta H sama dengan negatif dua ratus lapan "
         "puluh "
         "enam kilojoule per mol."},
        {"Ion Na⁺ dan Cl⁻.", "Ion Na plus dan Cl minus."},
        {"Penggunaan bahan api 6.8 l/100 km, CO₂ 155 g/km.",
         "Penggunaan bahan api enam perpuluhan lapan liter per seratus kilometer, CO dua seratus lima puluh lima gram "
         "per kilometer."},
        {"Suhu −5 hingga +2 °C di Gunung Kinabalu.",
         "Suhu negatif lima hingga plus dua darjah Celsius di Gunung Kinabalu."},
        // A row of badminton games: a lost game reads as a score; a row of age ranges stays ranges; a song's length; a
        // unit per mole.
        {"Lee Zii Jia menang 21-18, 19-21, 21-15.",
         "Lee Zii Jia menang dua puluh satu lapan belas, sembilan belas dua puluh satu, dua puluh satu lima belas."},
        {"Kumpulan umur 12-15, 16-18 tahun.",
         "Kumpulan umur dua belas sampai lima belas, enam belas sampai lapan belas tahun."},
        {"Tempo 128 BPM, meter 3/4, panjang lagu 4:35.",
         "Tempo seratus dua puluh lapan BPM, meter tiga perempat, panjang lagu empat minit tiga puluh lima saat."},
        {"Nombor Avogadro 6.022 × 10²³ mol⁻¹.",
         "Nombor Avogadro enam perpuluhan kosong dua dua darab sepuluh kuasa dua puluh tiga per mol."},
        // An identity card's number digit by digit; a port's and a radio's versions; mains power's two measures.
        {"No. kad pengenalan 900101-14-5678.",
         "nombor kad pengenalan sembilan kosong kosong satu kosong satu satu empat lima enam tujuh lapan."},
        {"Menyokong Wi-Fi 6E, USB-C 3.2 Gen 2 dan Bluetooth 5.3.",
         "Menyokong Wi-Fi enam E, USB-C tiga titik dua Gen dua dan Bluetooth lima titik tiga."},
        {"Kabel 2.5 mm², voltan 240 V/50 Hz.",
         "Kabel dua perpuluhan lima milimeter persegi, voltan dua ratus empat puluh volt, lima puluh hertz."},
        {"Indeks FBM KLCI naik 1.2% kepada 1,605.45 mata, ringgit dibuka pada 4.4650.",
         "Indeks FBM KLCI naik satu perpuluhan dua peratus kepada seribu enam ratus lima perpuluhan empat lima mata, "
         "ringgit dibuka pada empat perpuluhan empat enam lima kosong."},
        {"Tamat separuh maraton dalam 1:45:30, pace 5:30/km.",
         "Tamat separuh maraton dalam satu jam empat puluh lima minit tiga puluh saat, pace lima minit tiga puluh saat "
         "per kilometer."},
        // A tyre's size reads as a code, no division.
        {"Tayar bersaiz 225/45ZR17.", "Tayar bersaiz dua ratus dua puluh lima empat puluh lima ZR tujuh belas."},
        // VO₂max names its letters; a size's and a screen's sign reads kali, a product's darab.
        {"VO₂max saya 52, skrin 1920 × 1080, jarak tanaman 30 × 40 cm, 3 × 4 = 12.",
         "V O dua max saya lima puluh dua, skrin seribu sembilan ratus dua puluh kali seribu lapan puluh, jarak "
         "tanaman tiga puluh kali empat puluh sentimeter, tiga darab empat sama dengan dua belas."},
        // An IBAN as a code, a rate per hectare, a transponder's and a dialled service code, and a registration's plate
        // as codes.
        {"Pindahan ke IBAN DE89 3704 0044 0532 0130 00, kad **** 1234 didebit −RM45.90.",
         "Pindahan ke IBAN D E lapan puluh sembilan tiga tujuh kosong empat kosong kosong empat empat kosong lima tiga "
         "dua kosong satu tiga kosong kosong kosong, kad satu dua tiga empat didebit negatif empat puluh lima ringgit "
         "sembilan puluh sen."},
        {"Baja NPK 15-15-15 kadar 200 kg/ha, hasil padi 5.5 tan/ha.",
         "Baja NPK lima belas, lima belas, lima belas kadar dua ratus kilogram per hektar, hasil padi lima perpuluhan "
         "lima tan per hektar."},
        {"Juruterbang menetapkan Squawk 7700, dail *100# untuk semak baki.",
         "Juruterbang menetapkan Squawk tujuh tujuh kosong kosong, dail bintang satu kosong kosong pagar untuk semak "
         "baki."},
        {"Kereta bernombor pendaftaran WXY 1234 dipandu pada 140 km/j.",
         "Kereta bernombor pendaftaran W X Y satu dua tiga empat dipandu pada seratus empat puluh kilometer per jam."},
        // A runway's side after the English word, no litre.
        {"Pesawat mendarat di runway 32R KLIA.", "Pesawat mendarat di runway tiga puluh dua kanan KLIA."},
        // Blood alcohol per a hundred millilitres.
        {"Kadar alkohol 80 mg/100 ml, had 50 km/j.",
         "Kadar alkohol lapan puluh miligram per seratus mililiter, had lima puluh kilometer per jam."},
        // Nautical miles in capitals, newton metres apart.
        {"Kapal berada 12 NM dari pelabuhan, tork 250 Nm.",
         "Kapal berada dua belas batu nautika dari pelabuhan, tork dua ratus lima puluh newton meter."},
        // A game's points of their whole and a patch's number; a reference's and a tax file's number digit by digit; a
        // room's price that already reads right.
        {"Watak level 42, HP 1,250/2,000.",
         "Watak level empat puluh dua, HP seribu dua ratus lima puluh daripada dua ribu."},
        {"Patch 14.3 seimbangkan hero, K/D 2.5.",
         "Patch empat belas titik tiga seimbangkan hero, K/D dua perpuluhan lima."},
        {"Mula 01/04/2027, No. Rujukan 2026/0457.",
         "Mula satu April dua ribu dua puluh tujuh, nombor Rujukan dua kosong dua enam garis miring kosong empat lima "
         "tujuh."},
        {"No. Cukai Pendapatan SG 12345678090, tahun taksiran 2026.",
         "nombor Cukai Pendapatan SG satu dua tiga empat lima enam tujuh lapan kosong sembilan kosong, tahun taksiran "
         "dua ribu dua puluh enam."},
        {"Bilik double dari RM289/malam, daftar masuk jam 3.00 ptg.",
         "Bilik double dari dua ratus lapan puluh sembilan ringgit per malam, daftar masuk jam tiga petang."},
        // A museum's inventory number after its abbreviation; a painting's size that already reads right.
        {"Cat minyak atas kanvas, 73 × 92 cm, No. Inv. 1234, Galeri 3.",
         "Cat minyak atas kanvas, tujuh puluh tiga kali sembilan puluh dua sentimeter, nombor inventori seribu dua "
         "ratus tiga puluh empat, Galeri tiga."},
        // A stay's first day and month after its weekday, no digits.
        {"Menginap Jum, 12/06 – Ahd, 14/06/2026, bilik 312, 2 dewasa + 1 kanak-kanak.",
         "Menginap Jum, dua belas Jun – Ahd, empat belas Jun dua ribu dua puluh enam, bilik tiga ratus dua belas, dua "
         "dewasa tambah satu kanak-kanak."},
        // A proportion's colons; a count in thousands before what it counts.
        {"Diberi a : b = 2 : 3, cari a.", "Diberi a berbanding b sama dengan dua berbanding tiga, cari a."},
        {"Video itu dapat 1.2K suka dan 2.5K pengikut baharu.",
         "Video itu dapat seribu dua ratus suka dan dua ribu lima ratus pengikut baharu."},
        {"Jumlah RM23.47, tunai RM50.00, baki RM26.53.",
         "Jumlah dua puluh tiga ringgit empat puluh tujuh sen, tunai lima puluh ringgit, baki dua puluh enam ringgit "
         "lima puluh tiga sen."},
        // A garment's sizes and the pair in brackets, no fractions.
        {"Baju saiz 36/38 (40/42) warna hitam.",
         "Baju saiz tiga puluh enam tiga puluh lapan (empat puluh empat puluh dua) warna hitam."},
        // A dose per a counted body weight.
        {"Dos 1 ml/10 kg berat badan, kandungan NO3 < 25 mg/l.",
         "Dos satu mililiter per sepuluh kilogram berat badan, kandungan NO tiga kurang daripada dua puluh lima "
         "miligram per liter."},
        // An episode of the episodes and a part of the parts, no fractions.
        {"Musim 2, episod 5/10, Bahagian 2/3.", "Musim dua, episod lima daripada sepuluh, Bahagian dua daripada tiga."},
        // A sound system's channels against a decimal.
        {"Sistem 5.1 dengan Bluetooth 5.3, harga naik 5.1 peratus.",
         "Sistem lima titik satu dengan Bluetooth lima titik tiga, harga naik lima perpuluhan satu peratus."},
        // A cosmetic's months of use once opened.
        {"Pelindung matahari SPF 50+ PA++++ 50 ml, PAO 12M.",
         "Pelindung matahari SPF lima puluh plus PA++++ lima puluh mililiter, PAO dua belas bulan."},
        // An amplifier's power, range and impedance that already read right.
        {"Amplifier 2 × 50 W RMS, sambutan frekuensi 20 Hz – 20 kHz, pembesar suara 8 Ω.",
         "Amplifier dua kali lima puluh watt RMS, sambutan frekuensi dua puluh hertz sampai dua puluh kilohertz, "
         "pembesar suara lapan ohm."},
        // Two depths of snow, no fraction.
        {"Ketebalan salji lembah/puncak: 45/180 cm.",
         "Ketebalan salji lembah/puncak: empat puluh lima dan seratus lapan puluh sentimeter."},
        // A paper's grams per square metre.
        {"Kertas A4 70 gsm 1 rim.", "Kertas A empat tujuh puluh gram per meter persegi satu rim."},
        // A plus glued to a factor and spaced from the next number is its "and over", no sum; a spaced one adds.
        {"Pelindung matahari SPF 50+ 50 ml, 2 + 3 = 5.",
         "Pelindung matahari SPF lima puluh plus lima puluh mililiter, dua tambah tiga sama dengan lima."},
        // The lifts open of all, no fraction.
        {"Laluan nombor 12, 38/42 lif dibuka.",
         "Laluan nombor dua belas, tiga puluh lapan daripada empat puluh dua lif dibuka."},
        // Appliances, jewellery, bicycles, statistics, wiring, diving, hunting and air quality: a printer's ppm
        // is pages per minute, a gas's stays parts per million.
        {"Pencetak laser 25 ppm, cetak dua muka automatik.",
         "Pencetak laser dua puluh lima halaman per minit, cetak dua muka automatik."},
        {"Printer 25 ppm untuk pejabat kecil.", "Printer dua puluh lima halaman per minit untuk pejabat kecil."},
        {"Kepekatan CO₂ di dalam bilik ialah 420 ppm.",
         "Kepekatan CO dua di dalam bilik ialah empat ratus dua puluh bahagian per sejuta."},
        {"Kekerasan air 8 °dH sesuai untuk ikan hiasan.",
         "Kekerasan air lapan darjah Jerman sesuai untuk ikan hiasan."},
        {"Peluang menang jackpot ialah 1:140 juta.",
         "Peluang menang jackpot ialah satu dalam seratus empat puluh juta."},
        {"Tahap bunyi 47 dB(A).", "Tahap bunyi empat puluh tujuh desibel A."},
        {"Sisa masa 1:25 jam.", "Sisa masa satu jam dua puluh lima minit."},
        {"Cincin emas 916, emas 22K.", "Cincin emas sembilan ratus enam belas, emas dua puluh dua karat."},
        {"Berlian 0.25 ct, saiz cincin 54.", "Berlian kosong perpuluhan dua lima karat, saiz cincin lima puluh empat."},
        {"Jam tangan Ø 40 mm, kalis air sehingga 10 ATM.",
         "Jam tangan diameter empat puluh milimeter, kalis air sehingga sepuluh atmosfera."},
        {"Tayar 700×25C, saiz 37-622.",
         "Tayar tujuh ratus darab dua puluh lima C, saiz tiga puluh tujuh, enam ratus dua puluh dua."},
        {"Ujian t(58) = 2.1, p = 0.04.",
         "Ujian t lima puluh lapan sama dengan dua perpuluhan satu, p sama dengan kosong perpuluhan kosong empat."},
        {"Terdapat perbezaan signifikan (p < 0.05).",
         "Terdapat perbezaan signifikan (p kurang daripada kosong perpuluhan kosong lima)."},
        {"Henti dekompresi 5 m/3 minit.", "Henti dekompresi lima meter selama tiga minit."},
        {"Senapang kaliber .308 Win.", "Senapang kaliber tiga ratus lapan Winchester."},
        // Rails, makers, formulas, wards, coffee, scores and freight: a ratio after its word and a picture's
        // format are no clock time, Greek letters and chords read by name, a dangerous good's and a train's
        // number digit by digit.
        {"Ujian χ²(2) = 8.34, p < 0.05.",
         "Ujian khi kuasa dua(dua) sama dengan lapan perpuluhan tiga empat, p kurang daripada kosong perpuluhan kosong "
         "lima."},
        {"Nisbah kopi kepada air ialah 1:16.", "Nisbah kopi kepada air ialah satu banding enam belas."},
        {"Nisbah sudah ditetapkan. Mesyuarat pukul 10:30.",
         "Nisbah sudah ditetapkan. Mesyuarat pukul sepuluh tiga puluh minit."},
        {"Filem ini dalam format 2.39:1 pada 24 fps.",
         "Filem ini dalam format dua perpuluhan tiga sembilan banding satu pada dua puluh empat fps."},
        {"Laser hijau mempunyai λ = 532 nm.",
         "Laser hijau mempunyai lambda sama dengan lima ratus tiga puluh dua nanometer."},
        {"Perubahan suhu ΔT = 15 K dan kecekapan η = 0.85.",
         "Perubahan suhu delta T sama dengan lima belas kelvin dan kecekapan eta sama dengan kosong perpuluhan lapan "
         "lima."},
        {"Pemalar Avogadro ialah 6.022 · 10²³ mol⁻¹.",
         "Pemalar Avogadro ialah enam perpuluhan kosong dua dua darab sepuluh kuasa dua puluh tiga per mol."},
        {"Tekanan darah 120/80 mmHg dan nadi 72/min.",
         "Tekanan darah seratus dua puluh per lapan puluh milimeter merkuri dan nadi tujuh puluh dua per minit."},
        {"Lagu ini bermula dengan kord Cmaj7 dan Am/G.",
         "Lagu ini bermula dengan kord C major tujuh dan A minor bes G."},
        {"Kemudian main F♯m, D♭ dan Dm7♭5.", "Kemudian main F sharp minor, D flat dan D minor tujuh flat lima."},
        {"Amin dan Adam membeli kertas A4 dan vitamin E7.",
         "Amin dan Adam membeli kertas A empat dan vitamin E tujuh."},
        {"Bahan berbahaya UN 1203 kelas 3.", "Bahan berbahaya UN satu dua kosong tiga kelas tiga."},
        {"Tren ETS 9421 berlepas dari Platform 3A.", "Tren ETS sembilan empat dua satu berlepas dari Platform tiga A."},
        {"Perintang 10 kΩ disambung kepada GPIO 17.", "Perintang sepuluh kiloohm disambung kepada GPIO tujuh belas."},
        // A coma scale's parts with their scores; vital signs.
        {"GCS 15 (E4V5M6), suhu 38.5 °C.",
         "GCS lima belas (E empat V lima M enam), suhu tiga puluh lapan perpuluhan lima darjah Celsius."},
        // HDR10+ with its number.
        {"Televisyen 4K HDR10+ dengan Dolby Atmos 7.1.4.",
         "Televisyen empat K HDR sepuluh plus dengan Dolby Atmos tujuh titik satu titik empat."},
        // A clock time after its word stays one though a ratio's word stands before it.
        {"Nisbah pelajar kepada guru, mesyuarat pukul 10:30, nisbah 1:16.",
         "Nisbah pelajar kepada guru, mesyuarat pukul sepuluh tiga puluh minit, nisbah satu banding enam belas."},
        // Codes read as codes, no chord; "Am I" stays.
        {"Kod \"Ab1\" dan A1m, Am I right? Mainkan Dm7.",
         "Kod \"Ab satu\" dan A satu m, Am I right? Mainkan D minor tujuh."},
    };
    check(cases, "ms");
}

TEST(MsSentences, SkyLabChessAndTrainingTexts) {
    const std::pair<const char *, const char *> cases[] = {
        // A star's right ascension in hours, its declination with its sign; a mission's time after launch.
        {"Nebula Orion terletak pada RA 05h 35m 17s, Dek −05° 23′ 28″.",
         "Nebula Orion terletak pada RA lima jam tiga puluh lima minit tujuh belas saat, Dek negatif lima darjah "
         "dua puluh tiga minit dua puluh lapan saat."},
        {"Kira detik: T−10 saat, dan pada T+00:02:30 peringkat pertama terpisah.",
         "Kira detik: T minus sepuluh saat, dan pada T plus dua minit tiga puluh saat peringkat pertama terpisah."},
        {"T+2:41", "T plus dua minit empat puluh satu saat"},
        // A drawn game; a lab's molar, millimolar and microlitres.
        {"Keputusan akhir ½–½ selepas 41 langkah.",
         "Keputusan akhir setengah lawan setengah selepas empat puluh satu langkah."},
        {"Larutkan sampel dalam 0.1 M NaCl dengan pH 7.4.",
         "Larutkan sampel dalam kosong perpuluhan satu molar NaCl dengan pH tujuh perpuluhan empat."},
        {"Tambah 50 µl antibodi dengan pencairan 1:1000.",
         "Tambah lima puluh mikroliter antibodi dengan pencairan satu nisbah seribu."},
        {"Penimbal mengandungi 2 mM EDTA dan 10 mM Tris-HCl.",
         "Penimbal mengandungi dua milimolar EDTA dan sepuluh milimolar Tris-HCl."},
        // An interval's pace after its at sign; hours with seconds are a time taken.
        {"Selang 5×1000 m @ 3:45 dengan rehat 2 minit.",
         "Selang lima kali seribu meter pada tiga minit empat puluh lima saat dengan rehat dua minit."},
        {"Masa separuh maraton saya 1:35:20.",
         "Masa separuh maraton saya satu jam tiga puluh lima minit dua puluh saat."},
        {"Catatan masa saya 2:10:05 di KL Marathon.",
         "Catatan masa saya dua jam sepuluh minit lima saat di KL Marathon."},
        // A time beside a foreign clock word is a clock time too.
        {"Um 2:10:05 Uhr kam er an.", "Um pukul dua sepuluh minit lima saat Uhr kam er an."},
        {"He said \"at 2:10:05 o'clock\".", "He said \"at pukul dua sepuluh minit lima saat o'clock\"."},
        {"Dia tiba pukul 2:10:05 pagi.", "Dia tiba pukul dua sepuluh minit lima saat pagi."},
        // A climbing grade after UIAA with its sign; a rate's bounds with their signs; either mains frequency.
        {"Laluan UIAA VI+ dan UIAA V−.", "Laluan UIAA enam tambah dan UIAA lima tolak."},
        {"Had −4/+6 saat sehari.", "Had negatif empat sampai plus enam saat sehari."},
        {"Frekuensi 50/60 Hz.", "Frekuensi lima puluh atau enam puluh hertz."},
    };
    check(cases, "ms");
}

}  // namespace
