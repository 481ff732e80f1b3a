#include "tokenize_and_classify.h"

#include "../../../text.h"
#include "../../common.h"
#include "../number.h"
#include "../write_tags.h"
#include "age.h"
#include "cardinal.h"
#include "date.h"
#include "decimal.h"
#include "electronic.h"
#include "fraction.h"
#include "measure.h"
#include "money.h"
#include "ordinal.h"
#include "punctuation.h"
#include "roman.h"
#include "telephone.h"
#include "time.h"
#include "whitelist.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::el::taggers::tokenize_and_classify {

namespace {

constexpr std::u32string_view CURRENCY_STARTS = U"€$£¥₹₽₩₺₪₴₫৳₦₱฿֏₿";
constexpr std::u32string_view CURRENCY_SIGNS = U"€$£¥₹₽₩₺₪₴₫৳₦₱฿֏₿¢";
constexpr std::u32string_view ORDINAL_ENDS = U"αηινοςυάήόύί";
// The full stop groups thousands, so ranges and lists of grouped numbers reach the cardinal.
constexpr std::u32string_view NUMERIC_ONLY = U" ,.-~±≈<>≤≥≠εμ–—−";

constexpr std::string_view FOLLOWER_WORDS[] = {"με",
                                               "προς",
                                               "π.Χ.",
                                               "πΧ",
                                               "π.Κ.Χ.",
                                               "μ.Χ.",
                                               "μΧ",
                                               "Κ.Χ.",
                                               "αι.",
                                               "χλμ",
                                               "π.μ.",
                                               "πμ",
                                               "μ.μ.",
                                               "μμ",
                                               "εκατομμύριο",
                                               "εκατομμύρια",
                                               "εκατ.",
                                               "δισεκατομμύριο",
                                               "δισεκατομμύρια",
                                               "δισ.",
                                               "τρισεκατομμύριο",
                                               "τρισεκατομμύρια"};

struct Starts {
    std::unordered_set<char32_t> whitelist_starts;
    std::unordered_set<char32_t> roman_starts;
    std::unordered_set<char32_t> measure_ends;
    std::unordered_set<std::string> phrase_heads;
    std::unordered_map<char32_t, std::vector<std::u32string>> number_followers;
    size_t longest_follower = 0;
    // The most currency signs a money reading holds: two symbols of the most signs.
    size_t money_signs = 0;
};

char32_t first_char(std::string_view word) {
    size_t at = 0;
    return text::next_char(word, at);
}

std::string first_word(std::string_view words) {
    return std::string(words.substr(0, words.find(' ')));
}

const Starts & starts() {
    static const Starts STARTS = [] {
        Starts s;
        auto follower = [&s](std::string_view word) {
            if (word.empty()) {
                return;
            }
            std::u32string chars = text::decode_utf8(word);
            s.longest_follower = std::max(s.longest_follower, chars.size());
            s.number_followers[chars[0]].push_back(std::move(chars));
        };
        for (const measure::Unit & unit : measure::units()) {
            follower(unit.symbol);
            s.measure_ends.insert(text::decode_utf8(unit.symbol).back());
        }
        for (const std::string_view month : date::MONTHS) {
            follower(month);
        }
        for (const date::Abbreviation & a : date::MONTH_ABBREVIATIONS) {
            follower(a.written);
        }
        for (const std::string_view word : FOLLOWER_WORDS) {
            follower(word);
        }
        s.money_signs = 2 * std::max<size_t>(1, money::most_signs_per_symbol(CURRENCY_SIGNS));
        s.measure_ends.insert(U'%');
        s.measure_ends.insert(U'‰');

        s.phrase_heads.insert("δεκαετία");
        for (const std::string_view w : whitelist::TITLE_WORDS) {
            s.phrase_heads.insert(first_word(w));
        }
        for (const std::string_view w : whitelist::NUMBER_PREFIXES) {
            s.phrase_heads.insert(first_word(w));
        }
        for (const whitelist::LegalAct & act : whitelist::LEGAL_ACTS) {
            s.phrase_heads.insert(first_word(act.written));
            s.whitelist_starts.insert(first_char(act.written));
        }
        for (const std::string & name : roman::ruler_names()) {
            s.phrase_heads.insert(first_word(name));
            s.roman_starts.insert(first_char(name));
        }
        for (const roman::Word & w : roman::CHAPTER_WORDS) {
            s.phrase_heads.insert(first_word(w.written));
            s.roman_starts.insert(first_char(w.written));
        }
        for (const roman::Word & w : roman::CENTURY_WORDS) {
            s.phrase_heads.insert(first_word(w.written));
            s.roman_starts.insert(first_char(w.written));
        }
        for (const std::string_view numeral : roman::NUMERALS) {
            s.roman_starts.insert(first_char(numeral));
        }
        for (const auto & numerals : {roman::GREEK_NUMERALS, roman::SMALL_GREEK_NUMERALS}) {
            for (const std::string_view numeral : numerals) {
                s.roman_starts.insert(first_char(numeral));
                for (const std::string_view keraia : roman::KERAIAS) {
                    s.phrase_heads.insert(std::string(numeral) + std::string(keraia));
                }
            }
        }

        for (const whitelist::Abbreviation & a : whitelist::abbreviations()) {
            s.whitelist_starts.insert(first_char(a.written));
            if (a.written.find(' ') != std::string::npos) {
                s.phrase_heads.insert(first_word(a.written));
            }
        }
        for (const std::string_view w : whitelist::NUMBER_PREFIXES) {
            s.whitelist_starts.insert(first_char(w));
        }
        for (const std::string_view w : whitelist::VERSION_WORDS) {
            s.whitelist_starts.insert(first_char(w));
            s.phrase_heads.insert(std::string(w));
        }
        for (const whitelist::Weekday & day : whitelist::WEEKDAYS) {
            s.whitelist_starts.insert(first_char(day.written));
        }
        for (const char32_t c : {U'&', U'©', U'§', U'@', U'+', U'★'}) {
            s.whitelist_starts.insert(c);
        }
        // The Greek capitals that begin a code: "Β12".
        for (char32_t c = U'Α'; c <= U'Ω'; ++c) {
            s.whitelist_starts.insert(c);
        }
        return s;
    }();
    return STARTS;
}

bool is_vulgar(char32_t c) {
    return (c >= 0x2150 && c <= 0x215E) || (c >= 0xBC && c <= 0xBE);
}

bool is_letter_above_ascii(char32_t c) {
    return c >= 0xAA && common::is_alphabetic(c);
}

// Whether a number may run on over the white space before `at`: the word there begins
// with a follower of its first character, or is the beginning of one.
bool follower_at(std::u32string_view chars, size_t at, const Starts & s) {
    const auto found = s.number_followers.find(chars[at]);
    if (found == s.number_followers.end()) {
        return false;
    }
    size_t end = at;
    while (end < chars.size() && end - at <= s.longest_follower && !text::is_lattice_space(chars[end])) {
        ++end;
    }
    const std::u32string_view word = chars.substr(at, end - at);
    for (const std::u32string & q : found->second) {
        const size_t n = std::min(word.size(), q.size());
        if (word.substr(0, n) == std::u32string_view(q).substr(0, n) &&
            (n == q.size() || end == chars.size() || text::is_lattice_space(chars[end]))) {
            return true;
        }
    }
    return false;
}

// The flags of the span grown so far.
struct Span {
    std::string text;
    bool has_non_digit = false;
    bool has_letter_or_sign = false;
    bool has_colon = false;
    bool has_slash = false;
    bool has_hyphen = false;
    bool has_vulgar = false;
    bool has_web_mark = false;
    bool has_plus_mark = false;
    bool has_number = false;
    size_t blanks = 0;
    size_t currency_signs = 0;
    // Dashes and minus signs after the first character, and whether a character after the
    // first is none of these, nor a digit, letter, blank, full stop or comma.
    size_t later_dashes = 0;
    bool later_odd = false;
    bool numeric_only = true;
    bool single_word = true;
    bool phrase_check = true;

    void add(char32_t c) {
        if (!text.empty()) {
            const bool dash = c == '-' || c == U'–' || c == U'—' || c == U'−';
            later_dashes += dash ? 1 : 0;
            later_odd |= !dash && !common::is_ascii_digit(c) && c != '.' && c != ',' && c != ' ' &&
                         !common::is_alphabetic(c);
            // A minus sign after a number subtracts (5 − 3).
            has_plus_mark |= c == U'−';
        }
        text::append_utf8(text, c);
        has_non_digit |= !common::is_ascii_digit(c);
        const bool sign = text::among(CURRENCY_SIGNS, c);
        currency_signs += sign ? 1 : 0;
        has_letter_or_sign |= common::is_ascii_letter(c) || sign;
        has_colon |= c == ':';
        has_slash |= c == '/';
        has_hyphen |= c == '-';
        has_vulgar |= is_vulgar(c);
        has_web_mark |= c == '.' || c == '/' || c == '@';
        has_plus_mark |= c == '+' || c == '=' || c == '^' || text::among(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c);
        has_number |= common::is_ascii_digit(c) || is_vulgar(c);
        blanks += text::is_lattice_space(c) ? 1 : 0;
        numeric_only &= common::is_ascii_digit(c) || text::among(NUMERIC_ONLY, c);
        single_word &= !text::is_lattice_space(c);
    }
};

// A verbatim span ends after a letter or digit, or before white space or the end; inside a
// run of marks it would only add candidates that cost more than the marks.
bool verbatim_end(std::u32string_view chars, size_t e) {
    return e == chars.size() || text::is_lattice_space(chars[e]) ||
           (punctuation::is_mark(chars[e]) && common::is_alphanumeric(chars[e - 1]));
}

void push_words(std::vector<lattice::Candidate> & out, size_t end, double weight, int32_t id,
                const number::Words & words) {
    if (words) {
        push(out, end, weight, id, *words);
    }
}

void push_scored(std::vector<lattice::Candidate> & out, size_t end, double weight, int32_t id,
                 const fraction::Reading & reading) {
    if (reading) {
        push(out, end, weight + reading->extra, id, reading->text);
    }
}

void push_phone(std::vector<lattice::Candidate> & out, size_t end, std::string_view span) {
    if (const std::optional<telephone::Reading> reading = telephone::telephone(span)) {
        push(out, end, 1.11 + reading->extra, TELEPHONE, reading->text);
    }
}

// The score reading of the first `sep` in the span, also of a map's scale with a grouped second
// number ("1:50.000").
number::Words score(std::string_view span, std::string_view sep) {
    if (number::Words words = number::cardinal_pair(span, sep, " προς ")) {
        return words;
    }
    const size_t at = span.find(sep);
    const number::Words left = at == std::string_view::npos ? std::nullopt : number::cardinal(span.substr(0, at));
    const number::Words right = left ? decimal::grouped(span.substr(at + sep.size())) : std::nullopt;
    return right ? std::optional<std::string>(*left + " προς " + *right) : std::nullopt;
}

// `no_measure`: a currency follows the span, so "χιλ." at its end is the thousands and no
// millimetres, or its last mark closes a quotation and is no inch mark.
void numeric_candidates(const Span & span, char32_t c0, char32_t c, size_t e, bool accusative, bool no_measure,
                        std::vector<lattice::Candidate> & out) {
    const std::string & S = span.text;
    // After a digit or a minus sign, a decimal or grouped number holds only digits, blanks,
    // full stops, commas and the letters of scale words (only a sign first strips a minus,
    // and "~" or "±" may stand before it), and a cardinal holds besides one range dash after
    // a digit and none after a minus sign.
    const bool plain_led = common::is_ascii_digit(c0) || c0 == '-' || c0 == U'−';
    const bool decimal_chars = !plain_led || (!span.later_odd && span.later_dashes == 0);
    const bool cardinal_chars =
        !plain_led || (!span.later_odd && span.later_dashes <= (common::is_ascii_digit(c0) ? 1 : 0));
    if (starts().measure_ends.count(c) != 0 && !no_measure) {
        push_words(out, e, 1.06, MEASURE, measure::measure_cased(S, accusative));
    }
    if (span.has_slash || span.has_vulgar) {
        push_scored(out, e, 1.07, FRACTION, fraction::fraction(S));
        std::string_view rest = S;
        if (common::starts_with(rest, "-")) {
            rest.remove_prefix(1);
        } else if (common::starts_with(rest, "\u2212")) {
            rest.remove_prefix(3);
        }
        for (size_t p = 0; p < rest.size();) {
            text::next_char(rest, p);
            if (p >= rest.size() || p > 16) {
                break;
            }
            const int32_t offset = static_cast<int32_t>(p);
            push_scored(out, e, 1.07, MIXED + offset, fraction::mixed_fraction(S, p, false));
            push_scored(out, e, 1.07, MIXED_RATIO + offset, fraction::mixed_fraction(S, p, true));
        }
        push_words(out, e, 1.57, FRACTION_FALLBACK, fraction::fraction_fallback(S));
    }
    if (span.has_non_digit && decimal_chars) {
        push_words(out, e, 1.08, DECIMAL, decimal::decimal(S));
        if (decimal::grouped(S)) {
            push_words(out, e, 1.08, DECIMAL_CORE, decimal::decimal_core(S));
        }
    }
    if (text::among(ORDINAL_ENDS, c) || common::ends_with(S, " αι.") || common::ends_with(S, " χλμ")) {
        push_words(out, e, 1.09, DECIMAL_CORE, ordinal::parse_ordinal(S));
    }
    if (span.numeric_only && cardinal_chars) {
        push_words(out, e, 1.1, CARDINAL, cardinal::all_cardinal(S));
    }
}

// Whether one of `words` stands before the blank before p, as a word of its own.
template <size_t N> bool word_before(std::u32string_view chars, size_t p, const std::u32string_view (&words)[N]) {
    if (p < 2 || chars[p - 1] != ' ') {
        return false;
    }
    for (const std::u32string_view word : words) {
        const size_t length = word.size();
        if (p - 1 < length) {
            continue;
        }
        const size_t start = p - 1 - length;
        if (chars.substr(start, length) == word && (start == 0 || !common::is_alphabetic(chars[start - 1]))) {
            return true;
        }
    }
    return false;
}

// Whether the word before the number at p introduces the hour ("στις 20.00", "έως τις 17.00"):
// only there is a full stop between hour and minutes a time, not a decimal.
bool after_hour_word(std::u32string_view chars, size_t p) {
    static const std::u32string_view WORDS[] = {U"στις", U"Στις", U"τις", U"Τις", U"ώρα", U"Ώρα", U"ώρα είναι"};
    return word_before(chars, p, WORDS);
}

// Minutes with their mark: "30'" τριάντα λεπτά; a minute of a game after στο ("στο 45'", "στο
// 90'+3", "στο 57΄"), the number alone and the minutes of stoppage time after συν.
number::Words minute_mark(std::u32string_view chars, size_t p, std::string_view text) {
    static const std::u32string_view WORDS[] = {U"στο", U"Στο"};
    // The mark may be the Greek one, the tonos or the numeral sign: "στο 57΄".
    static constexpr std::string_view MARKS[] = {"'", "′", "΄", "ʹ"};
    // Stoppage time with an ordinal ending after στο: "στο 45+2ο λεπτό" σαράντα πέντε συν δύο.
    static constexpr std::string_view ENDING = "ο";
    const size_t plus = text.find('+');
    if (plus != std::string_view::npos && text.size() > plus + ENDING.size() &&
        text.substr(text.size() - ENDING.size()) == ENDING && word_before(chars, p, WORDS)) {
        const std::string_view count = text.substr(0, plus);
        const std::string_view added = text.substr(plus + 1, text.size() - plus - 1 - ENDING.size());
        if (common::small_digits_value(count, 3) > 0 && common::small_digits_value(added, 2) > 0) {
            const number::Words minute = number::cardinal(count), extra = number::cardinal(added);
            return minute && extra ? in_phase(*minute + " συν " + *extra) : std::nullopt;
        }
    }
    size_t digits = std::string_view::npos;
    size_t mark = 0;
    for (const std::string_view m : MARKS) {
        if (const size_t at = text.find(m); at < digits) {
            digits = at;
            mark = m.size();
        }
    }
    if (digits == 0 || digits == std::string_view::npos || digits > 3) {
        return std::nullopt;
    }
    const std::string_view added = text.substr(digits + mark);
    const std::string_view count = text.substr(0, digits);
    const number::Words minute = number::cardinal(count);
    if (!minute || (!added.empty() && (added[0] != '+' || added.size() > 3))) {
        return std::nullopt;
    }
    // A minute in a list of goals is the minute of the game: "Παπαδόπουλος 23'" εικοστό τρίτο λεπτό;
    // after a word of time taken it stays minutes ("Διάρκεια 30'.").
    static const std::u32string_view SPANS[] = {U"Διάρκεια",  U"Χρόνος",       U"Αναμονή", U"Διάλειμμα",
                                                U"Ετοιμασία", U"Προετοιμασία", U"Ψήσιμο",  U"Μαγείρεμα"};
    if (added.empty() && !word_before(chars, p, SPANS) && common::listed_minute(chars, p, p + digits, {U"και"})) {
        if (const number::Words place = number::ordinal(std::stoul(std::string(count)), "ο")) {
            return in_phase(*place + " λεπτό");
        }
    }
    if (!word_before(chars, p, WORDS)) {
        return added.empty() ? in_phase(*minute + (count == "1" ? " λεπτό" : " λεπτά")) : std::nullopt;
    }
    const number::Words extra = added.empty() ? std::string() : number::cardinal(added.substr(1));
    if (!extra) {
        return std::nullopt;
    }
    return in_phase(added.empty() ? *minute : *minute + " συν " + *extra);
}

// An order's, a booking's, a parcel's, a contract's, an account's, a passport's or a pet's chip number of six
// digits or more after its word, digit by digit, ending at `e`: "Αριθμός αποστολής: 1234567890" ένα δύο τρία ...
number::Words order_number(std::u32string_view chars, size_t p, size_t e) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"μηδέν", "ένα", "δύο",  "τρία", "τέσσερα",
                                                                "πέντε", "έξι", "επτά", "οκτώ", "εννέα"};
    // So is a code's group of two digits after a group of digits set apart, a comma between
    // them ("ISBN 978-960-16-…" given as "9 7 8, 9 6 0, 1 6, …"): ένα έξι.
    const size_t before = p >= 3 && chars[p - 3] == ' ' ? p - 3 : p - 2;  // the comma may stand apart
    const size_t after = common::char_at(chars, e) == ' ' ? e + 1 : e;
    if (e == p + 3 && p >= 6 && chars.substr(p - 2, 2) == U", " && common::is_ascii_digit(chars[before - 1]) &&
        chars[before - 2] == ' ' && common::is_ascii_digit(chars[before - 3]) && common::char_at(chars, after) == ',' &&
        common::is_ascii_digit(chars[p]) && chars[p + 1] == ' ' && common::is_ascii_digit(chars[p + 2])) {
        return std::string(DIGITS[chars[p] - '0']) + " " + std::string(DIGITS[chars[p + 2] - '0']);
    }
    // So is a chemical's CAS number: "CAS 7647-14-5" επτά έξι τέσσερα επτά, ένα τέσσερα, πέντε.
    if (const std::optional<common::DigitWords> cas = common::cas_number(chars, p, DIGITS); cas && cas->end == e) {
        return cas->words;
    }
    const std::optional<common::DigitWords> id = common::identifier_digits(
        chars, p,
        {U"αποστολής:",  U"κράτησης:",   U"κράτησης",    U"παραγγελίας:",      U"παρακολούθησης:",   U"παρακολούθησης",
         U"πελάτη:",     U"συμβολαίου",  U"συμβολαίου:", U"λογαριασμού",       U"λογαριασμού:",      U"ΑΦΜ",
         U"ΑΦΜ:",        U"ΑΜΚΑ",        U"ΑΜΚΑ:",       U"μικροτσίπ",         U"μικροτσίπ:",        U"Μικροτσίπ",
         U"Μικροτσίπ:",  U"τιμολογίου:", U"αναφοράς:",   U"Αριθμός αποστολής", U"αριθμός αποστολής", U"διαβατηρίου",
         U"διαβατηρίου:"},
        DIGITS);
    if (id && id->end == e && e - p >= 6) {
        return id->words;
    }
    // After an invoice's, a reference's or an order's word with no colon only groups joined by
    // hyphens or slashes are its number ("αριθμός τιμολογίου 2024/0153"); a sum is none.
    const std::u32string_view span = chars.substr(p, e - p);
    const std::optional<common::DigitWords> grouped =
        span.find_first_of(U"-/") != std::u32string_view::npos
            ? common::identifier_digits(chars, p, {U"τιμολογίου", U"αναφοράς", U"παραγγελίας"}, DIGITS)
            : std::nullopt;
    return grouped && grouped->end == e && e - p >= 6 ? number::Words(grouped->words) : std::nullopt;
}

// Whether the word before the number at p makes a day and a month with a slash a date ("στις
// 29/12", "την 3/1", "Σάβ 14/6", "Δευ. 4/3", a moon's phase "Πανσέληνος 13/1"), or a clock time
// after it does, not a fraction.
bool before_day_word(std::u32string_view chars, size_t p) {
    static const std::u32string_view WORDS[] = {
        U"στις",    U"Στις",  U"τις",     U"Τις",        U"την",       U"Την",     U"τη",      U"Τη",
        U"Δευτέρα", U"Τρίτη", U"Τετάρτη", U"Πέμπτη",     U"Παρασκευή", U"Σάββατο", U"Κυριακή", U"Δευ",
        U"Τρι",     U"Τετ",   U"Πεμ",     U"Πέμ",        U"Παρ",       U"Σαβ",     U"Σάβ",     U"Κυρ",
        U"Δευ.",    U"Δευτ.", U"Τρ.",     U"Τρι.",       U"Τετ.",      U"Πεμ.",    U"Πέμ.",    U"Παρ.",
        U"Σαβ.",    U"Σάβ.",  U"Κυρ.",    U"Πανσέληνος", U"Σελήνη"};
    if (word_before(chars, p, WORDS)) {
        return true;
    }
    // Nor before a clock time: "παράδοση 15/3 14:00-18:00".
    const std::optional<common::SlashNumbers> n = common::slash_numbers(chars, p);
    if (!n || common::char_at(chars, n->end) != ' ') {
        return false;
    }
    const size_t hour = common::digit_run_end(chars, n->end + 1);
    return hour > n->end + 1 && hour <= n->end + 3 && common::char_at(chars, hour) == ':' &&
           common::digit_run_end(chars, hour + 1) == hour + 3;
}

// Whether a range of days stands before a month with a slash ("24–26/12"): a date also with no
// word of before_day_word before it.
bool day_range_before_slash(std::string_view text) {
    const size_t slash = text.find('/');
    return slash != std::string_view::npos && std::min(text.find('-'), text.find("–")) < slash;
}

// Whether the day and month at p are an end of a span of dates, "από 1/9 έως 30/6": days and
// months over a slash after από and after έως or μέχρι, one of them no fraction below one; or
// such a day and month alone after one of these words, itself no fraction below one ("έως 30/9").
bool slash_date_range(std::u32string_view chars, size_t p) {
    static const std::u32string_view FROM[] = {U"από", U"Από"};
    static const std::u32string_view UNTIL[] = {U"έως", U"μέχρι", U"Έως", U"Μέχρι"};
    const bool after_from = word_before(chars, p, FROM), after_until = word_before(chars, p, UNTIL);
    std::optional<common::SlashNumbers> first;
    std::optional<common::SlashNumbers> second;
    if (after_from && (first = common::slash_numbers(chars, p)) && common::char_at(chars, first->end) == ' ') {
        for (const std::u32string_view until : UNTIL) {
            const size_t blank = first->end + 1 + until.size();
            if (common::starts_with(chars, first->end + 1, until) && common::char_at(chars, blank) == ' ') {
                second = common::slash_numbers(chars, blank + 1);
            }
        }
    } else if (after_until) {
        const size_t word = p - 1 - (chars[p - 2] == U'ς' ? UNTIL[0].size() : UNTIL[1].size());
        size_t start = word > 0 && chars[word - 1] == ' ' ? word - 1 : 0;
        while (start > 0 && word - start < 7 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == '/')) {
            --start;
        }
        first =
            start + 1 < word && word_before(chars, start, FROM) ? common::slash_numbers(chars, start) : std::nullopt;
        second = first && first->end + 1 == word ? common::slash_numbers(chars, p) : std::nullopt;
    }
    const auto day_month = [](const common::SlashNumbers & n) {
        const int day = std::stoi(n.first);
        const int month = std::stoi(n.second);
        return n.first.size() <= 2 && n.second.size() <= 2 && day >= 1 && day <= 31 && month >= 1 && month <= 12;
    };
    const auto below_one = [](const common::SlashNumbers & n) { return std::stoi(n.first) < std::stoi(n.second); };
    const std::optional<common::SlashNumbers> alone =
        after_from || after_until ? common::slash_numbers(chars, p) : std::nullopt;
    if (alone && common::char_at(chars, alone->end) != '/' && day_month(*alone) && !below_one(*alone)) {
        return true;
    }
    return second && common::char_at(chars, second->end) != '/' && day_month(*first) && day_month(*second) &&
           !(below_one(*first) && below_one(*second));
}

// A rising pair of whole numbers with a hyphen after a word of a game's result or its sets, or after με
// after one ("έχασε 0-2", "έχασε με 0-2"), or after up to four scores of sets and commas after
// it ("κέρδισε με 6-4, 3-6, 7-5"): a score, μηδέν προς δύο, no range.
number::Words game_score(std::u32string_view chars, size_t p, std::string_view text) {
    static const std::u32string_view RESULTS[] = {U"έχασε", U"ηττήθηκε", U"νίκησε", U"κέρδισε", U"επικράτησε",
                                                  U"έληξε", U"ισοπαλία", U"ήττα",   U"νίκη",    U"σκορ",
                                                  U"Σκορ",  U"σετ",      U"Σετ"};
    static const std::u32string_view WITH[] = {U"με"};
    const auto result_before = [&](size_t at) {
        return word_before(chars, at, RESULTS) ||
               (word_before(chars, at, WITH) && at >= 4 && word_before(chars, at - 3, RESULTS));
    };
    bool after_result = result_before(p);
    for (size_t q = p, sets = 0; !after_result && sets < 4 && q >= 2 && chars.substr(q - 2, 2) == U", "; ++sets) {
        const size_t end = q - 2 - (q >= 3 && chars[q - 3] == ' ' ? 1 : 0);
        size_t start = end;
        while (start > 0 && end - start < 5 && (common::is_ascii_digit(chars[start - 1]) || chars[start - 1] == '-')) {
            --start;
        }
        const std::u32string_view set = chars.substr(start, end - start);
        const size_t dash = set.find('-');
        if (dash == 0 || dash == std::u32string_view::npos || dash > 2 || set.size() - dash - 1 > 2 ||
            set.size() == dash + 1 || (start > 0 && chars[start - 1] != ' ')) {
            break;
        }
        q = start;
        after_result = result_before(q);
    }
    const size_t dash = text.find('-');
    if (!after_result || dash == std::string_view::npos || dash > 2 || text.size() - dash - 1 > 2) {
        return std::nullopt;
    }
    return number::cardinal_pair(text, "-", " προς ");
}

// A seat, gate, runway, flat, platform, exit or room with its letter after its word ("θέση 23A", "διάδρομος 27L"): the
// number and the letter, which is no unit.
number::Words seat_number(std::u32string_view chars, size_t p, std::string_view text) {
    static const std::u32string_view WORDS[] = {
        U"θέση",      U"Θέση",      U"κάθισμα",  U"Κάθισμα",  U"σειρά",      U"Σειρά",      U"πύλη",     U"Πύλη",
        U"διάδρομος", U"Διάδρομος", U"διάδρομο", U"Διάδρομο", U"διαμέρισμα", U"Διαμέρισμα", U"αποβάθρα", U"Αποβάθρα",
        U"πλατφόρμα", U"Πλατφόρμα", U"έξοδος",   U"Έξοδος",   U"έξοδο",      U"Έξοδο",      U"αίθουσα",  U"Αίθουσα"};
    if (text.size() < 2 || text.back() < 'A' || text.back() > 'Z' || !word_before(chars, p, WORDS)) {
        return std::nullopt;
    }
    const number::Words n = number::cardinal(text.substr(0, text.size() - 1));
    return n ? std::optional<std::string>(*n + " " + text.back()) : std::nullopt;
}

// Two numbers over a slash after the word that names them, no fraction: a lottery's draw
// ("Λόττο 6/49" έξι από σαράντα εννέα), a blood pressure ("πίεση 120/80" εκατόν είκοσι με
// ογδόντα) or a law or decision and its year ("νόμος 15/2020" δεκαπέντε του δύο χιλιάδες
// είκοσι, "υπ' αριθμ. 1234/2020", "ΑΠ 1234/2023"), or a mark and its scale ("βαθμός 18/20" δεκαοκτώ στα είκοσι).
number::Words named_pair(std::u32string_view chars, size_t p, size_t e) {
    static const std::u32string_view LOTTERIES[] = {U"Λόττο", U"Λότο", U"Τζόκερ", U"Lotto", U"Eurojackpot"};
    static const std::u32string_view PRESSURES[] = {U"πίεση", U"Πίεση", U"πίεσης", U"Πίεσης"};
    static const std::u32string_view LAWS[] = {U"νόμος", U"Νόμος",   U"νόμου",   U"Νόμου",    U"νόμο",
                                               U"Νόμο",  U"αριθμ.",  U"πρωτ.",   U"Πρωτ.",    U"ΑΠ",
                                               U"ΣτΕ",   U"απόφαση", U"Απόφαση", U"απόφασης", U"Απόφασης"};
    static const std::u32string_view GRADES[] = {U"βαθμός",     U"Βαθμός",     U"βαθμό",      U"Βαθμό",
                                                 U"βαθμολογία", U"Βαθμολογία", U"γραπτά",     U"Γραπτά",
                                                 U"γραπτό",     U"Γραπτό",     U"διαγώνισμα", U"Διαγώνισμα"};
    // A clothing size that spans two ("Μέγεθος 38/40" τριάντα οκτώ σαράντα) and a lap of a race's
    // laps and an episode of a series' episodes ("γύρος 52/57" πενήντα δύο από πενήντα επτά, "επεισόδιο 5/10").
    static const std::u32string_view LAPS[] = {U"γύρος", U"Γύρος",     U"γύρο",      U"Γύρο",  U"γύρου",
                                               U"Γύρου", U"επεισόδιο", U"Επεισόδιο", U"μέρος", U"Μέρος"};
    std::string_view joiner = " από ";
    std::optional<common::SlashNumbers> pair = common::odds_after(chars, p, LOTTERIES);
    if (!pair) {
        pair = common::odds_after(chars, p, LAPS);
    }
    if (!pair && common::size_pair_after_words(chars, p, text::encode_utf8(chars.substr(p, e - p)),
                                               {U"μέγεθος", U"Μέγεθος", U"μέγεθος:", U"Μέγεθος:", U"νούμερο",
                                                U"Νούμερο", U"νούμερο:", U"Νούμερο:"})) {
        pair = common::slash_numbers(chars, p);
        joiner = " ";
    }
    if (!pair && (pair = common::odds_after(chars, p, PRESSURES))) {
        joiner = " με ";
    }
    if (!pair && (pair = common::odds_after(chars, p, LAWS))) {
        joiner = " του ";
    }
    if (!pair && (pair = common::odds_after(chars, p, GRADES))) {
        joiner = " στα ";
    }
    const number::Words first = pair && pair->end == e ? number::cardinal(pair->first) : std::nullopt;
    const number::Words second = first ? number::cardinal(pair->second) : std::nullopt;
    return second ? std::optional<std::string>(*first + std::string(joiner) + *second) : std::nullopt;
}

// A protocol number and its date, "1234/15-03-2024": the number, then the date.
number::Words protocol_parts(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash > 6 ||
        !common::all_ascii_digits(text.substr(0, slash))) {
        return std::nullopt;
    }
    const number::Words day = date::date(text.substr(slash + 1));
    const number::Words n = day ? number::cardinal(text.substr(0, slash)) : std::nullopt;
    return n ? std::optional<std::string>(*n + ", " + *day) : std::nullopt;
}

// A protocol number after "πρωτ." ("Αρ. πρωτ. 1234/15-03-2024"), or after another one and "και"
// or a comma ("1234/15-03-2024 και 1235/15-03-2024").
number::Words protocol_number(std::u32string_view chars, size_t p, std::string_view text) {
    static const std::u32string_view WORDS[] = {U"πρωτ.", U"Πρωτ.", U"πρωτ.:", U"Πρωτ.:"};
    static const std::u32string_view JOINS[] = {U"και", U","};
    size_t previous = !word_before(chars, p, JOINS) ? 0 : chars[p - 2] == ',' ? p - 2 : p >= 5 ? p - 5 : 0;
    previous -= previous > 0 && chars[previous - 1] == ' ' ? 1 : 0;
    const size_t previous_end = previous;
    while (previous > 0 && previous_end - previous <= 17 && !text::is_py_space(chars[previous - 1])) {
        --previous;
    }
    const bool listed = previous_end > previous && (previous == 0 || text::is_py_space(chars[previous - 1])) &&
                        protocol_parts(text::encode_utf8(chars.substr(previous, previous_end - previous)));
    return word_before(chars, p, WORDS) || listed ? protocol_parts(text) : std::nullopt;
}

// A chapter and a verse after a book of the Bible ("Ιω 3:16", "Ματθ. 5:3-12"): the numbers,
// and the last verse after a dash, no clock time.
number::Words verse(std::u32string_view chars, size_t p, size_t e) {
    const std::optional<common::ChapterVerse> found = common::chapter_verse(
        chars, p, {U"Ματθ.", U"Ματθαίος", U"Μαρκ.",   U"Μάρκ.",   U"Μάρκος", U"Λουκ.",   U"Λουκάς",    U"Ιω",
                   U"Ιω.",   U"Ιωάννης",  U"Ιωάννην", U"Γεν",     U"Γεν.",   U"Γένεσις", U"Έξ.",       U"Έξοδος",
                   U"Ψαλμ.", U"Ψαλμός",   U"Πράξ.",   U"Πράξεις", U"Ρωμ.",   U"Κορ.",    U"Κορινθίους"},
        U'0');
    if (!found) {
        return std::nullopt;
    }
    const auto words = [](uint64_t n) { return *number::cardinal(std::to_string(n)); };
    const std::string verses = words(found->chapter) + ", " + words(found->verse);
    if (found->end == e) {
        return verses;
    }
    const bool dash = chars[found->end] == '-' || chars[found->end] == U'–';
    const std::u32string_view last = chars.substr(found->end + 1, e - found->end - 1);
    if (!dash || last.empty() || last.size() > 3 ||
        !std::all_of(last.begin(), last.end(), [](char32_t c) { return common::is_ascii_digit(c); })) {
        return std::nullopt;
    }
    return verses + " έως " + *number::cardinal(text::encode_utf8(last));
}

// A note with its sharp or flat at p ("C♯", "B♭", "Ντο#", "F# ελάσσονα"; "#" after a Latin letter
// only before a key): where it ends and its name, ντο δίεση, σι ύφεση.
std::optional<std::pair<size_t, std::string>> note(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view SOLFEGE[] = {U"Ντο", U"Ρε", U"Μι", U"Φα", U"Σολ", U"Λα", U"Σι"};
    static constexpr std::string_view NAMES[] = {"ντο", "ρε", "μι", "φα", "σολ", "λα", "σι"};
    static constexpr std::u32string_view KEYS[] = {U" μείζονα", U" ελάσσονα", U" μείζων", U" ελάσσων", U" major",
                                                   U" minor"};
    size_t letter = std::u32string_view(U"CDEFGAB").find(common::char_at(chars, p));
    size_t end = p + 1;
    const bool latin = letter != std::u32string_view::npos;
    for (size_t k = 0; k < 7 && !latin; ++k) {
        if (common::starts_with(chars, p, SOLFEGE[k])) {
            letter = k;
            end = p + SOLFEGE[k].size();
        }
    }
    const char32_t mark = common::char_at(chars, end);
    const bool key = std::any_of(std::begin(KEYS), std::end(KEYS),
                                 [&](std::u32string_view k) { return common::starts_with(chars, end + 1, k); });
    if (letter == std::u32string_view::npos || !(mark == U'♯' || mark == U'♭' || (mark == '#' && (key || !latin))) ||
        (end + 1 < chars.size() && common::is_alphanumeric(chars[end + 1]))) {
        return std::nullopt;
    }
    return std::make_pair(end + 1, std::string(NAMES[letter]) + (mark == U'♭' ? " ύφεση" : " δίεση"));
}

// A coordinate with degrees and minutes ("48°51′Β", "2°21′E"): feminine degrees, neuter
// minutes and seconds, and the side in words.
number::Words coordinate(std::string_view text) {
    static constexpr std::pair<std::string_view, char> GREEK_SIDES[] = {{"Β", 'N'}, {"Ν", 'S'}, {"Α", 'E'}, {"Δ", 'W'}};
    static constexpr std::string_view SIDES[] = {"βόρειο πλάτος", "νότιο πλάτος", "ανατολικό μήκος", "δυτικό μήκος"};
    // Decimal degrees: "37.98° N" τριάντα επτά κόμμα ενενήντα οκτώ μοίρες βόρειο πλάτος.
    if (const std::optional<common::DecimalDegrees> angle = common::decimal_degrees(text)) {
        const number::Words degrees = decimal::decimal_core(angle->whole + "," + angle->fraction);
        return degrees ? in_phase(*degrees + " μοίρες " + std::string(SIDES[angle->side])) : std::nullopt;
    }
    std::string latin(text);
    for (const auto & [greek, side] : GREEK_SIDES) {
        if (common::ends_with(text, greek)) {
            latin.replace(latin.size() - greek.size(), greek.size(), 1, side);
        }
    }
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(latin);
    if (!written || !written->parts[1]) {
        return std::nullopt;
    }
    const auto counted = [](std::string_view digits, bool feminine, std::string_view one, std::string_view many) {
        const number::Words n = number::cardinal(digits);
        if (!n) {
            return number::Words();
        }
        if (digits == "1") {
            return number::Words(std::string(feminine ? "μία " : "ένα ") + std::string(one));
        }
        return number::Words((feminine ? number::agree(*n, false) : *n) + " " + std::string(many));
    };
    const auto & [d, m, sec] = written->parts;
    const number::Words degrees = counted(*d, true, "μοίρα", "μοίρες");
    const number::Words minutes = counted(*m, false, "λεπτό", "λεπτά");
    const number::Words seconds = sec ? counted(*sec, false, "δευτερόλεπτο", "δευτερόλεπτα") : std::nullopt;
    if (!degrees || !minutes || (sec && !seconds)) {
        return std::nullopt;
    }
    std::string words = *degrees + " " + *minutes + (seconds ? " " + *seconds : "");
    return written->side ? words + " " + std::string(SIDES[*written->side]) : words;
}

// A gap to another racer, "+0:42" συν σαράντα δύο δευτερόλεπτα, "+1:05" συν ένα λεπτό και πέντε
// δευτερόλεπτα; none for another text.
number::Words plus_gap(std::u32string_view chars, size_t p, std::string_view text) {
    const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, p);
    if (!gap || gap->hours > 0 || gap->end - p != text.size()) {
        return std::nullopt;
    }
    const std::string minutes = std::to_string(gap->minutes), seconds = std::to_string(gap->seconds);
    const auto counted = [](std::string_view digits, std::string_view one, std::string_view many) {
        return digits == "1" ? "ένα " + std::string(one) : *number::cardinal(digits) + " " + std::string(many);
    };
    std::string words = "συν";
    if (minutes != "0") {
        words += " " + counted(minutes, "λεπτό", "λεπτά");
    }
    if (seconds != "0") {
        words += (minutes != "0" ? " και " : " ") + counted(seconds, "δευτερόλεπτο", "δευτερόλεπτα");
    } else if (minutes == "0") {
        words += " μηδέν δευτερόλεπτα";
    }
    return words;
}

// A race time of hours, minutes and seconds after "σε" or "χρόνο", "σε 2:05:37": δύο ώρες,
// πέντε λεπτά και τριάντα επτά δευτερόλεπτα, a part of zero left out; with one digit of hours
// also after no word of a clock time ("στις", "ώρα") by a race's word, verb or distance; none for
// another text or place.
number::Words race_duration(std::u32string_view chars, size_t p, std::string_view text) {
    static const std::u32string_view WORDS[] = {U"σε", U"Σε", U"χρόνο", U"Χρόνο"};
    static const std::u32string_view CLOCK_WORDS[] = {U"στις", U"Στις", U"ώρα", U"Ώρα", U"ώρα:",  U"Ώρα:",
                                                      U"από",  U"Από",  U"έως", U"ως",  U"μέχρι", U"Μέχρι"};
    const std::optional<common::RaceDuration> race = common::race_duration(chars, p, U'0', {}, U"");
    const std::optional<common::TimeTaken> time = common::time_taken(chars, p);
    const bool taken =
        time && !word_before(chars, p, CLOCK_WORDS) &&
        common::race_stem_near(chars, p, time->end,
                               {U"τερμάτισ", U"τερματ", U"έτρεξ", U"τρέξ", U"κολύμπησ", U"μαραθ", U"ημιμαραθ", U"αγών",
                                U"χρόν", U"χλμ", U"km", U"ρεκόρ", U"κέρδισ", U"νίκησ", U"επίδοσ", U"διάρκει"});
    if (!(taken || word_before(chars, p, WORDS)) || !race || race->end - p != text.size()) {
        return std::nullopt;
    }
    const auto counted = [](uint64_t value, bool feminine, std::string_view one, std::string_view many) {
        if (value == 1) {
            return std::string(feminine ? "μία " : "ένα ") + std::string(one);
        }
        const std::string n = *number::cardinal(std::to_string(value));
        return (feminine ? number::agree(n, false) : n) + " " + std::string(many);
    };
    std::vector<std::string> parts;
    if (race->hours > 0) {
        parts.push_back(counted(race->hours, true, "ώρα", "ώρες"));
    }
    if (race->minutes > 0) {
        parts.push_back(counted(race->minutes, false, "λεπτό", "λεπτά"));
    }
    if (race->seconds > 0) {
        parts.push_back(counted(race->seconds, false, "δευτερόλεπτο", "δευτερόλεπτα"));
    }
    if (parts.size() < 2) {
        return std::nullopt;
    }
    std::string words = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        words += (i + 1 == parts.size() ? " και " : ", ") + parts[i];
    }
    return words;
}

// Whether the word before the amount at p governs the accusative ("στους 180 °C", "από -5 °C
// έως 12 °C"): a masculine unit then reads βαθμούς, not βαθμοί.
bool governs_accusative(std::u32string_view chars, size_t p) {
    static const std::u32string_view WORDS[] = {U"στους", U"Στους", U"τους", U"Τους",  U"από",   U"Από",
                                                U"έως",   U"Έως",   U"ως",   U"μέχρι", U"Μέχρι", U"με",
                                                U"Με",    U"κατά",  U"Κατά", U"για",   U"Για",   U"σε",
                                                U"Σε"};
    return word_before(chars, p, WORDS);
}

// An angle in bare degrees after its word, in feminine μοίρες: "γωνία 45°" γωνία σαράντα πέντε
// μοιρών, "στρίψτε 90°" ενενήντα μοίρες; none elsewhere, where ° is βαθμοί.
number::Words angle_degrees(std::u32string_view chars, size_t p, std::string_view text) {
    static const std::u32string_view OF_ANGLE[] = {U"γωνία", U"Γωνία", U"γωνίας", U"κλίση", U"Κλίση", U"κλίσης"};
    static const std::u32string_view TURN[] = {U"στρίψτε", U"γυρίστε", U"περιστρέψτε",
                                               U"Στρίψτε", U"Γυρίστε", U"Περιστρέψτε"};
    const bool of_angle = word_before(chars, p, OF_ANGLE);
    if (!common::ends_with(text, "°") || (!of_angle && !word_before(chars, p, TURN))) {
        return std::nullopt;
    }
    std::string_view digits = text.substr(0, text.size() - std::string_view("°").size());
    if (common::ends_with(digits, " ")) {
        digits.remove_suffix(1);
    }
    const number::Words n = common::all_ascii_digits(digits) ? number::cardinal(digits) : std::nullopt;
    if (!n) {
        return std::nullopt;
    }
    const std::string count = number::agree(*n, false);
    // One, three and four change in the genitive: those stay with the unit's own reading.
    const bool changes = count == "μία" || common::ends_with(count, " μία") || common::ends_with(count, "τρεις") ||
                         common::ends_with(count, "τέσσερις");
    if (of_angle && changes) {
        return std::nullopt;
    }
    return count + (of_angle ? " μοιρών" : count == "μία" ? " μοίρα" : " μοίρες");
}

// Whether hours written with 'h' stand before the number at p: the 'm' of "2h 15m" is minutes.
bool after_hours(std::u32string_view chars, size_t p) {
    if (p < 3 || chars[p - 1] != ' ' || chars[p - 2] != 'h') {
        return false;
    }
    const size_t k = p - 3;
    return common::is_ascii_digit(chars[k]) || (k > 0 && chars[k] == ' ' && common::is_ascii_digit(chars[k - 1]));
}

// Whether the word before the title at p is a feminine article: "η κ. Παππά" is κυρία.
bool after_feminine_article(std::u32string_view chars, size_t p) {
    static const std::u32string_view WORDS[] = {U"η", U"Η", U"της", U"Της", U"την", U"Την", U"τη", U"Τη"};
    return word_before(chars, p, WORDS);
}

// Whether "της" stands before p: a feminine ordinal after it is genitive (της τρίτης Λυκείου).
bool after_genitive_article(std::u32string_view chars, size_t p) {
    static const std::u32string_view WORDS[] = {U"της", U"Της", U"του", U"Του"};
    return word_before(chars, p, WORDS);
}

// The word of letters after the blank at e, or nothing where no blank stands there.
std::optional<std::u32string_view> word_after(std::u32string_view chars, size_t e) {
    if (e >= chars.size() || chars[e] != ' ') {
        return std::nullopt;
    }
    size_t end = e + 1;
    while (end < chars.size() && common::is_alphabetic(chars[end])) {
        ++end;
    }
    return chars.substr(e + 1, end - e - 1);
}

// The gender of the plural noun after the blank at e, when its ending tells it: masculine
// in -οι, -ους, -είς and -τές/-τες and a few in -ες (μήνες), feminine in -εις, the other -ες
// and a few in -οι and -ους (τρεις φορές, τέσσερις ώρες, ψήφοι); nothing for a neuter or any
// other word.
std::optional<bool> plural_is_masculine(std::u32string_view chars, size_t e) {
    static const std::u32string_view MASCULINE_ES[] = {U"μήνες",    U"αιώνες",  U"άντρες", U"άνδρες",    U"πατέρες",
                                                       U"γείτονες", U"Έλληνες", U"ήρωες",  U"τραυματίες"};
    static const std::u32string_view FEMININE_TES[] = {U"νύχτες", U"ταμπλέτες"};
    static const std::u32string_view FEMININE_OI[] = {U"ψήφοι",    U"περίοδοι", U"μέθοδοι",   U"είσοδοι",
                                                      U"έξοδοι",   U"ψήφους",   U"περιόδους", U"μεθόδους",
                                                      U"εισόδους", U"εξόδους",  U"οδούς"};
    const std::optional<std::u32string_view> word = word_after(chars, e);
    if (!word) {
        return std::nullopt;
    }
    const std::u32string_view noun = *word;
    const auto ends = [noun](std::u32string_view tail) {
        return noun.size() > tail.size() + 1 && noun.substr(noun.size() - tail.size()) == tail;
    };
    const auto listed = [noun](const auto & words) {
        return std::find(std::begin(words), std::end(words), noun) != std::end(words);
    };
    if (listed(FEMININE_OI)) {
        return false;
    }
    // The article στους starts a share ("1 στους 4"), no noun.
    if (ends(U"οι") || ends(U"οί") || ((ends(U"ους") || ends(U"ούς")) && noun != U"στους") || ends(U"είς")) {
        return true;
    }
    if (ends(U"εις")) {
        return false;
    }
    if (ends(U"ες") || ends(U"ές")) {
        return listed(MASCULINE_ES) || ((ends(U"τες") || ends(U"τές")) && !listed(FEMININE_TES));
    }
    return std::nullopt;
}

// `words` agreeing with the plural noun after the blank at e; a masculine noun in -ους takes
// the accusative: "500 κατοίκους" πεντακόσιους κατοίκους. None where the noun tells no gender.
number::Words counting_plural(const std::string & words, std::u32string_view chars, size_t e) {
    const std::optional<bool> masculine = plural_is_masculine(chars, e);
    if (!masculine) {
        return std::nullopt;
    }
    std::string out = number::agree(words, *masculine);
    const std::u32string_view noun = *word_after(chars, e);
    const bool accusative =
        noun.size() > 3 && (noun.substr(noun.size() - 3) == U"ους" || noun.substr(noun.size() - 3) == U"ούς");
    if (!*masculine || !accusative) {
        return out;
    }
    // The nominative forms agree() gives: ένας, and χίλιοι and the hundreds in -οι.
    std::string accusative_words;
    for (size_t at = 0; at <= out.size();) {
        const size_t blank = std::min(out.find(' ', at), out.size());
        std::string word = out.substr(at, blank - at);
        if (word == "ένας") {
            word = "έναν";
        } else if (common::ends_with(word, "οι")) {
            word.replace(word.size() - std::string_view("οι").size(), std::string_view::npos, "ους");
        }
        accusative_words.append(accusative_words.empty() ? "" : " ").append(word);
        at = blank + 1;
    }
    return accusative_words;
}

// The end of the second number of a range written out after a number ending at e ("3 έως 4
// ώρες"), whose noun the first number counts too; e where none follows.
size_t range_end(std::u32string_view chars, size_t e) {
    static constexpr std::u32string_view UNTIL = U" έως ";
    if (!common::starts_with(chars, e, UNTIL)) {
        return e;
    }
    const size_t end = common::digit_run_end(chars, e + UNTIL.size());
    return end > e + UNTIL.size() ? end : e;
}

// Whether the number ending at e opens a range of days of a month ("από 1 έως 5 Απριλίου"):
// it is then a day too, πρώτη.
bool opens_day_range(std::u32string_view chars, size_t e) {
    const size_t end = range_end(chars, e);
    const std::optional<std::u32string_view> month = end > e ? word_after(chars, end) : std::nullopt;
    return month && std::any_of(date::MONTHS.begin(), date::MONTHS.end(),
                                [&](std::string_view m) { return *month == text::decode_utf8(m); });
}

// Half before a noun agrees with it by the noun's ending: "½ στροφή" is μισή στροφή, "½ λεμόνι"
// μισό λεμόνι, "½ τόνος" μισός τόνος; none before another word.
std::optional<std::string_view> half_before(std::u32string_view chars, size_t e) {
    static const std::u32string_view NO_NOUNS[] = {U"και", U"από",  U"για",  U"στο",  U"στη",   U"στα",
                                                   U"ότι", U"πιο",  U"μετά", U"κατά", U"παρά",  U"αλλά",
                                                   U"λίγο", U"μέχρι", U"είναι"};
    const std::optional<std::u32string_view> word = word_after(chars, e);
    if (!word) {
        return std::nullopt;
    }
    const std::u32string_view noun = *word;
    if (noun.size() < 3 || std::find(std::begin(NO_NOUNS), std::end(NO_NOUNS), noun) != std::end(NO_NOUNS)) {
        return std::nullopt;
    }
    const char32_t last = noun.back();
    const char32_t before = noun[noun.size() - 2];
    if (std::u32string_view(U"οόιί").find(last) != std::u32string_view::npos || (last == U'α' && before == U'μ')) {
        return "μισό";
    }
    if (std::u32string_view(U"ηήαά").find(last) != std::u32string_view::npos) {
        return "μισή";
    }
    if (last == U'ς' && (before == U'ο' || before == U'ό')) {
        return "μισός";
    }
    return std::nullopt;
}

// A mixed number agrees with the noun after it: "2 1/2 κούπες" is δύο και μισή κούπες, "3½ ώρες"
// τρεις και μισή ώρες, "1½ ώρα" μία και μισή ώρα; before a neuter or another word it stays.
number::Words mixed_count(number::Words words, std::u32string_view chars, size_t end) {
    const size_t joint = words ? words->find(" και ") : std::string::npos;
    if (joint == std::string::npos) {
        return words;
    }
    std::optional<bool> masculine = plural_is_masculine(chars, end);
    const std::string_view whole = std::string_view(*words).substr(0, joint);
    if (!masculine && (whole == "ένα" || whole == "μείον ένα")) {
        const std::optional<std::string_view> half = half_before(chars, end);
        if (half == "μισή" || half == "μισός") {
            masculine = half == "μισός";
        }
    }
    if (!masculine) {
        return words;
    }
    std::string part = words->substr(joint + std::string_view(" και ").size());
    if (part == "μισό") {
        part = *masculine ? "μισός" : "μισή";
    }
    return number::agree(whole, *masculine) + " και " + part;
}

// A grouped whole number `span` read as `words` agrees with the plural noun after it:
// "12.345 ψήφοι" ends in τριακόσιες σαράντα πέντε; a decimal's fraction agrees with a feminine
// noun ("2,3 μονάδες" δύο κόμμα τρεις).
number::Words grouped_count(number::Words words, std::string_view span, std::u32string_view chars, size_t end) {
    if (words && span.find(',') == std::string_view::npos) {
        if (number::Words counted = counting_plural(*words, chars, end)) {
            return counted;
        }
    }
    if (words && span.find(',') != std::string_view::npos && plural_is_masculine(chars, end) == false) {
        return number::feminine_fraction(*words);
    }
    return words;
}

// A count after the genitive article των in the genitive: "κάτω των 13" is δεκατριών.
std::string genitive_plural(const std::string & words) {
    static const std::pair<std::string_view, std::string_view> FORMS[] = {
        {"τρία", "τριών"},
        {"τρεις", "τριών"},
        {"τέσσερα", "τεσσάρων"},
        {"τέσσερις", "τεσσάρων"},
        {"δεκατρία", "δεκατριών"},
        {"δεκατρείς", "δεκατριών"},
        {"δεκατέσσερα", "δεκατεσσάρων"},
        {"δεκατέσσερις", "δεκατεσσάρων"},
        {"διακόσια", "διακοσίων"},
        {"τριακόσια", "τριακοσίων"},
        {"τετρακόσια", "τετρακοσίων"},
        {"πεντακόσια", "πεντακοσίων"},
        {"εξακόσια", "εξακοσίων"},
        {"επτακόσια", "επτακοσίων"},
        {"οκτακόσια", "οκτακοσίων"},
        {"εννιακόσια", "εννιακοσίων"},
        {"διακόσιες", "διακοσίων"},
        {"τριακόσιες", "τριακοσίων"},
        {"τετρακόσιες", "τετρακοσίων"},
        {"πεντακόσιες", "πεντακοσίων"},
        {"εξακόσιες", "εξακοσίων"},
        {"επτακόσιες", "επτακοσίων"},
        {"οκτακόσιες", "οκτακοσίων"},
        {"εννιακόσιες", "εννιακοσίων"},
        {"μία", "μίας"},
        {"χίλια", "χιλίων"},
        {"χιλιάδες", "χιλιάδων"},
        {"εκατομμύρια", "εκατομμυρίων"},
        {"δισεκατομμύρια", "δισεκατομμυρίων"},
        {"λεπτά", "λεπτών"},
        {"γραμμάρια", "γραμμαρίων"},
        {"χιλιοστογραμμάρια", "χιλιοστογραμμαρίων"},
        {"κιλά", "κιλών"},
        {"λίτρα", "λίτρων"},
        {"χιλιοστόλιτρα", "χιλιοστολίτρων"},
        {"μέτρα", "μέτρων"},
        {"εκατοστά", "εκατοστών"},
        {"χιλιόμετρα", "χιλιομέτρων"},
    };
    std::string out;
    size_t at = 0;
    while (at <= words.size()) {
        const size_t blank = std::min(words.find(' ', at), words.size());
        std::string_view word = std::string_view(words).substr(at, blank - at);
        for (const auto & [plain, genitive] : FORMS) {
            if (word == plain) {
                word = genitive;
            }
        }
        out.append(out.empty() ? "" : " ").append(word);
        at = blank + 1;
    }
    return out;
}

// Whether one of the feminine nouns a dose or a time counts follows the blank at e: "1 φορά
// την ημέρα" is μία φορά.
// The gender of a number next to the plural article στους or στις, as in a share: "1 στους 4"
// is ένας στους τέσσερις, "1 στις 5" μία στις πέντε; and of an hour after τις or στη ("μέχρι
// τις 3" μέχρι τις τρεις, "στη 1" στη μία).
std::optional<bool> article_gender(std::u32string_view chars, size_t start, size_t end) {
    static const std::u32string_view MASCULINE[] = {U"στους", U"Στους"};
    static const std::u32string_view FEMININE[] = {U"στις", U"Στις", U"τις", U"Τις", U"στη", U"Στη"};
    const auto followed_by = [chars, end](std::u32string_view word) {
        const size_t after = end + 1 + word.size();
        return end < chars.size() && chars[end] == ' ' && chars.substr(end + 1, word.size()) == word &&
               (after == chars.size() || !common::is_alphabetic(chars[after]));
    };
    if (word_before(chars, start, MASCULINE) || followed_by(MASCULINE[0])) {
        return true;
    }
    if (word_before(chars, start, FEMININE) || followed_by(FEMININE[0])) {
        return false;
    }
    return std::nullopt;
}

// One before a feminine noun after the blank at e, in its case: "1 ώρα" μία ώρα, "1 ώρας" μίας ώρας;
// none before another word.
std::optional<std::string> feminine_one(std::u32string_view chars, size_t e) {
    static const std::u32string_view NOUNS[] = {U"φορά",     U"ώρα",      U"ημέρα",   U"μέρα",    U"εβδομάδα",
                                                U"δόση",     U"ταμπλέτα", U"κάψουλα", U"σταγόνα", U"ένεση",
                                                U"κουταλιά", U"πρέζα",    U"σκελίδα", U"κούπα",   U"νίκη",
                                                U"ήττα",     U"ισοπαλία", U"νύχτα",   U"χρονιά"};
    if (e >= chars.size() || chars[e] != ' ') {
        return std::nullopt;
    }
    for (const std::u32string_view noun : NOUNS) {
        size_t end = e + 1 + noun.size();
        if (chars.substr(e + 1, noun.size()) != noun) {
            continue;
        }
        const bool genitive = end < chars.size() && chars[end] == U'ς';
        end += genitive ? 1 : 0;
        if (end == chars.size() || !common::is_alphabetic(chars[end])) {
            return std::string(genitive ? "μίας" : "μία");
        }
    }
    return std::nullopt;
}

// One before a masculine noun of the o-declension after the blank at e, in its case: "1 βαθμός"
// ένας βαθμός, "1 χρόνο" έναν χρόνο, "1 βαθμού" ενός βαθμού; none before another word.
std::optional<std::string> masculine_one(std::u32string_view chars, size_t e) {
    static constexpr std::u32string_view STEMS[] = {U"βαθμ", U"χρόν", U"γύρ", U"πόντ", U"λόγ", U"τόν", U"κύκλ"};
    if (e >= chars.size() || chars[e] != ' ') {
        return std::nullopt;
    }
    for (const std::u32string_view stem : STEMS) {
        const size_t at = e + 1 + stem.size();
        if (chars.substr(e + 1, stem.size()) != stem || at >= chars.size()) {
            continue;
        }
        const bool nominative = chars.substr(at, 2) == U"ος" || chars.substr(at, 2) == U"ός";
        const bool genitive = chars.substr(at, 2) == U"ου" || chars.substr(at, 2) == U"ού";
        const size_t end = at + (nominative || genitive ? 2 : 1);
        if ((nominative || genitive || chars[at] == U'ο' || chars[at] == U'ό') &&
            (end == chars.size() || !common::is_alphabetic(chars[end]))) {
            return std::string(nominative ? "ένας" : genitive ? "ενός" : "έναν");
        }
    }
    return std::nullopt;
}

// `words` of a one in `span`, perhaps after its sign, with the one in the gender and case of the
// noun after the blank at e: "+1 βαθμός" συν ένας βαθμός, "+1 ώρα" συν μία ώρα; none before another word.
std::optional<std::string> signed_one(std::string_view span, const number::Words & words, std::u32string_view chars,
                                      size_t e) {
    static constexpr std::string_view ONE = "ένα";
    const bool one = span == "1" || span == "+1" || span == "-1" || span == "−1";
    std::optional<std::string> cased = one ? masculine_one(chars, e) : std::nullopt;
    if (one && !cased) {
        cased = feminine_one(chars, e);
    }
    if (!cased || !words || !common::ends_with(*words, ONE)) {
        return std::nullopt;
    }
    return words->substr(0, words->size() - ONE.size()) + *cased;
}

// Whether the point of an abbreviation in [s, e) ends a text that holds more before it: only
// blanks and closing marks follow.
bool point_ends_text(std::u32string_view chars, size_t s, size_t e) {
    for (size_t i = e; i < chars.size(); ++i) {
        if (!text::is_lattice_space(chars[i]) && !text::among(U")]»\"'”’", chars[i])) {
            return false;
        }
    }
    return s > 0 && chars[e - 1] == '.';
}

// The words of a legal act or a number with its name in the case the word before p asks for: τον
// νόμο, του νόμου, του προεδρικού διατάγματος, με αριθμό.
std::string law_case(std::u32string_view chars, size_t p, const std::string & words) {
    static const std::u32string_view ACCUSATIVE[] = {U"τον", U"Τον"};
    static const std::u32string_view GENITIVE[] = {U"του", U"Του"};
    for (const whitelist::LegalAct & act : whitelist::LEGAL_ACTS) {
        if (common::starts_with(words, std::string(act.nominative) + " ")) {
            const std::string_view name = word_before(chars, p, ACCUSATIVE) ? act.accusative
                                          : word_before(chars, p, GENITIVE) ? act.genitive
                                                                            : act.nominative;
            return std::string(name) + words.substr(act.nominative.size());
        }
    }
    static const std::u32string_view WITH[] = {U"με", U"Με"};
    constexpr std::string_view NUMBER = "αριθμός";
    if (words == NUMBER || common::starts_with(words, std::string(NUMBER) + " ")) {
        const std::string_view name = word_before(chars, p, ACCUSATIVE) || word_before(chars, p, WITH) ? "αριθμό"
                                      : word_before(chars, p, GENITIVE) ? "αριθμού"
                                                                        : NUMBER;
        return std::string(name) + words.substr(NUMBER.size());
    }
    // A doctor's title too: "τον Δρ. Παπαδόπουλο" τον γιατρό, "του Δρ." του γιατρού.
    static const std::u32string_view TO_THE[] = {U"στον", U"Στον"};
    static const std::u32string_view OF_THE[] = {U"στου", U"Στου"};
    constexpr std::string_view DOCTOR = "γιατρός";
    if (words == DOCTOR || common::starts_with(words, std::string(DOCTOR) + " ")) {
        const std::string_view name = word_before(chars, p, ACCUSATIVE) || word_before(chars, p, TO_THE) ? "γιατρό"
                                      : word_before(chars, p, GENITIVE) || word_before(chars, p, OF_THE) ? "γιατρού"
                                                                                                         : DOCTOR;
        return std::string(name) + words.substr(DOCTOR.size());
    }
    return words;
}

bool is_greek_capital(char32_t c) {
    return (c >= U'Α' && c <= U'Ω') || (c >= U'Ά' && c <= U'Ώ');
}

// A postal code read as its two groups, εκατόν πέντε εξήντα τέσσερα: three digits and two after
// Τ.Κ. or before a town's name ("105 64 Αθήνα"), or five digits after Τ.Κ.
number::Words postal_code(std::u32string_view chars, size_t start, size_t end, std::string_view text) {
    static const std::u32string_view LABELS[] = {U"Τ.Κ.", U"Τ.Κ", U"ΤΚ"};
    const bool labelled = word_before(chars, start, LABELS);
    const bool town_follows = end + 1 < chars.size() && chars[end] == ' ' && is_greek_capital(chars[end + 1]);
    const bool spaced = text.size() == 6 && text[3] == ' ' && (labelled || town_follows);
    const bool whole = text.size() == 5 && labelled;
    if (!spaced && !whole) {
        return std::nullopt;
    }
    const std::string_view last = text.substr(text.size() - 2);
    if (text[0] == '0' || !common::all_ascii_digits(text.substr(0, 3)) || !common::all_ascii_digits(last)) {
        return std::nullopt;
    }
    const number::Words first = number::cardinal(text.substr(0, 3));
    const number::Words second = number::cardinal(last[0] == '0' ? last.substr(1) : last);
    return first && second ? number::Words(*first + " " + *second) : std::nullopt;
}

// A tax or a social security number after its name, digit by digit: "ΑΦΜ 123456789" ένα δύο
// τρία …; so is an account's or a customer's of six digits or more ("Αρ. λογαριασμού: 1234567").
number::Words registry_number(std::u32string_view chars, size_t start, std::string_view text) {
    static const std::u32string_view NAMES[] = {U"ΑΦΜ", U"Α.Φ.Μ.", U"ΑΦΜ:", U"ΑΜΚΑ", U"Α.Μ.Κ.Α.", U"ΑΜΚΑ:"};
    static const std::u32string_view ACCOUNTS[] = {U"λογαριασμού", U"λογαριασμού:", U"πελάτη",
                                                   U"πελάτη:",     U"σύμβασης",     U"σύμβασης:"};
    const bool registry = text.size() >= 9 && text.size() <= 11 && word_before(chars, start, NAMES);
    // No sum: no word nor currency sign after it ("του πελάτη 250000 ευρώ").
    const size_t end = start + text.size();
    const size_t next = common::char_at(chars, end) == ' ' ? end + 1 : end;
    const char32_t after = common::char_at(chars, next);
    const bool account = text.size() >= 6 && text.size() <= 20 && word_before(chars, start, ACCOUNTS) &&
                         !common::is_alphabetic(after) && after != U'€' && after != '$' && after != U'£';
    if (!common::all_ascii_digits(text) || !(registry || account)) {
        return std::nullopt;
    }
    std::string words;
    for (const char digit : text) {
        words += (words.empty() ? "" : " ") + *number::cardinal(std::string(1, digit));
    }
    return words;
}

// A house number with its letter after a street's name ("Ερμού 12α" is δώδεκα άλφα), where
// the ending α is no neuter plural ordinal (τα 12α γενέθλια).
number::Words house_number(std::u32string_view chars, size_t p, std::string_view text) {
    constexpr std::string_view ALPHA = "α";
    static const std::u32string_view ARTICLE[] = {U"Τα"};
    if (word_before(chars, p, ARTICLE)) {
        return std::nullopt;
    }
    size_t word = p > 1 && chars[p - 1] == ' ' ? p - 1 : 0;
    while (word > 0 && common::is_alphabetic(chars[word - 1])) {
        --word;
    }
    const bool street = word + 1 < p && is_greek_capital(chars[word]);
    if (!street || !common::ends_with(text, ALPHA)) {
        return std::nullopt;
    }
    const number::Words n = number::cardinal(text.substr(0, text.size() - ALPHA.size()));
    return n ? std::optional<std::string>(*n + " άλφα") : std::nullopt;
}

// Whether a blank and a currency word or sign, or a plural of people or of likes and views,
// follow position e: what "5 εκ." or "5 χιλ." counts ("1,2 εκ. χρήστες", "1,2 χιλ. likes").
bool counted_noun_follows(std::u32string_view chars, size_t e) {
    static const std::u32string_view WORDS[] = {
        U"ευρώ",      U"€",       U"δολάρι", U"$",        U"λίρ",     U"£",       U"κάτοικ",  U"κατοίκ",
        U"χρήστ",     U"άνθρωπ",  U"ανθρώπ", U"επισκέπτ", U"τουρίστ", U"θεατ",    U"ψηφοφόρ", U"πολίτ",
        U"συνδρομητ", U"ακόλουθ", U"προβολ", U"like",     U"view",    U"follower"};
    if (e >= chars.size() || chars[e] != ' ') {
        return false;
    }
    for (const std::u32string_view word : WORDS) {
        if (chars.substr(e + 1, word.size()) == word) {
            return true;
        }
    }
    return false;
}

}  // namespace

int64_t to_weight(double units) {
    const double x = units * 1000000.0;
    if (std::isnan(x)) {
        return 0;
    }
    if (x > 9.223372036854775e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (x < -9.223372036854775e18) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(x >= 0 ? x + 0.5 : x - 0.5);
}

std::string name_tag(std::string_view words) {
    std::string out = "name: \"";
    out.append(common::nbsp_for_blanks(words));
    out.push_back('"');
    return out;
}

void push(std::vector<lattice::Candidate> & out, size_t end, double weight, int32_t id, std::string_view text) {
    out.push_back({writing_tags() ? name_tag(text) : std::string(), end, to_weight(weight), id});
}

void Union::candidates(std::u32string_view chars, size_t s, std::vector<lattice::Candidate> & out) const {
    const size_t n = chars.size();
    if (s >= n || text::is_lattice_space(chars[s])) {
        return;
    }
    if (s > 0) {
        const char32_t p = chars[s - 1];
        if (common::is_alphanumeric(p) || (!text::is_lattice_space(p) && !punctuation::is_mark(p))) {
            return;
        }
    }
    const Starts & sets = starts();
    const char32_t c0 = chars[s];
    const bool digit_start = common::is_ascii_digit(c0);
    const bool numeric_start = digit_start || c0 == '-' || c0 == U'−' || text::among(U"~±≈<>≤≥≠", c0) || is_vulgar(c0);
    const bool money_start = numeric_start || common::is_ascii_letter(c0) || text::among(CURRENCY_STARTS, c0);
    const bool whitelist_start = digit_start || common::is_ascii_letter(c0) || sets.whitelist_starts.count(c0) != 0;
    const bool roman_start = sets.roman_starts.count(c0) != 0;
    const bool phone_start = digit_start || c0 == '+' || c0 == '(';
    const bool word_start = is_letter_above_ascii(c0);
    const bool ascii_alnum = digit_start || common::is_ascii_letter(c0);
    const size_t limit = std::min(n, s + MAX_SPAN);
    const bool accusative = governs_accusative(chars, s);
    if (const std::optional<std::pair<size_t, std::string>> key = note(chars, s)) {
        push(out, key->first, 1.01, NOTE, key->second);
    }

    if (!money_start && !whitelist_start && !roman_start && !phone_start && c0 != U'δ') {
        for (size_t e = s + 1; e <= limit; ++e) {
            if (text::is_lattice_space(chars[e - 1])) {
                break;
            }
            if (verbatim_end(chars, e)) {
                out.push_back({std::string(), e, VERBATIM_WEIGHT, VERBATIM});
            }
        }
        return;
    }

    Span span;
    span.text.reserve(4 * MAX_SPAN);
    for (size_t i = s; i < limit; ++i) {
        const char32_t c = chars[i];
        const size_t e = i + 1;
        if (word_start && span.phrase_check && text::is_lattice_space(c)) {
            if (c != ' ' || sets.phrase_heads.count(span.text) == 0) {
                return;
            }
            span.phrase_check = false;
        }
        if (text::is_lattice_space(c) && span.blanks == MAX_SPAN_BLANKS) {
            return;
        }
        if (numeric_start && text::is_lattice_space(c) && e < n && is_letter_above_ascii(chars[e]) && !follower_at(chars, e, sets)) {
            return;
        }
        span.add(c);
        // A hashtag or a handle is a word after its sign; a rating holds up to ten stars.
        const bool tag_start = c0 == '#' || c0 == '@' || c0 == U'★';
        if (!word_start && !ascii_alnum && !tag_start && !span.has_number && e - s == MAX_SIGN_LEAD) {
            return;
        }
        if (e < n && !text::is_lattice_space(chars[e]) && (common::is_alphanumeric(chars[e]) || !punctuation::is_mark(chars[e]))) {
            continue;
        }
        const std::string & S = span.text;
        const bool national_phone = digit_start && !span.has_colon && !span.has_hyphen && S.size() >= 10;
        // Groups of digits joined by hyphens or slashes may be an order's or an invoice's number
        // ("2024/0153"), which its word before tells.
        const bool joined_groups =
            digit_start && std::all_of(S.begin(), S.end(), [](char ch) {
                return common::is_ascii_digit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '/';
            });
        if ((digit_start && span.has_hyphen && common::cas_number(chars, s, {})) ||
            (digit_start && e == s + 3 && span.blanks == 1) || (joined_groups && span.has_non_digit)) {
            push_words(out, e, 1.05, ORDER_NUMBER, order_number(chars, s, e));
        }
        if (digit_start && !span.has_non_digit) {
            if (national_phone) {
                push_phone(out, e, S);
            }
            push_words(out, e, 1.1, CARDINAL, cardinal::all_cardinal(S));
            push_words(out, e, 1.05, ORDER_NUMBER, order_number(chars, s, e));
            out.push_back({std::string(), e, VERBATIM_WEIGHT, VERBATIM});
            continue;
        }
        if (whitelist_start &&
            (!digit_start || span.has_plus_mark || c == 'G' || c == 'K' || c == 'D' || c == 'p' ||
             (c >= U'\u0391' && c <= U'\u03A9') || S == "24/7" || (span.later_dashes == 2 && S.size() == 5) ||
             (span.single_word && S.find_first_of("veE") != std::string::npos) ||
             (span.has_colon && (common::ends_with(S, "/km") || common::ends_with(S, "/χλμ"))) ||
             common::ends_with(S, "/100 km") || common::ends_with(S, "/100km") || (S.size() >= 9 && S[3] == '/') ||
             common::whole_oil_grade(S) ||
             (c == 'x' && e + 1 < n && chars[e] == ' ' && common::is_ascii_digit(chars[e + 1])))) {
            // "κ.λπ." at the end leaves its point as the full stop: και λοιπά.
            const bool stop = point_ends_text(chars, s, e);
            push_words(out, stop ? e - 1 : e, 1.01, stop ? WHITELIST_STOP : WHITELIST, whitelist::whitelist(S));
        }
        // The readings of numbers, money, dates, times and telephones all need a digit.
        const bool number = span.has_number;
        if (digit_start) {
            push_words(out, e, 2.51, WHITELIST, score(S, ":"));
            push_words(out, e, 2.51, WHITELIST, score(S, " προς "));
        }
        if (roman_start && S.find(' ') != std::string::npos) {
            push_words(out, e, 1.02, ROMAN, roman::roman(S));
            push_words(out, e, 1.52, ROMAN_CHAPTER_ORDINAL, roman::roman_chapter_ordinal(S));
        }
        if (number && money_start && span.has_letter_or_sign && span.currency_signs <= sets.money_signs) {
            push_words(out, e, 1.03, MONEY, money::money(S));
            push_words(out, e, 1.03, MONEY_ALTERNATE, money::money_alternate(S));
        }
        if (c0 == '+' && span.has_colon) {
            push_words(out, e, 1.03, TIME, plus_gap(chars, s, S));
        }
        if (digit_start && span.has_colon) {
            push_words(out, e, 1.04, TIME, time::time(S));
            push_words(out, e, 1.03, VERSE, verse(chars, s, e));
        }
        if (digit_start && !span.has_colon && after_hour_word(chars, s)) {
            push_words(out, e, 1.04, TIME, time::dotted_time(S));
        }
        // Opening hours with full stops, "8.30–16.30": times also where no word follows them
        // that a number could count.
        if (digit_start && !span.has_colon) {
            const std::optional<std::u32string_view> next = word_after(chars, e);
            if (!next || next->empty() || after_hour_word(chars, s)) {
                push_words(out, e, 1.04, TIME, time::dotted_range(S));
            }
        }
        if (S == "0:00" || S == "00:00") {
            push(out, e, 1.04, ZERO, "μηδέν");
        }
        if (number && ((digit_start && span.has_non_digit) || c0 == U'δ')) {
            push_words(out, e, 1.05, DATE, date::date(S));
        }
        if (digit_start && span.has_slash &&
            (before_day_word(chars, s) || day_range_before_slash(S) || slash_date_range(chars, s))) {
            push_words(out, e, 1.05, DATE, date::day_month(S));
        }
        if (digit_start && span.has_hyphen && date::iso_date(S)) {
            out.push_back({std::string(), e, 1050000, ISO_DATE});
        }
        if (digit_start) {
            push_words(out, e, 1.05, SEAT, seat_number(chars, s, S));
            push_words(out, e, 1.05, AGE, age::years_old(S));
            push_words(out, e, 1.05, MINUTE_MARK, minute_mark(chars, s, S));
            push_words(out, e, 1.04, NAMED_PAIR, named_pair(chars, s, e));
            if (span.has_slash) {
                push_words(out, e, 1.04, PROTOCOL, protocol_number(chars, s, S));
            }
            if (S.find("′") != std::string::npos || S.find("°") != std::string::npos) {
                push_words(out, e, 1.05, COORDINATE, coordinate(S));
            }
        }
        if (number && numeric_start) {
            // "5 εκ. ευρώ" and "5 εκ. κάτοικοι" count millions, "5 εκ." alone centimetres.
            const bool money_after =
                (common::ends_with(S, " χιλ.") || common::ends_with(S, " χιλ") || common::ends_with(S, " εκ.")) &&
                counted_noun_follows(chars, e);
            const bool quote_closed =
                c == '"' &&
                (!common::is_ascii_digit(static_cast<unsigned char>(S[S.size() - 2])) || common::quote_open(chars, s));
            numeric_candidates(span, c0, c, e, accusative, money_after || quote_closed, out);
        } else if (number && c0 == '+' && sets.measure_ends.count(c) != 0) {
            push_words(out, e, 1.06, MEASURE, measure::measure_cased(S, accusative));
        }
        if (number && phone_start &&
            (c0 == '+' || c0 == '(' || span.has_hyphen || (national_phone && span.blanks > 0))) {
            push_phone(out, e, S);
            push_words(out, e, 1.11, TELEPHONE_GREEK_CODE, telephone::telephone_local_country(S, true));
            push_words(out, e, 1.11, TELEPHONE_ONE_DIGIT_CODE, telephone::telephone_local_country(S, false));
        }
        if (ascii_alnum && span.has_web_mark) {
            push_words(out, e, 1.12, ELECTRONIC, electronic::electronic(S));
        }
        if (span.single_word && verbatim_end(chars, e)) {
            out.push_back({std::string(), e, VERBATIM_WEIGHT, VERBATIM});
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const std::u32string_view span_chars = chars.substr(start, candidate.end - start);
    if (candidate.id == VERBATIM) {
        std::string written;
        common::append_chars(written, span_chars);
        candidate.text = "name: \"" + written + "\"";
        return;
    }
    const std::string S = text::encode_utf8(span_chars);
    const WritingTags writing;
    const int32_t id = candidate.id;
    number::Words words;
    // "αραίωση 1:10": a ratio beside the word that names it, no clock time.
    const std::optional<common::ColonRatio> ratio =
        common::named_ratio(chars, start, {U"αραίωσ", U"αραιωσ", U"αναλογί", U"κλίμακ", U"μείγμα", U"μίγμα", U"λόγο"});
    if (ratio && ratio->end == candidate.end && (words = score(S, ":"))) {
        candidate.text = name_tag(*words);
        return;
    }
    if (id == ISO_DATE) {
        if (const std::optional<date::IsoDate> iso = date::iso_date(S)) {
            std::string tag = "date { ";
            common::field(tag, "year", iso->year);
            tag.push_back(' ');
            common::field(tag, "month", iso->month);
            tag.push_back(' ');
            common::field(tag, "day", iso->day);
            tag.append(" }");
            candidate.text = std::move(tag);
        }
        return;
    }
    if (id >= MIXED_RATIO + 1 && id <= MIXED_RATIO + 16) {
        if (const fraction::Reading r = fraction::mixed_fraction(S, static_cast<size_t>(id - MIXED_RATIO), true)) {
            words = r->text;
        }
    } else if (id >= MIXED + 1 && id <= MIXED + 16) {
        if (const fraction::Reading r = fraction::mixed_fraction(S, static_cast<size_t>(id - MIXED), false)) {
            words = mixed_count(r->text, chars, candidate.end);
        }
    } else {
        switch (id) {
            case WHITELIST:
                if (candidate.weight == SCORE_WEIGHT) {
                    words = S.find(" προς ") != std::string::npos ? score(S, " προς ") : score(S, ":");
                } else if (S == "κ." && after_feminine_article(chars, start)) {
                    words = std::string("κυρία");
                } else {
                    words = whitelist::whitelist(S);
                    if (words) {
                        words = law_case(chars, start, *words);
                    }
                    // A count after its plus agrees with the noun: "+3 βαθμούς" συν τρεις βαθμούς.
                    if (number::Words counted = words && S.front() == '+'
                                                    ? counting_plural(*words, chars, range_end(chars, candidate.end))
                                                    : std::nullopt) {
                        words = std::move(counted);
                    } else if (std::optional<std::string> one = signed_one(S, words, chars, candidate.end)) {
                        words = std::move(one);
                    }
                }
                break;
            case WHITELIST_STOP:
                words = whitelist::whitelist(S + ".");
                break;
            case ROMAN:
                words = roman::roman_cased(S, after_genitive_article(chars, start));
                break;
            case MONEY:
                words = money::money(S);
                break;
            case TIME:
                words = S.front() == '+' ? plus_gap(chars, start, S) : race_duration(chars, start, S);
                if (!words) {
                    words = S.find(':') != std::string::npos ? time::time(S) : time::dotted_time(S);
                }
                if (!words) {
                    words = time::dotted_range(S);
                }
                break;
            case DATE:
                words = date::date(S);
                if (!words && slash_date_range(chars, start)) {
                    // The reader says the article the span of dates leaves out: από την πρώτη
                    // Σεπτεμβρίου έως τις τριάντα Ιουνίου.
                    words = date::day_month(S);
                    if (words) {
                        words = (common::starts_with(*words, "πρώτη ") ? "την " : "τις ") + *words;
                    }
                } else if (!words && (before_day_word(chars, start) || day_range_before_slash(S))) {
                    words = date::day_month(S);
                }
                break;
            case MEASURE:
                if (S.size() > 1 && S.back() == 'm' && after_hours(chars, start)) {
                    std::string_view number = std::string_view(S).substr(0, S.size() - 1);
                    if (common::ends_with(number, " ")) {
                        number.remove_suffix(1);
                    }
                    const number::Words minutes = number::cardinal(number);
                    words = minutes ? std::optional<std::string>(*minutes + (number == "1" ? " λεπτό" : " λεπτά"))
                                    : std::nullopt;
                }
                if (!words) {
                    words = angle_degrees(chars, start, S);
                }
                if (!words) {
                    words = measure::measure_cased(S, governs_accusative(chars, start));
                }
                break;
            case FRACTION:
                if (const fraction::Reading r = fraction::fraction(S)) {
                    words = mixed_count(r->text, chars, candidate.end);
                }
                if (const std::optional<std::string_view> half =
                        S == "½" || S == "1/2" ? half_before(chars, candidate.end) : std::nullopt) {
                    words = std::string(*half);
                }
                break;
            case DECIMAL:
                words = grouped_count(decimal::decimal(S), S, chars, candidate.end);
                break;
            case DECIMAL_CORE:
                if (candidate.weight == DECIMAL_CORE_WEIGHT) {
                    words = grouped_count(decimal::decimal_core(S), S, chars, candidate.end);
                } else if (const number::Words house = house_number(chars, start, S)) {
                    words = house;
                } else {
                    words = ordinal::parse_ordinal(S);
                }
                break;
            case CARDINAL:
                words = cardinal::all_cardinal(S);
                if (const number::Words day = opens_day_range(chars, candidate.end) ? date::day(S) : std::nullopt) {
                    words = day;
                } else if (const number::Words code = postal_code(chars, start, candidate.end, S)) {
                    words = code;
                } else if (const number::Words registry = registry_number(chars, start, S)) {
                    words = registry;
                } else if (number::Words counted =
                               words ? counting_plural(*words, chars, range_end(chars, candidate.end)) : std::nullopt) {
                    words = std::move(counted);
                } else if (number::Words game = game_score(chars, start, S)) {
                    words = std::move(game);
                } else if (std::optional<std::string> one = signed_one(S, words, chars, candidate.end)) {
                    words = std::move(one);
                } else if (const std::optional<bool> gender = article_gender(chars, start, candidate.end);
                           words && gender) {
                    words = number::agree(*words, *gender);
                }

                break;
            case TELEPHONE:
                if (const std::optional<telephone::Reading> r = telephone::telephone(S)) {
                    words = r->text;
                }
                break;
            case ELECTRONIC:
                words = electronic::electronic(S);
                break;
            case ZERO:
                words = std::string("μηδέν");
                break;
            case MONEY_ALTERNATE:
                words = money::money_alternate(S);
                break;
            case TELEPHONE_GREEK_CODE:
                words = telephone::telephone_local_country(S, true);
                break;
            case TELEPHONE_ONE_DIGIT_CODE:
                words = telephone::telephone_local_country(S, false);
                break;
            case ROMAN_CHAPTER_ORDINAL:
                words = roman::roman_chapter_ordinal(S);
                break;
            case FRACTION_FALLBACK:
                words = fraction::fraction_fallback(S);
                break;
            case SEAT:
                words = seat_number(chars, start, S);
                break;
            case ORDER_NUMBER:
                words = order_number(chars, start, candidate.end);
                break;
            case MINUTE_MARK:
                words = minute_mark(chars, start, S);
                break;
            case AGE:
                words = age::years_old(S);
                break;
            case NAMED_PAIR:
                words = named_pair(chars, start, candidate.end);
                break;
            case PROTOCOL:
                words = protocol_number(chars, start, S);
                break;
            case COORDINATE:
                words = coordinate(S);
                break;
            case VERSE:
                words = verse(chars, start, candidate.end);
                break;
            case NOTE:
                words = note(chars, start)->second;
                break;
            default:
                break;
        }
    }
    static const std::u32string_view GENITIVE[] = {U"των", U"Των"};
    // A noun in the genitive plural after the count takes it too: "σύμβαση 24 μηνών" is είκοσι
    // τεσσάρων μηνών.
    const std::optional<std::u32string_view> noun = word_after(chars, candidate.end);
    const bool genitive_noun = noun && noun->size() > 3 &&
                               (noun->substr(noun->size() - 2) == U"ών" || noun->substr(noun->size() - 2) == U"ων");
    // Minutes or seconds led by a zero: "2 ώρες 05 λεπτά" δύο ώρες πέντε λεπτά.
    static const std::u32string_view TIME_PARTS[] = {U"λεπτό", U"λεπτά", U"δευτερόλεπτο", U"δευτερόλεπτα"};
    if (words && id == CARDINAL && S.size() == 2 && S[0] == '0' && noun &&
        std::find(std::begin(TIME_PARTS), std::end(TIME_PARTS), *noun) != std::end(TIME_PARTS)) {
        words = number::cardinal(S.substr(1));
    }
    if (words && (id == CARDINAL || id == DECIMAL || id == DECIMAL_CORE) &&
        (word_before(chars, start, GENITIVE) || genitive_noun)) {
        words = genitive_plural(*words);
    }
    // An amount or a measure after των too: "το 24% των 840 €" is των οκτακοσίων σαράντα ευρώ,
    // "δισκίο των 500 mg" των πεντακοσίων χιλιοστογραμμαρίων.
    if (words && (id == MONEY || id == MEASURE) && word_before(chars, start, GENITIVE)) {
        words = genitive_plural(*words);
    }
    if (words) {
        candidate.text = name_tag(*words);
    }
}

}  // namespace talvex_textnorm::lang::el::taggers::tokenize_and_classify
