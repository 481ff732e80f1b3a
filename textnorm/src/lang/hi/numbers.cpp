/*
 * Turns a run of one to nineteen digits into Hindi words and an integer cost. The text is decoded
 * and checked once, then split recursively from the left into a head of one or two digits, its
 * scale word and the digits below it, while one shared word list grows and shrinks along the way.
 * A callback receives that list and the cost; the joined strings, the cached lists and the number
 * readings of codes are built on top of it. Words are joined into strings only when lazy::BUILD is
 * set, but the costs come out the same either way.
 */
#include "numbers.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "mod.h"

#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::hi::numbers {

namespace {

constexpr std::array<std::string_view, 10> DIGITS = {"शून्य", "एक", "दो", "तीन", "चार",
                                                     "पाँच", "छह", "सात", "आठ", "नौ"};
constexpr int64_t STEP = 100000;
constexpr size_t MAX_DIGITS = 19;
// Nineteen digits need at most 19 words: nine pairs of head and scale (at 19, 17 and so on down to
// 3 digits) and one last word.
constexpr size_t MAX_WORDS = 20;

// How a number of a given length splits: the first `head` digits are counted in `word`. Five
// digits give two to हज़ार, so 12345 begins बारह हज़ार and leaves 345.
struct Scale {
    size_t           head;
    std::string_view word;
};

// Indexed by the number's digit count, 3 to 19.
constexpr Scale SCALES[] = {
    {0, ""},     {0, ""},      {0, ""},      {1, "सौ"},    {1, "हज़ार"}, {2, "हज़ार"}, {1, "लाख"},
    {2, "लाख"},  {1, "करोड़"}, {2, "करोड़"}, {1, "अरब"},  {2, "अरब"},   {1, "खरब"},  {2, "खरब"},
    {1, "नील"},  {2, "नील"},   {1, "पद्म"},   {2, "पद्म"},  {1, "शंख"},    {2, "शंख"},
};

using Pairs = std::array<std::array<std::string_view, 100>, 2>;

// An accepted line is two digits, a tab and the word. Lines of another shape or with a digit of
// the other script are skipped, and a repeated pair keeps its last word. The row stores views, so
// the text behind them must outlive it.
void fill_pairs(std::array<std::string_view, 100> & row, std::string_view text, bool devanagari) {
    common::for_each_line(text, [&](std::string_view line) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            return;
        }
        const std::u32string key = text::decode_utf8(line.substr(0, tab));
        if (key.size() != 2 || !is_digit(key[0]) || !is_digit(key[1]) || (key[0] >= 0x0966) != devanagari ||
            (key[1] >= 0x0966) != devanagari) {
            return;
        }
        row[digit_value(key[0]) * 10 + digit_value(key[1])] = line.substr(tab + 1);
    });
}

const Pairs & pairs() {
    static const Pairs PAIRS = [] {
        Pairs p{};
        fill_pairs(p[0], data("hi-pairs.tsv"), false);
        fill_pairs(p[1], data("hi-pairs-devanagari.tsv"), true);
        return p;
    }();
    return PAIRS;
}

using Step = std::function<void(const std::vector<std::string_view> &, int64_t)>;

// Splits off the head and its scale, then handles the lower digits by how many remain after their
// leading zeros. Each skipped zero lowers the cost by STEP, and so does each word from the pair
// table. 1005 gives एक हज़ार पाँच: its lower part 005 has two zeros, so the cost is -200000. 1950
// recurses into 950 and ends at -100000 for पचास. `step` runs at most once per call and has to use
// `words` before it returns.
void enumerate(std::u32string_view digits, std::vector<std::string_view> & words, int64_t cost, const Step & step) {
    const size_t n = digits.size();
    if (n == 0 || n > MAX_DIGITS) {
        return;
    }
    if (words.size() + 2 > MAX_WORDS) {
        fatal("hi: a number reading ran past its word slots");
    }
    const size_t mark = words.size();
    if (n <= 2) {
        const auto word = small_word(digits);
        if (word) {
            words.push_back(word->first);
            step(words, cost + word->second);
        }
        words.resize(mark);
        return;
    }
    const Scale & scale = SCALES[n];
    const std::u32string_view head = digits.substr(0, scale.head);
    // A single zero cannot head a scale, so 012 yields nothing here.
    const auto head_word = scale.head == 1 && digit_value(head[0]) == 0 ? std::nullopt : small_word(head);
    if (!head_word) {
        return;
    }
    words.push_back(head_word->first);
    words.push_back(scale.word);
    const int64_t cost2 = cost + head_word->second;
    const std::u32string_view lower = digits.substr(scale.head);
    const size_t d = lower.size();
    size_t zeros = 0;
    while (zeros < d && digit_value(lower[zeros]) == 0) {
        ++zeros;
    }
    const size_t left = d - zeros;
    if (left == 0) {
        step(words, cost2 - STEP * static_cast<int64_t>(d));
    } else if (left == 1) {
        words.push_back(*digit(lower[d - 1]));
        step(words, cost2 - STEP * static_cast<int64_t>(d - 1));
    } else if (left == 2) {
        const auto pair = small_word(lower.substr(d - 2));
        if (pair) {
            words.push_back(pair->first);
            step(words, cost2 - STEP * static_cast<int64_t>(d - 2));
        }
    } else {
        // Three or more digits remain, so the zeros are dropped and the rest is split by its own
        // length: 1000345 goes on with 345 after दस लाख.
        enumerate(lower.substr(zeros), words, cost2 - STEP * static_cast<int64_t>(zeros), step);
    }
    // The list is shared down the recursion, so it goes back to the length the caller had.
    words.resize(mark);
}

std::string joined(const std::vector<std::string_view> & words) {
    std::string out;
    for (std::string_view w : words) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += w;
    }
    return out;
}

}  // namespace

std::optional<std::string_view> digit(char32_t c) {
    const int v = digit_value(c);
    if (v < 0) {
        return std::nullopt;
    }
    return DIGITS[v];
}

std::optional<std::pair<std::string_view, int64_t>> small_word(std::u32string_view chars) {
    if (chars.size() == 1) {
        const std::optional<std::string_view> word = digit(chars[0]);
        if (!word) {
            return std::nullopt;
        }
        return std::make_pair(*word, int64_t{0});
    }
    if (chars.size() != 2 || !is_digit(chars[0]) || !is_digit(chars[1]) ||
        (chars[0] >= 0x0966) != (chars[1] >= 0x0966)) {
        return std::nullopt;
    }
    const std::string_view word = pairs()[chars[0] >= 0x0966][digit_value(chars[0]) * 10 + digit_value(chars[1])];
    if (word.empty()) {
        return std::nullopt;
    }
    return std::make_pair(word, -STEP);
}

std::optional<Reading> small(std::u32string_view pair) {
    if (pair.size() != 2) {
        return std::nullopt;
    }
    const auto word = small_word(pair);
    if (!word) {
        return std::nullopt;
    }
    return Reading{lazy::BUILD ? std::string(word->first) : std::string(), -STEP};
}

void for_each_recipe(std::string_view text, const Step & step) {
    const std::u32string digits = text::decode_utf8(text);
    if (digits.empty() || digits.size() > MAX_DIGITS) {
        return;
    }
    // enumerate dereferences digit() without a check, which holds because any other character ends
    // the call here.
    for (char32_t c : digits) {
        if (!is_digit(c)) {
            return;
        }
    }
    std::vector<std::string_view> words;
    words.reserve(MAX_WORDS);
    enumerate(digits, words, 0, step);
}

void for_each_graph(std::string_view text, const std::function<void(const std::string &, int64_t)> & step) {
    for_each_recipe(text, [&](const std::vector<std::string_view> & words, int64_t cost) {
        step(lazy::BUILD ? joined(words) : std::string(), cost);
    });
}

Readings readings(std::string_view text) {
    // While no tag text is written the readings are only costs: a number that several taggers
    // and several ends of a start read is enumerated once.
    constexpr size_t MAX_CACHED = 256;
    thread_local std::unordered_map<std::string, Readings> costs;
    // Cached entries have empty words, so a build pass neither reads nor fills the cache.
    if (!lazy::BUILD) {
        const auto found = costs.find(std::string(text));
        if (found != costs.end()) {
            return found->second;
        }
    }
    Readings out;
    for_each_graph(text, [&](const std::string & words, int64_t cost) { out.emplace_back(words, cost); });
    if (!lazy::BUILD) {
        if (costs.size() >= MAX_CACHED) {
            costs.clear();
        }
        costs.emplace(std::string(text), out);
    }
    return out;
}

std::optional<std::string> digitwise(std::string_view text) {
    if (!all_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    if (lazy::BUILD) {
        for (char32_t c : text::decode_utf8(text)) {
            if (!out.empty()) {
                out.push_back(' ');
            }
            out += *digit(c);
        }
    }
    return out;
}

Readings code_num(std::string_view text) {
    if (!all_digits(text)) {
        return {};
    }
    // 108 is एक सौ आठ, while 1080 is एक शून्य आठ शून्य at cost 0.
    if (text::decode_utf8(text).size() >= 4) {
        return {{*digitwise(text), 0}};
    }
    return readings(text);
}

std::optional<Reading> hundreds_as_thousand(std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    if (chars.size() != 4 || !all_digits(text)) {
        return std::nullopt;
    }
    const std::optional<Reading> first = small(std::u32string_view(chars).substr(0, 2));
    if (!first) {
        return std::nullopt;
    }
    const bool third_zero = digit_value(chars[2]) == 0;
    const bool fourth_zero = digit_value(chars[3]) == 0;
    if (third_zero && fourth_zero) {
        // 1900 is उन्नीस सौ at -300000, one STEP below the -200000 of एक हज़ार नौ सौ.
        return Reading{lazy::tag([&] { return first->first + " सौ"; }), first->second - 2 * STEP};
    }
    if (third_zero) {
        return Reading{lazy::tag([&] { return first->first + " सौ " + std::string(*digit(chars[3])); }),
                       first->second - STEP};
    }
    const std::optional<Reading> second = small(std::u32string_view(chars).substr(2, 2));
    if (!second) {
        return std::nullopt;
    }
    // The second pair's own cost is not added: 1950 stays at -100000, the same as its thousand
    // reading.
    return Reading{lazy::tag([&] { return first->first + " सौ " + second->first; }), first->second};
}

}  // namespace talvex_textnorm::lang::hi::numbers
