/*
 * Reads spans of Punjabi text that are codes, dotted or raised numbers, abbreviations, marked
 * numbers, Roman numerals, web and file addresses or chemical formulas. A reader takes the span
 * and an optional tag, and gives back a weight, or nothing when the span is not of its kind; a
 * null tag asks for the weight alone. Codes, numerals and addresses take their words and endings
 * from graph_utils tables and the two .tsv lists, which are loaded at first use and kept. The code
 * reader also keeps two per-thread caches that pay off when each text extends the one before, and
 * start over when it does not. The prefix and viability tests near the end tell whether a span
 * that does not read yet could still grow into one that does.
 */
#include "context.h"

#include "../../text.h"
#include "../common.h"
#include "../kn/other.h"
#include "commerce.h"
#include "date_time.h"
#include "graph_utils.h"
#include "numeric.h"

#include <algorithm>
#include <vector>

namespace talvex_textnorm::lang::pa::context {

namespace {

using graph_utils::Table;

// Added to the weight of the base when the text from the caret on has a row in POWER_WORDS. A
// power spelled out with TO_THE_POWER gets POWER_PENALTY instead, which sets the two ways of
// reading at least 2,000,000 apart before the exponent's own weight is counted.
constexpr int64_t POWER_WORD_BONUS = -1000000;
constexpr int64_t POWER_PENALTY = 1000000;
// Given to an ordinal found whole in ROMAN_ORDINALS; one built from a cardinal and a suffix costs
// 0.
constexpr int64_t ROMAN_ORDINAL_COST = -100000;
// Digit runs of this many characters or more are read digit by digit: 123 is a cardinal, 1234 four
// digits. code_walk, code_number and code_weight must share this limit, or the weight and the
// words would belong to different readings.
constexpr size_t  LONG_CODE_RUN = 4;

// The blanks are part of both constants, as the callers join them to the words with nothing in
// between.
constexpr std::string_view DOT = " ਡਾਟ ";
constexpr std::string_view TO_THE_POWER = " ਦੀ ਘਾਤ ";

using graph_utils::is_digit;
using graph_utils::is_gurmukhi;

bool is_ascii_alnum(char32_t c) {
    return common::is_ascii_letter(c) || common::is_ascii_digit(c);
}

// The glue goes between pieces only, so a single piece comes back unchanged and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string> & pieces, std::string_view glue) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i) {
        out += (i > 0 ? std::string(glue) : std::string()) + pieces[i];
    }
    return out;
}

// Writes `words` as a `name` token when `tag` is given.
std::optional<int64_t> named(std::string * tag, std::string_view words, int64_t cost) {
    if (tag) {
        *tag = kn::other::name(words);
    }
    return cost;
}

// Reads each piece of `dotted` between dots with `number`; the words joined by `glue` and
// the sum of the weights. The pieces are taken in place: the union asks this of every end.
std::optional<int64_t> numbers(std::string_view dotted, std::string * words, std::string_view glue) {
    int64_t total = 0;
    std::vector<std::string> parts;
    // The test is <=, so the empty piece after a closing dot is read too: "1." gives "1" and "".
    // On the last piece find gives npos, min turns it into the size, and from becomes size + 1,
    // which ends the loop.
    for (size_t from = 0; from <= dotted.size();) {
        const size_t dot = std::min(dotted.find('.', from), dotted.size());
        const std::string_view p = dotted.substr(from, dot - from);
        from = dot + 1;
        // The weight-only way builds no words. It is the path taken when the caller has no tag, so
        // number_weight and number have to agree on which pieces they accept.
        if (!words) {
            const std::optional<int64_t> w = graph_utils::number_weight(p);
            if (!w) {
                return std::nullopt;
            }
            total += *w;
            continue;
        }
        const std::optional<graph_utils::Reading> r = graph_utils::number(p);
        if (!r) {
            return std::nullopt;
        }
        total += r->weight;
        parts.push_back(r->words);
    }
    // The words are appended, not assigned: serial_read has already put the name of "v" in front.
    if (words) {
        *words += joined(parts, glue);
    }
    return total;
}

// Where a weight-only walk last stood: at the start of a token, with the weight before it.
// Every token before `at` was read from characters up to `at` alone, so a later text that
// begins with `chars` walks the same way to `at` and may resume there (the union asks the
// walk of every end of one span, each text extending the one before).
struct WalkPoint {
    std::u32string chars;
    size_t         at = 0;
    int64_t        total = 0;
};

// The general code walk: the sum of the digit runs' weights, and the words when `words`
// is given.
std::optional<int64_t> code_walk(const std::u32string & chars, std::string * words) {
    // One walk is remembered per thread. The initial empty one is a prefix of any text and starts
    // at 0 with weight 0, so the first call needs no special case.
    thread_local WalkPoint last;
    size_t start = 0;
    int64_t total = 0;
    // A walk that writes words cannot resume, because the words of the skipped tokens were not
    // kept; it starts at 0 and leaves the remembered point alone.
    if (!words && last.chars.size() <= chars.size() &&
        std::equal(last.chars.begin(), last.chars.end(), chars.begin())) {
        start = last.at;
        total = last.total;
    }
    // Puts a blank between tokens but not at the start or after a mark: "AB-12" becomes two letter
    // names with a blank between them, then "-", then the number directly after it.
    const auto space = [words] {
        if (words && !words->empty() && words->back() != '-' && words->back() != '/') {
            *words += ' ';
        }
    };
    // The new text is stored before the walk, so that a walk that fails halfway still leaves
    // chars, at and total belonging together.
    if (!words) {
        last.chars = chars;
        last.at = start;
        last.total = total;
    }
    for (size_t i = start; i < chars.size();) {
        if (!words) {
            // The point is the start of the current token, not its end, because a longer text may
            // change that token. After "A-12" it stands at the "1"; "A-123" then reads the run 123
            // anew instead of adding 3 to 12. A token that was refused is likewise tried again.
            last.at = i;
            last.total = total;
        }
        const char32_t c = chars[i];
        // Marks go into the words as they are and add no weight.
        if (c == '-' || c == '/') {
            if (words) {
                words->push_back(static_cast<char>(c));
            }
            ++i;
            continue;
        }
        space();
        if (is_digit(c)) {
            size_t j = i;
            while (j < chars.size() && is_digit(chars[j])) {
                ++j;
            }
            const std::u32string_view run = std::u32string_view(chars).substr(i, j - i);
            // A run as long as LONG_CODE_RUN reads digit by digit at no cost (code_weight).
            const std::optional<int64_t> w = run.size() >= LONG_CODE_RUN ? 0 : graph_utils::cardinal_weight(run);
            if (!w) {
                return std::nullopt;
            }
            // The dereference counts on cardinal giving words for any short run that
            // cardinal_weight has weighed.
            if (words) {
                *words += *code_number(text::encode_utf8(run));
            }
            total += *w;
            i = j;
        } else if (common::is_ascii_letter(c)) {
            if (words) {
                *words += *letter(c);
            }
            ++i;
        } else if (is_gurmukhi(c)) {
            size_t j = i;
            // The word stops at a digit, so that digits written right after it become a token of
            // their own.
            while (j < chars.size() && is_gurmukhi(chars[j]) && !is_digit(chars[j])) {
                ++j;
            }
            // Counted in code points, so a lone Gurmukhi character is refused. Since the
            // remembered point still stands at it, the next longer text can turn it into a word of
            // two.
            if (j - i < 2) {
                return std::nullopt;
            }
            if (words) {
                *words += text::encode_utf8(std::u32string_view(chars).substr(i, j - i));
            }
            i = j;
        } else if (c == '%' || c == '&' || c == '@') {
            // A symbol is read only when set apart by marks: one before it, and one after it or
            // the end of the text. "A-&-B" passes, while "50%" is refused because a digit stands
            // before the sign.
            const bool after = i > 0 && (chars[i - 1] == '-' || chars[i - 1] == '/');
            const bool before = i + 1 == chars.size() || chars[i + 1] == '-' || chars[i + 1] == '/';
            std::string ch;
            text::append_utf8(ch, c);
            const std::optional<std::string_view> w = graph_utils::lookup(Table::SYMBOL_WORDS, ch);
            if (!after || !before || !w) {
                return std::nullopt;
            }
            if (words) {
                *words += *w;
            }
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return total;
}

bool is_code_mark(char32_t c) {
    return c == '-' || c == '/';
}

// What the characters of a code text tell its readers. Kept for the last text read: the
// union asks of every end of one span, each text extending the one before, so only the
// characters a text adds to the one before are read.
struct CodeFacts {
    std::string    text;
    std::u32string chars;
    bool           blank = false;
    bool           digit = false;    // a digit, "%", "&" or "@"
    bool           doubled = false;  // two marks in a row ("--", "-/", ...)
    bool           marked = false;   // a mark or a letter

    // Brings the facts up to date for `next`. A text that does not extend the last one clears
    // everything first; otherwise the flags carry over, which works because each of them can only
    // turn from false to true as characters are added.
    void read(std::string_view next) {
        if (!common::starts_with(next, text)) {
            text.clear();
            chars.clear();
            blank = digit = doubled = marked = false;
        }
        // Starts at the first byte that the last text did not have. next_char moves i past a
        // multibyte character itself, so only an ASCII byte adds 1 here.
        for (size_t i = text.size(); i < next.size();) {
            const auto byte = static_cast<unsigned char>(next[i]);
            const char32_t c = byte < 0x80 ? byte : text::next_char(next, i);
            i += byte < 0x80 ? 1 : 0;
            // The ASCII white space of text::is_white_space, asked of every character without a call.
            blank = blank || (c < 0x80 ? c == ' ' || (c >= '\t' && c <= '\r') : text::is_white_space(c));
            digit = digit || is_digit(c) || c == '%' || c == '&' || c == '@';
            // Compares with chars.back(), so a pair of marks is found even when the first one
            // ended the previous text.
            doubled = doubled || (!chars.empty() && is_code_mark(chars.back()) && is_code_mark(c));
            marked = marked || is_code_mark(c) || common::is_alphabetic(c);
            chars += c;
        }
        text.assign(next);
    }
};

// The readers of dates, ordinals and measures run last: they cost the most.
bool general_code_allowed(std::string_view text, const CodeFacts & facts) {
    // Tells whether a text that code_walk can read may stand as a code: it must hold a mark or a
    // letter, with no mark at either end and no two in a row, and must not be a date, an ordinal
    // or a measure.
    const std::u32string & chars = facts.chars;
    // The order matters: a text with facts.marked set has at least one character, so front() and
    // back() are reached only when there is one.
    if (facts.doubled || !facts.marked || is_code_mark(chars.front()) || is_code_mark(chars.back())) {
        return false;
    }
    // A date is asked for only when the text begins with a digit, which spares the other texts
    // that call.
    return !(is_digit(chars[0]) && date_time::date_cost(text)) && !numeric::ordinal_cost(text) &&
           !commerce::measure_cost(text);
}

// A marker of a number and the word written for it, with the least text length in bytes.
struct Marker {
    // In each row min_bytes is the UTF-8 length of the marker itself: "ਨੰ" is two characters of
    // three bytes, so 6, and 7 with its dot.
    std::string_view prefix;
    std::string_view word;
    size_t           min_bytes;
};
// The order counts, because whitelist_read settles on the first marker that fits. "ਨੰ." stands
// before "ਨੰ"; the other way round, the dot would be left at the front of the number.
constexpr Marker MARKERS[] = {
    {"§", "ਧਾਰਾ", 2}, {"©", "ਕਾਪੀਰਾਈਟ", 2}, {"ਨੰ.", "ਨੰਬਰ", 7}, {"ਨੰ", "ਨੰਬਰ", 6},
    {"No.", "ਨੰਬਰ", 3}, {"N\u00BA", "ਨੰਬਰ", 3}, {"№", "ਨੰਬਰ", 3}, {"#", "ਨੰਬਰ", 1},
};

// The context words, each with the gender of a regnal name ('m', 'f') or none (0).
const std::vector<std::pair<std::string, char>> & context_rows() {
    // Built once, on the first call. The first column is the word and the first byte of the second
    // its gender; a missing or empty second column gives 0. A row without any column would throw
    // at row.at(0).
    static const std::vector<std::pair<std::string, char>> ROWS = [] {
        std::vector<std::pair<std::string, char>> rows;
        for (const std::vector<std::string> & row : common::tab_rows("pa-roman-context.tsv")) {
            rows.emplace_back(row.at(0), row.size() > 1 && !row[1].empty() ? row[1][0] : 0);
        }
        return rows;
    }();
    return ROWS;
}

// The words alone, in the order of the rows, for the prefix test in roman_viable.
const std::vector<std::string> & context_words() {
    static const std::vector<std::string> WORDS = [] {
        std::vector<std::string> words;
        for (const std::pair<std::string, char> & row : context_rows()) {
            words.push_back(row.first);
        }
        return words;
    }();
    return WORDS;
}

// The value of a canonical Roman numeral.
int roman_value(std::string_view numeral) {
    const auto value = common::roman_letter_value;
    int total = 0;
    for (size_t i = 0; i < numeral.size(); ++i) {
        const int v = value(numeral[i]);
        total += i + 1 < numeral.size() && v < value(numeral[i + 1]) ? -v : v;
    }
    return total;
}

// The ordinal after a regnal name: ਤੀਜਾ after ਚਾਰਲਸ, ਦੂਜੀ after ਐਲਿਜ਼ਾਬੈਥ.
std::optional<std::string_view> regnal_ordinal(std::string_view numeral, char gender) {
    // The table key is the number, with a feminine ending for 'f': 1ਲੀ, 2ਜੀ, 3ਜੀ, 4ਥੀ, and ਵੀਂ
    // from 5 on, so XIX gives "19ਵੀਂ". Any other gender looks up the bare number, such as "3".
    // Without a row the result is empty and roman_read leaves the ordinal field out.
    const int n = roman_value(numeral);
    std::string key = std::to_string(n);
    if (gender == 'f') {
        key += n == 1 ? "ਲੀ" : n <= 3 ? "ਜੀ" : n == 4 ? "ਥੀ" : "ਵੀਂ";
    }
    return graph_utils::lookup(Table::ORDINAL_WORDS, key);
}

const std::vector<std::string> & roman_numerals() {
    static const std::vector<std::string> KEYS = graph_utils::keys(Table::ROMAN_CARDINALS);
    return KEYS;
}

// True for Gurmukhi words parted by single blanks or dashes. Needing a word before each separator
// and at the end refuses an empty text, a separator first or last, and two in a row. The range of
// characters takes in the Gurmukhi digits as well.
bool gurmukhi_words(std::string_view rest) {
    const std::u32string chars = text::decode_utf8(rest);
    bool word = false;
    for (const char32_t c : chars) {
        if (c == ' ' || c == '-') {
            if (!word) {
                return false;
            }
            word = false;
        } else if (c >= 0x0A01 && c <= 0x0A75) {
            word = true;
        } else {
            return false;
        }
    }
    return word;
}

// Looks at the letters alone, not their order, and lets an empty text pass. roman_viable relies on
// that for a word whose numeral has not begun yet.
bool all_roman_capitals(std::string_view s) {
    return s.find_first_not_of("CDILMVX") == std::string_view::npos;
}

// A character with one bit for each kind of text that may hold it.
struct SymbolClass {
    char32_t c;
    unsigned bits;
};
constexpr unsigned EMAIL = 1, URL = 2, UNIX = 4, WINDOWS = 8, CHEM = 16;
// marked_read and formula accept these besides letters and digits. A character has one row with
// all its bits joined, because has_class stops at the first row that matches.
constexpr SymbolClass SYMBOL_CLASSES[] = {
    {'.', EMAIL | URL | UNIX | WINDOWS}, {'-', EMAIL | URL | UNIX | WINDOWS | CHEM}, {'_', EMAIL | URL | UNIX | WINDOWS},
    {'/', URL | UNIX}, {'$', UNIX}, {'\\', WINDOWS}, {'(', WINDOWS | CHEM}, {')', WINDOWS | CHEM}, {'+', URL | CHEM},
    {U'\u2013', CHEM}, {'#', URL}, {'?', URL}, {'&', URL}, {'=', URL}, {'%', URL}, {':', URL | WINDOWS},
};

bool has_class(char32_t c, unsigned bit) {
    for (const SymbolClass & s : SYMBOL_CLASSES) {
        if (s.c == c) {
            return (s.bits & bit) != 0;
        }
    }
    return false;
}

// Also takes the subscript digits U+2080 to U+2089, which formulas need and which addresses may
// hold too.
bool is_address_digit(char32_t c) {
    return is_digit(c) || (c >= 0x2080 && c <= 0x2089);
}

// An empty text passes, so callers for whom that matters must test for it themselves.
bool all_of(std::u32string_view chars, bool (*ok)(char32_t)) {
    for (const char32_t c : chars) {
        if (!ok(c)) {
            return false;
        }
    }
    return true;
}

// First column of the list, read once; formula picks the longest symbol that fits, so the order of
// the rows does not matter.
const std::vector<std::string> & element_symbols() {
    static const std::vector<std::string> SYMBOLS = [] {
        std::vector<std::string> symbols;
        for (const std::vector<std::string> & row : common::tab_rows("pa-element-symbols.tsv")) {
            symbols.push_back(row.at(0));
        }
        return symbols;
    }();
    return SYMBOLS;
}

// Reads the text as element symbols, digits and CHEM marks, with at least one subscript digit. H₂O
// passes as H, ₂, O with two elements counted.
bool formula(std::string_view text) {
    // Every subscript digit (U+2080..U+2089) begins with these bytes.
    if (text.find("\xE2\x82") == std::string_view::npos) {
        return false;
    }
    // The byte test above is a quick filter: other characters, such as ₹, begin with the same two
    // bytes. The scan by code point settles whether there is a real subscript digit.
    const std::u32string chars = text::decode_utf8(text);
    bool subscript = false, open = false;
    for (const char32_t c : chars) {
        subscript = subscript || (c >= 0x2080 && c <= 0x2089);
        open = open || c == '(';
    }
    // A closing bracket at the end needs an opening one somewhere, so a formula's text does not
    // take in the bracket of the sentence around it.
    if (!subscript || (chars.back() == ')' && !open)) {
        return false;
    }
    size_t elements = 0;
    for (size_t i = 0; i < text.size();) {
        // Four bytes are the longest UTF-8 character, so this slice holds the whole next one; only
        // its first code point is used.
        const char32_t c = text::decode_utf8(text.substr(i, std::min<size_t>(4, text.size() - i)))[0];
        std::string ch;
        text::append_utf8(ch, c);
        if (is_address_digit(c)) {
            // A number before the first element is refused, plain or subscript: "2H₂O" is no
            // formula here.
            if (elements == 0) {
                return false;
            }
            i += ch.size();
        } else if (has_class(c, CHEM)) {
            i += ch.size();
        } else {
            // The longest symbol wins, so with both C and Co in the list "Co" counts as one
            // element, not as C with an "o" left over that fits nothing.
            size_t best = 0;
            for (const std::string & e : element_symbols()) {
                if (e.size() > best && common::starts_with(text.substr(i), e)) {
                    best = e.size();
                }
            }
            if (best == 0) {
                return false;
            }
            ++elements;
            i += best;
        }
    }
    return elements > 0;
}

// Accepts four groups of one to three digits, or labels of ASCII letters, digits and dashes whose
// last one is a listed domain ending or file extension. Slashes at the end are set aside for the
// test, but the reading keeps the whole text.
std::optional<ElectronicReading> domain(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && t.back() == '/') {
        t.remove_suffix(1);
    }
    if (t.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    size_t labels = 0;
    bool ip = true;
    bool plain = true;
    std::string_view last;
    // The loop adds one label for each dot and the break adds the last, so "a.b.c" ends with 3. An
    // empty label, as in "a..b", clears both ip and plain.
    for (size_t at = 0;; ++labels) {
        const size_t dot = t.find('.', at);
        last = t.substr(at, dot == std::string_view::npos ? dot : dot - at);
        ip = ip && !last.empty() && last.size() <= 3 && common::all_ascii_digits(last);
        plain = plain && !last.empty() && std::all_of(last.begin(), last.end(), [](char c) {
                    return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '-';
                });
        if (dot == std::string_view::npos) {
            ++labels;
            break;
        }
        at = dot + 1;
    }
    // Tested before the ending, since the last group of such an address need not be in either
    // table. It weighs 100,000 less than a name.
    if (ip && labels == 4) {
        return ElectronicReading{Electronic::DOMAIN, text, {}, 1000000};
    }
    if (!plain) {
        return std::nullopt;
    }
    if (!graph_utils::lookup(Table::DOMAIN_ENDINGS, last) && !graph_utils::lookup(Table::FILE_EXTENSIONS, last)) {
        return std::nullopt;
    }
    return ElectronicReading{Electronic::DOMAIN, text, {}, 1100000};
}

}  // namespace

// Whether a listed domain ending or file extension is made of digits alone. The tables are
// searched once and the answer is kept.
bool digit_ending() {
    static const bool ANY = [] {
        for (const Table table : {Table::DOMAIN_ENDINGS, Table::FILE_EXTENSIONS}) {
            for (const std::string & key : graph_utils::keys(table)) {
                if (!key.empty() && common::all_ascii_digits(key)) {
                    return true;
                }
            }
        }
        return false;
    }();
    return ANY;
}

// The length is taken in characters, not bytes, because a digit outside ASCII fills several bytes
// and would reach the limit too soon.
std::optional<std::string> code_number(std::string_view run) {
    if (text::decode_utf8(run).size() < LONG_CODE_RUN) {
        const std::optional<graph_utils::Reading> r = graph_utils::cardinal(run);
        return r ? std::optional<std::string>(r->words) : std::nullopt;
    }
    return graph_utils::digitwise(run);
}

std::optional<int64_t> code_weight(std::string_view run) {
    const std::u32string chars = text::decode_utf8(run);
    // Digits are checked first, since a long run gets weight 0 without any lookup; otherwise four
    // letters would weigh 0 as well.
    if (!all_of(chars, graph_utils::is_digit)) {
        return std::nullopt;
    }
    return chars.size() >= LONG_CODE_RUN ? std::optional<int64_t>(0) : graph_utils::cardinal_weight(chars);
}

std::optional<std::string_view> letter(char32_t c) {
    if (!common::is_ascii_letter(c)) {
        return std::nullopt;
    }
    // Setting bit 0x20 turns an ASCII capital into its small letter ('A' 0x41 becomes 'a' 0x61),
    // so both cases share one table row.
    const char lower[2] = {static_cast<char>(c | 0x20), 0};
    return graph_utils::lookup(Table::LETTER_NAMES, lower);
}

// Tries the particular forms before the general code walk. A text with a caret, with "v" and a
// dot, or with exactly two dots is settled in its own branch: if that fails, the text is refused
// and not passed on.
std::optional<int64_t> serial_read(std::string_view text, std::string * tag) {
    // A power written raised ("x²", "10⁶", "10⁻³") reads as one written with a caret.
    if (const std::optional<std::string> caret = common::raised_power(text::decode_utf8(text))) {
        return serial_read(*caret, tag);
    }
    // A number in e-notation: 1e-3 ਇੱਕ ਗੁਣਾ ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਤਿੰਨ.
    const std::optional<std::string> scientific =
        common::e_notation_reading(text, "ਦਸ਼ਮਲਵ", "ਗੁਣਾ", "ਦਸ ਦੀ ਘਾਤ", "ਰਿਣ", [](std::string_view digits) {
            const std::optional<graph_utils::Reading> r = graph_utils::cardinal(digits);
            return r ? std::optional(r->words) : std::nullopt;
        });
    if (scientific) {
        return named(tag, *scientific, 0);
    }
    thread_local CodeFacts facts;
    facts.read(text);
    // Refers to the thread's cached characters, so it holds only until the next facts.read on this
    // thread.
    const std::u32string & chars = facts.chars;
    // A text without a digit, "%", "&" or "@" ends here. That covers the empty text, so chars[0]
    // further down has a character to look at.
    if (facts.blank || !facts.digit) {
        return std::nullopt;
    }
    std::string words;
    const size_t caret = text.find('^');
    if (caret != std::string_view::npos) {
        const std::string_view base = text.substr(0, caret);
        const std::string_view exponent = text.substr(caret + 1);
        std::optional<std::string> base_words = code_number(base);
        std::optional<int64_t> cost = code_weight(base);
        const std::u32string base_chars = text::decode_utf8(base);
        // A single letter may be the base: "x^2" takes the letter's name at no cost where
        // code_number finds no number.
        if (!base_words && base_chars.size() == 1 && letter(base_chars[0])) {
            base_words = std::string(*letter(base_chars[0]));
            cost = 0;
        }
        if (!base_words || !cost) {
            return std::nullopt;
        }
        // The key includes the caret ("^2"). The table's words are joined to the base without a
        // blank, so any blank has to come from the table.
        if (const std::optional<std::string_view> power = graph_utils::lookup(Table::POWER_WORDS, text.substr(caret))) {
            return named(tag, *base_words + std::string(*power), *cost + POWER_WORD_BONUS);
        }
        // A negative exponent says its sign: 10⁻³ ਦਸ ਦੀ ਘਾਤ ਰਿਣ ਤਿੰਨ.
        const bool minus = common::starts_with(exponent, "-");
        const std::string_view magnitude = minus ? exponent.substr(1) : exponent;
        const std::optional<std::string> exponent_words = code_number(magnitude);
        if (!exponent_words) {
            return std::nullopt;
        }
        // For "10^-3" the sign is taken off and 3 is read as the magnitude; the weight is that of
        // 10 plus that of 3 plus POWER_PENALTY.
        return named(tag, *base_words + std::string(TO_THE_POWER) + (minus ? "ਰਿਣ " : "") + *exponent_words,
                     *cost + *code_weight(magnitude) + POWER_PENALTY);
    }
    // For "v1.2" the letter's name comes first and then 1 and 2 with DOT between them. "V" uses
    // the same name. The search starts at 1 because the letter itself holds no dot.
    if ((chars[0] == 'v' || chars[0] == 'V') && text.find('.', 1) != std::string_view::npos) {
        words = std::string(*letter('v')) + " ";
        const std::optional<int64_t> cost = numbers(text.substr(1), tag ? &words : nullptr, DOT);
        return cost ? named(tag, words, *cost) : std::nullopt;
    }
    // Exactly two dots, as in 1.2.3. A text with one dot and no leading "v" goes on to code_walk,
    // which refuses the dot.
    if (std::count(text.begin(), text.end(), '.') == 2) {
        // A day, a month and a year of four digits are a date (29.12.2026), not dotted groups.
        if (text::decode_utf8(text.substr(text.rfind('.') + 1)).size() == 4 && date_time::date_read(text, nullptr)) {
            return std::nullopt;
        }
        const std::optional<int64_t> cost = numbers(text, tag ? &words : nullptr, DOT);
        return cost ? named(tag, words, *cost) : std::nullopt;
    }
    // The walk refuses most texts and costs less than the test of the other readings.
    const std::optional<int64_t> cost = code_walk(chars, tag ? &words : nullptr);
    // The words were collected in a local string, so a text refused here leaves the caller's tag
    // unwritten.
    if (!cost || !general_code_allowed(text, facts)) {
        return std::nullopt;
    }
    return named(tag, words, *cost);
}

// Tries a listed abbreviation, then a marker with a number, then dotted capitals. An exact row of
// the table wins over the rules below it.
std::optional<int64_t> whitelist_read(std::string_view text, std::string * tag) {
    if (const std::optional<std::string_view> words = graph_utils::lookup(Table::ABBREVIATION_WORDS, text)) {
        return named(tag, *words, 0);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    for (const Marker & m : MARKERS) {
        // The first marker that fits decides: when no number follows it, the text is refused
        // without trying the dotted capitals.
        if (text.size() < m.min_bytes || !common::starts_with(text, m.prefix)) {
            continue;
        }
        std::string_view rest = text.substr(m.prefix.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        const std::optional<graph_utils::Reading> r = graph_utils::number(rest);
        if (!r) {
            return std::nullopt;
        }
        // Eight digits or more are an account's or an order's, read digit by digit.
        const std::u32string digits = text::decode_utf8(rest);
        // Where digitwise gives nothing, the words of the number are used. The weight is the
        // number's in both cases.
        const std::optional<std::string> each = digits.size() >= 8 ? graph_utils::digitwise(rest) : std::nullopt;
        return named(tag, std::string(m.word) + " " + each.value_or(r->words), r->weight);
    }
    if (text[0] < 'A' || text[0] > 'Z') {
        return std::nullopt;
    }
    std::string_view t = text;
    // Closing dots are dropped so that split leaves no empty last piece: "U.S.A." becomes U, S and
    // A and is written as "USA".
    while (!t.empty() && t.back() == '.') {
        t.remove_suffix(1);
    }
    std::string capitals;
    for (std::string_view piece : common::split(t, '.')) {
        // One blank after a dot is allowed, so "U. S. A." reads the same. An undotted "USA" is a
        // single piece of three letters and is refused.
        if (common::starts_with(piece, " ")) {
            piece.remove_prefix(1);
        }
        if (piece.size() != 1 || piece[0] < 'A' || piece[0] > 'Z') {
            return std::nullopt;
        }
        capitals += piece;
    }
    // Two initials are not enough here; "U.S." reads only if the abbreviation table lists it.
    if (capitals.size() < 3) {
        return std::nullopt;
    }
    return named(tag, capitals, 0);
}

// First looks for a context word with a numeral beside it, joined by a blank or a dash, then for a
// numeral with an ordinal ending and perhaps Gurmukhi words after it. The first match in table
// order is taken.
std::optional<int64_t> roman_read(std::string_view text, std::string * tag) {
    for (const auto & [w, gender] : context_rows()) {
        for (const char glue : {' ', '-'}) {
            const std::string before = w + glue;
            const std::string after = std::string(1, glue) + w;
            // A text that begins with the word is not tested for ending with it, so at most one of
            // the two flags is set and the word is written once.
            const bool word_first = common::starts_with(text, before);
            const bool word_last = !word_first && common::ends_with(text, after);
            const std::string_view numeral = word_first ? text.substr(before.size())
                                             : word_last ? text.substr(0, text.size() - after.size())
                                                         : std::string_view();
            // The lookup also keeps out texts whose other half is an ordinary word; the search
            // then goes on with the next glue or word.
            if (numeral.empty() || !graph_utils::lookup(Table::ROMAN_CARDINALS, numeral)) {
                continue;
            }
            // After a regnal name, and before ਸਦੀ (XIX ਸਦੀ is ਉੱਨ੍ਹੀਵੀਂ ਸਦੀ), the numeral is an ordinal.
            const std::optional<std::string_view> regnal = word_first && gender != 0 ? regnal_ordinal(numeral, gender)
                                                           : word_last && w == "ਸਦੀ"  ? regnal_ordinal(numeral, 'f')
                                                                                       : std::nullopt;
            if (tag) {
                common::TagWriter t(*tag, "roman");
                t.preserve_order();
                // The word goes before or after the numeral, as it stood in the text.
                if (word_first) {
                    t.field("key_cardinal", common::nbsp_for_blanks(w));
                }
                t.field("integer", numeral);
                if (regnal) {
                    t.field("default_ordinal", *regnal);
                }
                if (word_last) {
                    t.field("key_cardinal", common::nbsp_for_blanks(w));
                }
                t.close();
            }
            return 0;
        }
    }
    const size_t space = text.find(' ');
    const std::string_view first = text.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    // A blank must be followed by Gurmukhi words. A closing blank leaves an empty rest, which
    // gurmukhi_words refuses.
    if (space != std::string_view::npos && !gurmukhi_words(rest)) {
        return std::nullopt;
    }
    for (const std::string & r : roman_numerals()) {
        // Shorter numerals may fit first: for "XIV-ਵੀਂ", X leaves "IV-ਵੀਂ", which is no ending,
        // and the loop goes on until XIV leaves "-ਵੀਂ".
        if (first.size() <= r.size() || !common::starts_with(first, r)) {
            continue;
        }
        std::string_view s = first.substr(r.size());
        if (common::starts_with(s, "-")) {
            s.remove_prefix(1);
        }
        if (s.empty()) {
            continue;
        }
        std::string ordinal;
        int64_t cost = 0;
        // An irregular form is looked up whole, numeral and ending without the dash, before the
        // regular way of adding the ending to the cardinal's words.
        if (const std::optional<std::string_view> irregular = graph_utils::lookup(Table::ROMAN_ORDINALS, r + std::string(s))) {
            ordinal = std::string(*irregular);
            cost = ROMAN_ORDINAL_COST;
        } else if (graph_utils::lookup(Table::ORDINAL_SUFFIXES, s)) {
            // r comes from the keys of ROMAN_CARDINALS, so this lookup finds its row.
            ordinal = std::string(*graph_utils::lookup(Table::ROMAN_CARDINALS, r)) + std::string(s);
        } else {
            continue;
        }
        if (tag) {
            common::TagWriter t(*tag, "roman");
            t.preserve_order();
            t.field("integer", r);
            t.field("default_ordinal", ordinal);
            if (!rest.empty()) {
                t.field("key_cardinal", common::nbsp_for_blanks(rest));
            }
            t.close();
        }
        return cost;
    }
    return std::nullopt;
}

namespace {

// An email address, a URL or a path.
std::optional<ElectronicReading> marked_read(std::string_view text) {
    // Needs a text that is not empty, since chars[0] and substr(1) are used below; electronic_read
    // makes sure of that. The buffer belongs to the thread so that its memory is used again.
    thread_local std::u32string chars;
    common::decode_into(chars, text);
    const size_t at = chars.find('@');
    if (at != std::u32string::npos && at > 0 && at + 1 < chars.size()) {
        bool ok = true;
        for (size_t i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            // Everything after the first "@" must be a letter, a digit, "-" or ".", so a second
            // "@" rules out an email address. The text may still be tried as a URL or a path.
            ok = ok && (i < at ? is_ascii_alnum(c) || has_class(c, EMAIL)
                        : i > at ? is_ascii_alnum(c) || c == '-' || c == '.' : true);
        }
        if (ok) {
            const size_t byte = text.find('@');
            return ElectronicReading{Electronic::EMAIL, text.substr(0, byte), text.substr(byte + 1), 1000000};
        }
    }
    struct Prefix {
        std::string_view written, key;
        int64_t          weight;
    };
    static const Prefix PREFIXES[] = {
        {"https://www.", "httpswww", 2000000}, {"http://www.", "httpwww", 2000000}, {"https://", "https", 2010000},
        {"http://", "http", 2010000},          {"www.", "www", 2020000},
    };
    for (const Prefix & p : PREFIXES) {
        if (text.size() > p.written.size() && common::starts_with(text, p.written)) {
            const std::string_view rest = text.substr(p.written.size());
            bool ok = true;
            for (const char32_t c : text::decode_utf8(rest)) {
                ok = ok && (is_ascii_alnum(c) || is_address_digit(c) || has_class(c, URL));
            }
            if (ok) {
                return ElectronicReading{Electronic::URL, p.key, rest, p.weight};
            }
        }
    }
    const auto path = [text] { return ElectronicReading{Electronic::PATH, text, {}, 1000000}; };
    const std::u32string_view later = std::u32string_view(chars).substr(1);
    if (chars[0] == '\\' && chars.size() > 1) {
        bool ok = true;
        for (const char32_t c : later) {
            // The UNIX marks without "/", plus blanks and backslashes: a path that begins with a
            // backslash may not mix in slashes.
            ok = ok && (is_ascii_alnum(c) || is_address_digit(c) || c == ' ' || c == '\\' || (has_class(c, UNIX) && c != '/'));
        }
        if (ok) {
            return path();
        }
    }
    if (chars[0] == '/' && chars.size() > 1) {
        bool ok = true;
        for (const char32_t c : later) {
            ok = ok && (is_ascii_alnum(c) || is_address_digit(c) || has_class(c, UNIX));
        }
        if (ok) {
            return path();
        }
    }
    // A drive letter, ":" and a backslash, with something after them; "C:\" alone is refused.
    if (text.size() > 3 && common::is_ascii_letter(chars[0]) && chars.size() > 2 && chars[1] == ':' && chars[2] == '\\') {
        bool ok = true;
        for (const char32_t c : std::u32string_view(chars).substr(3)) {
            ok = ok && (c == ' ' || is_ascii_alnum(c) || is_address_digit(c) || has_class(c, WINDOWS));
        }
        if (ok) {
            return path();
        }
    }
    // A relative path needs just a slash after its first character, so two words joined by one,
    // such as "and/or", are read as a path too.
    if (chars[0] != '/' && chars.find('/') != std::u32string::npos) {
        bool ok = true;
        for (const char32_t c : chars) {
            ok = ok && (is_ascii_alnum(c) || is_address_digit(c) || has_class(c, UNIX));
        }
        if (ok) {
            return path();
        }
    }
    return std::nullopt;
}

}  // namespace

// The kinds are tried in a fixed order and the first that fits is returned: hashtag or handle,
// then email, URL or path, then domain, then formula.
std::optional<ElectronicReading> electronic_read(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // A hashtag or a handle: "#India", "@user_01", "@virat.kohli" (a handle's dots stand inside
    // it, before no domain ending: "@a.com" is none).
    const size_t dot = text.rfind('.');
    // With dots allowed only for a handle, "#a.b" fails the test below, while "@a.b" passes as
    // long as "b" is no domain ending.
    const bool handle =
        text.size() > 1 && text[0] == '@' && text.back() != '.' &&
        (dot == std::string_view::npos || !graph_utils::lookup(Table::DOMAIN_ENDINGS, text.substr(dot + 1)));
    if (text.size() > 1 && (text[0] == '#' || text[0] == '@') &&
        std::all_of(text.begin() + 1, text.end(), [handle](char c) {
            return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '_' || (handle && c == '.');
        })) {
        return ElectronicReading{Electronic::DOMAIN, text, {}, 1000000};
    }
    // An email address holds "@", a URL a slash or "www." first, a path a slash or a
    // backslash: most spans hold none and go straight to the domain.
    const bool marked = std::any_of(text.begin(), text.end(), [](char c) { return c == '@' || c == '/' || c == '\\'; });
    // When marked_read finds nothing, the text still goes on to the domain and formula tests.
    if (marked || common::starts_with(text, "www.")) {
        if (std::optional<ElectronicReading> r = marked_read(text)) {
            return r;
        }
    }
    if (const std::optional<ElectronicReading> d = domain(text)) {
        return d;
    }
    if (formula(text)) {
        return ElectronicReading{Electronic::FORMULA, text, {}, 1200000};
    }
    return std::nullopt;
}

// Has the same shape as the other readers, so tag_of can take it. The kind decides which fields
// the two parts of the reading go to.
std::optional<int64_t> electronic_cost(std::string_view text, std::string * tag) {
    const std::optional<ElectronicReading> r = electronic_read(text);
    if (!r) {
        return std::nullopt;
    }
    if (tag) {
        common::TagWriter t(*tag, "electronic");
        switch (r->kind) {
        case Electronic::EMAIL:
            t.field("username", r->first);
            t.field("domain", r->second);
            break;
        case Electronic::URL:
            t.field("protocol", r->first);
            t.field("domain", r->second);
            break;
        case Electronic::PATH: t.field("path", r->first); break;
        case Electronic::DOMAIN: t.field("domain", r->first); break;
        case Electronic::FORMULA: t.field("fragment_id", r->first); break;
        }
        t.close();
    }
    return r->weight;
}

std::optional<std::string> whitelist_tag(std::string_view text) {
    return numeric::tag_of(whitelist_read, text);
}
std::optional<std::string> roman_tag(std::string_view text) {
    return numeric::tag_of(roman_read, text);
}
std::optional<std::string> serial_tag(std::string_view text) {
    return numeric::tag_of(serial_read, text);
}
std::optional<std::string> electronic_tag(std::string_view text) {
    return numeric::tag_of(electronic_cost, text);
}

// The first characters of the abbreviations, without repeats. Those of MARKERS and of dotted
// capitals are not included.
const std::u32string & whitelist_starts() {
    static const std::u32string STARTS = [] {
        std::u32string starts;
        for (const std::string & key : graph_utils::keys(Table::ABBREVIATION_WORDS)) {
            const char32_t c = common::first_char(key);
            if (starts.find(c) == std::u32string::npos) {
                starts.push_back(c);
            }
        }
        return starts;
    }();
    return STARTS;
}

// The loop stops one character short, so a key is not its own prefix: "abc" would add "a" and
// "ab". whitelist_viable therefore looks the whole text up as well. Cutting by code point keeps
// multibyte characters whole.
bool is_abbreviation_prefix(std::string_view text) {
    static const std::unordered_set<std::string> PREFIXES = [] {
        std::unordered_set<std::string> set;
        for (const std::string & key : graph_utils::keys(Table::ABBREVIATION_WORDS)) {
            const std::u32string chars = text::decode_utf8(key);
            std::string prefix;
            for (size_t i = 0; i + 1 < chars.size(); ++i) {
                text::append_utf8(prefix, chars[i]);
                set.insert(prefix);
            }
        }
        return set;
    }();
    return PREFIXES.count(std::string(text)) > 0;
}

// Tells whether the text reads, or may read once more characters follow, as an abbreviation, a
// marked number or dotted capitals. It is a looser test than whitelist_read and can accept a text
// that never reads.
bool whitelist_viable(std::string_view text) {
    if (graph_utils::lookup(Table::ABBREVIATION_WORDS, text) || is_abbreviation_prefix(text)) {
        return true;
    }
    for (const Marker & m : MARKERS) {
        // A part of a marker is enough. The empty text is a part of any marker and returns here,
        // so text[0] at the end has a character to look at.
        if (common::starts_with(m.prefix, text)) {
            return true;
        }
        if (common::starts_with(text, m.prefix)) {
            std::string_view rest = text.substr(m.prefix.size());
            if (common::starts_with(rest, " ")) {
                rest.remove_prefix(1);
            }
            // Only digits and commas may follow the marker and its one blank; nothing at all is
            // fine too, as the number may be yet to come.
            bool ok = true;
            for (const char32_t c : text::decode_utf8(rest)) {
                ok = ok && (c == ',' || is_digit(c));
            }
            if (ok) {
                return true;
            }
        }
    }
    return text[0] >= 'A' && text[0] <= 'Z' && text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ .") == std::string_view::npos;
}

// Speaks only for forms with the context word first: a part of the word, or the word, a blank or
// dash, and capitals that Roman numerals use. A text such as "XIV" gets false unless a context
// word begins with it.
bool roman_viable(std::string_view text) {
    for (const std::string & w : context_words()) {
        if (common::starts_with(w, text)) {
            return true;
        }
        // The size test comes first, so text[w.size()] stays within the text.
        if (text.size() > w.size() && common::starts_with(text, w) && (text[w.size()] == '-' || text[w.size()] == ' ') &&
            all_roman_capitals(text.substr(w.size() + 1))) {
            return true;
        }
    }
    return false;
}

}  // namespace talvex_textnorm::lang::pa::context
