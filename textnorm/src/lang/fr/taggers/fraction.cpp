#include "fraction.h"

#include "cardinal.h"

namespace talvex_textnorm::lang::fr::taggers::fraction {

namespace {

constexpr int64_t WEIGHT = 1090000;

// The end of the digit run at `start`, looking at no more than `limit` + 1 digits.
size_t run_end(std::u32string_view chars, size_t start, size_t limit) {
    size_t i = start;
    while (i < chars.size() && cardinal::is_ascii_digit(chars[i]) && i - start <= limit) {
        ++i;
    }
    return i;
}

std::optional<std::string> words_of(std::u32string_view digits, bool & exact) {
    std::string words;
    lazy::Text out(words);
    const cardinal::Reading r = cardinal::reading_into(digits, out);
    if (r == cardinal::NONE) {
        return std::nullopt;
    }
    exact = r == cardinal::EXACT;
    return words;
}

// A year and the last two digits of the next one: a season or a fiscal year (2023/24).
bool is_season(std::u32string_view year, std::u32string_view next) {
    if (year.size() != 4 || next.size() != 2 || !(year.substr(0, 2) == U"19" || year.substr(0, 2) == U"20")) {
        return false;
    }
    const unsigned last = static_cast<unsigned>((year[2] - '0') * 10 + (year[3] - '0'));
    return (last + 1) % 100 == static_cast<unsigned>((next[0] - '0') * 10 + (next[1] - '0'));
}

// A fraction written as one character (½, ¾), as its numerator and denominator.
struct Vulgar {
    char32_t            c;
    std::u32string_view numerator;
    std::u32string_view denominator;
};
constexpr Vulgar VULGAR[] = {{U'½', U"1", U"2"}, {U'⅓', U"1", U"3"}, {U'⅔', U"2", U"3"}, {U'¼', U"1", U"4"},
                             {U'¾', U"3", U"4"}, {U'⅕', U"1", U"5"}, {U'⅛', U"1", U"8"}};

const Vulgar * vulgar_at(std::u32string_view chars, size_t i) {
    for (const Vulgar & v : VULGAR) {
        if (i < chars.size() && chars[i] == v.c) {
            return &v;
        }
    }
    return nullptr;
}

// Whether a written fraction is two numbers "sur" each other: a mark out of twenty (15/20)
// or a blood pressure (120/80 mmHg).
bool is_sur(std::u32string_view chars, std::u32string_view numerator, std::u32string_view denominator, size_t end) {
    const size_t unit = end < chars.size() && chars[end] == ' ' ? end + 1 : end;
    const bool mark = denominator == U"20" && (numerator.size() == 1 || (numerator.size() == 2 && numerator <= U"20"));
    return mark || chars.substr(unit, 4) == U"mmHg";
}

// The body of numerator / denominator ending at `end`, `top` the numerator's words.
void body_of(std::u32string_view numerator, const std::string & top, bool numerator_exact,
             std::u32string_view denominator, size_t end, bool sur, std::vector<Body> & found) {
    bool exact = false;
    const std::optional<std::string> bottom = words_of(denominator, exact);
    if (!bottom) {
        return;
    }
    const bool season = is_season(numerator, denominator);
    const bool single = numerator.size() == 1 && numerator[0] == '1';
    std::string body = "numerator: \"";
    body.append(top).append("\" denominator: \"").append(*bottom).append("\" morphosyntactic_features: \"");
    body.append(sur ? "sur" : season ? "season" : single ? "ième" : "ièmes").append("\"");
    found.push_back({std::move(body), end, (numerator_exact ? 0 : 100000) + (exact ? 0 : 100)});
}

}  // namespace

bool is_vulgar(char32_t c) {
    return vulgar_at(std::u32string_view(&c, 1), 0) != nullptr;
}

void Fraction::core(std::u32string_view chars, size_t start, bool alone, std::vector<Body> & found) {
    if (const Vulgar * v = vulgar_at(chars, start)) {
        bool exact = false;
        if (const std::optional<std::string> top = words_of(v->numerator, exact)) {
            // Half of a feminine noun: une demi-tasse.
            const bool une =
                alone && *top == "un" && v->denominator == U"2" && cardinal::feminine_noun_after(chars, start + 1);
            body_of(v->numerator, une ? "une" : *top, exact, v->denominator, start + 1, false, found);
        }
        return;
    }
    const size_t slash = run_end(chars, start, cardinal::MAX_READ_DIGITS);
    if (slash == start || slash - start > cardinal::MAX_READ_DIGITS || slash + 1 >= chars.size() ||
        chars[slash] != '/' || !cardinal::is_ascii_digit(chars[slash + 1])) {
        return;
    }
    const std::u32string_view numerator = chars.substr(start, slash - start);
    bool numerator_exact = false;
    const std::optional<std::string> top = words_of(numerator, numerator_exact);
    if (!top) {
        return;
    }
    const size_t last = run_end(chars, slash + 1, cardinal::MAX_READ_DIGITS - 1);
    for (size_t end = slash + 2; end <= last; ++end) {
        const std::u32string_view denominator = chars.substr(slash + 1, end - slash - 1);
        body_of(numerator, *top, numerator_exact, denominator, end, is_sur(chars, numerator, denominator, end),
                found);
    }
}

void Fraction::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    const bool negative = cardinal::is_minus(chars[pos]);
    const size_t s = negative ? pos + 1 : pos;
    const std::string lead = negative ? "fraction { negative: \"true\" " : "fraction { ";
    std::vector<Body> bodies;
    core(chars, s, true, bodies);
    for (Body & body : bodies) {
        out.push_back({lead + body.text + " }", body.end, WEIGHT, body.id});
    }
    if (s >= chars.size() || !cardinal::is_ascii_digit(chars[s])) {
        return;
    }
    cardinal::digit_prefixes(chars, s, [&](size_t end) {
        // 1 1/2, 1 ½ and 1½.
        const bool glued = vulgar_at(chars, end) != nullptr;
        if (end >= chars.size() || (chars[end] != ' ' && !glued)) {
            return true;
        }
        bodies.clear();
        core(chars, glued ? end : end + 1, false, bodies);
        if (bodies.empty()) {
            return true;
        }
        bool exact = false;
        const std::optional<std::string> whole = words_of(chars.substr(s, end - s), exact);
        if (!whole) {
            return true;
        }
        for (Body & body : bodies) {
            out.push_back({lead + "integer_part: \"" + *whole + "\" " + body.text + " }", body.end, WEIGHT,
                           body.id + (exact ? 0 : 100000000)});
        }
        return true;
    });
}

}  // namespace talvex_textnorm::lang::fr::taggers::fraction
