#include "serial.h"

#include "../../../text.h"
#include "../../common.h"
#include "../../punctuation.h"
#include "../lazy.h"
#include "../scan.h"
#include "../nbsp.h"
#include "../tables.h"
#include "cardinal.h"
#include "date.h"
#include "ordinal.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvex_textnorm::lang::en::taggers::serial {

namespace {

constexpr int64_t WEIGHT = 1120000;
constexpr int64_t POWER_COST = 0;
constexpr int64_t CODE_COST = 100;
// The longest span tried: every span is read from its start again, so a long run without
// blanks (a list glued by commas or hyphens) would cost the cube of its length.
constexpr size_t MAX_SPAN = 64;

const std::string * symbol_word(char32_t c) {
    // Looked up for every character of every span tried: ASCII marks from a table.
    static const std::array<const std::string *, 128> ASCII = [] {
        std::array<const std::string *, 128> words{};
        for (const std::pair<char32_t, std::string> & s : SYMBOLS()) {
            if (s.first < 128) {
                words[s.first] = &s.second;
            }
        }
        return words;
    }();
    if (c < 128) {
        return ASCII[c];
    }
    const auto & symbols = SYMBOLS();
    const auto it = std::lower_bound(symbols.begin(), symbols.end(), c,
                                     [](const std::pair<char32_t, std::string> & s, char32_t x) { return s.first < x; });
    return it != symbols.end() && it->first == c ? &it->second : nullptr;
}

bool is_symbol(char32_t c) {
    return symbol_word(c) != nullptr;
}

bool is_separator(char32_t c) {
    return c == U' ' || c == U'-' || c == U'/';
}

void append(std::string & out, std::u32string_view chars) {
    for (char32_t c : chars) {
        text::append_utf8(out, c);
    }
}

enum class Kind { NONE, LETTERS, NUMBER };

// A boundary of the spaced copy lies between a and b.
bool boundary(char32_t a, char32_t b) {
    if (a == U'-' || b == U'-') {
        return false;
    }
    const bool a_digit = is_ascii_digit(a), b_digit = is_ascii_digit(b);
    const bool a_symbol = !a_digit && !is_ascii_letter(a) && is_symbol(a);
    const bool b_symbol = !b_digit && !is_ascii_letter(b) && is_symbol(b);
    return (is_ascii_letter(a) && (b_digit || b_symbol)) || (a_digit && (is_ascii_letter(b) || b_symbol)) ||
           (a_symbol && (is_ascii_letter(b) || b_digit || b_symbol));
}

// The words of a span that `parses` (parse without words holds), or nothing.
std::optional<std::string> parse_rendered(std::u32string_view span, bool parses) {
    if (!parses) {
        return std::nullopt;
    }
    if (lazy::LAZY) {
        return std::string();
    }
    return parse(span, true);
}

}  // namespace

const std::vector<std::pair<char32_t, std::string>> & SYMBOLS() {
    static const std::vector<std::pair<char32_t, std::string>> symbols = [] {
        std::vector<std::pair<char32_t, std::string>> out;
        for (const std::vector<std::string> & row : common::EN_WHITELIST_SYMBOLS.rows()) {
            const std::u32string key = text::decode_utf8(row.at(0));
            if (key.size() != 1 ||
                std::any_of(out.begin(), out.end(), [&](const auto & s) { return s.first == key[0]; })) {
                continue;
            }
            out.emplace_back(key[0], row.at(1));
        }
        std::stable_sort(out.begin(), out.end(), [](const auto & a, const auto & b) { return a.first < b.first; });
        return out;
    }();
    return symbols;
}

namespace {

// One piece of a code: its characters [from, to), the digits among them [from, digits_end)
// (a letter piece has none, a symbol counts as none), the separator before it (npos for the
// first piece), and whether the code read so far is valid after its digits and after it.
struct Piece {
    Kind   kind;
    size_t separator;
    size_t from;
    size_t digits_end;
    size_t to;
    bool   valid_after_digits;
    bool   valid;
};

// The end of thousands grouped by commas after the digits [from, end) ("12,000-seat",
// "3,000+"), or `end` when none follow or the first group is longer than three digits.
size_t grouped_end(std::u32string_view text, size_t from, size_t end) {
    if (end - from > 3) {
        return end;
    }
    while (end + 3 < text.size() + 0 && text[end] == U',' && is_ascii_digit(text[end + 1]) &&
           is_ascii_digit(text[end + 2]) && is_ascii_digit(text[end + 3]) &&
           (end + 4 == text.size() || !is_ascii_digit(text[end + 4]))) {
        end += 4;
    }
    return end;
}

// Walks the pieces of a code in order, calling `visit(piece)` after each; false when the
// text cannot be read (the pieces visited so far are those of every text it starts) or
// `visit` refuses a piece, else whether the whole text is a valid code.
template <class Visit> bool walk_pieces(std::u32string_view text, Visit && visit) {
    const size_t n = text.size();
    Kind previous = Kind::NONE, before = Kind::NONE;
    bool slash = false, valid = false;
    size_t i = 0;
    while (i < n) {
        const bool first = i == 0;
        size_t separator = std::u32string_view::npos;
        if (!first) {
            if (!is_separator(text[i]) || i + 1 == n) {
                return false;
            }
            separator = i;
            slash = slash || text[i] == U'/';
            ++i;
        }
        Piece piece{Kind::NONE, separator, i, i, i, false, false};
        Kind kind_before = previous;
        if (is_ascii_letter(text[i])) {
            while (i < n && is_ascii_letter(text[i])) {
                ++i;
            }
            valid = valid || (!first && previous == Kind::NUMBER);
            piece.kind = Kind::LETTERS;
            slash = false;
        } else if (is_ascii_digit(text[i])) {
            while (i < n && is_ascii_digit(text[i])) {
                ++i;
            }
            i = grouped_end(text, piece.from, i);
            piece.digits_end = i;
            if (!first) {
                valid = valid || previous == Kind::LETTERS || slash ||
                        (previous == Kind::NUMBER && before == Kind::NUMBER);
            }
            piece.valid_after_digits = valid;
            if (i < n && is_ascii_letter(text[i])) {
                while (i < n && is_ascii_letter(text[i])) {
                    ++i;
                }
                valid = true;
                kind_before = Kind::NUMBER;
                piece.kind = Kind::LETTERS;
            } else {
                piece.kind = Kind::NUMBER;
            }
            slash = false;
        } else {
            if (symbol_word(text[i]) == nullptr) {
                return false;
            }
            ++i;
            valid = valid || !first;
            piece.kind = Kind::NUMBER;
            slash = true;
        }
        piece.to = i;
        piece.valid = valid;
        if (!visit(piece)) {
            return false;
        }
        before = kind_before;
        previous = piece.kind;
    }
    return valid;
}

}  // namespace

std::optional<std::string> parse(std::u32string_view span, bool render) {
    if (span.empty()) {
        return std::nullopt;
    }
    std::string out;
    bool after_letters = false;
    const bool valid = walk_pieces(span, [&](const Piece & p) {
        if (!render) {
            return true;
        }
        const bool glued = after_letters && p.separator != std::u32string_view::npos && span[p.separator] == U' ';
        after_letters = p.kind == Kind::LETTERS && p.digits_end == p.from;
        if (p.separator != std::u32string_view::npos) {
            text::append_utf8(out, span[p.separator]);
        }
        if (p.digits_end > p.from) {
            std::string digits = slice(span, p.from, p.digits_end);
            const bool grouped = digits.find(',') != std::string::npos;
            digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
            // "Euro2024", "SUMMER2024": a year glued to a name.
            const bool year = glued && !grouped && p.to == p.digits_end && digits.size() == 4 &&
                              (digits.compare(0, 2, "19") == 0 || digits.compare(0, 2, "20") == 0);
            const std::vector<date::YearReading> years =
                year ? date::four_digit_year(span.substr(p.from, 4), [](size_t end) { return end == 4; })
                     : std::vector<date::YearReading>();
            const auto reading = cardinal::graph_with_and_best(digits);
            const std::optional<std::string> words =
                !years.empty() ? std::optional<std::string>(years.front().words)
                : (digits.size() <= 5 || grouped) && digits[0] != '0'
                    ? (reading ? std::optional<std::string>(reading->first) : std::nullopt)
                    : cardinal::single_digits(digits);
            if (!words) {
                return false;
            }
            out.append(*words);
            if (p.to > p.digits_end) {
                out.push_back(' ');
                append(out, span.substr(p.digits_end, p.to - p.digits_end));
            }
        } else if (p.kind == Kind::LETTERS) {
            append(out, span.substr(p.from, p.to - p.from));
        } else {
            out.append(*symbol_word(span[p.from]));
        }
        return true;
    });
    if (!valid) {
        return std::nullopt;
    }
    return out;
}

namespace {

// The span with a blank at every boundary; `at[i]` is where span[i] stands in it.
std::u32string spaced_copy(std::u32string_view span, std::vector<size_t> & at) {
    std::u32string spaced;
    at.clear();
    for (size_t i = 0; i < span.size(); ++i) {
        if (i > 0 && boundary(span[i - 1], span[i])) {
            spaced.push_back(U' ');
        }
        at.push_back(spaced.size());
        spaced.push_back(span[i]);
    }
    return spaced;
}

// Whether `parse(text.substr(0, e), false)` holds, for every e from 0 to the length, found in
// one walk: a shorter text is read like the longer one up to its last piece, which it cuts,
// and fails where the longer one fails (a mark that is no separator after a piece, an unknown
// symbol, a separator at its end).
std::vector<bool> prefixes_parsing(std::u32string_view text) {
    std::vector<bool> ok(text.size() + 1, false);
    walk_pieces(text, [&](const Piece & p) {
        for (size_t k = p.from; k < p.to; ++k) {
            ok[k + 1] = k < p.digits_end ? p.valid_after_digits : p.valid;
        }
        return true;
    });
    return ok;
}

// The reading of a span, given its spaced copy, whether each of them parses and where the
// span's first "/" stands (npos when none).
std::optional<Reading> serial_spaced(std::u32string_view span, std::u32string_view spaced, bool span_parses,
                                     bool spaced_parses, size_t slash_at) {
    if (span.size() < 2) {
        return std::nullopt;
    }
    if (slash_at != std::u32string_view::npos && slash_at != 0 && slash_at + 1 != span.size()) {
        const auto letters = [](std::u32string_view s) { return std::all_of(s.begin(), s.end(), is_ascii_letter); };
        if (letters(span.substr(0, slash_at)) && letters(span.substr(slash_at + 1))) {
            return std::nullopt;
        }
    }
    const size_t n = span.size();
    if (n >= 3 && span[n - 2] == U'^' && (span[n - 1] == U'2' || span[n - 1] == U'3')) {
        std::string text;
        if (!lazy::LAZY) {
            append(text, span.substr(0, n - 2));
            text.append(span[n - 1] == U'2' ? " squared" : " cubed");
        }
        return Reading{std::move(text), POWER_COST};
    }
    if (std::optional<std::string> text = parse_rendered(span, span_parses)) {
        return Reading{std::move(*text), CODE_COST};
    }
    if (spaced.size() == span.size()) {
        return std::nullopt;  // no boundary
    }
    if (std::optional<std::string> text = parse_rendered(spaced, spaced_parses)) {
        return Reading{std::move(*text), CODE_COST};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Reading> serial(std::u32string_view span) {
    std::vector<size_t> at;
    const std::u32string spaced = spaced_copy(span, at);
    return serial_spaced(span, spaced, parse(span, false).has_value(), parse(spaced, false).has_value(),
                         span.find(U'/'));
}

std::string tag(std::string_view text) {
    return name_field(text);
}

void Serial::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size()) {
        return;
    }
    size_t run = start;
    bool digit_or_symbol = false;
    const size_t limit = std::min(chars.size(), start + MAX_SPAN);
    for (; run < limit && !text::is_lattice_space(chars[run]); ++run) {
        digit_or_symbol = digit_or_symbol || is_ascii_digit(chars[run]) || is_symbol(chars[run]);
    }
    if (!digit_or_symbol) {
        return;
    }
    // The spaced copy of a shorter span is the start of the run's spaced copy, and whether a
    // span or its spaced copy parses is found for all of them in one walk each.
    std::vector<size_t> at;
    const std::u32string_view whole = chars.substr(start, run - start);
    const std::u32string spaced = spaced_copy(whole, at);
    const std::vector<bool> span_parses = prefixes_parsing(whole);
    const std::vector<bool> spaced_parses = prefixes_parsing(spaced);
    const size_t first_slash = whole.find(U'/');
    // 21st-century, 3rd-quarter: an ordinal before a hyphen stays an ordinal, so no code
    // reaches past that hyphen. The digits end inside the run, which holds the hyphen.
    size_t last_end = run;
    if (is_ascii_digit(chars[start]) && whole.find(U'-') != std::u32string_view::npos) {
        ordinal::ordinal_spans(chars, start, [&](size_t, size_t end, const std::string &) {
            if (char_at(chars, end, U'-')) {
                last_end = std::min(last_end, end);
            }
        });
    }
    for (size_t e = start + 2; e <= last_end; ++e) {
        if (!lazy::keep_end(chars, e)) {
            continue;
        }
        const size_t spaced_end = at[e - 1 - start] + 1;
        const std::u32string_view span_spaced = std::u32string_view(spaced).substr(0, spaced_end);
        const size_t slash_at = first_slash < e - start ? first_slash : std::u32string_view::npos;
        if (std::optional<Reading> r = serial_spaced(chars.substr(start, e - start), span_spaced,
                                                     span_parses[e - start], spaced_parses[spaced_end], slash_at)) {
            out.push_back({lazy::LAZY ? std::string() : tag(r->text), e, WEIGHT + r->weight, 0});
        }
    }
}

void Serial::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    if (std::optional<Reading> r = serial(chars.substr(start, candidate.end - start))) {
        candidate.text = tag(r->text);
    }
}

}  // namespace talvex_textnorm::lang::en::taggers::serial
