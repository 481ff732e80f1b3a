/*
 * Reads powers, e-notation numbers and codes of letters and digits as Indonesian words in a
 * cardinal tag, each with a cost. read tries the special forms first, then falls back to a small
 * automaton over character classes that decides whether the text is a code and which dots are
 * spoken. The cheapest path is walked back to mark those dots, and a left-to-right pass then turns
 * each run into words. While lazy::RECOGNIZING is set the checks still run and the cost is still
 * returned, but the text stays empty.
 */
#include "serial.h"

#include "../../text.h"
#include "../common.h"
#include "lazy.h"
#include "number.h"
#include "other.h"

#include <array>
#include <limits>
#include <vector>

namespace talvex_textnorm::lang::id::serial {

namespace {

constexpr double SERIAL_COST = 2.0;
constexpr int    STATES = 10;
// Stands both for a move that doesn't exist and for a step without a predecessor. It is negative,
// so it must be tested before a state is cast to an index.
constexpr int    NONE = -1;

// The first three values are the column numbers of MOVES, so their order must match that table.
// DOT and OTHER have no column and are dealt with before the lookup.
enum Class { LETTER, DIGIT, SEPARATOR, DOT, OTHER };

Class class_of(char c) {
    if (common::is_ascii_letter(static_cast<unsigned char>(c))) {
        return LETTER;
    }
    if (c >= '0' && c <= '9') {
        return DIGIT;
    }
    if (c == '-' || c == '/' || c == ':' || c == '_') {
        return SEPARATOR;
    }
    // The bytes of a multi-byte UTF-8 character end up as OTHER, which makes read refuse the text
    // once the power and e-notation forms have declined it.
    return c == '.' ? DOT : OTHER;
}

// Letter and digit runs alternate at most three times between separators; a dot after
// digits may be spoken.
constexpr std::array<std::array<int, 3>, STATES> MOVES = {{
    // letter, digit, separator
    {1, 2, NONE},
    {1, 4, 0},
    {3, 2, 0},
    {3, 6, 0},
    {5, 4, 0},
    {5, NONE, 0},
    {NONE, 6, 0},
    {NONE, 2, NONE},
    {NONE, 4, NONE},
    {NONE, 6, NONE},
}};

// The state after a spoken dot, from the digit states.
int spoken_dot(int state) {
    // States 7, 8 and 9 remember which digit state the dot left, and a digit leads back to that
    // state, so a spoken dot doesn't use up one of the allowed alternations. "A2.5" runs through
    // 0, 1, 4, 8, 4.
    return state == 2 ? 7 : state == 4 ? 8 : state == 6 ? 9 : NONE;
}

// The best known way into one state after a given number of characters. The maximum cost means the
// state hasn't been reached; spoken tells whether the character that led here is a dot to be said
// aloud.
struct Step {
    int  cost = std::numeric_limits<int>::max();
    int  from = NONE;
    bool spoken = false;
};

// The words of an exponent of up to four digits written in superscripts ("⁶" enam, "⁻³"
// negatif tiga), or none.
std::optional<std::string> superscript_exponent(std::string_view text) {
    // Decoded to code points because the superscripts are not contiguous: 1, 2 and 3 sit at
    // U+00B9, U+00B2 and U+00B3, the others from U+2070 on.
    const std::u32string e = text::decode_utf8(text);
    const bool minus = !e.empty() && e[0] == 0x207B;
    std::string digits;
    for (size_t i = minus ? 1 : 0; i < e.size(); ++i) {
        const char32_t c = e[i];
        // The last range counts up from '4', so U+2076 gives '4' + 2 = '6'. The fallback is the
        // number 0, not the character '0', so a superscript zero isn't taken for a foreign
        // character.
        const char d = c == 0x2070                  ? '0'
                       : c == 0xB9                  ? '1'
                       : c == 0xB2                  ? '2'
                       : c == 0xB3                  ? '3'
                       : c >= 0x2074 && c <= 0x2079 ? static_cast<char>('4' + (c - 0x2074))
                                                    : 0;
        if (d == 0) {
            return std::nullopt;
        }
        digits.push_back(d);
    }
    // A minus sign alone leaves no digits and is refused here.
    if (digits.empty() || digits.size() > 4) {
        return std::nullopt;
    }
    const std::optional<std::string> n = number::cardinal(digits);
    return n ? std::optional<std::string>((minus ? "negatif " : "") + *n) : std::nullopt;
}

}  // namespace

// A whole number of up to three digits raised to an exponent in superscripts: "10⁶"
// sepuluh pangkat enam, "10²" sepuluh kuadrat.
std::optional<Serial> number_power(std::string_view text) {
    size_t d = 0;
    // Scans one digit past the limit of three, so that a longer base shows up as d == 4 and is
    // refused instead of being cut after its third digit.
    while (d < text.size() && d < 4 && common::is_ascii_digit(static_cast<unsigned char>(text[d]))) {
        ++d;
    }
    const std::optional<std::string> base = d > 3 ? std::nullopt : number::cardinal(text.substr(0, d));
    const std::string_view rest = text.substr(d);
    const std::optional<std::string> exponent = base ? superscript_exponent(rest) : std::nullopt;
    if (!exponent) {
        return std::nullopt;
    }
    Serial out{std::string(), SERIAL_COST};
    if (!lazy::RECOGNIZING) {
        common::TagWriter w(out.text, "cardinal");
        // Only a lone ² gets the short word; "10³" becomes "sepuluh pangkat tiga", unlike a
        // letter's cube in power.
        w.field("integer", *base + (rest == "\u00B2" ? " kuadrat" : " pangkat " + *exponent));
        w.close();
    }
    return out;
}

namespace {

// A number in e-notation: "6,02e23" enam koma nol dua kali sepuluh pangkat dua puluh tiga,
// "1e-3" satu kali sepuluh pangkat negatif tiga.
std::optional<Serial> e_number(std::string_view text) {
    const std::optional<std::string> words = common::e_notation_words(
        text, ',', "kali",
        [](std::string_view mantissa) -> std::optional<std::string> {
            const size_t comma = mantissa.find(',');
            // Without a comma the position is npos and substr takes the whole mantissa. With one,
            // the part after it is read digit by digit, so the zero in "6,02" is kept.
            const std::optional<std::string> whole = number::cardinal(mantissa.substr(0, comma));
            if (!whole || comma == std::string_view::npos) {
                return whole;
            }
            const std::optional<std::string> fraction = number::digits(mantissa.substr(comma + 1));
            return fraction ? std::optional(*whole + " koma " + *fraction) : std::nullopt;
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            const std::optional<std::string> n = number::cardinal(exponent);
            return n ? std::optional("sepuluh pangkat " + std::string(minus ? "negatif " : "") + *n) : std::nullopt;
        });
    if (!words) {
        return std::nullopt;
    }
    Serial out{std::string(), SERIAL_COST};
    if (!lazy::RECOGNIZING) {
        common::TagWriter w(out.text, "cardinal");
        w.field("integer", *words);
        w.close();
    }
    return out;
}

std::optional<Serial> power(std::string_view text) {
    // Needs a non-empty text. read calls this only for an ASCII letter with at least one more byte
    // after it.
    const char letter = text[0];
    std::string value;
    const std::string_view rest = text.substr(1);
    // The size counts bytes: "^2" is two characters and ² is one character of two UTF-8 bytes, so
    // "x^2" and "x²" both have size 3.
    if (text.size() == 3 && (rest == "^2" || rest == "\u00B2")) {
        value = std::string(1, letter) + " kuadrat";
    } else if (text.size() == 3 && (rest == "^3" || rest == "\u00B3")) {
        value = std::string(1, letter) + " kubik";
    } else if (common::starts_with(rest, "^")) {
        std::string_view exponent = rest.substr(1);
        bool negative = false;
        // Takes one sign, ASCII or U+2212. The latter is three bytes long, hence the removal by
        // the sign's own size.
        for (const std::string_view minus : {"-", "\u2212"}) {
            if (common::starts_with(exponent, minus)) {
                exponent.remove_prefix(minus.size());
                negative = true;
                break;
            }
        }
        if (exponent.empty() || exponent.size() > 4 || exponent == "2" || exponent == "3" ||
            !lazy::recognize([&] { return number::cardinal(exponent).has_value(); })) {
            return std::nullopt;
        }
        if (!lazy::RECOGNIZING) {
            // The test above has already found a cardinal for this exponent, so the dereference
            // holds. "x^-12" gives "x pangkat negatif dua belas".
            value = std::string(1, letter) + " pangkat " + (negative ? "negatif " : "") + *number::cardinal(exponent);
        }
    } else if (const std::optional<std::string> exponent = superscript_exponent(rest)) {
        value = std::string(1, letter) + " pangkat " + *exponent;
    } else {
        return std::nullopt;
    }
    Serial out{std::string(), SERIAL_COST};
    if (!lazy::RECOGNIZING) {
        common::TagWriter w(out.text, "cardinal");
        w.field("integer", value);
        w.close();
    }
    return out;
}

// The words of one run of digits, or nothing when no reading fits. In a code with letters
// five digits or more are read one by one ("TRV-88123").
std::optional<std::string> digit_run(std::string_view run, bool lettered) {
    if (lettered && run.size() >= 5) {
        return number::digits(run);
    }
    if (std::optional<std::string> words = number::cardinal(run)) {
        return words;
    }
    // Reached when number::cardinal has no reading: very long runs and runs with a leading zero
    // are spelled out. A run that fits neither case makes read refuse the whole text.
    if (run.size() >= 16 || (run.size() >= 2 && run[0] == '0')) {
        return number::digits(run);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Serial> read(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // A formula reads its subscript digits as its other digits: H₂O as H2O.
    if (const std::optional<std::string> plain = common::subscript_formula(text)) {
        // Starts over with the plain text, so H2O passes the power test unread and takes states 1,
        // 4 and 5 of the automaton.
        return read(*plain);
    }
    if (common::is_ascii_letter(static_cast<unsigned char>(text[0])) && text.size() > 1) {
        // Must come before the class check below, where '^' and superscripts count as OTHER. A
        // text that power declines, such as "B12", goes on to the automaton.
        if (std::optional<Serial> p = power(text)) {
            return p;
        }
    }
    if (common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        if (std::optional<Serial> p = number_power(text)) {
            return p;
        }
        if (std::optional<Serial> p = e_number(text)) {
            return p;
        }
    }
    bool digit = false;
    bool lettered = false;
    size_t dashes = 0;
    for (char c : text) {
        const Class k = class_of(c);
        if (k == OTHER) {
            return std::nullopt;
        }
        digit = digit || k == DIGIT;
        lettered = lettered || k == LETTER;
        dashes += c == '-' ? 1 : 0;
    }
    // A number of three parts or more reads its long parts digit by digit as a lettered code's
    // ("12-3456789-0").
    lettered = lettered || dashes >= 2;
    if (!digit) {
        return std::nullopt;
    }
    // Cheapest path through the automaton, with one step record per position and state.
    const size_t n = text.size();
    std::vector<std::array<Step, STATES>> steps(n + 1);
    // Only state 0 is open at the start. It has no separator or dot move, so a leading or doubled
    // separator finds no path.
    steps[0][0].cost = 0;
    for (size_t i = 0; i < n; ++i) {
        const Class k = class_of(text[i]);
        for (int s = 0; s < STATES; ++s) {
            const Step & here = steps[i][static_cast<size_t>(s)];
            // Skipping unreached states also keeps the sum in move from overflowing the maximum
            // int.
            if (here.cost == std::numeric_limits<int>::max()) {
                continue;
            }
            const auto move = [&](int to, int add, bool spoken) {
                Step & next = steps[i + 1][static_cast<size_t>(to)];
                // The strict comparison keeps the first of two equally cheap steps, the one from
                // the lower state.
                if (here.cost + add < next.cost) {
                    next = {here.cost + add, s, spoken};
                }
            };
            // A dot can split the code like a separator at cost 1, or be spoken after digits at no
            // cost. "A2.5" keeps its dot spoken. In "A1.2B3" the spoken path would reach state 5,
            // which takes no more digits, so the dot becomes a silent split and the path costs 1.
            if (k == DOT) {
                if (s >= 1 && s <= 6) {
                    move(0, 1, false);
                }
                if (spoken_dot(s) != NONE) {
                    move(spoken_dot(s), 0, true);
                }
            } else if (const int to = MOVES[static_cast<size_t>(s)][static_cast<size_t>(k)]; to != NONE) {
                move(to, 0, false);
            }
        }
    }
    int best = NONE;
    // States 0 and 7 to 9 are left out because they follow a separator or a dot, so a text can't
    // end in one. On equal cost the lowest state wins.
    for (int s = 1; s <= 6; ++s) {
        if (steps[n][static_cast<size_t>(s)].cost < (best == NONE ? std::numeric_limits<int>::max()
                                                                   : steps[n][static_cast<size_t>(best)].cost)) {
            best = s;
        }
    }
    if (best == NONE) {
        return std::nullopt;
    }
    std::vector<bool> spoken(n, false);
    // Follows the from links back from the end. A step at position i describes character i - 1,
    // and the record at position 0, which has no predecessor, isn't read.
    for (size_t i = n, s = static_cast<size_t>(best); i > 0; --i) {
        const Step & step = steps[i][s];
        spoken[i - 1] = step.spoken;
        s = static_cast<size_t>(step.from);
    }
    std::string words;
    const auto add = [&](std::string_view w) {
        // Drops only the words; the callers still look up each number, so a run without a reading
        // fails while recognizing too.
        if (lazy::RECOGNIZING) {
            return;
        }
        if (!words.empty()) {
            words += ' ';
        }
        words += w;
    };
    for (size_t i = 0; i < n;) {
        const Class k = class_of(text[i]);
        size_t j = i + 1;
        if (k == DIGIT) {
            // Thousands groups joined by spoken dots read as one number ("5.000").
            size_t g = i;
            while (g < n && class_of(text[g]) == DIGIT) {
                ++g;
            }
            // g stands on the dot and g + 3 on the last digit of the group. The character after it
            // must not be a digit: "5.000" moves g from 1 to 5, while "5.0001" leaves it at 1.
            while (g + 3 < n && text[g] == '.' && spoken[g] && common::all_ascii_digits(text.substr(g + 1, 3)) &&
                   (g + 4 == n || class_of(text[g + 4]) != DIGIT)) {
                g += 4;
            }
            // No thousands where a dot and a digit go on, as in an address ("192.168.1.1").
            const bool dotted = g + 1 < n && text[g] == '.' && class_of(text[g + 1]) == DIGIT;
            // The first dot from i on lies before g only if a group was joined; npos is never
            // smaller, so a plain run goes on to digit_run.
            if (!dotted && text.find('.', i) < g) {
                if (const std::optional<std::string> w = number::grouped(text.substr(i, g - i))) {
                    add(*w);
                    i = g;
                    continue;
                }
            }
        }
        if (k == LETTER || k == DIGIT) {
            while (j < n && class_of(text[j]) == k) {
                ++j;
            }
            const std::string_view run = text.substr(i, j - i);
            // A Roman month between slashes, as a letter's number writes it: "123/KPU/III/2024".
            const bool month = i > 0 && text[i - 1] == '/' && j < n && text[j] == '/' &&
                               run.find_first_not_of("IVX") == std::string_view::npos;
            const auto [roman, value] = month ? other::roman_num(run) : std::pair<bool, uint32_t>(false, 0);
            // A value above 12 is no month, so "XIV" between slashes stays as letters.
            if (k == LETTER && roman && value <= 12) {
                add(*number::cardinal(std::to_string(value)));
            } else if (k == LETTER) {
                add(run);
            } else if (const std::optional<std::string> w = digit_run(run, lettered)) {
                add(*w);
            } else {
                return std::nullopt;
            }
        } else if (k == DOT && spoken[i]) {
            add("titik");
        }
        // Separators and silent dots add no word; they only end the run before them.
        i = j;
    }
    // Each silent dot on the chosen path raises the cost by 0.1, so "A.5" costs 2.1 and "A2.5"
    // costs 2.0.
    Serial out{std::string(), SERIAL_COST + 0.1 * steps[n][static_cast<size_t>(best)].cost};
    if (!lazy::RECOGNIZING) {
        common::TagWriter w(out.text, "cardinal");
        w.field("integer", words);
        w.close();
    }
    return out;
}

}  // namespace talvex_textnorm::lang::id::serial
