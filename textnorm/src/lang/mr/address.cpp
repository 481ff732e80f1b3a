/*
 * Reads a stretch of Marathi text as an address and pushes it as a measure tag with the units
 * "address". Two readers work independently: classify_place takes a text that closes with a listed
 * place name, with or without a postal code, while classify_keyword takes one that holds an
 * address keyword and searches for the cheapest reading of all its characters. keyword_bounds,
 * city_prefix_end and holds_amount push nothing; they only tell a caller where or whether such a
 * reading could apply. The word lists load on first use into function-local statics, and the
 * indexes refer back to them, so their order must not change afterwards.
 */
#include "address.h"

#include "../common.h"
#include "../gu/address.h"
#include "../gu/measure.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "numeric.h"
#include "serial.h"
#include "whitelist.h"
#include "../../text.h"

#include <algorithm>
#include <limits>

namespace talvex_textnorm::lang::mr::address {

namespace {

// A place reading costs this much plus the adjustments of its short numbers, however many words it
// has. A keyword reading starts at 1100000 and pays per piece: two plain words and one number come
// to 1100000 + 2 * 100000 + 500000 = 1800000, plus the number's adjustment.
constexpr int64_t PLACE_WEIGHT = 2100000;
constexpr int64_t KEYWORD_WEIGHT = 1100000;
constexpr int64_t WORD_COST = 100000;
constexpr int64_t DIGITS_COST = 500000;
// Subtracted from the weights of serial and ordinal candidates, so that inside an address they
// cost only what exceeds these bases.
constexpr int64_t SERIAL_BASE = 1110000;
constexpr int64_t ORDINAL_BASE = 1100100;
// The limit holds for each side of a keyword and for the words before a place name. The literal 6
// in keyword_begins_word and keyword_bounds is this value plus one and must change with it.
constexpr size_t MAX_WORDS = 5;
// The postpositions after which a number is no part of an address.
constexpr std::string_view POSTPOSITIONS[] = {"मध्ये", "ला", "ते", "पासून", "पर्यंत", "ने", "वर", "साली", "रोजी"};
constexpr size_t PIN_DIGITS = 6;
// The genitive endings that may stand between a count and a flat word ("85 m² चा फ्लॅट").
constexpr std::initializer_list<std::u32string_view> GENITIVES = {U"चा", U"ची", U"चे", U"च्या"};

// The names are views, so the data they point into has to outlive them. Cities come before states,
// and a position in this list serves as the name's identity in city_index and classify_place.
const std::vector<std::string_view> & places() {
    static const std::vector<std::string_view> PLACES = [] {
        std::vector<std::string_view> names = gu::lines(data("mr-cities.txt"));
        for (const std::string_view s : gu::lines(data("mr-states.txt"))) {
            names.push_back(s);
        }
        return names;
    }();
    return PLACES;
}

// Place-name positions in `places()` by first character.
const std::unordered_map<char32_t, std::vector<size_t>> & city_index() {
    static const std::unordered_map<char32_t, std::vector<size_t>> INDEX = [] {
        std::unordered_map<char32_t, std::vector<size_t>> index;
        for (size_t i = 0; i < places().size(); ++i) {
            index[common::first_char(places()[i])].push_back(i);
        }
        return index;
    }();
    return INDEX;
}

// Returns a reference, which is why the empty result is a static rather than a temporary.
const std::vector<size_t> & starts(char32_t c) {
    static const std::vector<size_t> NONE;
    const auto it = city_index().find(c);
    return it == city_index().end() ? NONE : it->second;
}

const std::vector<std::string_view> & keyword_lines() {
    static const std::vector<std::string_view> LINES = gu::lines(data("mr-address-keywords.txt"));
    return LINES;
}

const gu::address::KeywordIndex & keywords() {
    static const gu::address::KeywordIndex INDEX = [] {
        gu::address::KeywordIndex index;
        for (const std::string_view k : keyword_lines()) {
            index.insert(k);
        }
        return index;
    }();
    return INDEX;
}

// The dot and the danda (0x0964) part words here, for counting and for finding keyword edges. The
// search in classify_keyword is stricter about what a blank is and takes a dot as an ordinary word
// character.
bool separator(char32_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == ',' || c == '.' || c == 0xA0 || c == 0x0964;
}

std::optional<std::string_view> letter_word(char32_t c) {
    return serial::letter(c);
}

// More than three digits are read one by one; up to three are read as a number. If enumerate
// offers several readings the last one stays, and classify_place keeps the last adjustment in the
// same way, so words and cost belong to the same reading. Nothing is returned when a short text
// holds a non-digit or enumerate offers no reading.
std::optional<std::string> code_num(std::string_view digits) {
    if (char_count(digits) > 3) {
        return numbers::digitwise(digits);
    }
    const std::u32string chars = text::decode_utf8(digits);
    if (!all_digits(digits)) {
        return std::nullopt;
    }
    std::optional<std::string> words;
    numbers::enumerate(chars.data(), chars.size(), [&words](std::string w, int64_t) { words = std::move(w); });
    return words;
}

// The whole address goes into the one integer field as finished words, so numbers, names and
// commas must already be in spoken form and order.
std::string address_tag(std::string_view words) {
    std::string out = "measure { units: \"address\" cardinal { ";
    common::field(out, "integer", words);
    return out + " } preserve_order: true }";
}

// The number of words (pieces between separators) of `text`.
size_t word_count(std::string_view text) {
    // Runs of separators count once: "12, MG" gives 2, since the comma and the blank only end the
    // first word.
    size_t words = 0;
    bool in_word = false;
    for (const char32_t c : text::decode_utf8(text)) {
        if (separator(c)) {
            in_word = false;
        } else if (!in_word) {
            in_word = true;
            ++words;
        }
    }
    return words;
}

}  // namespace

namespace {

// Whether a keyword begins one of the first six words of `text`; read on the bytes, so that
// the common text without one is not cut into characters.
bool keyword_begins_word(std::string_view text) {
    size_t word = 0;
    bool after_separator = true;
    for (size_t at = 0, next = 0; at < text.size() && word < 6; at = next) {
        const char32_t c = text::next_char(text, next);
        const bool word_start = after_separator && !separator(c);
        after_separator = separator(c);
        if (!word_start) {
            continue;
        }
        // At most five words may stand before a keyword, so the sixth word is the last that can
        // begin one.
        ++word;
        for (const std::string_view k : keywords().bucket(c)) {
            if (common::starts_with(text.substr(at), k)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Gives byte positions: the first is the smallest end of a keyword found, the second the furthest
// point a reading around one may reach. With a keyword K, "a K b c" gives 3 and 7; "a K b c d e f
// g" gives 3 and 14, the start of the sixth word after K. The range is only an outer limit, as the
// span is not checked here for counts before the keyword or for a complete reading.
std::optional<std::pair<size_t, size_t>> keyword_bounds(std::string_view text) {
    if (!keyword_begins_word(text)) {
        return std::nullopt;
    }
    const Chars cut(text);
    const std::u32string & chars = cut.cps;
    const std::vector<size_t> & offsets = cut.offsets;
    std::optional<std::pair<size_t, size_t>> bounds;
    size_t word = 0;
    for (size_t i = 0; i < chars.size() && word < 6; ++i) {
        if (separator(chars[i]) || (i > 0 && !separator(chars[i - 1]))) {
            continue;
        }
        ++word;
        const size_t s = offsets[i];
        for (const std::string_view k : keywords().bucket(chars[i])) {
            if (!common::starts_with(text.substr(s), k)) {
                continue;
            }
            const size_t low = s + k.size();
            // When no separator follows, the keyword can count as a whole word only if the text is
            // cut right after it, so the range stays a single point.
            size_t high = low;
            // Turns the byte position into a character index; offsets is ascending, so a binary
            // search will do.
            const size_t at = static_cast<size_t>(std::lower_bound(offsets.begin(), offsets.end(), low) - offsets.begin());
            if (at < chars.size() && separator(chars[at])) {
                high = text.size();
                size_t after = 0;
                // The first character looked at is the separator itself, so the look back at j - 1
                // happens only from the next one on.
                for (size_t j = at; j < chars.size(); ++j) {
                    if (!separator(chars[j]) && separator(chars[j - 1]) && ++after == 6) {
                        high = offsets[j];
                        break;
                    }
                }
            }
            // Several keywords widen one common range instead of giving one range each.
            bounds = bounds ? std::make_pair(std::min(bounds->first, low), std::max(bounds->second, high))
                            : std::make_pair(low, high);
        }
    }
    return bounds;
}

// Tells whether a number stands before a word of area, length, money or a listed unit. Unit keys
// of a single ASCII letter are left out, so a key such as "m" would not turn "12 m" into an
// amount.
bool holds_amount(std::string_view text) {
    static const std::vector<std::string_view> WORDS = [] {
        std::vector<std::string_view> words = {"चौरस", "चौ.फूट", "फूट", "मीटर", "लाख", "कोटी", "रुपये", "रु."};
        for (const gu::Row & row : gu::rows(data("mr-units.tsv"))) {
            if (!(row.key.size() == 1 && common::is_ascii_letter(row.key[0]))) {
                words.push_back(row.key);
            }
        }
        return words;
    }();
    return gu::measure::number_before_words(text, WORDS, {}, 0x0966);
}

// The result is either the full length of the text or nothing; it never points at the end of the
// name.
std::optional<size_t> city_prefix_end(std::string_view text) {
    for (size_t p = 0; p < text.size(); ++p) {
        // Stepping by bytes is fine here, because a blank byte never occurs inside a multibyte
        // UTF-8 character.
        if (p > 0 && text[p - 1] != ' ') {
            continue;
        }
        for (const size_t entry : starts(common::first_char(text.substr(p)))) {
            const std::string_view name = places()[entry];
            if (!common::starts_with(text.substr(p), name)) {
                continue;
            }
            // The search covers the whole text and not just position p, and the name must end at a
            // blank, a comma or the end of the text. With पुणे listed, "पुणेकर पुणे" fails at the
            // first occurrence and succeeds at the second.
            for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
                const size_t after = at + name.size();
                if ((at == 0 || text[at - 1] == ' ') &&
                    (after == text.size() || text[after] == ' ' || text[after] == ',')) {
                    return text.size();
                }
            }
        }
    }
    return std::nullopt;
}

// Pushes at most one candidate for each listed name, but several names in one text may each give
// their own. A bare place name passes too, with no words before it and the plain PLACE_WEIGHT.
void classify_place(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    std::vector<size_t> noted;
    for (size_t p = 0; p < text.size(); ++p) {
        if (p > 0 && text[p - 1] != ' ') {
            continue;
        }
        for (const size_t entry : starts(common::first_char(text.substr(p)))) {
            if (common::starts_with(text.substr(p), places()[entry])) {
                noted.push_back(entry);
            }
        }
    }
    // A name that occurs twice was noted twice; without this step its candidate would be pushed
    // twice. Sorting also makes the candidates follow the order of the list.
    std::sort(noted.begin(), noted.end());
    noted.erase(std::unique(noted.begin(), noted.end()), noted.end());
    for (const size_t entry : noted) {
        const std::string_view name = places()[entry];
        for (size_t p = text.find(name); p != std::string_view::npos; p = text.find(name, p + 1)) {
            if (p > 0 && text[p - 1] != ' ') {
                continue;
            }
            const size_t q = p + name.size();
            std::string_view pin;
            if (q != text.size()) {
                // An unchanged length means that no postal code mark was taken off. Then, or when
                // the rest is not exactly six digits, this occurrence does not close the address
                // and the next one is tried.
                pin = common::after_pin_mark(text.substr(q));
                if (pin.size() == text.size() - q || char_count(pin) != PIN_DIGITS || !all_digits(pin)) {
                    continue;
                }
            }
            std::vector<std::pair<std::string_view, bool>> words;  // piece, comma after it
            // Leaves out the blank before the name, which would otherwise produce an empty last
            // piece and reject the text.
            std::string_view before = p > 0 ? text.substr(0, p - 1) : std::string_view();
            bool rejected = false;
            bool first_number = false;
            int64_t cost = 0;
            size_t start = 0;
            // Running up to and including the length lets the last piece through. Two blanks in a
            // row, a leading blank or a lone comma leave an empty piece, which rejects this
            // occurrence.
            while (p > 0 && start <= before.size()) {
                const size_t blank = std::min(before.find(' ', start), before.size());
                std::string_view piece = before.substr(start, blank - start);
                start = blank + 1;
                const bool comma = common::ends_with(piece, ",");
                if (comma) {
                    piece.remove_suffix(1);
                }
                if (piece.empty()) {
                    rejected = true;
                    break;
                }
                if (all_digits(piece)) {
                    const std::u32string digits = text::decode_utf8(piece);
                    // Becomes true only if the very first piece is a number; such a text may have
                    // six words before the name instead of five.
                    first_number = first_number || words.empty();
                    // Short numbers add their adjustment and may not start with a zero, so "05"
                    // rejects while "0" is allowed. Longer ones are read digit by digit at no
                    // extra cost.
                    if (digits.size() <= 3) {
                        if (digits.size() > 1 && is_zero(digits[0])) {
                            rejected = true;
                            break;
                        }
                        std::optional<int64_t> adjustment;
                        numbers::enumerate(digits.data(), digits.size(),
                                           [&adjustment](std::string, int64_t w) { adjustment = w; });
                        if (!adjustment) {
                            rejected = true;
                            break;
                        }
                        cost += *adjustment;
                    }
                } else {
                    // A piece that mixes in digits or separators, such as "12A" or "चौ.फूट", is
                    // left to other readings.
                    for (const char32_t c : text::decode_utf8(piece)) {
                        rejected = rejected || is_digit(c) || separator(c);
                    }
                    if (rejected) {
                        break;
                    }
                }
                words.push_back({piece, comma});
            }
            // A number before a postposition is no house number: "2024 मध्ये मुंबई".
            for (size_t i = 0; i + 1 < words.size() && !rejected; ++i) {
                // A comma after the number lifts this check, as the number then does not belong to
                // the following word.
                rejected = all_digits(words[i].first) && !words[i].second &&
                           std::find(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), words[i + 1].first) !=
                               std::end(POSTPOSITIONS);
            }
            if (rejected) {
                continue;
            }
            // Later occurrences of the same name have even more words before them, so the search
            // for this name ends here.
            if (words.size() > (first_number ? MAX_WORDS + 1 : MAX_WORDS)) {
                break;
            }
            push(out, end, PLACE_WEIGHT + cost, MEASURE, [&] {
                std::string spoken;
                for (const auto & w : words) {
                    // For "12, गांधी चौक, पुणे" the pieces are 12 with a comma, गांधी, and चौक
                    // with a comma; the result is the words for 12, then ", गांधी चौक, पुणे".
                    spoken += all_digits(w.first) ? code_num(w.first).value_or("") : std::string(w.first);
                    spoken += w.second ? ", " : " ";
                }
                spoken += name;
                if (!pin.empty()) {
                    spoken += " " + numbers::digitwise(pin).value_or("");
                }
                return address_tag(spoken);
            });
            break;
        }
    }
}

// First looks for a usable keyword, then runs a shortest-path search over character positions,
// where every piece read is a step from one position to a later one. Nothing is pushed if the
// steps cannot cover the whole text.
void classify_keyword(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Chars cut(text);
    const std::u32string & chars = cut.cps;
    const std::vector<size_t> & offsets = cut.offsets;
    const size_t n = text.size();
    // Gives the character that starts at byte b, or a null character at the end of the text or off
    // a character boundary; a null character is no separator.
    const auto char_at = [&](size_t b) {
        const size_t i = static_cast<size_t>(std::lower_bound(offsets.begin(), offsets.end(), b) - offsets.begin());
        return i < chars.size() && offsets[i] == b ? chars[i] : U'\0';
    };
    const auto before_char = [&](size_t b) {
        const size_t i = static_cast<size_t>(std::lower_bound(offsets.begin(), offsets.end(), b) - offsets.begin());
        return i > 0 ? chars[i - 1] : U'\0';
    };
    bool found = false;
    for (const std::string_view k : keyword_lines()) {
        for (size_t o = text.find(k); o != std::string_view::npos && !found; o = text.find(k, o + 1)) {
            const size_t e = o + k.size();
            // The keyword must be a whole word, must not be the entire text, may have at most five
            // words on either side, and must not follow a count. A genitive may stand between
            // count and keyword and still blocks it.
            found = (o == 0 || (separator(before_char(o)) &&
                                !common::ends_in_count(text::decode_utf8(text.substr(0, o)), 0x0966, GENITIVES))) &&
                    (e == n || separator(char_at(e))) && !(o == 0 && e == n) &&
                    word_count(text.substr(0, o)) <= MAX_WORDS && word_count(text.substr(e)) <= MAX_WORDS;
        }
        if (found) {
            break;
        }
    }
    if (!found) {
        return;
    }
    // The cheapest reading of the text up to one character position. A negative kind means that
    // the position has not been reached; prev is where the last piece began.
    struct Cell {
        int64_t cost = std::numeric_limits<int64_t>::max();
        size_t prev = 0;
        int kind = -1;
        std::string words;  // the piece's words (tag building only)
    };
    std::vector<Cell> cells(chars.size() + 1);
    cells[0].cost = 0;
    const auto offer = [&cells](size_t to, size_t from, int64_t cost, int kind, std::string words) {
        // On equal cost the earlier offer stays, so the order in which pieces are offered decides
        // ties.
        if (cells[to].kind < 0 || cost < cells[to].cost) {
            cells[to] = {cost, from, kind, std::move(words)};
        }
    };
    const auto piece_text = [&](size_t a, size_t b) { return text.substr(offsets[a], offsets[b] - offsets[a]); };
    const auto lattice_white = [](char32_t c) { return text::is_lattice_space(c); };
    const auto word_char = [](char32_t c) {
        return !is_digit(c) && !letter_word(c) && c != '-' && c != '/' && !text::is_lattice_space(c) && c != ',';
    };
    // Marks the start as reached; without it the loop below would skip every position.
    cells[0].kind = 9;
    // Every offer goes to a position after p, so the cell at p is final by the time it is read.
    for (size_t p = 0; p < chars.size(); ++p) {
        if (cells[p].kind < 0) {
            continue;
        }
        const int64_t c = cells[p].cost;
        const char32_t ch = chars[p];
        if (ch == ' ') {
            offer(p + 1, p, c, 0, " ");
        }
        size_t w = p;
        while (w < chars.size() && lattice_white(chars[w])) {
            ++w;
        }
        // Swallows blanks before a comma. In "चौक , पुणे" the blank offers the position after the
        // comma first; the comma alone offers it later at the same cost and loses, so no blank is
        // spoken before the comma.
        if (w < chars.size() && chars[w] == ',') {
            offer(w + 1, p, c, 1, ",");
        }
        if (const std::optional<std::string_view> name = letter_word(ch)) {
            offer(p + 1, p, c, 4, lazy::tag([&] { return " " + std::string(*name); }));
            // A run of two or more letters stays as written: it is offered before the second
            // letter's own name at equal cost and so wins the tie. A single letter gets its spoken
            // name.
            for (size_t r = p + 1; r < chars.size() && letter_word(chars[r]); ++r) {
                offer(r + 1, p, c, 3, lazy::tag([&] { return " " + std::string(piece_text(p, r + 1)); }));
            }
        }
        // A dash between blanks before a postal code parts it from the place and is not said
        // (पुणे - 411001).
        const bool before_pin = p > 0 && chars[p - 1] == ' ' && common::pin_code(chars, p + 2, {}, {}, true, 0x0966);
        // The silent dash is still offered as an empty piece, since otherwise no path would lead
        // past it. A slash is spoken in either case.
        if (ch == '-' || ch == '/') {
            offer(p + 1, p, c, 5, ch == '/' ? " बटे" : before_pin ? "" : " हायफन");
        }
        if (word_char(ch)) {
            // Every prefix is offered, but each piece costs WORD_COST, so splitting a word in two
            // costs 200000 instead of 100000 and the whole word wins.
            for (size_t r = p; r < chars.size() && word_char(chars[r]); ++r) {
                offer(r + 1, p, c + WORD_COST, 2, lazy::tag([&] {
                          const std::string_view word = piece_text(p, r + 1);
                          return " " + std::string(whitelist::expansion(word).value_or(word));
                      }));
            }
        }
        if (is_digit(ch)) {
            // Every length is offered, and the cost per piece favours one number over several. A
            // run such as "05" has no reading of its own as a number and is joined from the single
            // digits 0 and 5.
            for (size_t r = p; r < chars.size() && is_digit(chars[r]); ++r) {
                const size_t k = r - p + 1;
                const std::string_view run = piece_text(p, r + 1);
                if (k >= 4) {
                    offer(r + 1, p, c + DIGITS_COST, 6, lazy::tag([&] { return " " + code_num(run).value_or(""); }));
                } else if (k == 1 || !is_zero(ch)) {
                    numbers::enumerate(chars.data() + p, k, [&](std::string words, int64_t adj) {
                        offer(r + 1, p, c + DIGITS_COST + adj, 6, lazy::tag([&] { return " " + words; }));
                    });
                }
            }
        }
        // Tries every segment from here up to a blank or comma as a serial, which needs both a
        // digit and a letter, and, if it starts with a digit, as an ordinal.
        if (is_digit(ch) || common::is_ascii_letter(ch) || serial::marathi_letter(ch)) {
            bool digit = false;
            bool letter = false;
            bool codable = true;
            for (size_t r = p; r < chars.size(); ++r) {
                const char32_t x = chars[r];
                if (text::is_lattice_space(x) || x == ',') {
                    break;
                }
                digit = digit || is_digit(x);
                letter = letter || common::is_ascii_letter(x) || serial::marathi_letter(x);
                // Once a character outside digits, letters, dash and slash appears, no longer
                // segment can be a serial; the loop goes on for the ordinals.
                codable = codable && (is_digit(x) || common::is_ascii_letter(x) || serial::marathi_letter(x) ||
                                      x == '-' || x == '/');
                const std::string_view segment = piece_text(p, r + 1);
                std::vector<lattice::Candidate> list;
                if (codable && digit && letter) {
                    serial::classify(segment, 0, list);
                    for (const lattice::Candidate & cand : list) {
                        if (cand.id == SERIAL) {
                            offer(r + 1, p, c + cand.weight - SERIAL_BASE, 8, lazy::tag([&] {
                                      // Cuts 7 bytes from the front and 1 from the back of the
                                      // serial's tag to get at its words, as 20 and 3 do for the
                                      // ordinal below. Both depend on the exact form of the tags
                                      // written by those classifiers and must follow any change to
                                      // it.
                                      return " " + common::nbsp_as_space(cand.text.substr(7, cand.text.size() - 8));
                                  }));
                        }
                    }
                    list.clear();
                }
                if (is_digit(ch)) {
                    numeric::classify(segment, 0, list);
                    for (const lattice::Candidate & cand : list) {
                        if (cand.id == ORDINAL) {
                            offer(r + 1, p, c + cand.weight - ORDINAL_BASE, 7, lazy::tag([&] {
                                      const std::string & t = cand.text;
                                      return " " + common::nbsp_as_space(t.substr(20, t.size() - 23));
                                  }));
                        }
                    }
                }
            }
        }
    }
    if (cells[chars.size()].kind < 0) {
        return;
    }
    push(out, end, cells[chars.size()].cost + KEYWORD_WEIGHT, MEASURE, [&] {
        std::vector<const std::string *> pieces;
        // Walks back from the end through prev, so the pieces arrive last first and are joined in
        // reverse. The walk ends because prev is smaller than its own position.
        for (size_t at = chars.size(); at > 0; at = cells[at].prev) {
            pieces.push_back(&cells[at].words);
        }
        std::string words;
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            words += **it;
        }
        // Spoken pieces bring their own leading blank, which the first one does not need.
        if (common::starts_with(words, " ")) {
            words.erase(0, 1);
        }
        return address_tag(words);
    });
}

}  // namespace talvex_textnorm::lang::mr::address
