/*
 * Turns ASCII or Malayalam digits into Malayalam number words. digit_string first reduces the text
 * to ASCII digits; cardinal checks length and leading zeros and passes the value to
 * cardinal_number, which splits off the largest Indian scale and calls itself for the count and
 * the rest. final_cardinal stands in front of these, checking comma groups and sending a leading
 * zero to digitwise, and attributive then adjusts a closing one. Text that can't be read gives
 * nothing, so a caller can try another reading. The words of 10 to 99 come from a table loaded on
 * first use and shared afterwards.
 */
#include "number.h"

#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::ml {

namespace {

constexpr std::array<std::string_view, 10> DIGITS = {
    "പൂജ്യം", "ഒന്ന്", "രണ്ട്", "മൂന്ന്", "നാല്", "അഞ്ച്", "ആറ്", "ഏഴ്", "എട്ട്", "ഒൻപത്",
};
// Indexed by the leading digit less one.
constexpr std::array<std::string_view, 9> HUNDREDS = {
    "നൂറ്", "ഇരുനൂറ്", "മുന്നൂറ്", "നാന്നൂറ്", "അഞ്ഞൂറ്", "അറുന്നൂറ്", "എഴുന്നൂറ്", "എണ്ണൂറ്", "തൊള്ളായിരം",
};
// Joining forms for when tens or units follow: 100 is നൂറ്, but 105 is നൂറ്റി അഞ്ച്.
constexpr std::array<std::string_view, 9> HUNDREDS_AND = {
    "നൂറ്റി", "ഇരുനൂറ്റി", "മുന്നൂറ്റി", "നാന്നൂറ്റി", "അഞ്ഞൂറ്റി", "അറുന്നൂറ്റി", "എഴുന്നൂറ്റി", "എണ്ണൂറ്റി", "തൊള്ളായിരത്തി",
};
constexpr std::array<std::string_view, 9> THOUSANDS = {
    "ആയിരം", "രണ്ടായിരം", "മൂന്നായിരം", "നാലായിരം", "അഞ്ചായിരം", "ആറായിരം", "ഏഴായിരം", "എട്ടായിരം", "ഒൻപതിനായിരം",
};
// Joining forms again: 1000 is ആയിരം, 1005 is ആയിരത്തി അഞ്ച്. Both tables stop at 9000, as
// cardinal_number builds the higher thousands from their count.
constexpr std::array<std::string_view, 9> THOUSANDS_AND = {
    "ആയിരത്തി", "രണ്ടായിരത്തി", "മൂന്നായിരത്തി", "നാലായിരത്തി", "അഞ്ചായിരത്തി",
    "ആറായിരത്തി", "ഏഴായിരത്തി", "എട്ടായിരത്തി", "ഒൻപതിനായിരത്തി",
};
// Must match DIGITS[1] byte for byte, since attributive finds a closing one by comparing text.
constexpr std::string_view ONE = "ഒന്ന്";
constexpr std::string_view ONE_BEFORE_NOUN = "ഒരു";

const std::array<std::string, 90> & small() {
    static const std::array<std::string, 90> SMALL = [] {
        std::array<std::string, 90> s;
        for (const text::Row & row : common::embedded_table("ml-two-digits.tsv").rows) {
            std::string_view key = row.key;
            if (!key.empty() && key[0] == '+') {
                key.remove_prefix(1);
            }
            // At most two digits keeps n at 99 or below, so the index n - 10 stays inside the 90
            // slots. Values under 10 are skipped because DIGITS holds their words.
            if (key.empty() || key.size() > 2 || !common::all_ascii_digits(key)) {
                continue;
            }
            const unsigned n = static_cast<unsigned>(std::stoul(std::string(key)));
            if (n >= 10) {
                s[n - 10] = row.value;
            }
        }
        // An empty slot would silently drop a number from the speech, so a gap in the table is
        // fatal at first use.
        for (const std::string & w : s) {
            if (w.empty()) {
                fatal("Malayalam two-digit table is complete");
            }
        }
        return s;
    }();
    return SMALL;
}

std::string join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += ' ';
    out += b;
    return out;
}

// The digit values of `text`, or nothing when it holds a non-digit.
std::optional<std::string> digit_string(std::string_view text) {
    // Empty text gives an empty string rather than nothing; cardinal and digitwise test for that
    // themselves.
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const int v = digit_value(text::next_char(text, i));
        if (v < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>('0' + v));
    }
    return out;
}

}  // namespace

int digit_value(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 0x0D66 && c <= 0x0D6F) {
        return static_cast<int>(c - 0x0D66);
    }
    return -1;
}

bool has_digit(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (is_digit(text::next_char(text, i))) {
            return true;
        }
    }
    return false;
}

size_t char_count(std::string_view text) {
    size_t n = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so counting the others gives one per
        // character: ഒരു is nine bytes and counts 3.
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return n;
}

namespace number {

std::string under_hundred(unsigned n) {
    // n must be under 100; the word for 99 is the last one in small(), at index 89.
    return n < 10 ? std::string(DIGITS[n]) : small()[n - 10];
}

std::string cardinal_number(uint64_t n) {
    if (n < 100) {
        return under_hundred(static_cast<unsigned>(n));
    }
    if (n < 1000) {
        const uint64_t h = n / 100;
        const uint64_t r = n % 100;
        return r == 0 ? std::string(HUNDREDS[h - 1]) : join(HUNDREDS_AND[h - 1], cardinal_number(r));
    }
    if (n < 10000) {
        const uint64_t t = n / 1000;
        const uint64_t r = n % 1000;
        return r == 0 ? std::string(THOUSANDS[t - 1]) : join(THOUSANDS_AND[t - 1], cardinal_number(r));
    }
    if (n < 100000) {
        const uint64_t r = n % 1000;
        // The count joins ആയിരം: പത്ത് -> പതിനായിരം, ഇരുപത് -> ഇരുപതിനായിരം, പന്ത്രണ്ട് -> പന്ത്രണ്ടായിരം.
        std::string head = under_hundred(static_cast<unsigned>(n / 1000));
        // The longer ending is tested first because it also ends in the shorter one. Cutting just
        // ത് from പത്ത് would leave a stray ത് and give പത്തിനായിരം for 10,000.
        if (common::ends_with(head, "ത്ത്")) {
            head.resize(head.size() - std::string_view("ത്ത്").size());
            head += "തിനാ";
        } else if (common::ends_with(head, "ത്")) {
            head.resize(head.size() - std::string_view("ത്").size());
            head += "തിനാ";
        } else {
            // The count loses its final virama and takes a long a: 12,345 starts from പന്ത്രണ്ട്,
            // becomes പന്ത്രണ്ടായിരത്തി and goes on with the words of 345.
            head.resize(head.size() - std::string_view("്").size());
            head += "ാ";
        }
        head += r == 0 ? "യിരം" : "യിരത്തി";
        return r == 0 ? head : join(head, cardinal_number(r));
    }
    // From one lakh up, the largest scale that fits is split off. Below a kharab the count q stays
    // under 100; a kharab count can be larger and is then read with its own thousands and lakhs.
    uint64_t scale = 100000;
    std::string_view word = "ലക്ഷം";
    if (n >= 100000000000ULL) {
        scale = 100000000000ULL;
        word = "ഖറബ്";
    } else if (n >= 1000000000ULL) {
        scale = 1000000000ULL;
        word = "അറബ്";
    } else if (n >= 10000000ULL) {
        scale = 10000000ULL;
        word = "കോടി";
    }
    const uint64_t q = n / scale;
    const uint64_t r = n % scale;
    // Of the four scale words, lakh alone changes before a remainder: 1,00,005 is ഒരു ലക്ഷത്തി
    // അഞ്ച്, while 1,00,00,005 keeps കോടി.
    if (scale == 100000 && r != 0) {
        word = "ലക്ഷത്തി";
    }
    const std::string head = join(q == 1 ? std::string(ONE_BEFORE_NOUN) : cardinal_number(q), word);
    return r == 0 ? head : join(head, cardinal_number(r));
}

std::optional<std::string> cardinal(std::string_view text) {
    const std::optional<std::string> digits = digit_string(text);
    // 18 digits always fit in 64 bits, so stoull can't overflow. A lone 0 passes, but 07 is
    // refused and left to the digit by digit reading.
    if (!digits || digits->empty() || digits->size() > 18 || (digits->size() > 1 && (*digits)[0] == '0')) {
        return std::nullopt;
    }
    return cardinal_number(std::stoull(*digits));
}

std::optional<Words> final_cardinal(std::string_view text) {
    if (text.find(',') != std::string_view::npos) {
        std::vector<size_t> sizes;
        std::string joined;
        size_t at = 0;
        for (;;) {
            const size_t comma = text.find(',', at);
            const std::string_view group = text.substr(at, comma == std::string_view::npos ? comma : comma - at);
            const std::optional<std::string> digits = digit_string(group);
            if (!digits || digits->empty()) {
                return std::nullopt;
            }
            sizes.push_back(digits->size());
            joined += group;
            if (comma == std::string_view::npos) {
                break;
            }
            at = comma + 1;
        }
        // The groups must fit one style as a whole. 1,23,456 has sizes 1, 2, 3 and is Indian;
        // 123,456 has 3, 3 and is Western; 12,34 fits neither and gives nothing.
        bool western = sizes[0] <= 3;
        bool indian = sizes[0] <= 2 && sizes.back() == 3;
        for (size_t k = 1; k < sizes.size(); ++k) {
            western = western && sizes[k] == 3;
            indian = indian && (k + 1 == sizes.size() || sizes[k] == 2);
        }
        if (!western && !indian) {
            return std::nullopt;
        }
        std::optional<std::string> words = cardinal(joined);
        if (!words) {
            return std::nullopt;
        }
        return Words{std::move(*words), 0};
    }
    if (text.empty()) {
        return std::nullopt;
    }
    size_t i = 0;
    const char32_t first = text::next_char(text, i);
    // A leading zero marks a code rather than an amount, so 007 is read digit by digit with a
    // penalty. A lone 0 goes on to cardinal.
    if (digit_value(first) == 0 && i < text.size()) {
        std::optional<std::string> words = digitwise(text);
        if (!words) {
            return std::nullopt;
        }
        return Words{std::move(*words), DIGITWISE_PENALTY};
    }
    std::optional<std::string> words = cardinal(text);
    if (!words) {
        return std::nullopt;
    }
    return Words{std::move(*words), 0};
}

std::optional<Words> attributive(std::string_view text) {
    std::optional<Words> w = final_cardinal(text);
    if (!w) {
        return std::nullopt;
    }
    const std::string spaced_one = " " + std::string(ONE);
    if (w->words == ONE) {
        // Before a noun one is ഒരു: 1 gives ഒരു and 101 gives നൂറ്റി ഒരു. The blank in spaced_one
        // makes sure a whole word is replaced, not the tail of a compound.
        w->words = ONE_BEFORE_NOUN;
    } else if (common::ends_with(w->words, spaced_one)) {
        w->words.resize(w->words.size() - ONE.size());
        w->words += ONE_BEFORE_NOUN;
    }
    return w;
}

std::optional<std::string> digitwise(std::string_view text) {
    const std::optional<std::string> digits = digit_string(text);
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    return common::digit_words(*digits, DIGITS);
}

std::optional<std::string> ascii_digits(std::string_view text) {
    return digit_string(text);
}

}  // namespace number
}  // namespace talvex_textnorm::lang::ml
