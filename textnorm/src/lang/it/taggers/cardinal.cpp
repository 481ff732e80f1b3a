/*
 * Turns digit strings into Italian number words and offers them as cardinal candidates at a text
 * position. Cardinal::candidates walks the digit runs, and offer prices each one with cost_of but
 * spells it through words_into only for a targeted end. words_into pads to 24 digits and reads
 * them in groups of six with big and t1, which go down through h1 and hundreds to graph_tens.
 * Price and words come from separate paths, so the cost rules in both must agree. counted_form
 * judges the noun after a number and so decides the article, "mezzo" or "mezza", and the "di"
 * after round millions.
 */
#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <optional>

namespace talvex_textnorm::lang::it::taggers::cardinal {

namespace {

// Slot d of the array is the key of the last row whose value has the digit d at byte k.
std::array<std::string, 10> by_digit(const text::Table & table, size_t k) {
    // A digit that no row supplies keeps an empty string, so a gap in a table gives missing text
    // and not an error.
    std::array<std::string, 10> out;
    for (const text::Row & row : table.rows) {
        // The size test comes first, so a value shorter than k + 1 bytes is passed over and never
        // read out of range.
        if (k < row.value.size() && row.value[k] >= '0' && row.value[k] <= '9') {
            out[static_cast<size_t>(row.value[k] - '0')] = row.key;
        }
    }
    return out;
}

Words build_words() {
    Words w;
    const text::Table zero = common::embedded_table("it-zero.tsv");
    w.zero = zero.rows.empty() ? std::string() : zero.rows[0].key;
    w.digit = by_digit(common::embedded_table("it-digit.tsv"), 0);
    // Teens are told apart by their second digit, hence byte 1: a row with value "13" fills slot
    // 3. The other tables are indexed by their first digit.
    w.teen = by_digit(common::embedded_table("it-teen.tsv"), 1);
    w.tens = by_digit(common::embedded_table("it-tens.tsv"), 0);
    w.tens_one = by_digit(common::embedded_table("it-tens-one.tsv"), 0);
    w.tens_eight = by_digit(common::embedded_table("it-tens-eight.tsv"), 0);
    w.hundreds = by_digit(common::embedded_table("it-hundreds.tsv"), 0);
    return w;
}

// Needs an ASCII digit: a smaller character would wrap to a huge index, so callers check the range
// before they index a table with it.
size_t digit(char c) {
    return static_cast<size_t>(c - '0');
}

// Scale words of the six-digit groups, one and many of the group, then of its thousands. The
// 10^12 words are our own choice: the long-scale "bilione", as the 10^18 group reads "trilione".
constexpr Scale TRILLION = {"trilione", "trilioni", "triliardo", "triliardi"};
constexpr Scale BILLION = {"bilione", "bilioni", "biliardo", "biliardi"};
constexpr Scale MILLION = {"milione", "milioni", "miliardo", "miliardi"};

// One or many of a scale word after three digits of `d3`, nothing for "000": un milione, tre
// miliardi.
bool scale_part(std::string_view d3, std::string_view one, std::string_view many, std::string & out, int64_t & cost) {
    // One of a scale takes "un" and the singular and earns a discount of 1000, which cost_of
    // repeats for the same groups.
    if (d3 == "001") {
        out.append("un ").append(one);
        cost -= 1000;
    } else if (d3 != "000") {
        // The thousands flag makes h1 refuse "001", which the branch above has already taken.
        // "002" with the million words gives "due milioni".
        if (!h1(d3, true, out, cost)) {
            return false;
        }
        out.append(" ").append(many);
    }
    // The blank is added even for "000", so the raw text can hold runs of blanks. words_into
    // squeezes them out.
    out += ' ';
    return true;
}

// Four groups of six digits: the 10^18, 10^12 and 10^6 scales, then the units with their
// thousands. The offsets in words_into and the limit of 18 in cost_of rest on this length.
constexpr size_t PADDED = 24;

// `digits` padded on the left with "0" to 24 digits, or none for more than 24.
std::optional<std::string> padded(std::string_view digits) {
    if (digits.size() > PADDED) {
        return std::nullopt;
    }
    std::string out(PADDED - digits.size(), '0');
    out.append(digits);
    return out;
}

// Scratch text of words_into, one per thread, so its storage is reused between calls. It holds the
// words before their blanks are cleaned up, and its content means nothing once words_into has
// returned.
thread_local std::string RAW;

}  // namespace

// The tables are read once, at the first call, and shared afterwards. Initialization of a
// function-local static is thread-safe.
const Words & words() {
    static const Words WORDS = build_words();
    return WORDS;
}

// Spells a two-digit number from 10 to 99. A tens digit of "0" gives false, so callers deal with
// single digits themselves.
bool graph_tens(char t, char u, std::string & out, int64_t & cost) {
    const Words & w = words();
    if (t == '1' && is_ascii_digit(u)) {
        out += w.teen[digit(u)];
        return true;
    }
    // This has to come before the lookups below, since digit() does not check its argument.
    if (t < '2' || t > '9' || !is_ascii_digit(u)) {
        return false;
    }
    if (u == '0') {
        out += w.tens[digit(t)];
    } else if (u == '1') {
        // The tens lose their final vowel before "uno" and "otto" (venti, but ventuno and
        // ventotto), so these forms have tables of their own. Both also lower the cost by 10000,
        // which cost_of must mirror.
        out += w.tens_one[digit(t)];
        cost -= 10000;
    } else if (u == '8') {
        out += w.tens_eight[digit(t)];
        cost -= 10000;
    } else {
        // A final "tre" after the tens carries the stress: "ventitré".
        out.append(w.tens[digit(t)]).append(u == '3' ? std::string_view("tré") : std::string_view(w.digit[digit(u)]));
    }
    return true;
}

// Spells 100 to 999 and refuses a leading "0", which h1 handles. Needs three characters in `d3`,
// as they are read without a length check.
bool hundreds(std::string_view d3, std::string & out, int64_t & cost) {
    const char h = d3[0], t = d3[1], u = d3[2];
    if (h == '0' || !is_ascii_digit(h)) {
        return false;
    }
    if (h == '1') {
        // "cento" brings its own blank, so the branches below add one only after the other
        // hundreds. For "123" this gives "cento ventitré" with a single blank.
        out += "cento ";
    } else {
        out += words().hundreds[digit(h)];
    }
    if (t != '0') {
        if (h != '1') {
            out += ' ';
        }
        return graph_tens(t, u, out, cost);
    }
    if (u == '0') {
        return true;
    }
    if (u < '1' || u > '9') {
        return false;
    }
    if (h != '1') {
        out += ' ';
    }
    out += words().digit[digit(u)];
    return true;
}

// Spells one three-digit group by its first digit that is not "0": "205" goes to hundreds, "045"
// to graph_tens and "007" to the digit table.
bool h1(std::string_view d3, bool thousands, std::string & out, int64_t & cost) {
    if (d3[0] != '0') {
        return hundreds(d3, out, cost);
    }
    if (d3[1] != '0') {
        return graph_tens(d3[1], d3[2], out, cost);
    }
    const char u = d3[2];
    // "000" has no words and fails here, so callers test for it first. "001" fails when the group
    // counts thousands or a scale, because those callers write "mille" or "un" themselves.
    if ((u == '1' && thousands) || u < '1' || u > '9') {
        return false;
    }
    out += words().digit[digit(u)];
    return true;
}

// Spells six digits as thousands and units. "002021" gives "duemila ventuno": "002" is followed
// directly by "mila", then a blank and the low half.
bool t1(std::string_view d6, bool thousands, std::string & out, int64_t & cost) {
    const std::string_view high = d6.substr(0, 3), low = d6.substr(3, 3);
    if (high == "000") {
        return h1(low, thousands, out, cost);
    }
    // One thousand is "mille" with no count before it and no discount, unlike "un milione" in
    // scale_part.
    if (high == "001") {
        out += "mille";
    } else {
        if (!h1(high, true, out, cost)) {
            return false;
        }
        // The stress mark belongs only to a final "tré", so it goes once "mila" is attached. A
        // plain "tre" from the digit table does not match.
        if (common::ends_with(out, "tré")) {
            out.replace(out.size() - std::string_view("é").size(), std::string_view("é").size(), "e");  // "ventitremila"
        }
        out += "mila";
    }
    // h1 would refuse "000", so a round thousand has to stop here.
    if (low == "000") {
        return true;
    }
    out += ' ';
    return h1(low, false, out, cost);
}

// The high three digits count thousands of the scale and the low three the scale itself. With the
// million words "002003" reads "due miliardi tre milioni".
bool big(std::string_view d6, const Scale & scale, std::string & out, int64_t & cost) {
    return scale_part(d6.substr(0, 3), scale.thousand_one, scale.thousand_many, out, cost) &&
           scale_part(d6.substr(3, 3), scale.one, scale.many, out, cost);
}

// Reads one or two digits and drops a leading zero, leaving a blank in its place: "05" appends "
// cinque" and "5" appends "cinque". "0" and "00" give false, the latter after the blank has been
// appended.
bool two_digit_no_zero(std::string_view digits, std::string & out, int64_t & cost) {
    if (digits.size() == 2 && digits[0] != '0') {
        return graph_tens(digits[0], digits[1], out, cost);
    }
    if (digits.size() == 2) {
        out += ' ';
        digits.remove_prefix(1);
    }
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '9') {
        return false;
    }
    out += words().digit[digit(digits[0])];
    return true;
}

// Appends the words of a whole number. An empty string, a leading zero other than "0" itself, or
// more than 24 digits gives false, and on failure `out` is unchanged because the text is built in
// RAW first.
bool words_into(std::string_view digits, std::string & out) {
    if (digits.empty()) {
        return false;
    }
    if (digits == "0") {
        out += words().zero;
        return true;
    }
    if (digits[0] == '0') {
        return false;
    }
    const std::optional<std::string> d = padded(digits);
    if (!d) {
        return false;
    }
    const std::string_view all = *d;
    // RAW may still hold the text of an earlier call, including one that failed halfway.
    RAW.clear();
    int64_t cost = 0;
    if (!big(all.substr(0, 6), TRILLION, RAW, cost) || !big(all.substr(6, 6), BILLION, RAW, cost) ||
        !big(all.substr(12, 6), MILLION, RAW, cost)) {
        return false;
    }
    const std::string_view units = all.substr(18, 6);
    // Zero units are skipped because t1 fails on them. "2000000" thus ends after "due milioni".
    if (units != "000000" && !t1(units, false, RAW, cost)) {
        return false;
    }
    bool first = true;
    // Copies RAW word by word with single blanks between, dropping those left by empty groups and
    // by "cento ". The blank goes in only from the second word on, so the text already in `out` is
    // joined without a separator.
    for (size_t at = 0; at < RAW.size();) {
        size_t end = RAW.find(' ', at);
        if (end == std::string::npos) {
            end = RAW.size();
        }
        if (end > at) {
            if (!first) {
                out += ' ';
            }
            out.append(RAW, at, end - at);
            first = false;
        }
        at = end + 1;
    }
    return true;
}

// Gives the cost that spelling the number would add up, without spelling it. It refuses the same
// empty, zero-led and overlong strings as words_into but does not check that the characters are
// digits.
std::optional<int64_t> cost_of(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    if (digits.size() > PADDED) {
        return std::nullopt;
    }
    // The places of the digits padded to PADDED with "0", read without building the padded
    // string: the tagger asks for every end of a digit run at every start.
    const size_t offset = PADDED - digits.size();
    const auto place = [&](size_t i) { return i < offset ? '0' : digits[i - offset]; };
    int64_t cost = 0;
    // Each step is one three-digit group, and the test matches graph_tens: tens of two or more
    // followed by 1 or 8. "28021" matches in both groups and costs -20000, while "18" costs 0.
    for (size_t g = 0; g < PADDED; g += 3) {
        const char t = place(g + 1), u = place(g + 2);
        if (t >= '2' && (u == '1' || u == '8')) {
            cost -= 10000;
        }
    }
    // "un milione", "un miliardo".
    for (size_t g = 0; g < 18; g += 3) {
        if (place(g) == '0' && place(g + 1) == '0' && place(g + 2) == '1') {
            cost -= 1000;
        }
    }
    return cost;
}

namespace {

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

}  // namespace

// Makes a number ending in one feminine: "ventuno" and "ventun" both become "ventuna". The
// accented ending is three bytes in UTF-8, hence the length of 3. Other words come back unchanged.
std::string shift_gender(std::string_view word) {
    std::string out(word);
    if (word.size() >= 3 && ends_with(word, "uno")) {
        out.replace(out.size() - 3, 3, "una");
    } else if (ends_with(word, "un")) {
        out.replace(out.size() - 2, 2, "una");
    } else if (ends_with(word, "\xC3\xBAn")) {
        out.replace(out.size() - 3, 3, "una");
    }
    return out;
}

// Restores the full "uno" at the end of `s`, as in "ventun" to "ventuno", but only if the ending
// lies wholly at or after `from`, so earlier text is never altered. `from` must not exceed the
// size of `s`, or the subtraction wraps.
void strip_apocope_from(std::string & s, size_t from) {
    const size_t part = s.size() - from;
    if (part < 2) {
        return;
    }
    if (ends_with(s, "un")) {
        s.replace(s.size() - 2, 2, "uno");
    } else if (part >= 3 && ends_with(s, "\xC3\xBAn")) {
        s.replace(s.size() - 3, 3, "uno");
    }
}

std::string strip_apocope(std::string_view word) {
    std::string out(word);
    strip_apocope_from(out, 0);
    return out;
}

// Only the end of the text counts: "tre milioni" matches, "tre milioni due" does not. This is what
// limits "di" to round numbers.
bool ends_in_scale(std::string_view words) {
    for (std::string_view scale : {"milione", "milioni", "miliardo", "miliardi"}) {
        if (ends_with(words, scale)) {
            return true;
        }
    }
    return false;
}

// Takes a following word in -i or -e for a plural noun if counted_form accepts it too. "persone"
// passes, while "delle" is on the list of words that are no nouns. The empty test guards the call
// of back().
bool plural_noun_after(std::u32string_view chars, size_t end) {
    const std::u32string_view next = common::word_after(chars, end);
    return !next.empty() && (next.back() == U'i' || next.back() == U'e') && counted_form(chars, end + 1, false);
}

namespace {

// A cardinal of `digits` ending at `end`; round millions take "di" when `before_noun`: tre milioni di persone.
void offer(size_t end, bool negative, std::string_view digits, bool before_noun, int64_t base,
           std::vector<lattice::Candidate> & out) {
    // Strings that words_into would refuse stop here, which is why its result can go unchecked
    // below.
    const std::optional<int64_t> cost = cost_of(digits);
    if (!cost) {
        return;
    }
    lattice::Candidate c{std::string(), end, base + *cost, negative ? 500 : 0};
    // Spelling is the expensive part, so other ends get a candidate with the right cost but empty
    // text.
    if (targeted(end)) {
        common::TagWriter tag(c.text, "cardinal");
        if (negative) {
            tag.field("negative", "true");
        }
        std::string words;
        words_into(digits, words);
        if (before_noun && ends_in_scale(words)) {
            words += " di";
        }
        tag.field("integer", words);
        tag.close();
    }
    out.push_back(std::move(c));
}

}  // namespace

// The form of "1" or "½" before the noun that starts at `p`, by the noun's gender and first
// letters: una tazza, un libro, uno studente, mezza tazza, primo maggio; nothing before a
// word that is no noun.
std::optional<std::string_view> counted_form(std::u32string_view chars, size_t p, bool half) {
    size_t q = p;
    // Only lower-case letters are scanned. A capital, digit or other alphanumeric right after them
    // makes the test below reject the word.
    while (q < chars.size() && ((chars[q] >= 'a' && chars[q] <= 'z') || (chars[q] >= 0xE0 && chars[q] <= 0xFC))) {
        ++q;
    }
    const std::u32string_view noun = chars.substr(p, q - p);
    static constexpr std::array<std::u32string_view, 28> NOT_NOUNS = {
        U"della", U"alla", U"dalla", U"nella", U"sulla", U"sopra", U"senza", U"contra", U"fra",
        U"tra",   U"una",  U"ogni",  U"per",   U"con",   U"del",   U"dello", U"dei",    U"degli",
        U"delle", U"nel",  U"nei",   U"negli", U"nelle", U"sul",   U"sui",   U"uguale", U"più",
        U"meno"};
    // The minimum of three letters also makes the reads of noun[0] and noun[1] further down valid.
    if (noun.size() < 3 || (q < chars.size() && common::is_alphanumeric(chars[q])) ||
        std::find(NOT_NOUNS.begin(), NOT_NOUNS.end(), noun) != NOT_NOUNS.end()) {
        return std::nullopt;
    }
    const auto ends = [&](std::u32string_view tail) {
        return noun.size() >= tail.size() && noun.substr(noun.size() - tail.size()) == tail;
    };
    static constexpr std::array<std::u32string_view, 9> FEMININE = {
        U"mano", U"foto", U"moto", U"auto", U"radio", U"notte", U"parte", U"chiave", U"gente"};
    static constexpr std::array<std::u32string_view, 6> MASCULINE = {
        U"pianeta", U"poeta", U"papa", U"cinema", U"clima", U"panorama"};
    // Greek words in -ma are masculine: problema, programma, diploma.
    const bool greek = ends(U"ema") || ends(U"mma") || ends(U"oma") ||
                       std::find(MASCULINE.begin(), MASCULINE.end(), noun) != MASCULINE.end();
    // The -a rule gives way to the masculine words above, so "problema" takes "un" and "tazza"
    // takes "una". The list holds feminine nouns whose ending would not show it, such as "mano".
    const bool feminine = std::find(FEMININE.begin(), FEMININE.end(), noun) != FEMININE.end() ||
                          (ends(U"a") && !greek) || ends(U"zione") || ends(U"sione") || ends(U"gione") ||
                          ends(U"t\u00E0") || ends(U"t\u00F9");
    static constexpr std::array<std::u32string_view, 12> MONTHS = {
        U"gennaio", U"febbraio", U"marzo",     U"aprile",  U"maggio",   U"giugno",
        U"luglio",  U"agosto",   U"settembre", U"ottobre", U"novembre", U"dicembre"};
    // The half is settled before the months, so "primo" can come only from a "1".
    if (half) {
        return feminine ? "mezza" : "mezzo";
    }
    // The first day of a month: il primo gennaio.
    if (std::find(MONTHS.begin(), MONTHS.end(), noun) != MONTHS.end()) {
        return "primo";
    }
    const auto is_vowel = [](char32_t c) { return std::u32string_view(U"aeiou").find(c) != std::u32string_view::npos; };
    const char32_t a = noun[0], b = noun[1];
    // "un" before a vowel says the elided "un'ora".
    if (feminine) {
        return is_vowel(a) ? "un" : "una";
    }
    const bool vowel = is_vowel(b);
    // "uno" stands before s plus consonant, z, x, y, gn and ps: uno studente, uno gnomo, but un
    // sale.
    const bool uno = (a == 's' && !vowel) || a == 'z' || a == 'x' || a == 'y' || (a == 'g' && b == 'n') ||
                     (a == 'p' && b == 's');
    return uno ? "uno" : "un";
}

namespace {

// The singular of a plural that often follows one and a half (1 ½ tazze, una tazza e
// mezza), or the word itself.
std::u32string_view singular_of(std::u32string_view word) {
    static constexpr std::pair<std::u32string_view, std::u32string_view> PLURALS[] = {{U"tazze", U"tazza"},
                                                                                      {U"ore", U"ora"},
                                                                                      {U"fette", U"fetta"},
                                                                                      {U"settimane", U"settimana"},
                                                                                      {U"volte", U"volta"},
                                                                                      {U"litri", U"litro"},
                                                                                      {U"chili", U"chilo"},
                                                                                      {U"etti", U"etto"},
                                                                                      {U"minuti", U"minuto"},
                                                                                      {U"giorni", U"giorno"},
                                                                                      {U"anni", U"anno"},
                                                                                      {U"mesi", U"mese"},
                                                                                      {U"bicchieri", U"bicchiere"},
                                                                                      {U"cucchiai", U"cucchiaio"},
                                                                                      {U"cucchiaini", U"cucchiaino"},
                                                                                      {U"porzioni", U"porzione"}};
    for (const auto & [plural, singular] : PLURALS) {
        if (word == plural) {
            return singular;
        }
    }
    return word;
}

// A whole number and a half before a noun, said with the noun between them: 1 ½ tazza, una
// tazza e mezza; 2 ½ ore, due ore e mezza; the half glued to its number too, 3½ stelle, or
// written 1/2 after a blank, 1 1/2 tazze. After one the noun is said in the singular.
void and_a_half(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    size_t whole = pos;
    // Up to four digits are scanned though three are the limit: a longer number then shows a
    // fourth digit and is rejected below, not cut short.
    while (whole < chars.size() && whole - pos < 4 && is_ascii_digit(chars[whole])) {
        ++whole;
    }
    const size_t sign = whole < chars.size() && chars[whole] == ' ' ? whole + 1 : whole;
    // The written "1/2" counts only after a blank, since "11/2" would not show where the whole
    // number ends. For "1 ½ tazza" at 0, `whole` is 1, `sign` 2 and `noun` 4.
    const size_t sign_size = sign < chars.size() && chars[sign] == 0xBD                             ? 1
                             : sign > whole && chars.substr(sign, 3) == std::u32string_view(U"1/2") ? 3
                                                                                                    : 0;
    const size_t noun = sign + sign_size + 1;
    if (whole == pos || whole - pos > 3 || chars[pos] == '0' || sign_size == 0 || noun >= chars.size() ||
        chars[noun - 1] != ' ') {
        return;
    }
    size_t e = noun;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    const bool one = whole == pos + 1 && chars[pos] == '1';
    const std::u32string_view word = one ? singular_of(chars.substr(noun, e - noun)) : chars.substr(noun, e - noun);
    // The singular is joined to the rest of the text so that counted_form still sees what follows
    // the word and can reject it there.
    const std::u32string said = std::u32string(word) + std::u32string(chars.substr(e));
    // For numbers above one this serves only as the test that a noun follows. The gender is then
    // taken from the plural ending.
    const std::optional<std::string_view> half = counted_form(said, 0, true);
    if (!half) {
        return;
    }
    std::string words;
    if (one) {
        const std::optional<std::string_view> article = counted_form(said, 0, false);
        if (!article) {
            return;
        }
        words = std::string(*article) + " " + text::encode_utf8(word) + " e " + std::string(*half);
    } else {
        // A plural in -e is mostly feminine: ore, tazze; one in -i mostly masculine: bicchieri.
        const bool feminine = word.back() == 'e' || common::ends_with(text::encode_utf8(word), "zioni");
        if (!words_into(text::encode_utf8(chars.substr(pos, whole - pos)), words)) {
            return;
        }
        words += " " + text::encode_utf8(word) + (feminine ? " e mezza" : " e mezzo");
    }
    // The candidate covers the noun as well, ending at `e`. Its cost is one below that of the lone
    // "1" or "½" form in Cardinal::candidates.
    lattice::Candidate c{std::string(), e, base - 2, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

}  // namespace

// Needs `pos` inside the text. It can add several candidates for one position: the phrase with a
// half, the form before a noun, and one for each accepted end of a digit run.
void Cardinal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos == 0 || chars[pos - 1] == ' ') {
        and_a_half(chars, pos, base_, out);
    }
    // «1» or «½» before a noun, cheaper than the number alone.
    const bool half = chars[pos] == 0xBD;
    if ((half || (chars[pos] == '1' && (pos + 1 == chars.size() || !is_ascii_digit(chars[pos + 1])))) &&
        pos + 2 < chars.size() && chars[pos + 1] == ' ' && (pos == 0 || chars[pos - 1] == ' ')) {
        if (const std::optional<std::string_view> form = counted_form(chars, pos + 2, half)) {
            // Ends right after the sign, so the blank and the noun are left to be read on their
            // own: "1 libro" gives "un" here.
            lattice::Candidate c{std::string(), pos + 1, base_ - 1, 0};
            common::field(c.text, "name", *form);
            out.push_back(std::move(c));
        }
    }
    const bool negative = is_minus(chars[pos]);
    const size_t start = negative ? pos + 1 : pos;
    if (start >= chars.size() || !is_ascii_digit(chars[start]) || range_dash_at(chars, pos)) {
        return;
    }
    digit_runs(chars, start, [&](const std::string & digits, size_t e) {
        const size_t c = digits.size();
        // Round millions alone can take "di", so the noun is looked up only after six final zeros:
        // "3000000 persone" becomes "tre milioni di persone".
        const bool before_noun = common::ends_with(digits, "000000") && plural_noun_after(chars, e);
        if (negative) {
            // With a minus, single digits and small numbers are offered too: "-5" and "-0" pass,
            // "-05" does not.
            if (c == 1 || digits[0] != '0') {
                offer(e, negative, digits, before_noun, base_, out);
            }
            return;
        }
        if (c == 1 || digits[0] == '0') {
            return;
        }
        const unsigned value = c == 2 ? static_cast<unsigned>((digits[0] - '0') * 10 + (digits[1] - '0')) : 0;
        // Without a minus, 10 to 24 are not offered here except 21, and neither are single digits.
        // 17 and 22 give nothing, while 21, 25 and 100 do.
        if (c == 2 && value <= 24 && value != 21) {
            return;
        }
        offer(e, negative, digits, before_noun, base_, out);
    });
}

}  // namespace talvex_textnorm::lang::it::taggers::cardinal
