/*
 * Reads a text span as a phone, card, PIN, barcode or train number and appends weighted candidates
 * that hold the spoken Gujarati words. classify_hinted is the entry: it counts digits first, then
 * hands the span to the readers for mobiles, landlines, plus numbers and cards. The readers work
 * on byte offsets, find digits with peek and digits_from, and test the text around the number with
 * context and after_context against the keyword lists. One span may give several candidates, and
 * nothing here chooses between them. The candidates' texts are written only while lazy::BUILD is
 * on; their ends and weights are the same either way.
 */
#include "telephone.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numbers.h"

#include <algorithm>

namespace talvex_textnorm::lang::gu::telephone {

namespace {

// Weights are costs, so the smaller one is preferred: a plus number read as a name (1100000) comes
// before its reading with a country code (2100000).
constexpr int64_t PLUS_NAME_WEIGHT = 1100000;
constexpr int64_t MOBILE_WEIGHT = 1800000;
// Ten digits from 6 to 9 written in one run are a mobile number, not a count of billions:
// below the cardinal, which grows cheaper by its digit pairs.
constexpr int64_t MOBILE_RUN_WEIGHT = 300000;
constexpr int64_t LANDLINE_WEIGHT = 1900000;
constexpr int64_t CARD_WEIGHT = 2000000;
constexpr int64_t PLUS_GROUPED_WEIGHT = 2100000;
// Barcode and train readings are pushed with this weight too.
constexpr int64_t PIN_WEIGHT = 2100000;

constexpr std::string_view PLUS = "પ્લસ";
constexpr std::string_view ZERO_WORD = "શૂન્ય";
constexpr size_t MOBILE_DIGITS = 10;
constexpr size_t EAN_DIGITS = 13;
constexpr size_t TRAIN_DIGITS = 5;
constexpr size_t LANDLINE_DIGITS = 10;
// The area code and the local part make ten digits together, so the longest area code leaves three
// local digits, which is what MIN_DIGIT_RUN works out to.
constexpr size_t MAX_AREA_DIGITS = 7;
// The fewest digits in a row of a mobile number (ten), a card or PIN number (four) or a
// landline (its local part, after the area code).
constexpr size_t MIN_DIGIT_RUN = LANDLINE_DIGITS - MAX_AREA_DIGITS;
// A keyword phrase holds at most this many spaces: a keyword of two words and five words.
constexpr size_t MAX_PHRASE_SPACES = 6;

// The keywords of a list text, built once for the six lists.
const std::vector<std::string_view> & keyword_list(std::string_view words) {
    // The order must match that of the texts below, since both arrays are read with the same
    // index.
    static const std::vector<std::string_view> LISTS[] = {lines(mobile_text()),  lines(landline_text()),
                                                          lines(card_text()),    lines(pin_text()),
                                                          lines(barcode_text()), lines(train_text())};
    // Holds the lines of a text that is none of the six. The reference handed out for it is
    // overwritten by the next such call on the same thread, so it must not be kept.
    static thread_local std::vector<std::string_view> other;
    const std::string_view texts[] = {mobile_text(), landline_text(), card_text(),
                                      pin_text(),    barcode_text(),  train_text()};
    for (size_t i = 0; i < 6; ++i) {
        // Lists are told apart by the address of their text, not by its content: a copy of a list
        // text misses this test and is split anew on each call.
        if (words.data() == texts[i].data()) {
            return LISTS[i];
        }
    }
    other = lines(words);
    return other;
}

// Takes the ASCII zero and the Gujarati zero, U+0AE6.
bool is_zero(char32_t c) {
    return c == '0' || c == 0x0AE6;
}

// The character at byte `i` and the byte after it; 0 past the end.
char32_t peek(std::string_view s, size_t i, size_t * next = nullptr) {
    // The 0 given past the end stands for no character, which lets callers look ahead without a
    // length check. The offset after it stays at `i`.
    if (i >= s.size()) {
        if (next != nullptr) {
            *next = i;
        }
        return 0;
    }
    // The offset was passed by value, so this moves the local copy and not the caller's position.
    const char32_t c = text::next_char(s, i);
    if (next != nullptr) {
        *next = i;
    }
    return c;
}

// The byte offset after `count` digits from `at`, or nothing when fewer stand there.
std::optional<size_t> digits_from(std::string_view s, size_t at, size_t count) {
    // Counts characters but returns a byte offset, because a Gujarati digit takes three bytes in
    // UTF-8. More digits may still follow the returned place; a caller that cares must look at
    // what is left.
    for (size_t k = 0; k < count; ++k) {
        size_t next = 0;
        if (!is_digit(peek(s, at, &next))) {
            return std::nullopt;
        }
        at = next;
    }
    return at;
}

size_t skip_blanks(std::string_view s, size_t at) {
    size_t next = 0;
    while (at < s.size() && text::is_lattice_space(peek(s, at, &next))) {
        at = next;
    }
    return at;
}

// The result is dereferenced without a test, so callers must pass digits only, with blanks and
// hyphens already taken out.
std::string spoken(std::string_view digits) {
    return *numbers::digitwise(digits);
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::string text) {
    out.push_back({std::move(text), end, weight, TELEPHONE});
}

// The number's words with the abbreviated keywords written before it said in full
// ("ફોન નં." is ફોન નંબર).
std::string keywords_said(const std::string & number) {
    static constexpr std::pair<std::string_view, std::string_view> ABBREVIATIONS[] = {
        {"નં.", "નંબર"},
        {"મો.", "મોબાઇલ"},
    };
    std::string out;
    size_t at = 0;
    // A blank at the very end gives one more round with an empty word, which adds nothing, so the
    // blank is kept. After the last word `at` becomes size + 1 and the loop ends.
    while (at <= number.size()) {
        const size_t blank = std::min(number.find(' ', at), number.size());
        const std::string_view word = std::string_view(number).substr(at, blank - at);
        std::string_view said = word;
        for (const auto & [written, spoken] : ABBREVIATIONS) {
            // Only a whole word between blanks is replaced; an abbreviation written together with
            // its number stays as it is.
            if (word == written) {
                said = spoken;
            }
        }
        out += said;
        if (blank < number.size()) {
            out += ' ';
        }
        at = blank + 1;
    }
    return out;
}

std::string telephone_tag(std::optional<std::string> country, const std::string & number,
                          std::optional<std::string> extension) {
    std::string tag;
    common::TagWriter w(tag, "telephone");
    // A missing country or extension leaves its field out of the tag altogether, rather than
    // writing it empty.
    if (country) {
        w.field("country_code", *country);
    }
    w.field("number_part", keywords_said(number));
    if (extension) {
        w.field("extension", *extension);
    }
    w.close();
    return tag;
}

// Takes the text after the digits apart in each way that fits: an optional keyword phrase, an
// optional extension of one to three digits, then another optional phrase. A way counts only if
// nothing but blanks is left over, and each one that counts becomes its own candidate.
void finish_mobile(std::string_view after, std::string_view prefix, std::optional<std::string_view> country,
                   std::string_view digits, size_t end, std::vector<lattice::Candidate> & out,
                   int64_t weight = MOBILE_WEIGHT) {
    const auto tag = [&](std::string_view c, std::optional<std::string> extension) {
        // The candidate is still pushed with its weight and end; just the costly text is skipped.
        if (!lazy::BUILD) {
            return std::string();
        }
        if (country) {
            // With a country code the words before the number go into the country field, because
            // they are spoken before the plus; without one they lead the number field.
            return telephone_tag(std::string(prefix) + std::string(PLUS) + " " + spoken(*country) + " ",
                                 spoken(digits) + " " + std::string(c), std::move(extension));
        }
        return telephone_tag(std::nullopt, std::string(prefix) + spoken(digits) + " " + std::string(c),
                             std::move(extension));
    };
    for (const auto & [c, rest] : after_context(after, mobile_text())) {
        const std::string_view trimmed = rest.substr(skip_blanks(rest, 0));
        if (trimmed.empty()) {
            // The caller's cheaper weight holds only when no keyword phrase follows. A bare run of
            // ten digits costs 300000, but the same run with a keyword after it costs 1800000.
            push(out, end, c.empty() ? weight : MOBILE_WEIGHT, tag(c, std::nullopt));
        }
        // Each length is tried and the leftover test picks the right one. For "12" after the
        // number, m = 1 leaves "2" and is refused, m = 2 leaves nothing and is pushed, and m = 3
        // finds too few digits and stops.
        for (size_t m = 1; m <= 3; ++m) {
            const std::optional<size_t> ext_end = digits_from(trimmed, 0, m);
            if (!ext_end) {
                break;
            }
            const std::string_view extension = trimmed.substr(0, *ext_end);
            for (const auto & [c2, tail] : after_context(trimmed.substr(*ext_end), mobile_text())) {
                if (skip_blanks(tail, 0) == tail.size()) {
                    push(out, end, MOBILE_WEIGHT,
                         tag(c, lazy::BUILD ? std::optional<std::string>(spoken(extension) + " " + std::string(c2))
                                            : std::nullopt));
                }
            }
        }
    }
}

// The split positions before a number: 0, and (unless plain) each later one whose text
// before is a keyword phrase of `words`; no phrase holds a digit.
template <class Visit>
void split_positions(std::string_view span, bool plain, std::string_view words, Visit && visit) {
    // The number may begin the span, so position 0 is tried without any keyword.
    visit(size_t{0});
    if (plain) {
        return;
    }
    for (size_t p = 0; p < span.size();) {
        // next_char moves `p` past the character, so a position visited below lies just after the
        // blank that ends the keyword phrase.
        if (is_digit(text::next_char(span, p))) {
            return;
        }
        if (context(span.substr(0, p), {}, words)) {
            visit(p);
        }
    }
}

// Tries each split of the span into a keyword phrase and a number, then reads the number either
// with a plus and country code or as a national number with an optional leading zero.
void mobiles(std::string_view span, bool plain, size_t end, std::vector<lattice::Candidate> & out) {
    split_positions(span, plain, mobile_text(), [&](size_t p) {
        const std::string_view prefix = span.substr(0, p);
        const std::string_view number = span.substr(p);
        if (common::starts_with(number, "+")) {
            // The code's length is not known, so one to three digits are tried and the ten digits
            // after it decide. In "+919876543210", k = 1 leaves a number that begins with 1, k = 3
            // leaves only nine digits, and k = 2 fits with 9876543210.
            for (size_t k = 1; k <= 3; ++k) {
                const std::optional<size_t> cc_end = digits_from(number, 1, k);
                if (!cc_end) {
                    break;
                }
                const size_t from = skip_blanks(number, *cc_end);
                const int first = digit_value(peek(number, from));
                const std::optional<size_t> ten_end = digits_from(number, from, MOBILE_DIGITS);
                // The first digit must be 6 to 9. This also refuses a place where no digit stands.
                if (ten_end && first >= 6) {
                    finish_mobile(number.substr(*ten_end), prefix, number.substr(1, *cc_end - 1),
                                  number.substr(from, *ten_end - from), end, out);
                }
                // The ten digits in two groups of five (+91 98765 43210).
                const std::optional<size_t> half =
                    ten_end ? std::nullopt : digits_from(number, from, MOBILE_DIGITS / 2);
                const std::optional<size_t> groups_end = half && first >= 6 && peek(number, *half) == ' '
                                                             ? digits_from(number, *half + 1, MOBILE_DIGITS / 2)
                                                             : std::nullopt;
                if (groups_end) {
                    // The groups are joined without their blank, since spoken takes digits only.
                    const std::string digits = std::string(number.substr(from, *half - from)) +
                                               std::string(number.substr(*half + 1, *groups_end - *half - 1));
                    finish_mobile(number.substr(*groups_end), prefix, number.substr(1, *cc_end - 1), digits, end, out);
                }
            }
            // A number with a plus never falls through to the national forms below.
            return;
        }
        // The second round runs only when a zero leads, and looks for the ten digits after it. In
        // "09876543210" the first round fails on the 0 and the second finds the 9.
        for (const bool drop_zero : {false, true}) {
            size_t from = 0;
            if (drop_zero) {
                if (!is_zero(peek(number, 0, &from))) {
                    break;
                }
            }
            const int first = digit_value(peek(number, from));
            const std::optional<size_t> ten_end = digits_from(number, from, MOBILE_DIGITS);
            if (ten_end && first >= 6) {
                // The digits are cut from the start of the number, not from `from`, so a leading
                // zero is spoken too. With that zero the run loses its cheap weight.
                finish_mobile(number.substr(*ten_end), prefix, std::nullopt, number.substr(0, *ten_end), end, out,
                              drop_zero ? MOBILE_WEIGHT : MOBILE_RUN_WEIGHT);
            }
            // The ten digits as they are often written, in two groups of five (98765 43210).
            const std::optional<size_t> half = digits_from(number, from, MOBILE_DIGITS / 2);
            const char32_t mark = half ? peek(number, *half) : 0;
            // Grouped digits are read only when the ten do not stand in one run, so the same
            // digits are not pushed twice. Here a hyphen may part the groups, while after a
            // country code only a blank may.
            if (!ten_end && first >= 6 && (mark == ' ' || mark == '-')) {
                if (const std::optional<size_t> groups_end = digits_from(number, *half + 1, MOBILE_DIGITS / 2)) {
                    const std::string digits =
                        std::string(number.substr(0, *half)) + std::string(number.substr(*half + 1, *groups_end - *half - 1));
                    finish_mobile(number.substr(*groups_end), prefix, std::nullopt, digits, end, out);
                }
            }
        }
    });
}

struct AreaReading {
    std::string_view area;
    std::string_view rest;
};

// The (area code, rest) readings of `n` for an area code of `len` digits, in order.
std::vector<AreaReading> area_readings(std::string_view n, size_t len) {
    std::vector<AreaReading> readings;
    size_t after_zero = 0;
    const bool zero_led = is_zero(peek(n, 0, &after_zero));
    // A leading zero counts as a digit of the area code here; the next reading leaves it out. For
    // "02223456789" and a length of 2 the two readings are "02" with "223456789" and "22" with
    // "23456789".
    if (const std::optional<size_t> e = digits_from(n, 0, len)) {
        readings.push_back({n.substr(0, *e), n.substr(*e)});
    }
    if (zero_led) {
        if (const std::optional<size_t> e = digits_from(n, after_zero, len)) {
            readings.push_back({n.substr(after_zero, *e - after_zero), n.substr(*e)});
        }
    }
    // The bracketed forms allow a zero before the bracket, inside it, both or neither, with blanks
    // around the bracket's content.
    for (const bool drop_zero : {false, true}) {
        if (drop_zero && !zero_led) {
            break;
        }
        const std::string_view s = drop_zero ? n.substr(after_zero) : n;
        size_t at = skip_blanks(s, 0);
        if (peek(s, at) != '(') {
            continue;
        }
        at = skip_blanks(s, at + 1);
        for (const bool inner_zero : {false, true}) {
            size_t from = at;
            if (inner_zero && !is_zero(peek(s, at, &from))) {
                break;
            }
            const std::optional<size_t> e = digits_from(s, from, len);
            if (!e) {
                continue;
            }
            const size_t close = skip_blanks(s, *e);
            // The bracket must close right after `len` digits, which ties the length to what is
            // written: "(022)" has no reading of length 2 unless its inner zero is dropped.
            if (peek(s, close) == ')') {
                readings.push_back({s.substr(from, *e - from), s.substr(close + 1)});
            }
        }
    }
    return readings;
}

// The number of digits `n` begins with.
size_t leading_digits(std::string_view n) {
    size_t count = 0;
    for (size_t at = 0, next = 0; is_digit(peek(n, at, &next)); at = next) {
        ++count;
    }
    return count;
}

// Whether an area code in brackets may begin `n`: a bracket after blanks, or after a zero.
bool bracket_ahead(std::string_view n) {
    size_t after_zero = 0;
    const bool zero_led = is_zero(peek(n, 0, &after_zero));
    return peek(n, skip_blanks(n, 0)) == '(' ||
           (zero_led && peek(n.substr(after_zero), skip_blanks(n.substr(after_zero), 0)) == '(');
}

// Tries area codes of two to seven digits and asks for a local part that fills the number up to
// ten. "02223456789" gives area 22 and the eight local digits 23456789; area 02 fails because a
// ninth local digit is left over.
void landlines(std::string_view span, bool plain, size_t end, std::vector<lattice::Candidate> & out) {
    split_positions(span, plain, landline_text(), [&](size_t p) {
        const std::string_view n = span.substr(p);
        // Without brackets an area code is the digits `n` begins with (after a zero, if one
        // leads), so no longer one has a reading.
        const size_t longest = bracket_ahead(n) ? MAX_AREA_DIGITS : std::min(MAX_AREA_DIGITS, leading_digits(n));
        for (size_t len = 2; len <= longest; ++len) {
            for (const AreaReading & r : area_readings(n, len)) {
                std::string_view rest = r.rest;
                // One hyphen or dot may part the area code from the local number, with blanks
                // after it.
                if (common::starts_with(rest, "-") || common::starts_with(rest, ".")) {
                    rest.remove_prefix(1);
                }
                rest = rest.substr(skip_blanks(rest, 0));
                if (rest.empty()) {
                    continue;
                }
                const int first = digit_value(peek(rest, 0));
                const std::optional<size_t> local_end = digits_from(rest, 0, LANDLINE_DIGITS - len);
                // The local part must begin with 2, 3, 4 or 6, which throws out many wrong splits
                // between area code and local number.
                if (!local_end || !(first == 2 || first == 3 || first == 4 || first == 6)) {
                    continue;
                }
                for (const auto & [c, tail] : after_context(rest.substr(*local_end), landline_text())) {
                    // Unlike for mobiles, not even a blank may be left, and no extension is read.
                    if (!tail.empty()) {
                        continue;
                    }
                    // The word for zero is put before the area code whether or not the span wrote
                    // a zero there.
                    push(out, end, LANDLINE_WEIGHT,
                         lazy::BUILD ? telephone_tag(std::nullopt,
                                                     std::string(span.substr(0, p)) + std::string(ZERO_WORD) + " " +
                                                         spoken(r.area) + " " + spoken(rest.substr(0, *local_end)) +
                                                         " " + std::string(c),
                                                     std::nullopt)
                                     : std::string());
                }
            }
        }
    });
}

// Gives two kinds of reading for a span that begins with a plus: the whole as a name spelled digit
// by digit, and a country code followed by grouped digits.
void plus_numbers(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    if (!common::starts_with(span, "+")) {
        return;
    }
    const std::string_view body = span.substr(1);
    size_t ascii_digits = 0;
    bool name_ok = true;
    for (const char c : body) {
        // Only ASCII digits count here, so a Gujarati digit rules out the name reading but not the
        // grouped one below.
        if (c >= '0' && c <= '9') {
            ++ascii_digits;
        } else if (c != ' ' && c != '(' && c != ')' && c != '-' && c != '.') {
            name_ok = false;
            break;
        }
    }
    if (name_ok && ascii_digits >= 7 && ascii_digits <= 15) {
        std::string tag;
        if (lazy::BUILD) {
            tag = "name: \"" + std::string(PLUS) + std::string(common::NBSP) +
                  common::nbsp_for_blanks(spell_separated(body)) + "\"";
        }
        push(out, end, PLUS_NAME_WEIGHT, std::move(tag));
    }
    // More than one code length can succeed. "+44 20-1234" gives code 4 with seven digits left and
    // code 44 with six, and both are pushed at the same weight.
    for (size_t k = 1; k <= 3; ++k) {
        const std::optional<size_t> cc_end = digits_from(span, 1, k);
        if (!cc_end) {
            break;
        }
        std::string_view rest = span.substr(*cc_end);
        if (rest.empty()) {
            continue;
        }
        if (rest[0] == ' ' || rest[0] == '-') {
            rest.remove_prefix(1);
        }
        size_t digits = 0;
        // Starts false so that a group cannot begin with a mark; the same flag refuses two marks
        // in a row and, after the loop, a mark at the end.
        bool after_digit = false;
        bool ok = !rest.empty();
        for (size_t i = 0; ok && i < rest.size();) {
            const char32_t c = text::next_char(rest, i);
            if (is_digit(c)) {
                ++digits;
                after_digit = true;
            } else if ((c == ' ' || c == '-' || c == '.') && after_digit) {
                after_digit = false;
            } else {
                ok = false;
            }
        }
        if (ok && after_digit && digits >= 6 && digits <= 12) {
            push(out, end, PLUS_GROUPED_WEIGHT,
                 lazy::BUILD ? telephone_tag(std::string(PLUS) + " " + spoken(span.substr(1, *cc_end - 1)),
                                             spell_separated(rest), std::nullopt)
                             : std::string());
        }
    }
}

// Looks at each run of four or more digits in the span and offers it under each list whose
// keywords fit the text around it. The kinds do not exclude each other, so one run may give
// several candidates.
void cards_and_pins(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    bool prev_digit = false;
    for (size_t i = 0; i < span.size();) {
        const size_t at = i;
        const bool digit = is_digit(text::next_char(span, i));
        // Only the first digit of a run gets past this point. The outer loop still walks over the
        // run's other digits, and they are skipped here.
        if (!digit || prev_digit) {
            prev_digit = digit;
            continue;
        }
        prev_digit = true;
        size_t run_end = i;
        size_t n = 1;
        for (size_t next = 0; is_digit(peek(span, run_end, &next)); run_end = next) {
            ++n;
        }
        if (n < 4) {
            continue;
        }
        // A card's or an Aadhaar number may stand in groups of four ("1234 5678 9012").
        std::string digits;
        if (n == 4) {
            const std::u32string rest = text::decode_utf8(span.substr(at));
            // The groups are found by character index, so the matched part is encoded again to get
            // its length in bytes. `n` stays 4 for a grouped number, which leaves it out of the
            // PIN, barcode and train readings.
            if (const size_t groups = common::four_digit_groups_end(rest, 0, 0x0AE6)) {
                run_end = at + text::encode_utf8(rest.substr(0, groups)).size();
                for (const char32_t c : rest.substr(0, groups)) {
                    if (c != ' ') {
                        text::append_utf8(digits, c);
                    }
                }
            }
        }
        if (digits.empty()) {
            digits = std::string(span.substr(at, run_end - at));
        }
        const std::string_view before = span.substr(0, at);
        const std::string_view after = trim_blanks_end(span.substr(run_end));
        const auto tag = [&] {
            if (!lazy::BUILD) {
                return std::string();
            }
            // The tag already puts a blank after the digits, so the one written there is dropped.
            const std::string_view tail = common::starts_with(after, " ") ? after.substr(1) : after;
            return telephone_tag(std::nullopt, std::string(before) + spoken(digits) + " " + std::string(tail),
                                 std::nullopt);
        };
        // context also accepts a run with nothing on either side, so four or more digits standing
        // alone get a card candidate without any keyword.
        if (context(before, after, card_text())) {
            push(out, end, CARD_WEIGHT, tag());
        }
        if (n >= 6 && context(before, after, pin_text())) {
            push(out, end, PIN_WEIGHT, tag());
        }
        if (n == EAN_DIGITS && context(before, after, barcode_text())) {
            push(out, end, PIN_WEIGHT, tag());
        }
        // A train number stands right after its word ("રાજધાની એક્સપ્રેસ 12301").
        if (n == TRAIN_DIGITS && after.empty() && common::right_after_word(before, keyword_list(train_text()))) {
            push(out, end, PIN_WEIGHT, tag());
        }
    }
}

}  // namespace

// The view is kept in a static so that each call returns the same address, by which keyword_list
// knows the list. The five functions below rely on this too.
std::string_view mobile_text() {
    static const std::string_view TEXT = data("gu-mobile-keywords.txt");
    return TEXT;
}
std::string_view landline_text() {
    static const std::string_view TEXT = data("gu-landline-keywords.txt");
    return TEXT;
}
std::string_view card_text() {
    static const std::string_view TEXT = data("gu-card-keywords.txt");
    return TEXT;
}
std::string_view pin_text() {
    static const std::string_view TEXT = data("gu-pin-keywords.txt");
    return TEXT;
}
std::string_view barcode_text() {
    static const std::string_view TEXT = data("gu-barcode-keywords.txt");
    return TEXT;
}
std::string_view train_text() {
    static const std::string_view TEXT = data("gu-train-keywords.txt");
    return TEXT;
}

// Joins the six lists into one index, built on first use, so that a scan of a text compares only
// the keywords filed under the character at hand.
const address::KeywordIndex & keywords() {
    static const address::KeywordIndex INDEX = [] {
        address::KeywordIndex index;
        for (const std::string_view t :
             {mobile_text(), landline_text(), card_text(), pin_text(), barcode_text(), train_text()}) {
            for (const std::string_view k : lines(t)) {
                index.insert(k);
            }
        }
        return index;
    }();
    return INDEX;
}

// Finds the earliest end of a keyword, not the earliest start: if one keyword covers bytes 0 to 10
// and another 3 to 6, the answer is 6. Starts at or after the best end are not tried, as they
// could only end later.
std::optional<size_t> first_keyword_end(std::string_view text) {
    std::optional<size_t> best;
    for (size_t i = 0; i < text.size() && (!best || i < *best);) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        for (const std::string_view k : keywords().bucket(c)) {
            if (common::starts_with(text.substr(at), k) && (!best || at + k.size() < *best)) {
                best = at + k.size();
            }
        }
    }
    return best;
}

// Accepts one to five words parted by single spaces. A digit, another kind of blank, a doubled
// space, or a space at either end refuses the text, and so does an empty text.
bool context_words(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    size_t words = 1;
    bool piece_empty = true;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (c == ' ') {
            if (piece_empty || ++words > 5) {
                return false;
            }
            piece_empty = true;
        } else if (is_digit(c) || text::is_lattice_space(c)) {
            return false;
        } else {
            piece_empty = false;
        }
    }
    return !piece_empty;
}

// Before the number the keyword comes first, then up to five free words and a blank; after the
// number the order is mirrored and the keyword comes last. An empty side fits, so two empty sides
// give true.
bool context(std::string_view before, std::string_view after, std::string_view words) {
    const std::vector<std::string_view> & keywords = keyword_list(words);
    const auto before_fits = [&] {
        if (before.empty()) {
            return true;
        }
        if (!common::ends_with(before, " ")) {
            return false;
        }
        for (const std::string_view k : keywords) {
            if (before.size() == k.size() + 1 && common::starts_with(before, k)) {
                return true;
            }
            // The size must exceed the keyword, its blank and the closing blank, so at least one
            // byte is left for the words between them.
            if (before.size() > k.size() + 2 && common::starts_with(before, k) && before[k.size()] == ' ' &&
                context_words(before.substr(k.size() + 1, before.size() - k.size() - 2))) {
                return true;
            }
        }
        return false;
    };
    const auto after_fits = [&] {
        if (after.empty()) {
            return true;
        }
        if (after[0] != ' ') {
            return false;
        }
        const std::string_view rest = after.substr(1);
        for (const std::string_view k : keywords) {
            if (rest == k) {
                return true;
            }
            if (rest.size() > k.size() + 1 && common::ends_with(rest, k) && rest[rest.size() - k.size() - 1] == ' ' &&
                context_words(rest.substr(0, rest.size() - k.size() - 1))) {
                return true;
            }
        }
        return false;
    };
    return before_fits() && after_fits();
}

// Lists the ways to split the text after a number into a keyword phrase and a rest. The first is
// always the empty phrase with the whole text; for a keyword K, " K 12" also gives "K" with " 12".
std::vector<std::pair<std::string_view, std::string_view>> after_context(std::string_view after,
                                                                         std::string_view words) {
    std::vector<std::pair<std::string_view, std::string_view>> out{{std::string_view(), after}};
    if (!common::starts_with(after, " ")) {
        return out;
    }
    size_t spaces = 0;
    // `b` also takes the value of the full size, so that a phrase reaching the end of the text is
    // tested. Starting at 1 keeps the leading blank out of the space count.
    for (size_t b = 1; b <= after.size();) {
        size_t next = b;
        const char32_t c = b < after.size() ? text::next_char(after, next) : 0;
        if (b > 1 && context({}, after.substr(0, b), words)) {
            out.emplace_back(after.substr(1, b - 1), after.substr(b));
        }
        // No keyword phrase holds a digit or a blank other than single spaces.
        if (b == after.size() || is_digit(c) || (text::is_lattice_space(c) && c != ' ') || (c == ' ' && ++spaces > MAX_PHRASE_SPACES)) {
            break;
        }
        b = next;
    }
    return out;
}

// Says each digit by itself and drops the other characters, so "98-76" becomes four digit words
// with single blanks between them.
std::string spell_separated(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const int v = digit_value(text::next_char(text, i));
        if (v < 0) {
            continue;
        }
        if (!out.empty()) {
            out.push_back(' ');
        }
        out += numbers::digit_word(v);
    }
    return out;
}

// With `plain` set, mobiles and landlines are tried only from the start of the span, with no
// keyword phrase before them, and the toll-free reading is tried as well.
void classify_hinted(std::string_view span, size_t end, std::vector<lattice::Candidate> & out, bool plain) {
    size_t digits = 0;
    size_t run = 0;
    size_t longest_run = 0;
    for (size_t i = 0; i < span.size();) {
        const bool digit = is_digit(text::next_char(span, i));
        digits += digit ? 1 : 0;
        run = digit ? run + 1 : 0;
        longest_run = std::max(longest_run, run);
    }
    // Every reading but a number after a plus sign holds MIN_DIGIT_RUN digits in a row.
    if (longest_run < MIN_DIGIT_RUN && !common::starts_with(span, "+")) {
        return;
    }
    // Both readers need ten digits in all, though not in one run, so shorter spans skip their many
    // splits.
    if (digits >= MOBILE_DIGITS) {
        mobiles(span, plain, end, out);
        landlines(span, plain, end, out);
    }
    // A toll-free number: 1800 or 1860, then ten or eleven digits in all, in groups parted by
    // one blank or hyphen each (1800-425-1234).
    if (plain && common::is_toll_free(span)) {
        std::string run(span);
        // The marks must go before spoken sees the number: "1800-425-1234" becomes "18004251234".
        run.erase(std::remove_if(run.begin(), run.end(), [](char c) { return c == ' ' || c == '-'; }), run.end());
        push(out, end, MOBILE_RUN_WEIGHT,
             lazy::BUILD ? telephone_tag(std::nullopt, spoken(run) + " ", std::nullopt) : std::string());
    }
    plus_numbers(span, end, out);
    cards_and_pins(span, end, out);
}

}  // namespace talvex_textnorm::lang::gu::telephone
