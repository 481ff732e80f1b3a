/*
 * Finds the ways a text can be spoken digit by digit and adds a lattice candidate for each.
 * classify decodes the text and tries the shapes in turn: international, mobile or toll-free,
 * landline, and last a digit run beside context words. The shapes do not exclude one another, so
 * one text may give several candidates that differ in weight or tag. The shape tests work on
 * decoded characters, while the tag is built from UTF-8 text by read_digits, which drops the
 * separators. context_prefix hands out words from the same lists the rules use.
 */
#include "telephone.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "numbers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace talvex_textnorm::lang::te::telephone {

namespace {

// A candidate weighs BASE_WEIGHT plus the extra of its shape: a mobile number 900000, an
// international one 1800000, a landline 1900000. The extras of the context rules stand in RULES.
constexpr int64_t BASE_WEIGHT = 1100000;
constexpr int64_t INTERNATIONAL_EXTRA = 700000;
constexpr int64_t MOBILE_EXTRA = -200000;
constexpr int64_t LANDLINE_EXTRA = 800000;
constexpr size_t MAX_CONTEXT_WORDS = 5;

const std::vector<std::string_view> CARD_CONTEXT = {"నంబర్", "నంబరు", "కార్డ్", "కార్డు", "క్రెడిట్"};
const std::vector<std::string_view> CODE_CONTEXT = {"నంబర్", "నంబర్:", "నం.", "నం.:",      "No.",
                                                    "No.:", "పిన్",    "కోడ్",  "పిన్\u200Cకోడ్"};
// The names of a bar code, a booking's PNR and an air waybill, EAN 8901234567890.
const std::vector<std::string_view> BAR_CODE_CONTEXT = {"EAN",  "EAN:", "GTIN", "GTIN:", "UPC",
                                                        "UPC:", "PNR",  "PNR:", "AWB",   "AWB:"};

struct Rule {
    const std::vector<std::string_view> * words;
    size_t                                least_digits;
    int64_t                               extra;
    bool                                  after_too;  // the context may follow the number
};

// A number may match more than one rule: "నంబర్ 123456" fits the first two, since their lists
// share the word and six digits are enough for both, and gives candidates of 2000000 and 2100000.
const std::array<Rule, 3> RULES = {
    {{&CARD_CONTEXT, 4, 900000, true}, {&CODE_CONTEXT, 6, 1000000, true}, {&BAR_CODE_CONTEXT, 8, 1000000, false}}};

bool is_blank_mark(char32_t c) {
    return c == ' ' || c == '(' || c == ')' || c == '-' || c == '.';
}

// The digit words of every digit of `text`, each followed by a blank.
std::optional<std::string> read_digits(std::string_view text) {
    std::string out;
    for (const char32_t c : text::decode_utf8(text)) {
        if (const std::optional<uint32_t> d = numbers::digit_val(c)) {
            out += numbers::below_100(*d);
            // The blank after the last word stays: context_form needs it before the words that
            // follow the number, and verbalize::telephone trims it.
            out += ' ';
        } else if (!is_blank_mark(c)) {
            return std::nullopt;
        }
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

void push(std::vector<lattice::Candidate> & out, size_t end, int64_t extra, const std::function<std::string()> & tag) {
    out.push_back({lazy::tag(tag), end, BASE_WEIGHT + extra, TELEPHONE_ID});
}

// Both texts must hold at least one digit and otherwise only blank marks, since the results of
// read_digits are dereferenced unchecked. The country code goes first because the verbalizer reads
// the fields in that order.
void emit(std::vector<lattice::Candidate> & out, size_t end, int64_t extra, std::optional<std::string_view> country,
          std::string_view number) {
    push(out, end, extra, [&] {
        std::string tag;
        common::TagWriter w(tag, "telephone");
        if (country) {
            w.field("country_code", "ప్లస్ " + *read_digits(*country));
        }
        w.field("number_part", *read_digits(number));
        w.close();
        return tag;
    });
}

std::vector<std::u32string_view> split(std::u32string_view text, std::u32string_view at) {
    std::vector<std::u32string_view> parts;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || at.find(text[i]) != std::u32string_view::npos) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

// Digits with single blanks, hyphens or full stops after digits, ending with a digit; its
// number of digits, or 0.
size_t separated_digits(std::u32string_view n) {
    size_t digits = 0;
    for (size_t i = 0; i < n.size(); ++i) {
        if (numbers::is_digit(n[i])) {
            // A separator counts only right after a digit, so "98-76" gives 4 but "98--76" gives
            // 0.
            ++digits;
        } else if (!((n[i] == ' ' || n[i] == '-' || n[i] == '.') && i > 0 && numbers::is_digit(n[i - 1]))) {
            return 0;
        }
    }
    return !n.empty() && numbers::is_digit(n.back()) ? digits : 0;
}

// The text does not say where the country code ends, so each split with a code of one to three
// digits is tried. "+919876543210" gives the codes 9, 91 and 919 with 11, 10 and 9 digits left,
// three candidates of equal weight.
void international(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::u32string r = text::decode_utf8(text.substr(1));
    for (size_t split_at = 1; split_at <= r.size(); ++split_at) {
        const std::u32string_view code = std::u32string_view(r).substr(0, split_at);
        if (code.size() >= 4 || !numbers::all_digits(code)) {
            return;
        }
        std::u32string_view number = std::u32string_view(r).substr(split_at);
        if (!number.empty() && (number[0] == ' ' || number[0] == '-')) {
            number.remove_prefix(1);
        }
        const size_t digits = separated_digits(number);
        if (digits < 6 || digits > 12) {
            continue;
        }
        std::string c;
        std::string n;
        common::append_chars(c, code);
        common::append_chars(n, number);
        emit(out, end, INTERNATIONAL_EXTRA, c, n);
    }
}

// Accepts ten digits that begin with 6 to 9, or the same after a zero. Written in groups, "98765
// 43210" and "987-654-3210" pass, but a grouped form with the zero does not.
bool mobile(std::u32string_view chars) {
    const auto high_first = [](char32_t c) { return *numbers::digit_val(c) >= 6; };
    if (numbers::all_digits(chars)) {
        return (chars.size() == 10 && high_first(chars[0])) ||
               (chars.size() == 11 && numbers::is_zero(chars[0]) && high_first(chars[1]));
    }
    // Groups of 5 and 5, or 3, 3 and 4, with their separators.
    if (chars.size() != 11 && chars.size() != 12) {
        return false;
    }
    const std::vector<std::u32string_view> groups = split(chars, U" -");
    std::vector<size_t> sizes;
    for (const std::u32string_view g : groups) {
        if (!numbers::all_digits(g)) {
            return false;
        }
        sizes.push_back(g.size());
    }
    const bool shaped = sizes == std::vector<size_t>{5, 5} || sizes == std::vector<size_t>{3, 3, 4};
    return shaped && high_first(chars[0]);
}

// The caller has checked the leading zero. The length of the trunk code is not known, so each from
// 3 to 6 digits, zero included, is tried. "040 2345 6789" passes with k = 3: 8 local digits, one
// separator inside them, 11 digits in all.
bool trunk_landline(std::u32string_view chars) {
    for (const size_t k : {3, 4, 5, 6}) {
        if (chars.size() <= k || !numbers::all_digits(chars.substr(0, k))) {
            continue;
        }
        std::u32string_view local = chars.substr(k);
        if (local[0] == ' ' || local[0] == '-' || local[0] == '.') {
            local.remove_prefix(1);
        }
        // The number perhaps in two groups: 040 2345 6789.
        const size_t digits = separated_digits(local);
        const size_t total = k + digits;
        // separated_digits gives at most the length of `local`, so the subtraction counts the
        // separators and cannot wrap.
        if (digits >= 6 && digits <= 8 && local.size() - digits <= 1 && total >= 10 && total <= 12) {
            return true;
        }
    }
    return false;
}

// Needs a text that begins with an opening bracket, which is what keeps `close - 1` from wrapping.
// "(040) 23456789" has the code 040 and 8 local digits.
bool bracketed_landline(std::u32string_view chars) {
    const size_t close = chars.find(')');
    if (close == std::u32string_view::npos) {
        return false;
    }
    const std::u32string_view code = chars.substr(1, close - 1);
    std::u32string_view local = chars.substr(close + 1);
    if (!local.empty() && local[0] == ' ') {
        local.remove_prefix(1);
    }
    const size_t digits = separated_digits(local);
    return code.size() >= 3 && code.size() <= 6 && numbers::all_digits(code) && numbers::is_zero(code[0]) &&
           digits >= 6 && digits <= 8 && local.size() - digits <= 1;
}

// `position` is a byte offset. The words before it must open with one from `list`, and at most
// five further words without digits may stand between that one and the number. With nothing before
// the number the test passes.
bool context_before(std::string_view text, size_t position, const std::vector<std::string_view> & list) {
    if (position == 0) {
        return true;
    }
    if (text[position - 1] != ' ') {
        return false;
    }
    const std::vector<std::string_view> words = common::split(text.substr(0, position - 1), ' ');
    if (!common::contains(list, words[0])) {
        return false;
    }
    return words.size() - 1 <= MAX_CONTEXT_WORDS &&
           std::all_of(words.begin() + 1, words.end(), [](std::string_view w) { return context_word(w); });
}

void context_form(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    const std::u32string chars = text::decode_utf8(text);
    const auto first = std::find_if(chars.begin(), chars.end(), numbers::is_digit);
    if (first == chars.end()) {
        return;
    }
    const size_t from_char = static_cast<size_t>(first - chars.begin());
    size_t to_char = from_char;
    while (to_char < chars.size() && numbers::is_digit(chars[to_char])) {
        ++to_char;
    }
    // A card number in groups of four after its context (ఆధార్ నంబర్ 1234 5678 9012) is one
    // number.
    size_t groups = 1;
    // With n groups taken the run is 5n - 1 characters long: 4, 9, 14. Each step needs a blank and
    // exactly four more digits, so in "నంబర్ 1234 56789" the run stays 1234. The length is tested
    // before the characters are read.
    while (from_char > 0 && to_char - from_char == 5 * groups - 1 && to_char + 5 <= chars.size() &&
           chars[to_char] == ' ' &&
           std::all_of(chars.begin() + to_char + 1, chars.begin() + to_char + 5, numbers::is_digit) &&
           (to_char + 5 == chars.size() || !numbers::is_digit(chars[to_char + 5]))) {
        to_char += 5;
        ++groups;
    }
    // So is a toll-free number in groups parted by blanks (టోల్ ఫ్రీ నంబర్ 1800 425 1234).
    size_t grouped_end = to_char;
    while (grouped_end + 1 < chars.size() && chars[grouped_end] == ' ' && numbers::is_digit(chars[grouped_end + 1])) {
        grouped_end += 2;
        while (grouped_end < chars.size() && numbers::is_digit(chars[grouped_end])) {
            ++grouped_end;
        }
    }
    // Only a run that was not widened above is tried, and the whole stretch must pass as
    // toll-free. For 1800 425 1234 two blanks are counted, which makes three groups.
    if (groups == 1 && grouped_end > to_char &&
        common::is_toll_free(
            text::encode_utf8(std::u32string_view(chars).substr(from_char, grouped_end - from_char)))) {
        groups += static_cast<size_t>(std::count(chars.begin() + to_char, chars.begin() + grouped_end, U' '));
        to_char = grouped_end;
    }
    // No rule reads a run of fewer digits than the least any rule asks for.
    const size_t fewest = std::min_element(RULES.begin(), RULES.end(), [](const Rule & a, const Rule & b) {
                              return a.least_digits < b.least_digits;
                          })->least_digits;
    if (to_char - from_char < fewest) {
        return;
    }
    std::string before;
    std::string digits;
    common::append_chars(before, std::u32string_view(chars).substr(0, from_char));
    common::append_chars(digits, std::u32string_view(chars).substr(from_char, to_char - from_char));
    // The blanks must stay in `digits` until here: its length with them is what leads to the byte
    // where the rest of the text begins.
    const std::string_view after = text.substr(before.size() + digits.size());
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    // Each group past the first brought one blank, so 1234 5678 9012 has 14 - 2 = 12 digits. The
    // length of `digits` would not do, as a digit outside ASCII takes several bytes.
    const size_t n = to_char - from_char - (groups - 1);
    for (const Rule & rule : RULES) {
        if (!context_before(text, before.size(), *rule.words) || n >= 20 || n < rule.least_digits ||
            (before.empty() && !rule.after_too)) {
            continue;
        }
        std::string_view tail;
        // Text after the number must be parted from it by a blank and end with a word of the same
        // rule, as in "1234 కార్డ్".
        if (!after.empty()) {
            if (after[0] != ' ') {
                continue;
            }
            tail = after.substr(1);
            const std::vector<std::string_view> words = common::split(tail, ' ');
            if (words.size() > MAX_CONTEXT_WORDS || !std::all_of(words.begin(), words.end(), context_word) ||
                !common::contains(*rule.words, words.back())) {
                continue;
            }
        }
        push(out, end, rule.extra, [&] {
            // The number's word is said in full (నం. and No. as నంబర్).
            std::string said = before;
            for (const std::string_view short_form : {std::string_view("నం."), std::string_view("No.")}) {
                for (const std::string_view gap : {std::string_view(" "), std::string_view(": ")}) {
                    // Replaces just the abbreviation and leaves the gap, so "No.: " becomes
                    // "నంబర్: ". It is looked for only right before the number.
                    if (common::ends_with(said, std::string(short_form) + std::string(gap))) {
                        said.replace(said.size() - short_form.size() - gap.size(), short_form.size(), "నంబర్");
                    }
                }
            }
            std::string tag;
            common::TagWriter w(tag, "telephone");
            w.field("number_part", said + *read_digits(digits) + std::string(tail));
            w.close();
            return tag;
        });
    }
}

}  // namespace

const std::vector<std::string_view> & context_prefix(std::string_view text) {
    static const std::vector<std::string_view> NONE;
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid. A word found in two lists is entered twice.
    static const std::vector<std::pair<char32_t, std::vector<std::string_view>>> STARTS = [] {
        std::vector<std::pair<char32_t, std::vector<std::string_view>>> starts;
        for (const std::vector<std::string_view> * list : {&CARD_CONTEXT, &CODE_CONTEXT, &BAR_CODE_CONTEXT}) {
            for (const std::string_view w : *list) {
                const char32_t c = common::first_char(w);
                auto it = std::find_if(starts.begin(), starts.end(), [c](const auto & s) { return s.first == c; });
                if (it == starts.end()) {
                    starts.push_back({c, {}});
                    it = starts.end() - 1;
                }
                it->second.push_back(w);
            }
        }
        return starts;
    }();
    if (text.empty()) {
        return NONE;
    }
    const char32_t c = common::first_char(text);
    for (const auto & s : STARTS) {
        if (s.first == c) {
            return s.second;
        }
    }
    return NONE;
}

bool context_end(char32_t c) {
    return c == 0x0C4D || c == 0x0C41;
}

bool context_word(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char32_t c : text::decode_utf8(text)) {
        if (numbers::is_digit(c) || text::is_white_space(c) || c == 0xA0) {
            return false;
        }
    }
    return true;
}

// The tests are not exclusive: "09876543210" passes as a mobile number (a zero and ten digits from
// 9) and as a landline (trunk code 098 and 8 digits), and context_form looks at it too. `end` goes
// unchanged into each candidate.
void classify(std::string_view text, size_t end, std::vector<lattice::Candidate> & out) {
    if (text.empty()) {
        return;
    }
    const std::u32string chars = text::decode_utf8(text);
    if (chars[0] == '+') {
        international(text, end, out);
    }
    if (numbers::is_digit(chars[0]) && (mobile(chars) || common::is_toll_free(text::encode_utf8(chars)))) {
        emit(out, end, MOBILE_EXTRA, std::nullopt, text);
    }
    if (numbers::is_zero(chars[0]) && trunk_landline(chars)) {
        emit(out, end, LANDLINE_EXTRA, std::nullopt, text);
    }
    if (chars[0] == '(' && bracketed_landline(chars)) {
        emit(out, end, LANDLINE_EXTRA, std::nullopt, text);
    }
    context_form(text, end, out);
}

}  // namespace talvex_textnorm::lang::te::telephone
