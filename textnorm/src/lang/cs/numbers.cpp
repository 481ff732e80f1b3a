/*
 * Turns Czech numbers, as written, into spoken words, each paired with a cost where the reading is
 * less certain. Text narrows through parsers that return none when they refuse: the widest tries a
 * decimal, then fractions and mixed numbers, then percent and per mille, and the percent step
 * calls back into it for the right side of a range. Integers, signed or grouped, come down to one
 * routine that checks the digit groups before asking graph_utils for words. The order of attempts
 * matters, since a point can part groups of thousands or open a decimal. Nothing here keeps
 * mutable state between calls.
 */
#include "numbers.h"

#include "graph_utils.h"

#include "../common.h"

#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::cs {

// Compares words and cost exactly, so the same words at 0.0 and at 0.1 both stay. The first copy
// keeps its place in the list.
void add_reading(Readings & list, Reading reading) {
    for (const Reading & r : list) {
        if (r == reading) {
            return;
        }
    }
    list.push_back(std::move(reading));
}

// Takes off a single blank on purpose of the number forms: with two blanks one remains, and the
// integer and decimal parsers then refuse the text.
std::string_view less_trailing_blank(std::string_view text) {
    if (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view less_leading_blank(std::string_view text) {
    if (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

// Copies the pieces into strings, so the keys do not depend on the storage behind `cell`.
std::vector<std::string> table_keys(std::string_view cell) {
    const std::vector<std::string_view> pieces = common::split(cell, ' ');
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

// A leading zero is allowed, so "07" gives 7; empty text or three digits give none.
std::optional<uint64_t> small_value(std::string_view text) {
    if (text.empty() || text.size() > 2 || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

}  // namespace talvex_textnorm::lang::cs

namespace talvex_textnorm::lang::cs::numbers {

namespace {

// '.' belongs here as well as in `decimal`, so "1.234" has two possible readings and the caller's
// order of attempts picks one.
bool is_group_separator(char32_t c) {
    return c == U' ' || c == U'.' || c == 0xA0 || c == 0x202F;
}

// Hyphen, en dash and em dash. The minus sign U+2212 is left out, so it never splits a range,
// while '-' can be a sign or a dash depending on its position.
bool is_range_dash(char32_t c) {
    return c == U'-' || c == 0x2013 || c == 0x2014;
}

// Indexed by the digit itself, 0 to 4, because these forms of the whole part vary; `decimal` adds
// "celých" to other whole parts.
constexpr std::array<std::string_view, 5> INTEGER_WORDS = {"nula celých", "jedna celá", "dvě celé", "tři celé",
                                                           "čtyři celé"};

constexpr std::array<std::string_view, 4> PERCENT_WORDS = {"jedno procento", "dvě procenta", "tři procenta",
                                                           "čtyři procenta"};

// Expects at least one digit and nothing but digits. A short part is said as a number, keeping a
// zero that carries place value: "5" is pět, "05" nula pět, "25" dvacet pět. Three digits led by
// zero, such as "050", and longer parts are said digit by digit.
std::string fraction_words(std::string_view f) {
    if (f.size() == 1) {
        return std::string(graph_utils::unit_word(f[0] - '0'));
    }
    if (f.size() == 2 && f[0] == '0') {
        return "nula " + std::string(graph_utils::unit_word(f[1] - '0'));
    }
    if (f.size() <= 3 && f[0] != '0') {
        return *graph_utils::positive(f);
    }
    return graph_utils::spelled_digits(f);
}

// The whole number before a fraction key: 1 to 3 digits after an optional '+', not led by 0.
std::optional<uint64_t> whole_part(std::string_view text) {
    // At most three characters pass, so the value cannot exceed 999 when `mixed` hands it to
    // `under_thousand`.
    if (text.empty() || text.size() > 3 || text[0] == '0' || text == "+" || text == "-") {
        return std::nullopt;
    }
    if (text[0] == '+') {
        text.remove_prefix(1);
    }
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (char c : text) {
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

// `body` is the text before '%', already without its leading minus and one blank before the sign.
std::optional<Reading> percentage(std::string_view body) {
    std::string plus_minus;
    if ((body.size() >= 2 && common::starts_with(body, "\xC2\xB1")) ||
        (body.size() >= 3 && common::starts_with(body, "+/-"))) {
        // "±" takes two bytes in UTF-8 and "+/-" three. The mark comes off before the range split,
        // which would otherwise see the '-' inside "+/-".
        body.remove_prefix(common::starts_with(body, "+/-") ? 3 : 2);
        body = less_leading_blank(body);
        plus_minus = "plus mínus ";
    }
    // The noun is said once, by the right side: "5-10" reads "5" bare and "10%" through
    // `decimal_full`, giving "pět až deset procent". The right side is shorter than `body`, so the
    // recursion ends. The first split with both sides readable wins, and the costs add up.
    for (const auto & [left, right] : split_range(body)) {
        std::optional<Reading> l = number_weighted(left);
        std::optional<Reading> r = decimal_full(std::string(right) + "%");
        if (l && r) {
            return Reading{plus_minus + l->words + " až " + r->words, l->cost + r->cost};
        }
    }
    // Must come before `cardinal`, which also accepts 1 to 4 but would attach "procent": "3" has
    // to give "tři procenta", "5" gives "pět procent".
    if (std::optional<std::string_view> small = small_percent(body)) {
        return Reading{plus_minus + std::string(*small), 0.0};
    }
    if (std::optional<std::string> words = cardinal(body)) {
        return Reading{plus_minus + *words + " procent", 0.0};
    }
    // A decimal share takes the genitive singular: «2,5 %» dvě celé pět procenta.
    std::optional<Reading> d = decimal(body);
    if (!d) {
        return std::nullopt;
    }
    return Reading{plus_minus + d->words + " procenta", d->cost};
}

}  // namespace

// Keys and words are views into string literals, so they stay valid for the whole run.
// `decimal_full` reads only the fractions listed here: "3/7" has no row and gets none there, while
// `slashed` reads it with "lomeno". A new key needs a '/' or a non-ASCII character, or the lookup
// will skip the table.
const std::vector<Fraction> FRACTIONS = {
    {"½", "jedna polovina"},  {"⅓", "jedna třetina"},  {"⅔", "dvě třetiny"},   {"¼", "jedna čtvrtina"},
    {"¾", "tři čtvrtiny"},    {"⅕", "jedna pětina"},   {"⅖", "dvě pětiny"},    {"⅗", "tři pětiny"},
    {"⅘", "čtyři pětiny"},    {"⅙", "jedna šestina"},  {"⅚", "pět šestin"},    {"⅛", "jedna osmina"},
    {"⅜", "tři osminy"},      {"⅝", "pět osmin"},      {"⅞", "sedm osmin"},    {"⅐", "jedna sedmina"},
    {"⅑", "jedna devítina"},  {"⅒", "jedna desetina"}, {"1/2", "jedna polovina"}, {"1/3", "jedna třetina"},
    {"2/3", "dvě třetiny"},   {"1/4", "jedna čtvrtina"}, {"3/4", "tři čtvrtiny"}, {"1/5", "jedna pětina"},
    {"2/5", "dvě pětiny"},    {"3/5", "tři pětiny"},   {"4/5", "čtyři pětiny"}, {"1/6", "jedna šestina"},
    {"5/6", "pět šestin"},    {"1/7", "jedna sedmina"}, {"1/8", "jedna osmina"}, {"3/8", "tři osminy"},
    {"5/8", "pět osmin"},     {"7/8", "sedm osmin"},   {"1/9", "jedna devítina"}, {"1/10", "jedna desetina"},
    {"11/12", "jedenáct dvanáctin"}, {"21/100", "dvacet jedna setin"}, {"22/7", "dvacet dvě sedmin"},
    {"125/1000", "sto dvacet pět tisícin"}, {"101/250", "sto jedna dvě stě padesátin"},
};

std::optional<std::string_view> small_percent(std::string_view body) {
    if (body.size() == 1 && body[0] >= '1' && body[0] <= '4') {
        return PERCENT_WORDS[static_cast<size_t>(body[0] - '1')];
    }
    return std::nullopt;
}

// Unparted digits go straight to words; other text must be made of valid groups. The
// thirteen-digit limit does not apply to grouped text, so "1 000 000 000 000" is still read as one
// number.
std::optional<std::string> unsigned_words(std::string_view text) {
    if (common::all_ascii_digits(text)) {
        // Thirteen digits or more unparted are a code (a chip's, a bar code's), said one by one.
        return text.size() >= 13 ? graph_utils::spelled_digits(text) : graph_utils::positive(text);
    }
    std::string digits;
    size_t piece_start = 0;
    size_t pieces = 0;
    bool ok = true;
    // The first group has 1 to 3 digits and no leading zero, and later ones exactly three. "1 234
    // 567" collects "1234567"; "0 123" and "12 34" fail. Separators are not compared with one
    // another, so "1.234 567" passes too.
    auto close_piece = [&](size_t end) {
        const std::string_view p = text.substr(piece_start, end - piece_start);
        const bool good = pieces == 0 ? (!p.empty() && p.size() <= 3 && p[0] != '0' && common::all_ascii_digits(p))
                                      : (p.size() == 3 && common::all_ascii_digits(p));
        ok = ok && good;
        digits += p;
        ++pieces;
    };
    // `next_char` moves `i` past the character, so `at` ends the group and `i` starts the next
    // one, even for separators of two or three bytes.
    for (size_t i = 0; i < text.size() && ok;) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (is_group_separator(c)) {
            close_piece(at);
            piece_start = i;
        }
    }
    // No separator found means the text was neither plain digits nor grouped.
    if (!ok || pieces == 0) {
        return std::nullopt;
    }
    // Only separators close groups inside the loop, so the last one is closed here and `ok` tested
    // again: "1 23" fails at this point.
    close_piece(text.size());
    if (!ok) {
        return std::nullopt;
    }
    return graph_utils::positive(digits);
}

// `strip_minus` shortens `text` in place, so the digits parsed next no longer carry the sign. A
// leading '+' is not accepted.
std::optional<std::string> cardinal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (common::strip_minus(text)) {
        std::optional<std::string> words = unsigned_words(text);
        if (!words) {
            return std::nullopt;
        }
        return "mínus " + *words;
    }
    return unsigned_words(text);
}

// The pairs are views into `text`, which must outlive them. A dash at byte 0 is taken as a sign,
// so "-5-10" splits once, into "-5" and "10"; "1-2-3" gives two splits. A side may be empty, as in
// "5-", and it is left to the caller to reject it.
std::vector<std::pair<std::string_view, std::string_view>> split_range(std::string_view text) {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (at > 0 && is_range_dash(c)) {
            out.emplace_back(less_trailing_blank(text.substr(0, at)), less_leading_blank(text.substr(i)));
        }
    }
    return out;
}

std::optional<Reading> decimal(std::string_view text) {
    const bool minus = common::strip_minus(text);
    // A comma wins over a point wherever they stand, so in "1.234,5" the point parts thousands and
    // the whole part is 1234.
    size_t sep = text.find(',');
    const bool point = sep == std::string_view::npos;
    if (point) {
        sep = text.find('.');
    }
    if (sep == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view integer = text.substr(0, sep);
    const std::string_view fraction = text.substr(sep + 1);
    if (integer.empty()) {
        return std::nullopt;
    }
    // With a point the whole part must be one to three plain digits, led by zero only when it is
    // "0": "0.5" passes, "05.1" and "1234.5" do not. A comma allows longer and grouped whole
    // parts.
    if (point && (integer.size() > 3 || !common::all_ascii_digits(integer) || (integer[0] == '0' && integer.size() > 1))) {
        return std::nullopt;
    }
    // Also refuses a second separator, as in "1,2,3", and a trailing '%', which lets
    // `decimal_full` go on to its percent step.
    if (!common::only_ascii_digits(fraction)) {
        return std::nullopt;
    }
    std::string words = minus ? "mínus " : "";
    if (integer.size() == 1 && integer[0] >= '0' && integer[0] <= '4') {
        words += INTEGER_WORDS[static_cast<size_t>(integer[0] - '0')];
    } else {
        std::optional<std::string> n = unsigned_words(integer);
        if (!n) {
            return std::nullopt;
        }
        words += *n + " celých";
    }
    words += ' ';
    words += fraction_words(fraction);
    return Reading{std::move(words), point ? 0.1 : 0.0};
}

std::optional<std::string> slashed(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || text.find('/', slash + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    // A rating with a decimal out of 5, 10 or 100: «4,5/5» čtyři celé pět z pěti.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> SCALES = {
        {{"5", "z pěti"}, {"10", "z deseti"}, {"100", "ze sta"}}};
    // `decimal` refuses plain integers, so "4/5" falls through to "lomeno" below. A point's cost
    // is dropped here, since the result holds words only.
    for (const auto & [scale, words] : SCALES) {
        if (text.substr(slash + 1) == scale) {
            if (const std::optional<Reading> rating = decimal(text.substr(0, slash))) {
                return rating->words + " " + std::string(words);
            }
        }
    }
    const std::optional<std::string> left = unsigned_words(text.substr(0, slash));
    const std::optional<std::string> right = unsigned_words(text.substr(slash + 1));
    if (!left || !right) {
        return std::nullopt;
    }
    return *left + " lomeno " + *right;
}

// Integers come first, so "1.234" is 1234 at no cost; "1.23" is no valid group and becomes a
// decimal costing 0.1.
std::optional<Reading> number_weighted(std::string_view text) {
    if (std::optional<std::string> words = cardinal(text)) {
        return Reading{std::move(*words), 0.0};
    }
    return decimal(text);
}

// With a half, a lone "jedna" becomes "jeden" whatever `feminine` says; the flag still decides
// forms such as dva or dvě. Other fractions ignore it and use the feminine whole.
std::string mixed(uint64_t whole, const Fraction & fraction, bool feminine) {
    if (fraction.key == "½" || fraction.key == "1/2") {
        const std::string words = graph_utils::under_thousand(whole, feminine);
        return (words == "jedna" ? "jeden" : words) + " a půl";
    }
    return graph_utils::under_thousand(whole, true) + " a " + std::string(fraction.words);
}

// Tries the decimal first, the reverse of `number_weighted`, so "1.234" is a decimal here. A plain
// integer such as "12" gives none.
std::optional<Reading> decimal_full(std::string_view text) {
    if (std::optional<Reading> d = decimal(text)) {
        return d;
    }
    std::string_view rest = text;
    const std::string sign = common::strip_minus(rest) ? "mínus " : "";
    if (rest.empty()) {
        return std::nullopt;
    }
    const bool non_ascii = std::any_of(rest.begin(), rest.end(), [](char c) { return (c & 0x80) != 0; });
    // Each key in the table holds a '/' or a non-ASCII character, so text with neither can skip
    // both scans.
    if (rest.find('/') != std::string_view::npos || non_ascii) {
        for (const Fraction & f : FRACTIONS) {
            if (rest == f.key) {
                return Reading{sign + std::string(f.words), 0.0};
            }
        }
        // What stands before the key must be a whole number, with or without one blank: "2½" and
        // "2 ½" both give "dva a půl". If it is not, the scan goes on to the next key.
        for (const Fraction & f : FRACTIONS) {
            if (rest.size() > f.key.size() && common::ends_with(rest, f.key)) {
                const std::optional<uint64_t> whole =
                    whole_part(less_trailing_blank(rest.substr(0, rest.size() - f.key.size())));
                if (whole) {
                    return Reading{sign + mixed(*whole, f, false), 0.0};
                }
            }
        }
    }
    // The minus is already off, so "-3 %" reaches the fixed words for 3 and the sign is put back
    // in front: "mínus tři procenta".
    if (common::ends_with(rest, "%")) {
        std::optional<Reading> p = percentage(less_trailing_blank(rest.substr(0, rest.size() - 1)));
        if (!p) {
            return std::nullopt;
        }
        return Reading{sign + p->words, p->cost};
    }
    if (common::ends_with(rest, "‰")) {
        // "‰" is three bytes in UTF-8, hence the 3. Its noun stays "promile" for every number, so
        // no table of forms is needed.
        const std::optional<Reading> n = number_weighted(less_trailing_blank(rest.substr(0, rest.size() - 3)));
        if (!n) {
            return std::nullopt;
        }
        return Reading{sign + n->words + " promile", n->cost};
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::cs::numbers
