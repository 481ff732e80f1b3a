// Whole Hungarian texts through the C interface: Roman numerals in context, serial codes,
// telephone numbers and IPv4 addresses, web and e-mail addresses, decades, paragraphs, eras
// and clock-time ranges, whitelist abbreviations, and a news paragraph across the classes.

#include "normalize.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Each text must normalize to exactly the expected string, so spacing, punctuation and capitals
// count too.
void expect_readings(std::initializer_list<std::pair<const char *, const char *>> cases) {
    // One handle serves all the cases of a call, so the expected readings must not depend on the
    // texts normalized before them.
    textnorm_test::Handle h = textnorm_test::new_handle();
    for (const auto & c : cases) {
        EXPECT_EQ(textnorm_test::normalize(h.get(), c.first, "hu"), c.second) << c.first;
    }
}

// Texts whose reading must not hold `word` (another class reads them, or nothing does).
void expect_without(std::initializer_list<std::pair<const char *, const char *>> cases) {
    textnorm_test::Handle h = textnorm_test::new_handle();
    for (const auto & c : cases) {
        // This is a plain substring search: "évek" inside a longer word would fail too. A pass
        // shows only that the word is absent, not what the text reads as.
        EXPECT_EQ(textnorm_test::normalize(h.get(), c.first, "hu").find(c.second), std::string::npos) << c.first;
    }
}

// The context word decides the form: before "század", "ker." or "§" the numeral is an ordinal (XX.
// gives "huszadik"), after "fejezet" a cardinal (IV gives "négy"). The context may carry an
// ending, as in "században" or "törvénnyel", but a longer word such as "századvég" does not count.
// Without the point, "XX század" still reads while "V század" and "XL század" stay. Lower-case
// numerals and a numeral on its own stay as written.
TEST(HuForms, RomanNumeralsReadOnlyInContext) {
    expect_readings({
        {"XX. század", "huszadik század"},
        {"a XX. században", "a huszadik században"},
        {"III. ker.", "harmadik kerület"},
        {"II. §", "második paragrafus"},
        {"II. világháború", "második világháború"},
        {"XX század", "huszadik század"},
        {"fejezet IV", "fejezet négy"},
        {"Fejezet IV.", "Fejezet négy"},
        {"C. század", "századik század"},
        {"V század", "V század"},
        {"XL század", "XL század"},
        {"fejezet C", "fejezet C"},
        {"fejezet L", "fejezet L"},
        {"CI. század", "százegyedik század"},
        // A year's laws run past a hundred; past 399 a numeral stays.
        {"a 2011. évi CXC. törvény, a CLXXXIX. törvénnyel",
         "a kettőezer-tizenegyedik évi százkilencvenedik törvény, a száznyolcvankilencedik törvénnyel"},
        {"CD. század", "CD. század"},
        {"xx. század", "xx. század"},
        {"XX. századvég", "XX. századvég"},
        {"XIV", "XIV"},
        {"XIV.", "XIV."},
    });
}

// Exponents 2 and 3 have their own words, but only when written plainly: x^02 falls back to "a
// második hatványon". The article follows the next sound, so 4 takes "a negyedik" and 5 "az
// ötödik"; with a negative exponent it stands before "mínusz" and is "a". A letter base may have
// five letters (abcde^2) but not six (abcdef^2). The bare units m² and cm² are left alone here,
// while mc² is a power. An equals sign is spoken beside a power, as in y=x³, but a=b stays
// unchanged.
TEST(HuForms, SerialPowersVersionsAndCodes) {
    // Digit count decides how a number in a code is read. AB123 gives "százhuszonhárom", but X2024
    // and the 19045 of v10.0.19045 go digit by digit, as does X0012 with its leading zeros. The x
    // in 1920x1080 makes the left number a multiplier ("-szor"); in AB1234x5678 the leading
    // letters make it a code, so the x stays a letter and both numbers are spelled out.
    expect_readings({
        {"x^2", "x a négyzeten"},
        {"abcde^2", "abcde a négyzeten"},
        {"π^3", "pí a köbön"},
        {"x^02", "x a második hatványon"},
        {"x^1", "x az első hatványon"},
        {"x^4", "x a negyedik hatványon"},
        {"x^5", "x az ötödik hatványon"},
        {"x^1000", "x az ezredik hatványon"},
        {"x^50", "x az ötvenedik hatványon"},
        {"x²", "x a négyzeten"},
        {"2³", "kettő a köbön"},
        {"10⁶", "tíz a hatodik hatványon"},
        {"10⁻³", "tíz a mínusz harmadik hatványon"},
        {"10^-3", "tíz a mínusz harmadik hatványon"},
        {"m²", "m²"},
        {"mc²", "mc a négyzeten"},
        {"E=mc²", "E egyenlő mc a négyzeten"},
        {"y=x³", "y egyenlő x a köbön"},
        {"a=b", "a=b"},
        {"cm²", "cm²"},
        {"H₂O", "H kettő O"},
        {"H2SO4", "H kettő S O négy"},
        {"Fe³⁺", "Fe három plusz"},
        {"Cl⁻", "Cl mínusz"},
        {"abcdef^2", "abcdef^2"},
        {"v1", "v egy"},
        {"v1.2", "v egy pont kettő"},
        {"V2.0.1", "V kettő pont nulla pont egy"},
        {"v10.0.19045", "v tíz pont nulla pont egy kilenc nulla négy öt"},
        {"Windows 10.0.19045 frissítés", "Windows tíz pont nulla pont egy kilenc nulla négy öt frissítés"},
        // a last zero takes no ending, a joined one does
        {"A 1.2.0 verzió és 1.0.0, a 2.0-val.",
         "A egy pont kettő pont nulla verzió és egy pont nulla pont nulla, a kettő pont nullával."},
        {"1.2.3", "egy pont kettő pont három"},
        {"AB123", "A B százhuszonhárom"},
        {"B-52", "B ötvenkettő"},
        {"ABCD12", "ABCD tizenkettő"},
        {"Ab12", "Ab tizenkettő"},
        {"X0012", "X nulla nulla egy kettő"},
        {"3D", "három D"},
        {"M3", "M három"},
        {"a5", "a öt"},
        {"A1B2C3", "A egy B kettő C három"},
        {"A4/B5", "A négy B öt"},
        {"X2024", "X kettő nulla kettő négy"},
        // Two sides joined by an x are numbers, the first a count of times.
        {"1920x1080 felbontás", "ezerkilencszázhúszszor ezernyolcvan felbontás"},
        {"3840x2160-as kép", "háromezer-nyolcszáznegyvenszer kettőezer-százhatvanas kép"},
        {"Naponta 2x1 tabletta.", "Naponta kétszer egy tabletta."},
        {"AB1234x5678", "A B egy kettő három négy x öt hat hét nyolc"},
    });
}

// The prefix 06 is spoken as two digits, 0036 as two zeros and then 36, and +36 as "plusz" and a
// whole number. For 06 1 234 5678 that gives 0, 6, 1, 234, 56, 78. An extension of 12 is read
// without the word "mellék", whereas after 0 the word stays. The marks of "tel.:" vanish into
// "telefon", but the colon after "Hívjon" is kept.
TEST(HuForms, TelephoneNumbersAndAddresses) {
    // In an IPv4 address the parts are whole numbers joined by "pont"; a part with a leading zero,
    // such as 01, speaks that zero first.
    expect_readings({
        {"06 1 234 5678", "nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"1 234 5678", "egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"06-30-123-4567", "nulla hat harminc százhuszonhárom negyvenöt hatvanhét"},
        {"(30) 123 4567", "harminc százhuszonhárom negyvenöt hatvanhét"},
        {"(30)123 4567", "harminc százhuszonhárom negyvenöt hatvanhét"},
        {"+36 1 234 5678", "plusz harminchat egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"0036 1 234 5678", "nulla nulla harminchat egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"+999 1 234 5678", "plusz kilencszázkilencvenkilenc egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"+44 20 7946 0958", "plusz negyvennégy húsz hetvenkilenc negyvenhat nulla kilenc ötvennyolc"},
        {"06 1 234 5678 12 mellék", "nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc tizenkettő"},
        {"06 1 234 5678 0 mellék", "nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc nulla mellék"},
        {"tel.: 06 1 234 5678", "telefon nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"tel. +36 1 234 5678", "telefon plusz harminchat egy kétszázharmincnégy ötvenhat hetvennyolc"},
        {"tel. 112", "telefon száztizenkettő"},
        {"Hívjon: 06 30 123 4567!", "Hívjon: nulla hat harminc százhuszonhárom negyvenöt hatvanhét!"},
        {"192.168.1.10", "százkilencvenkettő pont százhatvannyolc pont egy pont tíz"},
        {"Az IP-címed 192.168.1.10", "Az IP-címed százkilencvenkettő pont százhatvannyolc pont egy pont tíz"},
        {"10.0.0.1", "tíz pont nulla pont nulla pont egy"},
        {"192.168.01.1", "százkilencvenkettő pont százhatvannyolc pont nulla egy pont egy"},
    });
    // The group 000 must not turn the 1 before it into a thousand, as grouping by spaces would do
    // with 1 000. Only that misreading is ruled out; the exact reading is left open.
    expect_without({
        {"06 1 000 0000", "ezer nulla nulla nulla nulla nulla"},
    });
}

// A telephone group of four digits reads as two pairs, each leading zero spoken; shorter
// groups and numbers outside a telephone number read whole.
TEST(HuForms, TelephoneFourDigitGroupsInPairs) {
    // 0500 splits into 05 and 00, giving "nulla öt nulla nulla", while 5000 splits into 50 and 00,
    // giving "ötven nulla nulla". A four-digit extension is paired in the same way. The bracketed
    // 0630 is different: its 06 is the prefix and 30 the next group. An ending changes only the
    // last pair, so 4567-es ends in "hatvanhetes". The closing cases guard the other side: 1234
    // before a noun, and 1234-5678 as a range, are ordinary numbers.
    expect_readings({
        {"06 1 234 0500", "nulla hat egy kétszázharmincnégy nulla öt nulla nulla"},
        {"06 1 234 5000", "nulla hat egy kétszázharmincnégy ötven nulla nulla"},
        {"+1 212 555 0100", "plusz egy kétszáztizenkettő ötszázötvenöt nulla egy nulla nulla"},
        {"(0630) 123 4567", "nulla hat harminc százhuszonhárom negyvenöt hatvanhét"},
        {"06 1 234 5678 1234 mellék", "nulla hat egy kétszázharmincnégy ötvenhat hetvennyolc tizenkettő harmincnégy"},
        {"06 20 12 34 567", "nulla hat húsz tizenkettő harmincnégy ötszázhatvanhét"},
        {"06 1 234 567", "nulla hat egy kétszázharmincnégy ötszázhatvanhét"},
        // A case ending joins the last group.
        {"A 06 20 123 4567-es számon", "A nulla hat húsz százhuszonhárom negyvenöt hatvanhetes számon"},
        {"Hívja a +36 1 234 5678-at!", "Hívja a plusz harminchat egy kétszázharmincnégy ötvenhat hetvennyolcat!"},
        {"Az 1234 ember", "Az ezerkétszázharmincnégy ember"},
        {"1234-5678", "ezerkétszázharmincnégytől ötezer-hatszázhetvennyolcig"},
    });
}

// Names are spelled letter by letter, except for some read as words, here "index", "gmail" and
// "web". The endings "hu" and "com" are words too, while "de" and "co" are spelled. After a bare @
// handle even "hu" is spelled: @nev.hu ends in "h u".
TEST(HuForms, WebAndMailAddresses) {
    expect_readings({
        {"info@posta.hu", "i n f o kukac p o s t a pont hu"},
        {"user_1@web.de", "u s e r aláhúzásjel egy kukac web pont d e"},
        {"www.index.hu", "w w w pont index pont hu"},
        {"https://gmail.com", "h t t p s kettőspont perjel perjel gmail pont com"},
        {"http://abc", "h t t p kettőspont perjel perjel a b c"},
        {"http://a..b", "h t t p kettőspont perjel perjel a pont pont b"},
        {"@nev", "kukac n e v"},
        {"@nev.hu", "kukac n e v pont h u"},
        {"ab.hu", "a b pont hu"},
        {"ab.com", "a b pont com"},
        {"ab.co", "a b pont c o"},
        {"ab.hu/x/y", "a b pont hu perjel x perjel y"},
        {"Lásd: www.mnb.hu, vagy írjon: a@mnb.hu!", "Lásd: w w w pont m n b pont hu, vagy írjon: a kukac m n b pont hu!"},
        {"www.abc", "www.abc"},
        {"ab.xx", "ab.xx"},
        {"ab.HU", "ab.HU"},
        {"ab.hu/", "ab.hu/"},
        {"ab..hu", "ab..hu"},
        {"a@b@c.hu", "a@b@c.hu"},
        {"kovács@x.hu", "kovács@x.hu"},
    });
}

// The era moves in front of its number, so 500 BC starts with "Krisztus előtt". In a time range
// the ending goes on the last spoken unit: 8:00 drops its zero minutes and gives "nyolc órától",
// while 8:15 gives "nyolc óra tizenöt perctől".
TEST(HuForms, DecadesParagraphsErasAndTimeRanges) {
    // Hours up to 24 are accepted even with minutes (24:59), and an extra leading zero in 012:30
    // is ignored.
    expect_readings({
        {"1990s", "ezerkilencszázkilencvenes évek"},
        {"1990's", "ezerkilencszázkilencvenes évek"},
        {"1980s", "ezerkilencszáznyolcvanas évek"},
        {"5. §", "ötödik paragrafus"},
        {"5 . §", "ötödik paragrafus"},
        {"500 BC", "Krisztus előtt ötszáz"},
        {"300 BCE", "időszámításunk előtt háromszáz"},
        {"100 AD", "időszámításunk szerint száz"},
        {"8:00–9:00", "nyolc órától kilenc óráig"},
        {"8:00-9:30", "nyolc órától kilenc óra harminc percig"},
        {"8:00 - 9:30", "nyolc órától kilenc óra harminc percig"},
        {"8:15–9:30", "nyolc óra tizenöt perctől kilenc óra harminc percig"},
        {"24:00-24:59", "huszonnégy órától huszonnégy óra ötvenkilenc percig"},
        {"012:30-13:00", "tizenkét óra harminc perctől tizenhárom óráig"},
    });
    // These mark the limits of the patterns above: a decade needs a round year within the accepted
    // span and a straight apostrophe, a paragraph number needs both its point and the space before
    // §, and an era needs a space. A range fails on hour 25, minute 60, three minute digits or a
    // doubled hyphen.
    expect_without({
        {"1995s", "évek"},
        {"1700s", "évek"},
        {"2100s", "évek"},
        {"1990\u2019s", "évek"},
        {"5.§", "ötödik"},
        {"5 §", "ötödik"},
        {"300BC", "Krisztus"},
        {"8:00--9:30", "órától"},
        {"25:00-26:00", "órától"},
        {"8:60-9:00", "órától"},
        {"8:305-9:00", "órától"},
    });
}

// The capital of "Pl." or "Dr." is accepted but not carried over ("például", "doktor"), while
// "PL." is left as written. An entry must be a whole token: "dbx" and "stb.x" stay.
TEST(HuForms, WhitelistExpansions) {
    // An ending after the hyphen is joined to the full word, so Ft-ot becomes "forintot" and
    // Bp.-en becomes "Budapesten", the point being dropped.
    expect_readings({
        {"pl. alma", "például alma"},
        {"Pl. alma", "például alma"},
        {"PL. alma", "PL. alma"},
        {"stb.", "s a többi"},
        {"stb.x", "stb.x"},
        {"dr. Kovács", "doktor Kovács"},
        {"Dr. Kovács", "doktor Kovács"},
        {"Bp.", "Budapest"},
        {"ÉNy", "északnyugat"},
        {"A & B", "A és B"},
        {"©", "copyright"},
        {"§", "paragrafus"},
        {"db", "darab"},
        {"dbx", "dbx"},
        {"Kr. e. 500", "Krisztus előtt ötszáz"},
        {"Kr.e. 500", "Krisztus előtt ötszáz"},
        {"kb. 5 km", "körülbelül öt kilométer"},
        {"a Ft-ot", "a forintot"},
        {"a Ft-ba", "a forintba"},
        {"a Ft-osban", "a forintosban"},
        {"a Bp.-en", "a Budapesten"},
    });
}

// Endings must attach to the right spoken word in each class: 12-én to the day's ordinal, 3,5%-ra
// to "százalékra", 14:30-kor to "perckor" and 120 km-re to "kilométerre". The full stop after the
// mail address has to remain the end of the sentence.
TEST(HuForms, NewsParagraphReadsAsSpoken) {
    // Adjacent literals are joined with nothing between them, so the blanks at the ends of the
    // pieces belong to the text and must survive rewrapping.
    expect_readings({
        {"2023. május 12-én a jegybank közölte, hogy az infláció 3,5%-ra csökkent. A 14:30-kor kezdődő "
         "tájékoztatón 1 250 újságíró vett részt, a helyszín a 120 km-re lévő Győr volt. Részletek: www.mnb.hu, "
         "kérdések: sajto@mnb.hu.",
         "kettőezer-huszonhárom május tizenkettedikén a jegybank közölte, hogy az infláció három egész öt tized "
         "százalékra csökkent. A tizennégy óra harminc perckor kezdődő tájékoztatón ezerkétszázötven újságíró vett "
         "részt, a helyszín a százhúsz kilométerre lévő Győr volt. Részletek: w w w pont m n b pont hu, kérdések: "
         "s a j t o kukac m n b pont hu."},
        {"A beruházás 3 milliárd Ft-ba kerül.", "A beruházás három milliárd forintba kerül."},
    });
}

}  // namespace
