/*
 * Reads a count and its unit as Slovak words, with the noun in the form the count demands. The
 * unit table is loaded once and indexed by the last byte of each marker. `core` uses that index to
 * find markers that end the text, cuts one off and tries the rest as a scaled number, a fraction,
 * a decimal or a whole count, returning the first that reads. `agree` chooses the noun form for
 * whole counts, and `unit_accusative` serves units named without a count.
 */
#include "measure.h"

#include "../common.h"
#include "money.h"
#include "number.h"
#include "numeric.h"
#include "ordfrac.h"

#include <algorithm>

namespace talvex_textnorm::lang::sk::measure {

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. The index in `unit_suffixes` is derived from it.
const std::vector<money::Noun> & units() {
    static const std::vector<money::Noun> UNITS = [] {
        std::vector<money::Noun> out;
        for (const std::vector<std::string> & row : money::table_rows("sk-units.tsv", 6)) {
            out.push_back(money::noun(row, 0));
        }
        return out;
    }();
    return UNITS;
}

namespace {

// A unit's adjective after its noun, as a unit is named alone: "štvorcový kilometer" is
// "kilometer štvorcový".
std::string noun_before_adjective(const std::string & name) {
    // Swaps only names of exactly two words whose first ends in "ý"; "stupeň Celzia" stays as it
    // is.
    const size_t blank = name.find(' ');
    if (blank == std::string::npos || name.find(' ', blank + 1) != std::string::npos ||
        !common::ends_with(std::string_view(name).substr(0, blank), "ý")) {
        return name;
    }
    return name.substr(blank + 1) + " " + name.substr(0, blank);
}

}  // namespace

// The first unit that carries the symbol settles the answer, even when that answer is none; later
// rows are not searched.
std::optional<std::string> unit_accusative(std::string_view symbol) {
    for (const money::Noun & unit : units()) {
        const std::vector<std::string> markers = money::split_markers(unit.markers);
        if (std::find(markers.begin(), markers.end(), symbol) == markers.end()) {
            continue;
        }
        // The masculine accusative here equals the nominative, so only the word order may change,
        // while a feminine noun needs a new ending.
        return unit.gender == "m"   ? std::optional<std::string>(noun_before_adjective(unit.singular))
               : unit.gender == "f" ? common::one_word_feminine_accusative(unit.singular, "u")
                                    : std::nullopt;
    }
    return std::nullopt;
}

const money::Buckets<money::ScaleMarker> & unit_suffixes() {
    static const money::Buckets<money::ScaleMarker> SUFFIXES = [] {
        money::Buckets<money::ScaleMarker> out;
        for (const money::Noun & unit : units()) {
            for (const std::string & marker : money::split_markers(unit.markers)) {
                if (!marker.empty()) {
                    // The cast matters for markers such as "°", whose last byte is above 127 and
                    // could be a negative index as a plain char. The test for empty markers
                    // protects back().
                    out[static_cast<unsigned char>(marker.back())].push_back({marker, unit});
                }
            }
        }
        return out;
    }();
    return SUFFIXES;
}

Text core(std::string_view text, bool approximate) {
    if (text.empty()) {
        return std::nullopt;
    }
    // A text can end in more than one marker, as "5 km" ends in both "km" and "m". When the rest
    // does not read as a count, the loop therefore goes on to the next entry.
    for (const money::ScaleMarker & entry : unit_suffixes()[static_cast<unsigned char>(text.back())]) {
        if (!common::ends_with(text, entry.marker)) {
            continue;
        }
        std::string_view count = text.substr(0, text.size() - entry.marker.size());
        // "27L": a capital letter written on the number marks a runway, not litres; "7.30 h"
        // is a clock time, not hours.
        if ((entry.marker == "L" && common::all_ascii_digits(count)) ||
            (entry.marker == "h" && count.find('.') != std::string_view::npos)) {
            continue;
        }
        // Has to follow the runway test: in "27 L" the count still ends in a blank there, so it is
        // not all digits and can be read as litres.
        while (!count.empty() && count.back() == ' ') {
            count.remove_suffix(1);
        }
        const money::Noun & unit = entry.scale;
        // «98 tis. km» deväťdesiatosem tisíc kilometrov, «do 5 tis. km» do piatich tisíc kilometrov: after a
        // scale word the unit takes its genitive plural.
        const size_t blank = count.rfind(' ');
        // For «98 tis. km» the count is "98 tis.", which splits into the number "98" and the
        // marker "tis.". Without a blank the marker is empty, and the length test below keeps
        // back() from being called on it.
        const std::string_view marker = blank == std::string_view::npos ? std::string_view() : count.substr(blank + 1);
        for (const money::ScaleMarker & scale : marker.size() >= 3
                                                    ? money::scale_suffixes()[static_cast<unsigned char>(marker.back())]
                                                    : money::scale_suffixes()[0]) {
            const std::string_view number = count.substr(0, blank);
            if (scale.marker != marker) {
                continue;
            }
            const Text declined = approximate ? numeric::declined_count(number, 'g') : std::nullopt;
            // An approximate count that cannot be declined does not fall back on `agree`, whose
            // nominative would not fit after "okolo"; only the decimal reading remains.
            Text words = declined      ? Text(*declined + " " + scale.scale.genitive_plural)
                         : approximate ? std::nullopt
                                       : agree(number, scale.scale);
            if (const Text decimal = words ? std::nullopt : numeric::decimal(number)) {
                words = *decimal + " " + scale.scale.genitive_singular;
            }
            if (words) {
                return building() ? *words + " " + unit.genitive_plural : std::string();
            }
        }
        // "1/2 l" pol litra, the unit in the genitive singular.
        if (common::written_half(count)) {
            return building() ? "pol " + unit.genitive_singular : std::string();
        }
        // «3/4 kg» tri štvrtiny kilogramu: so does any other fraction.
        if (const Text fraction = ordfrac::listed(count)) {
            return building() ? *fraction + " " + unit.genitive_singular : std::string();
        }
        // A decimal count takes the genitive singular, unlike whole counts above four, which take
        // the genitive plural.
        if (Text words = numeric::decimal(count)) {
            return building() ? *words + " " + unit.genitive_singular : std::string();
        }
        // «47,4211°» štyridsaťsedem celých štyri dva jeden jeden stupňa, a coordinate.
        if (const Text words = entry.marker == "°" ? numeric::coordinate_decimal(count) : std::nullopt) {
            return building() ? *words + " " + unit.genitive_singular : std::string();
        }
        // Handled before the general case below, which would put the unit in the plural: «okolo 1
        // km» needs "jedného kilometra".
        if (approximate && count == "1") {
            return building() ? std::string(unit.gender == "f" ? "jednej " : "jedného ") + unit.genitive_singular
                              : std::string();
        }
        // «okolo 12 °C» okolo dvanástich stupňov Celzia.
        if (const Text words = approximate ? numeric::declined_count(count, 'g') : std::nullopt) {
            return building() ? *words + " " + unit.genitive_plural : std::string();
        }
        if (Text words = agree(count, unit)) {
            return words;
        }
    }
    return std::nullopt;
}

// The form depends on the count as written: only a single character from 1 to 4 departs from the
// genitive plural. So "21" gives "dvadsaťjeden kilometrov", not the singular.
Text agree(std::string_view count, std::string_view singular, std::string_view plural,
           std::string_view genitive_plural, std::string_view gender) {
    // A count grouped by blanks ("10 000") takes the genitive plural like any count above four.
    Text words = number::positive(count);
    if (!words && count.find(' ') != std::string_view::npos) {
        words = numeric::plain(count);
    }
    // While enumerating, the words are passed on as they are, since only their presence counts.
    if (!words || !building()) {
        return words;
    }
    std::string_view form = genitive_plural;
    if (count.size() == 1) {
        // One and two also change with the gender, so their words are replaced; three and four
        // keep theirs and change only the noun.
        switch (count[0]) {
        case '1':
            *words = gender == "f" ? "jedna" : gender == "n" ? "jedno" : "jeden";
            form = singular;
            break;
        case '2':
            *words = gender == "m" ? "dva" : "dve";
            form = plural;
            break;
        case '3':
        case '4':
            form = plural;
            break;
        default:
            break;
        }
    }
    return *words + " " + std::string(form);
}

Text agree(std::string_view count, const money::Noun & noun) {
    return agree(count, noun.singular, noun.plural, noun.genitive_plural, noun.gender);
}

}  // namespace talvex_textnorm::lang::sk::measure
