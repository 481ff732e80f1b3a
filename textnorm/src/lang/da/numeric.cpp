/*
 * Turns short Danish text holding figures into spoken words, either as one reading or as a list of
 * readings that each carry a cost. Text is first cut into string views at a sign, separator or
 * operator, and the pieces are then worded by number, digits or ordinal, which return nullopt for
 * what they can't read. A reading is added only when all its pieces have words, so text that fits
 * no form yields an empty result rather than an error. cardinal tries the integer, power,
 * equation, operator and unit forms on the same text, while the decimal functions share
 * decimal_parts. Nothing is kept between calls, and the tables are constant.
 */
#include "numeric.h"

#include "../common.h"

#include "../../text.h"

#include <array>

namespace talvex_textnorm::lang::da::numeric {

namespace {

// Indexed by the value itself. Slot 0 only keeps the index aligned, since ordinal turns zero away
// before the lookup.
constexpr std::array<std::string_view, 20> ORDINALS = {
    "",         "første",   "anden",     "tredje",     "fjerde",    "femte",    "sjette",
    "syvende",  "ottende",  "niende",    "tiende",     "ellevte",   "tolvte",   "trettende",
    "fjortende", "femtende", "sekstende", "syttende",  "attende",   "nittende"};
// Indexed by the tens digit. Slots 0 and 1 are unreachable because values up to 19 come from
// ORDINALS.
constexpr std::array<std::string_view, 10> TENS_ORDINALS = {
    "", "", "tyvende", "tredivte", "fyrrende", "halvtredsindstyvende", "tresindstyvende",
    "halvfjerdsindstyvende", "firsindstyvende", "halvfemsindstyvende"};

struct Sign {
    std::string_view mark;
    std::string_view words;
};

// The words end in a blank because callers put them straight in front of the number words.
constexpr std::array<Sign, 6> SIGNS = {{
    {"-", "minus "},
    {"\u2212", "minus "},
    {"~", "cirka "},
    {"\u00B1", "plus-minus "},
    {"+", "plus "},
    {"\u2248", "cirka "},
}};

struct Operator {
    std::string_view mark;
    std::string_view words;
};

// The words carry their own blanks, so append_two_operands joins them to the operands as they are.
constexpr std::array<Operator, 12> OPERATORS = {{
    {"*", " gange "},
    {"x", " gange "},
    {"\u00D7", " gange "},
    {"+", " plus "},
    {"-", " minus "},
    {"\u2212", " minus "},
    {"/", " divideret med "},
    {"\u00F7", " divideret med "},
    {":", " til "},
    {"=", " er lig med "},
    {"\u2013", " til "},
    {"\u2014", " til "},
}};

// Here the words have no blanks, because append_equation adds them. The range dashes, ":" and "="
// are left out, so an equation with one of them between its left operands gets no reading.
constexpr std::array<Operator, 8> EQUATION_OPERATORS = {{
    {"*", "gange"},
    {"x", "gange"},
    {"\u00D7", "gange"},
    {"+", "plus"},
    {"-", "minus"},
    {"\u2212", "minus"},
    {"/", "divideret med"},
    {"\u00F7", "divideret med"},
}};

constexpr std::string_view UNIT_LETTERS = "GgKkDd";

// The operator of `table` whose mark stands at byte `at` of `text`.
template <size_t N>
const Operator * operator_at(const std::array<Operator, N> & table, std::string_view text, size_t at) {
    // Every mark is one of these bytes or begins with the lead byte of ×, ÷ or the dashes.
    if (std::string_view("*x+-/:=\xC3\xE2").find(text[at]) == std::string_view::npos) {
        // A new mark in either table must also have its first byte in the list above, or it is
        // turned away here before the table is searched.
        return nullptr;
    }
    for (const Operator & op : table) {
        // compare clamps at the end of the text, so a multi-byte mark that is cut short doesn't
        // match.
        if (text.compare(at, op.mark.size(), op.mark) == 0) {
            return &op;
        }
    }
    return nullptr;
}

// "/" as an operator needs a blank on each side.
bool spaced_slash(std::string_view text, size_t at, size_t length) {
    // Both ends are bounds-checked before the neighbour is read, so a slash at the very start or
    // end counts as unspaced. "6 / 2" passes and "6/2" does not.
    return at > 0 && text[at - 1] == ' ' && at + length < text.size() && text[at + length] == ' ';
}

// Reads "x^2" as "x i anden": the base, then the exponent as an ordinal.
void append_power(std::string_view text, std::vector<Scored> & out) {
    const size_t caret = text.find('^');
    if (caret == std::string_view::npos) {
        return;
    }
    const std::string_view exponent = text.substr(caret + 1);
    const std::optional<std::string> nth = ordinal(exponent);
    const std::optional<uint64_t> value = unsigned_value(exponent, 1ULL << 32);
    // ordinal refuses a leading zero or "+", so "x^02" gets no reading even though unsigned_value
    // accepts the digits. Exponents outside 2 to 10 are dropped as well.
    if (!nth || !value || *value < 2 || *value > 10) {
        return;
    }
    const std::string_view base = text.substr(0, caret);
    std::optional<std::string> base_words = number(base, false);
    // A base that is no number may still be one of these single letters, which is then kept as
    // written.
    if (!base_words && base.size() == 1 && std::string_view("abnxyz").find(base[0]) != std::string_view::npos) {
        base_words = std::string(base);
    }
    if (base_words) {
        out.push_back({*base_words + " i " + *nth, 0.05});
    }
}

// Handles "a op b = c". For "2 + 3 = 5" the left side is "2 + 3", number_span gives 2, and the
// operator is found at that byte. A left side without an operator, as in "5 = 5", adds nothing
// here and is read by append_two_operands.
void append_equation(std::string_view text, std::vector<Scored> & out) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    // Only one blank is dropped on each side of a mark. With a doubled blank one stays behind,
    // number sees an empty group there, and the equation is refused.
    const std::optional<std::string> right = number(drop_start_space(text.substr(equals + 1)), false);
    if (!right) {
        return;
    }
    const std::string_view left = drop_end_space(text.substr(0, equals));
    if (left.empty()) {
        return;
    }
    // The first operand is a number, so the operator can only stand right after its span.
    const size_t at = number_span(left);
    // A span of 0 means the left side doesn't open with a figure, for instance because of a sign.
    // A span of the full length means no operator follows.
    if (at > 0 && at < left.size()) {
        const Operator * op = operator_at(EQUATION_OPERATORS, left, at);
        if (op == nullptr || (op->mark == "/" && !spaced_slash(left, at, 1))) {
            return;
        }
        const std::optional<std::string> a = number(drop_end_space(left.substr(0, at)), false);
        const std::optional<std::string> b = number(drop_start_space(left.substr(at + op->mark.size())), false);
        if (a && b) {
            out.push_back({*a + " " + std::string(op->words) + " " + *b + " er lig med " + *right, 0.05});
        }
    }
}

// One text can give several readings. "10-12" yields the numbers side by side at 0.0, with "til"
// at 0.1 and with "minus" at 0.05; an en dash gives the first two and an em dash only "til".
void append_two_operands(std::string_view text, std::vector<Scored> & out) {
    // The first operand is a number, so the operator can only stand right after its span
    // (no operator mark is a character a number is written with).
    const size_t at = number_span(text);
    if (at > 0 && at < text.size()) {
        const Operator * op = operator_at(OPERATORS, text, at);
        if (op == nullptr || (op->mark == "/" && !spaced_slash(text, at, 1))) {
            return;
        }
        // All blanks around the operator go, unlike in append_equation, because number would take
        // a leftover blank for a group separator.
        const std::string_view a_text = trim_end(text.substr(0, at));
        const std::string_view b_text = trim_start(text.substr(at + op->mark.size()));
        // With ":" both operands are worded in the common gender, with other operators they are
        // not.
        const std::optional<std::string> a = number(a_text, op->mark == ":");
        const std::optional<std::string> b = a ? number(b_text, op->mark == ":") : std::nullopt;
        if (!b) {
            return;
        }
        const bool hyphen = op->mark == "-";
        const bool en_dash = op->mark == "\u2013";
        const bool em_dash = op->mark == "\u2014";
        // Small numbers, or larger ones running down (a score of 102-98, a model 747-400), read
        // side by side.
        if ((hyphen || en_dash) && ((a_text.size() <= 2 && b_text.size() <= 2) || common::is_score(a_text, b_text))) {
            out.push_back({*a + " " + *b, 0.0});
        }
        if (hyphen || en_dash || em_dash) {
            out.push_back({*a + " til " + *b, 0.1});
        }
        // The two dashes already have their "til" reading from above, so adding their table words
        // would repeat it.
        if (!en_dash && !em_dash) {
            out.push_back({*a + std::string(op->words) + *b, 0.05});
        }
    }
}

// Reads text such as "1.2.3" piece by piece with "punktum" between. One unreadable or empty piece
// drops the whole reading, so two stops in a row or a stop at the end give nothing.
void append_dotted_groups(std::string_view text, std::vector<Scored> & out) {
    if (std::count(text.begin(), text.end(), '.') < 2) {
        return;
    }
    std::string words;
    size_t from = 0;
    for (;;) {
        const size_t dot = text.find('.', from);
        // On the last piece dot is npos, and the oversized count is clamped by substr to the rest
        // of the text.
        const std::optional<std::string> piece = number(text.substr(from, dot - from), false);
        if (!piece) {
            return;
        }
        if (!words.empty()) {
            words += " punktum ";
        }
        words += *piece;
        if (dot == std::string_view::npos) {
            break;
        }
        from = dot + 1;
    }
    out.push_back({std::move(words), 0.0});
}

// The fraction of a decimal: "14" as its two digits, short values below twenty as a
// number, everything else digit by digit.
std::optional<std::string> fraction_words(std::string_view fraction) {
    // This must come before the test for a leading 1 below, which would otherwise read "14" as one
    // number.
    if (fraction == "14") {
        return std::string("en fire");
    }
    if (fraction.size() == 1) {
        return fraction == "0" ? digits(fraction) : number(fraction, false);
    }
    if (fraction.size() == 2 && fraction[0] == '1') {
        return number(fraction, false);
    }
    return digits(fraction);
}

// The parts of a decimal: sign words, integer text, fraction text and the separator's cost.
struct DecimalParts {
    // Holds the words from SIGNS with their trailing blank, or nothing when the text had no sign.
    std::string_view sign;
    // This and the fraction are views into the caller's text, so the parts must not outlive it.
    std::string_view whole;
    std::string_view fraction;
    double           cost;
};

std::optional<DecimalParts> decimal_parts(std::string_view text) {
    const std::optional<std::string_view> sign = strip_sign(text);
    // A comma after full stops that group the thousands is the decimal mark ("1.812,34").
    const size_t comma = text.find(',');
    // In "1.812,34" the first stop is before the comma, so the comma at byte 5 splits the text
    // into "1.812" and "34". Otherwise the first stop or comma is the mark.
    const size_t mark = comma != std::string_view::npos && text.find('.') < comma ? comma : text.find_first_of(".,");
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view fraction = text.substr(mark + 1);
    // "1.000" is refused because three zeros after a stop read as a thousands group; with a comma,
    // "1,000" passes.
    if (!common::only_ascii_digits(fraction) || (text[mark] == '.' && fraction == "000")) {
        return std::nullopt;
    }
    return DecimalParts{sign.value_or(""), text.substr(0, mark), fraction, text[mark] == '.' ? 0.5 : 0.0};
}

}  // namespace

// Removes at most one mark and moves the caller's view past it. When no mark matches, the view
// stays unchanged.
std::optional<std::string_view> strip_sign(std::string_view & text) {
    for (const Sign & sign : SIGNS) {
        if (common::starts_with(text, sign.mark)) {
            text.remove_prefix(sign.mark.size());
            return sign.words;
        }
    }
    return std::nullopt;
}

std::string_view trim_end(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view trim_start(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view drop_end_space(std::string_view text) {
    return common::ends_with(text, " ") ? text.substr(0, text.size() - 1) : text;
}

std::string_view drop_start_space(std::string_view text) {
    return common::starts_with(text, " ") ? text.substr(1) : text;
}

// Accepts one leading "+". The limit is exclusive: with 1000000 the largest result is 999999.
std::optional<uint64_t> unsigned_value(std::string_view text, uint64_t limit) {
    if (common::starts_with(text, "+")) {
        text.remove_prefix(1);
    }
    if (!common::only_ascii_digits(text)) {
        return std::nullopt;
    }
    uint64_t v = 0;
    for (char c : text) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
        // Testing after each digit keeps the value below the limit before the next multiplication,
        // so long input stops early instead of wrapping around with the limits used here.
        if (v >= limit) {
            return std::nullopt;
        }
    }
    return v;
}

// Takes plain digits or groups split by one kind of separator, so "1.812" and "1 812" both become
// "1812". The flag is handed on to append_long_integer.
std::optional<std::string> number(std::string_view text, bool common_gender) {
    // At most 18 digits in six groups, or 15 ungrouped: longer text, or text that does not
    // open with a digit, reads as no number.
    constexpr size_t MAX_NUMBER_BYTES = 18 + 5;
    constexpr size_t MAX_UNGROUPED_DIGITS = 15;
    if (text.empty() || text.size() > MAX_NUMBER_BYTES || !common::is_ascii_digit(static_cast<unsigned char>(text[0]))) {
        return std::nullopt;
    }
    // A stop wins over a blank. Mixed text such as "1.000 000" then fails, because the blank ends
    // up inside a group.
    const char mark = text.find('.') != std::string_view::npos ? '.'
                      : text.find(' ') != std::string_view::npos ? ' '
                                                                  : '\0';
    std::string joined;
    if (mark == '\0') {
        if (text.size() > MAX_UNGROUPED_DIGITS) {
            return std::nullopt;
        }
        // Only the first byte and the length have been checked on this path; the other characters
        // are left to append_long_integer.
        joined = std::string(text);
    } else {
        size_t from = 0;
        for (;;) {
            const size_t at = text.find(mark, from);
            const std::string_view group = text.substr(from, at == std::string_view::npos ? at : at - from);
            const bool first = from == 0;
            // The first group has one to three digits and later ones exactly three, so "12.34" is
            // no number here. It can still be read by decimal.
            if (!common::only_ascii_digits(group) || (first ? group.size() > 3 : group.size() != 3)) {
                return std::nullopt;
            }
            joined += group;
            if (at == std::string_view::npos) {
                break;
            }
            from = at + 1;
        }
    }
    std::string words;
    if (!append_long_integer(words, joined, common_gender)) {
        return std::nullopt;
    }
    return words;
}

// Counts blanks too, so in "2 + 3" the span is 2 and ends right at the operator. A comma ends it,
// which keeps decimal operands out of the operator readings.
size_t number_span(std::string_view text) {
    return std::min(text.find_first_not_of("0123456789. "), text.size());
}

// Empty text gives an empty string, not nullopt. Only a character that isn't a digit fails.
std::optional<std::string> digits(std::string_view text) {
    std::string words;
    words.reserve(text.size() * 5);
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (!words.empty()) {
            words += ' ';
        }
        write_under_thousand(words, static_cast<uint16_t>(c - '0'), false);
    }
    return words;
}

// The sign is stripped from a copy of the view, for the plain number only. The append helpers get
// the full text, where a leading sign makes them add nothing.
std::vector<Scored> cardinal(std::string_view text) {
    std::vector<Scored> out;
    std::string_view rest = text;
    const std::optional<std::string_view> sign = strip_sign(rest);
    if (std::optional<std::string> words = number(rest, false)) {
        out.push_back({std::string(sign.value_or("")) + *words, 0.0});
    }
    if (!sign && rest.size() > 1 && common::all_ascii_digits(rest)) {
        out.push_back({*digits(rest), 1.5});
        if (rest[0] == '0') {
            // For "007" this is 2, giving "nul nul " and the words for 7. In text of zeros only,
            // nothing is left for number and this reading is skipped.
            const size_t zeros = std::min(rest.find_first_not_of('0'), rest.size());
            if (const std::optional<std::string> words = number(rest.substr(zeros), false)) {
                std::string spoken;
                for (size_t i = 0; i < zeros; ++i) {
                    spoken += "nul ";
                }
                out.push_back({spoken + *words, 1.5});
            }
        }
    }
    append_power(text, out);
    if (std::optional<std::string> words = scientific(text)) {
        out.push_back({std::move(*words), 0.0});
    }
    append_equation(text, out);
    append_two_operands(text, out);
    append_dotted_groups(text, out);
    for (char letter : UNIT_LETTERS) {
        if (!text.empty() && text.back() == letter) {
            // The letter must touch the number: in "5 G" the blank stays behind and number refuses
            // it.
            if (const std::optional<std::string> words = number(text.substr(0, text.size() - 1), false)) {
                out.push_back({*words + " " + letter, 0.0});
            }
        }
    }
    if (text == "CO2" || text == "co2") {
        out.push_back({std::string(text.substr(0, 2)) + " to", 0.0});
    }
    return out;
}

// Covers 1 to 999999. Leading zeros and "+" are refused up front because unsigned_value would let
// them through.
std::optional<std::string> ordinal(std::string_view text) {
    if (text.empty() || text[0] == '0' || text[0] == '+') {
        return std::nullopt;
    }
    const std::optional<uint64_t> parsed = unsigned_value(text, 1000000);
    if (!parsed || *parsed == 0) {
        return std::nullopt;
    }
    const uint64_t v = *parsed;
    if (v <= 19) {
        return std::string(ORDINALS[v]);
    }
    if (v <= 99) {
        if (v % 10 == 0) {
            return std::string(TENS_ORDINALS[v / 10]);
        }
        // Units come before tens: 45 is the word for 5, then "og", then "fyrrende".
        return *number(std::to_string(v % 10), true) + "og" + std::string(TENS_ORDINALS[v / 10]);
    }
    const bool thousands = v >= 1000;
    const uint64_t unit = thousands ? 1000 : 100;
    std::string head;
    // From 100 to 199 and from 1000 to 1999 the head has no counting word in front.
    if (v < 2 * unit) {
        head = thousands ? "tusind" : "hundrede";
    } else {
        head = *number(std::to_string(v / unit), false) + (thousands ? " tusind" : "hundrede");
    }
    const uint64_t r = v % unit;
    if (r == 0) {
        return head + (thousands ? "e" : "de");
    }
    // The remainder is below the unit and not zero, so the recursion ends and has a value. 1005
    // gives "tusind og femte", while 1234 joins "tusind" to the ordinal of 234 with a plain blank.
    return head + (thousands && r >= 100 ? " " : " og ") + *ordinal(std::to_string(r));
}

// Gives the single reading whose fraction follows fraction_words: "3,14" ends in "komma en fire"
// at cost 0.0, and "3.14" has the same words at 0.5.
std::optional<Scored> decimal(std::string_view text) {
    const std::optional<DecimalParts> parts = decimal_parts(text);
    if (!parts) {
        return std::nullopt;
    }
    const std::optional<std::string> whole = number(parts->whole, true);
    const std::optional<std::string> fraction = whole ? fraction_words(parts->fraction) : std::nullopt;
    if (!fraction) {
        return std::nullopt;
    }
    return Scored{std::string(parts->sign) + *whole + " komma " + *fraction, parts->cost};
}

// The fraction is read digit by digit, then also as one number if it has up to three digits and no
// leading zero. "2,25" gives both.
std::vector<Scored> decimal_alternatives(std::string_view text) {
    std::vector<Scored> out;
    const std::optional<DecimalParts> parts = decimal_parts(text);
    const std::optional<std::string> whole = parts ? number(parts->whole, true) : std::nullopt;
    if (!whole) {
        return out;
    }
    const std::string head = std::string(parts->sign) + *whole + " komma ";
    out.push_back({head + *digits(parts->fraction), parts->cost});
    if (parts->fraction.size() <= 3 && parts->fraction[0] != '0') {
        if (const std::optional<std::string> value = number(parts->fraction, false)) {
            std::string words = head + *value;
            // A one-digit fraction can sound the same both ways, so the repeat is left out.
            if (words != out.front().words) {
                out.push_back({std::move(words), parts->cost});
            }
        }
    }
    return out;
}

// Counts the readings decimal and decimal_alternatives give together, repeats included: "2,25" has
// 1 + 2 = 3 and "2,05" has 1 + 1 = 2. A change to their fraction rules must be matched here.
// Grouped wholes such as "1.812,34" return nullopt although decimal reads them.
std::optional<size_t> simple_decimal_count(std::string_view text) {
    strip_sign(text);
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction = text.substr(comma + 1);
    if (!common::only_ascii_digits(whole) || whole.size() > 15 || (whole.size() > 1 && whole[0] == '0') ||
        !common::only_ascii_digits(fraction)) {
        return std::nullopt;
    }
    return (fraction.size() == 2 || fraction.size() == 3) && fraction[0] != '0' ? 3 : 2;
}

std::optional<std::string> scientific(std::string_view text) {
    return common::e_notation_words(
        text, ',', "gange",
        [](std::string_view mantissa) {
            // decimal goes first, and a mantissa without a decimal mark falls back to number. That
            // fallback takes no sign, so "-1,5" has words here but "-5" has none.
            const std::optional<Scored> d = decimal(mantissa);
            return d ? std::optional(d->words) : number(mantissa, true);
        },
        [](bool minus, std::string_view exponent) -> std::optional<std::string> {
            // The exponent is an ordinal, so 3 with minus set gives "ti i minus tredje". Zero or a
            // leading zero gives no words.
            const std::optional<std::string> nth = ordinal(exponent);
            return nth ? std::optional("ti i " + std::string(minus ? "minus " : "") + *nth) : std::nullopt;
        });
}

}  // namespace talvex_textnorm::lang::da::numeric
