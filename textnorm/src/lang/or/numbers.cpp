/*
 * Turns written numbers into Odia words: digit strings, grouped whole numbers, decimals with a
 * sign or scale, and fractions. Each reader checks the whole text it is given and answers
 * std::nullopt, or an empty list from fraction_forms, when the shape does not fit. decimal peels
 * marks off both ends of the text and hands the integer part to grouped_cardinal and the rest to
 * digits. fraction_forms tries the fraction readers in order of preference and collects their
 * distinct results. The tables are constant and no state is kept between calls, so only the order
 * of the tests inside a function matters.
 */
#include "numbers.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"

#include <algorithm>

namespace talvex_textnorm::lang::odia::numbers {

namespace {

using common::ends_with;
using common::starts_with;

// Has no blanks of its own, so callers add one on each side; the three prefixes below end in a
// blank and are put straight before the number.
constexpr std::string_view POINT = "ଦଶମିକ";
constexpr std::string_view APPROXIMATE = "ପ୍ରାୟ ";
constexpr std::string_view PLUS_MINUS = "ପ୍ଲସ୍ ମାଇନସ୍ ";
constexpr std::string_view MINUS = "ଋଣ ";

struct Suffix {
    std::string_view written;
    std::string_view spoken;
};

// decimal takes the first row whose written form ends the text. No written form here is the tail
// of another, so the order is free; a new row that breaks this must stand after the longer form.
constexpr Suffix SCALES[] = {
    {"କୋଟି", "କୋଟି"},   {"ଲକ୍ଷ", "ଲକ୍ଷ"},     {"ହଜାର", "ହଜାର"},   {"ମିଲିଅନ୍", "ମିଲିଅନ୍"}, {"ମିଲିୟନ", "ମିଲିଅନ୍"},
    {"ବିଲିଅନ୍", "ବିଲିଅନ୍"}, {"ବିଲିୟନ", "ବିଲିଅନ୍"},   {"k", "ହଜାର"},      {"K", "ହଜାର"},    {"M", "ମିଲିଅନ୍"},
    {"B", "ବିଲିଅନ୍"},    {"ଟ୍ରିଲିଅନ୍", "ଟ୍ରିଲିଅନ୍"}, {"ଟ୍ରିଲିୟନ", "ଟ୍ରିଲିଅନ୍"},
};

// Indexed by the denominator itself, 2 to 10. Slots 0 and 1 are fillers that keep the index equal
// to the value; generic_fraction never looks them up.
constexpr std::string_view DENOMINATORS[] = {"",         "",        "ଦ୍ୱିତୀୟାଂଶ", "ତୃତୀୟାଂଶ", "ଚତୁର୍ଥାଂଶ", "ପଞ୍ଚମାଂଶ",
                                             "ଷଷ୍ଠାଂଶ", "ସପ୍ତମାଂଶ", "ଅଷ୍ଟମାଂଶ",  "ନବମାଂଶ",  "ଦଶମାଂଶ"};

struct Common {
    std::string_view sign;
    std::string_view ascii;
    std::string_view odia;
    std::string_view words;
};

// Fixed wordings that simple_fraction prefers to the built ones, so 1/2 is ଅଧା and not a numerator
// with ଦ୍ୱିତୀୟାଂଶ. A row with an empty ascii field matches by its sign alone, and 1/8 is then left
// to generic_fraction.
constexpr Common COMMON_FRACTIONS[] = {
    {"½", "1/2", "୧/୨", "ଅଧା"},
    {"¼", "1/4", "୧/୪", "ଚଉଠ"},
    {"¾", "3/4", "୩/୪", "ତିନି ଚତୁର୍ଥାଂଶ"},
    {"⅓", "1/3", "୧/୩", "ଏକ ତୃତୀୟାଂଶ"},
    {"⅔", "2/3", "୨/୩", "ଦୁଇ ତୃତୀୟାଂଶ"},
    {"⅕", "1/5", "୧/୫", "ଏକ ପଞ୍ଚମାଂଶ"},
    {"⅛", "", "", "ଏକ ଅଷ୍ଟମାଂଶ"},
    {"⅝", "5/8", "୫/୮", "ପାଞ୍ଚ ଅଷ୍ଟମାଂଶ"},
    {"⅞", "7/8", "୭/୮", "ସାତ ଅଷ୍ଟମାଂଶ"},
    {"⅒", "1/10", "୧/୧୦", "ଏକ ଦଶମାଂଶ"},
};

enum class Part { Half, Quarter, ThreeQuarters };

struct Mixed {
    std::string_view suffix;
    Part part;
};

constexpr Mixed MIXED[] = {
    {"1/2", Part::Half},          {"୧/୨", Part::Half},          {"½", Part::Half},
    {"1/4", Part::Quarter},       {"୧/୪", Part::Quarter},       {"¼", Part::Quarter},
    {"3/4", Part::ThreeQuarters}, {"୩/୪", Part::ThreeQuarters}, {"¾", Part::ThreeQuarters},
};

// `text` without `suffix` and one blank before it.
std::string_view number_before(std::string_view text, std::string_view suffix) {
    // The text must end with the suffix, as the callers check first; with a longer suffix the
    // subtraction would wrap round and nothing would be cut.
    return minus_trailing_space(text.substr(0, text.size() - suffix.size()));
}

// Reads halves and quarters after a whole number with the idiomatic words. fraction_forms asks
// simple_fraction first, so 11/2 is preferred as a plain fraction and not as 1 followed by 1/2.
std::optional<std::string> mixed(std::string_view body) {
    for (const Mixed & m : MIXED) {
        if (!ends_with(body, m.suffix)) {
            continue;
        }
        const std::string_view number = number_before(body, m.suffix);
        const std::optional<std::string> words = graph_utils::cardinal(number);
        if (!words) {
            continue;
        }
        const std::optional<std::vector<unsigned>> d = graph_utils::digit_values(number);
        // The value of a single-digit whole part, or -1 for anything else, so the special cases
        // below cannot match a longer number.
        const int one = d && d->size() == 1 ? static_cast<int>((*d)[0]) : -1;
        switch (m.part) {
            case Part::Half:
                // One and a half and two and a half have words of their own; other numbers take
                // ସାଢ଼େ before them, as in 3 1/2.
                return one == 1 ? "ଦେଢ଼" : one == 2 ? "ଅଢ଼େଇ" : "ସାଢ଼େ " + *words;
            case Part::Quarter:
                return "ସୱା " + *words;
            case Part::ThreeQuarters:
                // ପୌଣେ means a quarter less than the number after it, so the next number is named:
                // 3 3/4 uses NUMBER_WORDS[4]. The largest index used is 10, for 9 3/4. Zero and
                // longer whole parts leave the switch and end with no reading here, so 12 3/4 is
                // left to whole_and.
                if (one >= 1 && one <= 9) {
                    return "ପୌଣେ " + std::string(graph_utils::NUMBER_WORDS[one + 1]);
                }
                break;
        }
    }
    return std::nullopt;
}

// Where the whole part of a mixed number ends: at its first blank ("33 1/3") or before a fraction's
// sign glued to its ASCII digits ("33⅓"); npos for neither.
size_t whole_part_end(std::string_view body) {
    const size_t space = body.find(' ');
    if (space != std::string_view::npos) {
        return space;
    }
    const size_t digits = body.find_first_not_of("0123456789");
    // A fraction sign with no digits before it has no whole part, hence the test for digits > 0.
    // In "1/2" the digits stop at a slash, which is no fraction sign, so that gives npos too.
    return digits != std::string_view::npos && digits > 0 &&
                   common::is_vulgar_fraction(common::first_char(body.substr(digits)))
               ? digits
               : std::string_view::npos;
}

// The whole part and the fraction after it, read by `fraction`.
template <typename Fraction>
std::optional<std::string> whole_and(std::string_view body, Fraction fraction) {
    const size_t end = whole_part_end(body);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // Steps over the blank in "33 1/3", where end is 2 and the fraction starts at 3; in "33⅓" the
    // sign itself starts at end and must be kept.
    const size_t part_start = body[end] == ' ' ? end + 1 : end;
    const std::optional<std::string> whole = graph_utils::cardinal(body.substr(0, end));
    const std::optional<std::string> part = whole ? fraction(body.substr(part_start)) : std::nullopt;
    if (!part) {
        return std::nullopt;
    }
    return *whole + " ପୂର୍ଣ୍ଣ " + *part;
}

// The value of the digits of a number.
unsigned value(const std::vector<unsigned> & digits) {
    // Long input would wrap round, so callers test the number of digits, four at most, before they
    // call this. Those size tests must stay to the left of the call in their conditions.
    unsigned v = 0;
    for (const unsigned digit : digits) {
        v = v * 10 + digit;
    }
    return v;
}

}  // namespace

// Removes one blank at most. The result is a view into the caller's buffer and must not outlive
// it.
std::string_view minus_trailing_space(std::string_view text) {
    if (ends_with(text, " ")) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view minus_leading_space(std::string_view text) {
    if (starts_with(text, " ")) {
        text.remove_prefix(1);
    }
    return text;
}

std::optional<std::string> digits(std::string_view text) {
    const std::optional<std::vector<unsigned>> values = graph_utils::digit_values(text);
    // Empty text is refused, which is what keeps "5." from being read as a decimal with nothing
    // after its point.
    if (!values || values->empty()) {
        return std::nullopt;
    }
    std::string out;
    for (const unsigned d : *values) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += graph_utils::NUMBER_WORDS[d];
    }
    return out;
}

std::optional<std::string> grouped(std::string_view text) {
    if (text.find_first_of(", ") == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<size_t> lengths;
    std::string digits_only;
    size_t length = 0;
    // Runs one extra round at the end of the text so that the last group is closed by the same
    // code as the others. The `first` flag is taken before next_char moves i.
    for (size_t i = 0;;) {
        const bool end = i == text.size();
        const bool first = i == 0;
        const char32_t c = end ? 0 : text::next_char(text, i);
        if (end || c == ',' || c == ' ') {
            // An empty group means a separator at the start or end, or two in a row.
            if (length == 0) {
                return std::nullopt;
            }
            lengths.push_back(length);
            length = 0;
            if (end) {
                break;
            }
            continue;
        }
        const std::optional<unsigned> d = graph_utils::digit(c);
        // A leading zero marks a code or a digit string, not a grouped number.
        if (!d || (first && *d == 0)) {
            return std::nullopt;
        }
        text::append_utf8(digits_only, c);
        ++length;
    }
    if (lengths.back() != 3) {
        return std::nullopt;
    }
    // The text holds a separator and each group is non-empty, so there are at least two lengths
    // and the range between first and last is valid, if perhaps empty.
    const auto middle_all = [&](size_t n) {
        return std::all_of(lengths.begin() + 1, lengths.end() - 1, [n](size_t g) { return g == n; });
    };
    // 1,234,567 has lengths 1, 3, 3 and passes as Western; 12,34,567 has 2, 2, 3 and passes as
    // Indian. 1234,567 fails both on its first group.
    const bool western = lengths[0] <= 3 && middle_all(3);
    const bool indian = lengths[0] <= 2 && middle_all(2);
    // A postcode, 751 001: three digits and a blank before three led by a zero, not 000.
    const std::vector<unsigned> values = *graph_utils::digit_values(digits_only);
    // The lengths are compared first, since values[3] to values[5] exist only with six digits.
    // 751,001 with a comma and 751 000 both remain numbers.
    const bool pin_code = lengths == std::vector<size_t>{3, 3} && text.find(' ') != std::string_view::npos &&
                          values[3] == 0 && values[4] + values[5] > 0;
    if ((!western && !indian) || pin_code) {
        return std::nullopt;
    }
    return digits_only;
}

size_t number_chars_end(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // Keeps the offset from before the character is decoded, as next_char moves i past it.
        // Blanks count as number characters, so "1,500 କୋଟି" gives 6, the blank included.
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (c != ',' && c != '.' && c != ' ' && !graph_utils::digit(c)) {
            return at;
        }
    }
    return text.size();
}

// A grouped number is read from its bare digits under a limit of its own, MAX_GROUPED_DIGITS; text
// that grouped refuses goes to cardinal as it stands.
std::optional<std::string> grouped_cardinal(std::string_view text) {
    const std::optional<std::string> plain = grouped(text);
    return plain ? graph_utils::cardinal_of_at_most(*plain, graph_utils::MAX_GROUPED_DIGITS)
                 : graph_utils::cardinal(text);
}

std::optional<std::string> decimal(std::string_view text) {
    // Without this, the comma in 1,500 would be taken for a decimal point further down.
    if (grouped(text)) {
        return std::nullopt;
    }
    std::string_view prefix;
    if (starts_with(text, "~")) {
        prefix = APPROXIMATE;
        text.remove_prefix(1);
    } else if (starts_with(text, "±")) {
        prefix = PLUS_MINUS;
        text.remove_prefix(std::string_view("±").size());
    }
    // The minus is looked for after ~ or ± has gone, and the output keeps that order.
    const std::string_view minus = common::strip_minus(text) ? MINUS : "";
    std::string_view scale;
    for (const Suffix & s : SCALES) {
        // A lone digit with K glued to it names a screen resolution (4K).
        if (ends_with(text, s.written) && !(s.written == "K" && text.size() == 2)) {
            scale = s.spoken;
            text = number_before(text, s.written);
            break;
        }
    }
    // Before a scale word a grouped number is whole: 1,500 କୋଟି is fifteen hundred crore.
    const size_t point = !scale.empty() && grouped(text) ? std::string_view::npos : text.find_last_of(".,");
    std::string words;
    if (point == std::string_view::npos) {
        // A whole number is accepted only with a scale; a bare one belongs to grouped_cardinal.
        const std::optional<std::string> whole = scale.empty() ? std::nullopt : grouped_cardinal(text);
        if (!whole) {
            return std::nullopt;
        }
        words = *whole;
    } else {
        const std::string_view integer = text.substr(0, point);
        std::optional<std::string> whole;
        if (integer.empty()) {
            // .5 is read with a spoken zero, but not after ~ or ± or before a scale.
            if (!prefix.empty() || !scale.empty()) {
                return std::nullopt;
            }
            whole = std::string(graph_utils::NUMBER_WORDS[0]);
        } else {
            whole = grouped_cardinal(integer);
        }
        const std::optional<std::string> fraction = whole ? digits(text.substr(point + 1)) : std::nullopt;
        if (!fraction) {
            return std::nullopt;
        }
        words = *whole + " " + std::string(POINT) + " " + *fraction;
    }
    std::string out = std::string(prefix) + std::string(minus) + words;
    if (!scale.empty()) {
        out += " ";
        out += scale;
    }
    return out;
}

std::optional<std::string> generic_fraction(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::vector<unsigned>> d = graph_utils::digit_values(text.substr(slash + 1));
    if (!d) {
        return std::nullopt;
    }
    // Stays 0 when the denominator has no word in DENOMINATORS. Such a denominator, 1 or 11 to
    // 999, can only be read with ମଧ୍ୟରୁ; a leading zero or more than three digits is refused.
    unsigned denominator = 0;
    if (d->size() == 1 && (*d)[0] >= 2) {
        denominator = (*d)[0];
    } else if (d->size() == 2 && (*d)[0] == 1 && (*d)[1] == 0) {
        denominator = 10;
    } else if (d->empty() || d->size() > 3 || (*d)[0] == 0) {
        return std::nullopt;
    }
    const std::optional<std::string> numerator = graph_utils::cardinal(text.substr(0, slash));
    if (!numerator) {
        return std::nullopt;
    }
    // A part of a larger whole is said out of it, 120/150: ଏକ ଶହ ପଚାଶ ମଧ୍ୟରୁ ଏକ ଶହ କୋଡ଼ିଏ; so is
    // a full score, 10/10: ଦଶ ମଧ୍ୟରୁ ଦଶ.
    const std::optional<std::vector<unsigned>> n = graph_utils::digit_values(text.substr(0, slash));
    const std::optional<std::string> whole = graph_utils::cardinal(text.substr(slash + 1));
    // An improper fraction such as 7/5 is still read here, while equal values such as 5/5 go on to
    // the reading below.
    if (denominator != 0 && !(n && n->size() <= 2 && value(*n) == denominator && whole)) {
        return *numerator + " " + std::string(DENOMINATORS[denominator]);
    }
    // Nothing is said out of a smaller whole: 120/80 gets no reading here and may reach
    // slash_pair.
    if (!n || n->size() > 3 || value(*n) > value(*d) || !whole) {
        return std::nullopt;
    }
    return *whole + " ମଧ୍ୟରୁ " + *numerator;
}

// A rating with a decimal below its scale of up to three digits, 4.5/5: ପାଞ୍ଚ ମଧ୍ୟରୁ ଚାରି
// ଦଶମିକ ପାଞ୍ଚ.
std::optional<std::string> rating(std::string_view text) {
    const size_t slash = text.find('/');
    const size_t dot = text.substr(0, slash).find('.');
    if (slash == std::string_view::npos || dot == std::string_view::npos) {
        return std::nullopt;
    }
    const auto below = graph_utils::digit_values(text.substr(0, dot));
    const auto scale = graph_utils::digit_values(text.substr(slash + 1));
    const std::string_view fraction = text.substr(dot + 1, slash - dot - 1);
    // The whole part must be strictly below the scale, so 5.0/5 is refused. The fraction is
    // counted in characters, not bytes, because an Odia digit takes several bytes in UTF-8.
    const bool fits = below && scale && !below->empty() && below->size() <= 2 && !scale->empty() &&
                      scale->size() <= 3 && (*scale)[0] != 0 && value(*below) < value(*scale) &&
                      text::decode_utf8(fraction).size() <= 2;
    const std::optional<std::string> whole = fits ? graph_utils::cardinal(text.substr(0, dot)) : std::nullopt;
    const std::optional<std::string> tail = whole ? digits(fraction) : std::nullopt;
    const std::optional<std::string> out_of = tail ? graph_utils::cardinal(text.substr(slash + 1)) : std::nullopt;
    if (!out_of) {
        return std::nullopt;
    }
    return *out_of + " ମଧ୍ୟରୁ " + *whole + " " + std::string(POINT) + " " + *tail;
}

// Two numbers of up to four digits parted by a slash, said with it: 120/80 is ଏକ ଶହ କୋଡ଼ିଏ
// ସ୍ଲାସ୍ ଅଶୀ; a season's two years are joined by ରୁ (2023/24). A day and a month (25/12) are left
// to the date readers.
std::optional<std::string> slash_pair(std::string_view text) {
    const size_t slash = text.find('/');
    const std::string_view left = text.substr(0, slash == std::string_view::npos ? 0 : slash);
    const std::string_view right = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    const std::optional<std::vector<unsigned>> a = graph_utils::digit_values(left);
    const std::optional<std::vector<unsigned>> b = graph_utils::digit_values(right);
    // 15/2020 passes because 2020 is above 12, and 120/80 because 120 is above 31; 25/12 passes
    // neither test. Without a slash both sides are empty and the pair fails.
    const bool pair =
        a && b && !a->empty() && !b->empty() && a->size() <= 4 && b->size() <= 4 && (value(*a) > 31 || value(*b) > 12);
    const std::optional<std::string> first = pair ? graph_utils::cardinal(left) : std::nullopt;
    const std::optional<std::string> second = first ? graph_utils::cardinal(right) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    const std::optional<common::SlashPair> season = common::slash_pair(text);
    return *first + (season && season->season ? " ରୁ " : " ସ୍ଲାସ୍ ") + *second;
}

std::optional<std::string> simple_fraction(std::string_view text) {
    for (const Common & c : COMMON_FRACTIONS) {
        // The test for an empty ascii field keeps empty text from matching the row that has only a
        // sign.
        if (text == c.sign || (!c.ascii.empty() && (text == c.ascii || text == c.odia))) {
            return std::string(c.words);
        }
    }
    return generic_fraction(text);
}

std::vector<std::string> fraction_forms(std::string_view text) {
    std::string_view body = text;
    const std::string minus = common::strip_minus(body) ? std::string(MINUS) : std::string();
    std::vector<std::string> forms;
    // Puts the minus back on each reading and drops repeats, keeping the first place. Repeats are
    // normal: for 3/7 simple_fraction already returns what generic_fraction gives.
    const auto add = [&](const std::optional<std::string> & phrase) {
        if (phrase) {
            std::string reading = minus + *phrase;
            if (std::find(forms.begin(), forms.end(), reading) == forms.end()) {
                forms.push_back(std::move(reading));
            }
        }
    };
    std::optional<std::string> first = simple_fraction(body);
    if (!first) {
        first = mixed(body);
    }
    if (!first) {
        first = whole_and(body, simple_fraction);
    }
    add(first);
    add(generic_fraction(body));
    add(rating(body));
    // Adds the regular ସାଢ଼େ form beside the special words, so 1½ offers ଦେଢ଼ first and ସାଢ଼େ with
    // one later. For 3½ it equals the first reading and is dropped.
    for (const std::string_view half : {"1/2", "୧/୨", "½"}) {
        if (ends_with(body, half)) {
            const std::optional<std::string> words = graph_utils::cardinal(number_before(body, half));
            add(words ? std::optional<std::string>("ସାଢ଼େ " + *words) : std::nullopt);
            break;
        }
    }
    add(whole_and(body, simple_fraction));
    add(whole_and(body, generic_fraction));
    // Numbers that make no fraction, a blood pressure or a law and its year (15/2020).
    if (forms.empty()) {
        add(slash_pair(body));
    }
    return forms;
}

}  // namespace talvex_textnorm::lang::odia::numbers
