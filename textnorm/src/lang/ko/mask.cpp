// The start masks of the branches: which members may begin at each position of a text,
// computed in two passes the first time a text is seen on a thread.

#include "mod.h"

#include "taggers/date.h"
#include "taggers/electronic.h"
#include "taggers/measure.h"
#include "taggers/money.h"
#include "taggers/punctuation.h"
#include "taggers/telephone.h"
#include "taggers/time.h"
#include "taggers/whitelist.h"

#include "../../text.h"
#include "../common.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::ko {

namespace {

// Bits of Scan::flags, one byte for each position. They are facts about what lies to the right of
// a character, gathered by fill_flags so that fill_masks need not look ahead again from each
// start.
constexpr uint8_t DOTTED = 1;
constexpr uint8_t FRACTION_START = 2;
constexpr uint8_t FRACTION_AHEAD = 4;
constexpr uint8_t UNIT_AFTER_GROUPS = 8;

// Union::candidates tests `1u << member` with an index into BRANCHES, so the values of Member must
// follow the order of that array, and a mask has room for sixteen branches. A set bit only lets a
// tagger run, which still decides what matches; a missing bit silences the branch at that
// position.
constexpr uint16_t bit(Member m) {
    return static_cast<uint16_t>(1u << m);
}

// The branches a character may begin (not consulted at digits).
struct Lead {
    std::array<uint16_t, 128> ascii{};
    // Kept sorted by add, since both add and of find their entry by binary search.
    std::vector<std::pair<char32_t, uint16_t>> other;  // sorted by character

    // The first character of every key of `table`.
    void add_first(uint16_t b, const text::Table & table) {
        for (const text::Row & row : table.rows) {
            size_t i = 0;
            const char32_t c = text::next_char(row.key, i);
            add(b, std::u32string_view(&c, 1));
        }
    }

    void add(uint16_t b, std::u32string_view chars) {
        for (const char32_t c : chars) {
            if (c < 128) {
                // Bits are merged, not replaced, because branches share characters: "-" ends up
                // with CARDINAL, DECIMAL and MEASURE.
                ascii[c] |= b;
                continue;
            }
            auto it = std::lower_bound(other.begin(), other.end(), c,
                                       [](const std::pair<char32_t, uint16_t> & e, char32_t v) { return e.first < v; });
            if (it == other.end() || it->first != c) {
                // Inserting at the lower bound keeps the vector sorted; the new entry starts at 0
                // and gets its bit below.
                it = other.insert(it, {c, 0});
            }
            it->second |= b;
        }
    }

    uint16_t of(char32_t c) const {
        if (c < 128) {
            return ascii[c];
        }
        auto it = std::lower_bound(other.begin(), other.end(), c,
                                   [](const std::pair<char32_t, uint16_t> & e, char32_t v) { return e.first < v; });
        return it != other.end() && it->first == c ? it->second : 0;
    }
};

// Built once, at the first call, and only read afterwards, so threads can share it. digit_mask
// also asks it about a digit, to see whether a whitelist or unit key begins with it.
const Lead & lead() {
    static const Lead table = [] {
        Lead t;
        t.add(bit(CARDINAL), U"-\u2212+");
        t.add(bit(DECIMAL), U"-\u2212\uB9C8");
        // The blanks are here for a date in brackets after a space; other_mask takes the bit away
        // again when no opening bracket follows them.
        t.add(bit(DATE), U"\uAE30(\uFF08 \t\n\r\u00A0");
        t.add_first(bit(DATE), taggers::date::week());
        t.add(bit(TIME), U"\uBC18\uC815\uC790");
        t.add_first(bit(TIME), taggers::time::division_table());
        t.add_first(bit(MONEY), taggers::money::pre());
        t.add(bit(MEASURE), U"-\u2212\uB9C8\u221A");
        t.add(bit(PUNCTUATION), U"\u301C\uFF5E\uBD80");
        t.add(bit(TELEPHONE), U"+(");
        t.add_first(bit(ELECTRONIC), taggers::electronic::cc_cues());
        t.add_first(bit(WHITELIST), taggers::whitelist::table());
        t.add_first(bit(WHITELIST), taggers::measure::unit_table());
        t.add(bit(WHITELIST),
              U"\u2605Q|\u2212\u00BD\u00BC\u00BE\u2153\u2154\u2264\u2265<>#\u2116\u00A7~\u25B2\u25BCdD");
        return t;
    }();
    return table;
}

// The last text seen on this thread with its results: `masks` has one entry per character, `flags`
// one more. `text_ptr` is only compared, never read through, so it may outlive the caller's
// buffer.
struct Scan {
    std::u32string chars;
    std::vector<uint8_t> flags;
    std::vector<uint16_t> masks;
    const char32_t * text_ptr = nullptr;
};

thread_local Scan SCAN;

// Runs from right to left, so each position derives its flags from those of its right neighbour in
// one pass. `flags` must come in with one zeroed entry past the text, which the last character
// reads as its neighbour.
void fill_flags(Chars chars, std::vector<uint8_t> & flags) {
    const size_t len = chars.size();
    // `i` is one past the character handled, so the unsigned counter stops at 1 and never wraps;
    // an empty text skips the loop.
    for (size_t i = len; i >= 1; --i) {
        const char32_t c = chars[i - 1];
        const uint8_t next = flags[i];
        uint8_t f = 0;
        if (!text::is_lattice_space(c)) {
            // A point before an ASCII letter or digit marks itself and everything to its left up
            // to a blank. In "see a.b" the "a" and the point are marked, while "b" and "see" are
            // not.
            f = c == '.' && i < len && is_ascii_alnum(chars[i]) ? DOTTED : next & DOTTED;
        }
        if (c == '/' || (c == U'분' && char_at(chars, i) == U'의')) {
            f |= FRACTION_AHEAD;
        }
        // The mark travels left from the slash or 분의 over characters that may stand in a number or
        // in 마이너스, 과 and 와. Only a digit, a minus sign, 마 or √ may open the fraction: in "마이너스
        // 3/4" both 마 and 3 get FRACTION_START, and the blank merely passes the mark on. Any other
        // character ends it.
        if ((next & FRACTION_AHEAD) != 0) {
            if (is_ascii_digit(c) || is_minus_sign(c) || c == U'마' || c == U'\u221A') {
                f |= FRACTION_AHEAD | FRACTION_START;
            } else if (text::is_lattice_space(c) || text::among(U".과너스와이", c)) {
                f |= FRACTION_AHEAD;
            }
        }
        // Digits and commas that a unit follows: "1,500kg".
        if (is_ascii_digit(c) || (c == ',' && is_ascii_digit(char_at(chars, i)))) {
            // Only the last digit asks for a unit; the characters before it copy the answer. In
            // "1,500kg" the final 0 finds "kg" and the flag reaches the 1 through the comma. In
            // "1, 500kg" the comma has no digit after it, so the 1 stays unmarked.
            const char32_t n = char_at(chars, i);
            if (is_ascii_digit(n) || n == ',') {
                f |= next & UNIT_AFTER_GROUPS;
            } else if (taggers::measure::unit_follows(chars, i)) {
                f |= UNIT_AFTER_GROUPS;
            }
        }
        flags[i - 1] = f;
    }
}

// Whether a range mark and a number that a unit follows come after the digits ending at
// `run_end` ("0–100 km/h").
bool range_before_unit(Chars chars, size_t run_end) {
    const size_t m = skip_space(chars, run_end);
    if (!taggers::punctuation::range_mark(char_at(chars, m))) {
        return false;
    }
    const size_t q = skip_space(chars, m + 1);
    return is_ascii_digit(char_at(chars, q)) && taggers::measure::unit_follows(chars, digit_run_end(chars, q));
}

// Mask of the digit at `k`, where `run_end` is the end of its whole run of digits. `k` may lie
// inside the run, so `run_end - k` counts the digits from here on: in "1500" it is 4 at the first
// digit and 3 at the next. WORD is not given here, as a word stops at digits.
uint16_t digit_mask(Chars chars, size_t k, size_t run_end, bool frac, bool dotted, bool unit_after_groups) {
    const char32_t f = char_at(chars, run_end);
    uint16_t m = bit(CARDINAL);
    if (frac) {
        m |= bit(FRACTION);
    }
    if (f == '-' || f == '.' || f == '/' || f == U'년' || f == U'월' || f == U'일' ||
        starts_with(chars, run_end, U" . ")) {
        m |= bit(DATE);
    }
    // A whitelist key of digits over a slash: "24/7"; a shop's offer: "1+1"; a factorial: "5!";
    // a keycap: "1️⃣".
    if ((f == '/' && (lead().of(chars[k]) & bit(WHITELIST)) != 0) || (f == '+' && run_end - k == 1) || f == '!' ||
        f == 0xFE0F || taggers::whitelist::historic_day(chars, k) || common::fahrenheit_at(chars, k, false, true) ||
        (f == U'°' && common::sided_angle_at(chars, k)) ||
        (text::among(U".,", f) && common::decimal_sided_angle_at(chars, k)) ||
        taggers::whitelist::quarter_of_four_end(chars, k) > k || common::oil_grade_at(chars, k) ||
        (text::among(U"xX", f) && run_end == k + 1 && chars[k] == '0') ||
        (f == '-' && common::cas_number(chars, k, {})) ||
        (f == '.' && taggers::whitelist::dotted_before_particle(chars, k))) {
        m |= bit(WHITELIST);
    }
    if (f == U'분' || f == U'시' || f == U'초' || f == '\'' || f == U'′' ||
        char_at(chars, skip_space(chars, run_end)) == ':') {
        m |= bit(TIME);
    }
    if (f == U'번') {
        m |= bit(ORDINAL);
    }
    // A point after the digits, or after their groups ("2,534.56").
    const size_t groups_end = f == ',' ? common::grouped_number_end(chars, k, ',') : run_end;
    // For "2,534.56" `groups_end` is 5, the place of the point, while `run_end` is 1; the unit
    // tests below therefore look past the decimals from `groups_end + 1`.
    const bool point = char_at(chars, groups_end) == '.';
    if (point) {
        m |= bit(DECIMAL);
    }
    if (taggers::money::appended_possible(chars, k)) {
        m |= bit(MONEY);
    }
    const std::optional<common::RaisedExponent> power = common::raised_exponent(chars, run_end);
    // A unit may follow the groups, the run, a raised exponent, one of 만, 억 and 조, or the decimals
    // with or without such a word. A fraction passes without a unit being looked for, and a range
    // is tried only at the first digit of a run.
    const bool unit = unit_after_groups || taggers::measure::unit_follows(chars, run_end) ||
                      (power && taggers::measure::unit_follows(chars, power->end)) ||
                      (text::among(U"만억조", f) && taggers::measure::unit_follows(chars, run_end + 1)) ||
                      (point && taggers::measure::unit_follows(chars, digit_run_end(chars, groups_end + 1))) ||
                      (point && text::among(U"만억조", char_at(chars, digit_run_end(chars, groups_end + 1))) &&
                       taggers::measure::unit_follows(chars, digit_run_end(chars, groups_end + 1) + 1)) ||
                      (f != '.' && frac) ||
                      ((k == 0 || !is_ascii_digit(chars[k - 1])) && range_before_unit(chars, run_end));
    if (unit) {
        m |= bit(MEASURE);
    }
    // The area code 02 has two digits, where the general test wants three before a hyphen or
    // point.
    const bool seoul = run_end - k == 2 && chars[k] == '0' && chars[k + 1] == '2';
    if (((run_end - k == 3 || seoul) && (f == '-' || f == '.')) || taggers::telephone::nationwide_at(chars, k) ||
        (run_end - k == 4 && f == '-' && (k == 0 || (chars[k - 1] != '-' && !is_ascii_digit(chars[k - 1]))))) {
        m |= bit(TELEPHONE);
    }
    if (dotted || (run_end - k == 4 && (f == '-' || f == ' '))) {
        m |= bit(ELECTRONIC);
    }
    return m;
}

// Mask of a character that is no digit, blanks included, since some ranges and signs are matched
// from the blank before them.
uint16_t other_mask(Chars chars, size_t k, bool frac, bool dotted) {
    const char32_t c = chars[k];
    uint16_t m = static_cast<uint16_t>((frac ? bit(FRACTION) : 0) | lead().of(c));
    if (text::is_lattice_space(c)) {
        const char32_t next = char_at(chars, skip_space(chars, k));
        if (next != '(' && next != U'\uFF08') {
            // Looks past the whole run of blanks: " (" keeps DATE, " a" loses it.
            m &= static_cast<uint16_t>(~bit(DATE));
        }
    } else {
        m |= bit(WORD);
    }
    // The times sign of a size ("30x40cm", "30 x 40").
    if (c == 'x' && k > 0 &&
        (is_ascii_digit(chars[k - 1]) || (k > 1 && chars[k - 1] == ' ' && is_ascii_digit(chars[k - 2])))) {
        m |= bit(WHITELIST);
    }
    const bool dash = c == '-' || c == U'\u2013';
    // A number with a one-syllable counter before a dash, as in "9시-11시", where the character
    // before the dash is no digit.
    const bool after_counter = k >= 2 && is_hangul_syllable(chars[k - 1]) && is_ascii_digit(chars[k - 2]);
    if (((dash || c == '~' || c == ':') && k > 0 &&
         (is_ascii_digit(chars[k - 1]) ||
          (c == '~' && (is_hangul_syllable(chars[k - 1]) || text::among(U")\uFF09", chars[k - 1]))) ||
          (dash && after_counter)) &&
         (is_ascii_digit(char_at(chars, k + 1)) || (c == '~' && (taggers::punctuation::day_period_at(chars, k + 1) ||
                                                                 taggers::punctuation::price_at(chars, k + 1))))) ||
        taggers::punctuation::open_range_at(chars, k) || taggers::punctuation::tilde_after_date_point(chars, k) ||
        taggers::punctuation::word_tilde_at(chars, k) || taggers::punctuation::currency_pair_slash_at(chars, k)) {
        m |= bit(PUNCTUATION);
    }
    if (common::minus_in_equation(chars, k) || common::minus_between_numbers(chars, k) ||
        common::sign_in_equation(chars, k, U"–") || common::division_slash(chars, k) ||
        common::spaced_range(chars, k, common::RISING_POINT_RANGE) ||
        (c == ' ' && common::spaced_falling_pair(chars, k + 1)) || taggers::punctuation::spaced_tilde_at(chars, k) ||
        taggers::punctuation::half_spaced_tilde_at(chars, k) || taggers::punctuation::exchange_rate_at(chars, k) ||
        common::route_arrow(chars, k, is_hangul_syllable)) {
        m |= bit(PUNCTUATION);
    }
    if ((c == '-' && common::fahrenheit_at(chars, k, false, true)) ||
        common::signed_number_at(chars, k, U"\u301C\uFF5E")) {
        m |= bit(WHITELIST);
    }
    // The side letter of an angle written first ("E 126°58′").
    if (text::among(U"NSEW", c) && common::sided_angle_at(chars, k)) {
        m |= bit(WHITELIST);
    }
    // squared_term_end gives back `k` itself when no term is found, hence the comparison;
    // weekday_range_end is read the same way.
    const bool letter_power = common::squared_term_end(chars, k) > k;
    if (taggers::whitelist::weekday_range_end(chars, k) > k || letter_power || common::tag_sign_at(chars, k)) {
        m |= bit(WHITELIST);
    }
    if (dotted) {
        m |= bit(ELECTRONIC);
    }
    return m;
}

// Appends one mask per character, so `masks` must be empty on entry and `flags` already filled.
void fill_masks(Chars chars, const std::vector<uint8_t> & flags, std::vector<uint16_t> & masks) {
    size_t run_end = 0;
    for (size_t k = 0; k < chars.size(); ++k) {
        const bool frac = (flags[k] & FRACTION_START) != 0;
        const bool dotted = (flags[k] & DOTTED) != 0;
        if (is_ascii_digit(chars[k])) {
            // The end is looked up once per run and reused for its other digits, so a long number
            // is not scanned again from each of them.
            if (run_end <= k) {
                run_end = digit_run_end(chars, k);
            }
            masks.push_back(digit_mask(chars, k, run_end, frac, dotted, (flags[k] & UNIT_AFTER_GROUPS) != 0));
        } else {
            masks.push_back(other_mask(chars, k, frac, dotted));
        }
    }
}

}  // namespace

// Called by both Union::candidates and Union::materialize, which must see the same mask at a start
// for the chosen candidate to be found again. `start` must be below the length of the text, or
// `at` throws.
uint16_t mask_at(Chars chars, size_t start) {
    Scan & scan = SCAN;
    // The characters are compared only at start 0, which keeps later lookups cheap. A caller that
    // puts a new text of equal length into the same buffer must therefore ask at 0 first to have
    // the masks computed anew.
    const bool same =
        scan.text_ptr == chars.data() && scan.chars.size() == chars.size() && (start > 0 || Chars(scan.chars) == chars);
    if (!same) {
        scan.text_ptr = chars.data();
        scan.chars.assign(chars);
        // Zeroes every flag and adds the extra entry that fill_flags reads past the last
        // character.
        scan.flags.assign(chars.size() + 1, 0);
        scan.masks.clear();
        fill_flags(chars, scan.flags);
        fill_masks(chars, scan.flags, scan.masks);
    }
    return scan.masks.at(start);
}

}  // namespace talvex_textnorm::lang::ko
