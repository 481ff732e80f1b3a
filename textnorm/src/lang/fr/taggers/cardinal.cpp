/*
 * Turns runs of digits, plain or grouped, into French number words and offers them as cardinal
 * tokens at a text position. `generate` picks the prefixes worth trying and passes each to
 * `reading_into`, which tries the exact grammar (`w_exact`, chosen by digit count) and then the
 * looser readings of `first_num`. Both rest on the same readers for hundreds and thousands, with
 * scale words laid over them. Readers append to one `lazy::Out` and may fail halfway, so a caller
 * saves a mark and cuts back to it before trying another. The word tables are built once, and the
 * digits after a scale word sit in buffers kept per thread.
 */
#include "cardinal.h"

#include "../../common.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::fr::taggers::cardinal {

namespace {

using Slots = std::array<std::optional<std::string>, 10>;

// The value of each one-digit key in its digit's slot; the first row wins.
Slots by_digit(const std::vector<text::Row> & rows) {
    Slots slots;
    for (const text::Row & row : rows) {
        const std::u32string key = text::decode_utf8(row.key);
        if (key.size() == 1 && is_ascii_digit(key[0]) && !slots[key[0] - '0']) {
            slots[key[0] - '0'] = row.value;
        }
    }
    return slots;
}

// Only the first row of a key counts. A key with no row gives no value, and `write` then fails the
// reading instead of adding an empty word.
std::optional<std::string> value_of(const text::Table & table, std::string_view key) {
    for (const text::Row & row : table.exact(key)) {
        return row.value;
    }
    return std::nullopt;
}

// The tens are split into families because each joins its unit in its own way: `tens` and `eighty`
// take a digit word, `seventy` and `ninety` a teen. `w_double` asks them in the order `tens`,
// `seventy`, `eighty`, `ninety`, so a tens digit filled in two families reads by the earlier one.
struct Words {
    std::optional<std::string> zero;
    Slots                      digits;
    Slots                      teens;
    std::optional<std::string> ten;
    Slots                      tens;
    Slots                      seventy;
    Slots                      eighty;
    Slots                      ninety;
};

Words build_words() {
    Words w;
    w.zero = value_of(common::embedded_table("fr-cardinal-zero.tsv"), "0");
    w.digits = by_digit(common::embedded_table("fr-cardinal-digit.tsv").rows);
    for (const text::Row & row : common::embedded_table("fr-cardinal-teens.tsv").rows) {
        // The second character of the key picks the slot: "15" fills slot 5. Slot 0 is not read by
        // `w_double`, which takes `ten` for 10 and writes "-dix" itself for 70 and 90.
        if (row.key.size() == 2 && row.key[0] == '1' && is_ascii_digit(static_cast<unsigned char>(row.key[1])) &&
            !w.teens[row.key[1] - '0']) {
            w.teens[row.key[1] - '0'] = row.value;
        }
    }
    w.ten = value_of(common::embedded_table("fr-cardinal-ten.tsv"), "10");
    w.tens = by_digit(common::embedded_table("fr-cardinal-tens.tsv").rows);
    w.seventy = by_digit(common::embedded_table("fr-cardinal-seventy.tsv").rows);
    w.eighty = by_digit(common::embedded_table("fr-cardinal-eighty.tsv").rows);
    w.ninety = by_digit(common::embedded_table("fr-cardinal-ninety.tsv").rows);
    return w;
}

// Built on the first call, with concurrent first calls waiting for it. Afterwards it is only read,
// so references to its words stay good while readers run.
const Words & words() {
    static const Words WORDS = build_words();
    return WORDS;
}

// The result is a reference, so a non-digit needs a lasting empty optional to refer to. The test
// also keeps `c - '0'` inside the ten slots.
const std::optional<std::string> & slot(const Slots & slots, char32_t c) {
    static const std::optional<std::string> NONE_WORD;
    return is_ascii_digit(c) ? slots[c - '0'] : NONE_WORD;
}

const std::optional<std::string> & teen(char32_t c) {
    return slot(words().teens, c);
}

bool write(const std::optional<std::string> & word, lazy::Out & out) {
    if (!word) {
        return false;
    }
    out.push_str(*word);
    return true;
}

// An empty slice is false, so callers that cut off a head or a group need no length test of their
// own.
bool all_digits(std::u32string_view chars) {
    for (char32_t c : chars) {
        if (!is_ascii_digit(c)) {
            return false;
        }
    }
    return !chars.empty();
}

// The digits after the leading group, read in groups of at least three digits, each
// group after one optional space; false for a bad group or more than `max_digits`.
bool scale_rest(std::u32string_view rest, size_t max_digits, std::u32string & collected, size_t & groups) {
    collected.clear();
    groups = 0;
    size_t i = 0;
    while (i < rest.size()) {
        // At most one space is skipped. A second space, or one at the very end, leaves a run of
        // zero digits, which the test on `count` rejects.
        if (rest[i] == ' ') {
            ++i;
        }
        const size_t start = i;
        while (i < rest.size() && is_ascii_digit(rest[i])) {
            if (collected.size() == max_digits) {
                return false;
            }
            collected.push_back(rest[i++]);
        }
        const size_t count = i - start;
        if (count < 3 || (i < rest.size() && rest[i] != ' ')) {
            return false;
        }
        // An unbroken run counts for each whole triple in it: "234567" gives 2, as "234 567" does.
        // A run of four or five digits counts for one only, which lets callers notice uneven
        // groups through the total.
        groups += count / 3;
    }
    return true;
}

// `digits` without its leading zeros; false when more than `max_zeros` of them.
bool strip_zeros(std::u32string & digits, size_t max_zeros) {
    // On failure `digits` is left as it was. A string of zeros within the limit comes back empty,
    // which callers take as a round number with nothing after the scale word.
    size_t zeros = 0;
    while (zeros < digits.size() && digits[zeros] == '0') {
        ++zeros;
    }
    if (zeros > max_zeros) {
        return false;
    }
    digits.erase(0, zeros);
    return true;
}

// The head of a scale reading over `lead` leading digits: "un million", "trois
// milliards", "douze millions".
bool scale_head(std::u32string_view lead, std::string_view singular, std::string_view plural, lazy::Out & out) {
    if (lead.size() == 1 && lead[0] == '1') {
        out.push_str("un ");
        out.push_str(singular);
        return true;
    }
    // Two or three digits keep their plural s here, as `plural` stays true: 200 gives "deux cents
    // millions", whereas before "mille" it is "deux cent".
    if (lead.size() == 1 ? !write(digit(lead[0]), out) : !w_to_hundreds_no_one(lead, out)) {
        return false;
    }
    out.push(' ');
    out.push_str(plural);
    return true;
}

// How many groups of three digits must follow the lead under each scale word; the digits they
// stand for are three times that, so a million has 2 groups and 6 digits. The values also index
// the buffers of `exact_rest_buffer`, and MILLIARD_GROUPS decides whether a rest may hold a
// smaller scale.
constexpr size_t MILLION_GROUPS = 2;
constexpr size_t MILLIARD_GROUPS = 3;
constexpr size_t BILLION_GROUPS = 4;
constexpr size_t BILLIARD_GROUPS = 5;
constexpr size_t TRILLION_GROUPS = 6;
constexpr size_t TRILLIARD_GROUPS = 7;
// The longest digit strings `to_thousands_no_one` and a million reading (up to three
// leading digits, six zeros, six more digits) can read.
constexpr size_t LONGEST_THOUSANDS = 6;
constexpr size_t LONGEST_MILLION = 3 + 6 + LONGEST_THOUSANDS;
// The longest digit string an exact reading covers: up to trilliards.
constexpr size_t LONGEST_EXACT = 24;

// Spaces are not counted, so a result below `chars.size()` means the number is grouped.
size_t digit_count(std::u32string_view chars) {
    size_t j = 0;
    for (char32_t c : chars) {
        j += is_ascii_digit(c) ? 1 : 0;
    }
    return j;
}

}  // namespace

const std::optional<std::string> & digit(char32_t c) {
    return slot(words().digits, c);
}

// The family of the tens digit sets the joint. With a unit of 1, `tens` gives " et un" and
// `seventy` " et onze", but `eighty` and `ninety` take only a hyphen. A tens digit with no word in
// any family fails with nothing written.
bool w_double(char32_t t, char32_t u, lazy::Out & out, bool plural) {
    if (!is_ascii_digit(t) || !is_ascii_digit(u)) {
        return false;
    }
    const Words & w = words();
    if (t == '1') {
        return write(u == '0' ? w.ten : teen(u), out);
    }
    if (const std::optional<std::string> & tens = slot(w.tens, t)) {
        if (u == '0') {
            out.push_str(*tens);
            return true;
        }
        if (u == '1') {
            out.push_str(*tens);
            out.push_str(" et un");
            return true;
        }
        if (!digit(u)) {
            return false;
        }
        out.push_str(*tens);
        out.push('-');
        out.push_str(*digit(u));
        return true;
    }
    if (const std::optional<std::string> & seventy = slot(w.seventy, t)) {
        if (u == '0') {
            out.push_str(*seventy);
            out.push_str("-dix");
            return true;
        }
        if (u == '1') {
            out.push_str(*seventy);
            out.push_str(" et onze");
            return true;
        }
        if (!teen(u)) {
            return false;
        }
        out.push_str(*seventy);
        out.push('-');
        out.push_str(*teen(u));
        return true;
    }
    if (const std::optional<std::string> & eighty = slot(w.eighty, t)) {
        // The word goes out before the unit is known to have one, so a false return from here
        // leaves text behind. The s belongs to a bare eighty alone, and only where `plural` allows
        // it: 80 has it, 81 does not, nor does the 80 of 80 000.
        out.push_str(*eighty);
        if (u == '0') {
            if (plural) {
                out.push('s');
            }
            return true;
        }
        out.push('-');
        return write(digit(u), out);
    }
    if (const std::optional<std::string> & ninety = slot(w.ninety, t)) {
        out.push_str(*ninety);
        if (u == '0') {
            out.push_str("-dix");
            return true;
        }
        out.push('-');
        return write(teen(u), out);
    }
    return false;
}

bool w_hundreds_parts(char32_t t, char32_t u, lazy::Out & out, bool plural) {
    out.push(' ');
    // A tens digit of zero leaves a lone unit after "cent", so 305 takes its 5 straight from
    // `digit`.
    return t != '0' ? w_double(t, u, out, plural) : write(digit(u), out);
}

// Reads three characters without a length test, so the slice must hold them. A leading 1 gives
// "cent" with no "un" before it. The s of "cents" needs both a round number and `plural`: 200 has
// it, 201 does not. For 280, `plural` is passed on and decides the s of the eighty instead.
bool w_hundreds(std::u32string_view chars, lazy::Out & out, bool plural) {
    const char32_t h = chars[0];
    const char32_t t = chars[1];
    const char32_t u = chars[2];
    if (!is_ascii_digit(t) || !is_ascii_digit(u)) {
        return false;
    }
    const bool round = t == '0' && u == '0';
    if (h == '1') {
        out.push_str("cent");
        return round || w_hundreds_parts(t, u, out, plural);
    }
    if (!write(digit(h), out)) {
        return false;
    }
    if (round) {
        out.push_str(plural ? " cents" : " cent");
        return true;
    }
    out.push_str(" cent");
    return w_hundreds_parts(t, u, out, plural);
}

bool w_to_hundreds_no_one(std::u32string_view chars, lazy::Out & out, bool plural) {
    switch (chars.size()) {
    case 3:
        return w_hundreds(chars, out, plural);
    case 2:
        return w_double(chars[0], chars[1], out, plural);
    case 1:
        // A lone 1 is refused because its wording depends on the place, and callers settle it
        // first: "un" in `w_small`, "mille" with no number in `w_thousands`, "et un" after a scale
        // word.
        return chars[0] != '1' && write(digit(chars[0]), out);
    default:
        return false;
    }
}

bool w_small(std::u32string_view chars, lazy::Out & out) {
    if (chars.size() == 1 && chars[0] == '1') {
        out.push_str("un");
        return true;
    }
    if (chars.size() == 1 && chars[0] == '0') {
        return write(words().zero, out);
    }
    return w_to_hundreds_no_one(chars, out);
}

bool w_thousands(std::u32string_view chars, lazy::Out & out) {
    const size_t n = chars.size();
    if (n <= 3 || !all_digits(chars.substr(n - 3))) {
        return false;
    }
    const char32_t h = chars[n - 3];
    const char32_t t = chars[n - 2];
    const char32_t u = chars[n - 1];
    // The split is made from the right: the last three characters are the final group, and one
    // space before them is left out of the head. "12 345" has n = 6 and a space at index 2, so a =
    // 2; "12345" has n = 5 and no space, so a = 2 again.
    const size_t a = chars[n - 4] == ' ' ? n - 4 : n - 3;
    // The thousands are read by w_to_hundreds_no_one, which reads at most three digits: a
    // longer head fails there anyway, and is refused before it is scanned.
    if (a < 1 || a > 3 || !all_digits(chars.substr(0, a))) {
        return false;
    }
    const bool bare = a == 1 && chars[0] == '1';
    if (bare) {
        out.push_str("mille");
    } else {
        if (!w_to_hundreds_no_one(chars.substr(0, a), out, false)) {
            return false;
        }
        out.push_str(" mille");
    }
    if (h == '0' && t == '0' && u == '0') {
        return true;
    }
    out.push(' ');
    if (h != '0') {
        return w_hundreds(chars.substr(n - 3), out);
    }
    if (t != '0') {
        return w_double(t, u, out);
    }
    // Only a bare "mille" joins a final one with "et": 1001 gives "mille et un", while 2001 falls
    // through to the plain digit word.
    if (bare && u == '1') {
        out.push_str("et un");
        return true;
    }
    return write(digit(u), out);
}

// The digits after the lead of an exact scale reading, kept by the thread as `rest_buffer`
// is: each scale reading runs inside a larger scale's, never inside another of its own.
std::u32string & exact_rest_buffer(size_t groups) {
    // The caller's view of its buffer is still being read while a nested reading runs, so the
    // nested one must land in another slot or it would clear its own input. It does, as the rest
    // is always too short for the same scale: after a milliard at most 9 digits remain, a million
    // reading at most.
    thread_local std::array<std::u32string, TRILLIARD_GROUPS + 1> buffers;
    return buffers[std::min(groups, TRILLIARD_GROUPS)];
}

bool w_scale_exact(std::u32string_view chars, size_t groups, size_t digits, std::string_view singular,
                   std::string_view plural, size_t lead, lazy::Out & out) {
    if (chars.size() < lead || !all_digits(chars.substr(0, lead)) || chars.size() == lead) {
        return false;
    }
    std::u32string & rest = exact_rest_buffer(groups);
    size_t counted = 0;
    // `w_exact` sets `lead` so that exactly `digits` digits remain. Asking for `groups` whole
    // triples among them forces each run to a multiple of three: "1 2345 67890" has lead 1 and
    // runs of 4 and 5, which count as 2 groups, not 3, and is refused. For "2 000 045" the rest is
    // "000045" with 2 groups, cut to "45" and read after "millions".
    if (!scale_rest(chars.substr(lead), std::max<size_t>(12, digits), rest, counted) || counted < groups) {
        return false;
    }
    if (!scale_head(chars.substr(0, lead), singular, plural, out) || !strip_zeros(rest, digits)) {
        return false;
    }
    if (rest.empty()) {
        return true;
    }
    out.push(' ');
    if (rest.size() == 1 && rest[0] == '1') {
        out.push_str("et un");
        return true;
    }
    // From a milliard up, the rest can need a scale word of its own, so it goes back to `w_exact`
    // with its new length. Dropped zeros lower the scale: 5 000 001 200 leaves "1200", read as
    // thousands. After a million at most six digits remain, so hundreds and thousands are enough.
    if (groups >= MILLIARD_GROUPS) {
        return rest.size() > 3 ? w_exact(rest, rest.size(), out) : w_to_hundreds_no_one(rest, out);
    }
    const size_t mark = out.size();
    if (w_to_hundreds_no_one(rest, out)) {
        return true;
    }
    out.truncate(mark);
    return w_thousands(rest, out);
}

// `j` counts digits while `chars` may also hold spaces. Each range spans three digit counts, which
// makes the lead one to three digits long: "12 345 678" has j = 8, so a lead of 2 and a rest of "
// 345 678". The ranges do not overlap, so one reading at most is tried and no mark is needed here.
bool w_exact(std::u32string_view chars, size_t j, lazy::Out & out) {
    if (j >= 1 && j <= 3) {
        return w_small(chars, out);
    }
    if (j >= 4 && j <= 6) {
        return w_thousands(chars, out);
    }
    if (j >= 7 && j <= 9) {
        return w_scale_exact(chars, MILLION_GROUPS, 6, "million", "millions", j - 6, out);
    }
    if (j >= 10 && j <= 12) {
        return w_scale_exact(chars, MILLIARD_GROUPS, 9, "milliard", "milliards", j - 9, out);
    }
    if (j >= 13 && j <= 15) {
        return w_scale_exact(chars, BILLION_GROUPS, 12, "billion", "billions", j - 12, out);
    }
    if (j >= 16 && j <= 18) {
        return w_scale_exact(chars, BILLIARD_GROUPS, 15, "billiard", "billiards", j - 15, out);
    }
    if (j >= 19 && j <= 21) {
        return w_scale_exact(chars, TRILLION_GROUPS, 18, "trillion", "trillions", j - 18, out);
    }
    if (j >= 22 && j <= LONGEST_EXACT) {
        return w_scale_exact(chars, TRILLIARD_GROUPS, 21, "trilliard", "trilliards", j - 21, out);
    }
    return false;
}

// A lone 1 fails both ways, so a caller has to word it beforehand.
bool to_thousands_no_one(std::u32string_view chars, lazy::Out & out) {
    const size_t mark = out.size();
    if (w_to_hundreds_no_one(chars, out)) {
        return true;
    }
    out.truncate(mark);
    return w_thousands(chars, out);
}

// The digits after the lead of a scale reading, one buffer per scale kept by the thread: a
// million reading runs inside a milliard reading, and every start reads up to
// MAX_READ_DIGITS prefixes, so a string of each call's own would be allocated again and again.
std::u32string & rest_buffer(size_t groups) {
    thread_local std::u32string million, milliard;
    return groups == MILLIARD_GROUPS ? milliard : million;
}

bool first_scale(std::u32string_view chars, size_t total, size_t groups, size_t digits,
                 std::string_view singular, std::string_view plural, lazy::Out & out) {
    std::u32string & rest = rest_buffer(groups);
    const size_t mark = out.size();
    // Shorter leads go first and the first complete reading wins. Unlike an exact reading, the
    // rest may have more digits than the scale: 2000000123456 is read with lead "2", six zeros
    // dropped, and "123456" after "millions".
    for (size_t i = 1; i <= 3; ++i) {
        if (chars.size() <= i || !all_digits(chars.substr(0, i))) {
            continue;
        }
        // The words after the scale word read at most LONGEST_TAIL digits (past the zeros
        // `strip_zeros` drops), so a longer rest is rejected before any words are built:
        // at once when its digits, the zeros aside, cannot fit.
        const size_t longest_tail = groups == MILLIARD_GROUPS ? LONGEST_MILLION : LONGEST_THOUSANDS;
        const size_t rest_digits = total - i;
        // A space may open the rest, which puts its first digit one place further on. The length
        // test keeps a closing space from being followed past the end.
        const char32_t first = chars[i] == ' ' && i + 1 < chars.size() ? chars[i + 1] : chars[i];
        // For a million, 6 zeros and a tail of 6 allow 12 digits after the lead, 15 in all. For a
        // milliard, 9 and 15 allow 24, so 27 in all, which is MAX_READ_DIGITS; these limits have
        // to change together.
        if (rest_digits > digits + longest_tail || (rest_digits > longest_tail && first != '0')) {
            continue;
        }
        size_t counted = 0;
        if (!scale_rest(chars.substr(i), digits + longest_tail, rest, counted) || counted < groups ||
            !strip_zeros(rest, digits) || rest.size() > longest_tail) {
            continue;
        }
        if (!scale_head(chars.substr(0, i), singular, plural, out)) {
            out.truncate(mark);
            continue;
        }
        if (rest.empty()) {
            return true;
        }
        if (rest.size() == 1 && rest[0] == '1') {
            out.push_str(" et un");
            return true;
        }
        out.push(' ');
        const size_t tail = out.size();
        if (to_thousands_no_one(rest, out)) {
            return true;
        }
        out.truncate(tail);
        // `rest` lies in the milliard buffer and the inner call fills the million one, so its
        // input is not overwritten. The inner call has MILLION_GROUPS and cannot enter this
        // branch, which ends the nesting after one level.
        if (groups == MILLIARD_GROUPS && first_scale(rest, rest.size(), MILLION_GROUPS, 6, "million", "millions", out)) {
            return true;
        }
        out.truncate(mark);
    }
    return false;
}

bool first_num(std::u32string_view chars, size_t total, lazy::Out & out) {
    const size_t mark = out.size();
    for (bool (*routine)(std::u32string_view, lazy::Out &) : {w_small, w_thousands}) {
        if (routine(chars, out)) {
            return true;
        }
        out.truncate(mark);
    }
    if (first_scale(chars, total, MILLION_GROUPS, 6, "million", "millions", out)) {
        return true;
    }
    out.truncate(mark);
    return first_scale(chars, total, MILLIARD_GROUPS, 9, "milliard", "milliards", out);
}

size_t dotted_end(std::u32string_view chars, size_t start) {
    size_t i = start;
    while (i < chars.size() && i - start < 3 && is_ascii_digit(chars[i])) {
        ++i;
    }
    // A fourth digit in a row means the number does not start with a group: "1234.567" gives
    // `start`, the sign for none.
    if (i == start || (i < chars.size() && is_ascii_digit(chars[i]))) {
        return start;
    }
    // No reading covers more than MAX_READ_DIGITS digits, so the walk stops there.
    size_t end = start;
    size_t digits = i - start;
    // `end` moves only past a group of exactly three digits, so "1.234.5678" ends after "1.234"
    // and "10.5" gives `start`. Testing i + 3 against the size first also covers the read of
    // `chars[i]`.
    while (digits + 3 <= MAX_READ_DIGITS && i + 3 < chars.size() && chars[i] == '.' &&
           all_digits(chars.substr(i + 1, 3)) && (i + 4 == chars.size() || !is_ascii_digit(chars[i + 4]))) {
        i += 4;
        digits += 3;
        end = i;
    }
    return end;
}

std::u32string spaced_groups(std::u32string_view chars) {
    std::u32string spaced(chars);
    for (char32_t & c : spaced) {
        if (c == '.') {
            c = ' ';
        }
    }
    return spaced;
}

// On NONE the output is back to what it was on entry, so callers can go on writing or cut further
// back.
Reading reading_into(std::u32string_view chars, lazy::Out & out) {
    if (chars.empty()) {
        return NONE;
    }
    const size_t j = digit_count(chars);
    const size_t mark = out.size();
    // Thirteen digits or more take an exact reading only when grouped.
    const bool grouped = chars.size() > j;
    if ((j <= 12 || grouped) && w_exact(chars, j, out)) {
        return EXACT;
    }
    out.truncate(mark);
    // Below seven digits nothing is left to try: hundreds and thousands have already failed in
    // `w_exact`, and a scale reading needs a lead and at least two groups of three.
    if (j < 7 || j > MAX_READ_DIGITS) {
        return NONE;
    }
    if (!first_num(chars, j, out)) {
        out.truncate(mark);
        return NONE;
    }
    return ALTERNATIVE;
}

bool feminine_noun_after(std::u32string_view chars, size_t end) {
    if (end + 1 >= chars.size() || chars[end] != ' ') {
        return false;
    }
    size_t e = end + 1;
    while (e < chars.size() && common::is_alphabetic(chars[e])) {
        ++e;
    }
    // The word is empty when a sign follows the space, so the currency test looks at the character
    // itself.
    std::u32string_view noun = chars.substr(end + 1, e - end - 1);
    // A pound, a lira and a rupee are feminine: 1 £, une livre; 1 ₺, une livre turque; 1 ₹, une roupie.
    if (text::among(U"\u00A3\u20BA\u20B9", chars[end + 1])) {
        return true;
    }
    // Units written short whose names are feminine: 1 t, une tonne; 1 h/semaine; 1 mol/l; not "1 s'il".
    static constexpr std::array<std::u32string_view, 15> FEMININE_UNITS = {
        U"t",         U"s",   U"h",   U"kcal", U"ms", U"atm", U"mol", U"mmol",
        U"\u00B5mol", U"GBP", U"TRY", U"UA",   U"AU", U"UI",  U"ATM"};
    if (std::find(FEMININE_UNITS.begin(), FEMININE_UNITS.end(), noun) != FEMININE_UNITS.end()) {
        return e == chars.size() || (chars[e] != '\'' && chars[e] != 0x2019);
    }
    // A spoon written short: 1 c. à soupe, une cuillère à soupe.
    if ((noun == U"c" || noun == U"cuil") && chars.substr(e, 4) == U". \u00E0 ") {
        return true;
    }
    // "p." is a page or a room: 1 p., une page, une pièce.
    if (noun == U"p" && common::char_at(chars, e) == '.') {
        return true;
    }
    // One plural s is dropped so that "personnes" finds "personne"; the s of "fois" is part of the
    // word. The list is compared letter for letter, so "Heure" with a capital is not found in it.
    if (noun.size() > 3 && noun.back() == 's' && noun != U"fois") {
        noun.remove_suffix(1);
    }
    static constexpr std::array<std::u32string_view, 57> FEMININE = {
        U"fois",        U"heure",         U"minute",      U"seconde",       U"semaine",      U"nuit",
        U"tasse",       U"cuill\u00E8re", U"gousse",      U"tranche",       U"bo\u00EEte",   U"feuille",
        U"pinc\u00E9e", U"goutte",        U"dose",        U"g\u00E9lule",   U"pilule",       U"ampoule",
        U"personne",    U"page",          U"ligne",       U"femme",         U"fille",        U"ville",
        U"\u00E9toile", U"salle",         U"chambre",     U"pi\u00E8ce",    U"maison",       U"voiture",
        U"place",       U"porte",         U"victoire",    U"\u00E9quipe",   U"langue",       U"carte",
        U"table",       U"chaise",        U"bouteille",   U"pomme",         U"tomate",       U"carotte",
        U"\u00E9tape",  U"course",        U"classe",      U"\u00E9cole",    U"entreprise",   U"commune",
        U"photo",       U"chanson",       U"partie",      U"m\u00E9daille", U"d\u00E9faite", U"lettre",
        U"piscine",     U"famille",       U"fen\u00EAtre"};
    const auto ends = [&](std::u32string_view tail) {
        // The noun must be longer than the ending, so an ending standing as a word by itself does
        // not count.
        return noun.size() > tail.size() && noun.substr(noun.size() - tail.size()) == tail;
    };
    return std::find(FEMININE.begin(), FEMININE.end(), noun) != FEMININE.end() || ends(U"tion") ||
           ends(U"sion") || ends(U"it\u00E9") || ends(U"i\u00E9t\u00E9") || ends(U"ette") || ends(U"esse") ||
           ends(U"ance") || ends(U"i\u00E8re") || ends(U"\u00E9e");
}

// A 1 after 1, 7 or 9 is part of a teen word: 11, 71 and 91 give false, while 1, 21, 81 and 101
// give true.
bool ends_in_un(std::u32string_view number) {
    return !number.empty() && number.back() == '1' &&
           (number.size() == 1 ||
            std::u32string_view(U"179").find(number[number.size() - 2]) == std::u32string_view::npos);
}

void Cardinal::generate(std::u32string_view chars, size_t pos, lazy::Target & target) const {
    const bool negative = is_minus(chars[pos]);
    const size_t s = negative ? pos + 1 : pos;
    if (s >= chars.size() || !is_ascii_digit(chars[s]) || range_dash_at(chars, pos)) {
        return;
    }
    auto read_number = [&](std::u32string_view number, size_t end) {
        Reading r;
        // The words are built only for an end the target wants; otherwise the same reading runs
        // into a Skip just to learn whether it exists. Both ways must reach the same
        // `target.reading` call, or the readings reported would depend on which text was asked
        // for.
        if (target.wants(end)) {
            lazy::Out & out = target.out();
            const size_t mark = out.size();
            out.push_str(negative ? "cardinal { negative: \"true\" integer: \"" : "cardinal { integer: \"");
            r = reading_into(number, out);
            if (r == NONE) {
                out.truncate(mark);
            } else {
                // The words already end in "un" here, so an "e" before the closing quote is enough
                // to make "une": "21 heures" gets "vingt et une". The noun is looked up in the
                // full text, since `number` stops at `end`.
                out.push_str(ends_in_un(number) && feminine_noun_after(chars, end) ? "e\" }" : "\" }");
            }
        } else {
            lazy::Skip skip;
            r = reading_into(number, skip);
        }
        if (r != NONE) {
            // Exact and alternative readings carry the same weight and differ only in their
            // number, 0 or 100.
            target.reading(end, 1100000, r == EXACT ? 0 : 100);
        }
    };
    // Past the LONGEST_EXACT digits of an exact reading, a number reads only as a scale whose rest
    // the zeros shorten: after a lead of one to three digits, a '0' begins the rest of a
    // million or of the million inside a milliard (at most three more lead digits on), as
    // no shorter scale reads ten digits or more. With no '0' among digits 2 to 7 no longer
    // prefix reads.
    size_t digits = 0;
    bool zero_after_lead = false;
    digit_prefixes(chars, s, [&](size_t end) {
        ++digits;
        // The visitor is called right after a digit, never after a space, so `end - 1` is the
        // digit just counted. Once set, the flag stays set for all longer prefixes.
        zero_after_lead |= digits >= 2 && digits <= 7 && chars[end - 1] == '0';
        if (digits > LONGEST_EXACT && !zero_after_lead) {
            return false;
        }
        read_number(chars.substr(s, end - s), end);
        return true;
    });
    // 10.000 and 1.500.000: full stops between groups, as many write them.
    const size_t dotted = dotted_end(chars, s);
    if (dotted != s) {
        // The copy with spaces is as long as the original, and `dotted` still points into `chars`,
        // where the noun is looked up. The temporary string lives until the call returns. This
        // reading comes on top of the plain prefixes: "10.000" has already offered "1" and "10".
        read_number(spaced_groups(chars.substr(s, dotted - s)), dotted);
    }
}

void Cardinal::candidates(std::u32string_view chars, size_t pos, std::vector<lattice::Candidate> & out) const {
    lazy::propose(*this, chars, pos, out);
}

void Cardinal::materialize(std::u32string_view chars, size_t pos, lattice::Candidate & candidate) const {
    lazy::materialize(*this, chars, pos, candidate);
}

}  // namespace talvex_textnorm::lang::fr::taggers::cardinal
