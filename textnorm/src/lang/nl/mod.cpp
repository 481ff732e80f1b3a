#include "mod.h"

#include "cardinal.h"
#include "date.h"
#include "lexical.h"
#include "measure.h"
#include "money.h"
#include "numeric.h"
#include "quick.h"
#include "serial.h"
#include "time.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../text.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::nl {

namespace {

constexpr std::string_view NBSP = common::NBSP;
constexpr std::string_view PLUS_MINUS = "\xC2\xB1";

constexpr std::array<std::string_view, 57> CONTEXT_WORDS = {
    "Hoofdstuk", "hoofdstuk", "Deel", "deel", "Boek", "boek", "Klasse", "klasse", "jaren", "Akte", "akte", "Schaal",
    "schaal", "Verdunning", "verdunning", "Verhouding", "verhouding", "Hefboom", "hefboom", "Artikel", "artikel",
    "art.", "Art.", "Versie", "versie", "per",
    // Seats, runways and rooms before a number with a letter (stoel 23A, zaal 3A).
    "stoel", "Stoel", "zitplaats", "Zitplaats", "baan", "Baan", "landingsbaan", "Landingsbaan", "zaal", "Zaal", "RWY",
    "lokaal", "Lokaal", "kamer", "Kamer",
    // The call before an emergency number (Bel 112).
    "Bel", "bel",
    // Days of the week before a day and a month (za 14/6).
    "ma", "Ma", "di", "Di", "wo", "Wo", "do", "Do", "vr", "Vr", "za", "Za", "zo", "Zo"};

// Words that may follow white space inside one span, besides the Roman numerals and the
// unit and currency keys.
constexpr std::array<std::string_view, 52> CONTINUATION_WORDS = {
    "januari",  "februari", "maart", "april",   "mei",  "juni", "juli",  "augustus", "september", "oktober", "november",
    "december", "jan",      "feb",   "mrt",     "apr",  "jun",  "jul",   "aug",      "sep",       "sept",    "okt",
    "nov",      "dec",      "v",     "n",       "Chr",  "BC",   "AD",    "AM",       "PM",        "am",      "pm",
    "UTC",      "GMT",      "CET",   "CEST",    "hr",   "eeuw", "maand", "jaar",     "dag",       "duizend", "miljoen",
    "miljard",  "biljoen",  "uur",   "minuten", "mln.", "mld.", "bln.",  "x"};

// The days that may end a range of days after t/m (ma t/m vr), and the t that opens it.
constexpr std::array<std::string_view, 13> RANGE_DAY_WORDS = {"t",  "di", "Di", "wo", "Wo", "do", "Do",
                                                              "vr", "Vr", "za", "Za", "zo", "Zo"};

// U+0021 to U+002F, U+003A to U+0040, "[", "]" to "`", "{" to "~", and ten marks beyond ASCII.
constexpr std::u32string_view PUNCT_MARKS =
    U"!\"#$%&'()*+,-./:;<=>?@[]^_`{|}~\u00AB\u00BB\u2013\u2014\u2018\u2019\u201C\u201D\u201E\u2026";

// The longest span the scan classifies, the most white-space runs it crosses, and the longest
// run of marks (neither letter, digit nor white space) inside it: every boundary of a span is
// classified anew, so these bound the work per start. Only a long web address reaches the
// first; a telephone number in pairs of digits crosses five runs.
constexpr size_t SPAN_CHARS = 64;
constexpr size_t SPACE_RUNS = 6;
constexpr size_t MARK_RUN_CHARS = 8;

bool is_space(char32_t c) {
    return text::is_lattice_space(c);
}

bool is_letter_or_digit(char32_t c) {
    return common::is_alphabetic(c) || common::is_ascii_digit(c) || (c >= 0xB2 && common::is_alphanumeric(c));
}

// The words after which a span may run on past white space.
bool opens_span(std::string_view word) {
    if (lexical::roman_value(word) || lexical::is_context_name(word, false) || common::contains(CONTEXT_WORDS, word) ||
        money::is_currency_key(word) || lexical::is_bible_book(word) || lexical::is_street_word(word)) {
        return true;
    }
    return common::ends_with(word, "e") && lexical::roman_value(word.substr(0, word.size() - 1));
}

// Four digits, a blank and one or two capitals: the start of a postcode (1012 AB).
bool postcode_so_far(std::string_view acc) {
    return (acc.size() == 6 || acc.size() == 7) && common::only_ascii_digits(acc.substr(0, 4)) && acc[4] == ' ' &&
           std::all_of(acc.begin() + 5, acc.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool continues_span(std::string_view word) {
    if (measure::is_unit_prefix(word) || money::is_currency_prefix(word)) {
        return true;
    }
    const auto starts_one = [&](const auto & words) {
        return std::any_of(std::begin(words), std::end(words),
                           [&](std::string_view w) { return common::starts_with(w, word); });
    };
    return starts_one(CONTINUATION_WORDS) || starts_one(RANGE_DAY_WORDS) || starts_one(lexical::ROMAN_NUMERALS);
}

// Whether a span of a number and "min" that ends at `end` holds the minus sign of an equation, its
// signs read as words before the spans are found: "10 min 3 is gelijk aan 7" is no ten minutes,
// nor "2,5 min 1,5 is gelijk aan 1".
bool equation_minus(std::string_view span, std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view SIGN_WORDS[] = {U" is gelijk aan ", U" plus ", U" min ", U" maal ",
                                                         U" gedeeld door "};
    if (!common::ends_with(span, " min") || common::char_at(chars, end) != ' ') {
        return false;
    }
    size_t digits = common::digit_run_end(chars, end + 1);
    if (digits > end + 1 && common::char_at(chars, digits) == ',' &&
        common::is_ascii_digit(common::char_at(chars, digits + 1))) {
        digits = common::digit_run_end(chars, digits + 1);
    }
    return digits > end + 1 && std::any_of(std::begin(SIGN_WORDS), std::end(SIGN_WORDS), [&](std::u32string_view w) {
               return common::starts_with(chars, digits, w);
           });
}

// The spoken word of a leading "~" or "±".
std::optional<std::string_view> sign_word(std::string_view text) {
    if (common::starts_with(text, "~")) {
        return "ongeveer";
    }
    if (common::starts_with(text, PLUS_MINUS)) {
        return "plusminus";
    }
    return std::nullopt;
}

std::string closed(std::string text) {
    text += '"';
    return text;
}

// «9:15» as hour words, "uur" and minute words, without a weight check.
std::optional<std::string> quick_time(std::string_view rest, std::optional<std::string_view> prefix) {
    const std::optional<quick::Clock> clock = quick::clock(rest);
    if (!clock) {
        return std::nullopt;
    }
    std::string out = name_start(prefix);
    cardinal::write_small(clock->hours, out);
    out += NBSP;
    out += "uur";
    out += NBSP;
    cardinal::write_small(clock->minutes, out);
    return closed(std::move(out));
}

std::optional<std::string> quick_cardinal(std::string_view rest, std::optional<std::string_view> prefix, double g,
                                          int64_t weight) {
    const std::optional<std::string_view> unsigned_part = after_sign(rest);
    const std::string_view digits = unsigned_part ? *unsigned_part : rest;
    if (digits.empty() || quick::small_number(digits) != digits.size()) {
        return std::nullopt;
    }
    const uint64_t v = digits_value(digits);
    if (to_weight((cardinal::weights::small(v) + 2.11) + g) != weight) {
        return std::nullopt;
    }
    std::string out = name_start(prefix);
    if (unsigned_part) {
        out += "min";
        out += NBSP;
    }
    cardinal::write_small(static_cast<unsigned>(v), out);
    return closed(std::move(out));
}

std::optional<std::string> quick_measure(std::string_view rest, std::optional<std::string_view> prefix, double g,
                                         int64_t weight) {
    const std::optional<quick::Measure> measure = quick::measure(rest);
    if (!measure || to_weight((measure->cost + 1.1) + g) != weight) {
        return std::nullopt;
    }
    std::string out = name_start(prefix);
    cardinal::write_small(measure->value, out);
    out += NBSP;
    append_name_text(out, measure->words);
    return closed(std::move(out));
}

// The first reading of the category's parser that gives the candidate's weight.
std::optional<std::string> reread(int32_t id, std::string_view rest, std::optional<std::string_view> prefix, double g,
                                  int64_t weight) {
    Readings readings;
    double m = 0.0;
    switch (id) {
        case TIME:
            readings = time::parse(rest);
            m = 1.05;
            break;
        case MEASURE:
            readings = measure::parse(rest);
            m = 1.1;
            break;
        case CARDINAL:
            readings = numeric::cardinal(rest);
            m = 1.11;
            break;
        default:
            readings = serial::parse(rest);
            m = 5.0;
            break;
    }
    for (const Reading & r : readings) {
        if (to_weight((r.cost + m) + g) == weight) {
            std::string out = name_start(prefix);
            append_name_text(out, r.text);
            return closed(std::move(out));
        }
    }
    return std::nullopt;
}

// The candidates of a word of letters followed by white space or the end of the text.
void plain_word(std::string_view word, size_t end, std::vector<lattice::Candidate> & out) {
    if (word.size() <= 8) {
        if (const std::optional<std::string_view> expansion = lexical::whitelist(word)) {
            out.push_back({name(*expansion), end, 1010000, ABBREVIATION});
        }
    }
    if (const std::optional<std::string_view> letters = lexical::letter_reading(word)) {
        out.push_back({name(*letters), end, 1940000, ROMAN});
    }
    out.push_back({std::string(), end, 100000000, VERBATIM});
}

// The cardinal of a Roman numeral `word` at `start` after a title: a word with a capital that
// names no monarch, one space before a numeral of I, V and X from 2 on that is no lone X.
// Rocky IV is Rocky vier, GTA V GTA vijf.
std::optional<std::string> title_numeral(std::u32string_view chars, size_t start, size_t end, std::string_view word) {
    constexpr size_t LONGEST_TITLE = 24;
    const std::optional<unsigned> v = lexical::roman_value(word);
    if (!v || *v < 2 || word == "X" || word.find_first_not_of("IVX") != std::string_view::npos || start < 2 ||
        chars[start - 1] != ' ' || (end < chars.size() && is_letter_or_digit(chars[end]))) {
        return std::nullopt;
    }
    size_t w = start - 1;
    while (w > 0 && start - w <= LONGEST_TITLE && common::is_alphabetic(chars[w - 1])) {
        --w;
    }
    const std::string title = text::encode_utf8(chars.substr(w, start - 1 - w));
    if (w == start - 1 || (w > 0 && is_letter_or_digit(chars[w - 1])) || text::is_lowercase(chars[w]) ||
        lexical::is_context_name(title, false) || common::contains(CONTEXT_WORDS, title)) {
        return std::nullopt;
    }
    return cardinal::raw(std::to_string(*v));
}

}  // namespace

void append_name_text(std::string & out, std::string_view text) {
    for (const char c : text) {
        if (c == ' ') {
            out += NBSP;
        } else {
            out += c;
        }
    }
}

std::string name(std::string_view text) {
    std::string out = "name: \"";
    append_name_text(out, text);
    return closed(std::move(out));
}

std::string name_start(std::optional<std::string_view> prefix) {
    std::string out;
    if (prefix) {
        out = "name: \"";
        out += *prefix;
        out += '"';
        out += common::TOKEN_BREAK;
    }
    out += "name: \"";
    return out;
}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t len = chars.size();
    if (start >= len || (start > 0 && is_letter_or_digit(chars[start - 1]))) {
        return;
    }
    if (common::is_alphabetic(chars[start])) {
        size_t e = start;
        while (e < len && common::is_alphabetic(chars[e])) {
            ++e;
        }
        const std::string word = text::encode_utf8(chars.substr(start, e - start));
        if (const std::optional<std::string> count = title_numeral(chars, start, e, word)) {
            out.push_back({name(*count), e, 1040000, ROMAN});
        }
        // A month shortened with its full stop before a year: jan. 2024 is januari tweeduizend
        // vierentwintig.
        const std::optional<std::string_view> month =
            word.size() <= 4 && e + 6 <= len && chars[e] == '.' && is_space(chars[e + 1])
                ? date::month(common::ascii_lower(word) + ".")
                : std::nullopt;
        const std::string year =
            month && *month != common::ascii_lower(word) && (e + 6 == len || !is_letter_or_digit(chars[e + 6]))
                ? text::encode_utf8(chars.substr(e + 2, 4))
                : std::string();
        if (const Readings years = date::years(year); !years.empty()) {
            out.push_back({name(std::string(*month) + " " + years.front().text), e + 6, 1010000, DATE});
        }
        // A scale or procent shortened with a full stop inside a sentence: 2 mln. mensen is twee
        // miljoen mensen, 12 pct. in 2023 twaalf procent in tweeduizend drieëntwintig. Before a
        // capital or at the end the stop ends the sentence.
        if ((word == "mln" || word == "mld" || word == "bln" || word == "pct") && e + 2 < len && chars[e] == '.' &&
            is_space(chars[e + 1]) && text::is_lowercase(chars[e + 2])) {
            out.push_back({name(*lexical::whitelist(word)), e + 1, 1010000, ABBREVIATION});
        }
        // A unit after a number and its scale: 40 biljoen km is veertig biljoen kilometer.
        const auto after_scale = [&](std::u32string_view scale) {
            return common::word_before(chars, start, scale) && start >= scale.size() + 3 &&
                   common::is_ascii_digit(chars[start - scale.size() - 3]);
        };
        if (after_scale(U"miljoen") || after_scale(U"miljard") || after_scale(U"biljoen")) {
            if (const std::optional<std::string_view> unit = measure::unit_words(word)) {
                out.push_back({name(std::string(*unit)), e, 1010000, ABBREVIATION});
            }
        }
        // A spoon after a number, its full stop inside a sentence: 2 el. suiker and 2 eetl. suiker
        // are twee eetlepel suiker; so are pieces: 2 st. brood is twee stuks brood.
        const bool spoon =
            word == "el" || word == "tl" || word == "eetl" || word == "theel" || word == "st" || word == "stk";
        if (spoon && start >= 2 && is_space(chars[start - 1]) && common::is_ascii_digit(chars[start - 2]) &&
            e + 2 < len && chars[e] == '.' && is_space(chars[e + 1]) && text::is_lowercase(chars[e + 2])) {
            const bool one = chars[start - 2] == '1' && (start == 2 || !common::is_ascii_digit(chars[start - 3]));
            const std::string_view unit = *measure::unit_words(word);
            out.push_back({name(std::string(one ? measure::singular(unit) : unit)), e + 1, 1010000, ABBREVIATION});
        }
        // A flight's number after its code is read digit by digit: vlucht KL 1234 is vlucht KL een twee drie vier.
        static constexpr std::array<std::string_view, 10> DIGITS = {"nul",  "een", "twee",  "drie", "vier",
                                                                    "vijf", "zes", "zeven", "acht", "negen"};
        if (const std::optional<common::DigitWords> flight =
                common::flight_number(chars, start,
                                      {U"vlucht", U"Vlucht", U"vluchtnummer", U"Vluchtnummer", U"Vlucht:",
                                       U"Vluchtnummer:", U"flight", U"Flight"},
                                      DIGITS)) {
            out.push_back({name(flight->words), flight->end, 1010000, ABBREVIATION});
        }
        if (e == len || (is_space(chars[e]) && !opens_span(word))) {
            plain_word(word, e, out);
            return;
        }
    }
    // A plus or an equals sign between blanks joins amounts: € 100 + btw € 19 = € 119.
    if ((chars[start] == '+' || chars[start] == '=') && start > 0 && is_space(chars[start - 1]) && start + 1 < len &&
        is_space(chars[start + 1])) {
        out.push_back({name(chars[start] == '+' ? "plus" : "is gelijk aan"), start + 1, 1010000, ABBREVIATION});
    }
    // A slash between blanks in an equation divides: 10 / 2 = 5 is tien gedeeld door twee is gelijk aan vijf.
    if (common::division_slash(chars, start, U"is gelijk aan")) {
        out.push_back({name("gedeeld door"), start + 1, 1010000, ABBREVIATION});
    }
    // A race time with a fraction of its seconds: 1:23,45 is een minuut en drieëntwintig komma
    // vijfenveertig seconden.
    if (const std::optional<common::TimedRace> race = common::timed_race(chars, start, true)) {
        out.push_back(
            {name(time::race(race->minutes, race->seconds, race->fraction)), race->end, 1010000, ABBREVIATION});
    }
    // With hours before it: 1:02:03,4 is een uur twee minuten en drie komma vier seconden.
    if (const std::optional<common::HoursRace> long_race =
            common::hours_race(chars, start, {U"om", U"Om", U"tot", U"vanaf", U"Vanaf"})) {
        const common::TimedRace & race = long_race->rest;
        const std::string hours = long_race->hours == "0" ? "" : *cardinal::raw(long_race->hours) + " uur ";
        out.push_back(
            {name(hours + time::race(race.minutes, race.seconds, race.fraction)), race.end, 1010000, ABBREVIATION});
    }
    // Without a fraction only after a verb of running or swimming or a word for the time: liep 1:23
    // is liep een minuut en drieëntwintig seconden, om 1:23 a clock time; so is a second one after it,
    // liep 1:23, zij 1:25, and one with a point, liep 28.45; and one after a distance and duurde:
    // de 10 km duurde 45:12.
    static constexpr std::u32string_view RACE_WORDS[] = {U"liep",     U"liepen",    U"loopt",           U"zwom",
                                                         U"zwommen",  U"zwemt",     U"liep in",         U"zwom in",
                                                         U"tijd van", U"km duurde", U"kilometer duurde"};
    std::optional<common::TimedRace> race = common::race_time_after(chars, start, RACE_WORDS);
    if (!race) {
        race = common::race_time_after_race(chars, start, RACE_WORDS);
    }
    if (!race) {
        race = common::race_time_after(chars, start, RACE_WORDS, U'.');
    }
    // A gap after a plus: +0:42 is plus tweeënveertig seconden.
    if (const std::optional<common::RaceDuration> plus = common::plus_race_gap(chars, start);
        plus && plus->hours == 0) {
        if (const std::optional<common::TimedRace> gap = common::minutes_seconds_race(chars, start + 1)) {
            const std::string written = text::encode_utf8(chars.substr(start + 1, gap->end - start - 1));
            const std::vector<std::string> words = time::minutes_seconds(written, true);
            if (!words.empty()) {
                out.push_back({name("plus " + words.front()), gap->end, 1010000, ABBREVIATION});
            }
        }
    }
    if (race) {
        std::string written = text::encode_utf8(chars.substr(start, race->end - start));
        std::replace(written.begin(), written.end(), '.', ':');
        out.push_back({name(time::minutes_seconds(written, true).front()), race->end, 1010000, ABBREVIATION});
    }
    // A score out of its scale before the word it counts: 92/100 punten is tweeënnegentig uit honderd
    // punten, where 92/100 alone is a fraction.
    if (common::is_ascii_digit(chars[start])) {
        static constexpr std::u32string_view WORDS[] = {U"punten", U"sterren"};
        size_t slash = start;
        while (slash < len && slash - start < 4 && common::is_ascii_digit(chars[slash])) {
            ++slash;
        }
        const bool over = slash - start <= 3 && slash < len && chars[slash] == '/';
        size_t end = slash + 1;
        while (over && end < len && end - slash < 5 && common::is_ascii_digit(chars[end])) {
            ++end;
        }
        const std::optional<std::string> got =
            end > slash + 1 && end - slash <= 4 ? cardinal::raw(text::encode_utf8(chars.substr(start, slash - start)))
                                                : std::nullopt;
        const std::optional<std::string> of =
            got ? cardinal::raw(text::encode_utf8(chars.substr(slash + 1, end - slash - 1))) : std::nullopt;
        if (of && std::find(std::begin(WORDS), std::end(WORDS), common::word_after(chars, end)) != std::end(WORDS)) {
            out.push_back({name(*got + " uit " + *of), end, 1010000, ABBREVIATION});
        }
        // A part out of its whole after the part's word: Deel 1/3 is deel een van drie. A part
        // beyond the whole is no such count.
        static constexpr std::u32string_view PART_WORDS[] = {U"Deel", U"Dag", U"Aflevering", U"Episode"};
        const bool part = of && common::any_word_before(chars, start, PART_WORDS) &&
                          (end == len || (!is_letter_or_digit(chars[end]) && chars[end] != '/')) &&
                          digits_value(text::encode_utf8(chars.substr(start, slash - start))) <=
                              digits_value(text::encode_utf8(chars.substr(slash + 1, end - slash - 1)));
        if (part) {
            out.push_back({name(*got + " van " + *of), end, 1010000, ABBREVIATION});
        }
    }
    // A score after a verb of a match's result, rising too: verloor met 0-2 van AZ is verloor met
    // nul twee van AZ, where 0-2 alone is a range.
    if (const std::optional<common::NumberPair> score = common::result_score_at(
            chars, start,
            {U"won", U"wint", U"gewonnen", U"verloor", U"verliest", U"verloren", U"versloeg", U"verslaat", U"eindigde",
             U"eindigt", U"speelde"},
            {U"met", U"tegen", U"thuis", U"uit"}, {U"van", U"tegen", U"bij", U"thuis", U"uit", U"in", U"na"})) {
        const std::optional<std::string> first = cardinal::raw(score->first);
        const std::optional<std::string> second = first ? cardinal::raw(score->second) : std::nullopt;
        if (second) {
            out.push_back({name(*first + " " + *second), score->end, 1010000, ABBREVIATION});
        }
    }
    // A half before a de-word written out: 1/2 liter is een halve liter, ½ portie een halve portie;
    // 1 1/2 liter, 1½ liter and 11/2 liter, a recipe's 1 1/2 without its blank, are anderhalve
    // liter. After the article its een is said once: een ½ portie is een halve portie, een ½ glas
    // een half glas.
    static constexpr std::u32string_view HALF_UNITS[] = {
        U"liter",  U"deciliter", U"meter",  U"kilo",  U"kilometer", U"theelepel", U"eetlepel",
        U"kop",    U"portie",    U"tablet", U"pil",   U"capsule",   U"dosis",     U"beker",
        U"fles",   U"schep",     U"maand",  U"week",  U"dag",       U"minuut",    U"mok",
        U"banaan", U"citroen",   U"ui",     U"appel", U"avocado",   U"paprika"};
    const size_t one_and_half_end = chars.substr(start, 4) == U"11/2"      ? start + 4
                                    : chars.substr(start, 5) == U"1 1/2"   ? start + 5
                                    : chars.substr(start, 2) == U"1\u00BD" ? start + 2
                                                                           : start;
    const bool one_and_half = one_and_half_end > start;
    const size_t half_end = one_and_half                       ? one_and_half_end
                            : chars.substr(start, 3) == U"1/2" ? start + 3
                            : chars[start] == U'\u00BD'        ? start + 1
                                                               : start;
    const bool de_word = std::find(std::begin(HALF_UNITS), std::end(HALF_UNITS), common::word_after(chars, half_end)) !=
                         std::end(HALF_UNITS);
    const bool article =
        !one_and_half && (common::word_before(chars, start, U"een") || common::word_before(chars, start, U"Een"));
    if (half_end > start && (start == 0 || !is_letter_or_digit(chars[start - 1])) && (de_word || article)) {
        const std::string half = de_word ? "halve" : "half";
        out.push_back({name(one_and_half ? "ander" + half
                            : article    ? half
                                         : "een " + half),
                       half_end, 1010000, ABBREVIATION});
    }
    // So is 112 after the words that call it: bel bij brand 112 is bel bij brand een een twee.
    static constexpr std::u32string_view EMERGENCY_CALLS[] = {
        U"bij brand",   U"bij nood",   U"in nood",          U"bij noodgevallen", U"in noodgevallen",
        U"bel direct",  U"Bel direct", U"bel meteen",       U"Bel meteen",       U"bel dan",
        U"Bel dan",     U"bel altijd", U"Bel altijd",       U"alarmnummer",      U"noodnummer",
        U"Alarmnummer", U"Noodnummer", U"bel onmiddellijk", U"Bel onmiddellijk"};
    if (chars.substr(start, 3) == U"112" && (start + 3 == len || !is_letter_or_digit(chars[start + 3])) &&
        common::any_word_before(chars, start, EMERGENCY_CALLS)) {
        out.push_back({name("een een twee"), start + 3, 1010000, ABBREVIATION});
    }
    // A customer's, an order's, a policy's or a pet's chip's number after its word is read digit by digit:
    // klantnummer 123456789 is klantnummer een twee drie vier vijf zes zeven acht negen.
    if (const std::optional<common::DigitWords> id = common::identifier_digits(
            chars, start,
            {U"klantnummer",
             U"Klantnummer",
             U"klantnummer:",
             U"Klantnummer:",
             U"ordernummer",
             U"Ordernummer",
             U"ordernummer:",
             U"Ordernummer:",
             U"bestelnummer",
             U"Bestelnummer",
             U"bestelnummer:",
             U"Bestelnummer:",
             U"polisnummer",
             U"Polisnummer",
             U"polisnummer:",
             U"Polisnummer:",
             U"dossiernummer",
             U"Dossiernummer",
             U"dossiernummer:",
             U"Dossiernummer:",
             U"factuurnummer",
             U"Factuurnummer",
             U"factuurnummer:",
             U"Factuurnummer:",
             U"referentienummer",
             U"Referentienummer",
             U"referentienummer:",
             U"Referentienummer:",
             U"klantnr.",
             U"Klantnr.",
             U"ordernr.",
             U"Ordernr.",
             U"chipnummer",
             U"Chipnummer",
             U"chipnummer:",
             U"Chipnummer:",
             U"referentie",
             U"Referentie",
             U"referentie:",
             U"Referentie:",
             U"serienummer",
             U"Serienummer",
             U"serienummer:",
             U"Serienummer:",
             U"SN",
             U"S/N"},
            {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen"})) {
        out.push_back({name(id->words), id->end, 1010000, ABBREVIATION});
    }
    // A room's number after its word, perhaps with a building's capital between, its floor before
    // the point: zaal 2.14 is zaal twee veertien, lokaal 3.014 lokaal drie nul veertien, zaal H
    // 1.05 zaal H een nul vijf.
    static constexpr std::u32string_view ROOM_WORDS[] = {U"zaal",  U"Zaal",        U"lokaal",     U"Lokaal",
                                                         U"kamer", U"collegezaal", U"Collegezaal"};
    const size_t floor_end = common::digit_run_end(chars, start);
    const size_t room_end = common::char_at(chars, floor_end) == '.' ? common::digit_run_end(chars, floor_end + 1) : 0;
    if (floor_end > start && floor_end - start <= 2 && room_end >= floor_end + 3 && room_end <= floor_end + 4 &&
        !is_letter_or_digit(common::char_at(chars, room_end)) &&
        chars.substr(room_end - 2, 2) != U"00" &&  // 2.500 is a thousands' amount
        !(common::char_at(chars, room_end) == '.' && common::is_ascii_digit(common::char_at(chars, room_end + 1))) &&
        (common::any_word_before(chars, start, ROOM_WORDS) ||
         (start >= 3 && chars[start - 1] == ' ' && chars[start - 2] >= 'A' && chars[start - 2] <= 'Z' &&
          common::any_word_before(chars, start - 2, ROOM_WORDS)))) {
        size_t lead = floor_end + 1;
        while (lead + 1 < room_end && chars[lead] == '0') {
            ++lead;
        }
        const std::string floor = text::encode_utf8(chars.substr(start, floor_end - start));
        const std::optional<std::string> room = cardinal::raw(text::encode_utf8(chars.substr(lead, room_end - lead)));
        if (room) {
            std::string words = digit_words(floor) + " ";
            if (lead > floor_end + 1) {
                words += digit_words(text::encode_utf8(chars.substr(floor_end + 1, lead - floor_end - 1))) + " ";
            }
            out.push_back({name(words + *room), room_end, 1010000, ABBREVIATION});
        }
    }
    // A day before its opening hours: za 10-16 uur is zaterdag tien tot zestien uur.
    static constexpr std::u32string_view SHORT_DAYS[7] = {U"ma", U"di", U"wo", U"do", U"vr", U"za", U"zo"};
    static constexpr std::string_view DAYS[7] = {"maandag", "dinsdag",  "woensdag", "donderdag",
                                                 "vrijdag", "zaterdag", "zondag"};
    if (const auto day = common::day_before_hours(chars, start, SHORT_DAYS, U"uur")) {
        out.push_back({name(std::string(DAYS[day->first])), day->second, 1010000, ABBREVIATION});
    }
    // And before a day and a month: wo 12 juni is woensdag twaalf juni.
    static constexpr std::array<std::string_view, 12> MONTHS = {"januari",   "februari", "maart",    "april",
                                                                "mei",       "juni",     "juli",     "augustus",
                                                                "september", "oktober",  "november", "december"};
    const bool day_may_start = start == 0 || !is_letter_or_digit(chars[start - 1]);
    for (size_t d = 0; d < 7 && day_may_start && common::day_and_month_follow(chars, start + 2, U" ", MONTHS); ++d) {
        const std::u32string_view day = SHORT_DAYS[d];
        const std::u32string capital = text::upper_mapping(day[0]) + std::u32string(day.substr(1));
        if (chars.substr(start, 2) == day || chars.substr(start, 2) == capital) {
            out.push_back({name(std::string(DAYS[d])), start + 2, 1010000, ABBREVIATION});
        }
    }
    // A value between bars: |x| is de absolute waarde van x.
    if (chars[start] == '|') {
        size_t bar = start + 1;
        while (bar < len && bar - start <= 3 && is_letter_or_digit(chars[bar])) {
            ++bar;
        }
        if (bar > start + 1 && bar - start <= 3 && bar < len && chars[bar] == '|' &&
            (bar + 1 == len || !is_letter_or_digit(chars[bar + 1]))) {
            const std::string inside = text::encode_utf8(chars.substr(start + 1, bar - start - 1));
            const std::optional<std::string> number = cardinal::raw(inside);
            out.push_back(
                {name("de absolute waarde van " + (number ? *number : inside)), bar + 1, 1010000, ABBREVIATION});
        }
    }
    const bool first_letter = common::is_alphabetic(chars[start]);
    const bool sign_start = chars[start] == U'~' || chars[start] == U'\u00B1';
    std::string acc;
    bool after_space = false;
    bool in_word = false;
    bool acc_has_space = false;
    size_t word_start = 0;
    size_t mark_run = 0;
    size_t space_runs = 0;
    for (size_t k = start; k < len && k - start < SPAN_CHARS; ++k) {
        const char32_t c = chars[k];
        mark_run = is_space(c) || is_letter_or_digit(c) ? 0 : mark_run + 1;
        if (is_space(c) && !after_space) {
            ++space_runs;
        }
        if (mark_run > MARK_RUN_CHARS || space_runs > SPACE_RUNS) {
            break;
        }
        if (is_space(c)) {
            if (first_letter && !acc_has_space && !opens_span(acc)) {
                break;
            }
            acc_has_space = true;
            in_word = false;
            after_space = true;
        } else if (after_space) {
            after_space = false;
            if (common::is_alphabetic(c) && !sign_start) {
                in_word = true;
                word_start = acc.size();
            }
        }
        text::append_utf8(acc, c);
        if (in_word) {
            if (!common::is_alphabetic(c)) {
                in_word = false;
            } else if (!continues_span(std::string_view(acc).substr(word_start)) && !postcode_so_far(acc)) {
                break;
            }
        }
        if (k + 1 < len && is_letter_or_digit(chars[k + 1])) {
            continue;
        }
        // A number in quotation marks: its closing mark is no inch mark, nor before a hyphen.
        if (acc.find('"') != std::string::npos && common::quote_open(chars, start)) {
            continue;
        }
        if (equation_minus(acc, chars, k + 1)) {
            continue;
        }
        classify(acc, k + 1, std::nullopt, out);
        const std::optional<std::string_view> prefix = sign_word(acc);
        if (!prefix) {
            continue;
        }
        const std::string_view rest = std::string_view(acc).substr(acc[0] == '~' ? 1 : PLUS_MINUS.size());
        if (!rest.empty()) {
            classify(rest, k + 1, prefix, out);
        }
        if (rest.size() > 1 && rest[0] == ' ') {
            classify(rest.substr(1), k + 1, prefix, out);
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const int32_t id = candidate.id;
    if (!candidate.text.empty() || (id != TIME && id != MEASURE && id != CARDINAL && id != SERIAL && id != VERBATIM)) {
        return;
    }
    if (candidate.end < start || candidate.end > chars.size()) {
        fatal("nl: candidate outside the text");
    }
    const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
    std::optional<std::string_view> prefix;
    std::string_view rest = span;
    const bool signed_span = sign_word(span).has_value();
    if (signed_span) {
        rest.remove_prefix(span[0] == '~' ? 1 : PLUS_MINUS.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
    }
    if (id == VERBATIM) {
        if (candidate.weight == 98000000 && !span.empty()) {
            prefix = common::starts_with(span, "~") ? "ongeveer" : "plusminus";
            size_t first = 0;
            text::next_char(span, first);
            rest = std::string_view(span).substr(first);
            if (common::starts_with(rest, " ")) {
                rest.remove_prefix(1);
            }
        } else {
            rest = span;
        }
        std::string out = name_start(prefix);
        out += rest;
        candidate.text = closed(std::move(out));
        return;
    }
    if (signed_span) {
        prefix = sign_word(span);
    }
    const double g = prefix ? -2.0 : 0.0;
    std::optional<std::string> text;
    if (id == TIME) {
        text = quick_time(rest, prefix);
    } else if (id == CARDINAL) {
        text = quick_cardinal(rest, prefix, g, candidate.weight);
    } else if (id == MEASURE) {
        text = quick_measure(rest, prefix, g, candidate.weight);
    }
    if (!text) {
        text = reread(id, rest, prefix, g, candidate.weight);
    }
    if (text) {
        candidate.text = std::move(*text);
    }
}

void Punct::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start < chars.size() && text::among(PUNCT_MARKS, chars[start])) {
        out.push_back({std::string(), start + 1, 1100000, ABBREVIATION});
    }
}

void Punct::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (start >= chars.size()) {
        fatal("nl: punctuation mark outside the text");
    }
    candidate.text = "name: \"";
    text::append_utf8(candidate.text, chars[start]);
    candidate.text += '"';
}

Dutch::Dutch()
    : formula_({"is gelijk aan", "kwadraat", "tot de derde macht", common::spaced_letters, true}, 1010000),
      ibans_(DIGIT_WORDS, cardinal::raw, U"NL", 16, 1010000),
      classifiers_{&union_, &formula_, &ibans_} {}

std::optional<std::string> Dutch::verbalize(const tag::FieldList & fields) const {
    return common::name_or_date_words(fields);
}

std::optional<std::string> letter_name(std::string_view letter) {
    static constexpr std::array<std::string_view, 26> NAMES = {
        "a",  "Bee", "Cee", "Dee", "E",  "Ef", "Gee", "Ha", "I",   "Jee", "Ka",  "El", "Em",
        "En", "O",   "Pee", "Ku",  "Er", "Es", "Tee", "U",  "Vee", "Wee", "Iks", "Ij", "Zet"};
    return common::spelled_letters(letter, NAMES);
}

const pipeline::Grammar & grammar() {
    static const Dutch GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::nl
