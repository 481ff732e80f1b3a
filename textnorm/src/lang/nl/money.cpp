/*
 * Turns a written Dutch money amount into spoken candidates, each a text with a cost. `single` is
 * the wide entry point: it finds currency keys at either end of the text, then adds the per-unit
 * and currency-word forms. These paths cut the text down to its bare number and hand it to
 * `amount`, which pairs that number with the major and minor unit names. Candidates pile up side
 * by side for the caller to weigh by cost, and an empty list means no reading. The lookup sets are
 * built from the tables on first use and only read afterwards.
 */
#include "money.h"

#include "numeric.h"

#include "../common.h"

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace talvex_textnorm::lang::nl::money {

// Keys are matched byte for byte, so symbols are spelled as UTF-8 and a sign and its code need
// separate rows. The declared size must equal the number of rows: a spare row would have an empty
// key, and `CURRENCY_INDEX` calls `front()` on each key. Row order is also the order in which
// `single` emits readings. The split literals in the hryvnia rows are needed because a hex escape
// would otherwise swallow the following "e" as another digit.
const std::array<Currency, 43> CURRENCIES = {{
    {"\xE2\x82\xAC", "euro", "cent"},
    {"EUR", "euro", "cent"},
    {"$", "dollar", "cent"},
    {"USD", "Amerikaanse dollar", "cent"},
    {"CA$", "Canadese dollar", "cent"},
    {"CAD", "Canadese dollar", "cent"},
    {"A$", "Australische dollar", "cent"},
    {"AUD", "Australische dollar", "cent"},
    {"\xC2\xA3", "pond", "pence"},
    {"GBP", "Britse pond", "pence"},
    {"\xC2\xA5", "yen", "sen"},
    {"JPY", "yen", "sen"},
    {"CHF", "Zwitserse frank", "centime"},
    {"\xE2\x82\xB9", "Indiase roepie", "paisa"},
    {"Rs.", "Indiase roepie", "paisa"},
    {"Rs", "Indiase roepie", "paisa"},
    {"INR", "Indiase roepie", "paisa"},
    {"\xE2\x82\xBD", "Russische roebel", "kopeke"},
    {"RUB", "Russische roebel", "kopeke"},
    {"\xE2\x82\xBA", "Turkse lira", "kuru\xC5\x9F"},
    {"TRY", "Turkse lira", "kuru\xC5\x9F"},
    {"\xE2\x82\xAA", "Isra\xC3\xABlische sjekel", "agora"},
    {"ILS", "Isra\xC3\xABlische sjekel", "agora"},
    {"\xE2\x82\xB4",
     "Oekra\xC3\xAF"
     "ense hryvnia",
     "kopiika"},
    {"UAH",
     "Oekra\xC3\xAF"
     "ense hryvnia",
     "kopiika"},
    {"\xE2\x82\xAB", "Vietnamese dong", "xu"},
    {"VND", "Vietnamese dong", "xu"},
    {"\xE0\xA7\xB3", "Bengaalse taka", "poisha"},
    {"BDT", "Bengaalse taka", "poisha"},
    {"\xE2\x82\xA6", "Nigeriaanse naira", "kobo"},
    {"NGN", "Nigeriaanse naira", "kobo"},
    {"\xE2\x82\xB1", "Filipijnse peso", "centavo"},
    {"PHP", "Filipijnse peso", "centavo"},
    {"\xE0\xB8\xBF", "Thaise baht", "satang"},
    {"THB", "Thaise baht", "satang"},
    {"\xD6\x8F", "Armeense dram", "luma"},
    {"AMD", "Armeense dram", "luma"},
    {"\xE2\x82\xA9", "won", "jeon"},
    {"KRW", "won", "jeon"},
    {"R$", "Braziliaanse real", "centavo"},
    {"BRL", "Braziliaanse real", "centavo"},
    {"MX$", "Mexicaanse peso", "centavo"},
    {"MXN", "Mexicaanse peso", "centavo"},
}};

// Kept apart from `CURRENCIES` because these words are accepted only in the narrow shapes
// `before_word` checks, not glued to a number or before it.
const std::array<Currency, 2> CURRENCY_WORDS = {{
    {"euro", "euro", "cent"},
    {"dollar", "dollar", "cent"},
}};

namespace {

// The text after the slash must equal a key exactly, case included: "kWh" matches and "kwh" does
// not.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> PER_UNIT_WORDS = {{
    {"h", "uur"},           {"u", "uur"},           {"min", "minuut"},
    {"l", "liter"},         {"kWh", "kilowattuur"}, {"m", "meter"},
    {"hr", "uur"},          {"kg", "kilogram"},     {"km", "kilometer"},
    {"uur", "uur"},         {"dag", "dag"},         {"jaar", "jaar"},
    {"nacht", "nacht"},     {"week", "week"},       {"stuk", "stuk"},
    {"persoon", "persoon"}, {"maand", "maand"},     {"m\xC2\xB2", "vierkante meter"},
    {"fles", "fles"},       {"glas", "glas"},       {"blik", "blik"},
    {"kist", "kist"},
}};

// The set holds views rather than strings, so whatever is inserted must outlive it; the keys come
// from tables with static storage. Both tables feed it, so `is_currency_prefix` also covers the
// currency words, which `is_currency_key` leaves out.
const std::unordered_set<std::string_view> & currency_prefixes() {
    static const std::unordered_set<std::string_view> CURRENCY_PREFIXES = [] {
        std::unordered_set<std::string_view> prefixes;
        for (const Currency & c : CURRENCIES) {
            common::insert_char_prefixes(prefixes, c.key);
        }
        for (const Currency & c : CURRENCY_WORDS) {
            common::insert_char_prefixes(prefixes, c.key);
        }
        return prefixes;
    }();
    return CURRENCY_PREFIXES;
}

// `more` is taken by value so its readings can be moved out. Order is kept and duplicates are not
// removed.
void append(Readings & out, Readings more) {
    for (Reading & r : more) {
        out.push_back(std::move(r));
    }
}

// The number of a text that ends with `key`, less one space before the key.
std::string_view before_key(std::string_view text, std::string_view key) {
    // Callers check first that the text ends with the key. With a key longer than the text the
    // unsigned subtraction would wrap, and `substr` would return the whole text.
    std::string_view number = text.substr(0, text.size() - key.size());
    if (common::ends_with(number, " ")) {
        number.remove_suffix(1);
    }
    return number;
}

// Splits at the last slash, so «€ 2,49/kg» gives the unit "kg" and the part "€ 2,49". The currency
// is stripped from the part, `amount` reads "2,49", and " per kilogram" is added to every reading
// at unchanged cost. An unknown unit yields nothing.
Readings per_unit(std::string_view text) {
    const size_t slash = text.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    const std::string_view unit = text.substr(slash + 1);
    std::string_view unit_word;
    for (const auto & [key, word] : PER_UNIT_WORDS) {
        if (unit == key) {
            unit_word = word;
        }
    }
    if (unit_word.empty()) {
        return {};
    }
    const std::string_view part = text.substr(0, slash);
    Readings out;
    for (const Currency & c : CURRENCIES) {
        if (c.key.size() > part.size()) {
            continue;
        }
        std::string_view number;
        const bool prefix_form = common::starts_with(part, c.key);
        if (prefix_form) {
            number = part.substr(c.key.size());
            if (common::starts_with(number, " ")) {
                number.remove_prefix(1);
            }
        } else if (common::ends_with(part, c.key)) {
            number = before_key(part, c.key);
        } else {
            continue;
        }
        // The amount as it reads alone, cents included: €2,49/kg.
        for (const Reading & r : amount(number, c.major, c.minor, prefix_form, true)) {
            out.push_back({r.text + " per " + std::string(unit_word), r.cost});
        }
    }
    return out;
}

// The digits of a whole amount before its dash: «5,-» and «5,--» are vijf euro.
std::optional<std::string_view> before_dash(std::string_view number) {
    // The result can be an engaged optional holding an empty view: ",-" alone has a dash but no
    // digits before it.
    for (const std::string_view dash : {",--", ",-"}) {
        if (common::ends_with(number, dash)) {
            return number.substr(0, number.size() - dash.size());
        }
    }
    return std::nullopt;
}

// «1.250,50 euro», «5,- euro»: an amount with two cents digits or a dash, one blank and a
// currency word.
Readings before_word(std::string_view text) {
    Readings out;
    for (const Currency & c : CURRENCY_WORDS) {
        // The length test leaves at least three characters for the number, just enough for "5,-",
        // and keeps the index of the blank in range. «5,- euro» has 8 bytes against 4 + 3.
        if (text.size() > c.key.size() + 3 && common::ends_with(text, c.key) &&
            text[text.size() - c.key.size() - 1] == ' ') {
            const std::string_view number = text.substr(0, text.size() - c.key.size() - 1);
            // Only the position of the comma is tested here; `amount` decides whether the two
            // characters after it are cents. A plain «5 euro» has neither comma nor dash and gets
            // no reading from this function.
            if ((number.size() >= 4 && number[number.size() - 3] == ',') || before_dash(number)) {
                append(out, amount(number, c.major, c.minor, false, false));
            }
        }
    }
    return out;
}

// «3,2 miljard», «€ 3,2 mld.»: the number with its scale word, the currency after both.
Readings scaled(std::string_view number, const std::string & unit) {
    static constexpr std::pair<std::string_view, std::string_view> SCALE_WORDS[] = {
        {"duizend", "duizend"}, {"miljoen", "miljoen"}, {"miljard", "miljard"}, {"biljoen", "biljoen"},
        {"mln", "miljoen"},     {"mln.", "miljoen"},    {"mld", "miljard"},     {"mld.", "miljard"},
        {"bln", "biljoen"},     {"bln.", "biljoen"},
    };
    // The last blank separates number from scale word, so "3,2 mld." becomes "3,2" and "mld.".
    // `unit` already starts with a space, which makes the tail " miljard euro".
    const size_t blank = number.rfind(' ');
    if (blank == std::string_view::npos) {
        return {};
    }
    std::string_view word;
    for (const auto & [written, spoken] : SCALE_WORDS) {
        if (written == number.substr(blank + 1)) {
            word = spoken;
        }
    }
    if (word.empty()) {
        return {};
    }
    const std::string_view value = number.substr(0, blank);
    const std::string tail = " " + std::string(word) + unit;
    Readings out;
    for (const Reading & r : numeric::integer(value)) {
        out.push_back({r.text + tail, r.cost});
    }
    // Without the decimal's own class weight, as the integer has none: «€ 3,5 mld. in 2023»
    // beats drie euro en vijftig cent and the word.
    for (const Reading & r : numeric::decimal(value)) {
        out.push_back({r.text + tail, r.cost - 0.99});
    }
    return out;
}

}  // namespace

bool is_currency_key(std::string_view text) {
    for (const Currency & c : CURRENCIES) {
        if (c.key == text) {
            return true;
        }
    }
    return false;
}

bool is_currency_prefix(std::string_view text) {
    return currency_prefixes().count(text) != 0;
}

// The currencies whose key starts or ends with a byte, in table order: `single` runs on
// every span, and only these can stand at its front or back.
struct CurrencyIndex {
    // One slot per byte value, holding row numbers of `CURRENCIES`.
    std::array<std::vector<size_t>, 256> by_front;
    std::array<std::vector<size_t>, 256> by_back;
};

const CurrencyIndex & CURRENCY_INDEX() {
    static const CurrencyIndex INDEX = [] {
        CurrencyIndex index;
        for (size_t k = 0; k < CURRENCIES.size(); ++k) {
            // The cast matters because UTF-8 bytes above 0x7F are negative where `char` is signed
            // and would index outside the array. Rows are pushed in ascending order, so every list
            // is sorted: the back list for "$" is 2, 4, 6, 39, 41, for "$", "CA$", "A$", "R$" and
            // "MX$".
            index.by_front[static_cast<unsigned char>(CURRENCIES[k].key.front())].push_back(k);
            index.by_back[static_cast<unsigned char>(CURRENCIES[k].key.back())].push_back(k);
        }
        return index;
    }();
    return INDEX;
}

Readings single(std::string_view text) {
    Readings out;
    // The keys with the text's first or last byte, merged back into table order.
    static const std::vector<size_t> NONE;
    const CurrencyIndex & index = CURRENCY_INDEX();
    // An empty text has no first or last byte to look up, so both references fall back to the
    // static empty list.
    const std::vector<size_t> & fronts = text.empty() ? NONE : index.by_front[static_cast<unsigned char>(text.front())];
    const std::vector<size_t> & backs = text.empty() ? NONE : index.by_back[static_cast<unsigned char>(text.back())];
    // The callback tests both ends itself, so a row found in both lists must be visited once or
    // its readings would be doubled. Several keys may fit one text: «5 CA$» ends with "$", "A$"
    // and "CA$", which leave "5 CA", "5 C" and "5" for `amount` to try.
    common::for_each_in_either(fronts, backs, [&](size_t k) {
        const Currency & c = CURRENCIES[k];
        if (c.key.size() > text.size()) {
            return;
        }
        if (common::starts_with(text, c.key)) {
            std::string_view number = text.substr(c.key.size());
            const bool spaced = common::starts_with(number, " ");
            if (spaced) {
                number.remove_prefix(1);
            }
            // A blank after the sign turns `tight` off, so «€5k» may be read as thousands while «€
            // 5k» may not.
            append(out, amount(number, c.major, c.minor, true, !spaced));
        }
        if (common::ends_with(text, c.key)) {
            append(out, amount(before_key(text, c.key), c.major, c.minor, false, true));
        }
    });
    append(out, per_unit(text));
    append(out, before_word(text));
    return out;
}

// `prefix_form` says the sign stood in front of the number, and `tight` permits scale letters
// glued to its end. Apart from the dash form, which returns at once, the branches are not
// exclusive and each adds what it can read.
Readings amount(std::string_view number, std::string_view major, std::string_view minor, bool prefix_form, bool tight) {
    Readings out;
    const std::string unit = " " + std::string(major);
    if (const std::optional<std::string_view> whole = before_dash(number)) {
        for (const Reading & r : numeric::integer(*whole)) {
            out.push_back({r.text + unit, r.cost});
        }
        return out;
    }
    for (const Reading & r : numeric::integer(number)) {
        out.push_back({r.text + unit, r.cost});
    }
    append(out, scaled(number, unit));
    // Every comma and dot is tried as the decimal mark, and the length of the fraction weeds out
    // the wrong ones. In "1.250,50" the dot leaves "250,50", which is too long, while the comma
    // leaves "1.250" and "50".
    for (size_t i = 0; i < number.size(); ++i) {
        if (number[i] != ',' && number[i] != '.') {
            continue;
        }
        const std::string_view left = number.substr(0, i);
        const std::string_view fraction = number.substr(i + 1);
        // One digit after the mark is tenths: «5,5» is fifty cents; «1,05» is five cents.
        const std::optional<std::string> cents =
            fraction.size() == 1 && fraction[0] != '0' ? cardinal::raw(std::string(fraction) + "0")
            : fraction.size() == 2 && fraction != "00" ? cardinal::raw(fraction.substr(fraction[0] == '0' ? 1 : 0))
                                                       : std::nullopt;
        for (const Reading & r : numeric::integer(left)) {
            // Zero cents are not spoken, so "5,00" reads like "5". A single zero, as in "5,0",
            // matches neither branch and gives no reading here.
            if (fraction == "00") {
                out.push_back({r.text + unit, r.cost});
            } else if (cents) {
                const std::string minor_words = *cents + " " + std::string(minor);
                out.push_back({r.text + unit + " en " + minor_words, r.cost});
                // «0,50» can be read with or without its zero euros; the version with cents alone
                // costs 0.05 less and so is preferred.
                if (left == "0") {
                    out.push_back({minor_words, r.cost - 0.05});
                }
            }
        }
    }
    // A fuel price keeps its tenths of a cent, a price per kilowatt-hour its hundredths: «€ 1,899»
    // is een komma acht negen negen euro.
    const size_t comma = number.find(',');
    // The differences 4 and 5 count the comma itself, so they mean three or four digits after it:
    // in "1,899" the size is 5 and the comma is at 1. Only a comma qualifies, not a dot, and a
    // second comma fails the digit test.
    if (comma != std::string_view::npos && (number.size() - comma == 4 || number.size() - comma == 5) &&
        common::all_ascii_digits(number.substr(comma + 1)) && !numeric::integer(number.substr(0, comma)).empty()) {
        for (const Reading & r : numeric::decimal(number)) {
            out.push_back({r.text + unit, r.cost});
        }
    }
    // The empty check also protects `back()` and the subtraction below.
    if (!tight || number.empty()) {
        return out;
    }
    const char last = number.back();
    const std::string_view n = number.substr(0, number.size() - 1);
    // Works with the sign on either side, unlike m and bn below. "duizend" is joined to the number
    // without a space, whereas "miljoen" and "miljard" stand apart.
    if (last == 'k' || last == 'K') {
        for (const Reading & r : numeric::integer(n)) {
            out.push_back({r.text + "duizend" + unit, r.cost});
        }
    }
    // After its sign a glued m or bn is a scale: «$3m» is drie miljoen dollar, «€2bn» twee miljard euro,
    // «€1,5bn» and «€1.5bn» een komma vijf miljard euro.
    if (prefix_form && (last == 'm' || last == 'M')) {
        for (const Reading & r : numeric::integer(n)) {
            out.push_back({r.text + " miljoen" + unit, r.cost});
        }
    }
    if (prefix_form && common::ends_with(number, "bn")) {
        const std::string_view amount = number.substr(0, number.size() - 2);
        Readings amounts = numeric::integer(amount);
        // The decimal reading is added only when a mark is present; the integer reading is tried
        // in either case.
        if (amount.find_first_of(",.") != std::string_view::npos) {
            append(amounts, numeric::decimal(amount));
        }
        for (const Reading & r : amounts) {
            out.push_back({r.text + " miljard" + unit, r.cost});
        }
    }
    // Handles exactly one decimal digit before the m. For «€1,5m» `n` is "1,5" and `i` is 1, so
    // "1" is read as an integer and " komma vijf miljoen euro" follows. The size test keeps
    // `n.size() - 2` from wrapping, and the digit test keeps the `DIGIT_WORDS` index within 0 to
    // 9.
    if (prefix_form && (last == 'm' || last == 'M') && n.size() >= 2) {
        const size_t i = n.size() - 2;
        const char digit = n[i + 1];
        if ((n[i] == ',' || n[i] == '.') && digit >= '0' && digit <= '9') {
            const std::string tail =
                " komma " + std::string(DIGIT_WORDS[static_cast<size_t>(digit - '0')]) + " miljoen" + unit;
            for (const Reading & r : numeric::integer(n.substr(0, i))) {
                out.push_back({r.text + tail, r.cost});
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nl::money
