#include "serial.h"

#include "../../text.h"
#include "address.h"
#include "date.h"
#include "mod.h"
#include "../common.h"
#include "numbers.h"
#include "numeric.h"

#include <algorithm>

#include <array>
#include <bitset>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace talvex_textnorm::lang::gu::serial {

namespace {

constexpr char32_t FIRST_GUJARATI = 0x0A81;
constexpr int64_t SERIAL_WEIGHT = 1110000;
constexpr int64_t POWER_WORD_BONUS = -1000000;
constexpr int64_t POWER_WEIGHT = 1000000;
// A code of many pieces whose pieces read in several ways has readings exponential in its
// pieces; the reader stops after this many.
constexpr size_t MAX_READINGS = 32;

using Readings = std::vector<numbers::Reading>;

bool letter_like(char32_t c) {
    return common::is_ascii_letter(c) || gu(c);
}

bool contact(char32_t a, char32_t b) {
    return (letter_like(a) && is_digit(b)) || (is_digit(a) && letter_like(b));
}

bool separator(char32_t c) {
    return c == ' ' || c == '-' || c == '/';
}

bool white(char32_t c) {
    return c == '\t' || c == '\n' || c == 0x0B || c == 0x0C || c == '\r' || c == ' ' || text::is_white_space(c);
}

bool all_digits(std::u32string_view chars) {
    return !chars.empty() && std::all_of(chars.begin(), chars.end(), is_digit);
}

Readings num(std::u32string_view chars) {
    if (chars.size() > 3) {
        const std::optional<std::string> d = numbers::digitwise(text::encode_utf8(chars));
        return d ? Readings{{*d, 0}} : Readings{};
    }
    return numbers::graph(chars);
}

// The word of a one-character symbol piece.
std::optional<std::string_view> symbol_word(char32_t c) {
    static const std::unordered_map<char32_t, std::string_view> WORDS = [] {
        std::unordered_map<char32_t, std::string_view> words;
        for (const auto & entry : symbol_index()) {
            const std::u32string key = text::decode_utf8(entry.first);
            if (key.size() == 1) {
                words.emplace(key[0], entry.second);
            }
        }
        return words;
    }();
    const auto it = WORDS.find(c);
    if (it == WORDS.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string words_of(std::string_view a, std::string_view b) {
    return lazy::BUILD ? std::string(a) + std::string(b) : std::string();
}

// The readings of one piece of a code, in the order they are tried: as a number, as the
// names of capitals (or of one small letter, "5v5"), as Gujarati letters, as a symbol word.
// A piece of more than one character reads only as digits, capitals or Gujarati.
void piece_readings(std::u32string_view piece, Readings & out) {
    out.clear();
    bool digits = true;
    bool capitals = true;
    bool gujarati = true;
    for (const char32_t c : piece) {
        digits = digits && is_digit(c);
        capitals = capitals && ((c >= 'A' && c <= 'Z') || (piece.size() == 1 && c >= 'a' && c <= 'z'));
        gujarati = gujarati && gu(c);
    }
    if (piece.size() > 1 && !digits && !capitals && !gujarati) {
        return;
    }
    if (digits && piece.size() <= 2) {
        // The one reading num gives a short number, without building its list.
        if (std::optional<numbers::Reading> r = numbers::small(piece)) {
            out.push_back(std::move(*r));
        }
    } else if (digits) {
        for (numbers::Reading & r : num(piece)) {
            out.push_back(std::move(r));
        }
    }
    if (capitals) {
        std::string names;
        if (lazy::BUILD) {
            for (const char32_t letter_char : piece) {
                names += (names.empty() ? "" : " ") + std::string(*letter(letter_char));
            }
        }
        out.push_back({std::move(names), 0});
    }
    if (piece.size() >= 2 && gujarati) {
        out.push_back({lazy::BUILD ? text::encode_utf8(piece) : std::string(), 0});
    }
    if (piece.size() == 1) {
        if (const std::optional<std::string_view> word = symbol_word(piece[0])) {
            out.push_back({std::string(*word), 0});
        }
    }
}

// Appends the readings of `chars` read piece by piece (the pieces stand between
// separators, which are kept as written), until `out` holds MAX_READINGS: the pieces'
// readings combined in order, the last piece varying fastest. A reading has two pieces at
// least; a piece without a reading, or a separator at the end, leaves none.
void core(std::u32string_view chars, PieceMemo & memo, Readings & out) {
    PieceMemo::Split & split = memo.split();
    if (chars.size() < split.open || chars.substr(0, split.open) != split.text) {
        split = PieceMemo::Split();
    }
    const Readings * last = nullptr;
    for (size_t start = split.open;;) {
        if (split.dead || start == chars.size()) {
            return;
        }
        size_t stop = start + 1;
        while (stop < chars.size() && !separator(chars[stop])) {
            ++stop;
        }
        const Readings & own = memo.readings(chars, split.pieces.size(), start, stop - start);
        if (stop == chars.size()) {
            last = &own;
            break;
        }
        split.open = stop + 1;
        split.text.assign(chars.substr(0, split.open));
        if (own.empty()) {
            split.dead = true;
            return;
        }
        split.pieces.push_back(&own);
        split.separators.push_back(chars[stop]);
        split.weight += own[0].weight;
        split.single = split.single && own.size() == 1;
        start = stop + 1;
    }
    if (last->empty() || split.pieces.empty()) {
        return;
    }
    // With one reading for each closed piece, the readings are the last piece's, in order.
    if (!lazy::BUILD && split.single) {
        for (size_t k = 0; k < last->size() && out.size() < MAX_READINGS; ++k) {
            out.push_back({std::string(), split.weight + (*last)[k].weight});
        }
        return;
    }
    thread_local std::vector<const Readings *> pieces;
    pieces.assign(split.pieces.begin(), split.pieces.end());
    pieces.push_back(last);
    const std::u32string & separators = split.separators;
    const size_t count = pieces.size();
    thread_local std::vector<size_t> at;
    at.assign(count, 0);
    int64_t weight = 0;
    for (size_t i = 0; i < count; ++i) {
        weight += (*pieces[i])[0].weight;
    }
    while (out.size() < MAX_READINGS) {
        std::string words;
        if (lazy::BUILD) {
            for (size_t i = 0; i < count; ++i) {
                if (i > 0) {
                    text::append_utf8(words, separators[i - 1]);
                }
                words += (*pieces[i])[at[i]].words;
            }
        }
        out.push_back({std::move(words), weight});
        size_t i = count;
        while (i > 0 && at[i - 1] + 1 == pieces[i - 1]->size()) {
            --i;
            weight += (*pieces[i])[0].weight - (*pieces[i])[at[i]].weight;
            at[i] = 0;
        }
        if (i == 0) {
            return;
        }
        --i;
        weight += (*pieces[i])[at[i] + 1].weight - (*pieces[i])[at[i]].weight;
        ++at[i];
    }
}

void emit(std::vector<lattice::Candidate> & out, size_t end, const std::string & words, int64_t weight) {
    out.push_back({lazy::BUILD ? "name: \"" + common::nbsp_for_blanks(words) + "\"" : std::string(), end,
                   weight + SERIAL_WEIGHT, SERIAL});
}

// Whether every ordinal ending and every ordinal exception holds a character outside ASCII,
// so that an ASCII span matches none of them.
bool ordinal_keys_beyond_ascii() {
    static const bool BEYOND = [] {
        for (const std::string_view t : {numeric::ordinal_suffix_text(), numeric::exception_text()}) {
            for (const Row & row : rows(t)) {
                if (std::all_of(row.key.begin(), row.key.end(), [](char b) { return (b & 0x80) == 0; })) {
                    return false;
                }
            }
        }
        return true;
    }();
    return BEYOND;
}

// The longest day-month-year shape refused below: 4 + 1 + 2 + 1 + 4 characters.
constexpr size_t MAX_DATE_SHAPE = 12;

bool refused(std::string_view text, std::u32string_view chars, const Facts & f) {
    // A letter with a raised power holds no digit: x².
    if (f.white_space || (!f.ascii_digit && !f.power) || !f.marked() || chars.size() < 2) {
        return true;
    }
    const size_t x = f.times ? chars.find_first_of(U"xX") : std::u32string_view::npos;
    if (x != std::u32string_view::npos && x > 0 && x + 1 < chars.size() && all_digits(chars.substr(0, x)) &&
        all_digits(chars.substr(x + 1))) {
        return true;
    }
    if (f.non_ascii || !ordinal_keys_beyond_ascii()) {
        static const std::vector<Row> ENDINGS = rows(numeric::ordinal_suffix_text());
        for (const Row & row : ENDINGS) {
            if (text.size() > row.key.size() && common::ends_with(text, row.key) &&
                all_digits(text::decode_utf8(text.substr(0, text.size() - row.key.size())))) {
                return true;
            }
        }
        if (excluded(text)) {
            return true;
        }
    }
    // Four dotted numbers ("1.2.3.4") have three dots.
    if (f.dots == 3) {
        size_t parts = 0;
        bool four_numbers = true;
        for (size_t at = 0;; ++parts) {
            const size_t dot = text.find('.', at);
            const std::string_view part = text.substr(at, dot == std::string_view::npos ? dot : dot - at);
            four_numbers = four_numbers && !part.empty() && part.size() <= 3 && common::only_ascii_digits(part);
            if (dot == std::string_view::npos) {
                break;
            }
            at = dot + 1;
        }
        if (four_numbers) {
            return true;
        }
    }
    if (f.date_marks < 2 || chars.size() > MAX_DATE_SHAPE) {
        return false;
    }
    for (const char a : {'-', '/', '.'}) {
        const size_t i = chars.find(static_cast<char32_t>(a));
        if (i == std::u32string_view::npos) {
            continue;
        }
        const std::u32string_view first = chars.substr(0, i);
        const std::u32string_view rest = chars.substr(i + 1);
        for (const char b : {'-', '/', '.'}) {
            const size_t j = rest.find(static_cast<char32_t>(b));
            if (j == std::u32string_view::npos) {
                continue;
            }
            const std::u32string_view middle = rest.substr(0, j);
            std::u32string_view last = rest.substr(j + 1);
            // A case ending written onto the year ("29.12.2026ના") is the date's.
            while (!last.empty() && gu(last.back()) && !is_digit(last.back())) {
                last.remove_suffix(1);
            }
            if (first.size() <= 4 && middle.size() >= 1 && middle.size() <= 2 && last.size() >= 2 && last.size() <= 4 &&
                all_digits(first) && all_digits(middle) && all_digits(last)) {
                return true;
            }
        }
    }
    return false;
}

void powers(std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    const size_t at = chars.find_first_of(U"²³^");
    if (at == std::u32string_view::npos || (chars[at] != '^' && at + 1 != chars.size())) {
        return;
    }
    const std::u32string_view base = chars.substr(0, at);
    Readings bases = num(base);
    if (base.size() == 1) {
        if (const std::optional<std::string_view> name = letter(base[0])) {
            bases.push_back({std::string(*name), 0});
        }
        if (letter_like(base[0])) {
            bases.push_back({text::encode_utf8(base), 0});
        }
    }
    std::u32string exponent = chars[at] == '^' ? std::u32string(chars.substr(at + 1)) : std::u32string(1, chars[at]);
    std::string_view sign;
    const bool caret = chars[at] == '^';
    if (caret && !exponent.empty() && (exponent[0] == '-' || exponent[0] == 0x2212)) {
        sign = "નકારાત્મક ";
        exponent.erase(0, 1);
    }
    const std::optional<std::string_view> power =
        find(power_index(), text::encode_utf8(chars[at] == '^' ? std::u32string(chars.substr(at + 1)) : exponent));
    for (const numbers::Reading & b : bases) {
        if (power) {
            emit(out, end, words_of(b.words, " " + std::string(*power)), b.weight + POWER_WORD_BONUS);
        }
        if (caret) {
            for (const numbers::Reading & e : num(exponent)) {
                emit(out, end, lazy::BUILD ? b.words + " ઘાત " + std::string(sign) + e.words : std::string(),
                     b.weight + e.weight + POWER_WEIGHT);
            }
        }
    }
}

// The readings of each dotted part of a version, in order: its number readings, then
// digit by digit.
Readings version_part(std::string_view part) {
    Readings readings = numbers::graph(part);
    if (const std::optional<std::string> d = numbers::digitwise(part)) {
        readings.push_back({*d, 0});
    }
    return readings;
}

void versions(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.find('.') == std::string_view::npos) {
        return;
    }
    std::string_view rest = text;
    std::string_view prefix;
    if (text[0] == 'v' || text[0] == 'V') {
        prefix = "વી ";
        rest.remove_prefix(1);
    }
    std::array<std::string_view, MAX_VERSION_PARTS> parts;
    size_t count = 0;
    for (size_t at = 0;;) {
        if (count == MAX_VERSION_PARTS) {
            return;  // a part more than a version has
        }
        const size_t dot = rest.find('.', at);
        parts[count++] = rest.substr(at, dot == std::string_view::npos ? dot : dot - at);
        if (dot == std::string_view::npos) {
            break;
        }
        at = dot + 1;
    }
    if (count < (prefix.empty() ? 3u : 2u)) {
        return;
    }
    // The ends of one start repeat the parts before them, so each part's readings are kept
    // from the call before with its text and mode; a part's readings depend on nothing else.
    struct Part {
        bool filled = false;
        std::string text;
        bool build = false;
        Readings readings;
        bool first_cheapest = false;  // no reading is cheaper than the first
    };
    thread_local std::array<Part, MAX_VERSION_PARTS> known;
    // While tag texts are not written, the parts are also kept from start to start by their
    // text (a later start sees the same parts at other places); emptied when large, before
    // any of this call's parts is taken from it.
    constexpr size_t MOST_KEPT_PARTS = 512;
    thread_local std::unordered_map<std::string, Part> kept;
    thread_local std::array<Part *, MAX_VERSION_PARTS> last_kept{};
    if (kept.size() > MOST_KEPT_PARTS) {
        kept.clear();
        last_kept.fill(nullptr);
    }
    std::array<const Readings *, MAX_VERSION_PARTS> slots{};
    bool firsts_cheapest = true;
    for (size_t i = 0; i < count; ++i) {
        Part * place = &known[i];
        if (!lazy::BUILD) {
            if (last_kept[i] == nullptr || last_kept[i]->text != parts[i]) {
                last_kept[i] = &kept[std::string(parts[i])];
            }
            place = last_kept[i];
        }
        Part & part = *place;
        if (!part.filled || part.text != parts[i] || part.build != lazy::BUILD) {
            part.filled = true;
            part.text.assign(parts[i]);
            part.build = lazy::BUILD;
            part.readings = version_part(parts[i]);
            part.first_cheapest = std::all_of(part.readings.begin(), part.readings.end(),
                                              [&part](const numbers::Reading & r) {
                                                  return r.weight >= part.readings[0].weight;
                                              });
        }
        if (part.readings.empty()) {
            return;
        }
        slots[i] = &part.readings;
        firsts_cheapest = firsts_cheapest && part.first_cheapest;
    }
    const auto readings = [&slots](size_t i) -> const Readings & { return *slots[i]; };
    // The joined readings are the first MAX_READINGS of the parts' readings combined in
    // order, the last part varying fastest: an odometer over the parts' reading indices.
    const size_t n = count;
    std::array<size_t, MAX_VERSION_PARTS> at{};
    int64_t weight = 0;
    for (size_t i = 0; i < n; ++i) {
        weight += readings(i)[0].weight;
    }
    // In lazy mode only a reading cheaper than every one before it is proposed; when each
    // part's first reading is its cheapest, no later reading is cheaper than the first.
    if (!lazy::BUILD && firsts_cheapest) {
        emit(out, end, std::string(), weight);
        return;
    }
    int64_t best = weight;
    // Build mode serves materialize, which takes the first candidate of the chosen weight;
    // so a reading whose weight an earlier one of this call had is not built.
    std::array<int64_t, MAX_READINGS> built{};
    size_t built_count = 0;
    for (size_t k = 0; k < MAX_READINGS; ++k) {
        // In lazy mode only a reading cheaper than every one before it is proposed, as
        // keep_choosable would leave.
        const auto built_end = built.begin() + built_count;
        if (lazy::BUILD && std::find(built.begin(), built_end, weight) == built_end) {
            built[built_count++] = weight;
            std::string words(prefix);
            for (size_t i = 0; i < n; ++i) {
                words.append(i == 0 ? "" : " ડૉટ ").append(readings(i)[at[i]].words);
            }
            emit(out, end, words, weight);
        } else if (!lazy::BUILD && (k == 0 || weight < best)) {
            best = weight;
            emit(out, end, std::string(), weight);
        }
        size_t i = n;
        while (i > 0 && at[i - 1] + 1 == readings(i - 1).size()) {
            --i;
            weight += readings(i)[0].weight - readings(i)[at[i]].weight;
            at[i] = 0;
        }
        if (i == 0) {
            return;
        }
        --i;
        weight += readings(i)[at[i] + 1].weight - readings(i)[at[i]].weight;
        ++at[i];
    }
}

// Every candidate of one call shares its end and identifier, and the lattice takes the
// first of the cheapest of them; so in lazy mode only a candidate cheaper than each one
// before it can be chosen, and the others are dropped. The build mode keeps them all, so
// that materialize still finds the first candidate of the chosen weight.
void keep_choosable(std::vector<lattice::Candidate> & out, size_t first) {
    size_t kept = first;
    for (size_t k = first; k < out.size(); ++k) {
        if (kept == first || out[k].weight < out[kept - 1].weight) {
            out[kept++] = std::move(out[k]);
        }
    }
    out.resize(kept);
}

void readings_of(std::u32string_view chars, const Facts & f, PieceMemo & memo, Readings & out) {
    out.clear();
    if (chars.empty() || !f.cut) {
        return;
    }
    core(chars, memo, out);
    // The text again with a blank at each letter-digit contact.
    if (f.contacts) {
        thread_local std::u32string spaced;
        spaced.clear();
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i > 0 && contact(chars[i - 1], chars[i])) {
                spaced.push_back(' ');
            }
            spaced.push_back(chars[i]);
        }
        core(spaced, memo.spaced(), out);
    }
}

}  // namespace

void Facts::add(char32_t prev, char32_t c) {
    white_space = white_space || white(c);
    ascii_digit = ascii_digit || common::is_ascii_digit(c);
    non_ascii = non_ascii || c >= 0x80;
    contacts = contacts || contact(prev, c);
    cut = cut || contacts || separator(c);
    times = times || c == 'x' || c == 'X';
    power = power || c == '^' || c == U'²' || c == U'³';
    dots += c == '.' ? 1 : 0;
    date_marks += c == '-' || c == '/' || c == '.' ? 1 : 0;
}

bool Facts::marked() const {
    return contacts || power || date_marks > 0;
}

Facts facts_of(std::u32string_view chars) {
    Facts f;
    for (size_t i = 0; i < chars.size(); ++i) {
        f.add(i > 0 ? chars[i - 1] : 0, chars[i]);
    }
    return f;
}

std::vector<numbers::Reading> core_readings(std::string_view text) {
    return core_readings(text::decode_utf8(text));
}

std::vector<numbers::Reading> core_readings(std::u32string_view chars) {
    PieceMemo memo;
    std::vector<numbers::Reading> out;
    readings_of(chars, facts_of(chars), memo, out);
    return out;
}

PieceMemo & PieceMemo::spaced() {
    if (!spaced_) {
        spaced_ = std::make_unique<PieceMemo>();
    }
    return *spaced_;
}

namespace {

// The readings of pieces, kept from start to start while tag texts are not written: a
// piece's readings depend on its characters alone, and a repeated code repeats its pieces.
// The table is emptied when it is large and no memo points into it (a start adds a bounded
// number of pieces), so it stays small on any text.
constexpr size_t MOST_KEPT = 512;
thread_local std::unordered_map<std::u32string, Readings> KEPT;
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

const Readings & PieceMemo::readings(std::u32string_view chars, size_t index, size_t start, size_t size) {
    if (index == entries_.size()) {
        entries_.emplace_back();
    } else if (entries_[index].start == start && entries_[index].size == size) {
        return *entries_[index].readings;
    }
    Entry & entry = entries_[index];
    entry.start = start;
    entry.size = size;
    const std::u32string_view piece = chars.substr(start, size);
    if (lazy::BUILD) {
        piece_readings(piece, entry.owned);
        entry.readings = &entry.owned;
        return entry.owned;
    }
    std::u32string key(piece);
    auto it = KEPT.find(key);
    if (it == KEPT.end()) {
        it = KEPT.emplace(std::move(key), Readings()).first;
        piece_readings(piece, it->second);
    }
    entry.readings = &it->second;
    return it->second;
}

std::string_view letters_text() {
    static const std::string_view TEXT = data("gu-letters.tsv");
    return TEXT;
}
std::string_view power_text() {
    static const std::string_view TEXT = data("gu-power-words.tsv");
    return TEXT;
}
std::string_view symbol_text() {
    static const std::string_view TEXT = data("gu-symbol-words.tsv");
    return TEXT;
}

bool gu(char32_t c) {
    if (c < FIRST_GUJARATI || c > 0x0AFF) {
        return false;
    }
    static const std::bitset<127> CHARS_INDEX = [] {
        std::bitset<127> flags;
        for (const Row & row : rows(letters_text())) {
            if (row.key.size() < 3) {
                continue;
            }
            size_t i = 0;
            const char32_t k = text::next_char(row.key, i);
            if (k >= FIRST_GUJARATI && k <= 0x0AFF) {
                flags.set(k - FIRST_GUJARATI);
            }
        }
        return flags;
    }();
    return CHARS_INDEX.test(c - FIRST_GUJARATI);
}

const RowIndex & power_index() {
    static const RowIndex INDEX = row_index(power_text());
    return INDEX;
}
const RowIndex & symbol_index() {
    static const RowIndex INDEX = row_index(symbol_text());
    return INDEX;
}

std::optional<std::string_view> letter(char32_t c) {
    static const std::array<std::string_view, 26> LETTER_INDEX = [] {
        std::array<std::string_view, 26> names{};
        for (const Row & row : rows(address::letter_text())) {
            if (row.key.size() == 1 && row.key[0] >= 'A' && row.key[0] <= 'Z') {
                names[static_cast<size_t>(row.key[0] - 'A')] = row.value;
            }
        }
        return names;
    }();
    // A small letter is named as its capital.
    if (c >= 'a' && c <= 'z') {
        c = c - 'a' + 'A';
    }
    if (c < 'A' || c > 'Z' || LETTER_INDEX[c - 'A'].empty()) {
        return std::nullopt;
    }
    return LETTER_INDEX[c - 'A'];
}

bool excluded(std::string_view text) {
    static const std::unordered_set<std::string_view> EXCEPTIONS = [] {
        std::unordered_set<std::string_view> keys;
        for (const Row & row : rows(numeric::exception_text())) {
            keys.insert(row.key);
        }
        return keys;
    }();
    // No longer text is a key; this spares the hash at most ends.
    static const size_t LONGEST = [] {
        size_t longest = 0;
        for (const std::string_view key : EXCEPTIONS) {
            longest = std::max(longest, key.size());
        }
        return longest;
    }();
    return text.size() <= LONGEST && EXCEPTIONS.count(text) > 0;
}

namespace {

// What a number read whole with its postposition saves over the digits read one by one.
constexpr int64_t SUFFIXED_NUMBER_WEIGHT = -100000;

// A number of more than three digits, plain or grouped, with a Gujarati postposition written
// onto it (12,500ની) reads as the number and the postposition, as a shorter one does through
// its pieces; a year before a postposition of its own reads as a year (1947માં).
void suffixed_number(std::u32string_view chars, size_t end, std::vector<lattice::Candidate> & out) {
    size_t digits = 0;
    while (digits < chars.size() && (is_digit(chars[digits]) || (digits > 0 && chars[digits] == ','))) {
        ++digits;
    }
    if (digits <= 3 || chars.size() - digits < 2) {
        return;
    }
    const std::u32string_view suffix = chars.substr(digits);
    if (!std::all_of(suffix.begin(), suffix.end(), [](char32_t c) { return gu(c) && !is_digit(c); })) {
        return;
    }
    // An ordinal ending makes an ordinal (1,000મો), which the numeric tagger reads.
    static const std::vector<Row> ENDINGS = rows(numeric::ordinal_suffix_text());
    const std::string written = text::encode_utf8(suffix);
    for (const Row & row : ENDINGS) {
        if (written == row.key) {
            return;
        }
    }
    const std::string number = text::encode_utf8(chars.substr(0, digits));
    Readings readings = date::joined_year(number, written);
    if (readings.empty()) {
        readings = numeric::cardinal(number);
    }
    for (const numbers::Reading & r : readings) {
        emit(out, end, lazy::BUILD ? r.words + " " + written : std::string(),
             r.weight + SUFFIXED_NUMBER_WEIGHT);
    }
}

}  // namespace

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::u32string chars = text::decode_utf8(text);
    PieceMemo memo;
    classify(text, chars, facts_of(chars), memo, end, out);
}

void classify(std::string_view text, std::u32string_view chars, const Facts & f, PieceMemo & memo, size_t end,
              std::vector<lattice::Candidate> & out) {
    // A power written raised ("10⁶", "10⁻³") reads as one written with a caret.
    if (const std::optional<std::string> caret = common::raised_power(chars)) {
        classify(*caret, end, out);
        return;
    }
    // A formula written with subscripts ("CO₂") reads as one with digits, સી ઓ બે.
    if (const std::optional<std::string> formula = common::subscript_formula(text)) {
        classify(*formula, end, out);
        return;
    }
    // A number in e-notation: 1e-3 એક ગુણ્યા દસ ઘાત નકારાત્મક ત્રણ.
    const std::optional<std::string> scientific =
        common::e_notation_reading(text, "દશાંશ", "ગુણ્યા", "દસ ઘાત", "નકારાત્મક", [](std::string_view digits) {
            const std::vector<numbers::Reading> readings = numbers::graph(digits);
            const auto best = std::min_element(readings.begin(), readings.end(),
                                               [](const auto & a, const auto & b) { return a.weight < b.weight; });
            return best == readings.end() ? std::nullopt : std::optional(best->words);
        });
    if (scientific) {
        emit(out, end, *scientific, 0);
        return;
    }
    const size_t first = out.size();
    // Before the refusals, which take Gujarati digits for no code: ૧૯૪૭માં reads as 1947માં.
    suffixed_number(chars, end, out);
    if (refused(text, chars, f)) {
        return;
    }
    if (f.power) {
        powers(chars, end, out);
    }
    if (f.dots > 0) {
        versions(text, end, out);
    }
    // Kept between calls so that the spans of a start allocate once.
    thread_local Readings readings;
    readings_of(chars, f, memo, readings);
    for (const numbers::Reading & r : readings) {
        emit(out, end, r.words, r.weight);
    }
    if (!lazy::BUILD) {
        keep_choosable(out, first);
    }
}

}  // namespace talvex_textnorm::lang::gu::serial
