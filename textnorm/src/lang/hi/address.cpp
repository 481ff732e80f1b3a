/*
 * Finds readings for a span of Hindi text that looks like an address and adds them as measure
 * candidates. One route wants a state or city name at the end of the span, with or without a PIN
 * code, and reads the words before it one by one. The other wants a context word set apart within
 * the span and searches for the cheapest way to cut the span into numbers, letters, codes and
 * words. `classify_address` always tries the first and lets the second run only on short spans
 * that do not look like a time, a price or a measurement. While `lazy::BUILD` is false, weights
 * are computed but the words stay empty.
 */
#include "address.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numbers.h"
#include "numeric.h"
#include "serial.h"
#include "whitelist.h"

#include <algorithm>
#include <string>

namespace talvex_textnorm::lang::hi::measure {

namespace {

using Words = std::vector<std::string_view>;

// Each route adds its own constant to the summed cost of its pieces, so the two compare through
// these weights.
constexpr int64_t PLACE_WEIGHT = 2100000;
constexpr int64_t LATTICE_WEIGHT = 1100000;
constexpr int64_t NUMBER_COST = 500000;
constexpr int64_t WORD_COST = 100000;
constexpr int64_t ORDINAL_OFFSET = 1100100;
constexpr size_t MAX_WINDOW = 5;
// The postpositions after which a number is no part of an address.
constexpr std::string_view POSTPOSITIONS[] = {"में", "से", "को", "का", "की", "के", "तक", "ने", "पर"};
// Ordinals ("12वीं") and codes ("12A") are short: their edges reach this many characters
// at most, so the reading of a span stays linear in its length.
constexpr size_t MAX_ORDINAL = 8;
constexpr size_t MAX_CODE = 8;
// The piece-by-piece reading is tried on spans of at most this many characters.
constexpr size_t MAX_LATTICE_SPAN = 16;

const Words & states() {
    static const Words W = lines_of("hi-states.txt");
    return W;
}
const Words & cities() {
    static const Words W = lines_of("hi-cities.txt");
    return W;
}
const Words & context_words() {
    static const Words W = lines_of("hi-address-words.txt");
    return W;
}

// The last of these, U+0964, is the danda that ends a Hindi sentence.
bool window_separator(char32_t c) {
    return text::is_lattice_space(c) || c == ',' || c == '.' || c == 0x0964;
}

// Empty, or at most five words between window separators, not starting with one.
bool address_window(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    if (window_separator(char_at(text, 0))) {
        return false;
    }
    size_t pieces = 0;
    bool in_piece = false;
    for (size_t i = 0; i < text.size(); i += char_len(text, i)) {
        const bool separator = window_separator(char_at(text, i));
        // A piece begins where a separator, or the start, is followed by something else. Runs of
        // separators count once, so "a, b" has two pieces.
        if (!separator && !in_piece) {
            ++pieces;
        }
        in_piece = !separator;
    }
    return pieces <= MAX_WINDOW;
}

std::string_view skip_separators_front(std::string_view text) {
    while (!text.empty() && window_separator(char_at(text, 0))) {
        text.remove_prefix(char_len(text, 0));
    }
    return text;
}

std::string_view skip_separators_back(std::string_view text) {
    while (!text.empty()) {
        size_t start = text.size() - 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so this steps back to the byte
        // where the last character starts.
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        if (!window_separator(char_at(text, start))) {
            break;
        }
        text = text.substr(0, start);
    }
    return text;
}

// `end` is passed through untouched as the candidate's end. The markup is put together inside the
// callback given to `lazy::tag`.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, const std::string & reading) {
    out.push_back({lazy::tag([&] {
                       return "measure { units: \"address\" cardinal { integer: \"" + reading + "\" } preserve_order: true }";
                   }),
                   end, weight, MEASURE});
}

// Tries each place where a state or city name occurs in the span. The name must be preceded by a
// blank or the start, and followed by the end or a PIN code; the part before it, `head`, is then
// read word by word. One span can give several candidates, as names and number readings vary.
void place_names(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    for (const Words * list : {&states(), &cities()}) {
        for (std::string_view name : *list) {
            for (size_t at = span.find(name); at != std::string_view::npos; at = span.find(name, at + name.size())) {
                const size_t after = at + name.size();
                std::string pin;
                if (after < span.size()) {
                    const std::string_view digits = common::after_pin_mark(span.substr(after));
                    // An unchanged length means that no PIN mark was found after the name. What
                    // follows the mark must be exactly six digits up to the end of the span.
                    if (digits.size() == span.size() - after || char_count(digits) != 6 || !all_digits(digits)) {
                        continue;
                    }
                    pin = " " + *numbers::digitwise(digits);
                }
                const std::string_view head = span.substr(0, at);
                if (!head.empty() && head.back() != ' ') {
                    continue;
                }
                // Holds every reading of the words so far with its summed weight. It starts with
                // one empty reading, so a name with nothing before it still gives a candidate.
                numbers::Readings paths = {{std::string(), 0}};
                size_t segments = 0;
                bool first_digits = false;
                bool stopped = false;
                for (size_t s = 0; s < head.size() && !stopped;) {
                    // A `head` that is not empty ends in a blank, so this search always succeeds
                    // and `s` ends up exactly at the end of `head`.
                    const size_t space = head.find(' ', s);
                    std::string_view segment = head.substr(s, space - s);
                    s = space + 1;
                    bool comma = false;
                    if (!segment.empty() && segment.back() == ',') {
                        segment.remove_suffix(1);
                        comma = true;
                    }
                    // Two blanks in a row, or a comma standing alone, leave an empty segment and
                    // rule the address out.
                    if (segment.empty()) {
                        stopped = true;
                        break;
                    }
                    if (segments == 0) {
                        first_digits = all_digits(segment);
                    }
                    // Five words may stand before the name, or six when the first is a number: "12
                    // a b c d e" is still accepted, "a b c d e f" is not.
                    if (++segments > (first_digits ? MAX_WINDOW + 1 : MAX_WINDOW)) {
                        stopped = true;
                        break;
                    }
                    // A number before a postposition is no house number: "2024 में मुंबई".
                    const std::string_view after = s < head.size() ? head.substr(s, head.find(' ', s) - s) : "";
                    // A comma after the number cuts it off from the next word, so the postposition
                    // no longer counts. For the last segment `after` is empty, since the place
                    // name comes next.
                    if (all_digits(segment) && !comma &&
                        std::find(std::begin(POSTPOSITIONS), std::end(POSTPOSITIONS), after) !=
                            std::end(POSTPOSITIONS)) {
                        stopped = true;
                        break;
                    }
                    numbers::Readings own;
                    if (all_digits(segment)) {
                        own = numbers::code_num(segment);
                    } else if (segment.find_first_of("0123456789,.\t\n\r ") == std::string_view::npos &&
                               segment.find("\u0964") == std::string_view::npos &&
                               segment.find("\u00A0") == std::string_view::npos) {
                        // ASCII digits were ruled out above, so this finds the Devanagari ones. A
                        // word mixed with digits gets no reading here.
                        bool devanagari_digit = false;
                        for (char32_t c : text::decode_utf8(segment)) {
                            devanagari_digit = devanagari_digit || is_digit(c);
                        }
                        const auto listed = whitelist::abbr_map().find(segment);
                        const std::string_view said =
                            listed != whitelist::abbr_map().end() ? std::string_view(listed->second) : segment;
                        if (!devanagari_digit) {
                            own = {{lazy::BUILD ? std::string(said) : std::string(), 0}};
                        }
                    }
                    numbers::Readings next;
                    // Each reading so far is joined with each reading of this word: two and three
                    // make six, with their weights added. If the word has none, `next` is empty,
                    // and so is the result for this name.
                    for (const numbers::Reading & p : paths) {
                        for (const numbers::Reading & r : own) {
                            next.emplace_back(lazy::BUILD ? p.first + r.first + (comma ? "," : "") + " " : std::string(),
                                              p.second + r.second);
                        }
                    }
                    paths = std::move(next);
                }
                if (stopped) {
                    continue;
                }
                // Each path already ends in a blank, and `pin` brings its own, so the parts are
                // joined without adding one.
                for (const numbers::Reading & p : paths) {
                    push(out, end, p.second + PLACE_WEIGHT, lazy::BUILD ? p.first + std::string(name) + pin : std::string());
                }
            }
        }
    }
}

// Looks for a context word that stands free: separators or the span's edge on both sides, and no
// more than five words on either side. A word that is merely part of a longer one does not count.
bool context_word_stands(std::string_view span) {
    for (std::string_view word : context_words()) {
        for (size_t at = span.find(word); at != std::string_view::npos; at = span.find(word, at + word.size())) {
            const size_t after = at + word.size();
            // The context word alone is no address; something must stand beside it.
            if (at == 0 && after == span.size()) {
                continue;
            }
            const bool ends = after == span.size();
            const bool separated_after = !ends && window_separator(char_at(span, after));
            if (at == 0) {
                if (separated_after && address_window(skip_separators_front(span.substr(after)))) {
                    return true;
                }
                continue;
            }
            size_t before = at - 1;
            while (before > 0 && (static_cast<unsigned char>(span[before]) & 0xC0) == 0x80) {
                --before;
            }
            // Only separators next to the word are trimmed from the part before it, so a span that
            // itself opens with a separator is refused by `address_window`.
            if (!window_separator(char_at(span, before)) || !address_window(skip_separators_back(span.substr(0, at)))) {
                continue;
            }
            if (ends || (separated_after && address_window(skip_separators_front(span.substr(after))))) {
                return true;
            }
        }
    }
    return false;
}

// Latin or Devanagari letters, digits, "-" and "/", with at least one letter and one digit.
bool code_shaped(std::string_view text) {
    bool letter = false;
    bool digit = false;
    char32_t previous = 0;
    for (char32_t c : text::decode_utf8(text)) {
        if (is_digit(c)) {
            digit = true;
        } else if (serial::is_alpha(c) || (c == 0x093C && serial::is_alpha(previous))) {
            letter = true;
        } else if (c != '-' && c != '/') {
            return false;
        }
        previous = c;
    }
    return letter && digit;
}

// A step of the search: the words it adds, the byte offset where it lands and what it costs.
struct Edge {
    std::string text;
    size_t      next;
    int64_t     cost;
};

// Finds the cheapest reading of the span as a path over byte offsets. `nodes[p]` keeps the
// readings of the text before `p`, and they all have the same cost. Every edge leads forward, so a
// node is complete by the time the loop reaches it. All paths that tie for the lowest cost become
// candidates.
void lattice_reading(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    std::vector<numbers::Readings> nodes(span.size() + 1);
    nodes[0].emplace_back(std::string(), 0);
    for (size_t p = 0; p < span.size(); p += char_len(span, p)) {
        // No path leads to this offset, so nothing can start here.
        if (nodes[p].empty()) {
            continue;
        }
        const numbers::Readings paths = std::move(nodes[p]);
        // A vector that was moved from has no guaranteed content, so it is cleared explicitly.
        nodes[p].clear();
        const char32_t c = char_at(span, p);
        std::vector<Edge> edges;
        const auto words = [](const std::string & t) { return lazy::BUILD ? t : std::string(); };
        if (c == ' ') {
            edges.push_back({words(" "), p + 1, 0});
        }
        size_t q = p;
        // Blanks before a comma are swallowed together with it. With no blank `q` stays at `p`,
        // and the same edge reads a comma at this very place.
        while (q < span.size() && text::is_lattice_space(char_at(span, q))) {
            q += char_len(span, q);
        }
        if (q < span.size() && span[q] == ',') {
            edges.push_back({words(","), q + 1, 0});
        }
        if (c == '-' || c == '/') {
            edges.push_back({words(c == '-' ? " हाइफ़न" : " बटा"), p + 1, 0});
        }
        if (common::is_ascii_letter(c)) {
            static const TextMap LETTERS = map_of("hi-letters.tsv");
            // Setting this bit turns an ASCII capital into its small letter. The result of the
            // lookup is used at once, so the table must have a row for each letter from a to z.
            const char lower = static_cast<char>(c | 0x20);
            edges.push_back({words(" " + std::string(*find(LETTERS, std::string_view(&lower, 1)))), p + 1, 0});
            size_t run = p + 1;
            while (run < span.size() && common::is_ascii_letter(static_cast<unsigned char>(span[run]))) {
                ++run;
                const std::string_view piece = span.substr(p, run - p);
                // Two or more letters may also stay as written, at the same cost of 0 as spelling
                // them out, so both versions survive as a tie.
                edges.push_back({words(" " + std::string(piece)), run, 0});
                // A listed one ("BHK") reads as its words.
                const auto listed = whitelist::abbr_map().find(piece);
                // The listed form counts only when no further letter follows. Its cost of -1 beats
                // the tie at 0, so "BHK" keeps just the listed words. A negative cost does no harm
                // here, as no path can return to an earlier offset.
                if (listed != whitelist::abbr_map().end() &&
                    (run == span.size() || !common::is_ascii_letter(static_cast<unsigned char>(span[run])))) {
                    edges.push_back({words(" " + std::string(listed->second)), run, -1});
                }
            }
        }
        if (is_digit(c)) {
            for (size_t e = p; e < span.size() && is_digit(char_at(span, e));) {
                e += char_len(span, e);
                // Every length of the digit run is offered, but each piece pays NUMBER_COST.
                // Reading "123" as "12" and "3" pays 1000000 where the whole number pays 500000,
                // each on top of the weights from `code_num`.
                for (const numbers::Reading & r : numbers::code_num(span.substr(p, e - p))) {
                    edges.push_back({words(" " + r.first), e, r.second + NUMBER_COST});
                }
            }
            size_t e = p;
            for (size_t n = 0; n < MAX_ORDINAL && e < span.size(); ++n) {
                e += char_len(span, e);
                // Only a piece ending like an ordinal can read as one.
                if (numeric::numeric_ends().count(common::last_char(span.substr(p, e - p))) == 0) {
                    continue;
                }
                std::vector<lattice::Candidate> found;
                // The 0 given as the end does not matter, since only the id, text and weight of
                // the results are used.
                numeric::classify(span.substr(p, e - p), 0, found);
                for (const lattice::Candidate & f : found) {
                    if (f.id != ORDINAL) {
                        continue;
                    }
                    const std::string_view open = "ordinal { integer: \"";
                    // Cuts the words out of the markup: the opening goes at the front, and the
                    // three characters of the closing quote, blank and brace at the back.
                    const std::string ordinal =
                        lazy::BUILD && f.text.size() > open.size() + 3 ? f.text.substr(open.size(), f.text.size() - open.size() - 3)
                                                                       : std::string();
                    // The offset is taken off to bring the ordinal's weight to the scale of the
                    // other edge costs.
                    edges.push_back({words(" " + ordinal), e, f.weight - ORDINAL_OFFSET});
                }
            }
        }
        if (common::is_ascii_letter(c) || is_digit(c) || (c >= 0x0900 && c <= 0x097F)) {
            size_t e = p;
            for (size_t n = 0; n < MAX_CODE && e < span.size(); ++n) {
                e += char_len(span, e);
                const std::string_view piece = span.substr(p, e - p);
                if (!code_shaped(piece)) {
                    continue;
                }
                // A code carries only its own weight and no NUMBER_COST, so "12A" as one code
                // competes with the number 12 followed by the letter A.
                for (const numbers::Reading & r : serial::core(piece)) {
                    edges.push_back({words(" " + r.first), e, r.second});
                }
            }
        }
        const auto breaks_word = [](char32_t x) {
            return text::is_lattice_space(x) || common::is_ascii_letter(x) || is_digit(x) || x == ',' || x == '-' || x == '/';
        };
        // A word, or a listed abbreviation read as its words ("नं." is नंबर).
        if (!breaks_word(c)) {
            // Each beginning of the word gets an edge, and each piece costs WORD_COST. A word in
            // one piece costs 100000 and in two 200000, so it is not split without need. The full
            // stop does not break a word, which is what lets "नं." match as a whole.
            for (size_t e = p; e < span.size() && !breaks_word(char_at(span, e));) {
                e += char_len(span, e);
                const std::string_view piece = span.substr(p, e - p);
                edges.push_back({words(" " + std::string(piece)), e, WORD_COST});
                const auto listed = whitelist::abbr_map().find(piece);
                if (listed != whitelist::abbr_map().end()) {
                    // One less than the same piece as written, so the listed words win: 99999
                    // against 100000.
                    edges.push_back({words(" " + std::string(listed->second)), e, WORD_COST - 1});
                }
            }
        }
        for (const Edge & edge : edges) {
            for (const numbers::Reading & path : paths) {
                const int64_t total = path.second + edge.cost;
                numbers::Readings & node = nodes[edge.next];
                // The first entry stands for the whole node, because all its costs are equal. A
                // dearer path is dropped, a cheaper one clears the node first, and an equal one is
                // added beside the others.
                if (!node.empty() && node.front().second < total) {
                    continue;
                }
                if (!node.empty() && total < node.front().second) {
                    node.clear();
                }
                node.emplace_back(lazy::BUILD ? path.first + edge.text : std::string(), total);
            }
        }
    }
    // If no path reaches the end of the span, this node is empty and no candidate is added.
    for (const numbers::Reading & path : nodes[span.size()]) {
        push(out, end, path.second + LATTICE_WEIGHT, path.first);
    }
}

// Whether a number and a blank stand before a unit's symbol in the span ("157 m ऊँचा टावर"), a
// measure rather than a house's number.
bool measured(std::string_view span) {
    constexpr std::string_view UNITS[] = {"m", "km", "cm", "mm", "kg", "ft", "min", "h"};
    for (size_t i = 0; i + 2 < span.size(); ++i) {
        if (!common::is_ascii_digit(static_cast<unsigned char>(span[i])) || span[i + 1] != ' ') {
            continue;
        }
        size_t end = i + 2;
        // The whole run of small letters is compared, so "10 min" matches "min" and "5 main"
        // matches nothing. A capital right after the run, as in "5 mA", rules the unit out too.
        while (end < span.size() && span[end] >= 'a' && span[end] <= 'z') {
            ++end;
        }
        const bool letter_after = end < span.size() && common::is_ascii_letter(static_cast<unsigned char>(span[end]));
        if (!letter_after &&
            std::find(std::begin(UNITS), std::end(UNITS), span.substr(i + 2, end - i - 2)) != std::end(UNITS)) {
            return true;
        }
    }
    return false;
}

}  // namespace

const trie::Trie & address_trie() {
    static const trie::Trie TRIE = [] {
        // Joins the words that either route can start from: the names for `place_names` and the
        // context words for the lattice. A word added to one of the lists is thus covered here as
        // well.
        Words keys = states();
        keys.insert(keys.end(), cities().begin(), cities().end());
        keys.insert(keys.end(), context_words().begin(), context_words().end());
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

// Whether a number with a decimal point stands in the span ("पास 0.5 BTC"), a quantity rather
// than a house's number.
bool holds_decimal(std::string_view span) {
    for (size_t point = span.find('.'); point != std::string_view::npos; point = span.find('.', point + 1)) {
        // A digit is needed on both sides of the point, so neither "नं.5" nor a number that closes
        // a sentence counts as a decimal.
        if (point > 0 && common::is_ascii_digit(static_cast<unsigned char>(span[point - 1])) &&
            point + 1 < span.size() && common::is_ascii_digit(static_cast<unsigned char>(span[point + 1]))) {
            return true;
        }
    }
    return false;
}

void classify_address(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    // Runs before the checks below and does not depend on them: a span with a price or a clock
    // time can still be read through its place name.
    place_names(span, end, out);
    // A clock's colon between digits is no part of an address ("मेट्रो 06:00 बजे").
    const size_t colon = span.find(':');
    // Steps back to the first byte of the character before the colon, since a Devanagari digit
    // takes three bytes. Without this "०६:००" would not be seen as a clock time.
    size_t before = colon == std::string_view::npos || colon == 0 ? 0 : colon - 1;
    while (before > 0 && (static_cast<unsigned char>(span[before]) & 0xC0) == 0x80) {
        --before;
    }
    const bool clock = colon != std::string_view::npos && colon > 0 && is_digit(char_at(span, before)) &&
                       is_digit(char_at(span, colon + 1));
    // An amount, a measure or an angle is no house's number ("₹7 प्रति यूनिट", "157 m ऊँचा टावर",
    // "मेट्रो 10 min", "मार्ग 270°").
    const bool priced = span.find("₹") != std::string_view::npos || span.find('$') != std::string_view::npos;
    const bool angled = span.find("°") != std::string_view::npos;
    // The length limit is tested before the search for a context word, so long spans skip that
    // search as well as the lattice.
    if (!clock && !priced && !angled && !measured(span) && !holds_decimal(span) &&
        char_count(span) <= MAX_LATTICE_SPAN && context_word_stands(span)) {
        lattice_reading(span, end, out);
    }
}

}  // namespace talvex_textnorm::lang::hi::measure
