// Kinds 6 to 9: fractions, decimals and percentages, ordinals with a suffix, and
// cardinal expressions.

#include "branches.h"
#include "datetime.h"
#include "number_names.h"
#include "ordinal_nouns.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::pl::branches {

namespace {

constexpr int64_t RATIO_WEIGHT = 1150000;
// Four digits and the longest suffix; no longer text reads as an ordinal.
constexpr size_t MAX_ORDINAL_BYTES = 8;
// The longest cardinal expression that is more than a sign and a digit run: a range, sum,
// ratio or equation joins two grouped numbers with at most 3 bytes; a power adds 12 bytes
// of words or one caret and at most 4 digits to one. Past it only a digit run still reads.
constexpr size_t MAX_EXPRESSION_BYTES = 2 * numeric::MAX_GROUPED_BYTES + 3;

bool in_fraction_scan(char32_t c) {
    return common::is_ascii_digit(c) || c == ' ' || c == '.' || c == ',' || c == 0xA0 || c == '/' || is_sign(c) ||
           numeric::is_vulgar_fraction(c);
}

bool in_decimal_scan(char32_t c) {
    return common::is_ascii_digit(c) || c == ' ' || c == '.' || c == 0xA0 || c == ',' || c == '%' || is_sign(c) ||
           c == 0x2013 || c == 0x2014 || c == 0x2030;
}

// Words before a number that take the instrumental when a noun in the instrumental plural
// follows: "z pięcioma osobami", "przed dwoma laty".
constexpr std::array<std::u32string_view, 14> INSTRUMENTAL_PREPOSITIONS = {
    U"z", U"Z", U"ze", U"Ze", U"przed", U"Przed", U"nad", U"Nad", U"pod", U"Pod", U"za", U"Za", U"między", U"Między",
};

// Whether the word after one blank at `end` is a noun in the instrumental plural: it ends
// in "mi" after at least two letters ("osobami", "ludźmi") or is "laty".
bool instrumental_noun_after(std::u32string_view chars, size_t end) {
    const std::u32string_view word = common::word_after(chars, end);
    return word == U"laty" || (word.size() >= 4 && word.substr(word.size() - 2) == U"mi");
}

// Words before whole thousands that take the instrumental: "przed 25 000 widzów".
constexpr std::array<std::u32string_view, 6> THOUSANDS_PREPOSITIONS = {U"przed", U"Przed",  U"nad",
                                                                       U"Nad",   U"między", U"Między"};

// Whole thousands grouped by a blank in the instrumental: "25 000" dwudziestoma pięcioma
// tysiącami, "1 000" tysiącem.
std::optional<std::string> thousands_instrumental(std::string_view text) {
    constexpr std::string_view ZEROS = " 000";
    if (text.size() <= ZEROS.size() || !common::ends_with(text, ZEROS)) {
        return std::nullopt;
    }
    const std::string_view head = text.substr(0, text.size() - ZEROS.size());
    if (head == "1") {
        return "tysiącem";
    }
    const std::optional<std::string> words = number_names::instrumental(head, false);
    return words ? std::optional<std::string>(*words + " tysiącami") : std::nullopt;
}

// Feminine nouns in the instrumental plural a count often stands before: "z 2 osobami" z
// dwiema osobami.
constexpr std::array<std::u32string_view, 16> FEMININE_INSTRUMENTAL_NOUNS = {
    U"osobami",  U"kobietami", U"dziewczynami", U"godzinami", U"minutami",  U"sekundami", U"nocami",   U"dobami",
    U"stronami", U"drużynami", U"rundami",      U"klasami",   U"książkami", U"córkami",   U"siostrami", U"gwiazdkami",
};

// Feminine nouns a count often stands before, in the forms after one and after two to
// four: "2 osoby" dwie osoby, "na 2 noce" na dwie noce, "1 gwiazdka" jedna gwiazdka.
constexpr std::array<std::u32string_view, 120> FEMININE_NOUNS = {
    U"osoba",    U"osoby",    U"noc",        U"noce",       U"doba",      U"doby",      U"minuta",  U"minuty",
    U"sekunda",  U"sekundy",  U"godzina",    U"godziny",    U"gwiazdka",  U"gwiazdki",  U"gwiazda", U"gwiazdy",
    U"drużyna",  U"drużyny",  U"runda",      U"rundy",      U"gra",       U"gry",       U"część",   U"części",
    U"seria",    U"serie",    U"strona",     U"strony",     U"wersja",    U"wersje",    U"klasa",   U"klasy",
    U"kobieta",  U"kobiety",  U"książka",    U"książki",    U"rocznica",  U"rocznice",  U"edycja",  U"edycje",
    U"tabletka", U"tabletki", U"kapsułka",   U"kapsułki",   U"łyżka",     U"łyżki",     U"dawka",   U"dawki",
    U"córka",    U"córki",    U"siostra",    U"siostry",    U"koleżanka", U"koleżanki", U"matka",   U"matki",
    U"żona",     U"żony",     U"dziewczyna", U"dziewczyny", U"babcia",    U"babcie",    U"kawa",    U"kawy",
    U"butelka",  U"butelki",  U"szklanka",   U"szklanki",   U"sztuka",    U"sztuki",    U"porcja",  U"porcje",
    U"paczka",   U"paczki",   U"łyżeczka",   U"łyżeczki",   U"bramka",    U"bramki",    U"kartka",  U"kartki",
    U"szkoła",   U"szkoły",   U"firma",      U"firmy",      U"piosenka",  U"piosenki",  U"lekcja",  U"lekcje",
    U"zmiana",   U"zmiany",   U"szansa",     U"szanse",     U"rzecz",     U"rzeczy",    U"sprawa",  U"sprawy",
    U"tona",     U"tony",     U"złotówka",   U"złotówki",   U"karta",     U"karty",     U"mila",    U"mile",
    U"hrywna",   U"hrywny",   U"korona",     U"korony",     U"kropla",    U"krople",    U"porażka", U"porażki",
    U"szczypta", U"szczypty", U"niedziela",  U"niedziele",  U"sobota",    U"soboty",    U"środa",   U"środy",
};

// Neuter nouns in the nominative singular, after which one is "jedno": "1 dziecko" jedno dziecko.
constexpr std::array<std::u32string_view, 9> NEUTER_NOUNS = {
    U"dziecko", U"jajko", U"jabłko", U"okno", U"auto", U"piwo", U"zdjęcie", U"miejsce", U"łóżko",
};

// Feminine nouns in the accusative singular, after which one is "jedną": "1 tabletkę" jedną
// tabletkę; "noc" only after "na" ("na 1 noc" na jedną noc).
constexpr std::array<std::u32string_view, 19> FEMININE_ACCUSATIVE_NOUNS = {
    U"tabletkę", U"kapsułkę", U"łyżkę", U"łyżeczkę", U"dawkę",    U"osobę",  U"godzinę", U"minutę", U"sekundę", U"dobę",
    U"córkę",    U"siostrę",  U"kawę",  U"butelkę",  U"szklankę", U"sztukę", U"paczkę",  U"bramkę", U"kartkę",
};

// Feminine nouns in the dative or locative singular, after which one is "jednej": "po 1 tabletce"
// po jednej tabletce.
constexpr std::array<std::u32string_view, 7> FEMININE_LOCATIVE_NOUNS = {
    U"tabletce", U"kapsułce", U"łyżce", U"łyżeczce", U"dawce", U"saszetce", U"szklance",
};

// Masculine personal nouns in the genitive plural, before which a count takes its personal
// form, the same words as its genitive: "2 gości" dwóch gości, "5 pracowników" pięciu pracowników.
constexpr std::array<std::u32string_view, 29> PERSONAL_NOUNS = {
    U"gości",       U"pracowników", U"zawodników", U"mężczyzn",     U"uczestników", U"studentów",
    U"uczniów",     U"żołnierzy",   U"piłkarzy",   U"graczy",       U"lekarzy",     U"braci",
    U"synów",       U"chłopców",    U"turystów",   U"kibiców",      U"pasażerów",   U"policjantów",
    U"strażaków",   U"mieszkańców", U"kierowców",  U"ratowników",   U"pacjentów",   U"sprawców",
    U"nauczycieli", U"posłów",      U"polityków",  U"dziennikarzy", U"dorosłych",
};

// Whether one of FEMININE_NOUNS follows `end` after one blank.
bool feminine_noun_after(std::u32string_view chars, size_t end) {
    const std::u32string_view noun = common::word_after(chars, end);
    return std::find(FEMININE_NOUNS.begin(), FEMININE_NOUNS.end(), noun) != FEMININE_NOUNS.end();
}

// The two counts of one or two digits, the first the smaller, of a range joined by a hyphen
// or an en dash ("2-3", "5–7").
std::optional<std::pair<std::string_view, std::string_view>> small_range(std::string_view span) {
    const size_t dash = span.find_first_of("-\xE2");
    const size_t after = dash == std::string_view::npos           ? dash
                         : span.substr(dash, 3) == "\xE2\x80\x93" ? dash + 3
                         : span[dash] == '-'                      ? dash + 1
                                                                  : std::string_view::npos;
    if (after == std::string_view::npos || dash == 0 || dash > 2 || span.size() - after > 2 ||
        !common::all_ascii_digits(span.substr(0, dash)) || !common::all_ascii_digits(span.substr(after)) ||
        span[0] == '0' || span[after] == '0' ||
        std::stoul(std::string(span.substr(0, dash))) >= std::stoul(std::string(span.substr(after)))) {
        return std::nullopt;
    }
    return std::make_pair(span.substr(0, dash), span.substr(after));
}

// "2-3 łyżki": a range of small counts before a feminine noun in its form after two to four,
// both counts agreeing with it, dwie-trzy łyżki.
std::optional<std::string> range_before_few_form(std::u32string_view chars, size_t end, std::string_view span) {
    const auto range = small_range(span);
    const auto found = std::find(FEMININE_NOUNS.begin(), FEMININE_NOUNS.end(), common::word_after(chars, end));
    const unsigned high = range ? static_cast<unsigned>(std::stoul(std::string(range->second))) : 0;
    if (found == FEMININE_NOUNS.end() || (found - FEMININE_NOUNS.begin()) % 2 == 0 || high % 10 < 2 || high % 10 > 4 ||
        high % 100 / 10 == 1) {
        return std::nullopt;
    }
    return *number_names::cardinal(range->first, true, false) + "-" +
           *number_names::cardinal(range->second, true, false);
}

// "od 2-3 łyżek": after a word that asks the genitive both counts of a range take it, od dwóch
// do trzech; after "do" they keep the hyphen, do trzech-pięciu lat.
std::optional<std::string> range_after_genitive_word(std::u32string_view chars, size_t start, std::string_view span) {
    const size_t at = word_before(chars, start, GENITIVE_PREPOSITIONS);
    const auto range = small_range(span);
    if (!range || at == std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::u32string_view word = chars.substr(at, start - 1 - at);
    return *number_names::cardinal(range->first, false, true) + (word == U"do" || word == U"Do" ? "-" : " do ") +
           *number_names::cardinal(range->second, false, true);
}

// "klas 1–3": a range of school classes, their ordinals in the feminine genitive, od pierwszej do
// trzeciej.
std::optional<std::string> range_of_classes(std::u32string_view chars, size_t start, std::string_view span) {
    static constexpr std::array<std::u32string_view, 4> CLASSES = {U"klas", U"klasy", U"klasach", U"klasom"};
    const auto range = small_range(span);
    if (!range || word_before(chars, start, CLASSES) == std::u32string_view::npos) {
        return std::nullopt;
    }
    constexpr number_names::OrdinalForm FORM = number_names::OrdinalForm::FEMININE_GENITIVE;
    const std::optional<std::string> first = number_names::ordinal(range->first, FORM);
    const std::optional<std::string> last = number_names::ordinal(range->second, FORM);
    return first && last ? std::optional<std::string>("od " + *first + " do " + *last) : std::nullopt;
}

// A range of opening hours after a weekday: «od poniedziałku do piątku 10–22» od dziesiątej do
// dwudziestej drugiej.
std::optional<std::string> range_of_hours(std::u32string_view chars, size_t start, size_t end, std::string_view span) {
    static constexpr std::array<std::u32string_view, 17> DAYS = {
        U"poniedziałek", U"poniedziałku", U"wtorek", U"wtorku", U"środa",     U"środy",
        U"czwartek",     U"czwartku",     U"piątek", U"piątku", U"sobota",    U"soboty",
        U"niedziela",    U"niedzieli",    U"środę",  U"sobotę", U"niedzielę",
    };
    const auto range = small_range(span);
    // (The hours end a clause: "W piątek 10–15 osób" counts people.)
    const char32_t after = end < chars.size() ? chars[end] : U'.';
    const bool closes =
        text::among(U".,;:)!?", after) || (after == ' ' && !common::is_alphabetic(common::char_at(chars, end + 1)));
    if (!range || !closes || std::stoul(std::string(range->second)) > 24 ||
        word_before(chars, start, DAYS) == std::u32string_view::npos) {
        return std::nullopt;
    }
    constexpr number_names::OrdinalForm FORM = number_names::OrdinalForm::FEMININE_GENITIVE;
    const std::optional<std::string> first = number_names::ordinal(range->first, FORM);
    const std::optional<std::string> last = number_names::ordinal(range->second, FORM);
    return first && last ? std::optional<std::string>("od " + *first + " do " + *last) : std::nullopt;
}

struct OrdinalSuffix {
    std::string_view text;
    bool             feminine;
};

constexpr std::array<OrdinalSuffix, 11> ORDINAL_SUFFIXES = {{
    {".", false},
    {"-szy", false},
    {"-gi", false},
    {"-ci", false},
    {"-ty", false},
    {"-my", false},
    {"-sza", true},
    {"-ga", true},
    {"-cia", true},
    {"-ta", true},
    {"-ma", true},
}};

struct RangeTest {
    std::string_view separator;
    bool             genitive;
    int64_t          weight;
};

constexpr std::array<RangeTest, 5> RANGE_TESTS = {{
    {"-", true, 1100000},
    {"\xE2\x80\x93", true, 1100000},
    {"\xE2\x80\x94", true, 1100000},
    {":", true, RATIO_WEIGHT},
    {"+", false, 1100000},
}};

constexpr std::string_view POWER_WORDS = "do potęgi ";

// The buffer check of the cardinal scan once it holds a letter: a letter base of a power,
// or a number followed by the words of a power.
bool letters_fit(std::string_view buffer) {
    const std::string_view rest = numeric::sign_prefix(buffer).rest;
    if (!rest.empty() && common::is_ascii_letter(static_cast<unsigned char>(rest[0]))) {
        if (rest.size() == 1) {
            return true;
        }
        if (rest[1] != '^') {
            return false;
        }
        return rest.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
    }
    size_t i = 0;
    size_t letter = std::string_view::npos;
    while (i < rest.size()) {
        const size_t at = i;
        if (common::is_alphabetic(text::next_char(rest, i))) {
            letter = at;
            break;
        }
    }
    if (letter == std::string_view::npos) {
        return true;
    }
    const std::string_view words = rest.substr(letter);
    if (words.size() <= POWER_WORDS.size()) {
        return POWER_WORDS.substr(0, words.size()) == words;
    }
    return words.substr(0, POWER_WORDS.size()) == POWER_WORDS &&
           words.substr(POWER_WORDS.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

// The words before a street's name: "ul. Marszałkowska 12/5".
constexpr std::array<std::u32string_view, 8> STREET_WORDS = {U"ul.", U"Ul.", U"al.",   U"Al.",
                                                             U"pl.", U"os.", U"ulica", U"ulicy"};
// The most words and letters of a street's name: "ul. Jana Pawła II".
constexpr size_t STREET_NAME_WORDS = 3;
constexpr size_t STREET_WORD_LETTERS = 24;

// Whether a street's name after one of STREET_WORDS and a blank stands before `pos`.
bool after_street(std::u32string_view chars, size_t pos) {
    size_t at = pos;
    for (size_t words = 0; words < STREET_NAME_WORDS; ++words) {
        if (at < 2 || !is_space(chars[at - 1])) {
            return false;
        }
        size_t start = at - 1;
        while (start > 0 && at - start <= STREET_WORD_LETTERS && is_alnum(chars[start - 1])) {
            --start;
        }
        if (start == at - 1 || at - start > STREET_WORD_LETTERS) {
            return false;
        }
        if (word_before(chars, start, STREET_WORDS) != std::u32string_view::npos) {
            return true;
        }
        at = start;
    }
    return false;
}

// Whether a court's division and register stand before `pos` and a blank, a Roman numeral of
// I, V and X and one to four letters, the first a capital («sygn. akt I C 123/19», «II Ka 45/21»).
bool after_case_register(std::u32string_view chars, size_t pos) {
    if (pos < 4 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t at = pos - 1;
    while (at > 0 && pos - 1 - at < 4 && common::is_ascii_letter(chars[at - 1])) {
        --at;
    }
    if (at == pos - 1 || (at > 0 && is_alnum(chars[at - 1])) || chars[at] < 'A' || chars[at] > 'Z' || at < 2 ||
        chars[at - 1] != ' ') {
        return false;
    }
    const size_t numeral_end = at - 1;
    size_t numeral = numeral_end;
    while (numeral > 0 && numeral_end - numeral < 5 &&
           std::u32string_view(U"IVX").find(chars[numeral - 1]) != std::u32string_view::npos) {
        --numeral;
    }
    return numeral < numeral_end && (numeral == 0 || chars[numeral - 1] == ' ');
}

// Whether the word after one blank at `end` looks like a noun or an adjective in the genitive:
// lower case, ending as "rocznej", "składki", "kwoty", "roku", "litra" do, not as a verb's "była".
bool genitive_word_after(std::u32string_view chars, size_t end) {
    const std::u32string_view word = common::word_after(chars, end);
    if (word.size() < 3 || word.front() < U'a' || word.front() > U'z') {
        return false;
    }
    static constexpr std::array<std::u32string_view, 9> ENDINGS = {U"ej", U"ego", U"ych", U"ich", U"ów",
                                                                   U"y",  U"i",   U"u",   U"a"};
    const bool genitive = std::any_of(ENDINGS.begin(), ENDINGS.end(), [&](std::u32string_view ending) {
        return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
    });
    return genitive && word.substr(word.size() - 2) != U"ła";
}

// The plural of a feminine ordinal after a count: "dwunasta" dwunaste after 2 to 4,
// dwunastych after 5 and more.
std::string feminine_ordinal_plural(std::string_view singular, bool genitive) {
    const std::string stem(singular.substr(0, singular.size() - 1));
    if (genitive) {
        return stem + (common::ends_with(stem, "i") ? "ch" : "ych");
    }
    return stem + "e";
}

// A fraction of one digit over 2 to 12 before a genitive noun, which the common fractions
// do not name: "1/12 rocznej składki" jedna dwunasta, "5/12 kwoty" pięć dwunastych.
std::optional<std::string> fraction_before_genitive(const common::SlashNumbers & parts) {
    const int numerator = std::stoi(parts.first);
    const int denominator = std::stoi(parts.second);
    if (parts.first.size() != 1 || parts.second[0] == '0' || numerator == 0 || denominator < 2 || denominator > 12 ||
        numerator >= denominator) {
        return std::nullopt;
    }
    const std::optional<std::string> count = number_names::cardinal(parts.first, true, false);
    const std::optional<std::string> part = number_names::ordinal(parts.second, true, false);
    if (!count || !part) {
        return std::nullopt;
    }
    if (numerator == 1) {
        return *count + " " + *part;
    }
    return *count + " " + feminine_ordinal_plural(*part, numerator >= 5);
}

}  // namespace

void fractions(const Call & call) {
    // A house and a flat after a street: 12/5 dwanaście łamane przez pięć; a number of a letter or a
    // case after "nr": nr 45/2024 numer czterdzieści pięć łamane przez dwa tysiące dwadzieścia cztery.
    static constexpr std::array<std::u32string_view, 2> NUMBER = {U"nr", U"Nr"};
    if (const std::optional<common::SlashNumbers> house = common::slash_numbers(call.chars, call.pos);
        house && (after_street(call.chars, call.pos) || common::any_word_before(call.chars, call.pos, NUMBER) ||
                  after_case_register(call.chars, call.pos))) {
        const std::optional<std::string> first = number_names::cardinal(house->first, false, false);
        const std::optional<std::string> second = number_names::cardinal(house->second, false, false);
        std::optional<std::string> words =
            first && second ? std::optional<std::string>(*first + " łamane przez " + *second) : std::nullopt;
        size_t end = house->end;
        // «nr 12/3/2024» numer dwanaście łamane przez trzy łamane przez dwa tysiące dwadzieścia cztery.
        while (words && end + 1 < call.chars.size() && call.chars[end] == '/') {
            size_t stop = end + 1;
            while (stop < call.chars.size() && stop - end <= 4 && common::is_ascii_digit(call.chars[stop])) {
                ++stop;
            }
            const std::optional<std::string> next =
                stop > end + 1 && (stop == call.chars.size() || !is_alnum(call.chars[stop]))
                    ? number_names::cardinal(text::encode_utf8(call.chars.substr(end + 1, stop - end - 1)), false,
                                             false)
                    : std::nullopt;
            if (!next) {
                break;
            }
            *words += " łamane przez " + *next;
            end = stop;
        }
        if (words) {
            call.propose(*words, end, call.base, 0);
            return;
        }
    }
    if (const std::optional<common::SlashNumbers> parts = common::slash_numbers(call.chars, call.pos);
        parts && numeric::fraction(parts->first + "/" + parts->second).empty() &&
        genitive_word_after(call.chars, parts->end)) {
        if (const std::optional<std::string> words = fraction_before_genitive(*parts)) {
            call.propose(*words, parts->end, call.base, 0);
            return;
        }
    }
    bool marked = false;
    size_t non_digits = 0;
    for (size_t i = call.pos; i < call.chars.size() && in_fraction_scan(call.chars[i]); ++i) {
        const char32_t c = call.chars[i];
        if (!call.take_counted(i, non_digits, numeric::MAX_FRACTION_NON_DIGITS)) {
            return;
        }
        marked = marked || c == '/' || numeric::is_vulgar_fraction(c);
        const size_t e = i + 1;
        if (marked && is_number(c) && call.boundary(e) && !call.skipped(e)) {
            call.propose(numeric::fraction(call.buffer), e);
        }
    }
}

// The words before a version number or a room's floor and number, which are read with "kropka":
// "wersja 3.12", "USB-C 3.2", "sala 2.14".
constexpr std::array<std::u32string_view, 24> VERSION_WORDS = {
    U"wersja", U"Wersja", U"wersji", U"Wersji", U"wersję",    U"Wersję", U"wersją", U"Wersją",
    U"USB",    U"USB-C",  U"HDMI",   U"PCIe",   U"Bluetooth", U"sala",   U"Sala",   U"sali",
    U"salę",   U"pokój",  U"Pokój",  U"pokoju", U"gabinet",   U"patch",  U"Patch",  U"patcha"};

// A part of a version or a room's number: "12" dwanaście, "05" led by zero digit by digit.
std::optional<std::string> version_part(std::string_view part) {
    if (part.size() < 2 || part[0] != '0') {
        return number_names::cardinal(part, false, false);
    }
    std::string out;
    for (const char digit : part) {
        const std::optional<std::string> word = number_names::cardinal(std::string_view(&digit, 1), false, false);
        if (!word) {
            return std::nullopt;
        }
        out += (out.empty() ? "" : " ") + *word;
    }
    return out;
}

// Numbers of one to three digits joined by points, at least two: "trzy kropka dwanaście".
std::optional<std::string> version(std::string_view text) {
    std::string out;
    size_t from = 0;
    for (size_t point = text.find('.'); from <= text.size(); point = text.find('.', from)) {
        const std::string_view part = text.substr(from, point == std::string_view::npos ? point : point - from);
        if (part.empty() || part.size() > 3 || !common::all_ascii_digits(part)) {
            return std::nullopt;
        }
        const std::optional<std::string> words = version_part(part);
        if (!words) {
            return std::nullopt;
        }
        out += (out.empty() ? "" : " kropka ") + *words;
        if (point == std::string_view::npos) {
            break;
        }
        from = point + 1;
    }
    return from > 0 ? std::optional<std::string>(out) : std::nullopt;
}

// The books of the Bible whose chapter and verse follow with a comma: "J 3,16", "Mt 5,3".
constexpr std::array<std::u32string_view, 9> BIBLE_BOOKS = {U"J",   U"Mt",  U"Mk", U"Łk",       U"Ps",
                                                            U"Rdz", U"Kor", U"Rz", U"Koryntian"};

// A chapter and a verse: "trzy szesnaście".
std::optional<std::string> verse(std::string_view text) {
    const size_t comma = text.find(',');
    const std::optional<std::string> chapter =
        comma == std::string_view::npos ? std::nullopt : number_names::cardinal(text.substr(0, comma), false, false);
    const std::optional<std::string> line = chapter ? number_names::cardinal(text.substr(comma + 1), false, false)
                                                    : std::nullopt;
    return line ? std::optional<std::string>(*chapter + " " + *line) : std::nullopt;
}

void decimals(const Call & call) {
    // "sali H 1.05": a room's wing may stand between its word and its number.
    const bool after_version_word = word_before(call.chars, call.pos, VERSION_WORDS) != std::u32string_view::npos ||
                                    common::room_word_before_wing(call.chars, call.pos, VERSION_WORDS);
    const bool after_book = word_before(call.chars, call.pos, BIBLE_BOOKS) != std::u32string_view::npos;
    const bool after_dating_word = word_before(call.chars, call.pos, DATING_WORDS) != std::u32string_view::npos;
    // "od 1,5" od jednego przecinek pięciu, as after other prepositions of the genitive.
    const bool genitive = word_before(call.chars, call.pos, GENITIVE_PREPOSITIONS) != std::u32string_view::npos;
    bool marked = false;
    size_t non_digits = 0;
    for (size_t i = call.pos; i < call.chars.size() && in_decimal_scan(call.chars[i]); ++i) {
        const char32_t c = call.chars[i];
        if (!call.take_counted(i, non_digits, numeric::MAX_DECIMAL_NON_DIGITS)) {
            return;
        }
        marked = marked || c == '%' || c == ',' || c == '.' || c == 0x2030;
        const size_t e = i + 1;
        // «mija 1.6.»: a day and a month, which the dates read.
        const bool dated = after_dating_word && datetime::day_and_month(call.buffer);
        if (marked && (is_number(c) || c == '%' || c == 0x2030) && call.boundary(e) && !call.skipped(e) && !dated) {
            const std::optional<std::string> words = after_version_word ? version(call.buffer)
                                                     : after_book       ? verse(call.buffer)
                                                                        : std::nullopt;
            call.propose(words ? Readings{{*words, 0.0}} : numeric::decimal(call.buffer, genitive), e);
        }
    }
}

void ordinals(const Call & call) {
    for (size_t i = call.pos; i < call.chars.size() && !is_space(call.chars[i]); ++i) {
        const char32_t c = call.chars[i];
        if (call.buffer.size() > MAX_ORDINAL_BYTES) {
            return;
        }
        call.take(i);
        const size_t e = i + 1;
        if (!(c == 'a' || c == 'i' || c == 'y' || c == '.') || !call.boundary(e) || call.skipped(e)) {
            continue;
        }
        // The points of "5..." are an ellipsis; «Kraków: Znak, 2005. 322 s.» ends a publication's year.
        if (c == '.' && e < call.chars.size() &&
            (call.chars[e] == '.' || (common::is_ascii_digit(common::char_at(call.chars, e + 1)) &&
                                      common::publication_year_before(call.chars, e + 1)))) {
            continue;
        }
        // After a number with a point the noun gives the gender and case: "1. miejsce", "w 2. rundzie".
        std::optional<number_names::OrdinalForm> form;
        if (c == '.') {
            form = ordinal_nouns::form_before_noun(call.chars, call.pos, e);
            if (!form && feminine_noun_after(call.chars, e)) {
                form = number_names::OrdinalForm::FEMININE;
            }
        }
        Readings found;
        for (const OrdinalSuffix & suffix : ORDINAL_SUFFIXES) {
            if (!common::ends_with(call.buffer, suffix.text)) {
                continue;
            }
            const std::string_view number(call.buffer.data(), call.buffer.size() - suffix.text.size());
            const number_names::OrdinalForm gender =
                suffix.feminine ? number_names::OrdinalForm::FEMININE : number_names::OrdinalForm::MASCULINE;
            if (std::optional<std::string> words = number_names::ordinal(number, form.value_or(gender))) {
                found.push_back({std::move(*words), 0.0});
            }
        }
        call.propose(found, e);
        // «na 112. km» na sto dwunastym kilometrze: the ordinal and the kilometre in the case
        // the preposition gives.
        if (c == '.' && call.chars.substr(e, 3) == U" km" && !is_alnum(common::char_at(call.chars, e + 3))) {
            const std::string_view number(call.buffer.data(), call.buffer.size() - 1);
            const auto after = [&](std::initializer_list<std::u32string_view> words) {
                return std::any_of(words.begin(), words.end(), [&](std::u32string_view word) {
                    return common::word_before_either_case(call.chars, call.pos, word);
                });
            };
            const bool locative = after({U"na", U"przy", U"w"});
            const bool genitive = after({U"do", U"od", U"z", U"koło", U"około"});
            const number_names::OrdinalForm form = locative   ? number_names::OrdinalForm::LOCATIVE
                                                   : genitive ? number_names::OrdinalForm::GENITIVE
                                                              : number_names::OrdinalForm::MASCULINE;
            if (std::optional<std::string> words = number_names::ordinal(number, form)) {
                call.propose(Readings{{*words + (locative   ? " kilometrze"
                                                 : genitive ? " kilometra"
                                                            : " kilometr"),
                                       0.0}},
                             e + 3);
            }
        }
    }
}

void cardinals(const Call & call) {
    bool lettered = false;
    bool caret = false;
    bool digit_run = false;
    size_t non_digits = 0;
    std::optional<size_t> group;  // where the digits after a blank between digits begin
    for (size_t i = call.pos; i < call.chars.size(); ++i) {
        const char32_t c = call.chars[i];
        // Every operand of a reading is a grouped number (the exponent of a power aside,
        // which follows a letter or a caret): a blank in one is followed by a digit ('='
        // and letters begin the other joiners), and a group after a blank holds three
        // digits. Text that breaks either stays outside every operand however it goes on.
        if (!lettered && !caret && i > call.pos) {
            const char32_t before = call.chars[i - 1];
            if (before == ' ' && !common::is_ascii_digit(c) && c != '=' && !common::is_alphabetic(c)) {
                return;
            }
            if (group && !common::is_ascii_digit(c)) {
                if (i - *group != 3 && i > *group) {
                    return;
                }
                group.reset();
            }
            if (c == ' ' && common::is_ascii_digit(before)) {
                group = i + 1;
            }
        }
        caret = caret || c == '^';
        if (!call.take_counted(i, non_digits)) {
            return;
        }
        if (call.buffer.size() > MAX_EXPRESSION_BYTES) {
            if (!common::is_ascii_digit(c) || (!digit_run && simple_cardinal(call.buffer) == NOT_A_NUMBER)) {
                return;
            }
            digit_run = true;
        }
        lettered = lettered || common::is_alphabetic(c);
        if (lettered && !letters_fit(call.buffer)) {
            return;
        }
        const size_t e = i + 1;
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        const SimpleCardinal simple = simple_cardinal(call.buffer);
        if (simple == SIMPLE) {
            call.propose_empty(e, call.base);
        }
        if (simple != NOT_A_NUMBER) {
            continue;
        }
        bool ranged = false;
        for (size_t t = 0; t < RANGE_TESTS.size() && !ranged; ++t) {
            const RangeTest & test = RANGE_TESTS[t];
            const size_t at = call.buffer.find(test.separator);
            if (at == std::string::npos) {
                continue;
            }
            const std::string_view text(call.buffer);
            if (numeric::grouped_value(text.substr(0, at), false) &&
                numeric::grouped_value(text.substr(at + test.separator.size()), test.genitive)) {
                call.propose_empty(e, test.weight);
                ranged = true;
                break;
            }
        }
        if (!ranged && is_number(c)) {
            Readings readings = numeric::card(call.buffer);
            // A number grouped in thousands after a word that asks the genitive ("około 12 500 osób").
            const std::optional<std::string> genitive =
                word_before(call.chars, call.pos, GENITIVE_PREPOSITIONS) != std::u32string_view::npos
                    ? numeric::grouped(call.buffer, false, true, true)
                    : std::nullopt;
            if (genitive && !readings.empty()) {
                readings.front().text = *genitive;
            }
            const std::optional<std::string> thousands =
                word_before(call.chars, call.pos, THOUSANDS_PREPOSITIONS) != std::u32string_view::npos
                    ? thousands_instrumental(call.buffer)
                    : std::nullopt;
            if (thousands && !readings.empty()) {
                readings.front().text = *thousands;
            }
            // "1 250 zawodników" tysiąc dwustu pięćdziesięciu: before a masculine personal noun the
            // last group takes its personal form, the thousands stay as they are.
            const std::u32string_view noun = common::word_after(call.chars, e);
            const size_t blank = call.buffer.rfind(' ');
            const size_t last = blank == std::string::npos ? blank : call.buffer.find_first_not_of('0', blank + 1);
            if (!genitive && !thousands && !readings.empty() && last != std::string::npos &&
                std::find(PERSONAL_NOUNS.begin(), PERSONAL_NOUNS.end(), noun) != PERSONAL_NOUNS.end()) {
                const std::string_view group = std::string_view(call.buffer).substr(last);
                const std::optional<std::string> plain = number_names::cardinal(group, false, false);
                const std::optional<std::string> personal = number_names::cardinal(group, false, true);
                std::string & text = readings.front().text;
                if (plain && personal && common::ends_with(text, *plain)) {
                    text.replace(text.size() - plain->size(), plain->size(), *personal);
                }
            }
            call.propose(readings, e);
        }
        // A school grade with a sign after it: "5+" pięć plus, "4-" or "4−" cztery minus, and an
        // age rating or a count and more, "18+" osiemnaście plus, "10 000+" dziesięć tysięcy plus;
        // lighter than the number alone, so a mark after it does not take the sign. Before a
        // number the sign joins the two ("5- 7").
        const bool number_after = e + 1 < call.chars.size() && call.chars[e] == ' ' &&
                                  common::is_ascii_digit(call.chars[e + 1]);
        const bool minus_sign = c == U'\u2212';
        const std::string_view before_sign =
            std::string_view(call.buffer).substr(0, call.buffer.size() - (minus_sign ? 3 : 1));
        const bool grade = before_sign.size() == 1 && before_sign[0] >= '1' && before_sign[0] <= '6';
        const std::optional<std::string> count = c == '+' ? common::count_before_plus(call.buffer) : std::nullopt;
        if (!ranged && !number_after && (c == '+' || c == '-' || minus_sign) && (grade || count)) {
            if (const std::optional<std::string> n =
                    number_names::cardinal(count ? *count : std::string(before_sign), false, false)) {
                call.propose(*n + (c == '+' ? " plus" : " minus"), e, call.base - 1, 0);
            }
        }
    }
}

void materialize_cardinal(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    std::optional<std::string> words;
    if (simple_cardinal(span) == SIMPLE) {
        const numeric::Signed sign = numeric::sign_prefix(span);
        // The genitive skips 2000 to 9999 (a year may follow) and stops at 999 999; else the nominative stays.
        std::optional<std::string> number = datetime::day_before_span(chars, candidate.end, span);
        // "z" and "ze" ask the genitive ("120 ze 150 mandatów") but before a noun in the
        // instrumental the instrumental ("z 5 osobami").
        static constexpr std::array<std::u32string_view, 4> FROM = {U"z", U"Z", U"ze", U"Ze"};
        const std::u32string_view noun = common::word_after(chars, candidate.end);
        // «dzieci do lat 15» do lat piętnastu: "lat" between the preposition and the number.
        static constexpr std::array<std::u32string_view, 1> YEARS = {U"lat"};
        const size_t years = word_before(chars, start, YEARS);
        // Before a personal noun alone only the count below a thousand takes the personal form:
        // "1000 mieszkańców" tysiąc mieszkańców, "1500 kibiców" tysiąc pięciuset kibiców.
        const bool personal_noun =
            std::find(PERSONAL_NOUNS.begin(), PERSONAL_NOUNS.end(), noun) != PERSONAL_NOUNS.end();
        const bool personal = personal_noun && sign.rest.size() <= 3;
        // "po 8 latach" po ośmiu latach: before a noun in the locative plural a count below a
        // thousand takes the locative, whose words are the genitive's.
        static constexpr std::array<std::u32string_view, 12> LOCATIVE = {
            U"po", U"Po", U"w", U"W", U"we", U"We", U"przy", U"Przy", U"na", U"Na", U"o", U"O",
        };
        const bool locative = noun.size() >= 5 &&
                              (noun.substr(noun.size() - 3) == U"ach" || noun.substr(noun.size() - 3) == U"ech") &&
                              sign.rest.size() <= 3 && sign.rest != "1" &&
                              word_before(chars, start, LOCATIVE) != std::u32string_view::npos;
        const bool genitive = sign.genitive ||
                              word_before(chars, start, GENITIVE_PREPOSITIONS) != std::u32string_view::npos ||
                              (years != std::u32string_view::npos &&
                               word_before(chars, years, GENITIVE_PREPOSITIONS) != std::u32string_view::npos) ||
                              personal || locative ||
                              (word_before(chars, start, FROM) != std::u32string_view::npos &&
                               !instrumental_noun_after(chars, candidate.end));
        // "cena 1 akcji", "1 osoby": after one a feminine noun in its form after two to four or
        // in -ji or -ii is a singular of the genitive, dative or locative, which all read jednej.
        const bool feminine_oblique =
            (noun.size() >= 3 && (noun.back() == U'i' || noun.back() == U'y') &&
             feminine_noun_after(chars, candidate.end)) ||
            (noun.size() >= 4 && (noun.substr(noun.size() - 2) == U"ji" || noun.substr(noun.size() - 2) == U"ii")) ||
            std::find(FEMININE_LOCATIVE_NOUNS.begin(), FEMININE_LOCATIVE_NOUNS.end(), noun) !=
                FEMININE_LOCATIVE_NOUNS.end();
        if (!number && sign.rest == "1" && feminine_oblique) {
            number = "jednej";
        }
        if (!number && genitive) {
            number = number_names::cardinal(sign.rest, false, true);
        }
        if (!number && sign.word.empty() && instrumental_noun_after(chars, candidate.end) &&
            word_before(chars, start, INSTRUMENTAL_PREPOSITIONS) != std::u32string_view::npos) {
            number = number_names::instrumental(
                sign.rest, std::find(FEMININE_INSTRUMENTAL_NOUNS.begin(), FEMININE_INSTRUMENTAL_NOUNS.end(), noun) !=
                               FEMININE_INSTRUMENTAL_NOUNS.end());
        }
        const bool after_na = word_before(chars, start, std::array{U"na", U"Na"}) != std::u32string_view::npos;
        if (!number && sign.rest == "1" &&
            (std::find(FEMININE_ACCUSATIVE_NOUNS.begin(), FEMININE_ACCUSATIVE_NOUNS.end(), noun) !=
                 FEMININE_ACCUSATIVE_NOUNS.end() ||
             (after_na && noun == U"noc"))) {
            number = "jedną";
        }
        if (!number && sign.rest == "1" &&
            std::find(NEUTER_NOUNS.begin(), NEUTER_NOUNS.end(), noun) != NEUTER_NOUNS.end()) {
            number = "jedno";
        }
        if (!number) {
            number = number_names::cardinal(sign.rest, feminine_noun_after(chars, candidate.end), false);
            const size_t last =
                sign.rest.size() > 3 ? sign.rest.find_first_not_of('0', sign.rest.size() - 3) : std::string_view::npos;
            if (number && personal_noun && last != std::string_view::npos && sign.rest.substr(last) != "1") {
                const std::string_view group = sign.rest.substr(last);
                const std::optional<std::string> plain = number_names::cardinal(group, false, false);
                const std::optional<std::string> said = number_names::cardinal(group, false, true);
                if (plain && said && common::ends_with(*number, *plain)) {
                    number->replace(number->size() - plain->size(), plain->size(), *said);
                }
            }
        }
        if (!number) {
            number = numeric::digits(sign.rest);
        }
        if (number) {
            words = std::string(sign.word) + *number;
        }
    } else if (const std::optional<std::string> range = range_of_classes(chars, start, span)) {
        words = range;
    } else if (const std::optional<std::string> range = range_of_hours(chars, start, candidate.end, span)) {
        words = range;
    } else if (const std::optional<std::string> range = range_before_few_form(chars, candidate.end, span)) {
        words = range;
    } else if (const std::optional<std::string> range = range_after_genitive_word(chars, start, span)) {
        words = range;
    } else {
        const Readings readings = numeric::card(span);
        if (candidate.id >= 0 && static_cast<size_t>(candidate.id) < readings.size()) {
            words = readings[static_cast<size_t>(candidate.id)].text;
        }
    }
    if (words) {
        candidate.text = name_tag(*words);
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
