/*
 * Reads one span as a telephone number or another number said digit by digit, and appends the
 * readings that fit, each with a weight, to the caller's vector. classify runs the recognizers in
 * turn on the same span; none sees another's result, and the weights rank rival readings. All but
 * the international one go through frame, which uses a word list to cut the span into words
 * before, number and words after. Accepted numbers end in emit, which pushes a candidate whether
 * or not lazy::BUILD is set but fills in its text only when it is.
 */
#include "telephone.h"

#include "../../text.h"
#include "../common.h"
#include "mod.h"
#include "numbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace talvex_textnorm::lang::hi::telephone {

namespace {

using Words = std::vector<std::string_view>;

// A lower weight is preferred. "+91 9876543210" is found by mobile_number at 1800000 and by
// international at 2100000, so the mobile reading comes first; a change to one value can reorder
// such pairs.
constexpr int64_t MOBILE_WEIGHT = 1800000;
// A bare run of ten digits from 6 to 9 on is a mobile number before it is a cardinal: below
// every cardinal reading of ten digits that are not a round amount.
constexpr int64_t BARE_MOBILE_WEIGHT = 200000;
constexpr int64_t LANDLINE_WEIGHT = 1900000;
constexpr int64_t CARD_WEIGHT = 2000000;
constexpr int64_t INTERNATIONAL_WEIGHT = 2100000;
constexpr int64_t PIN_WEIGHT = 2100000;
constexpr size_t MAX_FILLER_WORDS = 5;
constexpr size_t MOBILE_DIGITS = 10;
constexpr size_t EAN_DIGITS = 13;
// A minimum, unlike EAN_DIGITS and TRAIN_DIGITS, which are exact counts.
constexpr size_t LONG_DIGITS = 8;
// Shared between the two parts: an area code of two digits leaves eight for the local number, one
// of seven leaves three. The trunk zero is not counted.
constexpr size_t LOCAL_AND_AREA_DIGITS = 10;
constexpr size_t TRAIN_DIGITS = 5;

// The list is loaded on the first call and kept until the program ends, so the reference stays
// valid. The other lists below work the same way.
const Words & credit() {
    static const Words WORDS = lines_of("hi-credit-words.txt");
    return WORDS;
}
const Words & pin() {
    static const Words WORDS = lines_of("hi-pin-words.txt");
    return WORDS;
}
const Words & barcode() {
    static const Words WORDS = lines_of("hi-barcode-words.txt");
    return WORDS;
}
const Words & train() {
    static const Words WORDS = lines_of("hi-train-words.txt");
    return WORDS;
}
const Words & mobile() {
    static const Words WORDS = lines_of("hi-mobile-words.txt");
    return WORDS;
}
const Words & landline() {
    static const Words WORDS = lines_of("hi-landline-words.txt");
    return WORDS;
}

// Drops a single leading zero, one byte for "0" and three for the Devanagari "०" in UTF-8. A
// second zero stays: "0011" becomes "011".
std::string_view drop_zero(std::string_view text) {
    return starts_with_zero(text) ? text.substr(text[0] == '0' ? 1 : 3) : text;
}

// Moves by whole characters, since a blank may take more than one byte. The result is a view into
// the same buffer, so it lives no longer than the caller's text.
std::string_view trim_blanks_front(std::string_view text) {
    while (!text.empty() && text::is_lattice_space(char_at(text, 0))) {
        text.remove_prefix(char_len(text, 0));
    }
    return text;
}

std::string_view trim_blanks_back(std::string_view text) {
    while (!text.empty()) {
        size_t start = text.size() - 1;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) to the first byte of the last
        // character, so that char_at never starts in the middle of one.
        while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        if (!text::is_lattice_space(char_at(text, start))) {
            break;
        }
        text = text.substr(0, start);
    }
    return text;
}

// Empty, or one to five words each followed by one space.
bool window(std::string_view s) {
    if (s.empty()) {
        return true;
    }
    if (s.back() != ' ') {
        return false;
    }
    // Without the final space the last word ends at npos, which closes the loop. Two spaces in a
    // row leave an empty piece and are refused.
    s.remove_suffix(1);
    size_t pieces = 0;
    size_t at = 0;
    while (true) {
        const size_t space = s.find(' ', at);
        const std::string_view piece = s.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        if (piece.empty()) {
            return false;
        }
        for (char32_t c : text::decode_utf8(piece)) {
            // A digit in the filler would let part of a number pass as context words. Blanks other
            // than the plain space are refused as well, because only the plain space parts words
            // here.
            if (is_digit(c) || text::is_lattice_space(c)) {
                return false;
            }
        }
        if (++pieces > MAX_FILLER_WORDS) {
            return false;
        }
        if (space == std::string_view::npos) {
            return true;
        }
        at = space + 1;
    }
}

// Characters without a digit word are skipped, so callers may pass a number with its dashes, dots
// and blanks: "1800-180-1551" gives eleven words.
std::string digit_words(std::string_view digits) {
    std::string out;
    if (lazy::BUILD) {
        for (char32_t c : text::decode_utf8(digits)) {
            if (const std::optional<std::string_view> w = numbers::digit(c)) {
                out += out.empty() ? "" : " ";
                out += *w;
            }
        }
    }
    return out;
}

// Expects `before` to be empty or to end with its own space, as frame delivers it. The leading
// space of `after` is dropped because one is added behind the digits; when `after` is empty, the
// result still ends with that added space.
std::string number_with_context(std::string_view before, std::string_view digits, std::string_view after) {
    if (!lazy::BUILD) {
        return {};
    }
    if (!after.empty() && after[0] == ' ') {
        after.remove_prefix(1);
    }
    return std::string(before) + std::string(digits) + " " + std::string(after);
}

void emit(std::vector<lattice::Candidate> & out, size_t end, int64_t weight, std::optional<std::string> country,
          const std::string & number, std::optional<std::string> extension) {
    std::string text;
    if (lazy::BUILD) {
        text = "telephone { ";
        if (country) {
            text += "country_code: \"" + *country + "\" ";
        }
        text += "number_part: \"" + number + "\"";
        if (extension) {
            text += " extension: \"" + *extension + "\" ";
        }
        text += " }";
    }
    // Pushed even when no text was built, so the number of candidates and their weights do not
    // depend on lazy::BUILD.
    out.push_back({std::move(text), end, weight, TELEPHONE});
}

// Whether `r` ends with a word of `list`, alone or after accepted filler words.
bool ends_with_context(std::string_view r, const Words & list) {
    for (std::string_view x : list) {
        if (!common::ends_with(r, x)) {
            continue;
        }
        if (r.size() == x.size()) {
            return true;
        }
        // The head is not empty here, since equal sizes returned above, so back() is valid. It
        // must end with a space, or the list word would only be the tail of a longer word. When
        // this word fails, the remaining ones are still tried.
        const std::string_view head = r.substr(0, r.size() - x.size());
        if (head.back() == ' ' && window(head)) {
            return true;
        }
    }
    return false;
}

// The words before a number start `i`, accepted when empty or a context word and filler.
bool accepted_before(std::string_view span, size_t i, const Words & list) {
    if (i == 0) {
        return true;
    }
    for (std::string_view x : list) {
        // x.size() < i keeps i - x.size() - 1 from wrapping below zero. The window is what lies
        // between the space after the list word and the number: for "नंबर है 98…" it is "है ".
        if (common::starts_with(span, x) && x.size() < i && span[x.size()] == ' ') {
            return window(span.substr(x.size() + 1, i - x.size() - 1));
        }
    }
    return false;
}

// Runs `recognize(number, before, after)` over every framing of the span by `list`.
template <typename Recognize>
void frame(std::string_view span, const Words & list, bool trim, Recognize recognize) {
    // Every context after a number is a suffix of the span, so a span that ends with no word
    // of `list` has no context after any number: only the whole rest can be the number.
    const bool context_after =
        std::any_of(list.begin(), list.end(), [&](std::string_view x) { return common::ends_with(span, x); });
    // A number after the span's start needs a word of `list` and a space before it.
    const bool context_before = std::any_of(list.begin(), list.end(), [&](std::string_view x) {
        return common::starts_with(span, x) && x.size() < span.size() && span[x.size()] == ' ';
    });
    // Without a list word in front only i = 0 is tried, and std::min keeps an empty span out of
    // the loop. Offsets are bytes, advanced by whole characters.
    for (size_t i = 0; i < (context_before ? span.size() : std::min<size_t>(span.size(), 1)); i += char_len(span, i)) {
        if (i > 0 && span[i - 1] != ' ') {
            continue;
        }
        const char32_t c = char_at(span, i);
        // The characters a number may begin with: a digit, a blank that the recognizer may trim,
        // "(" for a bracketed area code or "+" for a country code.
        if (!is_digit(c) && !text::is_lattice_space(c) && c != '(' && c != '+') {
            continue;
        }
        if (!accepted_before(span, i, list)) {
            continue;
        }
        // With no list word at the end of the span the loop starts at span.size() and runs once.
        // The step past the end is a plain + 1, because there is no character left to measure.
        for (size_t j = context_after ? i : span.size(); j <= span.size();
             j = j < span.size() ? j + char_len(span, j) : j + 1) {
            const bool at_end = j == span.size();
            // A number that stops before the end needs a space and then accepted context. An end
            // of the span needs nothing after it, so a number with no context at all is passed on
            // too.
            if (!at_end && (span[j] != ' ' || !ends_with_context(span.substr(j + 1), list))) {
                continue;
            }
            std::string_view number = span.substr(i, j - i);
            if (at_end && trim) {
                number = trim_blanks_back(number);
            }
            if (!number.empty()) {
                // `before` is empty or ends with a space, and `after` is empty or begins with one;
                // number_with_context relies on both.
                recognize(number, span.substr(0, i), at_end ? std::string_view() : span.substr(j));
            }
        }
    }
}

// 6 to 12 digits with single separators between them.
bool national(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    size_t digits = 0;
    bool after_digit = false;
    for (char32_t c : text::decode_utf8(text)) {
        if (is_digit(c)) {
            ++digits;
            after_digit = true;
        } else if (c == ' ' || c == '-' || c == '.') {
            // A separator needs a digit right before it, which rules out a leading one and two in
            // a row. The test of after_digit at the end rules out a trailing one: "98765-43210"
            // passes, "98765--43210" and "98765-" do not.
            if (!after_digit) {
                return false;
            }
            after_digit = false;
        } else {
            return false;
        }
    }
    return after_digit && digits >= 6 && digits <= 12;
}

// The code's length is not known, so one, two and three digits are each tried. "+4412345678" gives
// 4 and nine digits, 44 and eight, 441 and seven: three candidates of equal weight. The "+" must
// open the span, as no context words are looked for here.
void international(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    if (span.size() <= 1 || span[0] != '+') {
        return;
    }
    const std::string_view rest = span.substr(1);
    size_t code_end = 0;
    for (size_t k = 1; k <= 3 && code_end < rest.size() && is_digit(char_at(rest, code_end)); ++k) {
        code_end += char_len(rest, code_end);
        const std::string_view code = rest.substr(0, code_end);
        const std::string_view after = rest.substr(code_end);
        std::vector<std::string_view> tries = {after};
        // national refuses a leading separator, so when one follows the code only the try without
        // it can pass.
        if (!after.empty() && (after[0] == ' ' || after[0] == '-')) {
            tries.push_back(after.substr(1));
        }
        for (std::string_view n : tries) {
            if (national(n)) {
                emit(out, end, INTERNATIONAL_WEIGHT, lazy::tag([&] { return "प्लस " + digit_words(code); }),
                     digit_words(n), std::nullopt);
            }
        }
    }
}

// `count` is in characters, so a Devanagari digit counts as one although it takes three bytes.
// frame also passes a bare number, so "1234" alone becomes a card candidate and its high weight
// has to keep it behind better readings.
void fixed_digits(std::string_view span, size_t end, std::vector<lattice::Candidate> & out, const Words & list,
                  size_t count, int64_t weight) {
    frame(span, list, true, [&](std::string_view number, std::string_view before, std::string_view after) {
        if (char_count(number) == count && all_digits(number)) {
            emit(out, end, weight, std::nullopt, number_with_context(before, digit_words(number), after), std::nullopt);
        }
    });
}

// A tracking or an order number, eight digits or more after नंबर or another card word, is read
// digit by digit, as is a card's in groups of four ("कार्ड 1234 5678 9012 3456").
void long_digits(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    frame(span, credit(), true, [&](std::string_view number, std::string_view before, std::string_view after) {
        const std::u32string chars = text::decode_utf8(number);
        // Eight digits or more pass with or without a context word. The groups of four must reach
        // the last character, so a grouped number with anything left over is refused.
        if ((char_count(number) >= LONG_DIGITS && all_digits(number)) ||
            (!chars.empty() && common::four_digit_groups_end(chars, 0, 0x0966) == chars.size())) {
            emit(out, end, CARD_WEIGHT, std::nullopt, number_with_context(before, digit_words(number), after),
                 std::nullopt);
        }
    });
}

// A train number, five digits right after एक्सप्रेस, मेल or ट्रेन संख्या ("राजधानी एक्सप्रेस 12301"), is
// read digit by digit.
void train_number(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    frame(span, train(), true, [&](std::string_view number, std::string_view before, std::string_view after) {
        // frame alone would also let through five bare digits, filler words in between or a train
        // word after the number; right_after_word narrows this to a word directly before.
        if (char_count(number) == TRAIN_DIGITS && all_digits(number) && common::right_after_word(before, train())) {
            emit(out, end, PIN_WEIGHT, std::nullopt, number_with_context(before, digit_words(number), after),
                 std::nullopt);
        }
    });
}

bool mobile_start(char32_t c) {
    const int v = digit_value(c);
    return v >= 6 && v <= 9;
}

void mobile_number(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    frame(span, mobile(), true, [&](std::string_view number, std::string_view before, std::string_view after) {
        struct Alternative {
            std::optional<std::string_view> code;
            std::string_view                rest;
            bool                            zero;
        };
        // One alternative for each possible length of the country code. "+919876543210" gives 9,
        // 91 and 919; the first leaves a rest that starts with 1, the last leaves nine digits, and
        // only 91 survives the checks below.
        std::vector<Alternative> alternatives;
        if (number[0] == '+') {
            const std::string_view r = number.substr(1);
            size_t code_end = 0;
            for (size_t k = 1; k <= 3 && code_end < r.size() && is_digit(char_at(r, code_end)); ++k) {
                code_end += char_len(r, code_end);
                alternatives.push_back({r.substr(0, code_end), trim_blanks_front(r.substr(code_end)), false});
            }
        } else {
            // Without "+" there is one alternative, with the trunk zero cut off but remembered so
            // that it can be read aloud.
            alternatives.push_back({std::nullopt, drop_zero(number), starts_with_zero(number)});
        }
        for (const Alternative & a : alternatives) {
            const std::u32string chars = text::decode_utf8(a.rest);
            // The size is tested first: it makes chars[0], chars[5] and the ten-digit loop valid.
            // The longer form with a blank needs an eleventh character, which `halves` checks for
            // itself.
            if (chars.size() < MOBILE_DIGITS || !mobile_start(chars[0])) {
                continue;
            }
            // The ten digits may be parted five and five by a blank ("98765 43210").
            const bool halves = chars.size() > MOBILE_DIGITS && chars[5] == ' ';
            // Counted in bytes for the substr calls below: ten Devanagari digits make 30, while
            // chars is indexed by character.
            size_t ten_bytes = 0;
            bool digits = true;
            for (size_t k = 0; k < MOBILE_DIGITS + (halves ? 1 : 0); ++k) {
                digits = digits && (is_digit(chars[k]) || (halves && k == 5));
                ten_bytes += char_len(a.rest, ten_bytes);
            }
            if (!digits) {
                continue;
            }
            const std::string_view ten = a.rest.substr(0, ten_bytes);
            const std::string_view tail = a.rest.substr(ten_bytes);
            std::optional<std::string> country;
            std::string lead;
            std::string_view framing;
            if (a.code) {
                // With a country code the words before the number go into this field, ahead of
                // प्लस, and `framing` stays empty; otherwise they would be said twice.
                country = lazy::tag([&] { return std::string(before) + "प्लस " + digit_words(*a.code) + " "; });
            } else {
                // The trunk zero is read only where it is written.
                lead = a.zero ? "शून्य " : "";
                framing = before;
            }
            const std::string words = lazy::tag([&] { return lead + digit_words(ten); });
            // A round amount ("7000000000") stays a cardinal.
            const bool bare = !a.code && !a.zero && before.empty() && after.empty() && !common::ends_with(ten, "00000");
            // Nothing but blanks follows the ten digits, so there is no extension. "9876543210"
            // alone gets 200000, while "09876543210" gets 1800000 because of its zero.
            if (trim_blanks_back(tail).empty()) {
                emit(out, end, bare && tail.empty() ? BARE_MOBILE_WEIGHT : MOBILE_WEIGHT, country,
                     number_with_context(framing, words, after), std::nullopt);
                continue;
            }
            // Tries each place where an extension of one to three digits could begin. For
            // "9876543210 123" the tail is " 123": p = 0 includes the blank and fails, p = 1 gives
            // 123, and p = 2 leaves a "1" in front that is no context.
            for (size_t p = 0; p < tail.size(); p += char_len(tail, p)) {
                const std::string_view extension = tail.substr(p);
                const size_t n = char_count(extension);
                if (n < 1 || n > 3 || !all_digits(extension)) {
                    continue;
                }
                // What stands between number and extension must be blank or a space followed by
                // accepted mobile context. It is read with the number, while `after` goes with the
                // extension.
                const std::string_view mid = trim_blanks_back(tail.substr(0, p));
                if (!mid.empty() && (mid[0] != ' ' || !ends_with_context(mid.substr(1), mobile()))) {
                    continue;
                }
                // Digits glued to the ten ("98765432101") are no extension of a bare number.
                emit(out, end, bare && p > 0 && mid.empty() ? BARE_MOBILE_WEIGHT : MOBILE_WEIGHT, country,
                     number_with_context(framing, words, mid),
                     number_with_context("", digit_words(extension), after));
            }
        }
    });
}

bool local_start(char32_t c) {
    const int v = digit_value(c);
    return v == 2 || v == 3 || v == 4 || v == 6;
}

// An area code and a local number of ten digits together.
bool area_and_local(std::string_view area, std::string_view local) {
    // The range check on `a` comes first so that the subtraction cannot wrap, and the test for an
    // empty local number precedes char_at.
    const size_t a = char_count(area);
    return a >= 2 && a <= 7 && all_digits(area) && !local.empty() && all_digits(local) &&
           char_count(local) == LOCAL_AND_AREA_DIGITS - a && local_start(char_at(local, 0));
}

// Removes at most one mark. It compares a single byte, so `marks` may hold ASCII characters only.
std::string_view skip_one(std::string_view text, std::string_view marks) {
    if (!text.empty() && marks.find(text[0]) != std::string_view::npos) {
        text.remove_prefix(1);
    }
    return text;
}

// Two forms are tried: an area code in brackets, then splits of the plain number by area length.
// trim is off in frame, so a blank at the end of the span stays and the local part fails as not
// all digits.
void landline_number(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    frame(span, landline(), false, [&](std::string_view number, std::string_view before, std::string_view after) {
        const auto push = [&](std::string_view area, std::string_view local, bool zero) {
            const std::string words = lazy::tag([&] {
                return std::string(zero ? "शून्य " : "") + digit_words(area) + " " + digit_words(local);
            });
            emit(out, end, LANDLINE_WEIGHT, std::nullopt, number_with_context(before, words, after), std::nullopt);
        };
        const bool trunk = starts_with_zero(number);
        const std::string_view body = trim_blanks_front(drop_zero(number));
        if (!body.empty() && body[0] == '(') {
            const size_t close = body.find(')');
            if (close != std::string_view::npos) {
                std::string_view area = trim_blanks_back(trim_blanks_front(body.substr(1, close - 1)));
                // The trunk zero may stand before the bracket or inside it; "0(11) 23456789" and
                // "(011) 23456789" both read शून्य once.
                const bool zero = trunk || starts_with_zero(area);
                area = drop_zero(area);
                const std::string_view local = trim_blanks_front(skip_one(body.substr(close + 1), "-."));
                if (area_and_local(area, local)) {
                    push(area, local, zero);
                }
            }
        }
        // The splits after the first 0..8 characters and their heads' lengths, found once for
        // every area length below.
        constexpr size_t MOST_SPLITS = 9;
        // Nine splits are enough: up to eight characters, the trunk zero and an area code of seven
        // digits.
        std::array<size_t, MOST_SPLITS> splits{};
        std::array<size_t, MOST_SPLITS> head_lengths{};
        size_t split_count = 0;
        for (size_t s = 0; s <= number.size() && split_count < MOST_SPLITS;
             s = s < number.size() ? s + char_len(number, s) : s + 1) {
            splits[split_count] = s;
            head_lengths[split_count++] = char_count(drop_zero(number.substr(0, s)));
        }
        // Several lengths can hold when no mark shows where the area code ends. "01123456789" fits
        // with 2, 3, 4 and 6 digits, as the local part then starts with 2, 3, 4 or 6;
        // "011-23456789" fits with 2 only.
        for (size_t length = 2; length <= 7; ++length) {
            // Only the split after `length` characters (and the trunk zero) can hold.
            for (size_t n = 0; n < split_count && n <= length + 1; ++n) {
                if (head_lengths[n] != length) {
                    continue;
                }
                const size_t s = splits[n];
                const std::string_view head = drop_zero(number.substr(0, s));
                const std::string_view tail = trim_blanks_front(skip_one(number.substr(s), "-."));
                if (area_and_local(head, tail)) {
                    push(head, tail, trunk);
                }
            }
        }
    });
}

// A toll-free number: 1800 or 1860 and further groups of digits ("1800-180-1551",
// "1800 11 4000"), ten or eleven digits in all, alone or after a word of the mobile list
// ("नंबर 1800-180-1551").
void toll_free(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    frame(span, mobile(), true, [&](std::string_view number, std::string_view before, std::string_view after) {
        if (common::is_toll_free(number)) {
            // A bare toll-free number shares the low weight of a bare mobile number; context words
            // on either side raise it to the usual mobile weight.
            emit(out, end, before.empty() && after.empty() ? BARE_MOBILE_WEIGHT : MOBILE_WEIGHT, std::nullopt,
                 lazy::tag([&] { return number_with_context(before, digit_words(number), after); }), std::nullopt);
        }
    });
}

}  // namespace

const trie::Trie & context_starts() {
    static const trie::Trie TRIE = [] {
        Words keys;
        // These are the lists the recognizers pass to frame. A list added there has to be added
        // here too, or its words will be absent from the trie.
        for (const Words * list : {&mobile(), &landline(), &credit(), &pin(), &barcode(), &train()}) {
            keys.insert(keys.end(), list->begin(), list->end());
        }
        return trie::Trie::from_keys(keys);
    }();
    return TRIE;
}

// The order of calls sets only the order of the candidates. "9876543210" alone comes out as a long
// number at 2000000, a mobile number at 200000 and landline splits at 1900000, so the mobile
// reading is the cheapest.
void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    international(span, end, out);
    fixed_digits(span, end, out, credit(), 4, CARD_WEIGHT);
    long_digits(span, end, out);
    fixed_digits(span, end, out, pin(), 6, PIN_WEIGHT);
    fixed_digits(span, end, out, barcode(), EAN_DIGITS, PIN_WEIGHT);
    train_number(span, end, out);
    mobile_number(span, end, out);
    landline_number(span, end, out);
    toll_free(span, end, out);
}

}  // namespace talvex_textnorm::lang::hi::telephone
