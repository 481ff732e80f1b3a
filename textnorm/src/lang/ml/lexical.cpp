/*
 * Recognises telephone numbers, domains, web characters and the words that go with Roman numerals,
 * and writes `name` and `telephone` tags. `telephone` is the entry for numbers: a leading plus
 * goes to `international`, anything else must pass as a mobile, landline or toll-free number, and
 * `read_phone` then turns the digits into words. The shape tests walk whole UTF-8 characters and
 * share `grouped`, which settles where separators may stand. datetime.cpp and mod.cpp use
 * `name_tag` for words already spelled out, and `key_leads` to skip table searches that cannot
 * succeed.
 */
#include "lexical.h"

#include "../common.h"

#include <array>

namespace talvex_textnorm::lang::ml::lexical {

namespace {

constexpr int64_t PHONE_WEIGHT = 1100000;
// mod.cpp gives the same id to telephone candidates whose text it fills in later from the digits.
constexpr int32_t PHONE_ID = -1;
constexpr int32_t INTERNATIONAL_ID = 10;
// Ends in a blank, so the digit words are joined straight to it.
constexpr std::string_view PLUS = "പ്ലസ് ";

// One key holds a blank, ലോക മഹായുദ്ധം, which `counted_key` allows for.
constexpr std::array<std::string_view, 15> ROMAN_KEYS = {
    "ഭാഗം",    "രംഗം",     "ഖണ്ഡം",   "ഘട്ടം",      "തലമുറ",     "ക്ലാസ്",      "വാല്യം",        "അധ്യായം",
    "പതിപ്പ്", "സ്റ്റേജ്", "ഗ്രൂപ്പ്", "ചന്ദ്രയാൻ", "മഹായുദ്ധം", "നൂറ്റാണ്ട്", "ലോക മഹായുദ്ധം",
};

bool separator(char32_t c) {
    return c == ' ' || c == '-' || c == '.';
}

size_t digit_count(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        // `next_char` moves `i` past one whole character, so a digit of several bytes counts once.
        n += is_digit(text::next_char(text, i));
    }
    return n;
}

bool all_digits(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (!is_digit(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

// The first `n` characters of `text`, or nothing when it is shorter.
std::optional<std::string_view> first_chars(std::string_view text, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
        if (i >= text.size()) {
            return std::nullopt;
        }
        text::next_char(text, i);
    }
    return text.substr(0, i);
}

// Removes one byte at most, so a second blank or hyphen stays and makes `grouped` fail. `chars`
// must be ASCII.
void drop_one_of(std::string_view & text, std::string_view chars) {
    if (!text.empty() && chars.find(text[0]) != std::string_view::npos) {
        text.remove_prefix(1);
    }
}

std::string telephone_tag(std::string_view country, std::string_view number) {
    std::string tag;
    common::TagWriter w(tag, "telephone");
    // The country field is left out when empty. Callers end both values with a blank themselves.
    if (!country.empty()) {
        w.field("country_code", country);
    }
    w.field("number_part", number);
    w.close();
    return tag;
}

bool mobile(std::string_view text) {
    const int d = digit_value(common::first_char(text));
    // Ten digits, the first from 6 to 9; a first character that is no digit fails here too.
    if (d < 6 || digit_count(text) != 10 || !grouped(text)) {
        return false;
    }
    std::vector<size_t> sizes{0};
    for (size_t i = 0; i < text.size();) {
        if (separator(text::next_char(text, i))) {
            sizes.push_back(0);
        } else {
            ++sizes.back();
        }
    }
    // Allowed groupings are ten together, 5 + 5 and 3 + 3 + 4. `grouped` has already ruled out
    // doubled separators, so no group is empty.
    return sizes.size() == 1 || (sizes.size() == 2 && sizes[0] == 5 && sizes[1] == 5) ||
           (sizes.size() == 3 && sizes[0] == 3 && sizes[1] == 3 && sizes[2] == 4);
}

void international(std::string_view r, Readings & readings) {
    bool plain = true;
    std::string ascii;
    for (const char c : r) {
        if (c >= '0' && c <= '9') {
            ascii += c;
        } else if (std::string_view(" ()-.").find(c) == std::string_view::npos) {
            plain = false;
        }
    }
    // Any other character, a digit outside ASCII included, clears `plain`. The whole number is
    // then read in one run when it has 7 to 15 digits.
    if (plain && ascii.size() >= 7 && ascii.size() <= 15) {
        name(std::string(PLUS) + *read_phone(ascii), PHONE_WEIGHT, INTERNATIONAL_ID, readings);
    }
    // Each code length that fits adds a reading of equal weight. +91, a blank and ten digits gives
    // code 9 with eleven digits left, then code 91 with ten; the three characters "91 " are not
    // all digits, so no third follows.
    for (size_t n = 1; n <= 3; ++n) {
        const std::optional<std::string_view> code = first_chars(r, n);
        if (!code || code->size() >= r.size() || !all_digits(*code)) {
            continue;
        }
        std::string_view rest = r.substr(code->size());
        drop_one_of(rest, " -");
        const size_t digits = digit_count(rest);
        if (digits < 6 || digits > 12 || !grouped(rest)) {
            continue;
        }
        readings.push_back({telephone_tag(std::string(PLUS) + *read_phone(*code) + " ", *read_phone(rest) + " "),
                            PHONE_WEIGHT, INTERNATIONAL_ID});
    }
}

}  // namespace

const text::Table & romans() {
    static const text::Table TABLE = common::embedded_table("ml-romans.tsv");
    return TABLE;
}

std::array<bool, 256> key_leads(const text::Table & table) {
    std::array<bool, 256> leads{};
    for (const text::Row & row : table.rows) {
        if (!row.key.empty()) {
            // Indexed through `unsigned char`, as a plain `char` may be negative for the bytes of
            // Malayalam letters.
            leads[static_cast<unsigned char>(row.key[0])] = true;
        }
    }
    return leads;
}

bool listed_lead(std::string_view text) {
    static const std::array<bool, 256> LEADS = key_leads(whitelist());
    return LEADS[static_cast<unsigned char>(text[0])];
}

const text::Table & whitelist() {
    static const text::Table TABLE = common::embedded_table("ml-whitelist.tsv");
    return TABLE;
}

std::optional<std::string> read_phone(std::string_view text) {
    std::string digits;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (is_digit(text::next_char(text, i))) {
            // Copies all the bytes of the digit as written.
            digits += text.substr(at, i - at);
        }
    }
    return number::digitwise(digits);
}

bool grouped(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    // Starts true so that a leading separator is refused like a doubled one, and must end false so
    // that a trailing one is too: "12-34" passes, "-12", "1--2" and "12-" do not.
    bool after_separator = true;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        if (is_digit(c)) {
            after_separator = false;
        } else if (separator(c) && !after_separator) {
            after_separator = true;
        } else {
            return false;
        }
    }
    return !after_separator;
}

bool landline(std::string_view text) {
    drop_one_of(text, "(");
    if (text.empty() || digit_value(common::first_char(text)) != 0) {
        return false;
    }
    // The area code, its zero included, has three to five digits, and five to eight must follow.
    // For (0484) and seven digits, "048" fails on the bracket left in the rest, while "0484" fits.
    for (size_t n = 3; n <= 5; ++n) {
        const std::optional<std::string_view> code = first_chars(text, n);
        if (!code || code->size() >= text.size() || !all_digits(*code)) {
            continue;
        }
        std::string_view rest = text.substr(code->size());
        // The bracket goes before the blank or hyphen, the order in which they are written.
        drop_one_of(rest, ")");
        drop_one_of(rest, " -");
        const size_t digits = digit_count(rest);
        if (digits >= 5 && digits <= 8 && grouped(rest)) {
            return true;
        }
    }
    return false;
}

void telephone(std::string_view text, Readings & readings) {
    // Also makes sure the text is not empty before `text[0]` is read below.
    if (digit_count(text) < 7) {
        return;
    }
    // A number followed by one blank is read as if the blank were not there, keeping only the
    // `telephone` tags. The text passed on no longer ends in a blank, so this recurses once at
    // most.
    if (common::ends_with(text, " ") && !common::ends_with(text, "  ")) {
        Readings trimmed;
        telephone(text.substr(0, text.size() - 1), trimmed);
        for (Reading & r : trimmed) {
            if (common::starts_with(r.text, "telephone {")) {
                readings.push_back(std::move(r));
            }
        }
    }
    if (text[0] == '+') {
        international(text.substr(1), readings);
        return;
    }
    // The three tests share one reading, so a number that passes several is not added twice.
    if (mobile(text) || landline(text) || common::is_toll_free(text)) {
        readings.push_back({telephone_tag({}, *read_phone(text) + " "), PHONE_WEIGHT, PHONE_ID});
    }
}

std::string name_tag(std::string_view text) {
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(text));
    return tag;
}

void name(std::string_view text, int64_t weight, int32_t id, Readings & readings) {
    readings.push_back({name_tag(text), weight, id});
}

bool domain(std::string_view text) {
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view top = text.substr(dot + 1);
    // The last label needs two ASCII letters or more, so a decimal such as 3.14 is no domain.
    if (top.size() < 2 || !std::all_of(top.begin(), top.end(), [](char c) { return common::is_ascii_letter(c); })) {
        return false;
    }
    size_t at = 0;
    const std::string_view head = text.substr(0, dot);
    for (;;) {
        const size_t next = head.find('.', at);
        const std::string_view label = head.substr(at, next == std::string_view::npos ? next : next - at);
        // An empty label fails, which rules out a leading point and two points in a row.
        if (label.empty() || !std::all_of(label.begin(), label.end(), [](char c) {
                return common::is_ascii_letter(c) || common::is_ascii_digit(c) || c == '-' || c == '_';
            })) {
            return false;
        }
        if (next == std::string_view::npos) {
            return true;
        }
        at = next + 1;
    }
}

bool roman_key(std::string_view word) {
    return common::contains(ROMAN_KEYS, word);
}

bool counted_key(std::string_view word) {
    if (roman_key(word)) {
        return true;
    }
    // An inflected key keeps its stem: നൂറ്റാണ്ടിൽ, അധ്യായത്തിൽ.
    constexpr std::string_view VIRAMA = "്";
    constexpr std::string_view ANUSVARA = "ം";
    for (const std::string_view key : ROMAN_KEYS) {
        // A blank past the key's length means another word follows. The blank inside ലോക മഹായുദ്ധം
        // lies before that point and passes.
        if (word.find(' ', key.size()) != std::string_view::npos) {
            continue;
        }
        if (common::ends_with(key, VIRAMA)) {
            const std::string_view stem = key.substr(0, key.size() - VIRAMA.size());
            // `std::min` keeps `substr` from throwing when the word is shorter than the stem.
            const std::string_view rest = word.substr(std::min(word.size(), stem.size()));
            // The virama gives way to a vowel sign: നൂറ്റാണ്ട് keeps നൂറ്റാണ്ട and takes ി in
            // നൂറ്റാണ്ടിൽ.
            if (common::starts_with(word, stem) &&
                (common::starts_with(rest, "ി") || common::starts_with(rest, "ു") || common::starts_with(rest, "െ"))) {
                return true;
            }
        } else if (common::ends_with(key, ANUSVARA)) {
            const std::string_view stem = key.substr(0, key.size() - ANUSVARA.size());
            // A final ം becomes ത്ത before an ending: അധ്യായം, അധ്യായത്തിൽ. A key with another
            // final, such as തലമുറ, matches only as written.
            if (common::starts_with(word, stem) && common::starts_with(word.substr(std::min(word.size(), stem.size())), "ത്ത")) {
                return true;
            }
        }
    }
    return false;
}

bool urlchars(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        // Malayalam digits are let in beside ASCII ones, Malayalam letters are not. Empty text
        // passes.
        if (!(common::is_ascii_letter(c) || common::is_ascii_digit(c) || (c >= 0x0D66 && c <= 0x0D6F) ||
              std::u32string_view(U"#%&-./:=?_~").find(c) != std::u32string_view::npos)) {
            return false;
        }
    }
    return true;
}

}  // namespace talvex_textnorm::lang::ml::lexical
