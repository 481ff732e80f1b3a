/*
 * Collects the Romanian ways to say one span of text as a number, from a bare number to ranges,
 * powers, models and doses. cardinal() hands the same whole span to its helpers in turn; a helper
 * adds a reading when the shape fits and adds nothing otherwise, so one span can end with several
 * readings. The number words come from graph_utils, mostly through n0, and an empty optional is
 * how a piece that is no number turns a shape down. The readings are neither sorted nor made
 * unique here, and no state is kept between calls.
 */
#include "cardinal.h"
#include "decimal.h"

#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"

#include <algorithm>
#include <optional>

namespace talvex_textnorm::lang::ro::cardinal {

namespace {

using graph_utils::is_dash;
using graph_utils::number;

// Both the comma and the cedilla forms count as letters; normalize_alpha later writes them alike.
// An ASCII character added here would never be found, since is_letter settles those before it
// searches.
constexpr std::u32string_view EXTRA_LETTERS = U"ăâîșțĂÂÎȘȚşţŞŢ";

// In millionths, so 900000 is 0.9. RANGE lies between the two weights of a hyphen read as minus:
// 920000 with a space on both sides, 950000 otherwise, so spacing alone changes which side of the
// range the subtraction falls on.
constexpr int64_t RATIO = 900000;
constexpr int64_t SPACED_MINUS = 920000;
constexpr int64_t RANGE = 930000;
constexpr int64_t NUMBER_OF_YEAR = 940000;
constexpr int64_t OPERATOR = 950000;
constexpr int64_t LEADING_MINUS = 980000;
constexpr int64_t PLAIN = 1050000;
constexpr int64_t LETTERS = 1100000;

bool is_letter(char32_t c) {
    // Every extra letter is outside ASCII: digits and marks need no search.
    if (c < 0x80) {
        return common::is_ascii_letter(c);
    }
    return EXTRA_LETTERS.find(c) != std::u32string_view::npos;
}

// The masculine reading, empty when the text is not a number that graph_utils reads. The helpers
// below use that empty result as their test, so they need no digit check of their own before the
// call.
std::optional<std::string> n0(std::string_view text) {
    return number(text, graph_utils::MASCULINE);
}

// An empty view means that the character is no operator, which operators() tests for. The words
// are literals, so the view stays valid after the return.
std::string_view operator_word(char32_t c) {
    switch (c) {
        case '*':
        case U'×':
            return "ori";
        case '+':
            return "plus";
        case '-':
        case U'−':
            return "minus";
        case '/':
        case U'÷':
            return "împărțit la";
        case '=':
            return "egal cu";
        default:
            return {};
    }
}

// A year after a slash numbers an act of that year (Legea nr. 31/1990).
bool is_act_year(std::string_view text) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // Four ASCII digits are certain here, so stoi can neither throw nor overflow.
    const int year = std::stoi(std::string(text));
    return year >= 1800 && year <= 2099;
}

// Digits with zeros before the number, each said, then the number: "0153" zero o sută cincizeci
// și trei; nothing without such a zero.
std::optional<std::string> zeros_and_number(std::string_view digits) {
    size_t zeros = 0;
    // The last digit is never counted as a leading zero: "000" gives two zeros and leaves "0" as
    // the number. An empty text ends the loop at once.
    while (zeros + 1 < digits.size() && digits[zeros] == '0') {
        ++zeros;
    }
    const std::optional<std::string> number = zeros > 0 ? n0(digits.substr(zeros)) : std::nullopt;
    if (!number) {
        return std::nullopt;
    }
    std::string words;
    for (size_t k = 0; k < zeros; ++k) {
        words += "zero ";
    }
    return words + *number;
}

// A year and the next one, whole or by its last two digits: a season or a financial year
// (2023/24, 2023/2024).
bool is_season(std::string_view year, std::string_view next) {
    // These tests also guard the two stoi calls below: `year` has four digits, and `next` has two
    // or four.
    if (!is_act_year(year) || (next.size() != 2 && !is_act_year(next)) || !common::all_ascii_digits(next)) {
        return false;
    }
    const int following = std::stoi(std::string(year)) + 1;
    // The remainder carries a short form over the turn of a century: for 1999/00, 2000 % 100 is 0,
    // which equals "00". 2023/25 fails, as 24 is not 25.
    return (next.size() == 2 ? following % 100 : following) == std::stoi(std::string(next));
}

// Takes the result of a reader as it comes, so that callers need not test it first.
void add(std::vector<Weighted> & out, std::optional<std::string> text, int64_t weight) {
    if (text) {
        out.push_back({std::move(*text), weight});
    }
}

// "word rest" when the rest after `prefix` is a number.
void prefixed(std::vector<Weighted> & out, std::string_view text, std::string_view prefix, std::string_view word,
              int64_t weight) {
    // The comparison is by bytes, so a prefix may be a mark of several bytes such as "√", and its
    // size() then cuts off the whole mark.
    if (!common::starts_with(text, prefix)) {
        return;
    }
    if (const std::optional<std::string> n = n0(text.substr(prefix.size()))) {
        out.push_back({std::string(word) + " " + *n, weight});
    }
}

// The base is a number or a single letter. An exponent of 2 or 3 gives two readings of equal
// weight, the short one ("la pătrat", "la cub") and the general "la puterea" with a feminine
// number; other exponents give the general one alone.
void power(std::vector<Weighted> & out, std::string_view left, std::string_view exponent) {
    std::optional<std::string> base = n0(left);
    if (!base) {
        size_t i = 0;
        const char32_t c = left.empty() ? 0 : text::next_char(left, i);
        // After one next_char, `i` is the byte length of the first character, so a difference from
        // the size means that more characters follow: "x" is a base, "xy" is not.
        if (left.empty() || i != left.size() || !is_letter(c)) {
            return;
        }
        base = normalize_alpha(left);
    }
    if (exponent == "2") {
        out.push_back({*base + " la pătrat", RATIO});
    } else if (exponent == "3") {
        out.push_back({*base + " la cub", RATIO});
    }
    if (const std::optional<std::string> e = number(exponent, graph_utils::FEMININE)) {
        out.push_back({*base + " la puterea " + *e, RATIO});
    }
}

// A power written in superscript digits: 10²³ is zece la puterea douăzeci și trei, 10⁻¹⁹ zece
// la puterea minus nouăsprezece.
void superscript_power(std::vector<Weighted> & out, std::string_view text) {
    const std::u32string chars = text::decode_utf8(text);
    size_t b = chars.size();
    // Walks back over the superscript digits at the end. For 10⁻¹⁹ it stops at b = 3, the
    // character before is the superscript minus, base_end becomes 2, and the parts are "10" and
    // "19".
    while (b > 0 && common::superscript_digit(chars[b - 1]) != 0) {
        --b;
    }
    const bool minus = b > 0 && chars[b - 1] == U'\u207B';
    const size_t base_end = minus ? b - 1 : b;
    // Without a superscript digit at the end there is no exponent, and with base_end at 0 there is
    // no base, as in "⁻²".
    if (b == chars.size() || base_end == 0) {
        return;
    }
    std::string exponent;
    for (size_t i = b; i < chars.size(); ++i) {
        exponent.push_back(static_cast<char>(common::superscript_digit(chars[i])));
    }
    const std::string base = text::encode_utf8(chars.substr(0, base_end));
    if (!minus) {
        power(out, base, exponent);
        return;
    }
    // A negative exponent needs a number as its base; the single letter that power() takes is not
    // tried here.
    const std::optional<std::string> n = n0(base);
    const std::optional<std::string> e = n ? number(exponent, graph_utils::FEMININE) : std::nullopt;
    if (e) {
        out.push_back({*n + " la puterea minus " + *e, RATIO});
    }
}

// Every operator, dash, colon and caret begins with one of these bytes (× and ÷ with
// 0xC3, the other dashes and the minus sign with 0xE2). A plain loop: find_first_of
// searches the set anew for every byte of the text.
size_t first_operator_byte(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The labels are char literals like text[i], so bytes above 0x7F match whether char is
        // signed or not. A match only says where to start: "â" begins with 0xC3 too, and
        // operators() then finds no operator there and moves on.
        switch (text[i]) {
        case '*': case '+': case '-': case '/': case '=': case ':': case '^': case '\xC3': case '\xE2':
            return i;
        default:
            break;
        }
    }
    return std::string_view::npos;
}

// Cuts the text at one character after another and reads the two sides. One cut can add several
// readings: 31/1990 gives "din" at NUMBER_OF_YEAR and also the division at OPERATOR.
void operators(std::vector<Weighted> & out, std::string_view text) {
    // No operator stands before the first operator byte.
    const size_t first = first_operator_byte(text);
    if (first == std::string_view::npos) {
        return;
    }
    // Past the leading number only a power can still read: every other operator needs a
    // number before it.
    const size_t number_end = graph_utils::number_chars_end(text);
    for (size_t p = first; p < text.size();) {
        // Beyond the leading number the loop goes from caret to caret, which spares a long text
        // the two-sided reading at each of its characters.
        if (p > number_end) {
            p = text.find('^', p);
            if (p == std::string_view::npos) {
                return;
            }
        }
        size_t after = p;
        const char32_t c = text::next_char(text, after);
        const std::string_view before = text.substr(0, p);
        const std::string_view rest = text.substr(after);
        const std::string_view word = operator_word(c);
        if (is_dash(c) || !word.empty()) {
            // Spaces beside the operator are dropped only for reading the numbers. `before` and
            // `rest` keep them, and the tests below rely on that to tell a tight slash or a spaced
            // minus.
            const std::optional<std::string> l = n0(graph_utils::drop_space_end(before));
            // The right side is read only when the left is a number, so a cut with no number
            // before it costs a single n0 call.
            const std::optional<std::string> r = l ? n0(graph_utils::drop_space_start(rest)) : std::nullopt;
            const std::optional<std::string> numbered = l && c == '/' ? zeros_and_number(rest) : std::nullopt;
            // The minus sign joins no range: 5 − 3 is cinci minus trei.
            if (l && r && is_dash(c) && c != U'\u2212') {
                out.push_back({*l + " la " + *r, RANGE});
            }
            // The slash must be tight: the comparison refuses a space before it, and is_act_year
            // refuses one after it. A season such as 2023/2024 also ends in a year, so it is kept
            // out here and read as two numbers below.
            if (l && r && c == '/' && before == graph_utils::drop_space_end(before) && is_act_year(rest) &&
                !is_season(before, rest)) {
                out.push_back({*l + " din " + *r, NUMBER_OF_YEAR});
            }
            // Round the clock, 24/7, half and half, 50/50, and an act numbered within its year,
            // (UE) 2016/679, read as the two numbers, as a season does.
            const bool act_of_year =
                is_act_year(before) && rest.size() >= 3 && rest.size() <= 4 && common::all_ascii_digits(rest);
            if (l && r && c == '/' &&
                (is_season(before, rest) || act_of_year || (before == "24" && rest == "7") ||
                 (before == "50" && rest == "50"))) {
                out.push_back({*l + " " + *r, NUMBER_OF_YEAR});
            } else if (numbered && act_of_year) {
                // `numbered` already implies a left number and a slash, so this is reached just
                // when n0 refused the rest. An act such as 2016/0679 then has its zero said before
                // 679.
                out.push_back({*l + " " + *numbered, NUMBER_OF_YEAR});
            }
            if (l && r && !word.empty()) {
                // Both spaces are needed: "5 - 3" gets SPACED_MINUS, while "5 -3" and "5-3" get
                // OPERATOR.
                const bool spaced = c == '-' && p > 0 && text[p - 1] == ' ' && common::starts_with(rest, " ");
                out.push_back({*l + " " + std::string(word) + " " + *r, spaced ? SPACED_MINUS : OPERATOR});
            }
        } else if (c == ':') {
            // The sides of a colon are read as they stand, with no spaces dropped. The words are
            // those of a range, "la" between two numbers, and only the weight differs.
            const std::optional<std::string> l = n0(before);
            const std::optional<std::string> r = l ? n0(rest) : std::nullopt;
            if (l && r) {
                out.push_back({*l + " la " + *r, RATIO});
            }
        } else if (c == '^') {
            power(out, before, rest);
        }
        // `after` lies past the whole character, so the next cut never falls inside a character of
        // several bytes.
        p = after;
    }
}

// The byte length of the leading run of Romanian letters (or of non-letters).
size_t letter_run(std::string_view text, bool letters) {
    // Moves past whole characters only, so the result is a valid place to cut the text. It is 0
    // when the first character is of the other kind, and the full size when the run never ends.
    size_t i = 0;
    while (i < text.size()) {
        size_t next = i;
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const char32_t c = byte < 0x80 ? text[next++] : text::next_char(text, next);
        if (is_letter(c) != letters) {
            break;
        }
        i = next;
    }
    return i;
}

// Tries the shapes that mix letters with digits, each on its own, so more than one can add a
// reading. The order matters in one place: the millions return before the step for digits followed
// by letters.
void letters_and_number(std::vector<Weighted> & out, std::string_view text) {
    const size_t letters = letter_run(text, true);
    if (letters > 0) {
        if (const std::optional<std::string> n = n0(text.substr(letters))) {
            out.push_back({normalize_alpha(text.substr(0, letters)) + " " + *n, LETTERS});
        }
    }
    // Capitals glued to a number with one decimal: PM2,5 is PM doi virgulă cinci.
    const std::string_view tenths = text.substr(std::min(text.size(), letters));
    // `letters` counts bytes, so the limit of four means four ASCII letters, or fewer with
    // diacritics. For "PM2,5" it is 2 and `tenths` is "2,5". The comma must be next to last, which
    // refuses "PM2,55".
    if (letters > 0 && letters <= 4 && text[0] >= 'A' && text[0] <= 'Z' && tenths.size() >= 3 &&
        tenths[tenths.size() - 2] == ',' && common::all_ascii_digits(tenths.substr(0, tenths.size() - 2)) &&
        common::all_ascii_digits(tenths.substr(tenths.size() - 1))) {
        const std::vector<std::string> d = decimal::readings(tenths);
        if (!d.empty()) {
            out.push_back({normalize_alpha(text.substr(0, letters)) + " " + d[0], LETTERS});
        }
    }
    // A model of a capital and letters, a dash and a number: F-16, AK-47, MiG-21.
    const std::string_view model = text.substr(std::min(text.size(), letters + 1));
    // The dash is not spoken, and the number has at most three digits. Clamping the start of
    // `model` matters when the text is letters only: letters + 1 is then past the end, where
    // substr would throw.
    if (letters > 0 && letters <= 4 && text[0] >= 'A' && text[0] <= 'Z' && text.size() > letters &&
        text[letters] == '-' && !model.empty() && model.size() <= 3 && common::all_ascii_digits(model)) {
        if (const std::optional<std::string> n = n0(model)) {
            out.push_back({normalize_alpha(text.substr(0, letters)) + " " + *n, LETTERS});
        }
    }
    // Millions written short, as in social media: 2M două milioane, 1,2M una virgulă doi milioane.
    const std::u32string chars = text::decode_utf8(text);
    const std::optional<common::ShortCount> count = common::short_count(chars, 0);
    // The count must reach the end of the span; its positions are in code points, hence the
    // comparison with chars.size() and not text.size().
    if (count && count->scale == 'M' && count->end == chars.size()) {
        const std::string whole = text::encode_utf8(chars.substr(0, count->whole_end));
        if (!count->tenth) {
            // The value is multiplied out, 2M to 2000000, so that number_value puts the word for
            // million in its right form. The branch with a tenth writes "milioane" itself and
            // needs the feminine whole: "una virgulă doi milioane".
            out.push_back({graph_utils::number_value(std::stoull(whole) * 1000000, graph_utils::MASCULINE), LETTERS});
        } else if (const std::optional<std::string> w = graph_utils::number(whole, graph_utils::FEMININE)) {
            out.push_back(
                {*w + " virgulă " + std::string(graph_utils::DIGIT_WORDS[count->tenth - '0']) + " milioane", LETTERS});
        }
        // Without this return the step below would also read 2M as a number and a letter, "doi M".
        return;
    }
    const size_t others = letter_run(text, false);
    if (others > 0 && is_letters(text.substr(others))) {
        // A count written short, as in social media: 10k, zece mii.
        const bool thousands =
            text.substr(others) == "k" && others <= 3 && common::all_ascii_digits(text.substr(0, others));
        // For 10k the zeros are added as text, giving "10000". A capital K or more than three
        // digits is no short count, so the letters are then said after the number.
        if (const std::optional<std::string> n =
                thousands ? graph_utils::number(std::string(text.substr(0, others)) + "000", graph_utils::MASCULINE)
                          : n0(text.substr(0, others))) {
            out.push_back({thousands ? *n : *n + " " + normalize_alpha(text.substr(others)), LETTERS});
        }
    }
    const size_t first = text.find('-');
    // The test for npos matters: npos + 1 wraps to 0. With one dash or none, `second` is npos and
    // the shape is skipped.
    const size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second != std::string_view::npos) {
        const std::string_view left = text.substr(0, first);
        const std::string_view right = text.substr(second + 1);
        const std::optional<std::string> middle = n0(text.substr(first + 1, second - first - 1));
        // Both ends must be letters throughout, so an empty end, as in "-3-B", or a third dash is
        // refused. "A-3-B" reads A liniuță trei liniuță B.
        if (is_letters(left) && is_letters(right) && middle) {
            out.push_back(
                {normalize_alpha(left) + " liniuță " + *middle + " liniuță " + normalize_alpha(right), LETTERS});
        }
    }
}

// A quarter or a half of a year, "Q1/2026": Q unu două mii douăzeci și șase, as "Q1 2026" reads.
void quarter(std::vector<Weighted> & out, std::string_view text) {
    if (text.size() != 7 || (text[0] != 'Q' && text[0] != 'H')) {
        return;
    }
    const std::optional<common::FiscalPeriod> period = common::fiscal_period(text::decode_utf8(text), 0);
    // The period must fill the span: `end` counts code points and the size tested above counts
    // bytes, and both are 7. Each step depends on the one before, so a `y` with a value means that
    // `period` and `q` have one too.
    const std::optional<std::string> q = period && period->end == 7 ? n0(period->quarter) : std::nullopt;
    const std::optional<std::string> y = q ? n0(period->year) : std::nullopt;
    if (y) {
        out.push_back({period->letters + " " + *q + " " + *y, LETTERS});
    }
}

// A month and a year on a label, "08/2027": august două mii douăzeci și șapte. Without the
// leading zero the slash numbers an act (Legea nr. 31/1990).
void month_year(std::vector<Weighted> & out, std::string_view text) {
    // Nine names are enough, since the field must be a zero and a digit from 1 to 9. The index is
    // that digit less one: "08" gives 7, august.
    static constexpr std::string_view MONTHS[] = {"ianuarie", "februarie", "martie", "aprilie",   "mai",
                                                  "iunie",    "iulie",     "august", "septembrie"};
    // The size comes first, as the tests after it index the text. Only years from 1900 to 2099
    // pass.
    if (text.size() != 7 || text[0] != '0' || text[1] < '1' || text[1] > '9' || text[2] != '/' ||
        (text.substr(3, 2) != "19" && text.substr(3, 2) != "20") || !common::all_ascii_digits(text.substr(3))) {
        return;
    }
    if (const std::optional<std::string> year = n0(text.substr(3))) {
        out.push_back({std::string(MONTHS[text[1] - '1']) + " " + *year, NUMBER_OF_YEAR});
    }
}

// The doses of a day, morning, noon and night, "1-0-1": unu, zero, unu.
void dose_schedule(std::vector<Weighted> & out, std::string_view text) {
    // Three or four doses of one digit each, with a dash between them, make 5 or 7 bytes; digits
    // stand at the even places.
    if (text.size() != 5 && text.size() != 7) {
        return;
    }
    std::string words;
    for (size_t i = 0; i < text.size(); ++i) {
        // The conditional binds more loosely than ||, so both digit bounds belong to the even
        // places and the odd places are tested for the dash alone. A misfit drops the words
        // gathered so far.
        if (i % 2 == 1 ? text[i] != '-' : text[i] < '0' || text[i] > '9') {
            return;
        }
        if (i % 2 == 0) {
            words.append(i > 0 ? ", " : "").append(graph_utils::DIGIT_WORDS[static_cast<size_t>(text[i] - '0')]);
        }
    }
    out.push_back({std::move(words), LETTERS});
}

}  // namespace

// Differs from the step in cardinal(), which calls superscript_power directly and so still reads
// "m²" as m la pătrat.
std::vector<Weighted> superscript_powers(std::string_view text) {
    std::vector<Weighted> out;
    // A metre squared or cubed alone is a unit: pe m².
    if (!common::starts_with(text, "m")) {
        superscript_power(out, text);
    }
    return out;
}

// The prefix letter keeps its case and is followed by a space. One part that cannot be read
// refuses the whole text, so no partial version is returned.
std::optional<std::string> version_words(std::string_view text) {
    std::string prefix;
    if (!text.empty() && (text[0] == 'V' || text[0] == 'v')) {
        prefix = std::string(1, text[0]) + " ";
        text.remove_prefix(1);
    }
    if (text.find('.') == std::string_view::npos) {
        return std::nullopt;
    }
    std::string words = prefix;
    size_t parts = 0;
    size_t at = 0;
    while (true) {
        const size_t dot = text.find('.', at);
        const std::string_view part = text.substr(at, dot == std::string_view::npos ? dot : dot - at);
        // The last of three parts or more may be a build of five digits: 10.0.19045.
        const bool build = dot == std::string_view::npos && parts >= 2 && part.size() == 5;
        // A part has at most four characters unless it is the build. In 10.0.19045 `parts` is 2
        // when the last part is reached, so its five digits pass; in 10.19045 it is 1, and the
        // text is refused.
        const std::optional<std::string> n = part.size() <= 4 || build ? n0(part) : std::nullopt;
        // `parts` goes up only after a part that reads, and a sixth part refuses the text.
        if (!n || ++parts > 5) {
            return std::nullopt;
        }
        if (parts > 1) {
            words.append(" punct ");
        }
        words.append(*n);
        if (dot == std::string_view::npos) {
            break;
        }
        at = dot + 1;
    }
    return parts >= 2 ? std::optional<std::string>(std::move(words)) : std::nullopt;
}

// The letters swapped here take two bytes in UTF-8 in either form, so the reserved size is enough
// for valid text.
std::string normalize_alpha(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = text::next_char(text, i);
        switch (c) {
            case U'Ş':
                c = U'Ș';
                break;
            case U'ş':
                c = U'ș';
                break;
            case U'Ţ':
                c = U'Ț';
                break;
            case U'ţ':
                c = U'ț';
                break;
            default:
                break;
        }
        text::append_utf8(out, c);
    }
    return out;
}

bool is_letters(std::string_view text) {
    // The empty text needs its own test: its run of 0 bytes would equal its size.
    return !text.empty() && letter_run(text, true) == text.size();
}

std::optional<Weighted> formula(std::string_view text) {
    const std::u32string span = text::decode_utf8(text);
    // A formula that covers only the start of the span is refused by the test on `end`.
    const std::optional<common::Formula> formula = common::chemical_formula(span, 0);
    if (!formula || formula->end != span.size()) {
        return std::nullopt;
    }
    // A count that n0 cannot read is kept as written, so the words never lose it.
    const std::string words =
        common::formula_words(*formula, [](const std::string & count) { return n0(count).value_or(count); });
    return Weighted{words + (formula->sign == '+' ? " plus" : formula->sign == '-' ? " minus" : ""), LETTERS};
}

std::optional<Weighted> absolute_value(std::string_view text) {
    // The limits are in bytes and leave one to five between the bars. The sign U+2212 takes three
    // of them, so it leaves room for two digits, where a hyphen leaves room for four.
    if (text.size() < 3 || text.size() > 7 || text.front() != '|' || text.back() != '|') {
        return std::nullopt;
    }
    const std::string_view inner = text.substr(1, text.size() - 2);
    if (inner.size() == 1 && common::is_ascii_letter(static_cast<unsigned char>(inner[0]))) {
        return Weighted{"modulul lui " + std::string(inner), LETTERS};
    }
    const bool minus = common::starts_with(inner, "-") || common::starts_with(inner, "\u2212");
    const std::string_view value = inner.substr(minus ? (inner[0] == '-' ? 1 : 3) : 0);
    // A leading zero is refused, which leaves out "|0|" as well as "|05|".
    const std::optional<std::string> n =
        !value.empty() && value[0] != '0' && common::all_ascii_digits(value) ? n0(value) : std::nullopt;
    if (!n) {
        return std::nullopt;
    }
    return Weighted{(minus ? "modulul lui minus " : "modulul lui ") + *n, LETTERS};
}

// Each step reads the text afresh and none depends on what an earlier one added. Moving a step
// changes only the order of the readings.
std::vector<Weighted> cardinal(std::string_view text) {
    std::vector<Weighted> out;
    if (text.empty()) {
        return out;
    }
    add(out, n0(text), PLAIN);
    // Added beside whatever n0 gave, at the same weight: "007" is zero zero șapte. The digit check
    // also keeps the index into DIGIT_WORDS within 0 to 9.
    if (text.size() >= 2 && text[0] == '0' && common::all_ascii_digits(text)) {
        std::string digits;
        for (const char c : text) {
            if (!digits.empty()) {
                digits.push_back(' ');
            }
            digits.append(graph_utils::DIGIT_WORDS[static_cast<size_t>(c - '0')]);
        }
        out.push_back({std::move(digits), PLAIN});
    }
    // The hyphen and U+2212 are different characters and need a call each; a span starts with one
    // of them at most, so the reading is not doubled.
    prefixed(out, text, "-", "minus", LEADING_MINUS);
    prefixed(out, text, "−", "minus", LEADING_MINUS);
    prefixed(out, text, "~", "aproximativ", OPERATOR);
    prefixed(out, text, "≈", "aproximativ", OPERATOR);
    prefixed(out, text, "±", "plus-minus", OPERATOR);
    prefixed(out, text, "√", "radical din", OPERATOR);
    prefixed(out, text, "+", "plus", OPERATOR);
    // An age or a size and above: «18+» optsprezece plus.
    if (text.size() >= 2 && text.back() == '+') {
        if (const std::optional<std::string> n = n0(text.substr(0, text.size() - 1))) {
            out.push_back({*n + " plus", OPERATOR});
        }
    }
    operators(out, text);
    superscript_power(out, text);
    letters_and_number(out, text);
    // COVID has five letters, one more than the model shape in letters_and_number takes, so it has
    // a step of its own.
    prefixed(out, text, "COVID-", "COVID", LETTERS);
    quarter(out, text);
    month_year(out, text);
    dose_schedule(out, text);
    if (std::optional<Weighted> value = absolute_value(text)) {
        out.push_back(std::move(*value));
    }
    if (std::optional<Weighted> chemical = formula(text)) {
        out.push_back(std::move(*chemical));
    }
    add(out, version_words(text), LETTERS);
    return out;
}

}  // namespace talvex_textnorm::lang::ro::cardinal
