#include "whitelist.h"

#include "cardinal.h"
#include "../mod.h"

#include "../../common.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::pt::taggers::whitelist {

namespace {

// The symbols read by name, less the slash; and the index of their keys.
struct Keys {
    text::Table table;
    size_t longest = 0;            // characters
    std::vector<char32_t> firsts;  // sorted first characters
};

const Keys & keys() {
    static const Keys KEYS = [] {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const std::vector<std::string> & row : common::with_written_capitals(WHITELIST_SYMBOLS.rows())) {
            if (row.size() >= 2 && row[0] != "/") {
                pairs.emplace_back(row[0], row[1]);
            }
        }
        Keys k{text::Table::from_pairs(pairs), 0, {}};
        for (const text::Row & row : k.table.rows) {
            const std::u32string key = text::decode_utf8(row.key);
            if (!key.empty()) {
                k.longest = std::max(k.longest, key.size());
                k.firsts.push_back(key[0]);
            }
        }
        std::sort(k.firsts.begin(), k.firsts.end());
        k.firsts.erase(std::unique(k.firsts.begin(), k.firsts.end()), k.firsts.end());
        return k;
    }();
    return KEYS;
}

bool is_capital(char32_t c) {
    return c >= 'A' && c <= 'Z';
}

// A single capital letter, or one followed by '.'.
bool is_initial(std::u32string_view word) {
    return (word.size() == 1 || (word.size() == 2 && word[1] == '.')) && is_capital(word[0]);
}

// How many words of `chars` from `start` are initials, up to `max`.
size_t initial_words(std::u32string_view chars, size_t start, size_t max) {
    return graph_utils::words_while(chars, start, max, is_initial);
}

bool initials_form(std::u32string_view span, std::u32string_view separator) {
    size_t i = 1;
    size_t letters = 1;
    while (i + separator.size() < span.size() && span.substr(i, separator.size()) == separator &&
           is_capital(span[i + separator.size()])) {
        i += separator.size() + 1;
        ++letters;
    }
    if (i < span.size() && span[i] == '.') {
        ++i;
    }
    return letters >= 3 && i == span.size();
}

// The number of a season or an episode, its leading zeros dropped: "05", cinco.
std::optional<std::string> count_words(std::u32string_view digits) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), graph_utils::is_ascii_digit)) {
        return std::nullopt;
    }
    while (digits.size() > 1 && digits[0] == '0') {
        digits.remove_prefix(1);
    }
    const std::optional<cardinal::Words> w = cardinal::graph_digits(digits);
    return w ? std::optional(w->words) : std::nullopt;
}

// A season and an episode, "S01E05": temporada um, episódio cinco.
std::optional<std::string> episode(std::u32string_view span) {
    const size_t e = span.find(U'E');
    if (span.empty() || span[0] != 'S' || e == std::u32string_view::npos || e < 2 || e > 3 || span.size() - e < 2 ||
        span.size() - e > 4) {
        return std::nullopt;
    }
    const std::optional<std::string> season = count_words(span.substr(1, e - 1));
    const std::optional<std::string> number = season ? count_words(span.substr(e + 1)) : std::nullopt;
    return number ? std::optional("temporada " + *season + ", episódio " + *number) : std::nullopt;
}

// A coordinate with its minutes, "48°51′N", "2°21′03″E": quarenta e oito graus cinquenta e um
// minutos norte (a final mark kept).
std::optional<std::string> coordinate(std::u32string_view span) {
    static constexpr std::string_view SIDES[] = {"norte", "sul", "leste", "oeste"};
    const size_t marks = span.size() - std::min(span.size(), span.find_last_not_of(U".,;)") + 1);
    std::string word = text::encode_utf8(span.substr(0, span.size() - marks));
    // West written O, for oeste: "9°08′O".
    if (word.size() > 3 && word.back() == 'O' &&
        (common::ends_with(word, "\u2032O") || common::ends_with(word, "\u2033O"))) {
        word.back() = 'W';
    }
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(word);
    if (!written || !written->parts[1]) {
        return std::nullopt;
    }
    std::string words;
    const auto counted = [&](std::string_view digits, std::string_view one, std::string_view many) {
        const std::optional<std::string> n = count_words(text::decode_utf8(digits));
        words += *n + std::string(digits == "1" ? one : many);
    };
    const auto & [d, m, sec] = written->parts;
    counted(*d, " grau ", " graus ");
    counted(*m, " minuto", " minutos");
    if (sec) {
        words.push_back(' ');
        counted(*sec, " segundo", " segundos");
    }
    if (written->side) {
        words.append(" ").append(SIDES[*written->side]);
    }
    return words + text::encode_utf8(span.substr(span.size() - marks));
}

// An offset from universal time, "UTC+2", "GMT−5": UTC mais dois, GMT menos cinco.
std::optional<std::string> zone_offset(std::u32string_view span) {
    if (span.size() < 5 || span.size() > 6 || (span.substr(0, 3) != U"UTC" && span.substr(0, 3) != U"GMT") ||
        !text::among(U"+-\u2212\u2013", span[3])) {
        return std::nullopt;
    }
    const std::optional<std::string> hours = count_words(span.substr(4));
    if (!hours) {
        return std::nullopt;
    }
    return text::encode_utf8(span.substr(0, 3)) + (span[3] == '+' ? " mais " : " menos ") + *hours;
}

// A decade written short, "anos '60": sessenta (a final mark kept).
std::optional<std::string> decade(std::u32string_view span) {
    const bool mark = span.size() == 4 && text::among(U".,;:!?)", span[3]);
    if ((span.size() != 3 && !mark) || (span[0] != '\'' && span[0] != 0x2019) || span[1] == '0' ||
        !graph_utils::is_ascii_digit(span[2])) {
        return std::nullopt;
    }
    const std::optional<std::string> tens = count_words(span.substr(1, 2));
    return tens ? std::optional(*tens + text::encode_utf8(span.substr(3))) : std::nullopt;
}

// The scale of a map or a dilution, "1:25.000", "1:25 000", "1:1000": um para vinte e cinco
// mil (a final mark kept); "1:10" is a time.
std::optional<std::string> scale(std::u32string_view span) {
    if (span.size() < 5 || span.substr(0, 2) != U"1:") {
        return std::nullopt;
    }
    const size_t marks = span.size() - std::min(span.size(), span.find_last_not_of(U".,;)") + 1);
    const std::u32string_view number = span.substr(2, span.size() - 2 - std::min(marks, span.size() - 2));
    if (number.find_first_of(U". ") == std::u32string_view::npos && number.size() < 3) {
        return std::nullopt;
    }
    const std::optional<cardinal::Words> words = cardinal::graph(number);
    return words ? std::optional("um para " + words->words + text::encode_utf8(span.substr(span.size() - marks)))
                 : std::nullopt;
}

// The title of a king or a queen written short, "D. Pedro II", "D. Maria I": Dom Pedro, Dona
// Maria.
std::optional<std::string> royal_title(std::u32string_view span) {
    static const text::Table KINGS = common::embedded_table("pt-roman-regnal.tsv");
    static constexpr std::array<std::u32string_view, 8> QUEENS = {
        U"Maria", U"Isabel", U"Leopoldina", U"Amélia", U"Teresa", U"Carlota", U"Leonor", U"Catarina"};
    if (span.size() < 5 || span.substr(0, 3) != U"D. " || !is_capital(span[3])) {
        return std::nullopt;
    }
    // A mark may end the name: «D. Sebastião,».
    std::u32string_view name = span.substr(3);
    if (std::u32string_view(U",;:!?)").find(name.back()) != std::u32string_view::npos) {
        name.remove_suffix(1);
    }
    const std::string said = text::encode_utf8(span.substr(3));
    std::string lower = text::encode_utf8(name);
    lower[0] += 'a' - 'A';
    if (!KINGS.exact(lower).empty()) {
        return "Dom " + said;
    }
    if (std::find(QUEENS.begin(), QUEENS.end(), name) != QUEENS.end()) {
        return "Dona " + said;
    }
    return std::nullopt;
}

// A seat, a row, a gate, a runway or a flat: the word that numbers it, "assento 23A", "pista 27L".
constexpr std::array<std::u32string_view, 18> SEATS = {
    U"assento", U"Assento", U"poltrona", U"Poltrona",    U"lugar",       U"Lugar",  U"fila",   U"Fila",  U"portão",
    U"Portão",  U"pista",   U"Pista",    U"apartamento", U"Apartamento", U"fração", U"Fração", U"bloco", U"Bloco"};

// A bus or a tram before its line: "ônibus 12A".
constexpr std::array<std::u32string_view, 8> BUSES = {U"ônibus",   U"Ônibus",   U"autocarro", U"Autocarro",
                                                      U"elétrico", U"Elétrico", U"bonde",     U"Bonde"};

bool is_seat_word(std::u32string_view word) {
    return std::find(SEATS.begin(), SEATS.end(), word) != SEATS.end();
}

// A seat, a flat or a bus's line and its letter, "assento 23A", "apartamento 3A", "ônibus 12A":
// assento vinte e três A, no ampere (a final mark kept).
std::optional<std::string> seat(std::u32string_view span) {
    const size_t blank = span.find(' ');
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const size_t letter = span.size() - (mark ? 2 : 1);
    if (blank == std::u32string_view::npos ||
        !(is_seat_word(span.substr(0, blank)) || common::bus_line_letter(span, blank + 1, BUSES)) ||
        letter <= blank + 1 || !is_capital(span[letter])) {
        return std::nullopt;
    }
    const std::optional<std::string> number = count_words(span.substr(blank + 1, letter - blank - 1));
    if (!number || span.size() - blank > 6) {
        return std::nullopt;
    }
    return text::encode_utf8(span.substr(0, blank)) + " " + *number + " " + text::encode_utf8(span.substr(letter));
}

// A root sign glued to a number, "√16": raiz quadrada de dezesseis (a final mark kept).
std::optional<std::string> root(std::u32string_view span) {
    const bool mark = span.size() > 2 && text::among(U".,;:!?)", span.back());
    if (span.size() < 2 || (span[0] != U'\u221A' && span[0] != U'\u221B')) {
        return std::nullopt;
    }
    const std::optional<std::string> number = count_words(span.substr(1, span.size() - 1 - mark));
    if (!number) {
        return std::nullopt;
    }
    const text::RowRange sign = keys().table.exact(text::encode_utf8(span.substr(0, 1)));
    return sign.empty() ? std::nullopt
                        : std::optional((*sign.begin()).value + " " + *number +
                                        text::encode_utf8(span.substr(span.size() - mark)));
}

// A sum of two counts of up to three digits with no result, "90+3": noventa mais três (a
// final mark kept).
std::optional<std::string> sum(std::u32string_view span) {
    const bool mark = span.size() > 3 && text::among(U".,;:!?)", span.back());
    const std::u32string_view terms = span.substr(0, span.size() - mark);
    const size_t plus = terms.find('+');
    if (plus == std::u32string_view::npos || plus > 3 || terms.size() - plus - 1 > 3) {
        return std::nullopt;
    }
    const std::optional<std::string> left = count_words(terms.substr(0, plus));
    const std::optional<std::string> right = left ? count_words(terms.substr(plus + 1)) : std::nullopt;
    return right ? std::optional(*left + " mais " + *right + text::encode_utf8(span.substr(terms.size())))
                 : std::nullopt;
}

// A chemical formula with its counts in subscript, "H₂O", "CO₂", or in digits before another
// element, "H2SO4" (not "MP3"), or an ion with its charge, "Fe³⁺", "Cl⁻": H dois O, C O dois,
// H dois S O quatro, Fe três mais, Cl menos.
std::optional<std::string> formula(std::u32string_view span) {
    const std::optional<common::Formula> formula = common::chemical_formula(span, 0);
    if (!formula || formula->end != span.size()) {
        return std::nullopt;
    }
    return common::formula_words(*formula,
                                 [](const std::string & count) {
                                     const std::optional<cardinal::Words> n = cardinal::graph(text::decode_utf8(count));
                                     return n ? n->words : count;
                                 }) +
           (formula->sign == '+'   ? " mais"
            : formula->sign == '-' ? " menos"
                                   : "");
}

// The name of a bar code, "EAN 5601234567890", or of a pet's chip or a phone's IMEI, or a number
// sign before an article's code; and the word of a size, "tamanho 38/40".
constexpr std::array<std::u32string_view, 14> CODES = {
    U"n.º",  U"nº",        U"EAN",       U"EAN:",       U"GTIN",       U"GTIN:", U"UPC",
    U"UPC:", U"microchip", U"Microchip", U"Microchip:", U"microchip:", U"IMEI",  U"IMEI:"};
constexpr std::array<std::u32string_view, 2> SIZES = {U"tamanho", U"Tamanho"};

template <size_t N>
bool begins_with_word(const std::array<std::u32string_view, N> & words, std::u32string_view chars, size_t start) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return chars.substr(start, w.size()) == w &&
               (start + w.size() == chars.size() || graph_utils::is_blank(chars[start + w.size()]));
    });
}

// A tax number after its name, "NIF 123 456 789", "CPF 123.456.789-09": NIF um dois três ...,
// digit by digit (a final mark kept).
constexpr std::array<std::u32string_view, 6> TAX_NUMBERS = {U"NIF", U"NIF:", U"NIPC", U"NIPC:", U"CPF", U"CPF:"};
std::optional<std::string> tax_number(std::u32string_view span) {
    const size_t blank = span.find(' ');
    if (blank == std::u32string_view::npos || !begins_with_word(TAX_NUMBERS, span, 0)) {
        return std::nullopt;
    }
    const size_t mark = text::among(U".,;)", span.back()) ? 1 : 0;
    const std::u32string_view number = span.substr(blank + 1, span.size() - blank - 1 - mark);
    std::string words = text::encode_utf8(span.substr(0, blank));
    size_t digits = 0;
    for (size_t i = 0; i < number.size(); ++i) {
        if (graph_utils::is_ascii_digit(number[i])) {
            words += " " + cardinal::digit_words()[number[i] - '0'];
            ++digits;
        } else if (!text::among(U" .-", number[i]) || i == 0 || i + 1 == number.size() ||
                   !graph_utils::is_ascii_digit(number[i - 1]) || !graph_utils::is_ascii_digit(number[i + 1])) {
            return std::nullopt;
        }
    }
    if (digits != 9 && digits != 11) {
        return std::nullopt;
    }
    return words + text::encode_utf8(span.substr(span.size() - mark));
}

// A bar code after its name, "EAN 5601234567890": EAN cinco seis zero um ..., digit by digit; so a
// chip's fifteen digits.
std::optional<std::string> bar_code(std::u32string_view span) {
    const size_t blank = span.find(' ');
    if (blank == std::u32string_view::npos || !begins_with_word(CODES, span, 0) || span.size() - blank < 9 ||
        span.size() - blank > 16 ||
        !std::all_of(span.begin() + static_cast<std::ptrdiff_t>(blank) + 1, span.end(), graph_utils::is_ascii_digit)) {
        return std::nullopt;
    }
    const std::u32string_view name = span.substr(0, blank);
    std::string words = name == U"n.º" || name == U"nº" ? "número" : text::encode_utf8(name);
    for (char32_t c : span.substr(blank + 1)) {
        words += " " + cardinal::digit_words()[c - '0'];
    }
    return words;
}

// A chemical's CAS number, "CAS 7647-14-5": CAS sete seis quatro sete, um quatro, cinco (a final
// mark kept).
constexpr std::array<std::u32string_view, 1> CAS = {U"CAS"};
std::optional<std::string> cas(std::u32string_view span) {
    if (!begins_with_word(CAS, span, 0)) {
        return std::nullopt;
    }
    std::array<std::string_view, 10> digits;
    for (size_t d = 0; d < 10; ++d) {
        digits[d] = cardinal::digit_words()[d];
    }
    const std::optional<common::DigitWords> found = common::cas_number(span, 4, digits);
    if (!found || found->end + 1 < span.size() ||
        (found->end < span.size() && !text::among(U".,;:", span[found->end]))) {
        return std::nullopt;
    }
    return "CAS " + found->words + text::encode_utf8(span.substr(found->end));
}

// A session's or a room's code, "S3-02": S três zero dois, the hyphen unsaid (a final mark kept).
std::optional<std::string> dashed_code(std::u32string_view span) {
    const std::optional<common::DashedCode> code = common::dashed_code_at(span, 0);
    if (!code || code->end + 1 < span.size() || (code->end < span.size() && !text::among(U".,;:", span.back()))) {
        return std::nullopt;
    }
    const std::optional<std::string> words = common::dashed_code_words(
        *code,
        [](std::string_view digits) {
            const std::optional<cardinal::Words> number = cardinal::graph(text::decode_utf8(digits));
            return number ? std::optional(number->words) : std::nullopt;
        },
        "ponto");
    return words ? std::optional(*words + text::encode_utf8(span.substr(code->end))) : std::nullopt;
}

// A postal code, after its name or alone, "CEP 01305-000", "01305-000 São Paulo": CEP zero um
// três zero cinco zero zero zero, digit by digit (a final mark kept); one of Portugal before
// its place, "1000-001 Lisboa", by its two numbers.
constexpr std::array<std::u32string_view, 2> POSTAL = {U"CEP", U"CEP:"};
constexpr size_t POSTAL_CODE_SIZE = 9;
// The size of the postal code that begins `chars` at `start`, with no letter or digit after
// it: five digits or four, a dash and three digits; 0 for none.
size_t postal_code_size(std::u32string_view chars, size_t start) {
    for (const size_t dash : {size_t{5}, size_t{4}}) {
        const std::u32string_view code = chars.substr(start, dash + 5);
        if (code.size() < dash + 4 || code[dash] != '-' ||
            (code.size() > dash + 4 && common::is_alphanumeric(code.back()))) {
            continue;
        }
        bool digits = true;
        for (size_t i = 0; i < dash + 4; ++i) {
            digits = digits && (i == dash || graph_utils::is_ascii_digit(code[i]));
        }
        if (digits) {
            return dash + 4;
        }
    }
    return 0;
}
// Whether a bare postal code begins `chars` at `start`: five digits, a dash and three digits,
// or four, a dash and three before a capital, the place's name.
bool bare_postal_code(std::u32string_view chars, size_t start) {
    const size_t size = postal_code_size(chars, start);
    return size == POSTAL_CODE_SIZE || (size == POSTAL_CODE_SIZE - 1 && common::char_at(chars, start + size) == ' ' &&
                                        is_capital(common::char_at(chars, start + size + 1)));
}
std::optional<std::string> postal_code(std::u32string_view span) {
    const bool mark = !span.empty() && std::u32string_view(U".,;:!?").find(span.back()) != std::u32string_view::npos;
    const std::u32string_view code = mark ? span.substr(0, span.size() - 1) : span;
    const size_t blank = code.find(' ');
    const bool named = blank != std::u32string_view::npos && begins_with_word(POSTAL, code, 0);
    const size_t digits = named ? blank + 1 : 0;
    if ((!named && blank != std::u32string_view::npos) || postal_code_size(code, digits) == 0 ||
        code.size() - digits != postal_code_size(code, digits)) {
        return std::nullopt;
    }
    std::string words = text::encode_utf8(code.substr(0, blank == std::u32string_view::npos ? 0 : blank));
    // One of Portugal reads its two numbers with a pause at the dash: mil e duzentos, cento e
    // noventa e cinco; the zeros that lead the second said as such.
    const std::u32string_view digits_part = code.substr(digits);
    if (digits_part.size() == POSTAL_CODE_SIZE - 1) {
        const std::u32string_view last = digits_part.substr(5);
        const size_t zeros = std::min(last.find_first_not_of(U'0'), size_t{2});
        const auto first_words = cardinal::graph(digits_part.substr(0, 4));
        const auto last_words = cardinal::graph(last.substr(zeros));
        if (!first_words || !last_words) {
            return std::nullopt;  // (no code of Portugal starts with a zero: "0123-456")
        }
        words.append(words.empty() ? "" : " ").append(first_words->words + ",");
        for (size_t i = 0; i < zeros; ++i) {
            words.append(" zero");
        }
        return words + " " + last_words->words + text::encode_utf8(span.substr(code.size()));
    }
    for (char32_t c : code.substr(digits)) {
        if (c != '-') {
            words.append(words.empty() ? "" : " ").append(cardinal::digit_words()[c - '0']);
        }
    }
    return words + text::encode_utf8(span.substr(code.size()));
}

// A unit's sign with no number, after an article or "por": "R$ 4,99 o kg", o quilo; "km"
// before a number marks a road's kilometre: "km 200", quilômetro duzentos (a final mark kept).
constexpr std::array<std::u32string_view, 10> BEFORE_BARE_UNIT = {U"o",    U"a",  U"O",   U"A",  U"por",
                                                                  U"cada", U"um", U"uma", U"ao", U"do"};
constexpr std::array<std::u32string_view, 2> MILESTONE = {U"km", U"Km"};
std::optional<std::string> bare_unit(std::u32string_view span) {
    static const text::Table UNITS = common::embedded_table("pt-measure-singular.tsv");
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const std::u32string_view body = mark ? span.substr(0, span.size() - 1) : span;
    const size_t blank = body.find(' ');
    if (blank == std::u32string_view::npos || body.find(' ', blank + 1) != std::u32string_view::npos) {
        return std::nullopt;
    }
    const std::u32string_view second = body.substr(blank + 1);
    std::string words;
    if (begins_with_word(MILESTONE, body, 0)) {
        const std::optional<cardinal::Words> number =
            std::all_of(second.begin(), second.end(), graph_utils::is_ascii_digit) ? cardinal::graph(second)
                                                                                   : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        words = "quil\u00f4metro " + number->words;
    } else {
        const text::RowRange units = UNITS.exact(text::encode_utf8(second));
        if (second.size() < 2 || units.empty() || !begins_with_word(BEFORE_BARE_UNIT, body, 0)) {
            return std::nullopt;
        }
        words = text::encode_utf8(body.substr(0, blank)) + " " + (*units.begin()).value;
    }
    return words + text::encode_utf8(span.substr(body.size()));
}

// The minute of a match after «aos», "aos 45'": aos quarenta e cinco minutos (a final mark
// kept).
constexpr std::array<std::u32string_view, 2> AT_MINUTE = {U"aos", U"Aos"};
std::optional<std::string> match_minute(std::u32string_view span) {
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const std::u32string_view body = mark ? span.substr(0, span.size() - 1) : span;
    const size_t blank = body.find(' ');
    if (blank == std::u32string_view::npos || !begins_with_word(AT_MINUTE, body, 0) || body.size() < blank + 3 ||
        (body.back() != '\'' && body.back() != U'\u2032') ||
        body.size() - blank - 2 > (body.find('+', blank) == std::u32string_view::npos ? 3 : 7)) {
        return std::nullopt;
    }
    const std::u32string_view digits = body.substr(blank + 1, body.size() - blank - 2);
    // Added time after a plus: "aos 90+3'" aos noventa mais três minutos.
    const std::string written = text::encode_utf8(digits);
    if (const auto added = common::added_minutes(written)) {
        const std::optional<std::string> first = count_words(text::decode_utf8(added->first));
        const std::optional<std::string> second = first ? count_words(text::decode_utf8(added->second)) : std::nullopt;
        return second ? std::optional(text::encode_utf8(body.substr(0, blank)) + " " + *first + " mais " + *second +
                                      (added->second == "1" ? " minuto" : " minutos") +
                                      text::encode_utf8(span.substr(body.size())))
                      : std::nullopt;
    }
    const std::optional<std::string> minute = count_words(digits);
    return minute
               ? std::optional(text::encode_utf8(body.substr(0, blank)) + " " + *minute +
                               (digits == U"1" ? " minuto" : " minutos") + text::encode_utf8(span.substr(body.size())))
               : std::nullopt;
}

// Minutes and seconds with marks, "3′45″": três minutos e quarenta e cinco segundos (a final
// mark kept). Seconds of twelve or more or with a leading zero are no inches.
std::optional<std::string> minutes_seconds(std::u32string_view span) {
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const std::u32string_view body = mark ? span.substr(0, span.size() - 1) : span;
    const size_t prime = body.find_first_of(U"'\u2032");
    if (prime == std::u32string_view::npos || prime < 1 || prime > 2 || body.size() != prime + 4 ||
        !text::among(U"\"\u2033", body.back())) {
        return std::nullopt;
    }
    const std::u32string_view seconds = body.substr(prime + 1, 2);
    const std::optional<std::string> m = count_words(body.substr(0, prime));
    const std::optional<std::string> s = count_words(seconds);
    if (!m || !s || (seconds[0] != '0' && seconds < U"12") || seconds > U"59") {
        return std::nullopt;
    }
    const bool one = *m == "um";
    std::string words = *m + (one ? " minuto" : " minutos");
    if (seconds != U"00") {
        words += " e " + *s + (seconds == U"01" ? " segundo" : " segundos");
    }
    return words + text::encode_utf8(span.substr(body.size()));
}

// Two sizes after the word of a size, "tamanho 38/40": tamanho trinta e oito quarenta, no
// fraction (a final mark kept).
std::optional<std::string> size_pair(std::u32string_view span) {
    const size_t blank = span.find(' ');
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const std::u32string_view pair =
        blank == std::u32string_view::npos ? std::u32string_view() : span.substr(blank + 1, span.size() - blank - 1 - mark);
    const size_t slash = pair.find('/');
    if (!begins_with_word(SIZES, span, 0) || slash == std::u32string_view::npos || slash > 2 ||
        pair.size() - slash > 3) {
        return std::nullopt;
    }
    const std::optional<std::string> first = count_words(pair.substr(0, slash));
    const std::optional<std::string> second = first ? count_words(pair.substr(slash + 1)) : std::nullopt;
    return second ? std::optional(text::encode_utf8(span.substr(0, blank)) + " " + *first + " " + *second +
                                  text::encode_utf8(span.substr(span.size() - mark)))
                  : std::nullopt;
}

constexpr std::array<std::u32string_view, 6> LOTTERIES = {U"Loto",    U"Lotto",       U"Lotaria",
                                                          U"Loteria", U"EuroJackpot", U"Eurojackpot"};

// A lottery's draw after its name, "Loto 6/49": Loto seis de quarenta e nove, no fraction.
std::optional<std::string> lottery(std::u32string_view span) {
    const size_t blank = span.find(' ');
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const std::u32string_view body = span.substr(0, span.size() - mark);
    const std::optional<common::SlashNumbers> draw =
        blank == std::u32string_view::npos ? std::nullopt : common::odds_after(body, blank + 1, LOTTERIES);
    const std::optional<std::string> first =
        draw && draw->end == body.size() ? count_words(text::decode_utf8(draw->first)) : std::nullopt;
    const std::optional<std::string> second = first ? count_words(text::decode_utf8(draw->second)) : std::nullopt;
    return second ? std::optional(text::encode_utf8(span.substr(0, blank)) + " " + *first + " de " + *second +
                                  text::encode_utf8(span.substr(body.size())))
                  : std::nullopt;
}

// A calibre written from its point, ".25", ".380": ponto vinte e cinco (a final mark kept).
std::optional<std::string> calibre(std::u32string_view span) {
    if (span.size() < 3 || span[0] != '.') {
        return std::nullopt;
    }
    const bool mark = text::among(U".,;:!?)", span.back());
    const std::u32string_view digits = span.substr(1, span.size() - 1 - mark);
    if (digits.size() < 2 || digits.size() > 3 || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), graph_utils::is_ascii_digit)) {
        return std::nullopt;
    }
    const std::optional<std::string> words = count_words(digits);
    return words ? std::optional("ponto " + *words + text::encode_utf8(span.substr(1 + digits.size()))) : std::nullopt;
}

// A hashtag, "#TTS": hashtag TTS; "#Rio2016" hashtag Rio dois mil e dezesseis (a final mark
// kept).
std::optional<std::string> hashtag(std::u32string_view span) {
    const bool mark = !span.empty() && text::among(U".,;:!?)", span.back());
    const std::u32string_view tag = span.substr(0, span.size() - mark);
    if (tag.empty() || tag[0] != '#') {
        return std::nullopt;
    }
    const std::optional<std::string> words =
        common::tag_words(text::encode_utf8(tag), {"hashtag", "arroba", "underscore"},
                          [](std::string_view digits) { return count_words(text::decode_utf8(digits)); });
    return words ? std::optional(*words + text::encode_utf8(span.substr(tag.size()))) : std::nullopt;
}

}  // namespace

std::string name_tag(std::string_view value) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(value));
    return out;
}

bool is_initials(std::u32string_view span) {
    return !span.empty() && is_capital(span[0]) && (initials_form(span, U".") || initials_form(span, U". "));
}

// A rating in stars, "★★★★☆": quatro de cinco estrelas; "★★★": três estrelas (a final mark
// kept).
std::optional<std::string> star_words(std::u32string_view span) {
    const std::optional<common::Stars> stars = common::stars(span, 0);
    const bool mark = stars && stars->end + 1 == span.size() &&
                      std::u32string_view(U".,;:!?").find(span.back()) != std::u32string_view::npos;
    if (!stars || (stars->end != span.size() && !mark)) {
        return std::nullopt;
    }
    const auto count = [](size_t n) {
        return n == 1   ? std::string("uma")
               : n == 2 ? std::string("duas")
                        : *count_words(text::decode_utf8(std::to_string(n)));
    };
    const std::string of = stars->total > stars->filled ? " de " + count(stars->total) : std::string();
    return count(stars->filled) + of + (stars->total == 1 ? " estrela" : " estrelas") +
           text::encode_utf8(span.substr(stars->end));
}

constexpr common::WeekDays DAYS = {{"segunda", "seg"}, {"terça", "ter"},  {"quarta", "qua"}, {"quinta", "qui"},
                                   {"sexta", "sex"},   {"sábado", "sáb"}, {"domingo", "dom"}};

std::string lower_ascii(std::u32string_view span) {
    std::string lower = text::encode_utf8(span);
    for (char & c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// A range of two weekdays written short, "Seg-Sex", also with their points, "Ter.-dom.": segunda a
// sexta, terça a domingo.
std::optional<std::string> day_range(std::u32string_view span) {
    std::string lower = lower_ascii(span);
    const size_t en_dash = lower.find("\u2013");
    const size_t dash = en_dash != std::string::npos ? en_dash : lower.find('-');
    if (dash != std::string::npos && dash > 0 && lower[dash - 1] == '.') {
        if (lower.back() == '.') {
            lower.pop_back();
        }
        lower.erase(dash - 1, 1);
    }
    return common::day_range(lower, DAYS, "a");
}

// The whole name of a weekday written short or whole, or nothing.
std::optional<std::string_view> weekday(std::string_view word) {
    for (const auto & [whole, short_form] : DAYS) {
        if (word == whole || word == short_form) {
            return whole;
        }
    }
    return std::nullopt;
}

// Whether a weekday written short with its point and " a " or " e " start at `start`: "seg. a",
// "seg. e".
bool short_day_and_a(std::u32string_view chars, size_t start) {
    return start + 7 < chars.size() &&
           (chars.substr(start + 3, 4) == U". a " || chars.substr(start + 3, 4) == U". e ") &&
           weekday(lower_ascii(chars.substr(start, 3))).has_value();
}

// Two weekdays joined by "a" or "e", the first written short with its point, "seg. a sáb.":
// segunda a sábado, "seg. e qua.": segunda e quarta (a mark after the last kept).
std::optional<std::string> short_days(std::u32string_view span) {
    if (span.size() < 8 || !short_day_and_a(span, 0)) {
        return std::nullopt;
    }
    const size_t mark = text::among(U",;:!?", span.back()) ? 1 : 0;
    const size_t point = span[span.size() - 1 - mark] == '.' ? 1 : 0;
    const std::optional<std::string_view> last = weekday(lower_ascii(span.substr(7, span.size() - 7 - mark - point)));
    if (!last) {
        return std::nullopt;
    }
    return std::string(*weekday(lower_ascii(span.substr(0, 3)))) + (span[5] == 'e' ? " e " : " a ") +
           std::string(*last) + text::encode_utf8(span.substr(span.size() - mark));
}

// A dose's interval, "de 8/8 h", "de 12/12 horas": de oito em oito horas (a final mark kept).
bool before_interval(std::u32string_view chars, size_t start) {
    return chars.substr(start, 3) == U"de " && graph_utils::is_ascii_digit(common::char_at(chars, start + 3));
}
std::optional<std::string> hours_interval(std::u32string_view span) {
    const size_t slash = span.find('/');
    const size_t blank = span.find(' ', 3);
    if (!before_interval(span, 0) || slash == std::u32string_view::npos || blank == std::u32string_view::npos ||
        slash > blank) {
        return std::nullopt;
    }
    const std::u32string_view first = span.substr(3, slash - 3);
    const size_t mark = text::among(U".,;:!?)", span.back()) ? 1 : 0;
    const std::u32string_view unit = span.substr(blank + 1, span.size() - blank - 1 - mark);
    if (first.size() > 2 || first != span.substr(slash + 1, blank - slash - 1) ||
        !std::all_of(first.begin(), first.end(), graph_utils::is_ascii_digit) || (unit != U"h" && unit != U"horas")) {
        return std::nullopt;
    }
    const std::string every = cardinal::graph(first)->words;
    return "de " + every + " em " + every + " horas" + text::encode_utf8(span.substr(span.size() - mark));
}

bool Whitelist::starts(char32_t c) const {
    return is_capital(c) || c == U'\u2605' || c == '#' || c == '.' || graph_utils::is_ascii_digit(c) || c == '\'' ||
           c == 0x2019 || c == '|' ||
           std::any_of(SEATS.begin(), SEATS.end(), [c](std::u32string_view w) { return w[0] == c; }) ||
           std::any_of(BUSES.begin(), BUSES.end(), [c](std::u32string_view w) { return w[0] == c; }) ||
           std::any_of(BEFORE_BARE_UNIT.begin(), BEFORE_BARE_UNIT.end(),
                       [c](std::u32string_view w) { return w[0] == c; }) ||
           c == 'k' || c == 'K' || c == 'x' || c == U'×' || c == 'd' ||
           std::binary_search(keys().firsts.begin(), keys().firsts.end(), c);
}

size_t Whitelist::word_limit(std::u32string_view chars, size_t start) const {
    // A coordinate, a scale and a seat begin a word.
    const bool word_start = start == 0 || graph_utils::is_blank(chars[start - 1]);
    if (graph_utils::is_ascii_digit(chars[start])) {
        if (!word_start) {
            return 0;
        }
        // The degree sign of a coordinate follows its one to three digits: "120°"; a network's
        // generation, its digit: "5G", "6E", as do a picture's dimensions and a screen's: "3D", "4K"; a
        // month on a label, its leading zero: "08/2027"; a dose schedule, a dash after its first
        // digit: "1-0-1".
        const std::u32string_view head = chars.substr(start, 4);
        // A scale may group its thousands with a blank: "1:25 000".
        if (head.substr(0, 2) == U"1:") {
            return 2;
        }
        return bare_postal_code(chars, start) || head.find('+') != std::u32string_view::npos ||
                       head.find_first_of(U"'\u2032") != std::u32string_view::npos ||
                       head.find(U'°') != std::u32string_view::npos ||
                       (head.size() >= 2 && text::among(U"GDKE", head[1])) ||
                       (head.size() == 4 && ((head[0] == '0' && head[2] == '/') || (head[1] == '-' && head[3] == '-')))
                   ? 1
                   : 0;
    }
    if (word_start && (begins_with_word(SEATS, chars, start) || begins_with_word(BUSES, chars, start) ||
                       begins_with_word(CODES, chars, start) || begins_with_word(CAS, chars, start) ||
                       begins_with_word(POSTAL, chars, start) || begins_with_word(SIZES, chars, start) ||
                       begins_with_word(LOTTERIES, chars, start) || begins_with_word(MILESTONE, chars, start) ||
                       begins_with_word(BEFORE_BARE_UNIT, chars, start) || begins_with_word(AT_MINUTE, chars, start))) {
        return 2;
    }
    if (word_start && (short_day_and_a(chars, start) || before_interval(chars, start))) {
        return 3;
    }
    // A tax number may group its digits by threes: "NIF 123 456 789".
    if (word_start && begins_with_word(TAX_NUMBERS, chars, start)) {
        return 4;
    }
    if (chars.substr(start, 3) == U"D. ") {
        return std::max<size_t>(2, initial_words(chars, start, 64));
    }
    return is_capital(chars[start]) ? std::max<size_t>(1, initial_words(chars, start, 64)) : 1;
}

std::optional<graph_utils::Tagged> Whitelist::tag(std::u32string_view span) const {
    const Keys & k = keys();
    if (span.size() <= k.longest) {
        for (const text::PrefixMatch & m : k.table.prefix_matches(span, 0)) {
            if (m.end == span.size()) {
                return graph_utils::Tagged{name_tag(m.row->value), m.row->weight};
            }
        }
    }
    // An abbreviation before a mark, «etc.,», «a.C.;»: its name, the mark kept.
    if (span.size() >= 3 && span.size() <= k.longest + 1 && text::among(U",;:)", span.back()) &&
        span[span.size() - 2] == '.') {
        const std::u32string_view head = span.substr(0, span.size() - 1);
        for (const text::PrefixMatch & m : k.table.prefix_matches(head, 0)) {
            if (m.end == head.size()) {
                return graph_utils::Tagged{name_tag(m.row->value + text::encode_utf8(span.substr(head.size()))),
                                           m.row->weight};
            }
        }
    }
    if (const std::optional<std::string> words = coordinate(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = decade(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = royal_title(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = scale(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = seat(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = episode(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = root(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = sum(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = bar_code(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = dashed_code(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = cas(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = tax_number(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = postal_code(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = hours_interval(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = match_minute(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = minutes_seconds(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = bare_unit(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = size_pair(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = lottery(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = star_words(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = hashtag(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    if (const std::optional<std::string> words = calibre(span)) {
        return graph_utils::Tagged{name_tag(*words), 0};
    }
    // The euro sign of a price for each of something, its amount before it: 120 €/noite, cento e
    // vinte euros por noite (a final mark kept).
    const bool mark = !span.empty() && std::u32string_view(U".,;:!?").find(span.back()) != std::u32string_view::npos;
    const std::u32string_view per = mark ? span.substr(0, span.size() - 1) : span;
    if (per.size() >= 5 && per[0] == U'€' && per[1] == '/' && std::all_of(per.begin() + 2, per.end(), [](char32_t c) {
            return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
        })) {
        return graph_utils::Tagged{name_tag("euros por " + text::encode_utf8(span.substr(2))), 0};
    }
    if (const std::optional<std::string> offset = zone_offset(per)) {
        return graph_utils::Tagged{name_tag(*offset + text::encode_utf8(span.substr(per.size()))), 0};
    }
    if (const std::optional<std::string> days = short_days(span)) {
        return graph_utils::Tagged{name_tag(*days), 0};
    }
    // A range of weekdays, a final mark kept too but the point of a day written short: "seg.-sex."
    // segunda a sexta.
    if (const std::optional<std::string> days = day_range(per)) {
        const bool short_point = span.back() == '.' && per.find('.') != std::u32string_view::npos;
        return graph_utils::Tagged{
            name_tag(*days + (short_point ? std::string() : text::encode_utf8(span.substr(per.size())))), 0};
    }
    // A rank, "#1": número um.
    if (span.size() >= 2 && span.size() <= 4 && span[0] == '#') {
        if (const std::optional<std::string> rank = count_words(span.substr(1))) {
            return graph_utils::Tagged{name_tag("número " + *rank), 0};
        }
    }
    // A multiplier up to ten, "x2" or "×2": vezes dois (x86 is a name; a final mark kept).
    if (((per.size() == 2 && per[1] != '0') || (per.size() == 3 && per.substr(1) == U"10")) &&
        (per[0] == 'x' || per[0] == U'×')) {
        if (const std::optional<std::string> times = count_words(per.substr(1))) {
            return graph_utils::Tagged{name_tag("vezes " + *times + text::encode_utf8(span.substr(per.size()))), 0};
        }
    }
    // An absolute value of a letter or a number, "|x|", "|-5|": módulo de x.
    if (per.size() >= 3 && per.size() <= 6 && per[0] == '|' && per.back() == '|') {
        const std::u32string_view inner = per.substr(1, per.size() - 2);
        const bool minus = graph_utils::is_minus(inner[0]);
        const std::u32string_view value = inner.substr(minus ? 1 : 0);
        const std::optional<cardinal::Words> n =
            !value.empty() && value[0] != '0' && std::all_of(value.begin(), value.end(), graph_utils::is_ascii_digit)
                ? cardinal::graph(value)
                : std::nullopt;
        const bool letter = !minus && value.size() == 1 && graph_utils::is_ascii_letter(value[0]);
        if (n || letter) {
            return graph_utils::Tagged{
                name_tag(std::string(minus ? "módulo de menos " : "módulo de ") +
                         (letter ? text::encode_utf8(value) : n->words) + text::encode_utf8(span.substr(per.size()))),
                0};
        }
    }
    if (const std::optional<std::string> words = formula(per)) {
        return graph_utils::Tagged{name_tag(*words + text::encode_utf8(span.substr(per.size()))), 0};
    }
    // A month and a year on a label, "08/2027": agosto de dois mil e vinte e sete. Without the
    // leading zero the slash numbers an act (Lei 12/2015).
    if (per.size() == 7 && per[0] == '0' && per[1] >= '1' && per[1] <= '9' && per[2] == '/' &&
        (per.substr(3, 2) == U"19" || per.substr(3, 2) == U"20") &&
        std::all_of(per.begin() + 3, per.end(), graph_utils::is_ascii_digit)) {
        static constexpr std::string_view MONTHS[] = {"janeiro", "fevereiro", "março",  "abril",   "maio",
                                                      "junho",   "julho",     "agosto", "setembro"};
        if (const std::optional<cardinal::Words> year = cardinal::graph(per.substr(3))) {
            return graph_utils::Tagged{name_tag(std::string(MONTHS[per[1] - '1']) + " de " + year->words +
                                                text::encode_utf8(span.substr(per.size()))),
                                       0};
        }
    }
    // The doses of a day, morning, noon and night, "1-0-1": um, zero, um.
    bool schedule = per.size() == 5 || per.size() == 7;
    for (size_t i = 0; schedule && i < per.size(); ++i) {
        schedule = i % 2 == 0 ? graph_utils::is_ascii_digit(per[i]) : per[i] == '-';
    }
    if (schedule) {
        std::string words;
        for (size_t i = 0; i < per.size(); i += 2) {
            words += (i > 0 ? ", " : "") + cardinal::digit_words()[per[i] - '0'];
        }
        return graph_utils::Tagged{name_tag(words + text::encode_utf8(span.substr(per.size()))), 0};
    }
    // A network's generation, "5G": cinco G, Wi-Fi's "6E"; a picture's dimensions, "3D", and a screen, "4K".
    const bool generation = per.size() == 2 && per[0] >= '2' && per[0] <= '6' && (per[1] == 'G' || per == U"6E");
    const bool dimensions = per.size() == 2 && per[0] >= '2' && per[0] <= '4' && per[1] == 'D';
    const bool screen = per.size() == 2 && (per[0] == '4' || per[0] == '8') && per[1] == 'K';
    if (generation || dimensions || screen) {
        return graph_utils::Tagged{name_tag(cardinal::digit_words()[per[0] - '0'] + " " + char(per[1]) +
                                            text::encode_utf8(span.substr(per.size()))),
                                   0};
    }
    // A quarter or a half of a year, "Q1/2026": Q um dois mil e vinte e seis, as "Q1 2026" reads.
    if (const std::optional<common::FiscalPeriod> period = common::fiscal_period(per, 0);
        period && !period->quarter.empty() && period->end == per.size()) {
        const std::optional<cardinal::Words> q = cardinal::graph(text::decode_utf8(period->quarter));
        const std::optional<cardinal::Words> y = cardinal::graph(text::decode_utf8(period->year));
        if (q && y) {
            return graph_utils::Tagged{name_tag(period->letters + " " + q->words + " " + y->words +
                                                text::encode_utf8(span.substr(per.size()))),
                                       0};
        }
    }
    // A name of letters joined by a dash to a number of up to three digits: COVID-19, MiG-21,
    // COVID dezenove; a year stays (Euro-2024).
    size_t name = 0;
    while (name < span.size() && name <= 6 && common::is_ascii_letter(span[name])) {
        ++name;
    }
    if (name >= 3 && name <= 6 && is_capital(span[0]) && span[name] == '-' && span.size() > name + 1 &&
        span.size() <= name + 4 &&
        std::all_of(span.begin() + static_cast<std::ptrdiff_t>(name) + 1, span.end(), graph_utils::is_ascii_digit)) {
        if (const std::optional<cardinal::Words> n = cardinal::graph(span.substr(name + 1))) {
            return graph_utils::Tagged{name_tag(text::encode_utf8(span.substr(0, name)) + " " + n->words), 0};
        }
    }
    // One or two capitals glued to a number or joined to it by a dash: vitamina B12, MP3, A-4;
    // the number may have one decimal, PM2,5: PM dois vírgula cinco.
    size_t caps = 0;
    while (caps < span.size() && caps < 3 && is_capital(span[caps])) {
        ++caps;
    }
    const size_t d = caps < span.size() && span[caps] == '-' ? caps + 1 : caps;
    const bool tenths = span.size() >= d + 3 && span[span.size() - 2] == ',' &&
                        graph_utils::is_ascii_digit(span.back());
    const std::u32string_view whole = span.substr(d, span.size() - d - (tenths ? 2 : 0));
    // Two capitals and a stress digit are a transcription's vowel: AH0, OW1.
    const bool vowel = caps == 2 && d == 2 && span.size() == 3 && span[2] >= '0' && span[2] <= '2';
    if (caps >= 1 && caps <= 2 && d < span.size() && !vowel &&
        std::all_of(whole.begin(), whole.end(), graph_utils::is_ascii_digit)) {
        if (const std::optional<cardinal::Words> n = cardinal::graph(whole)) {
            const std::string tenth = tenths ? " vírgula " + cardinal::digit_words()[span.back() - '0'] : "";
            return graph_utils::Tagged{name_tag(text::encode_utf8(span.substr(0, caps)) + " " + n->words + tenth), 0};
        }
    }
    if (!is_capital(span[0]) || span.size() == 1 || !is_initials(span)) {
        return std::nullopt;
    }
    std::string letters;
    for (char32_t c : span) {
        if (is_capital(c)) {
            letters.push_back(static_cast<char>(c));
        }
    }
    return graph_utils::Tagged{name_tag(letters), 0};
}

}  // namespace talvex_textnorm::lang::pt::taggers::whitelist
