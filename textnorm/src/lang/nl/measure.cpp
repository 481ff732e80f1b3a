/*
 * Reads quantities with a Dutch unit aloud, giving each possible reading a cost. The widest entry,
 * parse, collects what base finds, adds hours with minutes, then reads a leading mark such as ~ by
 * calling base on the rest, and a range by reading its left side as a bare number and its right
 * side with base. base tries the unit table against the end of the text and passes what stands
 * before the unit to the number and fraction readers. The rewriting of pressures before mmHg is
 * separate and works on UTF-32 text.
 */
#include "measure.h"

#include "fraction.h"
#include "numeric.h"

#include "../common.h"

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace talvex_textnorm::lang::nl::measure {

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Some units have a row for each of two look-alike characters: the micro sign (C2 B5) and the
// Greek mu (CE BC), or the Greek omega and the ohm sign. Literals are broken before an F because a
// hex escape would take it in as another digit. The size must equal the number of rows, since an
// empty key would match the end of every text in base.
constexpr std::array<Pair, 183> UNITS = {{
    {"uur/week", "uur per week"},
    {"uur/dag", "uur per dag"},
    {"uur/maand", "uur per maand"},
    {"km/h", "kilometer per uur"},
    {"kg/ha", "kilogram per hectare"},
    {"ton/ha", "ton per hectare"},
    {"l/m²", "liter per vierkante meter"},
    {"kg/m²", "kilogram per vierkante meter"},
    {"°dH", "graden Duitse hardheid"},
    {"p/min", "pagina's per minuut"},
    {"pt", "punt"},
    {"oz", "ounce"},
    {"g/m²", "gram per vierkante meter"},
    {"kmh", "kilometer per uur"},
    {"km/u", "kilometer per uur"},
    {"mph", "mijl per uur"},
    {"m/s\xC2\xB2", "meter per seconde kwadraat"},
    {"m/s", "meter per seconde"},
    {"km", "kilometer"},
    {"m", "meter"},
    {"cm", "centimeter"},
    {"mm", "millimeter"},
    {"\xC2\xB5m", "micrometer"},
    {"\xCE\xBCm", "micrometer"},
    {"nm", "nanometer"},
    {"kg", "kilogram"},
    {"t", "ton"},
    {"g", "gram"},
    {"mg", "milligram"},
    {"\xC2\xB5g", "microgram"},
    {"\xCE\xBCg", "microgram"},
    {"l", "liter"},
    {"L", "liter"},
    {"ml", "milliliter"},
    {"cl", "centiliter"},
    {"dl", "deciliter"},
    {"el", "eetlepel"},
    {"tl", "theelepel"},
    {"eetl", "eetlepel"},
    {"theel", "theelepel"},
    {"mL", "milliliter"},
    {"\xC2\xB5l", "microliter"},
    {"\xC2\xB5L", "microliter"},
    {"\xCE\xBCl", "microliter"},
    {"\xCE\xBCL", "microliter"},
    {"m\xC2\xB2", "vierkante meter"},
    {"km\xC2\xB2", "vierkante kilometer"},
    {"cm\xC2\xB2", "vierkante centimeter"},
    {"mm\xC2\xB2", "vierkante millimeter"},
    {"m\xC2\xB3", "kubieke meter"},
    {"km\xC2\xB3", "kubieke kilometer"},
    {"cm\xC2\xB3", "kubieke centimeter"},
    {"mm\xC2\xB3", "kubieke millimeter"},
    {"ha", "hectare"},
    {"TB", "terabyte"},
    {"GB", "gigabyte"},
    {"MB", "megabyte"},
    {"KB", "kilobyte"},
    {"kB", "kilobyte"},
    {"GHz", "gigahertz"},
    {"MHz", "megahertz"},
    {"kHz", "kilohertz"},
    {"Hz", "hertz"},
    {"Gbps", "gigabit per seconde"},
    {"Mbps", "megabit per seconde"},
    {"kbps", "kilobit per seconde"},
    {"bps", "bit per seconde"},
    {"Mbit/s", "megabit per seconde"},
    {"Gbit/s", "gigabit per seconde"},
    {"mol/l", "mol per liter"},
    {"mol/L", "mol per liter"},
    {"mmol/l", "millimol per liter"},
    {"mmol/L", "millimol per liter"},
    {"\xC2\xB5mol/l", "micromol per liter"},
    {"\xC2\xB5mol/L", "micromol per liter"},
    {"\xCE\xBCmol/l", "micromol per liter"},
    {"\xCE\xBCmol/L", "micromol per liter"},
    {"mmol/mol", "millimol per mol"},
    {"g/dl", "gram per deciliter"},
    {"mg/dl", "milligram per deciliter"},
    {"mg/dL", "milligram per deciliter"},
    {"mg/ml", "milligram per milliliter"},
    {"ml/kg", "milliliter per kilogram"},
    {"km/s", "kilometer per seconde"},
    {"kN", "kilonewton"},
    {"dpt", "dioptrie"},
    {"dptr", "dioptrie"},
    {"g/dag", "gram per dag"},
    {"mg/dag", "milligram per dag"},
    {"mg/kg", "milligram per kilogram"},
    {"mg/l", "milligram per liter"},
    {"mg/L", "milligram per liter"},
    {"g/l", "gram per liter"},
    {"g/L", "gram per liter"},
    {"g/dL", "gram per deciliter"},
    {"ml/min", "milliliter per minuut"},
    {"mL/min", "milliliter per minuut"},
    {"\xC2\xB5g/m\xC2\xB3", "microgram per kubieke meter"},
    {"\xCE\xBCg/m\xC2\xB3", "microgram per kubieke meter"},
    {"mmHg", "millimeter kwik"},
    {"l/100 km", "liter per honderd kilometer"},
    {"l/100km", "liter per honderd kilometer"},
    {"kWh/100 km", "kilowattuur per honderd kilometer"},
    {"kWh/100km", "kilowattuur per honderd kilometer"},
    {"Nm", "newtonmeter"},
    {"\"", "inch"},
    {"\xE2\x80\xB3", "inch"},
    {"ft", "voet"},
    {"mi", "mijl"},
    {"kn", "knopen"},
    {"kt", "knopen"},
    {"Bft", "beaufort"},
    {"NM", "zeemijl"},
    {"bpm", "slagen per minuut"},
    {"rpm", "toeren per minuut"},
    {"tpm", "toeren per minuut"},
    {"mAh", "milliamp\xC3\xA8re-uur"},
    {"MP", "megapixel"},
    {"Ah", "amp\xC3\xA8re-uur"},
    {"kWh/jaar", "kilowattuur per jaar"},
    {"kWh/m\xC2\xB2", "kilowattuur per vierkante meter"},
    {"kWh", "kilowattuur"},
    {"MWh", "megawattuur"},
    {"GWh", "gigawattuur"},
    {"Wh", "wattuur"},
    {"kW", "kilowatt"},
    {"kWp", "kilowattpiek"},
    {"Wp", "wattpiek"},
    {"W", "watt"},
    {"MW", "megawatt"},
    {"GW", "gigawatt"},
    {"V", "volt"},
    {"mV", "millivolt"},
    {"kV", "kilovolt"},
    {"A", "amp\xC3\xA8re"},
    {"mA", "milliamp\xC3\xA8re"},
    {"\xCE\xA9", "ohm"},
    {"\xE2\x84\xA6", "ohm"},
    {"k\xCE\xA9", "kiloohm"},
    {"k\xE2\x84\xA6", "kiloohm"},
    {"\xC2\xB5"
     "F",
     "microfarad"},
    {"\xCE\xBC"
     "F",
     "microfarad"},
    {"nF", "nanofarad"},
    {"N", "newton"},
    {"eV", "elektronvolt"},
    {"hPa", "hectopascal"},
    {"W/kg", "watt per kilogram"},
    {"mM", "millimolair"},
    {"kPa", "kilopascal"},
    {"MPa", "megapascal"},
    {"Pa", "pascal"},
    {"bar", "bar"},
    {"atm", "atmosfeer"},
    {"ATM", "atmosfeer"},
    {"mbar", "millibar"},
    {"kcal", "kilocalorie\xC3\xABn"},
    {"cal", "calorie\xC3\xABn"},
    {"kJ/mol", "kilojoule per mol"},
    {"kJ", "kilojoule"},
    {"J", "joule"},
    {"dB", "decibel"},
    {"sec", "seconden"},
    {"s", "seconden"},
    {"ms", "milliseconden"},
    {"min", "minuten"},
    {"/min", "per minuut"},
    {"h", "uur"},
    {"u", "uur"},
    {"uur", "uur"},
    {"mnd", "maanden"},
    {"jr", "jaar"},
    {"\xC2\xA2", "cent"},
    {"ct", "cent"},
    {"\xE2\x80\xB0", "promille"},
    {"%", "procent"},
    {"pct", "procent"},
    {"IE", "internationale eenheden"},
    {"AU", "astronomische eenheden"},
    {"AE", "astronomische eenheden"},
    {"bp", "basispunten"},
    {"g/km", "gram per kilometer"},
    {"st", "stuks"},
    {"stk", "stuks"},
}};

constexpr std::string_view DEGREE = "\xC2\xB0";
// The bare degree sign has an empty scale, which base takes as its cue to say "graden" alone. The
// literals are split because C and F would otherwise be read as digits of the hex escape.
constexpr std::array<Pair, 4> DEGREE_FORMS = {{{"\xC2\xB0"
                                                "C",
                                                "Celsius"},
                                               {"\xC2\xB0"
                                                "F",
                                                "Fahrenheit"},
                                               {"\xC2\xB0"
                                                "P",
                                                "Plato"},
                                               {DEGREE, ""}}};
// Marks that may stand before a quantity. Only parse handles them, and it allows one space after
// the mark.
constexpr std::array<Pair, 4> APPROXIMATIONS = {
    {{"~", "ongeveer"}, {"\xC2\xB1", "plusminus"}, {"\xE2\x89\x88", "ongeveer"}, {"+", "plus"}}};

// Exact lookup for unit_words. base cannot use it, as it does not know beforehand where the unit
// begins, and walks the table instead.
const std::unordered_map<std::string_view, std::string_view> & unit_map() {
    static const std::unordered_map<std::string_view, std::string_view> UNIT_WORDS(UNITS.begin(), UNITS.end());
    return UNIT_WORDS;
}

// Built once from the unit keys, so a new row in the table is covered without a change here. The
// views refer to string literals and stay valid.
const std::unordered_set<std::string_view> & unit_prefixes() {
    static const std::unordered_set<std::string_view> UNIT_PREFIXES = [] {
        std::unordered_set<std::string_view> prefixes;
        for (const auto & [key, words] : UNITS) {
            common::insert_char_prefixes(prefixes, key);
        }
        return prefixes;
    }();
    return UNIT_PREFIXES;
}

// Covers the two signs but not the written "pct", which therefore gets the cost and the gender of
// an ordinary unit in base.
bool is_percent(std::string_view key) {
    return key == "%" || key == "\xE2\x80\xB0";
}

bool ends_with_degree(std::string_view text) {
    return common::ends_with(text, DEGREE) ||
           common::ends_with(text,
                             "\xC2\xB0"
                             "C") ||
           common::ends_with(text,
                             "\xC2\xB0"
                             "F");
}

bool ends_with_percent(std::string_view text) {
    return common::ends_with(text, "%") || common::ends_with(text, "\xE2\x80\xB0");
}

// The number of a text that ends with `suffix`, less one space before the suffix.
std::string_view before_suffix(std::string_view text, std::string_view suffix) {
    // The text must end with the suffix; a shorter text would make the subtraction wrap. One space
    // at most is dropped, so "5 km" and "5km" both leave "5".
    std::string_view number = text.substr(0, text.size() - suffix.size());
    if (common::ends_with(number, " ")) {
        number.remove_suffix(1);
    }
    return number;
}

// Whether `number` is a half on its own, 1/2 or ½, which agrees with the unit after it: een
// halve liter, een half uur.
bool lone_half(std::string_view number) {
    return number == "1/2" || number == "\xC2\xBD";
}

// The two lists must be different objects, because inserting a vector's own range into itself is
// not allowed.
void append(Readings & out, const Readings & more) {
    out.insert(out.end(), more.begin(), more.end());
}

}  // namespace

// Words that are not listed come back unchanged, since units such as meter and liter keep one form
// after any number. The result is a literal or the view passed in, so it lives at least as long as
// that view.
std::string_view singular(std::string_view words) {
    return words == "minuten"                   ? "minuut"
           : words == "seconden"                ? "seconde"
           : words == "milliseconden"           ? "milliseconde"
           : words == "maanden"                 ? "maand"
           : words == "internationale eenheden" ? "internationale eenheid"
           : words == "astronomische eenheden"  ? "astronomische eenheid"
           : words == "stuks"                   ? "stuk"
                                                : words;
}

std::optional<std::string_view> unit_words(std::string_view key) {
    const auto & map = unit_map();
    const auto it = map.find(key);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool is_unit_prefix(std::string_view text) {
    return unit_prefixes().count(text) != 0;
}

// Tries the text as a decimal, an integer and a scientific number, and keeps whatever succeeds. An
// empty result tells base and parse that the text is no number.
Readings numbers(std::string_view number) {
    Readings out = numeric::decimal(number);
    append(out, numeric::integer(number));
    if (const std::optional<std::string> scientific = numeric::scientific(number)) {
        out.push_back({*scientific, 0.0});
    }
    // A signed number is read from what follows the sign, with "min" put before it and the cost
    // unchanged.
    if (const std::optional<std::string_view> rest = after_sign(number)) {
        for (const Reading & r : numeric::integer(*rest)) {
            out.push_back({"min " + r.text, r.cost});
        }
        for (const Reading & r : numeric::decimal(*rest)) {
            out.push_back({"min " + r.text, r.cost});
        }
    }
    return out;
}

Readings base(std::string_view text) {
    Readings out;
    // The loop does not stop at the first match, because one unit may end with another: "5 km"
    // matches both km and m. For m the part before the suffix is "5 k", which the readers then
    // have to turn down.
    for (const auto & [key, words] : UNITS) {
        if (!common::ends_with(text, key)) {
            continue;
        }
        // The share of the unit in the cost. parse subtracts the same 0.98 or 1.0 again for marks
        // and ranges, so the values must change together.
        const double h = is_percent(key) ? 0.98 : 1.0;
        const std::string_view number = before_suffix(text, key);
        if (lone_half(number)) {
            const std::string_view unit = singular(words);
            // Words with the article "het" take "half", the others "halve": 1/2 uur is "een half
            // uur", 1/2 l is "een halve liter".
            out.push_back({(unit == "uur" || is_percent(key) ? "een half " : "een halve ") + std::string(unit), h});
        }
        // A whole number and a fraction before the unit: 1 1/2 l is anderhalve liter, 2 1/2 uur
        // twee en een half uur, 3 1/4 kg drie en een kwart kilogram.
        const size_t blank = number.find(' ');
        const std::string_view whole = blank == std::string_view::npos ? number : number.substr(0, blank);
        // What follows the first blank must be a fraction by itself. Without a blank there is no
        // part, and the mixed reading is skipped.
        const std::optional<std::string> part =
            blank == std::string_view::npos ? std::nullopt : fraction::simple(number.substr(blank + 1));
        if (part) {
            const std::string_view unit = singular(words);
            const bool neuter = unit == "uur" || is_percent(key);
            const bool half = lone_half(number.substr(blank + 1));
            for (const Reading & r : numeric::integer(whole)) {
                // The half bends with the unit, while other fractions keep the words that
                // fraction::simple gave them.
                const std::string rest = half ? (neuter ? "een half " : "een halve ") : *part + " ";
                out.push_back(
                    {(half && whole == "1" ? (neuter ? "anderhalf " : "anderhalve ") : r.text + " en " + rest) +
                         std::string(unit),
                     r.cost + h - 0.01});
            }
        }
        for (const Reading & r : numbers(number)) {
            // Only the exact text "1" takes the singular: "1 min" is "een minuut", "5 min" is
            // "vijf minuten".
            out.push_back({r.text + " " + std::string(number == "1" ? singular(words) : words), r.cost + h});
        }
        // A fraction before its unit, which stays singular: 1/250 s is een tweehonderdvijftigste seconde.
        if (!lone_half(number) && number.find('/') != std::string_view::npos) {
            // Halves are left out because they were read above. A mixed number yields nothing
            // here, as fraction::simple refuses a numerator of more than two bytes.
            if (const std::optional<std::string> part = fraction::simple(number)) {
                out.push_back({*part + " " + std::string(singular(words)), h + 0.01});
            }
        }
    }
    for (const auto & [suffix, scale] : DEGREE_FORMS) {
        if (!common::ends_with(text, suffix)) {
            continue;
        }
        const std::string_view number = before_suffix(text, suffix);
        // The sign and scale are cut off first, so "20 °C" passes "20" to the number readers and
        // comes back as "twintig graden Celsius".
        for (const Reading & r : numbers(number)) {
            const double d = r.cost + 0.97;
            if (scale.empty()) {
                out.push_back({r.text + " graden", d + 1.0});
                continue;
            }
            if (number == "1") {
                // For 1 both forms are offered, with the singular cheaper. For a number cost of 0,
                // "een graad Celsius" costs 0.97 + 0.95 = 1.92 and "een graden Celsius" 1.95.
                out.push_back({r.text + " graad " + std::string(scale), d + 0.95});
            }
            out.push_back({r.text + " graden " + std::string(scale), d + 0.98});
        }
    }
    return out;
}

// Hours written with h or u and the minutes after them: 2h 15m is twee uur vijftien minuten.
void duration(std::string_view text, Readings & out) {
    // Returns the index after the leading digits, looking at no more than `most` of them. A longer
    // run leaves a digit where the next test expects a unit or space, and so fails.
    const auto digits_end = [](std::string_view t, size_t most) {
        size_t e = 0;
        while (e < t.size() && e < most && t[e] >= '0' && t[e] <= '9') {
            ++e;
        }
        return e;
    };
    const size_t h = digits_end(text, 3);
    // Steps over one optional space, so that "2h 15m" has its h at index 1 and "2 h 15 min" at
    // index 2.
    const size_t u = h < text.size() && text[h] == ' ' ? h + 1 : h;
    // The length is tested before text[u] and text[u + 1] are read. A space must follow the hour
    // letter, so "2h15m" is not read here.
    if (h == 0 || u + 1 >= text.size() || (text[u] != 'h' && text[u] != 'u') || text[u + 1] != ' ') {
        return;
    }
    const std::string_view rest = text.substr(u + 2);
    const size_t m = digits_end(rest, 2);
    std::string_view unit = rest.substr(m);
    if (common::starts_with(unit, " ")) {
        unit.remove_prefix(1);
    }
    // After hours a lone m means minutes, although the unit table reads it as meter.
    if (m == 0 || (unit != "m" && unit != "min")) {
        return;
    }
    for (const Reading & hours : numeric::integer(text.substr(0, h))) {
        // Pairs each hour reading with each minute reading and adds their costs. "uur" stays the
        // same for any number, while the minutes take the singular for "1".
        for (const Reading & minutes : numeric::integer(rest.substr(0, m))) {
            out.push_back({hours.text + " uur " + minutes.text + (rest.substr(0, m) == "1" ? " minuut" : " minuten"),
                           hours.cost + minutes.cost + 1.0});
        }
    }
}

// Returns the candidates of all steps together, without sorting them or removing doubles.
Readings parse(std::string_view text) {
    Readings out = base(text);
    duration(text, out);
    for (const auto & [mark, word] : APPROXIMATIONS) {
        if (!common::starts_with(text, mark)) {
            continue;
        }
        std::string_view rest = text.substr(mark.size());
        if (common::starts_with(rest, " ")) {
            rest.remove_prefix(1);
        }
        // Takes back the constant that base added for the kind of unit, leaving the number's cost
        // and the 0.94 of the mark. For "~5%" with a number cost of 0 that is 0.98 + 0.94 - 0.98 =
        // 0.94, the same as for "~5 km".
        const double x = ends_with_degree(rest) ? 0.97 : ends_with_percent(rest) ? 0.98 : 1.0;
        for (const Reading & r : base(rest)) {
            out.push_back({std::string(word) + " " + r.text, (r.cost + 0.94) - x});
        }
    }
    for (size_t k = 0; k < text.size(); ++k) {
        // Gives the length of the dash in bytes, or 0 when none begins at this byte. The length is
        // needed to find where the right side starts.
        const size_t dash = range_dash_at(text, k);
        if (dash == 0) {
            continue;
        }
        const std::string_view right = trim_start_blanks(text.substr(k + dash));
        const std::string_view left = trim_end_blanks(text.substr(0, k));
        // Opening hours may write the first hour with its zero: 09-17 uur.
        const bool zero_hour = left.size() == 2 && left[0] == '0' && left[1] != '0' && common::ends_with(right, " uur");
        // The zero is dropped before reading, so the left side of "09-17 uur" is read as "9". The
        // hour 00 is not treated this way.
        const Readings lefts = numbers(zero_hour ? left.substr(1) : left);
        if (lefts.empty()) {
            continue;
        }
        // Read only once the left side has proved to be a number, which saves a walk through the
        // unit table for other dashes.
        const Readings rights = base(right);
        const double x = ends_with_percent(right) ? 0.98 : 1.0;
        for (const Reading & a : lefts) {
            for (const Reading & b : rights) {
                // The unit is spoken once, after the right number: "5-10 km" is "vijf tot tien
                // kilometer". With number costs of 0 that comes to 1.0 + 0 + 0.95 - 1.0 = 0.95.
                out.push_back({a.text + " tot " + b.text, ((b.cost + a.cost) + 0.95) - x});
            }
        }
    }
    return out;
}

// Replaces the slash in pairs such as 120/80 before " mmHg" by " over ", giving "120 over 80
// mmHg". With no such pair the result is empty, so the caller can tell that nothing changed.
std::optional<std::u32string> pressures_over(std::u32string_view chars) {
    std::optional<std::u32string> out;
    // Index of the first input character not yet written to `out`. It only moves forward, so the
    // text between matches is copied once and in order.
    size_t copied = 0;
    for (size_t p = chars.find(U" mmHg"); p != std::u32string_view::npos; p = chars.find(U" mmHg", p + 1)) {
        const size_t lower = common::digit_run_start(chars, p, 4);
        // Both numbers must have two or three digits. At least three characters, two digits and
        // the slash, must come before the lower one, which also keeps chars[lower - 1] within the
        // text.
        if (p - lower < 2 || p - lower > 3 || lower < 3 || chars[lower - 1] != '/') {
            continue;
        }
        const size_t slash = lower - 1;
        const size_t upper = common::digit_run_start(chars, slash, 4);
        // An upper number that begins before `copied` would overlap text already written. One that
        // follows a letter, digit or slash is part of something longer, as in 1/120/80, and is
        // left alone.
        if (slash - upper < 2 || slash - upper > 3 || upper < copied ||
            (upper > 0 && (common::is_alphanumeric(chars[upper - 1]) || chars[upper - 1] == '/'))) {
            continue;
        }
        if (!out) {
            out.emplace();
        }
        // Writes everything up to the slash and leaves the slash out. In "120/80 mmHg" the slash
        // is at 3, so "120" is copied and the next copy starts at 4.
        out->append(chars.substr(copied, slash - copied)).append(U" over ");
        copied = slash + 1;
    }
    if (out) {
        // Adds what follows the last slash replaced, including the lower number and its unit.
        out->append(chars.substr(copied));
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nl::measure
