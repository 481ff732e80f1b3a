/*
 * Turns a digit string into at most one Bengali number reading with a weight. for_each_graph
 * checks the comma grouping, then for_each_digits_graph chooses between a digit-by-digit reading
 * and read, which splits the digits into a head, a scale word and a tail and calls itself on the
 * tail. While lazy::BUILD is off the weights are still worked out in full but the words stay
 * empty, so success shows in the presence of a reading and not in its text. graph adds a
 * per-thread cache of those weight-only results.
 */
#include "numbers.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "lazy.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace talvex_textnorm::lang::bn::numbers {

const std::array<std::string_view, 10> DIGIT_WORDS = {
    "শূন্য", "এক", "দুই", "তিন", "চার", "পাঁচ", "ছয়", "সাত", "আট", "নয়",
};

namespace {

// The longest digit string taken, the longest read as one number, and the longest read so
// when grouped with commas.
constexpr size_t MAX_DIGITS = 14;
// Thirteen digits is the last length read with খরব. A fourteen-digit string without commas is read
// only when a leading zero sends it to the digit-by-digit reading.
constexpr size_t MAX_PLAIN_DIGITS = 13;
// The last length scale_of has a word for: (19 - 4) / 2 is 7, the index of শঙ্খ.
constexpr size_t MAX_GROUPED_DIGITS = 19;

struct Scale {
    size_t           count;  // digits under the scale word
    std::string_view word;
};

// By the number of digits, 3 to 19.
Scale scale_of(size_t n) {
    // Lengths below 3 or above 19 must not get this far: n - 4 is unsigned and step indexes WORDS
    // unchecked. Past 3 digits the head keeps one digit for an even n and two for an odd one, as
    // in 1|23456 and 12|345.
    if (n == 3) {
        return {2, "শো"};
    }
    static constexpr std::string_view WORDS[] = {"হাজার", "লাখ", "কোটি", "আরব", "খরব", "নীল", "পদ্ম", "শঙ্খ"};
    const size_t step = (n - 4) / 2;
    return {3 + 2 * step, WORDS[step]};
}

void load_pairs(std::array<std::string, 100> & row, const char * name, char32_t zero) {
    common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return;
        }
        const std::string_view key = line.substr(0, tab);
        size_t i = 0;
        const char32_t a = key.empty() ? 0 : text::next_char(key, i);
        const char32_t b = i < key.size() ? text::next_char(key, i) : 0;
        // A row counts when its key is exactly two digits of this script; other rows are passed
        // over, and a repeated key keeps its last word. "25" fills slot 25.
        const bool own = a >= zero && a <= zero + 9 && b >= zero && b <= zero + 9;
        if (own && i == key.size()) {
            row[(a - zero) * 10 + (b - zero)] = std::string(line.substr(tab + 1));
        }
    });
}

// The one reading of n digits, its text built only when `build` is set.
std::optional<Reading> read(const char32_t * d, size_t n, bool build) {
    if (n == 0 || n > MAX_GROUPED_DIGITS) {
        return std::nullopt;
    }
    if (n <= 2) {
        const auto word = small_word(d, n);
        if (!word) {
            return std::nullopt;
        }
        return Reading{build ? std::string(word->first) : std::string(), word->second};
    }
    const Scale scale = scale_of(n);
    const size_t head_len = n - scale.count;
    // A leading zero has no reading here. A two-digit head such as "05" is turned down by
    // small_word, whose table holds no word for it.
    if (head_len == 1 && is_zero(d[0])) {
        return std::nullopt;
    }
    const auto head = small_word(d, head_len);
    if (!head) {
        return std::nullopt;
    }
    std::string prefix;
    if (build) {
        prefix.append(head->first);
        if (scale.word != "শো") {
            prefix.push_back(' ');
        }
        prefix.append(scale.word);
    }
    const char32_t * tail = d + head_len;
    size_t zeros = 0;
    while (zeros < scale.count && is_zero(tail[zeros])) {
        ++zeros;
    }
    if (zeros == scale.count) {
        // A round number is cheaper by 100000 for each zero: "1000" weighs -300000.
        return Reading{std::move(prefix), head->second - static_cast<int64_t>(scale.count) * 100000};
    }
    // The rest after the zeros that open the tail; a single zero digit is no reading.
    const size_t rem = scale.count - zeros;
    std::optional<Reading> rest = read(tail + zeros, rem, build);
    if (!rest) {
        return std::nullopt;
    }
    // The 100000 for a two-digit rest cancels the -100000 that small_word gives a pair, so "125"
    // weighs 0, while "105" weighs -100000 for its skipped zero.
    const int64_t weight =
        rest->weight + head->second + (rem == 2 ? 100000 : 0) - static_cast<int64_t>(zeros) * 100000;
    if (build) {
        prefix.push_back(' ');
        prefix += rest->text;
    }
    return Reading{std::move(prefix), weight};
}

// The code points of `text` when it holds at most `limit` digits and nothing else.
std::optional<std::u32string> digit_chars(std::string_view text, size_t limit) {
    std::u32string chars;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (!is_digit(c) || chars.size() == limit) {
            return std::nullopt;
        }
        chars.push_back(c);
    }
    return chars;
}

// Group sizes in digits: by lakh and crore (1,23,45,678) or by thousands (12,345,678).
bool grouping_accepted(const std::vector<size_t> & sizes) {
    // Sizes 2, 2, 3 ("12,34,567") and 3, 3 ("123,456") pass; 2, 2 ("12,34") and 4, 3 ("1234,567")
    // do not.
    if (sizes.size() < 2 || sizes.back() != 3) {
        return false;
    }
    bool indian = sizes.front() <= 2;
    bool thousands = sizes.front() <= 3;
    for (size_t i = 1; i + 1 < sizes.size(); ++i) {
        indian = indian && sizes[i] == 2;
        thousands = thousands && sizes[i] == 3;
    }
    return indian || thousands;
}

}  // namespace

const std::array<std::array<std::string, 100>, 2> & pairs() {
    // Filled once, even with several threads calling. small_word returns views into this table, so
    // it must not change afterwards.
    static std::once_flag once;
    static std::array<std::array<std::string, 100>, 2> table;
    std::call_once(once, [] {
        load_pairs(table[0], "bn-pairs-latin.tsv", U'0');
        load_pairs(table[1], "bn-pairs-bengali.tsv", U'\u09E6');
    });
    return table;
}

int digit_value(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'\u09E6' && c <= U'\u09EF') {
        return static_cast<int>(c - U'\u09E6');
    }
    return -1;
}

std::optional<std::pair<std::string_view, int64_t>> small_word(const char32_t * d, size_t n) {
    if (n == 1 && is_digit(d[0])) {
        return std::make_pair(DIGIT_WORDS[digit_value(d[0])], int64_t{0});
    }
    if (n != 2) {
        return std::nullopt;
    }
    // Both digits must be of one script, because the table is picked by the first of them; "1২"
    // has no reading.
    const bool latin = d[0] >= U'0' && d[0] <= U'9';
    const bool bengali = d[0] >= U'\u09E6' && d[0] <= U'\u09EF';
    const bool same = latin ? (d[1] >= U'0' && d[1] <= U'9') : (bengali && d[1] >= U'\u09E6' && d[1] <= U'\u09EF');
    if (!same) {
        return std::nullopt;
    }
    const std::string & word = pairs()[bengali ? 1 : 0][digit_value(d[0]) * 10 + digit_value(d[1])];
    if (word.empty()) {
        return std::nullopt;
    }
    return std::make_pair(std::string_view(word), int64_t{-100000});
}

std::optional<Reading> small(const char32_t * digits, size_t n) {
    const auto word = small_word(digits, n);
    if (!word) {
        return std::nullopt;
    }
    return Reading{lazy::BUILD ? std::string(word->first) : std::string(), word->second};
}

void enumerate(const char32_t * digits, size_t n, const Sink & sink) {
    if (std::optional<Reading> reading = read(digits, n, lazy::BUILD)) {
        sink(std::move(*reading));
    }
}

namespace {

// The reading of a digit string as one number of at most `limit` digits; one led by a zero is
// read digit by digit.
void for_each_digits_graph(std::string_view text, size_t limit, const Sink & sink) {
    const std::optional<std::u32string> digits = digit_chars(text, std::max(limit, MAX_DIGITS));
    if (!digits) {
        return;
    }
    // The 500000 makes "007" dearer than a number read by its value, which weighs 0 or less. A
    // lone "0" is left to enumerate.
    if (digits->size() >= 2 && is_zero((*digits)[0])) {
        sink(Reading{digitwise(text).value_or(std::string()), 500000});
        return;
    }
    if (digits->size() <= limit) {
        enumerate(digits->data(), digits->size(), sink);
    }
}

}  // namespace

void for_each_graph(std::string_view text, const Sink & sink) {
    if (text.empty()) {
        return;
    }
    if (text.find(',') != std::string_view::npos) {
        std::vector<std::string_view> parts;
        size_t at = 0;
        for (;;) {
            const size_t comma = text.find(',', at);
            parts.push_back(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
            // Stopping after twenty parts loses nothing: with a digit in each part the joined text
            // is over the nineteen-digit limit and is refused.
            if (comma == std::string_view::npos || parts.size() > MAX_GROUPED_DIGITS) {
                break;
            }
            at = comma + 1;
        }
        std::string joined;
        std::vector<size_t> sizes;
        for (const std::string_view part : parts) {
            const std::optional<std::u32string> digits = digit_chars(part, MAX_GROUPED_DIGITS);
            if (part.empty() || !digits) {
                return;
            }
            sizes.push_back(digits->size());
            joined += part;
        }
        // Commas that fit neither grouping give no reading; there is no second try as a plain
        // number.
        if (grouping_accepted(sizes)) {
            for_each_digits_graph(joined, MAX_GROUPED_DIGITS, sink);
        }
        return;
    }
    for_each_digits_graph(text, MAX_PLAIN_DIGITS, sink);
}

std::vector<Reading> graph(std::string_view text) {
    // While no tag text is written the readings are only weights: a number that several
    // taggers and several ends of a start read is enumerated once.
    constexpr size_t MAX_CACHED = 256;
    thread_local std::unordered_map<std::string, std::vector<Reading>> weights;
    // The key is the text alone and the stored readings have no words, so the cache is neither
    // read nor filled while lazy::BUILD is on.
    if (!lazy::BUILD) {
        const auto found = weights.find(std::string(text));
        if (found != weights.end()) {
            return found->second;
        }
    }
    std::vector<Reading> readings;
    for_each_graph(text, [&readings](Reading r) { readings.push_back(std::move(r)); });
    if (!lazy::BUILD) {
        // A full cache is emptied whole, which bounds its size per thread.
        if (weights.size() >= MAX_CACHED) {
            weights.clear();
        }
        weights.emplace(std::string(text), readings);
    }
    return readings;
}

// Builds the words whatever lazy::BUILD says, and compares the weight so that the text belongs to
// the reading chosen earlier.
bool append_selected_inner(const char32_t * digits, size_t n, int64_t target, std::string & out) {
    const std::optional<Reading> reading = read(digits, n, true);
    if (!reading || reading->weight != target) {
        return false;
    }
    out += reading->text;
    return true;
}

int64_t whole_value(std::string_view number) {
    int64_t value = 0;
    for (const char32_t c : text::decode_utf8(number)) {
        // Stopping once the value has twelve digits keeps it far inside int64_t. The first
        // non-digit also ends the number: "4.5" gives 4, and empty text gives 0.
        if (!is_digit(c) || value >= 100000000000) {
            break;
        }
        value = value * 10 + digit_value(c);
    }
    return value;
}

// The characters are checked even when no words are wanted, so nullopt means the same in both
// modes and an empty string inside the optional is still a success.
std::optional<std::string> digitwise(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string words;
    for (size_t i = 0; i < text.size();) {
        const int value = digit_value(text::next_char(text, i));
        if (value < 0) {
            return std::nullopt;
        }
        if (lazy::BUILD) {
            if (!words.empty()) {
                words.push_back(' ');
            }
            words += DIGIT_WORDS[value];
        }
    }
    return words;
}

// Drops commas without checking the grouping. Four or more digits are read one by one; fewer take
// the reading of least weight, which for "012" is again digit by digit because of its zero.
std::optional<std::string> code_num(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != ',') {
            digits.push_back(c);
        }
    }
    const std::optional<std::u32string> chars = digit_chars(digits, digits.size());
    if (digits.empty() || !chars) {
        return std::nullopt;
    }
    if (chars->size() >= 4) {
        return digitwise(digits);
    }
    std::optional<Reading> best;
    for (Reading & r : graph(digits)) {
        if (!best || r.weight < best->weight) {
            best = std::move(r);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->text;
}

}  // namespace talvex_textnorm::lang::bn::numbers
