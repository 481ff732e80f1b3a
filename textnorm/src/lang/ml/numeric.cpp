/*
 * Appends to a shared list the numeric readings that one span of text allows: cardinal, decimal,
 * number with a quantity word, fraction and ordinal. classify strips a leading minus, tries the
 * forms in turn and writes a tag with a weight for each that fits, so one span may get several
 * readings and the lower weight wins later. The number words come from the number functions, whose
 * penalty for digit by digit reading is added to the weight in cardinals, fractions and built
 * ordinals. The lookup tables are built on first use and kept.
 */
#include "numeric.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::ml::numeric {

namespace {

// Lower wins: a fraction with a word of its own in the table starts ahead of one spelled as
// numerator and denominator, and both start ahead of the plain number forms.
constexpr int64_t NUMBER_WEIGHT = 1100000;
constexpr int64_t FRACTION_WORD_WEIGHT = 750000;
constexpr int64_t FRACTION_WEIGHT = 1050000;

struct Vulgar {
    char32_t         c;
    std::string_view numerator;
    std::string_view denominator;
};

// The words are spelled as number::cardinal_number spells them, since the verbalizer compares
// numerator and denominator text to find halves and quarters.
constexpr std::array<Vulgar, 18> VULGAR = {{
    {0x00BD, "ഒന്ന്", "രണ്ട്"},
    {0x00BC, "ഒന്ന്", "നാല്"},
    {0x00BE, "മൂന്ന്", "നാല്"},
    {0x2153, "ഒന്ന്", "മൂന്ന്"},
    {0x2154, "രണ്ട്", "മൂന്ന്"},
    {0x2155, "ഒന്ന്", "അഞ്ച്"},
    {0x2156, "രണ്ട്", "അഞ്ച്"},
    {0x2157, "മൂന്ന്", "അഞ്ച്"},
    {0x2158, "നാല്", "അഞ്ച്"},
    {0x2159, "ഒന്ന്", "ആറ്"},
    {0x215A, "അഞ്ച്", "ആറ്"},
    {0x2150, "ഒന്ന്", "ഏഴ്"},
    {0x215B, "ഒന്ന്", "എട്ട്"},
    {0x215C, "മൂന്ന്", "എട്ട്"},
    {0x215D, "അഞ്ച്", "എട്ട്"},
    {0x215E, "ഏഴ്", "എട്ട്"},
    {0x2151, "ഒന്ന്", "ഒൻപത്"},
    {0x2152, "ഒന്ന്", "പത്ത്"},
}};

// These endings begin with a vowel sign, so they can only follow a bare consonant. The word before
// them must first lose its final virama or anusvara: അഞ്ച് becomes അഞ്ചാം.
constexpr std::string_view MATHE = "ാമത്തെ";
constexpr std::string_view MATH = "ാമത്";
constexpr std::string_view AM = "ാം";

// The ordinal rows of 1 to 99: the cardinal word with its final sign replaced by `suffix`.
text::Table ordinal_table(std::string_view suffix) {
    std::vector<std::pair<std::string, std::string>> pairs;
    // Starts at 1, so zero has no row. Keys carry no leading zero, which means 05 finds nothing
    // here.
    for (unsigned n = 1; n < 100; ++n) {
        std::string w = number::under_hundred(n);
        // Both signs take three bytes in UTF-8, so cutting three bytes removes exactly one
        // character.
        w.resize(w.size() - 3);  // the final virama or anusvara
        pairs.emplace_back(std::to_string(n), w + std::string(suffix));
    }
    return text::Table::from_pairs(pairs);
}

const text::Table & fractions() {
    static const text::Table TABLE = common::embedded_table("ml-fractions.tsv");
    return TABLE;
}

// The text after one leading "-" or U+2212, and whether there was one.
bool strip_sign(std::string_view & text) {
    return common::strip_minus(text);
}

void open(common::TagWriter & w, bool negative) {
    if (negative) {
        w.field("negative", "true");
    }
}

std::string last_char_text(std::string_view text) {
    // The text must not be empty, or the start index would wrap around. Steps back over
    // continuation bytes to the first byte of the last character.
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    return std::string(text.substr(start));
}

// The numerator of a rating with a decimal below its scale of up to three digits, 4.5/5:
// നാല് ദശാംശം അഞ്ച്.
std::optional<Words> decimal_numerator(std::string_view text, std::string_view scale) {
    const std::optional<common::RatingNumerator> parts = common::rating_numerator(text, scale);
    // Each step runs only if the one before gave a value, so a failed split, whole part or
    // fraction ends in nothing.
    std::optional<Words> whole = parts ? number::final_cardinal(parts->whole) : std::nullopt;
    const std::optional<std::string> digits = whole ? number::digitwise(parts->fraction) : std::nullopt;
    if (!digits) {
        return std::nullopt;
    }
    whole->words += " ദശാംശം " + *digits;
    return whole;
}

void fraction_pair(std::optional<std::string_view> whole, std::string_view part, bool negative, Readings & readings) {
    // Digit by digit penalties of the whole part, numerator and denominator add up on top of this
    // base.
    int64_t weight = FRACTION_WEIGHT;
    std::string prefix;
    if (whole) {
        const std::optional<Words> w = number::final_cardinal(*whole);
        if (!w) {
            return;
        }
        prefix = w->words;
        weight += w->penalty;
    }
    std::string n;
    std::string d;
    const size_t slash = part.find('/');
    if (slash != std::string_view::npos) {
        std::string_view num = part.substr(0, slash);
        std::string_view den = part.substr(slash + 1);
        // Blanks around the slash must stand on both sides or neither: 3/4 and 3 / 4 are read, 3
        // /4 is not. One blank is removed per side, and a second one makes final_cardinal fail.
        const bool before = !num.empty() && num.back() == ' ';
        const bool after = !den.empty() && den.front() == ' ';
        if (before != after) {
            return;
        }
        if (before) {
            num.remove_suffix(1);
            den.remove_prefix(1);
        }
        std::optional<Words> wn = number::final_cardinal(num);
        // A decimal numerator is tried just when no whole number stands before it, so 4.5/5 can be
        // read as a rating but 1 4.5/5 can't.
        if (!wn && !whole) {
            wn = decimal_numerator(num, den);
        }
        const std::optional<Words> wd = number::final_cardinal(den);
        if (!wn || !wd) {
            return;
        }
        n = wn->words;
        d = wd->words;
        weight += wn->penalty + wd->penalty;
    } else {
        // Without a slash the part must be exactly one vulgar fraction character.
        const auto v = vulgar(part);
        if (!v) {
            return;
        }
        n = v->first;
        d = v->second;
    }
    std::string tag;
    common::TagWriter w(tag, "fraction");
    open(w, negative);
    if (whole) {
        w.field("integer_part", prefix);
    }
    w.field("numerator", n);
    w.field("denominator", d);
    w.close();
    readings.push_back({std::move(tag), weight, 2});
}

// "5-ാമത്": the ordinal as a noun, the fifth one.
const text::Table & ordinals_math() {
    static const text::Table TABLE = ordinal_table(MATH);
    return TABLE;
}

void ordinal_readings(std::string_view t, Readings & readings) {
    struct Suffix {
        std::string_view written;
        std::string_view said;
        const text::Table * table;
    };
    // The English endings of 1st, 2nd, 3rd and 10th read as -ാം: ഒന്നാം, രണ്ടാം, പത്താം.
    const Suffix suffixes[] = {{MATHE, MATHE, &ordinals_mathe()}, {MATH, MATH, &ordinals_math()},
                               {AM, AM, &ordinals()},          {"st", AM, &ordinals()},
                               {"nd", AM, &ordinals()},         {"rd", AM, &ordinals()},
                               {"th", AM, &ordinals()}};
    // No ending in the list is the tail of another, so at most one row matches a text.
    for (const Suffix & s : suffixes) {
        if (!common::ends_with(t, s.written)) {
            continue;
        }
        std::string_view n = t.substr(0, t.size() - s.written.size());
        // The hyphen is optional: 5-ാമത്തെ and 5ാമത്തെ both leave 5.
        if (common::ends_with(n, "-")) {
            n.remove_suffix(1);
        }
        // Numbers from 1 to 99 find a ready form in the table; others miss it and depend on the
        // built form below.
        if (const std::optional<std::string> k = number::ascii_digits(n)) {
            for (const text::Row & row : s.table->exact(*k)) {
                if (row.key != *k) {
                    break;
                }
                std::string tag;
                common::TagWriter w(tag, "ordinal");
                w.field("integer", row.value);
                w.close();
                readings.push_back({std::move(tag), NUMBER_WEIGHT + row.weight, 3});
            }
        }
        // Builds the ordinal from the cardinal words, which also covers large, grouped and
        // zero-led numbers: 100 is നൂറ്, loses its virama and becomes നൂറാം.
        if (const std::optional<Words> c = number::final_cardinal(n)) {
            std::string word = c->words;
            if (word.size() >= 3 && (common::ends_with(word, "\u0D4D") || common::ends_with(word, "\u0D02"))) {
                word.resize(word.size() - 3);
                word += s.said;
            }
            std::string tag;
            common::TagWriter w(tag, "ordinal");
            w.field("integer", word);
            w.close();
            readings.push_back({std::move(tag), NUMBER_WEIGHT + c->penalty, 4});
        }
    }
}

}  // namespace

const text::Table & quantities() {
    static const text::Table TABLE = common::embedded_table("ml-quantities.tsv");
    return TABLE;
}

const text::Table & ordinals_mathe() {
    static const text::Table TABLE = ordinal_table(MATHE);
    return TABLE;
}

const text::Table & ordinals() {
    static const text::Table TABLE = ordinal_table(AM);
    return TABLE;
}

std::optional<std::string> decimal_fields(std::string_view text) {
    const size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view whole = text.substr(0, point);
    // cardinal refuses a leading zero, so 0.5 is read but 00.5 is not, and an empty whole part as
    // in .5 gives nothing.
    std::optional<std::string> integer = number::cardinal(whole);
    // A whole part grouped with commas reads as its number (1,234.56).
    if (!integer && whole.find(',') != std::string_view::npos) {
        if (const std::optional<Words> w = number::final_cardinal(whole)) {
            integer = w->words;
        }
    }
    // Digits after the point are said one by one, so the zero in 3.05 is kept. A second point is
    // not a digit and makes 1.2.3 fail here.
    const std::optional<std::string> fraction = number::digitwise(text.substr(point + 1));
    if (!integer || !fraction) {
        return std::nullopt;
    }
    // Returns bare fields without the class name or braces, so classify can put a sign before them
    // and a quantity after them.
    std::string out;
    common::field(out, "integer_part", *integer);
    out += ' ';
    common::field(out, "fractional_part", *fraction);
    return out;
}

std::optional<std::pair<std::string_view, std::string_view>> vulgar(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    size_t i = 0;
    const char32_t c = text::next_char(text, i);
    // A second character after the first disqualifies the text, so 1½ is not taken for ½.
    if (i != text.size()) {
        return std::nullopt;
    }
    for (const Vulgar & v : VULGAR) {
        if (v.c == c) {
            return std::make_pair(v.numerator, v.denominator);
        }
    }
    return std::nullopt;
}

// Readings are appended and earlier entries stay. The forms below work on r, the text without its
// minus; the ordinals at the end get the full text.
void classify(std::string_view text, Readings & readings) {
    std::string_view r = text;
    const bool negative = strip_sign(r);
    if (const std::optional<Words> c = number::final_cardinal(r)) {
        std::string tag;
        common::TagWriter w(tag, "cardinal");
        open(w, negative);
        w.field("integer", c->words);
        w.close();
        readings.push_back({std::move(tag), NUMBER_WEIGHT + c->penalty, 0});
    }
    if (const std::optional<std::string> fields = decimal_fields(r)) {
        std::string tag = negative ? "decimal { negative: \"true\" " : "decimal { ";
        readings.push_back({tag + *fields + " }", NUMBER_WEIGHT, 1});
    }
    // One blank between number and quantity word is optional. A quantity word with no number
    // before it leaves n empty, which neither reader below accepts.
    for (const text::Row & row : quantities().rows) {
        if (!common::ends_with(r, row.key)) {
            continue;
        }
        std::string_view n = r.substr(0, r.size() - row.key.size());
        if (common::ends_with(n, " ")) {
            n.remove_suffix(1);
        }
        std::optional<std::string> fields = decimal_fields(n);
        if (!fields) {
            // cardinal decides whether the count is acceptable, so one with commas or a leading
            // zero gets no quantity reading.
            if (const std::optional<std::string> c = number::cardinal(n)) {
                // A count before the quantity word takes the attributive one: ഒരു കോടി.
                const std::optional<Words> a = number::attributive(n);
                fields = std::string();
                common::field(*fields, "integer_part", a ? a->words : *c);
            }
        }
        if (!fields) {
            continue;
        }
        std::string tag = negative ? "decimal { negative: \"true\" " : "decimal { ";
        tag += *fields;
        tag += ' ';
        common::field(tag, "quantity", row.value);
        readings.push_back({tag + " }", NUMBER_WEIGHT + row.weight, 1});
    }
    // Skips the fraction work unless the text has a slash or ends in a vulgar fraction character.
    // The empty test must come first, as last_char_text needs a character.
    if (r.find('/') != std::string_view::npos || (!r.empty() && vulgar(last_char_text(r)))) {
        // A fraction listed as a whole, exactly as written, is carried as a single ready phrase
        // instead of a numerator and denominator.
        for (const text::Row & row : fractions().exact(r)) {
            if (row.key != r) {
                break;
            }
            std::string tag;
            common::TagWriter w(tag, "fraction");
            open(w, negative);
            w.field("morphosyntactic_features", row.value);
            w.close();
            readings.push_back({std::move(tag), FRACTION_WORD_WEIGHT + row.weight, 2});
        }
        fraction_pair(std::nullopt, r, negative, readings);
        // The first blank may part a whole number from its fraction: 1 3/4 splits into 1 and 3/4.
        // For 3 / 4 the split leaves "/ 4", which fraction_pair refuses for its uneven blanks.
        const size_t blank = r.find(' ');
        if (blank != std::string_view::npos && blank != 0 && blank + 1 != r.size()) {
            fraction_pair(r.substr(0, blank), r.substr(blank + 1), negative, readings);
        }
        const std::string last = last_char_text(r);
        const size_t at = r.size() - last.size();
        // Handles a glued mixed number such as 1½. With a blank before the sign, the split above
        // has already read it, and the test on r[at - 1] prevents a second identical reading.
        if (at > 0 && vulgar(last) && r[at - 1] != ' ') {
            fraction_pair(r.substr(0, at), last, negative, readings);
        }
    }
    // Passing the text with its minus means a signed number gets no ordinal, since the sign fails
    // the digit check.
    ordinal_readings(text, readings);
}

}  // namespace talvex_textnorm::lang::ml::numeric
