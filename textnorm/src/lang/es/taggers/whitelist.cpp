#include "whitelist.h"

#include "cardinal.h"
#include "decimals.h"
#include "measure.h"

#include "../first_chars.h"
#include "../graph_utils.h"

#include "../../common.h"

#include "../../../embedded.h"

namespace talvex_textnorm::lang::es::taggers::whitelist {

namespace {

constexpr int64_t WEIGHT = 1010000;

const std::vector<std::vector<std::string>> & WHITELIST_ROWS() {
    static const std::vector<std::vector<std::string>> ROWS =
        common::with_written_capitals(text::csv_rows(talvex_textnorm_data("es-whitelist.tsv")));
    return ROWS;
}

const text::Table & WHITELIST() {
    static const text::Table TABLE = [] {
        std::vector<text::Row> rows;
        for (const std::vector<std::string> & cells : WHITELIST_ROWS()) {
            if (cells.size() >= 2) {
                rows.push_back({cells[0], cells[1], 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return TABLE;
}

const FirstChars & FIRST() {
    static const FirstChars SET = FirstChars::of_table(WHITELIST().rows);
    return SET;
}

const text::Table & UNITS() {
    static const text::Table TABLE = common::embedded_table("es-measure-unit.tsv");
    return TABLE;
}

// The value of one to `most` digits at `p` and their end, or nothing.
std::optional<std::pair<std::string, size_t>> number_at(std::u32string_view chars, size_t p, size_t most) {
    std::string digits;
    size_t e = p;
    while (e < chars.size() && e - p <= most && common::is_ascii_digit(chars[e])) {
        digits.push_back(static_cast<char>(chars[e]));
        ++e;
    }
    if (e == p || e - p > most) {
        return std::nullopt;
    }
    return std::make_pair(std::to_string(std::stoul(digits)), e);
}

// A sign before a number of one to three digits: a rank, "#1", número uno; a multiplier,
// "x2" or "×2", por dos.
void sign_and_number(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != '#' && chars[pos] != 'x' && chars[pos] != U'×') {
        return;
    }
    const auto number = number_at(chars, pos + 1, 3);
    if (!number || (number->second < chars.size() && common::is_alphanumeric(chars[number->second]))) {
        return;
    }
    const std::string words = std::string(chars[pos] == '#' ? "n\xC3\xBAmero " : "por ") +
                              graph_utils::strip_cardinal_apocope(cardinal::number(number->first)->words);
    sink.push(number->second, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A page or pages written short before their number: "p. 12" página doce, "pp. 12-15"
// páginas (p. ej. stays por ejemplo).
void pages(std::u32string_view chars, size_t pos, Sink & sink) {
    const bool many = chars.substr(pos, 3) == U"pp.";
    const size_t end = pos + (many ? 3 : 2);
    if ((pos > 0 && common::is_alphanumeric(chars[pos - 1])) || (!many && chars.substr(pos, 2) != U"p.") ||
        common::char_at(chars, end) != ' ' || !common::is_ascii_digit(common::char_at(chars, end + 1))) {
        return;
    }
    sink.push(end, WEIGHT, 3, [&](std::string & out) { out += name_tag(many ? "p\xC3\xA1ginas" : "p\xC3\xA1gina"); });
}

// The x of a yearly pay split in payments: "x 14 pagas", en catorce pagas.
void in_payments(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != 'x' || (pos > 0 && chars[pos - 1] != ' ') || common::char_at(chars, pos + 1) != ' ') {
        return;
    }
    size_t e = pos + 2;
    while (e < chars.size() && e - pos < 5 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == pos + 2 || !common::starts_with(chars, e, U" pagas")) {
        return;
    }
    sink.push(pos + 1, WEIGHT, 3, [&](std::string & out) { out += name_tag("en"); });
}

// A root sign glued to a number: "√16", raíz cuadrada de dieciséis; "∛27".
void root(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != U'√' && chars[pos] != U'∛') {
        return;
    }
    const auto number = number_at(chars, pos + 1, 6);
    if (!number || (number->second < chars.size() && common::is_alphanumeric(chars[number->second]))) {
        return;
    }
    const std::string words =
        std::string(chars[pos] == U'√' ? "ra\xC3\xADz cuadrada de " : "ra\xC3\xADz c\xC3\xBA" "bica de ") +
        graph_utils::strip_cardinal_apocope(cardinal::number(number->first)->words);
    sink.push(number->second, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// Two sizes with a slash after a size word, "talla 38/40", or in brackets after such a pair,
// "talla 36/38 (40/42)": treinta y ocho cuarenta, no fraction.
void sizes(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::initializer_list<std::u32string_view> SIZES = {U"talla", U"Talla", U"número", U"Número"};
    if (!common::is_ascii_digit(chars[pos])) {
        return;
    }
    const auto first = number_at(chars, pos, 2);
    const auto second = first && first->second < chars.size() && chars[first->second] == '/'
                            ? number_at(chars, first->second + 1, 2)
                            : std::nullopt;
    if (!second || (second->second < chars.size() && (common::is_alphanumeric(chars[second->second]) ||
                                                      chars[second->second] == '/'))) {
        return;
    }
    if (!common::any_word_before(chars, pos, SIZES) &&
        !common::size_pair_after_words(chars, pos, text::encode_utf8(chars.substr(pos, second->second - pos)), SIZES)) {
        return;
    }
    const std::string words = graph_utils::strip_cardinal_apocope(cardinal::number(first->first)->words) + " " +
                              graph_utils::strip_cardinal_apocope(cardinal::number(second->first)->words);
    sink.push(second->second, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A bar code after its name, "EAN 4006381333931", and a pet's chip, "microchip 941000024567890":
// digit by digit.
void bar_code(std::u32string_view chars, size_t pos, Sink & sink) {
    std::optional<size_t> end = common::bar_code_end(chars, pos);
    end = end ? end
              : common::chip_number_end(chars, pos,
                                        {U"microchip", U"Microchip", U"microchip:", U"Microchip:", U"chip", U"chip:",
                                         U"Chip:", U"n.º", U"nº"});
    end = end ? end : common::number_sign_code_end(chars, pos, {U"n.º", U"nº", U"N.º", U"Nº"});
    if (!end) {
        return;
    }
    const size_t e = *end;
    std::string words;
    for (size_t i = pos; i < e; ++i) {
        words += (i > pos ? " " : "") +
                 graph_utils::strip_cardinal_apocope(cardinal::number(std::string(1, static_cast<char>(chars[i])))->words);
    }
    sink.push(e, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// The unit after the slash of a price at `slash`: a word, or a unit read whole, a word that
// is one too (€/kg, kilogramo; €/min, minuto). Its words and its end.
std::optional<std::pair<std::string, size_t>> per_unit(std::u32string_view chars, size_t slash) {
    // A unit of goods written short, "€/ud", "€/uds.": por unidad, with its point where no
    // sentence ends.
    if (common::starts_with(chars, slash + 1, U"ud")) {
        const size_t end = slash + (common::char_at(chars, slash + 3) == 's' ? 4 : 3);
        if (!common::is_alphanumeric(common::char_at(chars, end))) {
            const bool point = common::char_at(chars, end) == '.' && !common::sentence_ends(chars, end + 1);
            return std::make_pair(std::string("unidad"), point ? end + 1 : end);
        }
    }
    std::optional<size_t> word_end = common::small_word_after_slash(chars, slash);
    std::string per = word_end ? text::encode_utf8(chars.substr(slash + 1, *word_end - slash - 1)) : std::string();
    for (const text::PrefixMatch & m : UNITS().prefix_matches(chars, slash + 1)) {
        if ((m.end == chars.size() || !common::is_alphanumeric(chars[m.end])) && (!word_end || m.end == *word_end)) {
            word_end = m.end;
            per = m.row->value;
        }
    }
    if (!word_end) {
        return std::nullopt;
    }
    return std::make_pair(per, *word_end);
}

// The euro sign of a price for each of something, after its amount or before it: 120 €/noche,
// €120/noche, ciento veinte euros por noche.
void euros_per(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != U'€') {
        return;
    }
    // The amount after the sign, or none.
    const auto amount = number_at(chars, pos + 1, 4);
    const size_t slash = amount ? amount->second : pos + 1;
    if (slash >= chars.size() || chars[slash] != '/' ||
        (!amount && (pos < 2 || chars[pos - 1] != ' ' || !common::is_ascii_digit(chars[pos - 2])))) {
        return;
    }
    const std::optional<std::pair<std::string, size_t>> per = per_unit(chars, slash);
    if (!per) {
        return;
    }
    const bool one = amount ? amount->first == "1"
                            : chars[pos - 2] == '1' && (pos == 2 || !common::is_alphanumeric(chars[pos - 3]));
    std::string words = amount ? cardinal::number(amount->first)->words + " " : std::string();
    words += std::string(one ? "euro por " : "euros por ") + per->first;
    sink.push(per->second, WEIGHT, 4, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A price in euros and cents for each of something, "2,99 €/kg", "0,09 €/min": dos euros
// noventa y nueve céntimos por kilogramo, nueve céntimos por minuto.
void cents_per(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U",.", chars[pos - 1]))) {
        return;
    }
    // The euros whole or grouped by points, "1.299,99 €/kg".
    const size_t grouped = common::grouped_number_end(chars, pos, '.');
    const auto euros =
        grouped > pos ? std::make_optional(std::make_pair(
                            text::encode_utf8(*common::grouped_digits(chars.substr(pos, grouped - pos), '.')), grouped))
                      : number_at(chars, pos, 4);
    const auto cents = euros && common::char_at(chars, euros->second) == ',' &&
                               common::is_ascii_digit(common::char_at(chars, euros->second + 2))
                           ? number_at(chars, euros->second + 1, 2)
                           : std::nullopt;
    const size_t sign = cents && common::char_at(chars, cents->second) == ' ' ? cents->second + 1
                        : cents                                               ? cents->second
                                                                              : pos;
    if (!cents || cents->second != euros->second + 3 || common::char_at(chars, sign) != U'€' ||
        common::char_at(chars, sign + 1) != '/' || (euros->first == "0" && cents->first == "0")) {
        return;
    }
    const std::optional<std::pair<std::string, size_t>> per = per_unit(chars, sign + 1);
    if (!per) {
        return;
    }
    std::string words;
    if (euros->first != "0") {
        words = cardinal::number(euros->first)->words + (euros->first == "1" ? " euro" : " euros");
    }
    if (cents->first != "0") {
        words += (words.empty() ? "" : " ") + cardinal::number(cents->first)->words +
                 (cents->first == "1" ? " c\xC3\xA9ntimo" : " c\xC3\xA9ntimos");
    }
    words += " por " + per->first;
    sink.push(per->second, WEIGHT, 4, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A month and a year of this era, as on a label, "08/2027", "CAD 12/2027": agosto de dos mil
// veintisiete. Without a leading zero or a label before it the slash numbers an act (Ley
// 12/2015).
void month_year(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view LABELS[] = {U"CAD",       U"CAD.", U"Cad.", U"cad.", U"caducidad",
                                                     U"Caducidad", U"EXP",  U"Exp.", U"exp.", U"Consumir antes de"};
    static constexpr std::string_view MONTHS[] = {"enero",      "febrero", "marzo",     "abril",
                                                  "mayo",       "junio",   "julio",     "agosto",
                                                  "septiembre", "octubre", "noviembre", "diciembre"};
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1]))) {
        return;
    }
    const auto month = number_at(chars, pos, 2);
    const auto year = month && month->second == pos + 2 && month->second < chars.size() && chars[month->second] == '/'
                          ? number_at(chars, month->second + 1, 4)
                          : std::nullopt;
    if (!year || year->second != pos + 7 || (year->first.substr(0, 2) != "19" && year->first.substr(0, 2) != "20") ||
        month->first == "0" || std::stoul(month->first) > 12 ||
        (chars[pos] != '0' && !common::any_word_before(chars, pos, LABELS)) ||
        (year->second < chars.size() && (common::is_alphanumeric(chars[year->second]) || chars[year->second] == '/' ||
                                         (text::among(U".,", chars[year->second]) && year->second + 1 < chars.size() &&
                                          common::is_ascii_digit(chars[year->second + 1]))))) {
        return;
    }
    // An article takes no bare month: "antes del 05/2027", antes del mes de mayo.
    static constexpr std::u32string_view ARTICLES[] = {U"el", U"El", U"del", U"al"};
    const std::string words = std::string(common::any_word_before(chars, pos, ARTICLES) ? "mes de " : "") +
                              std::string(MONTHS[std::stoul(month->first) - 1]) + " de " +
                              graph_utils::strip_cardinal_apocope(cardinal::number(year->first)->words);
    sink.push(year->second, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// An identity or tax number after its name, "NIF: 12345678Z", "NIE X1234567L": digit by digit,
// its letters as written.
void id_number(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view LABELS[] = {U"DNI", U"DNI:", U"NIF", U"NIF:", U"NIE", U"NIE:"};
    static constexpr std::string_view DIGITS[] = {"cero",  "uno",  "dos",   "tres", "cuatro",
                                                  "cinco", "seis", "siete", "ocho", "nueve"};
    if (!common::any_word_before(chars, pos, LABELS)) {
        return;
    }
    const bool foreign = text::among(U"XYZ", chars[pos]);
    const size_t first = foreign ? pos + 1 : pos;
    const size_t end = common::digit_run_end(chars, first);
    const size_t letter = common::char_at(chars, end) == '-' ? end + 1 : end;
    const char32_t last = common::char_at(chars, letter);
    if (end - first != (foreign ? 7 : 8) || last < 'A' || last > 'Z' ||
        common::is_alphanumeric(common::char_at(chars, letter + 1))) {
        return;
    }
    std::string words = foreign ? text::encode_utf8(chars.substr(pos, 1)) : "";
    for (size_t i = first; i < end; ++i) {
        words.append(words.empty() ? "" : " ").append(DIGITS[chars[i] - '0']);
    }
    words.append(" ").append(text::encode_utf8(chars.substr(letter, 1)));
    sink.push(letter + 1, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A flight's number after its code, read digit by digit as a code: vuelo IB0345, IB cero tres
// cuatro cinco; vuelo LH 441, LH cuatro cuatro uno.
void flight(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"cero",  "uno",  "dos",   "tres", "cuatro",
                                                                "cinco", "seis", "siete", "ocho", "nueve"};
    if (const std::optional<common::DigitWords> found =
            common::flight_number(chars, pos, {U"vuelo", U"Vuelo", U"vuelo:", U"Vuelo:"}, DIGITS)) {
        sink.push(found->end, WEIGHT, 3,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(found->words)); });
    }
}

// A chemical's CAS number, "CAS 7647-14-5": siete seis cuatro siete, uno cuatro, cinco.
void cas(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"cero",  "uno",  "dos",   "tres", "cuatro",
                                                                "cinco", "seis", "siete", "ocho", "nueve"};
    if (const std::optional<common::DigitWords> found = common::cas_number(chars, pos, DIGITS)) {
        sink.push(found->end, WEIGHT, 3,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(found->words)); });
    }
}

// A session's or a room's code, "S3-02": S tres cero dos, the hyphen unsaid; a number led by
// zero digit by digit.
void dashed_code(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::DashedCode> code = common::dashed_code_at(chars, pos);
    if (!code) {
        return;
    }
    const std::optional<std::string> words = common::dashed_code_words(
        *code,
        [](std::string_view digits) -> std::optional<std::string> {
            const auto number = cardinal::number(std::string(digits));
            return number ? std::optional(graph_utils::strip_cardinal_apocope(number->words)) : std::nullopt;
        },
        "punto");
    if (!words) {
        return;
    }
    sink.push(code->end, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(*words)); });
}

// A quarter or a half of a year, "Q1/2026": Q uno dos mil veintiséis, as "Q1 2026" reads.
void quarter(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(chars, pos);
    if (!period || period->quarter.empty()) {
        return;
    }
    const std::string words = period->letters + " " +
                              graph_utils::strip_cardinal_apocope(cardinal::number(period->quarter)->words) + " " +
                              graph_utils::strip_cardinal_apocope(cardinal::number(period->year)->words);
    sink.push(period->end, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// Odds after their name, "cuota 5/2": cinco a dos, no fraction.
void odds(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"cuota", U"Cuota", U"cuotas", U"Cuotas"};
    if (const std::optional<common::SlashNumbers> odds = common::odds_after(chars, pos, WORDS)) {
        const std::string words = graph_utils::strip_cardinal_apocope(cardinal::number(odds->first)->words) + " a " +
                                  graph_utils::strip_cardinal_apocope(cardinal::number(odds->second)->words);
        sink.push(odds->end, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
    }
}

// A lottery's draw after its name, "Lotería 6/49": seis de cuarenta y nueve, no fraction.
void lottery(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view WORDS[] = {U"Lotería",     U"lotería",     U"Loto",     U"Lotto",
                                                    U"EuroJackpot", U"Eurojackpot", U"Primitiva"};
    if (const std::optional<common::SlashNumbers> draw = common::odds_after(chars, pos, WORDS)) {
        const std::string words = graph_utils::strip_cardinal_apocope(cardinal::number(draw->first)->words) + " de " +
                                  graph_utils::strip_cardinal_apocope(cardinal::number(draw->second)->words);
        sink.push(draw->end, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
    }
}

// An absolute value of a letter or a number, "|x|", "|-5|": valor absoluto de x.
void absolute_value(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::AbsoluteValue> value = common::absolute_value(chars, pos);
    if (!value) {
        return;
    }
    const std::string words =
        std::string(value->minus ? "valor absoluto de menos " : "valor absoluto de ") +
        (value->letter ? value->value : graph_utils::strip_cardinal_apocope(cardinal::number(value->value)->words));
    sink.push(value->end, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A chemical formula with its counts in subscript, "H₂O", "CO₂", or in digits before another
// element, "H2SO4" (not "MP3"), or an ion with its charge, "Fe³⁺", "Cl⁻": H dos O, C O dos,
// H dos S O cuatro, Fe tres más, Cl menos.
void formula(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::Formula> formula = common::chemical_formula(chars, pos);
    if (!formula) {
        return;
    }
    std::string words = common::formula_words(*formula, [](const std::string & count) {
        return graph_utils::strip_cardinal_apocope(cardinal::number(count)->words);
    });
    words += formula->sign == '+' ? " m\xC3\xA1s" : formula->sign == '-' ? " menos" : "";
    sink.push(formula->end, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A number and one capital glued after it, a seat or a network: 14C, catorce C; 5G; a screen,
// 4K. Other Ks and the M are counts (5K, 10M), no letters. A video's lines take a "p": 1080p.
void number_and_letter(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<size_t> found = common::number_and_letter(chars, pos);
    if (!found) {
        return;
    }
    const size_t letter = *found;
    // A unit keeps its name, 16A, 9V, unless a seat, a gate, a runway, a room, a session or a
    // bus's line is numbered, or a tyre's load index takes its speed letter (R16 91V).
    static constexpr std::u32string_view SEATS[] = {U"asiento", U"Asiento", U"fila",   U"Fila",  U"puerta",
                                                    U"Puerta",  U"pista",   U"Pista",  U"aula",  U"Aula",
                                                    U"sala",    U"Sala",    U"sesión", U"Sesión"};
    static constexpr std::u32string_view BUSES[] = {U"autobús", U"Autobús", U"bus", U"Bus", U"tranvía", U"Tranvía"};
    if (!UNITS().exact(std::string(1, static_cast<char>(chars[letter]))).empty() &&
        !common::any_word_before(chars, pos, SEATS) && !common::screen_resolution(chars, pos, letter) &&
        !common::bus_line_letter(chars, pos, BUSES) && common::tyre_load_index_end(chars, pos) == pos) {
        return;
    }
    const std::optional<cardinal::Reading> number =
        cardinal::number(text::encode_utf8(chars.substr(pos, letter - pos)));
    if (!number) {
        return;
    }
    const std::string words =
        graph_utils::strip_cardinal_apocope(number->words) + " " + std::string(1, static_cast<char>(chars[letter]));
    sink.push(letter + 1, WEIGHT, 5, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// Whether a term of a formula ends at `end`: digits if any, one small ASCII letter and a raised
// two or three if any, after a blank or at the start ("2x", "x²"), or its power already read
// ("x al cuadrado").
bool term_before(std::u32string_view chars, size_t end) {
    const std::u32string_view head = chars.substr(0, end);
    for (const std::u32string_view power : {std::u32string_view(U" al cuadrado"), std::u32string_view(U" al cubo")}) {
        if (head.size() >= power.size() && head.substr(head.size() - power.size()) == power) {
            return true;
        }
    }
    size_t p = end;
    if (p > 0 && (chars[p - 1] == U'\u00B2' || chars[p - 1] == U'\u00B3')) {
        --p;
    }
    if (p == 0 || chars[p - 1] < 'a' || chars[p - 1] > 'z') {
        return false;
    }
    --p;
    while (p > 0 && common::is_ascii_digit(chars[p - 1])) {
        --p;
    }
    return p == 0 || chars[p - 1] == ' ';
}

// Whether a number or a lone small ASCII letter starts at `pos` ("1", "y²").
bool term_after(std::u32string_view chars, size_t pos) {
    const char32_t c = common::char_at(chars, pos);
    return common::is_ascii_digit(c) ||
           (c >= 'a' && c <= 'z' && !common::is_alphanumeric(common::char_at(chars, pos + 1)));
}

// A sum of two counts with no result, "90+3", "el 45 + 2": noventa más tres; a plus sign
// between blanks after a number and before one is read alone.
void sum(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] == '+' && pos >= 2 && chars[pos - 1] == ' ' && common::is_ascii_digit(chars[pos - 2]) &&
        pos + 2 < chars.size() && chars[pos + 1] == ' ' && common::is_ascii_digit(chars[pos + 2])) {
        sink.push(pos + 1, WEIGHT, 15, [&](std::string & out) { out += name_tag("m\xC3\xA1s"); });
        return;
    }
    // So after a term of a formula and before a number or a letter, "2x + 1", "x² + y²".
    if (chars[pos] == '+' && pos >= 2 && chars[pos - 1] == ' ' && term_before(chars, pos - 1) &&
        common::char_at(chars, pos + 1) == ' ' && term_after(chars, pos + 2)) {
        sink.push(pos + 1, WEIGHT, 15, [&](std::string & out) { out += name_tag("m\xC3\xA1s"); });
        return;
    }
    // So a division or a minus sign between numbers, "10 ÷ 2", "5 − 3": entre, menos.
    if ((chars[pos] == U'\u00F7' || chars[pos] == U'\u2212') && common::sign_between_numbers(chars, pos)) {
        sink.push(pos + 1, WEIGHT, 15,
                  [&](std::string & out) { out += name_tag(chars[pos] == U'\u2212' ? "menos" : "entre"); });
        return;
    }
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"+-=.,", chars[pos - 1]))) {
        return;
    }
    // Lone letters joined by plus signs after a capital, "I + D", "I+D+i": I más D más i.
    if (chars[pos] >= 'A' && chars[pos] <= 'Z') {
        if (pos >= 2 && chars[pos - 2] == '+' && chars[pos - 1] == ' ') {
            return;
        }
        const size_t blank = common::char_at(chars, pos + 1) == ' ' ? 1 : 0;
        size_t e = pos + 1;
        std::string words(1, static_cast<char>(chars[pos]));
        while (common::char_at(chars, e + blank) == '+' && (blank == 0 || chars[e] == ' ') &&
               (blank == 0 || common::char_at(chars, e + 2) == ' ') &&
               common::is_ascii_letter(common::char_at(chars, e + 1 + 2 * blank)) &&
               !common::is_alphanumeric(common::char_at(chars, e + 2 + 2 * blank))) {
            words.append(" m\xC3\xA1s ").push_back(static_cast<char>(chars[e + 1 + 2 * blank]));
            e += 2 + 2 * blank;
        }
        if (e > pos + 1 && !text::among(U"=+", common::char_at(chars, e + blank))) {
            sink.push(e, WEIGHT, 18, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
        }
        return;
    }
    // So a number grouped by points or blanks: 10 000+, diez mil más.
    const std::optional<common::CountAndOver> grouped = common::grouped_plus(chars, pos, U". \u00A0\u202F");
    if (const std::optional<cardinal::Reading> count = grouped ? cardinal::number(grouped->digits) : std::nullopt) {
        const std::string words = graph_utils::strip_cardinal_apocope(count->words) + " m\xC3\xA1s";
        sink.push(grouped->end, WEIGHT, 14,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
        return;
    }
    const auto left = number_at(chars, pos, 3);
    const auto right = left && left->second < chars.size() && chars[left->second] == '+'
                           ? number_at(chars, left->second + 1, 3)
                           : std::nullopt;
    // A count and more, an age from which a film is seen: 18+, dieciocho más.
    const char32_t after_plus = left ? common::char_at(chars, left->second + 1) : 0;
    if (left && !right && common::char_at(chars, left->second) == '+' && !common::is_alphanumeric(after_plus) &&
        !text::among(U"+=", after_plus)) {
        const std::string words =
            graph_utils::strip_cardinal_apocope(cardinal::number(left->first)->words) + " m\xC3\xA1s";
        sink.push(left->second + 1, WEIGHT, 14,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
        return;
    }
    const size_t e = right ? right->second : pos;
    if (!right || (e < chars.size() &&
                   (common::is_alphanumeric(chars[e]) || text::among(U"+=*/^", chars[e]) ||
                    (text::among(U".,-", chars[e]) && e + 1 < chars.size() && common::is_ascii_digit(chars[e + 1]))))) {
        return;
    }
    const std::string words = graph_utils::strip_cardinal_apocope(cardinal::number(left->first)->words) +
                              " m\xC3\xA1s " +
                              graph_utils::strip_cardinal_apocope(cardinal::number(right->first)->words);
    sink.push(e, WEIGHT, 14, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A time in minutes and seconds, 3'45": tres minutos cuarenta y cinco segundos. Seconds of
// twelve or more or with a leading zero are no inches.
void minutes_seconds(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1]))) {
        return;
    }
    const auto minutes = number_at(chars, pos, 2);
    if (!minutes || !text::among(U"'\u2032", common::char_at(chars, minutes->second))) {
        return;
    }
    const size_t s = minutes->second + 1;
    const auto seconds = number_at(chars, s, 2);
    if (!seconds || seconds->second != s + 2 || !text::among(U"\"\u2033", common::char_at(chars, seconds->second)) ||
        (chars[s] != '0' && std::stoul(seconds->first) < 12) || std::stoul(seconds->first) > 59 ||
        common::is_alphanumeric(common::char_at(chars, seconds->second + 1))) {
        return;
    }
    const auto counted = [](const std::string & n, const char * one, const char * many) {
        return cardinal::number(n)->words + (n == "1" ? one : many);
    };
    std::string words = counted(minutes->first, " minuto", " minutos");
    if (seconds->first != "0") {
        words += " " + counted(seconds->first, " segundo", " segundos");
    }
    sink.push(seconds->second + 1, WEIGHT, 3,
              [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A race time to a fraction of a second, 1:23,45: un minuto veintitrés segundos y cuarenta y
// cinco centésimas; a gap to another racer, a 1:32 del líder: a un minuto y treinta y dos
// segundos del líder; one past the hours of a day, en 52:14, and a pace, 5:30 min/km: cinco
// minutos y treinta segundos por kilómetro.
void race_time(std::u32string_view chars, size_t pos, Sink & sink) {
    std::optional<common::TimedRace> race = common::fractional_race_time(chars, pos, ',');
    if (!race) {
        race = common::timed_race(chars, pos);
    }
    if (!race) {
        race = common::race_gap(chars, pos,
                                {U"del líder", U"del ganador", U"del vencedor", U"del primero", U"de ventaja",
                                 U"de diferencia", U"de retraso"},
                                {U"la", U"las"});
    }
    const std::optional<common::RaceTime> pace = race ? std::nullopt : common::pace_per_km(chars, pos);
    if (pace) {
        race = common::TimedRace{pace->minutes, pace->seconds, "", pace->end};
    }
    if (!race) {
        return;
    }
    const auto counted = [](const std::string & n, const char * one, const char * many) {
        return cardinal::number(n)->words + (n == "1" ? one : many);
    };
    static constexpr const char * PARTS[] = {" décima", " centésima", " milésima"};
    std::vector<std::string> parts;
    if (race->minutes != "0") {
        parts.push_back(counted(race->minutes, " minuto", " minutos"));
    }
    if (race->seconds != "0") {
        parts.push_back(counted(race->seconds, " segundo", " segundos"));
    }
    if (const std::string fraction = race->fraction.empty() ? "0" : std::to_string(std::stoull(race->fraction));
        fraction != "0") {
        const std::string part = PARTS[race->fraction.size() - 1];
        parts.push_back(graph_utils::shift_cardinal_gender(cardinal::number(fraction)->words) + part +
                        (fraction == "1" ? "" : "s"));
    }
    if (parts.empty()) {
        return;
    }
    std::string words = parts[0];
    for (size_t k = 1; k < parts.size(); ++k) {
        words += (k + 1 == parts.size() ? " y " : " ") + parts[k];
    }
    words += pace ? " por kilómetro" : "";
    sink.push(race->end, WEIGHT, 16, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A hashtag, #TTS: hashtag TTS; #Madrid2024 hashtag Madrid dos mil veinticuatro.
void hashtag(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != '#' || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t end = pos + 1;
    while (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '_')) {
        ++end;
    }
    const std::optional<std::string> words =
        common::tag_words(text::encode_utf8(chars.substr(pos, end - pos)), {"hashtag", "arroba", "barra baja"},
                          [](std::string_view digits) -> std::optional<std::string> {
                              const std::optional<cardinal::Reading> number = cardinal::number(std::string(digits));
                              return number ? std::optional<std::string>(number->words) : std::nullopt;
                          });
    if (words) {
        sink.push(end, WEIGHT, 17, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(*words)); });
    }
}

// The minute of a match with its mark: minuto 45' minuto cuarenta y cinco, el 45' el minuto
// cuarenta y cinco; after a player's name and in a list of them, Morata 23', 67': Morata minuto
// veintitrés, minuto sesenta y siete; Morata (78'): Morata (minuto setenta y ocho); with added
// time, el 90+3': el minuto noventa más tres.
void match_minute(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto minute = number_at(chars, pos, 3);
    const auto added = minute && common::char_at(chars, minute->second) == '+' ? number_at(chars, minute->second + 1, 2)
                                                                               : std::nullopt;
    const size_t mark = added ? added->second : minute ? minute->second : pos;
    const bool after_minute = common::word_before(chars, pos, U"minuto");
    const bool listed = minute && common::listed_minute(chars, pos, mark, {U"y"});
    if (!minute || minute->first == "0" || !text::among(U"'\u2032", common::char_at(chars, mark)) ||
        common::is_alphanumeric(common::char_at(chars, mark + 1)) ||
        text::among(U"'\"\u2033", common::char_at(chars, mark + 1)) ||
        (!after_minute && !listed && !common::word_before(chars, pos, U"el") &&
         !common::word_before(chars, pos, U"al"))) {
        return;
    }
    std::string words = std::string(after_minute ? "" : "minuto ") +
                        graph_utils::strip_cardinal_apocope(cardinal::number(minute->first)->words);
    if (added) {
        words += " más " + graph_utils::strip_cardinal_apocope(cardinal::number(added->first)->words);
    }
    sink.push(mark + 1, WEIGHT, 3, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A reference's number over a slash after its name or a number sign, "Ref.: 2024/00123", "n.º
// 2024/0153": dos mil veinticuatro barra cero cero ciento veintitrés, each leading zero said.
void reference(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view NAMES[] = {U"Ref.",       U"ref.",       U"Referencia", U"referencia",
                                                    U"Expediente", U"expediente", U"Exp.",       U"exp.",
                                                    U"n.º",        U"nº",         U"N.º",        U"Nº"};
    const bool named = std::any_of(std::begin(NAMES), std::end(NAMES), [&](std::u32string_view name) {
        return common::word_before(chars, pos, name) || common::word_colon_before(chars, pos, name);
    });
    const auto first = named ? number_at(chars, pos, 4) : std::nullopt;
    const auto second =
        first && common::char_at(chars, first->second) == '/' ? number_at(chars, first->second + 1, 8) : std::nullopt;
    if (!second || common::is_alphanumeric(common::char_at(chars, second->second)) ||
        common::char_at(chars, second->second) == '/') {
        return;
    }
    const auto part = [&](size_t from, const std::string & value) {
        std::string words;
        for (size_t k = from; chars[k] == '0' && common::is_ascii_digit(common::char_at(chars, k + 1)); ++k) {
            words += "cero ";
        }
        return words + graph_utils::strip_cardinal_apocope(cardinal::number(value)->words);
    };
    const std::string words = part(pos, first->first) + " barra " + part(first->second + 1, second->first);
    sink.push(second->second, WEIGHT, 19, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// Players against players, "1v1", "5v5": uno contra uno.
void versus(std::u32string_view chars, size_t pos, Sink & sink) {
    const auto left = number_at(chars, pos, 2);
    const auto right = left && left->second < chars.size() && chars[left->second] == 'v'
                           ? number_at(chars, left->second + 1, 2)
                           : std::nullopt;
    if (!right || (right->second < chars.size() && common::is_alphanumeric(chars[right->second]))) {
        return;
    }
    const std::string words = graph_utils::strip_cardinal_apocope(cardinal::number(left->first)->words) + " contra " +
                              graph_utils::strip_cardinal_apocope(cardinal::number(right->first)->words);
    sink.push(right->second, WEIGHT, 2, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A season and an episode, "S01E05": temporada uno, episodio cinco.
void episode(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != 'S' || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    const auto season = number_at(chars, pos + 1, 2);
    const auto number = season && season->second < chars.size() && chars[season->second] == 'E'
                            ? number_at(chars, season->second + 1, 3)
                            : std::nullopt;
    if (!number || (number->second < chars.size() && common::is_alphanumeric(chars[number->second]))) {
        return;
    }
    const std::optional<cardinal::Reading> s = cardinal::number(season->first);
    const std::optional<cardinal::Reading> e = cardinal::number(number->first);
    if (!s || !e) {
        return;
    }
    const std::string words = "temporada " + graph_utils::strip_cardinal_apocope(s->words) + ", episodio " +
                              graph_utils::strip_cardinal_apocope(e->words);
    sink.push(number->second, WEIGHT, 1, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A range of two weekdays written short or whole, "lun-vie", "Lun–Sáb": lunes a viernes.
void day_range(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr common::WeekDays DAYS = {{"lunes", "lun"},  {"martes", "mar"},  {"miércoles", "mié"},
                                              {"jueves", "jue"}, {"viernes", "vie"}, {"sábado", "sáb"},
                                              {"domingo", "dom"}};
    constexpr size_t LONGEST = 17;  // "miércoles-viernes"
    if (const std::optional<common::DayRangeWords> days = common::day_range_at(chars, pos, DAYS, "a", LONGEST)) {
        sink.push(days->end, WEIGHT, 8,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(days->words)); });
    }
    // Monday to Friday by their letters on a sign, "L-V", "L a V": lunes a viernes (V is no Roman five).
    if (chars[pos] == 'L' && (pos == 0 || !common::is_alphanumeric(chars[pos - 1]))) {
        for (const std::u32string_view form : {U"L-V", U"L\u2013V", U"L a V"}) {
            const size_t end = pos + form.size();
            if (common::starts_with(chars, pos, form) && !common::is_alphanumeric(common::char_at(chars, end))) {
                sink.push(end, WEIGHT, 8,
                          [&](std::string & out) { out += name_tag(common::nbsp_for_blanks("lunes a viernes")); });
            }
        }
    }
    // Saturday or Sunday by its letter before its hours, shortly after "L-V": "L-V 9:00-14:00, S
    // 10:00-13:00", sábado.
    constexpr size_t NEAR = 40;
    const bool weekend = chars[pos] == 'S' || chars[pos] == 'D';
    if (weekend && pos >= 2 && text::among(U",;", chars[pos - 2]) && chars[pos - 1] == ' ' &&
        common::char_at(chars, pos + 1) == ' ' && common::is_ascii_digit(common::char_at(chars, pos + 2))) {
        const std::u32string_view before = chars.substr(pos > NEAR ? pos - NEAR : 0, pos > NEAR ? NEAR : pos);
        if (before.find(U"L-V") != std::u32string_view::npos || before.find(U"L\u2013V") != std::u32string_view::npos) {
            sink.push(pos + 1, WEIGHT - 1, 8,
                      [&](std::string & out) { out += name_tag(chars[pos] == 'S' ? "sábado" : "domingo"); });
        }
    }
}

// A coordinate with its minutes, "48°51′N", "2°21′03″E": cuarenta y ocho grados cincuenta y
// un minutos norte.
void coordinate(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::string_view SIDES[] = {"norte", "sur", "este", "oeste"};
    // A side may stand after a blank: "45°30′ N".
    std::optional<common::Coordinate> written =
        common::coordinate_at(chars, pos, {{U" N", 'N'}, {U" S", 'S'}, {U" E", 'E'}, {U" O", 'W'}, {U" W", 'W'}});
    if (!written) {
        written = common::coordinate_at(chars, pos, {{U"O", 'W'}});
    }
    if (!written) {
        return;
    }
    std::string words;
    bool read = true;  // (each part a cardinal)
    const auto counted = [&](std::string_view digits, std::string_view one, std::string_view many) {
        const std::optional<cardinal::Reading> number = cardinal::number(digits);
        read = read && number.has_value();
        words += number ? number->words : "";
        words += digits == "1" ? one : many;
    };
    counted(written->degrees, " grado ", " grados ");
    counted(written->minutes, " minuto", " minutos");
    if (written->seconds) {
        words.push_back(' ');
        counted(*written->seconds, " segundo", " segundos");
    }
    if (!read) {
        return;
    }
    if (written->side) {
        words.append(" ").append(SIDES[*written->side]);
    }
    sink.push(written->end, WEIGHT, 9, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A number in e-notation, "3.2e5", "1e-3": tres coma dos por diez elevado a cinco, as "3,2e5"
// reads.
void e_notation(std::u32string_view chars, size_t pos, Sink & sink) {
    const size_t end = common::e_notation_end(chars, pos);
    if (end == pos) {
        return;
    }
    const auto number = [](std::string_view digits) -> std::optional<std::string> {
        const std::optional<cardinal::Reading> n = cardinal::number(digits);
        return n ? std::optional(graph_utils::strip_cardinal_apocope(n->words)) : std::nullopt;
    };
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(pos, end - pos)), ',', "por",
        [&](std::string_view mantissa) -> std::optional<std::string> {
            const size_t comma = mantissa.find(',');
            const std::optional<std::string> whole = number(mantissa.substr(0, comma));
            if (!whole || comma == std::string_view::npos) {
                return whole;
            }
            const std::optional<decimals::Fractional> fraction = decimals::fractional(mantissa.substr(comma + 1));
            return fraction ? std::optional(*whole + " coma " + fraction->words) : std::nullopt;
        },
        [&](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = number(exponent);
            return n ? std::optional("diez elevado a " + std::string(minus ? "menos " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return;
    }
    // A unit after it in its plural: "1.5E-3 mol", uno coma cinco por diez elevado a menos tres moles.
    std::string said = *words;
    size_t unit_end = end;
    if (end < chars.size() && chars[end] == ' ') {
        constexpr std::string_view UNITS = "units: \"";
        for (const measure::Reading & unit : measure::units(chars, end + 1, true, true)) {
            if (unit.end > unit_end && (unit.end == chars.size() || !common::is_alphanumeric(chars[unit.end])) &&
                common::starts_with(unit.text, UNITS) && common::ends_with(unit.text, "\"")) {
                said = *words + " " + unit.text.substr(UNITS.size(), unit.text.size() - UNITS.size() - 1);
                unit_end = unit.end;
            }
        }
    }
    sink.push(unit_end, WEIGHT, 14, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(said)); });
}

// A count in thousands written short before a word that counts, "1.5K seguidores": mil
// quinientos seguidores.
void thousands(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::ThousandsCount> count = common::thousands_count(
        chars, pos, {U"seguidor", U"suscriptor", U"visita", U"visualizaci", U"usuario", U"miembro", U"voto"});
    const std::optional<cardinal::Reading> n = count ? cardinal::number(count->digits) : std::nullopt;
    if (n) {
        sink.push(count->end, WEIGHT, 14,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(n->words)); });
        return;
    }
    // So one with a fraction at the end of its clause, "Tiene 1.5K.": mil quinientos.
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1]))) {
        return;
    }
    const auto whole = chars[pos] != '0' ? number_at(chars, pos, 3) : std::nullopt;
    const auto fraction =
        whole && common::char_at(chars, whole->second) == '.' ? number_at(chars, whole->second + 1, 2) : std::nullopt;
    if (!fraction || !text::among(U"Kk", common::char_at(chars, fraction->second)) ||
        !common::clause_ends(chars, fraction->second + 1)) {
        return;
    }
    std::string digits = text::encode_utf8(chars.substr(whole->second + 1, fraction->second - whole->second - 1));
    digits.resize(3, '0');
    if (const std::optional<cardinal::Reading> k = cardinal::number(whole->first + digits)) {
        sink.push(fraction->second + 1, WEIGHT, 14,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(k->words)); });
    }
}

// A version after its v, "v2.3.1": versión dos punto tres punto uno.
void version(std::u32string_view chars, size_t pos, Sink & sink) {
    if (const std::optional<common::DottedNumbers> dotted = common::v_version(chars, pos, true, true)) {
        // After its noun the v is not said again: la versión v2.3.1.
        const bool named = common::word_before(chars, pos, U"versión") || common::word_before(chars, pos, U"Versión");
        const size_t first = chars[pos + 1] == ' ' ? pos + 2 : pos + 1;
        const std::string words = (named ? "" : "versi\xC3\xB3n ") + decimals::dotted_words(chars, first, *dotted);
        sink.push(dotted->end, WEIGHT, 15, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
    }
}

// An offset from universal time, "UTC+2", "GMT−5": UTC más dos, GMT menos cinco.
void zone_offset(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::ZoneOffset> z = common::zone_offset_at(chars, pos);
    if (!z) {
        return;
    }
    const std::string words = text::encode_utf8(z->zone) + (z->plus ? " más " : " menos ") +
                              graph_utils::strip_cardinal_apocope(cardinal::number(text::encode_utf8(z->hours))->words);
    sink.push(z->end, WEIGHT, 10, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A decade written short, "los años '60": sesenta.
void decade(std::u32string_view chars, size_t pos, Sink & sink) {
    if ((chars[pos] != '\'' && chars[pos] != 0x2019) || (pos > 0 && chars[pos - 1] != ' ')) {
        return;
    }
    const auto number = number_at(chars, pos + 1, 2);
    if (!number || number->second != pos + 3 || chars[pos + 1] == '0' ||
        (number->second < chars.size() && common::is_alphanumeric(chars[number->second]))) {
        return;
    }
    const std::string words = graph_utils::strip_cardinal_apocope(cardinal::number(number->first)->words);
    sink.push(number->second, WEIGHT, 11, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A rating in stars, "★★★★☆": cuatro de cinco estrellas; "★★★": tres estrellas.
void stars(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::Stars> stars = common::stars(chars, pos);
    if (!stars) {
        return;
    }
    const auto count = [](size_t n) {
        return n == 1 ? std::string("una")
                      : graph_utils::strip_cardinal_apocope(cardinal::number(std::to_string(n))->words);
    };
    std::string words = count(stars->filled);
    if (stars->total > stars->filled) {
        words += " de " + count(stars->total);
    }
    words += stars->filled == 1 && stars->total == 1 ? " estrella" : " estrellas";
    sink.push(stars->end, WEIGHT, 6, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A unit's sign with no number before it, after an article or "por": "el kg", "por kg", el
// kilogramo, por kilogramo; "km" before a number marks a road's kilometre: "Km 23", kilómetro
// veintitrés.
void bare_unit(std::u32string_view chars, size_t pos, Sink & sink) {
    static constexpr std::u32string_view BEFORE[] = {U"el",  U"la", U"El",  U"La",  U"un",
                                                     U"una", U"al", U"del", U"por", U"cada"};
    const bool milestone = (chars.substr(pos, 3) == U"km " || chars.substr(pos, 3) == U"Km ") &&
                           pos + 3 < chars.size() && common::is_ascii_digit(chars[pos + 3]);
    if (!milestone && !common::any_word_before(chars, pos, BEFORE)) {
        return;
    }
    for (const text::PrefixMatch & m : UNITS().prefix_matches(chars, pos)) {
        if (m.end - pos < 2 ||
            (m.end < chars.size() && (common::is_alphanumeric(chars[m.end]) || chars[m.end] == '/'))) {
            continue;
        }
        // A point inside the sentence is the sign's own: "el min. 45".
        const size_t end =
            common::char_at(chars, m.end) == '.' && !common::sentence_ends(chars, m.end + 1) ? m.end + 1 : m.end;
        sink.push(end, WEIGHT, 12, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(m.row->value)); });
    }
    if (milestone && chars[pos] == 'K') {
        sink.push(pos + 2, WEIGHT, 12, [&](std::string & out) { out += name_tag("kil\xC3\xB3metro"); });
    }
}

// The side of a coordinate in degrees, "142,5° E", "3,7° W": este, oeste.
void degree_side(std::u32string_view chars, size_t pos, Sink & sink) {
    const char32_t side = chars[pos];
    const size_t mark = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    if ((side != 'E' && side != 'O' && side != 'W') || mark == 0 || chars[mark - 1] != U'\u00B0' ||
        common::is_alphanumeric(common::char_at(chars, pos + 1))) {
        return;
    }
    sink.push(pos + 1, WEIGHT, 3, [&](std::string & out) { out += name_tag(side == 'E' ? "este" : "oeste"); });
}

// Whether "mar." at [pos, end) is Tuesday: before a blank and a digit ("mar. 5"), or joined by
// a, y, a comma or a dash to another day written short ("lun. a mar.", "mar.-vie.").
bool tuesday_at(std::u32string_view chars, size_t pos, size_t end) {
    static constexpr std::u32string_view DAYS[] = {U"lun.", U"mié.", U"jue.", U"vie.", U"sáb.", U"dom."};
    static constexpr std::u32string_view JOINS[] = {U" a ", U" y ", U", ", U"-", U"\u2013", U" - "};
    if (common::char_at(chars, end) == ' ' && common::is_ascii_digit(common::char_at(chars, end + 1))) {
        return true;
    }
    for (const std::u32string_view join : JOINS) {
        for (const std::u32string_view day : DAYS) {
            const size_t before = join.size() + day.size();
            if ((pos >= before && chars.substr(pos - before, before) == std::u32string(day) + std::u32string(join)) ||
                chars.substr(end, before) == std::u32string(join) + std::u32string(day)) {
                return true;
            }
        }
    }
    return false;
}

// A plus sign between blanks, "25 € + IVA", "primero + postre": más, as in a sum.
void lone_plus(std::u32string_view chars, size_t pos, Sink & sink) {
    if (chars[pos] != '+' || pos == 0 || chars[pos - 1] != ' ' || common::char_at(chars, pos + 1) != ' ') {
        return;
    }
    sink.push(pos + 1, WEIGHT, 3, [&](std::string & out) { out += name_tag("m\xC3\xA1s"); });
}

}  // namespace

void Whitelist::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    episode(chars, pos, sink);
    versus(chars, pos, sink);
    reference(chars, pos, sink);
    minutes_seconds(chars, pos, sink);
    match_minute(chars, pos, sink);
    race_time(chars, pos, sink);
    hashtag(chars, pos, sink);
    sum(chars, pos, sink);
    sign_and_number(chars, pos, sink);
    pages(chars, pos, sink);
    in_payments(chars, pos, sink);
    root(chars, pos, sink);
    bar_code(chars, pos, sink);
    sizes(chars, pos, sink);
    euros_per(chars, pos, sink);
    cents_per(chars, pos, sink);
    number_and_letter(chars, pos, sink);
    stars(chars, pos, sink);
    coordinate(chars, pos, sink);
    e_notation(chars, pos, sink);
    thousands(chars, pos, sink);
    version(chars, pos, sink);
    zone_offset(chars, pos, sink);
    decade(chars, pos, sink);
    day_range(chars, pos, sink);
    month_year(chars, pos, sink);
    id_number(chars, pos, sink);
    flight(chars, pos, sink);
    cas(chars, pos, sink);
    dashed_code(chars, pos, sink);
    quarter(chars, pos, sink);
    absolute_value(chars, pos, sink);
    formula(chars, pos, sink);
    odds(chars, pos, sink);
    lottery(chars, pos, sink);
    bare_unit(chars, pos, sink);
    degree_side(chars, pos, sink);
    lone_plus(chars, pos, sink);
    if (!FIRST().contains(chars[pos])) {
        return;
    }
    for (const text::PrefixMatch & m : WHITELIST().prefix_matches(chars, pos)) {
        // "mar." is the sea's word and its point, "al mar.", but for a day among days or before its date.
        if (m.row->key == "mar." && !tuesday_at(chars, pos, m.end)) {
            continue;
        }
        // The point of an abbreviation that ends a text after other words also ends the
        // sentence: verduras, etc. verduras, etcétera.
        const bool closes = chars[m.end - 1] == '.' && m.end == chars.size() && pos > 0;
        sink.push(closes ? m.end - 1 : m.end, WEIGHT, closes ? 13 : 0,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(m.row->value)); });
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::whitelist
