// Abbreviations, numbers after a sign, cents written with "¢", the ampersand (class 0),
// and Latin words and Roman numerals after a context word or before a century (class 1).

#include "../common.h"
#include "cardinal.h"
#include "ordinal.h"
#include "readings.h"
#include "whitelist.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::uk::families {

namespace {

constexpr std::array<Worded, 13> SIGNS = {{
    {"№", "номер", 2},
    {"кат.", "каталожний номер", 2},
    {"Кат.", "Каталожний номер", 2},
    {"ст.", "стаття", 2},
    {"Ст.", "Стаття", 2},
    {"п.", "пункт", 2},
    {"П.", "Пункт", 2},
    {"ч.", "частина", 2},
    {"Ч.", "Частина", 2},
    {"§", "параграф", 2},
    {"©", "копірайт", 2},
    {"~", "приблизно", 3},
    {"±", "плюс-мінус", 3},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> TITLES = {{
    {"г-н", "господин"},
    {"д-р", "доктор"},
    {"д-р.", "доктор"},
    {"пан", "пан"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> LATIN_WORDS = {{
    {"XL", "ікс ель"},
    {"CD", "сі ді"},
    {"MIX", "ем ай ікс"},
}};

constexpr std::array<std::string_view, 4> CENTURY_WORDS = {"ст", "ст.", "століття", "век"};

// Thirteen digits and more are a code, an account's: "№ 26007233566001" digit by digit.
std::optional<std::string> digits_words(std::string_view digits) {
    if (!common::only_ascii_digits(digits)) {
        return std::nullopt;
    }
    return digits.size() >= 13 ? cardinal::digit_by_digit(digits) : cardinal::graph(digits, false, false);
}

// One ASCII letter of either case, alone.
std::string_view single_letter(std::string_view text) {
    return text.size() == 1 ? cardinal::latin_name(static_cast<unsigned char>(text[0])) : std::string_view();
}

void letters_around_ampersand(std::string_view text, Gathered & g) {
    const size_t amp = text.find('&');
    if (amp == std::string_view::npos) {
        return;
    }
    std::string_view left = text.substr(0, amp);
    std::string_view right = text.substr(amp + 1);
    if (common::ends_with(left, " ")) {
        left.remove_suffix(1);
    }
    if (common::starts_with(right, " ")) {
        right.remove_prefix(1);
    }
    const std::string_view l = single_letter(left);
    const std::string_view r = single_letter(right);
    if (!l.empty() && !r.empty()) {
        g.add(std::string(l) + " і " + std::string(r), 1);
    }
}

// The parts of a clause's number of two to four parts of one to three digits each, parted by
// points ("3.2", "4.2.1"), "крапка" between them.
std::optional<std::string> dotted_parts(std::string_view text) {
    std::string out;
    size_t parts = 0;
    for (size_t from = 0; from <= text.size(); ++parts) {
        const size_t point = std::min(text.find('.', from), text.size());
        const std::string_view part = text.substr(from, point - from);
        const std::optional<std::string> words = part.size() <= 3 ? digits_words(part) : std::nullopt;
        if (!words || parts == 4) {
            return std::nullopt;
        }
        out.append(out.empty() ? "" : " крапка ").append(*words);
        from = point + 1;
    }
    return parts >= 2 ? std::optional<std::string>(out) : std::nullopt;
}

}  // namespace

void abbreviations(std::string_view text, Readings & out) {
    // "#новини" and "@ivan_petrenko": a hashtag or a handle, its word as written.
    if (common::tag_shape(text)) {
        if (std::optional<std::string> words = common::split_tag_words(text, {"хештег", "собака", "підкреслення"})) {
            out.push_back({std::move(*words), 101, ABBREVIATION});
        }
        return;
    }
    Gathered g;
    for (const whitelist::Abbreviation & a : whitelist::abbreviations()) {
        if (a.key == text) {
            g.add(a.expansion, 5);
        }
    }
    for (const Worded & s : SIGNS) {
        if (!common::starts_with(text, s.key)) {
            continue;
        }
        std::string_view rest = text.substr(s.key.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (const std::optional<std::string> n = digits_words(rest)) {
            g.add(std::string(s.word) + " " + *n, s.penalty);
        }
        // A clause of a clause: «п. 3.2» пункт три крапка два, «п. 4.2.1».
        if (s.key != "№") {
            if (const std::optional<std::string> parts = dotted_parts(rest)) {
                g.add(std::string(s.word) + " " + *parts, s.penalty);
            }
        }
        // A sign before a number that is no plain count: «№ 15/2020» номер п'ятнадцять ...
        if (rest.empty() && !common::ends_with(s.key, ".")) {
            g.add(std::string(s.word), s.penalty);
        }
    }
    if (common::ends_with(text, "¢")) {
        std::string_view body = text.substr(0, text.size() - std::string_view("¢").size());
        if (common::ends_with(body, " ")) {
            body.remove_suffix(1);
        }
        if (const std::optional<std::string> n = digits_words(body)) {
            g.add(*n + " центів", 3);
        }
    }
    if (text == "&") {
        g.add("і", 10);
    }
    // A gain of points, "+50": плюс п'ятдесят (a longer run is a telephone number).
    if (text.size() >= 2 && text.size() <= 5 && text[0] == '+') {
        if (const std::optional<std::string> n = digits_words(text.substr(1))) {
            g.add("плюс " + *n, 5);
        }
    }
    // A root takes the genitive: "√2" корінь з двох.
    if (common::starts_with(text, "√")) {
        std::string_view rest = text.substr(std::string_view("√").size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (const std::optional<std::string> n =
                common::only_ascii_digits(rest) ? cardinal::graph(rest, false, true) : std::nullopt) {
            g.add("корінь з " + *n, 5);
        }
    }
    // A count and more, "5+", "80+", "10 000+": п'ять плюс, десять тисяч плюс.
    if (const std::optional<std::string> count = common::count_before_plus(text)) {
        if (const std::optional<std::string> n = digits_words(*count)) {
            g.add(*n + " плюс", 5);
        }
    }
    // A rating in stars, "★★★★☆": чотири зірки з п'яти; a lone star is a sign ("4,9 ★").
    if (const std::optional<common::Stars> stars = common::stars(text); stars && stars->total > 1) {
        static constexpr std::string_view COUNTS[] = {"",      "одна", "дві",    "три",       "чотири", "п'ять",
                                                      "шість", "сім",  "вісім", "дев'ять", "десять"};
        static constexpr std::string_view OF[] = {"",      "",      "двох",  "трьох",     "чотирьох", "п'яти",
                                                  "шести", "семи", "восьми", "дев'яти", "десяти"};
        const size_t n = stars->filled;
        std::string words = std::string(COUNTS[n]) + (n == 1 ? " зірка" : n <= 4 ? " зірки" : " зірок");
        g.add(stars->total == n ? words : words + " з " + std::string(OF[stars->total]), 5);
    }
    letters_around_ampersand(text, g);
    for (const auto & [title, words] : TITLES) {
        if (text == title) {
            g.add(std::string(words), 4);
        }
    }
    g.append_to(out, 101, ABBREVIATION);
}

// A Roman numeral, perhaps with Cyrillic "Х" and "І" written for the Roman letters: "ХХ ст.".
std::optional<unsigned> roman_value(std::string_view text) {
    std::string latin(text);
    for (const auto & [cyrillic, letter] : {std::pair<std::string_view, char>{"Х", 'X'}, {"І", 'I'}}) {
        for (size_t at = latin.find(cyrillic); at != std::string::npos; at = latin.find(cyrillic, at + 1)) {
            latin.replace(at, cyrillic.size(), 1, letter);
        }
    }
    return whitelist::roman(latin);
}

// The number of a century: a Roman numeral, or one or two digits up to 30 (*у 19 ст.*).
std::optional<unsigned> century_value(std::string_view text) {
    if (!text.empty() && text.size() <= 2 && text[0] != '0' && common::all_ascii_digits(text)) {
        const unsigned v = static_cast<unsigned>(std::stoul(std::string(text)));
        return v <= 30 ? std::optional<unsigned>(v) : std::nullopt;
    }
    return roman_value(text);
}

// Two Roman centuries joined by a dash ("XVIII–XIX"), the first before the second.
std::optional<std::pair<unsigned, unsigned>> century_span(std::string_view text) {
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos || at == 0 || !common::is_ascii_letter(static_cast<unsigned char>(text[0]))) {
            continue;
        }
        const std::optional<unsigned> a = roman_value(text.substr(0, at));
        const std::optional<unsigned> b = a ? roman_value(text.substr(at + dash.size())) : std::nullopt;
        if (b && *a < *b && *b <= 30) {
            return std::make_pair(*a, *b);
        }
    }
    return std::nullopt;
}

// The words of such two centuries in `form`, a dash between them.
std::string century_span_words(std::pair<unsigned, unsigned> span, ordinal::Form form) {
    return *ordinal::ordinal(std::to_string(span.first), form) + " — " +
           *ordinal::ordinal(std::to_string(span.second), form);
}

// Whether digits before `word` rather count centuries ("2 століття" without a preposition)
// or spoons ("1 ст. л."), which a small number before "ст." more likely does.
bool not_a_century(std::string_view text, unsigned v, std::string_view word, bool governed) {
    if (!common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return false;
    }
    if (word == "ст" || word == "ст.") {
        return !governed || v < 5;
    }
    return !governed && v % 10 >= 2 && v % 10 <= 4 && v / 10 != 1;
}

void latin_roman(std::string_view text, Readings & out) {
    for (const auto & [word, reading] : LATIN_WORDS) {
        if (text == word) {
            out.push_back({std::string(reading), 103, LATIN_ROMAN});
        }
    }
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return;
    }
    const std::string_view first = text.substr(0, blank);
    const std::string_view rest = text.substr(blank + 1);
    if (const std::optional<unsigned> v = roman_value(rest)) {
        if (const std::optional<bool> feminine = whitelist::numeral_context(first)) {
            const std::optional<std::string> o =
                ordinal::ordinal(std::to_string(*v), *feminine ? ordinal::FEMININE : ordinal::MASCULINE);
            out.push_back({std::string(first) + " " + *o, 107, LATIN_ROMAN});
            return;
        }
    }
    // A school class, a floor or a guitar's fret after "у", "в" or "на" is a locative ordinal: *у п'ятому
    // класі*, *на третьому поверсі*, *на другому ладу*.
    const bool locative_place = first == "у" || first == "в" || first == "У" || first == "В" || first == "на" ||
                                first == "На";
    for (const std::string_view noun : {" класі", " поверсі", " кварталі", " півріччі", " ладу"}) {
        const std::optional<unsigned> n =
            locative_place && common::ends_with(rest, noun) ? century_value(rest.substr(0, rest.size() - noun.size()))
                                                            : std::nullopt;
        if (n) {
            out.push_back({std::string(first) + " " + *ordinal::ordinal(std::to_string(*n), ordinal::LOCATIVE) +
                               std::string(noun),
                           107, LATIN_ROMAN});
            return;
        }
    }
    // A quarter of the year after a word: *за другий квартал*, *до третього кварталу*.
    const size_t gap = rest.find(' ');
    if (const std::optional<unsigned> part =
            gap == std::string_view::npos ? std::nullopt : roman_value(rest.substr(0, gap));
        part && *part <= 4 && (rest.substr(gap + 1) == "квартал" || rest.substr(gap + 1) == "кварталу")) {
        const bool genitive = rest.substr(gap + 1) == "кварталу";
        out.push_back({std::string(first) + " " +
                           *ordinal::ordinal(std::to_string(*part), genitive ? ordinal::GENITIVE : ordinal::MASCULINE) +
                           " " + std::string(rest.substr(gap + 1)),
                       107, LATIN_ROMAN});
        return;
    }
    // A century after "у" or "в" is locative, after "до", "з", "кінця", "середина", ... genitive:
    // *у одинадцятому столітті*, *до двадцятого століття*, *середина дев'ятнадцятого століття*.
    static constexpr std::array<std::string_view, 27> GENITIVE_WORDS = {
        "до",       "До",       "з",       "З",        "із",         "Із",         "від",      "Від",     "після",
        "Після",    "близько",  "Близько", "кінця",    "початку",    "середини",   "протягом", "Протягом", "середина",
        "Середина", "початок",  "Початок", "кінець",   "Кінець",     "наприкінці", "Наприкінці", "половина",
        "половини",
    };
    const bool locative = first == "у" || first == "в" || first == "У" || first == "В";
    if (locative || common::contains(GENITIVE_WORDS, first)) {
        const size_t space = rest.find(' ');
        // Two centuries: *у вісімнадцятому — дев'ятнадцятому століттях*.
        const std::optional<std::pair<unsigned, unsigned>> span =
            space == std::string_view::npos ? std::nullopt : century_span(rest.substr(0, space));
        const std::string_view span_noun = span ? rest.substr(space + 1) : std::string_view();
        if (span && (span_noun == "ст." || span_noun == "ст" || span_noun == "століттях" || span_noun == "століть")) {
            out.push_back({std::string(first) + " " +
                               century_span_words(*span, locative ? ordinal::LOCATIVE : ordinal::GENITIVE) +
                               (locative ? " століттях" : " століть"),
                           107, LATIN_ROMAN});
            return;
        }
        const std::optional<unsigned> c =
            space == std::string_view::npos ? std::nullopt : century_value(rest.substr(0, space));
        const std::string_view noun = c ? rest.substr(space + 1) : std::string_view();
        if (c && (common::contains(CENTURY_WORDS, noun) || (locative && noun == "столітті")) &&
            !not_a_century(rest, *c, noun, true)) {
            out.push_back({std::string(first) + " " +
                               *ordinal::ordinal(std::to_string(*c), locative ? ordinal::LOCATIVE : ordinal::GENITIVE) +
                               (locative ? " столітті" : " століття"),
                           107, LATIN_ROMAN});
        }
        return;
    }
    // A school class, which no count reads in "класу" or "клас": *учень п'ятого класу*.
    if (const std::optional<unsigned> grade = century_value(first); grade && (rest == "класу" || rest == "клас")) {
        const std::optional<std::string> o =
            ordinal::ordinal(std::to_string(*grade), rest == "клас" ? ordinal::MASCULINE : ordinal::GENITIVE);
        out.push_back({*o + " " + std::string(rest), 107, LATIN_ROMAN});
        return;
    }
    if (const std::optional<std::pair<unsigned, unsigned>> span = century_span(first);
        span && (rest == "ст." || rest == "ст" || rest == "століття")) {
        // *вісімнадцяте — дев'ятнадцяте століття*.
        out.push_back({century_span_words(*span, ordinal::NEUTER) + " століття", 107, LATIN_ROMAN});
        return;
    }
    std::optional<unsigned> v = century_value(first);
    if (v && not_a_century(first, *v, rest, false)) {
        v.reset();
    }
    if (v && common::contains(CENTURY_WORDS, rest)) {
        out.push_back({*ordinal::ordinal(std::to_string(*v), ordinal::NEUTER) + " століття", 107, LATIN_ROMAN});
    } else if (v && rest == "столітті") {
        // The locative after "у": *у двадцять першому столітті*.
        out.push_back({*ordinal::ordinal(std::to_string(*v), ordinal::LOCATIVE) + " столітті", 107, LATIN_ROMAN});
    } else if (const std::optional<unsigned> part = roman_value(first); part && *part <= 4 && rest == "квартал") {
        // A quarter of the year: *перший квартал*.
        out.push_back({*ordinal::ordinal(std::to_string(*part), ordinal::MASCULINE) + " квартал", 107, LATIN_ROMAN});
    }
}

}  // namespace talvex_textnorm::lang::uk::families
