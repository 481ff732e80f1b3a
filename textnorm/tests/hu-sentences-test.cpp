// Whole Hungarian texts through the C interface: the worked examples of every reading
// class, and texts that keep their words.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Each pair holds an input text and the complete reading expected for it. Both members are plain
// pointers to string literals, which live as long as the program, so the pairs carry no storage of
// their own and nothing has to be released. A caller that passed pointers into a temporary string
// would break that rule. The function returns nothing and reports through the EXPECT macro, so a
// test built on it fails when one or more of its rows differ. An empty list checks nothing and
// passes.
void expect_readings(std::initializer_list<std::pair<const char *, const char *>> cases) {
    // One handle serves the whole list, so from the second row on the text is read by a handle
    // that has already worked on other texts. State left over from an earlier text therefore shows
    // up as a wrong reading further down, and the order of rows can matter: "2:03:45" is followed
    // by "2:1" in one test for exactly such a reuse. Each call of this function asks for a new
    // handle, so rows of different tests do not influence each other through it. The handle has to
    // outlive the loop, which borrows its pointer on every pass.
    textnorm_test::Handle h = textnorm_test::new_handle();
    // The rows run in the order in which they are written, and the reference reads each pair in
    // place inside the list. Nothing leaves the loop early: a failed EXPECT records the failure
    // and lets execution go on, so a single run lists every row that a changed rule has disturbed.
    // With an ASSERT in its place the function would return at the first difference and hide the
    // later ones, which matters here because one rule often touches rows in several reading
    // classes.
    for (const auto & c : cases) {
        // The comparison covers the complete output, so blanks, commas, final points and letter
        // case count as much as the number words, and accented letters must have the same encoded
        // form on both sides. EXPECT_EQ compares text only while at least one side is a string
        // object; two bare char pointers would be compared by address. All rows share this one
        // line in a failure report, so the input streamed after it helps to find the row that
        // failed. The "hu" argument asks for the Hungarian reading.
        EXPECT_EQ(textnorm_test::normalize(h.get(), c.first, "hu"), c.second) << c.first;
    }
}

// A hyphen has several jobs here, and its neighbours decide which one applies. Before the first
// digit it is a sign, between a number and letters it ties on an ending, and between two numbers
// it joins a range. In "-5-10" the first mark is the sign and the second the range, giving "mínusz
// öttől tízig". In "5--3" the first joins the range and the second belongs to the three, giving
// "öttől mínusz háromig". The longer minus character before a five gives the same reading as the
// hyphen.
TEST(HuSentences, Cardinals) {
    // Leading zeros switch to digits, so "007" is "nulla nulla hét", and the ungrouped
    // fifteen-digit chip number is also read digit by digit, while a one with twelve zeros in
    // blank-separated groups is an amount, "egybillió". Range forms depend on what follows: "5-10"
    // alone is "öttől tízig", before a kilometre "öt-tíz", and before "között" the two numbers are
    // joined by "és". The score "2 – 1" keeps its dash. In "10–20. oldalon" the point makes both
    // numbers ordinal, but at the end of the text it only closes the sentence.
    expect_readings({
        {"5", "öt"},
        {"-5", "mínusz öt"},
        {"−5", "mínusz öt"},
        {"1234", "ezerkétszázharmincnégy"},
        {"1 000 000 lakos", "millió lakos"},
        {"2 000 000", "kétmillió"},
        {"1.234.567", "millió-kétszázharmincnégyezer-ötszázhatvanhét"},
        {"05", "nulla öt"},
        {"007", "nulla nulla hét"},
        {"5-ben", "ötben"},
        {"3-as", "hármas"},
        {"7-es", "hetes"},
        {"2-szer", "kétszer"},
        {"2-en", "ketten"},
        {"1000-es", "ezres"},
        {"10-szer", "tízszer"},
        {"5-10", "öttől tízig"},
        {"5–10", "öttől tízig"},
        {"-5-10", "mínusz öttől tízig"},
        {"5--3", "öttől mínusz háromig"},
        {"1-1000000", "egytől egymillióig"},
        // an en dash between blanks joins a range as the glued one does; a score keeps it
        {"Az út 5 – 10 km, ára 1000 – 2000 Ft, 1990 – 2000 között, súlya 1,5 – 2,5 kg.",
         "Az út öt-tíz kilométer, ára ezertől kettőezerig forint, ezerkilencszázkilencven és kettőezer között, súlya "
         "egy "
         "egész öt tizedtől két egész öt tizedig kilogramm."},
        {"A meccs 2 – 1 lett.", "A meccs kettő – egy lett."},
        // before "között" a range takes "és", before a counted noun its two counts
        {"A háború 1914–1918 között zajlott, a 2010-2015 közötti évek.",
         "A háború ezerkilencszáztizennégy és ezerkilencszáztizennyolc között zajlott, a kettőezer-tíz és "
         "kettőezer-tizenöt közötti évek."},
        {"Kell 2-3 tojás, süsse 20-25 percig, 1-2 kanál cukor, 10-12 éves.",
         "Kell két-három tojás, süsse húsz-huszonöt percig, egy-két kanál cukor, tíz-tizenkét éves."},
        {"Nyitva 9-17, szombaton 9-13.", "Nyitva kilenctől tizenhétig, szombaton kilenctől tizenháromig."},
        // a point after the second number before a lowercase word makes both ordinals; at the end it stops the sentence
        {"A 10–20. oldalon, a 3-4. helyen. Lásd 10–20.",
         "A tizedik-huszadik oldalon, a harmadik-negyedik helyen. Lásd tíztől húszig."},
        {"±5", "plusz-mínusz öt"},
        {"~ 10", "körülbelül tíz"},
        {"≈ 3", "körülbelül három"},
        {"√2 és √16 = 4", "gyök kettő és gyök tizenhat egyenlő négy"},
        {"π ≈ 3,14, 10 / 2 = 5", "pí körülbelül három egész tizennégy század, tíz osztva kettővel egyenlő öt"},
        {"A birtok 5 ha.", "A birtok öt hektár."},
        {"ha az érték < 10 vagy > 20", "ha az érték kisebb, mint tíz vagy nagyobb, mint húsz"},
        {"≥ 18 év", "nagyobb vagy egyenlő, mint tizennyolc év"},
        {"Chip: 203094100012345, adósság 1 000 000 000 000 Ft.",
         "Chip: kettő nulla három nulla kilenc négy egy nulla nulla nulla egy kettő három négy öt, adósság egybillió "
         "forint."},
        {"A hajó 2 TEU-t vitt, a csomagban 12 CD volt.", "A hajó két TEU-t vitt, a csomagban tizenkét CD volt."},
        {"Átlaga 3,7/4,0 lett.", "Átlaga három egész hét tized per négy egész nulla tized lett."},
        {"Még 1 mi és 26,2 mi", "Még egy mérföld és huszonhat egész két tized mérföld"},
        {"≤ 5", "kisebb vagy egyenlő, mint öt"},
        {"Reggel +5 °C lesz.", "Reggel plusz öt Celsius-fok lesz."},
        // Two before the degrees is "két", as before any unit.
        {"Ma 2 °C, éjjel -12 °C-ig hűl, 22 °F.",
         "Ma két Celsius-fok, éjjel mínusz tizenkét Celsius-fokig hűl, huszonkét Fahrenheit-fok."},
        {"Hívja a +36 1 234 5678 számot.",
         "Hívja a plusz harminchat egy kétszázharmincnégy ötvenhat hetvennyolc számot."},
        {"Hívja a 06 1 234 5678 számot.", "Hívja a nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc számot."},
    });
}

// The number after "≠" takes the instrumental, its "v" assimilated and its vowel in harmony.
TEST(HuSentences, ATextReadsAfreshAfterOneOfItsLength) {
    // (The second may take the first one's storage.)
    expect_readings({
        {"\u207B\u00B2 2:03:45", "\u207B\u00B2 két óra három perc negyvenöt másodperc"},
        {"Nr.E\u266D 2:1", "Nr.esz kettő egy"},
    });
}

// The ending after the sign is -val or -vel, chosen by the vowels of the number word, and its "v"
// becomes a copy of a final consonant. Three gives "hárommal", three hundred "háromszázzal", a
// thousand "ezerrel". After a vowel the "v" stays: "kettővel", and "nullával" also lengthens its
// last "a". A two-letter consonant doubles only its first letter, so one becomes "eggyel" and
// fourteen "tizennéggyel". Appending a fixed ending to the plain number word would get several of
// these rows wrong.
TEST(HuSentences, NotEqualTakesTheInstrumental) {
    // Only the right side of the sign is inflected; the number or letter on its left keeps its
    // basic form, as in "öt nem egyenlő hárommal". A single letter is a variable here, so the "a"
    // in "a ≠ 300" stays and is not treated as an article that affects the number. Punctuation
    // after the right-hand number follows the ending: "0," gives "nullával,". In "20 ≠ 2, 10 ≠ 25"
    // the blank after the comma keeps two and ten apart, where a glued comma would make a decimal.
    expect_readings({
        {"Tudjuk, hogy 5 ≠ 3 és 7 ≠ 14.", "Tudjuk, hogy öt nem egyenlő hárommal és hét nem egyenlő tizennéggyel."},
        {"Ha x ≠ 0, osztunk; y ≠ 1.", "Ha x nem egyenlő nullával, osztunk; y nem egyenlő eggyel."},
        {"20 ≠ 2, 10 ≠ 25, a ≠ 300, b ≠ 1000.",
         "húsz nem egyenlő kettővel, tíz nem egyenlő huszonöttel, a nem egyenlő háromszázzal, b nem egyenlő ezerrel."},
    });
}

// A number with a point before a lowercase word is an ordinal, and the point vanishes because the
// word now carries its meaning. Only the last part of a compound number changes: 2001 becomes
// "kettőezer-egyedik". One and two are irregular when they stand alone, "első" and "második", but
// not at the end of a compound, where 2001 takes "egyedik" rather than "első". Some stems shorten
// as well, so ten is "tizedik" and not the cardinal with an ending. Zero has an ordinal too,
// "nulladik", and a round million gives "milliomodik".
TEST(HuSentences, Ordinals) {
    // A school class has no blank after the point, so the following word has to confirm it. "5.B
    // osztályba" and "7.b osztály" become an ordinal and a separate letter whose case is kept, but
    // "7.b-be", with an ending and no class word behind it, stays as written. An ordinal before a
    // conjunction still counts, as "1. és a 2. díj" shows. Ordinals already spelled out pass
    // through, and "kettőezer harmadik" must remain two words instead of being merged into one
    // number.
    expect_readings({
        {"a 3. helyen", "a harmadik helyen"},
        {"az 1. és a 2. díj", "az első és a második díj"},
        {"a 10. és a 100. nap", "a tizedik és a századik nap"},
        {"a 2000. év", "a kettőezredik év"},
        {"a 2001. év", "a kettőezer-egyedik év"},
        {"a 1000000. vendég", "a milliomodik vendég"},
        {"a 0. lépés", "a nulladik lépés"},
        // A school class.
        {"az 5.B osztályba jár", "az ötödik B osztályba jár"},
        {"A 7.b osztály és a 12.a osztályba; a 7.b-be.",
         "A hetedik b osztály és a tizenkettedik a osztályba; a 7.b-be."},
        {"harmadik, negyedik", "harmadik, negyedik"},
        {"kettőezer harmadik", "kettőezer harmadik"},
    });
}

// The place word comes from the count of digits after the comma, not from the value of those
// digits. "1,01" has two digits and reads "egy század", while "1,005" has three and reads "öt
// ezred"; dropping the zeros before the last digit would turn both into tenths. A trailing zero,
// in contrast, is removed before the count: "2,50" becomes "öt tized". When both decimals are zero
// nothing is removed, so "2,00" reads "nulla század". Four digits reach "tízezred", as in
// "0,0005".
TEST(HuSentences, DecimalsAndQuantities) {
    // A point can be a decimal mark or a thousands mark. "12.75" is a decimal, but in "1.234,5"
    // the comma takes that part and the point only groups, giving "ezerkétszázharmincnégy egész öt
    // tized". Before a scale word a leading zero is dropped, so "05 millió" is "öt millió"
    // although a bare "05" is read digit by digit. In a decimal range the first number takes the
    // "from" ending and the second the "to" ending, with the unit said once afterwards. The upper
    // end may be whole: "0,5–1 l" ends in "egyig liter".
    expect_readings({
        {"3,14", "három egész tizennégy század"},
        {"-0,25", "mínusz nulla egész huszonöt század"},
        {"−1,5", "mínusz egy egész öt tized"},
        {"12.75", "tizenkét egész hetvenöt század"},
        {"2,50", "két egész öt tized"},
        {"2,00", "két egész nulla század"},
        {"1,01", "egy egész egy század"},
        // Zeros after the comma still leave a place word.
        {"0,001 mm", "nulla egész egy ezred milliméter"},
        {"1,005", "egy egész öt ezred"},
        {"0,0005", "nulla egész öt tízezred"},
        {"3,5 millió", "három egész öt tized millió"},
        {"5 millió", "öt millió"},
        {"5 mrd", "öt milliárd"},
        {"Árbevétel 1,2 Mrd €, 3 Mrd EUR.", "Árbevétel egy egész két tized milliárd euró, három milliárd euró."},
        {"05 millió", "öt millió"},
        {"1.234,5", "ezerkétszázharmincnégy egész öt tized"},
        // A range of decimals, with a unit or up to a whole number.
        {"Súlya 1,5–2,5 kg, a hossza 2,25-3,5 mm.",
         "Súlya egy egész öt tizedtől két egész öt tizedig kilogramm, a hossza két egész huszonöt századtól három "
         "egész öt tizedig milliméter."},
        {"Naponta 0,5–1 l víz, az arány 1,5-2,5.",
         "Naponta nulla egész öt tizedtől egyig liter víz, az arány egy egész öt tizedtől két egész öt tizedig."},
    });
}

// Minutes of zero are not spoken, so "14:00-kor" has to put its ending on the hour, "tizennégy
// órakor", while "14:30-kor" puts it on the minutes, "harminc perckor". The ending can be joined
// only after it is known which word comes last. Hours from 0 to 24 are accepted: "00:00" is "nulla
// óra" and "24:00" is "huszonnégy óra". A point separates hours and minutes as well, so "14.30" is
// a time, whereas "12.75" among the decimals has no possible minute count and remains a number.
TEST(HuSentences, ClockTimes) {
    // A unit written after a time is taken up by the reading instead of being said again: "14:30p"
    // and "9:00ó-kor" give one "perc" and one "órakor". An afternoon mark does not change the
    // hour; "2:30 pm" keeps "két óra harminc" and adds "délután" without "perc". A comma after the
    // seconds turns the pair into minutes and seconds, so "2:02,22" is two minutes and 2.22
    // seconds, and in "0:58,3 min" the zero minutes are left out. After the Bible book the same
    // shape is a chapter with verses.
    expect_readings({
        {"14:30", "tizennégy óra harminc perc"},
        {"14.30", "tizennégy óra harminc perc"},
        {"00:00", "nulla óra"},
        {"24:00", "huszonnégy óra"},
        {"8:05:30", "nyolc óra öt perc harminc másodperc"},
        // A race time with hundredths; after a book of the Bible a chapter and its verses.
        {"A győztes ideje 2:02,22, a másodiké 0:58,3 min, lásd Jn 3:16,18.",
         "A győztes ideje két perc két egész huszonkét század másodperc, a másodiké ötvennyolc egész három tized "
         "másodperc, lásd Jn három, tizenhat, tizennyolc."},
        {"14:30-kor", "tizennégy óra harminc perckor"},
        {"14:00-kor", "tizennégy órakor"},
        {"09.30-kor", "kilenc óra harminc perckor"},
        {"A találkozó 9.15-kor kezdődik.", "A találkozó kilenc óra tizenöt perckor kezdődik."},
        {"Nyitva 8.00-tól 9.30-ig", "Nyitva nyolc órától kilenc óra harminc percig"},
        {"2:30 pm", "két óra harminc délután"},
        {"9.30 pm", "kilenc óra harminc délután"},
        {"14:30 cet", "tizennégy óra harminc perc c e t"},
        {"14 óra", "tizennégy óra"},
        {"9 órakor", "kilenc órakor"},
        {"9 ó-kor", "kilenc órakor"},
        {"14 óra 30 perc", "tizennégy óra harminc perc"},
        {"14 ó 30 p", "tizennégy óra harminc perc"},
        {"14 óra 30 perc 15 másodperc", "tizennégy óra harminc perc tizenöt másodperc"},
        {"14 óra cet", "tizennégy óra c e t"},
        {"14 óra 30 perc cet", "tizennégy óra harminc perc c e t"},
        {"14:30p", "tizennégy óra harminc perc"},
        {"9:00ó-kor", "kilenc órakor"},
        {"~ 14:30", "körülbelül tizennégy óra harminc perc"},
    });
}

// Three numbers are reordered into year, month, day whichever form they arrive in. With the year
// in front the month comes second; with the year at the end the day comes first, so "12.05.2023"
// and "12/05/2023" both mean the twelfth of May. The day is an ordinal with a possessive ending,
// "tizenkettedike", and one is irregular, "elseje". A case ending lengthens the final "e", which
// is why "12-én" gives "tizenkettedikén". The month may be a word, an abbreviation, a Roman
// numeral or a number with or without a leading zero.
TEST(HuSentences, Dates) {
    // Several spellings of an ending must meet in one spoken form: "1-jén" and "1-én" both give
    // "elsején", "2-án" and "2-n" both "másodikán", "15-ig" and "15-éig" both "tizenötödikéig".
    // The point after the day stays at the end of a text, where it also closes the sentence, but
    // disappears before a word, as in "2023.5.7. óta". A month name before a number comes out in
    // lower case even when it was written "Május". Year and month alone make a date, and so do
    // month and day alone, as in "05. 12.".
    expect_readings({
        {"2023-05-12", "kettőezer-huszonhárom május tizenkettedike"},
        {"12.05.2023", "kettőezer-huszonhárom május tizenkettedike"},
        {"12/05/2023", "kettőezer-huszonhárom május tizenkettedike"},
        {"május 12-én", "május tizenkettedikén"},
        {"május 1-jén", "május elsején"},
        {"május 1-én", "május elsején"},
        {"május 2-án", "május másodikán"},
        {"május 2-n", "május másodikán"},
        {"május 15-ig", "május tizenötödikéig"},
        {"május 15-éig", "május tizenötödikéig"},
        {"május 1-je", "május elseje"},
        // The adjective of a date takes -i: "a március 15-i ünnepség".
        {"A 2024. március 15-i ünnepség", "A kettőezer-huszonnégy március tizenötödikei ünnepség"},
        {"május 1-jei, május 2-i, augusztus 20-ai", "május elsejei, május másodikai, augusztus huszadikai"},
        {"május 12", "május tizenkettedike"},
        {"Május 12", "május tizenkettedike"},
        {"márc. 15-én", "március tizenötödikén"},
        {"május tizenkettedikén", "május tizenkettedikén"},
        {"2023. május 12-én", "kettőezer-huszonhárom május tizenkettedikén"},
        {"2023. május", "kettőezer-huszonhárom május"},
        {"2023. V. 12.", "kettőezer-huszonhárom május tizenkettedike."},
        {"2023. 05. 12.", "kettőezer-huszonhárom május tizenkettedike."},
        {"05. 12.", "május tizenkettedike."},
        {"Dátum: 2023.05.12.", "Dátum: kettőezer-huszonhárom május tizenkettedike."},
        {"2023.05.12-én történt", "kettőezer-huszonhárom május tizenkettedikén történt"},
        {"Kelt: 1999.12.31", "Kelt: ezerkilencszázkilencvenkilenc december harmincegyedike"},
        {"2023.5.7. óta", "kettőezer-huszonhárom május hetedike óta"},
    });
}

// A fraction is spoken as its numerator followed by the denominator's part word, without reducing
// it: "2/100" stays "két század". A half has its own word, and one and a half is the single word
// "másfél", also after a minus sign. Other whole numbers take "és", so "2 1/2" is "két és fél".
// The blank decides what is whole: "11/2" is eleven halves, "tizenegy fél", not one and a half. A
// grouped whole number must be gathered first, so that "1 000 1/2" gives "ezer és fél".
TEST(HuSentences, Fractions) {
    // Shapes that are not clearly a fraction keep their slash. Blanks must stand on both sides or
    // on neither, so "3 / 4" is read while in "3 /4" only the three becomes a word. A denominator
    // with a leading zero, as in "1/05", two letters, and two digits around the separate fraction
    // slash character come back unchanged. Zero is still spoken and not treated as an error: "1/0"
    // gives "egy nullad" and "0/5" gives "nulla ötöd". The ready-made character "½" reads like its
    // two-digit spelling.
    expect_readings({
        {"½", "egy fél"},
        {"1½", "másfél"},
        {"1 ¾", "egy és három negyed"},
        {"-3/8", "mínusz három nyolcad"},
        {"-1 1/2", "mínusz másfél"},
        // A whole number and a half: két és fél, és fél.
        {"2 1/2 liter és 22 ½ óra", "két és fél liter és huszonkét és fél óra"},
        {"3 / 4", "három negyed"},
        {"11/2", "tizenegy fél"},
        {"1/0", "egy nullad"},
        {"0/5", "nulla ötöd"},
        {"1 000 1/2", "ezer és fél"},
        {"2/100", "két század"},
        {"Ez 1/2 óra.", "Ez egy fél óra."},
        {"3 /4", "három /4"},
        {"a/b", "a/b"},
        {"1\u20442", "1\u20442"},
        {"1/05", "1/05"},
    });
}

// Letter case and the blank before a symbol both carry meaning, so symbols cannot be folded to one
// case before they are looked up. "MW" is megawatt and "mw" milliwatt, "db" pieces and "dB"
// decibels, "MP" megapixels and "mp" seconds. "4K" glued together is a resolution and keeps its
// letter, "4 K" is a temperature in kelvin; "221B" is a house number with a letter, "512 B" is
// bytes. A written ending joins the full unit word, as "3,5 kg-ot" becomes "kilogrammot".
TEST(HuSentences, Measures) {
    // A slash has to be judged by its surroundings. Between units it is "per", in "3/4 kg" it is a
    // fraction, in "120/80 Hgmm" and beside the word for blood pressure it separates two readings,
    // and in "45/2024. számú" it separates a number from a year. A tilde written after volts and
    // before another frequency is left silent, but between "5 V" and "10 V" it means "körülbelül".
    // "T−10 s" is a countdown because a time unit follows; "T-34" has none and loses its hyphen.
    expect_readings({
        {"5 km", "öt kilométer"},
        {"-5 °C", "mínusz öt Celsius-fok"},
        {"5–10 km", "öt-tíz kilométer"},
        {"5-10 km", "öt-tíz kilométer"},
        {"1000000 km", "egymillió kilométer"},
        {"3x", "háromszor"},
        {"5-féle", "öt féle"},
        {"2,5-szeres", "két egész öt tizedszeres"},
        {"XY-5", "XY öt"},
        {"2 millió km", "két millió kilométer"},
        {"½ kg", "egy fél kilogramm"},
        {"1/2 kg", "egy fél kilogramm"},
        {"5 km/h", "öt kilométer per óra"},
        {"A tengerszint +3,3 mm/év.", "A tengerszint plusz három egész három tized milliméter per év."},
        {"5 m2", "öt négyzetméter"},
        {"5 MW", "öt megawatt"},
        {"230 V~ 50 Hz", "kétszázharminc volt ötven hertz"},
        {"230 V ~ 50 Hz, 5 V ~ 10 V", "kétszázharminc volt ötven hertz, öt volt körülbelül tíz volt"},
        {"5 mw", "öt milliwatt"},
        {"5 db", "öt darab"},
        {"5 dB", "öt decibel"},
        {"24 bit/192 kHz", "huszonnégy bit százkilencvenkét kilohertz"},
        {"89 dB/1 W/1 m", "nyolcvankilenc decibel per egy watt per egy méter"},
        {"Fonal 100 g/200 m", "Fonal száz gramm per kétszáz méter"},
        {"3 kg/m³", "három kilogramm per köbméter"},
        {"3,5 kg-ot", "három egész öt tized kilogrammot"},
        {"a 120 km-es vonalon", "a százhúsz kilométeres vonalon"},
        {"1995s", "ezerkilencszázkilencvenöt másodperc"},
        {"9,81 m/s²", "kilenc egész nyolcvanegy század méter per másodperc négyzet"},
        {"2 mol/l", "két mól per liter"},
        {"316L acélcső.", "háromszáztizenhat el acélcső."},
        {"2 h 15 min", "két óra tizenöt perc"},
        {"4K kijelző, 60 fps", "négy K kijelző, hatvan képkocka per másodperc"},
        {"4 K", "négy kelvin"},
        {"1080p felbontás", "ezernyolcvan p felbontás"},
        {"24 MP, 5 mp", "huszonnégy megapixel, öt másodperc"},
        // A blood pressure is two numbers, not a fraction.
        {"Vérnyomás 120/80 Hgmm.", "Vérnyomás százhúsz per nyolcvan higanymilliméter."},
        {"A vérnyomása 140/90 volt.", "A vérnyomása száznegyven per kilencven volt."},
        // A number over a year with its point is that of a decision or a law.
        {"a 45/2024. számú határozat és a 3/1999. rendelet",
         "a negyvenöt per kétezer-huszonnégyes számú határozat és a három per ezerkilencszázkilencvenkilences "
         "rendelet"},
        {"12/100 rész", "tizenkét század rész"},
        {"3/4 kg", "három negyed kilogramm"},
        {"2 x 500 mg naponta", "kétszer ötszáz milligramm naponta"},
        {"Pulzus 72/perc, 5 percet vártam.", "Pulzus hetvenkettő per perc, öt percet vártam."},
        // A B written onto a house number is a letter; apart from the number it is bytes.
        {"Baker Street 221B, 512 B", "Baker Street kétszázhuszonegy B, ötszáztizenkét bájt"},
        // knots in small letters, kilonewtons with a capital N; dioptres
        {"Szél 270°/15 kt.", "Szél kétszázhetven fok tizenöt csomó."},
        {"Szél 15–20 kn, lökések 35 kt, tolóerő 7600 kN.",
         "Szél tizenöt-húsz csomó, lökések harmincöt csomó, tolóerő hétezer-hatszáz kilonewton."},
        {"Szféra −2,25 dpt, 1 dpt.", "Szféra mínusz két egész huszonöt század dioptria, egy dioptria."},
        // a launch's countdown; a model's "T-34" is no countdown
        {"T−10 s az indításig, T+30 min; a T-34 harckocsi.",
         "T mínusz tíz másodperc az indításig, T plusz harminc perc; a T harmincnégy harckocsi."},
        // a count of tablets per hours
        {"Max. 8 tabletta/24 óra.", "maximum nyolc tabletta per huszonnégy óra."},
    });
}

// Expanding an abbreviation removes its point, and that point may have ended the sentence as well.
// In "Lásd 12. old." the output still ends in one full stop, and "stb." before a capital keeps one
// too, while "ill." before a lowercase word leaves none. The same letters can have two meanings:
// "sz." at the head of a bracket before a year is a birth, elsewhere it is "szám". The expansion
// of "Pl." starts in lower case even at the beginning of a text, whereas "Szül." follows the same
// pattern with "született".
TEST(HuSentences, ReferencesAndLaw) {
    // The year in a book reference is a plain number although a point follows it: "2010. 45–67.
    // o." after place and publisher gives "kettőezer-tíz", while "A 2010. év." gives the ordinal
    // "tizedik". In a range of paragraphs both numbers become ordinals and only the paragraph word
    // takes the ending, so "12–14. §-t" ends in "paragrafust". Roman numerals with a point are
    // ordinals like digits. A season such as "2024/25-ös" says its two years side by side without
    // a word for the slash, the ending on the second.
    expect_readings({
        {"A 2020. évi XII. törvényben", "A kettőezer-huszadik évi tizenkettedik törvényben"},
        {"Pl. a macska, ill. a kutya.", "például a macska, illetve a kutya."},
        {"Szül. 1920, megh. 1990.", "született ezerkilencszázhúsz, meghalt ezerkilencszázkilencven."},
        // "sz." of a birth at the head of a bracket before a year; elsewhere a number's "szám"
        {"Kovács János (sz. 1845. március 12., † 1901. február 1.), az irat sz. 1845.",
         "Kovács János (született ezernyolcszáznegyvenöt március tizenkettedike, meghalt ezerkilencszázegy február "
         "elseje), az irat szám ezernyolcszáznegyvenöt."},
        {"old. 23, fej. 3, bek. 2", "oldal huszonhárom, fejezet három, bekezdés kettő"},
        {"A Korm. rendelet szerint", "A kormány rendelet szerint"},
        // the point of an abbreviation that ends the text is also the full stop
        {"Lásd 12. old.", "Lásd tizenkettedik oldal."},
        {"Lásd a 12. o. alján és a 45–67. o.",
         "Lásd a tizenkettedik oldal alján és a negyvenötödik-hatvanhetedik oldal."},
        // a range of paragraphs reads both as ordinals, its ending kept
        {"Lásd a 12–14. §-t és a 3-5. §-ban.",
         "Lásd a tizenkettedik-tizennegyedik paragrafust és a harmadik-ötödik paragrafusban."},
        // A book's year after its place and publisher, and its pages.
        {"Budapest: Akadémiai, 2010. 45–67. o. Budapest: Osiris, 2005. 322 o. A 2010. év.",
         "Budapest: Akadémiai, kettőezer-tíz negyvenötödik-hatvanhetedik oldal. Budapest: Osiris, kettőezer-öt "
         "háromszázhuszonkét oldal. A kettőezer-tizedik év."},
        // A season's two years after a slash; a span of years before another word stays a span.
        {"A 2024/25-ös szezon, a 2023/24 idényben, 2010–2015 között.",
         "A kettőezer-huszonnégy huszonötös szezon, a kettőezer-huszonhárom huszonnégy idényben, kettőezer-tíz és "
         "kettőezer-tizenöt között."},
        {"Alma, körte stb. Utána dr. Kovács jött.", "Alma, körte s a többi. Utána doktor Kovács jött."},
    });
}

// These rows hold the baseline that the other tests rely on: a text without digits, symbols or
// abbreviations comes back exactly as it went in. A rule that starts to match ordinary letters
// shows up here first, without any number reading in the way. "abc" matters because short letter
// groups are spelled out in some places, for instance "cet" after a clock time becomes "c e t";
// without such a neighbour the letters have to stay together as one word.
TEST(HuSentences, WordsStayAsWritten) {
    // Input and expected text are identical, so an added blank, a lost comma or a changed letter
    // fails the row. "körte" contains a letter that takes two bytes in UTF-8, so the row also
    // fails if text is cut or rewritten one byte at a time. Both rows are in lower case; that
    // capitals at the start of a sentence survive is checked by rows in the other tests, where an
    // opening "A" or "Az" stays in front of the expanded numbers.
    expect_readings({
        {"alma, körte", "alma, körte"},
        {"abc", "abc"},
    });
}

// Two numbers around a colon are a score when they cannot be a time or when the sentence says so.
// "2:1" has a single digit after the colon, and "50:50" and "105:98" have no possible hour, so
// each side is a plain number and the colon is silent. "20:15-kor" passes both conditions and is a
// time. The ending of a score goes on its second number: "2:1-re" gives "egyre" and "3-0-val"
// gives "nullával". A hyphen needs similar care, since "5-10 km" remains a range.
TEST(HuSentences, ScoresDaySpansAndVersions) {
    // A point between digits is spoken as "pont" after a product name or beside a room, so 3.11 is
    // "három pont tizenegy" there, although the same shape after "Kezdés" is a time. A zero after
    // the point is kept, "1.05" giving "nulla öt". In one sentence "8.00-kor" is a time and "2.14"
    // a room, so the decision is made for each number and not for the whole text. The hour unit
    // after a time is dropped, but only as a full word: "1:30 hét" must not lose its "h".
    expect_readings({
        {"A meccs 2:1-re végződött.", "A meccs kettő egyre végződött."},
        {"A csapat 3-0-val nyert.", "A csapat három nullával nyert."},
        {"A Fradi 3-0-ra verte az Újpestet.", "A Fradi három nullára verte az Újpestet."},
        {"A 2:1-es győzelem után.", "A kettő egyes győzelem után."},
        {"A végeredmény 3-0.", "A végeredmény három nulla."},
        {"Szabó 6:4, 3:6, 7:6-ra nyert, a meccs 0:1 lett, 1:3-ra kaptak ki.",
         "Szabó hat négy, három hat, hét hatra nyert, a meccs nulla egy lett, egy háromra kaptak ki."},
        {"A meccs 20:15-kor kezdődik.", "A meccs húsz óra tizenöt perckor kezdődik."},
        // No hour stands before a colon above 24: a score.
        {"Esély 50:50, a vége 105:98.", "Esély ötven ötven, a vége százöt kilencvennyolc."},
        // The hour unit after a clock time is read once.
        {"Futott 1:30 h alatt, 2:15 óra az út.", "Futott egy óra harminc perc alatt, két óra tizenöt perc az út."},
        {"Kezdés 9:30 órakor, nyitva 18:00 óráig.", "Kezdés kilenc óra harminc perckor, nyitva tizennyolc óráig."},
        {"1:30 hét", "egy óra harminc perc hét"},
        {"5-10 km", "öt-tíz kilométer"},
        {"A kiállítás május 10-től 15-ig tart.", "A kiállítás május tizedikétől tizenötödikéig tart."},
        {"Elszámolási időszak: 2024.01.01-jétől 2024.03.31-ig, a 2024.02.05-i számla.",
         "Elszámolási időszak: kettőezer-huszonnégy január elsejétől kettőezer-huszonnégy március harmincegyedikéig, a "
         "kettőezer-huszonnégy február ötödikei számla."},
        {"A Web 2.0 korszak.", "A Web kettő pont nulla korszak."},
        {"Az USB 3.0 gyorsabb.", "Az USB három pont nulla gyorsabb."},
        {"A Windows 3.11 régi volt.", "A Windows három pont tizenegy régi volt."},
        {"Óra 8.00-kor a terem 2.14, a szobában 3.15 van.",
         "Óra nyolc órakor a terem kettő pont tizennégy, a szobában három pont tizenöt van."},
        // before a room's word, and after a wing's capital, a floor and a number are no clock time
        {"A vizsga a 2.14 teremben lesz, a H 1.05 teremben pedig 9.15-kor.",
         "A vizsga a kettő pont tizennégy teremben lesz, a H egy pont nulla öt teremben pedig kilenc óra tizenöt "
         "perckor."},
        {"Terem H 1.05.", "Terem H egy pont nulla öt."},
        {"Python 3.12 nyelven", "Python három pont tizenkettő nyelven"},
        {"iOS 17.2.1 frissítés", "iOS tizenhét pont kettő pont egy frissítés"},
        {"Kezdés 9.30", "Kezdés kilenc óra harminc perc"},
        {"Időzóna UTC+2, New York GMT-5.", "Időzóna UTC plusz kettő, New York GMT mínusz öt."},
    });
}

}  // namespace

namespace {

// A day without a month is recognised by its ending and its size. "29-én" is "huszonkilencedikén"
// and "2-a" is "másodika", but "32-én" is beyond the longest month and falls back to "harminckettő
// én". Endings that also fit plain numbers do not make a date: "5-ben" is "ötben" and "5-ig" is
// "ötig", while "15-éig" carries the extra vowel of a date and becomes "tizenötödikéig". A month
// in front settles the question, whether it is written as "Szept." or as "12." before "29-én".
TEST(HuSentences, EverydayMessages) {
    // In a range of two pointed dates a number above twelve shows which side is the day.
    // "24.12.–06.01." must begin with a day, so it is December 24 to January 6, while
    // "12.27.–12.30." must have the month first; "8.30–16.30." has no possible date and is read as
    // times. The same care separates "+2.35 %", a decimal, from "2.35-ös vonat", a time. In "8-16
    // óráig" the hour word is said after both numbers, and "7700X" is read by digits where "3X"
    // means three times.
    expect_readings({
        // a weekday written short with its point
        {"Fogadóóra: hétf. 10:00, Csüt. jan. 9. 14:30; zárva: szomb.",
         "Fogadóóra: hétfő tíz óra, Csütörtök január kilencedike tizennégy óra harminc perc; zárva: szombat."},
        // A hashtag; "#5" stays a number.
        {"Ez #szép nap, #választás2022 és #5",
         "Ez hashtag szép nap, hashtag választás kettőezer-huszonkettő és szám öt"},
        // A day with its ending and no month.
        {"29-én jövök.", "huszonkilencedikén jövök."},
        {"Ma 15-", "Ma tizenöt -"},
        {"Szept. 1-jén kezdődik a suli.", "szeptember elsején kezdődik a suli."},
        {"Dec. 29-én jövök.", "december huszonkilencedikén jövök."},
        {"A számlát 15-éig fizesd be!", "A számlát tizenötödikéig fizesd be!"},
        {"Ma 2-a van.", "Ma másodika van."},
        {"A 15-i ülésen döntöttek, a 6-ai és az 1-jei után.",
         "A tizenötödikei ülésen döntöttek, a hatodikai és az elsejei után."},
        {"10-étől 20-áig", "tizedikétől huszadikáig"},
        {"5-ben", "ötben"},
        {"5-ig", "ötig"},
        {"32-én", "harminckettő én"},
        {"A határidő 12. 29-én jár le.", "A határidő december huszonkilencedikén jár le."},
        {"2026. 12. 29.", "kettőezer-huszonhat december huszonkilencedike."},
        // A range of two dates closed by points reads month first, a day past twelve telling a day first.
        {"Zárva 24.12.–06.01. között, nyitva 12.27.–12.30.",
         "Zárva december huszonnegyedike – január hatodika "
         "között, nyitva december huszonhetedike – december harmincadika."},
        {"Nyitva 8.30–16.30.", "Nyitva nyolc óra harminc perc – tizenhat óra harminc perc."},
        {"12. fejezet", "tizenkettedik fejezet"},
        // Times, multipliers and amounts.
        {"Kezdés 9.00, indulás 7.30.", "Kezdés kilenc óra, indulás hét óra harminc perc."},
        {"9.15-kor", "kilenc óra tizenöt perckor"},
        {"A 17:45-ös vonat a 2. vágányról.", "A tizenhét óra negyvenöt perces vonat a második vágányról."},
        {"A 8:00-s busz", "A nyolc órás busz"},
        {"H-P 8-16 óráig nyitva.", "hétfőtől péntekig nyolc órától tizenhat óráig nyitva."},
        {"Az ügyfélszolgálat H–P 8:00–16:00 között, szombaton 8:30 - 12:00 között tart nyitva.",
         "Az ügyfélszolgálat hétfőtől péntekig nyolc óra és tizenhat óra között, szombaton nyolc óra harminc perc és "
         "tizenkét óra között tart nyitva."},
        {"Nyitva 12:00–22:00.", "Nyitva tizenkét órától huszonkét óráig."},
        {"9–17 óráig", "kilenc órától tizenhét óráig"},
        {"500 mg naponta 2x.", "ötszáz milligramm naponta kétszer."},
        {"5x, 7x, 10x, 12x", "ötször, hétszer, tízszer, tizenkétszer"},
        {"30x, 80x, 40x", "harmincszor, nyolcvanszor, negyvenszer"},
        // A dialled service code, its signs said and its digits one by one.
        {"Az egyenleg a *100# számon kérhető le.",
         "Az egyenleg a csillag egy nulla nulla kettőskereszt számon kérhető le."},
        {"A Ryzen 7 7700X gyorsabb, a zoom 3X.", "A Ryzen hét hét hét nulla nulla X gyorsabb, a zoom háromszor."},
        {"Mérete 30x40 cm.", "Mérete harmincszor negyven centiméter."},
        {"10X15 cm-es fotó", "tízszer tizenöt centiméteres fotó"},
        {"M6x40-es csavar, M8x60 csavar", "M hatszor negyvenes csavar, M nyolcszor hatvan csavar"},
        {"Fúrjon 45°-os szögben.", "Fúrjon negyvenöt fokos szögben."},
        {"2x500 mg", "kétszer ötszáz milligramm"},
        {"7-en voltunk.", "heten voltunk."},
        {"Kb. 3.5 millió ember.", "körülbelül három egész öt tized millió ember."},
        {"A diákok 10%-a.", "A diákok tíz százaléka."},
        {"a lakosság 30%-át", "a lakosság harminc százalékát"},
        {"50%-ával nőtt", "ötven százalékával nőtt"},
        // two digits after a point before a percent sign are a decimal, elsewhere perhaps minutes
        {"+2.35 % 24 óra alatt, a 2.35-ös vonat",
         "plusz két egész harmincöt század százalék huszonnégy óra alatt, a két "
         "óra harmincöt perces vonat"},
        // an amount grouped by commas with a decimal point
        {"BTC $67,432.10", "BTC hatvanhétezer-négyszázharminckét dollár tíz cent"},
        {"1.5", "egy egész öt tized"},
        // A one-letter unit symbol keeps its case.
        {"A 3 a kedvencem.", "A három a kedvencem."},
        {"A 8/b osztályba jár.", "A nyolc b osztályba jár."},
        {"5 A és 10 B", "öt amper és tíz bájt"},
    });
}

// A letter glued to a number may belong to a code or be a unit. "27A" in the seat row keeps its
// letter while "16A" beside a fuse becomes amperes. In "B12-es" the letter stands apart and the
// ending joins the number, "tizenkettes"; a second ending follows the first, so "M7-esen" is
// "hetesen". "15m" after "2h" is minutes, but "2 m" alone is metres. "10k" and "1.5K" count
// thousands, "4K" is a resolution and "1,5 K", with its blank, is kelvin.
TEST(HuSentences, TravelMediaAndGames) {
    // An equals sign further on changes the dash before it: "10–3=7" is "tíz mínusz három", while
    // "10–20 forint" in the same sentence stays a range, so the text after the second number has
    // to be looked at first. Powers of ten make the exponent an ordinal and keep its sign, "1e-3"
    // giving "a mínusz harmadik hatványon". "S01E05" names a season and an episode with ordinals,
    // but with an ending it is read as a code, zero included. "3,16" is a verse after the Bible
    // book and a decimal before "euró".
    expect_readings({
        // An ending hyphened to a code's number joins the number's words.
        {"A B12-es kapunál, az M7-es autópályán, egy BMW X5-öt.",
         "A B tizenkettes kapunál, az M hetes autópályán, egy BMW X ötöt."},
        {"Az Airbus A320-as gép az E45-ös út fölött.", "Az Airbus A háromszázhúszas gép az E negyvenötös út fölött."},
        {"Ülés 27A, a biztosíték 16A.", "Ülés huszonhét A, a biztosíték tizenhat amper."},
        // A case ending after the -es of a code's number.
        {"Baleset az M7-esen, torlódás a 6-osban és a 4-estől a 3-asig.",
         "Baleset az M hetesen, torlódás a hatosban és a négyestől a hármasig."},
        // The m after hours is minutes; elsewhere it stays metres.
        {"Menetidő: 2h 15m, a fal 2 m magas.", "Menetidő: két óra tizenöt perc, a fal két méter magas."},
        // Ordinals before a comma or semicolon.
        {"1., 2. és 3. helyezett; a 12., 13. sor.",
         "első, második és harmadik helyezett; a tizenkettedik, tizenharmadik sor."},
        // Chapter and verse only after a book of the Bible.
        {"Jn 3:16 és Jn 3,16, ára 3,16 euró, kezdés 3:16-kor.",
         "Jn három, tizenhat és Jn három, tizenhat, ára három egész tizenhat század euró, kezdés három óra tizenhat "
         "perckor."},
        {"Lásd Mt 5:3-12 és Jn 3,16-18.", "Lásd Mt öt, háromtól tizenkettőig és Jn három, tizenhattól tizennyolcig."},
        {"1-0-1 tabletta naponta, a meccs 1-0 lett.", "egy nulla egy tabletta naponta, a meccs egy nulla lett."},
        {"10k követő, 1,2M megtekintés.", "tíz ezer követő, egy egész két tized millió megtekintés."},
        // A capital K after a decimal counts thousands; after a whole number it is a resolution, after a
        // blank kelvin.
        {"1.5K megtekintés, 4K tévé, 1,5 K hőmérséklet.",
         "egy egész öt tized ezer megtekintés, négy K tévé, egy egész öt tized kelvin hőmérséklet."},
        {"18+ tartalom, 2+3=5.", "tizennyolc plusz tartalom, kettő plusz három egyenlő öt."},
        {"Számold ki: 10 − 3, majd −5 − 3.", "Számold ki: tíz mínusz három, majd mínusz öt mínusz három."},
        // an en dash before an equals sign subtracts too, no range
        {"Számold ki: 10 – 3 = 7, majd 2,5 – 1,5 = 1.",
         "Számold ki: tíz mínusz három egyenlő hét, majd két egész öt tized mínusz egy egész öt tized egyenlő egy."},
        {"Számold ki: 10–3=7, majd 2,5–1,5=1, de 10–20 forint.",
         "Számold ki: tíz mínusz három egyenlő hét, majd két egész öt tized mínusz egy egész öt tized egyenlő egy, de "
         "tíztől húszig forint."},
        {"Példa: 10-3=7 és 10−3=7.", "Példa: tíz mínusz három egyenlő hét és tíz mínusz három egyenlő hét."},
        {"A koncentráció 1e-3 mol, az érték 6E23.",
         "A koncentráció egyszer tíz a mínusz harmadik hatványon mol, az érték hatszor tíz a huszonharmadik "
         "hatványon."},
        {"Az Avogadro-szám 6,02e23, a hiba 2,5E-3.",
         "Az Avogadro-szám hat egész két századszor tíz a huszonharmadik hatványon, a hiba két egész öt tizedszer tíz "
         "a mínusz harmadik hatványon."},
        {"A fény sebessége 3 × 10^8 m/s, a Föld tömege 6 × 10²⁴ kg.",
         "A fény sebessége három szorozva tíz a nyolcadik hatványon méter per másodperc, a Föld tömege hat szorozva "
         "tíz "
         "a huszonnegyedik hatványon kilogramm."},
        {"24/7 nyitva, 3/4 rész.", "huszonnégy per hét nyitva, három negyed rész."},
        {"Értékelés: 4,5/5, 8/10 pont.", "Értékelés: négy egész öt tized per öt, nyolc per tíz pont."},
        {"Chopin: Op. 27, No. 2", "Chopin: opus huszonhét, szám kettő"},
        // A season and an episode; with an ending the code is read as a code.
        {"Ma az S01E05, holnap az S01E06-ot nézem.",
         "Ma az első évad, ötödik rész, holnap az S nulla egy E nulla hatot nézem."},
        // An ending joins a hashtag's last word.
        {"Kövesd a #balaton2024-et és a #nyara-t.",
         "Kövesd a hashtag balaton kettőezer-huszonnégyet és a hashtag nyarát."},
        {"Szoba 120 €/éj, 25 000 Ft/éjszaka.", "Szoba százhúsz euró éjszakánként, huszonötezer forint éjszakánként."},
        {"Nyitva H–P 9:00–17:00, K–V múzeum, Szo–V zárva.",
         "Nyitva hétfőtől péntekig kilenc órától tizenhét óráig, keddtől vasárnapig múzeum, szombattól vasárnapig "
         "zárva."},
        {"Nyitva H–P 8:00–16:00, Szo 9:00–12:00.",
         "Nyitva hétfőtől péntekig nyolc órától tizenhat óráig, szombat kilenc órától tizenkét óráig."},
    });
}

// Two before a noun is "két", in a number or a measure too; alone, before a verb or a
// conjunction and in a score it stays "kettő".
TEST(HuSentences, TwoBeforeANounAndStars) {
    // The same digits change their reading with the next word, so what follows must be known
    // before the number is spoken. "2 ház" gives "két", "2 marad" and "2 az 1 árán" give "kettő".
    // "6/45" beside the lottery word is "hat a negyvenötből", and the later one in that sentence
    // is a fraction. "8/256 GB" is two sizes, "1/2 GB" half of one. "3+ év" means at least three,
    // "3+1" and "18+" keep "plusz". Four full stars and one empty star make four out of five; two
    // full stars without an empty one are simply counted.
    expect_readings({
        {"Van 2 ház és 2 autó, de csak kettő kell.", "Van két ház és két autó, de csak kettő kell."},
        {"A 22 gyerek 12 €-t fizetett, 2,2 kg almát vett.",
         "A huszonkét gyerek tizenkét eurót fizetett, két egész két tized kilogramm almát vett."},
        {"2 és 3 között, a 2:2 lett a vége, 2 marad.",
         "kettő és három között, a kettő kettő lett a vége, kettő marad."},
        {"Ára 2 millió Ft, 72 m² és 2/3 rész.", "Ára két millió forint, hetvenkét négyzetméter és két harmad rész."},
        // The unit volt is a noun, the verb volt is not; a two before an operator stays whole.
        {"A 12 V-os elem 12 V, az eredmény 2 volt.", "A tizenkét voltos elem tizenkét volt, az eredmény kettő volt."},
        {"12 ÷ 4 = 3 és 2 × 3 = 6, de 2 < 3.",
         "tizenkettő osztva négy egyenlő három és kettő szorozva három egyenlő hat, de kettő kisebb, mint három."},
        // a count of tickets with a times sign is a count; a one-letter variable keeps the sign
        {"Rendelés: 2 × VIP, 1 × Felnőtt; 2 × A.", "Rendelés: két VIP, egy Felnőtt; kettő szorozva A."},
        // a league table's wins, draws and losses; a lone "5 V" is volts
        {"Fradi 12 GY 3 D 5 V, elem 5 V.", "Fradi tizenkét győzelem három döntetlen öt vereség, elem öt volt."},
        {"Kibocsátás: 2 t CO₂, a teher 3,5 t.", "Kibocsátás: két tonna C O kettő, a teher három egész öt tized tonna."},
        // A formula's equivalent: "e" or "eq" after its last count.
        {"Kibocsátás: 12 t CO₂e, a metán CH4eq, a hélium He.",
         "Kibocsátás: tizenkét tonna C O kettő egyenérték, a metán C H négy egyenérték, a hélium He."},
        // A count with a plus before years or months is at least so many; a layout and an age stay.
        {"Elvárás: 3+ év tapasztalat, 6+ hónapos gyakorlat, 3+1 szoba, 18+ film.",
         "Elvárás: legalább három év tapasztalat, legalább hat hónapos gyakorlat, három plusz egy szoba, tizennyolc "
         "plusz film."},
        // A count of cells per litre after its power of ten.
        {"Fehérvérsejt 4,5 × 10⁹/L, vérlemezke 150 × 10⁹/l.",
         "Fehérvérsejt négy egész öt tized szorozva tíz a kilencedik hatványon per liter, vérlemezke százötven "
         "szorozva tíz a kilencedik hatványon per liter."},
        // A phone's memory and storage over one unit; a fraction of a unit stays a fraction.
        {"Változat 8/256 GB és 12/512 GB, továbbá 1/2 GB.",
         "Változat nyolc per kétszázötvenhat gigabájt és tizenkettő per ötszáztizenkét gigabájt, továbbá egy fél "
         "gigabájt."},
        // A processor's series and number; a resolution and its frame rate.
        {"Processzor i7-1360P, videó 4K@60 fps és 1080p@120Hz.",
         "Processzor i hét egy három hat nulla P, videó négy K, hatvan képkocka per másodperc és ezernyolcvan p, "
         "százhúsz hertz."},
        // A reference code's letters and its slashed number.
        {"Iktatószám: JD-2025/14, nem JD-2025/14/3.",
         "Iktatószám: JD kettőezer-huszonöt per tizennégy, nem JD-2025/14/3."},
        {"A PM2,5 és a PM10", "A P M kettő egész öt tized és a P M tíz"},
        {"Az A+++ osztályú hűtő és az A++ mosógép.",
         "Az á plusz plusz plusz osztályú hűtő és az á plusz plusz mosógép."},
        {"Értékelés: ★★★★☆, a másik ★★.", "Értékelés: ötből négy csillag, a másik két csillag."},
        {"Lottó 6/45 vagy Eurojackpot 5/50, nem 6/45.",
         "Lottó hat a negyvenötből vagy Eurojackpot öt az ötvenből, nem hat negyvenötöd."},
        {"Lakás, emelet 4/9, emelet: 5/50, a torta 4/9 része.",
         "Lakás, emelet négy a kilencből, emelet: öt az ötvenből, a torta négy kilenced része."},
        // a two before an article keeps its full form
        {"Akció: 2 az 1 árán, 2 alma és 2 a 3-hoz.", "Akció: kettő az egy árán, két alma és kettő a háromhoz."},
    });
}

// Cars, fitness and business: a lone zero after a comma, horsepower, torque, fuel use, a pulse,
// a pace, and a quarter or a half-year in Roman numerals.
TEST(HuSentences, EnginesAndQuarters) {
    // Before a slash and a kilometre, "5:20" is a pace of five minutes and twenty seconds, not an
    // hour with minutes, whether the unit is written "/km", " /km", "min/km" or "perc/km". With
    // "l/100 km" the hundred belongs to the unit, giving "száz kilométerenként". The "V" in "R16
    // 91V" is a tyre mark and must not become volts. "2,5 óra" is a decimal, but "10, 11 órakor"
    // has a blank after the comma and stays two numbers. The point of "mrd." before a currency is
    // dropped with the abbreviation.
    expect_readings({
        {"A 2,0 TDI motor a 2025 III. negyedévében 5%-kal drágult.",
         "A két egész nulla tized TDI motor a kettőezer-huszonöt harmadik negyedévében öt százalékkal drágult."},
        {"A II. félévben 1,0 l maradt.", "A második félévben egy egész nulla tized liter maradt."},
        {"A motor 150 LE és 250 Nm, a pulzus 72 bpm.",
         "A motor százötven lóerő és kétszázötven newtonméter, a pulzus hetvenkét ütés percenként."},
        {"Tempó: 5:20/km, aztán 4:02/km.",
         "Tempó: öt perc húsz másodperc kilométerenként, aztán négy perc két másodperc kilométerenként."},
        {"Kártya: ****1234, számla XXXX XXXX 5678.",
         "Kártya: **** egy kettő három négy, számla XXXX XXXX öt hat hét nyolc."},
        {"Tempó: 5:32 /km, aztán 4:02 /km.",
         "Tempó: öt perc harminckét másodperc kilométerenként, aztán négy perc két másodperc kilométerenként."},
        {"Az M7-es autópályán a 90-es km-nél baleset, a 12. km-től torlódás.",
         "Az M hetes autópályán a kilencvenes kilométernél baleset, a tizenkettedik kilométertől torlódás."},
        {"Tempó 5:30 min/km, pulzus 152 bpm.",
         "Tempó öt perc harminc másodperc kilométerenként, pulzus százötvenkét ütés percenként."},
        {"Fogyasztás: 5,5 l/100 km, városban 7 l/100km.",
         "Fogyasztás: öt egész öt tized liter száz kilométerenként, városban hét liter száz kilométerenként."},
        {"A cég 5 mrd. Ft-ot költ, 12 Mrd. forintot kap.",
         "A cég öt milliárd forintot költ, tizenkét milliárd forintot kap."},
        {"Gumi 205/55 R16 és 225/45ZR17 méretben.",
         "Gumi kétszázöt per ötvenöt R tizenhat és kétszázhuszonöt per negyvenöt Z R tizenhét méretben."},
        {"Gumi 205/55 R16 91V, olaj 5W-30.",
         "Gumi kétszázöt per ötvenöt R tizenhat kilencvenegy V, olaj öt W harminc."},
        {"Tempó 5:30 perc/km, utána 3x12 guggolás 40 kg-mal.",
         "Tempó öt perc harminc másodperc kilométerenként, utána háromszor tizenkettő guggolás negyven kilogrammal."},
        {"Munkadíj: 2,5 óra, a javítás 1,5 órát vett igénybe, 10, 11 órakor kész.",
         "Munkadíj: két egész öt tized óra, a javítás egy egész öt tized órát vett igénybe, tíz, tizenegy órakor "
         "kész."},
    });
}

// Maps, events and biographies: a map's scale, days from one to another after the month, a seat
// or runway letter that is no unit, inches after a digit outside a quotation, coordinates, notes
// with their sharp or flat, and signs.
TEST(HuSentences, MapsEventsAndInches) {
    // A scale puts an ending on its second number and an article in front that fits its first
    // sound: 1:100 gives "a százhoz", 1:1000 "az ezerhez". "2:1" after the word for a result is
    // still a score. A double quote after a digit is an inch, unless it closes a quotation opened
    // earlier, as in "Top 40". "C#" is a note only with a key word behind it; before "nyelv" it
    // stays as written. June "1–3." reads as "from" and "to", but with "között" the two days are
    // joined by "és".
    expect_readings({
        {"Méretarány 1:25 000, a másik 1:100, a harmadik 1:1000; az eredmény 2:1.",
         "Méretarány egy a huszonötezerhez, a másik egy a százhoz, a harmadik egy az ezerhez; az eredmény kettő egy."},
        {"Egy 1:50 000-es és egy 1:25 000-es térkép.", "Egy egy az ötvenezres és egy egy a huszonötezres térkép."},
        {"A fesztivál június 1–3. lesz, jún. 10–12. között zárva, május 10-től 15-ig nyitva.",
         "A fesztivál június elsejétől harmadikáig lesz, június tizedike és tizenkettedike között zárva, május "
         "tizedikétől tizenötödikéig nyitva."},
        {"A 23A ülés, a 27L pálya és egy 16A biztosíték.",
         "A huszonhárom A ülés, a huszonhét L pálya és egy tizenhat amper biztosíték."},
        {"Az 5-ös és a 12A busz, a 4A villamossal; 16A áram.",
         "Az ötös és a tizenkettő A busz, a négy A villamossal; tizenhat amper áram."},
        {"Egy 55\" tévé és egy 13\"-os laptop.", "Egy ötvenöt col tévé és egy tizenhárom colos laptop."},
        // the inch's ending written after the number's sound is the same adjective
        {"3,2″-es kijelző, 6,5\"-es mélysugárzó.",
         "három egész két tized colos kijelző, hat egész öt tized colos mélysugárzó."},
        {"A \"Top 40\" lista.", "A \"Top negyven\" lista."},
        {"Beethoven V. szimfóniája, népsűrűség 103 fő/km².",
         "Beethoven ötödik szimfóniája, népsűrűség százhárom fő négyzetkilométerenként."},
        {"B♭ és F♯, C# moll, de a C# nyelv.", "b és fisz, cisz moll, de a C# nyelv."},
        {"Budapest 47°29′É 19°02′K, 48°51′24″N.",
         "Budapest negyvenhét fok huszonkilenc perc északi szélesség tizenkilenc fok két perc keleti hosszúság, "
         "negyvennyolc fok ötvenegy perc huszonnégy másodperc északi szélesség."},
        {"A Kékes 1014 m tszf., Kovács (1920–2001), † 2001.",
         "A Kékes ezertizennégy méter tengerszint felett, Kovács (ezerkilencszázhúsztól kettőezer-egyig), meghalt "
         "kettőezer-egy."},
    });
}

// The units of a physics book, a laboratory and a pharmacy label; a version with an ending; a
// paragraph with its ending or its section; a decimal with its ending; a count of times on a
// label; two digits over two digits, a size or a score; infinity; a label's month and year.
TEST(HuSentences, LaboratoryLawAndSizes) {
    // "2.1-es" is a version and says "pont", while "1,6-os" is a decimal whose place word takes
    // the ending, "tizedes". A number in brackets before "bekezdés" is an ordinal; "(1)–(3)"
    // without that word is a plain range. "min." before a number means "minimum", after one it
    // means minutes. "2026.05-ig" is a month of a year, but "2026.05 Ft" is an amount with five
    // fillér. "2×CD" counts discs, whereas "2×CD2" is a code and stays unchanged. "2009/10." reads
    // both years and puts the ordinal on the second.
    expect_readings({
        {"Kondenzátor 100 µF, erő 10 N, energia 1 eV, nyomás 1 atm.",
         "Kondenzátor száz mikrofarad, erő tíz newton, energia egy elektronvolt, nyomás egy atmoszféra."},
        {"Vércukor 5 mmol/l, D-vitamin 1000 NE.", "Vércukor öt millimól per liter, D-vitamin ezer nemzetközi egység."},
        {"Kreatinin 85 µmol/l és 2,5 μmol/l.",
         "Kreatinin nyolcvanöt mikromól per liter és két egész öt tized mikromól per liter."},
        {"A 2.1-es verzió, a 3.5-ösben és a v2.1-es.",
         "A kettő pont egyes verzió, a három pont ötösben és a v kettő pont egyes."},
        {"Az Szja tv. 10. §-a szerint, a 12. §-ában és a 3. §-t.",
         "Az Szja törvény tizedik paragrafusa szerint, a tizenkettedik paragrafusában és a harmadik paragrafust."},
        {"A 10. § (2) bekezdése és a 12. § (1) bekezdése.",
         "A tizedik paragrafus második bekezdése és a tizenkettedik paragrafus első bekezdése."},
        // after an article's number too
        {"Az 5. cikk (2) bekezdése, az (1) bekezdésben.", "Az ötödik cikk második bekezdése, az első bekezdésben."},
        // a range of them: an ordinal one before its word, a plain one elsewhere
        {"Az (1)–(3) bekezdés szerint, lásd (1)–(3).", "Az első-harmadik bekezdés szerint, lásd egytől háromig."},
        {"Az 1.–3. helyezett és a 2026. 10. 01.–2026. 12. 31. időszak.",
         "Az első-harmadik helyezett és a kettőezer-huszonhat október elseje – kettőezer-huszonhat december "
         "harmincegyedike időszak."},
        {"Egy 1,6-os motor, 4,5-ös átlaggal, 1,25-ben, 2,5-tel és 0,5-öt.",
         "Egy egy egész hat tizedes motor, négy egész öt tizedes átlaggal, egy egész huszonöt században, két egész öt "
         "tizeddel és nulla egész öt tizedet."},
        {"Naponta 2×, max. 4 g; Max. 3× 1 tabletta, de 2×3 m.",
         "Naponta kétszer, maximum négy gramm; maximum háromszor egy tabletta, de kétszer három méter."},
        // a count of a medium glued to its times sign counts the medium
        {"A csomag 2×CD, az album 3xDVD és 1×LP, kód 2×CD2.",
         "A csomag két CD, az album három DVD és egy LP, kód 2×CD2."},
        // min. before a number is a bound; after a number it counts minutes
        {"A hőmérséklet min. −5 °C, max. 25 °C; főzzük min. 10 percig, a futás 12 min.",
         "A hőmérséklet minimum mínusz öt Celsius-fok, maximum huszonöt Celsius-fok; főzzük minimum tíz percig, a "
         "futás tizenkét perc."},
        {"Min. 3 fő jelentkezzen.", "Minimum három fő jelentkezzen."},
        // A season's two years written whole are a range, no fraction.
        {"A 2023/2024-es szezonban, a 2023/2024 tanévben.",
         "A kettőezer-huszonhárom - kettőezer-huszonnégyes szezonban, a kettőezer-huszonhárom-"
         "kettőezer-huszonnegyedik tanévben."},
        {"A döntő (XII. 3.) után, az ülés (2024. március 5.) előtt. Ma (lásd lent.) nem.",
         "A döntő (december harmadika) után, az ülés (kettőezer-huszonnégy március ötödike) előtt. Ma (lásd lent.) "
         "nem."},
        {"A 2024/2025. tanévben, a 2009/10. tanévben.",
         "A kettőezer-huszonnégy-kettőezer-huszonötödik tanévben, a kettőezer-kilenc-tizedik tanévben."},
        {"Felnőttek: 4–6 óránként 1–2 tabletta, naponta 2-3 kapszulát.",
         "Felnőttek: négy-hat óránként egy-két tabletta, naponta két-három kapszulát."},
        {"A 3. helyen végzett 2:05:33-as idővel.",
         "A harmadik helyen végzett két óra öt perc harminchárom másodperces idővel."},
        {"Rajtszám 1234, idő 1:02:03,4, a második 2:08:35,12.",
         "Rajtszám ezerkétszázharmincnégy, idő egy óra két perc három egész négy tized másodperc, a második két óra "
         "nyolc perc harmincöt egész tizenkét század másodperc."},
        {"Naponta 3 x 1 tablettát, de a szoba 3 x 4 m.",
         "Naponta háromszor egy tablettát, de a szoba háromszor négy méter."},
        {"Napi 3x2 tabletta, a pénztárnál 2 x 350 Ft = 700 Ft.",
         "Napi háromszor két tabletta, a pénztárnál kétszer háromszázötven forint egyenlő hétszáz forint."},
        {"Méret 38/40, értékelés 10/10, de 3/4 rész.",
         "Méret harmincnyolc per negyven, értékelés tíz per tíz, de három negyed rész."},
        {"A határérték ∞.", "A határérték végtelen."},
        {"Lejárat: 08/2027, minőségét megőrzi: 12.2026.",
         "Lejárat: kettőezer-huszonhét augusztus, minőségét megőrzi: kettőezer-huszonhat december."},
        {"Első forgalomba helyezés 2019/03, műszaki 2026.05-ig, a 2024.03-i számla, ár 2026.05 Ft, lejár 2027.08.",
         "Első forgalomba helyezés kettőezer-tizenkilenc március, műszaki kettőezer-huszonhat májusig, a kettőezer-"
         "huszonnégy márciusi számla, ár kétezer-huszonhat forint öt fillér, lejár kettőezer-huszonhét augusztus."},
    });
}

// "1:10" and "1:20" are valid clock times as well, one hour with ten or twenty minutes, so digits
// alone cannot tell a ratio from a time. The word beside them decides: near "hígítás" or "arány"
// the second number takes the ending for "to" and an article, "egy a tízhez". The article follows
// the first sound of the number word, so "3:1" ends in "az egyhez". Without such a word "2:1" is a
// score, "kettő egy", with neither article nor ending.
TEST(HuSentences, RatiosBesideTheirWordsAreNoClockTimes) {
    // The deciding word may stand on either side of the numbers. In the first row it comes before
    // each ratio, and the comma between them stays in place; in the second the ratio opens the
    // text and the word follows it. That word carries an ending, "arányban", so a check for the
    // bare form alone would miss it and the row would read as a time of day. The last row is the
    // counterpart that keeps the rule from reaching every pair of numbers with a colon.
    expect_readings({
        {"Hígítás 1:10, arány 3:1.", "Hígítás egy a tízhez, arány három az egyhez."},
        {"1:20 arányban keverjük.", "egy a húszhoz arányban keverjük."},
        // Without such a word: a score.
        {"Az eredmény 2:1.", "Az eredmény kettő egy."},
    });
}

// An ending joins the whole fraction into one word: "1/3-a" is "egyharmada" and "2/3-os" is
// "kétharmados", whereas a bare "1/3" stays the two words "egy harmad". A half drops its numerator
// and uses a different stem, so "1/2-e" is "fele" and "1/2-ét" is "felét". The written letters
// after the hyphen must be a true case or possessive ending. In "1/3-ad" they only repeat the end
// of the part word itself, and that text comes back untouched.
TEST(HuSentences, FractionsWithEndingsAndRangesBeforeUnits) {
    // A longer ending lengthens the possessive vowel, so "2/3-ával" becomes "kétharmadával" and
    // "1/5-ét" becomes "egyötödét". Before a unit a range uses two bare numbers and the ending
    // goes to the unit: "5–10 km-re" is "öt-tíz kilométerre". That short form is given up when the
    // first number is negative, because "-5-10 °C" then needs its ends marked; it reads "mínusz
    // öttől tízig Celsius-fok", with the degrees said once. The sign therefore has to be
    // recognised before the form of the range is chosen.
    expect_readings({
        {"A lakosság 1/3-a, a 2/3-os többség és 3/4-e.",
         "A lakosság egyharmada, a kétharmados többség és háromnegyede."},
        {"Az 1/5-ét 2/3-ával.", "Az egyötödét kétharmadával."},
        {"A tét 1/2-e, a pénz 1/2-ét.", "A tét fele, a pénz felét."},
        // a denominator's own ending and a bare fraction keep their readings
        {"Az 1/3-ad és 1/3.", "Az 1/3-ad és egy harmad."},
        {"5–10 km-re, 10-15 perc, 2-3 kg.", "öt-tíz kilométerre, tíz-tizenöt perc, két-három kilogramm."},
        {"-5-10 °C", "mínusz öttől tízig Celsius-fok"},
    });
}

// A raised digit stands after the symbol but is spoken before the unit, as "négyzet" or "köb", so
// the symbol must be read together with it before the hyphen and ending are handled. "85 m²-es" is
// "négyzetméteres" and "1598 cm³-es" is "köbcentiméteres". Taking "m" first would leave the digit
// stranded between the word and its ending. Prefixed units behave alike: the ending joins the
// complete word, giving "kilowattos" for "kW-os" and "milliliteres" for "ml-es".
TEST(HuSentences, AdjectivesOfUnitsWithARaisedDigitOrAPrefix) {
    // The ending need not be the one that forms an adjective; "85 m²-en" takes the same path and
    // gives "négyzetméteren". The comma after "110 kW-os" separates two measures and must not draw
    // 1598 into a decimal. That number is written as one word because it is below two thousand,
    // while larger ones elsewhere carry hyphens between their groups, such as "hétezer-hatszáz".
    // Two before a unit takes its short form, so "2 dl-es" is "két deciliteres", and "3 szobás"
    // needs no unit at all.
    expect_readings({
        {"3 szobás, 85 m²-es lakás, 85 m²-en.",
         "három szobás, nyolcvanöt négyzetméteres lakás, nyolcvanöt négyzetméteren."},
        {"110 kW-os, 1598 cm³-es motor.", "száztíz kilowattos, ezerötszázkilencvennyolc köbcentiméteres motor."},
        {"5 m³-es tartály, 500 ml-es palack, 2 dl-es pohár.",
         "öt köbméteres tartály, ötszáz milliliteres palack, két deciliteres pohár."},
    });
}

// Sentences of a newspaper, a timetable, a recipe and a price list.
TEST(HuSentences, EverydayTexts) {
    // Whole sentences make rules compete for the same digits. In "20 000 000 Ft 20 évre" the
    // currency belongs to the amount before it and must not pass to the twenty. "2 × 500 mg" is
    // "kétszer", but "2 × 3 = 6" is "szorozva". "29:45-ös idővel" is minutes and seconds, since no
    // hour reaches 29, and "1:12 hátránnyal" is decided by its word. In a chip number "003" keeps
    // its zeros while "985" is read as one number; an account number is read by digits throughout,
    // and a serial number's hyphen becomes a comma.
    expect_readings({
        {"Az ülés 2024. március 15-én 10:30-kor kezdődik.",
         "Az ülés kettőezer-huszonnégy március tizenötödikén tíz óra harminc perckor kezdődik."},
        {"A kenyér ára 650 Ft, a tejé 450 forint.", "A kenyér ára hatszázötven forint, a tejé négyszázötven forint."},
        {"Holnap a hőmérséklet eléri a 35 °C-ot.", "Holnap a hőmérséklet eléri a harmincöt Celsius-fokot."},
        {"Az infláció januárban 3,5% volt.", "Az infláció januárban három egész öt tized százalék volt."},
        {"A Fradi 3–1-re legyőzte az Újpestet.", "A Fradi három egyre legyőzte az Újpestet."},
        {"A vonat 7:45-kor indul és 12:10-kor érkezik.",
         "A vonat hét óra negyvenöt perckor indul és tizenkét óra tíz perckor érkezik."},
        {"Telefon: +36 1 234 5678.", "Telefon: plusz harminchat egy kétszázharmincnégy ötvenhat hetvennyolc."},
        {"Cím: 1052 Budapest, Váci utca 25.", "Cím: ezerötvenkettő Budapest, Váci utca huszonöt."},
        {"Ügyfélszolgálat: Kossuth u. 15. szám alatt, a Váci utca 25., 2. emelet.",
         "Ügyfélszolgálat: Kossuth utca tizenöt szám alatt, a Váci utca huszonöt, második emelet."},
        {"Kossuth Lajos u. 12. II. em. 3.", "Kossuth Lajos utca tizenkettő második emelet három."},
        // a floor and a door over a slash after a house's number on a street
        {"Debrecen, Piac u. 15. II/3.", "Debrecen, Piac utca tizenöt. második emelet három."},
        {"A győztes 29:45-ös idővel ért célba.", "A győztes huszonkilenc perc negyvenöt másodperces idővel ért célba."},
        {"Adjunk hozzá 200 g lisztet és 2 evőkanál cukrot.",
         "Adjunk hozzá kétszáz gramm lisztet és két evőkanál cukrot."},
        {"A XX. században két világháború volt.", "A huszadik században két világháború volt."},
        {"A lakás 75 m²-es.", "A lakás hetvenöt négyzetméteres."},
        {"A kiállítás június 1–15. között látogatható.",
         "A kiállítás június elseje és tizenötödike között látogatható."},
        {"A versenyen 2. helyezést ért el.", "A versenyen második helyezést ért el."},
        {"A maraton hossza 42,195 km.", "A maraton hossza negyvenkét egész százkilencvenöt ezred kilométer."},
        {"Az árak 10–15%-kal nőttek.", "Az árak tíz-tizenöt százalékkal nőttek."},
        {"Nyitva hétfőtől péntekig 9:00–18:00.", "Nyitva hétfőtől péntekig kilenc órától tizennyolc óráig."},
        {"A vonat 15:32-kor érkezik a 3. vágányra.",
         "A vonat tizenöt óra harminckét perckor érkezik a harmadik vágányra."},
        {"A bérleti díj havi 250 000 Ft.", "A bérleti díj havi kétszázötvenezer forint."},
        {"Az ülést 2025. március 12-én 17 órakor tartjuk.",
         "Az ülést kettőezer-huszonöt március tizenkettedikén tizenhét órakor tartjuk."},
        {"A cég 12,5%-kal növelte nyereségét.", "A cég tizenkét egész öt tized százalékkal növelte nyereségét."},
        {"Kovács úr a 60. születésnapját ünnepli.", "Kovács úr a hatvanadik születésnapját ünnepli."},
        {"Legkésőbb 8:30-ig érkezzen.", "Legkésőbb nyolc óra harminc percig érkezzen."},
        {"Főzzük min. 20 percig, max. 180 °C-on.", "Főzzük minimum húsz percig, maximum száznyolcvan Celsius-fokon."},
        {"A szél sebessége 40 km/h.", "A szél sebessége negyven kilométer per óra."},
        {"Adjunk hozzá 2 evőkanál cukrot és fél liter tejet.", "Adjunk hozzá két evőkanál cukrot és fél liter tejet."},
        // A currency after a number is that number's, not the next one's.
        {"Hitel 20 000 000 Ft 20 évre, kivét 50 000 Ft 2024-ben.",
         "Hitel húszmillió forint húsz évre, kivét ötvenezer forint kettőezer-huszonnégyben."},
        {"A második +0:42 hátránnyal, a harmadik 1:12 hátránnyal, rekesz f/2,8.",
         "A második plusz negyvenkét másodperc hátránnyal, a harmadik egy perc tizenkét másodperc hátránnyal, "
         "rekesz f két egész nyolc tized."},
        // a serial number digit by digit, its hyphens a pause
        {"Gyári szám: SN 4587-22, sorozatszám 0153-7.",
         "Gyári szám: SN négy öt nyolc hét, kettő kettő, sorozatszám nulla egy öt három, hét."},
        {"Chipszám: 985 112 003 456 789, a chip 1 2 3 4 5.",
         "Chipszám: kilencszáznyolcvanöt, száztizenkettő, nulla nulla három, négyszázötvenhat, hétszáznyolcvankilenc, "
         "a "
         "chip egy, kettő, három, négy, öt."},
        // an IBAN's groups digit by digit
        {"A számlaszám: HU42 1177 3016 1111 1018 0000 0000.",
         "A számlaszám: H U negyvenkettő egy egy hét hét három nulla egy hat egy egy egy egy egy nulla egy nyolc nulla "
         "nulla nulla nulla nulla nulla nulla nulla."},
        // a reference number with a zero by its slash: that side digit by digit
        {"Számla sz. 2024/0153, ügyiratszám: 0153/2024, az 1/05 kód.",
         "Számla szám kettőezer-huszonnégy per nulla egy öt három, ügyiratszám: nulla egy öt három per "
         "kettőezer-huszonnégy, az 1/05 kód."},
        // a lap time with thousandths or a decimal point reads its minutes and seconds
        {"Köridő 1:32.456, a leggyorsabb 1:32,456 és 0:58.3.",
         "Köridő egy perc harminckét egész négyszázötvenhat ezred másodperc, a leggyorsabb egy perc harminckét egész "
         "négyszázötvenhat ezred másodperc és ötvennyolc egész három tized másodperc."},
        // a DOI's marks and a diameter's sign said
        {"DOI 10.1000/182; fúró Ø 6 mm.", "DOI tíz pont ezer per száznyolcvankettő; fúró átmérő hat milliméter."},
        // a metric screw's times sign
        {"Csavarok M8×40 és M6x30.", "Csavarok M nyolcszor negyven és M hatszor harminc."},
        {"A 4 × 100 m-es váltó, 30 × 45 cm tőtávolság, de 2 × 3 = 6.",
         "A négyszer száz méteres váltó, harmincszor negyvenöt centiméter tőtávolság, de kettő szorozva három egyenlő "
         "hat."},
        {"Naponta 2 × 500 mg, este 1 × 5 ml, de 2 × 3 gyógyszer.",
         "Naponta kétszer ötszáz milligramm, este egyszer öt milliliter, de kettő szorozva három gyógyszer."},
        {"Teljesítmény 2 × 50 W RMS, 5 × 100 W.", "Teljesítmény kétszer ötven watt RMS, ötször száz watt."},
    });
}

// Many rows here are near repeats of one sentence with other numbers, so a rule that fits one
// value by chance is caught by its neighbour. The others bring in a field where a familiar shape
// means something else. "90'-ben" is the ninetieth minute of a match, "135'" after the word for a
// length is a duration, and "6'" as a height keeps its mark. "1:87" beside a model railway's gauge
// is a scale, while "1:30-kor" later in the same sentence is a time, so one decision must not
// carry over to the next.
TEST(HuSentences, TimetablesRecipesAndReports) {
    // Context words and units steer rows that otherwise look alike. "5. 0-0" with chess moves is
    // castling, but "0-0-ra" in a match is a score. "50/60 Hz" reads "vagy", "230 V/16 A" a pause,
    // "50/34" beside a crankset two numbers, "20/25" after a concrete's "C" takes "per", and
    // "1/250 s" is a fraction. "UTC−03:30" counts hours and minutes, while "T+00:02:30" drops its
    // zero hours and reads minutes and seconds. The chords "C, G, Am és F" are spelled out only
    // when the word for chords comes directly before them.
    expect_readings({
        {"A szülői értekezlet november 14-én 17 órakor lesz a 12-es teremben.",
         "A szülői értekezlet november tizennegyedikén tizenhét órakor lesz a tizenkettes teremben."},
        {"Napi menü: gulyásleves 1 890 Ft, rántott csirke 2 450 Ft.",
         "Napi menü: gulyásleves ezernyolcszázkilencven forint, rántott csirke kétezer-négyszázötven forint."},
        {"A vonat 6.45-kor indul a 2. vágányról.", "A vonat hat óra negyvenöt perckor indul a második vágányról."},
        {"A kamat 0,5 %-kal, az ár 12%-kal 320 Ft-ra emelkedett.",
         "A kamat nulla egész öt tized százalékkal, az ár tizenkét százalékkal háromszázhúsz forintra emelkedett."},
        {"A Fradi 2:0-ra nyert 15 000 néző előtt, éjszaka -8 °C várható.",
         "A Fradi két nullára nyert tizenötezer néző előtt, éjszaka mínusz nyolc Celsius-fok várható."},
        {"Ár: 1 290 Ft/kg, az akció március 31-ig tart.",
         "Ár: ezerkétszázkilencven forint per kilogramm, az akció március harmincegyedikéig tart."},
        {"Süssük 180 °C-on 40 percig.", "Süssük száznyolcvan Celsius-fokon negyven percig."},
        {"Naponta 2-szer 1 tablettát kell bevenni.", "Naponta kétszer egy tablettát kell bevenni."},
        {"Naponta 2×1 tablettát, este 3 × 2 kapszulát.",
         "Naponta kétszer egy tablettát, este háromszor két kapszulát."},
        {"Számlaszám: 11773016-11111111, adószám: 12345678-2-42.",
         "Számlaszám: egy egy hét hét három nulla egy hat egy egy egy egy egy egy egy egy, adószám: egy kettő három "
         "négy öt hat hét nyolc kettő négy kettő."},
        {"Folyószámla 11773016-11111018, ügyfélazonosító: 1234567890, az ügyfélszám 5 db.",
         "Folyószámla egy egy hét hét három nulla egy hat egy egy egy egy egy nulla egy nyolc, ügyfélazonosító: egy "
         "kettő három négy öt hat hét nyolc kilenc nulla, az ügyfélszám öt darab."},
        {"Ügyfélfogadás: H–P 8:00–16:30.",
         "Ügyfélfogadás: hétfőtől péntekig nyolc órától tizenhat óra harminc percig."},
        {"Elérhetőség: tel. 06 1 234 5678, Budapest, Fő u. 15.",
         "Elérhetőség: telefon nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc, Budapest, Fő utca tizenöt."},
        {"A XIX. században épült a vár.", "A tizenkilencedik században épült a vár."},
        {"Adjunk hozzá 250 g lisztet és 2 evőkanál cukrot.",
         "Adjunk hozzá kétszázötven gramm lisztet és két evőkanál cukrot."},
        {"Magyarország 3:2-re nyert Finnország ellen.", "Magyarország három kettőre nyert Finnország ellen."},
        {"A maratont 2:06:35 alatt futotta le.", "A maratont két óra hat perc harmincöt másodperc alatt futotta le."},
        {"A GDP a 2. negyedévben 1,2%-kal nőtt.", "A GDP a második negyedévben egy egész két tized százalékkal nőtt."},
        {"A 3-as busz 10 percenként jár.", "A hármas busz tíz percenként jár."},
        {"A belépő felnőtteknek 2500 Ft, 6 év alatt ingyenes.",
         "A belépő felnőtteknek kétezer-ötszáz forint, hat év alatt ingyenes."},
        {"A 4. emeleten lakik, a 12-es lakásban.", "A negyedik emeleten lakik, a tizenkettes lakásban."},
        {"Rendelési idő: hétfőn 8–12 óráig.", "Rendelési idő: hétfőn nyolc órától tizenkét óráig."},
        {"A 15-i ülés napirendje: 1. beszámoló, 2. egyebek.",
         "A tizenötödikei ülés napirendje: első beszámoló, második egyebek."},
        {"A vonat 7:45-kor indul a 3. vágányról, Győrbe 10:20-kor érkezik.",
         "A vonat hét óra negyvenöt perckor indul a harmadik vágányról, Győrbe tíz óra húsz perckor érkezik."},
        {"A hőmérséklet -5 °C-ra csökken, napközben max. 3 °C.",
         "A hőmérséklet mínusz öt Celsius-fokra csökken, napközben maximum három Celsius-fok."},
        {"A Ferencváros 2:1-re nyert a 89. percben.", "A Ferencváros kettő egyre nyert a nyolcvankilencedik percben."},
        {"Mérleg 12-3-4, az eredmény 3-2.", "Mérleg tizenkettő, három, négy, az eredmény három kettő."},
        {"NPK 10-10-10 műtrágya", "NPK tíz, tíz, tíz műtrágya"},
        {"Szonáta C♯-moll, B♭-dúr, E♭-dúr, F#-moll.", "Szonáta cisz-moll, b-dúr, esz-dúr, fisz-moll."},
        {"Kötvényszám: 123-456-789, a 123-456. oldal.",
         "Kötvényszám: százhuszonhárom, négyszázötvenhat, hétszáznyolcvankilenc, a "
         "százhuszonharmadik-négyszázötvenhatodik oldal."},
        {"A játékos K/D/A 12/3/7, a következő meccsen KDA: 5/10/2.",
         "A játékos KDA tizenkettő, három, hét, a következő meccsen KDA: öt, tíz, kettő."},
        {"A 90'-ben lőtt gól döntött, a 30'-ban egyenlített, gól: Kovács 23'.",
         "A kilencvenedik percben lőtt gól döntött, a harmincadik percben egyenlített, gól: Kovács huszonharmadik "
         "perc."},
        {"A magassága 6', a 45+2'-ben lőtt gól.", "A magassága hat ', a negyvenöt plusz második percben lőtt gól."},
        {"A film hossza 135', játékidő: 92'.", "A film hossza százharmincöt perc, játékidő: kilencvenkét perc."},
        {"Az ügyfélszolgálat H–P 8:00–16:00 között tart nyitva.",
         "Az ügyfélszolgálat hétfőtől péntekig nyolc óra és tizenhat óra között tart nyitva."},
        {"A 15%-os kedvezmény június 10-től 20-ig érvényes.",
         "A tizenöt százalékos kedvezmény június tizedikétől huszadikáig érvényes."},
        {"Az akció június 1-től 30-ig tart, a bérlet július 1-ig érvényes.",
         "Az akció június elsejétől harmincadikáig tart, a bérlet július elsejéig érvényes."},
        {"Sajt 2 990 Ft/kg, vaj 250 g 1 290 Ft.",
         "Sajt kétezer-kilencszázkilencven forint per kilogramm, vaj kétszázötven gramm ezerkétszázkilencven "
         "forint."},
        {"1848. március 15-én kezdődött a forradalom.",
         "ezernyolcszáznegyvennyolc március tizenötödikén kezdődött a forradalom."},
        {"A XIX. században a város 25 ezer lakost számlált.",
         "A tizenkilencedik században a város huszonöt ezer lakost számlált."},
        {"Hívjon a +36 1 234 5678 számon 18 óráig.",
         "Hívjon a plusz harminchat egy kétszázharmincnégy ötvenhat hetvennyolc számon tizennyolc óráig."},
        {"Adjon hozzá 2 evőkanál cukrot és 250 ml tejet.",
         "Adjon hozzá két evőkanál cukrot és kétszázötven milliliter tejet."},
        {"Az infláció 3,7% volt.", "Az infláció három egész hét tized százalék volt."},
        {"Az ülés 2025. március 12-én 9:30-kor lesz.",
         "Az ülés kettőezer-huszonöt március tizenkettedikén kilenc óra harminc perckor lesz."},
        {"A lakás 54 m², ára 45 millió Ft.", "A lakás ötvennégy négyzetméter, ára negyvenöt millió forint."},
        {"A szél 60 km/h, csapadék 10 mm.", "A szél hatvan kilométer per óra, csapadék tíz milliméter."},
        {"A jegy ára 2 500 Ft, diákoknak 1 200 Ft.", "A jegy ára kétezer-ötszáz forint, diákoknak ezerkétszáz forint."},
        {"A vonat 7:45-kor indul a 2. vágányról.", "A vonat hét óra negyvenöt perckor indul a második vágányról."},
        {"A belépő 1500 Ft, 6 év alatt ingyenes.", "A belépő ezerötszáz forint, hat év alatt ingyenes."},
        {"A Fradi 2:1-re nyert, a gól a 78. percben esett.",
         "A Fradi kettő egyre nyert, a gól a hetvennyolcadik percben esett."},
        {"Adjunk hozzá 200 g lisztet és 2 tojást.", "Adjunk hozzá kétszáz gramm lisztet és két tojást."},
        {"A hőmérséklet -5 °C-ra csökken.", "A hőmérséklet mínusz öt Celsius-fokra csökken."},
        {"Az ár 2,5%-kal 1250 Ft-ra nőtt.", "Az ár két egész öt tized százalékkal ezerkétszázötven forintra nőtt."},
        {"Adjunk hozzá 250 g lisztet és 2 tojást, majd süssük 180 °C-on 40 percig.",
         "Adjunk hozzá kétszázötven gramm lisztet és két tojást, majd süssük száznyolcvan Celsius-fokon negyven "
         "percig."},
        {"Az infláció 3,8% volt.", "Az infláció három egész nyolc tized százalék volt."},
        {"A 20. században Budapesten több mint 1 millió ember élt.",
         "A huszadik században Budapesten több mint egy millió ember élt."},
        {"Az ülés szerdán 17 órakor kezdődik.", "Az ülés szerdán tizenhét órakor kezdődik."},
        {"A film 1 óra 30 percig tart.", "A film egy óra harminc percig tart."},
        {"A jegy ára 3 950 Ft, diákoknak 1 975 Ft.",
         "A jegy ára háromezer-kilencszázötven forint, diákoknak ezerkilencszázhetvenöt forint."},
        {"Süsd 180 °C-on 40 percig.", "Süsd száznyolcvan Celsius-fokon negyven percig."},
        {"Holnap -3 és 5 °C között lesz a hőmérséklet.",
         "Holnap mínusz három és öt Celsius-fok között lesz a hőmérséklet."},
        {"A Fradi 3:0-ra nyert, és 5 ponttal vezet.", "A Fradi három nullára nyert, és öt ponttal vezet."},
        {"A vonat 14.25-kor érkezik a 3. vágányra.",
         "A vonat tizennégy óra huszonöt perckor érkezik a harmadik vágányra."},
        {"Az euró árfolyama 395,20 Ft.", "Az euró árfolyama háromszázkilencvenöt forint húsz fillér."},
        {"Keverj össze 300 g lisztet, 2 tojást és 1 evőkanál olajat.",
         "Keverj össze háromszáz gramm lisztet, két tojást és egy evőkanál olajat."},
        {"Adj hozzá 3 ek. cukrot, 2 ek olajat és 1 tk. sót.",
         "Adj hozzá három evőkanál cukrot, két evőkanál olajat és egy teáskanál sót."},
        {"Eladó, 145 ezer km-rel, 2 ezer ember előtt.",
         "Eladó, száznegyvenöt ezer kilométerrel, két ezer ember előtt."},
        {"Egy adag 1046 kJ/250 kcal. A különbség szignifikáns volt (p<0,05; n=250).",
         "Egy adag ezernegyvenhat kilojoule / kétszázötven kilokalória. A különbség szignifikáns volt (p kisebb, mint "
         "nulla egész öt század; n egyenlő kétszázötven)."},
        {"Az eredmény t(58) = 2,1 és χ²(2) = 8,34; R² = 0,64.",
         "Az eredmény t ötvennyolc egyenlő két egész egy tized és khi-négyzet kettő egyenlő nyolc egész harmincnégy "
         "század; R-négyzet egyenlő nulla egész hatvannégy század."},
        {"Az átlag 3,4 (SD = 1,2).", "Az átlag három egész négy tized (SD egyenlő egy egész két tized)."},
        {"A fogyasztás 16,8 kWh/100 km, a benzinesé 6,5 l/100 km.",
         "A fogyasztás tizenhat egész nyolc tized kilowattóra száz kilométerenként, a benzinesé hat egész öt tized "
         "liter száz kilométerenként."},
        {"Szerződés 2024–2028-ig, nyitva 8-16-ig.",
         "Szerződés kettőezer-huszonnégytől kettőezer-huszonnyolcig, nyitva nyolctól tizenhatig."},
        {"3. évf., 2. sz., 2. kiad., a II. kiad. szerint.",
         "harmadik évfolyam, második szám, második kiadás, a második kiadás szerint."},
        {"Az M6,8 erősségű rengést M4,5-ös és M5-ös utórengések követték.",
         "Az M hat egész nyolc tized erősségű rengést M négy egész öt tizedes és M ötös utórengések követték."},
        {"Bor 1200 Ft/pohár, leves 990 Ft/adag.",
         "Bor ezerkétszáz forint per pohár, leves kilencszázkilencven forint per adag."},
        {"Bor 24 €/palack, 4500 Ft/palack.", "Bor huszonnégy euró per palack, négyezer-ötszáz forint per palack."},
        {"Túlóra 1,5×, a szorzó 2,5× nagyobb.",
         "Túlóra egy egész öt tizedszer, a szorzó két egész öt tizedszer nagyobb."},
        // a flight's number after its word is read digit by digit
        {"Járat LH 1234, kapu B12, ülés 14C.", "Járat LH egy kettő három négy, kapu B tizenkettő, ülés tizennégy C."},
        // laboratory values, a parcel and an almanac
        {"Fehérvérsejt 7,8 × 10⁹/l (4,0–10,0), CRP < 5 mg/l.",
         "Fehérvérsejt hét egész nyolc tized szorozva tíz a kilencedik hatványon per liter (négy egész nulla tizedtől "
         "tíz egész nulla tizedig), CRP kisebb, mint öt milligramm per liter."},
        {"Méret: 40 × 30 × 20 cm, kézbesítés 10:00–14:00 között.",
         "Méret: negyvenszer harmincszor húsz centiméter, kézbesítés tíz óra és tizennégy óra között."},
        {"Telihold január 14-én 21:15-kor, a nap hossza 8 óra 12 perc.",
         "Telihold január tizennegyedikén huszonegy óra tizenöt perckor, a nap hossza nyolc óra tizenkét perc."},
        // a car advert, a forecast, a leaflet, a result and a chronicle
        {"eGFR > 90 ml/perc/1,73 m².",
         "eGFR nagyobb, mint kilencven milliliter per perc per egy egész hetvenhárom század négyzetméter."},
        {"Lakás 3/5 emelet.", "Lakás ötből a harmadik emelet."},
        {"Adagolás: 1–0–1 tabletta étkezés után.", "Adagolás: egy nulla egy tabletta étkezés után."},
        {"Alkalmazás: i.v.", "Alkalmazás: intravénásan."},
        {"A győztes ideje 2:03:45.", "A győztes ideje két óra három perc negyvenöt másodperc."},
        {"A hőmérséklet −5 és +2 °C között alakul.", "A hőmérséklet mínusz öt és plusz két Celsius-fok között alakul."},
        {"XIV. Lajos francia király volt.", "tizennegyedik Lajos francia király volt."},
        // a track's length, an inverse unit, a model's number after its name, an added minute, a concrete's class and
        // an area's adjective
        {"A dal hossza 4:35, a klip játékideje 3:01.",
         "A dal hossza négy perc harmincöt másodperc, a klip játékideje három perc egy másodperc."},
        {"Az Avogadro-állandó 6,022 × 10²³ mol⁻¹.",
         "Az Avogadro-állandó hat egész huszonkét ezred szorozva tíz a huszonharmadik hatványon per mol."},
        {"A gép Mach 2 sebességgel repül.", "A gép Mach kettő sebességgel repül."},
        {"Az USB-C 3.2 Gen 2 port 10 Gb/s sebességű.", "Az USB-C három pont kettő Gen kettő port tíz Gb/s sebességű."},
        {"Gól a 90+3. percben.", "Gól a kilencven plusz harmadik percben."},
        {"C20/25 beton, a 2,5 mm²-es kábel és 10 cm²-es lap.",
         "C húsz per huszonöt beton, a két egész öt tized négyzetmilliméteres kábel és tíz négyzetcentiméteres lap."},
        // a fitness value and a technology's version
        {"Az én VO₂max értékem 52.", "Az én V O kettő max értékem ötvenkettő."},
        {"A Bluetooth 5.3 és az USB 3.2 gyorsabb.", "A Bluetooth öt pont három és az USB három pont kettő gyorsabb."},
        // a runway, nautical miles, a child's size and a device's memory in use
        {"A 27L pályán szállt le, a 09R pályára.", "A huszonhét L pályán szállt le, a nulla kilenc R pályára."},
        {"Távolság 12 NM, irány 270°.", "Távolság tizenkét tengeri mérföld, irány kétszázhetven fok."},
        {"Gyermekméret 110/116.", "Gyermekméret száztíz per száztizenhat."},
        {"CPU 87%, RAM 7,8/16 GB.", "CPU nyolcvanhét százalék, RAM hét egész nyolc tized per tizenhat gigabájt."},
        // a flight number before its word, a graphics card, a century, tax and policy numbers, and bookings, builds and
        // art
        {"A W6 2201 járat késik.", "A W hat kettő kettő nulla egy járat késik."},
        {"A templom a 13. sz. végén épült.", "A templom a tizenharmadik század végén épült."},
        {"A FR 1234 járat 10:20-kor indul.", "A FR egy kettő három négy járat tíz óra húsz perckor indul."},
        {"A játék 60 fps-sel fut RTX 4070 Ti-n.", "A játék hatvan fps-sel fut RTX negyven hetven Ti-n."},
        {"Jelezve és datálva 1905, 15. sz. második fele.",
         "Jelezve és datálva ezerkilencszázöt, tizenötödik század második fele."},
        {"Adóazonosító jel 8123456789, kötvényszám 12-3456789-0.",
         "Adóazonosító jel nyolc egy kettő három négy öt hat hét nyolc kilenc, kötvényszám egy kettő három négy öt hat "
         "hét nyolc kilenc nulla."},
        {"C25/30 beton, DN 100 cső, M 1:100.", "C huszonöt per harminc beton, DN száz cső, M egy a százhoz."},
        {"Olaj, vászon, 73 × 92 cm.", "Olaj, vászon, hetvenháromszor kilencvenkét centiméter."},
        {"Bejelentkezés 15:00-tól, kijelentkezés 10:00-ig.", "Bejelentkezés tizenöt órától, kijelentkezés tíz óráig."},
        {"Gyorsulás 0–100 km/h 6,2 s alatt, WLTP hatótáv 520 km.",
         "Gyorsulás nulla-száz kilométer per óra hat egész két tized másodperc alatt, WLTP hatótáv ötszázhúsz "
         "kilométer."},
        // a chess game, its move numbers apart, a score and a shutter time
        {"1. e4 e5 2. Hf3 Hc6 3. Fb5 a6",
         "egy, e négy, e öt; kettő, huszár f három, huszár c hat; három, futó b öt, a hat"},
        {"4. Fxc6 dxc6 5. 0-0 Vd6", "négy, futó üt c hat, d üt c hat; öt, rövid sánc, vezér d hat"},
        {"12. 0-0-0 Hf6 13. Kb1", "tizenkettő, hosszú sánc, huszár f hat; tizenhárom, király b egy"},
        {"A meccs 0-0-ra végződött.", "A meccs nulla nullára végződött."},
        {"Záridő 1/250 s, ISO 3200.", "Záridő egy kétszázötvened másodperc, ISO háromezer-kétszáz."},
        // a court's file number and a function's value
        {"A Kúria Pfv.I.20.123/2024/5. számú ítélete.",
         "A Kúria pé ef vé egy, húszezer-százhuszonhárom per kettőezer-huszonnégy per öt számú ítélete."},
        {"A Kúria Bfv.IV.1234/2023. számú végzése.",
         "A Kúria bé ef vé négy, ezerkétszázharmincnégy per kettőezer-huszonhárom számú végzése."},
        {"f(x) = 2x − 1, tehát f(3) értéke öt.", "f x egyenlő kettő x mínusz egy, tehát f három értéke öt."},
        {"Időzóna UTC−03:30 és UTC+05:45.",
         "Időzóna UTC mínusz három óra harminc perc és UTC plusz öt óra negyvenöt perc."},
        {"Az 1:0-s győzelem után 3:0-ra nyertek.", "Az egy nullás győzelem után három nullára nyertek."},
        // clothing sizes, a diagnosis, shop, ski, coin, aquarium and hi-fi texts
        {"Ruha méret 36/38 (40/42), gyermekméret 104/110 (116/122).",
         "Ruha méret harminchat per harmincnyolc (negyven per negyvenkettő), gyermekméret száznégy per száztíz "
         "(száztizenhat per százhuszonkettő)."},
        {"Diagnózis: J06.9, kontroll egy hét múlva.", "Diagnózis: jé nulla hat pont kilenc, kontroll egy hét múlva."},
        {"BMI 24,3 kg/m², A4-es papír 80 g/m².",
         "BMI huszonnégy egész három tized kilogramm per négyzetméter, A négyes papír nyolcvan gramm per "
         "négyzetméter."},
        {"A teszt 94/100 pont lett.", "A teszt kilencvennégy per száz pont lett."},
        {"Szérum PAO 12M, krém SPF 50+.", "Szérum PAO tizenkét hónap, krém SPF ötven plusz."},
        {"Hóvastagság völgy/hegy: 45/180 cm.", "Hóvastagság völgy/hegy: negyvenöt és száznyolcvan centiméter."},
        {"Érmék: 2 euró 2002 A és 5 DM 1958 J.",
         "Érmék: két euró kettőezer-két á és öt DM ezerkilencszázötvennyolc jé."},
        {"Akvárium 200 l, pH 7,2, GH 8 °dH.",
         "Akvárium kétszáz liter, pH hét egész két tized, GH nyolc német keménységi fok."},
        {"Erősítő 2 × 50 W RMS, frekvenciatartomány 20 Hz – 20 kHz, impedancia 8 Ω.",
         "Erősítő kétszer ötven watt RMS, frekvenciatartomány húsz hertz – húsz kilohertz, impedancia nyolc ohm."},
        {"Ötöslottó 5/90, URH 94,3 MHz.",
         "Ötöslottó öt a kilencvenből, URH kilencvennégy egész három tized megahertz."},
        // pages a minute
        {"Nyomtató 25 oldal/perc, A4-es papír.", "Nyomtató huszonöt oldal percenként, A négyes papír."},
        // an ounce of gold
        {"Érme 1 oz 999,9 színarany.", "Érme egy uncia kilencszázkilencvenkilenc egész kilenc tized színarany."},
        // a sample rate and its bit depth
        {"Átalakító 96 kHz/24 bit.", "Átalakító kilencvenhat kilohertz huszonnégy bit."},
        // a Saturday written short before its hours
        {"Szo. 23:45–01:15, Tatort.", "szombat huszonhárom óra negyvenöt perctől egy óra tizenöt percig, Tatort."},
        // odds against a large count
        {"Esély 1:140 millió, a főnyereményé 1:5 milliárd.",
         "Esély egy a száznegyvenmillióhoz, a főnyereményé egy az ötmilliárdhoz."},
        // a closed season from one date to another, month first
        {"Tilalmi idő: 03.01.–06.15., a verseny június 1–3.",
         "Tilalmi idő: március elseje – június tizenötödike, a verseny június elsejétől harmadikáig."},
        // two ratings, each with its unit
        {"Dugalj 230 V/16 A, FI-relé 40 A/30 mA.",
         "Dugalj kétszázharminc volt, tizenhat amper, FI-relé negyven amper, harminc milliamper."},
        {"Gumi 37-622, táv 10-20 km.", "Gumi harminchét, hatszázhuszonkettő, táv tíz-húsz kilométer."},
        {"Országúti gumi 700×25C, belső 700x28c.",
         "Országúti gumi hétszáz szorozva huszonöt C, belső hétszáz szorozva huszonnyolc C."},
        // the force of the wind, an energy class and the air
        {"Szél 5 Bft, irány 270°, palack 200 bar.", "Szél öt Beaufort, irány kétszázhetven fok, palack kétszáz bar."},
        {"Energiahatékonysági osztály A+++, PM2,5: 35 µg/m³.",
         "Energiahatékonysági osztály á plusz plusz plusz, P M kettő egész öt tized: harmincöt mikrogramm per "
         "köbméter."},
        // a crankset's chainrings, no fraction
        {"Hajtókar 50/34, lánckerék 48/36/26.",
         "Hajtókar ötven harmincnégy, lánckerék negyvennyolc harminchat huszonhat."},
        // a climbing grade and its sign
        {"Az út nehézsége UIAA VI−, a kulcshely V+ (UIAA).",
         "Az út nehézsége UIAA hat mínusz, a kulcshely öt plusz (UIAA)."},
        // carats, atmospheres and A-weighted decibels
        {"Gyémánt 0,25 ct, vízálló 10 ATM-ig, zajszint 47 dB(A).",
         "Gyémánt nulla egész huszonöt század karát, vízálló tíz atmoszféráig, zajszint negyvenhét decibel A."},
        // a cartridge's calibre and its makers
        {"Kaliber .308 Win. és .223 Rem.", "Kaliber háromszáznyolc Winchester és kétszázhuszonhárom Remington."},
        // formulas, dangerous goods and picture formats
        {"Az Avogadro-állandó 6,022 · 10²³ mol⁻¹, a c ≈ 3 · 10⁸ m/s.",
         "Az Avogadro-állandó hat egész huszonkét ezred szorozva tíz a huszonharmadik hatványon per mol, a c "
         "körülbelül három szorozva tíz a nyolcadik hatványon méter per másodperc."},
        {"Hőmérséklet-különbség ΔT = 15 K, hatásfok η = 0,85, sűrűség ρ = 1000 kg/m³.",
         "Hőmérséklet-különbség delta T egyenlő tizenöt kelvin, hatásfok éta egyenlő nulla egész nyolcvanöt század, "
         "sűrűség ró egyenlő ezer kilogramm per köbméter."},
        {"ADR 3. osztály, UN 1203.", "ADR harmadik osztály, UN egy kettő nulla három."},
        {"Képarány 2,39:1, vetítés 1.85:1.",
         "Képarány két egész harminckilenc század az egyhez, vetítés egy egész nyolcvanöt század az egyhez."},
        // chord symbols and a guitar fingering
        {"Akkordok: Cmaj7, Am/G és F♯m, a refrénben C, G, Am és F.",
         "Akkordok: cé maj hét, á moll per gé és fisz moll, a refrénben C, G, Am és F."},
        {"A Dm7♭5 akkord fogása x32010, utána D/F♯ és Gsus4.",
         "A dé moll hét szűkített kvinttel akkord fogása iksz három kettő nulla egy nulla, utána dé per fisz és gé "
         "szusz négy."},
        {"Akkordok: C, G, Am és F.", "Akkordok: cé, gé, á moll és ef."},
        // tea per water
        {"Tea 3 g/200 ml, 3–4 perc.", "Tea három gramm per kétszáz milliliter, három-négy perc."},
        // a model railway's scale after its gauge, no clock
        {"H0 1:87 és TT, 1:87 modellek, a vonat 1:30-kor indul.",
         "H nulla egy a nyolcvanhéthez és TT, egy a nyolcvanhéthez modellek, a vonat egy óra harminc perckor indul."},
        // a tempo by its quarter note
        {"Tempó ♩ = 120, 4/4-es ütem.", "Tempó negyedhang egyenlő százhúsz, négynegyedes ütem."},
        // a star's right ascension and declination, a launch's clock, a file's number over its year
        {"Csillag RA 05h 35m 17s, Dec −05° 23′ 28″.",
         "Csillag RA öt óra harmincöt perc tizenhét másodperc, Dec mínusz öt fok huszonhárom perc huszonnyolc "
         "másodperc."},
        {"Dec +41° 16′ 09″", "Dec plusz negyvenegy fok tizenhat perc kilenc másodperc"},
        {"Leválás: T+00:02:30, indítás: T−01:10:00.",
         "Leválás: T plusz két perc harminc másodperc, indítás: T mínusz egy óra tíz perc."},
        {"Irat sz. 123/1887, Nr. 123/1887.",
         "Irat szám százhuszonhárom per ezernyolcszáznyolcvanhét, szám százhuszonhárom per ezernyolcszáznyolcvanhét."},
        // a capacitor's rating and its voltage, two mains frequencies, a heading with its leading zero
        {"4,7 µF/25 V és 100 nF/50 V kondenzátor, hálózat 230 V, 50/60 Hz.",
         "négy egész hét tized mikrofarad, huszonöt volt és száz nanofarad, ötven volt kondenzátor, hálózat "
         "kétszázharminc volt, ötven vagy hatvan hertz."},
        {"Irány 090°, szél 240° 15 kt.", "Irány kilencven fok, szél kétszáznegyven fok tizenöt csomó."},
        // a watch's seconds a day
        {"Pontosság ±2 mp/nap.", "Pontosság plusz-mínusz két másodperc per nap."},
        // a wort's degrees Plato
        {"Extrakt 12 °P, 2 °P, 12 °P-os sör.", "Extrakt tizenkét Plato-fok, két Plato-fok, tizenkét Plato-fokos sör."},
        // a range of angles with its sign twice; a current's suffix
        {"30°–35°-os lejtők, 30°–35° között.", "harminc-harmincöt fokos lejtők, harminc-harmincöt fok között."},
        {"30 mA-es áramvédő és 16 A-es kismegszakító.",
         "harminc milliamperes áramvédő és tizenhat amperes kismegszakító."},
    });
}

}  // namespace
