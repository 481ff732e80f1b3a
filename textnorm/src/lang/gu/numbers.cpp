/*
 * Turns strings of ASCII or Gujarati digits into Gujarati number words with a weight for each
 * reading. graph and grouped_graph pass through one shared check and differ in the length they
 * allow; enumerate then splits a longer number into a multiplier, a scale word and a remainder,
 * and calls itself on the remainder. small supplies the one- and two-digit words at the bottom,
 * and digitwise reads digit by digit instead. With lazy::BUILD off the words stay empty while the
 * weights are still worked out.
 */
#include "numbers.h"

#include "../../text.h"
#include "mod.h"

#include <array>

namespace talvex_textnorm::lang::gu::numbers {

namespace {

// Equal in size to SKIP_WEIGHT, so enumerate can cancel it exactly for a pair that closes a
// number.
constexpr int64_t PAIR_WEIGHT = -100000;
// What each zero skipped before a shorter remainder saves.
constexpr int64_t SKIP_WEIGHT = 100000;

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {
    "શૂન્ય", "એક", "બે", "ત્રણ", "ચાર", "પાંચ", "છ", "સાત", "આઠ", "નવ",
};

// The hundreds, each one word: 200 બસો, 300 ત્રણસો.
constexpr std::array<std::string_view, 10> HUNDREDS = {
    "", "એકસો", "બસો", "ત્રણસો", "ચારસો", "પાંચસો", "છસો", "સાતસો", "આઠસો", "નવસો",
};

// The scale of a number of n digits: the digits after the scale word and the word.
struct Scale {
    size_t           tail;
    std::string_view word;
};

// Beyond the hundreds each scale serves two lengths, which leaves a multiplier of one or two
// digits: five digits have a tail of 3, so "25000" splits into "25" and "000". `n` must not exceed
// MAX_GROUPED_DIGITS, which enumerate checks beforehand.
Scale scale_of(size_t n) {
    static const std::array<Scale, MAX_GROUPED_DIGITS + 1> SCALES = {{
        {0, ""},       {0, ""},       {0, ""},        {2, "સો"},      {3, "હજાર"}, {3, "હજાર"}, {5, "લાખ"},
        {5, "લાખ"},    {7, "કરોડ"},   {7, "કરોડ"},    {9, "અબજ"},     {9, "અબજ"},  {11, "ખરબ"}, {11, "ખરબ"},
        {13, "નિખર્વ"}, {13, "નિખર્વ"}, {15, "મહાપદ્મ"}, {15, "મહાપદ્મ"}, {17, "શંકુ"},  {17, "શંકુ"},
    }};
    return SCALES[n];
}

// The pair words of the ASCII table (0) and of the Gujarati table (1), by value.
using PairWords = std::array<std::array<std::string_view, 100>, 2>;

const PairWords & pairs() {
    static const PairWords PAIRS = [] {
        PairWords p{};
        const char * files[2] = {"gu-pairs.tsv", "gu-pairs-gujarati.tsv"};
        for (size_t script = 0; script < 2; ++script) {
            for (const Row & row : rows(data(files[script]))) {
                const std::u32string key = text::decode_utf8(row.key);
                // Keeps only keys of two digits in the script of their own file. A value with no
                // row stays empty, and small then reports no reading.
                if (key.size() != 2 || !is_digit(key[0]) || !is_digit(key[1]) ||
                    ((key[0] < 0x80) != (script == 0)) || ((key[1] < 0x80) != (script == 0))) {
                    continue;
                }
                p[script][digit_value(key[0]) * 10 + digit_value(key[1])] = row.value;
            }
        }
        return p;
    }();
    return PAIRS;
}

bool is_zero(char32_t c) {
    return digit_value(c) == 0;
}

std::string join(std::string_view a, std::string_view b) {
    if (!lazy::BUILD) {
        return {};
    }
    std::string out;
    out.reserve(a.size() + b.size() + 1);
    out.append(a).append(" ").append(b);
    return out;
}

}  // namespace

// `value` must be 0 to 9; the -1 style result for a character that is no digit has to be filtered
// out first.
std::string_view digit_word(int value) {
    return DIGIT_WORDS[static_cast<size_t>(value)];
}

std::optional<Reading> small(std::u32string_view d) {
    if (d.size() == 1 && is_digit(d[0])) {
        return Reading{lazy::BUILD ? std::string(digit_word(digit_value(d[0]))) : std::string(), 0};
    }
    // A pair that mixes the two scripts has no table and is refused.
    if (d.size() != 2 || !is_digit(d[0]) || !is_digit(d[1]) || ((d[0] < 0x80) != (d[1] < 0x80))) {
        return std::nullopt;
    }
    const std::string_view word = pairs()[d[0] < 0x80 ? 0 : 1][digit_value(d[0]) * 10 + digit_value(d[1])];
    if (word.empty()) {
        return std::nullopt;
    }
    return Reading{lazy::BUILD ? std::string(word) : std::string(), PAIR_WEIGHT};
}

// Passes each reading to `sink` during the call. For "1005" the head is "એક હજાર" and the
// remainder "005", which starts with zero and gives nothing at full length. Skipping two zeros
// leaves "5" with weight 0 - 2 × 100000 = -200000.
void enumerate(std::u32string_view d, const std::function<void(Reading &&)> & sink) {
    const size_t n = d.size();
    if (n == 0 || n > MAX_GROUPED_DIGITS) {
        return;
    }
    if (n <= 2) {
        if (std::optional<Reading> r = small(d)) {
            sink(std::move(*r));
        }
        return;
    }
    const Scale s = scale_of(n);
    const size_t m = n - s.tail;
    // A lone zero cannot multiply a scale word; the caller reaches the digits behind it by
    // skipping zeros.
    if (m == 1 && is_zero(d[0])) {
        return;
    }
    const std::optional<Reading> multiplier = small(d.substr(0, m));
    if (!multiplier) {
        return;
    }
    const std::u32string_view rest = d.substr(m);
    bool all_zero = true;
    for (const char32_t c : rest) {
        all_zero = all_zero && is_zero(c);
    }
    const std::string head = !lazy::BUILD ? std::string()
                             : n == 3     ? std::string(HUNDREDS[static_cast<size_t>(digit_value(d[0]))])
                                          : join(multiplier->words, s.word);
    // With nothing left to say, every tail digit counts as skipped: "5000" weighs -300000.
    if (all_zero) {
        sink({head, multiplier->weight - SKIP_WEIGHT * static_cast<int64_t>(s.tail)});
    }
    for (size_t j = 0; j < s.tail; ++j) {
        // Only zeros may be skipped, so the loop stops once the digit just passed over is another
        // one.
        if (j > 0 && !is_zero(rest[j - 1])) {
            break;
        }
        const size_t left = s.tail - j;
        if (left == 1 && is_zero(rest[j])) {
            continue;
        }
        // Cancels PAIR_WEIGHT for a closing pair: "125" weighs -100000 + 100000 = 0, while a pair
        // used as a multiplier keeps its saving.
        const int64_t extra = left == 2 ? SKIP_WEIGHT : 0;
        enumerate(rest.substr(j), [&](Reading && lower) {
            sink({join(head, lower.words),
                  lower.weight + multiplier->weight + extra - SKIP_WEIGHT * static_cast<int64_t>(j)});
        });
    }
}

namespace {

std::vector<Reading> readings(std::u32string_view digits, size_t limit) {
    std::vector<Reading> out;
    if (digits.empty() || digits.size() > limit) {
        return out;
    }
    for (const char32_t c : digits) {
        if (!is_digit(c)) {
            return out;
        }
    }
    // A whole number of three or more digits that starts with zero is a code, read digit by
    // digit by its callers: its place reading would drop the zero ("09876543210" is no
    // "nine arab ...").
    if (digits.size() >= 3 && is_zero(digits[0])) {
        return out;
    }
    if (digits.size() <= 2) {
        // The one reading enumerate gives a short number, without its callback.
        if (std::optional<Reading> r = small(digits)) {
            out.push_back(std::move(*r));
        }
        return out;
    }
    enumerate(digits, [&out](Reading && r) { out.push_back(std::move(r)); });
    return out;
}

}  // namespace

std::vector<Reading> graph(std::u32string_view digits) {
    return readings(digits, MAX_DIGITS);
}

std::vector<Reading> grouped_graph(std::string_view digits) {
    return readings(text::decode_utf8(digits), MAX_GROUPED_DIGITS);
}

std::vector<Reading> graph(std::string_view text) {
    // A Gujarati digit takes three bytes in UTF-8, so a longer text cannot fit the limit and need
    // not be decoded.
    if (text.size() > MAX_DIGITS * 3) {
        return {};
    }
    // The decoded string is a temporary that lasts until this call returns; the readings own their
    // words, so nothing points into it afterwards.
    return graph(std::u32string_view(text::decode_utf8(text)));
}

std::optional<std::string> digitwise(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const int v = digit_value(text::next_char(text, i));
        if (v < 0) {
            return std::nullopt;
        }
        // With words switched off, success is an empty string, so callers must test the optional
        // and not the text.
        if (lazy::BUILD) {
            if (!out.empty()) {
                out.push_back(' ');
            }
            out += digit_word(v);
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::gu::numbers
