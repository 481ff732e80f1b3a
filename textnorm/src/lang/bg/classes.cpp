#include "classes.h"

#include "../../text.h"
#include "../common.h"
#include "datetime.h"
#include "lexical.h"
#include "measure.h"
#include "money.h"
#include "numeric.h"
#include "ordinal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace talvex_textnorm::lang::bg {

namespace {

// Spans longer than these are read by no class, so a scan that white space does not stop
// (a run of digits and blanks) stays short: the longest readings of several words (a money
// range, a date with its year word) fit in the second.
constexpr size_t MAX_SPAN = 64;
constexpr size_t MAX_WORDS_SPAN = 32;

constexpr int64_t FALLBACK_WEIGHT = 100000000;

bool is_white(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool is_vulgar(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}

constexpr std::u32string_view CURRENCY_SIGNS = U"\u20A6\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD";

bool money_start(char32_t c) {
    return common::is_ascii_digit(c) || text::among(U"\"$-+~≈<>≥≤≠ACEGIJMRUs\u00A2\u00A3\u00A5\u00B1", c) ||
           text::among(U"\u0408\u041C\u0420\u0432\u0435\u0440\u0449\u058F\u09F3\u0E3F\u2212", c) ||
           text::among(CURRENCY_SIGNS, c);
}

bool is_money_marker(char32_t c) {
    return text::among(U"$,.ABCEGHIJKMPRTUVe\u00A2\u00A3\u00A5\u0408\u041C\u0420\u0432\u0435\u043B\u0440\u0441\u0449",
                       c) ||
           text::among(U"\u058F\u09F3\u0E3F", c) || text::among(CURRENCY_SIGNS, c);
}

bool sign_start(char32_t c) {
    return common::is_ascii_digit(c) || text::among(U"\"-+~≈<>≥≤≠√\u00B1\u2212", c);
}

bool context_start(char32_t c) {
    return text::among(U"ГгЧчТтСБПИКАНХЛЕДдФМIVXM C", c);
}

// Which classes the span can still belong to, updated once per character.
struct Flags {
    bool prefix = true;
    bool cyrillic = false;
    size_t letters = 0;
    bool money_marker = false;
    bool dot_or_at = false;
    bool digit = false;
    bool colon = false;
    bool vulgar = false;
    bool superscript = false;  // a superscript digit, of a power ("10²³")
    bool close_paren = false;
    bool decimal_mark = false;
    size_t separators = 0;
    bool single_word = true;
    bool digits_separators = true;
    bool number_chars = true;
    bool fraction_chars = true;
    bool decimal_chars = true;
    bool decade_chars = true;
    bool time_chars = true;
    bool date_chars = true;
    bool date_mark = false;
    bool dated = false;  // the first character may begin a date
    bool after_time_word = false;  // "в", "до", "от", ... and a blank stand before the span
    bool after_version_word = false;  // "версия" or a Latin name and a blank stand before the span
    bool after_hour_word = false;  // "в", "във" or "около" and a blank stand before the span
    bool after_year_word = false;  // "през" and a blank stand before the span
    bool before_era = false;       // a blank and a written era stand after the span ("44 г. пр. Хр.")
    bool after_na = false;  // "на" and a blank stand before the span
    bool after_age = false;          // a word of age and "до" stand before the span ("деца до 7 г.")
    bool after_preposition = false;  // a word of TIME_WORDS or RANGE_PREPOSITIONS and a blank stand before the span
    // Two sizes of clothing the span is, after "размер" or in brackets after such a pair.
    std::optional<std::pair<std::string_view, std::string_view>> sizes;
    bool after_count = false;      // digits and a blank stand before the span ("1 1/2 кг")
    std::optional<Gender> point_gender;  // that of the word after a point that ends the span

    void update(char32_t c, char32_t first) {
        const bool d = common::is_ascii_digit(c);
        if (cyrillic && numeric::is_cyrillic(c)) {
            ++letters;
        } else {
            cyrillic = false;
        }
        money_marker = money_marker || (money_start(first) && is_money_marker(c));
        dot_or_at = dot_or_at || c == '.' || c == '@';
        digit = digit || d;
        colon = colon || c == ':';
        vulgar = vulgar || is_vulgar(c);
        superscript = superscript || common::superscript_digit(c) != 0;
        close_paren = close_paren || c == ')';
        decimal_mark = decimal_mark || c == ',' || c == '.';
        separators += c == ' ' || c == '-' || c == '.';
        digits_separators = digits_separators && (d || text::among(U" ,.:\u00A0", c));
        number_chars = number_chars && (d || text::among(U" ,-.:~≈<>≥≤≠√\u00A0\u00B1\u2013\u2014\u2026\u2212", c));
        // A point or a comma stands in the decimal of a rating ("4,5/5").
        fraction_chars = fraction_chars && (d || text::among(U" -/.,\u2212", c) || is_vulgar(c));
        decimal_chars =
            decimal_chars && (d || text::among(U" ,-.\u2212\u00A0", c) || (!digit && text::among(U"~≈±<>≥≤≠", c)));
        decade_chars = decade_chars && (d || text::among(U" '-.sавгдеимнортя", c));
        time_chars = time_chars && (d || text::among(U" -.:ACEGMPSTUacmptu\u2013\u2014", c));
        date_chars =
            date_chars && (!dated || d || text::among(U" ,-./\u2013\u2014\u00A0", c) || datetime::is_date_char(c));
        date_mark = date_mark || text::among(U" -./ABгопс\u2013\u2014", c);
    }
};

// The per-thread span buffer: borrowed for one scan or materialize, handed back with the
// larger of the two capacities.
class Scratch {
public:
    Scratch() {
        Slot & slot = this_slot();
        if (slot.borrowed) {
            std::abort();
        }
        slot.borrowed = true;
        text.swap(slot.buffer);
    }
    ~Scratch() {
        Slot & slot = this_slot();
        text.clear();
        if (text.capacity() > slot.buffer.capacity()) {
            text.swap(slot.buffer);
        }
        slot.borrowed = false;
    }
    Scratch(const Scratch &) = delete;
    Scratch & operator=(const Scratch &) = delete;

    std::string text;

private:
    struct Slot {
        std::string buffer;
        bool        borrowed = false;
    };
    static Slot & this_slot() {
        thread_local Slot SCAN_BUFFER;
        return SCAN_BUFFER;
    }
};

// The gender of the noun or adjective after an ordinal's point, by its ending: "1. място"
// neuter, "45. минута" feminine, "16. кръг" masculine; a plural takes the masculine form
// ("първи места"), and so does the point before no word. None before a short word or one of
// the words that no ordinal stands before ("5. по ред", "1990. след това").
std::optional<Gender> gender_after_point(std::u32string_view word) {
    static constexpr std::array<std::u32string_view, 6> FEMININE_IN_CONSONANT = {U"нощ",    U"част", U"вечер",
                                                                                 U"пролет", U"есен", U"песен"};
    static constexpr std::array<std::u32string_view, 16> NO_NOUN = {U"след", U"през", U"към", U"при",  U"над",  U"под",
                                                                    U"без",  U"пред", U"или", U"като", U"това", U"тази",
                                                                    U"този", U"тези", U"той", U"беше"};
    if (word.empty()) {
        return MASCULINE;
    }
    if (word.size() < 3 || std::find(NO_NOUN.begin(), NO_NOUN.end(), word) != NO_NOUN.end()) {
        return std::nullopt;
    }
    const std::u32string_view tail = word.substr(word.size() - 3);
    if (tail == U"ост" || tail == U"ест" ||
        std::find(FEMININE_IN_CONSONANT.begin(), FEMININE_IN_CONSONANT.end(), word) != FEMININE_IN_CONSONANT.end()) {
        return FEMININE;
    }
    const char32_t last = word.back();
    return last == U'а' || last == U'я' ? FEMININE : last == U'о' || last == U'е' ? NEUTER : MASCULINE;
}

bool prefix_alive(std::string_view span, char32_t first) {
    const auto & index = lexical::whitelist_prefixes();
    if (const auto found = index.find(first); found != index.end()) {
        for (const std::string & form : found->second) {
            if (form.size() >= span.size() && common::starts_with(form, span)) {
                return true;
            }
        }
    }
    // A gain of points ("+50"), a count and more ("80+") and a rating in stars are read by
    // readings::symbols.
    if (first == '+' || first == U'★' ||
        (span.size() <= 16 && common::all_ascii_digits(span.substr(0, span.size() - 1)) &&
         (common::is_ascii_digit(static_cast<unsigned char>(span.back())) || span.back() == '+'))) {
        return true;
    }
    if (!text::among(U"NnНн№§©", first)) {
        return false;
    }
    static constexpr std::array<std::string_view, 8> LONG = {"No.", "no.", "№", "ном.", "Номер", "номер", "§", "©"};
    static constexpr std::array<std::string_view, 8> SHORT = {"No", "no", "№", "ном.", "Номер", "номер", "§", "©"};
    for (std::string_view word : LONG) {
        if (common::starts_with(word, span)) {
            return true;
        }
    }
    for (std::string_view word : SHORT) {
        if (common::starts_with(span, word)) {
            return true;
        }
    }
    return false;
}

// Abbreviations that close a phrase, and the short days, so that a capital after them opens the
// next sentence.
constexpr std::array<std::string_view, 9> CLOSING = {"и т.н.", "и т. н.", "и др.", "etc.", "пон.",
                                                     "вт.",    "чет.",    "съб.",  "нед."};

// Whether a point at `end` - 1 also ends the sentence: the text ends after blanks, or, when
// `capital`, a capital letter follows them.
bool ends_sentence(std::u32string_view chars, size_t end, bool capital) {
    size_t i = end;
    while (i < chars.size() && i - end < MAX_SPAN && (is_white(chars[i]) || chars[i] == 0xA0)) {
        ++i;
    }
    if (i == chars.size()) {
        return true;
    }
    return capital && i > end && text::lower_mapping(chars[i]) != std::u32string(1, chars[i]);
}

// The day `digits` ending at `end` when " до ", a day and a month name follow: the first
// day of a span, "от 10 до 15 май" is "от десети до петнадесети май".
std::optional<std::string> day_before_span(std::u32string_view chars, size_t end, std::string_view digits) {
    if (!common::day_and_month_follow(chars, end, U" до ", datetime::MONTHS)) {
        return std::nullopt;
    }
    return datetime::day(digits);
}

bool lighter_than(const std::vector<lattice::Candidate> & out, size_t from, int64_t weight) {
    for (size_t k = from; k < out.size(); ++k) {
        if (out[k].weight < weight) {
            return true;
        }
    }
    return false;
}

void fallback(std::vector<lattice::Candidate> & out, size_t end) {
    lattice::Candidate candidate;
    candidate.end = end;
    candidate.weight = FALLBACK_WEIGHT;
    candidate.id = WORD_CLASS;
    out.push_back(std::move(candidate));
}

// The plain test of the two sides of a ratio.
bool plain_side(std::string_view text) {
    return !text.empty() && text.size() <= 12 && common::all_ascii_digits(text) &&
           (text.size() == 1 || text[0] != '0') && graph_utils::cardinal(text, NEUTER).has_value();
}

bool number_eligible(std::string_view span, char32_t first, const Flags & flags) {
    if (span == "3G" || span == "4G" || span == "5G" || span == "4K" || numeric::resolution(span)) {
        return true;
    }
    if (sign_start(first)) {
        return flags.number_chars;
    }
    if (span == "BA249" || span == "CO2" || span == "A4") {
        return true;
    }
    if (first == 'v' || first == 'V') {
        return true;
    }
    if (numeric::letters_and_number(span) || numeric::zone_offset(span) || common::memory_module_code(span)) {
        return true;
    }
    return serial_possible(span);
}

void number_class(std::string_view span, const Sink & sink) {
    if (common::all_ascii_digits(span)) {
        if (const std::optional<double> cost = plain_cardinal(span)) {
            sink.lazy(NUMBER_CLASS, weight_of(*cost + 1.12));
        }
        return;
    }
    const size_t colon = span.find(':');
    if (colon != std::string_view::npos && plain_side(span.substr(0, colon)) && plain_side(span.substr(colon + 1))) {
        sink.lazy(NUMBER_CLASS, 2620000);
        return;
    }
    sink.eager(NUMBER_CLASS, 1.12, numeric::cardinals(span));
}

// Runs the readers of the classes the flags allow for the span ending at `end`.
void read_end(std::string_view span, char32_t first, char32_t last, const Flags & f, size_t end,
              std::vector<lattice::Candidate> & out) {
    const Sink sink{&out, end};
    const size_t from = out.size();
    if (f.after_version_word && f.digit) {
        if (std::optional<std::string> words = numeric::version(span)) {
            sink.fixed(NUMBER_CLASS, 1010000, {{std::move(*words), 0}});
            return;
        }
    }
    // "размер 38/40 (42/44)", "детски 110/116": two sizes of clothing, no fraction.
    if (f.sizes) {
        const std::optional<std::string> a = numeric::number(f.sizes->first, MASCULINE);
        const std::optional<std::string> b = a ? numeric::number(f.sizes->second, MASCULINE) : std::nullopt;
        if (b) {
            sink.fixed(NUMBER_CLASS, 1010000, {{*a + " " + *b, 0}});
            return;
        }
    }
    if (f.prefix) {
        sink.eager(SYMBOL_CLASS, 1.01, readings::symbols(span));
    }
    if (f.superscript) {
        sink.eager(SYMBOL_CLASS, 1.01, readings::superscript_power(span));
    }
    if (!f.digit) {
        sink.eager(SYMBOL_CLASS, 1.01, readings::formula(span));
    }
    if (first == '#' || first == '@') {
        sink.fixed(SYMBOL_CLASS, 1010000, readings::hashtag_or_handle(span));
    }
    if (!f.digit && context_start(first)) {
        sink.fixed(ROMAN_CLASS, 1020000, readings::roman(span));
    }
    if (common::is_ascii_digit(first) &&
        (common::ends_with(span, " век") || common::ends_with(span, " в.") || common::ends_with(span, " клас") ||
         common::ends_with(span, " етаж") || common::ends_with(span, " ет."))) {
        sink.fixed(ROMAN_CLASS, 1020000, readings::century(span));
    }
    if ((common::is_ascii_digit(first) || first == 'A') && f.digit && !f.colon && f.date_chars && f.date_mark &&
        !(f.after_hour_word && readings::dotted_time(span, true))) {
        bool iso = false;
        // An age after "до" reads as after "на": "деца до 7 г." до седем години; an era makes a year.
        const bool year = f.after_time_word || f.after_year_word || f.before_era;
        const readings::BeforeYear before = f.after_age  ? readings::BeforeYear::Na
                                            : year       ? readings::BeforeYear::Preposition
                                            : f.after_na ? readings::BeforeYear::Na
                                                         : readings::BeforeYear::Other;
        std::vector<Reading> dates = readings::date(span, before, iso);
        for (size_t k = 0; k < dates.size(); ++k) {
            lattice::Candidate candidate;
            candidate.text = iso && k == 0 ? std::move(dates[k].text) : name_owned(std::move(dates[k].text));
            candidate.end = end;
            candidate.weight = weight_of(dates[k].cost + 1.03);
            candidate.id = DATE_CLASS;
            out.push_back(std::move(candidate));
        }
    }
    if (lighter_than(out, from, 1050000)) {
        return;
    }
    if (common::is_ascii_digit(first) && f.digit &&
        ((f.colon && f.time_chars) || (!f.colon && readings::hour_marked_time(span)) ||
         (f.after_time_word && readings::dotted_time(span, f.after_hour_word)))) {
        readings::time(span, sink, f.after_hour_word, !f.after_preposition);
    }
    if ((common::is_ascii_letter(first) || common::is_ascii_digit(first)) &&
        (f.dot_or_at || common::starts_with(span, "http://") || common::starts_with(span, "https://"))) {
        sink.eager(ELECTRONIC_CLASS, 1.05, readings::electronic(span));
    }
    if (lighter_than(out, from, 1060000)) {
        return;
    }
    if (f.digit && !f.colon &&
        (f.separators >= 3 || (f.separators >= 1 && f.close_paren) || (first == '0' && f.separators == 2)) &&
        (common::is_ascii_digit(first) || first == '(' || first == '+')) {
        sink.fixed(TELEPHONE_CLASS, 1060000, readings::telephone(span));
    }
    if (lighter_than(out, from, 1080000)) {
        return;
    }
    if (money_start(first) && f.digit && !f.colon && f.money_marker &&
        (common::is_ascii_digit(last) || last == ' ' || money::is_end_char(last))) {
        readings::money(span, sink);
    }
    if (!f.after_count && !f.single_word && (sign_start(first) || is_vulgar(first))) {
        if (std::optional<std::string> words = readings::fraction_measure(span)) {
            sink.fixed(MEASURE_CLASS, 1010000, {{std::move(*words), 0}});
            return;
        }
    }
    if (sign_start(first) && f.digit && !f.colon &&
        (last == '"' || last == '%' || last == U'‰' || measure::units().count(last) != 0 ||
         measure::coordinate(span))) {
        readings::measure(span, sink, !f.after_preposition);
    }
    if (!f.colon && f.fraction_chars && (sign_start(first) || is_vulgar(first)) &&
        (f.vulgar || (f.digit && span.find('/') != std::string_view::npos))) {
        sink.eager(FRACTION_CLASS, 1.09, readings::fraction(span));
    }
    if (lighter_than(out, from, 1100000)) {
        return;
    }
    if (f.digit && !f.colon && sign_start(first) && f.decimal_chars && f.decimal_mark) {
        if (std::optional<std::string> words = numeric::decimal(span)) {
            sink.fixed(DECIMAL_CLASS, 1100000, {{std::move(*words), 0}});
        }
    }
    if (lighter_than(out, from, 2110000)) {
        return;
    }
    if (f.digit && !f.colon && sign_start(first) && f.decade_chars && text::among(U"аеино.sят", last)) {
        sink.eager(ORDINAL_CLASS, 1.11, readings::ordinal(span, f.point_gender));
    }
    if (lighter_than(out, from, 2120000)) {
        return;
    }
    if (f.digit && (!f.colon || f.digits_separators) && number_eligible(span, first, f)) {
        number_class(span, sink);
    }
    if (f.digit && f.single_word && common::is_ascii_digit(first) && !lighter_than(out, from, 1100000)) {
        sink.fixed(NUMBER_CLASS, 1100000, readings::compound(span));
    }
    if (f.digit && f.single_word && !lighter_than(out, from, 2130000)) {
        sink.fixed(NUMBER_CLASS, 2130000, readings::lettered(span));
    }
    if (f.single_word && !lighter_than(out, from, FALLBACK_WEIGHT)) {
        fallback(out, end);
    }
}

// "6,02e23" шест цяло и две по десет на двадесет и трета степен.
std::optional<std::string> e_notation_words(std::u32string_view span) {
    return common::e_notation_words(
        text::encode_utf8(span), ',', "по",
        [](std::string_view mantissa) {
            return mantissa.find(',') == std::string_view::npos ? numeric::number(mantissa, NEUTER)
                                                                : numeric::decimal(mantissa);
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::vector<Reading> words =
                readings::superscript_power(text::encode_utf8(common::superscript_ten(minus, exponent)));
            return words.empty() ? std::nullopt : std::optional<std::string>(words[0].text);
        });
}

// A count of a feminine noun: "една минута", "двадесет и три секунди".
std::string feminine_count(const std::string & digits, std::string_view one, std::string_view other) {
    return *graph_utils::cardinal(digits, FEMININE) + " " + std::string(digits == "1" ? one : other);
}

// A race time: "1:23,45" една минута двадесет и три секунди и четиридесет и пет стотни.
std::string race_words(const common::TimedRace & race) {
    std::string out = race.minutes == "0" ? "" : feminine_count(race.minutes, "минута", "минути") + " ";
    out += feminine_count(race.seconds, "секунда", "секунди");
    const size_t first = race.fraction.find_first_not_of('0');
    if (first == std::string::npos) {
        return out;
    }
    // (Tenths, hundredths or thousandths, as many as the fraction's digits.)
    static constexpr std::string_view ONE[] = {"десета", "стотна", "хилядна"};
    static constexpr std::string_view MANY[] = {"десети", "стотни", "хилядни"};
    const size_t scale = std::min<size_t>(race.fraction.size(), 3) - 1;
    return out + " и " + feminine_count(race.fraction.substr(first), ONE[scale], MANY[scale]);
}

// A race time of hours: "1:02:03,4" един час две минути три секунди и четири десети.
std::string hours_race_words(const common::HoursRace & race) {
    const std::string rest = race_words(race.rest);
    if (race.hours == "0") {
        return rest;
    }
    return *graph_utils::cardinal(race.hours, MASCULINE) + (race.hours == "1" ? " час " : " часа ") + rest;
}

// A gap to the leader: "+0:42" плюс четиридесет и две секунди, "+1:05" плюс една минута и пет
// секунди.
std::string gap_words(const common::RaceDuration & gap, std::string_view plus = "плюс") {
    std::vector<std::string> parts;
    if (gap.hours > 0) {
        parts.push_back(*graph_utils::cardinal(std::to_string(gap.hours), MASCULINE) +
                        (gap.hours == 1 ? " час" : " часа"));
    }
    if (gap.minutes > 0) {
        parts.push_back(feminine_count(std::to_string(gap.minutes), "минута", "минути"));
    }
    if (gap.seconds > 0 || parts.empty()) {
        parts.push_back(feminine_count(std::to_string(gap.seconds), "секунда", "секунди"));
    }
    std::string out(plus);
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i > 0 && i + 1 == parts.size() ? " и " : " ") + parts[i];
    }
    return out.substr(out.find_first_not_of(' '));
}

// The words for a gap to the leader a race time follows: «с изоставане 0:42».
constexpr std::array<std::u32string_view, 4> GAP_WORDS = {U"изоставане", U"изоставането", U"преднина", U"преднината"};

constexpr std::array<std::string_view, 10> DIGITS = {"нула", "едно", "две",   "три",  "четири",
                                                     "пет",  "шест", "седем", "осем", "девет"};

// The chapter and verse of "Йоан 3:16" at chars[start, end): "три шестнадесет".
std::optional<std::string> bible_verse(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 6> BOOKS = {U"Йоан", U"Матей", U"Марк", U"Лука", U"Пс", U"Битие"};
    const bool after_book = std::any_of(BOOKS.begin(), BOOKS.end(), [&](std::u32string_view book) {
        const size_t need = book.size() + 1;
        return start >= need && chars[start - 1] == ' ' && chars.substr(start - need, book.size()) == book &&
               (start == need || !common::is_alphanumeric(chars[start - need - 1]));
    });
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    const size_t colon = span.find(':');
    if (!after_book || colon == std::string::npos || colon == 0 || colon > 3 || span.size() - colon - 1 > 3) {
        return std::nullopt;
    }
    const std::optional<std::string> chapter = numeric::number(span.substr(0, colon), NEUTER);
    const std::optional<std::string> verse = chapter ? numeric::number(span.substr(colon + 1), NEUTER) : std::nullopt;
    return verse ? std::optional<std::string>(*chapter + " " + *verse) : std::nullopt;
}

}  // namespace

bool boundary(char32_t c) {
    if (c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == 0xA0) {
        return true;
    }
    if (c < 0x80) {
        return c > 0x20 && c < 0x7F && !common::is_ascii_letter(c) && !common::is_ascii_digit(c) && c != '&' &&
               c != '\\';
    }
    return text::among(U"\u00AB\u00BB\u2013\u2014\u2018\u2019\u201C\u201D\u201E\u2026", c);
}

int64_t weight_of(double cost) {
    const double scaled = std::round(cost * 1000000.0);
    if (std::isnan(scaled)) {
        return 0;
    }
    if (scaled >= 9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (scaled <= -9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return int64_t(scaled);
}

void Sink::eager(int32_t id, double offset, const std::vector<Reading> & readings) const {
    for (const Reading & reading : readings) {
        lattice::Candidate candidate;
        candidate.text = name(reading.text);
        candidate.end = end;
        candidate.weight = weight_of(reading.cost + offset);
        candidate.id = id;
        out->push_back(std::move(candidate));
    }
}

void Sink::fixed(int32_t id, int64_t weight, const std::vector<Reading> & readings) const {
    for (const Reading & reading : readings) {
        lattice::Candidate candidate;
        candidate.text = name(reading.text);
        candidate.end = end;
        candidate.weight = weight;
        candidate.id = id;
        out->push_back(std::move(candidate));
    }
}

void Sink::lazy(int32_t id, int64_t weight, size_t count) const {
    for (size_t k = 0; k < count; ++k) {
        lattice::Candidate candidate;
        candidate.end = end;
        candidate.weight = weight;
        candidate.id = id;
        out->push_back(std::move(candidate));
    }
}

std::optional<double> plain_cardinal(std::string_view text) {
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    // Led by a zero, or past the hundreds of billions (a chip's number): read digit by digit.
    if ((text.size() >= 2 && text[0] == '0') || text.size() > 12) {
        return std::optional<double>(1.1);
    }
    if (!graph_utils::cardinal(text, NEUTER)) {
        return std::nullopt;
    }
    return 1.2;
}

bool serial_possible(std::string_view span) {
    const size_t dash = span.find('-');
    if (dash == 0 || dash == std::string_view::npos) {
        return false;
    }
    const std::string_view head = span.substr(0, dash);
    size_t count = 0;
    for (size_t i = 0; i < head.size(); ++count) {
        const char32_t c = text::next_char(head, i);
        if (!common::is_ascii_letter(c) && !numeric::is_cyrillic(c)) {
            return false;
        }
    }
    return count <= 4 && span.find('-', dash + 1) != std::string_view::npos;
}

// The words before a clock time: "в 18.30".
constexpr std::array<std::u32string_view, 16> TIME_WORDS = {
    U"в",     U"В",     U"до",  U"До",  U"от",    U"От",    U"след", U"След",
    U"около", U"Около", U"към", U"Към", U"преди", U"Преди", U"във",  U"Във"};
// The words before a clock time that a date does not take: "в 12.10".
constexpr std::array<std::u32string_view, 6> HOUR_WORDS = {U"в", U"В", U"във", U"Във", U"около", U"Около"};
// The words before a year or an age with "г.": "през 681 г.", "на 34 г.".
constexpr std::array<std::u32string_view, 2> YEAR_WORDS = {U"през", U"През"};
constexpr std::array<std::u32string_view, 2> NA_WORDS = {U"на", U"На"};
// The prepositions other than those of TIME_WORDS that a range may follow; after none a range
// reads with "от": "вятър 4–6 м/с" от четири до шест метра в секунда.
constexpr std::array<std::u32string_view, 14> RANGE_PREPOSITIONS = {
    U"на", U"На", U"при", U"При", U"за", U"За", U"между", U"Между", U"с", U"С", U"със", U"Със", U"по", U"По"};
// The words before "до" and an age with "г.": "деца до 7 г.".
constexpr std::array<std::u32string_view, 2> UNTIL_WORDS = {U"до", U"До"};
constexpr std::array<std::u32string_view, 10> AGE_WORDS = {U"деца", U"Деца",   U"децата", U"Децата",  U"дете",
                                                           U"Дете", U"детето", U"Детето", U"възраст", U"възрастта"};
// The words before a version: "версия 3.12".
constexpr std::array<std::u32string_view, 14> VERSION_WORDS = {U"версия",  U"Версия",  U"версии",   U"Версии",  U"пач",
                                                               U"Пач",     U"пача",    U"Пача",     U"патч",    U"Патч",
                                                               U"фърмуер", U"Фърмуер", U"фърмуера", U"Фърмуера"};

// Whether a range ending in "г." or "година" of counts of `least` to `most` digits starts with the count at
// [start, end) after "от": «от 2 до 8 г.» от две до осем години, «от 2015 до 2018 г.».
bool g_range_at(std::u32string_view chars, size_t start, size_t end, size_t least, size_t most) {
    static constexpr std::array<std::u32string_view, 2> FROM = {U"от", U"От"};
    if (end - start < least || end - start > most || chars.substr(end, 4) != U" до " ||
        !common::any_word_before(chars, start, FROM)) {
        return false;
    }
    size_t i = end + 4;
    while (i < chars.size() && i < end + 5 + most && common::is_ascii_digit(chars[i])) {
        ++i;
    }
    const size_t mark = chars.substr(i, 3) == U" г." ? 3 : chars.substr(i, 7) == U" година" ? 7 : 0;
    return i >= end + 4 + least && i <= end + 4 + most && mark > 0 &&
           (i + mark == chars.size() || !common::is_alphanumeric(chars[i + mark]));
}

// The gender of a noun of a part or a place in order that a number before it in the singular ranks.
std::optional<Gender> rank_noun_gender(std::u32string_view noun) {
    static constexpr std::pair<std::u32string_view, Gender> NOUNS[] = {
        {U"урок", MASCULINE},    {U"сезон", MASCULINE}, {U"ред", MASCULINE},    {U"курс", MASCULINE},
        {U"том", MASCULINE},     {U"канал", MASCULINE}, {U"епизод", MASCULINE}, {U"глава", FEMININE},
        {U"страница", FEMININE}, {U"серия", FEMININE},  {U"зала", FEMININE}};
    for (const auto & [word, gender] : NOUNS) {
        if (noun == word) {
            return gender;
        }
    }
    return std::nullopt;
}

// Whether the count of one or two digits at [start, end) opens a span of ranks after "от", the
// last before a singular rank noun: «от 5 до 7 клас», «от 2 до 4 етаж».
bool rank_range_at(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 2> FROM = {U"от", U"От"};
    static constexpr std::array<std::u32string_view, 4> RANK_NOUNS = {U"клас", U"етаж", U"курс", U"век"};
    if (end - start > 2 || chars.substr(end, 4) != U" до " || !common::any_word_before(chars, start, FROM)) {
        return false;
    }
    size_t i = end + 4;
    while (i < chars.size() && i < end + 6 && common::is_ascii_digit(chars[i])) {
        ++i;
    }
    const std::u32string_view noun = common::word_after(chars, i);
    return i > end + 4 && std::find(RANK_NOUNS.begin(), RANK_NOUNS.end(), noun) != RANK_NOUNS.end();
}

// A range of ages: counts of one or two digits.
bool age_range_at(std::u32string_view chars, size_t start, size_t end) {
    return g_range_at(chars, start, end, 1, 2);
}

// Whether the count at `start` ends such a range after "от" and a count of one or two digits.
bool ends_age_range(std::u32string_view chars, size_t start) {
    if (start < 7 || chars.substr(start - 4, 4) != U" до ") {
        return false;
    }
    size_t first = start - 4;
    while (first > 0 && start - 4 - first < 3 && common::is_ascii_digit(chars[first - 1])) {
        --first;
    }
    return age_range_at(chars, first, start - 4);
}

bool minus_dash(std::u32string_view chars, size_t pos) {
    return common::sign_in_equation(chars, pos, U"\u2013", U"е равно на", U",.");
}

// Whether a blank and a written era stand at `pos`: «44 г. пр. Хр.».
bool era_at(std::u32string_view chars, size_t pos) {
    const std::string rest = common::char_at(chars, pos) == ' ' ? text::encode_utf8(chars.substr(pos + 1, 12)) : "";
    return std::any_of(datetime::ERAS.begin(), datetime::ERAS.end(),
                       [&](const auto & era) { return !rest.empty() && common::starts_with(rest, era.first); });
}

// Whether a word of `words` and one blank stand before `start`.
template <size_t N>
bool after_word(std::u32string_view chars, size_t start, const std::array<std::u32string_view, N> & words) {
    for (std::u32string_view word : words) {
        const size_t need = word.size() + 1;
        if (start >= need && chars[start - 1] == U' ' && chars.substr(start - need, word.size()) == word &&
            (start == need || boundary(chars[start - need - 1]))) {
            return true;
        }
    }
    return false;
}

// Whether a product's Latin name and a blank stand before `start`, a version's: «Bluetooth 5.3»,
// «USB-C 3.2»; no currency's code, whose amount's point groups thousands («EUR 1.234»), nor an
// address's «IP 192.168.0.1».
bool after_latin_name(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 10> CURRENCIES = {U"EUR", U"USD", U"BGN", U"GBP", U"CHF",
                                                                       U"RON", U"TRY", U"JPY", U"IP",  U"IPv4"};
    if (start < 3 || chars[start - 1] != U' ') {
        return false;
    }
    size_t from = start - 1;
    while (from > 0 && start - 1 - from <= 12 &&
           (common::is_ascii_letter(chars[from - 1]) ||
            (chars[from - 1] == '-' && from >= 2 && common::is_ascii_letter(chars[from - 2])))) {
        --from;
    }
    const std::u32string_view name = chars.substr(from, start - 1 - from);
    return name.size() >= 2 && name.size() <= 12 && common::is_ascii_letter(name[0]) &&
           (from == 0 || boundary(chars[from - 1])) &&
           std::find(CURRENCIES.begin(), CURRENCIES.end(), name) == CURRENCIES.end();
}

// "с" is said "със" before a number whose first word starts with с or з: «с 100 лв.» със сто
// лева, «с 7 гола» със седем гола, but «с 1000 лв.» с хиляда лева.
std::optional<std::string> long_with(std::u32string_view chars, size_t start) {
    if (start + 2 >= chars.size() || (chars[start] != U'с' && chars[start] != U'С') || chars[start + 1] != U' ' ||
        !common::is_ascii_digit(chars[start + 2]) || chars[start + 2] == U'0') {
        return std::nullopt;
    }
    std::string digits;
    for (size_t i = start + 2; i < chars.size() && digits.size() < 12 && common::is_ascii_digit(chars[i]); ++i) {
        digits.push_back(static_cast<char>(chars[i]));
    }
    const std::optional<std::string> words = graph_utils::cardinal(digits, MASCULINE);
    if (!words || !(common::starts_with(*words, "с") || common::starts_with(*words, "з"))) {
        return std::nullopt;
    }
    return chars[start] == U'с' ? "със" : "Със";
}

// The words before a register number, and before a customer's number of eight digits or more.
constexpr std::array<std::u32string_view, 6> REGISTER_WORDS = {U"ЕГН",  U"ЕГН:",    U"ЕИК",
                                                               U"ЕИК:", U"БУЛСТАТ", U"БУЛСТАТ:"};
constexpr std::array<std::u32string_view, 6> NUMBER_WORDS = {U"номер",  U"номер:",        U"Номер",
                                                             U"Номер:", U"товарителница", U"Товарителница"};

// Whether the word of a code stands before `start`, perhaps with what it gives after it: «код
// 1234», «ПИН 0000», «код за получаване 5678».
bool after_code_word(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 6> CODES = {U"код", U"Код",     U"ПИН",
                                                                 U"PIN", U"ПИН-код", U"пин-код"};
    static constexpr std::array<std::u32string_view, 4> GIVES = {U"получаване", U"достъп", U"потвърждение",
                                                                 U"активация"};
    if (common::any_word_before(chars, start, CODES)) {
        return true;
    }
    const std::u32string_view gives = common::word_before_blank(chars, start);
    const size_t for_end = start - gives.size() - 1;
    return std::find(GIVES.begin(), GIVES.end(), gives) != GIVES.end() && common::word_before(chars, for_end, U"за") &&
           common::any_word_before(chars, for_end - 3, CODES);
}

// The end of a register or customer's number at `start` read digit by digit ("ЕГН 8001010000",
// "Клиентски номер 1234567890"), or of a code ("код 1234"), even one no count reads; `start`
// when none.
size_t register_number_end(std::u32string_view chars, size_t start) {
    size_t end = start;
    while (end < chars.size() && end - start < 14 && common::is_ascii_digit(chars[end])) {
        ++end;
    }
    const size_t length = end - start;
    const bool code = length >= 4 && length <= 8 && after_code_word(chars, start);
    if ((length < 8 && !code) || length > 13 || (end < chars.size() && common::is_alphanumeric(chars[end])) ||
        !(code || (length >= 9 && common::any_word_before(chars, start, REGISTER_WORDS)) ||
          common::any_word_before(chars, start, NUMBER_WORDS))) {
        return start;
    }
    return end;
}

// A listing's floor of the building's floors after "ет." at `start`, "ет. 4/8": етаж четвърти от осем,
// and where it ends.
std::optional<std::pair<std::string, size_t>> floor_of_floors(std::u32string_view chars, size_t start) {
    const std::u32string_view word = chars.substr(start, 4);
    if (word != U"ет. " && word != U"Ет. ") {
        return std::nullopt;
    }
    const auto digits_end = [&chars](size_t from) {
        size_t i = from;
        while (i < chars.size() && i - from < 3 && common::is_ascii_digit(chars[i])) {
            ++i;
        }
        return i;
    };
    const size_t slash = digits_end(start + 4);
    if (slash == start + 4 || slash - start - 4 > 2 || common::char_at(chars, slash) != '/') {
        return std::nullopt;
    }
    const size_t end = digits_end(slash + 1);
    if (end == slash + 1 || end - slash - 1 > 2 || (end < chars.size() && !boundary(chars[end])) ||
        common::char_at(chars, end) == '/') {
        return std::nullopt;
    }
    const std::string floor = text::encode_utf8(chars.substr(start + 4, slash - start - 4));
    const std::string floors = text::encode_utf8(chars.substr(slash + 1, end - slash - 1));
    if (floor[0] == '0' || floors[0] == '0' || std::stoul(floor) > std::stoul(floors)) {
        return std::nullopt;
    }
    const std::optional<std::string> a = ordinal::ordinal(floor, MASCULINE);
    const std::optional<std::string> b = graph_utils::cardinal(floors, MASCULINE);
    if (!a || !b) {
        return std::nullopt;
    }
    return std::pair<std::string, size_t>{(chars[start] == U'Е' ? "Етаж " : "етаж ") + *a + " от " + *b, end};
}

namespace {

// A minute of a match after "в": «в 45 минута» в четиридесет и петата минута; a count would
// take «минути».
std::optional<std::string> match_minute(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 4> IN = {U"в", U"В", U"във", U"Във"};
    if (end - start > 3 || common::word_after(chars, end) != U"минута" || !after_word(chars, start, IN)) {
        return std::nullopt;
    }
    const std::string digits = text::encode_utf8(chars.substr(start, end - start));
    if (!common::all_ascii_digits(digits) || digits[0] == '0' || digits == "1") {
        return std::nullopt;
    }
    const std::optional<std::string> rank = ordinal::ordinal(digits, FEMININE);
    return rank ? std::optional<std::string>(*rank + "та") : std::nullopt;
}

}  // namespace

namespace {

// The years of a reign or a life in brackets after a name at `start`, «Симеон I (864–927)»,
// «Иван Вазов (1850–1921)»: от осемстотин шестдесет и четвърта до деветстотин двадесет и седма;
// three or four digits each, not led by 0, the second later by at most 120 years; the name is a
// monarch's Roman numeral or a surname after a first name, each a capital and small letters
// ("Гости (150–200)", "в София (1500–1600)" and "Модел BMW (320–420)" count or price).
std::optional<std::pair<std::string, size_t>> bracketed_reign(std::u32string_view chars, size_t start) {
    if (start < 3 || chars[start - 1] != '(') {
        return std::nullopt;
    }
    const std::u32string_view name = common::word_before_blank(chars, start - 1);
    const size_t at = start - 2 - name.size();
    if (name.empty() || at < 2 || chars[at - 1] != ' ' || !common::is_alphabetic(chars[at - 2])) {
        return std::nullopt;
    }
    const auto titled = [](std::u32string_view word) {
        return word.size() >= 2 && word[0] >= U'А' && word[0] <= U'Я' && word[1] >= U'а' && word[1] <= U'я';
    };
    const bool roman = name.find_first_not_of(U"IVXL") == std::u32string_view::npos;
    const std::u32string_view first_name = common::word_before_blank(chars, at);
    if (!(titled(first_name) && (roman || titled(name)))) {
        return std::nullopt;
    }
    const size_t dash = common::digit_run_end(chars, start);
    if (dash - start < 3 || dash - start > 4 || chars[start] == '0' ||
        (common::char_at(chars, dash) != '-' && common::char_at(chars, dash) != U'–')) {
        return std::nullopt;
    }
    const size_t end = common::digit_run_end(chars, dash + 1);
    if (end - dash - 1 < 3 || end - dash - 1 > 4 || chars[dash + 1] == '0' || common::char_at(chars, end) != ')') {
        return std::nullopt;
    }
    const std::string from = text::encode_utf8(chars.substr(start, dash - start));
    const std::string to = text::encode_utf8(chars.substr(dash + 1, end - dash - 1));
    const unsigned long a = std::stoul(from);
    const unsigned long b = std::stoul(to);
    if (b <= a || b - a > 120) {
        return std::nullopt;
    }
    const std::optional<std::string> first = ordinal::ordinal(from, FEMININE);
    const std::optional<std::string> last = first ? ordinal::ordinal(to, FEMININE) : std::nullopt;
    return last ? std::optional<std::pair<std::string, size_t>>({"от " + *first + " до " + *last, end}) : std::nullopt;
}

}  // namespace

// A part of a number after "№": as a count, or digit by digit when led by 0.
std::optional<std::string> numbered_part(std::u32string_view digits) {
    const std::string written = text::encode_utf8(digits);
    return written.size() > 1 && written[0] == '0' ? numeric::digits(written) : graph_utils::cardinal(written, NEUTER);
}

// An invoice's or a document's number of two parts parted by a slash after "№" at `start`, and
// where it ends: «№ 2024/0153» две хиляди двадесет и четири наклонена черта нула едно пет три, no
// fraction; a second part that is a year («№ 15/2024») is read with its year.
std::optional<std::pair<std::string, size_t>> slashed_number_after_sign(std::u32string_view chars, size_t start) {
    if (!common::word_before(chars, start, U"№")) {
        return std::nullopt;
    }
    const size_t slash = common::digit_run_end(chars, start);
    const size_t end = common::char_at(chars, slash) == '/' ? common::digit_run_end(chars, slash + 1) : slash;
    if (slash == start || end <= slash + 1 || slash - start > 6 || end - slash > 7 ||
        common::is_alphanumeric(common::char_at(chars, end)) || text::among(U"/-", common::char_at(chars, end))) {
        return std::nullopt;
    }
    const std::u32string_view second = chars.substr(slash + 1, end - slash - 1);
    if (second.size() == 4 && (second.substr(0, 2) == U"19" || second.substr(0, 2) == U"20")) {
        return std::nullopt;
    }
    const std::optional<std::string> a = numbered_part(chars.substr(start, slash - start));
    const std::optional<std::string> b = a ? numbered_part(second) : std::nullopt;
    return b ? std::optional<std::pair<std::string, size_t>>({*a + " наклонена черта " + *b, end}) : std::nullopt;
}

// A room's number of a floor and a room parted by a point after a word of a room at `start`, and
// where it ends: «каб. 2.14» две точка четиринадесет, no decimal; so is a section's or a figure's
// number, «§ 4.2» параграф четири точка две, «фиг. 3.2».
std::optional<std::pair<std::string, size_t>> dotted_room(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 8> ROOMS = {U"каб.", U"кабинет", U"Кабинет", U"стая",
                                                                 U"Стая", U"зала",    U"Зала",    U"ауд."};
    static constexpr std::array<std::u32string_view, 14> SECTIONS = {
        U"§",       U"фиг.", U"Фиг.", U"фигура", U"Фигура", U"табл.", U"Табл.",
        U"таблица", U"чл.",  U"Чл.",  U"раздел", U"Раздел", U"точка", U"параграф"};
    if (!after_word(chars, start, ROOMS) && !after_word(chars, start, SECTIONS)) {
        return std::nullopt;
    }
    const size_t point = common::digit_run_end(chars, start);
    const size_t end = common::char_at(chars, point) == '.' ? common::digit_run_end(chars, point + 1) : point;
    if (point == start || point - start > 2 || end <= point + 1 || end - point > 4 ||
        common::is_alphanumeric(common::char_at(chars, end)) ||
        (text::among(U".,", common::char_at(chars, end)) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const std::optional<std::string> floor = numbered_part(chars.substr(start, point - start));
    const std::optional<std::string> room =
        floor ? numbered_part(chars.substr(point + 1, end - point - 1)) : std::nullopt;
    return room ? std::optional<std::pair<std::string, size_t>>({*floor + " точка " + *room, end}) : std::nullopt;
}

namespace {

// A height in feet and inches with its inch mark: «ръст 5'11"» пет фута и единадесет инча.
std::optional<std::string> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> height = common::feet_inches(chars, start);
    // Seconds led by a zero make minutes: «1′05″».
    if (!height || (chars[height->end - 1] != U'"' && chars[height->end - 1] != U'″') ||
        common::marked_minutes_seconds(chars, start)) {
        return std::nullopt;
    }
    const auto counted = [](const std::string & digits, std::string_view one, std::string_view many) {
        const std::optional<std::string> words = graph_utils::cardinal(digits, MASCULINE);
        return words ? std::optional<std::string>(*words + " " + std::string(digits == "1" ? one : many))
                     : std::nullopt;
    };
    const std::optional<std::string> feet = counted(height->first, "фут", "фута");
    const std::optional<std::string> inches = counted(height->second, "инч", "инча");
    if (!feet || !inches) {
        return std::nullopt;
    }
    return height->second == "0" ? *feet : *feet + " и " + *inches;
}

// Minutes and seconds with their marks: «3'45"» три минути и четиридесет и пет секунди.
std::optional<std::string> marked_minutes(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> time = common::marked_minutes_seconds(chars, start);
    const auto counted = [](const std::string & digits, std::string_view one, std::string_view many) {
        const std::optional<std::string> words = graph_utils::cardinal(digits, FEMININE);
        return words ? std::optional<std::string>(*words + " " + std::string(digits == "1" ? one : many))
                     : std::nullopt;
    };
    const std::optional<std::string> minutes = time ? counted(time->first, "минута", "минути") : std::nullopt;
    const std::optional<std::string> seconds = time ? counted(time->second, "секунда", "секунди") : std::nullopt;
    if (!minutes || !seconds) {
        return std::nullopt;
    }
    return time->second == "0" ? *minutes : *minutes + " и " + *seconds;
}

// A decimal out of a whole after a word of a mark: «Среден успех 3,8/4,0».
std::optional<common::DecimalOutOf> mark_out_of(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::u32string_view, 6> WORDS = {U"успех",  U"Успех", U"оценка",
                                                                 U"Оценка", U"бал",   U"GPA"};
    return common::label_word_before(chars, start, WORDS) ? common::decimal_out_of_scale_at(chars, start, U',')
                                                          : std::nullopt;
}

// The names of the letters a difference sign stands before, as a physics or a chemistry teacher
// says them: «ΔH» делта аш.
std::optional<std::string> delta_words(std::u32string_view chars, size_t start) {
    static constexpr common::DeltaLetterNames LETTERS = {{
        {'H', "аш"},
        {'G', "же"},
        {'S', "ес"},
        {'U', "у"},
        {'T', "те"},
        {'E', "е"},
        {'V', "ве"},
        {'P', "пе"},
        {'p', "пе"},
        {'t', "те"},
        {'x', "хикс"},
        {'v', "ве"},
    }};
    return common::delta_letter_words(chars, start, "делта", LETTERS);
}

}  // namespace

void Classes::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size() || (start > 0 && !boundary(chars[start - 1]))) {
        return;
    }
    if (std::optional<std::string> word = long_with(chars, start)) {
        out.push_back({name_owned(std::move(*word)), start + 1, FALLBACK_WEIGHT - 1, WORD_CLASS});
    }
    if (common::inside_long_grouped_number(chars, start)) {
        const std::string group = text::encode_utf8(chars.substr(start, 3));
        out.push_back({name_owned(common::digit_words(group, DIGITS)), start + 3, FALLBACK_WEIGHT, WORD_CLASS});
        return;
    }
    // «03/2019» март две хиляди и деветнадесета година.
    if (const std::optional<common::MonthYear> month = common::month_slash_year_at(chars, start)) {
        if (const std::optional<std::string> year = ordinal::ordinal(month->year, FEMININE)) {
            const std::string words = std::string(datetime::MONTHS[month->month - 1]) + " " + *year + " година";
            out.push_back({name_owned(common::nbsp_for_blanks(words)), month->end, 1010000, SYMBOL_CLASS});
        }
    }
    // «етаж 4/9» етаж четвърти от девет.
    if (const std::optional<common::FloorOfFloors> floor =
            common::floor_of_floors_at(chars, start, {U"етаж", U"Етаж", U"етаж:", U"Етаж:"})) {
        const std::optional<std::string> a = ordinal::ordinal(std::to_string(floor->floor), MASCULINE);
        const std::optional<std::string> b = graph_utils::cardinal(std::to_string(floor->floors), MASCULINE);
        if (a && b) {
            out.push_back({name_owned(common::nbsp_for_blanks(text::encode_utf8(floor->word) + " " + *a + " от " + *b)),
                           floor->end, 1010000, SYMBOL_CLASS});
        }
    }
    if (std::optional<std::string> height = feet_inches(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(*height)), common::feet_inches(chars, start)->end, 1010000,
                       SYMBOL_CLASS});
    }
    if (const std::optional<common::DecimalOutOf> mark = mark_out_of(chars, start)) {
        const std::optional<std::string> whole = numeric::decimal(std::to_string(mark->whole) + "," + mark->fraction);
        const std::optional<std::string> scale = graph_utils::cardinal(std::to_string(mark->scale), NEUTER);
        if (whole && scale) {
            out.push_back(
                {name_owned(common::nbsp_for_blanks(*whole + " от " + *scale)), mark->end, 1010000, SYMBOL_CLASS});
        }
    }
    if (std::optional<std::string> time = marked_minutes(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(*time)), common::marked_minutes_seconds(chars, start)->end,
                       1010000, SYMBOL_CLASS});
    }
    if (std::optional<std::string> delta = delta_words(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(*delta)), start + 2, 1010000, SYMBOL_CLASS});
    }
    // «2 × дневно» два пъти дневно.
    if (const std::optional<common::CountTimes> times = common::count_times_before(
            chars, start, {U"дневно", U"на ден", U"седмично", U"на седмица", U"месечно", U"на час"})) {
        const std::string words =
            times->count == 1 ? "един път" : *graph_utils::cardinal(std::to_string(times->count), MASCULINE) + " пъти";
        out.push_back({name_owned(common::nbsp_for_blanks(words)), times->end, 1010000, SYMBOL_CLASS});
    }
    // «1 000 000 000 000 000 000» едно нула нула нула ...: a number too long for its words.
    if (const std::optional<common::DigitWords> number = common::long_grouped_number(
            chars, start, DIGITS, [](std::string_view group) { return graph_utils::cardinal(group, NEUTER); },
            "запетая")) {
        out.push_back({name_owned(number->words), number->end, 1010000, SYMBOL_CLASS});
    }
    // A number with a dash after "№" is no range: «№ 12-3456» номер дванадесет тире три хиляди ...
    if (common::word_before(chars, start, U"№")) {
        const size_t dash = common::digit_run_end(chars, start);
        const size_t end = common::char_at(chars, dash) == '-' ? common::digit_run_end(chars, dash + 1) : dash;
        if (dash > start && end > dash + 1 && (end == chars.size() || boundary(chars[end])) &&
            common::char_at(chars, end) != '-' && common::char_at(chars, end) != '/') {
            const std::optional<std::string> a =
                graph_utils::cardinal(text::encode_utf8(chars.substr(start, dash - start)), MASCULINE);
            const std::optional<std::string> b =
                a ? graph_utils::cardinal(text::encode_utf8(chars.substr(dash + 1, end - dash - 1)), MASCULINE)
                  : std::nullopt;
            if (b) {
                out.push_back({name_owned(common::nbsp_for_blanks(*a + " тире " + *b)), end, 1000000, SYMBOL_CLASS});
            }
        }
        // A case's number of the year without "г.": «№ 12-3456/2024» ... тире ... от две хиляди двадесет и
        // четвърта година.
        const size_t year_end = common::char_at(chars, end) == '/' ? common::digit_run_end(chars, end + 1) : end;
        const std::u32string_view year = year_end == end + 5 ? chars.substr(end + 1, 4) : std::u32string_view();
        const char32_t after = common::char_at(chars, year_end);
        if (dash > start && end != dash + 1 && year_end == end + 5 &&
            (year.substr(0, 2) == U"19" || year.substr(0, 2) == U"20") &&
            (year_end == chars.size() || boundary(chars[year_end])) && !text::among(U"/-", after) &&
            !(after == '.' && common::is_ascii_digit(common::char_at(chars, year_end + 1))) &&
            !common::starts_with(chars, year_end, U" г") && chars[start] != '0') {
            const std::string count = text::encode_utf8(chars.substr(start, dash - start));
            std::optional<std::string> words = numeric::number(count, NEUTER);
            if (words && end > dash) {
                const std::optional<std::string> b =
                    numeric::number(text::encode_utf8(chars.substr(dash + 1, end - dash - 1)), NEUTER);
                words = b ? std::optional<std::string>(*words + " тире " + *b) : std::nullopt;
            }
            const std::optional<std::string> ordinal = ordinal::ordinal(text::encode_utf8(year), FEMININE);
            if (words && ordinal) {
                out.push_back({name_owned(common::nbsp_for_blanks(*words + " от " + *ordinal + " година")), year_end,
                               1000000, SYMBOL_CLASS});
            }
        }
    }
    if (std::optional<std::pair<std::string, size_t>> number = slashed_number_after_sign(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(number->first)), number->second, 1000000, SYMBOL_CLASS});
    }
    if (std::optional<std::pair<std::string, size_t>> room = dotted_room(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(room->first)), room->second, 1000000, SYMBOL_CLASS});
    }
    if (std::optional<std::pair<std::string, size_t>> reign = bracketed_reign(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(reign->first)), reign->second, 1000000, SYMBOL_CLASS});
    }
    if (std::optional<std::pair<std::string, size_t>> floor = floor_of_floors(chars, start)) {
        out.push_back({name_owned(common::nbsp_for_blanks(floor->first)), floor->second, 1010000, SYMBOL_CLASS});
    }
    // A point of a law before its number, after its article or paragraph: «чл. 45, ал. 1, т. 3»
    // точка три («Вижте т. 2 на книгата» is a volume).
    const std::u32string_view cited = chars.substr(start >= 16 ? start - 16 : 0, start >= 16 ? 16 : start);
    const bool law =
        cited.find(U"чл. ") != std::u32string_view::npos || cited.find(U"ал. ") != std::u32string_view::npos;
    if (law && chars.substr(start, 3) == U"т. " && start + 3 < chars.size() &&
        common::is_ascii_digit(chars[start + 3])) {
        out.push_back({name_owned("точка"), start + 2, 1010000, SYMBOL_CLASS});
    }
    // A volume and a page of a book: «т. 3, с. 45» том три, страница четиридесет и пет.
    const bool numbered = start + 3 < chars.size() && common::is_ascii_digit(chars[start + 3]) &&
                          (start == 0 || !common::is_alphanumeric(chars[start - 1]));
    if (numbered && !law && chars.substr(start, 3) == U"т. ") {
        size_t comma = common::digit_run_end(chars, start + 3);
        comma += common::char_at(chars, comma) == ' ';
        if (chars.substr(comma, 5) == U", с. " || chars.substr(comma, 7) == U", стр. ") {
            out.push_back({name_owned("том"), start + 2, 1010000, SYMBOL_CLASS});
        }
    }
    // Minutes led by a zero after hours: «1 ч 05 мин» един час пет минути.
    if (chars[start] == '0' && start >= 3 && chars[start - 1] == ' ' &&
        (chars[start - 2] == U'ч' || (chars[start - 2] == '.' && chars[start - 3] == U'ч')) &&
        common::is_ascii_digit(common::char_at(chars, start + 1)) && chars[start + 1] != '0' &&
        chars.substr(start + 2, 4) == U" мин" &&
        (start + 6 == chars.size() || !common::is_alphanumeric(chars[start + 6]))) {
        if (const std::optional<std::string> count =
                graph_utils::cardinal(text::encode_utf8(chars.substr(start + 1, 1)), FEMININE)) {
            const std::string words = *count + (chars[start + 1] == '1' ? " минута" : " минути");
            out.push_back({name_owned(common::nbsp_for_blanks(words)), start + 6, 1000000, SYMBOL_CLASS});
        }
    }
    // An offset from universal time: «UTC+5:30» UTC плюс пет и тридесет.
    if ((chars.substr(start, 3) == U"UTC" || chars.substr(start, 3) == U"GMT") &&
        (start == 0 || !common::is_alphanumeric(chars[start - 1]))) {
        const char32_t sign = common::char_at(chars, start + 3);
        const size_t hours = common::digit_run_end(chars, start + 4);
        const bool minutes =
            common::char_at(chars, hours) == ':' && common::digit_run_end(chars, hours + 1) == hours + 3;
        const size_t end = minutes ? hours + 3 : hours;
        if ((sign == '+' || sign == '-' || sign == U'−') && hours > start + 4 && hours <= start + 6 &&
            (end == chars.size() || !common::is_alphanumeric(chars[end]))) {
            const std::optional<std::string> h =
                graph_utils::cardinal(text::encode_utf8(chars.substr(start + 4, hours - start - 4)), MASCULINE);
            const std::optional<std::string> m =
                minutes && chars.substr(hours + 1, 2) != U"00"
                    ? graph_utils::cardinal(text::encode_utf8(chars.substr(hours + 1, 2)), FEMININE)
                    : std::nullopt;
            if (h) {
                std::string words =
                    text::encode_utf8(chars.substr(start, 3)) + (sign == '+' ? " плюс " : " минус ") + *h;
                if (m) {
                    words += " и " + *m;
                }
                out.push_back({name_owned(common::nbsp_for_blanks(words)), end, 1000000, SYMBOL_CLASS});
            }
        }
    }
    // Seconds after a fraction of one with a denominator of two digits or more: «1/250 с» една
    // двеста и петдесета от секундата («3/4 с вода» is with water).
    if (chars[start] == U'с' && start >= 4 && chars[start - 1] == ' ' &&
        (start + 1 == chars.size() || !common::is_alphanumeric(chars[start + 1]))) {
        const size_t slash = common::digit_run_start(chars, start - 1, 5);
        if (start - 1 - slash >= 2 && slash >= 2 && chars[slash - 1] == '/' && chars[slash - 2] == '1' &&
            (slash == 2 || !common::is_alphanumeric(chars[slash - 3]))) {
            out.push_back({name_owned("от секундата"), start + 1, 1010000, SYMBOL_CLASS});
        }
    }
    if (numbered && chars.substr(start, 3) == U"с. " &&
        !(start >= 2 && chars[start - 1] == ' ' && common::is_ascii_digit(chars[start - 2]))) {
        out.push_back({name_owned("страница"), start + 2, 1010000, SYMBOL_CLASS});
    }
    if (const size_t end = register_number_end(chars, start); end > start) {
        if (std::optional<std::string> digits = numeric::digits(text::encode_utf8(chars.substr(start, end - start)))) {
            out.push_back({name_owned(std::move(*digits)), end, 1010000, SYMBOL_CLASS});
        }
    }
    const size_t e = common::e_notation_end(chars, start);
    if (std::optional<std::string> words =
            e > start ? e_notation_words(chars.substr(start, e - start)) : std::nullopt) {
        out.push_back({name_owned(std::move(*words)), e, 1010000, SYMBOL_CLASS});
    }
    if (const std::optional<common::TimedRace> race = common::lap_time_either_mark(chars, start)) {
        out.push_back({name_owned(race_words(*race)), race->end, 1010000, SYMBOL_CLASS});
    }
    if (const std::optional<common::HoursRace> race = common::hours_race_time(chars, start)) {
        out.push_back({name_owned(hours_race_words(*race)), race->rest.end, 1010000, SYMBOL_CLASS});
    }
    // "S02E05": втори сезон, пети епизод.
    if (const std::optional<common::NumberPair> shape = common::season_episode(chars, start)) {
        const std::optional<std::string> season = ordinal::ordinal(shape->first, MASCULINE);
        const std::optional<std::string> episode = season ? ordinal::ordinal(shape->second, MASCULINE) : std::nullopt;
        if (episode) {
            out.push_back({name_owned(*season + " сезон, " + *episode + " епизод"), shape->end, 1010000, SYMBOL_CLASS});
        }
    }
    // "205/55 R16": the rim after a tyre's width and ratio, ер шестнадесет.
    const size_t rim = start + (chars.substr(start, 2) == U"ZR" ? 2 : 1);
    if (start >= 7 && rim + 2 <= chars.size() && chars[rim - 1] == 'R' &&
        (start == 7 || !common::is_alphanumeric(chars[start - 8])) &&
        (rim + 2 == chars.size() || !common::is_alphanumeric(chars[rim + 2])) &&
        common::tyre_size(text::encode_utf8(chars.substr(start - 7, rim + 9 - start)))) {
        out.push_back({name_owned(readings::spelled(text::encode_utf8(chars.substr(start, rim - start))) + " " +
                                  *graph_utils::cardinal(text::encode_utf8(chars.substr(rim, 2)), NEUTER)),
                       rim + 2, 1010000, SYMBOL_CLASS});
    }
    // "R16 91V": a tyre's load index and speed letter, деветдесет и едно ви, no volts.
    if (const size_t tyre = common::tyre_load_index_end(chars, start); tyre > start) {
        const std::string index = text::encode_utf8(chars.substr(start, tyre - start - 1));
        out.push_back({name_owned(*graph_utils::cardinal(index, NEUTER) + " " +
                                  readings::spelled(text::encode_utf8(chars.substr(tyre - 1, 1)))),
                       tyre, 1010000, SYMBOL_CLASS});
    }
    // "443/TCP": the port, then its protocol as written.
    if (const std::optional<common::PortProtocol> port = common::port_protocol_at(chars, start)) {
        out.push_back({name_owned(*graph_utils::cardinal(port->port, NEUTER) + " " +
                                  text::encode_utf8(chars.substr(port->end - 3, 3))),
                       port->end, 1010000, SYMBOL_CLASS});
    }
    // «за 52:30», «41:05»: minutes past the hours of a day after "за" or with seconds led by a
    // zero are a race time; «30:25» alone may be a score.
    if (const std::optional<common::TimedRace> race = common::timed_race(chars, start, false);
        race && (chars[race->end - 2] == '0' || common::word_before(chars, start, U"за") ||
                 common::word_before(chars, start, U"За"))) {
        // The minutes' sign after it says nothing more: «52:30 мин.».
        const size_t after = race->end + 4;
        const bool sign =
            chars.substr(race->end, 4) == U" мин" && (after == chars.size() || !common::is_alphanumeric(chars[after]));
        out.push_back({name_owned(race_words(*race)), sign ? after : race->end, 1010000, SYMBOL_CLASS});
    }
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start)) {
        out.push_back({name_owned(gap_words(*gap)), gap->end, 1010000, SYMBOL_CLASS});
    }
    if (const std::optional<common::TimedRace> race = common::race_time_after(chars, start, GAP_WORDS)) {
        out.push_back(
            {name_owned(gap_words(
                 common::RaceDuration{0, std::stoull(race->minutes), std::stoull(race->seconds), race->end}, "")),
             race->end, 1010000, SYMBOL_CLASS});
    }
    if (const std::optional<common::DigitWords> card = common::masked_card_digits(chars, start, DIGITS)) {
        out.push_back({name_owned(card->words), card->end, 1010000, SYMBOL_CLASS});
    }
    // «на 45-и км» на четиридесет и пети километър, «на 45-ия км» на четиридесет и петия километър.
    if (const std::optional<common::SuffixedOrdinal> km = common::suffixed_ordinal_before(
            chars, start, {U"и", U"ви", U"ри", U"ми", U"ия", U"ят", U"вия", U"рия", U"мия"}, U"км")) {
        if (std::optional<std::string> rank = ordinal::ordinal(km->digits, MASCULINE)) {
            out.push_back({name_owned(*rank +
                                      (km->suffix == 5   ? "ят"
                                       : km->suffix >= 4 ? "я"
                                                         : "") +
                                      " километър"),
                           km->end, 1010000, SYMBOL_CLASS});
        }
    }
    // «5:15 мин/км» пет минути и петнадесет секунди на километър.
    const std::optional<common::Pace> pace =
        start > 0 && (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == ':')
            ? std::nullopt
            : common::pace(chars, start, {U" мин/км", U"/км", U" /км"});
    if (pace && !common::is_alphanumeric(common::char_at(chars, pace->end))) {
        std::string words = feminine_count(pace->minutes, "минута", "минути");
        if (pace->seconds != "0") {
            words += " и " + feminine_count(pace->seconds, "секунда", "секунди");
        }
        out.push_back({name_owned(words + " на километър"), pace->end, 1010000, SYMBOL_CLASS});
    }
    Scratch scratch;
    std::string & span = scratch.text;
    const char32_t first = chars[start];
    Flags f;
    f.after_time_word = after_word(chars, start, TIME_WORDS);
    f.after_version_word = after_word(chars, start, VERSION_WORDS) || after_latin_name(chars, start);
    f.after_hour_word = after_word(chars, start, HOUR_WORDS);
    f.after_year_word = after_word(chars, start, YEAR_WORDS);
    f.after_na = after_word(chars, start, NA_WORDS);
    f.after_preposition = f.after_time_word || after_word(chars, start, RANGE_PREPOSITIONS);
    f.after_age = after_word(chars, start, UNTIL_WORDS) &&
                  (after_word(chars, start - 3, AGE_WORDS) || ends_age_range(chars, start));
    f.after_count = start >= 2 && chars[start - 1] == U' ' && common::is_ascii_digit(chars[start - 2]);
    f.cyrillic = numeric::is_cyrillic(first);
    f.date_mark = first == 'A';
    f.dated = common::is_ascii_digit(first) || first == 'A';
    common::NumberWords numbers;
    for (size_t i = start; i < chars.size() && i - start < MAX_SPAN; ++i) {
        const char32_t ch = chars[i];
        if (minus_dash(chars, i)) {
            return;
        }
        text::append_utf8(span, ch);
        f.update(ch, first);
        numbers.add(ch);
        if (f.prefix) {
            f.prefix = prefix_alive(span, first);
        }
        if (f.cyrillic && f.letters >= 5 && !f.prefix && !money_start(first) && !context_start(first)) {
            for (size_t p = i + 1; p - start <= MAX_SPAN; ++p) {
                if (p == chars.size()) {
                    fallback(out, p);
                    return;
                }
                if (boundary(chars[p])) {
                    fallback(out, p);
                    if (is_white(chars[p]) || chars[p] == 0xA0) {
                        return;
                    }
                }
            }
            return;
        }
        if ((is_white(ch) || ch == 0xA0) && f.single_word) {
            const bool go_on =
                money_start(first) || is_vulgar(first) || text::among(U"(+≈<>≥≤≠", first) ||
                (ch == ' ' &&
                 (lexical::multiword_prefixes().count(std::string_view(span).substr(0, span.size() - 1)) != 0 ||
                  readings::century_span(std::string_view(span).substr(0, span.size() - 1))));
            if (!go_on) {
                return;
            }
            f.single_word = false;
        }
        if (!f.single_word && (i - start >= MAX_WORDS_SPAN ||
                               (common::is_ascii_digit(first) && f.colon && !f.time_chars && !f.digits_separators))) {
            return;
        }
        const size_t end = i + 1;
        if ((end < chars.size() && !boundary(chars[end])) || common::no_number_reading(numbers, ch)) {
            continue;
        }
        // The points of "5..." are an ellipsis.
        if (ch == '.' && ((end < chars.size() && chars[end] == '.') || (i > start && chars[i - 1] == '.'))) {
            continue;
        }
        if (ch == '.') {
            f.point_gender = gender_after_point(common::word_after(chars, end));
        }
        f.before_era = era_at(chars, end);
        f.sizes = common::size_pair_after_words(chars, start, span,
                                                {U"размер", U"Размер", U"размер:", U"Размер:", U"размери", U"детски",
                                                 U"Детски", U"детска", U"ръст", U"Ръст"});
        const size_t before = out.size();
        read_end(span, first, ch, f, end, out);
        if (std::optional<std::string> minute = match_minute(chars, start, end)) {
            out.push_back({name_owned(std::move(*minute)), end, 1000000, SYMBOL_CLASS});
        }
        // "5 с" is seconds only before a mark or the end: before a word "с" is the preposition.
        if (ch == U'с' && common::ends_with(span, " с") && end < chars.size() && is_white(chars[end])) {
            out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                                     [](const lattice::Candidate & c) { return c.id == MEASURE_CLASS; }),
                      out.end());
        }
        // The point of an abbreviation that ends the sentence is its full stop too: "15 хил. лв.",
        // "в 17:00 ч."; before a capital only after digits, since a name often follows a title,
        // or after an abbreviation that closes a phrase ("и т.н. После").
        if (ch == '.' && ends_sentence(chars, end, common::is_ascii_digit(first) || common::contains(CLOSING, span))) {
            // A unit's point that ends the sentence stays its full stop: "250 гр." is read
            // without it.
            out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                                     [](const lattice::Candidate & c) { return c.id == MEASURE_CLASS; }),
                      out.end());
            for (size_t k = before; k < out.size(); ++k) {
                if ((out[k].id == SYMBOL_CLASS || out[k].id == TIME_CLASS || out[k].id == ROMAN_CLASS) &&
                    !out[k].text.empty() && !common::ends_with(out[k].text, "name: \".\"")) {
                    out[k].text.append(common::TOKEN_BREAK).append("name: \".\"");
                }
            }
        }
    }
}

namespace {

// Masculine nouns a count often stands before, alone and in their count form: «1 ден» един
// ден, «2 дни» два дни.
constexpr std::array<std::u32string_view, 72> MASCULINE_NOUNS = {
    U"ден",
    U"дни",
    U"деня",
    U"час",
    U"часа",
    U"месец",
    U"месеца",
    U"път",
    U"пъти",
    U"глас",
    U"гласа",
    U"етаж",
    U"етажа",
    U"гол",
    U"гола",
    U"мач",
    U"мача",
    U"пункт",
    U"пункта",
    U"градус",
    U"градуса",
    U"долар",
    U"долара",
    U"кръга",
    U"тура",
    U"процент",
    U"процента",
    U"милион",
    U"милиона",
    U"милиард",
    U"милиарда",
    U"мандат",
    U"мандата",
    U"кандидат",
    U"кандидата",
    U"случай",
    U"случая",
    U"сезон",
    U"сезона",
    U"отбор",
    U"отбора",
    U"човека",
    U"апартамент",
    U"апартамента",
    U"броя",
    U"гараж",
    U"гаража",
    U"балкон",
    U"балкона",
    // A timetable's and an exam's.
    U"коловоза",
    U"перона",
    U"влака",
    U"автобуса",
    U"вагона",
    U"изпита",
    U"урок",
    U"урока",
    U"курс",
    U"курса",
    U"ред",
    U"реда",
    U"том",
    U"тома",
    U"въпроса",
    U"самолета",
    U"стола",
    U"продукта",
    U"модела",
    U"вход",
    U"входа",
    // A heart rate's.
    U"удар",
    U"удара",
};

// Feminine nouns a count often stands before, alone and in their count form: «1 таблетка»
// една таблетка, «21 минути» двадесет и една минути.
constexpr std::array<std::u32string_view, 36> FEMININE_NOUNS = {
    U"година",   U"години",  U"минута",  U"минути",  U"седмица", U"седмици", U"секунда", U"секунди", U"таблетка",
    U"таблетки", U"капсула", U"капсули", U"лъжица",  U"лъжици",  U"чаша",    U"чаши",    U"доза",    U"дози",
    U"стая",     U"стаи",    U"нощувка", U"нощувки", U"звезда",  U"звезди",  U"точка",   U"точки",   U"спалня",
    U"спални",   U"баня",    U"бани",    U"тераса",  U"тераси",  U"кухня",   U"кухни",   U"държава", U"държави",
};

template <size_t N>
bool noun_after(std::u32string_view chars, size_t end, const std::array<std::u32string_view, N> & nouns) {
    const std::u32string_view noun = common::word_after(chars, end);
    return std::find(nouns.begin(), nouns.end(), noun) != nouns.end();
}

// Nouns of men or of persons, before which 2 to 6 take their count form: «2 души» двама души.
constexpr std::array<std::u32string_view, 23> PERSON_NOUNS = {
    U"души",      U"мъже",     U"гости",     U"ученици",   U"студенти", U"братя",     U"синове",    U"играчи",
    U"войници",   U"лекари",   U"работници", U"учители",   U"приятели", U"участници", U"мъжа",      U"сина",
    U"кандидати", U"депутати", U"пътници",   U"служители", U"пациенти", U"туристи",   U"възрастни",
};
constexpr std::array<std::string_view, 5> PERSON_COUNTS = {"двама", "трима", "четирима", "петима", "шестима"};

// The unit or noun after the second count when " до " or " и " and that count follow the
// first count of a range after "от" or "между" ending at `end`: «от 2 до 5 кг» кг, «от 2 до
// 5°C» °C.
std::optional<std::u32string_view> range_noun(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 4> OPENINGS = {U"от", U"От", U"между", U"Между"};
    if (!common::any_word_before(chars, start, OPENINGS)) {
        return std::nullopt;
    }
    const std::u32string_view rest = chars.substr(end);
    const size_t joint = rest.substr(0, 4) == U" до " ? 4 : rest.substr(0, 3) == U" и " ? 3 : 0;
    size_t i = joint;
    if (i > 0 && i < rest.size() && text::among(U"+-\u2212", rest[i])) {
        ++i;
    }
    const size_t digits = i;
    while (i < rest.size() && i - digits < 6 && common::is_ascii_digit(rest[i])) {
        ++i;
    }
    const bool degree = i < rest.size() && rest[i] == U'°';
    const size_t unit_start = degree ? i : i + 1;
    if (joint == 0 || i == digits || unit_start >= rest.size() || (rest[i] != ' ' && !degree)) {
        return std::nullopt;
    }
    size_t unit_end = unit_start;
    while (unit_end < rest.size() && unit_end - i < 8 && rest[unit_end] != ' ' &&
           !text::among(U",;:!?)", rest[unit_end])) {
        ++unit_end;
    }
    return rest.substr(unit_start, unit_end - unit_start);
}

// The count form of one digit 2 to 6, or of two joined by a dash or an ellipsis («2-3 души»
// двама до трима души), before a noun of persons, or as the first count of a range before one
// («от 2 до 5 души» от двама до петима души).
std::optional<std::string> person_count(std::u32string_view chars, size_t start, size_t end, std::string_view digits) {
    const auto form = [](std::string_view digit) {
        return digit.size() == 1 && digit[0] >= '2' && digit[0] <= '6'
                   ? std::optional<std::string>(PERSON_COUNTS[static_cast<size_t>(digit[0] - '2')])
                   : std::nullopt;
    };
    if (!noun_after(chars, end, PERSON_NOUNS)) {
        std::u32string_view noun = range_noun(chars, start, end).value_or(std::u32string_view());
        if (!noun.empty() && noun.back() == '.') {
            noun.remove_suffix(1);  // a full stop after the noun
        }
        return std::find(PERSON_NOUNS.begin(), PERSON_NOUNS.end(), noun) != PERSON_NOUNS.end() ? form(digits)
                                                                                               : std::nullopt;
    }
    const std::vector<std::pair<size_t, size_t>> dashes = numeric::dashes(digits, true);
    if (dashes.size() != 1) {
        return form(digits);
    }
    const std::optional<std::string> low = form(digits.substr(0, dashes[0].first));
    const std::optional<std::string> high = low ? form(digits.substr(dashes[0].first + dashes[0].second)) : low;
    return high ? std::optional<std::string>(*low + " до " + *high) : std::nullopt;
}

// The gender of range_noun: «от 2 до 5 кг» от два до пет килограма, «от 2 до 5 лв.» от два до
// пет лева, «между −2 и 3 °C» между минус два и три градуса.
std::optional<Gender> range_unit_gender(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<std::u32string_view> found = range_noun(chars, start, end);
    if (!found) {
        return std::nullopt;
    }
    const std::u32string_view written = *found;
    if (age_range_at(chars, start, end)) {
        return FEMININE;
    }
    const std::u32string_view noun =
        !written.empty() && written.back() == '.' ? written.substr(0, written.size() - 1) : written;
    if (std::find(FEMININE_NOUNS.begin(), FEMININE_NOUNS.end(), noun) != FEMININE_NOUNS.end()) {
        return FEMININE;
    }
    if (std::find(MASCULINE_NOUNS.begin(), MASCULINE_NOUNS.end(), noun) != MASCULINE_NOUNS.end()) {
        return MASCULINE;
    }
    std::string unit = text::encode_utf8(written);
    for (const money::Currency & currency : money::currencies()) {
        if (currency.after && currency.symbol == unit) {
            return currency.gender;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (const measure::Unit & row : measure::units_ending(unit)) {
            if (row.written == unit) {
                return row.feminine ? FEMININE : MASCULINE;
            }
        }
        if (unit.empty() || unit.back() != '.') {
            break;
        }
        unit.pop_back();  // a full stop after the unit
    }
    return std::nullopt;
}

// The gender a word after «1» at `end` shows by its ending, a noun or its adjective outside
// the lists above, when «1» follows a word that takes a count (a preposition, «имам», a verb
// in -х): «Купих 1 маса» една маса, «с 1 стол» един стол; none otherwise, as in «Стая 1 има».
std::optional<Gender> gender_after_one(std::u32string_view chars, size_t start, size_t end) {
    static constexpr std::array<std::u32string_view, 24> COUNT_TAKERS = {
        U"с",    U"със",  U"за",   U"от",   U"до",  U"по",    U"в",     U"във",  U"на",   U"без", U"и",    U"още",
        U"само", U"поне", U"имам", U"имаш", U"има", U"имаме", U"имате", U"имат", U"Имам", U"Има", U"Само", U"Още"};
    static constexpr std::array<std::u32string_view, 14> FEMININE_IN_CONSONANT = {
        U"нощ", U"вечер", U"есен", U"пролет", U"любов", U"мисъл", U"кръв",
        U"сол", U"смърт", U"част", U"помощ",  U"вещ",   U"пещ",   U"захар"};
    static constexpr std::array<std::u32string_view, 10> FUNCTION_WORDS = {
        U"или", U"към", U"при", U"над", U"под", U"след", U"през", U"като", U"часа", U"между"};
    const std::u32string_view before = common::word_before_blank(chars, start);
    const bool aorist = before.size() >= 3 && before.back() == U'х';
    const std::u32string_view word = common::word_after(chars, end);
    if (chars.substr(start, end - start) != U"1" || (!aorist && !common::any_word_before(chars, start, COUNT_TAKERS)) ||
        word.size() < 3 || std::find(FUNCTION_WORDS.begin(), FUNCTION_WORDS.end(), word) != FUNCTION_WORDS.end() ||
        !std::all_of(word.begin(), word.end(), [](char32_t c) { return c >= U'а' && c <= U'я'; })) {
        return std::nullopt;
    }
    const std::u32string_view tail = word.substr(word.size() - 3);
    if (word.back() == U'а' || word.back() == U'я' || tail == U"ост" || tail == U"ест" ||
        std::find(FEMININE_IN_CONSONANT.begin(), FEMININE_IN_CONSONANT.end(), word) != FEMININE_IN_CONSONANT.end()) {
        return FEMININE;
    }
    return text::among(U"оеиуюъь", word.back()) ? std::nullopt : std::optional<Gender>(MASCULINE);
}

// A count or a range of two counts in `gender`: «2-3 пъти» два до три пъти.
std::optional<std::string> gendered_count(std::string_view text, Gender gender) {
    const auto count = [gender](std::string_view digits) {
        return common::all_ascii_digits(digits) && !digits.empty() && digits[0] != '0'
                   ? graph_utils::cardinal(digits, gender)
                   : std::nullopt;
    };
    const std::vector<std::pair<size_t, size_t>> dashes = numeric::dashes(text, true);
    if (dashes.size() != 1) {
        return count(text);
    }
    const std::string_view left = text.substr(0, dashes[0].first);
    const std::string_view right = text.substr(dashes[0].first + dashes[0].second);
    const std::optional<std::string> low = count(left);
    const std::optional<std::string> high = low ? count(right) : low;
    // No range runs down: «2-1 гола» is a score.
    if (!high || left.size() > 6 || right.size() > 6 ||
        std::stoul(std::string(left)) >= std::stoul(std::string(right))) {
        return std::nullopt;
    }
    return *low + " до " + *high;
}

// «85/100 точки»: before a word for points a whole count over a scale is a score, «осемдесет и пет
// от сто».
constexpr std::array<std::u32string_view, 2> POINT_WORDS = {U"точки", U"точка"};

// So is one after a word of a mark, a rating or a test, counted in the neuter: «оценка 9/10» девет от десет,
// «Контролно 18/20»; and after a photo or a card of a set: «Снимка 1/5» едно от пет.
constexpr std::array<std::u32string_view, 18> MARK_WORDS = {
    U"оценка", U"Оценка",    U"оценки",    U"рейтинг", U"Рейтинг", U"рейтинга", U"обиколка", U"Обиколка", U"тест",
    U"Тест",   U"контролно", U"Контролно", U"снимка",  U"Снимка",  U"слайд",    U"Слайд",    U"карта",    U"Карта"};

std::optional<std::string> points_out_of(std::u32string_view chars, size_t start, size_t end) {
    const std::string span = text::encode_utf8(chars.substr(start, end - start));
    const size_t slash = span.find('/');
    const bool points_word = noun_after(chars, end, POINT_WORDS);
    if (slash == std::string::npos || slash == 0 || slash > 3 || span.size() - slash - 1 > 3 ||
        span.size() == slash + 1 || !common::all_ascii_digits(span.substr(0, slash)) ||
        !common::all_ascii_digits(span.substr(slash + 1)) ||
        (!points_word && !common::label_word_before(chars, start, MARK_WORDS)) ||
        std::stoul(span.substr(0, slash)) > std::stoul(span.substr(slash + 1))) {
        return std::nullopt;
    }
    const Gender gender = points_word ? FEMININE : NEUTER;
    const std::optional<std::string> points = graph_utils::cardinal(span.substr(0, slash), gender);
    const std::optional<std::string> scale = graph_utils::cardinal(span.substr(slash + 1), gender);
    return points && scale ? std::optional<std::string>(*points + " от " + *scale) : std::nullopt;
}

}  // namespace

void Classes::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (candidate.end < start || candidate.end > chars.size()) {
        std::abort();
    }
    // "Йоан 3:16": a chapter and a verse after a book of the Bible, not a clock time.
    if (std::optional<std::string> verse = bible_verse(chars, start, candidate.end)) {
        candidate.text = name_owned(std::move(*verse));
        return;
    }
    // "разреждане 1:10": a ratio beside the word that names it, not a clock time either.
    const std::optional<common::ColonRatio> ratio = common::named_ratio(
        chars, start, {U"разрежд", U"разреден", U"съотношени", U"пропорци", U"мащаб", U"смес", U"разтвор"});
    if (ratio && ratio->end == candidate.end) {
        if (std::optional<std::string> words =
                readings::lazy_number(text::encode_utf8(chars.substr(start, ratio->end - start)))) {
            candidate.text = name_owned(std::move(*words));
            return;
        }
    }
    if (std::optional<std::string> score = points_out_of(chars, start, candidate.end)) {
        candidate.text = name_owned(std::move(*score));
        return;
    }
    // A book's length closes its entry: «2019. – 345 с.» триста четиридесет и пет страници.
    if (start >= 4 && (chars.substr(start - 4, 4) == U". – " || chars.substr(start - 4, 4) == U". — ")) {
        const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
        const size_t blank = span.find(' ');
        const std::string_view digits = std::string_view(span).substr(0, blank);
        const std::string_view unit = blank == std::string::npos ? "" : std::string_view(span).substr(blank + 1);
        std::optional<std::string> count =
            (unit == "с." || unit == "с") && digits.size() <= 4 && common::all_ascii_digits(digits)
                ? numeric::number(digits, FEMININE)
                : std::nullopt;
        if (count) {
            candidate.text = name_owned(*count + (digits == "1" ? " страница" : " страници"));
            return;
        }
    }
    if (candidate.id == NUMBER_CLASS) {
        const std::string span = text::encode_utf8(chars.substr(start, candidate.end - start));
        if (std::optional<std::string> persons = person_count(chars, start, candidate.end, span)) {
            candidate.text = name_owned(std::move(*persons));
            return;
        }
        // A personal or company register number is read digit by digit: «ЕИК 123456789».
        if (common::all_ascii_digits(span) && span.size() >= 9 && span.size() <= 13 &&
            common::any_word_before(chars, start, REGISTER_WORDS)) {
            if (std::optional<std::string> digits = numeric::digits(span)) {
                candidate.text = name_owned(std::move(*digits));
                return;
            }
        }
        // «3 място»: a count would take «места», so the number is a rank; so is one after «на» or
        // a form of «заема» («на 1 място», «зае 1 място»).
        static constexpr std::array<std::u32string_view, 8> RANK_WORDS = {
            U"на", U"На", U"зае", U"заеха", U"заема", U"заемат", U"класира", U"класираха"};
        // A league's matchday is a rank before the singular too: «15 кръг» петнадесети кръг; so are
        // a station's track and platform, «от 3 коловоз» от трети коловоз.
        const std::u32string_view rank_noun = common::word_after(chars, candidate.end);
        const bool matchday = rank_noun == U"кръг" || rank_noun == U"тур" || rank_noun == U"коловоз" ||
                              rank_noun == U"перон" || rank_noun == U"сет";
        // «2 полувреме» второ полувреме: a count would take «полувремена»; so are a building's block
        // and entrance and a grade, «в 3 корпус», «2 вход», «инвалид 2 група».
        const bool half = rank_noun == U"полувреме";
        const bool building = rank_noun == U"корпус" || rank_noun == U"вход";
        // A metal's fineness: «сребро 925 проба» деветстотин двадесет и пета проба.
        const bool grade =
            rank_noun == U"категория" || rank_noun == U"група" || (rank_noun == U"проба" && span.size() == 3);
        // So are a lesson, a season, a row, a year of study, a volume, a chapter, a page and a hall:
        // «в 4 урок» в четвърти урок, «на 12 страница» на дванадесета страница; a count would take
        // «урока», «страници».
        // Not after a label of its own, «том 2 глава 3» том две глава три.
        static constexpr std::array<std::u32string_view, 14> LABELS = {
            U"том",  U"Том",  U"глава", U"Глава", U"сезон", U"Сезон",  U"част",
            U"Част", U"урок", U"Урок",  U"серия", U"Серия", U"епизод", U"Епизод"};
        const std::optional<Gender> part =
            common::any_word_before(chars, start, LABELS) ? std::nullopt : rank_noun_gender(rank_noun);
        static constexpr std::array<std::u32string_view, 6> GRADED = {U"лекар",       U"лекаря",     U"инвалид",
                                                                      U"инвалидност", U"специалист", U"категория"};
        if ((rank_noun == U"място" || matchday || half || building || grade || part) &&
            common::all_ascii_digits(span) && span.size() <= 3 && span[0] != '0' &&
            (matchday || half || span.back() != '1' || (span.size() >= 2 && span[span.size() - 2] == '1') ||
             common::any_word_before(chars, start, RANK_WORDS) ||
             (grade && common::any_word_before(chars, start, GRADED)))) {
            const Gender gender = matchday || building ? MASCULINE : grade ? FEMININE : part.value_or(NEUTER);
            if (std::optional<std::string> rank = ordinal::ordinal(span, gender)) {
                candidate.text = name_owned(std::move(*rank));
                return;
            }
        }
        const bool masculine = noun_after(chars, candidate.end, MASCULINE_NOUNS);
        if (numeric::dashes(span, true).size() == 1 &&
            (masculine || noun_after(chars, candidate.end, FEMININE_NOUNS))) {
            if (std::optional<std::string> range = gendered_count(span, masculine ? MASCULINE : FEMININE)) {
                candidate.text = name_owned(std::move(*range));
                return;
            }
        }
        if (const std::optional<Gender> gender = gender_after_one(chars, start, candidate.end)) {
            if (std::optional<std::string> one = gendered_count(span, *gender)) {
                candidate.text = name_owned(std::move(*one));
                return;
            }
        }
        if (span[0] != '0' && rank_range_at(chars, start, candidate.end)) {
            if (std::optional<std::string> rank = ordinal::ordinal(span, MASCULINE)) {
                candidate.text = name_owned(std::move(*rank));
                return;
            }
        }
        // The first year of a span keeps the ordinal of the last: «от 2015 до 2018 г.» от две хиляди и
        // петнадесета до две хиляди и осемнадесета година.
        if (span[0] != '0' && g_range_at(chars, start, candidate.end, 4, 4)) {
            if (std::optional<std::string> year = ordinal::ordinal(span, FEMININE)) {
                candidate.text = name_owned(std::move(*year));
                return;
            }
        }
        if (const std::optional<Gender> gender = range_unit_gender(chars, start, candidate.end)) {
            std::string_view digits = span;
            const bool minus = numeric::strip_minus(digits, digits);
            if (common::all_ascii_digits(digits) && digits[0] != '0') {
                if (std::optional<std::string> count = graph_utils::cardinal(digits, *gender)) {
                    candidate.text = name_owned((minus ? "минус " : "") + *count);
                    return;
                }
            }
        }
    }
    if (!candidate.text.empty()) {
        return;
    }
    const std::u32string_view span_chars = chars.substr(start, candidate.end - start);
    if (candidate.id == WORD_CLASS) {
        // A reference range with no unit: «норма 3,9–6,1» от три цяло и девет до шест цяло и едно.
        const std::string written = text::encode_utf8(span_chars);
        if (const std::optional<common::CommaDecimalRange> range = common::comma_decimal_range(written)) {
            const std::optional<std::string> low = numeric::decimal(range->low);
            const std::optional<std::string> high = low ? numeric::decimal(range->high) : std::nullopt;
            if (high) {
                candidate.text =
                    name_owned(std::string(range->opening) + "от " + *low + " до " + *high + std::string(range->marks));
                return;
            }
        }
        candidate.text.assign(NAME_PREFIX);
        common::append_chars(candidate.text, span_chars);
        candidate.text.push_back('"');
        return;
    }
    if (candidate.id != TIME_CLASS && candidate.id != MONEY_CLASS && candidate.id != MEASURE_CLASS &&
        candidate.id != NUMBER_CLASS) {
        return;
    }
    Scratch scratch;
    common::append_chars(scratch.text, span_chars);
    std::optional<std::string> words;
    switch (candidate.id) {
        case TIME_CLASS: {
            const std::u32string_view after = common::word_after(chars, candidate.end);
            words = readings::lazy_time(scratch.text, candidate.weight, after == U"ч" || after == U"часа");
            break;
        }
    case MONEY_CLASS: words = readings::lazy_money(scratch.text); break;
    case MEASURE_CLASS: words = readings::lazy_measure(scratch.text); break;
    default:
        words = day_before_span(chars, candidate.end, scratch.text);
        const bool masculine = noun_after(chars, candidate.end, MASCULINE_NOUNS);
        if (!words && (masculine || noun_after(chars, candidate.end, FEMININE_NOUNS))) {
            words = gendered_count(scratch.text, masculine ? MASCULINE : FEMININE);
        }
        if (const std::optional<Gender> gender = words ? std::nullopt : gender_after_one(chars, start, candidate.end)) {
            words = gendered_count(scratch.text, *gender);
        }

        if (!words) {
            words = readings::lazy_number(scratch.text);
        }
        break;
    }
    if (words) {
        candidate.text = name_owned(std::move(*words));
    }
}

}  // namespace talvex_textnorm::lang::bg
