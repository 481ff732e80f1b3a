/*
 * Reads an amount with a unit, percent or per-mille sign and makes number and noun agree.
 * measure_words takes off the leading sign, measure_base finds the unit from the end of the text,
 * and with_unit tries the possible number forms until one has a reading. The unit table is loaded
 * once, on first use, and a second static index points into it. Grammar is settled in two places:
 * gender by inflect and counted_number, the accusative by masculine_accusative. The order of
 * attempts matters throughout, because the first reading found is returned.
 */
#include "measure.h"

#include "../../../text.h"
#include "../../common.h"
#include "../tables.h"
#include "../signs.h"
#include "../write_tags.h"
#include "decimal.h"
#include "fraction.h"
#include "whitelist.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace talvex_textnorm::lang::el::taggers::measure {

namespace {

// Forms with blanks come first: "5 - 10" then splits into "5" and "10", where a bare "-" would
// leave a blank on each side.
constexpr std::array<std::string_view, 6> RANGE_SEPARATORS = {" - ", " – ", " — ", "-", "–", "—"};

// The unit records by the last character of their symbol, in table order.
const std::unordered_map<char32_t, std::vector<const Unit *>> & units_by_end() {
    // The pointers refer to elements of the static vector in units(), which is const once built,
    // so they stay valid. No symbol may be empty, because back() is taken of each.
    static const std::unordered_map<char32_t, std::vector<const Unit *>> UNITS_BY_END = [] {
        std::unordered_map<char32_t, std::vector<const Unit *>> index;
        for (const Unit & unit : units()) {
            const std::u32string chars = text::decode_utf8(unit.symbol);
            index[chars.back()].push_back(&unit);
        }
        return index;
    }();
    return UNITS_BY_END;
}

char32_t last_char(std::string_view text) {
    // The text must not be empty, or size() - 1 wraps around; measure_base checks this before the
    // call. The loop steps back over UTF-8 continuation bytes to the start of the last character.
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return text::next_char(text, at);
}

std::string inflect(const std::string & words, Gender gender) {
    if (gender == Gender::NEUTER) {
        return words;
    }
    return number::agree(words, gender == Gender::MASCULINE);
}

// A number as a unit of `gender` counts it: a whole number agrees with the unit, grouped
// thousands included; a decimal keeps its neuter words (ένα κόμμα πέντε κιλοβατώρες) but for
// a feminine unit's, whose fraction agrees (δύο κόμμα τρεις ίντσες).
number::Words counted_number(std::string_view number, Gender gender) {
    // Whole numbers come first, so "1.234" is read as thousands and not as a decimal with a point.
    if (const number::Words words = decimal::whole_number(number)) {
        return inflect(*words, gender);
    }
    // Grouped thousands before the decimal comma: 1 234,5 kWh, 1.234,5 kg.
    const size_t mark = number.rfind(',');
    // For "1.234,5" the comma is at 5 and the point at 1, "5" is all digits and "1.234" is a
    // grouped number, so decimal_unmodified reads it. In "2,5" nothing stands before the comma but
    // a digit, find_first_of gives npos, and decimal_core is used.
    const bool grouped = mark != std::string_view::npos && number.find_first_of(". ") < mark &&
                         common::only_ascii_digits(number.substr(mark + 1)) && decimal::grouped(number.substr(0, mark));
    const number::Words words = grouped ? decimal::decimal_unmodified(number) : decimal::decimal_core(number);
    return words && gender == Gender::FEMININE ? number::feminine_fraction(*words) : words;
}

// A range of two whole or decimal numbers counted as a unit of `gender` counts them; `sign`
// may also follow the first ("5%–10%", "18°-24°").
std::optional<std::pair<std::string, std::string>> number_range(std::string_view number, std::string_view sign = {},
                                                                Gender gender = Gender::NEUTER) {
    const auto parts = split_range(number);
    if (!parts) {
        return std::nullopt;
    }
    std::string_view first = parts->first;
    // The caller has already cut the sign at the end of the text, so only the first number can
    // still carry one: "5 %–10%" arrives as "5 %–10" and its first part becomes "5". Both ends
    // must have a reading, or there is no range.
    if (!sign.empty() && common::ends_with(first, sign)) {
        first = less_trailing_blank(first.substr(0, first.size() - sign.size()));
    }
    const number::Words left = counted_number(first, gender);
    const number::Words right = counted_number(parts->second, gender);
    if (!left || !right) {
        return std::nullopt;
    }
    return std::make_pair(*left, *right);
}

number::Words percent(std::string_view number, std::string_view sign, std::string_view phrase, bool allow_range) {
    if (allow_range) {
        if (const auto range = number_range(number, sign)) {
            return range->first + " έως " + range->second + " " + std::string(phrase);
        }
    }
    const number::Words words = plain_number(number);
    if (!words) {
        return std::nullopt;
    }
    return *words + " " + std::string(phrase);
}

// The first word of a masculine noun phrase in the accusative: βαθμός Κελσίου becomes βαθμό
// Κελσίου, βαθμοί βαθμούς, τόνοι τόνους.
std::string masculine_accusative(std::string_view phrase) {
    // Only the first word changes; a phrase of one word has no blank, so min makes the head the
    // whole phrase. A head with none of the four endings is returned as it is.
    const size_t blank = std::min(phrase.find(' '), phrase.size());
    const std::string_view head = phrase.substr(0, blank);
    const std::string_view rest = phrase.substr(blank);
    for (const auto & [from, to] :
         {std::pair<std::string_view, std::string_view>{"οί", "ούς"}, {"οι", "ους"}, {"ός", "ό"}, {"ος", "ο"}}) {
        if (common::ends_with(head, from)) {
            return std::string(head.substr(0, head.size() - from.size())) + std::string(to) + std::string(rest);
        }
    }
    return std::string(phrase);
}

number::Words with_unit(std::string_view number, const Unit & unit, bool allow_range, bool accusative) {
    // Only masculine nouns change here in the accusative, so feminine and neuter units keep their
    // table forms even when it is asked for.
    const bool masculine_object = accusative && unit.gender == Gender::MASCULINE;
    const std::string plural = masculine_object ? masculine_accusative(unit.plural) : unit.plural;
    if (allow_range) {
        if (const auto range = number_range(number, unit.symbol, unit.gender)) {
            return range->first + " έως " + range->second + " " + plural;
        }
    }
    // Must come before counted_number, which also reads "1" but is followed by the plural. The
    // match is on the exact text, so "1,0" takes the plural.
    if (number == "1") {
        if (masculine_object) {
            return "έναν " + masculine_accusative(unit.singular);
        }
        const std::string_view one = unit.gender == Gender::FEMININE    ? "μία"
                                     : unit.gender == Gender::MASCULINE ? "ένας"
                                                                        : "ένα";
        return std::string(one) + " " + unit.singular;
    }
    // Half a unit: μισό λίτρο, μισή ώρα, μισός τόνος.
    if (number == "½" || number == "1/2") {
        if (masculine_object) {
            return "μισό " + masculine_accusative(unit.singular);
        }
        const std::string_view half = unit.gender == Gender::FEMININE    ? "μισή"
                                      : unit.gender == Gender::MASCULINE ? "μισός"
                                                                         : "μισό";
        return std::string(half) + " " + unit.singular;
    }
    // A number with thousands points counts like a cardinal, never as a decimal.
    if (const number::Words words = counted_number(number, unit.gender)) {
        return *words + " " + plural;
    }
    // A blood pressure: 120/80 mmHg is εκατόν είκοσι με ογδόντα.
    if (const number::Words pressure =
            unit.symbol == "mmHg" ? number::cardinal_pair(number, "/", " με ") : std::nullopt) {
        return *pressure + " " + plural;
    }
    // Only the words are used; the extra weight of a ratio reading is dropped.
    if (const fraction::Reading reading = fraction::fraction_base(number)) {
        return reading->text + " " + plural;
    }
    if (const number::Words words = whitelist::e_notation(number)) {
        return *words + " " + plural;
    }
    return std::nullopt;
}

number::Words measure_words(std::string_view text, bool accusative) {
    std::string prefix;
    std::string_view rest = text;
    if (const std::string_view sign = strip_sign(rest); !sign.empty()) {
        prefix = std::string(sign) + " ";
    }
    // A minus may follow a sign already taken, and its word is then added after that one. A "+" is
    // taken only when nothing came before it.
    if (strip_minus(rest)) {
        prefix += "μείον ";
    } else if (prefix.empty() && common::starts_with(rest, "+")) {
        rest.remove_prefix(1);
        prefix = "συν ";
    }
    // Ranges are read only without a sign.
    const number::Words words = measure_base(rest, prefix.empty(), accusative);
    return words ? std::optional<std::string>(prefix + *words) : std::nullopt;
}

}  // namespace

const std::vector<Unit> & units() {
    static const std::vector<Unit> UNITS = [] {
        std::vector<Unit> list;
        for (const std::vector<std::string> & row : data_rows("el-units.tsv")) {
            // Each row needs four columns: symbols, singular, plural and gender. A gender other
            // than "f" or "m" counts as neuter.
            const Gender gender = row[3] == "f" ? Gender::FEMININE : row[3] == "m" ? Gender::MASCULINE : Gender::NEUTER;
            std::string_view symbols = row[0];
            // One record is made for each symbol, sharing the nouns and gender of the row. Symbols
            // must be separated by exactly one blank: a second blank would give an empty symbol,
            // which units_by_end cannot index.
            while (!symbols.empty()) {
                const size_t blank = symbols.find(' ');
                list.push_back({std::string(symbols.substr(0, blank)), row[1], row[2], gender});
                symbols = blank == std::string_view::npos ? std::string_view() : symbols.substr(blank + 1);
            }
        }
        return list;
    }();
    return UNITS;
}

// Both views point into the given text, which must outlive them.
std::optional<std::pair<std::string_view, std::string_view>> split_range(std::string_view text) {
    if (!may_hold_dash(text)) {
        return std::nullopt;
    }
    for (const std::string_view sep : RANGE_SEPARATORS) {
        const size_t at = text.find(sep);
        // Only the first place of each separator is looked at, and it must have text on both
        // sides. In "-5-10" the first "-" is at 0, so the later one does not make a range.
        if (at != std::string_view::npos && at > 0 && at + sep.size() < text.size()) {
            return std::make_pair(text.substr(0, at), text.substr(at + sep.size()));
        }
    }
    return std::nullopt;
}

number::Words plain_number(std::string_view text) {
    // A number with thousands points counts like a cardinal, never as a decimal.
    if (number::Words words = decimal::whole_number(text)) {
        return words;
    }
    if (number::Words words = decimal::decimal_core(text)) {
        return words;
    }
    if (const std::optional<std::string_view> reading = fraction::vulgar_reading(text)) {
        return std::string(*reading);
    }
    return std::nullopt;
}

number::Words measure_base(std::string_view text, bool allow_range, bool accusative) {
    // Percent and per-mille return straight away, with or without a reading; the unit table is not
    // searched for them.
    if (common::ends_with(text, "%")) {
        return percent(less_trailing_blank(text.substr(0, text.size() - 1)), "%", "τοις εκατό", allow_range);
    }
    if (common::ends_with(text, "‰")) {
        return percent(less_trailing_blank(text.substr(0, text.size() - std::string_view("‰").size())), "‰",
                       "τοις χιλίοις", allow_range);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    const auto found = units_by_end().find(last_char(text));
    if (found == units_by_end().end()) {
        return std::nullopt;
    }
    // Several symbols can fit the same ending, as "m" and "km" would for "5 km". One that leaves
    // something unreadable in front, here "5 k", gives way to the next; among those that work,
    // table order decides.
    for (const Unit * unit : found->second) {
        if (!common::ends_with(text, unit->symbol)) {
            continue;
        }
        const std::string_view number = less_trailing_blank(text.substr(0, text.size() - unit->symbol.size()));
        // "1.5K" counts thousands, not kelvin.
        const bool glued_kelvin = unit->symbol == "K" && number.size() + unit->symbol.size() == text.size();
        if (glued_kelvin) {
            continue;
        }
        if (number::Words words = with_unit(number, *unit, allow_range, accusative)) {
            return words;
        }
    }
    return std::nullopt;
}

number::Words measure(std::string_view text) {
    return measure_cased(text, false);
}

number::Words measure_cased(std::string_view text, bool accusative) {
    return in_phase(measure_words(text, accusative));
}

}  // namespace talvex_textnorm::lang::el::taggers::measure
