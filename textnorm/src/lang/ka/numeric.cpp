/*
 * Turns spans such as "7,1 მლნ", "5-10" or "1/2" into Georgian words with a weight. A span is
 * first cut at byte offsets: sign_bytes measures the minus, split_suffix parts off a case ending,
 * first_dash finds the middle of a range and decimal_front takes a decimal apart. graph_utils then
 * supplies the words and glues endings on, and the results are mostly wrapped in named fields and
 * tags. A span that fits no form gives nullopt or an empty list, while cardinal_tag and
 * fraction_tags can return several readings of one span. The functions share nothing but constant
 * tables.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ka::numeric {

namespace {

// Endings that turn a round year into a decade. cardinal_tag compares them with everything after
// "1990-", so an entry may hold a blank, which split_suffix would not accept in a suffix.
constexpr std::array<std::string_view, 5> DECADE_SUFFIXES = {"იანი წლები", "იანები", "იანებში", "იანების", "იანებით"};
// Pairs a scale word or abbreviation as written with the full word to be spoken; several marks
// share one word.
struct ScaleMark {
    std::string_view mark;
    std::string_view word;
};
// Only words: a number after a blank ("599 12 34 56", "3 6") is a number of its own.
constexpr std::array<ScaleMark, 9> SCALE_MARKS = {{
    {"ათას", "ათასი"},
    {"ათასი", "ათასი"},
    {"ათ.", "ათასი"},
    {"მილიონი", "მილიონი"},
    {"მლნ", "მილიონი"},
    {"მილიარდი", "მილიარდი"},
    {"მლრდ", "მილიარდი"},
    {"ტრილიონი", "ტრილიონი"},
    {"ტრლნ", "ტრილიონი"},
}};

// A single-character fraction with its two numbers, kept as numbers so that the words come from
// the same functions as for "3/4".
struct Vulgar {
    char32_t c;
    unsigned numerator;
    unsigned denominator;
};
// Code points are distinct, so the search in fraction_tags, which runs on after a match, still
// adds at most one record.
constexpr std::array<Vulgar, 18> VULGAR_FRACTIONS = {{
    {0xBC, 1, 4},
    {0xBD, 1, 2},
    {0xBE, 3, 4},
    {0x2150, 1, 7},
    {0x2151, 1, 9},
    {0x2152, 1, 10},
    {0x2153, 1, 3},
    {0x2154, 2, 3},
    {0x2155, 1, 5},
    {0x2156, 2, 5},
    {0x2157, 3, 5},
    {0x2158, 4, 5},
    {0x2159, 1, 6},
    {0x215A, 5, 6},
    {0x215B, 1, 8},
    {0x215C, 3, 8},
    {0x215D, 5, 8},
    {0x215E, 7, 8},
}};

// The parts of a decimal or scaled number. The integer and fraction are views into the caller's
// text and must not outlive it; the quantity points into SCALE_MARKS.
struct Front {
    bool negative = false;
    std::string_view integer;   // with a separator: the part before it; else the head
    std::string_view fraction;  // empty without a separator
    bool separator = false;
    std::string_view quantity;  // empty without a scale mark
};

// The last ',' or '.' of `text`, in one pass from the end (find_last_of searches the pair
// once per byte).
size_t last_comma_or_dot(std::string_view text) {
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == ',' || text[i] == '.') {
            return i;
        }
    }
    return std::string_view::npos;
}

// Splits a decimal ("7,1"), a scaled number ("7 მლნ") or both ("7,1 მლნ") without producing words.
// A plain whole number gives nullopt, and callers that accept one must try all_number themselves.
// Any result has a separator, a quantity or both.
std::optional<Front> decimal_front(std::string_view text) {
    Front f;
    const size_t sign = sign_bytes(text);
    f.negative = sign > 0;
    std::string_view head = text.substr(sign);
    // Just the word after the last blank is tested as a scale mark, so in "12 000 მლნ" the blank
    // inside the number stays in the head.
    const size_t space = head.rfind(' ');
    if (space != std::string_view::npos) {
        for (const ScaleMark & s : SCALE_MARKS) {
            if (head.substr(space + 1) == s.mark) {
                f.quantity = s.word;
                head = head.substr(0, space);
                break;
            }
        }
    }
    const size_t mark = last_comma_or_dot(head);
    if (mark != std::string_view::npos) {
        f.separator = true;
        f.integer = head.substr(0, mark);
        f.fraction = head.substr(mark + 1);
        // Thousands grouped with "." (1.200), or with "," more than once (1,234,567), are a
        // whole number; a single comma stays the decimal mark (1,200 is one point two).
        if (graph_utils::grouped_digits(head) &&
            (head[mark] == '.' || f.integer.find(head[mark]) != std::string_view::npos)) {
            // Grouped numbers are refused here so that they are not read as decimals;
            // decimal_range then takes such a side through all_number. For "1,234,567" the integer
            // part "1,234" still holds a comma, which tells it from "1,200".
            return std::nullopt;
        }
        // The part before the mark has to be a whole number by all_number_cost, so "0,5" passes
        // and "05,5" does not. Eleven digits is the sum of the two limits below: five leading
        // zeros and six digits after them.
        if (!all_number_cost(f.integer).accepted || f.fraction.empty() || f.fraction.size() > 11 ||
            !common::all_ascii_digits(f.fraction)) {
            return std::nullopt;
        }
        // A lone zero has to be let through before the search for a nonzero digit, which would
        // find none and reject it: "4,0" is accepted, "4,00" is not.
        if (f.fraction == "0") {
            return f;
        }
        // fraction_words relies on this check: it needs a nonzero digit to stop at and no more
        // than six digits from there on. In "1,05" there is one leading zero and one digit after
        // it.
        const size_t zeros = f.fraction.find_first_not_of('0');
        if (zeros == std::string_view::npos || zeros > 5 || f.fraction.size() - zeros > 6) {
            return std::nullopt;
        }
        return f;
    }
    // With neither a separator nor a scale word this is a plain number, which is left to the
    // whole-number readings.
    if (f.quantity.empty()) {
        return std::nullopt;
    }
    f.integer = head;
    // Blanks are dropped just for counting and checking the digits. The integer keeps them, so
    // decimal_body_weight has to strip them again before asking for the cardinal.
    std::string digits;
    for (const char c : head) {
        if (c != ' ') {
            digits += c;
        }
    }
    // Up to six digits may stand before a scale word, with no leading zero unless the number is
    // "0" itself: "12 000 მლნ" counts as five digits.
    if (digits.empty() || digits.size() > 6 || !common::all_ascii_digits(digits) ||
        (digits.size() > 1 && digits[0] == '0')) {
        return std::nullopt;
    }
    return f;
}

std::string without_spaces(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

// The denominator word of a digit string: the ordinal without its final "ე", then "ედი".
std::optional<std::string> denominator_word(std::string_view digits) {
    std::optional<std::string> o = graph_utils::ordinal(digits);
    if (!o) {
        return std::nullopt;
    }
    // A Georgian letter takes three bytes in UTF-8, so cutting three bytes removes exactly the
    // final letter: მეოთხე becomes მეოთხ and then მეოთხედი.
    if (o->size() > 2 && common::ends_with(*o, "ე")) {
        o->resize(o->size() - 3);
    }
    return *o + "ედი";
}

// One way to read a fraction, already in words. An empty whole means there is no integer part;
// sign and case ending are added later, when fraction_tags builds the tags.
struct FractionRecord {
    std::string whole;
    std::string numerator;
    std::string denominator;
    double weight = 0;
};

// A number reading that is not the digit-by-digit one.
std::optional<Reading> counted(std::string_view text) {
    std::string words;
    // The weight 0.1 is what marks the digit-by-digit reading, and it is compared exactly. If
    // number_into gave that reading another weight, mixed numbers would start to accept it.
    const graph_utils::Accepted a = graph_utils::number_into(text, words);
    if (!a.accepted || a.weight == 0.1) {
        return std::nullopt;
    }
    return Reading{std::move(words), a.weight};
}

}  // namespace

// Matches a full entry of SCALE_MARKS, including the final dot of "ათ."; other inflected forms of
// these words are not recognized.
bool scale_word(std::string_view word) {
    for (const ScaleMark & s : SCALE_MARKS) {
        if (word == s.mark) {
            return true;
        }
    }
    return false;
}

std::string field(std::string_view name, std::string_view value) {
    std::string out;
    common::field(out, name, value);
    return out;
}

// The body must already be rendered fields, joined by single blanks when there are several;
// nothing is escaped or checked here.
std::string tag(std::string_view name, std::string_view body) {
    return std::string(name) + " { " + std::string(body) + " }";
}

// Gives the length of a leading minus in bytes, 0 when there is none, so the result serves both as
// a flag and as an offset for substr. U+2212 takes three bytes in UTF-8. An en dash is not taken
// as a sign.
size_t sign_bytes(std::string_view text) {
    if (common::starts_with(text, "-")) {
        return 1;
    }
    return common::starts_with(text, "\u2212") ? 3 : 0;
}

// U+2212 is left out on purpose of the set: it counts as a minus in sign_bytes, never as the dash
// of a range or before a case ending.
bool is_dash(char32_t c) {
    return c == '-' || c == 0x058A || c == 0x2013 || c == 0x2014;
}

// Covers the modern lowercase script; the separate Unicode block of Georgian capitals lies outside
// this range.
bool is_georgian_letter(char32_t c) {
    return c >= 0x10D0 && c <= 0x10FA;
}

// Returns the byte offset and byte width of the first dash, since a dash takes one to three bytes
// and the right side starts at their sum. Without a dash the offset is npos and must be checked
// before use.
std::pair<size_t, size_t> first_dash(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (is_dash(text::next_char(text, i))) {
            return {at, i - at};
        }
    }
    return {std::string_view::npos, 0};
}

// Cuts at the last dash, so "5-10-მდე" gives the head "5-10" and the suffix "მდე". What follows
// the dash must be 1 to 16 Georgian letters; otherwise the whole text comes back as the head, as
// for "5-10". Both parts are views into the input.
Split split_suffix(std::string_view text) {
    // Every dash begins with one of these bytes; one pass over the bytes instead of a
    // search of the set per byte.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\x2D' || c == '\xE2' || c == '\xD6'; })) {
        return {text, {}};
    }
    size_t last = std::string_view::npos;
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (is_dash(text::next_char(text, i))) {
            last = at;
            width = i - at;
        }
    }
    if (last == std::string_view::npos) {
        return {text, {}};
    }
    const std::string_view suffix = text.substr(last + width);
    size_t count = 0;
    for (size_t i = 0; i < suffix.size(); ++count) {
        if (!is_georgian_letter(text::next_char(suffix, i))) {
            return {text, {}};
        }
    }
    if (count < 1 || count > 16) {
        return {text, {}};
    }
    return {text.substr(0, last), suffix};
}

// A cheap test by characters alone: true means that the text may be worth passing on, not that it
// has a reading. The letter "s" and the apostrophe are there for decades such as "1990's", and
// Georgian letters pass only when the caller asks for them.
bool may_cardinal(std::string_view text, bool letters) {
    static constexpr std::u32string_view ALLOWED = U" ',-.:s\u00A0\u058A\u2013\u2014\u2212";
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (!common::is_ascii_digit(c) && ALLOWED.find(c) == std::u32string_view::npos &&
            !(letters && is_georgian_letter(c))) {
            return false;
        }
    }
    return true;
}

namespace {

// The two numbers of a score read apart, "3-0" სამი ნული, a case ending after it on the second:
// "2:1-ით" ორი ერთით.
std::optional<Reading> score(std::string_view text, std::string_view ending) {
    auto [at, width] = first_dash(text);
    // A colon takes precedence over a dash and needs no further check, while a dash is ambiguous
    // with a range, so there is_score has to agree.
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        at = colon;
        width = 1;
    } else if (at == std::string_view::npos || !common::is_score(text.substr(0, at), text.substr(at + width))) {
        return std::nullopt;
    }
    const auto left = graph_utils::all_number(text.substr(0, at));
    const auto right = left ? graph_utils::all_number(text.substr(at + width)) : std::nullopt;
    if (!right) {
        return std::nullopt;
    }
    const std::string second = ending.empty() ? right->first : graph_utils::glue_suffix(right->first, ending);
    return Reading{left->first + " " + second, left->second + right->second};
}

}  // namespace

// Reads "5-10" as ხუთიდან ათამდე, with "from" glued to the first number and "up to" to the second.
// Both sides must be whole numbers, and pairs that is_score accepts go to score instead, without
// endings. The weight is the sum of both sides.
std::optional<Reading> range_weight(std::string_view text) {
    const auto [at, width] = first_dash(text);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto left = graph_utils::all_number(text.substr(0, at));
    const auto right = graph_utils::all_number(text.substr(at + width));
    if (!left || !right) {
        return std::nullopt;
    }
    if (common::is_score(text.substr(0, at), text.substr(at + width))) {
        return score(text, {});
    }
    return Reading{graph_utils::glue_suffix(left->first, "დან") + " " + graph_utils::glue_suffix(right->first, "მდე"),
                   left->second + right->second};
}

// Collects the cardinal readings of the span side by side instead of stopping at the first, so one
// text can give several. An empty list means that no form fitted.
std::vector<Reading> cardinal_tag(std::string_view text) {
    std::vector<Reading> out;
    const size_t sign = sign_bytes(text);
    if (const auto n = graph_utils::number(text.substr(sign))) {
        const std::string body =
            sign > 0 ? field("negative", "true") + " " + field("integer", n->first) : field("integer", n->first);
        out.emplace_back(tag("cardinal", body), n->second);
    }
    // A case ending after a dash, "3-დან", with its minus: "-3-დან" მინუს სამიდან.
    const Split s = split_suffix(text.substr(sign));
    // Suffixes in "ე" and the "ლ" after 1 belong to ordinals such as "20-ე" and "1-ლი", so they
    // must not be glued to a cardinal as case endings.
    if (!s.suffix.empty() && !common::starts_with(s.suffix, "ე") &&
        !(s.head == "1" && common::starts_with(s.suffix, "ლ"))) {
        // The three forms are tried in order, number, score, range, and at most one is added. The
        // last two are barred after a minus. The extra 0.05 sets the weight apart from that of the
        // same number without an ending.
        if (const auto n = graph_utils::all_number(s.head)) {
            const std::string integer = field("integer", graph_utils::glue_suffix(n->first, s.suffix));
            out.emplace_back(tag("cardinal", sign > 0 ? field("negative", "true") + " " + integer : integer),
                             n->second + 0.05);
        } else if (const auto r = sign > 0 ? std::nullopt : score(s.head, s.suffix)) {
            out.emplace_back(tag("cardinal", field("integer", r->first)), r->second + 0.05);
        } else if (const auto range = sign > 0 || s.suffix != "მდე" ? std::nullopt : range_weight(s.head)) {
            // A range already ends in "up to": "5-10-მდე" ხუთიდან ათამდე.
            out.emplace_back(tag("cardinal", field("integer", range->first)), range->second + 0.05);
        }
    }
    // The forms below start from a bare number and have no place for a minus, so a signed span
    // ends here.
    if (sign > 0) {
        return out;
    }
    if (const auto r = range_weight(text)) {
        out.emplace_back(tag("cardinal", field("integer", r->first)), r->second);
    }
    for (const std::string_view mark : {std::string_view("'s"), std::string_view("s")}) {
        // Four characters must remain before the mark, the last a zero: "1990s" is 5 - 1 and
        // "1990's" is 6 - 2. cardinal then decides whether those four form a number.
        if (common::ends_with(text, mark) && text.size() - mark.size() == 4 && text[3] == '0') {
            if (const auto w = graph_utils::cardinal(text.substr(0, 4))) {
                out.emplace_back(tag("cardinal", field("integer", graph_utils::glue_suffix(*w, "იანი") + " წლები")),
                                 -0.3);
            }
            break;
        }
    }
    for (const std::string_view suffix : DECADE_SUFFIXES) {
        // Five bytes before the suffix are four digits and an ASCII hyphen; other dashes do not
        // match. "1990-იანები" may also have been read by the suffix branch above, so this adds a
        // second reading with the weight -0.3.
        if (common::ends_with(text, suffix) && text.size() - suffix.size() == 5 && text[4] == '-' && text[3] == '0') {
            if (const auto w = graph_utils::cardinal(text.substr(0, 4))) {
                out.emplace_back(tag("cardinal", field("integer", graph_utils::glue_suffix(*w, suffix))), -0.3);
            }
        }
    }
    // A number grouped with commas (1,234,567) is read whole above, not as a list.
    if (std::count(text.begin(), text.end(), ',') >= 2 && !graph_utils::grouped_digits(text)) {
        std::string words;
        double weight = 0;
        bool read = true;
        // The bound includes text.size() so that an empty piece after a trailing comma is tested
        // too instead of being passed over. After the last piece, from is one past the size and
        // the loop ends.
        for (size_t from = 0; read && from <= text.size();) {
            size_t comma = text.find(',', from);
            if (comma == std::string_view::npos) {
                comma = text.size();
            }
            const std::string_view piece = text.substr(from, comma - from);
            // Pieces of a list are at most three bytes long, as in "1,2,3"; one longer or
            // unreadable piece discards the whole list.
            const auto n = piece.size() <= 3 ? graph_utils::number(piece) : std::nullopt;
            read = n.has_value();
            if (read) {
                words += words.empty() ? "" : ", ";
                words += n->first;
                weight += n->second;
            }
            from = comma + 1;
        }
        if (read) {
            out.emplace_back(tag("cardinal", field("integer", words)), weight);
        }
    }
    if (text.find(':') != std::string_view::npos) {
        if (const auto r = score(text, {})) {
            out.emplace_back(tag("cardinal", field("integer", r->first)), r->second);
        }
    }
    return out;
}

// Judges the form without building words: up to 15 digits with no leading zero except in "0"
// itself, or a grouped number, which costs 0.01 more. Acceptance does not promise that all_number
// has words for the value, so callers still check its result.
Cost all_number_cost(std::string_view text) {
    if (!text.empty() && text.size() <= 15 && common::all_ascii_digits(text) && (text.size() == 1 || text[0] != '0')) {
        return {true, 0};
    }
    if (graph_utils::grouped_digits(text)) {
        return {true, 0.01};
    }
    return {};
}

// The cost comes from the integer part alone: "7,1" costs 0 and "7 მლნ" as well, since without a
// separator there is nothing more to weigh.
Cost decimal_cost(std::string_view text) {
    const std::optional<Front> f = decimal_front(text);
    if (!f) {
        return {};
    }
    return {true, f->separator ? all_number_cost(f->integer).weight : 0};
}

namespace {

// The digits after a decimal mark as words, each leading zero a ნული.
std::string fraction_words(std::string_view digits) {
    if (digits == "0") {
        return "ნული";
    }
    std::string words;
    const size_t zeros = digits.find_first_not_of('0');
    for (size_t i = 0; i < zeros; ++i) {
        words += "ნული ";
    }
    return words + *graph_utils::cardinal(digits.substr(zeros));
}

}  // namespace

// Reads ranges with a decimal on at least one side, such as "2,5-3". Two whole numbers give
// nullopt, because range_weight covers them.
std::optional<Reading> decimal_range(std::string_view text) {
    const auto [at, width] = first_dash(text);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    // Set by the lambda through its capture, so it can be judged only after both sides have run.
    bool decimal = false;
    const auto side = [&decimal](std::string_view number, std::string_view ending) -> std::optional<Reading> {
        const std::optional<Front> f = decimal_front(number);
        if (!f) {
            const auto whole = graph_utils::all_number(number);
            return whole ? std::optional<Reading>(Reading{graph_utils::glue_suffix(whole->first, ending), whole->second})
                         : std::nullopt;
        }
        // A minus or a scale word on either side rejects the whole range, since the words built
        // below have no place for them.
        if (f->negative || !f->quantity.empty() || !f->separator) {
            return std::nullopt;
        }
        decimal = true;
        const auto whole = graph_utils::all_number(f->integer);
        if (!whole) {
            return std::nullopt;
        }
        const std::string words = whole->first + " მთელი " + fraction_words(f->fraction);
        return Reading{graph_utils::glue_suffix(words, ending), whole->second};
    };
    const std::optional<Reading> left = side(text.substr(0, at), "დან");
    const std::optional<Reading> right = left ? side(text.substr(at + width), "მდე") : std::nullopt;
    if (!right || !decimal) {
        return std::nullopt;
    }
    return Reading{left->first + " " + right->first, left->second + right->second};
}

// Builds only the fields, without a surrounding tag, so the caller has to add it. The ending goes
// to the last spoken part: the scale word, else the fraction.
std::optional<Reading> decimal_body_weight(std::string_view text, std::string_view ending) {
    const std::optional<Front> f = decimal_front(text);
    if (!f || (!ending.empty() && !f->separator && f->quantity.empty())) {
        return std::nullopt;
    }
    // The ending goes onto the scale word when there is one, "7,1 მლნ-ს" შვიდი მთელი ერთი მილიონს,
    // and a whole number before its dative drops its final ი: "7 მლნ-ს" შვიდ მილიონს.
    const bool on_quantity = !f->quantity.empty();
    const std::string quantity =
        on_quantity && !ending.empty() ? graph_utils::glue_suffix(f->quantity, ending) : std::string(f->quantity);
    std::string body = f->negative ? field("negative", "true") + " " : std::string();
    double weight = 0;
    // (A whole part too long for a cardinal has no reading: "123456789012341,200".)
    if (f->separator) {
        const auto whole = graph_utils::all_number(f->integer);
        if (!whole) {
            return std::nullopt;
        }
        weight = whole->second;
        std::string fraction = fraction_words(f->fraction);
        if (!ending.empty() && !on_quantity) {
            fraction = graph_utils::glue_suffix(fraction, ending);
        }
        body += field("integer_part", whole->first) + " " + field("fractional_part", fraction);
    } else {
        // Blanks grouping the digits have to go first: "12 000 მლნ" asks for the cardinal of
        // "12000".
        const std::optional<std::string> cardinal = graph_utils::cardinal(without_spaces(f->integer));
        if (!cardinal) {
            return std::nullopt;
        }
        const std::string & whole = *cardinal;
        body += field("integer_part", !ending.empty() && graph_utils::takes_short_number(quantity)
                                          ? graph_utils::short_number(whole)
                                          : whole);
    }
    if (on_quantity) {
        body += " " + field("quantity", quantity);
    }
    return Reading{std::move(body), weight};
}

// Two numbers around a slash, the first no smaller and the second of two digits or more, are
// no fraction: a year and its number ("2016/679" ორი ათას თექვსმეტი ექვსას სამოცდაცხრამეტი)
// or a share ("50/50" ორმოცდაათი ორმოცდაათზე).
std::optional<std::string> slashed_pair(std::string_view left, std::string_view right) {
    const auto plain = [](std::string_view n) { return !n.empty() && n[0] != '0' && common::all_ascii_digits(n); };
    // For numbers of equal length and no leading zero, comparing the strings is the same as
    // comparing the values. So "50/50" is a pair, while "49/50" and "24/7" are left to be read as
    // fractions.
    if (!plain(left) || !plain(right) || right.size() < 2 || left.size() < right.size() ||
        (left.size() == right.size() && left < right)) {
        return std::nullopt;
    }
    const std::optional<std::string> first = graph_utils::cardinal(left);
    const std::optional<std::string> second = first ? graph_utils::cardinal(right) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    // Four digits starting with 19 or 20 count as a year, whose number follows without an ending;
    // otherwise the second number takes ზე.
    const bool year = left.size() == 4 && (common::starts_with(left, "19") || common::starts_with(left, "20"));
    return *first + " " + (year ? *second : graph_utils::glue_suffix(*second, "ზე"));
}

// Tries the readings from the most specific to the most general: single-character fractions,
// slashed pairs, decimal grades and scores, then ordinary and mixed fractions. The earlier slash
// forms return at once, so their order decides what "50/50" or "4,5/5" becomes.
std::vector<Reading> fraction_tags(std::string_view text) {
    const size_t sign = sign_bytes(text);
    const Split s = split_suffix(text.substr(sign));
    const std::string_view h = s.head;
    std::vector<FractionRecord> records;
    size_t slash = h.find('/');
    size_t slash_width = 1;
    const size_t fraction_slash = h.find("\u2044");
    // The earlier of the two slashes wins. U+2044 takes three bytes, and the denominator must
    // start after all of them.
    if (fraction_slash != std::string_view::npos && (slash == std::string_view::npos || fraction_slash < slash)) {
        slash = fraction_slash;
        slash_width = 3;
    }
    if (slash == std::string_view::npos) {
        if (h.empty()) {
            return {};
        }
        size_t last = h.size() - 1;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character,
        // because ½ takes two bytes and ⅓ three.
        while (last > 0 && (static_cast<unsigned char>(h[last]) & 0xC0) == 0x80) {
            --last;
        }
        size_t i = last;
        const char32_t c = text::next_char(h, i);
        for (const Vulgar & v : VULGAR_FRACTIONS) {
            if (v.c != c) {
                continue;
            }
            // Whatever precedes the character is the integer part, with or without one blank: "2½"
            // and "2 ½" both give 2, 1 and 2. If it is no number, the text has no reading at all.
            std::string_view whole = h.substr(0, last);
            if (common::ends_with(whole, " ")) {
                whole.remove_suffix(1);
            }
            FractionRecord r;
            if (!whole.empty()) {
                const auto w = graph_utils::all_number(whole);
                if (!w) {
                    return {};
                }
                r.whole = w->first;
                r.weight = w->second;
            }
            r.numerator = *graph_utils::cardinal(std::to_string(v.numerator));
            r.denominator = *denominator_word(std::to_string(v.denominator));
            records.push_back(std::move(r));
        }
    } else {
        const std::string_view nn = h.substr(0, slash);
        const std::string_view dd = h.substr(slash + slash_width);
        if (const std::optional<std::string> pair = slashed_pair(nn, dd)) {
            // A pair with a minus or a case ending gets no reading, and it does not fall through
            // to be read as a fraction either.
            return sign == 0 && s.suffix.empty()
                       ? std::vector<Reading>{Reading{tag("cardinal", field("integer", *pair)), 0}}
                       : std::vector<Reading>{};
        }
        // A grade over a decimal scale: '3,7/4,0' ოთხი მთელი ნულიდან სამი მთელი შვიდი.
        const std::optional<Front> grade = sign == 0 && s.suffix.empty() ? decimal_front(nn) : std::nullopt;
        const std::optional<Front> scale = grade ? decimal_front(dd) : std::nullopt;
        if (grade && scale && grade->separator && scale->separator && grade->quantity.empty() &&
            scale->quantity.empty() && !grade->negative && !scale->negative) {
            const auto top = graph_utils::all_number(scale->integer);
            const std::optional<std::string> top_part = graph_utils::cardinal(scale->fraction);
            const auto whole = graph_utils::all_number(grade->integer);
            const std::optional<std::string> part = graph_utils::cardinal(grade->fraction);
            // Both fractions must be one digit long, because they are read with cardinal, without
            // the leading zeros that fraction_words would speak.
            if (top && top_part && whole && part && scale->fraction.size() == 1 && grade->fraction.size() == 1) {
                const std::string words = top->first + " მთელი " + graph_utils::glue_suffix(*top_part, "დან") + " " +
                                          whole->first + " მთელი " + *part;
                return {Reading{field("name", common::nbsp_for_blanks(words)), whole->second}};
            }
        }
        const std::optional<std::string> d1 = denominator_word(dd);
        if (!d1) {
            return {};
        }
        // A rating with a decimal score: '4,5/5' is ხუთიდან ოთხი მთელი ხუთი.
        const std::optional<Front> score = sign == 0 && s.suffix.empty() ? decimal_front(nn) : std::nullopt;
        const std::optional<std::string> out_of = graph_utils::cardinal(dd);
        // The score's fraction may not start with 0, since cardinal would not speak that zero. A
        // denominator over three bytes falls through to the ordinary fractions.
        if (score && score->separator && score->quantity.empty() && !score->negative && score->fraction[0] != '0' &&
            out_of && dd.size() <= 3) {
            const auto whole = graph_utils::all_number(score->integer);
            const std::optional<std::string> tenths = graph_utils::cardinal(score->fraction);
            if (whole && tenths) {
                const std::string words =
                    graph_utils::glue_suffix(*out_of, "დან") + " " + whole->first + " მთელი " + *tenths;
                return {Reading{field("name", common::nbsp_for_blanks(words)), whole->second}};
            }
        }
        std::vector<std::string> denominators = {*d1};
        // A denominator from 1000 to 1999 can be spoken with or without a leading ერთი, so both
        // forms are offered and the records below are built twice.
        if (dd.size() == 4 && dd[0] == '1') {
            denominators.push_back("ერთი " + *d1);
        }
        for (const std::string & dk : denominators) {
            if (const auto n = graph_utils::all_number(nn)) {
                records.push_back({"", n->first, dk, n->second});
            }
            // Tries each cut of the numerator into an integer part and a numerator: "1 1/2" is cut
            // after the blank into 1 and 1/2. Continuation bytes are skipped so that no character
            // is split. counted keeps digit-by-digit readings out of both parts, which would
            // otherwise multiply the results.
            for (size_t q = 1; q < nn.size(); ++q) {
                if ((static_cast<unsigned char>(nn[q]) & 0xC0) == 0x80) {
                    continue;
                }
                std::string_view whole = nn.substr(0, q);
                if (common::ends_with(whole, " ")) {
                    whole.remove_suffix(1);
                }
                const auto w = counted(whole);
                const auto n = counted(nn.substr(q));
                if (w && n) {
                    records.push_back({w->first, n->first, dk, w->second + n->second});
                }
            }
        }
    }
    std::vector<Reading> out;
    for (const FractionRecord & r : records) {
        std::string body = sign > 0 ? field("negative", "true") + " " : std::string();
        if (!r.whole.empty()) {
            body += field("integer_part", r.whole) + " ";
        }
        body += field("numerator", r.numerator) + " ";
        // A case ending belongs to the last spoken word, so it is glued to the denominator and not
        // to the numerator.
        body +=
            field("denominator", s.suffix.empty() ? r.denominator : graph_utils::glue_suffix(r.denominator, s.suffix));
        out.emplace_back(tag("fraction", body), r.weight);
    }
    return out;
}

// Reads a small plain fraction as bare words without a tag. The numerator must be above 0 and the
// denominator above 1, so "3/1" has no reading; "1/2" has a word of its own instead of a numerator
// and denominator.
std::optional<std::string> unit_fraction_words(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos || common::small_digits_value(text.substr(0, slash), 2) <= 0 ||
        common::small_digits_value(text.substr(slash + 1), 3) <= 1) {
        return std::nullopt;
    }
    if (text == "1/2") {
        return std::string("ნახევარი");
    }
    const std::optional<std::string> numerator = graph_utils::cardinal(text.substr(0, slash));
    const std::optional<std::string> denominator = denominator_word(text.substr(slash + 1));
    return numerator && denominator ? std::optional<std::string>(*numerator + " " + *denominator) : std::nullopt;
}

// Joins two whole numbers, with ზე on the second, whatever their size. The limits that tell a
// pressure from a fraction are in pressure_tag, so a direct caller has to know that the text is
// one.
std::optional<std::string> pressure(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const auto high = graph_utils::all_number(text.substr(0, slash));
    const auto low = high ? graph_utils::all_number(text.substr(slash + 1)) : std::nullopt;
    return low ? std::optional<std::string>(high->first + " " + graph_utils::glue_suffix(low->first, "ზე"))
               : std::nullopt;
}

// Accepts two numbers of two or three digits, the first larger and the second at least 30:
// "120/80" passes, "80/120" and "120/20" do not.
std::vector<Reading> pressure_tag(std::string_view text) {
    const size_t slash = text.find('/');
    const std::string_view high = text.substr(0, slash);
    // Without a slash the low side is empty and fails the length check, so nothing is converted.
    const std::string_view low = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    for (const std::string_view side : {high, low}) {
        if (side.size() < 2 || side.size() > 3 || side[0] == '0' || !common::all_ascii_digits(side)) {
            return {};
        }
    }
    // The loop above has left two or three ASCII digits on each side, so stoul can neither throw
    // nor overflow.
    const unsigned upper = unsigned(std::stoul(std::string(high)));
    const unsigned lower = unsigned(std::stoul(std::string(low)));
    const std::optional<std::string> words = upper > lower && lower >= 30 ? pressure(text) : std::nullopt;
    if (!words) {
        return {};
    }
    return {Reading{tag("cardinal", field("integer", *words)), 0}};
}

// Reads a number of one to four digits followed by a year, as in "12/2016", as two cardinals in a
// row. The year must be exactly four digits starting with 19 or 20.
std::optional<std::string> numbered_year(std::string_view text) {
    const size_t slash = text.find('/');
    // The test for a slash at 0 stands before the look at the first digit, and the size check
    // fixes the year at four bytes.
    if (slash == std::string_view::npos || slash == 0 || slash > 4 || text.size() != slash + 5 || text[0] == '0' ||
        !common::all_ascii_digits(text.substr(0, slash))) {
        return std::nullopt;
    }
    const std::string_view year = text.substr(slash + 1);
    // A round year is a denominator too: "1/2000".
    if (!common::all_ascii_digits(year) || !(common::starts_with(year, "19") || common::starts_with(year, "20")) ||
        common::ends_with(year, "00")) {
        return std::nullopt;
    }
    return *graph_utils::cardinal(text.substr(0, slash)) + " " + *graph_utils::cardinal(year);
}

// Wraps the words as a cardinal of weight 0; a text that is no numbered year gives an empty list,
// like the other functions returning lists.
std::vector<Reading> numbered_year_tag(std::string_view text) {
    const std::optional<std::string> words = numbered_year(text);
    return words ? std::vector<Reading>{Reading{tag("cardinal", field("integer", *words)), 0}} : std::vector<Reading>{};
}

}  // namespace talvex_textnorm::lang::ka::numeric
