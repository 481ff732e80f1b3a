/*
 * Turns written whole numbers into Hebrew words in either gender and offers the weighted readings
 * of a span. A number goes from base_num, which settles grouping, length and leading zeros, to
 * cardinal and then down the under_ functions, which peel off the highest group and pass on the
 * remainder. for_each_shape decides which rules fit a span, and readings, weights and name_at all
 * walk it, so their order and indexes agree. words_of unwraps base_num's result without a test,
 * relying on accepts_base having taken the same text, so those two must change together. counting
 * and one_before go by a noun's gender instead.
 */
#include "cardinal.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace talvex_textnorm::lang::he::cardinal {

namespace {

// A bare run of more digits is read digit by digit (a code); a grouped number may have up to
// eighteen.
constexpr size_t MAX_DIGITS = 12;
// Eighteen digits stay below 10^18, which fits in uint64_t and leaves fewer than a million
// trillions, the most that under_million can word in cardinal.
constexpr size_t MAX_GROUPED_DIGITS = 18;

constexpr std::array<std::string_view, 10> UNITS_F = {"אפס", "אחת", "שתיים", "שלוש", "ארבע",
                                                      "חמש", "שש",  "שבע",   "שמונה", "תשע"};
constexpr std::array<std::string_view, 10> UNITS_M = {"אפס", "אחד", "שניים", "שלושה", "ארבעה",
                                                      "חמישה", "שישה", "שבעה", "שמונה", "תשעה"};
constexpr std::array<std::string_view, 10> TEENS_F = {"עשר",       "אחת עשרה",  "שתים עשרה", "שלוש עשרה",
                                                      "ארבע עשרה", "חמש עשרה",  "שש עשרה",   "שבע עשרה",
                                                      "שמונה עשרה", "תשע עשרה"};
constexpr std::array<std::string_view, 10> TEENS_M = {"עשרה",      "אחד עשר",   "שנים עשר",  "שלושה עשר",
                                                      "ארבעה עשר", "חמישה עשר", "שישה עשר",  "שבעה עשר",
                                                      "שמונה עשר", "תשעה עשר"};
// Indexed by the tens digit and read just for remainders of 20 and up; 10 to 19 come from the
// teens tables.
constexpr std::array<std::string_view, 10> TENS = {"",       "",       "עשרים",  "שלושים", "ארבעים",
                                                   "חמישים", "שישים",  "שבעים",  "שמונים", "תשעים"};
constexpr std::array<std::string_view, 10> HUNDREDS = {"",          "מאה",       "מאתיים",   "שלוש מאות",
                                                       "ארבע מאות", "חמש מאות",  "שש מאות",  "שבע מאות",
                                                       "שמונה מאות", "תשע מאות"};
// Indexed by the count of thousands, up to and including ten; from eleven on, under_million builds
// the phrase from the multiplier and the singular אלף.
constexpr std::array<std::string_view, 11> THOUSANDS = {"",           "אלף",        "אלפיים",     "שלושת אלפים",
                                                        "ארבעת אלפים", "חמשת אלפים", "ששת אלפים",  "שבעת אלפים",
                                                        "שמונת אלפים", "תשעת אלפים", "עשרת אלפים"};

constexpr int64_t BASE_WEIGHT = 2050000;
constexpr int64_t MINUS_WEIGHT = 1950000;
constexpr int64_t SCORE_WEIGHT = 3050000;
constexpr int64_t RANGE_WEIGHT = 2000000;
constexpr int64_t LIST_WEIGHT = 2250000;

// n must be 0 to 9, since the array index is not checked.
std::string_view unit(uint64_t n, bool masculine) {
    return masculine ? UNITS_M[n] : UNITS_F[n];
}

// n must be 10 to 19; the subtraction would wrap around below ten.
std::string_view teen(uint64_t n, bool masculine) {
    return masculine ? TEENS_M[n - 10] : TEENS_F[n - 10];
}

// The blank (and the conjunction) before the remainder of a group word.
std::string_view joiner(uint64_t r) {
    // The conjunction goes here just when the remainder has no later place for it: 1005 is אלף
    // וחמש and 1020 אלף ועשרים, but 1025 is אלף עשרים וחמש, where under_thousand sets the ו before
    // the unit.
    return r < 20 || (r < 100 && r % 10 == 0) ? " ו" : " ";
}

// The words of a group word's multiplier: one and two have their own phrases.
std::string scaled(uint64_t k, std::string_view one, std::string_view two, std::string_view word) {
    // k must be 1 to 999. The callers divide only once the number has reached the scale, so zero
    // does not occur.
    if (k == 1) {
        return std::string(one);
    }
    if (k == 2) {
        return std::string(two);
    }
    // The scale words are masculine, so the multiplier is too, whatever gender the whole number is
    // read in: 3000000 begins with שלושה even in a feminine count.
    return under_thousand(k, true) + " " + std::string(word);
}

// A group word's phrase followed by the words of the remainder below it.
std::string with_rest(std::string head, uint64_t rest, std::string (*below)(uint64_t, bool), bool masculine) {
    // A zero remainder adds nothing; without this test 2000000 would end in the word for zero. The
    // caller's gender reaches only the remainder.
    if (rest != 0) {
        head += joiner(rest);
        head += below(rest, masculine);
    }
    return head;
}

// The pieces of a grouped number joined, or nothing when the grouping is not 1 to 3
// digits and then groups of exactly 3.
std::optional<std::string> ungrouped(std::string_view text) {
    std::string digits;
    size_t start = 0;
    for (size_t piece = 0;; ++piece) {
        const size_t comma = text.find(',', start);
        // With no further comma, npos makes substr take all that is left.
        const std::string_view part = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        // For "1,234,567" the pieces "1", "234" and "567" fit and give "1234567"; "12,34" fails on
        // its second piece. Text without a comma passes as one piece of up to three digits.
        const bool fits = piece == 0 ? part.size() >= 1 && part.size() <= 3 : part.size() == 3;
        if (!fits || !common::all_ascii_digits(part)) {
            return std::nullopt;
        }
        digits += part;
        if (comma == std::string_view::npos) {
            return digits;
        }
        // After a trailing comma start equals text.size(), which substr still allows; the empty
        // piece then fails the size test.
        start = comma + 1;
    }
}

// The readings of a span as shapes: which rule, and at which byte its separator stands.
struct Shape {
    enum Kind { BASE, MINUS, SEPARATOR, LIST, DOSE } kind;
    // Offsets and widths are in bytes. For SEPARATOR, at is where the separator begins and width
    // its length; for MINUS, width is the length of the sign before the number; the other kinds
    // leave both at zero.
    size_t  at = 0;
    size_t  width = 0;
    int64_t weight = 0;
};

// Calls visit once for each rule that fits, in a fixed order, and builds no words. One span can
// fit several: "1,234" is visited as BASE, being a well-grouped number, and then as LIST of 1 and
// 234.
template <typename Visit>
void for_each_shape(std::string_view text, Visit && visit) {
    if (accepts_base(text)) {
        visit(Shape{Shape::BASE, 0, 0, BASE_WEIGHT});
    }
    std::string_view rest;
    if (strip_minus(text, rest) && accepts_base(rest)) {
        visit(Shape{Shape::MINUS, 0, text.size() - rest.size(), MINUS_WEIGHT});
    }
    // The index moves by whole code points, so a separator is looked for only where a character
    // begins. A dash may take several bytes in UTF-8, hence the width filled in by dash_at.
    for (size_t i = 0; i < text.size();) {
        size_t width = 0;
        const bool colon = text[i] == ':';
        if (colon || dash_at(text, i, width)) {
            width = colon ? 1 : width;
            // Both sides must be numbers in full. A leading dash leaves an empty left side, which
            // accepts_base refuses, so "-5" is no range; "1-0-1" fails at either dash and is taken
            // up below.
            if (accepts_base(text.substr(0, i)) && accepts_base(text.substr(i + width))) {
                // The weight follows the written separator alone: a dash keeps the range weight
                // even where words_of finds a score and reads it with ל.
                visit(Shape{Shape::SEPARATOR, i, width, colon ? SCORE_WEIGHT : RANGE_WEIGHT});
            }
            i += width;
        } else {
            text::next_char(text, i);
        }
    }
    // A dose by the times of day: "1-0-1" is אחת אפס אחת.
    if (text.size() == 5 && text[1] == '-' && text[3] == '-' && common::is_ascii_digit(text[0]) &&
        common::is_ascii_digit(text[2]) && common::is_ascii_digit(text[4])) {
        // No position is stored because the digits stand at bytes 0, 2 and 4, and the length test
        // before the indexing keeps those in bounds.
        visit(Shape{Shape::DOSE, 0, 0, SCORE_WEIGHT});
    }
    // Without this test a plain number would also count as a list of one piece.
    if (text.find(',') != std::string_view::npos) {
        const std::vector<std::string_view> pieces = split(text, ",");
        if (std::all_of(pieces.begin(), pieces.end(), accepts_base)) {
            visit(Shape{Shape::LIST, 0, 0, LIST_WEIGHT});
        }
    }
}

std::string words_of(std::string_view text, const Shape & shape) {
    switch (shape.kind) {
    case Shape::BASE:
        // Unwrapping is sound here and below because for_each_shape reported the shape after
        // accepts_base took the same substring.
        return *base_num(text, false);
    case Shape::MINUS:
        return "מינוס " + *base_num(text.substr(shape.width), false);
    case Shape::SEPARATOR: {
        const std::string left = *base_num(text.substr(0, shape.at), false);
        const std::string right = *base_num(text.substr(shape.at + shape.width), false);
        const bool score =
            text[shape.at] == ':' || common::is_score(text.substr(0, shape.at), text.substr(shape.at + shape.width));
        // "3:2" is read with ל, and so is a dashed pair that common::is_score accepts; other
        // dashed pairs get עד.
        return left + (score ? " ל" : " עד ") + right;
    }
    case Shape::DOSE:
        return digit_by_digit(std::string{text[0], text[2], text[4]});
    case Shape::LIST:
        break;
    }
    return *read_pieces(split(text, ","), ", ", [](std::string_view piece) { return base_num(piece, false); });
}

}  // namespace

std::optional<bool> plural_is_masculine(std::u32string_view noun) {
    static constexpr std::u32string_view MASCULINE_SINGULAR[] = {U"מיליון", U"מיליארד", U"טריליון", U"שקל",
                                                                 U"דולר",   U"אירו",    U"יורו",    U"חד"};
    const auto listed = [noun](const auto & words) {
        return std::find(std::begin(words), std::end(words), noun) != std::end(words);
    };
    // The days of a month count in the masculine: "3–5 במאי" is שלושה עד חמישה במאי.
    static constexpr std::u32string_view IN_MONTHS[] = {U"בינואר",   U"בפברואר", U"במרץ",  U"במרס",    U"באפריל",
                                                        U"במאי",     U"ביוני",   U"ביולי", U"באוגוסט", U"בספטמבר",
                                                        U"באוקטובר", U"בנובמבר", U"בדצמבר"};
    // Whole-word lists are tried before the endings, since these words would otherwise fall
    // through to no answer or be judged by their last letters.
    if (listed(MASCULINE_SINGULAR) || listed(IN_MONTHS)) {
        return true;
    }
    static constexpr std::u32string_view FEMININE_IM[] = {U"שנים",  U"פעמים", U"ערים",  U"נשים",
                                                          U"מילים", U"ביצים", U"אבנים", U"דרכים"};
    static constexpr std::u32string_view MASCULINE_OT[] = {U"מקומות", U"חלונות", U"שולחנות", U"לילות", U"קולות",
                                                           U"רחובות", U"דורות",  U"שמות",    U"אבות",  U"כיסאות",
                                                           U"שבועות"};
    // The construct plurals of masculine nouns: "3 ימי עסקים", "2 חודשי ניסיון".
    static constexpr std::u32string_view MASCULINE_CONSTRUCT[] = {U"ימי", U"חודשי"};
    const auto ends = [noun](std::u32string_view tail) {
        // The noun must be longer than the ending, so ים standing alone does not count as a
        // plural.
        return noun.size() > tail.size() && noun.substr(noun.size() - tail.size()) == tail;
    };
    if (listed(MASCULINE_CONSTRUCT)) {
        return true;
    }
    if (ends(U"ים")) {
        // A dual in יים gives false, which means feminine and not unknown: 3 before ידיים is שלוש.
        return !ends(U"יים") && !listed(FEMININE_IM);
    }
    if (ends(U"ות")) {
        return listed(MASCULINE_OT);
    }
    return std::nullopt;
}

// Must hold exactly where base_num(text, false) returns words, as callers unwrap that result on
// the strength of this one.
bool accepts_base(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    // Length and leading zeros do not matter here, because base_num falls back to single digits
    // for both.
    if (common::all_ascii_digits(text)) {
        return true;
    }
    const std::optional<std::string> digits = ungrouped(text);
    // The first group has at least one digit, so reading index 0 is in bounds. "0,123" is refused,
    // for cardinal would return nothing for "0123".
    return digits && (*digits)[0] != '0' && digits->size() <= MAX_GROUPED_DIGITS;
}

std::optional<std::string> base_num(std::string_view text, bool masculine) {
    if (text.find(',') == std::string_view::npos) {
        // "007" in the feminine becomes אפס אפס שבע. The masculine has no such fallback: "05" goes
        // on to cardinal, which returns nothing, so callers must drop the zero first.
        if (common::all_ascii_digits(text) &&
            (text.size() > MAX_DIGITS || (!masculine && text.size() > 1 && text[0] == '0'))) {
            return digit_by_digit(text);
        }
        return cardinal(text, masculine);
    }
    // MAX_DIGITS does not apply to grouped text: "1,000,000,000,000" is read as טריליון, while the
    // same thirteen digits without commas are named one by one.
    const std::optional<std::string> digits = ungrouped(text);
    return digits ? cardinal(*digits, masculine) : std::nullopt;
}

std::optional<std::string> cardinal(std::string_view digits, bool masculine) {
    if (!common::only_ascii_digits(digits) || digits.size() > MAX_GROUPED_DIGITS ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    // The checks above leave at most eighteen ASCII digits, so the conversion cannot overflow.
    const uint64_t v = std::stoull(std::string(digits));
    if (v < 1000000000000) {
        return under_trillion(v, masculine);
    }
    // Above a thousand trillion the count goes on in trillions: אלף מאתיים וחמישים טריליון.
    const uint64_t t = v / 1000000000000;
    // scaled can word a multiplier only up to 999, so larger ones go through under_million. For
    // 1250 trillion, t is 1250, which gives אלף מאתיים וחמישים before the scale word.
    const std::string head =
        t < 1000 ? scaled(t, "טריליון", "שני טריליון", "טריליון") : under_million(t, true) + " טריליון";
    return with_rest(head, v % 1000000000000, under_trillion, masculine);
}

// n must be below 10^12. Each under_ function hands smaller numbers straight down and otherwise
// words its own group first: 2005000 becomes שני מיליון in under_billion, and the remainder 5000
// becomes חמשת אלפים in under_million.
std::string under_trillion(uint64_t n, bool masculine) {
    if (n < 1000000000) {
        return under_billion(n, masculine);
    }
    return with_rest(scaled(n / 1000000000, "מיליארד", "שני מיליארד", "מיליארד"), n % 1000000000, under_billion,
                     masculine);
}

std::string digit_by_digit(std::string_view digits) {
    std::string out;
    for (const char d : digits) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        // The digit is the index, so the caller must have checked for ASCII digits; another
        // character would read outside the table.
        out += UNITS_F[static_cast<size_t>(d - '0')];
    }
    return out;
}

std::string under_billion(uint64_t n, bool masculine) {
    if (n < 1000000) {
        return under_million(n, masculine);
    }
    return with_rest(scaled(n / 1000000, "מיליון", "שני מיליון", "מיליון"), n % 1000000, under_million, masculine);
}

std::string under_million(uint64_t n, bool masculine) {
    if (n < 1000) {
        return under_thousand(n, masculine);
    }
    const uint64_t k = n / 1000;
    // 3005 in the masculine gives k = 3 and a remainder of 5, hence שלושת אלפים וחמישה; 11000
    // takes the other branch and gives אחד עשר אלף.
    return with_rest(k <= 10 ? std::string(THOUSANDS[k]) : under_thousand(k, true) + " אלף", n % 1000, under_thousand,
                     masculine);
}

// n must be below 1000. Gender touches the units and teens alone; the tens and hundreds have one
// form each.
std::string under_thousand(uint64_t n, bool masculine) {
    if (n < 10) {
        return std::string(unit(n, masculine));
    }
    if (n < 20) {
        return std::string(teen(n, masculine));
    }
    const uint64_t h = n / 100;
    const uint64_t r = n % 100;
    // Round hundreds end here; further on, a remainder of 0 would be worded as a unit and add
    // zero.
    if (h != 0 && r == 0) {
        return std::string(HUNDREDS[h]);
    }
    std::string rest;
    if (r < 10) {
        rest = unit(r, masculine);
    } else if (r < 20) {
        rest = teen(r, masculine);
    } else {
        rest = TENS[r / 10];
        if (r % 10 != 0) {
            rest += " ו";
            rest += unit(r % 10, masculine);
        }
    }
    // 345 in the feminine has h = 3 and r = 45, so rest is ארבעים וחמש and the result שלוש מאות
    // וארבעים וחמש. With h = 0 the remainder stands alone.
    return h != 0 ? std::string(HUNDREDS[h]) + " ו" + rest : rest;
}

Readings readings(std::string_view text) {
    Readings out;
    for_each_shape(text, [&](const Shape & s) { out.push_back({words_of(text, s), s.weight}); });
    return out;
}

void weights(std::string_view text, const WeightSink & report) {
    for_each_shape(text, [&](const Shape & s) { report(s.weight); });
}

std::optional<std::string> name_at(std::string_view text, size_t index) {
    std::optional<std::string> words;
    size_t k = 0;
    for_each_shape(text, [&](const Shape & s) {
        // The count goes up for every shape, but words are built for the wanted one only. An index
        // past the last shape leaves the result empty.
        if (k++ == index) {
            words = words_of(text, s);
        }
    });
    return words;
}

std::optional<std::string> counting(std::string_view text, std::u32string_view noun) {
    // A definite noun is known by its gender without the article: "4 השבועות".
    const bool definite = noun.size() > 3 && noun[0] == U'ה';
    const std::optional<bool> masculine = plural_is_masculine(definite ? noun.substr(1) : noun);
    // A leading zero is refused, the number "0" included, which also ensures that base_num has
    // words for the left end of a range.
    if (!masculine || text.empty() || text[0] == '0') {
        return std::nullopt;
    }
    // A range counts in the noun's gender at both ends: "2–3 ימים" is שניים עד שלושה ימים.
    for (size_t i = 0, width = 0; i < text.size(); ++i) {
        if (dash_at(text, i, width)) {
            const std::string_view left = text.substr(0, i);
            const std::string_view right = text.substr(i + width);
            // The test for a zero on the right matters because the recursive call would return
            // nothing for it and is unwrapped below. accepts_base has already ruled out an empty
            // right side.
            if (!accepts_base(left) || !accepts_base(right) || right[0] == '0' || common::is_score(left, right)) {
                return std::nullopt;
            }
            // The left end takes the free form and the right end, next to the noun, the form
            // counting gives it: "1-2 ימים" starts אחד עד שני. The right side holds no dash, so
            // the recursion goes one level deep.
            return *base_num(left, *masculine) + " עד " + *counting(right, noun);
        }
    }
    if (!accepts_base(text)) {
        return std::nullopt;
    }
    if (text == "2") {
        return std::string(*masculine ? "שני" : "שתי");
    }
    // Three to ten before a definite masculine noun take the construct form: שלושת החשודים.
    static constexpr std::array<std::string_view, 8> CONSTRUCT = {"שלושת", "ארבעת", "חמשת", "ששת",
                                                                  "שבעת",  "שמונת", "תשעת", "עשרת"};
    // Limiting the conversion to two digits keeps stoi in range; longer or grouped numbers get 0
    // and so miss the construct forms.
    const int value = common::all_ascii_digits(text) && text.size() <= 2 ? std::stoi(std::string(text)) : 0;
    if (definite && *masculine && value >= 3 && value <= 10) {
        // The values 3 to 10 map to indexes 0 to 7.
        return std::string(CONSTRUCT[static_cast<size_t>(value - 3)]);
    }
    return base_num(text, *masculine);
}

std::optional<std::string> one_before(std::u32string_view noun) {
    static constexpr std::u32string_view NOT_NOUNS[] = {
        U"הוא",   U"היא",   U"הם",   U"הן",   U"זה",    U"זו",   U"זאת",  U"של",    U"מתוך",  U"עד",    U"או",
        U"על",    U"את",    U"עם",   U"אל",   U"בלבד",  U"גם",   U"רק",   U"לא",    U"כן",    U"יש",    U"אין",
        U"היה",   U"הייתה", U"אחרי", U"לפני", U"בין",   U"מול",  U"כבר",  U"אז",    U"כי",    U"אם",    U"אבל",
        U"מן",    U"אצל",   U"נגד",  U"פלוס", U"מינוס", U"ועוד", U"כפול", U"חלקי",  U"לעומת", U"ומעלה", U"בערך",
        U"לפחות", U"מכל",   U"לכל",  U"בכל",  U"ליום",  U"ביום", U"חינם", U"בחינם", U"יותר",  U"פחות"};
    // "1 מיליון" is מיליון alone.
    static constexpr std::u32string_view SCALES[] = {U"אלף", U"מיליון", U"מיליארד", U"טריליון"};
    // Feminine nouns without a feminine ending, and masculine ones with it.
    static constexpr std::u32string_view FEMININE[] = {U"ארץ",   U"עיר", U"אבן", U"רגל", U"יד",  U"עין", U"אוזן",
                                                       U"שן",    U"דרך", U"כוס", U"נפש", U"בטן", U"אם",  U"אצבע",
                                                       U"ציפור", U"חרב", U"שמש", U"כף",  U"פעם", U"סכין"};
    static constexpr std::u32string_view MASCULINE[] = {U"לילה", U"בית",  U"שירות", U"צוות",
                                                        U"זית",  U"מוות", U"מקרה",  U"מבנה"};
    const auto listed = [noun](const auto & words) {
        return std::find(std::begin(words), std::end(words), noun) != std::end(words);
    };
    const auto ends = [noun](std::u32string_view tail) {
        return noun.size() > tail.size() && noun.substr(noun.size() - tail.size()) == tail;
    };
    // A count stands before no definite noun nor a word after "and".
    if (noun.size() < 2 || noun[0] == U'ה' || noun[0] == U'ו' || listed(NOT_NOUNS) || ends(U"ים") || ends(U"ות")) {
        return std::nullopt;
    }
    // The scale word is returned as it stands, with no word for one added.
    if (listed(SCALES)) {
        return text::encode_utf8(noun);
    }
    // The two lists outrank the ending: יד is feminine by the list, לילה masculine in spite of its
    // ה, and an unlisted word in ה or ת counts as feminine. The size test above makes back()
    // valid.
    const bool feminine = listed(FEMININE) || (!listed(MASCULINE) && (noun.back() == U'ה' || noun.back() == U'ת'));
    return text::encode_utf8(noun) + (feminine ? " אחת" : " אחד");
}

}  // namespace talvex_textnorm::lang::he::cardinal
