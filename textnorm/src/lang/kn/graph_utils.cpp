/*
 * Turns numbers written in ASCII or Kannada digits into Kannada words, and looks up keys in
 * tab-separated data tables. A number text passes through final_cardinal, which picks between
 * reading it as one value and reading it digit by digit; a value goes through cardinal_value,
 * which refuses what cannot be read, and then append_spell, which writes the words. ordinal_num
 * and with_ending change the end of such words, and both depend on how the words in the tables
 * below end. Refused input comes back as nullopt. The string views returned by the lookups point
 * into the caller's rows or table text, which must outlive them.
 */
#include "graph_utils.h"

#include "../../text.h"
#include "../common.h"

namespace talvex_textnorm::lang::kn {

std::string name_tag(std::string_view words) {
    std::string out;
    common::field(out, "name", common::nbsp_for_blanks(words));
    return out;
}

std::vector<Row> rows_of(const char * file) {
    std::vector<Row> rows;
    for (const std::vector<std::string> & row : common::tab_rows(file)) {
        // An empty second column is still a row; only a missing column or an empty key drops one.
        // Columns after the second are ignored here.
        if (row.size() >= 2 && !row[0].empty()) {
            rows.push_back({row[0], row[1]});
        }
    }
    return rows;
}

std::optional<std::string_view> lookup(const std::vector<Row> & rows, std::string_view key) {
    for (const Row & r : rows) {
        if (r.key == key) {
            return std::string_view(r.value);
        }
    }
    return std::nullopt;
}

std::string_view drop_space_end(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

std::string_view drop_space_start(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

bool short_digits(std::string_view text) {
    const size_t n = graph_utils::char_count(text);
    // The lower bound is needed because all_digits is true for the empty text. Characters are
    // counted, not bytes, as a Kannada digit takes three bytes in UTF-8.
    return n >= 1 && n <= 6 && graph_utils::all_digits(text);
}

namespace graph_utils {

const std::array<std::string_view, 10> DIGIT_WORDS = {
    "ಸೊನ್ನೆ", "ಒಂದು", "ಎರಡು", "ಮೂರು", "ನಾಲ್ಕು", "ಐದು", "ಆರು", "ಏಳು", "ಎಂಟು", "ಒಂಬತ್ತು",
};

namespace {

// 10 to 99, by value less ten.
constexpr std::array<std::string_view, 90> TWO_DIGIT_NAMES = {
    "ಹತ್ತು", "ಹನ್ನೊಂದು", "ಹನ್ನೆರಡು", "ಹದಿಮೂರು", "ಹದಿನಾಲ್ಕು", "ಹದಿನೈದು", "ಹದಿನಾರು", "ಹದಿನೇಳು", "ಹದಿನೆಂಟು", "ಹತ್ತೊಂಬತ್ತು",
    "ಇಪ್ಪತ್ತು", "ಇಪ್ಪತ್ತೊಂದು", "ಇಪ್ಪತ್ತೆರಡು", "ಇಪ್ಪತ್ತಮೂರು", "ಇಪ್ಪತ್ತನಾಲ್ಕು", "ಇಪ್ಪತ್ತೈದು", "ಇಪ್ಪತ್ತಾರು", "ಇಪ್ಪತ್ತೇಳು", "ಇಪ್ಪತ್ತೆಂಟು", "ಇಪ್ಪತ್ತೊಂಬತ್ತು",
    "ಮೂವತ್ತು", "ಮೂವತ್ತೊಂದು", "ಮೂವತ್ತೆರಡು", "ಮೂವತ್ತಮೂರು", "ಮೂವತ್ತನಾಲ್ಕು", "ಮೂವತ್ತೈದು", "ಮೂವತ್ತಾರು", "ಮೂವತ್ತೇಳು", "ಮೂವತ್ತೆಂಟು", "ಮೂವತ್ತೊಂಬತ್ತು",
    "ನಲವತ್ತು", "ನಲವತ್ತೊಂದು", "ನಲವತ್ತೆರಡು", "ನಲವತ್ತಮೂರು", "ನಲವತ್ತನಾಲ್ಕು", "ನಲವತ್ತೈದು", "ನಲವತ್ತಾರು", "ನಲವತ್ತೇಳು", "ನಲವತ್ತೆಂಟು", "ನಲವತ್ತೊಂಬತ್ತು",
    "ಐವತ್ತು", "ಐವತ್ತೊಂದು", "ಐವತ್ತೆರಡು", "ಐವತ್ತಮೂರು", "ಐವತ್ತನಾಲ್ಕು", "ಐವತ್ತೈದು", "ಐವತ್ತಾರು", "ಐವತ್ತೇಳು", "ಐವತ್ತೆಂಟು", "ಐವತ್ತೊಂಬತ್ತು",
    "ಅರವತ್ತು", "ಅರವತ್ತೊಂದು", "ಅರವತ್ತೆರಡು", "ಅರವತ್ತಮೂರು", "ಅರವತ್ತನಾಲ್ಕು", "ಅರವತ್ತೈದು", "ಅರವತ್ತಾರು", "ಅರವತ್ತೇಳು", "ಅರವತ್ತೆಂಟು", "ಅರವತ್ತೊಂಬತ್ತು",
    "ಎಪ್ಪತ್ತು", "ಎಪ್ಪತ್ತೊಂದು", "ಎಪ್ಪತ್ತೆರಡು", "ಎಪ್ಪತ್ತಮೂರು", "ಎಪ್ಪತ್ತನಾಲ್ಕು", "ಎಪ್ಪತ್ತೈದು", "ಎಪ್ಪತ್ತಾರು", "ಎಪ್ಪತ್ತೇಳು", "ಎಪ್ಪತ್ತೆಂಟು", "ಎಪ್ಪತ್ತೊಂಬತ್ತು",
    "ಎಂಬತ್ತು", "ಎಂಬತ್ತೊಂದು", "ಎಂಬತ್ತೆರಡು", "ಎಂಬತ್ತಮೂರು", "ಎಂಬತ್ತನಾಲ್ಕು", "ಎಂಬತ್ತೈದು", "ಎಂಬತ್ತಾರು", "ಎಂಬತ್ತೇಳು", "ಎಂಬತ್ತೆಂಟು", "ಎಂಬತ್ತೊಂಬತ್ತು",
    "ತೊಂಬತ್ತು", "ತೊಂಬತ್ತೊಂದು", "ತೊಂಬತ್ತೆರಡು", "ತೊಂಬತ್ತಮೂರು", "ತೊಂಬತ್ತನಾಲ್ಕು", "ತೊಂಬತ್ತೈದು", "ತೊಂಬತ್ತಾರು", "ತೊಂಬತ್ತೇಳು", "ತೊಂಬತ್ತೆಂಟು", "ತೊಂಬತ್ತೊಂಬತ್ತು",
};

// Index 1 to 9: the form before a remainder, and the exact hundreds.
constexpr std::array<std::string_view, 10> HUNDRED_STEMS = {
    "", "ನೂರ", "ಇನ್ನೂರ", "ಮುನ್ನೂರ", "ನಾನೂರ", "ಐನೂರ", "ಆರುನೂರ", "ಏಳುನೂರ", "ಎಂಟುನೂರ", "ಒಂಬೈನೂರ",
};
// These differ from the stems above only by the final u: 300 alone is ಮುನ್ನೂರು, but 310 is ಮುನ್ನೂರ
// ಹತ್ತು. Index 0 is a filler, since a number from 100 to 999 has a hundreds digit of at least 1.
constexpr std::array<std::string_view, 10> HUNDREDS = {
    "", "ನೂರು", "ಇನ್ನೂರು", "ಮುನ್ನೂರು", "ನಾನೂರು", "ಐನೂರು", "ಆರುನೂರು", "ಏಳುನೂರು", "ಎಂಟುನೂರು", "ಒಂಬೈನೂರು",
};

// A scale word in its two forms, chosen by the remainder after division by value: 2000 is ಎರಡು
// ಸಾವಿರ, 2005 is ಎರಡು ಸಾವಿರದ ಐದು.
struct Scale {
    uint64_t         value;
    std::string_view last;  // nothing follows
    std::string_view more;  // a remainder follows
};

// Must stay in ascending order, because scale_of stops at the first entry larger than the number.
// Each value is 100 times the one before, so the count before a scale word is below 100 except
// before the last one.
constexpr std::array<Scale, 5> SCALES = {{
    {1000, "ಸಾವಿರ", "ಸಾವಿರದ"},
    {100000, "ಲಕ್ಷ", "ಲಕ್ಷದ"},
    {10000000, "ಕೋಟಿ", "ಕೋಟಿಯ"},
    {1000000000, "ಅರಬ್", "ಅರಬ್"},
    {100000000000, "ಖರಬ್", "ಖರಬ್"},
}};

constexpr std::string_view ORDINAL_SUFFIX = "ನೇ";
// The vowel sign every cardinal of 1 to 99 ends with; the ordinal takes its place.
constexpr std::string_view FINAL_U = "ು";

// Needs n below 100; the second table starts at ten, so 42 is found at index 32.
std::string_view below_hundred(uint64_t n) {
    return n < 10 ? DIGIT_WORDS[n] : TWO_DIGIT_NAMES[n - 10];
}

// The largest scale not above n. A number below 1000 would also get the thousand, so callers deal
// with those first.
const Scale & scale_of(uint64_t n) {
    size_t k = 0;
    while (k + 1 < SCALES.size() && n >= SCALES[k + 1].value) {
        ++k;
    }
    return SCALES[k];
}

}  // namespace

bool all_digits(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (digit_value(text::next_char(text, i)) < 0) {
            return false;
        }
    }
    return true;
}

size_t char_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n) {
        text::next_char(text, i);
    }
    return n;
}

std::optional<std::string_view> table(std::string_view table_text, std::string_view key) {
    std::optional<std::string_view> found;
    common::for_each_line(table_text, [&](std::string_view line) {
        // A found value makes the later lines pass unread, so the first of several rows with the
        // same key wins.
        if (found || line.empty() || line[0] == '#') {
            return;
        }
        const size_t tab = line.find('\t');
        std::string_view k = line.substr(0, tab);
        // One leading backslash is dropped after the comment test above, so a key that itself
        // starts with # can be written as \#.
        if (!k.empty() && k[0] == '\\') {
            k.remove_prefix(1);
        }
        if (k != key) {
            return;
        }
        std::string_view rest = tab == std::string_view::npos ? line : line.substr(tab + 1);
        found = rest.substr(0, rest.find('\t'));
    });
    return found;
}

// Peels off the largest scale, spells its count by recursion and loops on the remainder. 205310
// gives 2 and ಲಕ್ಷದ, leaving 5310; then 5 and ಸಾವಿರದ, leaving 310; then ಮುನ್ನೂರ ಹತ್ತು. Words are
// appended to whatever out already holds, with no space put before them.
void append_spell(std::string & out, uint64_t n) {
    for (;;) {
        if (n < 100) {
            out += below_hundred(n);
            return;
        }
        if (n < 1000) {
            const uint64_t r = n % 100;
            if (r == 0) {
                out += HUNDREDS[n / 100];
                return;
            }
            out += HUNDRED_STEMS[n / 100];
            out += ' ';
            out += below_hundred(r);
            return;
        }
        const Scale & s = scale_of(n);
        const uint64_t r = n % s.value;
        // The count can itself need scale words at the largest scale: 18 digits divided by
        // 100000000000 leave up to seven.
        append_spell(out, n / s.value);
        out += ' ';
        if (r == 0) {
            out += s.last;
            return;
        }
        out += s.more;
        out += ' ';
        n = r;
    }
}

// Both digit sets may be mixed in one text. The empty text gives an empty string, not nullopt, so
// digitwise tests for it separately.
std::optional<std::string> ascii_digits(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const int d = digit_value(text::next_char(text, i));
        if (d < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>('0' + d));
    }
    return out;
}

std::optional<uint64_t> cardinal_value(std::string_view text) {
    // The value is summed as the digits are read: this runs for every digit run of every span.
    uint64_t value = 0;
    size_t count = 0;
    bool zero_first = false;
    for (size_t i = 0; i < text.size(); ++count) {
        const int d = digit_value(text::next_char(text, i));
        // A nineteenth digit is refused before it is added, which keeps value below 10^18 and so
        // within 64 bits.
        if (d < 0 || count == 18) {
            return std::nullopt;
        }
        zero_first = zero_first || (count == 0 && d == 0);
        value = value * 10 + static_cast<uint64_t>(d);
    }
    // "0" reads as zero, while "05" and "00" are refused here and left to the digit-by-digit
    // reading.
    if (count == 0 || (zero_first && count > 1)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> cardinal(std::string_view text) {
    const std::optional<uint64_t> value = cardinal_value(text);
    if (!value) {
        return std::nullopt;
    }
    std::string out;
    append_spell(out, *value);
    return out;
}

std::optional<std::string> digitwise(std::string_view text) {
    const std::optional<std::string> digits = ascii_digits(text);
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    return common::digit_words(*digits, DIGIT_WORDS);
}

namespace {

// A grouped number past the largest scale word, its digits one by one group by group
// (1,000,000,000,000,000,000 ಒಂದು, ಸೊನ್ನೆ ಸೊನ್ನೆ ಸೊನ್ನೆ, ...), costing as a number led by a zero.
std::optional<std::pair<std::string, int64_t>> groups_digitwise(std::string_view grouped) {
    std::string out;
    size_t from = 0;
    for (size_t comma = grouped.find(','); from <= grouped.size(); comma = grouped.find(',', from)) {
        const size_t to = comma == std::string_view::npos ? grouped.size() : comma;
        const std::optional<std::string> words = digitwise(grouped.substr(from, to - from));
        // An empty group or a character that is no digit refuses the whole number.
        if (!words) {
            return std::nullopt;
        }
        out += out.empty() ? "" : ", ";
        out += *words;
        // After the last group this moves past the end of the text, which ends the loop.
        from = to + 1;
    }
    return std::make_pair(std::move(out), int64_t{500000});
}

}  // namespace

std::optional<std::pair<std::string, int64_t>> final_cardinal(std::string_view text) {
    if (text.find(',') != std::string_view::npos) {
        // The sizes of the groups are tested as they are read: the first, every later one
        // (thousands: all 3), every middle one (Indian: all 2) and the last (Indian: 3).
        size_t groups = 0;
        size_t first = 0;
        size_t previous = 0;
        bool later_three = true;
        bool middle_two = true;
        size_t from = 0;
        for (;;) {
            const size_t comma = text.find(',', from);
            const size_t size = char_count(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
            if (groups == 0) {
                first = size;
            } else {
                later_three = later_three && size == 3;
                // Whether a group is a middle one is known only when another follows, so each is
                // judged one step late through previous. At the second group, previous is the
                // first group, which has its own limits.
                middle_two = middle_two && (groups == 1 || previous == 2);
            }
            previous = size;
            ++groups;
            if (comma == std::string_view::npos) {
                break;
            }
            from = comma + 1;
        }
        // 1,234 fits both patterns; 12,34,567 has sizes 2, 2 and 3 and fits only the Indian one;
        // 1,23 fits neither and is refused.
        const bool thousands = groups >= 2 && first >= 1 && first <= 3 && later_three;
        const bool indian = groups >= 2 && first >= 1 && first <= 2 && previous == 3 && middle_two;
        if (!thousands && !indian) {
            return std::nullopt;
        }
        std::string joined;
        for (const char c : text) {
            if (c != ',') {
                joined.push_back(c);
            }
        }
        if (char_count(joined) > 18) {
            return groups_digitwise(text);
        }
        // A grouped number of up to 18 digits that starts with zero, such as 0,123, is refused by
        // cardinal and gets no digit-by-digit reading.
        std::optional<std::string> words = cardinal(joined);
        if (!words) {
            return std::nullopt;
        }
        return std::make_pair(std::move(*words), int64_t{0});
    }
    size_t second = 0;
    const char32_t first = text.empty() ? 0 : text::next_char(text, second);
    // After next_char, second is the byte offset behind the first character, so this asks for a
    // leading zero with something after it. "007" is read digit by digit at the extra weight,
    // while a lone "0" goes on to cardinal.
    if (second < text.size() && digit_value(first) == 0) {
        std::optional<std::string> words = digitwise(text);
        if (!words) {
            return std::nullopt;
        }
        return std::make_pair(std::move(*words), int64_t{500000});
    }
    std::optional<std::string> words = cardinal(text);
    if (!words) {
        return std::nullopt;
    }
    return std::make_pair(std::move(*words), int64_t{0});
}

// Follows the same descent as append_spell, but only the last word takes the suffix: 2021 is ಎರಡು
// ಸಾವಿರದ ಇಪ್ಪತ್ತೊಂದನೇ.
std::optional<std::string> ordinal_num(uint64_t n) {
    if (n == 0) {
        return std::nullopt;
    }
    std::string out;
    for (;;) {
        if (n < 100) {
            const std::string_view word = below_hundred(n);
            // Cutting the final u blindly is sound only because zero never gets here: ಸೊನ್ನೆ is
            // the one word below a hundred without it, and zero remainders return earlier.
            out += word.substr(0, word.size() - FINAL_U.size());
            out += ORDINAL_SUFFIX;
            return out;
        }
        if (n < 1000) {
            const uint64_t r = n % 100;
            // The stem serves both cases, since the suffix also replaces the final u of an exact
            // hundred: ನೂರು becomes ನೂರನೇ.
            out += HUNDRED_STEMS[n / 100];
            if (r == 0) {
                out += ORDINAL_SUFFIX;
                return out;
            }
            out += ' ';
            n = r;
            continue;
        }
        // An exact thousand is said without ಒಂದು before it, also as a remainder, as in 101000.
        if (n == 1000) {
            out += "ಸಾವಿರದನೇ";
            return out;
        }
        // From 100000 up the count is always in lakhs, however large it is.
        const Scale & s = n < 100000 ? SCALES[0] : SCALES[1];
        const uint64_t r = n % s.value;
        append_spell(out, n / s.value);
        out += ' ';
        out += s.more;
        if (r == 0) {
            out += ORDINAL_SUFFIX;
            return out;
        }
        out += ' ';
        n = r;
    }
}

std::string with_ending(std::string_view words, std::string_view ending) {
    constexpr std::string_view U_SIGN = "ು";
    constexpr std::string_view KKA = "ಕ್ಕ";
    const char32_t last = common::last_char(words);
    std::string out(words);
    // The ending opens with a consonant that takes the place of the dropped vowel sign: ಹತ್ತು with
    // ರಿಂದ is ಹತ್ತರಿಂದ.
    if (common::ends_with(words, U_SIGN)) {
        out.resize(out.size() - U_SIGN.size());
        return out + std::string(ending);
    }
    const bool r_opens = common::starts_with(ending, "ರ");
    // Without its ರ the ending starts with a vowel sign or is empty, so it attaches to the
    // consonant put before it: ಗಂಟೆ, ಯ and the rest of ರಿಂದ make ಗಂಟೆಯಿಂದ.
    const std::string_view rest = ending.substr(r_opens ? std::string_view("ರ").size() : 0);
    const bool object = ending == "ನ್ನು";
    if (last == 0x0CBF || last == 0x0CC6 || last == 0x0CC7) {
        // After a final i or e: ರ becomes ಯ, ಕ್ಕ becomes ಗ, and ನ್ನು takes ಯ before it.
        if (r_opens || object) {
            return out + "ಯ" + std::string(object ? ending : rest);
        }
        return common::starts_with(ending, KKA) ? out + "ಗ" + std::string(ending.substr(KKA.size())) : out + std::string(ending);
    }
    // A word ending in a bare consonant letter carries the inherent a. An ending with ಕ್ಕ is added
    // unchanged: ಸಾವಿರಕ್ಕೆ.
    if (last >= 0x0C95 && last <= 0x0CB9) {
        // After a final a (ಸಾವಿರ, ಲಕ್ಷ, ನಿಮಿಷ): ರ becomes ದ, and ನ್ನು takes ವ before it.
        return r_opens ? out + "ದ" + std::string(rest) : out + (object ? "ವ" : "") + std::string(ending);
    }
    // Whatever ends otherwise, such as ಅರಬ್ with its virama, gets the ending unchanged after a
    // space.
    return out + " " + std::string(ending);
}

std::string range(std::string_view from, std::string_view to) {
    return with_ending(from, "ರಿಂದ") + " " + std::string(to);
}

}  // namespace graph_utils
}  // namespace talvex_textnorm::lang::kn
