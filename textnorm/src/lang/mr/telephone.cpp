/*
 * Proposes telephone-style readings for one span of text: international, mobile, toll-free and
 * landline numbers, and card, PIN, bar code and train numbers read digit by digit. classify() cuts
 * the span into a prefix of context words and a rest that begins with the number, and hands both
 * to a matcher for each kind. before() and after() check the words around the digits against
 * keyword lists, which load once and are shared with keywords() and first_keyword_end(). A matcher
 * has to account for the whole span, and pushes a weighted candidate whose text tag() or spoken()
 * builds. Several matchers may fit one span, so the weights decide between them, the lower one
 * winning.
 */
#include "telephone.h"

#include "../common.h"
#include "../gu/mod.h"
#include "mod.h"
#include "numbers.h"
#include "../../text.h"

#include <algorithm>
#include <bitset>

namespace talvex_textnorm::lang::mr::telephone {

namespace {

// Above MOBILE_WEIGHT, since international() and mobile() can match the same text. "+91 98765
// 43210" fits mobile() with code 91, and international() both with code 91 and with code 9 and the
// rest "1 98765 43210"; the mobile reading wins at 1800000 against 2100000.
constexpr int64_t INTERNATIONAL_WEIGHT = 2100000;
constexpr int64_t MOBILE_WEIGHT = 1800000;
// A bare run of ten digits from 6 to 9 on is a mobile number before it is a cardinal: below
// every cardinal reading of ten digits that are not a round amount.
constexpr int64_t BARE_MOBILE_WEIGHT = 200000;
constexpr int64_t LANDLINE_WEIGHT = 1900000;
constexpr int64_t CARD_WEIGHT = 2000000;
constexpr int64_t PIN_WEIGHT = 2100000;
constexpr size_t MOBILE_DIGITS = 10;
constexpr size_t MAX_PLAIN_WORDS = 5;
// The ten digits of a landline split into k and 10 - k, so the longer part has at least five: 5 +
// 5 is the tightest case, 2 + 8 has a run of eight. A span whose longest run is shorter cannot
// match.
constexpr size_t LANDLINE_RUN = 5;
constexpr size_t CARD_DIGITS = 4;
constexpr size_t PIN_DIGITS = 6;
constexpr size_t EAN_DIGITS = 13;
constexpr size_t TRAIN_DIGITS = 5;

using Words = std::vector<std::string_view>;

enum class List { MOBILE, LANDLINE, CREDIT, PIN, BARCODE, TRAIN };

// The lists are read on the first call and hold views, so the text behind data() must stay in
// place for as long as they are used. PIN is served by the default branch: a new List value needs
// its own case here, and a place in the loops of keywords() and first_keyword_end().
const Words & word_list(List list) {
    static const Words MOBILE = gu::lines(data("mr-mobile-keywords.txt"));
    static const Words LANDLINE = gu::lines(data("mr-landline-keywords.txt"));
    static const Words CREDIT = gu::lines(data("mr-card-keywords.txt"));
    static const Words PIN = gu::lines(data("mr-pin-keywords.txt"));
    static const Words BARCODE = gu::lines(data("mr-barcode-keywords.txt"));
    static const Words TRAIN = gu::lines(data("mr-train-keywords.txt"));
    switch (list) {
    case List::MOBILE:
        return MOBILE;
    case List::LANDLINE:
        return LANDLINE;
    case List::CREDIT:
        return CREDIT;
    case List::BARCODE:
        return BARCODE;
    case List::TRAIN:
        return TRAIN;
    default:
        return PIN;
    }
}

// A filler word between a keyword and the number. It must hold no digit, or a second number could
// hide among the words, and it must not be empty, which makes words() turn down two blanks in a
// row.
bool plain_word(std::string_view w) {
    if (w.empty()) {
        return false;
    }
    for (const char32_t c : text::decode_utf8(w)) {
        if (is_digit(c) || text::is_lattice_space(c)) {
            return false;
        }
    }
    return true;
}

// Whether `text` is at most MAX_PLAIN_WORDS plain words parted by single blanks. Empty text
// passes, as no filler is needed; a blank at either end fails, because it leaves an empty word.
// Callers therefore cut off the blank next to the keyword or the number first.
bool words(std::string_view text) {
    if (text.empty()) {
        return true;
    }
    size_t count = 0;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        const std::string_view w = text.substr(start, space == std::string_view::npos ? space : space - start);
        if (!plain_word(w) || ++count > MAX_PLAIN_WORDS) {
            return false;
        }
        if (space == std::string_view::npos) {
            return true;
        }
        start = space + 1;
    }
}

// Whether the text ahead of a number allows the reading: nothing at all, or a keyword at its very
// start, a blank, and optional filler words that end in a blank. With a keyword K, "K " and "K a b
// " pass, while "K" and "K a" fail because the number would be glued to the word.
bool before(std::string_view prefix, const Words & list) {
    if (prefix.empty()) {
        return true;
    }
    for (const std::string_view k : list) {
        // The size test comes before the index, so prefix[k.size()] stays in bounds. A keyword
        // that fails here does not end the search, as a longer one with the same beginning may
        // still fit.
        if (!common::starts_with(prefix, k) || prefix.size() <= k.size() || prefix[k.size()] != ' ') {
            continue;
        }
        const std::string_view after_k = prefix.substr(k.size() + 1);
        if (after_k.empty()) {
            return true;
        }
        if (after_k.back() == ' ' && words(after_k.substr(0, after_k.size() - 1))) {
            return true;
        }
    }
    return false;
}

// The mirror image of before(): the text behind a number is empty, or a blank, optional filler
// words and a keyword at the very end. With a keyword K, " K" and " a b K" pass; "K" fails for
// lack of the blank, and a lone " " is not taken as empty, so callers deal with trailing blanks
// themselves.
bool after(std::string_view suffix, const Words & list) {
    if (suffix.empty()) {
        return true;
    }
    if (suffix[0] != ' ') {
        return false;
    }
    const std::string_view r = suffix.substr(1);
    for (const std::string_view k : list) {
        if (r == k) {
            return true;
        }
        // The byte ahead of the keyword must be a blank, so that the keyword is not just the tail
        // of a longer word. What stands before that blank is the filler.
        if (r.size() > k.size() && common::ends_with(r, k) && r[r.size() - k.size() - 1] == ' ' &&
            words(r.substr(0, r.size() - k.size() - 1))) {
            return true;
        }
    }
    return false;
}

// Gives an empty string when digitwise() has no reading, so callers can join the pieces without a
// check.
std::string spoken(std::string_view digits) {
    return numbers::digitwise(digits).value_or("");
}

// The digits of `text` with its separators dropped, spoken.
std::string spoken_digits_only(const std::u32string & cps) {
    std::string digits;
    for (const char32_t c : cps) {
        if (is_digit(c)) {
            text::append_utf8(digits, c);
        }
    }
    return spoken(digits);
}

// Writes the fields in the order country_code, number_part, extension, leaving out those that are
// not given. number_part is written in every case.
std::string tag(std::optional<std::string> country, const std::string & number, std::optional<std::string> extension) {
    std::string out = "telephone { ";
    if (country) {
        common::field(out, "country_code", *country);
        out.push_back(' ');
    }
    common::field(out, "number_part", number);
    if (extension) {
        out.push_back(' ');
        common::field(out, "extension", *extension);
    }
    return out + "  }";
}

// What a matcher passes on to push(): the end position given to classify() and the caller's list.
// The list is borrowed, so a Context must not outlive the classify() call that made it.
struct Context {
    size_t end;
    std::vector<lattice::Candidate> * out;
};

// The most digits `text` holds in a row.
size_t longest_digit_run(std::string_view text) {
    size_t longest = 0;
    size_t run = 0;
    for (size_t i = 0; i < text.size();) {
        // ASCII bytes, most of any span, are read in place.
        const char32_t c = static_cast<unsigned char>(text[i]) < 0x80 ? text[i++] : text::next_char(text, i);
        // Anything but a digit, a blank included, starts the count again: "98765 43210" gives 5,
        // not 10. The thresholds in classify() are set with this in mind.
        run = is_digit(c) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Reads "+", a code of one to three digits, at most one "-" or blank, and 6 to 12 further digits.
// Each code length that fits gives its own candidate at the same weight: "+911234567" is read as 9
// and 11234567, 91 and 1234567, and 911 and 234567. No context words are allowed on either side.
void international(std::string_view text, const Context & ctx) {
    if (!common::starts_with(text, "+")) {
        return;
    }
    const Chars t(text.substr(1));
    for (size_t n = 1; n <= 3; ++n) {
        if (t.cps.size() < n) {
            break;
        }
        bool ok = true;
        for (size_t i = 0; i < n; ++i) {
            ok = ok && is_digit(t.cps[i]);
        }
        if (!ok) {
            continue;
        }
        size_t i = n;
        if (i < t.cps.size() && (t.cps[i] == '-' || t.cps[i] == ' ')) {
            ++i;
        }
        const std::u32string national = t.cps.substr(i);
        size_t digits = 0;
        // Starts as true so that the national part cannot begin with a separator. The same flag
        // turns down two separators in a row and, after the loop, one at the end.
        bool last_sep = true;
        for (const char32_t c : national) {
            if (is_digit(c)) {
                ++digits;
                last_sep = false;
            } else if ((c == ' ' || c == '-' || c == '.') && !last_sep) {
                last_sep = true;
            } else {
                ok = false;
            }
        }
        if (!ok || national.empty() || last_sep || digits < 6 || digits > 12) {
            continue;
        }
        const std::string_view code = text.substr(1, t.offsets[n]);
        // The lambda borrows `code` and `national`, which live for this round of the loop only, so
        // it may be called during push() but not kept. The same holds for the other lambdas given
        // to push() here.
        push(*ctx.out, ctx.end, INTERNATIONAL_WEIGHT, TELEPHONE,
             [&] { return tag("प्लस " + spoken(code), spoken_digits_only(national), std::nullopt); });
    }
}

bool starts_mobile(char32_t c) {
    const int v = digit_value(c);
    return v >= 6 && v <= 9;
}

// `zero`: the number was written with its leading zero, which is read as well.
void mobile_tail(std::string_view prefix, std::optional<std::string_view> code, bool zero, std::string_view ten,
                 std::string_view remainder, const Context & ctx) {
    // The remainder is taken apart as an optional keyword phrase, blanks, then either the end or
    // an extension of one to three digits, which may have a keyword phrase and blanks of its own
    // behind it. s1 and s2 try each end of the two phrases, and a split counts only if nothing is
    // left over.
    const Words & list = word_list(List::MOBILE);
    const Chars r(remainder);
    const auto reading = [&](std::string_view s1) {
        const std::string suffix(drop_space_front(s1));
        // With a country code the prefix words go into country_code, not number_part: tag() writes
        // that field first, and the words stand before the code in the text.
        if (code) {
            return std::make_pair(std::optional<std::string>(std::string(prefix) + "प्लस " + spoken(*code) + " "),
                                  spoken(ten) + " " + suffix);
        }
        return std::make_pair(std::optional<std::string>(),
                              std::string(prefix) + (zero ? "शून्य " : "") + spoken(ten) + " " + suffix);
    };
    // A round amount ("7000000000") stays a cardinal.
    const bool bare = prefix.empty() && !code && !zero && !common::ends_with(ten, "00000");
    for (size_t s1 = 0; s1 < r.offsets.size(); ++s1) {
        const std::string_view part = remainder.substr(0, r.offsets[s1]);
        if (!part.empty() && !after(part, list)) {
            continue;
        }
        size_t w = s1;
        while (w < r.cps.size() && text::is_lattice_space(r.cps[w])) {
            ++w;
        }
        if (w == r.cps.size()) {
            // The low weight is for ten digits with nothing around them. Trailing blanks, a
            // keyword, a code or a leading zero bring the reading back to MOBILE_WEIGHT.
            push(*ctx.out, ctx.end, bare && r.cps.empty() ? BARE_MOBILE_WEIGHT : MOBILE_WEIGHT, TELEPHONE, [&] {
                const auto p = reading(part);
                return tag(p.first, p.second, std::nullopt);
            });
            continue;
        }
        // Each extension length is tried, but a shorter one than is written fails further down.
        // For " 123" behind the ten, "1" leaves "23", which is neither blank nor a phrase that
        // starts with a blank, so only "123" gets through.
        for (size_t i = 1; i <= 3 && w + i <= r.cps.size(); ++i) {
            if (!is_digit(r.cps[w + i - 1])) {
                break;
            }
            const std::string_view extension = remainder.substr(r.offsets[w], r.offsets[w + i] - r.offsets[w]);
            for (size_t s2 = w + i; s2 < r.offsets.size(); ++s2) {
                const std::string_view s2_part = remainder.substr(r.offsets[w + i], r.offsets[s2] - r.offsets[w + i]);
                if (s2 > w + i && !after(s2_part, list)) {
                    continue;
                }
                bool white = true;
                for (size_t k = s2; k < r.cps.size(); ++k) {
                    white = white && text::is_lattice_space(r.cps[k]);
                }
                if (!white) {
                    continue;
                }
                // Digits glued to the ten ("98765432101") are no extension of a bare number.
                const bool plain = bare && s1 == 0 && w > 0 && s2 == r.cps.size();
                push(*ctx.out, ctx.end, plain ? BARE_MOBILE_WEIGHT : MOBILE_WEIGHT, TELEPHONE, [&] {
                    const auto p = reading(part);
                    return tag(p.first, p.second, spoken(extension) + " " + std::string(drop_space_front(s2_part)));
                });
            }
        }
    }
}

// Finds the ten digits at the start of `rest` and leaves what follows to mobile_tail(). They may
// stand behind "+" and a code of one to three digits, behind a single zero, or at the very start.
void mobile(std::string_view prefix, std::string_view rest, const Context & ctx) {
    const Chars r(rest);
    // The characters the ten digits take from `from`, parted five and five by a blank or not
    // ("98765 43210"); 0 where they do not stand there.
    const auto ten_digits = [&](size_t from) -> size_t {
        // The size is tested first, so the look at the sixth character stays in bounds. With a
        // blank there the number takes 11 characters, and only that one position may hold
        // something other than a digit.
        const bool halves = from + MOBILE_DIGITS < r.cps.size() && r.cps[from + 5] == ' ';
        const size_t length = MOBILE_DIGITS + (halves ? 1 : 0);
        if (from + length > r.cps.size() || !starts_mobile(r.cps[from])) {
            return 0;
        }
        for (size_t i = from; i < from + length; ++i) {
            if (!is_digit(r.cps[i]) && !(halves && i == from + 5)) {
                return 0;
            }
        }
        return length;
    };
    const auto call = [&](std::optional<std::string_view> code, size_t from, size_t length) {
        std::string ten(rest.substr(r.offsets[from], r.offsets[from + length] - r.offsets[from]));
        ten.erase(std::remove(ten.begin(), ten.end(), ' '), ten.end());
        // Without a code, `from` is 1 only when a leading zero was skipped, so `from > 0` is what
        // tells mobile_tail() to read the zero. With a code it is always above 0 and says nothing,
        // hence the second test.
        mobile_tail(prefix, code, from > 0 && !code, ten, rest.substr(r.offsets[from + length]), ctx);
    };
    if (!r.cps.empty() && r.cps[0] == '+') {
        // The code length settles itself by where ten digits fit. In "+919876543210" a code of one
        // digit leaves a number that starts with 1, and one of three digits leaves only nine
        // digits; 91 fits.
        for (size_t n = 1; n <= 3 && 1 + n <= r.cps.size(); ++n) {
            bool ok = true;
            for (size_t i = 1; i <= n; ++i) {
                ok = ok && is_digit(r.cps[i]);
            }
            if (!ok) {
                continue;
            }
            size_t from = 1 + n;
            if (from < r.cps.size() && text::is_lattice_space(r.cps[from])) {
                ++from;
            }
            if (const size_t length = ten_digits(from)) {
                call(rest.substr(1, r.offsets[1 + n] - 1), from, length);
            }
        }
        return;
    }
    const size_t from = !r.cps.empty() && is_zero(r.cps[0]) ? 1 : 0;
    if (const size_t length = ten_digits(from)) {
        call(std::nullopt, from, length);
    }
}

// Looks for an area code of k digits and a subscriber number of 10 - k, and pushes a candidate for
// each k that fits. An unbroken "2223456789" fits with k = 2, 3, 4 and 6, all at the same weight.
// With `parens` the opening bracket is already gone and the closing one must follow the area code.
void landline_part(std::string_view prefix, std::string_view body, bool parens, const Context & ctx) {
    const Words & list = word_list(List::LANDLINE);
    const Chars b0(body);
    // With a leading zero the area code is also tried without it; the zero is read either way,
    // and no zero is read that is not written.
    const size_t skips = !b0.cps.empty() && is_zero(b0.cps[0]) ? 2 : 1;
    // The zero does not count towards the ten digits in the second round. "022-23456789" fails as
    // written, since area code 022 takes only seven more digits and leaves the 9; without the zero
    // it is 22 and 23456789, read with "शून्य " in front.
    for (size_t skip = 0; skip < skips; ++skip) {
        const std::string_view b = body.substr(b0.offsets[skip]);
        const Chars t(b);
        for (size_t k = 2; k <= 7; ++k) {
            if (t.cps.size() < k) {
                break;
            }
            bool ok = true;
            for (size_t i = 0; i < k; ++i) {
                ok = ok && is_digit(t.cps[i]);
            }
            if (!ok) {
                break;
            }
            size_t i = k;
            if (parens) {
                while (i < t.cps.size() && text::is_lattice_space(t.cps[i])) {
                    ++i;
                }
                if (i == t.cps.size() || t.cps[i] != ')') {
                    continue;
                }
                ++i;
            }
            // The order is fixed: one "-" or "." directly after the area code or its bracket, then
            // blanks. "22- 23456789" fits, "22 -23456789" does not.
            if (i < t.cps.size() && (t.cps[i] == '-' || t.cps[i] == '.')) {
                ++i;
            }
            while (i < t.cps.size() && text::is_lattice_space(t.cps[i])) {
                ++i;
            }
            const size_t n = 10 - k;
            if (i + n > t.cps.size()) {
                continue;
            }
            for (size_t j = i; j < i + n; ++j) {
                ok = ok && is_digit(t.cps[j]);
            }
            // n is at least 3 and the length was checked above, so t.cps[i] exists. The subscriber
            // number must begin with 2, 3, 4 or 6, which also limits how an unbroken run can be
            // split.
            const int first = digit_value(t.cps[i]);
            if (!ok || !(first == 2 || first == 3 || first == 4 || first == 6)) {
                continue;
            }
            const std::string_view s = b.substr(t.offsets[i + n]);
            if (!s.empty() && (s[0] != ' ' || !after(s, list))) {
                continue;
            }
            const std::string_view area = b.substr(0, t.offsets[k]);
            const std::string_view subscriber = b.substr(t.offsets[i], t.offsets[i + n] - t.offsets[i]);
            push(*ctx.out, ctx.end, LANDLINE_WEIGHT, TELEPHONE, [&] {
                return tag(std::nullopt,
                           std::string(prefix) + (skip == 1 ? "शून्य " : "") + spoken(area) + " " + spoken(subscriber) +
                               " " + std::string(drop_space_front(s)),
                           std::nullopt);
            });
        }
    }
}

// The text after "(" and any blanks, when `text` after leading blanks begins with "(".
std::optional<std::string_view> after_paren(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text::is_lattice_space(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    if (i == text.size() || text[i] != '(') {
        return std::nullopt;
    }
    ++i;
    while (i < text.size() && text::is_lattice_space(static_cast<unsigned char>(text[i]))) {
        ++i;
    }
    return text.substr(i);
}

// A `rest` that starts with a digit goes through the plain call, one that starts with a bracket
// through the second. They do not match the same text twice, as the plain call stops at the first
// character that is not a digit.
void landline(std::string_view prefix, std::string_view rest, const Context & ctx) {
    landline_part(prefix, rest, false, ctx);
    if (const std::optional<std::string_view> inner = after_paren(rest)) {
        landline_part(prefix, *inner, true, ctx);
    }
    const Chars r(rest);
    if (!r.cps.empty() && is_zero(r.cps[0])) {
        if (const std::optional<std::string_view> inner = after_paren(rest.substr(r.offsets[1]))) {
            landline_part(prefix, *inner, true, ctx);
        }
    }
}

void digit_sequence(std::string_view prefix, std::string_view rest, const Words & list, size_t minimum,
                    int64_t weight, const Context & ctx) {
    // An empty prefix passes here and an empty suffix passes after(), so digits with no context
    // word get a reading too: a bare "1234" becomes a candidate at CARD_WEIGHT.
    if (!before(prefix, list)) {
        return;
    }
    const Chars r(rest);
    size_t n = 0;
    while (n < r.cps.size() && is_digit(r.cps[n])) {
        ++n;
    }
    // A card's or an Aadhaar number may stand in groups of four ("1234 5678 9012").
    const size_t groups = common::four_digit_groups_end(r.cps, 0, 0x0966);
    // n counts characters, blanks between groups included: 14 for "1234 5678 9012". That is why
    // the digits are spoken through spoken_digits_only(), which drops the blanks. `minimum` is a
    // lower bound only, and longer runs pass as well.
    n = std::max(n, groups);
    if (n < minimum) {
        return;
    }
    const std::string_view digits = rest.substr(0, r.offsets[n]);
    std::string_view s = rest.substr(r.offsets[n]);
    // after() takes an empty suffix but not a lone blank, so "1234 " would be lost without this.
    while (!s.empty() && text::is_lattice_space(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    if (!after(s, list)) {
        return;
    }
    push(*ctx.out, ctx.end, weight, TELEPHONE, [&] {
        return tag(std::nullopt,
                   std::string(prefix) + spoken_digits_only(text::decode_utf8(digits)) + " " +
                       std::string(drop_space_front(s)),
                   std::nullopt);
    });
}

// A train number, five digits right after एक्सप्रेस or मेल ("राजधानी एक्सप्रेस 12301"), is read digit
// by digit.
void train_number(std::string_view prefix, std::string_view rest, const Context & ctx) {
    // The five digits must fill the whole rest, so unlike the other digit readings this one allows
    // no words or blanks behind them.
    if (char_count(rest) == TRAIN_DIGITS && all_digits(rest) &&
        common::right_after_word(prefix, word_list(List::TRAIN))) {
        push(*ctx.out, ctx.end, PIN_WEIGHT, TELEPHONE,
             [&] { return tag(std::nullopt, std::string(prefix) + spoken(rest) + " ", std::nullopt); });
    }
}

}  // namespace

// One index over the words of all the lists, built on the first call. classify() uses it to see
// whether a span opens with a context word, and first_keyword_end() to look up keywords by their
// first character. A list left out here would not be found by either.
const gu::address::KeywordIndex & keywords() {
    static const gu::address::KeywordIndex INDEX = [] {
        gu::address::KeywordIndex index;
        for (const List list : {List::MOBILE, List::LANDLINE, List::CREDIT, List::PIN, List::BARCODE, List::TRAIN}) {
            for (const std::string_view w : word_list(list)) {
                index.insert(w);
            }
        }
        return index;
    }();
    return INDEX;
}

// The smallest byte offset at which a keyword ends, or nothing when `text` holds none. Keywords
// are matched at each character, without regard to word boundaries.
std::optional<size_t> first_keyword_end(std::string_view text) {
    // A keyword can only stand where its first byte does.
    static const std::bitset<256> FIRST_BYTES = [] {
        std::bitset<256> bytes;
        for (const List list : {List::MOBILE, List::LANDLINE, List::CREDIT, List::PIN, List::BARCODE, List::TRAIN}) {
            for (const std::string_view w : word_list(list)) {
                if (!w.empty()) {
                    bytes.set(static_cast<unsigned char>(w[0]));
                }
            }
        }
        return bytes;
    }();
    std::optional<size_t> best;
    for (size_t at = 0, next = 0; at < text.size(); at = next) {
        const unsigned char b = static_cast<unsigned char>(text[at]);
        if (b < 0x80) {
            next = at + 1;
        } else {
            // `next` still equals `at` here, so next_char() moves it past exactly one character
            // and the scan never lands inside one.
            text::next_char(text, next);
        }
        if (!FIRST_BYTES.test(b)) {
            continue;
        }
        size_t after = at;
        for (const std::string_view k : keywords().bucket(text::next_char(text, after))) {
            if (common::starts_with(text.substr(at), k)) {
                const size_t e = at + k.size();
                // The scan goes on after a match because a later start can have an earlier end: a
                // keyword over bytes 0 to 20 loses to one over bytes 5 to 10.
                best = best ? std::min(*best, e) : e;
            }
        }
    }
    return best;
}

// A toll-free number: 1800 or 1860 and further groups of digits ("1800-180-1551",
// "1800 11 4000"), ten or eleven digits in all, alone or after a word of the mobile list
// ("नंबर 1800-180-1551").
void toll_free(std::string_view prefix, std::string_view rest, const Context & ctx) {
    if (common::is_toll_free(rest)) {
        const Chars t(rest);
        push(*ctx.out, ctx.end, prefix.empty() ? BARE_MOBILE_WEIGHT : MOBILE_WEIGHT, TELEPHONE,
             [&] { return tag(std::nullopt, std::string(prefix) + spoken_digits_only(t.cps), std::nullopt); });
    }
}

// Adds the candidates that cover the whole of `text` to `out` and leaves those already there
// alone. A span that fits no reading adds nothing.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const Context ctx{end, &out};
    // Stands ahead of the check on digit runs because it needs no run of four: "+91 234 567 890"
    // is valid with runs of three at most.
    international(text, ctx);
    // Each reading needs a run of digits: ten for a mobile number (or five, one of its two
    // halves), five for a landline's area code or subscriber, four for a card, six for a PIN code
    // and thirteen for a bar code.
    const size_t run = longest_digit_run(text);
    // Four is the smallest run that any reading below needs. A new reading that gets by with
    // shorter runs has to be called before this return.
    if (run < CARD_DIGITS) {
        return;
    }
    const Chars t(text);
    // Past the start, every reading needs a context word at the start of the text.
    const size_t splits = keywords().begins(text) ? t.offsets.size() : 1;
    for (size_t v = 0; v < splits; ++v) {
        const std::string_view prefix = text.substr(0, t.offsets[v]);
        const std::string_view rest = text.substr(t.offsets[v]);
        if (v == 0 || before(prefix, word_list(List::MOBILE))) {
            // Kept outside the check for five digits, since a toll-free number can have shorter
            // runs: "1800 11 4000" has four at most.
            toll_free(prefix, rest, ctx);
            if (run >= MOBILE_DIGITS / 2 && !rest.empty()) {
                mobile(prefix, rest, ctx);
            }
        }
        if (run >= LANDLINE_RUN && before(prefix, word_list(List::LANDLINE))) {
            landline(prefix, rest, ctx);
        }
        digit_sequence(prefix, rest, word_list(List::CREDIT), CARD_DIGITS, CARD_WEIGHT, ctx);
        // The test on the run does more than save time. "1234 5678 9012" is 14 characters long and
        // would pass a minimum of six, but its longest run is four, so it is left to the card
        // reading.
        if (run >= PIN_DIGITS) {
            digit_sequence(prefix, rest, word_list(List::PIN), PIN_DIGITS, PIN_WEIGHT, ctx);
        }
        if (run >= EAN_DIGITS) {
            digit_sequence(prefix, rest, word_list(List::BARCODE), EAN_DIGITS, PIN_WEIGHT, ctx);
        }
        train_number(prefix, rest, ctx);
    }
}

}  // namespace talvex_textnorm::lang::mr::telephone
