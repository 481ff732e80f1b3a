/*
 * Builds Turkish number words from digit strings and fits suffixes to words. parse_positive() is
 * the gate for cardinals and ordinals: it turns a plain or grouped number into an array of digits,
 * which append_positive() speaks in groups of three for cardinal() and ordinal(). is_positive()
 * answers the same question as the parser, so callers test with it and then dereference
 * cardinal(). harmonized() stands apart and changes a suffix to suit the word before it.
 */
#include "graph_utils.h"

#include "../../text.h"
#include "../common.h"

namespace talvex_textnorm::lang::tr::graph_utils {

namespace {

constexpr std::string_view DIGITS[] = {"sıfır", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
constexpr std::string_view TENS[] = {"", "on", "yirmi", "otuz", "kırk", "elli", "altmış", "yetmiş", "seksen", "doksan"};
// Indexed by the number of digits still to come, divided by three. Eighteen digits leave fifteen
// after the first group, which is the last entry, so a higher limit needs more ranks here.
constexpr std::string_view RANKS[] = {"", "bin", "milyon", "milyar", "trilyon", "katrilyon"};

// Holds each word that append_positive() can end on, so ordinal() finds a match for any number it
// accepts; a new rank needs its form here too.
constexpr std::pair<std::string_view, std::string_view> ORDINALS[] = {
    {"sıfır", "sıfırıncı"},
    {"bir", "birinci"},
    {"iki", "ikinci"},
    {"üç", "üçüncü"},
    {"dört", "dördüncü"},
    {"beş", "beşinci"},
    {"altı", "altıncı"},
    {"yedi", "yedinci"},
    {"sekiz", "sekizinci"},
    {"dokuz", "dokuzuncu"},
    {"on", "onuncu"},
    {"yirmi", "yirminci"},
    {"otuz", "otuzuncu"},
    {"kırk", "kırkıncı"},
    {"elli", "ellinci"},
    {"altmış", "altmışıncı"},
    {"yetmiş", "yetmişinci"},
    {"seksen", "sekseninci"},
    {"doksan", "doksanıncı"},
    {"yüz", "yüzüncü"},
    {"bin", "bininci"},
    {"milyon", "milyonuncu"},
    {"milyar", "milyarıncı"},
    {"trilyon", "trilyonuncu"},
    {"katrilyon", "katrilyonuncu"},
};

constexpr std::u32string_view TURKISH_LETTERS = U"abcçdefgğhıijklmnoöprsştuüvyzâîû";

}  // namespace

std::string_view digit_word(unsigned digit) {
    // There is no range check: `digit` has to be 0 to 9.
    return DIGITS[digit];
}

std::optional<Positive> parse_positive(std::string_view text) {
    Positive number;
    // One slot for each digit count from 0 to 18. A second separator at the same count is refused
    // below, so the array can't overflow.
    std::array<size_t, MAX_GROUPED_DIGITS + 1> separators{};
    size_t separator_count = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char32_t c = text::next_char(text, i);
        if (c >= '0' && c <= '9') {
            if (number.count == MAX_GROUPED_DIGITS) {
                return std::nullopt;
            }
            number.digits[number.count++] = static_cast<uint8_t>(c - '0');
        } else if (c == ' ' || c == '.' || c == U'\u202F') {
            if (separator_count > 0 && separators[separator_count - 1] == number.count) {
                return std::nullopt;
            }
            separators[separator_count++] = number.count;
        } else {
            return std::nullopt;
        }
    }
    if (number.count == 0 || (number.count > 1 && number.digits[0] == 0) ||
        (separator_count == 0 && number.count > MAX_DIGITS)) {
        return std::nullopt;
    }
    if (separator_count > 0 && number.count < 4) {
        return std::nullopt;
    }
    for (size_t k = 0; k < separator_count; ++k) {
        const size_t at = separators[k];
        // A separator may not lead or trail, and needs a multiple of three digits after it:
        // "1.234.567" has them at 1 and 4 of 7, leaving 6 and 3, while "12.34" leaves 2 and fails.
        if (at == 0 || at >= number.count || (number.count - at) % 3 != 0) {
            return std::nullopt;
        }
    }
    return number;
}

bool is_positive(std::string_view text) {
    // What this shortcut accepts the parser accepts too; whatever it turns down, grouped numbers
    // included, still goes to the parser.
    if (!text.empty() && text.size() <= MAX_DIGITS && (text[0] != '0' || text.size() == 1) &&
        common::all_ascii_digits(text)) {
        return true;
    }
    return parse_positive(text).has_value();
}

bool append_positive(std::string & out, std::string_view text, std::string_view separator) {
    const std::optional<Positive> number = parse_positive(text);
    if (!number) {
        return false;
    }
    // Tracks the words of this number, not the state of `out`, so text already in `out` gets no
    // separator after it.
    bool first = true;
    auto word = [&](std::string_view w) {
        if (!first) {
            out.append(separator);
        }
        first = false;
        out.append(w);
    };
    const size_t count = number->count;
    // The loop below skips groups of zero, so a lone 0 would give no word.
    if (count == 1 && number->digits[0] == 0) {
        word(DIGITS[0]);
        return true;
    }
    size_t at = 0;
    // The first group takes the digits left over: 1 of seven, 2 of five, 3 of six.
    size_t group = (count - 1) % 3 + 1;
    while (at < count) {
        unsigned v = 0;
        for (size_t k = 0; k < group; ++k) {
            v = v * 10 + number->digits[at + k];
        }
        at += group;
        const size_t after = count - at;
        group = 3;
        if (v == 0) {
            continue;
        }
        // One thousand is bin, not bir bin, while a million keeps its bir. "1234567" gives bir
        // milyon, iki yüz otuz dört bin, beş yüz altmış yedi.
        if (!(after >= 3 && after <= 5 && v == 1)) {
            const unsigned hundreds = v / 100;
            const unsigned tens = v / 10 % 10;
            const unsigned units = v % 10;
            if (hundreds != 0) {
                if (hundreds != 1) {
                    word(DIGITS[hundreds]);
                }
                word("yüz");
            }
            if (tens != 0) {
                word(TENS[tens]);
            }
            if (units != 0) {
                word(DIGITS[units]);
            }
        }
        if (after >= 3) {
            word(RANKS[after / 3]);
        }
    }
    return true;
}

std::optional<std::string> cardinal(std::string_view text) {
    std::string out;
    if (!append_positive(out, text)) {
        return std::nullopt;
    }
    return out;
}

// Leading zeros stay and the length has no limit, unlike in cardinal(): "007" is sıfır sıfır yedi.
std::optional<std::string> digit_sequence(std::string_view text) {
    if (text.empty() || !common::all_ascii_digits(text)) {
        return std::nullopt;
    }
    std::string out;
    for (const char c : text) {
        if (!out.empty()) {
            out.push_back(' ');
        }
        out.append(DIGITS[c - '0']);
    }
    return out;
}

std::optional<std::string> ordinal(std::string_view text) {
    std::optional<std::string> words = cardinal(text);
    if (!words) {
        return std::nullopt;
    }
    const size_t blank = words->rfind(' ');
    // A single word has no blank and starts at 0. "21" changes only its bir and becomes yirmi
    // birinci.
    const size_t last = blank == std::string::npos ? 0 : blank + 1;
    const std::string_view tail = std::string_view(*words).substr(last);
    for (const auto & [word, form] : ORDINALS) {
        if (word == tail) {
            // `tail` points into the string changed here, so the loop has to end right after.
            words->replace(last, std::string::npos, form);
            break;
        }
    }
    return words;
}

std::string_view drop_leading(std::string_view text, char c) {
    if (!text.empty() && text.front() == c) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view drop_trailing(std::string_view text, char c) {
    if (!text.empty() && text.back() == c) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view minus_word(std::string_view text, std::string_view & rest) {
    if (strip_minus(text, rest)) {
        return "eksi ";
    }
    // strip_minus() leaves `rest` alone when it finds no sign, so it is set here.
    rest = text;
    return "";
}

bool strip_minus(std::string_view text, std::string_view & rest) {
    if (!text.empty() && text[0] == '-') {
        rest = text.substr(1);
        return true;
    }
    if (text.substr(0, 3) == "\u2212") {
        rest = text.substr(3);
        return true;
    }
    return false;
}

bool is_turkish_letter(char32_t c) {
    return TURKISH_LETTERS.find(c) != std::u32string_view::npos;
}

bool all_turkish_letters(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (!is_turkish_letter(text::next_char(text, i))) {
            return false;
        }
    }
    return true;
}

std::string harmonized(const std::string & words, std::string_view suffix) {
    static constexpr std::u32string_view VOWELS = U"aeıioöuü";
    const std::u32string w = text::decode_utf8(words);
    const size_t last = w.find_last_of(VOWELS);
    std::u32string s = text::decode_utf8(suffix);
    if (last == std::u32string::npos) {
        return words + std::string(suffix);
    }
    const bool consonant = last + 1 < w.size();
    // "nin" after sent becomes "in".
    if (consonant && s.size() >= 2 && text::among(U"yns", s[0]) && text::among(VOWELS, s[1])) {
        s.erase(0, 1);
    }
    if (consonant && !s.empty() && s[0] == 'd' && text::among(U"çfhkpsşt", w.back())) {
        s[0] = 't';
    }
    // After a vowel, "la" and "le" take a y (lirayla), a vowel followed by a final n takes an n
    // ("ün" after lira becomes "nün", then "nın"), and other suffixes starting with a vowel take a
    // y.
    const bool with = s == U"la" || s == U"le";
    if (!consonant && !s.empty() && (with || text::among(VOWELS, s[0]))) {
        s.insert(0, 1, s.size() == 2 && s[1] == 'n' ? U'n' : U'y');
    }
    // Each suffix vowel follows the one before it: "sinden" after yarı first turns its i to ı, and
    // that ı turns the e to a, giving "sından".
    char32_t previous = w[last];
    for (char32_t & c : s) {
        const bool back = text::among(U"aıou", previous);
        const bool round = text::among(U"ouöü", previous);
        if (c == 'a' || c == 'e') {
            c = back ? U'a' : U'e';
        } else if (text::among(U"ıiuü", c)) {
            // These four follow rounding as well as back and front: u after kuruş, i after sent.
            c = back ? (round ? U'u' : U'ı') : (round ? U'ü' : U'i');
        }
        previous = text::among(VOWELS, c) ? c : previous;
    }
    return words + text::encode_utf8(s);
}

}  // namespace talvex_textnorm::lang::tr::graph_utils
