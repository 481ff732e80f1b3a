/*
 * Reads serial codes, versions, powers, formulas and e-notation into Marathi words and proposes
 * them as weighted candidates. The classifier tries the special shapes first, several of which end
 * the search, then splits the text at one separator, or else where digits and letters meet. The
 * pieces get their readings through a memo shared by spans with the same start, backed by a table
 * kept per thread. While tag texts are not being written, only the weights matter and the words
 * stay empty, so each path must reach the same weights in both modes. The letter tests at the top
 * are also used by the Roman-numeral tagger.
 */
#include "serial.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <unordered_map>

namespace talvex_textnorm::lang::mr::serial {

// Membership is one bit per code point of the block U+0900 to U+097F, filled from the first
// character of each line. The range test must come before the bit test, because bitset::test
// throws on an index past its size.
bool marathi_letter(char32_t c) {
    static const std::bitset<128> CHARS_INDEX = [] {
        std::bitset<128> flags;
        for (const std::string_view line : gu::lines(data("mr-devanagari-letters.txt"))) {
            const char32_t first = text::decode_utf8(line)[0];
            if (first >= 0x0900 && first <= 0x097F) {
                flags.set(first - 0x0900);
            }
        }
        return flags;
    }();
    return c >= 0x0900 && c <= 0x097F && CHARS_INDEX.test(c - 0x0900);
}

// Both cases share one slot, so a later row for the same letter replaces an earlier one. A letter
// without a row gives none, yet spelled and power_base dereference the result for ASCII letters,
// so the table has to name all 26.
std::optional<std::string_view> letter(char32_t c) {
    static const std::array<std::optional<std::string_view>, 26> LETTER_INDEX = [] {
        std::array<std::optional<std::string_view>, 26> names;
        for (const gu::Row & row : gu::rows(data("mr-letter-names.tsv"))) {
            if (row.key.size() != 1) {
                continue;
            }
            const char k = static_cast<char>(row.key[0] >= 'a' && row.key[0] <= 'z' ? row.key[0] - 32 : row.key[0]);
            if (k >= 'A' && k <= 'Z') {
                names[static_cast<size_t>(k - 'A')] = row.value;
            }
        }
        return names;
    }();
    const char32_t upper = c >= 'a' && c <= 'z' ? c - 32 : c;
    if (upper < 'A' || upper > 'Z') {
        return std::nullopt;
    }
    return LETTER_INDEX[upper - 'A'];
}

}  // namespace talvex_textnorm::lang::mr::serial

namespace talvex_textnorm::lang::mr::serial {

namespace {

constexpr int64_t WEIGHT = 1110000;
// Brings a squared or cubed base to 110000, far below the 1110000 of other serials, while the
// general caret form costs 2110000. Both are proposed for "10^2", and the वर्ग reading is the
// cheaper.
constexpr int64_t POWER_SUFFIX_ADJUSTMENT = -1000000;
constexpr int64_t CARET_ADJUSTMENT = 1000000;

using numbers::Reading;
using numbers::Readings;

constexpr std::pair<std::string_view, std::string_view> SYMBOLS[] = {
    {"#", "हॅशटॅग"}, {"%", "टक्के"}, {"&", "अँड"}, {"@", "ॲट"}};

void emit(std::vector<lattice::Candidate> & out, size_t end, const std::string & words, int64_t adjustment) {
    push(out, end, WEIGHT + adjustment, SERIAL,
         [&] { return "name: \"" + common::nbsp_for_blanks(words) + "\""; });
}

// Up to three digits are read as a number and longer runs digit by digit: "123" goes to
// numbers::graph, "1234" to digitwise. The length is counted in characters because a Devanagari
// digit takes three bytes.
Readings num(std::string_view text) {
    if (char_count(text) < 4) {
        return numbers::graph(text);
    }
    if (const std::optional<std::string> words = numbers::digitwise(text)) {
        return {{*words, 0}};
    }
    return {};
}

bool is_letter(char32_t c) {
    return common::is_ascii_letter(c) || marathi_letter(c);
}

// Expects ASCII letters only, since the result of letter is dereferenced unchecked. The names are
// joined by blanks.
std::string spelled(const std::u32string & chars) {
    return lazy::tag([&] {
        std::string out;
        for (const char32_t c : chars) {
            out += (out.empty() ? "" : " ") + std::string(*letter(c));
        }
        return out;
    });
}

// A piece must be of one kind throughout: digits, ASCII letters, at least two Marathi letters, or
// one listed symbol. An empty or mixed piece such as "A1" gets no reading, which makes the whole
// split that holds it fail.
Readings segment(std::string_view piece) {
    const std::u32string chars = text::decode_utf8(piece);
    Readings readings;
    if (chars.empty()) {
        return readings;
    }
    if (all_digits(piece)) {
        readings = num(piece);
    }
    if (std::all_of(chars.begin(), chars.end(), common::is_ascii_letter)) {
        readings.push_back({spelled(chars), 0});
    }
    if (chars.size() >= 2 && std::all_of(chars.begin(), chars.end(), marathi_letter)) {
        readings.push_back({lazy::tag([&] { return std::string(piece); }), 0});
    }
    for (const auto & s : SYMBOLS) {
        if (piece == s.first) {
            readings.push_back({lazy::tag([&] { return std::string(s.second); }), 0});
        }
    }
    return readings;
}

// A base is a digit run or exactly one letter, so "x^2" is a power and "ab^2" is not. Unlike in
// segment, a single Marathi letter is accepted.
Readings power_base(std::string_view base) {
    if (base.empty()) {
        return {};
    }
    if (all_digits(base)) {
        return num(base);
    }
    const std::u32string chars = text::decode_utf8(base);
    if (chars.size() != 1) {
        return {};
    }
    if (common::is_ascii_letter(chars[0])) {
        return {{lazy::tag([&] { return std::string(*letter(chars[0])); }), 0}};
    }
    if (marathi_letter(chars[0])) {
        return {{lazy::tag([&] { return std::string(base); }), 0}};
    }
    return {};
}

bool is_sep(char c, std::string_view seps) {
    for (const char s : seps) {
        if (c == s) {
            return true;
        }
    }
    return false;
}

// Empty pieces are kept: "1--2" gives "1", "" and "2", so n separators always yield n + 1 pieces.
// The pieces are views into the text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, std::string_view seps) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (is_sep(text[i], seps)) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

bool digit_run(std::string_view s, size_t lo, size_t hi) {
    const size_t n = char_count(s);
    return n >= lo && n <= hi && all_digits(s);
}

// Every character it tests is ASCII, so it reads the bytes: no byte of another character is
// one of them.
// `marks` holds the counts of a prefix of `text`; they are brought up to all of it.
bool excluded(std::string_view text, PieceMemo::Marks & marks) {
    for (; marks.scanned < text.size(); ++marks.scanned) {
        const char c = text[marks.scanned];
        const bool ascii_letter = common::is_ascii_letter(static_cast<unsigned char>(c));
        marks.date_marks += is_sep(c, "-./") ? 1 : 0;
        marks.dots += c == '.' ? 1 : 0;
        marks.xs += c == 'x' || c == 'X' ? 1 : 0;
        marks.letters_and_dashes = marks.letters_and_dashes && (ascii_letter || c == '-' || c == '/');
        marks.letter = marks.letter || ascii_letter;
    }
    const size_t date_marks = marks.date_marks;
    const size_t dots = marks.dots;
    const size_t xs = marks.xs;
    const bool letters_and_dashes = marks.letters_and_dashes;
    const bool letter = marks.letter;
    if (date_marks == 2) {
        // Exactly two marks mean exactly three pieces, so the indexes below are valid.
        // "12-05-2024" and "2024/05/12" both match, and the two marks need not be the same.
        const std::vector<std::string_view> dated = split(text, "-./");
        if (digit_run(dated[0], 1, 4) && digit_run(dated[1], 1, 2) && digit_run(dated[2], 2, 4)) {
            return true;
        }
    }
    // Plain words and joined ones such as "AB" or "A-B/C" are not serials; one digit or other
    // character is enough to pass this test.
    if (letters_and_dashes && letter) {
        return true;
    }
    // Dimensions such as "10x20" are left out. The count of one guarantees that the search finds a
    // position.
    if (xs == 1) {
        const size_t at = text.find_first_of("xX");
        if (all_digits(text.substr(0, at)) && all_digits(text.substr(at + 1))) {
            return true;
        }
    }
    if (dots != 3) {
        return false;
    }
    // Four dot-separated groups of one to three ASCII digits are left out whatever their values.
    // The digit test here is for ASCII alone, so Devanagari digits do not match.
    const std::vector<std::string_view> quads = split(text, ".");
    return std::all_of(quads.begin(), quads.end(), [](std::string_view q) {
        return !q.empty() && q.size() <= 3 && common::only_ascii_digits(q);
    });
}

// The words of a version: the pieces joined by " डॉट ", or nothing when it is none.
std::optional<std::string> version(std::string_view text, size_t min_pieces) {
    // One pass tells whether it is one: digit pieces between dots, none empty, enough of them.
    size_t pieces = 1;
    // Starts true so that a leading dot fails: a dot is accepted only after a digit. A doubled dot
    // fails the same way, and a trailing one leaves the flag set for the check after the loop.
    bool empty_piece = true;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const char32_t c = b < 0x80 ? text[i++] : text::next_char(text, i);
        if (c == '.' && !empty_piece) {
            ++pieces;
            empty_piece = true;
        } else if (is_digit(c)) {
            empty_piece = false;
        } else {
            return std::nullopt;
        }
    }
    if (empty_piece || pieces < min_pieces) {
        return std::nullopt;
    }
    // When no text is written, an empty string still means that the text is a version; callers
    // must test the optional and not the words.
    if (!lazy::BUILD) {
        return std::string();
    }
    std::string words;
    // The last piece sets the start to one past the size, which ends the loop.
    for (size_t from = 0; from <= text.size();) {
        const size_t dot = std::min(text.find('.', from), text.size());
        const std::string_view p = text.substr(from, dot - from);
        from = dot + 1;
        if (!all_digits(p)) {
            return std::nullopt;
        }
        // The words are only wanted when the tag is written: digits always have some.
        words += lazy::tag([&] {
            // Takes the first graph reading and falls back to digit by digit when there is none.
            const Readings r = numbers::graph(p);
            const std::string w = r.empty() ? numbers::digitwise(p).value_or("") : r[0].words;
            return (words.empty() ? "" : " डॉट ") + w;
        });
    }
    return words;
}

// The pieces read one after another, each in its first cheapest reading: of the candidates
// of every combination at one end only that one can be chosen (the first of the cheapest).
void combine(const std::vector<const Readings *> & pieces, std::string_view joint, size_t end,
             std::vector<lattice::Candidate> & out) {
    std::string words;
    int64_t weight = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Each piece must have at least one reading, or the end iterator would be dereferenced. On
        // equal weights min_element returns the first, so the order in which segment adds readings
        // matters.
        const Reading & r = *std::min_element(pieces[i]->begin(), pieces[i]->end(),
                                              [](const Reading & a, const Reading & b) { return a.weight < b.weight; });
        words += lazy::tag([&] { return (i == 0 ? "" : std::string(joint)) + r.words; });
        weight += r.weight;
    }
    emit(out, end, words, weight);
}

int64_t cheapest(const Readings & readings) {
    return std::min_element(readings.begin(), readings.end(),
                            [](const Reading & a, const Reading & b) { return a.weight < b.weight; })
        ->weight;
}

// What combine proposes without its words, for a span of the start whose memo holds `split`:
// the pieces before the last `sep` of a shorter span of the start are pieces of this one too,
// so only the pieces after it are read.
void lazy_pieces(std::string_view text, char sep, PieceMemo::Split & split, PieceMemo & memo, size_t end,
                 std::vector<lattice::Candidate> & out) {
    // A shorter span than the one already scanned would make the substr below throw, so the split
    // starts again from the beginning.
    if (text.size() < split.scanned) {
        split = PieceMemo::Split();
    }
    // Only pieces closed by a separator are added to the sum, because a longer span can still
    // extend the last one. After "12-AB" the scan stands at 3 with the weight of "12"; for
    // "12-AB-7" it adds "AB" and moves to 6. A closed piece without readings makes this split fail
    // for the longer spans too.
    for (size_t at = text.find(sep, split.scanned); split.readable && at != std::string_view::npos;
         at = text.find(sep, split.scanned)) {
        const Readings & piece = memo.readings(text.substr(split.scanned, at - split.scanned));
        split.readable = !piece.empty();
        split.weight += split.readable ? cheapest(piece) : 0;
        split.scanned = at + 1;
    }
    if (!split.readable) {
        return;
    }
    const Readings & last = memo.readings(text.substr(split.scanned));
    if (!last.empty()) {
        emit(out, end, std::string(), split.weight + cheapest(last));
    }
}

// The readings of pieces, kept from start to start while tag texts are not written: a
// piece's readings depend on its text alone, and a repeated code repeats its pieces. The
// table is emptied when it is large and no memo points into it (a start adds a bounded
// number of pieces), so it stays small on any text.
constexpr size_t MOST_KEPT = 512;
// Memos hold pointers to the values in this table. They stay valid when the map grows, since
// unordered_map does not move its elements, but not when it is cleared.
thread_local std::unordered_map<std::string, Readings> KEPT;
// Counts the memos alive on this thread, so a memo must be destroyed on the thread that created
// it.
thread_local size_t LIVE_MEMOS = 0;

}  // namespace

PieceMemo::PieceMemo() {
    if (LIVE_MEMOS++ == 0 && KEPT.size() > MOST_KEPT) {
        KEPT.clear();
    }
}

PieceMemo::~PieceMemo() {
    --LIVE_MEMOS;
}

const Readings & PieceMemo::readings(std::string_view piece) {
    // The pieces of one start are few (its spans are bounded), and a piece asked again is
    // most often one of the last ones.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Compares the address and length, not the characters. A memo therefore serves one text
        // buffer, which must stay in place and unchanged as long as the memo is used.
        if (it->data == piece.data() && it->size == piece.size()) {
            return *it->readings;
        }
    }
    // Readings made while texts are written belong to the memo and stay out of the shared table,
    // whose entries were made without words. The pointer stored next requires owned_ to keep its
    // elements in place as it grows.
    if (lazy::BUILD) {
        owned_.push_back(segment(piece));
        entries_.push_back({piece.data(), piece.size(), &owned_.back()});
        return owned_.back();
    }
    std::string key(piece);
    auto it = KEPT.find(key);
    if (it == KEPT.end()) {
        it = KEPT.emplace(std::move(key), segment(piece)).first;
    }
    entries_.push_back({piece.data(), piece.size(), &it->second});
    return it->second;
}

// The order of the tests matters: a rewritten text, e-notation, an excluded shape or a version
// ends the search, while powers add candidates and go on. With a memo, the call should be for a
// span of the start that memo was made for.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out, PieceMemo * memo) {
    // A power written raised ("10⁶", "10⁻³") reads as one written with a caret.
    if (const std::optional<std::string> caret = common::raised_power(text::decode_utf8(text))) {
        // The rewritten text lives in a local string, so the caller's memo, which stores addresses
        // and counts of the original text, must not be passed along.
        classify(*caret, end, out, nullptr);
        return;
    }
    // A formula written with subscripts ("CO₂") reads as one with digits, सी ओ दोन.
    if (const std::optional<std::string> formula = common::subscript_formula(text)) {
        classify(*formula, end, out, nullptr);
        return;
    }
    // A number in e-notation: 1e-3 एक गुणिले दहा घात उणे तीन.
    const std::optional<std::string> scientific =
        common::e_notation_reading(text, "दशांश", "गुणिले", "दहा घात", "उणे", [](std::string_view digits) {
            // Only the first reading of a digit group is used; a group without one makes the
            // conversion return nothing.
            const Readings readings = num(digits);
            return readings.empty() ? std::nullopt : std::optional(readings.front().words);
        });
    if (scientific) {
        emit(out, end, *scientific, 0);
        return;
    }
    std::optional<PieceMemo> own;
    // Without a memo from the caller, one is created that lasts for this call alone.
    PieceMemo & known = memo ? *memo : own.emplace();
    // Measures the first character, so that a single Devanagari letter of three bytes counts as
    // one character and not three.
    size_t second = 0;
    if (!text.empty()) {
        text::next_char(text, second);
    }
    // Fewer than two characters, or excluded.
    if (second >= text.size() || excluded(text, known.marks())) {
        return;
    }
    // After a v two pieces are enough, as in "v1.2". Without it three are needed, so "1.2" alone
    // is not read as a version. "v2" fails here and is split later into letter and digit.
    if (text[0] == 'v' || text[0] == 'V') {
        if (const std::optional<std::string> words = version(text.substr(1), 2)) {
            emit(out, end, lazy::tag([&] { return "व्ही " + *words; }), 0);
            return;
        }
    }
    if (const std::optional<std::string> words = version(text, 3)) {
        emit(out, end, *words, 0);
        return;
    }
    static constexpr std::pair<std::string_view, std::string_view> POWERS[] = {
        {"²", "वर्ग"}, {"³", "घन"}, {"^2", "वर्ग"}, {"^२", "वर्ग"}, {"^3", "घन"}, {"^३", "घन"}};
    for (const auto & p : POWERS) {
        if (common::ends_with(text, p.first)) {
            for (const Reading & r : power_base(text.substr(0, text.size() - p.first.size()))) {
                emit(out, end, lazy::tag([&] { return r.words + " " + std::string(p.second); }),
                     POWER_SUFFIX_ADJUSTMENT + r.weight);
            }
        }
    }
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        std::string_view exponent = text.substr(caret + 1);
        std::string_view minus;
        if (common::starts_with(exponent, "-") || common::starts_with(exponent, "\u2212")) {
            // The ASCII hyphen takes one byte and the minus sign U+2212 three.
            exponent.remove_prefix(exponent[0] == '-' ? 1 : 3);
            minus = "उणे ";
        }
        // Every pair of base and exponent readings is proposed, each with the sum of its weights.
        for (const Reading & b : power_base(text.substr(0, caret))) {
            for (const Reading & e : num(exponent)) {
                emit(out, end, lazy::tag([&] { return b.words + " घात " + std::string(minus) + e.words; }),
                     CARET_ADJUSTMENT + b.weight + e.weight);
            }
        }
    }
    bool separated = false;
    thread_local std::vector<const Readings *> pieces;
    // The position in this list also selects the memo's split, so each separator keeps its own
    // progress. The text is split at one separator at a time: "A-1/2" leaves "1/2" or "A-1" as a
    // piece, neither of which is readable, so it gets no candidate.
    constexpr std::string_view SEPARATORS[] = {"-", "/", " "};
    for (size_t k = 0; k < std::size(SEPARATORS); ++k) {
        const std::string_view sep = SEPARATORS[k];
        if (text.find(sep[0]) == std::string_view::npos) {
            continue;
        }
        separated = true;
        // Used only with a memo from the caller, because one made for this call has no earlier
        // span to continue from.
        if (memo && !lazy::BUILD) {
            lazy_pieces(text, sep[0], known.split(k), known, end, out);
            continue;
        }
        pieces.clear();
        bool readable = true;
        for (size_t from = 0;;) {
            const size_t at = text.find(sep[0], from);
            pieces.push_back(&known.readings(text.substr(from, at == std::string_view::npos ? at : at - from)));
            if (pieces.back()->empty()) {
                // Stops at the first unreadable piece; combine must not be given an empty list.
                readable = false;
                break;
            }
            if (at == std::string_view::npos) {
                break;
            }
            from = at + 1;
        }
        if (readable) {
            combine(pieces, sep, end, out);
        }
    }
    // A text with a separator is not split again by kind of character, even when no split was
    // readable.
    if (separated) {
        return;
    }
    std::vector<const Readings *> runs;
    size_t run_start = 0;
    bool digit_before = false;
    for (size_t byte = 0, next = 0; byte < text.size(); byte = next) {
        const char32_t c = text::next_char(text, next);
        if (!is_letter(c) && !is_digit(c)) {
            return;
        }
        // A run ends where digits and letters meet: "CO2" becomes "CO" and "2". ASCII and Marathi
        // letters do not part here, so a run that mixes them has no reading and the text is
        // dropped.
        if (byte > 0 && is_digit(c) != digit_before) {
            runs.push_back(&known.readings(text.substr(run_start, byte - run_start)));
            run_start = byte;
        }
        digit_before = is_digit(c);
    }
    runs.push_back(&known.readings(text.substr(run_start)));
    // A single run is no serial, so plain digits such as "123" get no candidate here.
    if (runs.size() < 2 || std::any_of(runs.begin(), runs.end(), [](const Readings * r) { return r->empty(); })) {
        return;
    }
    combine(runs, " ", end, out);
}

}  // namespace talvex_textnorm::lang::mr::serial
