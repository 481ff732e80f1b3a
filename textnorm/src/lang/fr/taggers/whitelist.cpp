#include "whitelist.h"

#include "cardinal.h"
#include "decimals.h"
#include "time.h"

#include "../verbalizers/ordinal.h"

#include "../../common.h"

#include "../../../embedded.h"

#include <algorithm>
#include <set>

namespace talvex_textnorm::lang::fr::taggers::whitelist {

namespace {

// Units read only after a number: 5 km, 500 mg.
const text::Table & units() {
    static const text::Table UNITS = common::embedded_table("fr-units.tsv");
    return UNITS;
}

const text::Table & whitelist() {
    static const text::Table WHITELIST = [] {
        std::set<std::string> unit_readings;
        for (const text::Row & row : units().rows) {
            unit_readings.insert(row.value);
        }
        const std::vector<std::vector<std::string>> small = text::csv_rows(talvex_textnorm_data("fr-whitelist.tsv"));
        const std::vector<std::vector<std::string>> written = common::with_written_capitals(small);
        std::vector<text::Row> rows;
        for (size_t i = 0; i < small.size(); ++i) {
            // A unit keeps its small reading: Go gigaoctets.
            if (small[i].size() >= 2) {
                const bool unit = unit_readings.count(small[i][1]) > 0;
                rows.push_back({small[i][0], unit ? small[i][1] : written[i][1], 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return WHITELIST;
}

const std::u32string & first() {
    static const std::u32string FIRST = [] {
        std::u32string chars;
        for (const text::Row & row : whitelist().rows) {
            if (!row.key.empty()) {
                chars.push_back(text::decode_utf8(row.key)[0]);
            }
        }
        return chars;
    }();
    return FIRST;
}

// Whether a digit, and at most one space, stand before `pos`.
bool after_number(std::u32string_view chars, size_t pos) {
    const size_t d = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    return d > 0 && cardinal::is_ascii_digit(chars[d - 1]);
}

// Whether one space and a number, signed or not, follow `end`: the
// "min." of "min. 12 °C" is "minimum", that of "5 min." minutes.
bool before_number(std::u32string_view chars, size_t end) {
    const size_t digit = text::among(U"-\u2212", common::char_at(chars, end + 1)) ? end + 2 : end + 1;
    return common::char_at(chars, end) == ' ' && cardinal::is_ascii_digit(common::char_at(chars, digit));
}

// "M." after an initial is one too: J. M. Dupont.
bool after_initial(std::u32string_view chars, size_t pos) {
    return pos >= 3 && chars[pos - 1] == ' ' && chars[pos - 2] == '.' && chars[pos - 3] >= 'A' && chars[pos - 3] <= 'Z';
}

// Whether a century in Roman numerals, "XIXe", "Ier", and one space come before `pos`: the
// "s." after it is "siècle".
bool after_century(std::u32string_view chars, size_t pos) {
    size_t b = pos >= 2 && chars[pos - 1] == ' ' ? pos - 1 : 0;
    const size_t e = b;
    if (b > 0 && chars[b - 1] == 'r') {
        --b;
    }
    if (b == 0 || chars[b - 1] != 'e') {
        return false;
    }
    --b;
    const size_t letters = b;
    while (b > 0 && text::among(U"IVXLC", chars[b - 1])) {
        --b;
    }
    return b < letters && e > letters && (b == 0 || !common::is_alphanumeric(chars[b - 1]));
}

// Whether one space and a year of four digits follow `end`: the "v." before it is "vers".
bool before_year(std::u32string_view chars, size_t end) {
    if (end + 5 > chars.size() || chars[end] != ' ') {
        return false;
    }
    for (size_t i = end + 1; i < end + 5; ++i) {
        if (!cardinal::is_ascii_digit(chars[i])) {
            return false;
        }
    }
    return end + 5 == chars.size() || !common::is_alphanumeric(chars[end + 5]);
}

// The singular of a unit name, said after a number below two: un degré, 1,5 mètre carré.
const text::Table & singulars() {
    static const text::Table SINGULARS = common::embedded_table("fr-unit-singulars.tsv");
    return SINGULARS;
}

// Whether the number before `pos` (and one space) is below two: 1, 0,5, 1,75; not 11 nor
// the last group of 1 000.
// Where an abbreviation matched up to `end` stops: before its point when the text ends
// there, so that the point still ends the sentence ("Fermé dim.": Fermé dimanche.).
size_t final_point(std::u32string_view chars, const text::Row & row, size_t end) {
    const bool last = std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(end), chars.end(), text::is_py_space);
    return last && !row.key.empty() && row.key.back() == '.' ? end - 1 : end;
}

bool after_number_below_two(std::u32string_view chars, size_t pos) {
    size_t e = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    size_t b = e;
    while (b > 0 && cardinal::is_ascii_digit(chars[b - 1])) {
        --b;
    }
    if (b > 1 && chars[b - 1] == ',' && cardinal::is_ascii_digit(chars[b - 2])) {
        e = b - 1;
        b = e;
        while (b > 0 && cardinal::is_ascii_digit(chars[b - 1])) {
            --b;
        }
    }
    // A half, 1/2, counts less than two: une demi-cuillère.
    if (e == b + 1 && chars[b] == '2' && b > 1 && chars[b - 1] == '/' && chars[b - 2] == '1') {
        return b == 2 || !common::is_alphanumeric(chars[b - 3]);
    }
    const bool grouped =
        b > 1 && (chars[b - 1] == ' ' || chars[b - 1] == '.') && cardinal::is_ascii_digit(chars[b - 2]);
    return e == b + 1 && (chars[b] == '0' || chars[b] == '1') && !grouped &&
           (b == 0 || !common::is_alphanumeric(chars[b - 1]));
}

// Whether a number of a million or more whose last six digits are zeros, and one space, come
// before `pos`: a unit or a noun after it takes "de", deux millions d'euros; not after a
// dollar sign, whose amount says its own.
bool after_round_million(std::u32string_view chars, size_t pos) {
    size_t b = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : pos;
    size_t digits = 0;
    size_t zeros = 0;
    while (b > 0 && (cardinal::is_ascii_digit(chars[b - 1]) ||
                     (text::among(U" .\u00A0\u202F", chars[b - 1]) && b > 1 && cardinal::is_ascii_digit(chars[b - 2]) &&
                      digits % 3 == 0 && digits > 0))) {
        --b;
        if (cardinal::is_ascii_digit(chars[b])) {
            zeros = zeros == digits && chars[b] == '0' ? zeros + 1 : zeros;
            ++digits;
        }
    }
    return digits > 6 && zeros >= 6 &&
           (b == 0 || (!common::is_alphanumeric(chars[b - 1]) && !text::among(U",$", chars[b - 1])));
}

// Whether a count of millions written short and one blank come before `pos`: "1,2M ".
bool after_short_million(std::u32string_view chars, size_t pos) {
    if (pos < 3 || chars[pos - 1] != ' ' || chars[pos - 2] != 'M') {
        return false;
    }
    size_t b = pos - 2;
    while (b > 0 && pos - 2 - b < 5 && (cardinal::is_ascii_digit(chars[b - 1]) || chars[b - 1] == ',')) {
        --b;
    }
    const std::optional<common::ShortCount> count = common::short_count(chars, b);
    return count && count->scale == 'M' && count->end == pos - 1;
}

// `words` after "de", elided before a vowel: de kilomètres, d'euros.
std::string with_de(const std::string & words) {
    return (text::among(U"aeiouéh", text::decode_utf8(words)[0]) ? "d'" : "de ") + words;
}

// The end of a noun at `pos`, a word in lower case that is no function word and ends at the
// end, a blank or a mark (no apostrophe nor hyphen); `pos` for none.
size_t noun_end(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view NOT_NOUNS[] = {
        U"de",      U"du",    U"des",    U"le",   U"la",    U"les",   U"un",      U"une",   U"à",      U"au",
        U"aux",     U"et",    U"ou",     U"ni",   U"mais",  U"en",    U"y",       U"par",   U"pour",   U"sur",
        U"sous",    U"dans",  U"avec",   U"sans", U"entre", U"vers",  U"chez",    U"selon", U"depuis", U"pendant",
        U"avant",   U"après", U"contre", U"que",  U"qui",   U"dont",  U"ne",      U"pas",   U"plus",   U"moins",
        U"environ", U"a",     U"ont",    U"est",  U"sont",  U"était", U"étaient", U"sera",  U"seront"};
    size_t e = pos;
    while (e < chars.size() && common::is_alphabetic(chars[e]) && text::is_lowercase(chars[e])) {
        ++e;
    }
    const std::u32string_view word = chars.substr(pos, e - pos);
    // Millions count a plural: a word without its -s or -x is rather a verb (3 000 000 vivent).
    if (e == pos || (e < chars.size() && (common::is_alphanumeric(chars[e]) || text::among(U"'\u2019-", chars[e]))) ||
        !(word.back() == U's' || word.back() == U'x') ||
        std::find(std::begin(NOT_NOUNS), std::end(NOT_NOUNS), word) != std::end(NOT_NOUNS)) {
        return pos;
    }
    return e;
}

bool has_space(std::string_view key) {
    return key.find(' ') != std::string_view::npos;
}

}  // namespace

std::optional<std::pair<std::string, size_t>> unit_name_at(std::u32string_view chars, size_t pos, bool one) {
    if (pos >= chars.size() || !common::is_alphabetic(chars[pos])) {
        return std::nullopt;
    }
    std::optional<std::pair<std::string, size_t>> found;
    for (const text::PrefixMatch & m : units().prefix_matches(chars, pos)) {
        if (common::is_alphanumeric(common::char_at(chars, m.end)) || (found && found->second >= m.end)) {
            continue;
        }
        const text::RowRange singular = singulars().exact(m.row->value);
        found.emplace(one && !singular.empty() ? (*singular.begin()).value : m.row->value, m.end);
    }
    return found;
}

const text::Table & spaced() {
    static const text::Table SPACED = [] {
        std::vector<text::Row> rows;
        for (const text::Row & row : whitelist().rows) {
            if (has_space(row.key)) {
                rows.push_back({row.key, std::string(), 0});
            }
        }
        return text::Table::from_rows(std::move(rows));
    }();
    return SPACED;
}

const std::u32string & spaced_first() {
    static const std::u32string SPACED_FIRST = [] {
        std::u32string chars;
        for (const text::Row & row : spaced().rows) {
            chars.push_back(text::decode_utf8(row.key)[0]);
        }
        std::sort(chars.begin(), chars.end());
        chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
        return chars;
    }();
    return SPACED_FIRST;
}

const std::vector<std::u32string> & spaced_tails() {
    static const std::vector<std::u32string> SPACED_TAILS = [] {
        std::vector<std::u32string> tails;
        for (const text::Row & row : whitelist().rows) {
            if (has_space(row.key)) {
                tails.push_back(text::decode_utf8(row.key.substr(row.key.rfind(' ') + 1)));
            }
        }
        return tails;
    }();
    return SPACED_TAILS;
}

namespace {

// One or two capitals glued to a number or joined to it by a dash, read before it: vitamine
// B12, MP3, A-4; after an elided article too, l'A7.
void code_and_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const bool elided = pos + 2 < chars.size() && (chars[pos] == 'l' || chars[pos] == 'L' || chars[pos] == 'd') &&
                        (chars[pos + 1] == '\'' || chars[pos + 1] == 0x2019);
    const size_t code = elided ? pos + 2 : pos;
    size_t caps = code;
    while (caps < chars.size() && caps - code < 3 && chars[caps] >= 'A' && chars[caps] <= 'Z') {
        ++caps;
    }
    const size_t from = caps < chars.size() && chars[caps] == '-' ? caps + 1 : caps;
    size_t end = from;
    while (end < chars.size() && end - from < 4 && cardinal::is_ascii_digit(chars[end])) {
        ++end;
    }
    // One decimal after the number: PM2,5, PM deux virgule cinq; after two capitals a point too,
    // PM2.5, PM deux point cinq (V1.0 is a version).
    const bool decimal = end > from && end + 1 < chars.size() &&
                         (chars[end] == ',' || (chars[end] == '.' && caps - code == 2)) &&
                         cardinal::is_ascii_digit(chars[end + 1]) &&
                         (end + 2 == chars.size() || !common::is_alphanumeric(chars[end + 2]));
    const size_t last = decimal ? end + 2 : end;
    if (caps == code || caps - code > 2 || end == from || (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        (last < chars.size() && common::is_alphanumeric(chars[last]))) {
        return;
    }
    std::string words = text::encode_utf8(chars.substr(pos, caps - pos)) + " ";
    // Its zeros before the number said one by one: AF006, AF zéro zéro six.
    size_t digits = from;
    while (!decimal && digits + 1 < end && chars[digits] == '0') {
        words += "zéro ";
        ++digits;
    }
    lazy::Text writer(words);
    if (cardinal::reading_into(chars.substr(digits, end - digits), writer) != cardinal::NONE) {
        if (decimal) {
            writer.push_str(chars[end] == ',' ? " virgule " : " point ");
            cardinal::reading_into(chars.substr(end + 1, 1), writer);
        }
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(words));
        out.push_back({std::move(tag), last, 1010000, 0});
    }
}

// A number and one capital glued after it, a seat or a network: 14C, quatorze C; 5G; a screen,
// 4K. Other Ks and the M are counts (5K, 10M), no letters. A video's lines take a "p": 1080p.
void number_and_letter(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view SEATS[] = {U"siège", U"Siège", U"place",   U"Place",  U"rang",
                                                    U"Rang",  U"porte", U"Porte",   U"piste",  U"Piste",
                                                    U"salle", U"Salle", U"session", U"Session"};
    static constexpr std::u32string_view BUSES[] = {U"bus", U"Bus", U"autobus", U"Autobus", U"tram", U"Tram"};
    const std::optional<size_t> found = common::number_and_letter(chars, pos);
    // A unit keeps its name, 16A, 9V, unless a seat, a gate, a runway, a room, a session or a
    // bus's line is numbered, or a tyre's load index takes its speed letter (R16 91V).
    if (!found || (!units().exact(text::encode_utf8(chars.substr(*found, 1))).empty() &&
                   !common::any_word_before(chars, pos, SEATS) && !common::screen_resolution(chars, pos, *found) &&
                   !common::bus_line_letter(chars, pos, BUSES) && common::tyre_load_index_end(chars, pos) == pos)) {
        return;
    }
    const size_t letter = *found;
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(pos, letter - pos), writer);
    writer.push(' ');
    writer.push(static_cast<char>(chars[letter]));
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), letter + 1, 1010000, 0});
}

// A sign before a number of one to three digits: a rank, "#1", numéro un; a multiplier, "x2",
// fois deux.
void sign_and_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if ((chars[pos] != '#' && chars[pos] != 'x') || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t e = pos + 1;
    while (e < chars.size() && e - pos <= 3 && cardinal::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == pos + 1 || e - pos > 4 || (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    std::string words = chars[pos] == '#' ? "numéro " : "fois ";
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(pos + 1, e - pos - 1), writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// A division or a minus sign between two numbers, "10 ÷ 2", "5 − 3": divisé par, moins.
void operation_sign(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if ((chars[pos] != U'\u00F7' && chars[pos] != U'\u2212') || !common::sign_between_numbers(chars, pos)) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(chars[pos] == U'\u00F7' ? "divisé par" : "moins"));
    out.push_back({std::move(tag), pos + 1, 1010000, 0});
}

// Players against players, "1v1", "5v5": un contre un.
void versus(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    size_t v = pos;
    while (v < chars.size() && v - pos < 3 && cardinal::is_ascii_digit(chars[v])) {
        ++v;
    }
    size_t e = v + 1;
    while (e < chars.size() && e - v < 4 && cardinal::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (v == pos || v - pos > 2 || v >= chars.size() || chars[v] != 'v' || e == v + 1 || e - v > 3 ||
        (pos > 0 && common::is_alphanumeric(chars[pos - 1])) ||
        (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(pos, v - pos), writer);
    writer.push_str(" contre ");
    cardinal::reading_into(chars.substr(v + 1, e - v - 1), writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// The end of a number of one to `most` digits at `p`, or `p`; its digits from its first
// that is no leading zero.
size_t number_end(std::u32string_view chars, size_t p, size_t most, size_t & first) {
    size_t e = p;
    first = p;
    while (e < chars.size() && e - p <= most && cardinal::is_ascii_digit(chars[e])) {
        if (first == e && chars[e] == '0' && e + 1 < chars.size() && cardinal::is_ascii_digit(chars[e + 1])) {
            ++first;
        }
        ++e;
    }
    return e - p > most ? p : e;
}

// A season and an episode, "S01E05": saison un, épisode cinq.
void episode(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    size_t season = 0;
    size_t number = 0;
    const size_t s = chars[pos] == 'S' && (pos == 0 || !common::is_alphanumeric(chars[pos - 1]))
                         ? number_end(chars, pos + 1, 2, season)
                         : pos + 1;
    const size_t e = s > pos + 1 && s < chars.size() && chars[s] == 'E' ? number_end(chars, s + 1, 3, number) : s;
    if (e <= s + 1 || (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return;
    }
    std::string words = "saison ";
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(season, s - season), writer);
    writer.push_str(", épisode ");
    cardinal::reading_into(chars.substr(number, e - number), writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// "no" written for "n°" before a number, as in a list of references: "vol. 3, no 2", volume
// trois, numéro deux.
void number_word(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if ((chars.substr(pos, 3) != U"no " && chars.substr(pos, 3) != U"No ") ||
        !cardinal::is_ascii_digit(common::char_at(chars, pos + 3)) ||
        (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    std::string tag;
    common::field(tag, "name", "numéro");
    out.push_back({std::move(tag), pos + 2, 1010000, 0});
}

// A number and a slash after a number sign or a file, "n° 2024/117", "dossier 123/26": deux
// mille vingt-quatre barre cent dix-sept; after a size, the two sizes, "taille 38/40": trente-huit
// quarante. No fraction, no range.
void reference(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"n°",     U"N°",     U"nº",   U"Nº",   U"no",      U"No",
                                                    U"numéro", U"Numéro", U"réf.", U"Réf.", U"dossier", U"affaire"};
    static constexpr std::initializer_list<std::u32string_view> SIZES = {U"taille", U"Taille", U"pointure",
                                                                         U"Pointure"};
    // The word also before a colon: "Réf. : 2024/00123", "Réf.: 2024/117".
    const size_t mark = pos >= 3 && chars.substr(pos - 3, 3) == U" : " ? pos - 3 : pos - 2;
    const bool colon = pos >= 2 && chars.substr(pos - 2, 2) == U": " &&
                       std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
                           return mark >= word.size() && chars.substr(mark - word.size(), word.size()) == word &&
                                  (mark == word.size() || !common::is_alphanumeric(chars[mark - word.size() - 1]));
                       });
    if (!cardinal::is_ascii_digit(chars[pos])) {
        return;
    }
    size_t slash = pos;
    while (slash < chars.size() && slash - pos <= 6 && cardinal::is_ascii_digit(chars[slash])) {
        ++slash;
    }
    size_t e = slash + 1;
    while (e < chars.size() && e - slash <= 6 && cardinal::is_ascii_digit(chars[e])) {
        ++e;
    }
    // "taille 36/38 (40/42)": the bracketed pair is the next size.
    const bool size = common::any_word_before(chars, pos, SIZES) ||
                      common::size_pair_after_words(chars, pos, text::encode_utf8(chars.substr(pos, e - pos)), SIZES);
    if (!size && !colon && !common::any_word_before(chars, pos, WORDS)) {
        return;
    }
    // After "réf." a dash joins the parts too: "Réf. 2024-15" … tiret quinze.
    const bool dash = common::char_at(chars, slash) == '-' &&
                      (common::word_before(chars, pos, U"réf.") || common::word_before(chars, pos, U"Réf."));
    if (slash - pos > 6 || slash >= chars.size() || (chars[slash] != '/' && !dash) || e == slash + 1 || e - slash > 6 ||
        (e < chars.size() && (common::is_alphanumeric(chars[e]) || chars[e] == '/'))) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    // A zero before the number is said: "123/045" cent vingt-trois barre zéro quarante-cinq.
    const auto part = [&](std::u32string_view digits) {
        size_t zeros = 0;
        for (; zeros + 1 < digits.size() && digits[zeros] == '0'; ++zeros) {
            writer.push_str("zéro ");
        }
        cardinal::reading_into(digits.substr(zeros), writer);
    };
    part(chars.substr(pos, slash - pos));
    writer.push_str(size ? " " : dash ? " tiret " : " barre ");
    part(chars.substr(slash + 1, e - slash - 1));
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// A court's case number after a number sign, "n° 21-12.345": vingt et un tiret douze trois cent
// quarante-cinq, its groups apart, no thousands.
void case_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"n°", U"N°", U"nº", U"Nº", U"pourvoi", U"Pourvoi"};
    const auto digits = [&](size_t from, size_t count) {
        for (size_t i = from; i < from + count; ++i) {
            if (!cardinal::is_ascii_digit(common::char_at(chars, i))) {
                return false;
            }
        }
        return true;
    };
    const size_t e = pos + 9;
    if (!digits(pos, 2) || common::char_at(chars, pos + 2) != '-' || !digits(pos + 3, 2) ||
        common::char_at(chars, pos + 5) != '.' || !digits(pos + 6, 3) ||
        (e < chars.size() &&
         (common::is_alphanumeric(chars[e]) || ((chars[e] == '.' || chars[e] == ',') && digits(e + 1, 1)))) ||
        !common::any_word_before(chars, pos, WORDS)) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    const auto part = [&](size_t from, size_t count) {
        size_t zeros = 0;
        for (; zeros + 1 < count && chars[from + zeros] == '0'; ++zeros) {
            writer.push_str("zéro ");
        }
        cardinal::reading_into(chars.substr(from + zeros, count - zeros), writer);
    };
    part(pos, 2);
    writer.push_str(" tiret ");
    part(pos + 3, 2);
    writer.push_str(" ");
    part(pos + 6, 3);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// A bar code after its name, "EAN 4006381333931", and a pet's chip, "puce n° 250269604123456":
// digit by digit.
void bar_code(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    std::optional<size_t> end = common::bar_code_end(chars, pos);
    end = end ? end
              : common::chip_number_end(chars, pos,
                                        {U"puce", U"Puce", U"puce :", U"Puce :", U"n°", U"transpondeur",
                                         U"Transpondeur", U"électronique", U"électronique :"});
    if (!end) {
        return;
    }
    const size_t e = *end;
    std::string words;
    lazy::Text writer(words);
    for (size_t i = pos; i < e; ++i) {
        if (i > pos) {
            writer.push(' ');
        }
        cardinal::reading_into(chars.substr(i, 1), writer);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// A chemical's CAS number, "CAS 7647-14-5": sept six quatre sept, un quatre, cinq.
void cas(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"zéro", "un",  "deux", "trois", "quatre",
                                                                "cinq", "six", "sept", "huit",  "neuf"};
    if (const std::optional<common::DigitWords> found = common::cas_number(chars, pos, DIGITS)) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(found->words));
        out.push_back({std::move(tag), found->end, 1010000, 0});
    }
}

// A session's or a room's code, "S3-02": S trois zéro deux, the hyphen unsaid.
void dashed_code(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DashedCode> code = common::dashed_code_at(chars, pos);
    const std::optional<std::string> words =
        code ? common::dashed_code_words(
                   *code,
                   [](std::string_view digits) -> std::optional<std::string> {
                       std::string said;
                       lazy::Text writer(said);
                       if (cardinal::reading_into(text::decode_utf8(digits), writer) == cardinal::NONE) {
                           return std::nullopt;
                       }
                       return said;
                   },
                   "point")
             : std::nullopt;
    if (words) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(*words));
        out.push_back({std::move(tag), code->end, 1010000, 0});
    }
}

// A telephone number of ten digits from 0 in pairs apart by points or dashes, or all
// together, "06.12.34.56.78", "0612345678": zéro six douze trente-quatre cinquante-six
// soixante-dix-huit, as the pairs apart by blanks read; with "le" before it, which a date
// would take.
void telephone(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const auto digit = [&](size_t i) { return i < chars.size() && cardinal::is_ascii_digit(chars[i]); };
    const bool article = chars.substr(pos, 3) == U"le " || chars.substr(pos, 3) == U"Le ";
    const size_t from = article ? pos + 3 : pos;
    if ((pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,-+", chars[pos - 1]))) ||
        !digit(from) || chars[from] != '0' || !digit(from + 1) || chars[from + 1] == '0' || from + 2 >= chars.size()) {
        return;
    }
    const char32_t mark = chars[from + 2];
    const bool joined = digit(from + 2);
    if (!joined && mark != '.' && mark != '-') {
        return;
    }
    const size_t step = joined ? 2 : 3;
    for (size_t k = 0; k < 5; ++k) {
        const size_t p = from + k * step;
        if (!digit(p) || !digit(p + 1) || (k < 4 && !joined && (p + 2 >= chars.size() || chars[p + 2] != mark))) {
            return;
        }
    }
    const size_t e = from + 4 * step + 2;
    if (e < chars.size() && (common::is_alphanumeric(chars[e]) || (text::among(U".,-", chars[e]) && digit(e + 1)))) {
        return;
    }
    std::string words = text::encode_utf8(chars.substr(pos, from - pos));
    lazy::Text writer(words);
    for (size_t k = 0; k < 5; ++k) {
        const size_t p = from + k * step;
        if (k > 0) {
            writer.push(' ');
        }
        if (chars[p] == '0') {
            writer.push_str("zéro ");
        }
        cardinal::reading_into(chars.substr(chars[p] == '0' ? p + 1 : p, chars[p] == '0' ? 1 : 2), writer);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// A special number of a zero, "8" and two digits, then two groups of three, apart by blanks,
// "0 800 123 456": zéro huit cents cent vingt-trois quatre cent cinquante-six.
void special_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const auto digits = [&](size_t from, size_t count) {
        return from + count <= chars.size() &&
               std::all_of(chars.begin() + from, chars.begin() + from + count, cardinal::is_ascii_digit);
    };
    const size_t e = pos + 13;
    const bool special = (pos == 0 || !common::is_alphanumeric(chars[pos - 1])) && chars.substr(pos, 3) == U"0 8" &&
                         digits(pos + 3, 2) && common::char_at(chars, pos + 5) == ' ' && digits(pos + 6, 3) &&
                         common::char_at(chars, pos + 9) == ' ' && digits(pos + 10, 3) &&
                         !common::is_alphanumeric(common::char_at(chars, e)) &&
                         !(text::among(U".,", common::char_at(chars, e)) && digits(e + 1, 1));
    if (!special) {
        return;
    }
    std::string words = "zéro";
    lazy::Text writer(words);
    for (const size_t group : {pos + 2, pos + 6, pos + 10}) {
        writer.push(' ');
        const size_t lead = chars[group] == '0' ? (chars[group + 1] == '0' ? 2 : 1) : 0;
        for (size_t k = 0; k < lead; ++k) {
            writer.push_str("zéro ");
        }
        cardinal::reading_into(chars.substr(group + lead, 3 - lead), writer);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), e, 1010000, 0});
}

struct Currency {
    char32_t sign;
    std::u32string_view code;
    std::string_view one, many, cent, cents;
    bool feminine = false;
};
constexpr Currency CURRENCIES[] = {{U'\u20AC', U"EUR", "euro", "euros", "centime", "centimes"},
                                   {'$', U"USD", "dollar", "dollars", "cent", "cents"},
                                   {U'\u00A3', U"GBP", "livre", "livres", "penny", "pence", true}};
constexpr const Currency & DOLLAR = CURRENCIES[1];
// Signs written before a whole amount.
constexpr Currency SIGNS_FIRST[] = {{U'\u00A5', U"JPY", "yen", "yens", "", ""},
                                    {U'\u20B9', U"INR", "roupie", "roupies", "", "", true},
                                    {U'\u20BA', U"TRY", "livre turque", "livres turques", "", "", true},
                                    {U'\u20BD', U"RUB", "rouble", "roubles", "", ""},
                                    {0, U"CHF", "franc suisse", "francs suisses", "", ""}};

// The words of a price of `whole` units and two digits of `cents` (none when empty): douze
// euros cinquante, trente-deux centimes, cinq dollars.
std::string price_words(bool minus, std::u32string_view whole, std::u32string_view cents, const Currency & currency) {
    if (!cents.empty()) {
        cents = cents[0] == '0' ? cents.substr(1) : cents;
    }
    const bool no_euro = whole.find_first_not_of(U'0') == std::u32string::npos;
    std::string words = minus ? "moins " : "";
    lazy::Text writer(words);
    if (!no_euro) {
        cardinal::reading_into(whole, writer);
        if (currency.feminine && cardinal::ends_in_un(whole)) {
            writer.push('e');
        }
        writer.push(' ');
        const bool round_million = whole.size() > 6 && whole.find_last_not_of(U'0') < whole.size() - 6;
        writer.push_str(whole == U"1"   ? std::string(currency.one)
                        : round_million ? with_de(std::string(currency.many))
                                        : std::string(currency.many));
    }
    if (!cents.empty() && cents != U"0") {
        if (!no_euro) {
            writer.push(' ');
        }
        cardinal::reading_into(cents, writer);
        if (no_euro) {
            writer.push(' ');
            writer.push_str(cents == U"1" ? currency.cent : currency.cents);
        }
    } else if (no_euro) {
        writer.push_str("zéro ");
        writer.push_str(currency.one);
    }
    return words;
}

// A price in euros and cents, "0,32 €", "12,50 €", "1 250,99 €": trente-deux centimes, douze euros
// cinquante; one taken off, "-2,50 €", "–2,50 €": moins deux euros cinquante; per a unit,
// "2,49 €/kg": deux euros quarante-neuf le kilo. Dollars and pounds alike, "3,99 $": trois
// dollars quatre-vingt-dix-neuf.
void euros_and_cents(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const auto blank = [&](size_t i) { return i < chars.size() && text::among(U" \u00A0\u202F", chars[i]); };
    const bool minus =
        text::among(U"-\u2212\u2013", chars[pos]) && (pos == 0 || !common::is_alphanumeric(chars[pos - 1]));
    std::u32string whole;
    size_t e = minus ? pos + 1 : pos;
    while (e < chars.size() && whole.size() < 7 && cardinal::is_ascii_digit(chars[e])) {
        whole.push_back(chars[e++]);
    }
    // Groups of three digits after a blank or a dot: 1 250,99 €, 1.250,99 €.
    while (!whole.empty() && whole.size() <= 3 && (blank(e) || (e < chars.size() && chars[e] == '.')) &&
           e + 4 < chars.size() &&
           std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(e) + 1,
                       chars.begin() + static_cast<std::ptrdiff_t>(e) + 4, cardinal::is_ascii_digit) &&
           !cardinal::is_ascii_digit(chars[e + 4])) {
        whole.append(chars.substr(e + 1, 3));
        e += 4;
    }
    if (whole.empty() || whole.size() > 6 || e + 3 >= chars.size() || chars[e] != ',' ||
        !cardinal::is_ascii_digit(chars[e + 1]) || !cardinal::is_ascii_digit(chars[e + 2])) {
        return;
    }
    const size_t sign = blank(e + 3) ? e + 4 : e + 3;
    // The end of the ASCII `word` written at `sign`, or 0.
    const auto word_end = [&](std::string_view word) {
        const bool at = sign + word.size() <= chars.size() &&
                        std::equal(word.begin(), word.end(), chars.begin() + static_cast<std::ptrdiff_t>(sign));
        return at ? sign + word.size() : 0;
    };
    // The sign or, after a blank, the code or the name: 1,08 €, 1,08 EUR, 12,50 euros.
    const Currency * currency = nullptr;
    size_t sign_end = sign + 1;
    for (const Currency & c : CURRENCIES) {
        if (sign < chars.size() && chars[sign] == c.sign) {
            currency = &c;
        } else if (blank(e + 3) && chars.substr(sign, 3) == c.code) {
            currency = &c;
            sign_end = sign + 3;
        } else if (const size_t name_end = blank(e + 3) ? std::max(word_end(c.many), word_end(c.one)) : 0) {
            currency = &c;
            sign_end = name_end;
        }
    }
    if (!currency || (sign_end < chars.size() && common::is_alphanumeric(chars[sign_end]))) {
        return;
    }
    // The unit's words after its "euros": "€/kg" euros le kilo.
    std::string_view per;
    size_t end = sign_end;
    if (end < chars.size() && chars[end] == '/') {
        for (const text::PrefixMatch & m : units().prefix_matches(chars, sign)) {
            const std::string_view value = m.row->value;
            if (m.end > end && value.size() > currency->many.size() &&
                value.substr(0, currency->many.size()) == currency->many && value[currency->many.size()] == ' ' &&
                !(m.end < chars.size() && common::is_alphanumeric(chars[m.end]))) {
                per = value.substr(currency->many.size() + 1);
                end = m.end;
            }
        }
        if (per.empty()) {
            return;
        }
    }
    std::string words = price_words(minus, whole, chars.substr(e + 1, 2), *currency);
    lazy::Text writer(words);
    if (!per.empty()) {
        writer.push(' ');
        writer.push_str(per);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// Whether the square or cube unit [pos, end) follows an article or "par" that makes it one: "le m²",
// "au m²", "par km²" (le mètre carré), not "en m²".
bool per_square_unit(std::u32string_view chars, size_t pos, size_t end) {
    static constexpr std::u32string_view ONE[] = {U"le", U"Le",  U"au", U"Au", U"du",
                                                  U"Du", U"par", U"un", U"Un", U"chaque"};
    return end > pos && text::among(U"\u00B2\u00B3", chars[end - 1]) && common::any_word_before(chars, pos, ONE);
}

// The article and the unit after a price, "5 € le kg", "1,50 € le km": le kilo, as "€/kg"
// reads it, le kilomètre; la minute.
void price_per_unit(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::u32string_view article = chars.substr(pos, 3);
    if (pos < 2 || !text::among(U" \u00A0\u202F", chars[pos - 1]) || !text::among(U"\u20AC$\u00A3", chars[pos - 2]) ||
        (article != U"le " && article != U"la ")) {
        return;
    }
    for (const text::PrefixMatch & m : units().prefix_matches(chars, pos + 3)) {
        if (m.end < chars.size() &&
            (common::is_alphanumeric(chars[m.end]) || text::among(U"/-'\u2019\u00B2\u00B3", chars[m.end]))) {
            continue;
        }
        const std::string said = "euros " + text::encode_utf8(article);
        const text::RowRange per = units().exact("\u20AC/" + m.row->key);
        std::string words;
        if (!per.empty() && common::starts_with((*per.begin()).value, said)) {
            words = text::encode_utf8(article) + (*per.begin()).value.substr(said.size());
        } else {
            for (const text::Row & row : singulars().exact(m.row->value)) {
                words = text::encode_utf8(article) + row.value;
            }
        }
        if (words.empty()) {
            continue;
        }
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(words));
        out.push_back({std::move(tag), m.end, 1010000, 0});
    }
}

// A slash between blanks that parts two spans of clock times, "8h-12h / 14h-18h": puis.
void slash_between_spans(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const auto span_dash = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < chars.size() && chars[k] != ' '; ++k) {
            if (chars[k] == '-' || chars[k] == U'\u2013') {
                return k;
            }
        }
        return std::u32string_view::npos;
    };
    if (chars[pos] != '/' || pos < 2 || chars[pos - 1] != ' ' || common::char_at(chars, pos + 1) != ' ') {
        return;
    }
    size_t before = pos - 1;
    while (before > 0 && pos - 1 - before < 12 && chars[before - 1] != ' ') {
        --before;
    }
    const size_t first = span_dash(before, pos - 1);
    const size_t second = span_dash(pos + 2, pos + 14);
    if (first == std::u32string_view::npos || second == std::u32string_view::npos ||
        taggers::time::clock_span_dash(chars, first) != std::optional<size_t>(before) ||
        taggers::time::clock_span_dash(chars, second) != std::optional<size_t>(pos + 2)) {
        return;
    }
    std::string tag;
    common::field(tag, "name", "puis");
    out.push_back({std::move(tag), pos + 1, 1010000, 0});
}

// A company's number after its name, "SIREN 123 456 789", "SIRET : 123 456 789 00012": digit
// by digit.
void company_number(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view NAMES[] = {U"SIREN", U"SIREN:", U"SIRET", U"SIRET:"};
    static constexpr std::string_view DIGITS[] = {"zéro", "un",  "deux", "trois", "quatre",
                                                  "cinq", "six", "sept", "huit",  "neuf"};
    const size_t colon = pos >= 2 && chars[pos - 1] == ' ' && chars[pos - 2] == ':' ? pos - 2 : pos;
    if (!cardinal::is_ascii_digit(chars[pos]) || !common::any_word_before(chars, colon, NAMES)) {
        return;
    }
    std::string words;
    size_t digits = 0;
    size_t end = pos;
    while (end < chars.size() && cardinal::is_ascii_digit(chars[end])) {
        words.append(words.empty() ? "" : " ").append(DIGITS[chars[end] - '0']);
        ++digits;
        ++end;
        if (common::char_at(chars, end) == ' ' && cardinal::is_ascii_digit(common::char_at(chars, end + 1)) &&
            digits < 14) {
            ++end;
        }
    }
    if ((digits != 9 && digits != 14) || common::is_alphanumeric(common::char_at(chars, end))) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// A kilometre marker before its number, "au km 12": au kilomètre douze.
void milestone(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (chars.substr(pos, 3) != U"km " || !cardinal::is_ascii_digit(common::char_at(chars, pos + 3)) ||
        (pos > 0 && common::is_alphanumeric(chars[pos - 1])) || after_number(chars, pos)) {
        return;
    }
    std::string tag;
    common::field(tag, "name", "kilomètre");
    out.push_back({std::move(tag), pos + 2, 1010000, 0});
}

// Whether a dwelling, a blank, a number and a blank come before `pos`: the "p." after them is
// "pièces" (appt 3 p., studio 1 p., T3 4 p.).
bool after_dwelling(std::u32string_view chars, size_t pos) {
    if (pos < 4 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t number = pos - 1;
    while (number > 0 && pos - 1 - number < 2 && cardinal::is_ascii_digit(chars[number - 1])) {
        --number;
    }
    if (number == pos - 1 || number < 2 || chars[number - 1] != ' ') {
        return false;
    }
    const size_t end = number - 1;
    size_t word = end;
    while (word > 0 && end - word < 12 && common::is_alphanumeric(chars[word - 1])) {
        --word;
    }
    if (word > 0 && common::is_alphanumeric(chars[word - 1])) {
        return false;
    }
    std::u32string name(chars.substr(word, end - word));
    for (char32_t & c : name) {
        c = c >= 'A' && c <= 'Z' ? c + 32 : c;
    }
    if (name.size() == 2 && (name[0] == 't' || name[0] == 'f') && cardinal::is_ascii_digit(name[1])) {
        return true;
    }
    static constexpr std::array<std::u32string_view, 8> DWELLINGS = {U"appt",   U"appart", U"appartement", U"studio",
                                                                     U"maison", U"villa",  U"duplex",      U"loft"};
    return std::find(DWELLINGS.begin(), DWELLINGS.end(), name) != DWELLINGS.end();
}

// Whether a blank and a range of numbers follow `end`: the "p." before it is "pages".
bool before_range(std::u32string_view chars, size_t end) {
    const size_t dash = common::digit_run_end(chars, end + 1);
    return common::char_at(chars, end) == ' ' && dash > end + 1 && common::char_at(chars, dash) == '-' &&
           cardinal::is_ascii_digit(common::char_at(chars, dash + 1));
}

// A length in metres and centimetres, "1,80 m", "8,05 m": un mètre quatre-vingts, huit mètres cinq,
// as a height or a jump is said.
void metres(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const size_t comma = common::digit_run_end(chars, pos);
    const size_t unit = comma + 4;
    if (comma == pos || comma - pos > 3 || chars[pos] == '0' ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U".,", chars[pos - 1]))) ||
        common::char_at(chars, comma) != ',' || common::digit_run_end(chars, comma + 1) != comma + 3 ||
        !text::among(U" \u00A0\u202F", common::char_at(chars, comma + 3)) || common::char_at(chars, unit) != 'm' ||
        common::is_alphanumeric(common::char_at(chars, unit + 1)) ||
        text::among(U"/\u00B2\u00B3", common::char_at(chars, unit + 1))) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(chars.substr(pos, comma - pos), writer);
    writer.push_str(comma == pos + 1 && chars[pos] == '1' ? " mètre" : " mètres");
    const size_t cents = chars[comma + 1] == '0' ? comma + 2 : comma + 1;
    if (chars[cents] != '0') {
        writer.push(' ');
        cardinal::reading_into(chars.substr(cents, comma + 3 - cents), writer);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), unit + 1, 1010000, 0});
}

// A yen, rupee, lira or rouble sign or the code of Swiss francs and a blank before a whole
// amount, its thousands grouped by blanks or not, "¥100", "₹1 500", "₽100", "CHF 10": cent yens,
// mille cinq cents roupies, cent roubles, dix francs suisses.
void sign_first_amount(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const Currency * currency = nullptr;
    size_t start = pos + 1;
    for (const Currency & c : SIGNS_FIRST) {
        if (c.sign != 0 && chars[pos] == c.sign) {
            currency = &c;
        } else if (c.sign == 0 && chars.substr(pos, c.code.size()) == c.code &&
                   common::char_at(chars, pos + c.code.size()) == ' ') {
            currency = &c;
            start = pos + c.code.size() + 1;
        }
    }
    if (!currency || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t e = common::grouped_number_end(chars, start, ' ');
    if (e == start) {
        e = common::digit_run_end(chars, start);
    }
    const char32_t after = common::char_at(chars, e);
    if (e == start || e - start > 9 || common::is_alphanumeric(after) ||
        (text::among(U",.", after) && common::is_ascii_digit(common::char_at(chars, e + 1)))) {
        return;
    }
    std::u32string whole;
    for (size_t i = start; i < e; ++i) {
        if (chars[i] != ' ') {
            whole.push_back(chars[i]);
        }
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(price_words(false, whole, U"", *currency)));
    out.push_back({std::move(tag), e, 1010000, 0});
}

// A dollar sign before its amount, with an English point before the cents and commas or blanks
// between groups, "$1.50", "$5", "$0.99", "$1,500", "$2,000,000": un dollar cinquante, cinq
// dollars, quatre-vingt-dix-neuf cents, mille cinq cents dollars, deux millions de dollars;
// before a scale word as written, "$1.5 million": un virgule cinq million de dollars.
void dollars_first(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if (chars[pos] != '$' || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    const auto digits_end = [&](size_t from, size_t most) {
        size_t e = from;
        while (e < chars.size() && e - from <= most && cardinal::is_ascii_digit(chars[e])) {
            ++e;
        }
        return e;
    };
    const auto group_mark = [&](size_t i) { return i < chars.size() && text::among(U", \u00A0\u202F", chars[i]); };
    size_t e = digits_end(pos + 1, 6);
    std::u32string whole(chars.substr(pos + 1, e - pos - 1));
    const bool grouped = !whole.empty() && whole.size() <= 3;
    while (grouped && whole.size() <= 9 && group_mark(e) && digits_end(e + 1, 3) == e + 4) {
        whole.append(chars.substr(e + 1, 3));
        e += 4;
    }
    const size_t f = e + 1 < chars.size() && chars[e] == '.' ? digits_end(e + 1, 2) : e;
    const std::u32string_view fraction = f > e + 1 ? chars.substr(e + 1, f - e - 1) : std::u32string_view();
    if (whole.empty() || (!grouped && whole.size() > 6) || (whole.size() > 1 && whole[0] == '0') ||
        fraction.size() > 2 ||
        (f < chars.size() &&
         (common::is_alphanumeric(chars[f]) ||
          ((group_mark(f) || chars[f] == '.') && f + 1 < chars.size() && cardinal::is_ascii_digit(chars[f + 1]))))) {
        return;
    }
    std::u32string_view scale;
    for (std::u32string_view written : decimals::quantity_words()) {
        const size_t end = f + 1 + written.size();
        if (f < chars.size() && chars[f] == ' ' && chars.substr(f + 1, written.size()) == written &&
            (end == chars.size() || !common::is_alphanumeric(chars[end]))) {
            scale = written;
        }
    }
    std::string words;
    if (!scale.empty()) {
        lazy::Text writer(words);
        cardinal::reading_into(whole, writer);
        if (const std::optional<decimals::Branch> branch = decimals::frac_branch(fraction)) {
            writer.push_str(" virgule ");
            decimals::fraction_words(fraction, *branch, writer);
        }
        writer.push(' ');
        writer.push_str(text::encode_utf8(scale));
        writer.push_str(" de dollars");
    } else if (fraction.size() == 1) {
        return;
    } else {
        words = price_words(false, whole, fraction, DOLLAR);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), scale.empty() ? f : f + 1 + scale.size(), 1010000, 0});
}

// An e-mail or web address, "contact@exemple.fr", "www.exemple.fr", "https://exemple.org/a-b":
// contact arobase exemple point fr, w w w point exemple point fr, h t t p s deux points slash
// slash exemple point org slash a tiret b. Its words are said as written, its marks by name.
void address(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::pair<char32_t, std::string_view> MARKS[] = {{'.', "point"},
                                                                      {'@', "arobase"},
                                                                      {'-', "tiret"},
                                                                      {'_', "tiret bas"},
                                                                      {'/', "slash"},
                                                                      {':', "deux points"},
                                                                      {'?', "point d'interrogation"},
                                                                      {'=', "égal"},
                                                                      {'&', "et commercial"},
                                                                      {'#', "dièse"},
                                                                      {'%', "pour cent"},
                                                                      {'~', "tilde"},
                                                                      {'+', "plus"}};
    const auto ascii = [](char32_t c) { return c < 0x80 && common::is_alphanumeric(c); };
    if (pos > 0 && (ascii(chars[pos - 1]) || text::among(U".@_-", chars[pos - 1]))) {
        return;
    }
    const std::u32string_view protocol = common::starts_with(chars, pos, U"https://")  ? U"https://"
                                         : common::starts_with(chars, pos, U"http://") ? U"http://"
                                                                                       : U"";
    // A protocol inside an address's run starts none of its own.
    if (!protocol.empty() && pos > 0 && text::among(U"/:?=&#%~+", chars[pos - 1])) {
        return;
    }
    const size_t host = pos + protocol.size();
    const bool www = common::starts_with(chars, host, U"www.");
    const bool web = www || !protocol.empty();
    // A path after the protocol takes the marks of a query too.
    const std::u32string_view marks = protocol.empty() ? U".@_-" : U".@_-/:?=&#%~+";
    size_t at = 0;
    size_t end = host;
    while (end < chars.size() && (ascii(chars[end]) || text::among(marks, chars[end]))) {
        if (chars[end] == '@') {
            at = at == 0 ? end : std::u32string_view::npos;
        }
        ++end;
    }
    // A full stop, a colon or a question mark after the address ends the sentence.
    while (end > host && text::among(U".:?", chars[end - 1])) {
        --end;
    }
    const std::u32string_view written = chars.substr(pos, end - pos);
    const size_t domain = www ? host + 4 : web ? host : at + 1;
    const size_t domain_end = std::min(end, chars.substr(0, end).find('/', domain));
    if ((!web && (at == 0 || at == std::u32string_view::npos)) || domain >= end ||
        written.find(U"..") != written.npos ||
        chars.substr(domain, domain_end - domain).find('.') == std::u32string_view::npos ||
        (end < chars.size() && common::is_alphanumeric(chars[end]))) {
        return;
    }
    std::string words = protocol.size() == 8 ? "h t t p s deux points slash slash"
                        : !protocol.empty()  ? "h t t p deux points slash slash"
                                             : "";
    if (www) {
        words += words.empty() ? "w w w" : " w w w";
    }
    lazy::Text writer(words);
    for (size_t i = www ? host + 3 : host; i < end;) {
        if (!words.empty()) {
            writer.push(' ');
        }
        size_t e = i + 1;
        if (cardinal::is_ascii_digit(chars[i])) {
            e = common::digit_run_end(chars, i);
            cardinal::reading_into(chars.substr(i, e - i), writer);
        } else if (ascii(chars[i])) {
            while (e < end && ascii(chars[e]) && !cardinal::is_ascii_digit(chars[e])) {
                ++e;
            }
            writer.push_str(text::encode_utf8(chars.substr(i, e - i)));
        } else {
            for (const auto & [mark, name] : MARKS) {
                if (chars[i] == mark) {
                    writer.push_str(name);
                }
            }
        }
        i = e;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// The words of the digits of a hashtag or a handle.
std::optional<std::string> tag_number(std::string_view digits) {
    std::string words;
    lazy::Text writer(words);
    if (cardinal::reading_into(text::decode_utf8(digits), writer) == cardinal::NONE) {
        return std::nullopt;
    }
    return words;
}

// A hashtag or a handle, "#TTS", "#voyage2024", "@jean_dupont": hashtag TTS, hashtag voyage deux
// mille vingt-quatre, arobase jean tiret bas dupont.
void hashtag(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    if ((chars[pos] != '#' && chars[pos] != '@') || (pos > 0 && common::is_alphanumeric(chars[pos - 1]))) {
        return;
    }
    size_t end = pos + 1;
    while (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '_')) {
        ++end;
    }
    const std::optional<std::string> words = common::tag_words(text::encode_utf8(chars.substr(pos, end - pos)),
                                                               {"hashtag", "arobase", "tiret bas"}, tag_number);
    if (!words || (end < chars.size() && text::among(U"@.", chars[end]) &&
                   common::is_ascii_letter(common::char_at(chars, end + 1)))) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(*words));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// A place in a ranking at `at`, "2. Vingegaard": a number of one or two digits, its point and a
// name with a capital; the place and the end of the name.
struct Place {
    uint64_t number;
    size_t point_end;
    size_t name_end;
};
std::optional<Place> place_at(std::u32string_view chars, size_t at) {
    const auto n = common::number_at(chars, at, 2);
    const size_t point = n && chars.substr(n->second, 2) == U" ." ? n->second + 1 : n ? n->second : at;
    if (!n || chars[at] == '0' || chars.substr(point, 2) != U". ") {
        return std::nullopt;
    }
    const size_t name = point + 2;
    size_t end = name;
    while (end < chars.size() && (common::is_alphabetic(chars[end]) || chars[end] == '-')) {
        ++end;
    }
    return end > name && !text::is_lowercase(chars[name]) ? std::optional(Place{n->first, point + 1, end})
                                                          : std::nullopt;
}

// The place whose name ends before `pos` and the blanks or the comma after it, and where it
// starts.
std::optional<std::pair<Place, size_t>> place_before(std::u32string_view chars, size_t pos) {
    size_t name = pos;
    while (name > 0 && name + 3 > pos && text::among(U" ,", chars[name - 1])) {
        --name;
    }
    size_t point = name;
    while (point > 0 && (common::is_alphabetic(chars[point - 1]) || chars[point - 1] == '-')) {
        --point;
    }
    size_t start = point >= 3 && chars.substr(point - 3, 3) == U" . " ? point - 3 : point >= 2 ? point - 2 : 0;
    const size_t digits = start;
    while (start > 0 && start + 2 > digits && cardinal::is_ascii_digit(chars[start - 1])) {
        --start;
    }
    const std::optional<Place> place =
        name < pos && point < name && start < digits && (start == 0 || chars[start - 1] == ' ') ? place_at(chars, start)
                                                                                                : std::nullopt;
    return place && place->name_end == name ? std::optional(std::make_pair(*place, start)) : std::nullopt;
}

// The places of a ranking from the first on, "1. Pogačar 2. Vingegaard": premier Pogačar deuxième
// Vingegaard. The first opens the text or follows a mark and takes the second after its name,
// the next ones follow the one before with its name; steps of a list keep their numbers.
void ranking(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<Place> place = pos == 0 || chars[pos - 1] == ' ' ? place_at(chars, pos) : std::nullopt;
    if (!place) {
        return;
    }
    const size_t comma = place->name_end + (common::char_at(chars, place->name_end) == ' ' ? 1 : 0);
    const size_t next = common::char_at(chars, comma) == ',' ? comma + 2 : place->name_end + 1;
    const auto opens = [&](size_t at) { return at < 2 || !common::is_alphanumeric(chars[at - 2]); };
    const std::optional<Place> second = place->number == 1 && opens(pos) && common::char_at(chars, next - 1) == ' '
                                            ? place_at(chars, next)
                                            : std::nullopt;
    const auto earlier = place->number > 1 ? place_before(chars, pos) : std::nullopt;
    const auto first = earlier && earlier->first.number > 1 ? place_before(chars, earlier->second) : earlier;
    const bool ranked = (second && second->number == 2) ||
                        (earlier && earlier->first.number + 1 == place->number && first &&
                         (earlier->first.number > 1 ? first->first.number + 1 == earlier->first.number &&
                                                          (first->first.number > 1 || opens(first->second))
                                                    : opens(earlier->second)));
    const std::optional<std::string> number = ranked ? tag_number(std::to_string(place->number)) : std::nullopt;
    const std::optional<std::string> nth =
        number ? verbalizers::ordinal::best(verbalizers::ordinal::outputs(*number, "ième")) : std::nullopt;
    if (nth) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(*nth));
        out.push_back({std::move(tag), place->point_end, 1010000, 0});
    }
}

// A range of two weekdays written short or whole, "lun-ven", "Lun–Sam": lundi au vendredi.
void day_range(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr common::WeekDays DAYS = {{"lundi", "lun"},   {"mardi", "mar"},    {"mercredi", "mer"},
                                              {"jeudi", "jeu"},   {"vendredi", "ven"}, {"samedi", "sam"},
                                              {"dimanche", "dim"}};
    constexpr size_t LONGEST = 17;  // "mercredi-vendredi"
    if (const std::optional<common::DayRangeWords> days = common::day_range_at(chars, pos, DAYS, "au", LONGEST)) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(days->words));
        out.push_back({std::move(tag), days->end, 1010000, 0});
    }
}

// A rating in stars, "★★★★☆": quatre étoiles sur cinq; "★★★": trois étoiles.
void stars(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::Stars> stars = common::stars(chars, pos);
    if (!stars) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    if (stars->filled == 1) {
        writer.push_str("une étoile");
    } else {
        cardinal::reading_into(text::decode_utf8(std::to_string(stars->filled)), writer);
        writer.push_str(" étoiles");
    }
    if (stars->total > stars->filled) {
        writer.push_str(" sur ");
        cardinal::reading_into(text::decode_utf8(std::to_string(stars->total)), writer);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), stars->end, 1010000, 0});
}

// A book of the Bible, a chapter and its verses, "Jean 3,16", "Jn 3:16-18": Jean chapitre
// trois, verset seize; Jean chapitre trois, versets seize à dix-huit. A short book is said
// whole.
void verse(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::pair<std::u32string_view, std::string_view> BOOKS[] = {{U"Genèse", ""},
                                                                                 {U"Exode", ""},
                                                                                 {U"Psaume", ""},
                                                                                 {U"Psaumes", ""},
                                                                                 {U"Proverbes", ""},
                                                                                 {U"Ésaïe", ""},
                                                                                 {U"Isaïe", ""},
                                                                                 {U"Matthieu", ""},
                                                                                 {U"Marc", ""},
                                                                                 {U"Luc", ""},
                                                                                 {U"Jean", ""},
                                                                                 {U"Actes", ""},
                                                                                 {U"Romains", ""},
                                                                                 {U"Corinthiens", ""},
                                                                                 {U"Galates", ""},
                                                                                 {U"Éphésiens", ""},
                                                                                 {U"Hébreux", ""},
                                                                                 {U"Jacques", ""},
                                                                                 {U"Pierre", ""},
                                                                                 {U"Apocalypse", ""},
                                                                                 {U"Gn", "Genèse"},
                                                                                 {U"Ex", "Exode"},
                                                                                 {U"Ps", "Psaume"},
                                                                                 {U"Pr", "Proverbes"},
                                                                                 {U"Is", "Isaïe"},
                                                                                 {U"Mt", "Matthieu"},
                                                                                 {U"Mc", "Marc"},
                                                                                 {U"Lc", "Luc"},
                                                                                 {U"Jn", "Jean"},
                                                                                 {U"Ac", "Actes"},
                                                                                 {U"Rm", "Romains"},
                                                                                 {U"He", "Hébreux"},
                                                                                 {U"Ap", "Apocalypse"},
                                                                                 {U"1 Co", "Première aux Corinthiens"},
                                                                                 {U"2 Co", "Deuxième aux Corinthiens"}};
    if (pos > 0 && common::is_alphanumeric(chars[pos - 1])) {
        return;
    }
    for (const auto & [written, said] : BOOKS) {
        const size_t p = pos + written.size() + 1;
        if (chars.substr(pos, written.size()) != written || p >= chars.size() || chars[p - 1] != ' ') {
            continue;
        }
        const auto chapter = common::number_at(chars, p, 3);
        const bool mark = chapter && chapter->second < chars.size() &&
                          (chars[chapter->second] == ',' || chars[chapter->second] == ':');
        const auto first = mark ? common::number_at(chars, chapter->second + 1, 3) : std::nullopt;
        if (!first) {
            return;
        }
        const auto last =
            first->second + 1 < chars.size() && (chars[first->second] == '-' || chars[first->second] == 0x2013)
                ? common::number_at(chars, first->second + 1, 3)
                : std::nullopt;
        const size_t end = last ? last->second : first->second;
        if (end < chars.size() &&
            (common::is_alphanumeric(chars[end]) ||
             (chars[end] == ',' && end + 1 < chars.size() && cardinal::is_ascii_digit(chars[end + 1])))) {
            return;
        }
        std::string words(said.empty() ? text::encode_utf8(written) : std::string(said));
        lazy::Text writer(words);
        const auto number = [&](uint64_t n) { cardinal::reading_into(text::decode_utf8(std::to_string(n)), writer); };
        writer.push_str(" chapitre ");
        number(chapter->first);
        writer.push_str(last ? ", versets " : ", verset ");
        number(first->first);
        if (last) {
            writer.push_str(" à ");
            number(last->first);
        }
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(words));
        out.push_back({std::move(tag), end, 1010000, 0});
        return;
    }
}

// A coordinate with its minutes, "48°51′N", "2°21′03″E": quarante-huit degrés cinquante et
// une minutes nord.
void coordinate(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::string_view SIDES[] = {"nord", "sud", "est", "ouest"};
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
    lazy::Text writer(words);
    const auto counted = [&](std::string_view digits, std::string_view one, std::string_view many, bool feminine) {
        const size_t from = words.size();
        cardinal::reading_into(text::decode_utf8(digits), writer);
        if (feminine && (words.substr(from) == "un" || common::ends_with(words, " un"))) {
            words.push_back('e');
        }
        writer.push_str(digits == "0" || digits == "1" ? one : many);
    };
    counted(written->degrees, " degré", " degrés", false);
    writer.push(' ');
    counted(written->minutes, " minute", " minutes", true);
    if (written->seconds) {
        writer.push(' ');
        counted(*written->seconds, " seconde", " secondes", true);
    }
    if (written->side) {
        writer.push(' ');
        writer.push_str(SIDES[*written->side]);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), written->end, 1010000, 0});
}

// The side of a coordinate after its degree sign, "45,83° N", "6,86° E": nord, est.
void degree_side(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::string_view SIDES[] = {"nord", "sud", "est", "ouest"};
    const std::optional<size_t> side = common::degree_side_at(chars, pos, 'O');
    if (!side) {
        return;
    }
    std::string tag;
    common::field(tag, "name", SIDES[*side]);
    out.push_back({std::move(tag), pos + 1, 1010000, 0});
}

// A number in e-notation, "3.2e5", "1e-3": trois virgule deux fois dix puissance cinq, as
// "3,2e5" reads.
void e_notation(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const size_t end = common::e_notation_end(chars, pos);
    if (end == pos) {
        return;
    }
    // "à la 90e+3": the minute and the time added to it.
    const size_t mark = chars.find_first_not_of(U"0123456789", pos);
    if (common::word_before_either_case(chars, pos, U"la") && chars.substr(mark, 2) == U"e+") {
        return;
    }
    const std::optional<std::string> words = common::e_notation_words(
        text::encode_utf8(chars.substr(pos, end - pos)), ',', "fois",
        [](std::string_view mantissa) -> std::optional<std::string> {
            const size_t comma = mantissa.find(',');
            std::optional<std::string> words = tag_number(mantissa.substr(0, comma));
            if (!words || comma == std::string_view::npos) {
                return words;
            }
            const std::u32string digits = text::decode_utf8(mantissa.substr(comma + 1));
            const std::optional<decimals::Branch> branch = decimals::frac_branch(digits);
            words->append(" virgule ");
            lazy::Text writer(*words);
            return branch && decimals::fraction_words(digits, *branch, writer) ? words : std::nullopt;
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = tag_number(exponent);
            return n ? std::optional("dix puissance " + std::string(minus ? "moins " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return;
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(*words));
    out.push_back({std::move(tag), end, 1010000, 0});
}

// A count in thousands written short before a word that counts, "1.5K abonnés": mille cinq
// cents abonnés.
void thousands(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ThousandsCount> count =
        common::thousands_count(chars, pos, {U"abonné", U"vue", U"utilisateur", U"membre", U"vote"});
    const std::optional<std::string> words = count ? tag_number(count->digits) : std::nullopt;
    if (words) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(*words));
        out.push_back({std::move(tag), count->end, 1010000, 0});
    }
}

// Thousands of euros written short, "300 k€", "45 k€/an": trois cent mille euros, quarante-cinq
// mille euros par an, the hundreds before mille without their plural s.
void kilo_euros(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    size_t end = pos;
    while (end < chars.size() && end - pos < 4 && cardinal::is_ascii_digit(chars[end])) {
        ++end;
    }
    const size_t unit = common::char_at(chars, end) == ' ' ? end + 1 : end;
    if (end == pos || end - pos > 3 || chars[pos] == '0' ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || text::among(U",.", chars[pos - 1]))) ||
        !common::starts_with(chars, unit, U"k\u20AC") || common::is_alphanumeric(common::char_at(chars, unit + 2))) {
        return;
    }
    const std::optional<std::string> words = tag_number(text::encode_utf8(chars.substr(pos, end - pos)) + "000");
    if (!words) {
        return;
    }
    size_t stop = unit + 2;
    std::string per;
    for (const std::u32string_view period : {U"/an", U"/mois"}) {
        if (common::starts_with(chars, stop, period) &&
            !common::is_alphanumeric(common::char_at(chars, stop + period.size()))) {
            per = " par " + text::encode_utf8(period.substr(1));
            stop += period.size();
            break;
        }
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(*words + " euros" + per));
    out.push_back({std::move(tag), stop, 1010000, 0});
}

// A version after its v, "v2.3.1": version deux point trois point un.
void version(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DottedNumbers> dotted = common::v_version(chars, pos, true, true);
    if (!dotted) {
        return;
    }
    std::string tag;
    // After its noun the v is not said again: la version v2.3.1.
    const bool named = common::word_before(chars, pos, U"version") || common::word_before(chars, pos, U"Version");
    const size_t first = chars[pos + 1] == ' ' ? pos + 2 : pos + 1;
    common::field(tag, "name",
                  common::nbsp_for_blanks((named ? "" : "version ") + decimals::dotted_words(chars, first, *dotted)));
    out.push_back({std::move(tag), dotted->end, 1010000, 0});
}

// An offset from universal time, "UTC+2", "GMT−5": UTC plus deux, GMT moins cinq.
void zone_offset(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::ZoneOffset> z = common::zone_offset_at(chars, pos);
    if (!z) {
        return;
    }
    std::string words = text::encode_utf8(z->zone) + (z->plus ? " plus " : " moins ");
    lazy::Text writer(words);
    cardinal::reading_into(z->hours, writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), z->end, 1010000, 0});
}

// A quarter or a half of a year, "Q1/2026": Q un deux mille vingt-six, as "Q1 2026" reads.
void quarter(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(chars, pos);
    if (!period || period->quarter.empty()) {
        return;
    }
    std::string words = period->letters + " ";
    lazy::Text writer(words);
    cardinal::reading_into(text::decode_utf8(period->quarter), writer);
    writer.push(' ');
    cardinal::reading_into(text::decode_utf8(period->year), writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), period->end, 1010000, 0});
}

// Two numbers after a name, odds "cote 5/2": cinq contre deux, a lottery's draw "Loto 6/49":
// six sur quarante-neuf; no fraction.
template <typename Words>
void named_pair(std::u32string_view chars, size_t pos, const Words & names, std::string_view join,
                std::vector<lattice::Candidate> & out) {
    const std::optional<common::SlashNumbers> pair = common::odds_after(chars, pos, names);
    if (!pair) {
        return;
    }
    std::string words;
    lazy::Text writer(words);
    cardinal::reading_into(text::decode_utf8(pair->first), writer);
    writer.push_str(join);
    cardinal::reading_into(text::decode_utf8(pair->second), writer);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), pair->end, 1010000, 0});
}

void odds(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"cote", U"Cote", U"cotes", U"Cotes"};
    named_pair(chars, pos, WORDS, " contre ", out);
}

// A blood pressure after its name, "tension : 120/80": cent vingt sur quatre-vingts.
void blood_pressure(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"tension",  U"Tension",  U"tension :",  U"Tension :",
                                                    U"tension:", U"Tension:", U"artérielle", U"artérielle :"};
    named_pair(chars, pos, WORDS, " sur ", out);
}

void lottery(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    static constexpr std::u32string_view WORDS[] = {U"Loto", U"loto", U"Lotto", U"EuroJackpot", U"Eurojackpot"};
    named_pair(chars, pos, WORDS, " sur ", out);
}

// An absolute value of a letter or a number, "|x|", "|-5|": valeur absolue de x.
void absolute_value(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::AbsoluteValue> value = common::absolute_value(chars, pos);
    if (!value) {
        return;
    }
    std::string words = value->minus ? "valeur absolue de moins " : "valeur absolue de ";
    lazy::Text writer(words);
    if (value->letter) {
        writer.push_str(value->value);
    } else {
        cardinal::reading_into(text::decode_utf8(value->value), writer);
    }
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), value->end, 1010000, 0});
}

// A chemical formula with its counts in subscript, "H₂O", "CO₂", or in digits before another
// element, "H2SO4" (not "MP3" nor "S01E05"), or an ion with its charge, "Fe³⁺", "Cl⁻": H deux
// O, C O deux, H deux S O quatre, Fe trois plus, Cl moins.
void formula(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) {
    const std::optional<common::Formula> formula = common::chemical_formula(chars, pos);
    if (!formula) {
        return;
    }
    std::string words = common::formula_words(*formula, [](const std::string & count) {
        std::string said;
        lazy::Text writer(said);
        cardinal::reading_into(text::decode_utf8(count), writer);
        return said;
    });
    words += formula->sign == '+' ? " plus" : formula->sign == '-' ? " moins" : "";
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    out.push_back({std::move(tag), formula->end, 1010000, 0});
}

}  // namespace

void WhiteList::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    code_and_number(chars, pos, out);
    number_and_letter(chars, pos, out);
    versus(chars, pos, out);
    sign_and_number(chars, pos, out);
    operation_sign(chars, pos, out);
    episode(chars, pos, out);
    stars(chars, pos, out);
    verse(chars, pos, out);
    coordinate(chars, pos, out);
    degree_side(chars, pos, out);
    e_notation(chars, pos, out);
    thousands(chars, pos, out);
    version(chars, pos, out);
    kilo_euros(chars, pos, out);
    zone_offset(chars, pos, out);
    quarter(chars, pos, out);
    absolute_value(chars, pos, out);
    formula(chars, pos, out);
    odds(chars, pos, out);
    lottery(chars, pos, out);
    blood_pressure(chars, pos, out);
    day_range(chars, pos, out);
    reference(chars, pos, out);
    number_word(chars, pos, out);
    case_number(chars, pos, out);
    bar_code(chars, pos, out);
    cas(chars, pos, out);
    dashed_code(chars, pos, out);
    telephone(chars, pos, out);
    special_number(chars, pos, out);
    euros_and_cents(chars, pos, out);
    price_per_unit(chars, pos, out);
    metres(chars, pos, out);
    milestone(chars, pos, out);
    company_number(chars, pos, out);
    slash_between_spans(chars, pos, out);
    dollars_first(chars, pos, out);
    sign_first_amount(chars, pos, out);
    address(chars, pos, out);
    hashtag(chars, pos, out);
    ranking(chars, pos, out);
    std::vector<text::PrefixMatch> matches;
    if (text::among(first(), chars[pos])) {
        matches = whitelist().prefix_matches(chars, pos);
    }
    if (after_number(chars, pos)) {
        // No unit before an apostrophe: "3 s'il en reste".
        for (const text::PrefixMatch & m : units().prefix_matches(chars, pos)) {
            // An hour's "h" after a decimal only, the clock reads the rest: 2,5 h.
            if (m.row->key == "h") {
                size_t b = pos > 0 && chars[pos - 1] == ' ' ? pos - 1 : 0;
                while (b > 0 && cardinal::is_ascii_digit(chars[b - 1])) {
                    --b;
                }
                if (b + 1 == pos || b < 2 || chars[b - 1] != ',' || !cardinal::is_ascii_digit(chars[b - 2])) {
                    continue;
                }
            }
            if (m.row->key == "K" && !common::kelvin_at(chars, pos)) {
                continue;
            }
            if (m.end == chars.size() ||
                (!common::is_alphanumeric(chars[m.end]) && chars[m.end] != '\'' && chars[m.end] != 0x2019)) {
                matches.push_back(m);
            }
        }
    }
    // A noun after round millions takes "de" as a unit does: trois millions de personnes, and
    // so after millions written short: 1,2M de vues.
    const size_t noun = matches.empty() && (after_round_million(chars, pos) || after_short_million(chars, pos))
                            ? noun_end(chars, pos)
                            : pos;
    if (noun > pos) {
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(with_de(text::encode_utf8(chars.substr(pos, noun - pos)))));
        out.push_back({std::move(tag), noun, 1010000, 0});
    }
    for (const text::PrefixMatch & m : matches) {
        if (m.end <= pos || (m.row->key == "M." && after_initial(chars, pos)) ||
            (m.row->key == "s." && !after_century(chars, pos)) || (m.row->key == "v." && !before_year(chars, m.end)) ||
            (m.row->key == "al." && !cardinal::is_ascii_digit(common::char_at(chars, m.end + 1))) ||
            ((m.row->key == "min." || m.row->key == "Min.") &&
             (after_number(chars, pos) || !before_number(chars, m.end)))) {
            continue;
        }
        // A count of pages takes the plural: 250 p., deux cent cinquante pages.
        const bool pages =
            before_range(chars, m.end) || (after_number(chars, pos) && !after_number_below_two(chars, pos));
        std::string value = m.row->key != "p."           ? m.row->value
                            : after_dwelling(chars, pos) ? (after_number_below_two(chars, pos) ? "pièce" : "pièces")
                            : pages                      ? "pages"
                                                         : m.row->value;
        if (after_round_million(chars, pos)) {
            value = with_de(value);
        }
        if (after_number_below_two(chars, pos) || per_square_unit(chars, pos, m.end)) {
            for (const text::Row & row : singulars().exact(value)) {
                value = row.value;
            }
        }
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(value));
        out.push_back({std::move(tag), final_point(chars, *m.row, m.end), 1010000, 0});
    }
}

}  // namespace talvex_textnorm::lang::fr::taggers::whitelist
