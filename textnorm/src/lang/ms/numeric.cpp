/*
 * Reads plain numbers as cardinals, ranges, ratios, sums, scores, lists, decimals and fractions.
 * Each of the tag functions takes off a leading sign, tries the places where the rest can be cut,
 * has the pieces checked and worded by the number functions, and pushes one reading with a cost
 * for each cut that works. One text can so get several readings, also from different functions,
 * and their costs are set against each other. In recognition the readings carry a cost and no
 * text.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "lookup.h"
#include "number.h"

#include <array>

namespace talvex_textnorm::lang::ms::numeric {

namespace {

using common::ends_with;
using common::starts_with;

// extra is the cost of a reading joined by this word.
struct Operator {
    std::string_view pattern;
    std::string_view word;
    double           extra;
};

// A dash stands here twice, so "3-5" gives both tiga sampai lima and tiga hingga lima at cost 0.
// The colon likewise gives two wordings, but these and the sums cost 0.1.
constexpr std::array<Operator, 9> OPERATORS = {{
    {"-", "sampai", 0.0},
    {"\u2013", "sampai", 0.0},
    {"-", "hingga", 0.0},
    {"\u2013", "hingga", 0.0},
    {":", "nisbah", 0.1},
    {":", "banding", 0.1},
    {"+", "tambah", 0.1},
    {"\u2212", "tolak", 0.1},
    {"=", "sama dengan", 0.1},
}};

struct Vulgar {
    char32_t         c;
    std::string_view numerator;
    std::string_view denominator;
};

// is_vulgar rejects whatever lies below U+00BC, the lowest character here, so a row with a lower
// one would need that bound moved too.
constexpr std::array<Vulgar, 18> VULGARS = {{
    {0x00BD, "satu", "dua"},     {0x00BC, "satu", "empat"},   {0x00BE, "tiga", "empat"}, {0x2153, "satu", "tiga"},
    {0x2154, "dua", "tiga"},     {0x2155, "satu", "lima"},    {0x2156, "dua", "lima"},   {0x2157, "tiga", "lima"},
    {0x2158, "empat", "lima"},   {0x2159, "satu", "enam"},    {0x215A, "lima", "enam"},  {0x215B, "satu", "lapan"},
    {0x215C, "tiga", "lapan"},   {0x215D, "lima", "lapan"},   {0x215E, "tujuh", "lapan"}, {0x2150, "satu", "tujuh"},
    {0x2151, "satu", "sembilan"}, {0x2152, "satu", "sepuluh"},
}};

// The tag of one number reading; nothing is written in recognition.
class Tag {
public:
    // The reading is pushed at once, so it exists in recognition too. The writer is given the text
    // of that last reading, so no other one may be added to the list before close, as growth of
    // the vector could move it.
    Tag(Readings & out, std::string_view name, std::optional<std::string_view> sign, double cost) : out_(out) {
        out_.push_back({{}, cost});
        if (!lazy::recognizing()) {
            writer_.emplace(out_.back().text, name);
            if (sign) {
                writer_->field("negative", *sign);
            }
        }
    }
    Tag & field(std::string_view name, std::string_view value) {
        if (writer_) {
            writer_->field(name, value);
        }
        return *this;
    }
    void close(bool preserve_order) {
        if (writer_) {
            if (preserve_order) {
                writer_->preserve_order();
            }
            writer_->close();
        }
    }

private:
    Readings &                       out_;
    std::optional<common::TagWriter> writer_;
};

void add_cardinal(Readings & out, std::optional<std::string_view> sign, std::string_view words, double cost) {
    Tag(out, "cardinal", sign, cost).field("integer", words).close(false);
}

std::string joined(std::string_view a, std::string_view word, std::string_view b) {
    if (lazy::recognizing()) {
        return {};
    }
    std::string out(a);
    out.append(" ").append(word).append(" ").append(b);
    return out;
}

// The numerator and denominator words of a fraction text.
struct Fraction {
    std::string numerator;
    std::string denominator;
};

// Declared ahead because fraction_of and operand stand in this order and the first calls the
// second.
std::optional<std::string> operand(std::string_view text);

// Takes a single fraction character or two numbers around a slash, without a whole part, which
// fraction_tags cuts off beforehand.
std::optional<Fraction> fraction_of(std::string_view t) {
    if (!t.empty()) {
        size_t i = 0;
        const char32_t c = text::next_char(t, i);
        // The character must be the whole text; "½" with anything behind it goes on to the search
        // for a slash.
        if (i == t.size() && c >= 0x80) {
            for (const Vulgar & v : VULGARS) {
                if (v.c == c) {
                    return Fraction{std::string(v.numerator), std::string(v.denominator)};
                }
            }
        }
    }
    size_t at = std::string_view::npos;
    size_t width = 0;
    // The spaced slash is tried first so that its blanks go with it; a cut at the bare slash would
    // leave "1 " of "1 / 2", which is no cardinal.
    for (std::string_view separator : {" / ", "/", "\u2044"}) {
        at = t.find(separator);
        if (at != std::string_view::npos) {
            width = separator.size();
            break;
        }
    }
    // Two years of a season are no fraction (2023/2024, 2023/24).
    if (at == std::string_view::npos || common::is_slash_season_long_or_short(t)) {
        return std::nullopt;
    }
    // A decimal over a number is a rating: "4.5/5", "3.75/4.00".
    const std::string_view top = t.substr(0, at);
    const std::string_view bottom = t.substr(at + width);
    const bool decimal = top.find('.') != std::string_view::npos;
    // The point in the upper number decides: "4.5/5" is read, while "4/4.5" is not, since its
    // lower number must then be a cardinal.
    std::optional<std::string> n = decimal ? operand(top) : number::cardinal(top);
    std::optional<std::string> d = !n                                                      ? std::nullopt
                                   : decimal && bottom.find('.') != std::string_view::npos ? operand(bottom)
                                                                                           : number::cardinal(bottom);
    if (!d) {
        return std::nullopt;
    }
    return Fraction{std::move(*n), std::move(*d)};
}

// A side of a range or a sum: a whole number or a decimal with a point ("1.5"), as words;
// a first side may keep its percent sign ("5%-10%").
std::optional<std::string> operand(std::string_view text) {
    // Grouping goes before the decimal point, so "1.500" is 1500 and "1.5" is satu perpuluhan
    // lima. A decimal comma is not accepted: "1,5" gives nothing.
    if (std::optional<std::string> w = number::grouped(text)) {
        return w;
    }
    if (ends_with(text, "%")) {
        // Reads the number without its percent sign by the same rules, so "1.5%" works too. In
        // recognition the empty text is passed on as it is.
        const std::optional<std::string> w = operand(text.substr(0, text.size() - 1));
        return w && !lazy::recognizing() ? *w + " peratus" : w;
    }
    const size_t dot = text.find('.');
    const std::optional<std::string> w =
        dot == std::string_view::npos ? std::nullopt : number::grouped(text.substr(0, dot));
    // The position is used just when a whole part was read, which implies that a dot was found.
    const std::optional<std::string> f = w ? number::digits(text.substr(dot + 1)) : std::nullopt;
    if (!f) {
        return std::nullopt;
    }
    return lazy::recognizing() ? std::string() : *w + " perpuluhan " + *f;
}

}  // namespace

// Splits a leading mark from the number. The minus signs and the plus give the fixed values "true"
// and "plus", the other marks the words to be said. Without a mark the word is absent and the rest
// is the whole text.
Signed sign(std::string_view text) {
    if (starts_with(text, "-")) {
        return {"true", text.substr(1)};
    }
    if (starts_with(text, "\u2212")) {
        // U+2212 takes three bytes in UTF-8.
        return {"true", text.substr(3)};
    }
    if (starts_with(text, "+")) {
        return {"plus", text.substr(1)};
    }
    for (const auto & [mark, word] :
         {std::pair<std::string_view, std::string_view>{"~", "sekitar"},
          std::pair<std::string_view, std::string_view>{"\u00B1", "lebih kurang"},
          std::pair<std::string_view, std::string_view>{"\u2265", "lebih besar atau sama dengan"},
          std::pair<std::string_view, std::string_view>{"\u2264", "kurang daripada atau sama dengan"},
          std::pair<std::string_view, std::string_view>{"\u221A", "punca kuasa dua bagi"}}) {
        if (starts_with(text, mark)) {
            std::string_view rest = text.substr(mark.size());
            // One blank is allowed after these marks, as in "~ 5", but not after a minus or a
            // plus.
            if (starts_with(rest, " ")) {
                rest.remove_prefix(1);
            }
            return {word, rest};
        }
    }
    return {std::nullopt, text};
}

// The closing blank lets a caller put the next field right behind it; without a word the text is
// empty and adds nothing.
std::string prefix(std::optional<std::string_view> word) {
    std::string out;
    if (word) {
        common::field(out, "negative", *word);
        out.push_back(' ');
    }
    return out;
}

// The rows share just the last byte of their key with the text, so a caller still has to compare
// the whole key. The table is built on first use and lives on, which keeps the reference valid.
const std::vector<Row> & quantities(unsigned char last) {
    static const ByLastByte QUANTITIES = by_last_byte(data("ms-quantities.tsv"));
    return QUANTITIES[last];
}

bool is_vulgar(char32_t c) {
    // Every vulgar fraction lies above U+00BB: most characters tested are not looked up.
    if (c < 0xBC) {
        return false;
    }
    for (const Vulgar & v : VULGARS) {
        if (v.c == c) {
            return true;
        }
    }
    return false;
}

Readings cardinal_tags(std::string_view text) {
    return cardinal_tags(text, false);
}

// The two flags tell what stood before the number: after_nisbah drops the ratio reading that would
// say that word again, and after_result makes any pair over a dash a score.
Readings cardinal_tags(std::string_view text, bool after_nisbah, bool after_result) {
    Readings out;
    const Signed s = sign(text);
    const bool all_digits = common::only_ascii_digits(text);
    // More than twelve digits in a run are a code, a barcode or a tracking number: read digit
    // by digit.
    const bool code = all_digits && text.size() > 12;
    // The rule for long codes looks at the text with its sign, so thirteen digits behind a minus
    // are still read as one value.
    if (std::optional<std::string> words = code ? std::nullopt : number::grouped(s.rest)) {
        add_cardinal(out, s.word, *words, 0.0);
    }
    if (s.word) {
        // A range or a difference; its sign is the first end's ("-3-5", "~3-5", "−3 − 2").
        for (const Operator & op : OPERATORS) {
            // For "-3-5" the sign is already off, so the first dash found in "3-5" is the one
            // between the numbers.
            const size_t at = s.rest.find(op.pattern);
            const bool minus = op.pattern == "\u2212";
            if ((op.pattern != "-" && op.pattern != "\u2013" && !minus) || at == std::string_view::npos) {
                continue;
            }
            std::string_view left = s.rest.substr(0, at);
            std::string_view right = s.rest.substr(at + op.pattern.size());
            if (minus && ends_with(left, " ") && starts_with(right, " ")) {
                left.remove_suffix(1);
                right.remove_prefix(1);
            }
            const std::optional<std::string> a = operand(left);
            const std::optional<std::string> b = a ? operand(right) : std::nullopt;
            if (b) {
                add_cardinal(out, s.word, joined(*a, op.word, *b), op.extra);
            }
        }
        // A signed text ends here and gets no ratio, equation, score or list reading.
        return out;
    }
    // "007" has no cardinal and is read kosong kosong tujuh. A lone "0" was already read as a
    // value above.
    if (all_digits && ((text[0] == '0' && text.size() > 1) || code)) {
        if (std::optional<std::string> words = number::digits(text)) {
            add_cardinal(out, std::nullopt, *words, 0.0);
        }
    }
    if (all_digits) {
        return out;
    }
    for (const Operator & op : OPERATORS) {
        const size_t at = text.find(op.pattern);
        // "nisbah 3:4" is said with the ratio's word once: nisbah tiga banding empat.
        if (at == std::string_view::npos || (after_nisbah && op.word == "nisbah")) {
            continue;
        }
        std::string_view left = text.substr(0, at);
        std::string_view right = text.substr(at + op.pattern.size());
        // A dash between blanks joins a range as one without them does: "10 - 20 orang".
        const bool spaced_dash =
            (op.pattern == "-" || op.pattern == "\u2013") && ends_with(left, " ") && starts_with(right, " ");
        // A plus glued to one number and spaced from the next is that number's "and over": "SPF 50+ 50 ml".
        if (op.pattern == "+" && ends_with(left, " ") != starts_with(right, " ")) {
            continue;
        }
        // One blank goes from each side, as operand accepts none at the edges. The colon is not
        // among these marks, so "3 : 4" gets no reading.
        if (op.pattern == "+" || op.pattern == "\u2212" || op.pattern == "=" || spaced_dash) {
            if (ends_with(left, " ")) {
                left.remove_suffix(1);
            }
            if (starts_with(right, " ")) {
                right.remove_prefix(1);
            }
        }
        const std::optional<std::string> a = operand(left);
        if (!a) {
            continue;
        }
        // A falling or level pair over a dash is a score, its numbers said one after the
        // other: "2-0" dua kosong; so is any pair after a verb of a result.
        const bool score =
            (op.pattern == "-" || op.pattern == "\u2013") && (after_result || common::is_score(left, right));
        if (std::optional<std::string> b = operand(right)) {
            add_cardinal(out, std::nullopt, score && !lazy::recognizing() ? *a + " " + *b : joined(*a, op.word, *b),
                         op.extra);
        }
        // After a colon the second number may also be said digit by digit. "2:30" gives tiga puluh
        // at 0.1 and tiga kosong at 0.2, while "3:04" has just the second kind, as "04" is no
        // cardinal.
        if (op.pattern == ":") {
            if (std::optional<std::string> d = number::digits(right)) {
                add_cardinal(out, std::nullopt, joined(*a, op.word, *d), op.extra + 0.1);
            }
        }
    }
    // What remains is a list such as "1,2,3", read satu, dua, tiga. A piece that is no cardinal of
    // up to three digits ends the attempt.
    std::vector<std::string> pieces;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        // At the last piece comma is npos, and substr cuts the oversized length to the end of the
        // text.
        const std::string_view piece = text.substr(from, comma - from);
        std::optional<std::string> words = piece.size() <= 3 ? number::cardinal(piece) : std::nullopt;
        if (!words) {
            return out;
        }
        pieces.push_back(std::move(*words));
        if (comma == std::string_view::npos) {
            break;
        }
        from = comma + 1;
    }
    // Two pieces are no list, so "1,5" is left to decimal_tags. "1,234,567" is read both as a list
    // and as one number at the same cost, the number being pushed first.
    if (pieces.size() >= 3) {
        std::string words;
        for (const std::string & piece : pieces) {
            words.append(words.empty() ? "" : ", ").append(piece);
        }
        add_cardinal(out, std::nullopt, words, 0.0);
    }
    return out;
}

// Reads "1.234,56" at its comma: the part before is grouped to 1234 and the digits after are said
// one by one. At the dot it fails, because "234,56" is not all digits.
Readings decimal_tags(std::string_view text) {
    Readings out;
    const Signed s = sign(text);
    struct Split {
        std::string_view                number;
        std::optional<std::string_view> quantity;
    };
    // The first split is the number without a scale; one more follows for each scale word that
    // ends the text.
    std::vector<Split> splits{{s.rest, std::nullopt}};
    if (!s.rest.empty()) {
        for (const Row & q : quantities(static_cast<unsigned char>(s.rest.back()))) {
            if (ends_with(s.rest, q.key)) {
                std::string_view n = s.rest.substr(0, s.rest.size() - q.key.size());
                if (ends_with(n, " ")) {
                    n.remove_suffix(1);
                }
                splits.push_back({n, q.value});
            }
        }
        // A letter of a scale, as social media write it ("1,2M", "1,5k"), stays a letter after
        // a decimal as after a whole number ("5M").
        const std::string_view last = s.rest.substr(s.rest.size() - 1);
        const bool point = s.rest.find_first_of(",.") != std::string_view::npos;
        // The letter must be glued to the number, since no blank is removed: "1,2M" splits into
        // "1,2" and M.
        if (point && (last == "K" || last == "k" || last == "M")) {
            splits.push_back({s.rest.substr(0, s.rest.size() - 1), last});
        }
    }
    for (const Split & split : splits) {
        const std::string_view n = split.number;
        // A whole number of one to three digits counts as a decimal when a scale word or letter
        // follows; zero does not. Without a scale it is left to cardinal_tags.
        if (split.quantity && !n.empty() && n.size() <= 3 && n != "0") {
            if (std::optional<std::string> words = number::cardinal(n)) {
                Tag(out, "decimal", s.word, 0.0).field("integer_part", *words).field("quantity", *split.quantity).close(true);
            }
        }
        for (size_t p = 0; p < n.size(); ++p) {
            if (n[p] != ',' && n[p] != '.') {
                continue;
            }
            const std::string_view fraction = n.substr(p + 1);
            // A comma before three digits separates groups, so "1,234" gets no decimal reading.
            if (n[p] == ',' && fraction.size() == 3) {
                continue;
            }
            const std::optional<std::string> whole = number::grouped(n.substr(0, p));
            const std::optional<std::string> digits = whole ? number::digits(fraction) : std::nullopt;
            if (!digits) {
                continue;
            }
            // A point before three digits may also separate groups, so "1.234" as a decimal costs
            // 0.05 against 0 for the cardinal.
            Tag tag(out, "decimal", s.word, fraction.size() == 3 ? 0.05 : 0.0);
            tag.field("integer_part", *whole).field("fractional_part", *digits);
            if (split.quantity) {
                tag.field("quantity", *split.quantity);
            }
            tag.close(true);
        }
    }
    return out;
}

// "2 1/2" is tried first as a whole, which fails because "2 1" is no cardinal, and then as 2 with
// the fraction "1/2".
Readings fraction_tags(std::string_view text) {
    Readings out;
    const Signed s = sign(text);
    const std::string_view r = s.rest;
    struct Entry {
        std::optional<std::string> whole;
        std::string_view           fraction;
    };
    std::vector<Entry> entries{{std::nullopt, r}};
    // A whole part is grouped: digits, blanks, commas and dots only, so past any other
    // character no longer prefix is one.
    for (size_t p = 0; p < r.size();) {
        const size_t at = p;
        const char32_t c = text::next_char(r, p);
        // A fraction character at the very start has no whole part before it and is covered by the
        // first entry.
        if (c == ' ' || (at > 0 && is_vulgar(c))) {
            if (std::optional<std::string> whole = number::grouped(r.substr(0, at))) {
                // The blank is skipped, while in "2½" the fraction starts at the character just
                // read and must keep it.
                entries.push_back({std::move(whole), c == ' ' ? r.substr(p) : r.substr(at)});
            }
        }
        if (!common::is_ascii_digit(c) && c != ' ' && c != ',' && c != '.') {
            break;
        }
    }
    for (const Entry & entry : entries) {
        if (std::optional<Fraction> f = fraction_of(entry.fraction)) {
            Tag tag(out, "fraction", s.word, 0.0);
            if (entry.whole) {
                tag.field("integer_part", *entry.whole);
            }
            tag.field("numerator", f->numerator).field("denominator", f->denominator).close(true);
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::ms::numeric
