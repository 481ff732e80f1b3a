/*
 * Turns strings of ASCII digits into Urdu number words with a weight, and offers them to a sink as
 * cardinal tags. The recursive place_reading does the core work: it peels one or two leading
 * digits off, names their place and reads what follows, with small() as the base case. The public
 * readers differ in what they admit before they reach it: commas, leading zeros or a certain
 * length. classify walks one run of digits, picks a reader for each possible end and pushes what
 * that reader accepts. A reader that refuses its input returns an empty optional.
 */
#include "cardinal.h"

#include "../../common.h"
#include "../lazy.h"
#include "rows.h"

#include <algorithm>
#include <array>

namespace talvex_textnorm::lang::ur::taggers::cardinal {

namespace {

constexpr std::array<std::string_view, 10> DIGIT_WORDS = {"صفر", "ایک", "دو", "تین", "چار",
                                                          "پانچ", "چھ", "سات", "آٹھ", "نو"};

// Place word and the digits after it, by the digit count of the number (3 to 19).
struct Place {
    size_t           tail;
    std::string_view word;
};
// From 4 digits up, two neighbouring lengths share an entry, as the head may be one or two digits:
// 4 and 5 give index 1 (ہزار), 18 and 19 give index 8. Only 3 to 19 may be passed; 20 would index
// past the array.
const Place & place(size_t digits) {
    static const std::array<Place, 9> PLACES = {{
        {2, "سو"},
        {3, "ہزار"},
        {5, "لاکھ"},
        {7, "کروڑ"},
        {9, "ارب"},
        {11, "کھرب"},
        {13, "نیل"},
        {15, "پدم"},
        {17, "سنکھ"},
    }};
    return PLACES[digits == 3 ? 0 : (digits - 2) / 2];
}

// Words 1 to 99 by value (slot 0 empty), from the embedded number table; a key that is
// no number from 1 to 99 is skipped.
const std::array<std::string_view, 100> & words_by_value() {
    static const std::array<std::string_view, 100> WORDS = [] {
        std::array<std::string_view, 100> words{};
        for (const TableRow & row : embedded_rows("ur-numbers.tsv")) {
            std::string_view key = row.first;
            if (!key.empty() && key[0] == '+') {
                key.remove_prefix(1);
            }
            if (key.empty() || key.size() > 2 || !common::all_ascii_digits(key)) {
                continue;
            }
            const int n = key.size() == 1 ? key[0] - '0' : (key[0] - '0') * 10 + (key[1] - '0');
            if (n > 0) {
                // A later row with the same value overwrites the earlier one. A value without a
                // row keeps an empty view, which pair_word reports as none.
                words[n] = row.second;
            }
        }
        return words;
    }();
    return WORDS;
}

}  // namespace

std::string_view digit_word(int digit) {
    return DIGIT_WORDS[digit];
}

// `n` must lie in 0 to 99; 0, or a value the table lacks, gives an empty view.
std::string_view number_word(int n) {
    return words_by_value()[n];
}

std::optional<std::string_view> pair_word(int n) {
    if (n < 10 || n > 99 || words_by_value()[n].empty()) {
        return std::nullopt;
    }
    return words_by_value()[n];
}

bool only_digits(std::u32string_view chars) {
    return !chars.empty() && std::all_of(chars.begin(), chars.end(), common::is_ascii_digit);
}

std::optional<Reading> small(std::u32string_view digits) {
    if (digits.empty() || digits.size() > 2 || !only_digits(digits)) {
        return std::nullopt;
    }
    if (digits.size() == 1) {
        return Reading{lazy::tag([&] { return DIGIT_WORDS[digits[0] - '0']; }), 0};
    }
    // "00" to "09" end here without a reading, as pair_word starts at 10: "05" is refused, "15"
    // weighs -100000.
    const std::optional<std::string_view> word = pair_word((digits[0] - '0') * 10 + (digits[1] - '0'));
    if (!word) {
        return std::nullopt;
    }
    return Reading{lazy::tag([&] { return *word; }), -100000};
}

namespace {

// The number of up to MAX_GROUPED_DIGITS digits without a leading zero.
std::optional<Reading> place_reading(std::u32string_view d) {
    const size_t n = d.size();
    if (n == 0 || n > MAX_GROUPED_DIGITS || !only_digits(d)) {
        return std::nullopt;
    }
    if (n <= 2) {
        return small(d);
    }
    const Place & p = place(n);
    const std::u32string_view head = d.substr(0, n - p.tail);
    const std::u32string_view tail = d.substr(n - p.tail);
    // A one-digit head "0" needs its own test, since small() would read it as صفر. A two-digit
    // head such as "05" is refused by small() below.
    if (head == U"0") {
        return std::nullopt;
    }
    std::optional<Reading> h = small(head);
    if (!h) {
        return std::nullopt;
    }
    // For a tail of zeros alone the search gives npos, which min turns into the tail's length;
    // 2000 is then caught by the test below and weighs -300000.
    const size_t zeros = std::min(tail.find_first_not_of(U'0'), tail.size());
    const auto words = [&](const std::string * rest) {
        std::string out = h->words;
        out += ' ';
        out += p.word;
        if (rest != nullptr) {
            out += ' ';
            out += *rest;
        }
        return out;
    };
    if (zeros == tail.size()) {
        return Reading{lazy::tag([&] { return words(nullptr); }),
                       h->weight - 100000 * static_cast<int64_t>(p.tail)};
    }
    // The zeros are dropped before the recursion, so the rest starts with a nonzero digit and is
    // not refused for a leading zero. 2005 has head "2" and tail "005": two zeros go, "5" is read,
    // and the result is دو ہزار پانچ.
    std::optional<Reading> r = place_reading(tail.substr(zeros));
    if (!r) {
        return std::nullopt;
    }
    // A two-digit rest brings -100000 from small(), which the added 100000 cancels; each skipped
    // zero then takes off 100000. So 125 weighs 0, 2005 weighs -200000 and 2027 weighs -100000.
    const int64_t weight = r->weight + h->weight + (p.tail - zeros == 2 ? 100000 : 0) -
                           100000 * static_cast<int64_t>(zeros);
    return Reading{lazy::tag([&] { return words(&r->words); }), weight};
}

}  // namespace

std::optional<Reading> without_leading_zeros(std::u32string_view d) {
    if (d.size() > MAX_DIGITS) {
        return std::nullopt;
    }
    return place_reading(d);
}

std::optional<Reading> cardinal_reading(std::u32string_view chars) {
    if (chars.find(U',') != std::u32string_view::npos) {
        // Grouped digits go straight to place_reading, past the 13-digit limit of
        // without_leading_zeros. "0,123" passes the grouping check but is refused there for its
        // leading zero.
        const std::optional<std::u32string> digits = valid_separators(chars);
        return digits ? place_reading(*digits) : std::nullopt;
    }
    if (chars.empty() || !only_digits(chars)) {
        return std::nullopt;
    }
    if (chars.size() == 1 || chars[0] != '0') {
        return without_leading_zeros(chars);
    }
    // Only two or more digits starting with 0 get here. The dereference holds because digitwise is
    // none only for empty or non-digit text, both ruled out above.
    return Reading{lazy::tag([&] { return *digitwise(chars); }), 500000};
}

std::optional<std::string> digitwise(std::u32string_view digits) {
    if (digits.empty() || !only_digits(digits)) {
        return std::nullopt;
    }
    std::string out;
    for (char32_t c : digits) {
        if (!out.empty()) {
            out += ' ';
        }
        out += DIGIT_WORDS[c - '0'];
    }
    return out;
}

std::optional<Reading> code_num(std::u32string_view digits) {
    if (digits.empty() || !only_digits(digits)) {
        return std::nullopt;
    }
    // Below four digits a leading zero still matters: "012" has no reading, while "0123" is said
    // digit by digit.
    if (digits.size() >= 4) {
        return Reading{lazy::tag([&] { return *digitwise(digits); }), 0};
    }
    return without_leading_zeros(digits);
}

std::optional<std::u32string> valid_separators(std::u32string_view chars) {
    if (chars.find(U',') == std::u32string_view::npos) {
        return std::nullopt;
    }
    std::vector<size_t> parts;
    std::u32string digits;
    size_t length = 0;
    for (char32_t c : chars) {
        if (c == ',') {
            // A group of length 0 means a comma at the start or two in a row. A comma at the end
            // is caught after the loop, where the last group must have three digits.
            if (length == 0) {
                return std::nullopt;
            }
            parts.push_back(length);
            length = 0;
        } else if (common::is_ascii_digit(c)) {
            digits.push_back(c);
            ++length;
        } else {
            return std::nullopt;
        }
    }
    if (length != 3) {
        return std::nullopt;
    }
    parts.push_back(length);
    if (parts.front() > 3) {
        return std::nullopt;
    }
    // The first and last groups are already bounded, so only the middle ones decide the style:
    // 12,34,567 passes as 2-2-3 and 1,234,567 as thousands, while 123,45,678 fits neither. With no
    // middle group, as in 123,456, `thousands` stays true.
    bool thousands = true;
    bool south_asian = parts.front() <= 2;
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        thousands = thousands && parts[i] == 3;
        south_asian = south_asian && parts[i] == 2;
    }
    if (!thousands && !south_asian) {
        return std::nullopt;
    }
    return digits;
}

void classify(std::u32string_view chars, size_t start, Sink & sink) {
    const bool negative = common::char_at(chars, start) == '-';
    const size_t first = negative ? start + 1 : start;
    if (!common::is_ascii_digit(common::char_at(chars, first))) {
        return;
    }
    size_t run = first;
    while (run < chars.size() && (common::is_ascii_digit(chars[run]) || chars[run] == ',')) {
        ++run;
    }
    const bool leading_zero = chars[first] == '0';
    bool comma = false;
    size_t digits = 0;
    // `m` is the end of the candidate span, and each digit position is tried as an end: "1,234"
    // yields "1" and "1,234", while "1,2" and "1,23" fail the grouping check.
    for (size_t m = first + 1; m <= run; ++m) {
        const char32_t last = chars[m - 1];
        if (last == ',') {
            comma = true;
            continue;
        }
        ++digits;
        // Past 13 digits only a digit-by-digit reading of a comma-free run remains, and past
        // 19 nothing of a grouped one.
        if (digits > (comma ? MAX_GROUPED_DIGITS : MAX_DIGITS) && (comma || !leading_zero)) {
            return;
        }
        // A number and more: "100+", "18+"; a point below the number and the plus read as a
        // mark before a comma ("18+,"), which cost the same.
        const bool more =
            m == run && common::char_at(chars, m) == '+' && !common::is_ascii_digit(common::char_at(chars, m + 1));
        if (!sink.wants(m) && !(more && sink.wants(m + 1))) {
            continue;
        }
        const std::u32string_view span = chars.substr(first, m - first);
        std::optional<Reading> reading;
        if (comma) {
            reading = cardinal_reading(span);
        } else if (span.size() == 1) {
            reading = small(span);
        } else if (leading_zero) {
            // No further digit check is needed before the dereference: the scan let only digits
            // and commas into the run, and this span has no comma.
            reading = Reading{lazy::tag([&] { return *digitwise(span); }), 500000};
        } else if (span.size() == 2) {
            reading = small(span);
        } else {
            reading = without_leading_zeros(span);
        }
        if (!reading) {
            continue;
        }
        const auto push = [&](size_t e, std::string_view more) {
            // The builder captures locals by reference, so it must run before push returns. A plus
            // makes the weight one lower: "18" weighs 1000000 and "18+" 999999.
            sink.push(e, 1100000 + reading->weight - (more.empty() ? 0 : 1), 0, [&] {
                std::string out;
                common::TagWriter tag(out, "cardinal");
                if (negative) {
                    tag.field("negative", "true");
                }
                tag.field("integer", reading->words + std::string(more));
                tag.close();
                return out;
            });
        };
        if (sink.wants(m)) {
            push(m, "");
        }
        if (more && sink.wants(m + 1)) {
            push(m + 1, " پلس");
        }
    }
}

}  // namespace talvex_textnorm::lang::ur::taggers::cardinal
