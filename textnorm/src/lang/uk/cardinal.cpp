/*
 * Turns written whole numbers into Ukrainian words and, on top of that, reads ranges, scores,
 * ratios, pressures, comma lists, abbreviated scales and powers. The core splits the value into
 * groups of three digits and speaks each in one of five case rows; the public case functions just
 * pick the row, and grouped digits are joined before they get there. A refusal travels up as an
 * empty optional, so a helper that gets one adds no reading. The classifier runs the helpers over
 * the same text and collects their readings, each with a cost, in one vector; several readings of
 * one text may stand side by side.
 */
#include "cardinal.h"

#include "../../text.h"
#include "../common.h"
#include "alphanumeric.h"

#include <array>

namespace talvex_textnorm::lang::uk::cardinal {

namespace {

using Words = std::array<std::string_view, 10>;

// Indexed by the case: nominative, genitive, instrumental, dative, locative.
constexpr std::array<Words, 5> UNITS = {{
    {"нуль", "один", "два", "три", "чотири", "п'ять", "шість", "сім", "вісім", "дев'ять"},
    {"нуля", "одного", "двох", "трьох", "чотирьох", "п'яти", "шести", "семи", "восьми", "дев'яти"},
    {"нулем", "одним", "двома", "трьома", "чотирма", "п'ятьма", "шістьма", "сімома", "вісьмома", "дев'ятьма"},
    {"нулю", "одному", "двом", "трьом", "чотирьом", "п'ятьом", "шістьом", "сімом", "вісьмом", "дев'ятьом"},
    {"нулі", "одному", "двох", "трьох", "чотирьох", "п'яти", "шести", "семи", "восьми", "дев'яти"},
}};
// Indexed by the number less ten, so 10 is entry 0 and 17 is entry 7; the case rows follow the
// order of UNITS.
constexpr std::array<Words, 5> TEENS = {{
    {"десять", "одинадцять", "дванадцять", "тринадцять", "чотирнадцять", "п'ятнадцять", "шістнадцять", "сімнадцять",
     "вісімнадцять", "дев'ятнадцять"},
    {"десяти", "одинадцяти", "дванадцяти", "тринадцяти", "чотирнадцяти", "п'ятнадцяти", "шістнадцяти", "сімнадцяти",
     "вісімнадцяти", "дев'ятнадцяти"},
    {"десятьма", "одинадцятьма", "дванадцятьма", "тринадцятьма", "чотирнадцятьма", "п'ятнадцятьма", "шістнадцятьма",
     "сімнадцятьма", "вісімнадцятьма", "дев'ятнадцятьма"},
    {"десятьом", "одинадцятьом", "дванадцятьом", "тринадцятьом", "чотирнадцятьом", "п'ятнадцятьом", "шістнадцятьом",
     "сімнадцятьом", "вісімнадцятьом", "дев'ятнадцятьом"},
    {"десяти", "одинадцяти", "дванадцяти", "тринадцяти", "чотирнадцяти", "п'ятнадцяти", "шістнадцяти", "сімнадцяти",
     "вісімнадцяти", "дев'ятнадцяти"},
}};
// Index 2 to 9.
constexpr std::array<Words, 5> TENS = {{
    {"", "", "двадцять", "тридцять", "сорок", "п'ятдесят", "шістдесят", "сімдесят", "вісімдесят", "дев'яносто"},
    {"", "", "двадцяти", "тридцяти", "сорока", "п'ятдесяти", "шістдесяти", "сімдесяти", "вісімдесяти", "дев'яноста"},
    {"", "", "двадцятьма", "тридцятьма", "сорока", "п'ятдесятьма", "шістдесятьма", "сімдесятьма", "вісімдесятьма",
     "дев'яноста"},
    {"", "", "двадцятьом", "тридцятьом", "сорока", "п'ятдесятьом", "шістдесятьом", "сімдесятьом", "вісімдесятьом",
     "дев'яноста"},
    {"", "", "двадцяти", "тридцяти", "сорока", "п'ятдесяти", "шістдесяти", "сімдесяти", "вісімдесяти", "дев'яноста"},
}};
// Index 1 to 9.
constexpr std::array<Words, 5> HUNDREDS = {{
    {"", "сто", "двісті", "триста", "чотириста", "п'ятсот", "шістсот", "сімсот", "вісімсот", "дев'ятсот"},
    {"", "ста", "двохсот", "трьохсот", "чотирьохсот", "п'ятисот", "шестисот", "семисот", "восьмисот", "дев'ятисот"},
    {"", "ста", "двомастами", "трьомастами", "чотирмастами", "п'ятьмастами", "шістьмастами", "сімомастами",
     "вісьмомастами", "дев'ятьмастами"},
    {"", "ста", "двомстам", "трьомстам", "чотирьомстам", "п'ятистам", "шестистам", "семистам", "восьмистам",
     "дев'ятистам"},
    {"", "ста", "двохстах", "трьохстах", "чотирьохстах", "п'ятистах", "шестистах", "семистах", "восьмистах",
     "дев'ятистах"},
}};
// Feminine one and two, by case.
constexpr std::array<std::array<std::string_view, 3>, 5> FEMININE = {{
    {"", "одна", "дві"},
    {"", "однієї", "двох"},
    {"", "однією", "двома"},
    {"", "одній", "двом"},
    {"", "одній", "двох"},
}};

// Thousand, million, billion, trillion, quadrillion; each by case, then count form.
using Forms = std::array<std::array<std::string_view, 3>, 5>;
// The last index is a Count, so the columns must stay in the order ONE, FEW, MANY: тисяча, тисячі,
// тисяч. The row order matters too: in_case takes row s for the power 1000^(s+1), and
// SCALE_ABBREVIATIONS refers to rows by number.
constexpr std::array<Forms, 5> SCALES = {{
    {{{"тисяча", "тисячі", "тисяч"},
      {"тисячі", "тисяч", "тисяч"},
      {"тисячею", "тисячами", "тисячами"},
      {"тисячі", "тисячам", "тисячам"},
      {"тисячі", "тисячах", "тисячах"}}},
    {{{"мільйон", "мільйони", "мільйонів"},
      {"мільйона", "мільйонів", "мільйонів"},
      {"мільйоном", "мільйонами", "мільйонами"},
      {"мільйону", "мільйонам", "мільйонам"},
      {"мільйоні", "мільйонах", "мільйонах"}}},
    {{{"мільярд", "мільярди", "мільярдів"},
      {"мільярда", "мільярдів", "мільярдів"},
      {"мільярдом", "мільярдами", "мільярдами"},
      {"мільярду", "мільярдам", "мільярдам"},
      {"мільярді", "мільярдах", "мільярдах"}}},
    {{{"трильйон", "трильйони", "трильйонів"},
      {"трильйона", "трильйонів", "трильйонів"},
      {"трильйоном", "трильйонами", "трильйонами"},
      {"трильйону", "трильйонам", "трильйонам"},
      {"трильйоні", "трильйонах", "трильйонах"}}},
    {{{"квадрильйон", "квадрильйони", "квадрильйонів"},
      {"квадрильйона", "квадрильйонів", "квадрильйонів"},
      {"квадрильйоном", "квадрильйонами", "квадрильйонами"},
      {"квадрильйону", "квадрильйонам", "квадрильйонам"},
      {"квадрильйоні", "квадрильйонах", "квадрильйонах"}}},
}};

// Picks the noun form from the last two digits. The teens are tested first because 11 to 14 would
// otherwise follow their last digit: 21 is ONE and 22 FEW, but 11, 12 and 112 are MANY. Zero and
// round tens are MANY as well.
Count group_count(unsigned g) {
    if (g % 100 >= 10 && g % 100 <= 19) {
        return MANY;
    }
    const unsigned u = g % 10;
    return u == 1 ? ONE : (u >= 2 && u <= 4 ? FEW : MANY);
}

// Puts the blank before the word and not after it, so the result never needs trimming, whichever
// groups turn out to be silent.
void append_word(std::string & out, std::string_view word) {
    if (!out.empty()) {
        out.push_back(' ');
    }
    out.append(word);
}

// The words of one group below a thousand.
void append_group(std::string & out, unsigned g, bool feminine, int c) {
    if (g >= 100) {
        append_word(out, HUNDREDS[c][g / 100]);
    }
    const unsigned r = g % 100;
    // Ten to nineteen are one word, which ends the group: 215 gives двісті п'ятнадцять, with no
    // separate tens and units.
    if (r >= 10 && r <= 19) {
        append_word(out, TEENS[c][r - 10]);
        return;
    }
    if (r >= 20) {
        append_word(out, TENS[c][r / 10]);
    }
    const unsigned u = r % 10;
    // A zero unit is silent, so 20 is just двадцять. The word нуль comes from in_case, for the
    // value zero as a whole.
    if (u != 0) {
        // Gender shows in one and two alone: 21 is двадцять одна in the feminine, 23 is двадцять
        // три in both. The bound of two also keeps the index inside FEMININE, whose rows have
        // three entries.
        append_word(out, feminine && u <= 2 ? FEMININE[c][u] : UNITS[c][u]);
    }
}

// The words of `digits` in the case `c`, as number() says.
std::optional<std::string> in_case(std::string_view digits, bool feminine, int c) {
    // Eighteen digits are six groups of three, which is what the five scales and the last group
    // can name, and the value fits 64 bits. A leading zero is refused because the cardinal would
    // lose it; a single "0" is let through.
    if (digits.empty() || digits.size() > 18 || !common::all_ascii_digits(digits) ||
        (digits[0] == '0' && digits.size() > 1)) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (const char d : digits) {
        v = v * 10 + static_cast<uint64_t>(d - '0');
    }
    // The loop below skips groups of zero and would return an empty string for the value zero.
    if (v == 0) {
        return std::string(UNITS[c][0]);
    }
    std::string out;
    out.reserve(digits.size() * 10);
    // Starts at 10^15, the scale of row 4 (quadrillion), and drops by a thousand a step, so s = -1
    // meets a scale of 1, the group without a scale word. For 2005 the groups are 2 at s = 0 and 5
    // at s = -1: дві тисячі п'ять. Row count and starting scale have to change together.
    uint64_t scale = 1000000000000000ULL;
    for (int s = 4; s >= -1; --s, scale /= 1000) {
        const unsigned g = static_cast<unsigned>(v / scale % 1000);
        // An empty group says neither its number nor its scale: 1000005 is один мільйон п'ять,
        // without a word for thousands.
        if (g == 0) {
            continue;
        }
        // The gender belongs to the word that follows the group. Thousands are feminine whatever
        // the caller asks, the larger scales masculine, and the last group takes the caller's
        // gender: 1001 in the masculine is одна тисяча один.
        append_group(out, g, s == -1 ? feminine : s == 0, c);
        if (s >= 0) {
            append_word(out, SCALES[s][c][group_count(g)]);
        }
    }
    return out;
}

}  // namespace

// Reads at most the last two digits, which is as much as group_count looks at, so a number of any
// length cannot overflow: "1011" is judged as 11 and gives MANY. The text must be ASCII digits, as
// they are not checked here; an empty one counts as zero and gives MANY.
Count count_form(std::string_view digits) {
    unsigned g = 0;
    for (size_t i = digits.size() >= 2 ? digits.size() - 2 : 0; i < digits.size(); ++i) {
        g = g * 10 + static_cast<unsigned>(digits[i] - '0');
    }
    return group_count(g);
}

std::optional<std::string> number(std::string_view digits, bool feminine, bool genitive) {
    return in_case(digits, feminine, genitive ? 1 : 0);
}

std::optional<std::string> instrumental(std::string_view digits, bool feminine) {
    return in_case(digits, feminine, 2);
}

// Takes no gender, unlike its neighbours: the last group is always masculine, so 1 is одному.
std::optional<std::string> dative(std::string_view digits) {
    return in_case(digits, false, 3);
}

std::optional<std::string> locative(std::string_view digits, bool feminine) {
    return in_case(digits, feminine, 4);
}

// Gives the bare digits of a plain or grouped number: "1 250" and "1.250" both become "1250".
// Plain digits come back as written, leading zeros included, and it is left to number() to refuse
// those.
std::optional<std::string> ungrouped(std::string_view text) {
    if (common::all_ascii_digits(text)) {
        // Sixteen digits or more without groups are a code.
        return text.size() > 15 ? std::nullopt : std::optional<std::string>(text);
    }
    std::string joined;
    size_t pieces = 0;
    size_t at = 0;
    while (true) {
        size_t end = at;
        // A group ends at a blank, a dot or a no-break space. The separators are not compared with
        // each other, so one number may mix them.
        while (end < text.size() && text[end] != ' ' && text[end] != '.' &&
               text.substr(end, common::NBSP.size()) != common::NBSP) {
            ++end;
        }
        const std::string_view piece = text.substr(at, end - at);
        const bool first = pieces == 0;
        // The first group has one to three digits and no leading zero, the later ones exactly
        // three; "12.34" therefore fails. The counter is raised last in the condition, after
        // `first` was taken from it, and stops at six groups, the eighteen digits in_case can
        // speak.
        if (!common::only_ascii_digits(piece) || (first && (piece.size() > 3 || piece[0] == '0')) ||
            (!first && piece.size() != 3) || ++pieces > 6) {
            return std::nullopt;
        }
        joined.append(piece);
        if (end == text.size()) {
            break;
        }
        // The no-break space is stepped over by its whole encoded length, otherwise the next group
        // would begin inside the character.
        at = end + (text[end] == ' ' || text[end] == '.' ? 1 : common::NBSP.size());
    }
    if (pieces < 2) {
        return std::nullopt;
    }
    return joined;
}

// The entry for text that may have grouped digits; number() refuses separators, so callers choose
// between the two according to whether grouping is allowed.
std::optional<std::string> graph(std::string_view text, bool feminine, bool genitive) {
    const std::optional<std::string> digits = ungrouped(text);
    return digits ? number(*digits, feminine, genitive) : std::nullopt;
}

// The argument must be '0' to '9', since the difference is used as an index without a check.
std::string_view digit_word(char digit) {
    return UNITS[0][static_cast<size_t>(digit - '0')];
}

std::string digit_by_digit(std::string_view digits) {
    return common::digit_words(digits, UNITS[0]);
}

// Returns an empty view for anything but an ASCII letter, and add_power uses that as its test for
// a Latin letter.
std::string_view latin_name(char32_t c) {
    static constexpr std::array<std::string_view, 26> NAMES = {
        "ей", "бі", "сі", "ді", "і",  "еф", "джі", "ейч", "ай", "джей", "кей", "ель",    "ем",
        "ен", "оу", "пі", "кю", "ар", "ес", "ті",  "ю",   "ві", "дабл-ю", "ікс", "вай", "зед",
    };
    if (c >= 'a' && c <= 'z') {
        return NAMES[c - 'a'];
    }
    if (c >= 'A' && c <= 'Z') {
        return NAMES[c - 'A'];
    }
    return {};
}

bool is_ukrainian_letter(char32_t c) {
    // А to я without the Russian Ъ, Ы and Э, then Є, І, Ї, Ґ and the apostrophes.
    if (c >= 0x410 && c <= 0x44F) {
        // Capitals of this block lie 0x20 below their small letters, so folding lets one set of
        // exclusions serve both cases: 0x42B becomes 0x44B and is refused.
        const char32_t lower = c >= 0x430 ? c : c + 0x20;
        return lower != 0x44A && lower != 0x44B && lower != 0x44D;
    }
    // Both cases are listed because these letters lie outside the block above and its distance of
    // 0x20 does not hold for them.
    static constexpr std::u32string_view OTHERS = U"ЄєІіЇїҐґ'\u02BC\u2019";
    return OTHERS.find(c) != std::u32string_view::npos;
}

namespace {

// What was taken off the front of a number, and the cost its reading gets. The defaults mean that
// nothing was taken: empty words that can be joined on as they are, and a cost of 10.
struct Prefix {
    std::string spoken;  // with a blank after it
    int32_t     cost = 10;
};

// Drops an approximation sign and one blank after it.
Prefix strip_approximation(std::string_view & rest) {
    // The first sign that matches wins, and the caller's view is shortened in place, so what
    // follows sees the text without it.
    for (const auto & [sign, word] : APPROXIMATIONS) {
        if (common::starts_with(rest, sign)) {
            rest.remove_prefix(sign.size());
            if (common::starts_with(rest, " ")) {
                rest.remove_prefix(1);
            }
            return {std::string(word) + " ", -10};
        }
    }
    return {};
}

// Shortens the caller's view like strip_approximation and has to run after it, because the minus
// stands between the approximation sign and the digits. The result views a literal and stays valid
// after the return.
std::string_view strip_sign(std::string_view & rest) {
    return common::strip_minus(rest) ? "мінус " : "";
}

// The same bound as in ungrouped(), which refuses plain digits from sixteen on.
bool long_digit_string(std::string_view text) {
    return text.size() > 15 && common::all_ascii_digits(text);
}

// Tries each kind of dash by its first occurrence. A text with a second dash, such as "1-2-3",
// gets nothing, because the right side "2-3" is not a number.
void add_ranges(std::string_view text, std::vector<Reading> & out) {
    for (const std::string_view dash : {"-", "–", "—"}) {
        const size_t at = text.find(dash);
        if (at == std::string_view::npos) {
            continue;
        }
        // Two small numbers whose second is no larger are a score, read as with a colon:
        // *три до нуля*, not a range.
        const std::string_view a = text.substr(0, at), b = text.substr(at + dash.size());
        // One or two digits without a leading zero, except "0" itself. This also guarantees that
        // the conversions below get digits and cannot overflow.
        const auto small = [](std::string_view n) {
            return !n.empty() && n.size() <= 2 && common::all_ascii_digits(n) && (n == "0" || n[0] != '0');
        };
        // "3-0" is три до нуля and "5-5" п'ять до п'яти, with the left side in the nominative.
        // "100-50" is not small and stays a range.
        if (small(a) && small(b) && std::stoul(std::string(a)) >= std::stoul(std::string(b))) {
            const std::optional<std::string> left = graph(a, false, false);
            const std::optional<std::string> right = left ? graph(b, false, true) : std::nullopt;
            if (right) {
                out.push_back({*left + " до " + *right, 20});
            }
            // Leaves this dash even without a reading, so that a score is not offered as a range
            // too.
            continue;
        }
        // Both ends take the genitive after "від" and "до": "10-20" is від десяти до двадцяти. The
        // sides go through graph(), so grouped thousands are allowed.
        const std::optional<std::string> left = graph(a, false, true);
        const std::optional<std::string> right = left ? graph(b, false, true) : std::nullopt;
        if (right) {
            out.push_back({"від " + *left + " до " + *right, 20});
        }
    }
}

// The right side takes the genitive after "до" (*один до двох*); only a right side of
// exactly 1 would otherwise, and *один до два* is no Ukrainian.
void add_ratio(std::string_view text, std::vector<Reading> & out) {
    // Splits at the first colon; a second one stays in the right part, which then is no number, so
    // "1:2:3" gets no reading here.
    const size_t at = text.find(':');
    if (at == std::string_view::npos) {
        return;
    }
    const std::optional<std::string> left = graph(text.substr(0, at), false, false);
    const std::optional<std::string> right = left ? graph(text.substr(at + 1), false, true) : std::nullopt;
    if (right) {
        out.push_back({*left + " до " + *right, 20});
    }
}

void add_pressure(std::string_view text, std::vector<Reading> & out) {
    const size_t at = common::pressure_slash(text);
    // Zero stands for no match, as a slash at the very start would have no number before it.
    if (at == 0) {
        return;
    }
    // Goes through number(), so grouped digits are refused, and both sides stay nominative: 120
    // and 80 give сто двадцять на вісімдесят.
    const std::optional<std::string> a = number(text.substr(0, at), false, false);
    const std::optional<std::string> b = a ? number(text.substr(at + 1), false, false) : std::nullopt;
    if (b) {
        out.push_back({*a + " на " + *b, 0});
    }
}

void add_comma_list(std::string_view text, std::vector<Reading> & out) {
    std::string words;
    size_t pieces = 0;
    for (size_t at = 0;; ++pieces) {
        // Without a further comma find() returns npos, and the minimum turns that into the end of
        // the text, which closes the last piece.
        const size_t end = std::min(text.find(',', at), text.size());
        const std::string_view piece = text.substr(at, end - at);
        // At most three characters a piece, so the members of a list are below a thousand. One bad
        // or empty piece, as in "1,,2", drops the list as a whole.
        const std::optional<std::string> w = piece.size() <= 3 ? graph(piece, false, false) : std::nullopt;
        if (!w || piece.empty()) {
            return;
        }
        words += (pieces == 0 ? "" : ", ") + *w;
        if (end == text.size()) {
            // The break skips the increment in the loop header, so the last piece is counted here.
            ++pieces;
            break;
        }
        at = end + 1;
    }
    // Two pieces are left out since "3,5" may be a decimal; "1,2,3" is один, два, три.
    if (pieces >= 3) {
        out.push_back({words, 15});
    }
}

// Ties a written scale to its noun and to the gender the number before it needs: "2 тис" is дві
// тисячі, "2 млн" два мільйони.
struct Scale {
    std::string_view abbreviation;
    bool             feminine;
    // A reference and not a copy, so an entry must be bound to something that outlives it, as the
    // static table does.
    const Forms &    forms;  // of SCALES
};

// "10k підписників", "2M переглядів": a small "k" and a capital "M" are scales too.
const std::array<Scale, 10> SCALE_ABBREVIATIONS = {{
    {"млн.", false, SCALES[1]},
    {"млн", false, SCALES[1]},
    {"тис.", true, SCALES[0]},
    {"тис", true, SCALES[0]},
    {"млрд.", false, SCALES[2]},
    {"млрд", false, SCALES[2]},
    {"трлн.", false, SCALES[3]},
    {"трлн", false, SCALES[3]},
    {"k", true, SCALES[0]},
    {"M", false, SCALES[1]},
}};

std::optional<std::string> scale_reading(std::string_view text, const Scale & s, bool genitive) {
    // The text has to be longer than the abbreviation: a scale without a number before it has no
    // reading.
    if (text.size() <= s.abbreviation.size() || !common::ends_with(text, s.abbreviation)) {
        return std::nullopt;
    }
    std::string_view n = text.substr(0, text.size() - s.abbreviation.size());
    if (common::ends_with(n, " ")) {
        n.remove_suffix(1);
    }
    // The number must be plain digits after one optional blank is removed; grouped digits before a
    // scale are refused here.
    const std::optional<std::string> w = number(n, s.feminine, genitive);
    // count_form() needs digits, and n is known to be digits once number() has accepted it. "5
    // млн" gives п'ять мільйонів, and in the genitive "2 млн" gives двох мільйонів.
    return w ? std::optional<std::string>(*w + " " + std::string(s.forms[genitive ? 1 : 0][count_form(n)]))
             : std::nullopt;
}

void add_scales(std::string_view text, std::vector<Reading> & out) {
    // Needs no break: the forms with and without a dot cannot both end the same text, so at most
    // one entry matches.
    for (const Scale & s : SCALE_ABBREVIATIONS) {
        if (std::optional<std::string> w = scale_reading(text, s, false)) {
            out.push_back({std::move(*w), 5});
        }
    }
}

// Names a letter as in mathematics and falls back to latin_name(). Setting bit 0x20 folds ASCII
// capitals onto small letters. The two namings differ for a, b, c and y, while x and z sound the
// same in both.
std::string_view variable_name(char32_t c) {
    switch (c | 0x20) {
        case 'a': return "а";
        case 'b': return "б";
        case 'c': return "це";
        case 'x': return "ікс";
        case 'y': return "ігрек";
        case 'z': return "зед";
        default: return latin_name(c);
    }
}

std::optional<std::string> exponent_words(std::string_view e) {
    if (e == "2") {
        return "квадрат";
    }
    if (e == "3") {
        return "куб";
    }
    // A signed 2 or 3 reads like any other signed exponent: *ікс в степені мінус два*.
    const std::string_view sign = strip_sign(e);
    // Counted after the sign is off, so four digits are allowed with a minus as well as without.
    if (e.size() > 4) {
        return std::nullopt;
    }
    const std::optional<std::string> n = number(e, false, false);
    return n ? std::optional<std::string>("в степені " + std::string(sign) + *n) : std::nullopt;
}

void add_power(std::string_view text, std::vector<Reading> & out) {
    std::string_view base;
    std::string_view exponent;
    if (const size_t caret = text.find('^'); caret != std::string_view::npos) {
        base = text.substr(0, caret);
        exponent = text.substr(caret + 1);
    } else if (text.size() >= 2 && (common::ends_with(text, "²") || common::ends_with(text, "³"))) {
        // Both superscript characters take two bytes in UTF-8; the exponent is then handed on as a
        // plain digit, like one written after a caret.
        base = text.substr(0, text.size() - 2);
        exponent = common::ends_with(text, "²") ? "2" : "3";
    } else {
        return;
    }
    if (base.empty()) {
        return;
    }
    size_t i = 0;
    const char32_t c = text::next_char(base, i);
    // The base must be exactly one character, counted in code points and not bytes, since a
    // Cyrillic letter takes two bytes.
    if (i != base.size()) {
        return;
    }
    const std::string_view spelled = latin_name(c);
    std::string name;
    if (!spelled.empty()) {
        name = std::string(variable_name(c));
    } else if (base == "м" && (exponent == "2" || exponent == "3")) {
        // A metre's sign alone is its unit: «5 л на м²» на квадратний метр.
        out.push_back({exponent == "2" ? "квадратний метр" : "кубічний метр", 100});
        return;
    } else if (is_ukrainian_letter(c)) {
        name = std::string(base);
    } else {
        return;
    }
    const std::optional<std::string> e = exponent_words(exponent);
    if (!e) {
        return;
    }
    out.push_back({name + " " + *e, 100});
    // Offers the alphabet name beside the mathematical one where they differ: "y²" gives ігрек
    // квадрат and вай квадрат at the same cost, "x²" only ікс квадрат.
    if (!spelled.empty() && spelled != name) {
        out.push_back({std::string(spelled) + " " + *e, 100});
    }
}

// A power in superscript digits after a number or two letters (one letter is add_power's):
// 10²³ десять в степені двадцять три, 10⁻¹⁹ десять в степені мінус дев'ятнадцять, 10² десять у
// квадраті, mc² ем це квадрат.
void add_superscript_power(std::string_view text, std::vector<Reading> & out) {
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(text));
    const bool letters = p && p->base.size() == 2 && common::power_variable(p->base);
    std::optional<std::string> base;
    if (letters) {
        base = variable_names(p->base);
    } else if (p && common::all_ascii_digits(p->base)) {
        base = number(p->base, false, false);
    }
    const std::optional<std::string> e =
        base ? exponent_words(p->minus ? "-" + p->exponent : p->exponent) : std::nullopt;
    // An empty result covers a text that is no such power, a base that has no reading and an
    // exponent that is too long. Past this point p and base are both set.
    if (!e) {
        return;
    }
    // A number squared or cubed is read with "у": 10² is десять у квадраті. Letters keep the bare
    // noun, as in ем це квадрат, and a negative exponent keeps "в степені".
    const bool small = !letters && !p->minus && (p->exponent == "2" || p->exponent == "3");
    out.push_back({*base + " " + (small ? (p->exponent == "2" ? "у квадраті" : "у кубі") : *e), 100});
}

}  // namespace

std::string variable_names(std::string_view letters) {
    std::string words;
    for (const char c : letters) {
        // Works byte by byte, so the letters must be ASCII: "mc" gives ем це. The cast keeps a
        // byte above 0x7F from turning into a huge code point where char is signed.
        words.append(words.empty() ? "" : " ").append(variable_name(static_cast<unsigned char>(c)));
    }
    return words;
}

std::optional<std::string> formula(std::string_view text) {
    // Loaded at the first call and kept for the later ones, so the table is not read again for
    // each formula.
    static const std::vector<std::vector<std::string>> ELEMENTS = common::tab_rows("uk-elements.tsv");
    // A count that number() refuses, for example one with a leading zero, stays in the words as
    // its written digits.
    return common::marked_formula_words(
        text, [](const std::string & count) { return number(count, false, false).value_or(count); },
        [](const std::string & symbol) { return common::element_words(ELEMENTS, symbol, variable_names); }, "плюс",
        "мінус");
}

std::optional<std::string> scaled(std::string_view text, bool genitive) {
    for (const Scale & s : SCALE_ABBREVIATIONS) {
        if (std::optional<std::string> w = scale_reading(text, s, genitive)) {
            return w;
        }
    }
    return std::nullopt;
}

// Reads a single number with an optional approximation sign and minus. The order of the tests
// matters: long codes come before graph(), which would accept up to fifteen plain digits as a
// cardinal, and leading zeros after it, because it refuses them.
std::optional<Reading> basic(std::string_view text) {
    std::string_view rest = text;
    const Prefix prefix = strip_approximation(rest);
    const std::string_view sign = strip_sign(rest);
    const auto reading = [&](const std::string & words) {
        return Reading{prefix.spoken + std::string(sign) + words, prefix.cost};
    };
    // Written zeros are spoken: a code 007 or a number 0501234567 read as *сім* or as a
    // cardinal would not be the digits written; thirteen digits and more unspaced are a code
    // too, a waybill's or an account's ("20450012345678"), no sum ("100000000000 гривень").
    if (common::only_ascii_digits(rest) && rest.size() >= 13) {
        return reading(digit_by_digit(rest));
    }
    if (const std::optional<std::string> w = graph(rest, false, false)) {
        return reading(*w);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    // A lone "0" was already answered by graph() as нуль, so this is for longer texts: 007 becomes
    // нуль нуль сім. The check for empty text above makes reading the first character valid.
    if (common::only_ascii_digits(rest) && rest[0] == '0') {
        return reading(digit_by_digit(rest));
    }
    return std::nullopt;
}

std::optional<std::string> superscript_power(std::string_view text) {
    std::vector<Reading> out;
    add_superscript_power(text, out);
    // At most one reading is added, so the first is the whole result and its cost can be dropped.
    return out.empty() ? std::nullopt : std::optional<std::string>(out[0].words);
}

// Collects candidates instead of stopping at the first, and the result may be empty. The helpers
// below get the full text, not the stripped one, and each checks its own shape.
std::vector<Reading> classify(std::string_view text) {
    std::vector<Reading> out;
    if (std::optional<Reading> r = basic(text)) {
        out.push_back(std::move(*r));
    }
    // basic() strips its own view of the text, so the signs are taken off again here.
    std::string_view rest = text;
    const Prefix prefix = strip_approximation(rest);
    const std::string_view sign = strip_sign(rest);
    if (long_digit_string(rest)) {
        out.push_back({prefix.spoken + std::string(sign) + digit_by_digit(rest), prefix.cost});
    }
    add_ranges(text, out);
    add_ratio(text, out);
    add_pressure(text, out);
    add_comma_list(text, out);
    add_scales(text, out);
    add_power(text, out);
    add_superscript_power(text, out);
    // Comes last so that the letter-and-digit readings stand after the numeric ones in the vector.
    append_alphanumeric(text, out);
    return out;
}

}  // namespace talvex_textnorm::lang::uk::cardinal
