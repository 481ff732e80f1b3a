/*
 * Reads a number with its unit, a temperature, an angle or a geographic coordinate as Czech words
 * whose noun agrees with the count. parse is the widest entry: it tries a coordinate, then core on
 * the text as written, then a signed form, then a range whose right side carries the unit. core
 * finds the unit by its suffix, reads what stands before it and picks the noun form for one, two
 * to four, a decimal or any other number. The unit tables behind this are loaded once, on first
 * use, and shared by later calls. Each Reading pairs the words with a cost, and a range adds up
 * the costs of its sides.
 */
#include "measure.h"

#include "../common.h"
#include "money.h"

#include <algorithm>
#include <mutex>

namespace talvex_textnorm::lang::cs::measure {

namespace {

// Count and noun are stored together because both change: "jeden stupeň", but "dva stupně". The
// index is the digit less one.
constexpr std::array<std::string_view, 4> DEGREE_WORDS = {"jeden stupeň", "dva stupně", "tři stupně",
                                                          "čtyři stupně"};

// The count words of a lone digit 1 to 4 before a noun of the given gender.
std::optional<std::string> small_count(std::string_view number, bool feminine) {
    static const std::array<std::string_view, 4> MASCULINE = {"jeden", "dva", "tři", "čtyři"};
    static const std::array<std::string_view, 4> FEMININE = {"jedna", "dvě", "tři", "čtyři"};
    if (number.size() != 1 || number[0] < '1' || number[0] > '4') {
        return std::nullopt;
    }
    const size_t i = static_cast<size_t>(number[0] - '1');
    return std::string(feminine ? FEMININE[i] : MASCULINE[i]);
}

// The words of a fraction before a unit, whose genitive singular follows: «1/2» půl, «3/4» tři čtvrtiny.
std::optional<std::string> fraction_before_unit(std::string_view number) {
    if (common::written_half(number)) {
        return std::string("půl");
    }
    const auto fraction = std::find_if(numbers::FRACTIONS.begin(), numbers::FRACTIONS.end(),
                                       [&](const numbers::Fraction & f) { return f.key == number; });
    return fraction != numbers::FRACTIONS.end() ? std::optional<std::string>(fraction->words) : std::nullopt;
}

// Precondition: text ends with key; otherwise the subtraction may wrap or cut into the number.
std::string_view number_before(std::string_view text, std::string_view key) {
    return less_trailing_blank(text.substr(0, text.size() - key.size()));
}

// The numbers 1 to 4 have ready phrases. Others take "stupně" after a decimal and "stupňů" after
// an integer, then " Celsia" if asked. decimal_first has an effect only with celsius set.
std::optional<Reading> degrees(std::string_view number, bool celsius, bool decimal_first) {
    std::optional<Reading> words;
    if (number.size() == 1 && number[0] >= '1' && number[0] <= '4') {
        words = Reading{std::string(DEGREE_WORDS[static_cast<size_t>(number[0] - '1')]), 0.0};
    } else {
        // Plain degrees take a decimal too: «2,5°» would otherwise read in pieces.
        std::optional<Reading> as_decimal = numbers::decimal(number);
        std::optional<std::string> as_integer = numbers::unsigned_words(number);
        if (decimal_first && celsius && as_decimal) {
            words = as_decimal;
        } else if (as_integer) {
            words = Reading{std::move(*as_integer), 0.0};
        } else {
            words = as_decimal;
        }
        if (!words) {
            return std::nullopt;
        }
        // Equal words show that the decimal reading was taken, as no flag records which branch
        // ran. The noun has to be chosen before anything is appended to the words.
        words->words += as_decimal && words->words == as_decimal->words ? " stupně" : " stupňů";
    }
    if (celsius) {
        words->words += " Celsia";
    }
    return words;
}

}  // namespace

// The tables are built under call_once, so concurrent first calls share one build. The object is
// not freed, which keeps the returned reference and the unit pointers inside it valid until the
// program ends.
const Indexes & indexes() {
    static std::once_flag once;
    static const Indexes * built_indexes = nullptr;
    std::call_once(once, [] {
        auto * built = new Indexes;
        for (const std::vector<std::string> & r : common::tab_rows("cs-units.tsv")) {
            const bool feminine = r.at(4) == "yes";
            // Without a sixth column the form after a decimal is derived: the third column for a
            // feminine noun, otherwise the second plus "u", as "metr" gives "metru".
            const std::string decimal = r.size() > 5 ? r[5] : feminine ? r.at(2) : r.at(1) + "u";
            built->units.push_back(Unit{table_keys(r.at(0)), r.at(1), r.at(2), r.at(3), feminine, decimal});
        }
        for (const std::vector<std::string> & r : common::tab_rows("cs-fixed-units.tsv")) {
            built->fixed.push_back(
                FixedUnit{table_keys(r.at(0)), r.at(1), r.at(2), r.at(3), r.at(4) == "yes", r.at(5)});
        }
        // Runs after the units are complete, because suffix stores their addresses and a later
        // push_back could move them. Units are filed under the last byte of each key, not its last
        // character.
        for (const Unit & u : built->units) {
            for (const std::string & key : u.keys) {
                const unsigned char last = static_cast<unsigned char>(key.back());
                built->suffix[last].push_back(UnitKey{key, &u});
                built->end[last] = true;
            }
        }
        for (const FixedUnit & row : built->fixed) {
            for (const std::string & key : row.keys) {
                built->end[static_cast<unsigned char>(key.back())] = true;
            }
        }
        // These signs are marked by hand, on top of the table keys; core matches the degree forms
        // itself. Both "°C" and "st. C" set the entry of the byte "C".
        for (std::string_view degree : {"°C", "℃", "st. C", "°", "′", "″"}) {
            built->end[static_cast<unsigned char>(degree.back())] = true;
        }
        built_indexes = built;
    });
    return *built_indexes;
}

namespace {

// Feminine and neuter nouns in their form after two to four, which take "dvě".
constexpr std::array<std::u32string_view, 48> DVE_NOUNS = {
    U"noci",   U"osoby",  U"hvězdy",    U"hvězdičky", U"minuty",   U"hodiny",  U"sekundy", U"hry",
    U"části",  U"série",  U"epizody",   U"řady",      U"kapitoly", U"strany",  U"verze",   U"třídy",
    U"ženy",   U"knihy",  U"vstupenky", U"jízdenky",  U"tablety",  U"tobolky", U"kapsle",  U"dávky",
    U"lžíce",  U"lžičky", U"miliardy",  U"děti",      U"vejce",    U"vajíčka", U"jablka",  U"rajčata",
    U"auta",   U"města",  U"slova",     U"místa",     U"kapky",    U"odměrky", U"výhry",   U"remízy",
    U"prohry", U"porce",  U"oka",       U"očka",      U"klubka",   U"sloky",   U"etapy",   U"láhve",
};

}  // namespace

// Compares the whole word in exactly the listed form, so "hodiny" is found but "hodin" is not.
bool dve_noun_after(std::u32string_view chars, size_t end) {
    const std::u32string_view noun = common::word_after(chars, end);
    return std::find(DVE_NOUNS.begin(), DVE_NOUNS.end(), noun) != DVE_NOUNS.end();
}

// The accusative of one unit, looked up by its exact symbol. A noun not marked feminine keeps its
// base form; a feminine one from the fixed table is inflected. Feminine rows of the ordinary table
// are passed over and may end in no value.
std::optional<std::string> unit_accusative(std::string_view symbol) {
    const auto has_symbol = [&](const auto & unit) {
        return !unit.feminine && std::find(unit.keys.begin(), unit.keys.end(), symbol) != unit.keys.end();
    };
    for (const Unit & unit : indexes().units) {
        if (has_symbol(unit)) {
            return unit.one;
        }
    }
    for (const FixedUnit & unit : indexes().fixed) {
        if (has_symbol(unit)) {
            return unit.one;
        }
        if (unit.feminine && std::find(unit.keys.begin(), unit.keys.end(), symbol) != unit.keys.end()) {
            return common::one_word_feminine_accusative(unit.one, "u");
        }
    }
    return std::nullopt;
}

// Changes only the last word: "dvacet dva" becomes "dvacet dvě". The blank in the suffix tests
// keeps them from matching the tail of a longer word, and the cut leaves that blank in place.
std::string agreed(std::string words, bool feminine) {
    if (!feminine) {
        return words;
    }
    if (words == "dva") {
        return "dvě";
    }
    if (common::ends_with(words, " dva")) {
        return words.substr(0, words.size() - 3) + "dvě";
    }
    if (common::ends_with(words, " jeden")) {
        return words.substr(0, words.size() - 5) + "jedna";
    }
    return words;
}

// Reads a number without its unit. The decimal reading wins if it is asked for and possible;
// otherwise it is the fallback when there is no cardinal.
std::optional<Reading> choice(std::string_view number, bool decimal_first) {
    std::optional<Reading> as_decimal = numbers::decimal(number);
    if (decimal_first && as_decimal) {
        return as_decimal;
    }
    if (std::optional<std::string> c = numbers::cardinal(number)) {
        return Reading{std::move(*c), 0.0};
    }
    return as_decimal;
}

// The order of the attempts matters: compound endings and scale words come first, then fixed
// units, degrees and ordinary units. Within a table, the first key that fits the ending and leaves
// a readable number wins, so row order can decide the result.
std::optional<Reading> core(std::string_view text, bool decimal_first) {
    // «5,5 l/100 km»: a fuel use reads "pět celých pět litru na sto kilometrů", «16,8 kWh/100 km»
    // likewise.
    if (common::ends_with(text, "l/100 km") || common::ends_with(text, " kWh/100 km")) {
        // Drops the seven bytes of "/100 km" and keeps the unit: "5,5 l/100 km" is read again as
        // "5,5 l".
        if (std::optional<Reading> r = core(text.substr(0, text.size() - 7), decimal_first)) {
            return Reading{r->words + " na sto kilometrů", r->cost};
        }
    }
    // «98 tis. km» devadesát osm tisíc kilometrů: after a scale word the unit takes its genitive plural.
    const size_t first = text.find(' ');
    // With no first blank, second is npos as well and the scale reading is skipped. In "98 tis.
    // km" the blanks are at 2 and 7, giving "98", "tis." and "km"; the key runs to the end, so it
    // may hold blanks itself.
    const size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
    if (second != std::string_view::npos) {
        const std::string_view key = text.substr(second + 1);
        const std::optional<std::string> count =
            money::scaled_count(text.substr(0, first), text.substr(first + 1, second - first - 1));
        for (const FixedUnit & unit : indexes().fixed) {
            if (count && common::contains(unit.keys, key)) {
                return Reading{*count + " " + unit.phrase, 0.0};
            }
        }
        for (const Unit & unit : indexes().units) {
            if (count && common::contains(unit.keys, key)) {
                return Reading{*count + " " + unit.many, 0.0};
            }
        }
    }
    if (common::ends_with(text, SPACED_POINTS)) {
        // Rewrites the ending to the " p.b." spelling, so that one table key serves both.
        return core(std::string(text.substr(0, text.size() - SPACED_POINTS.size())) + " p.b.", decimal_first);
    }
    const Indexes & index = indexes();
    for (const FixedUnit & unit : index.fixed) {
        for (const std::string & key : unit.keys) {
            if (!common::ends_with(text, key)) {
                continue;
            }
            const std::string_view number = number_before(text, key);
            // «3 m²» is "tři metry čtvereční": the phrase of other numbers would not agree; «−3 dB» mínus tři
            // decibely too.
            std::string_view count = number;
            // strip_minus shortens count but leaves number with its sign, which the fraction and
            // choice attempts below still see.
            const std::string_view sign = common::strip_minus(count) ? "mínus " : "";
            if (std::optional<std::string> counted = small_count(count, unit.feminine)) {
                return Reading{std::string(sign) + *counted + " " + (count == "1" ? unit.one : unit.few), 0.0};
            }
            // A decimal or a fraction takes the genitive singular: «2,4 GHz» dvě celé čtyři gigahertzu,
            // «3/4″» tři čtvrtiny palce.
            if (std::optional<std::string> fraction = fraction_before_unit(number)) {
                return Reading{*fraction + " " + unit.decimal, -0.01};
            }
            const std::optional<Reading> as_decimal = numbers::decimal(number);
            if (std::optional<Reading> n = choice(number, decimal_first)) {
                // As in degrees, equal words tell that choice returned the decimal, which needs
                // the genitive singular instead of the fixed phrase.
                const bool decimal = as_decimal && n->words == as_decimal->words;
                return Reading{n->words + " " + (decimal ? unit.decimal : unit.phrase), n->cost};
            }
        }
    }
    // Once a degree ending matches, the result of degrees is final, even when empty; the ordinary
    // units below are not tried.
    if (text.size() >= 3 && (common::ends_with(text, "°C") || common::ends_with(text, "℃"))) {
        return degrees(number_before(text, common::ends_with(text, "°C") ? "°C" : "℃"), true, decimal_first);
    }
    if (text.size() >= 5 && common::ends_with(text, "st. C")) {
        return degrees(number_before(text, "st. C"), true, decimal_first);
    }
    if (text.size() >= 2 && common::ends_with(text, "°")) {
        return degrees(number_before(text, "°"), false, decimal_first);
    }
    for (const Unit & unit : index.units) {
        for (const std::string & key : unit.keys) {
            if (!common::ends_with(text, key)) {
                continue;
            }
            const std::string_view number = number_before(text, key);
            if (std::optional<std::string> counted = small_count(number, unit.feminine)) {
                return Reading{*counted + " " + (number == "1" ? unit.one : unit.few), -0.01};
            }
            // «1/2 l» půl litru, «3/4 kg» tři čtvrtiny kilogramu: the unit in the genitive singular.
            if (std::optional<std::string> fraction = fraction_before_unit(number)) {
                return Reading{*fraction + " " + unit.decimal, -0.01};
            }
            // Both readings are prepared because some numbers may allow either. decimal_first
            // settles that case; otherwise the integer wins and takes the genitive plural.
            std::optional<Reading> as_decimal = numbers::decimal(number);
            std::optional<std::string> as_integer = numbers::unsigned_words(number);
            const std::string & decimal_noun = unit.decimal;
            if (decimal_first && as_decimal) {
                return Reading{as_decimal->words + " " + decimal_noun, as_decimal->cost};
            }
            if (as_integer) {
                return Reading{agreed(std::move(*as_integer), unit.feminine) + " " + unit.many, 0.0};
            }
            if (as_decimal) {
                return Reading{as_decimal->words + " " + decimal_noun, as_decimal->cost};
            }
        }
    }
    return std::nullopt;
}

// The unsigned attempt on the whole text comes before the sign is stripped, so a fixed unit can
// handle its own minus. The two flags let the left number of a range prefer a decimal
// independently of the rest.
std::optional<Reading> parse(std::string_view text, bool left_decimal_first, bool decimal_first) {
    if (std::optional<std::string> words = coordinate(text)) {
        return Reading{std::move(*words), 0.0};
    }
    if (std::optional<Reading> r = core(text, decimal_first)) {
        return r;
    }
    std::string_view rest = text;
    // Works on a copy of the view, since the plus and range attempts below need the text with its
    // sign.
    if (common::strip_minus(rest)) {
        if (std::optional<Reading> r = core(rest, decimal_first)) {
            return Reading{"mínus " + r->words, r->cost};
        }
    }
    if (common::starts_with(text, "+")) {
        if (std::optional<Reading> r = core(text.substr(1), decimal_first)) {
            return Reading{"plus " + r->words, r->cost};
        }
    }
    // The first split with both sides readable wins. In "5-10 km" the left side is a bare number
    // and the right one carries the unit, which is therefore spoken once, after "až".
    for (const auto & [left, right] : numbers::split_range(text)) {
        std::optional<Reading> l = choice(left, left_decimal_first);
        std::optional<Reading> r = core(right, decimal_first);
        if (l && r) {
            return Reading{l->words + " až " + r->words, l->cost + r->cost};
        }
    }
    return std::nullopt;
}

namespace {

// The count words of `digits` and the noun's form after them.
std::optional<std::string> counted(std::string_view digits, bool feminine,
                                   const std::array<std::string_view, 3> & noun) {
    if (std::optional<std::string> small = small_count(digits, feminine)) {
        return *small + " " + std::string(digits == "1" ? noun[0] : noun[1]);
    }
    std::optional<std::string> words = numbers::unsigned_words(digits);
    return words ? std::optional<std::string>(agreed(std::move(*words), feminine) + " " + std::string(noun[2]))
                 : std::nullopt;
}

}  // namespace

std::optional<std::string> coordinate(std::string_view text) {
    // The order is fixed by the side index of the parsed coordinate: north, south, east, west.
    static constexpr std::string_view SIDES[] = {"severní šířky", "jižní šířky", "východní délky", "západní délky"};
    static constexpr std::array<std::string_view, 3> DEGREE = {"stupeň", "stupně", "stupňů"};
    static constexpr std::array<std::string_view, 3> MINUTE = {"minuta", "minuty", "minut"};
    static constexpr std::array<std::string_view, 3> SECOND = {"vteřina", "vteřiny", "vteřin"};
    const std::optional<common::CoordinateParts> written = common::coordinate_parts(text);
    // Degrees alone are not a coordinate here; without minutes the text is left to the unit
    // readers.
    if (!written || !written->parts[1]) {
        return std::nullopt;
    }
    const auto & [d, m, s] = written->parts;
    const std::optional<std::string> degrees = counted(*d, false, DEGREE);
    const std::optional<std::string> minutes = counted(*m, true, MINUTE);
    const std::optional<std::string> seconds = s ? counted(*s, true, SECOND) : std::nullopt;
    if (!degrees || !minutes) {
        return std::nullopt;
    }
    // Seconds and side are optional. Parts 50 and 5 with side 0 give "padesát stupňů pět minut
    // severní šířky".
    std::string words = *degrees + " " + *minutes + (seconds ? " " + *seconds : "");
    return written->side ? words + " " + std::string(SIDES[*written->side]) : words;
}

}  // namespace talvex_textnorm::lang::cs::measure
