/*
 * Reads a token as a cardinal, a decimal or a fraction and returns a list of readings, each a tag
 * text with an extra weight. The three entry points strip one leading sign, try their shapes
 * independently on the rest and append a reading per match, so a token can yield several and an
 * unreadable one yields an empty list. Words come from the number readers, and Tag puts them into
 * fields. While lazy::RECOGNIZING is set the same tests give the same readings and extras with
 * empty text, so no condition may depend on the words themselves.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "number.h"
#include "tables.h"

#include <array>

namespace talvex_textnorm::lang::id::numeric {

namespace {

using common::ends_with;
using common::starts_with;

struct Vulgar {
    std::string_view character;
    std::string_view numerator;
    std::string_view denominator;
};

constexpr std::array<Vulgar, 18> VULGAR = {{
    {"½", "satu", "dua"},     {"¼", "satu", "empat"},    {"¾", "tiga", "empat"},    {"⅓", "satu", "tiga"},
    {"⅔", "dua", "tiga"},     {"⅕", "satu", "lima"},     {"⅖", "dua", "lima"},      {"⅗", "tiga", "lima"},
    {"⅘", "empat", "lima"},   {"⅙", "satu", "enam"},     {"⅚", "lima", "enam"},     {"⅛", "satu", "delapan"},
    {"⅜", "tiga", "delapan"}, {"⅝", "lima", "delapan"},  {"⅞", "tujuh", "delapan"}, {"⅐", "satu", "tujuh"},
    {"⅑", "satu", "sembilan"}, {"⅒", "satu", "sepuluh"},
}};

// A slash between blanks has to be cut out together with them, because the number readers refuse a
// side such as "1 ".
constexpr std::array<std::string_view, 3> FRACTION_SLASHES = {" / ", "/", "\u2044"};

// Matches the whole text against one character, so "3½" finds no row here and has to go through
// mixed_vulgar. The pointer refers to the constant table and stays valid.
const Vulgar * vulgar_row(std::string_view text) {
    for (const Vulgar & row : VULGAR) {
        if (text == row.character) {
            return &row;
        }
    }
    return nullptr;
}

// Writes one tag; nothing while recognizing, when no words are known.
class Tag {
public:
    // The `negative` field carries whatever strip_sign found, not only a minus: "true", "plus" or
    // words such as "sekitar".
    Tag(std::string_view name, const Signed & sign) : writer_(text_, name) {
        if (!lazy::RECOGNIZING && sign.negative) {
            writer_.field("negative", *sign.negative);
        }
    }
    Tag & field(std::string_view name, std::string_view value) {
        if (!lazy::RECOGNIZING) {
            writer_.field(name, value);
        }
        return *this;
    }
    // Ends the tag and moves its text out, so a Tag can be finished only once. `ordered` is set
    // for decimals and fractions, which have several fields, and not for cardinals, which have one
    // besides the sign.
    Reading done(double extra, bool ordered) {
        if (lazy::RECOGNIZING) {
            return {std::string(), extra};
        }
        if (ordered) {
            writer_.preserve_order();
        }
        writer_.close();
        return {std::move(text_), extra};
    }

private:
    // Must stay declared before writer_, which is constructed on it.
    std::string       text_;
    common::TagWriter writer_;
};

void add_cardinal(Readings & out, const Signed & sign, std::string_view words, double extra) {
    out.push_back(Tag("cardinal", sign).field("integer", words).done(extra, false));
}

// The words of both sides of the first `separator`, joined by `join`.
std::optional<std::string> split_pair(std::string_view text, std::string_view separator, std::string_view join,
                                      std::optional<std::string> (*left)(std::string_view),
                                      std::optional<std::string> (*right)(std::string_view)) {
    // Only the first separator splits, so in "1-2-3" the right side is "2-3", which the readers
    // refuse. The right reader runs only when the left one has accepted its side.
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::string> a = left(text.substr(0, at));
    if (!a) {
        return std::nullopt;
    }
    const std::optional<std::string> b = right(text.substr(at + separator.size()));
    if (!b) {
        return std::nullopt;
    }
    // Both sides are empty while recognizing, and leaving out the join keeps the result empty too.
    return *a + std::string(lazy::RECOGNIZING ? "" : join) + *b;
}

// An end of a range: a whole number or a decimal with a comma ("1,5"), as words; a first
// end may keep its percent sign ("5%-10%").
std::optional<std::string> range_end(std::string_view text) {
    if (std::optional<std::string> w = number::grouped(text)) {
        return w;
    }
    // The end without its sign is read by the same function, so "1,5%" gives "satu koma lima
    // persen".
    if (ends_with(text, "%")) {
        const std::optional<std::string> w = range_end(text.substr(0, text.size() - 1));
        return w && !lazy::RECOGNIZING ? *w + " persen" : w;
    }
    // Reached when the text is no whole number, so a single comma is a decimal one: "1,234" gives
    // "satu koma dua tiga empat", and "1.234,5" still has its thousands grouped before the comma.
    const size_t comma = text.find(',');
    const std::optional<std::string> w =
        comma == std::string_view::npos ? std::nullopt : number::grouped(text.substr(0, comma));
    const std::optional<std::string> f = w ? number::digits(text.substr(comma + 1)) : std::nullopt;
    if (!f) {
        return std::nullopt;
    }
    return lazy::RECOGNIZING ? std::string() : *w + " koma " + *f;
}

// Reads comma lists such as "1,2,3" as "satu, dua, tiga". One bad piece drops the whole list,
// including the empty piece that a doubled or trailing comma leaves.
void add_list(Readings & out, const Signed & sign, std::string_view text) {
    std::string words;
    size_t pieces = 0;
    size_t at = 0;
    while (true) {
        const size_t comma = text.find(',', at);
        const std::string_view piece = text.substr(at, comma == std::string_view::npos ? comma : comma - at);
        const std::optional<std::string> w = piece.size() <= 3 ? number::cardinal(piece) : std::nullopt;
        if (!w) {
            return;
        }
        if (pieces++ > 0 && !lazy::RECOGNIZING) {
            words += ", ";
        }
        words += *w;
        if (comma == std::string_view::npos) {
            break;
        }
        at = comma + 1;
    }
    // Two pieces such as "1,5" are left to the decimal reading. "1,234,567" passes here as a list
    // of three and is also read by number::grouped as one number, so both readings are returned.
    if (pieces >= 3) {
        add_cardinal(out, sign, words, 0);
    }
}

// Adds the readings of `number` as a decimal, with the quantity word as a last field when one is
// given. The tests for comma and point are separate, and digits() refuses a second mark behind the
// first, so "1.234,5" is read at its comma only.
void add_decimals(Readings & out, const Signed & sign, std::string_view number, const Quantity * quantity) {
    const auto tag = [&](std::string_view integer, std::string_view fraction_field, std::string_view fraction,
                         double extra) {
        Tag t("decimal", sign);
        t.field("integer_part", integer);
        if (!fraction_field.empty()) {
            t.field(fraction_field, fraction);
        }
        if (quantity) {
            t.field("quantity", quantity->word);
        }
        out.push_back(t.done(extra, true));
    };
    // A whole number of up to three digits counts as a decimal only with a quantity: "5 juta"
    // gives the integer part "lima" and the quantity. A leading zero is refused by
    // number::cardinal.
    if (quantity && !number.empty() && number.size() <= 3 && number != "0") {
        if (const std::optional<std::string> w = number::cardinal(number)) {
            tag(*w, "", "", 0);
        }
    }
    const size_t comma = number.find(',');
    if (comma != std::string_view::npos) {
        const std::optional<std::string> w = number::grouped(number.substr(0, comma));
        const std::optional<std::string> f = w ? number::digits(number.substr(comma + 1)) : std::nullopt;
        if (f) {
            tag(*w, "fractional_part", *f, 0);
        }
    }
    const size_t dot = number.find('.');
    // Exactly three digits after the first point are a thousands group, so "1.234" gives no
    // decimal, while "3.75" and "1.2345" do. The field point_part keeps the point apart from the
    // comma, and the reading carries an extra of 0.05.
    if (dot != std::string_view::npos && number.size() - dot - 1 != 3) {
        const std::optional<std::string> w = number::cardinal(number.substr(0, dot));
        const std::optional<std::string> f = w ? number::digits(number.substr(dot + 1)) : std::nullopt;
        if (f) {
            tag(*w, "point_part", *f, 0.05);
        }
    }
}

// The numerator and denominator words of a fraction text.
std::optional<std::pair<std::string, std::string>> fraction_parts(std::string_view t) {
    if (const Vulgar * row = vulgar_row(t)) {
        return std::make_pair(std::string(row->numerator), std::string(row->denominator));
    }
    // Two years of a season are no fraction (2023/2024, 2023/24).
    if (common::is_slash_season_long_or_short(t)) {
        return std::nullopt;
    }
    for (const std::string_view slash : FRACTION_SLASHES) {
        const size_t at = t.find(slash);
        if (at == std::string_view::npos) {
            continue;
        }
        std::optional<std::string> n = number::cardinal(t.substr(0, at));
        // A decimal over a whole number is a rating: "4,5/5" empat koma lima per lima.
        const size_t mark = t.substr(0, at).find_first_of(",.");
        // Only a numerator that is no whole number but holds a mark can be a rating. This also
        // decides whether the bottom may have a mark, so "3/4,5" is no fraction.
        const bool rating = !n && mark != std::string_view::npos;
        if (rating) {
            const std::optional<std::string> w = number::cardinal(t.substr(0, mark));
            const std::optional<std::string> f = w ? number::digits(t.substr(mark + 1, at - mark - 1)) : std::nullopt;
            if (f) {
                n = *w + (t[mark] == ',' ? " koma " : " titik ") + *f;
            }
        }
        const std::string_view bottom = t.substr(at + slash.size());
        std::optional<std::string> d = n ? number::cardinal(bottom) : std::nullopt;
        // The scale's top with the top's mark: "3.75/4.00".
        const size_t low = rating ? bottom.find(t[mark]) : std::string_view::npos;
        // The bottom must use the numerator's own mark with at most two characters after it. In
        // "3.75/4.00" low is 1 and 4 - 1 = 3 passes, giving "empat titik nol nol"; "3,75/4.00" is
        // refused because the bottom has no comma.
        if (n && !d && low != std::string_view::npos && bottom.size() - low <= 3) {
            const std::optional<std::string> w = number::cardinal(bottom.substr(0, low));
            const std::optional<std::string> f = w ? number::digits(bottom.substr(low + 1)) : std::nullopt;
            if (f) {
                d = *w + (t[mark] == ',' ? " koma " : " titik ") + *f;
            }
        }
        if (d) {
            return std::make_pair(std::move(*n), std::move(*d));
        }
    }
    return std::nullopt;
}

// `integer` holds the words of the whole number in front of a mixed fraction, or is null for a
// bare one. Nothing is appended when `t` is no fraction.
void add_fraction(Readings & out, const Signed & sign, std::string_view t, const std::string * integer) {
    const std::optional<std::pair<std::string, std::string>> parts = fraction_parts(t);
    if (!parts) {
        return;
    }
    Tag tag("fraction", sign);
    if (integer) {
        tag.field("integer_part", *integer);
    }
    tag.field("numerator", parts->first).field("denominator", parts->second);
    out.push_back(tag.done(0, true));
}

}  // namespace

// Takes off one sign at most and returns the token unchanged, with no sign, when none stands in
// front. What remains is not checked here and may be empty.
Signed strip_sign(std::string_view token) {
    for (const std::string_view minus : {"-", "\u2212"}) {
        if (starts_with(token, minus)) {
            return {token.substr(minus.size()), "true"};
        }
    }
    if (starts_with(token, "+")) {
        return {token.substr(1), "plus"};
    }
    // Unlike the minus and plus above, these marks may be followed by one blank: "~5" and "~ 5"
    // both leave "5". A second blank stays in the rest, where the number readers refuse it.
    const auto spaced = [&](std::string_view mark, std::string_view word) -> std::optional<Signed> {
        if (!starts_with(token, mark)) {
            return std::nullopt;
        }
        std::string_view rest = token.substr(mark.size());
        if (starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        return Signed{rest, word};
    };
    if (std::optional<Signed> s = spaced("~", "sekitar")) {
        return *s;
    }
    if (std::optional<Signed> s = spaced("\u00B1", "kurang lebih")) {
        return *s;
    }
    if (std::optional<Signed> s = spaced("\u2265", "lebih dari atau sama dengan")) {
        return *s;
    }
    if (std::optional<Signed> s = spaced("\u2264", "kurang dari atau sama dengan")) {
        return *s;
    }
    if (std::optional<Signed> s = spaced("\u221A", "akar")) {
        return *s;
    }
    return {token, std::nullopt};
}

// From 13 digits on, a bare digit string is read digit by digit instead of as a number. A sign or
// a group mark makes this false, since those are no digits.
bool is_code(std::string_view token) {
    return token.size() > 12 && common::only_ascii_digits(token);
}

Readings cardinal_tags(std::string_view token) {
    return cardinal_tags(token, false);
}

// `result` says that the pair is known to be a match's result, so an unsigned range is joined as a
// score whatever its numbers are. The other shapes ignore it.
Readings cardinal_tags(std::string_view token, bool result) {
    Readings out;
    const Signed sign = strip_sign(token);
    const bool code = is_code(token);
    // A long code gets no cardinal reading even where number::grouped would accept it, as it does
    // with 13 to 15 digits. Its reading comes from number::digits further down.
    if (const std::optional<std::string> w = code ? std::nullopt : number::grouped(sign.rest)) {
        add_cardinal(out, sign, *w, 0);
    }
    // A range; its sign is the first end's ("-3-5", "~3-5"). The dash may stand between
    // blanks ("10 - 20 orang").
    const std::string_view rest = sign.rest;
    // The dashes with blanks need entries of their own: splitting "10 - 20" at the bare dash
    // leaves "10 " and " 20", which range_end refuses.
    for (const std::string_view dash : {"-", "\u2013", " - ", " \u2013 "}) {
        const size_t at = rest.find(dash);
        // A sign rules out a score, so "~3-5" is always "tiga sampai lima" under its sign, while
        // "0-2" with `result` set becomes "nol banding dua".
        const bool score = !sign.negative && at != std::string_view::npos &&
                           (result || common::is_score(rest.substr(0, at), rest.substr(at + dash.size())));
        const std::string_view join = score ? " banding " : " sampai ";
        if (const std::optional<std::string> w = split_pair(rest, dash, join, range_end, range_end)) {
            add_cardinal(out, sign, *w, 0);
        }
    }
    // A minus sign glued between two numbers subtracts ("10−3").
    if (const std::optional<std::string> w = split_pair(rest, "\u2212", " kurang ", number::grouped, number::grouped)) {
        add_cardinal(out, sign, *w, 0);
    }
    // Any sign stops here, "+" and "~" included, so the shapes below see only unsigned tokens and
    // can read `token` itself.
    if (sign.negative) {
        return out;
    }
    // A leading zero makes number::grouped refuse the text, so "007" is read only here, as "nol
    // nol tujuh". A lone "0" already has its cardinal reading and would otherwise get the same one
    // twice.
    if ((starts_with(token, "0") && token.size() > 1) || code) {
        if (const std::optional<std::string> w = number::digits(token)) {
            add_cardinal(out, sign, *w, 0);
        }
    }
    const size_t colon = token.find(':');
    if (colon != std::string_view::npos && number::grouped(token.substr(0, colon))) {
        // The right side is tried as a number and then digit by digit with a larger extra. "1:10"
        // gives "satu banding sepuluh" at 0.1 and "satu banding satu nol" at 0.2; "1:05" gives
        // only the second kind because of its zero.
        if (const std::optional<std::string> w = split_pair(token, ":", " banding ", number::grouped, number::grouped)) {
            add_cardinal(out, sign, *w, 0.1);
        }
        if (const std::optional<std::string> w = split_pair(token, ":", " banding ", number::grouped, number::digits)) {
            add_cardinal(out, sign, *w, 0.2);
        }
    }
    add_list(out, sign, token);
    return out;
}

Readings decimal_tags(std::string_view token) {
    Readings out;
    const Signed sign = strip_sign(token);
    const std::string_view rest = sign.rest;
    add_decimals(out, sign, rest, nullptr);
    // The loop does not stop at the first match, so a text that ends with several keys is tried
    // with each. One blank between number and key is dropped, which makes "1,2 juta" and "1,2juta"
    // equal.
    for (const Quantity & q : QUANTITIES()) {
        if (!ends_with(rest, q.key)) {
            continue;
        }
        std::string_view number = rest.substr(0, rest.size() - q.key.size());
        if (ends_with(number, " ")) {
            number.remove_suffix(1);
        }
        add_decimals(out, sign, number, &q);
    }
    // A letter of a scale, as social media write it ("1,2M", "1,5k"), stays a letter after a
    // decimal as after a whole number ("5M").
    const bool point = rest.find_first_of(",.") != std::string_view::npos;
    // A mark has been found, so `rest` is not empty and back() is valid. "1,5k" is read as "1,5"
    // with "k" as its quantity word, while "5M" has no mark and gets no reading here.
    if (point && text::among(U"KkM", static_cast<unsigned char>(rest.back()))) {
        const Quantity letter{std::string(1, rest.back()), std::string(1, rest.back())};
        add_decimals(out, sign, rest.substr(0, rest.size() - 1), &letter);
    }
    return out;
}

Readings fraction_tags(std::string_view token) {
    Readings out;
    const Signed sign = strip_sign(token);
    const std::string_view rest = sign.rest;
    // The whole rest comes first, because a blank may belong to the slash: "1 / 2" is read here,
    // and the split at its blank below then fails on "/ 2", which has no numerator.
    add_fraction(out, sign, rest, nullptr);
    const size_t space = rest.find(' ');
    if (space == std::string_view::npos) {
        if (const auto mixed = mixed_vulgar(rest)) {
            add_fraction(out, sign, mixed->second, &mixed->first);
        }
    } else if (const std::optional<std::string> w = number::grouped(rest.substr(0, space))) {
        // Only the first blank separates the whole number, so "2 1 / 2" gives the integer part
        // "dua" and the fraction "1 / 2".
        add_fraction(out, sign, rest.substr(space + 1), &*w);
    }
    return out;
}

// Takes a code point, which is encoded as UTF-8 first because the table holds its characters as
// text.
bool is_vulgar(char32_t c) {
    std::string s;
    text::append_utf8(s, c);
    return vulgar_row(s) != nullptr;
}

// Splits a number with a fraction character glued to its end: "3½" gives "tiga" and "½". A lone
// "½" gives nothing, since the empty text before it is no number. The second part is a view into
// `text` and must not outlive it.
std::optional<std::pair<std::string, std::string_view>> mixed_vulgar(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char32_t last = common::last_char(text);
    if (!is_vulgar(last)) {
        return std::nullopt;
    }
    // The width in UTF-8 of the last character, which is one of the table's: "½" lies below 0x800
    // and takes two bytes, "⅓" lies above and takes three. A new row of another width would need a
    // change here.
    const size_t width = text.size() - (last < 0x800 ? 2 : 3);
    std::optional<std::string> w = number::grouped(text.substr(0, width));
    if (!w) {
        return std::nullopt;
    }
    return std::make_pair(std::move(*w), text.substr(width));
}

// Loaded on first use and kept for the life of the program, in the order of the table's rows. The
// strings are copied, so the rows do not depend on the views passed to the callback.
const std::vector<Quantity> & QUANTITIES() {
    static const std::vector<Quantity> ROWS = [] {
        std::vector<Quantity> rows;
        for_each_row("id-quantities.tsv", [&](std::string_view key, std::string_view value) {
            rows.push_back({std::string(key), std::string(value)});
        });
        return rows;
    }();
    return ROWS;
}

}  // namespace talvex_textnorm::lang::id::numeric
