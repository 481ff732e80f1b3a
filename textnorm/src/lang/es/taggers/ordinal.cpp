/*
 * Reads Spanish ordinals at a text position, from digits with a gender suffix or from Roman
 * numerals, and pushes the readings to a sink with a weight and a local id. `Ordinal::run` tries
 * both forms, and both get their words from `graph_digits`, which spells the number as a cardinal
 * and turns those words into ordinal ones by searching the tables from value to key. For Roman
 * numerals the preceding word also decides the gender, or whether a cardinal is pushed instead.
 * The shared state is function-local static tables, built on first use and constant afterwards, so
 * no set-up call is needed.
 */
#include "ordinal.h"

#include "cardinal.h"

#include "../graph_utils.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace talvex_textnorm::lang::es::taggers::ordinal {

namespace {

// Every weight pushed here starts from this, for digits and Roman numerals alike, so readings of
// this tagger differ among themselves just by the costs added on top.
constexpr int64_t BASE_WEIGHT = 1100000;

// The static lives until the program ends, so the row pointers in matches and the `feature` views
// taken from its rows stay valid.
const text::Table & GENDER_SUFFIX() {
    static const text::Table TABLE = common::embedded_table("es-gender-suffix.tsv");
    return TABLE;
}
// In this and the other ORD_ tables the ordinal is the key and the cardinal word the value;
// `key_for` searches them by value.
const text::Table & ORD_DIGIT() {
    static const text::Table TABLE = common::embedded_table("es-ord-digit.tsv");
    return TABLE;
}
const text::Table & ORD_TEEN() {
    static const text::Table TABLE = common::embedded_table("es-ord-teen.tsv");
    return TABLE;
}
const text::Table & ORD_TWENTIES() {
    static const text::Table TABLE = common::embedded_table("es-ord-twenties.tsv");
    return TABLE;
}
const text::Table & ORD_TIES() {
    static const text::Table TABLE = common::embedded_table("es-ord-ties.tsv");
    return TABLE;
}
const text::Table & ORD_HUNDREDS() {
    static const text::Table TABLE = common::embedded_table("es-ord-hundreds.tsv");
    return TABLE;
}
// Letter runs listed here are dropped by `roman_form`; the lookup uses the letters as written,
// without folding case.
const text::Table & ROMAN_EXCEPTIONS() {
    static const text::Table TABLE = common::embedded_table("es-roman-exceptions.tsv");
    return TABLE;
}

// The first characters of the suffix keys, and the full stop.
const std::u32string & GENDER_FIRST() {
    static const std::u32string FIRST = [] {
        std::u32string first;
        for (const text::Row & row : GENDER_SUFFIX().rows) {
            if (!row.key.empty()) {
                size_t i = 0;
                first.push_back(text::next_char(row.key, i));
            }
        }
        // Added for forms such as "1.º", where the suffix key starts one character after the
        // digits; without it `digit_form` would skip that end before trying the key.
        first.push_back('.');
        return first;
    }();
    return FIRST;
}

// The cardinal words of 1 to 999, the heads that `thousands` accepts before "mil". Numbers without
// a reading are left out.
const std::unordered_set<std::string> & ONE_TO_THOUSAND() {
    static const std::unordered_set<std::string> SET = [] {
        std::unordered_set<std::string> set;
        for (unsigned v = 1; v < 1000; ++v) {
            if (std::optional<cardinal::Reading> r = cardinal::number(std::to_string(v))) {
                set.insert(std::move(r->words));
            }
        }
        return set;
    }();
    return SET;
}

// Copies the key into a string of its own, so callers can join and edit it without touching the
// table.
std::optional<std::string> key_for(const text::Table & table, std::string_view value) {
    const std::optional<std::string_view> key = graph_utils::key_of(table, value);
    return key ? std::optional<std::string>(std::string(*key)) : std::nullopt;
}

// The search resumes behind the inserted text, so a replacement is not scanned again. `from` must
// not be empty: an empty pattern matches everywhere and the loop would not end.
void replace_all(std::string & s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// Preceding words, in lower case, that let a lone X count as a numeral.
const text::Table & X_AFTER() {
    static const text::Table TABLE = common::embedded_table("es-roman-x-after.tsv");
    return TABLE;
}

// Words that do not count as the noun or title a numeral follows, so "El XV" stays an ordinal
// although "El" has a capital.
const text::Table & DETERMINERS() {
    static const text::Table TABLE = common::embedded_table("es-roman-determiners.tsv");
    return TABLE;
}

// Used twice by `roman_form`: these words admit a lone X, and they keep a capitalised name from
// counting as the title of a work.
const text::Table & REGNAL() {
    static const text::Table TABLE = common::embedded_table("es-roman-regnal.tsv");
    return TABLE;
}

// Where the word before `start` and one blank begins, or `start`.
size_t word_start(std::u32string_view chars, size_t start) {
    // At least one character and the blank must come before `start`, which also keeps both index
    // reads in range.
    if (start < 2 || chars[start - 1] != ' ') {
        return start;
    }
    // If the character before the blank is no letter, the loop does not move and the blank's own
    // index comes back. `word_before` then yields an empty word, and the capital test in
    // `roman_form` fails on the blank.
    size_t b = start - 1;
    while (b > 0 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    return b;
}

// The lower-case word before `start` and one blank, or empty.
std::string word_before(std::u32string_view chars, size_t start) {
    const size_t b = word_start(chars, start);
    if (b == start) {
        return std::string();
    }
    std::u32string word(chars.substr(b, start - 1 - b));
    // Folds A to Z alone; other letters pass unchanged, so "Pío" becomes "pío".
    for (char32_t & c : word) {
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        }
    }
    return text::encode_utf8(word);
}

bool is_roman_letter(char32_t c) {
    // The range test must come before the cast: U+0149 cut to one byte would be 0x49, the letter
    // I.
    return c < 0x80 && std::string_view("ivxlcdmIVXLCDM").find(static_cast<char>(c)) != std::string_view::npos;
}

void write_tag(std::string & out, std::string_view words, std::string_view feature) {
    out += "ordinal { integer: \"";
    out += words;
    out += "\" morphosyntactic_features: \"";
    out += feature;
    out += "\" }";
}

// Whether a masculine ordinal ending in "primero" or "tercero" before `end` loses its -o
// before a noun: el 1.º puesto, el primer puesto; a floor's side or a verb keeps it (3.º izq.,
// el 1.º es Juan).
bool shortens_before_noun(std::u32string_view chars, std::string_view words, size_t end) {
    static constexpr std::u32string_view KEEPS[] = {U"izq",       U"izqda",   U"izda", U"dcha",  U"drcha",
                                                    U"izquierda", U"derecha", U"es",   U"fue",   U"era",
                                                    U"será",      U"está",    U"ha",   U"queda", U"quedó"};
    // Tests the end of the words, so compounds closing in "primero" or "tercero" count too. The
    // words are not cut here; the caller just writes the feature "apocope" beside the full form.
    if (!graph_utils::ends_with(words, "primero") && !graph_utils::ends_with(words, "tercero")) {
        return false;
    }
    const std::u32string_view next = common::word_after(chars, end);
    if (std::find(std::begin(KEEPS), std::end(KEEPS), next) != std::end(KEEPS)) {
        return false;
    }
    return !cardinal::stands_alone(chars, end);
}

void digit_form(std::u32string_view chars, size_t start, Sink & sink) {
    // A digit run can end at several places, and each end followed by a suffix gives its own
    // readings.
    for (size_t e : cardinal::group_ends(chars, start)) {
        if (e >= chars.size() || !text::among(GENDER_FIRST(), chars[e])) {
            continue;
        }
        std::vector<text::PrefixMatch> matches;
        for (const text::PrefixMatch & m : GENDER_SUFFIX().prefix_matches(chars, e)) {
            // Drops matches that consume nothing, which would make an ordinal of a bare number.
            if (m.end > e) {
                matches.push_back(m);
            }
        }
        // A full stop may stand between digits and suffix. In "1.º" the digits end at 1, the key
        // is tried from 2 and the match ends at 3.
        if (chars[e] == '.') {
            for (const text::PrefixMatch & m : GENDER_SUFFIX().prefix_matches(chars, e + 1)) {
                if (m.end > e + 1) {
                    matches.push_back(m);
                }
            }
        }
        if (matches.empty()) {
            continue;
        }
        const std::optional<std::string> digits = cardinal::filter_punctuation(chars.substr(start, e - start));
        const std::optional<Words> words = digits ? graph_digits(*digits) : std::nullopt;
        if (!words) {
            continue;
        }
        for (const text::PrefixMatch & m : matches) {
            // The degree sign is ambiguous, so it needs the context check that the other suffixes
            // skip. `digits` holds a value here, since `words` could not exist without it.
            if (m.row->key == "°" && !degree_sign_ordinal(*digits, chars, start, m.end)) {
                continue;
            }
            const std::string_view feature =
                m.row->value == "gender_masc" && shortens_before_noun(chars, words->words, m.end)
                    ? std::string_view("apocope")
                    : std::string_view(m.row->value);
            // The writer captures locals of this iteration by reference, so it must not be run
            // after the iteration ends.
            sink.push(m.end, BASE_WEIGHT + words->cost + m.row->weight, 0,
                      [&](std::string & out) { write_tag(out, words->words, feature); });
        }
    }
}

void roman_form(std::u32string_view chars, size_t start, Sink & sink) {
    size_t n = start;
    while (n < chars.size() && is_roman_letter(chars[n])) {
        ++n;
    }
    // The whole letter run must be the numeral: a run cut off by a character that is no boundary
    // is part of a longer word.
    if (n == start || (n < chars.size() && !is_boundary(chars[n]))) {
        return;
    }
    // After an amount the letters are its unit: 230 V, 5 L.
    if (start >= 2 && chars[start - 1] == ' ' && cardinal::is_digit(chars[start - 2])) {
        return;
    }
    std::string letters;
    for (size_t i = start; i < n; ++i) {
        letters.push_back(static_cast<char>(chars[i]));
    }
    // A lone X is the letter (rayos X, la generación X, Xbox Series X) but after a ruler's
    // name, a century or a part of a book: Pío X, siglo X, capítulo X.
    const std::string before = word_before(chars, start);
    // The X test is for the capital letter alone; `before` is already in lower case, as the table
    // keys must be.
    if (!ROMAN_EXCEPTIONS().exact(letters).empty() ||
        (letters == "X" && X_AFTER().exact(before).empty() && REGNAL().exact(before).empty())) {
        return;
    }
    // After a name or a noun a numeral above ten is said as a cardinal: Luis XIV, capítulo
    // XII; before the noun it stays an ordinal (el XV Congreso).
    const bool after_noun = !before.empty() && DETERMINERS().exact(before).empty();
    // After a code of capitals any numeral is a cardinal: GTA V, PES VI.
    const size_t blank = start > 2 && chars[start - 1] == ' ' ? start - 1 : 0;
    size_t code = blank;
    while (code > 0 && chars[code - 1] >= 'A' && chars[code - 1] <= 'Z') {
        --code;
    }
    // So is any after an episode or a season: Episodio IV, episodio cuatro.
    const bool after_code = (blank - code >= 2 && (code == 0 || chars[code - 1] == ' ')) || before == "episodio" ||
                            before == "temporada";
    // After a capitalised word other than a ruler's name it numbers a work: Rocky IV, Parte II.
    const size_t name = word_start(chars, start);
    // `name < start` holds even when `word_start` returned the blank; the capital test rejects
    // that case.
    const bool after_title = name < start && chars[name] >= 'A' && chars[name] <= 'Z' &&
                             DETERMINERS().exact(before).empty() && REGNAL().exact(before).empty();
    // After the article "la" the numeral is feminine: la II Guerra Mundial, la XV edición.
    const bool after_la = start >= 3 && chars[start - 1] == ' ' && chars[start - 2] == 'a' &&
                          (chars[start - 3] == 'l' || chars[start - 3] == 'L') &&
                          (start == 3 || !common::is_alphanumeric(chars[start - 4]));
    // After a queen's name too: Isabel II, Juana I.
    static constexpr std::array<std::string_view, 10> QUEENS = {
        "isabel", "juana", "mar\xC3\xAD" "a", "catalina", "victoria", "cristina", "leonor", "urraca", "margarita", "ana"};
    // The literal for "maría" is split in two because a hex escape takes every hex digit that
    // follows, and the final "a" is one.
    const bool queen = std::find(QUEENS.begin(), QUEENS.end(), before) != QUEENS.end();
    const bool feminine = after_la || queen;
    // One letter run may have several readings; those without ordinal words are skipped, even
    // where a cardinal would be pushed.
    for (const graph_utils::RomanReading & r : graph_utils::roman_to_int(letters)) {
        const std::optional<Words> words = graph_digits(r.digits);
        if (!words) {
            continue;
        }
        const int64_t weight = BASE_WEIGHT + r.cost + words->cost;
        // The length test works on the digit string: "14" after a noun becomes a cardinal, while
        // "2" and "10" stay ordinals. A queen's name is exempt from the title rule, so "Isabel II"
        // keeps its ordinals although "Isabel" has a capital.
        if (after_code || (after_title && !queen) || (after_noun && r.digits.size() > 1 && r.digits != "10")) {
            const std::optional<cardinal::Reading> c = cardinal::number(r.digits);
            if (c) {
                sink.push(n, weight, 3, [&](std::string & out) {
                    out.append("cardinal { integer: \"")
                        .append(graph_utils::strip_cardinal_apocope(c->words))
                        .append("\" }");
                });
            }
            continue;
        }
        sink.push(n, weight, 1, [&](std::string & out) { write_tag(out, words->words, "gender_masc"); });
        // Both genders are pushed with the same weight, except that a feminine context makes this
        // one lower by 1, enough to break the tie.
        sink.push(n, feminine ? weight - 1 : weight, 2,
                  [&](std::string & out) { write_tag(out, words->words, "gender_fem"); });
    }
}

}  // namespace

bool degree_sign_ordinal(std::string_view digits, std::u32string_view chars, size_t start, size_t sign_end) {
    // The point of "máx." ends no clause before its degrees: máx. 25°.
    static constexpr std::u32string_view SHORT_WEATHER[] = {U"máx.", U"mín.", U"Máx.", U"Mín."};
    // A height or an angle: 25° sobre el horizonte.
    const bool place_after = common::any_word_after(chars, sign_end, {U"sobre", U"bajo", U"encima", U"debajo"});
    // One digit, or two starting below 3: 29° can be an ordinal, 30° is not. The words around it
    // can still rule it out, such as "temperatura" earlier in the clause.
    return (digits.size() == 1 || (digits.size() == 2 && digits[0] < '3')) && !place_after &&
           !common::any_word_before(chars, start, SHORT_WEATHER) &&
           !common::word_in_clause_before(chars, start,
                                          {U"temperatura", U"temperaturas", U"mínima", U"máxima", U"mínimas",
                                           U"máximas", U"mín", U"máx", U"min", U"max"});
}

bool one_to_thousand(std::string_view w) {
    return ONE_TO_THOUSAND().count(std::string(w)) != 0;
}

// Covers the teens, twenties and tens; a single digit gives nothing, so `hundred_component` looks
// it up itself.
std::optional<std::string> tens_component(std::string_view w) {
    for (const text::Table * table : {&ORD_TEEN(), &ORD_TWENTIES(), &ORD_TIES()}) {
        if (std::optional<std::string> key = key_for(*table, w)) {
            return key;
        }
    }
    // "treinta y uno" splits at 7 into "treinta" and, three characters on, "uno"; both must be
    // found or there is no result.
    const size_t y = w.find(" y ");
    if (y == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> ties = key_for(ORD_TIES(), w.substr(0, y));
    const std::optional<std::string> digit = key_for(ORD_DIGIT(), w.substr(y + 3));
    if (!ties || !digit) {
        return std::nullopt;
    }
    return *ties + " " + *digit;
}

std::optional<std::string> hundred_component(std::string_view w) {
    if (std::optional<std::string> t = tens_component(w)) {
        return t;
    }
    if (std::optional<std::string> d = key_for(ORD_DIGIT(), w)) {
        return d;
    }
    if (std::optional<std::string> h = key_for(ORD_HUNDREDS(), w)) {
        return h;
    }
    // Splits at the first blank, so "doscientos treinta y uno" leaves "treinta y uno" whole for
    // `tens_component`. Words without a hundred in front fail here.
    const size_t blank = w.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> h = key_for(ORD_HUNDREDS(), w.substr(0, blank));
    if (!h) {
        return std::nullopt;
    }
    const std::string_view after = w.substr(blank + 1);
    std::optional<std::string> d = tens_component(after);
    if (!d) {
        d = key_for(ORD_DIGIT(), after);
    }
    if (!d) {
        return std::nullopt;
    }
    return *h + " " + *d;
}

std::optional<std::string> thousands(std::string_view w) {
    if (w == "mil") {
        return std::string("mil\xC3\xA9simo");
    }
    constexpr std::string_view MIL = " mil";
    // The suffix includes its blank and the head must not be empty; "mil" on its own was handled
    // above.
    if (w.size() <= MIL.size() || w.substr(w.size() - MIL.size()) != MIL) {
        return std::nullopt;
    }
    const std::string_view head = w.substr(0, w.size() - MIL.size());
    if (!one_to_thousand(head)) {
        return std::nullopt;
    }
    // The head is joined to the ending and loses its written accent, as the word's stress moves to
    // "milésimo": "veintidós mil" gives "veintidosmilésimo".
    std::string out(head);
    replace_all(out, "\xC3\xA1", "a");
    replace_all(out, "\xC3\xA9", "e");
    replace_all(out, "\xC3\xAD", "i");
    replace_all(out, "\xC3\xB3", "o");
    replace_all(out, "\xC3\xBA", "u");
    return out + "mil\xC3\xA9simo";
}

std::optional<Words> graph_digits(std::string_view digits) {
    const std::optional<cardinal::Reading> r = cardinal::number(digits);
    if (!r) {
        return std::nullopt;
    }
    std::optional<std::string> words = hundred_component(r->words);
    if (!words) {
        words = thousands(r->words);
    }
    // Looks for a blank right after "mil" with convertible words on both sides. In "dos mil uno"
    // the blank at 3 follows "dos" and is passed over; the one at 7 gives "dos mil" and "uno".
    // `blank < 3` keeps the comparison from starting before the string.
    for (size_t blank = r->words.find(' '); !words && blank != std::string::npos;
         blank = r->words.find(' ', blank + 1)) {
        if (blank < 3 || r->words.compare(blank - 3, 3, "mil") != 0) {
            continue;
        }
        const std::optional<std::string> left = thousands(std::string_view(r->words).substr(0, blank));
        const std::optional<std::string> right = hundred_component(std::string_view(r->words).substr(blank + 1));
        if (left && right) {
            words = *left + " " + *right;
        }
    }
    if (!words) {
        return std::nullopt;
    }
    // Merges the doubled vowel where a prefix in -o meets "octavo", as in "decimooctavo", which
    // becomes "decimoctavo".
    replace_all(*words, "ooctavo", "octavo");
    return Words{std::move(*words), r->cost};
}

void Ordinal::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    // `pos` must lie inside `chars`. A digit also goes on to `roman_form`, which returns at once
    // because it finds no Roman letter there.
    if (cardinal::is_digit(chars[pos])) {
        digit_form(chars, pos, sink);
    }
    roman_form(chars, pos, sink);
}

}  // namespace talvex_textnorm::lang::es::taggers::ordinal
