/*
 * Reads amounts with a unit, such as "120 km/sa", "5-10 kg" or "30x40 cm", and counts those
 * readings. rows() finds the unit rows that end the text and passes on the number part when its
 * form is accepted. unit_readings() and count() then take that part apart in parallel: as one
 * number, around a slash, at dashes and at x. The two have to change together, or the count no
 * longer fits the readings. A case suffix is cut off first and joined to the finished words last.
 * simple_tag() searches the same unit table by itself, for one integer with one unit.
 */
#include "measure.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "fraction.h"
#include "graph_utils.h"
#include "whitelist.h"

#include <array>

namespace talvex_textnorm::lang::tr::measure {

namespace {

// Compared with whole runs of letters, with no folding of case.
constexpr std::string_view QUANTITIES[] = {"bin",      "milyon",    "milyar",    "bilyon",   "trilyon",
                                           "biljoner", "milyonluk", "katrilyon", "milyarlık"};

struct Unit {
    std::string key;
    std::string reading;
};

// The units by the last byte of their key, each list in table order.
const std::array<std::vector<Unit>, 256> & units() {
    // Filled on first use and kept for the rest of the program, so references to a Unit stay valid
    // after the call. The language guards this initialization against concurrent first calls.
    static const std::array<std::vector<Unit>, 256> UNITS = [] {
        std::array<std::vector<Unit>, 256> table;
        common::for_each_line(talvex_textnorm_data("tr-measure-units.tsv"), [&table](std::string_view line) {
            const size_t tab = line.find('\t');
            // A line without a tab or with an empty key is skipped; the test for 0 also keeps tab
            // - 1 in range.
            if (tab != std::string_view::npos && tab != 0) {
                // The cast matters for a key that ends in a multi-byte character: its last byte
                // may be negative as a char and would index outside the table.
                table[static_cast<unsigned char>(line[tab - 1])].push_back(
                    {std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))});
            }
        });
        return table;
    }();
    return UNITS;
}

bool valid_integer(std::string_view text) {
    std::string_view digits;
    graph_utils::minus_word(text, digits);
    // This test has to stay the same as the one in numbers(), since number_count() adds one
    // reading for it.
    return graph_utils::is_positive(digits);
}

size_t number_count(std::string_view text) {
    // One term for each of the three sources that numbers() draws on.
    return decimal::number_count(text) + (valid_integer(text) ? 1 : 0) + (whitelist::e_notation(text) ? 1 : 0);
}

bool is_run_letter(char32_t c) {
    // The ı is needed for "milyarlık": without it the run would stop at "milyarl" and the word
    // would be refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == U'\u0131';
}

// Whether the number part holds only digits, separators, dashes, signs and quantity words.
bool allowed(std::string_view number) {
    // This goes first because the loop would take a lone e for a word that is no quantity.
    if (whitelist::e_notation(number)) {
        return true;
    }
    size_t i = 0;
    while (i < number.size()) {
        const size_t at = i;
        const char32_t c = text::next_char(number, i);
        // The test has to come before the one for letters, which x would pass too. An x at either
        // end is not skipped and fails as a word.
        if ((c == 'x' || c == 'X') && at > 0 && i < number.size()) {
            continue;  // the sides of a size ("30x40 cm")
        }
        if (is_run_letter(c)) {
            size_t end = i;
            while (end < number.size()) {
                size_t next = end;
                if (!is_run_letter(text::next_char(number, next))) {
                    break;
                }
                end = next;
            }
            // The run is judged whole, so "5 milyon" passes and "5 c" does not. rows() leans on
            // this: under a key "m", "5 cm" leaves "5 c" and is refused, while a key "cm" leaves
            // "5" and gets through.
            if (!is_quantity(number.substr(at, end - at))) {
                return false;
            }
            i = end;
        } else if (!common::is_ascii_digit(c) && !text::among(U" ,-.\u2013\u2014\u202F\u2212", c)) {
            return false;
        }
    }
    // An empty number also passes, so a bare unit can reach the callbacks of rows().
    return true;
}

// Calls `each(left, right)` for the two sides of a size written with 'x' ("30x40", "30 x 40").
template <class Each>
void for_each_side(std::string_view number, Each && each) {
    const size_t x = number.find_first_of("xX");
    // A second x leaves the text to for_each_box_side(), so no text goes through both.
    if (x != std::string_view::npos && number.find_first_of("xX", x + 1) == std::string_view::npos) {
        each(graph_utils::drop_trailing(number.substr(0, x)), graph_utils::drop_leading(number.substr(x + 1)));
    }
}

// Calls `each(first, second, third)` for the three sides of a box ("30x20x15 cm").
template <class Each>
void for_each_box_side(std::string_view number, Each && each) {
    const size_t x = number.find_first_of("xX");
    const size_t y = x == std::string_view::npos ? x : number.find_first_of("xX", x + 1);
    // Exactly two: "30x20x15" splits into 30, 20 and 15, and a third x gives nothing.
    if (y != std::string_view::npos && number.find_first_of("xX", y + 1) == std::string_view::npos) {
        each(graph_utils::drop_trailing(number.substr(0, x)),
             graph_utils::drop_leading(graph_utils::drop_trailing(number.substr(x + 1, y - x - 1))),
             graph_utils::drop_leading(number.substr(y + 1)));
    }
}

// Calls `emit(unit, number part)` for each unit row ending `text` whose number part passes.
template <class Emit>
void rows(std::string_view text, Emit && emit) {
    // back() below needs at least one byte.
    if (text.empty()) {
        return;
    }
    for (const Unit & unit : units()[static_cast<unsigned char>(text.back())]) {
        if (!common::ends_with(text, unit.key)) {
            continue;
        }
        const std::string_view number = graph_utils::drop_trailing(text.substr(0, text.size() - unit.key.size()));
        // A B written onto the number is a house or flat letter (221B, 4B), not bytes.
        if (unit.key == "B" && number.size() + unit.key.size() == text.size()) {
            // The sizes add up only when no blank was dropped, so "4 B" goes on to the tests
            // below. A bare "B" is left out as well.
            continue;
        }
        // A blood pressure: two numbers joined by a slash before mmHg.
        const size_t slash = unit.key == "mmHg" ? number.find('/') : std::string_view::npos;
        // allowed() takes no slash, so each side is tested by itself. The continue keeps "120/80"
        // from being tried as a fraction.
        if (slash != std::string_view::npos) {
            if (allowed(number.substr(0, slash)) && allowed(number.substr(slash + 1))) {
                emit(unit, number);
            }
            continue;
        }
        // A fraction of a unit: "1/2 kg" yarım kilogram.
        if (const size_t bar = number.find('/'); bar != std::string_view::npos) {
            // Both sides have to come out above zero. The slash would fail in allowed(), so this
            // case is settled before it.
            if (common::small_digits_value(number.substr(0, bar), 2) > 0 &&
                common::small_digits_value(number.substr(bar + 1), 4) > 0) {
                emit(unit, number);
            }
            continue;
        }
        if (allowed(number)) {
            emit(unit, number);
        }
    }
}

// A case suffix after an apostrophe that follows a unit ("100 m'de", "180 °C'ye"): the text
// before the apostrophe and the suffix, which joins the unit's reading in its harmony.
struct Suffixed {
    // Both are views into the text given to case_suffix(), which has to outlive them.
    std::string_view body;
    std::string_view suffix;
};

std::optional<Suffixed> case_suffix(std::string_view text) {
    for (size_t i = text.size(); i > 0; --i) {
        size_t at = i - 1;
        // A byte of the form 10xxxxxx lies inside a UTF-8 character; decoding has to start at the
        // first byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            continue;
        }
        size_t next = at;
        if (!cardinal::is_apostrophe(text::next_char(text, next))) {
            continue;
        }
        const std::string_view body = text.substr(0, at);
        const std::string_view suffix = text.substr(next);
        // The last apostrophe decides alone. A digit before it means that the suffix belongs to a
        // number ("100'e"), not to a unit.
        if (body.empty() || common::is_ascii_digit(static_cast<unsigned char>(body.back())) ||
            !cardinal::suffix_ok(suffix)) {
            return std::nullopt;
        }
        return Suffixed{body, suffix};
    }
    return std::nullopt;
}

}  // namespace

bool is_quantity(std::string_view word) {
    for (const std::string_view q : QUANTITIES) {
        if (word == q) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> numbers(std::string_view text) {
    std::vector<std::string> out = decimal::number_readings(text);
    std::string_view digits;
    const std::string_view sign = graph_utils::minus_word(text, digits);
    // Decimal readings come first, then the integer, then e notation. The dereference relies on
    // this test.
    if (graph_utils::is_positive(digits)) {
        out.push_back(std::string(sign) + *graph_utils::cardinal(digits));
    }
    if (std::optional<std::string> words = whitelist::e_notation(text)) {
        out.push_back(std::move(*words));
    }
    return out;
}

namespace {

// A rate per hour or per day and the word said before its number.
constexpr std::pair<std::string_view, std::string_view> PER_TIME[] = {{" bölü saat", "saatte"}, {" bölü gün", "günde"}};

std::vector<std::string> unit_readings(std::string_view text) {
    std::vector<std::string> out;
    rows(text, [&](const Unit & unit, std::string_view number) {
        const std::string tail = " " + unit.reading;
        for (const std::string & n : numbers(number)) {
            out.push_back(n + tail);
        }
        // A bare unit has no sides to split.
        if (number.empty()) {
            return;
        }
        if (const size_t slash = number.find('/'); slash != std::string_view::npos && unit.key != "mmHg") {
            const std::vector<std::string> fractions = fraction::readings(number);
            // Only the first reading is used, so "1/2" is yarım and not also bir bölü iki.
            if (!fractions.empty()) {
                out.push_back(fractions.front() + tail);
            }
            return;
        }
        if (const size_t slash = number.find('/'); slash != std::string_view::npos) {
            // Built once, before the loop over the number in front of the slash. "120/80" gives
            // yüz yirmi bölü seksen before the unit.
            const std::vector<std::string> lows = numbers(number.substr(slash + 1));
            for (const std::string & high : numbers(number.substr(0, slash))) {
                for (const std::string & low : lows) {
                    out.push_back(high + " bölü " + low + tail);
                }
            }
            return;
        }
        // Each dash is tried, and a pair comes out only when both sides have readings: "-5-10"
        // splits at its second dash into eksi beş ila on.
        graph_utils::for_each_dash(number, [&](std::string_view left, std::string_view right) {
            const std::vector<std::string> rights = numbers(right);
            for (const std::string & l : numbers(left)) {
                for (const std::string & r : rights) {
                    out.push_back(l + " ila " + r + tail);
                }
            }
        });
        // "30x40" gives otuz çarpı kırk before the unit.
        for_each_side(number, [&](std::string_view left, std::string_view right) {
            const std::vector<std::string> rights = numbers(right);
            for (const std::string & l : numbers(left)) {
                for (const std::string & r : rights) {
                    out.push_back(l + " çarpı " + r + tail);
                }
            }
        });
        for_each_box_side(number, [&](std::string_view first, std::string_view second, std::string_view third) {
            const std::vector<std::string> seconds = numbers(second);
            const std::vector<std::string> thirds = numbers(third);
            for (const std::string & f : numbers(first)) {
                for (const std::string & m : seconds) {
                    for (const std::string & t : thirds) {
                        out.push_back(f + " çarpı " + m + " çarpı " + t + tail);
                    }
                }
            }
        });
    });
    return out;
}

}  // namespace

std::vector<std::string> readings(std::string_view text) {
    if (const std::optional<Suffixed> s = case_suffix(text)) {
        std::vector<std::string> out = unit_readings(s->body);
        for (std::string & r : out) {
            // The suffix fits the last word of the unit: with the reading "metre", "100 m'de" is
            // yüz metrede. The rewriting of rates below is not reached, so "bölü saat" stays in
            // place here.
            r = graph_utils::harmonized(r, s->suffix);
        }
        return out;
    }
    // A speed per hour is said per hour first: "120 km/sa" saatte yüz yirmi kilometre; so is a
    // dose per day ("5 mg/gün" günde beş miligram).
    std::vector<std::string> out = unit_readings(text);
    for (std::string & r : out) {
        for (const auto & [per, word] : PER_TIME) {
            if (common::ends_with(r, per)) {
                // `per` begins with a blank, so none is left at the end: yüz yirmi kilometre bölü
                // saat becomes saatte yüz yirmi kilometre.
                r = std::string(word) + " " + r.substr(0, r.size() - per.size());
            }
        }
    }
    return out;
}

size_t count(std::string_view text) {
    if (const std::optional<Suffixed> s = case_suffix(text)) {
        // The suffix changes the words but adds no reading.
        return count(s->body);
    }
    size_t n = 0;
    rows(text, [&](const Unit &, std::string_view number) {
        n += number_count(number);
        if (const size_t slash = number.find('/'); slash != std::string_view::npos) {
            // Stands for the nested loops of a blood pressure. For a fraction, one reading on each
            // side gives 1, like the single reading taken there.
            n += number_count(number.substr(0, slash)) * number_count(number.substr(slash + 1));
            return;
        }
        // These products are the sizes of the nested loops in unit_readings(): two readings on the
        // left and one on the right make two.
        graph_utils::for_each_dash(number, [&](std::string_view left, std::string_view right) {
            n += number_count(left) * number_count(right);
        });
        for_each_side(number, [&](std::string_view left, std::string_view right) {
            n += number_count(left) * number_count(right);
        });
        for_each_box_side(number, [&](std::string_view first, std::string_view second, std::string_view third) {
            n += number_count(first) * number_count(second) * number_count(third);
        });
    });
    return n;
}

// Gives a finished `name: "..."` field with no-break spaces between the words, or nothing when the
// text is not a single integer with a unit or carries a case suffix.
std::optional<std::string> simple_tag(std::string_view text) {
    if (text.empty() || case_suffix(text)) {
        return std::nullopt;
    }
    for (const Unit & unit : units()[static_cast<unsigned char>(text.back())]) {
        if (!common::ends_with(text, unit.key)) {
            continue;
        }
        if (text == unit.key) {
            continue;
        }
        const std::string_view number = graph_utils::drop_trailing(text.substr(0, text.size() - unit.key.size()));
        // A decimal number ends the search for the whole text, not just for this row.
        if (decimal::number_count(number) != 0) {
            return std::nullopt;
        }
        std::string_view digits;
        const std::string_view sign = graph_utils::minus_word(number, digits);
        if (graph_utils::is_positive(digits)) {
            std::string out = "name: \"";
            std::string_view reading = unit.reading;
            // The rate's word goes before the sign and the number, as in readings().
            // remove_suffix() shortens the local view and leaves the table as it is.
            for (const auto & [per, word] : PER_TIME) {
                if (common::ends_with(reading, per)) {
                    out.append(word).append(common::NBSP);
                    reading.remove_suffix(per.size());
                }
            }
            if (!sign.empty()) {
                // `sign` ends in a plain blank, so the word is written out again with a no-break
                // one.
                out.append("eksi").append(common::NBSP);
            }
            // This can't fail after is_positive(), and it puts no separator after the opening
            // quote.
            graph_utils::append_positive(out, digits, common::NBSP);
            out.append(common::NBSP).append(common::nbsp_for_blanks(reading)).push_back('"');
            return out;
        }
        bool dash = false;
        // The integer test comes first because a leading '-' also counts as a dash here. A range
        // ends the search; without a dash a later key may still fit, as "cm" after "m".
        graph_utils::for_each_dash(number, [&dash](std::string_view, std::string_view) { dash = true; });
        if (dash) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace talvex_textnorm::lang::tr::measure
