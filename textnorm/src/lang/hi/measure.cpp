/*
 * Reads a span as a number with a unit, a range, a size such as 30x40 cm or a quarter expression,
 * and pushes a candidate for each reading. classify first hands addresses and sizes the whole
 * span, then splits off a leading sign, drops grouping commas and tries the units that share the
 * last character of what is left. The number before the unit goes to emit_measure_candidates, and
 * classify_quarter adds the Hindi words for halves and quarters. An Emitter carries the output,
 * the end and the sign through these steps. The unit tables and their indexes are built once, on
 * first use.
 */
#include "measure.h"

#include "../../text.h"
#include "../common.h"
#include "address.h"
#include "mod.h"
#include "numbers.h"
#include "numeric.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace talvex_textnorm::lang::hi::measure {

namespace {

using Row = std::pair<std::string_view, std::string_view>;
using Rows = std::vector<Row>;

// The longest whole part, in characters and not bytes, that is read as a number within a measure.
constexpr size_t MAX_PART = 7;

// Rows of a written unit and its spoken form, in table order. A unit on several rows keeps them
// all, and each gives its own candidate. The rows are views into the table's text.
const Rows & unit_map() {
    static const Rows ROWS = [] {
        Rows rows;
        common::for_each_line(data("hi-units.tsv"), [&](std::string_view line) {
            const size_t tab = line.find('\t');
            if (tab != std::string_view::npos) {
                rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
            }
        });
        return rows;
    }();
    return ROWS;
}

// Filled when the program starts, like QUARTERLY below, so the indexes and the trie built from
// them must not be asked for during the start-up of another source file.
const Rows YEAR_FORMAL = {{"yr", "वर्ष"}};
// The units that take the words for quarters and halves, with the form said after them. "yr" is
// साल here and वर्ष in the formal row.
const Rows QUARTERLY = {{"s", "सेकंड"}, {"hr", "घंटा"},       {"h", "घंटे"}, {"min", "मिनट"},    {"doz", "दर्जन"},
                        {"yr", "साल"},  {"hp", "हॉर्सपॉवर"}, {"d", "दिन"},  {"month", "महीना"}, {"months", "महीने"}};
// Units already written as Hindi words: they serve both as the ending to look for and as the word
// to say.
constexpr std::string_view QUARTERLY_WORDS[] = {"हफ़्ते", "सप्ताह", "सदियां", "सदियों"};

struct QuarterWord {
    std::string_view suffix;
    std::string_view word;
};
// सवा adds a quarter to the number said after it and साढ़े adds a half: 3.25 is सवा तीन and 3.5 is
// साढ़े तीन. Each ending is listed in ASCII and in Devanagari digits.
constexpr QuarterWord QUARTER_WORDS[] = {{".25", "सवा"}, {".२५", "सवा"}, {".5", "साढ़े"}, {".५", "साढ़े"}};

using ByEnd = std::unordered_map<char32_t, std::vector<Row>>;

// Groups units by last character, so that a span is compared only with units that could end it.
// Empty keys are left out because they have no last character.
const ByEnd & units_by_end() {
    static const ByEnd INDEX = [] {
        ByEnd index;
        for (const Row & row : unit_map()) {
            if (!row.first.empty()) {
                index[common::last_char(row.first)].push_back(row);
            }
        }
        return index;
    }();
    return INDEX;
}

std::vector<std::string_view> all_keys() {
    std::vector<std::string_view> keys;
    for (const Rows * rows : {&unit_map(), &YEAR_FORMAL, &QUARTERLY}) {
        for (const Row & row : *rows) {
            keys.push_back(row.first);
        }
    }
    keys.insert(keys.end(), std::begin(QUARTERLY_WORDS), std::end(QUARTERLY_WORDS));
    return keys;
}

// The same index over all the keys, including the year and quarter units, for ends_with_unit,
// which needs no spoken form.
const std::unordered_map<char32_t, std::vector<std::string_view>> & keys_by_end() {
    static const std::unordered_map<char32_t, std::vector<std::string_view>> INDEX = [] {
        std::unordered_map<char32_t, std::vector<std::string_view>> index;
        for (std::string_view key : all_keys()) {
            if (!key.empty()) {
                index[common::last_char(key)].push_back(key);
            }
        }
        return index;
    }();
    return INDEX;
}

// The sign or approximation mark, and the rest.
std::pair<std::string_view, std::string_view> parse_negative(std::string_view text) {
    // Only the first character matters, so one byte is decoded for an ASCII blank and two
    // otherwise, enough for a no-break space, which takes two bytes in UTF-8.
    const auto skip_blanks = [](std::string_view rest) {
        while (!rest.empty()) {
            const std::u32string c = text::decode_utf8(rest.substr(0, rest[0] == ' ' || rest[0] == '\t' ||
                                                                             rest[0] == '\n' || rest[0] == '\r' ? 1 : 2));
            if (c.empty() || !text::is_lattice_space(c[0])) {
                break;
            }
            rest.remove_prefix(c[0] == 0xA0 ? 2 : 1);
        }
        return rest;
    };
    // After a minus no blanks are skipped, unlike after the marks for about, at least or at most:
    // "- 5 kg" leaves " 5 kg".
    if (common::starts_with(text, "-")) {
        return {"true", text.substr(1)};
    }
    if (common::starts_with(text, "\u2212")) {
        // The cut is the length of the mark in UTF-8: three bytes for this minus and for ≈, ≥ and
        // ≤, but two for ±.
        return {"true", text.substr(3)};
    }
    if (common::starts_with(text, "~")) {
        return {"approx", skip_blanks(text.substr(1))};
    }
    if (common::starts_with(text, "\u2248")) {
        return {"approx", skip_blanks(text.substr(3))};
    }
    // A plus only before a measure ("+5 °C"): before a bare number it is a telephone's.
    if (common::starts_with(text, "+")) {
        return {"plus", text.substr(1)};
    }
    if (common::starts_with(text, "≥")) {
        return {"at_least", skip_blanks(text.substr(3))};
    }
    // "<" and ">" only before a measure ("< 10 kg"): before a bare number its scale word may
    // follow ("< 5 लाख"), which the sign's words would go before.
    if (common::starts_with(text, "<")) {
        return {"less_than", skip_blanks(text.substr(1))};
    }
    if (common::starts_with(text, ">")) {
        return {"more_than", skip_blanks(text.substr(1))};
    }
    // A rate: "ब्याज @ 8%" is आठ प्रतिशत की दर से.
    if (common::starts_with(text, "@")) {
        return {"at_rate", skip_blanks(text.substr(1))};
    }
    if (common::starts_with(text, "≤")) {
        return {"at_most", skip_blanks(text.substr(3))};
    }
    if (common::starts_with(text, "±")) {
        return {"plus_minus", skip_blanks(text.substr(2))};
    }
    return {{}, text};
}

// Gives the text before the unit with the blanks between them removed: "5 kg" without "kg" is "5".
// Nothing comes back when the unit is not at the end or when only blanks stand before it.
std::optional<std::string_view> strip_unit_suffix(std::string_view text, std::string_view suffix) {
    if (text.size() <= suffix.size() || !common::ends_with(text, suffix)) {
        return std::nullopt;
    }
    std::string_view number = text.substr(0, text.size() - suffix.size());
    // A no-break space is two bytes, so it is matched as a whole and removed as two; taking one
    // would leave half a character.
    while (!number.empty() && (number.back() == ' ' || number.back() == '\t' || number.back() == '\n' ||
                               number.back() == '\r' || common::ends_with(number, "\u00A0"))) {
        number.remove_suffix(common::ends_with(number, "\u00A0") ? 2 : 1);
    }
    if (number.empty()) {
        return std::nullopt;
    }
    return number;
}

// The field is called negative but carries whichever mark parse_negative found, such as "approx"
// or "at_least".
std::string modifier(std::string_view m) {
    return m.empty() || !lazy::BUILD ? std::string() : "negative: \"" + std::string(m) + "\" ";
}

// Holds a reference to the output and a view of the sign, so it must not outlive the classify call
// that makes it.
struct Emitter {
    std::vector<lattice::Candidate> & out;
    size_t                            end;
    std::string_view                  sign;

    void cardinal(std::string_view reading, std::string_view unit, int64_t weight) const {
        out.push_back({lazy::tag([&] {
                           return "measure { cardinal { " + modifier(sign) + "integer: \"" + std::string(reading) +
                                  "\" } units: \"" + std::string(unit) + "\" }";
                       }),
                       end, weight, MEASURE});
    }

    // The number must contain a dot, which the callers check first. For 12.5 the part before the
    // dot is read as a number and the digits after it one by one. Nothing is pushed if those
    // digits cannot be read or the whole part is longer than MAX_PART.
    void decimal(std::string_view number, std::string_view unit) const {
        const size_t dot = number.find('.');
        const std::optional<std::string> fraction = numbers::digitwise(number.substr(dot + 1));
        const std::string_view head = number.substr(0, dot);
        if (!fraction || char_count(head) > MAX_PART) {
            return;
        }
        for (const auto & t_c : numbers::readings(head)) {
            const auto & t = t_c.first;
            const auto & c = t_c.second;
            out.push_back({lazy::tag([&] {
                               return "measure { decimal { " + modifier(sign) + "integer_part: \"" + t +
                                      "\" fractional_part: \"" + *fraction + "\" } units: \"" + std::string(unit) + "\" }";
                           }),
                           end, c + 1200000, MEASURE});
        }
    }
};

// Reads one side of a range. A decimal becomes a single string with दशमलव between its parts,
// because both sides have to fit into one integer field. An empty result means that this side
// cannot be read.
numbers::Readings range_number(std::string_view text) {
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return char_count(text) <= MAX_PART ? numbers::readings(text) : numbers::Readings();
    }
    const std::optional<std::string> fraction = numbers::digitwise(text.substr(dot + 1));
    const std::string_view head = text.substr(0, dot);
    if (!fraction || char_count(head) > MAX_PART) {
        return {};
    }
    numbers::Readings out;
    for (const auto & t_c : numbers::readings(head)) {
        const auto & t = t_c.first;
        const auto & c = t_c.second;
        out.emplace_back(lazy::tag([&] { return t + " दशमलव " + *fraction; }), c);
    }
    return out;
}

void emit_measure_candidates(const Emitter & emit, std::string_view number, std::string_view unit, bool formal) {
    if (formal) {
        if (number.find('.') != std::string_view::npos) {
            emit.decimal(number, unit);
            return;
        }
        for (const auto & t_c : numbers::readings(number)) {
            const auto & t = t_c.first;
            const auto & c = t_c.second;
            // Up to three characters are taken as a span of years and also get साल, at 200000 less
            // than the formal word. "5 yr" gives both words, "2024 yr" only the formal one.
            if (char_count(number) <= 3) {
                emit.cardinal(t, "साल", c + 1000000);
            }
            emit.cardinal(t, unit, c + 1200000);
        }
        return;
    }
    // A range, or a pair over a slash ("120/80 mmHg").
    constexpr std::pair<std::string_view, std::string_view> PAIRS[] = {
        {"-", " से "}, {"\u2013", " से "}, {"\u2014", " से "}, {"/", " बटा "}};
    for (const auto & pair : PAIRS) {
        const std::string_view separator = pair.first;
        const std::string_view joiner = pair.second;
        // Splits at the first occurrence of each separator. "10-20" becomes the readings of 10 and
        // 20 joined by से, and 120/80 is joined by बटा.
        const size_t at = number.find(separator);
        if (at == std::string_view::npos) {
            continue;
        }
        std::string_view left = number.substr(0, at);
        std::string_view right = number.substr(at + separator.size());
        // One blank on either side of the separator is allowed, as in "10 - 20".
        if (common::ends_with(left, " ")) {
            left.remove_suffix(1);
        }
        if (common::starts_with(right, " ")) {
            right.remove_prefix(1);
        }
        const numbers::Readings lefts = range_number(left);
        const numbers::Readings rights = lefts.empty() ? numbers::Readings() : range_number(right);
        // Every reading of the left side is paired with every reading of the right, and the costs
        // of both are added to the base of 1050000.
        for (const auto & lt_lc : lefts) {
            const auto & lt = lt_lc.first;
            const auto & lc = lt_lc.second;
            for (const auto & rt_rc : rights) {
                const auto & rt = rt_rc.first;
                const auto & rc = rt_rc.second;
                emit.cardinal(lazy::tag([&] { return lt + std::string(joiner) + rt; }), unit, lc + 1050000 + rc);
            }
        }
    }
    // Not an alternative to the ranges above: the whole text is also tried as one number, with the
    // same limit of seven characters for a whole number.
    if (number.find('.') != std::string_view::npos) {
        emit.decimal(number, unit);
    } else if (char_count(number) < 8) {
        for (const auto & t_c : numbers::readings(number)) {
            const auto & t = t_c.first;
            const auto & c = t_c.second;
            emit.cardinal(t, unit, c + 1050000);
        }
    }
}

void classify_quarter(const Emitter & emit, std::string_view rest) {
    const auto quarter = [&](std::string_view key, std::string_view shown) {
        const std::optional<std::string_view> number = strip_unit_suffix(rest, key);
        if (!number) {
            return;
        }
        // One and a half and two and a half have words of their own. They get a fixed 900000,
        // below the 1000000 plus reading cost that the loop below gives.
        if (*number == "1.5" || *number == "१.५") {
            emit.cardinal("डेढ़", shown, 900000);
        }
        if (*number == "2.5" || *number == "२.५") {
            emit.cardinal("ढाई", shown, 900000);
        }
        for (const QuarterWord & q : QUARTER_WORDS) {
            if (!common::ends_with(*number, q.suffix)) {
                continue;
            }
            const std::string_view head = number->substr(0, number->size() - q.suffix.size());
            // No quarter or half more than nothing: "0.5 s" is शून्य दशमलव पाँच.
            if (char_count(head) > MAX_PART || head == "0" || head == "०") {
                continue;
            }
            for (const auto & t_c : numbers::readings(head)) {
                const auto & t = t_c.first;
                const auto & c = t_c.second;
                emit.cardinal(lazy::tag([&] { return std::string(q.word) + " " + t; }), shown, 1000000 + c);
            }
        }
        // पौने means a quarter less than the number said after it, so 2.75 is पौने तीन. The table
        // is therefore keyed by the whole part before the point and supplies the words to follow;
        // a whole part without a row gives no candidate.
        static const TextMap PAUNE = map_of("hi-paune.tsv");
        for (std::string_view suffix : {std::string_view(".75"), std::string_view(".७५")}) {
            if (!common::ends_with(*number, suffix)) {
                continue;
            }
            const std::optional<std::string_view> next = find(PAUNE, number->substr(0, number->size() - suffix.size()));
            if (next) {
                emit.cardinal(lazy::tag([&] { return "पौने " + std::string(*next); }), shown, 600000);
            }
        }
    };
    // Endings may overlap without harm: "5.5 months" also ends in "s", but the leftover "5.5
    // month" has no quarter ending and gives nothing.
    for (const Row & row : QUARTERLY) {
        quarter(row.first, row.second);
    }
    for (std::string_view word : QUARTERLY_WORDS) {
        quarter(word, word);
    }
}

void dimensions(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    // Every * or x is tried as the split. A byte search is enough, since an ASCII byte never
    // occurs inside a longer UTF-8 character.
    for (size_t at = span.find_first_of("*xX"); at != std::string_view::npos; at = span.find_first_of("*xX", at + 1)) {
        const auto left_side = parse_negative(span.substr(0, at));
        const auto right_side = parse_negative(span.substr(at + 1));
        const std::string_view lm = left_side.first;
        const std::string_view left = left_side.second;
        const std::string_view rm = right_side.first;
        const std::string_view right = right_side.second;
        // A plus after a small x makes it a formula's letter (2x+3 दो एक्स प्लस तीन), no size.
        const bool term = rm == "plus";
        // The right side is measured with its unit and blank still on it: "40 cm" counts five
        // characters, and "10000 cm" with eight is passed over.
        if (char_count(left) > MAX_PART || char_count(right) > MAX_PART || (term && span[at] != 'x')) {
            continue;
        }
        const numbers::Readings lefts = numbers::readings(left);
        if (lefts.empty()) {
            continue;
        }
        const auto emit = [&](const numbers::Readings & rights, std::string_view unit) {
            for (const auto & lt_lc : lefts) {
                const auto & lt = lt_lc.first;
                const auto & lc = lt_lc.second;
                for (const auto & rt_rc : rights) {
                    const auto & rt = rt_rc.first;
                    const auto & rc = rt_rc.second;
                    out.push_back({lazy::tag([&] {
                                       std::string last = "cardinal { " + modifier(rm) + "integer: \"" + rt + "\" }";
                                       if (!unit.empty()) {
                                           last = "measure { " + last + " units: \"" + std::string(unit) + "\" }";
                                       }
                                       // One candidate stands for two tokens. The text closes a
                                       // brace that it did not open and then opens a new token
                                       // that it leaves open, so it balances only inside an
                                       // enclosing token. For 30x40 cm the first token is 30 with
                                       // बाई and the second is 40 with the unit.
                                       return "measure { cardinal { " + modifier(lm) + "integer: \"" + lt +
                                              "\" } units: \"" + (term ? "एक्स" : "बाई") + "\" } } tokens { " + last;
                                   }),
                                   end, lc + 1200000 + rc, MEASURE});
                }
            }
        };
        emit(numbers::readings(right), {});
        // The unit after the last side belongs to the whole: 30x40 cm.
        const auto units = right.empty() || term ? units_by_end().end() : units_by_end().find(common::last_char(right));
        if (units == units_by_end().end()) {
            continue;
        }
        for (const Row & row : units->second) {
            if (const std::optional<std::string_view> number = strip_unit_suffix(right, row.first)) {
                emit(numbers::readings(*number), row.second);
            }
        }
    }
}

// "90s" and "1990s" are decades, not seconds.
bool decade(std::string_view span) {
    // Expects a text that ends in a one-byte "s", which the caller has checked. "90s" and "1990s"
    // are decades; "95s" does not end in zero and "100s" has three digits, so both stay seconds.
    const std::u32string chars = text::decode_utf8(span.substr(0, span.size() - 1));
    if (chars.size() == 2) {
        return is_digit(chars[0]) && digit_value(chars[1]) == 0;
    }
    if (chars.size() == 4) {
        const int first = digit_value(chars[0]);
        return (first == 1 || first == 2) && is_digit(chars[1]) && is_digit(chars[2]) && digit_value(chars[3]) == 0;
    }
    return false;
}

}  // namespace

// Covers the year and quarter units as well as the unit table, so that no unit classify can read
// is left out.
const trie::Trie & unit_prefixes() {
    static const trie::Trie TRIE = trie::Trie::from_keys(all_keys());
    return TRIE;
}

// Tests the ending only and says nothing about a number before it: if "g" is a unit, "bag" passes
// too.
bool ends_with_unit(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto it = keys_by_end().find(common::last_char(text));
    if (it == keys_by_end().end()) {
        return false;
    }
    for (std::string_view key : it->second) {
        if (common::ends_with(text, key)) {
            return true;
        }
    }
    return false;
}

// The text with the commas of a leading grouped number dropped ("1,500 kg" is "1500 kg"), or
// nothing when it has none or they group no number.
std::optional<std::string> ungrouped(std::string_view text) {
    // Collects the leading run of digits and commas, stepping by whole characters because a digit
    // may take several bytes. For "1,500 kg" the run is "1,500" and " kg" is put back unchanged.
    // The run stops at any other character, so a sign has to be removed beforehand.
    size_t run = 0;
    while (run < text.size() && (text[run] == ',' || is_digit(char_at(text, run)))) {
        run += char_len(text, run);
    }
    const std::optional<std::string> digits = numeric::clean_separators(text.substr(0, run));
    if (!digits) {
        return std::nullopt;
    }
    return *digits + std::string(text.substr(run));
}

// Has the signs parse_negative knows, the dashes and slash of ranges and the marks of sizes. The
// codes are ±, the en and em dash, the minus sign, ≈, ≤ and ≥. A mark added to those steps needs
// its place here as well.
bool is_measure_char(char32_t c) {
    return is_digit(c) || text::is_lattice_space(c) || c == '*' || c == '+' || c == ',' || c == '-' || c == '.' ||
           c == 'X' || c == 'x' || c == '~' || c == 0xB1 || c == 0x2013 || c == 0x2014 || c == 0x2212 ||
           c == 0x2248 || c == 0x2264 || c == 0x2265 || c == '<' || c == '>' || c == '@' || c == '/';
}

void classify(std::string_view span, size_t end, std::vector<lattice::Candidate> & out) {
    if (address_trie().contains_in(span)) {
        classify_address(span, end, out);
    }
    dimensions(span, end, out);
    // The sign goes first because ungrouped looks only at the start of the text: in "-1,500 kg"
    // the minus would end its run at once.
    const auto signed_rest = parse_negative(span);
    const std::string_view sign = signed_rest.first;
    const std::optional<std::string> plain = ungrouped(signed_rest.second);
    // rest may point into plain, so plain has to live until the last use of rest.
    const std::string_view rest = plain ? std::string_view(*plain) : signed_rest.second;
    const Emitter emit{out, end, sign};
    if (!rest.empty()) {
        const auto it = units_by_end().find(common::last_char(rest));
        if (it != units_by_end().end()) {
            for (const Row & row : it->second) {
                // "21st" is an ordinal: stones stand apart from their number ("5 st").
                if (row.first == "yr" || (row.first == "s" && common::ends_with(span, "s") && decade(span)) ||
                    (row.first == "st" && !common::ends_with(rest, " st")) ||
                    // Written onto the number, x is a letter (2x + 1), not the "by" of 8 x 2.
                    (row.first == "x" && !common::ends_with(rest, " x"))) {
                    continue;
                }
                // A temperature below zero is said with माइनस: -2°C माइनस दो डिग्री सेल्सियस.
                const bool cold = sign == "true" && common::starts_with(row.second, "डिग्री ");
                // Units with the same last character are all tried, and one that does not end the
                // text gives no number.
                if (const std::optional<std::string_view> number = strip_unit_suffix(rest, row.first)) {
                    emit_measure_candidates(cold ? Emitter{out, end, "minus"} : emit, *number, row.second, false);
                }
            }
        }
    }
    // Runs whatever the loop above found, so "yr" gets its formal reading here and its साल quarter
    // forms in the next step.
    for (const Row & row : YEAR_FORMAL) {
        if (const std::optional<std::string_view> number = strip_unit_suffix(rest, row.first)) {
            emit_measure_candidates(emit, *number, row.second, true);
        }
    }
    classify_quarter(emit, rest);
}

}  // namespace talvex_textnorm::lang::hi::measure
