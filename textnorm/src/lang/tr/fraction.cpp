/*
 * Turns a written fraction such as "1/2", "2 1/2" or "4,5/5" into its Turkish readings, or only
 * counts them. Both public functions run the same walk(), which splits off a case suffix and a
 * minus sign, tries the table of fixed fractions and then the general form around a slash. walk()
 * hands over a closure for each reading: readings() runs it, count() does not. The order matters
 * to the measure code too, which takes the first reading, the table's when a row matches.
 */
#include "fraction.h"

#include "../../text.h"
#include "../common.h"
#include "cardinal.h"
#include "decimal.h"
#include "graph_utils.h"

#include <optional>

namespace talvex_textnorm::lang::tr::fraction {

namespace {

// A row serves twice: `key` as the whole text gives `reading`, and `key` after a whole number
// gives the mixed form.
struct Row {
    std::string_view key;
    std::string_view reading;
    std::string_view after_whole;  // the word after a whole number; empty for "tam " + reading
};

// The common fractions, and round the clock (7/24) said as two numbers.
constexpr Row FRACTIONS[] = {
    {"\u00BD", "yarım", "buçuk"},   {"\u00BC", "çeyrek", "tam çeyrek"},
    {"\u00BE", "dörtte üç", ""},    {"\u2153", "üçte bir", ""},
    {"\u2154", "üçte iki", ""},     {"\u2155", "beşte bir", ""},
    {"\u2156", "beşte iki", ""},    {"\u2157", "beşte üç", ""},
    {"\u2158", "beşte dört", ""},   {"\u2159", "altıda bir", ""},
    {"\u215A", "altıda beş", ""},   {"\u215B", "sekizde bir", ""},
    {"\u215C", "sekizde üç", ""},   {"\u215D", "sekizde beş", ""},
    {"\u215E", "sekizde yedi", ""}, {"\u2150", "yedide bir", ""},
    {"\u2151", "dokuzda bir", ""},  {"\u2152", "onda bir", ""},
    {"1/2", "yarım", "buçuk"},      {"1/4", "çeyrek", "tam çeyrek"},
    {"3/4", "dörtte üç", ""},       {"1/3", "üçte bir", ""},
    {"2/3", "üçte iki", ""},        {"1/5", "beşte bir", ""},
    {"2/5", "beşte iki", ""},       {"3/5", "beşte üç", ""},
    {"4/5", "beşte dört", ""},      {"1/8", "sekizde bir", ""},
    {"3/8", "sekizde üç", ""},      {"5/8", "sekizde beş", ""},
    {"7/8", "sekizde yedi", ""},    {"7/24", "yedi yirmi dört", ""},
    {"24/7", "yirmi dört yedi", ""},
};

// `words` with a case suffix joined as it is spoken: "yarım" is yarı before it ("1/2'si"
// yarısı), and a final k softens before a vowel ("1/4'ü" çeyreği, "2 1/2'si" iki buçuğu).
std::string suffixed(std::string words, std::string_view suffix) {
    // Without its m the word ends in a vowel, so harmonized() keeps the s of "si"; after the m it
    // would drop it.
    if (common::ends_with(words, "yarım")) {
        words.pop_back();
    }
    std::string out = graph_utils::harmonized(words, suffix);
    const bool soft = common::ends_with(words, "çeyrek") || common::ends_with(words, "buçuk");
    // The suffix starts at byte words.size() of `out`. walk() calls this only with a non-empty
    // one, so front() has a character to return.
    if (soft && text::among(U"aeıioöuü", text::decode_utf8(std::string_view(out).substr(words.size())).front())) {
        out.replace(words.size() - 1, 1, "ğ");
    }
    return out;
}

// Calls `emit(build)` for every reading of `text`, in order.
template <class Emit>
void walk(std::string_view written, Emit && say) {
    const auto [text, suffix] = cardinal::split_case_suffix(written);
    // A shorter text means that a suffix was split off; one that suffix_ok() refuses leaves the
    // text with no reading.
    if (text.size() < written.size() && !cardinal::suffix_ok(suffix)) {
        return;
    }
    // Wraps a builder so that the suffix joins its finished words; nothing is built yet. The init
    // capture is there because a structured binding can't be captured directly before C++20.
    const auto emit = [&say, suffix = suffix](auto build) {
        say([build, suffix] { return suffix.empty() ? build() : suffixed(build(), suffix); });
    };
    std::string_view rest;
    const std::string_view sign = graph_utils::minus_word(text, rest);
    for (const Row & row : FRACTIONS) {
        if (rest.empty() || rest.back() != row.key.back()) {
            continue;  // both forms end in the key
        }
        if (rest == row.key) {
            emit([sign, &row] { return std::string(sign) + std::string(row.reading); });
        }
        if (rest.size() > row.key.size() && common::ends_with(rest, row.key)) {
            const std::string_view before = rest.substr(0, rest.size() - row.key.size());
            // "2 1/2" leaves "2 " and then "2", and the lost blank shows that the key stands
            // apart. "13/8" leaves "1" both times and goes on to the slash form. "2½" needs no
            // blank, since its key does not start with a digit.
            const std::string_view whole = graph_utils::drop_trailing(before);
            // "2 1/2" is a whole and a half, "13/8" thirteen eighths.
            const bool apart = !common::is_ascii_digit(row.key.front()) || whole.size() < before.size();
            if (apart && graph_utils::is_positive(whole)) {
                emit([sign, whole, &row] {
                    const std::string after =
                        row.after_whole.empty() ? "tam " + std::string(row.reading) : std::string(row.after_whole);
                    return std::string(sign) + *graph_utils::cardinal(whole) + " " + after;
                });
            }
        }
    }
    // A text matched by a row gets this reading as well: "1/2" yields yarım, then bir bölü iki.
    if (const size_t slash = rest.find('/'); slash != std::string_view::npos) {
        const std::string_view numerator = rest.substr(0, slash);
        const std::string_view denominator = rest.substr(slash + 1);
        if (graph_utils::is_positive(numerator) && graph_utils::is_positive(denominator)) {
            emit([sign, numerator, denominator] {
                return std::string(sign) + *graph_utils::cardinal(numerator) + " bölü " +
                       *graph_utils::cardinal(denominator);
            });
        }
        // A grade over a decimal scale: "3,7/4,0" üç virgül yedi bölü dört virgül sıfır.
        if (!graph_utils::is_positive(denominator) && !graph_utils::is_positive(numerator) &&
            decimal::bare_count(denominator) > 0) {
            // k runs over the numerator's readings; the denominator gives just its first, so there
            // are bare_count(numerator) calls.
            const size_t readings = decimal::bare_count(numerator);
            for (size_t k = 0; k < readings; ++k) {
                emit([sign, numerator, denominator, k] {
                    return std::string(sign) + decimal::bare(numerator)[k] + " bölü " + decimal::bare(denominator)[0];
                });
            }
        }
        // A rating with a decimal score: "4,5/5" is dört virgül beş bölü beş.
        if (graph_utils::is_positive(denominator) && !graph_utils::is_positive(numerator)) {
            const size_t readings = decimal::bare_count(numerator);
            for (size_t k = 0; k < readings; ++k) {
                emit([sign, numerator, denominator, k] {
                    return std::string(sign) + decimal::bare(numerator)[k] + " bölü " +
                           *graph_utils::cardinal(denominator);
                });
            }
        }
    }
}

}  // namespace

std::vector<std::string> readings(std::string_view text) {
    std::vector<std::string> out;
    walk(text, [&](auto build) { out.push_back(build()); });
    return out;
}

size_t count(std::string_view text) {
    size_t n = 0;
    // The builder is not called, so the count follows the same path as readings() without its
    // string work.
    walk(text, [&](auto &&) { ++n; });
    return n;
}

}  // namespace talvex_textnorm::lang::tr::fraction
