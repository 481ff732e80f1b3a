/*
 * Turns written money such as "5 mill. kr" or "18,499 kr" into Norwegian words, returning every
 * reading it finds rather than one. The currency table is loaded once and feeds small lookup
 * indexes, also built once, that let the possible_ tests turn text down before any number is
 * worded. parse() takes off a sign, a per-unit ending or one side of a range and hands the rest to
 * base(), which tries currencies, scale letters and scale words in a fixed order. Amounts with a
 * minor part go through amount(); an empty vector or nullopt means no reading.
 */
#include "money.h"

#include "basic.h"

#include "../common.h"

#include "../../fatal.h"
#include "../../text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace talvex_textnorm::lang::nb::money {

// The words of a whole number of a currency: `one` for one, else the number's words and `name`.
std::optional<std::string> named(std::string_view number, std::string_view name, std::string_view one) {
    // Only the exact text "1" takes the singular phrase, because number and noun change together
    // there; a text that has no cardinal gives nullopt.
    if (number == "1") {
        return std::string(one);
    }
    const std::optional<std::string> w = number::cardinal(number, false);
    return w ? std::optional<std::string>(*w + " " + std::string(name)) : std::nullopt;
}

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// scaled_readings() makes the singular by cutting the last two letters, "millioner" to "million"
// and "milliarder" to "milliard", so a new entry here has to keep that ending or be exempted as
// "tusen" is.
constexpr std::array<Pair, 5> SCALE_LETTERS = {
    {{"k", "tusen"}, {"K", "tusen"}, {"M", "millioner"}, {"m", "millioner"}, {"bn", "milliarder"}}};

// Scale words written short between an amount and the currency after it: «5 mill. kr».
struct ScaleWord {
    // The leading blank is part of the key, so "5 mill." matches and "5mill." does not, and
    // cutting the key off leaves the bare number.
    std::string_view written;
    std::string_view one;
    std::string_view many;
};

constexpr std::array<ScaleWord, 7> SCALE_WORDS = {{{" mill.", "million", "millioner"},
                                                   {" mill", "million", "millioner"},
                                                   {" mio.", "million", "millioner"},
                                                   {" mio", "million", "millioner"},
                                                   {" mrd.", "milliard", "milliarder"},
                                                   {" mrd", "milliard", "milliarder"},
                                                   {" bill.", "billion", "billioner"}}};

// The slash belongs to each key and keeps them apart under an ends-with test: "/natt" does not end
// with "/t", so no text matches two units.
constexpr std::array<Pair, 15> PER_UNITS = {{{"/h", "per time"},
                                             {"/t", "per time"},
                                             {"/min", "per minutt"},
                                             {"/km", "per kilometer"},
                                             {"/kg", "per kilogram"},
                                             {"/l", "per liter"},
                                             {"/liter", "per liter"},
                                             {"/kWh", "per kilowattime"},
                                             {"/kilo", "per kilo"},
                                             {"/natt", "per natt"},
                                             {"/døgn", "per døgn"},
                                             {"/stk", "per stykk"},
                                             {"/mnd", "per måned"},
                                             {"/glass", "per glass"},
                                             {"/flaske", "per flaske"}}};

// The letters are those of SCALE_LETTERS, so that "5k" after a dollar sign passes possible_base().
// A new scale letter has to be added here too, or its amounts are dropped before any reading is
// tried.
constexpr std::string_view AMOUNT_CHARS = "0123456789 ,-.KMkmbn";

using ByteIndex = std::array<std::vector<std::string_view>, 256>;

// A lone "-" marks a column without keys and gives an empty list; otherwise the keys are parted by
// "|".
std::vector<std::string> split_keys(const std::string & field) {
    std::vector<std::string> keys;
    if (field != "-") {
        for (const std::string_view key : split(field, '|')) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

// Needs a non-empty key, as does last_byte(): front() and back() of an empty view are undefined.
unsigned char first_byte(std::string_view key) {
    return static_cast<unsigned char>(key.front());
}

unsigned char last_byte(std::string_view key) {
    return static_cast<unsigned char>(key.back());
}

// Buckets indexed by one byte, so a lookup compares a text with the few keys that share its first
// or last byte instead of the whole table. For a sign outside ASCII this is a byte of its UTF-8
// form, which works since the keys are compared bytewise too.
struct CurrencyKeys {
    ByteIndex prefixes;  // by first byte
    ByteIndex suffixes;  // by last byte
    ByteIndex all;       // prefixes and suffixes by last byte
};

// The views point into the strings owned by currencies(), whose static list is complete before the
// first view is taken and is not changed afterwards. Copying the list or filling it later would
// leave the views dangling.
const CurrencyKeys & keys() {
    static const CurrencyKeys KEYS = [] {
        CurrencyKeys k;
        for (const Currency & c : currencies()) {
            for (const std::string & p : c.prefixes) {
                k.prefixes[first_byte(p)].push_back(p);
                k.all[last_byte(p)].push_back(p);
            }
            for (const std::string & s : c.suffixes) {
                k.suffixes[last_byte(s)].push_back(s);
                k.all[last_byte(s)].push_back(s);
            }
        }
        return k;
    }();
    return KEYS;
}

// A wider set than the suffixes in keys(): here are also the per units, scale letters, scale words
// and ",-", since a whole money text may end with any of them while a currency key need not come
// last.
const ByteIndex & suffixes() {
    static const ByteIndex SUFFIXES = [] {
        ByteIndex index;
        for (const Currency & c : currencies()) {
            for (const std::string & s : c.suffixes) {
                index[last_byte(s)].push_back(s);
            }
        }
        for (const Pair & per : PER_UNITS) {
            index[last_byte(per.first)].push_back(per.first);
        }
        for (const Pair & scale : SCALE_LETTERS) {
            index[last_byte(scale.first)].push_back(scale.first);
        }
        for (const ScaleWord & w : SCALE_WORDS) {
            index[last_byte(w.written)].push_back(w.written);
        }
        index[last_byte(",-")].push_back(",-");
        return index;
    }();
    return SUFFIXES;
}

// A flag table answers for ASCII, and the few other characters sit in a sorted list for binary
// search.
struct Alphabet {
    std::array<bool, 128> ascii{};
    std::vector<char32_t> high;  // ascending
};

const Alphabet & alphabet() {
    static const Alphabet ALPHABET = [] {
        Alphabet a;
        // Besides digits, blanks and marks this seeds the minus sign, the en dash and the em dash,
        // which occur in signed amounts and ranges but in none of the scale or unit tables.
        std::u32string chars = U"0123456789 .,-\u2212\u2013\u2014";
        for (const Pair & per : PER_UNITS) {
            chars += text::decode_utf8(per.first);
        }
        for (const Pair & scale : SCALE_LETTERS) {
            chars += text::decode_utf8(scale.first);
        }
        for (const ScaleWord & w : SCALE_WORDS) {
            chars += text::decode_utf8(w.written);
        }
        for (const Currency & c : currencies()) {
            for (const std::vector<std::string> * keys : {&c.prefixes, &c.suffixes}) {
                for (const std::string & key : *keys) {
                    chars += text::decode_utf8(key);
                }
            }
        }
        for (const char32_t c : chars) {
            if (c < 128) {
                a.ascii[c] = true;
            } else {
                a.high.push_back(c);
            }
        }
        // possible_char() searches this list by halves, so it must be sorted; sorting also brings
        // equal characters together, which unique() needs to drop them.
        std::sort(a.high.begin(), a.high.end());
        a.high.erase(std::unique(a.high.begin(), a.high.end()), a.high.end());
        return a;
    }();
    return ALPHABET;
}

bool all_amount_chars(std::string_view text) {
    return text.find_first_not_of(AMOUNT_CHARS) == std::string_view::npos;
}

// The scale word that ends the amount before a currency, or none.
const ScaleWord * scale_word(std::string_view amount) {
    // No key is the ending of another, " mill" not being the end of " mill.", so at most one entry
    // matches and the table's order does not matter.
    for (const ScaleWord & w : SCALE_WORDS) {
        if (common::ends_with(amount, w.written)) {
            return &w;
        }
    }
    return nullptr;
}

// The amount before a currency without its scale word.
std::string_view less_scale_word(std::string_view amount) {
    // The blank before the currency has to go first, or "5 mill. " would not end with its scale
    // word. Without a scale word the amount comes back as it was given, blank included, which
    // all_amount_chars() accepts.
    const std::string_view number = less_trailing_blank(amount);
    const ScaleWord * w = scale_word(number);
    return w != nullptr ? number.substr(0, number.size() - w->written.size()) : amount;
}

bool has_zero_cents_end(std::string_view text) {
    return (text.size() >= 2 && common::ends_with(text, ",-")) ||
           (text.size() >= 3 && (common::ends_with(text, ",00") || common::ends_with(text, ".00")));
}

std::optional<std::string> words(std::string_view text, bool neuter = false) {
    return number::cardinal(text, neuter);
}

// The words of a whole amount and the currency's name ("en krone" for one).
std::optional<std::string> whole_amount(std::string_view text, const Currency & currency) {
    // Zero gets no reading, so "0,00" gives none either once amount() has cut its cents.
    if (text == "0") {
        return std::nullopt;
    }
    return named(text, currency.name, currency.one);
}

// The split of an amount into its whole part and two minor digits (not "00"), or one, which
// is tenths ("1,5 €" is one euro and fifty cents).
std::optional<size_t> minor_split(std::string_view text, char mark) {
    // Only the first mark counts: "12,5" splits at 2, while "1.500" has three digits after its
    // point and is refused, leaving the point to be taken as part of the whole number.
    const size_t at = text.find(mark);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view after = text.substr(at + 1);
    if (after.empty() || after.size() > 2 || !common::all_ascii_digits(after) ||
        after.find_first_not_of('0') == std::string_view::npos) {
        return std::nullopt;
    }
    return at;
}

void push(std::vector<std::string> & out, std::optional<std::string> reading) {
    if (reading) {
        out.push_back(std::move(*reading));
    }
}

// The readings under the three major currencies (base steps 2 and 3).
void major_readings(std::string_view text, std::vector<std::string> & out) {
    // A text is tried against every key, so it can collect several readings when more than one key
    // fits.
    for (const Currency & c : currencies()) {
        if (!c.major) {
            continue;
        }
        for (const std::string & p : c.prefixes) {
            if (common::starts_with(text, p)) {
                const std::string_view rest = less_leading_blank(text.substr(p.size()));
                push(out, amount(rest, c));
                // A debit after the currency: kr -45,00 is minus førtifem kroner.
                if (rest.size() > 1 && rest[0] == '-' && common::is_ascii_digit(static_cast<unsigned char>(rest[1]))) {
                    const std::optional<std::string> debit = amount(rest.substr(1), c);
                    push(out, debit ? std::optional<std::string>("minus " + *debit) : std::nullopt);
                }
            }
        }
        for (const std::string & s : c.suffixes) {
            if (common::ends_with(text, s)) {
                push(out, amount(less_trailing_blank(text.substr(0, text.size() - s.size())), c));
            }
        }
    }
    // An amount without a currency, such as "45,-", is read in the first row's currency. The row
    // order of the table therefore matters, and the table must not be empty.
    if (has_zero_cents_end(text)) {
        push(out, amount(text, currencies().front()));
    }
}

// An amount that ends with its scale word: the number, the scale word and the currency's name.
void scaled_amount_readings(std::string_view amount, const Currency & c, std::vector<std::string> & out) {
    const ScaleWord * w = scale_word(amount);
    if (w == nullptr) {
        return;
    }
    const std::string_view number = amount.substr(0, amount.size() - w->written.size());
    // The scale word alone turns singular; the currency keeps its plural name, so "1 mill. kr"
    // ends in "million kroner" and "2,5 mrd. kr" in "milliarder kroner".
    const std::string tail = " " + std::string(number == "1" ? w->one : w->many) + " " + c.name;
    for (const std::string & d : basic::decimal_number(number)) {
        out.push_back(d + tail);
    }
    if (std::optional<std::string> n = words(number)) {
        out.push_back(*n + tail);
    }
}

// «5 mill. kr», «2,5 mrd. NOK», «€2 mrd.».
void scale_word_readings(std::string_view text, std::vector<std::string> & out) {
    // Runs over all currencies, not just the major ones, with the currency on either side of the
    // amount.
    for (const Currency & c : currencies()) {
        for (const std::string & s : c.suffixes) {
            if (common::ends_with(text, s)) {
                scaled_amount_readings(less_trailing_blank(text.substr(0, text.size() - s.size())), c, out);
            }
        }
        for (const std::string & p : c.prefixes) {
            if (common::starts_with(text, p)) {
                scaled_amount_readings(less_leading_blank(text.substr(p.size())), c, out);
            }
        }
    }
}

// «$5k», «€1,5M», «€2bn».
void scaled_readings(std::string_view text, std::vector<std::string> & out) {
    for (const Pair & symbol : {Pair{"$", "dollar"}, Pair{"€", "euro"}}) {
        if (!common::starts_with(text, symbol.first)) {
            continue;
        }
        const std::string_view rest = text.substr(symbol.first.size());
        for (const Pair & scale : SCALE_LETTERS) {
            if (!common::ends_with(rest, scale.first)) {
                continue;
            }
            // For "$1,5M" this leaves "1,5", which goes on to the decimal search below; for "$2bn"
            // it leaves "2".
            const std::string_view number = rest.substr(0, rest.size() - scale.first.size());
            // One of them is singular: «$1m» is en million dollar.
            const bool one = number == "1" && scale.second != "tusen";
            const std::string_view scale_word = one ? scale.second.substr(0, scale.second.size() - 2) : scale.second;
            const std::string tail = " " + std::string(scale_word) + " " + std::string(symbol.second);
            if (std::optional<std::string> w = words(number)) {
                out.push_back(*w + tail);
            }
            // Thousands are read with whole numbers only: "$5k" has its reading by now, and
            // "$1,5k" gets none from the decimal search.
            if (scale.second == "tusen") {
                continue;
            }
            // Comma and point both serve as the decimal mark, and each position is tried, so a
            // mark that could also group thousands adds a decimal reading beside the whole one.
            for (size_t i = 0; i < number.size(); ++i) {
                if (number[i] != ',' && number[i] != '.') {
                    continue;
                }
                const std::optional<std::string> left = words(number.substr(0, i));
                if (!left) {
                    continue;
                }
                // The decimals are worded in both genders, since a final one can differ. Where the
                // two forms agree the same reading is pushed twice, so the output is not free of
                // duplicates.
                for (const bool neuter : {false, true}) {
                    if (std::optional<std::string> right = words(number.substr(i + 1), neuter)) {
                        out.push_back(*left + " komma " + *right + tail);
                    }
                }
            }
        }
    }
}

}  // namespace

// The rows keep the order of the table, which decides the order of readings, the first match in
// currency_of() and the currency of an amount that names none. The list lives as long as the
// program, so references and views into it stay valid.
const std::vector<Currency> & currencies() {
    static const std::vector<Currency> CURRENCIES = [] {
        std::vector<Currency> list;
        for (const std::vector<std::string> & fields : common::tab_rows("nb-currencies.tsv")) {
            // A row needs five columns: class, prefixes, suffixes, plural name and the phrase for
            // one. A shorter one is fatal, since the reads below would run past its end.
            if (fields.size() < 5) {
                fatal("nb: misshapen currency row");
            }
            Currency c;
            c.major = fields[0] == "major";
            c.prefixes = split_keys(fields[1]);
            c.suffixes = split_keys(fields[2]);
            c.name = fields[3];
            c.one = fields[4];
            // The minor unit's name is optional, because the readings here speak a minor part only
            // for major currencies.
            if (fields.size() > 5) {
                c.minor = fields[5];
            }
            list.push_back(std::move(c));
        }
        return list;
    }();
    return CURRENCIES;
}

// Matches the whole token against the keys. If two rows share a key the earlier row wins, and
// nullptr means that no row has it.
const Currency * currency_of(std::string_view token) {
    for (const Currency & c : currencies()) {
        if (common::contains(c.prefixes, token) || common::contains(c.suffixes, token)) {
            return &c;
        }
    }
    return nullptr;
}

bool ends_with_currency_key(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const std::string_view key : keys().all[last_byte(text)]) {
        if (common::ends_with(text, key)) {
            return true;
        }
    }
    return false;
}

// A necessary test, not a sufficient one: false means that no key, unit, scale word or number mark
// contains the character, while true says nothing about the text as a whole.
bool possible_char(char32_t c) {
    const Alphabet & a = alphabet();
    if (c < 128) {
        return a.ascii[c];
    }
    return std::binary_search(a.high.begin(), a.high.end(), c);
}

// A digit may always end a money text, as in "kr 45"; anything else has to finish with an entry of
// suffixes(). Like possible_char() it only rules texts out.
bool possible_end(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (common::is_ascii_digit(static_cast<unsigned char>(text.back()))) {
        return true;
    }
    for (const std::string_view s : suffixes()[last_byte(text)]) {
        if (common::ends_with(text, s)) {
            return true;
        }
    }
    return false;
}

// A cheap gate before the readings: the text must be a bare amount with a zero-cents ending, or a
// currency key with nothing but amount characters on its other side. base() returns nothing for a
// text refused here, so a new notation has to pass this test as well.
bool possible_base(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    if (has_zero_cents_end(text) && all_amount_chars(text)) {
        return true;
    }
    const CurrencyKeys & k = keys();
    for (const std::string_view key : k.prefixes[first_byte(text)]) {
        // The scale word is cut before the character test because letters such as "i" and "l" are
        // not amount characters; "€2 mrd." is tested as " 2" or "2", without " mrd.".
        if (common::starts_with(text, key) && all_amount_chars(less_scale_word(text.substr(key.size())))) {
            return true;
        }
    }
    for (const std::string_view key : k.suffixes[last_byte(text)]) {
        if (common::ends_with(text, key) && all_amount_chars(less_scale_word(text.substr(0, text.size() - key.size())))) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> amount(std::string_view text, const Currency & currency) {
    const std::string_view name = currency.name;
    // The endings that mean no minor part come first, since minor_split() refuses "00" and the
    // mark would otherwise stay in the whole number: "45,00" has to become "45".
    if (text.size() >= 2 && common::ends_with(text, ",-")) {
        return whole_amount(text.substr(0, text.size() - 2), currency);
    }
    if (text.size() >= 3 && (common::ends_with(text, ",00") || common::ends_with(text, ".00"))) {
        return whole_amount(text.substr(0, text.size() - 3), currency);
    }
    // Three or four digits after a comma keep a fuel price's tenths of an øre or a price per
    // kilowatt-hour's hundredths: «18,499 kr» is «atten komma fire ni ni kroner».
    const size_t comma = text.find(',');
    // The length is counted with the comma: "18,499" has 6 bytes and its comma at 2, so 4 remain,
    // meaning three digits. This has to precede minor_split(), which takes no more than two. Only
    // the first decimal reading is used.
    if (comma != std::string_view::npos && (text.size() - comma == 4 || text.size() - comma == 5) &&
        common::all_ascii_digits(text.substr(comma + 1))) {
        const std::vector<std::string> decimal = basic::decimal_number(text);
        return decimal.empty() ? std::nullopt : std::optional<std::string>(decimal.front() + " " + std::string(name));
    }
    // The comma is tried first and the point only if it fails, so "1.50" still splits.
    std::optional<size_t> split = minor_split(text, ',');
    if (!split) {
        split = minor_split(text, '.');
    }
    if (!split) {
        return whole_amount(text, currency);
    }
    const std::string_view digits = text.substr(*split + 1);
    // A single digit is tenths, so "1,5" counts 50 while "1,05" counts 5. The count lies between 1
    // and 99 because minor_split() refuses zeros, and the dereference below relies on there being
    // words for each of those numbers.
    const unsigned count = static_cast<unsigned>((digits[0] - '0') * 10 + (digits.size() == 2 ? digits[1] - '0' : 0));
    // One øre is neuter, one cent is not.
    const std::string count_words =
        count == 1 ? std::string(name == "kroner" ? "ett" : "én") : *words(std::to_string(count), name == "kroner");
    const std::string phrase = count_words + " " + currency.minor;
    const std::string_view before = text.substr(0, *split);
    // With nothing before the mark but a zero, the minor part stands alone: "0,50 kr" is "femti
    // øre", where "1,50 kr" is "en krone og femti øre".
    if (before == "0") {
        return phrase;
    }
    const std::optional<std::string> whole = whole_amount(before, currency);
    if (!whole) {
        return std::nullopt;
    }
    return *whole + " og " + phrase;
}

// Collects the readings of one unsigned amount, major currencies first, then the others, then the
// scale forms. Different steps may add equal readings.
std::vector<std::string> base(std::string_view text) {
    std::vector<std::string> out;
    // Text that begins and ends with a digit names no currency and is left alone; "45,00" is let
    // through because its zero cents mark it as money.
    if (text.empty() ||
        (common::is_ascii_digit(static_cast<unsigned char>(text.front())) &&
         common::is_ascii_digit(static_cast<unsigned char>(text.back())) && !common::ends_with(text, ",00") &&
         !common::ends_with(text, ".00")) ||
        !possible_base(text)) {
        return out;
    }
    major_readings(text, out);
    for (const Currency & c : currencies()) {
        if (c.major) {
            continue;
        }
        // Currencies that are not major take whole numbers through named(), without the cents
        // handling of amount().
        for (const std::string & p : c.prefixes) {
            if (common::starts_with(text, p)) {
                push(out, named(less_leading_blank(text.substr(p.size())), c.name, c.one));
            }
        }
        for (const std::string & s : c.suffixes) {
            if (common::ends_with(text, s)) {
                push(out, named(less_trailing_blank(text.substr(0, text.size() - s.size())), c.name, c.one));
            }
        }
    }
    // A fixed wording, added beside whatever the table yields for the same text: "1 GBP" is "ett
    // britisk pund" and larger amounts take "britiske pund".
    if (text.size() >= 3 && common::ends_with(text, "GBP")) {
        push(out, named(less_trailing_blank(text.substr(0, text.size() - 3)), "britiske pund", "ett britisk pund"));
    }
    scaled_readings(text, out);
    scale_word_readings(text, out);
    return out;
}

// Joins three kinds of result: the plain amount, the amount per unit, and the range. The sign's
// words are put before the first two, while ranges are split from the text with its sign still on.
std::vector<std::string> parse(std::string_view text) {
    const auto [prefix, body] = without_sign(text);
    std::vector<std::string> out;
    for (const std::string & r : base(body)) {
        out.push_back(prefix + r);
    }
    for (const Pair & per : PER_UNITS) {
        if (!common::ends_with(body, per.first)) {
            continue;
        }
        // The unit is cut off and the rest must be money by itself: "25 kr/kg" is read as "25 kr"
        // followed by "per kilogram".
        for (const std::string & r : base(body.substr(0, body.size() - per.first.size()))) {
            out.push_back(prefix + r + " " + std::string(per.second));
        }
    }
    for (const DashSplit & sides : dash_splits(text)) {
        const std::string_view left = sides.left;
        const std::string_view right = sides.right;
        // The right side has to look like money in both kinds of range below, so this spares the
        // work on dashes that part something else.
        if (!possible_base(right)) {
            continue;
        }
        const std::vector<std::string> lefts = base(left);
        if (!lefts.empty()) {
            const std::vector<std::string> rights = base(right);
            for (const std::string & a : lefts) {
                // Both sides name a currency here, and each left reading is paired with each right
                // one, so the number of results is the product of the two.
                for (const std::string & b : rights) {
                    out.push_back(a + " til " + b);
                }
            }
        }
        // A bare number on the left borrows the currency of the right: "5–10 kr" is "fem til ti
        // kroner". The right side is read by the major currencies and scale words alone, so forms
        // such as "$5k" do not join in here.
        if (number::parse_cardinal(left)) {
            std::vector<std::string> collected;
            major_readings(right, collected);
            scale_word_readings(right, collected);
            const std::optional<std::string> w = words(left);
            if (w) {
                for (const std::string & c : collected) {
                    out.push_back(*w + " til " + c);
                }
            }
        }
    }
    return out;
}

}  // namespace talvex_textnorm::lang::nb::money
