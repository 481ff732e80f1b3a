/*
 * Turns the text of a number into Punjabi words and a tag, for four kinds: cardinals with sums and
 * ranges, decimals, ordinals and fractions. A reader called with a null tag works out the cost
 * alone; given a string, it runs the same path, also builds the words and writes the tag. An empty
 * result refuses the text, so a cost of zero still counts as a reading. Cardinals and decimals
 * first shed a sign through split_sign, fractions know just the minus, and ordinals take none.
 * Word tables are loaded on first use and kept; the cardinal path also reuses a thread-local
 * buffer.
 */
#include "numeric.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"

#include <map>
#include <tuple>

namespace talvex_textnorm::lang::pa::numeric {

namespace {

using graph_utils::number_to;
using graph_utils::Table;
using graph_utils::trim_white;

// This replaces the cost of the digits when the whole fraction is a table word, while the mixed
// bonus below is added to the cost of the whole number, or stands alone for three quarters.
constexpr int64_t FRACTION_WORD_COST = -100000;
constexpr int64_t MIXED_BONUS = -100000;
// The three ordinal amounts are steps: a written ordinal found whole costs -300000, a number found
// after its ending is cut costs -200000, and an English ending on spelled-out digits adds -100000
// to their own cost.
constexpr int64_t ORDINAL_WORD_COST = -300000;
constexpr int64_t ORDINAL_LOOKUP_COST = -200000;
// Also the threshold for the first English-ending test in ordinal_body, so a change here moves
// both the cost and the choice of branch.
constexpr int64_t ORDINAL_ENDING_BONUS = -100000;

constexpr std::string_view ORDINAL_LIKE_ENDINGS[] = {"ਵਾਂ", "ਵੇਂ", "ਵੀਂ"};
constexpr std::string_view ENGLISH_ENDINGS[] = {"st", "nd", "rd", "th"};

// The word carries a blank on both sides, so expression can append it between operands without
// spacing of its own.
struct Operator {
    char32_t         sign;
    std::string_view word;
};
// The hyphen and the en dash both read as the range word; a real minus sign (U+2212) is not an
// operator here, so it does not split an expression.
constexpr Operator OPERATORS[] = {
    {U'+', " ਜੋੜ "}, {U'-', " ਤੋਂ "}, {U'\u2013', " ਤੋਂ "}, {U'=', " ਬਰਾਬਰ "}, {U'×', " ਗੁਣਾ "}, {U'÷', " ਵੰਡ "},
};

// The pointer leads into the constant table and stays valid; null means that the character belongs
// to an operand.
const Operator * operator_of(char32_t c) {
    for (const Operator & op : OPERATORS) {
        if (op.sign == c) {
            return &op;
        }
    }
    return nullptr;
}

struct Vulgar {
    char32_t         sign;
    std::string_view fraction;
};
// The values are plain digits and a slash, so fraction_read can put one in place of the sign and
// go on as if it had been typed: "5⅓" becomes "5 1/3".
constexpr Vulgar VULGAR[] = {
    {U'¼', "1/4"}, {U'½', "1/2"}, {U'¾', "3/4"}, {U'⅐', "1/7"}, {U'⅑', "1/9"}, {U'⅒', "1/10"},
    {U'⅓', "1/3"}, {U'⅔', "2/3"}, {U'⅕', "1/5"}, {U'⅖', "2/5"}, {U'⅗', "3/5"}, {U'⅘', "4/5"},
    {U'⅙', "1/6"}, {U'⅚', "5/6"}, {U'⅛', "1/8"}, {U'⅜', "3/8"}, {U'⅝', "5/8"}, {U'⅞', "7/8"},
};

enum class Mixed { HALF, QUARTER, THREE_QUARTERS };
struct MixedEnding {
    std::string_view ending;
    Mixed            kind;
};
// The endings spelled with a slash begin with a blank, which keeps "11/2" from being taken for one
// and a half. The single signs need none, as in "2½".
constexpr MixedEnding MIXED_ENDINGS[] = {
    {" 1/2", Mixed::HALF},    {" ੧/੨", Mixed::HALF},    {"½", Mixed::HALF},
    {" 1/4", Mixed::QUARTER}, {" ੧/੪", Mixed::QUARTER}, {"¼", Mixed::QUARTER},
    {" 3/4", Mixed::THREE_QUARTERS}, {" ੩/੪", Mixed::THREE_QUARTERS}, {"¾", Mixed::THREE_QUARTERS},
};

// The text must be known to end with `end`, since the lengths are subtracted unchecked. The result
// is a view into `s` and lives no longer than it.
std::string_view drop_end(std::string_view s, std::string_view end) {
    return s.substr(0, s.size() - end.size());
}

// Counts characters, not bytes: a Gurmukhi digit takes three bytes in UTF-8, so size() would break
// the length limits of the ordinals. next_char moves `i` on, which is why the loop steps just `n`.
size_t char_count(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        text::next_char(s, i);
    }
    return n;
}

// Takes bare digits alone; an empty text, a comma or a point refuses. The words are appended after
// success, so a refusal leaves the caller's string as it was.
std::optional<int64_t> cardinal_to(std::string_view text, std::string * words) {
    if (text.empty() || !graph_utils::all_digits(text)) {
        return std::nullopt;
    }
    const std::u32string chars = text::decode_utf8(text);
    std::string buffer;
    const std::optional<int64_t> w = graph_utils::cardinal_into(chars, words ? &buffer : nullptr);
    if (w && words) {
        *words += buffer;
    }
    return w;
}

// An unsigned number gets no field at all. Despite its name the field also carries the other
// values of split_sign, such as "approx" or "plus".
void write_sign(common::TagWriter & w, std::string_view negative) {
    if (!negative.empty()) {
        w.field("negative", negative);
    }
}

// One number of an expression. A zero-led string is a code (a dialling code, a serial
// part), never the end of a range or a sum: "0172-2740000" is a telephone number.
std::optional<int64_t> operand_of(std::u32string_view chars, std::string * words) {
    // The length test lets a lone "0" through as an operand, while "05" is refused.
    if (chars.size() > 1 && graph_utils::is_zero_digit(chars[0])) {
        return std::nullopt;
    }
    return number_to(text::encode_utf8(chars), words);
}

// The value of one or two digits, or nothing.
std::optional<int> small_value(std::u32string_view chars) {
    // The limit of two digits keeps the value within 0 to 99, so "100-50" is not a score.
    if (chars.empty() || chars.size() > 2) {
        return std::nullopt;
    }
    int v = 0;
    for (const char32_t c : chars) {
        if (!graph_utils::is_digit(c)) {
            return std::nullopt;
        }
        v = 10 * v + graph_utils::digit(c);
    }
    return v;
}

// Whether "a-b" is a score: two small numbers, the second smaller or the same ("2-1", "3-0",
// "2-2"), which no range has.
bool score(std::u32string_view first, std::u32string_view second) {
    const std::optional<int> a = small_value(first);
    const std::optional<int> b = small_value(second);
    // "2-1" gives 1 <= 2 and is a score; "10-20" gives 20 <= 10, which fails, and stays a range.
    return a && b && *b <= *a;
}

// Whether the text is two years of four digits at a dash ("1947-1950", "1947–1950"), which the date
// reading says as years.
bool years_at_dash(std::u32string_view rest) {
    // Four digits, a dash and four digits make nine characters, so the dash must be at index 4.
    // The size test comes first because the fixed indexes below rely on it.
    if (rest.size() != 9 || (rest[4] != '-' && rest[4] != U'\u2013')) {
        return false;
    }
    for (size_t i = 0; i < rest.size(); ++i) {
        if (i != 4 && !graph_utils::is_digit(rest[i])) {
            return false;
        }
    }
    // Both years must begin with 1 or 2: "1947-1950" is left to the date reading, while
    // "3000-4000" can still be a range.
    const auto century = [](char32_t c) { return graph_utils::digit(c) == 1 || graph_utils::digit(c) == 2; };
    return century(rest[0]) && century(rest[5]);
}

// Numbers joined by operators; the words of the whole, or nothing.
std::optional<int64_t> expression(std::u32string_view rest, std::string * words) {
    // A blank at the start would make the span begin before its number, so it is refused along
    // with the empty text; the size test must precede the look at rest[0].
    if (rest.empty() || rest[0] == ' ' || years_at_dash(rest)) {
        return std::nullopt;
    }
    size_t at = 0;
    while (at < rest.size() && !operator_of(rest[at])) {
        ++at;
    }
    // Without an operator there is nothing to join, and cardinal_body has already tried the text
    // as a single number.
    if (at == rest.size()) {
        return std::nullopt;
    }
    std::u32string_view first = rest.substr(0, at);
    // One blank may stand before the first operator, as in "10 + 5"; two or more refuse the text.
    size_t blanks = 0;
    while (!first.empty() && first.back() == ' ') {
        first.remove_suffix(1);
        ++blanks;
    }
    if (blanks > 1) {
        return std::nullopt;
    }
    // The total is the sum of the operands' costs; the operators add nothing. A refusal further on
    // may leave part of the words written, so the caller passes a scratch string.
    std::optional<int64_t> total = operand_of(first, words);
    if (!total) {
        return std::nullopt;
    }
    while (at < rest.size()) {
        const Operator * op = operator_of(rest[at]);
        ++at;
        if (at < rest.size() && rest[at] == ' ') {
            ++at;
        }
        size_t end = at;
        while (end < rest.size() && !operator_of(rest[end])) {
            ++end;
        }
        std::u32string_view operand = rest.substr(at, end - at);
        while (!operand.empty() && operand.back() == ' ') {
            operand.remove_suffix(1);
        }
        // An operator with nothing after it ends here. "100+" is refused at this point and picked
        // up later by the plus branch of cardinal_body.
        if (operand.empty()) {
            return std::nullopt;
        }
        if (words) {
            // A score keeps its dash instead of the range word. The position test demands that
            // this is the first operator and follows its number without a blank, the end test that
            // no other comes later. For "3-1", `at` is 2, the first operand has size 1 and `end`
            // is 3, so it holds; "3 - 1" has `at` at 4 and reads as a range.
            const bool scored = (op->sign == '-' || op->sign == U'\u2013') && at == first.size() + 1 &&
                                end == rest.size() && score(first, operand);
            *words += scored ? std::string_view("-") : op->word;
        }
        const std::optional<int64_t> w = operand_of(operand, words);
        if (!w) {
            return std::nullopt;
        }
        *total += *w;
        // `end` is on the next operator or at the end of the text, so the loop either starts with
        // an operator again or stops.
        at = end;
    }
    return total;
}

// Tries the forms in order: one number, an expression, a number with a plus, a number with an
// ordinal-like ending. The sign must already be gone, since a leading dash would count as an
// operator.
std::optional<int64_t> cardinal_body(std::string_view rest, std::string * words) {
    if (std::optional<int64_t> w = number_to(rest, words)) {
        return w;
    }
    // The buffer keeps its capacity between calls on a thread. expression works on a view of it,
    // so nothing called from there may come back into this function.
    thread_local std::u32string chars;
    common::decode_into(chars, rest);
    size_t dashes = 0;
    bool   other = false;
    for (const char32_t c : chars) {
        dashes += c == '-' || c == U'\u2013';
        other = other || c == '+' || c == '=' || c == U'×' || c == U'÷';
    }
    // Two dashes, as in "10-12-2020", or a dash beside another operator, as in "10-3=7", are not
    // read as an expression, because the dash would be spoken as a range. "10+5=15" has no dash
    // and passes.
    if (dashes < 2 && !(dashes == 1 && other)) {
        // Words go through a scratch string, so that the operands read before a refusal do not
        // reach the caller and mix with a later form.
        std::string buffer;
        if (std::optional<int64_t> w = expression(chars, words ? &buffer : nullptr)) {
            if (words) {
                *words += buffer;
            }
            return w;
        }
    }
    // A number and more: "100+", "18+"; a point below the number and the plus read as a mark
    // before a comma ("18+,"), which cost the same.
    if (rest.size() > 1 && rest.back() == '+') {
        std::string buffer;
        const std::optional<int64_t> w = number_to(rest.substr(0, rest.size() - 1), words ? &buffer : nullptr);
        if (!w) {
            return std::nullopt;
        }
        if (words) {
            *words += buffer + " ਪਲੱਸ";
        }
        // One point less than the number's own cost, which settles the tie described above in
        // favour of the spoken plus.
        return *w - 1;
    }
    // The ending is joined to the last word of the number without a blank, and the cost stays that
    // of the number, with no ordinal bonus.
    for (const std::string_view ending : ORDINAL_LIKE_ENDINGS) {
        if (rest.size() > ending.size() && common::ends_with(rest, ending)) {
            std::string buffer;
            const std::optional<int64_t> w = number_to(drop_end(rest, ending), words ? &buffer : nullptr);
            if (!w) {
                return std::nullopt;
            }
            if (words) {
                *words += buffer + std::string(ending);
            }
            return w;
        }
    }
    return std::nullopt;
}

// The ordinal: cost and, with `words`, the ordinal word.
// Whether a row of the ordinal words holds a dash or a slash. Its keys are its numbers in
// digits with the ordinal suffixes, so none does unless a row is numbered so.
bool ordinal_row_marked() {
    // The table is scanned once, on the first call; later calls return the stored answer.
    static const bool MARKED = [] {
        for (const std::vector<std::string> & row : common::tab_rows("pa-ordinal-words.tsv")) {
            if (!row.empty() && row[0].find_first_of("-/") != std::string::npos) {
                return true;
            }
        }
        return false;
    }();
    return MARKED;
}

// The order of the steps decides both words and cost: whole table key, English ending on cheap
// digits, table number under an ending, Punjabi suffix on digits, then English ending on the
// remaining digits. A single digit is read through the table alone, since the spelled-out branches
// need two to five characters.
std::optional<int64_t> ordinal_body(std::string_view text, std::string * words) {
    // Every ordinal is a key of the ordinal words or digits before an ending: with none of
    // those marked, a dash or a slash refuses it (codes hold them).
    if (!ordinal_row_marked() && text.find_first_of("-/") != std::string_view::npos) {
        return std::nullopt;
    }
    // Assigns where the cardinal helpers append, so earlier content of `words` is replaced.
    const auto put = [words](std::string_view w) {
        if (words) {
            *words = std::string(w);
        }
    };
    if (const std::optional<std::string_view> v = graph_utils::lookup(Table::ORDINAL_WORDS, text)) {
        // A key of bare digits is not an ordinal by itself; such rows serve the lookup further
        // down, after an ending has been cut off.
        if (!graph_utils::all_digits(text)) {
            put(*v);
            return ORDINAL_WORD_COST;
        }
    }
    for (const std::string_view ending : ENGLISH_ENDINGS) {
        if (!common::ends_with(text, ending)) {
            continue;
        }
        const std::string_view num = drop_end(text, ending);
        const size_t n = char_count(num);
        std::string buffer;
        const std::optional<int64_t> w = n >= 2 && n <= 5 ? cardinal_to(num, words ? &buffer : nullptr) : std::nullopt;
        // Taken early when the digits alone cost -100000 or less: at -150000, for example, the
        // result is -250000, below the -200000 of the table lookup. Costlier digits fall through,
        // so that the table gets its turn first.
        if (w && *w <= ORDINAL_ENDING_BONUS) {
            put(buffer + "ਵਾਂ");
            return *w + ORDINAL_ENDING_BONUS;
        }
        // The four endings exclude one another, so once one has matched there is no use in testing
        // the rest.
        break;
    }
    // A failed lookup does not refuse the text; the loop goes on and the digit branches below may
    // still read it.
    for (const std::string_view ending : {std::string_view("ਵਾਂ"), std::string_view("ਵਾ"), std::string_view("st"),
                                          std::string_view("nd"), std::string_view("rd"), std::string_view("th")}) {
        if (common::ends_with(text, ending)) {
            if (const std::optional<std::string_view> v = graph_utils::lookup(Table::ORDINAL_WORDS, drop_end(text, ending))) {
                put(*v);
                return ORDINAL_LOOKUP_COST;
            }
        }
    }
    // Views, not C strings: the union asks this of every end, and a C string is measured at each test.
    static constexpr std::string_view SUFFIXES[] = {"ਲਾ", "ਜਾ", "ਥਾ", "ਵਾਂ", "ਲੇ", "ਜੇ", "ਥੇ", "ਵੇਂ", "ਲੀ", "ਜੀ", "ਥੀ", "ਵੀਂ"};
    for (const std::string_view suffix : SUFFIXES) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view num = drop_end(text, suffix);
        const size_t n = char_count(num);
        if (n < 2 || n > 5) {
            continue;
        }
        std::string buffer;
        const std::optional<int64_t> w = cardinal_to(num, words ? &buffer : nullptr);
        // A matching suffix on something other than digits refuses the text outright instead of
        // trying further endings.
        if (!w) {
            return std::nullopt;
        }
        // The suffix is kept as written, so the gender and case of the source survive; English
        // endings get ਵਾਂ instead.
        put(buffer.append(suffix));
        return w;
    }
    for (const std::string_view ending : ENGLISH_ENDINGS) {
        if (!common::ends_with(text, ending)) {
            continue;
        }
        const std::string_view num = drop_end(text, ending);
        const size_t n = char_count(num);
        if (n < 2 || n > 5) {
            return std::nullopt;
        }
        std::string buffer;
        const std::optional<int64_t> w = cardinal_to(num, words ? &buffer : nullptr);
        if (!w) {
            return std::nullopt;
        }
        put(buffer + "ਵਾਂ");
        return *w + ORDINAL_ENDING_BONUS;
    }
    return std::nullopt;
}

// `matched` tells a refusal from no match: once an ending fits it is set, and the caller then
// returns this result, even an empty one, without trying the general fraction. The size test
// leaves a bare "½" to the caller.
std::optional<int64_t> mixed_number(std::string_view rest, std::string * tag, std::string_view negative, bool & matched) {
    for (const MixedEnding & m : MIXED_ENDINGS) {
        if (rest.size() <= m.ending.size() || !common::ends_with(rest, m.ending)) {
            continue;
        }
        matched = true;
        std::string_view num = drop_end(rest, m.ending);
        // Drops the one blank of "2 ½"; for "2 1/2" the blank already went with the ending.
        if (!num.empty() && num.back() == ' ') {
            num.remove_suffix(1);
        }
        std::string words;
        const std::optional<int64_t> w = number_to(num, tag ? &words : nullptr);
        if (!w) {
            return std::nullopt;
        }
        std::string feature;
        int64_t     cost = *w + MIXED_BONUS;
        if (m.kind == Mixed::HALF) {
            // One and a half and two and a half have words of their own: "1 1/2" gives ਡੇਢ and
            // "2½" gives ਢਾਈ. Larger numbers, as in "3 1/2", put ਸਾਢੇ before their words. The
            // digit is decoded after number_to has accepted the text.
            const bool single = char_count(num) == 1;
            const int d = single ? graph_utils::digit(text::decode_utf8(num)[0]) : -1;
            feature = d == 1 ? "ਡੇਢ" : d == 2 ? "ਢਾਈ" : "ਸਾਢੇ " + words;
        } else if (m.kind == Mixed::QUARTER) {
            feature = "ਸਵਾ " + words;
        } else {
            // Three quarters is said as a quarter short of the following number, so "2 3/4" needs
            // the words for three. They come from a table keyed by the number as written; without
            // a row the reading is refused.
            const std::optional<std::string_view> next = graph_utils::lookup(Table::NEXT_NUMBER_WORDS, num);
            if (!next) {
                return std::nullopt;
            }
            feature = "ਪੌਣੇ " + std::string(*next);
            // The words come from the table, so the cost of the number itself is dropped and the
            // bonus stands alone.
            cost = MIXED_BONUS;
        }
        if (tag) {
            common::TagWriter t(*tag, "fraction");
            write_sign(t, negative);
            t.field("morphosyntactic_features", feature);
            t.close();
        }
        return cost;
    }
    return std::nullopt;
}

std::string replace_all(std::string s, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contained `from` could not
    // loop forever.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
    return s;
}

}  // namespace

// Takes off at most one sign. The flag tells whether a blank may follow it: "≥ 5" leaves "5", but
// "- 5" leaves " 5" with its blank. The value points to a literal, while the rest is a view into
// the caller's text.
Sign split_sign(std::string_view text) {
    for (const auto & [sign, value, blank] : {std::tuple<std::string_view, std::string_view, bool>{"-", "true", false},
                                              {"−", "true", false}, {"~", "approx", true}, {"≈", "approx", true},
                                              {"±", "pm", true}, {"≥", "at_least", true}, {"≤", "at_most", true},
                                              {"+", "plus", false}, {"<", "less_than", true}, {">", "more_than", true},
                                              {"√", "square_root", true}, {"∛", "cube_root", true}}) {
        if (common::starts_with(text, sign)) {
            std::string_view rest = text.substr(sign.size());
            if (blank && common::starts_with(rest, " ")) {
                rest.remove_prefix(1);
            }
            return {value, rest};
        }
    }
    return {"", text};
}

// The sign affects the tag but not the cost: "-5" costs the same as "5".
std::optional<int64_t> cardinal_read(std::string_view text, std::string * tag) {
    const Sign sign = split_sign(text);
    std::string words;
    const std::optional<int64_t> w = cardinal_body(sign.rest, tag ? &words : nullptr);
    if (w && tag) {
        common::TagWriter t(*tag, "cardinal");
        write_sign(t, sign.negative);
        t.field("integer", words);
        t.close();
    }
    return w;
}

// Needs a point, a quantity word or both; a plain number is refused and left to the cardinal. The
// cost is that of the integer part, whatever the length of the fraction.
std::optional<int64_t> decimal_read(std::string_view text, std::string * tag) {
    const Sign sign = split_sign(text);
    std::string_view number = sign.rest;
    std::string_view quantity;
    // The first row that passes the tests wins, so among endings that overlap the order of the
    // table decides.
    for (const auto & row : quantities_ending(sign.rest)) {
        // A lower-case m after a number is the metre ("1.85m", "100m"); amounts of money
        // keep it as a million.
        if (sign.rest.size() <= row.first.size() || !common::ends_with(sign.rest, row.first) || row.first == "m") {
            continue;
        }
        std::string_view before = drop_end(sign.rest, row.first);
        // A whole number before a B is a label ("5B", "221B"), a decimal one a billion.
        if ((row.first == "B" || row.first == "b") && before.find('.') == std::string_view::npos) {
            continue;
        }
        // 4K and 8K are screens, no thousands.
        if (row.first == "K" && (before == "4" || before == "8")) {
            continue;
        }
        // There is at least one character before the ending, by the size test above, so back() is
        // valid. A blank before the quantity is accepted just for a number with a point: "2.5 K"
        // can pass, "5 K" cannot.
        if (before.back() == ' ') {
            if (before.find('.') == std::string_view::npos) {
                continue;
            }
            before.remove_suffix(1);
        }
        number = before;
        // A view into the table held by quantities_ending, which outlives this call.
        quantity = row.second;
        break;
    }
    const size_t point = number.find('.');
    // Without a point `point` is npos, and substr then yields the whole number. For ".5" the part
    // is empty and cardinal_to refuses it.
    std::string_view integer = number.substr(0, point);
    std::optional<std::string> fractional;
    if (point != std::string_view::npos) {
        const std::string_view digits = number.substr(point + 1);
        fractional = graph_utils::digitwise(digits);
        if (!fractional) {
            return std::nullopt;
        }
    } else if (quantity.empty()) {
        return std::nullopt;
    }
    std::string words;
    // A grouped integer part ("1,50,000.50") is read as the grouped number it is, not refused
    // and left to be read with its point silent.
    const bool grouped = integer.find(',') != std::string_view::npos && point != std::string_view::npos;
    const std::optional<int64_t> w = grouped ? number_to(integer, tag ? &words : nullptr) : cardinal_to(integer, tag ? &words : nullptr);
    if (w && tag) {
        common::TagWriter t(*tag, "decimal");
        write_sign(t, sign.negative);
        t.field("integer_part", words);
        if (fractional) {
            t.field("fractional_part", *fractional);
        }
        if (!quantity.empty()) {
            t.field("quantity", quantity);
        }
        t.close();
    }
    return w;
}

std::optional<int64_t> ordinal_read(std::string_view text, std::string * tag) {
    // The endings ਵਾਂ, ਵੀਂ and ਵੇਂ are also written apart (19 ਵੀਂ ਸਦੀ); ਵੀ alone is "also".
    std::string joined;
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        const std::string_view ending = text.substr(blank + 1);
        if (blank == 0 || !graph_utils::all_digits(text.substr(0, blank)) ||
            (ending != "ਵਾਂ" && ending != "ਵੀਂ" && ending != "ਵੇਂ")) {
            return std::nullopt;
        }
        joined = std::string(text.substr(0, blank)) + std::string(ending);
        // `text` now views `joined`, which is declared outside the block for that reason. "19 ਵੀਂ"
        // goes on as "19ਵੀਂ".
        text = joined;
    }
    std::string words;
    const std::optional<int64_t> w = ordinal_body(text, tag ? &words : nullptr);
    if (w && tag) {
        common::TagWriter t(*tag, "ordinal");
        t.field("integer", words);
        t.close();
    }
    return w;
}

// Tries a table word for the whole text, then the mixed numbers, then the general form with a
// slash, where the cost is the sum of the parts.
std::optional<int64_t> fraction_read(std::string_view text, std::string * tag) {
    std::string_view negative;
    std::string_view rest = text;
    for (const std::string_view minus : {std::string_view("-"), std::string_view("−")}) {
        if (common::starts_with(rest, minus)) {
            negative = "true";
            rest.remove_prefix(minus.size());
            break;
        }
    }
    if (const std::optional<std::string_view> word = graph_utils::lookup(Table::FRACTION_WORDS, rest)) {
        if (tag) {
            common::TagWriter t(*tag, "fraction");
            write_sign(t, negative);
            t.field("morphosyntactic_features", *word);
            t.close();
        }
        return FRACTION_WORD_COST;
    }
    bool matched = false;
    const std::optional<int64_t> mixed = mixed_number(rest, tag, negative, matched);
    if (matched) {
        return mixed;
    }
    std::string s(rest);
    const std::u32string chars = text::decode_utf8(rest);
    if (!chars.empty()) {
        for (const Vulgar & v : VULGAR) {
            if (chars.back() == v.sign) {
                const std::string whole = text::encode_utf8(std::u32string_view(chars).substr(0, chars.size() - 1));
                const std::string before(graph_utils::trim_start_spaces(graph_utils::trim_end_spaces(whole)));
                s = before.empty() ? std::string(v.fraction) : before + " " + std::string(v.fraction);
                break;
            }
        }
    }
    // "3 / 4" becomes "3/4". A blank left on just one side, as in "3 /4", refuses the text below.
    s = replace_all(s, " / ", "/");
    if (s.find(" /") != std::string::npos || s.find("/ ") != std::string::npos) {
        return std::nullopt;
    }
    std::string_view whole;
    std::string_view fraction = s;
    // The last blank splits off a whole number if a slash follows it: "5 1/3" gives the whole "5"
    // and the fraction "1/3". Both are views into `s`, which must not change from here on.
    const size_t last_space = s.rfind(' ');
    if (last_space != std::string::npos && s.find('/', last_space) != std::string::npos) {
        whole = trim_white(std::string_view(s).substr(0, last_space));
        if (whole.empty()) {
            return std::nullopt;
        }
        fraction = std::string_view(s).substr(last_space + 1);
    }
    const size_t slash = fraction.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    std::string whole_words, num_words, den_words;
    int64_t cost = 0;
    for (const auto & [part, out] : {std::pair<std::string_view, std::string *>{whole, &whole_words},
                                     {trim_white(fraction.substr(0, slash)), &num_words},
                                     {trim_white(fraction.substr(slash + 1)), &den_words}}) {
        // An absent whole number is skipped, whereas an empty numerator or denominator still goes
        // to number_to.
        if (part.empty() && out == &whole_words) {
            continue;
        }
        // A decimal over a whole number, a rating: 4.5/5 ਚਾਰ ਦਸ਼ਮਲਵ ਪੰਜ ਬਟਾ ਪੰਜ.
        const size_t dot = out == &num_words && whole.empty() ? part.find('.') : std::string_view::npos;
        const std::optional<std::string> tenths =
            dot == std::string_view::npos ? std::nullopt : graph_utils::digitwise(part.substr(dot + 1));
        const std::optional<int64_t> w = number_to(tenths ? part.substr(0, dot) : part, tag ? out : nullptr);
        // A point followed by something digitwise cannot read refuses the rating, rather than
        // dropping the part after it.
        if (!w || (dot != std::string_view::npos && !tenths)) {
            return std::nullopt;
        }
        if (tenths && tag) {
            *out += " ਦਸ਼ਮਲਵ " + *tenths;
        }
        cost += *w;
    }
    if (tag) {
        common::TagWriter t(*tag, "fraction");
        write_sign(t, negative);
        if (!whole.empty()) {
            t.field("integer_part", whole_words);
        }
        t.field("numerator", num_words);
        t.field("denominator", den_words);
        t.close();
    }
    return cost;
}

// Tests whether a cost exists, not its value. Since the reader runs in full again, a text accepted
// for its cost is accepted here by the same rules.
std::optional<std::string> tag_of(Reader read, std::string_view text) {
    std::string tag;
    if (!read(text, &tag)) {
        return std::nullopt;
    }
    return tag;
}

std::optional<std::string> cardinal_tag(std::string_view text) {
    return tag_of(cardinal_read, text);
}
std::optional<std::string> decimal_tag(std::string_view text) {
    return tag_of(decimal_read, text);
}
std::optional<std::string> ordinal_tag(std::string_view text) {
    return tag_of(ordinal_read, text);
}
std::optional<std::string> fraction_tag(std::string_view text) {
    return tag_of(fraction_read, text);
}
std::optional<int64_t> ordinal_cost(std::string_view text) {
    return ordinal_read(text, nullptr);
}

// Rows are grouped by the last character of their key, so a caller compares a few endings instead
// of the whole table. That character alone has matched: the caller must still check the full
// ending. The reference stays valid, also for the empty list.
const std::vector<std::pair<std::string, std::string>> & quantities_ending(std::string_view text) {
    static const std::map<char32_t, std::vector<std::pair<std::string, std::string>>> ROWS = [] {
        std::map<char32_t, std::vector<std::pair<std::string, std::string>>> rows;
        for (const std::vector<std::string> & row : common::tab_rows("pa-quantity-words.tsv")) {
            if (row.size() >= 2 && !row[0].empty()) {
                rows[common::last_char(row[0])].emplace_back(row[0], row[1]);
            }
        }
        return rows;
    }();
    static const std::vector<std::pair<std::string, std::string>> NONE;
    if (text.empty()) {
        return NONE;
    }
    const auto it = ROWS.find(common::last_char(text));
    return it == ROWS.end() ? NONE : it->second;
}

// Holds each last character once, in the order of the table; every row needs a first column.
const std::u32string & quantity_ends() {
    static const std::u32string ENDS = [] {
        std::u32string ends;
        for (const std::vector<std::string> & row : common::tab_rows("pa-quantity-words.tsv")) {
            const char32_t c = common::last_char(row.at(0));
            if (ends.find(c) == std::u32string::npos) {
                ends.push_back(c);
            }
        }
        return ends;
    }();
    return ENDS;
}

const std::u32string & ordinal_chars() {
    // The non-digit characters of the ordinal suffixes and written ordinals, then the
    // letters of the endings read without a table.
    static const std::u32string CHARS = [] {
        // Works on code points, so a vowel sign or nasal mark is an entry of its own. A new ending
        // in ordinal_body needs its characters added here too.
        std::u32string chars;
        const auto add = [&chars](std::u32string_view s) {
            for (const char32_t c : s) {
                if (!graph_utils::is_digit(c) && chars.find(c) == std::u32string::npos) {
                    chars.push_back(c);
                }
            }
        };
        add(U"ਲਾਜਥਵਾਂਲੇਜੇਥੇਵੇਂਲੀਜੀਥੀਵੀਂ");
        add(U"stndrh");
        return chars;
    }();
    return CHARS;
}

}  // namespace talvex_textnorm::lang::pa::numeric
