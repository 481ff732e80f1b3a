#include "mod.h"

#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "branches.h"
#include "context.h"
#include "electronic.h"
#include "graph_utils.h"
#include "numeric.h"
#include "tables.h"
#include "verbalize.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ka {

namespace {

constexpr int64_t PUNCT_WEIGHT = 1100000;
constexpr int64_t WHITELIST_WEIGHT = 1010000;
constexpr int64_t CLOCK_WEIGHT = 1100000;
constexpr int64_t DIGITS_WEIGHT = 1100000;
constexpr int64_t ZERO_LED_WEIGHT = 1200000;
constexpr int64_t PHONE_WEIGHT = 1080000;
constexpr int64_t FALLBACK_WEIGHT = 100000000;
constexpr int64_t SEAT_WEIGHT = 800000;

// Marks after a clock time that let its span cross the space before them.
constexpr std::array<std::string_view, 17> CLOCK_SUFFIXES = {
    "am", "AM", "a.m.", "A.M.", "Am", "pm", "PM", "p.m.", "P.M.", "Pm", "UTC", "GMT", "EST", "PST", "CET", "EET", "MSK",
};
// Year words after a number that keep its span growing.
constexpr std::array<std::string_view, 9> YEAR_LEADS = {"წ", "წ.", "წწ.", "ძვ.", "ახ.", "ჩვ.", "წლის", "წელს", "წელი"};

// Abbreviations before a number that keep its span growing ("გვ. 5").
constexpr std::array<std::string_view, 11> NUMBER_WORDS = {"§",  "№",  "N",   "No.",  "no.", "ტ",
                                                           "ტ.", "გვ", "გვ.", "სურ.", "ცხრ."};

bool is_boundary(char32_t c) {
    return text::is_lattice_space(c) || Punctuation::is_mark(c);
}

// A sign said before the number after it, or (`after`) after the number in the case of
// "-ზე": "< 10" is ათზე ნაკლები.
struct Sign {
    std::string_view written;
    std::string_view words;
    std::string_view after;
};

// The sign that starts `span`, or none.
const Sign * leading_sign(std::string_view span) {
    static constexpr Sign SIGNS[] = {
        {"~", "დაახლოებით", {}}, {"±", "პლუს-მინუს", {}}, {"≈", "დაახლოებით", {}}, {"≥", "მინიმუმ", {}},
        {"≤", "მაქსიმუმ", {}},   {"<", {}, "ნაკლები"},    {">", {}, "მეტი"},       {"\u2212", "მინუს", {}},
    };
    for (const Sign & sign : SIGNS) {
        if (common::starts_with(span, sign.written)) {
            return &sign;
        }
    }
    return nullptr;
}

bool number_lead(std::string_view word) {
    return !word.empty() && (common::is_ascii_digit(static_cast<unsigned char>(word[0])) || word[0] == '(' ||
                             word[0] == '+' || word[0] == '-' || common::starts_with(word, "\u2212"));
}

bool holds_candidate(const std::vector<lattice::Candidate> & out, size_t end, int32_t id) {
    for (const lattice::Candidate & c : out) {
        if (c.end == end && c.id == id) {
            return true;
        }
    }
    return false;
}

// The first two words (runs without white space) of `text`, and how many words it holds,
// counted up to three.
std::array<std::string_view, 2> first_words(std::string_view text, size_t & count) {
    std::array<std::string_view, 2> words;
    count = 0;
    size_t i = 0;
    while (i < text.size() && count < 3) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                                   common::starts_with(text.substr(i), common::NBSP))) {
            i += text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ? 1 : 2;
        }
        const size_t from = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r' &&
               !common::starts_with(text.substr(i), common::NBSP)) {
            ++i;
        }
        if (i > from) {
            if (count < 2) {
                words[count] = text.substr(from, i - from);
            }
            ++count;
        }
    }
    return words;
}

// Whether the span may take the white space at `p`.
bool may_cross(std::u32string_view chars, size_t p, const std::string & span, bool & number_led,
               const std::vector<lattice::Candidate> & out) {
    if (simple_clock(span)) {
        size_t q = p;
        while (q < chars.size() && text::is_lattice_space(chars[q])) {
            ++q;
        }
        if (q == chars.size()) {
            return false;
        }
        const char32_t next = chars[q];
        if (!common::is_ascii_digit(next) && next != '-' && next != 0x058A && next != 0x2013 && next != 0x2014) {
            bool suffix = false;
            for (const std::string_view s : CLOCK_SUFFIXES) {
                suffix = suffix || common::starts_with(chars, q, text::decode_utf8(s));
            }
            if (!suffix) {
                return false;
            }
        }
    }
    if (!common::ends_with(span, "წელი") && holds_candidate(out, p, MEASURE_ID)) {
        return false;
    }
    std::string_view w = span;
    const Sign * sign = leading_sign(w);
    if (sign != nullptr) {
        w.remove_prefix(sign->written.size());
    }
    if (common::starts_with(w, " ")) {
        w.remove_prefix(1);
    }
    if (number_led) {
        // A scale word after a number ("5 მლნ") may still take a currency after it.
        size_t count = 0;
        const std::array<std::string_view, 2> words = first_words(w, count);
        if (count < 2 || !number_lead(words[0]) || words[1].find_first_of("0123456789") != std::string_view::npos ||
            common::contains(YEAR_LEADS, words[1]) || (count == 2 && numeric::scale_word(words[1]))) {
            return true;
        }
        // A blank dash after a date, as between two: "01.07.2024 - 15.07.2024".
        if (count == 2 && numeric::first_dash(words[1]).second == words[1].size() && p >= 2 &&
            holds_candidate(out, p - 2, DATE_ID)) {
            return true;
        }
        return holds_candidate(out, p, MONEY_ID) || holds_candidate(out, p, DATE_ID);
    }
    if (w.empty()) {
        return span.empty() || (sign != nullptr && span == sign->written);
    }
    number_led = true;
    if (number_lead(w)) {
        return true;
    }
    if (context::pre_word(w) || context::monarch_word(w) || context::version_word(w) || w == "ქ.") {
        number_led = false;
        return true;
    }
    if (context::roman_value(context::strip_mark(common::ends_with(w, ".") ? w.substr(0, w.size() - 1) : w)) ||
        context::roman_range(w) || common::contains(NUMBER_WORDS, w)) {
        return true;
    }
    number_led = false;
    return whitelist_first(w) || amount::begins_with_currency_key(w);
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id) {
    out.push_back({std::string(), end, weight, id});
}

// Code points that send a span without digits to the dispatcher all the same.
bool is_trigger(char32_t c) {
    // Raised and lowered digits and signs, of a power ("mc²") or a formula ("H₂O", "Cl⁻").
    static constexpr std::u32string_view TRIGGERS = U"#@.:/½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅛⅜⅝⅞⅐⅑⅒⁺⁻₀₁₂₃₄₅₆₇₈₉";
    return text::is_lattice_space(c) || common::is_ascii_digit(c) || common::superscript_digit(c) != 0 ||
           TRIGGERS.find(c) != std::u32string_view::npos;
}

// A span of ASCII digits, blanks and one kind of mark that none of the dispatcher's
// readers takes: no reading spans a blank and then a second amount after "$" ("$1 $1",
// "1 $2": an amount holds one sign and a blank-grouped number no "$"), two words that
// open with a dash or a dash standing alone ("-1 -1", "1 - 2 - 3": a range joins two
// numbers by one dash, a sign stands only before the first), a trailing blank or dash
// after a blank ("1 2 ", "1 -": every number and range ends in a digit), or two words
// that hold a solidus ("1/2 1/2": a fraction or date is one word). Such spans hold no
// blank-free word and no letter, so neither the whitelist nor any keyed table matches.
bool unreadable(const common::NumberWords & numbers, char32_t last) {
    return (numbers.dollars_only() && numbers.later_amounts() > 0) ||
           (numbers.dashes_only() && numbers.blank() &&
            (numbers.word_dashes() >= 2 || last == U' ' || last == U'-')) ||
           (numbers.only_mark(U'/') && numbers.marked_words() >= 2);
}

// `profile` and `triggered` (a code point of `s` is a trigger) are carried as the span grows.
void evaluate(const std::string & s, const SpanProfile & profile, bool triggered, size_t end,
              std::vector<lattice::Candidate> & out) {
    const size_t sign = numeric::sign_bytes(s);
    const std::string_view d = std::string_view(s).substr(sign);
    if (common::only_ascii_digits(d) && !(d.size() >= 16 && d[0] != '0')) {
        if (sign == 0 && d.size() >= 9 && d.size() <= 12 && d[0] == '0') {
            push(out, end, PHONE_WEIGHT, TELEPHONE_ID);
        }
        push(out, end, d.size() > 1 && d[0] == '0' ? ZERO_LED_WEIGHT : DIGITS_WEIGHT, CARDINAL_ID);
        return;
    }
    if (simple_clock(s)) {
        push(out, end, CLOCK_WEIGHT, TIME_ID);
        return;
    }
    if (const Sign * sign = leading_sign(s)) {
        branches(s, profile, end, out, 0, {});
        std::string_view rest = std::string_view(s).substr(sign->written.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        if (!rest.empty() && sign->after.empty()) {
            const std::string prefix = numeric::field("name", sign->words) + std::string(common::TOKEN_BREAK);
            branches(rest, end, out, -2.0, prefix);
        } else if (!rest.empty() && common::is_ascii_digit(static_cast<unsigned char>(rest[0]))) {
            // The number is read as if written with its ending ("10-ზე"), never as written.
            const std::string compared = std::string(rest) + "-ზე";
            const std::string suffix = std::string(common::TOKEN_BREAK) + numeric::field("name", sign->after);
            const size_t first = out.size();
            branches(compared, end, out, -2.0, {}, suffix);
            out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                     [](const lattice::Candidate & c) { return c.id == FALLBACK_ID; }),
                      out.end());
        }
        return;
    }
    // A plus sign before a percentage or a temperature is said (+2,5%-ით).
    if (common::starts_with(s, "+") && s.size() > 1 && common::is_ascii_digit(static_cast<unsigned char>(s[1])) &&
        (s.find('%') != std::string::npos || s.find("°") != std::string::npos)) {
        branches(s, profile, end, out, 0, {});
        branches(std::string_view(s).substr(1), end, out, 0,
                 numeric::field("name", "პლუს") + std::string(common::TOKEN_BREAK));
        return;
    }
    if (triggered) {
        branches(s, profile, end, out, 0, {});
        return;
    }
    if (const std::optional<std::string> days = weekday_span(s)) {
        out.push_back({numeric::field("name", common::nbsp_for_blanks(*days)), end, WHITELIST_WEIGHT, WHITELIST_ID});
        return;
    }
    push(out, end, lookup(Table::WHITELIST, s) ? WHITELIST_WEIGHT : FALLBACK_WEIGHT,
         lookup(Table::WHITELIST, s) ? WHITELIST_ID : FALLBACK_ID);
}

// Whether a blank and a word that takes_short_number follow `end`.
bool before_short_number(std::u32string_view chars, size_t end) {
    if (end + 1 >= chars.size() || chars[end] != ' ') {
        return false;
    }
    size_t e = end + 1;
    while (e < chars.size() && e - end <= 24 && common::is_alphabetic(chars[e])) {
        ++e;
    }
    return e < chars.size() && common::is_alphabetic(chars[e]) ? false
                                                               : graph_utils::takes_short_number(text::encode_utf8(chars.substr(end + 1, e - end - 1)));
}

// Whether a section's word and a blank stand before `start` ("მუხლი 5"): the number names it
// and counts nothing after it.
bool after_section_word(std::u32string_view chars, size_t start) {
    if (start < 2 || chars[start - 1] != ' ') {
        return false;
    }
    size_t b = start - 1;
    while (b > 0 && start - b <= 24 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    return (b == 0 || !common::is_alphabetic(chars[b - 1])) &&
           context::pre_word(text::encode_utf8(chars.substr(b, start - 1 - b)));
}

// A coordinate at `start` ("41°43′N", "44°47′ ა. გ."): where it ends and its words,
// ორმოცდაერთი გრადუსი ორმოცდასამი წუთი ჩრდილოეთის განედი.
std::optional<std::pair<size_t, std::string>> coordinate(std::u32string_view chars, size_t start) {
    static constexpr std::string_view SIDES[] = {"ჩრდილოეთის განედი", "სამხრეთის განედი", "აღმოსავლეთის გრძედი",
                                                 "დასავლეთის გრძედი"};
    const std::optional<common::Coordinate> written =
        common::coordinate_at(chars, start, {{U" ჩ. გ.", 'N'}, {U" ს. გ.", 'S'}, {U" ა. გ.", 'E'}, {U" დ. გ.", 'W'}});
    if (!written) {
        // Decimal degrees: "41.72° N" ორმოცდაერთი მთელი სამოცდათორმეტი გრადუსი ჩრდილოეთის განედი.
        const std::optional<common::DecimalSidedAngle> angle = common::decimal_sided_angle_at(chars, start);
        // Whole degrees: "41° N" ორმოცდაერთი გრადუსი ჩრდილოეთის განედი.
        const std::optional<common::SidedAngle> whole = angle ? std::nullopt : common::sided_angle_at(chars, start);
        if (whole && whole->parts[0] && !whole->parts[1]) {
            return std::make_pair(whole->end, common::nbsp_for_blanks(*graph_utils::cardinal(*whole->parts[0]) +
                                                                      " გრადუსი " + std::string(SIDES[whole->side])));
        }
        if (!angle) {
            return std::nullopt;
        }
        const std::string fraction = text::encode_utf8(angle->fraction);
        const size_t zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
        std::string words = *graph_utils::cardinal(text::encode_utf8(angle->whole)) + " მთელი";
        for (size_t i = 0; i < zeros; ++i) {
            words += " ნული";
        }
        if (zeros < fraction.size()) {
            words += " " + *graph_utils::cardinal(fraction.substr(zeros));
        }
        words += " გრადუსი " + std::string(SIDES[angle->side]);
        return std::make_pair(angle->end, common::nbsp_for_blanks(words));
    }
    const auto & sec = written->seconds;
    std::string words = *graph_utils::cardinal(written->degrees) + " გრადუსი " +
                        *graph_utils::cardinal(written->minutes) + " წუთი" +
                        (sec ? " " + *graph_utils::cardinal(*sec) + " წამი" : "");
    if (written->side) {
        words += " " + std::string(SIDES[*written->side]);
    }
    return std::make_pair(written->end, common::nbsp_for_blanks(words));
}

// A note with its sharp or flat at `start` ("C♯", "B♭", "F# მინორი"; "#" only before a key):
// where it ends and its name, დო დიეზი, სი ბემოლი.
std::optional<std::pair<size_t, std::string>> note(std::u32string_view chars, size_t start) {
    static constexpr std::string_view NAMES[] = {"დო", "რე", "მი", "ფა", "სოლ", "ლა", "სი"};
    const std::optional<common::Note> n = common::note_at(chars, start, {U" მაჟორ", U" მინორ"});
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(n->end,
                          std::string(NAMES[n->letter]) + std::string(common::NBSP) + (n->flat ? "ბემოლი" : "დიეზი"));
}

// A ratio beside the word that names it ("განზავება 1:10", "1:50 მასშტაბით"): where it ends
// and its words, ერთი ათზე, not a clock time.
std::optional<std::pair<size_t, std::string>> ratio(std::u32string_view chars, size_t start) {
    const std::optional<common::ColonRatio> r = common::named_ratio(
        chars, start, {U"განზავ", U"თანაფარდ", U"ფარდობ", U"შეფარდ", U"მასშტაბ", U"პროპორც", U"ნარევ"});
    if (!r || r->right[0] == '0') {
        return std::nullopt;
    }
    const std::optional<std::string> left = graph_utils::cardinal(text::encode_utf8(r->left));
    const std::optional<std::string> right = graph_utils::cardinal(text::encode_utf8(r->right));
    if (!left || !right) {
        return std::nullopt;
    }
    return std::make_pair(r->end, common::nbsp_for_blanks(*left + " " + graph_utils::glue_suffix(*right, "ზე")));
}

// A mobile number of nine digits after a telephone word ("ტელ.: 599123456"): where it ends and its
// words in the groups it is read in, 599 12 34 56.
std::optional<std::pair<size_t, std::string>> mobile_number(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"ტელ.:", U"ტელ:", U"ტელ.", U"ტელეფონი:",
                                                    U"მობ.:", U"მობ:", U"მობ."};
    const size_t end = common::digit_run_end(chars, start);
    if (end != start + 9 || chars[start] != '5' || (end < chars.size() && common::is_alphanumeric(chars[end])) ||
        !common::any_word_before(chars, start, WORDS)) {
        return std::nullopt;
    }
    // As the groups are read when written apart: a group led by zero digit by digit.
    const std::string digits = text::encode_utf8(chars.substr(start, 9));
    std::string words;
    for (const auto & [at, size] : {std::pair<size_t, size_t>{0, 3}, {3, 2}, {5, 2}, {7, 2}}) {
        const std::string group = digits.substr(at, size);
        words +=
            (words.empty() ? "" : " ") + (group[0] == '0' ? *electronic::digits(group) : *graph_utils::cardinal(group));
    }
    return std::make_pair(end, words);
}

// A seat, gate, row or runway with its letter at `start` after its word ("ადგილი 23A", "ზოლი
// 27L"): where it ends and its words, the letter no unit.
std::optional<std::pair<size_t, std::string>> seat_number(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view WORDS[] = {U"ადგილი ", U"სავარძელი ", U"კარიბჭე ", U"რიგი ", U"ზოლი "};
    size_t e = start;
    while (e < chars.size() && e - start < 4 && common::is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == start || e >= chars.size() || chars[e] < 'A' || chars[e] > 'Z' ||
        (e + 1 < chars.size() && common::is_alphanumeric(chars[e + 1])) ||
        std::none_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
            return start >= w.size() && chars.substr(start - w.size(), w.size()) == w;
        })) {
        return std::nullopt;
    }
    const std::optional<std::string> n = graph_utils::cardinal(text::encode_utf8(chars.substr(start, e - start)));
    if (!n) {
        return std::nullopt;
    }
    return std::make_pair(e + 1, *n + std::string(common::NBSP) + static_cast<char>(chars[e]));
}

// A tyre's load index and speed letter after its size at `start` ("R16 91V"): where it ends and
// its words, ოთხმოცდათერთმეტი V, the letter no unit.
std::optional<std::pair<size_t, std::string>> tyre_load_index(std::u32string_view chars, size_t start) {
    const size_t end = common::tyre_load_index_end(chars, start);
    if (end == start) {
        return std::nullopt;
    }
    return std::make_pair(end, *graph_utils::cardinal(text::encode_utf8(chars.substr(start, end - 1 - start))) +
                                   std::string(common::NBSP) + static_cast<char>(chars[end - 1]));
}

std::string cardinal_tag(bool negative, std::string_view words) {
    const std::string integer = numeric::field("integer", words);
    return numeric::tag("cardinal", negative ? numeric::field("negative", "true") + " " + integer : integer);
}

// Whether a blank and the word წინ ("ago") follow `end`.
bool before_ago(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view AGO = U" წინ";
    return chars.substr(end, AGO.size()) == AGO &&
           (end + AGO.size() == chars.size() || !common::is_alphabetic(chars[end + AGO.size()]));
}

// A period's genitive, as its abbreviation is read before წინ: "10 წთ წინ" is ათი წუთის წინ.
std::string_view period_genitive(std::string_view unit) {
    static constexpr std::pair<std::string_view, std::string_view> GENITIVES[] = {
        {"წამი", "წამის"},   {"წუთი", "წუთის"}, {"საათი", "საათის"}, {"დღე", "დღის"},
        {"კვირა", "კვირის"}, {"თვე", "თვის"},   {"წელი", "წლის"},
    };
    for (const auto & [nominative, genitive] : GENITIVES) {
        if (unit == nominative) {
            return genitive;
        }
    }
    return unit;
}

std::string measure_text(std::string_view s, const MeasureReading & r, bool ago) {
    const std::string_view n_raw = s.substr(0, r.number_bytes);
    std::string_view n = n_raw;
    while (!n.empty() && (n.back() == ' ' || n.back() == '\t' || n.back() == '\n' || n.back() == '\r')) {
        n.remove_suffix(1);
    }
    while (common::ends_with(n, common::NBSP)) {
        n.remove_suffix(2);
    }
    const numeric::Split u = numeric::split_suffix(s.substr(r.number_bytes));
    const std::string lower = amount::ascii_lower(u.head);
    std::optional<std::string_view> unit = r.decimal ? std::nullopt : lookup(Table::PERIODS, u.head);
    if (!unit) {
        unit = lookup(Table::GEORGIAN_UNITS, lower);
    }
    if (!unit) {
        unit = lookup(Table::LATIN_UNITS, u.head);
    }
    if (!unit) {
        return {};
    }
    const std::string glued = !u.suffix.empty()        ? amount::glue_unit(*unit, u.suffix)
                              : ago && u.head != *unit ? std::string(period_genitive(*unit))
                                                       : std::string(*unit);
    const std::string units = numeric::field("units", glued);
    if (r.decimal) {
        const auto b = numeric::decimal_body_weight(n);
        return b ? numeric::tag("measure", numeric::tag("decimal", b->first) + " " + units) : std::string();
    }
    const size_t sign = numeric::sign_bytes(n);
    const std::string_view digits = n.substr(sign);
    std::optional<std::string> words;
    const size_t slash = u.head == "mmHg" ? digits.find('/') : std::string_view::npos;
    if (numeric::all_number_cost(digits).accepted) {
        words = graph_utils::number(digits)->first;
        // A unit with an ending of the dative shortens the number: "5 კმ-ზე" is ხუთ კილომეტრზე.
        if (!u.suffix.empty() && graph_utils::takes_short_number(glued)) {
            words = graph_utils::short_number(*words);
        }
    } else if (const auto range = numeric::range_weight(digits)) {
        words = range->first;
    } else if (const auto decimals = numeric::decimal_range(digits)) {
        words = decimals->first;
    } else if (const std::optional<std::string> product = context::e_notation_words(digits)) {
        words = product;
    } else if (slash != std::string_view::npos) {
        // A blood pressure: "120/80 mmHg" is ას ოცი ოთხმოცზე.
        words = numeric::pressure(digits);
    } else if (sign == 0) {
        // A fraction of the unit: "1/2 კგ" ნახევარი კილოგრამი.
        words = numeric::unit_fraction_words(digits);
    }
    return words ? numeric::tag("measure", cardinal_tag(sign > 0, *words) + " " + units) : std::string();
}

// A product or the result of a sum, which the wrapper has written out ("3 × 4 = 12" as
// "3 გამრავლებული 4 უდრის 12"), at `start`: the first factor ends in ჯერ, სამჯერ ოთხი, the
// number after უდრის is in the dative, უდრის თორმეტს, and a divisor takes ზე, გაყოფილი ორზე.
std::optional<std::pair<size_t, std::string>> arithmetic(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view TIMES = U" გამრავლებული ";
    static constexpr std::u32string_view EQUALS = U"უდრის ";
    static constexpr std::u32string_view DIVIDED = U" გაყოფილი ";
    const size_t end = common::digit_run_end(chars, start);
    const std::optional<std::string> words =
        end > start ? graph_utils::cardinal(text::encode_utf8(chars.substr(start, end - start))) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    if (common::starts_with(chars, end, TIMES) && common::is_ascii_digit(common::char_at(chars, end + TIMES.size()))) {
        const bool final_i = common::ends_with(*words, "ი");
        return std::make_pair(
            end + TIMES.size() - 1,
            (final_i ? words->substr(0, words->size() - std::string_view("ი").size()) : *words) + "ჯერ");
    }
    const auto after = [&](std::u32string_view word) {
        return start >= word.size() && chars.substr(start - word.size(), word.size()) == word;
    };
    const bool after_equals = after(EQUALS);
    if ((after_equals || after(DIVIDED)) && !common::is_alphanumeric(common::char_at(chars, end)) &&
        !(text::among(U".,", common::char_at(chars, end)) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return std::make_pair(end, graph_utils::glue_suffix(*words, after_equals ? "ს" : "ზე"));
    }
    return std::nullopt;
}

// "5 ≠ 3": ხუთი არ უდრის სამს.
std::string not_equal_words(std::string_view first, std::string_view second) {
    return std::string(first) + " არ უდრის " + graph_utils::glue_suffix(second, "ს");
}

// The words of `digits` with `suffix` after `sign`.
std::optional<std::string> after_sign(std::string_view sign, std::string_view digits, std::string_view suffix) {
    const std::optional<std::string> words = graph_utils::cardinal(digits);
    return words ? std::optional(std::string(sign) + " " + graph_utils::glue_suffix(*words, suffix)) : std::nullopt;
}

// "√2": ფესვი ორიდან.
std::optional<std::string> root_words(std::string_view digits) {
    return after_sign("ფესვი", digits, "დან");
}

// "10 / 2": ათი გაყოფილი ორზე.
std::optional<std::string> divided_words(std::string_view digits) {
    return after_sign("გაყოფილი", digits, "ზე");
}

// A race time: "1:23,45" ერთი წუთი ოცდასამი წამი და ორმოცდახუთი მეასედი.
std::string race_words(const common::TimedRace & race) {
    const auto number = [](const std::string & digits) { return *graph_utils::cardinal(digits); };
    std::string out = race.minutes == "0" ? "" : number(race.minutes) + " წუთი ";
    out += number(race.seconds) + " წამი";
    const size_t first = race.fraction.find_first_not_of('0');
    if (first == std::string::npos) {
        return out;
    }
    static constexpr std::string_view PARTS[] = {" მეათედი", " მეასედი", " მეათასედი"};
    return out + " და " + number(race.fraction.substr(first)) + std::string(PARTS[race.fraction.size() - 1]);
}

// A lap time written with a point and one to three digits of its fraction, or with a comma and
// three ("1:23.45", "1:32,456"), which the race times with a comma leave, no ".000" of a map's
// scale ("1:50.000"): where it ends and its words, ერთი წუთი ოცდათორმეტი წამი და ოთხას
// ორმოცდათექვსმეტი მეათასედი.
std::optional<std::pair<size_t, std::string>> lap_time(std::u32string_view chars, size_t start) {
    std::optional<common::TimedRace> race = common::fractional_race_time(chars, start, U'.');
    if (!race) {
        race = common::fractional_race_time(chars, start, U',');
        race = race && race->fraction.size() == 3 ? race : std::nullopt;
    }
    return race && race->fraction != "000" ? std::optional(std::make_pair(race->end, race_words(*race))) : std::nullopt;
}

// A race time with a case ending after a dash, which joins its last word: "1:23,45-ით" ერთი
// წუთი ოცდასამი წამი და ორმოცდახუთი მეასედით.
std::optional<std::pair<size_t, std::string>> race_with_ending(std::u32string_view chars, size_t start) {
    constexpr size_t LONGEST_ENDING = 16;
    const std::optional<common::TimedRace> race = common::timed_race(chars, start, true);
    if (!race || common::char_at(chars, race->end) != '-') {
        return std::nullopt;
    }
    size_t end = race->end + 1;
    while (end < chars.size() && end - race->end <= LONGEST_ENDING && numeric::is_georgian_letter(chars[end])) {
        ++end;
    }
    if (end == race->end + 1 || end - race->end > LONGEST_ENDING || (end < chars.size() && !is_boundary(chars[end]))) {
        return std::nullopt;
    }
    const std::string words = race_words(*race);
    const size_t last = words.rfind(' ') + 1;
    return std::make_pair(
        end, words.substr(0, last) +
                 graph_utils::glue_suffix(std::string_view(words).substr(last),
                                          text::encode_utf8(chars.substr(race->end + 1, end - race->end - 1))));
}

// A time taken of hours, minutes and seconds, "1:03:12" ერთი საათი, სამი წუთი და თორმეტი წამი, tenths
// too ("1:02:03.4" … სამი წამი და ოთხი მეათედი), perhaps with "-ით" joined to its last word, or "-ში"
// by a race's word ("მარათონი 2:55:12-ში"); another ending ("06:42:10-ზე") keeps a clock time, and so
// does no fraction, "-ით" or race's word by it.
std::optional<std::pair<size_t, std::string>> time_taken(std::u32string_view chars, size_t start) {
    const std::optional<common::TimeTaken> taken = common::time_taken(chars, start);
    const auto race_near = [&] {
        return common::race_stem_near(chars, start, taken->end,
                                      {U"ფინიშ", U"მარათონ", U"ნახევარმარათონ", U"დრო", U"კმ", U"კილომეტრ", U"რბოლ",
                                       U"გაიმარჯვ", U"დაასრულ", U"შედეგ", U"რეკორდ", U"ირბინ"});
    };
    const bool within = taken && common::starts_with(chars, taken->end, U"-ში") && race_near();
    const bool ending = taken && (within || common::starts_with(chars, taken->end, U"-ით"));
    if (!taken || (ending && numeric::is_georgian_letter(common::char_at(chars, taken->end + 3))) ||
        (!ending && taken->fraction.empty() && !race_near()) ||
        (!ending && common::char_at(chars, taken->end) == '-' &&
         numeric::is_georgian_letter(common::char_at(chars, taken->end + 1)))) {
        return std::nullopt;
    }
    const auto number = [](uint64_t value) { return *graph_utils::cardinal(std::to_string(value)); };
    const common::RaceDuration & race = taken->race;
    std::vector<std::string> parts;
    if (race.hours > 0) {
        parts.push_back(number(race.hours) + " საათი");
    }
    if (race.minutes > 0) {
        parts.push_back(number(race.minutes) + " წუთი");
    }
    const size_t first = taken->fraction.find_first_not_of(U'0');
    if (race.seconds > 0 || first != std::u32string_view::npos) {
        parts.push_back(number(race.seconds) + " წამი");
    }
    if (first != std::u32string_view::npos) {
        parts.back() += " და " + *graph_utils::cardinal(text::encode_utf8(taken->fraction.substr(first))) +
                        (taken->fraction.size() == 1 ? " მეათედი" : " მეასედი");
    }
    std::string words = parts.empty() ? std::string() : parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        words += (i + 1 == parts.size() && first == std::u32string_view::npos ? " და " : ", ") + parts[i];
    }
    if (words.empty()) {
        return std::nullopt;
    }
    if (!ending) {
        return std::make_pair(taken->end, words);
    }
    size_t last = words.rfind(' ') + 1;
    // Before "-ში" the number drops its final ი: "ოც წამში".
    constexpr std::string_view I = "ი";
    if (within && common::ends_with(std::string_view(words).substr(0, last - 1), I)) {
        words.erase(last - 1 - I.size(), I.size());
        last -= I.size();
    }
    return std::make_pair(
        taken->end + 3,
        words.substr(0, last) + graph_utils::glue_suffix(std::string_view(words).substr(last), within ? "ში" : "ით"));
}

// Hours and minutes written short, "2h 15m" ორი საათი თხუთმეტი წუთი, a pack, a tyre size, a
// pace or a rating in stars, "★★★★☆" ხუთიდან ოთხი ვარსკვლავი, at `start`: its end and its words.
std::optional<std::pair<size_t, std::string>> short_marks(std::u32string_view chars, size_t start) {
    const auto number = [](size_t value) { return *graph_utils::cardinal(std::to_string(value)); };
    static constexpr std::array<std::string_view, 10> DIGITS = {"ნული", "ერთი",  "ორი",   "სამი", "ოთხი",
                                                                "ხუთი", "ექვსი", "შვიდი", "რვა",  "ცხრა"};
    // A chemical's CAS number: "CAS 7647-14-5" შვიდი ექვსი ოთხი შვიდი, ერთი ოთხი, ხუთი.
    if (const std::optional<common::DigitWords> cas = common::cas_number(chars, start, DIGITS)) {
        return std::make_pair(cas->end, cas->words);
    }
    // An account's or a code's number of six digits or more after its word, digit by digit:
    // "აბონენტის ნომერი: 1002345678" ერთი ნული ნული ორი …; so is one in groups of seven digits
    // or more ("შეკვეთის ნომერი 123-4567890").
    if (const std::optional<common::DigitWords> id = common::identifier_digits(
            chars, start,
            {U"ნომერი:", U"ნომერი", U"კოდი:", U"კოდი", U"ანგარიში:", U"ანგარიში", U"რეფ.", U"Ref.", U"ref."}, DIGITS);
        id && (common::digit_run_end(chars, start) - start >= 6 ||
               std::count_if(chars.begin() + start, chars.begin() + id->end, common::is_ascii_digit) >= 7)) {
        return std::make_pair(id->end, id->words);
    }
    // Marks out of their scale beside the word for them, and a lap of the laps, a floor of the
    // floors or an episode of the episodes after its word, no fraction: "87/100 ქულა" ასიდან
    // ოთხმოცდაშვიდი ქულა, "წრე 52/57", "სართული 3/9" ცხრიდან სამი, "სერია 5/10".
    static constexpr std::u32string_view MARK_WORDS[] = {U"ქულა",      U"ქულა:", U"ქულები",  U"ქულები:",  U"ქულით",
                                                         U"წრე",       U"წრე:",  U"სართული", U"სართული:", U"შეფასება",
                                                         U"შეფასება:", U"სერია", U"ნაწილი"};
    if (const std::optional<common::SlashNumbers> marks = common::slash_numbers(chars, start);
        marks && marks->first[0] != '0' && marks->second[0] != '0' &&
        (common::any_word_before(chars, start, MARK_WORDS) || common::starts_with(chars, marks->end, U" ქულ"))) {
        return std::make_pair(marks->end, graph_utils::glue_suffix(*graph_utils::cardinal(marks->second), "დან") + " " +
                                              *graph_utils::cardinal(marks->first));
    }
    if (const std::optional<common::NumberPair> hm = common::hours_minutes(chars, start)) {
        return std::make_pair(hm->end, number(std::stoul(hm->first)) + " საათი " + number(std::stoul(hm->second)) +
                                           " წუთი");
    }
    // A pack before its size: "6x 0,5 ლ" ექვსი გამრავლებული ნული მთელი ხუთი ლიტრი.
    const size_t count_end = common::digit_run_end(chars, start);
    if (count_end > start && count_end - start <= 3 && common::char_at(chars, count_end) == 'x' &&
        common::char_at(chars, count_end + 1) == ' ' && common::is_ascii_digit(common::char_at(chars, count_end + 2))) {
        return std::make_pair(count_end + 1, number(std::stoul(text::encode_utf8(chars.substr(start, count_end - start)))) +
                                                 " გამრავლებული");
    }
    // A metric screw of whole numbers: "M8×40" M რვაჯერ ორმოცი, as "8×40" reads.
    if (const size_t end = common::metric_screw_end(chars, start, U','); end != start) {
        const size_t sign = common::digit_run_end(chars, start + 1);
        const std::string length = text::encode_utf8(chars.substr(sign + 1, end - sign - 1));
        if (common::all_ascii_digits(length)) {
            const std::string diameter = text::encode_utf8(chars.substr(start + 1, sign - start - 1));
            return std::make_pair(end, "M " + graph_utils::glue_suffix(*graph_utils::cardinal(diameter), "ჯერ") + " " +
                                           *graph_utils::cardinal(length));
        }
    }
    // A tyre size: "205/55 R16" ორას ხუთი ორმოცდათხუთმეტი R თექვსმეტი.
    const size_t width_end = common::digit_run_end(chars, start);
    const size_t ratio_end = common::char_at(chars, width_end) == '/' ? common::digit_run_end(chars, width_end + 1) : 0;
    const size_t letters = ratio_end + (common::char_at(chars, ratio_end) == ' ' ? 1 : 0);
    const size_t rim = letters + (common::starts_with(chars, letters, U"ZR") ? 2 : common::char_at(chars, letters) == 'R' ? 1 : 0);
    if (width_end == start + 3 && ratio_end == width_end + 3 && rim > letters && common::digit_run_end(chars, rim) == rim + 2 &&
        (rim + 2 == chars.size() || !common::is_alphanumeric(chars[rim + 2]))) {
        const auto digits = [&](size_t from, size_t to) { return std::stoul(text::encode_utf8(chars.substr(from, to - from))); };
        return std::make_pair(rim + 2, number(digits(start, width_end)) + " " + number(digits(width_end + 1, ratio_end)) + " " +
                                           text::encode_utf8(chars.substr(letters, rim - letters)) + " " +
                                           number(digits(rim, rim + 2)));
    }
    // A pace: "5:20/km" ხუთი წუთი და ოცი წამი კილომეტრზე.
    if (const std::optional<common::Pace> pace = common::pace(chars, start, {U"/km", U"/კმ"});
        pace && (pace->end == chars.size() || !common::is_alphanumeric(chars[pace->end]))) {
        const size_t s = std::stoul(pace->seconds);
        return std::make_pair(pace->end, number(std::stoul(pace->minutes)) + " წუთი" +
                                             (s == 0 ? std::string() : " და " + number(s) + " წამი") + " კილომეტრზე");
    }
    // Hours and minutes before the hour's sign, in a pace's shape: "1:30 სთ" ერთი საათი და ოცდაათი წუთი.
    if (const std::optional<common::Pace> hm = common::pace(chars, start, {U" სთ", U"სთ"});
        hm && (hm->end == chars.size() || (!common::is_alphanumeric(chars[hm->end]) && chars[hm->end] != '-'))) {
        const size_t m = std::stoul(hm->seconds);
        return std::make_pair(hm->end, number(std::stoul(hm->minutes)) + " საათი" +
                                           (m == 0 ? std::string() : " და " + number(m) + " წუთი"));
    }
    if (const std::optional<common::Stars> stars = common::stars(chars, start)) {
        const std::string filled = number(stars->filled) + " ვარსკვლავი";
        return std::make_pair(stars->end, stars->filled == stars->total
                                              ? filled
                                              : graph_utils::glue_suffix(number(stars->total), "დან") + " " + filled);
    }
    return std::nullopt;
}

// A range and a word after it that ends in "up to" at `start` ("6-12 წლამდე", whole hours
// "10:00–18:00 საათამდე"): the word says the end once, so the range ends in the short number,
// ექვსიდან თორმეტ წლამდე. Its end and words.
std::optional<std::pair<size_t, std::string>> range_before_upto(std::u32string_view chars, size_t start) {
    const auto digits_end = [&](size_t p) {
        size_t e = p;
        while (e < chars.size() && e - p < 7 && common::is_ascii_digit(chars[e])) {
            ++e;
        }
        return e;
    };
    const size_t low_end = digits_end(start);
    const bool hours = low_end > start && low_end - start <= 2 && common::starts_with(chars, low_end, U":00");
    const size_t dash = hours ? low_end + 3 : low_end;
    if (low_end == start || !text::among(U"-\u2013", common::char_at(chars, dash))) {
        return std::nullopt;
    }
    const size_t high_end = digits_end(dash + 1);
    const size_t end =
        hours && high_end - dash - 1 <= 2 && common::starts_with(chars, high_end, U":00") ? high_end + 3 : high_end;
    if (high_end == dash + 1 || (hours && end == high_end) || common::char_at(chars, end) != ' ') {
        return std::nullopt;
    }
    size_t e = end + 1;
    while (e < chars.size() && e - end <= 24 && common::is_alphabetic(chars[e])) {
        ++e;
    }
    static constexpr std::u32string_view UPTO = U"მდე";
    if (e - end - 1 <= UPTO.size() || (e < chars.size() && common::is_alphabetic(chars[e])) ||
        chars.substr(e - UPTO.size(), UPTO.size()) != UPTO) {
        return std::nullopt;
    }
    // An hour is said without its leading zero: "09:00" ცხრა.
    const auto side = [&](size_t from, size_t to) {
        const std::string digits = text::encode_utf8(chars.substr(from, to - from));
        return graph_utils::number(hours ? std::to_string(std::stoul(digits)) : digits);
    };
    const auto low = side(start, low_end);
    const auto high = side(dash + 1, high_end);
    if (!low || !high) {
        return std::nullopt;
    }
    return std::make_pair(e, graph_utils::glue_suffix(low->first, "დან") + " " +
                                 graph_utils::short_number(high->first) + " " +
                                 text::encode_utf8(chars.substr(end + 1, e - end - 1)));
}

// A spaced equals sign at `start` between two numbers, one of them a fraction ("1/2 = 2/4",
// "4/2 = 2"), with the number after it: უდრის and that number in the dative, ორ მეოთხედს,
// ნახევარს, ორს. Its end and its words.
std::optional<std::pair<size_t, std::string>> fraction_equals(std::u32string_view chars, size_t start) {
    if (common::char_at(chars, start) != '=' || start < 2 || chars[start - 1] != ' ' ||
        common::char_at(chars, start + 1) != ' ' || !common::is_ascii_digit(chars[start - 2])) {
        return std::nullopt;
    }
    size_t left = start - 2;
    while (left > 0 && start - left < 16 && common::is_ascii_digit(chars[left - 1])) {
        --left;
    }
    const bool fraction_before = left > 1 && chars[left - 1] == '/' && common::is_ascii_digit(chars[left - 2]);
    const size_t first = start + 2;
    const size_t numerator_end = common::digit_run_end(chars, first);
    const bool fraction_after = numerator_end > first && common::char_at(chars, numerator_end) == '/';
    const size_t end = fraction_after ? common::digit_run_end(chars, numerator_end + 1) : numerator_end;
    const char32_t after = common::char_at(chars, end);
    // A decimal after a fraction: "1/3 = 0,33" უდრის ნული მთელი ოცდაცამეტს.
    const size_t decimal_end = common::char_at(chars, numerator_end) == ',' && !fraction_after
                                   ? common::digit_run_end(chars, numerator_end + 1)
                                   : numerator_end;
    if (fraction_before && numerator_end > first && numerator_end - first <= 3 &&
        (chars[first] != '0' || numerator_end == first + 1) && decimal_end > numerator_end + 1 &&
        decimal_end - numerator_end <= 7 && !common::is_alphanumeric(common::char_at(chars, decimal_end)) &&
        !(text::among(U".,", common::char_at(chars, decimal_end)) &&
          common::is_ascii_digit(common::char_at(chars, decimal_end + 1)))) {
        const std::string fraction =
            text::encode_utf8(chars.substr(numerator_end + 1, decimal_end - numerator_end - 1));
        const size_t zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
        std::string words =
            (chars[first] == '0'
                 ? std::string("ნული")
                 : *graph_utils::cardinal(text::encode_utf8(chars.substr(first, numerator_end - first)))) +
            " მთელი";
        for (size_t i = 0; i < zeros; ++i) {
            words += " ნული";
        }
        words += zeros < fraction.size() ? " " + *graph_utils::cardinal(fraction.substr(zeros)) : "";
        return std::make_pair(decimal_end, "უდრის " + graph_utils::glue_suffix(words, "ს"));
    }
    if (numerator_end == first || numerator_end - first > 3 || chars[first] == '0' ||
        (fraction_after && end == numerator_end + 1) || end - numerator_end > 4 ||
        !(fraction_before || fraction_after) || common::is_alphanumeric(after) || after == '/' ||
        (text::among(U".,", after) && common::is_ascii_digit(common::char_at(chars, end + 1)))) {
        return std::nullopt;
    }
    const std::string numerator = text::encode_utf8(chars.substr(first, numerator_end - first));
    const std::optional<std::string> count = graph_utils::cardinal(numerator);
    if (!fraction_after) {
        return count ? std::optional(std::make_pair(end, "უდრის " + graph_utils::glue_suffix(*count, "ს")))
                     : std::nullopt;
    }
    const std::string denominator = text::encode_utf8(chars.substr(numerator_end + 1, end - numerator_end - 1));
    std::optional<std::string> part =
        denominator[0] != '0' && denominator != "1" ? graph_utils::ordinal(denominator) : std::nullopt;
    if (!count || !part) {
        return std::nullopt;
    }
    if (numerator == "1" && denominator == "2") {
        return std::make_pair(end, std::string("უდრის ნახევარს"));
    }
    // The ordinal without its final ე, then ედს; the count before it drops its final ი.
    if (common::ends_with(*part, "ე")) {
        part->resize(part->size() - std::string_view("ე").size());
    }
    const std::string_view bare = common::ends_with(*count, "ი")
                                      ? std::string_view(*count).substr(0, count->size() - std::string_view("ი").size())
                                      : std::string_view(*count);
    return std::make_pair(end, "უდრის " + std::string(bare) + " " + *part + "ედს");
}

// Fuel use at `start`, "5,5 ლ/100 კმ" ხუთი მთელი ხუთი ლიტრი ას კილომეტრზე, "16,5 kWh/100 km" in
// კილოვატ-საათი: its end and its tag.
std::optional<std::pair<size_t, std::string>> fuel_use(std::u32string_view chars, size_t start) {
    size_t number_end = common::digit_run_end(chars, start);
    const char32_t mark = common::char_at(chars, number_end);
    if (number_end > start && (mark == ',' || mark == '.') && common::digit_run_end(chars, number_end + 1) > number_end + 1) {
        number_end = common::digit_run_end(chars, number_end + 1);
    }
    size_t p = number_end + (common::char_at(chars, number_end) == ' ' ? 1 : 0);
    static constexpr std::u32string_view LITRES[] = {U"l/100", U"L/100", U"ლ/100"};
    const bool energy = common::starts_with(chars, p, U"kWh/100");
    if (number_end == start ||
        (!energy && std::none_of(std::begin(LITRES), std::end(LITRES),
                                 [&](std::u32string_view l) { return common::starts_with(chars, p, l); }))) {
        return std::nullopt;
    }
    p += energy ? 7 : 5;
    p += common::char_at(chars, p) == ' ' ? 1 : 0;
    if (!(common::starts_with(chars, p, U"km") || common::starts_with(chars, p, U"კმ")) ||
        (p + 2 < chars.size() && common::is_alphanumeric(chars[p + 2]))) {
        return std::nullopt;
    }
    const std::string number = text::encode_utf8(chars.substr(start, number_end - start));
    const std::optional<std::string> whole = graph_utils::cardinal(number);
    const std::optional<numeric::Reading> decimal = whole ? std::nullopt : numeric::decimal_body_weight(number);
    if (!whole && !decimal) {
        return std::nullopt;
    }
    return std::make_pair(
        p + 2,
        numeric::tag("measure",
                     (whole ? cardinal_tag(false, *whole) : numeric::tag("decimal", decimal->first)) + " " +
                         numeric::field("units", energy ? "კილოვატ-საათი ას კილომეტრზე" : "ლიტრი ას კილომეტრზე")));
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start > 0 && !is_boundary(chars[start - 1])) {
        return;
    }
    if (start == 0) {
        measures().clear();
    }
    if (const std::optional<std::pair<size_t, std::string>> marks = short_marks(chars, start)) {
        out.push_back({cardinal_tag(false, marks->second), marks->first, WHITELIST_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> sum = arithmetic(chars, start)) {
        out.push_back({cardinal_tag(false, sum->second), sum->first, WHITELIST_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> range = range_before_upto(chars, start)) {
        out.push_back({cardinal_tag(false, range->second), range->first, WHITELIST_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> equals = fraction_equals(chars, start)) {
        out.push_back({numeric::field("name", common::nbsp_for_blanks(equals->second)), equals->first, SEAT_WEIGHT,
                       WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> fuel = fuel_use(chars, start)) {
        out.push_back({fuel->second, fuel->first, WHITELIST_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> mobile = mobile_number(chars, start)) {
        out.push_back({numeric::field("name", common::nbsp_for_blanks(mobile->second)), mobile->first, SEAT_WEIGHT,
                       WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> seat = seat_number(chars, start)) {
        out.push_back({numeric::field("name", seat->second), seat->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> lap = lap_time(chars, start)) {
        out.push_back(
            {numeric::field("name", common::nbsp_for_blanks(lap->second)), lap->first, WHITELIST_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> tyre = tyre_load_index(chars, start)) {
        out.push_back({numeric::field("name", tyre->second), tyre->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> place = coordinate(chars, start)) {
        out.push_back({numeric::field("name", place->second), place->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> key = note(chars, start)) {
        out.push_back({numeric::field("name", key->second), key->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> r = ratio(chars, start)) {
        out.push_back({numeric::field("name", r->second), r->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    // A gap to another racer: "+0:42" პლუს ორმოცდაორი წამი, "+1:05" პლუს ერთი წუთი და ხუთი წამი.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start); gap && gap->hours == 0) {
        const std::string minutes = std::to_string(gap->minutes), seconds = std::to_string(gap->seconds);
        std::string words = "პლუს";
        if (minutes != "0") {
            words += " " + *graph_utils::cardinal(minutes) + " წუთი";
        }
        if (seconds != "0" || minutes == "0") {
            words += (minutes != "0" ? " და " : " ") + *graph_utils::cardinal(seconds) + " წამი";
        }
        out.push_back({numeric::field("name", common::nbsp_for_blanks(words)), gap->end, SEAT_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> race = race_with_ending(chars, start)) {
        out.push_back(
            {numeric::field("name", common::nbsp_for_blanks(race->second)), race->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    if (const std::optional<std::pair<size_t, std::string>> taken = time_taken(chars, start)) {
        out.push_back(
            {numeric::field("name", common::nbsp_for_blanks(taken->second)), taken->first, SEAT_WEIGHT, WHITELIST_ID});
    }
    // A currency's sign after an amount and a blank is that amount's, none before the next number:
    // "10 000 ₾ 24 თვით" is ათი ათასი ლარი ოცდაოთხი თვით.
    if (start >= 2 && chars[start - 1] == ' ' && common::is_ascii_digit(chars[start - 2]) &&
        common::char_at(chars, start + 1) == ' ' && !common::is_alphanumeric(chars[start]) &&
        amount::currency_initial(chars[start])) {
        return;
    }
    thread_local std::string SPAN;
    SPAN.clear();
    SpanProfile profile;
    bool triggered = false;
    bool number_led = false;
    size_t evaluations = 0;
    common::NumberWords numbers;
    for (size_t p = start; p < chars.size() && p - start < MAX_SPAN && evaluations < MAX_EVALUATIONS; ++p) {
        const char32_t c = chars[p];
        if (text::is_lattice_space(c) && !may_cross(chars, p, SPAN, number_led, out)) {
            return;
        }
        if (c == '"' && p > start && common::is_ascii_digit(chars[p - 1]) && common::quote_open(chars, start)) {
            return;
        }
        text::append_utf8(SPAN, c);
        profile.add(c);
        numbers.add(c);
        triggered = triggered || is_trigger(c);
        if (p + 1 == chars.size() || is_boundary(chars[p + 1])) {
            if (!unreadable(numbers, c)) {
                evaluate(SPAN, profile, triggered, p + 1, out);
            }
            ++evaluations;
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    const std::string s = text::encode_utf8(chars.substr(start, candidate.end - start));
    switch (candidate.id) {
        case FALLBACK_ID:
            candidate.text = numeric::field("name", s);
            return;
        case WHITELIST_ID:
            if (const auto v = lookup(Table::WHITELIST, s)) {
                candidate.text = numeric::field("name", common::nbsp_for_blanks(*v));
            }
            return;
        case TIME_ID: {
            const size_t colon = s.find(':');
            const auto h = lookup(Table::HOURS, std::string_view(s).substr(0, colon));
            const auto m = lookup(Table::MINUTES, std::string_view(s).substr(colon + 1));
            if (h && m) {
                const bool whole = s.substr(colon + 1) == "00";
                std::string fields = numeric::field(
                    "hours", whole && before_short_number(chars, candidate.end) ? graph_utils::short_number(std::string(*h)) : *h);
                if (!whole) {
                    fields += " " + numeric::field("minutes", *m);
                }
                candidate.text = numeric::tag("time", fields);
            }
            return;
        }
        case DECIMAL_ID: {
            // A case ending after a decimal joins its last word: "2,5-ზე" is ორი მთელი ხუთზე.
            std::optional<numeric::Reading> b = numeric::decimal_body_weight(s);
            if (!b) {
                const numeric::Split split = numeric::split_suffix(s);
                b = split.suffix.empty() ? std::nullopt : numeric::decimal_body_weight(split.head, split.suffix);
            }
            if (b) {
                candidate.text = numeric::tag("decimal", b->first);
            }
            return;
        }
        case MEASURE_ID:
            for (const MeasureReading & r : measures()) {
                if (r.start == start && r.end == candidate.end && r.weight == candidate.weight) {
                    candidate.text = measure_text(s, r, before_ago(chars, candidate.end));
                    return;
                }
            }
            return;
        case CARDINAL_ID: {
            const bool plus = common::starts_with(s, "+");
            const size_t sign = plus ? 1 : numeric::sign_bytes(s);
            if (const auto n = graph_utils::number(std::string_view(s).substr(sign))) {
                const std::string words = before_short_number(chars, candidate.end) && !after_section_word(chars, start)
                                              ? graph_utils::short_number(n->first)
                                              : n->first;
                candidate.text = cardinal_tag(sign > 0 && !plus, plus ? "პლუს " + words : words);
            }
            return;
        }
        case TELEPHONE_ID: {
            const std::vector<std::string> readings = electronic::telephone(s);
            if (!readings.empty()) {
                candidate.text = readings[0];
            }
            return;
        }
        default:
            return;
    }
}

bool Punctuation::is_mark(char32_t c) {
    if (c >= 0x21 && c <= 0x7E) {
        return c != '\\' && !common::is_ascii_letter(c) && !common::is_ascii_digit(c);
    }
    static constexpr std::u32string_view MORE = U"«»჻–—‘’“”„…";
    return MORE.find(c) != std::u32string_view::npos;
}

void Punctuation::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start < chars.size() && is_mark(chars[start])) {
        push(out, start + 1, PUNCT_WEIGHT, 0);
    }
}

void Punctuation::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    candidate.text = numeric::field("name", text::encode_utf8(chars.substr(start, candidate.end - start)));
}

Georgian::Georgian()
    : not_equal_(graph_utils::cardinal, not_equal_words, WHITELIST_WEIGHT),
      math_signs_({graph_utils::cardinal, root_words, divided_words, "პი", "არ უდრის", U"უდრის"}, WHITELIST_WEIGHT),
      race_times_(race_words, WHITELIST_WEIGHT, true),
      formula_({"უდრის", "კვადრატში", "კუბში"}, WHITELIST_WEIGHT),
      classifiers_{&union_, &not_equal_, &math_signs_, &race_times_, &formula_} {}

namespace {

// The text with the kilometre written out after an ordinal number ("23-ე კმ", a road's post, as
// "23-ე კილომეტრი", "23-ე კმ-ზე" as "23-ე კილომეტრზე"), or nothing when it holds none.
std::optional<std::u32string> kilometre_posts(std::u32string_view chars) {
    static constexpr std::u32string_view MARK = U"-ე კმ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(MARK); at != std::u32string_view::npos; at = chars.find(MARK, at + 1)) {
        const size_t end = at + MARK.size();
        if (at == 0 || !common::is_ascii_digit(chars[at - 1]) ||
            (end < chars.size() &&
             (numeric::is_georgian_letter(chars[end]) || chars[end] == '/' || common::is_alphanumeric(chars[end])))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // A case ending after a hyphen joins the stem ("23-ე კმ-ზე" 23-ე კილომეტრზე).
        const bool ending = end + 1 < chars.size() && chars[end] == '-' && numeric::is_georgian_letter(chars[end + 1]);
        out->append(chars.substr(copied, end - 2 - copied)).append(ending ? U"კილომეტრ" : U"კილომეტრი");
        copied = ending ? end + 1 : end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a Georgian IBAN written without blanks ("GE29NB0000000101904917") in its groups
// of four ("GE29 NB00 0000 0101 9049 17"), as it is read spaced; nothing when it holds none.
std::optional<std::u32string> glued_ibans_spaced(std::u32string_view chars) {
    constexpr size_t LENGTH = 22;
    const auto is_capital = [](char32_t c) { return c >= 'A' && c <= 'Z'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"GE"); at != std::u32string_view::npos; at = chars.find(U"GE", at + 1)) {
        const bool shaped = at + LENGTH <= chars.size() && (at == 0 || !common::is_alphanumeric(chars[at - 1])) &&
                            common::digit_run_end(chars, at + 2) == at + 4 && is_capital(chars[at + 4]) &&
                            is_capital(chars[at + 5]) && common::digit_run_end(chars, at + 6) == at + LENGTH &&
                            !common::is_alphanumeric(common::char_at(chars, at + LENGTH));
        if (!shaped) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied));
        for (size_t group = at; group < at + LENGTH; group += 4) {
            out->append(group == at ? U"" : U" ").append(chars.substr(group, std::min<size_t>(4, at + LENGTH - group)));
        }
        copied = at + LENGTH;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each power of numbers the sign words wrote out ("10 ხარისხში 6" of "10^6")
// written with its caret, which the serial reads as an ordinal power (ათი მეექვსე ხარისხში),
// or nothing when it holds none.
std::optional<std::u32string> caret_powers(std::u32string_view chars) {
    constexpr std::u32string_view POWER = U" ხარისხში ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(POWER); at != std::u32string_view::npos; at = chars.find(POWER, at + 1)) {
        size_t base = at;
        while (base > 0 && at - base < 7 && common::is_ascii_digit(chars[base - 1])) {
            --base;
        }
        const size_t exponent = at + POWER.size();
        const size_t end = common::digit_run_end(chars, exponent);
        // No letter, digit or decimal mark of a longer number before the base or after the exponent.
        const bool mark_before =
            base > 1 && text::among(U",.", chars[base - 1]) && common::is_ascii_digit(chars[base - 2]);
        const bool mark_after =
            text::among(U",.", common::char_at(chars, end)) && common::is_ascii_digit(common::char_at(chars, end + 1));
        if (base == at || at - base > 6 || end == exponent || end - exponent > 3 || mark_before || mark_after ||
            (base > 0 && common::is_alphanumeric(chars[base - 1])) ||
            common::is_alphanumeric(common::char_at(chars, end))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(U"^").append(chars.substr(exponent, end - exponent));
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a spaced times sign before a raised power of ten written as გამრავლებული ("4,5–11,0
// × 10⁹" as "4,5–11,0 გამრავლებული 10⁹"), as the wrapper writes it after a single number.
std::optional<std::u32string> times_before_powers_of_ten(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U" × 10"); at != std::u32string_view::npos; at = chars.find(U" × 10", at + 1)) {
        if (common::superscript_digit(common::char_at(chars, at + 5)) == 0 && common::char_at(chars, at + 5) != U'⁻') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at + 1 - copied)).append(U"გამრავლებული");
        copied = at + 2;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with each product of a number and a raised power of ten ("3·10⁸", "2,5 × 10⁻³", its
// sign written out by the wrapper as გამრავლებული) written in e-notation ("3e8", "2,5e-3"),
// which the measure reads with a unit after it, or nothing when it holds none. A mantissa with a
// decimal point ("2.3 × 10⁶") is left to the plain reading.
std::optional<std::u32string> powers_of_ten(std::u32string_view chars) {
    static constexpr std::u32string_view TIMES = U" გამრავლებული ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U"10"); at != std::u32string_view::npos; at = chars.find(U"10", at + 1)) {
        size_t mantissa = at;
        if (at >= TIMES.size() && chars.substr(at - TIMES.size(), TIMES.size()) == TIMES) {
            mantissa -= TIMES.size();
        } else {
            mantissa -= mantissa > 0 && chars[mantissa - 1] == ' ' ? 1 : 0;
            if (mantissa == 0 || !text::among(U"×·⋅", chars[mantissa - 1])) {
                continue;
            }
            --mantissa;
            mantissa -= mantissa > 0 && chars[mantissa - 1] == ' ' ? 1 : 0;
        }
        // The mantissa: up to six digits, perhaps a comma and up to six more.
        size_t first = mantissa;
        while (first > 0 && mantissa - first < 13 &&
               (common::is_ascii_digit(chars[first - 1]) || (chars[first - 1] == ',' && first < mantissa))) {
            --first;
        }
        size_t end = at + 2;
        const bool minus = common::char_at(chars, end) == U'⁻';
        end += minus ? 1 : 0;
        std::u32string exponent;
        while (exponent.size() < 3 && common::superscript_digit(common::char_at(chars, end)) != 0) {
            exponent.push_back(common::superscript_digit(chars[end++]));
        }
        if (first == mantissa || !common::is_ascii_digit(chars[first]) ||
            !common::is_ascii_digit(chars[mantissa - 1]) ||
            (first > 0 && (common::is_alphanumeric(chars[first - 1]) || text::among(U".,-–", chars[first - 1]))) ||
            (first > 1 && chars[first - 1] == ' ' && common::is_ascii_digit(chars[first - 2])) || exponent.empty() ||
            common::superscript_digit(common::char_at(chars, end)) != 0) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, mantissa - copied)).append(minus ? U"e-" : U"e").append(exponent);
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "ქ." after a name in the genitive written out as ქუჩა, where no name of a city follows:
// "ჭავჭავაძის ქ. 25" ჭავჭავაძის ქუჩა 25; its point stays only at the end of the text.
std::optional<std::u32string> streets_after_names(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 3; i + 2 <= chars.size(); ++i) {
        if (chars.substr(i - 3, 5) != U"ის ქ." || i < 4 || !numeric::is_georgian_letter(chars[i - 4])) {
            continue;
        }
        const size_t end = i + 2;
        const bool last = end == chars.size();
        if (!last && chars[end] != U',' &&
            (chars[end] != U' ' || end + 1 == chars.size() || numeric::is_georgian_letter(chars[end + 1]))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).append(last ? U"ქუჩა." : U"ქუჩა");
        copied = end;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a Greek letter of a formula written as its name ("ΔH" დელტა H, "λ = 500 nm" ლამბდა).
std::optional<std::u32string> greek_letters(std::u32string_view chars) {
    return common::lone_greek_letters_named(
        chars, {U"ალფა", U"ბეტა",  U"გამა",   U"დელტა",    U"ეფსილონი", U"ზეტა", U"ეტა",      U"თეტა",
                U"იოტა", U"კაპა",  U"ლამბდა", U"მიუ",      U"ნიუ",      U"ქსი",  U"ომიკრონი", U"პი",
                U"რო",   U"სიგმა", U"ტაუ",    U"იფსილონი", U"ფი",       U"ხი",   U"ფსი",      U"ომეგა"},
        true);
}

// The text with the capital after the number of a room or an exit said apart ("გასასვლელი 23B"
// ოცდასამი ბი), no bytes.
std::optional<std::u32string> room_letters(std::u32string_view chars) {
    return common::room_letters_named(
        chars, {U"გასასვლელი", U"ოთახი", U"აუდიტორია", U"კარიბჭე", U"ბინა", U"ბაქანი", U"კაბინეტი", U"დარბაზი"},
        {U"ეი", U"ბი", U"სი", U"დი",  U"ი",  U"ეფ", U"ჯი", U"ეიჩ", U"აი", U"ჯეი",    U"კეი", U"ელ",  U"ემ",
         U"ენ", U"ოუ", U"პი", U"ქიუ", U"არ", U"ეს", U"ტი", U"იუ",  U"ვი", U"დაბლიუ", U"ექს", U"უაი", U"ზედ"});
}

// The text with a month and its year over a slash written with the year first and the month's
// name ("12/2025" 2025 წლის დეკემბერი), no fraction; a case ending after it ("12/2025-მდე") stays.
std::optional<std::u32string> month_years(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> MONTHS = {
        U"იანვარი", U"თებერვალი", U"მარტი",      U"აპრილი",    U"მაისი",    U"ივნისი",
        U"ივლისი",  U"აგვისტო",   U"სექტემბერი", U"ოქტომბერი", U"ნოემბერი", U"დეკემბერი"};
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = chars.find(U'/'); i != std::u32string_view::npos; i = chars.find(U'/', i + 1)) {
        const std::optional<common::MonthYear> found =
            i >= 2 ? common::month_slash_year_at(chars, i - 2) : std::nullopt;
        if (!found || common::char_at(chars, found->end) == '-') {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - 2 - copied))
            .append(text::decode_utf8(found->year))
            .append(U" წლის ")
            .append(MONTHS[found->month - 1]);
        copied = found->end;
        i = found->end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a range of days and months closed by points written with its months' names
// ("24.12.–06.01." ოცდაოთხი დეკემბრიდან ექვს იანვრამდე).
std::optional<std::u32string> day_month_ranges(std::u32string_view chars) {
    static constexpr std::array<std::u32string_view, 12> FROM = {
        U"იანვრიდან", U"თებერვლიდან", U"მარტიდან",     U"აპრილიდან",   U"მაისიდან",   U"ივნისიდან",
        U"ივლისიდან", U"აგვისტოდან",  U"სექტემბრიდან", U"ოქტომბრიდან", U"ნოემბრიდან", U"დეკემბრიდან"};
    static constexpr std::array<std::u32string_view, 12> TO = {
        U"იანვრამდე", U"თებერვლამდე", U"მარტამდე",     U"აპრილამდე",   U"მაისამდე",   U"ივნისამდე",
        U"ივლისამდე", U"აგვისტომდე",  U"სექტემბრამდე", U"ოქტომბრამდე", U"ნოემბრამდე", U"დეკემბრამდე"};
    return common::pointed_day_month_ranges_as(chars, [](const common::PointedDayMonthRange & r) {
        const auto number = [](int n) { return text::decode_utf8(std::to_string(n)) + U" "; };
        return number(r.from_day) + std::u32string(FROM[r.from_month - 1]) + U" " + number(r.to_day) +
               std::u32string(TO[r.to_month - 1]);
    });
}

// The text with a clock time written with a point after one written with a colon in a list
// written with a colon too ("19:30 და 20.15" ოცი და თხუთმეტი): a showtime, no decimal.
std::optional<std::u32string> showtimes(std::u32string_view chars) {
    return common::dotted_clocks_after_colon_clock(chars, {U", ", U" და ", U" / "});
}

// The text with a day and a month closed by a point after a weekday and perhaps a comma
// ("ხუთშაბათი, 9.1.") written with the month's name ("ხუთშაბათი, 9 იანვარი"), no decimal: one or
// two ASCII digits of a day of 1 to 31, a point, one or two of a month of 1 to 12, a point (set
// apart perhaps, as a sentence's; none needed after a month of two digits, "12.06"), then a blank,
// a mark or the text's end. A weekday written short before it is written whole ("პარ., 12.06").
std::optional<std::u32string> pointed_day_months_after_weekdays(std::u32string_view chars) {
    static constexpr std::u32string_view WEEKDAYS[] = {
        U"ორშაბათი",  U"სამშაბათი",  U"ოთხშაბათი",  U"ხუთშაბათი",  U"პარასკევი",  U"შაბათი",  U"კვირა",
        U"ორშაბათი,", U"სამშაბათი,", U"ოთხშაბათი,", U"ხუთშაბათი,", U"პარასკევი,", U"შაბათი,", U"კვირა,"};
    static constexpr std::pair<std::u32string_view, std::u32string_view> SHORT_WEEKDAYS[] = {
        {U"ორშ.", U"ორშაბათი"},  {U"სამ.", U"სამშაბათი"}, {U"ოთხ.", U"ოთხშაბათი"}, {U"ხუთ.", U"ხუთშაბათი"},
        {U"პარ.", U"პარასკევი"}, {U"შაბ.", U"შაბათი"},    {U"კვ.", U"კვირა"}};
    static constexpr std::u32string_view MONTHS[] = {U"იანვარი",    U"თებერვალი", U"მარტი",    U"აპრილი",
                                                     U"მაისი",      U"ივნისი",    U"ივლისი",   U"აგვისტო",
                                                     U"სექტემბერი", U"ოქტომბერი", U"ნოემბერი", U"დეკემბერი"};
    // The short weekday ending before `end` and where it starts, or nothing.
    const auto short_weekday_before = [&](size_t end) -> std::optional<std::pair<size_t, std::u32string_view>> {
        for (const auto & [written, whole] : SHORT_WEEKDAYS) {
            const size_t start = end - std::min(end, written.size());
            if (end >= written.size() && chars.substr(start, written.size()) == written &&
                !(start > 0 && common::is_alphanumeric(chars[start - 1]))) {
                return std::make_pair(start, whole);
            }
        }
        return std::nullopt;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 1; i < chars.size(); ++i) {
        if (!common::is_ascii_digit(chars[i]) || chars[i - 1] != ' ') {
            continue;
        }
        const size_t weekday_end = i - 1 - (common::char_at(chars, i - 2) == ',' ? 1 : 0);
        const auto short_weekday = short_weekday_before(weekday_end);
        if (!short_weekday && !common::any_word_before(chars, i, WEEKDAYS)) {
            continue;
        }
        const size_t day_end = common::digit_run_end(chars, i);
        const size_t month_end = common::digit_run_end(chars, day_end + 1);
        const size_t point = common::starts_with(chars, month_end, U" .") ? month_end + 1 : month_end;
        const bool closed = common::char_at(chars, point) == '.';
        const size_t end = closed ? point + 1 : month_end;
        const char32_t after = common::char_at(chars, end);
        if (day_end - i > 2 || common::char_at(chars, day_end) != '.' || month_end == day_end + 1 ||
            month_end - day_end > 3 || (!closed && month_end - day_end != 3) ||
            !(end == chars.size() || text::among(U" ,;:)", after))) {
            continue;
        }
        const int day = std::stoi(text::encode_utf8(chars.substr(i, day_end - i)));
        const int month = std::stoi(text::encode_utf8(chars.substr(day_end + 1, month_end - day_end - 1)));
        if (day < 1 || day > 31 || month < 1 || month > 12) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        if (short_weekday && short_weekday->first >= copied) {
            out->append(chars.substr(copied, short_weekday->first - copied))
                .append(short_weekday->second)
                .append(chars.substr(weekday_end, i - weekday_end));
        } else {
            out->append(chars.substr(copied, i - copied));
        }
        out->append(text::decode_utf8(std::to_string(day))).append(U" ").append(MONTHS[month - 1]);
        // The closing point ends no sentence but at the text's end.
        copied = closed && point + 1 == chars.size() && point != month_end ? month_end : end;
        i = end - 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// A day and a month over a point before a time of day ("16.03, 17:00") is a date: the month
// is written out, "16 მარტი, 17:00".
std::optional<std::u32string> dates_before_times(std::u32string_view chars) {
    static constexpr std::u32string_view MONTHS[] = {U"იანვარი",    U"თებერვალი", U"მარტი",    U"აპრილი",
                                                     U"მაისი",      U"ივნისი",    U"ივლისი",   U"აგვისტო",
                                                     U"სექტემბერი", U"ოქტომბერი", U"ნოემბერი", U"დეკემბერი"};
    const auto digit = [&](size_t k) { return k < chars.size() && common::is_ascii_digit(chars[k]); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 4 < chars.size(); ++i) {
        if (chars[i] != '.' || i == 0 || !digit(i - 1) || !digit(i + 1) || !digit(i + 2) || digit(i + 3)) {
            continue;
        }
        const size_t day_from = digit(i - 2) ? i - 2 : i - 1;
        if (day_from > 0 && (digit(day_from - 1) || text::among(U".,:", chars[day_from - 1]) ||
                             common::is_alphanumeric(chars[day_from - 1]))) {
            continue;
        }
        const int day = i - day_from == 2 ? (chars[day_from] - '0') * 10 + (chars[i - 1] - '0') : chars[i - 1] - '0';
        const int month = (chars[i + 1] - '0') * 10 + (chars[i + 2] - '0');
        // The comma may have a blank before it by now ("16.03 , 17:00").
        size_t t = chars[i + 3] == ',' ? i + 4 : i + 3;
        if (common::starts_with(chars, t, U" , ")) {
            t += 2;
        }
        if (day < 1 || day > 31 || month < 1 || month > 12 || common::char_at(chars, t) != ' ') {
            continue;
        }
        ++t;
        const size_t colon = digit(t + 1) ? t + 2 : t + 1;
        if (!digit(t) || common::char_at(chars, colon) != ':' || !digit(colon + 1) || !digit(colon + 2) ||
            digit(colon + 3)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, i - copied)).append(U" ").append(MONTHS[month - 1]);
        copied = i + 3;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with a day and a month of two digits each, a point closing them perhaps, and a case
// ending after a hyphen ("01.02.-დან", from the first of February) written as the day's words and
// the month's name with the ending ("პირველი თებერვლიდან"), no decimal: the day of 01 to 31 after no
// letter, digit or mark of a number, the month of 01 to 12, the ending one of ENDINGS and no
// letter after it.
std::optional<std::u32string> day_months_with_endings(std::u32string_view chars) {
    // Each month's stem before an ending in a consonant and before one in a vowel (თებერვალს,
    // თებერვლიდან).
    static constexpr std::pair<std::u32string_view, std::u32string_view> STEMS[] = {
        {U"იანვარ", U"იანვრ"},       {U"თებერვალ", U"თებერვლ"}, {U"მარტ", U"მარტ"},      {U"აპრილ", U"აპრილ"},
        {U"მაის", U"მაის"},          {U"ივნის", U"ივნის"},      {U"ივლის", U"ივლის"},    {U"აგვისტო", U"აგვისტო"},
        {U"სექტემბერ", U"სექტემბრ"}, {U"ოქტომბერ", U"ოქტომბრ"}, {U"ნოემბერ", U"ნოემბრ"}, {U"დეკემბერ", U"დეკემბრ"}};
    // Each ending as written and as it follows a stem that ends in a consonant; after აგვისტო it
    // stands as written, but for the genitive's ს.
    static constexpr std::pair<std::u32string_view, std::u32string_view> ENDINGS[] = {
        {U"დან", U"იდან"}, {U"მდე", U"ამდე"}, {U"ის", U"ის"},  {U"ს", U"ს"},
        {U"ში", U"ში"},    {U"ზე", U"ზე"},    {U"თან", U"თან"}};
    const auto digit = [&](size_t k) { return common::is_ascii_digit(common::char_at(chars, k)); };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t i = 0; i + 6 < chars.size(); ++i) {
        if (!digit(i) || !digit(i + 1) || chars[i + 2] != '.' || !digit(i + 3) || !digit(i + 4) ||
            (i > 0 && (common::is_alphanumeric(chars[i - 1]) || text::among(U".,:/-+", chars[i - 1])))) {
            continue;
        }
        const int day = (chars[i] - '0') * 10 + (chars[i + 1] - '0');
        const int month = (chars[i + 3] - '0') * 10 + (chars[i + 4] - '0');
        const size_t hyphen = chars[i + 5] == '.' ? i + 6 : i + 5;
        if (day < 1 || day > 31 || month < 1 || month > 12 || common::char_at(chars, hyphen) != '-') {
            continue;
        }
        const auto [stem, vowel_stem] = STEMS[month - 1];
        const bool vowel_final = stem == vowel_stem && stem.back() == U'ო';
        for (const auto & [written, after_consonant] : ENDINGS) {
            const size_t end = hyphen + 1 + written.size();
            if (!common::starts_with(chars, hyphen + 1, written) ||
                common::is_alphanumeric(common::char_at(chars, end))) {
                continue;
            }
            const bool vowel_ending = after_consonant.front() == U'ი' || after_consonant.front() == U'ა';
            // The day in words, its final ი dropped but before the ablative and the genitive
            // ("პირველი თებერვლიდან", "თხუთმეტი აგვისტოს", "პირველ თებერვალთან").
            const std::string number = day == 1 ? "პირველი" : *graph_utils::cardinal(std::to_string(day));
            const bool whole = written == U"დან" || written == U"ის";
            std::u32string words = text::decode_utf8(whole ? number : graph_utils::short_number(number)) + U" ";
            if (vowel_final) {
                words.append(stem).append(written == U"ის" ? U"ს" : written);
            } else {
                words.append(vowel_ending ? vowel_stem : stem).append(after_consonant);
            }
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, i - copied)).append(words);
            copied = end;
            i = end - 1;
            break;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text without the "×" between a count and what it counts on a ticket or an order ("2 × VIP"
// as "2 VIP", ორი VIP; "3 × ბილეთი"): one or two digits not led by 0 after no letter, digit or
// mark of a number, " × ", then a word of two or more Georgian letters or of two or more capitals,
// no digit after it.
std::optional<std::u32string> counted_times_signs_dropped(std::u32string_view chars) {
    static constexpr std::u32string_view TIMES = U" × ";
    const auto georgian = [](char32_t c) { return c >= U'ა' && c <= U'ჰ'; };
    const auto capital = [](char32_t c) { return c >= 'A' && c <= 'Z'; };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(TIMES); at != std::u32string_view::npos; at = chars.find(TIMES, at + 1)) {
        size_t count = at;
        while (count > 0 && at - count < 2 && common::is_ascii_digit(chars[count - 1])) {
            --count;
        }
        const size_t word = at + TIMES.size();
        const auto letter = georgian(common::char_at(chars, word)) ? +georgian : +capital;
        size_t word_end = word;
        while (word_end < chars.size() && letter(chars[word_end])) {
            ++word_end;
        }
        const bool counted =
            count < at && chars[count] != '0' &&
            (count == 0 || !(common::is_alphanumeric(chars[count - 1]) || text::among(U".,:/+-", chars[count - 1]))) &&
            word_end - word >= 2 && !common::is_ascii_digit(common::char_at(chars, word_end));
        if (!counted) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, at - copied)).append(U" ");
        copied = word;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// Whether `unit` is a unit's symbol the tables read, alone or over a slash ("kg", "m/s", "კგ"), or
// a currency's sign ("$").
bool measure_unit(std::string_view unit) {
    const auto known = [](std::string_view u) {
        return lookup(Table::LATIN_UNITS, u).has_value() || lookup(Table::GEORGIAN_UNITS, u).has_value();
    };
    const size_t slash = unit.find('/');
    return unit == "$" || unit == "€" || unit == "₾" || unit == "£" || known(unit) ||
           (slash != std::string_view::npos && known(unit.substr(0, slash)) && known(unit.substr(slash + 1)));
}

// The text with a measure after an equals sign in the dative that უდრის asks ("m = 5 kg" as "m =
// 5 kg-ს", ხუთ კილოგრამს; "T = 298 K" as "T = ორას ოთხმოცდათვრამეტ კელვინს"): " = " or " უდრის ", a number
// (a whole one before a kelvin's K), a blank and a unit the tables read or a currency's sign, then
// no letter, digit or hyphen.
std::optional<std::u32string> equated_measures_in_dative(std::u32string_view chars) {
    // The sign may be said by now ("T უდრის 298 K").
    static constexpr std::u32string_view EQUALS = U" უდრის ";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t at = chars.find(U' '); at != std::u32string_view::npos; at = chars.find(U' ', at + 1)) {
        const size_t sign = common::starts_with(chars, at, U" = ")   ? 3
                            : common::starts_with(chars, at, EQUALS) ? EQUALS.size()
                                                                     : 0;
        const size_t number = at + sign;
        if (sign == 0) {
            continue;
        }
        size_t number_end = common::digit_run_end(chars, number);
        const size_t whole_end = number_end;
        if (text::among(U".,", common::char_at(chars, number_end)) &&
            common::is_ascii_digit(common::char_at(chars, number_end + 1))) {
            number_end = common::digit_run_end(chars, number_end + 1);
        }
        if (number_end == number || common::char_at(chars, number_end) != ' ') {
            continue;
        }
        size_t unit_end = number_end + 1;
        while (unit_end < chars.size() && !text::among(U" ,;:)-", chars[unit_end]) &&
               !(chars[unit_end] == '.' && !common::is_alphanumeric(common::char_at(chars, unit_end + 1)))) {
            ++unit_end;
        }
        const std::u32string_view unit = chars.substr(number_end + 1, unit_end - number_end - 1);
        if (unit.empty() || common::char_at(chars, unit_end) == '-') {
            continue;
        }
        if (unit == U"K" && whole_end == number_end && chars[number] != '0') {
            const std::string digits = text::encode_utf8(chars.substr(number, whole_end - number));
            const std::optional<std::string> words = graph_utils::cardinal(digits);
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, number - copied))
                .append(text::decode_utf8(graph_utils::short_number(*words)))
                .append(U" კელვინს");
            copied = unit_end;
        } else if (measure_unit(text::encode_utf8(unit))) {
            if (!out) {
                out.emplace();
            }
            out->append(chars.substr(copied, unit_end - copied)).append(U"-ს");
            copied = unit_end;
        }
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the mark of a match's minute before the word for minute as the ordinal's ending
// ("90' წუთზე" as "90-ე წუთზე"), and dropped from a minute of added time before no letter
// ("45+2′").
std::optional<std::u32string> match_minutes(std::u32string_view chars) {
    return common::marked_minutes_as(
        chars, U"პლუს",
        [](std::u32string_view c, const common::MarkedMinute & minute) -> std::optional<std::u32string_view> {
            const size_t after = minute.mark + 1;
            if (common::is_alphanumeric(common::char_at(c, after))) {
                return std::nullopt;
            }
            if (minute.added) {
                return U"";
            }
            return common::starts_with(c, after, U" წუთ") ? std::optional<std::u32string_view>(U"-ე") : std::nullopt;
        });
}

}  // namespace

std::optional<std::u32string> Georgian::pre_classify(std::u32string_view original) const {
    // A hex literal reads digit by digit ("0x1F" ნული იქს ერთი ეფ); an aperture's number stands
    // apart from its "f/" ("f/2.8" f ორი მთელი რვა), a statistic's sign from its letter and number
    // ("n=250"); a bracketed count glued to a number stands apart ("მუხლი 12(3)"); the first of two
    // dates takes the year of the second ("01.01.–31.03.2024"); a match's minute before წუთი is its
    // ordinal ("90' წუთზე" 90-ე), a "K" after a number is kelvin ("300 K"), and a comma parts a
    // formula's count from a number ("CO₂ 125 g/km"); a plus before a decimal is said ("+2,3").
    return common::rewrite_in_turn(
        original, std::nullopt,
        {// ∠ABC: an angle by its name (კუთხე ABC).
         [](std::u32string_view c) { return common::angle_signs_as(c, U"კუთხე", U"უდრის"); },
         // "T+00:02:30": a mission's time after its launch.
         [](std::u32string_view c) {
             return common::countdown_clocks_as(c, U"მინუს", U"პლუს",
                                                {{U"საათი", U"წუთი", U"წამი"}, {U"საათი", U"წუთი", U"წამი"}});
         },
         // "Dec −05° 23′ 28″": a star's declination, its sign said.
         [](std::u32string_view c) {
             return common::signed_angles_as(c, {U"მინუს", U"პლუს"});
         },
         // "090°": a heading's degrees, no digits apart.
         common::degree_zeros_dropped,
         // "30°–35°": a range of degrees, one unit said.
         [](std::u32string_view c) { return common::degree_range_first_signs_dropped(c); },
         // "20 °P": a wort's degrees of Plato.
         [](std::u32string_view c) { return common::plato_degrees_as(c, U"გრადუსი პლატო"); },
         // "UIAA VI+": a climbing grade by its number and sign.
         [](std::u32string_view c) {
             return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"პლუს", U"მინუს");
         },
         // UN 1203: a dangerous good's number digit by digit (ერთი ორი ნული სამი).
         [](std::u32string_view c) {
             return common::code_digits_after_words_named(
                 c, {U"UN"}, {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"},
                 U"წერტილი", 4);
         },
         // χ²(2) = 8,34, t(58) = 2,1: a test statistic by its name, its degrees of freedom apart.
         [](std::u32string_view c) {
             return common::statistic_symbols_named(
                 c, {{U"χ²", U"ხი-კვადრატი"}, {U"R²", U"R-კვადრატი"}, {U"t", U"t"}, {U"F", U"F"}}, U"უდრის",
                 common::StatisticFreedoms::apart, false);
         },
         // ".308 Win.": a cartridge's calibre, no decimal.
         [](std::u32string_view c) {
             return common::calibres_named(c,
                                           {{U" Win.", U" ვინჩესტერი"},
                                            {U" Win", U" ვინჩესტერი"},
                                            {U" Rem.", U" რემინგტონი"},
                                            {U" Rem", U" რემინგტონი"},
                                            {U" Mag.", U" მაგნუმი"},
                                            {U" Mag", U" მაგნუმი"}},
                                           {}, common::MakerPointKept::at_text_end);
         },
         // 2 ევრო 2002 A: a coin's mint mark by its letter's name (ეი), no ampere.
         [](std::u32string_view c) {
             return common::mint_marks_named(c, {U"ევრო", U"ლარი", U"Euro", U"DM", U"მარკა"}, false, 1800, 2099,
                                             U"ADEFGJ", [](std::string_view mark) -> std::optional<std::string> {
                                                 static constexpr std::string_view NAMES[] = {"ეი", "დი", "ი",
                                                                                              "ეფ", "ჯი", "ჯეი"};
                                                 return std::string(NAMES[std::string_view("ADEFGJ").find(mark)]);
                                             });
         },
         // PAO 12M: months after opening (თორმეტი თვე), no million.
         [](std::u32string_view c) {
             return common::opened_months_as(
                 c, {U"PAO"}, [](unsigned) { return std::u32string_view(U"თვე"); }, true, false);
         },
         // შრიფტი 12 pt: a type's size in points (პუნქტი), no pint.
         [](std::u32string_view c) {
             return common::type_points_after_words_as(c, {U"შრიფტი", U"შრიფტის", U"ზომა", U"font", U"Font"},
                                                       U"პუნქტი");
         },
         // ზომა 38/40 (42/44): sizes side by side (ოცდათვრამეტი ორმოცი), no fraction.
         [](std::u32string_view c) {
             return common::size_pairs_after_words_as(c, {U"ზომა", U"ზომის", U"ზომით"}, U" ", true);
         },
         // f(x) = 2x − 1: a function's value, "f x".
         [](std::u32string_view c) { return common::function_values_as(c, U""); },
         // მათე 5:3-12: a chapter and its verses (ხუთი, სამიდან თორმეტამდე), no clock.
         [](std::u32string_view c) {
             return common::chapter_verse_colons_as(
                 c,
                 {U"დაბადება", U"გამოსვლა", U"ფსალმუნი", U"იგავნი", U"ესაია", U"მათე", U"მარკოზი", U"ლუკა", U"იოანე",
                  U"საქმე", U"რომაელთა", U"კორ.", U"კორინთელთა", U"გალატელთა", U"ებრაელთა", U"გამოცხადება"},
                 U", ");
         },
         // HP 1,250/2,000: so much of a total (2000-დან 1250).
         [](std::u32string_view c) {
             return common::shares_after_labels_total_first(c, {U"HP", U"MP", U"XP"}, U"-დან ");
         },
         [](std::u32string_view c) {
             // A quarter over its year ("Q3/2026" 2026 წლის მესამე კვარტალი).
             static constexpr std::u32string_view ORDINALS[] = {U"პირველი", U"მეორე", U"მესამე", U"მეოთხე"};
             return common::quarters_over_years_said(c, [](std::u32string_view year, int quarter, std::u32string_view) {
                 return std::u32string(year) + U" წლის " + std::u32string(ORDINALS[quarter - 1]) + U" კვარტალი";
             });
         },
         [](std::u32string_view c) {
             return common::inverse_units_as(c, {{U"mol", U"მოლზე"}, {U"s", U"წამში"}, {U"K", U"კელვინზე"}});
         },
         [](std::u32string_view c) { return common::molar_signs_as(c, U"mol/l"); },
         [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
         [](std::u32string_view c) {
             return common::batch_codes_after_words_said(
                 c, {U"VIN", U"ვინ-კოდი", U"საიდენტიფიკაციო ნომერი"},
                 {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"}, 20, true);
         },
         [](std::u32string_view c) {
             // A transponder's squawk code, digit by digit ("Squawk 7700").
             return common::batch_codes_after_words_said(
                 c, {U"Squawk", U"squawk", U"სქვოქი"},
                 {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"}, 4);
         },
         [](std::u32string_view c) {
             return common::durations_after_words(c, {U"ხანგრძლივობა", U"ხანგრძლივობით"}, {U"საათი", U"წუთი", U"წამი"},
                                                  {});
         },
         [](std::u32string_view c) { return common::countdown_signs_as(c, U"მინუს", U"პლუს"); },
         [](std::u32string_view c) { return common::plus_after_words_as(c, U"პლუს"); },
         [](std::u32string_view c) { return common::memory_size_pairs_as(c, U", "); },
         [](std::u32string_view c) { return common::lettered_measure_dashes_as(c, U"–", U""); },
         [](std::u32string_view c) { return common::speaker_sensitivity_slashes_as(c, U", ", U", "); },
         common::slashes_between_measures_spaced,
         [](std::u32string_view c) { return common::bit_depths_as(c, U"ბიტი", U", "); },
         [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
         [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"გამრავლებული"); },
         [](std::u32string_view c) { return common::slashed_frequencies_as(c, U"ან"); },
         [](std::u32string_view c) {
             return common::or_more_counts_as(c, {U"წლ", U"წელ", U"თვ", U"კვირ", U"დღ", U"საათ"}, U"", U" და მეტი");
         },
         [](std::u32string_view c) { return common::reference_code_slashes_as(c, U"დახრილი ხაზი"); },
         [](std::u32string_view c) {
             return common::carbon_dioxide_equivalents_as(c, U"", U" ეკვივალენტი",
                                                          {{U"km", U" კილომეტრზე"}, {U"kWh", U" კილოვატსაათზე"}});
         },
         [](std::u32string_view c) { return common::formula_deltas_named(c, U"დელტა"); }, greek_letters,
         [](std::u32string_view c) { return common::marked_heights_as(c, U" ft ", U"\""); }, day_month_ranges,
         day_months_with_endings, equated_measures_in_dative, counted_times_signs_dropped, month_years, room_letters,
         [](std::u32string_view c) { return common::labelled_number_rows_listed(c, U", "); },
         common::zero_led_dash_ranges_trimmed,
         [](std::u32string_view c) { return common::decimal_star_ratings_as(c, ',', U" ვარსკვლავი", false); },
         [](std::u32string_view c) {
             return common::named_hex_literal_words(
                 c, {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"}, U"იქს",
                 {U"ეი", U"ბი", U"სი", U"დი", U"ი", U"ეფ"});
         },
         [](std::u32string_view c) { return common::apertures(c, U',', U""); },
         [](std::u32string_view c) { return common::statistic_sign_blanks(c, U"უდრის"); },
         pointed_day_months_after_weekdays, dates_before_times, showtimes, streets_after_names,
         [](std::u32string_view c) { return common::powers_of_ten_per_litre_as(c, U"ლიტრში"); },
         [](std::u32string_view c) {
             return common::powers_of_ten_per_units_as(c, {{U"/ლ", U"ლიტრში"}});
         },
         times_before_powers_of_ten, powers_of_ten, caret_powers,
         [](std::u32string_view c) {
             return common::glue_spaced_ranges(c,
                                               {',', common::FallingRange::none, true, false, U",.:/", U"უდრის", U""});
         },
         common::bracketed_count_apart, kilometre_posts, glued_ibans_spaced, common::alternating_volts,
         common::masked_digits_apart,
         [](std::u32string_view c) {
             return common::short_counts_scaled(c, U',', {U"ათასი", U"ათასი", U"მილიონი", U"მილიონი", U"K"},
                                                {U"მოწონება", U"ნახვა", U"გამომწერი", U"კომენტარი"});
         },
         common::year_for_open_dates,
         [](std::u32string_view c) { return common::sign_between_measures(c, U"გამრავლებული"); },
         [](std::u32string_view c) { return common::times_after_unit(c, U"გამრავლებული", U"x×"); },
         [](std::u32string_view c) {
             return common::build_numbers_after_words_pointed(c, {U"Build", U"build", U"ბილდი"}, U"წერტილი", 1);
         },
         [](std::u32string_view c) {
             return common::booking_codes_after_words_spelled(
                 c, {U"ჯავშნის კოდი", U"ჯავშნის ნომერი", U"PNR"},
                 {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"}, U" ");
         },
         [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
         // "BR 218 467-3": a locomotive's class, serial and check digit.
         [](std::u32string_view c) {
             return common::locomotive_numbers_as(c, {U"BR", U"ლოკომოტივი"}, {U" ", U"", U"", true},
                                                  common::locomotive_groups_apart(false));
         },
         // A policy's or a reference's number in hyphened groups after "№", digit by digit.
         [](std::u32string_view c) { return common::hyphened_references_after_labels_apart(c, {U"№"}, U", "); },
         // "*100#": a service code dialled, its signs said and its digits one by one.
         [](std::u32string_view c) {
             return common::service_codes_said(
                 c, U"ვარსკვლავი", U"დიეზი",
                 {U"ნული", U"ერთი", U"ორი", U"სამი", U"ოთხი", U"ხუთი", U"ექვსი", U"შვიდი", U"რვა", U"ცხრა"});
         },
         [](std::u32string_view c) {
             return common::runtime_marks_in_clause_as(c, {U"ხანგრძლივობ", U"ფილმ"}, U" წუთი");
         },
         match_minutes,
         [](std::u32string_view c) {
             return common::kelvins_written(c, U"კელვინი", U"კელვინი", {U'0', true, true});
         },
         [](std::u32string_view c) { return common::formula_number_apart(c, U",", false); },
         [](std::u32string_view c) { return common::plus_before_decimals_as(c, U',', U"პლუს"); }});
}

std::optional<std::string> Georgian::verbalize(const tag::FieldList & fields) const {
    if (fields.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & field = fields[0];
    if (field.key == "name") {
        return common::name_words(field.value);
    }
    if (field.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    using Verbalizer = std::optional<std::string> (*)(const tag::FieldList &);
    static const std::array<std::pair<std::string_view, Verbalizer>, 10> BY_CLASS = {{
        {"time", verbalize::time},
        {"date", verbalize::date},
        {"money", verbalize::money},
        {"decimal", verbalize::decimal},
        {"measure", verbalize::measure},
        {"fraction", verbalize::fraction},
        {"telephone", verbalize::telephone},
        {"electronic", verbalize::electronic},
        {"ordinal", verbalize::ordinal},
        {"cardinal", verbalize::cardinal},
    }};
    for (const auto & entry : BY_CLASS) {
        if (entry.first == field.key) {
            return entry.second(field.value.dict);
        }
    }
    return std::nullopt;
}

const pipeline::Grammar & grammar() {
    static const Georgian GRAMMAR;
    return GRAMMAR;
}

}  // namespace talvex_textnorm::lang::ka
