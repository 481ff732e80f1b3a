/*
 * Offers spoken readings for phone and service numbers, plates, postal codes, accounts, flight
 * numbers, long digit runs and listed minutes. Telephone::candidates drives it: it tests the words
 * before the position, then the character at it, and lets a helper append candidates to out.
 * Several context tests return early, so their order decides which readings compete. The helpers
 * keep no state; they share spell for the digit words and tag for the tag text, and may append
 * several overlapping candidates for one number, leaving the choice to the lattice.
 */
#include "telephone.h"

#include "../../fatal.h"
#include "../common.h"
#include "chars.h"
#include "numbers.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::vi::taggers::telephone {

namespace {

// Shared by every reading here except accounts and long runs, so weight alone does not rank one
// cut of a number against another.
constexpr int64_t WEIGHT = 1050000;
// Below every cardinal reading of a long run.
constexpr int64_t LONG_RUN_WEIGHT = 500000;

// A row does two things in international: its spoken form replaces the digit-by-digit spelling of
// the code, and it allows the number to follow the code with no separator.
struct CountryCode {
    std::u32string_view digits;
    std::string_view    spoken;
};
// The array's size is written out, so a new row needs the count raised too.
constexpr std::array<CountryCode, 1> COUNTRY_CODES_LABELS = {{{U"84", "tám tư"}}};

// True for n = 0, and true also when more digits follow. A caller that needs the run to end there
// tests the next character itself, as postal does.
bool digits_at(std::u32string_view chars, size_t from, size_t n) {
    for (size_t i = from; i < from + n; ++i) {
        if (!digit_at(chars, i)) {
            return false;
        }
    }
    return true;
}

// One separator stands for one character: after two spaces in a row the next group would not start
// with a digit, so the reading stops there.
bool separator_at(std::u32string_view chars, size_t i) {
    return i < chars.size() && (chars[i] == U' ' || chars[i] == U'-' || chars[i] == U'.');
}

// The third group is whatever remains: ten digits cut with 4 and 3 give 4-3-3. There must be more
// than first + second digits, or the text ends in a bare comma.
std::string grouped_plain(std::u32string_view digits, size_t first, size_t second) {
    return spell(digits.substr(0, first)) + ", " + spell(digits.substr(first, second)) + ", " +
           spell(digits.substr(first + second));
}

// Filled by position in the brace initialisers, so the order of the fields matters. next_min holds
// for groups after the first, and the totals count only digits that visit walks over, which leaves
// out international's country code.
struct Bounds {
    size_t min_len;
    size_t next_min;
    size_t max_groups;
    size_t min_total;
    size_t max_total;
};

// Every way of cutting the digit groups at `pos` into groups of one to four digits within
// the bounds: `step(end, group text)` for each reading of two groups or more.
template <typename Step>
void visit(std::u32string_view chars, size_t pos, size_t min_len, size_t depth, size_t digits_so_far,
           const Bounds & bounds, const std::string & prefix, Step && step) {
    // With national's bounds, "0912 345 678" takes 0912 (4 digits), 345 (7), then 67 (9) and 678
    // (10). The last two both reach the minimum of nine, so both are reported; a reading may end
    // inside a run of digits.
    for (size_t k = 1; k <= 4; ++k) {
        if (!digit_at(chars, pos + k - 1)) {
            // A longer group would hold this same non-digit, so no further length can work.
            return;
        }
        const size_t total = digits_so_far + k;
        if (k < min_len || total > bounds.max_total) {
            // Too short a group may still grow into a valid one, hence continue and not return.
            continue;
        }
        // Each length starts again from the prefix, so the text of a shorter group does not leak
        // into a longer one.
        std::string text = prefix;
        if (depth > 0) {
            text += ", ";
        }
        text += spell(chars.substr(pos, k));
        const size_t end = pos + k;
        // At depth 0 there is only one group, which is never reported; callers handle unbroken
        // numbers themselves.
        if (depth > 0 && total >= bounds.min_total) {
            step(end, text);
        }
        // Recursion needs a real separator, so an unbroken run is not split into groups here.
        // max_groups bounds the depth.
        if (depth + 1 < bounds.max_groups && separator_at(chars, end)) {
            // step goes down as an lvalue and is not forwarded, because it is called many times.
            visit(chars, end + 1, bounds.next_min, depth + 1, total, bounds, text, step);
        }
    }
}

// An empty country leaves the country_code field out altogether. The number must already be in
// words.
std::string tag(std::string_view country, std::string_view number) {
    std::string text = "telephone { ";
    if (!country.empty()) {
        common::field(text, "country_code", "cộng " + std::string(country));
        text += ' ';
    }
    common::field(text, "number_part", number);
    text += " }";
    return text;
}

// A plate's province as its number is said short: 29 "hai chín", 30 "ba mươi", 51 "năm mốt",
// 15 "mười lăm".
std::string province(char tens, char units) {
    // A leading zero has no tens word, so both digits are read singly.
    if (tens == '0') {
        return std::string(graph_utils::digit_word(tens)) + " " + std::string(graph_utils::digit_word(units));
    }
    std::string out = tens == '1' ? "mười" : std::string(graph_utils::digit_word(tens));
    if (units == '0') {
        return tens == '1' ? out : out + " mươi";
    }
    // Five turns to "lăm" after any tens, but one turns to "mốt" only from twenty on: 11 keeps the
    // plain digit word, 51 does not.
    const std::string_view unit = units == '5'                  ? "lăm"
                                  : units == '1' && tens != '1' ? "mốt"
                                                                : graph_utils::digit_word(units);
    return out + " " + std::string(unit);
}

// A plate: the province's two digits, a series of one or two capitals or a capital and a
// digit, a dash, then three digits, a dot and two, or four or five digits ("29A-123.45",
// "51LD-12345"), the dash maybe left out; the province reads as a number, each other group
// digit by digit.
void plate(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    const auto capital = [&](size_t i) { return i < chars.size() && chars[i] >= U'A' && chars[i] <= U'Z'; };
    if (!digits_at(chars, p, 2) || !capital(p + 2)) {
        return;
    }
    // A first guess from the fourth character alone. It holds if a dash follows the series;
    // otherwise the branch below counts the digits and decides again.
    bool second = capital(p + 3) || digit_at(chars, p + 3);
    size_t dash = p + 3 + (second ? 1 : 0);
    size_t q = dash + 1;
    if (common::char_at(chars, dash) != U'-') {
        // Written without its dash ("51H12345"): four or five digits follow the series; of six
        // the first is the series'.
        size_t run = p + (capital(p + 3) ? 4 : 3);
        // The limit lies past the longest accepted run, so a seventh digit is still counted and
        // the plate refused.
        while (run < p + 11 && digit_at(chars, run)) {
            ++run;
        }
        const size_t digits = run - (capital(p + 3) ? p + 4 : p + 3);
        if (digits < 4 || digits > 6 || (digits == 6 && capital(p + 3))) {
            return;
        }
        // "51H12345" has five digits after H, so the series is H alone and the number 12345.
        // "51H112345" has six, so the series is H1 and the number is again 12345.
        second = capital(p + 3) || digits == 6;
        dash = p + 3 + (second ? 1 : 0);
        // There is no dash to step over, so the number starts where the dash would have been.
        q = dash;
    }
    if (!digits_at(chars, q, 3)) {
        return;
    }
    std::string text = province(static_cast<char>(chars[p]), static_cast<char>(chars[p + 1])) + " " +
                       text::encode_utf8(chars.substr(p + 2, 1));
    if (second) {
        text +=
            " " + (digit_at(chars, p + 3) ? spell(chars.substr(p + 3, 1)) : text::encode_utf8(chars.substr(p + 3, 1)));
    }
    size_t end = 0;
    // Only a dashed plate gets here: without the dash, at least four digits are known to start at
    // q, so q + 3 holds a digit and not a dot.
    if (common::char_at(chars, q + 3) == U'.' && digits_at(chars, q + 4, 2)) {
        text += ", " + spell(chars.substr(q, 3)) + ", " + spell(chars.substr(q + 4, 2));
        end = q + 6;
    } else {
        end = q + 3;
        while (end < q + 5 && digit_at(chars, end)) {
            ++end;
        }
        // Three digits with neither a dot and two more nor a fourth digit make no plate.
        if (end == q + 3) {
            return;
        }
        text += ", " + spell(chars.substr(q, end - q));
    }
    // Refuses a plate that is only the front of something longer, such as one followed by a letter
    // or by a dot and a digit. A closing full stop is allowed.
    if (!common::is_alphanumeric(common::char_at(chars, end)) &&
        !(common::char_at(chars, end) == U'.' && digit_at(chars, end + 1))) {
        out.push_back({tag({}, text), end, WEIGHT, 0});
    }
}

void national(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    // A number dialled abroad after "00" holds its country's code too ("0044 20 7946 0958").
    const size_t most = chars.substr(p, 2) == U"00" ? 15 : 11;
    // Groups of two to four digits, at most five groups, nine digits or more in all. "0044 20 7946
    // 0958" has 14 digits and fits only under the higher limit.
    visit(chars, p, 2, 0, 0, Bounds{2, 2, 5, 9, most}, std::string(), [&](size_t end, const std::string & text) {
        out.push_back({tag({}, text), end, WEIGHT, 0});
    });
    // Unbroken numbers, which visit does not split: ten digits as 4-3-3, eleven as 3-4-4. A run of
    // eleven passes both tests and yields both candidates.
    if (digits_at(chars, p, 10)) {
        out.push_back({tag({}, grouped_plain(chars.substr(p, 10), 4, 3)), p + 10, WEIGHT, 0});
    }
    if (digits_at(chars, p, 11)) {
        out.push_back({tag({}, grouped_plain(chars.substr(p, 11), 3, 4)), p + 11, WEIGHT, 0});
    }
}

void international(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    // Tries codes of one to three digits after the plus. For "+84 912 345 678", k = 1 gives
    // nothing, since 8 is unlisted and no separator follows it; k = 2 finds the listed 84, and k =
    // 3 stops at the space.
    for (size_t k = 1; k <= 3; ++k) {
        const size_t e = p + 1 + k;
        if (e > chars.size() || !digits_at(chars, p + 1, k)) {
            return;
        }
        const std::u32string_view code = chars.substr(p + 1, k);
        std::string country;
        bool listed = false;
        for (const CountryCode & row : COUNTRY_CODES_LABELS) {
            if (row.digits == code) {
                country = std::string(row.spoken);
                listed = true;
            }
        }
        if (!listed) {
            country = spell(code);
        }
        if (separator_at(chars, e)) {
            visit(chars, e + 1, 1, 0, 0, Bounds{1, 1, 6, 6, 12}, std::string(),
                  [&](size_t end, const std::string & text) { out.push_back({tag(country, text), end, WEIGHT, 0}); });
            // The number as one unbroken group, which visit does not report. Digit n stands at e +
            // n because the separator is at e; each length from 6 to 12 that the run reaches gets
            // its own candidate.
            for (size_t n = 1; n <= 12 && digit_at(chars, e + n); ++n) {
                if (n >= 6) {
                    out.push_back({tag(country, spell(chars.substr(e + 1, n))), e + 1 + n, WEIGHT, 0});
                }
            }
        }
        // Without a separator, only a listed code shows where the number begins.
        if (!listed) {
            continue;
        }
        // Nine digits read 3-3-3 and ten read 2-4-4; as the end of the run is not tested, ten
        // digits give both.
        if (digits_at(chars, e, 9)) {
            out.push_back({tag(country, grouped_plain(chars.substr(e, 9), 3, 3)), e + 9, WEIGHT, 0});
        }
        if (digits_at(chars, e, 10)) {
            out.push_back({tag(country, grouped_plain(chars.substr(e, 10), 2, 4)), e + 10, WEIGHT, 0});
        }
    }
}

void parenthesized(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    // The bracket must close right after the digits, so at most one value of a matches. In "(024)
    // 3825 1234" a is 3 and b is 4, while c gives both 123 and 1234.
    for (size_t a = 2; a <= 4; ++a) {
        if (!digits_at(chars, p + 1, a) || p + 1 + a >= chars.size() || chars[p + 1 + a] != U')') {
            continue;
        }
        size_t q = p + 2 + a;
        if (separator_at(chars, q)) {
            ++q;
        }
        for (size_t b = 3; b <= 4; ++b) {
            if (!digits_at(chars, q, b) || !separator_at(chars, q + b)) {
                continue;
            }
            const size_t s = q + b + 1;
            const std::string head = spell(chars.substr(p + 1, a)) + ", " + spell(chars.substr(q, b)) + ", ";
            for (size_t c = 3; c <= 4; ++c) {
                if (digits_at(chars, s, c)) {
                    out.push_back({tag({}, head + spell(chars.substr(s, c))), s + c, WEIGHT, 0});
                }
            }
        }
    }
}

// Service numbers: 1800 or 1900 and four or six digits ("1900 1234", "1800 123 456").
void service(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    // Near the end of the text substr returns fewer than four characters, and the comparison then
    // fails.
    const std::u32string_view head = chars.substr(p, 4);
    if (head != U"1800" && head != U"1900") {
        return;
    }
    const size_t q = separator_at(chars, p + 4) ? p + 5 : p + 4;
    const std::string words = spell(head) + ", ";
    for (const size_t n : {4, 6}) {
        // The run must end here, so 1900 with five digits after it is not read as a shorter
        // service number.
        if (digits_at(chars, q, n) && !digit_at(chars, q + n)) {
            out.push_back({tag({}, words + spell(chars.substr(q, n))), q + n, WEIGHT, 0});
        }
    }
    if (digits_at(chars, q, 3) && separator_at(chars, q + 3) && digits_at(chars, q + 4, 3) && !digit_at(chars, q + 7)) {
        out.push_back(
            {tag({}, words + spell(chars.substr(q, 3)) + ", " + spell(chars.substr(q + 4, 3))), q + 7, WEIGHT, 0});
    }
}

// Words of calling before a number.
constexpr std::u32string_view CALL_WORDS[] = {U"gọi ", U"Gọi ", U"tổng đài ", U"Tổng đài "};

// A postal code of five or six digits after its name.
void postal(std::u32string_view chars, size_t p, std::vector<lattice::Candidate> & out) {
    for (const size_t n : {5, 6}) {
        if (digits_at(chars, p, n) && !digit_at(chars, p + n)) {
            out.push_back({tag({}, spell(chars.substr(p, n))), p + n, WEIGHT, 0});
        }
    }
}

bool emergency_digits_at(std::u32string_view chars, size_t p) {
    const char32_t last = common::char_at(chars, p + 2);
    return chars.substr(p, 2) == U"11" && last >= U'1' && last <= U'5' && !digit_at(chars, p + 3);
}

bool called_at(std::u32string_view chars, size_t p) {
    return std::any_of(std::begin(CALL_WORDS), std::end(CALL_WORDS), [&](std::u32string_view word) {
        return p >= word.size() && chars.substr(p - word.size(), word.size()) == word;
    });
}

// An emergency line, 111 to 115, after a word of calling and one space ("gọi 115"), or after
// such a line and "hoặc" ("gọi 113 hoặc 114").
bool emergency_line_at(std::u32string_view chars, size_t p) {
    // OR carries its own spaces, and the 3 added to its length covers the earlier emergency
    // number.
    constexpr std::u32string_view OR = U" hoặc ";
    if (!emergency_digits_at(chars, p)) {
        return false;
    }
    // Start of the earlier number: in "gọi 113 hoặc 114", p is 13 and q is 4. min keeps the
    // unsigned subtraction from wrapping, and the length test below keeps a clamped q from being
    // used. The look back covers one "hoặc" only.
    const size_t q = p - std::min(p, OR.size() + 3);
    return called_at(chars, p) || (p >= OR.size() + 3 && chars.substr(p - OR.size(), OR.size()) == OR &&
                                   emergency_digits_at(chars, q) && called_at(chars, q));
}

}  // namespace

bool after_postal_word(std::u32string_view chars, size_t p) {
    for (std::u32string_view word : {U"bưu chính ", U"bưu điện ", U"bưu chính: ", U"bưu điện: "}) {
        if (p >= word.size() && chars.substr(p - word.size(), word.size()) == word) {
            return true;
        }
    }
    return false;
}

// Returns the index just after a minute of one to three digits, or 0 for none; a hit is never 0,
// since at least one digit was passed. The character at e belongs to the minute too, so the caller
// ends its candidate at e + 1.
size_t listed_minute_end(std::u32string_view chars, size_t p) {
    size_t e = p;
    while (e < chars.size() && e - p < 3 && digit_at(chars, e)) {
        ++e;
    }
    // The tests on e + 1 look beyond that character: a letter, a digit or a second quote or prime
    // there refuses the minute.
    if (e == p || chars[p] == U'0' || (p > 0 && common::is_alphanumeric(chars[p - 1])) ||
        common::is_alphanumeric(common::char_at(chars, e + 1)) ||
        text::among(U"'\"\u2032\u2033", common::char_at(chars, e + 1)) ||
        !common::listed_minute(chars, p, e, {U"và"})) {
        return 0;
    }
    return e;
}

bool after_account_word(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"tài khoản", U"STK", U"CCCD", U"CMND", U"CCCD số", U"CMND số"};
    // Steps back over the space and a colon before it, so "STK 123" and "STK: 123" both leave at
    // just past the word. The space itself is required by the return below.
    const size_t at = p - (p > 0 && chars[p - 1] == U' ' ? 1 : 0) - (p > 1 && chars[p - 2] == U':' ? 1 : 0);
    return p > 0 && chars[p - 1] == U' ' &&
           std::any_of(std::begin(WORDS), std::end(WORDS), [&](std::u32string_view word) {
               return at >= word.size() && chars.substr(at - word.size(), word.size()) == word &&
                      (at == word.size() || !common::is_alphanumeric(chars[at - word.size() - 1]));
           });
}

bool after_plate_word(std::u32string_view chars, size_t p) {
    static constexpr std::u32string_view WORDS[] = {U"biển",        U"biển số",        U"biển số:",       U"biển số xe",
                                                    U"biển số xe:", U"biển kiểm soát", U"biển kiểm soát:"};
    return std::any_of(std::begin(WORDS), std::end(WORDS),
                       [&](std::u32string_view word) { return common::word_before_either_case(chars, p, word); }) ||
           common::word_before(chars, p, U"BKS") || common::word_before(chars, p, U"BKS:");
}

bool after_aircraft_maker(std::u32string_view chars, size_t p) {
    constexpr std::u32string_view MAKER = U"Boeing ";
    return p >= MAKER.size() && chars.substr(p - MAKER.size(), MAKER.size()) == MAKER;
}

bool after_flight_code(std::u32string_view chars, size_t p) {
    // The code starts two characters back, or three when a space parts it from the number. min
    // keeps the subtraction from wrapping near the start of the text.
    const size_t code = p - std::min<size_t>(p, common::char_at(chars, p - 1) == U' ' ? 3 : 2);
    const auto code_char = [&](size_t i) {
        const char32_t c = chars[i];
        return (c >= U'A' && c <= U'Z') || common::is_ascii_digit(c);
    };
    // p < 2 is tested first, as it guards the indexing in code_char. The code may hold one digit
    // but not two.
    if (p < 2 || !code_char(code) || !code_char(code + 1) ||
        (common::is_ascii_digit(chars[code]) && common::is_ascii_digit(chars[code + 1]))) {
        return false;
    }
    return common::word_before_either_case(chars, code, U"chuyến bay");
}

// True only at the first digit of a run, so its tail is not offered again. After a waybill word
// eight digits are enough; elsewhere it takes thirteen.
bool long_run_at(std::u32string_view chars, size_t p) {
    if (p > 0 && digit_at(chars, p - 1)) {
        return false;
    }
    for (std::u32string_view word : {U"vận đơn ", U"vận đơn: ", U"Vận đơn ", U"Vận đơn: "}) {
        if (p >= word.size() && chars.substr(p - word.size(), word.size()) == word && digits_at(chars, p, 8)) {
            return true;
        }
    }
    return digits_at(chars, p, 13);
}

std::string spell(std::u32string_view digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Callers must check their digits beforehand: any other character here goes to fatal and
        // is not skipped.
        if (!common::is_ascii_digit(digits[i])) {
            fatal("vi: a telephone digit that is no digit");
        }
        if (i > 0) {
            out += ' ';
        }
        out += graph_utils::digit_word(static_cast<char>(digits[i]));
    }
    return out;
}

void Telephone::candidates(std::u32string_view chars, size_t position, std::vector<lattice::Candidate> & out) const {
    if (position >= chars.size()) {
        return;
    }
    if (after_postal_word(chars, position)) {
        postal(chars, position, out);
        // Returns even if no postal code was found, so no other telephone reading is offered after
        // a postal word.
        return;
    }
    if ((after_aircraft_maker(chars, position) || emergency_line_at(chars, position)) &&
        digits_at(chars, position, 3) && !digit_at(chars, position + 3)) {
        out.push_back({tag({}, spell(chars.substr(position, 3))), position + 3, WEIGHT, 0});
        return;
    }
    if (const size_t minute = listed_minute_end(chars, position)) {
        const std::string digits = text::encode_utf8(chars.substr(position, minute - position));
        std::string words;
        // Read as a cardinal after "phút", and written as a bare name field without the telephone
        // tag. If the cardinal cannot be spelled nothing is added, yet the position is still
        // finished.
        if (graph_utils::spell_cardinal_digits(digits.data(), digits.size(), words)) {
            std::string text;
            common::field(text, "name", common::nbsp_for_blanks("phút " + words));
            out.push_back({std::move(text), minute + 1, WEIGHT, 0});
        }
        return;
    }
    // No return follows, nor after the account test: the later readings are still offered beside
    // these.
    if (after_plate_word(chars, position)) {
        plate(chars, position, out);
    }
    if (after_account_word(chars, position)) {
        size_t end = position;
        while (digit_at(chars, end)) {
            ++end;
        }
        if (end - position >= 8 && end - position <= 16 && !common::is_alphanumeric(common::char_at(chars, end))) {
            out.push_back({tag({}, spell(chars.substr(position, end - position))), end, LONG_RUN_WEIGHT, 0});
        }
    }
    if (after_flight_code(chars, position)) {
        size_t end = position;
        while (end < position + 5 && digit_at(chars, end)) {
            ++end;
        }
        // The scan stops after five digits, and reaching that limit refuses the number, so at most
        // four are read.
        if (end < position + 5 && !common::is_alphanumeric(common::char_at(chars, end))) {
            out.push_back({tag({}, spell(chars.substr(position, end - position))), end, WEIGHT, 0});
        }
        return;
    }
    if (long_run_at(chars, position)) {
        size_t end = position;
        while (digit_at(chars, end)) {
            ++end;
        }
        out.push_back({tag({}, spell(chars.substr(position, end - position))), end, LONG_RUN_WEIGHT, 0});
    }
    // Reached after a long run as well: thirteen digits starting with 0 get the long reading and
    // also national's ten- and eleven-digit ones.
    switch (chars[position]) {
    case U'0':
        national(chars, position, out);
        break;
    case U'+':
        international(chars, position, out);
        break;
    case U'(':
        parenthesized(chars, position, out);
        break;
    case U'1':
        service(chars, position, out);
        break;
    default:
        break;
    }
}

}  // namespace talvex_textnorm::lang::vi::taggers::telephone
