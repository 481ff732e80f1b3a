#include "serial.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "trie.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::hi::serial {

namespace {

constexpr int64_t BASE = 1110000;
constexpr int64_t POWER_STEP = 1000000;

using Words = std::vector<std::string_view>;

const Words & devanagari() {
    static const Words PIECES = lines_of("hi-devanagari-pieces.txt");
    return PIECES;
}

const std::unordered_set<char32_t> & dev_single() {
    static const std::unordered_set<char32_t> SET = [] {
        std::unordered_set<char32_t> set;
        for (std::string_view p : devanagari()) {
            const std::u32string c = text::decode_utf8(p);
            if (c.size() == 1) {
                set.insert(c[0]);
            }
        }
        return set;
    }();
    return SET;
}

// The pieces by their last character: a nukta letter is filed under the nukta.
const std::unordered_map<char32_t, Words> & dev_endings() {
    static const std::unordered_map<char32_t, Words> INDEX = [] {
        std::unordered_map<char32_t, Words> index;
        for (std::string_view p : devanagari()) {
            index[common::last_char(p)].push_back(p);
        }
        return index;
    }();
    return INDEX;
}

const trie::Trie & dev_trie() {
    static const trie::Trie TRIE = trie::Trie::from_keys(devanagari());
    return TRIE;
}

const std::unordered_set<std::string_view> & excluded_suffixes() {
    static const std::unordered_set<std::string_view> SET = [] {
        std::unordered_set<std::string_view> set;
        for (std::string_view line : lines_of("hi-ordinal-suffixes.txt")) {
            set.insert(line);
        }
        for (const char * name : {"hi-ordinal-variants.tsv", "hi-units.tsv"}) {
            common::for_each_line(data(name), [&](std::string_view line) {
                const size_t tab = line.find('\t');
                if (tab != std::string_view::npos) {
                    set.insert(line.substr(0, tab));
                }
            });
        }
        return set;
    }();
    return SET;
}

bool latin(char32_t c) {
    return common::is_ascii_letter(c);
}

std::optional<std::string> letter_name(char32_t c) {
    static const TextMap LETTERS = map_of("hi-letters.tsv");
    const char lower = static_cast<char>(c | 0x20);
    const std::optional<std::string_view> name = find(LETTERS, std::string_view(&lower, 1));
    if (!name) {
        return std::nullopt;
    }
    return std::string(*name);
}

void emit(std::vector<lattice::Candidate> & out, size_t end, int64_t cost, const std::string & words) {
    out.push_back({lazy::tag([&] { return "name: \"" + common::nbsp_for_blanks(words) + "\""; }), end, cost + BASE, SERIAL});
}

// The readings of one piece of a code.
numbers::Readings piece_readings(std::string_view piece) {
    const std::u32string chars = text::decode_utf8(piece);
    if (all_digits(piece)) {
        return numbers::code_num(piece);
    }
    bool letters = true;
    for (char32_t c : chars) {
        letters = letters && latin(c);
    }
    if (letters) {
        std::string words;
        if (lazy::BUILD) {
            for (char32_t c : chars) {
                words += words.empty() ? "" : " ";
                words += *letter_name(c);
            }
        }
        return {{words, 0}};
    }
    // The most Devanagari pieces a cut of the whole piece can hold.
    std::vector<int> count(piece.size() + 1, -1);
    count[0] = 0;
    for (size_t at = 0; at < piece.size(); ++at) {
        if (count[at] < 0) {
            continue;
        }
        for (size_t n : dev_trie().prefix_lengths(piece.substr(at))) {
            count[at + n] = std::max(count[at + n], count[at] + 1);
        }
    }
    if (count[piece.size()] >= 2) {
        return {{lazy::BUILD ? std::string(piece) : std::string(), 0}};
    }
    static const TextMap SYMBOLS = map_of("hi-serial-symbols.tsv");
    if (const std::optional<std::string_view> symbol = find(SYMBOLS, piece)) {
        return {{lazy::BUILD ? std::string(*symbol) : std::string(), 0}};
    }
    return {};
}

// The readings of a piece, kept while the tag text is not written: the spans of one start
// share all their pieces but the last, so each piece is read once instead of at every end.
const numbers::Readings & cached_piece_readings(std::string_view piece) {
    thread_local numbers::Readings built;
    if (lazy::BUILD) {
        built = piece_readings(piece);
        return built;
    }
    constexpr size_t MAX_CACHED = 256;
    thread_local std::unordered_map<std::string, numbers::Readings> cache;
    if (cache.size() >= MAX_CACHED) {
        cache.clear();
    }
    const auto found = cache.find(std::string(piece));
    if (found != cache.end()) {
        return found->second;
    }
    return cache.emplace(std::string(piece), piece_readings(piece)).first->second;
}

// A version, "v" and two to four numbers with points ("v2.3.1"): वी दो डॉट तीन डॉट एक.
numbers::Readings version(std::string_view span) {
    if (span.size() < 4 || (span[0] != 'v' && span[0] != 'V')) {
        return {};
    }
    const std::vector<std::string_view> parts = common::split(span.substr(1), '.');
    if (parts.size() < 2 || parts.size() > 4) {
        return {};
    }
    numbers::Readings readings = {{"वी", 0}};
    numbers::Readings next;
    for (size_t i = 0; i < parts.size(); ++i) {
        const numbers::Readings own = all_digits(parts[i]) ? numbers::code_num(parts[i]) : numbers::Readings();
        next.clear();
        for (const numbers::Reading & r0 : readings) {
            for (const numbers::Reading & r1 : own) {
                next.emplace_back(lazy::BUILD ? r0.first + (i == 0 ? " " : " डॉट ") + r1.first : std::string(),
                                  r0.second + r1.second);
            }
        }
        readings.swap(next);
    }
    return readings;
}

}  // namespace

bool is_alpha(char32_t c) {
    // No Devanagari piece holds an ASCII character.
    return latin(c) || (c >= 0x80 && dev_single().count(c) > 0);
}

numbers::Readings core(std::string_view text) {
    struct Piece {
        std::string_view joiner;
        std::string_view text;
    };
    thread_local std::vector<Piece> pieces;
    pieces.clear();
    size_t start = 0;
    std::string_view joiner;
    // The character before the current one inside the piece; 0 after a separator.
    char32_t previous = 0;
    size_t pos = 0;
    thread_local std::u32string chars;
    common::decode_into(chars, text);
    for (const char32_t c : chars) {
        const size_t length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        if (c == '-' || c == '/') {
            if (pos == start) {
                return {};
            }
            pieces.push_back({joiner, text.substr(start, pos - start)});
            joiner = text.substr(pos, 1);
            start = pos + 1;
            previous = 0;
            pos += 1;
            continue;
        }
        if (previous != 0) {
            const char32_t p = previous;
            // A cut between a letter and a digit, either way round: each side is tested only
            // when the other holds.
            const auto letter_like = [&] {
                bool like = is_alpha(p);
                if (!like) {
                    const std::string_view so_far = text.substr(start, pos - start);
                    const auto endings = dev_endings().find(p);
                    if (endings != dev_endings().end()) {
                        for (std::string_view dev : endings->second) {
                            like = like || common::ends_with(so_far, dev);
                        }
                    }
                }
                return like;
            };
            const auto starts_letter = [&] { return is_alpha(c) || dev_trie().starts_with_key(text.substr(pos)); };
            if ((is_digit(c) && letter_like()) || (is_digit(p) && starts_letter())) {
                pieces.push_back({joiner, text.substr(start, pos - start)});
                joiner = " ";
                start = pos;
            }
        }
        previous = c;
        pos += length;
    }
    if (pos == start) {
        return {};
    }
    pieces.push_back({joiner, text.substr(start)});
    if (pieces.size() < 2) {
        return {};
    }
    // A code that turns from letters to digits and back more than once ("HX7K29") reads its
    // digits one by one: एच एक्स सात के दो नौ.
    const bool booking =
        pieces.size() >= 4 && std::all_of(pieces.begin(), pieces.end(), [&](const Piece & p) {
            return (p.joiner.empty() || p.joiner == " ") && !(all_digits(p.text) && starts_with_zero(p.text));
        });
    numbers::Readings readings = {{std::string(), 0}};
    numbers::Readings next;
    numbers::Readings spelled;
    for (const Piece & piece : pieces) {
        if (booking && all_digits(piece.text)) {
            spelled = {{lazy::BUILD ? *numbers::digitwise(piece.text) : std::string(), 0}};
        }
        const numbers::Readings & own = booking && all_digits(piece.text) ? spelled : cached_piece_readings(piece.text);
        next.clear();
        for (const numbers::Reading & r0 : readings) {
            for (const numbers::Reading & r1 : own) {
                next.emplace_back(lazy::BUILD ? r0.first + std::string(piece.joiner) + r1.first : std::string(),
                                  r0.second + r1.second);
            }
        }
        readings.swap(next);
        if (readings.empty()) {
            break;
        }
    }
    return readings;
}

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    // A power written raised ("x²", "10⁶", "10⁻³") reads as one written with a caret.
    if (const std::optional<std::string> caret = common::raised_power(text::decode_utf8(span))) {
        classify(*caret, end, out);
        return;
    }
    // A number in e-notation: 1e-3 एक गुणा दस टु द पावर माइनस तीन.
    const std::optional<std::string> scientific =
        common::e_notation_reading(span, "दशमलव", "गुणा", "दस टु द पावर", "माइनस", [](std::string_view digits) {
            const numbers::Readings readings = numbers::readings(digits);
            const auto best = std::min_element(readings.begin(), readings.end(),
                                               [](const auto & a, const auto & b) { return a.second < b.second; });
            return best == readings.end() ? std::nullopt : std::optional(best->first);
        });
    if (scientific) {
        emit(out, end, 0, *scientific);
        return;
    }
    // Kept between calls so that a span read at each of its ends allocates once.
    thread_local std::u32string chars;
    common::decode_into(chars, span);
    bool digit = false;
    bool all_digit = true;
    bool blank = false;
    bool word = true;
    bool has_letter = false;
    // Pieces are cut at a hyphen or slash and between a letter or Devanagari piece and a
    // digit: a span of ASCII digits and other marks is one piece, which is no code.
    bool cut = false;
    for (char32_t c : chars) {
        cut = cut || c == '-' || c == '/' || c >= 0x80 || latin(c);
        digit = digit || is_digit(c);
        all_digit = all_digit && is_digit(c);
        blank = blank || text::is_lattice_space(c);
        word = word && (latin(c) || c == '-' || c == '/');
        has_letter = has_letter || latin(c);
    }
    if ((!digit && span.find_first_of("^-/") == std::string_view::npos) || all_digit || chars.size() < 2 || blank ||
        (word && has_letter)) {
        return;
    }
    // Until the pieces are read, only a power emits; the screens between here and there
    // only refuse, so a span with neither a cut nor a caret has no candidate.
    const size_t caret = span.find('^');
    if (!cut && caret == std::string_view::npos) {
        return;
    }
    const size_t x = chars.find_first_of(U"xX");
    if (x != std::u32string::npos && x > 0 && x + 1 < chars.size()) {
        bool digits_around = true;
        for (size_t i = 0; i < chars.size(); ++i) {
            digits_around = digits_around && (i == x || is_digit(chars[i]));
        }
        if (digits_around) {
            return;
        }
    }
    // Digits before an ordinal ending or a unit ("21वीं", "5kg") are no code; a lone x is a letter (2x).
    size_t k = 0;
    for (size_t i = 0; i < chars.size() && is_digit(chars[i]); ++i) {
        k += chars[i] < 0x80 ? 1 : chars[i] < 0x800 ? 2 : chars[i] < 0x10000 ? 3 : 4;
        if (excluded_suffixes().count(span.substr(k)) > 0 && span.substr(k) != "x") {
            return;
        }
    }
    if (std::count(chars.begin(), chars.end(), U'/') == 2) {
        const size_t a = chars.find(U'/');
        const size_t b = chars.find(U'/', a + 1);
        const std::u32string_view v(chars);
        const std::u32string_view p0 = v.substr(0, a), p1 = v.substr(a + 1, b - a - 1), p2 = v.substr(b + 1);
        const auto digits_only = [](std::u32string_view p) {
            for (char32_t c : p) {
                if (!is_digit(c)) {
                    return false;
                }
            }
            return true;
        };
        if (digits_only(p0) && digits_only(p1) && digits_only(p2) && (p0.size() == 1 || p0.size() == 2) &&
            (p1.size() == 1 || p1.size() == 2) && p2.size() == 4) {
            return;
        }
    }
    if (caret != std::string_view::npos) {
        const std::string_view base = span.substr(0, caret);
        const std::string_view exponent = span.substr(caret + 1);
        const std::u32string base_chars = text::decode_utf8(base);
        if (base_chars.size() == 1 && latin(base_chars[0])) {
            const std::string name = lazy::BUILD ? *letter_name(base_chars[0]) : std::string();
            if (exponent == "2" || exponent == "२") {
                emit(out, end, 0, lazy::tag([&] { return name + " का वर्ग"; }));
            }
            if (exponent == "3" || exponent == "३") {
                emit(out, end, 0, lazy::tag([&] { return name + " का घन"; }));
            }
            for (const numbers::Reading & r : numbers::code_num(exponent)) {
                emit(out, end, r.second + POWER_STEP, lazy::tag([&] { return name + " की घात " + r.first; }));
            }
        }
        static const TextMap POWERS = map_of("hi-powers.tsv");
        const std::optional<std::string_view> power = find(POWERS, span.substr(caret));
        // A negative exponent: "10^-3" is दस टु द पावर माइनस तीन.
        const bool negative = common::starts_with(exponent, "-");
        const numbers::Readings exponents = numbers::code_num(negative ? exponent.substr(1) : exponent);
        for (const numbers::Reading & b : numbers::code_num(base)) {
            if (power) {
                emit(out, end, b.second - POWER_STEP, lazy::tag([&] { return b.first + std::string(*power); }));
            }
            for (const numbers::Reading & e : exponents) {
                emit(out, end, b.second + e.second + POWER_STEP, lazy::tag([&] {
                    return b.first + " टु द पावर " + (negative ? "माइनस " : "") + e.first;
                }));
            }
        }
    }
    if (!cut) {
        return;
    }
    for (const numbers::Reading & r : version(span)) {
        emit(out, end, r.second, r.first);
    }
    for (const numbers::Reading & r : core(span)) {
        emit(out, end, r.second, r.first);
    }
}

}  // namespace talvex_textnorm::lang::hi::serial
