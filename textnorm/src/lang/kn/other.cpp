/*
 * Reads one span as something other than a plain number: abbreviations, Roman numerals, telephone
 * and card numbers, addresses, paths, powers, versions, codes and coordinates, each fit adding a
 * weighted tag. `analyze` picks the readers by the `Facts` gathered from the span's characters, so
 * the facts must belong to exactly the text they are passed with. Versions and codes of letter and
 * digit runs are only recognised there; `version_tag` and `runs_tag` spell them later and end in
 * `fatal` on text that does not fit, so recognition and spelling must agree. The keyword and
 * numeral tables behind the readers also answer the span tests `can_cross_space` and
 * `is_word_key`. Tables read from data are built once and never changed.
 */
#include "other.h"

#include "../../embedded.h"
#include "../../fatal.h"
#include "../../text.h"
#include "../common.h"
#include "amount.h"
#include "datetime.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <set>
#include <vector>

namespace talvex_textnorm::lang::kn::other {

namespace {

constexpr int64_t ABBREVIATION_WEIGHT = 1010000;
constexpr int64_t ROMAN_WEIGHT = 1100000;
// Toll-free numbers get this weight too. Country codes, area codes and numbers beside a keyword
// get the higher `PHONE_WEIGHT`.
constexpr int64_t MOBILE_WEIGHT = 900000;
constexpr int64_t PHONE_WEIGHT = 1100000;
constexpr int64_t EMAIL_WEIGHT = 2100000;
constexpr int64_t URL_WEIGHT = 2110000;
constexpr int64_t IP_WEIGHT = 2120000;
// Hashtags and handles share this weight, as they are written into the same domain field.
constexpr int64_t DOMAIN_WEIGHT = 2130000;
constexpr int64_t WINDOWS_PATH_WEIGHT = 2140000;
constexpr int64_t UNIX_PATH_WEIGHT = 2150000;

// Besides pairing with numerals in `roman`, these words keep `regnal` from taking a numeral for a
// ruler's: after a counted word such as "ಭಾಗ" the numeral is a count.
constexpr std::array<std::string_view, 24> ROMAN_KEYS = {
    "ಅಧ್ಯಾಯ", "ಅಧ್ಯಾಯಂ", "ಭಾಗ", "ಭಾಗಂ", "ಸಂಪುಟ", "ಖಂಡ", "ತರಗತಿ", "ದರ್ಜೆ", "ವಿಶ್ವಯುದ್ಧ", "ಮಹಾಯುದ್ಧ",
    "ಚಂದ್ರಯಾನ", "ಆವೃತ್ತಿ", "ಶ್ರೇಣಿ", "ಶತಮಾನ", "ಹಂತ", "ಪರ್ವ", "ಸರಣಿ", "ಅಂಕ", "ರೂಪ", "ಮೆಟ್ಟಿಲು",
    // Borrowed nouns a numeral counts ("ಗ್ರೂಪ್ II"), not names.
    "ಗ್ರೂಪ್", "ಗ್ರೇಡ್", "ಟೈಪ್", "ಕ್ಲಾಸ್",
};

constexpr std::array<std::string_view, 2> ORDINAL_ENDINGS = {"ನೇ", "ನೆ"};
// The Roman numerals that read as ordinals: I to XXI.
constexpr size_t ROMAN_ORDINAL_ROWS = 21;

// In the order A to Z, one name for each letter; `letters` passes the array on as a whole, so an
// entry must not move.
constexpr std::array<std::string_view, 26> LETTER_NAMES = {
    "ಎ", "ಬಿ", "ಸಿ", "ಡಿ", "ಇ", "ಎಫ್", "ಜಿ", "ಹೆಚ್", "ಐ", "ಜೆ", "ಕೆ", "ಎಲ್", "ಎಮ್",
    "ಎನ್", "ಒ", "ಪಿ", "ಕ್ಯೂ", "ಆರ್", "ಎಸ್", "ಟಿ", "ಯು", "ವಿ", "ಡಬ್ಲ್ಯೂ", "ಎಕ್ಸ್", "ವೈ", "ಝಡ್",
};

constexpr std::array<std::string_view, 24> TOP_LEVEL_DOMAINS = {
    "com", "org", "net", "edu", "gov", "in", "co", "io", "ai", "uk", "us", "au",
    "ca", "ac", "res", "nic", "ernet", "tv", "me", "tech", "dev", "app", "biz", "info",
};

// `protocol` is the key written into the tag, not the prefix as typed, and `base` is what
// `electronic` adds to `URL_WEIGHT`.
struct UrlPrefix {
    std::string_view prefix;
    std::string_view protocol;
    int64_t base;
};

constexpr std::array<UrlPrefix, 5> URL_PREFIXES = {{
    {"https://www.", "httpswww", 1000000},
    {"http://www.", "httpwww", 1000000},
    {"https://", "https", 1010000},
    {"http://", "http", 1010000},
    {"www.", "www", 1020000},
}};

constexpr std::string_view PLUS = "ಪ್ಲಸ್";

constexpr std::array<std::string_view, 7> CARD_KEYWORDS = {
    "ಕಾರ್ಡ್", "ಕಾರ್ಡ್ ನಂ", "ಕಾರ್ಡ್ ಸಂಖ್ಯೆ", "ಕ್ರೆಡಿಟ್ ಕಾರ್ಡ್", "ಡೆಬಿಟ್ ಕಾರ್ಡ್", "ಖಾತೆ ಸಂಖ್ಯೆ", "ಖಾತೆ",
};
constexpr std::array<std::string_view, 5> PIN_KEYWORDS = {
    "ಪಿನ್", "ಪಿನ್‌ಕೋಡ್", "ಪಿನ್ ಕೋಡ್", "ಪಿನ್ ಸಂಖ್ಯೆ", "ಪಿನ್ ಕೋಡ್ ಸಂಖ್ಯೆ",
};
// A card or account number has 16 to 19 digits and a PIN 6 to 19, as both share the upper limit.
constexpr size_t CARD_MIN_DIGITS = 16;
constexpr size_t PIN_MIN_DIGITS = 6;
constexpr size_t KEYWORD_MAX_DIGITS = 19;


// The rows stay for the life of the program, which matters because `abbreviation_reading` returns
// a view and not a copy.
const std::vector<Row> & abbreviations() {
    static const std::vector<Row> ROWS = rows_of("kn-abbreviations.tsv");
    return ROWS;
}

const std::vector<Row> & roman_cardinals() {
    static const std::vector<Row> ROWS = rows_of("kn-roman.tsv");
    return ROWS;
}


// Every leading part of the first word of each card and PIN keyword.
const std::set<std::string, std::less<>> & context_prefixes() {
    // `std::less<>` lets `can_cross_space` look up a view without building a string for each try.
    static const std::set<std::string, std::less<>> PREFIXES = [] {
        std::set<std::string, std::less<>> prefixes;
        std::vector<std::string_view> keys(CARD_KEYWORDS.begin(), CARD_KEYWORDS.end());
        keys.insert(keys.end(), PIN_KEYWORDS.begin(), PIN_KEYWORDS.end());
        for (const std::string_view k : keys) {
            // Decoded first so that no prefix ends inside a character. "ಪಿನ್ ಕೋಡ್" is cut at its
            // blank and gives four entries: ಪ, ಪಿ, ಪಿನ and ಪಿನ್.
            const std::u32string word = text::decode_utf8(k.substr(0, k.find(' ')));
            for (size_t n = 1; n <= word.size(); ++n) {
                prefixes.insert(text::encode_utf8(std::u32string_view(word).substr(0, n)));
            }
        }
        return prefixes;
    }();
    return PREFIXES;
}

bool is_capital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool is_roman_key(std::string_view word) {
    return common::contains(ROMAN_KEYS, word);
}

// The position gives the value: XIX stands in row 18, counted from zero, and reads as the
// nineteenth. A numeral after XXI gives nothing even if the table holds it.
std::optional<std::string> roman_ordinal(std::string_view numeral) {
    for (size_t k = 0; k < roman_cardinals().size() && k < ROMAN_ORDINAL_ROWS; ++k) {
        if (roman_cardinals()[k].key == numeral) {
            return graph_utils::ordinal_num(k + 1);
        }
    }
    return std::nullopt;
}

void abbreviation(std::string_view text, Analyses & out) {
    // A text whose first byte begins no key is none of them.
    static const std::bitset<256> FIRST_BYTES = [] {
        std::bitset<256> bytes;
        for (const Row & r : abbreviations()) {
            // The cast gives an index from 0 to 255; a Kannada first byte lies above 0x7F and
            // would be negative where `char` is signed.
            bytes.set(static_cast<unsigned char>(r.key.front()));
        }
        return bytes;
    }();
    if (text.empty() || !FIRST_BYTES[static_cast<unsigned char>(text.front())] || text.find(' ') != std::string_view::npos) {
        return;
    }
    if (const std::optional<std::string_view> reading = lookup(abbreviations(), text)) {
        out.push_back({ABBREVIATION_WEIGHT, 0, name(*reading)});
    }
}

void initials(std::string_view text, Analyses & out) {
    if (text.empty() || !is_capital(text[0]) || text.find('.') == std::string_view::npos) {
        return;
    }
    const std::string_view t = common::ends_with(text, ".") ? text.substr(0, text.size() - 1) : text;
    // One mark has to serve for the whole text. "U.S.A." loses its last stop and splits into U, S
    // and A at "."; "U. S. A." fails on that pass, as " S" is two characters, and fits on the
    // second.
    for (const std::string_view mark : {std::string_view("."), std::string_view(". ")}) {
        std::string joined;
        size_t pieces = 0;
        bool capitals = true;
        size_t at = 0;
        for (;;) {
            const size_t next = t.find(mark, at);
            const std::string_view piece = t.substr(at, next == std::string_view::npos ? next : next - at);
            capitals = capitals && piece.size() == 1 && is_capital(piece[0]);
            joined += piece;
            ++pieces;
            if (next == std::string_view::npos || !capitals) {
                break;
            }
            at = next + mark.size();
        }
        // Three letters are needed: "U.S." has only two pieces and gives no reading here.
        if (capitals && pieces >= 3) {
            out.push_back({ABBREVIATION_WEIGHT, 0, name(joined)});
        }
    }
}

// The case endings a counted word takes after a numeral ("XIX ಶತಮಾನದಲ್ಲಿ", "V ತರಗತಿಯ").
constexpr std::array<std::string_view, 14> KEY_ENDINGS = {
    "ದ", "ದಲ್ಲಿ", "ಕ್ಕೆ", "ದಿಂದ", "ವು", "ವನ್ನು", "ದಲ್ಲೂ", "ಯ", "ಯಲ್ಲಿ", "ಗೆ", "ಯನ್ನು", "ಯಿಂದ", "ಗಳ", "ಗಳಲ್ಲಿ",
};

// Only for a text that holds one of the letters "CDILMVX".
void roman(std::string_view text, Analyses & out) {
    // For each counted word and both separators, three shapes are tried: the numeral before the
    // word with a case ending ("XIX ಶತಮಾನದಲ್ಲಿ"), the word first ("ಭಾಗ II") and the numeral before
    // the bare word ("II ಭಾಗ").
    for (const std::string_view w : ROMAN_KEYS) {
        for (const std::string_view s : {std::string_view(" "), std::string_view("-")}) {
            // The counted word with a case ending after the numeral keeps its ending.
            const size_t at = text.find(s);
            // `KEY_ENDINGS` has no empty entry, so a counted word without an ending does not match
            // here and is left to the last of the three shapes.
            if (at != std::string_view::npos && common::starts_with(text.substr(at + s.size()), w) &&
                common::contains(KEY_ENDINGS, text.substr(at + s.size() + w.size())) &&
                lookup(roman_cardinals(), text.substr(0, at))) {
                out.push_back({ROMAN_WEIGHT, 0,
                               "roman { preserve_order: true integer: \"" + std::string(text.substr(0, at)) +
                                   "\" key_cardinal: \"" + std::string(text.substr(at + s.size())) + "\" }"});
            }
            const std::string head = std::string(w) + std::string(s);
            if (common::starts_with(text, head) && lookup(roman_cardinals(), text.substr(head.size()))) {
                out.push_back({ROMAN_WEIGHT, 0,
                               "roman { preserve_order: true key_cardinal: \"" + std::string(w) + "\" integer: \"" +
                                   std::string(text.substr(head.size())) + "\" }"});
            }
            const std::string tail = std::string(s) + std::string(w);
            if (common::ends_with(text, tail) && lookup(roman_cardinals(), text.substr(0, text.size() - tail.size()))) {
                out.push_back({ROMAN_WEIGHT, 0,
                               "roman { preserve_order: true integer: \"" +
                                   std::string(text.substr(0, text.size() - tail.size())) + "\" key_cardinal: \"" +
                                   std::string(w) + "\" }"});
            }
        }
    }
    // The second half reads a numeral with a Kannada ordinal ending, alone ("XIXನೇ") or with one
    // counted word behind it. Without a blank, `substr(0, npos)` makes `first` the whole text.
    const size_t space = text.find(' ');
    const std::string_view first = text.substr(0, space);
    for (const std::string_view e : ORDINAL_ENDINGS) {
        if (!common::ends_with(first, e)) {
            continue;
        }
        const std::string_view numeral = first.substr(0, first.size() - e.size());
        const std::optional<std::string> ordinal = roman_ordinal(numeral);
        if (!ordinal) {
            continue;
        }
        std::string tag = "roman { preserve_order: true integer: \"" + std::string(numeral) + "\" default_ordinal: \"" +
                          *ordinal + "\"";
        if (space != std::string_view::npos) {
            const std::string_view rest = text.substr(space + 1);
            // Whatever follows the blank must be a counted word exactly as listed; any other word
            // drops the reading instead of being passed through.
            if (!is_roman_key(rest)) {
                continue;
            }
            tag += " key_cardinal: \"" + std::string(rest) + "\"";
        }
        out.push_back({ROMAN_WEIGHT, 0, tag + " }"});
    }
}

constexpr std::u32string_view PHONE_MARKS = U" ()-.";
constexpr std::string_view KEYWORD_SEPARATORS = " -:";

bool is_phone_char(char32_t c) {
    return graph_utils::digit_value(c) >= 0 || PHONE_MARKS.find(c) != std::u32string_view::npos;
}

std::u32string digits_of(std::u32string_view chars) {
    std::u32string digits;
    for (const char32_t c : chars) {
        if (graph_utils::digit_value(c) >= 0) {
            digits.push_back(c);
        }
    }
    return digits;
}

std::string telephone_tag(std::string_view country_code, std::string_view number) {
    std::string tag;
    common::TagWriter w(tag, "telephone");
    if (!country_code.empty()) {
        w.field("country_code", country_code);
    }
    w.field("number_part", number);
    w.close();
    return tag;
}

// `text` must begin with the plus sign, which the first line cuts off unseen. `digits` holds the
// digits of the whole text and serves the second reading only.
void country_code(std::string_view text, const std::u32string & digits, Analyses & out) {
    const std::u32string c = text::decode_utf8(text.substr(1));
    bool plain = true;
    bool ascii = true;
    for (const char32_t ch : c) {
        plain = plain && (graph_utils::digit_value(ch) >= 0 || ch == ' ' || ch == '-' || ch == '.');
        ascii = ascii && (common::is_ascii_digit(ch) || PHONE_MARKS.find(ch) != std::u32string_view::npos);
    }
    // Nothing here knows real country codes, so each split that leaves 6 to 12 digits is offered
    // with the same weight: twelve digits give 1 + 11, 2 + 10 and 3 + 9.
    for (size_t k = 1; plain && k <= 3 && k <= c.size(); ++k) {
        const std::u32string_view code = std::u32string_view(c).substr(0, k);
        // A code cannot run across a separator. In a text that begins "+91 " the third try reaches
        // the blank and ends the loop, so a written gap bounds the code.
        if (std::any_of(code.begin(), code.end(), [](char32_t ch) { return graph_utils::digit_value(ch) < 0; })) {
            break;
        }
        std::u32string number;
        for (const char32_t ch : std::u32string_view(c).substr(k)) {
            if (graph_utils::digit_value(ch) >= 0) {
                number.push_back(ch);
            }
        }
        const std::optional<std::string> cw = graph_utils::digitwise(text::encode_utf8(code));
        const std::optional<std::string> nw = graph_utils::digitwise(text::encode_utf8(number));
        if (number.size() >= 6 && number.size() <= 12 && cw && nw) {
            out.push_back({PHONE_WEIGHT, 0, telephone_tag(std::string(PLUS) + " " + *cw + " ", *nw + " ")});
        }
    }
    // A second, plainer reading says plus and then all digits without parting off a code. It
    // allows brackets, which `plain` does not, but wants ASCII digits, 7 to 15 of them.
    if (ascii && digits.size() >= 7 && digits.size() <= 15) {
        out.push_back({PHONE_WEIGHT, -1, name(std::string(PLUS) + " " + *graph_utils::digitwise(text::encode_utf8(digits)))});
    }
}

bool has_digit_or_space(std::string_view text) {
    for (const char32_t c : text::decode_utf8(text)) {
        if (graph_utils::digit_value(c) >= 0 || text::is_lattice_space(c)) {
            return true;
        }
    }
    return false;
}

// Counts characters of any kind; whether they are digits is left to `digitwise`, which the callers
// ask next.
bool digit_count_within(std::string_view text, size_t least) {
    const size_t n = graph_utils::char_count(text);
    return n >= least && n <= KEYWORD_MAX_DIGITS;
}

// A card, account or PIN number written after or before its keyword.
void keyword_numbers(std::string_view text, Analyses & out) {
    const auto read = [&](const auto & keywords, size_t min_digits) {
        for (const std::string_view k : keywords) {
            const size_t p = text.find(k);
            if (p == std::string_view::npos) {
                continue;
            }
            const size_t q = p + k.size();
            // The text before the keyword may hold no digit and no blank, which keeps a keyword
            // inside a longer one from being read again: in "ಕ್ರೆಡಿಟ್ ಕಾರ್ಡ್" the shorter "ಕಾರ್ಡ್"
            // has a blank before it and is passed over.
            if (!has_digit_or_space(text.substr(0, p))) {
                size_t r = q;
                // Stepping by bytes works because the separators are ASCII, and no byte of a
                // longer UTF-8 character equals an ASCII one.
                while (r < text.size() && KEYWORD_SEPARATORS.find(text[r]) != std::string_view::npos) {
                    ++r;
                }
                const std::string_view rest = text.substr(r);
                // `r > q` demands at least one separator between keyword and number. Keyword and
                // separators are then copied as written, and only the number is replaced by its
                // words.
                if (r > q && digit_count_within(rest, min_digits)) {
                    if (const std::optional<std::string> w = graph_utils::digitwise(rest)) {
                        out.push_back({PHONE_WEIGHT, 0, telephone_tag("", std::string(text.substr(0, r)) + *w)});
                    }
                }
            }
            if (p > 0) {
                // The mirror case, with the number first: walks back over the separators, so
                // `before` ends where the number does and the text from `e` on is kept.
                size_t e = p;
                while (e > 0 && KEYWORD_SEPARATORS.find(text[e - 1]) != std::string_view::npos) {
                    --e;
                }
                const std::string_view before = text.substr(0, e);
                if (e < p && !has_digit_or_space(text.substr(q)) && digit_count_within(before, min_digits)) {
                    if (const std::optional<std::string> w = graph_utils::digitwise(before)) {
                        out.push_back({PHONE_WEIGHT, 0, telephone_tag("", *w + std::string(text.substr(e)))});
                    }
                }
            }
        }
    };
    read(CARD_KEYWORDS, CARD_MIN_DIGITS);
    read(PIN_KEYWORDS, PIN_MIN_DIGITS);
}

// A telephone number written whole or in groups: a mobile number, or an area code and
// the number.
void telephone_grouping(std::string_view text, std::u32string_view chars, Analyses & out) {
    // More than three groups match no pattern: counted before the groups are cut.
    if (std::count_if(chars.begin(), chars.end(), [](char32_t c) { return c == ' ' || c == '-' || c == '.'; }) > 2) {
        return;
    }
    const std::u32string digits = digits_of(chars);
    const size_t n = digits.size();
    // Needs at least one digit. `analyze` calls `telephone` only when `Facts` saw one, by the same
    // `digit_value` test that `digits_of` uses.
    const int d0 = graph_utils::digit_value(digits[0]);
    // Eleven digits that begin with zero are a ten-digit number behind a leading zero, so the
    // digit that decides on a mobile number is the second one.
    const bool leading_zero = n == 11 && d0 == 0;
    const int lead = leading_zero ? graph_utils::digit_value(digits[1]) : d0;
    std::vector<std::u32string_view> groups;
    size_t from = 0;
    for (;;) {
        const size_t at = chars.find_first_of(U" -.", from);
        groups.push_back(chars.substr(from, at == std::u32string_view::npos ? at : at - from));
        if (at == std::u32string_view::npos) {
            break;
        }
        from = at + 1;
    }
    // Tested before the group patterns, and it ends the function, so a toll-free number is not
    // also read by an area code.
    if (common::is_toll_free(text)) {
        out.push_back({MOBILE_WEIGHT, 0, telephone_tag("", *graph_utils::digitwise(text::encode_utf8(digits)) + " ")});
        return;
    }
    bool pattern = false;
    // The leading zero lengthens only the first group: ten digits may be cut 3-3-4 or 5-5, eleven
    // 4-3-4 or 6-5. A number in one piece fits at once.
    const size_t z = leading_zero ? 1 : 0;
    if (groups.size() == 1) {
        pattern = true;
    } else if (groups.size() == 3) {
        pattern = groups[0].size() == 3 + z && groups[1].size() == 3 && groups[2].size() == 4;
    } else if (groups.size() == 2) {
        pattern = groups[0].size() == 5 + z && groups[1].size() == 5;
    } else {
        return;
    }
    const bool brackets = text.find_first_of("()") != std::string_view::npos;
    // Group sizes count characters, brackets included, so a bracketed number could fit a pattern
    // by accident and is ruled out here. The deciding digit must be 6 to 9.
    const bool mobile = pattern && (n == 10 || leading_zero) && lead >= 6 && !brackets;
    bool area = false;
    // An area code and the number, whole or in two groups of at least three (080-2345 6789).
    if (!mobile && groups.size() >= 2 && d0 == 0) {
        std::u32string_view first = groups[0];
        // The brackets are peeled before measuring, so "(080)" counts as a code of three digits.
        if (first.size() >= 2 && first.front() == '(' && first.back() == ')') {
            first = first.substr(1, first.size() - 2);
        }
        const auto all_digits = [](std::u32string_view g) {
            return std::all_of(g.begin(), g.end(), [](char32_t c) { return graph_utils::digit_value(c) >= 0; });
        };
        const size_t local = groups.size() == 2 ? groups[1].size() : groups[1].size() + groups[2].size();
        // In 080-2345 6789 the code has 3 digits and the rest 4 + 4 = 8, within the 6 to 8
        // allowed. Each group is tested for digits because a bracket may still hide in it.
        area = first.size() >= 2 && first.size() <= 5 && local >= 6 && local <= 8 && all_digits(first) &&
               all_digits(groups[1]) &&
               (groups.size() == 2 || (groups[1].size() >= 3 && groups[2].size() >= 3 && all_digits(groups[2])));
    }
    if (mobile || area) {
        out.push_back({mobile ? MOBILE_WEIGHT : PHONE_WEIGHT, 0,
                       telephone_tag("", *graph_utils::digitwise(text::encode_utf8(digits)) + " ")});
    }
}

// Only for a text that holds a digit.
void telephone(std::string_view text, std::u32string_view chars, Analyses & out) {
    bool phone_chars = true;
    bool plus = false;
    bool ascii = true;
    for (const char32_t c : chars) {
        plus = plus || c == '+';
        phone_chars = phone_chars && (is_phone_char(c) || c == '+');
        ascii = ascii && c < 0x80;
    }
    // The keywords are Kannada words.
    const bool keyword = !ascii && (text.find("ಕಾರ್ಡ್") != std::string_view::npos ||
                                    text.find("ಖಾತೆ") != std::string_view::npos || text.find("ಪಿನ್") != std::string_view::npos);
    // A text that opens with a bracket or a plus may have any length; one that opens with a digit
    // needs nine characters, separators counted. The text must not be empty, as `chars[0]` is
    // read.
    const bool phone_like = phone_chars && (chars[0] == '(' || chars[0] == '+' ||
                                            (graph_utils::digit_value(chars[0]) >= 0 && chars.size() >= 9));
    if (!keyword && !phone_like) {
        return;
    }
    if (chars[0] == '+') {
        country_code(text, digits_of(chars), out);
    }
    // Every card and PIN keyword holds one of the three words `keyword` looks for.
    if (keyword) {
        keyword_numbers(text, out);
    }
    // A plus anywhere keeps the text from the grouped patterns; `country_code` deals with it when
    // it stands first.
    if (phone_chars && !plus) {
        telephone_grouping(text, chars, out);
    }
}

bool ascii_alnum(char c) {
    return common::is_ascii_letter(static_cast<unsigned char>(c)) || (c >= '0' && c <= '9');
}

// Empty text passes, so each caller checks the length where that matters. Any byte outside ASCII
// fails, as `extra` lists ASCII marks only.
bool all_of(std::string_view text, std::string_view extra) {
    for (const char c : text) {
        if (!ascii_alnum(c) && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// A drive letter, ":", "\\" and a path, spaces allowed.
void windows_path(std::string_view text, Analyses & out) {
    // Four bytes are the least: the three tested one by one here and one character of path behind
    // them.
    if (text.size() >= 4 && common::is_ascii_letter(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
        text[2] == '\\' && all_of(text.substr(3), " .-_\\():")) {
        out.push_back({WINDOWS_PATH_WEIGHT, 0, "electronic { path: \"" + std::string(text) + "\" }"});
    }
}

// The first `N` pieces of a text between its dots: `size() == N` when there are `N` or more.
template <size_t N>
struct DotPieces {
    // Views into the text that was split, which must outlive them. Entries from `count` on stay
    // empty.
    std::array<std::string_view, N> piece;
    size_t count = 0;
    size_t size() const { return count; }
    std::string_view operator[](size_t k) const { return piece[k]; }
    const std::string_view * begin() const { return piece.data(); }
    const std::string_view * end() const { return piece.data() + count; }
};

template <size_t N>
DotPieces<N> dot_pieces(std::string_view text) {
    DotPieces<N> pieces;
    size_t from = 0;
    for (;;) {
        const size_t dot = text.find('.', from);
        pieces.piece[pieces.count++] = text.substr(from, dot == std::string_view::npos ? dot : dot - from);
        // Stops at `N` pieces and drops the rest, so a caller has to ask for one more than it
        // accepts. `dot_pieces<5>` can tell the four parts of an IP address from five; with 4 both
        // would look alike.
        if (dot == std::string_view::npos || pieces.count == N) {
            return pieces;
        }
        from = dot + 1;
    }
}

// Only for a text that holds one of "./@\\#".
void electronic(std::string_view text, Analyses & out) {
    // Of the addresses only a Windows path may hold a blank, so the other tests are skipped.
    if (text.find(' ') != std::string_view::npos) {
        windows_path(text, out);
        return;
    }
    // A hashtag or a handle: #India, @user_01.
    if (text.size() > 1 && (text[0] == '#' || text[0] == '@') && all_of(text.substr(1), "_")) {
        out.push_back({DOMAIN_WEIGHT, 0, "electronic { domain: \"" + std::string(text) + "\" }"});
        return;
    }
    // From here an "@" settles the matter: the text is an email address or nothing, and it is not
    // tried as a URL or a path.
    const size_t at = text.find('@');
    if (at != std::string_view::npos) {
        const std::string_view user = text.substr(0, at);
        const std::string_view domain = text.substr(at + 1);
        if (!user.empty() && !domain.empty() && all_of(user, "-._") && all_of(domain, "-.")) {
            out.push_back({EMAIL_WEIGHT, 0,
                           "electronic { username: \"" + std::string(user) + "\" domain: \"" + std::string(domain) +
                               "\" }"});
        }
        return;
    }
    for (const UrlPrefix & p : URL_PREFIXES) {
        if (common::starts_with(text, p.prefix) && text.size() > p.prefix.size() &&
            all_of(text.substr(p.prefix.size()), ".-_/+#?&=%:")) {
            out.push_back({p.base + URL_WEIGHT, 0,
                           "electronic { protocol: \"" + std::string(p.protocol) + "\" domain: \"" +
                               std::string(text.substr(p.prefix.size())) + "\" }"});
        }
    }
    const DotPieces<5> pieces = dot_pieces<5>(text);
    const auto domain_tag = [text] { return "electronic { domain: \"" + std::string(text) + "\" }"; };
    // Fits exactly one dot, with a name of two or more characters before it and a listed ending
    // after it. `all_of` lets digits through, so they are refused separately.
    if (pieces.size() == 2 && pieces[0].size() >= 2 && all_of(pieces[0], "") &&
        pieces[0].find_first_of("0123456789") == std::string_view::npos && common::contains(TOP_LEVEL_DOMAINS, pieces[1])) {
        out.push_back({DOMAIN_WEIGHT, 0, domain_tag()});
    }
    if (pieces.size() == 4) {
        bool ip = true;
        for (const std::string_view p : pieces) {
            ip = ip && !p.empty() && p.size() <= 3 && common::all_ascii_digits(p);
        }
        if (ip) {
            out.push_back({IP_WEIGHT, 0, domain_tag()});
        }
    }
    // A wide test that "3/4" passes too. Its weight of 2150000 lies far above the fraction's
    // 1000000.
    if (text.size() >= 2 && text.find('/') != std::string_view::npos && all_of(text, ".-_/$")) {
        out.push_back({UNIX_PATH_WEIGHT, 0, "electronic { path: \"" + std::string(text) + "\" }"});
    }
    windows_path(text, out);
}

// The words of a digit run inside a code: a number below a thousand, digits beyond and
// after a leading zero ("KA01" reads zero one).
std::optional<std::string> code_number(std::string_view digits) {
    if (graph_utils::char_count(digits) < 4) {
        // A leading zero makes `cardinal` return nothing, and that sends "01" on to the digits.
        // Text that is no number leaves with nothing from both, which lets callers try `letters`
        // next.
        if (std::optional<std::string> n = graph_utils::cardinal(digits)) {
            return n;
        }
    }
    return graph_utils::digitwise(digits);
}

bool nonempty_digits(std::string_view text) {
    return !text.empty() && graph_utils::all_digits(text);
}

// Base and exponent may each be a number or letters, cut at the first caret. "10^-3" is read with
// the first phrase, ten to the power minus three; a base of letters takes one of the two phrases
// further down.
void power(std::string_view text, Analyses & out) {
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        return;
    }
    const std::string_view base = text.substr(0, caret);
    std::string_view exponent = text.substr(caret + 1);
    const bool negative = numeric::take_sign(exponent);
    const std::string sign = negative ? "ಋಣ " : "";
    std::optional<std::string> e = code_number(exponent);
    if (!e) {
        e = letters(exponent);
    }
    if (!e) {
        return;
    }
    if (const std::optional<std::string> b = code_number(base)) {
        out.push_back({2110000, 0, name(*b + " ಟು ದಿ ಪವರ್ " + sign + *e)});
    }
    if (const std::optional<std::string> l = letters(base)) {
        // `take_sign` has already removed the minus, so x^-2 also arrives with the exponent "2";
        // without the test of `negative` it would be read as a square.
        if (!negative && (exponent == "2" || exponent == "3")) {
            out.push_back({1100000, 0, name(*l + (exponent == "2" ? " ವರ್ಗ" : " ಘನ"))});
        } else {
            out.push_back({1110000, 0, name(*l + " ರ " + sign + *e + " ಘಾತ")});
        }
    }
}

void version(std::string_view text, Analyses & out) {
    const bool flagged = text[0] == 'v' || text[0] == 'V';
    const std::string_view rest = flagged ? text.substr(1) : text;
    const DotPieces<4> pieces = dot_pieces<4>(rest);
    // Three numbers of one or two, one or two, and four digits look like a date, so 12.5.2024 is
    // refused while 1.2.10 is a version.
    const bool date = pieces.size() == 3 && pieces[0].size() >= 1 && pieces[0].size() <= 2 && pieces[1].size() >= 1 &&
                      pieces[1].size() <= 2 && pieces[2].size() == 4 && common::all_ascii_digits(pieces[0]) &&
                      common::all_ascii_digits(pieces[1]) && common::all_ascii_digits(pieces[2]);
    // Two numbers need the letter in front: v2.5 is a version, and a bare 2.5 is left to the
    // decimal.
    if (!((pieces.size() == 3 && !date) || (pieces.size() == 2 && flagged))) {
        return;
    }
    for (const std::string_view piece : pieces) {
        // Only asks whether each piece can be read. `version_tag` later spells the same pieces
        // with `cardinal`, so a piece that passes here must have words there.
        if (!graph_utils::cardinal_value(piece)) {
            return;
        }
    }
    // Its tag is written only for the chosen path (`version_tag`).
    out.push_back({1060000, 0, std::string(DEFERRED_VERSION)});
}

// One to four capitals and a decimal, spelled and read as a decimal: PM2.5, a quake's M4.5;
// a lone V leads a version. A whole part with a leading zero is a code's, ICD J06.9: ಜೆ ಸೊನ್ನೆ
// ಆರು ಪಾಯಿಂಟ್ ಒಂಬತ್ತು.
void lettered_decimal(std::string_view text, Analyses & out) {
    const size_t digit = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const size_t dot = text.find('.');
    // With nothing but capitals `digit` is `npos` and fails the limit of 4. The dot is no capital
    // itself, so it cannot lie before `digit`, and the subtractions cannot wrap.
    if (digit == 0 || (digit == 1 && text[0] == 'V') || digit > 4 || dot == std::string_view::npos || dot == digit ||
        dot - digit > 3 || !common::all_ascii_digits(text.substr(digit, dot - digit))) {
        return;
    }
    const std::string_view digits = text.substr(digit, dot - digit);
    const bool code = digits.size() > 1 && digits[0] == '0';
    const auto name_words = letters(text.substr(0, digit));
    // PM2.5 gives the whole part "2", read as a number. J06.9 gives "06", read digit by digit and
    // joined with the other word for the point.
    const auto whole = code ? graph_utils::digitwise(digits) : graph_utils::cardinal(digits);
    const auto part = graph_utils::digitwise(text.substr(dot + 1));
    if (name_words && whole && part) {
        out.push_back({1060000, 0, name(*name_words + " " + *whole + (code ? " ಪಾಯಿಂಟ್ " : " ದಶಮಾಂಶ ") + *part)});
    }
}

// Texts other readings own: dimensions, ordinals, decades and words of Latin letters
// (numbers with units or currencies: `amount::owns`).
bool owned_elsewhere(std::string_view text) {
    // Digits on both sides are required, so "10x20" is a dimension, while a code that merely holds
    // an x goes on.
    for (const char x : {'x', 'X'}) {
        const size_t at = text.find(x);
        if (at != std::string_view::npos && nonempty_digits(text.substr(0, at)) && nonempty_digits(text.substr(at + 1))) {
            return true;
        }
    }
    for (const std::string_view ending : {"ನೇ", "ನೆ", "st", "nd", "rd", "th"}) {
        if (text.size() > ending.size() && common::ends_with(text, ending) &&
            graph_utils::all_digits(text.substr(0, text.size() - ending.size()))) {
            return true;
        }
    }
    for (const std::string_view ending : {"s", "ರ"}) {
        if (common::ends_with(text, ending)) {
            const std::u32string stem = text::decode_utf8(text.substr(0, text.size() - ending.size()));
            // A decade has four digits, begins with 1 or 2 and ends in 0, such as 1990s or 1990ರ.
            // The length is tested first because `stem[0]` and `stem[3]` are read after it.
            if (stem.size() == 4 && graph_utils::all_digits(text.substr(0, text.size() - ending.size())) &&
                (graph_utils::digit_value(stem[0]) == 1 || graph_utils::digit_value(stem[0]) == 2) &&
                graph_utils::digit_value(stem[3]) == 0) {
                return true;
            }
        }
    }
    // True when nothing but Latin letters, hyphens and slashes is left, as in "km/h". One digit or
    // power sign is enough to make it false.
    return text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-/") == std::string_view::npos;
}

bool is_kannada_letter(char32_t c) {
    return (c >= 0x0C80 && c <= 0x0CFF && graph_utils::digit_value(c) < 0) || c == 0x200C || c == 0x200D;
}

struct PowerWord {
    std::string_view key;
    std::string_view word;
};

constexpr std::array<PowerWord, 4> POWER_WORDS = {{
    {"^2", "ವರ್ಗ"},
    {"^3", "ಘನ"},
    {"²", "ವರ್ಗ"},
    {"³", "ಘನ"},
}};

std::optional<std::string> unit_segment(std::string_view segment) {
    // An empty piece comes from a mark at either end or from two in a row, and it rejects the
    // whole expression.
    if (segment.empty()) {
        return std::nullopt;
    }
    for (const PowerWord & p : POWER_WORDS) {
        if (segment == p.key) {
            return std::string(p.word);
        }
    }
    // The order runs from power to number to letters; a Kannada word comes last and is kept as
    // written.
    if (std::optional<std::string> n = code_number(segment)) {
        return n;
    }
    if (std::optional<std::string> l = letters(segment)) {
        return l;
    }
    const std::u32string chars = text::decode_utf8(segment);
    if (std::all_of(chars.begin(), chars.end(), is_kannada_letter)) {
        return std::string(segment);
    }
    return std::nullopt;
}

// A unit expression with a power, its pieces joined by "-" or "/" ("m-^2", "cm/³"): each piece
// spoken by its kind, the joining marks kept as written. Only for a text with a power.
void unit_expression(std::string_view text, Analyses & out) {
    // "m-^2" is cut at the hyphen: "m" becomes its letter name, "^2" becomes "ವರ್ಗ", and the
    // hyphen stays between them.
    std::string words;
    size_t segments = 0;
    size_t from = 0;
    for (;;) {
        const size_t cut = text.find_first_of("-/", from);
        const std::optional<std::string> w =
            unit_segment(text.substr(from, cut == std::string_view::npos ? cut : cut - from));
        if (!w) {
            return;
        }
        words += *w;
        ++segments;
        if (cut == std::string_view::npos) {
            break;
        }
        words += text[cut];
        from = cut + 1;
    }
    // One piece alone has no joining mark and is no unit expression for this reader.
    if (segments >= 2) {
        out.push_back({1110000, 0, name(words)});
    }
}

// `Facts::add` and `runs_words` both sort characters with this, so the shape recognised early and
// the runs spelled later agree.
Run run_of(char32_t c) {
    if (graph_utils::digit_value(c) >= 0) {
        return Run::DIGITS;
    }
    if (common::is_ascii_letter(c)) {
        return Run::LATIN;
    }
    if (is_kannada_letter(c)) {
        return Run::KANNADA;
    }
    return Run::NONE;
}

// Runs of letters and digits, each spoken by its kind, with the "-" and "/" between them:
// the words, or nothing when the text is not such runs.
std::optional<std::string> runs_words(std::string_view text) {
    // A video's lines read as a number (1080p).
    const std::string_view lines = text.substr(0, text.size() - 1);
    if (text.size() > 1 && text.back() == 'p' && graph_utils::all_digits(lines)) {
        if (const std::optional<std::string> n = graph_utils::cardinal(lines)) {
            return *n + " " + *letters("p");
        }
    }
    const bool long_code = common::long_capital_digit_code(text);
    // The walk gathers characters of one kind in `run`, and `write` spells them and clears the run
    // when the kind changes or a mark comes. "KA01" is written as two runs, first the letters,
    // then the digits.
    std::string words;
    std::string run;
    Run kind = Run::NONE;
    size_t written = 0;
    size_t digits_at = std::string::npos;  // where the words of a digit run just written begin
    // A number with a Kannada case ending glued to it ("2024ರಲ್ಲಿ") is a number.
    const auto write = [&](Run next) {
        std::optional<std::string> w;
        if (kind == Run::DIGITS) {
            // A day with a leading zero ("08ರಂದು") is read as the day.
            const bool zero_led = next == Run::KANNADA && graph_utils::char_count(run) == 2 &&
                                  graph_utils::digit_value(text::decode_utf8(run)[0]) == 0;
            // The zero is one byte in ASCII and three as a Kannada digit; its first byte tells
            // which, so "08" becomes "8".
            w = next == Run::KANNADA ? graph_utils::cardinal(zero_led ? run.substr(static_cast<unsigned char>(run[0]) < 0x80 ? 1 : 3) : run) : std::nullopt;
            if (!w) {
                w = long_code ? graph_utils::digitwise(run) : code_number(run);
            }
        } else {
            // A Latin run is spelled letter by letter only when `spelled_latin_run` says so;
            // otherwise it stays as written, as a Kannada run does.
            w = kind == Run::LATIN && common::spelled_latin_run(std::string_view(run))
                    ? letters(run)
                    : std::optional<std::string>(run);
        }
        if (!w) {
            return false;
        }
        // An ending that opens with ರ or ಕ್ಕ joins the number, as does the object's ನ್ನು:
        // ಇಪ್ಪತ್ತನಾಲ್ಕರಲ್ಲಿ, ಹನ್ನೊಂದನ್ನು; a dative written ಗೆ (7ಗೆ) is ಕ್ಕೆ there, ಏಳಕ್ಕೆ.
        if (kind == Run::KANNADA && digits_at != std::string::npos &&
            (common::starts_with(*w, "ರ") || common::starts_with(*w, "ಕ್ಕ") || *w == "ನ್ನು" || *w == "ಗೆ")) {
            words.replace(digits_at, std::string::npos,
                          graph_utils::with_ending(std::string_view(words).substr(digits_at), *w == "ಗೆ" ? "ಕ್ಕೆ" : *w));
        } else {
            // Runs are parted by a blank unless a hyphen or a slash already stands between them.
            if (!words.empty() && words.back() != '-' && words.back() != '/') {
                words += ' ';
            }
            // Taken after the blank and before the words are added, so it points at their first
            // byte. Any other run clears it, and then an ending has no number to join.
            digits_at = kind == Run::DIGITS ? words.size() : std::string::npos;
            words += *w;
        }
        ++written;
        run.clear();
        kind = Run::NONE;
        return true;
    };
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        const Run r = run_of(c);
        // "2024-ರಲ್ಲಿ": a hyphen before an ending that joins the number is not said.
        if (c == '-' && kind == Run::DIGITS &&
            (common::starts_with(text.substr(i), "ರ") || common::starts_with(text.substr(i), "ಕ್ಕ"))) {
            // Leaves `run` and `kind` untouched, so the ending is met as if it stood right behind
            // the digits.
            continue;
        }
        if (r == Run::NONE) {
            // A mark needs a run before it: one at the start, or a second in a row, rejects the
            // text.
            if ((c != '-' && c != '/') || run.empty() || !write(Run::NONE)) {
                return std::nullopt;
            }
            words.push_back(static_cast<char>(c));
            continue;
        }
        if (kind != Run::NONE && r != kind) {
            // Latin letters directly against Kannada ones are no code; digits or a mark must stand
            // between them.
            if ((kind == Run::LATIN && r == Run::KANNADA) || (kind == Run::KANNADA && r == Run::LATIN) || !write(r)) {
                return std::nullopt;
            }
        }
        kind = r;
        text::append_utf8(run, c);
    }
    // The last run must not be empty, so a trailing mark rejects the text, and one run alone is a
    // plain word or number, not a code.
    if (!run.empty() && write(Run::NONE) && written > 1) {
        return words;
    }
    return std::nullopt;
}

// A formula with subscript digits reads them as its other digits: CO₂ as CO2.
void formula(std::string_view text, Analyses & out) {
    const std::optional<std::string> plain = common::subscript_formula(text);
    const std::optional<std::string> words = plain ? runs_words(*plain) : std::nullopt;
    if (words) {
        out.push_back({1110000, 0, name(*words)});
    }
}

// A number in scientific notation: 1.5e-3 is 1.5 times ten to the power minus three; the
// whole part is one to three ASCII digits without a leading zero, the exponent ASCII digits.
std::optional<std::string> e_notation(std::string_view text) {
    const std::optional<common::ENotation> parts = common::e_notation(text, 0x0CE6);
    if (!parts || common::e_notation_code(text, *parts) || parts->whole.size() > 3 ||
        (parts->whole.size() > 1 && parts->whole[0] == '0') || !common::all_ascii_digits(parts->whole) ||
        !common::all_ascii_digits(parts->exponent)) {
        return std::nullopt;
    }
    // The tests above leave one to three digits without a needless zero in front, so the words are
    // used here without a further test.
    std::string words = *graph_utils::cardinal(parts->whole);
    if (!parts->fraction.empty()) {
        words += " ದಶಮಾಂಶ " + *graph_utils::digitwise(parts->fraction);
    }
    // (An exponent's leading zeros go unsaid: "5E03".)
    const std::string_view exponent =
        parts->exponent.substr(std::min(parts->exponent.find_first_not_of('0'), parts->exponent.size() - 1));
    // For an exponent of zeros only, such as "00", the search finds nothing and the minimum keeps
    // the last digit, so a "0" is still spoken; "03" becomes "3".
    return words + " ಗುಣಿಸು ಹತ್ತು ಟು ದಿ ಪವರ್ " + (parts->minus ? "ಋಣ " : "") + *graph_utils::cardinal(exponent);
}

// A code rather than a number or a word: a power, a version number, a unit expression, or
// runs of letters and digits.
void serial(std::string_view text, std::u32string_view chars, const Facts & facts, Analyses & out) {
    if (chars.size() < 2 || facts.white) {
        return;
    }
    // This form and scientific notation each end the analysis when they match. The readers after
    // them do not, and several of them may add a reading to one text.
    if (const std::optional<std::string> caret = common::caret_power(chars)) {
        power(*caret, out);
        return;
    }
    if (const std::optional<std::string> scientific = e_notation(text)) {
        out.push_back({1100000, 0, name(*scientific)});
        return;
    }
    const bool powered = facts.powered;
    power(text, out);
    // A version has three numbers, or two after "v": one or two full stops.
    if (facts.dots == 1 || facts.dots == 2) {
        version(text, out);
    }
    if (facts.dots == 1) {
        lettered_decimal(text, out);
    }
    // Whether another reading owns the text matters only when one of the two below reads it.
    // Whether `runs_words` reads `text`, without spelling it: a run is never empty when it
    // is written, and a nonempty run of digits (a cardinal or digit by digit), of Latin
    // letters or of Kannada letters always has words, so only the shape of the runs decides.
    const bool runs = !facts.no_runs && facts.run != Run::NONE && facts.closed_runs >= 1;
    if (!(powered || runs) || owned_elsewhere(text) || amount::owns(text)) {
        return;
    }
    if (powered) {
        unit_expression(text, out);
    }
    if (runs) {
        // A code of runs: its tag is written only for the chosen path (`runs_tag`).
        out.push_back({1110000, 0, std::string(DEFERRED_RUNS)});
    }
}

}  // namespace

std::optional<Regnal> regnal(std::u32string_view chars, size_t start) {
    const std::optional<common::RegnalNumeral> r = common::regnal_numeral(chars, start, 0x0C80, 0x0CFF);
    // `ordinal` is unset whenever `r` is, so testing it first also guards the use of
    // `r->word_before` in the next condition.
    const std::optional<std::string> ordinal = r ? roman_ordinal(r->numeral) : std::nullopt;
    if (!ordinal || is_roman_key(r->word_before)) {
        return std::nullopt;
    }
    return Regnal{r->end,
                  "roman { preserve_order: true integer: \"" + r->numeral + "\" default_ordinal: \"" + *ordinal + "\" }"};
}

std::string name(std::string_view text) {
    return name_tag(text);
}

std::optional<std::string> letters(std::string_view text) { return common::spelled_letters(text, LETTER_NAMES); }

// The cases follow readers that accept a blank: telephone numbers, initials, numerals beside a
// counted word, Windows paths, and card or PIN keywords. A reader that gains such a form needs its
// opening covered here as well.
bool can_cross_space(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (text[0] == '(' || text[0] == '+') {
        return true;
    }
    if (is_capital(text[0]) && text.back() == '.') {
        return true;
    }
    if (is_roman_key(text) || (is_capital(text[0]) && lookup(roman_cardinals(), text))) {
        return true;
    }
    for (const std::string_view e : ORDINAL_ENDINGS) {
        if (text.size() >= 6 && common::ends_with(text, e) && roman_ordinal(text.substr(0, text.size() - e.size()))) {
            return true;
        }
    }
    if (text.size() >= 3 && text[1] == ':' && text[2] == '\\') {
        return true;
    }
    // The text ends with the beginning of a keyword's first word ("ಪಿನ್ ಕೋಡ್ 560001").
    for (size_t from = 0; from < text.size(); ++from) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each tail looked up
        // begins with a whole character.
        const bool starts_char = (static_cast<unsigned char>(text[from]) & 0xC0) != 0x80;
        if (starts_char && context_prefixes().count(text.substr(from)) > 0) {
            return true;
        }
    }
    return false;
}

bool is_context_initial(char32_t c) {
    for (const std::string_view k : CARD_KEYWORDS) {
        if (common::first_char(k) == c) {
            return true;
        }
    }
    for (const std::string_view k : PIN_KEYWORDS) {
        if (common::first_char(k) == c) {
            return true;
        }
    }
    return false;
}

bool is_word_key(std::u32string_view span, bool space_follows) {
    // One keyword initial anywhere in the span is enough when a blank follows, and this is tested
    // before the span is encoded for the lookups.
    if (space_follows && std::any_of(span.begin(), span.end(), is_context_initial)) {
        return true;
    }
    const std::string word = text::encode_utf8(span);
    if (lookup(abbreviations(), word)) {
        return true;
    }
    // An abbreviation counts wherever it stands; months, counted words and currencies count only
    // with a blank after them.
    return space_follows && (datetime::month(word) || is_roman_key(word) || amount::is_currency_key(word));
}

std::string version_tag(std::string_view text) {
    const bool flagged = text[0] == 'v' || text[0] == 'V';
    std::string words = flagged ? "ವಿ " : "";
    // Must cut the text exactly as `version` does, with the same test for the leading letter and
    // the same limit. v2.5 becomes "ವಿ", the words of 2, "ಡಾಟ್" and the words of 5.
    const DotPieces<4> pieces = dot_pieces<4>(flagged ? text.substr(1) : text);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const std::optional<std::string> n = graph_utils::cardinal(pieces[k]);
        if (!n) {
            fatal("recognized version");
        }
        words += (k > 0 ? " ಡಾಟ್ " : "") + *n;
    }
    return name(words);
}

// Expects a text for which `serial` offered `DEFERRED_RUNS`; that offer rests on the shape in
// `Facts` alone, and this is where the words are first made.
std::string runs_tag(std::string_view text) {
    const std::optional<std::string> words = runs_words(text);
    if (!words) {
        fatal("recognized code runs");
    }
    return name(*words);
}

std::optional<std::string_view> abbreviation_reading(std::string_view text) {
    return lookup(abbreviations(), text);
}

std::optional<std::string_view> roman_cardinal(std::string_view numeral) {
    return lookup(roman_cardinals(), numeral);
}

std::optional<std::string_view> symbol_name(std::string_view c) {
    // Found once: the embedded data is looked up by name.
    static const std::string_view SYMBOLS = talvex_textnorm_data("kn-symbols.tsv");
    return graph_utils::table(SYMBOLS, c);
}

// The marks are ASCII, so a character test is the byte test of the text.
void Facts::add(char32_t c) {
    // Each call adds one character, so a growing span keeps its facts without being read again.
    // Characters must come in text order, as `previous` and the run state depend on it.
    digit = digit || graph_utils::digit_value(c) >= 0;
    blank = blank || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    white = white || text::is_white_space(c);
    roman_letter = roman_letter || c == 'C' || c == 'D' || c == 'I' || c == 'L' || c == 'M' || c == 'V' || c == 'X';
    // The signs ¹, ² and ³ lie outside the code range from ⁰ to ⁹, so they are named one by one.
    code_mark = code_mark || c == '-' || c == '/' || c == '^' || c == U'²' || c == U'³' || c == U'¹' ||
                (c >= U'⁰' && c <= U'⁹');
    address_mark = address_mark || c == '.' || c == '/' || c == '@' || c == '\\' || c == '#';
    // A caret counts only right after a joining mark, because `unit_segment` knows "^2" and "^3"
    // as whole pieces: "m-^2" qualifies, "m^2" does not.
    powered = powered || c == U'²' || c == U'³' || (c == '^' && (previous == '-' || previous == '/'));
    address_anchor = address_anchor || common::is_ascii_letter(c) || c == '/' || c == '@' || c == '\\';
    dots += c == '.' ? 1 : 0;
    // Set after the test of `powered`, which needs the character before `c`, and before the early
    // return below, so it stays current once the runs are broken.
    previous = c;
    // A text that has broken the shape of runs cannot regain it by growing, so the rest is skipped
    // for good.
    if (no_runs) {
        return;
    }
    const Run r = run_of(c);
    if (r == Run::NONE) {
        // A mark with no open run before it, at the start or doubled, breaks the shape just as
        // `runs_words` would reject it. In "KA-01" the hyphen closes one run, and the digits then
        // open the next.
        no_runs = (c != '-' && c != '/') || run == Run::NONE;
        ++closed_runs;
        run = Run::NONE;
        return;
    }
    if (run != Run::NONE && r != run) {
        // The same refusal as in `runs_words`: Latin and Kannada letters may not touch.
        no_runs = (run == Run::LATIN && r == Run::KANNADA) || (run == Run::KANNADA && r == Run::LATIN);
        ++closed_runs;
    }
    run = r;
}

// An angle in degrees, minutes and seconds and a coordinate's direction: 12°34′56″, 13°04′N.
void coordinate(std::string_view text, Analyses & out) {
    // Indexed by the number `angle_words` passes for each mark, so degrees, minutes and seconds
    // must keep this order.
    static constexpr std::string_view MARKS[] = {"ಡಿಗ್ರಿ", "ನಿಮಿಷ", "ಸೆಕೆಂಡ್"};
    // North, south, east, west: `side` indexes this list, and the list passed to `angle_words`
    // below has the same order.
    static constexpr std::string_view SIDES[] = {"ಉತ್ತರ", "ದಕ್ಷಿಣ", "ಪೂರ್ವ", "ಪಶ್ಚಿಮ"};
    // In decimal degrees, 12.97°N: ಹನ್ನೆರಡು ದಶಮಾಂಶ ಒಂಬತ್ತು ಏಳು ಡಿಗ್ರಿ ಉತ್ತರ.
    if (const std::optional<common::DecimalDegrees> d = common::decimal_degrees(text)) {
        const std::optional<std::string> whole = graph_utils::cardinal(d->whole);
        const std::optional<std::string> part = graph_utils::digitwise(d->fraction);
        if (whole && part) {
            out.push_back({1030000, 0, name(*whole + " ದಶಮಾಂಶ " + *part + " ಡಿಗ್ರಿ " + std::string(SIDES[d->side]))});
            return;
        }
    }
    const std::optional<std::string> words =
        common::angle_words(text, {"ಉತ್ತರ", "ದಕ್ಷಿಣ", "ಪೂರ್ವ", "ಪಶ್ಚಿಮ"}, [](size_t mark, const std::string & value) {
            return *graph_utils::cardinal(value) + " " + std::string(MARKS[mark]);
        });
    if (words) {
        out.push_back({1030000, 0, name(*words)});
    }
}

void analyze(std::string_view text, std::u32string_view chars, const Facts & facts, Analyses & out) {
    abbreviation(text, out);
    initials(text, out);
    if (facts.roman_letter) {
        roman(text, out);
    }
    if (facts.digit) {
        telephone(text, chars, out);
    }
    // A full stop after an address ends the sentence.
    if (facts.address_mark && (facts.address_anchor || facts.dots == 3) && !common::ends_with(text, ".")) {
        electronic(text, out);
    }
    // The readers below take no blank, and a text of digits alone is a plain number, not a code.
    if (facts.blank || (facts.digit && graph_utils::all_digits(text))) {
        return;
    }
    if (!facts.digit) {
        formula(text, out);
    }
    if (facts.digit || facts.code_mark) {
        datetime::zone_offset(text, out);
        coordinate(text, out);
        serial(text, chars, facts, out);
    }
}

// Gathers the facts itself for a caller that keeps none; the result is the same as with facts
// collected while the span grew.
void analyze(std::string_view text, Analyses & out) {
    const std::u32string chars = text::decode_utf8(text);
    Facts facts;
    for (const char32_t c : chars) {
        facts.add(c);
    }
    analyze(text, chars, facts, out);
}

}  // namespace talvex_textnorm::lang::kn::other
