/*
 * Reads Spanish numbers with a decimal comma, numbers before a quantity word, and point, version
 * and short-count forms, and pushes them to a sink. Decimal::run is the entry: for an unsigned
 * number it tries the three written forms first, then takes the comma and quantity readings from
 * wo_negative. That function only measures spans and costs and keeps its lists in a per-thread
 * memo; Dec::write builds the words later from the same characters. So fractional_cost and
 * fractional must agree on which digits have a reading, and reset_memo must run before a new text.
 */
#include "decimals.h"

#include "cardinal.h"
#include "measure.h"
#include "time.h"

#include "../graph_utils.h"

#include "../../common.h"

#include "../../../fatal.h"
#include "../../../text.h"

namespace talvex_textnorm::lang::es::taggers::decimals {

namespace {

// Added to every reading pushed here. Comma and quantity readings add their own cost on top; the
// point, version and short-count readings use it bare.
constexpr int64_t BASE_WEIGHT = 1100000;
constexpr size_t MAX_QUANTITY_DIGITS = 6;

// Indexed by the start position alone, so an entry holds only for the text it was computed from. A
// null entry means not computed yet; a start with no readings stores an empty list.
thread_local std::vector<Readings> MEMO;

bool all_zero(std::string_view s) {
    return s.find_first_not_of('0') == std::string_view::npos;
}

// The digit characters of chars[from, to), others left out.
std::string digits_between(std::u32string_view chars, size_t from, size_t to) {
    std::string digits;
    for (size_t i = from; i < to; ++i) {
        if (cardinal::is_digit(chars[i])) {
            digits.push_back(static_cast<char>(chars[i]));
        }
    }
    return digits;
}

// Needs two digits from `at`; there is no bounds check. "1234" at 2 gives 34.
unsigned pair_value(std::string_view d, size_t at) {
    return static_cast<unsigned>((d[at] - '0') * 10 + (d[at + 1] - '0'));
}

// Every word but the last that ends in "un" or "ún" ends in "uno"; single blanks between.
std::string restore_inner_apocope(std::string_view words) {
    // Empty pieces are dropped, so leading, trailing and doubled blanks vanish. "veintiún treinta"
    // becomes "veintiuno treinta", while a final "veintiún" stays as it is.
    std::vector<std::string_view> pieces;
    for (size_t i = 0; i < words.size();) {
        const size_t blank = std::min(words.find(' ', i), words.size());
        if (blank > i) {
            pieces.push_back(words.substr(i, blank - i));
        }
        i = blank + 1;
    }
    std::string out;
    for (size_t k = 0; k < pieces.size(); ++k) {
        std::string_view w = pieces[k];
        if (!out.empty()) {
            out += ' ';
        }
        const bool last = k + 1 == pieces.size();
        if (!last && w.size() >= 2 && w.substr(w.size() - 2) == "un") {
            out.append(w.substr(0, w.size() - 2)).append("uno");
        } else if (!last && w.size() >= 3 && w.substr(w.size() - 3) == "\xC3\xBAn") {
            // The accented letter takes two bytes in UTF-8, so the ending is three bytes long and
            // the plain "un" test above can't match it.
            out.append(w.substr(0, w.size() - 3)).append("uno");
        } else {
            out.append(w);
        }
    }
    return out;
}

}  // namespace

// Loaded on the first call and kept from then on, since memoised readings hold pointers to its
// rows.
const text::Table & QUANTITIES() {
    static const text::Table TABLE = common::embedded_table("es-quantities.tsv");
    return TABLE;
}

// Takes '0' to '9' only: the lookup result for a nonzero digit is dereferenced unchecked. Zero has
// its own table.
std::string_view graph_digit(char digit) {
    if (digit == '0') {
        return graph_utils::NUM_ZERO().rows.front().key;
    }
    return *cardinal::digit_word(static_cast<unsigned>(digit - '0'));
}

// Appends one zero word per character of `text`, whatever the characters are, and returns whether
// they really were zeros. On false the caller must throw `out` away. Empty text adds nothing and
// returns true.
bool zeros(std::string & out, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!out.empty()) {
            out += ' ';
        }
        out += graph_utils::NUM_ZERO().rows.front().key;
    }
    return all_zero(text);
}

// Three digits that end in a zero read as hundreds ("1,250" uno coma doscientos cincuenta), no
// pair and a zero.
bool round_hundreds(std::string_view d) {
    return d.size() == 3 && d[0] != '0' && d[2] == '0';
}

// The cost fractional() would give for these digits, found without building words, since
// wo_negative asks after each digit read. Any change to the cases here must be made there too, or
// Dec::write ends in fatal. Some digits have no reading: "1205" gives nullopt, as its second pair
// starts with a zero and no other form fits.
std::optional<int64_t> fractional_cost(std::string_view d) {
    const size_t n = d.size();
    if (n == 0) {
        return std::nullopt;
    }
    if (round_hundreds(d)) {
        return 10;
    }
    std::optional<int64_t> found;
    if (all_zero(d.substr(1))) {
        found = -10;
    }
    if (d[0] != '0') {
        // Overrides the -10 above: "50" is cheaper as a pair (-20) than as a digit and a zero.
        if (n >= 2 && all_zero(d.substr(2))) {
            found = -20;
        }
        if (n > 2 && !found && all_zero(d.substr(3))) {
            found = 10;
        }
    }
    // Reads pairs from the front and stops at one that starts with a zero. From the second pair
    // on, what is left may be nothing, one digit, a zero and a digit, or all zeros: "12345" passes
    // at i = 4 with "5" left, "123456" only at i = 6.
    for (size_t i = 2; i <= n && d[i - 2] != '0'; i += 2) {
        if (i >= 4) {
            const std::string_view rest = d.substr(i);
            if (rest.size() < 2 || (rest.size() == 2 && rest[0] == '0') || all_zero(rest)) {
                found = -20;
            }
        }
    }
    // A leading zero can always be read digit by digit at cost 0, so "05" costs 0, but "00" keeps
    // its -10.
    if (d[0] == '0' && !(found && *found <= 0)) {
        return 0;
    }
    return found;
}

// Builds the words for the cheapest reading, trying the same cases as fractional_cost. "125" has
// only the hundreds form, at 10; "1250" could be hundreds and a zero at 10, but two pairs at -20
// win.
std::optional<Fractional> fractional(std::string_view d) {
    const size_t n = d.size();
    if (n == 0) {
        return std::nullopt;
    }
    if (const std::optional<std::string> h = round_hundreds(d) ? cardinal::hundreds(d[0], d[1], d[2]) : std::nullopt) {
        return Fractional{restore_inner_apocope(*h), 10};
    }
    std::optional<Fractional> best;
    const auto offer = [&](std::string words, int64_t cost, bool only_if_empty) {
        // With `only_if_empty` the offer just fills a gap; otherwise it must be strictly cheaper,
        // so on a tie the earlier words stay.
        if (only_if_empty ? !best : (!best || best->cost > cost)) {
            best = Fractional{std::move(words), cost};
        }
    };
    {
        std::string words(graph_digit(d[0]));
        if (zeros(words, d.substr(1))) {
            offer(std::move(words), -10, true);
        }
    }
    if (d[0] != '0') {
        if (n >= 2) {
            std::string words = *cardinal::tens(d[0], d[1]);
            if (zeros(words, d.substr(2))) {
                best = Fractional{std::move(words), -20};
            }
        }
        if (n >= 3) {
            std::string words = cardinal::hundreds(d[0], d[1], d[2]).value_or("");
            if (zeros(words, d.substr(3))) {
                offer(std::move(words), 10, true);
            }
        }
    }
    std::string pairs;
    for (size_t m = 2; m <= n && d[m - 2] != '0'; m += 2) {
        if (!pairs.empty()) {
            pairs += ' ';
        }
        pairs += *cardinal::tens_word(pair_value(d, m - 2));
        // A lone pair was dealt with above, and a pair with one digit left is not offered: "123"
        // reads as hundreds.
        if (m < 4) {
            continue;
        }
        const std::string_view r = d.substr(m);
        std::vector<std::string> tails;
        if (r.size() == 2 && r[0] == '0') {
            tails.push_back("cero " + std::string(graph_digit(r[1])));
        }
        if (r.size() == 1) {
            tails.emplace_back(graph_digit(r[0]));
        }
        if (r.empty()) {
            tails.emplace_back();
        }
        if (!r.empty() && all_zero(r)) {
            std::string z;
            zeros(z, r);
            tails.push_back(std::move(z));
        }
        for (const std::string & tail : tails) {
            offer(tail.empty() ? pairs : pairs + " " + tail, -20, false);
        }
    }
    if (d[0] == '0') {
        std::string words;
        for (char c : d) {
            if (!words.empty()) {
                words += ' ';
            }
            words += graph_digit(c);
        }
        offer(std::move(words), 0, false);
    }
    if (!best) {
        return std::nullopt;
    }
    // Done last, once the words are joined, because only then is it known which word ends the
    // reading.
    best->words = restore_inner_apocope(best->words);
    return best;
}

// Adds a copy of `d` for each quantity word that follows it after one blank. `d` must not refer to
// an element of `out`, since push_back may move the elements.
void add_quantity(std::u32string_view chars, const Dec & d, std::vector<Dec> & out) {
    if (d.end >= chars.size() || chars[d.end] != ' ') {
        return;
    }
    for (const text::PrefixMatch & m : QUANTITIES().prefix_matches(chars, d.end + 1)) {
        Dec q = d;
        q.end = m.end;
        q.weight = d.weight + m.row->weight;
        q.quantity = m.row;
        out.push_back(q);
    }
}

// Must be called for each new text, even one of the same length, or wo_negative returns readings
// of the previous one.
void reset_memo(size_t len) {
    MEMO.assign(len, nullptr);
}

// All readings that start at digit `s`, without a sign. A plain integer gives none: it is listed
// only with a quantity word after it.
Readings wo_negative(std::u32string_view chars, size_t s) {
    if (s >= chars.size() || !cardinal::is_digit(chars[s])) {
        return std::make_shared<const std::vector<Dec>>();
    }
    if (s < MEMO.size() && MEMO[s]) {
        return MEMO[s];
    }
    std::vector<Dec> list;
    for (size_t e : cardinal::group_ends(chars, s)) {
        // The integer must end right at a comma with at least one character after it.
        if (e + 1 >= chars.size() || chars[e] != ',') {
            continue;
        }
        const std::optional<int64_t> c = cardinal::cost_at(chars, s, e);
        if (!c) {
            continue;
        }
        std::string digits;
        for (size_t t = e + 1; t < chars.size(); ++t) {
            if (cardinal::is_digit(chars[t])) {
                digits.push_back(static_cast<char>(chars[t]));
                // Each accepted prefix becomes its own reading: "3,14" yields "3,1" and "3,14". A
                // prefix with no cost is skipped but the scan goes on, as a longer one may be
                // accepted.
                if (const std::optional<int64_t> f = fractional_cost(digits)) {
                    list.push_back({Dec::FRACTIONAL, t + 1, t + 1, *c + *f, e, nullptr});
                }
            } else if (!text::is_lattice_space(chars[t])) {
                break;
            }
        }
    }
    const size_t fractions = list.size();
    for (size_t k = 0; k < fractions; ++k) {
        // Copied, as add_quantity grows `list`. The count was fixed before the loop so that the
        // added readings are not extended again.
        const Dec d = list[k];
        add_quantity(chars, d, list);
    }
    std::string digits;
    for (size_t p = s; p < chars.size();) {
        const char32_t c = chars[p];
        if (cardinal::is_digit(c)) {
            // A seventh digit ends the scan; the shorter prefixes have been tried by then.
            if (digits.size() == MAX_QUANTITY_DIGITS) {
                break;
            }
            digits.push_back(static_cast<char>(c));
            ++p;
        } else if (c == ' ' || c == '.') {
            // Points and blanks move `p` but add no digit, so "10.000 millones" reaches 10000. The
            // same digits are tried again after each, which lets a quantity match after two
            // blanks.
            ++p;
            if (digits.empty()) {
                continue;
            }
        } else {
            break;
        }
        if (const std::optional<int64_t> k = cardinal::number_cost(digits)) {
            add_quantity(chars, Dec{Dec::INTEGER, 0, p, *k, p, nullptr}, list);
        }
    }
    Readings shared = std::make_shared<const std::vector<Dec>>(std::move(list));
    if (MEMO.size() < chars.size()) {
        MEMO.resize(chars.size());
    }
    MEMO[s] = shared;
    return shared;
}

// `start` must be the position given to wo_negative, after any minus. Separators inside the number
// are dropped again here, and the comma is skipped by `integer_end + 1`.
void Dec::write(std::u32string_view chars, size_t start, std::string & out) const {
    out += "integer_part: \"";
    if (kind == FRACTIONAL) {
        out += graph_utils::strip_cardinal_apocope(cardinal::words_at(chars, start, integer_end));
        out += "\" fractional_part: \"";
        const std::optional<Fractional> f = fractional(digits_between(chars, integer_end + 1, fraction_end));
        if (!f) {
            fatal("accepted fractional digits");
        }
        out += f->words;
    } else {
        const std::optional<cardinal::Reading> r = cardinal::number(digits_between(chars, start, integer_end));
        if (!r) {
            fatal("accepted integer");
        }
        // Unlike an integer before a comma, one before a quantity is not passed through
        // strip_cardinal_apocope.
        out += r->words;
    }
    out += '"';
    if (quantity != nullptr) {
        out += " quantity: \"";
        out += quantity->value;
        out += '"';
    }
}

namespace {

// The digits from `b` to `e` after a point: a number, or digit by digit after a zero, 2.05: dos
// punto cero cinco.
void append_after_point(std::u32string_view chars, size_t b, size_t e, std::string & words) {
    if (chars[b] != '0') {
        words += graph_utils::strip_cardinal_apocope(cardinal::words_at(chars, b, e));
        return;
    }
    for (size_t i = b; i < e; ++i) {
        words += i > b ? " " : "";
        words += graph_digit(static_cast<char>(chars[i]));
    }
}

// A point before one or two digits, as a frequency or a version is written: 98.5 FM, noventa
// y ocho punto cinco (three digits after it group thousands); four whole digits or more group
// none: 8471.30, ocho mil cuatrocientos setenta y uno punto treinta.
void point_reading(std::u32string_view chars, size_t pos, Sink & sink) {
    if (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || chars[pos - 1] == '.' || chars[pos - 1] == ',')) {
        return;
    }
    size_t point = pos;
    // Reads up to seven digits, one more than allowed, so that a longer number is seen and refused
    // below instead of being cut. The digits after the point are likewise read up to three.
    while (point < chars.size() && point - pos < 7 && cardinal::is_digit(chars[point])) {
        ++point;
    }
    size_t end = point + 1;
    while (end < chars.size() && end - point < 4 && cardinal::is_digit(chars[end])) {
        ++end;
    }
    // Refuses a leading zero as in "05.3" but takes "0.5". A point, comma or colon after the
    // number counts against it only when a digit follows: "2.4.1" is left to dotted_reading, while
    // "98.5." may end a sentence.
    if (point == pos || point - pos > 6 || point >= chars.size() || chars[point] != '.' || end == point + 1 ||
        end - point > 3 || (chars[pos] == '0' && point > pos + 1) ||
        (end < chars.size() &&
         (common::is_alphanumeric(chars[end]) || ((chars[end] == '.' || chars[end] == ',' || chars[end] == ':') &&
                                                  end + 1 < chars.size() && cardinal::is_digit(chars[end + 1]))))) {
        return;
    }
    std::string words = graph_utils::strip_cardinal_apocope(cardinal::words_at(chars, pos, point)) + " punto ";
    append_after_point(chars, point + 1, end, words);
    sink.push(end, BASE_WEIGHT, 1, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
    // A unit after it reads in the plural: 1.80 m, uno punto ochenta metros.
    if (common::char_at(chars, end) != ' ') {
        return;
    }
    // The first unit that ends at a word boundary is taken and the rest are ignored, so the order
    // of measure::units decides.
    for (const measure::Reading & unit : measure::units(chars, end + 1, true, std::nullopt)) {
        if (!common::is_alphanumeric(common::char_at(chars, unit.end))) {
            // The unit's text is a tagged field; only what stands between its first and last quote
            // is spoken.
            const size_t name = unit.text.find('"') + 1;
            const std::string measured = words + " " + unit.text.substr(name, unit.text.rfind('"') - name);
            sink.push(unit.end, BASE_WEIGHT, 3,
                      [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(measured)); });
            return;
        }
    }
}

// A version in three numbers or more, "2.4.1": dos punto cuatro punto uno; so one with a
// build, "10.0.19045".
void dotted_reading(std::u32string_view chars, size_t pos, Sink & sink) {
    std::optional<common::DottedNumbers> dotted = common::dotted_numbers(chars, pos);
    if (!dotted) {
        dotted = common::build_version(chars, pos);
    }
    // Four numbers are an IP address, which the telephone tagger reads.
    if (!dotted || dotted->starts.size() == 3) {
        return;
    }
    const std::string words = dotted_words(chars, pos, *dotted);
    sink.push(dotted->end, BASE_WEIGHT, 1, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

// A count written short, as in social media: 10k, diez mil; 1,2M, uno coma dos millones, and
// "de" before a plural noun: 1,2M visitas, uno coma dos millones de visitas.
void short_count(std::u32string_view chars, size_t pos, Sink & sink) {
    const std::optional<common::ShortCount> count = common::short_count(chars, pos);
    if (!count) {
        return;
    }
    const std::string digits = text::encode_utf8(chars.substr(pos, count->whole_end - pos));
    std::string words;
    if (count->scale == 'k') {
        // The thousands are read as one number: "10" becomes "10000", diez mil.
        words = cardinal::number(digits + "000")->words;
    } else if (digits == "1" && !count->tenth) {
        words = "un mill\xC3\xB3n";
    } else {
        words = graph_utils::strip_cardinal_apocope(cardinal::number(digits)->words);
        if (count->tenth) {
            words.append(" coma ").append(graph_digit(static_cast<char>(count->tenth)));
        }
        words += " millones";
    }
    // The noun is only looked at, not consumed: the reading still ends at `count->end`. Counts in
    // thousands take no "de": diez mil visitas.
    if (count->scale == 'M' && cardinal::plural_noun_after(chars, count->end)) {
        words += " de";
    }
    sink.push(count->end, BASE_WEIGHT, 2, [&](std::string & out) { out += name_tag(common::nbsp_for_blanks(words)); });
}

}  // namespace

// `starts` holds where the second and later numbers begin and must not be empty; each -1 leaves
// out the point before a number. For "2.4.1" at 0, starts of 2 and 4 and an end of 5 give the
// spans 0-1, 2-3 and 4-5.
std::string dotted_words(std::u32string_view chars, size_t pos, const common::DottedNumbers & dotted) {
    std::string words = graph_utils::strip_cardinal_apocope(cardinal::words_at(chars, pos, dotted.starts[0] - 1));
    for (size_t i = 0; i < dotted.starts.size(); ++i) {
        words += " punto ";
        append_after_point(chars, dotted.starts[i],
                           i + 1 < dotted.starts.size() ? dotted.starts[i + 1] - 1 : dotted.end, words);
    }
    return words;
}

void Decimal::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    // After a book of the Bible a comma parts a chapter and a verse: Juan 3,16.
    if (time::after_bible_book(chars, pos)) {
        return;
    }
    // `pos` must lie inside `chars`, as it is read before any bounds check.
    const bool negative = cardinal::is_minus(chars[pos]);
    const size_t start = negative ? pos + 1 : pos;
    if (start >= chars.size() || !cardinal::is_digit(chars[start])) {
        return;
    }
    if (!negative) {
        point_reading(chars, pos, sink);
        dotted_reading(chars, pos, sink);
        short_count(chars, pos, sink);
    }
    // The list carries no sign, so "-3,5" and the "3,5" inside it share one memo entry; the sign
    // is added only on writing.
    const Readings readings = wo_negative(chars, start);
    for (const Dec & d : *readings) {
        sink.push(d.end, BASE_WEIGHT + d.weight, 0, [&](std::string & out) {
            out += "decimal { ";
            if (negative) {
                out += "negative: \"true\" ";
            }
            d.write(chars, start, out);
            out += " preserve_order: true }";
        });
    }
}

}  // namespace talvex_textnorm::lang::es::taggers::decimals
