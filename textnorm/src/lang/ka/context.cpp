/*
 * Turns number-like tokens into Georgian words and judges whether a word can stand next to a Roman
 * numeral. serial tries a power, a dotted number, e-notation and last a mixed letter-digit code,
 * then wraps the words in a cardinal tag; dotted and e_notation_words give bare words. roman_value
 * is the strict parser that roman_range runs on both of its ends. The keyword sets are built on
 * first use and only read afterwards. No reading is reported as nullopt, while an empty string
 * from dotted tells serial to stop instead of trying the next shape.
 */
#include "context.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "graph_utils.h"
#include "numeric.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace talvex_textnorm::lang::ka::context {

namespace {

using Keywords = std::unordered_set<std::string>;

struct Numeral {
    unsigned value;
    std::string_view letters;
};
// Values must fall, with each subtractive pair ahead of the smaller letters it is made of:
// roman_value walks the table greedily in both directions, and its spelling check depends on this
// order.
constexpr std::array<Numeral, 9> ROMAN = {{
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};

// Greek letters are accepted only as the first character of a power's base; the characters after
// it must be Latin or Georgian.
constexpr std::u32string_view GREEK_BASES = U"αβγδπθλμσω";

bool is_latin(char32_t c) {
    return common::is_ascii_letter(c);
}

// Covers both Mkhedruli (10D0 to 10FA) and the Mtavruli capitals (1C90 to 1CBA).
bool is_georgian(char32_t c) {
    return (c >= 0x10D0 && c <= 0x10FA) || (c >= 0x1C90 && c <= 0x1CBA);
}

bool is_separator(char32_t c) {
    return c == '/' || c == '_' || numeric::is_dash(c);
}

// The word and its capitalized form: a Mkhedruli first letter as its Mtavruli capital,
// an ASCII one upper-cased, the rest lower-cased.
Keywords build_keywords(std::initializer_list<std::string_view> words) {
    Keywords set;
    for (const std::string_view w : words) {
        set.emplace(w);
        // An empty word has no first character, so chars[0] below must not be reached.
        if (w.empty()) {
            continue;
        }
        std::u32string chars = text::decode_utf8(w);
        for (char32_t & c : chars) {
            if (c >= 'A' && c <= 'Z') {
                c += 'a' - 'A';
            }
        }
        // The two Georgian blocks run in parallel, so a fixed offset of 0xBC0 turns a small letter
        // into its capital: U+10D0 becomes U+1C90.
        if (chars[0] >= 0x10D0 && chars[0] <= 0x10FA) {
            chars[0] += 0x1C90 - 0x10D0;
        } else if (chars[0] >= 'a' && chars[0] <= 'z') {
            chars[0] -= 'a' - 'A';
        }
        set.emplace(text::encode_utf8(chars));
    }
    return set;
}

// `caret` is the byte index of "^" in `text`. A base of one to six digits is spoken as a number
// and takes further exponents; a letter base of up to four characters is kept as written and takes
// only 2 or 3, so "m^2" gives "m კვადრატში".
std::optional<std::string> power(std::string_view text, size_t caret) {
    const std::string_view exponent = text.substr(caret + 1);
    const std::string_view base = text.substr(0, caret);
    const bool number = !base.empty() && base.size() <= 6 && common::only_ascii_digits(base);
    std::string spoken;
    if (number) {
        graph_utils::number_into(base, spoken);
    }
    // Another power of a number is its ordinal: "10^6" ათი მეექვსე ხარისხში, "10^-3" ათი
    // მინუს მესამე ხარისხში.
    const bool minus = common::starts_with(exponent, "-");
    const std::optional<std::string> nth = graph_utils::ordinal(exponent.substr(minus ? 1 : 0));
    // The size limit counts the minus sign: "10^-12" passes, "10^-123" does not. A plain 2 or 3 is
    // left for the square and cube words below, but "-2" and "-3" are read here as ordinals.
    if (number && nth && exponent.size() <= 3 && (minus || (exponent != "2" && exponent != "3"))) {
        return spoken + (minus ? " მინუს " : " ") + *nth + " ხარისხში";
    }
    if (exponent != "2" && exponent != "3") {
        return std::nullopt;
    }
    if (!number) {
        const std::u32string chars = text::decode_utf8(base);
        // A digit base that is too long for a number also lands here and is refused, because its
        // first character is no letter.
        if (chars.empty() || chars.size() > 4 ||
            !(is_latin(chars[0]) || is_georgian(chars[0]) || GREEK_BASES.find(chars[0]) != std::u32string_view::npos)) {
            return std::nullopt;
        }
        for (size_t i = 1; i < chars.size(); ++i) {
            if (!is_latin(chars[i]) && !is_georgian(chars[i])) {
                return std::nullopt;
            }
        }
        spoken = std::string(base);
    }
    return spoken + (exponent == "2" ? " კვადრატში" : " კუბში");
}

// Whether a number followed by a dash and this ending is a number with a case ending.
bool numbered_ending(std::string_view text) {
    const auto [at, width] = numeric::first_dash(text);
    if (at == std::string_view::npos || at == 0 || !common::all_ascii_digits(text.substr(0, at))) {
        return false;
    }
    const std::string_view head = text.substr(0, at);
    const std::string_view rest = text.substr(at + width);
    // Sizes are in bytes, and a Georgian letter takes three in UTF-8, so 3 here means one letter.
    if (rest.size() >= 3 && common::starts_with(rest, "ე")) {
        return true;
    }
    if (head == "1" && ((rest.size() >= 6 && common::starts_with(rest, "ელ")) || common::starts_with(rest, "ლ"))) {
        return true;
    }
    bool letters = !rest.empty();
    for (size_t i = 0; letters && i < rest.size();) {
        letters = is_georgian(text::next_char(rest, i));
    }
    return letters;
}

// Works in two passes: the first checks that the text holds only letters, digits and single inner
// separators, with at least one letter and one digit; the second cuts it at separators and at each
// change between letters and digits. "AB-12" becomes "AB" and the words for twelve.
std::optional<std::string> runs(std::string_view text) {
    // A case ending after the last number joins it: "COVID-19-ის" COVID ცხრამეტის.
    static constexpr std::string_view CASE_ENDINGS[] = {"ის", "ით", "ზე", "ში", "დან", "მდე", "თან", "ს", "მა"};
    const numeric::Split s = numeric::split_suffix(text);
    const bool case_ending =
        std::find(std::begin(CASE_ENDINGS), std::end(CASE_ENDINGS), s.suffix) != std::end(CASE_ENDINGS);
    if (case_ending && !s.head.empty() && common::is_ascii_digit(static_cast<unsigned char>(s.head.back()))) {
        // The head has to be a code by itself. "19-ის" leaves "19", which has no letter, so the
        // recursion refuses it and the whole text gets no reading here.
        const std::optional<std::string> head = runs(s.head);
        return head ? std::optional<std::string>(graph_utils::glue_suffix(*head, s.suffix)) : std::nullopt;
    }
    bool letter = false;
    bool digit = false;
    // Starting as true makes a leading separator fail like a doubled one; the test after the loop
    // uses the same flag to catch a trailing one.
    bool previous_separator = true;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = text::next_char(text, i);
        const bool separator = is_separator(c);
        if (separator && previous_separator) {
            return std::nullopt;
        }
        if (!separator && !is_latin(c) && !is_georgian(c) && !common::is_ascii_digit(c)) {
            return std::nullopt;
        }
        letter = letter || is_latin(c) || is_georgian(c);
        digit = digit || common::is_ascii_digit(c);
        previous_separator = separator;
    }
    if (previous_separator || !letter || !digit || numbered_ending(text)) {
        return std::nullopt;
    }
    std::string spoken;
    size_t from = 0;
    // Adds the run from `from` up to `end` to the words, with a space between runs. An empty run
    // succeeds without adding anything; false means a digit run of more than 15, which makes the
    // caller drop the whole reading.
    auto flush = [&](size_t end) {
        const std::string_view run = text.substr(from, end - from);
        if (run.empty()) {
            return true;
        }
        spoken += spoken.empty() ? "" : " ";
        if (common::is_ascii_digit(static_cast<unsigned char>(run[0]))) {
            // Five digits or more are a booking's or a parcel's number, read one by one
            // (AB12345, RR123456789GE).
            static constexpr std::string_view DIGITS[] = {"ნული", "ერთი",  "ორი",   "სამი", "ოთხი",
                                                          "ხუთი", "ექვსი", "შვიდი", "რვა",  "ცხრა"};
            if (run.size() > 15) {
                return false;
            }
            // One to four digits are read as a number, 5 to 15 digit by digit.
            if (run.size() >= 5) {
                for (size_t k = 0; k < run.size(); ++k) {
                    spoken.append(k == 0 ? "" : " ").append(DIGITS[run[k] - '0']);
                }
                return true;
            }
            graph_utils::number_into(run, spoken);
        } else {
            spoken += run;
        }
        return true;
    };
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = text::next_char(text, i);
        if (is_separator(c)) {
            if (!flush(at)) {
                return std::nullopt;
            }
            // The next run starts after the whole separator, which may be a dash of several bytes.
            from = i;
        } else if (at > from) {
            const bool was_digit = common::is_ascii_digit(static_cast<unsigned char>(text[at - 1]));
            if (was_digit != common::is_ascii_digit(c)) {
                if (!flush(at)) {
                    return std::nullopt;
                }
                from = at;
            }
        }
    }
    if (!flush(text.size())) {
        return std::nullopt;
    }
    return spoken;
}

// A number in e-notation as its product with a power of ten: "1e-3" ერთჯერ ათი მინუს მესამე
// ხარისხში, "6,02e23" ექვსი მთელი ნული ორი გამრავლებული ათი ოცდამესამე ხარისხში.
std::optional<std::string> e_notation(const common::ENotation & e) {
    const auto whole = graph_utils::number(e.whole);
    const auto fraction = e.fraction.empty() ? std::nullopt : graph_utils::number(e.fraction);
    // The power of ten goes through power, with 2 as the index of the caret in "10^". Its own
    // limit still applies, so a negative exponent can have at most two digits.
    const std::optional<std::string> ten =
        e.exponent.size() <= 3 ? power("10^" + std::string(e.minus ? "-" : "") + std::string(e.exponent), 2)
                               : std::nullopt;
    // A fraction that is written but cannot be read refuses the whole text, since otherwise it
    // would be dropped without a trace.
    if (!whole || !ten || (!e.fraction.empty() && !fraction)) {
        return std::nullopt;
    }
    return (fraction ? whole->first + " მთელი " + fraction->first + " გამრავლებული "
                     : graph_utils::glue_suffix(whole->first, "ჯერ") + " ") +
           *ten;
}

}  // namespace

// After "v" or "V" two to five pieces are enough; without it three to six are needed, so a bare
// "2.1" gives nullopt. Each piece has at most six digits and is read as a number of its own.
std::optional<std::string> dotted(std::string_view text) {
    const bool version = !text.empty() && (text[0] == 'v' || text[0] == 'V');
    const std::string_view rest = text.substr(version ? 1 : 0);
    const size_t colon = rest.find(':');
    const std::string_view main = rest.substr(0, colon);
    const std::vector<std::string_view> pieces = common::split(main, '.');
    const bool counted = version ? pieces.size() >= 2 && pieces.size() <= 5 : pieces.size() >= 3 && pieces.size() <= 6;
    bool digits = counted;
    for (const std::string_view p : pieces) {
        digits = digits && p.size() <= 6 && common::only_ascii_digits(p);
    }
    if (!digits) {
        return std::nullopt;
    }
    std::string spoken;
    for (const std::string_view p : pieces) {
        spoken += spoken.empty() ? "" : " წერტილი ";
        graph_utils::number_into(p, spoken);
    }
    if (colon != std::string_view::npos) {
        const std::string_view after = rest.substr(colon + 1);
        // The pieces before the colon already fit, so a version with a colon or a bad tail yields
        // the empty string, not nullopt. "1.2.3:80" is read with its tail, "v1.2:3" is not.
        if (version || after.size() > 6 || !common::only_ascii_digits(after)) {
            return std::string();
        }
        spoken += " ორწერტილი " + graph_utils::number(after)->first;
    }
    return version ? "ვერსია " + spoken : spoken;
}

// The order of the shapes matters: "3e8" would also pass runs, as three separate runs, so
// e-notation comes first. Once a caret is found the result of power is final, and a failure there
// does not fall through to the others.
std::optional<std::string> serial(std::string_view text) {
    std::optional<std::string> spoken;
    // A raised power reads as the same power after a caret: "10⁶", "2³".
    const std::optional<std::string> raised = common::raised_power(text::decode_utf8(text));
    // `written` may view the string held by `raised`, so `raised` has to live as long as it does.
    const std::string_view written = raised ? std::string_view(*raised) : text;
    const size_t caret = written.find('^');
    if (caret != std::string_view::npos) {
        spoken = power(written, caret);
    } else if (const std::optional<std::string> d = dotted(text)) {
        if (d->empty()) {
            return std::nullopt;
        }
        spoken = d;
    } else if (const std::optional<common::ENotation> e = common::e_notation(text, '0', ',')) {
        spoken = e_notation(*e);
    } else {
        spoken = runs(text);
    }
    if (!spoken) {
        return std::nullopt;
    }
    return numeric::tag("cardinal", numeric::field("integer", *spoken));
}

std::optional<std::string> e_notation_words(std::string_view text) {
    const std::optional<common::ENotation> e = common::e_notation(text, '0', ',');
    return e ? e_notation(*e) : std::nullopt;
}

// "A007-05" has two such runs and weighs 0.2; "A100" and a single "0" add nothing. Exponent digits
// are left out by cutting at the caret.
double serial_weight(std::string_view text) {
    const std::string_view counted = text.substr(0, text.find('^'));
    size_t count = 0;
    for (size_t i = 0; i < counted.size();) {
        size_t j = i;
        while (j < counted.size() && common::is_ascii_digit(static_cast<unsigned char>(counted[j]))) {
            ++j;
        }
        count += j - i >= 2 && counted[i] == '0';
        // A digit run is skipped whole, so a zero inside it is not counted as a new start; any
        // other byte moves on by one.
        i = j == i ? i + 1 : j;
    }
    return 0.1 * static_cast<double>(count);
}

// Reads the letters greedily into a value, then spells that value again and demands the same text.
// "IIII" adds up to 4, but 4 is spelled "IV", so it is refused. D and M are not accepted.
std::optional<unsigned> roman_value(std::string_view text) {
    if (text.empty() || text.size() > 12 || text.find_first_not_of("CXLVI") != std::string_view::npos) {
        return std::nullopt;
    }
    unsigned value = 0;
    std::string_view rest = text;
    for (const Numeral & n : ROMAN) {
        while (common::starts_with(rest, n.letters)) {
            value += n.value;
            rest.remove_prefix(n.letters.size());
        }
    }
    if (!rest.empty() || value < 1 || value > 100) {
        return std::nullopt;
    }
    std::string canonical;
    unsigned left = value;
    for (const Numeral & n : ROMAN) {
        while (left >= n.value) {
            canonical += n.letters;
            left -= n.value;
        }
    }
    if (canonical != text) {
        return std::nullopt;
    }
    return value;
}

std::string_view strip_mark(std::string_view text) {
    // The length is in bytes, and the shortest mark, "-ე", already takes four.
    if (text.size() <= 3) {
        return text;
    }
    // Each mark starts with its own dash, so at most one can match and their order is free. A text
    // that is only a mark becomes empty, which roman_value refuses.
    for (const std::string_view mark : {"-ელი", "-ლი", "-ე", "–ე", "—ე"}) {
        if (common::ends_with(text, mark)) {
            return text.substr(0, text.size() - mark.size());
        }
    }
    return text;
}

// Matches whole words only, so each inflected form must be listed; build_keywords adds the
// capitalized ones.
bool pre_word(std::string_view word) {
    static const Keywords WORDS = build_keywords({
        "თავი",    "თავის",   "თავში",   "ნაწილი",    "ნაწილის", "ნაწილში", "ტომი",   "ტომის",  "ტომში",   "წიგნი",
        "წიგნის",  "წიგნში",  "მუხლი",   "მუხლის",    "მუხლში",  "კლასი",   "კლასის", "კლასში", "აქტი",    "აქტის",
        "აქტში",   "სურათი",  "სურათის", "პარაგრაფი", "კარი",    "ეტაპი",   "დონე",   "პუნქტი", "პუნქტის", "პუნქტში",
        "Chapter", "chapter", "Section", "section",   "Book",    "book",    "Volume", "volume", "Part",    "part",
        "Act",     "act",     "Scene",   "scene",     "Class",   "class",
    });
    return WORDS.count(std::string(word)) != 0;
}

// Equal or falling values give nothing, so "XX–XX" is no range. An ordinal mark on the second
// numeral also fails, because roman_value sees it as a foreign character.
std::optional<std::pair<unsigned, unsigned>> roman_range(std::string_view text) {
    const auto [dash, width] = numeric::first_dash(text);
    const std::optional<unsigned> first =
        dash == std::string_view::npos ? std::nullopt : roman_value(text.substr(0, dash));
    const std::optional<unsigned> second = first ? roman_value(text.substr(dash + width)) : std::nullopt;
    return second && *first < *second ? std::optional(std::make_pair(*first, *second)) : std::nullopt;
}

// Some words, such as კლასი and ტომი, are also in the pre_word list, because they can stand on
// either side of the numeral.
bool post_word(std::string_view word) {
    static const Keywords WORDS = build_keywords({
        "საუკუნე",    "საუკუნის",    "საუკუნეს",   "საუკუნეში",   "საუკუნით",    "საუკუნეები", "საუკუნეების",
        "საუკუნეებს", "საუკუნეებში", "ათასწლეული", "ათასწლეულის", "ათასწლეულში", "კლასი",      "კლასის",
        "კლასში",     "ტომი",        "ტომის",      "ნაწილი",      "ნაწილის",     "თავი",       "თავის",
        "კვარტალი",   "კვარტლის",    "კვარტალში",  "კვარტალს",    "მსოფლიო",     "ადგილი",     "ადგილის",
        "ადგილზე",    "ადგილს",      "ხარისხი",    "ხარისხის",    "ტური",        "ტურის",      "ტურში",
    });
    return WORDS.count(std::string(word)) != 0;
}

// A prefix test, unlike the sets of the other word checks, so the case forms need no list.
bool version_word(std::string_view word) {
    return common::starts_with(word, "ვერსი");
}

// Each line of the embedded list that is neither empty nor led by "#" is one entry as it stands.
// These words do not go through build_keywords, so a capitalized form matches only if the list has
// it.
bool monarch_word(std::string_view word) {
    static const Keywords WORDS = [] {
        Keywords set;
        common::for_each_line(talvex_textnorm_data("ka-monarch-words.tsv"), [&](std::string_view line) {
            if (!line.empty() && line[0] != '#') {
                set.emplace(line);
            }
        });
        return set;
    }();
    return WORDS.count(std::string(word)) != 0;
}

}  // namespace talvex_textnorm::lang::ka::context
