/*
 * Tags plain numbers and the forms built on them: joined numbers, ranges, scores, decimals,
 * fractions and ordinals. classify takes off the sign and settles digits with commas at once;
 * other text goes through cardinals, decimals, fractions and ordinals in turn, so one text can
 * collect several candidates. A weight is mostly the number's own weight plus a base for the form,
 * and the bases rank the forms against each other. materialize_plain_cardinal writes the tag of a
 * plain number again from its text and weight, so its base has to match the one in classify.
 */
#include "numeric.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "measure.h"
#include "numbers.h"
#include "text_util.h"

#include <algorithm>

namespace talvex_textnorm::lang::bn::numeric {

namespace {

constexpr int32_t CARDINAL = 1;
constexpr int32_t DECIMAL = 2;
constexpr int32_t FRACTION = 3;
constexpr int32_t ORDINAL = 9;

// joined puts the words between two readings as they stand, so they carry their own blanks.
struct Joiner {
    std::string_view mark;
    std::string_view words;
};

constexpr Joiner ARITHMETIC[] = {{"+", " যোগ "}, {"=", " সমান "}, {"×", " গুণ "}, {"÷", " ভাগ "}};

// Compared with the whole text, so the spellings are listed out, mixed scripts included.
constexpr std::string_view ONE_AND_HALF[] = {"1½", "1 ½", "1 1/2", "১½", "১ ½", "1 1/২", "১ 1/2", "১ ১/২"};
constexpr std::string_view TWO_AND_HALF[] = {"2½", "2 ½", "2 1/2", "২½", "২ ½", "2 1/২", "২ 1/2", "২ ১/২"};
constexpr std::string_view THREE_QUARTERS[] = {" 3/4", " ৩/৪", "¾", " ¾"};
// The slash forms begin with a blank so that "31/4" is not taken for 3 and a quarter. The loop in
// fractions reads exactly four entries from this list and from HALVES.
constexpr std::string_view QUARTERS[] = {" 1/4", " ১/৪", "¼", " ¼"};
constexpr std::string_view HALVES[] = {" 1/2", " ১/২", "½", " ½"};

struct Vulgar {
    std::string_view mark;
    std::string_view numerator;
    std::string_view denominator;
};

// The last two rows stand only after a whole part; alone they are common fractions.
constexpr Vulgar VULGAR[] = {
    {"⅐", "এক", "সাত"},  {"⅑", "এক", "নয়"},  {"⅒", "এক", "দশ"},   {"⅕", "এক", "পাঁচ"}, {"⅖", "দুই", "পাঁচ"},
    {"⅗", "তিন", "পাঁচ"}, {"⅘", "চার", "পাঁচ"}, {"⅙", "এক", "ছয়"},   {"⅚", "পাঁচ", "ছয়"}, {"⅛", "এক", "আট"},
    {"⅜", "তিন", "আট"},  {"⅝", "পাঁচ", "আট"},  {"⅞", "সাত", "আট"},  {"⅓", "এক", "তিন"},  {"⅔", "দুই", "তিন"},
};
// Counts the rows before ⅓ and ⅔, the first 13 of 15. A new row that may stand alone goes in front
// of those two, with this count raised.
constexpr size_t VULGAR_ALONE = 13;

constexpr std::string_view ENGLISH_ORDINAL_ENDINGS[] = {"st", "nd", "rd", "th"};

// The values in `fields` can be temporaries of the caller's expression, so the tag has to be built
// before push returns. An absent sign is passed on as an empty value.
void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, int32_t id, std::string_view name,
          std::optional<std::string_view> sign, std::initializer_list<TagField> fields) {
    out.push_back({lazy::tag([&] {
                       std::vector<TagField> all{{"negative", sign.value_or(std::string_view())}};
                       all.insert(all.end(), fields.begin(), fields.end());
                       return class_tag(name, all);
                   }),
                   end, weight, id});
}

// True for empty text as well, so callers rule that out themselves.
bool digits_and_commas(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (c != ',' && !numbers::is_digit(c)) {
            return false;
        }
    }
    return true;
}

// Needs at least one blank: "12 345" is true, "12,345" is not.
bool spaced_digits(std::string_view text) {
    bool space = false;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        space = space || c == ' ';
        if (c != ' ' && c != ',' && !numbers::is_digit(c)) {
            return false;
        }
    }
    return space;
}

Tables build() {
    Tables t;
    t.classifiers = word_list(talvex_textnorm_data("bn-classifiers.txt"));
    t.quantities = word_list(talvex_textnorm_data("bn-quantities.txt"));
    t.common_fractions = date::row_list(talvex_textnorm_data("bn-common-fractions.tsv"));
    t.ordinal_exceptions = date::rows(talvex_textnorm_data("bn-ordinal-exceptions.tsv"));
    t.day_ordinal = date::rows(talvex_textnorm_data("bn-day-ordinals.tsv"));
    t.next_number = date::rows(talvex_textnorm_data("bn-next-numbers.tsv"));
    // Files the keys that are matched as a whole text under their first character. The keys of
    // next_number stay out, as they match just the part before a fraction.
    for (const auto & entry : t.common_fractions) {
        t.exact_lexical_by_first[common::first_char(entry.first)].push_back(entry.first);
    }
    for (const date::Map * map : {&t.ordinal_exceptions, &t.day_ordinal}) {
        for (const auto & entry : *map) {
            t.exact_lexical_by_first[common::first_char(entry.first)].push_back(entry.first);
        }
    }
    return t;
}

// Two readings joined by words, split at the first `mark`.
void joined(std::string_view rest, std::string_view mark, std::string_view words,
            std::optional<std::string_view> sign, size_t end, std::vector<lattice::Candidate> & out) {
    // The first mark alone splits the text, so "1+2+3" leaves "2+3" on the right, which is no
    // number, and gives nothing. In "5 + 3" the blanks beside the mark are trimmed and the weight
    // is 1100000.
    const size_t at = rest.find(mark);
    if (at == std::string_view::npos) {
        return;
    }
    const std::string_view left = trim_blanks_right(rest.substr(0, at));
    const std::string_view right = trim_blanks_left(rest.substr(at + mark.size()));
    for (const numbers::Reading & l : numbers::graph(left)) {
        for (const numbers::Reading & r : numbers::graph(right)) {
            push(out, end, l.weight + r.weight + 1100000, CARDINAL, "cardinal", sign,
                 {{"integer", l.text + std::string(words) + r.text}});
        }
    }
}

// The value of one or two digits, or -1.
int small_value(std::string_view text) {
    int v = 0;
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        const char32_t c = text::next_char(text, i);
        if (!numbers::is_digit(c) || n == 2) {
            return -1;
        }
        v = 10 * v + numbers::digit_value(c);
    }
    return n >= 1 && n <= 2 ? v : -1;
}

// Whether two small numbers at a dash are a score: the second smaller or the same ("2-1",
// "3-0", "2-2"), which no range has.
bool score(std::string_view rest, std::string_view dash) {
    const size_t at = rest.find(dash);
    if (at == std::string_view::npos) {
        return false;
    }
    // The sides are not trimmed, and a blank makes small_value return -1: "2-1" is a score, while
    // "2 - 1" and "10-12" are read as ranges.
    const int left = small_value(rest.substr(0, at));
    const int right = small_value(rest.substr(at + dash.size()));
    return left >= 0 && right >= 0 && right <= left;
}

// Three or more small numbers at dashes, read one by one: a dose ("১-০-১").
void dashed_pattern(std::string_view rest, std::optional<std::string_view> sign, size_t end,
                    std::vector<lattice::Candidate> & out) {
    std::string words;
    int64_t weight = 0;
    size_t pieces = 0;
    for (size_t from = 0;; ++pieces) {
        const size_t at = rest.find('-', from);
        const std::string_view piece = rest.substr(from, at == std::string_view::npos ? at : at - from);
        // A piece of more than two digits ends the attempt, so "2024-01-05" is no dose.
        const std::vector<numbers::Reading> readings =
            small_value(piece) < 0 ? std::vector<numbers::Reading>() : numbers::graph(piece);
        if (readings.empty()) {
            return;
        }
        words += (pieces > 0 ? "-" : "") + readings.front().text;
        weight += readings.front().weight;
        if (at == std::string_view::npos) {
            break;
        }
        from = at + 1;
    }
    // By now `pieces` is the number of dashes: 2 for "১-০-১", 1 for "2-1", which is left to
    // joined.
    if (pieces >= 2) {
        push(out, end, weight + 1100000, CARDINAL, "cardinal", sign, {{"integer", words}});
    }
}

void cardinals(std::string_view rest, std::optional<std::string_view> sign, size_t end,
               std::vector<lattice::Candidate> & out) {
    dashed_pattern(rest, sign, end, out);
    for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
        joined(rest, dash, score(rest, dash) ? "-" : " থেকে ", sign, end, out);
    }
    for (const Joiner & j : ARITHMETIC) {
        joined(rest, j.mark, j.words, sign, end, out);
    }
    for (const std::string & ending : tables().classifiers) {
        if (!common::ends_with(rest, ending)) {
            continue;
        }
        // Nothing is trimmed here, so the ending has to follow the digits directly unless the
        // listed ending brings its own blank.
        numbers::for_each_graph(rest.substr(0, rest.size() - ending.size()), [&](numbers::Reading r) {
            push(out, end, r.weight + 1100000, CARDINAL, "cardinal", sign, {{"integer", r.text + ending}});
        });
    }
    // A number and more: "100+", "18+"; a point below the number and the plus read as a mark
    // before a comma ("18+,"), which cost the same.
    if (rest.size() > 1 && rest.back() == '+' && digits_and_commas(rest.substr(0, rest.size() - 1))) {
        // For "18+" the weight is 1100000 - 100000 - 1 = 999999.
        numbers::for_each_graph(rest.substr(0, rest.size() - 1), [&](numbers::Reading r) {
            push(out, end, r.weight + 1100000 - 1, CARDINAL, "cardinal", sign, {{"integer", r.text + " প্লাস"}});
        });
    }
}

void decimals(std::string_view rest, std::optional<std::string_view> sign, size_t end,
              std::vector<lattice::Candidate> & out) {
    const std::vector<std::string> & quantities = tables().quantities;
    // Each listed word that ends the text gets its own readings, unlike the decimal case further
    // down, which takes the first match.
    for (const std::string & q : quantities) {
        if (!common::ends_with(rest, q)) {
            continue;
        }
        const std::string_view head = trim_blanks_right(rest.substr(0, rest.size() - q.size()));
        if (!head.empty()) {
            numbers::for_each_graph(head, [&](numbers::Reading r) {
                push(out, end, r.weight + 1100000, DECIMAL, "decimal", sign,
                     {{"integer_part", r.text}, {"quantity", q}});
            });
        }
        // A range before the scale word: ১০-১২ লাখ is দশ থেকে বারো লাখ.
        for (const std::string_view dash : {std::string_view("-"), std::string_view("–")}) {
            const size_t at = head.find(dash);
            if (at == std::string_view::npos) {
                continue;
            }
            // "১০-১২ লাখ" weighs 1100000 - 100000 - 100000 = 900000.
            for (const numbers::Reading & l : numbers::graph(trim_blanks_right(head.substr(0, at)))) {
                for (const numbers::Reading & r : numbers::graph(trim_blanks_left(head.substr(at + dash.size())))) {
                    push(out, end, l.weight + r.weight + 1100000, DECIMAL, "decimal", sign,
                         {{"integer_part", l.text + " থেকে " + r.text}, {"quantity", q}});
                }
            }
        }
    }
    std::string_view number = rest;
    std::string_view quantity;
    // Without a scale word `quantity` stays empty and `number` is the whole text; "2.5 লাখ" leaves
    // "2.5".
    const auto q = std::find_if(quantities.begin(), quantities.end(),
                                [rest](const std::string & word) { return common::ends_with(rest, word); });
    if (q != quantities.end()) {
        quantity = *q;
        number = trim_blanks_right(rest.substr(0, rest.size() - q->size()));
    }
    const size_t dot = number.find('.');
    // Digits are needed before the point, so ".5" has no reading here.
    if (dot == std::string_view::npos || dot == 0) {
        return;
    }
    const std::optional<std::string> fraction = digit_fraction(number.substr(dot + 1));
    if (!fraction) {
        return;
    }
    numbers::for_each_graph(number.substr(0, dot), [&](numbers::Reading r) {
        push(out, end, r.weight + 1100000, DECIMAL, "decimal", sign,
             {{"integer_part", r.text}, {"fractional_part", *fraction}, {"quantity", quantity}});
    });
}

// The bases fall from the general form to the idiom. "1 1/2" is pushed as দেড় at 850000, as সাড়ে
// এক at 950000 and as a whole part with one over two at 1050000, so the idiom costs least.
void fractions(std::string_view rest, std::optional<std::string_view> sign, size_t end,
               std::vector<lattice::Candidate> & out) {
    const Tables & t = tables();
    auto spoken = [&](int64_t weight, std::string words) {
        push(out, end, weight, FRACTION, "fraction", sign, {{"morphosyntactic_features", words}});
    };
    for (const auto & [key, word] : t.common_fractions) {
        if (key == rest) {
            spoken(750000, word);
        }
    }
    if (common::contains(ONE_AND_HALF, rest)) {
        spoken(850000, "দেড়");
    }
    if (common::contains(TWO_AND_HALF, rest)) {
        spoken(850000, "আড়াই");
    }
    // Three quarters is said as a quarter short of the next number, so "2 3/4" is পৌনে with the
    // word next_number stores for 2, not with the reading of 2 itself. A head without an entry
    // adds nothing.
    for (const std::string_view ending : THREE_QUARTERS) {
        if (common::ends_with(rest, ending)) {
            const std::string_view head = trim_blanks_right(rest.substr(0, rest.size() - ending.size()));
            if (const auto next = t.next_number.find(std::string(head)); next != t.next_number.end()) {
                spoken(850000, "পৌনে " + next->second);
            }
        }
    }
    for (const auto & [endings, word] : {std::pair<const std::string_view *, std::string_view>{QUARTERS, "সোয়া "},
                                         {HALVES, "সাড়ে "}}) {
        for (size_t i = 0; i < 4; ++i) {
            if (!common::ends_with(rest, endings[i])) {
                continue;
            }
            const std::string_view head = trim_blanks_right(rest.substr(0, rest.size() - endings[i].size()));
            // `w` copies a structured binding, which older C++ standards do not let a lambda
            // capture. A bare "½" leaves an empty head, for which for_each_graph has no reading;
            // "3½" becomes সাড়ে তিন at 950000.
            numbers::for_each_graph(head, [&, w = word](numbers::Reading r) {
                spoken(r.weight + 950000, std::string(w) + r.text);
            });
        }
    }
    for (size_t i = 0; i < VULGAR_ALONE; ++i) {
        if (VULGAR[i].mark == rest) {
            push(out, end, 1050000, FRACTION, "fraction", sign,
                 {{"numerator", VULGAR[i].numerator}, {"denominator", VULGAR[i].denominator}});
        }
    }
    for (const Vulgar & v : VULGAR) {
        if (!common::ends_with(rest, v.mark)) {
            continue;
        }
        const std::string_view head = trim_blanks_right(rest.substr(0, rest.size() - v.mark.size()));
        if (!head.empty()) {
            numbers::for_each_graph(head, [&](numbers::Reading w) {
                push(out, end, w.weight + 1050000, FRACTION, "fraction", sign,
                     {{"integer_part", w.text}, {"numerator", v.numerator}, {"denominator", v.denominator}});
            });
        }
    }
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) {
        return;
    }
    const std::string_view denominator = trim_blanks_left(rest.substr(slash + 1));
    std::string_view numerator = trim_blanks_right(rest.substr(0, slash));
    std::string_view whole;
    const size_t space = numerator.rfind(' ');
    // The last blank before the slash parts the whole from the numerator: "3 1/4" is 3 and 1 over
    // 4.
    const bool has_whole = space != std::string_view::npos && space != 0 && space + 1 != numerator.size();
    if (has_whole) {
        whole = numerator.substr(0, space);
        numerator = numerator.substr(space + 1);
    }
    // A decimal over a whole number, a rating: 4.5/5 পাঁচ ভাগের চার দশমিক পাঁচ.
    const size_t dot = has_whole ? std::string_view::npos : numerator.find('.');
    const std::optional<std::string> tenths =
        dot == std::string_view::npos ? std::nullopt : numbers::digitwise(numerator.substr(dot + 1));
    // digitwise gives nothing for a missing or non-digit tail. The test is on that and not on
    // empty words, which are normal while no text is built.
    if (tenths) {
        for (const numbers::Reading & d : numbers::graph(denominator)) {
            for (const numbers::Reading & n : numbers::graph(numerator.substr(0, dot))) {
                push(out, end, n.weight + d.weight + 1050000, FRACTION, "fraction", sign,
                     {{"numerator", n.text + " দশমিক " + *tenths}, {"denominator", d.text}});
            }
        }
        return;
    }
    // Two numbers over a slash that make no part, a pressure's 120/80 or an address's 12/3,
    // or a number over a year, a law's 15/2020, are read in their order with বাই.
    const int64_t below = numbers::whole_value(denominator);
    // "120/80" and "15/2020" are pairs, "3/4" and "5/5" stay fractions, and a whole part rules a
    // pair out. The year's length is counted in characters, as a Bengali digit takes three bytes.
    const bool pair = !has_whole && (numbers::whole_value(numerator) > below ||
                                     (text::decode_utf8(denominator).size() == 4 && below >= 1900 && below < 2100));
    for (const numbers::Reading & d : numbers::graph(denominator)) {
        for (const numbers::Reading & n : numbers::graph(numerator)) {
            // A pair weighs the same as the fraction would, 1050000 + 0 - 100000 = 950000 for
            // "120/80", so the choice is made here and not by weight.
            if (pair) {
                push(out, end, n.weight + d.weight + 1050000, FRACTION, "fraction", sign,
                     {{"morphosyntactic_features", n.text + " বাই " + d.text}});
                continue;
            }
            if (!has_whole) {
                push(out, end, n.weight + d.weight + 1050000, FRACTION, "fraction", sign,
                     {{"numerator", n.text}, {"denominator", d.text}});
                continue;
            }
            for (const numbers::Reading & w : numbers::graph(whole)) {
                push(out, end, w.weight + n.weight + d.weight + 1050000, FRACTION, "fraction", sign,
                     {{"integer_part", w.text}, {"numerator", n.text}, {"denominator", d.text}});
            }
        }
    }
}

// Takes the text with its sign still on. The number reader refuses a sign, so "-5th" finds no
// reading by its ending.
void ordinals(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Tables & t = tables();
    // Every key is a short number with its ending.
    for (const date::Map * map : {&t.ordinal_exceptions, &t.day_ordinal}) {
        // Spares building a string for long texts. The size is in bytes, which is five Bengali
        // characters at most, so a longer key in the tables would not be found.
        if (text.size() > 16) {
            break;
        }
        if (const auto word = map->find(std::string(text)); word != map->end()) {
            push(out, end, 1000000, ORDINAL, "ordinal", std::nullopt, {{"integer", word->second}});
        }
    }
    // Whatever the ending, the words close with তম. "5তম" weighs 1100000 and "5th" 1000000, which
    // is also the flat weight of a table hit.
    auto suffixed = [&](std::string_view ending, int64_t base) {
        if (!common::ends_with(text, ending)) {
            return;
        }
        numbers::for_each_graph(text.substr(0, text.size() - ending.size()), [&](numbers::Reading r) {
            push(out, end, r.weight + base, ORDINAL, "ordinal", std::nullopt, {{"integer", r.text + "তম"}});
        });
    };
    suffixed("তম", 1100000);
    for (const std::string_view ending : ENGLISH_ORDINAL_ENDINGS) {
        suffixed(ending, 1000000);
    }
}

}  // namespace

const Tables & tables() {
    static const Tables t = build();
    return t;
}

void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const measure::Sign sign = measure::parse_sign(text);
    // Returns even if the commas fit no grouping, so "12,34" gets no candidate.
    if (!sign.rest.empty() && digits_and_commas(sign.rest)) {
        numbers::for_each_graph(sign.rest, [&](numbers::Reading r) {
            push(out, end, r.weight + 1100000, CARDINAL, "cardinal", sign.sign, {{"integer", r.text}});
        });
        return;
    }
    // The same reading with a closing mark taken off; the size test shows that there was one.
    // Other text keeps its mark for the forms below.
    if (const std::string_view amount = without_closing_mark(sign.rest);
        amount.size() < sign.rest.size() && !amount.empty() && digits_and_commas(amount)) {
        numbers::for_each_graph(amount, [&](numbers::Reading r) {
            push(out, end, r.weight + 1100000, CARDINAL, "cardinal", sign.sign, {{"integer", r.text}});
        });
        return;
    }
    // Every joining mark, ending, table key and fraction mark holds a character that is no
    // digit, comma or space, so digits and commas parted by spaces have no reading here.
    if (spaced_digits(sign.rest)) {
        return;
    }
    if (!sign.rest.empty()) {
        cardinals(sign.rest, sign.sign, end, out);
        decimals(sign.rest, sign.sign, end, out);
        // A fraction keeps the sign when its value is "true"; another sign is left out of its tag,
        // while cardinals and decimals carry it.
        const std::optional<std::string_view> minus =
            sign.sign && *sign.sign == "true" ? sign.sign : std::optional<std::string_view>();
        fractions(sign.rest, minus, end, out);
    }
    ordinals(text, end, out);
}

// Covers the first branch of classify alone; for other text, one with a closing mark included, it
// returns nullopt. lazy::BUILD has to be on, or the words in the tag stay empty.
std::optional<std::string> materialize_plain_cardinal(std::string_view text, int64_t weight) {
    const measure::Sign sign = measure::parse_sign(text);
    if (sign.rest.empty() || !digits_and_commas(sign.rest)) {
        return std::nullopt;
    }
    std::optional<std::string> tag;
    numbers::for_each_graph(sign.rest, [&](numbers::Reading r) {
        // The first reading whose weight fits is taken: "125" is found by 1100000, "12" by
        // 1000000. If none fits, the result stays nullopt.
        if (tag || r.weight + 1100000 != weight) {
            return;
        }
        tag.emplace();
        common::TagWriter writer(*tag, "cardinal");
        if (sign.sign) {
            writer.field("negative", *sign.sign);
        }
        writer.field("integer", r.text);
        writer.close();
    });
    return tag;
}

}  // namespace talvex_textnorm::lang::bn::numeric
