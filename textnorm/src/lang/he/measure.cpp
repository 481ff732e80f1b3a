/*
 * Reads a number or a range followed by a unit symbol. readings tests the text against the symbols
 * of the unit table and sends what stands before a match through numbers, which offers both
 * genders because it does not know the unit. Forms that depend on the unit, such as one, the
 * plural after 3 to 10, feminine names and blood pressure, are added beside these general readings
 * at lower weights, so they are preferred. The same steps are then repeated for the two ends of a
 * range. unit_prefixes hands the symbols to the scan in Rules, which stops at a character that no
 * symbol continues with.
 */
#include "measure.h"

#include "../common.h"
#include "cardinal.h"
#include "decimal.h"

#include <optional>
#include <vector>

namespace talvex_textnorm::lang::he::measure {

namespace {

// The two gender weights and DECIMAL_OFFSET are used in numbers, and readings adds PLAIN_OFFSET or
// RANGE_OFFSET on top; the remaining weights stand alone. A whole number thus costs 950000 +
// 1830000 = 2780000 in the masculine and 2880000 in the feminine, against 1780000 with a plural
// name and 1700000 for one unit.
constexpr int64_t DECIMAL_OFFSET = 900000;
constexpr int64_t MASCULINE_WEIGHT = 950000;
constexpr int64_t FEMININE_WEIGHT = 1050000;
constexpr int64_t PLAIN_OFFSET = 1830000;
constexpr int64_t DEGREES_WEIGHT = 1800000;
constexpr int64_t PLURAL_WEIGHT = 1780000;
constexpr int64_t RANGE_OFFSET = 1820000;
constexpr int64_t PLURAL_RANGE_WEIGHT = 1750000;
constexpr int64_t FEMININE_RANGE_WEIGHT = 1810000;
constexpr int64_t ONE_WEIGHT = 1700000;

struct Unit {
    std::string symbol;
    std::string name;
    std::string plural;  // empty for units without a plural name
};

const std::vector<Unit> & units() {
    static const std::vector<Unit> UNITS = [] {
        std::vector<Unit> rows;
        for (const std::vector<std::string> & row : common::tab_rows("he-units.tsv")) {
            // The third column is optional; a unit without it gets an empty plural, which turns
            // off the plural readings.
            rows.push_back({row.at(0), row.at(1), row.size() > 2 ? row[2] : std::string()});
        }
        return rows;
    }();
    return UNITS;
}

bool is_degrees(std::string_view symbol) {
    return symbol == "°" || symbol == "°C" || symbol == "℃" || symbol == "°F" || symbol == "℉";
}

// The masculine words of 3 to 10, written plainly.
std::optional<std::string> small_count(std::string_view text) {
    // The size is in bytes, so exactly one ASCII digit passes, and "10" is tested apart. Texts
    // such as "2", "03" or "11" get no plural form.
    if (text == "10" || (text.size() == 1 && text[0] >= '3' && text[0] <= '9')) {
        return cardinal::base_num(text, true);
    }
    return std::nullopt;
}

// One unit, the number after the noun: "קילומטר אחד", "שעה אחת"; none for a name of more
// than one word.
std::optional<std::string> one_unit(const Unit & unit) {
    static constexpr std::pair<std::string_view, std::string_view> FEMININE[] = {
        {"שעות", "שעה"},
        {"דקות", "דקה"},
        {"שניות", "שנייה"},
        {"מילישניות", "מילישנייה"},
        {"מעלות", "מעלה"},
        {"אטמוספרות", "אטמוספרה"},
        {"יחידות אסטרונומיות", "יחידה אסטרונומית"}};
    // This table has to be searched first: its names are plural, and the test below would refuse
    // them for their ending or their blank.
    for (const auto & [plural, singular] : FEMININE) {
        if (unit.name == plural) {
            return std::string(singular) + " אחת";
        }
    }
    // What is left takes the masculine word for one, so a feminine plural missing from the table
    // is refused here rather than given the wrong gender.
    if (unit.name.find(' ') != std::string::npos || is_degrees(unit.symbol) || common::ends_with(unit.name, "ות")) {
        return std::nullopt;
    }
    return unit.name + " אחד";
}

}  // namespace

// Two before a noun takes its construct form: "שני קילומטר", "שתי שעות".
std::string before_noun(const std::string & words) {
    // Only a number that is exactly two changes, with or without the minus word: "מינוס שתיים"
    // becomes "מינוס שתי", while a longer number that merely contains two is returned as it is.
    for (const std::string_view sign : {"", "מינוס "}) {
        if (words.size() > sign.size() && common::starts_with(words, sign)) {
            const std::string_view number = std::string_view(words).substr(sign.size());
            if (number == "שניים" || number == "שתיים") {
                return std::string(sign) + (number == "שניים" ? "שני" : "שתי");
            }
        }
    }
    return words;
}

Readings numbers(std::string_view text) {
    std::string_view rest;
    const std::string sign = strip_minus(text, rest) ? "מינוס " : "";
    Readings out;
    for (const Reading & r : decimal::decimal_num(rest)) {
        out.push_back({sign + r.words, r.weight + DECIMAL_OFFSET});
    }
    if (const std::optional<std::string> m = cardinal::base_num(rest, true)) {
        out.push_back({sign + *m, MASCULINE_WEIGHT});
    }
    if (const std::optional<std::string> f = cardinal::base_num(rest, false)) {
        out.push_back({sign + *f, FEMININE_WEIGHT});
    }
    return out;
}

Readings readings(std::string_view text) {
    Readings out;
    for (const Unit & unit : units()) {
        // The search does not stop at the first match, since a symbol may also be the end of a
        // longer one. With the shorter symbol the rest of the longer one stays in num, which then
        // has to read as a number to give anything.
        if (!common::ends_with(text, unit.symbol)) {
            continue;
        }
        const std::string_view num = drop_last_blank(text.substr(0, text.size() - unit.symbol.size()));
        const std::string name = " " + unit.name;
        for (const Reading & r : numbers(num)) {
            out.push_back({before_noun(r.words) + name, r.weight + PLAIN_OFFSET});
        }
        // Degrees and the feminine plural names (דקות, שניות, שעות, פעימות לדקה) take the
        // feminine number.
        const bool feminine = is_degrees(unit.symbol) || common::ends_with(unit.name, "ות") ||
                              common::ends_with(std::string_view(unit.name).substr(0, unit.name.find(' ')), "ות");
        // Repeats the feminine reading of a whole number at 1800000, below the 2780000 of the
        // masculine one above, so the gender that fits the noun is preferred.
        if (feminine) {
            std::string_view rest;
            const std::string sign = strip_minus(num, rest) ? "מינוס " : "";
            if (const std::optional<std::string> f = cardinal::base_num(rest, false)) {
                out.push_back({before_noun(sign + *f) + name, DEGREES_WEIGHT});
            }
        }
        // A blood pressure: "120/80 mmHg" is מאה ועשרים על שמונים.
        const std::vector<std::string_view> pressure =
            unit.symbol == "mmHg" ? split(num, "/") : std::vector<std::string_view>();
        const std::optional<std::string> high =
            pressure.size() == 2 ? cardinal::base_num(pressure[0], false) : std::nullopt;
        if (const std::optional<std::string> low = high ? cardinal::base_num(pressure[1], false) : std::nullopt) {
            out.push_back({*high + " על " + *low + name, PLAIN_OFFSET});
        }
        // Compared as text, so "-1" and "1.0" keep the general readings.
        if (num == "1") {
            if (const std::optional<std::string> one = one_unit(unit)) {
                out.push_back({*one, ONE_WEIGHT});
            }
        }
        const std::optional<std::string> count = unit.plural.empty() ? std::nullopt : small_count(num);
        if (count) {
            out.push_back({*count + " " + unit.plural, PLURAL_WEIGHT});
        }
        // Starts after the first byte so that a minus in front is no range dash; other characters
        // are stepped over whole, as a dash may take several bytes.
        for (size_t i = dash_start(num, 1); i < num.size(); i = dash_start(num, i)) {
            size_t width = 0;
            if (!dash_at(num, i, width)) {
                text::next_char(num, i);
                continue;
            }
            std::string_view left = drop_last_blank(num.substr(0, i));
            // The unit may stand after both ends: "18°-24°".
            if (left.size() > unit.symbol.size() && common::ends_with(left, unit.symbol)) {
                // For "18°-24°" num is "18°-24": the left end loses its own symbol and becomes
                // "18". The size test above keeps a left end that is only the symbol from becoming
                // empty.
                left = drop_last_blank(left.substr(0, left.size() - unit.symbol.size()));
            }
            const std::string_view right = drop_first_blank(num.substr(i + width));
            const Readings rights = numbers(right);
            // A decimal is said feminine, and so is the whole number before it: "1-1.5 מ׳" אחת עד
            // אחת נקודה חמש מטר.
            const bool decimal_right =
                right.find('.') != std::string_view::npos && left.find('.') == std::string_view::npos;
            for (const Reading & l : numbers(left)) {
                // The masculine reading is recognised by its weight alone, so no other reading
                // from numbers may share it; decimals stay clear at 1850000 and 1950000. In
                // "1-1.5" only the feminine one is left, at 1050000 + 1850000 + 1820000 = 4720000.
                if (decimal_right && l.weight == MASCULINE_WEIGHT) {
                    continue;
                }
                for (const Reading & r : rights) {
                    // Only the second number stands directly before the unit, so only it takes the
                    // construct form of two.
                    out.push_back({l.words + " עד " + before_noun(r.words) + name, l.weight + r.weight + RANGE_OFFSET});
                }
            }
            const std::optional<std::string> fl = feminine ? cardinal::base_num(left, false) : std::nullopt;
            const std::optional<std::string> fr = fl ? cardinal::base_num(right, false) : std::nullopt;
            if (fr) {
                out.push_back({*fl + " עד " + before_noun(*fr) + name, FEMININE_RANGE_WEIGHT});
            }
            const std::optional<std::string> ml = unit.plural.empty() ? std::nullopt : small_count(left);
            const std::optional<std::string> mr = ml ? small_count(right) : std::nullopt;
            // Both ends must be from 3 to 10 for the plural name; "3-12" keeps the other range
            // readings.
            if (mr) {
                out.push_back({*ml + " עד " + *mr + " " + unit.plural, PLURAL_RANGE_WEIGHT});
            }
            i += width;
        }
    }
    return out;
}

const std::map<std::string, bool, std::less<>> & unit_prefixes() {
    static const std::map<std::string, bool, std::less<>> PREFIXES = [] {
        std::map<std::string, bool, std::less<>> prefixes;
        for (const Unit & unit : units()) {
            // Advances by whole characters, so no key ends in the middle of a multi-byte one such
            // as "°".
            for (size_t i = 0; i < unit.symbol.size();) {
                text::next_char(unit.symbol, i);
                // emplace leaves an existing entry alone while the assignment below overwrites it,
                // so the order of units does not matter: with "m" and "mm", "m" ends up true
                // whichever comes first.
                prefixes.emplace(unit.symbol.substr(0, i), false);
            }
            prefixes[unit.symbol] = true;
        }
        return prefixes;
    }();
    return PREFIXES;
}

}  // namespace talvex_textnorm::lang::he::measure
