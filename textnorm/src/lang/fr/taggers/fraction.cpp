#include "fraction.h"

#include "cardinal.h"
#include "whitelist.h"

#include "../../common.h"

#include <algorithm>
#include <iterator>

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

// A year and a number of three or four digits: an act numbered within its year (2016/679).
bool is_act_of_year(std::u32string_view year, std::u32string_view number) {
    return year.size() == 4 && (year.substr(0, 2) == U"19" || year.substr(0, 2) == U"20") && number.size() >= 3 &&
           number.size() <= 4;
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

// Whether a written fraction is two numbers "sur" each other: a mark out of twenty (15/20),
// a score before its points (85/100 points) or a blood pressure (120/80 mmHg).
bool is_sur(std::u32string_view chars, std::u32string_view numerator, std::u32string_view denominator, size_t end) {
    const size_t unit = end < chars.size() && chars[end] == ' ' ? end + 1 : end;
    const bool mark = denominator == U"20" && (numerator.size() == 1 || (numerator.size() == 2 && numerator <= U"20"));
    // A rating with a decimal, 4,5/5, or a full one, 10/10.
    const bool rating = numerator.find(',') != std::u32string_view::npos || numerator == denominator;
    const bool out_of =
        denominator.size() <= 3 &&
        (numerator.size() < denominator.size() || (numerator.size() == denominator.size() && numerator <= denominator));
    const bool points = out_of && common::word_after(chars, end) == U"points";
    return mark || rating || points || chars.substr(unit, 4) == U"mmHg";
}

// Whether a written fraction is a month and a year of this era: 12/2027.
bool is_month_year(std::u32string_view numerator, std::u32string_view denominator) {
    return numerator.size() <= 2 && numerator.find(',') == std::u32string_view::npos &&
           (numerator.size() == 1 || numerator <= U"12") && denominator.size() == 4 &&
           (denominator.substr(0, 2) == U"19" || denominator.substr(0, 2) == U"20");
}

// The body of numerator / denominator ending at `end`, `top` the numerator's words.
void body_of(std::u32string_view numerator, const std::string & top, bool numerator_exact,
             std::u32string_view denominator, size_t end, bool sur, std::vector<Body> & found) {
    bool exact = false;
    const std::optional<std::string> bottom = words_of(denominator, exact);
    if (!bottom) {
        return;
    }
    // Round the clock, 24/7, and an act of a year read as the two numbers, as a season does.
    const bool season = is_season(numerator, denominator) || is_act_of_year(numerator, denominator) ||
                        (numerator == U"24" && denominator == U"7");
    const bool single = numerator.size() == 1 && numerator[0] == '1';
    std::string body = "numerator: \"";
    body.append(top).append("\" denominator: \"").append(*bottom).append("\" morphosyntactic_features: \"");
    body.append(sur ? "sur" : season ? "season" : single ? "ième" : "ièmes").append("\"");
    found.push_back({std::move(body), end, (numerator_exact ? 0 : 100000) + (exact ? 0 : 100)});
}

// Whether a unit's name is feminine: minute, heure, tonne, cuillère à soupe.
bool feminine_unit(std::string_view name) {
    static constexpr std::string_view FEMININE[] = {"minute",  "seconde",     "heure", "tonne", "cuillère", "tasse",
                                                    "calorie", "kilocalorie", "livre", "once",  "pinte",    "unité"};
    return std::any_of(std::begin(FEMININE), std::end(FEMININE),
                       [&](std::string_view stem) { return common::starts_with(name, stem); });
}

// A whole number and a half before a noun, said with the noun between them: 1 ½ tasse, une
// tasse et demie; 2 1/2 verres, deux verres et demi; a unit by its name.
void and_a_half(std::u32string_view chars, size_t s, std::vector<lattice::Candidate> & out) {
    const size_t whole = run_end(chars, s, 3);
    const bool spaced = whole < chars.size() && chars[whole] == ' ';
    const size_t half = spaced ? whole + 1 : whole;
    size_t sign = 0;  // the length of the half
    if (spaced && chars.substr(half, 3) == U"1/2") {
        sign = 3;
    } else if (half < chars.size() && chars[half] == U'½') {
        sign = 1;
    }
    if (whole == s || whole - s > 3 || sign == 0 || half + sign >= chars.size() || chars[half + sign] != ' ') {
        return;
    }
    const size_t noun = half + sign + 1;
    bool exact = false;
    std::optional<std::string> words = words_of(chars.substr(s, whole - s), exact);
    // A unit says its name: 1½ kg, un kilogramme et demi; 1 ½ c. à soupe, une cuillère à soupe et demie.
    const std::optional<std::pair<std::string, size_t>> unit =
        words ? whitelist::unit_name_at(chars, noun, whole == s + 1 && chars[s] == '1') : std::nullopt;
    const bool feminine = cardinal::feminine_noun_after(chars, noun - 1) || (unit && feminine_unit(unit->first));
    if (words && feminine && (*words == "un" || common::ends_with(*words, " un"))) {
        words->push_back('e');
    }
    if (unit) {
        *words += " " + unit->first + (feminine ? " et demie" : " et demi");
        std::string tag;
        common::field(tag, "name", common::nbsp_for_blanks(*words));
        out.push_back({std::move(tag), unit->second, WEIGHT, 0});
        return;
    }
    size_t e = noun;
    while (e < chars.size() && common::is_alphabetic(chars[e]) && !(chars[e] >= 'A' && chars[e] <= 'Z')) {
        ++e;
    }
    if (e - noun < 3 ||
        (e < chars.size() && (common::is_alphanumeric(chars[e]) || chars[e] == '.' || chars[e] == '\'' ||
                              chars[e] == 0x2019 || chars[e] == '-')) ||
        !words) {
        return;
    }
    // After one the noun is said in the singular: 1 ½ tasses, une tasse et demie.
    std::u32string_view said = chars.substr(noun, e - noun);
    if (whole == s + 1 && chars[s] == '1' && said.size() > 3 && said.back() == 's' && said != U"fois") {
        said.remove_suffix(1);
    }
    *words += " " + text::encode_utf8(said) + (feminine ? " et demie" : " et demi");
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(*words));
    out.push_back({std::move(tag), e, WEIGHT, 0});
}

// Whether a weekday, whole or short, comes before `pos` and one blank: a day and a month
// follow it (samedi 14/6), no fraction.
bool after_weekday(std::u32string_view chars, size_t pos) {
    static constexpr std::u32string_view DAYS[] = {U"lundi", U"mardi", U"mercredi", U"jeudi", U"vendredi",
                                                   U"samedi", U"dimanche", U"lun.", U"mar.", U"mer.",
                                                   U"jeu.", U"ven.", U"sam.", U"dim."};
    if (pos < 2 || chars[pos - 1] != ' ') {
        return false;
    }
    size_t b = pos - 1;
    while (b > 0 && (common::is_alphabetic(chars[b - 1]) || (chars[b - 1] == '.' && b == pos - 1))) {
        --b;
    }
    std::u32string word(chars.substr(b, pos - 1 - b));
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        word[0] += 'a' - 'A';
    }
    return std::find(std::begin(DAYS), std::end(DAYS), word) != std::end(DAYS);
}

// A map scale, one over a number of thousands in groups or one after a colon: 1:25 000,
// 1/50.000, 1:25000, un vingt-cinq millième; after "échelle" 1:100, un centième. The denominator's digits, or nothing.
std::optional<std::u32string> scale_denominator(std::u32string_view chars, size_t one, size_t & end) {
    if (one + 2 >= chars.size() || chars[one] != '1' || (chars[one + 1] != ':' && chars[one + 1] != '/') ||
        (one > 0 && common::is_alphanumeric(chars[one - 1]))) {
        return std::nullopt;
    }
    const size_t first = one + 2;
    size_t e = run_end(chars, first, 9);
    std::u32string digits(chars.substr(first, e - first));
    if (digits.empty() || digits[0] == '0') {
        return std::nullopt;
    }
    if (digits.size() <= 3) {
        while (digits.size() <= 9 && e + 3 < chars.size() &&
               (chars[e] == ' ' || chars[e] == 0xA0 || chars[e] == 0x202F || chars[e] == '.') &&
               run_end(chars, e + 1, 3) == e + 4) {
            digits.append(chars.substr(e + 1, 3));
            e += 4;
        }
    } else if (chars[one + 1] == '/') {
        return std::nullopt;
    }
    // After "échelle" a scale of tens or hundreds too: à l'échelle 1:100, un centième.
    const bool named = digits.size() >= 2 && named_scale(chars, one);
    if ((digits.size() < 4 && !named) || digits.size() > 9 || (e < chars.size() && common::is_alphanumeric(chars[e]))) {
        return std::nullopt;
    }
    end = e;
    return digits;
}

}  // namespace

bool named_scale(std::u32string_view chars, size_t one) {
    return common::named_ratio(chars, one, {U"échelle"}, {U"de", U"au"}).has_value();
}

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
    size_t scale_end = 0;
    if (const std::optional<std::u32string> scale = scale_denominator(chars, start, scale_end)) {
        body_of(U"1", "un", true, *scale, scale_end, false, found);
        return;
    }
    const size_t comma = run_end(chars, start, cardinal::MAX_READ_DIGITS);
    // A decimal numerator of one or two decimals: 4,5/5.
    const size_t decimals = comma + 1 < chars.size() && chars[comma] == ',' && chars[comma + 1] != '0'
                                ? run_end(chars, comma + 1, 2)
                                : comma + 1;
    const size_t slash = decimals > comma + 1 && decimals - comma <= 3 ? decimals : comma;
    if (comma == start || comma - start > cardinal::MAX_READ_DIGITS || slash + 1 >= chars.size() ||
        chars[slash] != '/' || !cardinal::is_ascii_digit(chars[slash + 1])) {
        return;
    }
    const std::u32string_view numerator = chars.substr(start, slash - start);
    bool numerator_exact = false;
    std::optional<std::string> top = words_of(chars.substr(start, comma - start), numerator_exact);
    if (top && slash != comma) {
        bool exact = false;
        const std::optional<std::string> after = words_of(chars.substr(comma + 1, slash - comma - 1), exact);
        top = after ? std::optional(*top + " virgule " + *after) : std::nullopt;
    }
    // No denominator starts with a zero: "2024/00123" is a number of a file.
    if (!top || common::char_at(chars, slash + 1) == '0') {
        return;
    }
    const size_t last = run_end(chars, slash + 1, cardinal::MAX_READ_DIGITS - 1);
    for (size_t end = slash + 2; end <= last; ++end) {
        const std::u32string_view denominator = chars.substr(slash + 1, end - slash - 1);
        // A day past 12 over October to December is a date: au 31/12.
        const bool day_month = numerator.size() == 2 && numerator >= U"13" && numerator <= U"31" &&
                               (denominator == U"10" || denominator == U"11" || denominator == U"12");
        if (is_month_year(numerator, denominator) || day_month) {
            continue;
        }
        // Half of a feminine noun, as with ½: 1/2 tasse, une demi-tasse.
        const bool une = alone && *top == "un" && denominator == U"2" && cardinal::feminine_noun_after(chars, end);
        body_of(numerator, une ? "une" : *top, numerator_exact, denominator, end,
                is_sur(chars, numerator, denominator, end), found);
    }
    // A denominator with the mark of an ordinal: au 1/10e, au un dixième.
    const size_t mark = chars.substr(last, 3) == U"ème"       ? last + 3
                        : common::char_at(chars, last) == 'e' ? last + 1
                                                              : last;
    if (mark > last && last > slash + 1 && !common::is_alphanumeric(common::char_at(chars, mark))) {
        body_of(numerator, *top, numerator_exact, chars.substr(slash + 1, last - slash - 1), mark, false, found);
    }
}

void Fraction::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    if (after_weekday(chars, pos)) {
        return;
    }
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
    if (!negative) {
        and_a_half(chars, s, out);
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
