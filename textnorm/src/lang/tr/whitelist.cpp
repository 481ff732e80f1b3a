/*
 * Reads short written forms such as symbols, abbreviations, codes, ratios, powers, sums and
 * versions. readings tries a helper for each form on the whole text and appends what comes back,
 * so one text can have several readings in a fixed order. count goes through the same forms and
 * adds up how many there would be, mostly testing is_positive where readings calls cardinal, so a
 * change to one needs the same change in the other. arith recurses from the first operator to the
 * right and ends in num, powers and money::readings. The abbreviation table is built on first use
 * and shared by the lookups and may_hold.
 */
#include "whitelist.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "graph_utils.h"
#include "money.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_map>

namespace talvex_textnorm::lang::tr::whitelist {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Matched against the whole text. letter_code steps aside for these, so "CO2" is not read a second
// time as a letter code.
constexpr Pair SYMBOLS[] = {{"&", "ve"},         {"\u00A9", "telif hakkı"}, {"\u00A7", "madde"}, {"CO2", "C O iki"},
                            {"\u00D7", "çarpı"}, {"H2O", "H iki O"},        {"O2", "O iki"},     {"N2", "N iki"}};

// More than one may start the same text: "No: 5" starts with both "No: " and "No:". readings and
// count test all of them without stopping at the first.
constexpr std::string_view NUMBER_PREFIXES[] = {"No. ", "No ", "No: ", "No:", "no. ", "no ", "no: ", "#", "№ ", "№"};

constexpr Pair RATIOS[] = {{"%", "yüzde"}, {"\u2030", "binde"}};

// The letters written onto a number (5G, 4K, 3D, 1080p, the house or flat letter of 221B, and
// the letter of a seat or runway, 23A and 27L, where no unit is read).
constexpr std::string_view SUFFIX_LETTERS[] = {"G", "g", "K", "k", "D", "d", "B", "p", "A", "C", "E", "F", "L", "R"};

// Matched as the start of a word, with only "x" or "eşittir" allowed after it. "milyonluk"
// therefore needs its own entry: after "milyon" it leaves "luk", which is refused.
constexpr std::string_view QUANTITY_WORDS[] = {"milyon",    "milyonluk", "milyar", "milyarlık", "trilyon",
                                               "katrilyon", "bin",       "bilyon", "biljoner"};

constexpr std::string_view EQUALS_WORD = "eşittir";

struct Abbreviations {
    // Key and expansion. A key may stand in several rows, and each of them is a reading.
    std::vector<std::pair<std::string, std::string>> rows;  // in file order
    // The number of rows for a key, so that counting needs no scan of the rows.
    std::unordered_map<std::string, size_t> counts;
    // Indexed by the first byte of a key; lets a lookup give up before it builds a string.
    std::array<bool, 256> initials{};
    std::u32string key_chars;  // every character of a key
};

const Abbreviations & abbreviations() {
    // Built once, on the first call, and constant afterwards; the language makes that
    // initialization safe across threads.
    static const Abbreviations TABLE = [] {
        Abbreviations a;
        common::for_each_line(talvex_textnorm_data("tr-abbreviations.tsv"), [&a](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab == std::string_view::npos) {
                return;
            }
            a.rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
            ++a.counts[a.rows.back().first];
            // The line holds at least its tab, so there is a first byte to read.
            a.initials[static_cast<unsigned char>(line[0])] = true;
            for (const char32_t c : text::decode_utf8(a.rows.back().first)) {
                if (!text::among(a.key_chars, c)) {
                    a.key_chars.push_back(c);
                }
            }
        });
        return a;
    }();
    return TABLE;
}

// Both bounds are inclusive. Bytes of letters outside ASCII fail, so "ö" or "ş" makes the whole
// text fail.
bool ascii_letters(std::string_view text, size_t min, size_t max) {
    if (text.size() < min || text.size() > max) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            return false;
        }
    }
    return true;
}

// A name before a version that is spelled letter by letter: up to three letters with a capital
// or up to five capitals (iOS, MIUI); a word such as Python, versiyon or ve is said as a word.
bool spelled_code(std::string_view word) {
    // This also keeps an empty word away from all_of below, which would accept it.
    if (!ascii_letters(word, 1, 5)) {
        return false;
    }
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // "iOS" passes by the first rule and "MIUI" by the second; "Java" has four letters that are
    // not all capitals and is said as a word.
    return (word.size() <= 3 && std::any_of(word.begin(), word.end(), capital)) ||
           std::all_of(word.begin(), word.end(), capital);
}

// A time zone and its offset: "UTC+3" is "u t c artı üç".
std::optional<std::string> zone_offset(std::string_view text) {
    for (const std::string_view zone : {std::string_view("UTC"), std::string_view("GMT")}) {
        if (!common::starts_with(text, zone)) {
            continue;
        }
        const std::string_view rest = text.substr(zone.size());
        const bool plus = common::starts_with(rest, "+");
        std::string_view number = rest.substr(plus ? 1 : 0);
        // strip_minus fills `number` when it finds a minus. A zone with neither sign after it is
        // skipped.
        if (!plus && !graph_utils::strip_minus(rest, number)) {
            continue;
        }
        if (const std::optional<std::string> words = graph_utils::cardinal(number)) {
            // The zone keeps its capitals, spaced apart: "UTC+3" comes out as U T C artı üç.
            return *spaced(zone) + (plus ? " artı " : " eksi ") + *words;
        }
    }
    return std::nullopt;
}

// The digits of a number and its case suffix ("5.2'ye": 5.2 and 'ye), or the whole and none
// where it has no suffix that fits.
std::pair<std::string_view, std::string_view> numbered_with_suffix(std::string_view text) {
    const auto [head, suffix] = cardinal::split_case_suffix(text);
    // A text without a usable suffix comes back whole with an empty suffix, so callers can treat
    // both cases alike.
    if (head.size() == text.size() || head.empty() || !common::is_ascii_digit(head.back()) ||
        !cardinal::suffix_ok(suffix)) {
        return {text, std::string_view()};
    }
    return {head, suffix};
}

// A product's name before a version of two parts ('Windows 3.11'); one of three parts is
// read apart from a name said as a word.
bool two_part_version(std::string_view name, std::string_view number) {
    // "Windows 3.11" passes. "Madde 5.2.1" does not, because its number is already a version of
    // three parts.
    return names_version(name) && !valid_version(number);
}

// The word of the operator starting at byte `at` and its length, or an empty word.
Pair operator_at(std::string_view text, size_t at) {
    // `at` must be below the size of the text. The lower-case x alone is an operator, not X.
    const char c = text[at];
    if (c == '*' || c == 'x') {
        return {"çarpı", text.substr(at, 1)};
    }
    if (c == '+') {
        return {"artı", text.substr(at, 1)};
    }
    if (c == '=') {
        return {"eşittir", text.substr(at, 1)};
    }
    // The sign takes two bytes in UTF-8, so it is compared and returned as two.
    if (text.substr(at, 2) == "\u00D7") {
        return {"çarpı", text.substr(at, 2)};
    }
    if (text.substr(at, EQUALS_WORD.size()) == EQUALS_WORD) {
        return {"eşittir", text.substr(at, EQUALS_WORD.size())};
    }
    return {};
}

// Calls `emit(left, word, right)` at the first operator of `text`: no number holds an
// operator, so the left of a later one reads as none.
template <class Emit>
void operators(std::string_view text, Emit && emit) {
    // Advances by whole characters, so an operator is looked for at character starts and not
    // inside a longer one.
    size_t i = 0;
    while (i < text.size()) {
        const size_t at = i;
        text::next_char(text, i);
        const auto [word, written] = operator_at(text, at);
        if (word.empty()) {
            continue;
        }
        emit(graph_utils::drop_trailing(text.substr(0, at)), word,
             graph_utils::drop_leading(text.substr(at + written.size()), ' '));
        return;
    }
}

// A cheap test that spares most texts the three passes of arith. It has to know each operator of
// operator_at: one left out here would be lost to both readings and count.
bool has_arithmetic(std::string_view text) {
    // One pass over the bytes: find_first_of looks the set up once per byte.
    const bool sign = std::any_of(text.begin(), text.end(), [](char c) {
        return c == '*' || c == '+' || c == '=' || c == 'x';
    });
    return sign || text.find("\u00D7") != std::string_view::npos || text.find(EQUALS_WORD) != std::string_view::npos;
}

// The ratio part of `text` for `sign`, when the text starts or ends with it.
std::optional<std::string_view> ratio_part(std::string_view text, std::string_view sign) {
    // The leading sign wins when both ends have one, so "%5%" leaves "5%". Blanks are dropped
    // before a closing sign but not after an opening one.
    if (common::starts_with(text, sign)) {
        return text.substr(sign.size());
    }
    if (common::ends_with(text, sign)) {
        // "10 %" keeps a blank before the sign.
        return graph_utils::drop_trailing(text.substr(0, text.size() - sign.size()));
    }
    return std::nullopt;
}

// The number after a minus, a ratio sign before or after it ("-%0,8" and "-0,8%" are "eksi yüzde
// sıfır virgül sekiz").
std::optional<std::string_view> minus_ratio(std::string_view text, std::string_view sign) {
    std::string_view rest;
    return graph_utils::strip_minus(text, rest) ? ratio_part(rest, sign) : std::nullopt;
}

// "%50'si" is "yüzde ellisi": a sign before a number with a case suffix.
bool suffixed_ratio(std::string_view text, std::string_view sign) {
    // cardinal::readings and cardinal::count run on the part only when this holds; a plain "%50"
    // is left to num.
    return common::starts_with(text, sign) &&
           (text.find('\'') != std::string_view::npos || text.find("\u2019") != std::string_view::npos);
}

// The three parts of a text with exactly two '-'.
bool code_parts(std::string_view text, std::array<std::string_view, 3> & parts) {
    const size_t first = text.find('-');
    if (first == std::string_view::npos) {
        return false;
    }
    const size_t second = text.find('-', first + 1);
    if (second == std::string_view::npos || text.find('-', second + 1) != std::string_view::npos) {
        return false;
    }
    // Set only on success. A part can be empty, as in "A--B", and it is for the caller to refuse
    // it.
    parts = {text.substr(0, first), text.substr(first + 1, second - first - 1), text.substr(second + 1)};
    return true;
}

// A door number with its letter or its flat's number after a slash: "12/A" is on iki bölü A,
// "7/2" yedi bölü iki.
std::optional<std::string> lettered_number(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view after = text.substr(slash + 1);
    // One capital ASCII letter; a lower-case one or two letters are no door letter.
    const bool letter = after.size() == 1 && after[0] >= 'A' && after[0] <= 'Z';
    const std::optional<std::string> flat =
        !letter && after.size() <= 3 && graph_utils::is_positive(after) ? graph_utils::cardinal(after) : std::nullopt;
    // The number before the slash is worked out only when the part after it has a reading, so
    // `flat` holds a value below whenever there is no letter. "7/1234" gives nothing, as a flat
    // has at most three digits.
    const std::optional<std::string> words =
        letter || flat ? graph_utils::cardinal(text.substr(0, slash)) : std::nullopt;
    return words ? std::optional<std::string>(*words + " bölü " + (letter ? std::string(after) : *flat)) : std::nullopt;
}

// A door number with its flat after it ("45 D: 3" kırk beş daire üç).
std::optional<std::string> door_and_flat(std::string_view text) {
    // The longer mark comes first, since " D:" would leave the blank of " D: " at the front of the
    // flat's number.
    for (const std::string_view mark : {" D: ", " D:"}) {
        const size_t at = text.find(mark);
        const std::string_view flat = at == std::string_view::npos ? "" : text.substr(at + mark.size());
        if (flat.size() <= 3 && graph_utils::is_positive(flat) && graph_utils::is_positive(text.substr(0, at))) {
            return *graph_utils::cardinal(text.substr(0, at)) + " daire " + *graph_utils::cardinal(flat);
        }
    }
    return std::nullopt;
}

void append_all(std::vector<std::string> & out, std::vector<std::string> more) {
    for (std::string & s : more) {
        out.push_back(std::move(s));
    }
}

// One row for each short form. Saturday has two, "Cts" and "Cmt", with the same names.
struct Weekday {
    std::string_view written;
    std::string_view name;
    std::string_view from;  // ablative
    std::string_view to;    // dative
};
constexpr Weekday WEEKDAYS[] = {
    {"Pzt", "pazartesi", "pazartesiden", "pazartesiye"},
    {"Sal", "salı", "salıdan", "salıya"},
    {"Çar", "çarşamba", "çarşambadan", "çarşambaya"},
    {"Per", "perşembe", "perşembeden", "perşembeye"},
    {"Cum", "cuma", "cumadan", "cumaya"},
    {"Cts", "cumartesi", "cumartesiden", "cumartesiye"},
    {"Cmt", "cumartesi", "cumartesiden", "cumartesiye"},
    {"Paz", "pazar", "pazardan", "pazara"},
};

// The weekday written short or in full, with or without its capital ("Pzt", "Pazartesi").
const Weekday * weekday(std::string_view text) {
    for (const Weekday & day : WEEKDAYS) {
        // The short form must match exactly, while the full name may also start with a capital:
        // "Pzt", "pazartesi" and "Pazartesi" match, "pzt" does not.
        if (day.written == text || day.name == text || text::py_capitalize(day.name) == text) {
            return &day;
        }
    }
    return nullptr;
}

// A dose by the times of day, "1-0-1": bir sıfır bir.
std::optional<std::string> dose(std::string_view text) {
    const auto digit = [text](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    // The length is tested first, so the digit tests cannot read past the end.
    if (text.size() != 5 || text[1] != '-' || text[3] != '-' || !digit(0) || !digit(2) || !digit(4)) {
        return std::nullopt;
    }
    return graph_utils::digit_sequence(std::string{text[0], text[2], text[4]});
}

// A multiplier written before its number, as in games: "x2" and "×2" are iki kat.
std::optional<std::string> multiplier(std::string_view text) {
    // Gives the length of the sign in bytes: 2 for "×", 1 for x or X, and 0 when there is none,
    // which is refused below.
    const size_t sign = text.compare(0, 2, "\u00D7") == 0                     ? 2
                        : !text.empty() && (text[0] == 'x' || text[0] == 'X') ? 1
                                                                              : 0;
    const std::string_view number = text.substr(sign);
    if (sign == 0 || number.empty() || number.size() > 3 || !graph_utils::is_positive(number)) {
        return std::nullopt;
    }
    return *graph_utils::cardinal(number) + " kat";
}

// The words of a count, also of thousands written with a small k, as on social media: "10k" is
// on bin; "4k" and "8k" name screens.
std::optional<std::string> count_words(std::string_view text) {
    // The empty case is set apart because size() - 1 would wrap round.
    const std::string_view number = text.substr(0, text.empty() ? 0 : text.size() - 1);
    if (!text.empty() && text.back() == 'k' && !number.empty() && number[0] != '0' && number != "4" && number != "8" &&
        common::all_ascii_digits(number)) {
        // The k is replaced by three zeros and the result read as one cardinal: "10k" becomes
        // "10000", on bin. "4k", "8k" and a number with a leading zero do not get here.
        return graph_utils::cardinal(std::string(number) + "000");
    }
    return graph_utils::is_positive(text) ? graph_utils::cardinal(text) : std::nullopt;
}

// The count before a plus that ends the text, an age limit ("18+") or at least so many
// ("5k+"), or nothing.
std::optional<std::string> and_over(std::string_view text) {
    if (text.size() < 2 || text.back() != '+') {
        return std::nullopt;
    }
    // "18+" gives on sekiz and "5k+" gives beş bin; readings adds "artı". "4k+" gives nothing,
    // because count_words leaves 4k alone.
    return count_words(text.substr(0, text.size() - 1));
}

// A power as written with a caret: "2³" is "2^3", "10⁻³" "10^-3".
std::string power_text(std::string_view text) {
    // Text without a raised power comes back unchanged, so "2^3" and "2³" take the same path
    // afterwards.
    return common::raised_power(text::decode_utf8(text)).value_or(std::string(text));
}

}  // namespace

bool is_raised(char32_t c) {
    // Holds the raised minus but not the raised plus, which may_hold accepts separately.
    return text::among(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c);
}

bool may_hold(char32_t c) {
    // Digits and letters of numbers, words and codes; the marks of numbers, ratios,
    // powers, operators and prefixes; the symbols; the letters of "eşittir", "milyarlık" and "Şekil";
    // the apostrophe and "ü" of a ratio's case suffix ("%50'si", "%3'lük"); the slash of a
    // door number ("No: 12/A"); the lowered digits and the raised plus of a formula ("H₂O", "Fe³⁺");
    // the numero sign.
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return true;
    }
    // The characters of the abbreviation keys come from the table, so a new row needs no change
    // here.
    return text::among(U" .,-\u2013\u2014%\u2030#:^*+=\u00D7&\u00A9\u00A7\u202F\u2212\u015F\u0131'\u2019\u00FC/\u2116",
                       c) ||
           c == U'\u015E' || is_raised(c) || (c >= U'\u2080' && c <= U'\u2089') || c == U'\u207A' ||
           text::among(abbreviations().key_chars, c);
}

size_t abbreviation_count(std::string_view text) {
    const Abbreviations & a = abbreviations();
    // The first byte rules out most texts without a string being built for the map.
    if (text.empty() || !a.initials[static_cast<unsigned char>(text[0])]) {
        return 0;
    }
    const auto it = a.counts.find(std::string(text));
    // Can be more than 1, and matches the number of rows readings will push for this key.
    return it == a.counts.end() ? 0 : it->second;
}

bool is_abbreviation(std::string_view text) {
    return abbreviation_count(text) != 0;
}

// With `complete` set, `text` has to be a full word; otherwise it may also be the start of one.
// "mil" passes only in the second case, as the start of "milyon".
bool numeric_word(std::string_view text, bool complete) {
    if (complete) {
        if (text == EQUALS_WORD ||
            (text.size() == 1 && std::string_view("BDGKdgkpvxeE").find(text[0]) != std::string_view::npos)) {
            return true;
        }
        for (const std::string_view w : QUANTITY_WORDS) {
            if (common::starts_with(text, w)) {
                const std::string_view rest = text.substr(w.size());
                // A quantity word may have an operator written straight onto it, as in "milyonx"
                // or "milyoneşittir".
                if (rest.empty() || rest == "x" || rest == EQUALS_WORD) {
                    return true;
                }
            }
        }
        return false;
    }
    // A currency may close a product's last term ("3 x 12,50 TL").
    if (text.empty() ||
        (text.size() == 1 && std::string_view("xBGgKkDdpveE").find(text[0]) != std::string_view::npos) ||
        common::starts_with(EQUALS_WORD, text) || money::is_suffix_word_start(text)) {
        return true;
    }
    for (const std::string_view w : QUANTITY_WORDS) {
        if (common::starts_with(w, text)) {
            return true;
        }
        if (common::starts_with(text, w)) {
            const std::string_view rest = text.substr(w.size());
            // The operator after a quantity word may be unfinished too: in "milyoneş" the rest
            // "eş" can still become "eşittir".
            if (rest.empty() || rest == "x" || common::starts_with(EQUALS_WORD, rest)) {
                return true;
            }
        }
    }
    return false;
}

// A power ("10⁸", "x²", "10^-3"): its readings and their count.
std::vector<std::string> powers(std::string_view text) {
    std::vector<std::string> out;
    const std::string power = power_text(text);
    // The text is cut at the first caret; without one there is no power and the result is empty.
    if (const size_t caret = power.find('^'); caret != std::string::npos) {
        const std::string_view base = std::string_view(power).substr(0, caret);
        const std::string_view exponent = std::string_view(power).substr(caret + 1);
        std::vector<std::string> bases;
        std::vector<std::string> exponents;
        // A base of up to three letters is a variable or a unit, and a base that is a number is
        // added separately below.
        if (ascii_letters(base, 1, 3)) {
            // A unit of area or volume alone: "m² başına" metre kare başına ("m^4" stays a letter).
            const bool area = exponent == "2" || exponent == "3";
            bases.emplace_back(!area          ? base
                               : base == "m"  ? "metre"
                               : base == "cm" ? "santimetre"
                               : base == "km" ? "kilometre"
                                              : base);
        }
        if (std::optional<std::string> words = graph_utils::cardinal(base)) {
            bases.push_back(std::move(*words));
        }
        // 2 and 3 have two readings, the short one first: "x²" is x kare and then x üzeri iki.
        if (exponent == "2" || exponent == "3") {
            exponents.emplace_back(exponent == "2" ? "kare" : "küp");
        }
        if (std::optional<std::string> words = graph_utils::cardinal(exponent)) {
            exponents.push_back("üzeri " + *words);
        }
        if (ascii_letters(exponent, 1, 2)) {
            exponents.push_back("üzeri " + std::string(exponent));
        }
        // "10^-3" is on üzeri eksi üç. The minus is taken off here and spoken before the cardinal
        // of the rest.
        if (common::starts_with(exponent, "-")) {
            if (std::optional<std::string> words = graph_utils::cardinal(exponent.substr(1))) {
                exponents.push_back("üzeri eksi " + *words);
            }
        }
        // Each base is paired with each exponent, so power_count multiplies the two numbers.
        for (const std::string & b : bases) {
            for (const std::string & e : exponents) {
                out.push_back(b + " " + e);
            }
        }
    }
    return out;
}

std::optional<std::string> formula(std::string_view text) {
    // Written in ASCII ("H2SO4") it is a letter code already.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::nullopt;
    }
    // Symbols stay as written. A count that cardinal cannot read stays in figures, so it does not
    // make the whole formula fail.
    return common::whole_formula_words(
        text, [](const std::string & count) { return graph_utils::cardinal(count).value_or(count); },
        [](std::string symbol) { return symbol; }, "artı", "eksi");
}

size_t power_count(std::string_view text) {
    size_t n = 0;
    const std::string power = power_text(text);
    if (const size_t caret = power.find('^'); caret != std::string::npos) {
        const std::string_view base = std::string_view(power).substr(0, caret);
        const std::string_view exponent = std::string_view(power).substr(caret + 1);
        // The tests mirror the lists in powers one for one. "m²" has 1 base and 2 exponents, 1 x 2
        // = 2 readings: metre kare and metre üzeri iki.
        const size_t bases = (ascii_letters(base, 1, 3) ? 1 : 0) + (graph_utils::is_positive(base) ? 1 : 0);
        const size_t exponents =
            (exponent == "2" || exponent == "3" ? 1 : 0) + (graph_utils::is_positive(exponent) ? 1 : 0) +
            (ascii_letters(exponent, 1, 2) ? 1 : 0) +
            (common::starts_with(exponent, "-") && graph_utils::is_positive(exponent.substr(1)) ? 1 : 0);
        n += bases * exponents;
    }
    return n;
}

// Decimal readings come before the cardinal. An empty result means the text is no number, and
// arith stops on that.
std::vector<std::string> num(std::string_view text) {
    std::vector<std::string> out = decimal::readings(text);
    if (std::optional<std::string> words = graph_utils::cardinal(text)) {
        out.push_back(std::move(*words));
    }
    return out;
}

size_t num_count(std::string_view text) {
    return decimal::count(text) + (graph_utils::is_positive(text) ? 1 : 0);
}

// `depth` is the exact number of operators to be read, not an upper limit. "2 + 3 = 5" is read at
// depth 2: its right side "3 = 5" is read at depth 1, and the last 5 at depth 0.
std::vector<std::string> arith(std::string_view text, unsigned depth) {
    // The last operand may be a power: "3 × 10⁸" is "üç çarpı on üzeri sekiz", or a price:
    // "3 x 12,50 TL" üç çarpı on iki lira elli kuruş.
    if (depth == 0) {
        std::vector<std::string> out = num(text);
        append_all(out, powers(text));
        append_all(out, money::readings(text));
        return out;
    }
    std::vector<std::string> out;
    operators(text, [&](std::string_view left, std::string_view word, std::string_view right) {
        // An operand before an operator has to be a plain number; powers and prices are read in
        // the last place only.
        const std::vector<std::string> lefts = num(left);
        // Gives up before the recursion when the left side is no number, which is the usual case
        // for words that hold an x.
        if (lefts.empty()) {
            return;
        }
        const std::vector<std::string> rights = arith(right, depth - 1);
        for (const std::string & l : lefts) {
            for (const std::string & r : rights) {
                out.push_back(l + " " + std::string(word) + " " + r);
            }
        }
    });
    return out;
}

size_t arith_count(std::string_view text, unsigned depth) {
    if (depth == 0) {
        return num_count(text) + power_count(text) + money::count(text);
    }
    size_t n = 0;
    operators(text, [&](std::string_view left, std::string_view, std::string_view right) {
        const size_t lefts = num_count(left);
        // The same early exit as in arith, and the product stands for its two nested loops.
        if (lefts != 0) {
            n += lefts * arith_count(right, depth - 1);
        }
    });
    return n;
}

std::optional<std::string> version(std::string_view text, bool two_parts) {
    const size_t first = text.find('.');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t second = text.find('.', first + 1);
    // `two_parts` matters only for a text with a single point. With two points the normal path
    // below is taken whatever its value, which v_number relies on.
    if (second == std::string_view::npos && two_parts) {
        const std::string_view a = text.substr(0, first);
        const std::string_view b = text.substr(first + 1);
        const std::optional<std::string> wa = a.size() <= 3 ? graph_utils::cardinal(a) : std::nullopt;
        const std::optional<std::string> wb = b.size() <= 3 ? graph_utils::cardinal(b) : std::nullopt;
        if (!wa || !wb) {
            return std::nullopt;
        }
        return *wa + " nokta " + *wb;
    }
    if (second == std::string_view::npos || text.find('.', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view a = text.substr(0, first);
    const std::string_view b = text.substr(first + 1, second - first - 1);
    const std::string_view c = text.substr(second + 1);
    // The last part has at most two digits. This keeps out a grouped number such as "1.234.567"
    // and a date with a full year such as "12.05.2024".
    if (a.size() > 3 || b.size() > 3 || c.size() > 2) {
        return std::nullopt;
    }
    const std::optional<std::string> wa = graph_utils::cardinal(a);
    const std::optional<std::string> wb = graph_utils::cardinal(b);
    const std::optional<std::string> wc = graph_utils::cardinal(c);
    // One part without a cardinal makes the whole version fail; nothing is read in part.
    if (!wa || !wb || !wc) {
        return std::nullopt;
    }
    return *wa + " nokta " + *wb + " nokta " + *wc;
}

bool valid_version(std::string_view text, bool two_parts) {
    return version(text, two_parts).has_value();
}

std::optional<std::string> v_number(std::string_view text) {
    if (std::optional<std::string> words = version(text)) {
        return words;
    }
    const size_t last = text.rfind('.');
    // With no point in the text the build is empty and the length test below returns, so `last` is
    // not used as an index.
    const std::string_view build = last == std::string_view::npos ? std::string_view() : text.substr(last + 1);
    if (build.size() < 3 || build.size() > 5 || build[0] == '0') {
        return std::nullopt;
    }
    // The head may have two or three parts. "2.1.4567" fails in version because of its long last
    // part; here it is 2.1 and 4567, iki nokta bir nokta dört bin beş yüz altmış yedi.
    const std::optional<std::string> head = version(text.substr(0, last), true);
    const std::optional<std::string> tail = graph_utils::cardinal(build);
    return head && tail ? std::optional<std::string>(*head + " nokta " + *tail) : std::nullopt;
}

namespace {

// A version after its glued v: "v2.3.1" is "sürüm iki nokta üç nokta bir".
std::optional<std::string> v_version(std::string_view text) {
    // The shortest form, "v2.3.1", has six characters. The digit after the v keeps ordinary words
    // out.
    if (text.size() < 6 || (text[0] != 'v' && text[0] != 'V') || !common::is_ascii_digit(text[1])) {
        return std::nullopt;
    }
    const std::optional<std::string> number = v_number(text.substr(1));
    return number ? std::optional<std::string>("sürüm " + *number) : std::nullopt;
}

}  // namespace

std::optional<std::string> e_notation(std::string_view text) {
    return common::e_notation_words(
        text, ',', "çarpı",
        [](std::string_view mantissa) -> std::optional<std::string> {
            // A whole mantissa takes the cardinal. One with a comma takes the first decimal
            // reading, so that a text has one reading here at most.
            if (mantissa.find(',') == std::string_view::npos) {
                return graph_utils::cardinal(mantissa);
            }
            const std::vector<std::string> readings = decimal::bare(mantissa);
            return readings.empty() ? std::nullopt : std::optional(readings.front());
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> words = graph_utils::cardinal(exponent);
            // The power of ten with its sign: for "1,5e-3" this part is on üzeri eksi üç.
            return words ? std::optional("on üzeri " + std::string(minus ? "eksi " : "") + *words) : std::nullopt;
        });
}

bool names_version(std::string_view word) {
    static constexpr std::string_view PRODUCTS[] = {
        "Android", "Chrome",  "Firefox", "iOS",   "Java",   "Linux",    "macOS",    "Office", "PHP",   "Python",
        "Ubuntu",  "Windows", "Sürüm",   "sürüm", "sürümü", "Versiyon", "versiyon", "Tablo",  "tablo", "Şekil",
        "şekil",   "Grafik",  "grafik",  "Madde", "madde",  "Bölüm",    "bölüm",    "Fıkra",  "fıkra"};
    // The whole word must match, case included, which is why "Tablo" and "tablo" are both listed.
    return std::find(std::begin(PRODUCTS), std::end(PRODUCTS), word) != std::end(PRODUCTS);
}

std::optional<std::string> spaced(std::string_view text) {
    // Fails on an empty text or on a character other than an ASCII letter. readings and count also
    // use this as a test that a code's part is made of letters.
    if (!ascii_letters(text, 1, std::string_view::npos)) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.push_back(c);
    }
    return out;
}

std::optional<std::string> class_label(std::string_view text) {
    const size_t mark = text.find_first_of("/-");
    // The mark must be the second or third character, and the length test comes before the look at
    // the letter behind it.
    if (mark == std::string_view::npos || mark == 0 || mark > 2 || text.size() < mark + 2 || text[mark + 1] < 'A' ||
        text[mark + 1] > 'Z') {
        return std::nullopt;
    }
    const std::string_view number = text.substr(0, mark);
    const std::string_view rest = text.substr(mark + 2);
    size_t suffix = 0;
    // After the letter there may be nothing, or an apostrophe and a valid case suffix; next_char
    // sets `suffix` to the byte after the apostrophe.
    if (!rest.empty() &&
        !(cardinal::is_apostrophe(text::next_char(rest, suffix)) && cardinal::suffix_ok(rest.substr(suffix)))) {
        return std::nullopt;
    }
    // stoi sees one or two digits only, so it cannot throw. Classes go from 1 to 12.
    if (!common::all_ascii_digits(number) || number[0] == '0' || std::stoi(std::string(number)) > 12) {
        return std::nullopt;
    }
    // The letter keeps its suffix as written: "9/A'da" is dokuz A'da.
    return *graph_utils::cardinal(number) + " " + std::string(text.substr(mark + 1));
}

std::optional<std::string> letter_code(std::string_view text) {
    // A case suffix after the number joins its last word: "COVID-19'a" COVID on dokuza.
    if (const auto [code, suffix] = cardinal::split_case_suffix(text); code.size() < text.size()) {
        const std::optional<std::string> words =
            !code.empty() && common::is_ascii_digit(code.back()) && cardinal::suffix_ok(suffix) ? letter_code(code)
                                                                                                : std::nullopt;
        // A suffix that does not fit ends here without a reading; the text is not tried again as a
        // code with an apostrophe in it.
        return words ? std::optional<std::string>(graph_utils::harmonized(*words, suffix)) : std::nullopt;
    }
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // An earthquake's magnitude: "M4,5" M dört virgül beş.
    if (text.size() == 4 && text[0] == 'M' && common::is_ascii_digit(text[1]) && text[2] == ',' &&
        common::is_ascii_digit(text[3])) {
        return "M " + *graph_utils::cardinal(text.substr(1, 1)) + " virgül " + *graph_utils::cardinal(text.substr(3));
    }
    // A time zone keeps its signed offset (GMT-5), a formula its own reading.
    const auto formula = [text](const Pair & symbol) { return text == symbol.first; };
    // The capital is required at the start, so "iOS17" or "x2" is no code here.
    if (text.empty() || !capital(text[0]) || zone_offset(text) ||
        std::any_of(std::begin(SYMBOLS), std::end(SYMBOLS), formula)) {
        return std::nullopt;
    }
    const std::optional<std::vector<common::CodeRun>> runs = common::letter_digit_runs(text, true);
    if (!runs) {
        return std::nullopt;
    }
    std::string out;
    for (const common::CodeRun & run : *runs) {
        // Up to three capitals are spelled, longer runs kept as written; five digits or more
        // are a booking's or a parcel's number, read one by one.
        const std::optional<std::string> words =
            run.digits && run.text.size() >= 5 && !common::amount_or_standard_code(text)
                ? graph_utils::digit_sequence(run.text)
            : run.digits           ? graph_utils::cardinal(run.text)
            : run.text.size() <= 3 ? spaced(run.text)
                                   : std::optional<std::string>(run.text);
        // One run that cannot be read drops the whole code, not just that run.
        if (!words) {
            return std::nullopt;
        }
        out.append(out.empty() ? "" : " ").append(*words);
    }
    return out;
}

std::optional<std::string> day_span(std::string_view text) {
    // Two weekdays and a dash.
    std::optional<std::string> out;
    // Two names of ten bytes with a three-byte dash make 23, as in "çarşamba–çarşamba", so longer
    // texts are dismissed at once.
    if (text.size() > 24) {
        return out;
    }
    // A short name may take a point ("Pzt.–Cum.").
    const auto day = [](std::string_view side) {
        const Weekday * found = weekday(side);
        if (found == nullptr && side.size() > 1 && side.back() == '.') {
            found = weekday(side.substr(0, side.size() - 1));
            // The point is accepted after the short form only: "Pzt." is a weekday, "Pazartesi."
            // is not.
            return found != nullptr && found->written == side.substr(0, side.size() - 1) ? found : nullptr;
        }
        return found;
    };
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        const Weekday * from = day(left);
        const Weekday * to = from != nullptr ? day(right) : nullptr;
        if (to != nullptr) {
            // The first day takes the ablative and the second the dative: "Pzt–Cum" is
            // pazartesiden cumaya.
            out = std::string(from->from) + " " + std::string(to->to);
        }
    });
    return out;
}

// A match of two sides of up to eleven players, "1v1" or "5v5": bire bir, beşe beş.
std::optional<std::string> versus(std::string_view text) {
    // The datives of 1 to 11, so the entry for n stands at n - 1.
    static constexpr std::string_view AGAINST[] = {"bire",   "ikiye",  "üçe",    "dörde", "beşe",   "altıya",
                                                   "yediye", "sekize", "dokuza", "ona",   "on bire"};
    // At most two digits stand on either side of the v. The limit of eleven is tested on the left
    // side only, since the right one is read as a plain cardinal.
    const size_t v = text.find('v');
    if (v == std::string_view::npos || v == 0 || v > 2 || !graph_utils::is_positive(text.substr(0, v)) ||
        !graph_utils::is_positive(text.substr(v + 1)) || text.size() - v > 3) {
        return std::nullopt;
    }
    const size_t left = static_cast<size_t>(std::stoul(std::string(text.substr(0, v))));
    // Must come before the table is indexed: two digits allow values up to 99.
    if (left > std::size(AGAINST)) {
        return std::nullopt;
    }
    return std::string(AGAINST[left - 1]) + " " + *graph_utils::cardinal(text.substr(v + 1));
}

std::optional<std::string> episode(std::string_view text) {
    const size_t e = text.find_first_of("Ee");
    // Asks for one or two digits of the season and one to three of the episode; "S1E1" is the
    // shortest form.
    if (text.size() < 4 || (text[0] != 'S' && text[0] != 's') || e == std::string_view::npos || e < 2 || e > 3 ||
        text.size() - e < 2 || text.size() - e > 4 || !common::all_ascii_digits(text.substr(1, e - 1)) ||
        !common::all_ascii_digits(text.substr(e + 1))) {
        return std::nullopt;
    }
    // "S01E05" is read from 1 and 5, birinci sezon beşinci bölüm.
    const std::string_view season = graph_utils::drop_leading(text.substr(1, e - 1), '0');
    const std::string_view part = graph_utils::drop_leading(text.substr(e + 1), '0');
    // A part of zeros only, as in "S00E01", is empty by now and is refused before the ordinals are
    // dereferenced.
    if (season.empty() || part.empty()) {
        return std::nullopt;
    }
    return *graph_utils::ordinal(season) + " sezon " + *graph_utils::ordinal(part) + " bölüm";
}

// The order of the blocks is the order of the readings. A block does not stop the ones after it,
// so a text that fits several forms gets a reading from each.
std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    if (std::optional<std::string> words = episode(text)) {
        out.push_back(std::move(*words));
    }
    if (std::optional<std::string> code = letter_code(text)) {
        out.push_back(std::move(*code));
    }
    if (std::optional<std::string> days = day_span(text)) {
        out.push_back(std::move(*days));
    }
    if (std::optional<std::string> words = dose(text)) {
        out.push_back(std::move(*words));
    }
    if (std::optional<std::string> words = multiplier(text)) {
        out.push_back(std::move(*words));
    }
    if (std::optional<std::string> words = versus(text)) {
        out.push_back(std::move(*words));
    }
    if (const std::optional<std::string> count = and_over(text)) {
        out.push_back(*count + " artı");
    }
    // Goes through all rows, as a key can occur more than once; its expansions come out in file
    // order.
    for (const auto & [key, expansion] : abbreviations().rows) {
        if (key == text) {
            out.push_back(expansion);
        }
    }
    for (const auto & [symbol, reading] : SYMBOLS) {
        if (text == symbol) {
            out.emplace_back(reading);
            break;
        }
    }
    for (const std::string_view prefix : NUMBER_PREFIXES) {
        if (common::starts_with(text, prefix)) {
            // A number of seven digits or more is an identity's or an account's, said digit by digit.
            const std::string_view number = text.substr(prefix.size());
            // "No: 12" is numara on iki, while seven digits are read one by one. Either way it is
            // one reading, so count tests is_positive once.
            if (std::optional<std::string> words = number.size() >= 7 && graph_utils::is_positive(number)
                                                       ? graph_utils::digit_sequence(number)
                                                       : graph_utils::cardinal(number)) {
                out.push_back("numara " + *words);
            }
            if (std::optional<std::string> words = lettered_number(text.substr(prefix.size()))) {
                out.push_back("numara " + *words);
            }
            if (std::optional<std::string> words = door_and_flat(text.substr(prefix.size()))) {
                out.push_back("numara " + *words);
            }
        }
    }
    for (const auto & [sign, word] : RATIOS) {
        // The signed form comes before the plain one: "-%5" is eksi yüzde beş.
        if (const std::optional<std::string_view> part = minus_ratio(text, sign)) {
            for (const std::string & r : num(*part)) {
                out.push_back("eksi " + std::string(word) + " " + r);
            }
        }
        if (const std::optional<std::string_view> part = ratio_part(text, sign)) {
            for (const std::string & r : num(*part)) {
                out.push_back(std::string(word) + " " + r);
            }
            if (suffixed_ratio(text, sign)) {
                // A ratio with a suffix can be read by cardinal::readings on the number with its
                // suffix still on it.
                for (const std::string & r : cardinal::readings(*part)) {
                    out.push_back(std::string(word) + " " + r);
                }
            }
        }
    }
    graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
        // "%10-20" and "%10-%20" both read yüzde on ila yüzde yirmi, since a sign on the right
        // side is dropped if there is one.
        if (!left.empty() && left.front() == '%') {
            const std::vector<std::string> rights = num(graph_utils::drop_leading(right, '%'));
            for (const std::string & l : num(left.substr(1))) {
                for (const std::string & r : rights) {
                    out.push_back("yüzde " + l + " ila yüzde " + r);
                }
            }
        }
        // With a sign at the end the word is said once: "10-20%" is yüzde on ila yirmi.
        if (!right.empty() && right.back() == '%') {
            const std::vector<std::string> rights =
                num(graph_utils::drop_trailing(right.substr(0, right.size() - 1)));
            for (const std::string & l : num(left)) {
                for (const std::string & r : rights) {
                    out.push_back("yüzde " + l + " ila " + r);
                }
            }
        }
    });
    append_all(out, powers(text));
    if (std::optional<std::string> words = formula(text)) {
        out.push_back(std::move(*words));
    }
    if (has_arithmetic(text)) {
        // Up to three operators, which is four operands. The depths do not overlap, since an
        // operand with an operator left in it is no number.
        for (unsigned depth = 1; depth <= 3; ++depth) {
            append_all(out, arith(text, depth));
        }
    }
    if (std::optional<std::string> reading = version(text)) {
        out.push_back(std::move(*reading));
    }
    if (std::optional<std::string> reading = v_version(text)) {
        out.push_back(std::move(*reading));
    }
    if (std::optional<std::string> reading = e_notation(text)) {
        out.push_back(std::move(*reading));
    }
    if (const size_t blank = text.find(' '); blank != std::string_view::npos) {
        const std::string_view name = text.substr(0, blank);
        // A case suffix joins the last part: "Madde 5.2'ye" madde beş nokta ikiye.
        const auto [digits, suffix] = numbered_with_suffix(text.substr(blank + 1));
        const bool two_parts = two_part_version(name, digits);
        // "Python 3.11" is Python üç nokta on bir, through two_parts. A spelled name outside the
        // product list needs a version of three parts.
        if (spelled_code(name) || two_parts) {
            // "iOS" is both spelled and a product name. Spelling wins, so "iOS 17.2" is i O S on
            // yedi nokta iki.
            const std::optional<std::string> letters = spelled_code(name) ? spaced(name) : std::string(name);
            const std::optional<std::string> number = version(digits, two_parts);
            if (letters && number) {
                out.push_back(*letters + " " + (suffix.empty() ? *number : graph_utils::harmonized(*number, suffix)));
            }
        }
    }
    for (const std::string_view letter : SUFFIX_LETTERS) {
        if (!common::ends_with(text, letter)) {
            continue;
        }
        const std::string_view number = text.substr(0, text.size() - 1);
        // "10k" is on bin here, while "4k" falls through to the cardinal and its letter, dört k.
        // Each text gets one of the two, which is why count needs a single test.
        const std::optional<std::string> counted = letter == "k" ? count_words(text) : std::nullopt;
        if (counted) {
            out.push_back(*counted);
        } else if (std::optional<std::string> words = graph_utils::cardinal(number)) {
            out.push_back(*words + " " + std::string(letter));
        }
    }
    std::array<std::string_view, 3> parts;
    // Letters, a number and letters: "TR-34-ABC" is T R otuz dört A B C.
    if (code_parts(text, parts)) {
        const std::optional<std::string> left = spaced(parts[0]);
        const std::optional<std::string> middle = graph_utils::cardinal(parts[1]);
        const std::optional<std::string> right = spaced(parts[2]);
        if (left && middle && right) {
            out.push_back(*left + " " + *middle + " " + *right);
        }
    }
    if (std::optional<std::string> zone = zone_offset(text)) {
        out.push_back(std::move(*zone));
    }
    if (std::optional<std::string> label = class_label(text)) {
        out.push_back(std::move(*label));
    }
    return out;
}

// Each term stands for one push_back in readings, apart from the abbreviations, which can add
// more. A form missing here, or counted twice, would make this number differ from the size of
// readings.
size_t count(std::string_view text) {
    size_t n = abbreviation_count(text) + (letter_code(text) ? 1 : 0) + (dose(text) ? 1 : 0) +
               (multiplier(text) ? 1 : 0) + (versus(text) ? 1 : 0) + (episode(text) ? 1 : 0) +
               (and_over(text) ? 1 : 0) + (day_span(text) ? 1 : 0) + (class_label(text) ? 1 : 0);
    for (const auto & [symbol, reading] : SYMBOLS) {
        if (text == symbol) {
            ++n;
            break;
        }
    }
    for (const std::string_view prefix : NUMBER_PREFIXES) {
        // The three tests are independent, like the three blocks in readings, so one prefix can
        // add more than one.
        if (common::starts_with(text, prefix) && graph_utils::is_positive(text.substr(prefix.size()))) {
            ++n;
        }
        if (common::starts_with(text, prefix) && lettered_number(text.substr(prefix.size()))) {
            ++n;
        }
        if (common::starts_with(text, prefix) && door_and_flat(text.substr(prefix.size()))) {
            ++n;
        }
    }
    for (const auto & [sign, word] : RATIOS) {
        if (const std::optional<std::string_view> part = minus_ratio(text, sign)) {
            n += num_count(*part);
        }
        if (const std::optional<std::string_view> part = ratio_part(text, sign)) {
            // A ratio with an apostrophe adds the cardinal counts to those of num, in step with
            // the second loop in readings.
            n += num_count(*part) + (suffixed_ratio(text, sign) ? cardinal::count(*part) : 0);
        }
    }
    // A range of ratios starts or ends with '%' (the left side keeps the text's first
    // character, the right side its last).
    if (!text.empty() && (text.front() == '%' || text.back() == '%')) {
        graph_utils::for_each_dash(text, [&](std::string_view left, std::string_view right) {
            if (!left.empty() && left.front() == '%') {
                // Left readings times right readings, for the nested loops; a side that is no
                // number makes the product 0.
                n += num_count(left.substr(1)) * num_count(graph_utils::drop_leading(right, '%'));
            }
            if (!right.empty() && right.back() == '%') {
                n += num_count(left) *
                     num_count(graph_utils::drop_trailing(right.substr(0, right.size() - 1)));
            }
        });
    }
    n += power_count(text) + (formula(text) ? 1 : 0);
    if (has_arithmetic(text)) {
        for (unsigned depth = 1; depth <= 3; ++depth) {
            n += arith_count(text, depth);
        }
    }
    n += (valid_version(text) ? 1 : 0) + (v_version(text) ? 1 : 0) + (e_notation(text) ? 1 : 0);
    if (const size_t blank = text.find(' '); blank != std::string_view::npos) {
        const std::string_view name = text.substr(0, blank);
        // The suffix changes the words but not their number, so only the digits are needed.
        const std::string_view digits = numbered_with_suffix(text.substr(blank + 1)).first;
        const bool two_parts = two_part_version(name, digits);
        n += (spelled_code(name) || two_parts) && valid_version(digits, two_parts) ? 1 : 0;
    }
    for (const std::string_view letter : SUFFIX_LETTERS) {
        // The same test covers both outcomes for k, the thousands and the plain number with its
        // letter.
        if (common::ends_with(text, letter) && graph_utils::is_positive(text.substr(0, text.size() - 1))) {
            ++n;
        }
    }
    std::array<std::string_view, 3> parts;
    if (code_parts(text, parts) && spaced(parts[0]) && graph_utils::is_positive(parts[1]) && spaced(parts[2])) {
        ++n;
    }
    return n + (zone_offset(text) ? 1 : 0);
}

}  // namespace talvex_textnorm::lang::tr::whitelist
