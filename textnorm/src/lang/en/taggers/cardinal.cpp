/*
 * Turns digit strings into English number words and offers the readable prefixes of a digit run as
 * weighted candidates. A number is first parsed into Digits, which name_into speaks in groups of
 * three; and_rule then finds where "and" belongs, and that shifts the weight. Up to four plain
 * digits, or comma groups, are read as a number, while longer or zero-led plain runs are spelled
 * digit by digit. While lazy::LAZY is set, candidates carry weights without text, and materialize
 * reads the same span again to fill the text in, so acceptance and weight must not depend on LAZY.
 */
#include "cardinal.h"

#include "../../common.h"
#include "../lazy.h"
#include "../tables.h"

namespace talvex_textnorm::lang::en::taggers::cardinal {

namespace {

constexpr int64_t BASE_WEIGHT = 1100000;

constexpr std::array<std::string_view, 10> ONES = {"zero", "one", "two",   "three", "four",
                                                   "five", "six", "seven", "eight", "nine"};
constexpr std::array<std::string_view, 10> TEENS = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                                    "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries are placeholders: tens_and_ones goes to TEENS for 1 and to ONES for 0, so
// this is indexed from 2.
constexpr std::array<std::string_view, 10> TENS = {"", "", "twenty", "thirty", "forty",
                                                   "fifty", "sixty", "seventy", "eighty", "ninety"};
// Indexed by the number of three-digit groups that follow. MAX_DIGITS of 24 makes eight groups, so
// the highest index is 7; raising that limit needs more names here.
constexpr std::array<std::string_view, 8> SCALES = {"",         "thousand",    "million",     "billion",
                                                    "trillion", "quadrillion", "quintillion", "sextillion"};

// The name the candidates pass builds only to weigh the and-rule.
thread_local std::string SCRATCH;

void word(std::string & name, std::string_view w) {
    if (!name.empty()) {
        name.push_back(' ');
    }
    name.append(w);
}

void tens_and_ones(std::string & name, uint8_t t, uint8_t u) {
    if (t == 1) {
        word(name, TEENS[u]);
    } else if (t >= 2) {
        word(name, TENS[t]);
        if (u != 0) {
            word(name, ONES[u]);
        }
    } else if (u != 0) {
        word(name, ONES[u]);
    }
}

// Looks for the scale words as substrings, so it serves for a single word as well as for the whole
// remainder of a name. The loop starts at 1 because the empty SCALES[0] would be found in any
// text.
bool contains_scale(std::string_view rest) {
    for (size_t s = 1; s < SCALES.size(); ++s) {
        if (rest.find(SCALES[s]) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// The name of `digits` when LAZY is clear, else an empty name.
std::string lazy_name(const Digits & digits) {
    std::string name;
    if (!lazy::LAZY) {
        name.reserve(12 * digits.count);
        name_into(name, digits);
    }
    return name;
}

struct Reading {
    std::string name;
    int64_t     weight;
};

// The reading of a digit text (commas included), as the classifier writes it.
std::optional<Reading> read(std::string_view text, bool build) {
    const bool has_comma = text.find(',') != std::string_view::npos;
    // text must not be empty, since text[0] is read. "2024" goes on to the number name, while
    // "20245" and "007" become "two zero two four five" and "zero zero seven".
    if (!has_comma && (text.size() > 4 || text[0] == '0')) {
        if (!build) {
            return Reading{{}, BASE_WEIGHT};
        }
        std::optional<std::string> name = single_digits(text);
        if (!name) {
            return std::nullopt;
        }
        return Reading{std::move(*name), BASE_WEIGHT};
    }
    // with_and_best takes its name by value, so the words are copied out of SCRATCH and the next
    // call on this thread can reuse it.
    std::string & name = SCRATCH;
    name.clear();
    int64_t base = BASE_WEIGHT;
    if (const std::optional<Digits> digits = graph_digits(text)) {
        name_into(name, *digits);
    } else if (!has_comma) {
        return std::nullopt;
    } else if (std::optional<std::pair<std::string, int64_t>> au = number_name_au_weighted(text)) {
        // Grouped numbers past 15 digits get here. "1,000,000,000,000,000" has six groups, of
        // which the first and the last count, so 600000 is added to the base.
        name = std::move(au->first);
        base += au->second;
    } else {
        return std::nullopt;
    }
    if (!build) {
        return Reading{{}, base + (and_rule(name).insert ? AND_INSERTED : NO_AND)};
    }
    auto [words, weight] = with_and_best(name, base);
    return Reading{std::move(words), weight};
}

std::string tag(bool negative, std::string_view words) {
    std::string text = "cardinal { ";
    if (negative) {
        common::field(text, "negative", "true");
        text.push_back(' ');
    }
    common::field(text, "integer", words);
    text.append(" }");
    return text;
}

}  // namespace

// count is set once every character has passed; on failure out may already hold some digits, but
// its count is unchanged.
bool digits_of(std::string_view text, Digits & out) {
    if (text.empty() || text.size() > MAX_DIGITS) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out.d[i] = static_cast<uint8_t>(text[i] - '0');
    }
    out.count = text.size();
    return true;
}

std::optional<Digits> graph_digits(std::string_view text) {
    Digits digits;
    if (text.find(',') != std::string_view::npos) {
        size_t group = 0;
        size_t at = 0;
        while (true) {
            const size_t comma = text.find(',', at);
            const std::string_view g = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
            // The first group has one to three digits and later ones exactly three, so "12,345"
            // passes and "1,23" fails. The cap of 15 is checked before the digits are copied,
            // which also keeps the writes inside the array.
            if (g.empty() || (group == 0 ? g.size() > 3 : g.size() != 3) || digits.count + g.size() > 15) {
                return std::nullopt;
            }
            for (char c : g) {
                if (c < '0' || c > '9') {
                    return std::nullopt;
                }
                digits.d[digits.count++] = static_cast<uint8_t>(c - '0');
            }
            if (comma == std::string_view::npos) {
                break;
            }
            at = comma + 1;
            ++group;
        }
    } else if (!digits_of(text, digits) || digits.count > 15) {
        return std::nullopt;
    }
    if (digits.d[0] == 0 && digits.count > 1) {
        return std::nullopt;
    }
    return digits;
}

void name_into(std::string & name, const Digits & digits) {
    const size_t n = digits.count;
    if (n == 1 && digits.d[0] == 0) {
        word(name, ONES[0]);
        return;
    }
    // The leading group takes what is left over from threes. For 12345 it has two digits and scale
    // 1, giving "twelve thousand"; the next has three digits and scale 0, giving "three hundred
    // forty five".
    size_t size = n % 3 == 0 ? 3 : n % 3;
    for (size_t at = 0; at < n; at += size, size = 3) {
        const size_t scale = (n - at - size) / 3;
        const uint8_t * g = &digits.d[at];
        bool zero = true;
        for (size_t k = 0; k < size; ++k) {
            zero = zero && g[k] == 0;
        }
        // A group of zeros gives neither digits nor a scale, so 1000005 is "one million five".
        // Several zeros alone, such as 000, add nothing to the name.
        if (zero) {
            continue;
        }
        if (size == 3) {
            if (g[0] != 0) {
                word(name, ONES[g[0]]);
                word(name, "hundred");
            }
            tens_and_ones(name, g[1], g[2]);
        } else if (size == 2) {
            tens_and_ones(name, g[0], g[1]);
        } else {
            word(name, ONES[g[0]]);
        }
        if (scale != 0) {
            word(name, SCALES[scale]);
        }
    }
}

std::optional<std::string> graph(std::string_view text) {
    const std::optional<Digits> digits = graph_digits(text);
    if (!digits) {
        return std::nullopt;
    }
    return lazy_name(*digits);
}

std::optional<std::string> hundred_component(std::string_view text) {
    Digits digits;
    if (text.size() > 3 || !digits_of(text, digits) || digits.d[0] == 0) {
        return std::nullopt;
    }
    return lazy_name(digits);
}

std::optional<std::string> single_digits(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::string name;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (!lazy::LAZY) {
            word(name, ONES[static_cast<size_t>(c - '0')]);
        }
    }
    return name;
}

// In "one million five" the word "million" ends at offset 11 and no hundred or scale comes after
// it, so 11 is recorded. In "one hundred thousand" the word after "hundred" is a scale, which
// blocks the "and".
AndRule and_rule(std::string_view name) {
    AndRule rule;
    size_t at = 0;
    while (at < name.size()) {
        const size_t space = name.find(' ', at);
        if (space == std::string_view::npos) {
            break;  // the last word is never a trigger
        }
        const std::string_view w = name.substr(at, space - at);
        const std::string_view rest = name.substr(space + 1);
        const bool scale = contains_scale(w);
        // "and" after each hundred before its tens or ones, and after the last scale before
        // a group below a hundred: "one million and five".
        if ((w == "hundred" && !contains_scale(rest.substr(0, rest.find(' ')))) ||
            (scale && rest.find("hundred") == std::string_view::npos && !contains_scale(rest))) {
            rule.insert = true;
            rule.positions.push_back(space);
        }
        at = space + 1;
    }
    return rule;
}

std::pair<std::string, int64_t> with_and_best(std::string name, int64_t base) {
    const AndRule rule = and_rule(name);
    if (!rule.insert) {
        return {std::move(name), base + NO_AND};
    }
    // Inserting from the back keeps the earlier offsets valid. Each offset points at a blank, so "
    // and" lands before it and that blank parts it from the next word. The weight changes once,
    // however many are inserted.
    for (auto p = rule.positions.rbegin(); p != rule.positions.rend(); ++p) {
        name.insert(*p, " and");
    }
    return {std::move(name), base + AND_INSERTED};
}

std::optional<std::pair<std::string, int64_t>> graph_with_and_best(std::string_view text) {
    const std::optional<Digits> digits = graph_digits(text);
    if (!digits) {
        return std::nullopt;
    }
    // The name is still built, in SCRATCH, because the weight depends on its words.
    if (lazy::LAZY) {
        SCRATCH.clear();
        name_into(SCRATCH, *digits);
        return std::pair<std::string, int64_t>{std::string(), and_rule(SCRATCH).insert ? AND_INSERTED : NO_AND};
    }
    std::string name;
    name_into(name, *digits);
    return with_and_best(std::move(name), 0);
}

std::optional<std::pair<std::string, int64_t>> number_name_au_weighted(std::string_view text) {
    std::string joined;
    size_t groups = 0;
    int64_t counted = 0;
    size_t at = 0;
    while (true) {
        const size_t comma = text.find(',', at);
        const std::string_view g = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        const bool first = groups == 0;
        const bool last = comma == std::string_view::npos;
        if (first ? (g.empty() || g.size() > 3 || g[0] == '0') : g.size() != 3) {
            return std::nullopt;
        }
        // Inner groups of 000 are not counted, so "1,000,000" counts 2 and weighs 600000, the same
        // as "1,000".
        if (first || last || g != "000") {
            ++counted;
        }
        joined.append(g);
        ++groups;
        if (last) {
            break;
        }
        at = comma + 1;
    }
    Digits digits;
    // digits_of checks the joined text both for characters that are no digits and for the limit of
    // 24.
    if (groups < 2 || !digits_of(joined, digits)) {
        return std::nullopt;
    }
    std::string name;
    name_into(name, digits);
    return std::pair<std::string, int64_t>{std::move(name), 800000 - 100000 * counted};
}

void Cardinal::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    const size_t body = start < chars.size() && chars[start] == U'-' ? start + 1 : start;
    if (body >= chars.size() || !is_ascii_digit(chars[body])) {
        return;
    }
    std::string text;
    size_t digits = 0;
    for (size_t a = body; a < chars.size() && (is_ascii_digit(chars[a]) || chars[a] == U','); ++a) {
        text.push_back(static_cast<char>(chars[a]));
        if (chars[a] == U',') {
            continue;
        }
        // Past 24 digits a grouped number has no reading, however the run goes on.
        if (++digits > MAX_DIGITS && text.find(',') != std::string::npos) {
            break;
        }
        if (!lazy::boundary_at(chars, a + 1)) {
            continue;
        }
        if (const std::optional<Reading> r = read(text, !lazy::LAZY)) {
            out.push_back({lazy::LAZY ? std::string() : tag(chars[start] == U'-', r->name), a + 1, r->weight, 0});
        }
    }
}

// single_digits looks at LAZY itself, whatever build says, so the words come out only with LAZY
// clear. The hyphen is skipped for reading and comes back as the negative field.
void Cardinal::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    const lazy::Restore guard(false, lazy::NO_TARGET, 0);
    const bool negative = chars[start] == U'-';
    if (const std::optional<Reading> r = read(slice(chars, negative ? start + 1 : start, candidate.end), true)) {
        candidate.text = tag(negative, r->name);
    }
}

}  // namespace talvex_textnorm::lang::en::taggers::cardinal
