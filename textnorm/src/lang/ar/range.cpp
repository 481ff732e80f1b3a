/*
 * Finds spans that join two numbers, money amounts or clock times by a dash, two consecutive years
 * by a slash, or three numbers by commas, and spells them in Arabic words. The search tries its
 * grammars at one position and records for a match only the end, a weight and an id for the kind
 * of range. The second step gets the same text and start, takes the span apart again as that id
 * says and writes the words. Both steps must therefore agree on the accepted spellings: a matched
 * currency, amount or time that can't be reread ends in fatal.
 */
#include "range.h"

#include "../../fatal.h"
#include "../../tag.h"
#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "char_util.h"
#include "money.h"
#include "time.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace talvex_textnorm::lang::ar::range {

namespace {

// These ids go into lattice::Candidate::id and are all that tells materialize how to reread a
// span. TIME is a bit that the other values (1, 2, 4, 5, 6) leave clear, so it can be tested by
// mask while 16 and 32 carry extra flags beside it. A new kind must keep bit 8 clear too.
constexpr int32_t SYMBOL_FIRST = 1;
constexpr int32_t LIST = 2;
constexpr int32_t PLAIN = 4;
constexpr int32_t SYMBOL_EACH = 5;
constexpr int32_t SYMBOL_AFTER = 6;
constexpr int32_t TIME = 8;
constexpr int64_t TIME_PAIR_BONUS = 1150000;
// The longest number read, in digits. It also keeps every value formed here far below the limit of
// 64 bits, even with a scale letter.
constexpr size_t MAX_DIGITS = 6;
// The tighter limit for the second number when the symbol leads, as in "$5-10".
constexpr size_t MAX_SECOND_DIGITS = 4;
constexpr std::string_view TO = " إلى ";
constexpr std::string_view VERSUS = " مقابل ";

// Used both to find a pair of times and to read it again later, so the ends and ids of its
// readings can be compared between the two steps.
const time::TimeClassifier TIMES;

using Symbols = std::vector<std::u32string>;

// Every currency key of both tables, sorted by bytes, each once.
const std::vector<std::string> & currency_symbols() {
    static const std::vector<std::string> SYMBOLS = [] {
        std::vector<std::string> out;
        for (const text::Table * table : {&money::currency_major(), &money::local_currency()}) {
            for (const text::Row & row : table->rows) {
                out.push_back(row.key);
            }
        }
        // std::unique drops only adjacent duplicates, so the sort must come first; a key found in
        // both tables then stays once.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }();
    return SYMBOLS;
}

// The same keys as code points: the search compares them with chars, while the rereading works on
// UTF-8 and uses currency_symbols.
const Symbols & all_symbols() {
    static const Symbols ALL = [] {
        Symbols out;
        for (const std::string & s : currency_symbols()) {
            out.push_back(text::decode_utf8(s));
        }
        return out;
    }();
    return ALL;
}

// The symbols that start with the code point at pos, or an empty list past the end of the text.
// Only the first code point is compared, so callers still have to match the rest. The reference is
// to static data and stays valid.
const Symbols & initial_symbols(std::u32string_view chars, size_t pos) {
    static const std::map<char32_t, Symbols> INITIALS = [] {
        std::map<char32_t, Symbols> out;
        for (const std::u32string & s : all_symbols()) {
            // An empty key has no first code point to file it under.
            if (!s.empty()) {
                out[s[0]].push_back(s);
            }
        }
        return out;
    }();
    static const Symbols NONE;
    if (pos >= chars.size()) {
        return NONE;
    }
    const auto found = INITIALS.find(chars[pos]);
    return found == INITIALS.end() ? NONE : found->second;
}

bool is_zero(char32_t c) {
    return char_util::digit_value(c) == 0;
}
bool is_dash(char32_t c) {
    return c == '-' || c == 0x2013;
}
// The factor of a scale letter in either case, or 0 for other characters. Callers test for 0
// before they multiply.
uint64_t multiplier(char32_t c) {
    switch (c) {
    case 'B':
    case 'b':
        return 1000000000ULL;
    case 'K':
    case 'k':
        return 1000ULL;
    case 'M':
    case 'm':
        return 1000000ULL;
    default:
        return 0;
    }
}

// ASCII throughout with at least one letter: "USD" is such a word, "$" isn't, as it has no letter.
// symbol_forms demands a blank before these.
bool latin_word(std::u32string_view symbol) {
    return std::all_of(symbol.begin(), symbol.end(), [](char32_t c) { return c < 0x80; }) &&
           std::any_of(symbol.begin(), symbol.end(), [](char32_t c) { return common::is_ascii_letter(c); });
}

// True for "$", false for "USD". Below 0xAA, the first alphabetic code point past ASCII, only
// ASCII letters count as letters, so the wider test is skipped there.
bool has_non_alphabetic(std::u32string_view symbol) {
    return std::any_of(symbol.begin(), symbol.end(), [](char32_t c) {
        return !(common::is_ascii_letter(c) || (c >= 0xAA && common::is_alphabetic(c)));
    });
}

using Report = std::function<void(size_t end, double cost)>;

// Reports each prefix of the digits at s as a possible number, leaving the caller to see which end
// fits what follows. "25K" reports 2, then 25, then 25000 with the letter included. After a
// leading zero only the lone 0 is reported, so "05" never reads as 5.
void number_reader(std::u32string_view chars, size_t s, size_t limit, const Report & report) {
    uint64_t v = 0;
    for (size_t k = s; k < chars.size() && k - s < limit; ++k) {
        const int d = char_util::digit_value(chars[k]);
        if (d < 0 || (k > s && is_zero(chars[s]))) {
            return;
        }
        v = 10 * v + static_cast<uint64_t>(d);
        report(k + 1, cardinal::zero_suffix_cost(v));
        const uint64_t m = k + 1 < chars.size() ? multiplier(chars[k + 1]) : 0;
        // A scale letter is taken after one to three digits, which bounds the product at 999
        // billion; zero takes none.
        if (k + 1 - s <= 3 && v != 0 && m != 0) {
            report(k + 2, cardinal::zero_suffix_cost(v * m));
        }
    }
}

// Where the second endpoint starts after a first one ending at e, or 0 for no joiner.
size_t joiner(std::u32string_view chars, size_t e) {
    const bool spaced = char_util::char_at(chars, e) == ' ';
    const size_t d = spaced ? e + 1 : e;
    if (d >= chars.size() || !is_dash(chars[d])) {
        return 0;
    }
    // A blank before the dash demands one after it: in "5 - 7" the first number ends at 1, the
    // dash is at 2 and the result is 4, while "5 -7" gives 0. With no blank before, the position
    // after the dash is returned unchecked, and number_reader rejects it if a blank stands there.
    if (spaced) {
        return char_util::char_at(chars, d + 1) == ' ' ? d + 2 : 0;
    }
    return d + 1;
}

// The ends of the forms of `symbol` that match at q: direct, then after one space.
void symbol_forms(std::u32string_view chars, size_t q, std::u32string_view symbol, const std::function<void(size_t)> & step) {
    // A Latin code needs the blank, so "5-7 USD" matches and "5-7USD" doesn't; "$" may stand
    // either way.
    if (!latin_word(symbol) && common::starts_with(chars, q, symbol)) {
        step(q + symbol.size());
    }
    if (char_util::char_at(chars, q) == ' ' && common::starts_with(chars, q + 1, symbol)) {
        step(q + 1 + symbol.size());
    }
}

// Offers the symbols that could start at q or after one blank at q. It only narrows the choice by
// first code point; symbol_forms does the real match.
void suffix_symbols(std::u32string_view chars, size_t q, const std::function<void(std::u32string_view)> & step) {
    if (q >= chars.size()) {
        return;
    }
    const Symbols & a = initial_symbols(chars, q);
    const Symbols & b = chars[q] == ' ' ? initial_symbols(chars, q + 1) : initial_symbols(chars, chars.size());
    // Both lists can be filled only if some key itself starts with a blank. The full list then
    // stands in for the two, so that a symbol isn't offered twice.
    const Symbols & offered = !a.empty() && !b.empty() ? all_symbols() : !a.empty() ? a : b;
    for (const std::u32string & s : offered) {
        step(s);
    }
}

int64_t pair_weight(double left, double right) {
    return common::to_weight(left + 1.05 + right);
}

size_t colons(std::u32string_view chars, size_t from, size_t to) {
    return static_cast<size_t>(std::count(chars.begin() + from, chars.begin() + to, U':'));
}

// The per-thread lists of the time step.
std::vector<lattice::Candidate> & time_list(int which) {
    thread_local std::vector<lattice::Candidate> LISTS[2];
    return LISTS[which];
}

// Pairs each time reading at p with each reading after the joiner, such as "5:30-7:00".
void time_ranges(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    // The lists are moved out of their per-thread slots and put back at the end, so their storage
    // is reused between calls while this call owns them outright.
    std::vector<lattice::Candidate> left = std::move(time_list(0));
    std::vector<lattice::Candidate> right = std::move(time_list(1));
    left.clear();
    TIMES.candidates(chars, p, left);
    for (const lattice::Candidate & l : left) {
        // Exactly one colon is required on both sides, which leaves out a bare hour or a time with
        // seconds. time_range_words repeats these tests and must change with them.
        const size_t b = colons(chars, p, l.end) == 1 ? joiner(chars, l.end) : 0;
        if (b == 0) {
            continue;
        }
        right.clear();
        TIMES.candidates(chars, b, right);
        for (const lattice::Candidate & r : right) {
            if (colons(chars, b, r.end) == 1) {
                // The low id bit of each side is packed beside TIME, since the same end can come
                // from different readings. Left id 1 and right id 0 give 8 + 16 = 24, which
                // time_range_words unpacks as 1 and 0. The pair weighs less than the sum of its
                // two times.
                out.push_back({std::string(), r.end, l.weight + r.weight - TIME_PAIR_BONUS,
                               TIME + 16 * (l.id & 1) + 32 * (r.id & 1)});
            }
        }
    }
    left.clear();
    right.clear();
    time_list(0) = std::move(left);
    time_list(1) = std::move(right);
}

// Reads a symbol, an optional blank, a number and a joiner, then either a bare second number
// ("$5-10") or one with its own symbol ("$5-$10").
void symbol_first(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    for (const std::u32string & s : initial_symbols(chars, p)) {
        if (!common::starts_with(chars, p, s)) {
            continue;
        }
        size_t t = p + s.size();
        if (char_util::char_at(chars, t) == ' ') {
            ++t;
        }
        number_reader(chars, t, MAX_DIGITS, [&](size_t e, double cl) {
            const size_t b = joiner(chars, e);
            if (b == 0) {
                return;
            }
            // One symbol serves both numbers only if it holds something other than letters:
            // "$5-10" qualifies, "USD 5-10" doesn't. The limit of four counts a scale letter as
            // well, so "$100K" still fits and "$10000" is too long.
            if (has_non_alphabetic(s) && e - t <= 4) {
                number_reader(chars, b, MAX_SECOND_DIGITS, [&](size_t e2, double cr) {
                    if (char_util::right_edge(chars, e2)) {
                        out.push_back({std::string(), e2, pair_weight(cl, cr), SYMBOL_FIRST});
                    }
                });
            }
            // With a symbol on both sides a purely alphabetic one is accepted too, as in "USD
            // 5-USD 10".
            for (const std::u32string & s2 : initial_symbols(chars, b)) {
                if (!common::starts_with(chars, b, s2)) {
                    continue;
                }
                size_t r0 = b + s2.size();
                if (char_util::char_at(chars, r0) == ' ') {
                    ++r0;
                }
                number_reader(chars, r0, MAX_SECOND_DIGITS, [&](size_t e2, double cr) {
                    if (char_util::right_edge(chars, e2)) {
                        out.push_back({std::string(), e2, pair_weight(cl, cr), SYMBOL_EACH});
                    }
                });
            }
        });
    }
}

// Reads ranges whose second number is followed by a symbol, "5-7$", the first being free to carry
// one as well, "5$-7$". Both forms share one id, since the rereading ignores a symbol on the left.
void symbol_after(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    number_reader(chars, p, MAX_DIGITS, [&](size_t e, double cl) {
        const auto second = [&](size_t b) {
            number_reader(chars, b, MAX_DIGITS, [&](size_t e2, double cr) {
                suffix_symbols(chars, e2, [&](std::u32string_view symbol) {
                    symbol_forms(chars, e2, symbol, [&](size_t g) {
                        if (char_util::right_edge(chars, g)) {
                            out.push_back({std::string(), g, pair_weight(cl, cr), SYMBOL_AFTER});
                        }
                    });
                });
            });
        };
        if (const size_t b = joiner(chars, e)) {
            second(b);
        }
        // The joiner is looked for again behind each symbol that fits after the first number.
        suffix_symbols(chars, e, [&](std::u32string_view symbol) {
            symbol_forms(chars, e, symbol, [&](size_t f) {
                if (const size_t b = joiner(chars, f)) {
                    second(b);
                }
            });
        });
    });
}

// One or two digits from i (no leading zero in two); its end, or 0.
size_t small_number(std::u32string_view chars, size_t i, double & cost) {
    if (!char_util::digit_at(chars, i)) {
        return 0;
    }
    // At most two digits are taken. A third is left in place for the caller, whose test for a
    // comma or a right edge then fails.
    size_t end = char_util::digit_at(chars, i + 1) ? i + 2 : i + 1;
    if (end - i == 2 && is_zero(chars[i])) {
        return 0;
    }
    const std::optional<cardinal::Number> n = cardinal::parse_cardinal_span(chars, i, end, false);
    if (!n) {
        return 0;
    }
    cost = n->cost;
    return end;
}

// Reads numbers without a currency: a list of three, a season of two years or a dashed pair. It
// records at most one candidate.
void plain_numbers(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    size_t r = p;
    // The scan may run one digit past the limit, so that a seven-digit run is seen as too long and
    // rejected instead of being cut to its first six.
    while (r < chars.size() && r - p <= MAX_DIGITS && char_util::is_digit(chars[r])) {
        ++r;
    }
    const size_t n1 = r - p;
    if (n1 < 1 || n1 > MAX_DIGITS || (n1 > 1 && is_zero(chars[p]))) {
        return;
    }
    const std::optional<cardinal::Number> first = cardinal::parse_cardinal_span(chars, p, r, false);
    if (!first) {
        return;
    }
    if (char_util::char_at(chars, r) == ',') {
        double c2 = 0.0;
        double c3 = 0.0;
        const size_t e2 = small_number(chars, r + 1, c2);
        // The third number is tried only after a second comma. Grouped thousands don't pass as a
        // list: in "1,234,567" the second number stops after "23" and meets "4", not a comma.
        const size_t e3 = e2 != 0 && char_util::char_at(chars, e2) == ',' ? small_number(chars, e2 + 1, c3) : 0;
        if (e3 != 0 && char_util::right_edge(chars, e3)) {
            out.push_back({std::string(), e3, common::to_weight(first->cost + c2 + c3 + 1.05), LIST});
        }
    }
    if (r >= chars.size()) {
        return;
    }
    // The two years of a season with a slash, lighter than their fraction: "2023/2024".
    if (chars[r] == '/' && n1 == 4) {
        // The second year must have exactly four digits and follow the first directly: "2023/2024"
        // passes, "2023/2025" doesn't. The cost of the first year is counted twice in place of
        // parsing the second.
        const size_t end = common::digit_run_end(chars, r + 1);
        if (end == r + 5 && char_util::right_edge(chars, end) &&
            char_util::digits_value(chars, r + 1, end) == first->value + 1) {
            out.push_back({std::string(), end, common::to_weight(2 * first->cost + 0.9), PLAIN});
        }
        return;
    }
    const bool spaced = chars[r] == ' ';
    const size_t d = spaced ? r + 1 : r;
    if (d >= chars.size() || !is_dash(chars[d])) {
        return;
    }
    const bool space_after = char_util::char_at(chars, d + 1) == ' ';
    // Blanks must stand on both sides of the dash or on neither, so "5- 7" is refused like "5 -7".
    if (space_after != spaced) {
        return;
    }
    const size_t s = spaced ? d + 2 : d + 1;
    size_t e = s;
    while (e < chars.size() && e - s <= MAX_DIGITS && char_util::is_digit(chars[e])) {
        ++e;
    }
    const size_t n2 = e - s;
    if (n2 < 1 || n2 > MAX_DIGITS || (n2 > 1 && is_zero(chars[s]))) {
        return;
    }
    const std::optional<cardinal::Number> second = cardinal::parse_cardinal_span(chars, s, e, false);
    // A bare hyphen between three and four digits is a telephone number.
    if (!second || (!spaced && chars[d] == '-' && n1 == 3 && n2 == 4) || !char_util::right_edge(chars, e)) {
        return;
    }
    out.push_back({std::string(), e, pair_weight(first->cost, second->cost), PLAIN});
}

// ---- Materialize ----

// The text before and after the first "-" (else the first "–", else the "/" of a season).
bool split_at_joiner(std::string_view span, std::string_view & left, std::string_view & right) {
    // The order matches the joiners accepted by the search. On success the two parts are views
    // into span, which has to outlive them; blanks around the joiner stay in them.
    size_t at = span.find('-');
    size_t width = 1;
    if (at == std::string_view::npos) {
        at = span.find("\u2013");
        // The en dash takes three bytes in UTF-8.
        width = 3;
    }
    if (at == std::string_view::npos) {
        at = span.find('/');
        width = 1;
    }
    if (at == std::string_view::npos) {
        return false;
    }
    left = span.substr(0, at);
    right = span.substr(at + width);
    return true;
}

// The longest currency key that starts the part, so that a key which is the beginning of another
// doesn't win over it. The result views the static key list, not the part.
std::string_view head_symbol(std::string_view part) {
    std::string_view best;
    for (const std::string & s : currency_symbols()) {
        if (s.size() > best.size() && common::starts_with(part, s)) {
            best = s;
        }
    }
    if (best.empty()) {
        fatal("recognized currency symbol");
    }
    return best;
}

std::string_view currency_name(std::string_view key) {
    const std::optional<std::string_view> name = money::get_range_currency_name(key);
    if (!name) {
        fatal("recognized currency name");
    }
    return *name;
}

// Counts ASCII digits only, which is why words_of folds the span before it is taken apart.
size_t leading_digits(std::string_view text) {
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        ++n;
    }
    return n;
}

// The value of ASCII digits after an optional "+", or nothing if another character is among them.
std::optional<uint64_t> unsigned_value(std::string_view text) {
    if (common::starts_with(text, "+")) {
        text.remove_prefix(1);
    }
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (const char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
    }
    return v;
}

// Speaks one side of a pair by running the time grammar to its end: the reading is written as a
// tag, parsed back, and the fields of its single dict are verbalized. The candidate is taken by
// value because materialize fills in its text.
std::string time_words(std::u32string_view chars, size_t start, lattice::Candidate candidate) {
    TIMES.materialize(chars, start, candidate);
    const std::optional<std::vector<tag::FieldList>> tokens = tag::parse(candidate.text);
    if (!tokens) {
        fatal("recognized time tag");
    }
    if (tokens->empty() || (*tokens)[0].size() != 1) {
        fatal("time class");
    }
    const tag::Field & field = (*tokens)[0][0];
    if (field.value.kind != tag::Value::Kind::Dict) {
        fatal("time class");
    }
    const std::optional<std::string> words = time::verbalize(field.value.dict);
    if (!words) {
        fatal("recognized time verbalization");
    }
    return *words;
}

// The candidate holds the end of the pair but not where its first time ends, so the search is run
// again. The first pair with the same end, the same two id bits and one colon on each side is
// spoken.
std::string time_range_words(std::u32string_view chars, size_t start, const lattice::Candidate & candidate) {
    const int32_t x = (candidate.id >> 4) & 1;
    const int32_t y = (candidate.id >> 5) & 1;
    std::vector<lattice::Candidate> left;
    TIMES.candidates(chars, start, left);
    for (const lattice::Candidate & l : left) {
        if (l.id != x || l.end == start || colons(chars, start, l.end) != 1) {
            continue;
        }
        const size_t b = joiner(chars, l.end);
        if (b == 0) {
            continue;
        }
        std::vector<lattice::Candidate> right;
        TIMES.candidates(chars, b, right);
        for (const lattice::Candidate & r : right) {
            if (r.end == candidate.end && r.id == y && colons(chars, b, r.end) == 1) {
                return time_words(chars, start, l) + std::string(TO) + time_words(chars, b, r);
            }
        }
    }
    fatal("recognized time range");
}

std::string words_of(std::u32string_view chars, size_t start, const lattice::Candidate & candidate) {
    // Tested by mask before the ids are compared whole, because a time id may also carry the flags
    // 16 and 32.
    if ((candidate.id & TIME) != 0) {
        return time_range_words(chars, start, candidate);
    }
    std::string span;
    char_util::append_folded(span, chars, start, candidate.end);
    const auto spell = cardinal::spell_cardinal;
    // The number after إلى is in the genitive, and so is the first after من: من عشرين إلى ثلاثين.
    const bool genitive = cardinal::after_genitive_word(chars, start);
    const auto low_words = [genitive](const std::string & words) {
        return genitive ? cardinal::in_genitive(words) : words;
    };
    if (candidate.id == LIST) {
        std::string out;
        size_t from = 0;
        for (;;) {
            const size_t comma = span.find(',', from);
            // At the last number comma is npos, and substr cuts the oversized length to the end of
            // the span.
            const std::optional<uint64_t> v =
                unsigned_value(text::trim_lattice_space(std::string_view(span).substr(from, comma - from)));
            if (!out.empty()) {
                out += "، ";
            }
            out += spell(v ? *v : 0);
            if (comma == std::string::npos) {
                return out;
            }
            from = comma + 1;
        }
    }
    std::string_view left;
    std::string_view right;
    const bool split = split_at_joiner(span, left, right);
    if (candidate.id == PLAIN) {
        // Skips whatever isn't a digit, so the blanks of "5 - 7" need no trimming here.
        const auto digits_of = [](std::string_view part) {
            uint64_t v = 0;
            for (const char c : part) {
                if (c >= '0' && c <= '9') {
                    v = v * 10 + static_cast<uint64_t>(c - '0');
                }
            }
            return v;
        };
        // Two numbers of up to three digits, the second not larger, are a score ("2-1").
        const auto short_number = [](std::string_view part) {
            part = text::trim_lattice_space(part);
            return !part.empty() && part.size() <= 3 &&
                   std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        // "2-1" and "3-3" are scores and take مقابل; "1-2" rises and is a range. The years of a
        // season have four digits and so can't be scores.
        const bool score = short_number(left) && short_number(right) && digits_of(right) <= digits_of(left);
        if (score) {
            return spell(digits_of(left)) + std::string(VERSUS) + cardinal::in_genitive(spell(digits_of(right)));
        }
        // Both numbers count the noun after them: ثلاث إلى أربع ملاعق.
        const bool feminine = cardinal::counts_feminine_after(chars, candidate.end);
        const auto count = [feminine, spell](uint64_t n) { return feminine ? cardinal::spell_feminine(n) : spell(n); };
        // The second number is put in the genitive every time, the first only when a genitive word
        // precedes the span.
        return low_words(count(digits_of(left))) + std::string(TO) + cardinal::in_genitive(count(digits_of(right)));
    }
    if (!split) {
        fatal("recognized range dash");
    }
    left = text::trim_lattice_space(left);
    right = text::trim_lattice_space(right);
    uint64_t low = 0;
    uint64_t high = 0;
    std::string_view name;
    if (candidate.id == SYMBOL_AFTER) {
        // Takes the digits and a scale letter right after them: "5K$" gives "5K", hence 5000. A
        // symbol left over on this side is dropped, as the name comes from the right side.
        size_t n = leading_digits(left);
        if (n < left.size() && multiplier(static_cast<unsigned char>(left[n])) != 0) {
            ++n;
        }
        low = amount_value(left.substr(0, n));
        const size_t q = leading_digits(right);
        // A letter after the digits is a scale only if what follows it is a currency of its own:
        // "7K$" is 7000 with the key "$". Otherwise the letter is kept as the start of the
        // currency key.
        const std::optional<std::string_view> scaled =
            q < right.size() && multiplier(static_cast<unsigned char>(right[q])) != 0
                ? money::get_range_currency_name(text::trim_lattice_space(right.substr(q + 1)))
                : std::nullopt;
        if (scaled) {
            high = amount_value(right.substr(0, q + 1));
            name = *scaled;
        } else {
            high = amount_value(right.substr(0, q));
            name = currency_name(text::trim_lattice_space(right.substr(q)));
        }
    } else {
        const std::string_view symbol = head_symbol(left);
        low = amount_value(left.substr(symbol.size()));
        std::string_view currency = symbol;
        // With a symbol on both sides, the second has to be removed before its number can be read,
        // and it supplies the name.
        if (candidate.id == SYMBOL_EACH) {
            currency = head_symbol(right);
            right = text::trim_lattice_space(right.substr(currency.size()));
        }
        high = amount_value(right);
        name = currency_name(currency);
    }
    // The currency is named once, after the second number, whichever side its symbol stood on.
    return low_words(spell(low)) + std::string(TO) + cardinal::in_genitive(spell(high)) + " " + std::string(name);
}

}  // namespace

// Reads a whole number with an optional scale letter at its end: " 5K " is trimmed, K sets the
// factor to 1000 and the result is 5000. Text such as "1.5M" is fatal, since the point isn't a
// digit.
uint64_t amount_value(std::string_view text) {
    text = text::trim_lattice_space(text);
    uint64_t factor = 1;
    if (!text.empty() && multiplier(static_cast<unsigned char>(text.back())) != 0) {
        factor = multiplier(static_cast<unsigned char>(text.back()));
        text.remove_suffix(1);
    }
    const std::optional<uint64_t> v = unsigned_value(text);
    if (!v) {
        fatal("recognized range amount");
    }
    return *v * factor;
}

// A range may start only at a left edge, with a digit or the first character of a currency symbol;
// other positions are turned away before any grammar runs.
void RangeClassifier::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (pos >= chars.size() || !char_util::left_edge(chars, pos)) {
        return;
    }
    const bool digit = char_util::is_digit(chars[pos]);
    if (!digit && initial_symbols(chars, pos).empty()) {
        return;
    }
    const char32_t next = char_util::char_at(chars, pos + 1);
    // The time grammar is tried only where a colon follows one or two digits.
    if (digit && (next == ':' || (char_util::is_digit(next) && char_util::char_at(chars, pos + 2) == ':'))) {
        time_ranges(chars, pos, out);
    }
    // These three run for either kind of start, as each gives up at once when its own first
    // element isn't there. Their readings of the same span may stand side by side in out.
    symbol_first(chars, pos, out);
    symbol_after(chars, pos, out);
    plain_numbers(chars, pos, out);
}

// Needs the text and start that candidates saw, with the end and id unchanged; the weight plays no
// part in the words.
void RangeClassifier::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    // (A cardinal's field, so that a conjunction split from it joins it again: "و2–3" واثنان إلى ثلاثة.)
    candidate.text.clear();
    common::TagWriter tag(candidate.text, "cardinal");
    tag.field("integer", words_of(chars, start, candidate));
    tag.close();
}

}  // namespace talvex_textnorm::lang::ar::range
