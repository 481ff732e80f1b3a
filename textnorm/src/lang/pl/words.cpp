// Kinds 0 and 13: abbreviations and symbols, and the word fallback.

#include "branches.h"
#include "context.h"
#include "number_names.h"
#include "numeric.h"
#include "strings.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace talvex_textnorm::lang::pl::branches {

namespace {

struct Governed {
    std::string_view    key;
    std::u32string_view preposition;
    std::string_view    words;
};

// "godz.", "art.", "§", "ul.", "al.", "pok.", "gab." and "temp." in the case their preposition asks for: "o godzinie",
// "do godziny", "w godzinach" (of a span: "w godz. 8–16"), "o sygnaturze", "zgodnie z artykułem", "w artykule", "na
// podstawie paragrafu", "przy ulicy", "z alei", "w pokoju", "o powierzchni", "w dniach", "nr artykułu"; a unit
// priced "za m²" in the accusative.
constexpr std::array<Governed, 73> GOVERNED_CASES = {{
    {"godz.", U"o", "godzinie"},
    {"godz.", U"O", "godzinie"},
    {"godz.", U"w", "godzinach"},
    {"godz.", U"W", "godzinach"},
    {"godz.", U"po", "godzinie"},
    {"godz.", U"Po", "godzinie"},
    {"godz.", U"od", "godziny"},
    {"godz.", U"Od", "godziny"},
    {"godz.", U"do", "godziny"},
    {"godz.", U"Do", "godziny"},
    {"godz.", U"około", "godziny"},
    {"godz.", U"Około", "godziny"},
    {"art.", U"z", "artykułem"},
    {"art.", U"Z", "artykułem"},
    {"art.", U"w", "artykule"},
    {"art.", U"W", "artykule"},
    {"art.", U"do", "artykułu"},
    {"art.", U"Do", "artykułu"},
    {"art.", U"na", "artykuł"},
    {"art.", U"Na", "artykuł"},
    {"ul.", U"przy", "ulicy"},
    {"ul.", U"Przy", "ulicy"},
    {"ul.", U"z", "ulicy"},
    {"ul.", U"Z", "ulicy"},
    {"ul.", U"do", "ulicy"},
    {"ul.", U"Do", "ulicy"},
    {"ul.", U"od", "ulicy"},
    {"ul.", U"Od", "ulicy"},
    {"al.", U"przy", "alei"},
    {"al.", U"Przy", "alei"},
    {"al.", U"z", "alei"},
    {"al.", U"Z", "alei"},
    {"al.", U"do", "alei"},
    {"al.", U"Do", "alei"},
    {"al.", U"od", "alei"},
    {"al.", U"Od", "alei"},
    {"pok.", U"w", "pokoju"},
    {"pok.", U"W", "pokoju"},
    {"pok.", U"do", "pokoju"},
    {"pok.", U"Do", "pokoju"},
    {"gab.", U"w", "gabinecie"},
    {"gab.", U"W", "gabinecie"},
    {"gab.", U"do", "gabinetu"},
    {"gab.", U"Do", "gabinetu"},
    {"art.", U"podstawie", "artykułu"},
    {"art.", U"według", "artykułu"},
    {"art.", U"Według", "artykułu"},
    {"§", U"z", "paragrafem"},
    {"§", U"Z", "paragrafem"},
    {"§", U"w", "paragrafie"},
    {"§", U"W", "paragrafie"},
    {"§", U"do", "paragrafu"},
    {"§", U"Do", "paragrafu"},
    {"§", U"podstawie", "paragrafu"},
    {"§", U"według", "paragrafu"},
    {"§", U"Według", "paragrafu"},
    {"pow.", U"o", "powierzchni"},
    {"sygn.", U"o", "sygnaturze"},
    {"sygn.", U"O", "sygnaturze"},
    {"pow.", U"O", "powierzchni"},
    {"dn.", U"w", "dniach"},
    {"dn.", U"W", "dniach"},
    {"m²", U"za", "metr kwadratowy"},
    {"m2", U"za", "metr kwadratowy"},
    {"kg", U"za", "kilogram"},
    {"art.", U"nr", "artykułu"},
    {"art.", U"Nr", "artykułu"},
    {"temp.", U"w", "temperaturze"},
    {"temp.", U"W", "temperaturze"},
    {"temp.", U"przy", "temperaturze"},
    {"temp.", U"Przy", "temperaturze"},
    {"temp.", U"do", "temperatury"},
    {"temp.", U"od", "temperatury"},
}};

// Abbreviations that may close a sentence: their period is then also its full stop.
constexpr std::array<std::string_view, 15> CLOSING = {"itd.",    "itp.",    "etc.",     "p.n.e.",   "n.e.",
                                                      "pn.–pt.", "pn.-pt.", "pon.–pt.", "pon.-pt.", "n.p.m.",
                                                      "k.c.",    "k.k.",    "k.p.",     "k.p.c.",   "k.p.k."};

// Whether `key` begins a key of GOVERNED_CASES.
bool governed_prefix(std::string_view key) {
    return std::any_of(GOVERNED_CASES.begin(), GOVERNED_CASES.end(),
                       [&](const Governed & governed) { return common::starts_with(governed.key, key); });
}

// The words before "z" that ask for the instrumental: "zgodnie z art. 5" zgodnie z artykułem; a bare "z" is
// "from" and asks for the genitive: "wynika z art. 415" z artykułu.
constexpr std::array<std::u32string_view, 12> WITH_WORDS = {U"zgodnie", U"Zgodnie", U"niezgodnie", U"zgodny",
                                                            U"zgodna",  U"zgodne",  U"związku",    U"zw.",
                                                            U"wraz",    U"Wraz",    U"porównaniu", U"sprzeczny"};

std::optional<std::string_view> governed_case(std::string_view key, std::u32string_view chars, size_t pos) {
    const size_t with = word_before(chars, pos, std::array<std::u32string_view, 2>{U"z", U"Z"});
    if (key == "art." && with != std::u32string_view::npos &&
        word_before(chars, with, WITH_WORDS) == std::u32string_view::npos) {
        return "artykułu";
    }
    for (const Governed & governed : GOVERNED_CASES) {
        if (governed.key == key && word_before(chars, pos, std::array<std::u32string_view, 1>{governed.preposition}) !=
                                       std::u32string_view::npos) {
            return governed.words;
        }
    }
    return std::nullopt;
}

// A street, square or estate after "na" or "w": in the locative where one lives or meets, "na
// ulicy Długiej", "w alei Róż"; in the accusative before an adjective in it, "skręć w ulicę
// Długą", "na plac Zamkowy".
struct Street {
    std::string_view                   key;
    std::string_view                   locative;
    std::string_view                   accusative;
    std::array<std::u32string_view, 3> endings;  // of the adjective in the accusative
};

constexpr std::array<Street, 4> STREETS = {{
    {"ul.", "ulicy", "ulicę", {U"ą"}},
    {"al.", "alei", "aleję", {U"ą"}},
    {"pl.", "placu", "plac", {U"ki", U"wy", U"ny"}},
    {"os.", "osiedlu", "osiedle", {U"ne", U"we", U"kie"}},
}};

std::optional<std::string_view> street_case(std::string_view key, std::u32string_view chars, size_t pos, size_t end) {
    static constexpr std::u32string_view PREPOSITIONS[] = {U"na", U"Na", U"w", U"W"};
    const auto street =
        std::find_if(STREETS.begin(), STREETS.end(), [&](const Street & street) { return street.key == key; });
    if (street == STREETS.end() || word_before(chars, pos, PREPOSITIONS) == std::u32string_view::npos) {
        return std::nullopt;
    }
    std::u32string_view word;
    if (end < chars.size() && chars[end] == ' ') {
        size_t e = end + 1;
        while (e < chars.size() && common::is_alphabetic(chars[e])) {
            ++e;
        }
        word = chars.substr(end + 1, e - end - 1);
    }
    const bool accusative =
        std::any_of(street->endings.begin(), street->endings.end(), [&](std::u32string_view ending) {
            return !ending.empty() && word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
        });
    return accusative ? street->accusative : street->locative;
}

// The bounds before a number: «maks. 30 °C» maksymalnie trzydzieści stopni Celsjusza, «min. 3
// jajka» minimum trzy jajka.
constexpr std::array<std::pair<std::u32string_view, std::string_view>, 6> BOUNDS = {{
    {U"maks.", "maksymalnie"},
    {U"Maks.", "Maksymalnie"},
    {U"max.", "maksymalnie"},
    {U"Max.", "Maksymalnie"},
    {U"min.", "minimum"},
    {U"Min.", "Minimum"},
}};

void bound(const Call & call) {
    for (const auto & [key, words] : BOUNDS) {
        const size_t e = call.pos + key.size();
        if (call.chars.substr(call.pos, key.size()) == key && call.boundary(e) && !call.skipped(e) &&
            common::bound_before_number(call.chars, call.pos, e)) {
            call.propose(words, e, call.base, 0);
        }
    }
}

// «s. 45–67» strony czterdzieści pięć do sześćdziesięciu siedmiu, «s. 12» strona dwanaście: a page
// before its number, no count before it («5 s. 3» stays seconds).
void page(const Call & call) {
    const size_t pos = call.pos;
    if (call.chars.substr(pos, 3) != U"s. " || !common::is_ascii_digit(common::char_at(call.chars, pos + 3)) ||
        (pos > 0 && is_alnum(call.chars[pos - 1])) ||
        (pos >= 2 && call.chars[pos - 1] == ' ' && common::is_ascii_digit(call.chars[pos - 2]))) {
        return;
    }
    const size_t digits = common::digit_run_end(call.chars, pos + 3);
    const char32_t after = common::char_at(call.chars, digits);
    const bool range =
        (after == '-' || after == U'–') && common::is_ascii_digit(common::char_at(call.chars, digits + 1));
    // «zob. s. 12» zobacz stronę dwanaście: the accusative after a word that points to it; «na s.
    // 12» na stronie dwanaście, the locative.
    static constexpr std::array<std::u32string_view, 4> SEE = {U"zob.", U"Zob.", U"por.", U"Por."};
    static constexpr std::array<std::u32string_view, 2> ON = {U"na", U"Na"};
    const bool pointed = word_before(call.chars, pos, SEE) != std::u32string_view::npos;
    const bool on = word_before(call.chars, pos, ON) != std::u32string_view::npos;
    call.propose(range ? "strony" : on ? "stronie" : pointed ? "stronę" : "strona", pos + 2, call.base, 0);
}

// «w 15. min.» w piętnastej minucie: "min." after an ordinal in the case of the preposition
// before it, «do 20. min.» do dwudziestej minuty; the ordinal agrees through the table's "min".
void ordinal_minute(const Call & call) {
    static constexpr std::u32string_view KEY = U"min.";
    const size_t pos = call.pos;
    if (call.chars.substr(pos, KEY.size()) != KEY || pos < 3 || call.chars[pos - 1] != ' ' ||
        call.chars[pos - 2] != '.' || !common::is_ascii_digit(call.chars[pos - 3])) {
        return;
    }
    size_t from = pos - 3;
    while (from > 0 && pos - 3 - from < 2 && common::is_ascii_digit(call.chars[from - 1])) {
        --from;
    }
    // The first of two joined ordinals: «w 15. i 78. min.», «w 90. plus 3. min.».
    for (std::u32string_view joint :
         {std::u32string_view(U"i "), std::u32string_view(U"a "), std::u32string_view(U"plus ")}) {
        if (from >= joint.size() + 4 && call.chars.substr(from - joint.size(), joint.size()) == joint &&
            call.chars[from - joint.size() - 1] == ' ' && call.chars[from - joint.size() - 2] == '.') {
            from -= joint.size() + 2;
            while (from > 0 && common::is_ascii_digit(call.chars[from - 1])) {
                --from;
            }
            break;
        }
    }
    static constexpr std::array<std::pair<std::u32string_view, std::string_view>, 12> CASES = {{
        {U"w", "minucie"},
        {U"W", "minucie"},
        {U"po", "minucie"},
        {U"Po", "minucie"},
        {U"od", "minuty"},
        {U"Od", "minuty"},
        {U"do", "minuty"},
        {U"Do", "minuty"},
        {U"około", "minuty"},
        {U"przed", "minutą"},
        {U"Przed", "minutą"},
        {U"między", "minutą"},
    }};
    const size_t e = pos + KEY.size();
    for (const auto & [preposition, words] : CASES) {
        if (word_before(call.chars, from, std::array<std::u32string_view, 1>{preposition}) !=
                std::u32string_view::npos &&
            call.boundary(e) && !call.skipped(e)) {
            call.propose(e == call.chars.size() ? std::string(words) + "." : std::string(words), e, call.base, 0);
            return;
        }
    }
}

// "#cześć" and "@jan_kowalski": a hashtag or a handle, its word as written.
void hashtag_or_handle(const Call & call) {
    std::string words = call.chars[call.pos] == '#' ? "hasztag " : "małpa ";
    size_t e = call.pos + 1;
    for (; e < call.chars.size() && (is_alnum(call.chars[e]) || call.chars[e] == '_'); ++e) {
        if (call.chars[e] == '_') {
            words += " podkreślnik ";
        } else {
            text::append_utf8(words, call.chars[e]);
        }
    }
    if (e > call.pos + 1 && !common::is_ascii_digit(call.chars[call.pos + 1]) && call.boundary(e)) {
        // Its runs of digits as numbers: «#lato2024» hasztag lato dwa tysiące dwadzieścia cztery.
        const auto number = [](std::string_view digits) { return number_names::cardinal(digits, false, false); };
        const std::optional<std::string> read = common::tag_words(
            text::encode_utf8(call.chars.substr(call.pos, e - call.pos)), {"hasztag", "małpa", "podkreślnik"}, number);
        call.propose(read ? *read : words, e, call.base, 0);
    }
}

// Whether a blank and a woman's surname ("Kowalska", "Nowicka", "Zawadzka") follow `end`:
// "p." before it is "pani".
bool before_feminine_surname(std::u32string_view chars, size_t end) {
    if (end + 1 >= chars.size() || chars[end] != ' ' || !common::is_alphabetic(chars[end + 1])) {
        return false;
    }
    size_t e = end + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    const std::u32string_view word = chars.substr(end + 1, e - end - 1);
    const std::u32string_view ending = word.size() > 4 ? word.substr(word.size() - 3) : std::u32string_view();
    return ending == U"ska" || ending == U"cka" || ending == U"zka" || ending == U"owa";
}

// A rating in stars, "★★★★☆": cztery gwiazdki na pięć.
void star_rating(const Call & call) {
    const std::optional<common::Stars> stars = common::stars(call.chars, call.pos);
    // A lone star is a sign beside a number ("4,9 ★"), not a rating.
    if (!stars || stars->total < 2 || !call.boundary(stars->end)) {
        return;
    }
    const size_t n = stars->filled;
    std::string words = *number_names::cardinal(std::to_string(n), true, false) +
                        (n == 1 ? " gwiazdka" : n <= 4 ? " gwiazdki" : " gwiazdek");
    if (stars->total > n) {
        words += " na " + *number_names::cardinal(std::to_string(stars->total), false, false);
    }
    call.propose(words, stars->end, call.base, 0);
}

// A lottery's draw after its name, "Lotto 6/49": sześć z czterdziestu dziewięciu, no fraction.
void lottery(const Call & call) {
    static constexpr std::u32string_view WORDS[] = {U"Lotto", U"Lotek", U"Eurojackpot", U"EuroJackpot"};
    const std::optional<common::SlashNumbers> draw = common::odds_after(call.chars, call.pos, WORDS);
    const std::optional<std::string> first =
        draw && call.boundary(draw->end) ? number_names::cardinal(draw->first, false, false) : std::nullopt;
    const std::optional<std::string> second = first ? number_names::cardinal(draw->second, false, true) : std::nullopt;
    if (second) {
        call.propose(*first + " z " + *second, draw->end, call.base, 0);
    }
}

// A compound written with digits, "3-pokojowe" trzypokojowe, "10-letni" dziesięcioletni,
// "100-lecie" stulecie: one or two digits or 100, a hyphen and five or more small letters; the
// number joins the word in its combining form.
void compound(const Call & call) {
    static constexpr std::string_view UNITS[] = {
        "",           "jedno",     "dwu",      "trzy",      "cztero",     "pięcio",    "sześcio",
        "siedmio",    "ośmio",     "dziewięcio", "dziesięcio", "jedenasto",  "dwunasto",  "trzynasto",
        "czternasto", "piętnasto", "szesnasto", "siedemnasto", "osiemnasto", "dziewiętnasto"};
    static constexpr std::string_view TENS[] = {
        "",               "",                "dwudziesto",       "trzydziesto",     "czterdziesto",
        "pięćdziesięcio", "sześćdziesięcio", "siedemdziesięcio", "osiemdziesięcio", "dziewięćdziesięcio"};
    const std::u32string_view chars = call.chars;
    size_t hyphen = call.pos;
    while (hyphen < chars.size() && hyphen - call.pos < 4 && common::is_ascii_digit(chars[hyphen])) {
        ++hyphen;
    }
    const bool hundred = chars.substr(call.pos, hyphen - call.pos) == U"100";
    if (hyphen == call.pos || (hyphen - call.pos > 2 && !hundred) || chars[call.pos] == '0' || hyphen >= chars.size() ||
        chars[hyphen] != '-') {
        return;
    }
    size_t end = hyphen + 1;
    while (end < chars.size() && common::is_alphabetic(chars[end]) && text::is_lowercase(chars[end])) {
        ++end;
    }
    if (end - hyphen - 1 < 5 || !call.boundary(end)) {
        return;
    }
    unsigned n = 0;
    for (size_t i = call.pos; i < hyphen; ++i) {
        n = n * 10 + static_cast<unsigned>(chars[i] - '0');
    }
    std::string words = hundred  ? std::string("stu")
                        : n < 20 ? std::string(UNITS[n])
                                 : std::string(TENS[n / 10]) + std::string(UNITS[n % 10]);
    common::append_chars(words, chars.substr(hyphen + 1, end - hyphen - 1));
    call.propose(words, end, call.base, 0);
}

std::string spelled(std::string_view symbol) {
    return *common::spelled_letters(symbol, LETTER_NAMES);
}

// A chemical formula or an ion, its symbols spelled: H₂SO₄ ha dwa es o cztery, Fe³⁺ ef e
// trzy plus, Cl⁻ ce el minus.
void formula(const Call & call) {
    const std::optional<common::Formula> formula = common::chemical_formula(call.chars, call.pos);
    if (!formula) {
        return;
    }
    std::string words = common::formula_words(
        *formula, [](const std::string & count) { return *number_names::cardinal(count, false, false); }, spelled);
    words += formula->sign == '+' ? " plus" : formula->sign == '-' ? " minus" : "";
    call.propose(words, formula->end, call.base, 0);
}

// A power in superscript digits: 10²³ dziesięć do potęgi dwudziestej trzeciej, 10⁻¹⁹ dziesięć
// do potęgi minus dziewiętnastej, 10² dziesięć do kwadratu; after letters mc² mc kwadrat, mol⁻¹ mol do
// potęgi minus pierwszej.
void superscript_power(const Call & call) {
    const size_t end = common::superscript_power_end(call.chars, call.pos);
    const std::optional<common::SuperscriptPower> p =
        end > call.pos ? common::superscript_power(call.chars.substr(call.pos, end - call.pos)) : std::nullopt;
    if (!p) {
        return;
    }
    const bool letters = common::power_variable(p->base) || (p->minus && common::unit_of_inverse_power(p->base));
    const std::optional<std::string> base = letters ? p->base : number_names::cardinal(p->base, false, false);
    const std::optional<std::string> exponent = number_names::ordinal(p->exponent, true, true);
    if (!base || !exponent) {
        return;
    }
    const bool small = !p->minus && (p->exponent == "2" || p->exponent == "3");
    const std::string_view square =
        p->exponent == "2" ? (letters ? " kwadrat" : " do kwadratu") : (letters ? " sześcian" : " do sześcianu");
    call.propose(
        small ? *base + std::string(square) : *base + (p->minus ? " do potęgi minus " : " do potęgi ") + *exponent, end,
        call.base, 0);
}

// A number in e-notation: 6,02e23 sześć przecinek zero dwa razy dziesięć do potęgi dwudziestej
// trzeciej, 1e-3 jeden razy dziesięć do potęgi minus trzeciej.
void e_notation(const Call & call) {
    // No mantissa of this reading holds more characters.
    constexpr size_t LONGEST = 32;
    size_t end = call.pos;
    while (end < call.chars.size() && end - call.pos < LONGEST &&
           (common::is_ascii_digit(call.chars[end]) || text::among(U",eE+-", call.chars[end]))) {
        ++end;
    }
    // A comma or a dash after the number is the sentence's.
    while (end > call.pos && !common::is_ascii_digit(call.chars[end - 1])) {
        --end;
    }
    if (!call.boundary(end)) {
        return;
    }
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(call.chars.substr(call.pos, end - call.pos)), ',', "razy",
        [](std::string_view mantissa) {
            const std::optional<Reading> decimal = numeric::decimal_core(mantissa);
            return decimal ? std::optional(decimal->text) : number_names::cardinal(mantissa, false, false);
        },
        [](bool minus, std::string_view exponent) {
            const std::optional<std::string> ordinal = number_names::ordinal(exponent, true, true);
            return ordinal ? std::optional((minus ? "dziesięć do potęgi minus " : "dziesięć do potęgi ") + *ordinal)
                           : std::nullopt;
        });
    if (words) {
        call.propose(*words, end, call.base, 0);
    }
}

// A screw's thread and length: M6x40 M sześć na czterdzieści.
void screw(const Call & call) {
    constexpr size_t LONGEST = 8;  // "M12×1,25"
    size_t end = call.pos;
    while (end < call.chars.size() && end - call.pos < LONGEST && !is_space(call.chars[end])) {
        ++end;
    }
    // A comma or a point after the number is the sentence's.
    while (end > call.pos && !common::is_ascii_digit(call.chars[end - 1])) {
        --end;
    }
    if (end == call.pos || !call.boundary(end) || (call.pos > 0 && is_alnum(call.chars[call.pos - 1]))) {
        return;
    }
    const std::optional<std::string> words = common::metric_screw_words(
        text::encode_utf8(call.chars.substr(call.pos, end - call.pos)), ',', "na", [](std::string_view n) {
            const std::optional<Reading> decimal = numeric::decimal_core(n);
            return decimal ? std::optional(decimal->text) : number_names::cardinal(n, false, false);
        });
    if (words) {
        call.propose(*words, end, call.base, 0);
    }
}

}  // namespace

void abbreviations(const Call & call) {
    // «5 − 3» pięć minus trzy.
    if (common::minus_sign_between(call.chars, call.pos)) {
        call.propose("minus", call.pos + 1, call.base, 0);
        return;
    }
    // «10 / 2 = 5» dziesięć podzielone przez dwa równa się pięć.
    if (division_slash(call.chars, call.pos)) {
        call.propose("podzielone przez", call.pos + 1, call.base, 0);
        return;
    }
    // «2 x dziennie» dwa razy dziennie: a dose's count of times.
    if (call.chars[call.pos] == 'x' && call.pos >= 2 && call.chars[call.pos - 1] == ' ' &&
        common::is_ascii_digit(call.chars[call.pos - 2]) && common::char_at(call.chars, call.pos + 1) == ' ') {
        static constexpr std::array<std::u32string_view, 5> OFTEN = {U"dziennie", U"na", U"w", U"tygodniowo",
                                                                     U"miesięcznie"};
        const std::u32string_view next = common::word_after(call.chars, call.pos + 1);
        if (std::find(OFTEN.begin(), OFTEN.end(), next) != OFTEN.end()) {
            const bool once =
                call.chars[call.pos - 2] == '1' && (call.pos == 2 || !common::is_ascii_digit(call.chars[call.pos - 3]));
            call.propose(once ? "raz" : "razy", call.pos + 1, call.base, 0);
            return;
        }
    }
    // «150 uderzeń/min» sto pięćdziesiąt uderzeń na minutę.
    if (const auto per = common::noun_per_unit(call.chars, call.pos, {U"min", U"h", U"s"})) {
        static constexpr std::string_view PER[] = {" na minutę", " na godzinę", " na sekundę"};
        call.propose(text::encode_utf8(call.chars.substr(call.pos, per->slash - call.pos)).append(PER[per->unit]),
                     per->end, call.base, 0);
        return;
    }
    // «M4,5» M cztery przecinek pięć: an earthquake's magnitude.
    if (call.chars[call.pos] == 'M' && (call.pos == 0 || !is_alnum(call.chars[call.pos - 1]))) {
        const size_t whole = common::digit_run_end(call.chars, call.pos + 1);
        const size_t end = whole == call.pos + 2 && common::char_at(call.chars, whole) == ','
                               ? common::digit_run_end(call.chars, whole + 1)
                               : whole;
        const std::optional<Reading> magnitude =
            end > whole + 1 && end - whole <= 3 && call.boundary(end) && common::char_at(call.chars, end) != ','
                ? numeric::decimal_core(text::encode_utf8(call.chars.substr(call.pos + 1, end - call.pos - 1)))
                : std::nullopt;
        if (magnitude) {
            call.propose("M " + magnitude->text, end, call.base, 0);
            return;
        }
    }
    if (call.chars[call.pos] == '#' || call.chars[call.pos] == '@') {
        hashtag_or_handle(call);
        return;
    }
    if (call.chars[call.pos] == U'★') {
        star_rating(call);
        return;
    }
    if (common::is_ascii_digit(call.chars[call.pos])) {
        // «205/55 R16 91V» … dziewięćdziesiąt jeden V: a tyre's load index and speed letter.
        if (const size_t end = common::tyre_load_index_end(call.chars, call.pos); end != call.pos) {
            const std::optional<std::string> index = number_names::cardinal(
                text::encode_utf8(call.chars.substr(call.pos, end - 1 - call.pos)), false, false);
            if (index) {
                call.propose(*index + " " + text::encode_utf8(call.chars.substr(end - 1, 1)), end, call.base, 0);
                return;
            }
        }
        compound(call);
        lottery(call);
        e_notation(call);
    }
    if (call.chars[call.pos] >= 'A' && call.chars[call.pos] <= 'Z') {
        formula(call);
        screw(call);
    }
    if (common::is_ascii_letter(call.chars[call.pos]) || common::is_ascii_digit(call.chars[call.pos])) {
        superscript_power(call);
    }
    bound(call);
    ordinal_minute(call);
    page(call);
    // «Dz. U.» with a blank, as «Dz.U.» is: Dziennik Ustaw, «w Dz. U.» w Dzienniku Ustaw; its point
    // also ends a sentence, but not before its issue's «Nr».
    static constexpr std::u32string_view GAZETTE = U"Dz. U.";
    const size_t gazette_end = call.pos + GAZETTE.size();
    if (call.chars.substr(call.pos, GAZETTE.size()) == GAZETTE && call.boundary(gazette_end) &&
        !call.skipped(gazette_end)) {
        static constexpr std::array<std::u32string_view, 2> IN = {U"w", U"W"};
        const bool in = word_before(call.chars, call.pos, IN) != std::u32string_view::npos;
        call.propose(in ? "Dzienniku Ustaw" : "Dziennik Ustaw", gazette_end, call.base, 0);
        if (sentence_ends(call.chars, gazette_end) && call.chars.substr(gazette_end, 4) != U" Nr ") {
            call.out.back().text.append(common::TOKEN_BREAK).append("name: \".\"");
        }
    }
    const std::unordered_set<std::string> & prefixes = context::whitelist_prefixes();
    std::string & key = call.buffer;
    for (size_t e = call.pos; e < call.chars.size() && !is_space(call.chars[e]);) {
        call.take(e);
        ++e;
        if (prefixes.count(key) == 0 && !common::starts_with("os.", key) && !governed_prefix(key)) {
            return;
        }
        if (!call.boundary(e) || call.skipped(e)) {
            continue;
        }
        if (const std::optional<std::string_view> words = governed_case(key, call.chars, call.pos)) {
            call.propose(*words, e, call.base, 0);
            continue;
        }
        if (const std::optional<std::string_view> words = street_case(key, call.chars, call.pos, e)) {
            call.propose(*words, e, call.base, 0);
            continue;
        }
        if (key == "p." && before_feminine_surname(call.chars, e)) {
            call.propose("pani", e, call.base, 0);
            continue;
        }
        const bool full_stop =
            std::find(CLOSING.begin(), CLOSING.end(), key) != CLOSING.end() && sentence_ends(call.chars, e);
        int32_t id = 0;
        for (const context::Abbreviation & row : context::abbreviations()) {
            if (row.key == key) {
                call.propose(row.words, e, call.base, id++);
                if (full_stop) {
                    call.out.back().text.append(common::TOKEN_BREAK).append("name: \".\"");
                }
            }
        }
    }
}

void words(const Call & call) {
    for (size_t e = call.pos + 1; e <= call.chars.size(); ++e) {
        if (is_space(call.chars[e - 1])) {
            return;
        }
        if (call.boundary(e) && !call.skipped(e)) {
            call.propose_empty(e, call.base);
        }
    }
}

void materialize_as_written(std::u32string_view chars, size_t start, lattice::Candidate & candidate) {
    if (candidate.text.empty()) {
        candidate.text = name_tag(text::encode_utf8(chars.substr(start, candidate.end - start)));
    }
}

}  // namespace talvex_textnorm::lang::pl::branches
