/*
 * Turns Spanish digit strings into number words and offers them as cardinal candidates. The tagger
 * finds the possible ends of a number, prices each with cost_at, which builds no words, and pushes
 * it; the words come later, from words_at and number inside the build callback, for the one
 * explored reading. The cost path and the word path must therefore accept the same spans, because
 * words_at ends in fatal on a span it cannot read. Words are composed from groups of three and six
 * digits, with lookup tables that are built on first use and not changed afterwards.
 */
#include "cardinal.h"
#include "decimals.h"
#include "money.h"

#include "../graph_utils.h"

#include "../../common.h"

#include "../../../fatal.h"

#include <algorithm>

namespace talvex_textnorm::lang::es::taggers::cardinal {

namespace {

// Four groups of six digits: trillions, billions, millions and units. number_uncached pads to this
// length and cuts at offsets 0, 6, 12 and 18, so the limit, POWERS and those offsets change
// together.
constexpr size_t MAX_DIGITS = 24;
constexpr int64_t BASE_WEIGHT = 1100000;
// One million, billion or trillion read "un millón" rather than "un" and the plural.
constexpr int64_t SINGLE_POWER_COST = -1000;
// "12,00 euros" read "doce euros" rather than as a decimal.
constexpr int64_t ZERO_CENTS_COST = -1000;

// The names of one power of a million. POWERS lists them from the largest down, so that entry g
// belongs to the six digits at offset g * 6 of the padded number.
struct Power {
    const char * singular;
    const char * plural;
};
constexpr std::array<Power, 3> POWERS = {{{"trill\xC3\xB3n", "trillones"},
                                          {"bill\xC3\xB3n", "billones"},
                                          {"mill\xC3\xB3n", "millones"}}};

using Words = std::optional<std::string>;

// Pads with zeros to the three characters h3 indexes: 7 becomes "007". The value must be below
// 1000, or the first character would no longer be a digit.
std::string three_digits(unsigned v) {
    return {static_cast<char>('0' + v / 100), static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

// Goes from the digits to the word: the tables keep the spoken form as key and the number as
// value. A number missing from the table gives nothing, not an empty word.
Words lookup(const text::Table & table, std::string_view value) {
    const std::optional<std::string_view> key = graph_utils::key_of(table, value);
    return key ? Words(std::string(*key)) : std::nullopt;
}

// DIGITS and TENS.
struct WordTables {
    // Entry 0 here and entries 0 to 9 of tens stay empty, and callers rely on that to refuse a
    // zero digit or a pair led by zero.
    std::array<Words, 10>  digits;
    std::array<Words, 100> tens;
};

const WordTables & word_tables() {
    static const WordTables TABLES = [] {
        WordTables t;
        for (unsigned d = 1; d < 10; ++d) {
            t.digits[d] = lookup(graph_utils::NUM_DIGIT(), std::to_string(d));
        }
        // 10 to 19 and 20 to 29 are single words with a table of their own. From 30 on the word is
        // composed: 35 looks up "3" for the tens and adds " y " and the word of 5, while 30 keeps
        // the tens word alone.
        for (unsigned v = 10; v < 100; ++v) {
            if (v < 20) {
                t.tens[v] = lookup(graph_utils::NUM_TEEN(), std::to_string(v));
            } else if (v < 30) {
                t.tens[v] = lookup(graph_utils::NUM_TWENTIES(), std::to_string(v));
            } else {
                Words ties = lookup(graph_utils::NUM_TIES(), std::to_string(v / 10));
                if (ties && v % 10 != 0) {
                    *ties += " y " + t.digits[v % 10].value_or("");
                }
                t.tens[v] = ties;
            }
        }
        return t;
    }();
    return TABLES;
}

// H3: the words of each three-digit group, plain and with the value one refused.
const std::array<std::array<Words, 2>, 1000> & h3_table() {
    // The first index is the value, the second whether one is refused. The two columns differ at
    // value 1 alone: 101 goes through hundreds, which ignores the flag. Entry 0 stays empty, so a
    // group of zeros has no words.
    static const auto TABLE = [] {
        std::array<std::array<Words, 2>, 1000> t;
        for (unsigned v = 1; v < 1000; ++v) {
            const std::string text = three_digits(v);
            t[v] = {h3(text, false), h3(text, true)};
        }
        return t;
    }();
    return TABLE;
}

// SMALL: the readings of 1 to 999.
const std::array<std::optional<Reading>, 1000> & small_table() {
    // Filled through number_uncached on purpose: number reads this very table for 1 to 999, and
    // calling it here would enter the static's initialization again while it is still running.
    static const auto TABLE = [] {
        std::array<std::optional<Reading>, 1000> t;
        for (unsigned v = 1; v < 1000; ++v) {
            t[v] = number_uncached(std::to_string(v));
        }
        return t;
    }();
    return TABLE;
}

// True for an empty string, so callers test for emptiness themselves.
bool all_digits(std::string_view s) {
    for (char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

// Indexes without a range check: `d` must be below 10, and below 100 for the value passed to
// tens_word.
const std::optional<std::string> & digit_word(unsigned d) {
    return word_tables().digits[d];
}

const std::optional<std::string> & tens_word(unsigned v) {
    return word_tables().tens[v];
}

// Offers every prefix that could be a whole number, shortest first, and leaves the choice to the
// caller. "12.345.678" gives 2, 6 and 10; "1234.567" gives 4 alone, since a run of more than three
// digits cannot be the first group of a separated number.
std::vector<size_t> group_ends(std::u32string_view chars, size_t start) {
    std::vector<size_t> ends;
    size_t e = start;
    while (e < chars.size() && is_digit(chars[e])) {
        ++e;
    }
    if (e == start) {
        return ends;
    }
    ends.push_back(e);
    if (e - start > 3) {
        return ends;
    }
    // A separator and three digits must fit, and a fourth digit spoils the group: "1.2345" stops
    // after the 1. Blank and full stop may be mixed, which grouped_digits accepts as well.
    while (e + 4 <= chars.size() && (chars[e] == ' ' || chars[e] == '.') && is_digit(chars[e + 1]) &&
           is_digit(chars[e + 2]) && is_digit(chars[e + 3]) && (e + 4 == chars.size() || !is_digit(chars[e + 4]))) {
        e += 4;
        ends.push_back(e);
    }
    return ends;
}

// Returns a reference into a static table, hence the static NONE for values past its end. Entries
// 0 and 100 are left empty. Entries 101 to 109 carry their leading blank within the word.
const std::optional<std::string> & two_digit(unsigned v) {
    static const std::array<Words, 110> TABLE = [] {
        std::array<Words, 110> t;
        for (unsigned n = 1; n < 100; ++n) {
            t[n] = n < 10 ? word_tables().digits[n] : word_tables().tens[n];
        }
        for (unsigned n = 101; n < 110; ++n) {
            t[n] = " " + *word_tables().digits[n - 100];
        }
        return t;
    }();
    static const Words NONE;
    return v < TABLE.size() ? TABLE[v] : NONE;
}

// A first digit of 0 leads to an index below 10, whose entry is empty, so "05" yields nothing here
// and the caller must use the digit word.
std::optional<std::string> tens(char a, char b) {
    if (a < '0' || a > '9' || b < '0' || b > '9') {
        return std::nullopt;
    }
    return word_tables().tens[static_cast<unsigned>((a - '0') * 10 + (b - '0'))];
}

// Expects three digit characters. Exactly 100 is "cien", 101 to 199 start with "ciento", and the
// other hundreds come from the table, standing alone when round: 200 returns before a tail is
// looked for.
std::optional<std::string> hundreds(char h, char t, char u) {
    if (h == '0') {
        return std::nullopt;
    }
    if (h == '1' && t == '0' && u == '0') {
        return std::string("cien");
    }
    std::string out;
    if (h == '1') {
        out = "ciento";
    } else {
        const Words head = lookup(graph_utils::NUM_HUNDREDS(), std::string(1, h));
        if (!head) {
            return std::nullopt;
        }
        out = *head;
        if (t == '0' && u == '0') {
            return out;
        }
    }
    // The tail is read as a pair when the tens digit is set and as a single digit otherwise: 205
    // takes the word of 5. Both cannot be zero here, as the round hundreds have already returned.
    const Words tail = t != '0' ? tens(t, u) : word_tables().digits[static_cast<unsigned>(u - '0')];
    if (!tail) {
        return std::nullopt;
    }
    return out + " " + *tail;
}

// Reads a zero-padded group by its first digit that is not zero. "000" ends at the empty digit
// entry and gives nothing. `refuse_one` affects "001" alone.
std::optional<std::string> h3(std::string_view three, bool refuse_one) {
    if (three[0] != '0') {
        return hundreds(three[0], three[1], three[2]);
    }
    if (three[1] != '0') {
        return tens(three[1], three[2]);
    }
    if (refuse_one && three[2] == '1') {
        return std::nullopt;
    }
    return word_tables().digits[static_cast<unsigned>(three[2] - '0')];
}

// Appends the words of six digits to `out`, with a blank before them when `out` already has text.
// Variant 0 lets a bare "001" read as "un", as the units need; any other variant refuses it.
// "002005" appends "dos mil cinco". After a false return `out` may already hold the added blank,
// so the caller must drop the string.
bool h6_into(std::string_view six, int variant, std::string & out) {
    const auto value = [](std::string_view three) {
        return static_cast<unsigned>((three[0] - '0') * 100 + (three[1] - '0') * 10 + (three[2] - '0'));
    };
    const std::string_view high = six.substr(0, 3);
    const std::string_view low = six.substr(3, 3);
    if (high == "000") {
        const Words & words = h3_table()[value(low)][variant == 0 ? 0 : 1];
        if (!words) {
            return false;
        }
        if (!out.empty()) {
            out += ' ';
        }
        out += *words;
        return true;
    }
    if (!out.empty()) {
        out += ' ';
    }
    // A single thousand is plain "mil", without "un": 1500 starts with "mil". This must be tested
    // before the table lookup, whose column 1 has no words for the value one.
    if (high == "001") {
        out += "mil";
    } else {
        const Words & words = h3_table()[value(high)][1];
        if (!words) {
            return false;
        }
        out += *words + " mil";
    }
    if (low == "000") {
        return true;
    }
    // Behind a thousand the value one is allowed in either variant, hence column 0: "001001" gives
    // "mil un".
    const Words & words = h3_table()[value(low)][0];
    if (!words) {
        return false;
    }
    out += ' ';
    out += *words;
    return true;
}

// A shortcut for 1 to 999 without a leading zero. Everything else, including "0", the empty string
// and malformed input, goes on to number_uncached, where the checks for refusal are.
std::optional<Reading> number(std::string_view digits) {
    if (!digits.empty() && digits.size() <= 3 && digits[0] != '0' && all_digits(digits)) {
        return small_table()[static_cast<size_t>(std::stoul(std::string(digits)))];
    }
    return number_uncached(digits);
}

std::optional<Reading> number_uncached(std::string_view digits) {
    // "0" itself passes, but "05" has no reading as a quantity; the tagger spells such codes digit
    // by digit.
    if (digits.empty() || digits.size() > MAX_DIGITS || !all_digits(digits) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    if (digits == "0") {
        const text::Row & zero = graph_utils::NUM_ZERO().rows.front();
        return Reading{zero.key, zero.weight};
    }
    // With zeros in front the groups sit at fixed places. "2000000" puts "000002" at offset 12 and
    // "000000" at 18, which gives "dos millones" and no units.
    const std::string padded = std::string(MAX_DIGITS - digits.size(), '0') + std::string(digits);
    Reading r;
    r.words.reserve(64);
    for (size_t g = 0; g < POWERS.size(); ++g) {
        const std::string_view group = std::string_view(padded).substr(g * 6, 6);
        if (group == "000000") {
            continue;
        }
        // Compares the whole group, so 21 million is not caught here and takes the plural. Each
        // power that is exactly one lowers the cost, which number_cost has to reproduce.
        if (group == "000001") {
            if (!r.words.empty()) {
                r.words += ' ';
            }
            r.words += std::string("un ") + POWERS[g].singular;
            r.cost += SINGLE_POWER_COST;
        } else {
            // h6_into puts the blank before the group itself.
            if (!h6_into(group, 1, r.words)) {
                return std::nullopt;
            }
            r.words += std::string(" ") + POWERS[g].plural;
        }
    }
    const std::string_view units = std::string_view(padded).substr(18, 6);
    if (units != "000000" && !h6_into(units, 0, r.words)) {
        return std::nullopt;
    }
    return r;
}

// Gives the cost number would give, without building words, because the tagger asks for it at each
// candidate end. It sets no length limit itself; cost_at applies MAX_DIGITS first.
std::optional<int64_t> number_cost(std::string_view digits) {
    if (digits.empty() || !all_digits(digits) || (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    if (digits == "0") {
        return graph_utils::NUM_ZERO().rows.front().weight;
    }
    int64_t cost = 0;
    for (size_t power = 1; power <= 3; ++power) {
        // The group of six digits ending 6 * power digits before the end ("0" in front of
        // the text) reads 000001.
        if (digits.size() < 6 * power + 1) {
            continue;
        }
        // The index of the group's last digit; the up to five digits before it must be zero.
        // "1000000" has its 1 at index 0 with nothing before it and costs -1000. In "21000000"
        // index 1 holds the 1, but the 2 before it rules out the singular. "1000001000000" counts
        // twice, for -2000.
        const size_t one = digits.size() - 6 * power - 1;
        bool single = digits[one] == '1';
        for (size_t k = 1; k <= 5 && k <= one && single; ++k) {
            single = digits[one - k] == '0';
        }
        if (single) {
            cost += SINGLE_POWER_COST;
        }
    }
    return cost;
}

namespace {

// The digits of a span under the grouping rule, or nothing; `max_digits` 0 for no limit.
std::optional<std::string> grouped_digits(std::u32string_view span, size_t max_digits) {
    std::string digits;
    size_t group = 0;
    bool separated = false;
    for (char32_t c : span) {
        if (is_digit(c)) {
            digits.push_back(static_cast<char>(c));
            ++group;
            if (max_digits != 0 && digits.size() > max_digits) {
                return std::nullopt;
            }
        } else if (c == ' ' || c == '.') {
            // The first group may have one to three digits, each later one exactly three. This
            // also refuses a leading separator and two in a row, where the group is empty.
            if (separated ? group != 3 : (group < 1 || group > 3)) {
                return std::nullopt;
            }
            separated = true;
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty() || (separated && group != 3)) {
        return std::nullopt;
    }
    return digits;
}

// The words after which a number stands alone and keeps its full form (*del uno al
// quince*, *uno de cada diez*, *en 2021 la*).
constexpr std::array<std::u32string_view, 26> FULL_FORM_BEFORE = {
    U"a",     U"al",  U"de",  U"del", U"y",  U"e",   U"o",     U"u",      U"ni", U"en", U"entre", U"por", U"para",
    U"hasta", U"con", U"sin", U"que", U"es", U"más", U"menos", U"gratis", U"el", U"la", U"los",   U"las", U"se"};

// Digits are not word characters, so a number followed by another number has no noun after it.
bool is_word_char(char32_t c) {
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= 0xAA && !is_boundary(c) && c != 0xA0);
}

// Whether a code of two or more capitals and a blank stand before `start`: the number of a
// flight or a train (IB 3456, AVE 6201) is a name, of no gender.
bool after_code(std::u32string_view chars, size_t start) {
    if (start < 3 || chars[start - 1] != ' ') {
        return false;
    }
    size_t b = start - 1;
    while (b > 0 && chars[b - 1] >= 'A' && chars[b - 1] <= 'Z') {
        --b;
    }
    // The code must be a whole word: letters directly before the capitals disqualify it. In "IB
    // 3456" the number starts at 3 and `b` falls to 0, which leaves two capitals.
    return start - 1 - b >= 2 && (b == 0 || !is_word_char(chars[b - 1]));
}

// The end of the number in " de cada 3" right after `end`, or `end`: one in every so many
// agrees with the noun after the second number (una de cada tres personas).
size_t every_end(std::u32string_view chars, size_t end) {
    // For "1 de cada 3 personas" and end 1 this returns 11, the position after the 3, from where
    // the caller looks for a feminine noun. `end` may equal the text length but not exceed it.
    static constexpr std::u32string_view EVERY = U" de cada ";
    if (chars.substr(end, EVERY.size()) != EVERY) {
        return end;
    }
    const size_t start = end + EVERY.size();
    size_t e = start;
    while (e < chars.size() && is_digit(chars[e])) {
        ++e;
    }
    return e > start ? e : end;
}

}  // namespace

bool stands_alone(std::u32string_view chars, size_t end) {
    size_t p = end;
    while (p < chars.size() && (chars[p] == ' ' || chars[p] == 0xA0)) {
        ++p;
    }
    // A name after a number is no noun it agrees with: 28001 Madrid.
    if (p == chars.size() || !is_word_char(chars[p]) || (chars[p] >= 'A' && chars[p] <= 'Z')) {
        return true;
    }
    size_t q = p;
    while (q < chars.size() && is_word_char(chars[q])) {
        ++q;
    }
    // The word is compared as written, so the list matches lower case forms.
    const std::u32string_view word = chars.substr(p, q - p);
    for (std::u32string_view w : FULL_FORM_BEFORE) {
        if (word == w) {
            return true;
        }
    }
    return false;
}

// Returns nothing for broken grouping, more than MAX_DIGITS digits or a leading zero. This is the
// gate for words_at: a span without a cost must not be passed on to it.
std::optional<int64_t> cost_at(std::u32string_view chars, size_t start, size_t end) {
    if (end < start || end > chars.size()) {
        fatal("cardinal span outside the text");
    }
    const std::optional<std::string> digits = grouped_digits(chars.substr(start, end - start), MAX_DIGITS);
    return digits ? number_cost(*digits) : std::nullopt;
}

std::optional<std::string> filter_punctuation(std::u32string_view span) {
    return grouped_digits(span, 0);
}

std::string words_at(std::u32string_view chars, size_t start, size_t end) {
    const std::optional<std::string> digits = filter_punctuation(chars.substr(start, end - start));
    std::optional<Reading> r = digits ? number(*digits) : std::nullopt;
    if (!r) {
        fatal("words of an accepted span");
    }
    return std::move(r->words);
}

// Tries a plus sign, a code with a leading zero, and the ordinary number, in that order, under
// local identifiers 1, 2 and 0. The build callbacks capture locals by reference, which works
// because push runs them before it returns.
void Cardinal::run(std::u32string_view chars, size_t pos, Sink & sink) const {
    // A plus sign before a number of up to three digits: +18, +50 XP, más dieciocho (a
    // telephone number is longer).
    if (chars[pos] == '+') {
        size_t end = pos + 1;
        // The loop takes up to four digits although three are the limit, so that a fourth shows up
        // as a length of 5 and is refused below. `after` then skips one blank: in "+34 600" a
        // digit follows and nothing is pushed.
        while (end < chars.size() && end - pos <= 4 && is_digit(chars[end])) {
            ++end;
        }
        const size_t after = end < chars.size() && chars[end] == ' ' ? end + 1 : end;
        // (A number led by a zero is no count: "+05:30" is a zone's offset.)
        const bool zero_led = end > pos + 2 && chars[pos + 1] == '0';
        const std::optional<int64_t> cost = end > pos + 1 && !zero_led ? cost_at(chars, pos + 1, end) : std::nullopt;
        if (cost && end - pos <= 4 && (end == chars.size() || is_boundary(chars[end])) &&
            !(after < chars.size() && is_digit(chars[after]))) {
            sink.push(end, BASE_WEIGHT + *cost, 1, [&](std::string & out) {
                out += name_tag(common::nbsp_for_blanks(
                    "m\xC3\xA1s " + graph_utils::strip_cardinal_apocope(words_at(chars, pos + 1, end))));
            });
        }
        return;
    }
    // A code with a leading zero is said digit by digit: 08001, cero ocho cero cero uno.
    if (chars[pos] == '0' && pos + 1 < chars.size() && is_digit(chars[pos + 1]) &&
        (pos == 0 || (!common::is_alphanumeric(chars[pos - 1]) && !text::among(U".,:/", chars[pos - 1])))) {
        // The check on the previous character keeps this from starting in the middle of a number,
        // time or path. After this block control runs on to the general case, where cost_at
        // refuses the leading zero, so the code gets no second reading.
        const size_t end = common::digit_run_end(chars, pos);
        // Before a point, a comma or a colon and a digit it is part of a time: 07.45.
        const bool part = end + 1 < chars.size() && text::among(U".,:", chars[end]) && is_digit(chars[end + 1]);
        if ((end == chars.size() || is_boundary(chars[end])) && !part) {
            sink.push(end, BASE_WEIGHT, 2, [&](std::string & out) {
                std::string words;
                for (size_t i = pos; i < end; ++i) {
                    words.append(i > pos ? " " : "")
                        .append(chars[i] == '1' ? "uno" : decimals::graph_digit(static_cast<char>(chars[i])));
                }
                out += name_tag(common::nbsp_for_blanks(words));
            });
        }
    }
    const bool negative = is_minus(chars[pos]);
    const size_t start = negative ? pos + 1 : pos;
    if (start >= chars.size() || !is_digit(chars[start])) {
        return;
    }
    // Each end on a boundary becomes a candidate: "1.234" is offered both as 1 and as 1234, since
    // the full stop is a boundary too. "3km" gets none.
    for (const size_t digits_end : group_ends(chars, start)) {
        if (digits_end < chars.size() && !is_boundary(chars[digits_end])) {
            continue;
        }
        const std::optional<int64_t> cost = cost_at(chars, start, digits_end);
        if (!cost) {
            continue;
        }
        // `end` may lie beyond `digits_end` when zero cents are swallowed. The words are then
        // still built from the digits before them, while the look at the following noun starts
        // from `end`.
        const size_t end = common::zero_cents_end(chars, digits_end, {&money::FEM_PLURAL(), &money::MASC_PLURAL()});
        sink.push(end, BASE_WEIGHT + *cost + (end != digits_end ? ZERO_CENTS_COST : 0), 0, [&](std::string & out) {
            out += negative ? "cardinal { negative: \"true\" integer: \"" : "cardinal { integer: \"";
            std::string words = words_at(chars, start, digits_end);
            const bool alone = stands_alone(chars, end) || after_code(chars, start);
            // A plural noun after round millions takes "de": tres millones de habitantes.
            const bool plural_after = plural_noun_after(chars, end);
            const size_t every = every_end(chars, end);
            // The order of the cases matters. "de cada" comes first, since "de" would otherwise
            // make the number stand alone and turn "una" into "uno". Standing alone precedes the
            // scale case, so that "3.000.000 de habitantes" does not get a second "de".
            out += every != end && graph_utils::feminine_noun_after(chars, every)
                       ? graph_utils::shift_cardinal_gender(words)
                   : alone                                             ? graph_utils::strip_cardinal_apocope(words)
                   : graph_utils::ends_in_scale(words) && plural_after ? words + " de"
                   : graph_utils::feminine_noun_after(chars, end)      ? graph_utils::shift_cardinal_gender(words)
                                                                       : words;
            out += "\" }";
        });
    }
}

// Goes by the last letter, so a word in -s that is no noun has to be listed here to be kept out.
bool plural_noun_after(std::u32string_view chars, size_t end) {
    static constexpr std::u32string_view NOT_NOUNS[] = {U"más", U"menos", U"es", U"tras", U"hasta", U"desde"};
    const std::u32string_view next = common::word_after(chars, end);
    return !next.empty() && next.back() == U's' &&
           std::find(std::begin(NOT_NOUNS), std::end(NOT_NOUNS), next) == std::end(NOT_NOUNS);
}

}  // namespace talvex_textnorm::lang::es::taggers::cardinal
