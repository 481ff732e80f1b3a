/*
 * Turns digits and fraction signs at a text position into weighted Spanish fraction readings and
 * pushes them to the sink. Digits or signs become numerator and denominator strings, which the
 * body builder turns into tagged bodies according to the shape of the pair: season, score, case
 * number, ordinal, root or "sobre". A further pass puts an optional minus and whole number in
 * front, and the tagger adds the base weight and the gender of the following noun. Whole numbers
 * with a half before a noun take a separate route that pushes finished words. Several readings may
 * go out for one span, told apart by their weights.
 */
#include "fraction.h"

#include "../graph_utils.h"
#include "cardinal.h"
#include "measure.h"
#include "ordinal.h"

#include "../../common.h"

namespace talvex_textnorm::lang::es::taggers::fraction {

namespace {

constexpr int64_t BASE_WEIGHT = 1090000;
// The "sobre" reading is the last resort of a fraction.
constexpr int64_t SOBRE_COST = 1000;

// The number-and-a-half readings are pushed with the id 3, outside this enum, so a new member must
// not take that value.
enum LocalId : int32_t { ORDINAL = 0, ADD_ROOT = 1, SOBRE = 2 };

// Key and value are a text and its replacement, applied only to the ordinals of the denominators 2
// to 10.
const text::Table & ORDINAL_EXCEPTIONS() {
    static const text::Table TABLE = common::embedded_table("es-ordinal-exceptions.tsv");
    return TABLE;
}
// The key is the ending of a cardinal, the value the ordinal ending that replaces it, and the
// row's weight is added to the cost of the number.
const text::Table & POWERS_OF_TEN() {
    static const text::Table TABLE = common::embedded_table("es-powers-of-ten.tsv");
    return TABLE;
}

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

using graph_utils::ends_with;

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: an empty match is found at every position and the loop
// would never end.
void replace_all(std::string & s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// The fields keep this order, and an empty `feature` leaves the morphosyntactic field out
// altogether instead of writing it blank.
std::string body_of(std::string_view n, std::string_view d, std::string_view feature) {
    std::string body;
    common::field(body, "numerator", n);
    body += ' ';
    common::field(body, "denominator", d);
    if (!feature.empty()) {
        body += ' ';
        common::field(body, "morphosyntactic_features", feature);
    }
    return body;
}

// The ordinal denominators of `d` with their costs.
std::vector<ordinal::Words> ordinal_denominators(std::string_view d) {
    // The sources below are tried independently, so one denominator may give several readings or
    // none. An empty result is normal, and the caller then relies on its cardinal readings.
    std::vector<ordinal::Words> out;
    const bool small = (d.size() == 1 && d[0] >= '2' && d[0] <= '9') || d == "10";
    if (small) {
        if (std::optional<ordinal::Words> w = ordinal::graph_digits(d)) {
            for (const text::Row & row : ORDINAL_EXCEPTIONS().rows) {
                replace_all(w->words, row.key, row.value);
            }
            out.push_back(std::move(*w));
        }
    }
    // The thousands and power forms are built from the cardinal's words, not from the digits, so
    // both need a readable cardinal.
    const std::optional<cardinal::Reading> number = cardinal::number(d);
    if (number) {
        if (std::optional<std::string> t = ordinal::thousands(number->words)) {
            out.push_back({std::move(*t), number->cost});
        }
    }
    // Whole hundreds, 100 to 900, take the plain digit ordinal without the exception replacements.
    if (d.size() == 3 && d[0] >= '1' && d[0] <= '9' && d.substr(1) == "00") {
        if (std::optional<ordinal::Words> w = ordinal::graph_digits(d)) {
            out.push_back(std::move(*w));
        }
    }
    if (!number) {
        return out;
    }
    const std::string & w = number->words;
    for (const text::Row & row : POWERS_OF_TEN().rows) {
        if (!ends_with(w, row.key)) {
            continue;
        }
        // What stands before the power must be used up completely by an optional number, an
        // optional "mil " and another optional number. With "dos mil " left over, the first step
        // strips "dos " and the second "mil ", leaving nothing, so it is accepted. An empty rest
        // is accepted at once, as each step keeps its input.
        const std::string_view r = std::string_view(w).substr(0, w.size() - row.key.size());
        bool accepted = false;
        for (std::string_view left : power_prefix::step(
                 power_prefix::step(power_prefix::step({r}, power_prefix::a), power_prefix::mil), power_prefix::a)) {
            accepted = accepted || left.empty();
        }
        if (!accepted) {
            continue;
        }
        std::string words = std::string(r) + row.value;
        // A single power drops its "un ", but only if a power's ordinal follows directly. `rest`
        // is a view into `words`, so the loop has to stop as soon as the erase has shifted the
        // text.
        if (starts_with(words, "un ")) {
            const std::string_view rest = std::string_view(words).substr(3);
            for (const text::Row & other : POWERS_OF_TEN().rows) {
                if (starts_with(rest, other.value)) {
                    words.erase(0, 3);
                    break;
                }
            }
        }
        out.push_back({std::move(words), row.weight + number->cost});
    }
    return out;
}

}  // namespace

// Besides giving the readings of the signs, this table decides whether a sign is glued to a whole
// number and whether the tagger starts at a character that is neither digit nor minus.
const text::Table & FRACTION_SYMBOLS() {
    static const text::Table TABLE = common::embedded_table("es-fraction-symbols.tsv");
    return TABLE;
}

namespace power_prefix {

// What remains after each leading number of one to a thousand. Every blank is tried because a
// number can hold blanks itself: "treinta y dos mil " has to be cut after "dos" as well as after
// "treinta". The results are views into the caller's string, which must outlive them.
std::vector<std::string_view> a(std::string_view s) {
    std::vector<std::string_view> out;
    for (size_t blank = s.find(' '); blank != std::string_view::npos; blank = s.find(' ', blank + 1)) {
        if (ordinal::one_to_thousand(s.substr(0, blank))) {
            out.push_back(s.substr(blank + 1));
        }
    }
    return out;
}

std::vector<std::string_view> mil(std::string_view s) {
    if (starts_with(s, "mil ")) {
        return {s.substr(4)};
    }
    return {};
}

// Adds the parser's results to the inputs instead of replacing them, which makes the prefix
// optional. The size is taken before the loop, so results added in this step are not parsed again
// by the same parser.
std::vector<std::string_view> step(std::vector<std::string_view> list,
                                   std::vector<std::string_view> (*parser)(std::string_view)) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        for (std::string_view r : parser(list[i])) {
            list.push_back(r);
        }
    }
    return list;
}

}  // namespace power_prefix

// A year and the last two digits of the next one: a season or a fiscal year (2023/24).
bool is_season(std::string_view n, std::string_view d) {
    // The remainder handles the turn of a century: 1999/00 gives 2000 % 100 = 0, which equals "00"
    // read as a number. Both strings must be digits, since std::stoi throws where it finds no
    // number.
    if (n.size() != 4 || d.size() != 2 || !(starts_with(n, "19") || starts_with(n, "20"))) {
        return false;
    }
    const int year = std::stoi(std::string(n));
    return std::stoi(std::string(d)) == (year + 1) % 100;
}

// `points`: the word "puntos" follows the fraction.
void bodies(std::string_view n, std::string_view d, bool points, std::vector<Body> & out) {
    // A day past 12 over October to December is a date (31/12), no fraction.
    if (!points && n.size() == 2 && (d == "10" || d == "11" || d == "12") && n >= "13" && n <= "31") {
        // Both sides of the comparison have two characters, so comparing them as text orders them
        // like numbers.
        return;
    }
    const std::optional<cardinal::Reading> numerator = cardinal::number(n);
    if (!numerator) {
        return;
    }
    // Round the clock, 24/7, reads as the two numbers, as a season does.
    if (is_season(n, d) || (n == "24" && d == "7")) {
        // This is the sole reading of such a pair: the return follows even if the second number
        // cannot be read.
        if (const std::optional<cardinal::Reading> next = cardinal::number(d)) {
            out.push_back({body_of(numerator->words, next->words, "season"), numerator->cost + next->cost, SOBRE});
        }
        return;
    }
    const std::optional<cardinal::Reading> denominator = cardinal::number(d);
    // A full mark out of 5, 10, 20 or 100, 10/10: diez sobre diez; a score before its points,
    // 85/100 puntos.
    const bool out_of = d.size() <= 3 && (n.size() < d.size() || (n.size() == d.size() && n <= d));
    // Without `points` only equal numbers qualify, so 7/10 goes on to the ordinals, while 7/10
    // after a mark's word arrives with `points` set and stops here. Returning keeps "sobre" free
    // of rivals, so it needs no extra cost.
    if (denominator && ((n == d && (d == "5" || d == "10" || d == "20" || d == "100")) || (points && out_of))) {
        out.push_back({body_of(numerator->words, denominator->words, ""), numerator->cost + denominator->cost, SOBRE});
        return;
    }
    // A number over a smaller one of two digits or more numbers a case or a file (expediente
    // 123/26): "barra".
    if (denominator && d.size() > 1 && d != "10" && d != "100" && d != "1000" &&
        (n.size() > d.size() || (n.size() == d.size() && n > d))) {
        // For 123/26 the numerator is longer than the denominator, so it is the larger number.
        // Returning here withholds the ordinal and root readings. One-digit denominators never get
        // here, so 5/3 remains a fraction.
        out.push_back({body_of(numerator->words, denominator->words, "slash"), numerator->cost + denominator->cost,
                       SOBRE});
        return;
    }
    // From here on the readings compete: a denominator such as 25 can yield ordinals, a root form
    // and "sobre" together, and their costs rank them.
    for (ordinal::Words & w : ordinal_denominators(d)) {
        out.push_back({body_of(numerator->words, w.words, "ordinal"), numerator->cost + w.cost, ORDINAL});
    }
    if (!denominator) {
        return;
    }
    // Two-digit denominators other than 10, and the denominator 1, also get a reading on the
    // cardinal's words.
    if ((d.size() == 2 && d != "10") || d == "1") {
        out.push_back({body_of(numerator->words, denominator->words, "add_root"),
                       numerator->cost + denominator->cost, ADD_ROOT});
    }
    // A year after the slash numbers an act of that year (Ley 39/2015): "barra", not "sobre".
    const bool year = d.size() == 4 && (starts_with(d, "19") || starts_with(d, "20")) && d != "2000";
    // The extra cost places this reading behind the root form of the same numbers, which otherwise
    // costs exactly the same. It is still pushed for every readable denominator that gets this
    // far, so a pair without an ordinal has a reading.
    out.push_back({body_of(numerator->words, denominator->words, year ? "slash" : ""),
                   numerator->cost + denominator->cost + SOBRE_COST, SOBRE});
}

// The end of one to `most` digits at `p`, or `p`.
size_t digits_end(std::u32string_view chars, size_t p, size_t most) {
    size_t e = p;
    // The loop may take one digit more than `most`, which is how an overlong run is noticed: with
    // `most` 3, "1234" reaches a length of 4 and counts as no digits rather than as "123".
    while (e < chars.size() && e - p <= most && cardinal::is_digit(chars[e])) {
        ++e;
    }
    return e - p > most ? p : e;
}

// A rating with a decimal: 4,5/5, cuatro coma cinco sobre cinco.
void decimal_rating(std::u32string_view chars, size_t p, std::vector<FractionReading> & out) {
    // A stage that finds no separator hands on the previous position, so the length checks below
    // reject the text. In 4,5/5 from position 0, `comma` is 1, `slash` 3 and `end` 5; in 4/5,
    // `slash` equals `comma` and fails.
    const size_t comma = digits_end(chars, p, 3);
    const size_t slash = comma < chars.size() && chars[comma] == ',' ? digits_end(chars, comma + 1, 2) : comma;
    const size_t end = slash < chars.size() && chars[slash] == '/' ? digits_end(chars, slash + 1, 3) : slash;
    // The length tests come first because they guarantee that the index after the comma is valid.
    // Decimals starting with 0 are refused, as they are read below as one cardinal. A comma or
    // point after the scale is allowed as punctuation, but not before another digit: 4,5/5,3 is
    // refused.
    if (end <= slash + 1 || slash <= comma + 1 || chars[comma + 1] == '0' ||
        (end < chars.size() && (common::is_alphanumeric(chars[end]) || chars[end] == '/' ||
                                ((chars[end] == ',' || chars[end] == '.') && end + 1 < chars.size() &&
                                 cardinal::is_digit(chars[end + 1]))))) {
        return;
    }
    const std::optional<cardinal::Reading> whole = cardinal::number(text::encode_utf8(chars.substr(p, comma - p)));
    const std::optional<cardinal::Reading> decimals =
        cardinal::number(text::encode_utf8(chars.substr(comma + 1, slash - comma - 1)));
    const std::optional<cardinal::Reading> scale =
        cardinal::number(text::encode_utf8(chars.substr(slash + 1, end - slash - 1)));
    if (!whole || !decimals || !scale) {
        return;
    }
    const std::string numerator = graph_utils::strip_cardinal_apocope(whole->words) + " coma " +
                                  graph_utils::strip_cardinal_apocope(decimals->words);
    out.push_back({body_of(numerator, graph_utils::strip_cardinal_apocope(scale->words), ""), end,
                   whole->cost + decimals->cost + scale->cost + SOBRE_COST, SOBRE});
}

// Whether a mark's word stands before `p`, perhaps with its kind between: "Nota: 7/10", "nota
// mínima: 5/10", siete sobre diez (over 5, 10, 20 or 100).
bool after_mark_word(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view MARKS[] = {U"nota",        U"Nota",        U"nota:",         U"Nota:",
                                                    U"puntuación:", U"Puntuación:", U"calificación:", U"Calificación:",
                                                    U"valoración:", U"Valoración:"};
    static constexpr std::u32string_view KINDS[] = {U"mínima:", U"media:", U"final:", U"mínima", U"media", U"final"};
    return common::clock_word_before(chars, p, MARKS, KINDS);
}

std::vector<FractionReading> fraction_at(std::u32string_view chars, size_t p) {
    std::vector<FractionReading> out;
    std::vector<Body> found;
    // Moves the bodies gathered so far to the output with their common end and extra cost, then
    // empties the list. It must follow each call that fills `found`, or bodies would be given the
    // end of a later candidate.
    const auto add = [&](size_t end, int64_t extra) {
        for (Body & b : found) {
            out.push_back({std::move(b.body), end, b.weight + extra, b.local_id});
        }
        found.clear();
    };
    // The sign's table value is itself a fraction in digits, split at its slash and read like a
    // written one, with the row's weight on top.
    for (const text::PrefixMatch & m : FRACTION_SYMBOLS().prefix_matches(chars, p)) {
        const std::string_view value = m.row->value;
        const size_t slash = value.find('/');
        bodies(value.substr(0, slash), value.substr(slash + 1), false, found);
        add(m.end, m.row->weight);
    }
    for (size_t o : cardinal::group_ends(chars, p)) {
        size_t d = 0;
        // The slash stands tight or with a blank on both sides; a blank on one side only makes no
        // fraction.
        if (o < chars.size() && chars[o] == '/') {
            d = o + 1;
        } else if (o + 2 < chars.size() && chars[o] == ' ' && chars[o + 1] == '/' && chars[o + 2] == ' ') {
            d = o + 3;
        } else {
            continue;
        }
        if (d >= chars.size() || !cardinal::is_digit(chars[d])) {
            continue;
        }
        const std::optional<std::string> numerator = cardinal::filter_punctuation(chars.substr(p, o - p));
        if (!numerator) {
            continue;
        }
        // Each possible end of the denominator gives its own readings, leaving the choice of span
        // to the weights.
        for (size_t j : cardinal::group_ends(chars, d)) {
            if (const std::optional<std::string> denominator = cardinal::filter_punctuation(chars.substr(d, j - d))) {
                const std::string_view d = *denominator;
                const bool scale = d == "5" || d == "10" || d == "20" || d == "100";
                // Two contexts force the score reading: "puntos" after the fraction, or a mark's
                // word before it when the scale is 5, 10, 20 or 100.
                bodies(*numerator, d, common::word_after(chars, j) == U"puntos" || (scale && after_mark_word(chars, p)),
                       found);
                add(j, 0);
            }
        }
    }
    decimal_rating(chars, p, out);
    return out;
}

// `pos` must lie within the text, as its character is read straight away. A minus at the very end
// yields no readings.
std::vector<FractionReading> graph(std::u32string_view chars, size_t pos) {
    const bool negative = cardinal::is_minus(chars[pos]);
    const size_t start = negative ? pos + 1 : pos;
    const std::string prefix = negative ? "negative: \"true\" " : "";
    std::vector<FractionReading> out;
    if (start >= chars.size()) {
        return out;
    }
    // Fractions without a whole number come first; the loop after this one adds those with a whole
    // number in front.
    for (FractionReading & r : fraction_at(chars, start)) {
        r.body.insert(0, prefix);
        out.push_back(std::move(r));
    }
    for (size_t g : cardinal::group_ends(chars, start)) {
        // The fraction after a blank, or a sign glued to the number: 2¼.
        const bool glued = g < chars.size() && !FRACTION_SYMBOLS().prefix_matches(chars, g).empty();
        if (!glued && (g + 1 >= chars.size() || chars[g] != ' ')) {
            continue;
        }
        // For 2¼ the fraction starts at `g` itself, for 2 1/4 one character later, past the blank.
        std::vector<FractionReading> parts = fraction_at(chars, glued ? g : g + 1);
        if (parts.empty()) {
            continue;
        }
        const std::optional<std::string> digits = cardinal::filter_punctuation(chars.substr(start, g - start));
        const std::optional<cardinal::Reading> whole = digits ? cardinal::number(*digits) : std::nullopt;
        if (!whole) {
            continue;
        }
        for (FractionReading & r : parts) {
            // The sign is written once, before the whole number, and so covers the whole mixed
            // number. The part's end and id are kept, and its weight is added to the cost of the
            // whole.
            std::string body = prefix;
            common::field(body, "integer_part", whole->words);
            body += ' ';
            body += r.body;
            out.push_back({std::move(body), r.end, whole->cost + r.weight, r.local_id});
        }
    }
    return out;
}

namespace {

// A whole number and a half before a noun, said with the noun between them: 1 ½ taza, una
// taza y media; 2 ½ vasos, dos vasos y medio; the half written 1/2 after a blank, 1 1/2 tazas.
// No abbreviation (1 ½ cdta.): a point ends a noun of five letters or more only (3½ estrellas.).
void and_a_half(std::u32string_view chars, size_t pos, Sink & sink) {
    size_t whole = pos;
    // Up to four digits are taken though three is the limit, so that a longer number is seen and
    // refused below instead of being cut.
    while (whole < chars.size() && whole - pos < 4 && cardinal::is_digit(chars[whole])) {
        ++whole;
    }
    const size_t half = whole < chars.size() && chars[whole] == ' ' ? whole + 1 : whole;
    // The written 1/2 counts only after a blank, because 11/2 is eleven over two and not one and a
    // half. Zero means that no half was found.
    const size_t half_size = half < chars.size() && chars[half] == U'½'                             ? 1
                             : half > whole && chars.substr(half, 3) == std::u32string_view(U"1/2") ? 3
                                                                                                    : 0;
    // In "1 ½ taza" `whole` is 1, `half` 2 and `noun` 4, with the required blank at 3. The size
    // check below comes before the look at that blank, so the position has a meaning only once a
    // half was found.
    const size_t noun = half + half_size + 1;
    if (whole == pos || whole - pos > 3 || chars[pos] == '0' || half_size == 0 || noun >= chars.size() ||
        chars[noun - 1] != ' ') {
        return;
    }
    const std::optional<cardinal::Reading> number = cardinal::number(text::encode_utf8(chars.substr(pos, whole - pos)));
    const bool one = whole == pos + 1 && chars[pos] == '1';
    // A unit says its name: 1½ kg, un kilogramo y medio; 2½ cdas, dos cucharadas y media.
    if (const std::optional<measure::UnitName> unit = number ? measure::unit_name(chars, noun, !one) : std::nullopt) {
        // A known unit ends the search here, so its abbreviation is not tried as an ordinary noun.
        const std::string words = (unit->feminine ? graph_utils::shift_cardinal_gender(number->words) : number->words) +
                                  " " + unit->name + (unit->feminine ? " y media" : " y medio");
        sink.push(unit->end, BASE_WEIGHT + number->cost, 3,
                  [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
        return;
    }
    size_t e = noun;
    // An ASCII capital stops the scan and then counts as an alphanumeric right after the word, so
    // a word holding one is refused as a whole.
    while (e < chars.size() && common::is_alphabetic(chars[e]) && !(chars[e] >= 'A' && chars[e] <= 'Z')) {
        ++e;
    }
    if (e - noun < 3 ||
        (e < chars.size() && (common::is_alphanumeric(chars[e]) || (chars[e] == '.' && e - noun < 5))) || !number) {
        return;
    }
    // The lookup takes the position just after the number, here the blank before the noun, as it
    // takes the end of the fraction in the tagger.
    const bool feminine = graph_utils::feminine_noun_after(chars, noun - 1);
    // After one the noun is said in the singular: 1 ½ tazas, una taza y media.
    std::u32string_view said = chars.substr(noun, e - noun);
    // At least three letters must remain before the tail, so a short word such as "gas" keeps its
    // s.
    const auto ends = [&](std::u32string_view tail) {
        return said.size() > tail.size() + 2 && said.substr(said.size() - tail.size()) == tail;
    };
    // "tazas" loses one letter and becomes "taza"; "colores" loses two and becomes "color". Above
    // one the noun stays as written.
    if (one && (ends(U"as") || ends(U"os"))) {
        said.remove_suffix(1);
    } else if (one && (ends(U"res") || ends(U"les") || ends(U"nes"))) {
        said.remove_suffix(2);
    }
    const std::string words = (feminine ? graph_utils::shift_cardinal_gender(number->words) : number->words) + " " +
                              text::encode_utf8(said) + (feminine ? " y media" : " y medio");
    sink.push(e, BASE_WEIGHT + number->cost, 3,
              [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

}  // namespace

void Fraction::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    // The half reading does not replace the ordinary ones: 1 ½ taza is also offered as a mixed
    // fraction below, and the weights decide.
    if (cardinal::is_digit(chars[pos])) {
        and_a_half(chars, pos, sink);
    }
    const char32_t c = chars[pos];
    // Leaves early at characters that cannot begin a fraction, before any candidate lists are
    // built.
    if (!cardinal::is_digit(c) && !cardinal::is_minus(c) && FRACTION_SYMBOLS().prefix_matches(chars, pos).empty()) {
        return;
    }
    for (const FractionReading & r : graph(chars, pos)) {
        sink.push(r.end, BASE_WEIGHT + r.weight, r.local_id, [&](std::string & out) {
            out += "fraction { ";
            out += r.body;
            out += graph_utils::feminine_noun_after(chars, r.end) ? " gender: \"feminine\" }" : " }";
        });
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::fraction
