/*
 * Turns a symbol or joined particle before a number into a spoken word followed by the wrapped
 * classifier's reading, and holds the digit and UTF-8 helpers of the Arabic classifiers. Prefixed
 * runs in two passes, and both take their options from prefix_mods: candidates offers readings,
 * and materialize finds the chosen one again by its end, weight and id. The wrapped classifier
 * must therefore offer the same readings for the same text each time. While it writes,
 * prefix_context shows it the text before the symbol, which the shortened view it receives lacks.
 * That context and the scratch list are kept per thread.
 */
#include "char_util.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"

#include <array>
#include <limits>

namespace talvex_textnorm::lang::ar {

const common::Punctuation & punct() {
    static const common::Punctuation PUNCT = common::Punctuation::en(1100000);
    return PUNCT;
}

namespace char_util {

namespace {

constexpr int64_t PREFIX_BONUS = 1000000;

// `word` views one of the static literals in prefix_mods, so an option outlives that call.
struct PrefixOption {
    std::string_view word;
    size_t           count;  // code points from the symbol to the reading
};

// Whether a plus sign at `pos` begins a signed change ("+2.5%", "+15"); three digits or more may
// be a calling code ("+966").
bool signed_change(std::u32string_view chars, size_t pos) {
    // Counting stops at five, which is enough to tell that a run is too long for any case below.
    size_t digits = 0;
    while (digits < 5 && common::is_ascii_digit(char_at(chars, pos + 1 + digits))) {
        ++digits;
    }
    const char32_t after = char_at(chars, pos + 1 + digits);
    // ("+850 م": a longer whole number before a word; a telephone's code has digits after it.)
    const char32_t next = after == ' ' ? char_at(chars, pos + 2 + digits) : 0;
    // A digit after the blank, as in "+966 50", leaves the number to other readings, and so does
    // an opening parenthesis or a second blank.
    const bool before_word = next != 0 && !common::is_ascii_digit(next) && next != '(' && next != ' ';
    // One or two digits pass alone; three or four need a decimal or thousands mark, a percent sign
    // or a word after them. "+15" and "+850 م" pass, "+966" at the end of the text does not.
    return digits > 0 && digits <= 4 && (digits <= 2 || after == '.' || after == ',' || after == '%' || before_word);
}

// The options at a symbol, in the order they are tried; none when `pos` holds no symbol.
size_t prefix_mods(std::u32string_view chars, size_t pos, std::array<PrefixOption, 4> & options) {
    static constexpr std::string_view ABOUT = "حوالي";
    static constexpr std::string_view SECTIONS = "الفقرات";
    static constexpr std::string_view SECTION = "الفقرة";
    static constexpr std::string_view COPYRIGHT = "حقوق\u00A0النشر";
    static constexpr std::string_view PLUS_MINUS = "زائد\u00A0أو\u00A0ناقص";
    static constexpr std::string_view PLUS = "زائد";
    static constexpr std::string_view AND = "و";
    static constexpr std::string_view AND_PLUS = "وزائد";
    static constexpr std::string_view WITH = "ب";
    static constexpr std::string_view FOR = "ل";
    static constexpr std::string_view AND_WITH = "وب";
    static constexpr std::string_view AND_FOR = "ول";
    static constexpr std::string_view LESS = "أقل\u00A0من";
    static constexpr std::string_view MORE = "أكثر\u00A0من";
    static constexpr std::string_view AT_MOST = "أقل\u00A0من\u00A0أو\u00A0يساوي";
    static constexpr std::string_view AT_LEAST = "أكثر\u00A0من\u00A0أو\u00A0يساوي";
    static constexpr std::string_view NOT_EQUAL = "لا\u00A0يساوي";
    // Options without their blank; the loop at the end adds a second one where a blank follows, so
    // two entries here need at most the four places of `options`.
    std::array<PrefixOption, 2> symbol{};
    size_t symbols = 1;
    switch (char_at(chars, pos)) {
    case '~':
    case 0x2248:
        symbol[0] = {ABOUT, 1};
        break;
    case 0xA7:
        if (char_at(chars, pos + 1) == 0xA7) {
            // The plural takes both signs. The singular takes the first only and leaves the second
            // to the wrapped classifier.
            symbol[0] = {SECTIONS, 2};
            symbol[1] = {SECTION, 1};
            symbols = 2;
        } else {
            symbol[0] = {SECTION, 1};
        }
        break;
    case 0xA9:
        symbol[0] = {COPYRIGHT, 1};
        break;
    case 0xB1:
        symbol[0] = {PLUS_MINUS, 1};
        break;
    case '<':
        symbol[0] = {LESS, 1};
        break;
    case '>':
        symbol[0] = {MORE, 1};
        break;
    case 0x2264:
        symbol[0] = {AT_MOST, 1};
        break;
    case 0x2265:
        symbol[0] = {AT_LEAST, 1};
        break;
    case 0x2260:
        symbol[0] = {NOT_EQUAL, 1};
        break;
    case '+':
        if (!signed_change(chars, pos)) {
            return 0;
        }
        symbol[0] = {PLUS, 1};
        break;
    // The conjunction written onto a number, "و25", or onto a preposition before it, "وبـ64", "ولـ81".
    case 0x0648: {
        // ب may stand with or without its stretch, ل only with it: "وب64" gives a count of 2,
        // "وبـ64" and "ولـ81" a count of 3. These cases return at once, past the loop that allows
        // a blank, because the letters are joined to the number.
        const char32_t preposition = char_at(chars, pos + 1);
        const size_t stretch = char_at(chars, pos + 2) == 0x0640 ? 1 : 0;
        if ((preposition == 0x0628 || (preposition == 0x0644 && stretch == 1)) &&
            common::is_ascii_digit(char_at(chars, pos + 2 + stretch))) {
            options[0] = {preposition == 0x0628 ? AND_WITH : AND_FOR, 2 + stretch};
            return 1;
        }
        // ("بين −3 و+5", "و-1": onto a signed number, the plus said, the minus the number's.)
        const char32_t sign = char_at(chars, pos + 1);
        if (sign == '+' && signed_change(chars, pos + 1)) {
            options[0] = {AND_PLUS, 2};
            return 1;
        }
        // The count stays 1 before a minus, so the wrapped classifier still sees the sign and can
        // read the number as negative.
        const bool minus = sign == '-' || sign == 0x2212;
        // ("و¾ ملعقة": onto a fraction's sign too.)
        if (!common::is_ascii_digit(char_at(chars, pos + (minus ? 2 : 1))) && !common::is_vulgar_fraction(sign)) {
            return 0;
        }
        options[0] = {AND, 1};
        return 1;
    }
    // The prepositions written onto a number, with or without their stretch: "بـ10", "ب10", "لـ81".
    case 0x0628:
    case 0x0644: {
        const size_t stretch = char_at(chars, pos + 1) == 0x0640 ? 1 : 0;
        // ("ل10" without the stretch is rare; "لـ" always shows it.)
        if (!common::is_ascii_digit(char_at(chars, pos + 1 + stretch)) || (chars[pos] == 0x0644 && stretch == 0)) {
            return 0;
        }
        options[0] = {chars[pos] == 0x0628 ? WITH : FOR, 1 + stretch};
        return 1;
    }
    default:
        return 0;
    }
    // "~ 50" gives two options, one of count 1 whose rest starts with the blank and one of count 2
    // whose rest starts with the digit.
    size_t n = 0;
    for (size_t i = 0; i < symbols; ++i) {
        options[n++] = symbol[i];
        if (char_at(chars, pos + symbol[i].count) == ' ') {
            options[n++] = {symbol[i].word, symbol[i].count + 1};
        }
    }
    return n;
}

// Holds views into the text being written, so it is set only around the inner call in
// Prefixed::materialize.
thread_local PrefixContext CONTEXT;

// The calling thread's list for re-running an inner classifier.
std::vector<lattice::Candidate> & prefix_scratch() {
    thread_local std::vector<lattice::Candidate> SCRATCH;
    return SCRATCH;
}

bool same_reading(const lattice::Candidate & a, size_t end, int64_t weight, int32_t id) {
    return a.end == end && a.weight == weight && a.id == id;
}

// The weight of an inner reading after a symbol; one cheaper than the bonus costs nothing
// rather than wrapping around.
int64_t prefixed_weight(int64_t weight) {
    // 1100000 becomes 100000, while 900000 becomes 0. Both passes must use this same function, as
    // materialize compares its result with the candidate's weight.
    return weight > PREFIX_BONUS ? weight - PREFIX_BONUS : 0;
}

}  // namespace

const PrefixContext & prefix_context() {
    return CONTEXT;
}

void append_folded(std::string & out, std::u32string_view chars, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        const char32_t c = chars[i];
        const int d = digit_value(c);
        if (d >= 0) {
            // The neighbours are looked up in the whole text, so a mark at either end of the range
            // still counts when a digit lies just outside it. "٣٫٥" becomes "3.5".
            out.push_back(static_cast<char>('0' + d));
        } else if ((c == 0x66B || c == 0x66C) && i > 0 && is_digit(chars[i - 1]) && is_digit(char_at(chars, i + 1))) {
            out.push_back(c == 0x66B ? '.' : ',');
        } else {
            text::append_utf8(out, c);
        }
    }
}

uint64_t digits_value(std::u32string_view chars, size_t from, size_t to) {
    constexpr uint64_t MAX = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    for (size_t i = from; i < to; ++i) {
        const int d = digit_value(chars[i]);
        if (d < 0) {
            continue;
        }
        // The limit is tested before multiplying, so the value stays at the maximum once it is
        // reached. An empty range gives 0, and "08" gives 8.
        value = value > (MAX - static_cast<uint64_t>(d)) / 10 ? MAX : value * 10 + static_cast<uint64_t>(d);
    }
    return value;
}

std::string name_field(std::string_view words) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(words));
    return out;
}

bool spells(std::u32string_view chars, size_t pos, std::string_view word) {
    // `i` counts bytes of the word and is moved on by next_char, while `pos` counts code points of
    // the text. An empty word matches anywhere.
    size_t i = 0;
    while (i < word.size()) {
        if (pos >= chars.size() || chars[pos] != text::next_char(word, i)) {
            return false;
        }
        ++pos;
    }
    return true;
}

size_t char_count(std::string_view word) {
    size_t n = 0;
    for (size_t i = 0; i < word.size(); ++n) {
        text::next_char(word, i);
    }
    return n;
}

void Prefixed::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    inner_->candidates(chars, pos, out);
    std::array<PrefixOption, 4> options;
    const size_t n = prefix_mods(chars, pos, options);
    for (size_t i = 0; i < n; ++i) {
        const size_t c = pos + options[i].count;
        // A symbol at the very end has nothing after it to read.
        if (c >= chars.size()) {
            continue;
        }
        const size_t k = out.size();
        // The wrapped classifier gets the text cut after the symbol, so its edge test sees the
        // start of a text there and not the symbol.
        inner_->candidates(chars.substr(c), 0, out);
        for (size_t j = k; j < out.size(); ++j) {
            // Ends come back relative to the cut. In "~ 50" at 0, an end of 2 after the option of
            // count 2 becomes 4. Entries before `k` already hold whole-text ends and keep them.
            out[j].end += c;
            out[j].weight = prefixed_weight(out[j].weight);
        }
    }
}

void Prefixed::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    std::array<PrefixOption, 4> options;
    const size_t n = prefix_mods(chars, start, options);
    if (n == 0) {
        inner_->materialize(chars, start, candidate);
        return;
    }
    // The list is moved out while in use, so a nested Prefixed on this thread gets another list
    // and cannot clear the one being walked here.
    std::vector<lattice::Candidate> scratch = std::move(prefix_scratch());
    scratch.clear();
    bool found = false;
    // The wrapped classifier's own readings at `start` are tried first, in the order candidates
    // offered them; a match there gets no symbol word.
    inner_->candidates(chars, start, scratch);
    for (lattice::Candidate & c : scratch) {
        if (same_reading(c, candidate.end, candidate.weight, candidate.id)) {
            inner_->materialize(chars, start, c);
            candidate.text = std::move(c.text);
            found = true;
            break;
        }
    }
    for (size_t i = 0; i < n && !found; ++i) {
        const size_t o = start + options[i].count;
        if (o >= chars.size()) {
            continue;
        }
        const std::u32string_view cut = chars.substr(o);
        scratch.clear();
        inner_->candidates(cut, 0, scratch);
        for (lattice::Candidate & c : scratch) {
            // The end and weight are changed just as in candidates before they are compared.
            if (c.end + o == candidate.end && prefixed_weight(c.weight) == candidate.weight && c.id == candidate.id) {
                CONTEXT = {chars.substr(0, start), options[i].word};
                inner_->materialize(cut, 0, c);
                CONTEXT = {};
                candidate.text = name_field(options[i].word);
                candidate.text += common::TOKEN_BREAK;
                candidate.text += c.text;
                found = true;
                break;
            }
        }
    }
    scratch.clear();
    // Hands the buffer back, so the next call on this thread can reuse its memory.
    prefix_scratch() = std::move(scratch);
    if (!found) {
        fatal("recognized Arabic modifier path must materialize");
    }
}

}  // namespace char_util
}  // namespace talvex_textnorm::lang::ar
