// Turkish text through the C interface.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(TrText, WholeTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"2024 yılında 1250 kişi geldi.", "iki bin yirmi dört yılında bin iki yüz elli kişi geldi."},
        {"Sonuç 3,5 oldu", "Sonuç üç virgül beş oldu"},
        {"12. sırada", "on ikinci sırada"},
        {"3. bölüm", "üçüncü bölüm"},
        {"1. çeyrek 20-18 bitti, takım 2. çeyrekte 10 sayı attı.",
         "birinci çeyrek yirmi on sekiz bitti, takım ikinci çeyrekte on sayı attı."},
        {"XIX. yüzyıl", "on dokuzuncu yüzyıl"},
        {"Bölüm IV", "Bölüm dört"},
        {"Toplantı 4'e ertelendi", "Toplantı dörde ertelendi"},
        {"0012", "sıfır sıfır bir iki"},
        {"~5", "yaklaşık beş"},
        {"\u00B1 3", "artı eksi üç"},
        {"XIX", "XIX"},
        {"Dr. Yılmaz geldi", "doktor Yılmaz geldi"},
        {"Fiyatlar %50 arttı", "Fiyatlar yüzde elli arttı"},
        {"2+3=5 eder", "iki artı üç eşittir beş eder"},
        // Signs between fractions; a hyphen outside an equation keeps a range's.
        {"1/2 + 1/3 = 5/6, 3/4 - 1/4 = 1/2, 1/2 - 3/4 bardak",
         "yarım artı üçte bir eşittir beş bölü altı, dörtte üç eksi çeyrek eşittir yarım, yarım - dörtte üç bardak"},
        {"Hesap: 10 − 3 ve −5 − 3.", "Hesap: on eksi üç ve eksi beş eksi üç."},
        {"Derişim 1e-3 mol, sayı 3.2e5.",
         "Derişim bir çarpı on üzeri eksi üç mol, sayı üç virgül iki çarpı on üzeri beş."},
        {"Konsantrasyon 1,5e-3 mol/l, dalga boyu 5e-7 m.",
         "Konsantrasyon bir virgül beş çarpı on üzeri eksi üç mol bölü litre, dalga boyu beş çarpı on üzeri eksi yedi "
         "metre."},
        {"Avogadro sayısı 6,02e23, hata payı 1,5e-3.",
         "Avogadro sayısı altı virgül sıfır iki çarpı on üzeri yirmi üç, hata payı bir virgül beş çarpı on üzeri eksi "
         "üç."},
        {"%20 + %5 = %25, 5! = 120",
         "yüzde yirmi artı yüzde beş eşittir yüzde yirmi beş, beş faktöriyel eşittir yüz yirmi"},
        {"100 ₺ + 19 ₺ = 119 ₺", "yüz lira artı on dokuz lira eşittir yüz on dokuz lira"},
        {"Sürüm 1.2.3 çıktı", "Sürüm bir nokta iki nokta üç çıktı"},
        {"Uygulama v2.3.1 ile geldi", "Uygulama sürüm iki nokta üç nokta bir ile geldi"},
        {"v2.1.3 sürümünde düzeltildi, v2.1.3 versiyonu çıktı.",
         "iki nokta bir nokta üç sürümünde düzeltildi, iki nokta bir nokta üç versiyonu çıktı."},
        // A build's number may close a version after its v.
        {"Sürüm v2.3.1 çıktı, v10.0.19045 derlemesi, v10.0.19045 sürümünde; v1.500.000 değil.",
         "Sürüm iki nokta üç nokta bir çıktı, sürüm on nokta sıfır nokta on dokuz bin kırk beş derlemesi, on nokta "
         "sıfır nokta on dokuz bin kırk beş sürümünde; v1.500.000 değil."},
        {"Daire № 7 ve №12", "Daire numara yedi ve numara on iki"},
        {"Nüfus 2,5 milyon kişi", "Nüfus iki virgül beş milyon kişi"},
        {"II. Dünya Savaşı", "ikinci Dünya Savaşı"},
        {"BR 218 467-3.", "BR iki yüz on sekiz, dört yüz altmış yedi, üç."},
        {"5G ağı", "beş G ağı"},
        {"5 Ocak 2020 tarihinde", "beş ocak iki bin yirmi tarihinde"},
        {"2020-01-05 günü", "beş ocak iki bin yirmi günü"},
        // A number grouped by commas and a date with slashes, as written in English.
        {"1,000,000 kişi 2024/05/12 günü", "bir milyon kişi on iki mayıs iki bin yirmi dört günü"},
        {"v2.1 sürümü 5 US$", "v iki virgül bir sürümü beş amerikan doları"},
        {"1990-2000 yılları", "bin dokuz yüz doksan ila iki bin yılları"},
        {"MÖ 500 yılında", "milattan önce beş yüz yılında"},
        {"Toplantı saat 14:30 UTC", "Toplantı saat on dört otuz u t c"},
        {"Tren 10:00-12:00 arası", "Tren on ila on iki arası"},
        {"½ saat", "yarım saat"},
        {"2 1/2 kilo", "iki buçuk kilo"},
        {"3/4 su bardağı süt ve ¾ bardak un", "dörtte üç su bardağı süt ve dörtte üç bardak un"},
        {"XX. yüzyılın başında", "yirminci yüzyılın başında"},
        {"Bilet 12,50 TL oldu", "Bilet on iki lira elli kuruş oldu"},
        // One digit after the mark of money is tenths.
        {"Bilet 1,5 € veya ₺2,5 oldu", "Bilet bir euro elli sent veya iki lira elli kuruş oldu"},
        {"Fiyat $5k civarı", "Fiyat beş bin dolar civarı"},
        {"Ücret 5 TL/saat", "Ücret saatlik beş lira"},
        {"Kira 15.000 TL/ay", "Kira aylık on beş bin lira"},
        {"Domates 20 TL/kg, giriş 50 TL/kişi.", "Domates kilosu yirmi lira, giriş kişi başı elli lira."},
        {"Kira 5-10 TL arası", "Kira beş ila on lira arası"},
        {"Ücret 5-10 TL/saat, domates 20-25 TL/kg.",
         "Ücret saatlik beş ila on lira, domates kilosu yirmi ila yirmi beş lira."},
        {"Yol 120 km sürdü", "Yol yüz yirmi kilometre sürdü"},
        {"TEM'de km 123'te kaza, 5 km 200 m trafik.",
         "TEM'de kilometre yüz yirmi üçte kaza, beş kilometre iki yüz metre trafik."},
        {"Ø12 ve Ø 110 mm boru", "fi on iki ve fi yüz on milimetre boru"},
        {"4b peronu ve Daire 12a'da", "dört b peronu ve Daire on iki a'da"},
        {"1-3. sınıflar ve 5.–8. haftalar, skor 3-1. Sonra",
         "birinci ila üçüncü sınıflar ve beşinci ila sekizinci haftalar, skor üç bir. Sonra"},
        {"Yarışı 2 saat 05 dakika 09 saniyede bitirdi.", "Yarışı iki saat beş dakika dokuz saniyede bitirdi."},
        {"Yol 1 mi ve 26,2 mi", "Yol bir mil ve yirmi altı virgül iki mil"},
        {"Hava -3 °C oldu", "Hava eksi üç derece oldu"},
        {"Eğim 30°–35° arası.", "Eğim otuz ila otuz beş derece arası."},
        {"316L çelik boru.", "üç yüz on altı le çelik boru."},
        {"Boy 10-20 cm arası", "Boy on ila yirmi santimetre arası"},
        {"Arayın tel: 0532 123 45 67", "Arayın telefon sıfır beş yüz otuz iki yüz yirmi üç kırk beş altmış yedi"},
        // Four digits of a telephone number read as two pairs.
        {"Bizi (0312) 444 5678 ya da (555) 123-4507 numaradan arayın.",
         "Bizi sıfır üç yüz on iki dört yüz kırk dört elli altı yetmiş sekiz ya da beş yüz elli beş yüz yirmi üç kırk "
         "beş sıfır yedi numaradan arayın."},
        {"Merkez (0212) 555 12 34", "Merkez sıfır iki yüz on iki beş yüz elli beş on iki otuz dört"},
        // A national number needs no lead word.
        {"Telefon: 0212 555 12 34", "Telefon: sıfır iki yüz on iki beş yüz elli beş on iki otuz dört"},
        {"Bizi 0532 123 45 67 numaralı hattan arayın.",
         "Bizi sıfır beş yüz otuz iki yüz yirmi üç kırk beş altmış yedi numaralı hattan arayın."},
        // The trunk zero written apart.
        {"Bizi 0 532 123 45 67 ya da 0 212 555 12 34 numaralı hattan arayın.",
         "Bizi sıfır beş yüz otuz iki yüz yirmi üç kırk beş altmış yedi ya da sıfır iki yüz on iki beş yüz elli beş on "
         "iki otuz dört numaralı hattan arayın."},
        {"Yazın ali@ornek.com adresine", "Yazın a l i et ornek nokta com adresine"},
        {"Site www.ornek.com.tr açıldı", "Site v v v nokta ornek nokta com nokta t r açıldı"},
    };
    textnorm_test::check(cases, "tr");
}

// Readings mended where the plain rules leave a token half read.
TEST(TrText, MendedReadings) {
    const std::pair<const char *, const char *> cases[] = {
        // A currency after a scale word is read with the amount.
        {"Gelir 3,2 milyar TL oldu", "Gelir üç virgül iki milyar lira oldu"},
        // A chemical formula or an ion.
        {"Su H₂O ve CO₂, asit H2SO4, iyonlar Fe³⁺ ve Cl⁻.",
         "Su H iki O ve C O iki, asit H iki S O dört, iyonlar Fe üç artı ve Cl eksi."},
        {"Bütçe 500 bin € ve 5 milyon TL", "Bütçe beş yüz bin euro ve beş milyon lira"},
        // A percent sign before a number with a case suffix.
        {"Oyların %52'sini aldı", "Oyların yüzde elli ikisini aldı"},
        {"%3'lük artış ve %50’ye varan indirim", "yüzde üçlük artış ve yüzde elliye varan indirim"},
        // A clock time with a case suffix joins the suffix to its last word.
        {"Toplantı 10:30'da başlayacak, mağaza 09:00'dan itibaren açık.",
         "Toplantı on otuzda başlayacak, mağaza dokuzdan itibaren açık."},
        {"Tren 14:00'e kadar gelir, film 21:15’te.", "Tren on dörde kadar gelir, film yirmi bir on beşte."},
        {"Görüşme saat 14.00'te, mesai 09:00-17:00'ye kadar.",
         "Görüşme saat on dörtte, mesai dokuz ila on yediye kadar."},
        // H.MM before a case suffix is a clock time also without "saat".
        {"Maç Pazar 20.30'da, toplantı 09.00'dan sonra.", "Maç Pazar yirmi otuzda, toplantı dokuzdan sonra."},
        {"Borç 3.500'de kaldı, 25.75'te", "Borç üç bin beş yüzde kaldı, 25.75'te"},
        // A minus before the percent sign is said.
        {"Endeks -%0,8 düştü, dolar %1,2 arttı.",
         "Endeks eksi yüzde sıfır virgül sekiz düştü, dolar yüzde bir virgül iki arttı."},
        {"Endeks -5% ve -2,5 % geriledi.", "Endeks eksi yüzde beş ve eksi yüzde iki virgül beş geriledi."},
        // A word before a version is said as a word; only a short code is spelled.
        {"Python 3.11.4 ve versiyon 2.0.1 gerekli, iOS 17.4.1 değil.",
         "Python üç nokta on bir nokta dört ve versiyon iki nokta sıfır nokta bir gerekli, i O S on yedi nokta "
         "dört nokta bir değil."},
        // A unit with a case suffix joins the suffix to the unit's reading.
        {"100 m'de 9,58 saniyelik rekor.", "yüz metrede dokuz virgül elli sekiz saniyelik rekor."},
        {"Fırını 180 °C'ye ısıtın, dışarısı -5 °C'de.",
         "Fırını yüz seksen dereceye ısıtın, dışarısı eksi beş derecede."},
        {"16 GB'lık bellek ve 10-20 cm'lik boru", "on altı gigabaytlık bellek ve on ila yirmi santimetrelik boru"},
        {"Motor 3000 rpm'de çalışır, 2,4 m × 1,2 m levha.",
         "Motor üç bin devir bölü dakikada çalışır, iki virgül dört metre çarpı bir virgül iki metre levha."},
        // A sign before a number is said before it; a telephone number keeps its plus.
        {"Sabah +5 °C, sonuç ≈ 3, yaş ≥ 18 ve en çok ≤ 5 kişi.",
         "Sabah artı beş derece, sonuç yaklaşık üç, yaş en az on sekiz ve en çok en fazla beş kişi."},
        {"Arayın: +90 212 555 12 34", "Arayın: artı doksan iki yüz on iki beş yüz elli beş on iki otuz dört"},
        // After < and > the number takes the ablative.
        {"Değer < 10 ya da > 40, <3 ve < 3,5 km.",
         "Değer ondan küçük ya da kırktan büyük, üçten küçük ve üç virgül beş kilometreden küçük."},
        // After ≠ the number takes the dative, with the buffer y after a vowel.
        {"5 ≠ 3, x ≠ 2, 10 ≠ 6 ve 1 ≠ 4.",
         "beş üçe eşit değil, x ikiye eşit değil, on altıya eşit değil ve bir dörde eşit değil."},
        {"Koşul: n ≠ 0 ve 8 ≠ 40", "Koşul: n sıfıra eşit değil ve sekiz kırka eşit değil"},
        // A two-part version after a product's name is no date.
        {"Windows 3.11 eskiydi, Python 3.12 yeni; iOS 17.2 çıktı. Toplantı 3.11 tarihinde.",
         "Windows üç nokta on bir eskiydi, Python üç nokta on iki yeni; i O S on yedi nokta iki çıktı. Toplantı üç "
         "kasım tarihinde."},
        // A decimal with a case suffix joins the suffix to its last word.
        {"Oyların %45,5'i, faiz %3,5'e çıktı; 2,5'lik artış.",
         "Oyların yüzde kırk beş virgül beşi, faiz yüzde üç virgül beşe çıktı; iki virgül beşlik artış."},
        // A time zone's offset.
        {"Saat dilimi UTC+3, New York GMT-5.", "Saat dilimi U T C artı üç, New York G M T eksi beş."},
        // A percent sign after the number, also after a blank.
        {"Artış 3,5 % ve 5–10 % oldu.", "Artış yüzde üç virgül beş ve yüzde beş ila on oldu."},
        // Short units of time and science.
        {"2 sa 15 dk 30 sn sürdü.", "iki saat on beş dakika otuz saniye sürdü."},
        {"11,2 km/s, 9,81 m/s², 60 fps, 2 mol/l",
         "on bir virgül iki kilometre bölü saniye, dokuz virgül seksen bir metre bölü saniye kare, altmış kare bölü "
         "saniye, iki mol bölü litre"},
        {"ΔH = −286 kJ/mol", "delta H eşittir eksi iki yüz seksen altı kilojul bölü mol"},
        // A Greek letter alone is named; an ohm after its number stays a unit.
        {"λ = 500 nm, β-karoten, 10 Ω, ω-3", "lambda eşittir beş yüz nanometre, beta-karoten, on ohm, omega-3"},
        // A height in feet and inches; a time whose seconds are led by zero is none.
        {"Boyu 5'11\", tempo 3'05\".", "Boyu beş fit on bir inç, tempo 3'05\"."},
        // A range of days and months closed by points; its point ends a sentence only before a capital.
        {"Tatil 24.12.–06.01. arası, kayıt 1.3.-15.3. Sonra",
         "Tatil yirmi dört aralık ila altı ocak arası, kayıt bir mart ila on beş mart. Sonra"},
        {"24.12.–6.1, 1.2.-3.4.5, 32.12.–06.01.", "24.12.–6.1, 1.2.-3.4.5, 32.12.–06.01."},
        {"100 Mbit/s, 24 MP", "yüz megabit bölü saniye, yirmi dört megapiksel"},
        {"#seçim2023 ve @ahmet_yilmaz, #5", "hashtag seçim iki bin yirmi üç ve et ahmet alt çizgi yilmaz, numara beş"},
        // A room's number after its word reads its point; a date after the word stays one.
        {"Sınav derslik H 1.05, toplantı salon B 2.14'te, oda 3.12'de.",
         "Sınav derslik H bir nokta sıfır beş, toplantı salon B iki nokta on dörtte, oda üç nokta on ikide."},
        {"Oda 12.05.2024 tarihinde, toplantı 3.12'de, amfi 1.5",
         "Oda on iki mayıs iki bin yirmi dört tarihinde, toplantı üç on ikide, amfi bir virgül beş"},
    };
    textnorm_test::check(cases, "tr");
}

// A number with its point before the name of a war, century, league or section is an
// ordinal, inflected names included; before another capitalised word the point ends the
// sentence.
TEST(TrText, OrdinalsBeforeNames) {
    const std::pair<const char *, const char *> cases[] = {
        {"2. Dünya Savaşı 1945'te bitti.", "ikinci Dünya Savaşı bin dokuz yüz kırk beşte bitti."},
        {"19. Yüzyıl'da sanayi gelişti.", "on dokuzuncu Yüzyıl'da sanayi gelişti."},
        {"Başvurular 01.07.2024-15.07.2024 tarihleri arasında",
         "Başvurular bir temmuz iki bin yirmi dört ila on beş temmuz iki bin yirmi dört tarihleri arasında"},
        // The first of two dates without its year takes the second's: a billing period.
        {"Fatura dönemi 01.01.–31.03.2024, yağış 15 l/m², CO₂ 125 g/km.",
         "Fatura dönemi bir ocak iki bin yirmi dört ila otuz bir mart iki bin yirmi dört, yağış on beş litre bölü "
         "metrekare, C O iki, yüz yirmi beş gram bölü kilometre."},
        {"Yargıtay 3. Hukuk Dairesi ve 12. Ceza Dairesi, Bakırköy 2. Aile Mahkemesi",
         "Yargıtay üçüncü Hukuk Dairesi ve on ikinci Ceza Dairesi, Bakırköy ikinci Aile Mahkemesi"},
        {"21. Yüzyılın başında", "yirmi birinci Yüzyılın başında"},
        {"Takım 3. Lig'e düştü.", "Takım üçüncü Lig'e düştü."},
        {"1. Bölüm: Giriş", "birinci Bölüm: Giriş"},
        {"TBMM 27. Dönem milletvekili", "TBMM yirmi yedinci Dönem milletvekili"},
        {"Adres: 123. Sokak, 2. Cadde", "Adres: yüz yirmi üçüncü Sokak, ikinci Cadde"},
        {"Skor 2. Sonra gol geldi.", "Skor iki. Sonra gol geldi."},
        {"Yaşı 25. Ali ise 30 yaşında.", "Yaşı yirmi beş. Ali ise otuz yaşında."},
        {"Sayfa 12. Bu konuda bilgi var.", "Sayfa on iki. Bu konuda bilgi var."},
        {"Yıl 1923. Cumhuriyet ilan edildi.", "Yıl bin dokuz yüz yirmi üç. Cumhuriyet ilan edildi."},
        {"Skor 2-2. Dünya basını yazdı.", "Skor iki iki. Dünya basını yazdı."},
        {"II. Perde, 3. Sahne'de 5. Madde okundu.", "ikinci Perde, üçüncü Sahne'de beşinci Madde okundu."},
        {"IV. Murat tahta çıktı, II. Beyazıt ise öldü.", "dördüncü Murat tahta çıktı, ikinci Beyazıt ise öldü."},
        {"Papa XVI. Benedikt ve Benedikt XVI; IV. Bölüm ve Bölüm IV.",
         "Papa on altıncı Benedikt ve Benedikt on altıncı; dördüncü Bölüm ve Bölüm dört."},
        {"II. Mehmet'in fethi ve II. Dünya Savaşı'nda olanlar.",
         "ikinci Mehmet'in fethi ve ikinci Dünya Savaşı'nda olanlar."},
        // The names and words around a numeral keep their case.
        {"Louis XIV ve Elizabeth II, XIV. Louis ve II. Elizabeth.",
         "Louis on dördüncü ve Elizabeth ikinci, on dördüncü Louis ve ikinci Elizabeth."},
        {"Bölüm III, Cilt II, bölüm IV ve Chapter V.", "Bölüm üç, Cilt iki, bölüm dört ve bölüm beş."},
        {"II. Ali geldi, Louis bey geldi.", "II. Ali geldi, Louis bey geldi."},
        {"Papa II. Jean Paul Polonyalıydı; Jean 5 yaşında.", "Papa ikinci Jean Paul Polonyalıydı; Jean beş yaşında."},
    };
    textnorm_test::check(cases, "tr");
}

// Travel, media and social media: ordinals before a work's name, round the clock, counts
// written short, age limits, doses, weekday spans and tags with a case suffix.
TEST(TrText, TravelMediaAndSocial) {
    const std::pair<const char *, const char *> cases[] = {
        {"Lens f/2.8, zoom F/3.5-5.6.", "Lens f iki virgül sekiz, zoom F üç virgül beş ila beş virgül altı."},
        {"Beethoven'ın 5. Senfonisi ve 3. Peron.", "Beethoven'ın beşinci Senfonisi ve üçüncü Peron."},
        {"7/24 ve 24/7 açık, 3/24 oranı.", "yedi yirmi dört ve yirmi dört yedi açık, üç bölü yirmi dört oranı."},
        {"Puan: 4,5/5, 8/10 verdim.", "Puan: dört virgül beş bölü beş, sekiz bölü on verdim."},
        {"Chopin, Op. 27 No. 2", "Chopin, opus yirmi yedi numara iki"},
        {"Film süresi 135 min, 2 sa 30 dk.", "Film süresi yüz otuz beş dakika, iki saat otuz dakika."},
        {"1v1 ve 11v11 maç, 1080p video, 5G ağı.", "bire bir ve on bire on bir maç, bin seksen p video, beş G ağı."},
        {"x2 bonus, BMW X3 ve 2x3", "iki kat bonus, BMW X üç ve iki çarpı üç"},
        {"Hız ×10 arttı, (×3) ve 6 × 2", "Hız on kat arttı, (üç kat) ve altı çarpı iki"},
        {"Bu 2x daha hızlı, zoom 1,5x.", "Bu iki kat daha hızlı, zoom bir virgül beş kat."},
        {"Dün S01E05 ve s2e10 izledim.", "Dün birinci sezon beşinci bölüm ve ikinci sezon onuncu bölüm izledim."},
        {"10k takipçi, 1,2M izlenme, 3 Mn beğeni, 4k video.",
         "on bin takipçi, bir virgül iki milyon izlenme, üç milyon beğeni, dört k video."},
        {"1.2K takipçi, 1B beğeni, 1,2B beğeni.", "bir virgül iki bin takipçi, bin beğeni, bir virgül iki bin beğeni."},
        {"18+ içerik, 2+3=5.", "on sekiz artı içerik, iki artı üç eşittir beş."},
        {"5k+ takipçi, 10k+ beğeni, 100+ kişi ve 4k video.",
         "beş bin artı takipçi, on bin artı beğeni, yüz artı kişi ve dört k video."},
        // A run of marks stays on the word before it.
        {"%100!! 2024!!! Ne?! 5?! 5 !", "yüzde yüz!! iki bin yirmi dört!!! Ne?! beş?! beş!"},
        {"Bekle ... 5 ... 6", "Bekle ... beş ... altı"},
        // A point that opens an ellipsis makes no ordinal.
        {"Bekle 5... 10.. tamam, 3. sırada...", "Bekle beş... on.. tamam, üçüncü sırada..."},
        {"Günde 1-0-1 alın, 5-3-2 dizilişi.", "Günde bir sıfır bir alın, beş üç iki dizilişi."},
        {"Pzt-Cum açık, Cts-Paz kapalı; Pzt ve Sal.",
         "pazartesiden cumaya açık, cumartesiden pazara kapalı; pazartesi ve salı."},
        {"@ayse_92'yi ve #istanbul2024'ü takip et.",
         "et ayse alt çizgi doksan ikiyi ve hashtag istanbul iki bin yirmi dördü takip et."},
    };
    textnorm_test::check(cases, "tr");
}

// Shops, timetables, software and forms: prices closed by a dash, a suffix after an amount
// whose currency comes first, weekdays in full, the end of a day, a version after its word and
// an identity's number after No.
TEST(TrText, ShopsTimetablesAndVersions) {
    const std::pair<const char *, const char *> cases[] = {
        // An exchange rate and a sum of amounts with a currency's code; a range of them stays a range.
        {"Kur 1 EUR = 1,08 USD, 100 TL + 19 TL = 119 TL, fiyat 100 USD - 200 USD.",
         "Kur bir euro eşittir bir amerikan doları sekiz sent, yüz lira artı on dokuz lira eşittir yüz on dokuz lira, "
         "fiyat yüz amerikan doları ila iki yüz amerikan doları."},
        {"Fiyat 99,- TL, indirimle 1.250,-₺ yerine 150.- €.",
         "Fiyat doksan dokuz lira, indirimle bin iki yüz elli lira yerine yüz elli euro."},
        {"₺100'e aldım, $5'lık kart, €50'den başlayan fiyatlar, 100'e kadar say.",
         "yüz liraya aldım, beş dolarlık kart, elli eurodan başlayan fiyatlar, yüze kadar say."},
        {"Market Pazartesi-Cuma 08:00-24:00 açık, Salı–Perşembe kapalı, Ali-Cuma geldi.",
         "Market pazartesiden cumaya sekiz ila yirmi dört açık, salıdan perşembeye kapalı, Ali-Cuma geldi."},
        {"Poliklinik Pzt.–Cum. 09.00–17.00, Cts.-Paz. kapalı.",
         "Poliklinik pazartesiden cumaya dokuz ila on yedi, cumartesiden pazara kapalı."},
        {"Gece 24:00'e kadar, saat 24.00'te kapanır.", "Gece yirmi dörde kadar, saat yirmi dörtte kapanır."},
        {"Sürüm 2.1 çıktı, versiyon 3.0 ve sürüm 10.4.1, 2,5 kat hızlı.",
         "Sürüm iki nokta bir çıktı, versiyon üç nokta sıfır ve sürüm on nokta dört nokta bir, iki virgül beş kat "
         "hızlı."},
        // The number of a table, a figure or a chart is read with nokta, a decimal after another word with virgül.
        {"Şekil 2.1 ve Tablo 3.2, grafik 1.12; şişe 1.5 litre, Tablo 1,5.",
         "Şekil iki nokta bir ve Tablo üç nokta iki, grafik bir nokta on iki; şişe bir virgül beş litre, Tablo bir "
         "virgül beş."},
        {"Madde 5.2'ye göre, Tablo 3.2'de görülür.", "Madde beş nokta ikiye göre, Tablo üç nokta ikide görülür."},
        {"Hata 0x80070005, adres 0xFF.",
         "Hata sıfır iks sekiz sıfır sıfır yedi sıfır sıfır sıfır beş, adres sıfır iks fe fe."},
        {"Madde 5.2 ve Bölüm 3.4 uyarınca, fıkra 1.1.",
         "Madde beş nokta iki ve Bölüm üç nokta dört uyarınca, fıkra bir nokta bir."},
        {"Vergi No: 1234567890, Kapı No: 15",
         "Vergi numara bir iki üç dört beş altı yedi sekiz dokuz sıfır, Kapı numara on beş"},
        // An IBAN after its word or of a Turkish account's shape: its letters, the check digits and then digit by
        // digit.
        {"IBAN: TR33 0006 1005 1978 6457 8413 26",
         "IBAN: T R otuz üç sıfır sıfır sıfır altı bir sıfır sıfır beş bir dokuz yedi sekiz altı dört beş yedi sekiz "
         "dört bir üç iki altı"},
        {"Hesap TR050006100519786457841326, IBAN DE89 3704 0044 0532 0130 00.",
         "Hesap T R sıfır beş sıfır sıfır sıfır altı bir sıfır sıfır beş bir dokuz yedi sekiz altı dört beş yedi "
         "sekiz dört bir üç iki altı, IBAN D E seksen dokuz üç yedi sıfır dört sıfır sıfır dört dört sıfır beş üç iki "
         "sıfır bir üç sıfır sıfır sıfır."},
        // Two place names parted by a slash; small words and codes keep theirs.
        {"Adres: Bağdat Cad. No: 15/3 Kadıköy/İstanbul, ve/veya A/B.",
         "Adres: Bağdat caddesi numara on beş bölü üç Kadıköy, İstanbul, ve/veya A/B."},
        // A flat's D after a door number is daire.
        {"Atatürk Cad. No: 45 D: 3 Kadıköy, No:7 D:12.",
         "Atatürk caddesi numara kırk beş daire üç Kadıköy, numara yedi daire on iki."},
        // Thirteen digits are a code read digit by digit; twelve are still a count.
        {"Takip numarası 1234567890123, tutar 123456789012.",
         "Takip numarası bir iki üç dört beş altı yedi sekiz dokuz sıfır bir iki üç, tutar yüz yirmi üç milyar dört "
         "yüz "
         "elli altı milyon yedi yüz seksen dokuz bin on iki."},
        {"Bütçe 1500000000000 TL.", "Bütçe bir trilyon beş yüz milyar lira."},
        {"Tarifte 13/8 değil 1 3/8 bardak, 11/2 numara.",
         "Tarifte on üç bölü sekiz değil bir tam sekizde üç bardak, on bir bölü iki numara."},
        // A season's or a financial year's two years with a slash; other years with one stay a fraction.
        {"2025/26 mali yılı, 2023/2024 sezonu, 2023/2025 değil.",
         "iki bin yirmi beş ila yirmi altı mali yılı, iki bin yirmi üç ila iki bin yirmi dört sezonu, iki bin yirmi "
         "üç bölü iki bin yirmi beş değil."},
    };
    textnorm_test::check(cases, "tr");
}

// A score is said number after number: after a colon, and around a dash where the second
// number is not above the first; a range keeps "ila".
TEST(TrText, Scores) {
    const std::pair<const char *, const char *> cases[] = {
        {"Maç 3:0 bitti.", "Maç üç sıfır bitti."},
        // A lap time with its fraction of a second; a clock time stays one, a case suffix leaves it.
        {"Tur zamanı 1:32.456, 2:05,3, saat 10:30, 1:23,45'lik derece.",
         "Tur zamanı bir dakika otuz iki virgül dört yüz elli altı saniye, iki dakika beş virgül üç saniye, saat on "
         "otuz, 1:23,45'lik derece."},
        {"Galatasaray Fenerbahçe'yi 2-1 yendi.", "Galatasaray Fenerbahçe'yi iki bir yendi."},
        {"Maç 1-1 bitti, basketbolda 85-78.", "Maç bir bir bitti, basketbolda seksen beş yetmiş sekiz."},
        // A team's wins, draws and losses by their letters; a byte's B stays one.
        {"Takım 12 G 3 B 5 M ile bitirdi; 12G 3B 5M, 39 puan.",
         "Takım on iki galibiyet üç beraberlik beş mağlubiyet ile bitirdi; on iki galibiyet üç beraberlik beş "
         "mağlubiyet, otuz dokuz puan."},
        {"Dosya 3 B, 12 G 3 B 5 MB", "Dosya üç bayt, on iki G üç bayt beş megabayt"},
        {"Sıcaklık 18-25 derece arasında.", "Sıcaklık on sekiz ila yirmi beş derece arasında."},
        // A range of signed temperatures with an ellipsis, a tilde or a dash before the sign.
        {"Sıcaklık −3…+5°, gece -8 ~ -2 °C, gündüz −3–+5 °C; sürüm 3...5.",
         "Sıcaklık eksi üç ile artı beş derece, gece eksi sekiz ile eksi iki derece, gündüz eksi üç ile artı beş "
         "derece; "
         "sürüm 3...5."},
        {"Sayfa 10-20 arası.", "Sayfa on ila yirmi arası."},
        // Hours, minutes and seconds before ile and a verb of finishing are a race time.
        {"Maratonu 2:05:37 ile bitirdi, yarışı 1:00:09 ile tamamladı.",
         "Maratonu iki saat beş dakika otuz yedi saniye ile bitirdi, yarışı bir saat dokuz saniye ile tamamladı."},
        {"Ultra maratonu 12:05:37 ile koştu.", "Ultra maratonu on iki saat beş dakika otuz yedi saniye ile koştu."},
        // One digit of hours with no clock word is a time taken, tenths of its seconds too; after saat, or
        // before a case suffix, it stays a clock time.
        {"21,1 km'de 1:03:12, bitişte 2:08:35.4; saat 9:05:30, 9:05:30'da.",
         "yirmi bir virgül bir kilometrede bir saat üç dakika on iki saniye, bitişte iki saat sekiz dakika otuz beş "
         "virgül dört saniye; saat dokuz sıfır beş otuz, dokuz sıfır beş otuzda."},
        {"Maratonu 2:55:12'de bitirdi, 2:00:00'da tamamladı, 1:02:03.4'te koştu; 2:55:12'de başladı.",
         "Maratonu iki saat elli beş dakika on iki saniyede bitirdi, iki saatte tamamladı, bir saat iki dakika üç "
         "virgül dört saniyede koştu; iki elli beş on ikide başladı."},
        // After a date the time is its clock time.
        {"Kayıt 14.03.2024 9:05:30", "Kayıt on dört mart iki bin yirmi dört dokuz sıfır beş otuz"},
        // With no race's word or verb by it, a clock with seconds; seconds of zero unsaid.
        {"Toplantı 9:30:00 başlıyor, maraton 2:08:35 sürdü.",
         "Toplantı dokuz otuz başlıyor, maraton iki saat sekiz dakika otuz beş saniye sürdü."},
        // A gap to another racer after its plus; a zone's offset stays a clock time.
        {"Etapta fark +0:42, ikinci (+1:05), GMT +5:30.",
         "Etapta fark artı kırk iki saniye, ikinci (artı bir dakika beş saniye), GMT artı beş otuz."},
        // Set scores in a list are scores, a rising one too; a lone rising pair stays a range.
        {"Maçı 6-4, 3-6, 7-5 kazandı.", "Maçı altı dört, üç altı, yedi beş kazandı."},
        {"Nadal 6-7, 7-6 ile kazandı; 3-6 yaş, sayfa 3-6, 8-10.",
         "Nadal altı yedi, yedi altı ile kazandı; üç ila altı yaş, sayfa üç ila altı, sekiz ila on."},
        // A case suffix after the second number joins its word.
        {"3-1'lik galibiyet, maç 2-0'a döndü, 1-0'lık skor.",
         "üç birlik galibiyet, maç iki sıfıra döndü, bir sıfırlık skor."},
        {"10-20'ye kadar say, 1990-2000'li yıllar.",
         "on ila yirmiye kadar say, bin dokuz yüz doksan ila iki binli yıllar."},
    };
    textnorm_test::check(cases, "tr");
}

// Reference and title abbreviations, units of a prescription, and a letter written onto a
// house number, which is no byte.
TEST(TrText, ReferencesAndPrescriptions) {
    const std::pair<const char *, const char *> cases[] = {
        {"Bkz. s. 23, ss. 12–15.", "bakınız sayfa yirmi üç, sayfa on iki ila on beş."},
        {"TCK md. 12 uyarınca Sn. Ali Bey", "TCK madde on iki uyarınca sayın Ali Bey"},
        {"XX. yy. başında Hz. Ömer, örn. bir kedi", "yirminci yüzyıl başında hazreti Ömer, örneğin bir kedi"},
        // After a number they are no abbreviations.
        {"Frekans 50 Hz. Süre 5 s.", "Frekans elli hertz. Süre beş saniye."},
        {"0,5 mg/kg, nabız 72 bpm", "sıfır virgül beş miligram bölü kilogram, nabız yetmiş iki atım bölü dakika"},
        {"Doz 10 mg/kg/gün, en çok 400 mg/gün.",
         "Doz günde on miligram bölü kilogram, en çok günde dört yüz miligram."},
        {"Tansiyon 120/80 mmHg.", "Tansiyon yüz yirmi bölü seksen milimetre cıva."},
        {"Atatürk Cad. No: 12/A.", "Atatürk caddesi numara on iki bölü A."},
        {"Cumhuriyet Mah. No:7/2 Çankaya", "Cumhuriyet mahallesi numara yedi bölü iki Çankaya"},
        {"Daire 4B, 512 B veri", "Daire dört B, beş yüz on iki bayt veri"},
        {"COVID-19 salgını, H1N1 virüsü ve B12 vitamini.",
         "COVID on dokuz salgını, H bir N bir virüsü ve B on iki vitamini."},
        {"Sipariş numarası 123456789, kapı numarası 12.",
         "Sipariş numarası bir iki üç dört beş altı yedi sekiz dokuz, kapı numarası on iki."},
        {"Rezervasyon kodu AB12345, takip numarası TR123456789.",
         "Rezervasyon kodu A B bir iki üç dört beş, takip numarası T R bir iki üç dört beş altı yedi sekiz dokuz."},
        {"Menü: 3 x 12,50 TL ödedim, 2 x 5 TL eder 10 TL.",
         "Menü: üç çarpı on iki lira elli kuruş ödedim, iki çarpı beş lira eder on lira."},
        // A case suffix after the code's number joins its last word.
        {"COVID-19'a karşı F-16'ların ve A320'lerin önünde B12'yi aldı.",
         "COVID on dokuza karşı F on altıların ve A üç yüz yirmilerin önünde B on ikiyi aldı."},
        {"COVID-19'XY, ABD'de ve AB'nin", "COVID-19'XY, ABD'de ve AB'nin"},
        // A standard's number reads its hyphens, no range; a page range after it stays one.
        {"TS EN 60335-1 ve IEC 60601-1-2'ye uygun, s. 12-15.",
         "TS EN altmış bin üç yüz otuz beş tire bir ve IEC altmış bin altı yüz bir tire bir tire ikiye uygun, sayfa "
         "on iki ila on beş."},
    };
    textnorm_test::check(cases, "tr");
}

// Shapes that no category reads stay as they are written.
TEST(TrText, NoReading) {
    const std::pair<const char *, const char *> cases[] = {
        {"h2o", "h2o"},
        {"Bölüm iv", "Bölüm iv"},
        {"II. dünya savaşı", "II. dünya savaşı"},
        {"14:30 utc", "on dört otuz utc"},
        {"5 oca", "beş oca"},
        {"ali@ornek.com/x", "ali@ornek.com/x"},
    };
    textnorm_test::check(cases, "tr");
}

// Opening hours written with points: a range of two clock times, and a time HH.MM alone that
// no date reads.
TEST(TrText, DottedClockRanges) {
    const std::pair<const char *, const char *> cases[] = {
        {"Salı 10.00-17.00 arası açık.", "Salı on ila on yedi arası açık."},
        {"09.30-12.00", "dokuz otuz ila on iki"},
        {"Saat 10.00–17.00", "Saat on ila on yedi"},
        {"12.30-12.45 arası", "on iki otuz ila on iki kırk beş arası"},
        {"1.000-2.000 TL", "bin ila iki bin lira"},
        {"Giriş 14.00, çıkış 11.00; kalkış 06.45.", "Giriş on dört, çıkış on bir; kalkış altı kırk beş."},
        {"Mağaza 09.00 - 18.00 açık, 10.30 ile 12.00 arasında.",
         "Mağaza dokuz ila on sekiz açık, on otuz ile on iki arasında."},
        {"11.05 tarihinde, oran 1.25, boy 1.80, 25.30 ve 10.15.7 sürümü.",
         "on bir mayıs tarihinde, oran bir virgül yirmi beş, boy bir virgül seksen, yirmi beş virgül otuz ve on "
         "nokta on beş nokta yedi sürümü."},
    };
    textnorm_test::check(cases, "tr");
}

// A case suffix after a numeric date joins the year.
TEST(TrText, NumericDatesWithACaseSuffix) {
    const std::pair<const char *, const char *> cases[] = {
        {"12.05.1990'da doğdum.", "on iki mayıs bin dokuz yüz doksanda doğdum."},
        {"12/05/1990'dan", "on iki mayıs bin dokuz yüz doksandan"},
        {"01.01.2000'e kadar", "bir ocak iki bine kadar"},
        {"12.05.1990'xx", "12.05.1990'xx"},
        {"29.12.2026 tarihinde", "yirmi dokuz aralık iki bin yirmi altı tarihinde"},
        // A day and a month that write no clock time take the suffix on the month's name in its harmony.
        {"Kampanya 01.02'den itibaren, 31.07'ye kadar geçerli.",
         "Kampanya bir şubattan itibaren, otuz bir temmuza kadar geçerli."},
        {"05.06'ya kadar, 01.08'de, 25.12'nin", "beş hazirana kadar, bir ağustosta, yirmi beş aralığın"},
        {"15.03'e kadar, 20.04'te", "on beş sıfır üçe kadar, yirmi sıfır dörtte"},
    };
    textnorm_test::check(cases, "tr");
}

// A size or a dose with 'x' keeps its unit.
TEST(TrText, SizesWithTheirUnit) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ölçüler 30x40 cm.", "Ölçüler otuz çarpı kırk santimetre."},
        {"Koli 30x20x15 cm, masa 1,5 x 0,8 x 0,75 m.",
         "Koli otuz çarpı yirmi çarpı on beş santimetre, masa bir virgül beş çarpı sıfır virgül sekiz çarpı sıfır "
         "virgül "
         "yetmiş beş metre."},
        {"30 x 40 cm", "otuz çarpı kırk santimetre"},
        {"Günde 2x500 mg.", "Günde iki çarpı beş yüz miligram."},
        // A unit's point before a number ends its sentence; before a word it is the unit's.
        {"250 g. 2-8 °C'de saklayın.", "iki yüz elli gram. iki ila sekiz derecede saklayın."},
        {"250 gr. un, 2 yumurta", "iki yüz elli gram un, iki yumurta"},
        {"Rüzgâr 25 km/sa hızla esecek.", "Rüzgâr saatte yirmi beş kilometre hızla esecek."},
        // A place in a table before a name; after a colon the point may end a sentence.
        {"1. Galatasaray 45 puan, 2. Fenerbahçe 43 puan",
         "birinci Galatasaray kırk beş puan, ikinci Fenerbahçe kırk üç puan"},
        {"Oda sayısı: 3. Bina yaşı: 10.", "Oda sayısı: üç. Bina yaşı: on."},
        {"Puan durumu: 1. Galatasaray 45 puan", "Puan durumu: birinci Galatasaray kırk beş puan"},
        {"3 x 2,5 kg dambıl.", "üç çarpı iki virgül beş kilogram dambıl."},
        {"3 x 4 = 12", "üç çarpı dört eşittir on iki"},
        {"Hacim 2³ ve yoğunluk 10⁻³, alan x².", "Hacim iki küp ve yoğunluk on üzeri eksi üç, alan x kare."},
        {"Formül E=mc² ve y=x³, a=b değil.", "Formül E eşittir mc kare ve y eşittir x küp, a=b değil."},
        {"Güven aralığı 1,2–3,4 idi.", "Güven aralığı bir virgül iki ila üç virgül dört idi."},
        {"PM2,5 ve PM10 değerleri", "P M iki virgül beş ve P M on değerleri"},
        {"Yük maks. 120 kg, süre 5 min.", "Yük maksimum yüz yirmi kilogram, süre beş dakika."},
        {"Elektrik 0,32 €/kWh, benzin 1,89 €/l.",
         "Elektrik kilovatsaati otuz iki sent, benzin litresi bir euro seksen dokuz sent."},
    };
    textnorm_test::check(cases, "tr");
}

// Threads normalizing at once each keep their own scan state.
TEST(TrText, ThreadsAgree) {
    const std::vector<std::string> texts = {
        "5 Ocak 2020 tarihinde 12,50 TL ödendi.", "tel: 0532 123 45 67 veya ali@ornek.com",
        "XIX. yüzyıl ve 3. bölüm, %50 ve 2+3=5.", "Saat 14:30 UTC, 10-20 cm ve ½ saat."};
    std::vector<std::string> expected;
    for (const std::string & text : texts) {
        expected.push_back(textnorm_test::normalize(text, "tr"));
    }
    std::vector<std::vector<std::string>> got(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < got.size(); ++t) {
        threads.emplace_back([&, t] {
            const textnorm_test::Handle handle = textnorm_test::new_handle();
            for (int round = 0; round < 20; ++round) {
                for (const std::string & text : texts) {
                    got[t].push_back(textnorm_test::normalize(handle.get(), text, "tr"));
                }
            }
        });
    }
    for (std::thread & thread : threads) {
        thread.join();
    }
    for (const std::vector<std::string> & outputs : got) {
        for (size_t i = 0; i < outputs.size(); ++i) {
            EXPECT_EQ(outputs[i], expected[i % texts.size()]);
        }
    }
}

// Shopping, cars and ratings: hours and minutes written short, stars, short scale words
// before a currency, engine power and torque.
TEST(TrText, ShoppingCarsAndRatings) {
    const std::pair<const char *, const char *> cases[] = {
        {"Süre: 2h 15m, film 1 h 30 min.", "Süre: iki saat on beş dakika, film bir saat otuz dakika."},
        // After a count "saat" is the unit, before a clock time its lead.
        {"Film 3 saat 15 dk. sürdü, 2 saat sonra saat 5 oldu.",
         "Film üç saat on beş dakika sürdü, iki saat sonra saat beş oldu."},
        // Hours and minutes with a colon before the word for hours; with a case suffix they stay.
        {"Film 1:30 saat sürüyor, yol 2:00 saat, mola 0:45 sa.; 1:30 saatte bitti.",
         "Film bir saat otuz dakika sürüyor, yol iki saat, mola kırk beş dakika; bir otuz saatte bitti."},
        {"Puan: ★★★★☆, otel ★★★★★.", "Puan: beş üzerinden dört yıldız, otel beş yıldız."},
        {"Puan 4,7★, 4,5 ★", "Puan dört virgül yedi yıldız, dört virgül beş yıldız"},
        {"Tempo 5:20/km, sonra 6:00/km.",
         "Tempo kilometre başına beş dakika yirmi saniye, sonra kilometre başına altı dakika."},
        {"Tüketim 5,5 lt/100 km, şehirde 6 l/100km.",
         "Tüketim yüz kilometrede beş virgül beş litre, şehirde yüz kilometrede altı litre."},
        {"Tüketim 16,5 kWh/100 km.", "Tüketim yüz kilometrede on altı virgül beş kilovatsaat."},
        {"CAS No. 7647-14-5, etanol CAS 64-17-5.",
         "CAS No. yedi altı dört yedi, bir dört, beş, etanol CAS altı dört, bir yedi, beş."},
        {"Kod 0x1F, adres 0x80070005.",
         "Kod sıfır iks bir fe, adres sıfır iks sekiz sıfır sıfır yedi sıfır sıfır sıfır beş."},
        {"Değer 0x1F'e eşit, 0xFF'i okur.", "Değer sıfır iks bir fe'ye eşit, sıfır iks fe fe'yi okur."},
        {"Ege'de M4,5 büyüklüğünde deprem.", "Ege'de M dört virgül beş büyüklüğünde deprem."},
        {"Çekilen sayılar: 5 - 12 - 23 - 31 - 34, ama 9 - 3 - 2 = 4.",
         "Çekilen sayılar: beş, on iki, yirmi üç, otuz bir, otuz dört, ama dokuz eksi üç eksi iki eşittir dört."},
        {"TCK Md. 5/2 uyarınca", "TCK madde beş bölü iki uyarınca"},
        {"Giriş 230 V ~ 50 Hz, 230V~50Hz, AC 230V~.",
         "Giriş iki yüz otuz volt elli hertz, iki yüz otuz volt elli hertz, AC iki yüz otuz volt."},
        {"Kettle 1800 W, 230 V~ 50 Hz; not ortalaması 3,7/4,0.",
         "Kettle bin sekiz yüz vat, iki yüz otuz volt elli hertz; not ortalaması üç virgül yedi bölü dört virgül "
         "sıfır."},
        {"TEM'in 23. km'sinde kaza, 120. km'de 3 km kuyruk.",
         "TEM'in yirmi üçüncü kilometresinde kaza, yüz yirminci kilometrede üç kilometre kuyruk."},
        {"Örneklem n=250, p<0,05 ve p≤0,01.",
         "Örneklem n eşittir iki yüz elli, p sıfır virgül sıfır beşten küçük ve p en fazla sıfır virgül sıfır bir."},
        {"Şirket 1,2 mn TL kâr, 5 mlr TL ciro açıkladı.",
         "Şirket bir virgül iki milyon lira kâr, beş milyar lira ciro açıkladı."},
        {"Maliyeti 3 mlr. TL, kârı 1,5 mn. TL oldu.", "Maliyeti üç milyar lira, kârı bir virgül beş milyon lira oldu."},
        {"16 GB DDR5-5600 bellek, A320-200 uçağı, LPDDR5X-8533 ve COVID-19; ekran 1920 × 1080 @ 144 Hz, e-posta "
         "a@b.com.",
         "on altı gigabayt D D R beş beş bin altı yüz bellek, A üç yüz yirmi iki yüz uçağı, LPDDR beş X sekiz bin beş "
         "yüz otuz üç ve COVID on dokuz; ekran bin dokuz yüz yirmi çarpı bin seksen, yüz kırk dört hertz, e-posta a "
         "et b nokta com."},
        {"Fatura no. 2024/0153, Referans No: 20240115-001, Kapı no. 12, ****1234 ile biten kart, 5**2.",
         "Fatura no. iki sıfır iki dört sıfır bir beş üç, Referans No: iki sıfır iki dört sıfır bir bir beş sıfır "
         "sıfır bir, Kapı numara on iki, **** bir iki üç dört ile biten kart, 5**2."},
        {"1,2B beğeni, 12K takipçi, 3,4M görüntülenme; 300 K sıcaklık ve 12B sınıfı.",
         "bir virgül iki bin beğeni, on iki bin takipçi, üç virgül dört milyon görüntülenme; üç yüz kelvin sıcaklık ve "
         "on iki B sınıfı."},
        {"Motor 150 HP ve 250 Nm tork üretiyor.",
         "Motor yüz elli beygir gücü ve iki yüz elli newton metre tork üretiyor."},
        {"Tork 25 N·m.", "Tork yirmi beş newton metre."},
        {"Lastik 205/55 R16 91V, akü 12 V.",
         "Lastik iki yüz beş bölü elli beş R on altı doksan bir V, akü on iki volt."},
        {"Vida M6×30, M8x1,25 diş, M10 somun; 5W-30 ve 10W40 yağ, 5 W lamba.",
         "Vida M altı çarpı otuz, M sekiz çarpı bir virgül yirmi beş diş, M on somun; beş W otuz ve on W kırk yağ, beş "
         "vat lamba."},
        {"Beden 38/40, beden: 42/44, 3/4 oranı.", "Beden otuz sekiz kırk, beden: kırk iki kırk dört, dörtte üç oranı."},
        {"Beden 36/38 (40/42) stokta.", "Beden otuz altı otuz sekiz (kırk kırk iki) stokta."},
        // A diagnosis's code reads its digits one by one, its point said.
        {"Tanı kodu: J06.9, ICD-10: E11.9.", "Tanı kodu: J sıfır altı nokta dokuz, I C D on: E bir bir nokta dokuz."},
        {"A4 kağıt, 80 g/m², 12 pt, 1 oz altın.",
         "A dört kağıt, seksen gram bölü metrekare, on iki punto, bir ons altın."},
        // Carbon dioxide's equivalent and the formula per a unit; a reference code's slash, no fraction.
        {"120 g CO₂e/km, CO2/kWh", "yüz yirmi gram C O iki eşdeğeri kilometre başına, C O iki kilovatsaat başına"},
        {"ref. JD-2025/14, 1/4", "ref. J D iki bin yirmi beş eğik çizgi on dört, çeyrek"},
        // A count with a plus before its word is so many or more; a sum stays.
        {"3+ yıl deneyim, 3+1 daire, 18+ etkinlik",
         "üç ve üzeri yıl deneyim, üç artı bir daire, on sekiz artı etkinlik"},
        // A blood count per litre after its power of ten.
        {"WBC 4,5–11,0 × 10⁹/L", "WBC dört virgül beş ila on bir virgül sıfır çarpı on üzeri dokuz bölü litre"},
        // A device's memory and its storage over a slash, two mains frequencies; a share of a gigabyte stays.
        {"8/256 GB, 3/5 GB, 230 V 50/60 Hz",
         "sekiz, iki yüz elli altı gigabayt, beşte üç gigabayt, iki yüz otuz volt elli veya altmış hertz"},
        // A sheet's range of frequencies, a speaker's sensitivity, a bit depth with its rate, a video's mode and
        // chroma; a rate of bits, a ratio of three and a price per month stay as they read.
        {"Hoparlör 20 Hz–20 kHz ±3 dB, hassasiyet 89 dB/1 W/1 m, DAC 24-bit/192 kHz.",
         "Hoparlör yirmi hertz ila yirmi kilohertz artı eksi üç desibel, hassasiyet seksen dokuz desibel, bir vat, bir "
         "metre, DAC yirmi dört bit, yüz doksan iki kilohertz."},
        {"Video 8K/30p, 4:2:2 10-bit; 100 Mbit/s, 14:2:2, 8K/month",
         "Video sekiz K otuz p, dört iki iki on bit; yüz megabit bölü saniye, 14:2:2, 8K/month"},
        // A kelvin's K after an equals sign, a second's s after a power of ten; a code's K stays.
        {"3,2 × 10⁻⁴ s, 10⁻⁴ sn", "üç virgül iki çarpı on üzeri eksi dört saniye, on üzeri eksi dört sn"},
        // A launch's countdown says its sign; a model's hyphen stays.
        {"T−10 s, T+30 s, T-34", "T eksi on saniye, T artı otuz saniye, T otuz dört"},
        // A launch's clock by its parts, no zero hours.
        {"T+00:02:30, T−01:10:00", "T artı iki dakika otuz saniye, T eksi bir saat on dakika"},
        // A heading's degrees, a wort's Plato and a climbing grade.
        {"Baş 090°, 20 °P, UIAA VI+", "Baş doksan derece, yirmi derece Plato, UIAA altı artı"},
        // A transponder's code digit by digit.
        {"Transponder 7700, squawk 7500", "Transponder yedi yedi sıfır sıfır, squawk yedi beş sıfır sıfır"},
        // A watch's rate a day from its slowest to its fastest; a fraction stays one.
        {"Günlük −4/+6 s, 3/4", "Günlük eksi dört ile artı altı saniye, dörtte üç"},
        // A count of times glued to its sign before a dose; a product stays.
        {"Günde 3× 1–2 tablet, 3×4", "Günde üç kez bir ila iki tablet, üç çarpı dört"},
        // A wind's knots, a dose per kilogram and a lens's dioptres.
        {"Rüzgâr 15–20 kn, 0,5 ml/kg, küre −2,25 dpt",
         "Rüzgâr on beş ila yirmi knot, sıfır virgül beş mililitre bölü kilogram, küre eksi iki virgül yirmi beş "
         "diyoptri"},
        // A match's minute with its mark, with added time or not, before the event.
        {"89' gol, 45+2'.", "seksen dokuzuncu dakika gol, kırk beş artı iki dakika."},
        {"90+3' penaltı, 90'. dakikada", "doksan artı üç penaltı, doksanıncı dakikada"},
        // A processor's model digit by digit after its tier; a range stays.
        {"i7-1360P, 7-1360", "i7 bir üç altı sıfır P, yedi ila bin üç yüz altmış"},
        {"DOI 10.1000/182, doi:10.1038/nphys1170.",
         "DOI bir sıfır nokta bir sıfır sıfır sıfır eğik çizgi bir sekiz iki, doi: bir sıfır nokta bir sıfır üç sekiz "
         "eğik çizgi nphys bir bir yedi sıfır."},
        // Without a year a one-digit month makes no date.
        {"1.6 TDI motor, 15.6 inç ekran, 12.05 tarihinde.",
         "bir virgül altı TDI motor, on beş virgül altı inç ekran, on iki mayıs tarihinde."},
    };
    textnorm_test::check(cases, "tr");
}

// Travel, screens, concerts and maps: a seat or runway letter that is no unit, feet, an inch mark
// after a digit outside a quotation, short words of music and history, notes with their sharp or
// flat, military units and ranks, coordinates and map scales.
TEST(TrText, SeatsInchesAndConcerts) {
    const std::pair<const char *, const char *> cases[] = {
        {"23A koltuk, koltuk 12C, Pist 27L ve 16A sigorta.",
         "yirmi üç A koltuk, koltuk on iki C, Pist yirmi yedi L ve on altı amper sigorta."},
        {"Daire 12A, Blok 2C ve Peron 3L.", "Daire on iki A, Blok iki C ve Peron üç L."},
        {"5 ve 12A numaralı otobüsler, 12A hattı ve 16A sigorta.",
         "beş ve on iki A numaralı otobüsler, on iki A hattı ve on altı amper sigorta."},
        {"Kapı B12, koltuk 14C, 3B sınıfı; 5 A ve 2 L.",
         "Kapı B on iki, koltuk on dört C, üç B sınıfı; beş amper ve iki litre."},
        {"Uçak 35.000 ft irtifada, sonra 30.000 feet, şişe 2L.",
         "Uçak otuz beş bin fit irtifada, sonra otuz bin fit, şişe iki litre."},
        {"55\" televizyon, 15,6\" dizüstü ve 55\"'lik ekran.",
         "elli beş inç televizyon, on beş virgül altı inç dizüstü ve elli beş inçlik ekran."},
        {"\"Top 40\" listesi.", "\"Top kırk\" listesi."},
        {"5 No'lu Senfoni, yak. 1503–1506.", "beş numaralı Senfoni, yaklaşık bin beş yüz üç ila bin beş yüz altı."},
        {"3. Piyade Tugayı'nda Yzb. Ahmet, Alb. Mehmet ve Tğm. Ali.",
         "üçüncü Piyade Tugayı'nda yüzbaşı Ahmet, albay Mehmet ve teğmen Ali."},
        {"Sonat C♯ minör, B♭ ve F# majör; C# dili.", "Sonat do diyez minör, si bemol ve fa diyez majör; C# dili."},
        {"1/25.000 ölçekli harita, 1:50.000 ölçekte, 1/25.000 oranı.",
         "yirmi beş binde bir ölçekli harita, elli binde bir ölçekte, bir bölü yirmi beş bin oranı."},
        // A scale after its word, its thousands grouped by a blank; a ratio of small numbers stays one.
        {"Ölçek 1:50 000, 1:25 000 ölçekli, oran 1:2.",
         "Ölçek elli binde bir, yirmi beş binde bir ölçekli, oran bire iki."},
        // Blanks between an angle's parts, a sign before it.
        {"Dec −05° 23′ 28″, +41° 16′.",
         "Dec eksi beş derece yirmi üç dakika yirmi sekiz saniye, artı kırk bir derece on altı dakika."},
        {"İstanbul 41°00′K 28°58′D, 48°51′24″N.",
         "İstanbul kırk bir derece sıfır dakika kuzey enlemi yirmi sekiz derece elli sekiz dakika doğu boylamı, kırk "
         "sekiz derece elli bir dakika yirmi dört saniye kuzey enlemi."},
        {"Konum 41.01° N, 28,97°E.",
         "Konum kırk bir virgül sıfır bir derece kuzey enlemi, yirmi sekiz virgül doksan yedi derece doğu boylamı."},
        {"Konum 41° N, 29°E.", "Konum kırk bir derece kuzey enlemi, yirmi dokuz derece doğu boylamı."},
    };
    textnorm_test::check(cases, "tr");
}

// Plans, laboratory units and physics: a price with its case suffix, the units of a lab and a
// pharmacy label, a power of ten after a times sign, a rating with a point, infinity, a label's
// month and year.
TEST(TrText, PlansLaboratoryAndPhysics) {
    const std::pair<const char *, const char *> cases[] = {
        {"Ort. = 3,4 (SS = 1,2)", "ortalama eşittir üç virgül dört (SS eşittir bir virgül iki)"},
        {"Sonuç t(58) = 2,1 ve χ²(2) = 8,34.",
         "Sonuç t elli sekiz eşittir iki virgül bir ve ki-kare iki eşittir sekiz virgül otuz dört."},
        {"Aylık 100 TL'ye 10 GB, 50 TL'lik kupon ve 1.500 TL'den başlayan fiyatlar.",
         "Aylık yüz liraya on gigabayt, elli liralık kupon ve bin beş yüz liradan başlayan fiyatlar."},
        {"Paket 99,90 TL'ye, 2,50 TL'si vergi.", "Paket doksan dokuz lira doksan kuruşa, iki lira elli kuruşu vergi."},
        {"Direnç 4,7 kΩ, kondansatör 100 µF, kuvvet 10 N, 0 K ve 1 eV.",
         "Direnç dört virgül yedi kiloohm, kondansatör yüz mikrofarad, kuvvet on newton, sıfır kelvin ve bir "
         "elektronvolt."},
        {"Basınç 1 atm, 50 µL, kan şekeri 5 mmol/L, şurup 20 mg/ml, D vitamini 1000 IU, ping 12 ms.",
         "Basınç bir atmosfer, elli mikrolitre, kan şekeri beş milimol bölü litre, şurup yirmi miligram bölü "
         "mililitre, D vitamini bin uluslararası ünite, ping on iki milisaniye."},
        {"Glukoz 95 mg/dL, hemoglobin 13,5 g/dL, kreatinin 80 µmol/L, ALT 35 U/L, Hb 135 g/L.",
         "Glukoz doksan beş miligram bölü desilitre, hemoglobin on üç virgül beş gram bölü desilitre, kreatinin "
         "seksen mikromol bölü litre, ALT otuz beş ünite bölü litre, Hb yüz otuz beş gram bölü litre."},
        {"Işık hızı 3 × 10⁸, Avogadro 6,022 × 10²³.",
         "Işık hızı üç çarpı on üzeri sekiz, Avogadro altı virgül sıfır yirmi iki çarpı on üzeri yirmi üç."},
        {"IMDb 8.7/10, tarih 12.05.1990.", "IMDb sekiz virgül yedi bölü on, tarih on iki mayıs bin dokuz yüz doksan."},
        {"Limit ∞.", "Limit sonsuz."},
        {"√2 ve √16 = 4", "karekök iki ve karekök on altı eşittir dört"},
        {"π ≈ 3,14 ve 10 / 2 = 5", "pi yaklaşık üç virgül on dört ve on bölü iki eşittir beş"},
        {"Tarla 5 ha, rekor 9,58 s.", "Tarla beş hektar, rekor dokuz virgül elli sekiz saniye."},
        {"Maks. 4 g, günde maks. 2 tablet.", "maksimum dört gram, günde maksimum iki tablet."},
        {"Son kullanma tarihi: 08/2027, SKT 12.2026, oran 1/2000.",
         "Son kullanma tarihi: ağustos iki bin yirmi yedi, SKT aralık iki bin yirmi altı, oran bir bölü iki bin."},
    };
    textnorm_test::check(cases, "tr");
}

TEST(TrText, RatiosBesideTheirWordsAreNoClockTimes) {
    const std::pair<const char *, const char *> cases[] = {
        {"Seyreltme 1:10, 1:3 oranında karıştırın.", "Seyreltme bire on, bire üç oranında karıştırın."},
        {"Oran 4:1, oran 6:1, oran 16:9.", "Oran dörde bir, oran altıya bir, oran on altıya dokuz."},
        // Without such a word: a score.
        {"Maç 3:1 bitti.", "Maç üç bir bitti."},
    };
    textnorm_test::check(cases, "tr");
}

TEST(TrText, FractionsWithACaseSuffix) {
    const std::pair<const char *, const char *> cases[] = {
        {"Nüfusun 1/3'ü kentte, oyların 2/3'sini aldı.", "Nüfusun üçte biri kentte, oyların üçte ikisini aldı."},
        {"Bütçenin 1/4'ü, pastanın 1/2'si ve 3/4'ü", "Bütçenin çeyreği, pastanın yarısı ve dörtte üçü"},
        {"2/3'lük çoğunluk, 2 1/2'si ve 10/3'te", "üçte ikilik çoğunluk, iki buçuğu ve on bölü üçte"},
        // A suffix that is no Turkish word stays as written.
        {"1/3'XY", "1/3'XY"},
    };
    textnorm_test::check(cases, "tr");
}

TEST(TrText, ClassBranches) {
    const std::pair<const char *, const char *> cases[] = {
        {"9/A, 10/B ve 11/C sınıfları", "dokuz A, on B ve on bir C sınıfları"},
        {"Öğrenci 9-A sınıfında, kardeşi 9/A'da okuyor.", "Öğrenci dokuz A sınıfında, kardeşi dokuz A'da okuyor."},
        // A door number keeps its slash; no class has a thirteenth year or a small letter.
        {"No: 12/A, 13/A ve 5/a", "numara on iki bölü A, 13/A ve 5/a"},
    };
    textnorm_test::check(cases, "tr");
}

// Sentences of a newspaper, a timetable, a recipe and a price list.
TEST(TrText, EverydayTexts) {
    const std::pair<const char *, const char *> cases[] = {
        {"Toplantı 15 Mart 2024 tarihinde saat 10.30'da başlayacak.",
         "Toplantı on beş mart iki bin yirmi dört tarihinde saat on otuzda başlayacak."},
        {"Bir kilo domates 25 TL, ekmek ise 10 ₺.", "Bir kilo domates yirmi beş lira, ekmek ise on lira."},
        {"Hava sıcaklığı yarın 35 °C'ye çıkacak.", "Hava sıcaklığı yarın otuz beş dereceye çıkacak."},
        {"Enflasyon ocak ayında %64,8 oldu.", "Enflasyon ocak ayında yüzde altmış dört virgül sekiz oldu."},
        {"Galatasaray, Fenerbahçe'yi 3-1 yendi.", "Galatasaray, Fenerbahçe'yi üç bir yendi."},
        {"Tren 07.45'te kalkıyor ve 12.10'da varıyor.", "Tren yedi kırk beşte kalkıyor ve on iki onda varıyor."},
        {"Adres: Atatürk Cad. No: 25 Kadıköy.", "Adres: Atatürk caddesi numara yirmi beş Kadıköy."},
        {"250 gr un ve 2 yemek kaşığı şeker ekleyin.", "iki yüz elli gram un ve iki yemek kaşığı şeker ekleyin."},
        {"20. yüzyılda iki dünya savaşı yaşandı.", "yirminci yüzyılda iki dünya savaşı yaşandı."},
        {"Ev 120 m² büyüklüğünde.", "Ev yüz yirmi metrekare büyüklüğünde."},
        {"x = m^4 olur.", "x eşittir m üzeri dört olur."},
        {"m² başına 5 l su, m³ fiyatı 40 TL.", "metre kare başına beş litre su, metre küp fiyatı kırk lira."},
        {"Sınavlar 1-15 Haziran arasında yapılacak.", "Sınavlar bir ila on beş Haziran arasında yapılacak."},
        {"Yarışmada 1. oldu.", "Yarışmada birinci oldu."},
        {"Yarışmada 2.'si oldu, 1.'liği kaçırdı; takım ligde 5.'ten 3.'lüğe yükseldi.",
         "Yarışmada ikincisi oldu, birinciliği kaçırdı; takım ligde beşinciden üçüncülüğe yükseldi."},
        {"Maraton 42,195 km uzunluğundadır.", "Maraton kırk iki virgül yüz doksan beş kilometre uzunluğundadır."},
        {"Fiyatlar %10 ila %15 arttı.", "Fiyatlar yüzde on ila yüzde on beş arttı."},
        {"Toplantı 15 Mart 2025 Cumartesi günü saat 14.30'da yapılacak.",
         "Toplantı on beş mart iki bin yirmi beş Cumartesi günü saat on dört otuzda yapılacak."},
        // A day and a month after a weekday, with a slash or a point.
        {"Sınav Çarşamba 12/03, bütünleme cuma, 4.4 tarihinde.",
         "Sınav Çarşamba on iki mart, bütünleme cuma, dört nisan tarihinde."},
        {"Ekmeğin fiyatı 10 TL'den 12,50 TL'ye yükseldi.",
         "Ekmeğin fiyatı on liradan on iki lira elli kuruşa yükseldi."},
        {"Tarife: Ankara'dan kalkış 08:15, İzmir'e varış 14:40.",
         "Tarife: Ankara'dan kalkış sekiz on beş, İzmir'e varış on dört kırk."},
        {"Sayın Yılmaz, 12.04.2024 tarihli dilekçeniz incelenmiştir.",
         "Sayın Yılmaz, on iki nisan iki bin yirmi dört tarihli dilekçeniz incelenmiştir."},
        {"Türkiye'nin nüfusu 85.372.377 kişiye ulaştı.",
         "Türkiye'nin nüfusu seksen beş milyon üç yüz yetmiş iki bin üç yüz yetmiş yedi kişiye ulaştı."},
        {"Gece sıcaklık -5 °C'ye düşecek, faiz %45'ten %50'ye çıktı.",
         "Gece sıcaklık eksi beş dereceye düşecek, faiz yüzde kırk beşten yüzde elliye çıktı."},
        {"Müşteri hizmetleri: 444 0 123, fiyatı ₺1.500 olan telefon 1.250 ₺'ye düştü.",
         "Müşteri hizmetleri: dört yüz kırk dört sıfır yüz yirmi üç, fiyatı bin beş yüz lira olan telefon bin iki yüz "
         "elli liraya düştü."},
        {"III. Murat döneminde 1/2 su bardağı şeker, 5 kg'lık paket.",
         "üçüncü Murat döneminde yarım su bardağı şeker, beş kilogramlık paket."},
        {"1/2 kg un, 3/4 l süt ve 1/4 kg'lık tereyağı",
         "yarım kilogram un, dörtte üç litre süt ve çeyrek kilogramlık tereyağı"},
        {"Enstantane 1/250 s, en hızlı 1/4000 sn.",
         "Enstantane bir bölü iki yüz elli saniye, en hızlı bir bölü dört bin saniye."},
        {"Ev 3+1, 120 m² ve 2. katta; mesai 09.00-17.00 arasıdır.",
         "Ev üç artı bir, yüz yirmi metrekare ve ikinci katta; mesai dokuz ila on yedi arasıdır."},
        {"Galatasaray, Fenerbahçe'yi 2-1 yendi.", "Galatasaray, Fenerbahçe'yi iki bir yendi."},
        {"Tren saat 08.30'da Ankara'dan kalkıyor.", "Tren saat sekiz otuzda Ankara'dan kalkıyor."},
        {"Dolar 32,45 TL'den işlem görüyor, yıllık enflasyon %64,8'e yükseldi.",
         "Dolar otuz iki lira kırk beş kuruştan işlem görüyor, yıllık enflasyon yüzde altmış dört virgül sekize "
         "yükseldi."},
        {"Toplantı 15 Mart 2024 Cuma günü saat 14.00'te yapılacak.",
         "Toplantı on beş mart iki bin yirmi dört Cuma günü saat on dörtte yapılacak."},
        {"Karar 5 Nisan 2024 tarihli ve 32511 sayılı Resmî Gazete'de yayımlandı.",
         "Karar beş nisan iki bin yirmi dört tarihli ve otuz iki bin beş yüz on bir sayılı Resmî Gazete'de "
         "yayımlandı."},
        {"Adres: Bağdat Cad. No: 112 D: 5 Kadıköy", "Adres: Bağdat caddesi numara yüz on iki daire beş Kadıköy"},
        {"Bugün hava 25 °C, yarın 30 °C olacak.", "Bugün hava yirmi beş derece, yarın otuz derece olacak."},
        {"Maç 20.45’te başlayacak, bilet fiyatı 150 TL.",
         "Maç yirmi kırk beşte başlayacak, bilet fiyatı yüz elli lira."},
        {"Faiz oranı %42,5 oldu; Ankara-İstanbul arası 450 km.",
         "Faiz oranı yüzde kırk iki virgül beş oldu; Ankara-İstanbul arası dört yüz elli kilometre."},
        {"Toplantı 15 Mart 2024 Cuma günü saat 14:30'da yapılacak.",
         "Toplantı on beş mart iki bin yirmi dört Cuma günü saat on dört otuzda yapılacak."},
        {"Ekmek 12,50 TL, süt 35 TL oldu.", "Ekmek on iki lira elli kuruş, süt otuz beş lira oldu."},
        {"Enflasyon %64,8'e yükseldi.", "Enflasyon yüzde altmış dört virgül sekize yükseldi."},
        {"İstanbul'da hava 18°C, yarın 22 derece bekleniyor.",
         "İstanbul'da hava on sekiz derece, yarın yirmi iki derece bekleniyor."},
        {"1453'te İstanbul fethedildi.", "bin dört yüz elli üçte İstanbul fethedildi."},
        {"XX. yüzyılın başında nüfus 13 milyondu.", "yirminci yüzyılın başında nüfus on üç milyondu."},
        {"Tren 08.15'te kalkıp 11.40'ta varıyor.", "Tren sekiz on beşte kalkıp on bir kırkta varıyor."},
        {"Fiyatlar %10-15 arasında arttı.", "Fiyatlar yüzde on ila yüzde on beş arasında arttı."},
        {"Toplantı 15 Mart 2024 Cuma günü saat 14.30'da başlayacak.",
         "Toplantı on beş mart iki bin yirmi dört Cuma günü saat on dört otuzda başlayacak."},
        {"Dolar 32,45 TL'den işlem gördü.", "Dolar otuz iki lira kırk beş kuruştan işlem gördü."},
        {"Enflasyon %3,2 arttı.", "Enflasyon yüzde üç virgül iki arttı."},
        {"İstanbul'da hava 18 °C olacak.", "İstanbul'da hava on sekiz derece olacak."},
        {"Atatürk Cad. No: 45 Kat: 3", "Atatürk caddesi numara kırk beş Kat: üç"},
        {"500 gr un ve 2 yemek kaşığı şeker ekleyin.", "beş yüz gram un ve iki yemek kaşığı şeker ekleyin."},
        {"Şirket 2023 yılında 1,5 milyar lira kâr etti.",
         "Şirket iki bin yirmi üç yılında bir virgül beş milyar lira kâr etti."},
        {"Maç 2-2 berabere bitti.", "Maç iki iki berabere bitti."},
        // A year of one digit writes no date: a row of wins, draws and losses.
        {"Galibiyet-beraberlik-mağlubiyet 12-3-4, 12-3-24 tarihinde.",
         "Galibiyet-beraberlik-mağlubiyet on iki üç dört, on iki mart yirmi dört tarihinde."},
        {"Saat 09:00-17:00 arası açıktır.", "Saat dokuz ila on yedi arası açıktır."},
        {"1. Lig'de 3. sıradayız.", "birinci Lig'de üçüncü sıradayız."},
        {"Fiyatı 1.250,50 TL.", "Fiyatı bin iki yüz elli lira elli kuruş."},
        {"Hava sıcaklığı -5 °C'ye düşecek.", "Hava sıcaklığı eksi beş dereceye düşecek."},
        {"10 km'den fazla yol.", "on kilometreden fazla yol."},
        {"Maç 90+3. dakikada bitti.", "Maç doksan artı üçüncü dakikada bitti."},
        // A minute's mark goes unsaid before the word for minute or after added time; before a suffix it stays.
        {"Goller 45+2′ ve 90' dakikalarda, 90'. dakikada bir kırmızı kart.",
         "Goller kırk beş artı iki ve doksan dakikalarda, doksanıncı dakikada bir kırmızı kart."},
        {"90'lı yıllar, 3+1'lik daire", "doksanlı yıllar, üç artı birlik daire"},
        // A film's running time with a minute's mark; before a suffix the mark stays a suffix's.
        {"Film 135', süre: 142’. 135'lik film",
         "Film yüz otuz beş dakika, süre: yüz kırk iki dakika. yüz otuz beşlik film"},
        // A fertiliser's grade and a player's kills, deaths and assists read as lists, no date.
        {"NPK 10-10-10, K/D/A 12/3/7.", "NPK on, on, on, K/D/A on iki, üç, yedi."},
        // A range of hours led by a zero reads its numbers; a clock or a date's part stays.
        {"08–20 saatleri arası, 05–09, 2024-08–20", "sekiz ila yirmi saatleri arası, beş ila dokuz, 2024-08–20"},
        {"CO₂ 125 g/km, H₂O 5 litre", "C O iki, yüz yirmi beş gram bölü kilometre, H iki O beş litre"},
        {"Türkiye 2026'da 3. oldu.", "Türkiye iki bin yirmi altıda üçüncü oldu."},
        {"Sınav 10.06.2024 tarihinde yapılacak.", "Sınav on haziran iki bin yirmi dört tarihinde yapılacak."},
        {"Başvurular 1-15 Temmuz tarihleri arasında.", "Başvurular bir ila on beş Temmuz tarihleri arasında."},
        {"Başvurular 01-15 Temmuz 2024, kayıt 01-05 Ağustos.",
         "Başvurular bir ila on beş temmuz iki bin yirmi dört, kayıt bir ila beş ağustos."},
        {"Galatasaray, Fenerbahçe'yi 3-1 yendi.", "Galatasaray, Fenerbahçe'yi üç bir yendi."},
        {"Tren 08.45'te kalkar, 11:30'da varır.", "Tren sekiz kırk beşte kalkar, on bir otuzda varır."},
        {"Ekmek 10 TL oldu, %25 zam geldi.", "Ekmek on lira oldu, yüzde yirmi beş zam geldi."},
        {"Toplantı 15 Mart 2024 Cuma saat 14.00'te.", "Toplantı on beş mart iki bin yirmi dört Cuma saat on dörtte."},
        {"Adres: Atatürk Cad. No: 12 D: 5 Kadıköy", "Adres: Atatürk caddesi numara on iki daire beş Kadıköy"},
        {"2 su bardağı un, 1,5 yemek kaşığı şeker.", "iki su bardağı un, bir virgül beş yemek kaşığı şeker."},
        {"Deprem 5,8 büyüklüğünde, 10 km derinlikte.",
         "Deprem beş virgül sekiz büyüklüğünde, on kilometre derinlikte."},
        {"Dolar 32,45 TL'ye yükseldi.", "Dolar otuz iki lira kırk beş kuruşa yükseldi."},
        {"Ankara Ekspresi 22.30'da Haydarpaşa'dan kalkıyor.",
         "Ankara Ekspresi yirmi iki otuzda Haydarpaşa'dan kalkıyor."},
        {"Yarın hava 12 ile 18 derece arasında olacak.", "Yarın hava on iki ile on sekiz derece arasında olacak."},
        {"Benzinin litresi 42,50 TL'ye yükseldi.", "Benzinin litresi kırk iki lira elli kuruşa yükseldi."},
        {"Galatasaray, Fenerbahçe'yi 3-1 yendi.", "Galatasaray, Fenerbahçe'yi üç bir yendi."},
        {"Günde 3 kez 1 tablet alınız.", "Günde üç kez bir tablet alınız."},
        {"Toplantı 15.03.2025 tarihinde saat 14:00'te yapılacak.",
         "Toplantı on beş mart iki bin yirmi beş tarihinde saat on dörtte yapılacak."},
        {"Enflasyon yüzde 44,4 olarak açıklandı.", "Enflasyon yüzde kırk dört virgül dört olarak açıklandı."},
        {"İstanbul 1453'te fethedildi.", "İstanbul bin dört yüz elli üçte fethedildi."},
        {"XIX. yüzyılda Osmanlı Devleti zayıfladı.", "on dokuzuncu yüzyılda Osmanlı Devleti zayıfladı."},
        {"Takım ligi 3. sırada tamamladı.", "Takım ligi üçüncü sırada tamamladı."},
        {"Türkiye'nin nüfusu 85,3 milyon kişi.", "Türkiye'nin nüfusu seksen beş virgül üç milyon kişi."},
        {"Asgari ücret 1 Ocak 2025'ten itibaren 22.104 TL oldu.",
         "Asgari ücret bir ocak iki bin yirmi beşten itibaren yirmi iki bin yüz dört lira oldu."},
        {"Maraton 42,195 km'dir.", "Maraton kırk iki virgül yüz doksan beş kilometredir."},
        {"Sıcaklık -5 °C'ye düştü.", "Sıcaklık eksi beş dereceye düştü."},
        {"1. ders saat 08:30'da başlar.", "birinci ders saat sekiz otuzda başlar."},
        {"Adres: Bağdat Cad. No: 25/4 Kadıköy/İstanbul",
         "Adres: Bağdat caddesi numara yirmi beş bölü dört Kadıköy, İstanbul"},
        {"Tren saat 07.45'te kalkar, 10.20'de varır.", "Tren saat yedi kırk beşte kalkar, on yirmide varır."},
        {"Maç 2-2 berabere bitti.", "Maç iki iki berabere bitti."},
        {"İlaç günde 2 defa 5 ml alınmalı.", "İlaç günde iki defa beş mililitre alınmalı."},
        {"Okul 08:30-15:30 saatleri arasında açık.", "Okul sekiz otuz ila on beş otuz saatleri arasında açık."},
        {"Hava sıcaklığı 35°C'yi bulacak.", "Hava sıcaklığı otuz beş dereceyi bulacak."},
        {"Ev 120 m² ve 3+1.", "Ev yüz yirmi metrekare ve üç artı bir."},
        {"Bu yıl 29 Ekim'de Cumhuriyet'in 101. yılı kutlanıyor.",
         "Bu yıl yirmi dokuz Ekim'de Cumhuriyet'in yüz birinci yılı kutlanıyor."},
        {"Dolar 34,5 liraya yükseldi.", "Dolar otuz dört virgül beş liraya yükseldi."},
        // A school notice, a menu, a bank letter, a timetable, an address and a match.
        {"Veli toplantısı 14 Mart 2027'de saat 18.30'da 12 numaralı salonda yapılacak.",
         "Veli toplantısı on dört mart iki bin yirmi yedide saat on sekiz otuzda on iki numaralı "
         "salonda yapılacak."},
        {"Günün menüsü 145 TL, tatlı 40 TL.", "Günün menüsü yüz kırk beş lira, tatlı kırk lira."},
        {"31.12.2026 tarihi itibarıyla hesap bakiyeniz 1.254,36 TL'dir.",
         "otuz bir aralık iki bin yirmi altı tarihi itibarıyla hesap bakiyeniz bin iki yüz elli dört "
         "lira otuz altı kuruştur."},
        {"Tren 07.42'de 3. perondan kalkacak.", "Tren yedi kırk ikide üçüncü perondan kalkacak."},
        {"Faiz oranı %3,5'ten %4,25'e yükseldi.",
         "Faiz oranı yüzde üç virgül beşten yüzde dört virgül yirmi beşe yükseldi."},
        {"Bizi 0212 345 67 89 numaralı telefondan arayın.",
         "Bizi sıfır iki yüz on iki üç yüz kırk beş altmış yedi seksen dokuz numaralı "
         "telefondan arayın."},
        {"Adres: Atatürk Cad. No: 12, Kadıköy/İstanbul.", "Adres: Atatürk caddesi numara on iki, Kadıköy, İstanbul."},
        {"Galatasaray sahasında 3-1 kazandı.", "Galatasaray sahasında üç bir kazandı."},
        {"Yarın sıcaklık -5 ile 12 derece arasında olacak.",
         "Yarın sıcaklık eksi beş ile on iki derece arasında olacak."},
        {"19. yüzyılda ilk demiryolu yapıldı.", "on dokuzuncu yüzyılda ilk demiryolu yapıldı."},
        {"CRP < 0,5 mg/L, üre 12 mg/l",
         "CRP sıfır virgül beş miligram bölü litreden küçük, üre on iki miligram bölü litre"},
        {"Lökosit 4,5–11,0 × 10⁹/L", "Lökosit dört virgül beş ila on bir virgül sıfır çarpı on üzeri dokuz bölü litre"},
        {"Trombosit 250 × 10³/µL", "Trombosit iki yüz elli çarpı on küp bölü mikrolitre"},
        {"PNR kodu XK7Q2M, kapı B12, koltuk 14C, biniş saati 06:45",
         "PNR kodu X K yedi Q iki M, kapı B on iki, koltuk on dört C, biniş saati altı kırk beş"},
        {"Posta kodu 06420, teslimat 10:00–14:00 arası",
         "Posta kodu sıfır altı dört iki sıfır, teslimat on ila on dört arası"},
        {"Doz: 1–0–1, 5 ml şurup.", "Doz: bir sıfır bir, beş mililitre şurup."},
        {"Konsantrasyon 2,5 mg/ml, son kullanma tarihi 05/2028.",
         "Konsantrasyon iki virgül beş miligram bölü mililitre, son kullanma tarihi mayıs iki bin yirmi sekiz."},
        // A chassis number and a tracking number after their words are codes.
        {"Şasi numarası WVWZZZ1JZXW000001, takip numarası 1Z999AA10123456784.",
         "Şasi numarası W V W Z Z Z bir J Z X W sıfır sıfır sıfır sıfır sıfır bir, takip numarası bir Z dokuz dokuz "
         "dokuz A A bir sıfır bir iki üç dört beş altı yedi sekiz dört."},
        // A floor of a building's floors names the building first.
        {"3/5. kat daire, 2+1", "beş katlı binada üçüncü kat daire, iki artı bir"},
        {"Daire 4/8. katta, asansörlü.", "Daire sekiz katlı binada dördüncü katta, asansörlü."},
        {"Gün doğumu 07:12, gün batımı 17:05, gün uzunluğu 9 sa 53 dk",
         "Gün doğumu yedi on iki, gün batımı on yedi sıfır beş, gün uzunluğu dokuz saat elli üç dakika"},
        {"Q3/2026 bilançosu açıklandı.", "iki bin yirmi altı üçüncü çeyrek bilançosu açıklandı."},
        {"230 V/50 Hz şebeke.", "iki yüz otuz volt / elli hertz şebeke."},
        {"Kargo takip numarası 1234 5678 9012.",
         "Kargo takip numarası bir iki üç dört beş altı yedi sekiz dokuz sıfır bir iki."},
        {"Yazılımı v2.14.1 sürümüne güncelleyin, modemin adresi 192.168.0.1.",
         "Yazılımı iki nokta on dört nokta bir sürümüne güncelleyin, modemin adresi yüz doksan iki nokta yüz altmış "
         "sekiz nokta sıfır nokta bir."},
        {"Ortalama tempo 5:12/km.", "Ortalama tempo kilometre başına beş dakika on iki saniye."},
        // A squawk code reads digit by digit, a build's number as two whole numbers.
        {"Squawk 7700 verdi, Build 22631.4602 yüklendi.",
         "Squawk yedi yedi sıfır sıfır verdi, Build yirmi iki bin altı yüz otuz bir nokta dört bin altı yüz iki "
         "yüklendi."},
        {"VO₂max 52, faiz oranı yıllık %3,25", "V O iki maks elli iki, faiz oranı yıllık yüzde üç virgül yirmi beş"},
        {"Kalan paket için *123# tuşlayın, bakiye için *100#.",
         "Kalan paket için yıldız bir iki üç kare tuşlayın, bakiye için yıldız bir sıfır sıfır kare."},
        {"Havale Ref. 2026-000123 ile yapıldı.",
         "Havale Ref. iki sıfır iki altı sıfır sıfır sıfır bir iki üç ile yapıldı."},
        {"Hız 250 kn, mesafe 12 NM", "Hız iki yüz elli knot, mesafe on iki deniz mili"},
        {"RTX 4070 Ti ekran kartı", "RTX kırk yetmiş Ti ekran kartı"},
        {"Puan 4,6/5 (1.234 değerlendirme), puanı 8/10",
         "Puan beş üzerinden dört virgül altı (bin iki yüz otuz dört değerlendirme), puanı on üzerinden sekiz"},
        {"Poliçe no: 12-3456789-0", "Poliçe no: bir iki üç dört beş altı yedi sekiz dokuz sıfır"},
        {"Telefon: 0212 123 45 67", "Telefon: sıfır iki yüz on iki yüz yirmi üç kırk beş altmış yedi"},
        {"Rezervasyon kodu: A12B34, PNR K7X25Q", "Rezervasyon kodu: A bir iki B üç dört, PNR K yedi X iki beş Q"},
        {"1. e4 e5 2. Af3 Ac6 3. Fb5 a6", "bir, e dört, e beş; iki, At f üç, At c altı; üç, Fil b beş, a altı"},
        {"Beyaz 0-0-0 oynadı", "Beyaz uzun rok oynadı"},
        {"a : b = 2 : 3 ise", "a bölü b eşittir iki bölü üç ise"},
        {"Pzt.-Cum. 11:30-22:00", "pazartesiden cumaya on bir otuz ila yirmi iki"},
        {"∠A = 30°", "açı A eşittir otuz derece"},
        {"1,2 B beğeni aldı.", "bir virgül iki bin beğeni aldı."},
        {"Matta 5:3-12 ayetleri", "Matta beş, üç ila on iki ayetleri"},
        {"1. Korintliler 13:4-7", "birinci Korintliler on üç, dört ila yedi"},
        {"Türkiye saati UTC+3'tür.", "Türkiye saati UTC artı üçtür."},
        {"Hindistan UTC+05:30", "Hindistan UTC artı beş saat otuz dakika"},
        {"f(x) = 2x + 1 ise f(3) kaçtır?", "f x eşittir iki x artı bir ise f üç kaçtır?"},
        {"VKİ 24,3 kg/m²", "VKİ yirmi dört virgül üç kilogram bölü metrekare"},
        {"Tur süresi 1:23,456", "Tur süresi bir dakika yirmi üç virgül dört yüz elli altı saniye"},
        {"2 düz 2 ters örün.", "iki düz iki ters örün."},
        {"57 turun 45.'sinde pite girdi.", "elli yedi turun kırk beşincisinde pite girdi."},
        {"2 Lira 2002 A", "iki Lira iki bin iki a"},
        {"Açıldıktan sonra PAO 12M", "Açıldıktan sonra PAO on iki ay"},
        {"Av yasağı 15 Nisanda başlar.", "Av yasağı on beş Nisanda başlar."},
        {"Enerji sınıfı A+++", "Enerji sınıfı A üç artı"},
        {"0,25 ct pırlanta, 10 ATM su geçirmez", "sıfır virgül yirmi beş karat pırlanta, on atmosfer su geçirmez"},
        {"Batarya 625 Wh", "Batarya altı yüz yirmi beş vatsaat"},
        {"Av yasağı 1 Mart–15 Haziran arası", "Av yasağı bir mart ila on beş haziran arası"},
        {"Sıkma devri 1400 dev/dk, yıkama kapasitesi 8 kg",
         "Sıkma devri bin dört yüz devir bölü dakika, yıkama kapasitesi sekiz kilogram"},
        {"Tüfek kalibresi .308 Win. ve .300 Win. Mag.",
         "Tüfek kalibresi üç yüz sekiz Winchester ve üç yüz Winchester Magnum."},
        {"Yol lastiği 700×25C, iç lastik 700x28c",
         "Yol lastiği yedi yüz çarpı yirmi beş C, iç lastik yedi yüz çarpı yirmi sekiz C"},
        {"ADR sınıf 3, UN 1203.", "ADR sınıf üç, UN bir iki sıfır üç."},
        {"Oran 1:16.", "Oran bire on altı."},
        {"Doluluk %20, hız 60 mm/s.", "Doluluk yüzde yirmi, hız altmış milimetre bölü saniye."},
        {"ρ = 1000 kg/m³, O₂ 4 L/dk.", "ro eşittir bin kilogram bölü metreküp, O iki, dört litre bölü dakika."},
        {"En boy oranı 2,39:1, görüntü oranı 1,85:1 ile.",
         "En boy oranı iki virgül otuz dokuza bir, görüntü oranı bir virgül seksen beşe bir ile."},
    };
    textnorm_test::check(cases, "tr");
}

TEST(TrText, TrainingLaboratoryAndGenealogy) {
    const std::pair<const char *, const char *> cases[] = {
        {"FTP 280 W, yani 4,2 W/kg.", "FTP iki yüz seksen vat, yani dört virgül iki vat bölü kilogram."},
        {"Tampona 2 mM EDTA ekleyin.", "Tampona iki milimolar EDTA ekleyin."},
        // Born and died before their years in brackets.
        {"Ali (d. 1823, ö. 1901)", "Ali (doğum bin sekiz yüz yirmi üç, ölüm bin dokuz yüz bir)"},
        {"Ali (d. 1823 – ö. 1901)", "Ali (doğum bin sekiz yüz yirmi üç – ölüm bin dokuz yüz bir)"},
    };
    textnorm_test::check(cases, "tr");
}

}  // namespace
