#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "date_time.h"
#include "fraction.h"
#include "identifiers.h"
#include "mod.h"
#include "number.h"
#include "ordinal.h"
#include "quantity.h"
#include "scan.h"

#include <algorithm>
#include <cctype>

namespace talvex_textnorm::lang::ta {

namespace {

using Out = std::vector<lattice::Candidate>;
using common::to_weight;
using number::Recognized;

// The longest span one start grows and the most word boundaries it reads there, a comma
// between digits uncounted: a span that could run to the end of the text stays bounded, so
// every start costs a bounded amount of work (a run of marks has a boundary at every mark).
constexpr size_t MAX_SPAN = 48;
constexpr size_t MAX_PROCESSED = 8;

constexpr std::u32string_view FRACTION_GLYPHS = U"½¼¾⅓⅔⅕⅖⅗⅘⅙⅚⅐⅛⅜⅝⅞⅑⅒";
constexpr std::u32string_view CODE_MARKS = U"#%&-./@^⁰¹²³⁴⁵⁶⁷⁸⁹′″";
// The hour word written after a clock time (10:30 மணிக்கு).
constexpr std::u32string_view CLOCK_WORD = U"மணி";

bool is_digit(char32_t c) {
    return number::digit_value(c) >= 0;
}
bool is_tamil_letter(char32_t c) {
    return (c & ~char32_t(0x7F)) == 0x0B80 && !(c >= 0x0BE6 && c <= 0x0BEF);
}
bool is_glyph(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}

// Whether a prefix of the table listed under chars[i] matches the text from i on.
bool prefix_at(const PrefixTable & table, std::u32string_view chars, size_t i) {
    const auto found = table.find(chars[i]);
    if (found == table.end()) {
        return false;
    }
    for (const std::u32string & prefix : found->second) {
        if (common::starts_with(chars, i, prefix)) {
            return true;
        }
    }
    return false;
}

struct Span {
    std::string text;
    bool        digit_start = false;
    bool        numeric_start = false;
    bool        currency_start = false;
    size_t      whitespace = 0;
    size_t      digits = 0;
    bool        glyph = false;
    bool        address_mark = false;
    bool        code_mark = false;
    bool        dash = false;  // '-', '–' or '—'
    bool        address_anchor = false;  // a Latin letter, one of "@/\\" or a subscript digit
    size_t      dots = 0;
    bool        letter = false;
    bool        plain_ascii = true;
    bool        no_tamil = true;
    bool        marks_only = true;
    bool        first_word_numeric = true;
    bool        first_word_digits = true;
    bool        first_word_grouped = true;  // digits, grouping commas and decimal points only
    bool        first_word_clock = true;    // digits and colons only
    bool        clock_word = false;         // the second word begins with the hour word
    bool        no_later_digit = true;
    size_t      first_word_digit_count = 0;
    char32_t    first = 0;
    bool        after_digit_group = false;  // a digit and a blank come before the span
    bool        after_point = false;        // a digit and a decimal point or a comma come before the span
    bool after_dash = false;                // a digit and a dash or a solidus come before the span
    bool        after_code_word = false;    // a seat's, a gate's or a house's word comes before it
    bool month_after = false;               // a blank and a month's name come after the span
    size_t      end = 0;
    // The code check of `text`, carried from one end to the next.
    identifiers::CodeScan code;
};

// Whether a blank and a month's name in Tamil letters follow `end`.
bool month_after(std::u32string_view chars, size_t end) {
    size_t stop = end + 1;
    while (stop < chars.size() && stop - end <= 12 && chars[stop] >= 0x0B80 && chars[stop] <= 0x0BFF) {
        ++stop;
    }
    return common::char_at(chars, end) == ' ' && stop > end + 1 &&
           date_time::named_month(text::encode_utf8(chars.substr(end + 1, stop - end - 1))).has_value();
}

void add(Span & s, char32_t c) {
    common::append_chars(s.text, std::u32string_view(&c, 1));
    const bool space = text::is_lattice_space(c);
    const bool digit = is_digit(c);
    if (s.digit_start) {
        if (s.whitespace == 0 && !space) {
            s.first_word_numeric =
                s.first_word_numeric && (digit || std::u32string_view(U"'-./s\u2013").find(c) != std::u32string_view::npos);
            s.first_word_digits = s.first_word_digits && digit;
            s.first_word_grouped = s.first_word_grouped && (digit || c == ',' || c == '.');
            s.first_word_clock = s.first_word_clock && (digit || c == ':');
            s.first_word_digit_count += digit ? 1 : 0;
        }
        if (s.whitespace > 0 && digit) {
            s.no_later_digit = false;
        }
    }
    s.whitespace += space ? 1 : 0;
    s.digits += digit ? 1 : 0;
    s.glyph = s.glyph || is_glyph(c);
    s.address_mark = s.address_mark || c == '.' || c == '/' || c == '@' || c == '\\' || (c >= 0x2080 && c <= 0x2089);
    s.dash = s.dash || c == '-' || c == 0x2013 || c == 0x2014;
    s.address_anchor = s.address_anchor || common::is_ascii_letter(c) || c == '@' || c == '/' || c == '\\' ||
                       (c >= 0x2080 && c <= 0x2089);
    s.dots += c == '.' ? 1 : 0;
    s.code_mark = s.code_mark || CODE_MARKS.find(c) != std::u32string_view::npos;
    s.letter = s.letter || common::is_ascii_letter(c) || is_tamil_letter(c);
    s.plain_ascii = s.plain_ascii && (common::is_ascii_letter(c) || digit || c == ' ' || c == '.' || c == ':');
    s.no_tamil = s.no_tamil && !is_tamil_letter(c);
    s.marks_only = s.marks_only && punct_mark(c);
}

// Words before a seat, a gate, a runway, a house or a law's number: a capital after its
// number is part of it (இருக்கை 11A), no ampere.
constexpr std::u32string_view CODE_WORDS[] = {U"இருக்கை",   U"எண்",       U"எண்.",    U"No.",     U"ஓடுபாதை", U"RWY",
                                              U"runway",   U"வாயில்",    U"அறை",    U"வரிசை",   U"நடைமேடை", U"பிளாட்பார்ம்",
                                              U"சட்டம்",     U"விதிமுறை", U"பிரிவு", U"வழக்கு",   U"Gate",    U"Seat",
                                              U"Platform", U"gate",     U"seat",   U"பேருந்து", U"பஸ்",      U"வழித்தடம்"};

void push(Out & out, const Span & s, int64_t weight, int32_t id, std::string text = {}) {
    out.push_back({std::move(text), s.end, weight, id});
}

std::string_view drop_minus(std::string_view text, bool & negative) {
    negative = !text.empty() && text[0] == '-';
    return negative ? text.substr(1) : text;
}

std::string range_words(std::string_view left, std::string_view right) {
    return std::string(left) + " முதல் " + std::string(right) + " வரை";
}

// Two clock times around a dash, 5:30-6:45: their range's words and the weight of both.
std::optional<std::pair<std::string, double>> clock_range(std::string_view text) {
    for (std::string_view separator : {std::string_view("-"), std::string_view("–"), std::string_view("—")}) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        const auto l = date_time::spoken_clock(drop_blank_before(text.substr(0, at)));
        const auto r = date_time::spoken_clock(drop_blank_after(text.substr(at + separator.size())));
        if (l && r) {
            return std::make_pair(range_words(l->first, r->first), l->second + r->second);
        }
    }
    return std::nullopt;
}

// A tyre size, "205/55 R16" or "225/45ZR17": its numbers with பை for the slash, then its letters, no
// fraction.
std::optional<std::string> tyre_size(std::string_view text) {
    const std::optional<common::TyreSize> size = common::tyre_size(text);
    if (!size) {
        return std::nullopt;
    }
    std::string words = number::cardinal(size->width)->words + " பை " + number::cardinal(size->ratio)->words;
    for (const char letter : size->letters) {
        words += " " + std::string(identifiers::letter_name(static_cast<char>(std::tolower(letter))));
    }
    return words + " " + number::cardinal(size->rim)->words;
}

// Whether `text` could be a clock's time written with a point (10.30).
bool dotted_time(std::string_view text) {
    const size_t dot = text.find('.');
    return dot != std::string_view::npos && dot > 0 && dot <= 2 && text.size() == dot + 3 &&
           common::all_ascii_digits(text.substr(0, dot)) && common::all_ascii_digits(text.substr(dot + 1)) &&
           std::stoi(std::string(text.substr(0, dot))) <= 24 && text[dot + 1] <= '5';
}

// A decimal of digits around one point (1.2): its words, none for two that clock times
// could be (10.30-11.30).
std::optional<std::string> range_decimal(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 6 || text.size() - dot < 2 || text.size() - dot > 4) {
        return std::nullopt;
    }
    const std::string_view whole = text.substr(0, dot);
    const std::string_view part = text.substr(dot + 1);
    if (!number::all_digits(whole) || !number::all_digits(part) || !common::all_ascii_digits(text.substr(0, dot)) ||
        !common::all_ascii_digits(part)) {
        return std::nullopt;
    }
    std::string words;
    if (!number::write_final(words, whole)) {
        return std::nullopt;
    }
    words += " புள்ளி ";
    if (!number::write_digits(words, part)) {
        return std::nullopt;
    }
    return words;
}

// Words, names and codes whose tag text is written at once.
void composed(const Span & s, Out & out) {
    const std::string_view text = s.text;
    if (s.whitespace <= 1) {
        if (const auto words = tyre_size(text)) {
            push(out, s, 1000000, NAME_ID, name_field(*words));
        }
    }
    for (const auto & pair : {std::make_pair(std::string_view("©"), std::string_view("காப்புரிமை")),
                              std::make_pair(std::string_view("§"), std::string_view("பிரிவு"))}) {
        if (!common::starts_with(text, pair.first)) {
            continue;
        }
        const std::string_view rest = text.substr(pair.first.size());
        if (number::char_count(rest) <= 6 && number::all_digits(rest)) {
            if (const auto reading = number::cardinal(rest)) {
                push(out, s, reading->digit_by_digit ? 1530000 : 1030000, NAME_ID,
                     name_field(std::string(pair.second) + " " + reading->words));
            }
        }
    }
    constexpr std::string_view EN_DASH = "–";
    // Both ranges below are read around a dash.
    for (size_t at = s.dash ? text.find(EN_DASH) : text.npos; at != std::string_view::npos; at = text.find(EN_DASH, at + 1)) {
        const std::string_view left = drop_blank_before(text.substr(0, at));
        const std::string_view right = drop_blank_after(text.substr(at + EN_DASH.size()));
        // After a year the day of a second date is no end of a range: 1882 – 11 செப்டம்பர் 1921.
        if (number::char_count(left) > 6 || number::char_count(right) > 6 ||
            (s.month_after && number::char_count(left) == 4)) {
            continue;
        }
        const auto l = number::cardinal(left);
        const auto r = number::cardinal(right);
        // A falling pair with no blank is a score (6–4): ஆறுக்கு நான்கு.
        const bool score = common::en_dash_score(text).has_value();
        if (l && r) {
            push(out, s, to_weight(1.03 + (l->digit_by_digit ? 0.5 : 0.0) + (r->digit_by_digit ? 0.5 : 0.0)), NAME_ID,
                 name_field(score ? number::dative_before(l->words, r->words) : range_words(l->words, r->words)));
        } else if (const auto dl = range_decimal(left); dl && !(dotted_time(left) && dotted_time(right))) {
            if (const auto dr = range_decimal(right)) {
                push(out, s, 1040000, NAME_ID, name_field(range_words(*dl, *dr)));
            }
        }
        break;
    }
    // Two numbers joined by one hyphen read as a range when they rise (10-15, and the
    // year 2023-24); a side with a leading zero makes a code, a falling pair a score (3-2).
    if (s.dash && s.whitespace == 0) {
        const size_t at = text.find('-');
        if (at != std::string_view::npos && text.find('-', at + 1) == std::string_view::npos) {
            const std::string_view left = text.substr(0, at);
            const std::string_view right = text.substr(at + 1);
            const auto lv = date_time::numeric_value(left, 4);
            const auto rv = date_time::numeric_value(right, 4);
            const bool rises = lv && rv &&
                               (lv->value < rv->value || (lv->digits == 4 && rv->digits == 2 && lv->value % 100 < rv->value));
            const auto l = rises ? number::cardinal(left) : std::nullopt;
            const auto r = rises ? number::cardinal(right) : std::nullopt;
            if (l && r && !l->digit_by_digit && !r->digit_by_digit) {
                push(out, s, 1040000, NAME_ID, name_field(range_words(l->words, r->words)));
            }
            // Two decimals rise too (1.2-3.4).
            const auto dl = dotted_time(left) && dotted_time(right) ? std::nullopt : range_decimal(left);
            const auto dr = dl ? range_decimal(right) : std::nullopt;
            if (dr && std::stod(std::string(left)) < std::stod(std::string(right))) {
                push(out, s, 1040000, NAME_ID, name_field(range_words(*dl, *dr)));
            }
        }
    }
    // Written with a solidus, "2023/24" is a fiscal year when its years follow each other.
    if (s.whitespace == 0 && s.digits == 6) {
        const size_t at = text.find('/');
        const auto lv = at == 4 ? date_time::numeric_value(text.substr(0, at), 4) : std::nullopt;
        const auto rv = lv ? date_time::numeric_value(text.substr(at + 1), 2) : std::nullopt;
        if (lv && rv && lv->digits == 4 && rv->digits == 2 && lv->value >= 1000 && rv->value != 0 &&
            (lv->value + 1) % 100 == rv->value) {
            const auto l = number::cardinal(text.substr(0, at));
            const auto r = number::cardinal(text.substr(at + 1));
            if (l && r) {
                push(out, s, 1000000, NAME_ID, name_field(range_words(l->words, r->words)));
            }
        }
    }
    if (const auto clocks = s.dash ? clock_range(text) : std::nullopt) {
        push(out, s, to_weight(clocks->second + 1.03), NAME_ID, name_field(clocks->first));
    }
    for (std::string_view value : whitelist(text)) {
        push(out, s, 1010000, WHITELIST_ID, name_field(value));
    }
    // Initials begin with a capital letter.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && text.find('.') != std::string_view::npos) {
        std::string_view dotted = text;
        if (!dotted.empty() && dotted.back() == '.') {
            dotted.remove_suffix(1);
        }
        for (std::string_view separator : {std::string_view("."), std::string_view(". ")}) {
            std::string letters;
            size_t      at = 0;
            bool        ok = true;
            for (;;) {
                const size_t           next = dotted.find(separator, at);
                const std::string_view piece = dotted.substr(at, next == std::string_view::npos ? dotted.npos : next - at);
                if (piece.size() != 1 || piece[0] < 'A' || piece[0] > 'Z') {
                    ok = false;
                    break;
                }
                letters += piece;
                if (next == std::string_view::npos) {
                    break;
                }
                at = next + separator.size();
            }
            if (ok && letters.size() >= 3) {
                push(out, s, 1010000, WHITELIST_ID, name_field(letters));
            }
        }
    }
}

void electronic(const Span & s, Out & out) {
    // Every address holds an anchor (protocols, domain labels and file extensions are Latin
    // words; a user is followed by '@', a path has a slash, a formula a subscript digit) but
    // an IPv4 address, which holds three dots. A full stop after it ends the sentence.
    if ((!s.address_anchor && s.dots != 3) || common::ends_with(s.text, ".")) {
        return;
    }
    for (const identifiers::Alternative & a : identifiers::electronic(s.text)) {
        push(out, s, to_weight(a.weight + 1.1), ELECTRONIC_ID, "electronic { " + a.text + " }");
    }
}

void codes(Span & s, Out & out, bool serial) {
    if (serial) {
        // The tag of a span without a sign before it is written when the lattice chooses
        // it; one behind a sign keeps its text, as that reading sees the sign.
        const bool later = prefix_sign(s.first) == nullptr;
        for (const identifiers::Alternative & a : identifiers::serial(s.text, !later, &s.code)) {
            push(out, s, to_weight(a.weight + 1.11), SERIAL_ID, later ? std::string() : name_field(a.text));
        }
    }
    for (const std::string & fields : identifiers::roman(s.text)) {
        push(out, s, 1100000, ROMAN_ID, "roman { " + fields + " }");
    }
}

int64_t by_verdict(Recognized verdict) {
    return verdict == Recognized::Cardinal ? 1100000 : verdict == Recognized::Digitwise ? 1600000 : 0;
}

void numbers(const Span & s, Out & out) {
    bool                   negative = false;
    const std::string_view unsigned_text = drop_minus(s.text, negative);
    if (const int64_t w = by_verdict(number::recognize(unsigned_text))) {
        push(out, s, w, CARDINAL_ID);
    }
    std::string_view t = s.text;
    if (!t.empty() && t[0] == '-') {
        t.remove_prefix(t.size() > 1 && t[1] == ' ' ? 2 : 1);
    }
    const size_t dot = t.find('.');
    if (s.text != "-" && dot != std::string_view::npos && dot + 1 < t.size() && number::all_digits(t.substr(dot + 1))) {
        if (const int64_t w = by_verdict(number::recognize(t.substr(0, dot)))) {
            push(out, s, w, DECIMAL_ID);
        }
    }
    if (s.numeric_start && s.whitespace < 3 && !s.text.empty() && quantity_end(common::last_char(s.text))) {
        const bool sign = !s.text.empty() && s.text[0] == '-';
        for (const auto & row : scale_words()) {
            if (!common::ends_with(t, row.first)) {
                continue;
            }
            const std::string_view head = drop_blank_before(t.substr(0, t.size() - row.first.size()));
            std::string            fields;
            double                 cost = 0.0;
            const size_t           point = head.find('.');
            if (point != std::string_view::npos) {
                const auto whole = number::final_graph(head.substr(0, point));
                const auto part = number::digitwise(head.substr(point + 1));
                if (!whole || !part) {
                    continue;
                }
                fields = date_time::fld("integer_part", whole->words) + " " + date_time::fld("fractional_part", *part);
                cost = whole->digit_by_digit ? 0.5 : 0.0;
            } else {
                const char32_t lead = head.empty() ? 0 : common::first_char(head);
                // A number grouped with commas (2,500 கோடி) reads whole like a short one.
                const bool     grouped = head.find(',') != std::string_view::npos && number::recognize(head) == Recognized::Cardinal;
                const auto     whole = grouped ? number::final_graph(head)
                                       : number::char_count(head) <= 3 && lead != '0' && lead != 0x0BE6 ? number::cardinal(head)
                                                                                                        : std::nullopt;
                if (!whole) {
                    continue;
                }
                // A whole count before the scale word takes the attributive one: ஒரு கோடி.
                fields = date_time::fld("integer_part", number::attributive(whole->words));
            }
            std::string tag = "decimal { ";
            tag += sign ? "negative: \"true\" " : "";
            tag += fields + " " + date_time::fld("quantity", row.second) + " }";
            push(out, s, to_weight(cost + 1.1), DECIMAL_ID, tag);
        }
    }
}

void fractions(const Span & s, Out & out) {
    if (!s.numeric_start || s.whitespace >= 2 || (!s.glyph && s.text.find('/') == std::string::npos)) {
        return;
    }
    bool                   negative = false;
    const std::string_view t = drop_minus(s.text, negative);
    const int64_t          simple = negative ? 1050000 : 1049000;
    const std::u32string   chars = text::decode_utf8(t);
    const auto             value_of = [](char32_t c) { return number::digit_value(c); };
    if ((chars.size() == 3 && chars[1] == '/' && is_digit(chars[0]) && is_digit(chars[2]) &&
         ((value_of(chars[0]) == 1 && (value_of(chars[2]) == 2 || value_of(chars[2]) == 4)) ||
          (value_of(chars[0]) == 3 && value_of(chars[2]) == 4))) ||
        t == "½" || t == "¼" || t == "¾") {
        push(out, s, simple, FRACTION_ID);
    }
    std::optional<std::string_view> whole;
    if (common::ends_with(t, " 1/2")) {
        whole = t.substr(0, t.size() - 4);
    } else if (common::ends_with(t, " ௧/௨")) {
        whole = t.substr(0, t.size() - std::string_view(" ௧/௨").size());
    } else if (common::ends_with(t, "½") && t.size() > std::string_view("½").size()) {
        whole = drop_blank_before(t.substr(0, t.size() - std::string_view("½").size()));
    }
    if ((whole && (*whole == "10" ||
                   (number::char_count(*whole) == 1 && number::digit_value(common::first_char(*whole)) > 0))) ||
        fraction::and_a_quarter(t)) {
        push(out, s, negative ? 1050000 : 1048000, FRACTION_ID);
    }
    const size_t slash = t.find('/');
    if (slash != std::string_view::npos) {
        const size_t           blank = t.rfind(' ', slash);
        const std::string_view numerator = blank == std::string_view::npos ? t.substr(0, slash) : t.substr(blank + 1, slash - blank - 1);
        const std::string_view denominator = t.substr(slash + 1);
        const Recognized       n = number::recognize(numerator);
        const Recognized       d = number::recognize(denominator);
        if (n != Recognized::Rejected && d != Recognized::Rejected) {
            double cost = (n == Recognized::Digitwise ? 0.5 : 0.0) + (d == Recognized::Digitwise ? 0.5 : 0.0);
            if (blank != std::string_view::npos) {
                const Recognized w = number::recognize(t.substr(0, blank));
                if (w == Recognized::Rejected) {
                    return;
                }
                cost += w == Recognized::Digitwise ? 0.5 : 0.0;
            }
            push(out, s, to_weight(cost + 1.05), FRACTION_ID);
        }
        // After a number's word a slash parts a door's or a case's numbers: எண் 12/3, எண் 45/2A.
        const bool lettered = denominator.size() >= 2 && denominator.back() >= 'A' && denominator.back() <= 'Z';
        const auto first = s.after_code_word && blank == std::string_view::npos ? number::final_graph(numerator) : std::nullopt;
        const auto second =
            first ? number::final_graph(denominator.substr(0, denominator.size() - lettered)) : std::nullopt;
        if (second && !first->digit_by_digit && !second->digit_by_digit) {
            const std::string letter =
                lettered
                    ? " " + std::string(identifiers::letter_name(static_cast<char>(std::tolower(denominator.back()))))
                    : "";
            push(out, s, 1040000, NAME_ID, name_field(first->words + " ஸ்லாஷ் " + second->words + letter));
        }
    }
    if (!t.empty() && fraction::glyph(common::last_char(t))) {
        const char32_t         last = common::last_char(t);
        const std::string_view head = drop_blank_before(t.substr(0, t.size() - text::encode_utf8(std::u32string(1, last)).size()));
        if (head.empty()) {
            if (last != U'½' && last != U'¼' && last != U'¾') {
                push(out, s, 1050000, FRACTION_ID);
            }
        } else if (const Recognized h = number::recognize(head); h != Recognized::Rejected) {
            push(out, s, h == Recognized::Cardinal ? 1050000 : 1550000, FRACTION_ID);
        }
    }
}

void measures(const Span & s, Out & out) {
    if (!s.numeric_start || s.whitespace >= 4 || s.text.empty()) {
        return;
    }
    for (const quantity::UnitRow & row : quantity::units_ending_in(common::last_char(s.text))) {
        if (s.text.size() <= row.key.size() || !common::ends_with(s.text, row.key) ||
            (s.after_code_word && row.key.size() == 1 && row.key[0] >= 'A' && row.key[0] <= 'Z')) {
            continue;
        }
        std::string_view head = std::string_view(s.text).substr(0, s.text.size() - row.key.size());
        if (head == " ") {
            continue;
        }
        head = drop_blank_before(head);
        if (!quantity::unit_row_fits(row.singular, head) || quantity::names_no_unit(s.text, row.key, head)) {
            continue;
        }
        if (quantity::measure_number_valid(head, quantity::size_unit(row))) {
            push(out, s, to_weight(quantity::numeric_weight(head) + 1.08 - (row.per ? 0.01 : 0.0)), MEASURE_ID);
        }
    }
}

// After a seat's, a gate's, a house's or a bus line's word a capital closes the number: இருக்கை 11A is
// பதினொன்று ஏ.
void numbered_letter(const Span & s, Out & out) {
    const std::string_view text = s.text;
    const std::string_view digits = text.substr(0, text.size() - 1);
    if (!s.after_code_word || text.size() < 2 || text.size() > 5 || text.back() < 'A' || text.back() > 'Z' ||
        !number::all_digits(digits)) {
        return;
    }
    if (const auto reading = number::cardinal(digits)) {
        push(out, s, 1030000, NAME_ID,
             name_field(reading->words + " " +
                        std::string(identifiers::letter_name(static_cast<char>(std::tolower(text.back()))))));
    }
}

void money(const Span & s, Out & out) {
    if (s.whitespace >= 6 || s.text.empty() ||
        !(s.currency_start || currency_last_char(common::last_char(s.text)) || s.text.find('/') != std::string::npos)) {
        return;
    }
    bool                                       negative = false;
    const std::string_view                     t = drop_minus(s.text, negative);
    const std::string_view                     head = quantity::strip_rate(t).first;
    const std::vector<quantity::CurrencyRow> & rows = quantity::currencies();
    for (size_t index : quantity::matching_currencies(head)) {
        const quantity::CurrencyRow & row = rows[index];
        std::string_view              amount;
        const bool                    key_first = common::starts_with(head, row.key);
        if (key_first) {
            amount = drop_blank_after(head.substr(row.key.size()));
        } else if (common::ends_with(head, row.key)) {
            amount = drop_blank_before(head.substr(0, head.size() - row.key.size()));
        } else {
            continue;
        }
        if (!row.singular && quantity::shorthand_valid(amount)) {
            push(out, s, 1078000, MONEY_ID);
        }
        if (!row.singular && scaled_amount(amount)) {
            push(out, s, 1078000, MONEY_ID);
        }
        if (!negative) {
            if (const auto sides = quantity::range_split(amount)) {
                const std::string_view right = key_first ? quantity::strip_repeated_key(sides->second, row.name) : sides->second;
                if (quantity::money_range_valid(sides->first) && quantity::money_range_valid(right)) {
                    push(out, s, 1078000, MONEY_ID);
                }
            }
        }
        const size_t                          dot = amount.find('.');
        const std::string_view                integer = amount.substr(0, dot);
        const std::optional<std::string_view> part =
            dot == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(amount.substr(dot + 1));
        const Recognized verdict = number::recognize(integer);
        if (verdict == Recognized::Rejected || (row.singular && integer != "1" && integer != "௧")) {
            continue;
        }
        const double c = verdict == Recognized::Digitwise ? 0.5 : 0.0;
        if (!part || *part == "00" || *part == "௦௦") {
            push(out, s, to_weight(c + 1.08 - (row.singular ? 0.002 : 0.0)), MONEY_ID);
        }
        if (!part || part->empty()) {
            continue;
        }
        if (number::all_digits(*part)) {
            push(out, s, to_weight(c + 1.081), MONEY_ID);
        }
        // Paise: two digits, not both zeros (.07 is seven paise).
        if (number::char_count(*part) == 2 && number::all_digits(*part) &&
            (number::digit_value(common::first_char(*part)) != 0 ||
             number::digit_value(common::last_char(*part)) != 0) &&
            quantity::has_minor(row.name)) {
            push(out, s, to_weight(c + 1.08 - (row.singular ? 0.002 : 0.001)), MONEY_ID);
        }
    }
}

// Words glued to a number that join none and are said after it (2024வரை, 12:00வரை).
constexpr std::string_view GLUED_WORDS[] = {"வரை", "முதல்", "அன்று"};

bool four_digit_year(std::string_view text) {
    const auto v = date_time::numeric_value(text, 4);
    return v && v->digits == 4 && (v->first_digit == 1 || v->first_digit == 2);
}

bool small_number(std::string_view text, uint32_t low, uint32_t high) {
    const auto v = date_time::numeric_value(text, 2);
    return v && v->value >= low && v->value <= high;
}

bool year_digits(std::string_view text) {
    const auto v = date_time::numeric_value(text, 4);
    return v && v->first_digit != 0;
}

void dates(const Span & s, Out & out) {
    const std::string_view text = s.text;
    // A decade written with the Tamil plural (1990கள்) holds letters in its first word.
    const bool tamil_decade = s.whitespace == 0 && common::ends_with(text, "கள்");
    if (s.whitespace >= 4 || !(s.first_word_numeric || tamil_decade)) {
        return;
    }
    if (s.whitespace == 0 && std::none_of(text.begin(), text.end(), [](char c) { return c == '-' || c == '.' || c == '/'; }) && text.find("–") == std::string_view::npos &&
        !common::ends_with(text, "s") && !common::ends_with(text, "கள்")) {
        return;
    }
    for (char separator : {'/', '-', '.'}) {
        // Three parts are two separators: the text is split only then.
        if (std::count(text.begin(), text.end(), separator) != 2) {
            continue;
        }
        const std::vector<std::string_view> parts = common::split(text, separator);
        const std::string_view a = parts[0];
        const std::string_view b = parts[1];
        const std::string_view c = parts[2];
        // A receipt's "14.03.26" takes a year of two digits after a day and a month of two ("10-10-10"
        // is a fertilizer's shares).
        const bool short_year =
            separator != '-' && a.size() == 2 && b.size() == 2 && c.size() == 2 && small_number(c, 10, 99);
        if (small_number(a, 1, 31) && small_number(b, 1, 12) && (four_digit_year(c) || short_year)) {
            push(out, s, 1080000, DATE_ID);
        }
        if (separator == '-' && four_digit_year(a) && small_number(b, 1, 12) && small_number(c, 1, 31)) {
            push(out, s, 1080000, DATE_ID);
        }
    }
    // A month of two digits and a year: 05/2021 is a date, no fraction.
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos && number::char_count(text.substr(0, slash)) == 2 &&
        small_number(text.substr(0, slash), 1, 12) && four_digit_year(text.substr(slash + 1))) {
        push(out, s, 1040000, DATE_ID);
    }
    for (std::string_view separator : {std::string_view(" - "), std::string_view(" – "), std::string_view("-"), std::string_view("–")}) {
        const size_t at = text.find(separator);
        if (at != std::string_view::npos && four_digit_year(text.substr(0, at)) && four_digit_year(text.substr(at + separator.size()))) {
            push(out, s, 1030000, DATE_ID);
        }
    }
    for (std::string_view ending : {std::string_view("'s"), std::string_view("s"), std::string_view("-கள்"), std::string_view("கள்")}) {
        if (common::ends_with(text, ending)) {
            const std::string_view year = text.substr(0, text.size() - ending.size());
            if (four_digit_year(year) && number::digit_value(common::last_char(year)) == 0) {
                push(out, s, 1030000, DATE_ID);
            }
        }
    }
    // Each reading below takes two words at least.
    if (text.find(' ') == std::string_view::npos) {
        return;
    }
    std::vector<std::string_view> words;
    size_t                        at = 0;
    for (;;) {
        const size_t blank = text.find(' ', at);
        words.push_back(text.substr(at, blank == std::string_view::npos ? text.npos : blank - at));
        if (blank == std::string_view::npos || words.size() > 4) {
            break;
        }
        at = blank + 1;
    }
    if (words.size() > 4 || std::any_of(words.begin(), words.end(), [](std::string_view w) { return w.empty(); })) {
        return;
    }
    const size_t n = words.size();
    if (n >= 2 && date_time::named_month(without_comma(words[1])) && date_time::days(words[0])) {
        if (n == 2 && words[1].back() != ',') {
            push(out, s, 1080000, DATE_ID);
        }
        if (n >= 3 && year_digits(words[2]) && (n == 3 || date_time::era(words[3]))) {
            push(out, s, 1080000, DATE_ID);
        }
        if (n == 4) {
            return;
        }
    }
    if (n >= 2 && n <= 3 && date_time::named_month(without_comma(words[0])) && year_digits(words[1]) &&
        (n == 2 || date_time::era(words[2]))) {
        push(out, s, 1080000, DATE_ID);
    }
    if (n == 2 && date_time::era(words[1]) && year_digits(words[0])) {
        push(out, s, 1080000, DATE_ID);
    }
    // "மார்ச் 12–14": a range of days after the month, said after it.
    if (n == 2 && date_time::named_month(words[0]) &&
        (words[1].find('-') != std::string_view::npos || words[1].find("–") != std::string_view::npos)) {
        if (const auto range = date_time::days(words[1])) {
            push(out, s, 1050000, NAME_ID, name_field(std::string(*date_time::named_month(words[0])) + " " + *range));
        }
    }
    // "டிச. 25ஆம்", "ஜன. 31க்குள்", "ஜன. 2024இல்": the month, then the day or the year with its
    // ending joined, or before a word that joins none (செப். 5அன்று).
    const auto month = n == 2 ? date_time::named_month(words[0]) : std::nullopt;
    const size_t cut = month ? words[1].find_first_not_of("0123456789") : std::string_view::npos;
    const std::string_view head = cut != std::string_view::npos ? words[1].substr(0, cut) : std::string_view();
    const std::string_view ending = cut != std::string_view::npos ? words[1].substr(cut) : std::string_view();
    const auto number = head.empty()            ? std::nullopt
                        : four_digit_year(head) ? date_time::year(head, true)
                                                : date_time::days(head);
    const auto joined = !number ? std::nullopt
                        : common::contains(GLUED_WORDS, ending)
                            ? std::optional<std::string>(*number + " " + std::string(ending))
                            : number::with_ending(*number, ending, false);
    if (joined) {
        push(out, s, 1050000, NAME_ID, name_field(std::string(*month) + " " + *joined));
    }
}

void times_and_ordinals(const Span & s, Out & out) {
    const std::string_view text = s.text;
    if (s.whitespace < 3 && s.plain_ascii &&
        (text.find(':') != std::string_view::npos || s.dots > 0 || common::ends_with(text, "am") || common::ends_with(text, "AM") ||
         common::ends_with(text, "Am") || common::ends_with(text, "pm") || common::ends_with(text, "PM") ||
         common::ends_with(text, "Pm") || common::ends_with(text, ".m.") || common::ends_with(text, ".M."))) {
        if (const auto clock = date_time::recognize_clock(text)) {
            push(out, s, to_weight(clock->weight + 1.1), TIME_ID);
        }
    }
    const char32_t last = common::last_char(text);
    if ((last == 'd' || last == 'h' || last == 't' || last == 0x0BC1) && ordinal::value(text)) {
        push(out, s, 1100000, ORDINAL_ID);
    }
}

std::string digit_words_of(std::string_view text) {
    std::string digits;
    size_t      i = 0;
    while (i < text.size()) {
        const int d = number::digit_value(text::next_char(text, i));
        if (d >= 0) {
            digits += static_cast<char>('0' + d);
        }
    }
    return digits;
}

// A number of three parts of one to three digits parted by points ("4.2.1", a section or a
// version; an address of four parts reads digit by digit), its parts' words joined by டாட்.
std::optional<std::string> dotted_parts_words(std::string_view text) {
    std::string words;
    size_t parts = 0;
    for (size_t from = 0; from <= text.size() && parts < 4; ++parts) {
        const size_t point = std::min(text.find('.', from), text.size());
        const std::string_view part = text.substr(from, point - from);
        const auto reading = part.size() <= 3 && number::all_digits(part) ? number::final_graph(part) : std::nullopt;
        if (!reading || reading->digit_by_digit) {
            return std::nullopt;
        }
        words += (parts > 0 ? " டாட் " : "") + reading->words;
        from = point + 1;
    }
    return parts == 3 ? std::optional<std::string>(words) : std::nullopt;
}

// A date in numbers, day first ("29.12.2026"), read as words.
std::optional<std::string> numeric_date_words(std::string_view text) {
    for (const char sep : {'.', '/', '-'}) {
        const size_t a = text.find(sep);
        const size_t b = a == std::string_view::npos ? a : text.find(sep, a + 1);
        if (b == std::string_view::npos || text.find(sep, b + 1) != std::string_view::npos) {
            continue;
        }
        const auto day = date_time::day(text.substr(0, a));
        const auto month = date_time::month(text.substr(a + 1, b - a - 1));
        // A receipt's "14.03.26": a year of two digits after a day and a month of two.
        const bool short_year = a == 2 && b == 5 && text.size() == 8;
        const auto year = date_time::year(text.substr(b + 1), !short_year);
        if (day && month && year) {
            return *day + " " + std::string(*month) + " " + *year;
        }
    }
    return std::nullopt;
}

// A rupee amount's words, the paise after the rupees. The paise word (or a cent's) takes its
// glide vowel so that an ending can join it (பைசாவுக்கு, சென்ட்டாக); before it the currency is
// `currency_before_minor` (ஆறு யூரோ ஐம்பது சென்ட்டுக்கு).
std::optional<std::string> rupee_words(std::string_view amount, std::string_view currency = "ரூபாய்",
                                       std::string_view minor = "பைசாவு",
                                       std::string_view currency_before_minor = "ரூபாய்") {
    const size_t dot = amount.find('.');
    const auto   whole = number::final_graph(amount.substr(0, dot));
    if (!whole || whole->digit_by_digit) {
        return std::nullopt;
    }
    const std::string count = number::attributive(whole->words) + " ";
    if (dot == std::string_view::npos) {
        return count + std::string(currency);
    }
    std::string words = count + std::string(currency_before_minor);
    const std::string_view part = amount.substr(dot + 1);
    if (part.size() != 2 || !std::isdigit(static_cast<unsigned char>(part[0])) ||
        !std::isdigit(static_cast<unsigned char>(part[1]))) {
        return std::nullopt;
    }
    const int paise = (part[0] - '0') * 10 + (part[1] - '0');
    if (paise == 0) {
        return count + std::string(currency);
    }
    words += ' ';
    number::write_number(words, paise);
    return words + " " + std::string(minor);
}

// The words of an amount before a scale word: a whole count takes the attributive one
// (ஒரு கோடி), a decimal its digits after the point.
std::optional<std::string> scaled_count(std::string_view amount) {
    const size_t point = amount.find('.');
    const auto   whole = number::final_graph(amount.substr(0, point));
    if (!whole || whole->digit_by_digit) {
        return std::nullopt;
    }
    if (point == std::string_view::npos) {
        return number::attributive(whole->words);
    }
    const auto digits = number::digitwise(amount.substr(point + 1));
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    return whole->words + " புள்ளி " + *digits;
}

// "₹500 கோடிக்கு": an ending glued to the scale word goes to the currency name.
struct ScaledEnding {
    std::string_view written;
    std::string_view scale;
    std::string_view currency;
};
constexpr ScaledEnding SCALED_ENDINGS[] = {
    {"கோடிக்கு", "கோடி", "ரூபாய்க்கு"},       {"கோடிக்கும்", "கோடி", "ரூபாய்க்கும்"},
    {"கோடியில்", "கோடி", "ரூபாயில்"},         {"கோடியை", "கோடி", "ரூபாயை"},
    {"லட்சத்துக்கு", "லட்சம்", "ரூபாய்க்கு"}, {"லட்சத்திற்கு", "லட்சம்", "ரூபாய்க்கு"},
    {"லட்சத்தில்", "லட்சம்", "ரூபாயில்"},
};

// "$5 மில்லியனுக்கு": an ending glued to a million or a billion after a dollar, euro or pound
// amount goes to the currency's name, which ends in a consonant as the scale word does
// (ஐந்து மில்லியன் டாலர்களுக்கு).
void foreign_scaled(const Span & s, Out & out) {
    static constexpr std::pair<std::string_view, std::string_view> SIGNS[] = {
        {"$", "டாலர்கள்"}, {"€", "யூரோக்கள்"}, {"£", "பவுண்டுகள்"}};
    static constexpr std::string_view SCALES[] = {"மில்லியன்", "பில்லியன்"};
    constexpr std::string_view PULLI = "\u0BCD";
    if (s.whitespace != 1) {
        return;
    }
    for (const auto & [sign, name] : SIGNS) {
        if (!common::starts_with(s.text, sign)) {
            continue;
        }
        const std::string_view rest = std::string_view(s.text).substr(sign.size());
        const size_t blank = rest.find(' ');
        const std::string_view word = rest.substr(blank + 1);
        for (const std::string_view scale : SCALES) {
            // The scale word without its pulli, then a vowel sign opening the ending.
            const std::string_view stem = scale.substr(0, scale.size() - PULLI.size());
            if (!common::starts_with(word, stem) || word.size() == stem.size()) {
                continue;
            }
            const std::string_view ending = word.substr(stem.size());
            const char32_t vowel = common::first_char(ending);
            const std::string_view amount = rest.substr(0, blank);
            const size_t point = amount.find('.');
            if (vowel < 0x0BBE || vowel > 0x0BCC || amount.empty() ||
                !common::all_ascii_digits(amount.substr(0, point)) ||
                (point != std::string_view::npos && !common::all_ascii_digits(amount.substr(point + 1)))) {
                continue;
            }
            if (const auto count = scaled_count(amount)) {
                push(out, s, 1050000, NAME_ID,
                     name_field(*count + " " + std::string(scale) + " " +
                                std::string(name.substr(0, name.size() - PULLI.size())) + std::string(ending)));
            }
        }
        return;
    }
}

// A rupee amount with an ending joins it to the last money word (₹500க்கு, ரூ.10.50க்கு,
// ₹500 கோடிக்கு); so does an amount of euros or dollars, whole or with cents, and a whole one
// of pounds (€50க்கு, $2.15 ஆக: இரண்டு டாலர் பதினைந்து சென்ட்டாக).
void rupees_suffixed(const Span & s, Out & out) {
    struct Sign {
        std::string_view written;
        std::string_view name;
        std::string_view minor;
        std::string_view name_before_minor;
    };
    static constexpr Sign SIGNS[] = {{"₹", "ரூபாய்", "பைசாவு", "ரூபாய்"},
                                     {"ரூ.", "ரூபாய்", "பைசாவு", "ரூபாய்"},
                                     {"€", "யூரோவு", "சென்ட்டு", "யூரோ"},
                                     {"$", "டாலர்", "சென்ட்டு", "டாலர்"},
                                     {"£", "பவுண்டு", "பென்ஸு", "பவுண்டு"}};
    std::string_view text = s.text;
    if (s.whitespace > 1) {
        return;
    }
    const Sign * sign = std::find_if(std::begin(SIGNS), std::end(SIGNS),
                                     [&](const Sign & each) { return common::starts_with(text, each.written); });
    if (sign == std::end(SIGNS)) {
        return;
    }
    text.remove_prefix(sign->written.size());
    const bool rupees = sign->name == SIGNS[0].name;
    if (!rupees && text.find(' ') != std::string_view::npos && text.find('.') == std::string_view::npos) {
        return;
    }
    const std::u32string chars = text::decode_utf8(text);
    size_t               k = 0;
    while (k < chars.size() && !is_tamil_letter(chars[k])) {
        ++k;
    }
    if (k == 0 || k == chars.size() || !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(k), chars.end(), is_tamil_letter)) {
        return;
    }
    if (k > 1 && chars[k - 1] == ' ' && is_digit(chars[k - 2])) {
        const std::string tail = text::encode_utf8(std::u32string_view(chars).substr(k));
        for (const ScaledEnding & e : SCALED_ENDINGS) {
            if (tail == e.written) {
                if (const auto count = scaled_count(text::encode_utf8(std::u32string_view(chars).substr(0, k - 1)))) {
                    push(out, s, 1050000, NAME_ID, name_field(*count + " " + std::string(e.scale) + " " + std::string(e.currency)));
                }
                return;
            }
        }
        // Euros or dollars with cents before an ending written apart ($2.15 ஆக).
        if (!rupees) {
            const auto words = rupee_words(text::encode_utf8(std::u32string_view(chars).substr(0, k - 1)), sign->name,
                                           sign->minor, sign->name_before_minor);
            const auto joined = words ? number::with_ending(*words, tail, true) : std::nullopt;
            if (joined) {
                push(out, s, 1050000, NAME_ID, name_field(*joined));
            }
        }
        return;
    }
    // A hyphen may part the amount from its ending (₹58,400-க்கு).
    const size_t amount_end = k > 1 && chars[k - 1] == '-' ? k - 1 : k;
    if (!is_digit(chars[amount_end - 1])) {
        return;
    }
    const auto words = rupee_words(text::encode_utf8(std::u32string_view(chars).substr(0, amount_end)), sign->name,
                                   sign->minor, sign->name_before_minor);
    const auto joined = words ? number::with_ending(*words, text::encode_utf8(std::u32string_view(chars).substr(k)), false) : std::nullopt;
    if (joined) {
        push(out, s, 1050000, NAME_ID, name_field(*joined));
    }
}

// A race's hours, minutes and seconds before a case ending (1:45:30இல்): ஒரு மணி நாற்பத்து ஐந்து
// நிமிடம் முப்பது விநாடியில், the ending on the seconds' word.
std::optional<std::string> race_time_with_ending(std::string_view number_text, std::string_view ending) {
    static constexpr std::pair<std::string_view, std::string_view> SECONDS_WITH_ENDING[] = {
        {"இல்", "விநாடியில்"}, {"ல்", "விநாடியில்"}, {"க்கு", "விநாடிக்கு"}};
    const size_t first = number_text.find(':');
    const size_t second = first == std::string_view::npos ? first : number_text.find(':', first + 1);
    if (second == std::string_view::npos || second != first + 3 || number_text.size() != second + 3) {
        return std::nullopt;
    }
    const auto hours = date_time::numeric_value(number_text.substr(0, first), 2);
    const auto minutes = date_time::numeric_value(number_text.substr(first + 1, 2), 2);
    const auto seconds = date_time::numeric_value(number_text.substr(second + 1), 2);
    if (!hours || !minutes || !seconds || minutes->value > 59 || seconds->value > 59) {
        return std::nullopt;
    }
    for (const auto & [written, said] : SECONDS_WITH_ENDING) {
        if (ending == written) {
            std::string hour_words;
            number::write_number(hour_words, hours->value);
            std::string words = number::attributive(hour_words) + " மணி ";
            number::write_number(words, minutes->value);
            words += " நிமிடம் ";
            number::write_number(words, seconds->value);
            return words + " " + std::string(said);
        }
    }
    return std::nullopt;
}

// A number with a case or ordinal ending after its digits, a hyphen or a blank (1998ல்,
// 2024-ஆம், 2008 ஆம், 10:30க்கு): the number's words with the ending joined to the last.
void suffixed(const Span & s, Out & out) {
    // The digits after a decimal point or a group's comma take no ending of their own (₹102.50 ஆக,
    // ₹6,250 ஆக).
    if (s.whitespace > 1 || !s.letter || s.after_point) {
        return;
    }
    const std::u32string chars = text::decode_utf8(s.text);
    size_t               k = 0;
    while (k < chars.size() && !is_tamil_letter(chars[k])) {
        ++k;
    }
    if (k == 0 || k == chars.size() || !std::all_of(chars.begin() + static_cast<std::ptrdiff_t>(k), chars.end(), is_tamil_letter)) {
        return;
    }
    std::u32string_view head = std::u32string_view(chars).substr(0, k);
    const bool          spaced = s.whitespace == 1;
    if (spaced ? head.back() != ' ' : head.back() == ' ') {
        return;
    }
    if (head.back() == ' ' || head.back() == '-') {
        head.remove_suffix(1);
    }
    std::string number_text = text::encode_utf8(head);
    // A minus before the number is said before its words (-5க்கு: மைனஸ் ஐந்துக்கு).
    const bool minus =
        number_text.size() > 1 && number_text[0] == '-' && std::isdigit(static_cast<unsigned char>(number_text[1]));
    if (minus) {
        number_text.erase(0, 1);
    }
    const std::string ending = text::encode_utf8(chars.substr(k));
    const bool        clock_word = spaced && std::u32string_view(chars).substr(k, CLOCK_WORD.size()) == CLOCK_WORD;
    const size_t      dot = number_text.find('.');
    // Before the hour word, or the dative ending glued to two digits, a point parts the
    // hours and minutes too (10.30 மணிக்கு, 10.30க்கு).
    const bool dative_clock = !spaced && common::starts_with(ending, "க்கு") && dot != std::string::npos &&
                              number_text.size() == dot + 3 && dot >= 1 && dot <= 2 &&
                              number_text[dot + 1] >= '0' && number_text[dot + 1] <= '5' &&
                              std::all_of(number_text.begin(), number_text.end(), [](char c) { return c == '.' || std::isdigit(static_cast<unsigned char>(c)); }) &&
                              std::stoi(number_text.substr(0, dot)) <= 23;
    if ((clock_word || dative_clock) && dot != std::string::npos && number_text.find_first_of(":.", dot + 1) == std::string::npos &&
        number_text.find(':') == std::string::npos) {
        number_text[dot] = ':';
    }
    std::string       words;
    const size_t      colon = number_text.find(':');
    if (minus && (spaced || colon != std::string::npos)) {
        return;
    }
    if (std::optional<std::string> race = race_time_with_ending(number_text, ending)) {
        push(out, s, 1050000, NAME_ID, name_field(*race));
        return;
    }
    if (colon != std::string::npos) {
        // A clock time: its hour and minute words, or the hour word on the hour.
        const auto hour = date_time::numeric_value(std::string_view(number_text).substr(0, colon), 2);
        const auto minute = date_time::numeric_value(std::string_view(number_text).substr(colon + 1), 2);
        const auto clock = date_time::recognize_clock(number_text);
        if (!clock || !hour || !minute || minute->digits != 2) {
            return;
        }
        number::write_number(words, hour->value);
        // The hour word written after the time is said once, after the minutes: பத்து முப்பது மணிக்கு.
        if (clock_word) {
            if (!clock->on_the_hour) {
                words += ' ';
                number::write_number(words, minute->value);
            }
            push(out, s, 1050000, NAME_ID, name_field(words + " " + ending));
            return;
        }
        if (clock->on_the_hour) {
            words += " மணி";
        } else {
            words += ' ';
            number::write_number(words, minute->value);
        }
    } else {
        // A mobile number is said digit by digit, its ending on the last digit; a group of
        // digits after another is part of a number written in groups (98765 43210 ஐ).
        const std::string d = digit_words_of(number_text);
        const bool mobile = !minus && number::all_digits(number_text) &&
                            ((d.size() == 10 && d[0] >= '6') || (d.size() == 11 && d[0] == '0' && d[1] >= '6'));
        if (s.after_digit_group && number::all_digits(number_text)) {
            return;
        }
        if (mobile) {
            words = *number::digitwise(d);
        } else {
            const bool percent = !number_text.empty() && number_text.back() == '%';
            if (percent) {
                number_text.pop_back();
            }
            // A temperature's ending joins its scale (40°C-ஐ: நாற்பது டிகிரி செல்சியஸை).
            constexpr std::string_view CELSIUS = "°C";
            const bool celsius = common::ends_with(number_text, CELSIUS);
            if (celsius) {
                number_text.resize(number_text.size() - CELSIUS.size());
            }
            const auto reading = number::final_graph(number_text);
            const size_t point = number_text.find('.');
            // A range with its ending on the second number (1914-1918இல்): both numbers, of at
            // most four digits, and the dash between them.
            const size_t dash = number_text.find('-');
            const auto first =
                dash == std::string::npos || minus || percent || dash > 4 || number_text.size() - dash > 5
                    ? std::nullopt
                    : number::final_graph(std::string_view(number_text).substr(0, dash));
            const auto second = first && !first->digit_by_digit
                                    ? number::final_graph(std::string_view(number_text).substr(dash + 1))
                                    : std::nullopt;
            // A date's ending joins its year (29.12.2026இல்).
            if (const auto date = spaced || minus ? std::nullopt : numeric_date_words(number_text)) {
                // A word glued to it that joins no number (அன்று, முதல்) is said after it.
                const auto joined = number::with_ending(*date, ending, spaced);
                push(out, s, 1050000, NAME_ID, name_field(joined ? *joined : *date + " " + ending));
                return;
            } else if (reading && !reading->digit_by_digit) {
                words = reading->words;
            } else if (second && !second->digit_by_digit) {
                words = first->words + "-" + second->words;
            } else if (const auto dotted =
                           minus || percent || celsius ? std::nullopt : dotted_parts_words(number_text)) {
                // A section's or a version's number (4.2.1இன்): the ending joins its last part.
                words = *dotted;
            } else if (point != std::string::npos && point > 0) {
                // A decimal (2.5க்கு): the ending joins its last digit.
                const auto whole = number::final_graph(std::string_view(number_text).substr(0, point));
                const auto digits = number::digitwise(std::string_view(number_text).substr(point + 1));
                if (!whole || whole->digit_by_digit || !digits || digits->empty()) {
                    return;
                }
                words = whole->words + " புள்ளி " + *digits;
            } else {
                return;
            }
            // A percentage's ending joins சதவீதம் (50%க்கு: ஐம்பது சதவீதத்துக்கு).
            if (percent) {
                words += " சதவீதம்";
            }
            if (celsius) {
                words += " டிகிரி செல்சியஸ்";
            }
            if (minus) {
                words = "மைனஸ் " + words;
            }
        }
    }
    if (const auto joined = number::with_ending(words, ending, spaced)) {
        push(out, s, 1050000, NAME_ID, name_field(*joined));
    } else if (!spaced && std::find(std::begin(GLUED_WORDS), std::end(GLUED_WORDS), ending) != std::end(GLUED_WORDS)) {
        push(out, s, 1050000, NAME_ID, name_field(words + " " + ending));
    }
}

bool separated_digits(std::string_view rest, size_t low, size_t high) {
    size_t digits = 0;
    bool   after_digit = false;
    size_t i = 0;
    while (i < rest.size()) {
        const char32_t c = text::next_char(rest, i);
        if (is_digit(c)) {
            ++digits;
            after_digit = true;
        } else if ((c == ' ' || c == '-' || c == '.') && after_digit) {
            after_digit = false;
        } else {
            return false;
        }
    }
    return after_digit && digits >= low && digits <= high;
}

void telephones(const Span & s, Out & out) {
    const std::string_view text = s.text;
    const std::string      d = digit_words_of(text);
    const size_t           n = d.size();
    const bool mobile = (n == 10 && d[0] >= '6') || (n == 11 && d[0] == '0' && d[1] >= '6');
    // Only a mobile number reads its groups, so they are split only for one.
    std::vector<std::string_view> groups;
    if (mobile) {
        size_t at = 0;
        for (size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '-' || text[i] == ' ') {
                groups.push_back(text.substr(at, i - at));
                at = i + 1;
            }
        }
    }
    const auto group_sizes = [&](std::initializer_list<size_t> sizes) {
        if (groups.size() != sizes.size()) {
            return false;
        }
        size_t g = 0;
        for (size_t size : sizes) {
            if (groups[g].size() != size || !common::all_ascii_digits(groups[g])) {
                return false;
            }
            ++g;
        }
        return true;
    };
    // Written only for a reading that takes it.
    const auto number_part = [&d] { return date_time::fld("number_part", *number::digitwise(d) + " "); };
    std::vector<std::pair<std::string, double>> readings;
    if (mobile && ((groups.size() == 1 && number::all_digits(text)) ||
                   (d[0] != '0' && (group_sizes({3, 3, 4}) || group_sizes({5, 5}))))) {
        readings.emplace_back(number_part(), -0.2);
    }
    if (common::is_toll_free(text)) {
        readings.emplace_back(number_part(), -0.2);
    }
    size_t separators = 0;
    bool   landline_chars = true;
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text::next_char(text, i);
        if (c == ' ' || c == '-' || c == '.') {
            ++separators;
        } else if (!is_digit(c)) {
            landline_chars = false;
        }
    }
    // The code and the number, the number perhaps in two groups: 044 2345 6789.
    bool landline = (n >= 10 && n <= 12) && d[0] == '0' && landline_chars && separators <= 2;
    if (!text.empty() && text[0] == '(') {
        const size_t close = text.find(')');
        if (close != std::string_view::npos) {
            const std::string_view inner = text.substr(1, close - 1);
            const std::string_view after = drop_blank_after(text.substr(close + 1));
            const size_t in = number::char_count(inner);
            landline =
                landline || (in >= 3 && in <= 6 && number::all_digits(inner) &&
                             number::digit_value(common::first_char(inner)) == 0 && separated_digits(after, 6, 8));
        }
    }
    if (landline) {
        readings.emplace_back(number_part(), 0.8);
    }
    if (!text.empty() && text[0] == '+') {
        for (size_t length = 1; length <= 3; ++length) {
            if (text.size() < 1 + length || !common::all_ascii_digits(text.substr(1, length))) {
                continue;
            }
            std::string_view rest = text.substr(1 + length);
            if (!rest.empty() && (rest[0] == ' ' || rest[0] == '-')) {
                rest.remove_prefix(1);
            }
            if (separated_digits(rest, 6, 12)) {
                readings.emplace_back(date_time::fld("country_code", "பிளஸ் " + *number::digitwise(text.substr(1, length)) + " ") + " " +
                                          date_time::fld("number_part", *number::digitwise(digit_words_of(rest)) + " "),
                                      0.7);
            }
        }
    }
    for (const auto & reading : readings) {
        push(out, s, to_weight(reading.second + 1.1), TELEPHONE_ID, "telephone { " + reading.first + " }");
    }
    if (text.size() > 1 && text[0] == '+' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return (c >= '0' && c <= '9') || std::string_view(" ()-.").find(c) != std::string_view::npos; })) {
        std::string digits;
        for (char c : text.substr(1)) {
            if (c >= '0' && c <= '9') {
                digits += c;
            }
        }
        if (digits.size() >= 7 && digits.size() <= 15) {
            push(out, s, 1100000, TELEPHONE_ID, name_field("பிளஸ் " + *number::digitwise(digits)));
        }
    }
}

}  // namespace

std::vector<std::pair<std::string, double>> context_readings(std::string_view text, bool with_fields) {
    std::vector<std::pair<std::string, double>> readings;
    for (const ContextRow & row : context_rows()) {
        size_t at = 0;
        for (;;) {
            const size_t           blank = text.find(' ', at);
            const size_t           end = blank == std::string_view::npos ? text.size() : blank;
            const std::string_view word = text.substr(at, end - at);
            const size_t           length = number::char_count(word);
            if (!word.empty() && number::all_digits(word) && length >= row.min_digits && length <= 19) {
                const std::string_view prefix = at == 0 ? std::string_view() : text.substr(0, at - 1);
                const std::string_view suffix = end == text.size() ? std::string_view() : text.substr(end + 1);
                for (std::string_view context : row.words) {
                    if (!context_match(prefix, suffix, context)) {
                        continue;
                    }
                    std::string fields;
                    if (with_fields) {
                        std::string value = prefix.empty() ? "" : std::string(prefix) + " ";
                        value += *number::digitwise(word) + " " + std::string(suffix);
                        fields = date_time::fld("number_part", value);
                    }
                    readings.emplace_back(fields, row.cost);
                }
            }
            if (blank == std::string_view::npos) {
                break;
            }
            at = blank + 1;
        }
    }
    return readings;
}

namespace {

void telephone_contexts(const Span & s, Out & out) {
    for (const auto & reading : context_readings(s.text, false)) {
        push(out, s, to_weight(reading.second + 1.1), TELEPHONE_ID);
    }
}

void process(Span & s, Out & out) {
    composed(s, out);
    if (s.marks_only) {
        // Marks alone read as none of the codes and addresses.
        return;
    }
    if (s.digits == 0 && !s.glyph) {
        if (s.address_mark) {
            electronic(s, out);
        }
        codes(s, out, s.whitespace == 0 && s.code_mark);
        return;
    }
    numbers(s, out);
    fractions(s, out);
    measures(s, out);
    numbered_letter(s, out);
    money(s, out);
    dates(s, out);
    if (s.digit_start) {
        times_and_ordinals(s, out);
        suffixed(s, out);
        // From a digit only a mobile or trunk number reads as a telephone: 10 to 12 digits.
        if (s.digits >= 10 && s.digits <= 12) {
            telephones(s, out);
        }
        // The year of a date (12-03-2025 அன்று அறை எண்) is no card's number.
        if (s.digits >= 4 && s.first_word_digits && s.no_later_digit && s.first_word_digit_count >= 4 &&
            !s.after_dash && !s.after_point) {
            telephone_contexts(s, out);
        }
    } else if (s.first == '-') {
        suffixed(s, out);
    } else if (s.first == U'\u20B9' || s.first == U'\u0BB0') {
        rupees_suffixed(s, out);
    } else if (s.first == '$' || s.first == U'€' || s.first == U'£') {
        foreign_scaled(s, out);
        rupees_suffixed(s, out);
    } else if (s.digits > 6 && (s.first == '(' || s.first == '+')) {
        telephones(s, out);
    } else if ((is_tamil_letter(s.first) || common::is_ascii_letter(s.first)) && s.digits >= 4) {
        telephone_contexts(s, out);
    }
    if (s.address_mark) {
        electronic(s, out);
    }
    codes(s, out, s.whitespace == 0 && (s.code_mark || (s.digits > 0 && s.letter)));
}

constexpr PrefixSign PREFIX_SIGNS[] = {
    {U'~', "தோராயமாக"},
    {U'≈', "தோராயமாக"},
    {U'±', "பிளஸ்\u00A0அல்லது\u00A0மைனஸ்"},
    {U'≥', "குறைந்தது"},
    {U'≤', "அதிகபட்சம்"},
    {U'<', "குறைவு", true},
    {U'>', "அதிகம்", true},
    {U'+', "பிளஸ்", false, true},
    {U'√', "வர்க்கமூலம்", false, false, true},
};

// The scale word that ends `text` after a number (2.5 லட்சம்): its row, or none.
const std::pair<std::string_view, std::string_view> * scale_after(std::string_view text) {
    for (const auto & row : scale_words()) {
        if (text.size() > row.first.size() && common::ends_with(text, row.first)) {
            return &row;
        }
    }
    return nullptr;
}

// A cardinal's or a plain decimal's words, a scale word after them, in the dative with -um,
// then `words`: 10 -> பத்துக்கும் குறைவு, 1000 -> ஆயிரத்துக்கும் அதிகம், 0.05 ->
// ...பூஜ்யம் ஐந்துக்கும் குறைவு, 2.5 லட்சம் -> ...ஐந்து லட்சத்துக்கும் அதிகம்; in the genitive
// for a root: 16 -> பதினாறின் வர்க்கமூலம், 1000 -> ஆயிரத்தின் வர்க்கமூலம்.
std::string than_field(std::string_view digits, std::string_view words, bool genitive) {
    // A minus before the number: -5 -> மைனஸ் ஐந்துக்கும் குறைவு.
    const std::string sign = common::strip_minus(digits) ? "மைனஸ்\u00A0" : "";
    // A percentage takes its word as a scale: 0.01% -> ...ஒன்று சதவீதத்துக்கும் குறைவு.
    const std::pair<std::string_view, std::string_view> percent = {"%", "சதவீதம்"};
    const auto * scale = common::ends_with(digits, percent.first) ? &percent : scale_after(digits);
    if (scale != nullptr) {
        digits = drop_blank_before(digits.substr(0, digits.size() - scale->first.size()));
    }
    const size_t dot = digits.find('.');
    std::string  number;
    bool         read = number::write_final(number, digits.substr(0, dot));
    if (read && dot != std::string_view::npos) {
        number += " புள்ளி ";
        read = number::write_digits(number, digits.substr(dot + 1));
    } else if (read && scale != nullptr) {
        number = number::attributive(number);
    }
    if (!read) {
        fatal("recognized Tamil cardinal");
    }
    if (scale != nullptr) {
        number += " " + std::string(scale->second);
    }
    constexpr std::string_view AM = "ம்";
    constexpr std::string_view U_SIGN = "ு";
    if (common::ends_with(number, AM)) {
        number.resize(number.size() - AM.size());
        number += "த்து";
    }
    if (genitive) {
        if (common::ends_with(number, "நூறு")) {
            // The hundred doubles its r: நூற்றின்.
            number.resize(number.size() - std::string_view("று").size());
            number += "ற்றின்";
        } else if (common::ends_with(number, U_SIGN)) {
            number.resize(number.size() - U_SIGN.size());
            number += "ின்";
        } else {
            number += "யின்";
        }
        return name_field(sign + number + "\u00A0" + std::string(words));
    }
    return name_field(sign + number + "க்கும்\u00A0" + std::string(words));
}

// A cardinal, or a decimal of digits around one point (0.05), a scale word after either
// (2.5 லட்சம்), or a percentage of either (0.01 %): what a "than" sign reads.
bool plain_number(std::u32string_view span, int32_t id) {
    if (id != CARDINAL_ID && id != DECIMAL_ID && id != MEASURE_ID) {
        return false;
    }
    std::string written;
    common::append_chars(written, span);
    std::string_view text = written;
    common::strip_minus(text);  // (a number with its minus, "< -5")
    if (id == CARDINAL_ID) {
        std::string words;
        return number::write_final(words, text);
    }
    const bool percent = id == MEASURE_ID && common::ends_with(text, "%");
    const auto * scale = scale_after(text);
    if (percent) {
        text = drop_blank_before(text.substr(0, text.size() - 1));
    } else if (scale != nullptr) {
        text = drop_blank_before(text.substr(0, text.size() - scale->first.size()));
    }
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return (percent || scale != nullptr) && !text.empty() && number::all_digits(text);
    }
    return dot != 0 && dot + 1 != text.size() && number::all_digits(text.substr(0, dot)) &&
           number::all_digits(text.substr(dot + 1));
}

bool admitted(std::u32string_view chars, size_t pos) {
    return pos == 0 || is_boundary(chars[pos - 1]);
}

// A Tamil word opens a span only before a digit or a code mark, or with a listed prefix.
bool tamil_word_opens(std::u32string_view chars, size_t pos) {
    const size_t limit = std::min(chars.size(), pos + MAX_SPAN);
    for (size_t i = pos; i < limit && !text::is_lattice_space(chars[i]); ++i) {
        if (is_digit(chars[i]) || std::u32string_view(U"#%&-/@^").find(chars[i]) != std::u32string_view::npos) {
            return true;
        }
    }
    return prefix_at(tamil_starts(), chars, pos);
}

// `inner` for the scan behind a prefix sign, which takes no second prefix: a run of signs
// then costs one level of scanning, not one per sign.
void scan(std::u32string_view chars, size_t pos, bool inner, Out & out) {
    const char32_t c = chars[pos];
    if (is_tamil_letter(c) && !tamil_word_opens(chars, pos)) {
        return;
    }
    const PrefixSign * sign = inner ? nullptr : prefix_sign(c);
    if (sign != nullptr) {
        const size_t body = pos + 1 < chars.size() && chars[pos + 1] == ' ' ? pos + 2 : pos + 1;
        if (body < chars.size()) {
            Out inside;
            if (admitted(chars, body)) {
                scan(chars, body, true, inside);
            }
            for (lattice::Candidate & candidate : inside) {
                // "< 0.05 ஆக": the sign's words take the adverb's ending (குறைவாக).
                std::u32string_view number = chars.substr(body, candidate.end - body);
                constexpr std::u32string_view AS = U" ஆக";
                const bool as =
                    sign->than && number.size() > AS.size() && number.substr(number.size() - AS.size()) == AS;
                if (as) {
                    number.remove_suffix(AS.size());
                }
                if ((candidate.id < (as ? NAME_ID : CARDINAL_ID)) || candidate.id > MONEY_ID ||
                    ((sign->than || sign->root) &&
                     !plain_number(
                         number, as ? (number.find(U'.') != number.npos ? DECIMAL_ID : CARDINAL_ID) : candidate.id)) ||
                    // The whole of a decimal follows the sign, not its digits before the point.
                    (sign->than && common::char_at(chars, candidate.end) == '.' &&
                     is_digit(common::char_at(chars, candidate.end + 1))) ||
                    (sign->telephone_sign &&
                     (candidate.id == FRACTION_ID ||
                      (candidate.id == CARDINAL_ID && !common::short_count(chars, body, candidate.end) &&
                       !common::comma_grouped_count(chars, body, candidate.end)) ||
                      // A plus before a fraction is a sum's (3/4 + 1/4).
                      (common::char_at(chars, candidate.end) == '/' &&
                       common::is_ascii_digit(common::char_at(chars, candidate.end + 1)))))) {
                    continue;
                }
                candidate.weight -= PREFIX_BONUS;
                if (sign->than || sign->root) {
                    std::string digits;
                    common::append_chars(digits, number);
                    const std::string_view adverb = sign->written == U'<' ? "குறைவாக" : "அதிகமாக";
                    candidate.text = than_field(digits, as ? adverb : sign->words, sign->root);
                } else if (!candidate.text.empty()) {
                    candidate.text = name_field(sign->words) + std::string(common::TOKEN_BREAK) + candidate.text;
                }
                out.push_back(std::move(candidate));
            }
        }
    }
    Span s;
    s.text.reserve(3 * 32);
    s.first = c;
    s.after_digit_group = pos >= 2 && chars[pos - 1] == ' ' && is_digit(chars[pos - 2]);
    s.after_point = pos >= 2 && (chars[pos - 1] == '.' || chars[pos - 1] == ',') && is_digit(chars[pos - 2]);
    s.after_dash = pos >= 2 && (chars[pos - 1] == '-' || chars[pos - 1] == '/') && is_digit(chars[pos - 2]);
    // "எண்: 12/3", "முகவரி: 12/3": the word or the address's word may end in a colon.
    const auto before_colon = [&](std::u32string_view w) { return common::word_colon_before(chars, pos, w); };
    const bool after_label =
        before_colon(U"முகவரி") || std::any_of(std::begin(CODE_WORDS), std::end(CODE_WORDS), before_colon);
    s.after_code_word = is_digit(c) && (after_label || common::any_word_before(chars, pos, CODE_WORDS));
    s.digit_start = is_digit(c);
    s.numeric_start = s.digit_start || c == '-' || FRACTION_GLYPHS.find(c) != std::u32string_view::npos;
    const char32_t money_lead = c == '-' && pos + 1 < chars.size() ? chars[pos + 1] : c;
    s.currency_start = currency_first_char(money_lead);
    const size_t limit = std::min(chars.size(), pos + MAX_SPAN);
    size_t       processed = 0;
    for (size_t i = pos; i < limit; ++i) {
        add(s, chars[i]);
        if (s.digit_start && s.whitespace > 0) {
            if (s.whitespace == 1 && is_tamil_letter(chars[i]) && text::is_lattice_space(chars[i - 1])) {
                // The second time of a range (5:30-6:45 மணி) is read with the first.
                s.clock_word = s.first_word_clock && chars.substr(i, CLOCK_WORD.size()) == CLOCK_WORD &&
                               !(pos > 0 && std::u32string_view(U"-\u2013\u2014").find(chars[pos - 1]) != std::u32string_view::npos);
            }
            if (s.whitespace == 1 && s.first_word_digit_count < 4 && is_tamil_letter(chars[i]) && text::is_lattice_space(chars[i - 1]) &&
                !numeric_whitelist_start() && !prefix_at(tamil_continuations(), chars, i)) {
                return;
            }
            if (s.whitespace >= 6 && !(s.first_word_digits && s.no_later_digit)) {
                return;
            }
            // A number grouped with commas goes on to its scale word or unit (2,500 கோடி,
            // 8,848.86 மீ).
            if (!(s.first_word_digits || s.first_word_numeric || s.first_word_grouped || s.plain_ascii || s.no_tamil ||
                  (s.clock_word && s.whitespace == 1))) {
                return;
            }
        }
        if (i + 1 == chars.size() || is_boundary(chars[i + 1])) {
            s.end = i + 1;
            s.month_after = s.dash && month_after(chars, s.end);
            process(s, out);
            // A comma between digits is a group's, so that all groups of a number are read.
            const bool group_comma =
                i + 2 < chars.size() && chars[i + 1] == ',' && is_digit(chars[i]) && is_digit(chars[i + 2]);
            if (!group_comma && ++processed == MAX_PROCESSED) {
                return;
            }
        }
    }
}

// The most characters a count and the noun after it are each looked at, so that every start
// costs a bounded amount of work.
constexpr size_t COUNT_REACH = 24;

// Counted words outside the shapes of `counted_noun`.
constexpr std::u32string_view COUNTED_WORDS[] = {
    U"நாள்",        U"பேர்",     U"மணி",     U"ரூபாய்", U"கிலோ",   U"லிட்டர்",  U"மீட்டர்",  U"கிலோமீட்டர்", U"டாலர்",
    U"நபர்",        U"வயது",    U"முறை",    U"ஆண்டு",  U"கப்",     U"டம்ளர்",   U"ஸ்பூன்",  U"டீஸ்பூன்",    U"தேக்கரண்டி",
    U"மேசைக்கரண்டி", U"சிட்டிகை", U"கைப்பிடி", U"துண்டு", U"கோல்",    U"விக்கெட்", U"ரன்",    U"மாத்திரை",  U"வேளை",
    U"யூரோ",       U"பவுண்டு",  U"குழந்தை",  U"பையன்",  U"பெண்",    U"ஆண்",     U"மாணவர்", U"மாணவி",    U"ஆசிரியர்",
    U"வீடு",        U"கார்",     U"பேருந்து", U"பெட்டி", U"பாட்டில்", U"முட்டை",  U"கேள்வி", U"இருக்கை"};

// Whether a word of Tamil letters is a noun a count stands before: a plural (நாட்கள்), a word
// in -ம் (புத்தகம்) but no verb in -ும் and no ordinal ஆம், or a listed word.
bool counted_noun(std::u32string_view word) {
    const auto ends = [word](std::u32string_view ending) {
        return word.size() > ending.size() && word.substr(word.size() - ending.size()) == ending;
    };
    return std::find(std::begin(COUNTED_WORDS), std::end(COUNTED_WORDS), word) != std::end(COUNTED_WORDS) ||
           ends(U"கள்") || (ends(U"ம்") && !ends(U"ும்") && word != U"ஆம்");
}

// Whether a word is a counted noun with a case ending: நாளில், மணிக்கு, ஆண்டுக்கு, கிலோவுக்கு,
// மாதத்திற்கு (மாதம்), நாட்களில் (நாட்கள்).
bool inflected_counted_noun(std::u32string_view word) {
    static constexpr std::u32string_view ENDINGS[] = {U"ில்", U"ிற்கு", U"ுக்கு", U"க்கு", U"ை", U"ின்", U"ால்", U"ுடன்"};
    const auto listed = [](std::u32string_view w) {
        return std::find(std::begin(COUNTED_WORDS), std::end(COUNTED_WORDS), w) != std::end(COUNTED_WORDS);
    };
    for (const std::u32string_view ending : ENDINGS) {
        if (word.size() <= ending.size() + 1 || word.substr(word.size() - ending.size()) != ending) {
            continue;
        }
        const std::u32string stem(word.substr(0, word.size() - ending.size()));
        const auto stem_ends = [&stem](std::u32string_view tail) {
            return stem.size() > tail.size() && std::u32string_view(stem).substr(stem.size() - tail.size()) == tail;
        };
        const bool glide = stem.back() == U'வ' || stem.back() == U'ய';
        if (listed(stem) || listed(stem + U"்") || listed(stem + U"ு") ||
            (glide && listed(std::u32string_view(stem).substr(0, stem.size() - 1))) || stem_ends(U"கள") ||
            (stem_ends(U"த்த") && counted_noun(stem.substr(0, stem.size() - 3) + U"ம்"))) {
            return true;
        }
    }
    return false;
}

// A count that ends in one takes ஒரு before a noun: 1 புத்தகம் ஒரு புத்தகம், 21 பேர் இருபத்து
// ஒரு பேர்; the count's end and its tag. A number after a number's word or sign is no count
// (எண் 1 இடம், #1).
std::optional<std::pair<size_t, std::string>> count_before_noun(std::u32string_view chars, size_t start) {
    static constexpr std::u32string_view NUMBER_SIGNS[] = {U"No.", U"No", U"№"};
    if ((start > 0 && chars[start - 1] == '#') || common::any_word_before(chars, start, CODE_WORDS) ||
        common::any_word_before(chars, start, NUMBER_SIGNS)) {
        return std::nullopt;
    }
    size_t end = start;
    while (end < chars.size() && end - start < COUNT_REACH && is_digit(chars[end])) {
        ++end;
    }
    size_t word_end = end + 1;
    while (word_end < chars.size() && word_end - end <= COUNT_REACH && is_tamil_letter(chars[word_end])) {
        ++word_end;
    }
    if (end == start || common::char_at(chars, end) != ' ' || word_end == end + 1 || word_end - end > COUNT_REACH ||
        (word_end < chars.size() && common::is_alphanumeric(chars[word_end])) ||
        (!counted_noun(chars.substr(end + 1, word_end - end - 1)) &&
         !inflected_counted_noun(chars.substr(end + 1, word_end - end - 1)))) {
        return std::nullopt;
    }
    const auto count = number::cardinal(text::encode_utf8(chars.substr(start, end - start)));
    if (!count || count->digit_by_digit) {
        return std::nullopt;
    }
    const std::string words = number::attributive(count->words);
    if (words == count->words) {
        return std::nullopt;
    }
    return std::make_pair(end, name_field(words));
}

// A reading that closes with வரை takes along a வரை written after it, so that the word is
// said once: 1990-2000 வரை, 5:30-6:45 வரை.
void take_written_until(std::u32string_view chars, size_t first, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view UNTIL = U" வரை";
    const size_t proposed = out.size();
    for (size_t i = first; i < proposed; ++i) {
        const size_t end = out[i].end + UNTIL.size();
        const std::string_view text = out[i].text;
        if (common::starts_with(chars, out[i].end, UNTIL) && (end == chars.size() || is_boundary(chars[end])) &&
            (common::ends_with(text, "வரை\"") || common::ends_with(text, "வரை\" }"))) {
            lattice::Candidate taken = out[i];
            taken.end = end;
            out.push_back(std::move(taken));
        }
    }
}

}  // namespace

// A timetable's hours written with points, 8.30–16.30, read as the same range with colons:
// its end and its tag.
std::optional<std::pair<size_t, std::string>> dotted_hours(std::u32string_view chars, size_t start) {
    const std::optional<std::pair<size_t, std::string>> range = common::dotted_clock_range(chars, start);
    const auto clocks = range ? clock_range(range->second) : std::nullopt;
    if (!clocks) {
        return std::nullopt;
    }
    return std::make_pair(range->first, name_field(clocks->first));
}

// "காலை 10.30": after a word for a part of the day a point parts the hours and minutes of a
// time on the twelve-hour clock; its end and its tag, written at once since the digits alone
// do not show the word before.
std::optional<std::pair<size_t, std::string>> after_day_part(std::u32string_view chars, size_t start) {
    const std::optional<std::pair<size_t, std::string>> found =
        common::day_part_clock_text(chars, start, {U"காலை", U"அதிகாலை", U"மதியம்", U"பிற்பகல்", U"மாலை", U"இரவு"});
    if (!found) {
        return std::nullopt;
    }
    const auto & [end, clock] = *found;
    const auto tag = date_time::clock(clock, true);
    if (!tag) {
        return std::nullopt;
    }
    return std::make_pair(end, tag->first);
}

// Chapter and verse after a book of the Bible, யோவான் 3:16, are no clock time: மூன்றாவது
// அதிகாரம் பதினாறாவது வசனம்; a range of verses may follow. Where they end and their tag.
std::optional<std::pair<size_t, std::string>> after_book(std::u32string_view chars, size_t start) {
    const std::optional<common::ChapterVerse> found =
        common::chapter_verse(chars, start,
                              {U"ஆதியாகமம்", U"யாத்திராகமம்", U"லேவியராகமம்", U"எண்ணாகமம்", U"உபாகமம்", U"யோசுவா",
                               U"சங்கீதம்", U"நீதிமொழிகள்", U"பிரசங்கி", U"ஏசாயா", U"எரேமியா", U"எசேக்கியேல்",
                               U"தானியேல்", U"மத்தேயு", U"மாற்கு", U"லூக்கா", U"யோவான்", U"அப்போஸ்தலர்", U"ரோமர்",
                               U"கொரிந்தியர்", U"கலாத்தியர்", U"எபேசியர்", U"பிலிப்பியர்", U"கொலோசெயர்",
                               U"தெசலோனிக்கேயர்", U"தீமோத்தேயு", U"எபிரெயர்", U"யாக்கோபு", U"பேதுரு", U"வெளிப்படுத்தல்"},
                              U'\u0BE6');
    if (!found || found->chapter == 0 || found->verse == 0) {
        return std::nullopt;
    }
    std::string words =
        ordinal::number(found->chapter, false) + " அதிகாரம் " + ordinal::number(found->verse, false) + " வசனம்";
    // A range of verses, 1:1-3: from the first verse to the last.
    if (const std::optional<std::pair<uint64_t, size_t>> last =
            common::last_verse(chars, found->end, found->verse, U'\u0BE6')) {
        return std::make_pair(last->second,
                              name_field(words + " முதல் " + ordinal::number(last->first, false) + " வசனம் வரை"));
    }
    return std::make_pair(found->end, name_field(words));
}

// Two numbers joined by an x, 1920x1080, read as with a times sign: பெருக்கல்; before a Tamil
// unit of length, by a plot or by a screen they are a size (30x40 மனை முப்பதுக்கு நாற்பது மனை), and so
// are a bicycle's gears and a cartridge (2x11 ஸ்பீட், 7x64 துப்பாக்கி).
std::optional<std::pair<size_t, std::string>> times_x(std::u32string_view chars, size_t start) {
    const auto sized_at = [chars, start](size_t end) {
        return common::sized_pair(chars, start, end, {U"மனை", U"அளவு", U"பரப்பளவு", U"திரை", U"காலிபர்"},
                                  {U"அடி", U"மீட்டர்", U"மனை", U"சதுர", U"திரை", U"ஸ்பீட்", U"துப்பாக்கி"});
    };
    // A screen's width and height between blanks, 1920 × 1080, are a size wherever they stand.
    const auto screen_side = [](const std::string & side) {
        return side.size() >= 3 && side.size() <= 4 && side[0] != '0';
    };
    std::optional<common::NumberPair> shape = common::times_x(chars, start);
    bool screen = false;
    if (!shape) {
        // Between blanks only a size: 10 x 12 அடி.
        shape = common::spaced_times_x(chars, start);
        screen = shape && screen_side(shape->first) && screen_side(shape->second);
        if (shape && !screen && !sized_at(shape->end)) {
            return std::nullopt;
        }
    }
    const auto left = shape ? number::cardinal(shape->first) : std::nullopt;
    const auto right = left ? number::cardinal(shape->second) : std::nullopt;
    if (!right) {
        return std::nullopt;
    }
    const bool sized = screen || sized_at(shape->end);
    if (sized) {
        return std::make_pair(shape->end, name_field(number::dative_before(left->words, right->words)));
    }
    return std::make_pair(shape->end, name_field(left->words + " பெருக்கல் " + right->words));
}

// Hours and minutes written short, 2h 15m: the m after the hours is minutes, no metres.
std::optional<std::pair<size_t, std::string>> hours_minutes(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::hours_minutes(chars, start);
    if (!shape) {
        return std::nullopt;
    }
    const auto hours = number::cardinal(shape->first);
    const auto minutes = number::cardinal(shape->second);
    if (!hours || !minutes) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, name_field(number::attributive(hours->words) + " மணிநேரம் " +
                                                 number::attributive(minutes->words) + " நிமிடம்"));
}

// A count with a decimal in millions or billions, 1.2M: ஒன்று புள்ளி இரண்டு மில்லியன், no
// letter code parted at its point.
std::optional<std::pair<size_t, std::string>> decimal_millions(std::u32string_view chars, size_t start) {
    const std::optional<common::DecimalMillions> shape = common::decimal_millions(chars, start);
    if (!shape) {
        return std::nullopt;
    }
    const auto count = scaled_count(shape->whole + "." + shape->fraction);
    if (!count) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, name_field(*count + (shape->billions ? " பில்லியன்" : " மில்லியன்")));
}

// A fiscal year or a quarter of a year, FY2024, FY2024-25, Q1/2026: the letters, then the
// year read as a year, no digits one by one; two years are one year's name, as before its word.
// An ending joins the last number (FY2024-25இல்).
std::optional<std::pair<size_t, std::string>> fiscal_year(std::u32string_view chars, size_t start) {
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(chars, start, true);
    if (!period) {
        return std::nullopt;
    }
    const bool second = !period->next.empty();
    const auto letters = identifiers::letters(period->letters);
    const auto first = number::cardinal(period->year);
    const auto to = second ? number::cardinal(period->next) : first;
    if (!letters || !first || !to) {
        return std::nullopt;
    }
    std::string words = *letters;
    if (!period->quarter.empty()) {
        words += " " + number::cardinal(period->quarter)->words;
    }
    words += " " + first->words;
    if (second) {
        words += "-" + to->words;
    }
    size_t end = period->end;
    while (end < chars.size() && is_tamil_letter(chars[end])) {
        ++end;
    }
    if (end == period->end) {
        return std::make_pair(end, name_field(words));
    }
    const auto joined =
        number::with_ending(words, text::encode_utf8(chars.substr(period->end, end - period->end)), false);
    if (!joined) {
        return std::nullopt;
    }
    return std::make_pair(end, name_field(*joined));
}

// A fiscal or school year before its word is one year's name: 2023-24 நிதியாண்டில் is
// இரண்டாயிரத்து இருபத்து மூன்று-இருபத்து நான்கு நிதியாண்டில்.
std::optional<std::pair<size_t, std::string>> year_before_fiscal_word(std::u32string_view chars, size_t start) {
    const auto years =
        common::fiscal_year_before(chars, start, {U"நிதியாண்ட", U"நிதி ஆண்ட", U"கல்வியாண்ட", U"கல்வி ஆண்ட"}, 0x0BE6);
    const auto first = years ? number::cardinal(years->first) : std::nullopt;
    const auto second = first ? number::cardinal(years->second) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return std::make_pair(years->end, name_field(first->words + "-" + second->words));
}

// A height in feet and inches, 5'11": ஐந்து அடி பதினொன்று அங்குலம்.
std::optional<std::pair<size_t, std::string>> feet_inches(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::feet_inches(chars, start);
    const auto f = shape ? number::cardinal(shape->first) : std::nullopt;
    const auto i = f ? number::cardinal(shape->second) : std::nullopt;
    if (!i) {
        return std::nullopt;
    }
    return std::make_pair(shape->end,
                          name_field(number::attributive(f->words) + " அடி" +
                                     (shape->second == "0" ? "" : " " + number::attributive(i->words) + " அங்குலம்")));
}

// A race time past the hours of a day, 25:30, or a pace before /km, 5:20/km: minutes and
// seconds, இருபத்து ஐந்து நிமிடம் முப்பது விநாடி, no clock time.
std::optional<std::pair<size_t, std::string>> race_time(std::u32string_view chars, size_t start) {
    std::optional<common::RaceTime> shape = common::race_or_pace(chars, start, U"கி.மீ");
    // An ending glued to a race time joins its last word: 52:14இல் ... விநாடியில்.
    static constexpr std::array<std::array<std::u32string_view, 3>, 3> ENDINGS{{
        {U"இல்", U"நிமிடத்தில்", U"விநாடியில்"},
        {U"ல்", U"நிமிடத்தில்", U"விநாடியில்"},
        {U"க்கு", U"நிமிடத்துக்கு", U"விநாடிக்கு"},
    }};
    const std::array<std::u32string_view, 3> * ending = nullptr;
    if (!shape) {
        // Two digits at most, a colon and two digits: the rest race_time checks.
        const size_t colon = start + (common::is_ascii_digit(common::char_at(chars, start + 1)) ? 2 : 1);
        const size_t glued = common::char_at(chars, colon) == ':' ? colon + 3 : start;
        const auto tamil = [](char32_t c) { return c >= 0x0B80 && c <= 0x0BFF; };
        for (const auto & e : ENDINGS) {
            if (common::starts_with(chars, glued, e[0]) && !tamil(common::char_at(chars, glued + e[0].size()))) {
                ending = &e;
            }
        }
        shape = ending ? common::race_time(chars.substr(0, glued), start) : std::nullopt;
        if (shape) {
            shape->end += (*ending)[0].size();
        }
    }
    const auto m = shape ? number::cardinal(shape->minutes) : std::nullopt;
    const auto s = m ? number::cardinal(shape->seconds) : std::nullopt;
    if (!s) {
        return std::nullopt;
    }
    std::string words = shape->pace ? "ஒரு கிலோமீட்டருக்கு " : "";
    const bool seconds = shape->seconds != "0";
    words += m->words + " " + (ending && !seconds ? text::encode_utf8((*ending)[1]) : "நிமிடம்");
    if (seconds) {
        words += " " + s->words + " " + (ending ? text::encode_utf8((*ending)[2]) : "விநாடி");
    }
    return std::make_pair(shape->end, name_field(words));
}

// A cricket score, runs for wickets, before ரன் or after the overs (20 ஓவர்களில் 180/5):
// நூற்று எண்பதுக்கு ஐந்து, no fraction.
std::optional<std::pair<size_t, std::string>> cricket_score(std::u32string_view chars, size_t start) {
    std::optional<common::NumberPair> shape = common::cricket_score(chars, start, {{U"ரன்"}, U"ஓவர்"});
    // Or after the score's word (ஸ்கோர் 245/6).
    if (!shape) {
        shape = common::cricket_score(chars, start, {{}, U"ஸ்கோர்"});
    }
    const auto r = shape ? number::cardinal(shape->first) : std::nullopt;
    const auto w = r ? number::cardinal(shape->second) : std::nullopt;
    const auto dative = w ? number::with_ending(r->words, "க்கு", false) : std::nullopt;
    if (!dative) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, name_field(*dative + " " + w->words));
}

// A map's scale, 1:50,000: ஒன்றுக்கு ஐம்பதாயிரம், no colon between two numbers.
std::optional<std::pair<size_t, std::string>> map_scale(std::u32string_view chars, size_t start) {
    const std::optional<common::MapScale> scale = common::map_scale(chars, start);
    const auto words = scale ? number::cardinal(scale->denominator) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(scale->end, name_field("ஒன்றுக்கு " + words->words));
}

// A postal code after a place name and a dash or after பின்கோடு, சென்னை - 600 017, or after
// a blank in an address: digit by digit, ஆறு பூஜ்யம் பூஜ்யம் ஒன்று ஏழு.
std::optional<std::pair<size_t, std::string>> pin_code(std::u32string_view chars, size_t start) {
    const auto pin = common::pin_code(chars, start, {U"பின்கோடு", U"பின் கோடு", U"அஞ்சல் குறியீடு", U"PIN"}, {U"முகவரி"});
    const std::optional<std::string> words = pin ? number::digitwise(pin->second) : std::nullopt;
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(pin->first, name_field(*words));
}

// A train's number after its word, ரயில் எண் 12727: its digits one by one.
std::optional<std::pair<size_t, std::string>> train_number(std::u32string_view chars, size_t start) {
    const size_t end =
        common::train_number_end(chars, start, {U"ரயில்", U"ரயில் எண்", U"ரயில் எண்.", U"விரைவு ரயில்", U"எக்ஸ்பிரஸ்"}, 0x0BE6);
    const std::optional<std::string> words =
        end == start ? std::nullopt : number::digitwise(text::encode_utf8(chars.substr(start, end - start)));
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(end, name_field(*words));
}

// A set lost in a tiebreak, 6–7(3): a score, ஆறுக்கு ஏழு, no range.
std::optional<std::pair<size_t, std::string>> tiebreak_set(std::u32string_view chars, size_t start) {
    if (!common::tiebreak_set_at(chars, start)) {
        return std::nullopt;
    }
    const char32_t first = chars[start];
    const char32_t second = chars[start + 2];
    const auto won = number::cardinal(std::string(1, static_cast<char>(first)));
    const auto lost = number::cardinal(std::string(1, static_cast<char>(second)));
    return std::make_pair(start + 3, name_field(number::dative_before(won->words, lost->words)));
}

// A hex literal digit by digit, 0x80070005: பூஜ்யம் எக்ஸ் எட்டு பூஜ்யம் பூஜ்யம் ஏழு ...
std::optional<std::pair<size_t, std::string>> hex_literal(std::u32string_view chars, size_t start) {
    static constexpr std::array<std::string_view, 10> DIGITS = {"பூஜ்யம் ", "ஒன்று ", "இரண்டு ", "மூன்று ", "நான்கு ",
                                                                "ஐந்து ",  "ஆறு ",  "ஏழு ",   "எட்டு ",  "ஒன்பது "};
    static constexpr std::array<std::string_view, 6> LETTERS = {"ஏ ", "பி ", "சி ", "டி ", "இ ", "எப் "};
    std::optional<common::DigitWords> hex = common::hex_number(chars, start, "பூஜ்யம் எக்ஸ் ", DIGITS, LETTERS);
    if (!hex || hex->end - start < 4) {
        return std::nullopt;
    }
    hex->words.pop_back();
    return std::make_pair(hex->end, name_field(hex->words));
}

// A blood pressure, two readings parted by a slash after its word or before mmHg, the upper one
// larger: இரத்த அழுத்தம் 120/80 is நூற்று இருபது பை எண்பது, no fraction; the unit after it is
// read with it.
std::optional<std::pair<size_t, std::string>> blood_pressure(std::u32string_view chars, size_t start) {
    constexpr std::u32string_view UNIT = U" mmHg";
    constexpr std::u32string_view WORDS[] = {U"இரத்த அழுத்தம்", U"ரத்த அழுத்தம்", U"பிபி", U"BP"};
    const std::optional<common::SlashNumbers> pair = common::slash_numbers(chars, start);
    if (!pair || pair->first.size() < 2 || pair->first.size() > 3 || pair->second.size() < 2 ||
        pair->second.size() > 3 || std::stoull(pair->first) <= std::stoull(pair->second)) {
        return std::nullopt;
    }
    const bool unit = chars.substr(pair->end, UNIT.size()) == UNIT &&
                      !common::is_alphanumeric(common::char_at(chars, pair->end + UNIT.size()));
    // A word's scan stops at the virama that ends அழுத்தம், so the words are looked for whole.
    const bool named = std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view w) {
        return start > w.size() && chars[start - 1] == ' ' && chars.substr(start - 1 - w.size(), w.size()) == w &&
               (start - 1 - w.size() == 0 || chars[start - 2 - w.size()] == ' ');
    });
    const auto first = unit || named ? number::cardinal(pair->first) : std::nullopt;
    const auto second = first ? number::cardinal(pair->second) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    return std::make_pair(unit ? pair->end + UNIT.size() : pair->end,
                          name_field(first->words + " பை " + second->words + (unit ? " மில்லிமீட்டர் பாதரசம்" : "")));
}

// A score written with a colon, 2:1, or with a hyphen before என்ற or என, 2-1 என்ற
// கணக்கில்: இரண்டுக்கு ஒன்று, the first in the dative.
std::optional<std::pair<size_t, std::string>> score_reading(std::u32string_view chars, size_t start) {
    std::optional<common::ColonScore> score = common::colon_score(chars, start);
    if (!score) {
        score = common::listed_set_score(chars, start);
    }
    if (!score) {
        score = common::hyphen_score(chars, start, {U"என்ற", U"என"});
    }
    // A ratio beside its word, 1:10 விகிதத்தில், விகிதம் 1:2:3: read the same way, each but
    // the last in the dative, no clock time.
    std::optional<uint64_t> third;
    if (!score) {
        if (const auto r = common::named_ratio(chars, start, {U"விகித", U"ரேஷியோ", U"கலவை"})) {
            score = common::ColonScore{std::stoull(text::encode_utf8(r->left)),
                                       std::stoull(text::encode_utf8(r->right)), r->end};
        } else if (const auto n = common::ratio_beside_word(chars, start, {U"விகிதம்", U"விகித"})) {
            score = common::ColonScore{n->parts[0], n->parts[1], n->end};
            if (n->parts.size() > 2) {
                third = n->parts[2];
            }
        }
    }
    const auto first = score ? number::cardinal(std::to_string(score->first)) : std::nullopt;
    const auto second = first ? number::cardinal(std::to_string(score->second)) : std::nullopt;
    const auto last = second && third ? number::cardinal(std::to_string(*third)) : std::nullopt;
    if (!second || (third && !last)) {
        return std::nullopt;
    }
    const std::string rest = last ? number::dative_before(second->words, last->words) : second->words;
    return std::make_pair(score->end, name_field(number::dative_before(first->words, rest)));
}

// A count in thousands written short before a word that counts, 10K பின்தொடர்பவர்கள்:
// பத்தாயிரம், no kelvins.
std::optional<std::pair<size_t, std::string>> thousands_count(std::u32string_view chars, size_t start) {
    const std::optional<common::ThousandsCount> count = common::thousands_count(
        chars, start,
        {U"லைக",    U"ஃபாலோ", U"ஃபாலோவ", U"பின்தொடர்", U"பார்வை",    U"வியூ", U"சப்ஸ்கிரை",  U"சந்தாதார", U"ரசிகர்", U"கமெண்ட",
         U"கருத்து", U"ஷேர",   U"பகிர்",   U"டவுன்லோ",  U"பதிவிறக்க", U"பயனர்", U"உறுப்பினர்", U"வாக்கு",   U"அடிகள்", U"பேர்"});
    const auto words = count ? number::cardinal(count->digits) : std::nullopt;
    if (!words || words->digit_by_digit) {
        return std::nullopt;
    }
    return std::make_pair(count->end, name_field(words->words));
}

// A season and an episode written short, S01E05: சீசன் ஒன்று எபிசோடு ஐந்து.
std::optional<std::pair<size_t, std::string>> season_episode(std::u32string_view chars, size_t start) {
    const std::optional<common::NumberPair> shape = common::season_episode(chars, start);
    if (!shape) {
        return std::nullopt;
    }
    const auto season_words = number::cardinal(shape->first);
    const auto episode_words = number::cardinal(shape->second);
    if (!season_words || !episode_words) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, name_field("சீசன் " + season_words->words + " எபிசோடு " + episode_words->words));
}

// A tyre's load index and speed letter after its size, 205/55 R16 91V: தொண்ணூற்று ஒன்று வி, no
// volts.
std::optional<std::pair<size_t, std::string>> tyre_load_index(std::u32string_view chars, size_t start) {
    const size_t end = common::tyre_load_index_end(chars, start);
    const auto index =
        end == start ? std::nullopt : number::cardinal(text::encode_utf8(chars.substr(start, end - 1 - start)));
    if (!index) {
        return std::nullopt;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<char>(chars[end - 1])));
    return std::make_pair(end, name_field(index->words + " " + std::string(identifiers::letter_name(letter))));
}

// A rating with a decimal over its scale, 4.5/5: ஐந்தில் நான்கு புள்ளி ஐந்து, no dot and slash.
std::optional<std::pair<size_t, std::string>> rating(std::u32string_view chars, size_t start) {
    if (start > 0 &&
        (common::is_alphanumeric(chars[start - 1]) || chars[start - 1] == '.' || chars[start - 1] == '/')) {
        return std::nullopt;
    }
    const std::optional<common::Rating> shape = common::rating_shape(chars, start);
    const char32_t after = shape ? common::char_at(chars, shape->end) : 0;
    if (!shape || common::is_alphanumeric(after) || after == '/' ||
        (after == '.' && common::is_ascii_digit(common::char_at(chars, shape->end + 1)))) {
        return std::nullopt;
    }
    const auto numerator = number::final_graph(shape->whole);
    const auto digits = number::digitwise(shape->fraction);
    const auto denominator = number::final_graph(shape->scale);
    if (!numerator || !digits || !denominator) {
        return std::nullopt;
    }
    return std::make_pair(shape->end, "fraction { " +
                                          date_time::fld("numerator", numerator->words + " புள்ளி " + *digits) + " " +
                                          date_time::fld("denominator", denominator->words) + " }");
}

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t first = out.size();
    if (start < chars.size() && chars[start] >= '0' && chars[start] <= '9') {
        if (auto t = after_day_part(chars, start)) {
            out.push_back({std::move(t->second), t->first, 900000, TIME_ID});
        }
        if (auto h = dotted_hours(chars, start)) {
            out.push_back({std::move(h->second), h->first, 900000, NAME_ID});
        }
        if (auto d = hours_minutes(chars, start)) {
            out.push_back({std::move(d->second), d->first, 900000, NAME_ID});
        }
        if (auto x = times_x(chars, start)) {
            out.push_back({std::move(x->second), x->first, 900000, NAME_ID});
        }
        if (auto r = rating(chars, start)) {
            out.push_back({std::move(r->second), r->first, 900000, FRACTION_ID});
        }
        if (auto m = decimal_millions(chars, start)) {
            out.push_back({std::move(m->second), m->first, 900000, NAME_ID});
        }
        if (auto k = thousands_count(chars, start)) {
            out.push_back({std::move(k->second), k->first, 900000, NAME_ID});
        }
        if (auto c = cricket_score(chars, start)) {
            out.push_back({std::move(c->second), c->first, 900000, NAME_ID});
        }
        if (auto m = map_scale(chars, start)) {
            out.push_back({std::move(m->second), m->first, 900000, NAME_ID});
        }
        // Above a chapter and verse after a book's name.
        if (auto r = race_time(chars, start)) {
            out.push_back({std::move(r->second), r->first, 950000, NAME_ID});
        }
        if (auto s = score_reading(chars, start)) {
            out.push_back({std::move(s->second), s->first, 950000, NAME_ID});
        }
        if (auto b = blood_pressure(chars, start)) {
            out.push_back({std::move(b->second), b->first, 900000, NAME_ID});
        }
        if (auto h = hex_literal(chars, start)) {
            out.push_back({std::move(h->second), h->first, 900000, NAME_ID});
        }
        if (auto t = tiebreak_set(chars, start)) {
            out.push_back({std::move(t->second), t->first, 900000, NAME_ID});
        }
        if (auto p = pin_code(chars, start)) {
            out.push_back({std::move(p->second), p->first, 900000, NAME_ID});
        }
        if (auto t = train_number(chars, start)) {
            out.push_back({std::move(t->second), t->first, 900000, NAME_ID});
        }
        if (auto h = feet_inches(chars, start)) {
            out.push_back({std::move(h->second), h->first, 900000, NAME_ID});
        }
        if (auto n = count_before_noun(chars, start)) {
            out.push_back({std::move(n->second), n->first, 900000, NAME_ID});
        }
    }
    if (start < chars.size() && number::digit_value(chars[start]) >= 0) {
        if (auto v = after_book(chars, start)) {
            out.push_back({std::move(v->second), v->first, 900000, NAME_ID});
        }
    }
    // A minus sign between numbers, 5 − 3: ஐந்து கழித்தல் மூன்று.
    if (common::minus_between_numbers(chars, start, 0x0BE6)) {
        out.push_back({name_field("கழித்தல்"), start + 1, 900000, NAME_ID});
    }
    if (auto e = season_episode(chars, start)) {
        out.push_back({std::move(e->second), e->first, 900000, NAME_ID});
    }
    if (auto t = tyre_load_index(chars, start)) {
        out.push_back({std::move(t->second), t->first, 900000, NAME_ID});
    }
    if (auto f = fiscal_year(chars, start)) {
        out.push_back({std::move(f->second), f->first, 900000, NAME_ID});
    }
    if (auto y = year_before_fiscal_word(chars, start)) {
        out.push_back({std::move(y->second), y->first, 900000, NAME_ID});
    }
    if (start < chars.size() && admitted(chars, start)) {
        scan(chars, start, false, out);
    }
    if (start < chars.size() && (chars[start] == 'I' || chars[start] == 'V' || chars[start] == 'X')) {
        if (auto r = identifiers::regnal(chars, start)) {
            out.push_back({"roman { " + r->second + " }", r->first, 1100000, ROMAN_ID});
        }
    }
    take_written_until(chars, first, out);
}

const PrefixSign * prefix_sign(char32_t c) {
    for (const PrefixSign & sign : PREFIX_SIGNS) {
        if (sign.written == c) {
            return &sign;
        }
    }
    return nullptr;
}

}  // namespace talvex_textnorm::lang::ta
