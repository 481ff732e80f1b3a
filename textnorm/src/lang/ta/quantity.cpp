/*
 * Loads the Tamil currency and unit tables from embedded text and decides with them how a written
 * amount or measure splits into number and unit, and how the number is said. Each table is built
 * on first use, kept in a function-local static and not changed afterwards; its rows are views,
 * not copies. Shorthands and range sides have a test that returns bool and a twin that returns the
 * words, such as range_part_valid and range_part. The scanner calls the tests when it proposes
 * candidates, so a limit changed in one twin has to change in the other.
 */
#include "quantity.h"

#include "../../embedded.h"
#include "../../text.h"
#include "../common.h"
#include "date_time.h"
#include "number.h"

#include <array>

namespace talvex_textnorm::lang::ta::quantity {

namespace {

// The blanks on both sides are part of the constant, so callers append it between two words
// without adding their own.
constexpr std::string_view POINT = " புள்ளி ";
// The spaced forms come first: if "-" were tried before " - ", "10 - 20" would split into "10 "
// and " 20", and the blanks would fail the digit checks on each side.
constexpr std::string_view RANGE_SEPARATORS[] = {" - ", " – ", "-", "–"};

// key TAB value rows of an embedded text; lines without a TAB are skipped.
std::vector<std::pair<std::string_view, std::string_view>> pairs(const char * name) {
    // The views point into the line they were cut from, so the embedded text has to outlive every
    // table built from these rows.
    std::vector<std::pair<std::string_view, std::string_view>> rows;
    common::for_each_line(talvex_textnorm_data(name), [&](std::string_view line) {
        // Only the first TAB separates; a later one stays in the value.
        const size_t tab = line.find('\t');
        if (tab != std::string_view::npos) {
            rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
    });
    return rows;
}

// Row numbers in currencies(), filed under the first and the last character of each key. The build
// loop runs upwards, so each list is ascending, which the merge in for_each_candidate_row needs to
// visit rows in order.
struct CurrencyIndex {
    std::unordered_map<char32_t, std::vector<size_t>> by_first;
    std::unordered_map<char32_t, std::vector<size_t>> by_last;
};

const CurrencyIndex & currency_index() {
    static const CurrencyIndex index = [] {
        CurrencyIndex built;
        const std::vector<CurrencyRow> & rows = currencies();
        for (size_t i = 0; i < rows.size(); ++i) {
            // An empty key has no first or last character to file it under.
            if (!rows[i].key.empty()) {
                built.by_first[common::first_char(rows[i].key)].push_back(i);
                built.by_last[common::last_char(rows[i].key)].push_back(i);
            }
        }
        return built;
    }();
    return index;
}

const std::unordered_map<std::string_view, std::string_view> & minor_units() {
    static const std::unordered_map<std::string_view, std::string_view> table = [] {
        std::unordered_map<std::string_view, std::string_view> built;
        for (const auto & row : pairs("ta-minor-currencies.tsv")) {
            // emplace keeps the row already there, so the first of two rows with the same name
            // wins.
            built.emplace(row.first, row.second);
        }
        return built;
    }();
    return table;
}

// Every unit is entered twice, once as a singular and once as a plural row with the same name, and
// unit_row_fits later picks one by the number. Within a list the plain units stand before the rate
// units.
const std::unordered_map<char32_t, std::vector<UnitRow>> & units_by_last() {
    static const std::unordered_map<char32_t, std::vector<UnitRow>> table = [] {
        std::unordered_map<char32_t, std::vector<UnitRow>> built;
        const auto units = pairs("ta-units.tsv");
        const auto rates = pairs("ta-rate-units.tsv");
        const auto phrases = pairs("ta-rate-unit-phrases.tsv");
        const auto add = [&](const std::vector<std::pair<std::string_view, std::string_view>> & rows, bool singular,
                             bool with_per) {
            for (const auto & row : rows) {
                if (row.first.empty()) {
                    continue;
                }
                UnitRow unit{row.first, row.second, singular, std::nullopt};
                if (with_per) {
                    // The first phrase with the same key is taken. A rate unit without one keeps
                    // an empty `per`, and the scanner then gives it no discount over a plain unit.
                    for (const auto & phrase : phrases) {
                        if (phrase.first == row.first) {
                            unit.per = phrase.second;
                            break;
                        }
                    }
                }
                built[common::last_char(row.first)].push_back(unit);
            }
        };
        add(units, true, false);
        add(units, false, false);
        add(rates, true, true);
        add(rates, false, true);
        return built;
    }();
    return table;
}

const std::vector<std::pair<std::string_view, std::string_view>> & rate_suffixes() {
    static const auto table = pairs("ta-rate-suffixes.tsv");
    return table;
}

// (whole part, fraction) at the first '.'; no fraction without one.
std::pair<std::string_view, std::optional<std::string_view>> split_point(std::string_view text) {
    // A point at the end gives an empty fraction, not a missing one: "5." becomes ("5", ""). A
    // second point stays in the fraction: "1.2.3" becomes ("1", "2.3"). Callers refuse both by
    // checking the fraction's digits.
    const size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return {text, std::nullopt};
    }
    return {text.substr(0, dot), text.substr(dot + 1)};
}

// The limits count characters, not bytes: a Tamil digit takes three bytes in UTF-8, so ௧௨ has a
// length of 2 here, not 6.
bool digits_between(std::string_view text, size_t low, size_t high) {
    const size_t n = number::char_count(text);
    return n >= low && n <= high && number::all_digits(text);
}

// Both readings are dereferenced without a test, so the caller must already know that `whole` has
// a final_graph reading and that `fraction` is made of digits.
std::string decimal_reading(std::string_view whole, std::string_view fraction) {
    std::string words = number::final_graph(whole)->words;
    words += POINT;
    words += *number::digitwise(fraction);
    return words;
}

}  // namespace

// The position of a row is its identity: currency_index stores it and matching_currencies returns
// it, so the order must stay fixed once the table is built.
const std::vector<CurrencyRow> & currencies() {
    static const std::vector<CurrencyRow> table = [] {
        std::vector<CurrencyRow> rows;
        for (const auto & row : pairs("ta-currencies.tsv")) {
            rows.push_back({row.first, row.second, false});
        }
        for (const auto & row : pairs("ta-currencies-one.tsv")) {
            rows.push_back({row.first, row.second, true});
        }
        return rows;
    }();
    return table;
}

// Looked up by the currency's spoken name, not by the key that was written, so all keys of one
// currency share the answer.
bool has_minor(std::string_view major) {
    return minor_units().count(major) != 0;
}

std::optional<std::string_view> minor_name(std::string_view major) {
    const auto found = minor_units().find(major);
    if (found == minor_units().end()) {
        return std::nullopt;
    }
    return found->second;
}

// Both branches are lvalues of the same const type, so a reference is returned and no rows are
// copied; `none` is static so that the reference stays valid after the call.
const std::vector<UnitRow> & units_ending_in(char32_t c) {
    static const std::vector<UnitRow> none;
    const auto found = units_by_last().find(c);
    return found == units_by_last().end() ? none : found->second;
}

namespace {

// Visits the rows of `currency_indices(word)`, ascending.
template <class Visit>
void for_each_candidate_row(std::string_view word, Visit visit) {
    if (word.empty()) {
        return;
    }
    // Stands in for a character without rows, so that the two references below can bind to a list
    // in every case.
    static const std::vector<size_t> none;
    const CurrencyIndex &            index = currency_index();
    const auto                       first = index.by_first.find(common::first_char(word));
    const auto                       last = index.by_last.find(common::last_char(word));
    const std::vector<size_t> &      a = first == index.by_first.end() ? none : first->second;
    const std::vector<size_t> &      b = last == index.by_last.end() ? none : last->second;
    common::for_each_in_either(a, b, visit);
}

}  // namespace

// These are candidates only: a row may share just one character with the word. matching_currencies
// compares the whole key.
std::vector<size_t> currency_indices(std::string_view word) {
    std::vector<size_t> rows;
    for_each_candidate_row(word, [&](size_t row) { rows.push_back(row); });
    return rows;
}

std::vector<size_t> matching_currencies(std::string_view word) {
    std::vector<size_t>              rows;
    const std::vector<CurrencyRow> & all = currencies();
    for_each_candidate_row(word, [&](size_t row) {
        // A key that begins or ends the word shares that end's character with it, so looking at
        // the candidate rows alone misses no match.
        if (common::starts_with(word, all[row].key) || common::ends_with(word, all[row].key)) {
            rows.push_back(row);
        }
    });
    return rows;
}

// Tries the closing "/-" first, then a quick look at the last byte, then the suffix rows in table
// order.
std::pair<std::string_view, std::optional<std::string_view>> strip_rate(std::string_view text) {
    // "ரூ. 500/-": the mark that closes a written amount is not said.
    if (common::ends_with(text, "/-")) {
        return {text.substr(0, text.size() - 2), std::nullopt};
    }
    // The last bytes of the suffixes (all of them when one is empty): a text ending in
    // another byte takes none.
    static const std::array<bool, 256> last_bytes = [] {
        std::array<bool, 256> last{};
        for (const auto & suffix : rate_suffixes()) {
            // An empty suffix ends any text, so the byte filter has to let everything through.
            if (suffix.first.empty()) {
                last.fill(true);
                break;
            }
            // The cast matters: where char is signed, the bytes of Tamil text are negative and
            // would index outside the array.
            last[static_cast<unsigned char>(suffix.first.back())] = true;
        }
        return last;
    }();
    if (!text.empty() && !last_bytes[static_cast<unsigned char>(text.back())]) {
        return {text, std::nullopt};
    }
    // The first row that fits wins, so where one suffix is the end of another, the longer one is
    // taken only if it stands first in the table.
    for (const auto & suffix : rate_suffixes()) {
        if (common::ends_with(text, suffix.first)) {
            std::string_view head = text.substr(0, text.size() - suffix.first.size());
            // One blank before the suffix goes with it: "₹500 /hr" leaves "₹500".
            if (!head.empty() && head.back() == ' ') {
                head.remove_suffix(1);
            }
            return {head, suffix.second};
        }
    }
    return {text, std::nullopt};
}

namespace {

// (amount, scale letter) of a shorthand: the last letter, or 'b' / 'm' for "bn" / "mn".
std::pair<std::string_view, char32_t> shorthand_parts(std::string_view text) {
    // `text` must not be empty. "5bn" gives ("5", 'b') and "5K" gives ("5", 'K'); the size test
    // keeps a bare "bn" from leaving an empty amount.
    for (const char letter : {'b', 'm'}) {
        if (text.size() > 2 && text[text.size() - 2] == letter && text.back() == 'n') {
            return {text.substr(0, text.size() - 2), letter};
        }
    }
    // One byte is cut even if the last character is longer. Both callers return on a letter that
    // is no scale before they read the amount, so a cut character is not used.
    return {text.substr(0, text.size() - 1), common::last_char(text)};
}

}  // namespace

bool shorthand_valid(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto [head, c] = shorthand_parts(text);
    if (c == 'B' || c == 'M' || c == 'T' || c == 'b' || c == 'm' || c == 't') {
        const auto [whole, fraction] = split_point(head);
        const size_t n = number::char_count(whole);
        // One to three characters before the point: "999M" can pass, "1500M" cannot.
        if (n < 1 || n > 3 || number::recognize(whole) == number::Recognized::Rejected) {
            return false;
        }
        return !fraction || digits_between(*fraction, 1, 3);
    }
    if (c == 'K' || c == 'k') {
        // Thousands take no decimal: "5K" passes, while "1.5K" fails because the point is no
        // digit.
        return digits_between(head, 1, 3);
    }
    return false;
}

std::optional<std::string> shorthand(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto [head, c] = shorthand_parts(text);
    if (c == 'K' || c == 'k') {
        const size_t n = number::char_count(head);
        if (n < 1 || n > 3) {
            return std::nullopt;
        }
        // Thousands get no scale word; the zeros are written out and the whole number is read, so
        // "5K" is read as 5000.
        const auto reading = number::final_graph(std::string(head) + "000");
        return reading ? std::optional<std::string>(number::attributive(reading->words)) : std::nullopt;
    }
    std::string_view scale;
    if (c == 'M' || c == 'm') {
        scale = "மில்லியன்";
    } else if (c == 'B' || c == 'b') {
        scale = "பில்லியன்";
    } else if (c == 'T' || c == 't') {
        scale = "ட்ரில்லியன்";
    } else {
        return std::nullopt;
    }
    const auto [whole, fraction] = split_point(head);
    const size_t n = number::char_count(whole);
    if (n < 1 || n > 3) {
        return std::nullopt;
    }
    const auto reading = number::final_graph(whole);
    if (!reading) {
        return std::nullopt;
    }
    std::string words = number::attributive(reading->words);
    if (fraction) {
        const size_t f = number::char_count(*fraction);
        // The digits after the point are read one by one, so 1.25M says two and five, not
        // twenty-five.
        const auto   digits = number::digitwise(*fraction);
        if (f < 1 || f > 3 || !digits) {
            return std::nullopt;
        }
        words += POINT;
        words += *digits;
    }
    words += ' ';
    words += scale;
    return words;
}

// Three answers: true, false and none. A caller that asks whether the text has this shape must
// test has_value(), as false is a match too.
std::optional<bool> is_vulgar(std::string_view text) {
    if (text == "½" || text == "¼" || text == "¾") {
        return true;
    }
    std::string_view rest;
    bool             found = false;
    for (std::string_view ending : {std::string_view("1/2"), std::string_view("௧/௨"), std::string_view("½")}) {
        // The size test leaves a bare "1/2" without a match, since no whole number stands before
        // it.
        if (common::ends_with(text, ending) && text.size() > ending.size()) {
            rest = text.substr(0, text.size() - ending.size());
            found = true;
            break;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    // The blank is optional: "2 1/2" and "2½" both leave "2".
    if (!rest.empty() && rest.back() == ' ') {
        rest.remove_suffix(1);
    }
    // Ten is the one whole number of two digits taken here; otherwise a single digit from 1 to 9
    // is needed, so "12½" and "0½" give none.
    if (rest == "10") {
        return false;
    }
    if (number::char_count(rest) == 1) {
        size_t    i = 0;
        const int d = number::digit_value(text::next_char(rest, i));
        if (d > 0) {
            return false;
        }
    }
    return std::nullopt;
}

// `extra` follows the integer directly in both orders, so it has to bring its own leading blank.
// `prefix` and `suffix` enclose the whole.
std::string money_fields(bool currency_first, std::string_view currency, std::string_view integer,
                         std::string_view prefix, std::string_view extra, std::string_view suffix) {
    std::string out(prefix);
    if (currency_first) {
        date_time::push_field(out, "currency_maj", currency);
        out += ' ';
        date_time::push_field(out, "integer_part", integer);
        out += extra;
    } else {
        date_time::push_field(out, "integer_part", integer);
        out += extra;
        out += ' ';
        date_time::push_field(out, "currency_maj", currency);
    }
    out += suffix;
    return out;
}

bool names_no_unit(std::string_view text, std::string_view key, std::string_view number) {
    // The size is in bytes: "4K" has two and names no unit, while "4 K" has three and stays a
    // temperature.
    if (key == "K" && text.size() == 2) {
        return true;
    }
    if (key != "s" || number::char_count(number) != 4) {
        return false;
    }
    const char32_t first = common::first_char(number);
    const char32_t last = common::last_char(number);
    // "1990s" ends in 0 and begins with 1, so it is a decade; "1995s" and "3000s" remain seconds.
    // The hexadecimal values are the Tamil digits 0, 1 and 2.
    return (last == '0' || last == 0x0BE6) && (first == '1' || first == '2' || first == 0x0BE7 || first == 0x0BE8);
}

bool unit_row_fits(bool singular_row, std::string_view number) {
    // Compared as text, not as a value: "1.0" and "01" do not count as one and take the plural
    // rows.
    const bool one = number == "1" || number == "-1" || number == "௧" || number == "-௧";
    // Only a bare glyph makes is_vulgar true. "½" takes the singular row; "2½" (false) and "5"
    // (none) take the plural.
    return one ? singular_row : singular_row == (is_vulgar(number) == std::optional<bool>(true));
}

std::string_view strip_repeated_key(std::string_view right, std::string_view name) {
    for (const CurrencyRow & row : currencies()) {
        // Matched by name, so a different key of the same currency goes as well. The key of
        // another currency stays: after ₹, "$20" is returned whole.
        if (!row.singular && row.name == name && common::starts_with(right, row.key)) {
            right.remove_prefix(row.key.size());
            if (!right.empty() && right[0] == ' ') {
                right.remove_prefix(1);
            }
            return right;
        }
    }
    return right;
}

// The order of the separators decides, not their position: "1–2-3" splits at the hyphen. A leading
// minus counts as a separator, so "-5" gives an empty left side unless the caller drops the sign
// first.
std::optional<std::pair<std::string_view, std::string_view>> range_split(std::string_view text) {
    for (std::string_view separator : RANGE_SEPARATORS) {
        const size_t at = text.find(separator);
        if (at != std::string_view::npos) {
            return std::make_pair(text.substr(0, at), text.substr(at + separator.size()));
        }
    }
    return std::nullopt;
}

double numeric_weight(std::string_view text) {
    if (!text.empty() && text[0] == '-') {
        text.remove_prefix(1);
    }
    if (const auto sides = range_split(text)) {
        return numeric_weight(sides->first) + numeric_weight(sides->second);
    }
    // Only the part before the point counts; the digits after it add no cost.
    return number::recognize(split_point(text).first) == number::Recognized::Digitwise ? 0.5 : 0.0;
}

bool range_part_valid(std::string_view text) {
    const auto [whole, fraction] = split_point(text);
    if (!digits_between(whole, 1, 5) || number::recognize(whole) == number::Recognized::Rejected) {
        return false;
    }
    return !fraction || digits_between(*fraction, 1, 3);
}

// `attributive` has an effect on whole numbers only; a decimal ends in its last digit's word and
// is returned as it is.
std::optional<std::string> range_part(std::string_view text, bool attributive) {
    const auto [whole, fraction] = split_point(text);
    if (!digits_between(whole, 1, 5)) {
        return std::nullopt;
    }
    if (fraction) {
        if (!digits_between(*fraction, 1, 3)) {
            return std::nullopt;
        }
        return decimal_reading(whole, *fraction);
    }
    const auto reading = number::final_graph(whole);
    if (!reading) {
        return std::nullopt;
    }
    return attributive ? number::attributive(reading->words) : reading->words;
}

// Unlike range_part_valid, this sets no limit of its own on the length of the whole part, and it
// allows at most two digits after the point, as for a minor unit.
bool money_range_valid(std::string_view text) {
    if (shorthand_valid(text)) {
        return true;
    }
    const auto [whole, fraction] = split_point(text);
    if (fraction && !digits_between(*fraction, 1, 2)) {
        return false;
    }
    return number::recognize(whole) != number::Recognized::Rejected;
}

std::optional<std::string> money_range_part(std::string_view text) {
    if (auto words = shorthand(text)) {
        return words;
    }
    const auto [whole, fraction] = split_point(text);
    if (!fraction) {
        const auto reading = number::final_graph(whole);
        return reading ? std::optional<std::string>(reading->words) : std::nullopt;
    }
    // final_graph is called here just as a test, because decimal_reading dereferences its result.
    if (!digits_between(*fraction, 1, 2) || !number::final_graph(whole)) {
        return std::nullopt;
    }
    return decimal_reading(whole, *fraction);
}

// Judged by the spoken name, so every symbol with the same name is treated alike. The first test
// takes in the metre and its parts, and the prefix test removes the kilometre.
bool size_unit(const UnitRow & row) {
    return (common::ends_with(row.name, "மீட்டர்") && !common::starts_with(row.name, "கிலோ")) || row.name == "அடி" ||
           row.name == "அங்குலம்";
}

bool measure_number_valid(std::string_view text, bool length) {
    std::string_view body = text;
    // The minus is dropped for the plain number only; the shapes further down see `text` itself.
    // "-10-20" therefore splits into "" and "10-20" and is refused.
    if (!body.empty() && body[0] == '-') {
        body.remove_prefix(1);
    }
    const auto [whole, fraction] = split_point(body);
    // A plain number may have any count of digits after its point, but at least one.
    if (number::recognize(whole) != number::Recognized::Rejected &&
        (!fraction || (!fraction->empty() && number::all_digits(*fraction)))) {
        return true;
    }
    // A text that holds a range separator is decided here either way and does not reach the shapes
    // below.
    if (const auto sides = range_split(text)) {
        return range_part_valid(sides->first) && range_part_valid(sides->second);
    }
    return is_vulgar(text).has_value() || power_words(text).has_value() || size_words(text, length).has_value() ||
           unit_fraction(text).has_value();
}

std::optional<std::pair<std::string_view, std::string_view>> unit_fraction(std::string_view text) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view top = text.substr(0, slash);
    const std::string_view bottom = text.substr(slash + 1);
    const auto digits = [](std::string_view part) {
        // A first digit above zero rules out leading zeros, which the comparison by length below
        // depends on.
        return !part.empty() && number::all_digits(part) && number::digit_value(common::first_char(part)) > 0;
    };
    // Compares without converting, so long numbers cannot overflow: fewer bytes means smaller, and
    // equal lengths compare as text. "1/250" and "3/4" pass; "120/80" and "4/4" do not.
    if (!digits(top) || !digits(bottom) ||
        !(top.size() < bottom.size() || (top.size() == bottom.size() && top < bottom))) {
        return std::nullopt;
    }
    return std::make_pair(top, bottom);
}

std::optional<std::string> power_words(std::string_view text) {
    const std::optional<common::SuperscriptPower> p = common::superscript_power(text::decode_utf8(text));
    // Each step runs only if the one before gave a value, so a reading for `power` proves that `p`
    // and `base` hold one too.
    const auto base = p ? number::final_graph(p->base) : std::nullopt;
    const auto power = base ? number::final_graph(p->exponent) : std::nullopt;
    if (!power) {
        return std::nullopt;
    }
    return base->words + " அடுக்கு " + (p->minus ? "மைனஸ் " : "") + power->words;
}

std::optional<std::string> size_words(std::string_view text, bool length) {
    const std::u32string chars = text::decode_utf8(text);
    std::optional<common::NumberPair> shape = common::times_x(chars, 0);
    // The form with blanks is tried only before a unit of length: "2 x 3" can go with metres, not
    // with milligrams.
    if (!shape && length) {
        shape = common::spaced_times_x(chars, 0);
    }
    // The shape has to reach the end of the text; otherwise the characters after it would be
    // dropped without being read.
    const auto first = shape && shape->end == chars.size() ? number::final_graph(shape->first) : std::nullopt;
    const auto second = first ? number::final_graph(shape->second) : std::nullopt;
    if (!second) {
        return std::nullopt;
    }
    if (!length) {
        return first->words + " பெருக்கல் " + number::attributive(second->words);
    }
    return number::dative_before(first->words, number::attributive(second->words));
}

}  // namespace talvex_textnorm::lang::ta::quantity
