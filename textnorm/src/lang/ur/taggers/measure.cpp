/*
 * Offers weighted spoken readings for quantities: a number with a unit, a percent sign before a
 * number, two sides joined by x, and ranges. classify_with_address builds a Measure for one start
 * position, and run tries the shapes in turn; each hands an end position, a weight and a tag
 * builder to the shared Sink instead of choosing a winner. Several readings of the same text are
 * therefore normal. The unit tables are loaded once, on first use, and indexed by first character
 * with pointers into them, so they must stay in place. The address step follows unless a lone
 * minus ended the window.
 */
#include "measure.h"

#include "../../../embedded.h"
#include "../../common.h"
#include "../lazy.h"
#include "cardinal.h"
#include "fraction.h"
#include "rows.h"
#include "word_ends.h"

#include <algorithm>
#include <functional>

namespace talvex_textnorm::lang::ur::taggers::measure {

namespace {

using cardinal::Reading;

// Length in UTF-8 bytes, not in characters: an Urdu letter takes two bytes, so a three-letter Urdu
// key counts as 6 and sorts ahead of a five-letter ASCII key.
size_t utf8_size(std::u32string_view key) {
    std::string bytes;
    common::append_chars(bytes, key);
    return bytes.size();
}

// The sort is stable, so keys of equal byte length keep their table order, and units_at and range
// visit them in that order.
std::vector<Unit> longest_first(std::vector<Unit> units) {
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit & a, const Unit & b) { return utf8_size(a.key) > utf8_size(b.key); });
    return units;
}

// Stores pointers to the elements of `units`, so the vector must outlive the index and must not
// grow or be reordered afterwards; the callers pass the static tables. An empty key has no first
// character and is left out.
UnitIndex index_units(const std::vector<Unit> & units) {
    UnitIndex index;
    for (const Unit & unit : units) {
        if (!unit.key.empty()) {
            index[unit.key.front()].push_back(&unit);
        }
    }
    return index;
}

const WordEnds & units_by_end() {
    static const WordEnds ENDS = [] {
        WordEnds ends;
        for (const Unit & unit : UNITS()) {
            ends.add(unit.key);
        }
        for (const Unit & unit : QUARTERLY_UNITS()) {
            ends.add(unit.key);
        }
        // Added by hand because UNITS leaves "yr" out and Measure matches it in branches of its
        // own.
        ends.add(U"yr");
        return ends;
    }();
    return ENDS;
}

size_t skip_space(std::u32string_view chars, size_t p) {
    while (p < chars.size() && text::is_lattice_space(chars[p])) {
        ++p;
    }
    return p;
}

// Commas count wherever they stand, so the run can be "1,200" but also "5," or a bare comma;
// whether it is a number is left to the cardinal reader. Digits after a decimal point go through
// common::digit_run_end instead.
size_t digit_run_end(std::u32string_view chars, size_t p) {
    while (p < chars.size() && (common::is_ascii_digit(chars[p]) || chars[p] == ',')) {
        ++p;
    }
    return p;
}

// The trailing blank belongs to the piece, so the callers can put the next field straight after
// it.
std::string negative_piece(bool negative) {
    return negative ? "negative: \"true\" " : "";
}

std::string cardinal_dict(bool negative, const std::string & words) {
    return "cardinal { " + negative_piece(negative) + "integer: \"" + words + "\" }";
}

std::string decimal_dict(bool negative, const std::string & integer, const std::string & fraction) {
    return "decimal { " + negative_piece(negative) + "integer_part: \"" + integer + "\" fractional_part: \"" +
           fraction + "\" }";
}

std::string with_units(const std::string & number, std::string_view units) {
    return "measure { " + number + " units: \"" + std::string(units) + "\" }";
}

// `digits` must be a run that digitwise can read, since its result is dereferenced directly. The
// callers pass the non-empty digits found after a decimal point.
std::string digit_words(std::u32string_view digits) {
    return lazy::tag([&] { return *cardinal::digitwise(digits); });
}

// The units whose whole key stands at `at`, in list order.
template <class OnUnit>
void units_at(const UnitIndex & index, std::u32string_view chars, size_t at, OnUnit && on_unit) {
    if (at >= chars.size()) {
        return;
    }
    const auto list = index.find(chars[at]);
    if (list == index.end()) {
        return;
    }
    // No word end is required after the key, and the loop goes on after a hit: with the keys m and
    // mm, the text "mm" gives both, one ending a character earlier.
    for (const Unit * unit : list->second) {
        if (common::starts_with(chars, at, unit->key) && at + unit->key.size() <= chars.size()) {
            on_unit(*unit);
        }
    }
}

class Measure {
public:
    Measure(std::u32string_view chars, size_t start, Sink & sink) : c_(chars), end_(chars.size()), start_(start), sink_(sink) {}

    // False when a lone minus sign ends the window, which ends the address step too.
    bool run() {
        percent_first();
        bool negative = false;
        size_t s = start_;
        if (c_[start_] == '-') {
            negative = true;
            s = start_ + 1;
            if (s == end_) {
                return false;
            }
        }
        const size_t d_end = digit_run_end(c_, s);
        // A run that reaches the end of the window leaves no room for a unit or a separator. The
        // d_end < end_ test also lets dimension and decimal_point read c_[d_end] directly.
        if (d_end > s && d_end < end_) {
            const std::u32string_view d = c_.substr(s, d_end - s);
            dimension(d, d_end, negative);
            decimal_point(d, d_end, negative);
            integer_units(d, d_end, negative);
        }
        // Tried whatever the window starts with, because range takes the whole window apart by
        // itself, beginning with the unit at its end.
        range();
        return true;
    }

private:
    // The builder and the locals it captures by reference last just for this call, so a tag has to
    // be built while push runs.
    void offer(size_t end, int64_t weight, const std::function<std::string()> & tag) {
        sink_.push(end, weight, 0, [&] { return tag(); });
    }

    void percent_first() {
        if (c_[start_] != '%' && c_[start_] != U'٪') {
            return;
        }
        // Blanks may stand between the sign and the number, but a minus must touch the first
        // digit.
        size_t p = skip_space(c_, start_ + 1);
        if (p >= end_) {
            return;
        }
        const bool negative = c_[p] == '-';
        if (negative) {
            ++p;
        }
        if (!common::is_ascii_digit(common::char_at(c_, p))) {
            return;
        }
        const size_t e = digit_run_end(c_, p);
        const std::u32string_view run = c_.substr(p, e - p);
        // With a point, the reading is the whole decimal or nothing: "%12.5" ends after the 5, and
        // "%12." gives no reading, not even 12.
        if (e < end_ && c_[e] == '.') {
            const size_t f = common::digit_run_end(c_, e + 1);
            if (f == e + 1) {
                return;
            }
            const std::u32string_view fraction = c_.substr(e + 1, f - e - 1);
            cardinal::enumerate_cardinal(run, [&](const Reading & r) {
                offer(f, r.weight + 1200000, [&] {
                    return "measure { units: \"فیصد\" " + decimal_dict(negative, r.words, digit_words(fraction)) + " }";
                });
            });
            return;
        }
        cardinal::enumerate_cardinal(run, [&](const Reading & r) {
            offer(e, r.weight + 1200000,
                  [&] { return "measure { units: \"فیصد\" " + cardinal_dict(negative, r.words) + " }"; });
        });
    }

    // Reads "30x40" as two tokens joined by TOKEN_BREAK, the first with "بائی" as its unit. Every
    // reading of one side is paired with every reading of the other, and their weights are added.
    // Each side has its own sign.
    void dimension(std::u32string_view d, size_t d_end, bool negative) {
        const char32_t c = c_[d_end];
        if ((c != '*' && c != 'X' && c != 'x') || d_end + 1 >= end_) {
            return;
        }
        size_t p = d_end + 1;
        const bool negative2 = c_[p] == '-';
        if (negative2) {
            ++p;
        }
        const size_t e2 = digit_run_end(c_, p);
        if (e2 == p) {
            return;
        }
        const std::u32string_view second = c_.substr(p, e2 - p);
        cardinal::enumerate_cardinal(d, [&](const Reading & a) {
            cardinal::enumerate_cardinal(second, [&](const Reading & b) {
                offer(e2, a.weight + b.weight + 1200000, [&] {
                    return with_units(cardinal_dict(negative, a.words), "بائی") + common::TOKEN_BREAK.data() +
                           cardinal_dict(negative2, b.words);
                });
            });
        });
        // The unit after the last side belongs to the whole: 30x40 cm.
        const size_t u = skip_space(c_, e2);
        // The unit goes into the second token alone. For "30x40 cm" the plain pair ends after 40
        // and this one after cm, both with the same weight.
        units_at(UNITS_BY_FIRST(), c_, u, [&](const Unit & unit) {
            cardinal::enumerate_cardinal(d, [&](const Reading & a) {
                cardinal::enumerate_cardinal(second, [&](const Reading & b) {
                    offer(u + unit.key.size(), a.weight + b.weight + 1200000, [&] {
                        return with_units(cardinal_dict(negative, a.words), "بائی") + common::TOKEN_BREAK.data() +
                               with_units(cardinal_dict(negative2, b.words), unit.spoken);
                    });
                });
            });
        });
    }

    // `quarter` is the finished idiom and `weight` its share of the total: 2.5 comes in with
    // -200000 and is offered at 900000, against 1200000 plus the reading weight for the plain
    // decimal. Without a quarterly unit after the number nothing is offered.
    void quarterly_tail(size_t position, const std::string & quarter, int64_t weight, bool negative) {
        const size_t p = skip_space(c_, position);
        units_at(QUARTERLY_BY_FIRST(), c_, p, [&](const Unit & unit) {
            offer(p + unit.key.size(), weight + 1100000,
                  [&] { return with_units(cardinal_dict(negative, quarter), unit.spoken); });
        });
    }

    void decimal_point(std::u32string_view d, size_t d_end, bool negative) {
        if (c_[d_end] != '.' || d_end + 1 >= end_ || !common::is_ascii_digit(c_[d_end + 1])) {
            return;
        }
        const size_t f1 = d_end + 1;
        // Keeps the idioms away from longer fractions: 2.5 passes, 2.55 does not.
        const auto no_digit_at = [&](size_t p) { return p >= end_ || !common::is_ascii_digit(c_[p]); };
        if ((d == U"1" || d == U"2") && c_[f1] == '5' && no_digit_at(f1 + 1)) {
            quarterly_tail(f1 + 1, d == U"1" ? "ڈیڑھ" : "ڈھائی", -200000, negative);
        }
        // No quarter or half more than nothing: "0.5 s" is صفر اعشاریہ پانچ.
        if (c_[f1] == '2' && common::char_at(c_, f1 + 1) == '5' && f1 + 1 < end_ && no_digit_at(f1 + 2) && d != U"0") {
            cardinal::enumerate_cardinal(d, [&](const Reading & r) {
                quarterly_tail(f1 + 2, lazy::tag([&] { return "سوا " + r.words; }), r.weight - 100000, negative);
            });
        }
        // 1 and 2 are excluded because 1.5 and 2.5 have words of their own above; 3.5 becomes
        // "ساڑھے" and the word for 3.
        if (c_[f1] == '5' && no_digit_at(f1 + 1) && d != U"0" && d != U"1" && d != U"2") {
            cardinal::enumerate_cardinal(d, [&](const Reading & r) {
                quarterly_tail(f1 + 1, lazy::tag([&] { return "ساڑھے " + r.words; }), r.weight - 100000, negative);
            });
        }
        // Three quarters are said as a quarter less than the next number: 3.75 gives n = 3 and the
        // word for 4. PAUNE_MAP ends at 99, so the run may have one digit, or two without a
        // leading zero, and a comma is refused because it would break the arithmetic for n.
        if (f1 + 1 < end_ && c_[f1] == '7' && c_[f1 + 1] == '5' && no_digit_at(f1 + 2) &&
            (d.size() == 1 || d[0] != '0') && d.size() <= 2 && d.find(U',') == std::u32string_view::npos) {
            const int n = d.size() == 1 ? d[0] - '0' : (d[0] - '0') * 10 + (d[1] - '0');
            quarterly_tail(f1 + 2, lazy::tag([&] { return "پونے " + fraction::PAUNE_MAP()[n]; }), -500000, negative);
        }
        // The plain decimal is offered beside the idiom, with its fraction read digit by digit.
        const size_t f_end = common::digit_run_end(c_, f1);
        const std::u32string_view fraction = c_.substr(f1, f_end - f1);
        const size_t p = skip_space(c_, f_end);
        if (p + 2 <= end_ && c_[p] == 'y' && c_[p + 1] == 'r') {
            cardinal::enumerate_cardinal(d, [&](const Reading & r) {
                offer(p + 2, r.weight + 1200000,
                      [&] { return with_units(decimal_dict(negative, r.words, digit_words(fraction)), "سال"); });
            });
        }
        units_at(UNITS_BY_FIRST(), c_, p, [&](const Unit & unit) {
            cardinal::enumerate_cardinal(d, [&](const Reading & r) {
                offer(p + unit.key.size(), r.weight + 1200000, [&] {
                    return with_units(decimal_dict(negative, r.words, digit_words(fraction)), unit.spoken);
                });
            });
        });
    }

    void integer_units(std::u32string_view d, size_t d_end, bool negative) {
        const size_t p = skip_space(c_, d_end);
        if (p + 2 <= end_ && c_[p] == 'y' && c_[p + 1] == 'r') {
            cardinal::enumerate_without_leading_zeros(d, [&](const Reading & r) {
                // d.size() counts commas too. "25 yr" gets the reading weight plus 1000000; four
                // or more characters, as in "2024 yr", get 1200000, the same as an ordinary unit.
                const int64_t weight = r.weight + 1100000 + (d.size() > 3 ? 100000 : -100000);
                offer(p + 2, weight, [&] { return with_units(cardinal_dict(negative, r.words), "سال"); });
            });
        }
        // In "1990s" the s marks a decade and is not taken as a unit. "1990 s" with a blank,
        // "-1990s" and "1995s" fail one of these conditions and can still reach it.
        const bool decade = !negative && d.size() == 4 && p == d_end && (d[0] == '1' || d[0] == '2') && d[3] == '0';
        units_at(UNITS_BY_FIRST(), c_, p, [&](const Unit & unit) {
            // Written onto the number, x is a letter (2x + 1), not the "by" of 8 x 2.
            if ((decade && unit.key == U"s") || (p == d_end && unit.key == U"x")) {
                return;
            }
            cardinal::enumerate_cardinal(d, [&](const Reading & r) {
                offer(p + unit.key.size(), r.weight + 1200000,
                      [&] { return with_units(cardinal_dict(negative, r.words), unit.spoken); });
            });
        });
    }

    // One end of a range: an integer, or an integer and a fraction after ".".
    template <class OnReading>
    static void range_number(std::string_view text, OnReading && on_reading) {
        // The split is at the first point, so "1.2.3" is refused: its fraction would be "2.3". The
        // weight passed on is that of the integer alone.
        const size_t dot = text.find('.');
        std::string_view integer = text;
        std::string_view fraction;
        if (dot != std::string_view::npos) {
            fraction = text.substr(dot + 1);
            if (!common::only_ascii_digits(fraction)) {
                return;
            }
            integer = text.substr(0, dot);
        }
        const std::u32string digits = text::decode_utf8(integer);
        cardinal::enumerate_cardinal(digits, [&](const Reading & r) {
            on_reading(lazy::tag([&] {
                           if (fraction.empty()) {
                               return r.words;
                           }
                           return r.words + " اعشاریہ " + *cardinal::digitwise(text::decode_utf8(fraction));
                       }),
                       r.weight);
        });
    }

    void range() {
        const std::u32string_view window = c_.substr(start_);
        if (window.find_first_of(U"-–/") == std::u32string_view::npos) {
            return;
        }
        // Works from the end of the window: a unit must close it, and the text before that unit
        // must be the pair. Each unit that fits as a suffix is tried, longest key first.
        const std::string s = text::encode_utf8(window);
        for (const Unit & unit : UNITS()) {
            const std::string key = text::encode_utf8(unit.key);
            if (!common::ends_with(s, key)) {
                continue;
            }
            std::string_view n = std::string_view(s).substr(0, s.size() - key.size());
            while (!n.empty() && (n.back() == ' ' || n.back() == '\t' || n.back() == '\n' || n.back() == '\r' ||
                                  common::ends_with(n, common::NBSP))) {
                // A no-break space is the two bytes C2 A0 in UTF-8. The loop condition has already
                // matched both, so a last byte of A0 means that 2 must go.
                n.remove_suffix(n.back() == '\xA0' ? 2 : 1);
            }
            // A range, or a pair over a slash ("120/80 mmHg").
            constexpr std::pair<std::string_view, std::string_view> PAIRS[] = {
                {" - ", " سے "}, {" – ", " سے "}, {"-", " سے "}, {"–", " سے "}, {"/", " بٹا "}};
            // The spaced separators come before the bare ones, because splitting "5 - 10" at the
            // bare dash would leave blanks on both numbers. The first separator found decides, and
            // the break keeps the text from being split a second way.
            for (const auto & pair : PAIRS) {
                const std::string_view separator = pair.first;
                const std::string_view joiner = pair.second;
                const size_t at = n.find(separator);
                if (at == std::string_view::npos) {
                    continue;
                }
                const std::string_view left = n.substr(0, at);
                const std::string_view right = n.substr(at + separator.size());
                range_number(left, [&](const std::string & l, int64_t lw) {
                    range_number(right, [&](const std::string & r, int64_t rw) {
                        offer(end_, lw + rw + 1050000,
                              [&] { return with_units("cardinal { integer: \"" + l + std::string(joiner) + r + "\" }", unit.spoken); });
                    });
                });
                break;
            }
        }
    }

    // The whole text, not the part from start_: the positions sent to the sink are indexes into
    // it.
    std::u32string_view c_;
    size_t              end_;
    size_t              start_;
    Sink &              sink_;
};

// Unit::spoken is a view of the row's text, which therefore has to outlive the static tables built
// from it.
std::vector<Unit> read_units(const char * name, bool drop_yr) {
    std::vector<Unit> units;
    for (const TableRow & row : embedded_rows(name)) {
        if (!(drop_yr && row.first == "yr")) {
            units.push_back({text::decode_utf8(row.first), row.second});
        }
    }
    return units;
}

}  // namespace

const std::vector<Unit> & UNITS() {
    static const std::vector<Unit> TABLE = longest_first(read_units("ur-units.tsv", true));
    return TABLE;
}

const std::vector<Unit> & QUARTERLY_UNITS() {
    static const std::vector<Unit> TABLE = [] {
        std::vector<Unit> units = read_units("ur-quarterly-units.tsv", false);
        // These words are spoken as they are written, so each serves as both key and reading.
        common::for_each_line(talvex_textnorm_data("ur-quarterly-words.txt"), [&](std::string_view line) {
            const std::string_view word = text::trim_lattice_space(line);
            if (!word.empty()) {
                units.push_back({text::decode_utf8(word), word});
            }
        });
        return longest_first(std::move(units));
    }();
    return TABLE;
}

const UnitIndex & UNITS_BY_FIRST() {
    // UNITS is complete before pointers to its elements are taken, and as a static it keeps its
    // address.
    static const UnitIndex INDEX = index_units(UNITS());
    return INDEX;
}

const UnitIndex & QUARTERLY_BY_FIRST() {
    static const UnitIndex INDEX = index_units(QUARTERLY_UNITS());
    return INDEX;
}

bool unit_ends_at(std::u32string_view chars, size_t n) {
    return units_by_end().ends_at(chars, n);
}

bool unit_starts_at(std::u32string_view chars, size_t at) {
    bool found = false;
    // Both indexes are asked, and unlike unit_ends_at no "yr" is added by hand.
    units_at(UNITS_BY_FIRST(), chars, at, [&](const Unit &) { found = true; });
    units_at(QUARTERLY_BY_FIRST(), chars, at, [&](const Unit &) { found = true; });
    return found;
}

void classify_with_address(std::u32string_view chars, size_t start, Sink & sink, bool with_address) {
    // run reads c_[start_] without a test of its own, so an empty window has to stop here.
    if (start >= chars.size()) {
        return;
    }
    if (Measure(chars, start, sink).run() && with_address) {
        classify_context_address(chars, start, sink);
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::measure
