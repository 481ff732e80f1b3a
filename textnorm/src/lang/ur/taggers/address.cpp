// Urdu postal addresses: the city and keyword context tests, and the readings of an
// address window as house number, street words and city, or as pieces around a keyword.

#include "../../../embedded.h"
#include "../../common.h"
#include "../lazy.h"
#include "../verbalize.h"
#include "cardinal.h"
#include "measure.h"
#include "ordinal.h"
#include "serial.h"
#include "word_ends.h"

#include <algorithm>
#include <unordered_map>

namespace talvex_textnorm::lang::ur::taggers::measure {

namespace {

using cardinal::Reading;

// A code piece of an address is at most this long, so the path search stays linear in
// the window.
constexpr size_t MAX_CODE_PIECE = 12;
// The postpositions after which a number is no part of an address.
constexpr std::u32string_view POSTPOSITIONS[] = {U"میں", U"سے", U"کو", U"کا", U"کی", U"کے", U"تک", U"نے", U"پر"};
// The words between a measure and the flat or house it measures: the genitives and والا.
constexpr std::initializer_list<std::u32string_view> MEASURE_LINKS = {U"کا", U"کی", U"کے", U"والا", U"والی", U"والے"};

// Blank lines are dropped here because an empty entry would do harm later: keyword_reading looks
// at keyword[0], and an empty city would match the end of any window.
std::vector<std::u32string> lines_of(const char * name) {
    std::vector<std::u32string> lines;
    common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
        if (!line.empty()) {
            lines.push_back(text::decode_utf8(line));
        }
    });
    return lines;
}

// Provinces come first and cities after them, and city_reading pushes its readings in this order.
// The list is built on the first call and then shared, so references to it stay valid.
const std::vector<std::u32string> & cities() {
    static const std::vector<std::u32string> NAMES = [] {
        std::vector<std::u32string> names = lines_of("ur-provinces.txt");
        for (std::u32string & city : lines_of("ur-cities.txt")) {
            names.push_back(std::move(city));
        }
        return names;
    }();
    return NAMES;
}

const std::vector<std::u32string> & keywords() {
    static const std::vector<std::u32string> WORDS = [] {
        std::vector<std::u32string> words = lines_of("ur-address-keywords.txt");
        // Length is measured in UTF-8 bytes, not characters, so an Arabic letter counts two and a
        // Latin letter one. The stable sort keeps the file order among keywords of equal length.
        std::stable_sort(words.begin(), words.end(), [](const std::u32string & a, const std::u32string & b) {
            std::string x;
            std::string y;
            common::append_chars(x, a);
            common::append_chars(y, b);
            return x.size() > y.size();
        });
        return words;
    }();
    return WORDS;
}

WordEnds ends_of(const std::vector<std::u32string> & words) {
    WordEnds ends;
    for (const std::u32string & w : words) {
        ends.add(w);
    }
    return ends;
}

// The hyphen and the slash are not separators, so "12-A" counts as one word in words_in.
bool is_separator(char32_t c) {
    return text::is_lattice_space(c) || c == ',' || c == '.' || c == U'،' || c == U'۔';
}

// Counts runs of characters between separators, so doubled separators add nothing: "گلی نمبر 5,
// لاہور" gives 4, and an empty or separator-only text gives 0.
size_t words_in(std::u32string_view chars) {
    size_t words = 0;
    bool in_word = false;
    for (char32_t c : chars) {
        const bool word = !is_separator(c);
        words += word && !in_word ? 1 : 0;
        in_word = word;
    }
    return words;
}

// Covers the letters, the combining marks and the extended letters Urdu needs. The gaps are
// deliberate limits of the ranges: the digits at 0x660 to 0x669 and 0x6F0 to 0x6F9 and the full
// stop at 0x6D4 fall outside, so they never count as letters of a code.
bool is_arabic(char32_t c) {
    return (c >= 0x621 && c <= 0x64A) || (c >= 0x64B && c <= 0x65F) || c == 0x670 || (c >= 0x671 && c <= 0x6D3);
}

// Both readings finish here with text that is already spoken words, which is why whole phrases sit
// in the integer field. preserve_order is part of the tag because the order of the pieces carries
// the meaning.
std::string address_tag(const std::string & address) {
    return "measure { units: \"address\" cardinal { integer: \"" + address + "\" } preserve_order: true }";
}

// The lowest-weight reading of one to three digits, first on a tie.
std::optional<Reading> short_number(std::u32string_view digits) {
    return cardinal::without_leading_zeros(digits);
}

// Reads the whole window as optional street pieces, a city and an optional six-digit code. Each
// city and code choice that fits pushes its own reading, so a city whose name ends in another
// listed city can give two.
void city_reading(std::u32string_view w, size_t end, Sink & sink) {
    const size_t m = w.size();
    // Six digits at the very end with a space before them. For "لاہور 123456", m is 12, w[5] is
    // the space and the city has to end at 5. The bound of 8 leaves at least one character before
    // the space and keeps m - 7 from wrapping.
    const bool postal = m >= 8 && w[m - 7] == ' ' && common::digit_run_end(w, m - 6) == m;
    // A cheap gate: without a city at either possible end, the loop over all names below is
    // skipped.
    if (!ends_in_city(w, m) && !(postal && ends_in_city(w, m - 7))) {
        return;
    }
    for (const std::u32string & city : cities()) {
        for (bool with_code : {false, true}) {
            std::u32string_view s = w;
            std::u32string_view code;
            if (with_code) {
                const size_t space = s.rfind(U' ');
                if (space == std::u32string_view::npos || s.size() - space - 1 != 6 ||
                    common::digit_run_end(s, space + 1) != s.size()) {
                    continue;
                }
                code = s.substr(space + 1);
                s = s.substr(0, space);
            }
            if (s.size() < city.size() || s.substr(s.size() - city.size()) != city) {
                continue;
            }
            // What stands before the city. It may be empty, in which case a bare city is accepted
            // with no pieces and no added weight.
            const std::u32string_view body = s.substr(0, s.size() - city.size());
            // Pieces: each ends with a space, optionally with a comma before it.
            struct Piece {
                std::u32string_view text;
                bool                comma;
            };
            std::vector<Piece> pieces;
            int64_t weight = 0;
            bool ok = true;
            size_t at = 0;
            while (ok && at < body.size()) {
                const size_t space = body.find(U' ', at);
                // Each piece has to be closed by a space, the last one included, so a city name
                // that is merely the tail of a longer word fails here.
                if (space == std::u32string_view::npos) {
                    ok = false;
                    break;
                }
                std::u32string_view piece = body.substr(at, space - at);
                const bool comma = !piece.empty() && piece.back() == ',';
                if (comma) {
                    piece.remove_suffix(1);
                }
                // Reached by a doubled space, a leading space or a comma standing alone; the
                // window is then rejected rather than repaired.
                if (piece.empty()) {
                    ok = false;
                    break;
                }
                bool digits = true;
                bool clean = true;
                for (char32_t c : piece) {
                    digits = digits && common::is_ascii_digit(c);
                    clean = clean && !common::is_ascii_digit(c) && !is_separator(c);
                }
                // A piece is either all digits or free of digits and separators. Mixed codes such
                // as "12-A" are refused here and are left to keyword_reading.
                if (!digits && !clean) {
                    ok = false;
                } else if (digits && piece.size() <= 3) {
                    const std::optional<Reading> r = short_number(piece);
                    ok = r.has_value();
                    // Only runs of up to three digits add their reading's weight; longer runs pass
                    // with no weight of their own.
                    weight += r ? r->weight : 0;
                }
                pieces.push_back({piece, comma});
                at = space + 1;
            }
            // A number before a postposition is no house number: "2024 میں لاہور".
            for (size_t i = 0; ok && i + 1 < pieces.size(); ++i) {
                // Testing the first character is enough, since mixed pieces were refused above. A
                // comma after the number lifts the ban, while a comma after the postposition does
                // not, because it was already cut from the piece text.
                ok = !(common::is_ascii_digit(pieces[i].text[0]) && !pieces[i].comma &&
                       std::find(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), pieces[i + 1].text) !=
                           std::end(POSTPOSITIONS));
            }
            const bool house_number = !pieces.empty() && common::is_ascii_digit(pieces[0].text[0]);
            // Five street words are allowed, and a leading house number comes on top of them.
            if (!ok || pieces.size() > (house_number ? 6u : 5u)) {
                continue;
            }
            // The weight is fixed before the push and the words are built in the callback. The
            // callback refers to the locals of this loop pass, such as pieces and code, so it is
            // usable only while they live.
            sink.push(end, 2100000 + weight, 0, [&] {
                std::string address;
                for (const Piece & piece : pieces) {
                    if (common::is_ascii_digit(piece.text[0])) {
                        address += cardinal::code_num(piece.text)->words;
                    } else {
                        address += text::encode_utf8(piece.text);
                    }
                    address += piece.comma ? ", " : " ";
                }
                address += text::encode_utf8(city);
                if (with_code) {
                    address += " " + *cardinal::digitwise(code);
                }
                return address_tag(address);
            });
        }
    }
}

// The area words a count stands before ("1200 مربع فٹ کا فلیٹ").
constexpr std::u32string_view AREA_WORDS[] = {U"مربع فٹ", U"مربع گز", U"مربع میٹر", U"مرلہ",
                                              U"مرلے",    U"کنال",    U"m²",        U"sq ft"};

// Whether the words before a keyword end in a count and an area word, perhaps with a link.
bool ends_in_area(std::u32string_view before) {
    // If there are only spaces, find_last_not_of returns npos, and adding 1 wraps to 0, which
    // leaves an empty view and a false result.
    before = before.substr(0, before.find_last_not_of(U' ') + 1);
    // At most one link is removed, along with the space before it. "1200 مربع فٹ کا " becomes
    // "1200 مربع فٹ", and then "1200 " is what is tested as a count.
    for (const std::u32string_view link : MEASURE_LINKS) {
        if (before.size() > link.size() && before.substr(before.size() - link.size()) == link &&
            before[before.size() - link.size() - 1] == ' ') {
            before = before.substr(0, before.size() - link.size() - 1);
            break;
        }
    }
    for (const std::u32string_view area : AREA_WORDS) {
        if (before.size() > area.size() && before.substr(before.size() - area.size()) == area &&
            before[before.size() - area.size() - 1] == ' ') {
            return common::ends_in_count(before.substr(0, before.size() - area.size()), 0x06F0);
        }
    }
    return false;
}

}  // namespace

// Tells whether a count that reaches or crosses n is followed by a space and an area word. For
// "1,200 مربع فٹ" with n = 1 the loop skips ",200", stops at the space at 5 and compares the rest.
// An n at or past the end gives false, as does a window that stops right after the space.
bool area_follows(std::u32string_view chars, size_t n) {
    // The count may run on past n ("1" of "1,200 مربع فٹ"); a count is short.
    const size_t most = std::min(chars.size(), n + 20);
    while (n < most && (common::is_ascii_digit(chars[n]) || (chars[n] >= 0x06F0 && chars[n] <= 0x06F9) ||
                        chars[n] == ',' || chars[n] == '.')) {
        ++n;
    }
    if (n >= chars.size() || chars[n] != ' ') {
        return false;
    }
    const std::u32string_view rest = chars.substr(n + 1);
    // A window may end inside the area word ("1200 مربع" of "1200 مربع فٹ").
    return std::any_of(std::begin(AREA_WORDS), std::end(AREA_WORDS), [&](std::u32string_view area) {
        return rest.substr(0, area.size()) == area || (!rest.empty() && area.substr(0, rest.size()) == rest);
    });
}

namespace {

// Whether the words after a keyword open with a count and an area word ("فلیٹ 1200 مربع فٹ").
bool opens_with_area(std::u32string_view after) {
    // Only spaces are skipped, so a comma after the keyword separates it from the measure. The
    // digit test is needed because area_follows also steps over commas and periods and would take
    // a lone one for a count.
    const size_t at = after.find_first_not_of(U' ');
    return at != std::u32string_view::npos &&
           (common::is_ascii_digit(after[at]) || (after[at] >= 0x06F0 && after[at] <= 0x06F9)) &&
           area_follows(after, at);
}

// Whether the keyword at k (relative to the window) frames an address in the window.
bool keyword_fits(std::u32string_view w, size_t k, size_t length) {
    // Tests the text before the keyword. It has to touch the keyword with a separator, must not
    // end in a count or a measured area, and is either nothing but separators or starts on a word
    // and holds at most five words.
    const auto left = [&] {
        if (k == 0 || !is_separator(w[k - 1]) || common::ends_in_count(w.substr(0, k), 0x06F0, MEASURE_LINKS) ||
            ends_in_area(w.substr(0, k))) {
            return false;
        }
        bool all_separators = true;
        for (size_t i = 0; i < k; ++i) {
            all_separators = all_separators && is_separator(w[i]);
        }
        return all_separators || (!is_separator(w[0]) && words_in(w.substr(0, k)) < 6);
    };
    const size_t after = k + length;
    // With text after the keyword, an empty left side is fine. Without it, left() decides alone
    // and fails at k == 0, so a keyword that fills the window is no address.
    if (after < w.size()) {
        return is_separator(w[after]) && words_in(w.substr(after)) < 6 && !opens_with_area(w.substr(after)) &&
               (k == 0 || left());
    }
    return left();
}

// How a cell was reached. UNSET marks a position no path has reached yet, and START belongs to
// position 0 alone.
enum Kind : uint8_t { UNSET, START, SPACE, COMMA, DASH, LETTER, WORD, NUMBER, ORDINAL, CODE };

// The cheapest path found so far that ends at this position: start is where its last piece begins,
// and cost is the sum over all its pieces.
struct Cell {
    Kind    kind = UNSET;
    size_t  start = 0;
    // The plain weight of the chosen ordinal reading, kept so that its words can be found again
    // when the text is built. It stays 0 for the other kinds.
    int64_t reading = 0;
    int64_t cost = 0;
};

// A fitting keyword only opens the gate; it gets no special piece afterwards. The window is then
// split by a cheapest-path search over positions 0 to m, and the words are rebuilt by walking back
// from m.
void keyword_reading(std::u32string_view w, size_t end, Sink & sink) {
    const size_t m = w.size();
    bool found = false;
    for (size_t k = 0; k < m && !found; ++k) {
        for (const std::u32string & keyword : keywords()) {
            if (keyword[0] == w[k] && k + keyword.size() <= m && w.substr(k, keyword.size()) == keyword &&
                keyword_fits(w, k, keyword.size())) {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        return;
    }
    std::vector<Cell> cells(m + 1);
    cells[0].kind = START;
    // The strict comparison lets the earlier offer win a tie. "GT" costs 0 both as one WORD and as
    // two LETTERs, and WORD stays because it is offered from position 0, before position 1 is
    // expanded.
    const auto offer = [&](size_t i, size_t j, Kind kind, int64_t added, int64_t reading = 0) {
        const int64_t cost = cells[i].cost + added;
        if (cells[j].kind == UNSET || cost < cells[j].cost) {
            cells[j] = {kind, i, reading, cost};
        }
    };
    // Pieces always run forward, so a cell is final by the time it is expanded and one pass is
    // enough, even with the negative adjustment for ordinals.
    for (size_t i = 0; i < m; ++i) {
        if (cells[i].kind == UNSET) {
            continue;
        }
        const char32_t c = w[i];
        if (c == ' ') {
            offer(i, i + 1, SPACE, 0);
        }
        size_t p = i;
        // Spaces before a comma are swallowed with it. This ties with a separate SPACE and COMMA
        // but is offered first, so no space is spoken before the comma.
        while (p < m && text::is_lattice_space(w[p])) {
            ++p;
        }
        if (p < m && w[p] == ',') {
            offer(i, p + 1, COMMA, 0);
        }
        if (c == '-' || c == '/') {
            offer(i, i + 1, DASH, 0);
        }
        bool digit = false;
        bool letter = false;
        for (size_t j = i; j < m && j - i < MAX_CODE_PIECE; ++j) {
            const char32_t t = w[j];
            if (!(common::is_ascii_letter(t) || common::is_ascii_digit(t) || t == '-' || t == '/' || is_arabic(t))) {
                break;
            }
            digit = digit || common::is_ascii_digit(t);
            letter = letter || common::is_ascii_letter(t) || is_arabic(t);
            // A code needs both a digit and a letter; pure numbers and pure words have their own
            // pieces below. Every prefix is tried, so "B12" offers "B1" and then "B12".
            if (digit && letter) {
                if (const std::optional<Reading> r = serial::serial_core(text::encode_utf8(w.substr(i, j + 1 - i)))) {
                    offer(i, j + 1, CODE, r->weight);
                }
            }
        }
        if (common::is_ascii_digit(c)) {
            // Tries up to eight characters from a digit, so a suffix can be included. The 100
            // taken off favours an ordinal over an otherwise equal reading, while the unchanged
            // weight is stored for the lookup later.
            for (size_t j = i + 1; j <= m && j <= i + 8; ++j) {
                ordinal::enumerate_graph(w.substr(i, j - i), [&](const Reading & r) {
                    offer(i, j, ORDINAL, r.weight - 100, r.weight);
                });
            }
            for (size_t j = i + 1; j <= m && common::is_ascii_digit(w[j - 1]); ++j) {
                if (const std::optional<Reading> r = cardinal::code_num(w.substr(i, j - i))) {
                    // The 500000 is charged per piece, which works against cutting a run: "123"
                    // pays it once, "12" and "3" pay it twice.
                    offer(i, j, NUMBER, r->weight + 500000);
                }
            }
        }
        if (common::is_ascii_letter(c)) {
            offer(i, i + 1, LETTER, 0);
            for (size_t j = i + 2; j <= m && common::is_ascii_letter(w[j - 1]); ++j) {
                offer(i, j, WORD, 0);
            }
        }
        // Whatever the pieces above do not handle, mainly Arabic script. A period also counts as a
        // word character here, although is_separator splits on it.
        const auto other = [](char32_t t) {
            return !text::is_lattice_space(t) && !common::is_ascii_letter(t) && !common::is_ascii_digit(t) &&
                   t != ',' && t != '-' && t != '/';
        };
        if (other(c)) {
            for (size_t j = i + 1; j <= m && other(w[j - 1]); ++j) {
                // The flat charge per piece makes one whole word cheaper than the same word cut in
                // two.
                offer(i, j, WORD, 100000);
            }
        }
    }
    // A fitting keyword is not enough: if some stretch of the window has no piece, nothing is
    // pushed.
    if (cells[m].kind == UNSET) {
        return;
    }
    // Two Arabic words and a NUMBER of weight w come to 1800000 + w, below the 2100000 that
    // city_reading starts from. Changing either base shifts that balance.
    sink.push(end, cells[m].cost + 1100000, 0, [&] {
        std::vector<size_t> path;
        // Each start lies before its own position, so the walk ends at 0. The positions are
        // collected last to first, hence the reverse iteration below.
        for (size_t at = m; at > 0; at = cells[at].start) {
            path.push_back(at);
        }
        std::string address;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            const Cell & cell = cells[*it];
            const std::u32string_view piece = w.substr(cell.start, *it - cell.start);
            // Spoken pieces bring their own leading space, which keeps neighbours apart even where
            // the source has none, as around a hyphen.
            switch (cell.kind) {
            case SPACE:
                address += ' ';
                break;
            case COMMA:
                address += ',';
                break;
            case DASH:
                address += piece == U"-" ? " ہائفن" : " بٹا";
                break;
            case LETTER:
                address += " " + std::string(verbalize::letter_name(static_cast<char>(piece[0])));
                break;
            case WORD:
                address += " " + text::encode_utf8(piece);
                break;
            case NUMBER:
                // A NUMBER or CODE cell exists only where the same call on the same piece returned
                // a value, which is what allows the dereference in both cases.
                address += " " + cardinal::code_num(piece)->words;
                break;
            case ORDINAL: {
                std::optional<std::string> words;
                // Takes the first reading whose weight matches the stored one, in line with offer,
                // which also keeps the first of equal readings.
                ordinal::enumerate_graph(piece, [&](const Reading & r) {
                    if (!words && r.weight == cell.reading) {
                        words = r.words;
                    }
                });
                address += " " + words.value_or(std::string());
                break;
            }
            case CODE:
                address += " " + serial::serial_core(text::encode_utf8(piece))->words;
                break;
            case UNSET:
            case START:
                break;
            }
        }
        return address_tag(address);
    });
}

}  // namespace

// The word ends are built from the city list on the first call and reused. city_reading depends on
// this as its gate, so both have to draw on the same list.
bool ends_in_city(std::u32string_view chars, size_t n) {
    static const WordEnds ENDS = ends_of(cities());
    return ENDS.ends_at(chars, n);
}

bool context_ends_at(std::u32string_view chars, size_t n) {
    static const WordEnds ENDS = ends_of(keywords());
    return ENDS.ends_at(chars, n);
}

// The window runs from start to the end of chars, so every reading pushed ends at chars.size().
// That is why the sink is asked about this one end first, before any scanning. The two readings
// are independent, and a window with both a keyword and a final city can receive both.
void classify_context_address(std::u32string_view chars, size_t start, Sink & sink) {
    if (start >= chars.size() || !sink.wants(chars.size())) {
        return;
    }
    const std::u32string_view w = chars.substr(start);
    city_reading(w, chars.size(), sink);
    keyword_reading(w, chars.size(), sink);
}

}  // namespace talvex_textnorm::lang::ur::taggers::measure
