#include "range.h"

#include "cardinal.h"
#include "time.h"

#include "../../common.h"

namespace talvex_textnorm::lang::it::taggers::range {

namespace {

// The longest number of a side read here: a year; a longer one is a telephone number.
constexpr size_t MAX_SIDE_DIGITS = 4;

// Words after which the two numbers are said one after the other: "del 10-20 %".
const text::Table & silent_after() {
    static const text::Table TABLE = common::embedded_table("it-range-silent-after.tsv");
    return TABLE;
}

bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013;
}

// The value of the run of ASCII digits at `from` and its end; no value for more than
// MAX_SIDE_DIGITS digits.
std::pair<std::optional<uint64_t>, size_t> side(std::u32string_view chars, size_t from) {
    uint64_t value = 0;
    size_t e = from;
    while (e < chars.size() && is_ascii_digit(chars[e])) {
        if (e - from == MAX_SIDE_DIGITS) {
            return {std::nullopt, e};
        }
        value = value * 10 + static_cast<uint64_t>(chars[e] - '0');
        ++e;
    }
    return {e > from ? std::optional<uint64_t>(value) : std::nullopt, e};
}

// The lower-case word before `pos` and one blank (an elided article ends in an apostrophe).
std::string word_before(std::u32string_view chars, size_t pos) {
    if (pos < 2 || chars[pos - 1] != ' ') {
        return std::string();
    }
    size_t b = pos - 1;
    while (b > 0 && common::is_alphabetic(chars[b - 1])) {
        --b;
    }
    std::u32string word(chars.substr(b, pos - 1 - b));
    for (char32_t & c : word) {
        if (c >= 'A' && c <= 'Z') {
            c += 'a' - 'A';
        }
    }
    return text::encode_utf8(word);
}

// The end of a number grouped in thousands by points or blanks at `from`, "25.000",
// "25 000", or of three to seven digits, "1000", or `from`.
size_t grouped_end(std::u32string_view chars, size_t from) {
    size_t e = from;
    while (e < chars.size() && e - from < 8 && is_ascii_digit(chars[e])) {
        ++e;
    }
    if (e == from) {
        return from;
    }
    size_t groups = 0;
    size_t g = e;
    for (; e - from <= 3 && g + 3 < chars.size() && (chars[g] == '.' || text::is_lattice_space(chars[g])) &&
           is_ascii_digit(chars[g + 1]) && is_ascii_digit(chars[g + 2]) && is_ascii_digit(chars[g + 3]);
         g += 4) {
        ++groups;
    }
    if (groups > 0 && (g == chars.size() || !is_ascii_digit(chars[g]))) {
        return g;
    }
    // Three digits or more need no groups, a dilution "1:1000": no clock has them.
    if (e - from >= 3 && chars[from] != '0' && (e == chars.size() || !common::is_alphanumeric(chars[e]))) {
        return e - from < 8 ? e : from;
    }
    return from;
}

// Whether a chapter and a comma after a book of the Bible come right before `pos`: the
// verses of "Matteo 5,3-12".
bool after_chapter(std::u32string_view chars, size_t pos) {
    size_t b = pos - 1;
    while (b > 0 && pos - 1 - b < 3 && is_ascii_digit(chars[b - 1])) {
        --b;
    }
    return chars[pos - 1] == ',' && b < pos - 1 && time::after_bible_book(chars, b);
}

// Whether a set's score, two numbers of one or two digits and a dash, the first not the smaller
// or the score itself after one, ends before `pos` and a comma or a blank: the next pair is a set
// too, «6-4, 3-6» sei a quattro, tre a sei. At most `sets` sets back.
bool after_set(std::u32string_view chars, size_t pos, int sets = 4) {
    // The comma stands apart by then: "6-4 , 3-6".
    const size_t comma = pos >= 3 && chars.substr(pos - 3, 3) == U" , " ? pos - 3 : pos - 1;
    const size_t end = pos >= 1 && chars[pos - 1] == ' ' ? comma : 0;
    const auto digits_start = [&](size_t e) {
        size_t b = e;
        while (b > 0 && e - b < 2 && is_ascii_digit(chars[b - 1])) {
            --b;
        }
        return b;
    };
    const size_t second = digits_start(end);
    if (sets == 0 || second == end || second == 0 || !is_dash(chars[second - 1])) {
        return false;
    }
    const size_t first = digits_start(second - 1);
    if (first == second - 1 ||
        (first > 0 && (common::is_alphanumeric(chars[first - 1]) || text::among(U",.-\u2013", chars[first - 1])))) {
        return false;
    }
    return *side(chars, first).first >= *side(chars, second).first || after_set(chars, first, sets - 1);
}

}  // namespace

bool map_scale(std::u32string_view chars, size_t pos) {
    return pos + 2 < chars.size() && chars[pos] == '1' && chars[pos + 1] == ':' &&
           grouped_end(chars, pos + 2) > pos + 2;
}

void Range::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    // 10 – 3 = 7: dieci meno tre uguale a sette.
    if (common::sign_in_equation(chars, pos, U"\u2013", U"uguale a", U",.")) {
        // Ahead of the dash as a mark.
        lattice::Candidate c{std::string(), pos + 1, base_ - 1, 0};
        common::field(c.text, "name", "meno");
        out.push_back(std::move(c));
        return;
    }
    // A side of a decimal, a clock time or a longer chain ("1,5-2,5", "8.30-12.30",
    // "10-20-30") is no plain number.
    const auto joins = [&](size_t i) { return chars[i] == ',' || chars[i] == '.' || is_dash(chars[i]); };
    if (!is_ascii_digit(chars[pos]) ||
        (pos > 0 && (common::is_alphanumeric(chars[pos - 1]) || (joins(pos - 1) && !after_chapter(chars, pos))))) {
        return;
    }
    const auto [from, digits_end] = side(chars, pos);
    // A dash with a blank on each side, "5 – 10", as one glued.
    const bool spaced = common::spaced_range(chars, digits_end + 1,
                                             {0, common::FallingRange::score, true, false, U",.", U"uguale a", U"tra"})
                            .has_value();
    const size_t dash = spaced ? digits_end + 1 : digits_end;
    // A score or a ratio may take a colon before one digit, "3:1"; no clock has one.
    const bool colon = dash < chars.size() && chars[dash] == ':' && !time::after_bible_book(chars, pos);
    if (!from || dash >= chars.size() || !(is_dash(chars[dash]) || colon) ||
        (chars[pos] == '0' && digits_end > pos + 1)) {
        return;
    }
    // The scale of a map, "1:25.000": uno a venticinquemila.
    const size_t scale = colon && *from == 1 && dash == pos + 1 ? grouped_end(chars, dash + 1) : dash + 1;
    if (scale > dash + 1) {
        std::string digits;
        for (char32_t c : chars.substr(dash + 1, scale - dash - 1)) {
            if (is_ascii_digit(c)) {
                digits.push_back(static_cast<char>(c));
            }
        }
        std::string reading = "uno a ";
        if (cardinal::words_into(digits, reading)) {
            // Ahead of the domain the same characters make ("1:25.000" holds a point).
            lattice::Candidate c{std::string(), scale, base_ - 1, 0};
            common::field(c.text, "name", common::nbsp_for_blanks(reading));
            out.push_back(std::move(c));
        }
        return;
    }
    const size_t next = spaced ? dash + 2 : dash + 1;
    const auto [to, after] = side(chars, next);
    if (!to || (colon && after != dash + 2 && !time::named_ratio(chars, pos)) ||
        (after + 1 < chars.size() && (joins(after) || chars[after] == ':') && is_ascii_digit(chars[after + 1]))) {
        return;
    }
    // A model and its variant, "787-9", fall too far for a score.
    if (!colon && digits_end - pos >= 3 && after == next + 1) {
        return;
    }
    std::string words;
    if (!cardinal::words_into(text::encode_utf8(chars.substr(pos, digits_end - pos)), words)) {
        return;
    }
    const std::string before = word_before(chars, pos);
    std::string reading;
    // A tie-break's points in brackets after a set: «6-7 (4-7)» sei a sette (quattro a sette).
    const bool tie_break = pos > 0 && chars[pos - 1] == '(' && after_set(chars, pos - 1);
    if (colon || *from >= *to || *from == 0 || after_set(chars, pos) || tie_break) {
        reading = words + " a";
    } else if (before == "tra" || before == "fra") {
        reading = words + " e";
    } else if (before == "dal" || before == "dai") {
        // dal 1939 – 1945: dal mille novecento trentanove al mille novecento quarantacinque.
        reading = words + (before == "dal" ? " al" : " ai");
    } else if (!silent_after().exact(before).empty()) {
        reading = words;
    } else {
        reading = "da " + words + " a";
    }
    lattice::Candidate c{std::string(), dash + 1, base_, 0};
    common::field(c.text, "name", common::nbsp_for_blanks(reading));
    out.push_back(std::move(c));
}

}  // namespace talvex_textnorm::lang::it::taggers::range
