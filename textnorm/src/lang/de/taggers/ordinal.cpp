#include "ordinal.h"

#include "cardinal.h"
#include "ending.h"
#include "measure.h"

#include "../../common.h"

#include "../../../fatal.h"
#include "../../../text.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::de::taggers::ordinal {

namespace {

constexpr std::u32string_view ENDINGS[] = {U"ter", U"tes", U"tem", U"te", U"ten"};
constexpr std::u32string_view ROMAN_LETTERS = U"IVXLC";
// Roman numerals up to this many letters (XXXVIII) are read.
constexpr size_t LONGEST_ROMAN = 7;

// The value of a Roman numeral written in its usual form (XIV, not XIIII), 1 to 399; 0 otherwise.
unsigned roman_value(std::u32string_view letters) {
    static constexpr std::u32string_view HUNDREDS[] = {U"", U"C", U"CC", U"CCC"};
    static constexpr std::u32string_view TENS[] = {U"",  U"X",  U"XX",  U"XXX",  U"XL",
                                                   U"L", U"LX", U"LXX", U"LXXX", U"XC"};
    static constexpr std::u32string_view ONES[] = {U"",  U"I",  U"II",  U"III",  U"IV",
                                                   U"V", U"VI", U"VII", U"VIII", U"IX"};
    unsigned value = 0;
    size_t at = 0;
    for (const auto & [table, size, scale] : {std::tuple{HUNDREDS, size_t{4}, 100u}, std::tuple{TENS, size_t{10}, 10u},
                                              std::tuple{ONES, size_t{10}, 1u}}) {
        // The longest form that matches: VIII before V.
        size_t best = 0;
        for (size_t k = 1; k < size; ++k) {
            if (table[k].size() > table[best].size() && letters.substr(at, table[k].size()) == table[k]) {
                best = k;
            }
        }
        value += static_cast<unsigned>(best) * scale;
        at += table[best].size();
    }
    return at == letters.size() ? value : 0;
}

struct Ruler {
    std::string article;  // der or die
    size_t start;         // of the name, or of the title before it
    bool genitive;        // a name with its s: Karls V. is Karls des fünften
};

// Where a ruler's title ends before the name at `start` (one space between) starts, or `start`:
// unter Kaiser Karl V. takes its case from unter.
size_t title_start(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view TITLES[] = {U"Kaiser", U"Kaiserin", U"König",  U"Königin", U"Papst",
                                                     U"Zar",    U"Zarin",    U"Herzog", U"Fürst",   U"Kurfürst",
                                                     U"Graf",   U"Prinz",    U"Sultan", U"Pharao"};
    for (const std::u32string_view title : TITLES) {
        const size_t at = start - 1 - title.size();
        if (start > title.size() + 1 && chars[start - 1] == ' ' && chars.substr(at, title.size()) == title &&
            (at == 0 || !common::is_alphabetic(chars[at - 1]))) {
            return at;
        }
    }
    return start;
}

// The ruler's name before `pos` (one space between), or none.
std::optional<Ruler> regnal_name(std::u32string_view chars, size_t pos) {
    static const std::vector<std::pair<std::u32string, std::string>> NAMES = [] {
        std::vector<std::pair<std::u32string, std::string>> names;
        for (const std::vector<std::string> & fields : common::tab_rows("de_regnal_names.tsv")) {
            if (fields.size() >= 2) {
                names.emplace_back(text::decode_utf8(fields[0]), fields[1]);
            }
        }
        return names;
    }();
    constexpr size_t LONGEST_NAME = 10;
    if (pos < 2 || chars[pos - 1] != ' ') {
        return std::nullopt;
    }
    size_t start = pos - 1;
    while (start > 0 && pos - 1 - start <= LONGEST_NAME && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    if (start > 0 && common::is_alphabetic(chars[start - 1])) {
        return std::nullopt;
    }
    const std::u32string_view word = chars.substr(start, pos - 1 - start);
    const bool genitive = word.size() > 1 && word.back() == 's';
    for (const auto & [name, article] : NAMES) {
        if (name == word) {
            return Ruler{article, title_start(chars, start), false};
        }
        if (genitive && article == "der" && name == word.substr(0, word.size() - 1)) {
            return Ruler{"des", start, true};
        }
    }
    return std::nullopt;
}

// The article and the ending of a ruler's numeral in the case the preposition before the
// name asks for: unter Ludwig XIV. is unter Ludwig dem vierzehnten.
std::pair<std::string, std::string_view> regnal_forms(std::u32string_view chars, const Ruler & ruler) {
    const bool feminine = ruler.article == "die";
    if (ruler.genitive) {
        return {ruler.article, "ten"};
    }
    switch (measure::case_after(chars, ruler.start)) {
    case measure::Case::Dative:
        return {feminine ? "der" : "dem", "ten"};
    case measure::Case::Accusative:
        return {feminine ? "die" : "den", feminine ? "te" : "ten"};
    default:
        return {ruler.article, "te"};
    }
}

// Whether a word that numbers a part of a work stands before `pos` (one space between): Akt
// II, Teil III, Bd. IV.
bool after_part_word(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view WORDS[] = {U"Akt",  U"Teil",    U"Band", U"Bd.",
                                                    U"Buch", U"Kapitel", U"Kap.", U"Szene"};
    return std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
        const size_t start = pos - 1 - word.size();
        return pos >= word.size() + 1 && chars[pos - 1] == ' ' && chars.substr(start, word.size()) == word &&
               (start == 0 || !common::is_alphabetic(chars[start - 1]));
    });
}

// Whether a title stands before the Roman numeral chars[pos, r) of `value` (one space
// between): a word of two letters or more with a capital that names no ruler, before a numeral
// of I, V and X from 2 on that is no lone X: Rocky IV, GTA V; a spelled W V W stays.
bool after_title(std::u32string_view chars, size_t pos, size_t r, unsigned value) {
    if (pos < 2 || chars[pos - 1] != ' ' || value < 2 || chars.substr(pos, r - pos) == U"X" ||
        chars.substr(pos, r - pos).find_first_not_of(U"IVX") != std::u32string_view::npos) {
        return false;
    }
    size_t start = pos - 1;
    while (start > 0 && common::is_alphabetic(chars[start - 1])) {
        --start;
    }
    return start + 1 < pos - 1 && chars[start] >= 'A' && chars[start] <= 'Z' && !regnal_name(chars, pos);
}

std::string number_words(unsigned value) {
    std::string words;
    const std::string digits = std::to_string(value);
    if (!cardinal::write_graph(std::u32string(digits.begin(), digits.end()), words)) {
        fatal("Roman number");
    }
    return words;
}

// A Roman numeral with a full stop: after a ruler's name (Ludwig XIV.) with its article, or
// before Jahrhundert (im XIX. Jahrhundert) with the ending the word before asks for. After a
// part word or a title it counts: Akt II is Akt zwei, Rocky IV Rocky vier.
void roman(std::u32string_view chars, size_t pos, Sink & sink) {
    size_t r = pos;
    while (r < chars.size() && r - pos < LONGEST_ROMAN && ROMAN_LETTERS.find(chars[r]) != std::u32string_view::npos) {
        ++r;
    }
    const unsigned value = roman_value(chars.substr(pos, r - pos));
    if (value == 0 || (r < chars.size() && common::is_alphanumeric(chars[r]))) {
        return;
    }
    constexpr std::u32string_view CENTURY = U" Jahrhundert";
    // A full stop keeps a title's numeral a count only where it ends the sentence: Folge II.
    // kommt stays as written.
    const bool stop = r < chars.size() && chars[r] == '.';
    const bool sentence_end =
        r + 1 >= chars.size() || (chars[r + 1] == ' ' && r + 2 < chars.size() && !text::is_lowercase(chars[r + 2]));
    const bool century = stop && chars.substr(r + 1, CENTURY.size()) == CENTURY;
    if (after_part_word(chars, pos) || (!century && (!stop || sentence_end) && after_title(chars, pos, r, value))) {
        sink.push(r, 1100000, [&](std::string & out) {
            common::TagWriter tag(out, "cardinal");
            tag.field("integer", number_words(value));
            tag.close();
        });
        return;
    }
    if (r >= chars.size() || chars[r] != '.' || (r + 1 < chars.size() && common::is_alphanumeric(chars[r + 1]))) {
        return;
    }
    const std::optional<Ruler> ruler = regnal_name(chars, pos);
    if (!ruler && !century) {
        return;
    }
    const std::pair<std::string, std::string_view> forms =
        ruler ? regnal_forms(chars, *ruler)
              : std::pair<std::string, std::string_view>{"", ending::before(chars, pos, ending::Of::Ordinal)};
    const std::string & article = forms.first;
    const std::string_view ending = forms.second;
    // The full stop that ends the text also ends its sentence: it stays.
    const bool last = chars.find_first_not_of(U" \t\n", r + 1) == std::u32string_view::npos;
    sink.push(last ? r : r + 1, 1100000, [&](std::string & out) {
        common::TagWriter tag(out, "ordinal");
        if (!article.empty()) {
            tag.field("article", article);
        }
        tag.field("integer", number_words(value));
        if (!ending.empty()) {
            tag.field("ending", ending);
        }
        tag.close();
    });
}

// The ending of an ordinal with its point at `point` before a neuter storey's word, where no
// word before asks for one and no definite article stands before it: 4. OG is viertes
// obergeschoss, ein 4. OG ein viertes; das 4. OG keeps vierte. `ending` elsewhere.
std::string_view storey_ending(std::u32string_view chars, size_t pos, size_t point, std::string_view ending) {
    static constexpr std::u32string_view STOREYS[] = {
        U"OG", U"UG", U"DG", U"Obergeschoss", U"Untergeschoss", U"Dachgeschoss", U"Geschoss", U"Stockwerk"};
    static constexpr std::u32string_view DEFINITE[] = {U"das",   U"Das",   U"dieses", U"Dieses",
                                                       U"jedes", U"Jedes", U"jenes",  U"welches"};
    const bool storey =
        common::char_at(chars, point + 1) == ' ' && std::any_of(std::begin(STOREYS), std::end(STOREYS), [&](auto w) {
            return common::starts_with(chars, point + 2, w) &&
                   !common::is_alphabetic(common::char_at(chars, point + 2 + w.size()));
        });
    return ending.empty() && storey && !common::any_word_before(chars, pos, DEFINITE) ? std::string_view("tes")
                                                                                      : ending;
}

// The ending of an ordinal with its point at `point` that opens a heading or an item, no word
// before it, before a masculine or neuter noun: 1. Satz is erster satz, 3. Kapitel drittes
// kapitel; der 1. Satz keeps erste. `ending` elsewhere.
std::string_view heading_ending(std::u32string_view chars, size_t pos, size_t point, std::string_view ending) {
    static constexpr std::u32string_view MASCULINE[] = {U"Satz", U"Platz", U"Preis",   U"Akt",      U"Teil",
                                                        U"Band", U"Tag",   U"Schritt", U"Versuch",  U"Durchgang",
                                                        U"Rang", U"Lauf",  U"Gang",    U"Spieltag", U"Abschnitt"};
    static constexpr std::u32string_view NEUTER[] = {U"Kapitel",  U"Buch",    U"Spiel",   U"Rennen", U"Jahr",
                                                     U"Semester", U"Quartal", U"Konzert", U"Album",  U"Treffen"};
    const bool word_before = pos >= 2 && chars[pos - 1] == ' ' && common::is_alphanumeric(chars[pos - 2]);
    if (!ending.empty() || word_before || common::char_at(chars, point + 1) != ' ') {
        return ending;
    }
    const auto noun_after = [&](std::u32string_view w) {
        return common::starts_with(chars, point + 2, w) &&
               !common::is_alphabetic(common::char_at(chars, point + 2 + w.size()));
    };
    if (std::any_of(std::begin(MASCULINE), std::end(MASCULINE), noun_after)) {
        return "ter";
    }
    return std::any_of(std::begin(NEUTER), std::end(NEUTER), noun_after) ? std::string_view("tes") : ending;
}

}  // namespace

bool Ordinal::may_start(char32_t c) const {
    return cardinal::is_digit(c) || ROMAN_LETTERS.find(c) != std::u32string_view::npos;
}

void Ordinal::spans(std::u32string_view chars, size_t pos, Sink & sink) const {
    if (!may_start(chars[pos])) {
        return;
    }
    if (!cardinal::is_digit(chars[pos])) {
        roman(chars, pos, sink);
        return;
    }
    const size_t a = cardinal::digit_end(chars, pos);
    if (a >= chars.size() || (chars[a] != '.' && chars[a] != 't')) {
        return;
    }
    const std::u32string_view digits = chars.substr(pos, a - pos);
    const std::optional<int64_t> c = cardinal::graph_cost(digits);
    if (!c) {
        return;
    }
    const std::string_view ending =
        heading_ending(chars, pos, a, storey_ending(chars, pos, a, ending::before(chars, pos, ending::Of::Ordinal)));
    auto write = [digits, ending](std::string & out) {
        common::TagWriter tag(out, "ordinal");
        std::string words;
        if (!cardinal::write_graph(digits, words)) {
            fatal("ordinal");
        }
        tag.field("integer", words);
        if (!ending.empty()) {
            tag.field("ending", ending);
        }
        tag.close();
    };
    // The point after the number of a paragraph, a section or an item ends the sentence: § 7 Abs. 3.
    static constexpr std::u32string_view NUMBERING[] = {U"§",    U"Abs.", U"Art.", U"Nr.", U"Ziff.",
                                                        U"lit.", U"Satz", U"Kap.", U"Gl.", U"Gleis"};
    const bool numbered = common::any_word_before(chars, pos, NUMBERING) && common::sentence_ends(chars, a + 1);
    if (chars[a] == '.' && !numbered) {
        sink.push(a + 1, 1100000 + *c, write);
    }
    for (std::u32string_view ending : ENDINGS) {
        if (chars.substr(a, ending.size()) == ending) {
            sink.push(a + ending.size(), 1100100 + *c, write);
        }
    }
}

}  // namespace talvex_textnorm::lang::de::taggers::ordinal
