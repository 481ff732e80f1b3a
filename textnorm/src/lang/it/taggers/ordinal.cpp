#include "ordinal.h"

#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::it::taggers::ordinal {

namespace {

constexpr char32_t MASCULINE = 0xBA;
constexpr char32_t FEMININE = 0xAA;
constexpr char32_t DEGREE = 0xB0;

const text::Table & irregular() {
    static const text::Table IRREGULAR = common::embedded_table("it-ordinal.tsv");
    return IRREGULAR;
}

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

const text::Table & regnal() {
    static const text::Table REGNAL = common::embedded_table("it-roman-regnal.tsv");
    return REGNAL;
}

bool is_roman_letter(char32_t c) {
    return c == 'I' || c == 'V' || c == 'X';
}

// Whether a feminine noun that is ranked follows `p` and one blank: 2ª domenica, II settimana,
// 2° domenica (seconda).
bool before_feminine_noun(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 22> NOUNS = {
        U"domenica", U"settimana", U"edizione",  U"volta",      U"classe",     U"giornata",  U"tappa",   U"puntata",
        U"stagione", U"serie",     U"guerra",    U"parte",      U"fila",       U"posizione", U"lezione", U"prova",
        U"gara",     U"categoria", U"divisione", U"elementare", U"repubblica", U"rata"};
    if (common::char_at(chars, p) != ' ') {
        return false;
    }
    size_t e = p + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    std::u32string word(chars.substr(p + 1, e - p - 1));
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        word[0] += 'a' - 'A';
    }
    return std::find(NOUNS.begin(), NOUNS.end(), word) != NOUNS.end();
}

// "XXI secolo", "Giovanni XXIII", "la II guerra": a Roman numeral of I, V and X as a word of
// its own, of two letters or more or a lone V (a lone I is the article but after a ruler's
// name, Umberto I; a lone X a letter); feminine after a feminine article and a queen's name.
void roman(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos > 0 && common::is_alphanumeric(chars[pos - 1])) {
        return;
    }
    size_t e = pos;
    while (e < chars.size() && e - pos < 8 && is_roman_letter(chars[e])) {
        ++e;
    }
    const bool lone_i = e == pos + 1 && chars[pos] == 'I';
    if ((e < chars.size() && common::is_alphanumeric(chars[e])) || (e == pos + 1 && chars[pos] != 'V' && !lone_i)) {
        return;
    }
    const unsigned value = common::roman_ivx_value(chars.substr(pos, e - pos));
    std::optional<std::string> word = value == 0 ? std::nullopt : masculine(std::to_string(value));
    if (!word) {
        return;
    }
    size_t name = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    while (name > 0 && common::is_alphabetic(chars[name - 1])) {
        --name;
    }
    static constexpr std::array<std::u32string_view, 8> QUEENS = {
        U"Elisabetta", U"Maria", U"Giovanna", U"Vittoria", U"Caterina", U"Cristina", U"Margherita", U"Isabella"};
    const bool queen =
        name < pos && std::find(QUEENS.begin(), QUEENS.end(), chars.substr(name, pos - 1 - name)) != QUEENS.end();
    // After a code of capitals, an episode or a season the numeral is a cardinal: GTA V, GTA
    // cinque; Episodio IV, episodio quattro. So it is after a capitalised word other than a
    // ruler's name, the title of a work: Rocky IV, Parte II.
    const std::u32string_view code = name < pos ? chars.substr(name, pos - 1 - name) : std::u32string_view();
    std::string lower = text::encode_utf8(code);
    const bool capital = !lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z';
    if (capital) {
        lower[0] += 'a' - 'A';
    }
    static constexpr std::array<std::string_view, 17> ARTICLES = {"il",    "lo",    "la",   "gli",   "le",   "un",
                                                                  "una",   "del",   "nel",  "al",    "dal",  "sul",
                                                                  "della", "nella", "alla", "dalla", "sulla"};
    // Feminine after a feminine article, la II guerra, nella II guerra: la seconda, nella seconda.
    static constexpr std::array<std::string_view, 7> FEMININE = {"la",   "una",   "della", "nella",
                                                                 "alla", "dalla", "sulla"};
    if (queen || std::find(FEMININE.begin(), FEMININE.end(), lower) != FEMININE.end() ||
        before_feminine_noun(chars, e)) {
        word->back() = 'a';
    }
    // After an article and before a noun a lone I ranks it: nel I trimestre, nel primo trimestre.
    const bool ranked = std::find(ARTICLES.begin(), ARTICLES.end(), lower) != ARTICLES.end() &&
                        common::char_at(chars, e) == ' ' && common::char_at(chars, e + 1) >= 'a' &&
                        common::char_at(chars, e + 1) <= 'z';
    if (lone_i && !queen && !ranked && !(capital && !regnal().exact(lower).empty())) {
        return;
    }
    const bool title = capital && !queen && std::find(ARTICLES.begin(), ARTICLES.end(), lower) == ARTICLES.end() &&
                       regnal().exact(lower).empty();
    if (title ||
        (code.size() >= 2 && std::all_of(code.begin(), code.end(), [](char32_t c) { return c >= 'A' && c <= 'Z'; })) ||
        code == U"Episodio" || code == U"episodio" || code == U"Stagione" || code == U"stagione") {
        word->clear();
        cardinal::words_into(std::to_string(value), *word);
    }
    lattice::Candidate c{std::string(), e, base, 0};
    common::field(c.text, "name", *word);
    out.push_back(std::move(c));
}

// Whether a noun that is ranked, not measured, follows `p` and one blank: 50° anniversario,
// 38° parallelo, 90° percentile, 45° minuto.
bool before_ranked_noun(std::u32string_view chars, size_t p) {
    static constexpr std::array<std::u32string_view, 12> NOUNS = {
        U"anniversario", U"compleanno", U"parallelo", U"meridiano", U"posto", U"piano",
        U"percentile",   U"minuto",     U"giro",      U"turno",     U"anno",  U"giorno"};
    if (p >= chars.size() || chars[p] != ' ') {
        return false;
    }
    size_t e = p + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    return std::find(NOUNS.begin(), NOUNS.end(), chars.substr(p + 1, e - p - 1)) != NOUNS.end();
}

}  // namespace

std::optional<std::string> masculine(std::string_view digits) {
    for (const text::Row & row : irregular().exact(std::string(digits))) {
        return row.value;
    }
    std::optional<std::string> word = cardinal_stem(digits);
    if (word) {
        *word += "esimo";
    }
    return word;
}

std::optional<std::string> cardinal_stem(std::string_view digits) {
    std::string spaced;
    if (digits.empty() || digits.size() > 3 || !cardinal::words_into(digits, spaced) || digits == "0") {
        return std::nullopt;
    }
    std::string word;
    for (char c : spaced) {
        if (c != ' ') {
            word.push_back(c);
        }
    }
    // "ventitré" and "ventisei" keep their last vowel; the others drop it.
    if (ends_with(word, "tr\xC3\xA9")) {
        word.replace(word.size() - 2, 2, "e");
    } else if (!ends_with(word, "sei")) {
        word.pop_back();
    }
    return word;
}

bool degree_sign_ordinal(std::string_view digits, std::u32string_view chars, size_t after) {
    const bool short_rank = digits.size() == 1 || (digits.size() == 2 && digits[0] < '3');
    // A height or an angle: 25° sopra l'orizzonte.
    const bool place_after = common::any_word_after(chars, after, {U"sopra", U"sotto"});
    return (short_rank && !place_after &&
            !common::word_in_clause_before(
                chars, after - std::min(after, digits.size() + 1),
                {U"temperatura", U"temperature", U"minima", U"massima", U"minime", U"massime", U"min", U"max"})) ||
           before_ranked_noun(chars, after);
}

void Ordinal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (is_roman_letter(chars[pos])) {
        roman(chars, pos, base_, out);
        return;
    }
    if (pos > 0 && is_ascii_digit(chars[pos - 1])) {
        return;
    }
    std::string digits;
    size_t e = pos;
    while (e < chars.size() && digits.size() <= 3 && is_ascii_digit(chars[e])) {
        digits.push_back(static_cast<char>(chars[e]));
        ++e;
    }
    if (e < chars.size() && chars[e] == '.') {
        ++e;
    }
    if (e >= chars.size() || digits.empty() || digits.size() > 3) {
        return;
    }
    // Time added to a match's minute, al 45+2': al quarantacinquesimo più due.
    const size_t added_end = chars[e] == '+' ? common::digit_run_end(chars, e + 1) : e;
    std::string added_words;
    if (added_end > e + 1 && added_end <= e + 3 &&
        cardinal::words_into(std::string_view(text::encode_utf8(chars.substr(e + 1, added_end - e - 1))),
                             added_words)) {
        e = added_end;
    } else {
        added_words.clear();
    }
    const char32_t mark = common::char_at(chars, e);
    // The minute of a match after "al", "dal" or their elided "all'", al 45', all'89': al
    // quarantacinquesimo minuto, all'ottantanovesimo minuto; so in a list of goals, Chiesa (67').
    const auto elided = [&](std::u32string_view word) {
        return pos >= word.size() && chars.substr(pos - word.size(), word.size()) == word &&
               (pos == word.size() || !common::is_alphanumeric(chars[pos - word.size() - 1]));
    };
    // A typographic apostrophe marks it only after an elided article: all’89’.
    const bool curly = mark == 0x2019 && (elided(U"all\u2019") || elided(U"dall\u2019"));
    const bool minute_mark = (mark == '\'' || mark == 0x2032 || curly) &&
                             (e == pos + digits.size() || !added_words.empty()) && digits[0] != '0' &&
                             !common::is_alphanumeric(common::char_at(chars, e + 1)) &&
                             common::char_at(chars, e + 1) != '\'' &&
                             (common::word_before(chars, pos, U"al") || common::word_before(chars, pos, U"Al") ||
                              common::word_before(chars, pos, U"dal") || common::word_before(chars, pos, U"Dal") ||
                              elided(U"all'") || elided(U"all\u2019") || elided(U"dall'") || elided(U"dall\u2019") ||
                              common::listed_minute(chars, pos, e, {U"e"}));
    if (minute_mark) {
        if (const std::optional<std::string> word = masculine(digits)) {
            // Cheaper than the number and a closing quote: al 45'.
            lattice::Candidate c{std::string(), e + 1, base_ - 100000, 0};
            common::field(
                c.text, "name",
                common::nbsp_for_blanks(added_words.empty() ? *word + " minuto" : *word + " più " + added_words));
            out.push_back(std::move(c));
        }
        return;
    }
    if (!added_words.empty()) {
        return;
    }
    if (mark != MASCULINE && mark != FEMININE &&
        (mark != DEGREE || !degree_sign_ordinal(digits, chars, e + 1))) {
        return;
    }
    std::optional<std::string> word = masculine(digits);
    if (!word) {
        return;
    }
    if (mark == FEMININE || before_feminine_noun(chars, e + 1)) {
        word->back() = 'a';
    }
    lattice::Candidate c{std::string(), e + 1, base_, 0};
    common::field(c.text, "name", *word);
    out.push_back(std::move(c));
}

}  // namespace talvex_textnorm::lang::it::taggers::ordinal
