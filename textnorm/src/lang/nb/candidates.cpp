// The candidate search of the Norwegian union: one scan from the start position that
// reads the span into the per-thread buffer, keeps the span's flags, and at each word
// boundary asks the reading modules in member order, skipping those that could no longer
// win against the cheapest reading found there.

#include "mod.h"

#include "basic.h"
#include "date.h"
#include "electronic.h"
#include "measure.h"
#include "money.h"
#include "number.h"
#include "readings.h"
#include "shapes.h"
#include "telephone.h"

#include "../common.h"

#include "../../text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace talvex_textnorm::lang::nb {

namespace {

// The longest span the scan reads: every reading of the grammar is shorter, and the bound
// keeps the work at one start position constant. A word that runs past it is covered by
// one literal candidate.
constexpr size_t MAX_SPAN_CHARS = 64;
// No reading holds more blanks than this («1 000 000 kr - 2 000 000 kr»).
constexpr size_t MAX_BLANKS = 8;
// A span of marks alone ends here: no reading starts with more marks than this («(+47»),
// and a run of marks then costs a few spans per position.
constexpr size_t MAX_MARKS_ONLY = 3;
// No reading holds more dashes that begin a word (at the span's start or after a blank)
// than this: a reading joins at most two numbers by one range dash, each with at most one
// sign («-5 - -10 °C»); the dashes inside a word («1-2-2020», «22-33») are not counted.
// A longer span, as in a run of «-1 -1 -1», has no reading but a literal in brackets.
constexpr size_t MAX_WORD_DASHES = 3;

constexpr int64_t LITERAL_WEIGHT = 100000000;
constexpr int64_t WORD_LITERAL_WEIGHT = 99999900;

// Words after which a span that starts with a letter takes its first blank.
constexpr std::array<std::string_view, 128> CONTEXT_WORDS = {
    "f.", "s.", "nr", "Nr", "kl", "Kl", "kr", "Rs", "A$", "R$", "bl.", "op.", "Op.", "art.", "Art.", "nr.", "Nr.",
    "No.", "no.", "den", "Den", "det", "kl.", "Kl.", "iOS", "ca.", "kr.", "Rs.", "US$", "CA$", "MX$", "Del", "del",
    "Akt", "akt", "Bok", "bok", "Pave", "Kong", "Bind", "bind", "Vol.", "vol.", "Scene", "scene", "Volum", "volum",
    "klasse", "Klasse", "beskyttelsesklasse", "Beskyttelsesklasse", "klokken", "Dronning", "Kapittel", "kapittel",
    "Århundre", "århundre",
    // Words before a year (i 1985, d. 1990, byggeår 1998).
    "i", "I", "år", "året", "siden", "Siden", "født", "d.", "byggeår", "Byggeår", "bygget", "Født", "død", "Død", "Ca.",
    "gift",
    // Days of the week before a day and a month (lør 14/6).
    "man", "Man", "tir", "Tir", "ons", "Ons", "tor", "Tor", "fre", "Fre", "lør", "Lør", "søn", "Søn",
    // Seats, runways and lines before a number with a letter (sete 23A, buss 5A).
    "sete", "Sete", "plass", "Plass", "bane", "Bane", "rullebane", "Rullebane", "buss", "Buss", "linje", "Linje",
    "trikk", "Trikk", "rom", "Rom", "sal", "Sal", "RWY", "Rwy",
    // A rate per month (per mnd.).
    "per", "pr.",
    // Ratios after their word (fortynning 1:10).
    "fortynning", "Fortynning", "blanding", "Blanding",
    // A product code after its name (EAN: 7038010009457), an emergency number after its call (Ring 113).
    "EAN:", "Ring", "ring",
    // Months shortened before a year (jan. 2024).
    "jan.", "feb.", "mar.", "apr.", "jun.", "jul.", "aug.", "sep.", "sept.", "okt.", "nov.", "des."};

constexpr std::u32string_view SIGN_SET = U"$€₩£¥₹₦₽₱₪₺₴₫৳₵¢#%‰";
constexpr std::u32string_view CURRENCY_SIGNS =
    U"\u00A2\u00A3\u00A5$\u058F\u09F3\u0E3F\u20A6\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD";

// Words after which 9.05. is a time, no date: klokka er 9.05.
constexpr std::array<std::u32string_view, 4> CLOCK_WORDS = {U"klokka", U"Klokka", U"klokken", U"Klokken"};
constexpr std::array<std::u32string_view, 4> CLOCK_VERBS = {U"er", U"var", U"ble", U"blir"};

// Words of a timetable after which 09.10. is a time when a clock time stands shortly before:
// Avgang kl. 07:45, ankomst 09.10.
constexpr std::array<std::u32string_view, 4> TIMETABLE_WORDS = {U"ankomst", U"Ankomst", U"avgang", U"Avgang"};

bool timetable_clock_before(std::u32string_view chars, size_t pos) {
    if (!common::any_word_before(chars, pos, TIMETABLE_WORDS)) {
        return false;
    }
    const size_t from = pos > 80 ? pos - 80 : 0;
    const std::u32string_view window = chars.substr(from, pos - from);
    return window.find(U"kl. ") != std::u32string_view::npos || window.find(U"kl ") != std::u32string_view::npos ||
           window.find(U"klokka ") != std::u32string_view::npos;
}

// Words before a version, which is no date though it has a day's and a month's shape (iOS 17.2.).
constexpr std::array<std::u32string_view, 7> VERSION_NAMES = {U"iOS",     U"Android", U"macOS", U"versjon",
                                                              U"Versjon", U"patch",   U"Patch"};

constexpr std::array<std::string_view, 7> TIME_ENDINGS = {"am", "AM", "a.m.", "f.m.", "pm", "PM", "p.m."};
constexpr std::array<std::string_view, 8> TIME_ENDINGS_MORE = {"e.m.", "UTC", "GMT", "CET", "EST", "PST", "cet", "est"};

constexpr std::array<std::string_view, 12> DATE_ABBREVIATIONS = {"jan.", "feb.", "mar.",  "apr.", "jun.", "jul.",
                                                                 "aug.", "sep.", "sept.", "okt.", "nov.", "des."};
constexpr std::array<std::string_view, 10> ERA_MARKS = {"f.Kr.", "e.Kr.", "f. Kr.", "e. Kr.", "BC",
                                                        "B.C.",  "BCE",   "AD",     "A.D.",   "CE"};

bool is_alnum(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c) || (c > 0xA9 && common::is_alphabetic(c)) ||
           (c > 0xB1 && common::is_alphanumeric(c));
}

bool is_letter_start(char32_t c) {
    return common::is_ascii_letter(c) || (c > 0xA9 && common::is_alphabetic(c));
}

bool is_fraction_glyph(char32_t c) {
    return (c >= 0x2151 && c <= 0x215E) || (c >= 0xBC && c <= 0xBE);
}

bool is_digit(char c) {
    return common::is_ascii_digit(static_cast<unsigned char>(c));
}

bool ends_with_any(std::string_view text, const std::string_view * words, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (common::ends_with(text, words[i])) {
            return true;
        }
    }
    return false;
}

template <size_t N>
bool ends_with_any(std::string_view text, const std::array<std::string_view, N> & words) {
    return ends_with_any(text, words.data(), N);
}

// The word before the first blank lets a span that starts with a letter go on.
bool takes_blank(std::string_view word) {
    if (common::contains(CONTEXT_WORDS, word) || readings::is_regnal_name(word) || readings::is_bible_book(word) ||
        basic::is_street_word(word)) {
        return true;
    }
    if (word.size() > 3 || word.empty()) {
        return false;
    }
    for (const char c : word) {
        if (c < 'A' || c > 'Z') {
            return false;
        }
    }
    return true;
}

// Whether a Roman numeral of two letters or more that a title may number stands at `p`,
// then no letter or digit: the span of «Rocky IV» takes its blank, while a lone V may be a
// letter («Hus V»).
bool title_numeral_at(std::u32string_view chars, size_t p) {
    constexpr size_t LONGEST = 7;
    size_t e = p;
    while (e < chars.size() && e - p <= LONGEST && is_alnum(chars[e])) {
        ++e;
    }
    return e - p >= 2 && e - p <= LONGEST && readings::is_title_numeral(text::encode_utf8(chars.substr(p, e - p)));
}

// The end of four digits at `p` that are a postal code: a blank and a place's name with a capital
// follow, and before them stand an address's word and a colon, or a house number and a comma; or 0.
size_t postal_code_end(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view ADDRESS_WORDS[] = {U"Adresse:", U"adresse:", U"Postadresse:",
                                                            U"Besøksadresse:", U"Leveringsadresse:"};
    const size_t end = p + 4;
    const char32_t place = common::char_at(chars, end + 1);
    if (common::digit_run_end(chars, p) != end || common::char_at(chars, end) != U' ' ||
        !((place >= U'A' && place <= U'Z') || place == U'Æ' || place == U'Ø' || place == U'Å')) {
        return 0;
    }
    if (common::any_word_before(chars, p, ADDRESS_WORDS)) {
        return end;
    }
    // A street's name, a blank and a house number of one to three digits, perhaps with a letter:
    // «Storgata 5B, 7011 Trondheim».
    if (p < 2 || chars[p - 1] != U' ' || chars[p - 2] != U',') {
        return 0;
    }
    // (The comma may stand apart from its number: «5 , 7011».)
    size_t digits_end = p > 2 && chars[p - 3] == U' ' ? p - 3 : p - 2;
    if (digits_end > 0 && common::is_ascii_letter(chars[digits_end - 1])) {
        --digits_end;
    }
    size_t digits_start = digits_end;
    while (digits_start > 0 && digits_end - digits_start < 4 && common::is_ascii_digit(chars[digits_start - 1])) {
        --digits_start;
    }
    const bool house = digits_start < digits_end && digits_end - digits_start <= 3 && digits_start >= 2 &&
                       chars[digits_start - 1] == U' ' && common::is_alphabetic(chars[digits_start - 2]);
    return house ? end : 0;
}

struct Flags {
    bool digits_only = true;
    bool digit_seen = false;
    bool blank_seen = false;
    bool no_white_space = true;
    bool no_mark = true;
    bool no_digit_or_sign = true;
    bool money_chars_only = true;
    uint8_t dash_dot_count = 0;
    bool letter_or_dash = false;
    bool letter_colon_dot = false;
    bool currency_seen = false;
    bool fraction_glyph = false;
    bool web_mark = false;
    bool phone_mark = false;
};

void update(Flags & f, char32_t c, std::string_view buffer, const common::Punctuation & marks) {
    const bool digit = common::is_ascii_digit(c);
    const bool letter = common::is_ascii_letter(c);
    f.digits_only = f.digits_only && digit;
    f.digit_seen = f.digit_seen || digit;
    f.blank_seen = f.blank_seen || c == U' ';
    f.no_white_space = f.no_white_space && !text::is_lattice_space(c);
    if (f.no_mark && marks.is_mark(c)) {
        f.no_mark = false;
    }
    f.no_digit_or_sign = f.no_digit_or_sign && !digit && !text::among(SIGN_SET, c);
    f.money_chars_only = f.money_chars_only && money::possible_char(c);
    if ((c == U'-' || c == U'.' || c == U'/') && f.dash_dot_count < 255) {
        ++f.dash_dot_count;
    }
    f.letter_or_dash = f.letter_or_dash || letter || c == U'-' || c == 0x2013 || c == 0x2014;
    f.letter_colon_dot = f.letter_colon_dot || letter || c == U':' || c == U'.';
    // Besides the signs and words, a currency code («50 NOK», «USD 12.50») counts.
    if (!f.currency_seen) {
        f.currency_seen = text::among(CURRENCY_SIGNS, c) ||
                          ((letter || c == U'.' || c == U'$') && money::ends_with_currency_key(buffer));
    }
    f.fraction_glyph = f.fraction_glyph || is_fraction_glyph(c);
    f.web_mark = f.web_mark || c == U'.' || c == U'/' || c == U':' || c == U'@' || c == U'^' || c == U'#';
    f.phone_mark = f.phone_mark || c == U' ' || c == U'(' || c == U')' || c == U'-' || c == U'.';
}

struct Start {
    char32_t first = 0;
    bool letter = false;
    bool digit = false;
    bool numeric = false;
    bool signed_start = false;
    bool after_clock = false;  // a clock word before the span
    bool after_version = false;  // a system's name or the word versjon before the span
    bool text_start = false;   // the span starts the text
    size_t at = 0;             // where the span starts
};

// The candidates of one span at one word boundary.
class Boundary {
  public:
    Boundary(std::string_view span, char32_t last, size_t end, const Start & start, const Flags & flags,
             const common::Punctuation & marks, std::u32string_view chars, std::vector<lattice::Candidate> & out)
        : span_(span), last_(last), end_(end), start_(start), flags_(flags), marks_(marks), chars_(chars),
          after_(chars.substr(end)), out_(out) {}

    void evaluate();

  private:
    void push(std::string_view reading, int64_t weight, int32_t id) {
        min_ = std::min(min_, weight);
        out_.push_back({name_tag(reading), end_, weight, id});
    }
    void push_all(const Readings & readings, double base, int32_t id) {
        for (const Reading & r : readings) {
            push(r.text, common::to_weight(base + r.weight), id);
        }
    }
    void push_texts(const std::vector<std::string> & readings, int64_t weight, int32_t id) {
        for (const std::string & r : readings) {
            push(r, weight, id);
        }
    }
    void push_lazy(size_t count, int64_t weight, int32_t id) {
        for (size_t i = 0; i < count; ++i) {
            out_.push_back({std::string(), end_, weight, id});
        }
    }
    void digit_string();
    void lazy_cardinals(uint64_t value);
    bool clock_shaped() const;
    bool date_shaped() const;
    bool amount_follows() const;
    bool shared_decade_ending() const;
    bool result_score() const;
    char back() const {
        return span_.back();
    }

    std::string_view span_;
    char32_t last_;  // the span's last character
    size_t end_;
    const Start & start_;
    const Flags & flags_;
    const common::Punctuation & marks_;
    std::u32string_view chars_;
    std::u32string_view after_;  // the text after the span
    std::vector<lattice::Candidate> & out_;
    int64_t min_ = std::numeric_limits<int64_t>::max();
};

void Boundary::lazy_cardinals(uint64_t value) {
    size_t k = 0;
    for (uint64_t v = value; v > 0; v /= 1000) {
        k += (v % 1000 >= 100 && v % 1000 <= 199) ? 1 : 0;
    }
    k += (value / 1000) % 1000 == 1 ? 1 : 0;
    for (size_t i = 0; i < (size_t{1} << k); ++i) {
        const int bits = __builtin_popcountll(i);
        out_.push_back({std::string(), end_, common::to_weight(1.07 + 0.1 * bits), CARDINAL});
    }
}

void Boundary::digit_string() {
    // Eight digits after a word for a telephone are its number, said in pairs: «tlf. 22334455»
    // is «telefon tjueto trettitre førtifire femtifem».
    static constexpr std::u32string_view PHONE_WORDS[] = {U"tlf.",   U"Tlf.",    U"tlf",      U"Tlf",   U"tlf:",
                                                          U"Tlf:",   U"telefon", U"Telefon",  U"mobil", U"Mobil",
                                                          U"mobil:", U"Mobil:",  U"Telefon:", U"Ring",  U"ring"};
    if (span_.size() == 8 && span_[0] != '0' && common::any_word_before(chars_, start_.at, PHONE_WORDS)) {
        const std::vector<std::string_view> pairs = {span_.substr(0, 2), span_.substr(2, 2), span_.substr(4, 2),
                                                     span_.substr(6, 2)};
        if (const std::optional<std::string> n = telephone::norwegian(pairs, 4)) {
            push(*n, 1020000, TELEPHONE);
        }
    }
    if (span_.size() > 1 && span_[0] == '0') {
        push_lazy(1, 1070000, CARDINAL);
    } else if (span_.size() > 15) {
        push_lazy(1, LITERAL_WEIGHT, LITERAL);
    } else {
        lazy_cardinals(*number::parse_cardinal(span_));
    }
}

bool Boundary::clock_shaped() const {
    if (!(start_.digit || common::starts_with(span_, "kl") || common::starts_with(span_, "Kl")) || text::is_lattice_space(last_)) {
        return false;
    }
    // Two points after digits with no clock word make a day and a month: vi kommer 10.12..
    if (start_.digit && !start_.after_clock && after_.size() >= 2 && after_[0] == U'.' && after_[1] == U'.' &&
        (after_.size() == 2 || after_[2] != U'.')) {
        return false;
    }
    // Without a clock word a day, a month and a year of two digits each are a date: 14.03.24.
    if (start_.digit && !start_.after_clock && !start_.after_version && span_.size() == 8 && span_[2] == '.' &&
        span_[5] == '.' && !date::parse(span_).empty()) {
        return false;
    }
    return is_digit(back()) || ends_with_any(span_, TIME_ENDINGS) || ends_with_any(span_, TIME_ENDINGS_MORE);
}

bool Boundary::date_shaped() const {
    const size_t n = span_.size();
    const bool four_digits = n >= 4 && common::all_ascii_digits(span_.substr(n - 4));
    const bool digit_s = n >= 2 && span_[n - 1] == 's' && is_digit(span_[n - 2]);
    // A day and a month after a word: lør 14/6.
    const size_t slash = span_.rfind('/');
    const bool slash_date = slash != std::string_view::npos && slash > span_.rfind(' ') && slash + 3 >= n &&
                            slash + 1 < n && common::all_ascii_digits(span_.substr(slash + 1));
    // A day and a month with their points: den 14.6. om morgenen.
    const bool dotted =
        n >= 2 && span_[n - 1] == '.' && is_digit(span_[n - 2]) && !start_.after_clock && !start_.after_version;
    // A day, a month and a year of two digits each: 14.03.24.
    const bool short_year = n == 8 && span_[2] == '.' && span_[5] == '.' && !start_.after_version &&
                            common::all_ascii_digits(std::string(span_.substr(0, 2)) + std::string(span_.substr(3, 2)) +
                                                     std::string(span_.substr(6)));
    // A month led by its zero and a year of two digits: 03/25.
    const bool month_year = n == 5 && span_[0] == '0' && span_[2] == '/';
    return four_digits || digit_s || slash_date || dotted || short_year || month_year ||
           common::ends_with(span_, "-tallet") || common::ends_with(span_, "-årene") ||
           ends_with_any(span_, date::MONTHS) || ends_with_any(span_, DATE_ABBREVIATIONS) ||
           ends_with_any(span_, ERA_MARKS);
}

// Whether «og» or «eller» and a decade with its ending follow: « og 30-tallet».
bool Boundary::shared_decade_ending() const {
    size_t p = 0;
    if (common::starts_with(after_, 0, U" og ")) {
        p = 4;
    } else if (common::starts_with(after_, 0, U" eller ")) {
        p = 7;
    } else {
        return false;
    }
    const size_t run = common::digit_run_end(after_.substr(0, std::min(after_.size(), p + 5)), p);
    return run >= p + 2 && run <= p + 4 && after_[run - 1] == U'0' && common::starts_with(after_, run, U"-tall");
}

// Whether a verb of a match's result stands before the span: «tapte 0–2 mot Molde».
bool Boundary::result_score() const {
    return common::result_score(
        chars_, start_.at, end_,
        {U"vant", U"vinner", U"vunnet", U"tapte", U"taper", U"tapt", U"slo", U"slår", U"endte", U"ender", U"spilte"},
        {U"med", U"mot", U"borte", U"hjemme"}, {U"mot", U"over", U"borte", U"hjemme", U"i", U"etter"});
}

// Whether a unit or a currency follows after one blank: in «i 1500 m» the number is no year.
bool Boundary::amount_follows() const {
    constexpr size_t LONGEST = 12;
    if (after_.size() < 2 || after_[0] != U' ') {
        return false;
    }
    size_t e = 1;
    while (e < after_.size() && e <= LONGEST && !text::is_lattice_space(after_[e]) && after_[e] != U'.' &&
           after_[e] != U',') {
        ++e;
    }
    const std::string word = text::encode_utf8(after_.substr(1, e - 1));
    return measure::unit_count(word) > 0 || money::currency_of(word) != nullptr;
}

void Boundary::evaluate() {
    if (flags_.digits_only) {
        digit_string();
        return;
    }
    // The full stop of an abbreviation that ends a text after other words, or of a word that
    // ends a list or a price before a new sentence, also closes the sentence: «epler osv. Så» is
    // «epler og så videre. Så», «5 kr per stk. Så» «fem kroner per stykk. Så»; the reading ends
    // before the point.
    static constexpr std::string_view LIST_ENDS[] = {"osv.", "etc.", "m.m.", "m.fl.", "stk."};
    const auto point_closes = [this](std::string_view abbreviation, size_t after_point) {
        return (after_point == after_.size() && !start_.text_start) ||
               (std::find(std::begin(LIST_ENDS), std::end(LIST_ENDS), abbreviation) != std::end(LIST_ENDS) &&
                common::sentence_ends(after_, after_point));
    };
    if (back() != '.' || !point_closes(span_, 0)) {
        push_all(basic::whitelist(span_), 1.01, WHITELIST);
    }
    if (!after_.empty() && after_[0] == U'.' && point_closes(std::string(span_) + ".", 1)) {
        push_all(basic::whitelist(std::string(span_) + "."), 1.01, WHITELIST);
    }
    // A range of days keeps its last full stop before the hours: «man.–fre. 9–17» is «mandag
    // til fredag ni til sytten»; elsewhere the point may end the sentence.
    const bool hours_follow = after_.size() >= 2 && after_[0] == U' ' &&
                              (common::is_ascii_digit(after_[1]) || common::starts_with(after_, 1, U"kl"));
    if (hours_follow && back() == '.') {
        if (const std::optional<std::string> days = basic::days_before_hours(span_.substr(0, span_.size() - 1))) {
            push(*days, 1010000, WHITELIST);
        }
    }
    // A short day without its point before a range of hours: «lør 10–14» is «lørdag ti til fjorten».
    if (hours_follow && back() != '.') {
        size_t k = common::digit_run_end(after_, 1);
        if (k <= 3 && text::among(U".:", common::char_at(after_, k))) {
            k = common::digit_run_end(after_, k + 1);
        }
        const char32_t dash = common::char_at(after_, k);
        if (k <= 6 && (dash == '-' || dash == U'\u2013') && common::is_ascii_digit(common::char_at(after_, k + 1))) {
            if (const std::optional<std::string> days = basic::days_before_hours(span_)) {
                push(*days, 1010000, WHITELIST);
            }
        }
    }
    // A score out of its scale before the word it counts: «92/100 poeng» is «nittito av hundre
    // poeng», where «92/100» alone is a fraction.
    static constexpr std::u32string_view SCORE_WORDS[] = {U"poeng", U"stjerner"};
    const size_t slash = span_.find('/');
    if (slash != std::string_view::npos && slash <= 3 && span_.size() - slash <= 4 &&
        std::find(std::begin(SCORE_WORDS), std::end(SCORE_WORDS), common::word_after(after_, 0)) !=
            std::end(SCORE_WORDS)) {
        const std::string_view got = span_.substr(0, slash);
        const std::string_view of = span_.substr(slash + 1);
        const std::optional<std::string> got_words =
            !got.empty() && common::all_ascii_digits(got) ? number::cardinal(got, false) : std::nullopt;
        const std::optional<std::string> of_words =
            !of.empty() && common::all_ascii_digits(of) ? number::cardinal(of, false) : std::nullopt;
        if (got_words && of_words) {
            push(*got_words + " av " + *of_words, 1010000, WHITELIST);
        }
    }
    const char last = back();
    const bool phone_end = is_digit(last) || last == ' ' || last == '(' || last == ')' || last == '-' || last == '.';
    const bool phone_start = start_.first == U'(' || start_.first == U'+' || (flags_.phone_mark && start_.digit);
    const shapes::SpanFacts facts{start_.digit, start_.numeric, flags_.money_chars_only, flags_.digit_seen,
                                  flags_.currency_seen};
    const std::optional<uint64_t> cardinal_value = shapes::cardinal(span_, facts);
    // Grouped thousands («12 345 678 901») read as their value, never as a telephone number.
    if (flags_.digit_seen && min_ >= 1020000 && phone_start && phone_end && !cardinal_value) {
        push_all(telephone::parse(span_), 1.02, TELEPHONE);
    }
    if (flags_.blank_seen && min_ >= 1030000) {
        push_texts(readings::titles(span_), 1030000, TITLE);
    }
    const shapes::Decimal decimal_shape = shapes::decimal(span_, facts);
    const size_t measure_count = shapes::measure(span_, facts);
    const bool money_test = shapes::money_test(span_, facts);
    const shapes::Money money_shape = money_test ? shapes::money(span_) : shapes::Money{};
    if (cardinal_value) {
        min_ = std::min<int64_t>(min_, 1070000);
    }
    if (decimal_shape.count > 0) {
        min_ = std::min<int64_t>(min_, 1080000);
    }
    if (money_shape.simple && money_shape.count > 0) {
        min_ = std::min<int64_t>(min_, 1090000);
    }
    if (measure_count > 0) {
        min_ = std::min<int64_t>(min_, 1100000);
    }
    const bool ends_in_space = text::is_lattice_space(last_);
    if (flags_.digit_seen) {
        if (min_ >= 1040000 && flags_.letter_colon_dot && clock_shaped()) {
            push_texts(readings::clock(span_), 1040000, TIME);
        }
        // After a clock word a time takes the point that reads as a date's, the sentence's
        // own following it (klokka er 9.05.), a little cheaper than the time without it.
        if (min_ >= 1040000 && start_.after_clock && back() == '.' && !after_.empty() && after_[0] == U'.') {
            push_texts(readings::clock(span_.substr(0, span_.size() - 1)), 1035000, TIME);
        }
        if (start_.digit && min_ >= 1050000 && back() == '-' && shared_decade_ending()) {
            push_all(date::shared_decade(span_), 1.05, DATE);
        }
        // After a system's name a version keeps one of the two points it has at a sentence's end
        // (iOS 17.2.), as a date would: the other is the sentence's.
        if (min_ >= 1035000 && start_.after_version && back() == '.' && !after_.empty() && after_[0] == U'.') {
            push_texts(basic::decimal(span_.substr(0, span_.size() - 1)), 1035000, DECIMAL);
        }
        if ((start_.digit || (flags_.blank_seen && !amount_follows())) && min_ >= 1050000 &&
            (flags_.dash_dot_count > 1 || flags_.letter_or_dash || span_.size() <= 7) && !ends_in_space &&
            date_shaped()) {
            push_all(date::parse(span_), 1.05, DATE);
        }
        if (min_ >= 1060000 &&
            (start_.digit || common::starts_with(span_, "den ") || common::starts_with(span_, "Den ")) &&
            (last == '.' || last == 'e' || common::ends_with(span_, ". min"))) {
            push_all(readings::ordinals(span_), 1.06, ORDINAL);
        }
        // A price with ,- beats its number followed by the marks ,- and a sentence's point:
        // «99,-.» and «kr 99,-.» are nittini kroner.
        if (min_ >= 1060000 && common::ends_with(span_, ",-")) {
            push_texts(money::parse(span_), 1060000, MONEY);
        }
        if (!cardinal_value && is_digit(last) && min_ >= 1070000 && start_.numeric) {
            push_all(basic::cardinal(span_, result_score()), 1.07, CARDINAL);
        }
        if (!decimal_shape.holds && start_.signed_start && min_ >= 1080000 &&
            (is_digit(last) || common::ends_with(span_, "‰") || last == '%')) {
            push_texts(basic::decimal(span_), 1080000, DECIMAL);
        }
        if (money_test && !money_shape.simple && min_ >= 1090000) {
            push_texts(money::parse(span_), 1090000, MONEY);
        }
    }
    if (start_.first == U'~' || start_.numeric || flags_.fraction_glyph || common::starts_with(span_, "ca.")) {
        if (!is_digit(last) && measure_count == 0 && min_ >= 900000) {
            push_all(readings::measures(span_), 1.10, MEASURE);
        }
        if ((start_.numeric || flags_.fraction_glyph) && min_ >= 1010000 && (is_digit(last) || flags_.fraction_glyph)) {
            // Half agrees with a neuter noun after it: «1 1/2 år» is ett og ett halvt år.
            const Readings neuter = neuter_noun_after(after_, 0) ? measure::halves(span_) : Readings{};
            push_all(neuter.empty() ? basic::fraction(span_) : neuter, 1.11, FRACTION);
            push_all(readings::slash_pair(span_), 1.12, CARDINAL);
        }
    }
    if (min_ >= 1020000 && (flags_.digit_seen || flags_.web_mark) &&
        (flags_.no_white_space || common::starts_with(span_, "iOS "))) {
        push_all(electronic::parse(span_), 1.12, ELECTRONIC);
    }
    if (money_shape.simple && min_ >= 1090000) {
        push_lazy(static_cast<size_t>(money_shape.count), 1090000, MONEY);
    }
    if (measure_count > 0 && min_ >= 1100000) {
        push_lazy(measure_count, 1100000, MEASURE);
    }
    if (min_ >= 1070000 && cardinal_value) {
        lazy_cardinals(*cardinal_value);
    }
    if (min_ >= 1080000 && decimal_shape.holds && decimal_shape.count > 0) {
        push_lazy(static_cast<size_t>(decimal_shape.count), 1080000, DECIMAL);
    }
    if (start_.digit && min_ >= 1050000 && is_digit(last) && span_.size() == 10 && span_[4] == '-') {
        for (const readings::IsoDate & d : readings::iso_dates(span_)) {
            const int64_t weight = common::to_weight(1.05 + d.weight);
            min_ = std::min(min_, weight);
            out_.push_back({date_tag(d.year, d.month, d.day), end_, weight, ISO_DATE});
        }
    }
    if (min_ >= LITERAL_WEIGHT && readings::bracketed(span_, marks_)) {
        push_lazy(1, LITERAL_WEIGHT, LITERAL);
    } else if (min_ >= WORD_LITERAL_WEIGHT && flags_.no_white_space && (flags_.no_mark || flags_.no_digit_or_sign)) {
        push_lazy(1, flags_.no_digit_or_sign ? WORD_LITERAL_WEIGHT : LITERAL_WEIGHT, LITERAL);
    } else if (min_ >= LITERAL_WEIGHT && flags_.no_white_space &&
               (after_.empty() || text::is_lattice_space(after_[0]) ||
                (after_.size() >= 1 && text::among(U".,;:!?)", after_[0]) &&
                 (after_.size() == 1 || text::is_lattice_space(after_[1]))))) {
        // A whole code of letters, digits and marks with no reading stays as written, so that its
        // sentence keeps its other readings: Se s. 5 og XQ-12-3-ZZ.
        push_lazy(1, LITERAL_WEIGHT, LITERAL);
    }
}

// The words of a sign before the reading at `next`, empty for none: ~ and ± go before any
// reading, the plus and the minus sign and the signs of comparison before a digit.
std::string_view sign_words(char32_t sign, char32_t next) {
    if (next == U'~' || next == 0xB1) {
        return {};
    }
    if (sign == U'~') {
        return "omtrent";
    }
    if (sign == 0xB1) {
        return "pluss minus";
    }
    if (!common::is_ascii_digit(next)) {
        return {};
    }
    switch (sign) {
    case U'+':
        return "pluss";
    case U'\u2212':
        return "minus";
    case U'\u2248':
        return "omtrent";
    case U'<':
        return "mindre enn";
    case U'>':
        return "mer enn";
    case U'\u2264':
        return "mindre enn eller lik";
    case U'\u2265':
        return "større enn eller lik";
    case U'\u2260':
        return "ikke lik";
    default:
        return {};
    }
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size() || text::is_lattice_space(chars[start]) || (start > 0 && is_alnum(chars[start - 1]))) {
        return;
    }
    const char32_t first = chars[start];
    size_t p = start + 1;
    if (p < chars.size() && chars[p] == U' ') {
        ++p;
    }
    if (p < chars.size()) {
        const std::string_view word = sign_words(first, chars[p]);
        if (!word.empty()) {
            std::vector<lattice::Candidate> inner;
            candidates(chars, p, inner);
            for (lattice::Candidate & c : inner) {
                if (c.text.empty()) {
                    materialize(chars, p, c);
                }
                out.push_back({prefix_tag(word, c.text), c.end, c.weight + 1050000, c.id});
            }
        }
    }
    // A postal code before its place, after an address's word or its street and house number,
    // is read digit by digit: «Adresse: 7011 Trondheim», «Storgata 5, 7011 Trondheim».
    static constexpr std::array<std::string_view, 10> DIGITS = {"null", "en",   "to",  "tre",  "fire",
                                                                "fem",  "seks", "sju", "åtte", "ni"};
    if (const size_t end = postal_code_end(chars, start)) {
        std::string digits;
        common::append_chars(digits, chars.substr(start, end - start));
        out.push_back({name_tag(common::digit_words(digits, DIGITS)), end, 1010000, WHITELIST});
    }
    // So is a flight's number after its code: «fly SK 4123» is «fly SK fire en to tre».
    if (const std::optional<common::DigitWords> flight = common::flight_number(
            chars, start, {U"fly", U"Fly", U"flyet", U"Flyet", U"flight", U"Flight", U"Fly:", U"Flight:", U"Flynr.:"},
            DIGITS)) {
        out.push_back({name_tag(flight->words), flight->end, 1010000, WHITELIST});
    }
    // So is an identifier after its name: «Org.nr. 123 456 789» is «Org.nr. en to tre fire fem seks sju åtte ni»,
    // and a customer's, an order's, a policy's or a pet's chip's number.
    if (const std::optional<common::DigitWords> id = common::identifier_digits(chars, start,
                                                                               {U"Org.nr.",
                                                                                U"org.nr.",
                                                                                U"Org.nr.:",
                                                                                U"Organisasjonsnummer",
                                                                                U"organisasjonsnummer",
                                                                                U"Organisasjonsnummer:",
                                                                                U"KID",
                                                                                U"KID:",
                                                                                U"KID-nummer",
                                                                                U"KID-nummer:",
                                                                                U"KID-nr.",
                                                                                U"Kontonummer",
                                                                                U"kontonummer",
                                                                                U"Kontonummer:",
                                                                                U"Kontonr.",
                                                                                U"kontonr.",
                                                                                U"Kontonr.:",
                                                                                U"Fødselsnummer",
                                                                                U"fødselsnummer",
                                                                                U"Fødselsnummer:",
                                                                                U"Kundenummer",
                                                                                U"kundenummer",
                                                                                U"Kundenummer:",
                                                                                U"kundenummer:",
                                                                                U"Ordrenummer",
                                                                                U"ordrenummer",
                                                                                U"Ordrenummer:",
                                                                                U"ordrenummer:",
                                                                                U"Polisenummer",
                                                                                U"polisenummer",
                                                                                U"Polisenummer:",
                                                                                U"polisenummer:",
                                                                                U"Fakturanummer",
                                                                                U"fakturanummer",
                                                                                U"Fakturanummer:",
                                                                                U"fakturanummer:",
                                                                                U"Chipnummer",
                                                                                U"chipnummer",
                                                                                U"Chipnummer:",
                                                                                U"chipnummer:",
                                                                                U"Chipnr.",
                                                                                U"chipnr.",
                                                                                U"Chipnr.:",
                                                                                U"Kundenr.",
                                                                                U"kundenr.",
                                                                                U"Ordrenr.",
                                                                                U"ordrenr.",
                                                                                U"Referanse",
                                                                                U"referanse",
                                                                                U"Referanse:",
                                                                                U"Referansenummer",
                                                                                U"referansenummer",
                                                                                U"Referansenummer:",
                                                                                U"Ref.",
                                                                                U"Ref.nr.",
                                                                                U"Serienummer",
                                                                                U"serienummer",
                                                                                U"Serienummer:",
                                                                                U"Serienr.",
                                                                                U"SN",
                                                                                U"S/N"},
                                                                               DIGITS)) {
        out.push_back({name_tag(id->words), id->end, 1010000, WHITELIST});
    }
    // f. after a page's number: «s. 12 f.» is «side tolv og følgende», as ff. is.
    if (chars.substr(start, 2) == U"f." && !common::is_alphanumeric(common::char_at(chars, start + 2)) && start > 1 &&
        chars[start - 1] == ' ') {
        size_t digits = start - 1;
        while (digits > 0 && start - 1 - digits < 4 && common::is_ascii_digit(chars[digits - 1])) {
            --digits;
        }
        if (digits < start - 1 && common::any_word_before(chars, digits, std::array{U"s.", U"side"})) {
            out.push_back({name_tag("og følgende"), start + 2, 1010000, WHITELIST});
        }
    }
    // A court's case number after its word is its year, strek and its digits, no range: «sak nr.
    // 22-123456» is «sak nr. tjueto strek en to tre fire fem seks»; the court's letters may follow
    // glued («23-045678TVI-OSLO»).
    static constexpr std::u32string_view CASE_WORDS[] = {U"Sak nr.",    U"sak nr.",    U"Sak nr",      U"sak nr",
                                                         U"Saksnummer", U"saksnummer", U"Saksnummer:", U"saksnummer:",
                                                         U"Saksnr.",    U"saksnr.",    U"Saksnr.:",    U"saksnr.:"};
    if (const size_t dash = common::digit_run_end(chars, start); dash == start + 2 &&
                                                                 common::char_at(chars, dash) == U'-' &&
                                                                 common::any_word_before(chars, start, CASE_WORDS)) {
        const size_t digits_end = common::digit_run_end(chars, dash + 1);
        size_t end = digits_end;
        while (end < chars.size() && end - digits_end < 24 &&
               ((chars[end] >= U'A' && chars[end] <= U'Z') || (chars[end] == U'-' && end > digits_end))) {
            ++end;
        }
        if (digits_end >= dash + 5 && digits_end <= dash + 7 && chars[end - 1] != U'-' &&
            !common::is_alphanumeric(common::char_at(chars, end))) {
            std::string year;
            std::string digits;
            std::string court;
            common::append_chars(year, chars.substr(start, 2));
            common::append_chars(digits, chars.substr(dash + 1, digits_end - dash - 1));
            common::append_chars(court, chars.substr(digits_end, end - digits_end));
            std::replace(court.begin(), court.end(), '-', ' ');
            out.push_back({name_tag(*number::cardinal(year, false) + " strek " + common::digit_words(digits, DIGITS) +
                                    (court.empty() ? "" : " " + court)),
                           end, 1010000, WHITELIST});
        }
    }
    // A slash between blanks in an equation divides: «10 / 2 = 5» is «ti delt på to er lik fem».
    if (common::division_slash(chars, start, U"er lik")) {
        out.push_back({name_tag("delt på"), start + 1, 1010000, WHITELIST});
    }
    // A race time with a fraction of its seconds: «1:23,45» is «ett minutt og tjuetre komma fire fem
    // sekunder».
    // Without a fraction only after a verb of running or swimming or a word for the time: «løp 1:23» is
    // «løp ett minutt og tjuetre sekunder», «kl. 1:23» a clock time; so is a second one after it: «løp
    // 1:23, hun 1:25»; and after a distance and på or tok: «10 km på 52:14».
    static constexpr std::u32string_view RACE_WORDS[] = {
        U"løp",        U"løper",          U"løp på", U"svømte", U"svømte på",
        U"svømmer",    U"tiden",          U"tid på", U"km på",  U"kilometer på",
        U"maraton på", U"halvmaraton på", U"tid:",   U"km tok", U"kilometer tok"};
    std::optional<common::TimedRace> race = common::printed_race_time(chars, start, RACE_WORDS);
    if (!race) {
        race = common::race_time_after_race(chars, start, RACE_WORDS);
    }
    if (race) {
        out.push_back(
            {name_tag(basic::race(race->minutes, race->seconds, race->fraction)), race->end, 1010000, WHITELIST});
    }
    // A gap after a plus: «+0:45» is «pluss førtifem sekunder» («+1:00» may be a zone's offset).
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start);
        gap && gap->hours == 0 && gap->seconds > 0) {
        if (const std::optional<common::TimedRace> r = common::minutes_seconds_race(chars, start + 1)) {
            out.push_back(
                {name_tag("pluss " + basic::race(r->minutes, r->seconds, r->fraction)), r->end, 1010000, WHITELIST});
        }
    }
    // With hours before it: «1:02:03,4» is «en time to minutter og tre komma fire sekunder».
    if (const std::optional<common::HoursRace> long_race =
            common::hours_race(chars, start, {U"kl.", U"Kl.", U"klokken", U"Klokken"})) {
        const common::TimedRace & r = long_race->rest;
        const std::string hours = long_race->hours == "0"   ? ""
                                  : long_race->hours == "1" ? "en time "
                                                            : *number::cardinal(long_race->hours, false) + " timer ";
        out.push_back({name_tag(hours + basic::race(r.minutes, r.seconds, r.fraction)), r.end, 1010000, WHITELIST});
    }
    // A lens's aperture: «f/2.8» is «f to komma åtte».
    if (const std::optional<common::Aperture> found = common::aperture(chars, start)) {
        if (const std::optional<std::string> whole = number::cardinal(found->whole, false)) {
            const std::string part =
                found->fraction.empty() ? "" : " komma " + common::digit_words(found->fraction, basic::DIGIT_WORDS);
            out.push_back({name_tag("f " + *whole + part), found->end, 1010000, WHITELIST});
        }
    }
    // A rating in stars of three or more, longer than a span of marks: «★★★★☆» is «fire av fem
    // stjerner».
    if (const std::optional<common::Stars> stars = common::stars(chars, start); stars && stars->total >= 3) {
        out.push_back({name_tag(*number::cardinal(std::to_string(stars->filled), false) + " av " +
                                *number::cardinal(std::to_string(stars->total), false) + " stjerner"),
                       stars->end, 1010000, WHITELIST});
    }
    std::string buffer;
    std::swap(buffer, SPAN_BUFFER);
    buffer.clear();
    Start s;
    s.first = first;
    s.letter = is_letter_start(first);
    s.digit = common::is_ascii_digit(first);
    s.numeric = s.digit || first == U'-' || first == 0x2212;
    s.signed_start = s.numeric || first == 0xB1;
    s.after_clock = s.digit && (common::clock_word_before(chars, start, CLOCK_WORDS, CLOCK_VERBS) ||
                                timetable_clock_before(chars, start));
    s.after_version = s.digit && common::any_word_before(chars, start, VERSION_NAMES);
    s.text_start = start == 0;
    s.at = start;
    Flags flags;
    bool alnum_seen = false;
    size_t blanks = 0;
    size_t word_dashes = 0;
    bool quote_seen = false;
    for (size_t i = start; i < chars.size(); ++i) {
        const char32_t c = span_char(chars, i);
        if (i - start == MAX_SPAN_CHARS) {
            // A word longer than any reading: one literal candidate to its end.
            if (is_alnum(chars[i]) && is_alnum(chars[i - 1]) && flags.no_white_space) {
                size_t end = i;
                bool digit_or_sign = !flags.no_digit_or_sign;
                while (end < chars.size() && is_alnum(chars[end])) {
                    digit_or_sign = digit_or_sign || common::is_ascii_digit(chars[end]);
                    ++end;
                }
                out.push_back({std::string(), end, digit_or_sign ? LITERAL_WEIGHT : WORD_LITERAL_WEIGHT, LITERAL});
            }
            break;
        }
        if (c == U' ' && !flags.blank_seen && s.letter && !takes_blank(buffer) && !title_numeral_at(chars, i + 1)) {
            break;
        }
        if ((i - start == MAX_MARKS_ONLY && !alnum_seen) || (c == U' ' && ++blanks > MAX_BLANKS)) {
            break;
        }
        if (c == U'-' && (buffer.empty() || buffer.back() == ' ') && ++word_dashes > MAX_WORD_DASHES &&
            first != U'[') {
            break;
        }
        alnum_seen = alnum_seen || is_alnum(c);
        text::append_utf8(buffer, c);
        update(flags, c, buffer, marks_);
        // A number in quotation marks: its closing mark is no inch mark, nor before a hyphen.
        quote_seen = quote_seen || c == U'"';
        const bool closes_quote = quote_seen && common::quote_open(chars, start);
        if ((i + 1 == chars.size() || !is_alnum(chars[i + 1])) && !closes_quote) {
            Boundary(buffer, c, i + 1, s, flags, marks_, chars, out).evaluate();
        }
    }
    std::swap(buffer, SPAN_BUFFER);
}

}  // namespace talvex_textnorm::lang::nb
