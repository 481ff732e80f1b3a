#include "whitelist.h"

#include "cardinal.h"
#include "decimals.h"
#include "measure.h"
#include "ordinal.h"

#include "../../common.h"

#include "../../../embedded.h"

namespace talvex_textnorm::lang::it::taggers::whitelist {

namespace {

text::Table build_graph() {
    std::vector<text::Row> rows;
    for (const std::vector<std::string> & columns :
         common::with_written_capitals(text::csv_rows(talvex_textnorm_data("it-whitelist.tsv")))) {
        if (columns.size() >= 2) {
            rows.push_back({columns[0], common::nbsp_for_blanks(columns[1]), 0});
        }
    }
    return text::Table::from_rows(std::move(rows));
}

// The end of a number of one to `most` digits at `p` without its leading zeros, or `p`.
size_t number_end(std::u32string_view chars, size_t p, size_t most, std::string & digits) {
    size_t e = p;
    while (e < chars.size() && e - p <= most && is_ascii_digit(chars[e])) {
        if (!digits.empty() || chars[e] != '0' || e + 1 == chars.size() || !is_ascii_digit(chars[e + 1])) {
            digits.push_back(static_cast<char>(chars[e]));
        }
        ++e;
    }
    return e - p > most ? p : e;
}

// A candidate of `words` read as written, to `end`.
void push_name(size_t end, int64_t cost, std::string_view words, std::vector<lattice::Candidate> & out) {
    lattice::Candidate c{std::string(), end, cost, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(words));
    out.push_back(std::move(c));
}

// A number and one capital glued after it, a seat or a network: 14C, quattordici C; 5G; a
// screen, 4K. Other Ks and the M are counts (5K, 10M), and a unit keeps its name (10A) unless
// a seat, a runway, a room or a session is numbered (posto 23A, aula 3A). A video's lines take a "p": 1080p.
void number_and_letter(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<size_t> found = common::number_and_letter(chars, pos);
    const size_t letter = found ? *found : pos;
    if (!found || (!measure::singular().exact(text::encode_utf8(chars.substr(letter, 1))).empty() &&
                   !measure::after_seat(chars, pos) && !common::screen_resolution(chars, pos, letter))) {
        return;
    }
    std::string words;
    if (!cardinal::words_into(text::encode_utf8(chars.substr(pos, letter - pos)), words)) {
        return;
    }
    words.append(" ").push_back(static_cast<char>(chars[letter]));
    push_name(letter + 1, base, words, out);
}

// A house's or a flat's number and its letter after a slash, "via Verdi 3/B", "interno 25/A":
// tre barra B.
void number_slash_letter(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1]))) {
        return;
    }
    const size_t slash = common::digit_run_end(chars, pos);
    const char32_t letter = common::char_at(chars, slash + 1);
    std::string words;
    if (slash == pos || slash - pos > 4 || common::char_at(chars, slash) != '/' || letter < 'A' || letter > 'Z' ||
        common::is_alphanumeric(common::char_at(chars, slash + 2)) || common::char_at(chars, slash + 2) == '/' ||
        !cardinal::words_into(text::encode_utf8(chars.substr(pos, slash - pos)), words)) {
        return;
    }
    words.append(" barra ").push_back(static_cast<char>(letter));
    push_name(slash + 2, base, words, out);
}

// An age of 11 to 99 years glued to -enne or -enni, "25enne", "18enni": venticinquenne,
// diciottenni.
void age_noun(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos + 6 > chars.size() || !is_ascii_digit(chars[pos]) || chars[pos] == '0' || !is_ascii_digit(chars[pos + 1]) ||
        (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    const std::u32string_view suffix = chars.substr(pos + 2, 4);
    const size_t e = pos + 6;
    std::optional<std::string> stem = ordinal::cardinal_stem(text::encode_utf8(chars.substr(pos, 2)));
    if ((suffix != U"enne" && suffix != U"enni") || (e < chars.size() && common::is_alphanumeric(chars[e])) ||
        chars.substr(pos, 2) == U"10" || !stem) {
        return;
    }
    push_name(e, base, *stem + text::encode_utf8(suffix), out);
}

// A sign before a number of one to three digits: a rank, "#1", numero uno; a multiplier,
// "x2", per due.
void sign_and_number(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if ((chars[pos] != '#' && chars[pos] != 'x') || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t e = pos + 1;
    while (e < chars.size() && e - pos <= 3 && is_ascii_digit(chars[e])) {
        ++e;
    }
    std::string words = chars[pos] == '#' ? "numero " : "per ";
    if (e == pos + 1 || e - pos > 4 || (e < chars.size() && common::is_alphanumeric(chars[e])) ||
        !cardinal::words_into(text::encode_utf8(chars.substr(pos + 1, e - pos - 1)), words)) {
        return;
    }
    push_name(e, base, words, out);
}

// A division or a minus sign between two numbers, "10 ÷ 2", "5 − 3": diviso, meno.
void operation_sign(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if ((chars[pos] == U'\u00F7' || chars[pos] == U'\u2212') && common::sign_between_numbers(chars, pos)) {
        push_name(pos + 1, base, chars[pos] == U'\u00F7' ? "diviso" : "meno", out);
    }
}

// An edition after its ordinal, "2ª ed.": seconda edizione (a lone "ed." may be "editore"). The
// point at the end of the text still ends the sentence.
void edition(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos < 3 || chars.substr(pos, 3) != U"ed." || chars[pos - 1] != ' ' || chars[pos - 2] != U'\u00AA' ||
        !is_ascii_digit(chars[pos - 3]) || common::is_alphanumeric(common::char_at(chars, pos + 3))) {
        return;
    }
    size_t next = pos + 3;
    while (next < chars.size() && text::is_py_space(chars[next])) {
        ++next;
    }
    push_name(next == chars.size() ? pos + 2 : pos + 3, base, "edizione", out);
}

// A minus sign before an amount of money, "-200 €": meno, before the amount's own reading.
void minus_before_money(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (common::minus_before_money(chars, pos, U"€$£¥")) {
        lattice::Candidate c{std::string(), pos + 1, base, 0};
        common::field(c.text, "name", "meno");
        out.push_back(std::move(c));
    }
}

// The unit after the slash of a price at `slash`: a word, or a unit read whole, a word that
// is one too (€/kg, per chilogrammo; €/min, per minuto). Its words and its end.
std::optional<std::pair<std::string, size_t>> per_unit(std::u32string_view chars, size_t slash) {
    std::optional<size_t> word_end = common::small_word_after_slash(chars, slash);
    std::string per = word_end ? text::encode_utf8(chars.substr(slash + 1, *word_end - slash - 1)) : std::string();
    for (const text::PrefixMatch & m : measure::singular().prefix_matches(chars, slash + 1)) {
        if ((m.end == chars.size() || !common::is_alphanumeric(chars[m.end])) && (!word_end || m.end == *word_end)) {
            word_end = m.end;
            per = common::nbsp_as_space(m.row->value);
        }
    }
    if (!word_end) {
        return std::nullopt;
    }
    return std::make_pair("per " + per, *word_end);
}

// The euro sign of a price for each of something, after its amount or before it: 120 €/notte,
// €120/notte, cento venti euro per notte.
void euros_per(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (chars[pos] != U'€') {
        return;
    }
    std::string words;
    std::string amount;
    const size_t slash = number_end(chars, pos + 1, 4, amount);
    if (slash >= chars.size() || chars[slash] != '/' ||
        (slash == pos + 1 && (pos < 2 || chars[pos - 1] != ' ' || !is_ascii_digit(chars[pos - 2]))) ||
        (!amount.empty() && !cardinal::words_into(amount, words))) {
        return;
    }
    const std::optional<std::pair<std::string, size_t>> per = per_unit(chars, slash);
    if (!per) {
        return;
    }
    if (amount == "1") {
        words = "un";
    }
    words += (words.empty() ? "euro " : " euro ") + per->first;
    push_name(per->second, base, words, out);
}

// A price in euros and cents for each of something, "2,50 €/kg", "0,09 €/min": due euro
// cinquanta centesimi per chilogrammo, nove centesimi per minuto.
void cents_per(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U",.", chars[pos - 1]))) {
        return;
    }
    std::string euros;
    const size_t comma = number_end(chars, pos, 4, euros);
    const size_t sign = comma + 3 < chars.size() && chars[comma + 3] == ' ' ? comma + 4 : comma + 3;
    if (comma == pos || sign + 1 >= chars.size() || chars[comma] != ',' || !is_ascii_digit(chars[comma + 1]) ||
        !is_ascii_digit(chars[comma + 2]) || chars[sign] != U'€' || chars[sign + 1] != '/') {
        return;
    }
    const std::optional<std::pair<std::string, size_t>> per = per_unit(chars, sign + 1);
    std::string cents;
    number_end(chars, comma + 1, 2, cents);
    std::string words;
    if (!per || (euros == "0" && cents == "0") || (euros != "0" && !cardinal::words_into(euros, words))) {
        return;
    }
    if (euros == "1") {
        words = "un";
    }
    if (euros != "0") {
        words += " euro";
    }
    if (cents != "0") {
        std::string said;
        cardinal::words_into(cents, said);
        words += (words.empty() ? "" : " ") + (cents == "1" ? std::string("un centesimo") : said + " centesimi");
    }
    push_name(per->second, base, words + " " + per->first, out);
}

// A season and an episode, "S01E05": stagione uno, episodio cinque.
void episode(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    std::string season;
    std::string number;
    const size_t s = chars[pos] == 'S' && (pos == 0 || !common::is_alphanumeric(chars[pos - 1]))
                         ? number_end(chars, pos + 1, 2, season)
                         : pos + 1;
    const size_t e = s > pos + 1 && s < chars.size() && chars[s] == 'E' ? number_end(chars, s + 1, 3, number) : s;
    std::string words = "stagione ";
    if (e <= s + 1 || (e < chars.size() && common::is_alphanumeric(chars[e])) ||
        !cardinal::words_into(season, words)) {
        return;
    }
    words += ", episodio ";
    if (!cardinal::words_into(number, words)) {
        return;
    }
    push_name(e, base, words, out);
}

// A range of two weekdays written short or whole, "lun-ven", "Lun–Sab": da lunedì a venerdì.
void day_range(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr common::WeekDays DAYS = {{"lunedì", "lun"},  {"martedì", "mar"}, {"mercoledì", "mer"},
                                              {"giovedì", "gio"}, {"venerdì", "ven"}, {"sabato", "sab"},
                                              {"domenica", "dom"}};
    constexpr size_t LONGEST = 18;  // "mercoledì-domenica"
    if (const std::optional<common::DayRangeWords> days = common::day_range_at(chars, pos, DAYS, "a", LONGEST)) {
        push_name(days->end, base, "da " + days->words, out);
    }
}

// A rating in stars, "★★★★☆": quattro stelle su cinque; "★★★": tre stelle.
void stars(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::Stars> stars = common::stars(chars, pos);
    std::string words;
    if (!stars || (stars->filled > 1 && !cardinal::words_into(std::to_string(stars->filled), words))) {
        return;
    }
    words += stars->filled == 1 ? "una stella" : " stelle";
    if (stars->total > stars->filled) {
        words += " su ";
        if (!cardinal::words_into(std::to_string(stars->total), words)) {
            return;
        }
    }
    push_name(stars->end, base, words, out);
}

// A coordinate with its minutes, "48°51′N", "2°21′03″E": quarantotto gradi cinquantuno
// primi nord.
void coordinate(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::string_view SIDES[] = {"nord", "sud", "est", "ovest"};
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
    const auto counted = [&](std::string_view digits, std::string_view one, std::string_view many) {
        if (digits == "1") {
            words.append("un").append(one);
        } else {
            cardinal::words_into(digits, words);
            words += many;
        }
    };
    counted(written->degrees, " grado ", " gradi ");
    counted(written->minutes, " primo", " primi");
    if (written->seconds) {
        words.push_back(' ');
        counted(*written->seconds, " secondo", " secondi");
    }
    if (written->side) {
        words.append(" ").append(SIDES[*written->side]);
    }
    push_name(written->end, base, words, out);
}

// A number in hex, an error's code: "0x80070005", zero x otto zero zero sette zero zero zero cinque.
// "0x" after no letter, digit or decimal's mark, one to sixteen hex digits, no letter or digit
// after them; its letters read as capitals.
void hex_number(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos > 0 && text::among(U".,", chars[pos - 1])) {
        return;
    }
    const std::optional<common::DigitWords> hex =
        common::hex_number(chars, pos, "zero x",
                           {" zero", " uno", " due", " tre", " quattro", " cinque", " sei", " sette", " otto", " nove"},
                           {" A", " B", " C", " D", " E", " F"});
    if (hex) {
        push_name(hex->end, base, hex->words, out);
    }
}

// A chemical's CAS number, "CAS 7647-14-5": sette sei quattro sette, uno quattro, cinque.
void cas(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"zero",   "uno", "due",   "tre",  "quattro",
                                                                "cinque", "sei", "sette", "otto", "nove"};
    if (const std::optional<common::DigitWords> found = common::cas_number(chars, pos, DIGITS)) {
        push_name(found->end, base, found->words, out);
    }
}

// A session's or a room's code, "S3-02": S tre zero due, the hyphen unsaid.
void dashed_code(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DashedCode> code = common::dashed_code_at(chars, pos);
    const std::optional<std::string> words =
        code ? common::dashed_code_words(
                   *code,
                   [](std::string_view digits) {
                       std::string said;
                       return cardinal::words_into(digits, said) ? std::optional(said) : std::nullopt;
                   },
                   "punto")
             : std::nullopt;
    if (words) {
        push_name(code->end, base, *words, out);
    }
}

// The side of a coordinate after its degree sign, "45,46° N", "9,19° E": nord, est.
void degree_side(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::string_view SIDES[] = {"nord", "sud", "est", "ovest"};
    const std::optional<size_t> side = common::degree_side_at(chars, pos, 'O');
    if (!side) {
        return;
    }
    push_name(pos + 1, base, SIDES[*side], out);
}

// A number in e-notation, "3.2e5", "1e-3": tre virgola due per dieci elevato a cinque, as
// "3,2e5" reads.
void e_notation(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const size_t end = common::e_notation_end(chars, pos);
    if (end == pos) {
        return;
    }
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(pos, end - pos)), ',', "per",
        [](std::string_view mantissa) -> std::optional<std::string> {
            const size_t comma = mantissa.find(',');
            std::string whole;
            if (!cardinal::words_into(mantissa.substr(0, comma), whole)) {
                return std::nullopt;
            }
            if (comma == std::string_view::npos) {
                return whole;
            }
            std::string fraction;
            return decimals::fraction_reading(mantissa.substr(comma + 1), &fraction)
                       ? std::optional(whole + " virgola " + fraction)
                       : std::nullopt;
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            std::string words = minus ? "dieci elevato a meno " : "dieci elevato a ";
            return cardinal::words_into(exponent, words) ? std::optional(words) : std::nullopt;
        });
    if (!words) {
        return;
    }
    // A unit after it in its plural: "1.5E-3 mol", uno virgola cinque per dieci elevato a meno tre moli.
    std::string said = *words;
    size_t unit_end = end;
    if (end < chars.size() && chars[end] == ' ') {
        for (const text::PrefixMatch & m : measure::plural().prefix_matches(chars, end + 1)) {
            if (m.end == chars.size() || (!common::is_alphanumeric(chars[m.end]) && chars[m.end] != '/')) {
                said = *words + " " + common::nbsp_as_space(m.row->value);
                unit_end = m.end;
            }
            // A unit per unit: "1.5e-3 g/l", grammi per litro.
            if (common::char_at(chars, m.end) != '/') {
                continue;
            }
            for (const text::PrefixMatch & per : measure::singular().prefix_matches(chars, m.end + 1)) {
                if (per.end == chars.size() || !common::is_alphanumeric(chars[per.end])) {
                    said = *words + " " + common::nbsp_as_space(m.row->value) + " per " +
                           common::nbsp_as_space(per.row->value);
                    unit_end = per.end;
                }
            }
        }
    }
    push_name(unit_end, base, said, out);
}

// A version after its v, "v2.3.1": versione due punto tre punto uno; a number after a zero digit by
// digit, "v2.05": versione due punto zero cinque.
void version(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DottedNumbers> dotted = common::v_version(chars, pos, false, true);
    if (!dotted) {
        return;
    }
    // After its noun the v is not said again: la versione v2.3.1.
    const bool named = common::word_before(chars, pos, U"versione") || common::word_before(chars, pos, U"Versione");
    std::string words = named ? "" : "versione ";
    size_t from = pos + 1;
    for (size_t i = 0; i <= dotted->starts.size(); ++i) {
        const size_t to = i < dotted->starts.size() ? dotted->starts[i] - 1 : dotted->end;
        const std::string digits = text::encode_utf8(chars.substr(from, to - from));
        words += i == 0 ? "" : " punto ";
        if (digits.size() > 1 && digits[0] == '0') {
            std::string each;
            for (const char d : digits) {
                decimals::single(d, each);
            }
            words += each;
        } else {
            cardinal::words_into(digits, words);
        }
        from = to + 1;
    }
    push_name(dotted->end, base, words, out);
}

// An even split, "50/50": cinquanta e cinquanta.
void even_split(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const auto number_mark = [&](size_t p) { return text::among(U"/.,:", common::char_at(chars, p)); };
    if (chars.substr(pos, 5) != U"50/50" ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || number_mark(pos - 1))) ||
        common::is_alphanumeric(common::char_at(chars, pos + 5)) ||
        (number_mark(pos + 5) && is_ascii_digit(common::char_at(chars, pos + 6)))) {
        return;
    }
    push_name(pos + 5, base, "cinquanta e cinquanta", out);
}

// An offset from universal time, "UTC+2", "GMT−5": UTC più due, GMT meno cinque.
void zone_offset(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ZoneOffset> z = common::zone_offset_at(chars, pos);
    if (!z) {
        return;
    }
    std::string words = text::encode_utf8(z->zone) + (z->plus ? " più " : " meno ");
    if (!cardinal::words_into(text::encode_utf8(z->hours), words)) {
        return;
    }
    push_name(z->end, base, words, out);
}

// A decade written short, "anni '60": sessanta.
void decade(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if ((chars[pos] != '\'' && chars[pos] != 0x2019) || (pos > 0 && chars[pos - 1] != ' ') || pos + 2 >= chars.size() ||
        !is_ascii_digit(chars[pos + 1]) || !is_ascii_digit(chars[pos + 2]) ||
        (pos + 3 < chars.size() && common::is_alphanumeric(chars[pos + 3]))) {
        return;
    }
    std::string words;
    if (!cardinal::words_into(text::encode_utf8(chars.substr(pos + 1, 2)), words)) {
        return;
    }
    push_name(pos + 3, base, words, out);
}

constexpr std::string_view MONTHS[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                       "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
// The months' abbreviations, in the same order.
constexpr std::u32string_view MONTH_ABBREVIATIONS[] = {U"gen.", U"feb.", U"mar.", U"apr.", U"mag.", U"giu.",
                                                       U"lug.", U"ago.", U"set.", U"ott.", U"nov.", U"dic."};

// Whether an article, a preposition or a weekday and one space stand before `pos`: a day
// and a month with a slash follow them.
bool after_date_word(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view BEFORE[] = {
        U"il",     U"dal",      U"al",   U"entro", U"lunedì", U"martedì", U"mercoledì", U"giovedì", U"venerdì",
        U"sabato", U"domenica", U"lun.", U"mar.",  U"mer.",   U"gio.",    U"ven.",      U"sab.",    U"dom."};
    if (pos < 3 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t b = pos - 1;
    while (b > 0 && chars[b - 1] != ' ') {
        --b;
    }
    std::u32string word(chars.substr(b, pos - 1 - b));
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        word[0] += 'a' - 'A';
    }
    return std::find(std::begin(BEFORE), std::end(BEFORE), word) != std::end(BEFORE);
}

// A day of the month, 1 to 31: the first is "primo".
std::string day_words(uint64_t day) {
    if (day == 1) {
        return "primo";
    }
    std::string words;
    cardinal::words_into(std::to_string(day), words);
    return words;
}

// A day and a month with a slash after an article, a preposition or a weekday, "sabato
// 14/6", "il 1/5": quattordici giugno, primo maggio; elsewhere a day past 12 or a number led by
// a zero, as no fraction is written, "scade 31/10" ("3/4" stays a fraction, "24/7" round the
// clock).
void day_month(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1])))) {
        return;
    }
    const auto day = common::number_at(chars, pos, 2);
    if (!day || day->first == 0 || day->first > 31 || day->second >= chars.size() || chars[day->second] != '/') {
        return;
    }
    const auto month = common::number_at(chars, day->second + 1, 2);
    if (!month || month->first == 0 || month->first > 12 ||
        (month->second < chars.size() &&
         (common::is_alphanumeric(chars[month->second]) || chars[month->second] == '/'))) {
        return;
    }
    const bool zero_led = chars[pos] == '0' || chars[day->second + 1] == '0';
    const bool past_twelve = day->second == pos + 2 && day->first > 12 && !(day->first == 24 && month->first == 7);
    if (!after_date_word(chars, pos) && !zero_led && !past_twelve) {
        return;
    }
    std::string words = day_words(day->first);
    words.append(" ").append(MONTHS[month->first - 1]);
    push_name(month->second, base, words, out);
}

// A day and an abbreviated month, "3 gen.", "1 mar.": tre gennaio, primo marzo. Only after a
// day are "mar." and "set." months.
void day_abbreviated_month(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1])))) {
        return;
    }
    const auto day = common::number_at(chars, pos, 2);
    if (!day || day->first == 0 || day->first > 31 || common::char_at(chars, day->second) != ' ') {
        return;
    }
    const size_t m = day->second + 1;
    for (size_t i = 0; i < std::size(MONTH_ABBREVIATIONS); ++i) {
        const std::u32string_view abbreviation = MONTH_ABBREVIATIONS[i];
        const size_t end = m + abbreviation.size();
        if (chars.substr(m, abbreviation.size()) != abbreviation ||
            common::is_alphanumeric(common::char_at(chars, end))) {
            continue;
        }
        std::string words = day_words(day->first);
        words.append(" ").append(MONTHS[i]);
        push_name(end, base, words, out);
    }
}

// A bar code after its name, "EAN 4006381333931", and a pet's chip, "microchip 380260000123456":
// digit by digit.
void bar_code(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    std::optional<size_t> end = common::bar_code_end(chars, pos);
    end = end ? end
              : common::chip_number_end(chars, pos,
                                        {U"microchip", U"Microchip", U"microchip:", U"Microchip:", U"chip", U"chip:",
                                         U"Chip:", U"n.", U"n°"});
    end = end ? end : common::number_sign_code_end(chars, pos, {U"n.", U"N.", U"nr.", U"Nr.", U"n°"});
    if (!end) {
        return;
    }
    const size_t e = *end;
    std::string words;
    for (size_t i = pos; i < e; ++i) {
        if (i > pos) {
            words.push_back(' ');
        }
        cardinal::words_into(std::string(1, static_cast<char>(chars[i])), words);
    }
    push_name(e, base, words, out);
}

// An Italian telephone number, "06 1234 5678", "333 123 4567", "+39 06 1234 5678": digit by
// digit. Groups parted by single blanks; a landline begins with 0 and has eight to eleven digits,
// a mobile begins with 3 and has ten, its first group at least two (grouped thousands have one).
void telephone(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const bool code = chars.substr(pos, 4) == U"+39 ";
    const size_t from = code ? pos + 4 : pos;
    if ((pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ',')) ||
        from >= chars.size() || (chars[from] != '0' && chars[from] != '3')) {
        return;
    }
    size_t digits = 0;
    size_t first = 0;
    size_t e = from;
    while (digits <= 11) {
        const size_t group = common::digit_run_end(chars, e);
        digits += group - e;
        first = first == 0 ? group - e : first;
        e = group;
        if (e + 1 >= chars.size() || chars[e] != ' ' || !common::is_ascii_digit(chars[e + 1])) {
            break;
        }
        ++e;
    }
    const bool landline = chars[from] == '0' && digits >= 8 && digits <= 11;
    const bool mobile = chars[from] == '3' && digits == 10 && first >= 2;
    const bool decimal = e + 1 < chars.size() && chars[e] == ',' && common::is_ascii_digit(chars[e + 1]);
    if ((!landline && !mobile) || decimal || (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    std::string words = code ? "più trentanove" : "";
    for (size_t i = from; i < e; ++i) {
        if (chars[i] != ' ') {
            words += words.empty() ? "" : " ";
            cardinal::words_into(std::string(1, static_cast<char>(chars[i])), words);
        }
    }
    push_name(e, base, words, out);
}

// Two sizes with a slash after a size word, "taglia 38/40", or in brackets after such a pair,
// "taglia 36/38 (40/42)": trentotto quaranta, no fraction.
void sizes(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::initializer_list<std::u32string_view> SIZES = {U"taglia", U"Taglia", U"taglie", U"Taglie"};
    if (!is_ascii_digit(chars[pos])) {
        return;
    }
    std::string first;
    std::string second;
    const size_t slash = number_end(chars, pos, 2, first);
    const size_t e = slash > pos && common::char_at(chars, slash) == '/' ? number_end(chars, slash + 1, 2, second)
                                                                          : pos;
    if (e <= slash + 1 || common::is_alphanumeric(common::char_at(chars, e)) || common::char_at(chars, e) == '/') {
        return;
    }
    if (!common::any_word_before(chars, pos, SIZES) &&
        !common::size_pair_after_words(chars, pos, text::encode_utf8(chars.substr(pos, e - pos)), SIZES)) {
        return;
    }
    std::string words;
    if (!cardinal::words_into(first, words)) {
        return;
    }
    words.push_back(' ');
    if (!cardinal::words_into(second, words)) {
        return;
    }
    push_name(e, base, words, out);
}

// A VAT number after its name, "P.IVA 12345678901", "Partita IVA: 12345678901": digit by digit.
void vat_number(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view NAMES[] = {U"IVA", U"IVA:", U"P.IVA", U"P.IVA:", U"P.Iva", U"P.Iva:"};
    static constexpr std::string_view DIGITS[] = {"zero",   "uno", "due",   "tre",  "quattro",
                                                  "cinque", "sei", "sette", "otto", "nove"};
    const size_t end = common::digit_run_end(chars, pos);
    if (end != pos + 11 || common::is_alphanumeric(common::char_at(chars, end)) ||
        !common::any_word_before(chars, pos, NAMES)) {
        return;
    }
    std::string words;
    for (size_t i = pos; i < end; ++i) {
        words.append(words.empty() ? "" : " ").append(DIGITS[chars[i] - '0']);
    }
    push_name(end, base, words, out);
}

// A numbered act and its year after its number's word, "legge n. 7/2009": sette barra duemila
// nove, no month; so an invoice's number, "fattura n. 2024/117", each zero before the number
// after the slash said, "2024/0153": duemila ventiquattro barra zero centocinquantatré.
void act_number(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view NUMBERS[] = {U"n.", U"N.", U"nr.", U"n°", U"numero", U"legge", U"Legge"};
    if (chars[pos] == '0' || !common::any_word_before(chars, pos, NUMBERS)) {
        return;
    }
    const auto number = common::number_at(chars, pos, 5);
    const size_t after_slash = number ? number->second + 1 : pos;
    const auto year = number && common::char_at(chars, number->second) == '/' ? common::number_at(chars, after_slash, 8)
                                                                              : std::nullopt;
    if (!year || common::is_alphanumeric(common::char_at(chars, year->second)) ||
        (text::among(U"/.,-", common::char_at(chars, year->second)) &&
         is_ascii_digit(common::char_at(chars, year->second + 1)))) {
        return;
    }
    std::string zeros;
    for (size_t k = after_slash; chars[k] == '0' && is_ascii_digit(common::char_at(chars, k + 1)); ++k) {
        zeros += "zero ";
    }
    std::string words;
    if (cardinal::words_into(std::to_string(number->first), words) &&
        cardinal::words_into(std::to_string(year->first), words += " barra " + zeros)) {
        push_name(year->second, base - 1, words, out);
    }
}

// A month and a year of this era, as on a label, "12/2027", "03.2027": dicembre duemila
// ventisette.
void month_year(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!is_ascii_digit(chars[pos]) || (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) ||
                                                    text::among(U"/.,", chars[pos - 1])))) {
        return;
    }
    const auto month = common::number_at(chars, pos, 2);
    const size_t mark = month ? month->second : pos;
    const char32_t sep = common::char_at(chars, mark);
    if (!month || month->first == 0 || month->first > 12 || (sep != '/' && (sep != '.' || mark != pos + 2))) {
        return;
    }
    const auto year = common::number_at(chars, mark + 1, 4);
    if (!year || year->second != mark + 5 || year->first < 1900 || year->first > 2099 ||
        is_ascii_digit(common::char_at(chars, year->second)) ||
        (text::among(U"/.,", common::char_at(chars, year->second)) &&
         is_ascii_digit(common::char_at(chars, year->second + 1)))) {
        return;
    }
    // An article takes no bare month: "entro il 05/2027", entro il mese di maggio.
    static constexpr std::u32string_view ARTICLES[] = {U"il", U"Il", U"del", U"dal", U"Dal", U"al", U"nel", U"Nel"};
    std::string words = common::any_word_before(chars, pos, ARTICLES) ? "mese di " : "";
    words += MONTHS[month->first - 1];
    words.push_back(' ');
    if (!cardinal::words_into(std::to_string(year->first), words)) {
        return;
    }
    push_name(year->second, base, words, out);
}

// The singular and plural names of the whole unit abbreviation after one space at `p`
// ("1/2 kg": chilogrammo, chilogrammi) and where it ends.
struct UnitAfter {
    std::string singular, plural;
    size_t end;
};
std::optional<UnitAfter> unit_after(std::u32string_view chars, size_t p) {
    std::optional<UnitAfter> found;
    if (common::char_at(chars, p) == ' ') {
        walk_keys(measure::singular(), chars, p + 1, [&](size_t e, const text::Row & row) {
            if (!common::is_alphanumeric(common::char_at(chars, e)) && (!found || e > found->end)) {
                found = UnitAfter{row.value, row.value, e};
            }
        });
        walk_keys(measure::plural(), chars, p + 1, [&](size_t e, const text::Row & row) {
            if (found && e == found->end) {
                found->plural = row.value;
            }
        });
    }
    return found;
}

// A proper fraction of a denominator up to ten at `pos`, "3/4", "2/3", free of the numbers
// around it: its numerator, denominator and end.
struct Fraction {
    uint64_t numerator, denominator;
    size_t end;
};
std::optional<Fraction> proper_fraction(std::u32string_view chars, size_t pos) {
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1])))) {
        return std::nullopt;
    }
    const auto num = common::number_at(chars, pos, 1);
    const size_t slash = num ? num->second : pos;
    const auto den = slash < chars.size() && chars[slash] == '/' ? common::number_at(chars, slash + 1, 2) : std::nullopt;
    if (!den || num->first == 0 || den->first <= num->first || den->first > 10 || chars[slash + 1] == '0' ||
        common::is_alphanumeric(common::char_at(chars, den->second)) ||
        (text::among(U"/.,", common::char_at(chars, den->second)) &&
         is_ascii_digit(common::char_at(chars, den->second + 1)))) {
        return std::nullopt;
    }
    return Fraction{num->first, den->first, den->second};
}

// A fraction sign at `pos`, "¾", "⅓", "½": its fraction, nothing before a letter or a digit.
std::optional<Fraction> fraction_sign(std::u32string_view chars, size_t pos) {
    static constexpr struct {
        char32_t sign;
        uint64_t numerator, denominator;
    } SIGNS[] = {{U'½', 1, 2}, {U'¼', 1, 4}, {U'¾', 3, 4}, {U'⅓', 1, 3}, {U'⅔', 2, 3},
                 {U'⅕', 1, 5}, {U'⅖', 2, 5}, {U'⅗', 3, 5}, {U'⅘', 4, 5}, {U'⅙', 1, 6},
                 {U'⅚', 5, 6}, {U'⅛', 1, 8}, {U'⅜', 3, 8}, {U'⅝', 5, 8}, {U'⅞', 7, 8}};
    if (common::is_alphanumeric(common::char_at(chars, pos + 1))) {
        return std::nullopt;
    }
    for (const auto & s : SIGNS) {
        if (chars[pos] == s.sign) {
            return Fraction{s.numerator, s.denominator, pos + 1};
        }
    }
    return std::nullopt;
}

// tre quarti, due terzi, un quarto; a half is `half` (un mezzo, mezzo, mezza).
std::string fraction_words(const Fraction & f, std::string_view half) {
    static constexpr std::string_view PARTS[] = {"mezz",   "terz",  "quart", "quint", "sest",
                                                 "settim", "ottav", "non",   "decim"};
    const std::string_view part = PARTS[f.denominator - 2];
    std::string words;
    if (f.numerator > 1) {
        cardinal::words_into(std::to_string(f.numerator), words);
        words.append(" ").append(part).append("i");
    } else if (f.denominator == 2) {
        words = half;
    } else {
        words.append("un ").append(part).append("o");
    }
    return words;
}

// mezzo or mezza as the unit or noun at `p` asks.
std::string_view half_before(std::u32string_view chars, size_t p) {
    return cardinal::counted_form(chars, p, true).value_or("mezzo");
}

// A proper fraction, "3/4", "2/3": tre quarti, due terzi; "1/2" is un mezzo, and mezzo or
// mezza before a noun. Before a unit it is a part of one: 3/4 kg tre quarti di chilogrammo,
// 1/2 l mezzo litro. After a date word it is a day and a month.
void fraction(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    // A shutter's time, "1/250 s": un duecentocinquantesimo di secondo.
    if (chars[pos] == '1' && common::char_at(chars, pos + 1) == '/' &&
        (pos == 0 || !(common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1])))) {
        const size_t den_end = common::digit_run_end(chars, pos + 2);
        const size_t unit = den_end + (common::char_at(chars, den_end) == ' ' ? 1 : 0);
        const size_t unit_end = unit + (common::starts_with(chars, unit, U"sec") ? 3 : 1);
        std::string den;
        common::append_chars(den, chars.substr(pos + 2, den_end - pos - 2));
        static constexpr std::pair<std::string_view, std::string_view> THOUSANDTHS[] = {
            {"1000", "millesimo"}, {"2000", "duemillesimo"}, {"4000", "quattromillesimo"}, {"8000", "ottomillesimo"}};
        std::optional<std::string> nth;
        if (den.size() >= 2 && den.size() <= 3 && den[0] != '0' && den != "10") {
            nth = ordinal::masculine(den);
        }
        for (const auto & [digits, words] : THOUSANDTHS) {
            nth = den == digits ? std::optional(std::string(words)) : nth;
        }
        if (nth && common::char_at(chars, unit) == 's' && !common::is_alphanumeric(common::char_at(chars, unit_end))) {
            push_name(unit_end, base, "un " + *nth + " di secondo", out);
            return;
        }
    }
    std::optional<Fraction> f = proper_fraction(chars, pos);
    if (!f && (pos == 0 || !is_ascii_digit(chars[pos - 1]))) {
        f = fraction_sign(chars, pos);
    }
    if (!f || after_date_word(chars, pos)) {
        return;
    }
    if (const std::optional<UnitAfter> unit = unit_after(chars, f->end)) {
        const std::u32string name = text::decode_utf8(unit->singular);
        const std::string half(half_before(name, 0));
        const std::string words = fraction_words(*f, half);
        push_name(unit->end, base, words + (words == half ? " " : " di ") + unit->singular, out);
        return;
    }
    const bool noun = common::char_at(chars, f->end) == ' ' && f->end + 1 < chars.size();
    const std::string half = f->denominator == 2 && noun
                                 ? std::string(cardinal::counted_form(chars, f->end + 1, true).value_or("un mezzo"))
                                 : "un mezzo";
    push_name(f->end, base, fraction_words(*f, half), out);
}

// A whole number and a proper fraction, "2 3/4", "1 1/4 kg": due e tre quarti; before a
// unit the unit between them, un chilogrammo e un quarto, due litri e mezzo. (A half before
// a noun is the cardinal's: una tazza e mezza.)
void mixed_number(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!is_ascii_digit(chars[pos]) || (pos > 0 && chars[pos - 1] != ' ') || chars[pos] == '0') {
        return;
    }
    const auto whole = common::number_at(chars, pos, 3);
    if (!whole || whole->second >= chars.size()) {
        return;
    }
    // The fraction after a blank, or a sign glued to the number: 2¼.
    std::optional<Fraction> f = fraction_sign(chars, whole->second);
    if (!f && chars[whole->second] == ' ' && whole->second + 1 < chars.size()) {
        f = proper_fraction(chars, whole->second + 1);
        if (!f) {
            f = fraction_sign(chars, whole->second + 1);
        }
    }
    if (!f) {
        return;
    }
    std::string words;
    if (const std::optional<UnitAfter> unit = unit_after(chars, f->end)) {
        const std::u32string name = text::decode_utf8(unit->singular);
        if (whole->first == 1) {
            words = std::string(cardinal::counted_form(name, 0, false).value_or("un")) + " " + unit->singular;
        } else if (cardinal::words_into(std::to_string(whole->first), words)) {
            words += " " + unit->plural;
        }
        push_name(unit->end, base - 2, words + " e " + fraction_words(*f, half_before(name, 0)), out);
        return;
    }
    if (f->denominator == 2 && common::char_at(chars, f->end) == ' ' &&
        cardinal::counted_form(chars, f->end + 1, true)) {
        return;
    }
    if (cardinal::words_into(std::to_string(whole->first), words)) {
        push_name(f->end, base - 2, words + " e " + fraction_words(*f, "mezzo"), out);
    }
}

// A run of digits with a leading zero, a postcode or a code: 00184 is zero zero uno otto
// quattro, digit by digit. A time (09:30), a decimal (0,5) or a date takes it otherwise.
void leading_zero(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (chars[pos] != '0' ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,:-+", chars[pos - 1])))) {
        return;
    }
    size_t e = pos;
    while (e < chars.size() && e - pos <= 12 && is_ascii_digit(chars[e])) {
        ++e;
    }
    const char32_t after = common::char_at(chars, e);
    if (e - pos < 3 || e - pos > 12 || common::is_alphanumeric(after) ||
        (text::among(U"/.,:-", after) && is_ascii_digit(common::char_at(chars, e + 1)))) {
        return;
    }
    std::string words;
    for (size_t k = pos; k < e; ++k) {
        if (!words.empty()) {
            words += ' ';
        }
        cardinal::words_into(std::string(1, static_cast<char>(chars[k])), words);
    }
    push_name(e, base, words, out);
}

// A quarter or a half of a year, "Q1/2026": Q uno duemila ventisei, as "Q1 2026" reads.
void quarter(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(chars, pos);
    std::string words = period ? period->letters + " " : std::string();
    if (!period || period->quarter.empty() || !cardinal::words_into(period->quarter, words)) {
        return;
    }
    words.push_back(' ');
    if (!cardinal::words_into(period->year, words)) {
        return;
    }
    push_name(period->end, base, words, out);
}

// Two numbers after a name, odds "quota 5/2": cinque a due; a blood pressure "pressione
// 120/80": cento venti su ottanta; no fraction.
template <typename Words>
void named_pair(std::u32string_view chars, size_t pos, int64_t base, const Words & names, std::string_view join,
                std::vector<lattice::Candidate> & out) {
    const std::optional<common::SlashNumbers> pair = common::odds_after(chars, pos, names);
    std::string words;
    if (!pair || !cardinal::words_into(pair->first, words)) {
        return;
    }
    words += join;
    if (!cardinal::words_into(pair->second, words)) {
        return;
    }
    push_name(pair->end, base, words, out);
}

void odds(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"quota", U"Quota", U"quote", U"Quote"};
    named_pair(chars, pos, base, WORDS, " a ", out);
}

void blood_pressure(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"pressione",  U"Pressione", U"pressione:",
                                                    U"Pressione:", U"arteriosa", U"arteriosa:"};
    named_pair(chars, pos, base, WORDS, " su ", out);
}

// An absolute value of a letter or a number, "|x|", "|-5|": valore assoluto di x.
void absolute_value(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::AbsoluteValue> value = common::absolute_value(chars, pos);
    if (!value) {
        return;
    }
    std::string words = value->minus ? "valore assoluto di meno " : "valore assoluto di ";
    if (value->letter) {
        words += value->value;
    } else if (!cardinal::words_into(value->value, words)) {
        return;
    }
    push_name(value->end, base, words, out);
}

// A chemical formula with its counts in subscript, "H₂O", "CO₂", or in digits before another
// element, "H2SO4" (not "MP3"), or an ion with its charge, "Fe³⁺", "Cl⁻": H due O, C O due,
// H due S O quattro, Fe tre più, Cl meno.
void formula(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::Formula> formula = common::chemical_formula(chars, pos);
    if (!formula) {
        return;
    }
    std::string words = common::formula_words(*formula, [](const std::string & count) {
        std::string said;
        cardinal::words_into(count, said);
        return said;
    });
    words += formula->sign == '+' ? " pi\xC3\xB9" : formula->sign == '-' ? " meno" : "";
    push_name(formula->end, base, words, out);
}

// A season or a fiscal year, "2023/24", and round the clock, "24/7": the two numbers,
// duemila ventitré ventiquattro, ventiquattro sette; a case's number and its year of four digits,
// "145/2027", not a month's, with "barra" between: cento quarantacinque barra duemila ventisette.
void season(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1])))) {
        return;
    }
    const size_t slash = common::digit_run_end(chars, pos);
    const size_t end = slash < chars.size() && chars[slash] == '/' ? common::digit_run_end(chars, slash + 1) : slash;
    if (end == slash || end == slash + 1 || common::is_alphanumeric(common::char_at(chars, end)) ||
        (text::among(U"/.,", common::char_at(chars, end)) && is_ascii_digit(common::char_at(chars, end + 1)))) {
        return;
    }
    const std::string first = text::encode_utf8(chars.substr(pos, slash - pos));
    const std::string second = text::encode_utf8(chars.substr(slash + 1, end - slash - 1));
    const std::optional<common::SlashPair> pair = common::slash_pair(first + "/" + second);
    const bool case_number = pair && !pair->season && second.size() == 4 && !(first.size() == 2 && first <= "12");
    std::string words;
    if (!((pair && pair->season) || case_number || (first == "24" && second == "7")) ||
        !cardinal::words_into(first, words)) {
        return;
    }
    words += case_number ? " barra " : " ";
    if (cardinal::words_into(second, words)) {
        push_name(end, base, words, out);
    }
}

// A score out of 5, 10, 20, 30 or 100 that is no fraction read above: a decimal one, "4,5/5",
// a full one, "10/10", or one out of more than ten, "15/20", "92/100": quattro virgola cinque
// su cinque, dieci su dieci.
void score(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U"/.,", chars[pos - 1]))) ||
        after_date_word(chars, pos)) {
        return;
    }
    const auto num = common::number_at(chars, pos, 3);
    const bool decimal =
        num && num->second + 1 < chars.size() && chars[num->second] == ',' && is_ascii_digit(chars[num->second + 1]);
    const size_t slash = decimal ? num->second + 2 : num ? num->second : pos;
    const auto den =
        slash < chars.size() && chars[slash] == '/' ? common::number_at(chars, slash + 1, 3) : std::nullopt;
    if (!den || chars[slash + 1] == '0' ||
        (den->first != 5 && den->first != 10 && den->first != 20 && den->first != 30 && den->first != 100) ||
        num->first > den->first || (decimal && num->first == den->first) ||
        (!decimal && num->first != den->first && den->first <= 10) ||
        common::is_alphanumeric(common::char_at(chars, den->second)) ||
        (text::among(U"/.,", common::char_at(chars, den->second)) &&
         is_ascii_digit(common::char_at(chars, den->second + 1)))) {
        return;
    }
    std::string words;
    cardinal::words_into(text::encode_utf8(chars.substr(pos, num->second - pos)), words);
    if (decimal) {
        words.append(" virgola ");
        cardinal::words_into(std::string(1, static_cast<char>(chars[num->second + 1])), words);
    }
    words.append(" su ");
    cardinal::words_into(text::encode_utf8(chars.substr(slash + 1, den->second - slash - 1)), words);
    push_name(den->second, base, words, out);
}

// A count in thousands written short before a word that counts, "1.5K follower":
// millecinquecento follower.
void thousands(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ThousandsCount> count =
        common::thousands_count(chars, pos, {U"iscritt", U"visualizzazion", U"utent", U"membr", U"vot", U"abbonat"});
    std::string words;
    if (count && cardinal::words_into(count->digits, words)) {
        push_name(count->end, base, words, out);
    }
}

// The unit a price is for, after "al" and its currency's sign or "euro": "2,50 € al kg", "5 euro
// al kg", al chilogrammo; a square or cubic unit after any word: "prezzo al m²", al metro quadrato.
void unit_after_price(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (!common::starts_with(chars, pos, U"al ") || pos < 2 || chars[pos - 1] != ' ') {
        return;
    }
    const bool price = text::among(U"€$£", chars[pos - 2]) || common::word_before(chars, pos, U"euro");
    for (const text::PrefixMatch & m : measure::singular().prefix_matches(chars, pos + 3)) {
        const std::u32string_view key = chars.substr(pos + 3, m.end - pos - 3);
        const bool area = key == U"mq" || key == U"mc" || text::among(U"23\u00B2\u00B3", key.back());
        if ((price || area) && (m.end == chars.size() || !(common::is_alphanumeric(chars[m.end]) ||
                                                           text::among(U"\u00B2\u00B3", chars[m.end])))) {
            push_name(m.end, base, "al " + common::nbsp_as_space(m.row->value), out);
        }
    }
}

// A square or cubic unit after a word and no number, "in m²", "(m³)": in metri quadrati; after
// "per" one, per metro quadrato.
void bare_area(std::u32string_view chars, size_t pos, int64_t base, std::vector<lattice::Candidate> & out) {
    if (pos == 0 || common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '/' ||
        common::word_before(chars, pos, U"al")) {
        return;
    }
    const size_t before = chars[pos - 1] == ' ' && pos >= 2 ? pos - 2 : pos - 1;
    if (common::is_ascii_digit(chars[before])) {
        return;
    }
    const bool one = common::word_before_either_case(chars, pos, U"per");
    for (const text::PrefixMatch & m : (one ? measure::singular() : measure::plural()).prefix_matches(chars, pos)) {
        if (text::among(U"\u00B2\u00B3", chars[m.end - 1]) &&
            (m.end == chars.size() || !common::is_alphanumeric(chars[m.end]))) {
            push_name(m.end, base, m.row->value, out);
        }
    }
}

}  // namespace

const text::Table & graph() {
    static const text::Table GRAPH = build_graph();
    return GRAPH;
}

void Whitelist::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    episode(chars, pos, base_, out);
    number_and_letter(chars, pos, base_, out);
    number_slash_letter(chars, pos, base_, out);
    sign_and_number(chars, pos, base_, out);
    operation_sign(chars, pos, base_, out);
    age_noun(chars, pos, base_, out);
    edition(chars, pos, base_, out);
    minus_before_money(chars, pos, base_, out);
    euros_per(chars, pos, base_, out);
    cents_per(chars, pos, base_, out);
    unit_after_price(chars, pos, base_, out);
    bare_area(chars, pos, base_, out);
    stars(chars, pos, base_, out);
    day_range(chars, pos, base_, out);
    coordinate(chars, pos, base_, out);
    degree_side(chars, pos, base_, out);
    hex_number(chars, pos, base_, out);
    cas(chars, pos, base_, out);
    dashed_code(chars, pos, base_, out);
    e_notation(chars, pos, base_, out);
    thousands(chars, pos, base_, out);
    version(chars, pos, base_, out);
    even_split(chars, pos, base_, out);
    zone_offset(chars, pos, base_, out);
    decade(chars, pos, base_, out);
    day_month(chars, pos, base_, out);
    day_abbreviated_month(chars, pos, base_, out);
    fraction(chars, pos, base_, out);
    mixed_number(chars, pos, base_, out);
    leading_zero(chars, pos, base_, out);
    score(chars, pos, base_, out);
    season(chars, pos, base_, out);
    quarter(chars, pos, base_, out);
    absolute_value(chars, pos, base_, out);
    formula(chars, pos, base_, out);
    odds(chars, pos, base_, out);
    blood_pressure(chars, pos, base_, out);
    bar_code(chars, pos, base_, out);
    telephone(chars, pos, base_, out);
    sizes(chars, pos, base_, out);
    month_year(chars, pos, base_, out);
    act_number(chars, pos, base_, out);
    vat_number(chars, pos, base_, out);
    // A milestone before its number, "al km 45", "Km 0": al chilometro quarantacinque.
    if ((common::starts_with(chars, pos, U"km ") || common::starts_with(chars, pos, U"Km ")) &&
        is_ascii_digit(common::char_at(chars, pos + 3)) && (pos == 0 || !common::is_alphanumeric(chars[pos - 1])) &&
        !(pos > 1 && is_ascii_digit(chars[pos - 2]))) {
        push_name(pos + 2, base_, "chilometro", out);
    }
    // An abbreviation starts a word: the "n." of "min." is no "numero".
    if (pos > 0 && common::is_alphabetic(chars[pos]) && common::is_alphabetic(chars[pos - 1])) {
        return;
    }
    walk_keys(graph(), chars, pos, [&](size_t end, const text::Row & row) {
        // The point of an abbreviation at the end of the text still ends the sentence.
        const bool last = std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(end), chars.end(), text::is_py_space);
        lattice::Candidate c{std::string(), last && row.key.back() == '.' ? end - 1 : end, base_ + row.weight, 0};
        common::field(c.text, "name", row.value);
        out.push_back(std::move(c));
    });
    // An abbreviation after an elided article, "dell'art.": dell'articolo.
    size_t apostrophe = pos;
    while (apostrophe < chars.size() && apostrophe - pos < 5 && common::is_ascii_letter(chars[apostrophe])) {
        ++apostrophe;
    }
    if (apostrophe == pos || apostrophe + 1 >= chars.size() ||
        (chars[apostrophe] != '\'' && chars[apostrophe] != 0x2019)) {
        return;
    }
    const std::string article = text::encode_utf8(chars.substr(pos, apostrophe + 1 - pos));
    walk_keys(graph(), chars, apostrophe + 1, [&](size_t end, const text::Row & row) {
        if (row.key.back() == '.') {
            push_name(end, base_ + row.weight, article + row.value, out);
        }
    });
    // A road after an elided article, "sull'A14": sull'A quattordici.
    const size_t road = apostrophe + 1;
    const size_t road_end = common::digit_run_end(chars, road + 1);
    std::string words = article + text::encode_utf8(chars.substr(road, 1)) + " ";
    if (chars[road] >= 'A' && chars[road] <= 'Z' && road_end > road + 1 && road_end <= road + 3 &&
        !common::is_alphanumeric(common::char_at(chars, road_end)) &&
        cardinal::words_into(text::encode_utf8(chars.substr(road + 1, road_end - road - 1)), words)) {
        push_name(road_end, base_, words, out);
    }
}

}  // namespace talvex_textnorm::lang::it::taggers::whitelist
