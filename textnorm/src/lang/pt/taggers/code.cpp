#include "code.h"

#include "cardinal.h"
#include "counted.h"
#include "decimal.h"
#include "time.h"

#include "../verbalizers/cardinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::pt::taggers::code {

namespace {

// The digits from `b` to `e` one by one: 05, zero cinco.
void digit_by_digit(std::u32string_view chars, size_t b, size_t e, std::string & words) {
    for (size_t d = b; d < e; ++d) {
        words += d > b ? " " : "";
        words += cardinal::digit_words()[chars[d] - '0'];
    }
}

// A version or its v at `pos`, "2.4.1", "v2.3.1": dois ponto quatro ponto um, versão dois ponto três
// ponto um.
void version(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    std::optional<common::DottedNumbers> dotted = common::v_version(chars, pos, true, true);
    const bool v = dotted.has_value();
    if (!v) {
        dotted = common::dotted_numbers(chars, pos);
    }
    // A build after the version: 10.0.19045.
    if (!dotted) {
        dotted = common::build_version(chars, pos);
    }
    // Four numbers are an IP address, which the telephone tagger reads.
    if (!dotted || (!v && dotted->starts.size() == 3)) {
        return;
    }
    // After a zero the digits one by one: 2.05.1, dois ponto zero cinco ponto um.
    const auto part = [&](size_t b, size_t e, std::string & words) {
        if (chars[b] == '0') {
            digit_by_digit(chars, b, e, words);
        } else {
            words += cardinal::graph_digits(chars.substr(b, e - b))->words;
        }
    };
    // After its noun the v is not said again: a versão v2.3.1.
    const bool named = common::word_before(chars, pos, U"versão") || common::word_before(chars, pos, U"Versão");
    std::string words = v && !named ? "versão " : "";
    const size_t first = !v ? pos : chars[pos + 1] == ' ' ? pos + 2 : pos + 1;
    part(first, dotted->starts[0] - 1, words);
    for (size_t i = 0; i < dotted->starts.size(); ++i) {
        words += " ponto ";
        part(dotted->starts[i], i + 1 < dotted->starts.size() ? dotted->starts[i + 1] - 1 : dotted->end, words);
    }
    lattice::Candidate c{std::string(), dotted->end, weight, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

void leading_zero(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    if (chars[pos] != '0' || pos + 1 >= chars.size() || !common::is_ascii_digit(chars[pos + 1]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,:/-", chars[pos - 1])))) {
        return;
    }
    const size_t end = common::digit_run_end(chars, pos);
    if (end < chars.size() && (common::is_alphanumeric(chars[end]) || text::among(U".,:/-", chars[end]))) {
        return;
    }
    std::string words;
    digit_by_digit(chars, pos, end, words);
    lattice::Candidate c{std::string(), end, weight, 1};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// A number in e-notation, "3.2e5", "1e-3": três vírgula dois vezes dez elevado a cinco, as
// "3,2e5" reads.
void e_notation(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const size_t end = common::e_notation_end(chars, pos);
    if (end == pos) {
        return;
    }
    const auto number = [](std::string_view digits) -> std::optional<std::string> {
        const std::optional<cardinal::Words> n = cardinal::graph_digits(text::decode_utf8(digits));
        return n ? std::optional(n->words) : std::nullopt;
    };
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(pos, end - pos)), ',', "vezes",
        [&](std::string_view mantissa) -> std::optional<std::string> {
            const size_t comma = mantissa.find(',');
            const std::optional<std::string> whole = number(mantissa.substr(0, comma));
            if (!whole || comma == std::string_view::npos) {
                return whole;
            }
            return *whole + " vírgula " + decimal::fraction_words(text::decode_utf8(mantissa.substr(comma + 1)));
        },
        [&](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = number(exponent);
            return n ? std::optional("dez elevado a " + std::string(minus ? "menos " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return;
    }
    // A unit after it in its plural: "1.5E-3 mol", um vírgula cinco vezes dez elevado a menos três mols.
    static const text::Table UNITS = common::embedded_table("pt-measure-plural.tsv");
    std::string said = *words;
    size_t unit_end = end;
    if (end < chars.size() && chars[end] == ' ') {
        for (const text::PrefixMatch & m : UNITS.prefix_matches(chars, end + 1)) {
            if (m.end > unit_end &&
                (m.end == chars.size() || (!common::is_alphanumeric(chars[m.end]) && chars[m.end] != '/'))) {
                said = *words + " " + m.row->value;
                unit_end = m.end;
            }
        }
    }
    lattice::Candidate c{std::string(), unit_end, weight, 2};
    common::field(c.text, "name", common::nbsp_for_blanks(said));
    out.push_back(std::move(c));
}

// A video's lines and their p, "1080p": mil e oitenta p.
void video_lines(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const std::optional<size_t> letter = common::number_and_letter(chars, pos);
    if (!letter || chars[*letter] != 'p') {
        return;
    }
    lattice::Candidate c{std::string(), *letter + 1, weight, 3};
    common::field(c.text, "name",
                  common::nbsp_for_blanks(cardinal::graph_digits(chars.substr(pos, *letter - pos))->words + " p"));
    out.push_back(std::move(c));
}

// A count in thousands written short before a word that counts, "1.5K seguidores": mil e
// quinhentos seguidores; feminine before a feminine noun, "21K visualizações": vinte e uma mil.
void thousands(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ThousandsCount> count = common::thousands_count(
        chars, pos,
        {U"seguidor", U"inscrit", U"assinante", U"usuário", U"membro", U"voto", U"curtida", U"visualiza", U"visita"});
    const std::optional<cardinal::Words> n =
        count ? cardinal::graph_digits(text::decode_utf8(count->digits)) : std::nullopt;
    if (n) {
        const bool feminine = counted::is_feminine(common::word_after(chars, count->end));
        lattice::Candidate c{std::string(), count->end, weight, 4};
        common::field(c.text, "name",
                      common::nbsp_for_blanks(feminine ? verbalizers::cardinal::feminine_of(n->words) : n->words));
        out.push_back(std::move(c));
    }
}

// A race time that is a gap to another racer, «a 1:32 do vencedor»: a um minuto e trinta e dois
// segundos do vencedor.
void propose_race_gap(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const std::optional<common::TimedRace> race = common::race_gap(
        chars, pos, {U"do líder", U"do vencedor", U"do primeiro", U"de vantagem", U"de diferença", U"de atraso"},
        {U"à", U"às", U"as"});
    const std::optional<std::string> words = race ? time::race_words(*race) : std::nullopt;
    if (words) {
        lattice::Candidate c{std::string(), race->end, weight, 5};
        common::field(c.text, "name", common::nbsp_for_blanks(*words));
        out.push_back(std::move(c));
    }
}

// A duration with its marks, «2h05min37s»: duas horas, cinco minutos e trinta e sete segundos.
void duration(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const std::optional<common::RaceDuration> d = common::marked_duration(chars, pos, {U"min"}, {U"s"});
    if (!d) {
        return;
    }
    const auto counted = [](uint64_t n, std::string_view unit, bool feminine) {
        const std::string words = cardinal::graph_digits(text::decode_utf8(std::to_string(n)))->words;
        return (feminine ? verbalizers::cardinal::feminine_of(words) : words) + " " + std::string(unit) +
               (n == 1 ? "" : "s");
    };
    std::vector<std::string> parts;
    if (d->hours != 0) {
        parts.push_back(counted(d->hours, "hora", true));
    }
    if (d->minutes != 0) {
        parts.push_back(counted(d->minutes, "minuto", false));
    }
    if (d->seconds != 0) {
        parts.push_back(counted(d->seconds, "segundo", false));
    }
    if (parts.empty()) {
        return;
    }
    std::string words = parts[0];
    for (size_t k = 1; k < parts.size(); ++k) {
        words += (k + 1 == parts.size() ? " e " : ", ") + parts[k];
    }
    lattice::Candidate c{std::string(), d->end, weight, 6};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// Whether three groups of three digits parted by blanks stand at `pos`, «912 345 678», no
// letter, digit or mark of a number on either side.
bool three_triples(std::u32string_view chars, size_t pos) {
    const size_t end = pos + 11;
    if (end > chars.size() ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1]))) ||
        common::is_alphanumeric(common::char_at(chars, end)) ||
        (text::among(U".,", common::char_at(chars, end)) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return false;
    }
    for (size_t k = 0; k < 11; ++k) {
        if (k % 4 == 3 ? chars[pos + k] != ' ' : !common::is_ascii_digit(chars[pos + k])) {
            return false;
        }
    }
    return true;
}

// A telephone number joined by «ou» or «e» to one of the same shape before it, «213 456 789 ou
// para o 912 345 678»: digit by digit, as the first.
void second_telephone(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view JOINS[] = {U" ou para o ", U" ou para ", U" ou o ", U" ou ",
                                                    U" e para o ",  U" e o ",     U" e "};
    const bool joined = std::any_of(std::begin(JOINS), std::end(JOINS), [&](std::u32string_view join) {
        return pos >= join.size() + 11 && chars.substr(pos - join.size(), join.size()) == join &&
               three_triples(chars, pos - join.size() - 11);
    });
    if (!joined || !three_triples(chars, pos)) {
        return;
    }
    std::string words;
    for (size_t group = pos; group < pos + 11; group += 4) {
        words += group > pos ? " " : "";
        digit_by_digit(chars, group, group + 3, words);
    }
    lattice::Candidate c{std::string(), pos + 11, weight, 7};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// The minute of a match in a list of goals, «Pote 23', 67'», «Pote (67')»: Pote minuto vinte e
// três, minuto sessenta e sete.
void listed_minute(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    size_t e = pos;
    while (e < chars.size() && e - pos < 3 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == pos || chars[pos] == '0' || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        common::is_alphanumeric(common::char_at(chars, e + 1)) ||
        text::among(U"'\"\u2032\u2033", common::char_at(chars, e + 1)) ||
        !common::listed_minute(chars, pos, e, {U"e"}, true)) {
        return;
    }
    const std::string words = cardinal::graph_digits(chars.substr(pos, e - pos))->words;
    // After a minute read after «aos», "aos 23' e 87'": e oitenta e sete minutos.
    size_t k = pos;
    while (k > 0 && pos - k < 40 && text::among(U"0123456789'\u2032, e", chars[k - 1])) {
        --k;
    }
    const bool after_aos = k >= 3 && (chars.substr(k - 3, 3) == U"aos" || chars.substr(k - 3, 3) == U"Aos") &&
                           (k == 3 || !common::is_alphanumeric(chars[k - 4]));
    lattice::Candidate c{std::string(), e + 1, weight, 8};
    common::field(
        c.text, "name",
        common::nbsp_for_blanks(after_aos ? words + (words == "um" ? " minuto" : " minutos") : "minuto " + words));
    out.push_back(std::move(c));
}

// The side of a flat after its floor in an address, «2.º esq.», «3.º Dto.»: esquerdo, direito. A
// point that also ends the sentence is given back.
void flat_side(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    static constexpr std::pair<std::u32string_view, std::string_view> SIDES[] = {
        {U"esq", "esquerdo"}, {U"Esq", "esquerdo"}, {U"dto", "direito"}, {U"Dto", "direito"}};
    // The floor's indicator and its point, «2.º».
    size_t mark = pos >= 3 && chars[pos - 1] == ' ' && chars[pos - 2] == U'º' ? pos - 2 : 0;
    mark -= mark > 0 && chars[mark - 1] == '.' ? 1 : 0;
    if (mark == 0 || !common::is_ascii_digit(chars[mark - 1]) ||
        common::is_alphanumeric(common::char_at(chars, pos + 3))) {
        return;
    }
    for (const auto & [written, side] : SIDES) {
        if (chars.substr(pos, 3) != written) {
            continue;
        }
        // The point may stand apart: «dto . desde».
        const size_t point = common::char_at(chars, pos + 3) == ' ' ? pos + 4 : pos + 3;
        const bool inner = common::char_at(chars, point) == '.' && common::char_at(chars, point + 1) == ' ' &&
                           !common::sentence_ends(chars, point + 1);
        const size_t end = inner ? point + 1 : pos + 3;
        lattice::Candidate c{std::string(), end, weight, 9};
        common::field(c.text, "name", std::string(side));
        out.push_back(std::move(c));
    }
}

// The places, classes, sessions and a road's exits numbered with a letter or by floor and room:
// «porta 23A», «turma 5B», «sala 2.14», «sessão 3A», «saída 23B».
constexpr std::u32string_view PLACES[] = {
    U"porta", U"Porta", U"portão", U"Portão", U"lugar",     U"Lugar",     U"assento",     U"Assento",
    U"fila",  U"Fila",  U"sala",   U"Sala",   U"gate",      U"Gate",      U"cais",        U"Cais",
    U"turma", U"Turma", U"sessão", U"Sessão", U"auditório", U"Auditório", U"apartamento", U"Apartamento",
    U"bloco", U"Bloco", U"painel", U"Painel", U"saída",     U"Saída",     U"gabinete",    U"Gabinete"};

// A seat, a gate or a room with its letter, «porta 23A»: vinte e três A, no amperes.
void place_letter(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    const std::optional<size_t> letter = common::number_and_letter(chars, pos);
    if (!letter || !common::any_word_before(chars, pos, PLACES)) {
        return;
    }
    lattice::Candidate c{std::string(), *letter + 1, weight, 10};
    const std::string number = cardinal::graph_digits(chars.substr(pos, *letter - pos))->words;
    common::field(c.text, "name", common::nbsp_for_blanks(number + " " + static_cast<char>(chars[*letter])));
    out.push_back(std::move(c));
}

// A room by its floor and number, «sala 2.14»: dois ponto catorze, no time.
void room(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    if (!common::any_word_before(chars, pos, PLACES)) {
        return;
    }
    const size_t point = common::digit_run_end(chars, pos);
    const size_t end = common::digit_run_end(chars, point + 1);
    if (point == pos || point - pos > 2 || common::char_at(chars, point) != '.' || end == point + 1 ||
        end - point > 4 || chars[pos] == '0' || common::is_alphanumeric(common::char_at(chars, end)) ||
        (common::char_at(chars, end) == '.' && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return;
    }
    // A room number led by a zero says its digits: «sala 1.05», um ponto zero cinco.
    std::string words = cardinal::graph_digits(chars.substr(pos, point - pos))->words + " ponto ";
    if (chars[point + 1] == '0') {
        digit_by_digit(chars, point + 1, end, words);
    } else {
        words += cardinal::graph_digits(chars.substr(point + 1, end - point - 1))->words;
    }
    lattice::Candidate c{std::string(), end, weight, 11};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// The "c." of circa before a year, «c. 1524»: cerca de.
void circa(std::u32string_view chars, size_t pos, int64_t weight, std::vector<lattice::Candidate> & out) {
    if (chars[pos] != 'c' || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        common::char_at(chars, pos + 1) != '.' || common::char_at(chars, pos + 2) != ' ' ||
        common::char_at(chars, pos + 3) == '0') {
        return;
    }
    const size_t end = common::digit_run_end(chars, pos + 3);
    const char32_t after = common::char_at(chars, end);
    if (end < pos + 6 || end > pos + 7 || common::is_alphanumeric(after) ||
        (text::among(U".,/:", after) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return;
    }
    lattice::Candidate c{std::string(), pos + 2, weight, 12};
    common::field(c.text, "name", common::nbsp_for_blanks("cerca de"));
    out.push_back(std::move(c));
}

}  // namespace

void Code::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    version(chars, pos, weight_, out);
    leading_zero(chars, pos, weight_, out);
    e_notation(chars, pos, weight_, out);
    video_lines(chars, pos, weight_, out);
    thousands(chars, pos, weight_, out);
    propose_race_gap(chars, pos, weight_, out);
    duration(chars, pos, weight_, out);
    second_telephone(chars, pos, weight_, out);
    listed_minute(chars, pos, weight_, out);
    flat_side(chars, pos, weight_, out);
    place_letter(chars, pos, weight_, out);
    room(chars, pos, weight_, out);
    circa(chars, pos, weight_, out);
}

}  // namespace talvex_textnorm::lang::pt::taggers::code
