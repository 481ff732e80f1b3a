#include "mod.h"

#include "../../permute.h"
#include "../../text.h"
#include "../common.h"
#include "date.h"
#include "electronic.h"
#include "lazy.h"
#include "letters.h"
#include "measure.h"
#include "money.h"
#include "numbers.h"
#include "numeric.h"
#include "roman.h"
#include "serial.h"
#include "telephone.h"
#include "text_util.h"
#include "time.h"
#include "verbalize.h"
#include "whitelist.h"

#include <algorithm>
#include <cstdlib>

namespace talvex_textnorm::lang::bn {

thread_local std::string SPAN_INPUT;

namespace {

constexpr int64_t PUNCT_WEIGHT = 2100000;
constexpr int32_t NAME_ID = 13;
// A reading that hangs on the characters around its span ("গীতা 2:47", "2h 15m").
constexpr int32_t CONTEXT_ID = 14;

// One start grows a span of at most this many characters and offers at most this many
// ends to the taggers: every reading is far shorter, and a run without stops could
// otherwise reach the end of the text from every start.
constexpr size_t MAX_SPAN = 48;
constexpr size_t MAX_OFFERS = 10;
// The lookahead holds the span and room for a key that begins inside it.
constexpr size_t LOOKAHEAD = MAX_SPAN + 16;

bool is_sign(char32_t c) {
    return c == '-' || c == '~' || c == 0xB1 || c == 0x2212 || c == 0x2248 || c == 0x2264 || c == 0x2265 ||
           c == 0x221A || c == 0x221B;
}

bool is_bengali_block(char32_t c) {
    return c >= 0x980 && c <= 0x9FF;
}

bool is_fraction_char(char32_t c) {
    return (c >= 0xBC && c <= 0xBE) || (c >= 0x2150 && c <= 0x215E);
}

// Symbols that end a name: a word never runs into them.
bool ends_name(char32_t c) {
    static constexpr std::u32string_view SYMBOLS =
        U"\t\n\r \u00A0#$%\u00A2\u00A3\u00A5\u00A7\u00A9\u00AE\u00B0\u00B1\u00B2\u00B3\u00BC\u00BD\u00BE\u03A9\u058F"
        U"\u09F3\u0E3F\u2030\u20A6\u20A8\u20A9\u20AA\u20AB\u20AC\u20B1\u20B4\u20B9\u20BA\u20BD\u2103\u2109\u2122\u2126";
    // The ASCII symbols answered at once: every other entry lies above ASCII.
    if (c < 0x80) {
        return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '#' || c == '$' || c == '%';
    }
    return text::among(SYMBOLS, c) || (c >= 0x2150 && c <= 0x215E);
}

bool is_unit_char(char32_t c) {
    static constexpr std::u32string_view SYMBOLS =
        U"%/\u00A2\u00B0\u00B2\u00B3\u00B5\u03A9\u03BC\u2030\u20B9\u2103\u2109\u2126";
    return common::is_ascii_letter(c) || is_bengali_block(c) || text::among(SYMBOLS, c);
}

bool is_measure_number_char(char32_t c) {
    return numbers::is_digit(c) || is_sign(c) || text::among(U" *+,-./<>Xx\u2013\u2014", c);
}

template <typename Keys>
bool ends_with_any(std::string_view text, const Keys & keys) {
    return std::any_of(std::begin(keys), std::end(keys),
                       [text](const auto & key) { return common::ends_with(text, key); });
}

// The span's incremental state: one flag per category, updated one character at a time.
struct Gates {
    bool digit_seen = false;
    bool colon = false;
    bool date = false;
    unsigned date_dashes = 0;
    unsigned date_dots = 0;
    bool date_separator = false;
    bool time = false;
    bool money = false;
    bool currency_at_start = false;
    bool currency_seen = false;
    bool measure = false;
    bool measure_number = true;
    bool multiplication = false;
    bool measure_range = false;
    size_t unit_end = 0;
    bool numeric = false;
    bool numeric_digits = true;
    unsigned numeric_dots = 0;
    unsigned numeric_joints = 0;
    unsigned numeric_dashes = 0;
    unsigned numeric_slashes = 0;
    size_t suffix_end = 0;
    bool phone = false;
    bool whitelist = false;
    std::vector<size_t> whitelist_lengths;
    bool roman = false;
    bool electronic = true;
    bool serial = false;
    bool serial_letter = false;
    bool serial_digit = false;
    bool serial_caret = false;
    bool serial_joint = false;
    unsigned serial_dots = 0;
    char32_t previous = 0;
};

void start_gates(Gates & g, std::string_view look, char32_t first) {
    const bool digit = numbers::is_digit(first);
    // A toll-free number starts with 1800 or 1860.
    g.phone = first == '(' || first == '+' || numbers::is_zero(first) || numbers::digit_value(first) >= 6 ||
              common::starts_with(look, "1800") || common::starts_with(look, "1860");
    const date::Tables & dt = date::tables();
    g.date = first == '\'' || digit;
    if (!g.date) {
        if (const auto names = dt.month_name_index.find(first); names != dt.month_name_index.end()) {
            g.date = std::any_of(names->second.begin(), names->second.end(),
                                 [look](const std::string & name) { return common::starts_with(look, name); });
        }
        if (const auto abbrs = dt.month_abbr_index.find(first); !g.date && abbrs != dt.month_abbr_index.end()) {
            g.date = std::any_of(abbrs->second.begin(), abbrs->second.end(),
                                 [look](const auto & abbr) { return common::starts_with(look, abbr.first); });
        }
    }
    if (digit || is_sign(first) || money::is_currency_char(first) || common::is_ascii_letter(first)) {
        std::string_view rest = look;
        size_t i = 0;
        char32_t next = 0;
        // A sign and the blanks after it may stand before a leading currency (~ ৳৫০০).
        while (i < rest.size()) {
            size_t j = i;
            next = text::next_char(rest, j);
            if (!is_sign(next) && !(i > 0 && next == ' ')) {
                break;
            }
            i = j;
        }
        rest.remove_prefix(i);
        const money::Tables & mt = money::tables();
        if (const auto keys = mt.by_first.find(next); !rest.empty() && keys != mt.by_first.end()) {
            g.currency_at_start = std::any_of(keys->second.begin(), keys->second.end(),
                                              [rest](const auto & key) { return common::starts_with(rest, key.first); });
        }
    }
    g.money = g.currency_at_start || digit || is_sign(first);
    g.measure = digit || is_sign(first) || text::among(U"+<>", first);
    g.numeric = digit || is_sign(first) || is_fraction_char(first) || text::among(U"<>", first);
    g.time = digit;
    g.whitelist = (first >= 'A' && first <= 'Z') || text::among(U"#\u00A7\u00A9\u2116", first) ||
                  (look.size() >= 6 && common::starts_with(look, "নং"));
    const whitelist::Tables & wt = whitelist::tables();
    if (const auto keys = wt.abbreviations_by_first.find(first); keys != wt.abbreviations_by_first.end()) {
        for (const std::string & key : keys->second) {
            if (common::starts_with(look, key)) {
                g.whitelist_lengths.push_back(key.size());
            }
        }
    }
    g.roman = text::among(U"CDILMVX", first);
    if (const auto keys = roman::keys_by_first().find(first); !g.roman && keys != roman::keys_by_first().end()) {
        g.roman = std::any_of(keys->second.begin(), keys->second.end(),
                              [look](std::string_view key) { return common::starts_with(look, key); });
    }
    g.serial = !look.empty() && look[0] != ' ';
}

// The furthest byte a key of `keys` reaches when it begins at byte `p` of `look`.
template <typename Keys, typename Key>
size_t key_end(std::string_view look, size_t p, const Keys & keys, Key key) {
    size_t best = 0;
    for (const auto & entry : keys) {
        const std::string_view k = key(entry);
        if (look.compare(p, k.size(), k) == 0) {
            best = std::max(best, p + k.size());
        }
    }
    return best;
}

void update_gates(Gates & g, std::string_view look, size_t p, size_t bytes, char32_t c, char32_t first) {
    const bool digit = numbers::is_digit(c);
    g.digit_seen = g.digit_seen || digit || is_fraction_char(c);
    g.colon = g.colon || (c == ':' && (g.time || g.date));
    if (g.date && !digit && !text::among(U" ',-./s\u2013", c)) {
        g.date = is_bengali_block(c);
    }
    // A date holds at most two hyphens (day, month and year): no table key holds one.
    g.date_dashes += c == '-' ? 1 : 0;
    g.date = g.date && g.date_dashes <= 2;
    // And at most three dots: a month abbreviation's and an era's two, or the two separators
    // of a numeric date; years, days and the other keys hold none.
    g.date_dots += c == '.' ? 1 : 0;
    g.date = g.date && g.date_dots <= 3;
    // Bengali letters too, so that the marks এএম and পিএম reach the time tagger, and commas
    // for a map's scale (1:25,000).
    g.time = g.time && (common::is_ascii_letter(c) || digit || is_bengali_block(c) || text::among(U" ,-.:\u2013", c));
    g.date_separator = g.date_separator || (numbers::is_digit(first) && g.date && text::among(U" '-./s\u2013", c));
    if (g.measure) {
        g.multiplication = g.multiplication || c == '*' || c == 'X' || c == 'x';
        if (g.measure_number) {
            if (!is_measure_number_char(c)) {
                const measure::Tables & mt = measure::tables();
                const auto keys = mt.by_first.find(c);
                if (!is_unit_char(c) || keys == mt.by_first.end()) {
                    g.measure = false;
                } else if (mt.lexical_bound_safe) {
                    g.measure_number = false;
                    g.unit_end = key_end(look, p, keys->second, [](const auto & e) { return std::string_view(e.first); });
                    g.measure = g.unit_end > 0;
                }
            }
        } else if (p == g.unit_end && !g.measure_range && text::among(U"-\u2013", c)) {
            // A range whose first number keeps the unit too: ২.৫%-৩%.
            g.measure_range = true;
            g.measure_number = true;
        } else {
            g.measure = (is_measure_number_char(c) || is_unit_char(c)) && bytes <= g.unit_end;
        }
    }
    if (g.money) {
        g.money = digit || text::among(U" ,-./=~\u00B1\u2013\u2014\u2212", c) || common::is_ascii_letter(c) ||
                  is_bengali_block(c) || money::is_currency_char(c);
        if (g.money && !g.currency_seen && money::is_currency_char(c)) {
            const money::Tables & mt = money::tables();
            if (const auto keys = mt.by_last.find(c); keys != mt.by_last.end()) {
                const std::string_view span = look.substr(0, bytes);
                g.currency_seen = std::any_of(keys->second.begin(), keys->second.end(),
                                              [span](const auto & key) { return common::ends_with(span, key.first); });
            }
        }
    }
    if (g.numeric) {
        // A number reading holds at most one dot (a decimal's), one slash (a fraction's) and,
        // after its sign, one of the marks that join two numbers, or dashes alone (a dose,
        // "১-০-১"): every part is digits and commas, and no word or table key it may end with
        // holds more.
        g.numeric_dots += c == '.' ? 1 : 0;
        g.numeric_slashes += c == '/' ? 1 : 0;
        g.numeric_joints += p > 0 && text::among(U"-+=\u00D7\u00F7\u2013", c) ? 1 : 0;
        g.numeric_dashes += p > 0 && c == '-' ? 1 : 0;
        g.numeric = g.numeric_dots <= 1 && g.numeric_slashes <= 1 &&
                    (g.numeric_joints <= 1 || g.numeric_joints == g.numeric_dashes);
    }
    if (g.numeric) {
        if (g.numeric_digits) {
            if (!digit && !is_fraction_char(c) && !is_sign(c) && !text::among(U" +,-./=\u00D7\u00F7\u2013", c) &&
                !(p == 0 && text::among(U"<>", c))) {
                g.numeric_digits = false;
                const numeric::Tables & nt = numeric::tables();
                auto self = [](const std::string & s) { return std::string_view(s); };
                size_t end = std::max(key_end(look, p, nt.classifiers, self), key_end(look, p, nt.quantities, self));
                if (const auto keys = nt.exact_lexical_by_first.find(first); keys != nt.exact_lexical_by_first.end()) {
                    end = std::max(end, key_end(look, 0, keys->second, self));
                }
                if (look.compare(p, 6, "তম") == 0) {
                    end = std::max(end, p + 6);
                }
                for (const std::string_view english : {"st", "nd", "rd", "th"}) {
                    if (look.compare(p, 2, english) == 0) {
                        end = std::max(end, p + 2);
                    }
                }
                g.suffix_end = end;
            }
        }
        if (!g.numeric_digits) {
            g.numeric = g.suffix_end > 0 && bytes <= g.suffix_end;
        }
    }
    g.phone = g.phone && (digit || text::among(U" ()+-.", c));
    g.electronic = g.electronic && (common::is_ascii_letter(c) || digit || (c >= 0x2080 && c <= 0x2089) ||
                                    text::among(U".-_/$\\()+\u2013#?&=%:@ ", c));
    if (g.serial && text::is_lattice_space(c)) {
        g.serial = false;
    }
    if (g.serial) {
        const bool letter = common::is_ascii_letter(c) || (is_bengali_block(c) && !digit);
        const bool previous_letter =
            common::is_ascii_letter(g.previous) || (is_bengali_block(g.previous) && !numbers::is_digit(g.previous));
        // A raised digit or minus stands for a caret and its exponent ("10⁶").
        const bool raised = text::among(U"⁰¹²³⁴⁵⁶⁷⁸⁹⁻", c);
        g.serial_letter = g.serial_letter || letter;
        g.serial_digit = g.serial_digit || digit || raised;
        g.serial_caret = g.serial_caret || c == '^' || raised;
        g.serial_dots += c == '.' && g.serial_dots < 255 ? 1 : 0;
        g.serial_joint = g.serial_joint || text::among(U"-./^", c) || raised || (digit && previous_letter) ||
                         (letter && numbers::is_digit(g.previous));
        g.previous = c;
    }
    g.roman = g.roman && (text::among(U" -CDILMVX", c) || is_bengali_block(c));
}

bool numeric_offer(const Gates & g, std::string_view text) {
    if (!g.digit_seen || !g.numeric) {
        return false;
    }
    if (g.numeric_digits) {
        return true;
    }
    const numeric::Tables & nt = numeric::tables();
    const std::string key(text);
    return ends_with_any(text, nt.classifiers) || ends_with_any(text, nt.quantities) ||
           nt.ordinal_exceptions.count(key) > 0 || nt.day_ordinal.count(key) > 0 ||
           (text.size() >= 6 && common::ends_with(text, "তম")) ||
           ends_with_any(text, std::initializer_list<std::string_view>{"st", "nd", "rd", "th"}) ||
           std::any_of(nt.common_fractions.begin(), nt.common_fractions.end(),
                       [text](const auto & entry) { return entry.first == text; });
}

char32_t last_non_white(std::u32string_view span) {
    for (size_t i = span.size(); i > 0; --i) {
        if (!text::is_lattice_space(span[i - 1])) {
            return span[i - 1];
        }
    }
    return 0;
}

bool date_offer(const Gates & g, std::u32string_view span, std::string_view text, char32_t first) {
    if (!g.digit_seen || !g.date || g.colon) {
        return false;
    }
    const char32_t last = span.back();
    const bool end_ok = numbers::is_digit(last) || date::tables().date_ends.count(last) > 0 ||
                        (last == ' ' && numbers::is_digit(last_non_white(span)));
    return end_ok && (!numbers::is_digit(first) || g.date_separator) && date::might_match(text);
}

bool money_offer(const Gates & g, std::u32string_view span, std::string_view text) {
    if (!g.digit_seen || !g.money || !g.currency_seen) {
        return false;
    }
    if (g.currency_at_start) {
        return true;
    }
    const char32_t last = span.back();
    if (!(numbers::is_digit(last) || common::is_ascii_letter(last) || money::is_currency_char(last) ||
          is_bengali_block(last) || last == 0xB2)) {
        return false;
    }
    const money::Tables & mt = money::tables();
    if (const auto keys = mt.by_last.find(last); keys != mt.by_last.end()) {
        if (std::any_of(keys->second.begin(), keys->second.end(),
                        [text](const auto & key) { return common::ends_with(text, key.first); })) {
            return true;
        }
    }
    return std::any_of(mt.per_unit.begin(), mt.per_unit.end(),
                       [text](const auto & entry) { return common::ends_with(text, entry.first); }) ||
           std::string_view("BKMTk").find(text.back()) != std::string_view::npos ||
           ends_with_any(text, mt.quantities);
}

bool measure_offer(const Gates & g, std::u32string_view span, std::string_view text) {
    if (!g.measure) {
        return false;
    }
    const char32_t last = span.back();
    if (g.multiplication &&
        (numbers::is_digit(last) || (text::is_lattice_space(last) && numbers::is_digit(last_non_white(span))))) {
        return true;
    }
    const measure::Tables & mt = measure::tables();
    const auto keys = mt.by_last.find(last);
    return keys != mt.by_last.end() &&
           std::any_of(keys->second.begin(), keys->second.end(),
                       [text](const auto & key) { return common::ends_with(text, key.first); });
}

std::string name_tag(std::u32string_view span) {
    std::string words;
    common::append_chars(words, span);
    std::string tag;
    common::field(tag, "name", common::nbsp_for_blanks(words));
    return tag;
}

using Tagger = void (*)(std::string_view, size_t, std::vector<lattice::Candidate> &);

// The tagger that made candidates of an identifier, or none.
Tagger tagger_of(int32_t id) {
    switch (id) {
        case 0: return whitelist::classify;
        case 1: case 2: case 3: case 9: return numeric::classify;
        case 4: return date::classify;
        case 5: return time::classify;
        case 6: return measure::classify;
        case 7: return money::classify;
        case 8: return telephone::classify_hinted;
        case 10: return electronic::classify;
        case 11: return serial::classify;
        case 12: return roman::classify;
        default: return nullptr;
    }
}

// A sign and up to 14 digits: the cardinal's tag written directly.
std::optional<std::string> direct_cardinal(std::u32string_view span, int64_t weight) {
    std::optional<std::string_view> sign;
    size_t i = 0;
    if (!span.empty() && (span[0] == '-' || span[0] == 0x2212)) {
        sign = "true";
        i = 1;
    } else if (!span.empty() && is_sign(span[0])) {
        sign = measure::sign_word(span[0]);
        for (i = 1; i < span.size() && span[i] == ' ';) {
            ++i;
        }
    }
    const std::u32string_view digits = span.substr(i);
    if (digits.empty() || digits.size() > 14 || !std::all_of(digits.begin(), digits.end(), numbers::is_digit)) {
        return std::nullopt;
    }
    std::string words;
    if (digits.size() >= 2 && numbers::is_zero(digits[0])) {
        if (weight != 1600000) {
            return std::nullopt;
        }
        for (const char32_t d : digits) {
            if (!words.empty()) {
                words.push_back(' ');
            }
            words += numbers::DIGIT_WORDS[numbers::digit_value(d)];
        }
    } else if (!numbers::append_selected_inner(digits.data(), digits.size(), weight - 1100000, words)) {
        return std::nullopt;
    }
    std::string tag;
    common::TagWriter writer(tag, "cardinal");
    if (sign) {
        writer.field("negative", *sign);
    }
    writer.field("integer", words);
    writer.close();
    return tag;
}

}  // namespace

Union::Union() : marks_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT) {}

bool Union::boundary(char32_t c) const {
    return (text::is_lattice_space(c) || marks_.is_mark(c)) && !common::is_alphanumeric(c);
}

namespace {

// How many digits after a word ending just before `start` are a code read digit by digit:
// six after a PIN word ("পিন কোড ৭০০০২০", "পিন: ৭০০০২০"), five after a word for a train
// ("রাজধানী এক্সপ্রেস ১২৩০১", "ট্রেন নম্বর ১২৩০১"), thirteen after a bar code's name
// ("EAN 8901234567890"); zero after any other.
size_t code_digits_after_word(std::u32string_view chars, size_t start) {
    struct Word {
        std::u32string_view text;
        size_t              digits;
    };
    static constexpr Word WORDS[] = {{U"পিন", 6},  {U"কোড", 6},       {U"পিনকোড", 6},  {U"এক্সপ্রেস", 5},
                                     {U"মেল", 5},  {U"ট্রেন নম্বর", 5}, {U"ট্রেন নং", 5}, {U"ট্রেন", 5},
                                     {U"EAN", 13}, {U"GTIN", 13}};
    size_t at = start;
    while (at > 0 && (chars[at - 1] == ' ' || chars[at - 1] == ':') && start - at < 3) {
        --at;
    }
    for (const Word & word : WORDS) {
        const size_t n = word.text.size();
        if (at < start && at >= n && chars.substr(at - n, n) == word.text &&
            (at == n || !(is_bengali_block(chars[at - n - 1]) || common::is_ascii_letter(chars[at - n - 1])))) {
            return word.digits;
        }
    }
    return 0;
}

// The places whose name alone before six digits makes them a postal code.
constexpr std::initializer_list<std::u32string_view> PIN_PLACES = {U"কলকাতা",  U"হাওড়া",  U"শিলিগুড়ি",
                                                                   U"Kolkata", U"Howrah", U"Siliguri"};

// Where a postal code ends that stands, whole or parted by a blank, after a place at the end
// of an address: after ঠিকানা, a colon and the place ("ঠিকানা: কলকাতা ৭০০০০১") or after one
// of PIN_PLACES alone ("Kolkata 700001"), before a mark or the end; 0 where none stands.
size_t address_pin_end(std::u32string_view chars, size_t start) {
    const auto pin = common::pin_code(chars, start, PIN_PLACES, {U"ঠিকানা"}, true, 0x09E6);
    const size_t end = pin ? pin->first : 0;
    // The mark after it may stand apart ("৭০০০০১ ।").
    const char32_t next = common::char_at(chars, end);
    const char32_t after = next == ' ' ? common::char_at(chars, end + 1) : next;
    return pin && (after == 0 || text::among(U".,;)\n\u0964", after)) ? end : 0;
}

// Below every tagger's reading of the same characters.
constexpr int64_t CONTEXT_WEIGHT = 800000;

// A number in words (in the build pass).
std::string cardinal_words(uint64_t n) {
    const std::vector<numbers::Reading> readings = numbers::graph(std::to_string(n));
    return readings.empty() ? std::string() : readings.front().text;
}

// A reading of the words `make` writes, in the build pass only.
template <typename Make>
void push_words(std::vector<lattice::Candidate> & out, size_t end, Make && make, int64_t weight = CONTEXT_WEIGHT) {
    std::string tag = lazy::tag([&] {
        std::string text;
        common::field(text, "name", common::nbsp_for_blanks(make()));
        return text;
    });
    out.push_back({std::move(tag), end, weight, CONTEXT_ID});
}

// The books of the scriptures whose chapter and verse are read.
const common::Scripture SCRIPTURES[] = {
    {{U"গীতা", U"ভগবদ্গীতা", U"শ্রীমদ্ভগবদ্গীতা"}, "অধ্যায় {} শ্লোক {}"},
    {{U"কোরআন", U"কুরআন", U"কোরান"}, "সূরা {} আয়াত {}"},
    {{U"আদিপুস্তক", U"যাত্রাপুস্তক", U"গীতসংহিতা", U"হিতোপদেশ", U"যিশাইয়", U"মথি", U"মার্ক", U"লূক", U"যোহন", U"রোমীয়",
      U"করিন্থীয়", U"থিষলনীকীয়", U"তীমথিয়", U"পিতর", U"শমূয়েল", U"রাজাবলি", U"বংশাবলি", U"প্রকাশিত বাক্য"},
     "অধ্যায় {} পদ {}"},
};
// The weekdays written short, and their whole names.
constexpr common::Weekday DAYS[] = {
    {U"সোম", "সোমবার"}, {U"মঙ্গল", "মঙ্গলবার"}, {U"বুধ", "বুধবার"},   {U"বৃহস্পতি", "বৃহস্পতিবার"},
    {U"শুক্র", "শুক্রবার"}, {U"শনি", "শনিবার"},   {U"রবি", "রবিবার"},
};
// The words of the readings around a number.
const common::AroundWords AROUND = {
    0x09E6,    U"\u0964",        SCRIPTURES, "{} মিনিট", "{} মিনিট",   "{}",      "{} পি",
    "প্লাস {}", "সিজন {} পর্ব {}", DAYS,       U"বার",     "{} থেকে {}", "{} তারা", "{} তারার মধ্যে {}",
};

// The words that tell a cricket score.
constexpr std::initializer_list<std::u32string_view> CRICKET_WORDS = {U"ওভার",  U"ওভারে",  U"রান", U"রানে",
                                                                      U"উইকেট", U"উইকেটে", U"ov",  U"overs"};
// The words after which a number may take a letter: a section of a law, a seat, a gate, a
// runway or a platform ("23A", "27L").
constexpr std::initializer_list<std::u32string_view> SECTION_WORDS = {
    U"ধারা", U"অনুচ্ছেদ", U"সেকশন", U"আসন", U"সিট", U"বার্থ", U"গেট", U"রানওয়ে", U"প্ল্যাটফর্ম", U"নম্বর"};
// The letters of a word after a year that is read with it.
constexpr std::initializer_list<std::pair<char32_t, char32_t>> YEAR_WORD = {{0x0980, 0x09E5}, {0x09F0, 0x09FF}};
// The words after which a day and a month number are a date ("শনিবার 14/6", "তারিখ 14/6").
constexpr std::initializer_list<std::u32string_view> DATE_WORDS = {
    U"তারিখ", U"তাং", U"সোমবার", U"মঙ্গলবার", U"বুধবার", U"বৃহস্পতিবার", U"শুক্রবার", U"শনিবার", U"রবিবার"};
// The words after a coordinate's degrees, minutes and seconds, and of its sides.
constexpr std::array<std::string_view, 3> COORDINATE_MARKS = {"ডিগ্রী", "মিনিট", "সেকেন্ড"};
constexpr std::array<std::string_view, 4> SIDES = {"উত্তর", "দক্ষিণ", "পূর্ব", "পশ্চিম"};
// The words of the readings of figures.
const common::FigureWords FIGURES = {
    0x09E6,         U"\u0964",  CRICKET_WORDS, "{} উইকেটে {}",
    "{} উইকেটে {}", "ফুট",       "ইঞ্চি",        "দশমিক",
    "এফ ওয়াই",      "লাখ",      "কোটি",        "রুপি",
    SECTION_WORDS,  "মিনিট",    "সেকেন্ড",      "প্রতি কিলোমিটার",
    YEAR_WORD,      DATE_WORDS, U",",          COORDINATE_MARKS,
    SIDES,          "বাই",      "ঘণ্টা",        "ঘণ্টা",
    "বাই",
};

// Whether `before` ends in one of `words`, no letter or digit before it.
bool ends_in_word(std::u32string_view before, std::initializer_list<std::u32string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::u32string_view w) {
        return before.size() >= w.size() && before.substr(before.size() - w.size()) == w &&
               (before.size() == w.size() || !common::is_alphanumeric(before[before.size() - w.size() - 1]));
    });
}

// The one to `most` digits at `at` in ASCII and where they end; none when more follow.
std::optional<std::pair<std::string, size_t>> digits_at(std::u32string_view chars, size_t at, size_t most) {
    std::string digits;
    size_t end = at;
    for (; end < chars.size() && end - at <= most && common::digit_value(chars[end], 0x09E6) >= 0; ++end) {
        digits.push_back(static_cast<char>('0' + common::digit_value(chars[end], 0x09E6)));
    }
    if (end == at || end - at > most) {
        return std::nullopt;
    }
    return std::make_pair(digits, end);
}

// A day and a month number after a weekday or a date word ("শনিবার, 14/6"): চৌদ্দ জুন, no
// fraction.
void push_day_month(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::DayMonth> written = common::day_month(chars, start, FIGURES);
    const date::Tables & tables = date::tables();
    const auto day = written ? tables.days.find(std::to_string(written->day_number)) : tables.days.end();
    const auto month = written ? tables.months.find(std::to_string(written->month_number)) : tables.months.end();
    if (day != tables.days.end() && month != tables.months.end()) {
        push_words(out, written->end, [&] { return std::string(day->second) + " " + std::string(month->second); });
    }
}

// A part of a letter's number: digit by digit when led by 0 ("০১৫৩" শূন্য এক পাঁচ তিন), else a cardinal.
std::string letter_number_part_words(const std::string & part) {
    const bool zero_led = part[0] == '0' || part.rfind("\u09E6", 0) == 0;
    return zero_led ? numbers::digitwise(part).value_or("") : cardinal_words(numbers::whole_value(part));
}

// A letter's number after its label, a number over a year ("স্মারক নং ১২/২০২৪"): বারো বাই দুই
// হাজার চব্বিশ, below the month and year the date reader makes of it.
void push_letter_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::u32string_view LABELS[] = {U"নং", U"নং.", U"নম্বর", U"স্মারক", U"সূত্র"};
    constexpr int64_t LABEL_WEIGHT = 400000;
    if (const std::optional<common::SlashNumbers> n = common::labelled_slash(chars, start, LABELS, {}, 0x09E6)) {
        // A case ending or a word after a hyphen stays on the second number (১২৩/২০২৩-এর, -এরপর).
        size_t ending_end = n->end;
        if (common::char_at(chars, n->end) == '-') {
            ending_end = n->end + 1;
            while (ending_end < chars.size() && chars[ending_end] >= 0x0980 && chars[ending_end] <= 0x09FF &&
                   chars[ending_end] != 0x0964 && !numbers::is_digit(chars[ending_end])) {
                ++ending_end;
            }
            if (ending_end == n->end + 1 || common::is_alphanumeric(common::char_at(chars, ending_end))) {
                ending_end = n->end;
            }
        }
        const std::u32string_view ending = chars.substr(n->end, ending_end - n->end);
        push_words(
            out, n->end + ending.size(),
            [&] {
                return cardinal_words(numbers::whole_value(n->first)) + " বাই " + letter_number_part_words(n->second) +
                       text::encode_utf8(ending);
            },
            LABEL_WEIGHT);
    }
}

// The words after which four digits are a year ("জন্ম ১৯৫০", "মৃত্যু: ২০০১").
constexpr std::initializer_list<std::u32string_view> YEAR_AFTER_WORDS = {U"জন্ম", U"মৃত্যু"};

// A year after a word of birth or death: উনিশশো পঞ্চাশ, not a count.
void push_year_after_word(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const auto year = digits_at(chars, start, 4);
    if (!year || year->first.size() != 4 || year->first[0] == '0' || start < 2 || chars[start - 1] != ' ' ||
        (year->second < chars.size() && common::is_alphanumeric(chars[year->second])) ||
        !ends_in_word(chars.substr(0, start - (chars[start - 2] == ':' ? 2 : 1)), YEAR_AFTER_WORDS)) {
        return;
    }
    push_words(out, year->second, [&] {
        std::string words;
        date::for_each_year(year->first, false, [&](numbers::Reading r) {
            if (words.empty()) {
                words = std::move(r.text);
            }
        });
        return words;
    });
}

// The words of a sura of the Quran, after which its number and a verse's are read ("সূরা 2:255").
constexpr std::initializer_list<std::u32string_view> SURA_WORDS = {U"সূরা", U"সুরা"};

// The taka's word as written after an amount.
constexpr std::initializer_list<std::u32string_view> CURRENCY_WORDS = {U"টাকা"};

// A currency's word before a slash and a unit ("৯৯৯ টাকা/কেজি"): টাকা প্রতি কেজি.
void push_currency_per_unit(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    const std::optional<common::WordPerUnit> priced = common::word_per_unit(chars, start, CURRENCY_WORDS);
    if (!priced) {
        return;
    }
    const std::string unit = text::encode_utf8(priced->unit.substr(1));
    for (const auto & row : money::tables().per_unit) {
        if (row.first == unit) {
            push_words(out, priced->end, [&] { return text::encode_utf8(priced->word) + " " + row.second; });
            return;
        }
    }
}

// The scale words after which a plus means "and more" ("১০ লাখ+").
constexpr std::initializer_list<std::u32string_view> SCALE_WORDS = {U"হাজার", U"লাখ", U"লক্ষ", U"কোটি"};

// A scale word and a plus: লাখ প্লাস.
void push_scale_plus(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::WordPlus> more = common::word_and_plus(chars, start, SCALE_WORDS)) {
        push_words(out, more->end, [&] { return text::encode_utf8(more->word) + " প্লাস"; });
    }
}

// The words an account's number follows.
constexpr std::initializer_list<std::u32string_view> ACCOUNT_WORDS = {U"অ্যাকাউন্ট নম্বর", U"হিসাব নম্বর", U"গ্রাহক নম্বর",
                                                                      U"মিটার নম্বর"};

// The words of the parts of the day, after which a time may be written with a point.
constexpr std::initializer_list<std::u32string_view> DAY_PARTS = {U"ভোর",   U"ভোরে",   U"সকাল",   U"সকালে", U"দুপুর",
                                                                  U"দুপুরে",  U"বিকাল",  U"বিকালে", U"বিকেল", U"বিকেলে",
                                                                  U"সন্ধ্যা", U"সন্ধ্যায়", U"রাত",    U"রাতে"};

// A copy of `count` characters of `chars` from `from` on, Bengali digits in ASCII ones, for
// the readers that take ASCII digits.
std::u32string with_ascii_digits(std::u32string_view chars, size_t from, size_t count) {
    std::u32string near(chars.substr(from, count));
    for (char32_t & c : near) {
        c = c >= 0x09E6 && c <= 0x09EF ? U'0' + (c - 0x09E6) : c;
    }
    return near;
}

// A comparison before a number, said after it and its scale word: > ৫০ পঞ্চাশ থেকে বেশি, as
// before a measure.
void push_comparison(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // Back over an arrow's mark; on past the longest grouped number and its scale word.
    constexpr size_t BEFORE = 1;
    constexpr size_t AFTER = 40;
    if (chars[start] != '<' && chars[start] != '>') {
        return;
    }
    const size_t from = start - std::min(start, BEFORE);
    const std::u32string near = with_ascii_digits(chars, from, start - from + AFTER);
    if (const std::optional<common::Comparison> c = common::comparison_at(near, start - from, SCALE_WORDS)) {
        push_words(out, from + c->end,
                   [&] { return common::comparison_text(*c, cardinal_words(c->number), " থেকে কম", " থেকে বেশি"); });
    }
}

// A score written with a colon ("২:১", "2:1"): দুই-এক, as a score with a dash; and times
// written with points, a timetable's range ("৮.৩০–১৬.৩০") and a time after a part of the day
// ("সকাল ৯.৩০"), read as the same times with colons. Their readers take ASCII digits: they
// look at a copy of the characters near `start` in them.
void push_score_or_hours(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // Back over the longest part of the day, its blank and the character before it; on past
    // the longest range and the two characters after it.
    constexpr size_t BEFORE = 12;
    constexpr size_t AFTER = 17;
    const size_t from = start - std::min(start, BEFORE);
    const std::u32string near = with_ascii_digits(chars, from, start - from + AFTER);
    if (const std::optional<common::ColonScore> score = common::colon_score(near, start - from)) {
        push_words(out, from + score->end,
                   [&] { return cardinal_words(score->first) + "-" + cardinal_words(score->second); });
    }
    // A set in a list of sets, or before its tie-break, rising as well ("6–4, 3–6", "6–7(3)"): তিন-ছয়.
    if (const std::optional<common::ColonScore> set = common::set_score_at(near, start - from, 0x09E6)) {
        push_words(out, from + set->end,
                   [&] { return cardinal_words(set->first) + "-" + cardinal_words(set->second); });
    }
    const std::optional<std::pair<size_t, std::string>> times =
        common::dotted_clock_text(near, start - from, DAY_PARTS);
    std::vector<lattice::Candidate> readings;
    if (times) {
        time::classify(times->second, from + times->first, readings);
    }
    const auto best = std::min_element(readings.begin(), readings.end(),
                                       [](const auto & a, const auto & b) { return a.weight < b.weight; });
    if (best != readings.end()) {
        out.push_back({std::move(best->text), best->end, CONTEXT_WEIGHT, CONTEXT_ID});
    }
}

// The words for degrees.
constexpr std::initializer_list<std::u32string_view> DEGREES = {U"ডিগ্রি", U"ডিগ্রী"};

// A number below zero before the word for degrees, alone or beginning a range, is a
// temperature, said with মাইনাস: -২ ডিগ্রি মাইনাস দুই ডিগ্রি, -৩ থেকে +৪ ডিগ্রি মাইনাস তিন
// থেকে প্লাস চার ডিগ্রি.
void push_cold_degrees(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    std::optional<std::pair<std::string, size_t>> cold = common::minus_before_word(chars, start, DEGREES, 0x09E6);
    if (!cold) {
        cold = common::minus_before_range_word(chars, start, {U"থেকে"}, DEGREES, 0x09E6);
    }
    if (cold) {
        push_words(out, cold->second, [&] {
            const size_t point = std::min(cold->first.find('.'), cold->first.size());
            const std::string fraction = point < cold->first.size() ? cold->first.substr(point + 1) : "";
            return "মাইনাস " + cardinal_words(numbers::whole_value(cold->first)) +
                   (fraction.empty() ? "" : " দশমিক " + numbers::digitwise(fraction).value_or(""));
        });
    }
}

// The readings that hang on the characters around their span, proposed at `start`.
// Eight digits or more after PNR (perhaps with its number word), ID or UTR are a booking's or a
// payment's, read digit by digit ("PNR 4521367890", "ID 123456789012").
void push_long_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    constexpr std::string_view WORDS[] = {"PNR", "PNR:", "ID", "ID:", "UTR", "UTR:", "PNR নম্বর", "PNR নম্বর"};
    if (const auto n = common::long_digits_after_sign(
            chars, start, {U"PNR ", U"PNR: ", U"ID ", U"ID: ", U"UTR ", U"UTR: ", U"PNR নম্বর ", U"PNR নং "}, 0x09E6)) {
        push_words(out, n->end, [&] {
            return std::string(WORDS[n->sign]) + " " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// Five digits or more after a roll, a registration or an application word and its sign are
// the number's, read digit by digit ("রোল নং 240517").
void push_id_number(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const auto n = common::id_digits_after_sign(chars, start, {U"রোল", U"রেজিস্ট্রেশন", U"নিবন্ধন", U"আবেদন"},
                                                    {U"নং ", U"নং. ", U"নম্বর "}, 0x09E6)) {
        push_words(out, n->end, [&] {
            return "নম্বর " +
                   numbers::digitwise(text::encode_utf8(chars.substr(n->first, n->end - n->first))).value_or("");
        });
    }
}

// The stems of the words of a rate's change, after which "bps" is basis points.
constexpr std::initializer_list<std::u32string_view> RATE_CHANGE_STEMS = {
    U"কমিয়",      U"কমান",       U"কমে",  U"বা\u09DCি", U"বাড\u09BCি", U"বা\u09DCা", U"বাড\u09BCা",
    U"বা\u09DCে", U"বাড\u09BCে", U"বৃদ্ধি", U"হ্রাস",      U"রেপো",       U"সুদ",        U"নীতি"};

// A number of basis points in a rate's change ("২৫ bps কমিয়েছে"): its number and বেসিস পয়েন্ট.
void push_basis_points(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    if (const std::optional<common::BasisPoints> bps =
            common::basis_points_at(chars, start, 0x09E6, RATE_CHANGE_STEMS)) {
        push_words(out, bps->end, [&] { return cardinal_words(bps->number) + " বেসিস পয়েন্ট"; });
    }
}

void push_context(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) {
    // A hashtag in the script: হ্যাশ and its word.
    if (const size_t tag = common::indic_hashtag_end(chars, start); tag > start) {
        push_words(out, tag, [&] { return "হ্যাশ " + text::encode_utf8(chars.substr(start + 1, tag - start - 1)); });
    }
    const std::optional<common::AroundReading> around = common::around_reading(chars, start, AROUND);
    if (around) {
        push_words(out, around->end, [&] {
            return common::around_text(*around, cardinal_words(around->numbers[0]), cardinal_words(around->numbers[1]));
        });
    }
    push_day_month(chars, start, out);
    push_year_after_word(chars, start, out);
    push_long_number(chars, start, out);
    push_id_number(chars, start, out);
    // Digits in groups of four ("1234 5678 9012") are an identity's or a card's, read digit by digit.
    if (const size_t end = common::four_digit_groups_end(chars, start, 0x09E6)) {
        push_words(out, end, [&] {
            return numbers::digitwise(text::encode_utf8(common::without_blanks(chars.substr(start, end - start)))).value_or("");
        });
    }
    push_letter_number(chars, start, out);
    const std::optional<common::ChapterVerse> sura = common::chapter_verse(chars, start, SURA_WORDS, 0x09E6);
    if (sura) {
        push_words(out, sura->end,
                   [&] { return cardinal_words(sura->chapter) + " আয়াত " + cardinal_words(sura->verse); });
    }
    if (!around && !sura) {
        push_score_or_hours(chars, start, out);
    }
    // A lens's aperture, f/2.8: এফ and its number.
    if (const std::optional<common::Aperture> stop = common::aperture(chars, start, 0x09E6)) {
        push_words(out, stop->end, [&] {
            return "এফ " + cardinal_words(std::stoull(stop->whole)) +
                   (stop->fraction.empty() ? "" : " দশমিক " + cardinal_words(std::stoull(stop->fraction)));
        });
    }
    // An hour of one digit, minutes and seconds not zero before এ are a race's time, no clock time
    // (a clock's seconds are zero): 2:05:37 এ দুই ঘণ্টা পাঁচ মিনিট সাঁইত্রিশ সেকেন্ড এ.
    const std::optional<common::RaceDuration> race =
        common::race_duration(chars, start, 0x09E6, {U"এ", U"সময়ে"}, U"\u0964");
    if (race && race->seconds > 0 && common::char_at(chars, start + 1) == ':') {
        push_words(out, race->end, [&] {
            return common::race_duration_text(*race, cardinal_words, {"ঘণ্টা", "মিনিট", "সেকেন্ড"});
        });
    }
    // A time behind the leader, +0:42: প্লাস and its parts.
    if (const std::optional<common::RaceDuration> gap = common::plus_race_gap(chars, start, 0x09E6)) {
        push_words(out, gap->end, [&] {
            return "প্লাস " + common::race_duration_text(*gap, cardinal_words, {"ঘণ্টা", "মিনিট", "সেকেন্ড"});
        });
    }
    push_currency_per_unit(chars, start, out);
    push_scale_plus(chars, start, out);
    push_comparison(chars, start, out);
    push_cold_degrees(chars, start, out);
    // A train's number after ট্রেন নং, read with its sign: নম্বর এক দুই তিন শূন্য এক.
    const size_t train = start + 3;
    const size_t train_end = common::starts_with(chars, start, U"নং ")
                                 ? common::digit_run_end(with_ascii_digits(chars, train, 6), 0) + train
                                 : 0;
    if (train_end == train + 5 && code_digits_after_word(chars, train) == 5 &&
        !common::is_alphanumeric(common::char_at(chars, train_end))) {
        push_words(
            out, train_end,
            [&] {
                std::string digits;
                common::append_chars(digits, chars.substr(train, 5));
                return "নম্বর " + numbers::digitwise(digits).value_or("");
            },
            telephone::PIN_WEIGHT);
    }
    // An account's number, nine digits or more: অ্যাকাউন্ট নম্বর এক দুই তিন …
    if (common::any_word_before(chars, start, ACCOUNT_WORDS)) {
        const std::u32string digits = with_ascii_digits(chars, start, 19);
        const size_t end = common::digit_run_end(digits, 0);
        if (end >= 9 && end <= 18 && !common::is_alphanumeric(common::char_at(chars, start + end))) {
            push_words(
                out, start + end, [&] { return *numbers::digitwise(text::encode_utf8(digits.substr(0, end))); },
                telephone::PIN_WEIGHT);
        }
    }
    // A postal code after a place name and a dash, digit by digit, the dash not said: কলকাতা -
    // ৭০০০০১। কলকাতা সাত শূন্য শূন্য শূন্য শূন্য এক।
    if (const auto pin = common::pin_code_from_dash(chars, start, {}, {U"ঠিকানা"}, true, 0x09E6)) {
        push_words(out, pin->first, [&] { return numbers::digitwise(pin->second).value_or(""); });
    }
    // A minus sign between numbers, 5 − 3: পাঁচ বিয়োগ তিন.
    if (common::minus_between_numbers(chars, start, 0x09E6)) {
        push_words(out, start + 1, [] { return std::string("বিয়োগ"); });
    }
    // An angle without a side, 12°34′56″; a coordinate with its side is a figure's.
    if (const std::optional<common::Coordinate> angle = common::coordinate_at(chars, start); angle && !angle->side) {
        push_words(out, angle->end, [&] {
            return *common::angle_words(text::encode_utf8(chars.substr(start, angle->end - start)), SIDES,
                                        [](size_t mark, const std::string & value) {
                                            return cardinal_words(std::stoull(value)) + " " +
                                                   std::string(COORDINATE_MARKS[mark]);
                                        });
        });
    }
    if (const std::optional<common::FigureReading> figure = common::figure_reading(chars, start, FIGURES)) {
        push_words(out, figure->end, [&] {
            return common::figure_text(*figure, cardinal_words, [](char32_t c) -> std::string_view {
                return latin_letter_name(c).value_or(std::string_view());
            });
        });
    }
    push_basis_points(chars, start, out);
}

}  // namespace

void Union::candidates(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start > 0 && !boundary(chars[start - 1])) {
        return;
    }
    const lazy::Restore collect(false);
    push_context(chars, start, out);
    generate(chars, start, out);
    const size_t digits = code_digits_after_word(chars, start);
    const size_t end = start + digits;
    if (digits > 0 && end <= chars.size() && (end == chars.size() || boundary(chars[end]))) {
        std::string text;
        common::append_chars(text, chars.substr(start, digits));
        telephone::pin_code(text, end, out);
    }
    if (const size_t pin = address_pin_end(chars, start); pin > 0) {
        std::string text;
        common::append_chars(text, chars.substr(start, pin - start));
        telephone::pin_code(text, pin, out);
    }
}

void Union::generate(std::u32string_view chars, size_t start, std::vector<lattice::Candidate> & out) const {
    if (start >= chars.size()) {
        std::abort();
    }
    std::string look = std::move(SPAN_INPUT);
    look.clear();
    common::append_chars(look, chars.substr(start, LOOKAHEAD));
    const char32_t first = chars[start];
    Gates g;
    start_gates(g, look, first);
    const size_t limit = std::min(chars.size(), start + MAX_SPAN);
    size_t bytes = 0;
    size_t offers = 0;
    for (size_t end = start + 1; end <= limit && offers < MAX_OFFERS; ++end) {
        const char32_t c = chars[end - 1];
        const size_t p = bytes;
        std::string one;
        text::append_utf8(one, c);
        bytes += one.size();
        update_gates(g, look, p, bytes, c, first);
        const bool whitelist_length = std::any_of(g.whitelist_lengths.begin(), g.whitelist_lengths.end(),
                                                  [bytes](size_t length) { return length >= bytes; });
        if (!(g.money || g.time || g.serial || g.measure || g.date || g.numeric || g.phone || g.electronic ||
              g.whitelist || g.roman || whitelist_length)) {
            break;
        }
        if (end < chars.size() && !boundary(chars[end])) {
            continue;
        }
        ++offers;
        const std::string_view text = std::string_view(look).substr(0, bytes);
        const std::u32string_view span = chars.substr(start, end - start);
        if (g.whitelist || std::find(g.whitelist_lengths.begin(), g.whitelist_lengths.end(), bytes) != g.whitelist_lengths.end()) {
            whitelist::classify(text, end, out);
        }
        if (numeric_offer(g, text)) {
            numeric::classify(text, end, out);
        }
        if (date_offer(g, span, text, first)) {
            date::classify(text, end, out);
        }
        // A clock time holds a colon, or a point before its minute word or টায় (১০.৩০ মিনিটে,
        // ৯.৩০টায়), or the mark of a half of the day after its hour (7 pm).
        const bool pointed = (common::ends_with(text, "মিনিটে") || common::ends_with(text, "টায়")) &&
                             text.find('.') != std::string_view::npos;
        if (g.digit_seen && g.time && (g.colon || pointed || time::half_day_marked(text))) {
            time::classify(text, end, out);
        }
        if (money_offer(g, span, text)) {
            money::classify(text, end, out);
        }
        if (g.digit_seen && g.phone) {
            telephone::classify_hinted(text, end, out);
        }
        if (measure_offer(g, span, text)) {
            measure::classify(text, end, out);
        }
        if (g.electronic) {
            electronic::classify(text, end, out);
        }
        if (g.serial && g.serial_joint && g.serial_digit && (g.serial_letter || g.serial_caret || g.serial_dots >= 2)) {
            serial::classify(text, end, out);
        }
        if (g.roman) {
            roman::classify(text, end, out);
        }
    }
    SPAN_INPUT = std::move(look);

    size_t letters = 0;
    bool word_seen = false;
    for (size_t end = start + 1; end <= limit; ++end) {
        const char32_t c = chars[end - 1];
        // A word ends before an opening bracket too, so that the numbers of A(2, 3) and of a
        // footnote's mark, গবেষণা[12], are read.
        if (ends_name(c) || ((c == '(' || c == '[') && word_seen)) {
            break;
        }
        const bool mark = marks_.is_mark(c);
        if (mark && !word_seen) {
            continue;
        }
        if (!mark) {
            word_seen = true;
            letters += is_bengali_block(c) && !numbers::is_digit(c) ? 1 : 0;
        }
        if (end == chars.size() || boundary(chars[end])) {
            const std::u32string_view span = chars.substr(start, end - start);
            out.push_back({lazy::tag([span] { return name_tag(span); }), end,
                           100000000 - 100 * static_cast<int64_t>(letters), NAME_ID});
        }
    }
}

void Union::materialize(std::u32string_view chars, size_t start, lattice::Candidate & candidate) const {
    if (!candidate.text.empty()) {
        return;
    }
    if (candidate.end < start || candidate.end > chars.size()) {
        std::abort();
    }
    const std::u32string_view span = chars.substr(start, candidate.end - start);
    if (candidate.id == NAME_ID) {
        candidate.text = name_tag(span);
        return;
    }
    std::string text;
    common::append_chars(text, span);
    const lazy::Restore build(true);
    if (candidate.id == 1) {
        std::optional<std::string> tag = direct_cardinal(span, candidate.weight);
        if (!tag) {
            tag = numeric::materialize_plain_cardinal(text, candidate.weight);
        }
        if (tag) {
            candidate.text = std::move(*tag);
            return;
        }
    }
    if (candidate.id == CONTEXT_ID) {
        std::vector<lattice::Candidate> again;
        push_context(chars, start, again);
        for (lattice::Candidate & c : again) {
            if (c.end == candidate.end) {
                candidate.text = std::move(c.text);
                return;
            }
        }
    }
    if (candidate.id == 5) {
        if (const std::optional<time::Plain> reading = time::plain_time(text);
            reading && candidate.weight == 1100000 + reading->extra) {
            candidate.text = time::render_plain(*reading, {});
            return;
        }
    }
    const Tagger tagger = candidate.id == 8 && candidate.weight == telephone::PIN_WEIGHT ? telephone::pin_code
                                                                                        : tagger_of(candidate.id);
    if (tagger == nullptr) {
        return;
    }
    std::vector<lattice::Candidate> again;
    tagger(text, candidate.end, again);
    for (lattice::Candidate & c : again) {
        if (c.end == candidate.end && c.weight == candidate.weight && c.id == candidate.id) {
            candidate.text = std::move(c.text);
            return;
        }
    }
}

namespace {

constexpr int64_t NOT_EQUAL_WEIGHT = 1000000;
constexpr int64_t SIGN_WEIGHT = 1000000;
constexpr int64_t FORMULA_WEIGHT = 1010000;

// The words of a whole number: its cheapest reading, built also while candidates are
// collected.
std::optional<std::string> number_words(std::string_view digits) {
    const lazy::Restore build(true);
    const std::vector<numbers::Reading> readings = numbers::graph(digits);
    if (readings.empty()) {
        return std::nullopt;
    }
    return std::min_element(readings.begin(), readings.end(),
                            [](const numbers::Reading & a, const numbers::Reading & b) { return a.weight < b.weight; })
        ->text;
}

// The digits' words, for codes read one by one.
constexpr std::array<std::u32string_view, 10> DIGIT_NAMES = {U"শূন্য", U"এক", U"দুই",  U"তিন", U"চার",
                                                             U"পাঁচ", U"ছয়", U"সাত", U"আট",  U"নয়"};

// The name of a letter beside "≠" ("a ≠ b" এ বি-র সমান নয়).
std::optional<std::string> letter_words(std::string_view letter) {
    const std::optional<std::string_view> name = latin_letter_name(static_cast<unsigned char>(letter[0]));
    return name ? std::optional<std::string>(*name) : std::nullopt;
}

// "5 ≠ 3": পাঁচ তিনের সমান নয়; the genitive is র after a vowel sign (বারোর), য়ের after ই or
// উ (দুইয়ের) and -এর after another vowel letter (এ-এর).
std::string not_equal_words(std::string_view first, std::string_view second) {
    const std::u32string chars = text::decode_utf8(second);
    const char32_t last = chars.empty() ? 0 : chars.back();
    const std::string_view ending = last == U'ই' || last == U'উ'       ? "য়ের"
                                    : last >= 0x09BE && last <= 0x09CC ? "র"
                                    : last >= 0x0985 && last <= 0x0994 ? "-এর"
                                                                       : "ের";
    return std::string(first) + " " + std::string(second) + std::string(ending) + " সমান নয়";
}

// "১.৫ × ১০⁸" as "১.৫ গুণ ১০⁸": the times sign between blanks after a number in Bengali digits and
// before a power of ten written raised, which the spaced sign's reader takes in ASCII digits only.
std::optional<std::u32string> times_before_bengali_power(std::u32string_view chars) {
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 2; p + 4 < chars.size(); ++p) {
        if (chars[p] == U'×' && chars[p - 1] == ' ' && chars[p + 1] == ' ' && chars[p - 2] >= U'০' &&
            chars[p - 2] <= U'৯' && chars[p + 2] == U'১' && chars[p + 3] == U'০' &&
            (chars[p + 4] == U'\u207B' || common::superscript_digit(chars[p + 4]) != 0)) {
            out.append(chars.substr(copied, p - copied));
            out += U"গুণ";
            copied = p + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// "সকাল ১১টা – রাত ১১টা" as "সকাল ১১টা থেকে রাত ১১টা": a dash between blanks after an hour's টা
// glued to its digits, or AM or PM, and before a part of the day or another hour joins two times.
std::optional<std::u32string> from_hour_to_hour(std::u32string_view chars) {
    constexpr std::u32string_view PARTS[] = {U"ভোর", U"সকাল", U"দুপুর", U"বিকেল", U"বিকাল", U"সন্ধ্যা", U"রাত"};
    const auto digit = [](char32_t c) { return common::digit_value(c, U'০') >= 0; };
    const auto hour_at = [&](size_t at) {
        size_t end = at;
        while (end < chars.size() && end - at < 2 && digit(chars[end])) {
            ++end;
        }
        return end > at && (common::char_at(chars, end) == ':' || common::starts_with(chars, end, U"টা"));
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 4; p + 2 < chars.size(); ++p) {
        if (!text::among(U"-\u2013", chars[p]) || chars[p - 1] != ' ' || chars[p + 1] != ' ') {
            continue;
        }
        const std::u32string_view before = chars.substr(0, p - 1);
        const auto ends = [&](std::u32string_view w) {
            return before.size() > w.size() && before.substr(before.size() - w.size()) == w;
        };
        const bool hour = (ends(U"টা") && digit(before[before.size() - 3])) || ends(U" AM") || ends(U" PM");
        const bool time_after = hour_at(p + 2) || std::any_of(std::begin(PARTS), std::end(PARTS), [&](auto w) {
                                    return common::starts_with(chars, p + 2, w);
                                });
        if (hour && time_after) {
            out.append(chars.substr(copied, p - copied));
            out += U"থেকে";
            copied = p + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// The value of the one or two digits from `start` to `end`, or 0 when they are more, fewer or
// led by a zero.
unsigned floor_number(std::u32string_view chars, size_t start, size_t end) {
    if (end == start || end - start > 2 || numbers::is_zero(chars[start])) {
        return 0;
    }
    unsigned value = 0;
    for (size_t i = start; i < end; ++i) {
        value = value * 10 + static_cast<unsigned>(numbers::digit_value(chars[i]));
    }
    return value;
}

// "৪/৯ তলায়" as "৯ তলার মধ্যে ৪ তলায়": a floor over a building's floors before a word of তলা, a
// blank between or none; one or two digits each, not led by 0, the floor no higher than the
// floors, no letter, digit, point or "/" before them.
std::optional<std::u32string> floor_of_floors_before_tola(std::u32string_view chars) {
    constexpr std::u32string_view FLOOR = U"তলা";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t word = chars.find(FLOOR); word != std::u32string_view::npos; word = chars.find(FLOOR, word + 1)) {
        const size_t floors_end = word > 0 && chars[word - 1] == ' ' ? word - 1 : word;
        size_t slash = floors_end;
        while (slash > 0 && floors_end - slash < 3 && numbers::is_digit(chars[slash - 1])) {
            --slash;
        }
        const size_t floors_start = slash;
        slash = slash > 0 ? slash - 1 : 0;
        size_t start = slash;
        while (start > 0 && slash - start < 3 && numbers::is_digit(chars[start - 1])) {
            --start;
        }
        const unsigned floors = floor_number(chars, floors_start, floors_end);
        const unsigned floor = chars[slash] == '/' ? floor_number(chars, start, slash) : 0;
        const char32_t before = start > 0 ? chars[start - 1] : U' ';
        if (floors == 0 || floor == 0 || floor > floors || start < copied || common::is_alphanumeric(before) ||
            is_bengali_block(before) || text::among(U"./", before)) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, start - copied)).append(chars.substr(floors_start, floors_end - floors_start));
        out->append(U" তলার মধ্যে ").append(chars.substr(start, slash - start)).append(U" ");
        copied = word;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "৯–৫টা" and "৯টা–৫টা" as "৯টা থেকে ৫টা": hours of one or two digits joined by a hyphen or an
// en dash, the second with its টা. A rising pair needs টা on both, a part of the day before it
// or a range of days ("রবি–বৃহস্পতি ১০–৬টা"), since "৫-৬টা আম" is a count; after a range of days
// the টা may be missing ("রবি–বৃহস্পতি ৯–৫").
std::optional<std::u32string> hour_dash_ranges(std::u32string_view chars) {
    constexpr std::u32string_view PARTS[] = {U"ভোর", U"সকাল", U"দুপুর", U"বিকেল", U"বিকাল", U"সন্ধ্যা", U"রাত"};
    constexpr std::u32string_view TA = U"টা";
    const auto digit = [&](size_t at) {
        const char32_t c = common::char_at(chars, at);
        return common::digit_value(c, U'০') >= 0 || common::is_ascii_digit(c);
    };
    const auto value = [&](size_t from, size_t to) {
        int v = 0;
        for (size_t k = from; k < to; ++k) {
            const int d = common::digit_value(chars[k], U'০');
            v = v * 10 + (d >= 0 ? d : static_cast<int>(chars[k] - U'0'));
        }
        return v;
    };
    const auto day_range_before = [&](size_t blank) {
        size_t k = blank;
        while (k > 0 && blank - k < 32 && chars[k - 1] != ' ' && !text::among(U"-\u2013", chars[k - 1])) {
            --k;
        }
        if (k < 2 || !text::among(U"-\u2013", chars[k - 1])) {
            return false;
        }
        const std::u32string_view day = chars.substr(k, blank - k);
        return std::any_of(std::begin(DAYS), std::end(DAYS), [&](const common::Weekday & d) {
            return day == d.written || day == text::decode_utf8(d.whole);
        });
    };
    std::u32string out;
    size_t copied = 0;
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        if (!text::among(U"-\u2013", chars[p])) {
            continue;
        }
        const bool first_ta = p >= 3 && chars.substr(p - 2, 2) == TA;
        const size_t e = first_ta ? p - 2 : p;
        size_t s = e;
        while (s > 0 && e - s < 2 && digit(s - 1)) {
            --s;
        }
        if (s == e || (s > 0 && (digit(s - 1) || chars[s - 1] != ' '))) {
            continue;
        }
        size_t r = p + 1;
        while (r - p - 1 < 2 && digit(r)) {
            ++r;
        }
        const bool second_ta = chars.substr(r, 2) == TA;
        const size_t end = second_ta ? r + 2 : r;
        const char32_t after = common::char_at(chars, end);
        if (r == p + 1 || digit(r) ||
            (!second_ta &&
             (common::is_alphanumeric(after) || (after >= 0x0980 && after <= 0x09FF && after != U'\u0964') ||
              (after == '.' && digit(end + 1))))) {
            continue;
        }
        const int from = value(s, e);
        const int to = value(p + 1, r);
        const bool days = s >= 2 && day_range_before(s - 1);
        const bool part = std::any_of(std::begin(PARTS), std::end(PARTS),
                                      [&](std::u32string_view w) { return common::word_before(chars, s, w); });
        const bool hours = second_ta ? first_ta || days || part || (from > to && from <= 12) : !first_ta && days;
        if (!hours || from > 24 || to > 24) {
            continue;
        }
        out.append(chars.substr(copied, s - copied));
        out.append(chars.substr(s, e - s));
        out += U"টা থেকে ";
        out.append(chars.substr(p + 1, r - p - 1));
        out += TA;
        copied = end;
        p = end - 1;
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// "৳২৯৯-এ" as "২৯৯ টাকায়": a case ending after a hyphen goes on the currency's word, and an amount
// with two decimals is said in taka and paisa (৳২.৫০-এ দুই টাকা পঞ্চাশ পয়সায়).
std::optional<std::u32string> ending_on_taka(std::u32string_view chars) {
    constexpr std::pair<std::u32string_view, std::u32string_view> ENDINGS[] = {
        {U"এর", U"র"}, {U"এ", U"য়"}, {U"র", U"র"}, {U"তে", U"তে"}, {U"কে", U"কে"}, {U"ও", U"ও"}, {U"ই", U"ই"}};
    const auto digit = [&](size_t at) { return at < chars.size() && common::digit_value(chars[at], U'০') >= 0; };
    std::u32string out;
    size_t copied = 0;
    for (size_t sign = 0; sign + 2 < chars.size(); ++sign) {
        if (chars[sign] != U'৳' || (sign > 0 && common::is_alphabetic(chars[sign - 1]))) {
            continue;
        }
        size_t end = sign + 1;
        while (digit(end) || (common::char_at(chars, end) == ',' && digit(end + 1))) {
            ++end;
        }
        const size_t whole = end;
        if (common::char_at(chars, end) == '.' && digit(end + 1) && digit(end + 2)) {
            end += 3;
        }
        if (whole == sign + 1 || digit(end) || common::char_at(chars, end) != '-') {
            continue;
        }
        for (const auto & [ending, said] : ENDINGS) {
            const size_t after = end + 1 + ending.size();
            if (!common::starts_with(chars, end + 1, ending) ||
                (after < chars.size() && common::is_alphabetic(chars[after]))) {
                continue;
            }
            out.append(chars.substr(copied, sign - copied));
            out.append(chars.substr(sign + 1, whole - sign - 1));
            out += U" টাকা";
            const bool tens = end > whole && common::digit_value(chars[whole + 1], U'০') > 0;
            if (end > whole && (tens || common::digit_value(chars[whole + 2], U'০') > 0)) {
                out += U' ';
                out.append(chars.substr(tens ? whole + 1 : whole + 2, tens ? 2 : 1));
                out += U" পয়সা";
            }
            out += said;
            copied = after;
            sign = after - 1;
            break;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// "২০২৩-২৪-এ" as "২০২৩-২৪ এ": the hyphen before a case ending glued to a range of two numbers
// (a season's years, "১০-১৫-এর") is read as a blank, so that the range reads as one. Each side
// has one to four digits, the first not led by 0 and after no letter, digit, point, dash or "/".
// The text with থেকে between blanks for a dash glued between a clock's hour with টা and a word
// ("সকাল 9টা–বিকেল 5টা"), so that the two times read as a range: a digit, টা, an en dash, then a
// Bengali letter.
std::optional<std::u32string> theke_for_dash_after_hour(std::u32string_view chars) {
    constexpr std::u32string_view HOUR = U"টা";
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find(HOUR); p != std::u32string_view::npos; p = chars.find(HOUR, p + 1)) {
        const size_t dash = p + HOUR.size();
        const char32_t word = common::char_at(chars, dash + 1);
        if (p == 0 || !numbers::is_digit(chars[p - 1]) || common::char_at(chars, dash) != U'\u2013' || word < 0x0985 ||
            word > 0x09B9) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U" থেকে ");
        copied = dash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

std::optional<std::u32string> blank_for_hyphen_after_range(std::u32string_view chars) {
    const auto digits_before = [&](size_t end) {
        size_t start = end;
        while (start > 0 && end - start < 5 && numbers::is_digit(chars[start - 1])) {
            --start;
        }
        return start;
    };
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t p = chars.find('-'); p != std::u32string_view::npos; p = chars.find('-', p + 1)) {
        const size_t second = digits_before(p);
        const size_t first =
            second > 0 && text::among(U"-\u2013", chars[second - 1]) ? digits_before(second - 1) : second;
        const char32_t before = first > 0 ? chars[first - 1] : U' ';
        const char32_t ending = common::char_at(chars, p + 1);
        // Two years of four digits read as a range already ("১৯১৪-১৯১৮-এ").
        const bool years = p - second == 4 && second - 1 - first == 4;
        if (second == p || p - second > 4 || first + 1 >= second || second - 1 - first > 4 || years ||
            numbers::is_zero(chars[first]) || common::is_alphanumeric(before) || is_bengali_block(before) ||
            text::among(U".-\u2013/", before) || ending < 0x0985 || ending > 0x09B9) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, p - copied)).push_back(U' ');
        copied = p + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// "৫.৬-এর" as "৫.৬ এর": the hyphen before a case ending glued to a decimal or a version is read as
// a blank, so that the number keeps its points; an amount after a currency sign keeps it.
std::optional<std::u32string> blank_for_hyphen_after_decimal(std::u32string_view chars) {
    const auto digit = [](char32_t c) { return common::digit_value(c, U'০') >= 0; };
    std::u32string out;
    size_t copied = 0;
    size_t run = 0;  // where the run of digits and points before p starts
    for (size_t p = 1; p + 1 < chars.size(); ++p) {
        // A grouped whole part keeps its commas in the run (৭৪,০৮৫.৯৯-তে).
        if (!digit(chars[p - 1]) && chars[p - 1] != '.' && !(chars[p - 1] == ',' && digit(chars[p]))) {
            run = p;
        }
        if (chars[p] != '-' || !digit(chars[p - 1]) || chars[p + 1] < 0x0985 || chars[p + 1] > 0x09B9 ||
            (run > 0 && !text::is_lattice_space(chars[run - 1]) && chars[run - 1] != '(')) {
            continue;
        }
        const std::u32string_view number = chars.substr(run, p - run);
        // A date with points keeps its reading (০৫.০৩.২০২৫-এর); four digits after a single point are
        // decimals unless they start a year (১.২৩৪৫-এর).
        const size_t point = number.find('.');
        const size_t last = number.rfind('.');
        const auto at = [&](size_t i) { return common::digit_value(number[i], U'০'); };
        const bool year =
            point != std::u32string_view::npos && number.size() - last == 5 &&
            (point != last || (at(last + 1) == 1 && at(last + 2) == 9) || (at(last + 1) == 2 && at(last + 2) == 0));
        if (point != std::u32string_view::npos && point > 0 && !year) {
            out.append(chars.substr(copied, p - copied));
            out += U' ';
            copied = p + 1;
        }
    }
    if (copied == 0) {
        return std::nullopt;
    }
    out.append(chars.substr(copied));
    return out;
}

// The words after "মি." that make it minutes (১০ মি. পরে).
constexpr std::u32string_view MINUTE_WORDS[] = {U"পরে", U"আগে", U"ধরে", U"দেরিতে", U"বিরতি", U"বাকি"};

// `rewritten`, or `chars` where it is nothing, with "মি." and "লি." after a number and a blank
// written out before a blank, a mark or the end: মি. as মিনিট where the word after tells so and
// as মিটার otherwise, লি. as লিটার; "°সে." glued to a number loses its point (৩৪°সে.।).
std::optional<std::u32string> short_units_after_number(std::u32string_view chars,
                                                       std::optional<std::u32string> rewritten) {
    const std::u32string_view text = rewritten ? std::u32string_view(*rewritten) : chars;
    std::u32string out;
    size_t copied = 0;
    for (size_t pos = 2; pos + 2 < text.size(); ++pos) {
        const bool degree = text[pos - 1] == U'°';
        if (text[pos + 2] != '.' || (text[pos - 1] != ' ' && !degree) ||
            !(numbers::is_digit(text[pos - 2]) || common::is_ascii_digit(text[pos - 2]))) {
            continue;
        }
        const std::u32string_view key = text.substr(pos, 2);
        const auto among = [&](const auto & words) {
            return common::char_at(text, pos + 3) == ' ' &&
                   std::any_of(std::begin(words), std::end(words), [&](std::u32string_view w) {
                       const char32_t c = common::char_at(text, pos + 4 + w.size());
                       return common::starts_with(text, pos + 4, w) && !is_bengali_block(c) &&
                              !common::is_alphanumeric(c);
                   });
        };
        const char32_t after = common::char_at(text, pos + 3);
        const bool bare = !common::is_alphanumeric(after) && !is_bengali_block(after);
        const std::u32string_view unit = degree ? (key == U"সে" && bare ? U"সে" : U"")
                                         : key == U"মি" && among(MINUTE_WORDS) ? U"মিনিট"
                                         : key == U"মি" && bare                ? U"মিটার"
                                         : key == U"লি" && bare                ? U"লিটার"
                                                                               : U"";
        if (unit.empty()) {
            continue;
        }
        // The point also ends the sentence where only blanks follow it.
        size_t rest = pos + 3;
        while (rest < text.size() && text[rest] == ' ') {
            ++rest;
        }
        out.append(text.substr(copied, pos - copied)).append(unit);
        copied = rest == text.size() ? pos + 2 : pos + 3;
        pos += 2;
    }
    if (copied == 0) {
        return rewritten;
    }
    out.append(text.substr(copied));
    return out;
}

// A unit's name with a case ending written after a hyphen ("km-এ"): the locative and the
// genitive take "ে" and "ের" after a consonant, "য়" and "র" after a vowel.
std::u32string unit_with_ending(std::u32string_view name, std::u32string_view ending) {
    const char32_t last = name.empty() ? U' ' : name.back();
    const bool vowel = (last >= 0x0985 && last <= 0x0994) || (last >= 0x09BE && last <= 0x09CC);
    std::u32string out(name);
    if (ending == U"এ" || ending == U"য়" || ending == U"তে") {
        out += vowel ? (ending == U"তে" ? U"তে" : U"য়") : U"ে";
    } else if (ending == U"এর" || ending == U"র") {
        out += vowel ? U"র" : U"ের";
    } else {
        out += ending;
    }
    return out;
}

}  // namespace

// The months' names, from January.
constexpr std::array<std::u32string_view, 12> MONTH_NAMES = {U"জানুয়ারি",  U"ফেব্রুয়ারি", U"মার্চ",   U"এপ্রিল",
                                                             U"মে",       U"জুন",       U"জুলাই",   U"আগস্ট",
                                                             U"সেপ্টেম্বর", U"অক্টোবর",   U"নভেম্বর", U"ডিসেম্বর"};

// Greek letters a teacher reads by name in a formula.
constexpr common::TextPairs GREEK_NAMES = {
    {U"Δ", U"ডেল্টা"}, {U"δ", U"ডেল্টা"},  {U"α", U"আলফা"},  {U"β", U"বিটা"},    {U"γ", U"গামা"},
    {U"θ", U"থিটা"},  {U"λ", U"ল্যামডা"}, {U"σ", U"সিগমা"}, {U"φ", U"ফাই"},     {U"ω", U"ওমেগা"},
    {U"η", U"ইটা"},   {U"ρ", U"রো"},     {U"τ", U"টাউ"},   {U"ε", U"এপসাইলন"},
};

namespace {

// The text with the month of each month and year glued by a hyphen to a case ending ("12/2025-এ",
// a vaccine due then) written as its name ("ডিসেম্বর 2025-এ"), as the month and year without the
// ending read: a month of 1 to 12, one or two ASCII digits after no letter, digit, slash or point,
// "/", a year of four digits, then "-" and a Bengali letter.
std::optional<std::u32string> month_years_before_endings(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t slash = chars.find('/'); slash != std::u32string_view::npos; slash = chars.find('/', slash + 1)) {
        size_t month = slash;
        while (month > 0 && slash - month < 3 && common::is_ascii_digit(chars[month - 1])) {
            --month;
        }
        const size_t year_end = slash + 5;
        bool year = year_end < chars.size();
        for (size_t k = slash + 1; year && k < year_end; ++k) {
            year = common::is_ascii_digit(chars[k]);
        }
        const bool starts_clear = month == 0 || !(common::is_alphanumeric(chars[month - 1]) ||
                                                  chars[month - 1] == '/' || chars[month - 1] == '.');
        if (month == slash || slash - month > 2 || month < copied || !starts_clear || !year || chars[year_end] != '-' ||
            common::char_at(chars, year_end + 1) < 0x0985 || common::char_at(chars, year_end + 1) > 0x09FF) {
            continue;
        }
        const unsigned number =
            slash - month == 1 ? chars[month] - '0' : (chars[month] - '0') * 10 + chars[month + 1] - '0';
        if (number < 1 || number > 12) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, month - copied)).append(MONTH_NAMES[number - 1]).push_back(' ');
        copied = slash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

// The text with the en dash of a range of counts glued to a classifier ("1–2টি ট্যাবলেট") written as
// " থেকে " ("1 থেকে 2টি"), as a range apart from its classifier reads: one to three ASCII digits
// after no letter, digit or mark of a number, "–", one to three digits, then a Bengali letter.
std::optional<std::u32string> dashed_counts_before_classifiers(std::u32string_view chars) {
    std::optional<std::u32string> out;
    size_t copied = 0;
    for (size_t dash = chars.find(U'\u2013'); dash != std::u32string_view::npos;
         dash = chars.find(U'\u2013', dash + 1)) {
        const size_t start = common::digit_run_start(chars, dash, 4);
        const size_t end = common::digit_run_end(chars, dash + 1);
        const char32_t after = common::char_at(chars, end);
        const bool before_clear =
            start == 0 || !(common::is_alphanumeric(chars[start - 1]) ||
                            std::u32string_view(U".,/-").find(chars[start - 1]) != std::u32string_view::npos);
        if (start == dash || dash - start > 3 || end == dash + 1 || end - dash > 4 || !before_clear || after < 0x0985 ||
            after > 0x09FF) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        out->append(chars.substr(copied, dash - copied)).append(U" থেকে ");
        copied = dash + 1;
    }
    if (out) {
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace

std::optional<std::u32string> Bn::pre_classify(std::u32string_view written) const {
    // A ratio's colons in an equation are said before its signs are ("a : b = 2 : 3").
    const std::optional<std::u32string> ratios = common::spaced_colons_as(written, U" অনুপাত ", {}, U"সমান");
    const std::u32string_view chars = ratios ? std::u32string_view(*ratios) : written;
    static const text::Table UNITS = common::embedded_table("bn-units.tsv");
    // A part of the day is said once: the marker goes after one ("সকাল 10:30 AM" is "সকাল 10:30").
    // A currency is said once, a price times a count and the signs beside a fraction are said; a pace's unit after
    // minutes and seconds is read as "/km"; an amount with decimals before the word of its currency ("2,340.50 X") is
    // read as after the sign.
    std::optional<std::u32string> out = common::rewrite_in_turn(
        chars,
        common::indian_pre_classify(chars, {U"ভোর", U"সকাল", U"দুপুর", U"বিকেল", U"বিকাল", U"সন্ধ্যা", U"রাত"},
                                    [](unsigned hour, bool before_noon) -> std::string_view {
                                        const unsigned h = hour % 12;
                                        return before_noon ? (h < 4 ? "রাত" : "সকাল")
                                               : h < 4     ? "দুপুর"
                                               : h < 6     ? "বিকেল"
                                               : h < 7     ? "সন্ধ্যা"
                                                           : "রাত";
                                    },
                                    {U"সমান", U"বিয়োগ", letter_words, true, UNITS, U"কুলম্ব", U"বার্ষিক", U"লাখ", U"থেকে",
                                     U'০', short_units_after_number}),
        {
            // ".308 Win.": a cartridge's calibre, no decimal.
            [](std::u32string_view c) {
                return common::calibres_named(c,
                                              {{U" Win.", U" উইনচেস্টার"},
                                               {U" Win", U" উইনচেস্টার"},
                                               {U" Rem.", U" রেমিংটন"},
                                               {U" Rem", U" রেমিংটন"},
                                               {U" Mag.", U" ম্যাগনাম"},
                                               {U" Mag", U" ম্যাগনাম"}},
                                              {}, common::MakerPointKept::at_text_end);
            },
            common::scaled_amount_decimals_glued,
            // "0044 20 7946 0958": a number dialled abroad, digit by digit.
            common::abroad_number_blanks_joined,
            // "72/min": a pulse's beats per minute.
            [](std::u32string_view c) { return common::counts_per_minute_as(c, U"প্রতি মিনিটে", U'\u09e6', false); },
            // "1:23.456 min": a lap time read whole, its minutes said once.
            [](std::u32string_view c) { return common::lap_time_minutes_dropped(c, U'.', 1, false); },
            // "UTC+5:30": a zone's letters, its sign's word and its hours.
            [](std::u32string_view c) {
                return common::zone_offsets_said(
                    c, {U" প্লাস ", U" মাইনাস ", U"", U" ", U"", {{U"UTC", U"ইউ টি সি"}, {U"GMT", U"জি এম টি"}}},
                    common::ZONE_MINUTES_OPTIONAL | common::ZONE_AT_MOST_14_HOURS | common::ZONE_MINUTES_AS_WRITTEN);
            },
            // "f(x)": a function's value, "এফ অফ এক্স".
            [](std::u32string_view c) {
                return common::function_values_as(c, U"অফ", true, [](char l) {
                    return std::string(l == 'f' ? "এফ" : l == 'g' ? "জি" : l == 'h' ? "এইচ" : "");
                });
            },
            // "১ করিন্থীয় ১৩:৪-৭": the book's number an ordinal, the verses a range.
            [](std::u32string_view c) {
                return common::book_numbers_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {{U"প্রথম", U"দ্বিতীয়", U"তৃতীয়"}, U'\u09e6', U" \t\n\r\u00a0", true});
            },
            [](std::u32string_view c) {
                return common::verse_ranges_as(c, {SCRIPTURES[0].books, SCRIPTURES[1].books, SCRIPTURES[2].books},
                                               {U"থেকে", U':', U'\u09e6'});
            },
            // "999-এ ফোন করুন", "হেল্পলাইন 1098": a helpline is said as it is dialled.
            [](std::u32string_view c) {
                return common::helplines_apart(
                    c, {"999", "112", "1098", "109", "333"}, {U"ডায়াল", U"ডা\u09DFাল", U"হেল্পলাইন", U"হটলাইন", U"সেবা"},
                    {U"-এ", U"-তে", U" নম্বরে"}, {U"ফোন", U"কল", U"ডায়াল", U"ডা\u09DFাল"}, U'\u09E6');
            },
            // "RTX 4070": a graphics card's model in its two halves.
            [](std::u32string_view c) { return common::graphics_card_numbers_as(c, U" "); },
            // A patch's or a version's parts apart ("14.3"), no decimal.
            [](std::u32string_view c) {
                return common::build_numbers_after_words_pointed(
                    c, {U"প্যাচ", U"Patch", U"patch", U"ভার্সন", U"সংস্করণ", U"ব্লুটুথ", U"Bluetooth"}, U"পয়েন্ট");
            },
            [](std::u32string_view c) { return common::dose_schedule_dashes_as(c, U"-"); },
            common::colon_set_scores_dashed,
            // ("2H₂ + O₂ → 2H₂O": an equation's signs, then its coefficients apart.)
            [](std::u32string_view c) { return common::reaction_signs_as(c, U"প্লাস", U"দেয়"); },
            // "Na⁺", "SO₄²⁻": an ion's letters, charge and sign.
            [](std::u32string_view c) { return common::ions_said(c, letter_words, U"প্লাস", U"মাইনাস"); },
            [](std::u32string_view c) {
                return common::inverse_units_as(
                    c, {{U"mol", U"প্রতি মোল"}, {U"s", U"প্রতি সেকেন্ড"}, {U"K", U"প্রতি কেলভিন"}});
            },
            // "ISIN INE002A01018", "BIC COBADEFFXXX": a security's or a bank's code, its letters and digits one by one.
            [](std::u32string_view c) {
                return common::codes_after_words_spelled(c, {U"ISIN", U"BIC", U"SWIFT"}, letter_words, DIGIT_NAMES);
            },
            [](std::u32string_view c) { return common::ibans_spelled(c, letter_words, DIGIT_NAMES); },
            // "10K দৌড়": a race of ten kilometres, no ten thousand.
            [](std::u32string_view c) {
                return common::race_distances_before_words_in_km(c, {U"দৌড়", U"রান", U"রেস", U"ম্যারাথন"});
            },
            [](std::u32string_view c) { return common::slashes_between_measures_as(c, U", "); },
            // "कोच A1–A4", "सीट 1A–4A": a range of codes.
            [](std::u32string_view c) { return common::lettered_code_ranges_as(c, letter_words, U"থেকে"); },
            common::scale_words_after_amounts_glued,
            common::formula_coefficients_apart,
            common::indian_plate_digits_apart,
            [](std::u32string_view c) { return common::glued_times_before_numbers_as(c, U"×"); },
            [](std::u32string_view c) { return common::counted_doses_and_amounts_times_as(c, U"বার", U"গুণ"); },
            [](std::u32string_view c) { return common::grouped_thousand_marks_expanded(c, U','); },
            [](std::u32string_view c) { return common::chroma_subsamplings_as(c, U" ", U""); },
            [](std::u32string_view c) { return common::bit_depths_as(c, U"বিট", U", "); },
            [](std::u32string_view c) {
                return common::period_change_marks_as(c, U"বার্ষিক ভিত্তিতে", U"ত্রৈমাসিক ভিত্তিতে");
            },
            [](std::u32string_view c) { return common::measure_range_dashes_as(c, U"থেকে"); },
            common::count_hyphen_words_apart,
            common::landline_blanks_joined,
            [](std::u32string_view c) { return common::dashes_after_clock_times_as(c, U"থেকে"); },
            [](std::u32string_view c) { return common::aperture_ranges_as(c, U"থেকে"); },
            [](std::u32string_view c) { return common::plato_degrees_as(c, U"ডিগ্রি প্লেটো"); },
            [](std::u32string_view c) { return common::video_mode_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::equals_after_script_words_as(c, U"সমান"); },
            [](std::u32string_view c) { return common::decimal_commas_before_units(c, UNITS); },
            [](std::u32string_view c) { return common::carbon_equivalents_named(c, U"সি ও টু ইকুইভ্যালেন্ট"); },
            [](std::u32string_view c) {
                return common::plus_before_counted_words_as(c, {U"বছর", U"মাস", U"দিন", U"ঘণ্টা", U"ঘন্টা", U"সপ্তাহ"},
                                                            U"বা তার বেশি", U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::pointed_day_months_before_words_as(c, {U"থেকে", U"পর্যন্ত", U"তারিখে", U"এর", U"এ"},
                                                                  MONTH_NAMES, U'\u09E6');
            },
            common::frame_rate_at_signs_apart,
            [](std::u32string_view c) { return common::energy_per_area_years_as(c, U"প্রতি", U"বছর"); },
            common::slashed_ordinals_listed,
            common::memory_size_pairs_apart,
            common::times_before_capital_words_dropped,
            [](std::u32string_view c) { return common::equals_before_prices_as(c, U"সমান"); },
            [](std::u32string_view c) { return common::price_slashes_before_counts_as(c, U"প্রতি"); },
            [](std::u32string_view c) { return common::per_weight_per_time_units_as(c, UNITS, U"প্রতি", {U"দিন"}); },
            dashed_counts_before_classifiers,
            [](std::u32string_view c) {
                return common::win_draw_loss_records_as(c, {U"জয়", U"ড্র", U"হার"}, {U"জয়", U"ড্র", U"হার"});
            },
            [](std::u32string_view c) {
                return common::one_digit_pointed_day_months_before_words_as(
                    c, {U"থেকে", U"পর্যন্ত", U"তারিখে", U"এর", U"এ"}, MONTH_NAMES, U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::counted_words_per_periods_as(c, {U"ঘণ্টা", U"ঘণ্টায়", U"ঘন্টা", U"h", U"দিন", U"দিনে"},
                                                            U"প্রতি", U'\u09E6');
            },
            [](std::u32string_view c) { return common::per_person_marks_as(c, U"জনপ্রতি", U'\u09E6'); },
            // "T+00:02:30", "RA 05h 35m 17s, Dec −05° 23′": a launch's clock and a star's place.
            [](std::u32string_view c) {
                return common::countdown_clocks_as(
                    c, U"মাইনাস", U"প্লাস", {{U"ঘণ্টা", U"মিনিট", U"সেকেন্ড"}, {U"ঘণ্টা", U"মিনিট", U"সেকেন্ড"}}, U"টি");
            },
            [](std::u32string_view c) {
                return common::hour_minute_second_marks_as(
                    c, {U"1 ঘণ্টা", U"ঘণ্টা", U"1 মিনিট", U"মিনিট", U"1 সেকেন্ড", U"সেকেন্ড"},
                    common::CLOCK_MARKS_SPACED | common::CLOCK_MARKS_WITH_SECONDS);
            },
            [](std::u32string_view c) {
                return common::signed_angles_as(c, {U"মাইনাস", U"প্লাস"});
            },
            // "RWY 27L", "ETA 14:35Z", "RST 599", "5.10a", "7a+": a runway's side, a time in UTC, a signal
            // report and climbing grades.
            [](std::u32string_view c) {
                return common::runway_sides_as(c, {U"RWY", U"runway", U"Runway"}, {U"লেফট", U"রাইট", U"সেন্টার"});
            },
            // "316L": a steel's grade, no litres.
            [](std::u32string_view c) { return common::steel_grades_as(c, U"এল"); },
            [](std::u32string_view c) { return common::zulu_times_as(c, U"UTC"); },
            [](std::u32string_view c) {
                return common::signal_reports_as(c, {U"RST", U"RS"}, U"প্লাস");
            },
            [](std::u32string_view c) {
                return common::sport_climbing_grades_as(c, {U"প্লাস", nullptr, true});
            },
            // "−4/+6 s": a watch's rate, from its loss to its gain.
            [](std::u32string_view c) { return common::signed_slash_pairs_as(c, {U"থেকে"}); },
            // "* 12.3.1845, † 1901", "⚭ 1870": birth, death and marriage.
            [](std::u32string_view c) { return common::life_signs_as(c, U"জন্ম", U"মৃত্যু"); },
            [](std::u32string_view c) { return common::marriage_signs_as(c, U"বিবাহ"); },
            // "12,000 × g", "5×1000 m @ 3:45": a centrifuge's force and a pace.
            [](std::u32string_view c) { return common::centrifuge_forces_as(c, U"গুণ", U"জি"); },
            [](std::u32string_view c) {
                common::PaceAtWords pace;
                pace.at = U"পেস";
                pace.minutes = U"মিনিট";
                pace.seconds = U"সেকেন্ড";
                pace.letter_after = true;
                return common::paces_after_at_as(c, pace);
            },
            [](std::u32string_view c) { return common::countdown_marks_as(c, U"টি", U"মাইনাস", U"প্লাস"); },
            [](std::u32string_view c) { return common::comparisons_after_measures_as(c, U"থেকে কম", U"থেকে বেশি"); },
            [](std::u32string_view c) {
                return common::fold_counts_after_words_as(c, {U"দিনে", U"প্রতিদিন", U"রোজ"},
                                                          {U"খাবার", U"খান", U"খাবেন", U"সেবন", U"নিন"}, U"গুণ", U"বার");
            },
            [](std::u32string_view c) { return common::body_surface_slashes_as(c, U"প্রতি"); },
            [](std::u32string_view c) {
                return common::fold_counts_before_words_as(c, {U"daily", U"প্রতিদিন", U"রোজ"}, U"গুণ", U"বার");
            },
            [](std::u32string_view c) {
                return common::court_file_numbers_as(
                    c, {U"মামলা নং", U"মামলা নম্বর", U"কেস নং", U"কেস নম্বর", U"মামলা", U"কেস"}, U"স্ল্যাশ");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"ml", U"mg", U"µg", U"mcg", U"g", U"IU"}, U" প্রতি ");
            },
            [](std::u32string_view c) {
                return common::unit_slashes_before_counts_as(c, {U"kHz", U"Hz", U"m"}, U", ");
            },
            // 37-622: a tyre's ETRTO size, no range.
            [](std::u32string_view c) { return common::tyre_etrto_sizes_as(c, U", "); },
            // 700×25C: a road tyre's rim and width, no unit in its letter.
            [](std::u32string_view c) { return common::rim_tyre_sizes_as(c, U"C"); },
            [](std::u32string_view c) {
                return common::odds_colons_before_scales_as(c, {U"কোটি", U"লাখ", U"লক্ষ", U"মিলিয়ন"}, U"অনুপাত");
            },
            [](std::u32string_view c) {
                common::ChannelLayouts layouts;
                layouts.words_after = {U"হোম থিয়েটার", U"চ্যানেল", U"সারাউন্ড", U"সাউন্ড", U"স্পিকার", U"সিস্টেম"};
                layouts.point = U"পয়েন্ট";
                return common::channel_layouts_as(c, layouts);
            },
            [](std::u32string_view c) {
                return common::counts_of_totals_as(c, {U"এপিসোড", U"পর্ব", U"খণ্ড"},
                                                   {U"লিফট", U"টি লিফট", U"পিস্ট", U"টি পিস্ট"}, U"টির মধ্যে ");
            },
            [](std::u32string_view c) {
                return common::depth_pairs_as(c, {U"cm", U"mm", U"m", U"km"}, U" আর ");
            },
            [](std::u32string_view c) {
                return common::opened_months_as(
                    c, {U"PAO", U"PAO:"}, [](unsigned) { return std::u32string_view(U"মাস"); }, false, true);
            },
            [](std::u32string_view c) {
                return common::size_pairs_after_words_as(c, {U"সাইজ", U"সাইজের", U"সাইজ:", U"সাইজের:"}, U" ");
            },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) {
                return common::letter_size_pairs_apart(c, {U"সাইজ", U"সাইজ়", U"মাপ"},
                                                       common::SizeWordAt::before_or_colon, U", ");
            },
            [](std::u32string_view c) {
                return common::chords_named(c, {letter_words, U"শার্প", U"ফ্ল্যাট", U"মেজর", U"মাইনর", U"ডিমিনিশড",
                                                U"অগমেন্টেড", U"সাস", U"অ্যাড", U"ওভার"});
            },
            [](std::u32string_view c) { return common::picture_formats_as(c, U"অনুপাত 1", 3, U".,:/-", false); },
            [](std::u32string_view c) {
                return common::time_signatures_said(c, {}, {U" তাল", U" টাইম"}, common::time_signature_as(U" বাই "));
            },
            [](std::u32string_view c) {
                return common::metronome_marks_as(c, {{U"♩", U"কোয়ার্টার নোট"}}, U"সমান", {true, true});
            },
            // "BR 218 467-3": a locomotive's class, serial and check digit.
            [](std::u32string_view c) {
                return common::locomotive_numbers_as(c, {U"BR", U"ইঞ্জিন"}, {U" ,", U"", U"", true},
                                                     common::locomotive_groups_apart(false));
            },
            common::blood_gas_subscripts_ascii,
            common::container_numbers_apart,
            [](std::u32string_view c) { return common::name_plus_signs_as(c, U"প্লাস"); },
            common::postal_item_codes_apart,
            [](std::u32string_view c) {
                return common::numbers_paired_after_words_as(c, {U"সাইজ", U"সাইজের", U"চেইনরিং", U"ক্র্যাঙ্ক"}, U" ");
            },
            [](std::u32string_view c) {
                return common::flight_numbers_apart(c, {U"ফ্লাইট", U"ফ্লাইট নং", U"ফ্লাইট নম্বর"});
            },
            [](std::u32string_view c) {
                return common::value_arrows_as(c, {U"বেশি", U"কম", U"চড়াই", U"উৎরাই"});
            },
            [](std::u32string_view c) {
                return common::padded_readings_before_units_unpadded(
                    c, {U"kWh", U"KWh", U"kwh", U"MWh", U"kVAh", U"m³", U"m3", U"SCM"});
            },
            [](std::u32string_view c) {
                return common::grade_signs_as(c, {U"গ্রেড", U"শ্রেণি", U"শ্রেণী", U"ক্লাস", U"Grade"}, U"প্লাস", U"মাইনাস");
            },
            [](std::u32string_view c) {
                return common::climbing_grades_said(c, {U"UIAA"}, {}, false, false, U"প্লাস", U"মাইনাস");
            },
            [](std::u32string_view c) {
                return common::code_digits_after_words_named(c, {U"আইটেম নম্বর", U"মডেল নম্বর", U"UN"}, DIGIT_NAMES,
                                                             U"পয়েন্ট", 4);
            },
            [](std::u32string_view c) {
                return common::blood_group_signs_as(c, {U"ব্লাড গ্রুপ", U"রক্তের গ্রুপ", U"Blood Group"}, U"পজিটিভ",
                                                    U"নেগেটিভ");
            },
            [](std::u32string_view c) {
                return common::code_digits_after_labels_apart(c, {U"পোস্ট কোড", U"পোস্টকোড"});
            },
            [](std::u32string_view c) {
                return common::reference_code_slashes_as(c, {U"রেফ.", U"Ref.", U"রেফারেন্স", U"সূত্র"}, U"স্ল্যাশ");
            },
            [](std::u32string_view c) {
                return common::minute_marks_before_minute_words_as(c, {U"মিনিট"}, U"তম", U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::plus_before_currency_signs_as(c, {U"৳", U"₹", U"$", U"€", U"£"}, U"যোগ");
            },
            [](std::u32string_view c) { return common::powers_of_ten_per_unit_as(c, U"প্রতি"); },
            common::counted_capitals_apart,
            [](std::u32string_view c) { return common::rating_stars_named(c, U"তারা", U"তারা"); },
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"পলিসি নং", U"পলিসি নম্বর", U"অ্যাকাউন্ট নং", U"অ্যাকাউন্ট নম্বর"});
            },
            [](std::u32string_view c) {
                return common::listed_durations_after_words(c, {U"দৈর্ঘ্য", U"সময়কাল", U"ব্যাপ্তি", U"রানটাইম"},
                                                            {U"ও", U"এবং", U"আর"}, {U"ঘণ্টা", U"মিনিট", U"সেকেন্ড"},
                                                            {U"টা", U"থেকে", U"পর্যন্ত", U"মিনিট"});
            },
            [](std::u32string_view c) {
                return common::durations_after_words(c, {U"দৈর্ঘ্য", U"সময়কাল", U"ব্যাপ্তি", U"রানটাইম"},
                                                     {U"ঘণ্টা", U"মিনিট", U"সেকেন্ড"},
                                                     {U"টা", U"থেকে", U"পর্যন্ত", U"মিনিট"});
            },
            [](std::u32string_view c) {
                return common::runtime_minute_marks_as(
                    c, {U"ছবি", U"সিনেমা", U"চলচ্চিত্র", U"ফিল্ম", U"রানটাইম", U"সময়কাল"}, U"মিনিট");
            },
            [](std::u32string_view c) {
                return common::debits_after_currency(c, {U"EUR", U"USD"});
            },
            common::euro_decimal_commas_as_points,
            [](std::u32string_view c) { return common::units_after_word(c, UNITS, U"প্রতি"); },
            [](std::u32string_view c) { return common::units_after_vulgar_fraction(c, UNITS); },
            [](std::u32string_view c) { return common::percentage_points_as(c, U"শতাংশ পয়েন্ট", U'\u09E6'); },
            [](std::u32string_view c) {
                return common::number_sign_after_word_dropped(c, U"নম্বর", {U"নম্বর", U"নং"});
            },
            [](std::u32string_view c) { return common::dose_times_as(c, U"বার", U'\u09E6'); },
            [](std::u32string_view c) { return common::ellipsis_ranges_as(c, U"থেকে", U'\u09E6'); },
            [](std::u32string_view c) {
                return common::added_time_minutes_as(c, U"যোগ", U"প্লাস", U"মিনিট", {U"এ"}, U'\u09E6');
            },
            [](std::u32string_view c) { return common::match_minutes_as(c, U"তম মিনিট", {U"এ"}, U'\u09E6'); },
            common::thousands_written_out,
            // "USB-C 3.2", "120.0.6099.109", "*123#", "Build 22631.4602", "0x80070005": versions, a dialled code, a
            // build, a hex code.
            [](std::u32string_view c) { return common::port_versions_pointed(c, U"পয়েন্ট"); },
            [](std::u32string_view c) { return common::long_dotted_versions_as(c, U"ডট"); },
            [](std::u32string_view c) { return common::service_codes_said(c, U"স্টার", U"হ্যাশ"); },
            // "Squawk 7700", "Ref. 2026-000123": codes, their digits one by one.
            [](std::u32string_view c) {
                return common::serial_number_digits_apart(
                    c, {U"squawk", U"স্কোয়াক", U"ref.", U"রেফারেন্স নম্বর", U"রেফারেন্স নং"});
            },
            [](std::u32string_view c) {
                return common::build_numbers_apart(c, {U"Build", U"build", U"বিল্ড"}, U"পয়েন্ট");
            },
            [](std::u32string_view c) {
                return common::named_hex_literal_words(c, DIGIT_NAMES, U"এক্স",
                                                       {U"এ", U"বি", U"সি", U"ডি", U"ই", U"এফ"});
            },
            [](std::u32string_view c) { return common::sign_between_measures(c, U"বাই"); },
            common::alternating_volts,
            common::masked_digits_apart,
            [](std::u32string_view c) { return common::clause_letters_apart(c, letter_words); },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"h", U"ঘণ্টা"}, U"ঘণ্টা", U"মিনিট", U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::minutes_seconds_before_word(c, {U"মিনিট"}, U"মিনিট", U"সেকেন্ড", U'\u09E6');
            },
            [](std::u32string_view c) { return common::decimal_slash_as(c, U'.', U" বাই "); },
            common::caret_power_minus,
            [](std::u32string_view c) {
                return common::mint_marks_named(c,
                                                {U"ইউরো", U"DM", U"মার্ক", U"ডলার", U"সেন্ট", U"টাকা", U"রুপি", U"পয়সা"},
                                                false, 1700, 2099, U"ABCDEFGHIJ", letter_words);
            },
            [](std::u32string_view c) { return common::letter_before_decimal_apart(c, letter_words, U"পয়েন্ট"); },
            [](std::u32string_view c) { return common::volume_after_percent(c, U"ভলিউম"); },
            [](std::u32string_view c) {
                return common::ratio_colons_as(c, {U"অনুপাত", U"স্কেল", U"মিশ্রণ", U"লিভারেজ", U"swr"}, {}, U"অনুপাত");
            },
            [](std::u32string_view c) { return common::ip_ports_apart(c, U"কোলন"); },
            [](std::u32string_view c) { return common::latin_months_after_day(c, MONTH_NAMES, U'\u09E6'); },
            [](std::u32string_view c) { return common::day_month_point_rejoined(c, U'\u09E6'); },
            [](std::u32string_view c) {
                return common::day_month_slash_before_word(c, MONTH_NAMES, {U"তারিখে"}, U'\u09E6');
            },
            [](std::u32string_view c) { return common::dotted_date_ranges_as(c, U"থেকে", MONTH_NAMES, U'\u09E6'); },
            [](std::u32string_view c) {
                return common::yearless_day_month_ranges_as(c, U"থেকে", MONTH_NAMES, U'\u09E6');
            },
            [](std::u32string_view c) { return common::greek_symbols_named(c, GREEK_NAMES, letter_words); },
            [](std::u32string_view c) { return common::minus_after_formula_terms_as(c, U"বিয়োগ", U"সমান"); },
            [](std::u32string_view c) { return common::formula_letters_named(c, U"সমান", letter_words); },
            common::pi_glued_terms_apart,
            common::three_digit_group_codes_apart,
            [](std::u32string_view c) { return common::slashed_units_per(c, UNITS, U"প্রতি"); },
            ending_on_taka,
            [](std::u32string_view c) {
                return common::units_before_hyphened_endings(
                    c, UNITS, {U"এর", U"এ", U"র", U"তে", U"কে", U"ও", U"ই", U"য়"}, unit_with_ending);
            },
            month_years_before_endings,
            hour_dash_ranges,
            floor_of_floors_before_tola,
            [](std::u32string_view c) { return common::memory_speed_hyphens_as(c, U", "); },
            [](std::u32string_view c) {
                return common::route_letters_named(c, {U"বাস নং", U"বাস নম্বর", U"বাস", U"রুট"}, {U"ও", U"এবং", U"বা"},
                                                   letter_words);
            },
            [](std::u32string_view c) { return common::tyre_load_indexes_parted(c, nullptr, letter_words); },
            [](std::u32string_view c) { return common::clothing_size_slashes_as(c, U", "); },
            [](std::u32string_view c) { return common::waist_length_slashes_apart(c); },
            [](std::u32string_view c) {
                return common::part_numbers_spelled(
                    c, {U"পার্ট নং", U"পার্ট নং.", U"পার্ট নম্বর", U"Part No.", U"part no."}, letter_words, U", ");
            },
            [](std::u32string_view c) { return common::fraction_inch_marks_as(c, U"ইঞ্চি"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"Ø⌀", U"ব্যাস"); },
            [](std::u32string_view c) { return common::signs_before_numbers_as(c, U"§", U"ধারা"); },
            [](std::u32string_view c) { return common::number_word_said_once(c, {U"ধারা"}); },
            // "12 GB + 256 GB": a sum of sizes or amounts.
            [](std::u32string_view c) { return common::plus_after_words_as(c, U"প্লাস"); },
            [](std::u32string_view c) { return common::oil_grades(c, U"ডাব্লিউ"); },
            [](std::u32string_view c) {
                return common::sign_dropped_before_word(c, {U"৳", U"₹", U"Tk.", U"Rs."},
                                                        {U"হাজার", U"লাখ", U"লক্ষ", U"কোটি"}, {U"টাকা"}, U'\u09E6');
            },
            [](std::u32string_view c) { return common::times_after_amount(c, {U"Tk."}); },
            [](std::u32string_view c) { return common::times_before_amount(c, {U"Tk."}, {U"টাকা"}, U"গুণ"); },
            [](std::u32string_view c) { return common::times_after_counted_word(c, U"গুণ", U'\u09E6'); },
            [](std::u32string_view c) { return common::minus_before_currency_sign(c, U'\u09E6'); },
            [](std::u32string_view c) {
                return common::signs_beside_fractions(c, U"যোগ", U"সমান", U"বিয়োগ", U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::pace_unit_as_per_km(
                    c, {U" মিনিট/কিমি", U" মিনিট/কিলোমিটার", U" min/km", U"/কিমি", U" /km"}, U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"৳", {U"টাকা", U"Tk.", U"Tk"}, U'\u09E6');
            },
            [](std::u32string_view c) {
                return common::sign_for_word_after_decimals(c, U"₹", {U"রুপি", U"Rs.", U"Rs"}, U'\u09E6');
            },
            [](std::u32string_view c) { return common::blank_after_glued_decimal(c, 0x0980, 0x09FF, U'\u09E6'); },
            [](std::u32string_view c) { return common::to_between_dates(c, U"থেকে", U'\u09E6'); },
            times_before_bengali_power,
            from_hour_to_hour,
            blank_for_hyphen_after_decimal,
            blank_for_hyphen_after_range,
            theke_for_dash_after_hour,
        });
    return out ? out : ratios;
}

Bn::Bn()
    : not_equal_(number_words, not_equal_words, NOT_EQUAL_WEIGHT, letter_words),
      times_(U'×', "গুণ", SIGN_WEIGHT),
      equals_(U'=', "সমান", SIGN_WEIGHT),
      formula_({"সমান", "স্কয়ার", "কিউব", nullptr, true, false, letter_words}, FORMULA_WEIGHT),
      punct_(common::DEFAULT_MARKS, {}, PUNCT_WEIGHT),
      classifiers_{&union_, &not_equal_, &times_, &equals_, &formula_} {}

std::optional<std::string> Bn::verbalize(const tag::FieldList & fields) const {
    return verbalize::verbalize(fields);
}

namespace {

// The shapes rendered without trying field orderings; a name goes through verbalize, which
// refuses an empty one or one holding a blank.
std::optional<std::string> quick(const tag::FieldList & token) {
    if (token.size() != 1) {
        return std::nullopt;
    }
    const tag::Field & record = token[0];
    if (record.value.kind != tag::Value::Kind::Dict) {
        return std::nullopt;
    }
    const tag::FieldList & f = record.value.dict;
    auto plain = [&f](size_t i, std::string_view name) {
        return f[i].key == name ? common::str_value(f[i].value) : std::nullopt;
    };
    if (record.key == "time" && f.size() == 2) {
        const auto hours = plain(0, "hours");
        const auto minutes = plain(1, "minutes");
        if (hours && minutes) {
            return std::string(*hours) + "টা " + std::string(*minutes) + " মিনিট";
        }
    }
    if (record.key == "time" && f.size() == 1) {
        if (const auto hours = plain(0, "hours")) {
            return std::string(*hours) + "টা";
        }
    }
    if (record.key == "cardinal" && f.size() == 1) {
        if (const auto integer = plain(0, "integer")) {
            return std::string(*integer);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Bn::verbalize_split(const std::vector<tag::FieldList> & tokens) const {
    std::string out;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const tag::FieldList & item = tokens[i];
        if (item.size() != 1 || item[0].key != "tokens" || item[0].value.kind != tag::Value::Kind::Dict) {
            return std::nullopt;
        }
        const tag::FieldList & token = item[0].value.dict;
        std::optional<std::string> words = quick(token);
        if (!words) {
            words = permute::first_ordering(token, [](const tag::FieldList & fields) {
                return verbalize::verbalize(fields);
            });
        }
        if (!words) {
            return std::nullopt;
        }
        if (i > 0) {
            out.push_back(' ');
        }
        out += *words;
    }
    return out;
}

const pipeline::Grammar & grammar() {
    static const Bn g;
    return g;
}

}  // namespace talvex_textnorm::lang::bn
